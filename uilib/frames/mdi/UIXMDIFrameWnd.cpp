// The library's multiple-document frame: creation, docking forwards, layout, hooks, tabbed documents and the
// non-client messages. Pre-translation, commands, menus and the tab context menu are in UIXMDIFrameWndInput.cpp.
#include "UIXMDIFrameWnd.h"

#include "UIXBaseControlBar.h"
#include "UIXDockingControlBar.h"
#include "UIXGlobalData.h"
#include "UIXMDIChildWnd.h"
#include "UIXMenuBar.h"
#include "UIXPopupMenu.h"
#include "UIXPopupWindow.h"
#include "UIXRegisteredMessages.h"
#include "UIXRibbonBar.h"
#include "UIXShadowManager.h"
#include "UIXToolBar.h"
#include "UIXVisualManager.h"
#include "UIXWorkspace.h"

#include <afxole.h>
#include <afxpriv.h>

#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(CUIXMDIFrameWnd, CMDIFrameWnd)

BOOL CUIXMDIFrameWnd::redrawFreeze = TRUE;

// The bar entries use ON_COMMAND_EX, whose handlers return a BOOL: FALSE from OnBarCheck lets the
// command go on to other handlers. The three standard bar ids share one command handler and one
// update handler, and the four arranging commands share OnUpdateWindowArrange.
BEGIN_MESSAGE_MAP(CUIXMDIFrameWnd, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_ACTIVATE()
    ON_WM_ACTIVATEAPP()
    ON_WM_MENUCHAR()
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
    ON_MESSAGE(WM_SETTEXT, &CUIXMDIFrameWnd::OnSetText)
    ON_WM_CONTEXTMENU()
    ON_WM_EXITSIZEMOVE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CUIXMDIFrameWnd::OnIdleUpdateCmdUI)
    ON_REGISTERED_MESSAGE(UIXTOOLBAR_CREATE, &CUIXMDIFrameWnd::OnToolbarCreateNew)
    ON_REGISTERED_MESSAGE(UIXTOOLBAR_DELETE, &CUIXMDIFrameWnd::OnToolbarDelete)
    ON_REGISTERED_MESSAGE(UIXTOOLBAR_POPUPMENU, &CUIXMDIFrameWnd::OnToolbarContextMenu)
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CUIXMDIFrameWnd::OnChangeVisualManager)
    ON_REGISTERED_MESSAGE(UIXM_POSTSETPREVIEWFRAME, &CUIXMDIFrameWnd::OnPostPreviewFrame)
    ON_REGISTERED_MESSAGE(UIXM_ON_AFTER_TASKBAR_ACTIVATE, &CUIXMDIFrameWnd::OnAfterTaskbarActivate)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_INITMENUPOPUP()
    ON_WM_SETTINGCHANGE()
    ON_WM_DWMCOMPOSITIONCHANGED()
    ON_WM_POWERBROADCAST()
    ON_COMMAND(ID_CONTEXT_HELP, &CUIXMDIFrameWnd::OnContextHelp)
    ON_COMMAND(ID_WINDOW_NEW, &CUIXMDIFrameWnd::OnWindowNew)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, &CUIXMDIFrameWnd::OnUpdateWindowArrange)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, &CUIXMDIFrameWnd::OnUpdateWindowArrange)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_HORZ, &CUIXMDIFrameWnd::OnUpdateWindowArrange)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_VERT, &CUIXMDIFrameWnd::OnUpdateWindowArrange)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, &CUIXMDIFrameWnd::OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &CUIXMDIFrameWnd::OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_REBAR, &CUIXMDIFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CUIXMDIFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CUIXMDIFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_REBAR, &CUIXMDIFrameWnd::OnUpdateControlBarMenu)
END_MESSAGE_MAP()

CUIXMDIFrameWnd::CUIXMDIFrameWnd()
    : m_hmenuWindow(NULL), m_Impl(this), m_bContextHelp(FALSE), m_bDoSubclass(TRUE), m_uiWindowsDlgMenuId(0),
      m_bShowWindowsDlgAlways(FALSE), m_bCanConvertControlBarToMDIChild(FALSE), m_bWasMaximized(FALSE),
      m_bIsMinimized(FALSE), m_bClosing(FALSE), m_nFrameID(0), m_pPrintPreviewFrame(NULL)
{
    // The taskbar asks the documents' proxies for thumbnails across the privilege filter.
    if (g_uixGlobalData.isWin7OrLater) {
        g_uixGlobalData.CallChangeWindowMessageFilter(WM_DWMSENDICONICTHUMBNAIL, MSGFLT_ADD);
        g_uixGlobalData.CallChangeWindowMessageFilter(WM_DWMSENDICONICLIVEPREVIEWBITMAP, MSGFLT_ADD);
    }
}

CUIXMDIFrameWnd::~CUIXMDIFrameWnd() = default;

//////////////////////////////////////////////////////////////////////////////
// Creation and destruction

BOOL CUIXMDIFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Set here, before the window exists, so the implementation already has its dock manager when
    // the creation messages arrive. MFC's LoadFrame calls PreCreateWindow twice, once to find the
    // window class and once to create the window, so this body has to bear being run again.
    m_Impl.dockManager = &m_dockManager;
    // The position has to be written into cs before the window is created from it.
    m_Impl.RestorePosition(cs);
    return CMDIFrameWnd::PreCreateWindow(cs);
}

BOOL CUIXMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // The base call creates the window, so OnCreate and OnCreateClient run inside it. What they or
    // the bars may read from the implementation is therefore set first.
    m_Impl.defaultResId = nIDResource;
    m_Impl.LoadLargeIconsState();
    if (!CMDIFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    // Runs only once the base has succeeded, when the window, its client and its menu exist. The
    // base stores m_hMenuDefault during its own LoadFrame, so the copy for the menu bar below
    // cannot be taken earlier.
    m_Impl.OnLoadFrame();
    if (m_Impl.menuBar != NULL)
        m_Impl.defaultMenu = m_hMenuDefault;
    return TRUE;
}

BOOL CUIXMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (!CMDIFrameWnd::OnCreateClient(lpcs, pContext))
        return FALSE;
    // The base call has just created the MDI client and stored its handle, so there is a window to
    // subclass. With m_bDoSubclass FALSE the client area object never gets a handle here, which is
    // why AdjustClientArea and OnWindowPosChanged test for one.
    if (m_bDoSubclass)
        m_wndClientArea.SubclassWindow(m_hWndMDIClient);
    return TRUE;
}

int CUIXMDIFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base handler calls OnCreateClient, so the MDI client is in place before the dock manager
    // is created below. Returning -1 makes the system abandon the window.
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_dockManager.Create(this);
    m_Impl.hadBorder = (GetStyle() & WS_BORDER) != 0;
    m_Impl.hadCaption = (GetStyle() & WS_CAPTION) != 0;
    // Paired with RemoveFrame in OnDestroy.
    CUIXFrameImpl::AddFrame(this);
    // Called directly with empty arguments, so a new frame takes the current look along the same
    // path as a later change of look. It needs the dock manager created above, since it sends to
    // the bars and mini frames through it.
    OnChangeVisualManager(0, 0);
    return 0;
}

// The system sends WM_DESTROY to a parent before it destroys the children, so the documents and
// bars still exist here and can be taken down in a chosen order. The base handler comes last, when
// they have gone.
void CUIXMDIFrameWnd::OnDestroy()
{
    if (m_hAccelTable != NULL) {
        ::DestroyAcceleratorTable(m_hAccelTable);
        // MFC's frame looks up its accelerators through this member, so it must not keep the
        // handle of a destroyed table while the rest of the teardown runs.
        m_hAccelTable = NULL;
    }
    // Cleared before the first child goes, so that the windows leaving below do not start layouts
    // of a frame that is half gone.
    m_dockManager.m_bEnableLayout = FALSE;

    // The document windows go before the client that holds them, as when a program closes its documents first: the
    // client frees its list of children as it goes, which a child destroyed after it would still read on its way.
    DestroyDocumentWindows();
    CUIXFrameImpl::DestroyChildWindows(this, m_hWndMDIClient);
    CUIXFrameImpl::RemoveFrame(this);
    CMDIFrameWnd::OnDestroy();
}

// There are three paths. A document's preview frame takes the close for itself; a frame that is in
// print preview goes straight to the base handler without asking the documents; otherwise all
// documents are asked, and the frame closes only when CloseDocumentWindows returns TRUE.
void CUIXMDIFrameWnd::OnClose()
{
    if (m_pPrintPreviewFrame != NULL) {
        // A document in print preview: closing the frame only ends the preview.
        m_pPrintPreviewFrame->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
        // Forgotten once told to close, so the next WM_CLOSE is taken as one for the frame itself.
        m_pPrintPreviewFrame = NULL;
        return;
    }
    if (!m_Impl.IsPrintPreview()) {
        // Each document window is asked first, as closing it alone asks it: one that stays open (its user kept
        // unsaved work) keeps the frame open.
        if (!CloseDocumentWindows())
            return;
        // Set only after every document has agreed. From here OnSize passes sizes to the base
        // alone and leaves out the library's layout.
        m_bClosing = TRUE;
        if (COleClientItem* pItem = GetActiveInPlaceItem())
            pItem->Deactivate();
        m_Impl.OnCloseFrame();
    }
    CMDIFrameWnd::OnClose();
    if (::IsWindow(m_hWnd))
        m_bClosing = FALSE;
}

namespace {

// The client's children the filter takes, listed before any of them is closed or destroyed: each that goes changes
// the list the system walks.
template <class Filter>
std::vector<HWND> ClientChildren(HWND hClient, Filter takes)
{
    std::vector<HWND> children;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT goes down the Z order, so the list starts
    // with the top window. Handles are kept rather than object pointers because a handle can still
    // be tested after its window has gone.
    for (HWND hChild = ::GetWindow(hClient, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (takes(hChild))
            children.push_back(hChild);
    }
    return children;
}

} // namespace

// Works in three passes: hold every document, ask them one by one until one refuses, then release
// them all with the result. With documents A (active), B and C, where A agrees and B refuses, the
// loop stops before C is asked, ReleaseClose(FALSE) reaches all three, A stays open and the answer
// is FALSE. Without any such document the loops do nothing and the frame may close.
BOOL CUIXMDIFrameWnd::CloseDocumentWindows()
{
    // Windows on a document of the class library's kind are left to the documents' own questions, and a pane
    // shown as a document holds nothing to ask about: it goes with the frame as before.
    const std::vector<HWND> children = ClientChildren(m_hWndMDIClient, [](HWND hChild) {
        // FromHandlePermanent gives NULL for a window without a permanent MFC object, and
        // DYNAMIC_DOWNCAST passes NULL through, so children of other kinds drop out of the list
        // instead of failing.
        CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(hChild));
        return pChild != NULL && pChild->GetHostedPane() == NULL && pChild->GetActiveDocument() == NULL;
    });
    const auto childOf = [](HWND hChild) {
        // The object is looked up from the handle at each use: asking a document can show a dialog
        // and run messages, during which this or another document window may be destroyed and its
        // object deleted.
        return ::IsWindow(hChild) ? DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(hChild)) : NULL;
    };
    // Every document is asked before any goes: one its user keeps open keeps the others open too, with their work.
    // A document agreeing to close is held open until all have answered.
    for (HWND hChild : children) {
        // Also clears any earlier agreement, so IsCloseAgreed below can only speak of this round.
        if (CUIXMDIChildWnd* pChild = childOf(hChild))
            pChild->HoldClose();
    }
    BOOL bAllAgreed = TRUE;
    std::vector<HWND> toAsk = children;
    while (bAllAgreed && !toAsk.empty()) {
        // The active document first, then each of the others in window order.
        auto it = std::find(toAsk.begin(), toAsk.end(), (HWND)::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
        // The active window may be one already asked, one the filter left out, or none at all;
        // then the first remaining in the list is next. It is queried anew on each pass because
        // bringing a document to the screen changes which one is active.
        if (it == toAsk.end())
            it = toAsk.begin();
        const HWND hChild = *it;
        // Taken off before it is asked, so each pass shortens the list and the loop ends even if
        // the window stays open. The handle was copied first, since erase invalidates the
        // iterator.
        toAsk.erase(it);
        // An earlier document's closing may have taken this one with it. There is nothing left to
        // ask, and the agreement so far stands.
        if (!::IsWindow(hChild))
            continue;
        // The document that may ask about its unsaved work is the one on the screen while it asks.
        if (CUIXMDIChildWnd* pChild = childOf(hChild))
            pChild->CloseOnScreen();
        if (!::IsWindow(m_hWnd))
            return FALSE;
        // Looked up again because the window may have gone while it was asked. A window that no
        // longer exists counts as agreed; one still open counts only if its close was marked as
        // agreed.
        CUIXMDIChildWnd* pChild = childOf(hChild);
        bAllAgreed = pChild == NULL || pChild->IsCloseAgreed();
    }
    // Needed after a refusal too: a document left on hold would only mark its next close as agreed
    // and stay open. Windows that went in the meantime are skipped by childOf.
    for (HWND hChild : children) {
        if (CUIXMDIChildWnd* pChild = childOf(hChild))
            pChild->ReleaseClose(bAllAgreed);
    }
    return bAllAgreed && ::IsWindow(m_hWnd);
}

void CUIXMDIFrameWnd::DestroyDocumentWindows()
{
    if (m_hWndMDIClient == NULL || !::IsWindow(m_hWndMDIClient))
        return;
    // Chosen by window style, not by class, so plain MDI children and those with a document or a
    // hosted pane are all taken, unlike in CloseDocumentWindows.
    const std::vector<HWND> children = ClientChildren(m_hWndMDIClient, [](HWND hChild) {
        return (::GetWindowLong(hChild, GWL_EXSTYLE) & WS_EX_MDICHILD) != 0;
    });
    // The frame goes: the client activates no next document, and a pane shown as a document goes with its window
    // instead of going back hidden to the frame.
    const BOOL bWasClosing = m_bClosing;
    // The old value is put back afterwards instead of FALSE, because OnClose may already have set
    // the flag when the destruction began there.
    m_bClosing = TRUE;
    for (HWND hChild : children) {
        // Destroying one document can take others along, and the system may give a freed handle to
        // a new window, so both existence and parent are checked. WM_MDIDESTROY destroys the child
        // without a WM_CLOSE, so no document is asked anything at this stage.
        if (::IsWindow(hChild) && ::GetParent(hChild) == m_hWndMDIClient)
            ::SendMessage(m_hWndMDIClient, WM_MDIDESTROY, (WPARAM)hChild, 0);
    }
    m_bClosing = bWasClosing;
}

//////////////////////////////////////////////////////////////////////////////
// Docking

BOOL CUIXMDIFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    return m_dockManager.EnableDocking(dwDockStyle);
}

BOOL CUIXMDIFrameWnd::AddControlBar(CUIXBaseControlBar* pControlBar, BOOL bTail)
{
    // Adding goes through the frame implementation, while inserting, removing and docking below go
    // straight to the dock manager.
    return m_Impl.AddControlBar(pControlBar, bTail);
}

BOOL CUIXMDIFrameWnd::InsertControlBar(CUIXBaseControlBar* pControlBar, CUIXBaseControlBar* pTarget, BOOL bAfter)
{
    return m_dockManager.InsertControlBar(pControlBar, pTarget, bAfter);
}

void CUIXMDIFrameWnd::RemoveControlBarFromDockManager(CUIXBaseControlBar* pControlBar, BOOL bDestroy,
                                                      BOOL bAdjustLayout, BOOL bAutoHide,
                                                      CUIXBaseControlBar* pBarReplacement)
{
    m_dockManager.RemoveControlBar(pControlBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
}

void CUIXMDIFrameWnd::DockControlBar(CUIXBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    m_dockManager.DockControlBar(pBar, nDockBarID, lpRect);
}

CUIXBaseControlBar* CUIXMDIFrameWnd::ControlBarFromPoint(CPoint point, int nSensitivity, bool bExactBar,
                                                         CRuntimeClass* pRTCBarType) const
{
    return m_dockManager.ControlBarFromPoint(point, nSensitivity, bExactBar, pRTCBarType, FALSE, NULL);
}

BOOL CUIXMDIFrameWnd::IsPointNearDockBar(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const
{
    return m_dockManager.IsPointNearDockSite(point, dwBarAlignment, bOuterEdge);
}

// Searches the dock manager first, then the panes hosted by document windows, then the hidden
// ones. The first match wins, so a bar the dock manager knows takes precedence over a document
// pane with the same id. NULL means that no place has the id.
CUIXBaseControlBar* CUIXMDIFrameWnd::GetControlBar(UINT nID)
{
    if (CUIXBaseControlBar* pBar = m_dockManager.FindBarByID(nID, TRUE))
        return pBar;
    // A pane shown as a document has left its dock side, and so has one its closed document gave back hidden: they
    // are found by their id all the same.
    for (HWND hChild = ::GetWindow(m_hWndMDIClient, GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(hChild));
        CUIXDockingControlBar* pPane = pChild != NULL ? pChild->GetHostedPane() : NULL;
        // The id is read from the window itself, so a pane that has no window yet, or no longer
        // has one, cannot match and is passed over.
        if (pPane != NULL && pPane->GetSafeHwnd() != NULL && (UINT)pPane->GetDlgCtrlID() == nID)
            return pPane;
    }
    for (POSITION pos = m_lstHiddenTabbedPanes.GetHeadPosition(); pos != NULL;) {
        CUIXDockingControlBar* pPane = (CUIXDockingControlBar*)m_lstHiddenTabbedPanes.GetNext(pos);
        if (pPane->GetSafeHwnd() != NULL && (UINT)pPane->GetDlgCtrlID() == nID)
            return pPane;
    }
    return NULL;
}

BOOL CUIXMDIFrameWnd::OnMoveMiniFrame(CWnd* pFrame)
{
    return m_dockManager.OnMoveMiniFrame(pFrame);
}

BOOL CUIXMDIFrameWnd::ShowControlBars(BOOL bShow)
{
    CUIXRibbonBar* pRibbon = m_Impl.ribbonBar;
    // A frame without a ribbon is allowed: MFC's GetSafeHwnd accepts a NULL pointer, which leaves
    // this flag FALSE, and the test after the layout then stops before it touches the pointer.
    BOOL bRibbonWasHidden = pRibbon->GetSafeHwnd() != NULL && !pRibbon->IsWindowVisible();
    BOOL bResult = m_dockManager.ShowControlBars(bShow);
    AdjustDockingLayout();
    // Only a ribbon that has just gone from hidden to visible is repainted at once with its frame
    // and children; one that was visible all along is left alone.
    if (bRibbonWasHidden && pRibbon->IsWindowVisible())
        pRibbon->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
    // AdjustDockingLayout returns before it fits the client area while the layout is held. This
    // call gives the client the room of the hidden bars in that case too.
    if (!bShow)
        AdjustClientArea();
    return bResult;
}

//////////////////////////////////////////////////////////////////////////////
// Tabbed documents

BOOL CUIXMDIFrameWnd::AreMDITabs(int* pnMDITabsType) const
{
    // Tab groups take precedence over plain tabs: 2 for groups, 1 for tabs only, 0 for neither.
    // The return value tells only whether the type is nonzero, and callers that need no more may
    // pass NULL.
    int nType = m_wndClientArea.AreTabGroups() ? 2 : m_wndClientArea.AreTabsShown() ? 1 : 0;
    if (pnMDITabsType != NULL)
        *pnMDITabsType = nType;
    return nType != 0;
}

CUIXTabWnd* CUIXMDIFrameWnd::CreateTabGroupWindow()
{
    // Only the object is made, without a window. The frame keeps no pointer to it, so it belongs
    // to the caller.
    return new CUIXTabWnd;
}

CUIXMDIChildWnd* CUIXMDIFrameWnd::ControlBarToTabbedDocument(CUIXDockingControlBar* pBar)
{
    HICON hIcon = (HICON)pBar->SendMessage(WM_GETICON, ICON_SMALL, 0);
    // AfxRegisterWndClass derives the class name from its arguments, so panes with the same icon
    // share one window class. A pane that answers no icon passes NULL, which is allowed.
    CString strClass = AfxRegisterWndClass(CS_DBLCLKS, NULL, (HBRUSH)(COLOR_BTNFACE + 1), hIcon);
    CString strTitle;
    pBar->GetWindowText(strTitle);
    CUIXMDIChildWnd* pChild = new CUIXMDIChildWnd;
    // There is no delete on failure: an MFC frame window deletes itself in PostNcDestroy, which a
    // failed creation reaches as well. Only the pane's icon and title have been read by then, so
    // it stays where it was.
    if (!pChild->Create(strClass, strTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                        CFrameWnd::rectDefault, this, NULL))
        return NULL;
    // SetTitle stores the frame's title string and SetWindowText changes the caption; neither does
    // the work of the other.
    pChild->SetTitle(strTitle);
    pChild->SetWindowText(strTitle);
    // The pane is moved last, when the window that will hold it exists.
    pChild->AddTabbedControlBar(pBar);
    return pChild;
}

// Answers FALSE and leaves the window open when it hosts no pane. Otherwise the pane is moved back
// to the frame first and the emptied document window is closed after.
BOOL CUIXMDIFrameWnd::TabbedDocumentToControlBar(CUIXMDIChildWnd* pMDIChildWnd)
{
    CUIXDockingControlBar* pBar = pMDIChildWnd->GetHostedPane();
    if (pBar == NULL)
        return FALSE;
    pBar->ShowWindow(SW_HIDE);
    // The pane must leave the document window before the WM_CLOSE below, since the system destroys
    // a window's children with it. It was hidden first, so it does not show at a stray place while
    // its parent changes.
    pBar->SetParent(this);
    pBar->SetMDITabbed(FALSE);
    // Cleared before the close, so that the closing window no longer finds a pane it would have to
    // deal with.
    pMDIChildWnd->SetHostedPane(NULL);
    pBar->DockToRecentContainer();
    pMDIChildWnd->SendMessage(WM_CLOSE);
    return TRUE;
}

void CUIXMDIFrameWnd::AddHiddenTabbedDocumentPane(CUIXDockingControlBar* pBar)
{
    // Each pane is listed once, so the single RemoveAt in RemoveHiddenTabbedDocumentPane is
    // enough. The list holds plain pointers that GetControlBar follows, so a pane has to be
    // removed before its object is deleted.
    if (m_lstHiddenTabbedPanes.Find(pBar) == NULL)
        m_lstHiddenTabbedPanes.AddTail(pBar);
}

void CUIXMDIFrameWnd::RemoveHiddenTabbedDocumentPane(CUIXDockingControlBar* pBar)
{
    POSITION pos = m_lstHiddenTabbedPanes.Find(pBar);
    if (pos != NULL)
        m_lstHiddenTabbedPanes.RemoveAt(pos);
}

BOOL CUIXMDIFrameWnd::IsHiddenTabbedDocumentPane(CUIXDockingControlBar* pBar) const
{
    return m_lstHiddenTabbedPanes.Find(pBar) != NULL;
}

int CUIXMDIFrameWnd::GetRegisteredWithTaskbarChildCount()
{
    // Counted afresh from the client's children on each call, so there is no total to keep in step
    // when a document registers, unregisters or is destroyed.
    int nCount = 0;
    for (HWND hChild = ::GetWindow(m_hWndMDIClient, GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(hChild));
        if (pChild != NULL && pChild->IsRegisteredWithTaskbarTabs())
            nCount++;
    }
    return nCount;
}

BOOL CUIXMDIFrameWnd::CloseBackstageWindow()
{
    CWnd* pBackstage = (CWnd*)m_Impl.backstageView;
    if (pBackstage == NULL || pBackstage->GetSafeHwnd() == NULL)
        return FALSE;
    // Posted, so the caller finishes before the view closes. TRUE therefore means that a close was
    // requested, not that the view has gone.
    pBackstage->PostMessage(WM_CLOSE);
    return TRUE;
}

void CUIXMDIFrameWnd::SetWindowsDialog(UINT nCommand, LPCTSTR lpszText, BOOL bAlwaysShow)
{
    m_uiWindowsDlgMenuId = nCommand;
    m_strWindowsDlgMenuText = lpszText != NULL ? lpszText : _T("");
    m_bShowWindowsDlgAlways = bAlwaysShow;
}

BOOL CUIXMDIFrameWnd::LoadMDIState(LPCTSTR lpszProfileName)
{
    return m_wndClientArea.LoadState(lpszProfileName, 0);
}

BOOL CUIXMDIFrameWnd::SaveMDIState(LPCTSTR lpszProfileName)
{
    return m_wndClientArea.SaveState(lpszProfileName, 0);
}

CUIXMDIChildWnd* CUIXMDIFrameWnd::CreateDocumentWindow(LPCTSTR, CObject*)
{
    return NULL;
}

CUIXMDIChildWnd* CUIXMDIFrameWnd::CreateNewWindow(LPCTSTR lpcszDocName, CObject*)
{
    // With tabs shown the name is not used: another window is opened on the active document, and
    // the window active afterwards is returned. That is NULL when there is no active document.
    if (AreMDITabs()) {
        OnWindowNew();
        return DYNAMIC_DOWNCAST(CUIXMDIChildWnd, MDIGetActive());
    }
    CDocument* pDoc = AfxGetApp()->OpenDocumentFile(lpcszDocName);
    if (pDoc == NULL)
        return NULL;
    // The window is found through the document's first view. A document without views, or one
    // whose frame is not a CUIXMDIChildWnd, gives NULL even though it has been opened.
    POSITION pos = pDoc->GetFirstViewPosition();
    CView* pView = pos != NULL ? pDoc->GetNextView(pos) : NULL;
    return pView != NULL ? DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pView->GetParentFrame()) : NULL;
}

void CUIXMDIFrameWnd::CancelCapturedWindow(CWnd* pWnd)
{
    pWnd->SendMessage(WM_CANCELMODE);
}

// Tabbed documents have no overlapping arrangement: Cascade, Tile and Arrange Icons are off while tabs are shown.
void CUIXMDIFrameWnd::OnUpdateWindowArrange(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!AreMDITabs() && MDIGetActive() != NULL);
}

void CUIXMDIFrameWnd::OnWindowNew()
{
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pActive = MDIGetActive(&bMaximized);
    if (pActive == NULL)
        return;
    // The maximized window is restored while the new one is made, and the new one is maximized
    // afterwards, so the user still ends up with a maximized document.
    if (bMaximized)
        pActive->ShowWindow(SW_RESTORE);
    CMDIFrameWnd::OnWindowNew();
    pActive->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
    if (bMaximized) {
        // Asked again because pActive still points to the old window. If the base made no new
        // window, the old one is still active and is maximized again.
        if (CMDIChildWnd* pNew = MDIGetActive())
            pNew->ShowWindow(SW_MAXIMIZE);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXMDIFrameWnd::RecalcLayout(BOOL bNotify)
{
    // Placing the bars and the client can cause sizes that ask for another layout; such nested
    // calls return at once. The client area is fitted through the callback, at the point the
    // implementation chooses.
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    m_Impl.RecalcFrameLayout(bNotify, m_bIsMinimized, GetActiveInPlaceItem(), [this] { AdjustClientArea(); });
    m_bInRecalcLayout = FALSE;
}

CWnd* CUIXMDIFrameWnd::GetMessageBar()
{
    // The search skips the MDI client: walking every document and its views would cost each message a trip per
    // window, and every document window posts one as it is made.
    if (CWnd* pBar = CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_STATUS_BAR)))
        return pBar;
    for (HWND hChild = ::GetTopWindow(m_hWnd); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (hChild == m_hWndMDIClient)
            continue;
        // GetDlgItem above sees only direct children, so this finds a status bar nested inside
        // another child. TRUE limits the search to windows with permanent MFC objects, so no
        // temporary wrapper is returned.
        if (CWnd* pBar = CWnd::GetDescendantWindow(hChild, AFX_IDW_STATUS_BAR, TRUE))
            return pBar;
    }
    return NULL;
}

void CUIXMDIFrameWnd::AdjustDockingLayout(HDWP hdwp)
{
    if (m_dockManager.m_bLayoutHeld)
        return;
    // The bars are placed first because AdjustClientArea asks the dock manager for the area they
    // leave.
    m_dockManager.AdjustDockingLayout(hdwp);
    AdjustClientArea();
    // The hook is what MFC uses to tell an in-place active OLE item that the layout changed, and
    // CFrameWnd::RecalcLayout calls it. The qualified call goes past this class's override, which
    // would run the whole frame layout again.
    if (m_hWnd != NULL && m_pNotifyHook != NULL)
        CFrameWnd::RecalcLayout(TRUE);
}

void CUIXMDIFrameWnd::AdjustClientArea()
{
    if (m_wndClientArea.GetSafeHwnd() == NULL)
        return;
    CRect rect = m_dockManager.GetClientAreaBounds();
    // m_rectBorder is the space granted to an in-place OLE server. If the bars leave (0, 50)-(800,
    // 600) and the server holds 30 at the top, the client gets (0, 80)-(800, 600).
    rect.DeflateRect(m_rectBorder.left, m_rectBorder.top, m_rectBorder.right, m_rectBorder.bottom);
    // The rectangle is not read after this call, so the placing is up to the client area's own
    // CalcWindowRect.
    m_wndClientArea.CalcWindowRect(rect, CWnd::adjustBorder);
}

BOOL CUIXMDIFrameWnd::NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder)
{
    // A query answers with the area the library's bars leave, after a fresh layout, overwriting
    // what the base filled in. A request is granted whatever its size. Setting goes to the base,
    // which stores the border in m_rectBorder for AdjustClientArea to subtract.
    switch (nBorderCmd) {
    case borderGet:
        CMDIFrameWnd::NegotiateBorderSpace(nBorderCmd, lpRectBorder);
        m_dockManager.AdjustDockingLayout();
        *lpRectBorder = m_dockManager.GetClientAreaBounds();
        return TRUE;
    case borderRequest:
        return TRUE;
    case borderSet:
        return CMDIFrameWnd::NegotiateBorderSpace(nBorderCmd, lpRectBorder);
    }
    return TRUE;
}

COleClientItem* CUIXMDIFrameWnd::GetActiveInPlaceItem()
{
    return m_Impl.GetActiveInPlaceItem();
}

void CUIXMDIFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    if (AreMDITabs()) {
        m_wndClientArea.SetTabsShown(!bPreview);
        CUIXTabWnd& tabs = m_wndClientArea.GetMDITabs();
        if (tabs.GetSafeHwnd() != NULL)
            tabs.ShowWindow(bPreview ? SW_HIDE : SW_SHOWNOACTIVATE);
    }
    m_dockManager.SetPrintPreviewMode(bPreview, pState);
    // The base handler writes its own mask of visible bars into dwStates. The value is kept across
    // the call so that the one present after the dock manager's switch survives.
    DWORD dwSavedStates = pState->dwStates;
    CFrameWnd::OnSetPreviewMode(bPreview, pState);
    pState->dwStates = dwSavedStates;
    AdjustDockingLayout();
    RecalcLayout();
    // Posted, so it is handled only after the switch of mode has run to its end.
    if (m_Impl.ribbonBar != NULL && m_Impl.ribbonBar->IsReplaceFrameCaption())
        PostMessage(UIXM_POSTSETPREVIEWFRAME, bPreview);
}

//////////////////////////////////////////////////////////////////////////////
// Hooks of bars and popups

BOOL CUIXMDIFrameWnd::OnShowPopupMenu(CUIXPopupMenu* pMenuPopup)
{
    if (pMenuPopup != NULL && g_uixGlobalData.accessibilityOn)
        g_uixGlobalData.CallNotifyWinEvent(EVENT_SYSTEM_MENUPOPUPSTART, pMenuPopup->GetSafeHwnd(), OBJID_WINDOW,
                                           CHILDID_SELF);
    return TRUE;
}

BOOL CUIXMDIFrameWnd::OnFillCustomizePopup(CUIXPopupMenu* pMenuPopup, UINT_PTR nPassed)
{
    m_Impl.AddDefaultButtonsToCustomizePane(pMenuPopup, (UINT)nPassed);
    return TRUE;
}

void CUIXMDIFrameWnd::OnClosePopupMenu(CUIXPopupMenu* pMenuPopup)
{
    m_Impl.OnClosePopupMenu(pMenuPopup);
}

BOOL CUIXMDIFrameWnd::OnDrawMenuImage(CDC* pDC, const CUIXToolbarMenuButton* pMenuButton, const CRect& rectImage)
{
    return m_Impl.ribbonBar != NULL && m_Impl.ribbonBar->DrawMenuImage(pDC, pMenuButton, rectImage);
}

// This hook and those after it, down to OnCloseDockingBar, ignore their arguments and touch no
// state. Those that return a value answer a constant: FALSE for the hit test, the tooltip and the
// client background, TRUE for tearing off a menu and for closing a mini frame or docking bar.
BOOL CUIXMDIFrameWnd::OnButtonToolHitTest(CUIXToolbarButton*, TOOLINFO*)
{
    return FALSE;
}

BOOL CUIXMDIFrameWnd::GetToolbarButtonTooltipText(CUIXToolbarButton*, CString&)
{
    return FALSE;
}

BOOL CUIXMDIFrameWnd::OnEraseMDIClientBackground(CDC*)
{
    return FALSE;
}

void CUIXMDIFrameWnd::OnSizeMDIClient(const CRect&, const CRect&)
{
}

void CUIXMDIFrameWnd::OnDrawMenuLogo(CDC*, CUIXPopupMenu*, const CRect&)
{
}

BOOL CUIXMDIFrameWnd::OnTearOffMenu(CUIXPopupMenu*, CUIXControlBar*)
{
    return TRUE;
}

BOOL CUIXMDIFrameWnd::OnCloseMiniFrame(CUIXMiniFrameWnd*)
{
    return TRUE;
}

BOOL CUIXMDIFrameWnd::OnCloseDockingBar(CUIXDockingControlBar*)
{
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Activation, size and the non-client area

void CUIXMDIFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    // When activation passes between the frame and a popup that keeps it, everything below is
    // skipped, so the menu, the shadow and the backstage view stay as they are. pWndOther may be
    // NULL, as when the other window belongs to another program; the downcast then gives NULL and
    // handling goes on.
    CUIXPopupWindow* pPopupWindow = DYNAMIC_DOWNCAST(CUIXPopupWindow, pWndOther);
    if (pPopupWindow != NULL && pPopupWindow->keepActivation)
        return;
    CFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    if (nState == WA_CLICKACTIVE)
        UpdateWindow();
    // While toolbars are being customized the menu is left as it is, even though the frame loses
    // activation.
    if (nState == WA_INACTIVE && !CUIXToolBar::IsCustomizeMode())
        m_Impl.DeactivateMenu();
    m_Impl.ActivateShadow(nState != WA_INACTIVE && !bMinimized);
    if (nState != WA_INACTIVE)
        m_Impl.ActivateBackstageView();
}

void CUIXMDIFrameWnd::OnActivateApp(BOOL bActive, DWORD /*dwThreadID*/)
{
    m_dockManager.OnActivateFrame(bActive);
    m_Impl.OnActivateApp(bActive);
}

LRESULT CUIXMDIFrameWnd::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu)
{
    if (m_Impl.ProcessMnemonic((TCHAR)nChar))
        return MAKELRESULT(MNC_EXECUTE, 0xFFFF);
    return CMDIFrameWnd::OnMenuChar(nChar, nFlags, pMenu);
}

void CUIXMDIFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    if (m_bClosing) {
        CMDIFrameWnd::OnSize(nType, cx, cy);
        return;
    }
    m_bIsMinimized = nType == SIZE_MINIMIZED;
    if (m_Impl.ribbonBar != NULL || m_Impl.IsOwnerDrawCaption()) {
        // WM_SIZE carries no window position, so one is built from the current window rectangle.
        // SWP_FRAMECHANGED marks it as a change of the frame, for a ribbon or a caption the
        // library draws itself.
        CRect rectWindow;
        GetWindowRect(rectWindow);
        WINDOWPOS pos = {m_hWnd, NULL, rectWindow.left, rectWindow.top, rectWindow.Width(), rectWindow.Height(),
                         SWP_FRAMECHANGED};
        m_Impl.OnWindowPosChanged(&pos);
    }
    // To the dock manager, minimizing looks like the frame being deactivated, and any other size
    // like its activation; OnActivateApp uses the same call.
    m_dockManager.OnActivateFrame(!m_bIsMinimized);
    // Maximizing and restoring from maximized run the base first and then a full layout;
    // minimizing runs the base alone. For example, SIZE_MAXIMIZED lays out and sets
    // m_bWasMaximized, the SIZE_RESTORED after it lays out and clears it, and a further
    // SIZE_RESTORED from dragging the border takes the other branch.
    if (m_bIsMinimized || nType == SIZE_MAXIMIZED || m_bWasMaximized) {
        CMDIFrameWnd::OnSize(nType, cx, cy);
        if (nType == SIZE_MAXIMIZED || (nType == SIZE_RESTORED && m_bWasMaximized))
            RecalcLayout();
        m_bWasMaximized = nType == SIZE_MAXIMIZED;
    } else {
        // The flag is set only while the bars are laid out because of this size, and the bars are
        // placed before the base handles the message.
        m_dockManager.m_bSizeFrame = TRUE;
        AdjustDockingLayout();
        CMDIFrameWnd::OnSize(nType, cx, cy);
        m_dockManager.m_bSizeFrame = FALSE;
        BOOL bFullDrag = TRUE;
        ::SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &bFullDrag, 0);
        // Without full-window dragging the size arrives once, when the drag is over, so a full
        // layout is affordable here. With it, sizes stream in during the drag and the full layout
        // waits for OnExitSizeMove. The value starts as TRUE in case the query fails.
        if (!bFullDrag)
            RecalcLayout();
    }
    m_Impl.UpdateCaption(FALSE);
}

void CUIXMDIFrameWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    // In full-screen mode its own handler alone sets the limits; neither the implementation nor
    // the base may change them afterwards.
    if (m_Impl.IsFullScreen()) {
        m_Impl.fullScreen.OnGetMinMaxInfo(lpMMI);
        return;
    }
    m_Impl.OnGetMinMaxInfo(lpMMI);
    CMDIFrameWnd::OnGetMinMaxInfo(lpMMI);
}

void CUIXMDIFrameWnd::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    CMDIFrameWnd::OnWindowPosChanging(lpwndpos);
    // The system uses cx and cy as they stand when this handler returns, so the clamp changes the
    // size before it takes effect. It comes after the base call, which could otherwise overwrite
    // it.
    if (IsZoomed())
        m_Impl.ClampMaximizedSize(lpwndpos->cx, lpwndpos->cy);
    m_Impl.OnWindowPosChanging(lpwndpos);
}

void CUIXMDIFrameWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    m_Impl.BeforeFrameWindowPosChanged(lpwndpos);
    // The default handling of this message sends WM_SIZE and WM_MOVE, so OnSize runs inside this
    // call, between the implementation's two halves.
    CMDIFrameWnd::OnWindowPosChanged(lpwndpos);
    m_Impl.AfterFrameWindowPosChanged(lpwndpos);
    // The documents move on the screen with the frame: their docked sliders too draw what lies at their new place.
    if ((lpwndpos->flags & SWP_NOMOVE) == 0 && m_wndClientArea.GetSafeHwnd() != NULL)
        m_wndClientArea.RedrawDocumentSliders();
    UpdateMenuBarChildButtons();
}

// Tells the ribbon and the menu bar whether to show the buttons of a maximized document. A caller
// whose window is going passes it as pLeaving: the client may still name it as active, but it is
// treated as if there were none. The ribbon receives the window only while it is maximized, the
// menu bar receives the active one either way.
void CUIXMDIFrameWnd::UpdateMenuBarChildButtons(CWnd* pLeaving)
{
    // Position messages can arrive while the frame is still being created, before it has an MDI
    // client.
    if (m_hWndMDIClient == NULL)
        return;
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pActive = MDIGetActive(&bMaximized);
    if (pActive == pLeaving)
        pActive = NULL;
    const BOOL bChildMaximized = bMaximized && pActive != NULL;
    CUIXRibbonBar* pRibbon = m_Impl.ribbonBar;
    if (pRibbon->GetSafeHwnd() != NULL)
        pRibbon->SetMaximizeMode(bChildMaximized, bChildMaximized ? pActive : NULL);
    CUIXMenuBar* pMenuBar = m_Impl.menuBar;
    if (pMenuBar->GetSafeHwnd() != NULL)
        pMenuBar->SetChildMaximized(bChildMaximized, pActive, TRUE);
}

void CUIXMDIFrameWnd::OnNcPaint()
{
    // The non-client handlers ask the frame implementation first, and its FALSE (0 for the hit
    // test) leaves the message to the default handling. Default repeats the current message with
    // its original arguments.
    if (!m_Impl.OnNcPaint())
        Default();
}

BOOL CUIXMDIFrameWnd::OnNcActivate(BOOL bActive)
{
    if (m_Impl.OnNcActivate(bActive))
        return TRUE;
    return CMDIFrameWnd::OnNcActivate(bActive);
}

LRESULT CUIXMDIFrameWnd::OnNcHitTest(CPoint point)
{
    // 0 is also the value of HTNOWHERE, so the implementation cannot report that result itself:
    // the base decides in that case.
    UINT nHit = m_Impl.OnNcHitTest(point);
    return nHit != 0 ? nHit : CMDIFrameWnd::OnNcHitTest(point);
}

void CUIXMDIFrameWnd::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    if (!m_Impl.OnNcCalcSize(bCalcValidRects, lpncsp))
        CMDIFrameWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
}

void CUIXMDIFrameWnd::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    // Unlike the non-client handlers above, the mouse handlers from here on pass the message to
    // the base in every case, whatever the implementation did with it.
    m_Impl.OnNcMouseMove(nHitTest, point);
    CMDIFrameWnd::OnNcMouseMove(nHitTest, point);
}

void CUIXMDIFrameWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    m_Impl.OnMouseMove(point);
    CMDIFrameWnd::OnMouseMove(nFlags, point);
}

void CUIXMDIFrameWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_Impl.OnLButtonDown(point);
    CMDIFrameWnd::OnLButtonDown(nFlags, point);
}

void CUIXMDIFrameWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_Impl.OnLButtonUp(point);
    CMDIFrameWnd::OnLButtonUp(nFlags, point);
}

void CUIXMDIFrameWnd::OnSysCommand(UINT nID, LPARAM lParam)
{
    m_Impl.OnSysCommand(nID);
    // The scope object lives until the base returns. Commands such as moving, sizing or opening
    // the menu run their own message loop inside that call, so the implementation can tell
    // throughout which command is in progress.
    CUIXFrameImpl::SystemCommandScope scope(m_Impl, nID);
    CMDIFrameWnd::OnSysCommand(nID, lParam);
}

LRESULT CUIXMDIFrameWnd::OnSetText(WPARAM, LPARAM)
{
    // The default handling stores the new text first, so the implementation works with the new
    // title and not the old one.
    LRESULT lResult = Default();
    m_Impl.OnSetText();
    return lResult;
}

void CUIXMDIFrameWnd::OnExitSizeMove()
{
    RecalcLayout();
    m_dockManager.FixupVirtualRects();
}

LRESULT CUIXMDIFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    CMDIFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    // Mini frames are top-level windows of their own, not children of this frame, so the idle
    // update has to be passed on to them.
    m_dockManager.SendMessageToMiniFrames(WM_IDLEUPDATECMDUI, 0, 0);
    m_Impl.KeepMiniFramesAbove();
    return 0;
}

void CUIXMDIFrameWnd::OnSysColorChange()
{
    CMDIFrameWnd::OnSysColorChange();
    g_uixGlobalData.OnSystemChange(this, WM_SYSCOLORCHANGE);
}

void CUIXMDIFrameWnd::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CMDIFrameWnd::OnSettingChange(uFlags, lpszSection);
    g_uixGlobalData.OnSystemChange(this, WM_SETTINGCHANGE, uFlags);
}

//////////////////////////////////////////////////////////////////////////////
// Registered messages and bar commands

LRESULT CUIXMDIFrameWnd::OnToolbarCreateNew(WPARAM, LPARAM lParam)
{
    // lParam is used as a pointer to the name, so the message must be sent from within the process
    // and the string must live until it returns. The new toolbar's pointer comes back as the
    // result.
    return (LRESULT)m_Impl.CreateNewToolBar((LPCTSTR)lParam);
}

LRESULT CUIXMDIFrameWnd::OnToolbarDelete(WPARAM, LPARAM lParam)
{
    return m_Impl.DeleteToolBar((CUIXToolBar*)lParam);
}

LRESULT CUIXMDIFrameWnd::OnToolbarContextMenu(WPARAM, LPARAM)
{
    return TRUE;
}

LRESULT CUIXMDIFrameWnd::OnChangeVisualManager(WPARAM, LPARAM)
{
    // Mini frames, then bars, then the frame itself take the new look. The inner block ends the
    // layout scope before the frame's own change, so the bars have settled by then.
    m_dockManager.SendMessageToMiniFrames(UIXM_CHANGEVISUALMANAGER, 0, 0);
    {
        // The panes and bars measure themselves in the look, and may size what they hold: painted after.
        CUIXFrameImpl::CSwitchLayoutScope scope(this);
        m_dockManager.SendMessageToBars(UIXM_CHANGEVISUALMANAGER, 0, 0);
    }
    m_Impl.OnChangeVisualManager();
    return 0;
}

LRESULT CUIXMDIFrameWnd::OnPostPreviewFrame(WPARAM, LPARAM)
{
    return 0;
}

BOOL CUIXMDIFrameWnd::OnBarCheck(UINT nID)
{
    return m_Impl.OnBarCheck(nID);
}

void CUIXMDIFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    m_Impl.OnUpdateControlBarMenu(pCmdUI);
}

LRESULT CUIXMDIFrameWnd::OnAfterTaskbarActivate(WPARAM wParam, LPARAM)
{
    CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    if (!g_uixGlobalData.isWin7OrLater || pWorkspace == NULL || !pWorkspace->TaskbarInteraction)
        return 0;
    // A nonzero wParam asks for a new layout before the repaint; with zero the frame is only
    // recalculated and painted where it stands.
    if (wParam != 0) {
        AdjustDockingLayout(NULL);
        RecalcLayout(TRUE);
    }
    // Nothing moves or changes size: SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE, so the
    // non-client area is worked out anew before it is painted.
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    const CObList& miniFrames = m_dockManager.GetMiniFrameList();
    for (POSITION pos = miniFrames.GetHeadPosition(); pos != NULL;) {
        CWnd* pMiniFrame = (CWnd*)miniFrames.GetNext(pos);
        // The repaint above covers the frame's children, but mini frames are separate top-level
        // windows and need their own. Hidden ones, and entries without a window, are skipped.
        if (pMiniFrame->GetSafeHwnd() != NULL && pMiniFrame->IsWindowVisible())
            pMiniFrame->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
    }
    return 0;
}
