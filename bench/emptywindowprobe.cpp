// The floor: an empty QWidget of the main window's size, built with the same flags.
#include "firstpaintprobe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(987, 599);
    window.show();
    FirstPaintProbe probe(&window);
    return app.exec();
}
