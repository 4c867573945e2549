// Starts exactly as the program does and reports the first paint of Form1.
#include "application.h"
#include "firstpaintprobe.h"
#include "form1.h"
#include "forminstance.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    corvantis::runtime::InitRuntime(app);
    corvantis::runtime::FormInstance form1(corvantis::runtime::MakeForm<corvantis::Form1>);
    form1.Show();
    FirstPaintProbe probe(form1.form());
    return corvantis::runtime::ExecApplication();
}
