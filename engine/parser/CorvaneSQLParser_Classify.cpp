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

#include <exception>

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

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Page map

void CCorvaneSQLParser::ReservePageMap(ULONGLONG nPages)
{
    // Only a hint: where the room cannot be had at once, the map grows as it goes.
    try {
        if (nPages < m_PageMapAllocUnits.max_size() - m_PageMapAllocUnits.size())
            m_PageMapAllocUnits.reserve(m_PageMapAllocUnits.size() + (size_t)nPages);
    } catch (const std::exception&) {
    }
}

void CCorvaneSQLParser::AddPageMapEntry(UINT nPage, UINT nObjectId, ULONGLONG nAllocUnit)
{
    m_PageMapPages.AddTail(nPage);
    m_PageMapObjectIds.AddTail(nObjectId);
    m_PageMapAllocUnits.push_back(nAllocUnit);
}

void CCorvaneSQLParser::CollectObjectPages(UINT nObjectId, ULONGLONG nAllocUnit, CList<UINT, UINT>& pages)
{
    // A stale copy of a page the server freed still names its object; only the allocation state tells it apart.
    // The header of a page of the allocation unit carries bits 16 ... 47 of its id as object id.
    UINT nAllocUnitHeaderId = (UINT)(nAllocUnit >> 16);
    POSITION posPage = m_PageMapPages.GetHeadPosition();
    POSITION posObject = m_PageMapObjectIds.GetHeadPosition();
    for (size_t nEntry = 0; posPage != nullptr && posObject != nullptr; nEntry++) {
        UINT nPage = m_PageMapPages.GetNext(posPage);
        UINT nHeaderObjectId = m_PageMapObjectIds.GetNext(posObject);
        ULONGLONG nPageAllocUnit = nEntry < m_PageMapAllocUnits.size() ? m_PageMapAllocUnits[nEntry] : 0;
        bool bMatch = m_AllocUnits.IsPageOfObject(nHeaderObjectId, nPageAllocUnit, nObjectId, nAllocUnit) ||
                      (nAllocUnit != 0 && nHeaderObjectId == nAllocUnitHeaderId);
        if (!bMatch)
            continue;
        if (m_Allocation.IsPageFree(nPage))
            m_TableDamage.Add(kDamagePageLeftOutAsFree);
        else
            pages.AddTail(nPage);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Catalog pages marked free

void CCorvaneSQLParser::SettleFreedCatalogPages()
{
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
    // The pages of intervals no longer believed are live after all; then the free ones, behind every live row.
    for (int nPass = 0; nPass < 2; nPass++) {
        for (INT_PTR i = 0; i < m_FreedCatalogPages.GetSize(); i++) {
            const ST_FreedCatalogPage& freed = m_FreedCatalogPages[i];
            bool bFree = m_Allocation.IsPageFree(freed.nPage);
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
    if (m_nSqlVersion == kSqlVersion2000)
        return m_SysTables2000.TableOfPage(nPageType, nObjectId);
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
        AddPageMapEntry(nPageNumber, nObjectId, AllocUnitIdOf(nIndexId, nObjectId));
    CPageFile::RepairTornPageIfFlagged(pPage);

    ST_TableDefinition* pTable = SystemTableOfPage(nType, nObjectId, nIndexId);
    if (pTable == nullptr)
        return;
    m_bSystemPageSeen = true;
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
        if (nPrev == 0 || SetHas(visited, nPrev))
            break;
        // An earlier walk of this table went on backwards from nPrev and decoded what lies before it.
        if (WasWalkedBackFrom(pTable, nPrev))
            break;

        UINT nPrevNext = 0, nPrevPrev = 0;
        ReadPageByNumber(nPrev, nPrevNext, nPrevPrev);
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

    UINT nNext = ProcessChainPage(nStartPage, pTable, nObjectId);
    while (nNext != 0 && !IsPageDecodedFor(pTable, nNext) && !PollPump())
        nNext = ProcessChainPage(nNext, pTable, nObjectId);
    return true;
}

UINT CCorvaneSQLParser::ProcessChainPage(UINT nPage, ST_TableDefinition* pTable, UINT nObjectId)
{
    MarkPageDecodedFor(pTable, nPage);
    UINT nNext = 0, nPrev = 0;
    // A page marked free is a stale copy, or proof that its PFS page is wrong: which, the end of the scan tells.
    if (m_Allocation.IsPageFree(nPage)) {
        ReadPageByNumber(nPage, nNext, nPrev);
        ST_FreedCatalogPage freed = {pTable, nPage, nObjectId};
        m_FreedCatalogPages.Add(freed);
        return nNext;
    }
    if (ProcessPage(nPage, pTable, nObjectId, 0, nullptr, false, nNext, nPrev)) {
        m_LiveChainNext.SetAt(nPage, nNext);
        m_LiveChainPrev.SetAt(nPage, nPrev);
    }
    return nNext;
}
