// RecordLayout.h - a record of a data page as SQL Server 7.0 to 2019 store it, and its parsing.
// Contents: layout constants, ST_RecordLayout, ParseDataRecord, RecordTypeOf, MeasureRecord, ST_NullBitmap,
//           ReadNullBitmap, GetVariableColumn, ReadBackPointer, ReadForwardingStub, FindSparseColumn,
//           IsFixedLengthType.
//
// Every record of a data page (page type 1) starts with the same header. Offsets are from the start of
// the record, integers little-endian:
//
//   OFFSET          SIZE    DESCRIPTION
//   0               1       status byte A:
//                             bit 0      not used
//                             bits 1-3   record type (kRecordType... below)
//                             bit 4      a null bitmap follows the column count
//                             bit 5      a variable-column array follows the null bitmap
//                             bit 6      a 14-byte versioning tag ends the record (snapshot isolation)
//   1               1       status byte B: 0 in every record that holds a row
//   2               2       F: offset of the column count, which is the end of the fixed-length part
//   4               F-4     the fixed-length columns, each at the offset the catalog gives it
//   F               2       N: number of columns the record holds (columns added to the table after the
//                           record was written are not counted and not stored)
//   F+2             B       null bitmap, B = ceil(N / 8) bytes when bit 4 of status A is set, else 0:
//                           bit (i mod 8) of byte i / 8 is 1 when column i + 1 is NULL
//   F+2+B           2       V: number of entries in the variable-column array (bit 5 of status A)
//   F+4+B           2V      one entry per variable column: bits 0-12 its end offset from the start of
//                           the record, bit 15 set when it holds a complex value (a pointer to data
//                           outside the record, or a sparse-column vector); trailing variable columns that
//                           are NULL or empty have no entry at all (their null bits tell which: seen in the
//                           SysObjValues rows of the sample files)
//   F+4+B+2V        ...     the variable columns' data, each one ending where its entry says; column 1
//                           starts right after the array, column k > 1 where column k - 1 ends
//
// Record types that hold no row of the table, and what the engine does with them:
//   forwarding stub (2)   9 bytes: status A, then the 8-byte row id (page 4, file 2, slot 2) of the
//                         forwarded record. The row is read where the forwarded record stands; the stub
//                         yields nothing.
//   ghost data (6)        a deleted row the server has not cleaned up yet; also ghost index (5) and ghost
//                         version (7) records. Yields nothing.
//   index (3), large-value fragment (4): never on a data page of a table; yields nothing.
// A forwarded record (1) is an ordinary row whose last variable column is a 10-byte back pointer to its
// stub: a 2-byte complex-column id 1024, then the stub's row id; its entry carries the complex bit. The back
// pointer is no column of the table. A forwarded record without one is damaged.
//
// A record's bytes end where its last variable column ends (or behind the variable-column array, the null bitmap or
// the column count, whichever comes last), and 14 bytes later when it carries a versioning tag; a ghost record is
// laid out as the row it was. The records of a page never overlap.
//
// A sparse-column vector (the value of a table's column set, complex-column id 5):
//   OFFSET          SIZE    DESCRIPTION
//   0               2       complex-column id: 5
//   2               2       C: number of sparse columns that hold a value
//   4               2C      their column ids, ascending
//   4+2C            2C      their end offsets from the start of the vector
//   4+4C            ...     their values, one after the other
#pragma once
#include <windows.h>

// Status byte A.
const UINT kRecordStatusAOffset = 0;
const UINT kRecordStatusBOffset = 1;
const UINT kRecordFixedEndOffset = 2;
const UINT kRecordFixedDataOffset = 4;          // first byte a fixed-length column may occupy
const BYTE kRecordTypeMask = 0x0E;
const UINT kRecordTypeShift = 1;
const BYTE kRecordHasNullBitmap = 0x10;
const BYTE kRecordHasVariableColumns = 0x20;
const BYTE kRecordHasVersionTag = 0x40;

// Record types (bits 1-3 of status A).
const BYTE kRecordTypePrimary = 0;
const BYTE kRecordTypeForwarded = 1;
const BYTE kRecordTypeForwardingStub = 2;
const BYTE kRecordTypeIndex = 3;
const BYTE kRecordTypeLargeValue = 4;
const BYTE kRecordTypeGhostIndex = 5;
const BYTE kRecordTypeGhostData = 6;
const BYTE kRecordTypeGhostVersion = 7;

// Column count, null bitmap, variable-column array.
const UINT kRecordColumnCountSize = 2;
const UINT kMaxRecordColumns = 8192;            // the most columns a record header may claim
const UINT kRecordVariableCountSize = 2;
const UINT kVariableEntrySize = 2;
const WORD kVariableEndMask = 0x1FFF;           // end offset: a record never exceeds 8060 bytes
const WORD kVariableComplexFlag = 0x8000;
const UINT kVersionTagSize = 14;

// Forwarding stub and forwarded record.
const UINT kRowIdSize = 8;                      // page (4), file (2), slot (2)
const UINT kRowIdPageOffset = 0;
const UINT kRowIdFileOffset = 4;
const UINT kRowIdSlotOffset = 6;
const UINT kForwardingStubSize = 1 + kRowIdSize;
const UINT kForwardingStubRowIdOffset = 1;
const WORD kComplexIdBackPointer = 1024;
const UINT kBackPointerSize = 2 + kRowIdSize;

// Sparse-column vector.
const WORD kComplexIdSparseVector = 5;
const UINT kSparseCountOffset = 2;
const UINT kSparseHeaderSize = 4;
const UINT kSparseColumnIdSize = 2;
const UINT kSparseEndOffsetSize = 2;

// Outcome of parsing a record header.
enum ERecordParse
{
    kRecordRow,         // a primary or forwarded record: a row of the table
    kRecordNoRow,       // a forwarding stub, a ghost or another record that holds no row
    kRecordDamaged,     // the header contradicts itself or runs past the page
};

// The header of one record, decoded and checked against the page. Offsets named "page offset" are from
// the start of the page; the others from the start of the record.
struct ST_RecordLayout
{
    UINT nRecordOffset;         // page offset of the record
    BYTE nStatusA;
    BYTE nStatusB;
    BYTE nRecordType;           // kRecordType...
    UINT nFixedEnd;             // F
    UINT nColumnCount;          // N
    bool bHasNullBitmap;
    UINT nNullBitmapOffset;     // page offset of the null bitmap (valid when bHasNullBitmap)
    UINT nNullBitmapSize;       // B
    UINT nVariableCount;        // V, without a forwarded record's back pointer
    UINT nVariableArrayOffset;  // page offset of the first end-offset entry
    UINT nVariableDataStart;    // start of variable column 1
    bool bHasBackPointer;       // a forwarded record whose back pointer was set aside
};

// Parses the header of the record at nRecordOffset (96 ... 8189) of a kPageSize-byte page. Every count and
// offset read is checked: the column count and the null bitmap must lie inside the page, the column count
// must be 1 ... 8192, F at least 4, and a variable-column array must lie wholly inside the page.
ERecordParse ParseDataRecord(const BYTE* pPage, UINT nRecordOffset, ST_RecordLayout& layout);

// The record type (kRecordType...) of the record at nRecordOffset, from its status byte A.
inline BYTE RecordTypeOf(const BYTE* pPage, UINT nRecordOffset)
{
    return (BYTE)((pPage[nRecordOffset + kRecordStatusAOffset] & kRecordTypeMask) >> kRecordTypeShift);
}

// The bytes the record at nRecordOffset takes, read from its header as a data record (a forwarding stub takes
// kForwardingStubSize): false when a count or an offset it holds runs past nAreaEnd (a page offset, at most the
// page size) or contradicts the header, so that where the record ends cannot be told. Status byte B is not
// looked at: the measure serves records of every type that a data page may carry.
bool MeasureRecord(const BYTE* pPage, UINT nRecordOffset, UINT nAreaEnd, UINT& nLength);

// The null bitmap of a parsed record: a view over the page's bytes, B = ceil(N / 8) of them (ParseDataRecord has
// checked that they lie inside the page).
struct ST_NullBitmap
{
    const BYTE* pBits;      // null when the record has no null bitmap
    UINT nColumns;          // N: the flags the bitmap holds
    UINT nBytes;            // B

    // True when the record carries a flag for physical column nColumn (1-based).
    bool Has(UINT nColumn) const { return pBits != nullptr && nColumn >= 1 && nColumn <= nColumns; }
    // The flag of physical column nColumn; a column the record carries no flag for is not NULL by its bitmap.
    bool IsNull(UINT nColumn) const
    {
        return Has(nColumn) && (pBits[(nColumn - 1) / 8] & (1 << ((nColumn - 1) % 8))) != 0;
    }
};

ST_NullBitmap ReadNullBitmap(const BYTE* pPage, const ST_RecordLayout& layout);

// Where variable column k (1-based) lies: the page offset of its first byte, its length and its complex bit.
// False when the record has no entry for it (k above V: the value is NULL or empty, see the null bitmap), or
// when the entry is damaged (it ends before it starts or past the page). A zero length is an empty value.
bool GetVariableColumn(const BYTE* pPage, const ST_RecordLayout& layout, UINT k, UINT& nPageOffset, UINT& nLength,
                       bool& bComplex);

// The page file a row id names in a database of one data file.
const WORD kPrimaryDataFile = 1;

// The row id the back pointer of a forwarded record names: its stub's. False when the record has none.
bool ReadBackPointer(const BYTE* pPage, const ST_RecordLayout& layout, UINT& nPage, WORD& nFile, WORD& nSlot);

// The row id a forwarding stub points to. False when the record is no forwarding stub or runs past the page.
bool ReadForwardingStub(const BYTE* pPage, UINT nRecordOffset, UINT& nPage, WORD& nFile, WORD& nSlot);

// The value of sparse column nColumnId inside a sparse-column vector of nLength bytes: its start (from the
// start of the vector) and length. False when the vector holds no value for the column or is damaged.
bool FindSparseColumn(const BYTE* pVector, UINT nLength, WORD nColumnId, UINT& nStart, UINT& nValueLength);

// SQL Server type ids of the fixed-length types. Every other id counts as variable-length.
bool IsFixedLengthType(UINT nType);
