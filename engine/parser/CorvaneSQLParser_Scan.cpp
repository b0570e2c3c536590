// The scan driver: opens the database file, finds its version, reads it whole in chunks and hands every page to
// the classifier, which collects the rows of the wanted system tables. The object lists and the column
// information are built from those rows at the end.
//
// Page numbers come from file offsets (page n starts at byte n * 8192), never from a count of the pages read, so
// a part of the file that cannot be read costs its own pages and leaves the numbers of the pages after it right.
#include "CorvaneSQLParser.h"

#include <afxwin.h>

#include <algorithm>
#include <climits>
#include <map>
#include <new>
#include <set>
#include <vector>

#include "CatalogRowWalker.h"
#include "CollationCodePage.h"
#include "CorvaneMessages.h"
#include "FileManager.h"
#include "RecordLayout.h"

namespace {

// System tables the engine reads for itself once the catalog is in (numbers of CCorvaneSysTables2005 and
// positions of CCorvaneSysTables2000).
const int kSysObjectsTable2000 = 0;
const int kSysColumnsTable2000 = 1;
const int kSysIndexesTable2000 = 2;
const int kSysSchObjsTable = 1;
const int kSysColParsTable = 2;
// The object ids of the object catalogs themselves (SQL Server 2000 "sysobjects", 2005 and later "sysschobjs").
const UINT kSysObjectsId2000 = 1;
const UINT kSysSchObjsId = 34;
const int kSysRowSetsTable = 4;
const int kSysRowSetColumnsTable2005 = 5;
const int kSysHobtColumnsTable2005 = 6;
const int kSysAllocUnitsTable = 7;
const int kSysIsColsTable = 8;
const int kSysScalarTypesTable = 9;

// A page read beyond the chunk in memory comes with the block of this many pages around it, aligned (64 KiB): the
// catalog's pages lie close together, and a chain walk reads the pages before and after the one it meets. Of a block
// the scan keeps the page asked for and the pages it will read again (ReadAgainLater), at most kSourcePageLimit pages
// (2 MiB), until its builds are done.
const UINT kSourceBlockPages = 8;
const size_t kSourcePageLimit = 256;
// Pages read at a time (and between two calls of the pump) while the file is surveyed for catalog and data pages.
const ULONGLONG kSurveyChunkPages = 64;

// A page pointer of the catalog ("first", "FirstIAM", "pgfirst", "pgfirstiam"): page number (4), file number (2). Only
// pages of the primary file (file 1) are read; 0 for any other or for a cell that holds no pointer.
const UINT kPagePointerBytes = 6;
const WORD kPrimaryFile = 1;

// The collation id of a catalog row's "collationid" cell: only a decoded 4-byte value is one; a NULL and engine texts
// are not.
bool CollationIdOf(ST_TableDefinition& table, ROWS* pRow, int& nCollationId)
{
    const ITEM* pCollation = table.GetItem(pRow, _T("collationid"));
    if (pCollation == nullptr || pCollation->pData == nullptr || IsNullItem(pCollation) ||
        pCollation->bEngineFlag != 0 || pCollation->nLength != sizeof(DWORD))
        return false;
    nCollationId = (int)PageDword(pCollation->pData, 0);
    return true;
}

UINT PagePointerOf(ST_TableDefinition& table, ROWS* pRow, LPCTSTR pszColumn)
{
    UINT nLength = 0;
    const BYTE* pCell = table.GetCellBytes(pRow, pszColumn, nLength);
    if (pCell == nullptr || nLength != kPagePointerBytes || PageWord(pCell, 4) != kPrimaryFile)
        return 0;
    return PageDword(pCell, 0);
}

// The hash tables of the chain indexes: system pages are a small part of any file, so a bucket per
// kPagesPerChainBucket pages of it keeps their chains short without a table that grows with the user data.
const UINT kMinChainHashSize = 251;
const UINT kMaxChainHashSize = 65521;
const ULONGLONG kPagesPerChainBucket = 64;

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Entry points

bool CCorvaneSQLParser::OpenDatabase(const CString& strPath)
{
    m_ScanDamage.Clear();
    m_bScanning = true;
    bool bResult = m_nScanMode == kScanModeStandard ? ScanDatabaseStandard(strPath) : ScanDatabaseAdvanced(strPath);
    DropSourcePages();
    m_bScanning = false;
    LogDamage(m_ScanDamage, strPath);
    return bResult;
}

bool CCorvaneSQLParser::ScanDatabaseAdvanced(const CString& strPath)
{
    ResetSqlFileFolder();
    if (PollPump())
        return false;
    // The Advanced scan keeps the catalog rows only in the spools below the temporary root.
    if (GetSqlFileFolder().IsEmpty()) {
        SetLastFailure(kFailureNoTempFolder);
        return false;
    }
    m_strCatalogSpoolFailure.Empty();
    if (!ScanFile(strPath))
        return false;
    if (!m_strCatalogSpoolFailure.IsEmpty()) {
        SetLastFailure(kFailureFileWrite, m_strCatalogSpoolFailure);
        return false;
    }
    if (!CheckCatalogFound())
        return false;
    ReadCatalogMaps();
    BuildObjectLists();
    bool bResult = ParseUserTableColumnInfoAdvanced();
    if (!m_bScanAborted) {
        RecoverUnlistedTables();
        PlaceTablesByRecordShape();
        NoteTablesWithoutRows();
    }
    return bResult;
}

bool CCorvaneSQLParser::ScanDatabaseStandard(const CString& strPath)
{
    if (PollPump())
        return false;
    if (!ScanFile(strPath))
        return false;
    if (!CheckCatalogFound())
        return false;
    ReadCatalogMaps();
    BuildObjectLists();
    bool bResult = ParseUserTableColumnInfo();
    if (!m_bScanAborted) {
        RecoverUnlistedTables();
        PlaceTablesByRecordShape();
        NoteTablesWithoutRows();
    }
    return bResult;
}

void CCorvaneSQLParser::SendProgressMessage(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = m_bSendProgress ? static_cast<CWnd*>(m_pPumpData) : nullptr;
    HWND hWnd = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
    if (hWnd != nullptr)
        ::SendMessage(hWnd, nMessage, wParam, lParam);
}

// ---------------------------------------------------------------------------------------------------------------
// The common scan

void CCorvaneSQLParser::FindObjectCatalogRows(bool& bAnyRow, bool& bOwnRow, bool bAnyIsEnough)
{
    bool b2000 = m_nSqlVersion == kSqlVersion2000;
    ST_TableDefinition* pObjects = b2000 ? m_SysTables2000.GetTable(kSysObjectsTable2000)
                                         : m_SysTables2008.GetTable(kSysSchObjsTable);
    UINT nOwnId = b2000 ? kSysObjectsId2000 : kSysSchObjsId;
    bAnyRow = bOwnRow = false;
    CCatalogRowWalker rows(*pObjects, m_nScanMode);
    while (!bOwnRow && !(bAnyRow && bAnyIsEnough) && rows.Next()) {
        bAnyRow = true;
        bOwnRow = (UINT)pObjects->GetInt(rows.GetRow(), _T("id")) == nOwnId;
    }
}

bool CCorvaneSQLParser::CheckCatalogFound()
{
    // After an abort the builds run and stop at once; the catalog was not looked for to the end.
    if (m_bScanAborted)
        return true;
    bool b2000 = m_nSqlVersion == kSqlVersion2000;
    // A detected version stands on the boot page: any object row is its catalog. A version chosen by hand is
    // believed at once only when its object catalog describes itself: the pages of another version's catalog decode
    // into rows too, of nothing.
    bool bAnyRow = false, bOwnRow = false;
    FindObjectCatalogRows(bAnyRow, bOwnRow, !m_bVersionChosenByHand);
    if (bOwnRow || (bAnyRow && !m_bVersionChosenByHand))
        return true;
    // An object catalog whose every page is lost leaves the other catalog tables of the version the boot page names:
    // the tables they describe are listed by their object ids (RecoverUnlistedTables).
    if (!m_bVersionChosenByHand) {
        CCatalogRowWalker columns(b2000 ? *m_SysTables2000.GetTable(kSysColumnsTable2000)
                                        : *m_SysTables2008.GetTable(kSysColParsTable),
                                  m_nScanMode);
        if (columns.Next())
            return true;
    }
    // The object catalog pages of SQL Server 2000 and of the later versions carry object ids of their own: a file
    // that holds only the other version's is that version's, which is worth choosing.
    ST_FileSurvey survey = SurveyFile();
    if (survey.bAborted)
        return true;
    bool bOwnPages = b2000 ? survey.bObjectCatalog2000 : survey.bObjectCatalog2005;
    bool bOtherPages = b2000 ? survey.bObjectCatalog2005 : survey.bObjectCatalog2000;
    if (bOtherPages && !bOwnPages) {
        if (m_bVersionChosenByHand)
            SetLastFailure(kFailureNoCatalogOfChosenVersion);
        else
            SetNoCatalogFailure();
        return false;
    }
    // Else the version is the file's as far as the file shows: what its object catalog still lists is read, and the
    // tables whose data pages remain are found by them (RecoverUnlistedTables, RecoverUnplacedUnits).
    if (bAnyRow || survey.bUserDataPages) {
        m_bObjectCatalogLost = !bAnyRow;
        m_ScanDamage.Add(kDamageObjectCatalog);
        return true;
    }
    SetNoCatalogFailure();
    return false;
}

void CCorvaneSQLParser::SetNoCatalogFailure()
{
    // A file of less than a page is not worth blaming its catalog for.
    SetLastFailure(m_nFileSize >= kPageSize ? kFailureNoCatalog : kFailureFileTooSmall);
}

bool CCorvaneSQLParser::IsChosenVersionWithoutCatalog() const
{
    return m_eLastFailure == kFailureNoCatalogOfChosenVersion;
}

CCorvaneSQLParser::ST_FileSurvey CCorvaneSQLParser::SurveyFile(bool bFirstOnly)
{
    ST_FileSurvey survey;
    ST_TableDefinition* pObjects2000 = m_SysTables2000.GetTable(kSysObjectsTable2000);
    ST_TableDefinition* pObjects2005 = m_SysTables2008.GetTable(kSysSchObjsTable);
    const ULONGLONG nPages = std::min<ULONGLONG>(m_nFileSize / kPageSize, (ULONGLONG)UINT_MAX + 1);
    std::vector<BYTE> chunk(kSurveyChunkPages * kPageSize);
    for (ULONGLONG nFirst = 0; nFirst < nPages; nFirst += kSurveyChunkPages) {
        if (PollPump()) {
            survey.bAborted = true;
            return survey;
        }
        DWORD nCount = (DWORD)(std::min<ULONGLONG>(kSurveyChunkPages, nPages - nFirst) * kPageSize);
        UINT nRead = m_File.ReadAt(nFirst * kPageSize, chunk.data(), nCount) / kPageSize;
        for (UINT j = 0; j < nRead; j++) {
            BYTE* pPage = chunk.data() + (size_t)j * kPageSize;
            const BYTE nType = PageByte(pPage, kPageTypeOffset);
            if (nType != kPageTypeData || PageByte(pPage, kHeaderVersionOffset) != kPageHeaderVersion)
                continue;
            // A page the record pass would not read (its header names another page, with the check on) shows
            // nothing a version chosen could read.
            if (!m_bSkipPageIdCheck && PageDword(pPage, kPageIdOffset) != (UINT)(nFirst + j))
                continue;
            const UINT nObjectId = PageDword(pPage, kObjectIdOffset);
            const WORD nIndexId = PageWord(pPage, kIndexIdOffset);
            if (nIndexId < kFirstUnitIndexId2005 && m_SysTables2000.TableOfPage(nType, nObjectId) == pObjects2000)
                survey.bObjectCatalog2000 = survey.bObjectCatalog2000 || HoldsRow(pPage);
            else if (m_SysTables2008.TableOfPage(nType, nObjectId, nIndexId) == pObjects2005)
                survey.bObjectCatalog2005 = survey.bObjectCatalog2005 || HoldsRow(pPage);
            else if (!survey.bUserDataPages && IsUserDataPage(pPage, (UINT)(nFirst + j)))
                survey.bUserDataPages = true;
        }
        bool bAny = survey.bObjectCatalog2000 || survey.bObjectCatalog2005 || survey.bUserDataPages;
        if ((bFirstOnly && bAny) || (survey.bObjectCatalog2000 && survey.bObjectCatalog2005 && survey.bUserDataPages))
            break;
    }
    return survey;
}

bool CCorvaneSQLParser::IsUserDataPage(BYTE* pPage, UINT nPage)
{
    // A page of the file's own (its header names it), of a user object (SQL Server 2000: an object id from 100 on;
    // later versions: a unit whose index id field is 256 or more), holding a record that reads as a row.
    const UINT nObjectId = PageDword(pPage, kObjectIdOffset);
    const WORD nIndexId = PageWord(pPage, kIndexIdOffset);
    if (PageDword(pPage, kPageIdOffset) != nPage || (nObjectId < kFirstUserObjectId && nIndexId < kFirstUnitIndexId2005))
        return false;
    return HoldsRow(pPage);
}

bool CCorvaneSQLParser::HoldsRow(BYTE* pPage)
{
    CPageFile::RepairTornPageIfFlagged(pPage);
    for (UINT nSlot = 0; nSlot < DecodableSlotCount(pPage); nSlot++) {
        UINT nRecord = 0;
        ST_RecordLayout layout;
        if (GetSlotRecordOffset(pPage, nSlot, nRecord) && ParseDataRecord(pPage, nRecord, layout) == kRecordRow)
            return true;
    }
    return false;
}

bool CCorvaneSQLParser::ScanFile(const CString& strPath)
{
    m_bExportMode = false;
    m_bScanAborted = false;
    ForgetColumnInfo();
    m_bVersionChosenByHand = m_nSqlVersion != kSqlVersionAutoDetect;
    if (m_nChunkSize == 0 || m_nChunkSize % kPageSize != 0 || m_nChunkSize > kMaxChunkSize) {
        SetLastFailure(kFailureChunkSize);
        return false;
    }
    DropSourcePages();
    if (!OpenSourceFile(strPath))
        return false;
    m_Allocation.Reset(m_nFileSize / kPageSize);
    m_FreedCatalogPages.RemoveAll();
    m_UnreadableCatalogPages.clear();
    m_ForeignChainPages.clear();
    m_DisplacedPages.clear();
    m_FirstIamPages.clear();
    m_CatalogUnits.clear();
    m_DamagedCatalogTables.clear();
    m_bTableCatalogIntact = true;
    m_bObjectCatalogLost = false;
    m_bAllocCatalogIntact = true;
    m_bRowsetCatalogIntact = true;
    m_bColumnCatalogIntact = true;
    m_bLayoutCatalogIntact = true;
    m_bIndexKeyCatalogIntact = true;
    m_TablesPlacedByShape.clear();
    m_CatalogObjectIds.clear();
    m_LiveChainNext.RemoveAll();
    m_LiveChainPrev.RemoveAll();
    ResetFreedRowBoundaries();
    if (!DetectSqlVersion()) {
        // Choosing the version by hand helps where the file holds some version's object catalog, or tables' data
        // pages that a version chosen reads (CheckCatalogFound); a file that holds neither is no database, or one
        // damaged beyond recovery.
        ST_FileSurvey survey = SurveyFile(true);
        if (!survey.bAborted && !survey.bObjectCatalog2000 && !survey.bObjectCatalog2005 && !survey.bUserDataPages)
            SetNoCatalogFailure();
        return false;
    }

    ULONGLONG nPageCount = m_nFileSize / kPageSize;
    if (m_bRecordPageMap)
        ReservePageMap(nPageCount);
    ULONGLONG nBuckets = nPageCount / kPagesPerChainBucket;
    UINT nHashSize = nBuckets < kMinChainHashSize   ? kMinChainHashSize
                     : nBuckets > kMaxChainHashSize ? kMaxChainHashSize
                                                    : (UINT)nBuckets | 1;
    if (m_ChainPagesDecoded.IsEmpty())
        m_ChainPagesDecoded.InitHashTable(nHashSize);
    if (m_ChainPagesWalked.IsEmpty())
        m_ChainPagesWalked.InitHashTable(nHashSize);

    ULONGLONG nWholeChunks = m_nFileSize / m_nChunkSize;
    ULONGLONG nRemainder = m_nFileSize % m_nChunkSize;
    SendProgressMessage(UWM_PROGRESS_RANGE, 0, (LPARAM)(nWholeChunks + 1));

    BYTE* pBuffer = new (std::nothrow) BYTE[(size_t)m_nChunkSize];
    if (pBuffer == nullptr) {
        SetLastFailure(kFailureNoChunkBuffer);
        return false;
    }

    ULONGLONG nPagesRead = 0;
    bool bAborted = false;
    m_bKeepSourcePages = true;
    for (ULONGLONG nChunk = 0; nChunk < nWholeChunks; nChunk++) {
        if (PollPump()) {
            bAborted = true;
            break;
        }
        SendProgressMessage(UWM_PROGRESS_STEP, 0, 0);
        if (!ReadAndClassify(nChunk * m_nChunkSize, (DWORD)m_nChunkSize, pBuffer, nPagesRead)) {
            bAborted = true;
            break;
        }
    }
    if (!bAborted && nRemainder != 0)
        bAborted = !ReadAndClassify(nWholeChunks * m_nChunkSize, (DWORD)nRemainder, pBuffer, nPagesRead);
    delete[] pBuffer;
    m_bScanAborted = bAborted;
    if (!bAborted)
        SettleFreedCatalogPages();
    CloseCatalogSpools();

    // A file that holds pages none of which could be read is no database the engine can say anything about.
    if (!bAborted && nPageCount != 0 && nPagesRead == 0) {
        SetLastFailure(kFailureUnreadable);
        return false;
    }
    // After an abort the builds still run; they poll the same pump and stop at once.
    return true;
}

DWORD CCorvaneSQLParser::ReadSourceBytes(ULONGLONG nOffset, BYTE* pBuffer, DWORD nCount)
{
    return m_File.ReadAt(nOffset, pBuffer, nCount);
}

bool CCorvaneSQLParser::ReadSourcePage(UINT nPage, BYTE* pPage)
{
    // The classifier may have mended torn sectors of a page it met in place; every reader mends them the same way.
    if (m_pChunkPages != nullptr && nPage >= m_nChunkFirstPage && nPage - m_nChunkFirstPage < m_nChunkPageCount) {
        memcpy(pPage, m_pChunkPages + (size_t)(nPage - m_nChunkFirstPage) * kPageSize, kPageSize);
        return true;
    }
    if (!m_bKeepSourcePages)
        return m_File.ReadPage(nPage, pPage);
    auto kept = m_SourcePages.find(nPage);
    if (kept != m_SourcePages.end()) {
        memcpy(pPage, kept->second.data(), kPageSize);
        return true;
    }
    if (m_SourcePages.size() >= kSourcePageLimit)
        return m_File.ReadPage(nPage, pPage);
    // The block's whole pages inside the file.
    UINT nFirst = nPage - nPage % kSourceBlockPages;
    ULONGLONG nOffset = (ULONGLONG)nFirst * kPageSize;
    ULONGLONG nInFile = nOffset < m_nFileSize ? m_nFileSize - nOffset : 0;
    DWORD nWanted = (DWORD)(std::min<ULONGLONG>(nInFile / kPageSize, kSourceBlockPages) * kPageSize);
    if (m_pSourceBlock == nullptr)
        m_pSourceBlock.reset(new (std::nothrow) BYTE[(size_t)kSourceBlockPages * kPageSize]);
    if (m_pSourceBlock == nullptr)
        return m_File.ReadPage(nPage, pPage);
    UINT nRead = nWanted != 0 ? m_File.ReadAt(nOffset, m_pSourceBlock.get(), nWanted) / kPageSize : 0;
    if (nPage - nFirst >= nRead)
        return m_File.ReadPage(nPage, pPage);
    for (UINT j = 0; j < nRead && m_SourcePages.size() < kSourcePageLimit; j++) {
        const BYTE* pBlockPage = m_pSourceBlock.get() + (size_t)j * kPageSize;
        if (nFirst + j == nPage || ReadAgainLater(pBlockPage))
            m_SourcePages[nFirst + j].assign(pBlockPage, pBlockPage + kPageSize);
    }
    memcpy(pPage, m_pSourceBlock.get() + (size_t)(nPage - nFirst) * kPageSize, kPageSize);
    return true;
}

bool CCorvaneSQLParser::ReadAgainLater(const BYTE* pPage)
{
    // The chain walks read the data pages of the catalog, and its checks read them and the IAM pages again.
    BYTE nType = PageByte(pPage, kPageTypeOffset);
    return nType == kPageTypeIam ||
           (nType == kPageTypeData && SystemTableOfPage(nType, PageDword(pPage, kObjectIdOffset),
                                                        PageWord(pPage, kIndexIdOffset)) != nullptr);
}

void CCorvaneSQLParser::DropSourcePages()
{
    m_bKeepSourcePages = false;
    std::unordered_map<UINT, std::vector<BYTE>>().swap(m_SourcePages);
    m_pSourceBlock.reset();
}

bool CCorvaneSQLParser::ReadAndClassify(ULONGLONG nOffset, DWORD nCount, BYTE* pBuffer, ULONGLONG& nPagesRead)
{
    // Page numbers are 32 bits wide: nothing past page 0xFFFFFFFF can be addressed by the chains anyway.
    const ULONGLONG kPageNumberLimit = 0x100000000ULL;
    ULONGLONG nFirstPage = nOffset / kPageSize;

    DWORD nRead = ReadSourceBytes(nOffset, pBuffer, nCount);

    UINT nReadPages = nRead / kPageSize;
    m_pChunkPages = pBuffer;
    m_nChunkFirstPage = nFirstPage;
    m_nChunkPageCount = nReadPages;
    bool bGoOn = true;
    for (UINT j = 0; j < nReadPages && bGoOn; j++) {
        if (PollPump()) {
            bGoOn = false;
        } else if (nFirstPage + j >= kPageNumberLimit) {
            m_pChunkPages = nullptr;
            return true;
        } else {
            ClassifyPage(pBuffer + (size_t)j * kPageSize, (UINT)(nFirstPage + j));
            nPagesRead++;
        }
    }
    // The buffer is read into again below, and is freed after the scan.
    m_pChunkPages = nullptr;
    if (!bGoOn)
        return false;

    // A read that failed or came back short is tried again page by page, so one spot that cannot be read costs
    // only its own page.
    UINT nExpectedPages = nCount / kPageSize;
    for (UINT j = nReadPages; j < nExpectedPages; j++) {
        if (PollPump())
            return false;
        if (nFirstPage + j >= kPageNumberLimit)
            return true;
        ULONGLONG nPageOffset = nOffset + (ULONGLONG)j * kPageSize;
        if (ReadSourceBytes(nPageOffset, pBuffer, kPageSize) != kPageSize) {
            m_ScanDamage.Add(kDamagePageUnreadable);
            continue;
        }
        ClassifyPage(pBuffer, (UINT)(nFirstPage + j));
        nPagesRead++;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// What the engine takes from the catalog for itself

void CCorvaneSQLParser::ReadCatalogMaps()
{
    BuildAllocUnitMap();
    SetTextCodePageFromCatalog();
    BuildAllocationEvidence();
    // The columns, the allocation and the row counts of the tables.
    bool b2000 = m_nSqlVersion == kSqlVersion2000;
    m_bColumnCatalogIntact = IsCatalogTableIntact(b2000 ? *m_SysTables2000.GetTable(kSysColumnsTable2000)
                                                        : *m_SysTables2008.GetTable(kSysColParsTable));
    // The layout of the rowsets' columns (2005: two tables, 2008 and later: one).
    m_bLayoutCatalogIntact =
        b2000 || (m_nSqlVersion == kSqlVersion2008
                      ? IsCatalogTableIntact(m_SysTables2008.m_SysRSCols)
                      : IsCatalogTableIntact(*m_SysTables2008.GetTable(kSysRowSetColumnsTable2005)) &&
                            IsCatalogTableIntact(*m_SysTables2008.GetTable(kSysHobtColumnsTable2005)));
    // A unit is placed in its table through its rowset: the rowset catalog and the allocation-unit catalog together.
    m_bRowsetCatalogIntact = b2000 || IsCatalogTableIntact(*m_SysTables2008.GetTable(kSysRowSetsTable));
    m_bAllocCatalogIntact =
        b2000 || (m_bRowsetCatalogIntact && IsCatalogTableIntact(*m_SysTables2008.GetTable(kSysAllocUnitsTable)));
    m_bIndexKeyCatalogIntact = !b2000 && IsCatalogTableIntact(*m_SysTables2008.GetTable(kSysIsColsTable));
    // SQL Server 2000 places and counts a table's rows by its index rows.
    m_bTableCatalogIntact = m_bColumnCatalogIntact && m_bAllocCatalogIntact &&
                            (!b2000 || IsCatalogTableIntact(*m_SysTables2000.GetTable(kSysIndexesTable2000)));
}

bool CCorvaneSQLParser::ListPagesOfUnit(ULONGLONG nUnit, std::vector<UINT>& pages)
{
    auto root = m_FirstIamPages.find(nUnit);
    return root != m_FirstIamPages.end() &&
           CAllocationEvidence::ListUnitPages(root->second, nUnit, m_nFileSize / kPageSize, RepairedPageReader(),
                                              UnitPageTest(), [this]() { return PollPump(); }, pages);
}

bool CCorvaneSQLParser::IsCatalogTableIntact(ST_TableDefinition& table)
{
    ULONGLONG nRows = m_nScanMode == kScanModeAdvanced ? table.m_Store.GetRowCount() : table.m_Rows.GetCount();
    if (nRows == 0 || m_DamagedCatalogTables.count(&table) != 0)
        return false;
    auto units = m_CatalogUnits.find(&table);
    if (units == m_CatalogUnits.end())
        return false;
    std::vector<BYTE> page(kPageSize);
    CAllocationEvidence::PageBelongs belongs = UnitPageTest();
    for (ULONGLONG nUnit : units->second) {
        std::vector<UINT> pages;
        // A unit the catalog records no IAM chain of (the allocation catalog's own, in a damaged file) says nothing.
        if (m_FirstIamPages.find(nUnit) == m_FirstIamPages.end())
            continue;
        if (!ListPagesOfUnit(nUnit, pages))
            return false;
        for (UINT nPage : pages) {
            if (m_Allocation.IsInQuestion(nPage) || m_Allocation.IsPageFree(nPage))
                continue;
            if (!ReadSourcePage(nPage, page.data()) || !belongs(page.data(), nUnit))
                return false;
        }
    }
    return true;
}

void CCorvaneSQLParser::BuildAllocationEvidence()
{
    // SQL Server 2000 names a unit by its object (SysIndexes, one row per index); later versions by the allocation
    // unit (SysAllocUnits), whose pages carry its id in their headers.
    bool b2000 = m_nSqlVersion == kSqlVersion2000;
    ST_TableDefinition& catalog = b2000 ? *m_SysTables2000.GetTable(kSysIndexesTable2000)
                                        : *m_SysTables2008.GetTable(kSysAllocUnitsTable);
    std::vector<ST_AllocationUnitRoots> units;
    std::set<ULONGLONG> recorded;   // the units, as the headers of their pages name them, whose first IAM page is known
    CCatalogRowWalker rows(catalog, m_nScanMode);
    while (rows.Next() && !PollPump()) {
        ROWS* pRow = rows.GetRow();
        ST_AllocationUnitRoots unit;
        unit.nUnit = b2000 ? (ULONGLONG)(UINT)catalog.GetInt(pRow, _T("id")) : (ULONGLONG)catalog.GetInt64(pRow, _T("auid"));
        unit.nFirstIamPage = PagePointerOf(catalog, pRow, b2000 ? _T("FirstIAM") : _T("pgfirstiam"));
        unit.nFirstPage = PagePointerOf(catalog, pRow, b2000 ? _T("first") : _T("pgfirst"));
        if (unit.nUnit == 0)
            continue;
        units.push_back(unit);
        UINT nIndexId = b2000 ? (UINT)(WORD)catalog.GetShort(pRow, _T("indid")) : 0;
        if (unit.nFirstIamPage != 0)
            recorded.insert(b2000 ? AllocUnitIdOf((WORD)nIndexId, (UINT)unit.nUnit) : unit.nUnit);
        // The rows of a table lie in the unit of its heap or clustered index (index id 0 or 1 in SQL Server 2000,
        // whose other indexes name the same object); a stale row never replaces a live one.
        bool bDataUnit = !b2000 || nIndexId <= 1;
        if (bDataUnit && unit.nFirstIamPage != 0 &&
            (!rows.IsFromFreedPage() || m_FirstIamPages.find(unit.nUnit) == m_FirstIamPages.end()))
            m_FirstIamPages[unit.nUnit] = unit.nFirstIamPage;
    }
    if (!m_Allocation.HasPagesInQuestion())
        return;
    AddUnitsOfUnrecordedIamChains(recorded, units);
    // The data and index pages in question: where a chain crosses a damaged page, what may continue it.
    std::vector<UINT> candidates;
    size_t nEntries = std::min(m_PageMapPages.size(), m_PageMapTypes.size());
    for (size_t nEntry = 0; nEntry < nEntries; nEntry++) {
        UINT nPage = m_PageMapPages[nEntry];
        BYTE nType = m_PageMapTypes[nEntry];
        if ((nType == kPageTypeData || nType == kPageTypeIndex) && m_Allocation.IsInQuestion(nPage))
            candidates.push_back(nPage);
    }
    CAllocationEvidence evidence;
    evidence.Build(units, m_nFileSize / kPageSize, RepairedPageReader(), UnitPageTest(),
                   [this](UINT nPage) { return m_Allocation.IsInQuestion(nPage); }, [this]() { return PollPump(); },
                   candidates);
    m_Allocation.SetEvidence(std::move(evidence));
}

void CCorvaneSQLParser::AddUnitsOfUnrecordedIamChains(const std::set<ULONGLONG>& recorded,
                                                       std::vector<ST_AllocationUnitRoots>& units)
{
    // An IAM page names the unit (SQL Server 2000: the object and index) it maps in its header, and the first page of
    // its chain links back to none. A unit whose catalog row was lost with a damaged page keeps its IAM chain: its
    // first page, when exactly one page is that, stands in for the first IAM page the row would give. The emptied
    // chain of a unit the server freed gives nothing and is passed over (an index rebuilt leaves one under the same
    // header); any other stale IAM page of the same unit makes two such pages, and then neither is taken.
    bool b2000 = m_nSqlVersion == kSqlVersion2000;
    std::map<ULONGLONG, std::vector<UINT>> firstPages;     // header unit (2000: index and object) -> pages
    std::vector<BYTE> page(kPageSize);
    size_t nEntries = std::min(m_PageMapPages.size(), m_PageMapTypes.size());
    for (size_t nEntry = 0; nEntry < nEntries; nEntry++) {
        ULONGLONG nHeaderUnit = PageMapAllocUnit(nEntry);
        UINT nPage = m_PageMapPages[nEntry];
        if (m_PageMapTypes[nEntry] != kPageTypeIam || nHeaderUnit == 0 || recorded.count(nHeaderUnit) != 0)
            continue;
        if (PollPump() || !ReadSourcePage(nPage, page.data()))
            return;
        CPageFile::RepairTornPageIfFlagged(page.data());
        if (PageDword(page.data(), kPrevPageOffset) == 0 && !CAllocationEvidence::IsEmptyIamChain(page.data()))
            firstPages[nHeaderUnit].push_back(nPage);
    }
    for (const auto& unit : firstPages) {
        if (unit.second.size() != 1)
            continue;
        ST_AllocationUnitRoots roots;
        roots.nUnit = b2000 ? (ULONGLONG)(UINT)(unit.first >> 16) : unit.first;
        roots.nFirstIamPage = unit.second.front();
        roots.nFirstPage = 0;
        units.push_back(roots);
    }
}

CAllocationEvidence::ReadPage CCorvaneSQLParser::RepairedPageReader()
{
    return [this](UINT nPage, BYTE* pPage) {
        if (!ReadSourcePage(nPage, pPage))
            return false;
        CPageFile::RepairTornPageIfFlagged(pPage);
        return true;
    };
}

CAllocationEvidence::PageBelongs CCorvaneSQLParser::UnitPageTest() const
{
    if (m_nSqlVersion == kSqlVersion2000)
        return [](const BYTE* pPage, ULONGLONG nUnit) { return PageDword(pPage, kObjectIdOffset) == (UINT)nUnit; };
    return [](const BYTE* pPage, ULONGLONG nUnit) { return PageBelongsToAllocUnit(pPage, nUnit); };
}

void CCorvaneSQLParser::BuildAllocUnitMap()
{
    m_AllocUnits.Clear();
    if (m_nSqlVersion == kSqlVersion2000)
        return;
    m_AllocUnits.Build(*m_SysTables2008.GetTable(kSysRowSetsTable), *m_SysTables2008.GetTable(kSysAllocUnitsTable),
                       m_nScanMode, [this]() { return PollPump(); });
}

void CCorvaneSQLParser::SetTextCodePageFromCatalog()
{
    // The code page is process-wide: a file without a known collation must not inherit the previous file's.
    // The database's own collation, on its boot page, comes first; the varchar row of the type catalog carries the
    // same collation in files of 2005 and later, for a boot page that does not name one known here.
    g_textCodePage = SelectCodePageForCollation((int)m_nDatabaseCollation);
    if (g_textCodePage != 0)
        return;
    if (m_nSqlVersion == kSqlVersion2000) {
        SetTextCodePageFromColumns2000();
        return;
    }

    ST_TableDefinition* pTypes = m_SysTables2008.GetTable(kSysScalarTypesTable);
    CCatalogRowWalker types(*pTypes, m_nScanMode);
    while (types.Next() && !PollPump()) {
        ROWS* pRow = types.GetRow();
        if (pTypes->GetText(pRow, _T("name"), TRUE) != _T("varchar"))
            continue;
        // A user type may be called varchar too; the system type has an id of its own.
        if ((UINT)pTypes->GetInt(pRow, _T("id")) > kHighestBuiltInTypeId)
            continue;
        int nCollationId = 0;
        if (!CollationIdOf(*pTypes, pRow, nCollationId))
            continue;
        g_textCodePage = SelectCodePageForCollation(nCollationId);
        return;
    }
}

void CCorvaneSQLParser::SetTextCodePageFromColumns2000()
{
    // SQL Server 2000 keeps no collation in its type catalog, but every character column carries one: the code page
    // most of the single-byte character columns have is the database's.
    ST_TableDefinition* pColumns = m_SysTables2000.GetTable(kSysColumnsTable2000);
    std::map<UINT, UINT> codePages;
    CCatalogRowWalker columns(*pColumns, m_nScanMode);
    while (columns.Next() && !PollPump()) {
        ROWS* pRow = columns.GetRow();
        BYTE nType = pColumns->GetByte(pRow, _T("xtype"));
        int nCollationId = 0;
        if ((nType != kSqlTypeChar && nType != kSqlTypeVarChar && nType != kSqlTypeText) ||
            !CollationIdOf(*pColumns, pRow, nCollationId))
            continue;
        UINT nCodePage = SelectCodePageForCollation(nCollationId);
        if (nCodePage != 0)
            codePages[nCodePage]++;
    }
    UINT nMost = 0;
    for (const auto& codePage : codePages) {
        if (codePage.second > nMost) {
            nMost = codePage.second;
            g_textCodePage = codePage.first;
        }
    }
}
