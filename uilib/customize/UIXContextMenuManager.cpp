#include "UIXContextMenuManager.h"

CUIXContextMenuManager* g_pContextMenuMgr = NULL;

UINT CUIXContextMenuManager::TrackPopupMenu(HMENU hMenu, int x, int y, CWnd* pWndOwner, BOOL bRightAlign)
{
    const UINT nFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | (bRightAlign ? TPM_RIGHTALIGN : 0);
    return (UINT)::TrackPopupMenu(hMenu, nFlags, x, y, 0, pWndOwner->GetSafeHwnd(), NULL);
}

BOOL CUIXContextMenuManager::ShowPopupMenu(HMENU hMenu, int x, int y, CWnd* pWndOwner, BOOL /*bOwnMessage*/,
                                           BOOL /*bPopupMenu*/, BOOL bRightAlign)
{
    const UINT nCommand = TrackPopupMenu(hMenu, x, y, pWndOwner, bRightAlign);
    if (nCommand != 0 && pWndOwner->GetSafeHwnd() != NULL)
        pWndOwner->PostMessage(WM_COMMAND, nCommand);
    return TRUE;
}
