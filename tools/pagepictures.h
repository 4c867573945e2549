#pragma once
// The two reading pages: the meaning of the six scores (597 x 624) and the instructions
// (500 x 425), black text on white.

#include <QString>

class QImage;

namespace corvantis::art {

class ArtFonts;

// Title, two-line introduction and one framed section per work value.
QImage MeaningPage(const ArtFonts &fonts);
// Ten lines of large Song type in two paragraphs.
QImage NoticePage(const ArtFonts &fonts);

// Writes jiazhiguan.jpg and notice.jpg into folder.
void WritePagePictures(const ArtFonts &fonts, const QString &folder);

} // namespace corvantis::art
