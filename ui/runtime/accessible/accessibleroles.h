#pragma once
// Roles that assistive tools announce for the runtime's own controls.

namespace corvantis::runtime {

// Image controls are announced as items of a list when they stand in an image group, which
// is announced as the list, and as pictures otherwise, with the name and description their
// window gives them and, in automatic drag mode, the press action (imageboxaccessible.h);
// the forms are announced as windows, and a window's Announcement as a notification
// (announcement.h). Call once after constructing QApplication.
void InstallAccessibleRoles();

} // namespace corvantis::runtime
