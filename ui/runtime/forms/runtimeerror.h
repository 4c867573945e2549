#pragma once
// Runtime errors of the forms layer. Every event handler runs inside RunHandler, so no
// C++ exception ever crosses a Qt frame: a corvantis::RuntimeError (index out of bounds,
// overflow, a picture that cannot be loaded) is reported in the message box with the
// application title as caption, and the program then ends with the error number as its
// exit code.

#include "checked.h"

#include <QString>

#include <functional>
#include <string>

namespace corvantis::runtime {

// A picture of a stored layout that cannot be decoded (error 481); what() names it.
class PictureLoadError : public RuntimeError
{
public:
    explicit PictureLoadError(const std::string &path) : RuntimeError(481, path.c_str()) {}
};

// Runs one event handler. Returns true when it ran to its end; false when it raised a
// RuntimeError (already reported, program ending) or when the program is already ending
// after an earlier error, in which case the handler does not run at all.
bool RunHandler(const std::function<void()> &handler);

// The report text for an error, e.g. "运行时错误 '9':\n\n下标越界".
QString RuntimeErrorText(const RuntimeError &error);

// Shows the report and ends the program with error.code(): QCoreApplication::exit when an
// event loop runs, otherwise the code is kept for ExecApplication (see application.h).
void ReportRuntimeError(const RuntimeError &error);

// 0 while the program runs normally; the exit code once a runtime error has ended it.
int PendingExitCode();
// Test seam: forget an ended program so that the next test case can raise events again.
void ClearPendingExitForTests();

} // namespace corvantis::runtime
