// Accessible navigation and locations of the 1-based children of a ribbon container (a category's panels, the quick
// access toolbar's buttons).
//   UIXNavigateRibbonChildren, UIXLocateRibbonChild, UIXHitTestRibbonChildren
#pragma once
#include "UIXBaseAccessibleObject.h"
#include "UIXBaseRibbonElement.h"

#include <afxwin.h>

#include <oleacc.h>

// From child n: left and previous reach n - 1, right and next n + 1, within 1..count; beyond, and in every other
// direction, S_FALSE. From the container itself (start 0): the first child is 1 and the last the count. Answers
// FALSE, leaving hr and the result alone, for the other directions from the container itself: the caller's to
// answer.
inline BOOL UIXNavigateRibbonChildren(long navDir, long nStart, long nCount, VARIANT* pvarEndUpAt, HRESULT& hr)
{
    const BOOL bBack = navDir == NAVDIR_LEFT || navDir == NAVDIR_PREVIOUS;
    const BOOL bForward = navDir == NAVDIR_RIGHT || navDir == NAVDIR_NEXT;
    long nChild = 0;
    if (nStart != CHILDID_SELF) {
        nChild = bBack ? nStart - 1 : bForward ? nStart + 1 : 0;
        if (nChild < 1 || nChild > nCount) {
            hr = S_FALSE;
            return TRUE;
        }
    } else if (navDir == NAVDIR_FIRSTCHILD || navDir == NAVDIR_LASTCHILD) {
        nChild = navDir == NAVDIR_FIRSTCHILD ? 1 : nCount;
    } else {
        return FALSE;
    }
    pvarEndUpAt->vt = VT_I4;
    pvarEndUpAt->lVal = nChild;
    hr = S_OK;
    return TRUE;
}

// The location of the container itself (its rectangle in screen coordinates of the host window, while the window
// exists) or of child n (where the child's record, filled into the container's, says it is). Every answer past the
// out-pointer check is S_OK, an unknown child leaving the outputs alone.
inline HRESULT UIXLocateRibbonChild(CUIXBaseAccessibleObject& container, CWnd* pHost, const CRect& rectContainer,
                                    long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL)
        return E_INVALIDARG;
    if (varChild.vt != VT_I4)
        return S_OK;
    CRect rectScreen;
    if (varChild.lVal == CHILDID_SELF) {
        if (pHost == NULL || pHost->GetSafeHwnd() == NULL)
            return S_OK;
        rectScreen = rectContainer;
        pHost->ClientToScreen(&rectScreen);
    } else if (varChild.lVal > 0) {
        container.FillChildAccData(varChild.lVal);
        rectScreen = container.accData.location;
    } else {
        return S_OK;
    }
    *pxLeft = rectScreen.left;
    *pyTop = rectScreen.top;
    *pcxWidth = rectScreen.Width();
    *pcyHeight = rectScreen.Height();
    return S_OK;
}

// The 1-based number of the visible child under the screen point (pHost's client coordinates hold the children's
// rectangles), its record filled into accData with pRecordOwner as owner; 0 (the container) when none is there.
inline long UIXHitTestRibbonChildren(const CUIXRibbonElementArray& visible, CWnd* pHost, CWnd* pRecordOwner,
                                     CPoint ptScreen, UIX_ACCESSIBILITY_DATA& accData)
{
    CPoint point = ptScreen;
    pHost->ScreenToClient(&point);
    for (int i = 0; i < visible.GetSize(); i++) {
        if (visible[i]->rect.PtInRect(point)) {
            visible[i]->FillAccData(pRecordOwner, &accData);
            return i + 1;
        }
    }
    return 0;
}
