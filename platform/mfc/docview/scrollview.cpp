// CScrollView: a view over a document larger than its window. The scroll bars' positions are the device
// offset of the document; OnPrepareDC moves the viewport origin by it.
#include "afxwinimpl_.h"
#include <climits>

// Keeps the document's size, page step and line step in device units, and turns scroll bar
// messages, wheel turns and position requests into a clamped device position. No member holds that
// position: the bars do, so the code reads it back from them. SetScrollSizes or SetScaleToFitSize
// has to choose a mode first, since UpdateBars does nothing while the mode is 0. UpdateBars then
// decides which bars are shown and sets their ranges, both after a size change and on each OnSize.
// Messages go through OnScroll and OnScrollBy, and OnPrepareDC applies the resulting position when
// a DC is prepared.
IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = { 0, 0 };

namespace {

// A screen DC in the given mapping mode does the conversions between logical and device units.
class MappingDC
{
public:
    // Takes the common screen DC, which the destructor must give back, so objects are kept only
    // for the length of a conversion.
    explicit MappingDC(int nMapMode) : m_hDC(::GetDC(NULL)) { ::SetMapMode(m_hDC, nMapMode); }
    ~MappingDC() { ::ReleaseDC(NULL, m_hDC); }
    // A copy would release the same DC twice.
    MappingDC(const MappingDC&) = delete;
    MappingDC& operator=(const MappingDC&) = delete;
    CSize ToDevice(SIZE size) const
    {
        POINT pt = { size.cx, size.cy };
        ::LPtoDP(m_hDC, &pt, 1);
        return CSize(std::abs(pt.x), std::abs(pt.y));   // y grows upwards in the metric modes
    }
    // Unlike the size conversion, points keep their sign: in the metric modes a place below the
    // origin has a negative logical y and a positive device y.
    void ToDevice(POINT& pt) const { ::LPtoDP(m_hDC, &pt, 1); }
    void ToLogical(POINT& pt) const { ::DPtoLP(m_hDC, &pt, 1); }

private:
    HDC m_hDC;
};

// The lower bound is applied last, so it wins if nMax is below nMin. With the range 0 to 217, -50
// gives 0 and 300 gives 217.
int ClampToRange(int n, int nMin, int nMax)
{
    return std::max(nMin, std::min(n, nMax));
}

} // namespace

CScrollView::CScrollView()
    : m_nMapMode(0), m_totalLog(0, 0), m_totalDev(0, 0), m_pageDev(0, 0), m_lineDev(0, 0), m_bCenter(FALSE),
      m_bInsideUpdate(FALSE)
{
}

CScrollView::~CScrollView()
{
}

// May be called before the window exists; the sizes are then only stored, and the first OnSize
// after creation sets up the bars. Sizes come in logical units and are kept in device units, with
// the total kept in both.
void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    ASSERT(sizeTotal.cx >= 0 && sizeTotal.cy >= 0);
    // These two modes have no fixed scale, so a screen DC that is given only the mode could not
    // convert the sizes.
    ASSERT(nMapMode > 0 && nMapMode != MM_ISOTROPIC && nMapMode != MM_ANISOTROPIC);
    int nOldMapMode = m_nMapMode;
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    MappingDC dc(nMapMode);
    m_totalDev = dc.ToDevice(sizeTotal);
    m_pageDev = dc.ToDevice(sizePage);
    m_lineDev = dc.ToDevice(sizeLine);
    // A zero page step becomes a tenth of the total, and a zero line step a tenth of the page, so
    // the page must be settled first: a total of 1000 gives a page of 100 and a line of 10.
    if (m_pageDev.cx == 0)
        m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0)
        m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0)
        m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0)
        m_lineDev.cy = m_pageDev.cy / 10;
    if (m_hWnd != NULL) {
        UpdateBars();
        // With a new mode, what is already drawn has the wrong scale and has to be repainted
        // whole.
        if (nOldMapMode != m_nMapMode)
            Invalidate(TRUE);
    }
}

// Both extents must be positive because OnPrepareDC uses them as the window extent. Nothing
// scrolls in this mode, so the steps are zero.
void CScrollView::SetScaleToFitSize(SIZE sizeTotal)
{
    ASSERT(sizeTotal.cx > 0 && sizeTotal.cy > 0);
    m_nMapMode = MM_SCALETOFIT;
    m_totalLog = sizeTotal;
    m_totalDev = sizeTotal;
    m_pageDev = m_lineDev = CSize(0, 0);
    if (m_hWnd != NULL) {
        UpdateBars();
        Invalidate(TRUE);
    }
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const
{
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

CPoint CScrollView::GetScrollPosition() const
{
    if (m_nMapMode == MM_SCALETOFIT)
        return CPoint(0, 0);
    CPoint pt = GetDeviceScrollPosition();
    if (m_nMapMode != MM_TEXT)
        MappingDC(m_nMapMode).ToLogical(pt);
    return pt;
}

// Takes logical units, the counterpart of GetScrollPosition. In the metric modes a position
// further down the document therefore has a negative y.
void CScrollView::ScrollToPosition(POINT pt)
{
    if (m_nMapMode != MM_TEXT && m_nMapMode != MM_SCALETOFIT)
        MappingDC(m_nMapMode).ToDevice(pt);
    ScrollToDevicePosition(pt);
}

CSize CScrollView::GetScrollLimits() const
{
    // The last position leaves a full page of the document in view.
    DWORD dwStyle = GetStyle();
    // A direction without a bar keeps the limit 0, which pins its position to 0 in the callers
    // that clamp to it.
    CSize limits(0, 0);
    if (dwStyle & WS_HSCROLL)
        limits.cx = const_cast<CScrollView*>(this)->GetScrollLimit(SB_HORZ);
    if (dwStyle & WS_VSCROLL)
        limits.cy = const_cast<CScrollView*>(this)->GetScrollLimit(SB_VERT);
    return limits;
}

// Clamps the request, records it in the bars and shifts the window's pixels by the difference.
// Going from 0 to 60 moves them by -60, that is, up or to the left.
void CScrollView::ScrollToDevicePosition(POINT ptDev)
{
    CSize limits = GetScrollLimits();
    int x = ClampToRange(ptDev.x, 0, limits.cx);
    int y = ClampToRange(ptDev.y, 0, limits.cy);
    int xOrig = GetScrollPos(SB_HORZ);
    int yOrig = GetScrollPos(SB_VERT);
    SetScrollPos(SB_HORZ, x);
    SetScrollPos(SB_VERT, y);
    ScrollWindow(xOrig - x, yOrig - y);
}

// The point is in device units from the document's origin. In a 600 by 400 window, (500, 400) asks
// for the position (200, 200); near the edges the clamping keeps the point off centre.
void CScrollView::CenterOnPoint(CPoint ptCenter)
{
    CRect rect;
    GetClientRect(&rect);
    ScrollToDevicePosition(CPoint(ptCenter.x - rect.Width() / 2, ptCenter.y - rect.Height() / 2));
}

void CScrollView::CheckScrollBars(BOOL& bHasHorzBar, BOOL& bHasVertBar) const
{
    DWORD dwStyle = GetStyle();
    bHasHorzBar = (dwStyle & WS_HSCROLL) != 0;
    bHasVertBar = (dwStyle & WS_VSCROLL) != 0;
}

// Gives the client size as it would be with no bars, whichever are shown now, so that the choice
// of bars does not depend on the previous one. Returns FALSE when the window has no room left
// beside the bars.
BOOL CScrollView::GetTrueClientSize(CSize& size, CSize& sizeSb)
{
    CRect rect;
    GetClientRect(&rect);
    size = rect.Size();
    sizeSb.cx = afxData.cxVScroll;
    sizeSb.cy = afxData.cyHScroll;
    // The room the scroll bars take now is the client area's too.
    DWORD dwStyle = GetStyle();
    if (dwStyle & WS_VSCROLL)
        size.cx += sizeSb.cx;
    if (dwStyle & WS_HSCROLL)
        size.cy += sizeSb.cy;
    return size.cx > sizeSb.cx && size.cy > sizeSb.cy;
}

void CScrollView::UpdateBars()
{
    // Showing or hiding a bar resizes the window, which comes back here.
    if (m_bInsideUpdate || m_nMapMode == 0)
        return;
    // Every way out below must clear this flag, or later size changes would no longer update the
    // bars.
    m_bInsideUpdate = TRUE;
    CSize sizeClient;
    CSize sizeSb;
    if (m_nMapMode == MM_SCALETOFIT || !GetTrueClientSize(sizeClient, sizeSb)) {
        ShowScrollBar(SB_BOTH, FALSE);
        SetScrollPos(SB_HORZ, 0);
        SetScrollPos(SB_VERT, 0);
        m_bInsideUpdate = FALSE;
        return;
    }
    // A bar in one direction takes room from the other.
    BOOL bNeedH = m_totalDev.cx > sizeClient.cx;
    BOOL bNeedV = m_totalDev.cy > sizeClient.cy;
    // With a document of 800 by 490, a client area of 600 by 500 and bars 17 thick, the width
    // needs a bar, which leaves a height of 483; 490 no longer fits, so the vertical bar is needed
    // too.
    if (bNeedH && !bNeedV)
        bNeedV = m_totalDev.cy > sizeClient.cy - sizeSb.cy;
    if (bNeedV && !bNeedH)
        bNeedH = m_totalDev.cx > sizeClient.cx - sizeSb.cx;
    if (bNeedV)
        sizeClient.cx -= sizeSb.cx;
    if (bNeedH)
        sizeClient.cy -= sizeSb.cy;

    // Read before the bars change, because a new range or page can make Windows adjust the
    // position.
    CPoint ptPos = GetDeviceScrollPosition();
    ShowScrollBar(SB_HORZ, bNeedH);
    ShowScrollBar(SB_VERT, bNeedV);
    SCROLLINFO info = { sizeof(SCROLLINFO), SIF_PAGE | SIF_RANGE, 0, 0, 0, 0, 0 };
    if (bNeedH) {
        // The range is inclusive and the page counts against it: 800 units with 583 in view give
        // nMax 799 and a last position of 217.
        info.nMax = m_totalDev.cx - 1;
        info.nPage = (UINT)sizeClient.cx;
        SetScrollInfo(SB_HORZ, &info, TRUE);
    }
    if (bNeedV) {
        info.nMax = m_totalDev.cy - 1;
        info.nPage = (UINT)sizeClient.cy;
        SetScrollInfo(SB_VERT, &info, TRUE);
    }
    // Goes back to the old position within the new limits, scrolling the contents if it had to
    // change. A direction that lost its bar returns to 0.
    ScrollToDevicePosition(CPoint(bNeedH ? ptPos.x : 0, bNeedV ? ptPos.y : 0));
    m_bInsideUpdate = FALSE;
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    UpdateBars();
    // The scale depends on the window's size here, so the whole picture changes with it.
    if (m_nMapMode == MM_SCALETOFIT)
        Invalidate(TRUE);
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_nMapMode == MM_SCALETOFIT) {
        // The whole document into the window (or the printed page).
        pDC->SetMapMode(MM_ANISOTROPIC);
        // The extents take effect only in a mode with free scales, hence after SetMapMode. The
        // logical total maps onto the full rectangle, each axis with its own scale.
        pDC->SetWindowExt(m_totalLog);
        CRect rect;
        if (pDC->IsPrinting() && pInfo != NULL)
            rect = pInfo->m_rectDraw;
        else
            GetClientRect(&rect);
        pDC->SetViewportExt(rect.Size());
    } else {
        // Before any sizes are set the mode is 0, and drawing falls back to pixels.
        pDC->SetMapMode(m_nMapMode > 0 ? m_nMapMode : MM_TEXT);
    }
    CPoint ptViewportOrg(0, 0);
    // The scroll position and the centring belong to the window, so a printed page starts at the
    // origin 0.
    if (!pDC->IsPrinting()) {
        ptViewportOrg = -GetDeviceScrollPosition();
        if (m_bCenter) {
            CRect rect;
            GetClientRect(&rect);
            // A document narrower than the window has no scroll offset to keep: 400 in a window of
            // 600 starts at 100. The height is decided separately.
            if (m_totalDev.cx < rect.Width())
                ptViewportOrg.x = (rect.Width() - m_totalDev.cx) / 2;
            if (m_totalDev.cy < rect.Height())
                ptViewportOrg.y = (rect.Height() - m_totalDev.cy) / 2;
        }
    }
    pDC->SetViewportOrg(ptViewportOrg);
    CView::OnPrepareDC(pDC, pInfo);
}

void CScrollView::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    CView::CalcWindowRect(lpClientRect, nAdjustType);
}

void CScrollView::FillOutsideRect(CDC* pDC, CBrush* pBrush)
{
    // In device units: right of and below the document.
    int nSaved = pDC->SaveDC();
    // The caller's DC may carry the scrolled mapping from OnPrepareDC; it is undone for the client
    // coordinates below and brought back by RestoreDC.
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    CRect client;
    GetClientRect(&client);
    CPoint pos = GetDeviceScrollPosition();
    CRect rectRight(m_totalDev.cx - pos.x, 0, client.right, client.bottom);
    CRect rectBelow(0, m_totalDev.cy - pos.y, client.right, client.bottom);
    if (!rectRight.IsRectEmpty())
        pDC->FillRect(&rectRight, pBrush);
    if (!rectBelow.IsRectEmpty())
        pDC->FillRect(&rectBelow, pBrush);
    pDC->RestoreDC(nSaved);
}

// Changes the frame by the difference between the document and the client area without bars. A
// document of 400 by 300 in a client area of 600 by 200 gives (-200, 100), or (-200, 0) when only
// shrinking is allowed.
void CScrollView::ResizeParentToFit(BOOL bShrinkOnly)
{
    CFrameWnd* pFrame = GetParentFrame();
    CSize sizeClient;
    CSize sizeSb;
    if (pFrame == NULL || m_nMapMode == MM_SCALETOFIT)
        return;
    GetTrueClientSize(sizeClient, sizeSb);
    CSize delta = m_totalDev - sizeClient;
    if (bShrinkOnly) {
        delta.cx = std::min((int)delta.cx, 0);
        delta.cy = std::min((int)delta.cy, 0);
    }
    CRect rectFrame;
    pFrame->GetWindowRect(&rectFrame);
    pFrame->SetWindowPos(NULL, 0, 0, rectFrame.Width() + delta.cx, rectFrame.Height() + delta.cy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

//////////////////////////////////////////////////////////////////////////////
// Scrolling

int CScrollView::ThumbPosition(int nBar, UINT nPos)
{
    // The 32-bit position while the thumb is dragged (the message carries only 16 bits).
    SCROLLINFO info = { sizeof(SCROLLINFO), SIF_TRACKPOS, 0, 0, 0, 0, 0 };
    return GetScrollInfo(nBar, &info, SIF_TRACKPOS) ? info.nTrackPos : (int)nPos;
}

// The low byte of nScrollCode is the horizontal code and the high byte the vertical one, so one
// call can move both ways. The horizontal codes share their values with the vertical ones, which
// lets one switch serve both. With bDoScroll FALSE it only tells whether the position would
// change.
BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll)
{
    struct Axis {
        int nBar;
        UINT nCode;
        int nLine;
        int nPage;
    } axes[] = {
        { SB_HORZ, LOBYTE(nScrollCode), m_lineDev.cx, m_pageDev.cx },
        { SB_VERT, HIBYTE(nScrollCode), m_lineDev.cy, m_pageDev.cy },
    };
    CSize sizeScroll(0, 0);
    for (int i = 0; i < 2; i++) {
        const Axis& axis = axes[i];
        int nOrig = GetScrollPos(axis.nBar);
        int nNew = nOrig;
        switch (axis.nCode) {
        case SB_TOP:
            nNew = 0;
            break;
        case SB_BOTTOM:
            // Far beyond any real limit, for OnScrollBy to clamp; half of INT_MAX leaves room for
            // the arithmetic.
            nNew = INT_MAX / 2;
            break;
        case SB_LINEUP:
            nNew -= axis.nLine;
            break;
        case SB_LINEDOWN:
            nNew += axis.nLine;
            break;
        case SB_PAGEUP:
            nNew -= axis.nPage;
            break;
        case SB_PAGEDOWN:
            nNew += axis.nPage;
            break;
        case SB_THUMBTRACK:
            nNew = ThumbPosition(axis.nBar, nPos);
            break;
        }
        (i == 0 ? sizeScroll.cx : sizeScroll.cy) = nNew - nOrig;
    }
    BOOL bResult = OnScrollBy(sizeScroll, bDoScroll);
    if (bResult && bDoScroll)
        UpdateWindow();
    return bResult;
}

// Returns FALSE when clamping leaves the position as it was, for example a line down at the end.
// Callers repaint at once only on TRUE.
BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    CSize limits = GetScrollLimits();
    int xOrig = GetScrollPos(SB_HORZ);
    int yOrig = GetScrollPos(SB_VERT);
    int x = ClampToRange(xOrig + sizeScroll.cx, 0, limits.cx);
    int y = ClampToRange(yOrig + sizeScroll.cy, 0, limits.cy);
    if (x == xOrig && y == yOrig)
        return FALSE;
    if (bDoScroll) {
        ScrollWindow(xOrig - x, yOrig - y);
        SetScrollPos(SB_HORZ, x);
        SetScrollPos(SB_VERT, y);
    }
    return TRUE;
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != NULL && pScrollBar->SendChildNotifyLastMsg())
        return;   // a scroll bar control of its own handled it
    // 0xFF matches no case in OnScroll, so the other direction stays still.
    OnScroll(MAKEWORD(nSBCode, 0xFF), nPos);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != NULL && pScrollBar->SendChildNotifyLastMsg())
        return;
    OnScroll(MAKEWORD(0xFF, nSBCode), nPos);
}

BOOL CScrollView::OnMouseWheel(UINT fFlags, short zDelta, CPoint point)
{
    return DoMouseWheel(fFlags, zDelta, point);
}

BOOL CScrollView::DoMouseWheel(UINT fFlags, short zDelta, CPoint)
{
    // With Ctrl or Shift the wheel means something else (zooming, data).
    if (fFlags & (MK_SHIFT | MK_CONTROL))
        return FALSE;
    BOOL bHasHorzBar;
    BOOL bHasVertBar;
    CheckScrollBars(bHasHorzBar, bHasVertBar);
    if (!bHasHorzBar && !bHasVertBar)
        return FALSE;
    // Stays in use if the system setting cannot be read.
    UINT nWheelLines = 3;
    ::SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &nWheelLines, 0);
    // The wheel moves the document vertically if it can, and sideways only when the horizontal bar
    // is the only one.
    int nLine = bHasVertBar ? m_lineDev.cy : m_lineDev.cx;
    int nPage = bHasVertBar ? m_pageDev.cy : m_pageDev.cx;
    int nDisplacement;
    if (nWheelLines == WHEEL_PAGESCROLL)
        nDisplacement = zDelta > 0 ? -nPage : nPage;
    else
        nDisplacement = ClampToRange(::MulDiv(-zDelta, (int)nWheelLines, WHEEL_DELTA) * nLine, -nPage, nPage);
    // Turning the wheel away from the user gives a positive zDelta and a negative displacement:
    // 120 with 3 lines of 20 units moves by -60, provided a page is at least 60.
    BOOL bResult = OnScrollBy(bHasVertBar ? CSize(0, nDisplacement) : CSize(nDisplacement, 0), TRUE);
    if (bResult)
        UpdateWindow();
    return bResult;
}
