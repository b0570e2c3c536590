// UIXVisualManagerGantt.cpp - the base look of Gantt charts (fills, header cells and their text colour) and of
// item bars (a strip of text items between small arrows, with an overflow chevron). The colour record and the
// header text live in uilib/planner/UIXVisualManagerPlanner.cpp.
#include "UIXVisualManager.h"

#include "UIXScopedBrush.h"
#include "UIXScopedFont.h"
#include "UIXVisualManagerShared.h"

#include <commctrl.h>

namespace {

// Item kinds the item-bar operations paint; other kinds are left to their owner.
const UINT kItemKindText = 1;
const UINT kItemKindSelected = 64;
const UINT kItemKindHighlighted = 2048;

BOOL IsPaintedItemKind(UINT nKind)
{
    return nKind == kItemKindText || nKind == kItemKindSelected || nKind == kItemKindHighlighted;
}

// Item bar arrows point down (direction 1) or right (any other direction).
const int kDirectionDown = 1;

// An item-bar item: a frame in high contrast, else a fill.
void FillOrFrameItem(CDC* pDC, const CRect& rect, COLORREF clr)
{
    if (uixvm::IsHighContrast())
        pDC->Draw3dRect(rect, clr, clr);
    else
        uixvm::FillSolid(pDC, rect, clr);
}

} // namespace

void CUIXVisualManager::OnFillGanttRect(CUIXGanttChart* /*pChart*/, CDC* pDC, const RECT* pRect, COLORREF clr)
{
    ASSERT_VALID(pDC);
    uixvm::FillSolid(pDC, *pRect, clr);
}

void CUIXVisualManager::OnFillGanttRectFromPair(CUIXGanttChart* /*pChart*/, CDC* pDC, int /*nRow*/,
                                                const RECT* pRect, const COLORREF* pColorPair, BOOL bFirst)
{
    ASSERT_VALID(pDC);
    uixvm::FillSolid(pDC, *pRect, pColorPair[bFirst ? 0 : 1]);
}

void CUIXVisualManager::OnDrawGanttHeaderCell(CUIXGanttChart* /*pChart*/, CDC* pDC, const RECT* pRect,
                                              int /*nHeader*/)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(pRect, &g_uixGlobalData.brushBarFace);
    pDC->Draw3dRect(pRect, g_uixGlobalData.colorButtonHighlight, g_uixGlobalData.colorDarkShadow);
}

COLORREF CUIXVisualManager::GetGanttHeaderTextColor(BOOL bLink) const
{
    return bLink ? g_uixGlobalData.colorLink : g_uixGlobalData.colorBarText;
}

void CUIXVisualManager::OnFillGanttArea(CUIXGanttChart* /*pChart*/, CDC* pDC, const RECT* pRect, COLORREF clr,
                                        double /*dblFraction*/)
{
    ASSERT_VALID(pDC);
    uixvm::FillSolid(pDC, *pRect, clr);
}

COLORREF CUIXVisualManager::OnFillItemBarBackground(CDC* pDC, CWnd* pWnd, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
    const BOOL bEnabled = pWnd->GetSafeHwnd() == NULL || pWnd->IsWindowEnabled();
    return bEnabled ? g_uixGlobalData.colorWindowText : g_uixGlobalData.colorGrayText;
}

void CUIXVisualManager::OnFillItemBarItem(CDC* pDC, CWnd* /*pWnd*/, int /*nItem*/, CRect rect, UINT nKind,
                                          COLORREF clr)
{
    ASSERT_VALID(pDC);
    if (!IsPaintedItemKind(nKind))
        return;
    rect.bottom--;
    FillOrFrameItem(pDC, rect, clr);
}

void CUIXVisualManager::OnDrawItemBarItemText(CDC* pDC, CWnd* /*pWnd*/, LPCTSTR pszText, CRect rect, UINT nKind,
                                              COLORREF clr)
{
    ASSERT_VALID(pDC);
    if (pszText == NULL)
        return;
    rect.DeflateRect(2, 0);
    if (nKind == kItemKindText) {
        rect.left++;
        rect.top += 2;
    }
    const COLORREF clrOld = pDC->SetTextColor(clr);
    pDC->DrawText(pszText, lstrlen(pszText), rect,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    pDC->SetTextColor(clrOld);
}

void CUIXVisualManager::OnDrawItemBarItemFrame(CDC* pDC, CWnd* /*pWnd*/, int /*nItem*/, CRect rect, UINT nKind,
                                               COLORREF clr)
{
    ASSERT_VALID(pDC);
    if (!IsPaintedItemKind(nKind))
        return;
    if (!uixvm::IsHighContrast())
        rect.left++;
    FillOrFrameItem(pDC, rect, clr);
}

void CUIXVisualManager::OnDrawItemBarArrow(CDC* pDC, CWnd* /*pWnd*/, int /*nItem*/, CRect rect, int nDirection,
                                           COLORREF clr)
{
    ASSERT_VALID(pDC);
    const int x = (rect.left + rect.right) / 2 + 1, y = (rect.top + rect.bottom) / 2;
    POINT points[3];
    if (nDirection == kDirectionDown) {
        points[0] = {x - 3, y};
        points[1] = {x + 3, y};
        points[2] = {x, y + 3};
    } else {
        points[0] = {x - 2, y - 3};
        points[1] = {x - 2, y + 3};
        points[2] = {x + 1, y};
    }
    CUIXScopedPen pen(*pDC, clr);
    CUIXScopedBrush brush(*pDC, clr);
    pDC->Polygon(points, 3);
}

void CUIXVisualManager::OnFillItemBarItemFace(CDC* pDC, CWnd* /*pWnd*/, CRect rect, UINT nKind, COLORREF clr)
{
    ASSERT_VALID(pDC);
    if (nKind == kItemKindText || nKind == kItemKindSelected)
        uixvm::FillSolid(pDC, rect, clr);
}

void CUIXVisualManager::OnDrawItemBarChevron(CDC* pDC, CWnd* /*pWnd*/, CRect rect, int nDirection, COLORREF clr)
{
    ASSERT_VALID(pDC);
    const int nShift = nDirection == kDirectionDown ? 1 : 0;
    const int x = (rect.left + rect.right) / 2 + nShift, y = (rect.top + rect.bottom) / 2 + nShift;
    // Two chevrons, each two pixels thick.
    CUIXScopedPen pen(*pDC, clr);
    for (int dx : {-2, -1, 2, 3})
        DrawLeftChevron(pDC, x + dx, y);
}
