// Every table of every sample file read whole, cell by cell, against the cells the decoder gave when the digests in
// golden/cell_digests.txt were written: the catalog tables as the Standard scan keeps them (and as the Advanced
// scan spools them), and every table with column information through the record pass, page by page in the order
// of the page map. A change that makes the engine faster must leave every cell as it was: its bytes, its length and
// its NULL, in-file and engine flags; a spilled value counts by the contents of its spill file.
//
// The digests are written anew, after a change that is meant to alter cells, with
//   MDF_WRITE_CELL_DIGESTS=<Windows path> ./test.sh --x64-only -R test_engine_tableread
// and the file checked by eye before it replaces golden/cell_digests.txt.
#include "scan_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// FNV-1a, 64 bits: a digest of the cells in the order they were read.
class CellDigest
{
public:
    void Add(const void* pBytes, size_t nCount)
    {
        const BYTE* p = static_cast<const BYTE*>(pBytes);
        for (size_t i = 0; i < nCount; i++) {
            m_nHash ^= p[i];
            m_nHash *= 0x100000001B3ULL;
        }
    }
    template <class TYPE>
    void AddValue(TYPE value)
    {
        Add(&value, sizeof(value));
    }

    // One cell: its flags, its length and its bytes; a spilled value by the bytes of its spill file.
    void AddCell(const ITEM& cell, bool bSpilled)
    {
        AddValue(cell.bNull);
        AddValue(cell.bEngineFlag);
        AddValue(cell.nInFile);
        AddValue(cell.pData != nullptr);
        if (bSpilled && cell.pData != nullptr) {
            std::vector<BYTE> spilled = ReadWholeFile(std::wstring((const wchar_t*)cell.pData, cell.nLength / 2));
            AddValue((UINT)spilled.size());
            Add(spilled.data(), spilled.size());
            return;
        }
        AddValue(cell.nLength);
        if (cell.pData != nullptr)
            Add(cell.pData, cell.nLength + 2);     // the two zero bytes after the value too
    }

    void EndRow(UINT nCells)
    {
        AddValue(nCells);
        m_nRows++;
        m_nCells += nCells;
    }

    std::string Line(const std::wstring& file, const char* pszKind, const CString& strTable) const
    {
        char digest[32];
        snprintf(digest, sizeof(digest), "%016llx", (unsigned long long)m_nHash);
        std::ostringstream line;
        line << NarrowText(file) << '\t' << pszKind << '\t' << NarrowText((LPCWSTR)strTable) << '\t' << m_nRows << '\t'
             << m_nCells << '\t' << digest;
        return line.str();
    }

private:
    unsigned long long m_nHash = 0xCBF29CE484222325ULL;
    UINT m_nRows = 0;
    UINT m_nCells = 0;
};

// The value types whose off-row values the record pass collects into spill files outside an export.
bool IsSpilledType(UINT nType)
{
    return nType == kSqlTypeText || nType == kSqlTypeNText || nType == kSqlTypeVarChar || nType == kSqlTypeNVarChar;
}

void AddRows(CellDigest& digest, ST_TableDefinition& table)
{
    std::vector<UINT> types;
    for (POSITION pos = table.m_Columns.m_Types.GetHeadPosition(); pos != nullptr;)
        types.push_back(table.m_Columns.m_Types.GetNext(pos));
    for (POSITION pos = table.m_Rows.GetHeadPosition(); pos != nullptr;) {
        const ROWS* pRow = table.m_Rows.GetNext(pos);
        UINT nCell = 0;
        for (POSITION posCell = pRow->GetHeadPosition(); posCell != nullptr; nCell++) {
            const ITEM* pCell = pRow->GetNext(posCell);
            bool bSpilled = pCell->nInFile != 0 && nCell < types.size() && IsSpilledType(types[nCell]);
            digest.AddCell(*pCell, bSpilled);
        }
        digest.EndRow(nCell);
    }
}

// The digest lines of one sample: its catalog tables, then every table with column information.
std::vector<std::string> DigestsOf(const ScanSample& sample)
{
    std::vector<std::string> lines;
    ScratchDir copyDir(L"mdf");
    ScanEngine scan(kScanModeStandard, sample.bManualStandard ? sample.nExpectedVersion : kSqlVersionAutoDetect);
    EXPECT_TRUE(scan.Scan(CopyTestMdf(sample.pszFile, copyDir.Path()))) << NarrowText(sample.pszFile);
    CCorvaneSQLParser& engine = scan.Engine();
    for (ST_TableDefinition* pTable : CatalogTables(engine)) {
        CellDigest digest;
        AddRows(digest, *pTable);
        lines.push_back(digest.Line(sample.pszFile, "catalog", pTable->m_strName));
    }

    POSITION posId = engine.m_ObjectIds.GetHeadPosition();
    for (INT_PTR i = 0; i < engine.m_ObjectNames.GetSize() && posId != nullptr; i++) {
        UINT nObjectId = engine.m_ObjectIds.GetNext(posId);
        CString strPath = engine.GetColumnInfoFile(nObjectId);
        ST_TableDefinition table;
        if (strPath.IsEmpty() || !table.LoadColumnInfo(strPath))
            continue;
        engine.BeginTableRead();
        CList<UINT, UINT> pages;
        engine.CollectObjectPages(nObjectId, table.m_nAllocUnitId, pages);
        for (POSITION pos = pages.GetHeadPosition(); pos != nullptr;) {
            UINT nNext = 0, nPrev = 0;
            engine.ProcessPage(pages.GetNext(pos), &table, nObjectId, table.m_nAllocUnitId, nullptr, false, nNext,
                               nPrev);
        }
        CellDigest digest;
        AddRows(digest, table);
        CString strTable;
        strTable.Format(L"%u %s", nObjectId, (LPCWSTR)engine.m_ObjectNames[i]);
        lines.push_back(digest.Line(sample.pszFile, "table", strTable));
    }
    return lines;
}

std::vector<std::string> GoldenLines()
{
    std::vector<std::string> lines;
    std::ifstream golden(CELL_DIGESTS_FILE);
    std::string line;
    while (std::getline(golden, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

}  // namespace

TEST(TableRead, EveryCellOfEverySampleIsAsItWas)
{
    std::vector<std::string> lines;
    for (const ScanSample& sample : SampleScanCases()) {
        std::vector<std::string> sampleLines = DigestsOf(sample);
        lines.insert(lines.end(), sampleLines.begin(), sampleLines.end());
    }

    if (const char* pszOut = getenv("MDF_WRITE_CELL_DIGESTS")) {
        std::ofstream out(pszOut, std::ios::binary);
        for (const std::string& line : lines)
            out << line << '\n';
        GTEST_SKIP() << "digests written to " << pszOut;
    }

    std::vector<std::string> golden = GoldenLines();
    ASSERT_FALSE(golden.empty()) << "no digests in golden/cell_digests.txt";
    EXPECT_EQ(golden.size(), lines.size());
    std::map<std::string, std::string> expected;
    for (const std::string& line : golden)
        expected[line.substr(0, line.find('\t', line.find('\t', line.find('\t') + 1) + 1))] = line;
    for (const std::string& line : lines) {
        std::string key = line.substr(0, line.find('\t', line.find('\t', line.find('\t') + 1) + 1));
        auto found = expected.find(key);
        if (found == expected.end())
            ADD_FAILURE() << "a table the digests do not know: " << line;
        else
            EXPECT_EQ(found->second, line) << "rows, cells or cell digest differ";
    }
}

// The catalog rows a scan of the sample keeps, table by table (spilled values by their contents).
std::vector<std::vector<std::vector<CellImage>>> CatalogOf(const ScanSample& sample, int nScanMode)
{
    std::vector<std::vector<std::vector<CellImage>>> tables;
    ScratchDir copyDir(L"mdf");
    ScanEngine scan(nScanMode, sample.bManualAdvanced ? sample.nExpectedVersion : kSqlVersionAutoDetect);
    EXPECT_TRUE(scan.Scan(CopyTestMdf(sample.pszFile, copyDir.Path())));
    for (ST_TableDefinition* pTable : CatalogTables(scan.Engine()))
        tables.push_back(CatalogRows(scan.Engine(), *pTable));
    return tables;
}

// The Advanced scan spools the same catalog cells the Standard scan keeps in memory.
TEST(TableRead, TheAdvancedScanSpoolsTheSameCatalogCells)
{
    for (const ScanSample& sample : SampleScanCases()) {
        SCOPED_TRACE(NarrowText(sample.pszFile));
        std::vector<std::vector<std::vector<CellImage>>> standard = CatalogOf(sample, kScanModeStandard);
        std::vector<std::vector<std::vector<CellImage>>> advanced = CatalogOf(sample, kScanModeAdvanced);
        ASSERT_EQ(standard.size(), advanced.size());
        ASSERT_FALSE(standard.empty() || standard[0].empty());
        for (size_t i = 0; i < standard.size(); i++)
            EXPECT_TRUE(standard[i] == advanced[i]) << "catalog table " << i;
    }
}
