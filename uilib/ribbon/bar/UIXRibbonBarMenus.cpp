// The ribbon's own menus: an element's context menu (a right click on the bar or in one of its popups, or the
// keyboard's context-menu key) and the quick access toolbar's customize menu. Both are the system's popup menus:
// the user's choice is carried out here, the toolbar changed and the bar laid out again.
#include "UIXRibbonBar.h"

#include "UIXPopupMenu.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXRibbonQuickAccessToolbar.h"
#include "UIXToolBar.h"
#include "uilib_res.h"

namespace {

// The items' commands (TrackPopupMenu answers them; no WM_COMMAND goes out).
const UINT kMenuAdd = 1;
const UINT kMenuRemove = 2;
const UINT kMenuMinimize = 3;
// The customize menu's commands: this plus the command's place in its list.
const UINT kMenuFirstCommand = 100;

// A command's name as a menu item: its label, else its tooltip or its string; a literal ampersand doubled.
CString MenuItemText(CUIXBaseRibbonElement* pElement)
{
    CString strText = pElement->GetCommandName();
    strText.Replace(_T("&"), _T("&&"));
    return strText;
}

} // namespace

BOOL CUIXRibbonBar::IsOnQuickAccessToolbar(const CUIXBaseRibbonElement* pElement) const
{
    if (pElement == NULL)
        return FALSE;
    if (pElement->parentGroup == &quickAccessToolbar)
        return TRUE;
    // A copy of one of its commands in the popup of those the toolbar had no room for.
    const CUIXRibbonPanelMenuBar* pHost = pElement->parentMenuBar;
    return pHost != NULL && pHost->quickAccessPopup && pElement->IsQATCopy();
}

BOOL CUIXRibbonBar::CanAddToQuickAccessToolbar(CUIXBaseRibbonElement* pElement) const
{
    if (pElement == NULL || IsOnQuickAccessToolbar(pElement) || !pElement->CanBeAddedToQAT())
        return FALSE;
    const UINT nID = pElement->GetQATID();
    return nID != 0 && nID != (UINT)-1;
}

BOOL CUIXRibbonBar::ShowElementContextMenu(CWnd* pWnd, int x, int y, CUIXBaseRibbonElement* pElement)
{
    CMenu menu;
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL || backstageMode || CUIXToolBar::IsCustomizeMode() ||
        !menu.CreatePopupMenu())
        return FALSE;
    const BOOL bOnToolbar = IsOnQuickAccessToolbar(pElement);
    if (bOnToolbar) {
        menu.AppendMenu(MF_STRING, kMenuRemove, UIXRibbonLoadString(IDS_UIX_RIBBON_REMOVE_FROM_QAT));
    } else if (CanAddToQuickAccessToolbar(pElement)) {
        // A command the toolbar shows already is not put there twice.
        const BOOL bThere = quickAccessToolbar.FindCommand(pElement->GetQATID()) >= 0;
        menu.AppendMenu(MF_STRING | (bThere ? MF_GRAYED : 0), kMenuAdd, UIXRibbonLoadString(IDS_UIX_RIBBON_ADD_TO_QAT));
    }
    if (menu.GetMenuItemCount() > 0)
        menu.AppendMenu(MF_SEPARATOR);
    const BOOL bMinimized = (hideFlags & hideElements) != 0;
    menu.AppendMenu(MF_STRING | (bMinimized ? MF_CHECKED : 0), kMenuMinimize,
                    UIXRibbonLoadString(IDS_UIX_RIBBON_MINIMIZE));

    const UINT nQATID = pElement != NULL ? pElement->GetQATID() : 0;
    // The element may be a copy in a popup that closes while the menu is up: it is read afterwards only while the
    // window that shows it is there.
    const HWND hWnd = GetSafeHwnd();
    const HWND hHost = pWnd->GetSafeHwnd();
    PopTooltip();
    const UINT nChosen = (UINT)menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                                                   x, y, pWnd);
    if (!::IsWindow(hWnd) || nChosen == 0)
        return TRUE;
    // A choice made in a popup's menu (a page of the minimised ribbon, the toolbar's hidden commands) closes the
    // popup, whose copies may no longer be what the ribbon shows; it goes once its own handling of the click is over.
    if (hHost != hWnd && ::IsWindow(hHost))
        ::PostMessage(::GetParent(hHost), WM_CLOSE, 0, 0);
    switch (nChosen) {
    case kMenuAdd:
        if (::IsWindow(hHost) && pElement != NULL)
            quickAccessToolbar.Add(pElement);
        break;
    case kMenuRemove:
        quickAccessToolbar.RemoveCommand(quickAccessToolbar.FindCommand(nQATID));
        break;
    case kMenuMinimize:
        ToggleMinimizeState();
        return TRUE;
    default:
        return TRUE;
    }
    LayOutAgain();
    return TRUE;
}

void CUIXRibbonBar::OnContextMenu(CWnd* /*pWnd*/, CPoint point)
{
    if (CUIXPopupMenu::GetActivePopupMenu() != NULL || CUIXToolBar::IsCustomizeMode() || backstageMode)
        return;
    CUIXBaseRibbonElement* pElement = NULL;
    if (point == CPoint(-1, -1)) {
        // From the keyboard: at the focused element's top-left corner, else at the bar's.
        pElement = GetFocused();
        CRect rectAnchor = pElement != NULL ? pElement->rect : CRect(0, 0, 0, 0);
        point = rectAnchor.TopLeft();
        ClientToScreen(&point);
    } else {
        CPoint ptClient = point;
        ScreenToClient(&ptClient);
        pElement = GetToolTipElement(ptClient);
    }
    CancelKeyboardMode(FALSE);
    ShowElementContextMenu(this, point.x, point.y, pElement);
}

BOOL CUIXRibbonBar::ShowQuickAccessCustomizeMenu(CWnd* pWnd, int x, int y,
                                                 CUIXRibbonQuickAccessCustomizeButton* pButton)
{
    CMenu menu;
    if (pWnd == NULL || !menu.CreatePopupMenu())
        return FALSE;
    // The commands it may show: those it started with (its default state), then any other it shows; each checked
    // while it shows.
    CArray<UINT, UINT> commands;
    for (int i = 0; i < quickAccessToolbar.defaultState.commands.GetSize(); i++)
        commands.Add(quickAccessToolbar.defaultState.commands[i]);
    for (int i = 0; i < quickAccessToolbar.GetCommandCount(); i++) {
        const UINT nID = quickAccessToolbar.GetButton(i)->GetQATID();
        BOOL bListed = FALSE;
        for (int j = 0; j < commands.GetSize() && !bListed; j++)
            bListed = commands[j] == nID;
        if (!bListed)
            commands.Add(nID);
    }
    menu.AppendMenu(MF_STRING | MF_GRAYED, 0, UIXRibbonLoadString(IDS_UIX_RIBBON_CUSTOMIZE_QAT));
    for (int i = 0; i < commands.GetSize(); i++) {
        const int nIndex = quickAccessToolbar.FindCommand(commands[i]);
        CUIXBaseRibbonElement* pElement =
            nIndex >= 0 ? quickAccessToolbar.GetButton(nIndex) : FindByID(commands[i], FALSE, TRUE);
        // A command the ribbon no longer has is left out.
        if (pElement == NULL)
            continue;
        menu.AppendMenu(MF_STRING | (nIndex >= 0 ? MF_CHECKED : 0), kMenuFirstCommand + i, MenuItemText(pElement));
    }
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | ((hideFlags & hideElements) != 0 ? MF_CHECKED : 0), kMenuMinimize,
                    UIXRibbonLoadString(IDS_UIX_RIBBON_MINIMIZE));

    const HWND hWnd = GetSafeHwnd();
    // A copy lives as long as the popup bar that shows it.
    CUIXRibbonPanelMenuBar* pCopyHost = pButton != NULL ? pButton->GetParentMenuBar() : NULL;
    const HWND hCopyHost = pCopyHost != NULL ? pCopyHost->GetSafeHwnd() : NULL;
    PopTooltip();
    const UINT nChosen = (UINT)menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                                                   x, y, pWnd);
    if (!::IsWindow(hWnd))
        return TRUE;
    // The button that opened the menu is up again: the toolbar's own, or its copy at the end of the overflow
    // popup, whose bar follows the mouse again only once nothing in it is dropped down.
    CUIXBaseRibbonElement* pOpener = pButton != NULL ? pButton : quickAccessToolbar.GetCustomizeButton();
    if (pCopyHost != NULL && !::IsWindow(hCopyHost))
        pOpener = NULL;
    if (pOpener != NULL && pOpener->popupMenu == NULL) {
        pOpener->droppedDown = FALSE;
        pOpener->highlighted = FALSE;
        pOpener->Redraw();
    }
    if (nChosen == kMenuMinimize) {
        ToggleMinimizeState();
        return TRUE;
    }
    if (nChosen < kMenuFirstCommand || nChosen - kMenuFirstCommand >= (UINT)commands.GetSize())
        return TRUE;
    // A shown command is hidden, a hidden one shown again at the end of the row.
    const UINT nID = commands[nChosen - kMenuFirstCommand];
    const int nIndex = quickAccessToolbar.FindCommand(nID);
    if (nIndex >= 0)
        quickAccessToolbar.RemoveCommand(nIndex);
    else
        quickAccessToolbar.Add(FindByID(nID, FALSE, TRUE));
    // The overflow popup shows copies of the commands as they were.
    if (pCopyHost != NULL && ::IsWindow(hCopyHost))
        if (CUIXBaseRibbonElement* pCustomize = quickAccessToolbar.GetCustomizeButton())
            pCustomize->ClosePopupMenu();
    LayOutAgain();
    return TRUE;
}
