// Archive images of the time values: byte layout, round trips, damaged values read back as invalid.
#include <afxdisp.h>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Copies the whole archive image out of the memory file. The position goes to 0 before the read,
// and again afterwards so that a load archive opened on the same file starts at the first byte. An
// empty file gives an empty vector without a read.
std::vector<BYTE> StoredBytes(CMemFile& file)
{
    std::vector<BYTE> bytes((size_t)file.GetLength());
    file.SeekToBegin();
    if (!bytes.empty())
        file.Read(bytes.data(), (UINT)bytes.size());
    file.SeekToBegin();
    return bytes;
}

TEST(TimeArchive, RoundTripsAndLayout)
{
    CMemFile file;
    COleDateTime date(2011, 3, 9, 18, 0, 0);
    COleDateTime nothing;
    nothing.SetStatus(COleDateTime::null);
    // One day and twelve hours, held as 1.5 days.
    COleDateTimeSpan span(1, 12, 0, 0);
    CTime time(1299654303);
    CTimeSpan timeSpan(3, 0, 0, 0);
    {
        // The archive buffers what it writes. The inner block ends its life, which flushes the
        // buffer to the file, before StoredBytes asks for the length.
        CArchive ar(&file, CArchive::store);
        ar << date << nothing << span;
        time.Serialize64(ar);
        timeSpan.Serialize64(ar);
    }
    std::vector<BYTE> bytes = StoredBytes(file);
    // Each OLE value takes 12 bytes (a 4-byte status and an 8-byte double) and each 64-bit time 8,
    // so 36 + 16 = 52.
    ASSERT_EQ(3u * 12u + 2u * 8u, bytes.size());
    // Status LONG 0, then 40611.75 as a little-endian double.
    const double dt = 40611.75;
    // 9 March 2011 is day 40611 counted from 30 December 1899, and 18:00 is 0.75 of a day.
    std::vector<BYTE> expected(4, 0);
    expected.insert(expected.end(), (const BYTE*)&dt, (const BYTE*)&dt + 8);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin()));
    // The second value starts at offset 12, so this is the low byte of its status.
    EXPECT_EQ(2, bytes[12]);   // null status
    const LONGLONG seconds = 1299654303;
    // The CTime follows the three OLE values, at offset 3 * 12 = 36.
    EXPECT_EQ(0, memcmp(&seconds, bytes.data() + 36, 8));

    COleDateTime date2, nothing2;
    COleDateTimeSpan span2;
    CTime time2;
    CTimeSpan timeSpan2;
    {
        CArchive ar(&file, CArchive::load);
        ar >> date2 >> nothing2 >> span2;
        time2.Serialize64(ar);
        timeSpan2.Serialize64(ar);
    }
    EXPECT_EQ(date, date2);
    EXPECT_EQ(COleDateTime::null, nothing2.GetStatus());
    EXPECT_EQ(span, span2);
    EXPECT_EQ(time, time2);
    EXPECT_EQ(timeSpan, timeSpan2);
}

TEST(TimeArchive, DamagedValuesLoadAsInvalid)
{
    // The first two pairs have a good status with a value out of range; the others have a value in
    // range under a status that is not valid.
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
    };
    for (const auto& c : cases) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            // The pair is written twice because one copy is read as a date and the other as a
            // span.
            ar << c.status << c.value << c.status << c.value;
        }
        file.SeekToBegin();
        COleDateTime date;
        COleDateTimeSpan span;
        CArchive ar(&file, CArchive::load);
        ar >> date >> span;
        EXPECT_EQ(COleDateTime::invalid, date.GetStatus()) << c.status << " " << c.value;
        EXPECT_EQ(AFX_OLE_DATETIME_ERROR, date.GetYear());
        // {0, -1e9} qualifies by its value, {1, 100.0} by its status.
        if (c.value > 1e6 || c.value < -1e6 || c.status != 0) {
            EXPECT_EQ(COleDateTimeSpan::invalid, span.GetStatus()) << c.status << " " << c.value;
        }
    }

    // NaN, which no comparison catches by itself.
    CMemFile file;
    // Comparisons such as NaN > limit and NaN < limit are both false, so a plain range test would
    // let the value through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    {
        CArchive ar(&file, CArchive::store);
        ar << (LONG)0 << nan << (LONG)0 << nan;
    }
    file.SeekToBegin();
    COleDateTime date;
    COleDateTimeSpan span;
    CArchive ar(&file, CArchive::load);
    ar >> date >> span;
    EXPECT_EQ(COleDateTime::invalid, date.GetStatus());
    EXPECT_EQ(COleDateTimeSpan::invalid, span.GetStatus());
}

} // namespace
