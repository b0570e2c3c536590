// The per-page record pass: one page read by number, checked against the object it should belong to, its
// records decoded by a table definition, and every row handed to the sink of the current mode.
//
//   MODE      CHOSEN BY                                  ROW GOES TO
//   catalog   no list control, m_bExportMode clear      the system table: m_Rows (Standard scan) or its ".Dat"
//                                                        spool in "SQLFile\" (Advanced scan)
//   preview   a list control                             a line of the record list (HandPreviewRow)
//   export    no list control, m_bExportMode set         an INSERT statement (HandExportRow)
#include "CorvaneSQLParser.h"

#include "FileManager.h"
#include "RecordDecoder.h"

namespace {

// The Advanced scan keeps catalog rows nowhere but in the spools: a row that cannot be spooled is lost, and the
// scan must fail rather than show a database without it.
const TCHAR kSpoolNotWrittenText[] = _T("Unable to write temporary file %s");

enum ERowSink
{
    kSinkCatalog,
    kSinkPreview,
    kSinkExport,
};

}  // namespace

bool CCorvaneSQLParser::PagePassesObjectFilter(const BYTE* pPage, UINT nExpectedObjectId,
                                               ULONGLONG nExpectedAllocUnit) const
{
    UINT nObjectId = PageDword(pPage, kObjectIdOffset);
    if (m_nSqlVersion == kSqlVersion2000)
        return nExpectedObjectId == 0 || nObjectId == nExpectedObjectId;

    // A partitioned table keeps each partition's rows in an allocation unit of its own, while the table's
    // column information names one of them: the allocation units of the catalog accept the others.
    if (nExpectedAllocUnit != 0)
        return m_AllocUnits.IsPageOfObject(0, PageAllocUnitId(pPage), 0, nExpectedAllocUnit);
    if (m_bSystemPageSeen)
        return nObjectId == nExpectedObjectId;
    return true;
}

bool CCorvaneSQLParser::ProcessPage(UINT nPage, ST_TableDefinition* pTable, UINT nExpectedObjectId,
                                    ULONGLONG nExpectedAllocUnit, CListCtrl* pList, bool bFillList, UINT& nNextPage,
                                    UINT& nPrevPage)
{
    return PassPage(nPage, pTable, nExpectedObjectId, nExpectedAllocUnit, pList, bFillList, nNextPage, nPrevPage) !=
           kPageNotRead;
}

CCorvaneSQLParser::EPagePass CCorvaneSQLParser::PassPage(UINT nPage, ST_TableDefinition* pTable,
                                                         UINT nExpectedObjectId, ULONGLONG nExpectedAllocUnit,
                                                         CListCtrl* pList, bool bFillList, UINT& nNextPage,
                                                         UINT& nPrevPage)
{
    nNextPage = 0;
    nPrevPage = 0;
    if (PollPump())
        return kPageNotRead;

    // The rows a page gives count in the table read's tally however the page ends: read, skipped or not the table's.
    UINT nRows = 0;
    EPagePass ePass = ReadAndPassPage(nPage, pTable, nExpectedObjectId, nExpectedAllocUnit, pList, bFillList, nNextPage,
                                      nPrevPage, nRows);
    TallyPageRows(nPage, nRows);
    return ePass;
}

CCorvaneSQLParser::EPagePass CCorvaneSQLParser::ReadAndPassPage(UINT nPage, ST_TableDefinition* pTable,
                                                                UINT nExpectedObjectId, ULONGLONG nExpectedAllocUnit,
                                                                CListCtrl* pList, bool bFillList, UINT& nNextPage,
                                                                UINT& nPrevPage, UINT& nRows)
{
    BYTE page[kPageSize];
    if (!ReadSourcePage(nPage, page)) {
        ActiveDamage().AddPage(kDamagePageUnreadable, nPage);
        return kPageNotRead;
    }
    nNextPage = PageDword(page, kNextPageOffset);
    nPrevPage = PageDword(page, kPrevPageOffset);

    // Only data pages hold rows; index and text pages of the same object carry other records.
    bool bOfObject = PagePassesObjectFilter(page, nExpectedObjectId, nExpectedAllocUnit);
    EPagePass ePass = bOfObject && PageByte(page, kPageTypeOffset) == kPageTypeData ? kPageOfObject : kPageNotOfObject;
    if (pTable == nullptr || pTable->GetColumnCount() == 0 || ePass != kPageOfObject)
        return ePass;
    if (!m_bSkipPageIdCheck && !PageIdMatches(page, nPage)) {
        ActiveDamage().AddPage(kDamagePageIdMismatch, nPage);
        return ePass;
    }
    // The checksum and the sectors' marks are of the bytes as the server wrote them, before the torn bits go back; the
    // scan repairs the pages of its chunk in place as it classifies them, so only a table read sees them as written.
    ST_PageRecords records;
    records.nFaults = m_bScanning ? 0 : CheckPageBytes(page);
    CPageFile::RepairTornPageIfFlagged(page);

    // A page without records has a slot count of 0; one above what a page can hold is damage.
    UINT nSlotCount = PageWord(page, kSlotCountOffset);
    if (nSlotCount > kMaxDecodableSlotCount)
        ActiveDamage().AddPage(kDamagePageSlotCount, nPage);
    if (nSlotCount < 1 || nSlotCount > kMaxDecodableSlotCount)
        return ePass;
    BeginRecordListPage();
    // Every record of the page is cut by the same columns: their places are looked up once.
    std::vector<ST_ColumnPlacement> columns;
    ResolveColumnPlacements(*pTable, m_nSqlVersion, columns);
    CheckRecordsOfPage(page, nPage, columns, records);
    nRows = records.Rows();
    if (!m_bCountRowsOnly)
        PassRecords(page, records, columns, pTable, pList, bFillList);
    return ePass;
}

void CCorvaneSQLParser::CheckRecordsOfPage(const BYTE* pPage, UINT nPage,
                                           const std::vector<ST_ColumnPlacement>& columns, ST_PageRecords& records)
{
    ST_PageRecordChecks checks;
    checks.eRowStore = m_bScanning ? kRowStoreUnknown : m_RowTally.eRowStore;
    // The server's own early catalog pages do not keep the free byte count as a user table's pages do.
    checks.bCheckFreeCount = PageDword(pPage, kObjectIdOffset) >= kFirstUserObjectId ||
                             PageWord(pPage, kIndexIdOffset) >= kFirstUnitIndexId2005;
    CheckPageRecords(pPage, checks, records);
    if (records.nCounts[kSlotStub] != 0)
        CheckForwardingStubs(pPage, nPage, records);
    // A row's column count and the end of its fixed-length part must agree with the table's layout. The scan reads the
    // catalog by the engine's own layouts of its tables, which each version's records fit only in part.
    for (UINT nSlot = 0; nSlot < records.nSlots && !m_bScanning; nSlot++) {
        UINT nRecord = 0;
        if (records.State(nSlot) == kSlotRow && GetSlotRecordOffset(pPage, nSlot, nRecord) &&
            !RecordCountAgreesWithLayout(pPage, nRecord, columns))
            records.SetState(nSlot, kSlotBadHeader);
    }

    CDamageReport& damage = ActiveDamage();
    static const struct
    {
        UINT nFault;
        EDamageReason eReason;
    } kFaults[] = {{kPageFaultChecksum, kDamagePageChecksum},     {kPageFaultTornWrite, kDamagePageTornWrite},
                   {kPageFaultSharedRecord, kDamagePageSharedRecord}, {kPageFaultGhostCount, kDamagePageGhostCount},
                   {kPageFaultFreeData, kDamagePageFreeData},     {kPageFaultFreeCount, kDamagePageFreeCount}};
    for (const auto& fault : kFaults) {
        if (records.nFaults & fault.nFault)
            damage.AddPage(fault.eReason, nPage);
    }
    static const struct
    {
        ESlotRecord eState;
        EDamageReason eReason;
    } kLost[] = {{kSlotOutside, kDamageRecordSlot},      {kSlotBadHeader, kDamageRecordHeader},
                 {kSlotOverlap, kDamageRecordOverlap},   {kSlotWrongType, kDamageRecordType},
                 {kSlotBadStub, kDamageRecordStub}};
    for (const auto& lost : kLost) {
        if (records.nCounts[lost.eState] != 0)
            damage.AddPage(lost.eReason, nPage, records.nCounts[lost.eState]);
    }
}

void CCorvaneSQLParser::CheckForwardingStubs(const BYTE* pPage, UINT nPage, ST_PageRecords& records)
{
    // A stub leads to a row forwarded from it: a forwarded record on a data page of the same table whose pointer back
    // names the stub. The rows are read where they stand; a stub that leads elsewhere lost its row.
    BYTE target[kPageSize];
    for (UINT nSlot = 0; nSlot < records.nSlots; nSlot++) {
        if (records.State(nSlot) != kSlotStub)
            continue;
        UINT nRecord = 0, nTargetPage = 0;
        WORD nFile = 0, nTargetSlot = 0;
        bool bLeadsBack = GetSlotRecordOffset(pPage, nSlot, nRecord) &&
                          ReadForwardingStub(pPage, nRecord, nTargetPage, nFile, nTargetSlot) &&
                          nFile == kPrimaryDataFile && nTargetPage != nPage && ReadSourcePage(nTargetPage, target) &&
                          PageByte(target, kPageTypeOffset) == kPageTypeData &&
                          PageAllocUnitId(target) == PageAllocUnitId(pPage);
        if (bLeadsBack) {
            CPageFile::RepairTornPageIfFlagged(target);
            UINT nTargetRecord = 0, nBackPage = 0;
            WORD nBackFile = 0, nBackSlot = 0;
            ST_RecordLayout layout;
            bLeadsBack = nTargetSlot < DecodableSlotCount(target) &&
                         GetSlotRecordOffset(target, nTargetSlot, nTargetRecord) &&
                         ParseDataRecord(target, nTargetRecord, layout) == kRecordRow &&
                         ReadBackPointer(target, layout, nBackPage, nBackFile, nBackSlot) && nBackPage == nPage &&
                         nBackFile == kPrimaryDataFile && nBackSlot == nSlot;
        }
        if (!bLeadsBack)
            records.SetState(nSlot, kSlotBadStub);
    }
}

void CCorvaneSQLParser::PassRecords(const BYTE* pPage, const ST_PageRecords& records,
                                    const std::vector<ST_ColumnPlacement>& columns, ST_TableDefinition* pTable,
                                    CListCtrl* pList, bool bFillList)
{
    ERowSink sink = pList != nullptr ? kSinkPreview : (m_bExportMode ? kSinkExport : kSinkCatalog);
    for (UINT nSlot = 0; nSlot < records.nSlots; nSlot++) {
        if (records.State(nSlot) != kSlotRow)
            continue;
        if (PollPump())
            return;
        UINT nRecordOffset = 0;
        GetSlotRecordOffset(pPage, nSlot, nRecordOffset);
        ROWS* pRow = new ROWS;
        DecodeResolvedRecord(nRecordOffset, pPage, *pTable, columns, *pRow);
        // The checks have read the record's header: it decodes to one cell per column.
        if (pRow->GetCount() != pTable->GetColumnCount()) {
            delete pRow;
            continue;
        }

        switch (sink) {
        case kSinkCatalog:
            HandCatalogRow(pTable, pRow);
            break;
        case kSinkPreview:
            if (!HandPreviewRow(pList, bFillList, pTable, pRow, nSlot))
                return;
            if (!m_bExportMode && m_bMorePages)
                return;
            break;
        case kSinkExport:
            if (!HandExportRow(pTable, pRow))
                return;
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The rows of a table read, against the catalog's count

void CCorvaneSQLParser::StartRowTally(UINT nObjectId, const CList<UINT, UINT>& pages)
{
    if (m_RowTally.bActive)
        return;
    m_RowTally.bActive = true;
    m_RowTally.nObjectId = nObjectId;
    auto count = m_CatalogRowCounts.find(nObjectId);
    m_RowTally.eRowStore = count == m_CatalogRowCounts.end() ? kRowStoreUnknown : count->second.eRowStore;
    for (POSITION pos = pages.GetHeadPosition(); pos != nullptr;)
        m_RowTally.pending.insert(pages.GetNext(pos));
    if (m_RowTally.pending.empty())
        FinishRowTally();
}

void CCorvaneSQLParser::TallyPageRows(UINT nPage, UINT nRows)
{
    if (m_bScanning || !m_RowTally.bActive || m_RowTally.pending.erase(nPage) == 0)
        return;
    m_RowTally.nRows += nRows;
    if (m_RowTally.pending.empty())
        FinishRowTally();
}

void CCorvaneSQLParser::FinishRowTally()
{
    auto count = m_CatalogRowCounts.find(m_RowTally.nObjectId);
    if (count != m_CatalogRowCounts.end() && count->second.bCounted && IsUserTable(m_RowTally.nObjectId))
        m_TableDamage.SetRowCount(m_RowTally.nRows, count->second.nRows);
}

void CCorvaneSQLParser::CountTableRows(UINT nObjectId, ULONGLONG nAllocUnit, ST_TableDefinition* pTable)
{
    CList<UINT, UINT> pages;
    CollectObjectPages(nObjectId, nAllocUnit, pages);
    m_bCountRowsOnly = true;
    for (POSITION pos = pages.GetHeadPosition(); pos != nullptr && !PollPump();) {
        UINT nNext = 0, nPrev = 0;
        PassPage(pages.GetNext(pos), pTable, nObjectId, nAllocUnit, nullptr, false, nNext, nPrev);
    }
    m_bCountRowsOnly = false;
}

void CCorvaneSQLParser::HandCatalogRow(ST_TableDefinition* pTable, ROWS* pRow)
{
    if (m_nScanMode != kScanModeAdvanced) {
        pTable->m_nRowSource = 0;
        pTable->AddRow(pRow);
        return;
    }

    // Advanced scan: one record-store row per catalog row. The store is opened at the first row (or again after the
    // getters have read it) and closed at the end of the scan (CloseCatalogSpools).
    pTable->m_nRowSource = 1;
    if (OpenCatalogSpool(*pTable)) {
        ST_RecordStore& store = pTable->m_Store;
        store.BeginRow();
        bool bWritten = true;
        POSITION pos = pRow->GetHeadPosition();
        while (pos != nullptr && bWritten)
            bWritten = store.AppendItem(*pRow->GetNext(pos));
        store.EndRow();
        if (!bWritten)
            NoteSpoolNotWritten(pTable->m_strSpoolPath);
    }
    delete pRow;
}

bool CCorvaneSQLParser::OpenCatalogSpool(ST_TableDefinition& table)
{
    // The path is formed only when the store is to be opened: the rows in between append to the open store.
    ST_RecordStore& store = table.m_Store;
    if (store.IsOpenForWrite())
        return true;
    table.m_strSpoolPath = GetCatalogSpoolPath(table.m_strName);
    if (table.m_strSpoolPath.IsEmpty()) {
        NoteCatalogSpoolFailure(kNoTempFolderText);
        return false;
    }
    if (store.OpenForWrite(table.m_strSpoolPath))
        return true;
    store.Close();
    NoteSpoolNotWritten(table.m_strSpoolPath);
    return false;
}

void CCorvaneSQLParser::CloseCatalogSpools()
{
    ForEachCatalogTable([this](ST_TableDefinition& table) {
        if (table.m_Store.IsOpenForWrite() && !table.m_Store.Close())
            NoteSpoolNotWritten(table.m_strSpoolPath);
    });
}

void CCorvaneSQLParser::NoteSpoolNotWritten(const CString& strPath)
{
    CString strText;
    strText.Format(kSpoolNotWrittenText, (LPCTSTR)strPath);
    NoteCatalogSpoolFailure(strText);
}

void CCorvaneSQLParser::NoteCatalogSpoolFailure(const CString& strText)
{
    if (m_strCatalogSpoolFailure.IsEmpty())
        m_strCatalogSpoolFailure = strText;
}
