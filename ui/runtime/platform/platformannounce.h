#pragma once
// The platform's own route for the messages of announcement.h: a UI Automation notification
// on Windows (announcement_win.cpp), none elsewhere (announcement_generic.cpp, where the
// Announcement's AT-SPI notification is the whole route). CMake picks one.

class QString;
class QWidget;

namespace corvantis::runtime {

// Raises text on window (a shown top-level widget) through the platform's route, if it has
// one and an assistive tool listens; otherwise does nothing.
void PlatformAnnounce(QWidget *window, const QString &text);

} // namespace corvantis::runtime
