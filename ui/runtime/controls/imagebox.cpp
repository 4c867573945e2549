#include "imagebox.h"

#include "fillframe.h"
#include "imageexchange.h"

#include <QKeyEvent>
#include <QPainter>

namespace corvantis::runtime {

namespace {

// The outline of a chosen image: dark indigo, which stands out at more than 3:1 against
// the light card pictures and the orange and pink column backgrounds around them.
constexpr QRgb kOutlineColor = 0x1A237E;

ImageExchange &Exchange()
{
    return ImageExchange::Instance();
}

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
    Exchange().imageDestroyed(this); // silently: no events on a control being destroyed
}

void ImageBox::setPicture(const Picture &picture)
{
    picture_ = picture;
    update();
}

bool ImageBox::isDragging() const
{
    return Exchange().gestureSource() == this;
}

bool ImageBox::isDraggedAway() const
{
    return isDragging() && Exchange().state() == ImageExchange::State::Dragging;
}

bool ImageBox::isChosen() const
{
    return Exchange().chosen() == this;
}

void ImageBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!picture_.isNull())
        DrawPicture(p, QPoint(0, 0), picture_);
    if (isChosen())
        FillFrame(p, rect(), kOutlineWidth, QColor(kOutlineColor));
}

void ImageBox::mousePressEvent(QMouseEvent *event)
{
    Exchange().mousePress(this, event);
}

void ImageBox::mouseMoveEvent(QMouseEvent *event)
{
    Exchange().mouseMove(this, event);
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    Exchange().mouseRelease(this, event);
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A quick second press is still a press: it starts another drag, or a second click.
    Exchange().mousePress(this, event);
}

void ImageBox::keyPressEvent(QKeyEvent *event)
{
    if (dragMode_ == DragMode::Automatic && Exchange().keyPress(this, event))
        event->accept();
    else
        QWidget::keyPressEvent(event); // the arrows go on to the group
}

void ImageBox::hideEvent(QHideEvent *event)
{
    Exchange().imageHidden(this);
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
