/*
 * Opens the start-up form, keeps its instance and the Form1 pointer, and connects the drag signals
 * of the twenty card image boxes so that each signal appends one string to dragLog. The other
 * helpers find widgets by object name or map slot numbers and place names to form points for the
 * mouse helpers, so open must succeed before they are used. close deletes the other form windows
 * first, then the form and the instance.
 */
#include "form1fixture.h"

#include "pictures.h"
#include "screenshots.h"
#include "startup.h"
#include "windowmouse.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QTest>

bool Form1Fixture::open()
{
    using corvantis::runtime::DragState;
    using corvantis::runtime::ImageBox;
    instance = corvantis::ShowStartUpForm();
    form = static_cast<corvantis::Form1 *>(instance->form());
    // Cleared before the null check, so a failed open leaves an empty log rather than the entries
    // of an earlier open.
    dragLog.clear();
    if (!form)
        return false;
    // The source is logged by its "Index" property, a number, so entries read like "over 3 enter
    // from 7" rather than naming the image.
    const auto index = [](const ImageBox *image) { return image->property("Index").toInt(); };
    for (int s = 0; s < 20; ++s) {
        ImageBox *c = card(s);
        QObject::connect(c, &ImageBox::DragOver, form,
                         [this, s, index](ImageBox *source, QPoint, DragState state) {
                             // Indexed by int(state), so DragState must count enter, leave, over
                             // from zero.
                             static const char *states[] = {"enter", "leave", "over"};
                             dragLog << QStringLiteral("over %1 %2 from %3")
                                            .arg(s)
                                            .arg(QLatin1String(states[int(state)]))
                                            .arg(index(source));
                         });
        QObject::connect(c, &ImageBox::DragDrop, form, [this, s, index](ImageBox *source, QPoint) {
            dragLog << QStringLiteral("drop %1 from %2").arg(s).arg(index(source));
        });
        QObject::connect(c, &ImageBox::DragEnded, form, [this, s](bool dropped) {
            dragLog
                << QStringLiteral("ended %1 %2").arg(s).arg(dropped ? "dropped" : "not dropped");
        });
    }
    return QTest::qWaitForWindowActive(form);
}

void Form1Fixture::close()
{
    // The form itself is skipped here because it is deleted once, below, through the instance.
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

QRect Form1Fixture::cardRect(int slot) const
{
    const corvantis::runtime::ImageBox *c = card(slot);
    return QRect(c->mapTo(form, QPoint()), c->size());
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

// Parses "from>to:via,via": "3>background:5,7" presses at the exact centre of card 3, moves over
// cards 5 and 7, each at its centre plus (17, -9), and releases at (170, 300); the part after ':'
// is optional.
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
    // Triggers the card through its accessibility press action, without any mouse event.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(card(slot));
    Q_ASSERT(iface && iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

QImage Form1Fixture::shown(const QRect &area) const
{
    return Shown(form, area);
}

QString Form1Fixture::ringOf(const QImage &shot, int slot, int step) const
{
    // Passes the card rectangle in form coordinates and the card's own picture, converted to
    // ARGB32, alongside the screenshot and the step.
    return OutlineRing(
        shot, cardRect(slot),
        card(slot)->picture().pixmap.toImage().convertToFormat(QImage::Format_ARGB32), step);
}
