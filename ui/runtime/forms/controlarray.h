#pragma once
// A control array: members of one control kind addressed by a 16-bit index from 0, whose
// handlers receive the member's index as their first argument.

#include "checked.h"
#include "runtimeerror.h"

#include <QObject>
#include <QPointer>
#include <QVector>

namespace corvantis::runtime {

template <typename Control> class ControlArray
{
public:
    // The new member gets the next index; its "Index" property is set to it.
    void append(Control *member)
    {
        member->setProperty("Index", int(members_.size()));
        members_.append(member);
    }

    Int16 count() const { return Int16(members_.size()); }

    // The member at index; throws IndexOutOfBounds outside 0 .. count() - 1 or when the
    // member no longer exists.
    Control *operator()(Int16 index) const
    {
        if (index < 0 || index >= count() || !members_[index])
            throw IndexOutOfBounds();
        return members_[index];
    }

    // Binds handler(index, signal arguments...) to the event of every member so far.
    template <typename Receiver, typename... Args>
    void connectEvent(void (Control::*event)(Args...), Receiver *receiver,
                      void (Receiver::*handler)(Int16, Args...))
    {
        for (Int16 i = 0; i < count(); ++i) {
            QObject::connect(members_[i], event, receiver, [receiver, handler, i](Args... args) {
                RunHandler([&] { (receiver->*handler)(i, args...); });
            });
        }
    }

private:
    QVector<QPointer<Control>> members_;
};

} // namespace corvantis::runtime
