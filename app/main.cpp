// Corvantis: starts the forms runtime and shows the start-up window Form1.
#include "application.h"
#include "form1.h"
#include "forminstance.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    corvantis::runtime::InitRuntime(app);
    corvantis::runtime::FormInstance form1(corvantis::runtime::MakeForm<corvantis::Form1>);
    form1.Show();
    return corvantis::runtime::ExecApplication();
}
