/*
 * Shows the full text of an owner's item in a popup laid over that item. CreateForOwner makes the
 * hidden window once; ShowForItem then measures the text, fits the window into the monitor's work
 * area and shows it without activating it. The item rectangle and text are remembered, so a
 * repeated call for the same item does nothing. Hide keeps them and Deactivate clears them, which
 * decides whether the same item can show again. Mouse input that lands on the popup goes on to the
 * owner, as if the popup were not there.
 */
#include "UIXInplaceToolTipCtrl.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXToolTipCtrl.h"
#include "UIXVisualManager.h"
#include "UIXWnd.h"

#include <windowsx.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CUIXInplaceToolTipCtrl, CWnd)

BEGIN_MESSAGE_MAP(CUIXInplaceToolTipCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEWHEEL()
    ON_MESSAGE(WM_SETFONT, &CUIXInplaceToolTipCtrl::OnSetFont)
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXInplaceToolTipCtrl::OnPrintClient)
END_MESSAGE_MAP()

namespace {

const int kDefaultMargin = 10;
const int kDefaultGradientAngle = 90;
// The mouse messages the tooltip hands on to its owner.
const UINT kFirstMouseMessage = WM_MOUSEMOVE;
const UINT kLastMouseMessage = WM_MOUSEHWHEEL;

} // namespace

CUIXInplaceToolTipCtrl::CUIXInplaceToolTipCtrl()
    : itemRect(0, 0, 0, 0), textMargin(kDefaultMargin), font(NULL), owner(NULL), multiLine(FALSE)
{
}

CUIXInplaceToolTipCtrl::~CUIXInplaceToolTipCtrl()
{
    // Destroying the window here, while the object still has its own class, lets this class's
    // handlers take part; in the base destructor they would no longer be reached.
    DestroyWindow();
}

BOOL CUIXInplaceToolTipCtrl::CreateForOwner(CWnd* pOwner)
{
    owner = pOwner;
    // The window starts empty and hidden; ShowForItem gives it its place and size.
    LPCTSTR lpszClass =
        AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    return CreateEx(0, lpszClass, _T(""), WS_POPUP, CRect(0, 0, 0, 0), pOwner, 0);
}

HFONT CUIXInplaceToolTipCtrl::GetFontHandle() const
{
    // The stock font stands in until one is set, and must not be deleted. Measuring and painting
    // both take the font from here, so the size fits what is drawn.
    return font != NULL ? font : (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
}

BOOL CUIXInplaceToolTipCtrl::IsWrapped() const
{
    // A line break in the text forces wrapping even without multiLine. CalcWindowRect and Draw
    // share this test, so both use the same layout.
    return multiLine || text.Find(_T('\n')) >= 0;
}

//////////////////////////////////////////////////////////////////////////////
// Showing and hiding

void CUIXInplaceToolTipCtrl::ShowForItem(const CRect& rectItem, const CString& strText)
{
    // Lets the owner call this on each mouse move without flicker. It also keeps a tooltip hidden
    // by a click from returning for the same item until Deactivate has cleared the remembered
    // values or another item was shown. The rectangle is in screen coordinates, since it places a
    // popup window.
    if (GetSafeHwnd() == NULL || (rectItem == itemRect && strText == text))
        return;
    itemRect = rectItem;
    text = strText;

    CRect rect;
    {
        CClientDC dc(this);
        HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), GetFontHandle());
        rect = CalcWindowRect(dc);
        ::SelectObject(dc.GetSafeHdc(), hOldFont);
    }
    FitIntoWorkArea(rect);

    // SWP_NOACTIVATE here and SW_SHOWNOACTIVATE below leave the activation and the focus where
    // they are.
    SetWindowPos(&wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    ShowWindow(SW_SHOWNOACTIVATE);
    Invalidate(TRUE);
    UpdateWindow();
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
}

CRect CUIXInplaceToolTipCtrl::CalcWindowRect(CDC& dc) const
{
    int nWidth, nHeight;
    if (IsWrapped()) {
        // DT_CALCRECT draws nothing: it breaks the text at the wrap width and sets the rectangle
        // to the space needed.
        CRect rectText(0, 0, kWrapWidth, g_uixGlobalData.textHeight);
        dc.DrawText(text, rectText, DT_CALCRECT | DT_WORDBREAK);
        nWidth = rectText.Width() + 2 * textMargin;
        nHeight = rectText.Height() + 2 * textMargin;
    } else {
        nWidth = dc.GetTextExtent(text).cx + 2 * textMargin;
        nHeight = itemRect.Height();
    }
    if (multiLine) {
        // Spread the text over as many lines as the item holds, a little wider than an even split.
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        // The outer max keeps the divisor at 1 or more for items lower than one line. With an item
        // 60 high and a font 16 high there are 3 lines; a width of 300 then becomes 300 / 3 * 3 /
        // 2 = 150, half as wide again as the even share of 100.
        const int nLines = std::max(1, tm.tmHeight > 0 ? itemRect.Height() / (int)tm.tmHeight : 1);
        nWidth = nWidth / nLines * 3 / 2;
        if (itemRect.Height() < nHeight)
            nWidth = std::max(nWidth, itemRect.Width());
    }

    CRect rect;
    rect.top = itemRect.top;
    rect.bottom = itemRect.top + std::max(nHeight, itemRect.Height());
    // With a mirrored owner the right edges are aligned and the window grows to the left.
    if (owner != NULL && owner->GetSafeHwnd() != NULL && (owner->GetExStyle() & WS_EX_LAYOUTRTL) != 0) {
        rect.right = itemRect.right;
        rect.left = rect.right - nWidth;
    } else {
        rect.left = itemRect.left;
        rect.right = rect.left + nWidth;
    }
    return rect;
}

void CUIXInplaceToolTipCtrl::FitIntoWorkArea(CRect& rect)
{
    CRect rectWork;
    MONITORINFO info = {sizeof(MONITORINFO)};
    // The nearest monitor is used, so a corner off every screen still finds one.
    HMONITOR hMonitor = ::MonitorFromPoint(rect.TopLeft(), MONITOR_DEFAULTTONEAREST);
    if (hMonitor != NULL && ::GetMonitorInfo(hMonitor, &info))
        rectWork = info.rcWork;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);

    // A window too wide for the work area is cut to it; otherwise it is moved and keeps its size.
    // With a work area ending at 1920, a window from 1850 to 2000 moves by -80 to 1770 to 1920.
    // Height is treated the same way below.
    if (rect.Width() > rectWork.Width()) {
        rect.left = rectWork.left;
        rect.right = rectWork.right;
    } else if (rect.right > rectWork.right) {
        rect.OffsetRect(rectWork.right - rect.right, 0);
    } else if (rect.left < rectWork.left) {
        rect.OffsetRect(rectWork.left - rect.left, 0);
    }
    if (rect.Height() > rectWork.Height()) {
        rect.top = rectWork.top;
        rect.bottom = rectWork.bottom;
    } else if (rect.bottom > rectWork.bottom) {
        rect.OffsetRect(0, rectWork.bottom - rect.bottom);
    } else if (rect.top < rectWork.top) {
        rect.OffsetRect(0, rectWork.top - rect.top);
    }
}

void CUIXInplaceToolTipCtrl::Hide()
{
    if (GetSafeHwnd() != NULL)
        ShowWindow(SW_HIDE);
}

void CUIXInplaceToolTipCtrl::Deactivate()
{
    // Forgetting the item is what separates this from Hide: the next ShowForItem shows it again,
    // even with the same rectangle and text.
    text.Empty();
    itemRect.SetRectEmpty();
    Hide();
}

//////////////////////////////////////////////////////////////////////////////
// Painting

void CUIXInplaceToolTipCtrl::OnPaint()
{
    CPaintDC dc(this);
    Draw(&dc);
}

LRESULT CUIXInplaceToolTipCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) != 0)
        Draw(CDC::FromHandle((HDC)wParam));
    return 0;
}

void CUIXInplaceToolTipCtrl::Draw(CDC* pDC)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    UIX_TOOLTIP_PARAMS params;
    pManager->GetToolTipParams(params, (UINT)-1);
    // In the parameters -1 stands for a colour that is not set; border and text then fall back to
    // the system's tooltip text colour.
    COLORREF clrBorder = params.colorBorder != (COLORREF)-1 ? params.colorBorder : ::GetSysColor(COLOR_INFOTEXT);
    COLORREF clrText = params.colorText != (COLORREF)-1 ? params.colorText : ::GetSysColor(COLOR_INFOTEXT);

    CRect rectClient;
    GetClientRect(rectClient);
    if (params.colorFill == (COLORREF)-1) {
        // Without a fill colour the visual manager paints the background itself. It expects a
        // tooltip control, so a temporary one without a window is passed. It receives both colours
        // by address, and whatever it leaves in them is used for the border and text below.
        CUIXToolTipCtrl toolTip;
        CRect rectFill = rectClient;
        rectFill.InflateRect(1, 1);
        pManager->OnFillToolTip(pDC, &toolTip, rectFill, &clrText, &clrBorder);
    } else if (params.colorFillGradient == (COLORREF)-1) {
        pDC->FillSolidRect(rectClient, params.colorFill);
    } else {
        CUIXDrawManager dm(*pDC);
        dm.FillGradientAtAngle(rectClient, params.colorFillGradient, params.colorFill,
                               params.gradientAngle == -1 ? kDefaultGradientAngle : params.gradientAngle);
    }
    pDC->Draw3dRect(rectClient, clrBorder, clrBorder);

    HGDIOBJ hOldFont = ::SelectObject(pDC->GetSafeHdc(), GetFontHandle());
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOldText = pDC->SetTextColor(clrText);
    CRect rectText = rectClient;
    if (IsWrapped()) {
        rectText.DeflateRect(textMargin, textMargin);
        if (!multiLine && rectText.Height() < itemRect.Height())
            rectText.top += (itemRect.Height() - rectText.Height()) / 2;
        pDC->DrawText(text, rectText, DT_WORDBREAK | DT_END_ELLIPSIS);
    } else {
        rectText.DeflateRect(textMargin, 0);
        pDC->DrawText(text, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    // The DC may belong to the sender of WM_PRINTCLIENT, so its text colour, mode and font are put
    // back.
    pDC->SetTextColor(clrOldText);
    pDC->SetBkMode(nOldMode);
    ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}

LRESULT CUIXInplaceToolTipCtrl::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    return CUIXWnd::KeepFont(this, font, wParam, lParam);
}

//////////////////////////////////////////////////////////////////////////////
// Mouse

BOOL CUIXInplaceToolTipCtrl::PreTranslateMessage(MSG* pMsg)
{
    // Only messages for this window within the mouse range are redirected, and only while the
    // owner has a window.
    if (pMsg->hwnd != m_hWnd || pMsg->message < kFirstMouseMessage || pMsg->message > kLastMouseMessage ||
        owner == NULL || owner->GetSafeHwnd() == NULL)
        return CWnd::PreTranslateMessage(pMsg);
    // A click or wheel turn hides the popup before the owner acts on it; a plain move leaves it
    // up, and the owner decides from the position.
    if (pMsg->message != WM_MOUSEMOVE)
        Hide();
    LPARAM lParam = pMsg->lParam;
    // The wheels' points are on the screen already; every other mouse message is in the tooltip's client area.
    if (pMsg->message != WM_MOUSEWHEEL && pMsg->message != WM_MOUSEHWHEEL) {
        // The owner expects its own client coordinates. With the popup's client area at (300, 200)
        // on the screen and the owner's at (100, 150), the point (5, 5) becomes (205, 55).
        CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        MapWindowPoints(owner, &point, 1);
        lParam = MAKELPARAM(point.x, point.y);
    }
    owner->SendMessage(pMsg->message, pMsg->wParam, lParam);
    // TRUE stops the message from also being dispatched to the tooltip.
    return TRUE;
}

// PreTranslateMessage sees queued messages only; a wheel message sent directly to the window
// arrives here. The message is packed again, with the keys in the low word and the signed delta in
// the high word, and the point stays in screen coordinates.
BOOL CUIXInplaceToolTipCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (owner == NULL || owner->GetSafeHwnd() == NULL)
        return CWnd::OnMouseWheel(nFlags, zDelta, pt);
    owner->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(nFlags, zDelta), MAKELPARAM(pt.x, pt.y));
    return TRUE;
}
