#include "automaticdrag.h"

#include "accessibledrag.h"
#include "imagebox.h"

#include <QApplication>
#include <QPainter>

namespace corvantis::runtime {

namespace {

QPointer<AutomaticDrag> current;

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

// The events of every drag, whichever gesture makes it. A handler may destroy any image
// (its window closes), so each emit checks that the images are still there.
void RaiseEnter(ImageBox *source, QPoint pos)
{
    emit source->DragOver(source, pos, DragState::Enter);
}

void RaiseEnd(QPointer<ImageBox> source, QPointer<ImageBox> target, QPoint globalPos)
{
    const bool dropped = source && target;
    if (dropped)
        emit target->DragDrop(source, target->mapFromGlobal(globalPos));
    if (source)
        emit source->DragEnded(dropped);
}

} // namespace

AutomaticDrag *AutomaticDrag::Start(ImageBox *source, QPoint globalPos)
{
    CancelCurrent();
    auto *drag = new AutomaticDrag(source, globalPos);
    current = drag;
    drag->over_ = source;
    RaiseEnter(source, source->mapFromGlobal(globalPos));
    return drag;
}

void AutomaticDrag::CancelCurrent()
{
    if (current)
        current->cancel();
}

void AutomaticDrag::Exchange(ImageBox *source, ImageBox *target)
{
    CancelCurrent();
    const QPointer<ImageBox> from = source;
    const QPointer<ImageBox> to = target;
    RaiseEnter(source, source->rect().center());
    if (from)
        RaiseEnd(from, to, to ? to->mapToGlobal(to->rect().center()) : QPoint());
}

AutomaticDrag::AutomaticDrag(ImageBox *source, QPoint globalPos)
    : QObject(source), source_(source), window_(source->window())
{
    hotSpot_ = source->mapFromGlobal(globalPos);
    feedback_ = new DragFeedback(source->picture().forDevicePixelRatio(source->devicePixelRatioF()),
                                 source->size(), window_);
    feedback_->move(window_->mapFromGlobal(globalPos) - hotSpot_);
    feedback_->show();
    feedback_->raise();
    // Moves without a button must reach the source too: they tell of a lost release.
    source->setMouseTracking(true);
    qApp->installEventFilter(this);
}

AutomaticDrag::~AutomaticDrag()
{
    qApp->removeEventFilter(this);
    delete feedback_;
}

ImageBox *AutomaticDrag::imageAt(QPoint globalPos) const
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

void AutomaticDrag::moveTo(QPoint globalPos)
{
    if (finished_)
        return;
    if (feedback_)
        feedback_->move(window_->mapFromGlobal(globalPos) - hotSpot_);
    // A handler may end this drag, or destroy it with its source: only locals and the
    // guard are read after an emit.
    const QPointer<AutomaticDrag> self = this;
    const QPointer<ImageBox> source = source_;
    const QPointer<ImageBox> target = imageAt(globalPos);
    if (target != source && !leftSource_) {
        leftSource_ = true;
        AccessibleDrag::Clear(); // the drag wins over an image chosen before
        if (!self || finished_)
            return;
    }
    if (target != over_) {
        const QPointer<ImageBox> left = over_;
        over_ = target;
        if (left)
            emit left->DragOver(source, left->mapFromGlobal(globalPos), DragState::Leave);
        if (target && self && !finished_)
            emit target->DragOver(source, target->mapFromGlobal(globalPos), DragState::Enter);
    } else if (target) {
        emit target->DragOver(source, target->mapFromGlobal(globalPos), DragState::Over);
    }
}

bool AutomaticDrag::isClickAt(QPoint globalPos) const
{
    return !finished_ && !leftSource_ && source_ && imageAt(globalPos) == source_;
}

void AutomaticDrag::release(QPoint globalPos)
{
    if (finished_)
        return;
    const QPointer<AutomaticDrag> self = this;
    AccessibleDrag::Clear();
    if (self)
        finish(imageAt(globalPos), globalPos);
}

void AutomaticDrag::cancel()
{
    finish(nullptr, QPoint());
}

void AutomaticDrag::finish(ImageBox *target, QPoint globalPos)
{
    if (finished_)
        return;
    finished_ = true;
    qApp->removeEventFilter(this);
    delete feedback_;
    feedback_ = nullptr;
    if (current == this)
        current = nullptr;
    const QPointer<ImageBox> source = source_;
    if (source)
        source->setMouseTracking(false);
    // Gone before any handler runs, so the source no longer counts as dragging.
    deleteLater();
    setParent(nullptr);
    RaiseEnd(source, target, globalPos);
}

bool AutomaticDrag::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Any further press ends this drag; the source handles its own press.
        if (watched != source_ && qobject_cast<QWidget *>(watched))
            cancel();
        break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
    case QEvent::Close:
        if (watched == window_)
            cancel();
        break;
    default:
        break;
    }
    return false;
}

} // namespace corvantis::runtime
