// PfsLayout.h - the page-free-space (PFS) page: one state byte per page of its interval, among them the bit
// that says whether the page is allocated.
// Contents: layout constants, IsPfsPageNumber, PfsPageOfPage, PfsFirstPageOfInterval, IsValidPfsPage,
//           ReadPfsState, PfsStateIsAllocated.
//
// PFS pages lie at page 1 and then at every multiple of 8088 (8088, 16176, ...). The one at page 1 covers pages
// 0 ... 8087, the one at page k * 8088 the pages k * 8088 ... k * 8088 + 8087. A PFS page has the page header
// of PageLayout.h (type 11) and one record, at the start of the record area:
//
//   OFFSET  SIZE  DESCRIPTION
//   96      1     record status bits (not read)
//   97      1     second status byte (not read)
//   98      2     record length, header included: 8092 on every PFS page seen (4 + 8088), unsigned
//   100     8088  one state byte per page of the interval, page i of the interval at offset 100 + i
//
// State byte bits: 0x40 the page is allocated; 0x20 it lies in a mixed extent; 0x10 it is an IAM page; 0x08 it
// holds ghost records; bits 0 ... 2 its fill level (not read).
//
// The record is taken at its fixed place, not through slot 0: files written by SQL Server 2000 carry stray high
// bits in that slot entry (0x0160, 0x0260 for 0x0060), as on the boot page.
//
// A page the server freed keeps its old bytes until the space is used again. Such a stale copy of a data page
// still carries its object's id in the header, but its state byte has the allocated bit clear.
#pragma once
#include "PageLayout.h"

const UINT kPagesPerPfsInterval = 8088;
const UINT kFirstPfsPage = 1;

const UINT kPfsRecordOffset = kPageHeaderSize;      // 96
const UINT kPfsRecordLengthOffset = kPfsRecordOffset + 2;
const UINT kPfsRecordHeaderSize = 4;
const UINT kPfsStatesOffset = kPfsRecordOffset + kPfsRecordHeaderSize;  // 100
// The record must end before the slot array's first entry.
const UINT kPfsRecordAreaEnd = kPageSize - kSlotEntrySize;

const BYTE kPfsStateAllocated = 0x40;

// True for the page numbers at which PFS pages lie: 1, 8088, 16176, ...
inline bool IsPfsPageNumber(UINT nPage)
{
    return nPage == kFirstPfsPage || (nPage != 0 && nPage % kPagesPerPfsInterval == 0);
}

// The PFS page whose interval holds nPage.
inline UINT PfsPageOfPage(UINT nPage)
{
    return nPage < kPagesPerPfsInterval ? kFirstPfsPage : nPage - nPage % kPagesPerPfsInterval;
}

// The first page of the interval a PFS page covers (page 0 for the PFS page at page 1).
inline UINT PfsFirstPageOfInterval(UINT nPfsPage)
{
    return nPfsPage == kFirstPfsPage ? 0 : nPfsPage;
}

// True when pPage (kPageSize bytes, torn bits repaired), read as page nPageNumber, is a PFS page whose state
// bytes can be used: it lies where PFS pages lie, says it is a PFS page and that it is page nPageNumber, and its
// record holds the state bytes of the whole interval inside the record area.
inline bool IsValidPfsPage(const BYTE* pPage, UINT nPageNumber)
{
    if (!IsPfsPageNumber(nPageNumber))
        return false;
    if (PageByte(pPage, kPageTypeOffset) != kPageTypePfs || PageDword(pPage, kPageIdOffset) != nPageNumber)
        return false;
    UINT nRecordLength = PageWord(pPage, kPfsRecordLengthOffset);
    if (nRecordLength < kPfsRecordHeaderSize + kPagesPerPfsInterval)
        return false;
    return kPfsRecordOffset + nRecordLength <= kPfsRecordAreaEnd;
}

// The state byte of nPage from the valid PFS page pPfsPage at nPfsPage; false when nPage lies outside its interval.
inline bool ReadPfsState(const BYTE* pPfsPage, UINT nPfsPage, UINT nPage, BYTE& nState)
{
    if (PfsPageOfPage(nPage) != nPfsPage)
        return false;
    UINT nIndex = nPage - PfsFirstPageOfInterval(nPfsPage);
    if (nIndex >= kPagesPerPfsInterval)
        return false;
    nState = PageByte(pPfsPage, kPfsStatesOffset + nIndex);
    return true;
}

inline bool PfsStateIsAllocated(BYTE nState)
{
    return (nState & kPfsStateAllocated) != 0;
}
