/*
 * Places scroll buttons in the non-client edges of a docking pane, paints and hit-tests them, and
 * turns mouse presses on them into scroll codes. When Windows asks for the client area, the
 * buttons are laid out from the proposed window size and the content's CanScroll answers, and
 * their strips are then cut from the client rectangle. Painting and hit testing read the same
 * button rectangles, which are relative to the window's corner, so layout has to come first. A
 * press ends in the ScrollContent hook followed by a frame change, which runs the layout again for
 * the new scroll position.
 */
#include "UIXDockingControlBar.h"

#include "UIXDockManager.h"
#include "UIXDockingBarScrollButton.h"
#include "UIXGlobalUtils.h"
#include "UIXMenuGlyphs.h"
#include "UIXVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXDockingControlBar, CUIXControlBar)

BOOL CUIXDockingControlBar::drawNonClientCaption = TRUE;

BEGIN_MESSAGE_MAP(CUIXDockingControlBar, CUIXControlBar)
    ON_WM_SIZE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {

// Scroll codes of the buttons: a line for a press, the far end for a double click.
struct ScrollButtonCodes
{
    UINT hit;
    UINT line;
    UINT toEnd;
};
// Each value packs two scroll-bar codes, the vertical one in the high byte and the horizontal one
// in the low byte. 0x07FF is thus vertical 7 (SB_BOTTOM) with no horizontal part, and 0xFF00 is
// horizontal 0 (SB_LINELEFT) with no vertical part.
const ScrollButtonCodes kScrollButtonCodes[] = {
    {UIX_HTSCROLLUP, 0x00FF, 0x06FF},
    {UIX_HTSCROLLDOWN, 0x01FF, 0x07FF},
    {UIX_HTSCROLLLEFT, 0xFF00, 0xFF06},
    {UIX_HTSCROLLRIGHT, 0xFF01, 0xFF07},
};

} // namespace

CUIXDockingControlBar::CUIXDockingControlBar() : mdiTabbed(FALSE)
{
    // Relies on the hit codes being consecutive: index 0 to 3 gives 29 to 32, and the layout
    // addresses up, down, left and right by these indexes.
    for (int i = 0; i < 4; i++)
        scrollButtons[i] = new CUIXDockingBarScrollButton(UIX_HTSCROLLUP + i);
}

CUIXDockingControlBar::~CUIXDockingControlBar()
{
    for (CUIXDockingBarScrollButton*& pButton : scrollButtons) {
        delete pButton;
        pButton = NULL;
    }
}

void CUIXDockingControlBar::DockToRecentContainer()
{
    CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(GetDockSiteFrameWnd());
    // Without a dock manager the pane is still shown, but neither registered nor docked.
    if (pManager != NULL) {
        pManager->AddControlBar(this, TRUE);
        pManager->DockControlBar(this, 0, NULL);
    }
    ShowWindow(SW_SHOW);
    if (pManager != NULL)
        pManager->AdjustDockingLayout();
}

void CUIXDockingControlBar::DrawBarBackground(CDC* pDC, CRect rect)
{
    CUIXVisualManager::GetInstance()->OnFillBarBackground(pDC, this, rect, rect);
}

int CUIXDockingControlBar::GetCaptionButtonSize()
{
    CSize size = CUIXMenuGlyphs::GetGlyphSize();
    return std::max<int>(size.cx, size.cy) + 2;
}

CUIXDockingBarScrollButton* CUIXDockingControlBar::GetScrollButton(UINT nHit) const
{
    for (CUIXDockingBarScrollButton* pButton : scrollButtons)
        if (pButton->GetHitCode() == nHit)
            return pButton;
    return NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Scroll buttons

void CUIXDockingControlBar::RepositionScrollButtons()
{
    for (CUIXDockingBarScrollButton* pButton : scrollButtons) {
        pButton->pushed = FALSE;
        pButton->focused = FALSE;
    }
    CRect rectWindow(0, 0, 0, 0);
    // Without a window the size stays 0 x 0, which the overload answers by hiding all four
    // buttons.
    if (GetSafeHwnd() != NULL)
        GetWindowRect(rectWindow);
    RepositionScrollButtons(rectWindow.Size());
}

void CUIXDockingControlBar::RepositionScrollButtons(CSize sizeWindow)
{
    const int s = GetCaptionButtonSize();
    // Starting from empty, hidden buttons keeps the early return below consistent: OnNcCalcSize
    // then subtracts zero heights and widths.
    for (CUIXDockingBarScrollButton* pButton : scrollButtons) {
        pButton->rect.SetRectEmpty();
        pButton->hidden = TRUE;
    }
    // The buttons are kept in window coordinates: the up and down buttons span the window's width at the top
    // (below the caption) and at the bottom, the side buttons the height between them.
    const int w = sizeWindow.cx;
    const int h = sizeWindow.cy;
    if (w < 3 * s || h < 3 * s)
        return;

    const int nCaption = GetCaptionHeight();
    int nSideTop = nCaption;
    int nSideBottom = h;
    if (CanScrollVert(TRUE)) {
        scrollButtons[0]->rect.SetRect(0, nCaption, w, nCaption + s);
        // The side buttons overlap the up and down buttons by one pixel. With a caption of 20, s =
        // 18 and h = 200, the up button covers 20 to 38, the down button 182 to 200, and the side
        // buttons run from 37 to 183.
        nSideTop = nCaption + s - 1;
    }
    if (CanScrollVert(FALSE)) {
        scrollButtons[1]->rect.SetRect(0, h - s, w, h);
        nSideBottom = h - s + 1;
    }
    if (CanScrollHorz(TRUE))
        scrollButtons[2]->rect.SetRect(0, nSideTop, s, nSideBottom);
    if (CanScrollHorz(FALSE))
        scrollButtons[3]->rect.SetRect(w - s, nSideTop, w, nSideBottom);
    // Visibility follows from the rectangle alone, so a side button left with no height between
    // caption and bottom stays hidden too.
    for (CUIXDockingBarScrollButton* pButton : scrollButtons)
        pButton->hidden = pButton->rect.IsRectEmpty();
}

int CUIXDockingControlBar::HitTest(CPoint point, BOOL bDetectCaption)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (!rectWindow.PtInRect(point))
        return 0;
    // Button rectangles are kept relative to the window's top-left corner.
    CPoint ptWindow = point - rectWindow.TopLeft();
    for (CUIXDockingBarScrollButton* pButton : scrollButtons)
        if (!pButton->hidden && pButton->rect.PtInRect(ptWindow))
            return (int)pButton->GetHitCode();
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    if (rectClient.PtInRect(point))
        return 1;
    const int nCaption = GetCaptionHeight();
    if (nCaption > 0 && IsDocked()) {
        // The caption band starts one pixel below the window top and is extended by the up
        // button's height, zero when that button is hidden. With the window top at 50 and a
        // caption of 20 it covers rows 51 to 70.
        CRect rectCaption(rectWindow.left, rectWindow.top + 1, rectWindow.right,
                          rectWindow.top + 1 + nCaption + scrollButtons[0]->rect.Height());
        if (rectCaption.PtInRect(point))
            return bDetectCaption ? 2 : 1;
    }
    return -2;
}

BOOL CUIXDockingControlBar::PressScrollButton(UINT nHit, BOOL bToEnd)
{
    for (const ScrollButtonCodes& codes : kScrollButtonCodes) {
        if (codes.hit != nHit)
            continue;
        CUIXDockingBarScrollButton* pButton = GetScrollButton(nHit);
        if (pButton == NULL || pButton->hidden)
            return FALSE;
        // The content must have its new scroll position when this returns, because the frame
        // change below asks CanScrollVert and CanScrollHorz again through OnNcCalcSize.
        ScrollContent(bToEnd ? codes.toEnd : codes.line);
        // Scrolling may have shown or hidden buttons.
        SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        return TRUE;
    }
    return FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Messages

void CUIXDockingControlBar::OnSize(UINT nType, int cx, int cy)
{
    CUIXControlBar::OnSize(nType, cx, cy);
    // The flags are saved before the layout overwrites them. One changed button is enough for a
    // frame change, since that recalculates all four strips.
    BOOL wasHidden[4];
    for (int i = 0; i < 4; i++)
        wasHidden[i] = scrollButtons[i]->hidden;
    RepositionScrollButtons();
    OnAfterResize();
    for (int i = 0; i < 4; i++) {
        if (wasHidden[i] != scrollButtons[i]->hidden) {
            SetWindowPos(NULL, 0, 0, 0, 0,
                         SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
            break;
        }
    }
}

void CUIXDockingControlBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    // The buttons follow the window's new size and the content's scroll state.
    RepositionScrollButtons(CRect(lpncsp->rgrc[0]).Size());
    // On entry rgrc[0] is the proposed window rectangle, and the base class turns it into a client
    // rectangle. The button layout needs the window size, so it has to run before this call.
    CUIXControlBar::OnNcCalcSize(bCalcValidRects, lpncsp);
    RECT& rect = lpncsp->rgrc[0];
    rect.top += scrollButtons[0]->rect.Height();
    rect.bottom -= scrollButtons[1]->rect.Height();
    rect.left += scrollButtons[2]->rect.Width();
    rect.right -= scrollButtons[3]->rect.Width();
    // A window too small for its borders and strips could give a negative size: left 30 and right
    // 20 become 30 and 30, an empty client area.
    rect.right = std::max(rect.right, rect.left);
    rect.bottom = std::max(rect.bottom, rect.top);
}

void CUIXDockingControlBar::OnNcPaint()
{
    Default();
    // A window DC has its origin at the window's top-left corner, so the button rectangles can be
    // used without conversion.
    CWindowDC dc(this);
    for (CUIXDockingBarScrollButton* pButton : scrollButtons)
        if (!pButton->focused)
            pButton->OnDraw(&dc);
    // Focused buttons are drawn last so that their edge stays on top where neighbours overlap by a
    // pixel.
    for (CUIXDockingBarScrollButton* pButton : scrollButtons)
        if (pButton->focused)
            pButton->OnDraw(&dc);
}

LRESULT CUIXDockingControlBar::OnNcHitTest(CPoint point)
{
    const int nHit = HitTest(point, FALSE);
    // Returning the button's own code makes Windows pass it back as nHitTest in the non-client
    // mouse messages, where PressScrollButton looks it up.
    if (nHit >= (int)UIX_HTSCROLLUP && nHit <= (int)UIX_HTSCROLLRIGHT)
        return nHit;
    return CUIXControlBar::OnNcHitTest(point);
}

void CUIXDockingControlBar::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (!PressScrollButton(nHitTest, FALSE))
        CUIXControlBar::OnNcLButtonDown(nHitTest, point);
}

void CUIXDockingControlBar::OnNcLButtonDblClk(UINT nHitTest, CPoint point)
{
    if (!PressScrollButton(nHitTest, TRUE))
        CUIXControlBar::OnNcLButtonDblClk(nHitTest, point);
}

void CUIXDockingControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    // HitTest expects screen coordinates, while the base class still gets the client point. A
    // result of -2 becomes a huge UINT here, matches no table entry and so falls through to the
    // base class.
    if (!PressScrollButton((UINT)HitTest(ptScreen, TRUE), FALSE))
        CUIXControlBar::OnLButtonDown(nFlags, point);
}

void CUIXDockingControlBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    if (!PressScrollButton((UINT)HitTest(ptScreen, TRUE), TRUE))
        CUIXControlBar::OnLButtonDblClk(nFlags, point);
}
