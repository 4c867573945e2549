// The two reading pages and the About logo, read from the program's resources: sizes,
// white ground, the dark-red title and headings, the six framed sections, the notice's
// ten lines, and the logo's globe and initials.

#include "pictures.h"

#include <QFile>
#include <QImage>
#include <QtTest>

using namespace corvantis;

namespace {

QImage resourceImage(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QImage::fromData(file.readAll(), "JPEG").convertToFormat(QImage::Format_RGB32);
}

bool isDark(QRgb c)
{
    return qGray(c) < 110;
}

bool isDarkRed(QRgb c)
{
    return qRed(c) > 110 && qRed(c) < 210 && qGreen(c) < 100 && qBlue(c) < 110 &&
           qRed(c) - qGreen(c) > 70;
}

bool isWhite(QRgb c)
{
    return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245;
}

// Bounding box of the pixels in area that satisfy test.
template <typename Test> QRect inkBox(const QImage &image, const QRect &area, Test test)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

struct Frame
{
    int top;
    int bottom;
    int left;
    int right;
};

// Rectangles drawn in thin dark lines: a dark run of at least 400 px on a row opens or
// closes a frame.
QList<Frame> frames(const QImage &page)
{
    QList<QPair<int, QPair<int, int>>> edges; // y, (left, right)
    for (int y = 0; y < page.height(); ++y) {
        int runStart = -1;
        for (int x = 0; x <= page.width(); ++x) {
            const bool dark = x < page.width() && isDark(page.pixel(x, y));
            if (dark && runStart < 0)
                runStart = x;
            if (!dark && runStart >= 0) {
                if (x - runStart >= 400)
                    edges.append({y, {runStart, x - 1}});
                runStart = -1;
            }
        }
    }
    QList<Frame> found;
    for (int i = 0; i + 1 < edges.size(); i += 2)
        found.append(
            {edges[i].first, edges[i + 1].first, edges[i].second.first, edges[i].second.second});
    return found;
}

} // namespace

class TestPagePictures : public QObject
{
    Q_OBJECT

private slots:
    void sizesAndGround_data();
    void sizesAndGround();
    void meaningTitle();
    void meaningSections();
    void noticeLines();
    void logo();
};

void TestPagePictures::sizesAndGround_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("minWhitePercent");
    QTest::newRow("meaning page") << QString(pictures::kMeaningPage) << QSize(597, 624) << 70;
    QTest::newRow("notice page") << QString(pictures::kNoticePage) << QSize(500, 425) << 70;
    // The globe covers the middle of the logo.
    QTest::newRow("about logo") << QString(pictures::kAboutLogo) << QSize(100, 92) << 30;
}

void TestPagePictures::sizesAndGround()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, minWhitePercent);
    const QImage image = resourceImage(path.toLatin1().constData());
    QCOMPARE(image.size(), size);
    // White ground: the four corners and much of the picture.
    for (const QPoint corner :
         {QPoint(1, 1), QPoint(size.width() - 2, 1), QPoint(1, size.height() - 2),
          QPoint(size.width() - 2, size.height() - 2)})
        QVERIFY2(isWhite(image.pixel(corner)),
                 qPrintable(QString("corner %1,%2 is not white").arg(corner.x()).arg(corner.y())));
    int white = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            white += isWhite(image.pixel(x, y));
    }
    QVERIFY2(white * 100 >= minWhitePercent * image.width() * image.height(),
             qPrintable(QString("%1 white pixels").arg(white)));
}

void TestPagePictures::meaningTitle()
{
    const QImage page = resourceImage(pictures::kMeaningPage);
    // The title: bold dark red at the top left, larger than the body's 13 px glyphs.
    const QRect title = inkBox(page, QRect(0, 0, page.width(), 40), isDarkRed);
    QVERIFY(!title.isNull());
    QVERIFY2(title.left() < 30 && title.top() < 20,
             qPrintable(QString("title at %1,%2").arg(title.left()).arg(title.top())));
    QVERIFY(title.height() >= 16);
    QVERIFY(title.width() > 250); // sixteen characters
}

void TestPagePictures::meaningSections()
{
    const QImage page = resourceImage(pictures::kMeaningPage);
    const QList<Frame> found = frames(page);
    QCOMPARE(found.size(), 6);
    int previousBottom = 40;
    for (const Frame &frame : found) {
        QCOMPARE(frame.right - frame.left + 1, 468);
        QVERIFY(qAbs(frame.left - (page.width() - 1 - frame.right)) <= 1); // centred
        QVERIFY(frame.top > previousBottom);                               // stacked, apart
        previousBottom = frame.bottom;
        // Both sides drawn.
        for (int x : {frame.left, frame.right})
            QVERIFY(isDark(page.pixel(x, (frame.top + frame.bottom) / 2)));
        // The dark-red heading at the frame's top left, black paragraph below it.
        const QRect heading =
            inkBox(page, QRect(frame.left + 1, frame.top + 1, 466, 24), isDarkRed);
        QVERIFY(!heading.isNull());
        QVERIFY(heading.left() - frame.left < 20);
        const QRect body = inkBox(
            page,
            QRect(frame.left + 1, heading.bottom() + 2, 466, frame.bottom - heading.bottom() - 3),
            [](QRgb c) { return qGray(c) < 60; });
        QVERIFY(!body.isNull());
        QVERIFY(body.height() >= 12);
    }
    QVERIFY(previousBottom < page.height() - 1); // nothing cut off at the bottom
}

void TestPagePictures::noticeLines()
{
    const QImage page = resourceImage(pictures::kNoticePage);
    // Rows with ink, grouped into text lines.
    QList<QRect> lines;
    for (int y = 0; y < page.height(); ++y) {
        const QRect row = inkBox(page, QRect(0, y, page.width(), 1), isDark);
        if (row.isNull())
            continue;
        if (!lines.isEmpty() && lines.last().bottom() >= y - 2)
            lines.last() |= row;
        else
            lines.append(row);
    }
    QCOMPARE(lines.size(), 10);
    // Two paragraphs: the first line of each is indented by two characters (about 44 px).
    int leftmost = page.width();
    for (const QRect &line : lines)
        leftmost = std::min(leftmost, line.left());
    QList<int> indented;
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY(lines[i].height() >= 16); // large type
        QVERIFY(lines[i].right() < page.width() - 5);
        if (lines[i].left() - leftmost > 30)
            indented.append(i);
    }
    QCOMPARE(indented.size(), 2);
    QCOMPARE(indented.first(), 0);
}

void TestPagePictures::logo()
{
    const QImage logo = resourceImage(pictures::kAboutLogo);
    // A blue globe filling the middle, with white initials on it.
    const QRect centre(20, 16, 60, 60);
    int blue = 0, white = 0;
    for (int y = centre.top(); y <= centre.bottom(); ++y) {
        for (int x = centre.left(); x <= centre.right(); ++x) {
            const QRgb c = logo.pixel(x, y);
            blue += qBlue(c) - qRed(c) > 60;
            white += isWhite(logo.pixel(x, y));
        }
    }
    QVERIFY2(blue > 1800, qPrintable(QString("%1 blue pixels").arg(blue)));
    QVERIFY2(white > 150, qPrintable(QString("%1 white pixels").arg(white)));
}

QTEST_GUILESS_MAIN(TestPagePictures)
#include "tst_pagepictures.moc"
