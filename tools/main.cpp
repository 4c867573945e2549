// corvantis-art <folder>: renders every picture that the program carries into folder.
// Runs headless on the offscreen platform and gives the same bytes on every run.

#include "aboutlogo.h"
#include "artfonts.h"
#include "backgroundpicture.h"
#include "cardpicture.h"
#include "pagepictures.h"
#include "windowicon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    // Set before the application object exists: no display is ever needed, and our own
    // empty font configuration replaces the machine's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", CORVANTIS_ART_FONTS_CONF);
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvantis-art <output-folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    try {
        if (!QDir().mkpath(folder))
            throw std::runtime_error("cannot create " + folder.toStdString());
        const corvantis::art::ArtFonts fonts;
        corvantis::art::WriteCardPictures(fonts, folder);
        corvantis::art::WriteBackgroundPicture(fonts, folder);
        corvantis::art::WriteWindowIcons(folder);
        corvantis::art::WritePagePictures(fonts, folder);
        corvantis::art::WriteAboutLogo(fonts, folder);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "corvantis-art: %s\n", error.what());
        return 1;
    }
    return 0;
}
