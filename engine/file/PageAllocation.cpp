/*
 * Decides for each page of a file whether it is free, from PFS pages where they can be believed
 * and from separate evidence elsewhere. RecordPfsPage checks a PFS page and stores its states as
 * bits, and NoteLivePage withdraws belief from an interval whose states a live page contradicts.
 * IsPageFree reads the bits only for believed intervals and otherwise asks the evidence. Reset
 * must come first for a file, since it sets the page count that bounds the bits and drops the
 * evidence.
 */
#include "PageAllocation.h"

#include <cstddef>

#include "PfsLayout.h"

namespace {

// State byte bits the server never sets, and the fill levels it writes (0 empty ... 4 full).
const BYTE kPfsStateUnusedBit = 0x80;
const BYTE kPfsFillLevelMask = 0x07;
const BYTE kPfsHighestFillLevel = 4;

// The fixed pages of the first interval: file header, PFS, GAM, SGAM, differential and bulk-changed maps, boot.
const UINT kFirstIntervalFixedPages[] = {0, 1, 2, 3, 6, 7, 9};
// Every GAM interval has its GAM and SGAM pages first and its two maps 6 and 7 pages on.
const UINT kGamIntervalFixedPages[] = {0, 1, 6, 7};

// Page numbers are 32 bits wide.
const ULONGLONG kPageNumberLimit = 0x100000000ULL;

bool StateIsWritten(BYTE nState)
{
    // For example 0x44 passes with fill level 4, while 0x45 fails on level 5 and 0x80 on the
    // unused bit.
    return (nState & kPfsStateUnusedBit) == 0 && (nState & kPfsFillLevelMask) <= kPfsHighestFillLevel;
}

}  // namespace

void CPageAllocation::Reset(ULONGLONG nFilePages)
{
    m_nFilePages = nFilePages;
    m_Intervals.clear();
    m_AllocatedBits.clear();
    m_nNotBelieved = 0;
    m_Evidence.Clear();
}

bool CPageAllocation::IsBelievable(const BYTE* pPage, UINT nPageNumber) const
{
    UINT nFirst = PfsFirstPageOfInterval(nPageNumber);
    for (UINT nIndex = 0; nIndex < kPagesPerPfsInterval; nIndex++) {
        if (!StateIsWritten(PageByte(pPage, kPfsStatesOffset + nIndex)))
            return false;
    }
    // A page whose state cannot be read from this PFS page counts as allocated, so only a state
    // that says "free" can speak against the page.
    auto allocated = [&](ULONGLONG nPage) {
        BYTE nState = 0;
        return nPage >= kPageNumberLimit || !ReadPfsState(pPage, nPageNumber, (UINT)nPage, nState) ||
               PfsStateIsAllocated(nState);
    };
    if (!allocated(nPageNumber))
        return false;
    if (nFirst == 0) {
        for (UINT nPage : kFirstIntervalFixedPages) {
            if (!allocated(nPage))
                return false;
        }
    }
    // The GAM intervals that start inside this PFS interval (never the first: its pages are checked above).
    ULONGLONG nGam = ((ULONGLONG)nFirst + kPagesPerGamInterval - 1) / kPagesPerGamInterval * kPagesPerGamInterval;
    // With 511232 pages to a GAM interval and 8088 to a PFS interval, the PFS interval starting at
    // 509544 rounds up to 511232 and checks pages 511232, 511233, 511238 and 511239. A start of 0
    // stays 0 and skips the loop.
    for (; nGam != 0 && nGam < (ULONGLONG)nFirst + kPagesPerPfsInterval; nGam += kPagesPerGamInterval) {
        for (UINT nOffset : kGamIntervalFixedPages) {
            if (!allocated(nGam + nOffset))
                return false;
        }
    }
    return true;
}

void CPageAllocation::RecordPfsPage(const BYTE* pPage, UINT nPageNumber)
{
    if (!IsValidPfsPage(pPage, nPageNumber))
        return;
    UINT nInterval = nPageNumber / kPagesPerPfsInterval;
    // Intervals skipped by the growth read as unknown, so PFS pages may be recorded in any order.
    if (m_Intervals.size() <= nInterval)
        m_Intervals.resize((size_t)nInterval + 1, kIntervalUnknown);
    if (!IsBelievable(pPage, nPageNumber)) {
        Distrust(nInterval);
        return;
    }

    UINT nFirst = PfsFirstPageOfInterval(nPageNumber);
    ULONGLONG nEnd = (ULONGLONG)nFirst + kPagesPerPfsInterval;
    // Only pages inside the file can be asked about; the bits stay as small as the file.
    if (m_nFilePages != 0 && m_nFilePages < nEnd)
        nEnd = m_nFilePages;
    if (nEnd > kPageNumberLimit)
        nEnd = kPageNumberLimit;
    if (nEnd > nFirst) {
        // The bits are indexed by page number from page 0, not per interval: a file of 10000 pages
        // needs 1250 bytes.
        size_t nBytesNeeded = (size_t)((nEnd + 7) / 8);
        if (m_AllocatedBits.size() < nBytesNeeded)
            m_AllocatedBits.resize(nBytesNeeded, 0);
        for (ULONGLONG nAt = nFirst; nAt < nEnd; nAt++) {
            UINT nPage = (UINT)nAt;
            BYTE nState = 0;
            ReadPfsState(pPage, nPageNumber, nPage, nState);
            BYTE nBit = (BYTE)(1 << (nPage % 8));
            if (PfsStateIsAllocated(nState))
                m_AllocatedBits[nPage / 8] |= nBit;
            else
                m_AllocatedBits[nPage / 8] &= (BYTE)~nBit;
        }
    }
    // Disbelief lasts until Reset: recording the page again cannot undo what NoteLivePage or an
    // earlier check found. The bits just written then go unread.
    if (m_Intervals[nInterval] == kIntervalNotBelieved)
        return;
    m_Intervals[nInterval] = kIntervalBelieved;
}

void CPageAllocation::Distrust(UINT nInterval)
{
    if (m_Intervals.size() <= nInterval)
        m_Intervals.resize((size_t)nInterval + 1, kIntervalUnknown);
    // Counts an interval once, however many live pages contradict it.
    if (m_Intervals[nInterval] != kIntervalNotBelieved)
        m_nNotBelieved++;
    m_Intervals[nInterval] = kIntervalNotBelieved;
}

CPageAllocation::EIntervalState CPageAllocation::StateOfInterval(UINT nPage) const
{
    UINT nInterval = PfsPageOfPage(nPage) / kPagesPerPfsInterval;
    return nInterval < m_Intervals.size() ? (EIntervalState)m_Intervals[nInterval] : kIntervalUnknown;
}

void CPageAllocation::NoteLivePage(UINT nPage)
{
    if (IsPageFree(nPage))
        Distrust(PfsPageOfPage(nPage) / kPagesPerPfsInterval);
}

bool CPageAllocation::IsInQuestion(UINT nPage) const
{
    return (m_nFilePages == 0 || nPage < m_nFilePages) && StateOfInterval(nPage) != kIntervalBelieved;
}

bool CPageAllocation::HasPagesInQuestion() const
{
    // Rounds up so that a partial last interval counts: 10000 pages make two. With the file size
    // unknown, only intervals recorded so far can be examined.
    ULONGLONG nIntervals = m_nFilePages != 0 ? (m_nFilePages + kPagesPerPfsInterval - 1) / kPagesPerPfsInterval
                                             : m_Intervals.size();
    for (ULONGLONG nInterval = 0; nInterval < nIntervals; nInterval++) {
        if (nInterval >= m_Intervals.size() || m_Intervals[(size_t)nInterval] != kIntervalBelieved)
            return true;
    }
    return false;
}

bool CPageAllocation::IsPageFree(UINT nPage) const
{
    // Without evidence a page in question is kept, as is a page past the end of the file, because
    // wrongly calling a page free would lose live data.
    if (StateOfInterval(nPage) != kIntervalBelieved)
        return IsInQuestion(nPage) && m_Evidence.IsAvailable() && !m_Evidence.IsShownInUse(nPage);
    size_t nByte = nPage / 8;
    if (nByte >= m_AllocatedBits.size())
        return false;
    return (m_AllocatedBits[nByte] & (1 << (nPage % 8))) == 0;
}
