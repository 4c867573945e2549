// Module1's ShellExecuteA on Windows: the real shell32 function, called with exactly the
// arguments the About window passes, as the original declaration did.
#include "module1.h"

#include <windows.h>

// after windows.h, whose types it uses
#include <shellapi.h>

namespace corvantis {

int ShellExecuteA(WId hwnd, const char *lpOperation, const char *lpFile, const char *lpParameters,
                  const char *lpDirectory, int nShowCmd)
{
    // The shell answers with an HINSTANCE for compatibility with 16-bit Windows; only its
    // value means anything, and it fits in an int (greater than 32 on success).
    const HINSTANCE result = ::ShellExecuteA(reinterpret_cast<HWND>(hwnd), lpOperation, lpFile,
                                             lpParameters, lpDirectory, nShowCmd);
    return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

} // namespace corvantis
