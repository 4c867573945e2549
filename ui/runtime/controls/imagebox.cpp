#include "imagebox.h"

#include "accessibledrag.h"
#include "automaticdrag.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvantis::runtime {

namespace {

// The outline of a chosen image: dark indigo, which stands out at more than 3:1 against
// the light card pictures and the orange and pink column backgrounds around them.
constexpr int kOutlineWidth = 4;
constexpr QRgb kOutlineColor = 0x1A237E;

} // namespace

ImageBox::ImageBox(const ImageLayout &layout, QWidget *parent)
    : QWidget(parent), dragMode_(layout.dragMode)
{
    setObjectName(layout.name);
    setGeometry(layout.rect.toPixels());
    setFocusPolicy(Qt::NoFocus);
    if (!layout.picture.isEmpty())
        picture_ = LoadPicture(layout.picture);
    if (!layout.visible)
        setVisible(false);
}

ImageBox::~ImageBox()
{
    delete drag_; // ends silently: no events are raised on a control being destroyed
    AccessibleDrag::Forget(this);
}

void ImageBox::setPicture(const Picture &picture)
{
    picture_ = picture;
    update();
}

bool ImageBox::isDragging() const
{
    return drag_ && drag_->isActive();
}

bool ImageBox::isDraggedAway() const
{
    return isDragging() && drag_->hasLeftSource();
}

bool ImageBox::isChosen() const
{
    return AccessibleDrag::Chosen() == this;
}

void ImageBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!picture_.isNull())
        DrawPicture(p, QPoint(0, 0), picture_);
    if (isChosen()) {
        const QColor outline(kOutlineColor);
        const QRect r = rect();
        const int w = kOutlineWidth;
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), outline);
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), outline);
        p.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), outline);
        p.fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), outline);
    }
}

void ImageBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (drag_)
        drag_->cancel(); // a press while dragging: the release was lost
    if (event->button() == Qt::LeftButton && dragMode_ == DragMode::Automatic)
        drag_ = AutomaticDrag::Start(this, event->globalPosition().toPoint());
}

void ImageBox::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!drag_)
        return;
    if (!(event->buttons() & Qt::LeftButton))
        drag_->cancel(); // the button went up where we never heard of it
    else
        drag_->moveTo(event->globalPosition().toPoint());
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!drag_ || event->button() != Qt::LeftButton)
        return;
    const QPoint globalPos = event->globalPosition().toPoint();
    if (!drag_->isClickAt(globalPos)) {
        drag_->release(globalPos);
        return;
    }
    // A click is no drop on the image itself: it chooses the image, as the press action
    // does, or exchanges it with the chosen one.
    const QPointer<ImageBox> self = this;
    drag_->cancel();
    if (self)
        AccessibleDrag::Press(self);
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A quick second press is still a press: it starts another drag, or a second click.
    mousePressEvent(event);
}

void ImageBox::hideEvent(QHideEvent *event)
{
    if (drag_)
        drag_->cancel();
    if (isChosen())
        AccessibleDrag::Clear();
    QWidget::hideEvent(event);
}

PictureBox::PictureBox(const ImageLayout &layout, quint32 backColor, QWidget *parent)
    : ImageBox(
          ImageLayout{layout.name, layout.rect, layout.picture, layout.visible, DragMode::Manual},
          parent),
      back_(ColorFromCode(backColor))
{}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(rect(), back_);
    ImageBox::paintEvent(event);
}

} // namespace corvantis::runtime
