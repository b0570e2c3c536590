// bench_export - the speed of a save into script files, and of the literals of large values.
//
//   bench_export.exe [sample ...] [rounds] [nolarge]
//     sample  sample file names in the shared folder, or full paths (default 2000_pubs.mdf 2008_northwnd.mdf)
//     rounds  runs of each measurement; the best counts (default 3)
//     nolarge leaves out the large rows (3.)
//
//   1. script save   every user table of the sample (CREATE TABLE and every row) saved into a new output folder
//                    the way the save command does, commit.bat last: seconds, rows per second and MiB of script
//                    text per second (the scan is not counted)
//   2. literals      one 16 MiB binary value and one text of 8 Mi characters (a line break every 80) written as
//                    the literal expression of an INSERT statement, in lines a script holds: MiB of value per
//                    second
//   3. large rows    one row whose text column holds a 60 MiB value (code page 1252) of letters, of zeros, of CR LF
//                    pairs, of control characters in no pattern, and of letters with a control character every 96th
//                    or every 192nd character, and one whose ntext column holds 16 MiB of
//                    letters each followed by a zero character, saved into a data script as the save does (inline,
//                    or through a bulk file when its literal would not fit in a batch or would cost many times the
//                    value's memory): seconds and the peak working set, also as a multiple of the value's text in
//                    UTF-16 (as the program holds it), each value in a process of its own
//                    (bench_export.exe value:<kind>)
#include <windows.h>
#include <psapi.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "CorvaneExporter.h"
#include "CorvaneSQLParser.h"
#include "ExportOutput.h"
#include "FileManager.h"
#include "TableRowExport.h"
#include "SqlTypes.h"
#include "StatementText.h"
#include "Stopwatch.h"

namespace {

const int kDefaultRounds = 3;

bool Pump(int, void*)
{
    return false;
}

std::wstring SamplePath(const std::wstring& name)
{
    if (name.find(L'\\') != std::wstring::npos || name.find(L'/') != std::wstring::npos)
        return name;
    return std::wstring(BENCH_MDF_DIR) + L"\\" + name;
}

// The bytes of the files of a folder.
ULONGLONG FolderBytes(const std::wstring& folder)
{
    ULONGLONG nBytes = 0;
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return 0;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            nBytes += ((ULONGLONG)found.nFileSizeHigh << 32) | found.nFileSizeLow;
    } while (FindNextFileW(h, &found));
    FindClose(h);
    return nBytes;
}

// The number of INSERT statements of the data scripts of a folder (each is one row).
ULONGLONG InsertCount(const std::wstring& folder)
{
    ULONGLONG nRows = 0;
    for (UINT nIndex = 0;; nIndex++) {
        const std::wstring path = folder + L"\\Data" + std::to_wstring(nIndex) + L".sql";
        HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return nRows;
        LARGE_INTEGER size;
        std::wstring text;
        if (GetFileSizeEx(h, &size)) {
            text.resize((size_t)size.QuadPart / 2);
            DWORD got = 0;
            ReadFile(h, &text[0], (DWORD)(text.size() * 2), &got, nullptr);
        }
        CloseHandle(h);
        for (size_t at = text.find(L"INSERT INTO "); at != std::wstring::npos; at = text.find(L"INSERT INTO ", at + 1))
            nRows++;
    }
}

// The user tables of a scanned file, by id.
std::vector<UINT> UserTables(CCorvaneSQLParser& engine)
{
    std::vector<UINT> tables;
    POSITION posId = engine.m_ObjectIds.GetHeadPosition();
    POSITION posSchema = engine.m_ObjectSchemaIds.GetHeadPosition();
    for (INT_PTR i = 0; posId != nullptr && posSchema != nullptr && i < engine.m_ObjectNames.GetSize(); i++) {
        const UINT nId = engine.m_ObjectIds.GetNext(posId);
        const CString strSchema = engine.GetSchemaNameOfId(engine.m_ObjectSchemaIds.GetNext(posSchema));
        if (engine.m_ObjectTypes[i] == L"U " &&
            engine.IsUserObject(nId, engine.m_ObjectTypes[i], strSchema, engine.m_ObjectNames[i]))
            tables.push_back(nId);
    }
    return tables;
}

bool OpenSample(CCorvaneSQLParser& engine, const std::wstring& path)
{
    engine.m_nScanMode = kScanModeStandard;
    engine.m_bRecordPageMap = true;
    engine.m_pfnPump = &Pump;
    engine.m_nSqlVersion = kSqlVersionAutoDetect;
    if (engine.OpenDatabase(CString(path.c_str())))
        return true;
    engine.m_nSqlVersion = kSqlVersion2008;
    return engine.OpenDatabase(CString(path.c_str()));
}

void MeasureScriptSave(const std::wstring& name, const std::wstring& scratch, int nRounds)
{
    CCorvaneSQLParser engine;
    if (!OpenSample(engine, SamplePath(name))) {
        wprintf(L"   %-34ls cannot be opened\n", name.c_str());
        return;
    }
    const std::vector<UINT> tables = UserTables(engine);
    CCorvaneExporter exporter(engine);
    double best = 1e30;
    ULONGLONG nBytes = 0, nRows = 0;
    for (int nRound = 0; nRound < nRounds; nRound++) {
        const std::wstring parent = scratch + L"\\save" + std::to_wstring(nRound);
        CreateDirectoryW(parent.c_str(), nullptr);
        engine.m_bScriptMode = true;
        engine.m_nDataFileIndex = 0;
        Stopwatch watch;
        exporter.SetOutputFolder(CString(parent.c_str()));
        for (UINT nId : tables)
            exporter.ShowOrExportObject(static_cast<int>(nId), nullptr, nullptr, kObjectTable, 0, true);
        exporter.WriteCommitBatch();
        best = std::min(best, watch.Seconds());
        const std::wstring folder = (LPCWSTR)engine.m_strOutputFolder;
        nBytes = FolderBytes(folder);
        nRows = InsertCount(folder);
        DeleteFolderTree(CString(parent.c_str()));
    }
    wprintf(L"   %-34ls %3d tables %6llu rows %8.3f s %9.0f rows/s %7.2f MiB/s\n", name.c_str(), (int)tables.size(),
            (unsigned long long)nRows, best, (double)nRows / best, (double)nBytes / (1024.0 * 1024.0) / best);
    engine.m_File.Close();
}

// The script text of one value, in lines, as the INSERT statement holds it; its length in characters.
size_t LiteralLength(const ITEM& item, int nType)
{
    CSqlTokens tokens;
    ItemLiteralTokens(&item, nType, 0, 1252, tokens);
    CStatementText statement;
    statement.Raw(_T("SELECT"));
    statement.Add(tokens);
    return (size_t)statement.Text().GetLength();
}

void MeasureLiteral(const wchar_t* pszWhat, const std::vector<BYTE>& value, int nType, int nRounds)
{
    ITEM item;
    SetItemBytes(&item, value.data(), (DWORD)value.size(), 0);
    double best = 1e30;
    size_t nChars = 0;
    for (int nRound = 0; nRound < nRounds; nRound++) {
        Stopwatch watch;
        nChars = LiteralLength(item, nType);
        best = std::min(best, watch.Seconds());
    }
    wprintf(L"   %-34ls %6.1f MiB of value %8.3f s %7.2f MiB/s (%llu characters of script)\n", pszWhat,
            (double)value.size() / (1024.0 * 1024.0), best, (double)value.size() / (1024.0 * 1024.0) / best,
            (unsigned long long)nChars);
}

void MeasureLiterals(int nRounds)
{
    wprintf(L"2. literals of large values, best of %d\n", nRounds);
    std::vector<BYTE> binary(16 * 1024 * 1024);
    DWORD nSeed = 33;
    for (BYTE& b : binary) {
        nSeed = nSeed * 1103515245 + 12345;
        b = (BYTE)(nSeed >> 16);
    }
    MeasureLiteral(L"image, 16 MiB", binary, kSqlTypeImage, nRounds);
    std::vector<BYTE> text(8 * 1024 * 1024 * 2);
    for (size_t i = 0; i < text.size() / 2; i++) {
        const wchar_t c = i % 81 == 79 ? L'\r' : i % 81 == 80 ? L'\n' : i % 7 == 3 ? L'\'' : (wchar_t)(L'a' + i % 26);
        text[2 * i] = (BYTE)c;
        text[2 * i + 1] = (BYTE)(c >> 8);
    }
    MeasureLiteral(L"nvarchar(max), 8 Mi characters", text, kSqlTypeNVarChar, nRounds);
}

// ---- 3. Large rows ---------------------------------------------------------------------------------------

const size_t kLargeValueBytes = 60 * 1024 * 1024;
// UTF-16 letters, each followed by a zero character: a literal of one operand per character.
const size_t kHalfZerosBytes = 16 * 1024 * 1024;
// "every<n>": letters with a control character every n-th character (an operand every n characters: the values whose
// literal costs nearly as much memory as a bulk file would spare); any n can be asked for with value:every<n>.
const wchar_t* const kLargeValueKinds[] = {L"letters",   L"zeros",   L"crlf",     L"controls",
                                           L"halfzeros", L"every96", L"every128", L"every192"};

size_t LargeValueBytes(const std::wstring& kind)
{
    return kind == L"halfzeros" ? kHalfZerosBytes : kLargeValueBytes;
}

BYTE LargeValueByte(const std::wstring& kind, size_t i, DWORD& nSeed)
{
    if (kind == L"zeros")
        return 0;
    if (kind == L"halfzeros")
        return i % 4 == 0 ? (BYTE)('a' + i / 4 % 26) : 0;
    if (kind == L"crlf")
        return i % 2 == 0 ? 13 : 10;
    if (kind == L"controls") {
        nSeed = nSeed * 1103515245 + 12345;
        return (BYTE)((nSeed >> 16) % 9);
    }
    if (kind.compare(0, 5, L"every") == 0) {
        const size_t nEvery = std::max(2, _wtoi(kind.c_str() + 5));
        return i % nEvery == nEvery - 1 ? (BYTE)(1 + i / nEvery % 8) : (BYTE)('a' + i % 26);
    }
    return (BYTE)('a' + i % 26);
}

size_t PeakWorkingSet(size_t& nNow)
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    nNow = counters.WorkingSetSize;
    return counters.PeakWorkingSetSize;
}

// One row (id int, value text) whose value the decoder spilled, saved into a script folder; in this process.
int MeasureLargeRow(const std::wstring& kind, const std::wstring& scratch)
{
    const CString strSpill = CFileManager().GetSpillFilePath(CString());
    const std::wstring spill((LPCWSTR)strSpill, (size_t)strSpill.GetLength());
    {
        HANDLE h = CreateFileW(spill.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        std::vector<BYTE> chunk(1024 * 1024);
        DWORD nSeed = 21;
        for (size_t nAt = 0; nAt < LargeValueBytes(kind); nAt += chunk.size()) {
            for (size_t i = 0; i < chunk.size(); i++)
                chunk[i] = LargeValueByte(kind, nAt + i, nSeed);
            DWORD nWritten = 0;
            WriteFile(h, chunk.data(), (DWORD)chunk.size(), &nWritten, nullptr);
        }
        CloseHandle(h);
    }
    std::vector<ST_ScriptColumn> columns(2);
    columns[0].nType = kSqlTypeInt;
    columns[0].strName = L"id";
    columns[1].nType = kind == L"halfzeros" ? kSqlTypeNText : kSqlTypeText;
    columns[1].strName = L"value";
    columns[1].nCodePage = 1252;
    ROWS row;
    ITEM* pId = new ITEM;
    int nId = 7;
    SetItemBytes(pId, (const BYTE*)&nId, 4, 0);
    ITEM* pValue = new ITEM;
    SetItemText(pValue, spill.c_str());
    pValue->nInFile = 1;
    row.AddTail(pId);
    row.AddTail(pValue);

    CCorvaneSQLParser engine;
    engine.m_bScriptMode = true;
    engine.m_strSourcePath = L"C:\\data\\Big.mdf";
    // The highest inline limit the user can choose: the value goes inline when its literal fits in a batch.
    engine.m_nLargestInlineValue = kLargestInlineValueBound;
    CExportOutput output(engine);
    const std::wstring parent = scratch + L"\\rows";
    CreateDirectoryW(parent.c_str(), nullptr);
    output.SetOutputFolder(parent.c_str());
    size_t nBefore = 0;
    PeakWorkingSet(nBefore);
    Stopwatch watch;
    {
        CTableRowExport rows(engine, output, columns, L"dbo", L"Big", false);
        rows.AppendRowToScript(row);
    }
    const double seconds = watch.Seconds();
    size_t nNow = 0;
    const size_t nPeak = PeakWorkingSet(nNow);
    const std::wstring folder((LPCWSTR)engine.m_strOutputFolder, (size_t)engine.m_strOutputFolder.GetLength());
    const ULONGLONG nScript = FolderBytes(folder);
    WIN32_FIND_DATAW found;
    HANDLE hBulk = FindFirstFileW((folder + L"\\*_Bulk").c_str(), &found);
    const bool bBulk = hBulk != INVALID_HANDLE_VALUE;
    if (bBulk)
        FindClose(hBulk);
    // The bound is on the value's text as the program holds it, UTF-16: a text value of the 1252 code page takes
    // twice its stored bytes there before any literal is built.
    const bool bNText = columns[1].nType == kSqlTypeNText;
    const double textBytes = bNText ? (double)LargeValueBytes(kind) : 2.0 * LargeValueBytes(kind);
    wprintf(L"   %-5ls %2u MiB of %-14ls %8.3f s  peak %6.0f MiB (%4.1fx its text in UTF-16; %4.0f MiB before)  %ls, "
            L"%.1f MiB written\n",
            bNText ? L"ntext" : L"text", (unsigned)(LargeValueBytes(kind) >> 20),
            kind.c_str(), seconds, nPeak / 1048576.0, (double)nPeak / textBytes, nBefore / 1048576.0,
            bBulk ? L"bulk file" : L"inline", nScript / 1048576.0);
    for (POSITION pos = row.GetHeadPosition(); pos != nullptr;)
        delete row.GetNext(pos);
    return 0;
}

// Each kind in a process of its own, so that each peak working set is its own.
void MeasureLargeRows()
{
    wprintf(L"3. one row with a large text value saved into a data script, one run each in its own process\n");
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    for (const wchar_t* pszKind : kLargeValueKinds) {
        std::wstring line = L"\"" + std::wstring(self) + L"\" value:" + pszKind;
        std::vector<wchar_t> buffer(line.begin(), line.end());
        buffer.push_back(0);
        STARTUPINFOW si = {};
        si.cb = sizeof(si);
        PROCESS_INFORMATION pi = {};
        fflush(stdout);
        if (!CreateProcessW(self, buffer.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
            wprintf(L"   %ls: the process did not start\n", pszKind);
            continue;
        }
        WaitForSingleObject(pi.hProcess, INFINITE);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
}

}  // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::wstring> samples;
    int nRounds = kDefaultRounds;
    std::wstring valueKind;
    bool bLargeRows = true;
    for (int i = 1; i < argc; i++) {
        if (wcscmp(argv[i], L"nolarge") == 0)
            bLargeRows = false;
        else if (wcsncmp(argv[i], L"value:", 6) == 0)
            valueKind = argv[i] + 6;
        else if (iswdigit(argv[i][0]) && wcschr(argv[i], L'.') == nullptr)
            nRounds = std::max(1, _wtoi(argv[i]));
        else
            samples.push_back(argv[i]);
    }
    LocalFree(argv);
    if (samples.empty())
        samples = {L"2000_pubs.mdf", L"2008_northwnd.mdf"};

    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring scratch = std::wstring(temp) + L"bench_export_" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(scratch.c_str(), nullptr);
    CFileManager::SetTempRoot(CString((scratch + L"\\CorvaneTempData\\").c_str()));
    CreateDirectoryW((scratch + L"\\CorvaneTempData").c_str(), nullptr);

    if (!valueKind.empty()) {
        MeasureLargeRow(valueKind, scratch);
        fflush(stdout);
        CFileManager::SetTempRoot(CString());
        DeleteFolderTree(CString(scratch.c_str()));
        return 0;
    }

    wprintf(L"1. script save of every user table, best of %d\n", nRounds);
    for (const std::wstring& name : samples)
        MeasureScriptSave(name, scratch, nRounds);
    MeasureLiterals(nRounds);
    if (bLargeRows)
        MeasureLargeRows();

    CFileManager::SetTempRoot(CString());
    DeleteFolderTree(CString(scratch.c_str()));
    return 0;
}
