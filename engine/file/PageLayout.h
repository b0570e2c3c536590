// PageLayout.h - the 8192-byte database page as the engine reads it: the 96-byte page header and the
// slot array at the end of the page.
// Contents: layout constants, ST_PageHeader, ReadPageHeader, GetSlotRecordOffset, PageAllocUnitId,
//           PageBelongsToAllocUnit, PageIdMatches, PageHasTornBits, PageChecksum, PageChecksumMatches,
//           PageSectorsAgree.
//
// Page n of a database file occupies the bytes n * 8192 ... n * 8192 + 8191. All integers are
// little-endian; offsets are from the start of the page.
//
//   OFFSET  SIZE  DESCRIPTION
//   0       1     header version: 1 on every page the server has formatted (0 on pages never written)
//   1       1     page type (kPageType... below)
//   2       2     type flag bits and index level (not read)
//   4       2     flag bits; bit 8 (bit 0 of the byte at offset 5): the page carries torn bits; bit 9: the page
//                 carries a checksum
//   6       2     index id, unsigned
//   8       4     previous page number, unsigned
//   12      2     file number of the previous page (not read)
//   14      2     minimum record length (not read)
//   16      4     next page number, unsigned
//   20      2     file number of the next page (not read)
//   22      2     slot count, unsigned
//   24      4     object id, unsigned (from SQL Server 2005 on: bits 16..47 of the allocation unit id)
//   28      2     free byte count: the page size less the header, the slot array and every record's bytes
//   30      2     offset of the free space behind the last record: every record ends at or before it
//   32      4     page id: the page's own number, unsigned
//   36      2     file number of the page (not read)
//   38      2     reserved count (not read)
//   40      10    log sequence number of the page's last change
//   50      8     transaction fields (not read)
//   58      2     ghost count: records of the page marked as ghosts (deleted rows not yet cleaned up)
//   60      4     torn bits, unsigned; the page checksum instead on a page whose checksum flag is set
//   64      32    reserved (not read)
//   96      ...   record area; records start at offsets 96 ... 8189
//   8190-2i 2     slot i: offset of the record in slot i, unsigned (i = 0 ... slot count - 1)
//
// The slot array grows down from the end of the page: slot 0 is the page's last two bytes. An entry is
// read only while it lies behind the header (8190 - 2i >= 96, i.e. i <= 4047), and its value is used only
// when it lies in 96 ... 8189.
//
// Torn-page detection: the server writes a 2-bit pattern into the two low bits of the last byte of every
// 512-byte sector and keeps the original bits of sector k (k = 1 ... 15) in bits 2k, 2k+1 of the torn-bits
// field, whose bits 0 and 1 hold the pattern itself. A page whose torn-bits flag is set must be repaired before
// its records or slot array are used; a sector whose pattern differs was written at another time (a torn write).
//
// Page checksum (SQL Server 2005 on, the database option that every new database has): the 32-bit words of each
// sector k (k = 0 ... 15) are combined by exclusive or, the checksum field itself left out, the result rotated
// left by 15 - k bits, and the sixteen results combined by exclusive or. Any byte changed after the server wrote
// the page changes the sum.
#pragma once
#include <windows.h>

#include <cstring>

// Sizes.
const UINT kPageSize = 8192;
const UINT kPageHeaderSize = 96;
const UINT kSectorSize = 512;
const UINT kSectorsPerPage = kPageSize / kSectorSize;

// Header field offsets.
const UINT kHeaderVersionOffset = 0;
const UINT kPageTypeOffset = 1;
const UINT kFlagBitsOffset = 4;
const UINT kIndexIdOffset = 6;
const UINT kPrevPageOffset = 8;
const UINT kNextPageOffset = 16;
const UINT kSlotCountOffset = 22;
const UINT kObjectIdOffset = 24;
const UINT kFreeCountOffset = 28;
const UINT kFreeDataOffset = 30;
const UINT kPageIdOffset = 32;
const UINT kGhostCountOffset = 58;
const UINT kTornBitsOffset = 60;
const UINT kChecksumOffset = kTornBitsOffset;

// Flag bits (16-bit field at kFlagBitsOffset).
const WORD kPageFlagTornBits = 0x0100;
const WORD kPageFlagChecksum = 0x0200;

// Page types the engine knows by name.
const BYTE kPageTypeData = 1;
const BYTE kPageTypeIndex = 2;
const BYTE kPageTypeTextMix = 3;
const BYTE kPageTypeTextTree = 4;
const BYTE kPageTypeGam = 8;
const BYTE kPageTypeSgam = 9;
const BYTE kPageTypeIam = 10;
const BYTE kPageTypePfs = 11;
const BYTE kPageTypeBoot = 13;
const BYTE kPageTypeFileHeader = 15;

// Every GAM interval of 511232 pages starts with its GAM and SGAM pages (the first interval's at pages 2 and 3).
const UINT kPagesPerGamInterval = 511232;

// The header version text pages must carry.
const BYTE kPageHeaderVersion = 1;

// Slot array.
const UINT kSlotEntrySize = 2;
const UINT kMinRecordOffset = kPageHeaderSize;      // first byte a record may start at
const UINT kMaxRecordOffset = kPageSize - 3;        // 8189: the last offset a slot entry may name
const UINT kReadableSlotEntries = (kPageSize - kPageHeaderSize) / kSlotEntrySize;  // 4048 (slots 0 ... 4047)
// The least bytes a record of a data page takes: status bytes, F and the column count (a table has a column), and one
// byte of null bitmap or fixed data. A slot is only made for a record, and a slot left empty by a deleted record is
// taken again before the array grows, so no page holds more slots than records of this size fit beside them.
const UINT kMinDataRecordSize = 7;
const UINT kMaxDecodableSlotCount = (kPageSize - kPageHeaderSize) / (kMinDataRecordSize + kSlotEntrySize);  // 899

// Offset of slot i's entry; only meaningful for i < kReadableSlotEntries.
inline UINT SlotEntryOffset(UINT nSlot)
{
    return kPageSize - kSlotEntrySize * (nSlot + 1);
}

// Little-endian readers for a page buffer of kPageSize bytes; callers pass offsets inside the page.
inline BYTE PageByte(const BYTE* pPage, UINT nOffset)
{
    return pPage[nOffset];
}

inline WORD PageWord(const BYTE* pPage, UINT nOffset)
{
    return (WORD)(pPage[nOffset] | (pPage[nOffset + 1] << 8));
}

inline DWORD PageDword(const BYTE* pPage, UINT nOffset)
{
    return (DWORD)pPage[nOffset] | ((DWORD)pPage[nOffset + 1] << 8) | ((DWORD)pPage[nOffset + 2] << 16) |
           ((DWORD)pPage[nOffset + 3] << 24);
}

// The header fields the engine uses, decoded.
struct ST_PageHeader
{
    BYTE nHeaderVersion;
    BYTE nType;
    WORD nFlagBits;
    WORD nIndexId;
    UINT nPrevPage;
    UINT nNextPage;
    WORD nSlotCount;
    UINT nObjectId;
    UINT nPageId;
    DWORD nTornBits;
};

// Decodes the header of a kPageSize-byte page.
inline ST_PageHeader ReadPageHeader(const BYTE* pPage)
{
    ST_PageHeader header;
    header.nHeaderVersion = PageByte(pPage, kHeaderVersionOffset);
    header.nType = PageByte(pPage, kPageTypeOffset);
    header.nFlagBits = PageWord(pPage, kFlagBitsOffset);
    header.nIndexId = PageWord(pPage, kIndexIdOffset);
    header.nPrevPage = PageDword(pPage, kPrevPageOffset);
    header.nNextPage = PageDword(pPage, kNextPageOffset);
    header.nSlotCount = PageWord(pPage, kSlotCountOffset);
    header.nObjectId = PageDword(pPage, kObjectIdOffset);
    header.nPageId = PageDword(pPage, kPageIdOffset);
    header.nTornBits = PageDword(pPage, kTornBitsOffset);
    return header;
}

inline bool PageHasTornBits(const BYTE* pPage)
{
    return (PageWord(pPage, kFlagBitsOffset) & kPageFlagTornBits) != 0;
}

// Number of slot entries that are read: the slot count, but never an entry inside the header.
inline UINT ReadableSlotCount(const BYTE* pPage)
{
    UINT nSlots = PageWord(pPage, kSlotCountOffset);
    return nSlots < kReadableSlotEntries ? nSlots : kReadableSlotEntries;
}

// Number of slot entries a reader of the page's records takes: none where the slot count is more than a page can
// hold (the record pass skips such a page whole, naming it), else ReadableSlotCount. What the records of pages show
// (a table's data pages, the shape of a unit's records) is judged by the records the table's reader will give.
inline UINT DecodableSlotCount(const BYTE* pPage)
{
    return PageWord(pPage, kSlotCountOffset) > kMaxDecodableSlotCount ? 0 : ReadableSlotCount(pPage);
}

// The record offset of slot nSlot. False when the entry is not read (beyond the slot count or inside
// the header) or its value lies outside 96 ... 8189; such slots are skipped.
inline bool GetSlotRecordOffset(const BYTE* pPage, UINT nSlot, UINT& nRecordOffset)
{
    nRecordOffset = 0;
    if (nSlot >= ReadableSlotCount(pPage))
        return false;
    UINT nValue = PageWord(pPage, SlotEntryOffset(nSlot));
    if (nValue < kMinRecordOffset || nValue > kMaxRecordOffset)
        return false;
    nRecordOffset = nValue;
    return true;
}

// Allocation unit id of a page (SQL Server 2005 and later): (index id << 48) | (object id << 16).
inline ULONGLONG AllocUnitIdOf(WORD nIndexId, UINT nObjectId)
{
    return ((ULONGLONG)nIndexId << 48) | ((ULONGLONG)nObjectId << 16);
}

inline ULONGLONG PageAllocUnitId(const BYTE* pPage)
{
    return AllocUnitIdOf(PageWord(pPage, kIndexIdOffset), PageDword(pPage, kObjectIdOffset));
}

// True when the page belongs to the allocation unit: its own id matches, or its index id is 0 and the
// id computed with index id 1 matches.
inline bool PageBelongsToAllocUnit(const BYTE* pPage, ULONGLONG nAllocUnitId)
{
    if (PageAllocUnitId(pPage) == nAllocUnitId)
        return true;
    return PageWord(pPage, kIndexIdOffset) == 0 && AllocUnitIdOf(1, PageDword(pPage, kObjectIdOffset)) == nAllocUnitId;
}

// The log sequence number of the page's last change: offset 40, the log file's sequence number (4), the log block's
// offset (4) and the record's slot (2). A newer copy of a page has the larger number.
const UINT kPageLsnOffset = 40;

struct ST_PageLsn
{
    UINT nFile;
    UINT nBlock;
    WORD nSlot;

    bool operator<(const ST_PageLsn& other) const
    {
        if (nFile != other.nFile)
            return nFile < other.nFile;
        if (nBlock != other.nBlock)
            return nBlock < other.nBlock;
        return nSlot < other.nSlot;
    }
};

inline ST_PageLsn ReadPageLsn(const BYTE* pPage)
{
    ST_PageLsn lsn;
    lsn.nFile = PageDword(pPage, kPageLsnOffset);
    lsn.nBlock = PageDword(pPage, kPageLsnOffset + 4);
    lsn.nSlot = PageWord(pPage, kPageLsnOffset + 8);
    return lsn;
}

// The page-id check: the header's page id equals the number the page was read by.
inline bool PageIdMatches(const BYTE* pPage, UINT nPageNumber)
{
    return PageDword(pPage, kPageIdOffset) == nPageNumber;
}

// The checksum of the page's bytes as the server computes it (header comment). The words of a sector are combined
// eight bytes at a time: exclusive or is the same in any grouping, and the two halves are joined at the end.
inline DWORD PageChecksum(const BYTE* pPage)
{
    const UINT kQwordsPerSector = kSectorSize / sizeof(ULONGLONG);
    DWORD nSum = 0;
    for (UINT nSector = 0; nSector < kSectorsPerPage; nSector++) {
        const BYTE* pSector = pPage + nSector * kSectorSize;
        ULONGLONG nSector64 = 0;
        for (UINT i = 0; i < kQwordsPerSector; i++) {
            ULONGLONG nWord;
            memcpy(&nWord, pSector + i * sizeof(ULONGLONG), sizeof(nWord));
            nSector64 ^= nWord;
        }
        DWORD nSector32 = (DWORD)nSector64 ^ (DWORD)(nSector64 >> 32);
        // The checksum field itself is left out: its own bits, taken in above, are taken out again.
        if (nSector == 0)
            nSector32 ^= PageDword(pPage, kChecksumOffset);
        UINT nRotate = kSectorsPerPage - 1 - nSector;
        nSum ^= nRotate == 0 ? nSector32 : (nSector32 << nRotate) | (nSector32 >> (32 - nRotate));
    }
    return nSum;
}

// False only for a page that carries a checksum (its flag set) which its bytes do not give.
inline bool PageChecksumMatches(const BYTE* pPage)
{
    return (PageWord(pPage, kFlagBitsOffset) & kPageFlagChecksum) == 0 ||
           PageChecksum(pPage) == PageDword(pPage, kChecksumOffset);
}

// False only for a page that carries torn bits (its flag set, before repair) one of whose sectors 1 ... 15 ends in
// another pattern than the one the torn-bits field keeps: the sectors were not written together.
inline bool PageSectorsAgree(const BYTE* pPage)
{
    if ((PageWord(pPage, kFlagBitsOffset) & kPageFlagTornBits) == 0)
        return true;
    const BYTE nPattern = (BYTE)(PageDword(pPage, kTornBitsOffset) & 3);
    for (UINT nSector = 1; nSector < kSectorsPerPage; nSector++) {
        if ((pPage[nSector * kSectorSize + kSectorSize - 1] & 3) != nPattern)
            return false;
    }
    return true;
}
