#include "form.h"

#include "windowframe.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>

namespace corvantis::runtime {

Form::Form(const FormLayout &layout)
    : QWidget(nullptr, FrameFlags(layout.border, layout.showInTaskbar)),
      startUpPosition_(layout.startUpPosition), back_(ColorFromCode(layout.backColor))
{
    setObjectName(QString::fromUtf8(layout.name));
    setAttribute(Qt::WA_DeleteOnClose);
    // Every window keeps the process alive, one without a taskbar button included, which
    // Qt would otherwise leave out of the "last window closed" count as a tool window.
    setAttribute(Qt::WA_QuitOnClose, true);
    setWindowTitle(QString::fromUtf8(layout.caption));
    setFixedSize(TwipsToPixels(layout.clientWidth), TwipsToPixels(layout.clientHeight));
    if (!layout.picture.isEmpty())
        picture_ = LoadPicture(layout.picture);
    PrepareFrame(this, layout.showInTaskbar);
}

WId Form::hWnd()
{
    return winId();
}

Label *Form::addLabel(const LabelLayout &layout)
{
    return new Label(layout, this);
}

CommandButton *Form::addButton(const ButtonLayout &layout)
{
    auto *button = new CommandButton(layout, this);
    tabStops_.append({button->tabIndex(), button});
    return button;
}

ImageBox *Form::addImage(const ImageLayout &layout)
{
    return new ImageBox(layout, this);
}

PictureBox *Form::addPictureBox(const ImageLayout &layout, quint32 backColor)
{
    return new PictureBox(layout, backColor, this);
}

ImageGroup *Form::addImageGroup(const ImageGroupLayout &layout)
{
    auto *group = new ImageGroup(layout, this);
    tabStops_.append({group->tabIndex(), group});
    return group;
}

void Form::applyTabOrder()
{
    QVector<TabStop> order = tabStops_;
    std::stable_sort(order.begin(), order.end(),
                     [](const TabStop &a, const TabStop &b) { return a.tabIndex < b.tabIndex; });
    // One chain through every stop; a group's members stand together in it, of which only
    // the current one takes the focus.
    QWidget *previous = nullptr;
    for (const TabStop &stop : order) {
        auto *group = qobject_cast<ImageGroup *>(stop.control);
        const QVector<QWidget *> members =
            group ? QVector<QWidget *>(group->images().cbegin(), group->images().cend())
                  : QVector<QWidget *>{stop.control};
        for (QWidget *widget : members) {
            if (previous)
                setTabOrder(previous, widget);
            previous = widget;
        }
    }
    if (order.isEmpty())
        return;
    auto *group = qobject_cast<ImageGroup *>(order.first().control);
    QWidget *first = group ? group->current() : order.first().control;
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

void Form::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The back colour shows only where the picture does not cover the client area.
    QRegion uncovered(rect());
    if (!picture_.isNull()) {
        DrawPicture(p, QPoint(0, 0), picture_);
        uncovered -= QRect(QPoint(0, 0), picture_.pixmap.deviceIndependentSize().toSize());
    }
    for (const QRect &r : uncovered)
        p.fillRect(r, back_);
}

} // namespace corvantis::runtime
