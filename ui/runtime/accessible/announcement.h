#pragma once
// Messages for assistive tools that are not tied to the focus: what a gesture on a window
// just did ("已选择：…"), said without moving the user's place and without changing a pixel.
//
// Every window that announces gets one child that draws nothing and takes no input, the
// Announcement, which assistive tools see as a notification (QAccessible::Notification)
// named with the last message; each message shows it anew, and screen readers on AT-SPI
// speak a notification when it shows. On Windows the message is also raised as a UI
// Automation notification on the window (platformannounce.h), which is what Windows screen
// readers speak. Qt 6.8's QAccessibleAnnouncementEvent can replace both routes once the
// stack moves to it.

#include <QString>
#include <QWidget>

namespace corvantis::runtime {

class Announcement : public QWidget
{
    Q_OBJECT

public:
    // The window's Announcement, made on first use.
    static Announcement *Of(QWidget *window);

private:
    explicit Announcement(QWidget *window);
};

// Tells assistive tools text on behalf of window (a top-level widget). Does nothing for an
// empty text or a hidden window.
void Announce(QWidget *window, const QString &text);

// How announcements name a control: "<accessible name>（<accessible description>）", or the
// name alone when it has no description.
QString LabelOf(const QWidget *control);

} // namespace corvantis::runtime
