// The bar root's styles, placement in the docking structure, creation, painting, positioning, forwarding and
// visibility record.
#include "UIXBaseControlBar.h"

#include "UIXAppBarWnd.h"
#include "UIXBackBuffer.h"
#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXDockBar.h"
#include "UIXDockBarRow.h"
#include "UIXDockingCBWrapper.h"
#include "UIXDockManager.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMemDC.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXOleCntrFrameWnd.h"
#include "UIXOleDocIPFrameWnd.h"
#include "UIXOleIPFrameWnd.h"
#include "UIXRegisteredMessages.h"
#include "UIXRegistry.h"
#include "UIXRegistryScope.h"
#include "UIXRegistrySections.h"
#include "UIXVisualManager.h"

#include <afxpriv.h>

// Gives bars their shared behaviour: creation, a link to the frame they dock in, showing, moving,
// painting and saved visibility. CreateEx records the styles and finds dockSite, and most docking
// requests then pass through DockSiteManager to that frame's dock manager, doing nothing when
// there is none. A bar in a tab is reached through GetParentTabWnd, on which the visibility,
// floating, icon and show code rely. Painting runs from OnPaint through a buffer into the virtual
// DoPaint. LoadState and Serialize fill only the recentVisible record, not the window's real
// state, and IsVisible reports that record for an untabbed bar while a layout is being restored.
IMPLEMENT_DYNAMIC(CUIXBaseControlBar, CUIXWnd)

BOOL CUIXBaseControlBar::m_bMainWindowIsDialog = FALSE;

BEGIN_MESSAGE_MAP(CUIXBaseControlBar, CUIXWnd)
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_SETTINGCHANGE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CUIXBaseControlBar::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_HELPHITTEST, &CUIXBaseControlBar::OnHelpHitTest)
    ON_MESSAGE(WM_INITDIALOG, &CUIXBaseControlBar::OnInitDialog)
    ON_MESSAGE(WM_SETICON, &CUIXBaseControlBar::OnSetIcon)
    ON_MESSAGE(WM_PRINT, &CUIXBaseControlBar::OnPrint)
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXBaseControlBar::OnPrintClient)
END_MESSAGE_MAP()

namespace {

// These are messages that controls send to their parent. WindowProc offers them to the bar first
// and then to its owner, so adding one here changes its routing.
BOOL IsNotifyingChildMessage(UINT message)
{
    switch (message) {
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
    case WM_NOTIFY:
    case WM_COMMAND:
        return TRUE;
    }
    return FALSE;
}

// A tooltip text request the owner left without text.
BOOL IsUnansweredTextRequest(LPARAM lParam)
{
    // An owner can answer with a resource instance, a text pointer or text in the structure's own
    // buffer, so all three must be empty. The ANSI and Unicode requests have different structures
    // and are read separately.
    NMHDR* pHdr = (NMHDR*)lParam;
    if (pHdr->code == TTN_NEEDTEXTA) {
        TOOLTIPTEXTA* pText = (TOOLTIPTEXTA*)lParam;
        return pText->hinst == NULL && (pText->lpszText == NULL || pText->lpszText[0] == 0) &&
               pText->szText[0] == 0;
    }
    if (pHdr->code == TTN_NEEDTEXTW) {
        TOOLTIPTEXTW* pText = (TOOLTIPTEXTW*)lParam;
        return pText->hinst == NULL && (pText->lpszText == NULL || pText->lpszText[0] == 0) &&
               pText->szText[0] == 0;
    }
    return FALSE;
}

} // namespace

CUIXBaseControlBar::CUIXBaseControlBar()
    : dockingAlignment(0), barStyle(0), controlBarStyle(0), recentVisible(FALSE), restoredFromRegistry(FALSE),
      parentDockBar(NULL), dockBarRow(NULL), dockSite(NULL), dockingMode(0), workingRect(0, 0, 0, 0),
      dialogControl(FALSE), mdiTabbed(FALSE), smallGrayIcon(NULL), bigGrayIcon(NULL), dialogTemplate(NULL),
      templateSize(0, 0)
{
}

CUIXBaseControlBar::~CUIXBaseControlBar()
{
    DestroyGrayIcons();
}

// The handles are reset after destruction, so the next GetBarIcon builds a gray icon from the
// current one, and a second call here does nothing.
void CUIXBaseControlBar::DestroyGrayIcons()
{
    if (smallGrayIcon != NULL)
        ::DestroyIcon(smallGrayIcon);
    if (bigGrayIcon != NULL)
        ::DestroyIcon(bigGrayIcon);
    smallGrayIcon = bigGrayIcon = NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Creation

BOOL CUIXBaseControlBar::CreateEx(DWORD dwStyleEx, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                                  const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle,
                                  CCreateContext* pContext)
{
    // Set before the window exists, so that code running during creation already sees it.
    dialogControl = pParentWnd != NULL && pParentWnd->IsKindOf(RUNTIME_CLASS(CDialog));
    SetBarStyle(GetBarStyle() | dwStyle);
    controlBarStyle = dwControlBarStyle;

    // A bar with a dialog template is created as a dialog, any other bar as an ordinary window.
    if (dialogTemplate != NULL) {
        // The dialog path does not go through CWnd::CreateEx, so PreCreateWindow is called by
        // hand. Only its answer counts, as the structure is not read afterwards.
        CREATESTRUCT cs = {};
        cs.lpszClass = lpszClassName;
        cs.lpszName = lpszWindowName;
        cs.style = dwStyle | WS_CHILD;
        cs.hMenu = (HMENU)(UINT_PTR)nID;
        cs.hInstance = AfxGetInstanceHandle();
        cs.hwndParent = pParentWnd->GetSafeHwnd();
        if (!PreCreateWindow(cs))
            return FALSE;
        // The template's dialog-init data runs once, from WM_INITDIALOG.
        HINSTANCE hInst = AfxFindResourceHandle(dialogTemplate, RT_DIALOG);
        // Each step yields NULL if the one before it failed, so one test below covers a missing,
        // unloadable or unlockable template.
        HRSRC hResource = ::FindResource(hInst, dialogTemplate, RT_DIALOG);
        HGLOBAL hTemplate = hResource != NULL ? ::LoadResource(hInst, hResource) : NULL;
        LPCDLGTEMPLATE lpTemplate = hTemplate != NULL ? (LPCDLGTEMPLATE)::LockResource(hTemplate) : NULL;
        if (lpTemplate == NULL || !CreateDlgIndirect(lpTemplate, pParentWnd, hInst))
            return FALSE;
        ::SetClassLongPtr(m_hWnd, GCLP_HBRBACKGROUND, (LONG_PTR)::GetSysColorBrush(COLOR_BTNFACE));
        // The dialog is created without being given nID, so the id is set once the window exists.
        SetDlgCtrlID((int)nID);
        CRect rectWindow;
        GetWindowRect(rectWindow);
        // The size the template produced, taken before any docking layout changes it.
        templateSize = rectWindow.Size();
    } else if (!CWnd::CreateEx(dwStyleEx, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext)) {
        return FALSE;
    }

    // A parent that is a frame is the dock site itself; otherwise the search goes up through the
    // parents, mini frames included. It may stay NULL, and docking requests then have no effect.
    dockSite = DYNAMIC_DOWNCAST(CFrameWnd, pParentWnd);
    if (dockSite == NULL)
        dockSite = DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames(this));
    dialogControl = pParentWnd != NULL && pParentWnd->IsKindOf(RUNTIME_CLASS(CDialog));
    return TRUE;
}

LRESULT CUIXBaseControlBar::OnInitDialog(WPARAM, LPARAM)
{
    // A failed template initialisation ends here, before UpdateData fills the controls from the
    // members.
    if (dialogTemplate != NULL && !ExecuteDlgInit(dialogTemplate))
        return FALSE;
    return UpdateData(FALSE);
}

//////////////////////////////////////////////////////////////////////////////
// State queries

BOOL CUIXBaseControlBar::IsDocked() const
{
    // A bar alone in a mini frame is floating; with a second bar beside it, it counts as docked
    // there. A count of 1 gives FALSE, a count of 2 or no mini frame at all gives TRUE.
    CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
    return pMiniFrame == NULL || pMiniFrame->GetControlBarCount() != 1;
}

BOOL CUIXBaseControlBar::IsTabbed() const
{
    // Only the direct parent is looked at, so a bar inside a CUIXDockingCBWrapper does not count
    // as tabbed here, although GetParentTabWnd steps over the wrapper.
    return DYNAMIC_DOWNCAST(CUIXBaseTabWnd, GetParent()) != NULL;
}

CUIXBaseTabWnd* CUIXBaseControlBar::GetParentTabWnd(HWND& hWndTab) const
{
    // A wrapped bar's tab holds its wrapper.
    CWnd* pTab = const_cast<CUIXBaseControlBar*>(this);
    CWnd* pParent = GetParent();
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CUIXDockingCBWrapper))) {
        pTab = pParent;
        pParent = pParent->GetParent();
    }
    // The caller gets the window the tab control knows, the wrapper or the bar itself. It is set
    // even when the method returns NULL, so test the result and not the handle.
    hWndTab = pTab->GetSafeHwnd();
    if (CUIXBaseTabWnd* pTabWnd = DYNAMIC_DOWNCAST(CUIXBaseTabWnd, pParent))
        return pTabWnd;
    // The parent can also be the tabbed bar rather than its tab window.
    CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pParent);
    return pTabbed != NULL ? pTabbed->GetTabWnd() : NULL;
}

CUIXBaseTabbedBar* CUIXBaseControlBar::GetParentTabbedBar() const
{
    HWND hWndTab = NULL;
    CUIXBaseTabWnd* pTabWnd = GetParentTabWnd(hWndTab);
    return pTabWnd != NULL ? DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pTabWnd->GetParent()) : NULL;
}

BOOL CUIXBaseControlBar::IsVisible() const
{
    // While a layout is restored the record counts, since the window may not have been shown or
    // hidden to match it yet. Otherwise the bar's own WS_VISIBLE decides, so a bar under a hidden
    // parent still counts as visible, unlike with IsWindowVisible.
    if (!IsTabbed()) {
        if (CUIXDockManager::m_bRestoringLayout)
            return recentVisible;
        return GetSafeHwnd() != NULL && (GetStyle() & WS_VISIBLE) != 0;
    }
    HWND hWndTab = NULL;
    CUIXBaseTabWnd* pTabWnd = GetParentTabWnd(hWndTab);
    // For a tab the whole chain of parents must be visible, since IsWindowVisible checks it.
    if (pTabWnd == NULL || !pTabWnd->IsWindowVisible())
        return FALSE;
    int nTab = pTabWnd->GetTabFromHwnd(hWndTab);
    // The tab's state is asked for, not the bar window's, so a tab behind the active one is
    // visible too. The range test keeps an unknown window, index -1, from reaching IsTabVisible.
    return nTab >= 0 && nTab < pTabWnd->GetTabsNum() && pTabWnd->IsTabVisible(nTab);
}

BOOL CUIXBaseControlBar::CanFloat() const
{
    HWND hWndTab = NULL;
    CUIXBaseTabWnd* pTabWnd = IsTabbed() ? GetParentTabWnd(hWndTab) : NULL;
    // Inside a tab window the tab's detachable setting overrides the bar's own style. The style is
    // used when the bar is not tabbed or its tab is not found.
    if (pTabWnd != NULL) {
        int nTab = pTabWnd->GetTabFromHwnd(hWndTab);
        if (nTab >= 0)
            return pTabWnd->IsTabDetachable(nTab);
    }
    return (controlBarStyle & UIX_BARSTYLE_FLOAT) != 0;
}

DWORD CUIXBaseControlBar::GetDockingMode() const
{
    // Zero means the bar has no mode of its own, so a change of the default reaches it at once.
    return dockingMode != 0 ? dockingMode : (DWORD)CUIXDockManager::m_nDefaultDockingMode;
}

CFrameWnd* CUIXBaseControlBar::GetDockSiteFrameWnd() const
{
    // This getter has a side effect: for a bar without a dock site it may set
    // m_bMainWindowIsDialog. The flag is static, so once set it stops the dock-site requests of
    // every bar, not just of this one.
    if (dockSite == NULL) {
        CWnd* pParent = GetParent();
        // A bar on a dialog or an application bar that is the main window has no frame to dock in.
        if (pParent != NULL &&
            (pParent->IsKindOf(RUNTIME_CLASS(CDialog)) || pParent->IsKindOf(RUNTIME_CLASS(CUIXAppBarWnd))) &&
            pParent == AfxGetMainWnd())
            m_bMainWindowIsDialog = TRUE;
    }
    return dockSite;
}

CUIXMiniFrameWnd* CUIXBaseControlBar::GetParentMiniFrame(BOOL /*bNoAssert*/) const
{
    // The walk goes up through all ancestors, so a bar nested in tabs or dock rows finds its mini
    // frame as well. The nearest one wins.
    for (CWnd* pWnd = GetParent(); pWnd != NULL; pWnd = pWnd->GetParent()) {
        if (CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pWnd))
            return pMiniFrame;
    }
    return NULL;
}

HICON CUIXBaseControlBar::GetBarIcon(BOOL bBig)
{
    HICON hIcon = (HICON)SendMessage(WM_GETICON, bBig ? ICON_BIG : ICON_SMALL);
    if (hIcon == NULL || !CUIXVisualManager::GetInstance()->IsLightImageMode())
        return hIcon;
    // A reference, so that the new icon lands in the member that caches it. The bar owns the gray
    // icon: callers must not destroy it, nor keep it past the next WM_SETICON.
    HICON& hGray = bBig ? bigGrayIcon : smallGrayIcon;
    if (hGray == NULL)
        hGray = CUIXGlobalUtils::CreateGrayIcon(hIcon);
    // If no gray icon could be made the coloured one serves, and the next call tries again.
    return hGray != NULL ? hGray : hIcon;
}

CSize CUIXBaseControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // Stretching a horizontal bar gives (32767, 0), a vertical one (0, 32767), and no stretching
    // gives (0, 0). Bars with content of their own override this.
    return CSize(bStretch && bHorz ? 32767 : 0, bStretch && !bHorz ? 32767 : 0);
}

void CUIXBaseControlBar::CopyState(CUIXBaseControlBar* pOrgBar)
{
    // Only settings are copied. The dock bar and row pointers are not, so the copy still has to be
    // placed in the docking structure.
    dockingAlignment = pOrgBar->GetEnabledAlignment();
    recentVisible = pOrgBar->GetRecentVisibleState();
    restoredFromRegistry = pOrgBar->IsRestoredFromRegistry();
    dockSite = pOrgBar->GetDockSiteFrameWnd();
    workingRect = pOrgBar->workingRect;
    // In visual manager mode the copy is not treated as a dialog control, so SelectDefaultFont
    // does not give it the dialog font.
    dialogControl = pOrgBar->IsVisualManagerMode() ? FALSE : pOrgBar->dialogControl;
    barStyle = pOrgBar->GetBarStyle();
    controlBarStyle = pOrgBar->GetControlBarStyle();
}

//////////////////////////////////////////////////////////////////////////////
// Dock-site requests

CUIXDockManager* CUIXBaseControlBar::DockSiteManager() const
{
    // The frame is asked for first because that call may set the flag tested next.
    CFrameWnd* pFrame = GetDockSiteFrameWnd();
    if (pFrame == NULL || m_bMainWindowIsDialog)
        return NULL;
    return CUIXGlobalUtils::FindDockManager(pFrame);
}

void CUIXBaseControlBar::RegisterInDockSite(CUIXBaseControlBar* pBar)
{
    if (CUIXDockManager* pManager = DockSiteManager())
        pManager->AddControlBar(pBar);
}

BOOL CUIXBaseControlBar::RemoveFromDockSite(CUIXBaseControlBar* pBar, BOOL bDestroy, BOOL bAdjustLayout,
                                            BOOL bAutoHide, CUIXBaseControlBar* pBarReplacement)
{
    CUIXDockManager* pManager = DockSiteManager();
    // FALSE tells the caller only that no dock manager was there to ask; the removal itself
    // reports nothing.
    if (pManager == NULL)
        return FALSE;
    pManager->RemoveControlBar(pBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
    return TRUE;
}

BOOL CUIXBaseControlBar::IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const
{
    // Without a dock site nothing is near: the caller must not dock anywhere.
    dwBarAlignment = 0;
    bOuterEdge = FALSE;
    CUIXDockManager* pManager = DockSiteManager();
    return pManager != NULL && pManager->IsPointNearDockSite(point, dwBarAlignment, bOuterEdge);
}

CUIXBaseControlBar* CUIXBaseControlBar::ControlBarFromPointInDockSite(CPoint point, int nSensitivity,
                                                                      bool bExactBar,
                                                                      CRuntimeClass* pRTCBarType) const
{
    CUIXDockManager* pManager = DockSiteManager();
    return pManager != NULL ? pManager->ControlBarFromPoint(point, nSensitivity, bExactBar, pRTCBarType, FALSE, NULL)
                            : NULL;
}

BOOL CUIXBaseControlBar::InsertInDockSite(CUIXBaseControlBar* pBar, CUIXBaseControlBar* pTarget, BOOL bAfter)
{
    // A bar of a floating group is entered among the group's floating bars, not in the dock site.
    if (CUIXMultiMiniFrameWnd* pMultiFrame = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, GetParentMiniFrame()))
        return pMultiFrame->InsertControlBar(pBar, pTarget, bAfter);
    CUIXDockManager* pManager = DockSiteManager();
    // Having no dock manager counts as success here, whereas RemoveFromDockSite reports FALSE for
    // it.
    return pManager != NULL ? pManager->InsertControlBar(pBar, pTarget, bAfter) : TRUE;
}

void CUIXBaseControlBar::DockInDockSite(BOOL bUseDockSite)
{
    // The recorded dock site and the frame above the bar now can differ once the bar has been
    // given another parent; the flag picks between them.
    CFrameWnd* pFrame = bUseDockSite ? GetDockSiteFrameWnd()
                                     : DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames(this));
    if (pFrame == NULL || m_bMainWindowIsDialog)
        return;
    if (CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(pFrame))
        pManager->DockControlBar(this, 0, NULL);
}

void CUIXBaseControlBar::AdjustDockingLayout(HDWP hdwp)
{
    // A floating bar affects only its mini frame, so the dock site is not laid out and hdwp is not
    // used.
    if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame()) {
        pMiniFrame->RecalcLayout();
        return;
    }
    // The frame classes below are tried in turn and the first match does the work. A frame of none
    // of these classes gets no layout, so a new frame class needs its own branch.
    CFrameWnd* pFrame = GetDockSiteFrameWnd();
    if (pFrame == NULL || m_bMainWindowIsDialog)
        return;
    // The frame's own pass, not its dock manager's alone: the frame then puts its view or documents in the room
    // the bars leave, so a pane that floats or hides gives its place to them at once.
    if (CUIXFrameWnd* pPlain = DYNAMIC_DOWNCAST(CUIXFrameWnd, pFrame))
        pPlain->AdjustDockingLayout(hdwp);
    else if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame))
        pMDIFrame->AdjustDockingLayout(hdwp);
    else if (CUIXOleIPFrameWnd* pIPFrame = DYNAMIC_DOWNCAST(CUIXOleIPFrameWnd, pFrame))
        pIPFrame->AdjustDockingLayout(hdwp);
    else if (CUIXOleDocIPFrameWnd* pDocIPFrame = DYNAMIC_DOWNCAST(CUIXOleDocIPFrameWnd, pFrame))
        pDocIPFrame->AdjustDockingLayout(hdwp);
    else if (CUIXMDIChildWnd* pMDIChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pFrame))
        pMDIChild->AdjustDockingLayout(hdwp);
    else if (CUIXOleCntrFrameWnd* pContainer = DYNAMIC_DOWNCAST(CUIXOleCntrFrameWnd, pFrame))
        pContainer->AdjustDockingLayout(hdwp);
}

BOOL CUIXBaseControlBar::OnShowControlBarsMenu(CWnd* pFrame, CPoint point)
{
    // The frame agrees, and the dock manager of the bar's frame shows the menu of bars.
    if (pFrame == NULL ||
        pFrame->SendMessage(UIXTOOLBAR_POPUPMENU, (WPARAM)GetSafeHwnd(), MAKELPARAM(point.x, point.y)) == 0)
        return FALSE;
    // The manager comes from the frame the bar is in now, not from the recorded dockSite.
    CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(GetParentFrame());
    return pManager != NULL && pManager->OnShowControlBarsMenu(point);
}

//////////////////////////////////////////////////////////////////////////////
// Showing and placing

void CUIXBaseControlBar::ShowBar(BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    if (GetSafeHwnd() == NULL)
        return;
    // Showing does not activate the window, so the focus stays where it was.
    const int nCmdShow = bShow ? SW_SHOWNOACTIVATE : SW_HIDE;
    // The order of the cases matters: a tabbed bar in a floating window must be shown through its
    // tab, not by showing the mini frame directly.
    if (IsFloating() && !IsTabbed()) {
        CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
        ShowWindow(nCmdShow);
        pMiniFrame->ShowWindow(nCmdShow);
        // Posted rather than sent, so the mini frame looks for remaining bars after this call has
        // finished.
        pMiniFrame->PostMessage(UIXMSG_CHECKEMPTYMINIFRAME);
    } else if (parentDockBar != NULL) {
        parentDockBar->ShowControlBar(this, bShow, bDelay, bActivate);
    } else if (IsTabbed()) {
        // A tab shows and hides through its tabbed bar, which follows its visible tabs: hiding the last one hides
        // the bar (its dock tree closes the gap), showing a tab of a hidden bar shows the bar.
        HWND hWndTab = NULL;
        CUIXBaseTabWnd* pTabWnd = GetParentTabWnd(hWndTab);
        CUIXBaseTabbedBar* pTabbed = pTabWnd != NULL ? DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pTabWnd->GetParent()) : NULL;
        if (pTabbed != NULL) {
            CWnd* pTab = CWnd::FromHandle(hWndTab);
            // A hidden bar with several tabs is asked to show just this tab, and the rest of the
            // method is skipped.
            if (bShow && (pTabbed->GetStyle() & WS_VISIBLE) == 0 && pTabbed->GetTabsNum() > 1) {
                pTabbed->ShowTab(pTab, TRUE, bDelay, bActivate);
                return;
            }
            pTabbed->ShowTab(pTab, bShow, bDelay, bActivate);
            // Counted after the tab has changed: with two tabs, one of them hidden already, hiding
            // the other leaves 0 and the tabbed bar is hidden as well.
            if (pTabWnd->GetVisibleTabsNum() == 0)
                pTabbed->ShowBar(bShow, bDelay, bActivate);
        } else if (pTabWnd != NULL) {
            // Without a tabbed bar around it the tab window is called directly, and it is passed
            // the opposite of bDelay.
            pTabWnd->ShowTab(pTabWnd->GetTabFromHwnd(hWndTab), bShow, !bDelay, FALSE);
        }
    } else {
        ShowWindow(nCmdShow);
        // With bDelay the caller takes over the layout, which lets it show several bars and lay
        // out once.
        if (!bDelay)
            AdjustDockingLayout();
    }
    if (dockBarRow != NULL)
        dockBarRow->UpdateVirtualRects(FALSE, NULL);
}

HDWP CUIXBaseControlBar::MoveBar(CRect rect, BOOL bRepaint, HDWP hdwp)
{
    rect = ShownRect(rect);
    CRect rectOld;
    GetWindowRect(rectOld);
    // The old position is turned from screen coordinates into those of the containing frame, so
    // that it can be compared with rect.
    CWnd* pFrame = GetParentMiniFrame();
    if (pFrame == NULL)
        pFrame = GetDockSiteFrameWnd();
    if (pFrame != NULL)
        pFrame->ScreenToClient(rectOld);
    // Nothing to do, and the caller's batch goes back untouched. In every case the caller must
    // carry on with the returned handle, as the batch can move or end here.
    if (rectOld == rect)
        return hdwp;
    // A bar that moves paints itself anew, its children included, where it lands: the pixels the system would
    // carry along are lost when its parent, whose pending erase the bar now lies over (a slider hidden in the same
    // pass), erases there; and children the bar clips (a group's tabs and its pane's list) are not carried at all,
    // so they showed what lay there before (a closed neighbour's picture) with nothing to paint them again.
    UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    // Growing from (0, 0, 100, 50) to (0, 0, 120, 50) keeps the top left corner and so the old
    // pixels; moving the left edge to 10 discards them.
    if (rectOld.TopLeft() != rect.TopLeft())
        nFlags |= SWP_NOCOPYBITS;
    // Without a batch the move is immediate, and only then does bRepaint matter.
    if (hdwp == NULL) {
        SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), nFlags | (bRepaint ? 0 : SWP_NOREDRAW));
        return NULL;
    }
    HDWP hdwpNew = ::DeferWindowPos(hdwp, m_hWnd, NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                    nFlags | SWP_DEFERERASE);
    // DeferWindowPos may enlarge the batch and return another handle; the old one must not be used
    // any more.
    if (hdwpNew != NULL)
        return hdwpNew;
    // The batch is gone with the failure: the move happens now.
    SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), nFlags | (bRepaint ? 0 : SWP_NOREDRAW));
    return NULL;
}

void CUIXBaseControlBar::DefaultNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    const DWORD kSystemStyles = WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_HSCROLL | WS_VSCROLL | WS_MINIMIZE;
    const DWORD kSystemExStyles = WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME;
    const DWORD dwStyle = GetStyle();
    // The system computes the frame only for a window that is not a child or has a border, caption
    // frame or scroll bar to make room for. Otherwise the rectangle stays as it came, and the
    // client area fills the whole window.
    if ((dwStyle & WS_CHILD) == 0 || (dwStyle & kSystemStyles) != 0 || (GetExStyle() & kSystemExStyles) != 0)
        CUIXWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
}

HDWP CUIXBaseControlBar::SetBarWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags,
                                         HDWP hdwp)
{
    // Outside a batch the window changes at once, and NULL tells the caller there is still no
    // batch.
    if (hdwp == NULL) {
        SetWindowPos(pWndInsertAfter, x, y, cx, cy, nFlags);
        return NULL;
    }
    HDWP hdwpNew = ::DeferWindowPos(hdwp, m_hWnd, NULL, x, y, cx, cy, nFlags);
    if (hdwpNew != NULL)
        return hdwpNew;
    SetBarWindowPos(pWndInsertAfter, x, y, cx, cy, nFlags, NULL);
    return hdwp;
}

//////////////////////////////////////////////////////////////////////////////
// Painting

CFont* CUIXBaseControlBar::SelectDefaultFont(CDC* pDC)
{
    // The handle may have been deleted elsewhere since it was set; it is dropped then, so that a
    // dead font is not selected.
    if (font != NULL && ::GetObjectType(font) != OBJ_FONT)
        font = NULL;
    if (font != NULL)
        return pDC->SelectObject(CFont::FromHandle(font));
    // A font set on the bar comes first, then the system's dialog font for dialog controls, then
    // the library font. The previously selected font is returned for the caller to restore.
    if (dialogControl)
        return pDC->SelectObject(CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
    return pDC->SelectObject(&g_uixGlobalData.fontRegular);
}

void CUIXBaseControlBar::DoPaint(CDC* pDC)
{
    CRect rectClient, rectClip;
    GetClientRect(rectClient);
    // The clip box lets the visual manager confine its fill to the part being painted.
    pDC->GetClipBox(rectClip);
    CUIXVisualManager::GetInstance()->OnFillBarBackground(pDC, this, rectClient, rectClip, FALSE);
}

void CUIXBaseControlBar::OnPaint()
{
    // The lock is taken only by a multithreaded bar; for the others it is constructed open.
    CSingleLock lock(&paintLock, multiThreaded);
    // Constructed before the visibility test, because BeginPaint validates the update region.
    // Returning without it would bring WM_PAINT back again and again.
    CPaintDC dc(this);
    if ((GetStyle() & WS_VISIBLE) == 0)
        return;
    // Such a bar gets a memory DC of its own, since another thread could be painting into the
    // static buffer at the same time.
    if (multiThreaded) {
        CUIXMemDC memDC(dc, this);
        DoPaint(&memDC.GetDC());
        return;
    }
    // The bars of the thread paint one after the other into one buffer kept between paints: a bar painted
    // once (a menu that opens) would otherwise pay the first touch of every page of a fresh one.
    static CUIXBackBuffer buffer;
    CRect rect;
    GetClientRect(rect);
    // The area grows by the scroll positions: a client width of 200 scrolled by 50 gives 250.
    rect.right += GetScrollPos(SB_HORZ);
    rect.bottom += GetScrollPos(SB_VERT);
    CUIXMemDC memDC(dc, rect, buffer);
    // Only the paint's clip box reaches the window: the bar draws nothing outside it (a bar whose one element
    // changed would otherwise draw all the others into the buffer as well).
    CRect rectClip;
    if (memDC.IsMemDC() && dc.GetClipBox(rectClip) != ERROR)
        memDC.GetDC().IntersectClipRect(rectClip);
    DoPaint(&memDC.GetDC());
}

BOOL CUIXBaseControlBar::OnEraseBkgnd(CDC*)
{
    // Reported as erased without drawing: DoPaint fills the background, and erasing here first
    // would flicker.
    return TRUE;
}

LRESULT CUIXBaseControlBar::OnPrint(WPARAM wParam, LPARAM lParam)
{
    if (lParam & PRF_NONCLIENT)
        DoNcPaint(CDC::FromHandle((HDC)wParam));
    return Default();
}

LRESULT CUIXBaseControlBar::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    // The erase request comes before the content, so a derived class that erases does not wipe out
    // what DoPaint drew. DoPaint draws straight into the caller's DC here, without the paint
    // buffer.
    if (lParam & PRF_ERASEBKGND)
        SendMessage(WM_ERASEBKGND, wParam);
    if (lParam & PRF_CLIENT)
        DoPaint(CDC::FromHandle((HDC)wParam));
    return Default();
}

//////////////////////////////////////////////////////////////////////////////
// Messages

void CUIXBaseControlBar::OnDestroy()
{
    // The dock manager must not lay out a bar whose window is gone.
    RemoveFromDockSite(this, FALSE, FALSE, FALSE, NULL);
    CUIXWnd::OnDestroy();
}

void CUIXBaseControlBar::OnSize(UINT nType, int cx, int cy)
{
    CUIXWnd::OnSize(nType, cx, cy);
    // Told after the base has handled the new size; a bar in no row has nobody to tell.
    if (dockBarRow != NULL)
        dockBarRow->OnResizeControlBar(this);
}

void CUIXBaseControlBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CUIXWnd::OnSettingChange(uFlags, lpszSection);
    // These values are shared by the whole program, so each bar that gets the message refreshes
    // them for all.
    g_uixGlobalData.UpdateSystemParameters();
}

LRESULT CUIXBaseControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // The idle pass reaches every descendant of the main window; hidden bars keep their state until shown.
    if ((GetStyle() & WS_VISIBLE) == 0 ||
        (parentDockBar != NULL && (parentDockBar->GetStyle() & WS_VISIBLE) == 0))
        return 0;
    // An owner that is a frame gets the command updates first; otherwise they go to the frame
    // above the bar, with mini frames looked through.
    CFrameWnd* pTarget = DYNAMIC_DOWNCAST(CFrameWnd, GetOwner());
    if (pTarget == NULL)
        pTarget = DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames(this));
    if (pTarget != NULL)
        OnUpdateCmdUI(pTarget, (BOOL)wParam);
    return 0;
}

LRESULT CUIXBaseControlBar::OnHelpHitTest(WPARAM, LPARAM lParam)
{
    CPoint point((DWORD)lParam);
    // A tool under the point wins over the bar itself. The two results have different bases: tool
    // id 100 gives 0x10064, while a bar whose control id is 100 gives 0x50064.
    INT_PTR nHit = OnToolHitTest(point, NULL);
    if (nHit != -1)
        return nHit + 0x10000;
    int nID = GetDlgCtrlID();
    return nID != 0 ? nID + 0x50000 : 0;
}

LRESULT CUIXBaseControlBar::OnSetIcon(WPARAM wParam, LPARAM lParam)
{
    // The default handling must come first: it stores the new icon, which the tab below then asks
    // for with WM_GETICON. Its result is the previous icon, which the sender expects.
    LRESULT lResult = Default();
    (void)wParam;
    (void)lParam;
    // The gray copies were made from the old icon.
    DestroyGrayIcons();
    if (IsTabbed()) {
        HWND hWndTab = NULL;
        CUIXBaseTabWnd* pTabWnd = GetParentTabWnd(hWndTab);
        int nTab = pTabWnd != NULL ? pTabWnd->GetTabFromHwnd(hWndTab) : -1;
        if (nTab >= 0)
            pTabWnd->SetTabHicon(nTab, (HICON)SendMessage(WM_GETICON, ICON_SMALL));
    }
    return lResult;
}

BOOL CUIXBaseControlBar::PreTranslateMessage(MSG* pMsg)
{
    // Translation goes from the inside out: the bar's own handling, then its owners, then dialog
    // keys.
    if (CUIXWnd::PreTranslateMessage(pMsg))
        return TRUE;
    CFrameWnd* pTopFrame = GetTopLevelFrame();
    // In help mode the message is left alone, and no owner may turn it into a command.
    if (pTopFrame != NULL && pTopFrame->m_bHelpMode)
        return FALSE;
    // Owners get the message from the nearest frame outwards, so an outer accelerator works only
    // if no inner frame took the key. A window already destroyed ends the walk.
    for (CWnd* pOwner = GetOwner(); pOwner != NULL;) {
        if (!::IsWindow(pOwner->GetSafeHwnd()))
            break;
        if (pOwner->PreTranslateMessage(pMsg))
            return TRUE;
        pOwner = pOwner->GetParentFrame();
    }
    // Last, so that owners' accelerators come before the keyboard handling of a dialog.
    return PreTranslateInput(pMsg);
}

LRESULT CUIXBaseControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsNotifyingChildMessage(message))
        return CUIXWnd::WindowProc(message, wParam, lParam);
    LRESULT lResult = 0;
    // OnWndMsg is called directly, so a message the bar's map does not handle comes back here
    // instead of going to the default procedure, and can be passed to the owner.
    if (OnWndMsg(message, wParam, lParam, &lResult))
        return lResult;
    CWnd* pOwner = GetOwner();
    // Without a living owner the message gets its default treatment.
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL)
        return DefWindowProc(message, wParam, lParam);
    lResult = pOwner->SendMessage(message, wParam, lParam);
    // A tooltip request the owner left empty gets default handling, which may still fill in the
    // same structure.
    if (message == WM_NOTIFY && IsUnansweredTextRequest(lParam))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

//////////////////////////////////////////////////////////////////////////////
// Saved state

CString CUIXBaseControlBar::StateKey(LPCTSTR lpszSection, LPCTSTR lpszKind, LPCTSTR lpszProfileName, int nIndex,
                                     UINT uiID)
{
    CString strPrefix = BuildRegistryPath(lpszSection, lpszProfileName);
    CString strKey;
    // An id of -1 means none. Index 5 alone ends the key in "-5"; with id 16 it ends in "-510",
    // the index in decimal followed by the id in hexadecimal.
    if (uiID == (UINT)-1)
        strKey.Format(_T("%s%s-%d"), (LPCTSTR)strPrefix, lpszKind, nIndex);
    else
        strKey.Format(_T("%s%s-%d%x"), (LPCTSTR)strPrefix, lpszKind, nIndex, uiID);
    return strKey;
}

BOOL CUIXBaseControlBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    // An index of -1 stands for the bar's control id. SaveState builds the key in the same way,
    // and the two must stay alike or saved states are no longer found.
    const CString strKey = StateKey(g_uixRegistrySectionBaseControlBars, _T("UIXBaseControlBar"), lpszProfileName,
                                    nIndex != -1 ? nIndex : GetDlgCtrlID(), uiID);
    CUIXRegistryScope scope;
    CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
    // A bar never saved under this key keeps its present state, and FALSE reports that.
    if (!reg.OpenForImmediateUse(strKey))
        return FALSE;
    // A value that cannot be read does not fail the load by itself; only losing the key does.
    if (!reg.ReadNumber(_T("IsVisible"), recentVisible) && reg.KeyLost())
        return FALSE;
    // A bar saved hidden that the user would have no way to show again comes back shown.
    if (!recentVisible) {
        CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(GetDockSiteFrameWnd());
        if (pManager != NULL && !pManager->CanUserShowBarAgain(this))
            recentVisible = TRUE;
    }
    // Set only once the load has succeeded, so an earlier return leaves it as it was.
    restoredFromRegistry = TRUE;
    DestroyGrayIcons();
    return TRUE;
}

BOOL CUIXBaseControlBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    // What gets written is the current IsVisible, not the recentVisible record that LoadState
    // filled.
    const CString strKey = StateKey(g_uixRegistrySectionBaseControlBars, _T("UIXBaseControlBar"), lpszProfileName,
                                    nIndex != -1 ? nIndex : GetDlgCtrlID(), uiID);
    CUIXRegistryScope scope;
    CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
    // A key that cannot be made or written is a failed save, not a silent success.
    return reg.CreateKeyForImmediateUse(strKey) && reg.WriteInt(_T("IsVisible"), IsVisible());
}

void CUIXBaseControlBar::Serialize(CArchive& ar)
{
    CUIXWnd::Serialize(ar);
    if (ar.IsStoring()) {
        // Alignment first, then visibility: reading below must keep this order and these types, or
        // stored archives no longer load.
        ar << (DWORD)GetCurrentAlignment();
        ar << (int)IsVisible();
        return;
    }
    DWORD dwAlignment = 0;
    int nVisible = 0;
    ar >> dwAlignment >> nVisible;
    // The alignment is added to the style, and bits already set stay set.
    barStyle |= dwAlignment;
    // Only the record changes; the window is neither shown nor hidden here.
    recentVisible = nVisible;
}
