// The floors: an empty QWidget of the main window's size, built with the same flags; with
// --text it also shows one line of Chinese in the default UI face, so that the cost of
// loading a CJK face can be told apart from the rest of the start-up.
#include "firstpaintprobe.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(987, 599);
    if (app.arguments().contains(QStringLiteral("--text"))) {
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPointSizeF(9);
        app.setFont(font);
        auto *label = new QLabel(QStringLiteral("计算职业倾向分值"), &window);
        label->move(830, 424);
    }
    window.show();
    FirstPaintProbe probe(&window);
    return app.exec();
}
