// Helpers of the tests that damage copies of the sample files:
//   ExpectSurvived / ScanFile / ScanImage - a scan of a damaged file, bounded by its polls
//   ForEachUserTable / ScanDamageText     - the user tables of a scanned file, and the lines of its scan damage
//   RowKey / KeyOf / ReadUserTables      - rows compared by their cells, and every user table read as the export does
//   DamagedFile                          - a sample's copy on disk that many damaged copies write their pages into
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "scan_test_support.h"

namespace damage_testing {

// Polls are counted: bounded work makes a bounded number of them, so a walk without end shows up as a run past
// this limit (the pump then asks to abort and the test fails) instead of a test that never returns.
const UINT kPollLimit = 20000000;

// The outcome every scan of damaged input must have: success, or failure with a reason.
inline void ExpectSurvived(ScanEngine& scan, bool bResult, const std::string& trace)
{
    EXPECT_FALSE(scan.Pump().bLimitReached) << trace << ": the scan did not end by itself";
    if (!bResult) {
        EXPECT_FALSE(scan.Engine().m_strLastError.IsEmpty()) << trace;
    }
}

inline bool ScanFile(ScanEngine& scan, const std::wstring& path)
{
    scan.Pump().nCallLimit = kPollLimit;
    return scan.Scan(path);
}

inline bool ScanImage(ScanEngine& scan, const MdfImage& image, const wchar_t* pszName = L"damaged.mdf")
{
    std::wstring path = scan.File(pszName);
    image.Save(path);
    return ScanFile(scan, path);
}

inline int VersionOf(const wchar_t* pszFile)
{
    for (const ScanSample& sample : SampleScanCases()) {
        if (std::wstring(sample.pszFile) == pszFile)
            return sample.nExpectedVersion;
    }
    return kSqlVersion2008;
}

// Visits the user tables of a scanned file in list order, with their names and object ids.
inline void ForEachUserTable(CCorvaneSQLParser& engine,
                             const std::function<void(const CString& strName, UINT nObjectId)>& visit)
{
    POSITION pos = engine.m_ObjectIds.GetHeadPosition();
    for (INT_PTR i = 0; i < engine.m_ObjectNames.GetSize() && pos != nullptr; i++) {
        UINT nObjectId = engine.m_ObjectIds.GetNext(pos);
        if (engine.m_ObjectTypes[i] == L"U ")
            visit(engine.m_ObjectNames[i], nObjectId);
    }
}

// The lines the scan's damage is logged with.
inline std::string ScanDamageText(CCorvaneSQLParser& engine)
{
    CStringArray lines;
    engine.GetScanDamage().FormatLogLines(L"scan", lines);
    std::string text;
    for (INT_PTR i = 0; i < lines.GetSize(); i++)
        text += NarrowText((LPCWSTR)lines[i]) + "\n";
    return text;
}

typedef std::vector<std::vector<BYTE>> RowKey;

// A row compared by its cells' bytes and flags (a NULL apart from an empty value).
inline RowKey KeyOf(const std::vector<CellImage>& row)
{
    RowKey key;
    for (const CellImage& cell : row) {
        std::vector<BYTE> bytes = cell.bytes;
        bytes.push_back((BYTE)cell.nInFile);
        bytes.push_back(cell.bEngineFlag);
        bytes.push_back(cell.bFound ? 1 : 0);
        bytes.push_back(cell.bNull);
        key.push_back(bytes);
    }
    return key;
}

// The same key made straight from a decoded row, without its cell images: what KeyOf gives for the images
// ReadTableRowsByPage makes of the row (a spilled value by the contents of its spill file).
inline RowKey KeyOf(const ROWS& row)
{
    RowKey key;
    key.reserve(row.GetCount());
    for (POSITION pos = row.GetHeadPosition(); pos != nullptr;) {
        const ITEM* pItem = row.GetNext(pos);
        key.emplace_back();
        std::vector<BYTE>& bytes = key.back();
        if (pItem->nInFile != 0 && pItem->pData != nullptr)
            bytes = ReadWholeFile(std::wstring((const wchar_t*)pItem->pData, pItem->nLength / 2));
        else if (pItem->pData != nullptr)
            bytes.assign(pItem->pData, pItem->pData + pItem->nLength);
        bytes.push_back((BYTE)pItem->nInFile);
        bytes.push_back(pItem->bEngineFlag);
        bytes.push_back(1);
        bytes.push_back(pItem->bNull);
    }
    return key;
}

typedef std::vector<RowKey> RowKeys;

// What a table read gave: its rows, its damage counts and rows lost, and its log lines.
struct TableRead
{
    RowKeys rows;
    std::vector<UINT> counts;
    ULONGLONG nRowsLost = 0;
    bool bDamage = false;
    std::vector<std::string> lines;
};

// Every user table of a scanned file read as the export reads it, with its table damage and log lines.
inline std::map<std::wstring, TableRead> ReadUserTables(CCorvaneSQLParser& engine)
{
    std::map<std::wstring, TableRead> tables;
    ForEachUserTable(engine, [&](const CString& strName, UINT nObjectId) {
        TableRead& table = tables[(LPCWSTR)strName];
        // By page, in page order, as ReadTableRowsByPage gives them.
        std::map<UINT, RowKeys> byPage;
        ForEachTableRow(engine, nObjectId, [&](UINT nPage, const ROWS& row) { byPage[nPage].push_back(KeyOf(row)); });
        for (auto& page : byPage) {
            for (RowKey& row : page.second)
                table.rows.push_back(std::move(row));
        }
        const CDamageReport& damage = engine.GetTableDamage();
        for (int n = 0; n < kDamageReasonCount; n++)
            table.counts.push_back(damage.GetCount((EDamageReason)n));
        table.nRowsLost = damage.GetRowsLost();
        table.bDamage = !damage.IsEmpty();
        CStringArray lines;
        damage.FormatLogLines(strName, lines);
        for (INT_PTR n = 0; n < lines.GetSize(); n++)
            table.lines.push_back(NarrowText((LPCWSTR)lines[n]));
    });
    return tables;
}

typedef std::map<UINT, std::vector<BYTE>> PageBytes;

// A sample's copy on disk for tests that scan many copies each a few pages away from the sample: the file is
// written whole once, and each copy writes only its own pages into it, the pages of the copy before put back from
// the sample's bytes.
class DamagedFile
{
public:
    explicit DamagedFile(const MdfImage& original)
        : m_dir(L"copies"), m_path(m_dir.File(L"damaged.mdf")), m_original(original)
    {
        original.Save(m_path);
    }

    const std::wstring& Path() const { return m_path; }

    // The sample with the given pages overwritten (and no other).
    void Write(const PageBytes& pages)
    {
        CFile file(CString(m_path.c_str()), CFile::modeWrite | CFile::shareDenyNone);
        for (UINT nPage : m_pages) {
            file.Seek((LONGLONG)nPage * kPageSize, CFile::begin);
            file.Write(m_original.bytes.data() + (size_t)nPage * kPageSize, kPageSize);
        }
        m_pages.clear();
        for (const auto& page : pages) {
            file.Seek((LONGLONG)page.first * kPageSize, CFile::begin);
            file.Write(page.second.data(), kPageSize);
            m_pages.insert(page.first);
        }
    }

private:
    ScratchDir m_dir;
    std::wstring m_path;
    const MdfImage& m_original;
    std::set<UINT> m_pages;     // written over
};

inline std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

}  // namespace damage_testing
