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

} // namespace

AutomaticDrag *AutomaticDrag::Start(ImageBox *source, QPoint globalPos)
{
    CancelCurrent();
    AccessibleDrag::Clear(); // the drag wins over an image chosen before
    auto *drag = new AutomaticDrag(source, globalPos);
    current = drag;
    drag->over_ = source;
    emit source->DragOver(source, source->mapFromGlobal(globalPos), DragState::Enter);
    return drag;
}

void AutomaticDrag::CancelCurrent()
{
    if (current)
        current->cancel();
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
    QPointer<ImageBox> target = imageAt(globalPos);
    if (target != over_) {
        QPointer<ImageBox> left = over_;
        over_ = target;
        if (left)
            emit left->DragOver(source_, left->mapFromGlobal(globalPos), DragState::Leave);
        if (target && !finished_)
            emit target->DragOver(source_, target->mapFromGlobal(globalPos), DragState::Enter);
    } else if (target) {
        emit target->DragOver(source_, target->mapFromGlobal(globalPos), DragState::Over);
    }
}

void AutomaticDrag::release(QPoint globalPos)
{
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
    QPointer<ImageBox> source = source_;
    QPointer<ImageBox> dropTarget = target;
    if (source)
        source->setMouseTracking(false);
    // Gone before any handler runs, so the source no longer counts as dragging.
    deleteLater();
    setParent(nullptr);
    if (dropTarget && source)
        emit dropTarget->DragDrop(source, dropTarget->mapFromGlobal(globalPos));
    if (source)
        emit source->DragEnded(dropTarget != nullptr);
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
