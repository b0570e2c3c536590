/*
 * Collects the pages shown to be in use by the allocation units themselves, so that a page in
 * question can be kept. Build starts from each unit's IAM chain and first page, then follows page
 * links from every page shown, and bridges single damaged pages until nothing new turns up. Show
 * is the one way in: it records a page and queues it for link following. The walk state lives for
 * one Build or ListUnitPages call; results stay in the object. A stop request ends all reading and
 * empties the result.
 */
#include "AllocationEvidence.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

#include "PageLayout.h"

namespace {

const UINT kHeaderRecordLengthOffset = 98;
const UINT kHeaderRecordLength = 94;
const UINT kIamStartPageOffset = 136;
const UINT kIamSinglePageSlotsOffset = 142;
// Eight pointers of 6 bytes run from 142 up to 190, where the bitmap record starts.
const UINT kIamSinglePageSlots = 8;
const UINT kPagePointerSize = 6;
// A page pointer is a 4-byte page number followed by a 2-byte file number.
const UINT kPagePointerFileOffset = 4;
const UINT kBitmapRecordLengthOffset = 192;
const UINT kBitmapOffset = 194;
const UINT kBitmapBytes = 7988;
// Four header bytes precede the bitmap, so the record is 7992 bytes long. Its 63904 bits, one per
// extent of 8 pages, cover 511232 pages.
const UINT kBitmapRecordLength = 4 + kBitmapBytes;
const UINT kPagesPerExtent = 8;
const UINT kFirstGamPage = 2;
const WORD kPrimaryFile = 1;

// Both records where an IAM or GAM page keeps them.
bool HasAllocationRecords(const BYTE* pPage, BYTE nType)
{
    // The type alone could survive on a damaged page. Both record lengths must match too, because
    // the bitmap is then read at a fixed offset.
    return PageByte(pPage, kPageTypeOffset) == nType &&
           PageWord(pPage, kHeaderRecordLengthOffset) == kHeaderRecordLength &&
           PageWord(pPage, kBitmapRecordLengthOffset) == kBitmapRecordLength;
}

// Bits count from the lowest of each byte: bit 10 is in byte 1 under mask 4.
bool IsBitSet(const BYTE* pBitmap, ULONGLONG nBit)
{
    return (pBitmap[nBit / 8] & (1 << (nBit % 8))) != 0;
}

}  // namespace

// The state of one Build: what it reads with, the GAM pages read so far, and the pages whose links are still to
// be followed.
struct CAllocationEvidence::ST_Walk
{
    // The callbacks are kept by reference, so the objects passed in must outlive the walk; a
    // temporary would dangle.
    ST_Walk(ULONGLONG nPages, const ReadPage& readPage, const PageBelongs& pageBelongs, const InQuestion& isInQuestion,
            const std::function<bool()>& stop)
        : nFilePages(nPages), read(readPage), belongs(pageBelongs), inQuestion(isInQuestion), shouldStop(stop)
    {
    }

    ULONGLONG nFilePages;
    const ReadPage& read;
    const PageBelongs& belongs;
    const InQuestion& inQuestion;
    const std::function<bool()>& shouldStop;
    bool bStopped = false;
    std::map<UINT, std::vector<BYTE>> gamBitmaps;           // by GAM interval; empty when unreadable
    std::deque<std::pair<UINT, ULONGLONG>> toFollow;        // shown pages with their unit, links not yet followed
    // Pages ever put in toFollow. They stay here after being taken out, so no page is followed
    // twice and circular links end.
    std::unordered_set<UINT> queued;
    std::map<UINT, ULONGLONG> shownUnits;                   // every page shown, with its unit

    // Reads a page of the file into pPage; false when it lies outside the file, cannot be read, or work must stop.
    bool Load(UINT nPage, BYTE* pPage)
    {
        // Once stopped, every later load fails at once, so the loops run out without asking
        // shouldStop again.
        if (bStopped || nPage >= nFilePages)
            return false;
        if (shouldStop()) {
            bStopped = true;
            return false;
        }
        return read(nPage, pPage);
    }

    // Reads a page in question and tells whether its header names the unit.
    bool LoadIfOfUnit(UINT nPage, ULONGLONG nUnit, BYTE* pPage)
    {
        // Page 0 stands for no link. The tests that need no read come first; pPage holds the page
        // only when the result is true.
        return nPage != 0 && inQuestion(nPage) && Load(nPage, pPage) && belongs(pPage, nUnit);
    }
};

void CAllocationEvidence::Clear()
{
    m_bAvailable = false;
    m_ShownInUse.clear();
    m_UnitsNotFollowed.clear();
}

void CAllocationEvidence::Build(const std::vector<ST_AllocationUnitRoots>& units, ULONGLONG nFilePages,
                                const ReadPage& read, const PageBelongs& belongs, const InQuestion& inQuestion,
                                const std::function<bool()>& shouldStop, const std::vector<UINT>& candidates)
{
    Clear();
    ST_Walk walk(nFilePages, read, belongs, inQuestion, shouldStop);
    std::vector<BYTE> page(kPageSize);
    // The first page is tried separately, so a unit whose IAM chain is broken can still be
    // followed through its page links.
    for (const ST_AllocationUnitRoots& unit : units) {
        FollowIamChain(walk, unit);
        if (walk.LoadIfOfUnit(unit.nFirstPage, unit.nUnit, page.data()))
            Show(walk, unit.nFirstPage, unit.nUnit);
    }
    FollowPageChains(walk);
    // A bridged page may link to further pages, and those may lead to another gap. Each successful
    // round shows at least one new candidate, so the loop ends.
    while (!walk.bStopped && BridgeDamagedPages(walk, candidates))
        FollowPageChains(walk);
    // Evidence cut short would leave live pages out: without the whole of it every page is kept.
    if (walk.bStopped)
        Clear();
}

// Calls visit with true for each IAM page and with false for the pages it allocates. False means
// the chain broke or work stopped; pages visited before that have already been reported. A first
// page of 0 is an empty chain and succeeds.
bool CAllocationEvidence::WalkIamChain(ST_Walk& walk, UINT nFirstIamPage, ULONGLONG nUnit, const VisitPage& visit)
{
    std::vector<BYTE> iam(kPageSize);
    std::unordered_set<UINT> visited;
    // The visited set ends the walk when a chain comes back to an IAM page already read.
    for (UINT nIam = nFirstIamPage; nIam != 0 && visited.insert(nIam).second;) {
        if (!walk.Load(nIam, iam.data()) || !HasAllocationRecords(iam.data(), kPageTypeIam) ||
            !walk.belongs(iam.data(), nUnit))
            return false;
        visit(nIam, true);
        TakeIamPage(walk, iam.data(), visit);
        nIam = PageDword(iam.data(), kNextPageOffset);
    }
    return !walk.bStopped;
}

void CAllocationEvidence::FollowIamChain(ST_Walk& walk, const ST_AllocationUnitRoots& unit)
{
    std::vector<BYTE> page(kPageSize);
    bool bFollowed = WalkIamChain(walk, unit.nFirstIamPage, unit.nUnit, [&](UINT nPage, bool bIamPage) {
        if (bIamPage) {
            // One valid IAM page is enough to make evidence available, even if the chain breaks
            // later.
            m_bAvailable = true;
            // The walk has already loaded this page and checked its unit, so only the question
            // test remains.
            if (walk.inQuestion(nPage))
                Show(walk, nPage, unit.nUnit);
        } else if (walk.LoadIfOfUnit(nPage, unit.nUnit, page.data())) {
            Show(walk, nPage, unit.nUnit);
        }
    });
    // Pages of this unit may be missing from the evidence, so the unit is remembered as
    // incomplete.
    if (!bFollowed)
        m_UnitsNotFollowed.insert(unit.nUnit);
}

// Appends to pages without clearing it and leaves the IAM pages out. The listed pages are not read
// here, so their headers are unchecked. On false the list holds what was found before the break.
bool CAllocationEvidence::ListUnitPages(UINT nFirstIamPage, ULONGLONG nUnit, ULONGLONG nFilePages,
                                       const ReadPage& read, const PageBelongs& belongs,
                                       const std::function<bool()>& shouldStop, std::vector<UINT>& pages)
{
    InQuestion anyPage = [](UINT) { return true; };
    ST_Walk walk(nFilePages, read, belongs, anyPage, shouldStop);
    return WalkIamChain(walk, nFirstIamPage, nUnit, [&](UINT nPage, bool bIamPage) {
        if (!bIamPage)
            pages.push_back(nPage);
    });
}

// True only for a chain of this single page that allocates nothing: no next page, eight zero slots
// and no bit set. Damaged records give false, so they are not taken for emptiness.
bool CAllocationEvidence::IsEmptyIamChain(const BYTE* pIam)
{
    if (!HasAllocationRecords(pIam, kPageTypeIam) || PageDword(pIam, kNextPageOffset) != 0)
        return false;
    for (UINT nSlot = 0; nSlot < kIamSinglePageSlots; nSlot++) {
        if (PageDword(pIam, kIamSinglePageSlotsOffset + nSlot * kPagePointerSize) != 0)
            return false;
    }
    const BYTE* pBitmap = pIam + kBitmapOffset;
    return std::all_of(pBitmap, pBitmap + kBitmapBytes, [](BYTE bits) { return bits == 0; });
}

void CAllocationEvidence::TakeIamPage(ST_Walk& walk, const BYTE* pIam, const VisitPage& visit)
{
    for (UINT nSlot = 0; nSlot < kIamSinglePageSlots; nSlot++) {
        UINT nAt = kIamSinglePageSlotsOffset + nSlot * kPagePointerSize;
        UINT nPage = PageDword(pIam, nAt);
        if (nPage != 0 && nPage < walk.nFilePages && PageWord(pIam, nAt + kPagePointerFileOffset) == kPrimaryFile)
            visit(nPage, false);
    }
    if (PageWord(pIam, kIamStartPageOffset + kPagePointerFileOffset) != kPrimaryFile)
        return;
    // Held in 64 bits so that adding the extent's distance cannot wrap.
    ULONGLONG nStart = PageDword(pIam, kIamStartPageOffset);
    const BYTE* pBitmap = pIam + kBitmapOffset;
    for (ULONGLONG nExtent = 0; nExtent < (ULONGLONG)kBitmapBytes * 8; nExtent++) {
        if (pBitmap[nExtent / 8] == 0) {
            // Skips a whole zero byte: from extent 8 this gives 15, and the loop's increment moves
            // on to 16.
            nExtent += 7;
            continue;
        }
        ULONGLONG nFirst = nStart + nExtent * kPagesPerExtent;
        // Extents ascend, so all the later ones lie outside the file as well.
        if (nFirst >= walk.nFilePages)
            return;
        if (!IsBitSet(pBitmap, nExtent) || IsExtentFreeByGam(walk, (UINT)nFirst))
            continue;
        // The last extent may be cut by the file's end: with 1004 pages, the extent at 1000 gives
        // 1000 to 1003.
        for (ULONGLONG nPage = nFirst; nPage < nFirst + kPagesPerExtent && nPage < walk.nFilePages; nPage++)
            visit((UINT)nPage, false);
    }
}

// A set GAM bit means the extent is free, which overrules a stale IAM bit. Page 800 is extent 100
// of interval 0, tested in byte 12 under mask 16.
bool CAllocationEvidence::IsExtentFreeByGam(ST_Walk& walk, UINT nFirstPage)
{
    UINT nInterval = nFirstPage / kPagesPerGamInterval;
    auto found = walk.gamBitmaps.find(nInterval);
    if (found == walk.gamBitmaps.end()) {
        std::vector<BYTE> gam(kPageSize);
        // The first interval keeps its GAM page at page 2; each later one keeps it on the
        // interval's first page.
        UINT nGamPage = nInterval == 0 ? kFirstGamPage : nInterval * kPagesPerGamInterval;
        std::vector<BYTE> bitmap;
        if (walk.Load(nGamPage, gam.data()) && HasAllocationRecords(gam.data(), kPageTypeGam))
            bitmap.assign(gam.begin() + kBitmapOffset, gam.begin() + kBitmapOffset + kBitmapBytes);
        // An unreadable GAM page is stored as an empty bitmap, so it is not read again for each
        // extent.
        found = walk.gamBitmaps.emplace(nInterval, std::move(bitmap)).first;
    }
    // Without a readable GAM page the IAM bit stands.
    if (found->second.empty())
        return false;
    return IsBitSet(found->second.data(), (nFirstPage % kPagesPerGamInterval) / kPagesPerExtent);
}

void CAllocationEvidence::Show(ST_Walk& walk, UINT nPage, ULONGLONG nUnit)
{
    m_ShownInUse.insert(nPage);
    // A page shown for two units keeps the first one, since emplace does not overwrite.
    walk.shownUnits.emplace(nPage, nUnit);
    if (walk.queued.insert(nPage).second)
        walk.toFollow.push_back(std::make_pair(nPage, nUnit));
}

void CAllocationEvidence::FollowPageChains(ST_Walk& walk)
{
    std::vector<BYTE> page(kPageSize), linked(kPageSize);
    while (!walk.toFollow.empty() && !walk.bStopped) {
        UINT nPage = walk.toFollow.front().first;
        ULONGLONG nUnit = walk.toFollow.front().second;
        walk.toFollow.pop_front();
        if (!walk.Load(nPage, page.data()))
            continue;
        // The next page must link back to this one as its previous page, and the previous one forward to it.
        const std::pair<UINT, UINT> links[] = {{PageDword(page.data(), kNextPageOffset), kPrevPageOffset},
                                               {PageDword(page.data(), kPrevPageOffset), kNextPageOffset}};
        for (const auto& link : links) {
            // A page already queued needs no second check, which also spares reading back the page
            // just come from.
            if (walk.queued.count(link.first) != 0 || !walk.LoadIfOfUnit(link.first, nUnit, linked.data()))
                continue;
            // If page 40 names 41 as next, 41 must name 40 as previous; a one-sided link may be
            // left from earlier use.
            if (PageDword(linked.data(), link.second) == nPage)
                Show(walk, link.first, nUnit);
        }
    }
}

namespace {

// A slot array a page of rows can have: at least one slot, every entry inside the record area.
bool HasWholeSlotArray(const BYTE* pPage)
{
    UINT nSlots = PageWord(pPage, kSlotCountOffset);
    if (nSlots == 0 || nSlots != ReadableSlotCount(pPage))
        return false;
    for (UINT nSlot = 0; nSlot < nSlots; nSlot++) {
        UINT nRecord = 0;
        // The last slot's entry is the lowest, as the array grows down from the page end; records
        // must start below it.
        if (!GetSlotRecordOffset(pPage, nSlot, nRecord) || nRecord >= SlotEntryOffset(nSlots - 1))
            return false;
    }
    return true;
}

}  // namespace

// Steps over one damaged page between two good ones. If shown page 40 names damaged 41 as next, a
// candidate of the same unit naming 41 as previous is shown. Returns whether any page was added.
bool CAllocationEvidence::BridgeDamagedPages(ST_Walk& walk, const std::vector<UINT>& candidates)
{
    if (candidates.empty())
        return false;
    // The candidates not shown yet, by the page their previous and their next link name.
    std::multimap<UINT, UINT> byPrev, byNext;
    std::vector<BYTE> page(kPageSize);
    for (UINT nPage : candidates) {
        if (walk.shownUnits.count(nPage) != 0 || !walk.Load(nPage, page.data()))
            continue;
        byPrev.emplace(PageDword(page.data(), kPrevPageOffset), nPage);
        byNext.emplace(PageDword(page.data(), kNextPageOffset), nPage);
    }
    bool bShown = false;
    // A copy, because Show adds to shownUnits during the loop; pages added now are bridged from in
    // the next round.
    std::vector<std::pair<UINT, ULONGLONG>> shown(walk.shownUnits.begin(), walk.shownUnits.end());
    for (const auto& entry : shown) {
        if (!walk.Load(entry.first, page.data()))
            continue;
        ULONGLONG nUnit = entry.second;
        // Across the damaged next page to the page whose previous link names it, and the other way round.
        const std::pair<UINT, const std::multimap<UINT, UINT>*> links[] = {
            {PageDword(page.data(), kNextPageOffset), &byPrev}, {PageDword(page.data(), kPrevPageOffset), &byNext}};
        for (const auto& link : links) {
            UINT nDamaged = link.first;
            if (nDamaged == 0 || walk.shownUnits.count(nDamaged) != 0)
                continue;
            std::vector<BYTE> damaged(kPageSize);
            // A page that loads and names the unit is no gap, so nothing is bridged across it.
            if (walk.Load(nDamaged, damaged.data()) && walk.belongs(damaged.data(), nUnit))
                continue;
            UINT nFound = 0, nCount = 0;
            auto range = link.second->equal_range(nDamaged);
            for (auto candidate = range.first; candidate != range.second; ++candidate) {
                std::vector<BYTE> next(kPageSize);
                if (walk.Load(candidate->second, next.data()) && walk.belongs(next.data(), nUnit)) {
                    nFound = candidate->second;
                    // A candidate with a broken slot array counts as 2, so it fails the test for
                    // exactly 1 even when alone, and also spoils the choice of another.
                    nCount += HasWholeSlotArray(next.data()) ? 1 : 2;
                }
            }
            // Two claimants leave the neighbour uncertain, so neither is shown. The index predates
            // this round, so the page may have been shown meanwhile.
            if (nCount == 1 && walk.shownUnits.count(nFound) == 0) {
                Show(walk, nFound, nUnit);
                bShown = true;
            }
        }
    }
    return bShown;
}
