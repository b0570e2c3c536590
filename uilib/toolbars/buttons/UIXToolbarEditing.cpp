// The shared handling of the toolbar buttons' edit windows.
#include "UIXToolbarEditing.h"

#include "UIXContextMenuManager.h"
#include "UIXTrackMouse.h"

namespace UIXToolbarEditing {

BOOL HandleTabOrEscape(CWnd* pEdit, const MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return FALSE;
    if (pMsg->wParam == VK_TAB) {
        if (CWnd* pParent = pEdit->GetParent()) {
            HWND hNext = ::GetNextDlgTabItem(pParent->m_hWnd, pEdit->m_hWnd, FALSE);
            if (hNext != NULL)
                ::SetFocus(hNext);
        }
        // Tab is consumed even when no next tab stop was found, so it does not reach the edit or
        // the accelerators.
        return TRUE;
    }
    if (pMsg->wParam == VK_ESCAPE) {
        CWnd* pFrame = pEdit->GetTopLevelFrame();
        // Without a frame to take the focus, Escape is reported as unhandled and the caller goes
        // on with its own processing.
        if (pFrame == NULL)
            return FALSE;
        pFrame->SetFocus();
        return TRUE;
    }
    return FALSE;
}

void TrackMouseLeave(CWnd* pEdit, BOOL& bTracked)
{
    if (bTracked)
        return;
    // The flag is set before the request and stays set until the caller's leave handler clears it;
    // repeated mouse moves therefore cost nothing.
    bTracked = TRUE;
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, pEdit->m_hWnd, HOVER_DEFAULT};
    ::TrackMouseLeave(&track);
}

BOOL ShowContextMenu(CWnd* pClicked, UINT uiMenuResId, CPoint point)
{
    HINSTANCE hResources = AfxGetResourceHandle();
    if (uiMenuResId == 0 || hResources == NULL)
        return FALSE;
    // The loaded menu is kept: the popup may still use it when this returns.
    HMENU hMenu = ::LoadMenu(hResources, MAKEINTRESOURCE(uiMenuResId));
    // A menu resource loads as a menu bar, which cannot be shown as a popup itself, so its first
    // submenu is taken.
    HMENU hSubMenu = hMenu != NULL ? ::GetSubMenu(hMenu, 0) : NULL;
    if (hSubMenu == NULL)
        return FALSE;
    // The popup belongs to the edit's parent rather than the edit, so the parent's window receives
    // the chosen command.
    CWnd* pOwner = pClicked->GetParent();
    if (g_pContextMenuMgr != NULL)
        g_pContextMenuMgr->ShowPopupMenu(hSubMenu, point.x, point.y, pOwner, FALSE, TRUE, FALSE);
    else
        ::TrackPopupMenu(hSubMenu, TPM_CENTERALIGN, point.x, point.y, 0, pOwner->GetSafeHwnd(), NULL);
    return TRUE;
}

} // namespace UIXToolbarEditing
