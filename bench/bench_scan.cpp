// bench_scan - the speed of the scan and of the record decoder, side by side in one run.
//
//   bench_scan.exe [sample] [MiB] [rounds] [parts]
//     sample  a sample file name in the shared folder, or a full path (default 2008_northwnd.mdf)
//     MiB     the least size of the large file to build from it (default 1024)
//     rounds  runs of each measurement; the best counts (default 3)
//     parts   the numbers of the parts to run (default 123; for example 1 alone, or 23)
//   BENCH_SCAN_SAMPLES, when set, keeps part 1 to the samples whose names hold it (for example 2012_ or _pubs).
//
//   1. every sample   the Standard and the Advanced scan of every file of the shared folder (OpenDatabase, version
//                     detected, or chosen as 2008 and later where detection refuses the file)
//   2. large file     the sample and copies of its user data pages (LargeFileBuilder.h) up to the size asked, built
//                     in a temporary folder and deleted at the end: a plain sequential read of it in 64 KiB reads,
//                     and the Standard scan of it (page map, catalog, object lists, column information gathered);
//                     the same scan of the sample alone shows what a scan costs besides reading; the heap the
//                     engine holds after the scan of the large file, per GiB of file
//   3. table read     every page of the large file's user table with the most pages through the record pass: rows
//                     decoded into cells and handed to the catalog sink, then dropped (no display text); the same
//                     pages counted without decoding (CountTableRows, what a whole read's damage report gives); and
//                     the checks each page's records pass before they are read (PageRecords.h), on the pages in
//                     memory, beside the scan of the file: what they add to the work
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "SamplingProfiler.h"
#include "Stopwatch.h"
#include "Cell.h"
#include "CorvaneSQLParser.h"
#include "FileManager.h"
#include "LargeFileBuilder.h"
#include "PageRecords.h"

namespace {

const DWORD kPlainReadSize = 64 * 1024;
const int kDefaultRounds = 3;

std::vector<BYTE> ReadWhole(const std::wstring& path)
{
    std::vector<BYTE> bytes;
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return bytes;
    LARGE_INTEGER size;
    if (GetFileSizeEx(h, &size) && size.QuadPart > 0 && size.QuadPart < 0x40000000) {
        bytes.resize((size_t)size.QuadPart);
        DWORD got = 0;
        if (!ReadFile(h, bytes.data(), (DWORD)bytes.size(), &got, nullptr))
            got = 0;
        bytes.resize(got);
    }
    CloseHandle(h);
    return bytes;
}

// Reads the file from start to end; the seconds it took (negative when it cannot be opened), and the processor time
// of the reading thread in *pThreadSeconds.
double PlainRead(const std::wstring& path, double* pThreadSeconds = nullptr)
{
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_ARCHIVE, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return -1;
    std::vector<BYTE> buffer(kPlainReadSize);
    Stopwatch watch;
    DWORD got = 0;
    while (ReadFile(h, buffer.data(), kPlainReadSize, &got, nullptr) && got != 0) {
    }
    double seconds = watch.Seconds();
    if (pThreadSeconds != nullptr)
        *pThreadSeconds = watch.ThreadSeconds();
    CloseHandle(h);
    return seconds;
}

// Bytes in use on every heap of the process. Wine reports no private bytes for a process, so the memory a scan
// keeps is measured as the growth of what its heaps hand out.
ULONGLONG HeapBytesInUse()
{
    std::vector<HANDLE> heaps(64);
    DWORD nHeaps = GetProcessHeaps((DWORD)heaps.size(), heaps.data());
    if (nHeaps > heaps.size()) {
        heaps.resize(nHeaps);
        nHeaps = GetProcessHeaps((DWORD)heaps.size(), heaps.data());
    }
    ULONGLONG nBytes = 0;
    for (DWORD i = 0; i < nHeaps && i < heaps.size(); i++) {
        if (!HeapLock(heaps[i]))
            continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heaps[i], &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                nBytes += entry.cbData;
        }
        HeapUnlock(heaps[i]);
    }
    return nBytes;
}

bool Pump(int, void*)
{
    return false;
}

// One scan of a file as the recover command sets it up; the best time and what the engine found.
struct ST_ScanResult
{
    double seconds = 1e30;
    double threadSeconds = 1e30;    // the processor time of the best round's thread, which load inflates far less
    bool bOk = false;
    int nVersion = kSqlVersionAutoDetect;
    INT_PTR nObjects = 0;
};

CCorvaneSQLParser* NewEngine(int nScanMode, int nVersion)
{
    CCorvaneSQLParser* pEngine = new CCorvaneSQLParser;
    pEngine->m_nSqlVersion = nVersion;
    pEngine->m_nScanMode = nScanMode;
    pEngine->m_bRecordPageMap = true;
    pEngine->m_pfnPump = &Pump;
    return pEngine;
}

// The scan of path in the given mode, best of nRounds. The engine of the last round is handed back when asked for.
ST_ScanResult Scan(const std::wstring& path, int nScanMode, int nRounds, CCorvaneSQLParser** ppEngine = nullptr)
{
    ST_ScanResult result;
    for (int nRound = 0; nRound < nRounds; nRound++) {
        // Where automatic detection refuses the file (versions above the mode's range), the version is chosen
        // by hand, as the user would.
        int nVersion = kSqlVersionAutoDetect;
        // The recover command starts every file with a fresh temporary folder: no file is left from before.
        DeleteFolderTree(GetColumnInfoFolder());
        DeleteFolderTree(GetSqlFileFolder());
        CCorvaneSQLParser* pEngine = NewEngine(nScanMode, nVersion);
        Stopwatch watch;
        bool bOk = pEngine->OpenDatabase(CString(path.c_str()));
        if (!bOk && pEngine->m_nSqlVersion == kSqlVersionAutoDetect) {
            delete pEngine;
            pEngine = NewEngine(nScanMode, kSqlVersion2008);
            watch = Stopwatch();
            bOk = pEngine->OpenDatabase(CString(path.c_str()));
        }
        double seconds = watch.Seconds();
        result.threadSeconds = std::min(result.threadSeconds, watch.ThreadSeconds());
        result.seconds = std::min(result.seconds, seconds);
        result.bOk = bOk;
        result.nVersion = pEngine->m_nSqlVersion;
        result.nObjects = pEngine->m_ObjectIds.GetCount();
        if (ppEngine != nullptr && nRound + 1 == nRounds) {
            *ppEngine = pEngine;
        } else {
            delete pEngine;
        }
    }
    return result;
}

std::vector<std::wstring> SampleFiles()
{
    std::vector<std::wstring> names;
    wchar_t only[MAX_PATH] = {};
    GetEnvironmentVariableW(L"BENCH_SCAN_SAMPLES", only, MAX_PATH);
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((std::wstring(BENCH_MDF_DIR) + L"\\*.mdf").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (wcsstr(found.cFileName, only) != nullptr)
            names.push_back(found.cFileName);
    } while (FindNextFileW(h, &found));
    FindClose(h);
    std::sort(names.begin(), names.end());
    return names;
}

std::wstring SamplePath(const std::wstring& name)
{
    if (name.find(L'\\') != std::wstring::npos || name.find(L'/') != std::wstring::npos)
        return name;
    return std::wstring(BENCH_MDF_DIR) + L"\\" + name;
}

void CompareScansOfEverySample(int nRounds)
{
    wprintf(L"1. Standard and Advanced scan of every sample, best of %d (the Standard scan's processor time beside it)\n",
            nRounds);
    wprintf(L"   %-42ls %9ls %9ls %9ls %7ls\n", L"file", L"Standard", L"(cpu)", L"Advanced", L"ratio");
    double worst = 0;
    for (const std::wstring& name : SampleFiles()) {
        std::wstring path = SamplePath(name);
        ST_ScanResult standard = Scan(path, kScanModeStandard, nRounds);
        ST_ScanResult advanced = Scan(path, kScanModeAdvanced, nRounds);
        double ratio = advanced.seconds / standard.seconds;
        worst = std::max(worst, ratio);
        wprintf(L"   %-42ls %8.3fs %8.3fs %8.3fs %6.2fx%ls\n", name.c_str(), standard.seconds, standard.threadSeconds,
                advanced.seconds, ratio,
                standard.bOk && advanced.bOk && standard.nObjects == advanced.nObjects ? L"" : L"  (results differ)");
    }
    wprintf(L"   the Advanced scan takes at most %.2f x the Standard scan\n\n", worst);
}

// The user table of the scanned file with the most pages, its pages and its definition; false when there is none.
bool FindLargestTable(CCorvaneSQLParser& engine, ST_TableDefinition& table, CList<UINT, UINT>& pages,
                      UINT& nLargestId, CString& strName)
{
    INT_PTR nMostPages = 0;
    POSITION pos = engine.m_ObjectIds.GetHeadPosition();
    for (INT_PTR i = 0; pos != nullptr && i < engine.m_ObjectNames.GetSize(); i++) {
        UINT nObjectId = engine.m_ObjectIds.GetNext(pos);
        if (engine.m_ObjectTypes[i] != L"U ")
            continue;
        CString strFile = engine.GetColumnInfoFile(nObjectId);
        ST_TableDefinition candidate;
        if (strFile.IsEmpty() || !candidate.LoadColumnInfo(strFile))
            continue;
        CList<UINT, UINT> candidatePages;
        engine.BeginTableRead();
        engine.CollectObjectPages(nObjectId, candidate.m_nAllocUnitId, candidatePages);
        if (candidatePages.GetCount() <= nMostPages)
            continue;
        nMostPages = candidatePages.GetCount();
        strName = engine.m_ObjectNames[i];
        table.LoadColumnInfo(strFile);
        nLargestId = nObjectId;
        pages.RemoveAll();
        for (POSITION posPage = candidatePages.GetHeadPosition(); posPage != nullptr;)
            pages.AddTail(candidatePages.GetNext(posPage));
    }
    return nMostPages != 0;
}

// The checks of the pages' records alone, on the pages read into memory beforehand: the least seconds of nRounds.
double TimePageChecks(CCorvaneSQLParser& engine, const CList<UINT, UINT>& pages, int nRounds, ULONGLONG& nRows)
{
    std::vector<BYTE> bytes;
    bytes.reserve((size_t)pages.GetCount() * kPageSize);
    BYTE page[kPageSize];
    for (POSITION pos = pages.GetHeadPosition(); pos != nullptr;) {
        if (engine.m_File.ReadPage(pages.GetNext(pos), page))
            bytes.insert(bytes.end(), page, page + kPageSize);
    }
    double best = 1e30;
    for (int nRound = 0; nRound < nRounds; nRound++) {
        std::vector<BYTE> copy = bytes;
        nRows = 0;
        Stopwatch watch;
        ST_PageRecordChecks checks;
        checks.bCheckFreeCount = true;
        for (size_t nOffset = 0; nOffset + kPageSize <= copy.size(); nOffset += kPageSize) {
            BYTE* pPage = copy.data() + nOffset;
            ST_PageRecords records;
            records.nFaults = CheckPageBytes(pPage);
            CPageFile::RepairTornPageIfFlagged(pPage);
            if (PageByte(pPage, kPageTypeOffset) != kPageTypeData ||
                PageWord(pPage, kSlotCountOffset) > kMaxDecodableSlotCount)
                continue;
            CheckPageRecords(pPage, checks, records);
            nRows += records.Rows();
        }
        best = std::min(best, watch.Seconds());
    }
    return best;
}

void ReadLargestTable(CCorvaneSQLParser& engine, int nRounds, double scanSeconds)
{
    ST_TableDefinition table;
    CList<UINT, UINT> pages;
    CString strName;
    UINT nObjectId = 0;
    if (!FindLargestTable(engine, table, pages, nObjectId, strName)) {
        wprintf(L"3. table read: no user table found\n");
        return;
    }
    double best = 1e30;
    ULONGLONG nRows = 0;
    for (int nRound = 0; nRound < nRounds; nRound++) {
        nRows = 0;
        Stopwatch watch;
        for (POSITION pos = pages.GetHeadPosition(); pos != nullptr;) {
            UINT nNext = 0, nPrev = 0;
            engine.ProcessPage(pages.GetNext(pos), &table, nObjectId, table.m_nAllocUnitId, nullptr, false, nNext,
                               nPrev);
            nRows += table.m_Rows.GetCount();
            while (!table.m_Rows.IsEmpty())
                delete table.m_Rows.RemoveHead();
        }
        best = std::min(best, watch.Seconds());
    }
    wprintf(L"3. table read of %ls, best of %d: %d pages, %llu rows of %d columns in %.3f s: %.0f rows/s "
            L"(%.0f MiB/s of pages)\n",
            (LPCWSTR)strName, nRounds, (int)pages.GetCount(), (unsigned long long)nRows, (int)table.GetColumnCount(),
            best, (double)nRows / best, (double)pages.GetCount() * kPageSize / (1024.0 * 1024.0) / best);

    // The same pages counted, checks and all, without a value decoded.
    double counted = 1e30;
    for (int nRound = 0; nRound < nRounds; nRound++) {
        engine.BeginTableRead();
        Stopwatch watch;
        engine.CountTableRows(nObjectId, table.m_nAllocUnitId, &table);
        counted = std::min(counted, watch.Seconds());
    }
    const CDamageReport& damage = engine.GetTableDamage();
    wprintf(L"   rows counted without decoding: %.3f s (%llu read, %llu the catalog counts)\n", counted,
            (unsigned long long)damage.GetRowsRead(), (unsigned long long)damage.GetRowsCounted());
    ULONGLONG nChecked = 0;
    double checks = TimePageChecks(engine, pages, nRounds, nChecked);
    wprintf(L"   the checks of the pages' records alone (pages in memory): %.3f s for %llu rows, %.1f%% of the table "
            L"read, %.1f%% of the scan of the file\n",
            checks, (unsigned long long)nChecked, 100.0 * checks / best, 100.0 * checks / scanSeconds);
}

// The large file and its scan (part 2), then the table read on the engine of its last scan (part 3).
void MeasureLargeFile(const std::wstring& samplePath, const std::wstring& bigFile, ULONGLONG nMinBytes, int nRounds,
                      bool bTableRead)
{
    std::vector<BYTE> sample = ReadWhole(samplePath);
    CLargeFileBuilder builder;
    Stopwatch buildWatch;
    if (!builder.SetSample(sample) || !builder.Write(bigFile, nMinBytes)) {
        wprintf(L"2. large file: cannot build %ls from %ls\n", bigFile.c_str(), samplePath.c_str());
        return;
    }
    double mib = (double)builder.GetBytesWritten() / (1024.0 * 1024.0);
    wprintf(L"2. large file of %ls: %.0f MiB, %llu pages, %u copies of its user data pages (built in %.1f s)\n",
            samplePath.c_str(), mib, (unsigned long long)(builder.GetBytesWritten() / kPageSize), builder.GetCopies(),
            buildWatch.Seconds());

    // Plain reads and scans alternate, so that both meet the same state of the system's file cache.
    double plain = 1e30, plainThread = 1e30;
    ST_ScanResult scan;
    CCorvaneSQLParser* pEngine = nullptr;
    for (int nRound = 0; nRound < nRounds; nRound++) {
        double thread = 1e30;
        plain = std::min(plain, PlainRead(bigFile, &thread));
        plainThread = std::min(plainThread, thread);
        delete pEngine;
        pEngine = nullptr;
        ST_ScanResult round = Scan(bigFile, kScanModeStandard, 1, &pEngine);
        double scanThread = std::min(scan.threadSeconds, round.threadSeconds);
        if (round.seconds < scan.seconds)
            scan = round;
        scan.threadSeconds = scanThread;
    }
    // The heap a scan keeps: one more scan, its engine alive, against the heap before it.
    delete pEngine;
    pEngine = nullptr;
    // Row storage that dropped rows left for the next rows is not the scan's: it goes before the count.
    ReleaseKeptRowStorage();
    ULONGLONG nHeapBefore = HeapBytesInUse();
    Scan(bigFile, kScanModeStandard, 1, &pEngine);
    double heapMib = (double)(LONGLONG)(HeapBytesInUse() - nHeapBefore) / (1024.0 * 1024.0);
    ST_ScanResult fixed = Scan(samplePath, kScanModeStandard, nRounds);
    CCorvaneSQLParser* pSampleEngine = nullptr;
    ReleaseKeptRowStorage();
    nHeapBefore = HeapBytesInUse();
    Scan(samplePath, kScanModeStandard, 1, &pSampleEngine);
    double sampleHeapMib = (double)(LONGLONG)(HeapBytesInUse() - nHeapBefore) / (1024.0 * 1024.0);
    delete pSampleEngine;
    wprintf(L"   plain read %.3f s (%.0f MiB/s), 64 KiB reads; processor time %.3f s\n", plain, mib / plain, plainThread);
    wprintf(L"   scan       %.3f s (%.0f MiB/s): %.2f x the plain read; version %d, %d pages in the page map, "
            L"%d objects%ls\n",
            scan.seconds, mib / scan.seconds, scan.seconds / plain, scan.nVersion,
            (int)pEngine->m_PageMapPages.size(), (int)scan.nObjects, scan.bOk ? L"" : L", FAILED");
    // A busy machine stretches wall times unevenly; the processor time of the reading thread far less.
    wprintf(L"              processor time %.3f s: %.2f x the plain read's\n", scan.threadSeconds,
            scan.threadSeconds / plainThread);
    double sampleMib = (double)sample.size() / (1024.0 * 1024.0);
    wprintf(L"              heap kept by the scan %.1f MiB, %.2f MiB per GiB of file; the sample's scan keeps "
            L"%.1f MiB: %.2f MiB per GiB beyond it\n",
            heapMib, heapMib * 1024.0 / mib, sampleHeapMib, (heapMib - sampleHeapMib) * 1024.0 / (mib - sampleMib));
    wprintf(L"              the sample alone: %.3f s\n\n", fixed.seconds);

    if (bTableRead)
        ReadLargestTable(*pEngine, nRounds, scan.seconds);
    delete pEngine;
}

}  // namespace

int main(int argc, char** argv)
{
    SamplingProfiler::StartFromEnvironment();
    std::wstring sampleName = L"2008_northwnd.mdf";
    if (argc > 1)
        sampleName = std::wstring(argv[1], argv[1] + strlen(argv[1]));
    ULONGLONG nMinBytes = 1024ULL * 1024 * 1024;
    if (argc > 2)
        nMinBytes = (ULONGLONG)_strtoui64(argv[2], nullptr, 10) * 1024 * 1024;
    int nRounds = argc > 3 ? std::max(1, atoi(argv[3])) : kDefaultRounds;
    std::string parts = argc > 4 ? argv[4] : "123";
    std::wstring samplePath = SamplePath(sampleName);
    for (wchar_t& c : samplePath)
        if (c == L'/')
            c = L'\\';

    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, temp);
    wchar_t folderName[64];
    swprintf(folderName, 64, L"bench_scan_%lu", GetCurrentProcessId());
    std::wstring folder = std::wstring(temp) + folderName;
    CreateDirectoryW(folder.c_str(), nullptr);
    std::wstring root = folder + L"\\CorvaneTempData\\";
    CreateFolderTree(CString(root.c_str()));
    CFileManager::SetTempRoot(CString(root.c_str()));
    std::wstring bigFile = folder + L"\\large.mdf";

    if (parts.find('1') != std::string::npos)
        CompareScansOfEverySample(nRounds);
    if (parts.find_first_of("23") != std::string::npos)
        MeasureLargeFile(samplePath, bigFile, nMinBytes, nRounds, parts.find('3') != std::string::npos);

    CFileManager::SetTempRoot(CString());
    DeleteFileW(bigFile.c_str());
    DeleteFolderTree(CString(folder.c_str()));
    return 0;
}
