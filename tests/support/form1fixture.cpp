#include "form1fixture.h"

#include "pictures.h"
#include "startup.h"
#include "windowmouse.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QTest>

bool Form1Fixture::open()
{
    instance = corvantis::ShowStartUpForm();
    form = static_cast<corvantis::Form1 *>(instance->form());
    return form && QTest::qWaitForWindowActive(form);
}

void Form1Fixture::close()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != form && w->inherits("corvantis::runtime::Form"))
            delete w;
    delete instance->form();
    instance.reset();
    form = nullptr;
}

corvantis::runtime::ImageBox *Form1Fixture::card(int slot) const
{
    return form->findChild<corvantis::runtime::ImageBox *>(QStringLiteral("Image1_%1").arg(slot));
}

corvantis::runtime::ImageBox *Form1Fixture::image2() const
{
    return form->findChild<corvantis::runtime::ImageBox *>(QStringLiteral("Image2"));
}

QAbstractButton *Form1Fixture::button(const char *name) const
{
    return form->findChild<QAbstractButton *>(QLatin1String(name));
}

corvantis::runtime::Label *Form1Fixture::label(const QString &name) const
{
    return form->findChild<corvantis::runtime::Label *>(name);
}

QWidget *Form1Fixture::window(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

QString Form1Fixture::cardPath(int item)
{
    return QString::fromStdString(corvantis::CardPicturePath(corvantis::Int16(item)));
}

QPoint Form1Fixture::place(const QString &where) const
{
    bool isSlot = false;
    const int slot = where.toInt(&isSlot);
    if (isSlot)
        return testmouse::CentreOf(card(slot)) + QPoint(17, -9); // anywhere on the card
    if (where == QLatin1String("background"))
        return QPoint(170, 300); // between columns 0 and 1
    if (where == QLatin1String("label"))
        return testmouse::CentreOf(label(QStringLiteral("Labgx")));
    if (where == QLatin1String("button"))
        return testmouse::CentreOf(button("CmdJob"));
    Q_ASSERT(where == QLatin1String("outside"));
    return QPoint(400, form->height() + 30);
}

void Form1Fixture::drag(const QString &move) const
{
    const QStringList parts = move.split(QLatin1Char(':'));
    const QStringList ends = parts[0].split(QLatin1Char('>'));
    QList<QPoint> via;
    if (parts.size() > 1) {
        for (const QString &s : parts[1].split(QLatin1Char(',')))
            via << place(s);
    }
    testmouse::Drag(form, testmouse::CentreOf(card(ends[0].toInt())), via, place(ends[1]));
}

void Form1Fixture::click(const char *name) const
{
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, testmouse::CentreOf(button(name)));
}

void Form1Fixture::clickCard(int slot, Qt::MouseButton button, bool doubled) const
{
    const QPoint at = place(QString::number(slot));
    if (doubled)
        QTest::mouseDClick(form->windowHandle(), button, {}, at);
    else
        QTest::mouseClick(form->windowHandle(), button, {}, at);
}

void Form1Fixture::pressAction(int slot) const
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(card(slot));
    Q_ASSERT(iface && iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

QImage Form1Fixture::shown(const QRect &area) const
{
    QCoreApplication::processEvents(); // the update requests of the last changes
    const QRect r = area.isNull() ? QRect(0, 0, -1, -1) : area;
    return form->screen()
        ->grabWindow(form->winId(), r.x(), r.y(), r.width(), r.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QString Form1Fixture::ringOf(const QImage &shot, int slot, int step) const
{
    const corvantis::runtime::ImageBox *c = card(slot);
    return RingOf(shot, c->geometry(),
                  c->picture().pixmap.toImage().convertToFormat(QImage::Format_ARGB32), step);
}

QString Form1Fixture::RingOf(const QImage &shot, const QRect &rect, const QImage &own, int step)
{
    const QPoint origin = rect.topLeft();
    const int w = rect.width();
    const int h = rect.height();
    bool showsPicture = true;
    bool differsEverywhere = true;
    bool oneColour = true;
    QRgb first = 0;
    int index = 0;
    for (int y = 0; y < h; ++y) {
        const bool edgeRow = y < kOutlineWidth || y >= h - kOutlineWidth;
        for (int x = 0; x < w; ++x) {
            if (!edgeRow && x == kOutlineWidth)
                x = w - kOutlineWidth; // the inside of the card is not part of the ring
            if (index++ % step != 0)
                continue;
            const QRgb seen = shot.pixel(origin + QPoint(x, y));
            if (index == 1)
                first = seen;
            oneColour = oneColour && seen == first;
            const QRgb picture = own.pixel(x, y);
            if (qAlpha(picture) == 255) {
                showsPicture = showsPicture && (picture | 0xFF000000) == seen;
                differsEverywhere = differsEverywhere && (picture | 0xFF000000) != seen;
            }
        }
    }
    if (showsPicture)
        return QStringLiteral("picture");
    return oneColour && differsEverywhere ? QStringLiteral("outline") : QStringLiteral("mixed");
}
