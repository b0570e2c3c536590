// The frame implementation's non-client half: the owner-drawn caption and its buttons, the non-client size and
// painting, the window region, the maximized size, the look switch and the frame's own drop shadow.
#include "UIXFrameImpl.h"

#include "UIXDockManager.h"
#include "UIXFrameCaptionButton.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonStatusBar.h"
#include "UIXShadowManager.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <vector>

namespace {

// Invalidate the frame's non-client area and paint it now, without the children.
const UINT kRedrawFrame = RDW_FRAME | RDW_UPDATENOW | RDW_NOCHILDREN | RDW_INVALIDATE;
// The border an owner-drawn frame keeps with small borders.
const int kSmallBorder = 3;
// The gap left at a screen edge that shows an auto-hide taskbar, so that the mouse can still reach it.
const int kAutoHideGap = 2;

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Conditions

BOOL CUIXFrameImpl::IsDwmCompositionUsed() const
{
    return CUIXVisualManager::GetInstance()->IsDwmCompositionUsed();
}

// The visual manager's wish gives way while an OLE item is active in place or hasWindowsMenu is
// set, so the answer can change with no switch of look. Callers ask again on each message and keep
// no copy.
BOOL CUIXFrameImpl::IsOwnerDrawCaption() const
{
    return CUIXVisualManager::GetInstance()->IsOwnerDrawCaption() && !inPlaceActive && !hasWindowsMenu;
}

// GetSafeHwnd answers NULL for a null pointer too, so a frame without a ribbon needs no test of
// its own. A child of a hidden window never counts as visible, so before the frame is shown the
// ribbon's visibility says nothing. Unless bVisibleOnly is set, a hidden frame or a full-screen
// one therefore still counts as ribbon-captioned.
BOOL CUIXFrameImpl::IsRibbonCaption(BOOL bVisibleOnly) const
{
    if (ribbonBar->GetSafeHwnd() == NULL || !ribbonBar->IsReplaceFrameCaption())
        return FALSE;
    BOOL bVisible = ribbonBar->IsWindowVisible();
    if (bVisibleOnly)
        return bVisible;
    return bVisible || IsFullScreen() || !frame->IsWindowVisible();
}

BOOL CUIXFrameImpl::UsesSmallBorders() const
{
    return !IsDwmCompositionUsed() && CUIXVisualManager::GetInstance()->IsSmallSystemBorders() && !isMDIChild;
}

// A maximized or minimized frame gets no border here, so its caption band starts at the window's
// own corner. Layout, hit tests and sizing edges all measure with this one rule; a second rule in
// any of them would make the buttons answer beside where they are drawn.
CSize CUIXFrameImpl::GetCaptionBorder() const
{
    if (frame->IsIconic() || frame->IsZoomed())
        return CSize(0, 0);
    if (UsesSmallBorders())
        return CSize(kSmallBorder, kSmallBorder);
    return CUIXGlobalUtils::GetWindowFrameSize(frame->GetSafeHwnd());
}

//////////////////////////////////////////////////////////////////////////////
// Caption and buttons

CRect CUIXFrameImpl::GetCaptionRect() const
{
    CRect rectWindow;
    frame->GetWindowRect(rectWindow);
    return GetCaptionRect(rectWindow.Size());
}

CRect CUIXFrameImpl::GetCaptionRect(CSize sizeWindow) const
{
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together and either bit passes this test, so a frame
    // that ApplyOwnerDrawnLook robbed of WS_BORDER keeps its band. hadCaption covers a frame that
    // has lost both bits.
    if ((frame->GetStyle() & WS_CAPTION) == 0 && !hadCaption)
        return CRect(0, 0, 0, 0);
    // Window coordinates: the band below the top border. A frame without a view keeps the platform's client
    // edge, so the band is measured from the window rectangle, not from the client area.
    CSize b = GetCaptionBorder();
    // With a border of 3, a caption height of 22 and a window 800 wide, the band is (3, 3)-(797,
    // 25).
    CRect rectCaption(b.cx, b.cy, sizeWindow.cx - b.cx, b.cy + ::GetSystemMetrics(SM_CYCAPTION));
    // The band of a minimized frame is centred in the window's height: 30 high with a band of 22
    // gives a top of (30 - 22) / 2 = 4.
    if (frame->IsIconic()) {
        rectCaption.DeflateRect(::GetSystemMetrics(SM_CXFIXEDFRAME), 0);
        rectCaption.OffsetRect(0, (sizeWindow.cy - rectCaption.Height()) / 2 - rectCaption.top);
    }
    return rectCaption;
}

CPoint CUIXFrameImpl::ScreenToCaption(CPoint pt) const
{
    // The caption rectangle and the buttons lie in window coordinates: the same border rule for hit tests as
    // for the layout.
    CRect rectWindow;
    frame->GetWindowRect(rectWindow);
    return pt - rectWindow.TopLeft();
}

// The hot and pressed buttons are kept as hit codes, not pointers. They are cleared with the list
// so that no code names a button that is gone.
void CUIXFrameImpl::DeleteCaptionButtons()
{
    while (!captionButtons.IsEmpty())
        delete captionButtons.RemoveHead();
    hotCaptionButton = pressedCaptionButton = 0;
}

void CUIXFrameImpl::UpdateCaption(BOOL bPaintNow)
{
    if (!IsOwnerDrawCaption())
        return;
    // The buttons are made on the first call that finds the list empty, from the style the frame
    // has then. A later change of the maximize or minimize box shows only after the list has been
    // emptied.
    if (captionButtons.IsEmpty() && (frame->GetStyle() & WS_SYSMENU) != 0 && frame->GetSystemMenu(FALSE) != NULL) {
        captionButtons.AddTail(new CUIXFrameCaptionButton(UIX_HTCLOSE));
        if (frame->GetStyle() & WS_MAXIMIZEBOX)
            captionButtons.AddTail(new CUIXFrameCaptionButton(UIX_HTMAXBUTTON));
        if (frame->GetStyle() & WS_MINIMIZEBOX)
            captionButtons.AddTail(new CUIXFrameCaptionButton(UIX_HTMINBUTTON));
    }
    const BOOL bMoved = LayOutCaptionButtons(GetCaptionRect());
    // Sent, not posted, and between layout and painting: a handler finds the buttons in their new
    // places and can still change what the redraw below shows.
    frame->SendMessage(UIXM_ONAFTERUPDATECAPTION);
    if ((bPaintNow || bMoved) && !CUIXVisualManager::IsRedrawFollowing())
        frame->RedrawWindow(NULL, NULL, kRedrawFrame);
}

// Old and new rectangles are matched by position in the list, so the visual manager may move the
// buttons but must not add, remove or reorder them during the call. With an empty band nothing is
// laid out and the answer is FALSE.
BOOL CUIXFrameImpl::LayOutCaptionButtons(const CRect& rectCaption)
{
    std::vector<CRect> before;
    for (POSITION pos = captionButtons.GetHeadPosition(); pos != NULL;)
        before.push_back(((CUIXFrameCaptionButton*)captionButtons.GetNext(pos))->GetRect());
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // The visual manager may place the buttons itself; only when it declines are they laid out
    // here.
    if (!rectCaption.IsRectEmpty() && !pManager->OnUpdateNcButtons(frame, captionButtons, rectCaption)) {
        CSize sizeButton = pManager->GetNcBtnSize(FALSE);
        // A size of (0, 0) means that the look has no button size of its own, so the system's
        // caption button metrics are used.
        if (sizeButton == CSize(0, 0)) {
            NONCLIENTMETRICS metrics = {};
            g_uixGlobalData.GetNonClientMetrics(&metrics);
            sizeButton = CSize(metrics.iCaptionWidth, metrics.iCaptionHeight);
        }
        CUIXFrameCaptionButton::LayOutRightToLeft(captionButtons, rectCaption, sizeButton);
    }
    size_t i = 0;
    BOOL bMoved = FALSE;
    for (POSITION pos = captionButtons.GetHeadPosition(); pos != NULL; i++)
        bMoved |= ((CUIXFrameCaptionButton*)captionButtons.GetNext(pos))->GetRect() != before[i];
    return bMoved;
}

void CUIXFrameImpl::OnWindowPosChanging(const WINDOWPOS* lpwndpos)
{
    // The system repaints the frame of a window that changes size before it tells the window of the change:
    // the buttons take their places for the coming size first, so that this paint shows them right.
    if ((lpwndpos->flags & SWP_NOSIZE) != 0 || captionButtons.IsEmpty() || !IsOwnerDrawCaption() ||
        frame->IsIconic() || frame->IsZoomed())
        return;
    // cx and cy can be used only because SWP_NOSIZE was ruled out above. Whether a button moved is
    // ignored, since the system's own repaint follows.
    LayOutCaptionButtons(GetCaptionRect(CSize(lpwndpos->cx, lpwndpos->cy)));
}

// The order of the tests decides who gets a point that several areas share: caption buttons come
// before the sizing edges, so a button that reaches into the edge can still be clicked, and the
// edges come before the band, whose top rows would otherwise only drag the frame.
UINT CUIXFrameImpl::OnNcHitTest(CPoint pt)
{
    if (IsRibbonCaption(TRUE) && ribbonBar->IsTransparentCaption() && IsDwmCompositionUsed())
        return (UINT)g_uixGlobalData.CallDwmDefWindowProc(frame->GetSafeHwnd(), WM_NCHITTEST, 0,
                                                          MAKELPARAM(pt.x, pt.y));
    if (!IsOwnerDrawCaption())
        return 0;
    CPoint ptCaption = ScreenToCaption(pt);
    for (POSITION pos = captionButtons.GetHeadPosition(); pos != NULL;) {
        CUIXFrameCaptionButton* pButton = (CUIXFrameCaptionButton*)captionButtons.GetNext(pos);
        if (pButton->GetRect().PtInRect(ptCaption))
            return pButton->GetHitCode();
    }
    if (const UINT nSizing = HitTestSizingEdges(pt))
        return nSizing;
    CRect rectCaption = GetCaptionRect();
    if (!rectCaption.PtInRect(ptCaption))
        return 0;
    // With the band starting at 3 and a small icon 16 wide the limit is 21: x from 3 to 20 opens
    // the system menu, and from 21 on the point is caption.
    int nIconRight = rectCaption.left + ::GetSystemMetrics(SM_CXSMICON) + 2;
    return ptCaption.x < nIconRight ? HTSYSMENU : HTCAPTION;
}

namespace {

// A style the system takes for a dialog frame, though sizable: WS_DLGFRAME without WS_BORDER.
BOOL IsBorderlessSizable(DWORD dwStyle)
{
    // The comparison holds only with WS_DLGFRAME set and WS_BORDER clear; a full WS_CAPTION has
    // both bits and fails it.
    return (dwStyle & WS_THICKFRAME) != 0 && (dwStyle & (WS_DLGFRAME | WS_BORDER)) == WS_DLGFRAME;
}

} // namespace

// Works in screen coordinates throughout, unlike the caption band and buttons. With a window at
// (0, 0)-(800, 600), edges of 4 and corners of 30, (2, 20) is on the left edge near the top and
// gives HTTOPLEFT, (2, 100) gives HTLEFT, and (20, 20) is on no edge and gives 0.
UINT CUIXFrameImpl::HitTestSizingEdges(CPoint pt) const
{
    const DWORD dwStyle = frame->GetStyle();
    if (!IsBorderlessSizable(dwStyle) || frame->IsZoomed() || frame->IsIconic() || isMDIChild)
        return 0;
    CRect rectWindow;
    frame->GetWindowRect(rectWindow);
    if (!rectWindow.PtInRect(pt))
        return 0;
    // The edges the frame's border takes, at least the system's sizing border; a corner reaches along each edge as
    // far as the system's corners do (a caption button's size).
    const CSize border = GetCaptionBorder();
    // A look with small borders draws 3 pixels; where the system's sizing border is 4, the edge is
    // still 4 wide, so it is no harder to grab than on other windows.
    const int cxEdge = std::max<int>(border.cx, ::GetSystemMetrics(SM_CXSIZEFRAME));
    const int cyEdge = std::max<int>(border.cy, ::GetSystemMetrics(SM_CYSIZEFRAME));
    const int cxCorner = std::max<int>(cxEdge, ::GetSystemMetrics(SM_CXSIZE));
    const int cyCorner = std::max<int>(cyEdge, ::GetSystemMetrics(SM_CYSIZE));
    const BOOL bLeft = pt.x < rectWindow.left + cxEdge, bRight = pt.x >= rectWindow.right - cxEdge;
    const BOOL bTop = pt.y < rectWindow.top + cyEdge, bBottom = pt.y >= rectWindow.bottom - cyEdge;
    if (!bLeft && !bRight && !bTop && !bBottom)
        return 0;
    const BOOL bNearLeft = pt.x < rectWindow.left + cxCorner, bNearRight = pt.x >= rectWindow.right - cxCorner;
    const BOOL bNearTop = pt.y < rectWindow.top + cyCorner, bNearBottom = pt.y >= rectWindow.bottom - cyCorner;
    // Corners are tested before sides, because a point in a corner also lies on at least one side.
    // Reached from either of its two edges, a corner is L-shaped and not a filled square.
    if ((bTop && bNearLeft) || (bLeft && bNearTop))
        return HTTOPLEFT;
    if ((bTop && bNearRight) || (bRight && bNearTop))
        return HTTOPRIGHT;
    if ((bBottom && bNearLeft) || (bLeft && bNearBottom))
        return HTBOTTOMLEFT;
    if ((bBottom && bNearRight) || (bRight && bNearBottom))
        return HTBOTTOMRIGHT;
    return bLeft ? HTLEFT : bRight ? HTRIGHT : bTop ? HTTOP : HTBOTTOM;
}

// The system uses the low four bits of a system command for itself, so sizing from an edge arrives
// as SC_SIZE plus a small number; the mask lets these codes match too.
CUIXFrameImpl::SystemCommandScope::SystemCommandScope(CUIXFrameImpl& frameImpl, UINT nID) : impl(frameImpl)
{
    CFrameWnd* pFrame = impl.frame;
    if ((nID & 0xFFF0) != SC_SIZE || !IsBorderlessSizable(pFrame->GetStyle()) || pFrame->IsZoomed() ||
        pFrame->IsIconic() || impl.isMDIChild)
        return;
    // The style alone: the non-client area the frame computes itself stays as it is.
    impl.changingStyle = TRUE;
    ::SetWindowLong(pFrame->GetSafeHwnd(), GWL_STYLE, pFrame->GetStyle() | WS_BORDER);
    // While the flag is up OnWindowPosChanged returns at once, so lending the border cannot start
    // a new window region.
    impl.changingStyle = FALSE;
    // Noted only when the border was really added, so that the destructor never takes WS_BORDER
    // from a frame that had it on its own.
    borderLent = TRUE;
}

// The window can be destroyed while the command runs, hence the check of the handle. The style is
// read afresh instead of being put back from a saved copy, so that other style changes made during
// the command survive.
CUIXFrameImpl::SystemCommandScope::~SystemCommandScope()
{
    const HWND hFrame = impl.frame->GetSafeHwnd();
    if (!borderLent || !::IsWindow(hFrame))
        return;
    impl.changingStyle = TRUE;
    ::SetWindowLong(hFrame, GWL_STYLE, ::GetWindowLong(hFrame, GWL_STYLE) & ~WS_BORDER);
    impl.changingStyle = FALSE;
}

CUIXFrameCaptionButton* CUIXFrameImpl::FindSysButton(UINT nHit) const
{
    return CUIXFrameCaptionButton::Find(captionButtons, nHit);
}

// Takes a screen point, as OnNcHitTest expects. While a popup menu is open the buttons do not
// follow the mouse.
void CUIXFrameImpl::OnTrackCaptionButtons(CPoint pt)
{
    if (CUIXPopupMenu::GetActivePopupMenu() != NULL)
        return;
    CUIXFrameCaptionButton::TrackHot(captionButtons, OnNcHitTest(pt), hotCaptionButton, pressedCaptionButton, frame,
                                     [this](CUIXFrameCaptionButton* pButton) { RedrawCaptionButton(pButton); });
}

void CUIXFrameImpl::OnNcMouseMove(UINT /*nHitTest*/, CPoint pt)
{
    if (IsOwnerDrawCaption())
        OnTrackCaptionButtons(pt);
}

void CUIXFrameImpl::OnMouseMove(CPoint pt)
{
    if (!IsOwnerDrawCaption())
        return;
    // WM_MOUSEMOVE gives client coordinates and WM_NCMOUSEMOVE screen ones; the conversion lets
    // both share the tracking.
    frame->ClientToScreen(&pt);
    OnTrackCaptionButtons(pt);
}

void CUIXFrameImpl::OnLButtonDown(CPoint /*pt*/)
{
    CUIXFrameCaptionButton::PressHot(captionButtons, hotCaptionButton, pressedCaptionButton,
                                     [this](CUIXFrameCaptionButton* pButton) { RedrawCaptionButton(pButton); });
}

void CUIXFrameImpl::OnLButtonUp(CPoint /*pt*/)
{
    if (!IsOwnerDrawCaption())
        return;
    UINT nPressed = pressedCaptionButton;
    if (nPressed != UIX_HTCLOSE && nPressed != UIX_HTMAXBUTTON && nPressed != UIX_HTMINBUTTON)
        return;
    // Both codes are copied before tracking stops, because StopCaptionButtonsTracking is handed
    // the very fields that hold them. The command runs only when the release is over the pressed
    // button: press close, release over maximize, and nothing happens.
    UINT nHot = hotCaptionButton;
    StopCaptionButtonsTracking();
    // Posted, so that this handler has returned before the frame closes or changes size.
    if (nHot == nPressed)
        frame->PostMessage(WM_SYSCOMMAND, CUIXFrameCaptionButton::GetSysCommand(nPressed, frame), 0);
}

void CUIXFrameImpl::StopCaptionButtonsTracking()
{
    CUIXFrameCaptionButton::StopTracking(captionButtons, hotCaptionButton, pressedCaptionButton,
                                         [this](CUIXFrameCaptionButton* pButton) { RedrawCaptionButton(pButton); });
}

void CUIXFrameImpl::RedrawCaptionButton(CUIXFrameCaptionButton* pButton)
{
    if (pButton == NULL)
        return;
    // redrawArea hands the button's rectangle to OnNcPaint, which passes it to the visual manager.
    // It must be set before the message, which is sent and so handled at once, and emptied after
    // it, or later paints would stay limited to this button.
    redrawArea = pButton->GetRect();
    frame->SendMessage(WM_NCPAINT);
    redrawArea.SetRectEmpty();
    frame->UpdateWindow();
}

//////////////////////////////////////////////////////////////////////////////
// Non-client size and painting

BOOL CUIXFrameImpl::OnNcPaint()
{
    // While updatingParameters is set, owner drawing of the caption is put off; a ribbon caption
    // without composition is still painted by the visual manager.
    BOOL bOwnerDrawn = !g_uixGlobalData.updatingParameters && IsOwnerDrawCaption();
    if (!bOwnerDrawn && !(IsRibbonCaption() && !IsDwmCompositionUsed()))
        return FALSE;
    return CUIXVisualManager::GetInstance()->OnNcPaint(frame, captionButtons, redrawArea);
}

// There are two ways through. With a ribbon caption under composition the client rectangle is
// worked out here in full and the default is skipped. Otherwise the rectangle is only adjusted
// beforehand and, unless the frame is maximized, the default calculation then takes its borders
// off it, so growing the rectangle here cancels part of what the default removes.
BOOL CUIXFrameImpl::OnNcCalcSize(BOOL /*bCalcValidRects*/, NCCALCSIZE_PARAMS* lpncsp)
{
    // A reference, not a copy: CRect adds no data to RECT, so each change to r goes straight into
    // the structure the system reads back.
    CRect& r = *(CRect*)&lpncsp->rgrc[0];
    CSize b = CUIXGlobalUtils::GetWindowFrameSize(frame->GetSafeHwnd());
    BOOL bZoomed = frame->IsZoomed();
    BOOL bAutoHide = g_uixGlobalData.GetTaskbarAutoHideEdges() != 0;

    BOOL bHandled = FALSE;
    if (IsRibbonCaption() && IsDwmCompositionUsed()) {
        // The ribbon keeps the caption rows: the top of the rectangle stays.
        bHandled = TRUE;
        // With an auto-hide taskbar a maximized or full-screen frame keeps its whole rectangle,
        // with no border taken off.
        BOOL bKeepAll = frame->IsWindowVisible() && (bZoomed || IsFullScreen()) && bAutoHide;
        BOOL bForcedLayout = bAutoHide && g_uixGlobalUtils.frameWasMaximized && KeepBarsAtMinSize;
        if (!bKeepAll && !bForcedLayout) {
            r.left += b.cx;
            r.right -= b.cx;
            r.bottom -= b.cy;
        }
    }

    if (ribbonStatusBar->GetSafeHwnd() != NULL && (ribbonStatusBar->IsWindowVisible() || !frame->IsWindowVisible())) {
        // The status bar then draws the bottom border itself, so the client area is extended down
        // over it. With a border of 8 and small borders, 3 is added here and 8 - 3 = 5 by the
        // inflation further down, together the whole border.
        BOOL bBottomFrame = IsOwnerDrawCaption() && CUIXVisualManager::GetInstance()->IsOwnerDrawFrameBorder() && !bZoomed;
        if (bBottomFrame)
            r.bottom += UsesSmallBorders() ? kSmallBorder : b.cy;
        // The status bar is laid out again only when its role changes, since this calculation runs
        // at every frame change.
        if (ribbonStatusBar->IsBottomFrame() != bBottomFrame) {
            ribbonStatusBar->SetBottomFrame(bBottomFrame);
            ribbonStatusBar->AdjustLayout();
        }
    }
    if (bHandled)
        return TRUE;

    // Once WS_BORDER is gone the system no longer sees a caption and reserves no rows for one, so
    // the owner-drawn band gets its height here. A ribbon caption keeps these rows for the ribbon.
    if (!IsRibbonCaption() && IsOwnerDrawCaption() && hadCaption)
        r.top += ::GetSystemMetrics(SM_CYCAPTION);
    // Leaves 3 pixels of border: with a system border of 8 the rectangle grows by 5 on each side,
    // and the default then takes 8.
    if (CUIXVisualManager::GetInstance()->IsOwnerDrawCaption() && UsesSmallBorders() && !bZoomed && !hasWindowsMenu &&
        !inPlaceActive)
        r.InflateRect(b.cx - kSmallBorder, b.cy - kSmallBorder);
    // A maximized frame that draws its own caption takes the rectangle as it stands, with no
    // border removed by the default.
    return bZoomed && (IsRibbonCaption() || IsOwnerDrawCaption());
}

BOOL CUIXFrameImpl::OnNcActivate(BOOL bActive)
{
    if (inPlaceActive)
        return FALSE;
    BOOL bRibbonVisible = ribbonBar->GetSafeHwnd() != NULL && ribbonBar->IsWindowVisible();
    // A frame that loses activation must not keep the ribbon's key tips or keyboard mode, as the
    // following keys go to another window.
    if (!bActive && bRibbonVisible) {
        ribbonBar->HideKeyTips();
        ribbonBar->CancelKeyboardMode(FALSE);
    }
    if (!frame->IsWindowVisible())
        return FALSE;

    BOOL bRepainted = CUIXVisualManager::GetInstance()->OnNcActivate(frame, bActive);
    BOOL bHandled = FALSE;
    if (IsRibbonCaption(TRUE)) {
        // MFC sets WF_STAYACTIVE on a frame that is to look active although another window, such
        // as one of its floating panes, has the activation. The ribbon's caption follows that
        // look.
        BOOL bStayActive = (frame->m_nFlags & WF_STAYACTIVE) != 0;
        ribbonBar->SetCaptionActive(bActive || bStayActive);
        if (bRepainted) {
            ribbonBar->RedrawWindow(NULL, NULL,
                                    RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
            frame->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_INVALIDATE);
            bHandled = TRUE;
        }
    }
    if (ribbonStatusBar->GetSafeHwnd() != NULL)
        ribbonStatusBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // The empty rectangle adds no client area to the repaint; only the non-client frame is
    // redrawn. This is skipped when the ribbon branch has already redrawn the frame.
    if (!bHandled && IsOwnerDrawCaption())
        frame->RedrawWindow(CRect(0, 0, 0, 0), NULL, kRedrawFrame);
    ActivateShadow(bActive);
    // Under composition the default activation must still run, even if the visual manager has
    // repainted.
    return bRepainted && !IsDwmCompositionUsed();
}

//////////////////////////////////////////////////////////////////////////////
// Maximized size

CRect CUIXFrameImpl::GetMaximizedRect() const
{
    CRect rect;
    frame->GetWindowRect(rect);
    // A minimized window reports a place that says nothing of its monitor, so the monitor is found
    // from the position it will be restored to.
    if (frame->IsIconic()) {
        WINDOWPLACEMENT placement = {};
        placement.length = sizeof(placement);
        frame->GetWindowPlacement(&placement);
        rect = placement.rcNormalPosition;
    }
    CRect rectResult;
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfo(::MonitorFromPoint(rect.CenterPoint(), MONITOR_DEFAULTTONEAREST), &info)) {
        const CRect rectWork = info.rcWork;
        const CRect rectMonitor = info.rcMonitor;
        // Maximized positions are given relative to the monitor. For a monitor from x = 1920 to
        // 3840 with a 60 pixel taskbar on its left, the work area starts at 1980: left is 60, and
        // right is 60 + 1860 = 1920.
        rectResult.left = abs(rectWork.left - rectMonitor.left);
        rectResult.top = abs(rectWork.top - rectMonitor.top);
        rectResult.right = rectResult.left + rectWork.Width();
        rectResult.bottom = rectResult.top + rectWork.Height();
    } else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectResult, 0);

    // Only the origin moves; width and height stay those of the work area.
    if (IsRibbonCaption() && IsDwmCompositionUsed())
        rectResult.MoveToXY(0, 0);

    // The mouse must still reach an auto-hide taskbar at the screen edge.
    DWORD dwEdges = g_uixGlobalData.GetTaskbarAutoHideEdges();
    // The system does not take an auto-hide taskbar out of the work area, so the gap is cut here:
    // a height of 1080 becomes 1078 with the taskbar at the bottom. At the top or left the origin
    // moves instead, which must come after the move to (0, 0) above.
    if (dwEdges & UIX_AUTOHIDE_BOTTOM)
        rectResult.bottom -= kAutoHideGap;
    if (dwEdges & UIX_AUTOHIDE_TOP)
        rectResult.top += kAutoHideGap;
    if (dwEdges & UIX_AUTOHIDE_RIGHT)
        rectResult.right -= kAutoHideGap;
    if (dwEdges & UIX_AUTOHIDE_LEFT)
        rectResult.left += kAutoHideGap;
    return rectResult;
}

void CUIXFrameImpl::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    DWORD dwStyle = frame->GetStyle();
    // A frame that still has its system border and no ribbon caption keeps the system's own
    // limits. ClampMaximizedSize starts with the same test, and the two must agree, or the clamp
    // would cut a size that was allowed here.
    if ((dwStyle & WS_CAPTION) != 0 && (dwStyle & WS_BORDER) != 0 && !IsRibbonCaption())
        return;
    CRect rect = GetMaximizedRect();
    lpMMI->ptMaxPosition = rect.TopLeft();
    lpMMI->ptMaxSize = CPoint(rect.Width(), rect.Height());
    if (ribbonBar->GetSafeHwnd() != NULL && ribbonBar->IsReplaceFrameCaption() && !IsDwmCompositionUsed())
        lpMMI->ptMinTrackSize = CPoint(::GetSystemMetrics(SM_CXMINTRACK), ::GetSystemMetrics(SM_CYMINTRACK));
}

// Only ever lowers the two values; a size that already fits is left alone.
void CUIXFrameImpl::ClampMaximizedSize(int& cx, int& cy) const
{
    DWORD dwStyle = frame->GetStyle();
    if ((dwStyle & WS_CAPTION) != 0 && (dwStyle & WS_BORDER) != 0 && !IsRibbonCaption())
        return;
    CRect rect = GetMaximizedRect();
    cx = std::min<int>(cx, rect.Width());
    cy = std::min<int>(cy, rect.Height());
}

//////////////////////////////////////////////////////////////////////////////
// The look

void CUIXFrameImpl::UpdateShadow()
{
    DWORD dwStyle = frame->GetStyle();
    BOOL bNoShadow = !CUIXVisualManager::GetInstance()->IsSmallSystemBorders() || isMDIChild ||
                     (dwStyle & WS_CHILD) != 0 || hasWindowsMenu || inPlaceActive;
    if (bNoShadow) {
        if (!g_uixGlobalData.shadowsSupported)
            CUIXGlobalUtils::EnableWindowShadow(frame, FALSE);
        delete shadow;
        shadow = NULL;
        return;
    }
    if (!g_uixGlobalData.shadowsSupported) {
        CUIXGlobalUtils::EnableWindowShadow(frame, TRUE);
        return;
    }
    delete shadow;
    shadow = new CUIXShadowManager(frame, (dwStyle & WS_THICKFRAME) != 0);
    shadow->Create(CSize(0, 0), -1, -1, 0.0, 0.0);
}

void CUIXFrameImpl::ApplyStandardLook()
{
    BOOL bMaximized = frame->IsZoomed();
    // Read before the style changes: after ModifyStyle the border is back and the test would fail,
    // yet the maximized case below still needs the answer. hadBorder keeps a frame that never had
    // a border from gaining one.
    BOOL bRestored = (frame->GetStyle() & WS_BORDER) == 0 && hadBorder && !isMDIChild;
    // In a switch of look the frame is painted whole right after: its frame change and region paint nothing.
    const BOOL bRedraw = !CUIXVisualManager::IsRedrawFollowing();
    if (bRestored) {
        // SWP_FRAMECHANGED makes the system send position messages during the call. Without the
        // flag OnWindowPosChanged would answer them by setting the region that is being taken off
        // here.
        changingStyle = TRUE;
        frame->ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED | (bRedraw ? 0 : SWP_NOREDRAW));
        changingStyle = FALSE;
    }
    frame->SetWindowRgn(NULL, bRedraw);
    regionSet = FALSE;

    CRect rectWindow;
    frame->GetWindowRect(rectWindow);
    if (bMaximized && bRestored) {
        // A maximized frame that gets its border back is placed so that the border lies beyond the work area.
        CRect rect = rectWindow;
        frame->CalcWindowRect(rect, CWnd::adjustBorder);
        // CalcWindowRect also adds the caption's height on top. For a work area starting at 0, a
        // border of 8 and a caption of 23 the top becomes -31, and the offset brings it to -8, so
        // only the border lies above the edge.
        if ((frame->GetStyle() & WS_CAPTION) == WS_CAPTION)
            rect.OffsetRect(0, ::GetSystemMetrics(SM_CYCAPTION));
        frame->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // The system computes the non-client area again in place: one frame change, not a size and a size back
    // (each of which lays the whole frame out and repaints it).
    frame->SetWindowPos(NULL, 0, 0, 0, 0,
                        SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED |
                            (bRedraw ? 0 : SWP_NOREDRAW));
}

void CUIXFrameImpl::ApplyOwnerDrawnLook()
{
    // The mirror of the test in ApplyStandardLook: once the border is gone a further switch
    // between owner-drawn looks finds nothing to remove and does not maximize the frame again.
    BOOL bRemoved = (frame->GetStyle() & WS_BORDER) != 0 && hadBorder && !isMDIChild;
    if (bRemoved) {
        changingStyle = TRUE;
        frame->ModifyStyle(WS_BORDER, 0,
                           SWP_FRAMECHANGED | (CUIXVisualManager::IsRedrawFollowing() ? SWP_NOREDRAW : 0));
        changingStyle = FALSE;
    }
    CRect rectWindow;
    frame->GetWindowRect(rectWindow);
    regionSet = CUIXVisualManager::GetInstance()->OnSetWindowRegion(frame, rectWindow.Size());
    if (frame->IsZoomed() && bRemoved) {
        // Only a new maximize places the frame at the work area that the owner-drawn frame takes.
        frame->ShowWindow(UsesSmallBorders() ? SW_RESTORE : SW_MINIMIZE);
        frame->ShowWindow(SW_SHOWMAXIMIZED);
    }
}

// suspended stays NULL when nothing was switched off, and the destructor then does nothing. Hidden
// frames must be left out, because WM_SETREDRAW with TRUE makes a hidden window visible.
CUIXFrameImpl::CSwitchLayoutScope::CSwitchLayoutScope(CWnd* pFrame) : suspended(NULL)
{
    if (!CUIXVisualManager::IsRedrawFollowing() || pFrame->GetSafeHwnd() == NULL ||
        (pFrame->GetStyle() & WS_CHILD) != 0 || !pFrame->IsWindowVisible())
        return;
    suspended = pFrame->GetSafeHwnd();
    ::SendMessage(suspended, WM_SETREDRAW, FALSE, 0);
}

CUIXFrameImpl::CSwitchLayoutScope::~CSwitchLayoutScope()
{
    if (suspended != NULL && ::IsWindow(suspended))
        ::SendMessage(suspended, WM_SETREDRAW, TRUE, 0);
}

// The order matters: the ribbon takes the new look first, then the border and region are set, then
// the caption is laid out, since its band depends on the border, and the panes come last, in the
// client area that results.
void CUIXFrameImpl::OnChangeVisualManager()
{
    g_uixGlobalData.EnableNonClientRendering(frame->GetSafeHwnd(), IsDwmCompositionUsed());
    UpdateShadow();

    if (ribbonBar->GetSafeHwnd() != NULL) {
        ribbonBar->OnChangeVisualManager();
        if ((ribbonBar->IsWindowVisible() || !frame->IsWindowVisible()) && ribbonBar->IsReplaceFrameCaption()) {
            ribbonBar->AdjustLayout();
            // Under composition a ribbon caption needs no border change, region or caption buttons
            // from the frame, so the rest is skipped.
            if (IsDwmCompositionUsed())
                return;
        }
    }
    if (!IsRibbonCaption() && !IsOwnerDrawCaption())
        ApplyStandardLook();
    else
        ApplyOwnerDrawnLook();
    UpdateCaption();
    // The look measures the ribbon (its tab row, application button and pages) and the bars otherwise, and its
    // non-client area need not change the client's size: the ribbon and the frame are laid out anew in the look
    // now, not at the next size or page change. The switch's redraw paints them.
    if (ribbonBar->GetSafeHwnd() != NULL)
        ribbonBar->AdjustLayout();
    if (!frame->IsIconic()) {
        // The scope ends right after RecalcLayout, so redrawing is back on before the switch
        // paints the frame.
        CSwitchLayoutScope scope(frame);
        frame->RecalcLayout();
    }
}

void CUIXFrameImpl::OnDWMCompositionChanged()
{
    if (IsRibbonCaption(TRUE))
        ribbonBar->DWMCompositionChanged();
    OnChangeVisualManager();
}

void CUIXFrameImpl::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    // Setting a window region makes the system send position messages again; the flag raised
    // further down stops that second round here.
    if (changingStyle || inPlaceActive)
        return;
    CSize size(lpwndpos->cx, lpwndpos->cy);
    // With SWP_NOSIZE the cx and cy of the structure mean nothing, so the size comes from the
    // window itself.
    if (lpwndpos->flags & SWP_NOSIZE) {
        CRect rectWindow;
        frame->GetWindowRect(rectWindow);
        size = rectWindow.Size();
    }
    if ((lpwndpos->flags & SWP_NOSIZE) == 0 && ribbonBar->GetSafeHwnd() != NULL && !frame->IsIconic())
        ribbonBar->CheckFrameSize(size.cx, size.cy);
    // A mere move keeps the region, which is relative to the window; only a new size or a frame
    // change needs another one.
    BOOL bChanged = (lpwndpos->flags & SWP_NOSIZE) == 0 || (lpwndpos->flags & SWP_FRAMECHANGED) != 0;
    if (!bChanged || (ribbonBar == NULL && !IsOwnerDrawCaption()))
        return;
    changingStyle = TRUE;
    // The old value is put back instead of FALSE, so that a suspension already in force further
    // out stays in force.
    BOOL bLayoutSuspended = CUIXDockManager::m_bLayoutSuspended;
    if (dockManager != NULL)
        CUIXDockManager::m_bLayoutSuspended = TRUE;
    regionSet = CUIXVisualManager::GetInstance()->OnSetWindowRegion(frame, size);
    CUIXDockManager::m_bLayoutSuspended = bLayoutSuspended;
    changingStyle = FALSE;
    // Comes last, with both flags back, so that layouts asked for while the region was set run
    // against the finished frame.
    CUIXDockManager::RunLayoutsAskedWhileSuspended();
}
