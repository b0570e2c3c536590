/*
 * Draws a track bar's background, channel, ticks, selection marks and thumb, mostly through the
 * visual manager, while the underlying control keeps the values and does the dragging.
 * SliderGeometry asks the control for its channel and thumb on each use, and the tick and
 * selection functions work from it, so no geometry is stored in the class. The mouse handlers keep
 * the hot and pressed flags; Redraw paints synchronously, so a flag must be set before it is
 * called. Until visual manager mode is switched on, painting is left to the control.
 */
#include "UIXSliderCtrl.h"

#include "UIXDrawManager.h"
#include "UIXDrawOnGlass.h"
#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXRegisteredMessages.h"
#include "UIXTrackMouse.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <climits>

IMPLEMENT_DYNAMIC(CUIXSliderCtrl, CSliderCtrl)

BEGIN_MESSAGE_MAP(CUIXSliderCtrl, CSliderCtrl)
    ON_WM_ERASEBKGND()
    ON_WM_CANCELMODE()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_PAINT()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDOWN()
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLVMMODE, &CUIXSliderCtrl::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLAERO, &CUIXSliderCtrl::OnSetControlAero)
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXSliderCtrl::OnPrintClient)
    ON_MESSAGE(TBM_SETTICFREQ, &CUIXSliderCtrl::OnSetTicFreq)
END_MESSAGE_MAP()

namespace {

const COLORREF kGlassFocusColor = RGB(0x7F, 0x7F, 0x7F);

// The geometry every slider drawing and the selection rectangle read from the control.
struct SliderGeometry
{
    // Sends messages to the control, so hWnd must be a live track bar. The values are a snapshot
    // and go stale when the control is resized or its thumb moves.
    explicit SliderGeometry(HWND hWnd)
    {
        const DWORD dwStyle = (DWORD)::GetWindowLong(hWnd, GWL_STYLE);
        vertical = (dwStyle & TBS_VERT) != 0;
        ::SendMessage(hWnd, TBM_GETCHANNELRECT, 0, (LPARAM)&channel);
        // The system's control reports a vertical bar's channel as if the bar were horizontal; other
        // implementations report it as it lies, and measure their tick positions across it as well, as if
        // the bar were horizontal. A vertical channel is taller than wide.
        const BOOL bReportedAcross = vertical && channel.Width() > channel.Height();
        // Swaps the axes. A vertical channel reported as (8, 10, 142, 14) is 134 wide and 4 high,
        // so it becomes (10, 8, 14, 142).
        if (bReportedAcross)
            channel = CRect(channel.top, channel.left, channel.bottom, channel.right);
        // Set when the control reported a vertical channel as it lies; InteriorTickPosition then
        // computes the positions from the tick values instead of asking for them.
        tickPositionsAcross = vertical && !bReportedAcross;
        thumb.SetRectEmpty();
        if ((dwStyle & TBS_NOTHUMB) == 0)
            ::SendMessage(hWnd, TBM_GETTHUMBRECT, 0, (LPARAM)&thumb);
        thumbLength = vertical ? thumb.Height() : thumb.Width();
    }

    int ChannelStart() const { return vertical ? channel.top : channel.left; }
    int ChannelEnd() const { return vertical ? channel.bottom : channel.right; }

    // Where the thumb's centre stands at a value, as the control computes it (rounded down).
    int PositionOf(int nValue, int nMin, int nMax) const
    {
        const int nHalf = thumbLength / 2;
        // The 64-bit arithmetic keeps wide ranges from overflowing, and the floor of 1 avoids a
        // division by zero on an empty range.
        const LONGLONG nRange = std::max((LONGLONG)nMax - nMin, (LONGLONG)1);
        // The centre can travel the channel less one thumb length. With a channel from 8 to 142, a
        // thumb of 11 and a range of 0 to 100, value 50 gives 8 + 5 + 123 * 50 / 100 = 74.
        const LONGLONG nLength = ChannelEnd() - ChannelStart() - thumbLength;
        return ChannelStart() + nHalf + (int)(nLength * ((LONGLONG)nValue - nMin) / nRange);
    }

    BOOL vertical;
    BOOL tickPositionsAcross;
    CRect channel;
    CRect thumb;
    int thumbLength;
};

// An interior tick: one the control keeps a value for.
int InteriorTickPosition(HWND hWnd, const SliderGeometry& geometry, int nIndex)
{
    if (!geometry.tickPositionsAcross)
        return (int)::SendMessage(hWnd, TBM_GETTICPOS, (WPARAM)nIndex, 0);
    const int nValue = (int)::SendMessage(hWnd, TBM_GETTIC, (WPARAM)nIndex, 0);
    return geometry.PositionOf(nValue, (int)::SendMessage(hWnd, TBM_GETRANGEMIN, 0, 0),
                               (int)::SendMessage(hWnd, TBM_GETRANGEMAX, 0, 0));
}

// Returns the interior ticks first and the two end ticks last, so the list is not sorted along the
// bar. A count below 2 gives an empty list.
std::vector<int> TickPositions(HWND hWnd)
{
    SliderGeometry geometry(hWnd);
    const int nTicks = (int)::SendMessage(hWnd, TBM_GETNUMTICS, 0, 0);
    std::vector<int> positions;
    if (nTicks < 2)
        return positions;
    for (int i = 0; i < nTicks - 2; i++) {
        const int nPos = InteriorTickPosition(hWnd, geometry, i);
        // TBM_GETTICPOS answers -1 when it has no position for an index; such ticks are left out.
        if (nPos >= 0)
            positions.push_back(nPos);
    }
    // The control counts the two end ticks but keeps no values for them: they sit where the thumb's centre
    // stops.
    positions.push_back(geometry.ChannelStart() + geometry.thumbLength / 2);
    positions.push_back(geometry.ChannelEnd() - geometry.thumbLength / 2 - 1);
    return positions;
}

CRect SelectionRect(HWND hWnd)
{
    CRect rectSel(0, 0, 0, 0);
    if (hWnd == NULL || (::GetWindowLong(hWnd, GWL_STYLE) & TBS_ENABLESELRANGE) == 0)
        return rectSel;
    const int nMin = (int)::SendMessage(hWnd, TBM_GETRANGEMIN, 0, 0);
    const int nMax = (int)::SendMessage(hWnd, TBM_GETRANGEMAX, 0, 0);
    if (nMin >= nMax)
        return rectSel;
    const int nStart = std::max(nMin, std::min((int)::SendMessage(hWnd, TBM_GETSELSTART, 0, 0), nMax));
    const int nEnd = std::max(nMin, std::min((int)::SendMessage(hWnd, TBM_GETSELEND, 0, 0), nMax));
    if (nStart >= nEnd)
        return rectSel;

    SliderGeometry geometry(hWnd);
    const int nHalf = geometry.thumbLength / 2;
    const int nChannelStart = geometry.ChannelStart();
    // The scale leaves out half a thumb, and just the start is moved on by that half. With a
    // channel from 8 to 142, a thumb of 11 and a range of 0 to 100 it is 1.29: a selection of 20
    // to 60 runs from 8 + 31 = 39 to 8 + 77 = 85 before the end is moved to a tick.
    const double dblScale = (double)(geometry.ChannelEnd() - nChannelStart - nHalf) / (nMax - nMin);
    const int nStartEdge = nChannelStart + (int)((nStart - nMin) * dblScale + 0.5 + nHalf);
    int nEndEdge = nChannelStart + (int)((nEnd - nMin) * dblScale + 0.5);
    // The end reaches out to the next tick.
    int nNextTick = INT_MAX;
    // Looks through the whole list for the nearest tick beyond the end, as the list is not sorted.
    // With an end of 85 and ticks at 74, 86 and 98 the end moves to 86; with none beyond, it
    // stays.
    for (int nTick : TickPositions(hWnd))
        if (nTick > nEndEdge)
            nNextTick = std::min(nNextTick, nTick);
    if (nNextTick != INT_MAX)
        nEndEdge = nNextTick;

    rectSel = geometry.channel;
    if (geometry.vertical) {
        // Takes a pixel off each long side, so the selection lies inside the channel's edges.
        rectSel.DeflateRect(1, 0);
        rectSel.top = nStartEdge;
        rectSel.bottom = nEndEdge;
    } else {
        rectSel.DeflateRect(0, 1);
        rectSel.left = nStartEdge;
        rectSel.right = nEndEdge;
    }
    return rectSel;
}

} // namespace

CUIXSliderCtrl::CUIXSliderCtrl()
    : onGlass(FALSE), visualManagerMode(FALSE), drawFocus(TRUE), thumbHot(FALSE), thumbPressed(FALSE),
      trackingLeave(FALSE), tickFrequency(1)
{
}

CUIXSliderCtrl::~CUIXSliderCtrl()
{
}

CRect CUIXSliderCtrl::GetSelectionRect() const
{
    return SelectionRect(GetSafeHwnd());
}

CRect CUIXSliderCtrl::GetSelectionRectOf(CWnd* pSlider)
{
    return SelectionRect(pSlider->GetSafeHwnd());
}

std::vector<int> CUIXSliderCtrl::GetTickPositions() const
{
    return TickPositions(m_hWnd);
}

int CUIXSliderCtrl::GetTickLength() const
{
    const int nThumb = SliderGeometry(m_hWnd).thumbLength;
    return nThumb / 3 > 2 ? nThumb / 3 : 3;
}

CRect CUIXSliderCtrl::GetTickRect(int nPos, BOOL bLeftTop) const
{
    return TickRectBeside(GetThumbRectNow(), GetTickLength(), nPos, bLeftTop);
}

// A tick is one pixel thick at nPos and lies across the bar, beyond the gap. Above a thumb whose
// top is 10, with length 3 and gap 1, it covers rows 6 to 8 and row 9 stays blank.
CRect CUIXSliderCtrl::TickRectBeside(const CRect& rectThumb, int nLength, int nPos, BOOL bLeftTop) const
{
    const int L = nLength, G = kTickGap;
    if (IsVertical())
        return bLeftTop ? CRect(rectThumb.left - G - L, nPos, rectThumb.left - G, nPos + 1)
                        : CRect(rectThumb.right + G, nPos, rectThumb.right + G + L, nPos + 1);
    return bLeftTop ? CRect(nPos, rectThumb.top - G - L, nPos + 1, rectThumb.top - G)
                    : CRect(nPos, rectThumb.bottom + G, nPos + 1, rectThumb.bottom + G + L);
}

CRect CUIXSliderCtrl::GetThumbRectNow() const
{
    CRect rect;
    GetThumbRect(rect);
    return rect;
}

CRect CUIXSliderCtrl::GetChannel() const
{
    return SliderGeometry(m_hWnd).channel;
}

void CUIXSliderCtrl::Redraw()
{
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

//////////////////////////////////////////////////////////////////////////////
// Drawing

void CUIXSliderCtrl::OnDraw(CDC* pDCPaint)
{
    CUIXMemDC memDC(*pDCPaint, this, 0, 1.0);
    CDC* pDC = &memDC.GetDC();
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    if (!pManager->OnFillParentBarBackground(this, pDC, NULL))
        g_uixGlobalData.PaintParentBackground(this, pDC);

    const BOOL bVert = IsVertical();
    const BOOL bFocused = ::GetFocus() == m_hWnd;
    const CRect rectSel = GetSelectionRect();

    CUIXDrawOnGlass glass(onGlass);
    // The order from here is back to front: ticks and marks go over the channel, and the thumb
    // goes over them.
    pManager->OnDrawSliderChannel(pDC, this, bVert, GetChannel(), onGlass);
    const std::vector<int> ticks = GetTickPositions();
    DrawTicks(pDC, ticks);
    if (!rectSel.IsRectEmpty() && (int)GetNumTics() > 1)
        DrawSelectionMarks(pDC, rectSel);
    if ((GetStyle() & TBS_NOTHUMB) == 0)
        pManager->OnDrawSliderThumb(pDC, this, GetThumbRectNow(), thumbHot || bFocused, thumbPressed,
                                    !IsWindowEnabled(), bVert, HasLeftTopTicks(), HasRightBottomTicks(), onGlass);

    if (bFocused && drawFocus) {
        CRect rectClient;
        GetClientRect(rectClient);
        // DrawFocusRect works by XOR with what lies below; on glass a dotted frame in a fixed grey
        // takes its place.
        if (onGlass) {
            CUIXDrawManager dm(*pDC);
            dm.DrawDottedFrame(rectClient, kGlassFocusColor);
        } else {
            pDC->DrawFocusRect(rectClient);
        }
    }
}

void CUIXSliderCtrl::DrawTicks(CDC* pDC, const std::vector<int>& ticks)
{
    const BOOL bVert = IsVertical();
    const BOOL bLeftTop = HasLeftTopTicks(), bRightBottom = HasRightBottomTicks();
    const CRect rectThumb = GetThumbRectNow();
    const int nLength = GetTickLength();
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    for (int nPos : ticks) {
        if (bLeftTop)
            pManager->OnDrawSliderTics(pDC, this, TickRectBeside(rectThumb, nLength, nPos, TRUE), bVert, TRUE,
                                       onGlass);
        if (bRightBottom)
            pManager->OnDrawSliderTics(pDC, this, TickRectBeside(rectThumb, nLength, nPos, FALSE), bVert, FALSE,
                                       onGlass);
    }
}

void CUIXSliderCtrl::DrawSelectionMarks(CDC* pDC, const CRect& rectSel)
{
    const BOOL bVert = IsVertical();
    const int L = GetTickLength();
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    for (int j = 0; j < 2; j++) {
        const BOOL bStart = j == 0;
        for (int nSide = 0; nSide < 2; nSide++) {
            const BOOL bSideLeftTop = nSide == 0;
            if (!(bSideLeftTop ? HasLeftTopTicks() : HasRightBottomTicks()))
                continue;
            CRect rectMark;
            if (bVert) {
                rectMark = GetTickRect(bStart ? rectSel.top : rectSel.bottom, bSideLeftTop);
                if (!bStart)
                    rectMark.OffsetRect(0, L);
            } else {
                const int x = bStart ? rectSel.left : rectSel.right;
                rectMark = GetTickRect(x, bSideLeftTop);
                // A horizontal mark is widened so that it leads up to the selection's start; the
                // end mark has the same shape, moved on by L. With L = 3 and x = 40, a start mark
                // covers 37 to 40 and an end mark 40 to 43.
                rectMark.left = x - L / 2 - 2;
                rectMark.right = x + L / 2 - 1;
                if (!bStart)
                    rectMark.OffsetRect(L, 0);
            }
            pManager->OnDrawSliderSelectionMark(pDC, this, rectMark, bStart, bVert, bSideLeftTop, onGlass);
        }
    }
}

//////////////////////////////////////////////////////////////////////////////
// Messages

BOOL CUIXSliderCtrl::OnEraseBkgnd(CDC* pDC)
{
    // In visual manager mode OnDraw supplies the background, so erasing first would only add
    // flicker.
    return visualManagerMode ? TRUE : CSliderCtrl::OnEraseBkgnd(pDC);
}

void CUIXSliderCtrl::OnPaint()
{
    if (!visualManagerMode) {
        Default();
        return;
    }
    CPaintDC dc(this);
    OnDraw(&dc);
}

LRESULT CUIXSliderCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) == 0)
        return 0;
    if (!visualManagerMode)
        return Default();
    OnDraw(CDC::FromHandle((HDC)wParam));
    return 0;
}

void CUIXSliderCtrl::OnCancelMode()
{
    CSliderCtrl::OnCancelMode();
    // After a cancelled mode the button-up may not arrive, so the pressed look has to be dropped
    // here.
    thumbHot = thumbPressed = FALSE;
    Redraw();
}

void CUIXSliderCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if ((GetStyle() & TBS_NOTHUMB) != 0) {
        thumbHot = FALSE;
        CSliderCtrl::OnMouseMove(nFlags, point);
        return;
    }
    // Tested before the base handler, which may move the thumb during a drag.
    const BOOL bHot = GetThumbRectNow().PtInRect(point);
    CSliderCtrl::OnMouseMove(nFlags, point);
    if (bHot != thumbHot) {
        thumbHot = bHot;
        Redraw();
    }
    // One request stays armed until OnMouseLeave clears the flag. If TrackMouseLeave returns zero
    // the flag stays clear and the next move tries again.
    if (!trackingLeave) {
        TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        trackingLeave = TrackMouseLeave(&track) != 0;
    }
}

void CUIXSliderCtrl::OnMouseLeave()
{
    trackingLeave = FALSE;
    if (thumbHot) {
        thumbHot = FALSE;
        Redraw();
    }
}

void CUIXSliderCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if ((GetStyle() & TBS_NOTHUMB) == 0) {
        thumbPressed = GetThumbRectNow().PtInRect(point);
        if (thumbPressed)
            Redraw();
    }
    CSliderCtrl::OnLButtonDown(nFlags, point);
}

void CUIXSliderCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (thumbPressed) {
        thumbPressed = FALSE;
        Redraw();
    }
    CSliderCtrl::OnLButtonUp(nFlags, point);
}

LRESULT CUIXSliderCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    visualManagerMode = (BOOL)wParam;
    Redraw();
    return 0;
}

LRESULT CUIXSliderCtrl::OnSetControlAero(WPARAM wParam, LPARAM)
{
    onGlass = (BOOL)wParam;
    return 0;
}

LRESULT CUIXSliderCtrl::OnSetTicFreq(WPARAM wParam, LPARAM)
{
    tickFrequency = (int)wParam;
    // The control must still see the message, since it is the one that places the ticks.
    return Default();
}
