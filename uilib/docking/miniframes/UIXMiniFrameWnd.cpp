// The floating frame: creation and destruction, the held bar, caption buttons and their tooltips, the
// non-client geometry, painting and hit testing.
#include "UIXMiniFrameWnd.h"

#include "UIXBaseControlBar.h"
#include "UIXBaseTabbedBar.h"
#include "UIXBaseToolBar.h"
#include "UIXCaptionMenuButton.h"
#include "UIXControlBar.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXLocalResource.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "UIXShadowManager.h"
#include "UIXToolBar.h"
#include "UIXCustomizeButton.h"
#include "UIXToolTipFactory.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <afxpriv.h>

#include <algorithm>

// The schema number 2 is written to archives. The versionable bit lets the class read its stored
// schema itself instead of having MFC reject a different number.
IMPLEMENT_SERIAL(CUIXMiniFrameWnd, CWnd, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CUIXMiniFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_NCCREATE()
    ON_WM_NCDESTROY()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCHITTEST()
    ON_WM_NCACTIVATE()
    ON_WM_NCMOUSEMOVE()
    ON_WM_ERASEBKGND()
    ON_WM_SETCURSOR()
    ON_WM_SIZE()
    ON_WM_SIZING()
    ON_WM_GETMINMAXINFO()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SHOWWINDOW()
    ON_WM_SETTINGCHANGE()
    ON_WM_SETFOCUS()
    ON_WM_MOUSEACTIVATE()
    ON_WM_CLOSE()
    ON_WM_EXITSIZEMOVE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CUIXMiniFrameWnd::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_FLOATSTATUS, &CUIXMiniFrameWnd::OnFloatStatus)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, &CUIXMiniFrameWnd::OnNeedTipText)
    ON_REGISTERED_MESSAGE(UIXM_UPDATETOOLTIPS, &CUIXMiniFrameWnd::OnUpdateToolTips)
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CUIXMiniFrameWnd::OnChangeVisualManager)
    ON_REGISTERED_MESSAGE(UIXMSG_CHECKEMPTYMINIFRAME, &CUIXMiniFrameWnd::OnCheckEmptyMiniFrame)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MOVING()
    ON_WM_TIMER()
    ON_WM_CANCELMODE()
    ON_WM_CHAR()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace {

// The tooltip kind of caption buttons (the tooltip factory's kinds).
const UINT kCaptionButtonTipKind = 8;

// The scope object lives until the function returns, so it covers the load. An ID that cannot be
// loaded gives an empty string.
CString LoadLibraryText(UINT nID)
{
    CUIXLocalResource scope;
    CString str;
    str.LoadString(nID);
    return str;
}

} // namespace

// Set from the start: the global data reads the system colours while the library is built.
BOOL CUIXMiniFrameWnd::sysColorsChanged = TRUE;
UINT CUIXMiniFrameWnd::rollUpPeriod = 250;
// Pixels between neighbouring caption buttons, used by ArrangeCaptionButtons.
int CUIXMiniFrameWnd::buttonGap = 4;
// Pixels between the ends of the caption and the outermost button on that end.
int CUIXMiniFrameWnd::buttonMargin = 0;

// An empty rectBeforeMaximize means the frame is not maximized; SetCaptionButtons chooses between
// the maximize and the restore button by it.
CUIXMiniFrameWnd::CUIXMiniFrameWnd()
    : skipNextMouseMove(FALSE), pendingDockStatus(0), active(FALSE), captionHeight(0), captionButtons(10),
      captionButtonFlags(0), toolTip(NULL), pendingTarget(NULL), heldBar(NULL), moving(FALSE), moveStarted(FALSE),
      lastCursor(-1, -1), minWidth(0), minHeight(0), pressedButton(0), hotButton(0),
      buttonRepaintRect(0, 0, 0, 0), rectBeforeMaximize(0, 0, 0, 0), dockingTimer(0), rollUpTimer(0),
      rolledUp(FALSE), heightBeforeRollUp(0), pinned(FALSE),
      moveMonitor(0, 0, 0, 0), moveWorkArea(0, 0, 0, 0),
      hideWhenEmpty(FALSE), parentWnd(NULL), trackingWnd(NULL), focusToRestore(NULL), holdsToolBar(TRUE),
      dockManager(NULL), barIdFromArchive(0), recentFloatingRect(0, 0, 100, 100), shadow(NULL),
      keepObject(FALSE)
{
    // The non-client size is asked for while the window is being created, so the caption height
    // has to be known before that.
    RecalcCaptionHeight();
}

// The button objects belong to the list and go with the frame. OnDestroy drops the shadow too; the
// call here covers an object that goes without that handler having run.
CUIXMiniFrameWnd::~CUIXMiniFrameWnd()
{
    RemoveAllCaptionButtons();
    DeleteShadow();
}

//////////////////////////////////////////////////////////////////////////////
// Creation and destruction

BOOL CUIXMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // OnNcCreate tests this bit before it takes over the active look of the top-level window.
    cs.style |= MFS_SYNCACTIVE;
    return CWnd::PreCreateWindow(cs);
}

BOOL CUIXMiniFrameWnd::Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                              CCreateContext* pContext)
{
    return CreateEx(0, lpszWindowName, dwStyle, rect, pParentWnd, pContext);
}

// Creates the popup window and registers it with the dock manager of its parent. Without a parent
// the window is created but not registered, and the call still succeeds.
BOOL CUIXMiniFrameWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                                CWnd* pParentWnd, CCreateContext* pContext)
{
    dwStyle |= WS_POPUP;
    if (pParentWnd != NULL && (pParentWnd->GetExStyle() & WS_EX_LAYOUTRTL))
        dwExStyle |= WS_EX_LAYOUTRTL;
    // Kept as a handle and set before the window exists, so handlers that run during creation can
    // read it already. No parent gives NULL.
    parentWnd = pParentWnd->GetSafeHwnd();
    CString strClass = g_uixGlobalData.RegisterWindowClass(_T("UIXMiniFrame"));
    if (!CWnd::CreateEx(dwExStyle, strClass, lpszWindowName != NULL ? lpszWindowName : _T(""), dwStyle, rect,
                        pParentWnd, 0, pContext))
        return FALSE;
    if (pParentWnd != NULL) {
        // A dock manager assigned before the call is kept; the parent is searched only when there
        // is none.
        if (dockManager == NULL && pParentWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            dockManager = CUIXGlobalUtils::FindDockManager(pParentWnd);
        // Creation fails when no manager was found, and also when the parent is not a frame
        // window, even if a manager was set beforehand. The member is cleared first so that
        // OnDestroy does not unregister a frame that was never added.
        if (dockManager == NULL || !pParentWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
            // A frame that serves no dock site must not outlive the answer: its creator deletes the object, so
            // the window goes first without taking the object with it.
            dockManager = NULL;
            // PostNcDestroy reads this flag during DestroyWindow; it must be set before that call
            // and cleared after it.
            keepObject = TRUE;
            DestroyWindow();
            keepObject = FALSE;
            return FALSE;
        }
        // OnDestroy makes the matching RemoveMiniFrame call.
        dockManager->AddMiniFrame(this);
    }
    return TRUE;
}

// The frame deletes itself with its window, so it has to be allocated with new, and pointers to it
// are dead once DestroyWindow returns. CreateEx suspends this through keepObject when it fails.
void CUIXMiniFrameWnd::PostNcDestroy()
{
    if (!keepObject)
        delete this;
}

BOOL CUIXMiniFrameWnd::OnNcCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (!CWnd::OnNcCreate(lpCreateStruct))
        return FALSE;
    // Without the sync bit no status message is sent and the frame keeps the inactive state from
    // the constructor.
    if ((GetStyle() & MFS_SYNCACTIVE) == 0)
        return TRUE;
    // The caption starts in the look of the frame it floats for.
    CWnd* pTopLevel = GetTopLevelParent();
    HWND hForeground = ::GetForegroundWindow();
    BOOL bActive = FALSE;
    // The frame counts as active when its top-level window is in the foreground. It also does when
    // the foreground window is the last active popup of that top-level window and answers the sync
    // question with a nonzero value.
    if (pTopLevel != NULL && pTopLevel->GetSafeHwnd() != m_hWnd) {
        bActive = hForeground == pTopLevel->GetSafeHwnd();
        if (!bActive && hForeground != NULL && ::GetLastActivePopup(pTopLevel->GetSafeHwnd()) == hForeground)
            bActive = ::SendMessage(hForeground, WM_FLOATSTATUS, FS_SYNCACTIVE, 0) != 0;
    }
    // Sent even when the result is inactive, so the starting state goes through OnFloatStatus like
    // later changes.
    SendMessage(WM_FLOATSTATUS, bActive ? FS_ACTIVATE : FS_DEACTIVATE);
    return TRUE;
}

int CUIXMiniFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The list holds window handles, not objects, so RedrawAll can test each one with IsWindow.
    // OnDestroy takes the handle out again.
    allMiniFrames.AddTail(m_hWnd);
    // The tooltip has no tools yet; they are added when SetCaptionButtons makes the buttons.
    CUIXToolTipFactory::CreateToolTip(toolTip, this, kCaptionButtonTipKind);
    return 0;
}

void CUIXMiniFrameWnd::OnDestroy()
{
    // A running move has to be ended while the window and its handle still exist.
    if (moving)
        EndMove();
    KillDockingTimer();
    if (rollUpTimer != 0) {
        KillTimer(rollUpTimer);
        rollUpTimer = 0;
    }
    // Uses the member rather than FindDockManager, because a manager found by searching is not one
    // this frame was registered with in CreateEx.
    if (dockManager != NULL)
        dockManager->RemoveMiniFrame(this);
    POSITION pos = allMiniFrames.Find(m_hWnd);
    if (pos != NULL)
        allMiniFrames.RemoveAt(pos);
    CUIXToolTipFactory::DeleteToolTip(toolTip);
    DeleteShadow();
    CWnd::OnDestroy();
}

void CUIXMiniFrameWnd::OnNcDestroy()
{
    OnCancelMode();
    // Must stay the last statement: the base class detaches the handle and calls PostNcDestroy,
    // which normally deletes this object.
    CWnd::OnNcDestroy();
}

//////////////////////////////////////////////////////////////////////////////
// The held bar

CUIXDockManager* CUIXMiniFrameWnd::FindDockManager() const
{
    // The manager the frame was given wins; otherwise it is searched for from this window. The
    // result can be NULL, so callers have to test it.
    if (dockManager != NULL)
        return dockManager;
    return CUIXGlobalUtils::FindDockManager(const_cast<CUIXMiniFrameWnd*>(this));
}

// The bar is remembered by handle, so a bar destroyed elsewhere leaves no dangling pointer: the
// lookup in the permanent handle map then finds nothing. NULL also results for a window that is
// not a control bar, so each caller must check.
CUIXBaseControlBar* CUIXMiniFrameWnd::GetControlBar() const
{
    return heldBar != NULL ? DYNAMIC_DOWNCAST(CUIXBaseControlBar, CWnd::FromHandlePermanent(heldBar)) : NULL;
}

int CUIXMiniFrameWnd::GetControlBarCount() const
{
    return GetControlBar() != NULL ? 1 : 0;
}

// Tests the bar's own style bit, so a bar inside a hidden frame still counts as visible;
// IsWindowVisible would take the parent into account as well.
int CUIXMiniFrameWnd::GetVisibleBarCount() const
{
    return heldBar != NULL && ::IsWindow(heldBar) && (::GetWindowLong(heldBar, GWL_STYLE) & WS_VISIBLE) ? 1 : 0;
}

CUIXBaseControlBar* CUIXMiniFrameWnd::GetFirstVisibleBar() const
{
    return GetVisibleBarCount() == 1 ? GetControlBar() : NULL;
}

// A held bar that is not a docking pane, such as a toolbar, gives NULL here.
CUIXDockingControlBar* CUIXMiniFrameWnd::GetSmartDragPane() const
{
    return DYNAMIC_DOWNCAST(CUIXDockingControlBar, GetControlBar());
}

BOOL CUIXMiniFrameWnd::CanBeDockedTo(const CUIXBaseControlBar* pDockingBar) const
{
    return pDockingBar != NULL && pDockingBar->CanAcceptBar(GetControlBar());
}

BOOL CUIXMiniFrameWnd::CanBeAttached() const
{
    CUIXBaseControlBar* pBar = GetControlBar();
    return pBar != NULL && pBar->CanBeAttached();
}

// An empty frame answers with the default mode shared by the whole library.
DWORD CUIXMiniFrameWnd::GetDockingMode() const
{
    CUIXBaseControlBar* pBar = GetControlBar();
    return pBar != NULL ? pBar->GetDockingMode() : (DWORD)CUIXDockManager::m_nDefaultDockingMode;
}

CString CUIXMiniFrameWnd::GetCaptionText()
{
    CString strText;
    if (CUIXBaseControlBar* pBar = GetControlBar())
        pBar->GetWindowText(strText);
    return strText;
}

// Makes the bar the held one and takes its title, icons and fitting caption buttons over into the
// frame. Adding the bar that is held already refreshes holdsToolBar and does nothing else.
void CUIXMiniFrameWnd::AddControlBar(CUIXBaseControlBar* pBar)
{
    holdsToolBar = pBar->IsKindOf(RUNTIME_CLASS(CUIXToolBar));
    if (heldBar == pBar->GetSafeHwnd())
        return;
    // Has to be set before the caption buttons are made: SetCaptionButtons asks the held bar
    // whether it can be closed.
    heldBar = pBar->GetSafeHwnd();
    AddRemoveFloatingBar(pBar, TRUE);

    CString strText;
    pBar->GetWindowText(strText);
    SetWindowText(strText);
    // An icon the frame has already is not set again: for a top-level window the system hands it to the window
    // manager each time (under Wine, round trips to the X server), even when there is none.
    for (WPARAM nIcon = ICON_SMALL; nIcon <= ICON_BIG; nIcon++) {
        const LRESULT hIcon = pBar->SendMessage(WM_GETICON, nIcon);
        if (hIcon != SendMessage(WM_GETICON, nIcon))
            SendMessage(WM_SETICON, nIcon, hIcon);
    }

    CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, pBar);
    // A closable bar gets a close button, and a toolbar with quick customizing gets the menu
    // button beside it. A toolbar that cannot be closed keeps the buttons the frame has.
    if (pBar->CanBeClosed()) {
        const BOOL bMenu = pToolBar != NULL && pToolBar->CustomizeButton != NULL && pToolBar->QuickCustomize;
        SetCaptionButtons(bMenu ? UIX_CAPTION_BTN_CLOSE | UIX_CAPTION_BTN_MENU : UIX_CAPTION_BTN_CLOSE);
    } else if (pToolBar == NULL) {
        // The flags stay the same, but the buttons are rebuilt because holdsToolBar may have
        // changed, and with it the right to a maximize button.
        SetCaptionButtons(captionButtonFlags);
    }
    // Each call replaces the whole set, so a menu bar with a customize button ends up with the
    // menu button alone, even when the close button was set just above.
    if (pToolBar != NULL && pToolBar->IsKindOf(RUNTIME_CLASS(CUIXMenuBar)) && pToolBar->CustomizeButton != NULL)
        SetCaptionButtons(UIX_CAPTION_BTN_MENU);
    SetRollUpTimer();
}

void CUIXMiniFrameWnd::ReplaceControlBar(CUIXBaseControlBar* pBarOrg, CUIXBaseControlBar* pBarReplaceWith)
{
    // A bar the frame does not hold is ignored. Just the handle is exchanged here; the title, the
    // icons and the buttons come from AddControlBar.
    if (pBarOrg != NULL && pBarOrg->GetSafeHwnd() == heldBar)
        heldBar = pBarReplaceWith->GetSafeHwnd();
    SetRollUpTimer();
}

// Forgets the held bar when it no longer counts as content. The frame's window is neither hidden
// nor destroyed here.
void CUIXMiniFrameWnd::CloseIfEmpty()
{
    if (heldBar == NULL || !::IsWindow(heldBar)) {
        heldBar = NULL;
        return;
    }
    // A bar with a nonzero control ID stays held, whatever it contains.
    if (::GetDlgCtrlID(heldBar) != 0)
        return;
    CUIXBaseControlBar* pBar = GetControlBar();
    // With ID 0 the bar stays held just when it is a tabbed bar that still has a child window.
    if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CUIXBaseTabbedBar)) || ::GetWindow(heldBar, GW_CHILD) == NULL)
        heldBar = NULL;
}

// Takes a screen point and widens the bar by nSensitivity on every side. A bar from x 100 to 200
// with a sensitivity of 5 is hit from 95 to 204, since the right edge of a rectangle lies outside
// it.
CUIXBaseControlBar* CUIXMiniFrameWnd::ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bCheckVisibility) const
{
    CUIXBaseControlBar* pBar = GetControlBar();
    if (pBar == NULL || (bCheckVisibility && (pBar->GetStyle() & WS_VISIBLE) == 0))
        return NULL;
    CRect rect;
    pBar->GetWindowRect(rect);
    rect.InflateRect(nSensitivity, nSensitivity);
    return rect.PtInRect(point) ? pBar : NULL;
}

BOOL CUIXMiniFrameWnd::SaveState(LPCTSTR lpszProfileName, int nIndex)
{
    // Runs before the bar is asked to save, so the state is taken after the frame has been
    // restored.
    Restore();
    CUIXBaseControlBar* pBar = GetControlBar();
    // An empty frame has nothing to save and reports success; LoadState does the same.
    return pBar == NULL || pBar->SaveState(lpszProfileName, nIndex, (UINT)-1);
}

BOOL CUIXMiniFrameWnd::LoadState(LPCTSTR lpszProfileName, int nIndex)
{
    CUIXBaseControlBar* pBar = GetControlBar();
    return pBar == NULL || pBar->LoadState(lpszProfileName, nIndex, (UINT)-1);
}

// The frame is a popup, so MoveWindow takes the same screen coordinates that GetWindowRect gives.
// The size stays as it is.
void CUIXMiniFrameWnd::OffsetFrame(CWnd* /*pBar*/, int dx, int dy)
{
    CRect rect;
    GetWindowRect(rect);
    rect.OffsetRect(dx, dy);
    MoveWindow(rect, TRUE);
}

// The top-level frame may veto the closing through its OnCloseMiniFrame. When it is neither of the
// two library frame classes, or there is none, closing is allowed.
BOOL CUIXMiniFrameWnd::CanCloseMiniFrame()
{
    CFrameWnd* pTopFrame = GetTopLevelFrame();
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pTopFrame))
        return pMDIFrame->OnCloseMiniFrame(this);
    if (CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pTopFrame))
        return pFrame->OnCloseMiniFrame(this);
    return TRUE;
}

// Closing is hiding: the frame and the bar both keep their windows and objects, so they can be
// shown again.
void CUIXMiniFrameWnd::CloseMiniFrame()
{
    ShowWindow(SW_HIDE);
    if (CUIXBaseControlBar* pBar = GetControlBar())
        pBar->ShowWindow(SW_HIDE);
}

void CUIXMiniFrameWnd::OnClose()
{
    if (CanCloseMiniFrame())
        CloseMiniFrame();
}

//////////////////////////////////////////////////////////////////////////////
// Caption buttons

void CUIXMiniFrameWnd::RecalcCaptionHeight()
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    captionHeight = ::GetSystemMetrics(SM_CYSMCAPTION) + pManager->GetCaptionButtonExtraBorder().cy;
    // The least width and height leave 15 pixels beyond the caption height. A small caption of 23
    // with an extra border of 2 gives a caption of 25 and a minimum of 40 both ways.
    minWidth = minHeight = captionHeight + 15;
}

void CUIXMiniFrameWnd::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CWnd::OnSettingChange(uFlags, lpszSection);
    // The small caption's system metric can change with the settings, and the painting, the client
    // area and the hit test all build on the height derived from it.
    RecalcCaptionHeight();
}

// Hit codes are unique in the list because AddButton refuses a second button with the same code. A
// code that no button has gives NULL.
CUIXCaptionButton* CUIXMiniFrameWnd::FindButton(UINT nHit) const
{
    for (POSITION pos = captionButtons.GetHeadPosition(); pos != NULL;) {
        CUIXCaptionButton* pButton = (CUIXCaptionButton*)captionButtons.GetNext(pos);
        if (pButton->GetHitCode() == nHit)
            return pButton;
    }
    return NULL;
}

// Takes a screen point. Button rectangles are relative to the window's corner, so each is moved to
// the screen first. Hidden buttons are not skipped; HitTest checks for them itself.
CUIXCaptionButton* CUIXMiniFrameWnd::FindButton(CPoint point) const
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    for (POSITION pos = captionButtons.GetHeadPosition(); pos != NULL;) {
        CUIXCaptionButton* pButton = (CUIXCaptionButton*)captionButtons.GetNext(pos);
        CRect rect = pButton->GetRect();
        rect.OffsetRect(rectWindow.TopLeft());
        if (rect.PtInRect(point))
            return pButton;
    }
    return NULL;
}

// The list owns its buttons, so a pointer got from FindButton earlier is dead after this. The
// stored flags are cleared as well.
void CUIXMiniFrameWnd::RemoveAllCaptionButtons()
{
    while (!captionButtons.IsEmpty())
        delete (CUIXCaptionButton*)captionButtons.RemoveHead();
    captionButtonFlags = 0;
}

void CUIXMiniFrameWnd::AddButton(UINT nHit)
{
    if (FindButton(nHit) != NULL)
        return;
    if (nHit == UIX_MF_HTMENU) {
        auto* pMenuButton = new CUIXCaptionMenuButton(nHit);
        pMenuButton->m_bUseSystemTracking = FALSE;
        // Adding at the head leaves the list in the reverse of the adding order, which is why
        // ArrangeCaptionButtons walks it from the tail.
        captionButtons.AddHead(pMenuButton);
    } else {
        captionButtons.AddHead(new CUIXCaptionButton(nHit, FALSE));
    }
}

void CUIXMiniFrameWnd::SetCaptionButtons(DWORD dwButtons)
{
    // This clears captionButtonFlags too. AddControlBar can still pass that member, because the
    // parameter is a copy.
    RemoveAllCaptionButtons();
    CUIXDockManager* pManager = FindDockManager();
    // The caller's maximize bit is overruled both ways: it is set for a frame without a toolbar
    // whose manager allows maximizing, and cleared otherwise.
    if (!holdsToolBar && pManager != NULL && pManager->m_bMaximizeFloatingFrames)
        dwButtons |= UIX_CAPTION_BTN_MAXIMIZE;
    else
        dwButtons &= ~UIX_CAPTION_BTN_MAXIMIZE;

    CUIXBaseControlBar* pBar = GetControlBar();
    // The close button is added first and so becomes the rightmost of the right-aligned ones.
    // Without a held bar that can be closed, the bit yields no button.
    if ((dwButtons & UIX_CAPTION_BTN_CLOSE) && pBar != NULL && pBar->CanBeClosed())
        AddButton(UIX_MF_HTCLOSE);
    if (dwButtons & UIX_CAPTION_BTN_MAXIMIZE)
        AddButton(rectBeforeMaximize.IsRectEmpty() ? UIX_MF_HTMAXIMIZE : UIX_MF_HTRESTORE);
    if (dwButtons & UIX_CAPTION_BTN_PIN)
        AddButton(UIX_MF_HTPIN);
    if (dwButtons & UIX_CAPTION_BTN_AUTOHIDE)
        AddButton(UIX_MF_HTAUTOHIDE);
    if (dwButtons & UIX_CAPTION_BTN_MENU)
        AddButton(UIX_MF_HTMENU);

    // The flags as requested, with the maximize bit decided above. A close bit stays recorded even
    // when no button came of it.
    captionButtonFlags = dwButtons;
    // Before the window exists there is nothing to arrange or paint; the buttons just wait in the
    // list.
    if (GetSafeHwnd() == NULL)
        return;
    // The tools must match the buttons in number before the arranging below gives them their
    // rectangles.
    RebuildToolTipTools(FALSE);
    ArrangeCaptionButtons();
    SendMessage(WM_NCPAINT);
}

// Adds up the button widths alone: gaps and margins are not counted, and hidden buttons are not
// left out.
int CUIXMiniFrameWnd::GetCaptionButtonTotalWidth() const
{
    int nWidth = 0;
    for (POSITION pos = captionButtons.GetHeadPosition(); pos != NULL;)
        nWidth += ((CUIXCaptionButton*)captionButtons.GetNext(pos))->GetRect().Width();
    return nWidth;
}

// Places the buttons in window coordinates, the right-aligned ones from the right end inward. With
// a caption from 4 to 204, no margin, a gap of 4 and buttons 16 wide, they start at 188, 168 and
// 148.
void CUIXMiniFrameWnd::ArrangeCaptionButtons()
{
    CRect rectCaption;
    GetCaptionRect(rectCaption);
    const CSize sizeButton = CUIXCaptionButton::GetSize();
    // Centres the button in the caption: a top of 4, a height of 24 and a button 16 high give 8.
    const int y = rectCaption.top + (captionHeight - sizeButton.cy) / 2;
    int xRight = rectCaption.right - buttonMargin;
    int xLeft = rectCaption.left + buttonMargin;
    // From the tail: the order in which the buttons were added.
    for (POSITION pos = captionButtons.GetTailPosition(); pos != NULL;) {
        CUIXCaptionButton* pButton = (CUIXCaptionButton*)captionButtons.GetPrev(pos);
        if (pButton->hidden)
            continue;
        if (pButton->leftAlign) {
            pButton->origin = CPoint(xLeft, y);
            xLeft += sizeButton.cx + buttonGap;
        } else {
            // In a frame too narrow for its buttons, the position stops at the caption's left end
            // and the remaining buttons lie on top of each other.
            xRight = std::max(xRight - (int)sizeButton.cx, (int)rectCaption.left);
            pButton->origin = CPoint(xRight, y);
            xRight -= buttonGap;
        }
    }
    UpdateToolTipRects();
}

void CUIXMiniFrameWnd::RebuildToolTipTools(BOOL bForce)
{
    if (toolTip == NULL || toolTip->GetSafeHwnd() == NULL)
        return;
    const int nButtons = (int)captionButtons.GetCount();
    const int nTools = toolTip->GetToolCount();
    // Tools are tied to list positions and not to particular buttons, and their text is fetched on
    // demand. With an equal count the old tools still fit, even if the buttons are different ones.
    if (nTools == nButtons && !bForce)
        return;
    for (int i = 1; i <= nTools; i++)
        toolTip->DelTool(this, (UINT_PTR)i);
    // IDs start at 1 because CToolTipCtrl takes ID 0 for a tool that covers the whole window. The
    // callback text makes the control ask OnNeedTipText, and the empty rectangles are filled by
    // UpdateToolTipRects.
    for (int i = 1; i <= nButtons; i++)
        toolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), (UINT_PTR)i);
}

void CUIXMiniFrameWnd::UpdateToolTipRects()
{
    if (toolTip == NULL || toolTip->GetSafeHwnd() == NULL)
        return;
    // Tools live in client coordinates; the buttons in window coordinates.
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // The window's corner in client coordinates is the offset needed. With a border of 4 and a
    // caption of 20 it is (-4, -24), so a button at (188, 8) gets its tool at (184, -16).
    ScreenToClient(rectWindow);
    const int nTools = toolTip->GetToolCount();
    int nIndex = 0;
    for (POSITION pos = captionButtons.GetHeadPosition(); pos != NULL && nIndex < nTools; nIndex++) {
        CUIXCaptionButton* pButton = (CUIXCaptionButton*)captionButtons.GetNext(pos);
        // A hidden button keeps an empty rectangle, so its tool cannot be hit, while the numbering
        // of the tools after it stays right.
        CRect rect(0, 0, 0, 0);
        if (!pButton->hidden) {
            rect = pButton->GetRect();
            rect.OffsetRect(rectWindow.TopLeft());
        }
        toolTip->SetToolRect(this, (UINT_PTR)(nIndex + 1), rect);
    }
}

void CUIXMiniFrameWnd::UpdateTooltips()
{
    UpdateToolTipRects();
}

BOOL CUIXMiniFrameWnd::OnNeedTipText(UINT /*id*/, NMHDR* pNMH, LRESULT* /*pResult*/)
{
    // One text for every mini frame: the tooltip reads it after the handler returns.
    static CString strTipText;
    // The message map lets through every ID, so requests from other tooltips are turned away here.
    // No button tip is given while a popup menu is open.
    if (toolTip == NULL || pNMH->hwndFrom != toolTip->GetSafeHwnd() || CUIXPopupMenu::GetActivePopupMenu() != NULL)
        return FALSE;
    const UINT_PTR nID = pNMH->idFrom;
    // Tool IDs count from 1 and list indexes from 0. An ID beyond the list, as a tool left from a
    // longer list would have, is refused before FindIndex is used.
    if (nID == 0 || nID > (UINT_PTR)captionButtons.GetCount())
        return FALSE;
    CUIXCaptionButton* pButton = (CUIXCaptionButton*)captionButtons.GetAt(captionButtons.FindIndex((INT_PTR)nID - 1));
    // A text supplied by the button itself goes before the standard ones below.
    if (!pButton->GetCustomToolTip(strTipText)) {
        switch (pButton->GetHitCode()) {
        case UIX_MF_HTAUTOHIDE:
        case UIX_MF_HTPIN:
            strTipText = LoadLibraryText(IDS_UIX_AUTOHIDE_BUTTON);
            break;
        case UIX_MF_HTCLOSE:
            strTipText = LoadLibraryText(IDS_UIX_CLOSE_BUTTON);
            break;
        case UIX_MF_HTMENU:
            strTipText = LoadLibraryText(IDS_UIX_TOOLBAR_OPTIONS);
            break;
        case UIX_MF_HTMAXIMIZE:
            strTipText = _T("Maximize");
            break;
        case UIX_MF_HTRESTORE:
            strTipText = _T("Restore Down");
            break;
        default:
            return FALSE;
        }
    }
    ((NMTTDISPINFO*)pNMH)->lpszText = const_cast<LPTSTR>((LPCTSTR)strTipText);
    return TRUE;
}

LRESULT CUIXMiniFrameWnd::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    // The parameter is a mask of tooltip kinds; the message matters here when the bit for caption
    // buttons is in it.
    if ((wParam & kCaptionButtonTipKind) == 0)
        return 0;
    CUIXToolTipFactory::CreateToolTip(toolTip, this, kCaptionButtonTipKind);
    // The tooltip has just been made anew, so the tools are rebuilt without regard to the count,
    // and their rectangles are set again after that.
    RebuildToolTipTools(TRUE);
    UpdateToolTipRects();
    return 0;
}

BOOL CUIXMiniFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    CUIXToolTipFactory::RelayInputEvent(toolTip, pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}

void CUIXMiniFrameWnd::RedrawCaptionButton(CUIXCaptionButton* pButton)
{
    if (pButton == NULL)
        return;
    // OnNcPaint clips its work to this rectangle. The message is sent, not posted, so the painting
    // is done when the rectangle is emptied again; a later paint then covers the whole frame.
    buttonRepaintRect = pButton->GetRect();
    SendMessage(WM_NCPAINT);
    buttonRepaintRect.SetRectEmpty();
    UpdateWindow();
}

// Makes the button under the screen point the hot one, repaints the two buttons concerned and
// takes or gives up the mouse capture.
void CUIXMiniFrameWnd::TrackCaptionButtons(CPoint point)
{
    if (CUIXPopupMenu::GetActivePopupMenu() != NULL)
        return;
    if (GetExStyle() & WS_EX_LAYOUTRTL) {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        // Button positions count from the left, so in a mirrored window the point is mirrored as
        // well. In a window from 100 to 300, an x of 120 becomes 280.
        point.x = rectWindow.right + rectWindow.left - point.x;
    }
    CUIXCaptionButton* pButton = FindButton(point);
    const int nOldHot = hotButton;
    // A disabled button counts as no button and does not become hot.
    hotButton = pButton != NULL && pButton->enabled ? (int)pButton->GetHitCode() : 0;
    // Mouse moves within one button end here without a repaint.
    if (nOldHot == hotButton)
        return;
    // Looked up by code, since the buttons may have been rebuilt since the last move and the old
    // object deleted.
    if (CUIXCaptionButton* pOld = FindButton((UINT)nOldHot)) {
        pOld->focused = FALSE;
        RedrawCaptionButton(pOld);
    }
    if (CUIXCaptionButton* pNew = FindButton((UINT)hotButton)) {
        pNew->focused = TRUE;
        RedrawCaptionButton(pNew);
    }
    // The capture keeps mouse moves coming after the cursor has left the frame, so the button can
    // lose its hot look. While a button is pressed the capture is left alone.
    if (pressedButton == 0) {
        if (hotButton != 0 && ::GetCapture() != m_hWnd)
            SetCapture();
        else if (hotButton == 0 && ::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
}

// Takes back the pressed and the hot state. Each code is cleared before the capture is released
// and the button repainted, so whatever these set off finds the tracking already ended.
void CUIXMiniFrameWnd::StopCaptionButtonsTracking()
{
    if (pressedButton != 0) {
        CUIXCaptionButton* pButton = FindButton((UINT)pressedButton);
        pressedButton = 0;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        if (pButton != NULL) {
            pButton->pushed = FALSE;
            RedrawCaptionButton(pButton);
        }
    }
    if (hotButton != 0) {
        CUIXCaptionButton* pButton = FindButton((UINT)hotButton);
        hotButton = 0;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        if (pButton != NULL) {
            pButton->focused = FALSE;
            RedrawCaptionButton(pButton);
        }
    }
}

void CUIXMiniFrameWnd::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    // No button becomes hot while the frame is being moved.
    if (!moving && !skipNextMouseMove)
        TrackCaptionButtons(point);
    CWnd::OnNcMouseMove(nHitTest, point);
}

// Opens the menu for adding and removing the toolbar's buttons. Other caption buttons are ignored
// here, and so is the menu button in customize mode.
void CUIXMiniFrameWnd::OnPressButtons(UINT nHit)
{
    if (nHit != UIX_MF_HTMENU || CUIXToolBar::IsCustomizeMode())
        return;
    auto* pMenuButton = dynamic_cast<CUIXCaptionMenuButton*>(FindButton(UIX_MF_HTMENU));
    CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, GetControlBar());
    if (pMenuButton == NULL || pToolBar == NULL || pToolBar->CustomizeButton == NULL || !pToolBar->QuickCustomize)
        return;
    // The button stays down while its menu is open and is let up here just when the menu cannot be
    // created.
    pMenuButton->pushed = TRUE;

    CString strName;
    pToolBar->GetWindowText(strName);
    strName.Trim();
    // A title of nothing but blanks would give a menu item without text, so a standard name takes
    // its place.
    if (strName.IsEmpty())
        strName = LoadLibraryText(IDS_UIX_UNTITLED_TOOLBAR);
    // Three menus are nested: the outer one holds the item for adding or removing buttons, which
    // opens a menu with the toolbar's name and the customize command, and the name opens the
    // innermost menu.
    CMenu menuBar, menuButtons, menuToolbar;
    menuBar.CreatePopupMenu();
    menuButtons.CreatePopupMenu();
    menuToolbar.CreatePopupMenu();
    menuToolbar.AppendMenu(MF_STRING, 1, _T("DUMMY"));
    // Detach passes the handle to the menu that now contains it. Otherwise the CMenu destructors
    // would destroy the submenus when this function returns.
    menuButtons.AppendMenu(MF_POPUP, (UINT_PTR)menuToolbar.Detach(), strName);
    menuButtons.AppendMenu(MF_STRING, (UINT_PTR)pToolBar->CustomizeButton->CustomizeCmdId,
                           pToolBar->CustomizeButton->CustomizeText);
    menuBar.AppendMenu(MF_POPUP, (UINT_PTR)menuButtons.Detach(), LoadLibraryText(IDS_UIX_ADD_REMOVE_BUTTONS));

    CPoint ptMenu = pMenuButton->GetRect().TopLeft();
    ClientToScreen(&ptMenu);
    ptMenu.Offset(-2, -9);
    // Marked as the toolbar's own chevron marks its menu: every item shows. The popup's window belongs to the
    // frame's owner, as every popup's; this frame becomes its owner, which the popup lets the button up again for
    // when it closes.
    auto* pPopup = new CUIXPopupMenu;
    pPopup->EnterShowAllMode();
    pPopup->GutterStyle = 1;
    if (!pPopup->Create(this, ptMenu.x, ptMenu.y, menuBar.Detach()))
        pMenuButton->pushed = FALSE;
    else
        pPopup->SetOwner(this);
}

//////////////////////////////////////////////////////////////////////////////
// Non-client geometry, painting and hit testing

void CUIXMiniFrameWnd::CalcBorderSize(CRect& rectBorderSize) const
{
    // The four fields hold thicknesses, not a position: 3 pixels on each side around a toolbar and
    // 4 around other bars.
    const int nBorder = holdsToolBar ? 3 : 4;
    rectBorderSize.SetRect(nBorder, nBorder, nBorder, nBorder);
}

// The result is relative to the window's corner, and a maximized frame has no border to leave out.
// A pane frame 300 wide with a caption of 23 gives (4, 4, 296, 27).
void CUIXMiniFrameWnd::GetCaptionRect(CRect& rectCaption) const
{
    CRect rectBorder(0, 0, 0, 0);
    if (!IsMaximized())
        CalcBorderSize(rectBorder);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    rectCaption.SetRect(rectBorder.left, rectBorder.top, rectWindow.Width() - rectBorder.right,
                        rectBorder.top + captionHeight);
}

void CUIXMiniFrameWnd::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CRect rectBorder(0, 0, 0, 0);
    if (!IsMaximized())
        CalcBorderSize(rectBorder);
    // On entry this is the proposed window rectangle and on return the client area. The first
    // rectangle is valid for both values of bCalcValidRects.
    RECT& rect = lpncsp->rgrc[0];
    rect.left += rectBorder.left;
    rect.right -= rectBorder.right;
    rect.bottom -= rectBorder.bottom;
    // The border and caption height taken off here must agree with GetCaptionRect, or the caption
    // would be painted and hit in a different place than the room left for it.
    rect.top += rectBorder.top + captionHeight;
    CWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
}

BOOL CUIXMiniFrameWnd::OnEraseBkgnd(CDC* /*pDC*/)
{
    // Reports the background as erased without painting it, so the client area does not flash
    // before its contents are drawn.
    return TRUE;
}

// Paints over the whole window area, caption included, so it has to come before the caption and
// the buttons.
void CUIXMiniFrameWnd::DrawBorders(CDC* pDC)
{
    CRect rectBorderSize;
    CalcBorderSize(rectBorderSize);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    if (holdsToolBar) {
        pDC->FillRect(rectWindow, &g_uixGlobalData.brushBarFace);
        pManager->OnDrawFloatingToolbarBorder(pDC, DYNAMIC_DOWNCAST(CUIXBaseToolBar, GetControlBar()), rectWindow,
                                              rectBorderSize);
    } else {
        pManager->OnDrawMiniFrameBorder(pDC, this, rectWindow, rectBorderSize);
    }
}

void CUIXMiniFrameWnd::DrawCaptionButtons(CDC* pDC)
{
    for (POSITION pos = captionButtons.GetHeadPosition(); pos != NULL;) {
        CUIXCaptionButton* pButton = (CUIXCaptionButton*)captionButtons.GetNext(pos);
        // FALSE just for the pin button of a pinned frame; every other button is drawn with TRUE.
        const BOOL bMaximized = !(pButton->GetHitCode() == UIX_MF_HTPIN && pinned);
        const BOOL bEnabled = pButton->enabled;
        // A disabled button is drawn as if enabled, and its real state is put back right after.
        pButton->enabled = TRUE;
        pButton->OnDraw(pDC, TRUE, TRUE, bMaximized);
        pButton->enabled = bEnabled;
        // The text colour that OnNcPaint gave the button holds for this one painting.
        pButton->color = (COLORREF)-1;
    }
}

// Paints border, caption, text and buttons into a memory bitmap and copies it to the window in one
// go, which avoids flicker.
void CUIXMiniFrameWnd::OnNcPaint()
{
    CUIXDockManager* pDockManager = FindDockManager();
    if (pDockManager == NULL || pDockManager->m_bUpdateLocked || !IsWindowVisible())
        return;
    CWindowDC dcWindow(this);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    // The client rectangle must be moved before the window rectangle is set to the origin on the
    // next line, since the offset is taken from there.
    rectClient.OffsetRect(-rectWindow.TopLeft());
    rectWindow.OffsetRect(-rectWindow.TopLeft());

    CDC dcMem;
    CBitmap bitmap;
    const BOOL bBuffered = dcMem.CreateCompatibleDC(&dcWindow) &&
                           bitmap.CreateCompatibleBitmap(&dcWindow, rectWindow.Width(), rectWindow.Height());
    CBitmap* pOldBitmap = bBuffered ? dcMem.SelectObject(&bitmap) : NULL;
    // If the memory bitmap cannot be made, the same drawing goes straight to the window.
    CDC* pDC = bBuffered ? &dcMem : &dcWindow;
    // Both contexts get the same clip: the client area is kept out of the drawing and of the final
    // copy, and a repaint of one button stays within it.
    for (CDC* pClipped : {pDC, (CDC*)&dcWindow}) {
        pClipped->ExcludeClipRect(rectClient);
        if (!buttonRepaintRect.IsRectEmpty())
            pClipped->IntersectClipRect(buttonRepaintRect);
    }

    DrawBorders(pDC);
    CRect rectCaption;
    GetCaptionRect(rectCaption);
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // A toolbar's frame shows the inactive caption look even while it is active.
    const BOOL bActive = active && !holdsToolBar;
    const COLORREF clrText = pManager->OnFillMiniFrameCaption(pDC, rectCaption, this, bActive);

    CRect rectText = rectCaption;
    for (POSITION pos = captionButtons.GetHeadPosition(); pos != NULL;) {
        CUIXCaptionButton* pButton = (CUIXCaptionButton*)captionButtons.GetNext(pos);
        pButton->color = clrText;
        if (pButton->hidden)
            continue;
        const CRect rectButton = pButton->GetRect();
        // The text gets the room between the left and right buttons. With a caption from 4 to 196
        // and right buttons at 180 and 160, the text runs from 6 to 158 after the 2 pixels taken
        // off below.
        if (pButton->leftAlign)
            rectText.left = std::max(rectText.left, rectButton.right + 2);
        else
            rectText.right = std::min(rectText.right, rectButton.left);
    }
    rectText.DeflateRect(2, 0);

    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(clrText);
    // The bold font needs both answers: no system font wanted and the active look for captions.
    CFont* pFont = pManager->IsBarCaptionSystemFont() || !pManager->IsBarCaptionActiveLook()
                       ? &g_uixGlobalData.fontRegular
                       : &g_uixGlobalData.fontBold;
    CFont* pOldFont = pDC->SelectObject(pFont);
    CString strCaption = GetCaptionText();
    if (pManager->IsDockingCaptionUpperCase())
        strCaption.MakeUpper();
    pManager->OnDrawBarCaptionText(pDC, DYNAMIC_DOWNCAST(CUIXDockingControlBar, GetFirstVisibleBar()), bActive,
                                   strCaption, rectText);
    pDC->SelectObject(pOldFont);
    // Sets the clip up anew for the buttons, so that nothing the drawing calls above did to it can
    // cut them off.
    pDC->SelectClipRgn(NULL);
    if (!buttonRepaintRect.IsRectEmpty())
        pDC->IntersectClipRect(buttonRepaintRect);
    pDC->ExcludeClipRect(rectClient);
    DrawCaptionButtons(pDC);

    if (bBuffered) {
        CRect rectClip;
        const int nRegion = dcWindow.GetClipBox(rectClip);
        // For a clip of several pieces the whole window is copied; the clip of the window's
        // context still holds the client area back. With an empty clip there is nothing to copy.
        if (nRegion == COMPLEXREGION)
            rectClip = rectWindow;
        if (nRegion != NULLREGION)
            dcWindow.BitBlt(rectClip.left, rectClip.top, rectClip.Width(), rectClip.Height(), &dcMem, rectClip.left,
                            rectClip.top, SRCCOPY);
        // The bitmap is destroyed before the memory context, being declared after it, and GDI does
        // not delete a bitmap that is still selected.
        dcMem.SelectObject(pOldBitmap);
    }
    Default();
}

// Tests a screen point from the inside out: client area, caption with its buttons, then the border
// zones. The order counts, because the corner zones below reach into the areas tested before them.
LRESULT CUIXMiniFrameWnd::HitTest(CPoint point, BOOL bDetectCaption)
{
    // While toolbars are being customized, a frame with a pane does not respond to the mouse; one
    // with a toolbar still does.
    if (CUIXToolBar::IsCustomizeMode() && !holdsToolBar)
        return HTNOWHERE;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (!rectWindow.PtInRect(point))
        return HTNOWHERE;
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    if (rectClient.PtInRect(point))
        return HTCLIENT;

    CRect rectBorder(0, 0, 0, 0);
    if (!IsMaximized())
        CalcBorderSize(rectBorder);
    CRect rectCaption;
    GetCaptionRect(rectCaption);
    rectCaption.OffsetRect(rectWindow.TopLeft());
    if (rectCaption.PtInRect(point)) {
        // With bDetectCaption the whole caption answers as one, buttons included. Without it, a
        // button gives its own code and the bare caption HTCLIENT, so the system starts no move of
        // its own and the clicks arrive as client messages.
        if (bDetectCaption)
            return HTCAPTION;
        CUIXCaptionButton* pButton = FindButton(point);
        return pButton != NULL && !pButton->hidden ? (LRESULT)pButton->GetHitCode() : HTCLIENT;
    }
    // A maximized frame has no border and therefore no sizing zones.
    if (rectBorder.IsRectNull())
        return CWnd::OnNcHitTest(point);

    const CRect& w = rectWindow;
    const CRect& b = rectBorder;
    struct Zone
    {
        CRect rect;
        LRESULT hit;
    };
    // A toolbar's frame has four sides and no corners. The strips overlap and the first match
    // wins, so the top corners count as top and the bottom left corner as left.
    if (holdsToolBar) {
        const Zone zones[] = {{CRect(w.left, w.top, w.right, w.top + b.top), HTTOP},
                              {CRect(w.left, w.top, w.left + b.left, w.bottom), HTLEFT},
                              {CRect(w.left, w.bottom - b.bottom, w.right, w.bottom), HTBOTTOM},
                              {CRect(w.right - b.right, w.top, w.right, w.bottom), HTRIGHT}};
        for (const Zone& zone : zones)
            if (zone.rect.PtInRect(point))
                return zone.hit;
        return CWnd::OnNcHitTest(point);
    }
    // Corners reach half a cursor along each side. With a cursor of 32 and a frame 200 wide, the
    // top edge splits at 16 and 184.
    const int cx = ::GetSystemMetrics(SM_CXCURSOR) / 2;
    const int cy = ::GetSystemMetrics(SM_CYCURSOR) / 2;
    const Zone zones[] = {
        {CRect(w.left, w.top, w.left + cx, w.top + cy), HTTOPLEFT},
        {CRect(w.left + cx, w.top, w.right - cx, w.top + b.top), HTTOP},
        {CRect(w.right - cx, w.top, w.right, w.top + cy), HTTOPRIGHT},
        {CRect(w.right - b.right, w.top + cy, w.right, w.bottom - cy), HTRIGHT},
        {CRect(w.right - cx, w.bottom - cy, w.right, w.bottom), HTBOTTOMRIGHT},
        {CRect(w.left + cx, w.bottom - b.bottom, w.right - cx, w.bottom), HTBOTTOM},
        {CRect(w.left, w.bottom - cy, w.left + cx, w.bottom), HTBOTTOMLEFT},
        {CRect(w.left, w.top + cy, w.left + b.left, w.bottom - cy), HTLEFT},
    };
    for (const Zone& zone : zones)
        if (zone.rect.PtInRect(point))
            return zone.hit;
    return CWnd::OnNcHitTest(point);
}

LRESULT CUIXMiniFrameWnd::OnNcHitTest(CPoint point)
{
    return HitTest(point, FALSE);
}

BOOL CUIXMiniFrameWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    HCURSOR hCursor = CUIXGlobalUtils::GetSizingCursor(nHitTest);
    // Hit codes without a sizing cursor are left to the base class.
    if (hCursor == NULL)
        return CWnd::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(hCursor);
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Floating bars of every mini frame

BOOL CUIXMiniFrameWnd::FindFloatingOwner(CWnd* pWnd, CWnd*& pOwner)
{
    CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pWnd);
    if (pMiniFrame == NULL)
        return FALSE;
    pOwner = CWnd::FromHandlePermanent(pMiniFrame->GetParentWndHandle());
    return TRUE;
}

void CUIXMiniFrameWnd::RedrawAll()
{
    for (POSITION pos = allMiniFrames.GetHeadPosition(); pos != NULL;) {
        // GetNext moves the position on before the window is painted, so the loop does not depend
        // on this entry afterwards.
        HWND hWnd = allMiniFrames.GetNext(pos);
        // The frame flag brings the caption and border into the repaint, and updating at once
        // means every frame is painted before the function returns.
        if (::IsWindow(hWnd))
            ::RedrawWindow(hWnd, NULL, NULL,
                           RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
}
