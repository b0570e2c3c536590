/*
 * Draws the bands and their texts: the title band loads its string and goes through the general
 * band, which fills its rectangle and leaves the text to DrawViewBandText.
 */
#include "ViewBand.h"

#include <afxglobals.h>

void DrawViewBandText(CDC* pDC, const CRect& rectText, const CString& strText, UINT nAlign)
{
    CFont* pOldFont = pDC->SelectObject(&afxGlobalData.fontRegular);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    CRect rect = rectText;
    pDC->DrawText(strText, rect, nAlign | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    // The caller's colour, mode and font go back, so later drawing on the same DC is unaffected by
    // them.
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
}

void DrawViewBand(CDC* pDC, const CRect& rectBand, const CString& strText, int x, int y)
{
    pDC->FillSolidRect(rectBand, kViewBandColor);
    DrawViewBandText(pDC, CRect(x, y, rectBand.right, rectBand.bottom), strText, DT_LEFT);
}

void DrawViewTitleBand(CDC* pDC, int cx, int nHeight, UINT nIDTitle)
{
    CString strTitle;
    strTitle.LoadString(nIDTitle);
    DrawViewBand(pDC, CRect(0, 0, cx, nHeight), strTitle, 5, 3);
}
