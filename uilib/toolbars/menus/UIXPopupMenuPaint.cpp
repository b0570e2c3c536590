// The popup menu: painting its frame, the opening animation, scrolling by buttons, scroll bar and wheel, and
// the drop shadow (drawn into the popup, or kept by a separate shadow window).
#include "UIXPopupMenu.h"

#include "UIXDrawManager.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXMDIFrameWnd.h"
#include "UIXShadowWnd.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <cstring>

namespace {

// A derived popup may use the same id for its own timer, so OnAnimationTick checks AnimationDone
// before it acts.
const UINT_PTR kAnimateTimer = 1;
// Must equal kScrollTimer in UIXPopupMenuLayout.cpp, where UpdateMenuBarLayout stops this timer.
const UINT_PTR kScrollRepeatTimer = 2;
const UINT kScrollRepeatMilliseconds = 80;
// Added to FadePercent at each tick of the fade.
const int kFadeStep = 10;
// The wheel distance Windows reports for one notch.
const int kWheelNotch = 120;
// The shadow's brightness at its inner and its outer edge, in percent.
const int kShadowMinBrightness = 100;
const int kShadowMaxBrightness = 65;
// SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_SHOWWINDOW.
const UINT kShowBarFlags = 0x5F;
// SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOSENDCHANGING.
const UINT kShadowResizeFlags = 0x41C;

// A 32-bit top-down-agnostic DIB section of the size for the animation images.
HBITMAP CreateAnimationBitmap(CSize size, COLORREF** ppBits)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.cx;
    // A positive height stores the rows bottom up. The images are copied and blended pixel by
    // pixel, so it matters only that all three use the same order.
    info.bmiHeader.biHeight = size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = NULL;
    // On failure the handle is NULL, which the caller must test before it uses the bits. The
    // caller owns the bitmap.
    HBITMAP hBitmap = ::CreateDIBSection(NULL, &info, DIB_RGB_COLORS, &pBits, NULL, 0);
    *ppBits = (COLORREF*)pBits;
    return hBitmap;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Frame

void CUIXPopupMenu::CaptureScreenUnder()
{
    // The old copies go first, so that after the early return below DrawScreenUnder finds no
    // bitmaps and draws nothing.
    for (int i = 0; i < kScreenUnderParts; i++) {
        screenUnder[i].DeleteObject();
        screenUnderRect[i].SetRectEmpty();
    }
    if (GetSafeHwnd() == NULL || ShadowDepth == 0)
        return;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // The parts are kept relative to the window's corner, and DrawScreenUnder uses them as they
    // are.
    const CRect rectAll(CPoint(0, 0), rectWindow.Size());
    // The bar's area, less the top part a scroll-up button and its gaps take when the menu has scrolled: the
    // bar or, in list mode, the scroll bar covers it whatever the scroll position. Right to left the frame
    // mirrors the copy as a whole, and an animated frame shows it under the whole bar.
    CRect rectBar(0, 0, 0, 0);
    CUIXPopupMenuBar* pBar = GetMenuBar();
    // Right to left, or while the bar isn't visible, rectBar stays empty and the whole window area
    // is copied as one part.
    if ((GetExStyle() & WS_EX_LAYOUTRTL) == 0 && pBar->GetSafeHwnd() != NULL &&
        (pBar->GetStyle() & WS_VISIBLE) != 0) {
        rectBar = GetInnerRect();
        // The same offset UpdateMenuBarLayout gives the bar below a scroll-up button: 2 * 2 + 12 =
        // 16 for a border of 2 and a button of 12.
        if (Scrollable && !ShowScrollBar)
            rectBar.top += 2 * GetBorderSize() + ScrollButtonHeight;
        rectBar.IntersectRect(rectBar, rectAll);
    }
    if (rectBar.IsRectEmpty()) {
        screenUnderRect[0] = rectAll;
    } else {
        // Four strips around the bar: above and below at full width, then left and right between
        // them. For a window of 204 by 304 and a bar at 22, 2 to 198, 288 they are 204 by 2, 204
        // by 16, 22 by 286 and 6 by 286.
        screenUnderRect[0].SetRect(rectAll.left, rectAll.top, rectAll.right, rectBar.top);
        screenUnderRect[1].SetRect(rectAll.left, rectBar.bottom, rectAll.right, rectAll.bottom);
        screenUnderRect[2].SetRect(rectAll.left, rectBar.top, rectBar.left, rectBar.bottom);
        screenUnderRect[3].SetRect(rectBar.right, rectBar.top, rectAll.right, rectBar.bottom);
    }
    CWindowDC dcScreen(NULL);
    CDC dcSaved;
    dcSaved.CreateCompatibleDC(&dcScreen);
    for (int i = 0; i < kScreenUnderParts; i++) {
        const CRect& rect = screenUnderRect[i];
        // A part whose bitmap can't be made is left without one, and DrawScreenUnder skips it.
        if (rect.IsRectEmpty() || !screenUnder[i].CreateCompatibleBitmap(&dcScreen, rect.Width(), rect.Height()))
            continue;
        CBitmap* pOld = dcSaved.SelectObject(&screenUnder[i]);
        // The source is the screen itself, so the window's position is added to the part's.
        dcSaved.BitBlt(0, 0, rect.Width(), rect.Height(), &dcScreen, rectWindow.left + rect.left,
                       rectWindow.top + rect.top, SRCCOPY);
        // A bitmap can be selected into one device context at a time, and must be free before
        // DrawScreenUnder selects it or a new capture deletes it.
        dcSaved.SelectObject(pOld);
    }
}

void CUIXPopupMenu::OnPaint()
{
    // CPaintDC also validates the window, so it is made before the choice; without it WM_PAINT
    // would keep coming.
    CPaintDC dc(this);
    if (AnimationDone || CUIXToolBar::CustomizeMode)
        DrawMenuFrame(&dc);
    else
        RenderForAnimation(&dc);
}

BOOL CUIXPopupMenu::OnEraseBkgnd(CDC*)
{
    // Claims the background is erased, so Windows doesn't fill it first and the popup doesn't
    // flicker.
    return TRUE;
}

void CUIXPopupMenu::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CMiniFrameWnd::OnShowWindow(bShow, nStatus);
    // DrawMenuFrame sets the flag again when the popup is next painted.
    if (!bShow)
        FrameDrawn = FALSE;
}

// Draws to the window from OnPaint and to a memory image from RenderForAnimation. The order
// matters: the screen copy lies under the shadow, and the border, logo, strips and buttons come on
// top.
void CUIXPopupMenu::DrawMenuFrame(CDC* pDC)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CRect rect;
    GetClientRect(rect);
    if (ShadowDepth > 0 && !CUIXToolBar::CustomizeMode) {
        // Right to left the shadow is drawn with the menu at 4 to 204 of a window 204 wide; the
        // offset after it brings the rectangle back to 0 to 200 for the border and everything that
        // follows.
        if (bRTL)
            rect.left += ShadowDepth;
        else
            rect.right -= ShadowDepth;
        rect.bottom -= ShadowDepth;
        CRect rectExclude(0, 0, 0, 0);
        CRect rectButton;
        CWnd* pButtonWnd = GetParentButtonRect(rectButton);
        // A submenu passes an empty rectangle to the shadow drawing; a popup opened from a button
        // passes the button's, in its own client coordinates.
        if (GetParentPopupMenu() == NULL && pButtonWnd->GetSafeHwnd() != NULL) {
            rectButton.right--;
            rectButton.bottom--;
            pButtonWnd->ClientToScreen(rectButton);
            ScreenToClient(rectButton);
            rectExclude = rectButton;
        }
        if (g_uixGlobalData.isVistaOrLater)
            DrawScreenUnder(pDC, bRTL);
        // The shadow images are kept between paints, so whoever changes the popup's size must
        // delete them, as TrackResize does.
        pManager->OnDrawMenuShadow(pDC, rect, rectExclude, ShadowDepth, kShadowMinBrightness, kShadowMaxBrightness,
                                   &ShadowBitmap2, &ShadowBitmap1, bRTL);
        if (bRTL)
            rect.OffsetRect(-ShadowDepth, 0);
    }
    pManager->OnDrawMenuBorder(pDC, this, rect);
    const int nBorder = GetBorderSize();
    // From here on rect is the area inside the border.
    rect.DeflateRect(nBorder, nBorder);

    if (LogoSize > 0) {
        CRect rectLogo = rect;
        switch (LogoLocation) {
        case 0: rectLogo.right = rectLogo.left + nBorder + LogoSize; break;
        case 1: rectLogo.left = rectLogo.right - nBorder - LogoSize; break;
        case 2:
            // A logo at the top starts below a gripper that is there too; the bottom case mirrors
            // this.
            if (!GripperRect.IsRectEmpty() && GripperAtTop)
                rectLogo.top = GripperRect.bottom;
            rectLogo.bottom = rectLogo.top + nBorder + LogoSize;
            break;
        default:
            if (!GripperRect.IsRectEmpty() && !GripperAtTop)
                rectLogo.bottom = GripperRect.top;
            rectLogo.top = rectLogo.bottom - nBorder - LogoSize;
            break;
        }
        CUIXPopupMenuBar* pBar = GetMenuBar();
        // The items' gutter runs on through the logo strip: the bar's background fills its width
        // and the logo gets the rest.
        if (LogoGutter && pBar->GetSafeHwnd() != NULL) {
            CRect rectGutter = rectLogo;
            rectGutter.right = rectGutter.left + pBar->GetGutterWidth();
            rectGutter.InflateRect(0, 1);
            pManager->OnFillBarBackground(pDC, pBar, rectGutter, rectGutter);
            rectLogo.left = rectGutter.right;
        }
        // Without a top frame to draw the logo, the strip is filled plainly so that no old pixels
        // remain.
        if (!DrawMenuLogo(pDC, rectLogo))
            pDC->FillRect(rectLogo, &g_uixGlobalData.brushBarFace);
    }
    if (!TearOffRect.IsRectEmpty())
        pManager->OnDrawTearOffCaption(pDC, TearOffRect, TearOffHighlighted);
    if (Scrollable) {
        // A scroll button is drawn only while its direction has items left. ScrollState below 0
        // highlights the upper one, above 0 the lower one.
        if (IsScrollUpAvailable())
            pManager->OnDrawMenuScrollButton(pDC, ScrollUpRect, FALSE, ScrollState < 0, FALSE, FALSE);
        if (IsScrollDnAvailable()) {
            // The layout keeps a gap of one border between the bar and the lower button. The bar
            // doesn't paint there, so the frame fills it.
            CRect rectGap(rect.left, ScrollDownRect.top - nBorder - 1, rect.right, ScrollDownRect.top);
            pManager->OnFillBarBackground(pDC, GetMenuBar(), rectGap, rectGap);
            pManager->OnDrawMenuScrollButton(pDC, ScrollDownRect, TRUE, ScrollState > 0, FALSE, FALSE);
        }
    }
    // The style adds 2 for a gripper at the top and 1 when the width can change too: 3 is a top
    // gripper for both directions, 0 a bottom one for the height.
    if (!GripperRect.IsRectEmpty())
        pManager->OnDrawMenuResizeBar(pDC, GripperRect, (GripperAtTop ? 2 : 0) + (MinResizeWidth > 0 ? 1 : 0));
    FrameDrawn = TRUE;
}

void CUIXPopupMenu::DrawScreenUnder(CDC* pDC, BOOL bRTL)
{
    // The screen under the window, as it was before the popup covered it: read now, the screen would show the
    // popup itself.
    CDC dcSaved;
    BOOL bDrawn = FALSE;
    dcSaved.CreateCompatibleDC(pDC);
    for (int i = 0; i < kScreenUnderParts; i++) {
        // Parts that are empty or couldn't be copied have no bitmap.
        if (screenUnder[i].GetSafeHandle() == NULL)
            continue;
        const CRect& rect = screenUnderRect[i];
        CBitmap* pOld = dcSaved.SelectObject(&screenUnder[i]);
        pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &dcSaved, 0, 0, SRCCOPY);
        dcSaved.SelectObject(pOld);
        bDrawn = TRUE;
    }
    // Right to left there is a single copy of the whole window, and it is mirrored over the full
    // window area. With nothing copied there is nothing to mirror.
    if (bRTL && bDrawn) {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        CUIXDrawManager dm(*pDC);
        dm.MirrorRect(CRect(CPoint(0, 0), rectWindow.Size()));
    }
}

BOOL CUIXPopupMenu::DrawMenuLogo(CDC* pDC, const CRect& rectLogo)
{
    // Returns FALSE only without a top frame. A frame of neither class below draws no logo, yet
    // the result is TRUE and the caller doesn't fill the strip.
    CFrameWnd* pFrame = GetTopFrame();
    if (pFrame == NULL)
        return FALSE;
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame))
        pMDIFrame->OnDrawMenuLogo(pDC, this, rectLogo);
    else if (CUIXFrameWnd* pSdiFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pFrame))
        pSdiFrame->OnDrawMenuLogo(pDC, this, rectLogo);
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Opening animation

void CUIXPopupMenu::RenderForAnimation(CDC* pDC)
{
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(pDC))
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    // The images cover the menu and its shadow, while FinalSize holds the menu alone.
    const CSize size(FinalSize.cx + ShadowDepth, FinalSize.cy + ShadowDepth);
    const int nType = GetAnimationType();
    // The menu is drawn once, at the first frame, and later frames reuse the image; a change to an
    // item during the animation doesn't show until it ends.
    if (MenuBitmap.GetSafeHandle() == NULL) {
        // The fade needs direct access to the pixels, so it gets DIB sections at any colour depth;
        // otherwise 8 bits or fewer use a plain compatible bitmap.
        if (nType == 3 || g_uixGlobalData.bitsPerPixel > 8) {
            HBITMAP hScreen = CreateAnimationBitmap(size, &ScreenBits);
            HBITMAP hMenu = CreateAnimationBitmap(size, &MenuBits);
            HBITMAP hBlend = CreateAnimationBitmap(size, &BlendBits);
            // All three or none: those that were made are freed and the pointers cleared.
            // MenuBitmap is still empty, so the next paint tries again.
            if (hScreen == NULL || hMenu == NULL || hBlend == NULL) {
                for (HBITMAP hBitmap : {hScreen, hMenu, hBlend})
                    if (hBitmap != NULL)
                        ::DeleteObject(hBitmap);
                ScreenBits = MenuBits = BlendBits = NULL;
                return;
            }
            // From here the CBitmap members own the handles.
            ScreenBitmap.Attach(hScreen);
            MenuBitmap.Attach(hMenu);
            BlendBitmap.Attach(hBlend);
            CBitmap* pOld = dcMem.SelectObject(&ScreenBitmap);
            dcMem.BitBlt(0, 0, size.cx, size.cy, pDC, rectClient.left, rectClient.top, SRCCOPY);
            dcMem.SelectObject(pOld);
            // Starting from the screen copy, places the frame doesn't paint show what lies below.
            // At 4 bytes a pixel 204 by 304 takes 248064 bytes, and the cast makes the
            // multiplication run in size_t.
            memcpy(MenuBits, ScreenBits, (size_t)size.cx * size.cy * 4);
        } else {
            MenuBitmap.CreateCompatibleBitmap(pDC, size.cx, size.cy);
        }
        CBitmap* pOld = dcMem.SelectObject(&MenuBitmap);
        DrawMenuFrame(&dcMem);
        CUIXPopupMenuBar* pBar = GetMenuBar();
        if (pBar->GetSafeHwnd() != NULL) {
            CRect rectBar;
            pBar->GetWindowRect(rectBar);
            ScreenToClient(rectBar);
            // The bar paints from its own corner, so the origin is moved to where the bar sits and
            // must be put back afterwards.
            dcMem.SetViewportOrg(rectBar.TopLeft());
            pBar->DoPaint(&dcMem);
            dcMem.SetViewportOrg(0, 0);
        }
        dcMem.SelectObject(pOld);
    }
    if (nType == 3 && BlendBits != NULL) {
        const size_t nPixels = (size_t)size.cx * size.cy;
        // FadePercent ends above 100, so it is capped to keep the weight from going negative: 30
        // passes a weight of 70, 101 a weight of 0.
        const int nFade = std::min(FadePercent, 100);
        for (size_t i = 0; i < nPixels; i++)
            BlendBits[i] = CUIXDrawManager::BlendColors(ScreenBits[i], MenuBits[i], 100 - nFade);
        CBitmap* pOld = dcMem.SelectObject(&BlendBitmap);
        pDC->BitBlt(rectClient.left, rectClient.top, size.cx, size.cy, &dcMem, 0, 0, SRCCOPY);
        dcMem.SelectObject(pOld);
        return;
    }
    CBitmap* pOld = dcMem.SelectObject(&MenuBitmap);
    // The part shown so far sits against the edge it grows from: in a client area 204 wide, a part
    // of 60 growing from the right starts at 144.
    int x = AnimFromLeft ? rectClient.left : rectClient.right - AnimSize.cx;
    int y = AnimFromTop ? rectClient.top : rectClient.bottom - AnimSize.cy;
    pDC->BitBlt(x, y, AnimSize.cx, AnimSize.cy, &dcMem, 0, 0, SRCCOPY);
    dcMem.SelectObject(pOld);
}

void CUIXPopupMenu::OnAnimationTick()
{
    // The animation stops its timer as it ends: a tick after that is a derived popup's own timer of the same id
    // (the mini toolbar's opacity), which goes on running.
    if (AnimationDone)
        return;
    const clock_t now = AnimationClock();
    // Steps follow the time that passed, rounded, so a late tick catches up: 50 clock units at an
    // AnimationSpeed of 20 give 3 steps.
    const int nSteps = (int)((double)(now - LastAnimationTick) / AnimationSpeed + 0.5);
    const int nType = GetAnimationType();
    CUIXPopupMenuBar* pBar = GetMenuBar();
    switch (nType) {
    // Type 1 unfolds in both directions, type 2 in height only, and type 3 fades.
    case 1:
        AnimSize.cx += pBar->GetColumnWidth() * nSteps;
        AnimSize.cy += pBar->GetRowHeight() * nSteps;
        break;
    case 2:
        AnimSize.cy += pBar->GetRowHeight() * nSteps;
        break;
    case 3:
        // The fade adds a fixed amount per tick whatever time has passed. Starting from 0, the
        // eleventh tick reaches 110 and ends it.
        FadePercent += kFadeStep;
        if (FadePercent > 100 + kFadeStep * nSteps)
            FadePercent = 101;
        break;
    default:
        break;
    }
    // AnimSize includes the shadow and FinalSize doesn't, hence the subtraction. Type 1 ends as
    // soon as either direction is complete.
    BOOL bDone = (nType != 3 && AnimSize.cy - ShadowDepth >= FinalSize.cy) ||
                 (nType == 1 && AnimSize.cx - ShadowDepth >= FinalSize.cx) || (nType == 3 && FadePercent > 100) ||
                 nType == 0;
    if (bDone) {
        // The steps may overshoot, so the size is set to the exact full one.
        AnimSize = FinalSize + CSize(ShadowDepth, ShadowDepth);
        KillTimer(kAnimateTimer);
        if (pBar->GetSafeHwnd() != NULL) {
            // The bar is shown without drawing and its pending paint dropped; the RedrawWindow
            // below then paints popup and bar together.
            pBar->SetWindowPos(NULL, 0, 0, 0, 0, kShowBarFlags);
            pBar->ValidateRect(NULL);
        }
        // Must be set before the redraw below, so that OnPaint draws the real frame instead of
        // another animation image.
        AnimationDone = TRUE;
        if (ShadowDepth > 0 && nType != 3 && DropDirection == 2)
            RemoveShadow(NULL);
    }
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Taken before the drawing, so the time spent painting counts towards the next tick's steps.
    LastAnimationTick = now;
}

void CUIXPopupMenu::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kAnimateTimer)
        OnAnimationTick();
    else if (nIDEvent == kScrollRepeatTimer)
        OnScrollTick();
    CMiniFrameWnd::OnTimer(nIDEvent);
}

//////////////////////////////////////////////////////////////////////////////
// Scrolling

void CUIXPopupMenu::OnLButtonDown(UINT nFlags, CPoint point)
{
    // In customize mode the strip doesn't react, and the press is handled as usual.
    if (CUIXToolBar::CustomizeMode || !TearOffRect.PtInRect(point)) {
        CMiniFrameWnd::OnLButtonDown(nFlags, point);
        return;
    }
    TearOffHighlighted = TearOffPressed = TRUE;
    InvalidateRect(TearOffRect);
    // The capture brings the moves and the release here even when the mouse leaves the strip,
    // which is how OnMouseMove notices a drag.
    SetCapture();
}

void CUIXPopupMenu::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!TearOffPressed) {
        CMiniFrameWnd::OnLButtonUp(nFlags, point);
        return;
    }
    // Released on the strip: nothing was torn off.
    EndTearOffPress();
}

void CUIXPopupMenu::EndTearOffPress()
{
    // The flags must be cleared first: ReleaseCapture sends WM_CAPTURECHANGED at once, and with
    // TearOffPressed still set OnCaptureChanged would call this method again.
    TearOffPressed = TearOffHighlighted = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    InvalidateRect(TearOffRect);
}

void CUIXPopupMenu::OnCaptureChanged(CWnd* pWnd)
{
    // Another window took the mouse: the press on the strip is over.
    if (TearOffPressed && pWnd != this)
        EndTearOffPress();
    CMiniFrameWnd::OnCaptureChanged(pWnd);
}

void CUIXPopupMenu::OnMouseMove(UINT nFlags, CPoint point)
{
    if (TearOffPressed) {
        // A move with the button up: its release went elsewhere, and the press is over.
        if ((nFlags & MK_LBUTTON) == 0) {
            EndTearOffPress();
            return;
        }
        // Dragged off the strip: the menu becomes a bar (this popup may be gone afterwards).
        if (!TearOffRect.PtInRect(point)) {
            // Cleared before the capture is released, for the same reason as in EndTearOffPress.
            TearOffPressed = FALSE;
            if (::GetCapture() == m_hWnd)
                ::ReleaseCapture();
            TearOff(point);
        }
        return;
    }
    CMiniFrameWnd::OnMouseMove(nFlags, point);
    // While a repeat is running, a move doesn't start another; OnScrollTick itself notices when
    // the mouse leaves the button.
    if (!Scrollable || ScrollState != 0)
        return;
    // Hovering is enough to scroll, no click is needed. ScrollState holds the direction, -1 for up
    // and 1 for down.
    if (ScrollUpRect.PtInRect(point) && IsScrollUpAvailable()) {
        ScrollState = -1;
        InvalidateRect(ScrollUpRect);
    } else if (ScrollDownRect.PtInRect(point) && IsScrollDnAvailable()) {
        ScrollState = 1;
        InvalidateRect(ScrollDownRect);
    }
    if (ScrollState != 0)
        SetTimer(kScrollRepeatTimer, kScrollRepeatMilliseconds, NULL);
}

void CUIXPopupMenu::OnScrollTick()
{
    CPoint point;
    ::GetCursorPos(&point);
    // A timer message carries no mouse position, so the current one is read.
    ScreenToClient(&point);
    CUIXPopupMenuBar* pBar = GetMenuBar();
    // The items are about to move under a mouse that is on the scroll button, so the highlighted
    // one is told to cancel.
    if (CUIXToolbarMenuButton* pItem = GetHighlightedMenuButton())
        pItem->OnCancelMode();
    int nOffset = pBar->ScrollOffset;
    BOOL bScrolled = FALSE;
    // The offset needs no limit here: once the end is reached, UpdateMenuBarLayout empties the
    // button's rectangle, the next tick no longer hits it, and the repeat stops below.
    if (ScrollUpRect.PtInRect(point) && ScrollState < 0) {
        nOffset--;
        bScrolled = TRUE;
    } else if (ScrollDownRect.PtInRect(point) && ScrollState >= 1) {
        nOffset++;
        bScrolled = TRUE;
    }
    if (bScrolled) {
        SetScrollOffset(nOffset);
        UpdateMenuBarLayout(FALSE);
        return;
    }
    // The mouse is off the button, or the button is gone: the repeat ends and both places are
    // redrawn without highlight.
    KillTimer(kScrollRepeatTimer);
    ScrollState = 0;
    InvalidateRect(ScrollUpRect);
    InvalidateRect(ScrollDownRect);
}

// Sets the offset without checking its range, which is left to the callers. It doesn't touch the
// scroll bar or the scroll buttons either.
void CUIXPopupMenu::SetScrollOffset(int nOffset)
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    if (nOffset == pBar->ScrollOffset)
        return;
    pBar->ScrollOffset = nOffset;
    // The items are moved first, because ShowScrolledBar shifts the image by the distance this
    // layout produced.
    pBar->AdjustLocations();
    ShowScrolledBar();
}

void CUIXPopupMenu::SetScrollBarPos(int nPos)
{
    // The system's scroll bar paints itself whole for every new position (slowly, with a theme), although a
    // step of a long list mostly leaves its thumb on the same pixels: then nothing on it changes.
    SCROLLBARINFO before = {sizeof(SCROLLBARINFO)};
    // A scroll bar that draws itself, or one the system can't describe, just gets the position
    // with its usual redraw.
    if (ScrollBar.IsOwnDrawn() || !::GetScrollBarInfo(ScrollBar.GetSafeHwnd(), OBJID_CLIENT, &before)) {
        ScrollBar.SetScrollPos(nPos);
        return;
    }
    // FALSE keeps the control from painting, so that the comparison decides whether it has to.
    ScrollBar.SetScrollPos(nPos, FALSE);
    SCROLLBARINFO after = {sizeof(SCROLLBARINFO)};
    // Redraws if the thumb moved, the bar's own state changed, or the second query failed and
    // nothing can be compared.
    if (!::GetScrollBarInfo(ScrollBar.GetSafeHwnd(), OBJID_CLIENT, &after) ||
        after.xyThumbTop != before.xyThumbTop || after.xyThumbBottom != before.xyThumbBottom ||
        after.rgstate[0] != before.rgstate[0])
        ScrollBar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CUIXPopupMenu::ShowScrolledBar()
{
    // Items that only moved by whole rows keep their pixels: the image is scrolled and the rows it uncovers
    // are painted.
    CUIXPopupMenuBar* pBar = GetMenuBar();
    CRect rectClient;
    pBar->GetClientRect(rectClient);
    // The distance of the last layout in pixels, valid only after the items have been laid out for
    // the new offset.
    const int dy = pBar->GetLastScrollDelta();
    // Moving a bar 220 high by one row of 22 keeps 198 pixel rows and paints 22. If nothing would
    // stay in view, or the bar isn't visible, it is repainted whole.
    if (dy != 0 && abs(dy) < rectClient.Height() && pBar->IsWindowVisible())
        pBar->ScrollWindowEx(0, dy, NULL, NULL, NULL, NULL, SW_INVALIDATE);
    else
        pBar->Invalidate();
}

void CUIXPopupMenu::UpdateScrollBar()
{
    if (!ShowScrollBar || !Scrollable)
        return;
    CUIXPopupMenuBar* pBar = GetMenuBar();
    CRect rect = GetInnerRect();
    // The strip UpdateMenuBarLayout took off the bar's right side.
    CRect rectScroll(rect.right - ::GetSystemMetrics(SM_CXVSCROLL), rect.top, rect.right, rect.bottom);
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_ALL};
    // The control is made when it is first needed and only moved after that.
    if (ScrollBar.GetSafeHwnd() == NULL) {
        ScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, rectScroll, this, 1);
    } else {
        ScrollBar.MoveWindow(rectScroll);
        ScrollBar.GetScrollInfo(&info, SIF_ALL);
    }
    // Both are held at 1 or more; the row height is divided by below.
    const int nCount = std::max(1, pBar->GetCount());
    const int nRowHeight = std::max(1, pBar->GetRowHeight());
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    if (pBar->GetCount() > 0) {
        // The largest offset, counting one row per item: 30 items of 22 in a height of 220 give
        // (660 - 220) / 22 + 1 = 21. Five items give -4, and the bar is disabled below.
        info.nMax = (nCount * nRowHeight - VisibleHeight) / nRowHeight + 1;
        pBar->PageSize = VisibleHeight / nRowHeight;
    } else {
        info.nMax = 0;
        pBar->PageSize = 0;
    }
    // With a page of 1 the control lets its position go up to nMax itself; a larger page would
    // stop it earlier.
    info.nPage = 1;
    info.nPos = pBar->ScrollOffset;
    ScrollBar.SetScrollInfo(&info, TRUE);
    ScrollBar.EnableScrollBar(info.nMax > 0 ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
    ScrollBar.EnableWindow(TRUE);
}

void CUIXPopupMenu::ScrollToHighlighted()
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    CUIXToolbarButton* pButton = pBar->GetButton(pBar->GetHighlightedButton());
    if (!Scrollable || pButton == NULL)
        return;
    CRect rectClient;
    pBar->GetClientRect(rectClient);
    const int nRowHeight = std::max(1, pBar->GetRowHeight());
    CRect rectButton = pButton->Rect;
    // Counted in rows, with one added so the item doesn't stop right at the edge: with rows of 22
    // and a height of 220, a top at -22 gives -2 and a bottom at 242 gives 2.
    int nDelta = 0;
    if (rectButton.top < rectClient.top)
        nDelta = (rectButton.top - rectClient.top) / nRowHeight - 1;
    else if (rectButton.bottom > rectClient.bottom)
        nDelta = (rectButton.bottom - rectClient.bottom) / nRowHeight + 1;
    if (nDelta == 0)
        return;
    // Two rows fewer than fit are counted, so the last items can still be reached: a height of 224
    // with rows of 22 gives 8, and 30 items allow offsets up to 21.
    int nVisible = FinalSize.cy / nRowHeight - 2;
    int nOffset = std::max(0, pBar->ScrollOffset + nDelta);
    // When the items are fewer than the visible rows the upper limit is negative, and the outer
    // max brings the offset back to 0.
    nOffset = std::max(0, std::min(nOffset, pBar->GetCount() - nVisible - 1));
    SetScrollOffset(nOffset);
    // If a scroll button came or went, the bar's height and VisibleHeight changed with it, and the
    // second pass below checks the buttons against the new height.
    BOOL bChanged = UpdateMenuBarLayout(FALSE);
    if (ShowScrollBar && ScrollBar.GetSafeHwnd() != NULL)
        SetScrollBarPos(nOffset);
    else if (bChanged)
        UpdateMenuBarLayout(FALSE);
}

// Shared by the scroll bar, the wheel and TrackResize. nPos counts only for the two thumb codes,
// where it is the new offset itself.
void CUIXPopupMenu::ScrollBy(UINT nSBCode, UINT nPos)
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_ALL};
    if (ScrollBar.GetSafeHwnd() != NULL)
        ScrollBar.GetScrollInfo(&info, SIF_ALL);
    const int nCount = pBar->GetCount();
    const int nRowHeight = pBar->GetRowHeight();
    int nMax = info.nMax;
    // Without a scroll bar there is no stored range, so it is worked out as in UpdateScrollBar but
    // not below 0.
    if (nMax == 0 && nCount > 0 && nRowHeight > 0)
        nMax = std::max(0, (nCount * nRowHeight - VisibleHeight) / nRowHeight + 1);
    const int nPage = (int)info.nPage;
    int nOffset = pBar->ScrollOffset;
    switch (nSBCode) {
    case SB_LINEUP: nOffset--; break;
    case SB_LINEDOWN: nOffset++; break;
    case SB_PAGEUP: nOffset -= nPage; break;
    case SB_PAGEDOWN: nOffset += nPage; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: nOffset = (int)nPos; break;
    case SB_TOP: nOffset = 0; break;
    case SB_BOTTOM: nOffset = nMax; break;
    // Other codes, such as the end of scrolling, change nothing.
    default: return;
    }
    // Limits the offset for all codes, so a step past either end stops there.
    nOffset = std::max(0, std::min(nOffset, nMax));
    if (nOffset == pBar->ScrollOffset)
        return;
    // The inner layout that follows re-lays the items (or moves the bar, which does): once is enough.
    pBar->ScrollOffset = nOffset;
    // Also needed when the scroll bar itself sent the message, because the system doesn't move the
    // thumb on its own.
    if (ScrollBar.GetSafeHwnd() != NULL)
        SetScrollBarPos(nOffset);
    UpdateMenuBarLayout(FALSE);
    // Comes after the layout, since it shifts the image by the distance the items have just moved.
    ShowScrolledBar();
}

void CUIXPopupMenu::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // Messages from a scroll bar other than the popup's own, or from none, belong to the base
    // class.
    if (pScrollBar == NULL || pScrollBar->m_hWnd != ScrollBar.m_hWnd) {
        CMiniFrameWnd::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    ScrollBy(nSBCode, nPos);
}

BOOL CUIXPopupMenu::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // Only the active popup scrolls, but the wheel counts as handled in any case.
    if (ActivePopupMenu != this || !Scrollable)
        return TRUE;
    // One row per whole notch: 240 scrolls two rows and 60 none. A negative distance turns the
    // wheel towards the user and scrolls down.
    for (int i = 0; i < abs(zDelta) / kWheelNotch; i++)
        ScrollBy(zDelta < 0 ? SB_LINEDOWN : SB_LINEUP, 0);
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Shadow

void CUIXPopupMenu::RefreshWindowsBelow(BOOL bKeepSize)
{
    CWnd* pTop = GetTopLevelParent();
    // The popup may be its own top-level window; the window below it is then found through its
    // owner.
    if (pTop == NULL || pTop == this) {
        CWnd* pOwner = GetOwner();
        pTop = pOwner != NULL ? pOwner->GetTopLevelParent() : NULL;
    }
    if (pTop == NULL)
        return;
    // Without a shadow, or with one that may reach outside the frame, it is enough that the window
    // below finishes its painting.
    if (ShadowDepth == 0 || ShadowOutsideFrame) {
        pTop->UpdateWindow();
        return;
    }
    const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // Right to left Position.x is the right edge, so the rectangle is moved left by its width
    // below.
    CRect rectPopup(Position, FinalSize + CSize(ShadowDepth, ShadowDepth));
    if (bRTL)
        rectPopup.OffsetRect(-rectPopup.Width(), 0);
    CRect rectTop;
    pTop->GetWindowRect(rectTop);
    CRect rectUnion;
    rectUnion.UnionRect(rectPopup, rectTop);
    // The union equals the top window only when the popup and its shadow lie entirely inside it.
    if (rectUnion != rectTop) {
        // Part of the shadow would fall outside the top window, so the popup goes on without one.
        // bKeepSize leaves the window's size as it is.
        ShadowDepth = 0;
        if (!bKeepSize && GetSafeHwnd() != NULL)
            SetWindowPos(NULL, 0, 0, FinalSize.cx, FinalSize.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        pTop->UpdateWindow();
    }
}

void CUIXPopupMenu::RemoveShadow(LPCRECT lprectScreen)
{
    // Refreshes what shows under the shadow: the window shrinks by the shadow's depth, the
    // top-level window repaints the strips this uncovers, and then the window gets its size back
    // and draws the shadow again.
    CWnd* pOwner = GetOwner();
    CWnd* pTop = pOwner != NULL ? pOwner->GetTopLevelParent() : NULL;
    if (ShadowDepth <= 0 || pTop == NULL || GetSafeHwnd() == NULL)
        return;
    const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CRect rectClient;
    GetClientRect(rectClient);
    // The strips are one pixel wider than the shadow and so take in the menu's edge.
    CRect rectRight = rectClient;
    if (bRTL)
        rectRight.right = rectRight.left + ShadowDepth + 1;
    else
        rectRight.left = rectRight.right - ShadowDepth - 1;
    CRect rectBottom = rectClient;
    rectBottom.top = rectBottom.bottom - ShadowDepth - 1;
    // Given an area in screen coordinates, only the shadow inside it is refreshed; NULL means all
    // of it.
    if (lprectScreen != NULL) {
        CRect rectArea = *lprectScreen;
        ScreenToClient(rectArea);
        rectRight.IntersectRect(rectRight, rectArea);
        rectBottom.IntersectRect(rectBottom, rectArea);
        if (rectRight.IsRectEmpty() && rectBottom.IsRectEmpty())
            return;
    }
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rectTop;
    pTop->GetWindowRect(rectTop);
    CRect rectMeet;
    // The repaint comes from the top-level window, so the popup must lie wholly inside it unless
    // ShadowOutsideFrame is set.
    if (!ShadowOutsideFrame && (!rectMeet.IntersectRect(rectWindow, rectTop) || rectMeet != rectWindow))
        return;

    const int nDepth = ShadowDepth;
    ShadowDepth = 0;
    ShadowBitmap1.DeleteObject();
    ShadowBitmap2.DeleteObject();
    CUIXPopupMenuBar* pBar = GetMenuBar();
    // Keeps OnSize and RecalcLayout from placing the popup anew for the two size changes below; it
    // must be cleared at the end, or the popup would never be laid out again.
    pBar->NoLayoutOnSize = TRUE;
    UINT nFlags = kShadowResizeFlags | (bRTL ? 0 : SWP_NOMOVE);
    CRect rectShrunk = rectWindow;
    rectShrunk.right -= nDepth;
    rectShrunk.bottom -= nDepth;
    // Right to left the shadow is on the left of the screen, so the window also moves: 100 to 304
    // with a depth of 4 becomes 104 to 304. That is why SWP_NOMOVE is left out for it.
    if (bRTL)
        rectShrunk.OffsetRect(nDepth, 0);
    SetWindowPos(NULL, rectShrunk.left, rectShrunk.top, rectShrunk.Width(), rectShrunk.Height(), nFlags);
    CRect rectMapped;
    for (const CRect* pStrip : {&rectRight, &rectBottom}) {
        // A strip outside the given area is empty, and one equal to the other is already
        // repainted.
        if (pStrip->IsRectEmpty() || (pStrip == &rectBottom && rectBottom == rectRight))
            continue;
        rectMapped = *pStrip;
        ClientToScreen(rectMapped);
        pTop->ScreenToClient(rectMapped);
        // Painted at once, while the popup is still small; after it has grown back it would cover
        // these pixels.
        pTop->RedrawWindow(rectMapped, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    pTop->UpdateWindow();
    ShadowDepth = nDepth;
    SetWindowPos(NULL, rectWindow.left, rectWindow.top, rectWindow.Width(), rectWindow.Height(), nFlags);
    // Both size changes use SWP_NOREDRAW, so the strips must be invalidated by hand to get the
    // shadow back.
    InvalidateRect(rectRight);
    InvalidateRect(rectBottom);
    UpdateWindow();
    pBar->NoLayoutOnSize = FALSE;
}

void CUIXPopupMenu::RemoveAllShadows(LPCRECT lprectScreen)
{
    // Goes from the innermost open popup up through its parents and stops at one whose window is
    // gone.
    for (CUIXPopupMenu* pPopup = ActivePopupMenu; pPopup != NULL; pPopup = pPopup->GetParentPopupMenu()) {
        if (!::IsWindow(pPopup->GetSafeHwnd()))
            break;
        pPopup->RemoveShadow(lprectScreen);
    }
}

// Returns 4 outside the popup, 3 on the logo, 1 on the shadow at the side, 2 on the one below, 5
// on the tear-off strip and 0 elsewhere. The first match counts, so the corner where the shadows
// meet gives 1.
int CUIXPopupMenu::HitTest(CPoint ptScreen) const
{
    CRect rect;
    GetClientRect(rect);
    ClientToScreen(rect);
    if (!rect.PtInRect(ptScreen))
        return 4;
    CPoint ptClient = ptScreen;
    ScreenToClient(&ptClient);
    if (LogoSize > 0) {
        CRect rectLogo;
        GetClientRect(rectLogo);
        int nStrip = GetBorderSize() + LogoSize;
        switch (LogoLocation) {
        case 0: rectLogo.right = rectLogo.left + nStrip; break;
        // The client area includes the shadow, so a logo at the right or bottom is measured from
        // the shadow's inner edge.
        case 1: rectLogo.left = rectLogo.right - ShadowDepth - nStrip; rectLogo.right -= ShadowDepth; break;
        case 2: rectLogo.bottom = rectLogo.top + nStrip; break;
        default: rectLogo.top = rectLogo.bottom - ShadowDepth - nStrip; rectLogo.bottom -= ShadowDepth; break;
        }
        if (rectLogo.PtInRect(ptClient))
            return 3;
    }
    if (ShadowDepth > 0 && ptScreen.x > rect.right - ShadowDepth)
        return 1;
    if (ShadowDepth > 0 && ptScreen.y > rect.bottom - ShadowDepth)
        return 2;
    if (TearOffRect.PtInRect(ptClient))
        return 5;
    return 0;
}

void CUIXPopupMenu::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CMiniFrameWnd::OnWindowPosChanged(lpwndpos);
    // During a resize the shadow window stays hidden, and TrackResize places it once at the end.
    if (ShadowWnd == NULL || ShadowWnd->GetSafeHwnd() == NULL || Resizing)
        return;
    // The shadow window hides together with the popup. It is placed again when the popup is shown,
    // or when a change allows both a move and a new size.
    if (lpwndpos->flags & SWP_HIDEWINDOW)
        ShadowWnd->ShowWindow(SW_HIDE);
    else if ((!(lpwndpos->flags & SWP_NOSIZE) && !(lpwndpos->flags & SWP_NOMOVE)) || (lpwndpos->flags & SWP_SHOWWINDOW))
        ShadowWnd->Reposition();
}
