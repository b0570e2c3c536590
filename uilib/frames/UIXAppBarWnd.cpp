/*
 * Keeps a window docked at a screen edge through the shell's app bar messages, or floating while
 * it is not registered there. Docking goes through SetDockedRect, which asks the shell for a
 * place, can move the window, and records the docked rectangle and the side's extent. With auto
 * hide the shell reserves a thin strip, and a timer and mouse moves slide the window between that
 * strip and its docked rectangle. A drag runs from OnLButtonDown through OnMouseMove to
 * OnLButtonUp or OnCancelMode. The dragging, sizing and hidden flags stop passing window positions
 * from being recorded as docked ones.
 */
#include "UIXAppBarWnd.h"

#include "UIXGlobalData.h"
#include "UIXHeldButtonLoop.h"
#include "UIXRegisteredMessages.h"
#include "UIXRegistry.h"
#include "UIXRegistryScope.h"
#include "UIXRegistrySections.h"
#include "UIXVisualManager.h"

#include <afxpriv.h>

IMPLEMENT_SERIAL(CUIXAppBarWnd, CWnd, VERSIONABLE_SCHEMA | 2)

HWND CUIXAppBarWnd::windowAboveBeforeFullScreen = NULL;

BEGIN_MESSAGE_MAP(CUIXAppBarWnd, CWnd)
    ON_WM_DESTROY()
    ON_WM_ACTIVATE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_MOVE()
    ON_WM_SIZE()
    ON_MESSAGE(WM_ENTERSIZEMOVE, &CUIXAppBarWnd::OnEnterSizeMove)
    ON_MESSAGE(WM_EXITSIZEMOVE, &CUIXAppBarWnd::OnExitSizeMove)
    ON_WM_NCHITTEST()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_NCMOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_SETTINGCHANGE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CUIXAppBarWnd::OnIdleUpdateCmdUI)
    ON_REGISTERED_MESSAGE(UIXM_APPBAR_CALLBACK, &CUIXAppBarWnd::OnAppBarCallback)
END_MESSAGE_MAP()

namespace {

BOOL IsVerticalSide(int nSide)
{
    return nSide == ABE_LEFT || nSide == ABE_RIGHT;
}

// The extent of a rectangle across the edge of a side: the width at the left and right, else the height.
int ExtentAcross(int nSide, const CRect& rect)
{
    return IsVerticalSide(nSide) ? rect.Width() : rect.Height();
}

// Gives the rectangle its extent from the edge of the side, keeping that edge.
void SetExtentFromEdge(int nSide, CRect& rect, int nExtent)
{
    // The edge named by the side stays put and the opposite one moves. For ABE_RIGHT, a rectangle
    // from 0 to 1920 with an extent of 80 becomes 1840 to 1920. A value that is no edge leaves the
    // rectangle as it was.
    switch (nSide) {
    case ABE_LEFT:
        rect.right = rect.left + nExtent;
        break;
    case ABE_TOP:
        rect.bottom = rect.top + nExtent;
        break;
    case ABE_RIGHT:
        rect.left = rect.right - nExtent;
        break;
    case ABE_BOTTOM:
        rect.top = rect.bottom - nExtent;
        break;
    }
}

HCURSOR GetSizeAllCursor()
{
    // A system cursor loaded with a NULL instance is shared, so the handle can be kept for the
    // life of the process and needs no destroying.
    static HCURSOR hCursor = ::LoadCursor(NULL, IDC_SIZEALL);
    return hCursor;
}

} // namespace

// The extents are indexed by the shell's edge numbers: 80 wide at the left and right, 60 high at
// the top and bottom. The mask 0x37 is 0x01 + 0x02 + 0x04 + 0x10 + 0x20, which grants all five
// permissions. The bar counts as floating until it is registered, although its side starts as the
// top.
CUIXAppBarWnd::CUIXAppBarWnd()
    : autoHide(FALSE), alwaysOnTop(FALSE), side(ABE_TOP), dockExtents{80, 60, 80, 60}, floatRect(0, 0, 0, 0),
      noAnimation(FALSE), captionHeight(g_uixGlobalData.textHeight + 4), captionSource(NULL), allowed(0x37),
      registered(FALSE), autoHideActive(FALSE), hidden(FALSE), docked(FALSE), dragging(FALSE),
      dragRect(0, 0, 0, 0), grabPoint(0, 0), dragStartSide(ABE_TOP), sizing(FALSE), dockedRect(0, 0, 0, 0),
      positionUpdating(FALSE), inSetPosition(FALSE)
{
}

CUIXAppBarWnd::~CUIXAppBarWnd()
{
    if (GetSafeHwnd() != NULL && registered)
        UnregisterAppBar();
}

//////////////////////////////////////////////////////////////////////////////
// The shell

UINT_PTR CUIXAppBarWnd::SendShell(DWORD dwMessage, APPBARDATA& data)
{
    // The shell identifies the bar by its window handle, so both fields are filled here for each
    // message. Callers zero the structure and set just the fields their message uses.
    data.cbSize = sizeof(APPBARDATA);
    data.hWnd = GetSafeHwnd();
    return g_uixGlobalData.CallSHAppBarMessage(dwMessage, &data);
}

BOOL CUIXAppBarWnd::RegisterAppBar()
{
    if (GetSafeHwnd() == NULL)
        return FALSE;
    APPBARDATA data = {};
    data.uCallbackMessage = UIX_APPBAR_SHELL_CALLBACK;
    // ABM_NEW fails for a window that is already registered, and that result would clear the flag.
    // Callers therefore test the flag before they come here.
    registered = SendShell(ABM_NEW, data) != 0;
    return registered;
}

BOOL CUIXAppBarWnd::UnregisterAppBar()
{
    APPBARDATA data = {};
    SendShell(ABM_REMOVE, data);
    registered = FALSE;
    return TRUE;
}

void CUIXAppBarWnd::QueryAppBarPos(int nSide, CRect& rect)
{
    APPBARDATA data = {};
    data.uEdge = (UINT)nSide;
    data.rc = rect;
    SendShell(ABM_QUERYPOS, data);
    rect = data.rc;
}

void CUIXAppBarWnd::SetAppBarPos(int nSide, CRect& rect)
{
    // Marks the time in which ABM_SETPOS is running. A position notification arriving meanwhile
    // can lead back into SetDockedRect, which sees the flag and does not send a second ABM_SETPOS
    // from inside the first.
    inSetPosition = TRUE;
    APPBARDATA data = {};
    data.uEdge = (UINT)nSide;
    data.rc = rect;
    SendShell(ABM_SETPOS, data);
    rect = data.rc;
    inSetPosition = FALSE;
}

UINT CUIXAppBarWnd::GetTaskbarState()
{
    APPBARDATA data = {};
    return (UINT)SendShell(ABM_GETSTATE, data);
}

HWND CUIXAppBarWnd::GetEdgeAutoHideBar(int nSide)
{
    APPBARDATA data = {};
    data.uEdge = (UINT)nSide;
    return (HWND)SendShell(ABM_GETAUTOHIDEBAR, data);
}

BOOL CUIXAppBarWnd::SetEdgeAutoHideBar(int nSide, BOOL bRegister)
{
    APPBARDATA data = {};
    data.uEdge = (UINT)nSide;
    data.lParam = bRegister;
    return SendShell(ABM_SETAUTOHIDEBAR, data) != 0;
}

//////////////////////////////////////////////////////////////////////////////
// Placing the bar

void CUIXAppBarWnd::GetScreenRect(CRect& rect) const
{
    // Takes the primary monitor, whose origin is 0, 0. An override with another origin would also
    // have to deal with QueryDockedRect, which uses just the width and height of this rectangle.
    rect.SetRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
}

BOOL CUIXAppBarWnd::IsSideAllowed(int nSide) const
{
    // The left and right share one permission bit, the top and bottom another. Any other value,
    // SideFloat included, is refused, so floating has to be tested separately.
    if (IsVerticalSide(nSide))
        return (allowed & AllowDockLeftRight) != 0;
    if (nSide == ABE_TOP || nSide == ABE_BOTTOM)
        return (allowed & AllowDockTopBottom) != 0;
    return FALSE;
}

void CUIXAppBarWnd::PlaceWindow(const CRect& rect, UINT nFlags)
{
    SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), nFlags);
}

void CUIXAppBarWnd::QueryDockedRect(int nSide, CRect& rect)
{
    if (!registered)
        return;
    CRect rectScreen;
    GetScreenRect(rectScreen);
    // The extent is saved before the shell is asked, because its answer may move the docking edge
    // alone. If a left bar 80 wide proposes 0 to 80 and the shell answers 60 to 80, restoring the
    // extent from the new edge gives 60 to 140.
    const int nExtent = ExtentAcross(nSide, rect);
    if (IsVerticalSide(nSide)) {
        rect.top = 0;
        rect.bottom = rectScreen.Height();
    } else {
        rect.left = 0;
        rect.right = rectScreen.Width();
    }
    QueryAppBarPos(nSide, rect);
    SetExtentFromEdge(nSide, rect, nExtent);
}

// Without bMove the window stays where it is; with bNoSetPos the shell is asked for a proposal but
// its reserved area is left alone. The rectangle is passed by value because the shell's answers
// overwrite it.
void CUIXAppBarWnd::SetDockedRect(int nSide, CRect rect, BOOL bMove, BOOL bNoSetPos)
{
    if (!registered)
        return;
    side = nSide;
    QueryDockedRect(nSide, rect);
    if (!bNoSetPos && !inSetPosition)
        SetAppBarPos(nSide, rect);
    if (bMove)
        PlaceWindow(rect);
    // While auto hide is active the rectangle is normally the hidden strip, and storing it would
    // lose the full size that SlideIn needs. UpdateDockedRect sets positionUpdating to let a real
    // change of size through.
    if (!autoHideActive || positionUpdating) {
        dockedRect = rect;
        dockExtents[nSide] = ExtentAcross(nSide, rect);
    }
}

// Builds a strip across the whole screen from the side's remembered extent and leaves the final
// place to SetDockedRect. It needs a registered bar and one of the four edge numbers, which also
// index the extents.
BOOL CUIXAppBarWnd::DockToSide(int nSide, BOOL bMove, BOOL bNoSetPos)
{
    if (!registered || nSide < ABE_LEFT || nSide > ABE_BOTTOM)
        return FALSE;
    CRect rect;
    GetScreenRect(rect);
    switch (nSide) {
    case ABE_LEFT:
        rect.right = rect.left + dockExtents[nSide];
        break;
    case ABE_TOP:
        rect.bottom = rect.top + dockExtents[nSide];
        break;
    case ABE_RIGHT:
        rect.left = rect.right - dockExtents[nSide];
        break;
    case ABE_BOTTOM:
        rect.top = rect.bottom - dockExtents[nSide];
        break;
    }
    SetDockedRect(nSide, rect, bMove, bNoSetPos);
    docked = TRUE;
    return TRUE;
}

BOOL CUIXAppBarWnd::SetSide(int nSide)
{
    if (nSide == SideFloat)
        return (allowed & AllowFloat) != 0 && Float();
    if (!IsSideAllowed(nSide))
        return FALSE;
    if (!registered && !RegisterAppBar())
        return FALSE;

    // The shell holds auto hide per edge, so the old edge is released while side still names it.
    // Docking below changes side, and the release would then look at the wrong edge.
    const BOOL bWasActive = autoHideActive;
    if (bWasActive)
        ApplyAutoHide(FALSE, FALSE, TRUE);
    // When auto hide is wanted, the full rectangle is placed without reserving it, and
    // ApplyAutoHide then reserves just the strip. If that fails, the second DockToSide reserves
    // the full extent without moving the window again.
    const BOOL bWantsAutoHide = bWasActive || autoHide;
    DockToSide(nSide, TRUE, bWantsAutoHide);
    // Another bar may hold the edge's auto hide: the bar then stays docked normally.
    if (bWantsAutoHide && !ApplyAutoHide(TRUE, FALSE, FALSE))
        DockToSide(nSide, FALSE, FALSE);
    return TRUE;
}

BOOL CUIXAppBarWnd::Float()
{
    if ((allowed & AllowFloat) == 0)
        return FALSE;
    // Auto hide is given up before the registration, since ApplyAutoHide does nothing for an
    // unregistered bar. Clearing registered also makes GetBorderSizes return a frame on all four
    // sides when the window is placed.
    if (registered) {
        if (autoHideActive)
            ApplyAutoHide(FALSE, FALSE, TRUE);
        UnregisterAppBar();
        docked = FALSE;
        hidden = FALSE;
    }
    side = SideFloat;
    PlaceWindow(floatRect);
    return TRUE;
}

void CUIXAppBarWnd::UpdateDockedRect()
{
    // A hidden bar is showing its strip or sliding, so its window size says nothing about its
    // docked extent.
    if (!registered || (autoHideActive && hidden))
        return;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rect;
    GetScreenRect(rect);
    // Keeps just the window's extent across the edge and spans the rest of the screen again, so a
    // resized inner edge survives while a shifted position is corrected.
    SetExtentFromEdge(side, rect, ExtentAcross(side, rectWindow));
    if (rect == dockedRect)
        return;
    positionUpdating = TRUE;
    // Under auto hide the new extent is recorded, but the shell's reservation stays at the strip.
    SetDockedRect(side, rect, TRUE, autoHideActive);
    positionUpdating = FALSE;
}

BOOL CUIXAppBarWnd::SetAlwaysOnTop(BOOL bAlwaysOnTop)
{
    if ((allowed & AllowAlwaysOnTop) == 0)
        return FALSE;
    alwaysOnTop = bAlwaysOnTop;
    if (GetSafeHwnd() != NULL)
        SetWindowPos(bAlwaysOnTop ? &CWnd::wndTopMost : &CWnd::wndNoTopMost, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

BOOL CUIXAppBarWnd::SetAutoHide(BOOL bAutoHide)
{
    if ((allowed & AllowAutoHide) == 0)
        return FALSE;
    // The wish is stored even when the bar is not registered and the result is FALSE. SetSide
    // reads it when the bar docks later.
    autoHide = bAutoHide;
    return registered ? ApplyAutoHide(bAutoHide, !bAutoHide, FALSE) : FALSE;
}

CRect CUIXAppBarWnd::HiddenStrip(const CRect& rect) const
{
    CRect rectStrip = rect;
    SetExtentFromEdge(side, rectStrip, HiddenExtent);
    return rectStrip;
}

// Switches the edge's auto hide on or off and docks again to match. A FALSE result when switching
// on means no permission, no registration or an edge the shell did not grant, and callers then
// dock the bar normally.
BOOL CUIXAppBarWnd::ApplyAutoHide(BOOL bHide, BOOL bMove, BOOL bNoSetPos)
{
    if (!registered)
        return FALSE;
    if (!bHide) {
        // Just the window the shell has on record for this edge may release it. The side must
        // therefore still be the one on which auto hide was switched on.
        if (GetEdgeAutoHideBar(side) != m_hWnd || !autoHideActive || !SetEdgeAutoHideBar(side, FALSE))
            return FALSE;
        autoHideActive = FALSE;
        hidden = FALSE;
        DockToSide(side, bMove, bNoSetPos);
        return TRUE;
    }

    if (autoHide && (allowed & AllowAutoHide) == 0)
        return FALSE;
    // The shell grants an edge to one auto-hide window at a time. Finding this same window as the
    // holder is no obstacle.
    HWND hHolder = GetEdgeAutoHideBar(side);
    if (hHolder != NULL && hHolder != m_hWnd)
        return FALSE;
    if (!SetEdgeAutoHideBar(side, TRUE))
        return FALSE;
    // Set before SetDockedRect, so that the strip passed to it does not replace the docked
    // rectangle and extent. For a left bar 80 wide, the shell reserves 2 pixels while the stored
    // extent stays 80.
    autoHideActive = TRUE;
    CRect rectScreen;
    GetScreenRect(rectScreen);
    SetDockedRect(side, HiddenStrip(rectScreen), bMove, bNoSetPos);
    // Callers here pass no move when hiding, so the bar remains in full view until this timer
    // finds the cursor outside it.
    SetTimer(TimerSlideOut, SlideOutDelay, NULL);
    return TRUE;
}

void CUIXAppBarWnd::SlideOut()
{
    if (!registered || !autoHideActive)
        return;
    // Set before the slide starts, because each step raises OnMove, and UpdateDockedRect ignores
    // an auto-hide bar just while this flag is set.
    hidden = TRUE;
    SlideTo(HiddenStrip(dockedRect));
}

void CUIXAppBarWnd::SlideIn()
{
    if (!registered || !autoHideActive)
        return;
    SlideTo(dockedRect);
    // Cleared after the slide for the same reason: the moving window must not be recorded as the
    // docked place. The timer then watches for the cursor leaving.
    hidden = FALSE;
    SetTimer(TimerSlideOut, SlideOutDelay, NULL);
}

void CUIXAppBarWnd::SlideTo(const CRect& rectTarget)
{
    if (!registered)
        return;
    BOOL bFullDrag = FALSE;
    ::SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &bFullDrag, 0);
    // Animation follows the user's setting for showing window contents while dragging. Without it
    // the window jumps straight to the target.
    if (!noAnimation && bFullDrag) {
        CRect rectCurrent;
        GetWindowRect(rectCurrent);
        // Twice the move of the centre, halved as the slide goes, so odd sizes move by whole pixels.
        const CSize offset((rectTarget.left + rectTarget.right) - (rectCurrent.left + rectCurrent.right),
                           (rectTarget.top + rectTarget.bottom) - (rectCurrent.top + rectCurrent.bottom));
        const BOOL bSlidingIn =
            rectTarget.Width() > rectCurrent.Width() || rectTarget.Height() > rectCurrent.Height();
        CPoint ptStart = rectCurrent.TopLeft();
        if (bSlidingIn) {
            // Sliding in, the window takes its full size first and starts off the edge. For a left
            // bar going from 0..2 to 0..80, the offset is (0 + 80) - (0 + 2) = 78, so it starts at
            // -78 and ends at 0.
            ptStart = rectTarget.TopLeft() - offset;
            SetWindowPos(NULL, ptStart.x, ptStart.y, rectTarget.Width(), rectTarget.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
        const DWORD dwStart = ::GetTickCount();
        for (DWORD dwElapsed = 0; dwElapsed < SlideTime; dwElapsed = ::GetTickCount() - dwStart) {
            // The position is worked out from the elapsed time, not from a step count, so a slow
            // machine draws fewer steps in the same 200 ms. With an offset of 78, the window has
            // moved 39 pixels after 100 ms.
            const CPoint pt(ptStart.x + (int)(offset.cx * (LONG)dwElapsed / SlideTime),
                            ptStart.y + (int)(offset.cy * (LONG)dwElapsed / SlideTime));
            SetWindowPos(NULL, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            // Painting is forced at each step because no messages are dispatched inside this loop.
            // Sliding in, the bar paints itself; sliding out, the desktop window is updated
            // instead.
            if (bSlidingIn)
                UpdateWindow();
            else
                ::UpdateWindow(::GetDesktopWindow());
        }
    }
    // Sets the exact target, since the last timed step usually falls short of it, and gives the
    // window its final size after a slide out.
    PlaceWindow(rectTarget);
}

//////////////////////////////////////////////////////////////////////////////
// Shell notifications

void CUIXAppBarWnd::OnAppBarPosChanged()
{
    if (!sizing && !dragging)
        UpdateDockedRect();
}

void CUIXAppBarWnd::OnAppBarFullScreenApp(BOOL bOpening)
{
    const UINT nFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    if (bOpening) {
        // Remembers the neighbour above so that the bar can return to its place in the stacking
        // order. If there was none, the NULL passed back later equals HWND_TOP and the bar goes to
        // the top.
        windowAboveBeforeFullScreen = ::GetWindow(m_hWnd, GW_HWNDPREV);
        SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, nFlags);
        return;
    }
    if (alwaysOnTop)
        SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, nFlags);
    else
        ::SetWindowPos(m_hWnd, windowAboveBeforeFullScreen, 0, 0, 0, 0, nFlags);
    windowAboveBeforeFullScreen = NULL;
}

void CUIXAppBarWnd::OnAppBarStateChange(BOOL bAutoHide, BOOL bAlwaysOnTop)
{
    // The bar follows the taskbar's own settings. Plain comparison works because the callback
    // turns the flag bits into 0 or 1; ABS_ALWAYSONTOP is 2 and, passed raw, would differ from
    // TRUE each time.
    if (bAutoHide != autoHide)
        SetAutoHide(bAutoHide);
    if (bAlwaysOnTop != alwaysOnTop)
        SetAlwaysOnTop(bAlwaysOnTop);
}

LRESULT CUIXAppBarWnd::OnAppBarCallback(WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case ABN_STATECHANGE: {
        const UINT nState = GetTaskbarState();
        OnAppBarStateChange((nState & ABS_AUTOHIDE) != 0, (nState & ABS_ALWAYSONTOP) != 0);
        break;
    }
    case ABN_POSCHANGED:
        OnAppBarPosChanged();
        break;
    case ABN_FULLSCREENAPP:
        OnAppBarFullScreenApp((BOOL)lParam);
        break;
    case ABN_WINDOWARRANGE:
        OnAppBarWindowArrange((BOOL)lParam);
        break;
    }
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Saved state

CString CUIXAppBarWnd::GetSectionName(LPCTSTR lpszProfileName, int nIndex) const
{
    CString strSection;
    // The index gives several bars of one profile their own sections. Loading and saving both
    // build the name here, so a change to the format makes earlier saved settings unreachable.
    strSection.Format(_T("%sUIXAppBar-%d"), (LPCTSTR)BuildRegistryPath(g_uixRegistrySectionAppBars, lpszProfileName),
                      nIndex);
    return strSection;
}

BOOL CUIXAppBarWnd::LoadState(LPCTSTR lpszProfileName, int nIndex)
{
    CUIXRegistryScope scope;
    CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
    if (!reg.Open(GetSectionName(lpszProfileName, nIndex)))
        return FALSE;
    reg.ReadNumber(_T("IsAutoHide"), autoHide);
    reg.ReadNumber(_T("IsAlwaysOnTop"), alwaysOnTop);
    reg.ReadNumber(_T("Side"), side);
    reg.ReadRect(_T("RectFloat"), floatRect);
    // The number in each value name is the shell's edge number. The extents are read before
    // SetSide below, because docking takes the bar's size from them.
    for (int i = 0; i < 4; i++) {
        CString strName;
        strName.Format(_T("DimsDock%d"), i);
        reg.ReadNumber(strName, dockExtents[i]);
    }
    // Without a window the values just wait in the fields. With one, the bar is docked or floated
    // at once, and SetSide also applies the auto-hide wish.
    if (GetSafeHwnd() != NULL) {
        if (side == SideFloat)
            Float();
        else
            SetSide(side);
    }
    return TRUE;
}

BOOL CUIXAppBarWnd::SaveState(LPCTSTR lpszProfileName, int nIndex)
{
    CUIXRegistryScope scope;
    CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
    if (!reg.CreateKey(GetSectionName(lpszProfileName, nIndex)))
        return FALSE;
    reg.WriteInt(_T("IsAutoHide"), autoHide);
    reg.WriteInt(_T("IsAlwaysOnTop"), alwaysOnTop);
    reg.WriteInt(_T("Side"), side);
    reg.WriteRect(_T("RectFloat"), floatRect);
    for (int i = 0; i < 4; i++) {
        CString strName;
        strName.Format(_T("DimsDock%d"), i);
        reg.WriteInt(strName, dockExtents[i]);
    }
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Frame, caption and hit testing

void CUIXAppBarWnd::GetBorderSizes(CRect& rect) const
{
    const int cx = ::GetSystemMetrics(SM_CXFRAME);
    const int cy = ::GetSystemMetrics(SM_CYFRAME);
    if (IsFloating()) {
        rect.SetRect(cx, cy, cx, cy);
        return;
    }
    // A docked bar can be resized just at the edge facing the screen's interior, so that side
    // alone gets a thickness: the right for a left bar, the bottom for a top bar.
    rect.SetRectEmpty();
    switch (side) {
    case ABE_LEFT:
        rect.right = cx;
        break;
    case ABE_TOP:
        rect.bottom = cy;
        break;
    case ABE_RIGHT:
        rect.left = cx;
        break;
    case ABE_BOTTOM:
        rect.top = cy;
        break;
    }
}

void CUIXAppBarWnd::GetCaptionRect(CRect& rect) const
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect borders;
    GetBorderSizes(borders);
    rect.SetRect(borders.left, borders.top, rectWindow.Width() - borders.right, borders.top + captionHeight);
}

CString CUIXAppBarWnd::GetCaptionText() const
{
    // The source is a bare handle whose window may have been destroyed since it was set, hence the
    // check before its text is read.
    if (captionSource != NULL && ::IsWindow(captionSource)) {
        CString strText;
        CWnd::FromHandle(captionSource)->GetWindowText(strText);
        return strText;
    }
    return _T("SideBar");
}

void CUIXAppBarWnd::DrawBorder(CDC* pDC)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    rectWindow.MoveToXY(0, 0);
    CRect borders;
    GetBorderSizes(borders);
    CUIXVisualManager::GetInstance()->OnDrawAppBarBorder(pDC, this, rectWindow, borders);
}

void CUIXAppBarWnd::DrawCaption(CDC* pDC)
{
    CRect rectCaption;
    GetCaptionRect(rectCaption);
    CUIXVisualManager::GetInstance()->OnDrawAppBarCaption(pDC, this, rectCaption, GetCaptionText());
}

// Takes a screen point and tests the client area, then the caption, then the frame. The caption
// can be reported as client area for callers that do not want it told apart.
UINT CUIXAppBarWnd::HitTest(CPoint point, BOOL bCaptionCounts)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (!rectWindow.PtInRect(point))
        return HTNOWHERE;
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    if (rectClient.PtInRect(point))
        return HTCLIENT;
    CRect rectCaption;
    GetCaptionRect(rectCaption);
    rectCaption.OffsetRect(rectWindow.TopLeft());
    if (rectCaption.PtInRect(point))
        return bCaptionCounts ? HTCAPTION : HTCLIENT;

    CRect b;
    GetBorderSizes(b);
    // Only a floating bar has corners to size from.
    const BOOL bFloating = IsFloating();
    // The corner squares are half a cursor wide and high. For a docked bar they shrink to nothing,
    // and of the four edges just the inner one has a thickness, so it is the one zone left to hit.
    const int cx = bFloating ? ::GetSystemMetrics(SM_CXCURSOR) / 2 : 0;
    const int cy = bFloating ? ::GetSystemMetrics(SM_CYCURSOR) / 2 : 0;
    const int l = rectWindow.left, t = rectWindow.top, r = rectWindow.right, btm = rectWindow.bottom;
    const struct
    {
        CRect rect;
        UINT hit;
    } zones[] = {
        {CRect(l, t, l + cx, t + cy), HTTOPLEFT},
        {CRect(l + cx, t, r - cx, t + b.top), HTTOP},
        {CRect(r - cx, t, r, t + cy), HTTOPRIGHT},
        {CRect(r - b.right, t + cy, r, btm - cy), HTRIGHT},
        {CRect(r - cx, btm - cy, r, btm), HTBOTTOMRIGHT},
        {CRect(l + cx, btm - b.bottom, r - cx, btm), HTBOTTOM},
        {CRect(l, btm - cy, l + cx, btm), HTBOTTOMLEFT},
        {CRect(l, t + cy, l + b.left, btm - cy), HTLEFT},
    };
    for (const auto& zone : zones)
        if (zone.rect.PtInRect(point))
            return zone.hit;
    return (UINT)CWnd::OnNcHitTest(point);
}

LRESULT CUIXAppBarWnd::OnNcHitTest(CPoint point)
{
    UINT nHit = HitTest(point, TRUE);
    // The bar drags itself: the system's move loop never starts from the caption.
    if (nHit == HTCAPTION && CUIXHeldButtonLoop::IsButtonDown(VK_LBUTTON))
        nHit = HTCLIENT;
    if (!registered)
        return nHit;
    // Indexed by the shell's edge number: a left bar sizes at its right, a top bar at its bottom,
    // and so on. The rest of a docked bar reports client area, which sends presses on the caption
    // to OnLButtonDown.
    static const UINT kInnerEdge[4] = {HTRIGHT, HTBOTTOM, HTLEFT, HTTOP};
    return side >= ABE_LEFT && side <= ABE_BOTTOM && nHit == kInnerEdge[side] ? nHit : HTCLIENT;
}

void CUIXAppBarWnd::OnNcCalcSize(BOOL /*bCalcValidRects*/, NCCALCSIZE_PARAMS* lpncsp)
{
    CRect borders;
    GetBorderSizes(borders);
    // The first rectangle is the window's on entry and the client's on return, in both forms of
    // the message, so the flag can be ignored.
    RECT& rect = lpncsp->rgrc[0];
    rect.left += borders.left;
    rect.top += borders.top + captionHeight;
    rect.right -= borders.right;
    rect.bottom -= borders.bottom;
    // The hidden strip is smaller than the caption and would give a negative height. With a window
    // from 0 to 2, a caption of 20 and a bottom border of 4, top becomes 20 and bottom -2, so
    // bottom is raised to 20.
    if (rect.bottom < rect.top)
        rect.bottom = rect.top;
    if (rect.right < rect.left)
        rect.right = rect.left;
}

void CUIXAppBarWnd::OnNcPaint()
{
    CWindowDC dc(this);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    rectClient.OffsetRect(-rectWindow.TopLeft());
    // The client area is cut out of the clip region so that copying the whole window bitmap cannot
    // paint over the contents.
    dc.ExcludeClipRect(rectClient);
    rectWindow.MoveToXY(0, 0);

    CDC dcMem;
    CBitmap bitmap;
    // Border and caption are composed off screen to avoid flicker, in window coordinates with the
    // origin at the window's corner. If the bitmap cannot be made, they are drawn straight to the
    // window.
    if (dcMem.CreateCompatibleDC(&dc) && bitmap.CreateCompatibleBitmap(&dc, rectWindow.Width(), rectWindow.Height())) {
        CBitmap* pOldBitmap = dcMem.SelectObject(&bitmap);
        DrawBorder(&dcMem);
        DrawCaption(&dcMem);
        CRect rectClip;
        const int nClip = dc.GetClipBox(rectClip);
        if (nClip == SIMPLEREGION)
            dc.BitBlt(rectClip.left, rectClip.top, rectClip.Width(), rectClip.Height(), &dcMem, rectClip.left,
                      rectClip.top, SRCCOPY);
        else if (nClip == COMPLEXREGION)
            dc.BitBlt(0, 0, rectWindow.Width(), rectWindow.Height(), &dcMem, 0, 0, SRCCOPY);
        dcMem.SelectObject(pOldBitmap);
    } else {
        DrawBorder(&dc);
        DrawCaption(&dc);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Window life and shell bookkeeping

void CUIXAppBarWnd::OnDestroy()
{
    // The registration is removed while the handle is still valid, because the shell knows the bar
    // by that handle.
    if (registered)
        UnregisterAppBar();
    CWnd::OnDestroy();
}

void CUIXAppBarWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    if (!registered)
        return;
    // The shell expects an app bar to report its activation. Losing activation also restarts the
    // watch that hides an auto-hide bar once the cursor is outside.
    APPBARDATA data = {};
    SendShell(ABM_ACTIVATE, data);
    if (nState == WA_INACTIVE && autoHideActive)
        SetTimer(TimerSlideOut, SlideOutDelay, NULL);
}

void CUIXAppBarWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    // Default handling of this message is what sends WM_MOVE and WM_SIZE, so OnMove and OnSize
    // have run before the shell is told of the change.
    CWnd::OnWindowPosChanged(lpwndpos);
    if (registered) {
        APPBARDATA data = {};
        SendShell(ABM_WINDOWPOSCHANGED, data);
    }
}

void CUIXAppBarWnd::OnMove(int x, int y)
{
    CWnd::OnMove(x, y);
    if (registered && !sizing && !dragging)
        UpdateDockedRect();
}

void CUIXAppBarWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (registered && !sizing && !dragging)
        UpdateDockedRect();
}

LRESULT CUIXAppBarWnd::OnEnterSizeMove(WPARAM, LPARAM)
{
    if (registered && !dragging) {
        // Keeps the starting rectangle for OnExitSizeMove to compare with, and holds back updates
        // until the user lets go, so the shell is not asked for a new place at each step.
        GetWindowRect(dockedRect);
        sizing = TRUE;
    }
    return Default();
}

LRESULT CUIXAppBarWnd::OnExitSizeMove(WPARAM, LPARAM)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (registered) {
        sizing = FALSE;
        if (rectWindow != dockedRect)
            UpdateDockedRect();
    } else if (!docked) {
        // A floating bar has no shell position to correct; its new rectangle is simply kept for
        // the next Float.
        floatRect = rectWindow;
    }
    return Default();
}

void CUIXAppBarWnd::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CWnd::OnSettingChange(uFlags, lpszSection);
    // A change of settings can alter the space at the edges, so the bar is docked or floated again
    // on its current side.
    SetSide(side);
}

LRESULT CUIXAppBarWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    // Passes the idle update on to nested children that have permanent CWnd objects. The TRUE in
    // wParam asks for command items without a handler to be disabled.
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Dragging and auto hide

void CUIXAppBarWnd::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    GetWindowRect(dragRect);
    dragging = TRUE;
    // The grab point is in client coordinates, so a press on the caption has a negative y.
    // OnMouseMove relies on both points using this origin.
    grabPoint = point;
    // The starting side is kept because side changes during the drag. OnLButtonUp needs it to
    // release the old edge's auto hide, and OnCancelMode to go back.
    if (registered)
        dragStartSide = side;
    if (autoHideActive)
        KillTimer(TimerSlideOut);
    SetCapture();
    ::SetCursor(GetSizeAllCursor());
}

int CUIXAppBarWnd::TrackDrag(CPoint ptScreen)
{
    MONITORINFO info = {sizeof(MONITORINFO)};
    CRect rectWork;
    if (::GetMonitorInfo(::MonitorFromPoint(ptScreen, MONITOR_DEFAULTTONEAREST), &info))
        rectWork = info.rcWork;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    // The band between this inner rectangle and the work area's border, one scroll bar thick, is
    // where docking begins. Further inside, or with Ctrl held, the bar floats if that is allowed.
    CRect rectInner = rectWork;
    rectInner.DeflateRect(::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL));

    const BOOL bCanFloat = (allowed & AllowFloat) != 0;
    const BOOL bNoDocking = (allowed & (AllowDockLeftRight | AllowDockTopBottom)) == 0;
    if (bCanFloat && (rectInner.PtInRect(ptScreen) || bNoDocking || (::GetKeyState(VK_CONTROL) & 0x8000) != 0))
        return SideFloat;

    CRect rectScreen;
    GetScreenRect(rectScreen);
    const int sw = rectScreen.Width(), sh = rectScreen.Height();
    const int nHorzSide = ptScreen.x < sw / 2 ? ABE_LEFT : ABE_RIGHT;
    const int dx = nHorzSide == ABE_LEFT ? ptScreen.x : sw - ptScreen.x;
    const int nVertSide = ptScreen.y < sh / 2 ? ABE_TOP : ABE_BOTTOM;
    const int dy = nVertSide == ABE_TOP ? ptScreen.y : sh - ptScreen.y;

    int nSide = SideFloat;
    // Compares the distances as shares of the screen, cross-multiplied to avoid division. On a
    // 1920 by 1080 screen, a cursor at 100, 200 gives 1920 * 200 = 384000 against 1080 * 100 =
    // 108000, so the left edge is nearer than the top.
    if ((LONGLONG)sw * dy > (LONGLONG)sh * dx && (allowed & AllowDockLeftRight) != 0)
        nSide = nHorzSide;
    else if ((allowed & AllowDockTopBottom) != 0)
        nSide = nVertSide;
    if (nSide == SideFloat)
        return SideFloat;
    dragRect = rectScreen;
    SetExtentFromEdge(nSide, dragRect, dockExtents[nSide]);
    return nSide;
}

void CUIXAppBarWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!dragging) {
        if (!sizing && hidden && autoHide)
            SlideIn();
        CWnd::OnMouseMove(nFlags, point);
        return;
    }
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    const int nSide = TrackDrag(ptScreen);
    if (nSide != SideFloat) {
        // The preview needs the shell's answer about free space, which QueryDockedRect requests
        // just for a registered bar, so registration happens during the drag and not at the drop.
        if (!registered)
            RegisterAppBar();
        if (!docked)
            grabPoint = point;
        docked = TRUE;
        // Set before the window is placed, because SWP_FRAMECHANGED recalculates the frame and
        // GetBorderSizes then reads this side.
        side = nSide;
        QueryDockedRect(nSide, dragRect);
        PlaceWindow(dragRect, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_DRAWFRAME);
        return;
    }

    CRect rect = floatRect;
    // The window follows the cursor, so the client point returns to the grab point after each move
    // and the difference is the step still to make.
    rect.OffsetRect(point - grabPoint);
    // After leaving an edge, the old floating rectangle may lie far from the cursor. It is then
    // moved so that the cursor sits one caption height in from its left and top.
    if (!rect.PtInRect(ptScreen))
        rect.OffsetRect(ptScreen.x - captionHeight - rect.left, ptScreen.y - captionHeight - rect.top);
    floatRect = rect;
    PlaceWindow(rect, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_DRAWFRAME);
    docked = FALSE;
    hidden = FALSE;
}

void CUIXAppBarWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!dragging) {
        CWnd::OnLButtonUp(nFlags, point);
        return;
    }
    ReleaseCapture();
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    dragging = FALSE;
    if (!docked) {
        Float();
        return;
    }
    if (!registered)
        return;
    const BOOL bWasActive = autoHideActive;
    if (bWasActive) {
        // Auto hide still belongs to the edge where the drag began, so side is set back for the
        // release. ApplyAutoHide docks to that side as well, which is why the drop side is
        // restored afterwards.
        const int nDropSide = side;
        side = dragStartSide;
        ApplyAutoHide(FALSE, FALSE, TRUE);
        side = nDropSide;
    }
    const BOOL bWantsAutoHide = bWasActive || autoHide;
    // As in SetSide, the full rectangle is reserved just when auto hide is not wanted or could not
    // be obtained.
    SetDockedRect(side, dragRect, TRUE, bWantsAutoHide);
    docked = TRUE;
    if (bWantsAutoHide && !ApplyAutoHide(TRUE, FALSE, FALSE))
        SetDockedRect(side, dragRect, FALSE, FALSE);
}

void CUIXAppBarWnd::OnCancelMode()
{
    CWnd::OnCancelMode();
    if (!dragging)
        return;
    if (registered) {
        // Returns the bar to where it was before the drag. The dragging flag stays set until the
        // end, so the OnMove and OnSize calls caused by placing the window do not update the
        // docked rectangle.
        side = dragStartSide;
        PlaceWindow(dockedRect);
    } else {
        PlaceWindow(floatRect);
    }
    if (autoHideActive)
        SetTimer(TimerSlideOut, SlideOutDelay, NULL);
    ReleaseCapture();
    dragging = FALSE;
}

void CUIXAppBarWnd::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    // The visible strip may consist of frame alone, so hovering has to be noticed here as well as
    // in OnMouseMove.
    if (hidden && autoHide)
        SlideIn();
    CWnd::OnNcMouseMove(nHitTest, point);
}

void CUIXAppBarWnd::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent) {
    case TimerSlideOut: {
        if (dragging)
            return;
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        CRect rectWindow;
        GetWindowRect(rectWindow);
        // While the cursor stays inside, the timer is left running and checks again every 500 ms.
        // It is stopped once the bar has slid out, and SlideIn starts it anew.
        if (!rectWindow.PtInRect(ptCursor)) {
            SlideOut();
            KillTimer(TimerSlideOut);
        }
        break;
    }
    case TimerSlideIn:
        SlideIn();
        KillTimer(TimerSlideIn);
        break;
    default:
        CWnd::OnTimer(nIDEvent);
    }
}
