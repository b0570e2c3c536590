// The library's MDI document window.
#include "UIXMDIChildWnd.h"

#include "UIXBaseControlBar.h"
#include "UIXGlobalData.h"
#include "UIXDockingControlBar.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXPrintPreviewView.h"
#include "UIXRegisteredMessages.h"
#include "UIXRibbonBar.h"
#include "UIXSlider.h"
#include "UIXTabWnd.h"
#include "UIXWorkspace.h"
#include "UIXVisualManager.h"

#include <afxpriv.h>
#include <dwmapi.h>
#include <shobjidl.h>

#include <vector>

// Runs one document window of an MDI frame in two looks, told apart by WS_SYSMENU: without the bit
// the window is tabbed, with it the window is an overlapped child with its own frame. Window
// messages enter here and are shared out: m_dockManager lays out the bars, m_Impl handles the
// owner-drawn frame, and the main frame's client area keeps the tabs in step. The bars are laid
// out before the view, or a docking pane shown in its place, because the view takes the area they
// leave. For the taskbar, a hidden proxy window stands for the document while it has the tabbed
// look. OnCreate sets up the links to frame, tabs and taskbar, and OnDestroy undoes them before
// the child windows go.
IMPLEMENT_DYNCREATE(CUIXMDIChildWnd, CMDIChildWnd)

BOOL CUIXMDIChildWnd::activating = FALSE;

namespace {

// The taskbar that answered a tab registration with "not implemented": it takes no tabs from any document.
ITaskbarList3* taskbarWithoutTabs = NULL;

} // namespace

BEGIN_MESSAGE_MAP(CUIXMDIChildWnd, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_MDIACTIVATE()
    ON_WM_SIZE()
    ON_WM_SIZING()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_STYLECHANGED()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_GETMINMAXINFO()
    ON_WM_NCPAINT()
    ON_WM_NCCALCSIZE()
    ON_WM_NCACTIVATE()
    ON_WM_NCHITTEST()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCRBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_ERASEBKGND()
    ON_WM_SHOWWINDOW()
    ON_WM_SYSCOMMAND()
    ON_MESSAGE(WM_SETTEXT, &CUIXMDIChildWnd::OnSetText)
    ON_MESSAGE(WM_SETICON, &CUIXMDIChildWnd::OnSetIcon)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CUIXMDIChildWnd::OnIdleUpdateCmdUI)
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CUIXMDIChildWnd::OnChangeVisualManager)
END_MESSAGE_MAP()

CUIXMDIChildWnd::CUIXMDIChildWnd()
    : m_pRelatedTabGroup(NULL), m_Impl(this), m_pMDIFrame(NULL), m_bToBeDestroyed(FALSE), m_bWasMaximized(FALSE),
      m_bIsMinimized(FALSE), m_rectOriginal(0, 0, 0, 0), m_bActive(FALSE), m_pTabbedControlBar(NULL),
      m_bInRecalc(FALSE), m_bTabClipToWindow(TRUE), m_bCloseHeld(FALSE), m_bCloseAgreed(FALSE)
{
    m_Impl.isMDIChild = TRUE;
}

CUIXMDIChildWnd::~CUIXMDIChildWnd() = default;

BOOL CUIXMDIChildWnd::AreTabGroups() const
{
    // m_pMDIFrame stays NULL until OnCreate, and afterwards too when the parent frame is not a
    // CUIXMDIFrameWnd. The answer is FALSE in both cases.
    return m_pMDIFrame != NULL && m_pMDIFrame->GetClientArea().AreTabGroups();
}

void CUIXMDIChildWnd::CoverMDIClient(UINT nFlags)
{
    // Makes the client area, not the outer rectangle, fill the MDI client, so the frame lies
    // outside it and is clipped. With a client of 800 x 600 and a frame 4 pixels thick on each
    // side, the window goes to -4, -4 and measures 808 x 608.
    CWnd* pClient = GetParent();
    if (pClient == NULL)
        return;
    CRect rectClient;
    pClient->GetClientRect(rectClient);
    CRect rectWindow, rectInner;
    GetWindowRect(rectWindow);
    GetClientRect(rectInner);
    // GetWindowRect answers in screen coordinates, so the client rectangle must be converted too
    // before the differences give the frame's thickness.
    ClientToScreen(rectInner);
    rectClient.left -= rectInner.left - rectWindow.left;
    rectClient.top -= rectInner.top - rectWindow.top;
    rectClient.right += rectWindow.right - rectInner.right;
    rectClient.bottom += rectWindow.bottom - rectInner.bottom;
    if (!rectClient.IsRectEmpty())
        SetWindowPos(NULL, rectClient.left, rectClient.top, rectClient.Width(), rectClient.Height(), nFlags);
}

//////////////////////////////////////////////////////////////////////////////
// Creation and destruction

BOOL CUIXMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Done ahead of window creation, so that messages sent while the window is being created
    // already find a dock manager tied to this frame.
    m_dockManager.Create(this);
    m_Impl.dockManager = &m_dockManager;
    return CMDIChildWnd::PreCreateWindow(cs);
}

int CUIXMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Looked up before anything else, as AreTabGroups and the taskbar code below depend on it.
    m_pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetMDIFrame());
    m_Impl.hadBorder = (lpCreateStruct->style & WS_BORDER) != 0;
    m_Impl.hadCaption = (lpCreateStruct->style & WS_CAPTION) != 0;

    if ((lpCreateStruct->style & WS_SYSMENU) == 0) {
        // Created in the tabbed look.
        CWnd* pClient = GetParent();
        // The MDI client is frozen while the new window is moved, or it would be seen at its first
        // place and then jump. Redraw must be switched on again on the way out of this block.
        pClient->SendMessage(WM_SETREDRAW, FALSE);
        // Kept as the place to return to when OnStyleChanged sees WS_SYSMENU come on. A window
        // created at 10, 20 with size 300 x 200 is stored as 10, 20, 310, 220.
        m_rectOriginal.SetRect(lpCreateStruct->x, lpCreateStruct->y, lpCreateStruct->x + lpCreateStruct->cx,
                               lpCreateStruct->y + lpCreateStruct->cy);
        if (!AreTabGroups())
            CoverMDIClient(SWP_NOZORDER | SWP_NOACTIVATE);
        pClient->SendMessage(WM_SETREDRAW, TRUE);
    }
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_pMDIFrame != NULL && m_pMDIFrame->GetFrameImpl().IsPrintPreview())
        m_pMDIFrame->SendMessage(WM_CLOSE);
    // Paired with RemoveFrame in OnDestroy.
    CUIXFrameImpl::AddFrame(this);
    RegisterTaskbarTab(NULL);
    // Posted, not sent: the handler passes the message on to the active view, and there may be
    // none until creation has finished.
    PostMessage(UIXM_CHANGEVISUALMANAGER);
    if (IsRegisteredWithTaskbarTabs())
        InvalidateIconicBitmaps();
    return 0;
}

void CUIXMDIChildWnd::OnDestroy()
{
    // Comes first, while the window and its proxy still exist and the top-level frame can still be
    // found to count the tabs that remain.
    UnregisterTaskbarTab(TRUE);
    if (m_pMDIFrame != NULL && m_pMDIFrame->GetFrameImpl().IsPrintPreview())
        m_pMDIFrame->SendMessage(WM_CLOSE);

    CUIXDockingControlBar* pPane = m_pTabbedControlBar;
    if (pPane != NULL && ::IsWindow(pPane->GetSafeHwnd())) {
        // The pane outlives its document: it goes back hidden to the frame it docks in.
        if (pPane->GetParent() == this && m_pMDIFrame != NULL && !m_pMDIFrame->IsClosing()) {
            // Hidden before it changes parent, so that it does not flash in the other frame. While
            // the main frame is closing this step is skipped and the pane, still a child, is
            // destroyed with the document.
            pPane->ShowWindow(SW_HIDE);
            CFrameWnd* pDockSite = pPane->GetDockSiteFrameWnd();
            pPane->SetParent(pDockSite != NULL ? (CWnd*)pDockSite : (CWnd*)m_pMDIFrame);
            m_pMDIFrame->AddHiddenTabbedDocumentPane(pPane);
        }
    }
    // From here on AdjustClientArea can no longer pick the pane as this document's content.
    m_pTabbedControlBar = NULL;

    CUIXFrameImpl::RemoveFrame(this);
    // The handles are copied before any frame is destroyed, because a mini frame that goes may
    // change the list being walked or take another one with it. The IsWindow test below passes
    // over those already gone.
    std::vector<HWND> miniFrames;
    for (POSITION pos = m_dockManager.m_lstMiniFrames.GetHeadPosition(); pos != NULL;) {
        CWnd* pMiniFrame = (CWnd*)m_dockManager.m_lstMiniFrames.GetNext(pos);
        miniFrames.push_back(pMiniFrame->GetSafeHwnd());
    }
    for (HWND hMiniFrame : miniFrames) {
        if (::IsWindow(hMiniFrame))
            ::DestroyWindow(hMiniFrame);
    }
    CUIXFrameImpl::DestroyChildWindows(this);
    m_pRelatedTabGroup = NULL;
    CMDIChildWnd::OnDestroy();
}

void CUIXMDIChildWnd::OnClose()
{
    // While the close is held, WM_CLOSE leaves the window open and is only noted. ReleaseClose
    // later carries it out or drops it.
    if (m_bCloseHeld) {
        m_bCloseAgreed = TRUE;
        return;
    }
    CMDIChildWnd::OnClose();
}

void CUIXMDIChildWnd::ReleaseClose(BOOL bClose)
{
    // The answer is copied and both flags are cleared before the base class closes the window:
    // closing can delete this object, so no member may be touched after that call.
    const BOOL bAgreed = m_bCloseAgreed;
    m_bCloseHeld = m_bCloseAgreed = FALSE;
    if (bClose && bAgreed)
        CMDIChildWnd::OnClose();
}

void CUIXMDIChildWnd::ShowOnScreen()
{
    // A document that is already active and visible needs no activation and no repaint.
    CWnd* pClient = GetParent();
    if (pClient == NULL || ((HWND)pClient->SendMessage(WM_MDIGETACTIVE) == m_hWnd && IsWindowVisible()))
        return;
    // Sent through the MDI client, so the document that was active is told too and the tabs follow
    // in OnMDIActivate.
    pClient->SendMessage(WM_MDIACTIVATE, (WPARAM)m_hWnd);
    // Activation runs other handlers, so the client window is checked again. The repaint is done
    // at once, so the document is on the screen before the caller goes on, for example to a
    // question about saving.
    if (::IsWindow(pClient->GetSafeHwnd()))
        pClient->RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

BOOL CUIXMDIChildWnd::CloseOnScreen()
{
    // The window's object may go with it: only its handle is used once it is asked.
    const HWND hWnd = m_hWnd;
    ShowOnScreen();
    if (::IsWindow(hWnd))
        ::SendMessage(hWnd, WM_CLOSE, 0, 0);
    // TRUE means the window is gone. A close that was refused, or is being held by m_bCloseHeld,
    // leaves the window and gives FALSE.
    return !::IsWindow(hWnd);
}

//////////////////////////////////////////////////////////////////////////////
// Docking

BOOL CUIXMDIChildWnd::AddControlBar(CUIXBaseControlBar* pControlBar, BOOL bTail)
{
    return m_dockManager.AddControlBar(pControlBar, bTail, FALSE, FALSE);
}

BOOL CUIXMDIChildWnd::InsertControlBar(CUIXBaseControlBar* pControlBar, CUIXBaseControlBar* pTarget, BOOL bAfter)
{
    return m_dockManager.InsertControlBar(pControlBar, pTarget, bAfter);
}

void CUIXMDIChildWnd::RemoveControlBarFromDockManager(CUIXBaseControlBar* pControlBar, BOOL bDestroy,
                                                      BOOL bAdjustLayout, BOOL bAutoHide,
                                                      CUIXBaseControlBar* pBarReplacement)
{
    m_dockManager.RemoveControlBar(pControlBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
}

void CUIXMDIChildWnd::DockControlBar(CUIXBaseControlBar* pBar, UINT nDockBarID, LPCRECT /*lpRect*/)
{
    // A bar docked in a document loses the floating style bit. After that, one that can be resized
    // or can float is docked at the given dock bar, and the others are added at the tail of the
    // bar list. The rectangle passed in is not used.
    if (pBar->CanFloat())
        pBar->SetControlBarStyle(pBar->GetControlBarStyle() & ~UIX_BARSTYLE_FLOAT);
    if (pBar->CanBeResized() || pBar->CanFloat()) {
        pBar->EnableDocking(CBRS_ALIGN_ANY);
        m_dockManager.DockControlBar(pBar, nDockBarID, NULL);
        return;
    }
    AddControlBar(pBar, TRUE);
}

CUIXBaseControlBar* CUIXMDIChildWnd::ControlBarFromPoint(CPoint point, int nSensitivity, bool bExactBar,
                                                         CRuntimeClass* pRTCBarType) const
{
    return m_dockManager.ControlBarFromPoint(point, nSensitivity, bExactBar, pRTCBarType, FALSE, NULL);
}

BOOL CUIXMDIChildWnd::IsPointNearDockBar(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const
{
    return m_dockManager.IsPointNearDockSite(point, dwBarAlignment, bOuterEdge);
}

BOOL CUIXMDIChildWnd::OnMoveMiniFrame(CWnd* pFrame)
{
    return m_dockManager.OnMoveMiniFrame(pFrame);
}

void CUIXMDIChildWnd::AddTabbedControlBar(CUIXDockingControlBar* pBar)
{
    m_pTabbedControlBar = pBar;
    // The pane leaves its place first (its dock side's tree or its floating frame), which remembers it for the way
    // back: left there, it would be laid out at its old place over the document that now shows it.
    pBar->OnBeforeChangeParent(this, FALSE);
    pBar->RecalcCaptionHeight(FALSE);
    // The parent and the tabbed flag must both be set before AdjustClientArea at the end, which
    // takes the pane as the content only when it is tabbed and a child of this window.
    pBar->SetParent(this);
    pBar->ShowWindow(SW_SHOW);
    pBar->SetMDITabbed(TRUE);
    if (m_pMDIFrame != NULL)
        m_pMDIFrame->RemoveHiddenTabbedDocumentPane(pBar);
    AdjustClientArea();
}

//////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXMDIChildWnd::AdjustDockingLayout(HDWP hdwp)
{
    // A held layout is skipped here, not remembered. The code that holds it has to ask for a
    // layout afterwards.
    if (m_dockManager.m_bLayoutHeld)
        return;
    // The bars go first: the view gets the bounds they leave.
    m_dockManager.AdjustDockingLayout(hdwp);
    AdjustClientArea();
}

void CUIXMDIChildWnd::AdjustClientArea()
{
    CWnd* pWnd = NULL;
    // The hosted pane takes the place of the view only while it is tabbed, has a window and is a
    // child of this document. While it is on its way in or out, the ordinary first pane is laid
    // out instead.
    if (m_pTabbedControlBar != NULL && m_pTabbedControlBar->IsMDITabbed() &&
        m_pTabbedControlBar->GetSafeHwnd() != NULL && m_pTabbedControlBar->GetParent() == this)
        pWnd = m_pTabbedControlBar;
    else
        pWnd = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pWnd == NULL)
        return;
    // Splitters and form views do not get WS_CLIPCHILDREN here; other content does, so that it
    // does not paint over its own children.
    const BOOL bPlain = !pWnd->IsKindOf(RUNTIME_CLASS(CSplitterWnd)) && !pWnd->IsKindOf(RUNTIME_CLASS(CFormView));
    pWnd->ModifyStyle(0, WS_CLIPSIBLINGS | (bPlain ? WS_CLIPCHILDREN : 0));
    CRect rect = m_dockManager.GetClientAreaBounds();
    // m_rectBorder is the space kept free at the edges. With bounds of 0, 0, 400, 300 and a border
    // of 2 on each side, the view gets 2, 2, 398, 298, which is 396 x 296.
    rect.DeflateRect(m_rectBorder.left, m_rectBorder.top, m_rectBorder.right, m_rectBorder.bottom);
    // A view in place and at the bottom already is left alone: every layout of the document comes here.
    CRect rectNow;
    pWnd->GetWindowRect(rectNow);
    // The comparison needs both rectangles in this window's client coordinates.
    ScreenToClient(rectNow);
    if (rectNow == rect && ::GetWindow(pWnd->GetSafeHwnd(), GW_HWNDLAST) == pWnd->GetSafeHwnd())
        return;
    // Kept at the bottom of the order, so that the bars lie above the view wherever they meet.
    pWnd->SetWindowPos(&wndBottom, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
}

void CUIXMDIChildWnd::RecalcLayout(BOOL bNotify)
{
    // Moving bars and views can ask for a layout again. The nested request is dropped, because the
    // one under way is already placing them.
    if (m_bInRecalc)
        return;
    m_bInRecalc = TRUE;
    if (!m_bIsMinimized) {
        CView* pView = GetActiveView();
        // MFC sets m_pNotifyHook while an embedded OLE object is active in place. Then, unless a
        // preview view is active, the bars are left as they are and the content alone is placed,
        // in the last branch.
        if (!m_dockManager.IsPrintPreviewValid() && m_pNotifyHook == NULL) {
            m_dockManager.RecalcLayout(bNotify);
            AdjustClientArea();
        } else if (pView != NULL && pView->IsKindOf(RUNTIME_CLASS(CUIXPrintPreviewView))) {
            // The preview view gets the whole area the bars leave, without the m_rectBorder margin
            // that AdjustClientArea takes off.
            m_dockManager.RecalcLayout(bNotify);
            CRect rect = m_dockManager.GetClientAreaBounds();
            pView->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        } else {
            AdjustClientArea();
        }
    }
    m_bInRecalc = FALSE;
}

void CUIXMDIChildWnd::ActivateFrame(int nCmdShow)
{
    CWnd* pClient = GetParent();
    if (!CUIXMDIFrameWnd::redrawFreeze && pClient != NULL) {
        // Switching documents can resize and restack several windows. The client is frozen for
        // that time and then painted once, children included.
        pClient->SendMessage(WM_SETREDRAW, FALSE);
        CMDIChildWnd::ActivateFrame(nCmdShow);
        pClient->SendMessage(WM_SETREDRAW, TRUE);
        pClient->RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
        return;
    }
    // The order of the two tests matters. A window in the tabbed look is shown maximized, but with
    // tab groups it shares the client with others, so SW_SHOWNORMAL has to replace that choice.
    if ((GetStyle() & WS_SYSMENU) == 0)
        nCmdShow = SW_SHOWMAXIMIZED;
    if (AreTabGroups())
        nCmdShow = SW_SHOWNORMAL;
    CMDIChildWnd::ActivateFrame(nCmdShow);
}

void CUIXMDIChildWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    if (CUIXMDIFrameWnd* pMain = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, AfxGetMainWnd()))
        pMain->SetPrintPreviewChild(bPreview ? this : NULL);
    // The dock manager goes first and dwStates is saved after it: the base class writes its own
    // record of the shown bars there, and the value from before that call is put back for the
    // return from preview.
    m_dockManager.SetPrintPreviewMode(bPreview, pState);
    DWORD dwSavedStates = pState->dwStates;
    CMDIChildWnd::OnSetPreviewMode(bPreview, pState);
    pState->dwStates = dwSavedStates;
    // Done last, when both the dock manager and the base class have switched mode.
    AdjustDockingLayout();
    RecalcLayout();
}

void CUIXMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // With a system caption, or while the window is hidden or maximized, there is no owner-drawn
    // caption to refresh here.
    if (!m_Impl.IsOwnerDrawCaption() || !IsWindowVisible() || IsZoomed()) {
        CMDIChildWnd::OnUpdateFrameTitle(bAddToTitle);
    } else {
        CString strBefore, strAfter;
        GetWindowText(strBefore);
        CMDIChildWnd::OnUpdateFrameTitle(bAddToTitle);
        GetWindowText(strAfter);
        // Title updates often bring the same text again. Comparing before and after avoids a
        // needless repaint of the frame, which would flicker.
        if (strBefore != strAfter)
            SendMessage(WM_NCPAINT);
    }
    if (m_pMDIFrame != NULL)
        m_pMDIFrame->GetClientArea().UpdateTabs();
}

BOOL CUIXMDIChildWnd::PreTranslateMessage(MSG* pMsg)
{
    // FALSE lets the key go on to normal dispatch without the base class trying it as an
    // accelerator, so an open popup menu gets it and no command fires behind the menu.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_pMDIFrame != NULL &&
        CUIXPopupMenu::GetActivePopupMenu() != NULL)
        return FALSE;
    // The tab group has the mouse captured, as during a drag, so Escape cancels that. The key
    // still goes on to the base class below.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_pRelatedTabGroup != NULL &&
        CWnd::GetCapture() == m_pRelatedTabGroup)
        m_pRelatedTabGroup->PostMessage(WM_CANCELMODE);
    return CMDIChildWnd::PreTranslateMessage(pMsg);
}

//////////////////////////////////////////////////////////////////////////////
// Messages

void CUIXMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    // These two lines stand before the guard, so a nested activation still updates the dock
    // manager and m_bActive.
    m_dockManager.OnActivateFrame(bActivate);
    m_bActive = bActivate;
    if (activating)
        return;
    // The flag is static, so it covers all document windows at once: selecting the tab below can
    // activate a document again, and that inner call must not start the whole sequence over.
    activating = TRUE;
    CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    if (bActivate && m_pMDIFrame != NULL)
        m_pMDIFrame->GetClientArea().ActivateChildTab(m_hWnd);
    const BOOL bTaskbarTab = IsTaskbarTabsSupportEnabled() && IsRegisteredWithTaskbarTabs();
    if (bTaskbarTab) {
        // Both the document that gains and the one that loses activation may look different now,
        // so both taskbar pictures are marked stale.
        InvalidateIconicBitmaps();
        if (CUIXMDIChildWnd* pOther = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pDeactivateWnd)) {
            if (pOther != this)
                pOther->InvalidateIconicBitmaps();
        }
        if (bActivate)
            SetTaskbarTabActive();
    }
    // An empty rectangle takes the clip away, so the frame's taskbar picture is not left cut to
    // the document that was active before.
    if (bActivate && !bTaskbarTab)
        SetTaskbarThumbnailClipRect(CRect(0, 0, 0, 0));
    activating = FALSE;
    // Posted, so that the preview closes after this activation has run to its end.
    if (!bActivate && m_dockManager.IsPrintPreviewValid())
        PostMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    // No document follows this one, so the child's buttons in the menu bar must be brought up to
    // date here; no other document will do it by becoming active.
    if (m_pMDIFrame != NULL && !bActivate && pActivateWnd == NULL)
        m_pMDIFrame->UpdateMenuBarChildButtons(this);
}

void CUIXMDIChildWnd::OnSize(UINT nType, int cx, int cy)
{
    if (m_bToBeDestroyed)
        return;
    InvalidateIconicBitmaps();
    m_bIsMinimized = nType == SIZE_MINIMIZED;
    if (CUIXVisualManager::GetInstance()->IsOwnerDrawCaption()) {
        if (m_pMDIFrame == NULL || AreTabGroups()) {
            // The region was cut for an overlapped owner-drawn frame. With tab groups it would
            // clip the window wrongly, so it is removed.
            if (m_Impl.regionSet) {
                SetWindowRgn(NULL, TRUE);
                m_Impl.regionSet = FALSE;
            }
        } else {
            CRect rectWindow;
            GetWindowRect(rectWindow);
            // The frame code works from a window position message. This one describes the present
            // rectangle and carries SWP_FRAMECHANGED so that it is handled as a frame change.
            WINDOWPOS pos = {m_hWnd, NULL, rectWindow.left, rectWindow.top, rectWindow.Width(), rectWindow.Height(),
                             SWP_FRAMECHANGED};
            m_Impl.OnWindowPosChanged(&pos);
        }
    }
    // m_bWasMaximized tells how the window stood at the last size message. Maximizing goes to the
    // second branch and sets it; the restore that follows goes there too, gets a full RecalcLayout
    // and clears it; a later resize by the border takes the first branch.
    if (!m_bIsMinimized && nType != SIZE_MAXIMIZED && !m_bWasMaximized) {
        m_dockManager.m_bSizeFrame = TRUE;
        CMDIChildWnd::OnSize(nType, cx, cy);
        AdjustDockingLayout();
        m_dockManager.m_bSizeFrame = FALSE;
    } else {
        CMDIChildWnd::OnSize(nType, cx, cy);
        if (nType == SIZE_MAXIMIZED || (nType == SIZE_RESTORED && m_bWasMaximized))
            RecalcLayout();
        m_bWasMaximized = nType == SIZE_MAXIMIZED;
    }
    if (m_pMDIFrame != NULL)
        m_pMDIFrame->UpdateMenuBarChildButtons();
    // Follows the new state of the window, so it comes after the layout.
    m_Impl.UpdateCaption();
}

void CUIXMDIChildWnd::OnSizing(UINT fwSide, LPRECT pRect)
{
    CMDIChildWnd::OnSizing(fwSide, pRect);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // The sizing message also comes when the proposed rectangle has the present size. No layout is
    // needed then.
    if (CRect(pRect).Size() != rectWindow.Size())
        AdjustDockingLayout();
}

void CUIXMDIChildWnd::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    CMDIChildWnd::OnStyleChanged(nStyleType, lpStyleStruct);
    if (nStyleType != GWL_STYLE)
        return;
    // The tabbed look is what allows a taskbar tab, so a style change either registers the
    // document or takes it off. Repeated calls are harmless, as both methods first test whether it
    // is registered.
    if (CanShowOnTaskBarTabs() && IsTaskbarTabsSupportEnabled())
        RegisterTaskbarTab(NULL);
    else
        UnregisterTaskbarTab(TRUE);
    const DWORD dwOld = lpStyleStruct->styleOld, dwNew = lpStyleStruct->styleNew;
    // The exclusive or leaves the bits that differ: old style with WS_SYSMENU and new one without
    // gives a nonzero result, both with it gives zero and nothing more is done.
    if (((dwOld ^ dwNew) & WS_SYSMENU) == 0 || m_pMDIFrame == NULL)
        return;
    CWnd* pClient = GetParent();
    if ((dwNew & WS_SYSMENU) == 0) {
        // Into the tabbed look: the overlapped rectangle is kept for the way back.
        if ((dwOld & (WS_MAXIMIZE | WS_MINIMIZE)) == 0) {
            // A maximized or minimized rectangle is not the overlapped one, so an older stored
            // value is kept then. It is converted to client coordinates because SetWindowPos on a
            // child expects those of its parent.
            GetWindowRect(m_rectOriginal);
            pClient->ScreenToClient(m_rectOriginal);
        }
        pClient->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
        if (!AreTabGroups())
            CoverMDIClient(SWP_NOACTIVATE | SWP_NOZORDER);
        return;
    }
    if (AreTabGroups())
        return;
    // While the client area is restoring its frames, its sunken edge is left alone.
    if (!m_pMDIFrame->GetClientArea().IsRestoringFrames())
        pClient->ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    if (!IsZoomed() && CUIXVisualManager::GetInstance()->IsOwnerDrawCaption()) {
        // With no stored rectangle the region is cut for the present size, as the window will not
        // be moved below.
        CRect rect = m_rectOriginal;
        if (rect.IsRectEmpty())
            GetWindowRect(rect);
        m_Impl.regionSet = CUIXVisualManager::GetInstance()->OnSetWindowRegion(this, rect.Size());
    } else if (!CUIXVisualManager::GetInstance()->IsOwnerDrawCaption()) {
        // Taking a region away lays the frame out and repaints it: only a window that has one loses it.
        CRgn rgnNow;
        // GetWindowRgn fills a region that must already exist and answers ERROR for a window that
        // has none, so an empty one is made first.
        rgnNow.CreateRectRgn(0, 0, 0, 0);
        if (::GetWindowRgn(m_hWnd, (HRGN)rgnNow.GetSafeHandle()) != ERROR)
            SetWindowRgn(NULL, TRUE);
    }
    // The move back calculates the restored frame too.
    if (!m_rectOriginal.IsRectEmpty())
        SetWindowPos(NULL, m_rectOriginal.left, m_rectOriginal.top, m_rectOriginal.Width(), m_rectOriginal.Height(),
                     SWP_NOACTIVATE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

void CUIXMDIChildWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    if (lpwndpos->flags & SWP_FRAMECHANGED) {
        if (m_pMDIFrame != NULL && !AreTabGroups()) {
            // The frame is dealt with before the base class call, because the default handling of
            // this message sends WM_SIZE and OnSize works with the same region state.
            m_Impl.OnWindowPosChanged(lpwndpos);
        } else if (m_Impl.regionSet) {
            SetWindowRgn(NULL, TRUE);
            m_Impl.regionSet = FALSE;
        }
    }
    CMDIChildWnd::OnWindowPosChanged(lpwndpos);
    if ((lpwndpos->flags & SWP_NOMOVE) == 0)
        RedrawSliders();
}

void CUIXMDIChildWnd::RedrawSliders()
{
    CUIXSlider::RedrawSliders(m_dockManager.GetBarList());
}

void CUIXMDIChildWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    // In full screen without tabs, the size limits come from the main frame's full-screen object
    // and not from the base class.
    if (m_pMDIFrame != NULL && m_pMDIFrame->GetFrameImpl().IsFullScreen() && !m_pMDIFrame->AreMDITabs()) {
        m_pMDIFrame->GetFrameImpl().fullScreen.OnGetMinMaxInfo(lpMMI);
        return;
    }
    CMDIChildWnd::OnGetMinMaxInfo(lpMMI);
}

void CUIXMDIChildWnd::OnNcPaint()
{
    // m_Impl.OnNcPaint answers whether it painted the frame. If it did not, or the frame is not
    // owner-drawn here, the system paints it.
    if (!AreTabGroups() && !IsZoomed() && CUIXVisualManager::GetInstance()->IsOwnerDrawCaption() &&
        m_Impl.OnNcPaint())
        return;
    Default();
}

void CUIXMDIChildWnd::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    // A window without WS_BORDER gets no caption from the system, so the room for the drawn one is
    // taken off the top first. With a caption height of 23, a top of 100 becomes 123 before the
    // base class calculates the rest.
    if (!AreTabGroups() && !IsZoomed() && CUIXVisualManager::GetInstance()->IsOwnerDrawCaption() &&
        (GetStyle() & WS_BORDER) == 0)
        lpncsp->rgrc[0].top += ::GetSystemMetrics(SM_CYCAPTION);
    CMDIChildWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
}

BOOL CUIXMDIChildWnd::OnNcActivate(BOOL bActive)
{
    InvalidateIconicBitmaps();
    if (!m_Impl.OnNcActivate(bActive))
        return CMDIChildWnd::OnNcActivate(bActive);
    // The default handling paints the system's caption at once. Redraw is off during it, so that
    // caption does not show, and the whole window with its frame is painted afterwards.
    SetRedraw(FALSE);
    BOOL bResult = CMDIChildWnd::OnNcActivate(bActive);
    SetRedraw(TRUE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    return bResult;
}

LRESULT CUIXMDIChildWnd::OnNcHitTest(CPoint point)
{
    // Zero is HTNOWHERE and means that the owner-drawn frame claims nothing at this point, so the
    // system decides.
    UINT nHit = m_Impl.OnNcHitTest(point);
    return nHit != 0 ? nHit : CMDIChildWnd::OnNcHitTest(point);
}

void CUIXMDIChildWnd::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    m_Impl.OnNcMouseMove(nHitTest, point);
    CMDIChildWnd::OnNcMouseMove(nHitTest, point);
}

void CUIXMDIChildWnd::OnNcRButtonUp(UINT nHitTest, CPoint point)
{
    // On the caption of a document that shows a docking pane, a right click opens the pane's own
    // menu instead of the system menu. Maximized, the window has no caption of its own to click.
    if (nHitTest == HTCAPTION && m_pTabbedControlBar != NULL && !IsZoomed() &&
        m_pTabbedControlBar->GetSafeHwnd() != NULL) {
        m_pTabbedControlBar->ShowOptionsMenu(point);
        return;
    }
    CMDIChildWnd::OnNcRButtonUp(nHitTest, point);
}

void CUIXMDIChildWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    m_Impl.OnMouseMove(point);
    CMDIChildWnd::OnMouseMove(nFlags, point);
}

void CUIXMDIChildWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_Impl.OnLButtonDown(point);
    CMDIChildWnd::OnLButtonDown(nFlags, point);
}

void CUIXMDIChildWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_Impl.OnLButtonUp(point);
    CMDIChildWnd::OnLButtonUp(nFlags, point);
}

BOOL CUIXMDIChildWnd::OnEraseBkgnd(CDC*)
{
    // The view and the bars cover the client area and erasing under them would flicker. A document with no
    // window shown inside is erased: otherwise it keeps whatever the screen showed there before, such as the
    // framed picture of a document that has moved to another tab group.
    for (HWND hChild = ::GetTopWindow(m_hWnd); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (::IsWindowVisible(hChild))
            return TRUE;
    }
    return (BOOL)Default();
}

void CUIXMDIChildWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CMDIChildWnd::OnShowWindow(bShow, nStatus);
    // The same tests as in OnNcCalcSize, for a window without a document: the caption's room has
    // to be there when the window first shows.
    if (!bShow || AreTabGroups() || IsZoomed() || !CUIXVisualManager::GetInstance()->IsOwnerDrawCaption() ||
        (GetStyle() & WS_BORDER) != 0 || GetActiveDocument() != NULL)
        return;
    // One pixel wider and back: the system calculates the frame again.
    CRect rect;
    GetWindowRect(rect);
    const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(NULL, 0, 0, rect.Width() + 1, rect.Height(), nFlags);
    SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(), nFlags);
}

void CUIXMDIChildWnd::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The system uses the low four bits itself, so they are masked off before comparing: 0xF102
    // becomes 0xF100, which is SC_KEYMENU.
    const UINT nCommand = nID & 0xFFF0;
    // Without a system menu there is nothing for the key to open, so the command ends here.
    if (nCommand == SC_KEYMENU && (GetSystemMenu(FALSE) == NULL || (GetStyle() & WS_SYSMENU) == 0))
        return;
    // Ctrl+F6 and Ctrl+Tab (the window system's next and previous window) go through the client area's next
    // child, which follows the tabs while tabs are on; the window system would follow the windows' order.
    if (nCommand == SC_NEXTWINDOW || nCommand == SC_PREVWINDOW) {
        CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetMDIFrame());
        if (pFrame != NULL && pFrame->AreMDITabs()) {
            // A nonzero last argument of WM_MDINEXT asks for the previous window, zero for the
            // next.
            pFrame->GetClientArea().SendMessage(WM_MDINEXT, (WPARAM)GetSafeHwnd(), nCommand == SC_PREVWINDOW);
            return;
        }
    }
    CMDIChildWnd::OnSysCommand(nID, lParam);
}

LRESULT CUIXMDIChildWnd::OnSetText(WPARAM, LPARAM)
{
    // The text is set first: the tabs, the caption and the taskbar title below read it back from
    // the window.
    LRESULT lResult = Default();
    if (m_pMDIFrame != NULL)
        m_pMDIFrame->GetClientArea().UpdateTabs();
    m_Impl.OnSetText();
    UpdateTaskbarTabTitle();
    return lResult;
}

LRESULT CUIXMDIChildWnd::OnSetIcon(WPARAM, LPARAM)
{
    LRESULT lResult = Default();
    if (m_pMDIFrame != NULL)
        m_pMDIFrame->GetClientArea().UpdateTabs();
    return lResult;
}

LRESULT CUIXMDIChildWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    CMDIChildWnd::OnIdleUpdateCmdUI(wParam, lParam);
    // Floating frames hold bars of this document too, so their buttons are updated in the same
    // idle pass.
    m_dockManager.SendMessageToMiniFrames(WM_IDLEUPDATECMDUI, 0, 0);
    return 0;
}

LRESULT CUIXMDIChildWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam)
{
    if (m_pMDIFrame != NULL && !AreTabGroups()) {
        m_Impl.OnChangeVisualManager();
        CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
        if (m_Impl.IsOwnerDrawCaption() && !pManager->IsDwmCompositionUsed())
            pManager->OnNcActivate(this, m_pMDIFrame->MDIGetActive() == this);
    }
    CView* pView = GetActiveView();
    // GetSafeHwnd gives NULL for a NULL pointer as well, so a document without an active view is
    // passed over.
    if (pView->GetSafeHwnd() != NULL)
        pView->SendMessage(UIXM_CHANGEVISUALMANAGER, wParam, lParam);
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Queries

BOOL CUIXMDIChildWnd::GetToolbarButtonTooltipText(CUIXToolbarButton*, CString&)
{
    return FALSE;
}

CString CUIXMDIChildWnd::GetFrameText() const
{
    CString strText;
    GetWindowText(strText);
    return strText;
}

HICON CUIXMDIChildWnd::GetFrameIcon() const
{
    // The window's own small icon is preferred, then that of its class. The icon stays theirs: the
    // caller must not destroy it.
    HICON hIcon = (HICON)::SendMessage(m_hWnd, WM_GETICON, ICON_SMALL, 0);
    return hIcon != NULL ? hIcon : (HICON)::GetClassLongPtr(m_hWnd, GCLP_HICONSM);
}

LPCTSTR CUIXMDIChildWnd::GetDocumentName(CObject** /*ppObj*/)
{
    CDocument* pDoc = GetActiveDocument();
    // The pointer leads into the document's own path string, so it is good only while the document
    // lives and keeps its path. A document not yet saved gives an empty string, and NULL means
    // there is no document.
    return pDoc != NULL ? (LPCTSTR)pDoc->GetPathName() : NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Taskbar tabs

BOOL CUIXMDIChildWnd::IsTaskbarTabsSupportEnabled()
{
    // WS_SYSMENU marks the overlapped look, which gets no taskbar tab.
    if (!CanShowOnTaskBarTabs() || !g_uixGlobalData.isWin7OrLater || GetSafeHwnd() == NULL ||
        (GetStyle() & WS_SYSMENU) != 0)
        return FALSE;
    CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    // A program without a workspace object counts as agreeing. With one, its setting decides.
    return pWorkspace == NULL || pWorkspace->TaskbarInteraction;
}

void CUIXMDIChildWnd::RegisterTaskbarTab(CUIXMDIChildWnd* pWndBefore)
{
    if (!IsTaskbarTabsSupportEnabled() || IsRegisteredWithTaskbarTabs())
        return;
    // Without a taskbar to take the tab, or with one that cannot take tabs at all, no proxy window is made: each
    // switch to the tabbed look would make and destroy one per document for nothing.
    ITaskbarList3* pTaskbar = g_uixGlobalData.GetTaskbarList();
    if (pTaskbar == NULL || pTaskbar == taskbarWithoutTabs)
        return;
    // Tied to the document before the window is made, so the proxy knows its document from its
    // first message on.
    m_tabProxyWnd.SetRelatedMDIChildFrame(this);
    const CString strClass = g_uixGlobalData.RegisterWindowClass(_T("UIX_TASKBAR_TAB"));
    CString strTitle;
    GetWindowText(strTitle);
    // A popup of 10 x 10 pixels far off the screen: the taskbar needs a real window to list, but
    // the user must not see it, and it must not take the activation.
    if (!m_tabProxyWnd.CreateEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, strClass, strTitle,
                                WS_POPUP | WS_OVERLAPPEDWINDOW, CRect(-32000, -32000, -31990, -31990), NULL, 0))
        return;
    CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetTopLevelFrame());
    // A window the taskbar does not know would only stand for the document as registered: it goes again.
    const HRESULT hr = pTaskbar->RegisterTab(m_tabProxyWnd.GetSafeHwnd(), pFrame->GetSafeHwnd());
    if (FAILED(hr)) {
        // "Not implemented" is remembered for this taskbar object, so later documents give up
        // early. Other failures are not remembered and the next call tries again.
        if (hr == E_NOTIMPL)
            taskbarWithoutTabs = pTaskbar;
        m_tabProxyWnd.DestroyWindow();
        return;
    }
    // Without a given neighbour the client area names the document whose tab should follow, so the
    // taskbar keeps the order of the tabs. If there is none either, the tab goes to the end.
    if (pWndBefore == NULL && m_pMDIFrame != NULL)
        pWndBefore = m_pMDIFrame->GetClientArea().FindNextTaskbarChild(this);
    HWND hBefore = pWndBefore != NULL ? pWndBefore->m_tabProxyWnd.GetSafeHwnd() : NULL;
    if (!g_uixGlobalData.TaskbarSetTabOrder(m_tabProxyWnd.GetSafeHwnd(), hBefore))
        return;
    // Four-byte BOOL values, as the desktop window manager reads them.
    const BOOL bTrue = TRUE;
    // The proxy is off the screen and has no useful picture of its own. The two attributes make
    // the desktop window manager ask it for bitmaps instead of showing its content.
    g_uixGlobalData.CallDwmSetWindowAttribute(m_tabProxyWnd.GetSafeHwnd(), DWMWA_HAS_ICONIC_BITMAP, &bTrue,
                                              sizeof(bTrue));
    g_uixGlobalData.CallDwmSetWindowAttribute(m_tabProxyWnd.GetSafeHwnd(), DWMWA_FORCE_ICONIC_REPRESENTATION, &bTrue,
                                              sizeof(bTrue));
    SetTaskbarTabProperties(STPF_USEAPPTHUMBNAILWHENACTIVE | STPF_USEAPPPEEKWHENACTIVE, FALSE);
    UpdateTaskbarTabTitle();
}

void CUIXMDIChildWnd::UnregisterTaskbarTab(BOOL bCheckRegisteredMDIChildCount)
{
    if (!IsRegisteredWithTaskbarTabs())
        return;
    // The taskbar is told while the handle is still valid, and the proxy is destroyed after that.
    g_uixGlobalData.TaskbarUnregisterTab(m_tabProxyWnd.GetSafeHwnd());
    m_tabProxyWnd.DestroyWindow();
    if (!bCheckRegisteredMDIChildCount)
        return;
    CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetTopLevelFrame());
    // The last tab is gone, so the frame stands for itself again and its taskbar picture must show
    // all of it.
    if (pFrame != NULL && pFrame->GetRegisteredWithTaskbarChildCount() == 0)
        g_uixGlobalData.TaskbarSetThumbnailClip(pFrame->GetSafeHwnd(), NULL);
}

BOOL CUIXMDIChildWnd::InvalidateIconicBitmaps()
{
    if (!IsTaskbarTabsSupportEnabled() || !IsRegisteredWithTaskbarTabs())
        return FALSE;
    // For the active document the frame's clip is renewed along with the bitmaps, because a new
    // size moves the rectangle to cut out. An empty rectangle means no clip.
    SetTaskbarThumbnailClipRect(m_bTabClipToWindow ? GetTaskbarThumbnailClipRect() : CRect(0, 0, 0, 0));
    return g_uixGlobalData.CallDwmInvalidateIconicBitmaps(m_tabProxyWnd.GetSafeHwnd());
}

void CUIXMDIChildWnd::SetTaskbarTabOrder(CUIXMDIChildWnd* pWndBefore)
{
    if (!IsTaskbarTabsSupportEnabled() || !IsRegisteredWithTaskbarTabs())
        return;
    // A NULL handle puts the tab at the end. That happens without a neighbour and also when the
    // neighbour has no proxy window.
    HWND hBefore = pWndBefore != NULL ? pWndBefore->m_tabProxyWnd.GetSafeHwnd() : NULL;
    g_uixGlobalData.TaskbarSetTabOrder(m_tabProxyWnd.GetSafeHwnd(), hBefore);
}

void CUIXMDIChildWnd::SetTaskbarTabProperties(DWORD dwFlags, BOOL bInvalidate)
{
    if (!IsTaskbarTabsSupportEnabled() || !IsRegisteredWithTaskbarTabs())
        return;
    g_uixGlobalData.TaskbarSetTabProperties(m_tabProxyWnd.GetSafeHwnd(), dwFlags);
    if (bInvalidate)
        InvalidateIconicBitmaps();
}

void CUIXMDIChildWnd::SetTaskbarTabActive()
{
    if (!IsTaskbarTabsSupportEnabled())
        return;
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetTopLevelFrame());
    g_uixGlobalData.TaskbarSetTabActive(m_tabProxyWnd.GetSafeHwnd(), pFrame->GetSafeHwnd());
}

void CUIXMDIChildWnd::SetTaskbarTabIcon(HICON hIcon)
{
    if (IsRegisteredWithTaskbarTabs())
        m_tabProxyWnd.SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)hIcon);
}

CRect CUIXMDIChildWnd::GetTaskbarThumbnailClipRect() const
{
    // In screen coordinates, as SetTaskbarThumbnailClipRect expects them.
    CRect rect;
    GetWindowRect(rect);
    return rect;
}

BOOL CUIXMDIChildWnd::SetTaskbarThumbnailClipRect(CRect rect)
{
    if (!g_uixGlobalData.isWin7OrLater)
        return FALSE;
    CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetTopLevelFrame());
    // The frame has one clip for all its documents, so only the active one may set it. The others
    // get FALSE and change nothing.
    if (pFrame == NULL || pFrame->MDIGetActive() != this)
        return FALSE;
    if (rect.IsRectEmpty())
        return g_uixGlobalData.TaskbarSetThumbnailClip(pFrame->GetSafeHwnd(), NULL);
    // The taskbar counts from the frame's client corner. With that corner at 100, 80 on the
    // screen, a document at 150, 180, 550, 480 becomes 50, 100, 450, 400.
    pFrame->ScreenToClient(rect);
    return g_uixGlobalData.TaskbarSetThumbnailClip(pFrame->GetSafeHwnd(), rect);
}

CWnd* CUIXMDIChildWnd::GetTaskbarPreviewWnd()
{
    // The view is searched at any depth, because a splitter may lie between it and this window.
    // Without one, the first child window is taken, and the result is NULL if there are no
    // children.
    CWnd* pWnd = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
    if (pWnd == NULL)
        pWnd = GetWindow(GW_CHILD);
    if (pWnd != NULL) {
        CWnd* pParent = pWnd->GetParent();
        // One pane would show only part of a split document, so its splitter is taken instead.
        if (pParent != this && pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CSplitterWnd)))
            return pParent;
    }
    return pWnd;
}

void CUIXMDIChildWnd::UpdateTaskbarTabTitle()
{
    if (!IsRegisteredWithTaskbarTabs())
        return;
    CString strChild;
    GetWindowText(strChild);
    CString strTitle = strChild;
    CFrameWnd* pFrame = GetTopLevelFrame();
    if (pFrame != NULL && (pFrame->GetStyle() & FWS_ADDTOTITLE) != 0) {
        CString strFrame = pFrame->GetTitle();
        // For a document "Report" in a frame titled "Editor", the result is "Report - Editor" with
        // FWS_PREFIXTITLE and "Editor - Report" without it. A frame without FWS_ADDTOTITLE leaves
        // just "Report".
        strTitle = (pFrame->GetStyle() & FWS_PREFIXTITLE) != 0 ? strChild + _T(" - ") + strFrame
                                                                : strFrame + _T(" - ") + strChild;
    }
    m_tabProxyWnd.SetWindowText(strTitle);
}

void CUIXMDIChildWnd::ActivateTopLevelFrame()
{
    CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetTopLevelFrame());
    if (pFrame == NULL)
        return;
    // Read before the window is shown, since that ends the minimized state. It picks the show
    // command, as SW_RESTORE would shrink a maximized frame, and the posted message needs it too.
    const BOOL bIconic = pFrame->IsIconic();
    ActivateFrame(-1);
    pFrame->SetForegroundWindow();
    pFrame->ShowWindow(bIconic ? SW_RESTORE : SW_SHOW);
    pFrame->PostMessage(UIXM_ON_AFTER_TASKBAR_ACTIVATE, (WPARAM)bIconic);
    SetFocus();
}

void CUIXMDIChildWnd::OnTaskbarTabActivate(UINT nState, CWnd*, BOOL)
{
    // Deactivation, and activation by a mouse click, do nothing here. OnTaskbarTabMouseActivate
    // deals with the mouse.
    if (nState != WA_ACTIVE)
        return;
    CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetTopLevelFrame());
    // A blocking ribbon means the backstage is open over the documents. It is closed first, or the
    // chosen document would come up behind it.
    if (pFrame != NULL && pFrame->GetFrameImpl().ribbonBar != NULL && pFrame->GetFrameImpl().ribbonBar->IsBlocking())
        pFrame->CloseBackstageWindow();
    ActivateTopLevelFrame();
}

int CUIXMDIChildWnd::OnTaskbarTabMouseActivate(CWnd*, UINT, UINT message)
{
    if (message == WM_LBUTTONUP)
        ActivateTopLevelFrame();
    return MA_ACTIVATE;
}

void CUIXMDIChildWnd::OnTaskbarTabClose()
{
    CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, GetTopLevelFrame());
    // A disabled frame usually has a modal dialog open, and closing a document under it would
    // disturb that dialog. The request is ignored.
    if (pFrame == NULL || !pFrame->IsWindowEnabled())
        return;
    CDocument* pDoc = GetActiveDocument();
    // A modified document will probably ask whether to save, so it is brought to the front first
    // and the user sees which one is meant.
    if (pDoc != NULL && pDoc->IsModified())
        ActivateTopLevelFrame();
    // Posted, because the close destroys the proxy window that is making this call. It must return
    // from its own handler first.
    PostMessage(WM_CLOSE);
}

HBITMAP CUIXMDIChildWnd::OnGetIconicThumbnail(int, int)
{
    return NULL;
}

HBITMAP CUIXMDIChildWnd::OnGetIconicLivePreviewBitmap(BOOL, CPoint&)
{
    return NULL;
}
