// The tab window root: the tab records, adding, removing, showing and moving tabs, images, colours, fonts and
// the notifications of the active tab.
#include "UIXBaseTabWnd.h"

#include "UIXBaseControlBar.h"
#include "UIXDockingCBWrapper.h"
#include "UIXDockingControlBar.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMDIChildWnd.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBarImages.h"
#include "UIXToolTipFactory.h"
#include "UIXVisualManager.h"

#include <afxole.h>

#include <algorithm>

// Holds the tabs as CUIXTabInfo records in one array and keeps activeTab, an index into it, in
// step as tabs come and go. Adding, removing, hiding or moving a tab changes the records first,
// then recalculates the layout, then activates a tab through SetActiveTab and tells the parent and
// the top-level frame. In MDI mode a move changes only displayOrder, a separate list of indexes
// that is cleared whenever a tab is inserted or removed. Tooltips are registered under the tab's
// ID, which stays the same when its index changes. OnDestroy ends with CleanUp, which empties it
// all.
IMPLEMENT_DYNAMIC(CUIXBaseTabWnd, CUIXWnd)

namespace {

// The built-in automatic colours, for screens of more than 8 bits per pixel and for palette screens.
const COLORREF kAutoColors[] = {RGB(197, 212, 242), RGB(255, 220, 120), RGB(190, 206, 161), RGB(240, 160, 161),
                                RGB(188, 168, 225), RGB(156, 193, 182), RGB(247, 184, 134), RGB(217, 173, 194),
                                RGB(165, 194, 215), RGB(179, 166, 190), RGB(234, 214, 163), RGB(246, 250, 125),
                                RGB(181, 233, 157), RGB(95, 195, 207),  RGB(193, 131, 131), RGB(202, 202, 213)};
const COLORREF kAutoColorsPalette[] = {RGB(0, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255), RGB(192, 192, 192),
                                       RGB(255, 255, 0)};

// Used until SetTabBorderSize gives another width, and again when it is passed -1.
const int kDefaultBorderSize = 2;

BOOL IsWindowAlive(const CWnd* pWnd)
{
    // A CWnd can still hold the handle of a window that is gone, so the handle itself is tested as
    // well.
    return pWnd != NULL && pWnd->GetSafeHwnd() != NULL && ::IsWindow(pWnd->GetSafeHwnd());
}

} // namespace

// The notification range is as wide as it can be because the tools carry tab IDs, which rise with
// each inserted tab.
BEGIN_MESSAGE_MAP(CUIXBaseTabWnd, CUIXWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SETFONT, &CUIXBaseTabWnd::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CUIXBaseTabWnd::OnGetFont)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_WM_MBUTTONUP()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, &CUIXBaseTabWnd::OnNeedToolTipText)
END_MESSAGE_MAP()

CUIXBaseTabWnd::CUIXBaseTabWnd()
    : location(locationBottom), labelsNoPrefix(FALSE), upperCaseLabels(FALSE), scaleIcons(FALSE),
      dialogColors(FALSE), keepBorder(FALSE), drawnTab(-1), wrapNonBarWindows(FALSE), activateLastVisible(FALSE),
      highlightTabs(FALSE), activateOnRightClick(FALSE), tabCount(0), activeTab(-1), activeTabAtDragStart(-1),
      outsideImages(NULL), imageSize(0, 0), toolTip(NULL), closeToolTip(NULL), customToolTips(FALSE),
      nextTabID(1), tabBorderSize(kDefaultBorderSize), tabsHeight(0), autoDestroy(FALSE),
      hideInactiveWindows(TRUE), hotTab(-1), pressedTab(-1), activateOnMouseUp(FALSE), reorderByDragging(TRUE),
      noViewActivation(FALSE), hideSingleTab(FALSE), loneTabInert(FALSE), activeTabColor((COLORREF)-1),
      activeTabTextColor((COLORREF)-1), font(NULL), largeFontHeight(FALSE), mdiTabMode(FALSE),
      inPlaceEdit(FALSE), wrapperClass(NULL), autoColor(FALSE), builtInColors(TRUE), previousActiveTab(-1),
      activatePrevOnRemoval(FALSE), changeNotified(FALSE), mouseActivation(FALSE), movedDuringClick(FALSE),
      userActivation(FALSE), dragging(FALSE), paintsDeferred(FALSE), paintPending(FALSE), dragStartPoint(0, 0), grabOffset(0), editedTab(-1), labelEdit(NULL),
      restoredActiveTab(0), restoredLocation(locationBottom)
{
    // The size of the hash table can be set only while the map is still empty.
    keyMap.InitHashTable(10);
}

CUIXBaseTabWnd::~CUIXBaseTabWnd()
{
    delete labelEdit;
    // Records left when the window was never created or destroyed without WM_DESTROY.
    for (int i = 0; i < tabs.GetSize(); i++)
        delete static_cast<CUIXTabInfo*>(tabs[i]);
}

// ---- Records ----

CUIXTabInfo* CUIXBaseTabWnd::TabAt(int iTab) const
{
    // Callers may pass any index, -1 included, and get NULL back. Both limits are tested because
    // tabCount and the array differ for a moment while tabs are being removed.
    return iTab >= 0 && iTab < tabCount && iTab < tabs.GetSize() ? static_cast<CUIXTabInfo*>(tabs[iTab]) : NULL;
}

int CUIXBaseTabWnd::GetTabID(int iTab) const
{
    const CUIXTabInfo* pTab = TabAt(iTab);
    return pTab != NULL ? pTab->tabID : -1;
}

BOOL CUIXBaseTabWnd::IsNewTabPseudoTab(int iTab) const
{
    const CUIXTabInfo* pTab = TabAt(iTab);
    return pTab != NULL && pTab->newTabPseudoTab;
}

BOOL CUIXBaseTabWnd::IsFirstTab(int iTab) const
{
    // The display order counts only when it is as long as the tab array; otherwise the tabs are
    // shown in array order.
    if (displayOrder.GetSize() == 0 || displayOrder.GetSize() != tabs.GetSize())
        return iTab == 0;
    return displayOrder[0] == iTab;
}

int CUIXBaseTabWnd::GetPreviousTabInOrder(int iTab) const
{
    if (displayOrder.GetSize() != tabs.GetSize() || displayOrder.GetSize() == 0)
        return iTab > 0 && iTab < tabCount ? iTab - 1 : -1;
    // The order holds tab indexes by place: with {2, 0, 1} the tab before 0 is 2 and the tab
    // before 1 is 0. The search starts at place 1, so the first tab shown gets -1.
    for (int i = 1; i < displayOrder.GetSize(); i++) {
        if (displayOrder[i] == iTab)
            return displayOrder[i - 1];
    }
    return -1;
}

CWnd* CUIXBaseTabWnd::GetTabWnd(int iTab) const
{
    const CUIXTabInfo* pTab = TabAt(iTab);
    return pTab != NULL ? pTab->wnd : NULL;
}

CWnd* CUIXBaseTabWnd::GetTabWndNoWrapper(int iTab) const
{
    CWnd* pWnd = GetTabWnd(iTab);
    CUIXDockingCBWrapper* pWrapper = DYNAMIC_DOWNCAST(CUIXDockingCBWrapper, pWnd);
    // A wrapper that holds no window yet is returned itself.
    return pWrapper != NULL && pWrapper->GetWrappedWindow() != NULL ? pWrapper->GetWrappedWindow() : pWnd;
}

BOOL CUIXBaseTabWnd::GetTabRect(int iTab, CRect& rect) const
{
    // Finishes any layout still outstanding, so that the rectangle read below is current.
    CompleteLayout();
    const CUIXTabInfo* pTab = TabAt(iTab);
    if (pTab == NULL)
        return FALSE;
    // A hidden tab empties the rectangle and returns FALSE; an index out of range returns FALSE
    // and leaves the rectangle as it was.
    if (!pTab->visible) {
        rect.SetRectEmpty();
        return FALSE;
    }
    rect = pTab->rect;
    return TRUE;
}

BOOL CUIXBaseTabWnd::GetTabRectEx(int iTab, CRect& rect, BOOL* pbHighlighted, BOOL* pbPressed) const
{
    CompleteLayout();
    const CUIXTabInfo* pTab = TabAt(iTab);
    if (pTab == NULL)
        return FALSE;
    if (!pTab->visible) {
        rect.SetRectEmpty();
        return FALSE;
    }
    // Unlike GetTabRect this yields the rectangle of the close button, along with its state.
    // Either state pointer may be NULL.
    rect = pTab->rectClose;
    if (pbHighlighted != NULL)
        *pbHighlighted = pTab->closeHighlighted;
    if (pbPressed != NULL)
        *pbPressed = pTab->closePressed;
    return TRUE;
}

BOOL CUIXBaseTabWnd::GetTabLabel(int iTab, CString& strLabel) const
{
    const CUIXTabInfo* pTab = TabAt(iTab);
    if (pTab == NULL)
        return FALSE;
    // A tab that shows only its icon reports an empty label but still succeeds; the stored text
    // stays in the record.
    strLabel = pTab->iconOnly ? CString() : pTab->label;
    return TRUE;
}

BOOL CUIXBaseTabWnd::SetTabLabel(int iTab, const CString& strLabel)
{
    CUIXTabInfo* pTab = TabAt(iTab);
    // An empty label is refused, not stored.
    if (pTab == NULL || strLabel.IsEmpty())
        return FALSE;
    pTab->label = strLabel;
    RedoTabTool(pTab);
    // The window's own title follows the label, where the tab has a window.
    if (pTab->wnd != NULL && pTab->wnd->GetSafeHwnd() != NULL)
        pTab->wnd->SetWindowText(strLabel);
    // The width of a tab depends on its text, so the tabs are laid out again.
    RecalcLayout();
    return TRUE;
}

UINT CUIXBaseTabWnd::GetTabIcon(int iTab) const
{
    const CUIXTabInfo* pTab = TabAt(iTab);
    return pTab != NULL ? pTab->icon : (UINT)-1;
}

BOOL CUIXBaseTabWnd::SetTabIcon(int iTab, UINT uiIcon)
{
    CUIXTabInfo* pTab = TabAt(iTab);
    if (pTab == NULL)
        return FALSE;
    // A tab has either an icon handle or an index into the image list. The handle takes precedence
    // when images are looked up, so it is cleared for the index to count.
    pTab->SetIcon(NULL);
    pTab->icon = uiIcon;
    return TRUE;
}

BOOL CUIXBaseTabWnd::IsTabIconOnly(int iTab) const
{
    const CUIXTabInfo* pTab = TabAt(iTab);
    return pTab != NULL && pTab->iconOnly;
}

BOOL CUIXBaseTabWnd::SetTabIconOnly(int iTab, BOOL bIconOnly, BOOL bAlwaysShowToolTip)
{
    CUIXTabInfo* pTab = TabAt(iTab);
    if (pTab == NULL)
        return FALSE;
    pTab->iconOnly = bIconOnly;
    pTab->alwaysShowToolTip = bAlwaysShowToolTip;
    RecalcLayout();
    return TRUE;
}

BOOL CUIXBaseTabWnd::SetTabHicon(int iTab, HICON hIcon)
{
    CUIXTabInfo* pTab = TabAt(iTab);
    if (pTab == NULL)
        return FALSE;
    pTab->SetIcon(hIcon);
    // The reverse of SetTabIcon: with a handle set, the list index is put out of use.
    pTab->icon = (UINT)-1;
    // The size only grows, so that larger images on other tabs still fit; the height of the strip
    // depends on it.
    imageSize.cx = std::max((int)imageSize.cx, g_uixGlobalData.smallIconWidth);
    imageSize.cy = std::max((int)imageSize.cy, g_uixGlobalData.smallIconHeight);
    SetTabsHeight();
    return TRUE;
}

HICON CUIXBaseTabWnd::GetTabHicon(int iTab) const
{
    CUIXTabInfo* pTab = TabAt(iTab);
    if (pTab == NULL)
        return NULL;
    if (pTab->hIcon == NULL || !CUIXVisualManager::GetInstance()->IsLightImageMode())
        return pTab->hIcon;
    // The grey copy is made at the first request in light image mode and kept in the record. If it
    // cannot be made, the coloured icon is used.
    if (pTab->hGrayIcon == NULL)
        pTab->hGrayIcon = CUIXGlobalUtils::CreateGrayIcon(pTab->hIcon);
    return pTab->hGrayIcon != NULL ? pTab->hGrayIcon : pTab->hIcon;
}

COLORREF CUIXBaseTabWnd::GetTabBkColor(int iTab) const
{
    CUIXTabInfo* pTab = TabAt(iTab);
    if (pTab == NULL)
        return (COLORREF)-1;
    // A colour of -1 means none was set. Only then, and with automatic colours on, is one taken
    // from the table by index; with 16 colours, tab 17 gets entry 17 % 16 = 1.
    if (pTab->bkColor != (COLORREF)-1 || !autoColor || autoColors.GetSize() == 0)
        return pTab->bkColor;
    // The automatic colour sticks to the tab, so it keeps it wherever it moves.
    pTab->bkColor = autoColors[iTab % autoColors.GetSize()];
    return pTab->bkColor;
}

BOOL CUIXBaseTabWnd::SetTabBkColor(int iTab, COLORREF color)
{
    CUIXTabInfo* pTab = TabAt(iTab);
    if (pTab == NULL)
        return FALSE;
    pTab->bkColor = color;
    return TRUE;
}

COLORREF CUIXBaseTabWnd::GetTabTextColor(int iTab) const
{
    const CUIXTabInfo* pTab = TabAt(iTab);
    return pTab != NULL ? pTab->textColor : (COLORREF)-1;
}

BOOL CUIXBaseTabWnd::SetTabTextColor(int iTab, COLORREF color)
{
    CUIXTabInfo* pTab = TabAt(iTab);
    if (pTab == NULL)
        return FALSE;
    pTab->textColor = color;
    return TRUE;
}

int CUIXBaseTabWnd::GetTabFullWidth(int iTab) const
{
    CompleteLayout();
    const CUIXTabInfo* pTab = TabAt(iTab);
    return pTab != NULL ? pTab->fullWidth : 0;
}

BOOL CUIXBaseTabWnd::IsTabDetachable(int iTab) const
{
    const CUIXTabInfo* pTab = TabAt(iTab);
    return pTab != NULL && pTab->detachable;
}

BOOL CUIXBaseTabWnd::EnableTabDetach(int iTab, BOOL bEnable)
{
    CUIXTabInfo* pTab = TabAt(iTab);
    if (pTab == NULL)
        return FALSE;
    pTab->detachable = bEnable;
    return TRUE;
}

BOOL CUIXBaseTabWnd::IsTabVisible(int iTab) const
{
    const CUIXTabInfo* pTab = TabAt(iTab);
    return pTab != NULL && pTab->visible;
}

CWnd* CUIXBaseTabWnd::GetActiveWnd() const
{
    return GetTabWnd(activeTab);
}

int CUIXBaseTabWnd::GetVisibleTabsNum() const
{
    int nCount = 0;
    // No test for NULL: the loops over tabCount rely on one record for each index below it.
    for (int i = 0; i < tabCount; i++)
        nCount += TabAt(i)->visible ? 1 : 0;
    return nCount;
}

int CUIXBaseTabWnd::GetTabFromPoint(CPoint& pt) const
{
    for (int i = 0; i < tabCount; i++) {
        const CUIXTabInfo* pTab = TabAt(i);
        // Hidden tabs are skipped, as their rectangles may date from when they were last shown.
        if (pTab->visible && pTab->rect.PtInRect(pt))
            return i;
    }
    return -1;
}

int CUIXBaseTabWnd::GetTabFromHwnd(HWND hwnd) const
{
    for (int i = 0; i < tabCount; i++) {
        const CUIXTabInfo* pTab = TabAt(i);
        if (pTab->wnd == NULL)
            continue;
        if (pTab->wnd->GetSafeHwnd() == hwnd)
            return i;
        // The caller may know only the wrapped window and not the wrapper that the tab holds, so
        // both are compared.
        CUIXDockingCBWrapper* pWrapper = DYNAMIC_DOWNCAST(CUIXDockingCBWrapper, pTab->wnd);
        if (pWrapper != NULL && pWrapper->GetWrappedWindow() != NULL &&
            pWrapper->GetWrappedWindow()->GetSafeHwnd() == hwnd)
            return i;
    }
    return -1;
}

int CUIXBaseTabWnd::GetTabByID(int id) const
{
    for (int i = 0; i < tabCount; i++) {
        if (TabAt(i)->tabID == id)
            return i;
    }
    return -1;
}

int CUIXBaseTabWnd::FindTabByCtrlID(UINT nCtrlID, CUIXTabInfo*& pTabOut) const
{
    for (int i = 0; i < tabCount; i++) {
        CUIXTabInfo* pTab = TabAt(i);
        if (pTab->wnd != NULL && pTab->wnd->GetSafeHwnd() != NULL && (UINT)pTab->wnd->GetDlgCtrlID() == nCtrlID) {
            pTabOut = pTab;
            return i;
        }
    }
    // When nothing matches, the output pointer is cleared along with the result of -1.
    pTabOut = NULL;
    return -1;
}

BOOL CUIXBaseTabWnd::HasImage(int iTab) const
{
    const CUIXTabInfo* pTab = TabAt(iTab);
    if (pTab == NULL)
        return FALSE;
    // A list index alone is not enough: there must also be a list to draw it from.
    return pTab->hIcon != NULL || (GetImageList() != NULL && pTab->icon != (UINT)-1);
}

BOOL CUIXBaseTabWnd::HasColoredTabs() const
{
    for (int i = 0; i < tabCount; i++) {
        // Reading the colour gives a tab its automatic one if that is due, so with automatic
        // colours on this finds a coloured tab at once.
        if (GetTabBkColor(i) != (COLORREF)-1)
            return TRUE;
    }
    return FALSE;
}

// ---- Tooltips ----

void CUIXBaseTabWnd::AddToolsForTab(CUIXTabInfo* pTab)
{
    const CRect rectEmpty(0, 0, 0, 0);
    // The tools start with empty rectangles, and the record remembers that, since the tab has no
    // place before the next layout.
    pTab->toolRect = pTab->closeToolRect = rectEmpty;
    // With custom tooltips the text is asked for when the tip is shown, through TTN_NEEDTEXT;
    // otherwise the label is handed over now.
    if (toolTip->GetSafeHwnd() != NULL)
        toolTip->AddTool(this, customToolTips ? LPSTR_TEXTCALLBACK : (LPCTSTR)pTab->label, &rectEmpty, pTab->tabID);
    // The tip of the close button always asks for its text. It can use the same ID because it
    // belongs to a second tooltip control.
    if (closeToolTip->GetSafeHwnd() != NULL)
        closeToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &rectEmpty, pTab->tabID);
}

void CUIXBaseTabWnd::DeleteToolsForTab(const CUIXTabInfo* pTab)
{
    if (toolTip->GetSafeHwnd() != NULL)
        toolTip->DelTool(this, pTab->tabID);
    if (closeToolTip->GetSafeHwnd() != NULL)
        closeToolTip->DelTool(this, pTab->tabID);
}

void CUIXBaseTabWnd::RedoTabTool(CUIXTabInfo* pTab)
{
    if (toolTip->GetSafeHwnd() == NULL)
        return;
    // A tip with fixed text just gets the new label. This also turns a callback tip back into a
    // fixed one when custom tooltips are switched off.
    if (!customToolTips) {
        toolTip->UpdateTipText(pTab->label, this, pTab->tabID);
        return;
    }
    TOOLINFO info = {};
    info.cbSize = sizeof(info);
    info.hwnd = GetSafeHwnd();
    info.uId = (UINT_PTR)pTab->tabID;
    CRect rect(0, 0, 0, 0);
    // The tool is removed and added anew as a callback, so its rectangle is read first; without
    // that the tip would lose its place until the next layout.
    if (toolTip->GetToolInfo(&info))
        rect = info.rect;
    toolTip->DelTool(this, pTab->tabID);
    toolTip->AddTool(this, LPSTR_TEXTCALLBACK, &rect, pTab->tabID);
}

BOOL CUIXBaseTabWnd::EnableCustomToolTips(BOOL bEnable)
{
    if (customToolTips == bEnable)
        return TRUE;
    customToolTips = bEnable;
    if (toolTip->GetSafeHwnd() != NULL) {
        for (int i = 0; i < tabCount; i++)
            RedoTabTool(TabAt(i));
    }
    RecalcLayout();
    return TRUE;
}

// ---- Adding and removing ----

void CUIXBaseTabWnd::AddTabFromResource(CWnd* pTabWnd, UINT uiResTabLabel, UINT uiImageId, BOOL bDetachable)
{
    CString strLabel;
    strLabel.LoadString(uiResTabLabel);
    AddTab(pTabWnd, strLabel, uiImageId, bDetachable);
}

void CUIXBaseTabWnd::AddTab(CWnd* pTabWnd, LPCTSTR lpszTabLabel, UINT uiImageId, BOOL bDetachable)
{
    // A strip whose control ID is -1 silently takes no tab by this way. InsertTab itself makes no
    // such test.
    if (GetSafeHwnd() != NULL && GetDlgCtrlID() == -1)
        return;
    InsertTab(CreateWrapper(pTabWnd, lpszTabLabel, bDetachable), lpszTabLabel, -1, uiImageId, bDetachable);
}

void CUIXBaseTabWnd::InsertTabFromResource(CWnd* pNewWnd, UINT uiResTabLabel, int nInsertAt, UINT uiImageId,
                                           BOOL bDetachable)
{
    CString strLabel;
    strLabel.LoadString(uiResTabLabel);
    if (GetSafeHwnd() != NULL && GetDlgCtrlID() == -1)
        return;
    InsertTab(CreateWrapper(pNewWnd, strLabel, bDetachable), strLabel, nInsertAt, uiImageId, bDetachable);
}

void CUIXBaseTabWnd::InsertTab(CWnd* pNewWnd, LPCTSTR lpszTabLabel, int nInsertAt, UINT uiImageId,
                               BOOL bDetachable)
{
    pNewWnd = CreateWrapper(pNewWnd, lpszTabLabel, bDetachable);
    if (GetSafeHwnd() != NULL && !IsWindowVisible())
        ShowWindow(SW_SHOW);
    // An index outside the range, such as the -1 that AddTab passes, appends the tab.
    if (nInsertAt < 0 || nInsertAt > tabCount)
        nInsertAt = tabCount;
    // The new-tab pseudo tab must stay last: with four entries, the pseudo tab at 3, a tab
    // appended at 4 goes to 3 and pushes the pseudo tab to 4.
    if (IsNewTabEnabled() && tabCount > 0 && nInsertAt == tabCount && IsNewTabPseudoTab(tabCount - 1))
        nInsertAt--;

    // Read before the insertion, because afterwards the same index may name the new tab.
    CWnd* pActiveWnd = GetActiveWnd();
    // Only a docking bar can be detached, whatever the caller asked for.
    if (!DYNAMIC_DOWNCAST(CUIXDockingControlBar, pNewWnd))
        bDetachable = FALSE;
    CUIXTabInfo* pTab = new CUIXTabInfo(lpszTabLabel, uiImageId, pNewWnd, nextTabID, bDetachable);
    tabs.InsertAt(nInsertAt, pTab);
    tabCount++;
    AddToolsForTab(pTab);

    // Each tab takes a fresh number, so that IDs stay unique among the tabs and their tools.
    nextTabID++;
    // The stored indexes no longer fit the array; while the list is empty the array order applies.
    displayOrder.RemoveAll();
    OnChangeTabs();
    RecalcLayout();

    const BOOL bHasHwnd = pNewWnd != NULL && pNewWnd->GetSafeHwnd() != NULL;
    // The first tab becomes active at once, except in MDI mode, where that is left to the caller.
    if (tabCount == 1) {
        if (!mdiTabMode)
            SetActiveTab(0);
    } else {
        previousActiveTab = activeTab;
        if (nInsertAt == activeTab) {
            // The new tab takes the active index; the old active tab moved one to the right.
            previousActiveTab++;
            if (hideInactiveWindows && pActiveWnd != NULL && pActiveWnd->GetSafeHwnd() != NULL)
                pActiveWnd->ShowWindow(SW_HIDE);
            if (bHasHwnd)
                pNewWnd->ShowWindow(SW_SHOWNORMAL);
        } else if (hideInactiveWindows && bHasHwnd) {
            pNewWnd->ShowWindow(SW_HIDE);
        }
    }
    // Where inactive windows stay visible, the new window could lie over the active one, which is
    // therefore raised again.
    if (!hideInactiveWindows && pActiveWnd != NULL && pActiveWnd->GetSafeHwnd() != NULL && !mdiTabMode)
        pActiveWnd->BringWindowToTop();
}

void CUIXBaseTabWnd::DestroyTabWindow(CUIXTabInfo* pTab)
{
    // Without autoDestroy the windows belong to the caller and outlive their tabs.
    if (autoDestroy && IsWindowAlive(pTab->wnd))
        pTab->wnd->DestroyWindow();
}

// Picks the tab to activate once the one at iFrom is gone or hidden. Going down from the end, it
// settles on the first visible tab at or after iFrom. With tabs 0 to 3 left and iFrom 2, that is
// 2, the tab that moved into the gap. If the last tab was removed and the candidate is out of
// range, the search goes on below iFrom: with iFrom 4 and candidate 4 it gives 3. A candidate
// within range is kept if nothing visible follows.
int CUIXBaseTabWnd::ChooseTabAfter(int iFrom, int iCandidate) const
{
    for (int i = tabCount - 1; i >= 0; i--) {
        if (i < iFrom && iCandidate >= 0 && iCandidate < tabCount)
            break;
        if (TabAt(i)->visible)
            iCandidate = i;
    }
    return iCandidate;
}

BOOL CUIXBaseTabWnd::RemoveTab(int iTab, BOOL bRecalcLayout)
{
    if (TabAt(iTab) == NULL)
        return FALSE;
    // Removing the only tab takes the short way, which also starts the IDs at 1 again and reports
    // -1 as the active tab.
    if (tabCount == 1) {
        RemoveAllTabs();
        return TRUE;
    }
    const BOOL bWasActive = iTab == activeTab;
    CUIXTabInfo* pTab = TabAt(iTab);
    DeleteToolsForTab(pTab);
    // The record leaves the array before its window is destroyed, so messages sent during the
    // destruction can no longer find it.
    tabs.RemoveAt(iTab);
    tabCount--;
    displayOrder.RemoveAll();
    DestroyTabWindow(pTab);
    delete pTab;

    int iCandidate = -1;
    if (activeTab >= iTab) {
        if (activateLastVisible)
            GetLastVisibleTab(iCandidate);
        else
            iCandidate = ChooseTabAfter(iTab, activeTab);
        if (bWasActive || !activatePrevOnRemoval)
            activeTab = -1;
        else if (activeTab > iTab)
            activeTab--;
    }
    OnChangeTabs();
    // Without the layout the method ends here: no tab is activated and nobody is notified, which
    // is then up to the caller.
    if (!bRecalcLayout)
        return TRUE;
    RecalcLayout();
    // No candidate means that the active tab stood before the removed one, so its index still
    // holds and nothing changes for the user.
    if (iCandidate == -1)
        return TRUE;

    if (activatePrevOnRemoval && previousActiveTab != -1) {
        if (bWasActive) {
            // Indexes above the removed tab moved down by one: a previous tab at 4 becomes 3 when
            // tab 2 goes. From there the next visible tab is taken, in case that one is hidden.
            int iPrev = previousActiveTab > iTab ? previousActiveTab - 1 : previousActiveTab;
            int iFound = -1;
            GetNextVisibleTab(iPrev, iFound);
            SetActiveTab(iFound);
        } else if (previousActiveTab == iTab) {
            // The remembered tab itself is gone, so there is none to return to.
            previousActiveTab = -1;
        } else if (previousActiveTab > iTab) {
            previousActiveTab--;
        }
    } else {
        int iFound = -1;
        GetNextVisibleTab(iCandidate, iFound);
        SetActiveTab(iFound);
    }
    FireChangeActiveTab(activeTab);
    return TRUE;
}

void CUIXBaseTabWnd::RemoveAllTabs()
{
    // Cleared first, so that nothing refers to an active tab while the windows are being
    // destroyed.
    activeTab = -1;
    nextTabID = 1;
    for (int i = (int)tabs.GetSize() - 1; i >= 0; i--) {
        CUIXTabInfo* pTab = static_cast<CUIXTabInfo*>(tabs[i]);
        // Counting down ahead of the deletion puts the record out of TabAt's reach before it
        // becomes invalid; going from the end keeps the remaining indexes right.
        tabCount--;
        DeleteToolsForTab(pTab);
        DestroyTabWindow(pTab);
        delete pTab;
    }
    tabCount = 0;
    tabs.RemoveAll();
    displayOrder.RemoveAll();
    OnChangeTabs();
    RecalcLayout();
    FireChangeActiveTab(-1);
}

// Used as the strip's own window is destroyed. Unlike RemoveAllTabs it does no layout and notifies
// nobody, and the two tooltip controls go as well.
void CUIXBaseTabWnd::CleanUp()
{
    for (int i = 0; i < tabs.GetSize(); i++) {
        CUIXTabInfo* pTab = static_cast<CUIXTabInfo*>(tabs[i]);
        if (!pTab->newTabPseudoTab && pTab->wnd != NULL && pTab->wnd->GetSafeHwnd() != NULL &&
            !::IsWindow(pTab->wnd->GetSafeHwnd()))
            continue;
        // A control bar deletes itself as its window goes.
        const BOOL bSelfDeleting = autoDestroy && IsWindowAlive(pTab->wnd) &&
                                   pTab->wnd->IsKindOf(RUNTIME_CLASS(CUIXBaseControlBar));
        DestroyTabWindow(pTab);
        if (!bSelfDeleting)
            delete pTab;
    }
    CUIXToolTipFactory::DeleteToolTip(toolTip);
    CUIXToolTipFactory::DeleteToolTip(closeToolTip);
    tabs.RemoveAll();
    displayOrder.RemoveAll();
    tabCount = 0;
    activeTab = -1;
}

// ---- Showing, visible tabs, order ----

BOOL CUIXBaseTabWnd::ShowTab(int iTab, BOOL bShow, BOOL bRecalcLayout, BOOL bActivate)
{
    CUIXTabInfo* pTab = TabAt(iTab);
    if (pTab == NULL)
        return FALSE;
    // Nothing is laid out or announced when the tab is already in the wanted state.
    if (pTab->visible == bShow)
        return TRUE;
    // Counted before the flag changes, to recognise the first tab to appear in a strip that showed
    // none.
    const int nVisibleBefore = GetVisibleTabsNum();
    pTab->visible = bShow;
    int iCandidate = bShow ? activeTab : -1;
    if (!bShow) {
        if (hideInactiveWindows && IsWindowAlive(pTab->wnd))
            pTab->wnd->ShowWindow(SW_HIDE);
        if (iTab == activeTab) {
            // The tab is already marked hidden and the candidate is -1, so a visible neighbour is
            // found: the next one, or else the nearest before it. It stays -1 if no tab is
            // visible.
            iCandidate = ChooseTabAfter(iTab, iCandidate);
            activeTab = -1;
        }
    } else if (nVisibleBefore == 0) {
        // The first tab to become visible is activated, since no other could be.
        iCandidate = iTab;
    }
    if (bRecalcLayout)
        RecalcLayout();
    if ((iCandidate >= 0 && !bShow && activeTab == -1) || bActivate || nVisibleBefore == 0) {
        SetActiveTab(iCandidate);
        FireChangeActiveTab(activeTab);
    }
    return TRUE;
}

CWnd* CUIXBaseTabWnd::GetNextVisibleTab(int iStartFrom, int& iNextVisible)
{
    for (int i = std::max(0, iStartFrom); i < tabCount; i++) {
        if (TabAt(i)->visible) {
            iNextVisible = i;
            return TabAt(i)->wnd;
        }
    }
    // Nothing was visible from the start index to the end, so the search goes once more from 0. A
    // start of 0 does not repeat, which ends the recursion.
    if (iStartFrom > 0)
        return GetNextVisibleTab(0, iNextVisible);
    iNextVisible = -1;
    return NULL;
}

CWnd* CUIXBaseTabWnd::GetLastVisibleTab(int& iTabNum)
{
    for (int i = tabCount - 1; i >= 0; i--) {
        if (TabAt(i)->visible) {
            iTabNum = i;
            return TabAt(i)->wnd;
        }
    }
    iTabNum = -1;
    return NULL;
}

void CUIXBaseTabWnd::SwapTabs(int nFirst, int nSecond)
{
    // Negative indexes are out of range like any other.
    if (nFirst < 0 || nSecond < 0 || nFirst >= tabs.GetSize() || nSecond >= tabs.GetSize())
        return;
    const int iLast = tabCount - 1;
    // The pseudo tab at the end neither moves nor gives up its place.
    if (IsNewTabEnabled() && tabCount > 0 && IsNewTabPseudoTab(iLast) && (nFirst == iLast || nSecond == iLast))
        return;
    void* p = tabs[nFirst];
    tabs[nFirst] = tabs[nSecond];
    tabs[nSecond] = p;
}

void CUIXBaseTabWnd::MoveTab(int nSource, int nDest)
{
    // In MDI mode the source is a tab index and the destination a place in the display order, so
    // equal numbers can still mean a move.
    if (nSource == nDest && !mdiTabMode)
        return;
    CUIXTabInfo* pTab = TabAt(nSource);
    // The new-tab pseudo tab stays last: it is never the tab moved.
    if (pTab == NULL || pTab->newTabPseudoTab || nDest < -1 || nDest >= tabCount)
        return;
    // Without an active tab the tab still moves; only the re-activation is skipped.
    CUIXTabInfo* pActive = TabAt(activeTab);
    // The last place belongs to the pseudo tab: with four entries, a destination of 3 becomes 2.
    if (IsNewTabEnabled() && tabCount > 0 && nDest + 1 == tabCount && IsNewTabPseudoTab(tabCount - 1))
        nDest--;

    if (mdiTabMode) {
        // The first move, or one after tabs were added or removed, starts from the plain order 0,
        // 1, 2 and so on.
        if (displayOrder.GetSize() != tabs.GetSize()) {
            displayOrder.SetSize(tabs.GetSize());
            for (int i = 0; i < displayOrder.GetSize(); i++)
                displayOrder[i] = i;
        }
        // The last place, counted before the tab is taken out: once it is removed this index
        // equals the length, so the insertion below appends.
        if (nDest == -1)
            nDest = (int)displayOrder.GetSize() - 1;
        for (int i = 0; i < displayOrder.GetSize(); i++) {
            if (displayOrder[i] == nSource) {
                displayOrder.RemoveAt(i);
                break;
            }
        }
        // The records stay where they are, so activeTab remains valid. Moving tab 0 to place 2
        // turns {0, 1, 2} into {1, 2, 0}.
        displayOrder.InsertAt(nDest, nSource);
    } else {
        tabs.RemoveAt(nSource);
        if (nDest == -1)
            tabs.Add(pTab);
        else
            tabs.InsertAt(nDest, pTab);
        if (pActive != NULL) {
            for (int i = 0; i < tabCount; i++) {
                // activeTab still holds the old index, so the active record is looked up by
                // pointer. If it has another place now, it is activated there and the change
                // announced; otherwise nothing is sent.
                if (tabs[i] == pActive && i != activeTab) {
                    SetActiveTab(i);
                    FireChangeActiveTab(activeTab);
                    break;
                }
            }
        }
    }
    RecalcLayout();
}

BOOL CUIXBaseTabWnd::SetTabsOrder(const CArray<int, int>& arOrder)
{
    // The order names each tab once: entry i is the old index of the tab that goes to place i.
    // Everything is checked before the array is touched, so a refused order changes nothing.
    if (arOrder.GetSize() != tabCount)
        return FALSE;
    // A repeated or out-of-range index would keep one record twice and lose another.
    CArray<BOOL, BOOL> seen;
    seen.SetSize(tabCount);
    for (int i = 0; i < tabCount; i++) {
        const int iOld = arOrder[i];
        if (iOld < 0 || iOld >= tabCount || seen[iOld])
            return FALSE;
        seen[iOld] = TRUE;
    }
    CPtrArray old;
    old.Copy(tabs);
    tabs.RemoveAll();
    int iNewActive = -1;
    for (int i = 0; i < tabCount; i++) {
        tabs.Add(old[arOrder[i]]);
        // The active tab stays the same one under a new index: for {2, 0, 1} with tab 0 active,
        // activeTab becomes 1. There is neither a layout nor a notification here.
        if (arOrder[i] == activeTab && iNewActive == -1)
            iNewActive = i;
    }
    activeTab = iNewActive;
    return TRUE;
}

// ---- Images and heights ----

BOOL CUIXBaseTabWnd::SetImageList(UINT uiID, int cx, COLORREF clrTransp)
{
    CBitmap bmp;
    if (!bmp.LoadBitmap(uiID))
        return FALSE;
    // Both lists go before new ones are made: Create needs an empty object, and the grey copy was
    // built from the old images.
    images.DeleteImageList();
    grayImages.DeleteImageList();
    BITMAP info = {};
    bmp.GetBitmap(&info);
    UINT nFlags = clrTransp == (COLORREF)-1 ? 0 : ILC_MASK;
    // The list gets the colour depth of the bitmap. A depth not named here falls back to 4 bits.
    switch (info.bmBitsPixel) {
    case 8: nFlags |= ILC_COLOR8; break;
    case 16: nFlags |= ILC_COLOR16; break;
    case 24: nFlags |= ILC_COLOR24; break;
    case 32: nFlags |= ILC_COLOR32; break;
    default: nFlags |= ILC_COLOR4; break;
    }
    images.Create(cx, info.bmHeight, nFlags, 0, 0);
    images.Add(&bmp, clrTransp);
    imageSize = CSize(cx, info.bmHeight);
    SetTabsHeight();
    return TRUE;
}

BOOL CUIXBaseTabWnd::SetImageListHandle(HIMAGELIST hImageList)
{
    images.DeleteImageList();
    grayImages.DeleteImageList();
    // The size of the first image stands for the whole list. A NULL or empty list fails here.
    IMAGEINFO info = {};
    if (hImageList == NULL || !ImageList_GetImageInfo(hImageList, 0, &info))
        return FALSE;
    imageSize = CRect(info.rcImage).Size();
    // Only the handle is kept and the strip never destroys it, so the caller must keep the list
    // alive while it is in use.
    outsideImages = hImageList;
    SetTabsHeight();
    return TRUE;
}

void CUIXBaseTabWnd::ClearImageList()
{
    images.DeleteImageList();
    grayImages.DeleteImageList();
    imageSize = CSize(0, 0);
    SetTabsHeight();
}

void CUIXBaseTabWnd::ResetImageList()
{
    ClearImageList();
    // ClearImageList leaves an outside list in use; only here is the handle forgotten.
    outsideImages = NULL;
    keyMap.RemoveAll();
}

CImageList* CUIXBaseTabWnd::GetImageList() const
{
    // The strip's own images come before an outside list. The object made by FromHandle is
    // temporary in MFC, so the pointer must not be kept.
    if (images.GetSafeHandle() == NULL)
        return outsideImages != NULL ? CImageList::FromHandle(outsideImages) : NULL;
    if (!CUIXVisualManager::GetInstance()->IsLightImageMode())
        return const_cast<CImageList*>(&images);
    CImageList& gray = const_cast<CImageList&>(grayImages);
    // The grey list is built at the first request in light image mode and kept until the images
    // change.
    if (gray.GetSafeHandle() == NULL) {
        CUIXToolBarImages strip;
        strip.SetImageSize(imageSize);
        for (int i = 0; i < images.GetImageCount(); i++) {
            // ExtractIcon makes a new icon for each image. The strip is given it and the handle is
            // destroyed straight after, or one would be lost per image.
            HICON hIcon = const_cast<CImageList&>(images).ExtractIcon(i);
            strip.AddIcon(hIcon);
            ::DestroyIcon(hIcon);
        }
        strip.ConvertToGrayscale();
        gray.Create(imageSize.cx, imageSize.cy, ILC_COLOR32 | ILC_MASK, 0, 0);
        strip.FillImageList(&gray);
    }
    return gray.GetSafeHandle() != NULL ? &gray : const_cast<CImageList*>(&images);
}

void CUIXBaseTabWnd::SetTabsHeight()
{
    // An image adds 7 pixels of room, so 16 pixels in height need 23. Without images this part is
    // 0 and the text alone decides.
    const int nImagePart = imageSize.cy > 0 ? imageSize.cy + 7 : 0;
    int nMargin = 0;
    const int nTextPart = GetTabTextHeight(nMargin) + 7 - nMargin;
    tabsHeight = std::max(nImagePart, nTextPart);
}

int CUIXBaseTabWnd::GetTabTextHeight(int& nMargin)
{
    // The handle comes from WM_SETFONT and belongs to the sender, who may have deleted it since. A
    // handle that is no longer a font is dropped.
    if (font != NULL && ::GetObjectType(font) != OBJ_FONT)
        font = NULL;
    if (font != NULL) {
        // Before the window exists the handle is NULL, and GetDC then gives the screen's device
        // context, which will do for measuring.
        HDC hDC = ::GetDC(GetSafeHwnd());
        HGDIOBJ hOld = ::SelectObject(hDC, font);
        TEXTMETRIC tm = {};
        ::GetTextMetrics(hDC, &tm);
        ::SelectObject(hDC, hOld);
        ::ReleaseDC(GetSafeHwnd(), hDC);
        // A small font gets a narrower margin: a height of 13 returns 15, one of 16 returns 21.
        nMargin = tm.tmHeight < 15 ? 2 : 5;
        return tm.tmHeight + nMargin;
    }
    if (largeFontHeight) {
        nMargin = g_uixGlobalData.largeTextHeight / 5;
        return g_uixGlobalData.largeTextHeight;
    }
    nMargin = g_uixGlobalData.textMargin;
    return g_uixGlobalData.textHeight;
}

CFont* CUIXBaseTabWnd::GetTabFont()
{
    // Tested again here, because the font may have gone since the last measurement.
    if (font != NULL && ::GetObjectType(font) == OBJ_FONT)
        return CFont::FromHandle(font);
    return IsStyle8() ? &g_uixGlobalData.fontVertical : &g_uixGlobalData.fontRegular;
}

void CUIXBaseTabWnd::SetTabBorderSize(int nTabBorderSize, BOOL bRepaint)
{
    if (nTabBorderSize == -1)
        nTabBorderSize = kDefaultBorderSize;
    if (nTabBorderSize == tabBorderSize)
        return;
    tabBorderSize = nTabBorderSize;
    RecalcLayout();
    if (bRepaint && GetSafeHwnd() != NULL) {
        Invalidate();
        UpdateWindow();
    }
}

int CUIXBaseTabWnd::GetTabBorderSize() const
{
    // Without tabs in view there is no border either, whatever width was set.
    return GetTabsHeight() <= 0 ? 0 : tabBorderSize;
}

// ---- Colours and looks ----

void CUIXBaseTabWnd::RedrawNow()
{
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUIXBaseTabWnd::SetActiveTabColor(COLORREF clr)
{
    activeTabColor = clr;
    // The brush object must be empty before a new brush is made. It takes its colour from
    // GetActiveTabColor, so -1 gives a brush in the window colour.
    activeTabBrush.DeleteObject();
    activeTabBrush.CreateSolidBrush(GetActiveTabColor());
}

COLORREF CUIXBaseTabWnd::GetActiveTabColor() const
{
    return activeTabColor == (COLORREF)-1 ? g_uixGlobalData.colorWindow : activeTabColor;
}

COLORREF CUIXBaseTabWnd::GetActiveTabTextColor() const
{
    return activeTabTextColor == (COLORREF)-1 ? g_uixGlobalData.colorWindowText : activeTabTextColor;
}

void CUIXBaseTabWnd::InitAutoColors()
{
    // Colours given by the caller stay as they are; only the built-in table depends on the screen.
    if (!builtInColors)
        return;
    autoColors.RemoveAll();
    if (g_uixGlobalData.bitsPerPixel > 8) {
        for (COLORREF clr : kAutoColors)
            autoColors.Add(clr);
    } else {
        for (COLORREF clr : kAutoColorsPalette)
            autoColors.Add(clr);
    }
}

void CUIXBaseTabWnd::EnableAutoColor(BOOL bEnable)
{
    // Switching off clears the colour of each tab, including those set through SetTabBkColor,
    // since the record does not tell the two kinds apart.
    if (autoColor && !bEnable) {
        for (int i = 0; i < tabCount; i++)
            TabAt(i)->bkColor = (COLORREF)-1;
    }
    autoColor = bEnable;
    InitAutoColors();
    RedrawNow();
}

void CUIXBaseTabWnd::SetAutoColors(const CArray<COLORREF, COLORREF>& arColors)
{
    // The colours already handed out are taken back, so that the tabs pick from the new table when
    // next asked. An empty array returns to the built-in one.
    for (int i = 0; i < tabCount; i++)
        TabAt(i)->bkColor = (COLORREF)-1;
    autoColors.RemoveAll();
    if (arColors.GetSize() > 0) {
        autoColors.Copy(arColors);
        builtInColors = FALSE;
    } else {
        builtInColors = TRUE;
        InitAutoColors();
    }
    RedrawNow();
}

void CUIXBaseTabWnd::SetLabelNoPrefix(BOOL bNoPrefix, BOOL bRedraw)
{
    labelsNoPrefix = bNoPrefix;
    if (bRedraw)
        RedrawNow();
}

void CUIXBaseTabWnd::SetLargeFontHeight(BOOL bLarge)
{
    largeFontHeight = bLarge;
    if (GetSafeHwnd() != NULL) {
        SetTabsHeight();
        RecalcLayout();
        RedrawNow();
    }
}

void CUIXBaseTabWnd::SetLocation(int nLocation)
{
    location = nLocation;
    RecalcLayout();
    // The parent is redrawn with all its children, as the move can uncover areas outside the
    // strip.
    if (GetSafeHwnd() != NULL && GetParent() != NULL)
        GetParent()->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CUIXBaseTabWnd::HideSingleTab(BOOL bHide)
{
    if (hideSingleTab == bHide)
        return;
    hideSingleTab = bHide;
    if (GetSafeHwnd() != NULL)
        RecalcLayout();
}

void CUIXBaseTabWnd::InvalidateTab(int iTab)
{
    CRect rect;
    // A tab that is hidden or out of range has no rectangle to repaint.
    if (iTab >= 0 && GetTabRect(iTab, rect)) {
        InvalidateRect(rect);
        UpdateNow();
    }
}

CSize CUIXBaseTabWnd::GetMaxWindowSize() const
{
    CSize sizeMax(0, 0);
    for (int i = 0; i < tabCount; i++) {
        CWnd* pWnd = TabAt(i)->wnd;
        if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
            continue;
        CSize size;
        if (CUIXBaseControlBar* pBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pWnd)) {
            // A control bar is asked for the size it wants; other windows count with the size they
            // have.
            size = pBar->CalcFixedLayout(FALSE, TRUE);
        } else {
            CRect rect;
            pWnd->GetWindowRect(rect);
            size = rect.Size();
        }
        // Width and height are compared separately, so the result can combine the width of one
        // window with the height of another.
        sizeMax.cx = std::max(sizeMax.cx, size.cx);
        sizeMax.cy = std::max(sizeMax.cy, size.cy);
    }
    return sizeMax;
}

CWnd* CUIXBaseTabWnd::CreateWrapper(CWnd* pWndToWrap, LPCTSTR lpszTabLabel, BOOL bDetachable)
{
    // The window is returned as it is when there is none, when the tab is not to be detached, when
    // wrapping is off, or when it is a docking bar already.
    if (pWndToWrap == NULL || !bDetachable || !wrapNonBarWindows ||
        pWndToWrap->IsKindOf(RUNTIME_CLASS(CUIXDockingControlBar)))
        return pWndToWrap;
    CUIXDockingCBWrapper* pWrapper = NULL;
    if (wrapperClass != NULL)
        pWrapper = DYNAMIC_DOWNCAST(CUIXDockingCBWrapper, wrapperClass->CreateObject());
    else
        pWrapper = new CUIXDockingCBWrapper;
    if (pWrapper == NULL)
        return pWndToWrap;

    // Both values are read from the fresh wrapper before Create and given back to it once the
    // window is wrapped.
    const CRect rectInitial = pWrapper->m_rectInitial;
    const DWORD dwAlignmentSet = pWrapper->GetEnabledAlignment();
    DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    DWORD dwBarStyle = UIX_DEFAULT_PANE_STYLE;
    if (CUIXBaseControlBar* pBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pWndToWrap)) {
        // A bar that is wrapped passes its own styles on to the wrapper.
        dwStyle |= pBar->GetBarStyle();
        dwBarStyle = pBar->GetControlBarStyle();
    }
    // The wrapper takes over the control ID, so a search by ID still finds the tab; a window not
    // yet created counts as 0.
    const UINT nID = pWndToWrap->GetSafeHwnd() != NULL ? (UINT)pWndToWrap->GetDlgCtrlID() : 0;
    if (!pWrapper->Create(lpszTabLabel, this, rectInitial, TRUE, nID, dwStyle, UIX_CBRS_REGULAR_TABS,
                          dwBarStyle)) {
        // If the wrapper's window cannot be made, the tab falls back to the bare window.
        delete pWrapper;
        return pWndToWrap;
    }
    // Nobody else keeps the wrapper: it goes with its window.
    pWrapper->m_bDeleteOnDestroy = TRUE;
    // The tab strip names the wrapper: it shows no caption of its own.
    pWrapper->RecalcCaptionHeight(FALSE);
    pWrapper->AttachWrappedWindow(pWndToWrap);
    pWrapper->SetRecentFloatingRect(rectInitial);
    if (dwAlignmentSet != 0)
        pWrapper->EnableDocking(dwAlignmentSet);
    return pWrapper;
}

// ---- Notifications ----

CWnd* CUIXBaseTabWnd::GetNotifyFrame() const
{
    // A strip without a window has no frame to notify.
    return GetSafeHwnd() != NULL ? GetTopLevelFrame() : NULL;
}

void CUIXBaseTabWnd::FireChangeActiveTab(int nNewTab)
{
    CWnd* pParent = GetParent();
    CWnd* pFrame = GetNotifyFrame();
    if (pParent != NULL)
        pParent->SendMessage(UIXM_ONCHANGE_ACTIVE_TAB, (WPARAM)nNewTab, (LPARAM)this);
    // The parent may be the frame itself; the test keeps it from being told twice.
    if (pFrame != NULL && pFrame != pParent)
        pFrame->SendMessage(UIXM_ONCHANGE_ACTIVE_TAB, (WPARAM)nNewTab, (LPARAM)this);
    changeNotified = TRUE;
    // Accessible children are numbered from 1, so tab 0 is announced as child 1.
    if (nNewTab >= 0 && nNewTab < tabCount && IsAccessibilitySupported())
        g_uixGlobalData.CallNotifyWinEvent(EVENT_OBJECT_SELECTION, GetSafeHwnd(), OBJID_CLIENT, nNewTab + 1);
}

BOOL CUIXBaseTabWnd::FireChangingActiveTab(int nNewTab)
{
    CWnd* pParent = GetParent();
    CWnd* pFrame = GetNotifyFrame();
    // Any result other than 0 forbids the change. The parent is asked first, and its refusal is
    // final, so the frame is not asked then.
    if (pParent != NULL && pParent->SendMessage(UIXM_ON_CHANGING_ACTIVE_TAB, (WPARAM)nNewTab, (LPARAM)this) != 0)
        return TRUE;
    if (pFrame != NULL && pFrame != pParent)
        return pFrame->SendMessage(UIXM_ON_CHANGING_ACTIVE_TAB, (WPARAM)nNewTab, (LPARAM)this) != 0;
    return FALSE;
}

BOOL CUIXBaseTabWnd::FireNewTab()
{
    CWnd* pParent = GetParent();
    CWnd* pFrame = GetNotifyFrame();
    // Whoever returns something other than 0 has made the new tab, and the frame is asked only if
    // the parent did not.
    if (pParent != NULL && pParent->SendMessage(UIXM_NEW_TAB, 0, (LPARAM)this) != 0)
        return TRUE;
    return pFrame != NULL && pFrame != pParent && pFrame->SendMessage(UIXM_NEW_TAB, 0, (LPARAM)this) != 0;
}

void CUIXBaseTabWnd::CloseTabWnd(CWnd* pWnd)
{
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return;
    // A document may ask about its unsaved work as it closes: it comes to the screen first, its tab chosen.
    if (CUIXMDIChildWnd* pChild = mdiTabMode ? DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pWnd) : NULL)
        pChild->CloseOnScreen();
    else
        pWnd->SendMessage(WM_CLOSE);
}

// ---- Messages ----

int CUIXBaseTabWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Wrappers are docking bars and need a frame to dock to; without one, windows are put into
    // tabs as they are.
    if (FindParentFrameAcrossMiniFrames(this) == NULL)
        wrapNonBarWindows = FALSE;
    // A drop target can be registered only after OLE has been initialised in this thread.
    if (AfxOleIsInitialized())
        dropTarget.RegisterOwner(this);
    return 0;
}

void CUIXBaseTabWnd::OnDestroy()
{
    // The edit field is a child window and is closed while the tab it belongs to still exists.
    if (labelEdit != NULL)
        EndRenameTab();
    dragging = FALSE;
    CleanUp();
    CUIXWnd::OnDestroy();
}

LRESULT CUIXBaseTabWnd::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    font = (HFONT)wParam;
    // The low word is the sender's request to redraw. Without it the font is stored but the height
    // and layout wait for the next recalculation.
    if (LOWORD(lParam)) {
        SetTabsHeight();
        RecalcLayout();
        RedrawNow();
    }
    OnFontChanged();
    return 0;
}

LRESULT CUIXBaseTabWnd::OnGetFont(WPARAM, LPARAM)
{
    // NULL if no font was set; the default that GetTabFont falls back on is not reported.
    return (LRESULT)font;
}

void CUIXBaseTabWnd::OnSysColorChange()
{
    CUIXWnd::OnSysColorChange();
    // Refills the built-in table, as the colour depth may differ now. Tabs that already hold a
    // colour keep it.
    InitAutoColors();
}

void CUIXBaseTabWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CUIXWnd::OnWindowPosChanged(lpwndpos);
    // Set on each change of position or size, so a click in progress can tell that the strip has
    // moved under it.
    movedDuringClick = TRUE;
}
