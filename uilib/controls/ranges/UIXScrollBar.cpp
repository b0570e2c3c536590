// The scroll bar's state, mouse tracking, auto-repeat and messages. Its geometry and painting are in
// UIXScrollBarDraw.cpp.
#include "UIXScrollBar.h"

#include "UIXMemDC.h"
#include "UIXTrackMouse.h"
#include "UIXVisualManager.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CUIXScrollBar, CScrollBar)

BEGIN_MESSAGE_MAP(CUIXScrollBar, CScrollBar)
    ON_WM_PAINT()
    ON_WM_CANCELMODE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_TIMER()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXScrollBar::OnPrintClient)
END_MESSAGE_MAP()

CUIXScrollBar::CUIXScrollBar()
    : autoDelete(FALSE), onGlass(FALSE), visualStyle(styleVisualManager), trackingMouse(FALSE), hotPart(partNone),
      pressedPart(partNone), previousCapture(NULL), disabledArrows(0), repeatDelayTimerOn(FALSE),
      repeatTimerOn(FALSE), dragStartPoint(0, 0), dragThumbRect(0, 0, 0, 0), dragStartThumbRect(0, 0, 0, 0),
      dragPos(0), settingValues(FALSE)
{
}

CUIXScrollBar::~CUIXScrollBar()
{
}

void CUIXScrollBar::SetVisualStyle(int nStyle, BOOL bRedraw)
{
    visualStyle = nStyle;
    // The style may be set before the window exists; the first paint then picks it up.
    if (bRedraw && GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CUIXScrollBar::IsOwnDrawn() const
{
    if (visualStyle == styleSystem)
        return FALSE;
    // Only styleColors draws itself without asking. The other styles, styleOwnerDraw included,
    // follow the visual manager's answer, which the handlers ask for again on each message, so the
    // bar can change sides when the manager changes.
    return visualStyle == styleColors || CUIXVisualManager::GetInstance()->IsOwnerDrawScrollBar();
}

int CUIXScrollBar::PosFromThumbOffset(int nOffset, int nRange)
{
    SCROLLINFO info = {};
    GetScrollInfo(&info, SIF_RANGE | SIF_PAGE);
    // The last position that still shows a full page, which is where the thumb meets the second
    // arrow. A range of 0 to 100 with a page of 11 gives 100 - 11 + 1 = 90.
    const int nLast = info.nMax - (int)info.nPage + 1;
    if (nLast < info.nMin)
        return 0;
    // A thumb that fills its track has nowhere to go.
    if (nRange <= 0)
        return info.nMin;
    // Scales the pixel offset to the positions and rounds to the nearest. With positions 0 to 90
    // and a track of 120 pixels, an offset of 30 gives 22.5, which becomes 23. The product is
    // taken in double so that a large range cannot overflow an int.
    const int nPos = info.nMin + (int)std::floor((double)nOffset * (nLast - info.nMin) / nRange + 0.5);
    return std::max(info.nMin, std::min(nPos, nLast));
}

void CUIXScrollBar::NotifyParent(UINT nCode, int nPos)
{
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    // Sent, not posted, so the parent has handled the step, and usually set the new position,
    // before the caller redraws. MAKEWPARAM keeps only the low 16 bits of nPos: 70000 arrives as
    // 4464. A parent with a larger range asks for SIF_TRACKPOS during the drag, which WindowProc
    // answers with the full dragPos.
    pParent->SendMessage(IsHorizontal() ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(nCode, nPos), (LPARAM)m_hWnd);
}

void CUIXScrollBar::RedrawNow()
{
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CUIXScrollBar::ScrollByPressedPart()
{
    // Sliding off the pressed part only pauses the repeat: the timer keeps running, its ticks do
    // nothing, and scrolling resumes when the cursor returns.
    if (pressedPart != hotPart || GetParent() == NULL)
        return;
    switch (pressedPart) {
    case partFirstArrow:
        NotifyParent(SB_LINEUP);
        break;
    case partSecondArrow:
        NotifyParent(SB_LINEDOWN);
        break;
    case partChannelBefore:
        NotifyParent(SB_PAGEUP);
        break;
    case partChannelAfter:
        NotifyParent(SB_PAGEDOWN);
        break;
    default:
        break;
    }
}

void CUIXScrollBar::KillRepeatTimers()
{
    if (repeatDelayTimerOn)
        KillTimer(kRepeatDelayTimer);
    if (repeatTimerOn)
        KillTimer(kRepeatTimer);
    repeatDelayTimerOn = repeatTimerOn = FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Mouse

void CUIXScrollBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!IsOwnDrawn()) {
        CScrollBar::OnMouseMove(nFlags, point);
        return;
    }
    const BOOL bButtonDown = (nFlags & MK_LBUTTON) != 0;
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    const int nPart = HitTest(ptScreen);
    // A part made hot with the button down (a drag from elsewhere passing over, or the bar moved under a pressed
    // cursor) needs the leave notice as well: no plain move may come before the cursor goes.
    if (!bButtonDown || nPart != partNone)
        TrackLeave();
    if (nPart != hotPart) {
        hotPart = nPart;
        RedrawNow();
    }
    // The drag depends on pressedPart and not on the part under the cursor, so it goes on when the
    // cursor leaves the thumb or the bar.
    if (bButtonDown && pressedPart == partThumb)
        DragThumb(point);
}

void CUIXScrollBar::DragThumb(CPoint point)
{
    CRect rectClient;
    GetClientRect(rectClient);
    const BOOL bHorz = IsHorizontal();
    const int nArrow = GetArrowLength(rectClient, bHorz);
    // The thumb keeps the length it had at the press, even if the parent changes the range or page
    // during the drag.
    const int nThumb = bHorz ? dragStartThumbRect.Width() : dragStartThumbRect.Height();
    const int nTrackStart = (bHorz ? rectClient.left : rectClient.top) + nArrow;
    // The furthest start the thumb can take, not the end of the track. A bar 200 long with arrows
    // of 17 and a thumb of 40 lets the start run from 17 to 143, so 126 pixels stand for the whole
    // range.
    const int nTrackEnd = (bHorz ? rectClient.right : rectClient.bottom) - nArrow - nThumb;

    // How far the cursor is from the bar, across it.
    const int nAcross = bHorz ? std::max(rectClient.top - point.y, point.y - rectClient.bottom)
                              : std::max(rectClient.left - point.x, point.x - rectClient.right);
    CRect rectThumb = dragStartThumbRect;
    // Within the tolerance the thumb follows the cursor; otherwise rectThumb stays at the start
    // rectangle and the position goes back with it. Below a horizontal bar 17 high, y = 160 is 143
    // away and still drags, while y = 170 is 153 away and snaps back. Moving closer again resumes
    // the drag.
    if (nAcross < kDragTolerance) {
        const int nStart = bHorz ? dragStartThumbRect.left : dragStartThumbRect.top;
        // Measured from the press and not from the last move, so clamping at the track's ends adds
        // up no error and the thumb stays under the same spot of the cursor.
        const int nMoved = bHorz ? point.x - dragStartPoint.x : point.y - dragStartPoint.y;
        const int nNewStart = std::max(nTrackStart, std::min(nStart + nMoved, nTrackEnd));
        if (bHorz)
            rectThumb.OffsetRect(nNewStart - nStart, 0);
        else
            rectThumb.OffsetRect(0, nNewStart - nStart);
    }
    if (rectThumb == dragThumbRect)
        return;
    dragThumbRect = rectThumb;
    const int nOffset = (bHorz ? rectThumb.left : rectThumb.top) - nTrackStart;
    const int nPos = PosFromThumbOffset(nOffset, nTrackEnd - nTrackStart);
    // Several pixels can map to one position. The parent hears only of a changed position, while
    // the thumb is redrawn for every pixel it moves.
    if (nPos != dragPos) {
        dragPos = nPos;
        NotifyParent(SB_THUMBTRACK, nPos);
    }
    RedrawNow();
}

void CUIXScrollBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!IsOwnDrawn()) {
        CScrollBar::OnLButtonDown(nFlags, point);
        return;
    }
    // Must be read before SetCapture, which would replace it with this window. OnCancelMode gives
    // the capture back.
    previousCapture = ::GetCapture();
    SetCapture();
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    const int nPart = HitTest(ptScreen);
    if (nPart == partThumb) {
        CRect rectClient;
        GetClientRect(rectClient);
        dragStartPoint = point;
        // Both rectangles start equal: dragStartThumbRect stays fixed as the origin of the drag,
        // and dragThumbRect follows the cursor.
        dragStartThumbRect = dragThumbRect = CalcThumbRect(rectClient, IsHorizontal());
        dragPos = GetScrollPos();
    }
    // Set before the parent is notified, because WindowProc reports dragPos as the track position
    // only while the thumb is the pressed part.
    pressedPart = nPart;
    RedrawNow();
    if (nPart == partNone)
        return;
    if (nPart == partThumb) {
        NotifyParent(SB_THUMBTRACK, dragPos);
        RedrawNow();
        return;
    }
    // The first step comes at once, the second after kRepeatDelay and one more period: at about 0
    // and 550 ms, then every 50 ms.
    ScrollByPressedPart();
    repeatDelayTimerOn = SetTimer(kRepeatDelayTimer, kRepeatDelay, NULL) != 0;
}

void CUIXScrollBar::OnTimer(UINT_PTR nIDEvent)
{
    // The flags are checked as well as the ids, as a WM_TIMER already queued when its timer was
    // killed can still arrive.
    if (nIDEvent == kRepeatDelayTimer && repeatDelayTimerOn) {
        repeatDelayTimerOn = FALSE;
        KillTimer(kRepeatDelayTimer);
        repeatTimerOn = SetTimer(kRepeatTimer, kRepeatPeriod, NULL) != 0;
    } else if (nIDEvent == kRepeatTimer && repeatTimerOn) {
        ScrollByPressedPart();
    } else {
        CScrollBar::OnTimer(nIDEvent);
    }
}

void CUIXScrollBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!IsOwnDrawn()) {
        CScrollBar::OnLButtonUp(nFlags, point);
        return;
    }
    // Copied first, because OnCancelMode resets pressedPart while it ends the press.
    const int nPart = pressedPart;
    const int nPos = dragPos;
    OnCancelMode();
    if (nPart == partNone || GetParent() == NULL)
        return;
    if (nPart == partThumb) {
        // The position is stored before SB_THUMBPOSITION goes out, so a parent that reads it from
        // the bar in its handler gets the dropped one.
        if (nPos != GetScrollPos())
            SetScrollPos(nPos, FALSE);
        NotifyParent(SB_THUMBPOSITION, nPos);
    }
    // Closes arrow and channel presses as well as drags; a press that OnCancelMode ended earlier
    // gets no SB_ENDSCROLL, since pressedPart is then partNone.
    NotifyParent(SB_ENDSCROLL);
}

void CUIXScrollBar::OnCancelMode()
{
    KillRepeatTimers();
    // Also reached from WM_LBUTTONUP, so the default processing is asked for by name.
    DefWindowProc(WM_CANCELMODE, 0, 0);
    // A bar the system tracks has no capture or pressed part of its own to undo.
    if (!IsOwnDrawn())
        return;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    dragStartPoint = CPoint(0, 0);
    // The window that had the capture before the press may have been destroyed meanwhile.
    HWND hWndPrevious = previousCapture;
    // Cleared before the capture is handed on, since changing the capture sends messages that
    // could lead back here.
    previousCapture = NULL;
    if (hWndPrevious != NULL && ::IsWindow(hWndPrevious))
        ::SetCapture(hWndPrevious);

    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    const int nPart = HitTest(ptCursor);
    // A press released over a part leaves it hot: the leave notice clears it when the cursor goes.
    if (nPart != partNone)
        TrackLeave();
    if (pressedPart != partNone || nPart != hotPart) {
        hotPart = nPart;
        pressedPart = partNone;
        RedrawNow();
    }
}

void CUIXScrollBar::TrackLeave()
{
    // One request lasts until WM_MOUSELEAVE arrives; OnMouseLeave clears the flag so that the next
    // move asks again.
    if (trackingMouse)
        return;
    TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
    trackingMouse = TrackMouseLeave(&track) != 0;
}

void CUIXScrollBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!IsOwnDrawn()) {
        CScrollBar::OnLButtonDblClk(nFlags, point);
        return;
    }
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    const int nPart = HitTest(ptScreen);
    // Windows sends the second press of a fast pair as a double click and not as WM_LBUTTONDOWN,
    // so without this step quick clicking on an arrow would lose every other one. No press is
    // recorded, so the button release that follows notifies nothing.
    if (nPart != partFirstArrow && nPart != partSecondArrow)
        return;
    // Posted: the press before the double click has sent its own step.
    pParent->PostMessage(IsHorizontal() ? WM_HSCROLL : WM_VSCROLL,
                         MAKEWPARAM(nPart == partFirstArrow ? SB_LINEUP : SB_LINEDOWN, 0), (LPARAM)m_hWnd);
}

void CUIXScrollBar::OnRButtonUp(UINT nFlags, CPoint point)
{
    // The system's context menu of scroll bars stays away from a bar that draws itself.
    if (!IsOwnDrawn())
        CScrollBar::OnRButtonUp(nFlags, point);
}

void CUIXScrollBar::OnMouseLeave()
{
    if (!IsOwnDrawn()) {
        CScrollBar::OnMouseLeave();
        return;
    }
    trackingMouse = FALSE;
    hotPart = partNone;
    RedrawNow();
}

BOOL CUIXScrollBar::PreTranslateMessage(MSG* pMsg)
{
    // During a press, moves go straight to the handler and are not dispatched, so the base class's
    // message filtering does not see them. GET_X_LPARAM and GET_Y_LPARAM keep the sign, which
    // matters as the captured cursor can be left of or above the bar.
    if (pMsg->message == WM_MOUSEMOVE && pMsg->hwnd == m_hWnd && pressedPart != partNone && IsOwnDrawn()) {
        OnMouseMove((UINT)pMsg->wParam, CPoint(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)));
        return TRUE;
    }
    return CScrollBar::PreTranslateMessage(pMsg);
}

//////////////////////////////////////////////////////////////////////////////
// Painting messages

void CUIXScrollBar::OnPaint()
{
    if (!IsOwnDrawn()) {
        // The system draws the bar. Under a clip that leaves it only a few columns (the rest covered by a
        // sibling, such as a pane slid out over it) it puts there its thumb's edge, which its whole picture has
        // elsewhere, and once uncovered the bar shows the two pictures side by side. The system's picture is
        // drawn whole into a bitmap (its paint into the DC handed in wParam) and the painted part copied.
        CPaintDC dc(this);
        CRect rect;
        GetClientRect(rect);
        if (rect.IsRectEmpty())
            return;
        CDC memDC;
        CBitmap bitmap;
        // If the bitmap cannot be made, the system paints directly into the window's DC, so the
        // bar still appears.
        if (!memDC.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, rect.Width(), rect.Height())) {
            DefWindowProc(WM_PAINT, (WPARAM)dc.GetSafeHdc(), 0);
            return;
        }
        CBitmap* pOld = memDC.SelectObject(&bitmap);
        DefWindowProc(WM_PAINT, (WPARAM)memDC.GetSafeHdc(), 0);
        // The paint DC clips the copy to the area that needs painting, while the bitmap holds the
        // whole bar.
        dc.BitBlt(0, 0, rect.Width(), rect.Height(), &memDC, 0, 0, SRCCOPY);
        // The bitmap must be out of the DC before its destructor runs, as GDI does not delete a
        // selected bitmap.
        memDC.SelectObject(pOld);
        return;
    }
    CPaintDC dc(this);
    CUIXMemDC memDC(dc, this);
    DoPaint(&memDC.GetDC());
}

BOOL CUIXScrollBar::OnEraseBkgnd(CDC* pDC)
{
    return IsOwnDrawn() ? TRUE : CScrollBar::OnEraseBkgnd(pDC);
}

LRESULT CUIXScrollBar::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if (!IsOwnDrawn() || (lParam & PRF_CLIENT) == 0)
        return Default();
    CDC* pDC = CDC::FromHandle((HDC)wParam);
    DoPaint(pDC);
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Window procedure

LRESULT CUIXScrollBar::SetScrollValues(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A nested message goes straight through, so that only the outer one compares the values and
    // redraws.
    if (settingValues)
        return CScrollBar::WindowProc(message, wParam, lParam);
    // Taken before the message is processed, as the old values are gone afterwards.
    SCROLLINFO before = {};
    GetScrollInfo(&before, SIF_ALL);

    settingValues = TRUE;
    SendMessage(WM_SETREDRAW, FALSE);
    const LRESULT lResult = CScrollBar::WindowProc(message, wParam, lParam);
    SendMessage(WM_SETREDRAW, TRUE);
    settingValues = FALSE;

    BOOL bRedraw = FALSE;
    switch (message) {
    case SBM_SETPOS:
        // lParam is the caller's redraw flag. Setting position 20 on a bar already at 20 redraws
        // nothing.
        bRedraw = lParam != 0 && (int)wParam != before.nPos;
        break;
    case SBM_SETRANGEREDRAW:
        bRedraw = (int)wParam != before.nMin || (int)lParam != before.nMax;
        break;
    case SBM_SETSCROLLINFO: {
        const SCROLLINFO* pInfo = (const SCROLLINFO*)lParam;
        if (wParam != 0 && pInfo != NULL) {
            const UINT nMask = pInfo->fMask;
            // Only fields named in fMask count; the others may hold anything.
            bRedraw = ((nMask & SIF_PAGE) != 0 && pInfo->nPage != before.nPage) ||
                      ((nMask & SIF_POS) != 0 && pInfo->nPos != before.nPos) ||
                      ((nMask & SIF_RANGE) != 0 && (pInfo->nMin != before.nMin || pInfo->nMax != before.nMax)) ||
                      ((nMask & SIF_TRACKPOS) != 0 && pInfo->nTrackPos != before.nTrackPos);
        }
        break;
    }
    default: // SBM_SETRANGE never redraws
        break;
    }
    // During a thumb drag the redraw is left to DragThumb, which does it after the parent has
    // answered SB_THUMBTRACK.
    if (bRedraw && pressedPart != partThumb)
        RedrawNow();
    return lResult;
}

LRESULT CUIXScrollBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (GetSafeHwnd() == NULL || !IsOwnDrawn())
        return CScrollBar::WindowProc(message, wParam, lParam);
    switch (message) {
    case SBM_SETPOS:
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
    case SBM_SETSCROLLINFO:
        return SetScrollValues(message, wParam, lParam);
    case SBM_ENABLE_ARROWS: {
        const LRESULT lResult = CScrollBar::WindowProc(message, wParam, lParam);
        // Stored only when the control accepted the change, so the arrows drawn as disabled match
        // its state.
        if (lResult != 0 && (UINT)wParam != disabledArrows) {
            disabledArrows = (UINT)wParam;
            RedrawNow();
        }
        return lResult;
    }
    case SBM_GETSCROLLINFO: {
        const LRESULT lResult = CScrollBar::WindowProc(message, wParam, lParam);
        SCROLLINFO* pInfo = (SCROLLINFO*)lParam;
        // The control knows nothing of a drag tracked here, so its own track position is replaced
        // by dragPos.
        if (pressedPart == partThumb && pInfo != NULL && (pInfo->fMask & SIF_TRACKPOS) != 0)
            pInfo->nTrackPos = dragPos;
        return lResult;
    }
    default:
        return CScrollBar::WindowProc(message, wParam, lParam);
    }
}

void CUIXScrollBar::PostNcDestroy()
{
    CScrollBar::PostNcDestroy();
    // With autoDelete set, the object must come from new and must not be touched after its window
    // is destroyed. The delete comes last, as no member may be used after it.
    if (autoDelete)
        delete this;
}
