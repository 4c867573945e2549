#pragma once
// The two reading pages: the meaning of the six scores (597 x 624) and the instructions
// (500 x 425), black text on white; sizes in logical pixels, each picture rendered at scale
// 1 or 2.

#include <QString>

class QImage;

namespace corvantis::art {

class ArtFonts;

// Title, two-line introduction and one framed section per work value.
QImage MeaningPage(const ArtFonts &fonts, int scale);
// Ten lines of large Song type in two paragraphs.
QImage NoticePage(const ArtFonts &fonts, int scale);

// Writes both pages at both scales into folder, named after picturenames::kMeaningPage and
// kNoticePage.
void WritePagePictures(const ArtFonts &fonts, const QString &folder);

} // namespace corvantis::art
