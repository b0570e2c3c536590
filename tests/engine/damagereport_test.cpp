// The damage report: counts by reason and kind, and the error-log lines that list them.
#include <gtest/gtest.h>

#include "DamageReport.h"
#include "afx_testing.h"

TEST(DamageReport, CountsByReasonAndKind)
{
    CDamageReport report;
    EXPECT_TRUE(report.IsEmpty());
    report.Add(kDamagePageUnreadable, 2);
    report.Add(kDamagePageLeftOutAsFree);
    report.Add(kDamagePfsNotBelieved);
    report.Add(kDamageRecordHeader, 3);
    report.AddValue(kDamageValueLoop, L"Notes");
    report.AddValue(kDamageValuePartial, L"Photo");
    EXPECT_FALSE(report.IsEmpty());
    EXPECT_EQ(2u, report.GetCount(kDamagePageUnreadable));
    // Neither a stale copy nor an allocation page not believed costs a page.
    EXPECT_EQ(2u, report.GetTotal(kDamageKindPage));
    EXPECT_EQ(3u, report.GetTotal(kDamageKindRecord));
    EXPECT_EQ(2u, report.GetTotal(kDamageKindValue));
    report.Clear();
    EXPECT_TRUE(report.IsEmpty());
    EXPECT_EQ(0u, report.GetTotal(kDamageKindValue));
}

// Every real file holds stale copies of freed pages: leaving them out is counted but is no damage, so a clean
// save's error log stays empty.
TEST(DamageReport, StaleCopiesAreCountedButNotReported)
{
    CDamageReport report;
    report.Add(kDamagePageLeftOutAsFree, 7);
    EXPECT_EQ(7u, report.GetCount(kDamagePageLeftOutAsFree));
    EXPECT_EQ(0u, report.GetTotal(kDamageKindPage));
    EXPECT_TRUE(report.IsEmpty());
    CStringArray lines;
    report.FormatLogLines(L"dbo.authors", lines);
    EXPECT_EQ(0, lines.GetSize());
}

TEST(DamageReport, LogLinesNameTheCountsTheColumnsAndTheReasons)
{
    CDamageReport report;
    report.Add(kDamagePageUnreadable);
    report.Add(kDamageRecordSlot, 4);
    report.AddValue(kDamageValueNotFound, L"Picture");
    CStringArray lines;
    report.FormatLogLines(L"dbo.Categories", lines);
    ASSERT_EQ(4, lines.GetSize());
    EXPECT_EQ(L"dbo.Categories:  1 page skipped: not wholly inside the file, or unreadable", Wide(lines[0]));
    EXPECT_EQ(L"dbo.Categories:  4 records skipped: its slot entry points outside the page's record area",
              Wide(lines[1]));
    EXPECT_EQ(L"dbo.Categories:  1 value lost: its pointer leads to no large-value record", Wide(lines[2]));
    EXPECT_EQ(L"dbo.Categories:  value lost in column Picture: its pointer leads to no large-value record",
              Wide(lines[3]));
}

TEST(DamageReport, ValuesBeyondTheListAreCountedOnly)
{
    CDamageReport report;
    for (int i = 0; i < CDamageReport::kMaxListedValues + 50; i++)
        report.AddValue(kDamageValueTooDeep, L"c");
    EXPECT_EQ((UINT)CDamageReport::kMaxListedValues + 50, report.GetCount(kDamageValueTooDeep));
    CStringArray lines;
    report.FormatLogLines(L"t", lines);
    EXPECT_EQ(1 + CDamageReport::kMaxListedValues, lines.GetSize());
}

// Tables placed by the shape of their records are no loss, but their rows may belong to another table: the summary
// names them, and so does each one's log line.
TEST(DamageReport, TablesPlacedByTheirRecordsAreNamedAsMaybeAnotherTables)
{
    CDamageReport report;
    report.AddTable(kDamageTablePagesNotFound, L"dbo.Orders");
    report.AddTable(kDamageTablePlacedByShape, L"dbo.Region");
    report.AddTable(kDamageTablePlacedByShape, L"dbo.Shippers");
    EXPECT_EQ(1u, report.GetTotal(kDamageKindTable));
    EXPECT_EQ(L"dbo.Region, dbo.Shippers", Wide(report.JoinedTableNames(kDamageTablePlacedByShape)));
    EXPECT_EQ(L"dbo.Orders", Wide(report.JoinedTableNames(kDamageTablePagesNotFound)));
    EXPECT_EQ(L"", Wide(report.JoinedTableNames(kDamageTableReadAsBytes)));
    CStringArray lines;
    report.FormatLogLines(L"scan", lines);
    ASSERT_EQ(5, lines.GetSize());
    EXPECT_EQ(L"scan:  table dbo.Region placed by its records: the catalog that places tables in their pages does not "
              L"place this table: its pages were found by the shape of its columns and records, and its rows may "
              L"belong to another table",
              Wide(lines[3]));
}
