// The frame implementation's lifetime, menu bar, user-defined toolbars, popup menus and activation.
#include "UIXFrameImpl.h"

#include "UIXDockManager.h"
#include "UIXFrameCaptionButton.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXPrintPreviewView.h"
#include "UIXRegisteredMessages.h"
#include "UIXRibbonBackstageView.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonStatusBar.h"
#include "UIXShadowManager.h"
#include "UIXSlider.h"
#include "UIXSmartDockingManager.h"
#include "UIXToolBar.h"
#include "UIXVisualManager.h"
#include "UIXWorkspace.h"
#include "uilib_res.h"

#include <afxole.h>
#include <afxpriv.h>

#include <vector>

namespace {

// The style of a new user-defined toolbar: docked at the top with a gripper, hidden while an OLE item is
// in place.
const DWORD kUserToolbarStyle = WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM |
                                CBRS_HIDE_INPLACE;
// A floating user-defined toolbar has no fixed width.
const int kUserToolbarMRUWidth = 32767;

// Deletes every object of the list, head first.
void DeleteAll(CObList& list)
{
    while (!list.IsEmpty())
        delete list.RemoveHead();
}

} // namespace

BOOL CUIXFrameImpl::setBarFocus = TRUE;

CUIXFrameImpl::CUIXFrameImpl(CFrameWnd* pFrame)
    : firstUserToolbarId((UINT)-1), lastUserToolbarId((UINT)-1), userToolbars(10), tearOffToolbars(10),
      menuBar(NULL), menuBarOwned(FALSE), defaultMenu(NULL), frame(pFrame), dockManager(NULL), defaultResId(0),
      fullScreen(this), userToolbarClass(RUNTIME_CLASS(CUIXToolBar)), controlBarsMenuCommand(0),
      controlBarsMenuToolbarsOnly(FALSE), ribbonBar(NULL), ribbonStatusBar(NULL), captionButtons(10),
      hotCaptionButton(0), pressedCaptionButton(0), redrawArea(0, 0, 0, 0), regionSet(FALSE), regionOff(FALSE),
      hadBorder(FALSE), hadCaption(TRUE), isMDIChild(pFrame->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))),
      inPlaceActive(FALSE), captionBeforeInPlace(TRUE), changingStyle(FALSE), hasWindowsMenu(FALSE),
      backstageView(NULL), shadow(NULL)
{
}

CUIXFrameImpl::~CUIXFrameImpl()
{
    // A frame deleted without its window's destruction must not stay in the list.
    RemoveFrame(frame);
    DeleteAll(userToolbars);
    DeleteAll(tearOffToolbars);
    DeleteAll(captionButtons);
    if (menuBarOwned)
        delete menuBar;
    delete shadow;
    shadow = NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Lifetime

void CUIXFrameImpl::OnLoadFrame()
{
    if (CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance())
        pWorkspace->LoadFrameState(pWorkspace->GetRegSectionPath(_T("")), this);
    if (ribbonStatusBar->GetSafeHwnd() != NULL)
        frame->SetWindowPos(NULL, -1, -1, -1, -1,
                            SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    else if (ribbonBar->GetSafeHwnd() != NULL)
        ribbonBar->AdjustLayout();
    g_uixGlobalData.isRightToLeft = (frame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    hasWindowsMenu = frame->GetMenu() != NULL;
    // The look was applied when the window was created, before anyone knew that the frame keeps its Windows
    // menu: a frame that does must get the standard look back, or it is left without any caption.
    if (hasWindowsMenu)
        OnChangeVisualManager();
}

BOOL CUIXFrameImpl::LoadLargeIconsState()
{
    CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    return pWorkspace != NULL && CUIXToolBar::LoadLargeIconsState(pWorkspace->GetRegSectionPath(_T("")));
}

void CUIXFrameImpl::RestorePosition(CREATESTRUCT& cs)
{
    CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    if (pWorkspace == NULL || cs.hInstance == NULL)
        return;
    CRect rectNormal(CPoint(cs.x, cs.y), CSize(cs.cx, cs.cy));
    int nFlags = 0;
    int nShowCmd = SW_SHOWNORMAL;
    if (!pWorkspace->LoadWindowPlacement(rectNormal, nFlags, nShowCmd))
        return;
    if (nShowCmd != SW_SHOWMAXIMIZED)
        nShowCmd = SW_SHOWNORMAL;
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL) {
        int nAppShow = pApp->m_nCmdShow;
        BOOL bKept = nAppShow == SW_SHOWMINIMIZED || nAppShow == SW_SHOWMAXIMIZED || nAppShow == SW_SHOWMINNOACTIVE ||
                     nAppShow == SW_MINIMIZE;
        if (!bKept)
            pApp->m_nCmdShow = nShowCmd;
    }
    CRect rectWork = CUIXGlobalUtils::GetWorkAreaAt(rectNormal.TopLeft());
    if (nShowCmd == SW_SHOWMAXIMIZED) {
        cs.x = rectWork.left;
        cs.y = rectWork.top;
        cs.cx = rectWork.Width();
        cs.cy = rectWork.Height();
        return;
    }
    // A rectangle that reaches beyond the work area's left or top edge is moved in.
    CRect rectVisible;
    if (!rectVisible.IntersectRect(rectNormal, rectWork))
        return;
    cs.x = rectVisible.left;
    cs.y = rectVisible.top;
    cs.cx = rectNormal.Width();
    cs.cy = rectNormal.Height();
}

void CUIXFrameImpl::OnCloseFrame()
{
    if (backstageView->GetSafeHwnd() != NULL)
        backstageView->SendMessage(WM_CLOSE);
    CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    if (pWorkspace == NULL)
        return;
    // The frame closes in the shape it had before full-screen mode, which is what its placement keeps.
    if (fullScreen.IsFullScreen())
        fullScreen.RestoreState(frame);
    pWorkspace->OnClosingMainFrame(this);
    StoreWindowPlacement();
}

void CUIXFrameImpl::StoreWindowPlacement()
{
    CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    if (pWorkspace == NULL || frame->GetSafeHwnd() == NULL || !frame->GetWindowPlacement(&placement))
        return;
    if (placement.showCmd != SW_SHOWMAXIMIZED)
        placement.showCmd = SW_SHOWNORMAL;
    // The placement's normal rectangle is relative to the work area; the workspace keeps screen coordinates.
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    CRect rectNormal = placement.rcNormalPosition;
    rectNormal.OffsetRect(rectWork.left, rectWork.top);
    pWorkspace->StoreWindowPlacement(rectNormal, (int)placement.flags, (int)placement.showCmd);
}

void CUIXFrameImpl::DestroyChildWindows(CWnd* pFrame, HWND hKeep)
{
    const HWND hFrame = pFrame->GetSafeHwnd();
    std::vector<HWND> children;
    for (HWND hChild = ::GetWindow(hFrame, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (hChild != hKeep)
            children.push_back(hChild);
    }
    for (int nPass = 0; nPass < 2; nPass++) {
        for (HWND hChild : children) {
            CWnd* pChild = CWnd::FromHandlePermanent(hChild);
            const BOOL bSlider = pChild != NULL && pChild->IsKindOf(RUNTIME_CLASS(CUIXSlider));
            if (bSlider != (nPass == 1) || !::IsWindow(hChild) || ::GetParent(hChild) != hFrame)
                continue;
            if (pChild != NULL)
                pChild->DestroyWindow();
            else
                ::DestroyWindow(hChild);
        }
    }
}

void CUIXFrameImpl::OnClosePopupMenu(CUIXPopupMenu* pMenuPopup)
{
    if (g_uixGlobalData.accessibilityOn && pMenuPopup != NULL) {
        BOOL bTopLevel = pMenuPopup->GetParentPopupMenu() == NULL && pMenuPopup->ParentButton != NULL;
        DWORD dwEvent = bTopLevel && !pMenuPopup->ClosedByEscape ? EVENT_SYSTEM_MENUEND : EVENT_SYSTEM_MENUPOPUPEND;
        g_uixGlobalData.CallNotifyWinEvent(dwEvent, pMenuPopup->GetSafeHwnd(), OBJID_WINDOW, CHILDID_SELF);
        if (menuBar->GetSafeHwnd() != NULL && CWnd::GetFocus() == menuBar)
            menuBar->RaiseAccFocusEvent();
    }
    if (CUIXPopupMenu::ActivePopupMenu == pMenuPopup)
        CUIXPopupMenu::ActivePopupMenu = NULL;
    if (dockManager != NULL)
        dockManager->OnClosePopupMenu();
}

void CUIXFrameImpl::AddFrame(CFrameWnd* pFrame)
{
    for (POSITION pos = allFrames.GetHeadPosition(); pos != NULL;) {
        CFrameWnd* pListed = (CFrameWnd*)allFrames.GetNext(pos);
        if (pListed == pFrame || (pFrame->GetSafeHwnd() != NULL && pListed->GetSafeHwnd() == pFrame->GetSafeHwnd()))
            return;
    }
    allFrames.AddTail(pFrame);
}

void CUIXFrameImpl::RemoveFrame(CFrameWnd* pFrame)
{
    POSITION pos = allFrames.Find(pFrame);
    if (pos != NULL)
        allFrames.RemoveAt(pos);
}

CUIXFrameImpl* CUIXFrameImpl::FromFrame(CWnd* pWnd)
{
    if (CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pWnd))
        return &pFrame->GetFrameImpl();
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pWnd))
        return &pMDIFrame->GetFrameImpl();
    if (CUIXMDIChildWnd* pMDIChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pWnd))
        return &pMDIChild->GetFrameImpl();
    return NULL;
}

void CUIXFrameImpl::NotifyAllOfManagerChange()
{
    for (POSITION pos = allFrames.GetHeadPosition(); pos != NULL;) {
        CWnd* pFrame = DYNAMIC_DOWNCAST(CWnd, allFrames.GetNext(pos));
        if (CUIXGlobalUtils::IsPermanentWindow(pFrame))
            pFrame->SendMessage(UIXM_CHANGEVISUALMANAGER);
    }
}

void CUIXFrameImpl::RedrawAll(CWnd* pMainWnd, BOOL& bMainRedrawn)
{
    for (POSITION pos = allFrames.GetHeadPosition(); pos != NULL;) {
        CWnd* pFrame = DYNAMIC_DOWNCAST(CWnd, allFrames.GetNext(pos));
        if (CUIXGlobalUtils::IsPermanentWindow(pFrame)) {
            pFrame->RedrawWindow(NULL, NULL,
                                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
            bMainRedrawn |= pFrame == pMainWnd;
        }
    }
}

//////////////////////////////////////////////////////////////////////////////
// Menu bar and toolbars

void CUIXFrameImpl::SetMenuBar(CUIXMenuBar* pMenuBar)
{
    menuBar = pMenuBar;
    if (menuBar == NULL)
        return;
    CMenu* pMenu = frame->GetMenu();
    defaultMenu = pMenu != NULL ? pMenu->GetSafeHmenu() : NULL;
    menuBar->OnDefaultMenuReady(defaultMenu);
    menuBar->BuildFromMenu(defaultMenu, TRUE, FALSE);
    frame->SetMenu(NULL);
    menuBar->SetDefaultMenuResId(defaultResId);
}

BOOL CUIXFrameImpl::IsUserDefinedToolbar(const CUIXToolBar* pToolBar) const
{
    UINT nID = (UINT)pToolBar->GetDlgCtrlID();
    return nID >= firstUserToolbarId && nID <= lastUserToolbarId;
}

UINT CUIXFrameImpl::GetFreeCtrlBarID(UINT uiFirstID, UINT uiLastID, const CObList& lstBars)
{
    if (uiFirstID == (UINT)-1 || uiLastID == (UINT)-1 || uiLastID < uiFirstID)
        return 0;
    if ((UINT)lstBars.GetCount() >= uiLastID - uiFirstID + 1)
        return 0;
    for (UINT nID = uiFirstID; nID <= uiLastID; nID++) {
        BOOL bTaken = FALSE;
        for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL && !bTaken;)
            bTaken = (UINT)((CWnd*)lstBars.GetNext(pos))->GetDlgCtrlID() == nID;
        if (!bTaken)
            return nID;
    }
    return 0;
}

CUIXToolBar* CUIXFrameImpl::CreateNewToolBar(LPCTSTR lpszName)
{
    UINT nID = GetFreeCtrlBarID(firstUserToolbarId, lastUserToolbarId, userToolbars);
    if (nID == 0) {
        // An unset range holds no toolbar at all.
        BOOL bUnset = firstUserToolbarId == (UINT)-1 || lastUserToolbarId == (UINT)-1;
        int nLimit = bUnset ? 0 : (int)(lastUserToolbarId - firstUserToolbarId + 1);
        CString strFormat, strMessage;
        strFormat.LoadString(IDS_UIX_TOO_MANY_USER_TOOLBARS);
        strMessage.Format(strFormat, nLimit);
        frame->MessageBox(strMessage, NULL, MB_OK | MB_ICONINFORMATION);
        return NULL;
    }

    CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, userToolbarClass->CreateObject());
    if (pToolBar == NULL)
        return NULL;
    if (!pToolBar->Create(frame, kUserToolbarStyle, nID)) {
        delete pToolBar;
        return NULL;
    }
    pToolBar->SetWindowText(lpszName);
    pToolBar->SetBarStyle(pToolBar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    pToolBar->EnableDocking(CBRS_ALIGN_ANY);

    CRect rectBar;
    pToolBar->GetWindowRect(rectBar);
    CPoint ptCenter(::GetSystemMetrics(SM_CXSCREEN) / 2, ::GetSystemMetrics(SM_CYSCREEN) / 2);
    pToolBar->FloatBar(CRect(ptCenter, rectBar.Size()), UIX_DOCKMETHOD_UNKNOWN, TRUE);
    pToolBar->MRUWidth = kUserToolbarMRUWidth;

    frame->RecalcLayout();
    userToolbars.AddTail(pToolBar);
    return pToolBar;
}

BOOL CUIXFrameImpl::DeleteToolBar(CUIXToolBar* pToolBar)
{
    POSITION pos = userToolbars.Find(pToolBar);
    if (pos == NULL)
        return FALSE;
    userToolbars.RemoveAt(pos);
    // The saved state goes before the window: nothing may save it again on the way out.
    pToolBar->RemoveStateFromRegistry(controlBarRegSection, -1, -1);
    if (CUIXMiniFrameWnd* pMiniFrame = pToolBar->GetParentMiniFrame())
        pMiniFrame->RemoveControlBar(pToolBar, FALSE, FALSE);
    else if (dockManager != NULL)
        dockManager->RemoveControlBar(pToolBar, FALSE, FALSE, FALSE, NULL);
    pToolBar->DestroyWindow();
    delete pToolBar;
    frame->RecalcLayout();
    return TRUE;
}

void CUIXFrameImpl::AddTearOffToolbar(CUIXBaseControlBar* pToolBar)
{
    tearOffToolbars.AddTail((CObject*)pToolBar);
}

CUIXBaseControlBar* CUIXFrameImpl::FindTearOffBar(UINT uiID) const
{
    for (POSITION pos = tearOffToolbars.GetHeadPosition(); pos != NULL;) {
        CUIXBaseControlBar* pBar = (CUIXBaseControlBar*)tearOffToolbars.GetNext(pos);
        if (pBar->GetSafeHwnd() != NULL && (UINT)pBar->GetDlgCtrlID() == uiID)
            return pBar;
    }
    return NULL;
}

void CUIXFrameImpl::RemoveTearOffToolbar(CUIXBaseControlBar* pToolBar)
{
    POSITION pos = tearOffToolbars.Find((CObject*)pToolBar);
    if (pos != NULL)
        tearOffToolbars.RemoveAt(pos);
}

//////////////////////////////////////////////////////////////////////////////
// Queries and commands

BOOL CUIXFrameImpl::IsPrintPreview() const
{
    return dockManager != NULL && dockManager->IsPrintPreviewValid();
}

void CUIXFrameImpl::InvokeFullScreenCommand()
{
    UINT nCommand = fullScreen.GetCommandId();
    if (nCommand != (UINT)-1)
        frame->SendMessage(WM_COMMAND, nCommand, 0);
}

//////////////////////////////////////////////////////////////////////////////
// Popup menus

BOOL CUIXFrameImpl::OnShowPopupMenu(CUIXPopupMenu* pMenuPopup)
{
    if (dockManager != NULL && dockManager->IsSmartDockingDrag())
        return FALSE;

    if (pMenuPopup != NULL && controlBarsMenuCommand != 0 && dockManager != NULL &&
        pMenuPopup->GetMenuBar()->CommandToIndex(controlBarsMenuCommand) >= 0) {
        if (CUIXToolBar::IsCustomizeMode())
            return FALSE;
        pMenuPopup->GetMenuBar()->RemoveAllButtons();
        CMenu menu;
        menu.CreatePopupMenu();
        dockManager->BuildControlBarsMenu(menu, controlBarsMenuToolbarsOnly);
        pMenuPopup->GetMenuBar()->ImportFromMenu(menu.GetSafeHmenu(), TRUE);
        dockManager->m_bControlBarsMenuActive = TRUE;
        menu.DestroyMenu();
    }

    CUIXPopupMenu::ActivePopupMenu = pMenuPopup;
    if (IsCustomizePane(pMenuPopup))
        ShowQuickCustomizePane(pMenuPopup);
    if (pMenuPopup == NULL || CUIXToolBar::IsCustomizeMode())
        return TRUE;

    // The bar that opened the outermost popup of the chain takes the focus when it is a docked bar.
    CUIXPopupMenu* pOuter = pMenuPopup;
    while (CUIXPopupMenu* pParent = pOuter->GetParentPopupMenu())
        pOuter = pParent;
    CUIXToolBar* pBar = pOuter->GetParentToolBar();
    if (pBar != NULL && !pBar->IsKindOf(RUNTIME_CLASS(CUIXPopupMenuBar)) && pBar->IsDocked() &&
        CWnd::GetFocus() != pBar && setBarFocus)
        pBar->SetFocus();
    return TRUE;
}

void CUIXFrameImpl::DeactivateMenu()
{
    if (CUIXPopupMenu::GetActivePopupMenu() != NULL && menuBar != NULL)
        menuBar->Deactivate();
    if (ribbonBar->GetSafeHwnd() != NULL && ribbonBar->IsWindowVisible())
        ribbonBar->CancelKeyboardMode(FALSE);
}

void CUIXFrameImpl::ActivateBackstageView()
{
    if (backstageView->GetSafeHwnd() != NULL)
        backstageView->SetFocus();
}

//////////////////////////////////////////////////////////////////////////////
// Activation

void CUIXFrameImpl::OnActivateApp(BOOL bActive)
{
    if (inPlaceActive)
        return;
    CUIXVisualManager::GetInstance()->OnActivateApp(frame, bActive);
    if (!bActive) {
        if (ribbonBar->GetSafeHwnd() != NULL && ribbonBar->IsWindowVisible())
            ribbonBar->OnCancelMode();
        if (!g_uixGlobalData.keyboardCuesSetting && g_uixGlobalData.keyboardCuesShown) {
            g_uixGlobalData.keyboardCuesShown = FALSE;
            CUIXToolBar::RedrawMnemonicButtons();
        }
    }
    if (shadow != NULL)
        shadow->SetActive(bActive && frame->IsWindowEnabled());
}

namespace {

BOOL IsTopmost(HWND hWnd)
{
    return (::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// The walk of the top-level windows, topmost first, that finds where a frame's floating frames lie against it.
struct FloatingFramesOrder
{
    explicit FloatingFramesOrder(HWND hWnd) : hFrame(hWnd), frameTopmost(IsTopmost(hWnd)) {}
    // A shown floating frame the frame owns, in the frame's band (topmost or not) or above it.
    BOOL IsFloatingFrame(HWND hWnd) const
    {
        // The cheap test first: a window of another program is in no map of this one.
        return DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, CWnd::FromHandlePermanent(hWnd)) != NULL &&
               ::GetWindow(hWnd, GW_OWNER) == hFrame && ::IsWindowVisible(hWnd) &&
               (!frameTopmost || IsTopmost(hWnd));
    }

    HWND hFrame;
    BOOL frameTopmost;
    // The frame's floating frames not met yet.
    int nLeft = 0;
    BOOL bFrameMet = FALSE;
    // The nearest shown window above the frame in its band, its floating frames left out; NULL when there is none.
    HWND hAbove = NULL;
    // The floating frames met above and below the frame, in order.
    CArray<HWND, HWND> above;
    CArray<HWND, HWND> below;
};

BOOL CALLBACK FindFloatingFramesBelow(HWND hWnd, LPARAM lParam)
{
    FloatingFramesOrder& order = *(FloatingFramesOrder*)lParam;
    if (hWnd == order.hFrame) {
        order.bFrameMet = TRUE;
        return order.nLeft > 0;
    }
    const BOOL bFloating = order.IsFloatingFrame(hWnd);
    if (!order.bFrameMet) {
        if (bFloating) {
            order.above.Add(hWnd);
            order.nLeft--;
        } else if (::IsWindowVisible(hWnd) && IsTopmost(hWnd) == order.frameTopmost)
            order.hAbove = hWnd;
        return TRUE;
    }
    if (bFloating) {
        order.below.Add(hWnd);
        order.nLeft--;
    }
    return order.nLeft > 0;
}

// No shown window, topmost or not, lies before the window in the system's list: Wine restacks a window on the
// display only when it comes there.
BOOL IsFirstShown(HWND hWnd)
{
    for (HWND hPrev = ::GetWindow(hWnd, GW_HWNDPREV); hPrev != NULL; hPrev = ::GetWindow(hPrev, GW_HWNDPREV)) {
        if (::IsWindowVisible(hPrev))
            return FALSE;
    }
    return TRUE;
}

} // namespace

BOOL CUIXFrameImpl::KeepMiniFramesAbove(BOOL bRestackAll)
{
    const HWND hFrame = frame->GetSafeHwnd();
    if (restackingFloating || hFrame == NULL || !frame->IsWindowVisible() || frame->IsIconic())
        return FALSE;
    FloatingFramesOrder order(hFrame);
    for (POSITION pos = CUIXMiniFrameWnd::allMiniFrames.GetHeadPosition(); pos != NULL;) {
        const HWND hMiniFrame = CUIXMiniFrameWnd::allMiniFrames.GetNext(pos);
        if (::IsWindow(hMiniFrame) && order.IsFloatingFrame(hMiniFrame))
            order.nLeft++;
    }
    // Most frames float nothing: no walk then.
    if (order.nLeft == 0) {
        floatingOrderDue = FALSE;
        return FALSE;
    }
    ::EnumWindows(FindFloatingFramesBelow, (LPARAM)&order);
    // Each goes right under the window that lay above the frame (to the top when none did), the lowest first so
    // that they keep their order; the frame keeps the activation and the focus. Wine restacks a window on the
    // display only when it becomes the first shown one, as each of them does in turn when the frame led.
    const HWND hAfter = order.hAbove != NULL ? order.hAbove : HWND_TOP;
    // A frame just brought to the top: the system listed its floating frames above it, but the display restacked only
    // the first of them. Each is raised in turn, the lowest first, which restacks the display too.
    if (bRestackAll && order.hAbove == NULL)
        order.below.InsertAt(0, &order.above);
    for (INT_PTR i = order.below.GetSize() - 1; i >= 0; i--) {
        ::SetWindowPos(order.below[i], hAfter, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        // Under a menu, a tip or any other shown window the display keeps its old order (the frame over it).
        if (!IsFirstShown(order.below[i]))
            floatingOrderDue = TRUE;
    }
    // The floating frames restacked among themselves while another window came first (a drag's frame, its markers)
    // are not restacked on the display either: their order is put on the display again whenever it has changed
    // since it was last put there.
    if (order.below.IsEmpty() && order.hAbove == NULL && order.above.GetSize() > 0 && IsFirstShown(order.above[0])) {
        BOOL bSame = floatingOrderShown.GetSize() == order.above.GetSize();
        for (INT_PTR i = 0; bSame && i < order.above.GetSize(); i++)
            bSame = floatingOrderShown[i] == order.above[i];
        if (floatingOrderDue || !bSame)
            RestackFloatingOnDisplay(order.above);
    }
    return order.below.GetSize() > 0;
}

void CUIXFrameImpl::RestackFloatingOnDisplay(const CArray<HWND, HWND>& floating)
{
    // The frame comes first of all for a moment, then each floating frame in turn, the lowest first: each comes first
    // when it is raised, so the display stacks them as the list does. The list ends as it was, and the frame keeps
    // the activation.
    restackingFloating = TRUE;
    const UINT nFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    ::SetWindowPos(frame->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, nFlags);
    for (INT_PTR i = floating.GetSize() - 1; i >= 0; i--)
        ::SetWindowPos(floating[i], HWND_TOP, 0, 0, 0, 0, nFlags);
    restackingFloating = FALSE;
    floatingOrderDue = FALSE;
    floatingOrderShown.Copy(floating);
}

void CUIXFrameImpl::ActivateShadow(BOOL bActive)
{
    if (shadow == NULL)
        return;
    BOOL bStayActive = (frame->m_nFlags & WF_STAYACTIVE) != 0;
    shadow->SetActive((bActive || bStayActive) && frame->IsWindowEnabled());
}

void CUIXFrameImpl::OnSysCommand(UINT nID)
{
    if (shadow != NULL && (nID & 0xFFF0) == SC_MINIMIZE)
        shadow->Show(FALSE);
}

void CUIXFrameImpl::OnSetText()
{
    if (IsRibbonCaption(TRUE)) {
        ribbonBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return;
    }
    // The system paints a new title itself only on a window whose style holds both caption bits; an owner-drawn
    // caption (the frame has given up WS_BORDER) would keep showing the old title until something else paints it.
    // Its band is painted again at once: RedrawWindow takes the rectangle in client coordinates, and RDW_FRAME
    // lets it reach the non-client area.
    if (!IsOwnerDrawCaption() || !frame->IsWindowVisible() || frame->IsIconic())
        return;
    CRect rectCaption = GetCaptionRect();
    if (rectCaption.IsRectEmpty())
        return;
    CRect rectWindow, rectClient;
    frame->GetWindowRect(rectWindow);
    frame->GetClientRect(rectClient);
    frame->ClientToScreen(rectClient);
    rectCaption.OffsetRect(rectWindow.left - rectClient.left, rectWindow.top - rectClient.top);
    frame->RedrawWindow(rectCaption, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
}

void CUIXFrameImpl::BeforeFrameWindowPosChanged(WINDOWPOS* lpwndpos)
{
    if (lpwndpos->flags & SWP_FRAMECHANGED)
        OnWindowPosChanged(lpwndpos);
    else if (frame->IsZoomed() && (ribbonBar != NULL || IsOwnerDrawCaption()) &&
             g_uixGlobalData.GetTaskbarAutoHideEdges() != 0 && (lpwndpos->flags & SWP_NOMOVE) == 0)
        frame->ShowWindow(SW_RESTORE);
}

void CUIXFrameImpl::AfterFrameWindowPosChanged(const WINDOWPOS* lpwndpos)
{
    if (shadow != NULL)
        shadow->Reposition();
    if ((lpwndpos->flags & SWP_NOSIZE) == 0)
        RepositionBackstageView();
    // The system moves the frame's picture along; the docked sliders draw what lies at their new place.
    if ((lpwndpos->flags & SWP_NOMOVE) == 0 && dockManager != NULL)
        CUIXSlider::RedrawSliders(dockManager->GetBarList());
    // A frame that moved in the order (brought to the top, maximised) may lie over some of its floating frames on the
    // display although the system lists them above it; the display's next exposure of the frame then raises it over
    // them with no message, so no idle pass comes to put them back before the user's next input. They are restacked
    // at once instead.
    if ((lpwndpos->flags & SWP_NOZORDER) == 0)
        KeepMiniFramesAbove(TRUE);
}

void CUIXFrameImpl::RecalcFrameLayout(BOOL bNotify, BOOL bMinimized, COleClientItem* pItem,
                                      const std::function<void()>& adjustClientArea)
{
    const BOOL bWasInPlace = inPlaceActive;
    inPlaceActive = FALSE;
    if (pItem != NULL && pItem->m_pInPlaceFrame != NULL && pItem->GetItemState() == COleClientItem::activeUIState) {
        inPlaceActive = TRUE;
        captionBeforeInPlace = (frame->GetStyle() & WS_CAPTION) != 0;
    }

    if (!bMinimized) {
        CView* pView = frame->GetActiveView();
        if (!dockManager->IsPrintPreviewValid() && frame->m_pNotifyHook == NULL) {
            dockManager->RecalcLayout(bNotify);
            adjustClientArea();
        } else if (pView != NULL && pView->IsKindOf(RUNTIME_CLASS(CUIXPrintPreviewView))) {
            dockManager->RecalcLayout(bNotify);
            CRect rect = dockManager->GetClientAreaBounds();
            pView->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        } else if (bNotify && frame->m_pNotifyHook != NULL) {
            frame->m_pNotifyHook->OnRecalcLayout();
            adjustClientArea();
        } else {
            // The base layout runs its own guard.
            frame->m_bInRecalcLayout = FALSE;
            frame->CFrameWnd::RecalcLayout(bNotify);
            adjustClientArea();
        }
    }

    if (bWasInPlace != inPlaceActive) {
        if (!captionBeforeInPlace) {
            if (inPlaceActive)
                frame->ModifyStyle(0, WS_CAPTION);
            else
                frame->ModifyStyle(WS_CAPTION, 0);
        }
        frame->PostMessage(UIXM_CHANGEVISUALMANAGER);
    }
}

void CUIXFrameImpl::RepositionBackstageView()
{
    if (backstageView->GetSafeHwnd() == NULL || ribbonBar->GetSafeHwnd() == NULL)
        return;
    CRect rect = backstageView->GetBackstageRect(ribbonBar);
    backstageView->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    backstageView->RedrawWindow(NULL, NULL,
                                RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
}
