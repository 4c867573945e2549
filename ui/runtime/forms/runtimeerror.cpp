/*
 * Keeps one process-wide exit code, set by the first reported runtime error. RunHandler checks it
 * before every handler, so once it is set no handler runs. ReportRuntimeError shows the text and
 * quits a running loop.
 */
#include "runtimeerror.h"

#include "messagebox.h"

#include <QCoreApplication>
#include <QThread>

namespace corvantis::runtime {

namespace {

// 0 means the program runs normally.
int pendingExitCode = 0;

struct ErrorName
{
    int code;
    const char *text;
};

constexpr ErrorName kErrorNames[] = {
    {6, "溢出"},
    {9, "下标越界"},
    {481, "无效图片"},
};

} // namespace

QString RuntimeErrorText(const RuntimeError &error)
{
    QString name = QStringLiteral("应用程序定义的错误或对象定义的错误");
    // Without a match, the generic text set above stays.
    for (const ErrorName &e : kErrorNames) {
        if (e.code == error.code())
            name = QString::fromUtf8(e.text);
    }
    // Only picture errors append what(), which holds the failing path.
    if (error.code() == 481)
        name += QStringLiteral(": ") + QString::fromUtf8(error.what());
    return QStringLiteral("运行时错误 '%1':\n\n%2").arg(error.code()).arg(name);
}

void ReportRuntimeError(const RuntimeError &error)
{
    // Marked first, so that handlers raised while the report is open do not run.
    pendingExitCode = error.code() != 0 ? error.code() : 1;
    MessageBox::Show(RuntimeErrorText(error));
    // With no loop running, the code waits for ExecApplication.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(pendingExitCode);
}

bool RunHandler(const std::function<void()> &handler)
{
    if (pendingExitCode != 0)
        return false;
    try {
        handler();
        return true;
    } catch (const RuntimeError &error) {
        // Only RuntimeError is caught; any other exception propagates.
        ReportRuntimeError(error);
    }
    return false;
}

int PendingExitCode()
{
    return pendingExitCode;
}

void ClearPendingExitForTests()
{
    pendingExitCode = 0;
}

} // namespace corvantis::runtime
