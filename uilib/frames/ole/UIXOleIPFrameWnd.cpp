/*
 * Gives a server's in-place frame its library behaviour and holds, in statics, the part that
 * CUIXOleDocIPFrameWnd uses as well. A message passes PreTranslateInPlace first, where m_Impl may
 * consume mouse and key input, and otherwise goes on to CFrameWnd. Activation puts the frame into
 * the shared pointer g_pActiveIPFrame and notes the one before; deactivation or destruction puts
 * that one back. OnCreateControlBars swaps the wrapper of the container's frame for a library one,
 * whose bars the idle update then refreshes.
 */
#include "UIXOleIPFrameWnd.h"

#include "UIXBaseControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXOleCntrFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXPrintPreviewView.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBar.h"

#include <afxpriv.h>

#include <vector>

IMPLEMENT_DYNCREATE(CUIXOleIPFrameWnd, COleIPFrameWnd)

BEGIN_MESSAGE_MAP(CUIXOleIPFrameWnd, COleIPFrameWnd)
    ON_WM_MENUCHAR()
    ON_WM_ACTIVATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CUIXOleIPFrameWnd::OnIdleUpdateCmdUI)
    ON_REGISTERED_MESSAGE(UIXTOOLBAR_CREATE, &CUIXOleIPFrameWnd::OnToolbarCreateNew)
    ON_REGISTERED_MESSAGE(UIXTOOLBAR_DELETE, &CUIXOleIPFrameWnd::OnToolbarDelete)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CUIXOleIPFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CUIXOleIPFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_REBAR, &CUIXOleIPFrameWnd::OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &CUIXOleIPFrameWnd::OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, &CUIXOleIPFrameWnd::OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_REBAR, &CUIXOleIPFrameWnd::OnBarCheck)
    ON_REGISTERED_MESSAGE(UIXTOOLBAR_POPUPMENU, &CUIXOleIPFrameWnd::OnToolbarContextMenu)
END_MESSAGE_MAP()

namespace {

// The casts to short keep the sign, which matters on monitors left of or above the primary one: a
// low word of 0xFFF6 becomes x = -10, where without the cast it would be 65526.
CPoint PointOf(const MSG* pMsg)
{
    return CPoint((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
}

} // namespace

CUIXOleIPFrameWnd::CUIXOleIPFrameWnd() : m_Impl(this), m_bContextHelp(FALSE), m_hwndLastTopLevelFrame(NULL)
{
    m_dockManager.Create(this);
}

CUIXOleIPFrameWnd::~CUIXOleIPFrameWnd()
{
}

//////////////////////////////////////////////////////////////////////////////
// What both in-place frames share

BOOL CUIXOleIPFrameWnd::PreTranslateInPlace(CFrameWnd* /*pFrame*/, CUIXFrameImpl& impl, MSG* pMsg)
{
    switch (pMsg->message) {
    case WM_MOUSEMOVE: {
        CPoint pt = PointOf(pMsg);
        if (CWnd::FromHandlePermanent(pMsg->hwnd) != NULL)
            ::ClientToScreen(pMsg->hwnd, &pt);
        return impl.ProcessMouseMove(pt);
    }
    // A release of the left button is left to the window under it: only presses and double clicks close popups.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: {
        CPoint pt = PointOf(pMsg);
        if (CWnd::FromHandlePermanent(pMsg->hwnd) != NULL && ::IsWindow(pMsg->hwnd))
            ::ClientToScreen(pMsg->hwnd, &pt);
        // Handling the click may destroy the window it was meant for, for instance by closing a
        // popup. The second test runs after ProcessMouseClick and reports such a message as
        // consumed, so it is not dispatched to a dead handle.
        return impl.ProcessMouseClick(pMsg->message, pt, pMsg->hwnd) || !::IsWindow(pMsg->hwnd);
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
        // Non-client messages already carry screen coordinates, so the point is passed on without
        // conversion.
        return impl.ProcessMouseClick(pMsg->message, PointOf(pMsg), pMsg->hwnd);
    case WM_KEYDOWN:
        // The help key is held back from the library's keyboard handling and returns FALSE, which
        // leaves it to CFrameWnd::PreTranslateMessage.
        return !CUIXFrameImpl::IsHelpKey(pMsg) && impl.ProcessKeyboard((int)pMsg->wParam);
    default:
        return FALSE;
    }
}

BOOL CUIXOleIPFrameWnd::ReplaceContainerFrame(COleIPFrameWnd* pFrame, CFrameWnd* pWndFrame)
{
    // A library wrapper is already in place, so a repeated call neither allocates nor replaces
    // anything.
    if (DYNAMIC_DOWNCAST(CUIXOleCntrFrameWnd, pWndFrame) != NULL)
        return TRUE;
    CUIXOleCntrFrameWnd* pNew = new CUIXOleCntrFrameWnd(pFrame);
    COleCntrFrameWnd* pOld = pFrame->m_pMainFrame;
    // Detaching first keeps the container's window alive when the old wrapper is deleted, and
    // frees the handle for the new one, since MFC maps a handle to one permanent object. If
    // pWndFrame was that old wrapper, the caller's pointer is dead afterwards; use m_pMainFrame
    // instead.
    HWND hWnd = pOld != NULL ? pOld->Detach() : pWndFrame->GetSafeHwnd();
    delete pOld;
    pFrame->m_pMainFrame = pNew;
    if (hWnd != NULL)
        pNew->Attach(hWnd);
    pNew->GetDockManager()->Create(pNew);
    return TRUE;
}

void CUIXOleIPFrameWnd::ActivateInPlace(CFrameWnd* pFrame, CUIXFrameImpl& impl, UINT nState, HWND& hwndPrevious,
                                        BOOL bKeepMenusInCustomize)
{
    if (nState == WA_INACTIVE) {
        // With bKeepMenusInCustomize FALSE the menu is dropped on every deactivation; with TRUE it
        // stays while customising is on. An open popup is closed in both cases.
        if (!bKeepMenusInCustomize || !CUIXToolBar::IsCustomizeMode())
            impl.DeactivateMenu();
        if (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu())
            pPopup->SendMessage(WM_CLOSE);
        RestorePreviousInPlaceFrame(pFrame, hwndPrevious);
        return;
    }
    if (nState == WA_CLICKACTIVE)
        pFrame->UpdateWindow();
    // The frame before is remembered ahead of the overwrite; swapping these two lines would record
    // this frame as its own predecessor.
    hwndPrevious = g_pActiveIPFrame != NULL ? g_pActiveIPFrame->GetSafeHwnd() : NULL;
    g_pActiveIPFrame = pFrame;
}

void CUIXOleIPFrameWnd::RestorePreviousInPlaceFrame(CFrameWnd* pFrame, HWND hwndPrevious)
{
    // Does nothing if another frame has taken the place since, so a late deactivation cannot push
    // out the newer frame. The predecessor is kept as a handle: if it was destroyed meanwhile, the
    // permanent lookup normally gives NULL and no in-place frame is active.
    if (g_pActiveIPFrame == pFrame)
        g_pActiveIPFrame = DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(hwndPrevious));
}

void CUIXOleIPFrameWnd::DestroyInPlace(CFrameWnd* pFrame, CUIXFrameImpl& impl, CUIXDockManager& dockManager,
                                       HWND hwndPrevious)
{
    if (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu())
        pPopup->SendMessage(WM_CLOSE);
    RestorePreviousInPlaceFrame(pFrame, hwndPrevious);
    impl.DeactivateMenu();
    if (pFrame->m_hAccelTable != NULL) {
        ::DestroyAcceleratorTable(pFrame->m_hAccelTable);
        // Cleared so that later accelerator handling does not use the destroyed table.
        pFrame->m_hAccelTable = NULL;
    }
    dockManager.m_bEnableLayout = FALSE;
    // One pass in the order found: an in-place frame keeps no sliders back.
    std::vector<HWND> children;
    // Handles are collected before anything is destroyed, because GetWindow cannot step on from a
    // window that is gone.
    for (HWND hChild = ::GetTopWindow(pFrame->m_hWnd); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        children.push_back(hChild);
    // Destroying one child can destroy or move another. With A and B collected, if A takes B down
    // with it, IsWindow fails for B and it is skipped; a child that now has a different parent is
    // left to that parent.
    for (HWND hChild : children)
        if (::IsWindow(hChild) && ::GetParent(hChild) == pFrame->m_hWnd)
            ::DestroyWindow(hChild);
}

void CUIXOleIPFrameWnd::PlacePreviewView(CFrameWnd* pFrame, CUIXDockManager& dockManager)
{
    CUIXPrintPreviewView* pPreview = DYNAMIC_DOWNCAST(CUIXPrintPreviewView, pFrame->GetActiveView());
    if (pPreview == NULL || !dockManager.IsPrintPreviewValid())
        return;
    // SetWindowPos wants a size, not a second corner: bounds of (0, 26, 800, 600) give position
    // (0, 26), width 800 and height 574.
    const CRect rect = dockManager.GetClientAreaBounds();
    pPreview->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CUIXOleIPFrameWnd::IdleUpdateInPlace(COleIPFrameWnd* pFrame, CUIXDockManager& dockManager)
{
    dockManager.SendMessageToMiniFrames(WM_IDLEUPDATECMDUI, 0, 0);
    // The cast gives NULL while m_pMainFrame is unset or still the platform's own wrapper; the
    // container's bars are then left out of this pass.
    if (CUIXOleCntrFrameWnd* pContainer = DYNAMIC_DOWNCAST(CUIXOleCntrFrameWnd, pFrame->m_pMainFrame))
        pContainer->UpdateBarsCmdUI();
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Platform overrides

BOOL CUIXOleIPFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    m_Impl.dockManager = &m_dockManager;
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CUIXOleIPFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // Both steps precede the base call because that call creates the window: handlers that run
    // during creation already find the resource id and the icon state set.
    m_Impl.defaultResId = nIDResource;
    m_Impl.LoadLargeIconsState();
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

BOOL CUIXOleIPFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (COleIPFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_dockManager.ProcessControlBarsCommand(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CUIXOleIPFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    BOOL bResult;
    // bResult has no initial value, so PreprocessCommand must fill it whenever it returns nonzero;
    // on zero it is not read.
    if (m_Impl.PreprocessCommand(wParam, &bResult))
        return bResult;
    return CFrameWnd::OnCommand(wParam, lParam);
}

BOOL CUIXOleIPFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (PreTranslateInPlace(this, m_Impl, pMsg))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

void CUIXOleIPFrameWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (dwData == 0 && m_bContextHelp) {
        EnterHelpMode();
        return;
    }
    COleIPFrameWnd::WinHelp(dwData, nCmd);
}

void CUIXOleIPFrameWnd::HtmlHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (dwData == 0 && m_bContextHelp) {
        EnterHelpMode();
        return;
    }
    COleIPFrameWnd::HtmlHelp(dwData, nCmd);
}

void CUIXOleIPFrameWnd::EnterHelpMode()
{
    m_Impl.EnterHelpMode(m_bContextHelp);
}

void CUIXOleIPFrameWnd::RecalcLayout(BOOL bNotify)
{
    COleIPFrameWnd::RecalcLayout(bNotify);
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    // Calls the dock manager directly, not the frame's virtual AdjustDockingLayout, so a derived
    // class's override does not run in this pass.
    m_dockManager.AdjustDockingLayout();
    m_dockManager.RecalcLayout(bNotify);
    PlacePreviewView(this, m_dockManager);
    m_bInRecalcLayout = FALSE;
}

void CUIXOleIPFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    m_dockManager.SetPrintPreviewMode(bPreview, pState);
    // The dock manager, not the platform, hides and shows the bars.
    const DWORD dwSavedStates = pState->dwStates;
    // The platform's version shows and hides the standard bars by the mask in dwStates and writes
    // another mask back. The saved copy was read after SetPrintPreviewMode, so the next line
    // restores what the dock manager left there. The layout pass follows once both have switched.
    CFrameWnd::OnSetPreviewMode(bPreview, pState);
    pState->dwStates = dwSavedStates;
    RecalcLayout();
}

BOOL CUIXOleIPFrameWnd::OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* /*pWndDoc*/)
{
    return ReplaceContainerFrame(this, pWndFrame);
}

//////////////////////////////////////////////////////////////////////////////
// Docking and popup hooks

BOOL CUIXOleIPFrameWnd::ShowControlBars(BOOL bShow)
{
    BOOL bResult = m_dockManager.ShowControlBars(bShow);
    // Goes through the virtual, so a derived frame's override takes part; the result returned is
    // still that of the dock manager.
    AdjustDockingLayout();
    return bResult;
}

void CUIXOleIPFrameWnd::AdjustDockingLayout(HDWP hdwp)
{
    m_dockManager.AdjustDockingLayout(hdwp);
}

BOOL CUIXOleIPFrameWnd::OnMoveMiniFrame(CWnd* pFrame)
{
    return m_dockManager.OnMoveMiniFrame(pFrame);
}

BOOL CUIXOleIPFrameWnd::OnFillCustomizePopup(CUIXPopupMenu* pMenuPopup, UINT_PTR nPassed)
{
    m_Impl.AddDefaultButtonsToCustomizePane(pMenuPopup, (UINT)nPassed);
    return TRUE;
}

void CUIXOleIPFrameWnd::OnClosePopupMenu(CUIXPopupMenu* pMenuPopup)
{
    if (CUIXPopupMenu::ActivePopupMenu == pMenuPopup)
        CUIXPopupMenu::ActivePopupMenu = NULL;
    m_dockManager.OnClosePopupMenu();
}

BOOL CUIXOleIPFrameWnd::ShowPopupMenu(CUIXPopupMenu* pMenuPopup)
{
    if (!m_Impl.OnShowPopupMenu(pMenuPopup))
        return FALSE;
    if (pMenuPopup != NULL && pMenuPopup->FrameDrawn)
        return TRUE;
    return OnShowPopupMenu(pMenuPopup);
}

BOOL CUIXOleIPFrameWnd::AddControlBar(CUIXBaseControlBar* pControlBar, BOOL bTail)
{
    return m_dockManager.AddControlBar(pControlBar, bTail, FALSE, FALSE);
}

BOOL CUIXOleIPFrameWnd::InsertControlBar(CUIXBaseControlBar* pControlBar, CUIXBaseControlBar* pTarget, BOOL bAfter)
{
    return m_dockManager.InsertControlBar(pControlBar, pTarget, bAfter);
}

void CUIXOleIPFrameWnd::RemoveControlBarFromDockManager(CUIXBaseControlBar* pControlBar, BOOL bDestroy,
                                                        BOOL bAdjustLayout, BOOL bAutoHide,
                                                        CUIXBaseControlBar* pBarReplacement)
{
    m_dockManager.RemoveControlBar(pControlBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
}

void CUIXOleIPFrameWnd::DockControlBar(CUIXBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    m_dockManager.DockControlBar(pBar, nDockBarID, lpRect);
}

CUIXBaseControlBar* CUIXOleIPFrameWnd::ControlBarFromPoint(CPoint point, int nSensitivity, bool bExactBar,
                                                           CRuntimeClass* pRTCBarType) const
{
    return m_dockManager.ControlBarFromPoint(point, nSensitivity, bExactBar, pRTCBarType, FALSE, NULL);
}

BOOL CUIXOleIPFrameWnd::IsPointNearDockBar(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const
{
    return m_dockManager.IsPointNearDockSite(point, dwBarAlignment, bOuterEdge);
}

CUIXBaseControlBar* CUIXOleIPFrameWnd::GetControlBar(UINT nID)
{
    return m_dockManager.FindBarByID(nID, TRUE);
}

void CUIXOleIPFrameWnd::ShowControlBar(CUIXBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    pBar->ShowBar(bShow, bDelay, bActivate);
}

//////////////////////////////////////////////////////////////////////////////
// Messages

LRESULT CUIXOleIPFrameWnd::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu)
{
    if (m_Impl.ProcessMnemonic((TCHAR)nChar))
        return MAKELRESULT(MNC_EXECUTE, 0xFFFF);
    return COleIPFrameWnd::OnMenuChar(nChar, nFlags, pMenu);
}

void CUIXOleIPFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    COleIPFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    ActivateInPlace(this, m_Impl, nState, m_hwndLastTopLevelFrame, TRUE);
}

void CUIXOleIPFrameWnd::OnClose()
{
    m_Impl.OnCloseFrame();
    COleIPFrameWnd::OnClose();
}

void CUIXOleIPFrameWnd::OnDestroy()
{
    // Must precede the base call: the window and its children still exist here, and the teardown
    // walks them.
    DestroyInPlace(this, m_Impl, m_dockManager, m_hwndLastTopLevelFrame);
    COleIPFrameWnd::OnDestroy();
}

LRESULT CUIXOleIPFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    COleIPFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    return IdleUpdateInPlace(this, m_dockManager);
}

LRESULT CUIXOleIPFrameWnd::OnToolbarCreateNew(WPARAM, LPARAM lParam)
{
    // lParam is read as a string pointer, so the string must stay valid until the handler returns.
    // The result of CreateNewToolBar travels back as an LRESULT.
    return (LRESULT)m_Impl.CreateNewToolBar((LPCTSTR)lParam);
}

LRESULT CUIXOleIPFrameWnd::OnToolbarDelete(WPARAM, LPARAM lParam)
{
    return m_Impl.DeleteToolBar((CUIXToolBar*)lParam);
}

void CUIXOleIPFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    m_Impl.OnUpdateControlBarMenu(pCmdUI);
}

BOOL CUIXOleIPFrameWnd::OnBarCheck(UINT nID)
{
    return m_Impl.OnBarCheck(nID);
}

LRESULT CUIXOleIPFrameWnd::OnToolbarContextMenu(WPARAM, LPARAM)
{
    return TRUE;
}
