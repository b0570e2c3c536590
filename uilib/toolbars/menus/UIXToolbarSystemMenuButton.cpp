// The maximized MDI child's icon and system menu on the menu bar.
#include "UIXToolbarSystemMenuButton.h"

#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXToolBar.h"

#include <afxpriv.h>

#include <algorithm>

// Shows an icon on the menu bar and opens a popup that mirrors the child's live system menu. The
// base class builds the menu from its items, CreateMenuHandle copies the current states onto it
// from SystemMenu, and OnAfterCreatePopupMenu points the popup's messages at the active MDI child.
// A double click first drops any popup through OnCancelMode, then sends the close command itself.
// Icon and SystemMenu are plain handles that copies share and no method here destroys.
IMPLEMENT_SERIAL(CUIXToolbarSystemMenuButton, CUIXToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

namespace {

// The MDI frame a window belongs to, looking through a floating bar's mini frame; NULL for any other frame.
CMDIFrameWnd* FindMDIFrame(CWnd* pWnd)
{
    CWnd* pFrame = FindParentFrameAcrossMiniFrames(pWnd);
    if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)))
        pFrame = pFrame->GetParent();
    return DYNAMIC_DOWNCAST(CMDIFrameWnd, pFrame);
}

} // namespace

CUIXToolbarSystemMenuButton::CUIXToolbarSystemMenuButton() : Icon(NULL), SystemMenu(NULL)
{
}

CUIXToolbarSystemMenuButton::CUIXToolbarSystemMenuButton(HMENU hSystemMenu, HICON hIcon)
    : CUIXToolbarMenuButton(0, hSystemMenu, -1), Icon(hIcon != NULL ? hIcon : g_uixGlobalData.iconApplication),
      SystemMenu(hSystemMenu)
{
}

void CUIXToolbarSystemMenuButton::Serialize(CArchive& /*ar*/)
{
}

void CUIXToolbarSystemMenuButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarMenuButton::CopyFrom(src);
    if (const CUIXToolbarSystemMenuButton* pSrc =
            DYNAMIC_DOWNCAST(CUIXToolbarSystemMenuButton, const_cast<CUIXToolbarButton*>(&src))) {
        Icon = pSrc->Icon;
        SystemMenu = pSrc->SystemMenu;
    }
}

BOOL CUIXToolbarSystemMenuButton::CreateFromMenu(HMENU hMenu)
{
    SystemMenu = hMenu;
    return TRUE;
}

HMENU CUIXToolbarSystemMenuButton::CreateMenuHandle()
{
    HMENU hMenu = CUIXToolbarMenuButton::CreateMenuHandle();
    // If the system menu has been destroyed since the handle was stored, the base menu is returned
    // with its own states.
    if (hMenu == NULL || !::IsMenu(SystemMenu))
        return hMenu;
    const int nCount = ::GetMenuItemCount(SystemMenu);
    for (int i = 0; i < nCount; i++) {
        const UINT uiId = ::GetMenuItemID(SystemMenu, i);
        const UINT uiState = ::GetMenuState(SystemMenu, i, MF_BYPOSITION);
        if (uiState & MF_CHECKED)
            ::CheckMenuItem(hMenu, uiId, MF_CHECKED);
        if (uiState & MF_DISABLED)
            ::EnableMenuItem(hMenu, uiId, MF_DISABLED);
        // Each EnableMenuItem call replaces the earlier state, so an item with both bits set ends
        // up greyed.
        if (uiState & MF_GRAYED)
            ::EnableMenuItem(hMenu, uiId, MF_GRAYED);
    }
    return hMenu;
}

void CUIXToolbarSystemMenuButton::OnAfterCreatePopupMenu()
{
    if (PopupMenu == NULL || PopupMenu->GetSafeHwnd() == NULL)
        return;
    CWnd* pFrame = g_pActiveIPFrame;
    if (pFrame == NULL)
        pFrame = PopupMenu->GetTopLevelFrame();
    if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)))
        pFrame = pFrame->GetParent();
    // For a frame that is not MDI the cast gives NULL, and MessageWnd keeps the value it had.
    if (CMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, pFrame))
        PopupMenu->MessageWnd = pMDIFrame->MDIGetActive();
}

CSize CUIXToolbarSystemMenuButton::OnCalculateSize(CDC* /*pDC*/, const CSize& sizeDefault, BOOL /*bHorz*/)
{
    return CSize(::GetSystemMetrics(SM_CXMENUSIZE), sizeDefault.cy);
}

void CUIXToolbarSystemMenuButton::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* /*pImages*/,
                                         BOOL /*bHorz*/, BOOL /*bCustomizeMode*/, BOOL /*bHighlight*/,
                                         BOOL /*bDrawBorder*/, BOOL /*bGrayDisabledButtons*/)
{
    if (Icon == NULL) {
        pDC->FillSolidRect(rect, RGB(255, 0, 0));
        return;
    }
    const int cx = std::min(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CXMENUSIZE));
    // The lower of the two heights keeps the icon within a menu button: with 16 and 19 it is 16,
    // and in a rectangle 22 high it starts 3 pixels down.
    const int cy = std::min(::GetSystemMetrics(SM_CYSMICON), ::GetSystemMetrics(SM_CYMENUSIZE));
    ::DrawIconEx(pDC->GetSafeHdc(), rect.left, rect.top + (rect.Height() - cy) / 2, Icon, cx, cy, 0, NULL,
                 DI_NORMAL);
}

BOOL CUIXToolbarSystemMenuButton::IsCloseEnabled(HMENU hSystemMenu, BOOL bMissingEnabled)
{
    MENUITEMINFO info = {sizeof(info)};
    info.fMask = MIIM_STATE;
    if (!::GetMenuItemInfo(hSystemMenu, SC_CLOSE, FALSE, &info))
        return bMissingEnabled;
    // MFS_GRAYED is 3, so either of its two bits makes the result FALSE.
    return (info.fState & MFS_GRAYED) == 0;
}

void CUIXToolbarSystemMenuButton::OnDblClk(CWnd* pWnd)
{
    if (CUIXToolBar::CustomizeMode)
        return;
    OnCancelMode();
    CMDIFrameWnd* pFrame = FindMDIFrame(pWnd);
    if (pFrame == NULL)
        return;
    CMDIChildWnd* pChild = pFrame->MDIGetActive();
    if (pChild == NULL)
        return;
    CMenu* pSysMenu = pChild->GetSystemMenu(FALSE);
    // TRUE lets a menu without an SC_CLOSE entry still close the child; only an entry found greyed
    // stops it.
    if (pSysMenu != NULL && !IsCloseEnabled(pSysMenu->GetSafeHmenu(), TRUE))
        return;
    // SendMessage returns after the child has handled the command, by which time its window may be
    // gone, so pChild is not used again.
    pChild->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void CUIXToolbarSystemMenuButton::OnCancelMode()
{
    if (PopupMenu != NULL && PopupMenu->GetSafeHwnd() != NULL) {
        // While the popup is carrying out a command it stays open, and PopupMenu and PendingClose
        // keep their values.
        if (PopupMenu->InCommand())
            return;
        PopupMenu->CommitCustomization();
        // The popup's link back to this button is cut before it closes.
        PopupMenu->ParentButton = NULL;
        PopupMenu->CloseMenu(FALSE);
    }
    PopupMenu = NULL;
    PendingClose = FALSE;
}
