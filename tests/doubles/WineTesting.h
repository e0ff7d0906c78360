#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// Whether the tests run under Wine rather than Windows: Wine lacks Windows' fonts (Verdana among
// them) and places windows by its own rules, so checks of font metrics and placement prove
// nothing there.
inline bool runningUnderWine()
{
#ifdef Q_OS_WIN
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}
