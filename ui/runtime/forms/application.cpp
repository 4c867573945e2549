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
    for (const char *name : kSongNames)
        QFont::insertSubstitutions(QString::fromUtf8(name), {QString::fromUtf8(kSongFace)});
    QFont font(QString::fromUtf8(kDefaultUiFace));
    font.setPointSizeF(kDefaultUiPointSize);
    app.setFont(font);
    InstallAccessibleRoles();
    app.setApplicationName(Application::Title());
    app.setApplicationVersion(QString::fromLatin1(kVersionText));
    RunHandler([&app] {
        const QIcon icon = LoadWindowIcon(QString::fromLatin1(pictures::kWindowIcon)); // every size
        // A missing or undecodable file still makes a non-null QIcon, but one without sizes.
        if (icon.availableSizes().isEmpty())
            throw PictureLoadError(pictures::kWindowIcon);
        app.setWindowIcon(icon);
    });
}

int ExecApplication()
{
    if (PendingExitCode() != 0)
        return PendingExitCode();
    const int code = QApplication::exec();
    return PendingExitCode() != 0 ? PendingExitCode() : code;
}

} // namespace corvantis::runtime
