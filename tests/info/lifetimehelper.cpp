// A child process for tst_processlifetime: the program as it starts (Form1 shown by the
// runtime), driven by commands on standard input, one per line:
//   click <button>   clicks a button of Form1              answers "ok"
//   close <window>   closes that window as the user would  answers "ok"
//   list             answers the names of the open windows, sorted, comma-separated
// Every answer is one line on standard output. The process ends as the program does.
#include "application.h"
#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

QWidget *OpenWindow(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name)
            return w;
    return nullptr;
}

void Answer(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Run(const QByteArray &command)
{
    const QString line = QString::fromUtf8(command);
    const QString word = line.section(QLatin1Char(' '), 0, 0);
    const QString arg = line.section(QLatin1Char(' '), 1);
    if (word == QLatin1String("click")) {
        QWidget *main = OpenWindow(QStringLiteral("Form1"));
        auto *button = main ? main->findChild<QAbstractButton *>(arg) : nullptr;
        if (!button)
            return Answer("no such button");
        button->click();
        Answer("ok");
    } else if (word == QLatin1String("close")) {
        QWidget *w = OpenWindow(arg);
        if (!w)
            return Answer("no such window");
        Answer("ok"); // before the close, which may end the process
        w->close();
    } else if (word == QLatin1String("list")) {
        QStringList names;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                names << w->objectName();
        names.sort();
        Answer(names.join(QLatin1Char(',')).toUtf8());
    } else {
        Answer("unknown command");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const auto form1 = corvantis::StartProgram(app);

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) { // the test has gone: do not outlive it
            input.setEnabled(false);
            std::_Exit(3);
        }
        pending.append(buffer, n);
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            Run(line);
        }
    });
    return corvantis::runtime::ExecApplication();
}
