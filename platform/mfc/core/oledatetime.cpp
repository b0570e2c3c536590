// COleDateTime, COleDateTimeSpan, COleVariant and COleException.
#include "afxdisp.h"

#include <math.h>

// Converts between calendar fields, OLE DATE numbers, VARIANT values and OLE error codes. A DATE
// below zero keeps its time of day as a positive fraction, so it is turned into a continuous day
// count for arithmetic, range checks and splitting into fields, then turned back for storage.
// Dates carry a status beside the number; the getters and formatters test it before using the
// value, and archives store status first, then value. The variant class owns its contents and
// turns failed OLE calls into exceptions, which COleException::Process can map back to codes.
IMPLEMENT_DYNAMIC(COleException, CException)

namespace {

// Days of the DATE epoch (30 Dec 1899) counted from 1 Jan 1970.
const long long kDateEpochDays = -25569;
// The valid range as continuous day counts: 1 Jan 100 up to (not including) 1 Jan 10000.
const double kMinDate = -657434.0;
const double kMaxDateExclusive = 2958466.0;
const long long kSecondsPerDay = 24 * 60 * 60;

// Days since 1 Jan 1970 of a date in the proleptic Gregorian calendar.
long long DaysFromCivil(long long y, int m, int d)
{
    // Years are counted from March, which puts a leap day at the very end. January and February
    // therefore belong to the year before: 1 Jan 1970 is handled as month 10 of 1969.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. The shift by 399 makes the division round down for
    // negative years.
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yoe = y - era * 400;
    // From March on, five months always take 153 days (31+30+31+30+31), so this yields the days
    // before the month without a table. For 1 January it gives 1532 / 5 = 306.
    long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 moves the zero point from 1 March of year 0 to 1 Jan 1970. That day gives era 4 and
    // doe 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years and 400-year eras.
void CivilFromDays(long long z, int& y, int& m, int& d)
{
    z += 719468;
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long doe = z - era * 146097;
    // Takes out the leap days so that dividing by 365 gives the year of the era. For day 0, doe is
    // 135080, and (135080 - 92 + 3 - 0) / 365 = 369, which is 1969 counted from March.
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    d = (int)(doy - (153 * mp + 2) / 5 + 1);
    m = (int)(mp < 10 ? mp + 3 : mp - 9);
    // January and February return to the following calendar year, here 1969 + 1 = 1970.
    y = (int)(yoe + era * 400 + (m <= 2));
}

bool IsLeapYear(int y)
{
    // Century years are leap years only when divisible by 400: 2000 is one, 1900 is not.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table directly.
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Whether a continuous day count lies in the valid range (false for NaN).
bool IsInDateRange(double f)
{
    return f >= kMinDate && f < kMaxDateExclusive;
}

long long FloorDiv(long long a, long long b)
{
    // C++ division truncates toward zero, which would put a moment just before the epoch on the
    // wrong day: -1 / 86400 is 0, while this returns -1.
    long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

/////////////////////////////////////////////////////////////////////////////
// COleDateTime

double COleDateTime::DoubleFromDate(DATE date) noexcept
{
    // At or above zero the two notations are the same.
    if (date >= 0)
        return date;
    // In a negative DATE the whole part is the day and the fraction still counts forward from
    // midnight. -1.25 is 29 Dec 1899, 06:00: ceil gives -1, and -1 - (-0.25) = -0.75 on the
    // continuous scale.
    double whole = ceil(date);
    return whole - (date - whole);
}

DATE COleDateTime::DateFromDouble(double f) noexcept
{
    if (f >= 0)
        return f;
    // Undoes DoubleFromDate: for -0.75 floor gives -1 and the time part is 0.25, so the result is
    // -1 - 0.25 = -1.25.
    double whole = floor(f);
    return whole - (f - whole);
}

void COleDateTime::CheckRange() noexcept
{
    // Can only lower the status to invalid; it neither restores valid nor changes the stored
    // number.
    if (!IsInDateRange(DoubleFromDate(m_dt)))
        m_status = invalid;
}

COleDateTime WINAPI COleDateTime::GetCurrentTime()
{
    return COleDateTime(_time64(NULL));
}

COleDateTime::COleDateTime(WORD wDosDate, WORD wDosTime) : m_dt(0), m_status(valid)
{
    m_status = ::DosDateTimeToVariantTime(wDosDate, wDosTime, &m_dt) ? valid : invalid;
}

COleDateTime& COleDateTime::operator=(const VARIANT& varSrc)
{
    // A date needs no conversion; other types go through a temporary VARIANT below.
    if (varSrc.vt == VT_DATE) {
        *this = varSrc.date;
        return *this;
    }
    VARIANT varDate;
    ::VariantInit(&varDate);
    // A value that cannot be converted makes the object invalid instead of throwing.
    if (FAILED(::VariantChangeType(&varDate, const_cast<VARIANT*>(&varSrc), 0, VT_DATE))) {
        m_dt = 0;
        m_status = invalid;
    } else {
        *this = varDate.date;
    }
    ::VariantClear(&varDate);
    return *this;
}

COleDateTime& COleDateTime::operator=(const __time64_t& timeSrc)
{
    struct tm* pTm = _localtime64(&timeSrc);
    // _localtime64 returns NULL for times it cannot represent.
    if (pTm == NULL) {
        m_dt = 0;
        m_status = invalid;
        return *this;
    }
    // The tm structure counts years from 1900 and months from 0, so March 2024 arrives as 124 and
    // 2.
    SetDateTime(pTm->tm_year + 1900, pTm->tm_mon + 1, pTm->tm_mday, pTm->tm_hour, pTm->tm_min, pTm->tm_sec);
    return *this;
}

COleDateTime& COleDateTime::operator=(const SYSTEMTIME& systimeSrc)
{
    // Milliseconds and the day of the week in the source are ignored.
    SetDateTime(systimeSrc.wYear, systimeSrc.wMonth, systimeSrc.wDay, systimeSrc.wHour, systimeSrc.wMinute,
                systimeSrc.wSecond);
    return *this;
}

// The file time (UTC) becomes local time with the current bias, as FileTimeToLocalFileTime does.
COleDateTime& COleDateTime::operator=(const FILETIME& filetimeSrc)
{
    FILETIME localTime;
    SYSTEMTIME st;
    // The second call needs the output of the first, and || runs it only if that one succeeded.
    if (!::FileTimeToLocalFileTime(&filetimeSrc, &localTime) || !::FileTimeToSystemTime(&localTime, &st)) {
        m_dt = 0;
        m_status = invalid;
        return *this;
    }
    return *this = st;
}

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
{
    // The order matters: DaysInMonth is reached only once the month is known to be 1 to 12. A
    // rejected date sets the status but leaves the old number in m_dt.
    if (nYear < 100 || nYear > 9999 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > DaysInMonth(nYear, nMonth) ||
        nHour < 0 || nHour > 23 || nMin < 0 || nMin > 59 || nSec < 0 || nSec > 59) {
        m_status = invalid;
        return m_status;
    }
    // Builds the continuous count: 1 Jan 1900 at 06:00 is day -25567 from 1970, so -25567 + 25569
    // = 2, plus 21600 / 86400 = 0.25, makes 2.25.
    double f = (double)(DaysFromCivil(nYear, nMonth, nDay) - kDateEpochDays) +
               (double)(nHour * 3600 + nMin * 60 + nSec) / (double)kSecondsPerDay;
    m_dt = DateFromDouble(f);
    m_status = valid;
    return m_status;
}

// Splits the stored number into calendar fields, for the getters and the pattern formatter alike.
// On false the structure is left unfilled, so callers must test the result first.
bool COleDateTime::GetFields(SYSTEMTIME& st, int* pnDayOfYear) const
{
    if (m_status != valid)
        return false;
    double f = DoubleFromDate(m_dt);
    if (!IsInDateRange(f))
        return false;
    // Rounded to the nearest second, as VariantTimeToSystemTime does.
    long long nSeconds = (long long)floor(f * (double)kSecondsPerDay + 0.5);
    // Rounding down keeps the second of the day between 0 and 86399 before the epoch too: for
    // -0.75 the total is -64800 seconds, giving day -1 and second 21600, or 06:00.
    long long nDays = FloorDiv(nSeconds, kSecondsPerDay);
    long long nSecondOfDay = nSeconds - nDays * kSecondsPerDay;
    int y, m, d;
    CivilFromDays(nDays + kDateEpochDays, y, m, d);
    st.wYear = (WORD)y;
    st.wMonth = (WORD)m;
    st.wDay = (WORD)d;
    // 1 Jan 1970 was a Thursday (4).
    st.wDayOfWeek = (WORD)((FloorDiv(nDays + kDateEpochDays, 1) % 7 + 7 + 4) % 7);
    st.wHour = (WORD)(nSecondOfDay / 3600);
    st.wMinute = (WORD)(nSecondOfDay / 60 % 60);
    st.wSecond = (WORD)(nSecondOfDay % 60);
    st.wMilliseconds = 0;
    // Counts from 1: 1 January is 1 and 1 February is 32.
    if (pnDayOfYear != NULL)
        *pnDayOfYear = (int)(nDays + kDateEpochDays - DaysFromCivil(y, 1, 1)) + 1;
    return true;
}

bool COleDateTime::GetAsSystemTime(SYSTEMTIME& sysTime) const
{
    return GetFields(sysTime, NULL);
}

int COleDateTime::GetYear() const
{
    // Each getter repeats the full split, so code that needs several fields does less work with
    // GetAsSystemTime.
    SYSTEMTIME st;
    return GetFields(st, NULL) ? st.wYear : AFX_OLE_DATETIME_ERROR;
}

int COleDateTime::GetMonth() const
{
    SYSTEMTIME st;
    return GetFields(st, NULL) ? st.wMonth : AFX_OLE_DATETIME_ERROR;
}

int COleDateTime::GetDay() const
{
    SYSTEMTIME st;
    return GetFields(st, NULL) ? st.wDay : AFX_OLE_DATETIME_ERROR;
}

int COleDateTime::GetHour() const
{
    SYSTEMTIME st;
    return GetFields(st, NULL) ? st.wHour : AFX_OLE_DATETIME_ERROR;
}

int COleDateTime::GetMinute() const
{
    SYSTEMTIME st;
    return GetFields(st, NULL) ? st.wMinute : AFX_OLE_DATETIME_ERROR;
}

int COleDateTime::GetSecond() const
{
    SYSTEMTIME st;
    return GetFields(st, NULL) ? st.wSecond : AFX_OLE_DATETIME_ERROR;
}

int COleDateTime::GetDayOfWeek() const
{
    SYSTEMTIME st;
    // SYSTEMTIME numbers Sunday as 0; callers of this method get Sunday as 1 and Saturday as 7.
    return GetFields(st, NULL) ? st.wDayOfWeek + 1 : AFX_OLE_DATETIME_ERROR;
}

int COleDateTime::GetDayOfYear() const
{
    SYSTEMTIME st;
    int nDayOfYear = 0;
    return GetFields(st, &nDayOfYear) ? nDayOfYear : AFX_OLE_DATETIME_ERROR;
}

// Null outranks invalid when the operands differ. The sum is made on the continuous scale: DATE
// -1.25 plus half a day is -0.75 + 0.5 = -0.25, stored as -1.75, which is the same day at 18:00.
// Adding to the raw DATE would give the wrong time.
COleDateTime COleDateTime::operator+(COleDateTimeSpan dateSpan) const noexcept
{
    COleDateTime result;
    if (m_status == null || dateSpan.GetStatus() == COleDateTimeSpan::null)
        result.m_status = null;
    else if (m_status == invalid || dateSpan.GetStatus() == COleDateTimeSpan::invalid)
        result.m_status = invalid;
    else
        result = DateFromDouble(DoubleFromDate(m_dt) + dateSpan.m_span);
    return result;
}

COleDateTime COleDateTime::operator-(COleDateTimeSpan dateSpan) const noexcept
{
    // The status rules and the scale conversion are inherited from operator+.
    return *this + (-dateSpan);
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& date) const noexcept
{
    COleDateTimeSpan result;
    if (m_status == null || date.m_status == null)
        result.SetStatus(COleDateTimeSpan::null);
    else if (m_status == invalid || date.m_status == invalid)
        result.SetStatus(COleDateTimeSpan::invalid);
    else
        result = DoubleFromDate(m_dt) - DoubleFromDate(date.m_dt);
    return result;
}

bool COleDateTime::ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags, LCID lcid)
{
    if (lpszDate == NULL)
        AfxThrowInvalidArgException();
    DATE date = 0;
    HRESULT hr = ::VarDateFromStr(const_cast<LPOLESTR>(lpszDate), lcid, dwFlags, &date);
    if (FAILED(hr)) {
        if (hr == E_OUTOFMEMORY)
            AfxThrowMemoryException();
        // The number left behind tells the failures apart: 0 for text that is not a date, -1 for
        // other errors. Both have status invalid. Running out of memory throws instead.
        m_dt = hr == DISP_E_TYPEMISMATCH ? 0 : -1;
        m_status = invalid;
        return false;
    }
    *this = date;
    // Parsing can succeed and still give false, because the assignment sets the status anew.
    return m_status == valid;
}

CString COleDateTime::Format(DWORD dwFlags, LCID lcid) const
{
    if (m_status == null)
        return CString();
    if (m_status != valid)
        return CString(_T("Invalid DateTime"));
    BSTR bstr = NULL;
    if (FAILED(::VarBstrFromDate(m_dt, lcid, dwFlags, &bstr)))
        return CString();
    // The length comes from the BSTR itself; the text is copied before the BSTR is freed.
    CString str(bstr, (int)::SysStringLen(bstr));
    ::SysFreeString(bstr);
    return str;
}

CString COleDateTime::Format(LPCTSTR lpszFormat) const
{
    if (m_status == null)
        return CString();
    SYSTEMTIME st;
    int nDayOfYear = 0;
    if (!GetFields(st, &nDayOfYear))
        return CString(_T("Invalid DateTime"));
    struct tm t = {};
    // These offsets reverse the ones used when reading a tm: years from 1900, months and days of
    // the year from 0.
    t.tm_year = st.wYear - 1900;
    t.tm_mon = st.wMonth - 1;
    t.tm_mday = st.wDay;
    t.tm_hour = st.wHour;
    t.tm_min = st.wMinute;
    t.tm_sec = st.wSecond;
    t.tm_wday = st.wDayOfWeek;
    t.tm_yday = nDayOfYear - 1;
    // A negative value says that it is unknown whether daylight saving time applies.
    t.tm_isdst = -1;
    return AfxFormatTm(t, lpszFormat, FALSE);
}

CString COleDateTime::Format(UINT nFormatID) const
{
    CString strFormat;
    strFormat.LoadString(nFormatID);
    return Format(strFormat.GetString());
}

CArchive& AFXAPI operator<<(CArchive& ar, COleDateTime dateSrc)
{
    // Status first, then the number; operator>> must read them in the same order and widths.
    ar << (LONG)dateSrc.m_status;
    return ar << dateSrc.m_dt;
}

CArchive& AFXAPI operator>>(CArchive& ar, COleDateTime& dateSrc)
{
    LONG lStatus = 0;
    double dt = 0;
    ar >> lStatus;
    ar >> dt;
    if (lStatus == COleDateTime::valid) {
        dateSrc = dt;   // checks the range
    } else {
        // For a status other than valid the number is restored without a range check, and a status
        // value that is neither valid nor null is read as invalid.
        dateSrc.m_dt = dt;
        dateSrc.m_status = lStatus == COleDateTime::null ? COleDateTime::null : COleDateTime::invalid;
    }
    return ar;
}

/////////////////////////////////////////////////////////////////////////////
// COleDateTimeSpan

CString COleDateTimeSpan::Format(LPCTSTR pFormat) const
{
    if (m_status == null)
        return CString();
    if (m_status != valid)
        return CString(_T("Invalid DateTimeSpan"));
    // The pattern is handled by CTimeSpan, built from the separate day, hour, minute and second
    // parts.
    CTimeSpan span(GetDays(), GetHours(), GetMinutes(), GetSeconds());
    return span.Format(pFormat);
}

CString COleDateTimeSpan::Format(UINT nID) const
{
    CString strFormat;
    strFormat.LoadString(nID);
    return Format(strFormat.GetString());
}

CArchive& AFXAPI operator<<(CArchive& ar, COleDateTimeSpan dateSpanSrc)
{
    ar << (LONG)dateSpanSrc.m_status;
    return ar << dateSpanSrc.m_span;
}

CArchive& AFXAPI operator>>(CArchive& ar, COleDateTimeSpan& dateSpanSrc)
{
    LONG lStatus = 0;
    double span = 0;
    ar >> lStatus;
    ar >> span;
    if (lStatus == COleDateTimeSpan::valid) {
        dateSpanSrc = span;   // checks the range
    } else {
        // As with dates, the number is kept as stored and an unknown status becomes invalid.
        dateSpanSrc.m_span = span;
        dateSpanSrc.m_status = lStatus == COleDateTimeSpan::null ? COleDateTimeSpan::null : COleDateTimeSpan::invalid;
    }
    return ar;
}

/////////////////////////////////////////////////////////////////////////////
// COleException

SCODE PASCAL COleException::Process(const CException* pAnyException)
{
    // Maps an exception to the code a COM caller expects. A COleException gives its own code,
    // three simple kinds have fixed ones, and the rest, NULL included, become E_UNEXPECTED.
    if (pAnyException == NULL)
        return E_UNEXPECTED;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(COleException)))
        return static_cast<const COleException*>(pAnyException)->m_sc;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(CMemoryException)))
        return E_OUTOFMEMORY;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(CNotSupportedException)))
        return E_NOTIMPL;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(CInvalidArgException)))
        return E_INVALIDARG;
    return E_UNEXPECTED;
}

BOOL COleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    if (lpszError == NULL || nMaxError == 0)
        return FALSE;
    // Inserts are ignored because no arguments are passed to fill placeholders in the system text.
    DWORD n = ::FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, (DWORD)m_sc, 0,
                              lpszError, nMaxError, NULL);
    // Zero means that no text was found or it did not fit. The code is shown in hex instead, for
    // example "OLE error 0x80004005" for E_FAIL.
    if (n == 0) {
        CString str;
        str.Format(_T("OLE error 0x%08lX"), (unsigned long)m_sc);
        lstrcpyn(lpszError, str, (int)nMaxError);
    }
    return TRUE;
}

void AFXAPI AfxThrowOleException(SCODE sc)
{
    // Lack of memory is routed to the static exception, since the new below would itself need
    // memory.
    if (sc == E_OUTOFMEMORY)
        AfxThrowMemoryException();
    throw new COleException(sc);
}

/////////////////////////////////////////////////////////////////////////////
// COleVariant

namespace {

// VariantCopy releases what the destination holds before copying, so pDest must already be
// initialised; that is why the constructors call VariantInit first.
void CopyVariant(VARIANT* pDest, const VARIANT* pSrc)
{
    HRESULT hr = ::VariantCopy(pDest, const_cast<VARIANT*>(pSrc));
    if (FAILED(hr))
        AfxThrowOleException(hr);
}

// NULL stays a NULL BSTR, which by convention means an empty string; a NULL result for real text
// means that memory ran out.
BSTR AllocBstr(LPCTSTR lpsz)
{
    if (lpsz == NULL)
        return NULL;
    BSTR bstr = ::SysAllocString(lpsz);
    if (bstr == NULL)
        AfxThrowMemoryException();
    return bstr;
}

} // namespace

COleVariant::COleVariant(const VARIANT& varSrc)
{
    ::VariantInit(this);
    CopyVariant(this, &varSrc);
}

COleVariant::COleVariant(LPCVARIANT pSrc)
{
    ::VariantInit(this);
    // A NULL source leaves the variant empty.
    if (pSrc != NULL)
        CopyVariant(this, pSrc);
}

COleVariant::COleVariant(const COleVariant& varSrc)
{
    ::VariantInit(this);
    CopyVariant(this, &varSrc);
}

COleVariant::COleVariant(LPCTSTR lpszSrc)
{
    ::VariantInit(this);
    *this = lpszSrc;
}

COleVariant::COleVariant(LPCTSTR lpszSrc, VARTYPE vtSrc)
{
    // The text is stored as VT_BSTR whatever vtSrc says; the assertion is the only check.
    ASSERT(vtSrc == VT_BSTR);
    ::VariantInit(this);
    *this = lpszSrc;
}

COleVariant::COleVariant(const CString& strSrc)
{
    ::VariantInit(this);
    *this = strSrc.GetString();
}

COleVariant::COleVariant(BYTE nSrc) noexcept
{
    ::VariantInit(this);
    vt = VT_UI1;
    bVal = nSrc;
}

COleVariant::COleVariant(short nSrc, VARTYPE vtSrc) noexcept
{
    ::VariantInit(this);
    if (vtSrc == VT_BOOL) {
        vt = VT_BOOL;
        // VARIANT_TRUE is -1, not 1, so a nonzero source must be mapped and not copied.
        boolVal = nSrc ? VARIANT_TRUE : VARIANT_FALSE;
    } else {
        vt = VT_I2;
        iVal = nSrc;
    }
}

// VT_BOOL and VT_ERROR are honoured; any other requested type is stored as VT_I4.
COleVariant::COleVariant(long lSrc, VARTYPE vtSrc) noexcept
{
    ::VariantInit(this);
    if (vtSrc == VT_BOOL) {
        vt = VT_BOOL;
        boolVal = lSrc ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (vtSrc == VT_ERROR) {
        vt = VT_ERROR;
        scode = lSrc;
    } else {
        vt = VT_I4;
        lVal = lSrc;
    }
}

COleVariant::COleVariant(LONGLONG nSrc) noexcept
{
    ::VariantInit(this);
    vt = VT_I8;
    llVal = nSrc;
}

COleVariant::COleVariant(ULONGLONG nSrc) noexcept
{
    ::VariantInit(this);
    vt = VT_UI8;
    ullVal = nSrc;
}

COleVariant::COleVariant(float fltSrc) noexcept
{
    ::VariantInit(this);
    vt = VT_R4;
    fltVal = fltSrc;
}

COleVariant::COleVariant(double dblSrc) noexcept
{
    ::VariantInit(this);
    vt = VT_R8;
    dblVal = dblSrc;
}

COleVariant::COleVariant(const COleDateTime& timeSrc) noexcept
{
    ::VariantInit(this);
    vt = VT_DATE;
    // Only the number is stored, as a VT_DATE variant has no field for the status.
    date = timeSrc.m_dt;
}

void COleVariant::ChangeType(VARTYPE vartype, LPVARIANT pSrc)
{
    // NULL means converting this variant in place; VariantChangeType accepts the same variant as
    // source and destination.
    if (pSrc == NULL)
        pSrc = this;
    if (pSrc == this && vt == vartype)
        return;
    HRESULT hr = ::VariantChangeType(this, pSrc, 0, vartype);
    if (FAILED(hr))
        AfxThrowOleException(hr);
}

// Takes over the contents bit by bit, without copying a string or adding a reference.
void COleVariant::Attach(VARIANT& varSrc)
{
    ::VariantClear(this);
    *static_cast<VARIANT*>(this) = varSrc;
    // Marking the source empty leaves one owner; otherwise both sides would free the same string
    // or interface.
    varSrc.vt = VT_EMPTY;
}

VARIANT COleVariant::Detach()
{
    VARIANT varResult = *this;
    // Only the type tag is reset. Clearing the variant would free what the caller has just
    // received and must now release.
    vt = VT_EMPTY;
    return varResult;
}

const COleVariant& COleVariant::operator=(const VARIANT& varSrc)
{
    if (static_cast<const VARIANT*>(this) != &varSrc)
        CopyVariant(this, &varSrc);
    return *this;
}

const COleVariant& COleVariant::operator=(LPCTSTR lpszSrc)
{
    // The new string is allocated before the old value is cleared. The source may point into this
    // variant's own string, and a failed allocation leaves the old value untouched.
    BSTR bstr = AllocBstr(lpszSrc);
    ::VariantClear(this);
    vt = VT_BSTR;
    bstrVal = bstr;
    return *this;
}

const COleVariant& COleVariant::operator=(long lSrc)
{
    ::VariantClear(this);
    vt = VT_I4;
    lVal = lSrc;
    return *this;
}

const COleVariant& COleVariant::operator=(double dblSrc)
{
    ::VariantClear(this);
    vt = VT_R8;
    dblVal = dblSrc;
    return *this;
}

const COleVariant& COleVariant::operator=(const COleDateTime& dateSrc)
{
    ::VariantClear(this);
    vt = VT_DATE;
    date = dateSrc.m_dt;
    return *this;
}

BOOL COleVariant::operator==(const VARIANT& varSrc) const
{
    // There is no conversion: a VT_I2 of 5 and a VT_I4 of 5 are unequal.
    if (vt != varSrc.vt)
        return FALSE;
    switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
        return TRUE;
    // Signed and unsigned types of one size share a case, because both sides have the same type
    // and equal bits mean equal values.
    case VT_I1:
    case VT_UI1:
        return bVal == varSrc.bVal;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        return iVal == varSrc.iVal;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
        return lVal == varSrc.lVal;
    case VT_I8:
    case VT_UI8:
        return llVal == varSrc.llVal;
    case VT_R4:
        return fltVal == varSrc.fltVal;
    case VT_R8:
        return dblVal == varSrc.dblVal;
    case VT_DATE:
        return date == varSrc.date;
    case VT_CY:
        return cyVal.int64 == varSrc.cyVal.int64;
    case VT_BSTR: {
        // A BSTR can contain zero characters, so the byte lengths and contents are compared. A
        // NULL BSTR has length 0 and equals an empty one.
        UINT nBytes = ::SysStringByteLen(bstrVal);
        return nBytes == ::SysStringByteLen(varSrc.bstrVal) &&
               (nBytes == 0 || memcmp(bstrVal, varSrc.bstrVal, nBytes) == 0);
    }
    // Interfaces are equal when the pointers are; the objects behind them are not asked.
    case VT_DISPATCH:
    case VT_UNKNOWN:
        return punkVal == varSrc.punkVal;
    // Types not listed, such as arrays and by-reference values, compare unequal even to an
    // identical copy.
    default:
        return FALSE;
    }
}
