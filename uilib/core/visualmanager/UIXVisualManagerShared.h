// What the base look's drawing files share: the menu glyph numbers they draw, the high-contrast test and the
// small drawing steps that recur across them.
#pragma once
#include "UIXDrawManager.h"
#include "UIXVisualManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXScopedPen.h"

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
    glyphPinned = 16,
    glyphMinimize = 3,
    glyphRestore = 4,
    glyphMaximize = 6,
    glyphRadioDot = 12,
    glyphLeftTriangle = 17,
    glyphCornerArrow = 35,
    // The ribbon's menu image frames lie past the strip's last glyph (35): they draw nothing.
    glyphMenuImageFrame = 36,
    glyphMenuImageFrameAlt = 37
};

// Button states handed to the face and border operations.
enum ButtonState
{
    stateNormal = 0,
    statePressed = 1,
    stateHighlighted = 2
};

inline BOOL IsHighContrast()
{
    return g_uixGlobalData.isHighContrastBlack || g_uixGlobalData.isHighContrastWhite;
}

// More than 256 colours and no high-contrast scheme: the looks draw their gradients and tints.
inline BOOL IsFullColor()
{
    return g_uixGlobalData.bitsPerPixel > 8 && !IsHighContrast();
}

// The themed slider look needs the theme, more than 256 colours and no high-contrast scheme.
inline BOOL IsThemedSliderLook(const CUIXVisualManager& manager)
{
    return manager.GetThemeHandle(CUIXWinXPThemeManager::themeTrackBar) != NULL && IsFullColor();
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

// An 8 x 8 checkerboard pattern brush (rows alternate 0xAA and 0x55, each row a 16-bit word of the bitmap): the
// halftone of focus frames and the dither of planner fills, in the DC's text and background colours.
inline void CreateCheckerboardBrush(CBrush& brush)
{
    static const WORD kRows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    CBitmap bitmap;
    bitmap.CreateBitmap(8, 8, 1, 1, kRows);
    brush.CreatePatternBrush(&bitmap);
}

// A one-pixel solid line from one point up to (not including) the other, through the draw manager on glass.
inline void DrawSolidLine(CDC* pDC, CPoint ptFrom, CPoint ptTo, COLORREF clr, BOOL bOnGlass = FALSE)
{
    if (bOnGlass) {
        CUIXDrawManager dm(*pDC);
        dm.DrawLine(ptFrom.x, ptFrom.y, ptTo.x, ptTo.y, clr);
        return;
    }
    CUIXScopedPen pen(*pDC, clr);
    pDC->MoveTo(ptFrom);
    pDC->LineTo(ptTo);
}

// A glyph with a white copy behind it, offset by (dx, dy): the look of an embossed glyph.
inline void DrawEmbossedGlyph(CDC* pDC, int nGlyph, CRect rect, int dx, int dy, int nColorKind)
{
    CUIXMenuGlyphs::DrawCentered(pDC, nGlyph, rect + CPoint(dx, dy), UIX_GLYPH_WHITE);
    CUIXMenuGlyphs::DrawCentered(pDC, nGlyph, rect, nColorKind);
}

// A solid fill that leaves the DC's background colour as it was (FillSolidRect sets it).
inline void FillSolid(CDC* pDC, const RECT& rect, COLORREF clr)
{
    COLORREF clrOld = pDC->GetBkColor();
    pDC->FillSolidRect(&rect, clr);
    pDC->SetBkColor(clrOld);
}

// Two nested one-pixel frames: the outer one in the first pair of colours, the inner one in the second.
inline void DrawDoubleFrame(CDC* pDC, CRect rect, COLORREF clrOuterTopLeft, COLORREF clrOuterBottomRight,
                            COLORREF clrInnerTopLeft, COLORREF clrInnerBottomRight)
{
    pDC->Draw3dRect(rect, clrOuterTopLeft, clrOuterBottomRight);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, clrInnerTopLeft, clrInnerBottomRight);
}

inline void DrawRaisedDoubleFrame(CDC* pDC, const CRect& rect)
{
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    DrawDoubleFrame(pDC, rect, d.colorBarLight, d.colorBarDarkShadow, d.colorBarHighlight, d.colorBarShadow);
}

// A raised or sunken one-pixel frame in bar colours, or one bar-coloured frame through the draw manager on glass.
inline void DrawBarButtonFrame(CDC* pDC, const CRect& rect, BOOL bPressed, BOOL bOnGlass)
{
    const COLORREF clrShadow = g_uixGlobalData.colorBarShadow, clrHighlight = g_uixGlobalData.colorBarHighlight;
    DrawFrame(pDC, rect, bPressed ? clrShadow : clrHighlight, bPressed ? clrHighlight : clrShadow, bOnGlass,
              bPressed ? clrShadow : clrHighlight);
}

// Raised (light top-left) and sunken (dark top-left) one-pixel frames in the bar colours.
inline void DrawBarFrame(CDC* pDC, const CRect& rect, BOOL bSunken)
{
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    if (bSunken)
        pDC->Draw3dRect(rect, d.colorBarShadow, d.colorBarHighlight);
    else
        pDC->Draw3dRect(rect, d.colorBarHighlight, d.colorBarShadow);
}

} // namespace uixvm
