/*
 * Starts the program in a fixed order: the runtime first, then the start-up window.
 */
#include "startup.h"

#include "application.h"
#include "form1.h"

namespace corvantis {

std::unique_ptr<runtime::FormInstance> ShowStartUpForm()
{
    auto form1 = std::make_unique<runtime::FormInstance>(runtime::MakeForm<Form1>);
    // The caller owns the returned instance and keeps the window alive through it.
    form1->Show();
    return form1;
}

std::unique_ptr<runtime::FormInstance> StartProgram(QApplication &app)
{
    runtime::InitRuntime(app);
    return ShowStartUpForm();
}

} // namespace corvantis
