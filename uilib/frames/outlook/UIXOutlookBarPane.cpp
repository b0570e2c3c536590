/*
 * Runs a page of buttons that scrolls vertically. The state is a pixel offset and the index of the
 * first visible button. The scrolling methods change these two, then call AdjustLocations, which
 * turns them into button rectangles, decides whether more lies below and shows or hides the two
 * scroll buttons. DoPaint draws from those rectangles, so a change of offset has no effect on
 * screen until AdjustLocations has run. Held scroll buttons, the wheel, finger pans and drags all
 * end in ScrollUp, ScrollDown or ScrollByPixels.
 */
#include "UIXOutlookBarPane.h"

#include "UIXGestureConfig.h"
#include "UIXGestureManager.h"
#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXOutlookBar.h"
#include "UIXMenuGlyphs.h"
#include "UIXMiniFrameWnd.h"
#include "UIXOutlookButton.h"
#include "UIXOutlookSrcrollButton.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <algorithm>

IMPLEMENT_SERIAL(CUIXOutlookBarPane, CUIXToolBar, 1)

namespace {

// Both image strips treat this colour as transparent, and AddButton fills with the pane's
// transparentColor, which starts with the same value, behind icons it draws into a bitmap. The two
// must agree or the fill shows around the icon.
const COLORREF kPaneMagenta = RGB(255, 0, 255);
// Space between a scroll button and the pane's edges.
const int kScrollButtonMargin = 5;
// Pan with one finger, vertically, with gutter and inertia.
const DWORD kPanFlags = 26;
// The docking method of a bar dragged with the mouse.
const int kDockByMouse = 1;

} // namespace

BEGIN_MESSAGE_MAP(CUIXOutlookBarPane, CUIXToolBar)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_MOUSEWHEEL()
    ON_WM_NCCALCSIZE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_LBUTTONUP()
    ON_WM_SETFOCUS()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CUIXOutlookBarPane::CUIXOutlookBarPane()
    : textColor((COLORREF)-1), transparentColor(kPaneMagenta), backgroundColor((COLORREF)-1), pageWidth(-1),
      buttonGap(0), adjustOnly(FALSE), deepBackground(FALSE), pageScroll(FALSE), dockTarget(NULL), scrollOffset(0),
      firstVisible(0), canScrollDown(FALSE), ownImages(FALSE), ownImageSize(0, 0), backImageId(0)
{
    // The buttons and images are the pane's own, not shared with the customization of ordinary toolbars.
    Locked = TRUE;
    DisableControlsIfNoHandler = FALSE;
    ownImageStrip.SetTransparentColor(kPaneMagenta);
    // This strip is static, so the setting reaches every pane that has no images of its own; each
    // new pane sets the same value again.
    SharedImages().SetTransparentColor(kPaneMagenta);
    for (CUIXButton* pButton : {&upButton, &downButton}) {
        pButton->transparent = TRUE;
        pButton->drawFocusRect = FALSE;
        pButton->lookStyle = CUIXButton::LOOK_3D;
    }
}

CUIXOutlookBarPane::~CUIXOutlookBarPane()
{
}

BOOL CUIXOutlookBarPane::Create(CWnd* pParentWnd, DWORD dwStyle, UINT uiID, DWORD dwControlBarStyle)
{
    if (!CUIXToolBar::Create(pParentWnd, dwStyle, uiID))
        return FALSE;
    // Reached only when the base has succeeded; a failed Create returns before this method touches
    // the member.
    controlBarStyle = dwControlBarStyle;
    return TRUE;
}

int CUIXOutlookBarPane::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    CUIXGestureConfig config;
    config.EnablePan(TRUE, kPanFlags);
    CUIXGestureManager::Instance().SetGestureConfig(GetSafeHwnd(), config);
    SetBarStyle(GetBarStyle() & 0xFFBFF0FF);
    SetBorders(0, 0, 0, 0);
    SetWindowPos(&wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CRect rectButton(CPoint(0, 0), CUIXMenuGlyphs::GetGlyphSize());
    // Three pixels on each side make the button six larger than its glyph in both directions, the
    // same size that AdjustLocations computes. The two places have to change together.
    rectButton.InflateRect(3, 3);
    // Created without WS_VISIBLE, so both buttons stay hidden until AdjustLocations finds
    // something to scroll to. They share one ID and are told apart by address, as in
    // PreTranslateMessage.
    upButton.Create(_T(""), WS_CHILD | BS_PUSHBUTTON, rectButton, this, (UINT)-1);
    upButton.SetStdImage(CUIXOutlookSrcrollButton::glyphUp);
    downButton.Create(_T(""), WS_CHILD | BS_PUSHBUTTON, rectButton, this, (UINT)-1);
    downButton.SetStdImage(CUIXOutlookSrcrollButton::glyphDown);
    return 0;
}

// ---- Buttons and images ----

BOOL CUIXOutlookBarPane::AddButton(HICON hIcon, LPCTSTR lpszLabel, UINT iIdCommand, int iInsertAt, BOOL bAlphaBlend)
{
    // Stays -1 without an icon or when its data cannot be read; the button is added all the same
    // and shows just its label.
    int iImage = -1;
    ICONINFO info = {};
    // GetIconInfo hands out new bitmaps that belong to the caller, so both the colour bitmap and
    // the mask are deleted at the end of this block, whichever way the image was added.
    if (hIcon != NULL && ::GetIconInfo(hIcon, &info)) {
        BITMAP bmp = {};
        ::GetObject(info.hbmColor != NULL ? info.hbmColor : info.hbmMask, sizeof(bmp), &bmp);
        // A monochrome icon has no colour bitmap, and its mask holds two halves one above the
        // other. A 32 by 64 mask therefore means an icon of 32 by 32.
        const CSize sizeIcon(bmp.bmWidth, info.hbmColor != NULL ? bmp.bmHeight : bmp.bmHeight / 2);
        if (bAlphaBlend) {
            CUIXToolBarImages* pImages = GetImages();
            // The first image fixes the size for the whole strip. The size is also kept in the
            // member that GetStoredImageSize answers, which AdjustLocations passes on to the
            // buttons.
            if (pImages->GetCount() == 0) {
                pImages->SetImageSize(sizeIcon);
                (ownImages ? ownImageSize : sharedImageSize) = sizeIcon;
            }
            iImage = pImages->AddIcon(hIcon, TRUE);
        } else {
            CWindowDC dcScreen(NULL);
            CDC dcMem;
            dcMem.CreateCompatibleDC(&dcScreen);
            CBitmap bitmap;
            // Made compatible with the screen, not with the memory DC: a new memory DC holds a
            // monochrome bitmap, and a bitmap made to match it would lose the icon's colours.
            bitmap.CreateCompatibleBitmap(&dcScreen, sizeIcon.cx, sizeIcon.cy);
            CBitmap* pOld = dcMem.SelectObject(&bitmap);
            if (transparentColor != (COLORREF)-1)
                dcMem.FillSolidRect(0, 0, sizeIcon.cx, sizeIcon.cy, transparentColor);
            ::DrawIconEx(dcMem.GetSafeHdc(), 0, 0, hIcon, sizeIcon.cx, sizeIcon.cy, 0, NULL, DI_NORMAL);
            // The bitmap must leave the DC before it goes to the strip, because GDI does not let a
            // bitmap be selected into two device contexts at once.
            dcMem.SelectObject(pOld);
            iImage = AddBitmapImage((HBITMAP)bitmap.GetSafeHandle());
        }
        if (info.hbmColor != NULL)
            ::DeleteObject(info.hbmColor);
        ::DeleteObject(info.hbmMask);
    }
    return InternalAddButton(iImage, lpszLabel, iIdCommand, iInsertAt);
}

int CUIXOutlookBarPane::AddBitmapImage(HBITMAP hBitmap)
{
    CUIXToolBarImages* pImages = GetImages();
    if (pImages->GetCount() == 0) {
        BITMAP bmp = {};
        ::GetObject(hBitmap, sizeof(bmp), &bmp);
        // The whole of the first bitmap counts as one image: a bitmap of 96 by 32 added first sets
        // an image size of 96 by 32. Later bitmaps leave the size alone.
        const CSize size(bmp.bmWidth, bmp.bmHeight);
        pImages->SetImageSize(size);
        (ownImages ? ownImageSize : sharedImageSize) = size;
    }
    return pImages->AddBitmap(hBitmap);
}

BOOL CUIXOutlookBarPane::InternalAddButton(int iImage, LPCTSTR lpszLabel, UINT iIdCommand, int iInsertAt)
{
    // The button goes into the pane's list, which owns its items; CopyButtonList deletes them when
    // it replaces the list. The answer is TRUE in every case.
    CUIXOutlookButton* pButton = new CUIXOutlookButton;
    pButton->CommandId = iIdCommand;
    pButton->Text = lpszLabel != NULL ? lpszLabel : _T("");
    pButton->SetImage(iImage);
    pButton->ShowText = TextLabels;
    InsertButton(pButton, iInsertAt);
    RecalcLayout();
    return TRUE;
}

void CUIXOutlookBarPane::RemoveAllButtons()
{
    CUIXToolBar::RemoveAllButtons();
    // Reset before the layout, so that AdjustLocations sees a first visible index of 0 and hides
    // the up button.
    ResetScroll();
    AdjustLocations();
    if (GetSafeHwnd() != NULL) {
        UpdateWindow();
        Invalidate();
    }
}

CSize CUIXOutlookBarPane::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/)
{
    // Both arguments are ignored: the pane reports the client area it already has, so its size
    // comes from its container and not from its buttons. Buttons that do not fit are reached by
    // scrolling.
    CRect rect;
    GetClientRect(rect);
    return rect.Size();
}

// ---- Layout ----

void CUIXOutlookBarPane::AdjustLocations()
{
    // Callers may come here before the window exists; there is then no client area or DC to
    // measure with, and the rectangles stay as they are.
    if (GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    const CSize sizeScroll = CUIXMenuGlyphs::GetGlyphSize() + CSize(6, 6);
    // A scroll button is shown only if it fits with its margin. With a glyph of 9 by 9 the button
    // is 15 by 15, so the client area must be at least 20 by 20.
    const BOOL bRoomForScroll = rectClient.Width() >= sizeScroll.cx + kScrollButtonMargin &&
                                rectClient.Height() >= sizeScroll.cy + kScrollButtonMargin;
    CClientDC dc(this);
    // The buttons measure their labels with this DC, so it must hold the font that DoPaint
    // selects; with another font the rectangles would not match the drawn text.
    CFont* pOldFont = dc.SelectObject(&g_uixGlobalData.fontRegular);

    CSize sizeDefault(rectClient.Width() - 2, GetStoredImageSize().cy);
    if (AllowsExtraButtonSize())
        sizeDefault += CUIXVisualManager::GetInstance()->GetButtonExtraBorder();
    // Scrolled buttons start above the client area. With no gap, an offset of 120 and buttons 60
    // high, the first is placed at -120, the second at -60 and the third at the top edge.
    int y = rectClient.top + buttonGap - scrollOffset;

    if (firstVisible < 1 || !bRoomForScroll) {
        upButton.ShowWindow(SW_HIDE);
    } else {
        upButton.SetWindowPos(NULL, rectClient.right - sizeScroll.cx - kScrollButtonMargin,
                              rectClient.top + kScrollButtonMargin, sizeScroll.cx, sizeScroll.cy,
                              SWP_NOZORDER | SWP_NOACTIVATE);
        upButton.ShowWindow(SW_SHOWNOACTIVATE);
    }
    const CSize sizeImage = GetStoredImageSize();
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXOutlookButton* pButton = DYNAMIC_DOWNCAST(CUIXOutlookButton, Buttons.GetNext(pos));
        // A button of another class is passed over: it keeps its old rectangle and takes up no
        // row.
        if (pButton == NULL)
            continue;
        pButton->ShowText = TextLabels;
        pButton->imageWidth = sizeImage.cx;
        pButton->imageHeight = sizeImage.cy;
        const CSize size = pButton->OnCalculateSize(&dc, sizeDefault, FALSE);
        // The width is capped so that a wide label cannot pass the client area, and the button is
        // then centred. In a client area 101 wide a button of 60 starts at (100 - 60) / 2 = 20.
        const int nWidth = std::min((int)size.cx, rectClient.Width() - 1);
        const int x = rectClient.left + (rectClient.Width() - 1 - nWidth) / 2;
        const CRect rect(x, y, x + nWidth, y + size.cy);
        y = rect.bottom + buttonGap;
        // OnMove is called only for a real change, so laying out again with the same offset and
        // size does not disturb the buttons.
        if (CRect(pButton->Rect) != rect) {
            pButton->Rect = rect;
            pButton->OnMove();
        }
    }
    // y has already passed the last button and the gap after it, so that gap counts as content.
    // The flag is set even when there is no room for the scroll button, since the wheel and pans
    // depend on it too.
    canScrollDown = rectClient.bottom < y;
    if (canScrollDown && bRoomForScroll) {
        downButton.SetWindowPos(&wndTop, rectClient.right - sizeScroll.cx - kScrollButtonMargin,
                                rectClient.bottom - sizeScroll.cy - kScrollButtonMargin, sizeScroll.cx, sizeScroll.cy,
                                SWP_NOACTIVATE);
        downButton.ShowWindow(SW_SHOWNOACTIVATE);
    } else {
        downButton.ShowWindow(SW_HIDE);
    }
    dc.SelectObject(pOldFont);
    for (CUIXButton* pButton : {&upButton, &downButton})
        pButton->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // The buttons may have moved under the cursor, so the old highlight no longer fits and the
    // tooltip areas must follow the new rectangles.
    SetHighlightedButton(-1, FALSE);
    UpdateTooltips();
}

void CUIXOutlookBarPane::OnSize(UINT nType, int cx, int cy)
{
    CUIXToolBar::OnSize(nType, cx, cy);
    if (adjustOnly)
        AdjustLocations();
    else
        RecalcLayout();
    // A pane made taller scrolls back so that no empty space remains below its last button.
    if (GetCount() > 0) {
        // ScrollUp lays the buttons out again, so each turn reads a fresh rectangle. With cy at
        // 300, buttons 60 high and the last one ending at 200, two steps bring it to 320 and the
        // loop stops. A step that leaves the offset unchanged also ends it.
        while (scrollOffset > 0) {
            const int nOffset = scrollOffset;
            if (GetButton(GetCount() - 1)->Rect.bottom >= cy)
                break;
            ScrollUp();
            if (scrollOffset == nOffset)
                break;
        }
    }
}

// ---- Scrolling ----

void CUIXOutlookBarPane::ScrollUp()
{
    // At the top both values are cleared together, so they cannot disagree, and the repeat timer
    // of a button still held is stopped.
    if (scrollOffset <= 0 || firstVisible <= 0) {
        ResetScroll();
        if (GetSafeHwnd() != NULL)
            KillTimer(timerScrollUp);
        return;
    }
    CUIXToolbarButton* pButton = GetButton(firstVisible);
    if (pButton == NULL)
        return;
    firstVisible--;
    scrollOffset -= CRect(pButton->Rect).Height();
    // Reaching the first button sets the offset to exactly 0, whatever remainder a pixel scroll
    // left. With buttons 60 high, an offset of 70 and a first visible index of 2, one step gives
    // 10 and the next gives -50, which becomes 0.
    if (firstVisible == 0)
        scrollOffset = 0;
    AdjustLocations();
    Invalidate();
    UpdateWindow();
}

void CUIXOutlookBarPane::ScrollDown()
{
    // The last button can become the first visible one but never scrolls away itself. At the end
    // the repeat timer is stopped, as in ScrollUp.
    if (!canScrollDown || firstVisible + 1 >= GetCount()) {
        if (GetSafeHwnd() != NULL)
            KillTimer(timerScrollDown);
        return;
    }
    // Taken before the index moves on: the offset grows by the height of the button that leaves at
    // the top.
    CUIXToolbarButton* pButton = GetButton(firstVisible);
    firstVisible++;
    scrollOffset += CRect(pButton->Rect).Height();
    AdjustLocations();
    Invalidate();
    UpdateWindow();
}

// The buttons that fit in the client area, measured by the first visible one.
int CUIXOutlookBarPane::PageButtonCount() const
{
    CRect rectClient;
    GetClientRect(rectClient);
    const CUIXToolbarButton* pButton = GetButton(firstVisible);
    // A client area 250 high with buttons of 60 and a gap of 5 gives 250 / 65 = 3. The result is 0
    // without a button or when the client area is lower than one step; the check also prevents a
    // division by zero.
    const int nStep = pButton != NULL ? CRect(pButton->Rect).Height() + buttonGap : 0;
    return nStep > 0 ? rectClient.Height() / nStep : 0;
}

void CUIXOutlookBarPane::ScrollPageUp()
{
    // With nothing left above, ScrollUp is still called for its first branch, which clears the
    // state and stops the timer.
    if (scrollOffset <= 0 || firstVisible <= 0) {
        ScrollUp();
        return;
    }
    // The count is taken once, before the first step changes which button is measured. Steps
    // beyond the first button just run into ScrollUp's own check.
    for (int n = PageButtonCount(); n > 0; n--)
        ScrollUp();
}

void CUIXOutlookBarPane::ScrollPageDown()
{
    // ScrollDown is called at the end too, because it is what stops the repeat timer.
    if (!canScrollDown || firstVisible + 1 >= GetCount()) {
        ScrollDown();
        return;
    }
    for (int n = PageButtonCount(); n > 0; n--)
        ScrollDown();
}

BOOL CUIXOutlookBarPane::ScrollByPixels(int nDelta, int& nOverPan)
{
    // A negative delta asks for what lies below. With nothing more there, all of it is over-pan.
    // Paths that find no over-pan leave nOverPan unwritten, so callers must set it to 0 first.
    if (!canScrollDown && nDelta < 0) {
        nOverPan = nDelta;
        return TRUE;
    }
    int nNewOffset = scrollOffset - nDelta;
    int nExcess = 0;
    // The offset never goes below 0. With an offset of 40 and a delta of 100 the new offset would
    // be -60; it is held at 0 and the buttons move by 40.
    if (nNewOffset < 0) {
        nExcess = -nNewOffset;
        nNewOffset = 0;
        nDelta = scrollOffset;
    }
    // Nothing moves here. At the top a delta of 25 is answered with TRUE and an over-pan of 25,
    // while a delta of 0 gives FALSE.
    if (nNewOffset == scrollOffset) {
        if (nExcess == 0)
            return FALSE;
        nOverPan = nExcess;
        return TRUE;
    }
    scrollOffset = nNewOffset;
    // Counted anew, since a pixel scroll can pass several buttons or stop inside one. The
    // rectangles are still the old ones, so nDelta is added to each top; this must stay ahead of
    // AdjustLocations. Going from 0 to 70 with buttons 60 high gives tops of -70, -10 and 50, so
    // the index becomes 2. One pixel above the edge is tolerated.
    firstVisible = 0;
    if (scrollOffset > 0) {
        CRect rectClient;
        GetClientRect(rectClient);
        for (int i = 0; i < GetCount() && GetButton(i)->Rect.top + nDelta < rectClient.top - 1; i++)
            firstVisible++;
    }
    AdjustLocations();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return TRUE;
}

BOOL CUIXOutlookBarPane::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/)
{
    int nOverPan = 0;
    // One notch of the wheel moves the pane by one row, and turning it forward goes towards the
    // first button. Multiplying first keeps parts of a notch: a delta of 30 with rows of 64 gives
    // 16 pixels.
    ScrollByPixels(zDelta * GetRowHeight() / WHEEL_DELTA, nOverPan);
    return TRUE;
}

// The scroll buttons repeat while they are held: a press scrolls at once and starts the button's timer. The
// pane passes the mouse to the button under the cursor, with the cursor's point in the button's coordinates.
BOOL CUIXOutlookBarPane::PreTranslateMessage(MSG* pMsg)
{
    const UINT message = pMsg->message;
    if (GetSafeHwnd() == NULL || (message != WM_MOUSEMOVE && message != WM_LBUTTONDOWN && message != WM_LBUTTONUP))
        return CUIXToolBar::PreTranslateMessage(pMsg);
    // A release anywhere ends the repetition, so this comes before the test for the button under
    // the cursor.
    if (message == WM_LBUTTONUP) {
        KillTimer(timerScrollUp);
        KillTimer(timerScrollDown);
    }
    // Screen coordinates are used because the message may be meant for a child window, whose own
    // coordinates would not fit the pane.
    CPoint point;
    ::GetCursorPos(&point);
    for (CUIXButton* pButton : {&downButton, &upButton}) {
        CRect rect;
        pButton->GetWindowRect(rect);
        if (!pButton->IsWindowVisible() || !rect.PtInRect(point))
            continue;
        CPoint ptButton = point;
        pButton->ScreenToClient(&ptButton);
        pButton->SendMessage(message, pMsg->wParam, MAKELPARAM(ptButton.x, ptButton.y));
        if (message == WM_LBUTTONDOWN) {
            const BOOL bDown = pButton == &downButton;
            // The timer starts before the first step, so that a step which finds the end already
            // reached can stop it again at once.
            SetTimer(bDown ? timerScrollDown : timerScrollUp, scrollRepeatPeriod, NULL);
            ScrollStep(bDown);
        }
        break;
    }
    return CUIXToolBar::PreTranslateMessage(pMsg);
}

void CUIXOutlookBarPane::ScrollStep(BOOL bDown)
{
    if (bDown)
        pageScroll ? ScrollPageDown() : ScrollDown();
    else
        pageScroll ? ScrollPageUp() : ScrollUp();
}

void CUIXOutlookBarPane::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == timerScrollUp) {
        // Ticks do nothing while the button is not both pushed and hot, but the timer keeps
        // running, so scrolling resumes when both hold again.
        if (upButton.pushed && upButton.hot)
            ScrollStep(FALSE);
    } else if (nIDEvent == timerScrollDown) {
        if (downButton.pushed && downButton.hot)
            ScrollStep(TRUE);
    } else {
        CUIXToolBar::OnTimer(nIDEvent);
    }
}

BOOL CUIXOutlookBarPane::OnGestureEventPan(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan)
{
    int nOverPan = 0;
    // A finger moving down gives a positive distance and brings the earlier buttons back into
    // view. Only the vertical over-pan is written.
    const BOOL bResult = ScrollByPixels(ptTo.y - ptFrom.y, nOverPan);
    sizeOverPan.cy = nOverPan;
    return bResult;
}

// ---- Painting ----

void CUIXOutlookBarPane::DoPaint(CDC* pDCPaint)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXMemDC memDC(*pDCPaint, rectClient);
    CDC* pDC = &memDC.GetDC();
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // OnEraseBkgnd paints nothing, so this has to cover the whole client area, even for a pane
    // without buttons.
    DrawBackground(pDC, rectClient);
    if (GetCount() == 0)
        return;

    pDC->SetTextColor(g_uixGlobalData.colorButtonText);
    pDC->SetBkMode(TRANSPARENT);
    CUIXToolBarImages* pImages = GetImages();
    UIX_IMAGE_DRAW_STATE state;
    state.useLightCopy = pManager->IsLightImageMode();
    // Buttons added without icons leave the strip empty: they still show their labels.
    if (!pImages->BeginDraw(state))
        pImages = NULL;
    CFont* pOldFont = pDC->SelectObject(&g_uixGlobalData.fontRegular);
    for (int i = 0; i < GetCount(); i++) {
        CUIXToolbarButton* pButton = GetButton(i);
        CRect rect(pButton->Rect);
        // Buttons scrolled wholly out of view are skipped; one that is partly visible is drawn
        // with its full rectangle.
        if (!CRect().IntersectRect(rect, rectClient))
            continue;
        // The highlighted button wins; the pressed one is drawn as highlighted only while no other
        // is. Customizing turns this off unless the pane is locked, as the constructor leaves it.
        const BOOL bHighlighted = (!IsCustomizeMode() || Locked) &&
                                  (i == HighlightedIndex || (HighlightedIndex == -1 && i == PressedIndex));
        pButton->OnDraw(pDC, rect, pImages, FALSE, IsCustomizeMode(), bHighlighted, TRUE, TRUE);
    }
    if (IsCustomizeMode() && !Locked)
        DrawCustomizeMarks(pDC);
    // Drops any clipping region left on the DC while the buttons were drawn.
    pDC->SelectClipRgn(NULL);
    pDC->SelectObject(pOldFont);
    // EndDraw must pair with a successful BeginDraw; the pointer was cleared above when that
    // failed.
    if (pImages != NULL)
        pImages->EndDraw(state);
}

void CUIXOutlookBarPane::DrawBackground(CDC* pDC, const CRect& rectClient)
{
    // A background image comes first, then the pane's own colour, and the visual manager fills in
    // when neither is set.
    if (!HasBackImage()) {
        if (backgroundColor == (COLORREF)-1)
            CUIXVisualManager::GetInstance()->OnFillBarBackground(pDC, this, rectClient, rectClient, FALSE);
        else
            pDC->FillSolidRect(rectClient, backgroundColor);
        return;
    }
    const CSize sizeTile = backImage.GetImageSize();
    // A tile without width or height would keep the loops below from ever advancing.
    if (sizeTile.cx <= 0 || sizeTile.cy <= 0)
        return;
    UIX_IMAGE_DRAW_STATE state;
    if (!backImage.BeginDraw(state))
        return;
    // Tiling starts at the client area's corner and ignores the scroll offset, so the background
    // stands still while the buttons move. For a width of 250 and tiles of 100 the columns start
    // at 0, 100 and 200, the last one cut off at the edge.
    for (int x = rectClient.left; x < rectClient.right; x += sizeTile.cx) {
        for (int y = rectClient.top; y < rectClient.bottom; y += sizeTile.cy)
            backImage.DrawImage(pDC, x, y, 0);
    }
    backImage.EndDraw(state);
}

void CUIXOutlookBarPane::DrawCustomizeMarks(CDC* pDC)
{
    // The selection may date from a longer list; an index past the end is dropped before it is
    // used.
    if (SelectedIndex >= GetCount())
        SelectedIndex = -1;
    CUIXToolbarButton* pSelected = GetButton(SelectedIndex);
    if (pSelected != NULL && pSelected->CanBeStored()) {
        CRect rect(pSelected->Rect);
        if (pSelected->GetHwnd() != NULL)
            rect.InflateRect(0, 1);
        // A drag frame two pixels wide.
        for (int i = 0; i < 2; i++, rect.DeflateRect(1, 1))
            pDC->Draw3dRect(rect, g_uixGlobalData.colorBarText, g_uixGlobalData.colorBarText);
    }
    if (DragMarkerIndex >= 0 && !DragMarkerRect.IsRectEmpty())
        DrawDragMarker(pDC);
}

// ---- Background image ----

void CUIXOutlookBarPane::SetBackImage(UINT uiImageID)
{
    // The same ID is not loaded twice. OnSysColorChange relies on this test and clears the ID
    // first to force a reload.
    if (uiImageID == backImageId)
        return;
    deepBackground = FALSE;
    if (backImage.GetCount() > 0)
        backImage.Clear();
    // Stays 0 if the load fails, so a later call with the same ID tries again.
    backImageId = 0;
    if (uiImageID != 0) {
        HBITMAP hBitmap = (HBITMAP)::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(uiImageID), IMAGE_BITMAP, 0, 0,
                                               LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS);
        if (hBitmap != NULL) {
            BITMAP bmp = {};
            ::GetObject(hBitmap, sizeof(bmp), &bmp);
            // The image size is the whole bitmap, set before the bitmap is added, so the strip
            // holds one image and DrawBackground can draw index 0.
            backImage.SetImageSize(CSize(bmp.bmWidth, bmp.bmHeight));
            backImage.AddBitmap(hBitmap);
            ::DeleteObject(hBitmap);
            backImageId = uiImageID;
        }
        deepBackground = g_uixGlobalData.bitsPerPixel > 8;
    }
    if (GetSafeHwnd() != NULL) {
        Invalidate();
        UpdateWindow();
    }
}

// ---- Button lists and customization ----

void CUIXOutlookBarPane::CopyButtonList(const CObList& lstSrc, CObList& lstDst)
{
    // The destination owns its buttons and is emptied first, so the two lists must not be the same
    // one: the source would be gone before it was copied.
    while (!lstDst.IsEmpty())
        delete lstDst.RemoveHead();
    for (POSITION pos = lstSrc.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pSrc = (CUIXToolbarButton*)lstSrc.GetNext(pos);
        // Creating through the run-time class keeps each button's actual type. A class that cannot
        // be created dynamically yields NULL and is left out, so the copy may be shorter than the
        // source.
        CUIXToolbarButton* pCopy = (CUIXToolbarButton*)pSrc->GetRuntimeClass()->CreateObject();
        if (pCopy == NULL)
            continue;
        pCopy->CopyFrom(*pSrc);
        pCopy->OnChangeParentWnd(this);
        lstDst.AddTail(pCopy);
    }
}

BOOL CUIXOutlookBarPane::RestoreOriginalState()
{
    if (OrigButtons.IsEmpty())
        return FALSE;
    CopyButtonList(OrigButtons, Buttons);
    RecalcLayout();
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return TRUE;
}

BOOL CUIXOutlookBarPane::UpdateFromOriginalItems(const CObList& lstOrigButtons)
{
    if (lstOrigButtons.IsEmpty())
        return FALSE;
    ResourceChanged = FALSE;
    // Different lengths settle the matter without a walk. Otherwise the lists are compared pair by
    // pair up to the first difference, so the same buttons in another order count as different.
    BOOL bDiffer = lstOrigButtons.GetCount() != OrigButtons.GetCount();
    for (POSITION posA = lstOrigButtons.GetHeadPosition(), posB = OrigButtons.GetHeadPosition();
         !bDiffer && posA != NULL && posB != NULL;) {
        const CUIXToolbarButton* pA = (const CUIXToolbarButton*)lstOrigButtons.GetNext(posA);
        const CUIXToolbarButton* pB = (const CUIXToolbarButton*)OrigButtons.GetNext(posB);
        bDiffer = !pA->CompareWith(*pB);
    }
    if (bDiffer)
        RestoreOriginalState();
    return bDiffer;
}

CUIXToolbarButton* CUIXOutlookBarPane::CreateDroppedButton(COleDataObject* pDataObject)
{
    CUIXToolbarButton* pButton = CUIXToolBar::CreateDroppedButton(pDataObject);
    // The pane takes just Outlook buttons, as AdjustLocations would not place any other kind. The
    // rejected object is owned here and has to be deleted.
    if (pButton != NULL && !pButton->IsKindOf(RUNTIME_CLASS(CUIXOutlookButton))) {
        delete pButton;
        return NULL;
    }
    return pButton;
}

DROPEFFECT CUIXOutlookBarPane::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    // A temporary button is built from the dragged data only to learn its class, and is deleted
    // before the answer is given.
    CUIXToolbarButton* pButton = CUIXToolbarButton::CreateFromOleData(pDataObject);
    if (pButton == NULL)
        return DROPEFFECT_NONE;
    const BOOL bOutlook = pButton->IsKindOf(RUNTIME_CLASS(CUIXOutlookButton));
    delete pButton;
    if (!bOutlook)
        return DROPEFFECT_NONE;
    for (CUIXButton* pScroll : {&upButton, &downButton}) {
        CRect rect;
        pScroll->GetWindowRect(rect);
        ScreenToClient(rect);
        // Dragging over a scroll button moves the pane one button for each call, so places out of
        // view can be reached. Nothing can be dropped on the scroll button itself.
        if (rect.PtInRect(point)) {
            pScroll == &upButton ? ScrollUp() : ScrollDown();
            return DROPEFFECT_NONE;
        }
    }
    return CUIXToolBar::OnDragOver(pDataObject, dwKeyState, point);
}

BOOL CUIXOutlookBarPane::EnableCustomizeMenuItems(CUIXToolbarButton* pButton, CMenu* pPopup)
{
    if (IsCustomizeMode()) {
        for (UINT uiCmd : {ID_UIX_TOOLBAR_IMAGE, ID_UIX_TOOLBAR_TEXT, ID_UIX_TOOLBAR_IMAGE_AND_TEXT,
                           ID_UIX_TOOLBAR_APPEARANCE, ID_UIX_TOOLBAR_START_GROUP, ID_UIX_TOOLBAR_RESET,
                           ID_UIX_TOOLBAR_COPY_IMAGE})
            pPopup->EnableMenuItem(uiCmd, MF_BYCOMMAND | MF_GRAYED);
    }
    CUIXToolBar::EnableCustomizeMenuItems(pButton, pPopup);
    return TRUE;
}

// ---- Floating ----

// A pane dragged with the mouse floats only once the cursor leaves its Outlook bar; it remembers the bar to
// dock back to.
BOOL CUIXOutlookBarPane::OnBeforeFloat(CRect& /*rectFloat*/, int nDockMethod)
{
    // The cursor test below applies to mouse drags alone; any other method may float the pane at
    // once, without a new dock target being remembered.
    if (nDockMethod != kDockByMouse)
        return TRUE;
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return TRUE;
    CRect rectParent;
    pParent->GetWindowRect(rectParent);
    CPoint point;
    ::GetCursorPos(&point);
    if (rectParent.PtInRect(point))
        return FALSE;
    // The parent is either the Outlook bar or a window directly inside it. A handle is kept and
    // not a pointer, because the bar may be destroyed while the pane floats; DoDock looks the
    // handle up again.
    CWnd* pTarget = pParent->IsKindOf(RUNTIME_CLASS(CUIXOutlookBar)) ? pParent : pParent->GetParent();
    dockTarget = pTarget != NULL ? pTarget->GetSafeHwnd() : NULL;
    return TRUE;
}

BOOL CUIXOutlookBarPane::DoDock(CUIXBaseControlBar* pTarget, LPCRECT /*lpRect*/, int nDockMethod)
{
    // The mini frame and the title are read while the pane still floats, before docking changes
    // its parent.
    CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE);
    CString strText;
    GetWindowText(strText);
    CUIXOutlookBar* pOutlookBar = NULL;
    // A double click goes back to the remembered bar, the mouse to the bar under the drop. Any
    // other method, or a target of another class, leaves NULL and returns before anything has
    // changed.
    if (nDockMethod == UIX_DOCKMETHOD_DBLCLICK)
        pOutlookBar = DYNAMIC_DOWNCAST(CUIXOutlookBar, CWnd::FromHandlePermanent(dockTarget));
    else if (nDockMethod == kDockByMouse)
        pOutlookBar = DYNAMIC_DOWNCAST(CUIXOutlookBar, pTarget);
    if (pOutlookBar == NULL)
        return FALSE;
    // The pane leaves its floating frame before it becomes a tab, so that two containers do not
    // hold it at once.
    if (pMiniFrame != NULL)
        pMiniFrame->RemoveControlBar(this, FALSE, FALSE);
    pOutlookBar->AddTab(this, TRUE, TRUE, TRUE);
    if (CUIXBaseTabWnd* pTabWnd = pOutlookBar->GetTabWnd()) {
        // The new tab is taken to be the last one: with four tabs after the addition, index 3 gets
        // the label and becomes active.
        const int iLast = pTabWnd->GetTabsNum() - 1;
        pTabWnd->SetTabLabel(iLast, strText);
        pTabWnd->SetActiveTab(iLast);
    }
    return TRUE;
}

// ---- Messages ----

void CUIXOutlookBarPane::OnNcCalcSize(BOOL /*bCalcValidRects*/, NCCALCSIZE_PARAMS* lpncsp)
{
    // Starting from an empty rectangle turns the result into offsets for the four sides. If it
    // comes back as 2, 2, -2, -2, a window from 0 to 100 gets a client area from 2 to 98.
    CRect rectInside(0, 0, 0, 0);
    CalcInsideRect(rectInside, FALSE);
    RECT& rect = lpncsp->rgrc[0];
    rect.left += rectInside.left;
    rect.top += rectInside.top;
    rect.right += rectInside.right;
    rect.bottom += rectInside.bottom;
}

// New 3D colours: the background bitmap is loaded again to take them.
void CUIXOutlookBarPane::OnSysColorChange()
{
    CUIXToolBar::OnSysColorChange();
    if (backImageId != 0) {
        // The ID is saved and cleared because SetBackImage returns at once for the current one. It
        // also repaints, so only the other branch needs Invalidate.
        const UINT uiImageID = backImageId;
        backImageId = 0;
        SetBackImage(uiImageID);
    } else {
        Invalidate();
    }
}

void CUIXOutlookBarPane::OnLButtonUp(UINT nFlags, CPoint point)
{
    // The click may run a command that destroys the pane, so the handle is kept in a local
    // variable and checked before the object is used again.
    const HWND hwnd = GetSafeHwnd();
    CUIXToolBar::OnLButtonUp(nFlags, point);
    if (::IsWindow(hwnd))
        OnMouseLeave(0, 0);
}

void CUIXOutlookBarPane::OnSetFocus(CWnd* pOldWnd)
{
    // Goes straight to CWnd, so no focus handling of the toolbar classes in between takes place.
    CWnd::OnSetFocus(pOldWnd);
}

void CUIXOutlookBarPane::OnNcDestroy()
{
    // Calls CUIXControlBar directly, passing over CUIXToolBar's level of the chain.
    CUIXControlBar::OnNcDestroy();
}
