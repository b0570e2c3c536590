// The date-time picker's parts in other user locales: the order of day, month and year (LOCALE_IDATE 0, 1 and 2)
// with their separators, the 24-hour clock and the AM/PM designators. Wine reads the user's
// "Control Panel\International" values when a program starts, so each case writes its values, runs this program
// again as a child that checks the picker (the LocaleChild test, which does nothing when run on its own), and
// puts the values back. The program runs while no other does: the values are the whole prefix's.
#include "dates_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <string>

// The file's own names, apart from those of the sources compiled beside it.
namespace datetime_locale_test {

static CWinApp s_datetimeLocaleApp(_T("DateTimeLocaleTests"));
DECLARE_TEST_APPLICATION(s_datetimeLocaleApp);

namespace {

typedef CUIXDateTimeCtrl P;
const LPCTSTR kInternational = _T("Control Panel\\International");
const LPCTSTR kCaseVariable = _T("UIX_LOCALE_CASE");

struct LocaleCase
{
    std::string name;
    std::vector<std::pair<CString, CString>> values;
    std::vector<int> parts; // after the check box
    CString text;           // of 17 March 2026 14:05:09
    BOOL clock24;
    CString amDesignator, pmDesignator;
    // Keys typed after selecting partTyped, and the value they give.
    int partTyped;
    std::vector<UINT> keys;
    COleDateTime start, expected;
};

const COleDateTime kValue(2026, 3, 17, 14, 5, 9);

const LocaleCase kCases[] = {
    {"DayMonthYear",
     {{_T("iDate"), _T("1")}, {_T("sDate"), _T(".")}, {_T("sShortDate"), _T("dd.MM.yyyy")}},
     {P::partDay, P::partMonth, P::partYear, P::partHour, P::partMinute, P::partAmPm},
     _T("17.Mar.2026 02:05 PM"), FALSE, _T("AM"), _T("PM"),
     P::partDay, {'2', '5'}, kValue, COleDateTime(2026, 3, 25, 14, 5, 9)},
    {"YearMonthDay",
     {{_T("iDate"), _T("2")}, {_T("sDate"), _T("-")}, {_T("sShortDate"), _T("yyyy-MM-dd")}},
     {P::partYear, P::partMonth, P::partDay, P::partHour, P::partMinute, P::partAmPm},
     _T("2026-Mar-17 02:05 PM"), FALSE, _T("AM"), _T("PM"),
     P::partYear, {'9', '9'}, kValue, COleDateTime(1999, 3, 17, 14, 5, 9)},
    {"MonthDayYearOn24Hours",
     {{_T("iDate"), _T("0")}, {_T("iTime"), _T("1")}, {_T("sTime"), _T(".")}, {_T("sTimeFormat"), _T("HH.mm.ss")}},
     {P::partMonth, P::partDay, P::partYear, P::partHour, P::partMinute},
     _T("Mar/17/2026 14.05"), TRUE, _T("AM"), _T("PM"),
     P::partHour, {'2', '3'}, kValue, COleDateTime(2026, 3, 17, 23, 5, 9)},
    {"OwnDesignatorsAreUpperCasedAndTyped",
     {{_T("iTime"), _T("0")}, {_T("s1159"), _T("vorm")}, {_T("s2359"), _T("nachm")}},
     {P::partMonth, P::partDay, P::partYear, P::partHour, P::partMinute, P::partAmPm},
     // The part's text is the run-time's, which takes the user's designators as they are written.
     _T("Mar/17/2026 02:05 nachm"), FALSE, _T("VORM"), _T("NACHM"),
     P::partAmPm, {'P', 'N'}, COleDateTime(2026, 3, 17, 9, 0, 0), COleDateTime(2026, 3, 17, 21, 0, 0)},
    {"EmptyDesignatorsAreAmAndPm",
     {{_T("iTime"), _T("0")}, {_T("s1159"), _T("")}, {_T("s2359"), _T("")}},
     {P::partMonth, P::partDay, P::partYear, P::partHour, P::partMinute, P::partAmPm},
     _T("Mar/17/2026 02:05 PM"), FALSE, _T("AM"), _T("PM"),
     P::partAmPm, {'P'}, COleDateTime(2026, 3, 17, 9, 0, 0), COleDateTime(2026, 3, 17, 21, 0, 0)},
};

// The values of the key as they were, put back when the scope ends.
class ScopedLocaleValues
{
public:
    explicit ScopedLocaleValues(const std::vector<std::pair<CString, CString>>& values)
    {
        EXPECT_EQ(ERROR_SUCCESS, ::RegCreateKeyEx(HKEY_CURRENT_USER, kInternational, 0, NULL, 0, KEY_ALL_ACCESS,
                                                  NULL, &m_hKey, NULL));
        for (const auto& value : values) {
            TCHAR szOld[256] = {};
            DWORD cbOld = sizeof(szOld);
            const BOOL bExisted = ::RegQueryValueEx(m_hKey, value.first, NULL, NULL, (BYTE*)szOld, &cbOld) == ERROR_SUCCESS;
            m_saved.push_back({value.first, szOld, bExisted});
            Write(value.first, value.second);
        }
    }
    ~ScopedLocaleValues()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->existed)
                Write(it->name, it->data);
            else
                ::RegDeleteValue(m_hKey, it->name);
        }
        ::RegCloseKey(m_hKey);
    }

private:
    struct Saved { CString name, data; BOOL existed; };
    void Write(const CString& strName, const CString& strData)
    {
        ::RegSetValueEx(m_hKey, strName, 0, REG_SZ, (const BYTE*)strData.GetString(),
                        (DWORD)((strData.GetLength() + 1) * sizeof(TCHAR)));
    }

    HKEY m_hKey = NULL;
    std::vector<Saved> m_saved;
};

DWORD RunChild(int nCase)
{
    TCHAR szExe[MAX_PATH] = {};
    ::GetModuleFileName(NULL, szExe, MAX_PATH);
    CString strCommand;
    strCommand.Format(_T("\"%s\" --gtest_filter=LocaleChild.* --gtest_brief=1"), szExe);
    CString strCase;
    strCase.Format(_T("%d"), nCase);
    ::SetEnvironmentVariable(kCaseVariable, strCase);
    STARTUPINFO si = {sizeof(si)};
    PROCESS_INFORMATION pi = {};
    const BOOL bStarted =
        ::CreateProcess(NULL, strCommand.GetBuffer(), NULL, NULL, TRUE, 0, NULL, NULL, &si, &pi);
    strCommand.ReleaseBuffer();
    ::SetEnvironmentVariable(kCaseVariable, NULL);
    if (!bStarted)
        return (DWORD)-1;
    DWORD dwExit = (DWORD)-2;
    if (::WaitForSingleObject(pi.hProcess, 120000) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(pi.hProcess, &dwExit);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return dwExit;
}

class LocaleOrders : public testing::TestWithParam<int>
{
};

TEST_P(LocaleOrders, AChildProgramSeesThePartsOfTheLocale)
{
    const LocaleCase& c = kCases[GetParam()];
    ScopedLocaleValues values(c.values);
    EXPECT_EQ(0u, RunChild(GetParam())) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, LocaleOrders, testing::Range(0, (int)(sizeof(kCases) / sizeof(kCases[0]))),
                         [](const testing::TestParamInfo<int>& info) { return kCases[info.param].name; });

// Runs in the child only.
TEST(LocaleChild, Checks)
{
    TCHAR szCase[16] = {};
    if (::GetEnvironmentVariable(kCaseVariable, szCase, 16) == 0)
        GTEST_SKIP() << "runs as the child of a locale case";
    const LocaleCase& c = kCases[_ttoi(szCase)];
    CDatesHost host(CRect(700, 560, 1000, 700));
    CUIXDateTimeCtrl picker;
    ASSERT_TRUE(picker.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(10, 10, 250, 34), &host, 1));
    picker.SetDate(kValue);
    ASSERT_EQ((int)c.parts.size() + 1, picker.partCount);
    EXPECT_EQ(P::partCheckBox, picker.partKinds[0]);
    for (size_t i = 0; i < c.parts.size(); i++)
        EXPECT_EQ(c.parts[i], picker.partKinds[i + 1]) << "part " << i + 1;
    EXPECT_STREQ(c.text.GetString(), picker.GetDisplayText().GetString());
    EXPECT_EQ(c.clock24, picker.clock24);
    EXPECT_STREQ(c.amDesignator.GetString(), picker.amDesignator.GetString());
    EXPECT_STREQ(c.pmDesignator.GetString(), picker.pmDesignator.GetString());
    // The parts stand left to right in the locale's order.
    for (int i = 2; i < picker.partCount; i++)
        EXPECT_LT(picker.partRects[i - 1].right, picker.partRects[i].right);

    picker.SetDate(c.start);
    for (int i = 0; i < P::kMaxParts && picker.currentPartKind != c.partTyped; i++)
        PostAndPump(&picker, WM_KEYDOWN, VK_RIGHT, 1);
    ASSERT_EQ(c.partTyped, picker.currentPartKind);
    for (UINT nKey : c.keys)
        PostAndPump(&picker, WM_KEYDOWN, nKey, 1);
    EXPECT_EQ(c.expected, picker.value) << picker.value.Format(_T("%Y-%m-%d %H:%M:%S")).GetString();
}

} // namespace

} // namespace datetime_locale_test
