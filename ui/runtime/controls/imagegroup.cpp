#include "imagegroup.h"

#include "fillframe.h"

#include <QKeyEvent>
#include <QPainter>

namespace corvantis::runtime {

namespace {

// The step of an arrow key from one member to the next, or a null point for another key.
QPoint Step(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return {-1, 0};
    case Qt::Key_Right:
        return {1, 0};
    case Qt::Key_Up:
        return {0, -1};
    case Qt::Key_Down:
        return {0, 1};
    default:
        return {};
    }
}

} // namespace

ImageGroup::ImageGroup(const ImageGroupLayout &layout, QWidget *parent)
    : QWidget(parent), tabIndex_(layout.tabIndex)
{
    setObjectName(layout.name);
    setFocusPolicy(Qt::NoFocus);
    QRect covered;
    for (const ImageLayout &image : layout.images)
        covered |= image.rect.toPixels();
    covered.adjust(-kRingReach, -kRingReach, kRingReach, kRingReach);
    setGeometry(covered);
    for (const ImageLayout &row : layout.images) {
        auto *image = new ImageBox(row, this);
        image->move(image->pos() - covered.topLeft());
        image->setFocusPolicy(Qt::NoFocus);
        image->installEventFilter(this);
        images_.append(image);
    }
    if (!images_.isEmpty())
        makeCurrent(images_.first());
}

void ImageGroup::makeCurrent(ImageBox *image)
{
    // Only the current member is in the tab order; the others never take the focus by
    // Tab or by a click.
    ImageBox *previous = current_;
    current_ = image;
    image->setFocusPolicy(Qt::TabFocus);
    if (previous && previous != image) {
        if (previous->hasFocus())
            image->setFocus(Qt::OtherFocusReason);
        previous->setFocusPolicy(Qt::NoFocus);
    }
}

ImageBox *ImageGroup::neighbour(const ImageBox *from, QPoint step) const
{
    ImageBox *best = nullptr;
    int bestDistance = 0;
    for (ImageBox *image : images_) {
        const QPoint offset = image->pos() - from->pos();
        // In the same row for a step across, in the same column for a step up or down.
        const bool inLine = step.x() != 0 ? offset.y() == 0 : offset.x() == 0;
        const int distance = offset.x() * step.x() + offset.y() * step.y();
        if (image->isHidden() || !inLine || distance <= 0)
            continue;
        if (!best || distance < bestDistance) {
            best = image;
            bestDistance = distance;
        }
    }
    return best;
}

void ImageGroup::keyPressEvent(QKeyEvent *event)
{
    const QPoint step = Step(event->key());
    if (!current_ || !current_->hasFocus() || step.isNull() ||
        (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (ImageBox *next = neighbour(current_, step))
        makeCurrent(next); // takes the focus along
    event->accept();       // at an edge too: the arrow does nothing
}

QRect ImageGroup::ringRect(const ImageBox *image) const
{
    return image->geometry().adjusted(-kRingReach, -kRingReach, kRingReach, kRingReach);
}

bool ImageGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (auto *image = qobject_cast<ImageBox *>(watched))
            update(ringRect(image));
    }
    return false;
}

void ImageGroup::paintEvent(QPaintEvent *)
{
    if (!current_ || !current_->hasFocus())
        return;
    QPainter p(this);
    const QRect ring = ringRect(current_);
    const QColor bands[] = {Qt::white, Qt::black, Qt::white}; // outermost first
    for (int i = 0; i < 3; ++i) {
        const int in = i * kRingBand;
        FillFrame(p, ring.adjusted(in, in, -in, -in), kRingBand, bands[i]);
    }
}

} // namespace corvantis::runtime
