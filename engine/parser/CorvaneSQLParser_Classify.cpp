// Page classification during the scan, the page map, and the chain walks that decode the wanted system tables.
//
// Every page of an accepted type goes into the page map. A data page of a system table of the file's version
// starts a walk: backwards through the previous-page links to the first page that can be reached, then forwards
// through the next-page links, decoding each page once, so the table's rows are collected in chain order.
//
// Walks on a damaged file end: a backward walk stops at a page it has visited, and at a page from which an
// earlier walk of the same table has already gone backwards (everything before it has been walked); a forward
// walk stops at a page already decoded for the table. Each page is thus walked backwards at most once and decoded
// at most once per table, whatever the links say.
#include "CorvaneSQLParser.h"

#include "PfsLayout.h"
#include "RecordDecoder.h"
#include "RecordLayout.h"

#include <algorithm>
#include <exception>
#include <map>
#include <set>
#include <vector>

namespace {

// Page types the classifier enters in the page map.
bool IsAcceptedPageType(BYTE nType)
{
    return nType == kPageTypeData || nType == kPageTypeIndex || nType == kPageTypeTextMix ||
           nType == kPageTypeTextTree || nType == kPageTypeGam || nType == kPageTypeSgam || nType == kPageTypeIam;
}

// Bits of the chain indexes: the 2000 tables, then the 2005 tables, then the rowset-columns table.
const int kFirst2005TableBit = CCorvaneSysTables2000::kTableCount;
const int kRSColsTableBit = kFirst2005TableBit + CCorvaneSysTables2005::kTableCount;

bool MapHasBit(const CMap<UINT, UINT, DWORD, DWORD>& map, UINT nPage, int nBit)
{
    DWORD nMask = 0;
    return map.Lookup(nPage, nMask) && (nMask & (1UL << nBit)) != 0;
}

void MapSetBit(CMap<UINT, UINT, DWORD, DWORD>& map, UINT nPage, int nBit)
{
    DWORD nMask = 0;
    map.Lookup(nPage, nMask);
    map.SetAt(nPage, nMask | (1UL << nBit));
}

bool SetHas(const CMap<UINT, UINT, BYTE, BYTE>& set, UINT nPage)
{
    BYTE nValue = 0;
    return set.Lookup(nPage, nValue) != FALSE;
}

// The shape every record of a profile shares (the profile's IsShared).
CCorvaneSQLParser::ST_SharedRecordShape SharedShapeOf(const CCorvaneSQLParser::ST_RecordProfile& profile)
{
    CCorvaneSQLParser::ST_SharedRecordShape shape;
    shape.nColumns = profile.nMostColumns;
    shape.nFixedEnd = profile.nMostFixedEnd;
    shape.nVariableColumns = profile.nMostVariableColumns;
    return shape;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Page map

void CCorvaneSQLParser::ReservePageMap(ULONGLONG nPages)
{
    // Only a hint: where the room cannot be had at once, the map grows as it goes.
    try {
        if (nPages < m_PageMapPages.max_size() - m_PageMapPages.size()) {
            m_PageMapPages.reserve(m_PageMapPages.size() + (size_t)nPages);
            m_PageMapObjectIds.reserve(m_PageMapObjectIds.size() + (size_t)nPages);
            m_PageMapIndexIds.reserve(m_PageMapIndexIds.size() + (size_t)nPages);
            m_PageMapTypes.reserve(m_PageMapTypes.size() + (size_t)nPages);
        }
    } catch (const std::exception&) {
    }
}

void CCorvaneSQLParser::AddPageMapEntry(UINT nPage, UINT nObjectId, WORD nIndexId, BYTE nType)
{
    m_PageMapPages.push_back(nPage);
    m_PageMapObjectIds.push_back(nObjectId);
    m_PageMapIndexIds.push_back(nIndexId);
    m_PageMapTypes.push_back(nType);
}

void CCorvaneSQLParser::CollectObjectPages(UINT nObjectId, ULONGLONG nAllocUnit, CList<UINT, UINT>& pages)
{
    std::vector<UINT> found;
    UINT nDataPages = 0;
    size_t nEntries = std::min(m_PageMapPages.size(), m_PageMapObjectIds.size());
    for (size_t nEntry = 0; nEntry < nEntries; nEntry++) {
        UINT nPage = m_PageMapPages[nEntry];
        UINT nHeaderObjectId = m_PageMapObjectIds[nEntry];
        ULONGLONG nPageAllocUnit = PageMapAllocUnit(nEntry);
        // The header of a page of the allocation unit carries bits 16 ... 47 of its id as object id; the page of
        // another unit with those bits is taken too, but only a page of the unit or object shows the table has pages.
        bool bOwnPage = m_AllocUnits.IsPageOfObject(nHeaderObjectId, nPageAllocUnit, nObjectId, nAllocUnit);
        if (!bOwnPage && !(nAllocUnit != 0 && nHeaderObjectId == (UINT)(nAllocUnit >> 16)))
            continue;
        // A stale copy of a page the server freed still names its object; only the allocation states tell it apart.
        if (m_Allocation.IsPageFree(nPage)) {
            m_TableDamage.Add(IsLeftOutPageStale(nPage, nHeaderObjectId, nPageAllocUnit) ? kDamagePageLeftOutAsFree
                                                                                           : kDamagePageNotShownInUse);
            continue;
        }
        pages.AddTail(nPage);
        found.push_back(nPage);
        // A page map made without types (given by hand) counts every page as a data page.
        if (bOwnPage && (nEntry >= m_PageMapTypes.size() || m_PageMapTypes[nEntry] == kPageTypeData))
            nDataPages++;
    }
    LeaveOutOlderCopies(pages);
    // Index and IAM pages of a table hold none of its rows.
    NoteMissingPartOfTable(nObjectId, nAllocUnit, nDataPages != 0);
    std::sort(found.begin(), found.end());
    NoteUnreadablePagesOfTable(nObjectId, nAllocUnit, found);
    StartRowTally(nObjectId, pages);
}

void CCorvaneSQLParser::NoteUnreadablePagesOfTable(UINT nObjectId, ULONGLONG nAllocUnit,
                                                   const std::vector<UINT>& found)
{
    // Once per table read, however often its pages are collected.
    if (m_TableDamage.GetCount(kDamagePageOfTableUnreadable) != 0)
        return;
    ULONGLONG nUnit = m_nSqlVersion == kSqlVersion2000 ? nObjectId : nAllocUnit;
    if (nUnit == 0)
        return;
    auto isFound = [&](UINT nPage) { return std::binary_search(found.begin(), found.end(), nPage); };
    ULONGLONG nFilePages = m_nFileSize / kPageSize;
    std::set<UINT> lost;
    // The pages the unit's IAM chain gives it. A page of a uniform extent need not be in use; only a believed PFS
    // page says it is.
    std::vector<UINT> given;
    bool bFollowed = ListPagesOfUnit(nUnit, given);
    bool bInQuestion = false;
    for (UINT nPage : given) {
        if (isFound(nPage))
            continue;
        if (m_Allocation.IsInQuestion(nPage))
            bInQuestion = true;
        else if (!m_Allocation.IsPageFree(nPage))
            lost.insert(nPage);
    }
    // Where the IAM chain or the PFS page cannot tell, the page chain can: a page of the table links to the page
    // before and after it, and a linked page that is neither the table's nor another's live page is damaged.
    if (!bFollowed || bInQuestion) {
        BYTE page[kPageSize];
        std::vector<UINT> linked;
        for (UINT nPage : found) {
            if (PollPump() || !m_File.ReadPage(nPage, page))
                break;
            for (UINT nLink : {PageDword(page, kNextPageOffset), PageDword(page, kPrevPageOffset)}) {
                // A page in question counts as free unless something shows it in use: the link is what shows it.
                if (nLink != 0 && nLink < nFilePages && !isFound(nLink) &&
                    (m_Allocation.IsInQuestion(nLink) || !m_Allocation.IsPageFree(nLink)))
                    linked.push_back(nLink);
            }
        }
        for (UINT nLink : linked) {
            if (lost.count(nLink) != 0 || !m_File.ReadPage(nLink, page))
                continue;
            bool bOthersPage = IsAcceptedPageType(PageByte(page, kPageTypeOffset)) &&
                               PageDword(page, kPageIdOffset) == nLink && !UnitPageTest()(page, nUnit);
            if (!bOthersPage)
                lost.insert(nLink);
        }
    }
    for (UINT nPage : lost)
        m_TableDamage.AddPage(kDamagePageOfTableUnreadable, nPage);
}

bool CCorvaneSQLParser::IsLeftOutPageStale(UINT nPage, UINT nHeaderObjectId, ULONGLONG nPageAllocUnit) const
{
    // A believed PFS page marks it free; or its unit's allocation pages were read and do not show it in use. Where
    // they could not be read, leaving the page out may lose rows.
    if (!m_Allocation.IsInQuestion(nPage))
        return true;
    const CAllocationEvidence& evidence = m_Allocation.GetEvidence();
    if (m_nSqlVersion == kSqlVersion2000)
        return evidence.WasUnitFollowed(nHeaderObjectId);
    // Pages written with index id 0 belong to the unit computed with index id 1.
    return evidence.WasUnitFollowed(nPageAllocUnit) &&
           ((nPageAllocUnit >> 48) != 0 || evidence.WasUnitFollowed(AllocUnitIdOf(1, nHeaderObjectId)));
}

void CCorvaneSQLParser::LeaveOutOlderCopies(CList<UINT, UINT>& pages)
{
    if (m_DisplacedPages.empty())
        return;
    // The pages of the list by the page id their headers carry: their own number, or another for a displaced copy.
    // A page id outside the file names no page the file could hold a newer copy of: the header is damaged, and the
    // page is the one its place in the file and its allocation say it is.
    ULONGLONG nFilePages = m_nFileSize / kPageSize;
    std::map<UINT, std::vector<POSITION>> byPageId;
    bool bCopies = false;
    UINT nOutside = 0;
    for (POSITION pos = pages.GetHeadPosition(); pos != nullptr; pages.GetNext(pos)) {
        auto displaced = m_DisplacedPages.find(pages.GetAt(pos));
        UINT nPageId = displaced != m_DisplacedPages.end() ? displaced->second : pages.GetAt(pos);
        if (nPageId >= nFilePages) {
            nOutside++;
            nPageId = pages.GetAt(pos);
        }
        std::vector<POSITION>& copies = byPageId[nPageId];
        copies.push_back(pos);
        bCopies = bCopies || copies.size() > 1;
    }
    // Once per table read, however often its pages are collected.
    if (nOutside != 0 && m_TableDamage.GetCount(kDamagePageIdOutsideFile) == 0)
        m_TableDamage.Add(kDamagePageIdOutsideFile, nOutside);
    if (!bCopies)
        return;
    for (const auto& copies : byPageId) {
        if (copies.second.size() < 2)
            continue;
        // The newest by its log sequence number; of equal ones the copy at its own place, else the first.
        POSITION posKept = nullptr;
        ST_PageLsn keptLsn = {};
        for (POSITION pos : copies.second) {
            ST_PageLsn lsn = {};
            BYTE page[kPageSize];
            if (m_File.ReadPage(pages.GetAt(pos), page))
                lsn = ReadPageLsn(page);
            bool bOwnPlace = pages.GetAt(pos) == copies.first;
            if (posKept == nullptr || keptLsn < lsn || (!(lsn < keptLsn) && bOwnPlace)) {
                posKept = pos;
                keptLsn = lsn;
            }
        }
        for (POSITION pos : copies.second) {
            if (pos == posKept)
                continue;
            pages.RemoveAt(pos);
            m_TableDamage.Add(kDamagePageOlderCopy);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Tables whose rows cannot be found

bool CCorvaneSQLParser::IsUserTable(UINT nObjectId) const
{
    POSITION pos = m_ObjectIds.GetHeadPosition();
    for (INT_PTR i = 0; pos != nullptr && i < m_ObjectTypes.GetSize(); i++) {
        if (m_ObjectIds.GetNext(pos) == nObjectId)
            return m_ObjectTypes[i] == kUserTableObjectType;
    }
    return false;
}

EDamageReason CCorvaneSQLParser::MissingPartOfUserTable(UINT nObjectId, ULONGLONG nAllocUnit, bool bHasPages) const
{
    // Only a scan that gathered the column information can tell.
    if (m_pColumnInfo == nullptr)
        return kDamageReasonCount;
    ULONGLONG nRows = 0;
    bool bCounted = m_RowCounts.Lookup(nObjectId, nRows) && nRows != 0;
    // A table with neither columns nor rows in the file is one the server keeps elsewhere (tables of the sys schema
    // from 2012 on); but only a catalog read intact can say that it has none.
    if (!HasColumnInfo(nObjectId)) {
        if (!bHasPages && !bCounted && m_bTableCatalogIntact)
            return kDamageReasonCount;
        // A table the row-count catalog counts without rows loses its columns, not rows.
        return !bHasPages && IsCountedEmpty(nObjectId) ? kDamageTableEmptyColumnsNotFound : kDamageTableColumnsNotFound;
    }
    if (bHasPages)
        return kDamageReasonCount;
    // Every table has a heap or a clustered index from its creation on, with a row in the catalog that counts its
    // rows: a table the allocation catalog does not place, or does not count, has lost its place there. One the
    // catalog counts without rows has lost nothing, placed or not.
    if (IsCountedEmpty(nObjectId))
        return kDamageReasonCount;
    if (m_nSqlVersion != kSqlVersion2000 && nAllocUnit == 0)
        return kDamageTablePagesNotFound;
    return bCounted ? kDamageTablePagesLost : kDamageTablePagesNotFound;
}

EDamageReason CCorvaneSQLParser::DamageOfUserTable(UINT nObjectId, ULONGLONG nAllocUnit, bool bHasPages) const
{
    EDamageReason eMissing = MissingPartOfUserTable(nObjectId, nAllocUnit, bHasPages);
    if (eMissing == kDamageReasonCount && IsColumnInfoReadAsBytes(nObjectId))
        eMissing = kDamageTableReadAsBytes;
    if (eMissing == kDamageReasonCount && IsColumnInfoPlacedByOrder(nObjectId))
        eMissing = kDamageTableColumnsPlaced;
    if (eMissing == kDamageReasonCount && HasPartialColumnList(nObjectId))
        eMissing = kDamageTableColumnsPartial;
    if (eMissing == kDamageReasonCount && m_TablesPlacedByShape.count(nObjectId) != 0)
        eMissing = kDamageTablePlacedByShape;
    return eMissing;
}

void CCorvaneSQLParser::NoteMissingPartOfTable(UINT nObjectId, ULONGLONG nAllocUnit, bool bHasPages)
{
    if (!IsUserTable(nObjectId))
        return;
    EDamageReason eMissing = DamageOfUserTable(nObjectId, nAllocUnit, bHasPages);
    // Once per table read, however often its pages are collected (each list page of a preview collects them).
    if (eMissing != kDamageReasonCount && m_TableDamage.GetCount(eMissing) == 0)
        m_TableDamage.Add(eMissing);
}

bool CCorvaneSQLParser::IsCountedEmpty(UINT nObjectId) const
{
    // The row-count catalog keeps a count for every heap and index; only counts above 0 are kept as counts.
    ULONGLONG nRows = 0;
    return m_RowCountObjects.count(nObjectId) != 0 && !(m_RowCounts.Lookup(nObjectId, nRows) && nRows != 0);
}

bool CCorvaneSQLParser::CouldOwnUnit(const ST_TableShape& table, const ST_RecordProfile& unit)
{
    switch (table.eKind) {
    case ST_TableShape::kShapeOfCatalog:
        // The newest records hold every column the table has now.
        return unit.nMostColumns == table.nColumns && unit.nMostFixedEnd == table.nFixedEnd;
    case ST_TableShape::kShapeDerived:
    case ST_TableShape::kShapeDeclared:
        if (table.nLeastColumns == table.nMostColumns)
            return unit.nMostColumns == table.nColumns && unit.nMostFixedEnd == table.nFixedEnd;
        return unit.nMostColumns >= table.nLeastColumns && unit.nMostColumns <= table.nMostColumns;
    default:
        return true;
    }
}

bool CCorvaneSQLParser::UnitBearsOutLayout(UINT nObjectId, const ST_TableShape& table,
                                           const ST_RecordProfile& unit) const
{
    switch (table.eKind) {
    case ST_TableShape::kShapeOfCatalog:
        return unit.nRecords != 0 && unit.nMostColumns == table.nColumns && unit.nMostFixedEnd == table.nFixedEnd &&
               unit.nMostVariableColumns <= table.nVariableColumns;
    case ST_TableShape::kShapeDerived:
        return unit.IsShared() && IsColumnInfoLayoutDerivedFor(nObjectId, SharedShapeOf(unit));
    default:
        return false;
    }
}

void CCorvaneSQLParser::PlaceTablesByRecordShape()
{
    if (m_nSqlVersion == kSqlVersion2000)
        return;
    // A table's rowset found by its columns (the rowset catalog lost its row) is the table's when the rowset's layout
    // rows are all there to be matched. Where the layout catalog lost rows, a rowset that lost some may show another
    // table's columns: it is kept only on the terms of a unit placed by its records, below.
    std::set<UINT> matched;
    // The user tables the allocation catalog does not place, with what is known of their records. A table the
    // row-count catalog counts without rows owns no unit, and neither does one that an intact column catalog gives no
    // columns (the server keeps it elsewhere).
    std::map<UINT, ST_TableShape> withoutUnit;
    POSITION posId = m_ObjectIds.GetHeadPosition();
    for (INT_PTR i = 0; posId != nullptr && i < m_ObjectTypes.GetSize(); i++) {
        UINT nObjectId = m_ObjectIds.GetNext(posId);
        if (m_ObjectTypes[i] != kUserTableObjectType)
            continue;
        ULONGLONG nUnit = ColumnInfoAllocUnitOf(nObjectId);
        // A unit the column information places (the index catalog naming a rowset the rowset catalog lost) is the
        // table's as much as one the allocation map places.
        if (nUnit != 0 && !IsColumnInfoRowsetMatched(nObjectId) && m_AllocUnits.ObjectOf(nUnit) == 0)
            m_AllocUnits.Add(nUnit, nObjectId);
        if (IsColumnInfoRowsetMatched(nObjectId)) {
            if (m_bLayoutCatalogIntact)
                m_TablesPlacedByShape.insert(nObjectId);
            else if (nUnit != 0)
                matched.insert(nObjectId);
            else
                ForgetColumnInfoRowsetMatch(nObjectId);
            if (m_bLayoutCatalogIntact && nUnit != 0 && m_AllocUnits.ObjectOf(nUnit) == 0)
                m_AllocUnits.Add(nUnit, nObjectId);
        }
        bool bKeptElsewhere = m_bColumnCatalogIntact && !HasColumnInfo(nObjectId);
        if (ColumnInfoAllocUnitOf(nObjectId) == 0 && !IsCountedEmpty(nObjectId) && !bKeptElsewhere)
            withoutUnit[nObjectId] = ColumnInfoTableShape(nObjectId);
    }
    // Where the allocation catalog places every unit, a table it gives none has no rows in the file (the server keeps
    // it elsewhere), and no unit is left to recover: the page map is not walked.
    if (matched.empty() && m_bAllocCatalogIntact)
        return;
    // The units of data pages in use that no catalog row places. The system tables' units carry index ids below 256
    // and object ids below 100 in their headers; the rowset catalog names the server's other units.
    const ULONGLONG kFirstUnitIndexId = kFirstUnitIndexId2005;
    std::set<ULONGLONG> units;
    size_t nEntries = std::min(std::min(m_PageMapPages.size(), m_PageMapIndexIds.size()), m_PageMapTypes.size());
    ULONGLONG nLastUnit = ~0ULL;
    for (size_t nEntry = 0; nEntry < nEntries; nEntry++) {
        ULONGLONG nUnit = PageMapAllocUnit(nEntry);
        bool bSystemUnit = (nUnit >> 48) < kFirstUnitIndexId && (UINT)(nUnit >> 16) < kFirstUserObjectId;
        if (nUnit == nLastUnit || m_PageMapTypes[nEntry] != kPageTypeData || bSystemUnit ||
            m_AllocUnits.ObjectOf(nUnit) != 0 || m_Allocation.IsPageFree(m_PageMapPages[nEntry]) ||
            IsColumnInfoServersUnit(nUnit))
            continue;
        units.insert(nUnit);
        nLastUnit = nUnit;
    }
    // Every record of those units is read: a unit goes to a table only where all of them bear the table out.
    std::map<ULONGLONG, ST_RecordProfile> profiles = RecordProfilesOfUnits(units);
    if (m_bScanAborted || PollPump())
        return;
    // The tables whose whole layout is known: the column catalog gave every column, which the rowset catalog or
    // their declared order places. Only such a table can show that a unit's records are its rows, or could be.
    std::map<UINT, std::vector<ST_ColumnPlacement>> layouts;
    auto addLayout = [&](UINT nObjectId) {
        std::vector<ST_ColumnPlacement> placements;
        if (ColumnInfoTableShape(nObjectId).eKind != ST_TableShape::kShapeUnknown && !HasPartialColumnList(nObjectId) &&
            ColumnInfoPlacements(nObjectId, placements))
            layouts[nObjectId] = placements;
    };
    for (const auto& table : withoutUnit)
        addLayout(table.first);
    for (UINT nObjectId : matched)
        addLayout(nObjectId);
    std::set<ULONGLONG> profiled;
    for (const auto& unit : profiles)
        profiled.insert(unit.first);
    std::map<ULONGLONG, std::set<UINT>> holders = TablesHoldingEveryRecord(profiled, layouts);
    if (m_bScanAborted || PollPump())
        return;
    // Whether every record of the unit holds a row of the table and of no other table whose layout is known, and
    // the unit's records bear out the table's layout as a whole.
    auto holdsAlone = [&](UINT nObjectId, ULONGLONG nUnit) {
        auto unit = profiles.find(nUnit);
        auto tables = holders.find(nUnit);
        return unit != profiles.end() && tables != holders.end() && tables->second.size() == 1 &&
               *tables->second.begin() == nObjectId &&
               UnitBearsOutLayout(nObjectId, ColumnInfoTableShape(nObjectId), unit->second);
    };
    // A rowset found by its columns is kept where its unit holds its table's rows alone; a table that loses it is
    // left without a unit.
    for (UINT nObjectId : matched) {
        ULONGLONG nUnit = ColumnInfoAllocUnitOf(nObjectId);
        if (!holdsAlone(nObjectId, nUnit)) {
            ForgetColumnInfoRowsetMatch(nObjectId);
            if (!IsCountedEmpty(nObjectId))
                withoutUnit[nObjectId] = ColumnInfoTableShape(nObjectId);
            continue;
        }
        m_AllocUnits.Add(nUnit, nObjectId);
        m_TablesPlacedByShape.insert(nObjectId);
        profiles.erase(nUnit);
    }
    // A table takes the one unit whose records all hold its rows, when no other unit's do and they hold no other
    // table's rows.
    std::map<UINT, ULONGLONG> fits;
    for (const auto& table : withoutUnit) {
        if (layouts.count(table.first) == 0 || matched.count(table.first) != 0)
            continue;
        ULONGLONG nFit = 0;
        UINT nHolding = 0;
        for (const auto& unit : holders) {
            if (unit.second.count(table.first) != 0 && profiles.count(unit.first) != 0) {
                nFit = unit.first;
                nHolding++;
            }
        }
        if (nHolding == 1 && holdsAlone(table.first, nFit))
            fits[table.first] = nFit;
    }
    for (const auto& fit : fits) {
        SetColumnInfoAllocUnit(fit.first, fit.second);
        m_AllocUnits.Add(fit.second, fit.first);
        m_TablesPlacedByShape.insert(fit.first);
        profiles.erase(fit.second);
        withoutUnit.erase(fit.first);
    }
    RecoverUnplacedUnits(profiles, withoutUnit);
}

void CCorvaneSQLParser::RecoverUnplacedUnits(const std::map<ULONGLONG, ST_RecordProfile>& profiles,
                                             const std::map<UINT, ST_TableShape>& tables)
{
    // An intact allocation catalog places every unit of the file; a unit it does not place is another object's (the
    // server's own), not a table that lost its place.
    if (m_bAllocCatalogIntact)
        return;
    // A unit still unplaced holds rows of a table no catalog row ties it to: they are kept, in bytes, under the
    // object id its pages' headers carry, unless a listed object has that id. The server's own tables lose their
    // units with the same catalog page: a unit no table left without its unit could own is left out.
    // The object ids the pages of user units carry are small numbers, which the server's own tables have too: such a
    // unit is kept under an id no object has (object ids are positive 32-bit numbers), named by its pages' id.
    const UINT kUnlistedIdBit = 0x80000000u;
    const std::vector<ST_TableShape> servers = ColumnInfoServersShapesWithoutUnit();
    for (const auto& unit : profiles) {
        if (!unit.second.IsShared() || m_AllocUnits.ObjectOf(unit.first) != 0)
            continue;
        // A unit the server's own table that lost its unit could own is left out: it is never the user's.
        bool bServers = false;
        for (auto server = servers.begin(); server != servers.end() && !bServers; ++server)
            bServers = CouldOwnUnit(*server, unit.second);
        if (bServers)
            continue;
        // With no object catalog row left, any unit may be a table's.
        bool bOwned = m_bObjectCatalogLost;
        for (auto table = tables.begin(); table != tables.end() && !bOwned; ++table)
            bOwned = CouldOwnUnit(table->second, unit.second);
        if (!bOwned)
            continue;
        UINT nPagesObjectId = (UINT)(unit.first >> 16);
        UINT nObjectId = nPagesObjectId;
        if (nObjectId < kFirstUserObjectId || m_CatalogObjectIds.count(nObjectId) != 0)
            nObjectId |= kUnlistedIdBit;
        if (m_CatalogObjectIds.count(nObjectId) != 0 || HasColumnInfo(nObjectId))
            continue;
        // Named by the allocation unit id its pages' headers carry, which names the unit whole.
        CString strName;
        strName.Format(_T("recovered_unit_%I64u"), unit.first);
        AddColumnInfoUnitReadAsBytes(nObjectId, unit.first, SharedShapeOf(unit.second));
        m_AllocUnits.Add(unit.first, nObjectId);
        ListRecoveredTable(nObjectId, kDamageTableUnitUnplaced, strName);
    }
}

template <class KEY>
std::map<KEY, CCorvaneSQLParser::ST_RecordProfile> CCorvaneSQLParser::RecordProfilesBy(
    const std::set<KEY>& keys, const std::function<KEY(size_t)>& keyOfEntry, bool bSharedOnly)
{
    std::map<KEY, ST_RecordProfile> profiles;
    std::set<KEY> mixed;   // keys given up: their records differ
    BYTE page[kPageSize];
    size_t nEntries = std::min(std::min(m_PageMapPages.size(), m_PageMapObjectIds.size()), m_PageMapTypes.size());
    for (size_t nEntry = 0; nEntry < nEntries && !keys.empty(); nEntry++) {
        UINT nPage = m_PageMapPages[nEntry];
        if (m_PageMapTypes[nEntry] != kPageTypeData || m_Allocation.IsPageFree(nPage))
            continue;
        KEY key = keyOfEntry(nEntry);
        if (keys.count(key) == 0 || mixed.count(key) != 0)
            continue;
        if (PollPump())
            return std::map<KEY, ST_RecordProfile>();
        if (!m_File.ReadPage(nPage, page))
            continue;
        CPageFile::RepairTornPageIfFlagged(page);
        for (UINT nSlot = 0; nSlot < DecodableSlotCount(page); nSlot++) {
            UINT nRecord = 0;
            ST_RecordLayout layout;
            if (!GetSlotRecordOffset(page, nSlot, nRecord) || ParseDataRecord(page, nRecord, layout) != kRecordRow)
                continue;
            ST_RecordProfile& profile = profiles[key];
            if (profile.nRecords++ == 0) {
                profile.nLeastColumns = profile.nMostColumns = layout.nColumnCount;
                profile.nLeastFixedEnd = profile.nMostFixedEnd = layout.nFixedEnd;
            }
            profile.nLeastColumns = std::min(profile.nLeastColumns, layout.nColumnCount);
            profile.nMostColumns = std::max(profile.nMostColumns, layout.nColumnCount);
            profile.nLeastFixedEnd = std::min(profile.nLeastFixedEnd, layout.nFixedEnd);
            profile.nMostFixedEnd = std::max(profile.nMostFixedEnd, layout.nFixedEnd);
            profile.nMostVariableColumns = std::max(profile.nMostVariableColumns, layout.nVariableCount);
            if (bSharedOnly && !profile.IsShared()) {
                profiles.erase(key);
                mixed.insert(key);
                break;
            }
        }
    }
    return profiles;
}

std::map<UINT, CCorvaneSQLParser::ST_SharedRecordShape> CCorvaneSQLParser::SharedRecordShapes(
    const std::set<UINT>& objects)
{
    std::map<UINT, ST_SharedRecordShape> shapes;
    for (const auto& profile :
         RecordProfilesBy<UINT>(objects, [this](size_t nEntry) { return m_PageMapObjectIds[nEntry]; }, true))
        shapes[profile.first] = SharedShapeOf(profile.second);
    return shapes;
}

std::map<ULONGLONG, CCorvaneSQLParser::ST_SharedRecordShape> CCorvaneSQLParser::SharedRecordShapesOfUnits(
    const std::set<ULONGLONG>& units)
{
    std::map<ULONGLONG, ST_SharedRecordShape> shapes;
    for (const auto& profile :
         RecordProfilesBy<ULONGLONG>(units, [this](size_t nEntry) { return PageMapAllocUnit(nEntry); }, true))
        shapes[profile.first] = SharedShapeOf(profile.second);
    return shapes;
}

std::map<ULONGLONG, CCorvaneSQLParser::ST_RecordProfile> CCorvaneSQLParser::RecordProfilesOfUnits(
    const std::set<ULONGLONG>& units)
{
    return RecordProfilesBy<ULONGLONG>(units, [this](size_t nEntry) { return PageMapAllocUnit(nEntry); }, false);
}

std::map<ULONGLONG, std::set<UINT>> CCorvaneSQLParser::TablesHoldingEveryRecord(
    const std::set<ULONGLONG>& units, const std::map<UINT, std::vector<ST_ColumnPlacement>>& layouts)
{
    std::map<ULONGLONG, std::set<UINT>> holders;
    if (layouts.empty())
        return holders;
    std::set<ULONGLONG> read;           // units a page was met of
    std::set<ULONGLONG> withRecord;     // units a record was met of
    BYTE page[kPageSize];
    size_t nEntries = std::min(m_PageMapPages.size(), m_PageMapTypes.size());
    for (size_t nEntry = 0; nEntry < nEntries; nEntry++) {
        UINT nPage = m_PageMapPages[nEntry];
        if (m_PageMapTypes[nEntry] != kPageTypeData || m_Allocation.IsPageFree(nPage))
            continue;
        ULONGLONG nUnit = PageMapAllocUnit(nEntry);
        if (units.count(nUnit) == 0)
            continue;
        bool bFirst = read.insert(nUnit).second;
        std::set<UINT>& tables = holders[nUnit];
        if (bFirst) {
            for (const auto& layout : layouts)
                tables.insert(layout.first);
        }
        if (tables.empty())
            continue;
        if (PollPump())
            return std::map<ULONGLONG, std::set<UINT>>();
        if (!m_File.ReadPage(nPage, page))
            continue;
        CPageFile::RepairTornPageIfFlagged(page);
        for (UINT nSlot = 0; nSlot < DecodableSlotCount(page) && !tables.empty(); nSlot++) {
            UINT nRecord = 0;
            ST_RecordLayout record;
            if (!GetSlotRecordOffset(page, nSlot, nRecord) || ParseDataRecord(page, nRecord, record) != kRecordRow)
                continue;
            withRecord.insert(nUnit);
            for (auto table = tables.begin(); table != tables.end();) {
                if (RecordHoldsRowOf(page, nRecord, layouts.at(*table)))
                    ++table;
                else
                    table = tables.erase(table);
            }
        }
    }
    for (auto unit = holders.begin(); unit != holders.end();)
        unit = withRecord.count(unit->first) != 0 ? std::next(unit) : holders.erase(unit);
    return holders;
}

void CCorvaneSQLParser::NoteTablesWithoutRows()
{
    // The allocation units of the data pages in use, each once (runs of pages share theirs).
    std::set<ULONGLONG> units;
    ULONGLONG nLastUnit = ~0ULL;
    size_t nEntries = std::min(std::min(m_PageMapPages.size(), m_PageMapIndexIds.size()), m_PageMapTypes.size());
    for (size_t nEntry = 0; nEntry < nEntries; nEntry++) {
        UINT nPage = m_PageMapPages[nEntry];
        ULONGLONG nUnit = PageMapAllocUnit(nEntry);
        if (nUnit != nLastUnit && m_PageMapTypes[nEntry] == kPageTypeData && !m_Allocation.IsPageFree(nPage)) {
            units.insert(nUnit);
            nLastUnit = nUnit;
        }
    }
    POSITION posId = m_ObjectIds.GetHeadPosition();
    POSITION posSchema = m_ObjectSchemaIds.GetHeadPosition();
    for (INT_PTR i = 0; posId != nullptr && posSchema != nullptr && i < m_ObjectTypes.GetSize(); i++) {
        UINT nObjectId = m_ObjectIds.GetNext(posId);
        UINT nSchemaId = m_ObjectSchemaIds.GetNext(posSchema);
        if (m_ObjectTypes[i] != kUserTableObjectType)
            continue;
        ULONGLONG nAllocUnit = ColumnInfoAllocUnitOf(nObjectId);
        bool bHasPages = false;
        for (auto unit = units.begin(); unit != units.end() && !bHasPages; ++unit)
            bHasPages = m_AllocUnits.IsPageOfObject((UINT)(*unit >> 16), *unit, nObjectId, nAllocUnit);
        EDamageReason eMissing = DamageOfUserTable(nObjectId, nAllocUnit, bHasPages);
        if (eMissing != kDamageReasonCount)
            m_ScanDamage.AddTable(eMissing, GetSchemaNameOfId(nSchemaId) + _T(".") + m_ObjectNames[i]);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Catalog pages marked free

void CCorvaneSQLParser::ReplaceUnreadableCatalogPages()
{
    BYTE page[kPageSize];
    for (const ST_UnreadableCatalogPage& unreadable : m_UnreadableCatalogPages) {
        m_ScanDamage.AddPage(kDamageCatalogPageUnreadable, unreadable.nPage, 1, unreadable.pTable->m_strName);
        m_DamagedCatalogTables.insert(unreadable.pTable);
        INT_PTR nBest = -1;
        ST_PageLsn bestLsn = {};
        for (INT_PTR i = 0; i < m_FreedCatalogPages.GetSize(); i++) {
            const ST_FreedCatalogPage& freed = m_FreedCatalogPages[i];
            if (freed.pTable != unreadable.pTable || freed.bReplacement || !m_File.ReadPage(freed.nPage, page))
                continue;
            bool bSamePage = PageDword(page, kPageIdOffset) == unreadable.nPage ||
                             (unreadable.nLivePrev != 0 && PageDword(page, kPrevPageOffset) == unreadable.nLivePrev) ||
                             (unreadable.nLiveNext != 0 && PageDword(page, kNextPageOffset) == unreadable.nLiveNext);
            ST_PageLsn lsn = ReadPageLsn(page);
            if (bSamePage && (nBest < 0 || bestLsn < lsn)) {
                nBest = i;
                bestLsn = lsn;
            }
        }
        if (nBest >= 0) {
            m_FreedCatalogPages[nBest].bReplacement = true;
            m_ScanDamage.Add(kDamageCatalogPageReplaced);
        }
    }
    m_UnreadableCatalogPages.clear();
}

void CCorvaneSQLParser::SettleFreedCatalogPages()
{
    ReplaceUnreadableCatalogPages();
    // A live catalog page that links to a page marked free proves that page in use, and its PFS page wrong.
    for (INT_PTR i = 0; i < m_FreedCatalogPages.GetSize(); i++) {
        UINT nPage = m_FreedCatalogPages[i].nPage;
        UINT nNext = 0, nPrev = 0;
        ReadPageByNumber(nPage, nNext, nPrev);
        UINT nLink = 0;
        if ((m_LiveChainNext.Lookup(nPrev, nLink) && nLink == nPage) ||
            (m_LiveChainPrev.Lookup(nNext, nLink) && nLink == nPage))
            m_Allocation.NoteLivePage(nPage);
    }
    // The pages of intervals no longer believed, and the copies that stand in for unreadable pages, are live after
    // all; then the free ones, behind every live row.
    for (int nPass = 0; nPass < 2; nPass++) {
        for (INT_PTR i = 0; i < m_FreedCatalogPages.GetSize(); i++) {
            const ST_FreedCatalogPage& freed = m_FreedCatalogPages[i];
            bool bFree = m_Allocation.IsPageFree(freed.nPage) && !freed.bReplacement;
            if (bFree != (nPass == 1))
                continue;
            ST_TableDefinition* pTable = freed.pTable;
            if (bFree && pTable->m_nRowsFromAllocatedPages < 0)
                pTable->m_nRowsFromAllocatedPages =
                    m_nScanMode == kScanModeAdvanced ? pTable->m_Store.GetRowCount() : pTable->m_Rows.GetCount();
            UINT nNext = 0, nPrev = 0;
            ProcessPage(freed.nPage, pTable, freed.nObjectId, 0, nullptr, false, nNext, nPrev);
        }
    }
    m_FreedCatalogPages.RemoveAll();
    m_ScanDamage.Add(kDamagePfsNotBelieved, m_Allocation.GetIntervalsNotBelieved());
}

// ---------------------------------------------------------------------------------------------------------------
// Chain indexes

int CCorvaneSQLParser::ChainTableBit(const ST_TableDefinition* pTable) const
{
    for (int i = 0; i < CCorvaneSysTables2000::kTableCount; i++) {
        if (const_cast<CCorvaneSysTables2000&>(m_SysTables2000).GetTable(i) == pTable)
            return i;
    }
    for (int n = 1; n <= CCorvaneSysTables2005::kTableCount; n++) {
        if (const_cast<CCorvaneSysTables2008&>(m_SysTables2008).GetTable(n) == pTable)
            return kFirst2005TableBit + n - 1;
    }
    if (pTable == &m_SysTables2008.m_SysRSCols)
        return kRSColsTableBit;
    return -1;
}

void CCorvaneSQLParser::ForEachCatalogTable(const std::function<void(ST_TableDefinition&)>& visit)
{
    for (int i = 0; i < CCorvaneSysTables2000::kTableCount; i++)
        visit(*m_SysTables2000.GetTable(i));
    for (int n = 1; n <= CCorvaneSysTables2005::kTableCount; n++)
        visit(*m_SysTables2008.GetTable(n));
    visit(m_SysTables2008.m_SysRSCols);
}

void CCorvaneSQLParser::ResetFreedRowBoundaries()
{
    ForEachCatalogTable([](ST_TableDefinition& table) { table.m_nRowsFromAllocatedPages = -1; });
}

bool CCorvaneSQLParser::IsPageDecodedFor(ST_TableDefinition* pTable, UINT nPage) const
{
    int nBit = ChainTableBit(pTable);
    if (nBit < 0)
        return pTable->m_PagesRead.Find(nPage) != nullptr;
    return MapHasBit(m_ChainPagesDecoded, nPage, nBit);
}

void CCorvaneSQLParser::MarkPageDecodedFor(ST_TableDefinition* pTable, UINT nPage)
{
    pTable->m_PagesRead.AddTail(nPage);
    int nBit = ChainTableBit(pTable);
    if (nBit >= 0)
        MapSetBit(m_ChainPagesDecoded, nPage, nBit);
}

bool CCorvaneSQLParser::WasWalkedBackFrom(ST_TableDefinition* pTable, UINT nPage) const
{
    int nBit = ChainTableBit(pTable);
    return nBit >= 0 && MapHasBit(m_ChainPagesWalked, nPage, nBit);
}

void CCorvaneSQLParser::MarkWalkedBackFrom(ST_TableDefinition* pTable, UINT nPage)
{
    int nBit = ChainTableBit(pTable);
    if (nBit >= 0)
        MapSetBit(m_ChainPagesWalked, nPage, nBit);
}

// ---------------------------------------------------------------------------------------------------------------
// Classification

ST_TableDefinition* CCorvaneSQLParser::SystemTableOfPage(BYTE nPageType, UINT nObjectId, WORD nIndexId)
{
    // SQL Server 2000 numbers indexes below 256; the pages of a later version's user units carry small object ids
    // with index ids from 256 on, and are no 2000 catalog's.
    if (m_nSqlVersion == kSqlVersion2000)
        return nIndexId < kFirstUnitIndexId2005 ? m_SysTables2000.TableOfPage(nPageType, nObjectId) : nullptr;
    return m_SysTables2008.TableOfPage(nPageType, nObjectId, nIndexId);
}

void CCorvaneSQLParser::ClassifyPage(BYTE* pPage, UINT nPageNumber)
{
    BYTE nType = PageByte(pPage, kPageTypeOffset);
    if (nType == kPageTypePfs) {
        CPageFile::RepairTornPageIfFlagged(pPage);
        m_Allocation.RecordPfsPage(pPage, nPageNumber);
        return;
    }
    if (!IsAcceptedPageType(nType))
        return;
    UINT nObjectId = PageDword(pPage, kObjectIdOffset);
    WORD nIndexId = PageWord(pPage, kIndexIdOffset);

    if (m_bRecordPageMap)
        AddPageMapEntry(nPageNumber, nObjectId, nIndexId, nType);
    // A page whose header names another page is a copy of that page (with the page-id check off it is read).
    UINT nPageId = PageDword(pPage, kPageIdOffset);
    if (nPageId != nPageNumber)
        m_DisplacedPages[nPageNumber] = nPageId;
    CPageFile::RepairTornPageIfFlagged(pPage);

    ST_TableDefinition* pTable = SystemTableOfPage(nType, nObjectId, nIndexId);
    if (pTable == nullptr)
        return;
    m_bSystemPageSeen = true;
    m_CatalogUnits[pTable].insert(m_nSqlVersion == kSqlVersion2000 ? nObjectId : AllocUnitIdOf(nIndexId, nObjectId));
    if (IsPageDecodedFor(pTable, nPageNumber))
        return;

    if (!PollPump()) {
        CMap<UINT, UINT, BYTE, BYTE> visited;
        FindChainStart(nPageNumber, pTable, visited, nObjectId);
    }
    if (m_bRecordPageMap && pTable->m_nRowsHeld != 0)
        pTable->m_bComplete = 1;
}

// ---------------------------------------------------------------------------------------------------------------
// Chain walks

bool CCorvaneSQLParser::FindChainStart(UINT nPage, ST_TableDefinition* pTable, CMap<UINT, UINT, BYTE, BYTE>& visited,
                                       UINT nObjectId)
{
    if (IsPageDecodedFor(pTable, nPage))
        return true;

    UINT nCurrent = nPage;
    for (;;) {
        if (PollPump())
            break;
        if (SetHas(visited, nCurrent))
            break;
        visited.SetAt(nCurrent, 1);
        MarkWalkedBackFrom(pTable, nCurrent);

        UINT nNext = 0, nPrev = 0;
        ReadPageByNumber(nCurrent, nNext, nPrev);
        bool bCurrentLive = IsLiveCatalogPage(m_PageBuffer, nCurrent, nObjectId);
        if (nPrev == 0 || SetHas(visited, nPrev))
            break;
        // An earlier walk of this table went on backwards from nPrev and decoded what lies before it.
        if (WasWalkedBackFrom(pTable, nPrev))
            break;

        UINT nPrevNext = 0, nPrevPrev = 0;
        ReadPageByNumber(nPrev, nPrevNext, nPrevPrev);
        // A previous page that is neither the table's nor free failed its checks (damaged, or another object's):
        // what its links say is not believed, and the walk goes no further back.
        bool bPrevFailed = !IsLiveCatalogPage(m_PageBuffer, nPrev, nObjectId) && !m_Allocation.IsPageFree(nPrev);
        // A live page whose previous page is no page of its table: that page is damaged.
        if (bCurrentLive && bPrevFailed)
            NoteUnreadableCatalogPage(pTable, nPrev, 0, nCurrent);
        if (bPrevFailed)
            break;
        // The chain is broken between the two pages: what follows nCurrent is reached from nCurrent only.
        if (nPrevNext != nCurrent)
            ProcessChainForward(nCurrent, pTable, nObjectId);
        nCurrent = nPrev;
    }
    return ProcessChainForward(nCurrent, pTable, nObjectId);
}

bool CCorvaneSQLParser::ProcessChainForward(UINT nStartPage, ST_TableDefinition* pTable, UINT nObjectId)
{
    if (PollPump())
        return false;
    if (IsPageDecodedFor(pTable, nStartPage))
        return false;

    UINT nPage = nStartPage;
    bool bLive = false;
    UINT nNext = ProcessChainPage(nPage, pTable, nObjectId, &bLive);
    for (;;) {
        // A live page whose next page is no page of its table (met now, or by an earlier walk): that page is damaged.
        if (bLive && nNext != 0 && IsPageDecodedFor(pTable, nNext) &&
            m_ForeignChainPages.count(std::make_pair(pTable, nNext)) != 0)
            NoteUnreadableCatalogPage(pTable, nNext, nPage, 0);
        if (nNext == 0 || IsPageDecodedFor(pTable, nNext) || PollPump())
            break;
        UINT nFrom = nPage;
        bool bFromLive = bLive;
        nPage = nNext;
        nNext = ProcessChainPage(nPage, pTable, nObjectId, &bLive);
        // A page that is neither the table's nor free failed its checks: its links are not followed.
        bool bFailed = !bLive && !m_Allocation.IsPageFree(nPage);
        if (bFromLive && bFailed)
            NoteUnreadableCatalogPage(pTable, nPage, nFrom, 0);
        if (bFailed)
            break;
    }
    return true;
}

UINT CCorvaneSQLParser::ProcessChainPage(UINT nPage, ST_TableDefinition* pTable, UINT nObjectId, bool* pOfTable)
{
    MarkPageDecodedFor(pTable, nPage);
    UINT nNext = 0, nPrev = 0;
    bool bOfTable = false;
    // A page marked free is a stale copy, or proof that its PFS page is wrong: which, the end of the scan tells.
    if (m_Allocation.IsPageFree(nPage)) {
        ReadPageByNumber(nPage, nNext, nPrev);
        ST_FreedCatalogPage freed = {pTable, nPage, nObjectId, false};
        m_FreedCatalogPages.Add(freed);
    } else {
        EPagePass ePass = PassPage(nPage, pTable, nObjectId, 0, nullptr, false, nNext, nPrev);
        if (ePass != kPageNotRead) {
            m_LiveChainNext.SetAt(nPage, nNext);
            m_LiveChainPrev.SetAt(nPage, nPrev);
        }
        bOfTable = ePass == kPageOfObject;
        if (!bOfTable)
            m_ForeignChainPages.insert(std::make_pair(pTable, nPage));
    }
    if (pOfTable != nullptr)
        *pOfTable = bOfTable;
    return nNext;
}

bool CCorvaneSQLParser::IsLiveCatalogPage(const BYTE* pPage, UINT nPage, UINT nObjectId) const
{
    return PageByte(pPage, kPageTypeOffset) == kPageTypeData && PageDword(pPage, kObjectIdOffset) == nObjectId &&
           !m_Allocation.IsPageFree(nPage);
}

void CCorvaneSQLParser::NoteUnreadableCatalogPage(ST_TableDefinition* pTable, UINT nPage, UINT nLivePrev,
                                                  UINT nLiveNext)
{
    for (ST_UnreadableCatalogPage& known : m_UnreadableCatalogPages) {
        if (known.pTable == pTable && known.nPage == nPage) {
            known.nLivePrev = known.nLivePrev != 0 ? known.nLivePrev : nLivePrev;
            known.nLiveNext = known.nLiveNext != 0 ? known.nLiveNext : nLiveNext;
            return;
        }
    }
    m_UnreadableCatalogPages.push_back({pTable, nPage, nLivePrev, nLiveNext});
}
