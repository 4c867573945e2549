#include "forminstance.h"

#include "runtimeerror.h"
#include "windowframe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace corvantis::runtime {

namespace {

// Where the frame of form starts, for a frame of the given margins around its client area.
QPoint StartUpPoint(const Form *form, const QWidget *placeOver, QMargins frameMargins)
{
    const bool overOwner = form->startUpPosition() == StartUpPosition::CenterOwner && placeOver &&
                           placeOver->isVisible();
    QScreen *screen = overOwner ? placeOver->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    QRect frame(QPoint(), form->size().grownBy(frameMargins));
    frame.moveCenter(overOwner
                         ? placeOver->geometry().marginsAdded(FrameMargins(placeOver)).center()
                         : available.center());
    // A placement window pushed partly off the screen must not take the new one with it.
    frame.moveRight(qMin(frame.right(), available.right()));
    frame.moveBottom(qMin(frame.bottom(), available.bottom()));
    frame.moveLeft(qMax(frame.left(), available.left()));
    frame.moveTop(qMax(frame.top(), available.top()));
    return frame.topLeft();
}

// Moves a just-shown window once its frame becomes known: X11 window managers add the
// frame only when they map the window, after it was placed by its client size alone.
class FramePlacement : public QObject
{
public:
    FramePlacement(Form *window, QWidget *placeOver)
        : QObject(window), window_(window), placeOver_(placeOver)
    {
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Expose && event->type() != QEvent::Move)
            return false;
        const QMargins frame = FrameMargins(window_);
        if (frame.isNull())
            return false;
        MoveFrameTo(window_, StartUpPoint(window_, placeOver_, frame));
        deleteLater();
        window_->windowHandle()->removeEventFilter(this);
        return false;
    }

private:
    Form *window_;
    QPointer<QWidget> placeOver_;
};

} // namespace

FormInstance::FormInstance(Factory factory, QWidget *placeOver)
    : factory_(std::move(factory)), placeOver_(placeOver)
{}

void FormInstance::Show()
{
    const bool fresh = !form_;
    if (fresh) {
        Form *created = nullptr;
        const bool loaded = RunHandler([&] {
            created = factory_();
            created->Form_Load();
        });
        if (!loaded) {
            delete created;
            return;
        }
        form_ = created;
        form_->applyTabOrder();
        // The frame, if the platform knows it before the window is shown (Windows does).
        form_->winId();
        MoveFrameTo(form_, StartUpPoint(form_, placeOver_, FrameMargins(form_)));
    }
    form_->show();
    if (fresh && FrameMargins(form_).isNull())
        new FramePlacement(form_, placeOver_);
    form_->raise();
    form_->activateWindow();
}

} // namespace corvantis::runtime
