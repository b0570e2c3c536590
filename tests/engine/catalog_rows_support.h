// Helpers of the catalog-pass tests (object lists, column-information pass): catalog rows built in memory
// and handed to a system-table definition the way the scan keeps them - appended to m_Rows (Standard scan)
// or to the table's ".Dat" spool (Advanced scan) - a temporary root for the engine's files, a counting pump
// and the ColumnInfo files read back.
#pragma once
#include <afxwin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "CorvaneMessages.h"
#include "CorvaneSQLParser.h"
#include "FileManager.h"
#include "testing_support.h"

namespace catalog_rows {

typedef std::vector<BYTE> Bytes;
// A catalog row: cell bytes by column name. Columns not named get an empty cell (the getters read 0).
typedef std::map<std::wstring, Bytes> Cells;

inline Bytes Le(unsigned long long value, int nBytes)
{
    Bytes bytes;
    for (int i = 0; i < nBytes; i++)
        bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
    return bytes;
}
inline Bytes I8(unsigned value) { return Le(value, 1); }
inline Bytes I16(int value) { return Le(static_cast<unsigned long long>(static_cast<long long>(value)), 2); }
inline Bytes I32(long long value) { return Le(static_cast<unsigned long long>(value), 4); }
inline Bytes I64(long long value) { return Le(static_cast<unsigned long long>(value), 8); }
inline Bytes Wide(const std::wstring& text)
{
    Bytes bytes;
    for (wchar_t c : text) {
        bytes.push_back(static_cast<BYTE>(c & 0xFF));
        bytes.push_back(static_cast<BYTE>(c >> 8));
    }
    return bytes;
}
inline Bytes Ansi(const std::string& text) { return Bytes(text.begin(), text.end()); }
inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline std::wstring W(const CString& text) { return std::wstring(static_cast<LPCWSTR>(text)); }

// ASCII for test messages; other characters as '?'.
inline std::string Narrow(const std::wstring& text)
{
    std::string narrow;
    for (wchar_t c : text)
        narrow.push_back(c < 128 ? static_cast<char>(c) : '?');
    return narrow;
}

template <class LIST>
std::vector<typename LIST::BASE_TYPE> Values(const LIST& list)
{
    std::vector<typename LIST::BASE_TYPE> values;
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr)
        values.push_back(list.GetNext(pos));
    return values;
}

inline std::vector<std::wstring> Names(const CStringArray& names)
{
    std::vector<std::wstring> values;
    for (INT_PTR i = 0; i < names.GetSize(); i++)
        values.push_back(catalog_rows::W(names.GetAt(i)));
    return values;
}

// The lists as plain values, for comparisons.
struct Lists
{
    std::vector<std::wstring> names;
    std::vector<std::wstring> types;
    std::vector<UINT> ids;
    std::vector<UINT> schemaIds;
    std::vector<UINT> parentIds;
    std::map<UINT, ULONGLONG> rowCounts;
    std::map<UINT, std::wstring> schemaNames;
    std::vector<std::wstring> userTypes;

    bool operator==(const Lists& other) const
    {
        return names == other.names && types == other.types && ids == other.ids && schemaIds == other.schemaIds &&
               parentIds == other.parentIds && rowCounts == other.rowCounts && schemaNames == other.schemaNames &&
               userTypes == other.userTypes;
    }
};

inline Lists ListsOf(const CCorvaneSQLParser& parser)
{
    Lists lists;
    lists.names = Names(parser.m_ObjectNames);
    lists.types = Names(parser.m_ObjectTypes);
    lists.ids = Values(parser.m_ObjectIds);
    lists.schemaIds = Values(parser.m_ObjectSchemaIds);
    lists.parentIds = Values(parser.m_ObjectParentIds);
    POSITION pos = parser.m_RowCounts.GetStartPosition();
    while (pos != nullptr) {
        UINT nId;
        ULONGLONG nCount;
        parser.m_RowCounts.GetNextAssoc(pos, nId, nCount);
        lists.rowCounts[nId] = nCount;
    }
    pos = parser.m_SchemaNames.GetStartPosition();
    while (pos != nullptr) {
        UINT nId;
        CString strName;
        parser.m_SchemaNames.GetNextAssoc(pos, nId, strName);
        lists.schemaNames[nId] = catalog_rows::W(strName);
    }
    lists.userTypes = Names(parser.m_UserTypeNames);
    return lists;
}

// The cells of a row in the definition's column order.
inline ROWS* MakeRow(ST_TableDefinition& table, const Cells& cells)
{
    ROWS* pRow = new ROWS;
    for (INT_PTR i = 0; i < table.m_Columns.m_Names.GetSize(); i++) {
        ITEM* pItem = new ITEM;
        auto found = cells.find(catalog_rows::W(table.m_Columns.m_Names.GetAt(i)));
        if (found != cells.end() && !found->second.empty()) {
            pItem->pData = new BYTE[found->second.size() + 2]();
            std::copy(found->second.begin(), found->second.end(), pItem->pData);
            pItem->nLength = static_cast<UINT>(found->second.size());
        }
        pRow->AddTail(pItem);
    }
    return pRow;
}

// Appends a catalog row where the scan of nScanMode keeps it.
inline void AddCatalogRow(ST_TableDefinition& table, int nScanMode, const Cells& cells)
{
    ROWS* pRow = MakeRow(table, cells);
    if (nScanMode == kScanModeStandard) {
        table.m_nRowSource = 0;
        table.AddRow(pRow);
        return;
    }
    table.m_nRowSource = 1;
    ASSERT_TRUE(table.m_Store.OpenForWrite(GetCatalogSpoolPath(table.m_strName)));
    table.m_Store.BeginRow();
    POSITION pos = pRow->GetHeadPosition();
    while (pos != nullptr) {
        table.m_Store.AppendItem(*pRow->GetNext(pos));
    }
    table.m_Store.EndRow();
    table.m_Store.Close();
    delete pRow;
}

// A temporary root with its "SQLFile\" folder, set for the engine while the object lives.
class TempRoot
{
public:
    TempRoot()
    {
        m_strRoot = (m_Dir.Path() + L"\\CorvaneTempData\\").c_str();
        CreateFolderTree(m_strRoot);
        CFileManager::SetTempRoot(m_strRoot);
        CreateFolderTree(GetSqlFileFolder());
    }
    ~TempRoot() { CFileManager::SetTempRoot(CString()); }
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    const CString& Root() const { return m_strRoot; }
    std::wstring ColumnInfoFolder() const { return catalog_rows::W(m_strRoot) + L"COLUMNINFO\\"; }

private:
    ScratchDir m_Dir;
    CString m_strRoot;
};

// The ColumnInfo file of an object, read into a fresh definition; false when there is none.
inline bool LoadColumnInfoOf(UINT nObjectId, ST_TableDefinition& table)
{
    CString strName;
    strName.Format(L"ColumnInfo_%u_Temp", nObjectId);
    CString strPath = GetColumnInfoFolder() + strName;
    if (GetFileAttributesW(strPath) == INVALID_FILE_ATTRIBUTES)
        return false;
    return table.LoadColumnInfo(strPath);
}

// The names of the files in the ColumnInfo folder, sorted.
inline std::vector<std::wstring> ColumnInfoFiles()
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    HANDLE hFind = FindFirstFileW(GetColumnInfoFolder() + L"*", &data);
    if (hFind == INVALID_HANDLE_VALUE)
        return names;
    do {
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.push_back(data.cFileName);
    } while (FindNextFileW(hFind, &data));
    FindClose(hFind);
    std::sort(names.begin(), names.end());
    return names;
}

// The engine's pump context and progress window in one: a window that counts the progress messages it
// receives, and a pump (Pump, with the window as context) that counts its calls and reports an abort from
// call number nAbortAt on (0: never).
class PumpWindow : public CWnd
{
public:
    PumpWindow()
    {
        static const wchar_t kClassName[] = L"CatalogPassTestWindow";
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        RegisterClassW(&windowClass);   // fails harmlessly when already registered
        HWND hWnd = CreateWindowExW(0, kClassName, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
        ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        Attach(hWnd);
    }
    ~PumpWindow() override
    {
        HWND hWnd = Detach();
        if (hWnd != nullptr)
            ::DestroyWindow(hWnd);
    }

    // The engine's pump: m_pfnPump = PumpWindow::Pump, m_pPumpData = the window (as a CWnd).
    static bool Pump(int, void* pData)
    {
        PumpWindow* pWindow = static_cast<PumpWindow*>(static_cast<CWnd*>(pData));
        pWindow->nCalls++;
        return pWindow->nAbortAt != 0 && pWindow->nCalls >= pWindow->nAbortAt;
    }

    void Hand(CCorvaneSQLParser& parser)
    {
        parser.m_pfnPump = &PumpWindow::Pump;
        parser.m_pPumpData = static_cast<CWnd*>(this);
    }

    int nCalls = 0;
    int nAbortAt = 0;
    std::vector<LPARAM> ranges;     // lParam of every UWM_PROGRESS_RANGE (wParam must be 0)
    int nSteps = 0;                 // UWM_PROGRESS_STEP messages
    int nBadParameters = 0;         // progress messages with other parameters than the ones expected

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
    {
        PumpWindow* pWindow = reinterpret_cast<PumpWindow*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
        if (pWindow != nullptr && nMessage == UWM_PROGRESS_RANGE) {
            pWindow->ranges.push_back(lParam);
            pWindow->nBadParameters += wParam != 0;
            return 1;
        }
        if (pWindow != nullptr && nMessage == UWM_PROGRESS_STEP) {
            pWindow->nSteps++;
            pWindow->nBadParameters += wParam != 0 || lParam != 0;
            return 1;
        }
        return ::DefWindowProcW(hWnd, nMessage, wParam, lParam);
    }
};

inline const char* ScanModeName(int nScanMode)
{
    return nScanMode == kScanModeStandard ? "Standard" : "Advanced";
}

// The catalog versions and scan modes the passes are run over, and the name of one (version, mode) case.
const int kAllVersions[] = {kSqlVersion2000, kSqlVersion2005, kSqlVersion2008};
const int kAllScanModes[] = {kScanModeStandard, kScanModeAdvanced};

inline std::string VersionAndScanName(const ::testing::TestParamInfo<std::tuple<int, int>>& info)
{
    static const char* const kVersionNames[] = {"Sql2000", "Sql2005", "Sql2008"};
    return std::string(kVersionNames[std::get<0>(info.param)]) + ScanModeName(std::get<1>(info.param));
}

}  // namespace catalog_rows
