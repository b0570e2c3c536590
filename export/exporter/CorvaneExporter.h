// CorvaneExporter.h - the single door through which the application shows or exports one database object.
// Classes: CCorvaneExporter, ST_ObjectRef.
//
// It drives an engine object (CCorvaneSQLParser) from the layer above it. The application calls
// ShowOrExportObject once per object: when the user selects a tree item (preview), and once per object marked
// for saving while a save runs (export). A table goes to the table path: its column information is loaded from
// its ColumnInfo file, then either one list page of its records (at most 1000) is shown or its CREATE TABLE and
// all its rows are exported. Every other kind goes to the script path (CObjectScripter). The record list's
// paging state lives in the engine object (m_nCursorPage, m_nCursorSlot, m_nListPage, m_bMorePages,
// m_PageHistory, m_posPageHistory), which moves only through the engine's named paging moves.
//
// The exporter installs itself as the engine's row sink for its lifetime: preview rows become lines of the
// record list, export rows INSERT statements (CTableRowExport) in the data scripts or on the live target.
//
// Objects are named by their ids: an object of the object lists by its object id, a user data type by its type
// id. Two objects whose "schema.name" texts are alike ([a].[b.c] and [a.b].[c]) stay two objects, and schema and
// name stay apart, so that a dot inside a name never moves the schema boundary. Only the server's own objects and
// the system tables are never exported (CCorvaneSQLParser::IsUserObject).
#pragma once
#include <afx.h>
#include <afxcmn.h>

#include <functional>
#include <memory>
#include <vector>

#include "ExportOutput.h"
#include "ObjectScripter.h"
#include "RecordRowSink.h"
#include "TableRowExport.h"

class CCorvaneSQLParser;
class CEdit;
class CExportNames;

// Object kinds of the tree, the save command and the export.
enum EObjectKind
{
    kObjectScripted = 0,        // view, procedure, function, trigger, rule, default
    kObjectPrimaryKey = 1,
    kObjectUniqueKey = 2,
    kObjectConstraint = 3,      // check constraint, or a rule bound to a table
    kObjectTableDefault = 4,
    kObjectIndex = 5,
    kObjectTable = 6,
    kObjectUserType = 7,
};

// How the record list moves to another list page.
enum ERecordPageMove
{
    kRecordPageNext,
    kRecordPagePrevious,
    kRecordPageRefresh,
};

// Records shown on one list page.
const int kRecordsPerListPage = 1000;

// What reading one table lost, as the engine's damage report of that read counts it: the same read a save makes.
struct ST_TableLoss
{
    int nObjectId = -1;
    CString strTable;                   // "schema.name", as the error log names it
    UINT nPages = 0;                    // pages skipped (CDamageReport::GetTotal)
    UINT nRecords = 0;                  // records skipped
    UINT nValues = 0;                   // values lost
    UINT nTables = 0;                   // the table itself not read
    ULONGLONG nRowsLost = 0;            // rows the catalog counts that the read did not give (0 without a count)
    ULONGLONG nRowsRead = 0;
    std::vector<CString> logLines;      // the lines a save's error log lists the damage with (FormatLogLines)
};

class CCorvaneExporter : public IRecordRowSink
{
public:
    explicit CCorvaneExporter(CCorvaneSQLParser& engine);
    ~CCorvaneExporter() override;

    CCorvaneExporter(const CCorvaneExporter&) = delete;
    CCorvaneExporter& operator=(const CCorvaneExporter&) = delete;

    // ---- Showing and exporting --------------------------------------------------------------------
    // Shows (bExport false) or exports (bExport true) the object nId of kind nKind (a user data type: its type id).
    // pList and pEdit are the record list and the script pane (null while exporting): a table's records go to the
    // list, which is shown while the edit is hidden; any other object's script to the edit, shown while the list
    // is hidden. nTableId is the owning table of a key, constraint or table default. Nothing happens after an
    // abort or once the save is halted, and nothing is exported of an object that is not a user object.
    void ShowOrExportObject(int nId, CListCtrl* pList, CEdit* pEdit, BYTE nKind, int nTableId, bool bExport);
    // The same for a system catalog table listed by the application ("dbo.systypes", "sys.sysscalartypes"):
    // the name goes to the engine's m_strCatalogObject; bInsertColumns says whether the list gets columns and
    // lines.
    void ShowCatalogTable(const CString& strName, CListCtrl* pList, CEdit* pEdit, BYTE nKind, bool bExport,
                          bool bInsertColumns);
    // The id of the object whose schema name, "." and name equal strName exactly (case-sensitive); -1 when none
    // or when the user aborts.
    int FindObjectId(const CString& strName);
    // The table path: the column information of object nObjectId, then in export mode CREATE TABLE and every
    // row, in preview mode the first list page.
    void ProcessUserTable(const CString& strName, int nObjectId, bool bListColumns, CListCtrl* pList);
    // Walks the table's pages: in preview mode from the paging cursor until one list page is full, in export
    // mode every page. False when the user aborted (or the save is halted).
    bool LoadRecordPage(CListCtrl* pList, bool bListColumns);
    // Moves the paging cursor to the next or previous list page, or keeps it (refresh), through the history of
    // list pages: false, with nothing changed, when there is no such page. The caller then empties the list and
    // calls LoadRecordPage with the list and true.
    bool MoveRecordPage(ERecordPageMove move);
    // The .mdf path, for the tree's root label.
    CString GetSourcePath() const;

    // ---- What each table lost --------------------------------------------------------------------
    // Reads every user table as a save reads it, into no output, and keeps what the read of each lost: the figures
    // and the lines its save would log. progress, when given, is told before the first table and after each
    // (tables read, tables in all). False when the user stopped it: what the tables read so far lost is kept.
    bool SurveyTables(const std::function<void(size_t nRead, size_t nTables)>& progress = nullptr);
    // What the read of the table lost; null when it lost nothing (or was not read).
    const ST_TableLoss* TableLoss(int nObjectId) const;
    // The tables that lost anything, in the order of the object lists.
    const std::vector<ST_TableLoss>& TableLosses() const { return m_TableLosses; }
    // The figures in a few words: "1 page skipped, 261 rows lost", "2 values lost", "not read"; empty for
    // none.
    static CString LossSummary(const ST_TableLoss& loss);

    // ---- One save --------------------------------------------------------------------------------
    // The save command calls BeginSave before its first object and EndSave after its last, bStopped when the user
    // stopped it (a save halted by a file it could not write, a full disk among them, counts as stopped). A stopped
    // save is logged with the objects it wrote before the stop, the one the stop cut short and those it left out,
    // so that the completion window and the folder say what is there; in script mode
    // EndSave then writes commit.bat (WriteCommitBatch), which after a stop refuses to run. False as
    // WriteCommitBatch.
    void BeginSave();
    bool EndSave(bool bStopped);
    // The objects exported whole since BeginSave ("schema.name", a user data type by its name), in order, and the
    // one a stop cut short (empty when none).
    const std::vector<CString>& SavedObjects() const { return m_SavedObjects; }
    const CString& CutShortObject() const { return m_strCutShortObject; }

    // ---- Saving into a folder (the engine's m_bScriptMode) ----------------------------------------
    // The save command calls SetOutputFolder with the folder the user chose before the first object, and
    // WriteCommitBatch after the last. Both false (and logged) when a file or the folder cannot be written.
    bool SetOutputFolder(const CString& strFolder) { return m_Output.SetOutputFolder(strFolder); }
    bool WriteCommitBatch() { return m_Output.WriteCommitBatch(); }
    // The error log of the save ("ErrorLog.txt" in the COLUMNINFO folder): empty when everything was saved. A save
    // into a folder that logged anything copies it beside its scripts at its end (CExportOutput::FolderErrorLogPath).
    static CString GetErrorLogPath() { return CExportOutput::GetErrorLogPath(); }
    // True once a file or the output folder could not be written: the save ended as failed.
    bool IsSaveHalted() const { return m_Output.IsHalted(); }
    // The lines of this save that the error log could not take (CExportOutput::UnwrittenLines).
    const std::vector<CString>& UnwrittenLogLines() const { return m_Output.UnwrittenLines(); }

    // ---- Table statements -------------------------------------------------------------------------
    // CREATE SCHEMA (when needed) and CREATE TABLE of the current table into Schema.sql or onto the target, its
    // computed columns declared by their expressions (in a script: with their long lines broken; a name or an
    // expression holding "$(", and an expression whose line cannot be broken, logged). False when the table has no
    // columns, the statement failed on the target or could not be written (logged); true also when there is
    // neither a script folder nor a target.
    bool WriteCreateTable();

    CExportOutput& Output() { return m_Output; }
    CObjectScripter& Scripter() { return m_Scripter; }

    // ---- IRecordRowSink ---------------------------------------------------------------------------
    bool TakePreviewRow(CListCtrl* pList, bool bFillList, ST_TableDefinition* pTable, ROWS* pRow,
                        UINT nSlot) override;
    bool TakeExportRow(ST_TableDefinition* pTable, ROWS* pRow) override;

private:
    // Makes ref the engine's current object ("schema.name", or a user data type's bare name).
    void SelectObject(const ST_ObjectRef& ref, bool bExport);
    // The object nId of kind nKind: of the object lists, or (kind 7) a user data type.
    ST_ObjectRef ObjectOfKind(int nId, BYTE nKind) const;
    // In a save: the names the selected table (and the owning table of a key or constraint) are written under,
    // when another table's takes their own place (CExportNames); a table so renamed is logged.
    void UseWrittenNames(BYTE nKind, ST_ObjectRef& table);
    // The current table made anew for the object: its column information loaded, its damage count begun.
    void LoadCurrentTable(int nObjectId);
    // The read of the selected table that a save makes, its rows counted instead of written: what it lost.
    ST_TableLoss CountCurrentTable(int nObjectId);
    // The table path or the script path for the selected object.
    void ShowOrExportSelected(CListCtrl* pList, CEdit* pEdit, BYTE nKind, const ST_ObjectRef& table, bool bExport,
                              bool bListColumns);
    // The current table's columns, with its computed columns' expressions from the catalog (a computed column
    // whose expression is lost is logged and saved as a plain column).
    std::vector<ST_ScriptColumn> TableColumns();
    void ShowControls(CListCtrl* pList, CEdit* pEdit, bool bShowList);
    void InsertListColumns(CListCtrl* pList);
    // The walk of LoadRecordPage over one page; false when the walk is to stop.
    bool LoadPreviewPage(UINT nPage, CListCtrl* pList, bool bListColumns);
    // The text a cell shows in the record list; nCodePage that of its column's non-Unicode text, nPrecision its
    // declared precision (decimal and numeric).
    CString DisplayText(ITEM* pCell, UINT nType, BYTE nScale, int nCodePage, BYTE nPrecision);
    void SendToListParent(CListCtrl* pList, UINT nMessage, WPARAM wParam, LPARAM lParam);
    bool Stopped();

    CCorvaneSQLParser& m_Engine;
    CExportOutput m_Output;
    CObjectScripter m_Scripter;
    ST_ObjectRef m_CurrentObject;
    std::vector<ST_ScriptColumn> m_TableColumns;     // the current table's
    std::unique_ptr<CTableRowExport> m_pRowExport;   // the current table's while it is exported
    std::vector<CString> m_SavedObjects;             // since BeginSave
    std::vector<CString> m_LeftOutObjects;           // handed over after a stop or a halt, since BeginSave
    CString m_strCutShortObject;
    std::vector<ST_TableLoss> m_TableLosses;         // SurveyTables: the tables that lost anything
    std::unique_ptr<CExportNames> m_pNames;          // made at the first object a save exports
    bool m_bCountingRows = false;                    // export rows are counted, not written
    ULONGLONG m_nRowsCounted = 0;
};
