// The themed up-down control.
#include "UIXSpinButtonCtrl.h"

#include "UIXDrawManager.h"
#include "UIXDrawOnGlass.h"
#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXRegisteredMessages.h"
#include "UIXTrackMouse.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNCREATE(CUIXSpinButtonCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CUIXSpinButtonCtrl, CSpinButtonCtrl)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_MOUSEMOVE()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSELEAVE()
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLVMMODE, &CUIXSpinButtonCtrl::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLAERO, &CUIXSpinButtonCtrl::OnSetControlAero)
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXSpinButtonCtrl::OnPrintClient)
END_MESSAGE_MAP()

CUIXSpinButtonCtrl::CUIXSpinButtonCtrl()
    : onGlass(FALSE), visualManagerLook(FALSE), upPressed(FALSE), downPressed(FALSE), upHot(FALSE),
      downHot(FALSE), tracking(FALSE)
{
}

CUIXSpinButtonCtrl::~CUIXSpinButtonCtrl() = default;

BOOL CUIXSpinButtonCtrl::IsRibbonControl()
{
    return FALSE;
}

// The up arrow is the right half of a horizontal control and the top half of a vertical one. The
// halves meet at nMid without sharing a pixel, as PtInRect leaves out the right and bottom edges:
// at a height of 21, up has rows 0 to 9 and down has rows 10 to 20.
void CUIXSpinButtonCtrl::GetHalves(CRect& rectUp, CRect& rectDown) const
{
    CRect rect;
    GetClientRect(rect);
    rectUp = rectDown = rect;
    if (GetStyle() & UDS_HORZ) {
        const int nMid = (rect.left + rect.right) / 2;
        rectUp.left = nMid;
        rectDown.right = nMid;
    } else {
        const int nMid = (rect.top + rect.bottom) / 2;
        rectUp.bottom = nMid;
        rectDown.top = nMid;
    }
}

// Packs the flags into bits for the visual manager; several can be set at once, such as hot and
// pressed while the button is held.
int CUIXSpinButtonCtrl::GetDrawState() const
{
    int nState = 0;
    if (upPressed)
        nState |= stateUpPressed;
    if (downPressed)
        nState |= stateDownPressed;
    if (upHot)
        nState |= stateUpHot;
    if (downHot)
        nState |= stateDownHot;
    if (!IsWindowEnabled())
        nState |= stateDisabled;
    return nState;
}

void CUIXSpinButtonCtrl::OnDraw(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // Either the control's own flag or the visual manager's shared one is enough.
    const BOOL bGlass = onGlass || CUIXVisualManager::drawingOnGlass;
    const DWORD dwStyle = GetStyle();

    // Beside its buddy the control carries on the buddy's border around the arrows.
    if (SendMessage(UDM_GETBUDDY) != 0 && (bGlass || visualManagerLook) &&
        (dwStyle & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) != 0) {
        // The border takes the outer pixel and rect shrinks by one on each side, so that the fill
        // and the arrows below stay off it. GetHalves still splits the full client area, so a
        // click on the border counts too.
        CRect rectFrame = rect;
        rect.DeflateRect(1, 1);
        if (!rectFrame.IsRectEmpty())
            pManager->OnDrawControlBorder(pDC, rectFrame, this, bGlass);
    }

    if (bGlass)
        CUIXDrawManager(*pDC).FillAndFrameRect(rect, g_uixGlobalData.colorWindow, (COLORREF)-1);
    else
        pDC->FillRect(rect, &g_uixGlobalData.brushWindow);

    CUIXDrawOnGlass glass(bGlass);
    pManager->OnDrawSpinButtons(pDC, rect, GetDrawState(), (dwStyle & UDS_HORZ) != 0, this);
}

void CUIXSpinButtonCtrl::OnPaint()
{
    CPaintDC dc(this);
    CUIXMemDC memDC(dc, this);
    OnDraw(&memDC.GetDC());
}

LRESULT CUIXSpinButtonCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) != 0)
        OnDraw(CDC::FromHandle((HDC)wParam));
    return 0;
}

BOOL CUIXSpinButtonCtrl::OnEraseBkgnd(CDC*)
{
    // OnDraw fills the background itself, so nothing needs erasing.
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Mouse

void CUIXSpinButtonCtrl::ClearStates()
{
    upPressed = downPressed = upHot = downHot = FALSE;
}

void CUIXSpinButtonCtrl::RedrawNow()
{
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUIXSpinButtonCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    CRect rectUp, rectDown;
    GetHalves(rectUp, rectDown);
    // Set before the base handler runs, so that a repaint it causes already shows the pressed
    // half.
    upPressed = rectUp.PtInRect(point);
    downPressed = rectDown.PtInRect(point);
    CSpinButtonCtrl::OnLButtonDown(nFlags, point);
}

void CUIXSpinButtonCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    // The hot flags go as well, though the mouse may still be over a half; the next move sets them
    // again and repaints.
    ClearStates();
    CSpinButtonCtrl::OnLButtonUp(nFlags, point);
    // While pressed, the up-down control's repeat timer may have taken the poll's timer id, and it is gone now.
    if (tracking)
        RequestMouseLeave();
}

void CUIXSpinButtonCtrl::OnCancelMode()
{
    CSpinButtonCtrl::OnCancelMode();
    ClearStates();
}

void CUIXSpinButtonCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // Kept for the comparison below, so that this handler repaints when a hot half changes and not
    // on every move.
    const BOOL bWasUpHot = upHot;
    const BOOL bWasDownHot = downHot;
    CRect rectUp, rectDown;
    GetHalves(rectUp, rectDown);
    upHot = rectUp.PtInRect(point);
    downHot = rectDown.PtInRect(point);
    // A held press follows the mouse from one half to the other.
    if (nFlags & MK_LBUTTON) {
        upPressed = upHot;
        downPressed = downHot;
    }
    CSpinButtonCtrl::OnMouseMove(nFlags, point);
    if (bWasUpHot != upHot || bWasDownHot != downHot)
        RedrawNow();
    // While a press holds the capture, moves outside still arrive and the up-down control's repeat timers run;
    // the poll's timer id (TME_LEAVE, 2) is also the id of the control's acceleration timer, and a poll started
    // now would replace it and stop the repeat.
    if (!tracking && ::GetCapture() != m_hWnd) {
        // Set once per stay over the control; OnMouseLeave clears it, and a later move asks again.
        tracking = TRUE;
        RequestMouseLeave();
    }
}

// Asks for a leave notice. OnLButtonUp calls this again while tracking is still set, to replace a
// request lost during the press.
void CUIXSpinButtonCtrl::RequestMouseLeave()
{
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
    TrackMouseLeave(&track);
}

void CUIXSpinButtonCtrl::OnMouseLeave()
{
    tracking = FALSE;
    if (upPressed || downPressed || upHot || downHot) {
        // The pressed look stays until the button goes up.
        upHot = downHot = FALSE;
        RedrawNow();
    }
}

LRESULT CUIXSpinButtonCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    // Takes effect at the next paint, where it helps decide whether the border beside a buddy is
    // drawn. Neither this switch nor the glass one repaints.
    visualManagerLook = (BOOL)wParam;
    return 0;
}

LRESULT CUIXSpinButtonCtrl::OnSetControlAero(WPARAM wParam, LPARAM)
{
    onGlass = (BOOL)wParam;
    return 0;
}
