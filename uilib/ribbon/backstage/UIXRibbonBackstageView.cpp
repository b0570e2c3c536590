// The backstage view.
#include "UIXRibbonBackstageView.h"

#include "UIXDockManager.h"
#include "UIXFrameImpl.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonStatusBar.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNCREATE(CUIXRibbonBackstageView, CUIXRibbonPanelMenuBar)

BEGIN_MESSAGE_MAP(CUIXRibbonBackstageView, CUIXRibbonPanelMenuBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEWHEEL()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CUIXRibbonBackstageView::CUIXRibbonBackstageView() : HiddenWindows(10) {}

CUIXRibbonBackstageView::CUIXRibbonBackstageView(CUIXRibbonBar* pRibbonBar, CUIXRibbonPanel* pPanel)
    : CUIXRibbonPanelMenuBar(pPanel), HiddenWindows(10)
{
    ribbonBar = pRibbonBar;
}

CUIXRibbonBackstageView::~CUIXRibbonBackstageView() = default;

CWnd* CUIXRibbonBackstageView::GetFrame() const
{
    if (ribbonBar->GetSafeHwnd() != NULL)
        return ribbonBar->GetParent();
    return GetSafeHwnd() != NULL ? GetParent() : NULL;
}

CRect CUIXRibbonBackstageView::GetBackstageRect(CUIXRibbonBar* pRibbonBar) const
{
    CRect rect(0, 0, 0, 0);
    CWnd* pFrame = pRibbonBar->GetSafeHwnd() != NULL ? pRibbonBar->GetParent() : GetFrame();
    if (pFrame == NULL)
        return rect;
    pFrame->GetClientRect(rect);
    if (pRibbonBar->GetSafeHwnd() != NULL) {
        CRect rectRibbon;
        pRibbonBar->GetWindowRect(rectRibbon);
        pFrame->ScreenToClient(rectRibbon);
        rect.top = rectRibbon.top + pRibbonBar->GetCaptionHeight();
    }
    return rect;
}

BOOL CUIXRibbonBackstageView::CreateBackstageWindow()
{
    CWnd* pFrame = GetFrame();
    if (pFrame == NULL)
        return FALSE;
    const CString strClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW),
                                                 (HBRUSH)(COLOR_BTNFACE + 1), NULL);
    const CRect rect = GetRibbonBar() != NULL ? GetBackstageRect(GetRibbonBar()) : [pFrame] {
        CRect rectClient;
        pFrame->GetClientRect(rectClient);
        return rectClient;
    }();
    return CWnd::CreateEx(0, strClass, _T(""), WS_CHILD | WS_VISIBLE, rect, pFrame, (UINT)-1);
}

CUIXRibbonBackstageView* CUIXRibbonBackstageView::FindAncestor(CWnd* pWnd)
{
    for (HWND hWnd = pWnd->GetSafeHwnd(); hWnd != NULL; hWnd = ::GetParent(hWnd))
        if (CUIXRibbonBackstageView* pView = DYNAMIC_DOWNCAST(CUIXRibbonBackstageView, CWnd::FromHandlePermanent(hWnd)))
            return pView;
    return NULL;
}

int CUIXRibbonBackstageView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXRibbonPanelMenuBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    CWnd* pFrame = GetFrame();
    if (pFrame != NULL) {
        const HWND hRibbon = ribbonBar->GetSafeHwnd();
        for (HWND hChild = ::GetWindow(pFrame->GetSafeHwnd(), GW_CHILD); hChild != NULL;
             hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
            if (hChild == m_hWnd || hChild == hRibbon || !::IsWindowVisible(hChild))
                continue;
            HiddenWindows.AddHead(hChild);
            CUIXRibbonStatusBar* pStatusBar = DYNAMIC_DOWNCAST(CUIXRibbonStatusBar, CWnd::FromHandlePermanent(hChild));
            if (pStatusBar != NULL)
                pStatusBar->hidingForBackstage = TRUE;
            ::ShowWindow(hChild, SW_HIDE);
            if (pStatusBar != NULL)
                pStatusBar->hidingForBackstage = FALSE;
        }
    }
    ModifyStyle(0, WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
    SetFocus();
    OnBackstageChanged(TRUE);
    return 0;
}

void CUIXRibbonBackstageView::OnDestroy()
{
    // Gone from the screen before the frame's children come back: the frame is painted once, without it.
    if (IsWindowVisible())
        ShowWindow(SW_HIDE);
    while (!HiddenWindows.IsEmpty()) {
        const HWND hChild = HiddenWindows.RemoveHead();
        if (::IsWindow(hChild))
            ::ShowWindow(hChild, SW_SHOWNOACTIVATE);
    }
    OnBackstageChanged(FALSE);
    CUIXRibbonPanelMenuBar::OnDestroy();
}

void CUIXRibbonBackstageView::OnBackstageChanged(BOOL bShown)
{
    CWnd* pFrame = GetFrame();
    if (pFrame == NULL)
        return;
    if (CUIXFrameImpl* pImpl = CUIXFrameImpl::FromFrame(pFrame)) {
        pImpl->backstageView = bShown ? this : NULL;
        if (pImpl->dockManager != NULL) {
            pImpl->dockManager->ShowMiniFrames(!bShown);
            // The bars the view hid give their room up: the ribbon moves up into it, and the view with it.
            pImpl->dockManager->SetHiddenDockBarsTakeNoRoom(bShown);
        }
    }
    CUIXRibbonBar* pRibbonBar = GetRibbonBar();
    const BOOL bRibbon = pRibbonBar != NULL && pRibbonBar->GetSafeHwnd() != NULL;
    if (bShown) {
        // The view lies over the ribbon's tab row and page: it comes first among the frame's children, and the
        // ribbon (also the MDI client area) paints round it.
        SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
        if (bRibbon)
            pRibbonBar->ModifyStyle(0, WS_CLIPSIBLINGS);
    }
    if (pRibbonBar != NULL) {
        pRibbonBar->SetBackstageMode(bShown);
        if (!bShown)
            pRibbonBar->ResetApplicationButton();
    }
    // A look that puts the view's top into the frame's caption changes the frame's non-client area; it is
    // painted with the rest below.
    if (CUIXVisualManager::GetInstance()->ReservedRibbonOption382())
        pFrame->SetWindowPos(NULL, 0, 0, 0, 0,
                             SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    if (bRibbon) {
        pRibbonBar->ForceRecalcLayout(FALSE);
    } else if (CFrameWnd* pFrameWnd = DYNAMIC_DOWNCAST(CFrameWnd, pFrame)) {
        pFrameWnd->RecalcLayout(TRUE);
    }
    // The bars the view hid may have stood above the ribbon, which the layout moved up into their place: the
    // view follows it. Then the frame, the ribbon and what they show are painted once, when the message loop
    // comes to it (the view, which shows itself after its creation, with them).
    if (bShown)
        PlaceOverRibbon();
    pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

void CUIXRibbonBackstageView::PlaceOverRibbon()
{
    CWnd* pFrame = GetFrame();
    if (GetSafeHwnd() == NULL || pFrame == NULL)
        return;
    CRect rect;
    if (CUIXRibbonBar* pRibbonBar = GetRibbonBar())
        rect = GetBackstageRect(pRibbonBar);
    else
        pFrame->GetClientRect(rect);
    CRect rectNow;
    GetWindowRect(rectNow);
    pFrame->ScreenToClient(rectNow);
    if (rect != rectNow)
        SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS);
}

BOOL CUIXRibbonBackstageView::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN) {
        if (pMsg->wParam == VK_ESCAPE) {
            SendMessage(WM_CLOSE);
            return TRUE;
        }
        if (OnKey((UINT)pMsg->wParam))
            return TRUE;
    }
    return CUIXRibbonPanelMenuBar::PreTranslateMessage(pMsg);
}

void CUIXRibbonBackstageView::Deactivate()
{
    if (CUIXRibbonBar* pRibbonBar = GetRibbonBar())
        pRibbonBar->leavingBackstage = TRUE;
    CUIXRibbonPanelMenuBar::Deactivate();
}

BOOL CUIXRibbonBackstageView::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

BOOL CUIXRibbonBackstageView::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/)
{
    if (vertScrollBar.GetSafeHwnd() == NULL || !vertScrollBar.IsWindowVisible())
        return FALSE;
    if (CUIXPopupMenu::GetActivePopupMenu() != NULL)
        return TRUE;
    const int nSteps = abs(zDelta) / WHEEL_DELTA;
    for (int i = 0; i < nSteps; i++)
        SendMessage(WM_VSCROLL, zDelta > 0 ? SB_LINEUP : SB_LINEDOWN, (LPARAM)vertScrollBar.GetSafeHwnd());
    return TRUE;
}

void CUIXRibbonBackstageView::PostNcDestroy()
{
    CUIXRibbonPanelMenuBar::PostNcDestroy();
    if (autoDestroy)
        delete this;
}

void CUIXRibbonBackstageView::OnClose()
{
    // Closing the view returns to the frame's normal look: the view and its pages go.
    DestroyWindow();
}
