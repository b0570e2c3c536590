#include "UIXShadowWnd.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXVisualManager.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CUIXShadowWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CUIXShadowWnd, CMiniFrameWnd)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

namespace {

// The shadow image: its brightness from 0 to 35 percent, sharpness 1, colour factor 0.25.
const int kShadowMinPercent = 0;
const int kShadowMaxPercent = 35;
const double kShadowSharpness = 1.0;
const double kShadowColorFactor = 0.25;

} // namespace

CUIXShadowWnd::CUIXShadowWnd(CWnd* pOwner, int nDepth, int nSecondDepth, CSize sizeCorner)
    : Owner(pOwner), Depth(abs(nDepth)), RendererDepth(nSecondDepth != 0 ? abs(nSecondDepth) : abs(nDepth)),
      CornerSize(sizeCorner), RightToLeft(FALSE), Transparency(255)
{
}

BOOL CUIXShadowWnd::Create()
{
    if (g_uixGlobalData.pfnUpdateLayeredWindow == NULL || g_uixGlobalData.bitsPerPixel <= 8)
        return FALSE;
    // The arrow is a shared system cursor: one load serves every window (under Wine each load also checks the
    // display configuration).
    static const HCURSOR s_hArrow = ::LoadCursor(NULL, IDC_ARROW);
    CString strClass = AfxRegisterWndClass(CS_SAVEBITS, s_hArrow, (HBRUSH)(COLOR_BTNFACE + 1));
    RightToLeft = Owner != NULL && (Owner->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CWnd* pParent = Owner != NULL ? Owner->GetParent() : NULL;
    // Transparent to the mouse: a shadow over a corner of its owner (as the platform may stack them) must not
    // take the clicks meant for the owner.
    if (!CreateEx(WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_TOPMOST, strClass, _T(""), WS_POPUP, CRect(0, 0, 0, 0), pParent, 0))
        return FALSE;
    Transparency = 255;
    Renderer.CreateShadow(RendererDepth, CUIXVisualManager::GetInstance()->GetShadowWndColor(), kShadowMinPercent,
                          kShadowMaxPercent, FALSE, kShadowSharpness, kShadowColorFactor);
    return TRUE;
}

BOOL CUIXShadowWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

int CUIXShadowWnd::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_NOACTIVATE;
}

void CUIXShadowWnd::OnSize(UINT nType, int cx, int cy)
{
    // No bars or view to lay out: the frame's layout pass would only walk the (absent) children.
    CWnd::OnSize(nType, cx, cy);
    if (cx > 0 && cy > 0)
        UpdateShadow();
}

void CUIXShadowWnd::UpdateShadow()
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CSize size = rectWindow.Size();
    if (size.cx == 0 || size.cy == 0)
        return;
    CClientDC dcClient(this);
    CDC dcMem;
    dcMem.CreateCompatibleDC(&dcClient);
    HBITMAP hBitmap = CUIXDrawManager::CreateDibSection32(size);
    if (hBitmap == NULL)
        return;
    HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), hBitmap);
    CRgn rgnClip;
    if (CornerSize != CSize(0, 0)) {
        // The rounded owner covers its own corner of the shadow.
        rgnClip.CreateRectRgn(0, 0, size.cx, size.cy);
        CRgn rgnOwner;
        rgnOwner.CreateRoundRectRgn(0, 0, size.cx, size.cy, CornerSize.cx, CornerSize.cy);
        rgnOwner.OffsetRgn(RightToLeft ? Depth : -Depth, -Depth);
        rgnClip.CombineRgn(&rgnClip, &rgnOwner, RGN_DIFF);
        dcMem.SelectClipRgn(&rgnClip);
    }
    Renderer.Draw(&dcMem, CRect(CPoint(0, 0), size), 0, Transparency);
    dcMem.SelectClipRgn(NULL);
    POINT ptSource = {0, 0};
    POINT ptDest = rectWindow.TopLeft();
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    g_uixGlobalData.CallUpdateLayeredWindow(m_hWnd, NULL, &ptDest, &size, dcMem.GetSafeHdc(), &ptSource, 0, &blend,
                                            ULW_ALPHA);
    ::SelectObject(dcMem.GetSafeHdc(), hOld);
    ::DeleteObject(hBitmap);
}

void CUIXShadowWnd::SetTransparency(BYTE nTransparency)
{
    if (Transparency == nTransparency)
        return;
    Transparency = nTransparency;
    UpdateShadow();
}

void CUIXShadowWnd::Reposition()
{
    if (Owner->GetSafeHwnd() == NULL || GetSafeHwnd() == NULL)
        return;
    CRect rect;
    Owner->GetWindowRect(rect);
    rect.OffsetRect(RightToLeft ? -Depth : Depth, Depth);
    // The image is the layered window's own (UpdateShadow), never painted: a shown shadow already in place has
    // nothing to do, and a move or a show is one placing of the window.
    CRect rectNow;
    GetWindowRect(rectNow);
    if (IsWindowVisible()) {
        if (rectNow != rect)
            SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // A hidden owner (still being placed) shows its shadow when it shows; the shadow then goes straight under
    // it, topmost like it (the window is made topmost), so the owner needs no raising above it.
    if (!Owner->IsWindowVisible())
        return;
    SetWindowPos(Owner, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
}
