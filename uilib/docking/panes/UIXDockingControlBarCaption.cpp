// The docking pane's caption: its height, the placement of the caption and scroll buttons in the non-client
// area, non-client painting and hit testing.
#include "UIXDockingControlBar.h"

#include "UIXCaptionButton.h"
#include "UIXDockingBarScrollButton.h"
#include "UIXDockManager.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuGlyphs.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <vector>

namespace {

// MFC frames and MDI frames are tested separately because each class has its own IsClosing. A main
// window of another class, or none at all, counts as not closing.
BOOL IsMainFrameClosing()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pMainWnd))
        return pFrame->IsClosing();
    if (CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pMainWnd))
        return pFrame->IsClosing();
    return FALSE;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Caption height

void CUIXDockingControlBar::RecalcCaptionHeight(BOOL bHasCaption)
{
    if (bHasCaption && hasCaption) {
        // The global data keeps each font's height with its text margin added; the caption wants the font's.
        const int nTextHeight = CUIXVisualManager::GetInstance()->IsBarCaptionSystemFont()
                                    ? g_uixGlobalData.largeTextHeight
                                    : g_uixGlobalData.textHeight;
        // With a stored height of 19, a text margin of 4 and a button border of 2, the caption
        // gets 19 - 4 + 3 + 4 = 22 pixels.
        captionHeight = nTextHeight - g_uixGlobalData.textMargin + 3 + 2 * captionButtonBorder;
    } else {
        captionHeight = 0;
    }
    // The height is stored even before the window exists. With a window, the frame change makes
    // OnNcCalcSize run again, which is what gives the new height its room; a closing main frame is
    // spared that.
    if (GetSafeHwnd() != NULL && !IsMainFrameClosing())
        RecalcFrame();
}

int CUIXDockingControlBar::GetCaptionHeight() const
{
    // The stored height survives floating and tabbing, so only this method, not captionHeight,
    // tells how much room the caption takes now.
    if (captionHeight == 0 || IsFloating() || IsMDITabbed())
        return 0;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // The look's extras are added on each call and are not part of captionHeight.
    return captionHeight + pManager->GetDockingBarCaptionExtraHeight() + pManager->GetCaptionButtonExtraBorder().cy;
}

// SWP_FRAMECHANGED makes Windows send WM_NCCALCSIZE although the size stays the same, so the
// caption, buttons and client area are laid out again by OnNcCalcSize.
void CUIXDockingControlBar::RecalcFrame()
{
    // In a switch of look every window is painted whole right after: the frame change alone paints nothing.
    SetBarWindowPos(NULL, 0, 0, 0, 0,
                    SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED |
                        (CUIXVisualManager::IsRedrawFollowing() ? SWP_NOREDRAW : 0));
}

void CUIXDockingControlBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CUIXControlBar::OnSettingChange(uFlags, lpszSection);
    // A height of 0 marks a pane whose caption is off, such as a tab, and it must stay off. Only a
    // pane with a caption measures the font again.
    if (captionHeight > 0) {
        captionHeight = 0;
        RecalcCaptionHeight(TRUE);
    }
}

LRESULT CUIXDockingControlBar::OnChangeVisualManager(WPARAM, LPARAM)
{
    // The look chooses between the two caption fonts, so the stored height can change with it. As
    // above, a pane without a caption is left alone.
    if (captionHeight > 0) {
        captionHeight = 0;
        RecalcCaptionHeight(TRUE);
    }
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Buttons

void CUIXDockingControlBar::SetCaptionButtons()
{
    // The old buttons are deleted first, so a repeated call neither leaks nor doubles them.
    RemoveCaptionButtons();
    // The order matters: PlaceCaptionButtons fills each side from its edge inwards in this order,
    // and UpdateTooltipRects pairs button i with tool i + 1.
    captionButtons.Add(new CUIXCaptionButton(UIX_HTCLOSE, FALSE));
    captionButtons.Add(new CUIXCaptionButton(UIX_HTAUTOHIDE, FALSE));
    captionButtons.Add(new CUIXCaptionButton(UIX_HTMENU, FALSE));
}

void CUIXDockingControlBar::RemoveCaptionButtons()
{
    // The array holds plain pointers and RemoveAll frees only the array, so the pane, which owns
    // the buttons, deletes each one here.
    for (int i = 0; i < captionButtons.GetSize(); i++)
        delete captionButtons[i];
    captionButtons.RemoveAll();
}

// Takes a screen point. Button rectangles are relative to the window's top left corner, so each is
// moved to the screen first: a button at (180, 3) in a window at (100, 50) is tested at (280, 53).
// Caption buttons are tried before scroll buttons, and NULL means no hit.
CUIXCaptionButton* CUIXDockingControlBar::FindCaptionButton(CPoint point) const
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    for (int i = 0; i < captionButtons.GetSize(); i++) {
        CRect rect = captionButtons[i]->GetRect() + rectWindow.TopLeft();
        if (rect.PtInRect(point))
            return captionButtons[i];
    }
    for (int i = 0; i < scrollButtons.GetSize(); i++) {
        CRect rect = scrollButtons[i]->GetRect() + rectWindow.TopLeft();
        if (rect.PtInRect(point))
            return scrollButtons[i];
    }
    return NULL;
}

CUIXCaptionButton* CUIXDockingControlBar::FindButtonByHitCode(UINT nHit) const
{
    for (int i = 0; i < captionButtons.GetSize(); i++) {
        if (captionButtons[i]->GetHitCode() == nHit)
            return captionButtons[i];
    }
    for (int i = 0; i < scrollButtons.GetSize(); i++) {
        if (scrollButtons[i]->GetHitCode() == nHit)
            return scrollButtons[i];
    }
    return NULL;
}

// Sets the flag only and paints nothing. A code that no button carries is ignored.
void CUIXDockingControlBar::EnableCaptionButton(UINT nHit, BOOL bEnable)
{
    if (CUIXCaptionButton* pButton = FindButtonByHitCode(nHit))
        pButton->enabled = bEnable;
}

void CUIXDockingControlBar::RedrawCaptionButton(CUIXCaptionButton* pButton)
{
    if (pButton == NULL || !pButton->enabled || GetSafeHwnd() == NULL)
        return;
    // repaintClip is how the button's rectangle reaches DoNcPaint. The message must be sent, not
    // posted, because the clip is emptied right after; a clip left set would confine later paints
    // of the whole frame to this button.
    repaintClip = pButton->GetRect();
    SendMessage(WM_NCPAINT);
    repaintClip.SetRectEmpty();
    UpdateWindow();
}

int CUIXDockingControlBar::GetScrollButtonSize()
{
    // The larger side of the glyph counts, so a 9 by 7 glyph gives a size of 11.
    const CSize sizeGlyph = CUIXMenuGlyphs::GetGlyphSize();
    return std::max(sizeGlyph.cx, sizeGlyph.cy) + 2;
}

void CUIXDockingControlBar::RepositionScrollButtons()
{
    // Every button starts out empty and hidden, so the early returns below leave none in place,
    // and ExcludeScrollButtons then relies on the empty rectangles taking no room.
    for (int i = 0; i < scrollButtons.GetSize(); i++) {
        CUIXDockingBarScrollButton* pButton = scrollButtons[i];
        pButton->rect.SetRectEmpty();
        pButton->hidden = TRUE;
        pButton->pushed = pButton->focused = FALSE;
    }
    if (GetSafeHwnd() == NULL)
        return;
    const int s = GetScrollButtonSize();
    CRect rectWindow;
    GetWindowRect(rectWindow);
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    // Below three button sizes in either direction no scroll button is shown: with s = 11, a pane
    // 32 pixels wide gets none.
    if (rectWindow.Width() < 3 * s || rectWindow.Height() < 3 * s)
        return;
    const int h = GetCaptionHeight();
    int nSideTop = h;
    int nSideBottom = rectWindow.Height();
    if (CanScrollVert(TRUE)) {
        CRect& rect = scrollButtons[0]->rect;
        rect.SetRect(rectWindow.left, h, rectWindow.right, h + s);
        if (CanScrollHorz(TRUE))
            rect.OffsetRect(s, 0);
        // The side buttons begin one pixel above the end of the top button's strip: with h = 22
        // and s = 11 the strip covers 22 to 33 and the sides start at 32. The bottom strip is
        // overlapped by one pixel in the same way.
        nSideTop = h + s - 1;
    }
    if (CanScrollVert(FALSE)) {
        CRect& rect = scrollButtons[1]->rect;
        rect.SetRect(rectWindow.left, rectWindow.Height() - s, rectWindow.right, rectWindow.Height());
        if (CanScrollHorz(TRUE))
            rect.OffsetRect(s, 0);
        nSideBottom = rectWindow.Height() - s + 1;
    }
    // The side buttons come last because their height depends on whether the top and bottom
    // buttons took room.
    if (CanScrollHorz(TRUE))
        scrollButtons[2]->rect.SetRect(0, nSideTop, s, nSideBottom);
    if (CanScrollHorz(FALSE))
        scrollButtons[3]->rect.SetRect(rectWindow.Width() - s, nSideTop, rectWindow.Width(), nSideBottom);
    // A button that was given no rectangle above stays hidden.
    for (int i = 0; i < scrollButtons.GetSize(); i++)
        scrollButtons[i]->hidden = scrollButtons[i]->rect.IsRectEmpty();
}

void CUIXDockingControlBar::ExcludeScrollButtons(CRect& rect) const
{
    // The indexes are fixed: 0 is top, 1 bottom, 2 left and 3 right. All four must exist, and
    // RepositionScrollButtons must have run for the current state.
    rect.top += scrollButtons[0]->GetRect().Height();
    rect.bottom -= scrollButtons[1]->GetRect().Height();
    rect.left += scrollButtons[2]->GetRect().Width();
    rect.right -= scrollButtons[3]->GetRect().Width();
}

void CUIXDockingControlBar::PlaceCaptionButtons(const CRect& rectWindow, int nCaptionHeight)
{
    const CSize sizeButton = CUIXCaptionButton::GetSize();
    // Centres the buttons in the caption: a height of 22 and a button of 15 give y = 3, the odd
    // pixel going below.
    const int y = (nCaptionHeight - sizeButton.cy) / 2;
    // Both positions are the next free slot on their side. With a width of 200, buttons of 16 and
    // a margin of 2, the right side hands out 182, then 164.
    int xRight = rectWindow.Width() - sizeButton.cx - captionMargin;
    int xLeft = captionMargin;
    for (int i = 0; i < captionButtons.GetSize(); i++) {
        CUIXCaptionButton* pButton = captionButtons[i];
        const UINT nHit = pButton->GetHitCode();
        BOOL bHide = nCaptionHeight < 1;
        // Without hideUnavailableButtons, a button whose action the pane refuses still keeps its
        // place in the caption.
        if (hideUnavailableButtons &&
            ((nHit == UIX_HTAUTOHIDE && !CanAutoHide()) || (nHit == UIX_HTCLOSE && !CanBeClosed())))
            bHide = TRUE;
        if (nHit == UIX_HTMENU && !menuButtonShown)
            bHide = TRUE;
        pButton->hidden = bHide;
        // Each layout drops the pressed and hot state, since the button may no longer be under the
        // mouse.
        pButton->pushed = pButton->focused = FALSE;
        if (pButton->leftAlign) {
            pButton->origin = CPoint(xLeft, y);
            if (!bHide)
                xLeft += sizeButton.cx + captionMargin;
        } else {
            pButton->origin = CPoint(xRight, y);
            // Only a visible button uses up its slot; after a hidden one, the next button takes
            // the same position.
            if (!bHide)
                xRight -= sizeButton.cx + captionMargin;
        }
    }
    // The two groups would overlap: the left-aligned button gives way.
    for (int i = 0; i < captionButtons.GetSize(); i++) {
        CUIXCaptionButton* pButton = captionButtons[i];
        if (pButton->leftAlign && pButton->origin.x >= xRight)
            pButton->hidden = TRUE;
    }
}

void CUIXDockingControlBar::UpdateTooltipRects()
{
    if (toolTip == NULL || toolTip->GetSafeHwnd() == NULL)
        return;
    CRect rectWindow, rectClient;
    GetWindowRect(rectWindow);
    // The tooltip may hold fewer tools than there are buttons, so only the pairs that exist are
    // updated.
    const int nTools = std::min(toolTip->GetToolCount(), (int)captionButtons.GetSize());
    for (int i = 0; i < nTools; i++) {
        CRect rect = captionButtons[i]->GetRect() + rectWindow.TopLeft();
        // Tool rectangles are in client coordinates, and the caption lies above the client area,
        // so the tops come out negative: a button at y = 3 with the client starting at 22 gets
        // -19.
        ScreenToClient(rect);
        toolTip->SetToolRect(this, (UINT_PTR)(i + 1), rect);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Non-client area

void CUIXDockingControlBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    DefaultNcCalcSize(bCalcValidRects, lpncsp);
    // Windows reads the client area back from this rectangle, so whatever is left in it at the end
    // is what the content gets.
    CRect& rect = *(CRect*)&lpncsp->rgrc[0];
    if (IsFloating()) {
        // A floating pane has no caption of its own, so its caption buttons are hidden and only
        // the scroll buttons take room from the client area.
        for (int i = 0; i < captionButtons.GetSize(); i++)
            captionButtons[i]->hidden = TRUE;
        RepositionScrollButtons();
        ExcludeScrollButtons(rect);
        return;
    }
    const int h = GetCaptionHeight();
    CRect rectClient = rect;
    rectClient.top += h;
    // The buttons are placed from the full rectangle, before the scroll buttons narrow the client
    // area.
    PlaceCaptionButtons(rect, h);
    // A pane smaller than its caption must not yield an inverted rectangle: a top of 22 and a
    // bottom of 15 become an empty area at 22.
    rectClient.right = std::max(rectClient.right, rectClient.left);
    rectClient.bottom = std::max(rectClient.bottom, rectClient.top);
    RepositionScrollButtons();
    ExcludeScrollButtons(rectClient);
    rect = rectClient;
    UpdateTooltipRects();
}

void CUIXDockingControlBar::OnNcPaint()
{
    // The lock is held for the whole paint. Locking and unlocking test the same flag, so it must
    // not change in between.
    if (multiThreaded)
        paintLock.Lock();
    CWindowDC dc(this);
    DoNcPaint(&dc);
    if (multiThreaded)
        paintLock.Unlock();
}

void CUIXDockingControlBar::DoNcPaint(CDC* pDC)
{
    CRect rectWindow, rectClient;
    GetWindowRect(rectWindow);
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    // A window DC has its origin at the window's corner, so both rectangles are moved there: a
    // window at (100, 50) whose client starts at (102, 72) gives a client corner of (2, 22).
    rectClient.OffsetRect(-rectWindow.TopLeft());
    rectWindow.OffsetRect(-rectWindow.TopLeft());

    CDC dcMem;
    CBitmap bmp;
    CDC* pDraw = pDC;
    CBitmap* pOldBitmap = NULL;
    // If the memory DC or its bitmap can't be made, everything is drawn straight to the window's
    // DC instead.
    if (dcMem.CreateCompatibleDC(pDC) && bmp.CreateCompatibleBitmap(pDC, rectWindow.Width(), rectWindow.Height())) {
        pOldBitmap = dcMem.SelectObject(&bmp);
        pDraw = &dcMem;
    }
    // The final copy covers the whole window; without this exclusion it would overwrite the client
    // area. The clips are set on the target DC only, so the bitmap is always drawn in full.
    pDC->ExcludeClipRect(rectClient);
    if (!repaintClip.IsRectEmpty())
        pDC->IntersectClipRect(repaintClip);
    pDC->IntersectClipRect(rectWindow);

    DrawBarBackground(pDraw, rectWindow);
    const int h = GetCaptionHeight();
    if (h > 0) {
        // The caption starts at the outer edge of the left scroll button, which the client area
        // gave up, and ends two pixels above the caption height: 0 to 20 for a height of 22.
        CRect rectCaption(rectClient.left - scrollButtons[2]->GetRect().Width(), 0, rectWindow.right, h - 2);
        DrawCaption(pDraw, rectCaption);
        const DWORD dwAlignment = GetCurrentAlignment();
        const BOOL bHorz = (dwAlignment & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
        for (int i = 0; i < captionButtons.GetSize(); i++) {
            CUIXCaptionButton* pButton = captionButtons[i];
            const UINT nHit = pButton->GetHitCode();
            const BOOL bAlternate = nHit == UIX_HTMENU ? TRUE : nHit == UIX_HTAUTOHIDE ? autoHideMode : FALSE;
            pButton->OnDraw(pDraw, active, bHorz, bAlternate, FALSE);
            // The colour that DrawCaption handed to the button holds for this paint only.
            pButton->color = (COLORREF)-1;
        }
    }
    // The focused scroll button is drawn in the second pass, so it lies on top where neighbours
    // share a pixel row.
    for (BOOL bHotPass : {FALSE, TRUE}) {
        for (int i = 0; i < scrollButtons.GetSize(); i++) {
            if (scrollButtons[i]->focused == bHotPass)
                scrollButtons[i]->OnDraw(pDraw, FALSE, FALSE, FALSE, FALSE);
        }
    }
    if (pDraw != pDC) {
        pDC->BitBlt(0, 0, rectWindow.Width(), rectWindow.Height(), pDraw, 0, 0, SRCCOPY);
        // A bitmap can't be deleted while a DC holds it, and bmp is destroyed before dcMem, so the
        // old bitmap goes back first.
        dcMem.SelectObject(pOldBitmap);
    }
    pDC->SelectClipRgn(NULL);
}

void CUIXDockingControlBar::DrawBarBackground(CDC* pDC, CRect rect)
{
    CUIXVisualManager::GetInstance()->OnFillBarBackground(pDC, this, rect, rect, TRUE);
}

void CUIXDockingControlBar::DrawCaption(CDC* pDC, CRect rectCaption)
{
    // Both groups start as empty rectangles at the caption's ends, so without visible buttons the
    // title can use the whole width.
    CRect rectRightGroup(rectCaption.right, rectCaption.bottom, rectCaption.right, rectCaption.bottom);
    CRect rectLeftGroup(rectCaption.left, rectCaption.top, rectCaption.left, rectCaption.top);
    for (int i = 0; i < captionButtons.GetSize(); i++) {
        CUIXCaptionButton* pButton = captionButtons[i];
        if (pButton->hidden)
            continue;
        // The last visible button on each side wins. As buttons are placed from the edges inwards,
        // that is the innermost one: with right buttons at 182 and 164, the title must end before
        // 164.
        if (pButton->leftAlign)
            rectLeftGroup = pButton->GetRect();
        else
            rectRightGroup = pButton->GetRect();
    }
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // The fill also returns the text colour, so it comes before the title is drawn. The buttons
    // keep the colour until DoNcPaint draws them after this method.
    const COLORREF clrText = pManager->OnFillBarCaption(pDC, this, active, rectCaption);
    for (int i = 0; i < captionButtons.GetSize(); i++)
        captionButtons[i]->color = clrText;

    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    // The font is chosen by the same test as in RecalcCaptionHeight; the two must agree, or the
    // title won't fit the height.
    CFont* pOldFont = pDC->SelectObject(pManager->IsBarCaptionSystemFont() ? &g_uixGlobalData.fontLarge
                                                                           : &g_uixGlobalData.fontRegular);
    CRect rectText(rectLeftGroup.right, rectCaption.top + 1, rectRightGroup.left, rectCaption.bottom);
    rectText.DeflateRect(2 * captionMargin, 0);
    CString strTitle;
    GetWindowText(strTitle);
    if (pManager->IsDockingCaptionUpperCase())
        strTitle.MakeUpper();
    pManager->OnDrawBarCaptionText(pDC, this, active, strTitle, rectText);
    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
}

void CUIXDockingControlBar::OnPaint()
{
    // The children cover the client area. Beginning the paint (not validating the window) still sends the
    // non-client paint the update holds: when the parent erased its background over the caption, the caption is
    // drawn again.
    CPaintDC dc(this);
}

//////////////////////////////////////////////////////////////////////////////
// Hit testing

int CUIXDockingControlBar::HitTest(CPoint point, BOOL bDetectCaption)
{
    // Takes a screen point and returns 0 outside the window, a button's hit code, HTCLIENT or
    // HTCAPTION, or -2 when the point lies on a part of the frame this method doesn't decide.
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (!rectWindow.PtInRect(point))
        return 0;
    // A pane outside any dock manager (a dialog bar in a plain frame) still answers for its buttons.
    CUIXDockManager* pDockManager = CUIXGlobalUtils::FindDockManager(GetDockSiteFrameWnd());
    // While the dock manager's updates are locked the buttons don't answer, and a point on one
    // falls through to the tests below.
    if (pDockManager == NULL || !pDockManager->m_bUpdateLocked) {
        if (CUIXCaptionButton* pButton = FindCaptionButton(point))
            return (int)pButton->GetHitCode();
    }
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    if (rectClient.PtInRect(point))
        return HTCLIENT;
    if (IsDocked()) {
        // The caption band starts one pixel below the window's top and includes the top scroll
        // button's strip: a top of 50 and a caption of 22 give 51 to 73 without that button.
        CRect rectCaption(rectWindow.left, rectWindow.top + 1, rectWindow.right,
                          rectWindow.top + 1 + GetCaptionHeight() + scrollButtons[0]->GetRect().Height());
        // OnNcHitTest passes FALSE, so Windows sees the caption as client area and doesn't start
        // its own window move. The docking code passes TRUE to recognise a drop on the caption.
        if (rectCaption.PtInRect(point))
            return bDetectCaption ? HTCAPTION : HTCLIENT;
    }
    return -2;
}

LRESULT CUIXDockingControlBar::OnNcHitTest(CPoint point)
{
    const int nHit = HitTest(point, FALSE);
    if (nHit != -2)
        return nHit;
    return CUIXControlBar::OnNcHitTest(point);
}

//////////////////////////////////////////////////////////////////////////////
// Size

void CUIXDockingControlBar::OnSize(UINT nType, int cx, int cy)
{
    CUIXControlBar::OnSize(nType, cx, cy);
    // The earlier visibility is kept because RepositionScrollButtons resets it. A button that
    // appears or goes changes the client area, which needs a new frame calculation.
    BOOL bHidden[4];
    for (int i = 0; i < 4; i++)
        bHidden[i] = scrollButtons[i]->hidden;
    RepositionScrollButtons();
    OnAfterResize();
    for (int i = 0; i < 4; i++) {
        if (!scrollButtons[i]->rect.IsRectEmpty())
            PostMessage(WM_REDRAWFRAME);
        if (bHidden[i] != scrollButtons[i]->hidden) {
            RecalcFrame();
            PostMessage(WM_REDRAWFRAME);
            // One frame change lays out all four buttons, so the first difference is enough.
            break;
        }
    }
}

// The pane's new size reaches its content in WM_SIZE, sent from here, where the program sizes the window it
// hosts. A control made wider or narrower that way (or given or relieved of its scroll bar by a new height) lays
// the parts along its edges out again, a list's header, and the system's header paints only the part the new
// width uncovers: its old right end stays where the header now ends. Those parts are repainted whole.
void CUIXDockingControlBar::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    // Without a size change no WM_SIZE follows, so there is nothing to compare.
    if ((lpwndpos->flags & SWP_NOSIZE) != 0) {
        CUIXControlBar::OnWindowPosChanged(lpwndpos);
        return;
    }
    struct Hosted
    {
        HWND hWnd;
        CRect rectClient;
    };
    std::vector<Hosted> hosted;
    // The sizes must be taken before the base class call, which is where WM_SIZE reaches the
    // content. Only direct children are recorded.
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        Hosted h = {hChild, CRect(0, 0, 0, 0)};
        ::GetClientRect(hChild, h.rectClient);
        hosted.push_back(h);
    }
    CUIXControlBar::OnWindowPosChanged(lpwndpos);
    for (const Hosted& h : hosted) {
        CRect rectClient;
        // The program's size handling may have destroyed a child in the meantime, so each handle
        // is checked again.
        if (!::IsWindow(h.hWnd) || !::GetClientRect(h.hWnd, rectClient))
            continue;
        const BOOL bWidth = rectClient.Width() != h.rectClient.Width();
        const BOOL bHeight = rectClient.Height() != h.rectClient.Height();
        if (!bWidth && !bHeight)
            continue;
        // The parts that reach the hosted window's right edge (when its width changed) or its bottom edge (when
        // its height did).
        for (HWND hPart = ::GetWindow(h.hWnd, GW_CHILD); hPart != NULL; hPart = ::GetWindow(hPart, GW_HWNDNEXT)) {
            CRect rectPart;
            if (!::IsWindowVisible(hPart) || !::GetWindowRect(hPart, rectPart))
                continue;
            ::MapWindowPoints(NULL, h.hWnd, (POINT*)&rectPart, 2);
            // The smaller of the old and new edges is the limit, which covers both directions:
            // from 200 to 150 or from 150 to 200, a part whose right edge is at 150 or beyond is
            // repainted.
            if ((bWidth && rectPart.right >= std::min(rectClient.right, h.rectClient.right)) ||
                (bHeight && rectPart.bottom >= std::min(rectClient.bottom, h.rectClient.bottom)))
                ::RedrawWindow(hPart, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        }
    }
}

LRESULT CUIXDockingControlBar::OnRedrawFrame(WPARAM, LPARAM)
{
    // OnSize posts the message that leads here, so the frame is painted after the sizing is done.
    // RDW_FRAME works only together with RDW_INVALIDATE, and RDW_UPDATENOW paints before the call
    // returns.
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
    return 0;
}
