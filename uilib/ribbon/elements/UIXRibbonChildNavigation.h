// Accessible navigation among the 1-based children of a ribbon container (a category's panels, the quick access
// toolbar's buttons).
//   UIXNavigateRibbonChildren
#pragma once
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
