// COleDateTime and COleDateTimeSpan: the DATE encoding (negative dates included), validity limits, arithmetic,
// texts; COleVariant basics.
#include <afxdisp.h>

#include <gtest/gtest.h>

namespace {

// SetDateTime returns 0 for a date it accepts and 1 for one it rejects, and the status has to
// agree with that result. The rows sit on both sides of each limit: 1900 is no leap year because
// it divides by 100 but not by 400, while 2000 is one.
TEST(COleDateTime, SetDateTimeValidatesFields)
{
    const struct
    {
        int year, month, day, hour, minute, second;
        int expected;
    } cases[] = {
        {2011, 3, 9, 7, 5, 3, 0},
        {2012, 2, 29, 0, 0, 0, 0},
        {2011, 2, 29, 0, 0, 0, 1},
        {2000, 2, 29, 0, 0, 0, 0},
        {1900, 2, 29, 0, 0, 0, 1},
        {2011, 4, 31, 0, 0, 0, 1},
        {100, 1, 1, 0, 0, 0, 0},
        {99, 12, 31, 0, 0, 0, 1},
        {9999, 12, 31, 23, 59, 59, 0},
        {10000, 1, 1, 0, 0, 0, 1},
        {2011, 0, 1, 0, 0, 0, 1},
        {2011, 13, 1, 0, 0, 0, 1},
        {2011, 1, 0, 0, 0, 0, 1},
        {2011, 1, 1, 24, 0, 0, 1},
        {2011, 1, 1, 0, 60, 0, 1},
        {2011, 1, 1, 0, 0, 60, 1},
        {2011, 1, 1, -1, 0, 0, 1},
    };
    for (const auto& c : cases) {
        COleDateTime date;
        EXPECT_EQ(c.expected, date.SetDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second))
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
        EXPECT_EQ(c.expected == 0 ? COleDateTime::valid : COleDateTime::invalid, date.GetStatus());
    }
    COleDateTime date;
    EXPECT_EQ(0, date.SetDate(2011, 3, 9));
    // SetTime replaces the whole value instead of adding to the date set before it. 18:00 alone is
    // 0.75, on day zero, and the 40611 days of 9 March 2011 are gone.
    EXPECT_EQ(0, date.SetTime(18, 0, 0));
    EXPECT_DOUBLE_EQ(0.75, date.m_dt);
}

// The whole part of a DATE counts days from 30 December 1899, and the fraction is the time of day
// as a positive amount even when the number is negative. So -1.25 is day -1, 29 December, plus
// 0.25 of a day, 06:00, and not six hours before that day. Each row is checked from fields to
// number and back.
TEST(COleDateTime, DateEncoding)
{
    const struct
    {
        int year, month, day, hour, minute, second;
        double dt;
    } cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},
        {1900, 1, 1, 0, 0, 0, 2.0},
        {1899, 12, 29, 6, 0, 0, -1.25},
        {1899, 12, 29, 18, 0, 0, -1.75},
        {1899, 12, 28, 0, 0, 0, -2.0},
        {2011, 3, 9, 18, 0, 0, 40611.75},
        {100, 1, 1, 0, 0, 0, -657434.0},
        {100, 1, 1, 12, 0, 0, -657434.5},
        {9999, 12, 31, 0, 0, 0, 2958465.0},
    };
    for (const auto& c : cases) {
        COleDateTime date(c.year, c.month, c.day, c.hour, c.minute, c.second);
        ASSERT_EQ(COleDateTime::valid, date.GetStatus()) << c.dt;
        EXPECT_DOUBLE_EQ(c.dt, date.m_dt);
        // The way back starts from the literal in the table, not from date, so an error in the
        // encoding cannot cancel out against the same error in the decoding.
        COleDateTime back(c.dt);
        ASSERT_EQ(COleDateTime::valid, back.GetStatus()) << c.dt;
        EXPECT_EQ(c.year, back.GetYear()) << c.dt;
        EXPECT_EQ(c.month, back.GetMonth()) << c.dt;
        EXPECT_EQ(c.day, back.GetDay()) << c.dt;
        EXPECT_EQ(c.hour, back.GetHour()) << c.dt;
        EXPECT_EQ(c.minute, back.GetMinute()) << c.dt;
        EXPECT_EQ(c.second, back.GetSecond()) << c.dt;
    }
}

TEST(COleDateTime, FieldsWeekdayDayOfYearRounding)
{
    COleDateTime date(2011, 3, 9, 7, 5, 3);
    // Weekdays count from 1 for Sunday, so Wednesday is 4. The SYSTEMTIME further down counts from
    // 0 and gives 3 for the same day.
    EXPECT_EQ(4, date.GetDayOfWeek());
    // 31 days of January, 28 of February and 9 of March make 68.
    EXPECT_EQ(68, date.GetDayOfYear());
    EXPECT_EQ(1, COleDateTime(2011, 3, 13, 0, 0, 0).GetDayOfWeek());
    EXPECT_EQ(7, COleDateTime(1899, 12, 30, 0, 0, 0).GetDayOfWeek());
    EXPECT_EQ(366, COleDateTime(2012, 12, 31, 0, 0, 0).GetDayOfYear());
    EXPECT_EQ(1, COleDateTime(100, 1, 1, 0, 0, 0).GetDayOfYear());

    // Half a second before midnight rounds up into the next day.
    COleDateTime almost(40611.0 + (86399.6 / 86400.0));
    // 86399.6 seconds into 9 March is nearer to 86400 than to 86399, so the carry must reach the
    // day as well as the hour.
    EXPECT_EQ(10, almost.GetDay());
    EXPECT_EQ(0, almost.GetHour());

    SYSTEMTIME st = {};
    ASSERT_TRUE(date.GetAsSystemTime(st));
    EXPECT_EQ(2011, st.wYear);
    EXPECT_EQ(3, st.wDayOfWeek);
    EXPECT_EQ(5, st.wMinute);
    // A date with whole seconds survives the trip through SYSTEMTIME unchanged.
    EXPECT_EQ(date, COleDateTime(st));
}

TEST(COleDateTime, ArithmeticAcrossTheEpochAndLimits)
{
    COleDateTime morning(1899, 12, 30, 3, 0, 0);
    // The subtraction has to run on a continuous time line and be encoded again afterwards. 0.125
    // - 0.25 is -0.125, which read as a DATE would be 30 December 03:00, the starting time itself.
    // The right value is day -1 with 0.875 of a day, 21:00, written as -1.875.
    COleDateTime before = morning - COleDateTimeSpan(0, 6, 0, 0);
    EXPECT_DOUBLE_EQ(-1.875, before.m_dt);
    EXPECT_EQ(29, before.GetDay());
    EXPECT_EQ(21, before.GetHour());
    EXPECT_TRUE(before < morning);
    // -1.25 (29 Dec 06:00) comes before -1.5 (29 Dec 12:00), though the plain numbers say otherwise.
    EXPECT_TRUE(COleDateTime(-1.25) < COleDateTime(-1.5));

    // Differences need the same care: the raw numbers 0.125 and -1.875 lie 2.0 apart, although the
    // two moments are six hours, 0.25 of a day, from each other.
    COleDateTimeSpan gap = morning - before;
    EXPECT_DOUBLE_EQ(0.25, gap.m_span);
    EXPECT_EQ(6, gap.GetHours());

    COleDateTime date(2011, 3, 9, 7, 5, 3);
    // 22 days reach 31 March and the remaining 8 lead to 8 April. The second is checked too, since
    // adding to a double must not shift it through rounding.
    date += COleDateTimeSpan(30, 0, 0, 0);
    EXPECT_EQ(4, date.GetMonth());
    EXPECT_EQ(8, date.GetDay());
    EXPECT_EQ(3, date.GetSecond());

    // The last day is valid up to its end, although its value is above 2958465.0. One more hour
    // gives 2958466.0, the first value outside the range.
    COleDateTime last(9999, 12, 31, 23, 0, 0);
    EXPECT_EQ(COleDateTime::valid, last.GetStatus());
    COleDateTime beyond = last + COleDateTimeSpan(0, 1, 0, 0);
    EXPECT_EQ(COleDateTime::invalid, beyond.GetStatus());
    EXPECT_EQ(AFX_OLE_DATETIME_ERROR, beyond.GetYear());
    // Formatting an invalid date gives a fixed text whatever the format string, while a null date,
    // at the end of this test, gives an empty one.
    EXPECT_STREQ(L"Invalid DateTime", beyond.Format(L"%Y"));

    COleDateTime first(100, 1, 1, 0, 0, 0);
    // One second before the first valid day falls out of the range, one second after it stays in.
    EXPECT_EQ(COleDateTime::invalid, (first - COleDateTimeSpan(0, 0, 0, 1)).GetStatus());
    EXPECT_EQ(COleDateTime::valid, (first + COleDateTimeSpan(0, 0, 0, 1)).GetStatus());
    // These are the nearest whole numbers beyond each limit. -657434.5 would still be valid, as it
    // means noon of the first day.
    EXPECT_EQ(COleDateTime::invalid, COleDateTime(-657435.0).GetStatus());
    EXPECT_EQ(COleDateTime::invalid, COleDateTime(2958466.0).GetStatus());

    COleDateTime nothing;
    nothing.SetStatus(COleDateTime::null);
    // A null operand makes the result null and an invalid one makes it invalid, so no arithmetic
    // is done on a value that has no meaning.
    EXPECT_EQ(COleDateTime::null, (nothing + COleDateTimeSpan(1.0)).GetStatus());
    EXPECT_EQ(COleDateTimeSpan::null, (nothing - date).GetStatus());
    EXPECT_EQ(COleDateTimeSpan::invalid, (beyond - date).GetStatus());
    EXPECT_STREQ(L"", nothing.Format(L"%Y"));
}

// The plain getters return what is left after the larger units are taken out, and the total
// getters return the whole span in one unit, cut to whole numbers. For 1 day 02:03:04 the hours
// are 2 but the total hours 24 + 2 = 26.
TEST(COleDateTimeSpan, ComponentsAndLimits)
{
    COleDateTimeSpan span(1, 2, 3, 4);
    EXPECT_EQ(1, span.GetDays());
    EXPECT_EQ(2, span.GetHours());
    EXPECT_EQ(3, span.GetMinutes());
    EXPECT_EQ(4, span.GetSeconds());
    EXPECT_DOUBLE_EQ(1.0, span.GetTotalDays());
    EXPECT_DOUBLE_EQ(26.0, span.GetTotalHours());
    // 1440 + 120 + 3 minutes; the 4 seconds are cut off and not rounded.
    EXPECT_DOUBLE_EQ(1563.0, span.GetTotalMinutes());
    EXPECT_DOUBLE_EQ(93784.0, span.GetTotalSeconds());
    EXPECT_STREQ(L"1 02:03:04", span.Format(L"%D %H:%M:%S"));

    // Each component carries the sign, so the four parts of a negative span still add up to its
    // total.
    COleDateTimeSpan negative(-1, -2, -3, -4);
    EXPECT_EQ(-1, negative.GetDays());
    EXPECT_EQ(-2, negative.GetHours());
    EXPECT_EQ(-3, negative.GetMinutes());
    EXPECT_EQ(-4, negative.GetSeconds());
    EXPECT_DOUBLE_EQ(-93784.0, negative.GetTotalSeconds());
    EXPECT_TRUE(negative < span);
    EXPECT_DOUBLE_EQ(0.0, (span + negative).m_span);

    // Large spans keep their seconds (no 32-bit overflow in the totals).
    COleDateTimeSpan huge(3615897, 23, 59, 59);
    // The limit applies to the whole value and not just to the day count: 3615897 days are
    // allowed, but not with 23:59:59 on top.
    EXPECT_EQ(COleDateTimeSpan::invalid, huge.GetStatus());
    COleDateTimeSpan largest(3615897, 0, 0, 0);
    EXPECT_EQ(COleDateTimeSpan::valid, largest.GetStatus());
    // This comes to 312,413,500,800 seconds, far more than 32 bits can hold.
    EXPECT_DOUBLE_EQ(3615897.0 * 86400.0, largest.GetTotalSeconds());
    EXPECT_EQ(3615897, largest.GetDays());
    // The limit is the same on the negative side, and half a day beyond it is already too much.
    EXPECT_EQ(COleDateTimeSpan::valid, COleDateTimeSpan(-3615897.0).GetStatus());
    EXPECT_EQ(COleDateTimeSpan::invalid, COleDateTimeSpan(-3615897.5).GetStatus());
    EXPECT_EQ(COleDateTimeSpan::invalid, COleDateTimeSpan(3615898, 0, 0, 0).GetStatus());
    // The result of an addition is checked against the limit too, so two valid spans can give an
    // invalid one.
    EXPECT_EQ(COleDateTimeSpan::invalid, (largest + COleDateTimeSpan(1.0)).GetStatus());
    EXPECT_EQ(COleDateTimeSpan::valid, (largest - COleDateTimeSpan(1.0)).GetStatus());
    EXPECT_STREQ(L"Invalid DateTimeSpan", (largest + COleDateTimeSpan(1.0)).Format(L"%D"));

    COleDateTimeSpan nothing;
    nothing.SetStatus(COleDateTimeSpan::null);
    // Null wins over the valid operand, as it does with dates.
    EXPECT_EQ(COleDateTimeSpan::null, (nothing + span).GetStatus());
    EXPECT_STREQ(L"", nothing.Format(L"%D"));
}

// The '#' flag drops leading zeros, and numbers without it are padded. The years 100, 1899 and
// 9999 show that the text comes from the date's own fields, since CTime cannot hold a year before
// 1970.
TEST(COleDateTimeFormat, TextCases)
{
    const struct
    {
        COleDateTime date;
        const wchar_t* format;
        const wchar_t* expected;
    } cases[] = {
        {COleDateTime(2011, 3, 9, 7, 5, 3), L"%d-%b-%y %#H.%#M.%#S", L"09-Mar-11 7.5.3"},
        {COleDateTime(2011, 3, 9, 7, 5, 3), L"%A, %B %#d, %Y %I:%M %p", L"Wednesday, March 9, 2011 07:05 AM"},
        {COleDateTime(2011, 3, 9, 7, 5, 3), L"%j %U %W", L"068 10 10"},
        {COleDateTime(100, 1, 1, 0, 0, 0), L"%Y-%m-%d %H:%M:%S %a", L"0100-01-01 00:00:00 Fri"},
        {COleDateTime(9999, 12, 31, 23, 59, 59), L"%Y-%m-%d %H:%M:%S %A", L"9999-12-31 23:59:59 Friday"},
        {COleDateTime(1899, 12, 29, 6, 0, 0), L"%x %X", L"12/29/99 06:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.expected, c.date.Format(c.format)) << c.format;
}

TEST(COleDateTimeFormat, AutomationTextAndParsing)
{
    // The locale is fixed because the order of day and month depends on it: with US English,
    // 3/9/2011 is 9 March and not 3 September.
    const LCID lcidUs = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
    COleDateTime date(2011, 3, 9, 7, 5, 3);
    CString text = date.Format(0, lcidUs);
    // Just the year is looked for, as the rest of the layout belongs to the locale's settings.
    EXPECT_NE(-1, text.Find(L"2011")) << text.GetString();

    COleDateTime parsed;
    ASSERT_TRUE(parsed.ParseDateTime(text, 0, lcidUs)) << text.GetString();
    // The automation library's arithmetic may differ in the last bits: compare to the second.
    EXPECT_NEAR(date.m_dt, parsed.m_dt, AFX_OLE_DATETIME_HALFSECOND);
    EXPECT_STREQ(L"2011-03-09 07:05:03", parsed.Format(L"%Y-%m-%d %H:%M:%S"));

    // With the date-only flag the result has no time part, so the value is a whole number. It also
    // replaces the 07:05:03 parsed before.
    ASSERT_TRUE(parsed.ParseDateTime(L"3/9/2011", VAR_DATEVALUEONLY, lcidUs));
    EXPECT_DOUBLE_EQ(40611.0, parsed.m_dt);

    EXPECT_FALSE(parsed.ParseDateTime(L"no date here", 0, lcidUs));
    // A failed parse does not keep the earlier date: the object becomes invalid.
    EXPECT_EQ(COleDateTime::invalid, parsed.GetStatus());
}

TEST(COleVariant, ValuesConversionsAndErrors)
{
    COleVariant text(L"42");
    EXPECT_EQ(VT_BSTR, text.vt);
    COleVariant copy(text);
    EXPECT_TRUE(copy == text);
    // The copy owns a string of its own. Equality compares the contents, so different pointers
    // still count as equal.
    EXPECT_NE(text.bstrVal, copy.bstrVal);
    // The conversion happens in place and leaves the source variant alone. Afterwards the two
    // differ in type, and that makes them unequal although both stand for 42.
    copy.ChangeType(VT_I4);
    EXPECT_EQ(VT_I4, copy.vt);
    EXPECT_EQ(42, copy.lVal);
    EXPECT_FALSE(copy == text);

    // Any nonzero number becomes VARIANT_TRUE, which is -1, and so 5 is not kept as it is.
    COleVariant flag((short)5, VT_BOOL);
    EXPECT_EQ(VARIANT_TRUE, flag.boolVal);
    COleVariant when(COleDateTime(2011, 3, 9, 0, 0, 0));
    EXPECT_EQ(VT_DATE, when.vt);
    EXPECT_DOUBLE_EQ(40611.0, COleDateTime(when).m_dt);

    COleVariant bad(L"not a number");
    // Starts as success, so that a conversion that does not throw fails the check below.
    SCODE sc = S_OK;
    try {
        bad.ChangeType(VT_I4);
    } catch (COleException* e) {
        sc = e->m_sc;
        // MFC exceptions are caught by pointer and released with Delete, after the code has been
        // copied out.
        e->Delete();
    }
    EXPECT_EQ(DISP_E_TYPEMISMATCH, sc);

    // Detach hands the contents over and leaves the object empty, and Attach does the same in the
    // other direction. At each moment one variant owns the value, so nothing is freed twice.
    VARIANT detached = copy.Detach();
    EXPECT_EQ(VT_EMPTY, copy.vt);
    EXPECT_EQ(VT_I4, detached.vt);
    copy.Attach(detached);
    EXPECT_EQ(VT_EMPTY, detached.vt);
    EXPECT_EQ(42, copy.lVal);
}

} // namespace
