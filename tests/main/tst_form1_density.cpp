// Form1 at a device scale factor (QT_SCALE_FACTOR, set per test run): the rendered
// window must show the background, the cards, the buttons and the scores where they
// line up at 96 dpi, only scaled. Compared pixel by pixel against the embedded pictures.
// The focus ring stays crisp: white and black device pixels, nothing between.
#include "form1fixture.h"

#include "facts.h"
#include "imagegroup.h"
#include "pictures.h"
#include "testmain.h"

#include <QtTest>

using namespace corvantis;

namespace {

// True when the 5 x 5 neighbourhood of (x, y) has one colour, so that any smoothing of
// the scaled picture leaves the centre's colour.
bool Flat(const QImage &image, int x, int y, int tolerance)
{
    const QColor c = image.pixelColor(x, y);
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QColor d = image.pixelColor(x + dx, y + dy);
            if (d.alpha() < 255 || qAbs(d.red() - c.red()) > tolerance ||
                qAbs(d.green() - c.green()) > tolerance || qAbs(d.blue() - c.blue()) > tolerance)
                return false;
        }
    }
    return true;
}

bool Near(QColor a, QColor b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class tst_Form1Density : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }
    void controlsLineUpWithThePicture();
    void focusRingIsCrisp();

private:
    // The device pixel that shows the middle of logical pixel p.
    QPoint device(QPoint p) const
    {
        return QPoint(int((p.x() + 0.5) * scale), int((p.y() + 0.5) * scale));
    }
    // Compares every flat point of picture (drawn at logical origin) with the shot; points
    // for which skip() is true are left out. Returns the number of points compared.
    int compare(const QImage &shot, const QImage &picture, QPoint origin, int tolerance,
                const std::function<bool(QPoint)> &skip);
    Form1Fixture f;
    qreal scale = 1;
};

int tst_Form1Density::compare(const QImage &shot, const QImage &picture, QPoint origin,
                              int tolerance, const std::function<bool(QPoint)> &skip)
{
    int compared = 0;
    for (int y = 2; y < picture.height() - 2; y += 3) {
        for (int x = 2; x < picture.width() - 2; x += 3) {
            const QPoint logical = origin + QPoint(x, y);
            if (skip(logical) || !Flat(picture, x, y, 4))
                continue;
            const QPoint d = device(logical);
            if (!QRect(QPoint(), shot.size()).contains(d))
                continue;
            if (!Near(shot.pixelColor(d), picture.pixelColor(x, y), tolerance)) {
                qWarning("logical (%d, %d): shot %s, picture %s", logical.x(), logical.y(),
                         qPrintable(shot.pixelColor(d).name()),
                         qPrintable(picture.pixelColor(x, y).name()));
                return -1;
            }
            ++compared;
        }
    }
    return compared;
}

void tst_Form1Density::controlsLineUpWithThePicture()
{
    const qreal expected = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    scale = f.form->devicePixelRatioF();
    QCOMPARE(scale, expected);
    QCOMPARE(f.form->size(), facts::kMainClient); // device-independent pixels

    runtime::MessageBox::SetAnswererForTests([](QMessageBox *box) { box->accept(); });
    f.click("CmdCount");
    f.drag("0>14");
    const QImage shot = f.form->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shot.size(), facts::kMainClient * scale);

    // The background wherever no control covers it (JPEG: a little noise allowed). The
    // cards' group draws nothing while it has no focus.
    QList<QRect> covered;
    for (QWidget *w : f.form->findChildren<QWidget *>()) {
        if (w->isVisible() && !qobject_cast<runtime::ImageGroup *>(w))
            covered << QRect(w->mapTo(f.form, QPoint()), w->size()).adjusted(-3, -3, 3, 3);
    }
    const QImage background(QString::fromLatin1(pictures::kForm1Background));
    QVERIFY(!background.isNull());
    const int backgroundPoints = compare(
        shot, background.convertToFormat(QImage::Format_ARGB32), QPoint(), 12, [&](QPoint p) {
            return std::any_of(covered.begin(), covered.end(),
                               [p](const QRect &r) { return r.contains(p); });
        });
    QVERIFY(backgroundPoints > 10000);

    // Each card shows its item's picture exactly in its slot.
    for (Int16 s = 0; s < 20; ++s) {
        const QImage card(Form1Fixture::cardPath(f.form->state().Board.SlotItem[s]));
        const int points = compare(shot, card.convertToFormat(QImage::Format_ARGB32),
                                   f.cardRect(s).topLeft(), 16, [](QPoint) { return false; });
        QVERIFY2(points > 200, qPrintable(QStringLiteral("card in slot %1").arg(s)));
    }

    // Buttons: their face colour inside their painted rectangle.
    for (const char *name : {"CmdCount", "CmdJob", "CmdZhonggao", "CmdCopyright"}) {
        const QRect r = f.button(name)->geometry();
        for (QPoint p : {r.topLeft() + QPoint(4, 4), r.bottomRight() - QPoint(4, 4)})
            QVERIFY2(Near(shot.pixelColor(device(p)), QColor(255, 192, 128), 2), name);
    }

    // Scores: dark text drawn inside the painted value cell of each row (x 923 to 969).
    const int cellTops[] = {163, 200, 237, 274, 311, 348};
    for (int row = 0; row < 6; ++row) {
        const QRect cell(QPoint(923, cellTops[row]), QPoint(969, cellTops[row] + 34));
        int dark = 0;
        for (int y = qCeil(cell.top() * scale); y < (cell.bottom() + 1) * scale; ++y)
            for (int x = qCeil(cell.left() * scale); x < (cell.right() + 1) * scale; ++x)
                dark += qGray(shot.pixel(x, y)) < 40;
        QVERIFY2(dark > 10 * scale * scale, qPrintable(QStringLiteral("row %1").arg(row + 1)));
    }
}

void tst_Form1Density::focusRingIsCrisp()
{
    scale = f.form->devicePixelRatioF();
    // Tab to the board, then to slot 6 (column 1, row 2).
    QWindow *window = f.form->windowHandle();
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Right,
                        Qt::Key_Down, Qt::Key_Down})
        QTest::keyClick(window, key);
    QCOMPARE(QApplication::focusWidget(), f.card(6));
    const QImage shot = f.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect card = f.cardRect(6);
    const int reach = facts::kFocusReach;
    // Across the middle of each side, from the card outwards: the device pixels wholly
    // inside the ring are white or black, the black ones one run at least as wide as the
    // black band, and white on both sides of it.
    const QPoint mid = card.center();
    const int across[] = {qFloor((mid.x() + 0.5) * scale), qFloor((mid.y() + 0.5) * scale)};
    struct Side
    {
        int axis;     // 0: the ring runs along x here, 1: along y
        int outwards; // +1 or -1
        int edge;     // the card's first logical coordinate past its edge, on that axis
    };
    const Side sides[] = {{1, -1, card.top()},
                          {1, 1, card.bottom() + 1},
                          {0, -1, card.left()},
                          {0, 1, card.right() + 1}};
    for (const Side &side : sides) {
        // The ring spans [edge, edge + reach) outwards; in device pixels, those wholly inside.
        const double lo = side.outwards > 0 ? side.edge : side.edge - reach;
        const double hi = lo + reach;
        QString seen;
        const int first = qCeil(lo * scale);
        const int last = qFloor(hi * scale) - 1;
        for (int i = 0; i <= last - first; ++i) {
            const int at = side.outwards > 0 ? first + i : last - i; // from the card outwards
            const QPoint device = side.axis == 0 ? QPoint(at, across[1]) : QPoint(across[0], at);
            const QRgb pixel = shot.pixel(device) | 0xFF000000;
            seen += pixel == 0xFFFFFFFF   ? QLatin1Char('w')
                    : pixel == 0xFF000000 ? QLatin1Char('b')
                                          : QLatin1Char('?');
        }
        qInfo("scale %.2f, %s side: %s", scale, side.axis ? "horizontal" : "vertical",
              qPrintable(seen));
        QVERIFY2(!seen.contains(QLatin1Char('?')), qPrintable(seen));
        const int black = int(seen.count(QLatin1Char('b')));
        QVERIFY2(black >= qFloor(facts::kFocusBand * scale), qPrintable(seen));
        QVERIFY2(QRegularExpression(QStringLiteral("^w+b+w+$")).match(seen).hasMatch(),
                 qPrintable(seen));
    }
}

CORVANTIS_WINDOW_TEST_MAIN(tst_Form1Density)

#include "tst_form1_density.moc"
