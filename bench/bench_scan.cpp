// bench_scan - the scan of a large database file beside a plain sequential read of the same file, and the rows
// decoded per second when a whole table is read.
//
//   bench_scan.exe [sample] [MiB]
//     sample  a sample file name in the shared folder, or a full path (default 2008_northwnd.mdf)
//     MiB     the least size of the file to build (default 1024)
//
// The file is built in a temporary folder and deleted at the end: the sample whole (its catalog), then copy after
// copy of its user data pages. Each copy takes the page ids of its new place and keeps its page chains inside the
// copy, so the pages are what the engine finds in a large database (the page-id check holds, chains end).
//
//   plain read   the file from start to end in 64 KiB reads, nothing else done
//   scan         CCorvaneSQLParser::OpenDatabase, Standard scan, version detected: page map, catalog, object lists
//                and column information
//   table read   every page of the table with the most pages through the record pass, rows decoded and dropped
// The plain read and the scan run three times each, alternating; the best run of each counts. The same scan of the
// sample alone shows the part of the scan's time that does not grow with the file.
#include <windows.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "CorvaneSQLParser.h"
#include "FileManager.h"

namespace {

const DWORD kPlainReadSize = 64 * 1024;
const size_t kWriteBufferSize = 4 * 1024 * 1024;
const WORD kFirstUserIndexId = 256;      // SQL Server 2005 and later: in-row data of user tables
const UINT kFirstUserObjectId = 100;     // SQL Server 2000: user objects

class Stopwatch
{
public:
    Stopwatch()
    {
        QueryPerformanceFrequency(&m_frequency);
        QueryPerformanceCounter(&m_start);
    }
    double Seconds() const
    {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return (double)(now.QuadPart - m_start.QuadPart) / (double)m_frequency.QuadPart;
    }

private:
    LARGE_INTEGER m_frequency;
    LARGE_INTEGER m_start;
};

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

bool IsUserDataPage(const BYTE* pPage)
{
    if (pPage[kPageTypeOffset] != kPageTypeData)
        return false;
    return PageWord(pPage, kIndexIdOffset) >= kFirstUserIndexId ||
           PageDword(pPage, kObjectIdOffset) >= kFirstUserObjectId;
}

void PutDword(BYTE* pPage, UINT nOffset, DWORD value)
{
    memcpy(pPage + nOffset, &value, sizeof(value));
}

// Writes the sample, then copies of its user data pages up to nMinBytes. False when nothing could be written.
bool BuildLargeFile(const std::vector<BYTE>& sample, const std::wstring& target, ULONGLONG nMinBytes,
                    ULONGLONG& nWritten)
{
    nWritten = 0;
    UINT nSamplePages = (UINT)(sample.size() / kPageSize);
    std::vector<UINT> userPages;
    for (UINT n = 0; n < nSamplePages; n++) {
        if (IsUserDataPage(&sample[(size_t)n * kPageSize]))
            userPages.push_back(n);
    }
    if (userPages.empty())
        return false;

    HANDLE h = CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    std::vector<BYTE> buffer;
    buffer.reserve(kWriteBufferSize + kPageSize);
    bool bOk = true;
    auto flush = [&]() {
        DWORD got = 0;
        if (!buffer.empty() && (!WriteFile(h, buffer.data(), (DWORD)buffer.size(), &got, nullptr) ||
                                got != buffer.size()))
            bOk = false;
        nWritten += got;
        buffer.clear();
    };

    buffer.insert(buffer.end(), sample.begin(), sample.begin() + (size_t)nSamplePages * kPageSize);
    flush();
    UINT nNextPage = nSamplePages;
    while (bOk && nWritten < nMinBytes) {
        // This copy's place of every user page, so that its chains stay inside the copy.
        std::map<UINT, UINT> place;
        for (size_t i = 0; i < userPages.size(); i++)
            place[userPages[i]] = nNextPage + (UINT)i;
        for (UINT nOld : userPages) {
            size_t nAt = buffer.size();
            buffer.insert(buffer.end(), sample.begin() + (size_t)nOld * kPageSize,
                          sample.begin() + (size_t)(nOld + 1) * kPageSize);
            BYTE* pPage = &buffer[nAt];
            UINT nPrev = PageDword(pPage, kPrevPageOffset), nNext = PageDword(pPage, kNextPageOffset);
            PutDword(pPage, kPageIdOffset, place[nOld]);
            PutDword(pPage, kPrevPageOffset, place.count(nPrev) ? place[nPrev] : 0);
            PutDword(pPage, kNextPageOffset, place.count(nNext) ? place[nNext] : 0);
            if (buffer.size() >= kWriteBufferSize)
                flush();
        }
        nNextPage += (UINT)userPages.size();
        flush();
    }
    CloseHandle(h);
    return bOk;
}

// Reads the file from start to end; the seconds it took (negative when it cannot be opened).
double PlainRead(const std::wstring& path, ULONGLONG& nBytes)
{
    nBytes = 0;
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_ARCHIVE, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return -1;
    std::vector<BYTE> buffer(kPlainReadSize);
    Stopwatch watch;
    DWORD got = 0;
    while (ReadFile(h, buffer.data(), kPlainReadSize, &got, nullptr) && got != 0)
        nBytes += got;
    double seconds = watch.Seconds();
    CloseHandle(h);
    return seconds;
}

bool Pump(int, void*)
{
    return false;
}

const int kRounds = 3;

// An engine object as the recover command sets it up for a Standard scan with automatic version detection.
CCorvaneSQLParser* NewEngine()
{
    CCorvaneSQLParser* pEngine = new CCorvaneSQLParser;
    pEngine->m_nSqlVersion = kSqlVersionAutoDetect;
    pEngine->m_nScanMode = kScanModeStandard;
    pEngine->m_bRecordPageMap = true;
    pEngine->m_pfnPump = &Pump;
    return pEngine;
}

}  // namespace

int main(int argc, char** argv)
{
    std::wstring sampleName = L"2008_northwnd.mdf";
    if (argc > 1)
        sampleName = std::wstring(argv[1], argv[1] + strlen(argv[1]));
    ULONGLONG nMinBytes = 1024ULL * 1024 * 1024;
    if (argc > 2)
        nMinBytes = (ULONGLONG)_strtoui64(argv[2], nullptr, 10) * 1024 * 1024;

    std::wstring samplePath = sampleName;
    if (sampleName.find(L'\\') == std::wstring::npos && sampleName.find(L'/') == std::wstring::npos) {
        samplePath = std::wstring(BENCH_MDF_DIR) + L"\\" + sampleName;
        for (wchar_t& c : samplePath)
            if (c == L'/')
                c = L'\\';
    }
    std::vector<BYTE> sample = ReadWhole(samplePath);
    if (sample.size() < kPageSize) {
        fwprintf(stderr, L"cannot read %ls\n", samplePath.c_str());
        return 1;
    }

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

    int nResult = 0;
    ULONGLONG nFileBytes = 0;
    Stopwatch buildWatch;
    if (!BuildLargeFile(sample, bigFile, nMinBytes, nFileBytes)) {
        fwprintf(stderr, L"cannot build %ls\n", bigFile.c_str());
        nResult = 1;
    } else {
        double mib = (double)nFileBytes / (1024.0 * 1024.0);
        wprintf(L"sample      %ls\n", samplePath.c_str());
        wprintf(L"file        %.0f MiB, %llu pages (built in %.1f s)\n", mib,
                (unsigned long long)(nFileBytes / kPageSize), buildWatch.Seconds());

        // Three rounds of plain read and scan; the best of each counts. The same scan of the sample alone gives the
        // part of the scan that does not grow with the file (the catalog, the object lists, the column files).
        double plain = 1e30, scan = 1e30, fixed = 1e30;
        CCorvaneSQLParser* pEngine = nullptr;
        bool bScanned = false;
        for (int nRound = 0; nRound < kRounds; nRound++) {
            ULONGLONG nRead = 0;
            double seconds = PlainRead(bigFile, nRead);
            if (seconds < plain)
                plain = seconds;

            delete pEngine;
            pEngine = NewEngine();
            Stopwatch scanWatch;
            bScanned = pEngine->OpenDatabase(CString(bigFile.c_str()));
            seconds = scanWatch.Seconds();
            if (seconds < scan)
                scan = seconds;
            pEngine->m_File.Close();

            CCorvaneSQLParser* pSmall = NewEngine();
            Stopwatch smallWatch;
            pSmall->OpenDatabase(CString(samplePath.c_str()));
            seconds = smallWatch.Seconds();
            if (seconds < fixed)
                fixed = seconds;
            pSmall->m_File.Close();
            delete pSmall;
        }
        pEngine->OpenSourceFile(CString(bigFile.c_str()));
        wprintf(L"plain read  %.3f s (%.0f MiB/s), 64 KiB reads, best of %d\n", plain, mib / plain, kRounds);
        wprintf(L"scan        %.3f s (%.0f MiB/s), best of %d: %.2f x the plain read\n", scan, mib / scan, kRounds,
                scan / plain);
        wprintf(L"            of which %.3f s do not grow with the file (the same scan of the sample alone); the rest "
                L"%.3f s: %.2f x the plain read\n",
                fixed, scan - fixed, (scan - fixed) / plain);
        wprintf(L"            result %d, version %d, %d pages in the page map, %d objects%ls%ls\n", bScanned ? 1 : 0,
                pEngine->m_nSqlVersion, (int)pEngine->m_PageMapPages.GetCount(), (int)pEngine->m_ObjectIds.GetCount(),
                pEngine->m_strLastError.IsEmpty() ? L"" : L", error: ", (LPCWSTR)pEngine->m_strLastError);

        // The table with the most pages: its pages through the record pass.
        std::map<UINT, UINT> pagesPerObject;
        POSITION posObject = pEngine->m_PageMapObjectIds.GetHeadPosition();
        POSITION posUnit = pEngine->m_PageMapAllocUnits.GetHeadPosition();
        while (posObject != nullptr && posUnit != nullptr) {
            UINT nHeaderId = pEngine->m_PageMapObjectIds.GetNext(posObject);
            ULONGLONG nUnit = pEngine->m_PageMapAllocUnits.GetNext(posUnit);
            UINT nObjectId = pEngine->m_nSqlVersion == kSqlVersion2000 ? nHeaderId : pEngine->ObjectOfAllocUnit(nUnit);
            if (nObjectId >= kFirstUserObjectId)
                pagesPerObject[nObjectId]++;
        }
        UINT nBestObject = 0, nBestPages = 0;
        for (const auto& entry : pagesPerObject) {
            if (entry.second > nBestPages) {
                nBestObject = entry.first;
                nBestPages = entry.second;
            }
        }
        CString strName;
        strName.Format(L"ColumnInfo_%u_Temp", nBestObject);
        ST_TableDefinition table;
        CString strTableName;
        for (INT_PTR i = 0; i < pEngine->m_ObjectNames.GetSize(); i++) {
            if (pEngine->m_ObjectIds.GetAt(pEngine->m_ObjectIds.FindIndex(i)) == nBestObject)
                strTableName = pEngine->m_ObjectNames[i];
        }
        if (nBestObject == 0 || !table.LoadColumnInfo(CFileManager().GetColumnInfoPath(strName))) {
            wprintf(L"table read  no user table found\n");
        } else {
            CList<UINT, UINT> pages;
            pEngine->CollectObjectPages(nBestObject, table.m_nAllocUnitId, pages);
            Stopwatch tableWatch;
            ULONGLONG nRows = 0;
            for (POSITION pos = pages.GetHeadPosition(); pos != nullptr;) {
                UINT nNext = 0, nPrev = 0;
                pEngine->ProcessPage(pages.GetNext(pos), &table, nBestObject, table.m_nAllocUnitId, nullptr, false,
                                     nNext, nPrev);
                nRows += table.m_Rows.GetCount();
                while (!table.m_Rows.IsEmpty())
                    delete table.m_Rows.RemoveHead();
            }
            double tableSeconds = tableWatch.Seconds();
            wprintf(L"table read  %ls: %d pages, %llu rows of %d columns in %.3f s: %.0f rows/s (%.0f MiB/s of pages)\n",
                    (LPCWSTR)strTableName, (int)pages.GetCount(), (unsigned long long)nRows,
                    (int)table.GetColumnCount(), tableSeconds, (double)nRows / tableSeconds,
                    (double)pages.GetCount() * kPageSize / (1024.0 * 1024.0) / tableSeconds);
        }
        pEngine->m_File.Close();
        delete pEngine;
    }

    CFileManager::SetTempRoot(CString());
    DeleteFileW(bigFile.c_str());
    DeleteFolderTree(CString(folder.c_str()));
    return nResult;
}
