// LargeValueLayout.h - values stored outside their record: the in-row pointers, the large-value records of
// text pages, and the walk that collects a value's bytes.
// Contents: layout constants, ST_LobPointer, ST_OverflowEntry, ReadLobPointer, ReadOverflowEntry, ST_LargeValueLink,
//           ST_LargeValueRecord, ParseTextPointer, ParseInRowRoot, ParseLargeValueRecord, ILargeValuePageSource,
//           ILargeValueSink, CLargeValueReader.
//
// A variable column whose entry has the complex bit (RecordLayout.h) holds one of two pointer forms:
//
// Text pointer (text, ntext and image columns, every version), 16 bytes, an ST_LobPointer:
//   OFFSET  SIZE  DESCRIPTION
//   0       8     timestamp: the id of the value's root record (not read)
//   8       4     page number of the root record
//   12      2     file number (not read: the engine reads primary data files only)
//   14      2     slot of the root record
//
// In-row root (SQL Server 2005 and later: row-overflow values of varchar, nvarchar, varbinary and sql_variant
// columns, and off-row values of the (max) types and xml), 12 + 12n bytes:
//   OFFSET  SIZE  DESCRIPTION
//   0       1     kind: 2 row-overflow pointer (n = 1), 4 root of a (max) value
//   1       1     index level: 0 when the links name data records, more when they name internal nodes
//   2       2     not used
//   4       4     update sequence (not read)
//   8       4     timestamp (not read)
//   12+12i  12    link i, an ST_OverflowEntry: 4-byte end offset of the link's data within the value
//                 (cumulative), then the record's page number (4), file number (2) and slot (2)
//
// Large-value records stand on text pages (page type 3, mixed, or 4, tree) and are found through the page's
// slot array like any record:
//   OFFSET  SIZE  DESCRIPTION
//   0       2     status (record type 4, large-value fragment)
//   2       2     L: record length
//   4       8     value id (not read)
//   12      2     K: kind, below
//   14      ...   by kind:
//
//   K   kind              layout from offset 14
//   0   small root        2-byte data length D; 4 bytes not used; D bytes of data from offset 20
//   3   data              L - 14 bytes of data
//   2   internal node     2-byte link capacity; 2-byte link count C at 16; 2-byte level; links of 16 bytes
//                         from offset 20, ST_LobPointers: 8-byte end offset, page (4), file (2), slot (2)
//   4   large root        (written by SQL Server 2000) 2-byte link capacity; link count C at 16; 2-byte level;
//   5   large root        (2005 and later)  4 bytes not used; links of 12 bytes from offset 24,
//                         ST_OverflowEntries: 4-byte end offset, page (4), file (2), slot (2)
//   other kinds (8: a released record) hold no data of a live value.
// A value's bytes are the data of its data and small-root records, in the order the links name them, depth
// first. Verified on the sample files: data records holding 8080 bytes (2000) and 8040 bytes (2005 and later),
// large roots of level 0 and 1, internal nodes of up to 9 links, and link end offsets that always add up to
// the bytes found.
#pragma once
#include <windows.h>
#include <set>
#include <utility>
#include <vector>

// ST_LobPointer: the 16-byte pointer of a text pointer and of an internal node's links.
const UINT kLobPointerSize = 16;
const UINT kLobPointerTimestampOffset = 0;     // the value id of a text pointer; an end offset in a node's link
const UINT kLobPointerPageOffset = 8;
const UINT kLobPointerFileOffset = 12;
const UINT kLobPointerSlotOffset = 14;
const UINT kTextPointerSize = kLobPointerSize;

// ST_OverflowEntry: the 12-byte link of an in-row root and of a large root.
const UINT kOverflowEntrySize = 12;
const UINT kOverflowEntryLengthOffset = 0;     // the end offset of the link's data within the value
const UINT kOverflowEntryPageOffset = 4;
const UINT kOverflowEntryFileOffset = 8;
const UINT kOverflowEntrySlotOffset = 10;

// In-row root.
const UINT kInRowRootKindOffset = 0;
const UINT kInRowRootLevelOffset = 1;
const UINT kInRowRootHeadSize = 12;
const UINT kInRowLinkSize = kOverflowEntrySize;
const BYTE kInRowRootRowOverflow = 2;
const BYTE kInRowRootLargeValue = 4;

// Large-value record.
const UINT kLobRecordLengthOffset = 2;
const UINT kLobRecordKindOffset = 12;
const UINT kLobRecordHeadSize = 14;
const UINT kLobSmallRootLengthOffset = 14;
const UINT kLobSmallRootDataOffset = 20;
const UINT kLobDataOffset = 14;
const UINT kLobLinkCountOffset = 16;
const UINT kLobInternalLinksOffset = 20;
const UINT kLobLargeRootLinksOffset = 24;

const WORD kLobKindSmallRoot = 0;
const WORD kLobKindInternal = 2;
const WORD kLobKindData = 3;
const WORD kLobKindLargeRoot2000 = 4;
const WORD kLobKindLargeRoot = 5;

// Limits of the walk. A value of SQL Server is at most 2^31 - 1 bytes; its tree, with links of 8040 bytes and
// nodes of up to 501 links, is never more than a handful of levels deep.
const UINT kMaxLargeValueDepth = 16;
const ULONGLONG kMaxLargeValueBytes = 0x7FFFFFFF;

// The two pointer records, decoded (the file number is read but never followed: primary data files only).
struct ST_LobPointer
{
    ULONGLONG nTimestamp;
    UINT nPage;
    WORD nFile;
    WORD nSlot;
};

struct ST_OverflowEntry
{
    UINT nLength;       // end offset of the piece within the value
    UINT nPage;
    WORD nFile;
    WORD nSlot;
};

// The record at p, which must hold kLobPointerSize / kOverflowEntrySize bytes.
ST_LobPointer ReadLobPointer(const BYTE* p);
ST_OverflowEntry ReadOverflowEntry(const BYTE* p);

// Where a link of the walk leads, from either record.
struct ST_LargeValueLink
{
    ULONGLONG nEndOffset;   // end of the link's data within the value (as recorded; not trusted)
    UINT nPage;
    WORD nSlot;
};

// One large-value record, parsed and checked against its page.
struct ST_LargeValueRecord
{
    WORD nKind;
    UINT nDataOffset;       // small root and data: page offset of the data
    UINT nDataLength;
    std::vector<ST_LargeValueLink> links;   // internal nodes and large roots
    bool bLinksCut;         // the link count claimed more links than the record holds
};

// Outcome of parsing a large-value record.
enum ELargeValueRecordParse
{
    kLobRecordOk,
    kLobRecordNotTextPage,  // header version not 1 or page type not 3 / 4
    kLobRecordNoSlot,       // the slot lies beyond the slot count or its entry is outside 96 ... 8189
    kLobRecordDamaged,      // length or data outside the page, too short for its kind
    kLobRecordUnknownKind,
};

// The root a text pointer names. False when the bytes are not 16 long.
bool ParseTextPointer(const BYTE* pValue, UINT nLength, ST_LobPointer& pointer);

// The links of an in-row root, and its kind. False when the bytes are no in-row root: shorter than one link,
// not 12 + 12n long, or of another kind than 2 or 4.
bool ParseInRowRoot(const BYTE* pValue, UINT nLength, BYTE& nKind, std::vector<ST_LargeValueLink>& links);

// Parses the record in slot nSlot of a text page (kPageSize bytes, torn bits already repaired).
ELargeValueRecordParse ParseLargeValueRecord(const BYTE* pPage, WORD nSlot, ST_LargeValueRecord& record);

// Reads pages for the walk.
class ILargeValuePageSource
{
public:
    virtual ~ILargeValuePageSource() {}
    // Reads page nPage whole into pPage (kPageSize bytes) with its torn bits repaired. False when the page
    // lies outside the file or cannot be read whole.
    virtual bool ReadPage(UINT nPage, BYTE* pPage) = 0;
};

// Receives a value's bytes in order.
class ILargeValueSink
{
public:
    virtual ~ILargeValueSink() {}
    // False when the bytes could not be kept; the walk then stops.
    virtual bool Append(const BYTE* pBytes, UINT nLength) = 0;
};

// Outcome of a walk.
enum ELargeValueResult
{
    kLargeValueComplete,    // every record of the value was read
    kLargeValuePartial,     // some records could not be read; the readable pieces were delivered in order
    kLargeValueNotFound,    // the pointer leads to no large-value record; nothing was delivered
    kLargeValueLoop,        // a record was reached a second time: the chain is damaged
    kLargeValueTooDeep,     // the tree is deeper than kMaxLargeValueDepth
    kLargeValueTooLarge,    // the value grew past kMaxLargeValueBytes
    kLargeValueSinkFailed,  // the sink refused bytes
};

// True for the results after which the delivered bytes are the value, whole or with unreadable pieces left out;
// false for a damaged chain (loop, depth, size), a missing value and a sink failure.
inline bool LargeValueUsable(ELargeValueResult result)
{
    return result == kLargeValueComplete || result == kLargeValuePartial;
}

// Follows a value from its in-row pointer through its records and hands every piece, in order, to the sink.
// Every record is visited at most once per value, the tree is followed at most kMaxLargeValueDepth levels deep
// and at most kMaxLargeValueBytes are delivered, so a damaged file can neither hang nor exhaust the disk.
class CLargeValueReader
{
public:
    CLargeValueReader(ILargeValuePageSource& source, ILargeValueSink& sink);

    // The in-row bytes of a complex column: a 16-byte text pointer, or an in-row root.
    ELargeValueResult ReadInRowValue(const BYTE* pValue, UINT nLength);
    // Starts at one record (a text pointer's root, or a link).
    ELargeValueResult ReadFromRecord(UINT nPage, WORD nSlot);

    ULONGLONG GetBytesDelivered() const { return m_nBytes; }
    // The kind of the first record read (the value's root), 0xFFFF before any.
    WORD GetRootKind() const { return m_nRootKind; }

private:
    CLargeValueReader(const CLargeValueReader&) = delete;
    CLargeValueReader& operator=(const CLargeValueReader&) = delete;

    ELargeValueResult ReadLinks(const std::vector<ST_LargeValueLink>& links, UINT nDepth);
    ELargeValueResult ReadRecord(UINT nPage, WORD nSlot, UINT nDepth);
    ELargeValueResult Deliver(const BYTE* pBytes, UINT nLength);
    bool LoadPage(UINT nPage);

    ILargeValuePageSource& m_Source;
    ILargeValueSink& m_Sink;
    std::set<std::pair<UINT, WORD>> m_Visited;
    std::vector<BYTE> m_Page;       // the page last read
    UINT m_nPageInBuffer;
    bool m_bPageValid;
    ULONGLONG m_nBytes;
    bool m_bPartial;
    WORD m_nRootKind;
    UINT m_nRecordsRead;            // records found and parsed
};
