#include "imagegroup.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace corvantis::runtime {

namespace {

// Fills the frame of the given width just inside outer.
void FillFrame(QPainter &p, const QRect &outer, int width, const QColor &colour)
{
    const QRect r = outer;
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.top() + width, width, r.height() - 2 * width), colour);
    p.fillRect(QRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width),
               colour);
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

ImageBox *ImageGroup::neighbour(const ImageBox *from, int key) const
{
    const QPoint at = from->pos();
    ImageBox *best = nullptr;
    int bestDistance = 0;
    for (ImageBox *image : images_) {
        if (image == from || image->isHidden())
            continue;
        const QPoint p = image->pos();
        int distance = 0;
        switch (key) {
        case Qt::Key_Left:
            distance = p.y() == at.y() ? at.x() - p.x() : 0;
            break;
        case Qt::Key_Right:
            distance = p.y() == at.y() ? p.x() - at.x() : 0;
            break;
        case Qt::Key_Up:
            distance = p.x() == at.x() ? at.y() - p.y() : 0;
            break;
        case Qt::Key_Down:
            distance = p.x() == at.x() ? p.y() - at.y() : 0;
            break;
        default:
            break;
        }
        if (distance > 0 && (!best || distance < bestDistance)) {
            best = image;
            bestDistance = distance;
        }
    }
    return best;
}

void ImageGroup::keyPressEvent(QKeyEvent *event)
{
    const ImageBox *from = current_;
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ||
                       event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (!from || !from->hasFocus() || !arrow || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (ImageBox *next = neighbour(from, event->key())) {
        makeCurrent(next);
        next->setFocus(Qt::OtherFocusReason);
    }
    event->accept(); // at an edge too: the arrow does nothing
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
    for (int i = 0; i < 3; ++i)
        FillFrame(p, ring.adjusted(i * kRingBand, i * kRingBand, -i * kRingBand, -i * kRingBand),
                  kRingBand, bands[i]);
}

} // namespace corvantis::runtime
