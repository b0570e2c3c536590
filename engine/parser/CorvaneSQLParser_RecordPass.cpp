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

    BYTE page[kPageSize];
    if (!ReadSourcePage(nPage, page)) {
        ActiveDamage().Add(kDamagePageUnreadable);
        return kPageNotRead;
    }
    nNextPage = PageDword(page, kNextPageOffset);
    nPrevPage = PageDword(page, kPrevPageOffset);

    // Only data pages hold rows; index and text pages of the same object carry other records.
    bool bOfObject = PagePassesObjectFilter(page, nExpectedObjectId, nExpectedAllocUnit);
    EPagePass ePass = bOfObject && PageByte(page, kPageTypeOffset) == kPageTypeData ? kPageOfObject : kPageNotOfObject;
    if (pTable == nullptr || pTable->GetColumnCount() == 0 || !bOfObject)
        return ePass;
    if (!m_bSkipPageIdCheck && !PageIdMatches(page, nPage)) {
        ActiveDamage().Add(kDamagePageIdMismatch);
        return ePass;
    }
    CPageFile::RepairTornPageIfFlagged(page);

    // A page without records has a slot count of 0; one above what a page can hold is damage.
    UINT nSlotCount = PageWord(page, kSlotCountOffset);
    if (nSlotCount > kMaxDecodableSlotCount)
        ActiveDamage().Add(kDamagePageSlotCount);
    if (nSlotCount < 1 || nSlotCount > kMaxDecodableSlotCount)
        return ePass;
    BeginRecordListPage();
    if (ePass == kPageOfObject)
        PassRecords(page, pTable, pList, bFillList);
    return ePass;
}

void CCorvaneSQLParser::PassRecords(const BYTE* pPage, ST_TableDefinition* pTable, CListCtrl* pList, bool bFillList)
{
    ERowSink sink = pList != nullptr ? kSinkPreview : (m_bExportMode ? kSinkExport : kSinkCatalog);
    // Every record of the page is cut by the same columns: their places are looked up once.
    std::vector<ST_ColumnPlacement> columns;
    ResolveColumnPlacements(*pTable, m_nSqlVersion, columns);
    UINT nReadableSlots = ReadableSlotCount(pPage);
    for (UINT nSlot = 0; nSlot < nReadableSlots; nSlot++) {
        if (PollPump())
            return;
        UINT nRecordOffset = 0;
        if (!GetSlotRecordOffset(pPage, nSlot, nRecordOffset)) {
            // An entry of 0 is an empty slot; any other value outside the record area is damage.
            if (PageWord(pPage, SlotEntryOffset(nSlot)) != 0)
                ActiveDamage().Add(kDamageRecordSlot);
            continue;
        }

        ROWS* pRow = new ROWS;
        if (DecodeResolvedRecord(nRecordOffset, pPage, *pTable, columns, *pRow) == kRecordDamaged)
            ActiveDamage().Add(kDamageRecordHeader);
        // A forwarding stub, a ghost or a damaged record.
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
