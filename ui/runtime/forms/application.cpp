/*
 * Sets up the process-wide fonts, accessible roles, name, version and window icon, then runs the
 * event loop, where an exit code left by a runtime error wins.
 */
#include "application.h"

#include "accessibleroles.h"
#include "picture.h"
#include "pictures.h"
#include "runtimeerror.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

namespace corvantis::runtime {

namespace {

constexpr const char *kSongNames[] = {"宋体", "SimSun", "新宋体", "NSimSun"};

} // namespace

QString Application::Title()
{
    return QStringLiteral("Corvantis");
}

void InitRuntime(QApplication &app)
{
    // Each Song face name resolves to kSongFace whatever fonts the machine has.
    for (const char *name : kSongNames)
        QFont::insertSubstitutions(QString::fromUtf8(name), {QString::fromUtf8(kSongFace)});
    QFont font(QString::fromUtf8(kDefaultUiFace));
    font.setPointSizeF(kDefaultUiPointSize);
    app.setFont(font);
    InstallAccessibleRoles();
    app.setApplicationName(Application::Title());
    app.setApplicationVersion(QString::fromLatin1(kVersionText));
    // Icon loading runs inside RunHandler, so a runtime error there is reported and leaves a
    // pending exit code before the loop starts.
    RunHandler([&app] {
        QStringList icons;
        for (const char *path : pictures::kWindowIcons)
            icons << QString::fromLatin1(path);
        app.setWindowIcon(LoadWindowIcon(icons));
    });
}

int ExecApplication()
{
    // An error raised before the loop ends the program without entering exec.
    if (PendingExitCode() != 0)
        return PendingExitCode();
    const int code = QApplication::exec();
    return PendingExitCode() != 0 ? PendingExitCode() : code;
}

} // namespace corvantis::runtime
