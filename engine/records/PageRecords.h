// PageRecords.h - which records of a data page hold rows: the slot array and the records checked against each other
// and against the page header before any record is read, as a server's consistency checker checks a page.
// Contents: ERowStore, ESlotRecord, kPageFault..., ST_PageRecordChecks, ST_PageRecords, CheckPageBytes,
//           CheckPageRecords.
//
//   CHECK                                                 FAILS FOR        OUTCOME
//   the checksum the header carries (PageLayout.h)        the page         named; records passing the rest are read
//   every sector ends in the torn-bits pattern            the page         named; the same
//   slot count at most kMaxDecodableSlotCount             the page         skipped whole (by the caller)
//   a slot entry is 0 (empty) or names an offset in the   the slot         its record is lost
//     record area: 96 up to the slot array
//   the record's header can be read and the record ends   the record       lost
//     before the slot array
//   no two slot entries name one record                   later slots      the record is read once; page named
//   no two records overlap                                both records     lost
//   the record's type is one a data page of the unit      the record       lost
//     holds: a row, a ghost; a forwarded row (with its
//     back pointer) or a forwarding stub only in a heap
//   the ghost count of the header is the ghost records'   the page         named
//   every record ends at or before the free-data offset   the page         named
//   header, slot array, records and the free byte count   the page         named (checked where asked: the server's
//     make up the page                                                        own early catalog pages do not keep it)
//
// A page named keeps the records that pass every check of their own: which record the damage touched cannot be told
// from the page alone, and the row count of the table (the caller's) tells how many rows are missing.
#pragma once
#include <windows.h>

#include "PageLayout.h"

// Where a table keeps its rows: a heap may hold forwarded rows and forwarding stubs, a clustered index may not.
enum ERowStore
{
    kRowStoreUnknown,       // taken as a heap: nothing a heap holds is damage
    kRowStoreHeap,
    kRowStoreClustered,
};

// What the record a slot names is.
enum ESlotRecord : BYTE
{
    kSlotEmpty,         // the entry is 0: the slot holds no record
    kSlotRow,           // a row of the table
    kSlotGhost,         // a ghost: a row deleted and not yet cleaned up; no row
    kSlotStub,          // a forwarding stub of a heap: the row is read where it was forwarded to
    kSlotShared,        // names the record an earlier slot names: it is read there, once
    kSlotOutside,       // the entry names an offset outside the record area: lost
    kSlotBadHeader,     // the record's header cannot be read or runs into the slot array: lost
    kSlotOverlap,       // the record overlaps another: lost
    kSlotWrongType,     // a type the page or the unit cannot hold: lost
    kSlotBadStub,       // a forwarding stub that leads to no row forwarded from it (judged by the caller): lost
    kSlotStateCount
};

// Faults of the page as a whole (bits of ST_PageRecords::nFaults).
const UINT kPageFaultChecksum = 0x01;
const UINT kPageFaultTornWrite = 0x02;
const UINT kPageFaultSharedRecord = 0x04;
const UINT kPageFaultGhostCount = 0x08;
const UINT kPageFaultFreeData = 0x10;
const UINT kPageFaultFreeCount = 0x20;

struct ST_PageRecordChecks
{
    ERowStore eRowStore = kRowStoreUnknown;
    bool bCheckFreeCount = false;
};

// The records of one page as checked: a state per slot entry read, and the page's faults.
struct ST_PageRecords
{
    UINT nFaults = 0;
    UINT nSlots = 0;                        // slot entries read; states[0 ... nSlots - 1] are set
    UINT nCounts[kSlotStateCount] = {};     // slots in each state
    BYTE states[kReadableSlotEntries];

    ESlotRecord State(UINT nSlot) const { return nSlot < nSlots ? (ESlotRecord)states[nSlot] : kSlotEmpty; }
    UINT Rows() const { return nCounts[kSlotRow]; }
    // Moves a slot to another state, keeping the counts.
    void SetState(UINT nSlot, ESlotRecord eState);
};

// The faults of the page's bytes as they were read, before torn bits are repaired: a checksum that does not match,
// a sector written apart from the others.
UINT CheckPageBytes(const BYTE* pPage);

// Checks the slot array and the records of a data page whose torn bits are repaired and whose slot count is at
// most kMaxDecodableSlotCount.
void CheckPageRecords(const BYTE* pPage, const ST_PageRecordChecks& checks, ST_PageRecords& records);
