#include "infoform.h"

#include <QApplication>
#include <QScreen>
#include <QShowEvent>

namespace corvantis {

namespace {

QWidget *OpenMainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == QLatin1String(kMainWindowName))
            return w;
    }
    return nullptr;
}

} // namespace

InfoForm::InfoForm(const runtime::FormLayout &layout) : runtime::Form(layout) {}

QPoint InfoForm::StartUpPosition(QSize size)
{
    QWidget *main = OpenMainWindow();
    QScreen *screen = main ? main->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    QRect frame(QPoint(), size);
    frame.moveCenter(main ? main->geometry().center() : available.center());
    // A main window pushed partly off the screen must not take the new window with it.
    frame.moveRight(qMin(frame.right(), available.right()));
    frame.moveBottom(qMin(frame.bottom(), available.bottom()));
    frame.moveLeft(qMax(frame.left(), available.left()));
    frame.moveTop(qMax(frame.top(), available.top()));
    return frame.topLeft();
}

void InfoForm::showEvent(QShowEvent *event)
{
    // The runtime has placed the window on the screen's centre before showing it; the
    // first show of this load moves it over the main window instead.
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        move(StartUpPosition(size()));
    }
    runtime::Form::showEvent(event);
}

} // namespace corvantis
