#pragma once
// The typefaces of the pictures, loaded from their font files so that the pictures never
// depend on the machine's locale or font configuration.

#include <QFont>
#include <QString>

namespace corvantis::art {

class ArtFonts
{
public:
    // Loads the Debian font files; throws std::runtime_error when one is missing.
    ArtFonts();

    // Brush-style regular script (Kai).
    QFont kai(int pixelSize) const { return make(kai_, pixelSize, false); }
    // Song/Ming style.
    QFont song(int pixelSize) const { return make(song_, pixelSize, false); }
    // Plain sans serif for small body text; bold takes the face's own bold weight.
    QFont sans(int pixelSize, bool bold = false) const { return make(sans_, pixelSize, bold); }
    // Latin bold for the logo's initials.
    QFont latinBold(int pixelSize) const { return make(latin_, pixelSize, true); }

private:
    static QFont make(const QString &family, int pixelSize, bool bold);

    QString kai_;
    QString song_;
    QString sans_;
    QString latin_;
};

} // namespace corvantis::art
