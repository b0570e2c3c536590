// DamageReport.h - what could not be read, by reason: the pages and records skipped, the values lost and the tables
// whose rows could not be found during a scan or while one table is read, and the error-log lines that list them.
// Classes: CDamageReport. Contents: EDamageReason, EDamageKind.
//
// Damage is skipped where it is met, one page, record or value at a time; this is where it is counted, so that the
// application can say how much could not be read instead of showing less as if it were all.
#pragma once
#include <afx.h>
#include <afxcoll.h>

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
    // Records
    kDamageRecordSlot,              // a slot entry pointing outside the record area
    kDamageRecordHeader,            // a record header that contradicts itself or runs past the page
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

    // Rows lost on pages that could not be read, as far as they can be estimated (the pages hold no slot count to
    // believe): counted apart from what was seen, and logged as an estimate.
    void AddEstimatedRowsLost(ULONGLONG nRows) { m_nEstimatedRowsLost += nRows; }
    ULONGLONG GetEstimatedRowsLost() const { return m_nEstimatedRowsLost; }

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
    // ("3 pages skipped: not wholly inside the file, or unreadable"), the estimate of rows lost ("about 40 rows lost
    // on pages that could not be read (estimated)"), then one per listed value ("value lost in
    // column Notes: its chain loops") and one per listed table ("table dbo.Orders not read: ...").
    void FormatLogLines(const CString& strWhere, CStringArray& lines) const;

    static EDamageKind KindOf(EDamageReason eReason);
    static LPCTSTR ReasonText(EDamageReason eReason);

private:
    UINT m_Counts[kDamageReasonCount];
    ULONGLONG m_nEstimatedRowsLost;
    CStringArray m_ValueColumns;
    CDWordArray m_ValueReasons;
    CStringArray m_TableNames;
    CDWordArray m_TableReasons;
};
