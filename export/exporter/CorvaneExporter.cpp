/*
 * Saves or previews the objects of the opened database one at a time. An object is looked up and
 * selected in the engine, then a table goes down the page walk and everything else goes to the
 * scripter. For a table the column definition is loaded first; its pages are handed to the engine,
 * whose rows come back through the two sink methods, one filling the list, the other writing or
 * counting. The paths share the engine's export flag, current object and current table definition,
 * so these must be set before pages are walked. BeginSave goes before the objects of a save and
 * EndSave after them.
 */
#include "CorvaneExporter.h"

#include <afxwin.h>

#include "CorvaneMessages.h"
#include "CorvaneSQLParser.h"
#include "DataConversion.h"
#include "DamageReport.h"
#include "ExportNames.h"
#include "FileManager.h"
#include "ObjectLookup.h"
#include "SqlNames.h"
#include "SqlTypes.h"

namespace {

const TCHAR kBinaryDataText[] = _T("<BINARY_DATA>");
const TCHAR kNoColumnsText[] = _T("No column is present there in the table.");
const TCHAR kNoRowsReadText[] = _T("none of the %I64u rows the catalog counts was read: no row of the table was saved.");
const TCHAR kComputedWithoutExpressionText[] =
    _T(": the expression of this computed column was not found; it is saved as a plain column.");
const int kListColumnWidth = 100;
// A name written otherwise than it is, so that two tables (columns) written alike stay two.
const TCHAR kRenamedTableFormat[] =
    _T("its rows are saved into the table %s: %s, its own name as the server takes it (a zero character written ")
    _T("as \x2400), is another table's.");
const TCHAR kRenamedColumnText[] =
    _T(": its own name, as the server takes it (a zero character written as \x2400, a lost name as Rec_Column##), ")
    _T("is another column's.");
// The type of a user table in the object lists.
const TCHAR kUserTableType[] = _T("U ");
// CREATE TABLE in Schema.sql is followed by its own GO line and an empty line.
const TCHAR kSchemaBatchEnd[] = _T("GO\r\n\r\n");

// Types whose values the decoder collects into spill files for the record list: their text is shown.
bool IsShownTextType(UINT nType)
{
    // Xml is not listed: DisplayText reads an off-row xml value that has data before it asks here,
    // and one without data gets the placeholder.
    return nType == kSqlTypeText || nType == kSqlTypeNText || nType == kSqlTypeVarChar ||
           nType == kSqlTypeNVarChar;
}

// Reads a column list in step with the cells of a row. When the list ends before the row does, pos
// stays null and each further call gives TYPE(), which is 0 for a type or a scale.
template <class TYPE>
TYPE EntryAt(const CList<TYPE, TYPE>& list, POSITION& pos)
{
    return pos != nullptr ? list.GetNext(pos) : TYPE();
}

}  // namespace

CCorvaneExporter::CCorvaneExporter(CCorvaneSQLParser& engine)
    : m_Engine(engine), m_Output(engine), m_Scripter(engine, m_Output)
{
    // From here on the rows the engine decodes come to this object, so it must stay alive while
    // the engine processes pages.
    m_Engine.m_pRowSink = this;
}

CCorvaneExporter::~CCorvaneExporter()
{
    // Another exporter may have registered itself with the same engine in the meantime; its
    // registration must not be cleared.
    if (m_Engine.m_pRowSink == this)
        m_Engine.m_pRowSink = nullptr;
}

// ---- Finding and selecting the object --------------------------------------------------------------------

int CCorvaneExporter::FindObjectId(const CString& strName)
{
    if (m_Engine.PollPump())
        return -1;
    ST_ObjectRef ref;
    FindObjectByName(m_Engine, strName, ref);
    return ref.nId;
}

// Sets everything the later steps read from the engine: the id drives the page walk, the name goes
// into logs, and the export flag chooses between sink and list. The flag stays set until the
// caller's path clears it.
void CCorvaneExporter::SelectObject(const ST_ObjectRef& ref, bool bExport)
{
    m_Engine.m_bSystemPageSeen = false;
    m_CurrentObject = ref;
    m_Engine.m_strCurrentObject = ref.strSchema.IsEmpty() ? ref.strName : ref.strSchema + _T(".") + ref.strName;
    m_Engine.m_nCurrentObjectId = static_cast<UINT>(ref.nId);
    m_Engine.m_bExportMode = bExport;
}

ST_ObjectRef CCorvaneExporter::ObjectOfKind(int nId, BYTE nKind) const
{
    ST_ObjectRef ref;
    if (nKind != kObjectUserType) {
        FindObjectById(m_Engine, nId, ref);
        return ref;
    }
    // A user data type is no object of the object lists: its name comes from the list of user data types.
    POSITION pos = m_Engine.m_UserTypeIds.GetHeadPosition();
    // The id list and the name array run in parallel, so GetNext has to be called exactly once per
    // round to keep id i beside name i. An id that is not found leaves ref as it was constructed.
    for (INT_PTR i = 0; pos != nullptr && i < m_Engine.m_UserTypeNames.GetSize(); i++) {
        if (static_cast<int>(m_Engine.m_UserTypeIds.GetNext(pos)) == nId) {
            ref.nId = nId;
            ref.nIndex = i;
            ref.strName = m_Engine.m_UserTypeNames[i];
            break;
        }
    }
    return ref;
}

CString CCorvaneExporter::GetSourcePath() const
{
    return m_Engine.m_strSourcePath;
}

// ---- The entry -----------------------------------------------------------------------------------------

void CCorvaneExporter::ShowControls(CListCtrl* pList, CEdit* pEdit, bool bShowList)
{
    // Either control may be missing or have no window yet; each is tested by itself, so the other
    // is still switched.
    if (pList != nullptr && pList->GetSafeHwnd() != nullptr)
        pList->ShowWindow(bShowList ? SW_SHOW : SW_HIDE);
    if (pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr)
        pEdit->ShowWindow(bShowList ? SW_HIDE : SW_SHOW);
}

// Order matters here: the stop test and the user-object filter come before SelectObject, so an
// object that is passed over leaves the engine's current object and mode untouched. Only a save
// filters out objects that are not the user's; a preview shows them.
void CCorvaneExporter::ShowOrExportObject(int nId, CListCtrl* pList, CEdit* pEdit, BYTE nKind, int nTableId,
                                          bool bExport)
{
    const ST_ObjectRef object = ObjectOfKind(nId, nKind);
    if (m_Engine.PollPump() || (bExport && m_Output.IsHalted())) {
        // A save stopped (or halted) before this object leaves it out: its log says so.
        if (bExport && object.nId >= 0)
            m_LeftOutObjects.push_back(object.strSchema.IsEmpty() ? object.strName
                                                                  : object.strSchema + _T(".") + object.strName);
        return;
    }
    if (bExport && nKind != kObjectUserType && object.IsFound() &&
        !m_Engine.IsUserObject(static_cast<UINT>(object.nId), object.strType, object.strSchema, object.strName))
        return;
    ST_ObjectRef table;
    // Only keys, checks and table defaults have an owning table. For other kinds the reference
    // stays unfound, which is what UseWrittenNames tests.
    if (nKind >= kObjectPrimaryKey && nKind <= kObjectTableDefault)
        FindObjectById(m_Engine, nTableId, table);
    SelectObject(object, bExport);
    // The save's log lists the object under its own name: UseWrittenNames changes m_CurrentObject,
    // not this string.
    const CString strName = m_Engine.m_strCurrentObject;
    if (bExport)
        UseWrittenNames(nKind, table);
    // This call clears the engine's export flag before it returns, so the code after it has to go
    // by bExport.
    ShowOrExportSelected(pList, pEdit, nKind, table, bExport, true);
    if (!bExport)
        return;
    // A stop (or a halt) met inside the object may have cut it short.
    if (m_Engine.PollPump() || m_Output.IsHalted())
        m_strCutShortObject = strName;
    else
        m_SavedObjects.push_back(strName);
}

void CCorvaneExporter::UseWrittenNames(BYTE nKind, ST_ObjectRef& table)
{
    // Built when first needed and then reused, so that a table and the constraints that refer to
    // it get their written names from the same object.
    if (!m_pNames)
        m_pNames.reset(new CExportNames(m_Engine));
    CString strWritten;
    if (nKind == kObjectTable && m_CurrentObject.IsFound() &&
        m_pNames->WrittenTableName(m_CurrentObject.nId, m_CurrentObject.strName, strWritten)) {
        // The own name has to be taken before the next line replaces it, because the log line
        // tells both names.
        const CString strOwn = QualifiedName(m_CurrentObject.strSchema, m_CurrentObject.strName);
        m_CurrentObject.strName = strWritten;
        CString strLine;
        strLine.Format(kRenamedTableFormat, static_cast<LPCTSTR>(QualifiedName(m_CurrentObject.strSchema, strWritten)),
                       static_cast<LPCTSTR>(strOwn));
        m_Output.LogFailure(strLine);
    }
    // The ALTER TABLE of a key, check or default must name the table as its CREATE TABLE does.
    // Nothing is logged here, since the new name is logged when the table itself is saved.
    if (table.IsFound())
        m_pNames->WrittenTableName(table.nId, table.strName, table.strName);
}

// ---- One save ------------------------------------------------------------------------------------------

void CCorvaneExporter::BeginSave()
{
    // The three records start empty so that EndSave tells of this save alone.
    m_SavedObjects.clear();
    m_LeftOutObjects.clear();
    m_strCutShortObject.Empty();
    m_Output.BeginSave();
}

// Closes the save. After a stop it logs three groups: objects written whole, the one cut short,
// and those passed over. The result is that of writing the commit batch.
bool CCorvaneExporter::EndSave(bool bStopped)
{
    // A file that could not be written (a full disk among others) stops the save as the user's Stop does.
    bStopped = bStopped || m_Output.IsHalted();
    if (bStopped) {
        auto joined = [](const std::vector<CString>& objects) {
            CString strJoined;
            for (const CString& strObject : objects)
                strJoined += (strJoined.IsEmpty() ? _T("") : _T(", ")) + ServerName(strObject);
            return strJoined;
        };
        const CString strSaved = joined(m_SavedObjects);
        m_Output.LogSaveLine(_T("Saving stopped before its end. Written before the stop: ") +
                             (strSaved.IsEmpty() ? CString(_T("nothing")) : strSaved) + _T("."));
        if (!m_strCutShortObject.IsEmpty())
            m_Output.LogSaveLine(_T("Written in part, cut short by the stop: ") + ServerName(m_strCutShortObject) +
                                 _T("."));
        if (!m_LeftOutObjects.empty())
            m_Output.LogSaveLine(_T("Left out by the stop, not written: ") + joined(m_LeftOutObjects) + _T("."));
        if (m_Engine.m_bScriptMode)
            m_Output.LogSaveLine(_T("No other object was written; commit.bat in the folder refuses to run these ")
                                 _T("scripts: save the objects again."));
        else
            m_Output.LogSaveLine(_T("No other object was saved."));
    }
    // The batch is written after a stop too, and is told of it: that is how it comes to refuse the
    // incomplete scripts.
    return m_Output.WriteCommitBatch(bStopped);
}

void CCorvaneExporter::ShowCatalogTable(const CString& strName, CListCtrl* pList, CEdit* pEdit, BYTE nKind,
                                        bool bExport, bool bInsertColumns)
{
    // Unlike ShowOrExportObject, a stop here leaves no entry among the left-out objects.
    if (m_Engine.PollPump() || (bExport && m_Output.IsHalted()))
        return;
    // The catalog table's name goes to m_strCatalogObject; the current object stays.
    const CString strCurrent = m_Engine.m_strCurrentObject;
    ST_ObjectRef ref;
    FindObjectByName(m_Engine, strName, ref);
    SelectObject(ref, bExport);
    // Only the displayed name is put back. m_CurrentObject and the engine's object id keep the
    // catalog table, because the page walk finds its pages by that id.
    m_Engine.m_strCurrentObject = strCurrent;
    m_Engine.m_strCatalogObject = strName;
    ShowOrExportSelected(pList, pEdit, nKind, ST_ObjectRef(), bExport, bInsertColumns);
}

void CCorvaneExporter::ShowOrExportSelected(CListCtrl* pList, CEdit* pEdit, BYTE nKind, const ST_ObjectRef& table,
                                            bool bExport, bool bListColumns)
{
    if (nKind == kObjectTable) {
        if (!bExport)
            ShowControls(pList, pEdit, true);
        ProcessUserTable(m_Engine.m_strCurrentObject, m_CurrentObject.nId, bListColumns, pList);
    } else {
        if (!bExport)
            ShowControls(pList, pEdit, false);
        m_Scripter.WriteObjectScript(nKind, m_CurrentObject, pEdit, table);
    }
    // Export mode lasts for one object only; left set, it would send the next preview's rows to
    // the export sink.
    m_Engine.m_bExportMode = false;
}

// ---- The table path ------------------------------------------------------------------------------------

void CCorvaneExporter::LoadCurrentTable(int nObjectId)
{
    // Replaces the engine's table definition, so a pointer to the earlier one is invalid after
    // this call. Spill files left from an earlier table go first.
    DeleteFolderTree(GetSpillFolder());
    delete m_Engine.m_pCurrentTable;
    m_Engine.m_pCurrentTable = new ST_TableDefinition;
    // The engine writes the table's column-information file when it is first asked for. A file that cannot be
    // written or read leaves the definition without columns.
    CString strColumnInfo = nObjectId >= 0 ? m_Engine.GetColumnInfoFile(static_cast<UINT>(nObjectId)) : CString();
    if (!strColumnInfo.IsEmpty())
        m_Engine.m_pCurrentTable->LoadColumnInfo(strColumnInfo);
    // Has to follow LoadColumnInfo, which fills the definition. LoadRecordPage passes this unit
    // with the object id when it collects and processes pages.
    m_Engine.m_nCurrentAllocUnit = m_Engine.m_pCurrentTable->m_nAllocUnitId;
    // The damage met from here on is the table's: the application reads it after a preview, and a save lists it
    // in the error log under the table's name.
    m_Engine.BeginTableRead();
}

void CCorvaneExporter::ProcessUserTable(const CString& strName, int nObjectId, bool bListColumns, CListCtrl* pList)
{
    LoadCurrentTable(nObjectId);

    if (m_Engine.m_bExportMode) {
        // Taken before CREATE TABLE is written, so that any failure logged from here on counts as
        // an explanation when no row arrives.
        const UINT nFailures = m_Output.FailureCount();
        if (!WriteCreateTable()) {
            // A table without columns gives no row, but what its read finds lost is logged all the same: the lines
            // the open showed for it.
            if (m_TableColumns.empty()) {
                // No row writer exists at this point, so TakeExportRow refuses the rows; the walk
                // is made only for the damage it records.
                LoadRecordPage(nullptr, true);
                m_Engine.EndTableRead();
            }
            return;
        }
        // Can only be made now: WriteCreateTable has just filled m_TableColumns, with the same
        // distinct names and computed columns that went into the CREATE TABLE.
        m_pRowExport.reset(new CTableRowExport(m_Engine, m_Output, m_TableColumns, m_CurrentObject.strSchema,
                                               m_CurrentObject.strName, m_Engine.m_bWithoutIdentity));
        const bool bRead = LoadRecordPage(nullptr, true);
        // The count has to be read before the writer is destroyed on the next line.
        const UINT nRows = m_pRowExport->RowCount();
        m_pRowExport.reset();
        // A table the catalog gives rows that gave none, with nothing said of why, is never a success.
        ULONGLONG nCatalogRows = 0;
        // Every condition rules out another explanation. With 120 rows in the catalog, a walk that
        // ran to its end, no row delivered, no failure logged and no damage noted, the log says
        // that none of the 120 rows was read. A walk that was stopped (bRead false) is not
        // reported here.
        if (bRead && nRows == 0 && nObjectId >= 0 && m_Output.FailureCount() == nFailures &&
            m_Engine.GetTableDamage().IsEmpty() && m_Engine.m_RowCounts.Lookup(static_cast<UINT>(nObjectId), nCatalogRows) &&
            nCatalogRows != 0) {
            CString strLine;
            strLine.Format(kNoRowsReadText, nCatalogRows);
            m_Output.LogFailure(strLine);
        }
        m_Engine.EndTableRead();
        return;
    }

    // A preview keeps the column names as they are stored and looks up no computed expressions;
    // TakePreviewRow needs these columns for their code page and precision.
    m_TableColumns = ScriptColumnsOf(*m_Engine.m_pCurrentTable);
    m_Engine.ResetRecordPaging();
    if (bListColumns && pList != nullptr && pList->GetSafeHwnd() != nullptr)
        InsertListColumns(pList);
    // Page 1 with no further page is only the starting state. LoadRecordPage sends the message
    // again once it knows whether more rows follow.
    SendToListParent(pList, UWM_SET_PAGE_BUTTONS, 1, 0);
    LoadRecordPage(pList, bListColumns);
    SendToListParent(pList, UWM_UPDATE_RECORD_COUNT, 0, 0);
}

std::vector<ST_ScriptColumn> CCorvaneExporter::TableColumns()
{
    std::vector<ST_ScriptColumn> columns = ScriptColumnsOf(*m_Engine.m_pCurrentTable);
    std::vector<CString> renamed;
    // Has to come before the names are used in any statement: CREATE TABLE and the row writer both
    // take them from this one vector.
    MakeColumnNamesDistinct(columns, renamed);
    for (const CString& strRenamed : renamed)
        m_Output.LogFailure(_T("column ") + strRenamed + kRenamedColumnText);
    CCatalogIndex& catalog = m_Scripter.Catalog();
    const int nTableId = m_CurrentObject.nId;
    for (ST_ScriptColumn& column : columns) {
        const CCatalogIndex::Column* pColumn = catalog.FindColumn(nTableId, column.nColumnId);
        if (pColumn == nullptr || !pColumn->bComputed)
            continue;
        column.strDefinition = catalog.ComputedColumnText(nTableId, column.nColumnId);
        // bComputed is set only once an expression is at hand. Without one the column keeps its
        // type and is created as an ordinary column, so its values still have a place.
        if (column.strDefinition.IsEmpty()) {
            m_Output.LogFailure(BracketName(column.strName) + kComputedWithoutExpressionText);
            continue;
        }
        column.bComputed = true;
        // A persisted computed column is stored like any other (SQL Server 2005 and later): it has a physical
        // column; one that is not has none (physical id 0).
        short nPhysicalId = 0, nOffset = 0;
        BYTE nBit = 0;
        // The version test comes first, so the 2005 placement is looked up only where it applies.
        // A column with physical id 3 is persisted; one with id 0, or with no placement found, is
        // not.
        column.bPersisted = m_Engine.m_nSqlVersion != kSqlVersion2000 &&
                            m_Engine.m_pCurrentTable->FindPlacement2005(column.nColumnId, nPhysicalId, nOffset, nBit) &&
                            nPhysicalId != 0;
    }
    return columns;
}

// False has two meanings, no columns or a statement that could not be written; ProcessUserTable
// tells them apart by whether m_TableColumns is empty.
bool CCorvaneExporter::WriteCreateTable()
{
    m_TableColumns = TableColumns();
    if (m_TableColumns.empty()) {
        m_Output.LogFailure(kNoColumnsText);
        return false;
    }
    std::vector<CString> names = {m_CurrentObject.strSchema, m_CurrentObject.strName};
    for (const ST_ScriptColumn& column : m_TableColumns)
        names.push_back(column.strName);
    m_Output.LogZeroCharacterNames(names);
    // The schema statement stands ahead of CREATE TABLE, so that the schema exists when the table
    // is made in it.
    const CString strStatement = CreateSchemaStatement(m_CurrentObject.strSchema) +
                                 CreateTableStatement(m_TableColumns, m_CurrentObject.strSchema,
                                                      m_CurrentObject.strName, m_Engine.m_bWithoutIdentity);
    if (m_Engine.m_bScriptMode) {
        bool bCutLogged = false;
        CString strScript = m_Scripter.ForScript(strStatement, bCutLogged);
        // The tools end a batch only at a line that holds GO alone.
        if (strScript.Right(1) != _T("\n"))
            strScript += _T("\r\n");
        return m_Output.AppendScriptText(strScript + kSchemaBatchEnd, m_Output.OutputFilePath(kSchemaScriptName), true)
            .Succeeded();
    }
    if (m_Engine.m_pTargetDb != nullptr)
        return m_Output.Execute(strStatement, true);
    // Reached with neither script mode nor a target connection: nothing was written, and the
    // caller goes on to read the rows.
    return true;
}

void CCorvaneExporter::InsertListColumns(CListCtrl* pList)
{
    // A list that still shows another table starts empty.
    pList->DeleteAllItems();
    // Deleting column 0 moves the others down by one, so the loop ends when DeleteColumn fails on
    // a list without columns.
    while (pList->DeleteColumn(0)) {
    }
    const CStringArray& names = m_Engine.m_pCurrentTable->m_Columns.m_Names;
    for (INT_PTR i = 0; i < names.GetSize(); i++)
        pList->InsertColumn(static_cast<int>(i), names[i], LVCFMT_LEFT, kListColumnWidth);
}

// SendMessage returns only after the parent has handled the message, so the buttons and the count
// are up to date before the walk goes on.
void CCorvaneExporter::SendToListParent(CListCtrl* pList, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (pList == nullptr || pList->GetSafeHwnd() == nullptr)
        return;
    HWND hParent = ::GetParent(pList->GetSafeHwnd());
    if (hParent != nullptr)
        ::SendMessage(hParent, nMessage, wParam, lParam);
}

// ---- The page walk -------------------------------------------------------------------------------------

bool CCorvaneExporter::Stopped()
{
    // A halted output matters only to a save; a preview writes nothing and still runs after a
    // halt.
    return m_Engine.PollPump() || (m_Engine.m_bExportMode && m_Output.IsHalted());
}

// Walks the pages of the selected table, for a preview until the list page is full, for a save to
// the last page. SelectObject and LoadCurrentTable must have run before. False means the walk was
// stopped or the save's output halted.
bool CCorvaneExporter::LoadRecordPage(CListCtrl* pList, bool bListColumns)
{
    const bool bPreview = !m_Engine.m_bExportMode;
    // A preview needs a list: without one the rows would have nowhere to go.
    if (bPreview && (pList == nullptr || pList->GetSafeHwnd() == nullptr))
        return true;
    if (bPreview) {
        SendToListParent(pList, UWM_ENABLE_STOP, 1, 0);
        // One repaint for the list page instead of one per line.
        pList->SetRedraw(FALSE);
    }

    CList<UINT, UINT> pages;
    m_Engine.CollectObjectPages(m_Engine.m_nCurrentObjectId, m_Engine.m_nCurrentAllocUnit, pages);
    if (bPreview)
        m_Engine.BeginRecordListPage();
    for (POSITION pos = pages.GetHeadPosition(); pos != nullptr;) {
        UINT nPage = pages.GetNext(pos);
        // Tested before each page, so a stop takes effect between pages.
        if (Stopped()) {
            // Without this the list would stay unpainted after a stop, since redrawing was
            // switched off above.
            if (bPreview)
                pList->SetRedraw(TRUE);
            return false;
        }
        if (bPreview) {
            LoadPreviewPage(nPage, pList, bListColumns);
        } else {
            // The page links ProcessPage returns are not followed: the order comes from the list
            // collected beforehand.
            UINT nNext = 0, nPrevious = 0;
            m_Engine.ProcessPage(nPage, m_Engine.m_pCurrentTable, m_Engine.m_nCurrentObjectId,
                                 m_Engine.m_nCurrentAllocUnit, nullptr, bListColumns, nNext, nPrevious);
        }
        // Spilled large values never outlive the page that produced them.
        DeleteFolderTree(GetSpillFolder());
        // The list page is full and more rows follow, so the remaining pages can wait until the
        // user moves on.
        if (bPreview && m_Engine.m_bMorePages)
            break;
    }
    if (bPreview) {
        pList->SetRedraw(TRUE);
        pList->Invalidate();
        SendToListParent(pList, UWM_SET_PAGE_BUTTONS, static_cast<WPARAM>(m_Engine.m_nListPage),
                         m_Engine.m_bMorePages ? 1 : 0);
        SendToListParent(pList, UWM_ENABLE_STOP, 0, 0);
    }
    // A halt met on the last page comes after the loop's last test, so it is looked for once more.
    return !(m_Engine.m_bExportMode && m_Output.IsHalted());
}

bool CCorvaneExporter::LoadPreviewPage(UINT nPage, CListCtrl* pList, bool bListColumns)
{
    // A page the engine declines for this list page is passed over without being decoded.
    if (!m_Engine.EnterRecordPage(nPage))
        return true;
    UINT nNext = 0, nPrevious = 0;
    m_Engine.ProcessPage(nPage, m_Engine.m_pCurrentTable, m_Engine.m_nCurrentObjectId, m_Engine.m_nCurrentAllocUnit,
                         pList, bListColumns, nNext, nPrevious);
    return true;
}

bool CCorvaneExporter::MoveRecordPage(ERecordPageMove move)
{
    // Next is +1 and previous is -1; any other move is 0.
    return m_Engine.StepRecordListPage(move == kRecordPageNext ? 1 : move == kRecordPagePrevious ? -1 : 0);
}

// ---- What each table lost --------------------------------------------------------------------------------

ST_TableLoss CCorvaneExporter::CountCurrentTable(int nObjectId)
{
    // The caller must have selected the table in export mode: only then does the walk below go
    // without a list and send its rows to TakeExportRow.
    LoadCurrentTable(nObjectId);
    m_TableColumns = ScriptColumnsOf(*m_Engine.m_pCurrentTable);
    // While this is set, TakeExportRow counts rows and writes none. It must be cleared after the
    // walk, or the next save would count its rows instead of writing them.
    m_bCountingRows = true;
    m_nRowsCounted = 0;
    // Export mode: every large value is followed as a save follows it, so that the values it loses count alike.
    LoadRecordPage(nullptr, true);
    m_bCountingRows = false;
    DeleteFolderTree(GetSpillFolder());

    ST_TableLoss loss;
    const CDamageReport& damage = m_Engine.GetTableDamage();
    loss.nObjectId = nObjectId;
    loss.strTable = m_Engine.m_strCurrentObject;
    loss.nPages = damage.GetTotal(kDamageKindPage);
    loss.nRecords = damage.GetTotal(kDamageKindRecord);
    loss.nValues = damage.GetTotal(kDamageKindValue);
    loss.nTables = damage.GetTotal(kDamageKindTable);
    loss.nRowsLost = damage.GetRowsLost();
    loss.nRowsRead = m_nRowsCounted;
    // Damage can exist while all the totals are zero. Its lines are kept all the same, and
    // LossSummary then says "read in part".
    if (!damage.IsEmpty()) {
        CStringArray lines;
        damage.FormatLogLines(m_Engine.m_strCurrentObject, lines);
        for (INT_PTR i = 0; i < lines.GetSize(); i++)
            loss.logLines.push_back(lines[i]);
    }
    return loss;
}

bool CCorvaneExporter::SurveyTables(const std::function<void(size_t nRead, size_t nTables)>& progress)
{
    m_TableLosses.clear();
    // The user tables, in the order of the object lists.
    std::vector<ST_ObjectRef> tables;
    POSITION pos = m_Engine.m_ObjectIds.GetHeadPosition();
    for (INT_PTR i = 0; pos != nullptr && i < m_Engine.m_ObjectNames.GetSize(); i++) {
        // The id has to be taken before the type test: a continue that skipped GetNext would put
        // every later id beside the wrong name.
        const int nId = static_cast<int>(m_Engine.m_ObjectIds.GetNext(pos));
        if (i >= m_Engine.m_ObjectTypes.GetSize() || m_Engine.m_ObjectTypes[i] != kUserTableType)
            continue;
        ST_ObjectRef table;
        if (FindObjectById(m_Engine, nId, table) &&
            m_Engine.IsUserObject(static_cast<UINT>(nId), table.strType, table.strSchema, table.strName))
            tables.push_back(table);
    }
    // Each table counted below becomes the current object, so what is shown now is set aside and
    // put back at the end.
    const CString strShown = m_Engine.m_strCurrentObject;
    const ST_ObjectRef shown = m_CurrentObject;
    bool bStopped = false;
    if (progress)
        progress(0, tables.size());
    for (size_t nRead = 0; nRead < tables.size() && !bStopped; nRead++) {
        if (m_Engine.PollPump()) {
            bStopped = true;
            break;
        }
        SelectObject(tables[nRead], true);
        ST_TableLoss loss = CountCurrentTable(tables[nRead].nId);
        m_Engine.m_bExportMode = false;
        // A table the stop cut short is not told: its figures would be part of what it lost.
        bStopped = m_Engine.PollPump();
        // Only what was lost: a table read in part, or placed by its records, gives its rows (the scan names it).
        if (!bStopped && (loss.nPages != 0 || loss.nRecords != 0 || loss.nValues != 0 || loss.nTables != 0 ||
                          loss.nRowsLost != 0))
            m_TableLosses.push_back(loss);
        if (progress)
            progress(nRead + 1, tables.size());
    }
    // The table the record list shows stays current for its paging.
    m_Engine.m_bExportMode = false;
    m_CurrentObject = shown;
    m_Engine.m_strCurrentObject = strShown;
    // The definition left over belongs to the last table counted, not to the one shown. Clearing
    // the pointer keeps it from being used or deleted a second time.
    delete m_Engine.m_pCurrentTable;
    m_Engine.m_pCurrentTable = nullptr;
    // Starts the damage record anew, so that the last counted table's losses are not taken for
    // those of the table shown.
    m_Engine.BeginTableRead();
    // After a stop, m_TableLosses still holds the tables that were read to their end before it.
    return !bStopped;
}

const ST_TableLoss* CCorvaneExporter::TableLoss(int nObjectId) const
{
    // The pointer returned leads into m_TableLosses and is invalid once SurveyTables runs again.
    // Null means that no loss is recorded, which is also the case for a table the survey did not
    // reach.
    for (const ST_TableLoss& loss : m_TableLosses) {
        if (loss.nObjectId == nObjectId)
            return &loss;
    }
    return nullptr;
}

// Joins the counts that are not zero. One page and three values give "1 page skipped, 3 values
// lost"; a table not found with 12 rows lost gives "its rows could not be found, 12 rows lost".
// Nothing lost gives an empty string.
CString CCorvaneExporter::LossSummary(const ST_TableLoss& loss)
{
    CString strSummary;
    auto add = [&strSummary](ULONGLONG nCount, LPCTSTR pszOne, LPCTSTR pszMany, LPCTSTR pszBefore = _T("")) {
        if (nCount == 0)
            return;
        CString strPart;
        strPart.Format(_T("%s%I64u %s"), pszBefore, nCount, nCount == 1 ? pszOne : pszMany);
        strSummary += (strSummary.IsEmpty() ? _T("") : _T(", ")) + strPart;
    };
    if (loss.nTables != 0)
        strSummary = _T("its rows could not be found");
    add(loss.nPages, _T("page skipped"), _T("pages skipped"));
    add(loss.nRecords, _T("record skipped"), _T("records skipped"));
    add(loss.nValues, _T("value lost"), _T("values lost"));
    add(loss.nRowsLost, _T("row lost"), _T("rows lost"));
    if (strSummary.IsEmpty() && !loss.logLines.empty())
        strSummary = _T("read in part");
    return strSummary;
}

// ---- The sinks -----------------------------------------------------------------------------------------

CString CCorvaneExporter::DisplayText(ITEM* pCell, UINT nType, BYTE nScale, int nCodePage, BYTE nPrecision)
{
    if (pCell == nullptr)
        return CString();
    // The placeholders and the xml path are for values that are present; null cells and those with
    // the engine's flag set go straight to the conversion below.
    if (pCell->bEngineFlag == 0 && !IsNullItem(pCell)) {
        if (nType == kSqlTypeTimestamp)
            return kBinaryDataText;
        if (pCell->nInFile != 0 && nType == kSqlTypeXml && pCell->pData != nullptr) {
            // An off-row xml value: the cell holds its pointer; its text is read from a spill file.
            CString strSpill = m_Engine.SpoolLobChain(pCell->pData, pCell->nLength);
            // A temporary cell carries the spill file's name, with nInFile telling ValueToText to
            // read the file. An empty name means there is no file, and the cell is made null. The
            // text must be read now, because LoadRecordPage deletes the spill folder after the
            // page.
            ITEM spilled;
            SetItemText(&spilled, strSpill);
            spilled.nInFile = strSpill.IsEmpty() ? 0 : 1;
            if (strSpill.IsEmpty())
                SetItemNull(&spilled, 1);
            return ValueToText(&spilled, static_cast<int>(nType), nScale, true);
        }
        if (pCell->nInFile != 0 && !IsShownTextType(nType))
            return kBinaryDataText;
    }
    CDataConversion conversion(true, nCodePage);
    conversion.SetPrecision(nPrecision);
    return conversion.Convert(pCell, static_cast<int>(nType), nScale);
}

bool CCorvaneExporter::TakePreviewRow(CListCtrl* pList, bool bFillList, ST_TableDefinition* pTable, ROWS* pRow,
                                      UINT nSlot)
{
    // Takes ownership of the row, so that it is freed on every return, including for rows that are
    // not shown.
    std::unique_ptr<ROWS> row(pRow);
    // Slots before the cursor are not part of this list page; true lets the engine go on to the
    // next row.
    if (nSlot < m_Engine.m_nCursorSlot)
        return true;
    // The full list is noticed at the first row that no longer fits. Its slot is handed to the
    // engine as the place where the next list page starts, and false ends the page.
    if (pList->GetItemCount() >= kRecordsPerListPage) {
        m_Engine.NoteRecordListPageFull(nSlot);
        return false;
    }
    if (bFillList) {
        const ST_ColumnBlock& columns = pTable->m_Columns;
        POSITION posType = columns.m_Types.GetHeadPosition();
        POSITION posScale = columns.m_Scales.GetHeadPosition();
        int nItem = -1;
        int nColumn = 0;
        for (POSITION pos = row->GetHeadPosition(); pos != nullptr; nColumn++) {
            ITEM* pCell = row->GetNext(pos);
            UINT nType = EntryAt(columns.m_Types, posType);
            BYTE nScale = EntryAt(columns.m_Scales, posScale);
            // A row can hold more cells than there are known columns. With 4 columns, a fifth cell
            // (index 4) is converted with the default code page and precision 0.
            const bool bKnown = static_cast<size_t>(nColumn) < m_TableColumns.size();
            const int nCodePage = bKnown ? m_TableColumns[nColumn].nCodePage : g_textCodePage;
            CString strText =
                DisplayText(pCell, nType, nScale, nCodePage, bKnown ? m_TableColumns[nColumn].nPrecision : BYTE(0));
            // The first cell creates the list line and the others fill its columns. If the
            // insertion fails, nItem stays -1 and the remaining cells are skipped.
            if (nColumn == 0)
                nItem = pList->InsertItem(pList->GetItemCount(), strText);
            else if (nItem >= 0)
                pList->SetItemText(nItem, nColumn, strText);
        }
    }
    SendToListParent(pList, UWM_UPDATE_RECORD_COUNT, 0, 0);
    return true;
}

bool CCorvaneExporter::TakeExportRow(ST_TableDefinition* /*pTable*/, ROWS* pRow)
{
    // As in the preview, the row is owned here and freed on every path, whether it is counted,
    // refused or written.
    std::unique_ptr<ROWS> row(pRow);
    // Comes before the writer is tested, since a survey has no writer and its rows must still be
    // accepted.
    if (m_bCountingRows) {
        m_nRowsCounted++;
        return true;
    }
    if (!m_pRowExport)
        return false;
    if (m_Engine.m_bScriptMode)
        return m_pRowExport->AppendRowToScript(*row);
    return m_pRowExport->ExecuteRow(*row);
}
