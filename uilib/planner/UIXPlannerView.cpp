#include "UIXPlannerView.h"
#include "UIXAppointment.h"
#include "UIXPlannerDates.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CUIXPlannerView, CObject)

namespace {

// The texts the helpers read are short: separators and designators.
const int kLocaleTextLength = 10;
const int kFormatBufferLength = 260;
const int kIntervalDateLength = 100;
// One second, in days.
const double kClearOfMidnight = 1.0 / (24 * 60 * 60);

CString LocaleText(LCTYPE lcType, int nMaxLength = kLocaleTextLength)
{
    TCHAR szText[kLocaleTextLength + 1] = {};
    if (::GetLocaleInfoW(LOCALE_USER_DEFAULT, lcType, szText, nMaxLength) == 0)
        return CString();
    return szText;
}

// The locale's yes-or-no settings are "0" or "1".
BOOL LocaleFlag(LCTYPE lcType)
{
    TCHAR szFlag[2] = {};
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, lcType, szFlag, 2);
    return szFlag[0] == _T('1');
}

CString LocaleCode(LCTYPE lcType)
{
    return LocaleText(lcType, 2);
}

// The day of the year by the automation library, -1 when the date does not convert.
int DayOfYear(const COleDateTime& date)
{
    UDATE udate = {};
    if (FAILED(::VarUdateFromDate(date.m_dt, 0, &udate)))
        return -1;
    return udate.wDayOfYear;
}

// The day of a valid date that lies clear of midnight, where rounding to the second cannot carry it into the
// next day: the whole part of the continuous day count. Sorting and filing compare days by the thousand, and the
// conversions cost far more.
bool ClearDay(const COleDateTime& date, double& dDay)
{
    if (date.GetStatus() != COleDateTime::valid)
        return false;
    const double dValue = COleDateTime::DoubleFromDate(date.m_dt);
    dDay = floor(dValue);
    const double dFraction = dValue - dDay;
    return dFraction == 0.0 || (dFraction > kClearOfMidnight && dFraction < 1.0 - kClearOfMidnight);
}

BOOL AsSystemTime(const COleDateTime& date, SYSTEMTIME& st)
{
    return ::VariantTimeToSystemTime(date.m_dt, &st);
}

CString FormatDateText(const COleDateTime& date, LPCTSTR lpszFormat, int nBufferLength)
{
    SYSTEMTIME st = {};
    if (!AsSystemTime(date, st))
        return CString();
    // A buffer of our own: the text keeps only its own length, not the buffer's.
    WCHAR szText[kFormatBufferLength];
    nBufferLength = std::min(nBufferLength, kFormatBufferLength);
    const int nLength = ::GetDateFormatW(LOCALE_USER_DEFAULT, 0, &st, lpszFormat, szText, nBufferLength);
    return CString(szText, nLength > 0 ? nLength - 1 : 0);
}

// "dd MMM" / "d MMM" with the day first, "MMM dd" / "MMM d" otherwise, and three spaces before the time.
CString IntervalDatePicture()
{
    const BOOL bLeadingZero = CUIXPlannerView::IsDayLeadingZero();
    CString strPicture;
    if (CUIXPlannerView::IsDayMonthOrder())
        strPicture = bLeadingZero ? _T("dd MMM") : _T("d MMM");
    else
        strPicture = bLeadingZero ? _T("MMM dd") : _T("MMM d");
    return strPicture + _T("   ");
}

} // namespace

CUIXPlannerView::CUIXPlannerView() : m_pControl(NULL), m_bActive(FALSE)
{
}

void CUIXPlannerView::DrawAppointment(CDC* /*pDC*/, CUIXAppointment* /*pApp*/, CUIXAppointmentDrawStructEx* /*pDS*/)
{
}

CUIXPlannerView::~CUIXPlannerView() = default;

void CUIXPlannerView::OnActivate(CUIXPlannerManagerCtrl* pControl, const CUIXPlannerView* /*pOldView*/)
{
    if (m_bActive)
        return;
    m_pControl = pControl;
    m_bActive = TRUE;
}

void CUIXPlannerView::OnDeactivate(CUIXPlannerView* /*pNewView*/)
{
    if (!m_bActive)
        return;
    m_bActive = FALSE;
    m_pControl = NULL;
}

/////////////////////////////////////////////////////////////////////////////
// Date and time helpers

int CUIXPlannerView::GetTimeDeltaInMinutes(int nScale)
{
    static const int kMinutes[] = {30, 20, 15, 10, 6, 5, 4, 3, 2, 1};
    if (nScale < 1 || nScale > (int)(sizeof(kMinutes) / sizeof(kMinutes[0])))
        return 60;
    return kMinutes[nScale - 1];
}

COleDateTime CUIXPlannerView::GetFirstWeekDay(const COleDateTime& date, int nFirstDay)
{
    const int nDays = ((date.GetDayOfWeek() - nFirstDay) % 7 + 7) % 7;
    return UIXAddDays(date, -nDays);
}

BOOL CUIXPlannerView::Is24Hours()
{
    return LocaleFlag(LOCALE_ITIME);
}

CString CUIXPlannerView::GetTimeDesignator(BOOL bAM)
{
    return LocaleText(bAM ? LOCALE_S1159 : LOCALE_S2359);
}

CString CUIXPlannerView::GetTimeSeparator()
{
    return LocaleText(LOCALE_STIME);
}

BOOL CUIXPlannerView::IsDayMonthOrder()
{
    return LocaleFlag(LOCALE_IDATE);
}

CString CUIXPlannerView::GetDateSeparator()
{
    return LocaleText(LOCALE_SDATE);
}

BOOL CUIXPlannerView::IsDayLeadingZero()
{
    return LocaleFlag(LOCALE_IDAYLZERO);
}

int CUIXPlannerView::Round(double dValue)
{
    const int n = (int)(dValue - 0.5);
    return dValue - n >= 0.5 ? (int)(dValue + 0.5) : (int)(dValue - 0.5);
}

BOOL CUIXPlannerView::IsAppointmentInDate(const CUIXAppointment& rApp, const COleDateTime& date)
{
    const COleDateTime day = UIXDateOnly(date);
    const COleDateTime dayStart = UIXDateOnly(rApp.GetStart());
    const COleDateTime& dtFinish = rApp.GetFinish();
    if (rApp.IsAllDay())
        return dayStart <= day && day <= UIXDateOnly(dtFinish);
    return (dayStart <= day && day < dtFinish) || (dayStart == day && day == dtFinish);
}

BOOL CUIXPlannerView::IsOneDay(const COleDateTime& date1, const COleDateTime& date2)
{
    double dDay1 = 0;
    double dDay2 = 0;
    if (ClearDay(date1, dDay1) && ClearDay(date2, dDay2))
        return dDay1 == dDay2;
    return date1.GetYear() == date2.GetYear() && DayOfYear(date1) == DayOfYear(date2);
}

CString CUIXPlannerView::GetDateInterval(const COleDateTime& date1, const COleDateTime& date2)
{
    const CString strPicture = IntervalDatePicture();
    CString strStart = FormatDateText(date1, strPicture, kIntervalDateLength) +
                       FormatPlannerTime(date1, TIME_NOSECONDS, FALSE);
    CString strFinish = FormatPlannerTime(date2, TIME_NOSECONDS, FALSE);
    if (UIXWholeDays(date2 - date1) != 0)
        strFinish = FormatDateText(date2, strPicture, kIntervalDateLength) + strFinish;
    return strStart + _T(" - ") + strFinish;
}

CString CUIXPlannerView::FormatDate(const COleDateTime& date, LPCTSTR lpszFormat)
{
    return FormatDateText(date, lpszFormat, kFormatBufferLength);
}

CString FormatPlannerTime(const COleDateTime& time, DWORD dwFlags, BOOL bDefault)
{
    SYSTEMTIME st = {};
    if (!AsSystemTime(time, st))
        return CString();
    CString strPicture;
    if (!bDefault) {
        const BOOL b24Hours = (dwFlags & TIME_FORCE24HOURFORMAT) != 0 || CUIXPlannerView::Is24Hours();
        strPicture = b24Hours ? _T("H") : _T("h");
        if (LocaleFlag(LOCALE_ITLZERO))
            strPicture += strPicture;
        // The separator as a quoted literal, so that no character of it reads as a picture letter.
        const CString strSeparator = _T("'") + CUIXPlannerView::GetTimeSeparator() + _T("'");
        if (!(dwFlags & TIME_NOMINUTESORSECONDS)) {
            strPicture += strSeparator + _T("mm");
            if (!(dwFlags & TIME_NOSECONDS))
                strPicture += strSeparator + _T("ss");
        }
        if (!b24Hours) {
            const CString strMarker = _T("'") + CUIXPlannerView::GetTimeDesignator(st.wHour < 12) + _T("'");
            const CString strPosition = LocaleCode(LOCALE_ITIMEMARKPOSN);
            if (strPosition == _T("0"))
                strPicture += strMarker;
            else if (strPosition == _T("1"))
                strPicture = strMarker + strPicture;
        }
    }
    // A buffer of our own: an appointment keeps two of these texts, at their own length.
    WCHAR szText[kFormatBufferLength];
    const int nLength = ::GetTimeFormatW(LOCALE_USER_DEFAULT, dwFlags, &st,
                                         bDefault ? NULL : strPicture.GetString(), szText, kFormatBufferLength);
    return CString(szText, nLength > 0 ? nLength - 1 : 0);
}
