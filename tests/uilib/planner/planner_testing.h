// Helpers of the planner's tests:
//   Day(y, m, d, h, mi, s)  - a valid COleDateTime
//   Text(date)              - "yyyy-mm-dd hh:mm:ss" (or the status), for readable failures
//   LocaleScope             - while it lives, the user's time and date settings are the ones asked for (United
//                             States defaults unless changed); the settings found come back when it ends
//   ArchiveBytes            - the planner's archive primitives written one after another, to pin archive images
//   Hex(bytes)              - bytes as spaced hexadecimal pairs
//   WorkspaceScope          - while it lives, a library workspace with the data version asked for is installed
//   LoadPlannerTestResources - the resource library built beside the test program (planner_test_clocks.rc)
#pragma once
#include "UIXWorkspace.h"

#include <afxdisp.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

inline HMODULE LoadPlannerTestResources()
{
    wchar_t szPath[MAX_PATH] = {};
    ::GetModuleFileNameW(NULL, szPath, MAX_PATH);
    std::wstring path = szPath;
    path = path.substr(0, path.find_last_of(L"\\/") + 1) + L"planner_test_clocks.dll";
    return ::LoadLibraryExW(path.c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
}

inline COleDateTime Day(int nYear, int nMonth, int nDay, int nHour = 0, int nMinute = 0, int nSecond = 0)
{
    return COleDateTime(nYear, nMonth, nDay, nHour, nMinute, nSecond);
}

inline std::string Text(const COleDateTime& date)
{
    if (date.GetStatus() != COleDateTime::valid)
        return date.GetStatus() == COleDateTime::null ? "null" : "invalid";
    if (date == COleDateTime())
        return "empty";
    char sz[32];
    snprintf(sz, sizeof(sz), "%04d-%02d-%02d %02d:%02d:%02d", date.GetYear(), date.GetMonth(), date.GetDay(),
             date.GetHour(), date.GetMinute(), date.GetSecond());
    return sz;
}

class LocaleScope
{
public:
    LocaleScope()
    {
        for (Item& item : m_items) {
            wchar_t sz[80] = {};
            ::GetLocaleInfoW(LOCALE_USER_DEFAULT, item.type, sz, 80);
            item.saved = sz;
        }
        SetTimeFormat(L"h:mm:ss tt");
        SetDesignators(L"AM", L"PM");
        SetShortDate(L"M/d/yyyy");
    }
    ~LocaleScope()
    {
        for (const Item& item : m_items)
            ::SetLocaleInfoW(LOCALE_USER_DEFAULT, item.type, item.saved.c_str());
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

    // The time format sets the 12 or 24 hours, the hour's leading zero, the separator and the designator's
    // position; the short date sets the order of day and month and the day's leading zero.
    static void SetTimeFormat(const wchar_t* pszFormat) { Set(LOCALE_STIMEFORMAT, pszFormat); }
    static void SetShortDate(const wchar_t* pszFormat) { Set(LOCALE_SSHORTDATE, pszFormat); }
    static void SetDesignators(const wchar_t* pszAM, const wchar_t* pszPM)
    {
        Set(LOCALE_S1159, pszAM);
        Set(LOCALE_S2359, pszPM);
    }

private:
    static void Set(LCTYPE type, const wchar_t* pszValue)
    {
        ASSERT_TRUE(::SetLocaleInfoW(LOCALE_USER_DEFAULT, type, pszValue)) << ::GetLastError();
    }

    struct Item
    {
        LCTYPE type;
        std::wstring saved;
    };
    // The derived settings come back with the formats.
    Item m_items[4] = {{LOCALE_STIMEFORMAT, {}}, {LOCALE_S1159, {}}, {LOCALE_S2359, {}}, {LOCALE_SSHORTDATE, {}}};
};

class ArchiveBytes
{
public:
    ArchiveBytes& U8(BYTE b)
    {
        m_bytes.push_back(b);
        return *this;
    }
    ArchiveBytes& U16(WORD w) { return Raw(&w, sizeof(w)); }
    ArchiveBytes& U32(DWORD dw) { return Raw(&dw, sizeof(dw)); }
    ArchiveBytes& F64(double d) { return Raw(&d, sizeof(d)); }
    // A date or span: its 32-bit status, then its double.
    ArchiveBytes& Date(const COleDateTime& date) { return U32((DWORD)date.GetStatus()).F64(date.m_dt); }
    ArchiveBytes& Span(const COleDateTimeSpan& span) { return U32((DWORD)span.GetStatus()).F64(span.m_span); }
    // A wide string shorter than 255 characters: the marker FF FE FF, the length, the UTF-16 units.
    ArchiveBytes& String(const std::wstring& text)
    {
        U8(0xFF).U16(0xFFFE).U8((BYTE)text.size());
        for (wchar_t ch : text)
            U16((WORD)ch);
        return *this;
    }
    // A class met for the first time: the new-class tag, the schema, the name.
    ArchiveBytes& NewClass(WORD wSchema, const char* pszName)
    {
        U16(0xFFFF).U16(wSchema).U16((WORD)strlen(pszName));
        for (const char* p = pszName; *p; p++)
            U8((BYTE)*p);
        return *this;
    }
    // A class met before, by its entry number.
    ArchiveBytes& ClassRef(WORD wEntry) { return U16((WORD)(0x8000 | wEntry)); }
    ArchiveBytes& Null() { return U16(0); }

    const std::vector<BYTE>& Get() const { return m_bytes; }

private:
    ArchiveBytes& Raw(const void* p, size_t n)
    {
        const BYTE* pb = static_cast<const BYTE*>(p);
        m_bytes.insert(m_bytes.end(), pb, pb + n);
        return *this;
    }

    std::vector<BYTE> m_bytes;
};

inline std::string Hex(const std::vector<BYTE>& bytes)
{
    std::string text;
    char sz[4];
    for (BYTE b : bytes) {
        snprintf(sz, sizeof(sz), "%02X ", b);
        text += sz;
    }
    return text;
}

class WorkspaceScope
{
public:
    WorkspaceScope(int nMajor, int nMinor)
    {
        m_workspace.DataVersionMajor = nMajor;
        m_workspace.DataVersionMinor = nMinor;
        CUIXWorkspace::instance = &m_workspace;
    }
    ~WorkspaceScope() { CUIXWorkspace::instance = NULL; }
    WorkspaceScope(const WorkspaceScope&) = delete;
    WorkspaceScope& operator=(const WorkspaceScope&) = delete;

    int GetDataVersion() const { return m_workspace.GetDataVersion(); }

private:
    CUIXWorkspace m_workspace;
};
