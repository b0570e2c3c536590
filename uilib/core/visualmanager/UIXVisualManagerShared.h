// What the base look's drawing files share: the menu glyph numbers they draw, the high-contrast test and the
// small drawing steps that recur across them.
#pragma once
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"

namespace uixvm {

// Menu glyph numbers (CUIXMenuGlyphs).
enum MenuGlyph
{
    glyphDownArrow = 0,
    glyphRightArrow = 1,
    glyphCheckMark = 2,
    glyphClose = 5,
    glyphUpArrow = 7,
    glyphLeftArrow = 9,
    glyphRightTriangle = 14,
    glyphPin = 15,
    glyphPinned = 16
};

inline BOOL IsHighContrast()
{
    return g_uixGlobalData.isHighContrastBlack || g_uixGlobalData.isHighContrastWhite;
}

// Whether DPI scaling changes the library's natural sizes.
inline BOOL IsDpiScaled()
{
    return g_uixGlobalData.dpiScalingOn && g_uixGlobalData.dpiScale != 1.0;
}

// A one-pixel frame: top-left and bottom-right colours through GDI, or one colour through the draw manager
// (which keeps alpha intact) while drawing on glass.
inline void DrawFrame(CDC* pDC, const CRect& rect, COLORREF clrTopLeft, COLORREF clrBottomRight, BOOL bOnGlass,
                      COLORREF clrOnGlass)
{
    if (bOnGlass) {
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rect, (COLORREF)-1, clrOnGlass);
    } else {
        pDC->Draw3dRect(rect, clrTopLeft, clrBottomRight);
    }
}

// A filled rectangle with a one-colour frame, through the draw manager on glass, else through GDI.
inline void FillAndFrame(CDC* pDC, const CRect& rect, CBrush& brushFill, COLORREF clrFill, COLORREF clrFrame,
                         BOOL bOnGlass)
{
    if (bOnGlass) {
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rect, clrFill, clrFrame);
    } else {
        pDC->FillRect(rect, &brushFill);
        pDC->Draw3dRect(rect, clrFrame, clrFrame);
    }
}

} // namespace uixvm
