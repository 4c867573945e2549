#pragma once
// Roles that assistive tools announce for the runtime's own controls.

namespace corvantis::runtime {

// Image controls are announced as pictures (QAccessible::Graphic), with the name and
// description their window gives them and, in automatic drag mode, the press action
// that exchanges them (imageboxaccessible.h); the forms are announced as windows, and a
// window's Announcement as a notification (announcement.h). Call
// once after constructing QApplication.
void InstallAccessibleRoles();

} // namespace corvantis::runtime
