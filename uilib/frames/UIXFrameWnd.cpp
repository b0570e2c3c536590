// The library's single-document frame: creation, layout, docking forwards, hooks and non-client messages.
// Pre-translation and commands are in UIXFrameWndInput.cpp.
#include "UIXFrameWnd.h"

#include "UIXBaseControlBar.h"
#include "UIXFrameImpl.h"
#include "UIXGlobalData.h"
#include "UIXMenuBar.h"
#include "UIXPopupMenu.h"
#include "UIXPopupWindow.h"
#include "UIXRegisteredMessages.h"
#include "UIXRibbonBar.h"
#include "UIXShadowManager.h"
#include "UIXToolBar.h"
#include "UIXVisualManager.h"

#include <afxole.h>
#include <afxpriv.h>

// Ties a single-document frame window to two members, m_Impl and m_dockManager, with CFrameWnd as
// the third partner in most handlers. The order of those calls within a handler matters, since
// several steps read what the one before has set. PreCreateWindow connects the two members before
// the window exists, OnCreate registers the frame and applies the look, and OnDestroy undoes this.
// Layout has two entrances: RecalcLayout goes through m_Impl, while AdjustDockingLayout asks the
// dock manager directly and then places the view with AdjustClientArea. The flags set in OnSize
// and the preview pointer set in OnSetPreviewMode steer later calls.
IMPLEMENT_DYNCREATE(CUIXFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CUIXFrameWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_ACTIVATE()
    ON_WM_ACTIVATEAPP()
    ON_WM_MENUCHAR()
    ON_WM_SIZING()
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_NCPAINT()
    ON_WM_NCACTIVATE()
    ON_WM_NCHITTEST()
    ON_WM_NCCALCSIZE()
    ON_WM_NCMOUSEMOVE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_SYSCOMMAND()
    ON_MESSAGE(WM_SETTEXT, &CUIXFrameWnd::OnSetText)
    ON_WM_EXITSIZEMOVE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CUIXFrameWnd::OnIdleUpdateCmdUI)
    ON_WM_DWMCOMPOSITIONCHANGED()
    ON_WM_POWERBROADCAST()
    ON_REGISTERED_MESSAGE(UIXTOOLBAR_CREATE, &CUIXFrameWnd::OnToolbarCreateNew)
    ON_REGISTERED_MESSAGE(UIXTOOLBAR_DELETE, &CUIXFrameWnd::OnToolbarDelete)
    ON_REGISTERED_MESSAGE(UIXTOOLBAR_POPUPMENU, &CUIXFrameWnd::OnToolbarContextMenu)
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CUIXFrameWnd::OnChangeVisualManager)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
    ON_REGISTERED_MESSAGE(UIXM_POSTSETPREVIEWFRAME, &CUIXFrameWnd::OnPostPreviewFrame)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, &CUIXFrameWnd::OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &CUIXFrameWnd::OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_REBAR, &CUIXFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CUIXFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CUIXFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_REBAR, &CUIXFrameWnd::OnUpdateControlBarMenu)
END_MESSAGE_MAP()

CUIXFrameWnd::CUIXFrameWnd()
    : m_Impl(this), m_bContextHelp(FALSE), m_bWasMaximized(FALSE), m_bIsMinimized(FALSE), m_bClosing(FALSE),
      m_pPrintPreviewFrame(NULL)
{
}

CUIXFrameWnd::~CUIXFrameWnd() = default;

//////////////////////////////////////////////////////////////////////////////
// Creation and destruction

BOOL CUIXFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // MFC calls this from LoadFrame with a scratch structure as well when the resource has an
    // icon, so these steps can run more than once before the window exists. The dock manager is
    // attached to the frame before m_Impl gets its pointer.
    m_dockManager.Create(this);
    m_Impl.dockManager = &m_dockManager;
    // Runs ahead of the base class so that a restored placement is already in cs when the window
    // is created from it.
    m_Impl.RestorePosition(cs);
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CUIXFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // The base LoadFrame creates the window, and with it runs OnCreate and the creation of bars.
    // The resource id and the icon state must therefore be in place before that call.
    m_Impl.defaultResId = nIDResource;
    m_Impl.LoadLargeIconsState();
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    // Reached only with a live window whose accelerators and default menu the base class has
    // already loaded.
    m_Impl.OnLoadFrame();
    return TRUE;
}

int CUIXFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Failure here ends the creation before AddFrame, so a frame that never came up isn't left in
    // the list.
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The creation styles are noted before the look is applied for the first time below.
    m_Impl.hadBorder = (GetStyle() & WS_BORDER) != 0;
    m_Impl.hadCaption = (GetStyle() & WS_CAPTION) != 0;
    CUIXFrameImpl::AddFrame(this);
    // A direct call, not a message: bars and a view created by the base OnCreate get the current
    // look now. The view may still be missing at this point, which the handler allows for.
    OnChangeVisualManager(0, 0);
    return 0;
}

void CUIXFrameWnd::OnDestroy()
{
    if (m_hAccelTable != NULL) {
        ::DestroyAcceleratorTable(m_hAccelTable);
        // Messages can still be translated while the window goes down; a NULL handle keeps them
        // from using the destroyed table.
        m_hAccelTable = NULL;
    }
    // Cleared before the children go, so the flag already reads FALSE while bars disappear one by
    // one.
    m_dockManager.m_bEnableLayout = FALSE;

    // The children are destroyed while the frame is still registered; the frame leaves the list
    // only afterwards, and the base class comes last.
    CUIXFrameImpl::DestroyChildWindows(this);
    CUIXFrameImpl::RemoveFrame(this);
    CFrameWnd::OnDestroy();
}

void CUIXFrameWnd::OnClose()
{
    // OnSetPreviewMode sets this pointer on the top-level frame. If that frame previews by itself,
    // the pointer is the frame's own, and closing likewise ends just the preview; a second close
    // is then needed to close the frame.
    if (m_pPrintPreviewFrame != NULL) {
        // Closing the top-level frame while another frame previews only ends that preview.
        m_pPrintPreviewFrame->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
        // SendMessage returns after the command has been handled. The pointer is cleared here too,
        // so the next close takes the normal path even if the command did not reset it.
        m_pPrintPreviewFrame = NULL;
        return;
    }
    if (!m_dockManager.IsPrintPreviewValid())
        m_bClosing = TRUE;
    // An item active in place is deactivated while the frame and its view still exist.
    if (COleClientItem* pItem = GetActiveInPlaceItem())
        pItem->Deactivate();
    m_Impl.OnCloseFrame();
    CFrameWnd::OnClose();
}

//////////////////////////////////////////////////////////////////////////////
// Docking

BOOL CUIXFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    return m_dockManager.EnableDocking(dwDockStyle);
}

BOOL CUIXFrameWnd::AddControlBar(CUIXBaseControlBar* pControlBar, BOOL bTail)
{
    return m_Impl.AddControlBar(pControlBar, bTail);
}

BOOL CUIXFrameWnd::InsertControlBar(CUIXBaseControlBar* pControlBar, CUIXBaseControlBar* pTarget, BOOL bAfter)
{
    return m_dockManager.InsertControlBar(pControlBar, pTarget, bAfter);
}

void CUIXFrameWnd::RemoveControlBarFromDockManager(CUIXBaseControlBar* pControlBar, BOOL bDestroy,
                                                   BOOL bAdjustLayout, BOOL bAutoHide,
                                                   CUIXBaseControlBar* pBarReplacement)
{
    m_dockManager.RemoveControlBar(pControlBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
}

void CUIXFrameWnd::DockControlBar(CUIXBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    m_dockManager.DockControlBar(pBar, nDockBarID, lpRect);
}

CUIXBaseControlBar* CUIXFrameWnd::ControlBarFromPoint(CPoint point, int nSensitivity, bool bExactBar,
                                                      CRuntimeClass* pRTCBarType) const
{
    return m_dockManager.ControlBarFromPoint(point, nSensitivity, bExactBar, pRTCBarType, FALSE, NULL);
}

BOOL CUIXFrameWnd::IsPointNearDockBar(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const
{
    return m_dockManager.IsPointNearDockSite(point, dwBarAlignment, bOuterEdge);
}

CUIXBaseControlBar* CUIXFrameWnd::GetControlBar(UINT nID)
{
    return m_dockManager.FindBarByID(nID, TRUE);
}

void CUIXFrameWnd::ShowControlBar(CUIXBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    // pBar must not be NULL; the frame's own state isn't consulted.
    pBar->ShowBar(bShow, bDelay, bActivate);
}

BOOL CUIXFrameWnd::OnMoveMiniFrame(CWnd* pFrame)
{
    return m_dockManager.OnMoveMiniFrame(pFrame);
}

BOOL CUIXFrameWnd::ShowControlBars(BOOL bShow)
{
    CUIXRibbonBar* pRibbon = m_Impl.ribbonBar;
    // GetSafeHwnd accepts a NULL pointer, so a frame without a ribbon gives FALSE. TRUE thus also
    // proves pRibbon is not NULL, which the test after the layout relies on.
    BOOL bRibbonWasHidden = pRibbon->GetSafeHwnd() != NULL && !pRibbon->IsWindowVisible();
    BOOL bResult = m_dockManager.ShowControlBars(bShow);
    AdjustDockingLayout();
    // Only a ribbon that went from hidden to visible is redrawn, and only after the layout, so it
    // is painted once in its final place.
    if (bRibbonWasHidden && pRibbon->IsWindowVisible())
        pRibbon->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
    return bResult;
}

//////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXFrameWnd::RecalcLayout(BOOL bNotify)
{
    // The guard is CFrameWnd's own flag. While it is set, the base RecalcLayout that
    // AdjustDockingLayout may call also returns at once, so a layout can't start itself again.
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    // The callback lets m_Impl place the view at the point it chooses, through the virtual
    // AdjustClientArea, so an override is honoured.
    m_Impl.RecalcFrameLayout(bNotify, m_bIsMinimized, GetActiveInPlaceItem(), [this] { AdjustClientArea(); });
    m_bInRecalcLayout = FALSE;
}

void CUIXFrameWnd::AdjustDockingLayout(HDWP hdwp)
{
    // While the layout is held, nothing moves, the view included.
    if (m_dockManager.m_bLayoutHeld)
        return;
    // Must come before AdjustClientArea, which reads the bounds the bars leave.
    m_dockManager.AdjustDockingLayout(hdwp);
    AdjustClientArea();
    // The hook is how OLE follows the frame. The base call with TRUE notifies it, so an in-place
    // item learns of the new area.
    if (m_hWnd != NULL && m_pNotifyHook != NULL)
        CFrameWnd::RecalcLayout(TRUE);
}

void CUIXFrameWnd::AdjustClientArea()
{
    CWnd* pView = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pView == NULL)
        return;
    // m_rectBorder holds the space granted to an in-place item through NegotiateBorderSpace. With
    // bounds of 0,0,800,600 and borders of 30 at the top and 20 at the bottom, the view gets
    // 0,30,800,580, a height of 550.
    CRect rect = m_dockManager.GetClientAreaBounds();
    rect.left += m_rectBorder.left;
    rect.top += m_rectBorder.top;
    rect.right -= m_rectBorder.right;
    rect.bottom -= m_rectBorder.bottom;
    // Turns the area into a window rectangle suited to the view's own styles; the call is virtual,
    // so a view class can adjust it.
    pView->CalcWindowRect(rect);
    BOOL bPlain = !pView->IsKindOf(RUNTIME_CLASS(CSplitterWnd)) && !pView->IsKindOf(RUNTIME_CLASS(CFormView));
    // Styles are only added here. A splitter or form view doesn't gain WS_CLIPCHILDREN, but keeps
    // it if it already had it.
    pView->ModifyStyle(0, WS_CLIPSIBLINGS | (bPlain ? WS_CLIPCHILDREN : 0));
    // The bottom of the Z order keeps the view beneath sibling bars, and SWP_NOACTIVATE keeps a
    // layout from changing the activation.
    pView->SetWindowPos(&wndBottom, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
}

BOOL CUIXFrameWnd::NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder)
{
    switch (nBorderCmd) {
    case borderGet:
        // The base answer is overwritten by the dock manager's bounds, because the base class
        // knows nothing of the library's bars.
        CFrameWnd::NegotiateBorderSpace(nBorderCmd, lpRectBorder);
        *lpRectBorder = m_dockManager.GetClientAreaBounds();
        return TRUE;
    // Any request is granted without looking at the rectangle.
    case borderRequest:
        return TRUE;
    case borderSet:
        // The base class stores the rectangle in m_rectBorder, which AdjustClientArea subtracts,
        // and returns whether it changed.
        return CFrameWnd::NegotiateBorderSpace(nBorderCmd, lpRectBorder);
    }
    return TRUE;
}

COleClientItem* CUIXFrameWnd::GetActiveInPlaceItem()
{
    return m_Impl.GetActiveInPlaceItem();
}

void CUIXFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    // The note goes on the top-level frame, which may be this one, because that is where OnClose
    // looks for it.
    if (CUIXFrameWnd* pTop = DYNAMIC_DOWNCAST(CUIXFrameWnd, GetTopLevelFrame()))
        pTop->m_pPrintPreviewFrame = bPreview ? this : NULL;
    // Runs before dwStates is saved, so whatever the dock manager leaves in pState survives the
    // base call. pState must not be NULL.
    m_dockManager.SetPrintPreviewMode(bPreview, pState);
    // The dock manager, not the platform, hides and shows the bars.
    DWORD dwSavedStates = pState->dwStates;
    CFrameWnd::OnSetPreviewMode(bPreview, pState);
    // The base class replaces dwStates with the visibility of its own bars; the saved value is put
    // back over it.
    pState->dwStates = dwSavedStates;
    AdjustDockingLayout();
    RecalcLayout();
    // Posted rather than sent, so it is handled after the whole switch of mode has finished.
    if (m_Impl.ribbonBar != NULL && m_Impl.ribbonBar->IsReplaceFrameCaption())
        PostMessage(UIXM_POSTSETPREVIEWFRAME, bPreview);
}

void CUIXFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    // The base class may attach a menu to the window. The code below then overrides it, but only
    // when a visible menu bar or ribbon takes its place.
    CFrameWnd::OnUpdateFrameMenu(hMenuAlt);
    CUIXMenuBar* pMenuBar = m_Impl.menuBar;
    CUIXRibbonBar* pRibbon = m_Impl.ribbonBar;
    BOOL bBarVisible = (pMenuBar->GetSafeHwnd() != NULL && pMenuBar->IsWindowVisible()) ||
                       (pRibbon->GetSafeHwnd() != NULL && pRibbon->IsWindowVisible());
    if (!bBarVisible)
        return;
    // An OLE item active in place shows its own menu.
    COleClientItem* pItem = GetActiveInPlaceItem();
    // With no in-place window the system menu is removed, or the frame would show it in addition
    // to the library's bar.
    if (pItem != NULL && pItem->GetInPlaceWindow() != NULL)
        ::SetMenu(m_hWnd, hMenuAlt);
    else
        ::SetMenu(m_hWnd, NULL);
}

void CUIXFrameWnd::DelayUpdateFrameMenu(HMENU hMenuAlt)
{
    // The menu is updated at once; the base call also marks it for another update at idle time.
    OnUpdateFrameMenu(hMenuAlt);
    CFrameWnd::DelayUpdateFrameMenu(hMenuAlt);
}

void CUIXFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // A system-drawn or ribbon caption, or a hidden frame, needs no repaint from here.
    if (!m_Impl.IsOwnerDrawCaption() || !IsWindowVisible() || m_Impl.IsRibbonCaption()) {
        CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
        return;
    }
    CString strBefore, strAfter;
    GetWindowText(strBefore);
    CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
    GetWindowText(strAfter);
    // Titles are often updated to the same text. Comparing before and after limits the caption
    // repaint to real changes, which avoids flicker.
    if (strBefore != strAfter)
        SendMessage(WM_NCPAINT);
}

//////////////////////////////////////////////////////////////////////////////
// Hooks of bars and popups

BOOL CUIXFrameWnd::ShowPopupMenu(CUIXPopupMenu* pMenuPopup)
{
    // m_Impl can refuse the menu before the overridable hook sees it.
    if (!m_Impl.OnShowPopupMenu(pMenuPopup))
        return FALSE;
    // A menu with FrameDrawn set is accepted without the hook, so no accessibility event is raised
    // for it here. A NULL menu does reach the hook.
    if (pMenuPopup != NULL && pMenuPopup->FrameDrawn)
        return TRUE;
    return OnShowPopupMenu(pMenuPopup);
}

BOOL CUIXFrameWnd::OnShowPopupMenu(CUIXPopupMenu* pMenuPopup)
{
    // An override that doesn't call this version loses the event that tells screen readers a menu
    // has opened.
    if (pMenuPopup != NULL && g_uixGlobalData.accessibilityOn)
        g_uixGlobalData.CallNotifyWinEvent(EVENT_SYSTEM_MENUPOPUPSTART, pMenuPopup->GetSafeHwnd(), OBJID_WINDOW,
                                           CHILDID_SELF);
    return TRUE;
}

BOOL CUIXFrameWnd::OnFillCustomizePopup(CUIXPopupMenu* pMenuPopup, UINT_PTR nPassed)
{
    m_Impl.AddDefaultButtonsToCustomizePane(pMenuPopup, (UINT)nPassed);
    return TRUE;
}

void CUIXFrameWnd::OnClosePopupMenu(CUIXPopupMenu* pMenuPopup)
{
    m_Impl.OnClosePopupMenu(pMenuPopup);
}

BOOL CUIXFrameWnd::OnDrawMenuImage(CDC* pDC, const CUIXToolbarMenuButton* pMenuButton, const CRect& rectImage)
{
    // Without a ribbon the answer is FALSE: no image was drawn.
    return m_Impl.ribbonBar != NULL && m_Impl.ribbonBar->DrawMenuImage(pDC, pMenuButton, rectImage);
}

BOOL CUIXFrameWnd::OnButtonToolHitTest(CUIXToolbarButton*, TOOLINFO*)
{
    return FALSE;
}

BOOL CUIXFrameWnd::GetToolbarButtonTooltipText(CUIXToolbarButton*, CString&)
{
    return FALSE;
}

void CUIXFrameWnd::OnDrawMenuLogo(CDC*, CUIXPopupMenu*, const CRect&)
{
}

BOOL CUIXFrameWnd::OnTearOffMenu(CUIXPopupMenu*, CUIXControlBar*)
{
    return TRUE;
}

BOOL CUIXFrameWnd::OnCloseMiniFrame(CUIXMiniFrameWnd*)
{
    return TRUE;
}

BOOL CUIXFrameWnd::OnCloseDockingBar(CUIXDockingControlBar*)
{
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Activation, size and the non-client area

void CUIXFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CUIXPopupWindow* pPopupWindow = DYNAMIC_DOWNCAST(CUIXPopupWindow, pWndOther);
    // Activation passing between the frame and such a popup is ignored completely: open menus, the
    // shadow and the base class's view activation stay as they are.
    if (pPopupWindow != NULL && pPopupWindow->keepActivation)
        return;
    CFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    // In customize mode, losing activation doesn't dismiss the menu.
    if (nState == WA_INACTIVE && !CUIXToolBar::IsCustomizeMode())
        m_Impl.DeactivateMenu();
    if (nState == WA_CLICKACTIVE)
        UpdateWindow();
    // The shadow needs both conditions: a frame activated while minimized gets none.
    m_Impl.ActivateShadow(nState != WA_INACTIVE && !bMinimized);
    if (nState != WA_INACTIVE)
        m_Impl.ActivateBackstageView();
}

void CUIXFrameWnd::OnActivateApp(BOOL bActive, DWORD /*dwThreadID*/)
{
    m_dockManager.OnActivateFrame(bActive);
    m_Impl.OnActivateApp(bActive);
}

LRESULT CUIXFrameWnd::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu)
{
    // A toolbar mnemonic was carried out: the menu closes without a beep.
    if (m_Impl.ProcessMnemonic((TCHAR)nChar))
        return MAKELRESULT(MNC_EXECUTE, 0xFFFF);
    return CFrameWnd::OnMenuChar(nChar, nFlags, pMenu);
}

void CUIXFrameWnd::OnSizing(UINT fwSide, LPRECT pRect)
{
    CFrameWnd::OnSizing(fwSide, pRect);
    AdjustDockingLayout();
}

void CUIXFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    // Set first, because any RecalcLayout triggered further down passes this flag to m_Impl.
    m_bIsMinimized = nType == SIZE_MINIMIZED;
    if (m_Impl.ribbonBar != NULL || m_Impl.IsOwnerDrawCaption()) {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        // The message carries only the client size, so a position record is built from the current
        // window rectangle, with SWP_FRAMECHANGED to mark the frame as changed.
        WINDOWPOS pos = {m_hWnd, NULL, rectWindow.left, rectWindow.top, rectWindow.Width(), rectWindow.Height(),
                         SWP_FRAMECHANGED};
        m_Impl.OnWindowPosChanged(&pos);
    }
    // The system has repainted the frame at its new size, with the buttons laid out for it on the way
    // (OnWindowPosChanging): the caption repaints only when they moved after all.
    m_Impl.UpdateCaption(FALSE);
    // For the dock manager, minimizing counts as deactivation.
    m_dockManager.OnActivateFrame(!m_bIsMinimized);

    // Dragging a border, or restoring from minimized to normal size, takes this short path.
    // Restoring from maximized arrives as SIZE_RESTORED with m_bWasMaximized still TRUE, so it
    // goes below to the full layout.
    if (!m_bIsMinimized && nType != SIZE_MAXIMIZED && !m_bWasMaximized) {
        // A plain resize lays out only the docking area.
        m_dockManager.m_bSizeFrame = TRUE;
        // The base OnSize calls RecalcLayout itself; m_bSizeFrame is TRUE just for that time, so
        // the dock manager can tell this layout apart.
        CFrameWnd::OnSize(nType, cx, cy);
        m_dockManager.m_bSizeFrame = FALSE;
        AdjustDockingLayout();
        return;
    }
    CFrameWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MAXIMIZED || (nType == SIZE_RESTORED && m_bWasMaximized))
        RecalcLayout();
    // Updated last, since the tests above need the previous state. After a restore it becomes
    // FALSE, and the next resize takes the short path.
    m_bWasMaximized = nType == SIZE_MAXIMIZED;
}

void CUIXFrameWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    // In full screen neither the normal limits nor the base class may interfere with the size.
    if (m_Impl.IsFullScreen()) {
        m_Impl.fullScreen.OnGetMinMaxInfo(lpMMI);
        return;
    }
    m_Impl.OnGetMinMaxInfo(lpMMI);
    CFrameWnd::OnGetMinMaxInfo(lpMMI);
}

void CUIXFrameWnd::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    CFrameWnd::OnWindowPosChanging(lpwndpos);
    // The system uses the structure after this message, so the size can still be altered. The
    // clamp comes before m_Impl handles the new position.
    if (IsZoomed())
        m_Impl.ClampMaximizedSize(lpwndpos->cx, lpwndpos->cy);
    m_Impl.OnWindowPosChanging(lpwndpos);
}

void CUIXFrameWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    m_Impl.BeforeFrameWindowPosChanged(lpwndpos);
    // The default handling sends WM_SIZE and WM_MOVE from inside this call, so OnSize runs between
    // the two m_Impl steps.
    CFrameWnd::OnWindowPosChanged(lpwndpos);
    m_Impl.AfterFrameWindowPosChanged(lpwndpos);
}

void CUIXFrameWnd::OnNcPaint()
{
    // Default passes on the original message with its parameters, including the update region.
    if (!m_Impl.OnNcPaint())
        Default();
}

BOOL CUIXFrameWnd::OnNcActivate(BOOL bActive)
{
    // TRUE lets the activation change go ahead without the system's own caption drawing.
    if (m_Impl.OnNcActivate(bActive))
        return TRUE;
    return CFrameWnd::OnNcActivate(bActive);
}

LRESULT CUIXFrameWnd::OnNcHitTest(CPoint point)
{
    UINT nHit = m_Impl.OnNcHitTest(point);
    // Zero means m_Impl has no answer, so it can't report HTNOWHERE, which is also zero, by
    // itself.
    return nHit != 0 ? nHit : CFrameWnd::OnNcHitTest(point);
}

void CUIXFrameWnd::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    if (!m_Impl.OnNcCalcSize(bCalcValidRects, lpncsp))
        CFrameWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
}

void CUIXFrameWnd::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    m_Impl.OnNcMouseMove(nHitTest, point);
    // Over the caption of a maximized owner-drawn frame the system must not start a move.
    BOOL bOwnCaption = nHitTest == HTCAPTION && IsZoomed() && !m_Impl.IsRibbonCaption(TRUE) &&
                       CUIXVisualManager::GetInstance()->IsOwnerDrawCaption();
    if (!bOwnCaption)
        CFrameWnd::OnNcMouseMove(nHitTest, point);
}

void CUIXFrameWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    m_Impl.OnMouseMove(point);
    CFrameWnd::OnMouseMove(nFlags, point);
}

void CUIXFrameWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_Impl.OnLButtonDown(point);
    CFrameWnd::OnLButtonDown(nFlags, point);
}

void CUIXFrameWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_Impl.OnLButtonUp(point);
    CFrameWnd::OnLButtonUp(nFlags, point);
}

void CUIXFrameWnd::OnSysCommand(UINT nID, LPARAM lParam)
{
    m_Impl.OnSysCommand(nID);
    // Lives until the base call returns. For moving and sizing, that call runs the system's modal
    // loop, so the scope covers the whole drag.
    CUIXFrameImpl::SystemCommandScope scope(m_Impl, nID);
    CFrameWnd::OnSysCommand(nID, lParam);
}

LRESULT CUIXFrameWnd::OnSetText(WPARAM, LPARAM)
{
    // The default handling stores the new text first, so m_Impl reacts with the new title already
    // in place.
    LRESULT lResult = Default();
    m_Impl.OnSetText();
    return lResult;
}

void CUIXFrameWnd::OnExitSizeMove()
{
    // The full layout comes first, so the virtual rectangles are fixed up against the final
    // positions of the drag.
    RecalcLayout();
    m_dockManager.FixupVirtualRects();
}

LRESULT CUIXFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    CFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    // Mini frames are windows of their own that the base update doesn't reach, so the idle message
    // is forwarded to keep the buttons on floating bars current.
    m_dockManager.SendMessageToMiniFrames(WM_IDLEUPDATECMDUI, 0, 0);
    m_Impl.KeepMiniFramesAbove();
    return 0;
}

void CUIXFrameWnd::OnSysColorChange()
{
    CFrameWnd::OnSysColorChange();
    g_uixGlobalData.OnSystemChange(this, WM_SYSCOLORCHANGE);
}

void CUIXFrameWnd::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CFrameWnd::OnSettingChange(uFlags, lpszSection);
    g_uixGlobalData.OnSystemChange(this, WM_SETTINGCHANGE, uFlags);
}

void CUIXFrameWnd::OnCompositionChanged()
{
    m_Impl.OnDWMCompositionChanged();
}

UINT CUIXFrameWnd::OnPowerBroadcast(UINT nPowerEvent, LPARAM nEventData)
{
    UINT nResult = CFrameWnd::OnPowerBroadcast(nPowerEvent, nEventData);
    // This event comes with every resume, whether or not a user is present, so the reload isn't
    // tied to user activity.
    if (nPowerEvent == PBT_APMRESUMEAUTOMATIC)
        g_uixGlobalData.ReloadAfterResume();
    return nResult;
}

//////////////////////////////////////////////////////////////////////////////
// Registered messages and bar commands

LRESULT CUIXFrameWnd::OnToolbarCreateNew(WPARAM, LPARAM lParam)
{
    return (LRESULT)m_Impl.CreateNewToolBar((LPCTSTR)lParam);
}

LRESULT CUIXFrameWnd::OnToolbarDelete(WPARAM, LPARAM lParam)
{
    return m_Impl.DeleteToolBar((CUIXToolBar*)lParam);
}

LRESULT CUIXFrameWnd::OnToolbarContextMenu(WPARAM, LPARAM)
{
    return TRUE;
}

LRESULT CUIXFrameWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam)
{
    // Here the message goes out with zero parameters; only the active view receives the caller's
    // wParam and lParam.
    m_dockManager.SendMessageToMiniFrames(UIXM_CHANGEVISUALMANAGER, 0, 0);
    {
        // The panes and bars measure themselves in the look, and may size what they hold: painted after.
        CUIXFrameImpl::CSwitchLayoutScope scope(this);
        m_dockManager.SendMessageToBars(UIXM_CHANGEVISUALMANAGER, 0, 0);
    }
    // Runs after the scope has closed, when the bars have already taken on the new look.
    m_Impl.OnChangeVisualManager();
    CView* pView = GetActiveView();
    // GetSafeHwnd allows for a NULL view, as during OnCreate of a frame that has none yet.
    if (pView->GetSafeHwnd() != NULL)
        pView->SendMessage(UIXM_CHANGEVISUALMANAGER, wParam, lParam);
    return 0;
}

LRESULT CUIXFrameWnd::OnPostPreviewFrame(WPARAM, LPARAM)
{
    return 0;
}

BOOL CUIXFrameWnd::OnBarCheck(UINT nID)
{
    // Serves three command ids. Under ON_COMMAND_EX, a FALSE result lets the command continue to
    // other handlers.
    return m_Impl.OnBarCheck(nID);
}

void CUIXFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    m_Impl.OnUpdateControlBarMenu(pCmdUI);
}
