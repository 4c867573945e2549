// A DLL built against the C runtime of Visual C++ 2010 instead of mingw-w64's: the DLL check
// must not take that runtime for part of Windows (check_dlls.cmake).
#include <cstddef>

extern "C" __declspec(dllimport) std::size_t strlen(const char *text);

extern "C" __declspec(dllexport) int ForeignLength(const char *text)
{
    return int(strlen(text));
}

extern "C" int __stdcall DllMainCRTStartup(void *, unsigned long, void *)
{
    return 1;
}
