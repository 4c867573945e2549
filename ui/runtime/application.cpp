/*
 * Starts the forms layer and runs the event loop. InitRuntime maps the layouts' face names to
 * installed faces and sets the default UI font, the application name and version, and the window
 * icon. The icon is loaded inside RunHandler. ExecApplication returns a pending exit code in place
 * of the loop's own.
 */
#include "application.h"

#include "picture.h"
#include "pictures.h"
#include "runtimeerror.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

namespace corvantis::runtime {

namespace {

struct FaceSubstitution
{
    const char *name;
    const char *face;
};

// Each name maps to one face, so the layouts' Chinese and English face names both resolve to the
// faces installed here.
constexpr FaceSubstitution kSubstitutions[] = {
    {"宋体", kSongFace}, {"SimSun", kSongFace}, {"新宋体", kSongFace},     {"NSimSun", kSongFace},
    {"楷体", kKaiFace},  {"KaiTi", kKaiFace},   {"楷体_GB2312", kKaiFace},
};

} // namespace

QString Application::Title()
{
    return QStringLiteral("Corvantis");
}

void InitRuntime(QApplication &app)
{
    for (const FaceSubstitution &s : kSubstitutions)
        QFont::insertSubstitutions(QString::fromUtf8(s.name), {QString::fromUtf8(s.face)});
    QFont font(QString::fromUtf8(kDefaultUiFace));
    font.setPointSizeF(kDefaultUiPointSize);
    app.setFont(font);
    app.setApplicationName(Application::Title());
    // With Major 1, Minor 0 and Revision 0 this gives "1.0.0".
    app.setApplicationVersion(QStringLiteral("%1.%2.%3")
                                  .arg(Application::Major())
                                  .arg(Application::Minor())
                                  .arg(Application::Revision()));
    RunHandler([&app] {
        const QIcon icon(QString::fromLatin1(pictures::kWindowIcon)); // every size of the ICO
        // A missing or undecodable file still makes a non-null QIcon, but one without sizes.
        if (icon.availableSizes().isEmpty())
            throw PictureLoadError(pictures::kWindowIcon);
        app.setWindowIcon(icon);
    });
}

int ExecApplication()
{
    // A nonzero pending code means a runtime error already ended the program, so the loop is never
    // entered.
    if (PendingExitCode() != 0)
        return PendingExitCode();
    const int code = QApplication::exec();
    // An error raised during the loop wins over the code exec returned.
    return PendingExitCode() != 0 ? PendingExitCode() : code;
}

} // namespace corvantis::runtime
