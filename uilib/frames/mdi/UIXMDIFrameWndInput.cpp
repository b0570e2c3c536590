// The multiple-document frame's pre-translation, commands, menus and the context menu of its tabs.
#include "UIXMDIFrameWnd.h"

#include "UIXContextMenuManager.h"
#include "UIXGlobalData.h"
#include "UIXMDIChildWnd.h"
#include "UIXMenuBar.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "UIXRibbonBar.h"
#include "UIXSlider.h"
#include "UIXSmartDockingManager.h"
#include "UIXToolBar.h"
#include "UIXToolbarMenuButton.h"

#include <afxole.h>

#include <vector>

#include "uilib_res.h"

namespace {

// The system's document list in the window menu starts here; 0xFF09 opens its own more-windows dialog.
const UINT kFirstDocumentItem = 0xFF00;
// The nine numbered items before it are 0xFF00 to 0xFF08. With tab groups on, ListGroupDocuments
// numbers on without a gap, so there the same id stands for the tenth document.
const UINT kMoreWindowsItem = 0xFF09;

CPoint MessagePoint(const MSG* pMsg)
{
    // The casts through short keep the sign. On a screen left of the primary one a coordinate is
    // negative: a low word of 0xFFF6 becomes -10 and not 65526.
    return CPoint((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
}

CPoint MessageScreenPoint(const MSG* pMsg)
{
    CPoint pt = MessagePoint(pMsg);
    // Client-area mouse messages carry client coordinates, while ProcessMouseClick and
    // ProcessMouseMove are given screen points here. If the window is gone, the point comes back
    // unconverted.
    if (::IsWindow(pMsg->hwnd))
        ::ClientToScreen(pMsg->hwnd, &pt);
    return pt;
}

BOOL HasWindowCommand(HMENU hMenu)
{
    // An invalid handle gives a count of -1, so the loop does not run and the answer is FALSE.
    // Submenus report (UINT)-1 as their id, which lies outside the range tested.
    for (int i = 0; i < ::GetMenuItemCount(hMenu); i++) {
        UINT nID = ::GetMenuItemID(hMenu, i);
        if (nID >= ID_WINDOW_NEW && nID <= ID_WINDOW_NEW + 0xF)
            return TRUE;
    }
    return FALSE;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Pre-translation and commands

int CUIXMDIFrameWnd::PreTranslateKeyDown(MSG* pMsg)
{
    // The help key is kept from the library's key handling, so it can travel on to the base class.
    if (!CUIXFrameImpl::IsHelpKey(pMsg) && m_Impl.ProcessKeyboard((int)pMsg->wParam))
        return TRUE;
    if (pMsg->wParam == VK_ESCAPE) {
        if (m_Impl.IsFullScreen() && !m_Impl.IsPrintPreview()) {
            m_Impl.InvokeFullScreenCommand();
            return TRUE;
        }
        // Cancelling a docking drag does not use up the key: Escape goes on to the capture test
        // below and, if nothing there takes it, to the base class.
        if (m_dockManager.IsSmartDockingDrag())
            m_dockManager.m_pSDManager->CancelDrag();
        CWnd* pCapture = CWnd::GetCapture();
        if (pCapture != NULL && pCapture->IsKindOf(RUNTIME_CLASS(CUIXSlider))) {
            pCapture->SendMessage(WM_CANCELMODE);
            return TRUE;
        }
    }
    // Ctrl+F4 closes the active document in an MDI frame, so a running mouse capture is cancelled
    // first. The key itself is not consumed.
    if (pMsg->wParam == VK_F4 && ::GetKeyState(VK_CONTROL) < 0) {
        if (CWnd* pCapture = CWnd::GetCapture())
            CancelCapturedWindow(pCapture);
    }
    // -1 means undecided. PreTranslateMessage returns any other value as its own result, so a new
    // branch must return TRUE or -1: a FALSE would skip the base class's pre-translation.
    return -1;
}

BOOL CUIXMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // Ctrl+F6 and Ctrl+Tab (with Shift: backwards) go to the next document in tab order while tabs are on.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_F6 || pMsg->wParam == VK_TAB) &&
        ::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_MENU) >= 0 && AreMDITabs()) {
        const HWND hActive = (HWND)m_wndClientArea.SendMessage(WM_MDIGETACTIVE);
        if (hActive != NULL) {
            // WM_MDINEXT takes the window to start from and a direction: zero goes forward,
            // nonzero (Shift held) backward. With no active document the key gets the ordinary
            // treatment below.
            m_wndClientArea.SendMessage(WM_MDINEXT, (WPARAM)hActive, ::GetKeyState(VK_SHIFT) < 0);
            return TRUE;
        }
    }
    switch (pMsg->message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        // The order of the two tests matters: handling the click may destroy the window clicked.
        // The message then counts as handled, so that it is not dispatched to a dead handle.
        if (m_Impl.ProcessMouseClick(pMsg->message, MessageScreenPoint(pMsg), pMsg->hwnd) || !::IsWindow(pMsg->hwnd))
            return TRUE;
        break;
    case WM_MOUSEWHEEL:
        if (m_Impl.ProcessMouseWheel(pMsg->wParam, pMsg->lParam))
            return TRUE;
        break;
    case WM_MOUSEMOVE:
        if (m_Impl.ProcessMouseMove(MessageScreenPoint(pMsg)))
            return TRUE;
        break;
    case WM_SYSKEYUP:
        if (m_Impl.ProcessSysKeyUp(pMsg->wParam, pMsg->lParam))
            return TRUE;
        break;

    case WM_KEYUP:
        if (m_Impl.ProcessKeyUp(pMsg->wParam, pMsg->lParam))
            return TRUE;
        break;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
        // Non-client messages already carry screen coordinates, so the point is passed without the
        // conversion the client messages need.
        if (m_Impl.ProcessMouseClick(pMsg->message, MessagePoint(pMsg), pMsg->hwnd))
            return TRUE;
        break;
    case WM_KEYDOWN: {
        const int nResult = PreTranslateKeyDown(pMsg);
        if (nResult != -1)
            return nResult;
        break;
    }
    case WM_SYSKEYDOWN: {
        CUIXRibbonBar* pRibbon = m_Impl.ribbonBar;
        if (pRibbon != NULL && pRibbon->ProcessSysKey(this, (UINT)pMsg->wParam, pMsg->lParam))
            return TRUE;
        // Alt+F4 while the ribbon is blocking goes straight to the base class, past the toolbar,
        // mnemonic and popup handling below.
        if (pMsg->wParam == VK_F4 && pRibbon != NULL && pRibbon->IsBlocking())
            return CMDIFrameWnd::PreTranslateMessage(pMsg);
        if (CUIXPopupMenu::GetActivePopupMenu() == NULL)
            m_Impl.CancelToolbarsMode();
        [[fallthrough]];
    }
    case WM_CONTEXTMENU: {
        // If the setting hides the mnemonics, the first message to arrive here reveals them. The
        // shown flag keeps later ones from redrawing the buttons again.
        if (!g_uixGlobalData.keyboardCuesSetting && !g_uixGlobalData.keyboardCuesShown) {
            g_uixGlobalData.keyboardCuesShown = TRUE;
            CUIXToolBar::RedrawMnemonicButtons();
        }
        CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu();
        // With a popup open, Alt or F10 only closes it. The key is consumed, so it does not also
        // activate a menu.
        if (pPopup != NULL && (pMsg->wParam == VK_MENU || pMsg->wParam == VK_F10)) {
            pPopup->SendMessage(WM_CLOSE);
            return TRUE;
        }
        if (m_Impl.ProcessKeyboard((int)pMsg->wParam))
            return TRUE;
        break;
    }
    }
    return CMDIFrameWnd::PreTranslateMessage(pMsg);
}

BOOL CUIXMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    BOOL bResult;
    // bResult has no initial value and is read only when PreprocessCommand returns TRUE, so that
    // method must set it in that case.
    if (m_Impl.PreprocessCommand(wParam, &bResult))
        return bResult;
    // The system would look up a document item of the Window menu in its own list, which holds only the documents
    // that show.
    if (lParam == 0 && ActivateListedDocument(LOWORD(wParam)))
        return TRUE;
    return CMDIFrameWnd::OnCommand(wParam, lParam);
}

BOOL CUIXMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The standard command routing comes first. The control bars are asked only about commands
    // that nothing there handled.
    if (CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_dockManager.ProcessControlBarsCommand(nID, nCode, pExtra, pHandlerInfo);
}

//////////////////////////////////////////////////////////////////////////////
// Menus

HMENU CUIXMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar)
{
    // The handle is kept because OnInitMenuPopup recognizes the window menu by it, and
    // AddWindowsToMenu reads the document items from it. While it is NULL, ShowPopupMenu lists no
    // documents.
    m_hmenuWindow = CMDIFrameWnd::GetWindowMenuPopup(hMenuBar);
    return m_hmenuWindow;
}

BOOL CUIXMDIFrameWnd::ShowPopupMenu(CUIXPopupMenu* pMenuPopup)
{
    if (!m_Impl.OnShowPopupMenu(pMenuPopup))
        return FALSE;
    // The documents are added only to a popup that holds one of the window commands, which is how
    // the Window menu is told from the others, and not while the toolbars are being customized.
    if (pMenuPopup != NULL && !CUIXToolBar::IsCustomizeMode() && m_hmenuWindow != NULL &&
        pMenuPopup->HMenu != NULL && HasWindowCommand(pMenuPopup->HMenu))
        AddWindowsToMenu(pMenuPopup);
    // A popup whose frame is already drawn is accepted without asking the overridable
    // OnShowPopupMenu again.
    if (pMenuPopup != NULL && pMenuPopup->FrameDrawn)
        return TRUE;
    return OnShowPopupMenu(pMenuPopup);
}

CString CUIXMDIFrameWnd::GetWindowListText(int i, CWnd* pDocument)
{
    CString strLabel;
    if (CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pDocument))
        strLabel = pChild->GetFrameText();
    else
        pDocument->GetWindowText(strLabel);
    // As the system numbers its list: the first nine with a mnemonic.
    CString strText;
    // The index counts from 0 and the label from 1: index 0 with the label Report gives "&1
    // Report", index 9 gives "10 Report".
    strText.Format(i < 9 ? _T("&%d %s") : _T("%d %s"), i + 1, (LPCTSTR)strLabel);
    return strText;
}

void CUIXMDIFrameWnd::ListGroupDocuments(HMENU hWindowMenu)
{
    // The system's list names only the documents that show; its items give way to the groups' documents.
    for (int i = ::GetMenuItemCount(hWindowMenu) - 1; i >= 0; i--) {
        // The loop runs from the end because deleting an item by position shifts those after it.
        // Positions still to be visited stay valid.
        const UINT nID = ::GetMenuItemID(hWindowMenu, i);
        // A submenu reports (UINT)-1, which would pass the lower bound, so it is excluded
        // explicitly.
        if (nID >= kFirstDocumentItem && nID != (UINT)-1)
            ::DeleteMenu(hWindowMenu, i, MF_BYPOSITION);
    }
    // A document's place in this vector sets its command id. ActivateListedDocument fetches the
    // vector anew and maps the id back by the same order.
    const std::vector<CWnd*> documents = m_wndClientArea.GetGroupDocuments();
    const int nLast = ::GetMenuItemCount(hWindowMenu) - 1;
    // Earlier runs leave their separator behind when the document items are deleted. Testing the
    // last item keeps separators from piling up each time the menu opens.
    if (!documents.empty() && nLast >= 0 && (::GetMenuState(hWindowMenu, nLast, MF_BYPOSITION) & MF_SEPARATOR) == 0)
        ::AppendMenu(hWindowMenu, MF_SEPARATOR, 0, NULL);
    CWnd* pActive = MDIGetActive();
    for (int i = 0; i < (int)documents.size(); i++)
        ::AppendMenu(hWindowMenu, MF_STRING | (documents[i] == pActive ? MF_CHECKED : 0), kFirstDocumentItem + i,
                     GetWindowListText(i, documents[i]));
}

void CUIXMDIFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    // The list is rebuilt each time the window menu is about to open, so it follows documents
    // opened, closed or moved since. Without tab groups the system's own list stays.
    if (!bSysMenu && pPopupMenu->GetSafeHmenu() == m_hmenuWindow && m_wndClientArea.AreTabGroups())
        ListGroupDocuments(m_hmenuWindow);
    CMDIFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

BOOL CUIXMDIFrameWnd::ActivateListedDocument(UINT nID)
{
    if (!m_wndClientArea.AreTabGroups() || nID < kFirstDocumentItem)
        return FALSE;
    const std::vector<CWnd*> documents = m_wndClientArea.GetGroupDocuments();
    // The subtraction is unsigned and cannot wrap, since smaller ids were turned away above. With
    // three documents 0xFF00 to 0xFF02 are accepted, and 0xFF03 goes back to OnCommand for the
    // base class.
    if (nID - kFirstDocumentItem >= documents.size())
        return FALSE;
    MDIActivate(documents[nID - kFirstDocumentItem]);
    return TRUE;
}

void CUIXMDIFrameWnd::AddWindowsToMenu(CUIXPopupMenu* pMenuPopup)
{
    BOOL bFirst = TRUE;
    BOOL bMoreWindows = FALSE;
    // With tab groups the documents hidden behind their groups' active tabs are listed too, in tab order.
    if (m_wndClientArea.AreTabGroups()) {
        ListGroupDocuments(m_hmenuWindow);
        // The difference is 9, so nine documents still fit the numbered items and the tenth brings
        // in the windows dialog, if one is set.
        bMoreWindows = m_wndClientArea.GetGroupDocuments().size() > kMoreWindowsItem - kFirstDocumentItem;
    }
    const int nCount = ::GetMenuItemCount(m_hmenuWindow);
    for (int i = 0; i < nCount; i++) {
        const UINT nID = ::GetMenuItemID(m_hmenuWindow, i);
        // Only document items are copied: the menu's ordinary commands lie below the range, and
        // submenus report (UINT)-1.
        if (nID < kFirstDocumentItem || nID == (UINT)-1)
            continue;
        // When the frame has a windows dialog of its own, this item is left out and the dialog's
        // item is added after the loop.
        if (nID == kMoreWindowsItem && m_uiWindowsDlgMenuId != 0) {
            bMoreWindows = TRUE;
            continue;
        }
        // The separator comes with the first document item, so a menu without documents gets none.
        if (bFirst) {
            pMenuPopup->GetMenuBar()->InsertSeparator();
            if (!m_wndClientArea.AreTabGroups())
                ::SendMessage(m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
            bFirst = FALSE;
        }
        TCHAR szText[1024] = {};
        ::GetMenuString(m_hmenuWindow, i, szText, 1024, MF_BYPOSITION);
        CUIXToolbarMenuButton button(nID, NULL, -1, szText);
        if (::GetMenuState(m_hmenuWindow, i, MF_BYPOSITION) & MF_CHECKED)
            button.Style |= 0x10000;
        pMenuPopup->GetMenuBar()->InsertButtonCopy(button);
    }
    if (m_uiWindowsDlgMenuId == 0 || (!bMoreWindows && !m_bShowWindowsDlgAlways))
        return;
    // An empty list is left empty. A list in use receives the command once, however often the menu
    // opens.
    if (!CUIXToolBar::BasicCommands.IsEmpty() && CUIXToolBar::BasicCommands.Find(m_uiWindowsDlgMenuId) == NULL)
        CUIXToolBar::BasicCommands.AddTail(m_uiWindowsDlgMenuId);
    CUIXToolbarMenuButton button(m_uiWindowsDlgMenuId, NULL, -1, m_strWindowsDlgMenuText);
    pMenuPopup->GetMenuBar()->InsertButtonCopy(button);
}

BOOL CUIXMDIFrameWnd::OnSetMenu(HMENU hMenu)
{
    COleClientItem* pItem = GetActiveInPlaceItem();
    if (pItem != NULL && pItem->GetInPlaceWindow() != NULL)
        return FALSE;
    CUIXRibbonBar* pRibbon = m_Impl.ribbonBar;
    // GetSafeHwnd accepts a null pointer, so this also covers a frame without a ribbon.
    const BOOL bRibbonVisible = pRibbon->GetSafeHwnd() != NULL && pRibbon->IsWindowVisible();
    if (bRibbonVisible || m_Impl.IsFullScreen()) {
        ::SetMenu(m_hWnd, NULL);
        // Another child became active: the ribbon's caption buttons act on it now.
        if (bRibbonVisible)
            pRibbon->SetActiveMDIChild(MDIGetActive());
        return TRUE;
    }
    CUIXMenuBar* pMenuBar = m_Impl.menuBar;
    if (pMenuBar == NULL)
        return FALSE;
    ::SetMenu(m_hWnd, NULL);
    // A null menu stands for the frame's default one, so the menu bar is rebuilt from that.
    pMenuBar->BuildFromMenu(hMenu != NULL ? hMenu : m_Impl.defaultMenu, FALSE, FALSE);
    return TRUE;
}

void CUIXMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    CMDIFrameWnd::OnUpdateFrameMenu(hMenuAlt);
    CUIXMenuBar* pMenuBar = m_Impl.menuBar;
    CUIXRibbonBar* pRibbon = m_Impl.ribbonBar;
    const BOOL bBarVisible = (pMenuBar->GetSafeHwnd() != NULL && pMenuBar->IsWindowVisible()) ||
                             (pRibbon->GetSafeHwnd() != NULL && pRibbon->IsWindowVisible());
    if (!bBarVisible)
        return;
    // The base class has just put a native menu on the frame. It is taken off again while a
    // library bar shows, unless an embedded object is active in place, which needs the alternative
    // menu.
    COleClientItem* pItem = GetActiveInPlaceItem();
    ::SetMenu(m_hWnd, pItem != NULL && pItem->GetInPlaceWindow() != NULL ? hMenuAlt : NULL);
}

//////////////////////////////////////////////////////////////////////////////
// The context menu of the tabs

void CUIXMDIFrameWnd::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CUIXTabWnd& strip = m_wndClientArea.GetMDITabs();
    if (strip.GetSafeHwnd() == NULL) {
        Default();
        return;
    }
    // No menu opens over another popup or while the left button is held, as it is during a drag.
    if (CUIXPopupMenu::GetActivePopupMenu() != NULL || ::GetAsyncKeyState(VK_LBUTTON) < 0)
        return;
    if (pWnd == &m_wndClientArea) {
        // The hit test needs client coordinates, but the menu is placed by screen coordinates, so
        // the conversion is made on a copy.
        CPoint ptClient = point;
        m_wndClientArea.ScreenToClient(&ptClient);
        // The documents hidden behind their groups' active tabs do not count.
        CWnd* pUnder = m_wndClientArea.ChildWindowFromPoint(ptClient, CWP_SKIPINVISIBLE);
        if (CUIXTabWnd* pGroup = DYNAMIC_DOWNCAST(CUIXTabWnd, pUnder)) {
            if (m_wndClientArea.IsTabGroup(pGroup))
                OnTabContextMenu(pGroup, point);
            return;
        }
        // The bars menu over the empty client area belongs to the dock manager's context menu.
        return;
    }
    if (pWnd == &strip) {
        OnTabContextMenu(&strip, point);
        return;
    }
    // A right click on a group's strip reaches the frame naming the group itself: the window system passes the
    // message up from the window clicked, the client area included, without changing the window it names.
    CUIXTabWnd* pGroup = DYNAMIC_DOWNCAST(CUIXTabWnd, pWnd);
    if (pGroup != NULL && m_wndClientArea.IsTabGroup(pGroup)) {
        OnTabContextMenu(pGroup, point);
        return;
    }
    Default();
}

void CUIXMDIFrameWnd::OnTabContextMenu(CUIXTabWnd* pTabWnd, CPoint point)
{
    CPoint ptTab = point;
    pTabWnd->ScreenToClient(&ptTab);
    const int iTab = pTabWnd->GetTabFromPoint(ptTab);
    if (iTab < 0)
        return;
    // The tab is activated before the menu opens because ShowMDITabContextMenu applies its command
    // to the active document, not to a tab passed to it.
    pTabWnd->SetActiveTab(iTab);
    CRect rectExtended;
    // A click on the tab's close button offers no menu.
    if (pTabWnd->GetTabRectEx(iTab, rectExtended) && rectExtended.PtInRect(ptTab))
        return;
    ShowMDITabContextMenu(point, m_wndClientArea.GetTabGroupMenuItems(), FALSE);
}

BOOL CUIXMDIFrameWnd::ShowMDITabContextMenu(CPoint point, DWORD dwAllowedItems, BOOL /*bTabDrop*/)
{
    if ((dwAllowedItems & CUIXMainClientAreaWnd::itemTabbedDocument) == 0 || g_pContextMenuMgr == NULL)
        return FALSE;
    CMenu menu;
    menu.CreatePopupMenu();
    CString strText;
    strText.LoadString(IDS_UIX_TABBED_DOCUMENT);
    // The item is checked because the document is a tabbed one now. Choosing it turns the document
    // back into a docking pane.
    menu.AppendMenu(MF_STRING | MF_CHECKED, tabbedDocumentCommand, strText);
    const UINT nCommand = g_pContextMenuMgr->TrackPopupMenu(menu.GetSafeHmenu(), point.x, point.y, this);
    // Messages are processed while the menu is open, so the frame may have been destroyed by the
    // time the command comes back. The window is tested before any member is used.
    if (::IsWindow(m_hWnd) && nCommand == tabbedDocumentCommand) {
        if (CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, MDIGetActive()))
            TabbedDocumentToControlBar(pChild);
    }
    menu.DestroyMenu();
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Context help

void CUIXMDIFrameWnd::OnContextHelp()
{
    m_bContextHelp = TRUE;
    // The toolbars must enter help mode before the base call, which runs its own message loop
    // until the mode ends. The condition is the one under which the base class enters the mode.
    if (!m_bHelpMode && CanEnterHelpMode())
        CUIXToolBar::SetHelpMode(TRUE);
    CMDIFrameWnd::OnContextHelp();
    // If the frame is still in help mode after the call, the toolbars stay in it too.
    if (!m_bHelpMode)
        CUIXToolBar::SetHelpMode(FALSE);
    m_bContextHelp = FALSE;
}

void CUIXMDIFrameWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (dwData == 0 && m_bContextHelp) {
        OnContextHelp();
        return;
    }
    CMDIFrameWnd::WinHelp(dwData, nCmd);
}

void CUIXMDIFrameWnd::HtmlHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (dwData == 0 && m_bContextHelp) {
        OnContextHelp();
        return;
    }
    CMDIFrameWnd::HtmlHelp(dwData, nCmd);
}

//////////////////////////////////////////////////////////////////////////////
// System notifications

void CUIXMDIFrameWnd::OnCompositionChanged()
{
    m_Impl.OnDWMCompositionChanged();
}

UINT CUIXMDIFrameWnd::OnPowerBroadcast(UINT nPowerEvent, LPARAM nEventData)
{
    const UINT nResult = CMDIFrameWnd::OnPowerBroadcast(nPowerEvent, nEventData);
    if (nPowerEvent == PBT_APMRESUMESUSPEND)
        g_uixGlobalData.ReloadAfterResume();
    return nResult;
}
