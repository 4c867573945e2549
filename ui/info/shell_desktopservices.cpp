// Module1's ShellExecuteA where there is no shell32: the request goes to the desktop's URL
// opener through QDesktopServices, with the answers shell32 would give.
#include "module1.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <cstring>

namespace corvantis {

namespace {
constexpr int kStarted = 42;            // any value above 32 means success
constexpr int kErrorFileNotFound = 2;   // ERROR_FILE_NOT_FOUND
constexpr int kErrorNoAssociation = 31; // SE_ERR_NOASSOC
} // namespace

int ShellExecuteA(WId, const char *lpOperation, const char *lpFile, const char *, const char *, int)
{
    if (lpOperation && *lpOperation && std::strcmp(lpOperation, "open") != 0)
        return kErrorNoAssociation;
    if (!lpFile || !*lpFile)
        return kErrorFileNotFound;
    const QUrl target(QString::fromLocal8Bit(lpFile), QUrl::StrictMode);
    if (!target.isValid() || target.scheme().isEmpty())
        return kErrorFileNotFound;
    // openUrl hands the address to the desktop's opener (xdg-open, the Windows shell) and
    // returns without waiting for the program it starts.
    return QDesktopServices::openUrl(target) ? kStarted : kErrorNoAssociation;
}

} // namespace corvantis
