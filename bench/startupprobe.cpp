// Starts exactly as the program does and reports the first paint of Form1.
#include "application.h"
#include "firstpaintprobe.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const auto form1 = corvantis::StartProgram(app);
    FirstPaintProbe probe(form1->form());
    return corvantis::runtime::ExecApplication();
}
