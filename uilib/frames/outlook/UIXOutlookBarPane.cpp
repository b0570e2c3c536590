#include "UIXOutlookBarPane.h"

#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXMenuGlyphs.h"
#include "UIXOutlookButton.h"
#include "UIXOutlookSrcrollButton.h"
#include "UIXVisualManager.h"

#include <algorithm>

IMPLEMENT_SERIAL(CUIXOutlookBarPane, CUIXToolBar, 1)

CSize CUIXOutlookBarPane::sharedImageSize(0, 0);

CUIXToolBarImages& CUIXOutlookBarPane::SharedImages()
{
    static CUIXToolBarImages images;
    return images;
}

namespace {

const COLORREF kPaneMagenta = RGB(255, 0, 255);
// Space between a scroll button and the pane's edges.
const int kScrollButtonMargin = 5;

} // namespace

BEGIN_MESSAGE_MAP(CUIXOutlookBarPane, CUIXToolBar)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CUIXOutlookBarPane::CUIXOutlookBarPane()
    : textColor((COLORREF)-1), transparentColor(kPaneMagenta), backgroundColor((COLORREF)-1), pageWidth(-1),
      buttonGap(0), adjustOnly(FALSE), deepBackground(FALSE), scrollOffset(0), firstVisible(0),
      canScrollDown(FALSE), ownImages(FALSE), ownImageSize(0, 0)
{
    // The buttons and images are the pane's own, not shared with the customization of ordinary toolbars.
    Locked = TRUE;
    DisableControlsIfNoHandler = FALSE;
    ownImageStrip.SetTransparentColor(kPaneMagenta);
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
    controlBarStyle = dwControlBarStyle;
    return TRUE;
}

int CUIXOutlookBarPane::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetBarStyle(GetBarStyle() & 0xFFBFF0FF);
    SetBorders(0, 0, 0, 0);
    SetWindowPos(&wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CRect rectButton(CPoint(0, 0), CUIXMenuGlyphs::GetGlyphSize());
    rectButton.InflateRect(3, 3);
    upButton.Create(_T(""), WS_CHILD | BS_PUSHBUTTON, rectButton, this, (UINT)-1);
    upButton.SetStdImage(CUIXOutlookSrcrollButton::glyphUp);
    downButton.Create(_T(""), WS_CHILD | BS_PUSHBUTTON, rectButton, this, (UINT)-1);
    downButton.SetStdImage(CUIXOutlookSrcrollButton::glyphDown);
    return 0;
}

// ---- Buttons and images ----

BOOL CUIXOutlookBarPane::AddButton(HICON hIcon, LPCTSTR lpszLabel, UINT iIdCommand, int iInsertAt, BOOL bAlphaBlend)
{
    int iImage = -1;
    ICONINFO info = {};
    if (hIcon != NULL && ::GetIconInfo(hIcon, &info)) {
        BITMAP bmp = {};
        ::GetObject(info.hbmColor != NULL ? info.hbmColor : info.hbmMask, sizeof(bmp), &bmp);
        const CSize sizeIcon(bmp.bmWidth, info.hbmColor != NULL ? bmp.bmHeight : bmp.bmHeight / 2);
        if (bAlphaBlend) {
            CUIXToolBarImages* pImages = GetImages();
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
            bitmap.CreateCompatibleBitmap(&dcScreen, sizeIcon.cx, sizeIcon.cy);
            CBitmap* pOld = dcMem.SelectObject(&bitmap);
            if (transparentColor != (COLORREF)-1)
                dcMem.FillSolidRect(0, 0, sizeIcon.cx, sizeIcon.cy, transparentColor);
            ::DrawIconEx(dcMem.GetSafeHdc(), 0, 0, hIcon, sizeIcon.cx, sizeIcon.cy, 0, NULL, DI_NORMAL);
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
        const CSize size(bmp.bmWidth, bmp.bmHeight);
        pImages->SetImageSize(size);
        (ownImages ? ownImageSize : sharedImageSize) = size;
    }
    return pImages->AddBitmap(hBitmap);
}

BOOL CUIXOutlookBarPane::InternalAddButton(int iImage, LPCTSTR lpszLabel, UINT iIdCommand, int iInsertAt)
{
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
    ResetScroll();
    AdjustLocations();
    if (GetSafeHwnd() != NULL) {
        UpdateWindow();
        Invalidate();
    }
}

CSize CUIXOutlookBarPane::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/)
{
    CRect rect;
    GetClientRect(rect);
    return rect.Size();
}

// ---- Layout ----

void CUIXOutlookBarPane::AdjustLocations()
{
    if (GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    const CSize sizeScroll = CUIXMenuGlyphs::GetGlyphSize() + CSize(6, 6);
    const BOOL bRoomForScroll = rectClient.Width() >= sizeScroll.cx + kScrollButtonMargin &&
                                rectClient.Height() >= sizeScroll.cy + kScrollButtonMargin;
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&g_uixGlobalData.fontRegular);

    CSize sizeDefault(rectClient.Width() - 2, GetStoredImageSize().cy);
    if (AllowsExtraButtonSize())
        sizeDefault += CUIXVisualManager::GetInstance()->GetButtonExtraBorder();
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
        if (pButton == NULL)
            continue;
        pButton->ShowText = TextLabels;
        pButton->imageWidth = sizeImage.cx;
        pButton->imageHeight = sizeImage.cy;
        const CSize size = pButton->OnCalculateSize(&dc, sizeDefault, FALSE);
        const int nWidth = std::min((int)size.cx, rectClient.Width() - 1);
        const int x = rectClient.left + (rectClient.Width() - 1 - nWidth) / 2;
        const CRect rect(x, y, x + nWidth, y + size.cy);
        y = rect.bottom + buttonGap;
        if (CRect(pButton->Rect) != rect) {
            pButton->Rect = rect;
            pButton->OnMove();
        }
    }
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
    if (firstVisible == 0)
        scrollOffset = 0;
    AdjustLocations();
    Invalidate();
    UpdateWindow();
}

void CUIXOutlookBarPane::ScrollDown()
{
    if (!canScrollDown || firstVisible + 1 >= GetCount()) {
        if (GetSafeHwnd() != NULL)
            KillTimer(timerScrollDown);
        return;
    }
    CUIXToolbarButton* pButton = GetButton(firstVisible);
    firstVisible++;
    scrollOffset += CRect(pButton->Rect).Height();
    AdjustLocations();
    Invalidate();
    UpdateWindow();
}

BOOL CUIXOutlookBarPane::ScrollByPixels(int nDelta, int& nOverPan)
{
    if (!canScrollDown && nDelta < 0) {
        nOverPan = nDelta;
        return TRUE;
    }
    int nNewOffset = scrollOffset - nDelta;
    int nExcess = 0;
    if (nNewOffset < 0) {
        nExcess = -nNewOffset;
        nNewOffset = 0;
        nDelta = scrollOffset;
    }
    if (nNewOffset == scrollOffset) {
        if (nExcess == 0)
            return FALSE;
        nOverPan = nExcess;
        return TRUE;
    }
    scrollOffset = nNewOffset;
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
    ScrollByPixels(zDelta * GetRowHeight() / WHEEL_DELTA, nOverPan);
    return TRUE;
}

// The scroll buttons repeat while they are held: a press scrolls at once and starts the button's timer.
BOOL CUIXOutlookBarPane::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_LBUTTONUP && GetSafeHwnd() != NULL) {
        KillTimer(timerScrollUp);
        KillTimer(timerScrollDown);
    }
    if (pMsg->message == WM_LBUTTONDOWN && GetSafeHwnd() != NULL) {
        CPoint point;
        ::GetCursorPos(&point);
        for (CUIXButton* pButton : {&downButton, &upButton}) {
            CRect rect;
            pButton->GetWindowRect(rect);
            if (!pButton->IsWindowVisible() || !rect.PtInRect(point))
                continue;
            const BOOL bDown = pButton == &downButton;
            SetTimer(bDown ? timerScrollDown : timerScrollUp, scrollRepeatPeriod, NULL);
            if (bDown)
                ScrollDown();
            else
                ScrollUp();
            break;
        }
    }
    return CUIXToolBar::PreTranslateMessage(pMsg);
}

void CUIXOutlookBarPane::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == timerScrollUp) {
        if (upButton.pushed && upButton.hot)
            ScrollUp();
    } else if (nIDEvent == timerScrollDown) {
        if (downButton.pushed && downButton.hot)
            ScrollDown();
    } else {
        CUIXToolBar::OnTimer(nIDEvent);
    }
}

// ---- Painting ----

void CUIXOutlookBarPane::DoPaint(CDC* pDCPaint)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXMemDC memDC(*pDCPaint, rectClient);
    CDC* pDC = &memDC.GetDC();
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    if (backgroundColor == (COLORREF)-1)
        pManager->OnFillBarBackground(pDC, this, rectClient, rectClient, FALSE);
    else
        pDC->FillSolidRect(rectClient, backgroundColor);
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
        if (!CRect().IntersectRect(rect, rectClient))
            continue;
        const BOOL bHighlighted = i == HighlightedIndex || (HighlightedIndex == -1 && i == PressedIndex);
        pButton->OnDraw(pDC, rect, pImages, FALSE, IsCustomizeMode(), bHighlighted, TRUE, TRUE);
    }
    pDC->SelectClipRgn(NULL);
    pDC->SelectObject(pOldFont);
    if (pImages != NULL)
        pImages->EndDraw(state);
}
