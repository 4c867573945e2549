#pragma once
// Messages for assistive tools that are not tied to the focus: what a gesture on a window
// just did ("已选择：…"), said without moving the user's place and without changing a pixel.
//
// Every window that announces gets one child that draws nothing and takes no input, the
// Announcement, which assistive tools see as a notification (QAccessible::Notification)
// named with the last message; each message shows it anew, and screen readers on AT-SPI
// speak a notification when it shows. On Windows the message is also raised as a UI
// Automation notification on the window (announcement_win.cpp; announcement_generic.cpp
// elsewhere; CMake picks one), which is what Windows screen readers speak.

#include <QString>
#include <QWidget>

namespace corvantis::runtime {

class Announcement : public QWidget
{
    Q_OBJECT

public:
    // The window's Announcement, made on first use.
    static Announcement *Of(QWidget *window);

    // The last message announced on this window; empty before the first.
    QString message() const { return accessibleName(); }

private:
    explicit Announcement(QWidget *window);
};

// Tells assistive tools text on behalf of window (a top-level widget). Does nothing for an
// empty text or a hidden window.
void Announce(QWidget *window, const QString &text);

// The platform's own route for text on window; false when it has none or it failed.
bool PlatformAnnounce(QWidget *window, const QString &text);

} // namespace corvantis::runtime
