#pragma once
// Module1: the shell function that the About window's links call, and nothing else.

#include <QWindow>

namespace corvantis {

// The show command SW_SHOW (5): show the opened program at its current size and position.
inline constexpr int kSwShow = 5;

// Asks the desktop to open lpFile (a web or mailto address) with its default program on
// behalf of the window hwnd, without waiting for that program. The strings are narrow,
// in the local 8-bit encoding (QString::toLocal8Bit); lpOperation is "open" (or null or
// empty for the default verb, which is open); lpParameters, lpDirectory and nShowCmd are
// accepted for the call's shape and not needed here.
// Returns a value greater than 32 when the desktop took the request, otherwise an error
// code: 2 for no file, 31 for no program that opens it (or an operation other than open).
int ShellExecuteA(WId hwnd, const char *lpOperation, const char *lpFile, const char *lpParameters,
                  const char *lpDirectory, int nShowCmd);

} // namespace corvantis
