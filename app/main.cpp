// Corvantis: starts the forms runtime and shows the start-up window Form1.
#include "application.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const auto form1 = corvantis::StartProgram(app);
    return corvantis::runtime::ExecApplication();
}
