/*
 * Lays out an Outlook window and switches its pages. RecalcLayout is the centre: it works out the
 * page area, lets LayoutButtons place the page buttons, moves the page windows and, in the 2003
 * mode of the parent bar, rebuilds the toolbar for pages without a button. Commands, splitter
 * drags and the options dialog change the settings and then go through LayoutByCommand.
 * SetActiveTab checks and announces a switch, and either animates it or shows the new page at
 * once. tabsHeight must be set before the first layout, and the tab rectangles are valid only
 * after one.
 */
#include "UIXOutlookWnd.h"

#include "UIXDockManager.h"
#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXMenuGlyphs.h"
#include "UIXOutlookBar.h"
#include "UIXOutlookBarPane.h"
#include "UIXOutlookButton.h"
#include "UIXOutlookOptionsDlg.h"
#include "UIXVisualManager.h"

#include <afxole.h>
#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXOutlookWnd, CUIXBaseTabWnd)

BOOL CUIXOutlookWnd::animation = FALSE;

namespace {

const int kScrollRepeatPeriod = 100;
const UINT kRedrawAll = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;
const UINT kRedrawNow = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;

// While it lives, the dock managers leave their layouts alone.
class LayoutSuspension
{
public:
    LayoutSuspension() : saved(CUIXDockManager::m_bLayoutSuspended) { CUIXDockManager::m_bLayoutSuspended = TRUE; }
    ~LayoutSuspension() { CUIXDockManager::m_bLayoutSuspended = saved; }

private:
    // The earlier value is put back instead of FALSE, so one suspension can live inside another.
    BOOL saved;
};

} // namespace

BEGIN_MESSAGE_MAP(CUIXOutlookWnd, CUIXBaseTabWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_COMMAND_RANGE(CUIXOutlookWnd::idShowMoreButtons, CUIXOutlookWnd::idLastCommand, OnOutlookCommand)
    ON_UPDATE_COMMAND_UI_RANGE(CUIXOutlookWnd::idShowMoreButtons, CUIXOutlookWnd::idLastCommand,
                               OnUpdateOutlookCommand)
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

CUIXOutlookWnd::CUIXOutlookWnd()
    : showCaption(TRUE), drawPageFrame(TRUE), drawSeparatorLine(TRUE), borderSize(0), labelAlignment(TA_CENTER),
      toolbarImageSize(0, 0), alphaToolbarIcons(FALSE), draggingSplitter(FALSE), visibleButtons(-1),
      maxButtons(0), layoutByCommand(FALSE), scrollButtonsShown(FALSE), printing(FALSE), toolbar(this)
{
    // The mouse handlers test splitterRect, so it has to be empty until a layout in 2003 mode
    // gives it a place.
    pageArea.SetRectEmpty();
    captionRect.SetRectEmpty();
    splitterRect.SetRectEmpty();
    for (CUIXOutlookSrcrollButton* pButton : {&upButton, &downButton}) {
        pButton->lookStyle = CUIXButton::LOOK_SEMIFLAT;
        pButton->drawFocusRect = FALSE;
    }
    activateOnMouseUp = TRUE;
    reorderByDragging = FALSE;
}

CUIXOutlookWnd::~CUIXOutlookWnd()
{
}

BOOL CUIXOutlookWnd::Create(const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CWnd::Create(NULL, _T(""), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, pParentWnd,
                      nID))
        return FALSE;
    // RecalcLayout does nothing while the tab height is zero.
    SetTabsHeight();
    highlightTabs = TRUE;
    return TRUE;
}

int CUIXOutlookWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXBaseTabWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const int glyphs[] = {CUIXOutlookSrcrollButton::glyphUp, CUIXOutlookSrcrollButton::glyphDown};
    CUIXOutlookSrcrollButton* buttons[] = {&upButton, &downButton};
    // The buttons start hidden and without a size: EnableScrollButtons shows them and
    // LayoutButtons places them. Both have the same control ID, which is why OnCommand tells them
    // apart by window handle.
    for (int i = 0; i < 2; i++) {
        buttons[i]->Create(_T(""), WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 0, 0), this, (UINT)-1);
        buttons[i]->SetStdImage(glyphs[i]);
        buttons[i]->SetAutoRepeatInterval(kScrollRepeatPeriod);
    }
    // The page icons' commands reach this window, not the frame; the bar has no gripper, borders or button
    // frames.
    toolbar.EnableLargeIcons(FALSE);
    if (!toolbar.CreateEx(this, TBSTYLE_FLAT, 0x50402808, CRect(0, 0, 0, 0), 0xE800))
        return -1;
    toolbar.SetOwner(this);
    toolbar.RouteCommandsViaFrame = FALSE;
    toolbar.SetBarStyle(toolbar.GetBarStyle() & 0xFFBFF0FF);
    toolbar.DrawButtonBorders = FALSE;
    return 0;
}

// The mode belongs to the parent bar, so a window with another kind of parent is never in it.
BOOL CUIXOutlookWnd::IsMode2003() const
{
    CUIXOutlookBar* pBar = DYNAMIC_DOWNCAST(CUIXOutlookBar, GetParent());
    return pBar != NULL && pBar->mode2003;
}

CFont* CUIXOutlookWnd::GetBarFont() const
{
    CUIXOutlookBar* pBar = DYNAMIC_DOWNCAST(CUIXOutlookBar, GetParent());
    // CFont::FromHandle may return a temporary object that MFC deletes at idle time, so callers
    // should use the result at once and not store it.
    if (pBar != NULL && pBar->font != NULL)
        return CFont::FromHandle(pBar->font);
    return &g_uixGlobalData.fontRegular;
}

// ---- Layout ----

int CUIXOutlookWnd::GetToolbarHeight() const
{
    // The toolbar's own images come first, then the tab images, then a height of 16. Only the gap
    // is scaled here: 16 + 12 gives 28, and at a scale of 1.5 it is 16 + 18, or 34.
    int nImageHeight = toolbarImages.GetSafeHandle() != NULL ? (int)toolbarImageSize.cy : (int)GetImageSize().cy;
    if (nImageHeight == 0)
        nImageHeight = 16;
    int nGap = 12;
    if (g_uixGlobalData.dpiScalingOn)
        nGap = (int)(g_uixGlobalData.dpiScale * 12 + 0.5);
    return nImageHeight + nGap;
}

void CUIXOutlookWnd::RecalcLayout()
{
    if (GetSafeHwnd() == NULL || tabsHeight == 0)
        return;
    const BOOL b2003 = IsMode2003();
    const int nToolbarHeight = b2003 ? GetToolbarHeight() : 0;
    // A scroll button that is being held is made to let go before the layout moves or hides it.
    for (CUIXOutlookSrcrollButton* pButton : {&upButton, &downButton}) {
        if (pButton->GetSafeHwnd() != NULL)
            pButton->SendMessage(WM_CANCELMODE);
    }

    CRect rectInner;
    GetClientRect(rectInner);
    rectInner.DeflateRect(borderSize + 1, borderSize + 1);
    pageArea = rectInner;
    const int nVisible = GetVisibleTabsNum();
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // With a frame the caption, or the page area if there is no caption, starts 3 pixels lower;
    // without one the offset is 0.
    const int nFrame = pManager->HasOutlookBarFrame() ? 4 : 1;
    const BOOL bButtons = nVisible > 1 || !IsHideSingleTab();

    if (b2003) {
        // -1 means that no number has been chosen yet and becomes all visible pages, as does a
        // number larger than that.
        if (visibleButtons == -1 || visibleButtons > nVisible)
            visibleButtons = nVisible;
        // A window shorter than a tab and the toolbar has room for no button, not a negative number of them.
        maxButtons = std::max(0, std::min(nVisible, (rectInner.Height() - tabsHeight - nToolbarHeight) /
                                                        (2 * tabsHeight)));
        visibleButtons = std::max(0, visibleButtons);
        // The cut to maxButtons goes into nShown and not into visibleButtons, so the chosen number
        // comes back when the window grows again.
        const int nShown = std::min(visibleButtons, maxButtons);
        captionRect.SetRectEmpty();
        if (showCaption) {
            const int nTextHeight = pManager->IsBarCaptionSystemFont() ? g_uixGlobalData.largeTextHeight
                                                                       : g_uixGlobalData.textHeight;
            captionRect = rectInner;
            captionRect.bottom = captionRect.top + nTextHeight + 2 * 4;
            if (nFrame == 4)
                captionRect.top += nFrame - 1;
        }
        splitterRect = rectInner;
        // From the bottom up come the toolbar, the column of nShown buttons and the splitter; the
        // page gets what lies between the caption and the splitter.
        splitterRect.bottom = rectInner.bottom - (tabsHeight * nShown + nToolbarHeight);
        splitterRect.top = splitterRect.bottom - pManager->GetOutlookBarSplitterSize();
        pageArea.top = showCaption ? captionRect.bottom : rectInner.top + nFrame - 1;
        pageArea.bottom = splitterRect.top;
    } else {
        captionRect.SetRectEmpty();
        splitterRect.SetRectEmpty();
        if (bButtons)
            pageArea.DeflateRect(0, 1);
    }

    // The steps below depend on this order. LayoutButtons finishes pageArea outside 2003 mode,
    // PlacePageWindows uses it, and RebuildToolbar looks for the tab rectangles that LayoutButtons
    // emptied.
    if (bButtons)
        LayoutButtons(rectInner, nVisible, nToolbarHeight, b2003);
    PlacePageWindows();
    if (toolbar.GetSafeHwnd() != NULL) {
        if (b2003) {
            toolbar.ShowWindow(SW_SHOWNOACTIVATE);
            toolbar.SetWindowPos(NULL, rectInner.left, rectInner.bottom - nToolbarHeight, rectInner.Width(),
                                 nToolbarHeight, SWP_NOZORDER | SWP_NOACTIVATE);
            RebuildToolbar();
        } else {
            toolbar.ShowWindow(SW_HIDE);
        }
    }

    // With no visible page the window hides itself, except in 2003 mode, where the caption area
    // and toolbar remain.
    if (nVisible > 0 || b2003)
        RedrawWindow(NULL, NULL, kRedrawAll);
    else
        ShowWindow(SW_HIDE);
    if (!b2003) {
        for (CUIXOutlookSrcrollButton* pButton : {&upButton, &downButton}) {
            if (pButton->GetSafeHwnd() != NULL)
                pButton->RedrawWindow(NULL, NULL, kRedrawNow);
        }
        if (GetParent() != NULL)
            GetParent()->RedrawWindow(NULL, NULL, kRedrawNow);
    }
}

void CUIXOutlookWnd::LayoutButtons(const CRect& rectInner, int nVisible, int nToolbarHeight, BOOL b2003)
{
    // Outside 2003 mode the tabs up to the active one stack from the top and the rest stand at the
    // bottom, with the page between. For an inner area from 0 to 300, tabs of 20 and tab 1 of five
    // active, tabs 0 and 1 start at 0 and 20, the page runs from 40 to 240, and the others start
    // at 241, 261 and 281. In 2003 mode all buttons run down from the splitter.
    const UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    int y = b2003 ? splitterRect.bottom : rectInner.top;
    for (int i = 0; i < tabCount; i++) {
        CUIXTabInfo* pTab = TabAt(i);
        if (!pTab->visible) {
            pTab->rect.SetRectEmpty();
            continue;
        }
        CRect rect(rectInner.left, y, rectInner.right + 1, y + tabsHeight);
        // A button that would start in the toolbar gets an empty rectangle, which is the sign for
        // RebuildToolbar to make an icon for that page. With 3 buttons of 30 above a toolbar at
        // 372, the fourth would start at 372 and is emptied.
        if (b2003 && rect.top >= rectInner.bottom - nToolbarHeight)
            rect.SetRectEmpty();
        // The scroll buttons are squares of the tab height at the right end of the active tab (up)
        // and of the tab after it (down). Those tabs are narrowed by the same amount, so that they
        // do not lie under them.
        if (!b2003 && scrollButtonsShown && (i == activeTab || i == activeTab + 1)) {
            rect.right -= tabsHeight;
            CUIXOutlookSrcrollButton& button = i == activeTab ? upButton : downButton;
            button.SetWindowPos(NULL, rect.right, rect.top, tabsHeight, tabsHeight, nFlags);
        }
        pTab->rect = rect;
        if (!b2003 && i == activeTab) {
            pageArea.top = y + tabsHeight;
            int nAfter = 0;
            for (int j = i + 1; j < tabCount; j++)
                nAfter += TabAt(j)->visible ? 1 : 0;
            y = rectInner.bottom - tabsHeight * nAfter + 1;
            pageArea.bottom = y - 1;
        } else {
            y += tabsHeight;
        }
    }
    int iLast = -1;
    GetLastVisibleTab(iLast);
    // When the last visible tab is active there is no tab below the page to hold the down button,
    // so the page gives up one tab height at its bottom for it.
    if (!b2003 && scrollButtonsShown && nVisible > 0 && activeTab == iLast) {
        pageArea.bottom -= tabsHeight;
        downButton.SetWindowPos(NULL, rectInner.right - tabsHeight + 1, rectInner.bottom - tabsHeight + 1, 0, 0,
                                nFlags | SWP_NOSIZE);
    }
}

void CUIXOutlookWnd::PlacePageWindows()
{
    // The pages of all visible tabs are placed, not just the active one, so a page already has its
    // size when it is switched to. The dock managers are held off meanwhile.
    LayoutSuspension suspension;
    for (int i = 0; i < tabCount; i++) {
        CUIXTabInfo* pTab = TabAt(i);
        if (!pTab->visible || pTab->wnd == NULL || pTab->wnd->GetSafeHwnd() == NULL)
            continue;
        CUIXOutlookBarPane* pPane = DYNAMIC_DOWNCAST(CUIXOutlookBarPane, pTab->wnd);
        // The pane must know its page size before the move below makes it lay itself out.
        // adjustOnly is raised for the length of that move and tells the pane that the layout
        // comes from LayoutByCommand.
        if (pPane != NULL) {
            pPane->SetPageSize(pageArea.Size());
            pPane->adjustOnly = layoutByCommand;
        }
        pTab->wnd->SetWindowPos(NULL, pageArea.left, pageArea.top, pageArea.Width(), pageArea.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE);
        if (pPane != NULL)
            pPane->adjustOnly = FALSE;
    }
}

void CUIXOutlookWnd::LayoutByCommand()
{
    // The flag holds for this one layout; PlacePageWindows passes it on to the panes.
    layoutByCommand = TRUE;
    RecalcLayout();
    layoutByCommand = FALSE;
}

void CUIXOutlookWnd::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const
{
    rectTabAreaTop.SetRectEmpty();
    rectTabAreaBottom.SetRectEmpty();
    // Joins the tab rectangles into two runs: a tab that starts where the top run ends extends it,
    // and the first one that does not begins the bottom run. Tabs at 0, 20, 241, 261 and 281, each
    // 20 high, give 0 to 40 and 241 to 301. The results are in screen coordinates once the window
    // exists.
    for (int i = 0; i < tabCount; i++) {
        const CRect& rect = TabAt(i)->rect;
        if (i == 0)
            rectTabAreaTop = rect;
        else if (rect.top == rectTabAreaTop.bottom)
            rectTabAreaTop.bottom += rect.Height();
        else if (rectTabAreaBottom.IsRectEmpty())
            rectTabAreaBottom = rect;
        else
            rectTabAreaBottom.bottom += rect.Height();
    }
    if (GetSafeHwnd() != NULL) {
        ClientToScreen(rectTabAreaTop);
        ClientToScreen(rectTabAreaBottom);
    }
}

BOOL CUIXOutlookWnd::IsPtInTabArea(CPoint point) const
{
    // The point is in client coordinates, so the screen rectangles from GetTabArea are turned back
    // first.
    CRect rectTop, rectBottom;
    GetTabArea(rectTop, rectBottom);
    ScreenToClient(rectTop);
    ScreenToClient(rectBottom);
    return rectTop.PtInRect(point) || rectBottom.PtInRect(point);
}

BOOL CUIXOutlookWnd::IsTabDetachable(int iTab) const
{
    return IsMode2003() ? FALSE : CUIXBaseTabWnd::IsTabDetachable(iTab);
}

CWnd* CUIXOutlookWnd::FindTargetWnd(const CPoint& pt)
{
    for (int i = 0; i < tabCount; i++) {
        const CUIXTabInfo* pTab = TabAt(i);
        if (pTab->visible && pTab->rect.PtInRect(pt))
            return NULL;
    }
    return GetParent();
}

void CUIXOutlookWnd::OnSize(UINT nType, int cx, int cy)
{
    CUIXBaseTabWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

// ---- The column's commands ----

void CUIXOutlookWnd::ShowMoreButtons()
{
    // Going past the number of visible pages does no harm, as RecalcLayout brings the value back
    // to it.
    visibleButtons++;
    LayoutByCommand();
}

void CUIXOutlookWnd::ShowFewerButtons()
{
    // Needs a value above zero: a step from 0 to -1 would read as no choice made in RecalcLayout
    // and bring all the buttons back. OnUpdateOutlookCommand asks CanShowFewerButtons before it
    // enables the command.
    visibleButtons--;
    LayoutByCommand();
}

void CUIXOutlookWnd::RebuildToolbar()
{
    if (toolbar.GetSafeHwnd() == NULL || !IsMode2003())
        return;
    // The bar is emptied and filled anew each time, and pageMap has to be cleared with it, because
    // its keys are button indexes of the old row.
    OnBeforeRebuildToolbar();
    toolbar.RemoveAllButtons();
    toolbar.pageMap.RemoveAll();
    toolbar.EnableCustomizeButton(TRUE, 0, _T(""));

    const BOOL bOwnImages = toolbarImages.GetSafeHandle() != NULL;
    CSize sizeImage = bOwnImages ? toolbarImageSize : GetImageSize();
    if (sizeImage == CSize(0, 0))
        sizeImage = CSize(16, 16);
    toolbar.SetLockedSizes(CSize(sizeImage.cx + 6, sizeImage.cy + 14), sizeImage, FALSE);
    toolbar.LockedImages.Clear();
    toolbar.LockedImages.SetImageSize(sizeImage);

    // A chevron of the Outlook kind in place of the bar's own, opening at its top right, its commands going to
    // this window.
    if (CCustomizeButton* pOld = toolbar.CustomizeButton) {
        // The settings follow CopyFrom so that the copied ones do not replace them. The old button
        // leaves the list before it is deleted, or the list would hold a dangling pointer. The
        // local chevron is just a pattern: CustomizeButton must point to the copy that the toolbar
        // keeps.
        CUIXOutlookCustomizeButton chevron;
        chevron.CopyFrom(*pOld);
        chevron.DefaultDraw = FALSE;
        chevron.ExtendedLook = FALSE;
        chevron.OpenRight = TRUE;
        chevron.MessageWnd = this;
        POSITION pos = toolbar.Buttons.Find(pOld);
        if (pos != NULL)
            toolbar.Buttons.RemoveAt(pos);
        delete pOld;
        toolbar.CustomizeButton = NULL;
        const int iChevron = toolbar.InsertButtonCopy(chevron);
        if (iChevron >= 0)
            toolbar.CustomizeButton = DYNAMIC_DOWNCAST(CCustomizeButton, toolbar.GetButton(iChevron));
    }

    CImageList* pTabImages = GetImageList();
    // k numbers the icons and i the tabs. With pages 0 to 2 in the column and 3 and 4 left over,
    // the icons get the commands idFirstToolbarPage and idFirstToolbarPage + 1, and pageMap leads
    // from their buttons back to tabs 3 and 4.
    int k = 0;
    for (int i = 0; i < tabCount; i++) {
        CUIXTabInfo* pTab = TabAt(i);
        if (!pTab->visible || !pTab->rect.IsRectEmpty())
            continue;
        CUIXToolbarButton button(idFirstToolbarPage + k, k, pTab->label, FALSE, FALSE);
        const int iButton = toolbar.InsertButtonCopy(button);
        if (iButton >= 0)
            toolbar.pageMap.SetAt(iButton, i);
        // The bar's own image list comes first, then the tab's icon handle, then the tab image
        // list. ImageList_GetIcon and ExtractIcon create a new icon, which has to be destroyed
        // after use; the tab's own hIcon is still needed and is not.
        HICON hIcon = NULL;
        BOOL bDestroy = FALSE;
        if (bOwnImages) {
            hIcon = ImageList_GetIcon(toolbarImages.GetSafeHandle(), (int)pTab->icon, ILD_NORMAL);
            bDestroy = TRUE;
        } else if (pTab->hIcon != NULL) {
            hIcon = pTab->hIcon;
        } else if (pTabImages != NULL && pTab->icon != (UINT)-1) {
            hIcon = pTabImages->ExtractIcon((int)pTab->icon);
            bDestroy = TRUE;
        }
        if (hIcon != NULL) {
            toolbar.LockedImages.AddIcon(hIcon, alphaToolbarIcons);
            if (bDestroy)
                ::DestroyIcon(hIcon);
        }
        k++;
    }
    // Positions and overflow can be worked out only when all the icons are in the bar.
    toolbar.AdjustLocations();
    toolbar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    OnAfterRebuildToolbar();
}

void CUIXOutlookWnd::ShowOptionsDialog()
{
    CUIXOutlookOptionsDlg dlg(*this);
    // OnOK of the dialog has by then changed the tabs' visibility and order; Cancel needs no
    // layout.
    if (dlg.DoModal() == IDOK)
        LayoutByCommand();
}

void CUIXOutlookWnd::OnOutlookCommand(UINT nID)
{
    switch (nID) {
    case idShowMoreButtons:
        ShowMoreButtons();
        break;
    case idShowFewerButtons:
        ShowFewerButtons();
        break;
    case idNavigationOptions:
        ShowOptionsDialog();
        break;
    default:
        break;
    }
}

void CUIXOutlookWnd::OnUpdateOutlookCommand(CCmdUI* pCmdUI)
{
    // The navigation options command is left as it is.
    if (pCmdUI->m_nID == idShowMoreButtons)
        pCmdUI->Enable(CanShowMoreButtons());
    else if (pCmdUI->m_nID == idShowFewerButtons)
        pCmdUI->Enable(CanShowFewerButtons());
}

// ---- Scroll buttons ----

void CUIXOutlookWnd::EnableScrollButtons(BOOL bEnable, BOOL bIsUp, BOOL bIsDown)
{
    if (GetSafeHwnd() == NULL)
        return;
    // In 2003 mode pages without a button are reached through the toolbar, so scroll buttons are
    // turned off whatever the caller asks for.
    if (IsMode2003())
        bEnable = FALSE;
    const BOOL bChanged = scrollButtonsShown != bEnable;
    scrollButtonsShown = bEnable;
    const BOOL enabled[] = {bIsUp, bIsDown};
    const int glyphs[] = {CUIXOutlookSrcrollButton::glyphUp, CUIXOutlookSrcrollButton::glyphDown};
    CUIXOutlookSrcrollButton* buttons[] = {&upButton, &downButton};
    for (int i = 0; i < 2; i++) {
        if (bEnable) {
            buttons[i]->ShowWindow(SW_SHOWNOACTIVATE);
            buttons[i]->EnableWindow(enabled[i]);
            // The second argument picks the image state: 0 for an enabled button, 1 for a disabled
            // one.
            buttons[i]->SetStdImage(glyphs[i], enabled[i] ? 0 : 1);
        } else {
            buttons[i]->ShowWindow(SW_HIDE);
        }
        buttons[i]->RedrawWindow(NULL, NULL, kRedrawNow);
    }
    // The layout depends on whether the buttons are shown and not on whether they are enabled, so
    // a change of the enabled state alone just redraws them.
    if (bChanged)
        RecalcLayout();
}

BOOL CUIXOutlookWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CUIXOutlookBar* pBar = DYNAMIC_DOWNCAST(CUIXOutlookBar, GetParent());
    const HWND hwndFrom = (HWND)lParam;
    // Handles only clicks that come from the two scroll buttons under an Outlook bar; anything
    // else goes to the base class.
    if (pBar == NULL || hwndFrom == NULL ||
        (hwndFrom != upButton.GetSafeHwnd() && hwndFrom != downButton.GetSafeHwnd()))
        return CUIXBaseTabWnd::OnCommand(wParam, lParam);
    CUIXOutlookSrcrollButton& button = hwndFrom == upButton.GetSafeHwnd() ? upButton : downButton;
    pBar->ScrollPageButtons(&button == &downButton);
    // Scrolling may have reached the end and disabled the button that was clicked. A disabled
    // window gets no keyboard input, so the focus moves to this window.
    if (!button.IsWindowEnabled())
        SetFocus();
    return TRUE;
}

// ---- Page switch ----

BOOL CUIXOutlookWnd::IsAnimationWanted(int iTab) const
{
    // A switch is animated only when it comes from a click, that is, when the tab under the mouse
    // is the one that was pressed. Switches made by code, 2003 mode and remote sessions go
    // without.
    if (hotTab == -1 || hotTab != pressedTab || !animation || IsMode2003() || g_uixGlobalData.isRemoteSession)
        return FALSE;
    // An Outlook bar has the last word; under any other parent there is nothing more to ask.
    CUIXOutlookBar* pBar = DYNAMIC_DOWNCAST(CUIXOutlookBar, GetParent());
    return pBar == NULL || pBar->CanAnimatePageSwitch(iTab);
}

BOOL CUIXOutlookWnd::SetActiveTab(int iTab)
{
    if (iTab < 0 || iTab >= tabCount || iTab >= tabs.GetSize())
        return FALSE;
    // Choosing the active page again succeeds without notifications or a layout.
    if (iTab == activeTab)
        return TRUE;
    // A nonzero answer refuses the switch, and nothing has been changed yet.
    if (FireChangingActiveTab(iTab))
        return FALSE;
    const BOOL bAnimate = IsAnimationWanted(iTab);
    const int iOld = activeTab;
    // GetActiveWnd goes by activeTab, so the old window has to be fetched before the index changes
    // and the new one after.
    CWnd* pOldWnd = GetActiveWnd();
    activeTab = iTab;
    CWnd* pNewWnd = GetActiveWnd();
    if (pNewWnd == NULL || pNewWnd->GetSafeHwnd() == NULL)
        return FALSE;
    if (GetSafeHwnd() != NULL) {
        if (bAnimate && pOldWnd != NULL && pOldWnd->GetSafeHwnd() != NULL)
            SwitchWithAnimation(iOld, pOldWnd, pNewWnd);
        else
            SwitchWithoutAnimation(pOldWnd, pNewWnd);
    }
    FollowCaption();
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, kRedrawNow);
    // The first page to become active does not take the focus.
    if (iOld != -1)
        ActivateNewWnd(pNewWnd);
    FireChangeActiveTab(activeTab);
    return TRUE;
}

void CUIXOutlookWnd::SwitchWithoutAnimation(CWnd* pOldWnd, CWnd* pNewWnd)
{
    if (pOldWnd != NULL && pOldWnd->GetSafeHwnd() != NULL && pOldWnd != pNewWnd)
        pOldWnd->ShowWindow(SW_HIDE);
    // Brings pageArea up to date for the new active tab before the new page is sized to it.
    RecalcLayout();
    pNewWnd->ShowWindow(SW_SHOW);
    pNewWnd->BringWindowToTop();
    LayoutSuspension suspension;
    // Two sizes force the window to lay itself out again even when the page area kept its size.
    const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    pNewWnd->SetWindowPos(NULL, 0, 0, pageArea.Width() + 1, pageArea.Height(), nFlags);
    pNewWnd->SetWindowPos(NULL, 0, 0, pageArea.Width(), pageArea.Height(), nFlags);
}

void CUIXOutlookWnd::SwitchWithAnimation(int iOld, CWnd* pOldWnd, CWnd* pNewWnd)
{
    const int iNew = activeTab;
    // Going to an earlier tab moves the buttons between the two pages down and shrinks the old
    // page from its top; going to a later one moves them up and shrinks it from its bottom.
    // activeTab already names the new page, but the rectangles are still those of the old layout.
    const BOOL bDown = iNew < iOld;
    const int nStep = bDown ? animationStep : -animationStep;
    CRect rectOldWnd;
    pOldWnd->GetWindowRect(rectOldWnd);
    ScreenToClient(rectOldWnd);
    const int nSteps = abs(rectOldWnd.Height() / nStep);

    const BOOL bScrollButtons = scrollButtonsShown;
    const BOOL bUpEnabled = upButton.GetSafeHwnd() != NULL && upButton.IsWindowEnabled();
    const BOOL bDownEnabled = downButton.GetSafeHwnd() != NULL && downButton.IsWindowEnabled();
    if (bScrollButtons) {
        upButton.ShowWindow(SW_HIDE);
        downButton.ShowWindow(SW_HIDE);
        for (int i = iNew; i <= iNew + 1 && i < tabCount; i++)
            TabAt(i)->rect.right += tabsHeight;
    }
    // A band one step high at the trailing edge of the moving buttons: the top of the first one
    // when they go down, the bottom of the last one when they go up.
    CRect rectMoving;
    if (bDown && iNew + 1 < tabCount)
        rectMoving = CRect(TabAt(iNew + 1)->rect.left, TabAt(iNew + 1)->rect.top, TabAt(iNew + 1)->rect.right,
                           TabAt(iNew + 1)->rect.top + animationStep);
    else
        rectMoving = CRect(TabAt(iNew)->rect.left, TabAt(iNew)->rect.bottom - animationStep, TabAt(iNew)->rect.right,
                           TabAt(iNew)->rect.bottom);

    const DWORD dwOldStyle = GetStyle();
    // The buttons are drawn on this window's own surface across the place of the page windows.
    // With WS_CLIPCHILDREN set, that drawing would be clipped away there.
    ModifyStyle(WS_CLIPCHILDREN, 0);
    {
        CClientDC dc(this);
        CFont* pOldFont = dc.SelectObject(&g_uixGlobalData.fontRegular);
        dc.SetBkMode(TRANSPARENT);
        LayoutSuspension suspension;
        // Switching from tab 3 to tab 1 moves tabs 2 and 3 down; switching from 1 to 3 moves the
        // same two up.
        const int iFrom = bDown ? iNew + 1 : iOld + 1;
        const int iTo = bDown ? iOld : iNew;
        // Runs to its end without handling messages and waits 10 ms in each round, so 20 steps
        // take at least 200 ms.
        for (int nStepNo = 0; nStepNo < nSteps; nStepNo++) {
            if (bDown)
                rectOldWnd.top += nStep;
            else
                rectOldWnd.bottom += nStep;
            pOldWnd->SetWindowPos(NULL, rectOldWnd.left, rectOldWnd.top, rectOldWnd.Width(),
                                  std::max(0, rectOldWnd.Height()), SWP_NOZORDER | SWP_NOACTIVATE);
            for (int i = iFrom; i <= iTo && i < tabCount; i++) {
                TabAt(i)->rect.OffsetRect(0, nStep);
                DrawTabButton(&dc, i, FALSE);
            }
            // The strip the moving buttons leave behind.
            CRect rectLeft = rectMoving;
            if (bDown)
                rectLeft.bottom = rectLeft.top + nStep;
            else
                rectLeft.top = rectLeft.bottom + nStep;
            rectLeft.NormalizeRect();
            dc.FillRect(rectLeft, &g_uixGlobalData.brushBarFace);
            rectMoving.OffsetRect(0, nStep);
            ::Sleep(10);
        }
        // The old font has to be back in the device context before dc is destroyed.
        dc.SelectObject(pOldFont);
    }
    if (bScrollButtons)
        EnableScrollButtons(TRUE, bUpEnabled, bDownEnabled);
    if (dwOldStyle & WS_CLIPCHILDREN)
        ModifyStyle(0, WS_CLIPCHILDREN);
    pOldWnd->ShowWindow(SW_HIDE);
    // The rectangles moved by hand above are replaced by those of a proper layout before the bar
    // is told and the new page appears.
    RecalcLayout();
    if (CUIXOutlookBar* pBar = DYNAMIC_DOWNCAST(CUIXOutlookBar, GetParent()))
        pBar->OnPageSwitchAnimated(iNew);
    // Shown without redrawing, so that the page is painted once, by the RedrawWindow below.
    pNewWnd->SetWindowPos(NULL, 0, 0, 0, 0,
                          SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    pNewWnd->BringWindowToTop();
    pNewWnd->RedrawWindow(NULL, NULL, kRedrawAll);
}

void CUIXOutlookWnd::FollowCaption()
{
    CUIXOutlookBar* pBar = DYNAMIC_DOWNCAST(CUIXOutlookBar, GetParent());
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL || !pBar->IsCaptionFromActiveTab())
        return;
    CString strLabel;
    GetTabLabel(activeTab, strLabel);
    pBar->SetWindowText(strLabel);
    // A docked bar shows the caption itself; for a floating one it is the parent window's frame
    // that has to be redrawn.
    CWnd* pRedraw = pBar->IsDocked() || pBar->GetParent() == NULL ? (CWnd*)pBar : pBar->GetParent();
    pRedraw->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
}

void CUIXOutlookWnd::ActivateNewWnd(CWnd* pNewWnd)
{
    CView* pView = DYNAMIC_DOWNCAST(CView, pNewWnd);
    CFrameWnd* pFrame =
        pView != NULL ? DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames(pNewWnd)) : NULL;
    // A view is activated through its frame, so that the frame's active view changes with the
    // page; other windows simply get the focus.
    if (pView != NULL && !noViewActivation && pFrame != NULL)
        pFrame->SetActiveView(pView);
    else
        pNewWnd->SetFocus();
}

// ---- Mouse ----

void CUIXOutlookWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Tested before the base class sees the click, so a drag of the splitter does not press a tab.
    // Outside 2003 mode the rectangle is empty and never hit.
    if (splitterRect.PtInRect(point)) {
        draggingSplitter = TRUE;
        SetCapture();
        return;
    }
    CUIXBaseTabWnd::OnLButtonDown(nFlags, point);
}

void CUIXOutlookWnd::EndSplitterDrag()
{
    if (!draggingSplitter)
        return;
    // Cleared before the capture is released, so messages sent by the release find the drag over.
    // The capture is given up only if this window holds it.
    draggingSplitter = FALSE;
    if (GetCapture() == this)
        ReleaseCapture();
}

void CUIXOutlookWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    EndSplitterDrag();
    CUIXBaseTabWnd::OnLButtonUp(nFlags, point);
}

void CUIXOutlookWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (draggingSplitter)
        DragSplitter(point);
    else
        CUIXBaseTabWnd::OnMouseMove(nFlags, point);
}

void CUIXOutlookWnd::OnCancelMode()
{
    CUIXBaseTabWnd::OnCancelMode();
    EndSplitterDrag();
}

void CUIXOutlookWnd::DragSplitter(CPoint point)
{
    if (tabsHeight == 0 || visibleButtons == -1)
        return;
    // Whole buttons count: with tabs of 30 and the splitter at 280, a mouse at 215 gives 65 / 30,
    // or 2 more buttons. The division rounds toward zero, so less than one tab height either way
    // does nothing.
    const int nDelta = (splitterRect.top - point.y) / tabsHeight;
    if (nDelta == 0)
        return;
    const int nNew = std::max(0, std::min(visibleButtons + nDelta, GetVisibleTabsNum()));
    if (nNew == visibleButtons)
        return;
    visibleButtons = nNew;
    LayoutByCommand();
    // The splitter jumps by whole buttons, so the cursor is set on its new middle and the next
    // move is measured from there.
    CPoint ptCursor(point.x, splitterRect.CenterPoint().y);
    ClientToScreen(&ptCursor);
    ::SetCursorPos(ptCursor.x, ptCursor.y);
}

BOOL CUIXOutlookWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (splitterRect.PtInRect(point)) {
        ::SetCursor(::LoadCursor(NULL, IDC_SIZENS));
        return TRUE;
    }
    // A lone tab that does not react to clicks gets no hand cursor.
    if (GetTabFromPoint(point) < 0 || (tabCount <= 1 && loneTabInert))
        return CUIXBaseTabWnd::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(g_uixGlobalData.GetHandCursor());
    return TRUE;
}

DROPEFFECT CUIXOutlookWnd::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    // The button made from the drag data belongs to this function and serves only to check its
    // type, so it is deleted before any further return.
    CUIXToolbarButton* pButton = CUIXToolbarButton::CreateFromOleData(pDataObject);
    if (pButton == NULL)
        return DROPEFFECT_NONE;
    const BOOL bOutlookButton = pButton->IsKindOf(RUNTIME_CLASS(CUIXOutlookButton));
    delete pButton;
    if (!bOutlookButton)
        return DROPEFFECT_NONE;
    const int iTab = GetTabFromPoint(point);
    if (iTab < 0)
        return DROPEFFECT_NONE;
    // Holding the dragged button over a page button opens that page, so that it can be dropped
    // there. Repeated calls over the same tab cost little, since SetActiveTab returns at once for
    // the active page.
    SetActiveTab(iTab);
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
