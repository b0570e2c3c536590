// The menu bar's frame registration, buttons from a menu and Alt-reveal state.
#include "UIXMenuBar.h"

#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXMDIFrameWnd.h"
#include "UIXToolbarMenuButton.h"

// Ties a menu bar to the library frame that hosts it and turns a Windows menu into toolbar
// buttons. Create and CreateEx must record the parent before they call the base class, because
// OnCreate runs inside that call and uses ParentWnd to register the bar with its frame.
// BuildFromMenu replaces the buttons; the last two methods end a keyboard reveal and report the
// highlighted button.
IMPLEMENT_DYNCREATE(CUIXMenuBar, CUIXToolBar)

BEGIN_MESSAGE_MAP(CUIXMenuBar, CUIXToolBar)
    ON_WM_CREATE()
END_MESSAGE_MAP()

BOOL CUIXMenuBar::AllCommandsShown = FALSE;

CUIXMenuBar::CUIXMenuBar()
    : RoundedFrameRegion(TRUE), ParentWnd(NULL), AltRevealMode(FALSE), RevealedByKeyboard(FALSE), Menu(NULL),
      DefaultMenu(NULL), DefaultMenuResId(0), DropDownArrows(FALSE)
{
}

CUIXMenuBar::~CUIXMenuBar() = default;

BOOL CUIXMenuBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    ParentWnd = pParentWnd;
    return CUIXToolBar::Create(pParentWnd, dwStyle, nID);
}

BOOL CUIXMenuBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rectBorders, UINT nID)
{
    ParentWnd = pParentWnd;
    return CUIXToolBar::CreateEx(pParentWnd, dwCtrlStyle, dwStyle, rectBorders, nID);
}

int CUIXMenuBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The frame hands the bar its menu (OnDefaultMenuReady, BuildFromMenu) and drops its own.
    if (CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, ParentWnd))
        pFrame->GetFrameImpl().SetMenuBar(this);
    else if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, ParentWnd))
        pMDIFrame->GetFrameImpl().SetMenuBar(this);
    return 0;
}

void CUIXMenuBar::OnDefaultMenuReady(HMENU /*hMenu*/)
{
}

BOOL CUIXMenuBar::BuildFromMenu(HMENU hMenu, BOOL bDefaultMenu, BOOL /*bForceUpdate*/)
{
    if (bDefaultMenu)
        DefaultMenu = hMenu;
    Menu = hMenu;
    // The old buttons go before the handle is checked, so a NULL or destroyed menu returns FALSE
    // with the bar already cleared.
    RemoveAllButtons();
    if (hMenu == NULL || !::IsMenu(hMenu))
        return FALSE;
    int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++) {
        MENUITEMINFO info = {sizeof(MENUITEMINFO)};
        info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE;
        if (!::GetMenuItemInfo(hMenu, i, TRUE, &info))
            continue;
        if (info.fType & MFT_SEPARATOR) {
            InsertSeparator();
            continue;
        }
        // The zeroed buffer gives an item without text an empty label; longer texts are cut at 255
        // characters.
        TCHAR szText[256] = {};
        ::GetMenuString(hMenu, i, szText, 255, MF_BYPOSITION);
        // A popup item has no command of its own, so its button gets the id (UINT)-1 and the
        // submenu handle.
        if (info.hSubMenu != NULL)
            InsertButton(new CUIXToolbarMenuButton((UINT)-1, info.hSubMenu, -1, szText));
        else
            InsertButton(new CUIXToolbarButton(info.wID, -1, szText));
    }
    AdjustLocations();
    return TRUE;
}

void CUIXMenuBar::HideAfterAltReveal()
{
    RevealedByKeyboard = FALSE;
    if (GetSafeHwnd() != NULL && IsVisible())
        ShowBar(FALSE, FALSE, FALSE);
}

void CUIXMenuBar::RaiseAccFocusEvent()
{
    // Child ids start at 1 because 0 means the bar itself: button 2 is reported as child 3.
    if (g_uixGlobalData.accessibilityOn && GetHighlightedButton() >= 0)
        g_uixGlobalData.CallNotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, GetHighlightedButton() + 1);
}
