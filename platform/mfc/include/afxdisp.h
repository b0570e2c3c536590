// Automation value types.
//   COleDateTimeSpan - a span of days as a double, with a status
//   COleDateTime     - an automation DATE (days since 30 Dec 1899, the fraction the time of day), with a status
//   COleVariant      - a VARIANT that clears itself
//   COleException    - an exception carrying an SCODE
#pragma once
#ifndef __AFXDISP_H__
#define __AFXDISP_H__

#include "afx.h"
#include <ole2.h>
#include <oleauto.h>

typedef const VARIANT* LPCVARIANT;

#define AFX_OLE_DATETIME_ERROR (-1)
#define AFX_OLE_DATETIME_HALFSECOND (1.0 / (2.0 * (60.0 * 60.0 * 24.0)))

class COleDateTime;

/////////////////////////////////////////////////////////////////////////////
// COleException

class COleException : public CException
{
    DECLARE_DYNAMIC(COleException)
public:
    COleException() : m_sc(S_OK) {}
    explicit COleException(SCODE sc) : m_sc(sc) {}

    static SCODE PASCAL Process(const CException* pAnyException);
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override
    {
        return static_cast<const COleException*>(this)->GetErrorMessage(lpszError, nMaxError, pnHelpContext);
    }

    SCODE m_sc;
};

[[noreturn]] void AFXAPI AfxThrowOleException(SCODE sc);

/////////////////////////////////////////////////////////////////////////////
// COleDateTimeSpan: valid between -3615897 and 3615897 days, as the platform.

class COleDateTimeSpan
{
public:
    enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };
    static const long maxDaysInSpan = 3615897L;

    COleDateTimeSpan() noexcept : m_span(0), m_status(valid) {}
    COleDateTimeSpan(double dblSpanSrc) noexcept : m_span(dblSpanSrc), m_status(valid) { CheckRange(); }
    COleDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept
    {
        SetDateTimeSpan(lDays, nHours, nMins, nSecs);
    }

    void SetStatus(DateTimeSpanStatus status) noexcept { m_status = status; }
    DateTimeSpanStatus GetStatus() const noexcept { return m_status; }

    // Totals are rounded to the second, then cut to whole units (toward zero).
    double GetTotalDays() const noexcept { return (double)(TotalSeconds() / (24 * 60 * 60)); }
    double GetTotalHours() const noexcept { return (double)(TotalSeconds() / (60 * 60)); }
    double GetTotalMinutes() const noexcept { return (double)(TotalSeconds() / 60); }
    double GetTotalSeconds() const noexcept { return (double)TotalSeconds(); }
    LONG GetDays() const noexcept { return (LONG)(TotalSeconds() / (24 * 60 * 60)); }
    LONG GetHours() const noexcept { return (LONG)((TotalSeconds() / (60 * 60)) % 24); }
    LONG GetMinutes() const noexcept { return (LONG)((TotalSeconds() / 60) % 60); }
    LONG GetSeconds() const noexcept { return (LONG)(TotalSeconds() % 60); }

    COleDateTimeSpan& operator=(double dblSpanSrc) noexcept
    {
        m_span = dblSpanSrc;
        m_status = valid;
        CheckRange();
        return *this;
    }

    bool operator==(const COleDateTimeSpan& other) const noexcept
    {
        return m_status == other.m_status && (m_status != valid || m_span == other.m_span);
    }
    bool operator!=(const COleDateTimeSpan& other) const noexcept { return !(*this == other); }
    bool operator<(const COleDateTimeSpan& other) const noexcept { return m_span < other.m_span; }
    bool operator>(const COleDateTimeSpan& other) const noexcept { return m_span > other.m_span; }
    bool operator<=(const COleDateTimeSpan& other) const noexcept { return m_span <= other.m_span; }
    bool operator>=(const COleDateTimeSpan& other) const noexcept { return m_span >= other.m_span; }

    // Null wins over invalid, invalid over valid; a result out of range is invalid.
    COleDateTimeSpan operator+(const COleDateTimeSpan& other) const noexcept { return Combine(other, m_span + other.m_span); }
    COleDateTimeSpan operator-(const COleDateTimeSpan& other) const noexcept { return Combine(other, m_span - other.m_span); }
    COleDateTimeSpan& operator+=(const COleDateTimeSpan other) noexcept { return *this = *this + other; }
    COleDateTimeSpan& operator-=(const COleDateTimeSpan other) noexcept { return *this = *this - other; }
    COleDateTimeSpan operator-() const noexcept
    {
        COleDateTimeSpan result(*this);
        result.m_span = -m_span;
        return result;
    }
    operator double() const noexcept { return m_span; }

    void SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept
    {
        m_span = lDays + ((double)nHours) / 24 + ((double)nMins) / (24 * 60) + ((double)nSecs) / (24 * 60 * 60);
        m_status = valid;
        CheckRange();
    }

    // %D days, %H hours, %M minutes, %S seconds (as CTimeSpan::Format); empty for a null span.
    CString Format(LPCTSTR pFormat) const;
    CString Format(UINT nID) const;

    double m_span;
    DateTimeSpanStatus m_status;

private:
    void CheckRange() noexcept
    {
        if (!(m_span >= -maxDaysInSpan && m_span <= maxDaysInSpan))   // NaN too
            m_status = invalid;
    }
    // The span in whole seconds, rounded half away from zero.
    LONGLONG TotalSeconds() const noexcept
    {
        double dSeconds = m_span * (24.0 * 60 * 60);
        return (LONGLONG)(dSeconds + (dSeconds < 0 ? -0.5 : 0.5));
    }
    COleDateTimeSpan Combine(const COleDateTimeSpan& other, double dResult) const noexcept
    {
        COleDateTimeSpan result;
        if (m_status == null || other.m_status == null)
            result.m_status = null;
        else if (m_status == invalid || other.m_status == invalid)
            result.m_status = invalid;
        else
            result = COleDateTimeSpan(dResult);
        return result;
    }
};

/////////////////////////////////////////////////////////////////////////////
// COleDateTime: valid from 1 Jan 100 to 31 Dec 9999. A DATE below zero counts days back from 30 Dec 1899 while
// its fraction still counts the time forward (-1.25 is 29 Dec 1899 06:00); arithmetic and comparison work
// on the continuous value.

class COleDateTime
{
public:
    enum DateTimeStatus { error = -1, valid = 0, invalid = 1, null = 2 };

    static COleDateTime WINAPI GetCurrentTime();

    COleDateTime() noexcept : m_dt(0), m_status(valid) {}
    COleDateTime(const VARIANT& varSrc) : m_dt(0), m_status(valid) { *this = varSrc; }
    COleDateTime(DATE dtSrc) noexcept : m_dt(dtSrc), m_status(valid) { CheckRange(); }
    COleDateTime(__time64_t timeSrc) : m_dt(0), m_status(valid) { *this = timeSrc; }
    COleDateTime(const SYSTEMTIME& systimeSrc) : m_dt(0), m_status(valid) { *this = systimeSrc; }
    COleDateTime(const FILETIME& filetimeSrc) : m_dt(0), m_status(valid) { *this = filetimeSrc; }
    COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) : m_dt(0), m_status(valid)
    {
        SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
    }
    COleDateTime(WORD wDosDate, WORD wDosTime);

    COleDateTime& operator=(const VARIANT& varSrc);
    COleDateTime& operator=(DATE dtSrc) noexcept
    {
        m_dt = dtSrc;
        m_status = valid;
        CheckRange();
        return *this;
    }
    COleDateTime& operator=(const __time64_t& timeSrc);
    COleDateTime& operator=(const SYSTEMTIME& systimeSrc);
    COleDateTime& operator=(const FILETIME& filetimeSrc);

    void SetStatus(DateTimeStatus status) noexcept { m_status = status; }
    DateTimeStatus GetStatus() const noexcept { return m_status; }

    bool GetAsSystemTime(SYSTEMTIME& sysTime) const;

    // AFX_OLE_DATETIME_ERROR when the value is not valid.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;    // 1 = Sunday
    int GetDayOfYear() const;    // 1 = 1 January

    // Equality compares the status, and the value of valid dates; an order exists only between valid dates
    // (any comparison with an invalid or null date answers false).
    bool operator==(const COleDateTime& date) const noexcept
    {
        return m_status == date.m_status && (m_status != valid || m_dt == date.m_dt);
    }
    bool operator!=(const COleDateTime& date) const noexcept { return !(*this == date); }
    bool operator<(const COleDateTime& date) const noexcept
    { return BothValid(date) && DoubleFromDate(m_dt) < DoubleFromDate(date.m_dt); }
    bool operator>(const COleDateTime& date) const noexcept
    { return BothValid(date) && DoubleFromDate(m_dt) > DoubleFromDate(date.m_dt); }
    bool operator<=(const COleDateTime& date) const noexcept
    { return BothValid(date) && DoubleFromDate(m_dt) <= DoubleFromDate(date.m_dt); }
    bool operator>=(const COleDateTime& date) const noexcept
    { return BothValid(date) && DoubleFromDate(m_dt) >= DoubleFromDate(date.m_dt); }

    COleDateTime operator+(COleDateTimeSpan dateSpan) const noexcept;
    COleDateTime operator-(COleDateTimeSpan dateSpan) const noexcept;
    COleDateTime& operator+=(COleDateTimeSpan dateSpan) noexcept { return *this = *this + dateSpan; }
    COleDateTime& operator-=(COleDateTimeSpan dateSpan) noexcept { return *this = *this - dateSpan; }
    COleDateTimeSpan operator-(const COleDateTime& date) const noexcept;

    operator DATE() const noexcept { return m_dt; }

    // 0 when the fields form a valid date and time, 1 (status invalid) otherwise.
    int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);
    int SetDate(int nYear, int nMonth, int nDay) { return SetDateTime(nYear, nMonth, nDay, 0, 0, 0); }
    int SetTime(int nHour, int nMin, int nSec) { return SetDateTime(1899, 12, 30, nHour, nMin, nSec); }

    // Text and parsing through the automation library (VarDateFromStr / VarBstrFromDate); flags such as
    // VAR_DATEVALUEONLY and VAR_TIMEVALUEONLY are passed on.
    bool ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT);
    CString Format(DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT) const;
    // strftime codes (AfxFormatTm). A null value gives "", an invalid one "Invalid DateTime".
    CString Format(LPCTSTR lpszFormat) const;
    CString Format(UINT nFormatID) const;

    DATE m_dt;
    DateTimeStatus m_status;

    // Between the DATE encoding and a continuous day count.
    static double DoubleFromDate(DATE date) noexcept;
    static DATE DateFromDouble(double f) noexcept;

private:
    void CheckRange() noexcept;
    bool BothValid(const COleDateTime& date) const noexcept { return m_status == valid && date.m_status == valid; }
    // The broken-down fields of a valid value (rounded to the second); false if not valid.
    bool GetFields(SYSTEMTIME& st, int* pnDayOfYear) const;
};

// Archive images: the status as a LONG, then the value as a double. A loaded status other than valid, invalid
// or null reads as invalid, and a loaded value out of range makes the status invalid.
CArchive& AFXAPI operator<<(CArchive& ar, COleDateTime dateSrc);
CArchive& AFXAPI operator>>(CArchive& ar, COleDateTime& dateSrc);
CArchive& AFXAPI operator<<(CArchive& ar, COleDateTimeSpan dateSpanSrc);
CArchive& AFXAPI operator>>(CArchive& ar, COleDateTimeSpan& dateSpanSrc);

/////////////////////////////////////////////////////////////////////////////
// COleVariant

class COleVariant : public tagVARIANT
{
public:
    COleVariant() noexcept { ::VariantInit(this); }
    COleVariant(const VARIANT& varSrc);
    COleVariant(LPCVARIANT pSrc);
    COleVariant(const COleVariant& varSrc);
    COleVariant(LPCTSTR lpszSrc);
    // vtSrc must be VT_BSTR (narrow BSTR contents are not supported).
    COleVariant(LPCTSTR lpszSrc, VARTYPE vtSrc);
    COleVariant(const CString& strSrc);
    COleVariant(BYTE nSrc) noexcept;
    // vtSrc VT_I2 or VT_BOOL.
    COleVariant(short nSrc, VARTYPE vtSrc = VT_I2) noexcept;
    // vtSrc VT_I4, VT_ERROR or VT_BOOL.
    COleVariant(long lSrc, VARTYPE vtSrc = VT_I4) noexcept;
    COleVariant(int nSrc, VARTYPE vtSrc = VT_I4) noexcept : COleVariant((long)nSrc, vtSrc) {}
    COleVariant(LONGLONG nSrc) noexcept;
    COleVariant(ULONGLONG nSrc) noexcept;
    COleVariant(float fltSrc) noexcept;
    COleVariant(double dblSrc) noexcept;
    COleVariant(const COleDateTime& timeSrc) noexcept;
    ~COleVariant() { ::VariantClear(this); }

    void Clear() { ::VariantClear(this); }
    // Throws COleException when the conversion fails.
    void ChangeType(VARTYPE vartype, LPVARIANT pSrc = NULL);
    void Attach(VARIANT& varSrc);
    VARIANT Detach();

    const COleVariant& operator=(const VARIANT& varSrc);
    const COleVariant& operator=(const COleVariant& varSrc) { return *this = (const VARIANT&)varSrc; }
    const COleVariant& operator=(LPCTSTR lpszSrc);
    const COleVariant& operator=(const CString& strSrc) { return *this = strSrc.GetString(); }
    const COleVariant& operator=(long lSrc);
    const COleVariant& operator=(double dblSrc);
    const COleVariant& operator=(const COleDateTime& dateSrc);

    // Same type and value (BSTRs by content).
    BOOL operator==(const VARIANT& varSrc) const;
    BOOL operator==(LPCVARIANT pSrc) const { return *this == *pSrc; }

    operator LPVARIANT() noexcept { return this; }
    operator LPCVARIANT() const noexcept { return this; }
};

// A variant in an archive: its 16-bit VARTYPE, then the value in that type's own form (a string as its byte
// length and its UTF-16 bytes; nothing for empty and null). Arrays, references and interfaces have no form:
// they throw CArchiveException (badSchema), as does a stored type this layer does not know.
CArchive& AFXAPI operator<<(CArchive& ar, COleVariant varSrc);
CArchive& AFXAPI operator>>(CArchive& ar, COleVariant& varSrc);

#endif // __AFXDISP_H__
