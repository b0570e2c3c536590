// CTime and CTimeSpan, and the strftime formatter shared with COleDateTime.
#include "afx.h"
#include <ctime>

namespace {

// A number with a minimum of nDigits digits, or none of the padding when bNoZeros (the '#' flag).
void AppendNumber(CString& out, long long nValue, int nDigits, bool bNoZeros)
{
    // The width comes from the argument list: the value 5 with nDigits 2 gives "05", and with
    // bNoZeros the width is 1, which gives "5". Longer numbers are never cut.
    out.AppendFormat(L"%0*I64d", bNoZeros ? 1 : nDigits, nValue);
}

int Clamp(int nValue, int nMin, int nMax)
{
    return nValue < nMin ? nMin : (nValue > nMax ? nMax : nValue);
}

// A day or month name, or the AM/PM mark, in the C run-time's current locale (its LC_TIME category), as its
// strftime gives them. Only the fields that name things are passed: the year of any date is fine.
void AppendLocaleName(CString& out, const struct tm& t, wchar_t cSpec)
{
    struct tm names = {};
    names.tm_year = 100;
    names.tm_mday = 1;
    // The clamps keep out-of-range fields from reaching wcsftime, which treats them as invalid
    // parameters.
    names.tm_wday = Clamp(t.tm_wday, 0, 6);
    names.tm_mon = Clamp(t.tm_mon, 0, 11);
    names.tm_hour = Clamp(t.tm_hour, 0, 23);
    const wchar_t szFormat[3] = { L'%', cSpec, 0 };
    wchar_t szName[80];
    size_t nLength = wcsftime(szName, sizeof(szName) / sizeof(szName[0]), szFormat, &names);
    out.Append(szName, (int)nLength);
}

// Week of the year, weeks starting on nFirstDay (0 Sunday, 1 Monday); days before the first such day are week 0.
int WeekOfYear(const struct tm& t, int nFirstDay)
{
    // Days since the last nFirstDay: with weeks starting on Monday, a Sunday gives (0 + 7 - 1) % 7
    // = 6.
    int nWeekDay = (Clamp(t.tm_wday, 0, 6) + 7 - nFirstDay) % 7;
    // If 1 January is a Wednesday and weeks start on Sunday, that day gives (0 + 7 - 3) / 7 = 0,
    // and Sunday 5 January, with tm_yday 4, gives (4 + 7 - 0) / 7 = 1.
    return (Clamp(t.tm_yday, 0, 365) + 7 - nWeekDay) / 7;
}

// Appends the offset, such as "+0530", when bOffset is set, otherwise the zone's name. Local times
// use the system's current time zone settings, whatever the date being formatted.
void AppendZone(CString& out, const struct tm& t, bool bUtc, bool bOffset)
{
    if (bUtc) {
        out += bOffset ? L"+0000" : L"UTC";
        return;
    }
    TIME_ZONE_INFORMATION tzi;
    DWORD dwZone = GetTimeZoneInformation(&tzi);
    bool bDaylight = t.tm_isdst > 0 && dwZone == TIME_ZONE_ID_DAYLIGHT;
    // The date's own tm_isdst decides, not today's state: a summer date formatted in winter still
    // gets the daylight name and bias, provided that the zone has a daylight rule (wMonth is not
    // 0).
    if (t.tm_isdst > 0 && dwZone != TIME_ZONE_ID_INVALID && tzi.DaylightDate.wMonth != 0)
        bDaylight = true;
    if (bOffset) {
        // Bias is minutes to add to local time for UTC: the offset has the opposite sign.
        LONG lBias = tzi.Bias + (bDaylight ? tzi.DaylightBias : tzi.StandardBias);
        LONG lOffset = -lBias;
        // The sign is written separately, so hours and minutes use the absolute value. A total
        // bias of 300 gives an offset of -300 and "-0500"; a bias of -330 gives "+0530".
        out.AppendFormat(L"%c%02ld%02ld", lOffset < 0 ? L'-' : L'+', labs(lOffset) / 60, labs(lOffset) % 60);
    } else {
        out += bDaylight ? tzi.DaylightName : tzi.StandardName;
    }
}

// The calendar fields of a file time (UTC) in local time, with the current bias as FileTimeToLocalFileTime
// applies it.
bool LocalSystemTime(const FILETIME& ft, SYSTEMTIME& st)
{
    FILETIME localTime;
    return FileTimeToLocalFileTime(&ft, &localTime) && FileTimeToSystemTime(&localTime, &st);
}

// Copies a broken-down time of the run-time library (NULL when it could not break the time down).
struct tm* CopyTm(const struct tm* pResult, struct tm* ptm)
{
    // The run-time library returns a pointer to a buffer that later calls overwrite, so callers
    // get their own copy. NULL on either side gives NULL and leaves the target alone.
    if (pResult == NULL || ptm == NULL)
        return NULL;
    *ptm = *pResult;
    return ptm;
}

} // namespace

// Expands the format one character at a time, appending to a single string. The composite codes c,
// x and X call this function again with a simpler format, and bUtc affects only the zone codes. A
// NULL format gives an empty string.
CString AFXAPI AfxFormatTm(const struct tm& tmValue, LPCTSTR pszFormat, BOOL bUtc)
{
    CString out;
    if (pszFormat == NULL)
        return out;
    const struct tm& t = tmValue;
    int nYear = t.tm_year + 1900;
    for (const wchar_t* p = pszFormat; *p != 0; p++) {
        if (*p != L'%') {
            out.AppendChar(*p);
            continue;
        }
        // Remembers where the code began, so that an unknown or cut-off one can be copied to the
        // output unchanged.
        const wchar_t* pSpec = p;
        p++;
        bool bAlternate = false;
        if (*p == L'#') {
            bAlternate = true;
            p++;
        }
        switch (*p) {
        case L'a':
        case L'A':
        case L'b':
        case L'B':
        case L'p':
            AppendLocaleName(out, t, *p);
            break;
        case L'c':
            // The alternate form reaches the long date through the nested "%#x", which the next
            // case expands.
            out += AfxFormatTm(t, bAlternate ? L"%#x %H:%M:%S" : L"%m/%d/%y %H:%M:%S", bUtc);
            break;
        case L'x':
            out += AfxFormatTm(t, bAlternate ? L"%A, %B %d, %Y" : L"%m/%d/%y", bUtc);
            break;
        case L'X': out += AfxFormatTm(t, L"%H:%M:%S", bUtc); break;
        case L'd': AppendNumber(out, t.tm_mday, 2, bAlternate); break;
        case L'H': AppendNumber(out, t.tm_hour, 2, bAlternate); break;
        // Twelve-hour clock: hours 0 and 12 both give 12, and 13 gives 1.
        case L'I': AppendNumber(out, t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12, 2, bAlternate); break;
        case L'j': AppendNumber(out, t.tm_yday + 1, 3, bAlternate); break;
        case L'm': AppendNumber(out, t.tm_mon + 1, 2, bAlternate); break;
        case L'M': AppendNumber(out, t.tm_min, 2, bAlternate); break;
        case L'S': AppendNumber(out, t.tm_sec, 2, bAlternate); break;
        case L'U': AppendNumber(out, WeekOfYear(t, 0), 2, bAlternate); break;
        case L'W': AppendNumber(out, WeekOfYear(t, 1), 2, bAlternate); break;
        case L'w': AppendNumber(out, t.tm_wday, 1, bAlternate); break;
        // The second modulo keeps the result within 0 to 99 for negative years too: -1 becomes 99,
        // while 1999 gives 99 and 2000 gives 0.
        case L'y': AppendNumber(out, ((nYear % 100) + 100) % 100, 2, bAlternate); break;
        case L'Y': AppendNumber(out, nYear, 4, bAlternate); break;
        case L'z': AppendZone(out, t, bUtc != FALSE, true); break;
        case L'Z': AppendZone(out, t, bUtc != FALSE, false); break;
        case L'%': out.AppendChar(L'%'); break;
        case 0:
            // The format ended after "%" or "%#". Returning here is essential, because the loop's
            // increment would otherwise step past the terminator.
            out.Append(pSpec);
            return out;
        default:
            // The length covers the percent sign, an optional '#' and the unknown letter: "%#q" is
            // copied as 2 + 1 = 3 characters.
            out.Append(pSpec, (int)(p - pSpec) + 1);
            break;
        }
    }
    return out;
}

/////////////////////////////////////////////////////////////////////////////
// CTimeSpan

CString CTimeSpan::Format(LPCTSTR pszFormat) const
{
    CString out;
    if (pszFormat == NULL)
        return out;
    for (const wchar_t* p = pszFormat; *p != 0; p++) {
        // A percent sign at the very end is copied as plain text, so the increment below can never
        // land on the terminator.
        if (*p != L'%' || p[1] == 0) {
            out.AppendChar(*p);
            continue;
        }
        p++;
        switch (*p) {
        case L'D': out.AppendFormat(L"%I64d", GetDays()); break;
        case L'H': out.AppendFormat(L"%02ld", GetHours()); break;
        case L'M': out.AppendFormat(L"%02ld", GetMinutes()); break;
        case L'S': out.AppendFormat(L"%02ld", GetSeconds()); break;
        case L'%': out.AppendChar(L'%'); break;
        default:
            out.AppendChar(L'%');
            out.AppendChar(*p);
            break;
        }
    }
    return out;
}

CString CTimeSpan::Format(UINT nFormatID) const
{
    CString strFormat;
    strFormat.LoadString(nFormatID);
    return Format(strFormat);
}

/////////////////////////////////////////////////////////////////////////////
// CTime

CTime WINAPI CTime::GetCurrentTime() noexcept
{
    return CTime(_time64(NULL));
}

BOOL WINAPI CTime::IsValidFILETIME(const FILETIME& fileTime) noexcept
{
    SYSTEMTIME st;
    // The year is tested after conversion to local time, with the same limit as the SYSTEMTIME
    // constructor. A zero file time falls in 1601 or just before it, so it is rejected.
    return LocalSystemTime(fileTime, st) && st.wYear >= 1900;
}

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    struct tm t = {};
    t.tm_sec = nSec;
    t.tm_min = nMin;
    t.tm_hour = nHour;
    t.tm_mday = nDay;
    t.tm_mon = nMonth - 1;
    t.tm_year = nYear - 1900;
    t.tm_isdst = nDST;
    // _mktime64 reads the fields as local time and normalises out-of-range ones, so 31 April
    // becomes 1 May. It returns -1 for times it cannot represent, such as dates well before 1970,
    // and that becomes an exception.
    m_time = _mktime64(&t);
    if (m_time == -1)
        AfxThrowInvalidArgException();
}

// DOS date: bits 15-9 year since 1980, 8-5 month, 4-0 day; DOS time: 15-11 hours, 10-5 minutes, 4-0 seconds / 2.
CTime::CTime(WORD wDosDate, WORD wDosTime, int nDST)
    : CTime((wDosDate >> 9) + 1980, (wDosDate >> 5) & 0xF, wDosDate & 0x1F, wDosTime >> 11, (wDosTime >> 5) & 0x3F,
            (wDosTime & 0x1F) * 2, nDST)
{
}

// Years before 1900 give the start of the epoch, as the platform.
CTime::CTime(const SYSTEMTIME& st, int nDST) : m_time(0)
{
    // Earlier years leave m_time at 0, but 1900 and later go through the field constructor and can
    // therefore throw. Milliseconds are dropped.
    if (st.wYear >= 1900)
        *this = CTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, nDST);
}

CTime::CTime(const FILETIME& ft, int nDST) : m_time(0)
{
    SYSTEMTIME st;
    if (!LocalSystemTime(ft, st))
        AfxThrowInvalidArgException();
    *this = CTime(st, nDST);
}

struct tm* CTime::GetGmtTm(struct tm* ptm) const
{
    return CopyTm(_gmtime64(&m_time), ptm);
}

struct tm* CTime::GetLocalTm(struct tm* ptm) const
{
    return CopyTm(_localtime64(&m_time), ptm);
}

// Fills st with local time. On failure it returns false before writing any field, so st keeps its
// old contents.
bool CTime::GetAsSystemTime(SYSTEMTIME& st) const
{
    struct tm t;
    if (GetLocalTm(&t) == NULL)
        return false;
    st.wYear = (WORD)(1900 + t.tm_year);
    st.wMonth = (WORD)(1 + t.tm_mon);
    st.wDayOfWeek = (WORD)t.tm_wday;
    st.wDay = (WORD)t.tm_mday;
    st.wHour = (WORD)t.tm_hour;
    st.wMinute = (WORD)t.tm_min;
    st.wSecond = (WORD)t.tm_sec;
    st.wMilliseconds = 0;
    return true;
}

int CTime::GetYear() const
{
    struct tm t;
    // 0 marks failure here and in the month, day and weekday getters, whose valid results start
    // above it.
    return GetLocalTm(&t) ? t.tm_year + 1900 : 0;
}

int CTime::GetMonth() const
{
    struct tm t;
    return GetLocalTm(&t) ? t.tm_mon + 1 : 0;
}

int CTime::GetDay() const
{
    struct tm t;
    return GetLocalTm(&t) ? t.tm_mday : 0;
}

int CTime::GetHour() const
{
    struct tm t;
    // Hour, minute and second use -1 for failure, since 0 is a valid value for each.
    return GetLocalTm(&t) ? t.tm_hour : -1;
}

int CTime::GetMinute() const
{
    struct tm t;
    return GetLocalTm(&t) ? t.tm_min : -1;
}

int CTime::GetSecond() const
{
    struct tm t;
    return GetLocalTm(&t) ? t.tm_sec : -1;
}

int CTime::GetDayOfWeek() const
{
    struct tm t;
    // Shifts the run-time's 0 to 6 into 1 for Sunday up to 7 for Saturday.
    return GetLocalTm(&t) ? t.tm_wday + 1 : 0;
}

CString CTime::Format(LPCTSTR pszFormat) const
{
    struct tm t;
    if (pszFormat == NULL || GetLocalTm(&t) == NULL)
        return CString();
    return AfxFormatTm(t, pszFormat, FALSE);
}

CString CTime::FormatGmt(LPCTSTR pszFormat) const
{
    struct tm t;
    if (pszFormat == NULL || GetGmtTm(&t) == NULL)
        return CString();
    // TRUE marks the fields as UTC, so %z gives "+0000" and %Z gives "UTC" instead of the local
    // zone.
    return AfxFormatTm(t, pszFormat, TRUE);
}

CString CTime::Format(UINT nFormatID) const
{
    CString strFormat;
    strFormat.LoadString(nFormatID);
    return Format(strFormat);
}

CString CTime::FormatGmt(UINT nFormatID) const
{
    CString strFormat;
    strFormat.LoadString(nFormatID);
    return FormatGmt(strFormat);
}

CArchive& CTime::Serialize64(CArchive& ar)
{
    if (ar.IsStoring())
        return ar << (LONGLONG)m_time;
    // Reading into a local first means that m_time keeps its old value if the archive throws.
    LONGLONG nTime = 0;
    ar >> nTime;
    m_time = nTime;
    return ar;
}

CArchive& CTimeSpan::Serialize64(CArchive& ar)
{
    if (ar.IsStoring())
        return ar << (LONGLONG)m_timeSpan;
    // As in CTime, the span changes only after the whole 64-bit value has been read.
    LONGLONG nSpan = 0;
    ar >> nSpan;
    m_timeSpan = nSpan;
    return ar;
}
