#include "UIXRibbonProgressBar.h"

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

void CUIXRibbonProgressBar::SetRange(int nMin, int nMax)
{
    minimum = nMin;
    maximum = nMax;
}

void CUIXRibbonProgressBar::SetPos(int nPos, BOOL /*bRedraw*/)
{
    position = std::min(std::max(nPos, minimum), maximum);
}

void CUIXRibbonProgressBar::SetInfiniteMode(BOOL bSet)
{
    infinite = bSet;
}

void CUIXRibbonProgressBar::GetProgressRect(const CRect& rectBar, CRect& rectChunk) const
{
    rectChunk.SetRectEmpty();
    if (minimum >= maximum || rectBar.Width() <= 0 || rectBar.Height() <= 0)
        return;
    const LONGLONG nRange = (LONGLONG)maximum - minimum;
    rectChunk = rectBar;
    if (!infinite) {
        const int nExtent = vertical ? rectBar.Height() : rectBar.Width();
        const int nFilled = (int)(((LONGLONG)position - minimum) * nExtent / nRange);
        if (vertical)
            rectChunk.top = std::max<LONG>(rectBar.top, rectChunk.bottom - nFilled);
        else
            rectChunk.right = std::min<LONG>(rectBar.right, rectChunk.left + nFilled);
        return;
    }
    // The segment enters at the start as the position grows; the position itself places it.
    if (vertical) {
        const int nSegment = std::min(3 * rectBar.Width(), rectBar.Height() / 3);
        rectChunk.InflateRect(0, nSegment);
        const int y = rectChunk.bottom - (int)(rectChunk.Height() * (LONGLONG)position / nRange);
        rectChunk.bottom = std::min<LONG>(rectBar.bottom, y);
        rectChunk.top = std::max<LONG>(rectBar.top, y - nSegment);
    } else {
        const int nSegment = std::min(3 * rectBar.Height(), rectBar.Width() / 6);
        rectChunk.InflateRect(nSegment, 0);
        const int x = (int)(rectChunk.Width() * (LONGLONG)position / nRange) + rectChunk.left;
        rectChunk.left = std::max<LONG>(rectBar.left, x);
        rectChunk.right = std::min<LONG>(rectBar.right, x + nSegment);
    }
}
