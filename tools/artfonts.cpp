#include "artfonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <stdexcept>

namespace corvantis::art {

namespace {

// Registers every face of the file and returns the family that contains wanted
// (a collection holds several regional variants of one design).
QString loadFamily(const QString &file, const QString &wanted)
{
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0)
        throw std::runtime_error("cannot load font " + file.toStdString());
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    for (const QString &family : families) {
        if (family == wanted)
            return family;
    }
    throw std::runtime_error("font " + file.toStdString() + " lacks " + wanted.toStdString());
}

} // namespace

ArtFonts::ArtFonts()
    : kai_(loadFamily("/usr/share/fonts/truetype/arphic/ukai.ttc", "AR PL UKai CN")),
      song_(loadFamily("/usr/share/fonts/truetype/arphic/uming.ttc", "AR PL UMing CN")),
      sans_(
          loadFamily("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "Noto Sans CJK SC")),
      latin_(loadFamily("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans"))
{
    loadFamily("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "Noto Sans CJK SC");
}

QFont ArtFonts::make(const QString &family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Unhinted outlines and no fallback faces: the same glyphs on every machine.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    return font;
}

} // namespace corvantis::art
