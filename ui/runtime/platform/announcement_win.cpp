// Windows: the message is raised as a UI Automation notification (Windows 10 1709 and
// later) on the host provider of the window, which Narrator and NVDA speak whatever has
// the focus. UIAutomationCore.dll is looked up in the system folder only, and an older
// Windows without the function (or Wine, which lacks it) simply has no such route.
#include "platformannounce.h"

#include <QString>
#include <QWidget>

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

namespace corvantis::runtime {

namespace {

// From UIAutomationCoreApi.h of the Windows 10 SDK, which mingw-w64 lacks.
enum NotificationKind { NotificationKind_ActionCompleted = 2 };
enum NotificationProcessing { NotificationProcessing_MostRecent = 3 };
using RaiseNotificationEvent = HRESULT(WINAPI *)(IRawElementProviderSimple *, int, int, BSTR, BSTR);
using HostProviderFromHwnd = HRESULT(WINAPI *)(HWND, IRawElementProviderSimple **);
using ClientsAreListening = BOOL(WINAPI *)();

struct UiaCore
{
    RaiseNotificationEvent raise = nullptr;
    HostProviderFromHwnd hostProvider = nullptr;
    ClientsAreListening listening = nullptr;
};

template <typename Function> Function Resolve(HMODULE module, const char *name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(module, name)));
}

const UiaCore &Core()
{
    static const UiaCore core = [] {
        UiaCore c;
        HMODULE module =
            LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!module)
            return c;
        c.raise = Resolve<RaiseNotificationEvent>(module, "UiaRaiseNotificationEvent");
        c.hostProvider = Resolve<HostProviderFromHwnd>(module, "UiaHostProviderFromHwnd");
        c.listening = Resolve<ClientsAreListening>(module, "UiaClientsAreListening");
        return c;
    }();
    return core;
}

} // namespace

void PlatformAnnounce(QWidget *window, const QString &text)
{
    const UiaCore &core = Core();
    if (!core.raise || !core.hostProvider || !core.listening || !core.listening())
        return;
    IRawElementProviderSimple *provider = nullptr;
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    if (FAILED(core.hostProvider(hwnd, &provider)) || !provider)
        return;
    BSTR message =
        SysAllocStringLen(reinterpret_cast<const OLECHAR *>(text.utf16()), UINT(text.size()));
    BSTR activity = SysAllocString(L"corvantis.card");
    core.raise(provider, NotificationKind_ActionCompleted, NotificationProcessing_MostRecent,
               message, activity);
    SysFreeString(activity);
    SysFreeString(message);
    provider->Release();
}

} // namespace corvantis::runtime
