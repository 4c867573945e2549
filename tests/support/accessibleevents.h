#pragma once
// Records the accessibility events that reach the platform's bridge, the way a screen
// reader would hear of them. The offscreen platform has no bridge that turns accessibility
// on, so the recorder does while it exists. One recorder at a time.

#include <QStringList>

class AccessibleEventRecorder
{
public:
    AccessibleEventRecorder();
    ~AccessibleEventRecorder();
    AccessibleEventRecorder(const AccessibleEventRecorder &) = delete;
    AccessibleEventRecorder &operator=(const AccessibleEventRecorder &) = delete;

    // One entry per event on a named object, "<objectName>:<what>", where what is
    // "name" or "description" (that text changed), "selected" or "unselected" (the
    // selected state changed to that), "selection+" or "selection-" (added to or removed
    // from the selection), or "focus" (it took the focus). Other events are left out.
    QStringList events;
    // The text of every notification shown, in order: what a screen reader speaks of the
    // announcements of any window.
    QStringList announcements;
};
