/*
 * Fades a mini toolbar in and out with the cursor. Creation makes the window layered, applies the
 * stored opacity and starts a timer; each tick picks an alpha from the cursor's place and the
 * state of the panel, then either applies it to window and shadow or posts WM_CLOSE. The alpha,
 * mouseEntered and keepOpaque carry the state from one tick to the next, and Current links a new
 * floaty to the one it replaces.
 */
#include "UIXRibbonFloaty.h"

#include "UIXFrameImpl.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXMDIFrameWnd.h"
#include "UIXRibbonPanel.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXRibbonFloaty, CUIXRibbonPanelMenu)

CUIXRibbonFloaty* CUIXRibbonFloaty::Current = NULL;

BEGIN_MESSAGE_MAP(CUIXRibbonFloaty, CUIXRibbonPanelMenu)
    ON_WM_CREATE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CUIXRibbonFloaty::CUIXRibbonFloaty() : alpha(0), mouseEntered(FALSE), keepOpaque(FALSE)
{
    if (Current != NULL) {
        // Only one mini toolbar shows at a time.
        CUIXRibbonFloaty* pPrevious = Current;
        // Cleared before the synchronous close; pPrevious may be deleted when SendMessage returns,
        // so it is not used after that.
        Current = NULL;
        if (pPrevious->GetSafeHwnd() != NULL)
            pPrevious->SendMessage(WM_CLOSE);
    }
    bar.floaty = TRUE;
    DisableAnimation = TRUE;
}

CUIXRibbonFloaty::~CUIXRibbonFloaty()
{
    // A floaty that never got a window, or was replaced meanwhile, must leave the pointer of
    // another one alone.
    if (Current == this)
        Current = NULL;
}

HRESULT CUIXRibbonFloaty::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF) {
        if (pszName == NULL)
            return E_INVALIDARG;
        *pszName = ::SysAllocString(L"RibbonMiniToolbar");
        return S_OK;
    }
    return CUIXRibbonPanelMenu::get_accName(varChild, pszName);
}

namespace {

// The ribbon bar of the library frame the window belongs to; NULL when none.
CUIXRibbonBar* FindFrameRibbonBar(CWnd* pWnd)
{
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return NULL;
    // NULL when no frame is found above the window; the window itself is then tried as the frame.
    CWnd* pFrame = pWnd->GetTopLevelFrame();
    if (pFrame == NULL)
        pFrame = pWnd;
    if (CUIXFrameWnd* pLibFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pFrame))
        return pLibFrame->GetFrameImpl().ribbonBar;
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame))
        return pMDIFrame->GetFrameImpl().ribbonBar;
    return NULL;
}

} // namespace

BOOL CUIXRibbonFloaty::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked, BOOL bOwnMessage)
{
    if (!bar.elementListMode && bar.category == NULL && bar.panel != NULL && bar.panel->GetCount() > 0)
        bar.ShowPanelElementsAsList(FindFrameRibbonBar(pWndParent), TRUE);
    return CUIXRibbonPanelMenu::Create(pWndParent, x, y, hMenu, bLocked, bOwnMessage);
}

BOOL CUIXRibbonFloaty::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CUIXRibbonPanelMenu::PreCreateWindow(cs))
        return FALSE;
    // Without the function no opacity could be set, and a layered window would stay invisible; the
    // style is therefore left out.
    if (g_uixGlobalData.pfnSetLayeredWindowAttributes != NULL)
        cs.dwExStyle |= WS_EX_LAYERED;
    return TRUE;
}

int CUIXRibbonFloaty::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXRibbonPanelMenu::OnCreate(lpCreateStruct) == -1)
        return -1;
    Current = this;
    // A layered window shows nothing until it is given an opacity: it starts at the stored one, the timer then
    // follows the cursor.
    g_uixGlobalData.CallSetLayeredWindowAttributes(GetSafeHwnd(), 0, alpha, LWA_ALPHA);
    SetShadowTransparency(alpha);
    SetTimer(kTransparencyTimer, kTransparencyPeriod, NULL);
    return 0;
}

void CUIXRibbonFloaty::OnTimer(UINT_PTR nIDEvent)
{
    CUIXRibbonPanelMenu::OnTimer(nIDEvent);
    if (nIDEvent != kTransparencyTimer || GetSafeHwnd() == NULL)
        return;
    // With an element's popup open the distance test is skipped, so the cursor may go far into
    // that popup without closing the floaty.
    if (bar.panel != NULL && bar.panel->GetDroppedDown() != NULL) {
        keepOpaque = TRUE;
        return;
    }
    // FALSE means either the same alpha as before or a close already posted; in both cases there
    // is nothing to apply.
    if (UpdateTransparency()) {
        g_uixGlobalData.CallSetLayeredWindowAttributes(GetSafeHwnd(), 0, alpha, LWA_ALPHA);
        SetShadowTransparency(alpha);
    }
}

BOOL CUIXRibbonFloaty::UpdateTransparency()
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    return UpdateTransparencyAt(ptCursor);
}

BOOL CUIXRibbonFloaty::UpdateTransparencyAt(CPoint ptCursor)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    const BOOL bInside = rectWindow.PtInRect(ptCursor);
    BYTE nAlpha = 0;
    CUIXRibbonPanel* pPanel = bar.panel;
    if (pPanel != NULL &&
        (pPanel->GetDroppedDown() != NULL || pPanel->GetHighlighted() != NULL || pPanel->GetPressed() != NULL)) {
        nAlpha = 255;
        // The cursor reaches the elements from inside the window: over one of them it has entered too (else the
        // wide bands would never apply to a toolbar whose elements fill it).
        if (bInside) {
            mouseEntered = TRUE;
            keepOpaque = FALSE;
        }
    } else if (GetActivePopupMenu() != this) {
        // Posted, not sent: the window must not be destroyed while its own timer handler still
        // runs.
        PostMessage(WM_CLOSE);
        return FALSE;
    } else if (bInside) {
        mouseEntered = TRUE;
        keepOpaque = FALSE;
        nAlpha = 255;
    } else if (keepOpaque) {
        nAlpha = 255;
    } else {
        // On each axis the distance is 0 within the window's span, and the larger axis counts: 30
        // to the right and 10 below gives 30.
        const int dx = ptCursor.x < rectWindow.left ? rectWindow.left - ptCursor.x
                       : ptCursor.x > rectWindow.right ? ptCursor.x - rectWindow.right : 0;
        const int dy = ptCursor.y < rectWindow.top ? rectWindow.top - ptCursor.y
                       : ptCursor.y > rectWindow.bottom ? ptCursor.y - rectWindow.bottom : 0;
        const int nDistance = std::max(dx, dy);
        const int nStep = mouseEntered ? kStepAfter : kStepBefore;
        const int nLimit = mouseEntered ? kLimitAfter : kLimitBefore;
        if (nDistance > nLimit) {
            PostMessage(WM_CLOSE);
            return FALSE;
        }
        // Before the first entry 0 to 10 pixels give 200, 11 to 21 give 100, 22 to 32 give 50, 33
        // to 44 give 0, and 45 closes. After it the bands are 22 wide, so a distance of 30 gives
        // 100.
        nAlpha = nDistance < nStep ? 200 : nDistance < 2 * nStep ? 100 : nDistance < 3 * nStep ? 50 : 0;
    }
    if (nAlpha == alpha)
        return FALSE;
    alpha = nAlpha;
    return TRUE;
}
