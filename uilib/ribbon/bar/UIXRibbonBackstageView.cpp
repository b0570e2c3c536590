// The backstage view.
#include "UIXRibbonBackstageView.h"

#include "UIXRibbonBar.h"

// Runs the backstage view as a plain child window: it is created over the parent's whole client
// area, found again by walking up from a window inside it, and destroyed on WM_CLOSE. Escape takes
// that same path, since the key handler sends WM_CLOSE instead of destroying the window itself.
IMPLEMENT_DYNAMIC(CUIXRibbonBackstageView, CWnd)

BEGIN_MESSAGE_MAP(CUIXRibbonBackstageView, CWnd)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

BOOL CUIXRibbonBackstageView::Create(CWnd* pParentWnd, UINT nID)
{
    CRect rect;
    pParentWnd->GetClientRect(rect);
    return CWnd::Create(AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1)), NULL,
                        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP, rect, pParentWnd, nID);
}

CUIXRibbonBackstageView* CUIXRibbonBackstageView::FindAncestor(CWnd* pWnd)
{
    // Asks just the permanent handle map, so a window with no MFC object of its own is passed over
    // and the walk goes on to its parent.
    for (HWND hWnd = pWnd->GetSafeHwnd(); hWnd != NULL; hWnd = ::GetParent(hWnd))
        if (CUIXRibbonBackstageView* pView = DYNAMIC_DOWNCAST(CUIXRibbonBackstageView, CWnd::FromHandlePermanent(hWnd)))
            return pView;
    return NULL;
}

void CUIXRibbonBackstageView::OnClose()
{
    // Closing the view returns to the frame's normal look: the view and its pages go.
    DestroyWindow();
}

CRect CUIXRibbonBackstageView::GetBackstageRect(CUIXRibbonBar* pRibbonBar) const
{
    CWnd* pFrame = GetParent();
    CRect rect(0, 0, 0, 0);
    if (pFrame == NULL)
        return rect;
    pFrame->GetClientRect(rect);
    // Without a ribbon window the rectangle stays the frame's whole client area.
    if (pRibbonBar->GetSafeHwnd() != NULL) {
        CRect rectRibbon;
        pRibbonBar->GetWindowRect(rectRibbon);
        pFrame->ScreenToClient(rectRibbon);
        rect.top = rectRibbon.top;
    }
    return rect;
}

BOOL CUIXRibbonBackstageView::OnKey(UINT nChar)
{
    switch (nChar) {
    case VK_ESCAPE:
        SendMessage(WM_CLOSE);
        return TRUE;
    case VK_HOME:
        SetFocus();
        return TRUE;
    }
    return FALSE;
}
