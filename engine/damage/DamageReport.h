// DamageReport.h - what could not be read, by reason: the pages and records skipped, the values lost and the tables
// whose rows could not be found during a scan or while one table is read, the rows a table read gave against the
// count its catalog keeps, and the error-log lines that list them.
// Classes: CDamageReport. Contents: EDamageReason, EDamageKind.
//
// Damage is skipped where it is met, one page, record or value at a time; this is where it is counted, so that the
// application can say how much could not be read instead of showing less as if it were all.
#pragma once
#include <afx.h>
#include <afxcoll.h>

#include <utility>
#include <vector>

enum EDamageReason
{
    // Pages
    kDamagePageUnreadable,          // not wholly inside the file, or its read failed
    kDamagePageIdMismatch,          // the header's page id is not the page's number (with the check on)
    kDamagePageSlotCount,           // a slot count the page cannot hold
    kDamagePageLeftOutAsFree,       // a stale copy: the file's allocation states mark it free (counted, not damage)
    kDamagePfsNotBelieved,          // an allocation page that contradicts the file: its interval keeps every page
    kDamagePageOlderCopy,           // a copy of a page the file holds newer elsewhere (counted, not damage)
    kDamagePageNotShownInUse,       // its allocation page is damaged and nothing else shows the page in use
    kDamageCatalogPageUnreadable,   // a page of a system table's chain that is not that table's page
    kDamageCatalogPageReplaced,     // a catalog page read from an older copy of it in place of the damaged one
    kDamageBootPage,                // the boot page is damaged: the version was found from the catalog
    kDamagePageOfTableUnreadable,   // the table's allocation pages give it the page, but it is no page of the table
    kDamagePageIdOutsideFile,       // the header's page id lies outside the file: read where its allocation puts it
    kDamageObjectCatalog,           // the object catalog was not found whole: what it holds was read, the rest by pages
    kDamagePageChecksum,            // its checksum does not match its bytes (read: what passes every check is kept)
    kDamagePageTornWrite,           // its sectors were not written together (read as above)
    kDamagePageSharedRecord,        // two slot entries name one record (read: the record once)
    kDamagePageGhostCount,          // its ghost count is not the number of ghost records (read)
    kDamagePageFreeData,            // a record runs past its free-data offset, or the offset lies outside (read)
    kDamagePageFreeCount,           // its free byte count disagrees with its records' lengths (read)
    // Records
    kDamageRecordSlot,              // a slot entry pointing outside the record area
    kDamageRecordHeader,            // a record header that contradicts itself or runs past the page
    kDamageRecordOverlap,           // a record that overlaps another of its page
    kDamageRecordType,              // a record of a type its page or its table cannot hold
    kDamageRecordStub,              // a forwarding stub that leads to no row forwarded from it
    // Values
    kDamageValueBounds,             // a variable column whose bounds run backwards or past the page
    kDamageValueLoop,               // a large value whose chain comes back to a record it has read
    kDamageValueTooDeep,            // a large value whose tree is deeper than any the server writes
    kDamageValueTooLarge,           // a large value larger than a value may be
    kDamageValueNotFound,           // a large value whose pointer leads to no record (outside the file, a wrong page)
    kDamageValuePartial,            // a large value of which some pieces could not be read: what was read is kept
    kDamageValueNotKept,            // a large value that could not be written to its spill file
    // Tables
    kDamageTablePagesNotFound,      // the allocation catalog does not place the table: none of its pages is found
    kDamageTablePagesLost,          // the catalog places the table but no page of it is left
    kDamageTableColumnsNotFound,    // the column catalog holds no column of the table
    kDamageTableColumnsPartial,     // the column catalog holds some of the table's columns: read with those known
    kDamageTablePlacedByShape,      // the allocation catalog does not place the table: placed by its records' shape
    kDamageTableNotListed,          // the object catalog does not list the table: listed as recovered_<object id>
    kDamageTableReadAsBytes,        // no catalog describes the table's columns: its records are read as bytes
    kDamageTableColumnsPlaced,      // the layout catalog lost the table's columns: placed by their declared order
    kDamageTableUnitUnplaced,       // no catalog ties a unit's records to a table: listed as recovered_<id>, in bytes
    kDamageTableEmptyColumnsNotFound,   // the column catalog holds no column of a table it counts without rows
    kDamageReasonCount
};

enum EDamageKind
{
    kDamageKindPage,
    kDamageKindRecord,
    kDamageKindValue,
    kDamageKindTable,
};

class CDamageReport
{
public:
    // Lost values and tables are listed one by one up to this many each; beyond it they are only counted.
    static const int kMaxListedValues = 100;

    CDamageReport();

    void Clear();
    void Add(EDamageReason eReason, UINT nCount = 1);
    // A value lost or cut short: counted, and listed with its column.
    void AddValue(EDamageReason eReason, const CString& strColumn);
    // A table whose rows could not be found: counted, and listed with its name.
    void AddTable(EDamageReason eReason, const CString& strTable);

    // A page damaged or skipped for the reason (nCount of its records, for a record reason): counted, and the page
    // listed with the reason, and with what it held when that is known (a catalog table's name).
    void AddPage(EDamageReason eReason, UINT nPage, UINT nCount = 1, const CString& strHeld = CString());

    // The rows a whole table read gave and the rows the catalog counts in the table: a difference is damage, listed
    // with both numbers. Rows lost are exact where the catalog keeps the count: the count less the rows read.
    void SetRowCount(ULONGLONG nRowsRead, ULONGLONG nRowsCounted);
    bool HasRowCount() const { return m_bRowCount; }
    ULONGLONG GetRowsRead() const { return m_nRowsRead; }
    ULONGLONG GetRowsCounted() const { return m_nRowsCounted; }
    // The rows the catalog counts that the read did not give; 0 without a count.
    ULONGLONG GetRowsLost() const
    {
        return m_bRowCount && m_nRowsCounted > m_nRowsRead ? m_nRowsCounted - m_nRowsRead : 0;
    }
    // The rows the read gave beyond the catalog's count; 0 without a count.
    ULONGLONG GetRowsBeyondCount() const
    {
        return m_bRowCount && m_nRowsRead > m_nRowsCounted ? m_nRowsRead - m_nRowsCounted : 0;
    }
    // The pages listed for the reason, in the order they were met.
    std::vector<UINT> ListedPages(EDamageReason eReason) const;

    UINT GetCount(EDamageReason eReason) const;
    // The names of the tables listed for the reason, in the order they were met, joined by ", " (empty when none):
    // for the summary the application shows, which names the tables placed by their records (their rows may belong
    // to another table).
    CString JoinedTableNames(EDamageReason eReason) const;
    // The pages, records, values and tables skipped or lost, all reasons of a kind together: the tables whose rows
    // could not be found, not those read in part, placed, listed under a name of their own or read as bytes.
    UINT GetTotal(EDamageKind eKind) const;
    // Nothing to report: stale copies of pages left out, which every real file holds, do not count.
    bool IsEmpty() const;

    // The lines the error log lists the damage with, each starting with strWhere and ":  ": one per reason met
    // ("3 pages skipped (pages 40, 41, 97): not wholly inside the file, or unreadable"), the row count where the
    // read did not give it ("42 row(s) lost: 788 of the 830 rows the catalog counts were read"), then one per listed
    // value ("value lost in column Notes: its chain loops") and one per listed table ("table dbo.Orders not read:
    // ...").
    void FormatLogLines(const CString& strWhere, CStringArray& lines) const;

    static EDamageKind KindOf(EDamageReason eReason);
    static LPCTSTR ReasonText(EDamageReason eReason);

private:
    UINT m_Counts[kDamageReasonCount];
    bool m_bRowCount = false;
    ULONGLONG m_nRowsRead = 0;
    ULONGLONG m_nRowsCounted = 0;
    // The pages listed, at most kMaxListedValues.
    struct ST_ListedPage
    {
        EDamageReason eReason;
        UINT nPage;
        CString strHeld;
    };
    std::vector<ST_ListedPage> m_Pages;
    // " (page 316)", " (pages 18 of SysRowSets, 184 of SysRSCols)" for the pages listed for the reason.
    CString PageListText(EDamageReason eReason) const;
    CStringArray m_ValueColumns;
    CDWordArray m_ValueReasons;
    CStringArray m_TableNames;
    CDWordArray m_TableReasons;
};
