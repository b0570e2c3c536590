/*
 * Runs a document server's in-place frame by passing window creation, commands, input and layout
 * on to two members, m_Impl and m_dockManager. PreTranslateMessage and OnCommand ask the library
 * first and turn to CFrameWnd when it declines; OnCmdMsg works the other way round and offers the
 * bars what the platform's routing left. The constructor creates the dock manager, PreCreateWindow
 * hands its address to m_Impl, and OnDestroy tears down before the base class runs. Activation,
 * teardown, idle updates and preview placement go through statics of CUIXOleIPFrameWnd, which take
 * this frame's members as arguments.
 */
#include "UIXOleDocIPFrameWnd.h"

#include "UIXBaseControlBar.h"
#include "UIXOleIPFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBar.h"

#include <afxpriv.h>

IMPLEMENT_DYNCREATE(CUIXOleDocIPFrameWnd, COleDocIPFrameWnd)

BEGIN_MESSAGE_MAP(CUIXOleDocIPFrameWnd, COleDocIPFrameWnd)
    ON_WM_MENUCHAR()
    ON_WM_ACTIVATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CUIXOleDocIPFrameWnd::OnIdleUpdateCmdUI)
    ON_REGISTERED_MESSAGE(UIXTOOLBAR_CREATE, &CUIXOleDocIPFrameWnd::OnToolbarCreateNew)
    ON_REGISTERED_MESSAGE(UIXTOOLBAR_DELETE, &CUIXOleDocIPFrameWnd::OnToolbarDelete)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CUIXOleDocIPFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CUIXOleDocIPFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_REBAR, &CUIXOleDocIPFrameWnd::OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &CUIXOleDocIPFrameWnd::OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, &CUIXOleDocIPFrameWnd::OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_REBAR, &CUIXOleDocIPFrameWnd::OnBarCheck)
    ON_REGISTERED_MESSAGE(UIXTOOLBAR_POPUPMENU, &CUIXOleDocIPFrameWnd::OnToolbarContextMenu)
END_MESSAGE_MAP()

// The dock manager is bound to the frame from the start, as the server's in-place frame binds its own: without a
// dock site its layout would never place the frame's bars.
CUIXOleDocIPFrameWnd::CUIXOleDocIPFrameWnd() : m_Impl(this), m_bContextHelp(FALSE), m_hwndLastTopLevelFrame(NULL)
{
    m_dockManager.Create(this);
}

CUIXOleDocIPFrameWnd::~CUIXOleDocIPFrameWnd()
{
}

//////////////////////////////////////////////////////////////////////////////
// Platform overrides

BOOL CUIXOleDocIPFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Set here so that messages arriving while the window is being created find it. MFC may call
    // PreCreateWindow more than once for one window; assigning the same address again changes
    // nothing.
    m_Impl.dockManager = &m_dockManager;
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CUIXOleDocIPFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_Impl.defaultResId = nIDResource;
    m_Impl.LoadLargeIconsState();
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

BOOL CUIXOleDocIPFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // A TRUE from the platform's routing ends the search, so a bar's handler cannot displace one
    // in the view, document, frame or application.
    if (COleDocIPFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_dockManager.ProcessControlBarsCommand(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CUIXOleDocIPFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    BOOL bResult;
    if (m_Impl.PreprocessCommand(wParam, &bResult))
        return bResult;
    return CFrameWnd::OnCommand(wParam, lParam);
}

BOOL CUIXOleDocIPFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CUIXOleIPFrameWnd::PreTranslateInPlace(this, m_Impl, pMsg))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

void CUIXOleDocIPFrameWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    // Zero names no topic, and a frame with m_bContextHelp set then enters help mode. A call with
    // dwData 5, say, goes to the platform even when the flag is set.
    if (dwData == 0 && m_bContextHelp) {
        EnterHelpMode();
        return;
    }
    COleDocIPFrameWnd::WinHelp(dwData, nCmd);
}

void CUIXOleDocIPFrameWnd::HtmlHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (dwData == 0 && m_bContextHelp) {
        EnterHelpMode();
        return;
    }
    COleDocIPFrameWnd::HtmlHelp(dwData, nCmd);
}

void CUIXOleDocIPFrameWnd::EnterHelpMode()
{
    m_Impl.EnterHelpMode(m_bContextHelp);
}

void CUIXOleDocIPFrameWnd::RecalcLayout(BOOL bNotify)
{
    // The base call stands ahead of the guard, so a nested call still gets the platform's layout
    // but no second dock manager pass.
    COleDocIPFrameWnd::RecalcLayout(bNotify);
    if (m_bInRecalcLayout)
        return;
    // Held across both calls below: if either leads back into RecalcLayout, the test above stops
    // the recursion. Unlike CUIXOleIPFrameWnd::RecalcLayout, this one does not call
    // AdjustDockingLayout first; ShowControlBars calls it for itself.
    m_bInRecalcLayout = TRUE;
    m_dockManager.RecalcLayout(bNotify);
    CUIXOleIPFrameWnd::PlacePreviewView(this, m_dockManager);
    m_bInRecalcLayout = FALSE;
}

void CUIXOleDocIPFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    m_dockManager.SetPrintPreviewMode(bPreview, pState);
    // The dock manager, not the platform, hides and shows the bars.
    const DWORD dwSavedStates = pState->dwStates;
    CFrameWnd::OnSetPreviewMode(bPreview, pState);
    pState->dwStates = dwSavedStates;
    RecalcLayout();
}

BOOL CUIXOleDocIPFrameWnd::OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* /*pWndDoc*/)
{
    // COleDocIPFrameWnd derives from COleIPFrameWnd, so the shared static can replace this frame's
    // m_pMainFrame. The container's document-level frame is ignored and gets no library wrapper
    // here.
    return CUIXOleIPFrameWnd::ReplaceContainerFrame(this, pWndFrame);
}

//////////////////////////////////////////////////////////////////////////////
// Docking and popup hooks

BOOL CUIXOleDocIPFrameWnd::ShowControlBars(BOOL bShow)
{
    BOOL bResult = m_dockManager.ShowControlBars(bShow);
    AdjustDockingLayout();
    return bResult;
}

void CUIXOleDocIPFrameWnd::AdjustDockingLayout(HDWP hdwp)
{
    m_dockManager.AdjustDockingLayout(hdwp);
}

BOOL CUIXOleDocIPFrameWnd::OnMoveMiniFrame(CWnd* pFrame)
{
    return m_dockManager.OnMoveMiniFrame(pFrame);
}

BOOL CUIXOleDocIPFrameWnd::OnFillCustomizePopup(CUIXPopupMenu* pMenuPopup, UINT_PTR nPassed)
{
    m_Impl.AddDefaultButtonsToCustomizePane(pMenuPopup, (UINT)nPassed);
    return TRUE;
}

void CUIXOleDocIPFrameWnd::OnClosePopupMenu(CUIXPopupMenu* pMenuPopup)
{
    // The closing popup need not be the active one. If a newer popup has taken the global,
    // clearing it without this test would lose the newer one. The dock manager is told in either
    // case.
    if (CUIXPopupMenu::ActivePopupMenu == pMenuPopup)
        CUIXPopupMenu::ActivePopupMenu = NULL;
    m_dockManager.OnClosePopupMenu();
}

BOOL CUIXOleDocIPFrameWnd::ShowPopupMenu(CUIXPopupMenu* pMenuPopup)
{
    if (!m_Impl.OnShowPopupMenu(pMenuPopup))
        return FALSE;
    // A popup with FrameDrawn set is accepted without asking the virtual OnShowPopupMenu, so an
    // override cannot refuse it. A NULL popup does reach the override, which must cope with it.
    if (pMenuPopup != NULL && pMenuPopup->FrameDrawn)
        return TRUE;
    return OnShowPopupMenu(pMenuPopup);
}

BOOL CUIXOleDocIPFrameWnd::AddControlBar(CUIXBaseControlBar* pControlBar, BOOL bTail)
{
    return m_dockManager.AddControlBar(pControlBar, bTail, FALSE, FALSE);
}

BOOL CUIXOleDocIPFrameWnd::InsertControlBar(CUIXBaseControlBar* pControlBar, CUIXBaseControlBar* pTarget, BOOL bAfter)
{
    return m_dockManager.InsertControlBar(pControlBar, pTarget, bAfter);
}

void CUIXOleDocIPFrameWnd::RemoveControlBarFromDockManager(CUIXBaseControlBar* pControlBar, BOOL bDestroy,
                                                        BOOL bAdjustLayout, BOOL bAutoHide,
                                                        CUIXBaseControlBar* pBarReplacement)
{
    m_dockManager.RemoveControlBar(pControlBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
}

void CUIXOleDocIPFrameWnd::DockControlBar(CUIXBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    m_dockManager.DockControlBar(pBar, nDockBarID, lpRect);
}

CUIXBaseControlBar* CUIXOleDocIPFrameWnd::ControlBarFromPoint(CPoint point, int nSensitivity, bool bExactBar,
                                                           CRuntimeClass* pRTCBarType) const
{
    return m_dockManager.ControlBarFromPoint(point, nSensitivity, bExactBar, pRTCBarType, FALSE, NULL);
}

BOOL CUIXOleDocIPFrameWnd::IsPointNearDockBar(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const
{
    return m_dockManager.IsPointNearDockSite(point, dwBarAlignment, bOuterEdge);
}

CUIXBaseControlBar* CUIXOleDocIPFrameWnd::GetControlBar(UINT nID)
{
    return m_dockManager.FindBarByID(nID, TRUE);
}

void CUIXOleDocIPFrameWnd::ShowControlBar(CUIXBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    // Goes straight to the bar, not through the dock manager; pBar must not be NULL.
    pBar->ShowBar(bShow, bDelay, bActivate);
}

//////////////////////////////////////////////////////////////////////////////
// Messages

LRESULT CUIXOleDocIPFrameWnd::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu)
{
    if (m_Impl.ProcessMnemonic((TCHAR)nChar))
        return MAKELRESULT(MNC_EXECUTE, 0xFFFF);
    return COleDocIPFrameWnd::OnMenuChar(nChar, nFlags, pMenu);
}

void CUIXOleDocIPFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    COleDocIPFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    // FALSE makes deactivation dismiss the menus even while toolbars are being customised;
    // CUIXOleIPFrameWnd passes TRUE and keeps them then.
    CUIXOleIPFrameWnd::ActivateInPlace(this, m_Impl, nState, m_hwndLastTopLevelFrame, FALSE);
}

void CUIXOleDocIPFrameWnd::OnClose()
{
    // Comes first because the base class may destroy the window, and an MFC frame normally deletes
    // itself with its window; m_Impl must not be used after the base call.
    m_Impl.OnCloseFrame();
    COleDocIPFrameWnd::OnClose();
}

void CUIXOleDocIPFrameWnd::OnDestroy()
{
    CUIXOleIPFrameWnd::DestroyInPlace(this, m_Impl, m_dockManager, m_hwndLastTopLevelFrame);
    COleDocIPFrameWnd::OnDestroy();
}

LRESULT CUIXOleDocIPFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    COleDocIPFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    return CUIXOleIPFrameWnd::IdleUpdateInPlace(this, m_dockManager);
}

LRESULT CUIXOleDocIPFrameWnd::OnToolbarCreateNew(WPARAM, LPARAM lParam)
{
    return (LRESULT)m_Impl.CreateNewToolBar((LPCTSTR)lParam);
}

LRESULT CUIXOleDocIPFrameWnd::OnToolbarDelete(WPARAM, LPARAM lParam)
{
    return m_Impl.DeleteToolBar((CUIXToolBar*)lParam);
}

void CUIXOleDocIPFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    m_Impl.OnUpdateControlBarMenu(pCmdUI);
}

BOOL CUIXOleDocIPFrameWnd::OnBarCheck(UINT nID)
{
    // Mapped with ON_COMMAND_EX, so the result steers the routing: TRUE ends it, FALSE lets the
    // command go on to later handlers.
    return m_Impl.OnBarCheck(nID);
}

LRESULT CUIXOleDocIPFrameWnd::OnToolbarContextMenu(WPARAM, LPARAM)
{
    return TRUE;
}
