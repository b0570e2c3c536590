// DamageReport.h - what could not be read, by reason: the pages and records skipped and the values lost during a
// scan or while one table is read, and the error-log lines that list them.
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
    kDamageReasonCount
};

enum EDamageKind
{
    kDamageKindPage,
    kDamageKindRecord,
    kDamageKindValue,
};

class CDamageReport
{
public:
    // Lost values are listed one by one up to this many; beyond it they are only counted.
    static const int kMaxListedValues = 100;

    CDamageReport();

    void Clear();
    void Add(EDamageReason eReason, UINT nCount = 1);
    // A value lost or cut short: counted, and listed with its column.
    void AddValue(EDamageReason eReason, const CString& strColumn);

    UINT GetCount(EDamageReason eReason) const;
    // The pages, records and values skipped or lost, all reasons of a kind together.
    UINT GetTotal(EDamageKind eKind) const;
    // Nothing to report: stale copies of freed pages left out, which every real file holds, do not count.
    bool IsEmpty() const;

    // The lines the error log lists the damage with, each starting with strWhere and ":  ": one per reason met
    // ("3 pages skipped: not wholly inside the file, or unreadable"), then one per listed value ("value lost in
    // column Notes: its chain loops").
    void FormatLogLines(const CString& strWhere, CStringArray& lines) const;

    static EDamageKind KindOf(EDamageReason eReason);
    static LPCTSTR ReasonText(EDamageReason eReason);

private:
    UINT m_Counts[kDamageReasonCount];
    CStringArray m_ValueColumns;
    CDWordArray m_ValueReasons;
};
