/*
 * Turns a position within a range into a filled part of a bar, or into a travelling segment in
 * infinite mode. SetRange and SetPos store the numbers, OnDraw has GetProgressRect convert them to
 * pixels, and the visual manager paints the result. The list sample borrows the same fields for a
 * moment and puts them back. Range arithmetic is done in 64 bits, so that even the widest int
 * range does not overflow.
 */
#include "UIXRibbonProgressBar.h"

#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXRibbonProgressBar, CUIXBaseRibbonElement)

CUIXRibbonProgressBar::CUIXRibbonProgressBar()
    : minimum(0), maximum(100), position(0), width(kDefaultWidth), height(kDefaultHeight), infinite(FALSE),
      vertical(FALSE)
{
}

CUIXRibbonProgressBar::CUIXRibbonProgressBar(UINT nID, int nWidth, int nHeight, BOOL bVertical)
    : minimum(0), maximum(100), position(0), width(nWidth), height(nHeight), infinite(FALSE), vertical(bVertical)
{
    id = nID;
}

CUIXRibbonProgressBar::~CUIXRibbonProgressBar()
{
}

void CUIXRibbonProgressBar::FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData)
{
    CUIXBaseRibbonElement::FillAccData(pOwner, pData);
    pData->role = ROLE_SYSTEM_PROGRESSBAR;
    pData->defaultAction.Empty();
    pData->state = 0;
    // The value is the raw position, not a percentage: 50 in a range of 0 to 200 is reported as
    // 50.
    pData->value.Format(_T("%d"), position);
}

CSize CUIXRibbonProgressBar::GetRegularSize(CDC* /*pDC*/)
{
    // Only a quick access copy of a vertical bar swaps its stored width and height.
    const BOOL bTurned = vertical && IsQATCopy();
    CSize size = bTurned ? CSize(height, width) : CSize(width, height);
    const double dScale = g_uixGlobalData.GetDisplayScale();
    if (dScale != 1.0) {
        // Scaled, then pulled back halfway toward the unscaled size: the bar thickens less than its text. A
        // turned quick-access copy pulls back toward its own thickness, not toward its stored length.
        LONG& nSide = IsVertical() ? size.cx : size.cy;
        const LONG nUnscaled = nSide;
        const LONG nScaled = (LONG)(nSide * dScale + 0.5);
        // Only the thickness is scaled, never the length. At a scale of 1.5 a side of 20 becomes
        // 30 and is pulled back to 25.
        nSide = nScaled - (nScaled - nUnscaled) / 2;
    }
    return size;
}

void CUIXRibbonProgressBar::CopyFrom(const CUIXBaseRibbonElement& src)
{
    CUIXBaseRibbonElement::CopyFrom(src);
    const CUIXRibbonProgressBar* pSrc = DYNAMIC_DOWNCAST(CUIXRibbonProgressBar, (CObject*)&src);
    if (pSrc == NULL)
        return;
    minimum = pSrc->minimum;
    maximum = pSrc->maximum;
    position = pSrc->position;
    width = pSrc->width;
    height = pSrc->height;
    infinite = pSrc->infinite;
    vertical = pSrc->vertical;
}

void CUIXRibbonProgressBar::OnDraw(CDC* pDC)
{
    // A range of less than one step cannot be drawn and would leave nothing to divide by.
    if (rect.IsRectEmpty() || (LONGLONG)maximum - minimum < 1)
        return;
    CRect rectBar = rect;
    rectBar.DeflateRect(5, 5);
    CRect rectChunk;
    GetProgressRect(rectBar, rectChunk);
    CUIXVisualManager::GetInstance()->OnDrawRibbonProgressBar(pDC, this, rectBar, rectChunk, infinite);
}

void CUIXRibbonProgressBar::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL /*bIsSelected*/,
                                         BOOL /*bHighlighted*/)
{
    const BOOL bWasDisabled = disabled;
    // The sample is drawn as enabled; the visual manager is given this element, so the flag is
    // changed here and restored at the end.
    disabled = FALSE;

    // The sample sits at the right edge, twice as wide as the row is high: a row of 20 gives it
    // 40, and the text ends where it begins.
    CRect rectSample(rect.right - 2 * rect.Height(), rect.top, rect.right, rect.bottom);
    CRect rectText(rect.left + nTextOffset, rect.top, rectSample.left, rect.bottom);
    rectText.DeflateRect(3, 0);
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);

    CRect rectChunk;
    if (IsVertical()) {
        rectSample.DeflateRect(rectSample.Width() / 3, 1);
        rectChunk = rectSample;
        rectChunk.top = rectSample.CenterPoint().y;
    } else {
        rectSample.DeflateRect(1, rectSample.Height() / 4);
        rectChunk = rectSample;
        rectChunk.right = rectSample.CenterPoint().x;
    }
    rectChunk.DeflateRect(1, 1);

    const int nOldPos = position;
    // The position is moved to mid-range to match the half-filled chunk: 50 for a range of 0 to
    // 100. Widening to 64 bits keeps the subtraction from overflowing.
    position = minimum + (int)(((LONGLONG)maximum - minimum) / 2);
    CUIXVisualManager::GetInstance()->OnDrawRibbonProgressBar(pDC, this, rectSample, rectChunk, FALSE);
    position = nOldPos;
    disabled = bWasDisabled;
}

void CUIXRibbonProgressBar::SetRange(int nMin, int nMax)
{
    minimum = nMin;
    maximum = nMax;
}

void CUIXRibbonProgressBar::SetPos(int nPos, BOOL bRedraw)
{
    // Limits the position to the range in force, so the range should be set first: with 0 to 100,
    // 130 is stored as 100 and -5 as 0.
    position = std::min(std::max(nPos, minimum), maximum);
    if (!bRedraw)
        return;
    Redraw();
    // An open popup's shadow over the bar was drawn from what lay under it: take it again from the new bar.
    CUIXPopupMenu* pActive = CUIXPopupMenu::GetActivePopupMenu();
    CWnd* pHost = GetHostWnd();
    // The shadow step needs both windows to exist, since the bar's rectangle is converted through
    // the host window to screen coordinates.
    if (pActive != NULL && pActive->GetSafeHwnd() != NULL && pHost != NULL && pHost->GetSafeHwnd() != NULL) {
        CRect rectScreen = rect;
        pHost->ClientToScreen(rectScreen);
        CUIXPopupMenu::RemoveAllShadows(rectScreen);
    }
}

void CUIXRibbonProgressBar::SetInfiniteMode(BOOL bSet)
{
    infinite = bSet;
}

// Leaves the chunk empty for an empty range or a bar without area, which also keeps the divisions
// below from dividing by zero.
void CUIXRibbonProgressBar::GetProgressRect(const CRect& rectBar, CRect& rectChunk) const
{
    rectChunk.SetRectEmpty();
    if (minimum >= maximum || rectBar.Width() <= 0 || rectBar.Height() <= 0)
        return;
    const LONGLONG nRange = (LONGLONG)maximum - minimum;
    rectChunk = rectBar;
    const BOOL bVertical = IsVertical();
    if (!infinite) {
        const int nExtent = bVertical ? rectBar.Height() : rectBar.Width();
        // The product is taken before the division to keep precision: position 50 of 0 to 200 on a
        // bar 120 wide fills 30. A vertical bar fills from the bottom up.
        const int nFilled = (int)(((LONGLONG)position - minimum) * nExtent / nRange);
        if (bVertical)
            rectChunk.top = std::max<LONG>(rectBar.top, rectChunk.bottom - nFilled);
        else
            rectChunk.right = std::min<LONG>(rectBar.right, rectChunk.left + nFilled);
        return;
    }
    // The segment enters at the start as the position grows; the position itself places it.
    if (bVertical) {
        // The segment is three bar widths long, but at most a third of the height. A bar 10 wide
        // and 120 high gets 30.
        const int nSegment = std::min(3 * rectBar.Width(), rectBar.Height() / 3);
        // The track is lengthened by one segment at each end so that the segment slides in from
        // outside; the limits below cut off what lies beyond the bar.
        rectChunk.InflateRect(0, nSegment);
        const int y = rectChunk.bottom - (int)(rectChunk.Height() * (LONGLONG)position / nRange);
        rectChunk.bottom = std::min<LONG>(rectBar.bottom, y);
        rectChunk.top = std::max<LONG>(rectBar.top, y - nSegment);
    } else {
        // For a bar from 0 to 120 that is 10 high, the segment is 20 and the track runs from -20
        // to 140. In a range of 0 to 100, position 0 shows nothing and position 50 puts the
        // segment at 60 to 80.
        const int nSegment = std::min(3 * rectBar.Height(), rectBar.Width() / 6);
        rectChunk.InflateRect(nSegment, 0);
        const int x = (int)(rectChunk.Width() * (LONGLONG)position / nRange) + rectChunk.left;
        rectChunk.left = std::max<LONG>(rectBar.left, x);
        rectChunk.right = std::min<LONG>(rectBar.right, x + nSegment);
    }
}
