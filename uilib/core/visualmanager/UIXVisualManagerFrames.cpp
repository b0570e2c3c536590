// UIXVisualManagerFrames.cpp - the base look of frames and dialogs: the rounded window region of library frames,
// the non-client hooks the base leaves to the system, dialog and backstage backgrounds, the dialog size grip, the
// navigation caption and the ribbon's caption font and label colour.
#include "UIXVisualManager.h"

#include "UIXFrameWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXVisualManagerShared.h"

using namespace uixvm;

namespace {

// The rounded top corners: a square of this size is cut away and the quarter of a circle put in its place.
const int kCornerCut = 5;
const int kCornerEllipse = 11;

// The frame implementation of a library frame; NULL for any other window.
CUIXFrameImpl* FrameImplOf(CWnd* pWnd)
{
    if (CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pWnd))
        return &pFrame->GetFrameImpl();
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pWnd))
        return &pMDIFrame->GetFrameImpl();
    return NULL;
}

// The whole window with its two top corners rounded.
void CreateRoundedTopRegion(CRgn& rgn, CSize size)
{
    rgn.CreateRectRgn(0, 0, size.cx, size.cy);
    CRgn rgnCut, rgnRound;
    rgnCut.CreateRectRgn(0, 0, kCornerCut, kCornerCut);
    rgn.CombineRgn(&rgn, &rgnCut, RGN_XOR);
    rgnRound.CreateEllipticRgn(0, 0, kCornerEllipse, kCornerEllipse);
    rgn.CombineRgn(&rgn, &rgnRound, RGN_OR);

    rgnCut.DeleteObject();
    rgnRound.DeleteObject();
    rgnCut.CreateRectRgn(size.cx - kCornerCut, 0, size.cx, kCornerCut);
    rgn.CombineRgn(&rgn, &rgnCut, RGN_XOR);
    rgnRound.CreateEllipticRgn(size.cx - kCornerEllipse + 1, 0, size.cx + 1, kCornerEllipse);
    rgn.CombineRgn(&rgn, &rgnRound, RGN_OR);
}

} // namespace

BOOL CUIXVisualManager::IsOwnerDrawCaption()
{
    return FALSE;
}

BOOL CUIXVisualManager::OnSetWindowRegion(CWnd* pWnd, CSize sizeWindow)
{
    if (pWnd->GetSafeHwnd() == NULL)
        return FALSE;
    if (g_uixGlobalData.IsDwmCompositionEnabled() && IsDwmCompositionUsed())
        return FALSE;

    CUIXFrameImpl* pImpl = FrameImplOf(pWnd);
    if (pImpl != NULL && pImpl->regionOff) {
        pWnd->SetWindowRgn(NULL, TRUE);
        return FALSE;
    }
    CUIXMenuBar* pMenuBar = pImpl != NULL ? pImpl->GetMenuBar() : NULL;
    if (pMenuBar->GetSafeHwnd() == NULL || !pMenuBar->IsWindowVisible() || !pMenuBar->RoundedFrameRegion)
        return FALSE;

    if (pWnd->IsZoomed()) {
        pWnd->SetWindowRgn(NULL, FALSE);
        return TRUE;
    }
    CRgn rgn;
    CreateRoundedTopRegion(rgn, sizeWindow);
    // The window owns the region from now on.
    pWnd->SetWindowRgn((HRGN)rgn.Detach(), TRUE);
    return TRUE;
}

void CUIXVisualManager::OnActivateApp(CWnd* /*pWnd*/, BOOL /*bActive*/)
{
}

BOOL CUIXVisualManager::OnNcPaint(CWnd* /*pWnd*/, const CObList& /*lstSysButtons*/, CRect /*rectRedraw*/)
{
    return FALSE;
}

BOOL CUIXVisualManager::OnNcActivate(CWnd* /*pWnd*/, BOOL /*bActive*/)
{
    return FALSE;
}

CSize CUIXVisualManager::GetNcBtnSize(BOOL /*bSmall*/) const
{
    return CSize(0, 0);
}

BOOL CUIXVisualManager::OnUpdateNcButtons(CWnd* /*pWnd*/, const CObList& /*lstSysButtons*/, CRect /*rectCaption*/)
{
    return FALSE;
}

BOOL CUIXVisualManager::OnFillDialog(CDC* pDC, CWnd* pDlg, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, GetDialogBackgroundBrush(pDlg));
    return TRUE;
}

CBrush* CUIXVisualManager::GetDialogBackgroundBrush(CWnd* /*pDlg*/)
{
    return &g_uixGlobalData.brushBarFace;
}

void CUIXVisualManager::OnDrawDialogSizeBox(CDC* pDC, CWnd* /*pDlg*/, CRect rectSizeBox)
{
    OnDrawStatusBarSizeBox(pDC, NULL, rectSizeBox);
}

void CUIXVisualManager::OnFillBackstageBackground(CDC* pDC, CWnd* /*pWnd*/, CRect rect)
{
    ASSERT_VALID(pDC);
    if (IsHighContrast())
        pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
    else if (IsWhiteBackstageBackground())
        ::FillRect(pDC->GetSafeHdc(), rect, (HBRUSH)::GetStockObject(WHITE_BRUSH));
    else
        pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
}

void CUIXVisualManager::OnDrawNavigationCaption(CDC* pDC, CWnd* pWnd, CRect rect)
{
    ASSERT_VALID(pDC);
    COLORREF clrLine = g_uixGlobalData.colorBarDarkShadow;
    CBrush* pBrush = GetNavigationBrush(pWnd, &clrLine);
    if (pBrush != NULL)
        pDC->FillRect(rect, pBrush);
    DrawSolidLine(pDC, rect.TopLeft(), CPoint(rect.right, rect.top), clrLine);
}

CBrush* CUIXVisualManager::GetNavigationBrush(CWnd* /*pWnd*/, COLORREF* pclrLine)
{
    if (pclrLine != NULL)
        *pclrLine = g_uixGlobalData.colorBarDarkShadow;
    return &barShadowBrush;
}

CFont* CUIXVisualManager::GetRibbonFont()
{
    return &g_uixGlobalData.fontBold;
}

COLORREF CUIXVisualManager::GetRibbonLabelTextColor(BOOL /*bHighlighted*/, BOOL /*bDisabled*/)
{
    return g_uixGlobalData.colorWindowText;
}

BOOL CUIXVisualManager::IsRibbon2010Look()
{
    return FALSE;
}

BOOL CUIXVisualManager::ReservedOption313()
{
    return FALSE;
}
