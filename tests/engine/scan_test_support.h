// Helpers of the scan, classification and damage tests:
//   ScanSample / SampleScanCases - the sample files with the version the engine must find in each
//   TestPump                      - the main frame's part: the pump (counting, aborting) and a window for progress
//   ScanEngine                    - an engine object with its temporary root in a scratch folder
//   MdfImage                      - a database file in memory, page by page, for damaged and made-up copies
//   ReadTableRows                 - the rows a user table gives, read as a table read reads them
//   CatalogTableOf / CatalogRows  - the decoded rows of a system table, cell bytes and flags, in either scan mode
#pragma once
#include <gtest/gtest.h>
#include <afxwin.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CatalogRowWalker.h"
#include "CorvaneMessages.h"
#include "CorvaneSQLParser.h"
#include "FileManager.h"
#include "testing_support.h"

// ---------------------------------------------------------------------------------------------------------------
// The sample files

struct ScanSample
{
    const wchar_t* pszFile;
    int nExpectedVersion;       // what automatic detection gives, or what is set by hand
    bool bManualStandard;       // the Standard scan refuses the boot page's version: set it by hand
    bool bManualAdvanced;       // the same for the Advanced scan
};

inline const std::vector<ScanSample>& SampleScanCases()
{
    // Boot page versions 539 (2000), 607 and 611 (2005), 655 ... 869 (2008 and later) are detected by both scans,
    // 904 by neither.
    static const std::vector<ScanSample> cases = {
        {L"2000_pubs.mdf", kSqlVersion2000, false, false},
        {L"2000_northwnd.mdf", kSqlVersion2000, false, false},
        {L"2000_model.mdf", kSqlVersion2000, false, false},
        {L"2005_pubs.mdf", kSqlVersion2005, false, false},
        {L"2005_aspnetdb.mdf", kSqlVersion2005, false, false},
        {L"2005_pubs_upgraded_from2000.mdf", kSqlVersion2005, false, false},
        {L"2005ctp_ProSSEAppsCh07.mdf", kSqlVersion2005, false, false},
        {L"2008_northwnd.mdf", kSqlVersion2008, false, false},
        {L"2008R2_Bookshop.mdf", kSqlVersion2008, false, false},
        {L"2012_MvcMusicStore.mdf", kSqlVersion2008, false, false},
        {L"2012_pubs_upgraded_from2000.mdf", kSqlVersion2008, false, false},
        {L"2014_pubs.mdf", kSqlVersion2008, false, false},
        {L"2016_db_Examination_upgraded_from2000.mdf", kSqlVersion2008, false, false},
        {L"2017_dnn_Database_upgraded_from2005.mdf", kSqlVersion2008, false, false},
        {L"2019_Alloy_upgraded_from2012.mdf", kSqlVersion2008, true, true},
    };
    return cases;
}

inline std::string NarrowText(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

// ---------------------------------------------------------------------------------------------------------------
// The main frame's part

// Stands for the main frame: a CWnd (the engine sends its progress messages to the window of m_pPumpData) and
// the pump. Without a window no message is sent; with one, the window counts the progress messages.
class TestPump : public CWnd
{
public:
    TestPump() { m_hWnd = nullptr; }
    ~TestPump() override
    {
        if (m_hWnd != nullptr)
            ::DestroyWindow(m_hWnd);
        m_hWnd = nullptr;
    }

    // The pump handed to the engine: counts the calls and asks to abort from call nAbortAtCall on (0: never).
    static bool Pump(int /*nReserved*/, void* pData)
    {
        TestPump* pPump = static_cast<TestPump*>(static_cast<CWnd*>(pData));
        pPump->nCalls++;
        if (pPump->nCallLimit != 0 && pPump->nCalls >= pPump->nCallLimit) {
            // Work without end on a damaged file shows up here as an endless stream of polls.
            pPump->bLimitReached = true;
            return true;
        }
        return pPump->nAbortAtCall != 0 && pPump->nCalls >= pPump->nAbortAtCall;
    }

    void Install(CCorvaneSQLParser& engine)
    {
        engine.m_pfnPump = &TestPump::Pump;
        engine.m_pPumpData = static_cast<CWnd*>(this);
    }

    // A window that counts the progress messages it receives.
    void CreateProgressWindow()
    {
        static ATOM s_atom = 0;
        if (s_atom == 0) {
            WNDCLASSW wc = {};
            wc.lpfnWndProc = &TestPump::ProgressWndProc;
            wc.hInstance = ::GetModuleHandleW(nullptr);
            wc.lpszClassName = L"ScanTestProgress";
            s_atom = ::RegisterClassW(&wc);
        }
        m_hWnd = ::CreateWindowW(L"ScanTestProgress", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr);
        ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, (LONG_PTR)this);
    }

    UINT nCalls = 0;
    UINT nAbortAtCall = 0;
    UINT nCallLimit = 0;
    bool bLimitReached = false;
    std::vector<LPARAM> rangeMessages;      // lParam of every UWM_PROGRESS_RANGE
    UINT nStepMessages = 0;

private:
    static LRESULT CALLBACK ProgressWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
    {
        TestPump* pPump = (TestPump*)::GetWindowLongPtrW(hWnd, GWLP_USERDATA);
        if (pPump != nullptr && nMsg == UWM_PROGRESS_RANGE) {
            pPump->rangeMessages.push_back(lParam);
            return 1;
        }
        if (pPump != nullptr && nMsg == UWM_PROGRESS_STEP) {
            pPump->nStepMessages++;
            return 1;
        }
        return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
    }
};

// ---------------------------------------------------------------------------------------------------------------
// An engine object as the recover command sets it up

class ScanEngine
{
public:
    explicit ScanEngine(int nScanMode, int nSqlVersion = kSqlVersionAutoDetect) : m_dir(L"scan")
    {
        std::wstring root = m_dir.Path() + L"\\CorvaneTempData\\";
        ::CreateDirectoryW(root.c_str(), nullptr);
        CFileManager::SetTempRoot(CString(root.c_str()));
        m_engine.m_nScanMode = nScanMode;
        m_engine.m_nSqlVersion = nSqlVersion;
        m_engine.m_bRecordPageMap = true;
        m_pump.Install(m_engine);
    }

    ~ScanEngine()
    {
        m_engine.m_File.Close();
        CFileManager::SetTempRoot(CString());
    }

    bool Scan(const std::wstring& path) { return m_engine.OpenDatabase(CString(path.c_str())); }

    CCorvaneSQLParser& Engine() { return m_engine; }
    TestPump& Pump() { return m_pump; }
    // A scratch folder for copies of files, beside the temporary root.
    std::wstring File(const wchar_t* pszName) const { return m_dir.File(pszName); }
    std::wstring TempRoot() const { return m_dir.Path() + L"\\CorvaneTempData\\"; }
    std::wstring Text(const CString& text) const { return std::wstring((LPCWSTR)text); }

private:
    ScratchDir m_dir;
    TestPump m_pump;
    CCorvaneSQLParser m_engine;
};

// ---------------------------------------------------------------------------------------------------------------
// A database file in memory

class MdfImage
{
public:
    MdfImage() {}
    explicit MdfImage(const std::wstring& path) : bytes(ReadWholeFile(path)) {}

    UINT PageCount() const { return (UINT)(bytes.size() / kPageSize); }
    BYTE* Page(UINT nPage) { return bytes.data() + (size_t)nPage * kPageSize; }

    BYTE Type(UINT nPage) { return Page(nPage)[kPageTypeOffset]; }
    UINT ObjectId(UINT nPage) { return PageDword(Page(nPage), kObjectIdOffset); }
    WORD IndexId(UINT nPage) { return PageWord(Page(nPage), kIndexIdOffset); }
    UINT Next(UINT nPage) { return PageDword(Page(nPage), kNextPageOffset); }
    UINT Prev(UINT nPage) { return PageDword(Page(nPage), kPrevPageOffset); }

    void SetWord(UINT nPage, UINT nOffset, WORD value) { memcpy(Page(nPage) + nOffset, &value, 2); }
    void SetDword(UINT nPage, UINT nOffset, DWORD value) { memcpy(Page(nPage) + nOffset, &value, 4); }
    void SetNext(UINT nPage, UINT nNext) { SetDword(nPage, kNextPageOffset, nNext); }
    void SetPrev(UINT nPage, UINT nPrev) { SetDword(nPage, kPrevPageOffset, nPrev); }
    // Gives a page that carries a checksum the checksum of its bytes as they are now: a change the server could have
    // made, not damage.
    void Reseal(UINT nPage)
    {
        if (PageWord(Page(nPage), kFlagBitsOffset) & kPageFlagChecksum)
            SetDword(nPage, kChecksumOffset, PageChecksum(Page(nPage)));
    }

    // The data pages (type 1) of an object (and of an index id, unless it is -1), in file order.
    std::vector<UINT> DataPagesOf(UINT nObjectId, int nIndexId = -1)
    {
        std::vector<UINT> pages;
        for (UINT n = 0; n < PageCount(); n++) {
            if (Type(n) == kPageTypeData && ObjectId(n) == nObjectId && (nIndexId < 0 || IndexId(n) == nIndexId))
                pages.push_back(n);
        }
        return pages;
    }

    void Save(const std::wstring& path) const { WriteWholeFile(path, bytes); }

    std::vector<unsigned char> bytes;
};

// Writes a fresh data page header: header version 1, type, index id, object id, links, slot count, page id.
inline void WritePageHeader(BYTE* pPage, BYTE nType, UINT nObjectId, WORD nIndexId, UINT nPageId, UINT nPrev,
                            UINT nNext, WORD nSlotCount)
{
    memset(pPage, 0, kPageHeaderSize);
    pPage[kHeaderVersionOffset] = kPageHeaderVersion;
    pPage[kPageTypeOffset] = nType;
    memcpy(pPage + kIndexIdOffset, &nIndexId, 2);
    memcpy(pPage + kPrevPageOffset, &nPrev, 4);
    memcpy(pPage + kNextPageOffset, &nNext, 4);
    memcpy(pPage + kSlotCountOffset, &nSlotCount, 2);
    memcpy(pPage + kObjectIdOffset, &nObjectId, 4);
    memcpy(pPage + kPageIdOffset, &nPageId, 4);
}

// ---------------------------------------------------------------------------------------------------------------
// The rows of a user table

// The rows a table gives as a table read gets them: its pages collected from the page map (its table damage counted
// from BeginTableRead on) and each decoded into its definition, each row handed to visit with its page. The rows are
// kept in memory, as the Standard scan keeps catalog rows, whatever the scan mode was: the mode changes where the
// catalog is kept, not which pages a table has. False when the table has no column information.
inline bool ForEachTableRow(CCorvaneSQLParser& engine, UINT nObjectId,
                            const std::function<void(UINT nPage, const ROWS& row)>& visit)
{
    ST_TableDefinition table;
    CString strPath = engine.GetColumnInfoFile(nObjectId);
    bool bColumns = !strPath.IsEmpty() && table.LoadColumnInfo(strPath);
    int nScanMode = engine.m_nScanMode;
    engine.m_nScanMode = kScanModeStandard;
    engine.BeginTableRead();
    CList<UINT, UINT> pages;
    engine.CollectObjectPages(nObjectId, table.m_nAllocUnitId, pages);
    for (POSITION pos = pages.GetHeadPosition(); pos != nullptr;) {
        UINT nPage = pages.GetNext(pos);
        UINT nNext = 0, nPrev = 0;
        engine.ProcessPage(nPage, &table, nObjectId, table.m_nAllocUnitId, nullptr, false, nNext, nPrev);
        while (!table.m_Rows.IsEmpty()) {
            ROWS* pRow = table.m_Rows.RemoveHead();
            visit(nPage, *pRow);
            delete pRow;
        }
    }
    engine.m_nScanMode = nScanMode;
    return bColumns;
}

inline bool ReadTableRows(CCorvaneSQLParser& engine, UINT nObjectId, UINT& nRows)
{
    nRows = 0;
    return ForEachTableRow(engine, nObjectId, [&](UINT, const ROWS&) { nRows++; });
}

// ---------------------------------------------------------------------------------------------------------------
// Decoded catalog rows

// The system table of a version by name ("SysObjects", "SysRSCols" ...); null when the set has none.
inline ST_TableDefinition* CatalogTableOf(CCorvaneSQLParser& engine, const wchar_t* pszName)
{
    if (engine.m_nSqlVersion == kSqlVersion2000) {
        for (int i = 0; i < CCorvaneSysTables2000::kTableCount; i++) {
            if (engine.m_SysTables2000.GetTable(i)->m_strName == pszName)
                return engine.m_SysTables2000.GetTable(i);
        }
        return nullptr;
    }
    for (int n = 1; n <= CCorvaneSysTables2005::kTableCount; n++) {
        if (engine.m_SysTables2008.GetTable(n)->m_strName == pszName)
            return engine.m_SysTables2008.GetTable(n);
    }
    if (engine.m_SysTables2008.m_SysRSCols.m_strName == pszName)
        return &engine.m_SysTables2008.m_SysRSCols;
    return nullptr;
}

// Every table of the version's catalog set.
inline std::vector<ST_TableDefinition*> CatalogTables(CCorvaneSQLParser& engine)
{
    std::vector<ST_TableDefinition*> tables;
    if (engine.m_nSqlVersion == kSqlVersion2000) {
        for (int i = 0; i < CCorvaneSysTables2000::kTableCount; i++)
            tables.push_back(engine.m_SysTables2000.GetTable(i));
    } else {
        for (int n = 1; n <= CCorvaneSysTables2005::kTableCount; n++)
            tables.push_back(engine.m_SysTables2008.GetTable(n));
        tables.push_back(&engine.m_SysTables2008.m_SysRSCols);
    }
    return tables;
}

// One cell as the getters give it back: bytes, in-file flag and engine flag.
struct CellImage
{
    std::vector<BYTE> bytes;
    UINT nInFile = 0;
    BYTE bEngineFlag = 0;
    BYTE bNull = 0;
    bool bFound = false;

    bool operator==(const CellImage& other) const
    {
        return bFound == other.bFound && bytes == other.bytes && nInFile == other.nInFile &&
               bEngineFlag == other.bEngineFlag && bNull == other.bNull;
    }
};

inline CellImage CellOfItem(UINT nLength, UINT nInFile, BYTE bEngineFlag, BYTE bNull, const BYTE* pData)
{
    CellImage cell;
    cell.bFound = true;
    cell.nInFile = nInFile;
    cell.bEngineFlag = bEngineFlag;
    cell.bNull = bNull;
    if (pData != nullptr)
        cell.bytes.assign(pData, pData + nLength);
    // A spilled value is compared by the contents of its spill file, not by the file's name.
    if (nInFile != 0 && pData != nullptr)
        cell.bytes = ReadWholeFile(std::wstring((const wchar_t*)pData, nLength / 2));
    return cell;
}

// The rows of a table read (ForEachTableRow) by page, each row as the images of its cells.
inline std::map<UINT, std::vector<std::vector<CellImage>>> ReadTableRowsByPage(CCorvaneSQLParser& engine,
                                                                                UINT nObjectId)
{
    std::map<UINT, std::vector<std::vector<CellImage>>> rows;
    ForEachTableRow(engine, nObjectId, [&](UINT nPage, const ROWS& row) {
        std::vector<CellImage> cells;
        for (POSITION pos = row.GetHeadPosition(); pos != nullptr;) {
            const ITEM* pItem = row.GetNext(pos);
            cells.push_back(CellOfItem(pItem->nLength, pItem->nInFile, pItem->bEngineFlag, pItem->bNull, pItem->pData));
        }
        rows[nPage].push_back(cells);
    });
    return rows;
}

// The rows the scan kept for a table: its rows in memory (Standard scan) or the rows of its spool file read
// straight through the spool's row index (Advanced scan).
inline std::vector<std::vector<CellImage>> CatalogRows(CCorvaneSQLParser& engine, ST_TableDefinition& table)
{
    std::vector<std::vector<CellImage>> rows;
    if (engine.m_nScanMode == kScanModeStandard) {
        for (POSITION pos = table.m_Rows.GetHeadPosition(); pos != nullptr;) {
            ROWS* pRow = table.m_Rows.GetNext(pos);
            std::vector<CellImage> row;
            for (POSITION posItem = pRow->GetHeadPosition(); posItem != nullptr;) {
                const ITEM* pItem = pRow->GetNext(posItem);
                row.push_back(CellOfItem(pItem->nLength, pItem->nInFile, pItem->bEngineFlag, pItem->bNull, pItem->pData));
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Through the table's own store: what it still holds for writing goes to the file first.
    ST_RecordStore& store = table.m_Store;
    store.BeginReading();
    POSITION posOffset = store.m_RowOffsets.GetHeadPosition();
    POSITION posLength = store.m_RowLengths.GetHeadPosition();
    POSITION posItems = store.m_RowItemCounts.GetHeadPosition();
    while (posOffset != nullptr && posLength != nullptr && posItems != nullptr) {
        ULONGLONG nOffset = store.m_RowOffsets.GetNext(posOffset);
        DWORD nRowLength = (DWORD)store.m_RowLengths.GetNext(posLength);
        int nItems = store.m_RowItemCounts.GetNext(posItems);
        std::vector<CellImage> row;
        const BYTE* pRow = nullptr;
        UINT nGot = 0;
        if (!store.ReadRowBytes(table.m_strSpoolPath, nOffset, nRowLength, pRow, nGot))
            nGot = 0;
        DWORD nRunning = 0;
        for (int i = 0; i < nItems; i++) {
            ST_StoreItemHeader header;
            const BYTE* pData = store.FindItem(pRow, nGot, nRunning, nRowLength, header);
            if (pData == nullptr) {
                row.push_back(CellImage());
                break;
            }
            // An item's bytes are followed by two zero bytes once read, as the getters give them.
            std::vector<BYTE> bytes(pData, pData + header.nLength);
            bytes.resize(header.nLength + 2, 0);
            bool bBytes = header.bNull == 0 && (header.nLength != 0 || header.nInFile == 0);
            row.push_back(CellOfItem(header.nLength, header.nInFile, header.bEngineFlag, header.bNull,
                                     bBytes ? bytes.data() : nullptr));
        }
        rows.push_back(row);
    }
    store.EndReading();
    return rows;
}

// The value of a catalog row's cell as UTF-16 text (a name column).
inline std::wstring CellText(const CellImage& cell)
{
    return std::wstring((const wchar_t*)cell.bytes.data(), cell.bytes.size() / 2);
}
