/*
 * Renders the two reading pages as white canvases in logical pixels and saves each at every scale
 * in kScales as a JPEG. Text is set by Paragraph, which wraps a string to a width, indents its
 * first line by two characters and places its lines in equal slots. The meaning page stacks a
 * title, an introduction and one framed section per work value; the notice page stacks two
 * paragraphs. Each page throws std::runtime_error when its text runs past the bottom edge, so a
 * longer text fails the build instead of being cut off.
 */
#include "pagepictures.h"

#include "artfonts.h"
#include "catalogue.h"
#include "picturefile.h"
#include "picturenames.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <array>
#include <stdexcept>

namespace corvantis::art {

namespace {

// Colour of the meaning page's title and section headings; body text is black.
const QColor kDarkRed(161, 40, 49);

constexpr char kMeaningTitle[] = "工作倾向（工作价值观）分值的含义";
constexpr char kMeaningIntro[] =
    "工作价值观是您在工作中最为看重的那些方面。本测评衡量下列六项工作价值观对您的重要程度。"
    "请至少阅读您得分最高的两项工作价值观的含义，并借助它们来探索适合您的职业。";
constexpr char kSectionOpening[] = "如果";
constexpr char kSectionTopValue[] = "是您得分最高的一项工作价值观，";

// The advice of each section, in WorkValue order; the paragraph opens with
// kSectionOpening, the value's name and kSectionTopValue.
constexpr std::array<const char *, kValueCount> kSectionAdvice = {
    "建议您寻找最能发挥自己才能的工作，那些能让您切实看到自己努力成果的工作。"
    "您可以探索那些能给您带来成就感的工作。",
    "建议您寻找能让您发挥主动性的工作。您可以探索那些能由您自己做决定的工作。",
    "建议您尝试具有良好晋升前景的工作，寻找那些有声望的工作或者有望领导他人的工作。",
    "建议您寻找同事友善的工作，以及能让您为他人服务的工作。"
    "您可以探索那些不会与您的是非观相冲突的工作。",
    "建议您寻找以员工为本、监督管理方式温和得法的公司。"
    "您可以探索那些以务实、关心员工和公平管理而闻名的公司。",
    "求职时请权衡薪酬、工作安全性以及良好的工作环境。请寻找符合您工作风格的工作："
    "有人喜欢终日忙碌充实，有人喜欢独自工作，也有人喜欢每天做不同的事。"
    "您可以探索那些能让您的独特工作风格成为优势的工作。",
};

constexpr char kNoticeFirst[] =
    "俗话说：“女怕嫁错郎，男怕入错行。”选择一个适合自己的职业，对一个人的事业发展"
    "至关重要，往往关系到一生的成败。因此，在择业之前认真了解自己的职业倾向十分必要。";
constexpr char kNoticeSecond[] =
    "本软件参照美国劳工部的职业倾向测评规则编制，用于测试您适合从事哪一类工作，"
    "任何人在选择职业时均可免费使用。作者不保证测评结果绝对有效，测评结果仅供参考。"
    "请用人单位不要以本测评的结果作为决定是否录用人员的依据，以免对求职者造成不公。";

// Meaning page geometry.
constexpr int kMargin = 14;
constexpr int kTitlePixels = 20;
constexpr int kBodyPixels = 13;
constexpr int kHeadingPixels = 14;
constexpr int kFrameWidth = 468;
constexpr int kFramePadding = 7;
constexpr int kSectionGap = 6;

// Notice page geometry.
constexpr int kNoticePixels = 22;
constexpr int kNoticeMargin = 19; // 462 px: 21 characters a line
constexpr int kNoticeLinePitch = 39;

// Passes the length explicitly, so the view need not end in a null character.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A paragraph laid out to width with its first line indented by two characters; the
// layout's lines start at y 0 and are lineHeight apart.
class Paragraph
{
public:
    Paragraph(const QString &text, const QFont &font, int width, int lineHeight,
              const QList<QTextLayout::FormatRange> &formats = {})
        : layout_(text, font), lineHeight_(lineHeight)
    {
        layout_.setFormats(formats);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_.setTextOption(option);
        // Two characters are taken as twice the pixel size, which assumes the font was set in
        // pixels; QFont::pixelSize() returns -1 for a point-sized font.
        const int indent = 2 * font.pixelSize();
        layout_.beginLayout();
        int y = 0;
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            // lineCount() already includes the line just created, so a count of 1 marks the first
            // line, the only one indented.
            const int x = layout_.lineCount() == 1 ? indent : 0;
            line.setLineWidth(width - x);
            // Centres each line vertically in its slot: with 13-pixel body type and 19-pixel
            // slots, a line about 15 pixels high sits about 2 pixels below its slot's top.
            line.setPosition(QPointF(x, y + (lineHeight - line.height()) / 2));
            y += lineHeight;
        }
        layout_.endLayout();
    }

    // Counts slots, not the lines' own heights, so a stack of paragraphs keeps an even pitch.
    int height() const { return layout_.lineCount() * lineHeight_; }
    int lineCount() const { return layout_.lineCount(); }
    void draw(QPainter &painter, QPoint at) const { layout_.draw(&painter, at); }

private:
    QTextLayout layout_;
    int lineHeight_;
};

// A frame one logical pixel wide just inside rect, drawn as filled edges so that at any
// scale it covers exactly the scaled pixels of the scale-1 frame.
void drawFrame(QPainter &painter, const QRect &rect, const QColor &colour)
{
    // QRect::bottom() and right() are one less than top + height and left + width, so all four
    // edges stay inside rect.
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

// Makes only the characters from start to start + length bold; the rest keep the paragraph font.
QTextLayout::FormatRange bold(int start, int length)
{
    QTextLayout::FormatRange range;
    range.start = start;
    range.length = length;
    range.format.setFontWeight(QFont::Bold);
    return range;
}

} // namespace

QImage MeaningPage(const ArtFonts &fonts, int scale)
{
    // The page's logical size; the form showing this picture is laid out around these numbers.
    const QSize size(597, 624);
    QImage image = Canvas(size.width(), size.height(), scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The title's box begins 4 pixels above the margin and is 30 pixels tall; y then moves 34
    // pixels down.
    int y = kMargin - 4;
    painter.setFont(fonts.sans(kTitlePixels, true));
    painter.setPen(kDarkRed);
    painter.drawText(QRect(kMargin, y, size.width() - 2 * kMargin, kTitlePixels + 10),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(kMeaningTitle));
    y += kTitlePixels + 14;

    painter.setPen(Qt::black);
    const int lineHeight = kBodyPixels + 6;
    const Paragraph intro(QString::fromUtf8(kMeaningIntro), fonts.sans(kBodyPixels),
                          size.width() - 2 * kMargin, lineHeight);
    intro.draw(painter, QPoint(kMargin, y));
    y += intro.height() + 8;

    // With the 597-pixel page, frameLeft is (597 - 468) / 2 = 64 by integer division, and the text
    // inside the frame is 468 - 14 = 454 pixels wide.
    const int frameLeft = (size.width() - kFrameWidth) / 2;
    const int textWidth = kFrameWidth - 2 * kFramePadding;
    for (Int16 v = 0; v < kValueCount; ++v) {
        const QString name = fromUtf8(ValueName(ValueAt(v)));
        const QString opening = QString::fromUtf8(kSectionOpening);
        const QString text = opening + name + QString::fromUtf8(kSectionTopValue) +
                             QString::fromUtf8(kSectionAdvice[std::size_t(v)]);
        const Paragraph paragraph(text, fonts.sans(kBodyPixels), textWidth, lineHeight,
                                  {bold(int(opening.size()), int(name.size()))});
        const int headingHeight = kHeadingPixels + 8;
        // Half the padding (7 / 2 = 3), the heading's 22 pixels, the paragraph and 4 pixels below
        // it: a two-line paragraph gives 3 + 22 + 38 + 4 = 67.
        const int frameHeight = kFramePadding / 2 + headingHeight + paragraph.height() + 4;

        drawFrame(painter, QRect(frameLeft, y, kFrameWidth, frameHeight), Qt::black);
        painter.setFont(fonts.sans(kHeadingPixels, true));
        painter.setPen(kDarkRed);
        painter.drawText(
            QRect(frameLeft + kFramePadding, y + kFramePadding / 2, textWidth, headingHeight),
            Qt::AlignLeft | Qt::AlignVCenter, name);
        painter.setPen(Qt::black);
        paragraph.draw(painter,
                       QPoint(frameLeft + kFramePadding, y + kFramePadding / 2 + headingHeight));
        y += frameHeight + kSectionGap;
    }
    // The gap after the last frame is subtracted, so only the last frame's bottom edge has to fit.
    if (y - kSectionGap > size.height())
        throw std::runtime_error("the meaning page's text does not fit");
    return image;
}

QImage NoticePage(const ArtFonts &fonts, int scale)
{
    const QSize size(500, 425);
    QImage image = Canvas(size.width(), size.height(), scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);

    const QFont font = fonts.song(kNoticePixels);
    const int width = size.width() - 2 * kNoticeMargin;
    // Centres ten lines: (425 - 10 × 39) / 2 = 17. If the paragraphs wrap to a different number of
    // lines, this offset no longer centres them.
    int y = (size.height() - 10 * kNoticeLinePitch) / 2;
    for (const char *text : {kNoticeFirst, kNoticeSecond}) {
        const Paragraph paragraph(QString::fromUtf8(text), font, width, kNoticeLinePitch);
        paragraph.draw(painter, QPoint(kNoticeMargin, y));
        y += paragraph.height();
    }
    // Eleven or more lines push y past 425 and throw.
    if (y > size.height())
        throw std::runtime_error("the notice page's text does not fit");
    return image;
}

void WritePagePictures(const ArtFonts &fonts, const QString &folder)
{
    const QDir dir(folder);
    // Renders and writes both pages at scale 1 before scale 2; the first failure throws and stops
    // the remaining writes.
    for (const int scale : kScales) {
        SaveJpeg(MeaningPage(fonts, scale),
                 dir.filePath(ScaledName(QString::fromLatin1(picturenames::kMeaningPage), scale)));
        SaveJpeg(NoticePage(fonts, scale),
                 dir.filePath(ScaledName(QString::fromLatin1(picturenames::kNoticePage), scale)));
    }
}

} // namespace corvantis::art
