#include "UIXSliderCtrl.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CUIXSliderCtrl, CSliderCtrl)

namespace {

// The pixel of a position along the channel: the thumb's centre travels from one end of the channel less half
// a thumb to the other.
int PositionToPixel(int nPos, int nMin, int nMax, int nStart, int nLength, int nThumb)
{
    if (nMax <= nMin)
        return nStart + nThumb / 2;
    int nTravel = std::max(0, nLength - nThumb);
    return nStart + nThumb / 2 + (int)((LONGLONG)(nPos - nMin) * nTravel / (nMax - nMin));
}

} // namespace

void CUIXSliderCtrl::GetSelectionRect(CWnd* pSlider, CRect& rectSel)
{
    rectSel.SetRectEmpty();
    HWND hWnd = pSlider->GetSafeHwnd();
    if (hWnd == NULL || (::GetWindowLong(hWnd, GWL_STYLE) & TBS_ENABLESELRANGE) == 0)
        return;
    int nMin = (int)::SendMessage(hWnd, TBM_GETRANGEMIN, 0, 0);
    int nMax = (int)::SendMessage(hWnd, TBM_GETRANGEMAX, 0, 0);
    int nSelStart = (int)::SendMessage(hWnd, TBM_GETSELSTART, 0, 0);
    int nSelEnd = (int)::SendMessage(hWnd, TBM_GETSELEND, 0, 0);
    if (nSelEnd <= nSelStart)
        return;
    CRect rectChannel, rectThumb;
    ::SendMessage(hWnd, TBM_GETCHANNELRECT, 0, (LPARAM)&rectChannel);
    ::SendMessage(hWnd, TBM_GETTHUMBRECT, 0, (LPARAM)&rectThumb);
    if (::GetWindowLong(hWnd, GWL_STYLE) & TBS_VERT) {
        // The channel rectangle of a vertical track bar comes as if the bar were horizontal.
        rectChannel = CRect(rectChannel.top, rectChannel.left, rectChannel.bottom, rectChannel.right);
        int nTop = PositionToPixel(nSelStart, nMin, nMax, rectChannel.top, rectChannel.Height(), rectThumb.Height());
        int nBottom = PositionToPixel(nSelEnd, nMin, nMax, rectChannel.top, rectChannel.Height(), rectThumb.Height());
        rectSel.SetRect(rectChannel.left, nTop, rectChannel.right, nBottom);
    } else {
        int nLeft = PositionToPixel(nSelStart, nMin, nMax, rectChannel.left, rectChannel.Width(), rectThumb.Width());
        int nRight = PositionToPixel(nSelEnd, nMin, nMax, rectChannel.left, rectChannel.Width(), rectThumb.Width());
        rectSel.SetRect(nLeft, rectChannel.top, nRight, rectChannel.bottom);
    }
}
