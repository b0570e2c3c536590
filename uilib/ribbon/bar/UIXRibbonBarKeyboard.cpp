// The ribbon bar's keyboard navigation: the geometric search that picks the element an arrow or Tab key moves the
// focus to, shared by the bar and its categories.
#include "UIXRibbonBar.h"

#include "UIXBaseRibbonElement.h"
#include "UIXRibbonTab.h"

namespace {

// The probes of the arrow search move this far per step.
const int kNavigationStep = 5;

int IndexOfRibbonElement(const CUIXRibbonElementArray& arElements, const CUIXBaseRibbonElement* pElement)
{
    for (int i = 0; i < arElements.GetSize(); i++) {
        if (arElements[i] == pElement)
            return i;
    }
    return -1;
}

CUIXBaseRibbonElement* FindNextTabStop(const CUIXRibbonElementArray& arElements, int nFocused,
                                       BOOL bLeftScroll, BOOL bRightScroll, int& nScroll)
{
    const BOOL bBack = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const int nCount = (int)arElements.GetSize();
    const BOOL bFromTab = arElements[nFocused]->IsKindOf(RUNTIME_CLASS(CUIXRibbonTab));
    int i = nFocused;
    for (;;) {
        i += bBack ? -1 : 1;
        if (i >= nCount) {
            if (bRightScroll) {
                nScroll = 1;
                return NULL;
            }
            if (bLeftScroll) {
                nScroll = -2;
                return NULL;
            }
            i = 0;
        } else if (i < 0) {
            if (bLeftScroll) {
                nScroll = -1;
                return NULL;
            }
            if (bRightScroll) {
                nScroll = 2;
                return NULL;
            }
            i = nCount - 1;
        }
        if (i == nFocused)
            return NULL;
        CUIXBaseRibbonElement* pCandidate = arElements[i];
        if (bFromTab && pCandidate->IsKindOf(RUNTIME_CLASS(CUIXRibbonTab)))
            continue;
        if (pCandidate->IsTabStop() && !pCandidate->rect.IsRectEmpty())
            return pCandidate;
    }
}

// A strip probes sideways from the focused element, wrapping at the area's edges unless a scroll button is shown.
CUIXBaseRibbonElement* FindNextSideways(const CUIXRibbonElementArray& arElements, CRect rectArea,
                                        CUIXBaseRibbonElement* pFocused, BOOL bRight, BOOL bLeftScroll,
                                        BOOL bRightScroll, int& nScroll)
{
    const CRect rectFocused = pFocused->rect;
    int nTop = rectFocused.top;
    int nBottom = rectFocused.bottom;
    const BOOL bRegularSize = !pFocused->IsCompactMode() && !pFocused->IsIntermediateMode();
    if (bRegularSize || pFocused->IsStretchedInPanel()) {
        const int nThird = rectFocused.Height() / 3;
        nTop += nThird;
        nBottom -= nThird;
    }
    CRect rectProbe(0, nTop, kNavigationStep, nBottom);
    rectProbe.OffsetRect(bRight ? rectFocused.right + 1 : rectFocused.left - 6, 0);
    BOOL bWrapped = FALSE;
    for (;;) {
        for (int i = 0; i < arElements.GetSize(); i++) {
            CUIXBaseRibbonElement* pCandidate = arElements[i];
            CRect rectCommon;
            if (pCandidate != pFocused && pCandidate->IsTabStop() &&
                rectCommon.IntersectRect(pCandidate->rect, rectProbe))
                return pCandidate;
        }
        rectProbe.OffsetRect(bRight ? kNavigationStep : -kNavigationStep, 0);
        if (bRight && rectProbe.left > rectArea.right) {
            if (bRightScroll) {
                nScroll = 1;
                return NULL;
            }
            if (bLeftScroll) {
                nScroll = -2;
                return NULL;
            }
            if (bWrapped)
                return NULL;
            bWrapped = TRUE;
            rectProbe.OffsetRect(rectArea.left - rectProbe.left, 0);
        } else if (!bRight && rectProbe.right < rectArea.left) {
            if (bLeftScroll) {
                nScroll = -1;
                return NULL;
            }
            if (bRightScroll) {
                nScroll = 2;
                return NULL;
            }
            if (bWrapped)
                return NULL;
            bWrapped = TRUE;
            rectProbe.OffsetRect(rectArea.right - rectProbe.right, 0);
        }
        // Back over the focused element: the band holds nothing else.
        if (bWrapped && rectProbe.right > rectFocused.left && rectProbe.left < rectFocused.right)
            return NULL;
    }
}

// Columns at growing distances either side of the focused element's centre are scanned up or down.
CUIXBaseRibbonElement* FindNextVertically(const CUIXRibbonElementArray& arElements, CRect rectArea,
                                          CUIXBaseRibbonElement* pFocused, BOOL bDown)
{
    const CRect rectFocused = pFocused->rect;
    const int xCentre = rectFocused.CenterPoint().x;
    for (int d = 0;; d += kNavigationStep) {
        const int xLeft = xCentre - d;
        const int xRight = xCentre + d;
        if (xLeft < rectArea.left && xRight > rectArea.right)
            return NULL;
        for (int y = bDown ? rectFocused.bottom + 1 : rectFocused.top - 1;
             bDown ? y < rectArea.bottom : y >= rectArea.top; y += bDown ? kNavigationStep : -kNavigationStep) {
            for (int x : {xLeft, xRight}) {
                if (x < rectArea.left || x > rectArea.right)
                    continue;
                CUIXBaseRibbonElement* pHit = CUIXRibbonBar::FindElementAtPoint(x, y, arElements);
                if (pHit != NULL && pHit != pFocused && pHit->IsTabStop())
                    return pHit;
            }
        }
    }
}

} // namespace

CUIXBaseRibbonElement* CUIXRibbonBar::FindNextFocusedElement(UINT nChar, const CUIXRibbonElementArray& arElements,
                                                             CRect rectArea, CUIXBaseRibbonElement* pFocused,
                                                             BOOL bLeftScroll, BOOL bRightScroll, int& nScroll)
{
    nScroll = 0;
    const int nFocused = IndexOfRibbonElement(arElements, pFocused);
    if (nFocused < 0)
        return NULL;
    if (nChar == VK_TAB)
        return FindNextTabStop(arElements, nFocused, bLeftScroll, bRightScroll, nScroll);
    if (nChar != VK_LEFT && nChar != VK_RIGHT && nChar != VK_UP && nChar != VK_DOWN)
        return NULL;
    // An element being edited keeps the arrows for its text.
    if (pFocused->IsEditing())
        return NULL;
    if (nChar == VK_LEFT || nChar == VK_RIGHT)
        return FindNextSideways(arElements, rectArea, pFocused, nChar == VK_RIGHT, bLeftScroll, bRightScroll,
                                nScroll);
    return FindNextVertically(arElements, rectArea, pFocused, nChar == VK_DOWN);
}

CUIXBaseRibbonElement* CUIXRibbonBar::FindElementAtPoint(int x, int y, const CUIXRibbonElementArray& arElements)
{
    const CPoint point(x, y);
    for (int i = 0; i < arElements.GetSize(); i++) {
        if (arElements[i]->rect.PtInRect(point))
            return arElements[i];
    }
    return NULL;
}
