// The date and time cell: its text in the user's formats, the picker as its editor, and the archive.
#include "UIXGridDateTimeItem.h"

#include "UIXDateTimeCtrl.h"
#include "UIXGlobalData.h"
#include "UIXGridCtrl.h"
#include "UIXGridRow.h"
#include "UIXRegisteredMessages.h"

// The value stays a variant, converted to a DATE whenever it is formatted, edited or compared. The
// editor is a date and time picker, filled through SetDate rather than with text and read back by
// OnUpdateValue. dateTimeStyle decides both the shown parts and the picker's parts, with 0 or both
// bits giving date and time. Typed keys are passed to the picker as key-down messages while it is
// open.
IMPLEMENT_SERIAL(CUIXGridDateTimeItem, CUIXGridItem, VERSIONABLE_SCHEMA | 1)

namespace {
const UINT kDateEditorId = 1;
const int kFormatChars = 260;
} // namespace

CUIXGridDateTimeItem::CUIXGridDateTimeItem() : CUIXGridDateTimeItem(0.0) {}

CUIXGridDateTimeItem::CUIXGridDateTimeItem(DATE date, DWORD dwData, int nStyle)
    : CUIXGridItem(_variant_t(date, VT_DATE), dwData), dateTimeStyle(nStyle)
{
    flags = GridItemFlag_AlignMiddle;
}

CString CUIXGridDateTimeItem::FormatValue()
{
    _variant_t var;
    double dblDate = 0.0;
    // A value that cannot be converted leaves 0.0, so the cell shows the zero date of the DATE
    // type instead of failing.
    if (SUCCEEDED(::VariantChangeType(&var, &value, 0, VT_DATE)))
        dblDate = V_DATE(&var);
    SYSTEMTIME st = {};
    ::VariantTimeToSystemTime(dblDate, &st);
    WCHAR szDate[kFormatChars] = {}, szTime[kFormatChars] = {};
    ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, NULL, szDate, kFormatChars);
    ::GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &st, NULL, szTime, kFormatChars);
    if (dateTimeStyle == styleDate)
        return CString(szDate);
    if (dateTimeStyle == styleTime)
        return CString(szTime);
    CString strText = szDate;
    // A failed format call leaves its zeroed buffer empty, so the space is added only between two
    // parts that both have text.
    if (szTime[0] != 0) {
        if (!strText.IsEmpty())
            strText += _T(' ');
        strText += szTime;
    }
    return strText;
}

CWnd* CUIXGridDateTimeItem::CreateInPlaceEdit(CRect /*rectEdit*/, BOOL& bSetText)
{
    // The picker is given a date, not a string, so the caller is told not to set the text.
    bSetText = FALSE;
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL)
        return NULL;
    CUIXDateTimeCtrl* pCtrl = new CUIXDateTimeCtrl;
    pCtrl->SetAutoResize(FALSE);
    CRect rect, rectSpin;
    // The qualified call takes the base rectangle and bypasses this class's override, which trims
    // the bottom.
    CUIXGridItem::AdjustInPlaceEditRect(rect, rectSpin);
    if (!pCtrl->Create(_T(""), WS_CHILD | WS_VISIBLE, rect, pGrid, kDateEditorId)) {
        delete pCtrl;
        return NULL;
    }
    pCtrl->SetFont(pGrid->GetFont());

    WCHAR szFormat[kFormatChars] = {};
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, szFormat, kFormatChars);
    const CString strFormat = szFormat;
    // The longer pattern is tested first because "MMMM" also contains "MMM"; a format such as
    // "dd.MM.yyyy" matches neither and gives month numbers.
    pCtrl->monthFormat = strFormat.Find(_T("MMMM")) >= 0  ? CUIXDateTimeCtrl::monthFull
                         : strFormat.Find(_T("MMM")) >= 0 ? CUIXDateTimeCtrl::monthAbbreviated
                                                         : CUIXDateTimeCtrl::monthNumber;
    BOOL bDate = (dateTimeStyle & styleDate) != 0, bTime = (dateTimeStyle & styleTime) != 0;
    // Style 0 has neither bit, so the picker gets both parts, just as FormatValue shows both.
    if (!bDate && !bTime)
        bDate = bTime = TRUE;
    DWORD dwState = 0;
    if (bDate)
        dwState |= CUIXDateTimeCtrl::optionDate | CUIXDateTimeCtrl::optionDropDown;
    if (bTime)
        dwState |= CUIXDateTimeCtrl::optionTime | CUIXDateTimeCtrl::option24HourByLocale;
    pCtrl->SetState(dwState, 0xBF);

    _variant_t var;
    if (SUCCEEDED(::VariantChangeType(&var, &value, 0, VT_DATE)))
        pCtrl->SetDate(V_DATE(&var));
    if (pGrid->visualManagerStyle)
        pCtrl->SendMessage(UIXM_ONSETCONTROLVMMODE, TRUE);
    const COLORREF clrText = pGrid->colors.colorText;
    const COLORREF clrBack = pGrid->colors.colorBackground;
    pCtrl->SetTextColor(clrText != (COLORREF)-1 ? clrText : g_uixGlobalData.colorWindowText, FALSE);
    pCtrl->SetBackgroundColor(clrBack != (COLORREF)-1 ? clrBack : g_uixGlobalData.colorWindow, FALSE);
    return pCtrl;
}

BOOL CUIXGridDateTimeItem::OnUpdateValue()
{
    CUIXDateTimeCtrl* pCtrl = DYNAMIC_DOWNCAST(CUIXDateTimeCtrl, inPlaceEdit);
    if (pCtrl == NULL || pCtrl->GetSafeHwnd() == NULL)
        return TRUE;
    const DATE date = pCtrl->GetDate();
    _variant_t varOld;
    // The old date is taken before the assignment; a value that was no date counts as changed.
    const BOOL bHadDate = SUCCEEDED(::VariantChangeType(&varOld, &value, 0, VT_DATE));
    if (CanUpdateValue()) {
        value = _variant_t(date, VT_DATE);
        textStale = TRUE;
        if (!bHadDate || V_DATE(&varOld) != date)
            NotifyValueChanged();
    }
    return TRUE;
}

BOOL CUIXGridDateTimeItem::OnKeyChar(UINT nChar)
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (enabled && allowEdit && inPlaceEdit != NULL && inPlaceEdit->GetSafeHwnd() != NULL) {
        // With a zero high word CharUpper converts a single character: 'a' becomes 'A', whose code
        // is also the virtual key that WM_KEYDOWN expects.
        inPlaceEdit->SendMessage(WM_KEYDOWN, (WPARAM)(UINT_PTR)::CharUpper((LPTSTR)(UINT_PTR)nChar));
        return TRUE;
    }
    if (pGrid != NULL) {
        // Without a usable picker the key ends any edit and frees the mouse before it is reported
        // as unhandled.
        pGrid->EndEditItem();
        if (::GetCapture() == pGrid->GetSafeHwnd())
            ::ReleaseCapture();
    }
    return FALSE;
}

void CUIXGridDateTimeItem::AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin)
{
    CUIXGridItem::AdjustInPlaceEditRect(rectEdit, rectSpin);
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid != NULL && !(flags & GridItemFlag_MultiLine)) {
        // With an editTopOffset of 2, middle alignment or none moves the bottom up by 2 and top
        // alignment by 4, before the final pixel is added back.
        const DWORD dwAlign = flags & GridItemFlag_AlignMask;
        if (dwAlign == GridItemFlag_AlignMiddle || dwAlign == 0)
            rectEdit.bottom -= pGrid->editTopOffset;
        else if (dwAlign == GridItemFlag_AlignTop)
            rectEdit.bottom -= 2 * pGrid->editTopOffset;
    }
    rectEdit.bottom++;
}

void CUIXGridDateTimeItem::WriteValue(CArchive& ar)
{
    CUIXGridItem::WriteValue(ar);
    ar << (LONG)dateTimeStyle;
}

BOOL CUIXGridDateTimeItem::ReadValue(CArchive& ar, BOOL bSkip)
{
    CUIXGridItem::ReadValue(ar, bSkip);
    LONG lStyle = 0;
    // Read even when skipping, so that the archive moves past this item.
    ar >> lStyle;
    if (!bSkip)
        dateTimeStyle = lStyle;
    return TRUE;
}
