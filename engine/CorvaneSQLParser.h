// CorvaneSQLParser.h - the engine object: one instance per opened database file.
// Classes: CCorvaneSQLParser.
//
// The object owns the read-only handle of the file, the catalog definitions of SQL Server 2000 and of
// 2005/2008 and later, the page map, the object lists the tree shows, the record-paging state of the list
// view and the state of an export in progress. Its operations are implemented in several files by topic:
//   CorvaneSQLParser.cpp        life cycle, last error, the pump
//   CorvaneSQLParser_Pages.cpp  the source file, page reading, torn-bit repair
// Later topics (classification, record decoding, large values, the row pass, the scan driver, the object
// lists, the column information pass, the export) add their own groups below and their own files.
#pragma once
#include <afx.h>
#include <afxtempl.h>
#include <afxcoll.h>
#include "CorvaneSysTables2000.h"
#include "CorvaneSysTables2008.h"
#include "File64.h"
#include "PageLayout.h"
#include "TableDefinition.h"

class CADODatabase;

// The pump handed over by the main frame: called with 0 and its context argument, it dispatches the
// window's pending messages and returns true when the user asked to abort.
typedef bool (*CORVANE_PUMP_FN)(int nReserved, void* pPumpData);

// SQL Server versions of m_nSqlVersion.
const int kSqlVersionAutoDetect = -1;
const int kSqlVersion2000 = 0;
const int kSqlVersion2005 = 1;
const int kSqlVersion2008 = 2;      // 2008 and later

// Scan modes of m_nScanMode.
const int kScanModeStandard = 0;
const int kScanModeAdvanced = 1;

// Bytes read per scan step unless the creator sets another multiple of kPageSize.
const ULONGLONG kDefaultChunkSize = 0x10000;

class CCorvaneSQLParser
{
public:
    CCorvaneSQLParser();
    virtual ~CCorvaneSQLParser();

    CCorvaneSQLParser(const CCorvaneSQLParser&) = delete;
    CCorvaneSQLParser& operator=(const CCorvaneSQLParser&) = delete;

    // ---- Last error -------------------------------------------------------------------------------
    void SetLastErrorText(const CString& strText);
    CString GetLastErrorText() const;

    // ---- Temporary files (CorvaneSQLParser_Files.cpp) ----------------------------------------------
    // Deletes the "SQLFile\" spool folder under the temporary root and creates it again (start of each
    // Advanced scan). Does nothing while no temporary root is set.
    void ResetSqlFileFolder();

    // ---- The pump ---------------------------------------------------------------------------------
    // Calls m_pfnPump(0, m_pPumpData); true when the user asked to abort. Without a pump: false.
    // Every loop of the engine that reads pages or rows calls it and stops its work on true.
    bool PollPump();

    // ---- The source file (CorvaneSQLParser_Pages.cpp) ---------------------------------------------
    // Closes m_File when open and opens strPath read-only, sharing reading and writing with others (the
    // engine never writes to a database file). Sets m_strSourcePath and m_nFileSize. On failure the last
    // error is "Unable to open source file, Make sure that file is not shared" and the result false.
    bool OpenSourceFile(const CString& strPath);
    // Version detection from the boot page (page 9, byte 100), when m_nSqlVersion is kSqlVersionAutoDetect
    // and the file holds the value; leaves the file pointer at 0. False, with the version message as last
    // error, when the value lies outside the range accepted by the scan mode.
    bool DetectSqlVersion(bool bAdvancedScan);
    // The value at page 9, byte 100 (the database version the boot page records).
    static constexpr ULONGLONG kBootVersionOffset = 9ULL * kPageSize + 100;
    // A file must hold at least this many bytes for the version to be detected.
    static constexpr ULONGLONG kMinSizeForVersionDetection = 73831;

    // ---- Page reading (CorvaneSQLParser_Pages.cpp) ------------------------------------------------
    // Polls the pump, then reads page nPage into the object's own page buffer and returns its next and
    // previous page links. Both links are 0 when the user aborted or the page could not be read whole.
    // True when 8192 bytes were read.
    bool ReadPageByNumber(UINT nPage, UINT& nNextPage, UINT& nPrevPage);
    // The buffer ReadPageByNumber reads into (kPageSize bytes; zeros where nothing was read).
    const BYTE* GetPageBuffer() const { return m_PageBuffer; }

    // Reads page nPage for decoding into pPage (kPageSize bytes): the page must lie wholly inside the file,
    // the file pointer must land on nPage * 8192 and 8192 bytes must be read. False otherwise; pPage is
    // zero-filled first, so a failed read never leaves stale bytes.
    bool ReadPageForDecoding(UINT nPage, BYTE* pPage);

    // Restores the two low bits of the last byte of sectors 1 ... 15 from the torn-bits field.
    static bool RestoreTornBits(BYTE* pPage);
    // Repairs the page when its header says it carries torn bits; true when it did.
    static bool RepairTornPageIfFlagged(BYTE* pPage);

    // Byte offset of page nPage in the file (64-bit: pages above 524287 lie beyond 4 GiB).
    static ULONGLONG PageFileOffset(UINT nPage) { return (ULONGLONG)nPage * kPageSize; }

    // ---- Record decoding (CorvaneSQLParser_Records.cpp; layout in RecordLayout.h, RecordDecoder.h) ----
    // Appends to row one cell per column of pTable, in the definition's column order, for the record at
    // nRecordOffset of pPage (kPageSize bytes, torn bits repaired). Appends nothing for a record that holds
    // no row (a forwarding stub, a ghost) or whose header is damaged. Complex values of text, ntext, varchar
    // and nvarchar columns, and every complex value while m_bExportMode is set, are collected into spill files.
    void DecodeRecord(UINT nRecordOffset, const BYTE* pPage, ST_TableDefinition* pTable, ROWS& row);

    // ---- Large values (CorvaneSQLParser_LargeValues.cpp; layout in LargeValueLayout.h) -------------
    // Result bit of ReadLobValue: the value went to a spill file.
    static const WORD kLobValueSpilled = 0x8000;
    // pBuffer holds nLength in-row bytes of a complex column (a 16-byte text pointer or an in-row root). A value
    // held by one record comes back in a new buffer (its bytes and two zero bytes) and the result is its length
    // (1 ... 0x7FFF); any other value is collected into a new spill file, the new buffer holds the file's path as
    // UTF-16 text with a terminating zero and the result is the path's byte length | kLobValueSpilled. 0 when
    // nothing could be read (the buffer is then left as it was). The old buffer is released with delete[]; the
    // caller releases the new one with delete[].
    WORD ReadLobValue(BYTE*& pBuffer, UINT nLength);
    // Collects the large value the in-row bytes point to (either form) into a new spill file and returns its
    // path; empty when no spill file could be made. The file holds every piece of the value in order, or nothing
    // when the pointer leads to no value or the chain is damaged (a loop, too deep, larger than 2 GB).
    CString SpoolRowOverflowValue(const BYTE* pValue, UINT nLength);
    CString SpoolLobChain(const BYTE* pValue, UINT nLength);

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
    CString m_strSourcePath;

    // ---- Page map: every page the classifier accepted, in scan order (same length) ------------------
    CList<UINT, UINT> m_PageMapPages;
    CList<UINT, UINT> m_PageMapObjectIds;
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

    // ---- Export in progress -----------------------------------------------------------------------
    bool m_bExportMode;                 // the record pass builds INSERT statements and spills large values
    CADODatabase* m_pTargetDb;          // live target while saving; not owned
    CFile64 m_File;                     // the database file, read-only

    // ---- Record paging of the list view -----------------------------------------------------------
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

private:
    // ReadPageByNumber's own buffer.
    BYTE m_PageBuffer[kPageSize];
};
