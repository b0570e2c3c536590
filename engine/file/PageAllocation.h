// PageAllocation.h - the allocation states of a file's pages, as far as its PFS pages can be believed.
// Classes: CPageAllocation.
//
// A page the server freed keeps its old bytes until the space is used again: a stale copy of a data or catalog
// page still names its object. Only the PFS pages (PfsLayout.h) tell it apart, and a damaged PFS page would hide up
// to 8088 live pages. So a PFS page's states are used only while they are believable:
//   - the page reads as a valid PFS page (IsValidPfsPage),
//   - every state byte is one the server writes (bit 7 clear, fill level 0 ... 4),
//   - the file's own fixed pages in its interval are marked allocated (the file header, PFS, GAM, SGAM,
//     differential and bulk-changed maps and the boot page in the first interval; the PFS page itself, and a GAM
//     interval's maps, in later ones),
//   - no page the file shows to be in use is marked free (NoteLivePage: a page linked both ways into a live chain).
// The state of a page whose interval's PFS page is missing or not believed is in question. Such a page is in use
// only where other allocation pages, the catalog or the page chains show it (AllocationEvidence.h); a stale copy
// is then still left out. Without such evidence (none could be read) every page in question is kept.
//
// Plain C++ over the layout headers, so that it can be fuzzed natively.
#pragma once
#include <windows.h>

#include <utility>
#include <vector>

#include "AllocationEvidence.h"

class CPageAllocation
{
public:
    // Forgets every state; nFilePages bounds what is kept (0: unknown).
    void Reset(ULONGLONG nFilePages);

    // Takes the states of a page read as page nPageNumber when it is a believable PFS page; otherwise its interval
    // (when nPageNumber is a PFS page number) stays unknown.
    void RecordPfsPage(const BYTE* pPage, UINT nPageNumber);

    // A page the file shows to be in use. Marked free by its PFS page, it proves that page wrong: its interval is
    // no longer believed.
    void NoteLivePage(UINT nPage);

    // True when a believed PFS page marks nPage as not allocated, or when nPage is in question and the evidence, once
    // set, does not show it in use.
    bool IsPageFree(UINT nPage) const;

    // Whether the state of a page of the file is in question: its interval's PFS page is missing or not believed.
    bool IsInQuestion(UINT nPage) const;
    // Whether any page of the file is in question.
    bool HasPagesInQuestion() const;
    // What shows pages in question in use, once the catalog is read (SetEvidence; Reset forgets it).
    void SetEvidence(CAllocationEvidence evidence) { m_Evidence = std::move(evidence); }
    const CAllocationEvidence& GetEvidence() const { return m_Evidence; }

    // PFS pages read as PFS pages but not believed (their intervals keep every page).
    UINT GetIntervalsNotBelieved() const { return m_nNotBelieved; }

private:
    enum EIntervalState : BYTE
    {
        kIntervalUnknown,
        kIntervalBelieved,
        kIntervalNotBelieved,
    };

    bool IsBelievable(const BYTE* pPage, UINT nPageNumber) const;
    EIntervalState StateOfInterval(UINT nPage) const;
    void Distrust(UINT nInterval);

    ULONGLONG m_nFilePages = 0;
    std::vector<BYTE> m_Intervals;          // EIntervalState per interval
    std::vector<BYTE> m_AllocatedBits;      // one bit per page: set = allocated
    UINT m_nNotBelieved = 0;
    CAllocationEvidence m_Evidence;
};
