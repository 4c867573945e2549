#include "imageexchange.h"

#include "announcement.h"
#include "imagebox.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace corvantis::runtime {

namespace {

// A translucent copy of the dragged picture that follows the pointer; the mouse goes
// through it, so it is never found under the pointer.
class DragFeedback : public QWidget
{
public:
    DragFeedback(const QPixmap &pixmap, QSize size, QWidget *parent)
        : QWidget(parent), pixmap_(pixmap)
    {
        setObjectName(QStringLiteral("DragFeedback"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        resize(size);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (pixmap_.isNull()) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
            return;
        }
        p.setOpacity(0.5);
        p.drawPixmap(0, 0, pixmap_);
    }

private:
    QPixmap pixmap_;
};

// Tells assistive tools that image was chosen or let go. Qt's Linux bridge passes a change
// of the selected state on only as a selection event, so both are raised; the description
// changes with the state.
void AnnounceSelection(ImageBox *image, bool chosen)
{
    image->update();
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent stateChange(image, changed);
    QAccessible::updateAccessibility(&stateChange);
    QAccessibleEvent selection(image,
                               chosen ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&selection);
    QAccessibleEvent description(image, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

// The events of every drag, whichever input makes it. A handler may destroy either image.
void RaiseEnd(QPointer<ImageBox> source, QPointer<ImageBox> target, QPoint globalPos)
{
    const bool dropped = source && target;
    if (dropped)
        emit target->DragDrop(source, target->mapFromGlobal(globalPos));
    if (source)
        emit source->DragEnded(dropped);
}

bool TakesAction(ImageBox *image)
{
    if (image->dragMode() != DragMode::Automatic || !image->isVisible())
        return false;
    QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == image->window();
}

} // namespace

ImageExchange &ImageExchange::Instance()
{
    static QPointer<ImageExchange> instance;
    if (!instance)
        instance = new ImageExchange(qApp);
    return *instance;
}

ImageExchange::ImageExchange(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ImageExchange"));
}

// The mouse.

void ImageExchange::mousePress(ImageBox *image, QMouseEvent *event)
{
    event->accept();
    const QPointer<ImageBox> pressed = image;
    if (state_ != State::Idle)
        cancelGesture(); // a press while a gesture runs: its release was lost
    if (pressed && event->button() == Qt::LeftButton && pressed->dragMode() == DragMode::Automatic)
        startGesture(pressed, event->globalPosition().toPoint());
}

void ImageExchange::mouseMove(ImageBox *image, QMouseEvent *event)
{
    event->accept();
    if (state_ == State::Idle || image != source_)
        return;
    if (!(event->buttons() & Qt::LeftButton))
        cancelGesture(); // the button went up where we never heard of it
    else
        moveGesture(event->globalPosition().toPoint());
}

void ImageExchange::mouseRelease(ImageBox *image, QMouseEvent *event)
{
    event->accept();
    if (state_ == State::Idle || image != source_ || event->button() != Qt::LeftButton)
        return;
    const QPoint globalPos = event->globalPosition().toPoint();
    const QPointer<ImageBox> pressed = source_;
    if (state_ == State::Pressed && imageAt(globalPos) == pressed) {
        cancelGesture(); // a click is no drop on the image itself
        if (pressed)
            press(pressed);
        return;
    }
    const quint64 serial = gestureSerial_;
    release(true);
    if (serial == gestureSerial_)
        endGesture(imageAt(globalPos), globalPos);
}

void ImageExchange::startGesture(ImageBox *image, QPoint globalPos)
{
    state_ = State::Pressed;
    ++gestureSerial_;
    source_ = image;
    over_ = image;
    window_ = image->window();
    hotSpot_ = image->mapFromGlobal(globalPos);
    feedback_ = new DragFeedback(image->picture().forDevicePixelRatio(image->devicePixelRatioF()),
                                 image->size(), window_);
    feedback_->move(window_->mapFromGlobal(globalPos) - hotSpot_);
    feedback_->show();
    feedback_->raise();
    // Moves without a button must reach the image too: they tell of a lost release.
    image->setMouseTracking(true);
    qApp->installEventFilter(this);
    emit image->DragOver(image, hotSpot_, DragState::Enter);
}

void ImageExchange::moveGesture(QPoint globalPos)
{
    if (feedback_)
        feedback_->move(window_->mapFromGlobal(globalPos) - hotSpot_);
    const quint64 serial = gestureSerial_;
    const QPointer<ImageBox> source = source_;
    const QPointer<ImageBox> target = imageAt(globalPos);
    if (target != source && state_ == State::Pressed) {
        state_ = State::Dragging;
        release(true); // the drag wins over an image chosen before
        if (serial != gestureSerial_)
            return;
    }
    if (target != over_) {
        const QPointer<ImageBox> left = over_;
        over_ = target;
        if (left)
            emit left->DragOver(source, left->mapFromGlobal(globalPos), DragState::Leave);
        if (target && serial == gestureSerial_)
            emit target->DragOver(source, target->mapFromGlobal(globalPos), DragState::Enter);
    } else if (target) {
        emit target->DragOver(source, target->mapFromGlobal(globalPos), DragState::Over);
    }
}

void ImageExchange::endGesture(ImageBox *target, QPoint globalPos)
{
    if (state_ == State::Idle)
        return;
    const QPointer<ImageBox> source = source_;
    const QPointer<ImageBox> over = target;
    // Over before any handler runs, so the source no longer counts as dragged.
    dropGesture();
    RaiseEnd(source, over, globalPos);
}

void ImageExchange::dropGesture()
{
    state_ = State::Idle;
    ++gestureSerial_;
    qApp->removeEventFilter(this);
    delete feedback_;
    if (source_)
        source_->setMouseTracking(false);
    source_ = nullptr;
    over_ = nullptr;
    window_ = nullptr;
}

ImageBox *ImageExchange::imageAt(QPoint globalPos) const
{
    if (!window_ || !window_->isVisible())
        return nullptr;
    // Only an image the user can see takes the drag: where another window, of this
    // program or any other, covers the point, the pointer is over that window instead.
    // The window system knows the stacking; the implicit grab hides it from the events.
    if (QApplication::topLevelAt(globalPos) != window_)
        return nullptr;
    const QPoint pos = window_->mapFromGlobal(globalPos);
    if (!window_->rect().contains(pos))
        return nullptr;
    return qobject_cast<ImageBox *>(window_->childAt(pos));
}

bool ImageExchange::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Any further press ends the gesture; the pressed image handles its own press.
        if (watched != source_ && qobject_cast<QWidget *>(watched))
            cancelGesture();
        break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
    case QEvent::Close:
        if (watched == window_)
            cancelGesture();
        break;
    default:
        break;
    }
    return false;
}

// The press of an image, and the keys.

void ImageExchange::pressAction(ImageBox *image)
{
    press(image);
}

bool ImageExchange::keyPress(ImageBox *image, QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            press(image);
        return true;
    case Qt::Key_Escape:
        if (!chosen_ || chosen_->window() != image->window() || !TakesAction(image))
            return false;
        release(true);
        return true;
    default:
        return false;
    }
}

void ImageExchange::press(ImageBox *image)
{
    if (!image || !TakesAction(image))
        return;
    const QPointer<ImageBox> target = image;
    cancelGesture();
    if (!target)
        return;
    const QPointer<ImageBox> source = chosen_;
    if (!source || source->window() != target->window()) {
        choose(target);
        return;
    }
    if (source == target) {
        release(true);
        return;
    }
    release(false);
    if (!source || !target)
        return;
    const QPoint from = source->rect().center();
    emit source->DragOver(source, from, DragState::Enter);
    if (source)
        RaiseEnd(source, target, target ? target->mapToGlobal(target->rect().center()) : QPoint());
}

void ImageExchange::choose(ImageBox *image)
{
    release(false);
    chosen_ = image;
    AnnounceSelection(image, true);
    Announce(image->window(), QStringLiteral("已选择：") + LabelOf(image));
}

void ImageExchange::release(bool announce)
{
    const QPointer<ImageBox> image = chosen_;
    chosen_ = nullptr;
    if (!image)
        return;
    AnnounceSelection(image, false);
    if (announce && image)
        Announce(image->window(), QStringLiteral("已取消选择"));
}

void ImageExchange::letGo()
{
    release(true);
}

void ImageExchange::imageHidden(ImageBox *image)
{
    if (image == source_)
        cancelGesture();
    if (image == chosen_)
        release(true);
}

void ImageExchange::imageDestroyed(ImageBox *image)
{
    if (image == source_)
        dropGesture();
    if (image == chosen_)
        chosen_ = nullptr;
}

} // namespace corvantis::runtime
