// The drop-position marker of header drags.
#include "UIXHeaderItemDropWnd.h"

BEGIN_MESSAGE_MAP(CUIXHeaderItemDropWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

namespace {
const int kArrowHalf = 5;   // half the arrows' width
const int kArrowLength = 6; // the arrows' height
const COLORREF kArrowColor = RGB(200, 0, 0);
} // namespace

BOOL CUIXHeaderItemDropWnd::Create(int nHeaderHeight)
{
    const int cx = 2 * kArrowHalf + 1;
    const int cy = nHeaderHeight + 2 * kArrowLength;
    const CString strClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW));
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, strClass, NULL, WS_POPUP,
                  CRect(0, 0, cx, cy), NULL, 0))
        return FALSE;
    // The upper arrow points down at the header's top, the lower one up at its bottom.
    const POINT upper[] = {{0, 0}, {cx, 0}, {kArrowHalf, kArrowLength + 1}};
    const POINT lower[] = {{0, cy}, {cx, cy}, {kArrowHalf, cy - kArrowLength - 1}};
    CRgn rgnUpper, rgnLower, rgnBoth;
    rgnUpper.CreatePolygonRgn(upper, 3, WINDING);
    rgnLower.CreatePolygonRgn(lower, 3, WINDING);
    rgnBoth.CreateRectRgn(0, 0, 0, 0);
    rgnBoth.CombineRgn(&rgnUpper, &rgnLower, RGN_OR);
    SetWindowRgn((HRGN)rgnBoth.Detach(), FALSE);
    return TRUE;
}

void CUIXHeaderItemDropWnd::Show(CPoint ptScreen)
{
    CRect rect;
    GetWindowRect(rect);
    SetWindowPos(&wndTopMost, ptScreen.x - rect.Width() / 2, ptScreen.y - rect.Height() / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CUIXHeaderItemDropWnd::Hide()
{
    if (GetSafeHwnd() != NULL && IsWindowVisible())
        ShowWindow(SW_HIDE);
}

void CUIXHeaderItemDropWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(rect);
    dc.FillSolidRect(rect, kArrowColor);
}

int CUIXHeaderItemDropWnd::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_NOACTIVATE;
}

void CUIXHeaderItemDropWnd::PostNcDestroy()
{
    delete this;
}
