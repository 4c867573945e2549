// A stand-in for UIAutomationCore.dll, for the test that checks what the program raises
// through UI Automation (Wine has no UI Automation notifications, and no client to hear
// them). It always has a client listening, makes a host provider for any window, and keeps
// the last notification raised, which StandInLastNotification hands to the test. It also
// has the functions with which Qt's own UI Automation bridge raises its events, and keeps
// the element of the last event of each kind (StandInLastEvent): the test then reads that
// element as a screen reader would.
#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

#include <map>
#include <set>
#include <string>

namespace {

class HostProvider;
// The host providers alive: Qt's bridge raises notifications on elements of its own too.
std::set<const HostProvider *> hosts;

class HostProvider : public IRawElementProviderSimple
{
public:
    explicit HostProvider(HWND window) : window_(window) { hosts.insert(this); }
    ~HostProvider() { hosts.erase(this); }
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

// The element of the last automation event of each kind, held, and how many were raised.
struct Event
{
    IRawElementProviderSimple *element = nullptr;
    int count = 0;
};
std::map<EVENTID, Event> events;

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
    const auto *host = static_cast<const HostProvider *>(provider);
    last.window = hosts.count(host) ? host->window() : nullptr;
    last.kind = kind;
    last.processing = processing;
    last.text.assign(text, SysStringLen(text));
    last.activity.assign(activity, SysStringLen(activity));
    ++last.count;
    return S_OK;
}

__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple *)
{
    return 0;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple *, PROPERTYID, VARIANT,
                                           VARIANT)
{
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationEvent(IRawElementProviderSimple *element, EVENTID id)
{
    Event &event = events[id];
    if (element)
        element->AddRef();
    if (event.element)
        event.element->Release();
    event.element = element;
    ++event.count;
    return S_OK;
}

// The element of the last automation event of kind id (null before the first; held until
// the next one), and through the pointer the number raised so far.
__declspec(dllexport) IRawElementProviderSimple *StandInLastEvent(EVENTID id, int *count)
{
    const Event &event = events[id];
    *count = event.count;
    return event.element;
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
