// The placement window: shown at a rectangle or in the pane-with-tab shape, painted translucent or inverted.
#include "UIXSDPlaceMarkerWnd.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXSmartDockingParams.h"

namespace {

// Out of 255, so a layered placement covers what lies beneath at about 39 percent.
const BYTE kPlacementAlpha = 100;
// SWP_NOACTIVATE leaves the activation with the window being dragged. SWP_NOREDRAW holds painting
// back until ShowOnTop asks for it itself.
const UINT kShowFlags = SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOREDRAW;

} // namespace

BEGIN_MESSAGE_MAP(CUIXSDPlaceMarkerWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_CLOSE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CUIXSDPlaceMarkerWnd::CUIXSDPlaceMarkerWnd()
    : ownerFrame(NULL), draggedWnd(NULL), tabbedShape(FALSE), visible(FALSE), themeColor(FALSE)
{
}

CUIXSDPlaceMarkerWnd::~CUIXSDPlaceMarkerWnd()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BOOL CUIXSDPlaceMarkerWnd::Create(CWnd* pOwnerFrame)
{
    const BOOL bLayered =
        g_uixGlobalData.pfnSetLayeredWindowAttributes != NULL && g_uixGlobalData.bitsPerPixel > 8;
    // A window made already for the same frame is kept while it stays translucent, or inverting.
    if (GetSafeHwnd() != NULL && (ownerFrame != pOwnerFrame || IsLayered() != bLayered)) {
        DestroyWindow();
        // With the window gone the flag must drop too, or the next ShowAt with the old rectangle
        // would take the placement as shown and return early.
        visible = FALSE;
        tabbedShape = FALSE;
    }
    Hide();
    ownerFrame = pOwnerFrame;
    themeColor = CUIXSmartDockingParams::Get().placementInThemeColor;
    if (GetSafeHwnd() != NULL)
        return TRUE;
    if (!CreateEx(bLayered ? WS_EX_LAYERED : 0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 0, 0),
                  pOwnerFrame, 0))
        return FALSE;
    // A layered window stays invisible until its attributes are set, so this has to come before
    // the first show.
    if (bLayered)
        g_uixGlobalData.CallSetLayeredWindowAttributes(m_hWnd, 0, kPlacementAlpha, LWA_ALPHA);
    return TRUE;
}

void CUIXSDPlaceMarkerWnd::ShowOnTop(const CRect& rectWindow)
{
    SetWindowPos(&wndTop, rectWindow.left, rectWindow.top, rectWindow.Width(), rectWindow.Height(), kShowFlags);
    // Set before the redraw: RDW_UPDATENOW runs OnPaint inside the call, and OnPaint draws nothing
    // while the flag is FALSE.
    visible = TRUE;
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUIXSDPlaceMarkerWnd::ShowAt(CRect rectScreen)
{
    if (GetSafeHwnd() == NULL)
        return;
    // An unchanged rectangle repaints nothing: mouse moves over one marker keep the window as it is.
    if (!tabbedShape && visible && rectScreen == shownRect)
        return;
    // A shown plain window only moves: hiding it first would repaint the whole dock site beneath on every step.
    if (tabbedShape || !visible)
        Hide();
    if (tabbedShape) {
        // Takes the pane-with-tab region off; otherwise the plain rectangle would still be clipped
        // to the old shape.
        SetWindowRgn(NULL, FALSE);
        tabbedShape = FALSE;
    }
    ShowOnTop(rectScreen);
    shownRect = rectScreen;
}

// The window covers pane and tab together, and a region cuts away the rest of the tab strip. A
// pane at (100,100)-(400,300) with a tab (10,200)-(90,220) below gives a window down to y 320, its
// body 300 by 200 and its tab at x 10 to 90. With the tab on top the window starts at y 80 and the
// body is moved down by 20.
void CUIXSDPlaceMarkerWnd::ShowTabbedAt(CRect rectPane, CRect rectTab, BOOL bTabOnTop)
{
    if (GetSafeHwnd() == NULL)
        return;
    if (tabbedShape && visible && rectPane == shownRect && rectTab == tabRect)
        return;
    // Has to run before the rectangles are stored below, since it empties both.
    Hide();
    const int W = rectPane.Width(), H = rectPane.Height();
    const int T = rectTab.Height();
    CRgn rgnBody, rgnTab;
    if (bTabOnTop) {
        rgnBody.CreateRectRgn(0, T, W, H + T);
        rgnTab.CreateRectRgn(rectTab.left, 0, rectTab.right, T);
    } else {
        rgnBody.CreateRectRgn(0, 0, W, H);
        rgnTab.CreateRectRgn(rectTab.left, rectTab.top, rectTab.right, rectTab.bottom);
    }
    rgnBody.CombineRgn(&rgnBody, &rgnTab, RGN_OR);
    // The system owns the region after this call, so Detach keeps rgnBody's destructor from
    // deleting it.
    SetWindowRgn((HRGN)rgnBody.Detach(), FALSE);
    tabbedShape = TRUE;
    shownRect = rectPane;
    tabRect = rectTab;
    ShowOnTop(bTabOnTop ? CRect(rectPane.left, rectPane.top - T, rectPane.right, rectPane.bottom)
                        : CRect(rectPane.left, rectPane.top, rectPane.right, rectPane.bottom + T));
}

void CUIXSDPlaceMarkerWnd::Hide()
{
    if (!visible || GetSafeHwnd() == NULL)
        return;
    ShowWindow(SW_HIDE);
    visible = FALSE;
    // Nothing of the placement may stay on the screen.
    if (ownerFrame->GetSafeHwnd() != NULL)
        ownerFrame->UpdateWindow();
    if (draggedWnd->GetSafeHwnd() != NULL)
        draggedWnd->UpdateWindow();
    shownRect.SetRectEmpty();
    tabRect.SetRectEmpty();
}

void CUIXSDPlaceMarkerWnd::OnPaint()
{
    // Constructed even when nothing is drawn: it validates the update region, without which
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (!visible)
        return;
    const COLORREF color = themeColor ? g_uixGlobalData.colorActiveCaption : kPlacementColor;
    CRect rectClient;
    GetClientRect(rectClient);
    if (IsLayered()) {
        dc.FillSolidRect(rectClient, CUIXDrawManager::ScaleColor(color, 105));
        return;
    }
    const COLORREF inverted = RGB(255 - GetRValue(color), 255 - GetGValue(color), 255 - GetBValue(color));
    CBrush brush(CUIXDrawManager::ScaleColor(inverted, 50));
    CBrush* pOld = dc.SelectObject(&brush);
    // PATINVERT combines the brush with the pixels already there by XOR, so the content beneath
    // stays recognisable without layering.
    dc.PatBlt(rectClient.left, rectClient.top, rectClient.Width(), rectClient.Height(), PATINVERT);
    dc.SelectObject(pOld);
}

// Swallows WM_CLOSE, whose default handling would destroy the window.
void CUIXSDPlaceMarkerWnd::OnClose()
{
}

BOOL CUIXSDPlaceMarkerWnd::OnEraseBkgnd(CDC*)
{
    // Claims the erasing as done: a background fill would wipe out the pixels that OnPaint
    // inverts.
    return TRUE;
}
