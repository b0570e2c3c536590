// The tasks pane's navigation toolbar and its pages menu.
#include "UIXTasksPane.h"

#include "UIXCaptionMenuButton.h"
#include "UIXGlobalData.h"
#include "UIXPopupMenuBar.h"
#include "UIXTasksPaneHistoryButton.h"
#include "UIXTasksPaneMenuButton.h"
#include "UIXTasksPaneNavigateButton.h"
#include "UIXTasksPanePage.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

namespace {

// Images of the toolbar strips: back, forward, home, close.
enum { kImageBack = 0, kImageForward = 1, kImageHome = 2, kImageClose = 3 };
const DWORD kToolbarStyle = WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM |
                            CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_HIDE_INPLACE;

} // namespace

// Builds the bar in a fixed order: window and style, then image and button sizes, then the bitmap,
// then the buttons. FALSE means that the pane has no window yet or that the bar's window could not
// be created.
BOOL CUIXTasksPane::CreateNavigationToolbar()
{
    if (GetSafeHwnd() == NULL || !navigationToolbar.Create(this, kToolbarStyle, 1))
        return FALSE;
    navigationToolbar.SetBarStyle(navigationToolbar.GetBarStyle() & ~CBRS_GRIPPER);
    navigationToolbar.SetOwner(this);
    // With the pane as owner and frame routing off, the buttons' commands are meant for the pane's
    // own handlers such as OnBack and OnOtherPage.
    navigationToolbar.RouteCommandsViaFrame = FALSE;

    // Large images need all three conditions; in high contrast mode the small strip is used
    // whatever the color depth.
    const BOOL bLarge = g_uixGlobalData.useHighColorImages && g_uixGlobalData.bitsPerPixel >= 16 &&
                        !CUIXVisualManager::IsHighContrastMode();
    CSize sizeImage = bLarge ? CSize(16, 16) : CSize(12, 12);
    UINT uiBitmap = bLarge ? IDB_UIX_TASKSPANE_TOOLS_LARGE : IDB_UIX_TASKSPANE_TOOLS;
    // A bitmap set on the pane replaces either stock strip. Without an image size of its own it is
    // cut at the 16 or 12 pixels chosen above.
    if (toolbarBitmapId != 0) {
        uiBitmap = toolbarBitmapId;
        if (toolbarImageSize != CSize(0, 0))
            sizeImage = toolbarImageSize;
    }
    // Two pixels on each side of the image: 16 gives a 20 pixel button, 12 gives 16. A custom
    // button size counts only together with a custom bitmap.
    CSize sizeButton = sizeImage + CSize(4, 4);
    if (toolbarBitmapId != 0 && toolbarButtonSize != CSize(0, 0))
        sizeButton = toolbarButtonSize;
    // Adding 0.5 before the cast rounds to the nearest pixel: 22 at a scale of 1.25 is 27.5 and
    // becomes 28. Only the button size is scaled here; the image size is passed on as it is.
    const double dblScale = g_uixGlobalData.GetDisplayScale();
    if (dblScale != 1.0)
        sizeButton = CSize((int)(sizeButton.cx * dblScale + 0.5), (int)(sizeButton.cy * dblScale + 0.5));
    navigationToolbar.SetLockedSizes(sizeButton, sizeImage);
    navigationToolbar.LoadBitmap(uiBitmap, 0, 0, TRUE);

    CString strBack, strForward, strHome, strClose, strCaption;
    strBack.LoadString(IDS_UIX_BACK);
    strForward.LoadString(IDS_UIX_TASKSPANE_FORWARD);
    strHome.LoadString(IDS_UIX_TASKSPANE_HOME);
    strClose.LoadString(IDS_UIX_TASKSPANE_CLOSE);
    strCaption.LoadString(IDS_UIX_TASKSPANE_CAPTION);
    navigationToolbar.RemoveAllButtons();
    // Cleared along with the buttons they pointed to. Without history menus they stay NULL, which
    // OnBack and OnForward test before using them.
    backHistoryButton = forwardHistoryButton = NULL;
    if (useHistoryMenus) {
        backHistoryButton = AddHistoryButton(IDS_UIX_BACK, kImageBack, strBack);
        forwardHistoryButton = AddHistoryButton(IDS_UIX_TASKSPANE_FORWARD, kImageForward, strForward);
    } else {
        navigationToolbar.InsertButton(new CUIXTasksPaneNavigateButton(IDS_UIX_BACK, kImageBack, strBack));
        navigationToolbar.InsertButton(new CUIXTasksPaneNavigateButton(IDS_UIX_TASKSPANE_FORWARD, kImageForward,
                                                                        strForward));
    }
    navigationToolbar.InsertButton(new CUIXTasksPaneNavigateButton(IDS_UIX_TASKSPANE_HOME, kImageHome, strHome));
    navigationToolbar.InsertSeparator();
    // The button names the page shown; the pages menu it drops is made when it opens (the pane rebuilds its
    // menu whenever the pages change).
    CUIXTasksPaneMenuButton* pMenuButton = new CUIXTasksPaneMenuButton(NULL, strCaption);
    pMenuButton->MessageWnd = this;
    navigationToolbar.InsertButton(pMenuButton);
    navigationToolbar.InsertButton(new CUIXTasksPaneNavigateButton(IDS_UIX_TASKSPANE_CLOSE, kImageClose, strClose));
    return TRUE;
}

// Items are added in list order under one shared command ID, so a choice is told apart by its
// position alone, as OnOtherPage does. The handle is not kept here; it passes to the caller.
HMENU CUIXTasksPane::CreatePagesMenu()
{
    HMENU hMenu = ::CreatePopupMenu();
    int nPage = 0;
    for (POSITION pos = pages.GetHeadPosition(); pos != NULL; nPage++) {
        const CUIXTasksPanePage* pPage = (const CUIXTasksPanePage*)pages.GetNext(pos);
        UINT nFlags = MF_STRING;
        if (nPage == GetActivePage())
            nFlags |= MF_CHECKED;
        ::AppendMenu(hMenu, nFlags, IDS_UIX_TASKSPANE_OTHER, pPage->name);
    }
    return hMenu;
}

// One page leaves nothing to navigate to, so the toolbar stays away even when it is switched on or
// the caption is hidden.
BOOL CUIXTasksPane::IsNavigationToolbarShown() const
{
    return (useNavigationToolbar || IsCaptionHidden()) && GetPageCount() >= 2;
}

// As the caption's close button: the pane is hidden and its dock site laid out without it.
void CUIXTasksPane::OnClose()
{
    ShowBar(FALSE, FALSE, FALSE);
}

// A split button: its face goes one step, its arrow drops the history. The pane gets the drop-down's commands.
CUIXTasksPaneHistoryButton* CUIXTasksPane::AddHistoryButton(UINT uiID, int iImage, const CString& strText)
{
    CUIXTasksPaneHistoryButton* pButton = new CUIXTasksPaneHistoryButton(uiID, iImage, strText);
    pButton->MessageWnd = this;
    pButton->OnChangeParentWnd(this);
    // The toolbar holds the button from here on; the pointer returned is a second reference, which
    // CreateNavigationToolbar resets when it rebuilds the buttons.
    navigationToolbar.InsertButton(pButton);
    pButton->UpdateHistoryMenu();
    return pButton;
}

// Lists the nearest page first: at position 3 it takes history entries 2, 1 and 0. OnBack relies
// on this order to turn a menu index into a number of steps.
void CUIXTasksPane::FillBackHistory(CStringList& lstHistory) const
{
    lstHistory.RemoveAll();
    for (int i = 1; i <= historyPosition; i++) {
        if (const CUIXTasksPanePage* pPage = GetPage(history[historyPosition - i]))
            lstHistory.AddTail(pPage->name);
    }
}

// Starts just after the current position, nearest page first: with five entries and position 2 it
// takes entries 3 and 4.
void CUIXTasksPane::FillForwardHistory(CStringList& lstHistory) const
{
    lstHistory.RemoveAll();
    for (int i = historyPosition + 1; i < history.GetSize(); i++) {
        if (const CUIXTasksPanePage* pPage = GetPage(history[i]))
            lstHistory.AddTail(pPage->name);
    }
}

// From a history drop-down, entry n goes n + 1 pages back; the button's face goes one.
void CUIXTasksPane::OnBack()
{
    // The index is static and shared by all popup menus, so it may stem from another menu; it
    // counts only if this button's arrow was clicked. At position 3, index 1 leads to 3 - 2 = 1,
    // and the bound n < 3 keeps the result at 0 or above.
    const int n = CUIXPopupMenuBar::LastChosenIndex;
    if (useHistoryMenus && backHistoryButton != NULL && backHistoryButton->ClickedOnArrow && n >= 0 &&
        n < historyPosition) {
        const int nOld = historyPosition;
        historyPosition -= n + 1;
        ChangeActivePage(historyPosition, nOld);
        return;
    }
    OnPressBackButton();
}

void CUIXTasksPane::OnForward()
{
    const int n = CUIXPopupMenuBar::LastChosenIndex;
    // The bound is the number of entries ahead: with five entries at position 1 it is 3, so the
    // highest index, 2, lands on 4, the last entry.
    if (useHistoryMenus && forwardHistoryButton != NULL && forwardHistoryButton->ClickedOnArrow && n >= 0 &&
        n < history.GetSize() - 1 - historyPosition) {
        const int nOld = historyPosition;
        historyPosition += n + 1;
        ChangeActivePage(historyPosition, nOld);
        return;
    }
    OnPressForwardButton();
}

void CUIXTasksPane::OnOtherPage()
{
    // The menu position serves as the page index because CreatePagesMenu adds one item per page in
    // list order.
    SetActivePage(CUIXPopupMenuBar::LastChosenIndex);
}

// A pane held as a page of another tasks pane closes as that pane allows.
void CUIXTasksPane::OnUpdateClose(CCmdUI* pCmdUI)
{
    // With an owner of another kind, or none, the cast gives NULL and the command's state is left
    // alone.
    if (const CUIXTasksPane* pOwner = DYNAMIC_DOWNCAST(CUIXTasksPane, GetOwner()))
        pCmdUI->Enable(pOwner->CanBeClosed());
}

// ---- Caption navigation buttons ----

void CUIXTasksPane::SetCaptionButtons()
{
    // The base class adds its buttons first and the three navigation buttons follow in this order,
    // which GetCaptionButtonTipText counts on.
    CUIXDockingControlBar::SetCaptionButtons();
    captionButtons.Add(new CUIXCaptionButton(hitBack, TRUE));
    captionButtons.Add(new CUIXCaptionButton(hitForward, TRUE));
    CUIXCaptionMenuButton* pMenuButton = new CUIXCaptionMenuButton(hitPagesMenu, FALSE);
    pMenuButton->m_bUseSystemTracking = FALSE;
    captionButtons.Add(pMenuButton);
}

// A navigation button once hidden stays hidden until the buttons are made anew.
void CUIXTasksPane::UpdateCaptionButtons()
{
    for (int i = 0; i < captionButtons.GetSize(); i++) {
        CUIXCaptionButton* pButton = captionButtons[i];
        const UINT nHit = pButton->GetHitCode();
        // The docking pane's own buttons are passed over, so their state stays as the base class
        // set it.
        if (nHit != hitBack && nHit != hitForward && nHit != hitPagesMenu)
            continue;
        pButton->hidden = pButton->hidden || GetPageCount() < 2 || useNavigationToolbar;
        if (nHit == hitBack)
            pButton->enabled = CanGoBack();
        else if (nHit == hitForward)
            pButton->enabled = CanGoForward();
    }
}

void CUIXTasksPane::DrawCaption(CDC* pDC, CRect rectCaption)
{
    // The states must be current before the base class draws the buttons from them.
    UpdateCaptionButtons();
    CUIXDockingControlBar::DrawCaption(pDC, rectCaption);
    UpdateTooltipRects();
}

void CUIXTasksPane::OnPressButtons(UINT nHit)
{
    switch (nHit) {
    case hitBack:
        OnPressBackButton();
        break;
    case hitForward:
        OnPressForwardButton();
        break;
    case hitPagesMenu:
        if (CUIXCaptionMenuButton* pButton = dynamic_cast<CUIXCaptionMenuButton*>(FindButtonByHitCode(hitPagesMenu))) {
            // While the flag is set, UpdateCaptionButtonsHot and ReleasePressedCaptionButton do
            // nothing, so mouse tracking cannot change the buttons' look under the open menu.
            pagesMenuOpen = TRUE;
            OnPressOtherButton(pButton, this);
            pagesMenuOpen = FALSE;
        }
        break;
    }
}

void CUIXTasksPane::UpdateCaptionButtonsHot(CPoint point)
{
    if (!pagesMenuOpen)
        CUIXDockingControlBar::UpdateCaptionButtonsHot(point);
}

void CUIXTasksPane::ReleasePressedCaptionButton()
{
    if (!pagesMenuOpen)
        CUIXDockingControlBar::ReleasePressedCaptionButton();
}

void CUIXTasksPane::OnPressOtherButton(CUIXCaptionMenuButton* pButton, CWnd* pWnd)
{
    if (pButton == NULL || pWnd == NULL)
        return;
    // Clears the choice left by an earlier menu; otherwise closing this one without choosing could
    // switch to a stale page.
    CUIXPopupMenuBar::LastChosenIndex = -1;
    pButton->DropDownMenu(pagesMenu.GetSafeHmenu(), pWnd);
    if (pButton->m_uiChosenCommand != 0 && CUIXPopupMenuBar::LastChosenIndex >= 0)
        SetActivePage(CUIXPopupMenuBar::LastChosenIndex);
}

// The navigation buttons' tips; the docking pane's own buttons keep theirs.
BOOL CUIXTasksPane::OnNeedTipText(UINT nID, NMHDR* pNMH, LRESULT* pResult)
{
    // Only requests from the pane's own tooltip control are answered; FALSE leaves others to
    // further handling.
    if (toolTip == NULL || pNMH->hwndFrom != toolTip->GetSafeHwnd())
        return FALSE;
    const LPCTSTR lpszTip = GetCaptionButtonTipText((UINT)pNMH->idFrom);
    if (lpszTip == NULL)
        return CUIXDockingControlBar::OnNeedTipTextEx(nID, pNMH, pResult);
    ((NMTTDISPINFOW*)pNMH)->lpszText = (LPWSTR)lpszTip;
    *pResult = 0;
    return TRUE;
}

// Tool 4 maps to hitBack, 5 to the code after it and 6 to the next, so hitBack, hitForward and
// hitPagesMenu must stay consecutive and in that order.
LPCTSTR CUIXTasksPane::GetCaptionButtonTipText(UINT nTool)
{
    // Tools 4, 5 and 6 follow the docking pane's three buttons.
    return nTool >= 4 && nTool <= 6 ? GetNavigationTipText(hitBack + nTool - 4) : NULL;
}

LPCTSTR CUIXTasksPane::GetNavigationTipText(UINT nHit)
{
    // One text for all panes: the tooltip notification points to it.
    static CString strTip;
    const UINT uiString = nHit == hitBack ? IDS_UIX_BACK : nHit == hitForward ? IDS_UIX_TASKSPANE_FORWARD
                                                         : nHit == hitPagesMenu ? IDS_UIX_TASKSPANE_OTHER : 0;
    // An unknown hit code or a string that fails to load gives NULL, on which OnNeedTipText turns
    // to the base class. A returned text is valid until the next call reloads the buffer.
    if (uiString == 0 || !strTip.LoadString(uiString))
        return NULL;
    return strTip;
}
