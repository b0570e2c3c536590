// The drop shadow's side windows.
#include "UIXShadowManager.h"

#include "UIXGlobalData.h"

namespace {

const TCHAR kSideClass[] = _T("UIXShadowSide");
const BYTE kDefaultAlpha = 60;

LRESULT CALLBACK SideWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_ERASEBKGND: {
        CRect rect;
        ::GetClientRect(hWnd, rect);
        ::FillRect((HDC)wParam, rect, (HBRUSH)::GetWindowLongPtr(hWnd, GWLP_USERDATA));
        return TRUE;
    }
    }
    return ::DefWindowProc(hWnd, message, wParam, lParam);
}

void RegisterSideClass()
{
    WNDCLASS wc = {};
    if (::GetClassInfo(AfxGetInstanceHandle(), kSideClass, &wc))
        return;
    wc.lpfnWndProc = SideWndProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    wc.lpszClassName = kSideClass;
    ::RegisterClass(&wc);
}

} // namespace

CUIXShadowManager::CUIXShadowManager(CWnd* pOwner, BOOL bResizable)
    : owner(pOwner), resizable(bResizable), active(TRUE), size(0, 0), alpha(kDefaultAlpha),
      shadowColor(RGB(0, 0, 0)), brush(NULL), sides()
{
}

CUIXShadowManager::~CUIXShadowManager()
{
    for (HWND hSide : sides)
        if (hSide != NULL)
            ::DestroyWindow(hSide);
    if (brush != NULL)
        ::DeleteObject(brush);
}

BOOL CUIXShadowManager::Create(const CSize& sizeShadow, int /*nMinTransparency*/, int nMaxTransparency,
                               double /*dblSmooth*/, double /*dblDarkRatio*/)
{
    if (owner->GetSafeHwnd() == NULL || sides[0] != NULL)
        return FALSE;
    size = sizeShadow;
    if (nMaxTransparency >= 0 && nMaxTransparency <= 100)
        alpha = (BYTE)(255 * (100 - nMaxTransparency) / 100);
    RegisterSideClass();
    UpdateShadowImages((COLORREF)-1);
    for (HWND& hSide : sides) {
        hSide = ::CreateWindowEx(WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kSideClass, NULL, WS_POPUP, 0,
                                 0, 0, 0, owner->GetSafeHwnd(), NULL, AfxGetInstanceHandle(), NULL);
        if (hSide == NULL)
            return FALSE;
        ::SetWindowLongPtr(hSide, GWLP_USERDATA, (LONG_PTR)brush);
        g_uixGlobalData.CallSetLayeredWindowAttributes(hSide, 0, alpha, LWA_ALPHA);
    }
    Reposition();
    return TRUE;
}

void CUIXShadowManager::UpdateShadowImages(COLORREF color)
{
    shadowColor = color == (COLORREF)-1 ? g_uixGlobalData.colorBarDarkShadow : color;
    HBRUSH hOld = brush;
    brush = ::CreateSolidBrush(shadowColor);
    for (HWND hSide : sides)
        if (hSide != NULL) {
            ::SetWindowLongPtr(hSide, GWLP_USERDATA, (LONG_PTR)brush);
            ::InvalidateRect(hSide, NULL, TRUE);
        }
    if (hOld != NULL)
        ::DeleteObject(hOld);
}

BOOL CUIXShadowManager::OwnerShowsShadow() const
{
    HWND hOwner = owner->GetSafeHwnd();
    return hOwner != NULL && ::IsWindowVisible(hOwner) && !::IsIconic(hOwner) && !::IsZoomed(hOwner);
}

CRect CUIXShadowManager::SideRect(int nSide, const CRect& r) const
{
    switch (nSide) {
    case 0: return CRect(r.left - size.cx, r.top, r.left, r.bottom);                      // left
    case 1: return CRect(r.right, r.top, r.right + size.cx, r.bottom);                    // right
    case 2: return CRect(r.left - size.cx, r.top - size.cy, r.right + size.cx, r.top);    // top
    default: return CRect(r.left - size.cx, r.bottom, r.right + size.cx, r.bottom + size.cy); // bottom
    }
}

void CUIXShadowManager::Reposition()
{
    if (sides[0] == NULL)
        return;
    if (!OwnerShowsShadow()) {
        ShowShadow(FALSE);
        return;
    }
    CRect rectOwner;
    owner->GetWindowRect(rectOwner);
    for (int i = 0; i < 4; i++) {
        CRect rect = SideRect(i, rectOwner);
        ::SetWindowPos(sides[i], owner->GetSafeHwnd(), rect.left, rect.top, rect.Width(), rect.Height(),
                       SWP_NOACTIVATE | SWP_NOOWNERZORDER | (active ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    }
}

void CUIXShadowManager::SetActiveState(BOOL bActive)
{
    if (active == bActive)
        return;
    active = bActive;
    ShowShadow(active);
}

void CUIXShadowManager::ShowShadow(BOOL bShow)
{
    if (bShow && OwnerShowsShadow()) {
        Reposition();
        return;
    }
    for (HWND hSide : sides)
        if (hSide != NULL && ::IsWindowVisible(hSide))
            ::ShowWindow(hSide, SW_HIDE);
}

BOOL CUIXShadowManager::IsVisible() const
{
    return sides[0] != NULL && ::IsWindowVisible(sides[0]);
}
