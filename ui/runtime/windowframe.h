#pragma once
// The frame a form asks of the window system; the one place where the platforms differ
// (windowframe_win.cpp on Windows, windowframe_generic.cpp elsewhere; CMake picks one).
//
// Every form gets a title bar with the system menu and the close box, no minimise or
// maximise box, and a frame that the user cannot drag to another size (Form also fixes its
// size). A form without a taskbar button is kept off the taskbar in the platform's own way,
// never by being owned by another form: any form can still come in front of it, and it
// keeps the process alive like every other form.

#include "form.h"

namespace corvantis::runtime {

// The window flags of a top-level form with this border and taskbar button.
Qt::WindowFlags FrameFlags(BorderStyle border, bool showInTaskbar);

// Completes the frame of form, whose flags came from FrameFlags, before it is first shown.
void PrepareFrame(QWidget *form, bool showInTaskbar);

} // namespace corvantis::runtime
