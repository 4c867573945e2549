// A stand-in for UIAutomationCore.dll, for the test that checks what the program raises
// through UI Automation (Wine has no UI Automation notifications, and no client to hear
// them). It always has a client listening, makes a host provider for any window, and keeps
// the last notification raised, which StandInLastNotification hands to the test.
#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

#include <string>

namespace {

class HostProvider : public IRawElementProviderSimple
{
public:
    explicit HostProvider(HWND window) : window_(window) {}
    HWND window() const { return window_; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (iid != __uuidof(IUnknown) && iid != __uuidof(IRawElementProviderSimple)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions *options) override
    {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown **provider) override
    {
        *provider = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT *value) override
    {
        value->vt = VT_EMPTY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple **host) override
    {
        *host = nullptr;
        return S_OK;
    }

private:
    HWND window_;
    ULONG references_ = 1;
};

struct Notification
{
    std::wstring text;
    std::wstring activity;
    HWND window = nullptr;
    int kind = -1;
    int processing = -1;
    int count = 0;
};

Notification last;
BOOL listening = TRUE;

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return listening;
}

__declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple **provider)
{
    *provider = new HostProvider(window);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple *provider, int kind, int processing,
                              BSTR text, BSTR activity)
{
    last.window = static_cast<HostProvider *>(provider)->window();
    last.kind = kind;
    last.processing = processing;
    last.text.assign(text, SysStringLen(text));
    last.activity.assign(activity, SysStringLen(activity));
    ++last.count;
    return S_OK;
}

// The last notification: its text (null before the first), and through the pointers its
// window, kind, processing and the number raised so far.
__declspec(dllexport) const wchar_t *StandInLastNotification(HWND *window, int *kind,
                                                             int *processing, int *count)
{
    *window = last.window;
    *kind = last.kind;
    *processing = last.processing;
    *count = last.count;
    return last.count ? last.text.c_str() : nullptr;
}

__declspec(dllexport) void StandInSetListening(BOOL on)
{
    listening = on;
}

} // extern "C"
