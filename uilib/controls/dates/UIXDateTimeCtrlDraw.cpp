// The date-time picker's layout (check box, part texts, drop-down button, spin), painting through the visual
// manager, mouse handling and the drop-down calendar.
#include "UIXDateTimeCtrl.h"

#include "UIXCalendar.h"
#include "UIXEdit.h"
#include "UIXControlBorder.h"
#include "UIXGlobalData.h"
#include "UIXLocaleScope.h"
#include "UIXRegisteredMessages.h"
#include "UIXTrackMouse.h"
#include "UIXVisualManager.h"

#include <windowsx.h>

// The handlers for the double click and the right button return 0 without calling Default, so the
// button's own handling does not run for them. The visual manager message is registered at run
// time, so it needs ON_REGISTERED_MESSAGE.
BEGIN_MESSAGE_MAP(CUIXDateTimeCtrl, CButton)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_CANCELMODE()
    ON_MESSAGE(WM_LBUTTONDBLCLK, &CUIXDateTimeCtrl::OnDoubleClick)
    ON_MESSAGE(WM_RBUTTONDOWN, &CUIXDateTimeCtrl::OnSwallowMouse)
    ON_MESSAGE(WM_RBUTTONUP, &CUIXDateTimeCtrl::OnSwallowMouse)
    ON_WM_GETDLGCODE()
    ON_WM_ERASEBKGND()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_MESSAGE(WM_PRINT, &CUIXDateTimeCtrl::OnPrint)
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_SETFONT, &CUIXDateTimeCtrl::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CUIXDateTimeCtrl::OnGetFont)
    ON_WM_ENABLE()
    ON_WM_DESTROY()
    ON_WM_MOUSEWHEEL()
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLVMMODE, &CUIXDateTimeCtrl::OnSetControlVMMode)
END_MESSAGE_MAP()

//////////////////////////////////////////////////////////////////////////////
// Creation and layout

BOOL CUIXDateTimeCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    // The button types are values of one field, not separate bits, so the old type is cleared
    // before the new one is put in.
    cs.style = (cs.style & ~BS_TYPEMASK) | BS_OWNERDRAW;
    // MFC calls PreCreateWindow only when it creates the window, not when it subclasses one.
    // PreSubclassWindow runs in both cases and tells them apart by this flag.
    createdByCreate = TRUE;
    return CButton::PreCreateWindow(cs);
}

void CUIXDateTimeCtrl::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    // A subclassed control gets WS_BORDER in any case, and SWP_FRAMECHANGED makes Windows work out
    // the client area again with it. A created one keeps the border choice of its creator.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW | (createdByCreate ? 0 : WS_BORDER), createdByCreate ? 0 : SWP_FRAMECHANGED);
    // A created control is laid out by WM_CREATE; a subclassed one now, within the border it just got.
    if (createdByCreate)
        return;
    CRect rect;
    GetClientRect(rect);
    rect.right -= 4;
    rect.bottom -= 4;
    // A control too small for this is left alone until WM_SIZE lays it out.
    if (rect.Width() > 0 && rect.Height() > 0)
        AdjustLayout(rect);
}

int CUIXDateTimeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CButton::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The spin is created even when spinOption is off; AdjustLayout then hides it. Returning -1
    // makes the creation of the whole control fail.
    CreateSpin();
    if (spin.GetSafeHwnd() == NULL)
        return -1;
    CRect rect;
    GetClientRect(rect);
    AdjustLayout(rect);
    RedrawWindow();
    return 0;
}

void CUIXDateTimeCtrl::CreateSpin()
{
    // Safe to call again, since an existing spin is kept. Its first size is only a placeholder
    // that AdjustLayout replaces, and OnNotify recognises it by kSpinId.
    if (spin.GetSafeHwnd() == NULL)
        spin.Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_AUTOBUDDY, CRect(0, 0, 1, 1), this, kSpinId);
}

void CUIXDateTimeCtrl::OnSize(UINT nType, int cx, int cy)
{
    CButton::OnSize(nType, cx, cy);
    CRect rect;
    GetClientRect(rect);
    // With autoSize, AdjustLayout sets the window size and so leads back here through WM_SIZE.
    // This ends because the size follows from the font and the parts, not from the given
    // rectangle, and an unchanged size sends no further WM_SIZE.
    AdjustLayout(rect);
    RedrawWindow();
}

void CUIXDateTimeCtrl::RebuildLayout()
{
    // A zero sample date makes AdjustLayout measure the month names again, which a changed month
    // format needs. OnSize skips this step and keeps the earlier sample.
    sampleDate = COleDateTime();
    CRect rect;
    GetClientRect(rect);
    AdjustLayout(rect);
}

CFont* CUIXDateTimeCtrl::GetFont() const
{
    // font stays NULL until WM_SETFONT arrives; measuring and drawing both come through here and
    // so agree on the same default font.
    return CFont::FromHandle(font != NULL ? font : (HFONT)::GetStockObject(DEFAULT_GUI_FONT));
}

// The part widths are measured on one sample date whose month name is the widest, so that the layout does not
// depend on the value.
void CUIXDateTimeCtrl::ComputeSampleDate(CDC* pDC)
{
    int nSampleMonth = 9;
    if (monthFormat != monthNumber) {
        // Starting at -1 lets January be taken even if its text has no width. Of equally wide
        // names the first one stays.
        int nWidest = -1;
        for (int nMonth = 1; nMonth <= 12; nMonth++) {
            const CString strName =
                COleDateTime(1998, nMonth, 1, 0, 0, 0).Format(monthFormat != monthAbbreviated ? _T("%B") : _T("%b"));
            const int nWidth = pDC->GetTextExtent(strName).cx;
            if (nWidth > nWidest) {
                nWidest = nWidth;
                nSampleMonth = nMonth;
            }
        }
    }
    sampleDate = COleDateTime(2000, nSampleMonth, 20, 0, 0, 0);
}

// Puts the parts side by side from textRect.left, with a gap as wide as the separator between
// neighbours. DrawItem draws the separators into these gaps, and HitTestPart finds no part there.
void CUIXDateTimeCtrl::LayoutParts(CDC* pDC)
{
    int x = textRect.left;
    for (int i = 0; i < kMaxParts; i++) {
        if (i >= partCount) {
            partRects[i].SetRectEmpty();
        } else if (partKinds[i] == partCheckBox) {
            // The check box does not move x on, because textRect already starts to the right of
            // it.
            partRects[i] = checkBoxRect;
        } else {
            const int nWidth = pDC->GetTextExtent(GetPartText(partKinds[i], sampleDate)).cx;
            partRects[i].SetRect(x, textRect.top, x + nWidth, textRect.bottom);
            x += nWidth;
            if (i < partCount - 1)
                x += pDC->GetTextExtent(GetSeparator(i)).cx;
        }
    }
}

// Takes left, top, right and bottom of the client area, builds the parts, places everything and
// moves the spin. Each call also selects the first part after the check box, so a layout during
// editing resets the selection.
void CUIXDateTimeCtrl::AdjustLayout(int a, int b, int c, int d)
{
    if (GetSafeHwnd() == NULL)
        return;
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(GetFont());
    {
        // The block ends the locale scope before SetWindowPos below, whose messages run other
        // code.
        CUIXLocaleScope locale(keepLocale);
        if (CUIXCalendar::IsZeroDate(sampleDate))
            ComputeSampleDate(&dc);
        BuildParts();
        currentPartIndex = FirstValuePart();
        currentPartKind = currentPartIndex < partCount ? partKinds[currentPartIndex] : partNone;

        textRect.SetRect(a, b + 2, c, d - 2);
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        // With a text height of 13 the automatic height is 19; a fixed size takes the height it
        // was given.
        int h = autoSize ? tm.tmHeight + 6 : d - b;
        checkBoxRect.SetRectEmpty();
        if (checkBoxPresent) {
            checkBoxRect.SetRect(a + 1, b + 1, a + h - 1, d - 1);
            textRect.left = checkBoxRect.right + 2;
        }
        textRect.top = b;
        textRect.bottom = b + h;
        // Needs the results of the steps above it: the sample date, the part list, and a textRect
        // that begins after the check box.
        LayoutParts(&dc);

        int nLastRight = textRect.left;
        for (int i = FirstValuePart(); i < partCount; i++)
            nLastRight = partRects[i].right;
        textRect.right = nLastRight + 2;
        // The width is added up piece by piece. With h 19 and textRect.right at 152, the spin's 15
        // give 167 and the drop-down button's 17 give 184.
        int w = textRect.right + (spinOption ? h - 4 : 0);
        if (!autoSize) {
            // A fixed size overrides the sum, so the parts may reach under the drop-down button.
            // DrawPart cuts them off there.
            w = c - a;
            h = d - b;
        }
        dropButtonRect.SetRectEmpty();
        // The calendar can pick only a date, so there is no button without the date part.
        if (dropDownOption && dateOption) {
            if (autoSize)
                w += h - 2;
            // Counts back from the right edge. With w 184 and h 19 this gives 166, and a spin
            // moves it to 150; the button then ends at 167, where the spin begins.
            int nLeft = a + w - (h - 2) - 1;
            if (spinOption)
                nLeft -= (h - 4) + 1;
            dropButtonRect.SetRect(nLeft, b, nLeft + h - 2, b + h - 2);
        }
        controlWidth = w;
        controlHeight = h;
    }
    dc.SelectObject(pOldFont);

    // The 2 extra pixels are the border, one on each side, which OnNcCalcSize takes off the client
    // area again. WM_SIZE is handled inside this call and repeats the layout.
    if (autoSize)
        SetWindowPos(NULL, 0, 0, controlWidth + 2, controlHeight + 2,
                     SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    if (spinOption) {
        CreateSpin();
        spin.SetWindowPos(NULL, a + controlWidth - (controlHeight - 4) - 2, b, controlHeight - 4, controlHeight - 2,
                          SWP_NOZORDER | SWP_NOACTIVATE);
        spin.ShowWindow(SW_SHOW);
        spin.EnableWindow(IsWindowEnabled() && checked);
    } else if (spin.GetSafeHwnd() != NULL) {
        spin.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    }
    ClampRange();
}

//////////////////////////////////////////////////////////////////////////////
// Painting

void CUIXDateTimeCtrl::RedrawRect(CRect rect, int nGrow)
{
    if (GetSafeHwnd() == NULL)
        return;
    rect.InflateRect(nGrow, nGrow);
    RedrawWindow(rect);
}

void CUIXDateTimeCtrl::RedrawPart(int nIndex)
{
    if (nIndex >= 0 && nIndex < partCount)
        RedrawRect(partRects[nIndex], 1);
}

// Paints from back to front: background, check box, parts and separators, then the drop-down
// button, which covers a separator running under it.
void CUIXDateTimeCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const UINT nState = lpDrawItemStruct->itemState;
    const BOOL bDisabled = (nState & ODS_DISABLED) != 0;
    CUIXLocaleScope locale(keepLocale);

    COLORREF clrDefaultText = g_uixGlobalData.colorWindowText;
    // An explicit colour comes first, then the visual manager's look, then the window and button
    // face brushes.
    if (backgroundColor != (COLORREF)-1) {
        pDC->FillSolidRect(&lpDrawItemStruct->rcItem, backgroundColor);
    } else if (visualManagerLook) {
        // An edit object without a window is enough to ask the visual manager for its edit
        // colours.
        CUIXEdit edit;
        pDC->FillRect(&lpDrawItemStruct->rcItem, CUIXVisualManager::GetInstance()->GetEditCtrlBackgroundBrush(&edit));
        clrDefaultText = CUIXVisualManager::GetInstance()->GetEditCtrlTextColor(&edit);
    } else {
        pDC->FillRect(&lpDrawItemStruct->rcItem,
                      bDisabled ? &g_uixGlobalData.brushButtonFace : &g_uixGlobalData.brushWindow);
    }
    pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(GetFont());

    if (!controlsHidden && checkBoxPresent)
        DrawCheckBox(pDC, nState);

    COLORREF clrText = textColor != (COLORREF)-1 ? textColor : clrDefaultText;
    // Grey for an unchecked or disabled control goes before a colour set by SetTextColor.
    if (!checked || bDisabled)
        clrText = g_uixGlobalData.colorGrayText;
    for (int i = FirstValuePart(); i < partCount; i++) {
        DrawPart(pDC, i, clrText, checked && focused && i == currentPartIndex);
        if (i < partCount - 1) {
            CRect rectSeparator(partRects[i].right, textRect.top, partRects[i + 1].left, textRect.bottom);
            // Set again for each separator, because DrawPart may have left the highlight's text
            // colour in the DC.
            pDC->SetTextColor(clrText);
            pDC->DrawText(GetSeparator(i), rectSeparator, DT_SINGLELINE | DT_VCENTER);
        }
    }

    if (!controlsHidden && dropDownOption && dateOption)
        DrawDropButton(pDC, nState);
    pDC->SelectObject(pOldFont);
    if (spin.GetSafeHwnd() != NULL)
        spin.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUIXDateTimeCtrl::DrawPart(CDC* pDC, int nIndex, COLORREF clrText, BOOL bHighlighted)
{
    CRect rectPart = partRects[nIndex];
    if (!dropButtonRect.IsRectEmpty() && dropButtonRect.left < rectPart.right) {
        // With the button at 150, a part from 120 to 160 is cut to 150. One starting at 155
        // becomes empty and is left out.
        rectPart.right = std::max(dropButtonRect.left, rectPart.left);
        if (rectPart.IsRectEmpty())
            return;
    }
    const CString strText = GetPartText(partKinds[nIndex], value);
    if (bHighlighted) {
        CRect rectText = rectPart;
        // DT_CALCRECT draws nothing and shrinks the rectangle to the text. The highlight is then
        // centred in the part: a text of 20 in a part of 30 moves 5 pixels to the right.
        pDC->DrawText(strText, rectText, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        rectText.OffsetRect((rectPart.Width() - rectText.Width()) / 2,
                            (textRect.Height() - rectText.Height()) / 2 - 1);
        COLORREF clrFill = g_uixGlobalData.colorHighlight;
        clrText = g_uixGlobalData.colorHighlightText;
        if (visualManagerLook) {
            // As with the edit in DrawItem, a calendar without a window serves to ask for the
            // colours, so the selected part looks like a selected day.
            CUIXCalendar calendar;
            UIX_CALENDAR_COLORS colors;
            CUIXVisualManager::GetInstance()->GetCalendarColors(&calendar, colors);
            clrFill = colors.clrSelected;
            clrText = colors.clrSelectedText;
        }
        pDC->FillSolidRect(rectText, clrFill);
    }
    pDC->SetTextColor(clrText);
    pDC->DrawText(strText, rectPart, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

void CUIXDateTimeCtrl::DrawCheckBox(CDC* pDC, UINT nState)
{
    // Highlighted by the keyboard, as the selected part of the focused control, or by the mouse
    // over it.
    const BOOL bHighlighted = (focused && currentPartKind == partCheckBox) || checkBoxHot;
    CUIXVisualManager::GetInstance()->OnDrawCheckBox(pDC, checkBoxRect, bHighlighted, checked,
                                                     (nState & ODS_DISABLED) == 0);
}

void CUIXDateTimeCtrl::DrawDropButton(CDC* pDC, UINT nState)
{
    // An unchecked control counts as disabled here, in line with OnLButtonDown, which then does
    // not open the calendar. Disabled also switches off the pressed and the hot look.
    const BOOL bDisabled = (nState & ODS_DISABLED) != 0 || !checked;
    CUIXVisualManager::GetInstance()->OnDrawDateTimeDropButton(pDC, dropButtonRect, bDisabled,
                                                               dropPressed && !bDisabled, dropHot && !bDisabled, this);
}

BOOL CUIXDateTimeCtrl::OnEraseBkgnd(CDC*)
{
    // DrawItem fills the whole item rectangle, so erasing first would only add flicker.
    return TRUE;
}

void CUIXDateTimeCtrl::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    // On entry rgrc[0] is the window rectangle. Taking one pixel off each side leaves the strip in
    // which OnNcPaint draws the border.
    if (GetStyle() & WS_BORDER)
        ::InflateRect(&lpncsp->rgrc[0], -1, -1);
    CButton::OnNcCalcSize(bCalcValidRects, lpncsp);
}

void CUIXDateTimeCtrl::OnNcPaint()
{
    UIXPaintControlBorderNC(this);
}

LRESULT CUIXDateTimeCtrl::OnPrint(WPARAM wParam, LPARAM lParam)
{
    UIXPrintControlBorder(this, (HDC)wParam, lParam);
    // Default works on the message being handled, so the button still gets the same DC and flags
    // for the rest of the printing.
    return Default();
}

LRESULT CUIXDateTimeCtrl::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // Only the handle is stored; as usual with WM_SETFONT, the sender keeps ownership of the font.
    font = (HFONT)wParam;
    if (LOWORD(lParam) != 0) {
        Invalidate();
        UpdateWindow();
    }
    return 0;
}

LRESULT CUIXDateTimeCtrl::OnGetFont(WPARAM, LPARAM)
{
    // NULL until a font has been set, although GetFont then draws with the default GUI font.
    return (LRESULT)font;
}

LRESULT CUIXDateTimeCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    visualManagerLook = (BOOL)wParam;
    RedrawWindow();
    return 0;
}

void CUIXDateTimeCtrl::OnEnable(BOOL bEnable)
{
    CButton::OnEnable(bEnable);
    // WM_ENABLE can arrive before the spin exists. An unchecked control keeps its spin disabled
    // even when it is enabled itself.
    if (spin.GetSafeHwnd() == NULL)
        return;
    spin.EnableWindow(bEnable && !(checkBoxPresent && !checked));
    spin.RedrawWindow();
}

//////////////////////////////////////////////////////////////////////////////
// Mouse

int CUIXDateTimeCtrl::HitTestPart(CPoint point) const
{
    for (int i = 0; i < partCount; i++) {
        if (partRects[i].PtInRect(point))
            return i;
    }
    // The gaps between the parts also end here; OnLButtonDown deals with them.
    return -1;
}

void CUIXDateTimeCtrl::OnLButtonDown(UINT, CPoint point)
{
    pendingDigit = -1;
    const int nOldIndex = currentPartIndex;
    SetFocus();

    // Tested before the parts, since in a fixed size a part can lie under the button. The capture
    // brings the release to OnLButtonUp even when the mouse has left the control.
    if (dropButtonRect.PtInRect(point) && IsWindowEnabled()) {
        if (dropDownOption && checked && dateOption) {
            dropPressed = TRUE;
            SetCapture();
            RedrawRect(dropButtonRect, 2);
            ToggleCalendarPopup();
        }
        return;
    }

    int nIndex = HitTestPart(point);
    if (nIndex < 0) {
        // With no kind selected, typing and stepping have no effect until a part is selected or
        // the focus comes back.
        currentPartKind = partNone;
        if (!textRect.PtInRect(point))
            return;
        // A click on a separator selects the part after it.
        for (CPoint pt(point.x + 1, point.y); nIndex < 0 && pt.x <= textRect.right; pt.x++)
            nIndex = HitTestPart(pt);
        if (nIndex < 0)
            return;
    }
    // While unchecked, only the check box itself reacts to a click.
    if (!checked && partKinds[nIndex] != partCheckBox)
        return;
    currentPartIndex = nIndex;
    currentPartKind = partKinds[nIndex];
    if (currentPartKind == partCheckBox)
        ToggleCheck();
    if (nIndex != nOldIndex) {
        RedrawPart(nOldIndex);
        RedrawPart(nIndex);
    }
}

LRESULT CUIXDateTimeCtrl::OnDoubleClick(WPARAM wParam, LPARAM lParam)
{
    // The second press of a double click is a press like the first (the button's own handling would take the
    // capture and report a click).
    OnLButtonDown((UINT)wParam, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    return 0;
}

LRESULT CUIXDateTimeCtrl::OnSwallowMouse(WPARAM, LPARAM)
{
    // Without Default, the release of the right button does not lead to a WM_CONTEXTMENU either.
    return 0;
}

void CUIXDateTimeCtrl::OnDropButtonReleased()
{
    dropPressed = FALSE;
    RedrawRect(dropButtonRect, 2);
}

void CUIXDateTimeCtrl::OnLButtonUp(UINT, CPoint)
{
    // Only a press that began on the drop-down button has anything to finish here.
    if (!dropPressed)
        return;
    OnDropButtonReleased();
    // The capture may have passed to another window since the press, and then it is not this
    // control's to release.
    if (GetCapture() == this)
        ReleaseCapture();
    if (popupCalendar != NULL)
        popupCalendar->SetFocus();
}

void CUIXDateTimeCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    CButton::OnMouseMove(nFlags, point);
    if (!IsWindowEnabled())
        return;
    const BOOL bCheckBoxHot = checkBoxRect.PtInRect(point);
    const BOOL bDropHot = dropButtonRect.PtInRect(point);
    const BOOL bChanged = bCheckBoxHot != checkBoxHot || bDropHot != dropHot;
    if (bCheckBoxHot != checkBoxHot) {
        checkBoxHot = bCheckBoxHot;
        RedrawRect(checkBoxRect, 0);
    }
    if (bDropHot != dropHot) {
        dropHot = bDropHot;
        RedrawRect(dropButtonRect, 0);
    }
    // Leaving the control sends no mouse move here, so WM_MOUSELEAVE is asked for to clear the hot
    // look. tracking keeps this to one request until OnMouseLeave resets it.
    if (bChanged && !tracking) {
        tracking = TRUE;
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        TrackMouseLeave(&track);
    }
}

void CUIXDateTimeCtrl::OnMouseLeave()
{
    tracking = FALSE;
    const BOOL bCheckBoxWasHot = checkBoxHot;
    const BOOL bDropWasHot = dropHot;
    // Cleared before the redraws, which paint at once and read these flags; the copies remember
    // what has to be repainted.
    checkBoxHot = dropHot = FALSE;
    if (bCheckBoxWasHot)
        RedrawRect(checkBoxRect, 0);
    if (bDropWasHot)
        RedrawRect(dropButtonRect, 0);
}

void CUIXDateTimeCtrl::OnCancelMode()
{
    CButton::OnCancelMode();
    if (tracking)
        OnMouseLeave();
}

BOOL CUIXDateTimeCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // The I-beam marks text that can be edited, so it is left out while unchecked and over the
    // drop-down button.
    if (checked && textRect.PtInRect(point) && !dropButtonRect.PtInRect(point)) {
        ::SetCursor(::LoadCursor(NULL, IDC_IBEAM));
        return TRUE;
    }
    return CButton::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CUIXDateTimeCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // While the calendar is open the wheel belongs to it and the value stays as it is.
    if (popupCalendar != NULL)
        return (BOOL)popupCalendar->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(nFlags, zDelta), MAKELPARAM(pt.x, pt.y));
    // A delta of 240 is two steps with a WHEEL_DELTA of 120. A smaller turn such as 60 gives 0,
    // changes nothing and is answered with FALSE.
    const int nNotches = zDelta / WHEEL_DELTA;
    // Turning the wheel away from the user steps back.
    for (int i = 0; i < std::abs(nNotches); i++)
        ChangePart(nNotches > 0 ? -1 : 1);
    return nNotches != 0;
}

BOOL CUIXDateTimeCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = (const NMHDR*)lParam;
    if (pHeader != NULL && pHeader->idFrom == kSpinId && pHeader->hwndFrom == spin.GetSafeHwnd()) {
        // Only the sign of iDelta counts: each notification moves the selected part by one step,
        // up for a negative delta.
        if (pHeader->code == UDN_DELTAPOS)
            ChangePart(((const NMUPDOWN*)lParam)->iDelta < 0 ? 1 : -1);
        // A press on the spin must not end the editing, so the focus goes back to the control.
        SetFocus();
    }
    return CButton::OnNotify(wParam, lParam, pResult);
}

//////////////////////////////////////////////////////////////////////////////
// Drop-down calendar

void CUIXDateTimeCtrl::ToggleCalendarPopup()
{
    if (!dropDownOption)
        return;
    if (popupCalendar != NULL) {
        // The zero date closes the calendar without changing the value.
        CloseCalendarPopup(COleDateTime());
        return;
    }
    dropPressed = TRUE;
    RedrawRect(dropButtonRect, 2);

    CUIXCalendar* pCalendar = new CUIXCalendar;
    pCalendar->keepCrtLocale = keepLocale;
    pCalendar->SetDate(value);
    // The default of 1 passes 0 to the calendar.
    pCalendar->SetFirstDayOfWeek(calendarFirstDay - 1);
    pCalendar->SetShowTodayButton(TRUE);
    pCalendar->SetVisualManagerMode(visualManagerLook);
    pCalendar->SetMinDate(minDate);
    pCalendar->SetMaxDate(maxDate);
    // Set before Create, so that code run during the creation already sees the drop-down as open.
    popupCalendar = pCalendar;

    CRect rect;
    GetWindowRect(rect);
    // A drop-down deletes itself with its window, and a creation that fails has deleted it already.
    if (!pCalendar->Create(WS_POPUP | WS_VISIBLE, CRect(rect.left, rect.bottom, rect.left, rect.bottom), this, 0))
        popupCalendar = NULL;
}

// The order matters: the new value is stored, the calendar closed, the focus taken back, and only
// then is the parent told. Without an open calendar nothing happens, which also stops a second
// call made while closing.
void CUIXDateTimeCtrl::CloseCalendarPopup(const COleDateTime& date)
{
    CUIXCalendar* pCalendar = popupCalendar;
    if (pCalendar == NULL)
        return;
    // Forgotten first: closing moves the focus, and the calendar closes its owner's drop-down when it loses it.
    popupCalendar = NULL;
    BOOL bChanged = FALSE;
    if (!CUIXCalendar::IsZeroDate(date)) {
        // Compared before SetDate replaces the value. With an unchecked control GetDate gives 0,
        // so picking a date there normally counts as a change.
        const COleDateTime dateCurrent(GetDate());
        bChanged = date.GetYear() != dateCurrent.GetYear() || date.GetMonth() != dateCurrent.GetMonth() ||
                   date.GetDay() != dateCurrent.GetDay();
        // The day comes from the calendar; the time of day stays the value's.
        SetDate(COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), value.GetHour(), value.GetMinute(),
                             value.GetSecond()));
    }
    // Closing runs other code that may destroy this control. The handle is kept in a local so that
    // the check below reads no member, and date, a reference, is not used after this point either.
    const HWND hWnd = m_hWnd;
    pCalendar->SendMessage(WM_CLOSE);
    if (!::IsWindow(hWnd))
        return;
    SetFocus();
    // SetDate does not tell the parent, so it is done here. Picking the day already set sends
    // nothing.
    if (bChanged)
        NotifyParent();
}

void CUIXDateTimeCtrl::OnDestroy()
{
    // Closed without a date, and without the focus coming back to a window that is going.
    if (CUIXCalendar* pCalendar = popupCalendar) {
        // Cleared first, so that a call to CloseCalendarPopup during the closing returns at once.
        popupCalendar = NULL;
        pCalendar->SendMessage(WM_CLOSE);
    }
    CButton::OnDestroy();
}
