// The dock manager's part in auto-hiding: the strips along the frame's sides, the toolbars that carry the panes'
// buttons, and the placing of auto-hidden panes against the outer edge.
#include "UIXDockManager.h"

#include "UIXAutoHideDockBar.h"
#include "UIXAutoHideToolBar.h"
#include "UIXDockingControlBar.h"
#include "UIXSlider.h"

CRuntimeClass* CUIXDockManager::m_pAutoHideToolbarRTC = RUNTIME_CLASS(CUIXAutoHideToolBar);

BOOL CUIXDockManager::EnableAutoHideBars(DWORD dwAlignment)
{
    static const DWORD kSides[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
    if (m_pDockSite->GetSafeHwnd() == NULL)
        return FALSE;
    // The strips follow the dock bars (they take the frame's edges first) and stand ahead of the panes.
    POSITION posAfter = LastDockBarPosition();
    const DWORD dwWasEnabled = m_dwEnabledAutoHideBars;
    for (DWORD dwSide : kSides) {
        if ((dwAlignment & dwSide) == 0)
            continue;
        if (DYNAMIC_DOWNCAST(CUIXAutoHideDockBar, FindDockBar(dwSide, FALSE)) == NULL) {
            CUIXAutoHideDockBar* pStrip = new CUIXAutoHideDockBar;
            // A failed creation leaves no window and the object to us; a made strip deletes itself with its window.
            if (!pStrip->Create(dwSide, CRect(0, 0, 0, 0), m_pDockSite)) {
                delete pStrip;
                return FALSE;
            }
            posAfter = posAfter != NULL ? m_lstControlBars.InsertAfter(posAfter, pStrip) : m_lstControlBars.AddHead(pStrip);
            pStrip->SetDockSiteFrameWnd(m_pDockSite);
        }
        m_dwEnabledAutoHideBars |= dwSide;
    }
    ShowPinsOfDockedPanes(m_dwEnabledAutoHideBars & ~dwWasEnabled);
    return TRUE;
}

void CUIXDockManager::ShowPinsOfDockedPanes(DWORD dwNewSides)
{
    if (dwNewSides == 0)
        return;
    // A pane lays its caption buttons out with its frame: the panes already docked at a side that may now hide
    // lay theirs out again, pin included, and paint them.
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, m_lstControlBars.GetNext(pos));
        if (pPane == NULL || pPane->GetSafeHwnd() == NULL || pPane->IsAutoHideMode() || !pPane->CanAutoHide())
            continue;
        CUIXSlider* pSlider = pPane->GetDefaultSlider();
        if (pSlider == NULL || (pSlider->GetCurrentAlignment() & dwNewSides) == 0)
            continue;
        pPane->SetWindowPos(NULL, 0, 0, 0, 0,
                            SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        pPane->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
    }
}

CUIXAutoHideToolBar* CUIXDockManager::AutoHideBar(CUIXDockingControlBar* pBar, CUIXAutoHideToolBar* pCurrAutoHideToolBar)
{
    CUIXAutoHideDockBar* pStrip =
        DYNAMIC_DOWNCAST(CUIXAutoHideDockBar, FindDockBar(pBar->GetCurrentAlignment(), FALSE));
    if (pStrip == NULL)
        return NULL;
    CUIXAutoHideToolBar* pToolBar = pCurrAutoHideToolBar;
    const BOOL bNew = pToolBar == NULL;
    if (bNew) {
        pToolBar = DYNAMIC_DOWNCAST(CUIXAutoHideToolBar, m_pAutoHideToolbarRTC->CreateObject());
        if (pToolBar == NULL)
            return NULL;
        // A failed creation leaves no window and the object to us; a made toolbar deletes itself with its window.
        if (!pToolBar->Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), m_pDockSite, 1, 0)) {
            delete pToolBar;
            return NULL;
        }
    }
    pToolBar->EnableDocking(CBRS_ALIGN_ANY);
    CUIXSlider* pSlider = pBar->GetDefaultSlider();
    pToolBar->AddAutoHideWindow(pBar, pBar->GetCurrentAlignment());
    if (bNew) {
        if (!pStrip->IsWindowVisible())
            pStrip->ShowWindow(SW_SHOW);
        pToolBar->DockToBar(pStrip, NULL, UIX_DOCKMETHOD_RECT);
    }
    AdjustDockingLayout();
    if (pSlider != NULL) {
        AddControlBar(pSlider, TRUE, TRUE);
        AlignAutoHideBar(pSlider, TRUE);
    }
    pBar->BringWindowToTop();
    if (pSlider != NULL)
        pSlider->BringWindowToTop();
    return pToolBar;
}

void CUIXDockManager::HideAutoHideBars(CUIXDockingControlBar* pBarToExclude, BOOL bImmediately)
{
    // A pane sliding in may change the list (its slider goes when it leaves): the list is copied.
    CObList lstSliders;
    lstSliders.AddTail(&m_lstAutoHideBars);
    for (POSITION pos = lstSliders.GetHeadPosition(); pos != NULL;) {
        CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, lstSliders.GetNext(pos));
        if (pSlider == NULL || m_lstAutoHideBars.Find(pSlider) == NULL || pSlider->GetSafeHwnd() == NULL)
            continue;
        CUIXDockingControlBar* pPane = pSlider->GetFirstControlBar();
        if (pPane != NULL && pPane != pBarToExclude && pPane->IsWindowVisible())
            pPane->Slide(FALSE, !bImmediately);
    }
}

void CUIXDockManager::AlignAutoHideBar(CUIXSlider* pDefaultSlider, BOOL bIsVisible)
{
    if (pDefaultSlider->GetSafeHwnd() == NULL || m_pDockSite->GetSafeHwnd() == NULL)
        return;
    const BOOL bHorz = pDefaultSlider->IsHorizontal();
    const DWORD dwAlignment = pDefaultSlider->GetCurrentAlignment();
    const BOOL bRTL = (m_pDockSite->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CRect rectOuter = m_rectOuterEdgeBounds;
    if (bIsVisible) {
        // The slider and its pane stand out from the outer edge at their full size.
        CRect rect;
        pDefaultSlider->GetWindowRect(rect);
        const CSize size = pDefaultSlider->CalcFixedLayout(FALSE, bHorz);
        if (bHorz) {
            if (dwAlignment & CBRS_ALIGN_TOP)
                rect.bottom = rect.top + size.cy;
            else
                rect.top = rect.bottom - size.cy;
        } else if (dwAlignment & CBRS_ALIGN_LEFT) {
            rect.right = rect.left + size.cx;
        } else {
            rect.left = rect.right - size.cx;
        }
        m_pDockSite->ClientToScreen(rectOuter);
        AlignByRect(rectOuter, rect, dwAlignment, bHorz, TRUE);
        HDWP hdwp = NULL;
        pDefaultSlider->RepositionBars(rect, hdwp);
        return;
    }
    CUIXDockingControlBar* pPane = pDefaultSlider->GetFirstControlBar();
    CRect rectSlider, rectPane(0, 0, 0, 0);
    pDefaultSlider->GetWindowRect(rectSlider);
    m_pDockSite->ScreenToClient(rectSlider);
    if (pPane != NULL) {
        pPane->GetWindowRect(rectPane);
        m_pDockSite->ScreenToClient(rectPane);
    }
    for (CRect* pRect : {&rectSlider, &rectPane}) {
        if (bHorz) {
            pRect->left = rectOuter.left;
            pRect->right = rectOuter.right;
        } else {
            pRect->top = rectOuter.top;
            pRect->bottom = rectOuter.bottom;
        }
    }
    // Behind the strip: the slider's outer side lies on the outer edge.
    CSize offset(0, 0);
    switch (dwAlignment & CBRS_ALIGN_ANY) {
    case CBRS_ALIGN_BOTTOM:
        offset.cy = rectOuter.bottom - rectSlider.bottom;
        break;
    case CBRS_ALIGN_TOP:
        offset.cy = rectOuter.top - rectSlider.top;
        break;
    case CBRS_ALIGN_LEFT:
        offset.cx = bRTL ? rectOuter.right - rectSlider.right : rectOuter.left - rectSlider.left;
        break;
    default:
        offset.cx = bRTL ? rectOuter.left - rectSlider.left : rectOuter.right - rectSlider.right;
        break;
    }
    rectSlider.OffsetRect(offset);
    rectPane.OffsetRect(offset);
    const UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    pDefaultSlider->SetBarWindowPos(NULL, rectSlider.left, rectSlider.top, rectSlider.Width(), rectSlider.Height(),
                                    nFlags);
    if (pPane != NULL) {
        pPane->SetBarWindowPos(NULL, rectPane.left, rectPane.top, rectPane.Width(), rectPane.Height(), nFlags);
        pPane->AdjustLayout();
    }
}
