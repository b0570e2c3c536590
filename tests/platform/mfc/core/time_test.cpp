// CTime and CTimeSpan: calendar fields, arithmetic, and the formatted texts (strftime codes with the '#' flag,
// English names).
#include <afx.h>

#include <gtest/gtest.h>

#include "afx_testing.h"

namespace {

// One row of a format table: the format string and the exact text it must give for the test's
// time.
struct TextCase
{
    const wchar_t* format;
    const wchar_t* expected;
};

// Every row formats the same moment, whose single-digit day, hour, minute and second show the
// difference between padded codes and those with '#'. With %x and %c the flag picks the long date
// form instead. An unknown code and a lone '%' at the end are copied to the text as they stand.
TEST(CTimeFormat, CodesAndTheHashFlag)
{
    // Wednesday 9 March 2011, 07:05:03 local time.
    CTime t(2011, 3, 9, 7, 5, 3);
    const TextCase cases[] = {
        {L"%d-%b-%y %#H.%#M.%#S", L"09-Mar-11 7.5.3"},
        {L"%A %B %#d %Y", L"Wednesday March 9 2011"},
        {L"%a %j %#j %m %#m %I %#I %p", L"Wed 068 68 03 3 07 7 AM"},
        {L"%c", L"03/09/11 07:05:03"},
        {L"%x|%X", L"03/09/11|07:05:03"},
        {L"%#x", L"Wednesday, March 09, 2011"},
        {L"%#c", L"Wednesday, March 09, 2011 07:05:03"},
        {L"%U %W %w %#U", L"10 10 3 10"},
        {L"%H:%M:%S", L"07:05:03"},
        {L"%Y%%", L"2011%"},
        {L"%q and %", L"%q and %"},
        {L"", L""},
    };
    for (const TextCase& c : cases)
        EXPECT_STREQ(c.expected, t.Format(c.format)) << c.format;

    // In twelve-hour form 13 becomes 1, and hour 0 and hour 12 both become 12, so that AM or PM
    // alone tells midnight from noon.
    CTime afternoon(2005, 1, 2, 13, 0, 9);
    EXPECT_STREQ(L"5 05 01 1 PM 9 2", afternoon.Format(L"%#y %y %I %#I %p %#S %#j"));
    CTime midnight(2005, 1, 2, 0, 30, 0);
    EXPECT_STREQ(L"12 AM", midnight.Format(L"%I %p"));
    CTime noon(2005, 1, 2, 12, 30, 0);
    EXPECT_STREQ(L"12 PM", noon.Format(L"%I %p"));
}

// The month and weekday names are compared as literal English text, with the short weekday name
// being the first three letters of the long one.
TEST(CTimeFormat, EnglishNamesWhateverTheLocale)
{
    const wchar_t* const shortMonths[12] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                            L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
    const wchar_t* const longMonths[12] = {L"January", L"February", L"March", L"April", L"May", L"June",
                                           L"July", L"August", L"September", L"October", L"November", L"December"};
    for (int month = 1; month <= 12; month++) {
        CTime t(2011, month, 15, 12, 0, 0);
        // Months count from 1 and the array from 0.
        EXPECT_STREQ(shortMonths[month - 1], t.Format(L"%b"));
        EXPECT_STREQ(longMonths[month - 1], t.Format(L"%B"));
    }
    // 13 to 19 March 2011 run from Sunday to Saturday.
    const wchar_t* const days[7] = {L"Sunday", L"Monday", L"Tuesday", L"Wednesday", L"Thursday", L"Friday",
                                    L"Saturday"};
    for (int i = 0; i < 7; i++) {
        CTime t(2011, 3, 13 + i, 12, 0, 0);
        EXPECT_STREQ(days[i], t.Format(L"%A"));
        EXPECT_EQ(CString(days[i]).Left(3), t.Format(L"%a"));
        // Sunday is 1 here, one more than its index in the array.
        EXPECT_EQ(i + 1, t.GetDayOfWeek());
    }
}

TEST(CTimeFormat, GmtTexts)
{
    // The GMT variant does not depend on the machine's time zone, so raw second counts can be
    // compared with fixed texts.
    EXPECT_STREQ(L"1970-01-01 00:00:00 +0000 UTC", CTime(0).FormatGmt(L"%Y-%m-%d %H:%M:%S %z %Z"));
    // 1299654303 is 15042 whole days and 25503 seconds, and 25503 seconds are 7 hours, 5 minutes
    // and 3 seconds.
    EXPECT_STREQ(L"09-Mar-11 7.5.3", CTime(1299654303).FormatGmt(L"%d-%b-%y %#H.%#M.%#S"));
}

// The constructor and the getters both work in local time, so the fields come back as given in
// whatever zone the test runs.
TEST(CTimeFields, LocalFieldsAndSystemTime)
{
    CTime t(2011, 3, 9, 7, 5, 3);
    EXPECT_EQ(2011, t.GetYear());
    EXPECT_EQ(3, t.GetMonth());
    EXPECT_EQ(9, t.GetDay());
    EXPECT_EQ(7, t.GetHour());
    EXPECT_EQ(5, t.GetMinute());
    EXPECT_EQ(3, t.GetSecond());
    EXPECT_EQ(4, t.GetDayOfWeek());

    SYSTEMTIME st = {};
    ASSERT_TRUE(t.GetAsSystemTime(st));
    EXPECT_EQ(2011, st.wYear);
    // SYSTEMTIME counts weekdays from 0 for Sunday, so Wednesday is 3 here and 4 from
    // GetDayOfWeek.
    EXPECT_EQ(3, st.wDayOfWeek);
    EXPECT_EQ(CTime(st), t);

    // DOS date 2011-03-09 and time 07:05:02 (seconds are stored halved).
    WORD dosDate = (WORD)(((2011 - 1980) << 9) | (3 << 5) | 9);
    // Hours start at bit 11, minutes at bit 5, and the low bits hold seconds divided by two: the 1
    // stands for 2 seconds. An odd second such as 3 cannot be stored.
    WORD dosTime = (WORD)((7 << 11) | (5 << 5) | 1);
    EXPECT_EQ(CTime(2011, 3, 9, 7, 5, 2), CTime(dosDate, dosTime));

    // Before 1900 a SYSTEMTIME gives the epoch; mktime carries months over.
    SYSTEMTIME old = {1800, 1, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(0, CTime(old).GetTime());
    // Month 13 of 2011 is not rejected but becomes January 2012.
    EXPECT_EQ(2012, CTime(2011, 13, 1, 12, 0, 0).GetYear());
    EXPECT_EQ(1, CTime(2011, 13, 1, 12, 0, 0).GetMonth());
}

TEST(CTimeFields, UnrepresentableTimeThrows)
{
    // A full year before the 1970 epoch, so no time zone offset can bring the moment into the
    // valid range.
    EXPECT_TRUE(Throws<CInvalidArgException>([] { CTime t(1969, 1, 1, 0, 0, 0); }));
}

TEST(CTimeArithmetic, SpansAndDifferences)
{
    CTime start(2011, 3, 9, 7, 5, 3);
    // 1 day, 2 hours, 3 minutes and 4 seconds are 93784 seconds, and each field of the start moves
    // on by its part without a carry.
    CTime later = start + CTimeSpan(1, 2, 3, 4);
    EXPECT_EQ(10, later.GetDay());
    EXPECT_EQ(9, later.GetHour());
    EXPECT_EQ(8, later.GetMinute());
    EXPECT_EQ(7, later.GetSecond());
    CTimeSpan diff = later - start;
    EXPECT_EQ(93784, diff.GetTotalSeconds());
    EXPECT_EQ(1, diff.GetDays());
    // The totals cover the whole span, 24 + 2 hours, while GetHours leaves out the full days and
    // gives 2.
    EXPECT_EQ(26, diff.GetTotalHours());
    EXPECT_EQ(2, diff.GetHours());
    EXPECT_EQ(1563, diff.GetTotalMinutes());
    EXPECT_EQ(3, diff.GetMinutes());
    EXPECT_EQ(4, diff.GetSeconds());
    EXPECT_TRUE(start < later);
    EXPECT_EQ(start, later - diff);
    later -= CTimeSpan(0, 0, 0, 4);
    EXPECT_EQ(3, later.GetSecond());

    // Division goes towards zero, so -90 seconds split into -1 minute and -30 seconds, not -2
    // minutes and +30.
    CTimeSpan negative(-90);
    EXPECT_EQ(-1, negative.GetMinutes());
    EXPECT_EQ(-30, negative.GetSeconds());
    EXPECT_EQ(0, negative.GetDays());
}

// Days are written without padding and may have any number of digits, while hours, minutes and
// seconds always take two. %X has no meaning for a span and stays in the text, as does a '%' at
// the end.
TEST(CTimeSpanFormat, Codes)
{
    const struct
    {
        CTimeSpan span;
        const wchar_t* format;
        const wchar_t* expected;
    } cases[] = {
        {CTimeSpan(3, 4, 5, 6), L"%D days %H:%M:%S", L"3 days 04:05:06"},
        {CTimeSpan(0, 0, 0, 0), L"%D/%H/%M/%S", L"0/00/00/00"},
        {CTimeSpan(400, 23, 59, 59), L"%D %H", L"400 23"},
        {CTimeSpan(1, 0, 0, 0), L"100%% %X %", L"100% %X %"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.expected, c.span.Format(c.format)) << c.format;
}

} // namespace
