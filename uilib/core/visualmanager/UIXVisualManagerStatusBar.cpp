// UIXVisualManagerStatusBar.cpp - the base look of status-bar panes (borders, progress, size grip), of the caption
// bar's buttons and margins and of the Outlook pane (scroll and page buttons, caption and border). Pane text
// lives in uilib/frames/UIXVisualManagerFrames.cpp, the caption bar's colours in
// uilib/docking/UIXVisualManagerDocking.cpp.
#include "UIXVisualManager.h"

#include "UIXMenuGlyphs.h"
#include "UIXVisualManagerShared.h"

#include <afxext.h>
#include <algorithm>

namespace {

// The progress filled so far: the pane's left part in proportion current / total. The arithmetic runs in 64
// bits (totals are often byte counts) and a current value outside 0..total is clamped, so the bar never
// leaves its pane.
CRect ProgressDoneRect(const CRect& rect, LONGLONG total, LONGLONG current)
{
    current = std::min(std::max(current, 0LL), total);
    CRect rectDone = rect;
    rectDone.right = rect.left + (int)((LONGLONG)rect.Width() * current / total);
    return rectDone;
}

} // namespace

// ---- Status bar ----

void CUIXVisualManager::OnDrawStatusBarPaneBorder(CDC* pDC, CUIXStatusBar* /*pBar*/, CRect rectPane,
                                                  UINT /*uiID*/, UINT nStyle)
{
    ASSERT_VALID(pDC);
    if (nStyle & SBPS_NOBORDERS)
        return;
    if (nStyle & SBPS_POPOUT)
        pDC->Draw3dRect(rectPane, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarShadow);
    else
        pDC->Draw3dRect(rectPane, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarHighlight);
}

void CUIXVisualManager::OnDrawStatusBarProgress(CDC* pDC, CUIXStatusBar* /*pBar*/, CRect rectProgress,
                                                int nProgressTotal, int nProgressCurr, COLORREF clrBar,
                                                COLORREF clrProgressBarDest, COLORREF clrProgressText,
                                                BOOL bProgressText)
{
    ASSERT_VALID(pDC);
    if (nProgressTotal <= 0)
        return;
    CRect rectDone = ProgressDoneRect(rectProgress, nProgressTotal, nProgressCurr);
    if (clrProgressBarDest == (COLORREF)-1) {
        CBrush brush(clrBar);
        pDC->FillRect(rectDone, &brush);
    } else {
        CUIXDrawManager dm(*pDC);
        dm.FillGradient(rectDone, clrBar, clrProgressBarDest, FALSE);
    }
    if (!bProgressText)
        return;

    LONGLONG nPercent = std::min(std::max((LONGLONG)nProgressCurr, 0LL), (LONGLONG)nProgressTotal) * 100 /
                        nProgressTotal;
    CString strText;
    strText.Format(_T("%d%%"), (int)nPercent);
    const UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

    // The whole text in the bar's text colour, then the part over the filled bar again in the progress text
    // colour, so the text reads on both.
    int nSavedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(g_uixGlobalData.colorBarText);
    pDC->DrawText(strText, rectProgress, nFormat);
    pDC->IntersectClipRect(rectDone);
    pDC->SetTextColor(clrProgressText == (COLORREF)-1 ? g_uixGlobalData.colorHighlightText : clrProgressText);
    pDC->DrawText(strText, rectProgress, nFormat);
    pDC->RestoreDC(nSavedDC);
}

void CUIXVisualManager::OnDrawStatusBarSizeBox(CDC* pDC, CUIXStatusBar* /*pBar*/, CRect rectSizeBox)
{
    ASSERT_VALID(pDC);
    // The size grip of the Marlett font ("o"), mirrored ("x") for a right-to-left application.
    CString strGrip = g_uixGlobalData.isRightToLeft ? _T("x") : _T("o");
    CFont* pOldFont = pDC->SelectObject(&g_uixGlobalData.fontMarlett);
    UINT nOldAlign = pDC->SetTextAlign(TA_RIGHT | TA_BOTTOM);
    COLORREF clrOld = pDC->SetTextColor(g_uixGlobalData.colorBarShadow);
    pDC->ExtTextOut(rectSizeBox.right, rectSizeBox.bottom, ETO_CLIPPED, rectSizeBox, strGrip, NULL);
    pDC->SetTextColor(clrOld);
    pDC->SetTextAlign(nOldAlign);
    pDC->SelectObject(pOldFont);
}

void CUIXVisualManager::OnDrawCaptionBarButtonBorder(CDC* pDC, CUIXCaptionBar* /*pBar*/, CRect rect,
                                                     COLORREF clrButton, BOOL bFlat)
{
    ASSERT_VALID(pDC);
    if (clrButton == (COLORREF)-1) {
        pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
    } else {
        CBrush brush(clrButton);
        pDC->FillRect(rect, &brush);
    }
    if (!bFlat)
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarShadow);
}

void CUIXVisualManager::OnDrawCaptionBarCloseButton(CDC* pDC, CUIXCaptionBar* /*pBar*/, CRect rect,
                                                    BOOL /*bIsPressed*/, BOOL /*bIsHighlighted*/, COLORREF clr)
{
    ASSERT_VALID(pDC);
    CUIXMenuGlyphs::DrawCentered(pDC, uixvm::glyphClose, rect, CUIXMenuGlyphs::ChooseColorKind(clr, FALSE));
}

int CUIXVisualManager::GetCaptionBarMargin()
{
    return 4;
}

// ---- Outlook pane ----

int CUIXVisualManager::GetOutlookBarSplitterSize()
{
    return 8;
}

void CUIXVisualManager::OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL /*bIsHighlighted*/,
                                                  BOOL /*bIsScrollDown*/, COLORREF& clrText)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
    clrText = g_uixGlobalData.colorBarText;
}

void CUIXVisualManager::OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bIsHighlighted,
                                                        BOOL bIsPressed)
{
    ASSERT_VALID(pDC);
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    if (bIsHighlighted && bIsPressed) {
        pDC->Draw3dRect(rect, g.colorBarDarkShadow, g.colorBarFace);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g.colorBarShadow, g.colorBarHighlight);
    } else if (bIsHighlighted || bIsPressed) {
        pDC->Draw3dRect(rect, g.colorBarFace, g.colorBarDarkShadow);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g.colorBarHighlight, g.colorBarShadow);
    } else {
        pDC->Draw3dRect(rect, g.colorBarHighlight, g.colorBarShadow);
    }
    rect.DeflateRect(1, 1);
}

void CUIXVisualManager::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL /*bIsHighlighted*/,
                                                BOOL /*bIsPressed*/, COLORREF& /*clrText*/)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarShadow);
}

void CUIXVisualManager::OnDrawOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText)
{
    ASSERT_VALID(pDC);
    rect.InflateRect(1, 0);
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
    clrText = g_uixGlobalData.colorBarText;
}

BOOL CUIXVisualManager::HasOutlookBarFrame()
{
    return TRUE;
}

void CUIXVisualManager::OnDrawOutlookBarBorder(CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
}
