// The drop-position marker of column drags.
#include "UIXHeaderItemDropWnd.h"

BEGIN_MESSAGE_MAP(CUIXHeaderItemDropWnd, CWnd)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

const int kMarkerWidth = 9;
// The arrows reach this far beyond the header on each side.
const int kArrowsHeight = 18;

} // namespace

BOOL CUIXHeaderItemDropWnd::Create(int nHeaderHeight)
{
    const int h = nHeaderHeight;
    // For a header 20 pixels high the window is 38 high, and the header's band begins 9 pixels
    // below its top.
    const CRect rect(0, 0, kMarkerWidth, h + kArrowsHeight);
    const CString strClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW),
                                                 (HBRUSH)(COLOR_BTNFACE + 1), NULL);
    if (!CreateEx(WS_EX_TOOLWINDOW, strClass, NULL, WS_POPUP | WS_DISABLED, rect, NULL, 0))
        return FALSE;
    // The stems are three pixels wide; the heads take the full width.
    const POINT down[] = {{3, 0}, {3, 4}, {0, 4}, {5, 9}, {5, 8}, {9, 4}, {6, 4}, {6, 0}};
    // Mirrors the other arrow from the bottom edge: with h = 20 the stem starts at y = 38 and the
    // tip is at 28, while the upper arrow's tip is at 9.
    const POINT up[] = {{3, h + 18}, {3, h + 14}, {-1, h + 14}, {5, h + 8},
                        {5, h + 9},  {9, h + 14}, {6, h + 14},  {6, h + 18}};
    CRgn rgnDown, rgnUp, rgnBoth;
    rgnDown.CreatePolygonRgn(down, _countof(down), ALTERNATE);
    rgnUp.CreatePolygonRgn(up, _countof(up), ALTERNATE);
    // CombineRgn needs an existing region to write into, so an empty one is made first.
    rgnBoth.CreateRectRgn(0, 0, 0, 0);
    rgnBoth.CombineRgn(&rgnDown, &rgnUp, RGN_OR);
    // Windows owns the region after this call. Detach keeps the destructor of rgnBoth from
    // deleting it.
    SetWindowRgn((HRGN)rgnBoth.Detach(), FALSE);
    return TRUE;
}

void CUIXHeaderItemDropWnd::Show(CPoint ptScreen)
{
    CRect rect;
    // Read just for the size; the position follows from the point, which becomes the middle of the
    // window.
    GetWindowRect(rect);
    SetWindowPos(&wndTopMost, ptScreen.x - rect.Width() / 2, ptScreen.y - rect.Height() / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CUIXHeaderItemDropWnd::Hide()
{
    ShowWindow(SW_HIDE);
}

BOOL CUIXHeaderItemDropWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    // The whole client area is filled red, and the window region leaves the arrows of it.
    pDC->FillSolidRect(rect, RGB(255, 0, 0));
    return TRUE;
}

void CUIXHeaderItemDropWnd::PostNcDestroy()
{
    // The object deletes itself with its window and therefore has to be created with new.
    delete this;
}
