#pragma once
// The program's start-up, shared by the executable, the benchmark's probe and the tests,
// so that each of them starts exactly as the program does.

#include "forminstance.h"

#include <memory>

class QApplication;

namespace corvantis {

// Creates the start-up window Form1 from its layout, runs its load handler and shows it
// centred on the screen with the focus on CmdCount. The instance holds the window.
std::unique_ptr<runtime::FormInstance> ShowStartUpForm();

// The whole start: the forms runtime on app (runtime::InitRuntime), then ShowStartUpForm.
// Afterwards runtime::ExecApplication runs the program.
std::unique_ptr<runtime::FormInstance> StartProgram(QApplication &app);

} // namespace corvantis
