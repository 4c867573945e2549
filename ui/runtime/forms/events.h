#pragma once
// Binding event handlers. A handler bound here runs through RunHandler, so a runtime
// error inside it is reported and ends the program instead of unwinding through Qt.

#include "checked.h"
#include "runtimeerror.h"

#include <QObject>

namespace corvantis::runtime {

// Binds handler (a member of receiver taking the signal's arguments) to a control's event.
template <typename Control, typename Receiver, typename... Args>
QMetaObject::Connection ConnectEvent(Control *control, void (Control::*event)(Args...),
                                     Receiver *receiver, void (Receiver::*handler)(Args...))
{
    return QObject::connect(control, event, receiver, [receiver, handler](Args... args) {
        RunHandler([&] { (receiver->*handler)(args...); });
    });
}

} // namespace corvantis::runtime
