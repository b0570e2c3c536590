// The 2007 look of owner-drawn frames: the non-client area (caption band, border and the status bar's share of
// the frame) painted from the style, the active state each window was last given, and the rounded window
// region. With desktop composition in use the system draws the frame and these step aside.
#include "UIXVisualManager2007.h"
#include "UIXDialog.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXPopupMenu.h"
#include "UIXPropertySheet.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonStatusBar.h"
#include "UIXStatusBar.h"
#include "UIXVisualManagerShared.h"

namespace {

// The separator the frame puts between the title and the document name: " - ".
const int kSeparatorLength = 3;

BOOL IsDialogWindow(const CWnd* pWnd)
{
    return pWnd->IsKindOf(RUNTIME_CLASS(CUIXDialog)) || pWnd->IsKindOf(RUNTIME_CLASS(CUIXPropertySheet));
}

// Whether a dialog was created with a caption (the style may have lost it since).
BOOL DialogHadCaption(CWnd* pWnd)
{
    if (CUIXDialog* pDialog = DYNAMIC_DOWNCAST(CUIXDialog, pWnd))
        return pDialog->dlgImpl.hadCaption;
    if (CUIXPropertySheet* pSheet = DYNAMIC_DOWNCAST(CUIXPropertySheet, pWnd))
        return pSheet->dlgImpl.hadCaption;
    return TRUE;
}

} // namespace

BOOL CUIXVisualManager2007::IsCompositionDrawingFrame()
{
    return g_uixGlobalData.IsDwmCompositionEnabled() && IsDwmCompositionUsed();
}

void CUIXVisualManager2007::StoreActiveState(CWnd* pWnd, BOOL bActive)
{
    if (!pWnd->IsWindowEnabled())
        bActive = FALSE;
    const BOOL bChanged = (IsWindowActive(pWnd) != FALSE) != (bActive != FALSE);
    windowActiveMap.SetAt(pWnd->GetSafeHwnd(), bActive);
    pWnd->SendMessage(WM_NCPAINT, 0, 0);
    // The status bar's band shows the frame's state with the border it reaches into: it changes with it.
    CWnd* pStatus = bChanged && !IsDialogWindow(pWnd) ? pWnd->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE) : NULL;
    if (pStatus != NULL && pStatus->IsWindowVisible())
        pStatus->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE);
}

void CUIXVisualManager2007::OnActivateApp(CWnd* pWnd, BOOL bActive)
{
    if (pWnd->GetSafeHwnd() == NULL || IsCompositionDrawingFrame())
        return;
    StoreActiveState(pWnd, bActive);
}

BOOL CUIXVisualManager2007::OnNcActivate(CWnd* pWnd, BOOL bActive)
{
    if (pWnd->GetSafeHwnd() == NULL || IsCompositionDrawingFrame())
        return FALSE;
    // A frame kept active while one of its popups has the focus still paints active.
    if (pWnd->m_nFlags & WF_STAYACTIVE)
        bActive = TRUE;
    StoreActiveState(pWnd, bActive);
    return TRUE;
}

void CUIXVisualManager2007::SplitFrameTitle(const CString& strText, const CString& strFrameTitle, BOOL bPrefix,
                                            CString& strTitle, CString& strDocument)
{
    strTitle = strText;
    strDocument.Empty();
    const int nTitle = strFrameTitle.GetLength(), nText = strText.GetLength();
    if (nTitle == 0) {
        strTitle.Empty();
        strDocument = strText;
        return;
    }
    // Split only where the frame's title really stands at its end of the text, the separator after (or
    // before) it; the separator goes with the title part, so it shows once.
    if (nText < nTitle + kSeparatorLength)
        return;
    if (!bPrefix) {
        if (strText.Find(strFrameTitle) != 0)
            return;
        strTitle = strText.Left(nTitle + kSeparatorLength);
        strDocument = strText.Mid(nTitle + kSeparatorLength);
    } else {
        if (strText.Find(strFrameTitle, nText - nTitle) != nText - nTitle)
            return;
        strTitle = strText.Right(nTitle + kSeparatorLength);
        strDocument = strText.Left(nText - nTitle - kSeparatorLength);
    }
}

BOOL CUIXVisualManager2007::OnNcPaint(CWnd* pWnd, const CObList& lstSysButtons, CRect rectRedraw)
{
    if (!CanDrawImage() || pWnd->GetSafeHwnd() == NULL)
        return CUIXVisualManager::OnNcPaint(pWnd, lstSysButtons, rectRedraw);
    CWindowDC dc(pWnd);
    if (dc.GetSafeHdc() == NULL)
        return CUIXVisualManager::OnNcPaint(pWnd, lstSysButtons, rectRedraw);

    CRgn rgnRedraw;
    if (!rectRedraw.IsRectEmpty()) {
        rgnRedraw.CreateRectRgnIndirect(rectRedraw);
        dc.SelectClipRgn(&rgnRedraw);
    }
    CRect rectWindow;
    pWnd->GetWindowRect(rectWindow);
    pWnd->ScreenToClient(rectWindow);
    CRect rectClient;
    pWnd->GetClientRect(rectClient);
    rectClient.OffsetRect(-rectWindow.TopLeft());
    dc.ExcludeClipRect(rectClient);
    rectWindow.OffsetRect(-rectWindow.TopLeft());

    const BOOL bActive = IsWindowActive(pWnd);
    const DWORD dwStyle = pWnd->GetStyle();
    const CSize sizeFrame = CUIXGlobalUtils::GetFrameSizeForStyle(dwStyle);
    const BOOL bDialog = IsDialogWindow(pWnd);
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    const BOOL bIconic = pWnd->IsIconic();
    CRect rectCaption = rectWindow;
    if (!bIconic)
        rectCaption.bottom = rectCaption.top + sizeFrame.cy;

    // The caption band: the frames of this library have no ribbon bar that replaces it.
    const DWORD dwExStyle = pWnd->GetExStyle();
    if (!bIconic)
        rectCaption.bottom += ::GetSystemMetrics((dwExStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
    else
        rectCaption.bottom--;
    BOOL bDestroyIcon = FALSE;
    HICON hIcon = g_uixGlobalUtils.GetWindowIcon(pWnd, bDestroyIcon, FALSE);
    CString strText;
    pWnd->GetWindowText(strText);
    CString strTitle = strText, strDocument;
    BOOL bPrefix = FALSE;
    if (dwStyle & FWS_ADDTOTITLE) {
        bPrefix = (dwStyle & FWS_PREFIXTITLE) != 0;
        if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pWnd))
            SplitFrameTitle(strText, pFrame->GetTitle(), bPrefix, strTitle, strDocument);
    }
    if (!bIconic && rectClient.top <= sizeFrame.cy)
        rectCaption.bottom = rectCaption.top + sizeFrame.cy;
    if (bMaximized) {
        rectCaption.left -= sizeFrame.cx;
        rectCaption.top -= sizeFrame.cy;
        rectCaption.right += sizeFrame.cx;
    }
    m_pNcPaintWnd = pWnd;
    DrawNcCaption(&dc, rectCaption, dwStyle, dwExStyle, strTitle, strDocument, hIcon, bPrefix, bActive,
                  m_bNcTextCenter, lstSysButtons);
    m_pNcPaintWnd = NULL;
    if (bDestroyIcon && hIcon != NULL)
        ::DestroyIcon(hIcon);
    if (bMaximized) {
        // A maximised frame shows no border.
        dc.SelectClipRgn(NULL);
        return TRUE;
    }
    rectWindow.top = rectCaption.bottom;
    dc.ExcludeClipRect(rectCaption);

    const int nImage = bActive ? 0 : 1;
    if (!pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) && (!bDialog || m_ctrlDialogBorder.IsValid())) {
        (bDialog ? m_ctrlDialogBorder : m_ctrlMainBorder).DrawFrame(&dc, rectWindow, nImage);
    } else {
        if (bDialog) {
            CRect rectFill(rectWindow.left + 1, rectWindow.top, rectWindow.right - 1, rectWindow.bottom - 1);
            dc.FillRect(rectFill, GetDialogBackgroundBrush(pWnd));
            dc.ExcludeClipRect(rectFill);
        }
        m_ctrlMDIChildBorder.DrawFrame(&dc, rectWindow, nImage);
    }

    // The status bar reaches down into the frame's bottom border: that part is drawn with it.
    CWnd* pStatus = bDialog ? NULL : pWnd->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
    if (pStatus != NULL && pStatus->IsWindowVisible()) {
        CRect rectExtended;
        BOOL bExtended = FALSE, bBottomFrame = FALSE, bKnown = TRUE;
        if (CUIXRibbonStatusBar* pRibbonStatus = DYNAMIC_DOWNCAST(CUIXRibbonStatusBar, pStatus)) {
            bExtended = pRibbonStatus->GetExtendedArea(rectExtended);
            bBottomFrame = pRibbonStatus->IsBottomFrame();
        } else if (CUIXStatusBar* pStatusBar = DYNAMIC_DOWNCAST(CUIXStatusBar, pStatus)) {
            bExtended = pStatusBar->GetExtendedArea(rectExtended);
        } else {
            bKnown = FALSE;
        }
        if (bKnown) {
            CRect rectBar;
            pStatus->GetWindowRect(rectBar);
            CRect rectStatus(rectWindow.left,
                             rectWindow.bottom - rectBar.Height() - (bBottomFrame ? 0 : sizeFrame.cy),
                             rectWindow.right, rectWindow.bottom);
            m_ctrlStatusBarBack.Draw(&dc, rectStatus, nImage);
            if (bExtended) {
                CRect rectExt(rectWindow.right - rectExtended.Width() - sizeFrame.cx, rectStatus.top,
                              rectWindow.right, rectWindow.bottom);
                rectExt.left -= m_ctrlStatusBarBack_Ext.GetParams().m_rectCorners.left;
                m_ctrlStatusBarBack_Ext.Draw(&dc, rectExt, nImage);
            }
        }
    }
    dc.SelectClipRgn(NULL);
    return TRUE;
}

BOOL CUIXVisualManager2007::OnSetWindowRegion(CWnd* pWnd, CSize sizeWindow)
{
    if (g_uixGlobalData.bitsPerPixel <= 8 || IsHighContrastMode())
        return CUIXVisualManager::OnSetWindowRegion(pWnd, sizeWindow);
    if (pWnd->GetSafeHwnd() == NULL || !CanDrawImage() || IsCompositionDrawingFrame())
        return FALSE;
    int nCorner = 9;
    if (pWnd->IsKindOf(RUNTIME_CLASS(CUIXPopupMenu)))
        nCorner = 3;
    else if (pWnd->IsKindOf(RUNTIME_CLASS(CUIXRibbonBar)))
        return FALSE;
    else if (pWnd->IsZoomed()) {
        pWnd->SetWindowRgn(NULL, !IsRedrawFollowing());
        return TRUE;
    }
    const BOOL bDialog = IsDialogWindow(pWnd);
    const BOOL bRounded = bDialog ? DialogHadCaption(pWnd) : TRUE;
    CRgn rgn;
    if (bRounded) {
        if (rgn.CreateRoundRectRgn(0, 0, sizeWindow.cx + 1, sizeWindow.cy + 1, nCorner, nCorner) &&
            (bDialog || pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)))) {
            // Only the top corners stay round.
            CRgn rgnBottom;
            rgnBottom.CreateRectRgn(0, nCorner, sizeWindow.cx, sizeWindow.cy);
            rgn.CombineRgn(&rgn, &rgnBottom, RGN_OR);
        }
    } else {
        rgn.CreateRectRgn(0, 0, sizeWindow.cx + 1, sizeWindow.cy + 1);
    }
    if (rgn.GetSafeHandle() == NULL)
        return FALSE;
    // The window owns the region from now on; in a switch of look it is painted with every window after.
    pWnd->SetWindowRgn((HRGN)rgn.Detach(), !IsRedrawFollowing());
    return TRUE;
}
