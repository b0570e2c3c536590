// Archive images of the time values: byte layout, round trips, damaged values read back as invalid.
#include <afxdisp.h>

#include <gtest/gtest.h>

#include "afx_testing.h"

#include <limits>
#include <vector>

namespace {

// Stores five values into one byte image, checks its layout, then loads them in the same order.
// The archive carries no tags, so a load in another order would read the wrong bytes.
TEST(TimeArchive, RoundTripsAndLayout)
{
    COleDateTime date(2011, 3, 9, 18, 0, 0);
    COleDateTime nothing;
    nothing.SetStatus(COleDateTime::null);
    COleDateTimeSpan span(1, 12, 0, 0);
    CTime time(1299654303);
    CTimeSpan timeSpan(3, 0, 0, 0);
    const std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) {
        ar << date << nothing << span;
        time.Serialize64(ar);
        timeSpan.Serialize64(ar);
    });
    // The two dates and the span take 12 bytes each, a 4-byte status and an 8-byte double; the two
    // 64-bit times take 8 each. That makes 52 bytes, with the dates at 0 and 12, the span at 24
    // and the times at 36 and 44.
    ASSERT_EQ(3u * 12u + 2u * 8u, bytes.size());
    // Status LONG 0, then 40611.75 as a little-endian double.
    const double dt = 40611.75;
    std::vector<BYTE> expected(4, 0);
    expected.insert(expected.end(), (const BYTE*)&dt, (const BYTE*)&dt + 8);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin()));
    EXPECT_EQ(2, bytes[12]);   // null status
    const LONGLONG seconds = 1299654303;
    // Offset 36 is the end of the three 12-byte values, where the seconds of time begin.
    EXPECT_EQ(0, memcmp(&seconds, bytes.data() + 36, 8));

    COleDateTime date2, nothing2;
    COleDateTimeSpan span2;
    CTime time2;
    CTimeSpan timeSpan2;
    LoadArchive(bytes, [&](CArchive& ar) {
        ar >> date2 >> nothing2 >> span2;
        time2.Serialize64(ar);
        timeSpan2.Serialize64(ar);
    });
    EXPECT_EQ(date, date2);
    EXPECT_EQ(COleDateTime::null, nothing2.GetStatus());
    EXPECT_EQ(span, span2);
    EXPECT_EQ(time, time2);
    EXPECT_EQ(timeSpan, timeSpan2);
}

TEST(TimeArchive, DamagedValuesLoadAsInvalid)
{
    // Values out of range, statuses that do not exist, and NaN, which no comparison catches by itself.
    const struct
    {
        LONG status;
        double value;
    } cases[] = {
        {0, 1e300},
        {0, -1e9},
        {7, 100.0},
        {-1, 100.0},
        {1, 100.0},
        {0, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& c : cases) {
        COleDateTime date;
        COleDateTimeSpan span;
        // Each status and value pair is written twice because the load takes 12 bytes for the date
        // and 12 for the span.
        LoadArchive(StoreArchive([&](CArchive& ar) { ar << c.status << c.value << c.status << c.value; }),
                    [&](CArchive& ar) { ar >> date >> span; });
        EXPECT_EQ(COleDateTime::invalid, date.GetStatus()) << c.status << " " << c.value;
        // An invalid date answers field queries with the error constant instead of a year worked
        // out from the damaged number.
        EXPECT_EQ(AFX_OLE_DATETIME_ERROR, date.GetYear());
        EXPECT_EQ(COleDateTimeSpan::invalid, span.GetStatus()) << c.status << " " << c.value;
    }
}

} // namespace
