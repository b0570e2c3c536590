// UIXVisualManagerTasksPane.cpp - the base look of tasks panes and tool boxes that reads no pane (background,
// separators, group borders, scroll buttons, borders, focus), of property-sheet backgrounds and of the plus/minus
// box of expandable groups. Group captions, icons and tasks live in uilib/frames/UIXVisualManagerFrames.cpp.
#include "UIXVisualManager.h"

#include "UIXMenuGlyphs.h"
#include "UIXScopedFont.h"
#include "UIXVisualManagerShared.h"

#include <afxcmn.h>
#include <algorithm>

void CUIXVisualManager::OnFillTasksPaneBackground(CDC* pDC, CRect rectWorkArea)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rectWorkArea, &g_uixGlobalData.brushWindow);
}

void CUIXVisualManager::OnDrawTasksSeparator(CDC* /*pDC*/, CUIXTasksPaneGroup* /*pGroup*/, CRect /*rect*/,
                                             int /*nOffset*/, BOOL /*bIsHighlighted*/, BOOL /*bIsSelected*/)
{
}

void CUIXVisualManager::OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle)
{
    ASSERT_VALID(pDC);
    CPen* pOldPen = pDC->SelectObject(bSpecial ? &g_uixGlobalData.penHighlight : &g_uixGlobalData.penBarFace);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    pDC->LineTo(rect.right - 1, rect.top);
    // A group without a caption closes its frame along the top.
    if (bNoTitle)
        pDC->LineTo(rect.left, rect.top);
    else
        pDC->LineTo(rect.right - 1, rect.top - 1);
    pDC->SelectObject(pOldPen);
}

void CUIXVisualManager::OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nTopExtension, int nGlyph,
                                                    BOOL bIsHighlighted)
{
    ASSERT_VALID(pDC);
    const CRect rect(pRect);
    CRect rectFill = rect;
    rectFill.top -= nTopExtension;
    pDC->FillRect(rectFill, &g_uixGlobalData.brushBarFace);
    if (bIsHighlighted) {
        CUIXDrawManager dm(*pDC);
        dm.TintRect(rect);
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarDarkShadow);
    }
    CUIXMenuGlyphs::DrawCentered(pDC, nGlyph, rect, UIX_GLYPH_BLACK);
}

void CUIXVisualManager::OnDrawTasksPaneBorder(CDC* pDC, const RECT* pRect)
{
    ASSERT_VALID(pDC);
    pDC->Draw3dRect(pRect, g_uixGlobalData.colorBarFace, g_uixGlobalData.colorBarFace);
}

void CUIXVisualManager::OnDrawTasksFocusRect(CDC* pDC, const RECT* pRect)
{
    ASSERT_VALID(pDC);
    pDC->DrawFocusRect(pRect);
}

void CUIXVisualManager::OnFillPropertySheetBackground(CDC* pDC, CUIXPropertySheet* /*pSheet*/, CRect rect,
                                                      int /*nArea*/)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
}

void CUIXVisualManager::OnDrawExpandCollapseBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox)
{
    ASSERT_VALID(pDC);
    pDC->Draw3dRect(rect, colorBox, colorBox);
    rect.DeflateRect(2, 2);
    CPen pen(PS_SOLID, 1, g_uixGlobalData.colorBarText);
    CPen* pOldPen = pDC->SelectObject(&pen);
    const int y = (rect.top + rect.bottom) / 2;
    pDC->MoveTo(rect.left, y);
    pDC->LineTo(rect.right, y);
    if (!bIsOpened) {
        const int x = (rect.left + rect.right) / 2;
        pDC->MoveTo(x, rect.top);
        pDC->LineTo(x, rect.bottom);
    }
    pDC->SelectObject(pOldPen);
}
