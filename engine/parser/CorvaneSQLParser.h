// CorvaneSQLParser.h - the engine object: one instance per opened database file.
// Classes: CCorvaneSQLParser.
//
// The object owns the read-only handle of the file, the catalog definitions of SQL Server 2000 and of
// 2005/2008 and later, the page map, the object lists the tree shows, the record-paging state of the list
// view and the state of an export in progress. Its operations are implemented in several files by topic:
//   CorvaneSQLParser.cpp        life cycle, last error, the pump
//   CorvaneSQLParser_Pages.cpp  the source file and its version, page links
// Later topics (classification, record decoding, large values, the row pass, the scan driver, the object
// lists, the column information pass, the export) add their own groups below and their own files. What the
// object only uses lives in units of its own: the file read page by page (PageFile.h), the version rule
// (SqlVersion.h), the allocation units of the catalog (AllocUnitMap.h), the allocation states (PageAllocation.h)
// and the record decoder (RecordDecoder.h).
#pragma once
#include <afx.h>
#include <afxtempl.h>
#include <afxcoll.h>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>
#include "AllocUnitMap.h"
#include "CorvaneSysTables2000.h"
#include "CorvaneSysTables2008.h"
#include "DamageReport.h"
#include "LargeValueLayout.h"
#include "PageAllocation.h"
#include "PageFile.h"
#include "PageLayout.h"
#include "PageRecords.h"
#include "RecordLayout.h"
#include "RecordRowSink.h"
#include "SqlVersion.h"
#include "TableDefinition.h"

class CADODatabase;
class CListCtrl;
struct ST_ColumnPlacement;

// User data types have ids above those of the server's built-in types, in the type catalog of every version.
const UINT kHighestBuiltInTypeId = 256;

// The pump handed over by the main frame: called with 0 and its context argument, it dispatches the
// window's pending messages and returns true when the user asked to abort.
typedef bool (*CORVANE_PUMP_FN)(int nReserved, void* pPumpData);

// SQL Server versions of m_nSqlVersion: kSqlVersionAutoDetect, kSqlVersion2000 ... (SqlVersion.h).

// Scan modes of m_nScanMode.
const int kScanModeStandard = 0;
const int kScanModeAdvanced = 1;

// Largest value written inline into a data script, unless the options set another (16 MiB).
const ULONGLONG kDefaultLargestInlineValue = 16ULL * 1024 * 1024;
// The most the options may set (60 MiB): a server takes batches of at most 65,536 network packets, 256 MiB at
// the default packet size of 4,096 bytes, and a binary value takes about four bytes of UTF-16 script per byte
// (two hexadecimal digits, the pieces' operators and line breaks), so one such value with its statement fits.
const ULONGLONG kLargestInlineValueBound = 60ULL * 1024 * 1024;
// The longest statement a data script holds, in characters: a batch at the default packet size (two bytes a
// character), less room for the statements that stand beside it in its batch.
const ULONGLONG kLongestBatchChars = (65536ULL * 4096 - 1024 * 1024) / 2;

// The object type code of a user table in the object lists.
const TCHAR kUserTableObjectType[] = _T("U ");
// The server's own objects have ids below this; they are never listed as tables of the user's.
const UINT kFirstUserObjectId = 100;
// The index id field of a page of a user table's allocation unit (SQL Server 2005 and later) is this or more; SQL
// Server 2000 numbers its indexes below it.
const WORD kFirstUnitIndexId2005 = 256;

// Bytes read per scan step unless the creator sets another multiple of kPageSize.
const ULONGLONG kDefaultChunkSize = 0x10000;

class CColumnInfoPass;

class CCorvaneSQLParser
{
public:
    CCorvaneSQLParser();
    virtual ~CCorvaneSQLParser();

    CCorvaneSQLParser(const CCorvaneSQLParser&) = delete;
    CCorvaneSQLParser& operator=(const CCorvaneSQLParser&) = delete;

    // ---- Last error -------------------------------------------------------------------------------
    // Why the last operation failed. Callers tell failures apart by this code; m_strLastError is the text derived
    // from it, for the user (SetLastFailure writes both).
    enum EEngineFailure {
        kFailureNone,
        kFailureOpen,                       // the source file cannot be opened (detail: its path; the cause is the
                                            // system's error, m_nOpenError)
        kFailureFileHeld,                   // another program holds the source file open without sharing it
        kFailureUnreadable,                 // no page of the source file could be read
        kFailureChunkSize,                  // the chunk size is no multiple of a page
        kFailureNoChunkBuffer,              // no memory for the chunk buffer
        kFailureFileTooSmall,               // the file holds less than a page
        kFailureVersionNotIdentified,       // automatic detection found no version: it must be chosen by hand
        kFailureBootPageDamaged,            // a note, not an end: the version was found from the catalog
        kFailureNoCatalog,                  // no catalog of any version in the file
        kFailureNoCatalogOfChosenVersion,   // the version chosen by hand has no catalog here, another may
        kFailureNoTempFolder,               // no temporary folder is set
        kFailureFileWrite,                  // a temporary file could not be written (detail: the full text)
        kFailureNoRowSink,                  // the record pass has no list or export to give rows to
        kFailureOther,                      // a text handed in by another part of the program (detail: the text)
    };
    // The one writer of the last failure: sets the code and the text derived from it (and from strDetail, for the
    // failures that name a file or carry another part's text).
    void SetLastFailure(EEngineFailure eFailure, const CString& strDetail = CString());
    EEngineFailure GetLastFailure() const { return m_eLastFailure; }
    // A failure of another part of the program (kFailureOther) with its text; an empty text clears the failure.
    void SetLastErrorText(const CString& strText);
    CString GetLastErrorText() const;

    // ---- What could not be read (CorvaneSQLParser.cpp) --------------------------------------------
    // The pages and records skipped and the values lost, by reason: during the last scan (OpenDatabase), and
    // while the current table is read (from BeginTableRead on). The application says from these how much could
    // not be read; the error log lists them.
    const CDamageReport& GetScanDamage() const { return m_ScanDamage; }
    const CDamageReport& GetTableDamage() const { return m_TableDamage; }
    // Starts the count of a table read: the preview or export of the object m_strCurrentObject. Once every page
    // CollectObjectPages gave has been read (the whole table exported, or the last list page shown), the table damage
    // holds the rows read against the count the catalog keeps of the table (CDamageReport::SetRowCount).
    void BeginTableRead();
    // Reads the table's pages as a table read does, checks and all, without decoding a value: the table damage then
    // holds what a whole read of the table finds of its pages, its records and its row count (values lost are only
    // found by reading them). Call BeginTableRead first; pTable is the table's definition (its column information).
    void CountTableRows(UINT nObjectId, ULONGLONG nAllocUnit, ST_TableDefinition* pTable);
    // Ends it: the damage met, if any, goes to the error log under the object's name.
    void EndTableRead();

    // ---- Temporary files (CorvaneSQLParser_Files.cpp) ----------------------------------------------
    // Deletes the "SQLFile\" spool folder under the temporary root and creates it again (start of each
    // Advanced scan). Does nothing while no temporary root is set.
    void ResetSqlFileFolder();

    // ---- The pump ---------------------------------------------------------------------------------
    // Calls m_pfnPump(0, m_pPumpData); true when the user asked to abort. Without a pump: false.
    // Every loop of the engine that reads pages or rows calls it and stops its work on true.
    bool PollPump();

    // Whether the last error is the version detection's: the version must be chosen by hand.
    bool IsVersionNotIdentified() const;
    // Sets the last failure of a file in which no catalog was found: too small to be a database when it holds less
    // than a page, else no catalog.
    void SetNoCatalogFailure();
    // Whether the last error says that the version chosen by hand has no catalog in the file, while another
    // version's has: another version must be chosen.
    bool IsChosenVersionWithoutCatalog() const;

    // ---- Page reading (CorvaneSQLParser_Pages.cpp; the file is m_File, PageFile.h) -----------------
    // Polls the pump, then reads page nPage into the object's own page buffer and returns its next and
    // previous page links. Both links are 0 when the user aborted or the page could not be read whole.
    // True when 8192 bytes were read.
    bool ReadPageByNumber(UINT nPage, UINT& nNextPage, UINT& nPrevPage);

    // Restores the two low bits of the last byte of sectors 1 ... 15 from the torn-bits field
    // (CPageFile::RestoreTornBits).
    static bool RestoreTornBits(BYTE* pPage) { return CPageFile::RestoreTornBits(pPage); }

    // ---- Record decoding (CorvaneSQLParser_Records.cpp; layout in RecordLayout.h, RecordDecoder.h) ----
    // Appends to row one cell per column of pTable, in the definition's column order, for the record at
    // nRecordOffset of pPage (kPageSize bytes, torn bits repaired). Appends nothing for a record that holds
    // no row (a forwarding stub, a ghost) or whose header is damaged. Complex values of text, ntext, varchar
    // and nvarchar columns, and every complex value while m_bExportMode is set, are collected into spill files.
    // Values lost or cut short are counted in the damage report of the work in progress (the scan, or the table
    // read); the result tells a row from a record that holds none and from a damaged one.
    ERecordParse DecodeRecord(UINT nRecordOffset, const BYTE* pPage, ST_TableDefinition* pTable, ROWS& row);

    // ---- Large values (CorvaneSQLParser_LargeValues.cpp; layout in LargeValueLayout.h) -------------
    // Result bit of ReadLobValue: the value went to a spill file.
    static const WORD kLobValueSpilled = 0x8000;
    // pBuffer holds nLength in-row bytes of a complex column (a 16-byte text pointer or an in-row root). A value
    // held by one record comes back in a new buffer (its bytes and two zero bytes) and the result is its length
    // (1 ... 0x7FFF); any other value is collected into a new spill file, the new buffer holds the file's path as
    // UTF-16 text with a terminating zero and the result is the path's byte length | kLobValueSpilled. 0 when
    // nothing could be read (the buffer is then left as it was). The old buffer is released with delete[]; the
    // caller releases the new one with delete[]. A value lost or cut short is counted, with strColumn, in the damage
    // report of the work in progress, as the record pass counts it.
    WORD ReadLobValue(BYTE*& pBuffer, UINT nLength, const CString& strColumn = CString());
    // Collects the large value the in-row bytes point to (either form) into a new spill file and returns its
    // path. The file holds every piece of the value in order, or every piece that could be read (*pResult
    // kLargeValuePartial). Empty when the value is lost: the pointer leads to no value, the chain is damaged (a
    // loop, too deep, larger than 2 GB) or no spill file could be made; *pResult says which.
    CString SpoolRowOverflowValue(const BYTE* pValue, UINT nLength, ELargeValueResult* pResult = nullptr);
    CString SpoolLobChain(const BYTE* pValue, UINT nLength, ELargeValueResult* pResult = nullptr);

    // ---- Per-page record pass (CorvaneSQLParser_RecordPass.cpp) ------------------------------------
    // Reads page nPage and hands each row of it, decoded by pTable's columns, to one sink: the record list
    // pList (preview), the INSERT statements of the current export (no list, m_bExportMode set) or the rows of
    // the system table pTable (no list, catalog mode: in memory in the Standard scan, appended to the table's
    // ".Dat" spool in the Advanced scan). nExpectedObjectId 0 accepts any object (SQL Server 2000);
    // nExpectedAllocUnit 0 means none (SQL Server 2005 and later): a page of another allocation unit is
    // accepted only when it holds in-row data of another partition of the same object.
    // nNextPage and nPrevPage receive the page's links as soon as it is read (0 and 0 when it cannot be read
    // whole); the result tells whether it was read.
    bool ProcessPage(UINT nPage, ST_TableDefinition* pTable, UINT nExpectedObjectId, ULONGLONG nExpectedAllocUnit,
                     CListCtrl* pList, bool bFillList, UINT& nNextPage, UINT& nPrevPage);

    // The consumer of the rows the record pass reads in preview and export mode, installed by the show and
    // export driver; not owned. Without one the preview and export sinks refuse every row with a last error.
    IRecordRowSink* m_pRowSink;

    // ---- Page classification and chain walks (CorvaneSQLParser_Classify.cpp) -----------------------
    // Enters an accepted page (types 1, 2, 3, 4, 8, 9, 10) in the page map, repairs its torn bits in place and,
    // for a data page of a wanted system table not yet decoded (TableOfPage of the version's catalog set), walks
    // and decodes that table's page chain.
    void ClassifyPage(BYTE* pPage, UINT nPageNumber);
    // Backward walk from nPage through the previous-page links to the first page reachable, then the forward
    // walk from there. visited guards this one walk against loops.
    bool FindChainStart(UINT nPage, ST_TableDefinition* pTable, CMap<UINT, UINT, BYTE, BYTE>& visited,
                        UINT nObjectId);
    // Forward walk: decodes nStartPage and the pages its next-page links lead to, up to a page already decoded
    // for the table. False when nothing was decoded (abort, or the start page was decoded before).
    bool ProcessChainForward(UINT nStartPage, ST_TableDefinition* pTable, UINT nObjectId);
    // One step of the forward walk: marks the page as decoded for the table, decodes it in catalog mode and
    // returns its next-page link (0 when it cannot be read). *pOfTable, when given, tells whether the page is a data
    // page of the table.
    UINT ProcessChainPage(UINT nPage, ST_TableDefinition* pTable, UINT nObjectId, bool* pOfTable = nullptr);

    // ---- Page map queries (CorvaneSQLParser_Classify.cpp) -----------------------------------------
    // The page-map pages of an object in scan order: the pages whose header names the object, or whose allocation
    // unit is nAllocUnit or an in-row unit of another partition of the object (CAllocUnitMap::IsPageOfObject, by
    // the catalog the scan read). Left out, and counted in the table damage (so BeginTableRead comes first): pages
    // the allocation states mark free (stale copies of freed pages; where a PFS page is missing or not believed, the
    // pages nothing else shows in use, PageAllocation.h), and of two copies of one page (a copy names the page in
    // its header) the older. A user table without pages or columns although it should have them gets table damage.
    void CollectObjectPages(UINT nObjectId, ULONGLONG nAllocUnit, CList<UINT, UINT>& pages);

    // ---- Scan driver (CorvaneSQLParser_Scan.cpp) --------------------------------------------------
    // Opens the file and scans it (m_nScanMode: Standard keeps the catalog rows in memory, Advanced spools them
    // to "SQLFile\"), then builds the object lists and the column information. False with the reason in
    // m_strLastError (empty when the user aborted before the file was opened).
    // What could not be read is counted in GetScanDamage and listed in the error log.
    bool OpenDatabase(const CString& strPath);
    bool ScanDatabaseStandard(const CString& strPath);
    // The builds that end the scan: the object lists, then the column information of the scan's mode. They are
    // implemented with the object lists and the column information pass; declared here, once, for the driver.
    bool BuildObjectLists();
    bool ParseUserTableColumnInfo();
    bool ParseUserTableColumnInfoAdvanced();
    // Sends a progress message to the window of m_pPumpData (a CWnd, or null: nothing is sent).
    void SendProgressMessage(UINT nMessage, WPARAM wParam, LPARAM lParam);
    // Bytes read per scan step at most; larger chunk sizes are refused like sizes that are not a multiple of
    // kPageSize.
    static constexpr ULONGLONG kMaxChunkSize = 0x10000000;

    // ---- Object lists (CorvaneSQLParser_ObjectLists.cpp) --------------------------------------------
    // BuildObjectLists (declared with the scan driver above) fills the object lists (objects, row counts,
    // schema names, user data types) from the catalog rows the scan kept: in memory after the Standard scan,
    // in the ".Dat" spools after the Advanced scan (m_nScanMode). It only appends, polls the pump once per
    // row, ends a step on abort and answers true.
    // BuildObjectLists, then the column-information pass of m_nScanMode; the result is that pass's.
    bool BuildObjectListsAndColumnInfo();
    // The schema name of a schema id (SQL Server 2000: the owner's user name): its m_SchemaNames entry,
    // "dbo" when the map has none.
    CString GetSchemaNameOfId(UINT nSchemaId) const;
    // Position in the object lists of the object with this schema id and name (exact, case-sensitive),
    // -1 when none. Objects of two owners that share a name are two entries with two schema ids.
    INT_PTR FindObjectIndex(UINT nSchemaId, const CString& strName) const;
    // Whether an object of the object lists (its id, two-character type, schema name and name) is one of the
    // database's own user objects, the ones the tree lists and a save writes. Not so: the system tables (type
    // "S "), the server's own objects (those in the schemas sys and INFORMATION_SCHEMA, which the catalogs of SQL
    // Server 2012 and later list in every database, those a SQL Server 2000 catalog marks as the server's, such as
    // the views sysconstraints and syssegments, and the code a later catalog marks as shipped, such as the
    // designers' dt_* procedures of a file upgraded from 2000) and the designers' property table dtproperties.
    bool IsUserObject(UINT nObjectId, const CString& strType, const CString& strSchema, const CString& strName) const;

    // ---- Column-information pass (CorvaneSQLParser_ColumnPass.cpp) ---------------------------------
    // The pass at the end of the scan gathers the column information of every object id that has rows in the column
    // catalog ("SysColumns" for SQL Server 2000, "SysColPars" later): the object's columns, the placement of its
    // physical columns, its identity seeds and increments and (2005 and later) the allocation unit of its in-row
    // data. The rows of one object are gathered wherever they lie in the catalog. It sends UWM_PROGRESS_RANGE once
    // and UWM_PROGRESS_STEP per catalog row and polls the pump once per row; on abort it keeps what it has gathered.
    // The engine keeps what was gathered: an object's "ColumnInfo_%d_Temp" file is written when it is first asked
    // for (creating a file costs far more than what goes into it, and most objects are never shown or saved).
    // Standard scan (rows in memory): ParseUserTableColumnInfo (declared with the scan driver above) handles
    // m_nSqlVersion 0 and hands any other version over to the 2005 member, which hands over to the 2008 member
    // for m_nSqlVersion 2. Advanced scan (rows in the spools): ParseUserTableColumnInfoAdvanced, the same way.
    bool ParseUserTableColumnInfo2005Standard();
    bool ParseUserTableColumnInfo2008Standard();
    // The path of the object's column-information file, written from what the scan gathered the first time it is
    // asked for after the scan. Empty when the scan gathered no column of the object, and when the file could not be
    // written (the reason is then the last error). The show and export driver reads a table's columns from it.
    CString GetColumnInfoFile(UINT nObjectId);
    // Writes the file of every object the scan gathered; false, with the first failure's reason as last error, when
    // one could not be written (the files after it are not written).
    bool WriteColumnInfoFiles();
    // Whether the scan gathered columns of the object.
    bool HasColumnInfo(UINT nObjectId) const;
    // Whether the column catalog gave only part of the object's columns (its column ids have gaps, or its rowset
    // stores columns no catalog row names); the column information then holds the unknown ones as "column_<id>".
    bool HasPartialColumnList(UINT nObjectId) const;
    // The shape of the records of the object's rowset by the gathered column information (2005 and later): the
    // columns each counts and the end of its fixed-length part; false when unknown. bFromLostLayout: the shape rests
    // on columns placed by their declared order, the rowset catalog having lost their layout.
    bool ColumnInfoRecordShape(UINT nObjectId, UINT& nColumns, UINT& nFixedEnd, bool& bFromLostLayout) const;
    void SetColumnInfoAllocUnit(UINT nObjectId, ULONGLONG nAllocUnit);
    // The shape every record of a table's pages in use shares (SQL Server 2000, by the object id in the pages'
    // headers): the end of the fixed-length part, the column count and the most variable-length columns a record
    // holds.
    struct ST_SharedRecordShape
    {
        UINT nFixedEnd = 0;
        UINT nColumns = 0;
        UINT nVariableColumns = 0;
    };
    // The shapes of the tables among objects whose records share one, in one pass over the page map: a table without
    // a record, or whose records differ in fixed-length part or column count, has none. Empty after an abort.
    std::map<UINT, ST_SharedRecordShape> SharedRecordShapes(const std::set<UINT>& objects);
    // The same by the allocation unit of the pages (SQL Server 2005 and later).
    std::map<ULONGLONG, ST_SharedRecordShape> SharedRecordShapesOfUnits(const std::set<ULONGLONG>& units);
    // What the records of a unit's data pages in use hold, all of them read: the least and most columns a record
    // counts and the least and most ends of its fixed-length part (a table altered since some of its records were
    // written holds records of more than one shape), and the most variable-length columns one holds.
    struct ST_RecordProfile
    {
        UINT nRecords = 0;
        UINT nLeastColumns = 0;
        UINT nMostColumns = 0;
        UINT nLeastFixedEnd = 0;
        UINT nMostFixedEnd = 0;
        UINT nMostVariableColumns = 0;
        bool IsShared() const { return nLeastColumns == nMostColumns && nLeastFixedEnd == nMostFixedEnd; }
    };
    // The profiles of the units among units that have a record, in one pass over the page map. Empty after an abort.
    std::map<ULONGLONG, ST_RecordProfile> RecordProfilesOfUnits(const std::set<ULONGLONG>& units);
    // What the column information tells of the records a user table's rowset holds (2005 and later):
    //   kShapeOfCatalog    the rowset catalog places every stored column: the column count, the end of the fixed-length
    //                      part and the variable-length columns of the table's current records
    //   kShapeDerived      the rowset catalog lost the places of some columns, which were placed by their declared
    //                      order (ColumnInfoRecordShape's bFromLostLayout): the same three, as that order gives them
    //   kShapeDeclared     the table has no rowset (its rowset row lost, none found by its columns), but its declared
    //                      columns are known: the columns a record counts lie between nLeastColumns and nMostColumns
    //                      (a computed column may be stored, a dropped one may still be), and where neither can be,
    //                      nColumns and nFixedEnd are what the declared columns give; or the column catalog lost
    //                      the table's columns, but its rowset's layout rows give their number and places
    //   kShapeUnknown      nothing tells: its records may have any shape
    struct ST_TableShape
    {
        enum EKind
        {
            kShapeUnknown,
            kShapeOfCatalog,
            kShapeDerived,
            kShapeDeclared,
        };
        EKind eKind = kShapeUnknown;
        UINT nColumns = 0;
        UINT nFixedEnd = 0;
        UINT nVariableColumns = 0;
        UINT nLeastColumns = 0;
        UINT nMostColumns = 0;
    };
    ST_TableShape ColumnInfoTableShape(UINT nObjectId) const;
    // Whether the records of a unit could be the table's, as far as what is known of its shape tells: a table of
    // unknown shape could own any unit.
    static bool CouldOwnUnit(const ST_TableShape& table, const ST_RecordProfile& unit);
    // Whether the records of a unit bear out the table's whole layout, so that the unit may be taken as the table's:
    // its newest records count every stored column the layout places and end their fixed-length part where it does,
    // and none holds more variable-length columns than it places; a layout derived from the declared columns must be
    // held by every record (IsColumnInfoLayoutDerivedFor). A table of declared or unknown shape has no layout to
    // bear out.
    bool UnitBearsOutLayout(UINT nObjectId, const ST_TableShape& table, const ST_RecordProfile& unit) const;
    // Whether the row-count catalog counts the table without rows.
    bool IsCountedEmpty(UINT nObjectId) const;
    // Drops the rowset the object was given by its columns (IsColumnInfoRowsetMatched): it has none again.
    void ForgetColumnInfoRowsetMatch(UINT nObjectId);
    // Gives the column information the object nObjectId, whose records are those of the unit, read as bytes.
    void AddColumnInfoUnitReadAsBytes(UINT nObjectId, ULONGLONG nUnit, const ST_SharedRecordShape& shape);
    // Whether the column information reads the object's records as bytes, no catalog describing its columns.
    bool IsColumnInfoReadAsBytes(UINT nObjectId) const;
    // Whether the column information places the object's columns by their declared order, the rowset catalog having
    // lost their layout.
    bool IsColumnInfoPlacedByOrder(UINT nObjectId) const;
    // Whether the object's columns were placed by their declared order (IsColumnInfoPlacedByOrder) in a layout the
    // records of a unit of this shape (shared by all of them) hold, and that layout can be trusted: the table was
    // never altered in a way the catalog shows (a dropped column's gap in the column ids, a computed column).
    bool IsColumnInfoLayoutDerivedFor(UINT nObjectId, const ST_SharedRecordShape& shape) const;
    // The objects the column information was gathered for, in catalog order.
    std::vector<UINT> ColumnInfoObjectIds() const;
    // Whether the column information gives the object a heap or clustered index (2005 and later).
    bool HasColumnInfoRowset(UINT nObjectId) const;
    // At the end of a scan: an object the column catalog gives columns and the catalog a heap or clustered index, but
    // the object catalog does not list at all (its page damaged), is listed as the table dbo.recovered_<id> and named
    // in the scan damage. Every object the object catalog lists, of any type, and every internal table the
    // object-reference catalog names is in m_CatalogObjectIds.
    void RecoverUnlistedTables();
    // Lists the object as the table dbo.recovered_<id> (or by the name given) and names it in the scan damage for
    // eReason.
    void ListRecoveredTable(UINT nObjectId, EDamageReason eReason, const CString& strName = CString());
    // The schema id the tables the engine lists under names of its own are given: dbo's.
    static const UINT kDboSchemaId = 1;
    // After PlaceTablesByRecordShape, with the allocation catalog damaged: each unit of data pages in use (profiles:
    // the units no table took, with their records' profiles) that a table left without its unit (tables, with their
    // shapes) could own is listed as dbo.recovered_<object id of its pages> and read as bytes.
    void RecoverUnplacedUnits(const std::map<ULONGLONG, ST_RecordProfile>& profiles,
                              const std::map<UINT, ST_TableShape>& tables);
    std::set<UINT> m_CatalogObjectIds;
    // Whether the catalog of the rowsets' column layout was read intact (set once the catalog is read): only when it
    // was not may a table's stored columns be placed by their declared order.
    bool m_bLayoutCatalogIntact = true;
    // Whether the catalog of the indexes' key columns (SysIsCols, 2005 and later) was read intact: only then does it
    // tell every table's clustered index keys, which decide whether the declared order can give a lost layout.
    bool m_bIndexKeyCatalogIntact = true;
    // Whether the rowset catalog (SysRowSets, 2005 and later) was read intact: where it was not, the catalog of the
    // indexes (SysIdxStats) names the rowset of each heap and clustered index whose rowset row is lost.
    bool m_bRowsetCatalogIntact = true;
    // Whether the object's rowset was found by its columns, the rowset catalog giving it none.
    bool IsColumnInfoRowsetMatched(UINT nObjectId) const;
    // At the end of a scan of 2005 and later: a user table whose in-row unit the allocation catalog does not give
    // (its page damaged) is placed in a unit of the page map that no catalog row places when every record of that
    // unit holds a row of the table, decoded column by column under its whole layout (RecordHoldsRowOf), no other
    // unit's records all do, and no other table left without its unit whose whole layout is known holds them all
    // too; a table whose rowset was found by its columns while the rowset catalog lost layout rows keeps it on the
    // same terms. A table whose columns the column catalog lost has no layout to hold records: it takes no unit and
    // keeps none from another. Tables placed are named in the scan damage; a unit none takes comes back by its pages'
    // ids (RecoverUnplacedUnits), and the tables that could own it are named as not read.
    void PlaceTablesByRecordShape();
    std::set<UINT> m_TablesPlacedByShape;
    // Whether the object lists list the object as a user table.
    bool IsUserTable(UINT nObjectId) const;
    // Whether the rowset catalog ties the allocation unit to one of the server's own objects (a system table, or an
    // object the object catalog lists as no user table): such a unit never becomes a user table.
    bool IsColumnInfoServersUnit(ULONGLONG nUnit) const;
    // The shapes of the records of the server's own heaps and clustered indexes whose unit the allocation catalog
    // lost, as their rowsets' layout rows give them: a unit whose records share such a shape may be the server's, and
    // never becomes a user table by its shape alone.
    std::vector<ST_TableShape> ColumnInfoServersShapesWithoutUnit() const;
    // The placements of the object's columns as its column information file would give them; false when the column
    // catalog gave none.
    bool ColumnInfoPlacements(UINT nObjectId, std::vector<ST_ColumnPlacement>& placements) const;
    // For each unit among units, the tables among layouts (object id -> the placements of its columns) every record
    // of whose data pages in use holds a row of (RecordHoldsRowOf); a unit without a record holds no table's rows.
    // One pass over the page map; empty after an abort.
    std::map<ULONGLONG, std::set<UINT>> TablesHoldingEveryRecord(
        const std::set<ULONGLONG>& units, const std::map<UINT, std::vector<ST_ColumnPlacement>>& layouts);

private:
    // The record profiles of the keys each entry of the page map gives (SharedRecordShapes, RecordProfilesOfUnits);
    // with bSharedOnly a key whose records differ is given up at the first that does.
    template <class KEY>
    std::map<KEY, ST_RecordProfile> RecordProfilesBy(const std::set<KEY>& keys,
                                                     const std::function<KEY(size_t)>& keyOfEntry, bool bSharedOnly);
    bool ParseUserTableColumnInfo2005();
    bool ParseUserTableColumnInfo2008();

public:
    // ---- Options and state set by the creator -----------------------------------------------------
    int m_nSqlVersion;                  // kSqlVersionAutoDetect, kSqlVersion2000, kSqlVersion2005, kSqlVersion2008
    bool m_bRecordPageMap;              // the classifier records the page map
    CString m_strCatalogObject;         // "dbo.systypes" or "sys.sysscalartypes" while a catalog table is listed
    CORVANE_PUMP_FN m_pfnPump;
    void* m_pPumpData;                  // the main frame window; its handle receives the progress messages

    // ---- Catalog definitions ----------------------------------------------------------------------
    CCorvaneSysTables2000 m_SysTables2000;
    CCorvaneSysTables2008 m_SysTables2008;  // SQL Server 2005 and 2008 and later

    // ---- The source file --------------------------------------------------------------------------
    ULONGLONG m_nFileSize;              // size of the open file in bytes
    ULONGLONG m_nChunkSize;             // bytes read per scan step; a multiple of kPageSize
    CString m_strLastError;
    EEngineFailure m_eLastFailure = kFailureNone;
    DWORD m_nOpenError = 0;             // the system's error of the last failed open of the source file
    CString m_strSourcePath;
    DWORD m_nDatabaseCollation;         // the database's collation id from its boot page; 0 when unread

    // ---- Page map: every page the classifier accepted, in scan order (same length) ------------------
    // Arrays rather than lists: a large file's map holds a page of entries per page of file, and a list node costs
    // six times the number it carries.
    std::vector<UINT> m_PageMapPages;
    std::vector<UINT> m_PageMapObjectIds;
    int m_nScanMode;                    // kScanModeStandard or kScanModeAdvanced

    // ---- Object lists -----------------------------------------------------------------------------
    CStringArray m_ObjectNames;
    CStringArray m_ObjectTypes;         // two-character object type codes
    CList<UINT, UINT> m_ObjectIds;
    CList<UINT, UINT> m_ObjectSchemaIds;
    CList<UINT, UINT> m_ObjectParentIds;
    CMap<UINT, UINT, ULONGLONG, ULONGLONG> m_RowCounts;     // object id -> row count
    CMap<UINT, UINT, CString, const CString&> m_SchemaNames; // owner or schema id -> schema name
    CStringArray m_UserTypeNames;
    CList<UINT, UINT> m_UserTypeIds;    // the user data types' ids, in step with m_UserTypeNames
    std::set<UINT> m_ServerObjectIds;   // objects the catalog marks as the server's own

    // ---- Export in progress -----------------------------------------------------------------------
    bool m_bExportMode;                 // the record pass builds INSERT statements and spills large values
    CADODatabase* m_pTargetDb;          // live target while saving; not owned
    CPageFile m_File;                   // the database file, read-only (a CFile64 read page by page)

    // ---- Record paging of the list view (CorvaneSQLParser_RowSinks.cpp) ------------------------------
    // The fields below change only through these moves.
    // A new table: the cursor at its start, list page 1, no history.
    void ResetRecordPaging();
    // A list page is walked anew: no more records known to follow yet.
    void BeginRecordListPage();
    // The walk reaches page nPage (pages come in file order): false when it lies below the cursor and belongs to an
    // earlier list page; else the cursor is on it (at its first slot when it is a page further) and the history
    // holds the first list page.
    bool EnterRecordPage(UINT nPage);
    // The list page is full at slot nSlot of the cursor page: the next list page starts there, and is noted in
    // the history the first time.
    void NoteRecordListPageFull(UINT nSlot);
    // Moves to the list page nStep entries away in the history (-1, 0 or 1): false, with nothing changed, when
    // there is none.
    bool StepRecordListPage(int nStep);

    UINT m_nCursorPage;                 // page at which the current list page starts or continues
    UINT m_nCursorSlot;                 // first slot to take on the cursor page
    int m_nListPage;                    // 1-based number of the list page shown
    bool m_bMorePages;                  // the list reached 1000 records and more follow
    CList<ST_ListCtrlPageInfo, const ST_ListCtrlPageInfo&> m_PageHistory;
    POSITION m_posPageHistory;          // entry of the current list page in m_PageHistory

    // ---- Object being shown or exported -----------------------------------------------------------
    CString m_strCurrentObject;         // schema and name joined by a dot
    CString m_strOutputFolder;          // folder of the script files
    bool m_bScriptMode;                 // true: script files; false: statements executed on m_pTargetDb
    bool m_bSystemPageSeen;             // the classifier accepted a system-table page
    UINT m_nCurrentObjectId;
    ULONGLONG m_nCurrentAllocUnit;      // allocation unit of the current table (0 for SQL Server 2000)
    ST_TableDefinition* m_pCurrentTable;    // owned
    bool m_bSkipPageIdCheck;            // false: a page whose header page id differs from its number is rejected
    UINT m_nDataFileIndex;              // the %d of "Data%d.sql"
    bool m_bWithoutIdentity;            // "Save the tables without identity property"
    // Script mode: a value of at most this many bytes is written into its INSERT statement; a larger one goes to a
    // native bulk file that the server loads (kDefaultLargestInlineValue unless the options say otherwise; never
    // more than kLargestInlineValueBound), and so does one that would make its statement longer than
    // m_nLongestStatement characters (kLongestBatchChars).
    ULONGLONG m_nLargestInlineValue;
    ULONGLONG m_nLongestStatement;

protected:
    // The scan's reads of the source file (CorvaneSQLParser_Scan.cpp): nCount bytes at nOffset into pBuffer; the
    // bytes read, 0 when the read fails. Virtual so that a read failure in the middle of a file can be brought
    // about.
    virtual DWORD ReadSourceBytes(ULONGLONG nOffset, BYTE* pBuffer, DWORD nCount);

private:
    // ---- The source file (CorvaneSQLParser_Pages.cpp) ---------------------------------------------
    // Closes m_File when open and opens strPath read-only, sharing reading and writing with others (the
    // engine never writes to a database file). Sets m_strSourcePath and m_nFileSize. On failure the result is false
    // and the last error is "Unable to open source file, Make sure that file is not shared" and the file's name where
    // another program holds the file without sharing it, else the file's name and the cause the system gives.
    bool OpenSourceFile(const CString& strPath);
    // Version detection from the boot page (SqlVersion.h), when m_nSqlVersion is kSqlVersionAutoDetect and the
    // file holds the value. False, with the version message as last error, when the value lies outside the
    // accepted range. When page 9 is no boot page any more, the version whose catalog the file holds is taken
    // (VersionOfCatalog), the damage is counted and the last error says so.
    bool DetectSqlVersion();
    // The version whose system catalog a scan of the file finds, as for a version chosen by hand, when exactly one
    // does; failing that, the version of the one object catalog whose rows are found at all, though none describes
    // itself; else kSqlVersionAutoDetect. Each version's catalog is looked for by an engine object of its own.
    int VersionOfCatalog();
    // False in such a probe: it sends no progress messages.
    bool m_bSendProgress = true;
    // The system table of the file's version whose rows a page carries; null for none.
    ST_TableDefinition* SystemTableOfPage(BYTE nPageType, UINT nObjectId, WORD nIndexId);
    // What the engine takes from the catalog rows the scan kept, before the object lists are built:
    // m_AllocUnits from "SysRowSets" and "SysAllocUnits" (SQL Server 2005 and later), and g_textCodePage from the
    // database's collation (m_nDatabaseCollation), or, when that is not one known here, from the collation of the
    // varchar row of "SysScalarTypes" (SQL Server 2005 and later); 0 when neither tells.
    void BuildAllocUnitMap();
    void SetTextCodePageFromCatalog();
    // SQL Server 2000 with a boot page that names no collation known here: the code page of most of the character
    // columns of the column catalog.
    void SetTextCodePageFromColumns2000();
    // Where PFS pages are missing or not believed: what the file's IAM chains, the catalog's first pages and the page
    // chains show in use (AllocationEvidence.h), so that a stale copy of a freed page adds no rows.
    // Also notes the first IAM page of every unit that holds a table's rows (m_FirstIamPages).
    void BuildAllocationEvidence();
    // Adds to units the first IAM page of every unit the catalog records none of (recorded: the units whose first IAM
    // page it does record, as their pages' headers name them), found by the IAM pages' headers.
    void AddUnitsOfUnrecordedIamChains(const std::set<ULONGLONG>& recorded, std::vector<ST_AllocationUnitRoots>& units);
    // Reads a page whole with its torn bits repaired, and tells whether a page's header names an allocation unit
    // (SQL Server 2000: an object), for walking IAM chains.
    CAllocationEvidence::ReadPage RepairedPageReader();
    CAllocationEvidence::PageBelongs UnitPageTest() const;
    // Allocation unit (SQL Server 2000: object) of a heap or clustered index -> the first page of its IAM chain, as
    // the catalog records it.
    std::unordered_map<ULONGLONG, UINT> m_FirstIamPages;
    // The pages the IAM chain of a unit gives it (ListUnitPages); false when the catalog records no IAM chain of the
    // unit or it could not be followed to its end.
    bool ListPagesOfUnit(ULONGLONG nUnit, std::vector<UINT>& pages);
    // Whether the rows of a catalog table can be taken as all there are: it has rows, no page of its chains was found
    // unreadable, and every page its units' IAM chains give them that a believed PFS page marks allocated is a page
    // of the unit.
    bool IsCatalogTableIntact(ST_TableDefinition& table);
    // The allocation units (SQL Server 2000: objects) of the pages each catalog table was read from.
    std::map<const ST_TableDefinition*, std::set<ULONGLONG>> m_CatalogUnits;
    // Catalog tables a page of whose chains was found unreadable.
    std::set<const ST_TableDefinition*> m_DamagedCatalogTables;
    // Whether the catalog tables that give a table its columns, pages and row count were read intact (set once the
    // catalog is read): only then is a table with none of them one the server keeps elsewhere.
    bool m_bTableCatalogIntact = true;
    // Whether the column catalog was read intact: only when it was not may a table be read without its column rows.
    bool m_bColumnCatalogIntact = true;
    // Whether the catalogs that place every allocation unit in its table, the rowset catalog and the allocation-unit
    // catalog, were read intact (2005 and later; always for 2000).
    bool m_bAllocCatalogIntact = true;

    // ReadPageByNumber's own buffer.
    BYTE m_PageBuffer[kPageSize];
    // The pages of the chunk the scan holds in memory (none outside ReadAndClassify): the chain walks the
    // classifier starts read their pages from there rather than from the file, one system call less per page.
    const BYTE* m_pChunkPages = nullptr;
    ULONGLONG m_nChunkFirstPage = 0;
    UINT m_nChunkPageCount = 0;
    // From the scan's first read to the end of its builds: pages beyond the chunk that were read, kept for the reads
    // that come back to them (each page of a chain is read to find the chain's start, then to pass its records; the
    // catalog's checks read its pages again). A page is read with the aligned block of pages around it, in one read
    // (m_pSourceBlock), and the block's catalog and IAM pages are kept with it. At most 2 MiB; dropped when the scan
    // ends (DropSourcePages).
    bool m_bKeepSourcePages = false;
    std::unordered_map<UINT, std::vector<BYTE>> m_SourcePages;
    std::unique_ptr<BYTE[]> m_pSourceBlock;
    void DropSourcePages();
    // Whether a page (its header) is one the scan reads again: a data page of the version's catalog, or an IAM page.
    bool ReadAgainLater(const BYTE* pPage);
    // Reads page nPage from the chunk in memory when it holds the page, else from the blocks the scan keeps, else
    // from the file; false when it cannot be read (the buffer then holds zeros).
    bool ReadSourcePage(UINT nPage, BYTE* pPage);
    // Index id from the header of every page in the page map, same order and length as m_PageMapPages: with the
    // object id it gives the page's allocation unit (PageMapAllocUnit).
    std::vector<WORD> m_PageMapIndexIds;
    // Page type of every page in the page map, same order (the map's entries up to m_PageMapIndexIds' length).
    std::vector<BYTE> m_PageMapTypes;
    // The allocation unit of the page map's entry, (index id << 48) | (object id << 16); 0 for an entry of a map
    // given by hand, without index ids.
    ULONGLONG PageMapAllocUnit(size_t nEntry) const
    {
        return nEntry < m_PageMapIndexIds.size() && nEntry < m_PageMapObjectIds.size()
                   ? AllocUnitIdOf(m_PageMapIndexIds[nEntry], m_PageMapObjectIds[nEntry])
                   : 0;
    }
    // In-row allocation unit -> object, for every partition of every heap and clustered index (2005 on).
    CAllocUnitMap m_AllocUnits;

    // ---- Record pass internals (CorvaneSQLParser_RecordPass.cpp, CorvaneSQLParser_RowSinks.cpp) -----------
    // DecodeRecord with the table's columns placed beforehand (ResolveColumnPlacements): the records of a page
    // share them (CorvaneSQLParser_Records.cpp).
    ERecordParse DecodeResolvedRecord(UINT nRecordOffset, const BYTE* pPage, const ST_TableDefinition& table,
                                      const std::vector<ST_ColumnPlacement>& columns, ROWS& row);
    // The records of a page ProcessPage has read and accepted that its checks keep as rows, each decoded and handed to
    // the sink of the mode, until the sink gives up the rest of the page or the user aborts.
    void PassRecords(const BYTE* pPage, const ST_PageRecords& records, const std::vector<ST_ColumnPlacement>& columns,
                     ST_TableDefinition* pTable, CListCtrl* pList, bool bFillList);
    // Checks the slot array and records of a data page of the table being read (PageRecords.h), its forwarding stubs
    // and each row's column count against the table's columns included, and counts what is damaged in the damage
    // report of the work in progress, naming the page.
    void CheckRecordsOfPage(const BYTE* pPage, UINT nPage, const std::vector<ST_ColumnPlacement>& columns,
                            ST_PageRecords& records);
    // Marks each forwarding stub of the page that leads to no row forwarded from it (kSlotBadStub).
    void CheckForwardingStubs(const BYTE* pPage, UINT nPage, ST_PageRecords& records);
    // CountTableRows is under way: pages are checked and their rows counted, none decoded.
    bool m_bCountRowsOnly = false;
    // The rows of the table read in progress, page by page, against the count the catalog keeps: BeginTableRead
    // clears it, the first CollectObjectPages of the read gives it the pages, and each page read adds the rows its
    // checks keep (however the page's records are then taken: a preview stops at a full list page).
    struct ST_RowTally
    {
        bool bActive = false;
        UINT nObjectId = 0;
        ERowStore eRowStore = kRowStoreUnknown;
        std::set<UINT> pending;     // pages not yet read
        ULONGLONG nRows = 0;
    };
    ST_RowTally m_RowTally;
    void StartRowTally(UINT nObjectId, const CList<UINT, UINT>& pages);
    void TallyPageRows(UINT nPage, UINT nRows);
    // Every page read: the rows read go to the table damage beside the catalog's count.
    void FinishRowTally();
    // The rows the row-count catalog keeps of each object's heap or clustered index (every partition's, summed), and
    // which of the two keeps them (BuildObjectLists).
    struct ST_CatalogRowCount
    {
        ULONGLONG nRows = 0;
        bool bCounted = false;
        ERowStore eRowStore = kRowStoreUnknown;
    };
    std::map<UINT, ST_CatalogRowCount> m_CatalogRowCounts;
    // The Advanced scan keeps the catalog spools open for writing while it reads the file; closed at its end, what
    // could not be written is noted as the scan's spool failure.
    void CloseCatalogSpools();
    // Opens the table's spool for writing unless it is open; false (noted as the scan's spool failure) when it
    // cannot be.
    bool OpenCatalogSpool(ST_TableDefinition& table);
    void NoteSpoolNotWritten(const CString& strPath);
    // True when the page's header places it in the expected object (the object filter of ProcessPage).
    bool PagePassesObjectFilter(const BYTE* pPage, UINT nExpectedObjectId, ULONGLONG nExpectedAllocUnit) const;
    // ProcessPage, telling also whether the page read is a data page of the expected object.
    enum EPagePass
    {
        kPageNotRead,
        kPageNotOfObject,
        kPageOfObject,
    };
    EPagePass PassPage(UINT nPage, ST_TableDefinition* pTable, UINT nExpectedObjectId, ULONGLONG nExpectedAllocUnit,
                       CListCtrl* pList, bool bFillList, UINT& nNextPage, UINT& nPrevPage);
    // PassPage's work: nRows receives the rows the page's checks keep (0 for a page skipped or not the table's).
    EPagePass ReadAndPassPage(UINT nPage, ST_TableDefinition* pTable, UINT nExpectedObjectId,
                              ULONGLONG nExpectedAllocUnit, CListCtrl* pList, bool bFillList, UINT& nNextPage,
                              UINT& nPrevPage, UINT& nRows);

    // ---- Row sinks of the record pass -------------------------------------------------------------
    // Each takes the row (the sink owns it from then on). The preview and export sinks hand it to m_pRowSink and
    // return false when the rest of the page is to be given up (the list page is full, a statement could not be
    // written, no sink is installed).
    void HandCatalogRow(ST_TableDefinition* pTable, ROWS* pRow);               // CorvaneSQLParser_RecordPass.cpp
    bool HandPreviewRow(CListCtrl* pList, bool bFillList, ST_TableDefinition* pTable, ROWS* pRow,
                        UINT nSlot);                                           // CorvaneSQLParser_RowSinks.cpp
    bool HandExportRow(ST_TableDefinition* pTable, ROWS* pRow);                // CorvaneSQLParser_RowSinks.cpp

    // ---- Page map queries and tables without rows (CorvaneSQLParser_Classify.cpp) --------------------------
    // Whether leaving out a page the allocation states call free loses nothing: a believed PFS page marks it free, or
    // the allocation pages of its unit were read and do not show it in use.
    bool IsLeftOutPageStale(UINT nPage, UINT nHeaderObjectId, ULONGLONG nPageAllocUnit) const;
    // Of pages that carry one page id (the page itself and copies of it elsewhere), keeps the newest.
    void LeaveOutOlderCopies(CList<UINT, UINT>& pages);
    // Why a user table gives no row although the catalog says it should: the column catalog holds none of its
    // columns, or none of its pages is found (bHasPages false); kDamageReasonCount when nothing is wrong.
    EDamageReason MissingPartOfUserTable(UINT nObjectId, ULONGLONG nAllocUnit, bool bHasPages) const;
    // What the damage report says of a user table: what is missing of it (MissingPartOfUserTable), else how it was
    // read without part of its catalog; kDamageReasonCount when nothing.
    EDamageReason DamageOfUserTable(UINT nObjectId, ULONGLONG nAllocUnit, bool bHasPages) const;
    // The same for a table read, counted in its table damage.
    void NoteMissingPartOfTable(UINT nObjectId, ULONGLONG nAllocUnit, bool bHasPages);
    // Counts in the table damage, naming them, the pages the table's IAM chain gives its rows' unit and a believed PFS
    // page marks allocated, but that are no pages of it (found holds its pages in the page map, sorted): damaged pages
    // whose rows are lost (the row count of a whole read says how many).
    void NoteUnreadablePagesOfTable(UINT nObjectId, ULONGLONG nAllocUnit, const std::vector<UINT>& found);
    // At the end of a scan: every user table whose rows cannot be found, counted and listed in the scan damage.
    void NoteTablesWithoutRows();
    // Page -> the page id its header names, for the pages whose header names another page than themselves.
    std::unordered_map<UINT, UINT> m_DisplacedPages;
    // Every object the row-count catalog ("SysIndexes", "SysRowSets") has a row of, whatever its count.
    std::set<UINT> m_RowCountObjects;

    // The table's m_PagesRead, looked up through an index (the list itself is kept as well).
    bool IsPageDecodedFor(ST_TableDefinition* pTable, UINT nPage) const;
    void MarkPageDecodedFor(ST_TableDefinition* pTable, UINT nPage);

    // ---- Scan internals (CorvaneSQLParser_Classify.cpp, CorvaneSQLParser_Scan.cpp) ----------------------
    // Bit of a system table in the two chain indexes below; -1 for a table outside the catalog sets.
    int ChainTableBit(const ST_TableDefinition* pTable) const;
    bool WasWalkedBackFrom(ST_TableDefinition* pTable, UINT nPage) const;
    void MarkWalkedBackFrom(ST_TableDefinition* pTable, UINT nPage);
    void AddPageMapEntry(UINT nPage, UINT nObjectId, WORD nIndexId, BYTE nType);
    // Makes room in the page map for nPages more entries, where it can be had.
    void ReservePageMap(ULONGLONG nPages);
    // The column information the pass at the end of the scan gathered (CorvaneSQLParser_ColumnPass.cpp); owned.
    // KeepColumnInfo gathers anew, ForgetColumnInfo drops it (and the note of the files written from it).
    bool KeepColumnInfo(int nScanMode);
    // SQL Server 2000: the objects the object catalog does not list that have a table's rows: a heap or clustered
    // index (index id 0 or 1) in the allocation catalog, or data pages in use that name them in their headers.
    std::set<UINT> UnlistedTablesWithRows2000() const;
    void ForgetColumnInfo();
    // The allocation unit of the object's in-row data by the gathered column information; 0 when unknown.
    ULONGLONG ColumnInfoAllocUnitOf(UINT nObjectId) const;
    CColumnInfoPass* m_pColumnInfo = nullptr;
    // The objects whose files were written from m_pColumnInfo.
    std::set<UINT> m_ColumnInfoFilesWritten;
    // The Advanced scan: the catalog rows spooled to "SQLFile\".
    bool ScanDatabaseAdvanced(const CString& strPath);
    // The common scan of both modes: open, version, chunked read and classification.
    bool ScanFile(const CString& strPath);
    // Reads nCount bytes at nOffset and classifies the whole pages read, numbered by their file offset; pages a
    // failed read left out are read again one by one. False when the user aborted.
    bool ReadAndClassify(ULONGLONG nOffset, DWORD nCount, BYTE* pBuffer, ULONGLONG& nPagesRead);
    // BuildAllocUnitMap, SetTextCodePageFromCatalog and BuildAllocationEvidence, once the catalog is read.
    void ReadCatalogMaps();
    // Catalog pages the allocation states mark free are put aside by the chain walks; once the scan has read every
    // PFS page and every live chain, they are decoded behind the live rows, so that their rows lose to them.
    void SettleFreedCatalogPages();
    // No catalog row comes from a free page yet (start of each scan).
    void ResetFreedRowBoundaries();
    // Every table of both catalog sets, the rowset-columns table included.
    void ForEachCatalogTable(const std::function<void(ST_TableDefinition&)>& visit);
    // Notes the first failure to write a catalog spool of the Advanced scan (nothing once one is noted).
    void NoteCatalogSpoolFailure(const CString& strText);
    // Whether a scan that ran to its end found the catalog of the version it read the file as; false, with the
    // reason as last error, when it did not. A detected version's catalog is found by any row of its object or column
    // catalog, a chosen one's by the object catalog's row describing itself. Failing that, a file that holds only
    // the other version's object catalog pages is that version's (another version must be chosen); any other that
    // holds object rows of the version, or data pages of user tables, is read as far as it goes, its object catalog
    // named as damaged (kDamageObjectCatalog).
    bool CheckCatalogFound();
    // Whether the object catalog rows read hold any row, and the row describing the object catalog itself (not looked
    // for beyond the first row with bAnyIsEnough).
    void FindObjectCatalogRows(bool& bAnyRow, bool& bOwnRow, bool bAnyIsEnough = false);
    // What a pass over the file's pages finds, whatever version it is: data pages that hold a row of SQL Server 2000's
    // object catalog ("sysobjects"), of the later versions' ("sysschobjs"), and of user tables (IsUserDataPage).
    // Only the pages the record pass reads count: a page whose header names another page (with the page-id check on)
    // or whose slot count no page can hold shows nothing. Stops once all three are found (with bFirstOnly, once any
    // is); bAborted when the user aborted meanwhile (nothing is claimed then).
    struct ST_FileSurvey
    {
        bool bObjectCatalog2000 = false;
        bool bObjectCatalog2005 = false;
        bool bUserDataPages = false;
        bool bAborted = false;
    };
    ST_FileSurvey SurveyFile(bool bFirstOnly = false);
    // Whether page nPage (its bytes, torn bits repaired in place) is a data page of a user table in any version: its
    // header names it, and a user object or unit, and a record of it reads as a row.
    static bool IsUserDataPage(BYTE* pPage, UINT nPage);
    // Whether a record of the page (torn bits repaired in place) reads as a row.
    static bool HoldsRow(BYTE* pPage);
    // The scan found no object catalog row at all and reads the tables by their data pages alone.
    bool m_bObjectCatalogLost = false;

    // The allocation states of the PFS pages the scan read, as far as they are believed.
    CPageAllocation m_Allocation;
    // A catalog page a chain walk met free by the allocation states; bReplacement: it stands in for a live page that
    // cannot be read, and its rows count as live.
    struct ST_FreedCatalogPage
    {
        ST_TableDefinition* pTable;
        UINT nPage;
        UINT nObjectId;
        bool bReplacement;
    };
    CArray<ST_FreedCatalogPage, const ST_FreedCatalogPage&> m_FreedCatalogPages;
    // A page a live catalog page links to that is not a page of its table (unreadable, overwritten): the live page
    // before it and after it in the chain, 0 where unknown.
    struct ST_UnreadableCatalogPage
    {
        ST_TableDefinition* pTable;
        UINT nPage;
        UINT nLivePrev;
        UINT nLiveNext;
    };
    std::vector<ST_UnreadableCatalogPage> m_UnreadableCatalogPages;
    // The pages chain walks decoded for a table that are no pages of it.
    std::set<std::pair<ST_TableDefinition*, UINT>> m_ForeignChainPages;
    void NoteUnreadableCatalogPage(ST_TableDefinition* pTable, UINT nPage, UINT nLivePrev, UINT nLiveNext);
    // Whether page (its header read) is a data page of the catalog table of nObjectId that is not marked free.
    bool IsLiveCatalogPage(const BYTE* pPage, UINT nPage, UINT nObjectId) const;
    // Counts the unreadable catalog pages, and puts in place of each the newest readable freed copy of it, when the
    // file holds one: a freed page of the table that carries its page id, or follows the same live page, or comes
    // before the same live page.
    void ReplaceUnreadableCatalogPages();
    // The links of every catalog page decoded as live: page -> next page, page -> previous page.
    CMap<UINT, UINT, UINT, UINT> m_LiveChainNext;
    CMap<UINT, UINT, UINT, UINT> m_LiveChainPrev;
    // First failure to write a catalog spool in the current Advanced scan; empty when none.
    CString m_strCatalogSpoolFailure;
    // The damage report that the work in progress counts in: the scan's while a scan runs, else the table's.
    CDamageReport& ActiveDamage() { return m_bScanning ? m_ScanDamage : m_TableDamage; }
    // Appends the report's lines to the error log ("ErrorLog.txt" in the COLUMNINFO folder).
    void LogDamage(const CDamageReport& report, const CString& strWhere);
    CDamageReport m_ScanDamage;
    CDamageReport m_TableDamage;
    bool m_bScanning = false;    // The current scan was aborted by the user; its version was chosen by hand, not detected.
    bool m_bScanAborted = false;
    bool m_bVersionChosenByHand = false;

    // System-table pages already decoded (m_PagesRead), and pages a backward walk has gone on from: page -> one
    // bit per system table (ChainTableBit).
    CMap<UINT, UINT, DWORD, DWORD> m_ChainPagesDecoded;
    CMap<UINT, UINT, DWORD, DWORD> m_ChainPagesWalked;
};
