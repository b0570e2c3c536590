// A shadow strip: its window, placement, image and sizing hit test.
#include "UIXShadowSideWnd.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXShadowManager.h"

namespace {

// A strip's corner zones reach this many shadow thicknesses along a vertical strip and along a horizontal one.
const int kVertCornerZone = 4;
// With a shadow 8 pixels thick the corner zone is 5 * 8 = 40 pixels on a horizontal strip and 4 *
// 8 = 32 on a vertical one.
const int kHorzCornerZone = 5;

} // namespace

BEGIN_MESSAGE_MAP(CUIXShadowSideWnd, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_MOUSEACTIVATE()
    ON_WM_NCACTIVATE()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CUIXShadowSideWnd::CUIXShadowSideWnd(CUIXShadowManager* pManager, int nSide)
    : manager(pManager), side(nSide), imageSize(0, 0)
{
}

CUIXShadowSideWnd::~CUIXShadowSideWnd() = default;

// The window starts hidden and empty; the manager's Reposition later gives it a size and shows it.
BOOL CUIXShadowSideWnd::Create()
{
    if (g_uixGlobalData.pfnUpdateLayeredWindow == NULL || g_uixGlobalData.bitsPerPixel <= 8)
        return FALSE;
    CWnd* pOwner = manager->GetOwner();
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW));
    if (!CreateEx(WS_EX_LAYERED | WS_EX_TOOLWINDOW, lpszClass, _T(""), WS_POPUP, CRect(0, 0, 0, 0), pOwner, 0))
        return FALSE;
    // An empty image size makes the first real window size count as a change, which builds the
    // bitmap.
    imageSize = CSize(0, 0);
    return TRUE;
}

// The top and bottom strips take the corners, so the strips do not overlap. For an owner from
// (100, 100) to (500, 400) and a thickness of 8, the left strip runs from (92, 100) to (100, 400)
// and the top one from (92, 92) to (508, 100).
CRect CUIXShadowSideWnd::GetSideRect(const CRect& r) const
{
    CSize s = manager->GetShadowSize();
    switch (side) {
    case CUIXShadowManager::sideLeft:
        return CRect(r.left - s.cx, r.top, r.left, r.bottom);
    case CUIXShadowManager::sideTop:
        return CRect(r.left - s.cx, r.top - s.cy, r.right + s.cx, r.top);
    case CUIXShadowManager::sideRight:
        return CRect(r.right, r.top, r.right + s.cx, r.bottom);
    default:
        return CRect(r.left - s.cx, r.bottom, r.right + s.cx, r.bottom + s.cy);
    }
}

HDWP CUIXShadowSideWnd::Reposition(HDWP hdwp)
{
    CWnd* pOwner = manager->GetOwner();
    CRect rectOwner;
    pOwner->GetWindowRect(rectOwner);
    CRect rect = GetSideRect(rectOwner);
    // The show flag is set only for a hidden strip, because OnWindowPosChanged answers it by
    // presenting the image again.
    UINT nFlags = SWP_NOOWNERZORDER | SWP_NOACTIVATE | (IsWindowVisible() ? 0 : SWP_SHOWWINDOW);
    // Inserting after the owner puts the strip directly behind it.
    if (hdwp != NULL)
        return ::DeferWindowPos(hdwp, m_hWnd, pOwner->GetSafeHwnd(), rect.left, rect.top, rect.Width(),
                                rect.Height(), nFlags);
    // Without a batch the strip moves at once, and NULL tells the caller that there is still none.
    SetWindowPos(pOwner, rect.left, rect.top, rect.Width(), rect.Height(), nFlags);
    return NULL;
}

// Gives the whole shadow frame in the strip's own coordinates, reaching past the strip so that
// only its side falls inside. A left strip of 8 by 300 with a thickness of 8 gets (0, -8) to (25,
// 308): 25 is 3 * 8 + 1, and the corners lie 8 pixels above and below, where the top and bottom
// strips draw them.
CRect CUIXShadowSideWnd::GetFrameRect(CSize c) const
{
    CSize s = manager->GetShadowSize();
    switch (side) {
    case CUIXShadowManager::sideLeft:
        return CRect(0, -s.cy, c.cx + 1 + 2 * s.cx, c.cy + s.cy);
    case CUIXShadowManager::sideTop:
        return CRect(0, 0, c.cx, c.cy + 1 + 2 * s.cy);
    case CUIXShadowManager::sideRight:
        return CRect(-(2 * s.cx + 1), -s.cy, c.cx, c.cy + s.cy);
    default:
        return CRect(0, -(2 * s.cy + 1), c.cx, c.cy);
    }
}

void CUIXShadowSideWnd::UpdateBitmap()
{
    if (imageSize.cx <= 0 || imageSize.cy <= 0)
        return;
    BITMAP bmp = {};
    // A bitmap that is large enough is reused, so a shrinking strip allocates nothing.
    if (image.GetSafeHandle() == NULL || image.GetBitmap(&bmp) == 0 || bmp.bmWidth < imageSize.cx ||
        bmp.bmHeight < imageSize.cy) {
        HBITMAP hNew = CUIXDrawManager::CreateDibSection32(imageSize);
        if (hNew == NULL)
            return;
        image.DeleteObject();
        image.Attach(hNew);
    }
    CDC dc;
    if (!dc.CreateCompatibleDC(NULL))
        return;
    // Black fill also zeroes the alpha bytes, so pixels left from the last image become fully
    // transparent before the new part is drawn.
    CBitmap* pOld = dc.SelectObject(&image);
    ::FillRect(dc.GetSafeHdc(), CRect(CPoint(0, 0), imageSize), (HBRUSH)::GetStockObject(BLACK_BRUSH));
    manager->GetRenderer().DrawFrame(&dc, GetFrameRect(imageSize), 0, 255);
    dc.SelectObject(pOld);
}

void CUIXShadowSideWnd::UpdateTransparency(BOOL bForce)
{
    CRect rect;
    GetWindowRect(rect);
    // An empty window does not count as a change, so the last image is kept.
    BOOL bChanged = rect.Size() != imageSize && rect.Width() != 0 && rect.Height() != 0;
    if (!bChanged && !bForce)
        return;
    if (bChanged) {
        imageSize = rect.Size();
        UpdateBitmap();
    }
    if (imageSize.cx == 0 || imageSize.cy == 0 || image.GetSafeHandle() == NULL)
        return;
    CDC dc;
    if (!dc.CreateCompatibleDC(NULL))
        return;
    CBitmap* pOld = dc.SelectObject(&image);
    CSize size = imageSize;
    CPoint ptSource(0, 0);
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, manager->GetConstantAlpha(), AC_SRC_ALPHA};
    // No position is passed, so the strip stays where it is. The size limits the copy to the part
    // in use, as the bitmap may be larger.
    g_uixGlobalData.CallUpdateLayeredWindow(m_hWnd, NULL, NULL, &size, dc.GetSafeHdc(), &ptSource, 0, &blend,
                                            ULW_ALPHA);
    dc.SelectObject(pOld);
}

// Takes a screen point and returns 0 for a hidden strip or a point outside it.
UINT CUIXShadowSideWnd::HitTest(CPoint pt) const
{
    CRect rect;
    GetWindowRect(rect);
    if (!IsWindowVisible() || !rect.PtInRect(pt))
        return 0;
    if (!manager->IsResizable())
        return HTBORDER;
    CSize s = manager->GetShadowSize();
    switch (side) {
    case CUIXShadowManager::sideLeft:
        // The top corner is tested first and so wins on a strip too short for both zones. With a
        // thickness of 8, a strip from 100 to 400 gives the top corner up to y = 132 and the
        // bottom one from y = 368.
        if (pt.y <= rect.top + kVertCornerZone * s.cy)
            return HTTOPLEFT;
        return pt.y >= rect.bottom - kVertCornerZone * s.cy ? HTBOTTOMLEFT : HTLEFT;
    case CUIXShadowManager::sideRight:
        if (pt.y <= rect.top + kVertCornerZone * s.cy)
            return HTTOPRIGHT;
        return pt.y >= rect.bottom - kVertCornerZone * s.cy ? HTBOTTOMRIGHT : HTRIGHT;
    case CUIXShadowManager::sideTop:
        // The zones are measured from the strip's ends, which already lie one thickness outside
        // the owner.
        if (pt.x <= rect.left + kHorzCornerZone * s.cx)
            return HTTOPLEFT;
        return pt.x >= rect.right - kHorzCornerZone * s.cx ? HTTOPRIGHT : HTTOP;
    default:
        if (pt.x <= rect.left + kHorzCornerZone * s.cx)
            return HTBOTTOMLEFT;
        return pt.x >= rect.right - kHorzCornerZone * s.cx ? HTBOTTOMRIGHT : HTBOTTOM;
    }
}

LRESULT CUIXShadowSideWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONDOWN) {
        // The owner sizes itself as if its own border had been pressed.
        CPoint pt((short)LOWORD(lParam), (short)HIWORD(lParam));
        // Non-client messages carry screen points, while this one came in client coordinates.
        ClientToScreen(&pt);
        // Posted, so this handler returns before the owner starts its sizing loop.
        manager->GetOwner()->PostMessage(WM_NCLBUTTONDOWN, HitTest(pt), MAKELPARAM(pt.x, pt.y));
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CUIXShadowSideWnd::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased; the picture comes from the layered window's bitmap.
    return TRUE;
}

void CUIXShadowSideWnd::OnPaint()
{
    // Constructing the paint DC validates the window; without it WM_PAINT would keep coming.
    CPaintDC dc(this);
}

void CUIXShadowSideWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CWnd::OnWindowPosChanged(lpwndpos);
    // A moved strip keeps the image it presented; only a strip being shown presents it again. A new size
    // makes a new image either way.
    UpdateTransparency((lpwndpos->flags & SWP_SHOWWINDOW) != 0);
}

int CUIXShadowSideWnd::OnMouseActivate(CWnd*, UINT, UINT)
{
    // The press is still delivered, so WindowProc can pass it to the owner without the strip
    // taking activation.
    return MA_NOACTIVATE;
}

BOOL CUIXShadowSideWnd::OnNcActivate(BOOL)
{
    // The strip never paints itself active.
    return (BOOL)DefWindowProc(WM_NCACTIVATE, FALSE, 0);
}

BOOL CUIXShadowSideWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint pt;
    ::GetCursorPos(&pt);
    // The same hit test serves the press, so the cursor shown matches the sizing that a click
    // starts.
    HCURSOR hCursor = CUIXGlobalUtils::GetSizingCursor(HitTest(pt));
    if (hCursor == NULL)
        return CWnd::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(hCursor);
    return TRUE;
}
