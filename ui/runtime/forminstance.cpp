/*
 * Creates a form on the first Show through the factory, runs its load handler inside RunHandler,
 * then places it once at its start-up position. startUpPoint centres the client-size rectangle
 * either over the visible placement window or in the primary screen's available area, then pulls
 * it back inside that area. Later Show calls raise and activate the form that already exists.
 */
#include "forminstance.h"

#include "runtimeerror.h"

#include <QGuiApplication>
#include <QScreen>

namespace corvantis::runtime {

FormInstance::FormInstance(Factory factory, QWidget *placeOver)
    : factory_(std::move(factory)), placeOver_(placeOver)
{}

QPoint FormInstance::startUpPoint() const
{
    // CenterOwner falls back to the screen centre when placeOver is null or hidden.
    const bool overOwner = form_->startUpPosition() == StartUpPosition::CenterOwner && placeOver_ &&
                           placeOver_->isVisible();
    QScreen *screen = overOwner ? placeOver_->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    QRect frame(QPoint(), form_->size());
    frame.moveCenter(overOwner ? placeOver_->geometry().center() : available.center());
    // A placement window pushed partly off the screen must not take the new one with it.
    frame.moveRight(qMin(frame.right(), available.right()));
    frame.moveBottom(qMin(frame.bottom(), available.bottom()));
    // Left and top are clamped last, so a frame larger than the area keeps its top-left corner
    // visible: with an available left edge of 0 and a frame from -50 to 2000, it ends at 0.
    frame.moveLeft(qMax(frame.left(), available.left()));
    frame.moveTop(qMax(frame.top(), available.top()));
    return frame.topLeft();
}

void FormInstance::Show()
{
    if (!factory_)
        return;
    if (!form_) {
        Form *created = nullptr;
        const bool loaded = RunHandler([&] {
            created = factory_();
            created->Form_Load();
        });
        // The factory may have thrown before assigning, so created can still be null here.
        if (!loaded) {
            delete created;
            return;
        }
        // form_ is set only after a successful load, so a failed load leaves the instance
        // unloaded.
        form_ = created;
        form_->applyTabOrder();
        form_->move(startUpPoint());
    }
    form_->show();
    form_->raise();
    form_->activateWindow();
}

} // namespace corvantis::runtime
