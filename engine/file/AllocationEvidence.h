// AllocationEvidence.h - the pages a file shows to be in use without taking the pages' own word for it: for the
// intervals whose PFS page is missing or not believed (PageAllocation.h).
// Classes: CAllocationEvidence. Contents: ST_AllocationUnitRoots.
//
// A stale copy of a freed page still names its object, and stale pages may even be linked into a chain of their own:
// nothing on such a page tells it from a live one. Where the PFS page cannot say, what shows a page in use lies
// outside it:
//   - the IAM chain of its allocation unit, from the first IAM page the catalog records for the unit: the IAM pages
//     themselves, the pages their single-page slots name, and the pages of the extents their bitmaps give the unit
//     (unless the GAM marks the extent free);
//   - the first page the catalog records for the unit;
//   - the page chain: a page linked both ways with a page already shown in use;
//   - across one damaged page: where a page shown in use links to a page that is not its unit's, the one page in
//     question of the unit whose opposite link names that same page, whose slot array is whole, and which no other
//     page of the unit claims the place of (so that a stale copy of a page never stands in beside the live one).
// A page is shown in use only for a unit its own header names, so a stale page in an extent that another unit took
// over stays out.
//
// IAM pages (type 10) and GAM pages (type 8), torn bits repaired, hold two records at fixed places (the slot entries
// of files written by SQL Server 2000 carry stray high bits, as on the PFS page):
//   OFFSET  SIZE  DESCRIPTION
//   96      94    header record; on an IAM page: at 136 the first page of the interval of 511232 pages its bitmap
//                 maps, at 142 eight single-page slots (each a page pointer: page number (4), file number (2); page 0
//                 is an empty slot)
//   190     4     bitmap record header (its length at 192: 7992)
//   194     7988  one bit per extent of 8 pages, extent e at bit e % 8 of byte e / 8, least significant first: on an
//                 IAM page set = the extent is the unit's; on a GAM page set = the extent is free
// A GAM page stands at page 2 for the first interval and at the first page of every later one. Pages of other files
// than the primary one (file number 1) are never followed.
#pragma once
#include <windows.h>

#include <functional>
#include <set>
#include <unordered_set>
#include <vector>

// What the catalog records of one allocation unit (SQL Server 2000: of one index of an object).
struct ST_AllocationUnitRoots
{
    ULONGLONG nUnit;        // what the unit's page headers name (see CAllocationEvidence::PageBelongs)
    UINT nFirstIamPage;     // 0: none recorded
    UINT nFirstPage;        // 0: none recorded
};

class CAllocationEvidence
{
public:
    // Reads page nPage whole (8192 bytes) with its torn bits repaired; false when it cannot.
    typedef std::function<bool(UINT nPage, BYTE* pPage)> ReadPage;
    // Whether a page's header names the unit.
    typedef std::function<bool(const BYTE* pPage, ULONGLONG nUnit)> PageBelongs;
    // Whether a page's state is in question: only such pages are kept in the evidence.
    typedef std::function<bool(UINT nPage)> InQuestion;

    void Clear();

    // Follows the IAM chain and the first page of every unit, then the page chains from every page so shown, across
    // damaged pages to the pages of candidates (the data and index pages in question). Pages at or past nFilePages
    // are never read. shouldStop is asked before every page read; true ends the work.
    void Build(const std::vector<ST_AllocationUnitRoots>& units, ULONGLONG nFilePages, const ReadPage& read,
               const PageBelongs& belongs, const InQuestion& inQuestion, const std::function<bool()>& shouldStop,
               const std::vector<UINT>& candidates = std::vector<UINT>());

    // True once an IAM chain could be followed: the file's allocation pages can be read, and a page in question they
    // do not show in use is taken for a stale copy.
    bool IsAvailable() const { return m_bAvailable; }
    // A page in question that something other than the page shows in use.
    bool IsShownInUse(UINT nPage) const { return m_ShownInUse.count(nPage) != 0; }
    // False when an IAM chain of the unit could not be followed to its end: a page of the unit that nothing shows in
    // use may then be live, and leaving it out is damage.
    bool WasUnitFollowed(ULONGLONG nUnit) const { return m_UnitsNotFollowed.count(nUnit) == 0; }

    // Appends to pages the pages the IAM chain from nFirstIamPage gives the unit, whatever their headers say: the
    // pages its single-page slots name and the pages of the extents its bitmaps give the unit (unless the GAM marks
    // the extent free); the IAM pages themselves are left out. A page may come twice. False when the chain could not
    // be followed to its end (an IAM page unreadable or not the unit's, or shouldStop said so).
    static bool ListUnitPages(UINT nFirstIamPage, ULONGLONG nUnit, ULONGLONG nFilePages, const ReadPage& read,
                              const PageBelongs& belongs, const std::function<bool()>& shouldStop,
                              std::vector<UINT>& pages);
    // Whether an IAM page (torn bits repaired) gives its unit nothing: no single page, no extent, and no next IAM page.
    // The server empties the IAM chain of a unit it frees, so a stale first IAM page of a unit is such a page.
    static bool IsEmptyIamChain(const BYTE* pIam);

private:
    struct ST_Walk;
    // One page an IAM chain gives its unit; bIamPage for the chain's own pages.
    typedef std::function<void(UINT nPage, bool bIamPage)> VisitPage;

    // Visits every IAM page of the chain and every page it gives the unit; false when the chain could not be
    // followed to its end.
    static bool WalkIamChain(ST_Walk& walk, UINT nFirstIamPage, ULONGLONG nUnit, const VisitPage& visit);
    static void TakeIamPage(ST_Walk& walk, const BYTE* pIam, const VisitPage& visit);
    void FollowIamChain(ST_Walk& walk, const ST_AllocationUnitRoots& unit);
    // True when the GAM page of the interval marks the extent free (false too when the GAM page cannot be read).
    static bool IsExtentFreeByGam(ST_Walk& walk, UINT nFirstPage);
    void Show(ST_Walk& walk, UINT nPage, ULONGLONG nUnit);
    void FollowPageChains(ST_Walk& walk);
    // Shows the candidates that continue a shown chain across one damaged page; true when any was shown.
    bool BridgeDamagedPages(ST_Walk& walk, const std::vector<UINT>& candidates);

    bool m_bAvailable = false;
    std::unordered_set<UINT> m_ShownInUse;
    std::set<ULONGLONG> m_UnitsNotFollowed;
};
