// What the looks' tasks-pane drawing shares: where the tool box's expand box and a group's expand button sit, the
// expand button itself and the pane's scroll buttons.
#pragma once
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXVisualManagerShared.h"

#include <algorithm>

namespace uixtheme {

// The tool box's expand box in a caption band: 9 pixels (scaled with the display), 6 pixels in from the band's
// left edge, centred on it vertically. The caption text starts 6 pixels after it.
const int kToolBoxBoxInset = 6;
inline CRect ToolBoxExpandBoxRect(const CRect& rectBand)
{
    const int kBoxSize = 9;
    const int nSize = uixvm::IsDpiScaled() ? (int)(kBoxSize * g_uixGlobalData.dpiScale + 0.5) : kBoxSize;
    const int yMiddle = rectBand.CenterPoint().y;
    return CRect(rectBand.left + kToolBoxBoxInset, yMiddle - nSize / 2, rectBand.left + kToolBoxBoxInset + nSize,
                 yMiddle + nSize - nSize / 2);
}

// A group's expand button: a glyph-sized square centred in the caption's right-hand square, or an empty rectangle
// when it does not fit the caption.
inline CRect TasksGroupExpandButtonRect(const CRect& rectCaption)
{
    const CSize sizeGlyph = CUIXMenuGlyphs::GetGlyphSize();
    const int nHalf = (rectCaption.Height() + 1) / 2;
    const CRect rectButton(
        CPoint(std::max((int)rectCaption.left, (int)rectCaption.right - nHalf - (int)(sizeGlyph.cx + 1) / 2),
               std::max((int)rectCaption.top, (int)rectCaption.bottom - nHalf - (int)(sizeGlyph.cy + 1) / 2)),
        sizeGlyph);
    CRect rectInside;
    if (!rectInside.IntersectRect(rectCaption, rectButton) || rectInside != rectButton)
        return CRect();
    return rectButton;
}

// The expand button: raised while hot, an arrow down for a collapsed group and up for an open one.
inline void DrawTasksGroupExpandButton(CDC* pDC, const CRect& rectButton, BOOL bCollapsed, BOOL bHot)
{
    if (bHot) {
        CBrush* pOldBrush = pDC->SelectObject(&g_uixGlobalData.brushBarFace);
        const COLORREF clrOldBk = pDC->GetBkColor();
        pDC->Draw3dRect(rectButton, g_uixGlobalData.colorWindow, g_uixGlobalData.colorBarShadow);
        pDC->SetBkColor(clrOldBk);
        pDC->SelectObject(pOldBrush);
    }
    CUIXMenuGlyphs::DrawAt(pDC, bCollapsed ? uixvm::glyphDownArrow : uixvm::glyphUpArrow, rectButton.TopLeft(),
                           UIX_GLYPH_BLACK);
}

// A scroll button of the pane: its rectangle and the strip of nTopExtension above it filled with the brush, the
// button filled (clrFill, -1: not) and framed (clrFrame, -1: not), the glyph centred in the colour kind.
inline void DrawTasksScrollButton(CDC* pDC, const CRect& rect, int nTopExtension, int nGlyph, CBrush* pBack,
                                  COLORREF clrFill, COLORREF clrFrame, int nGlyphKind)
{
    CRect rectBack = rect;
    rectBack.top -= nTopExtension;
    pDC->FillRect(rectBack, pBack);
    if (clrFill != (COLORREF)-1)
        uixvm::FillSolid(pDC, rect, clrFill);
    if (clrFrame != (COLORREF)-1)
        pDC->Draw3dRect(rect, clrFrame, clrFrame);
    CUIXMenuGlyphs::DrawCentered(pDC, nGlyph, rect, nGlyphKind);
}

} // namespace uixtheme
