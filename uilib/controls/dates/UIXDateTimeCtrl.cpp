// The date-time picker's value, options, parts from the user locale and keyboard editing.
#include "UIXDateTimeCtrl.h"

#include "UIXCalendar.h"
#include "UIXLocaleScope.h"

IMPLEMENT_DYNCREATE(CUIXDateTimeCtrl, CButton)

namespace {

// COleDateTime can hold the years 100 to 9999; the upper limit used here stays one year below that
// end.
const int kMinYear = 100;
const int kMaxYear = 9998;

CString UserLocaleInfo(LCTYPE lcType)
{
    // The buffer starts as zeros, so a failing call gives an empty string. UpperDesignator and
    // BuildParts test for that and fall back to their defaults.
    TCHAR szValue[80] = {};
    ::GetLocaleInfo(LOCALE_USER_DEFAULT, lcType, szValue, _countof(szValue));
    return szValue;
}

// Upper case because TypeAmPmLetter compares the first character with a typed letter that it has
// also put in upper case.
CString UpperDesignator(LCTYPE lcType, LPCTSTR lpszDefault)
{
    CString str = UserLocaleInfo(lcType);
    str.MakeUpper();
    return str.IsEmpty() ? CString(lpszDefault) : str;
}

TCHAR UpperChar(TCHAR ch)
{
    // CharUpper converts a single character when the high part of its pointer argument is zero.
    // The casts through UINT_PTR pass the character in that form instead of the address of a
    // string.
    return (TCHAR)(UINT_PTR)::CharUpper((LPTSTR)(UINT_PTR)ch);
}

// The broken-down fields of a date, changed part by part and put together again.
struct DateFields
{
    explicit DateFields(const COleDateTime& date)
        : year(date.GetYear()), month(date.GetMonth()), day(date.GetDay()), hour(date.GetHour()),
          minute(date.GetMinute()), second(date.GetSecond())
    {
    }
    BOOL IsLastDay() const { return day == GetDaysInMonth(month, year); }
    // Needed after a change of year: 29 February 2024 moved to 2025 becomes the 28th.
    void CutDay() { day = std::min(day, GetDaysInMonth(month, year)); }
    // An impossible combination, such as 31 February, gives a date whose status is not valid.
    // AcceptValue refuses it, so the editing methods may put any number into a field.
    COleDateTime Make() const { return COleDateTime(year, month, day, hour, minute, second); }

    int year, month, day, hour, minute, second;
};

} // namespace

// The control starts without parts, because AdjustLayout needs the window to build them. The zero
// sampleDate makes that first layout measure the month names, and a colour of -1 means that none
// was set.
CUIXDateTimeCtrl::CUIXDateTimeCtrl()
    : controlsHidden(FALSE), monthFormat(monthAbbreviated), twoDigitYear(TRUE), centuryWindowEnd(2090),
      calendarFirstDay(1), keepLocale(FALSE), checkBoxOption(TRUE), dropDownOption(TRUE), dateOption(TRUE),
      timeOption(TRUE), spinOption(TRUE), autoSize(TRUE), visualManagerLook(FALSE), font(NULL),
      checkBoxRect(0, 0, 0, 0), dropButtonRect(0, 0, 0, 0), textRect(0, 0, 0, 0),
      value(COleDateTime::GetCurrentTime()), minDate(kMinYear, 1, 1, 0, 0, 0),
      maxDate(kMaxYear, 12, 31, 23, 59, 59), currentPartKind(partNone), currentPartIndex(0),
      checkBoxPresent(FALSE), checked(TRUE), partCount(0), clock24(FALSE), clock24ByLocale(TRUE),
      secondsOption(FALSE), focused(FALSE), pendingDigit(-1), popupCalendar(NULL), dropPressed(FALSE),
      dropHot(FALSE), checkBoxHot(FALSE), controlWidth(0), controlHeight(0), yearDigitsTyped(0),
      createdByCreate(FALSE), textColor((COLORREF)-1), backgroundColor((COLORREF)-1), tracking(FALSE)
{
    for (int& nKind : partKinds)
        nKind = partNone;
    for (CRect& rect : partRects)
        rect.SetRectEmpty();
}

CUIXDateTimeCtrl::~CUIXDateTimeCtrl() {}

int CUIXDateTimeCtrl::GetDaysInMonth(int nMonth, int nYear)
{
    // The leading :: picks the free function; without it the method would call itself.
    return ::GetDaysInMonth(nMonth, nYear);
}

//////////////////////////////////////////////////////////////////////////////
// Value and options

void CUIXDateTimeCtrl::SetState(DWORD dwFlags, DWORD dwMask)
{
    // A control with neither part would have nothing to show. The default counts only for the bits
    // that are also in dwMask.
    if ((dwFlags & (optionDate | optionTime)) == 0)
        dwFlags |= optionDate | optionTime;
    struct { DWORD bit; BOOL* option; } options[] = {
        {optionSpin, &spinOption},         {optionDate, &dateOption},         {optionTime, &timeOption},
        {optionCheckBox, &checkBoxOption}, {optionDropDown, &dropDownOption}, {option24Hour, &clock24},
        {optionChecked, &checked},         {option24HourByLocale, &clock24ByLocale}, {optionSeconds, &secondsOption},
    };
    for (const auto& option : options) {
        // option24Hour has a lasting effect only while option24HourByLocale is off: otherwise
        // BuildParts overwrites clock24 from the locale at the next layout.
        if (dwMask & option.bit)
            *option.option = (dwFlags & option.bit) != 0;
    }
    if (GetSafeHwnd() != NULL)
        RebuildLayout();
}

// The date is stored as given, without the range test of AcceptValue, and the parent is not told.
// CloseCalendarPopup relies on this and sends its own notification after the calendar has closed.
void CUIXDateTimeCtrl::SetDate(DATE date)
{
    value = COleDateTime(date);
    value.SetStatus(COleDateTime::valid);
    // Zero stands for "no date" only when there is a check box to show it. checkBoxPresent is set
    // by BuildParts, so before the first layout this leaves checked as it was.
    if (checkBoxPresent) {
        checked = date != 0;
        EnableSpin();
    }
    if (GetSafeHwnd() != NULL)
        RedrawWindow();
}

DATE CUIXDateTimeCtrl::GetDate()
{
    if (!checked)
        return 0;
    // A part that is not offered does not leak out of the stored value. Without the date option
    // the answer has today's date, without the time option it is midnight, and hidden seconds
    // count as 0.
    const COleDateTime dateDay = dateOption ? value : COleDateTime::GetCurrentTime();
    const int nHour = timeOption ? value.GetHour() : 0;
    const int nMinute = timeOption ? value.GetMinute() : 0;
    const int nSecond = timeOption && secondsOption ? value.GetSecond() : 0;
    return COleDateTime(dateDay.GetYear(), dateDay.GetMonth(), dateDay.GetDay(), nHour, nMinute, nSecond);
}

void CUIXDateTimeCtrl::SetAutoResize(BOOL bEnable)
{
    autoSize = bEnable;
    if (GetSafeHwnd() != NULL) {
        RebuildLayout();
        RedrawWindow();
    }
}

void CUIXDateTimeCtrl::SetTextColor(COLORREF color, BOOL bRedraw)
{
    // Passing (COLORREF)-1 goes back to the default text colour chosen in DrawItem.
    textColor = color;
    if (bRedraw && GetSafeHwnd() != NULL)
        RedrawWindow();
}

void CUIXDateTimeCtrl::SetBackgroundColor(COLORREF color, BOOL bRedraw)
{
    backgroundColor = color;
    if (bRedraw && GetSafeHwnd() != NULL)
        RedrawWindow();
}

BOOL CUIXDateTimeCtrl::IsDateInRange(const COleDateTime& date) const
{
    // This is where impossible field combinations from DateFields::Make are turned away, before
    // the comparisons.
    if (date.GetStatus() != COleDateTime::valid)
        return FALSE;
    // A zero date as a limit means no limit on that side; both limits themselves are allowed
    // values.
    return (CUIXCalendar::IsZeroDate(minDate) || date >= minDate) &&
           (CUIXCalendar::IsZeroDate(maxDate) || date <= maxDate);
}

BOOL CUIXDateTimeCtrl::IsDatePart(int nIndex) const
{
    // An index outside the list counts as no part, so GetSeparator can ask about the part after
    // the last one.
    const int nKind = nIndex >= 0 && nIndex < partCount ? partKinds[nIndex] : partNone;
    return nKind == partDay || nKind == partMonth || nKind == partYear;
}

BOOL CUIXDateTimeCtrl::IsTimePart(int nIndex) const
{
    const int nKind = nIndex >= 0 && nIndex < partCount ? partKinds[nIndex] : partNone;
    return nKind == partHour || nKind == partMinute || nKind == partSecond;
}

void CUIXDateTimeCtrl::ClampRange()
{
    const COleDateTime dateLowest(kMinYear, 1, 1, 0, 0, 0);
    const COleDateTime dateHighest(kMaxYear, 12, 31, 23, 59, 59);
    if (minDate < dateLowest)
        minDate = dateLowest;
    // Having no upper limit is turned into the highest date here. AdjustLayout calls this at its
    // end, so limits set by the owner are brought into bounds at the next layout.
    if (CUIXCalendar::IsZeroDate(maxDate) || maxDate > dateHighest)
        maxDate = dateHighest;
}

void CUIXDateTimeCtrl::NotifyParent()
{
    CWnd* pParent = GetParent();
    // SendMessage returns only after the parent's handler has run, so the value must already be
    // stored when this is called. GetDate then answers with the new date inside the handler.
    if (pParent != NULL)
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), (LPARAM)m_hWnd);
}

//////////////////////////////////////////////////////////////////////////////
// Parts

void CUIXDateTimeCtrl::BuildParts()
{
    partCount = 0;
    checkBoxPresent = checkBoxOption;
    if (checkBoxOption)
        partKinds[partCount++] = partCheckBox;
    dateSeparator = UserLocaleInfo(LOCALE_SDATE);
    timeSeparator = UserLocaleInfo(LOCALE_STIME);

    if (dateOption) {
        const CString strOrder = UserLocaleInfo(LOCALE_IDATE);
        const TCHAR chOrder = strOrder.IsEmpty() ? _T('0') : strOrder[0];
        static const int kOrders[3][3] = {
            {partMonth, partDay, partYear}, {partDay, partMonth, partYear}, {partYear, partMonth, partDay}};
        // The first character of LOCALE_IDATE gives the order: 0 is month, day, year, 1 is day,
        // month, year and 2 is year, month, day. Anything else falls back to the first order.
        const int* pOrder = kOrders[chOrder == _T('1') ? 1 : chOrder == _T('2') ? 2 : 0];
        for (int i = 0; i < 3; i++)
            partKinds[partCount++] = pOrder[i];
    }
    if (timeOption) {
        partKinds[partCount++] = partHour;
        partKinds[partCount++] = partMinute;
        if (secondsOption)
            partKinds[partCount++] = partSecond;
        if (clock24ByLocale) {
            const CString strTime = UserLocaleInfo(LOCALE_ITIME);
            // LOCALE_ITIME is 1 for a 24-hour clock. This must come before the next test, which
            // adds the AM/PM part only for the 12-hour clock.
            clock24 = !strTime.IsEmpty() && strTime[0] == _T('1');
        }
        if (!clock24)
            partKinds[partCount++] = partAmPm;
    }
    for (int i = partCount; i < kMaxParts; i++)
        partKinds[i] = partNone;
    amDesignator = UpperDesignator(LOCALE_S1159, _T("AM"));
    pmDesignator = UpperDesignator(LOCALE_S2359, _T("PM"));
}

// COleDateTime::Format takes names from the C run-time locale, so callers hold a CUIXLocaleScope
// around this. AdjustLayout measures with the same method that DrawPart uses, which keeps widths
// and texts in step.
CString CUIXDateTimeCtrl::GetPartText(int nKind, const COleDateTime& date) const
{
    CString str;
    switch (nKind) {
    case partDay: return date.Format(_T("%d"));
    case partMonth:
        return date.Format(monthFormat == monthAbbreviated ? _T("%b") : monthFormat == monthFull ? _T("%B") : _T("%m"));
    // The year is shown with four digits even when twoDigitYear is set; that option only changes
    // how typed digits are read.
    case partYear: str.Format(_T("%04d"), date.GetYear()); return str;
    case partHour: return date.Format(clock24 ? _T("%H") : _T("%I"));
    case partMinute: return date.Format(_T("%M"));
    case partSecond: return date.Format(_T("%S"));
    case partAmPm:
        str = date.Format(_T("%p"));
        // Locales with a 24-hour clock may have no text for %p; the designators kept by BuildParts
        // then fill in.
        if (str.IsEmpty())
            str = date.GetHour() < 12 ? amDesignator : pmDesignator;
        return str;
    }
    return str;
}

// The text between part nIndex and the next one.
CString CUIXDateTimeCtrl::GetSeparator(int nIndex) const
{
    // Between the date and the time neither test holds and a blank is used, as in 20/09/2000 10:30
    // AM with the separators / and :.
    if (IsDatePart(nIndex) && IsDatePart(nIndex + 1))
        return dateSeparator;
    if (IsTimePart(nIndex) && IsTimePart(nIndex + 1))
        return timeSeparator;
    return _T(" ");
}

CString CUIXDateTimeCtrl::GetDisplayText()
{
    CUIXLocaleScope locale(keepLocale);
    CString strText;
    for (int i = FirstValuePart(); i < partCount; i++) {
        strText += GetPartText(partKinds[i], value);
        if (i < partCount - 1)
            strText += GetSeparator(i);
    }
    return strText;
}

// The index must be within partCount; the callers see to that. Both fields are set before the
// redraws, because RedrawWindow paints at once and DrawItem compares each part with
// currentPartIndex.
void CUIXDateTimeCtrl::SelectPart(int nIndex)
{
    const int nOld = currentPartIndex;
    currentPartIndex = nIndex;
    currentPartKind = partKinds[nIndex];
    RedrawPart(nOld);
    RedrawPart(nIndex);
}

void CUIXDateTimeCtrl::SelectNextPart()
{
    // The kind is partNone after a click beside the parts. While the box is unchecked the
    // selection cannot move.
    if (currentPartKind == partNone || !checked || partCount == 0)
        return;
    // Goes round from the last part to index 0, which is the check box when there is one.
    SelectPart(currentPartIndex + 1 < partCount ? currentPartIndex + 1 : 0);
}

void CUIXDateTimeCtrl::SelectPrevPart()
{
    if (currentPartKind == partNone || !checked || partCount == 0)
        return;
    SelectPart(currentPartIndex > 0 ? currentPartIndex - 1 : partCount - 1);
}

//////////////////////////////////////////////////////////////////////////////
// Keyboard editing

UINT CUIXDateTimeCtrl::OnGetDlgCode()
{
    // Keeps a dialog from using the arrow keys to move between its controls, so that they reach
    // OnKeyDown.
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CUIXDateTimeCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!IsWindowEnabled())
        return;
    if ((nChar >= '0' && nChar <= '9') || (nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD9)) {
        // The number pad codes lie above those of the digit row, so one comparison tells which
        // base to subtract.
        TypeDigit(nChar >= VK_NUMPAD0 ? nChar - VK_NUMPAD0 : nChar - '0');
        return;
    }
    if (nChar >= 'A' && nChar <= 'Z') {
        if (currentPartKind == partMonth && monthFormat != monthNumber)
            TypeMonthLetter(nChar);
        else if (currentPartKind == partAmPm)
            TypeAmPmLetter(nChar);
        return;
    }
    // Any key that gets this far ends a half-typed number, so the next digit starts a new one.
    pendingDigit = -1;
    switch (nChar) {
    case VK_SPACE:
        if (currentPartKind == partCheckBox)
            ToggleCheck();
        else if (currentPartKind == partAmPm)
            ChangePart(1);
        // The button's own handling would press the button, take the capture and report a click (code 0, the
        // code of a changed date) at the key's release.
        return;
    case VK_HOME:
    case VK_END: SetPartToLimit(nChar == VK_END); break;
    case VK_LEFT: SelectPrevPart(); break;
    case VK_RIGHT: SelectNextPart(); break;
    case VK_UP: ChangePart(1); break;
    case VK_DOWN: ChangePart(-1); break;
    }
    CButton::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CUIXDateTimeCtrl::AcceptValue(const COleDateTime& date)
{
    if (!IsDateInRange(date))
        return FALSE;
    // Setting the same value again is accepted without a redraw or a message to the parent.
    // TypeDigit depends on the TRUE to move on after such an entry.
    if (date != value) {
        value = date;
        RedrawRect(textRect, 0);
        NotifyParent();
    }
    return TRUE;
}

// Steps the selected part by nDelta. Day, month, hour, minute and second wrap round without
// carrying into the next field: 23:59 with the minute stepped up becomes 23:00.
void CUIXDateTimeCtrl::ChangePart(int nDelta)
{
    DateFields fields(value);
    const BOOL bWasLastDay = fields.IsLastDay();
    switch (currentPartKind) {
    case partDay: {
        const int nDays = GetDaysInMonth(fields.month, fields.year);
        fields.day += nDelta;
        if (fields.day <= 0)
            fields.day = nDays;
        else if (fields.day > nDays)
            fields.day = 1;
        break;
    }
    case partMonth:
        fields.month += nDelta;
        if (fields.month <= 0)
            fields.month = 12;
        else if (fields.month > 12)
            fields.month = 1;
        // The last day of a month stays the last day: 31 January goes to the end of February and
        // then to 31 March. Other days are cut only when the new month is too short.
        if (bWasLastDay || fields.day > GetDaysInMonth(fields.month, fields.year))
            fields.day = GetDaysInMonth(fields.month, fields.year);
        break;
    case partYear:
        // Years stop at the ends instead of wrapping round.
        fields.year = std::min(std::max(fields.year + nDelta, kMinYear), kMaxYear);
        fields.CutDay();
        break;
    case partHour:
        fields.hour += nDelta;
        if (fields.hour < 0)
            fields.hour = 23;
        else if (fields.hour > 23)
            fields.hour = 0;
        break;
    case partMinute:
    case partSecond: {
        int& nField = currentPartKind == partMinute ? fields.minute : fields.second;
        nField += nDelta;
        if (nField < 0)
            nField = 59;
        else if (nField > 59)
            nField = 0;
        break;
    }
    // The direction does not matter here: 9 becomes 21 and 21 becomes 9.
    case partAmPm: fields.hour += fields.hour >= 12 ? -12 : 12; break;
    default: return;
    }

    COleDateTime dateNew = fields.Make();
    // A step past the limit in its own direction lands on the limit, including the limit's time of
    // day. A wrap that comes out beyond the opposite limit is not moved, and AcceptValue refuses
    // it.
    if (nDelta > 0 && !CUIXCalendar::IsZeroDate(maxDate) && dateNew > maxDate)
        dateNew = maxDate;
    if (nDelta < 0 && !CUIXCalendar::IsZeroDate(minDate) && dateNew < minDate)
        dateNew = minDate;
    AcceptValue(dateNew);
}

void CUIXDateTimeCtrl::SetPartToLimit(BOOL bEnd)
{
    DateFields fields(value);
    switch (currentPartKind) {
    case partDay: fields.day = bEnd ? GetDaysInMonth(fields.month, fields.year) : 1; break;
    // December and January both have 31 days, so the day needs no cutting.
    case partMonth: fields.month = bEnd ? 12 : 1; break;
    case partHour: fields.hour = bEnd ? 23 : 0; break;
    case partMinute: fields.minute = bEnd ? 59 : 0; break;
    case partSecond: fields.second = bEnd ? 59 : 0; break;
    default: return;
    }
    AcceptValue(fields.Make());
}

// Each digit is applied at once: the first alone, the second together with pendingDigit. Typing 1
// and then 5 in the day part sets the 1st and then the 15th.
void CUIXDateTimeCtrl::TypeDigit(int nDigit)
{
    const int nYearLength = twoDigitYear ? 2 : 4;
    // A year entry that has all its digits starts again from the first one.
    if (pendingDigit < 0 || (currentPartKind == partYear && yearDigitsTyped >= nYearLength && !twoDigitYear))
        pendingDigit = -1, yearDigitsTyped = 0;
    // With 1 pending, a typed 2 gives 12.
    const int nNumber = pendingDigit < 0 ? nDigit : pendingDigit * 10 + nDigit;
    DateFields fields(value);
    switch (currentPartKind) {
    case partDay: fields.day = nNumber; break;
    case partMonth:
        if (monthFormat == monthNumber && nNumber >= 1 && nNumber <= 12)
            fields.month = nNumber;
        // 2 to 9 cannot start a two-digit month: the entry is complete.
        if (pendingDigit < 0 && nDigit > 1)
            pendingDigit = 0;
        break;
    case partYear:
        if (twoDigitYear) {
            // Places the two digits in the hundred years that end with centuryWindowEnd. With 2090
            // the window is 1991 to 2090: in 2024, 95 gives 2095 and then 1995; in 1995, 24 gives
            // 1924 and then 2024.
            fields.year = (fields.year / 100) * 100 + nNumber;
            if (fields.year < centuryWindowEnd - 99)
                fields.year = (centuryWindowEnd / 100) * 100 + nNumber;
            if (fields.year > centuryWindowEnd)
                fields.year = (centuryWindowEnd / 100 - 1) * 100 + nNumber;
        } else {
            CString strYear;
            strYear.Format(_T("%04d"), fields.year);
            // Overwrites one digit of the year from the left: typing 1995 over 2024 passes through
            // 1024, 1924 and 1994.
            strYear.SetAt(yearDigitsTyped, (TCHAR)(_T('0') + nDigit));
            fields.year = _ttoi(strYear);
            yearDigitsTyped++;
        }
        break;
    case partHour:
        if (clock24) {
            fields.hour = nNumber;
        } else {
            // The hour keeps its half of the day: 12 is its first hour.
            const int nTyped = nNumber > 12 ? nDigit : nNumber;
            // In the afternoon, 5 gives 17 and 12 gives 12 (noon); in the morning 12 gives 0. A 1
            // followed by 5 would be 15, so only the 5 counts.
            fields.hour = nTyped % 12 + (fields.hour >= 12 ? 12 : 0);
        }
        break;
    case partMinute: fields.minute = nNumber; break;
    case partSecond: fields.second = nNumber; break;
    default: return;
    }

    const BOOL bAccepted = AcceptValue(fields.Make());
    if (pendingDigit < 0) {
        // Only a 1 can start a two-digit hour of the 12-hour clock.
        if (currentPartKind != partHour || clock24 || nDigit == 1)
            pendingDigit = nDigit;
        return;
    }
    const BOOL bYearComplete = currentPartKind != partYear || twoDigitYear || yearDigitsTyped >= nYearLength;
    // The selection moves on only after an accepted, complete entry. After a refused second digit
    // the first one stays pending, so another second digit can be tried.
    if (bAccepted && currentPartIndex < partCount - 1 && bYearComplete) {
        pendingDigit = -1;
        SelectNextPart();
    }
}

// Looks for the next month whose name starts with the letter, beginning after the current one and
// going round the year. With English names, J typed repeatedly in January gives June, July and
// January.
void CUIXDateTimeCtrl::TypeMonthLetter(UINT nChar)
{
    const TCHAR chKey = UpperChar((TCHAR)nChar);
    DateFields fields(value);
    const BOOL bWasLastDay = fields.IsLastDay();
    CUIXLocaleScope locale(keepLocale);
    // nMonth % 12 + 1 leads from 12 to 1. The loop ends on reaching the current month again, so a
    // letter with no other match changes nothing.
    for (int nMonth = fields.month % 12 + 1; nMonth != fields.month; nMonth = nMonth % 12 + 1) {
        const CString strName =
            COleDateTime(fields.year, nMonth, 1, 0, 0, 0).Format(monthFormat != monthAbbreviated ? _T("%B") : _T("%b"));
        if (strName.GetLength() > 1 && UpperChar(strName[0]) == chKey) {
            fields.month = nMonth;
            if (bWasLastDay || fields.day > GetDaysInMonth(nMonth, fields.year))
                fields.day = GetDaysInMonth(nMonth, fields.year);
            AcceptValue(fields.Make());
            return;
        }
    }
}

void CUIXDateTimeCtrl::TypeAmPmLetter(UINT nChar)
{
    const TCHAR chKey = UpperChar((TCHAR)nChar);
    DateFields fields(value);
    // Only a letter for the other half of the day has an effect: P turns 9 into 21, and A turns 12
    // into 0. If both designators start alike, the letter switches between the halves.
    if (!pmDesignator.IsEmpty() && chKey == pmDesignator[0] && fields.hour < 12)
        fields.hour += 12;
    else if (!amDesignator.IsEmpty() && chKey == amDesignator[0] && fields.hour >= 12)
        fields.hour -= 12;
    else
        return;
    AcceptValue(fields.Make());
}

void CUIXDateTimeCtrl::EnableSpin()
{
    if (spinOption && spin.GetSafeHwnd() != NULL)
        spin.EnableWindow(checked && IsWindowEnabled());
}

void CUIXDateTimeCtrl::ToggleCheck()
{
    checked = !checked;
    EnableSpin();
    // SetDate(0) clears the check and leaves a zero date behind; checking the box again then
    // starts from the current time.
    if (checked && CUIXCalendar::IsZeroDate(value))
        value = COleDateTime::GetCurrentTime();
    // Switching the value on or off changes what GetDate answers: the parent is told either way.
    NotifyParent();
    RedrawWindow();
}

void CUIXDateTimeCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CButton::OnSetFocus(pOldWnd);
    // A click beside the parts sets only the kind to partNone and keeps the index, so the earlier
    // part is selected again when the focus returns.
    if (currentPartIndex < partCount)
        currentPartKind = partKinds[currentPartIndex];
    focused = TRUE;
    RedrawWindow();
}

void CUIXDateTimeCtrl::OnKillFocus(CWnd* pNewWnd)
{
    focused = FALSE;
    // A first digit typed before the focus left must not join one typed after it comes back.
    pendingDigit = -1;
    RedrawWindow();
    CButton::OnKillFocus(pNewWnd);
}
