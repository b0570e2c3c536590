// GDI objects and the system's fonts, for tests of shared fonts:
//   GdiObjectsInUse     - the GDI objects this process holds: the count the system keeps (GetGuiResources), or
//                         one made by looking at each handle slot
//   ScopedMenuFontChange - the system's menu font four pixels taller while the object lives (for this session only)
#pragma once
#include <windows.h>

// Wine answers GetGuiResources with 0 (not implemented). There a GDI handle's low 16 bits are its slot in the
// process's handle table and a handle whose high bits are zero stands for whatever object is in the slot now, so
// the live objects are counted by asking each slot's type.
inline DWORD GdiObjectsInUse()
{
    const DWORD dwCount = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    if (dwCount != 0)
        return dwCount;
    DWORD dwLive = 0;
    for (UINT_PTR nSlot = 0; nSlot <= 0xFFFF; nSlot++)
        dwLive += ::GetObjectType((HGDIOBJ)nSlot) != 0;
    return dwLive;
}

// A real change of the system's fonts, as the user makes it in the display settings: the menu font (which the
// library's fonts are made from) grows by four pixels, without writing the user's settings, and is put back at
// the end. The library's regular height stays 11 for every menu height up to 12 pixels, so a pixel or two could
// change nothing. The change is not broadcast: the test sends WM_SETTINGCHANGE where it wants it.
class ScopedMenuFontChange
{
public:
    ScopedMenuFontChange()
    {
        saved.cbSize = sizeof(saved);
        ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(saved), &saved, 0);
        NONCLIENTMETRICS changed = saved;
        changed.lfMenuFont.lfHeight += changed.lfMenuFont.lfHeight < 0 ? -4 : 4;
        applied = ::SystemParametersInfo(SPI_SETNONCLIENTMETRICS, sizeof(changed), &changed, 0) != FALSE;
    }
    ~ScopedMenuFontChange() { Restore(); }
    ScopedMenuFontChange(const ScopedMenuFontChange&) = delete;
    ScopedMenuFontChange& operator=(const ScopedMenuFontChange&) = delete;

    bool Applied() const { return applied; }
    void Restore()
    {
        if (applied)
            ::SystemParametersInfo(SPI_SETNONCLIENTMETRICS, sizeof(saved), &saved, 0);
        applied = false;
    }

private:
    NONCLIENTMETRICS saved = {};
    bool applied = false;
};
