#pragma once
// main() for the window tests: the forms runtime is started as the program starts it.
// A message box that no test expects is logged and closed instead of blocking the run,
// and a failure at start-up (e.g. a missing icon) fails the test at once.

#include "application.h"
#include "messagebox.h"
#include "runtimeerror.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

inline void AnswerUnexpectedBoxes()
{
    corvantis::runtime::MessageBox::SetAnswererForTests([](QMessageBox *box) {
        qWarning("unexpected message box: %s", qPrintable(box->text()));
        box->accept();
    });
}

#define CORVANTIS_WINDOW_TEST_MAIN(TestClass)                                                      \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        AnswerUnexpectedBoxes();                                                                   \
        corvantis::runtime::InitRuntime(app);                                                      \
        if (corvantis::runtime::PendingExitCode() != 0) {                                          \
            qCritical("the runtime failed to start");                                              \
            return 1;                                                                              \
        }                                                                                          \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
