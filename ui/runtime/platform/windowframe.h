#pragma once
// The frame a form asks of the window system, which differs by platform
// (windowframe_win.cpp on Windows, windowframe_generic.cpp elsewhere; CMake picks one).
//
// Every form gets a title bar with the system menu and the close box, no minimise or
// maximise box, and a frame that the user cannot drag to another size (Form also fixes its
// size). A form without a taskbar button is kept off the taskbar in the platform's own way,
// never by being owned by another form: any form can still come in front of it, and it
// keeps the process alive like every other form.

#include "form.h"
#include "framemargins.h"

#include <QMargins>

namespace corvantis::runtime {

// The window flags of a top-level form with this border and taskbar button.
Qt::WindowFlags FrameFlags(BorderStyle border, bool showInTaskbar);

// Completes the frame of form, whose flags came from FrameFlags, before it is first shown.
void PrepareFrame(QWidget *form, bool showInTaskbar);

// The frame around the client area of the top-level window form, as the window system draws
// it; null while it is not known (X11 window managers tell it only once they map a window).
QMargins FrameMargins(const QWidget *form);

// Moves form, whose native window exists, so that its frame's top-left corner is at point;
// before the frame is known, so that its client area's top-left corner is there.
void MoveFrameTo(QWidget *form, QPoint point);

} // namespace corvantis::runtime
