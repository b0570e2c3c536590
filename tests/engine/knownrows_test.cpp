// User tables of the sample files decoded end to end - scan, column information, page map, record pass, value
// text - and compared by meaning with the first rows an independent reader printed (known-rows.tsv), in the
// files it read and in the other files of the same family; and every user table of every file decodes to the
// row count its catalog records.
#include "catalog_rows_support.h"
#include "known_rows.h"
#include "sample_files.h"

#include "DataConversion.h"

#include <cmath>
#include <cwctype>
#include <iostream>
#include <set>

// The file's own names, apart from those of the sources compiled beside it.
namespace knownrows_test {

using catalog_rows::W;
using catalog_rows::Values;
using catalog_rows::Names;
using catalog_rows::TempRoot;
using catalog_rows::PumpWindow;
using known_rows::KnownTable;

namespace {

std::string Utf8(const std::wstring& text)
{
    int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), (int)text.size(), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(n), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), (int)text.size(), &narrow[0], n, nullptr, nullptr);
    return narrow;
}

// The catalog version to scan a sample with, from the database version its boot page records.
int VersionOfSample(const std::wstring& file)
{
    int nValue = BootPageVersion(file);
    if (nValue < 600)
        return kSqlVersion2000;
    return nValue <= 612 ? kSqlVersion2005 : kSqlVersion2008;
}

// One decoded cell as text (script form: digits, hexadecimal, ISO dates).
struct Cell
{
    std::wstring text;
    bool bNull = false;
};

struct DecodedTable
{
    bool bFound = false;
    std::vector<std::wstring> columns;
    std::vector<UINT> types;
    std::vector<std::vector<Cell>> rows;
    ULONGLONG nCatalogRows = 0;
};

// An opened sample: scanned once (Standard scan), its user tables decoded on demand.
class OpenedSample
{
public:
    explicit OpenedSample(const std::wstring& file) : m_File(file)
    {
        m_strPath = CopyTestMdf(file.c_str(), m_CopyDir.Path());
        m_Window.Hand(m_Parser);
        m_Parser.m_nSqlVersion = VersionOfSample(file);
        m_Parser.m_nScanMode = kScanModeStandard;
        m_Parser.m_bRecordPageMap = true;
        m_bOpened = m_Parser.OpenDatabase(m_strPath.c_str());
        m_nCodePage = g_textCodePage;
    }

    bool Opened() const { return m_bOpened; }

    // User tables by schema.name.
    std::map<std::wstring, UINT> UserTables()
    {
        std::map<std::wstring, UINT> tables;
        POSITION posId = m_Parser.m_ObjectIds.GetHeadPosition();
        POSITION posSchema = m_Parser.m_ObjectSchemaIds.GetHeadPosition();
        for (INT_PTR i = 0; i < m_Parser.m_ObjectNames.GetSize(); i++) {
            UINT nId = m_Parser.m_ObjectIds.GetNext(posId);
            UINT nSchema = m_Parser.m_ObjectSchemaIds.GetNext(posSchema);
            if (m_Parser.m_ObjectTypes[i] == L"U ")
                tables[W(m_Parser.GetSchemaNameOfId(nSchema)) + L"." + W(m_Parser.m_ObjectNames[i])] = nId;
        }
        return tables;
    }

    // Every row of a user table, through the record pass in the order of the page map.
    DecodedTable Decode(const std::wstring& qualifiedName)
    {
        DecodedTable decoded;
        std::map<std::wstring, UINT> tables = UserTables();
        auto found = tables.find(qualifiedName);
        if (found == tables.end())
            return decoded;
        UINT nId = found->second;
        ST_TableDefinition table;
        CString strPath = m_Parser.GetColumnInfoFile(nId);
        if (strPath.IsEmpty() || !table.LoadColumnInfo(strPath))
            return decoded;
        decoded.bFound = true;
        decoded.columns = Names(table.m_Columns.m_Names);
        decoded.types = Values(table.m_Columns.m_Types);
        std::vector<BYTE> scales = Values(table.m_Columns.m_Scales);
        m_Parser.m_RowCounts.Lookup(nId, decoded.nCatalogRows);

        g_textCodePage = m_nCodePage;
        m_Parser.m_bSystemPageSeen = false;
        CList<UINT, UINT> pages;
        m_Parser.CollectObjectPages(nId, table.m_nAllocUnitId, pages);
        POSITION pos = pages.GetHeadPosition();
        while (pos != nullptr) {
            UINT nNext = 0, nPrev = 0;
            m_Parser.ProcessPage(pages.GetNext(pos), &table, nId, table.m_nAllocUnitId, nullptr, false, nNext, nPrev);
        }
        POSITION posRow = table.m_Rows.GetHeadPosition();
        while (posRow != nullptr) {
            ROWS* pRow = table.m_Rows.GetNext(posRow);
            std::vector<Cell> cells;
            size_t c = 0;
            POSITION posCell = pRow->GetHeadPosition();
            while (posCell != nullptr && c < decoded.types.size()) {
                ITEM* pItem = pRow->GetNext(posCell);
                // Outside an export the decoder leaves binary large values as their in-row pointers; the
                // export collects them into spill files, and so does the test.
                UINT nType = decoded.types[c];
                if (pItem->nInFile != 0 && pItem->pData != nullptr && (nType == 34 || nType == 165)) {
                    BYTE* pBuffer = new BYTE[pItem->nLength + 2]();
                    memcpy(pBuffer, pItem->pData, pItem->nLength);
                    WORD nResult = m_Parser.ReadLobValue(pBuffer, pItem->nLength);
                    if (nResult & CCorvaneSQLParser::kLobValueSpilled)
                        SetItemBytes(pItem, pBuffer, nResult & ~CCorvaneSQLParser::kLobValueSpilled, 1);
                    else if (nResult != 0)
                        SetItemBytes(pItem, pBuffer, nResult, 0);
                    delete[] pBuffer;
                }
                Cell cell;
                cell.text = W(ValueToText(pItem, static_cast<int>(nType), scales[c], false, cell.bNull));
                cells.push_back(cell);
                c++;
            }
            decoded.rows.push_back(cells);
        }
        return decoded;
    }

private:
    std::wstring m_File;
    ScratchDir m_CopyDir{L"mdf"};
    std::wstring m_strPath;
    TempRoot m_Root;
    CCorvaneSQLParser m_Parser;
    PumpWindow m_Window;
    bool m_bOpened = false;
    int m_nCodePage = 0;
};

// ---- Comparing by meaning ---------------------------------------------------------------------------------

// "...(N bytes)" or "...(N chars)" at the end of a known value: the value was cut; N is its full length.
bool SplitCutValue(const std::wstring& known, std::wstring& prefix, long long& nFullLength)
{
    size_t dots = known.rfind(L"...(");
    if (dots == std::wstring::npos || known.empty() || known.back() != L')')
        return false;
    std::wstring tail = known.substr(dots + 4, known.size() - dots - 5);
    size_t space = tail.find(L' ');
    if (space == std::wstring::npos)
        return false;
    std::wstring unit = tail.substr(space + 1);
    if (unit != L"bytes" && unit != L"chars")
        return false;
    prefix = known.substr(0, dots);
    nFullLength = _wtoi64(tail.substr(0, space).c_str());
    return true;
}

std::wstring Digits(const std::wstring& text)
{
    std::wstring digits;
    for (wchar_t c : text)
        if (c >= L'0' && c <= L'9')
            digits.push_back(c);
    return digits;
}

std::wstring Upper(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

// The reader wrote a line break as the two characters \r and \n.
std::wstring EscapeLineBreaks(const std::wstring& text)
{
    std::wstring escaped;
    for (wchar_t c : text) {
        if (c == L'\r')
            escaped += L"\\r";
        else if (c == L'\n')
            escaped += L"\\n";
        else
            escaped.push_back(c);
    }
    return escaped;
}

bool SameValue(const std::wstring& known, const Cell& ours, UINT nType)
{
    if (known == L"NULL")
        return ours.bNull;
    if (ours.bNull)
        return false;
    std::wstring prefix = known;
    long long nFullLength = -1;
    bool bCut = SplitCutValue(known, prefix, nFullLength);
    switch (nType) {
    case 48: case 52: case 56: case 127:
        return _wtoi64(known.c_str()) == _wtoi64(ours.text.c_str()) && !ours.text.empty();
    case 59: case 60: case 62: case 106: case 108: case 122: {
        double a = wcstod(known.c_str(), nullptr), b = wcstod(ours.text.c_str(), nullptr);
        return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(a));
    }
    case 104:
        return known == ours.text;
    case 40: case 42: case 43: case 58: case 61: {
        // yyyy-mm-dd hh:mi:ss.mmm against the converter's own form: the same digits, missing ones as zeros.
        std::wstring a = Digits(known), b = Digits(ours.text);
        size_t n = std::max(a.size(), b.size());
        a.resize(n, L'0');
        b.resize(n, L'0');
        return a == b;
    }
    case 34: case 165: case 173: {
        std::wstring hex = Upper(ours.text);
        if (hex.compare(0, 2, L"0X") == 0)
            hex = hex.substr(2);
        std::wstring knownHex = Upper(prefix);
        if (knownHex.compare(0, 2, L"0X") == 0)
            knownHex = knownHex.substr(2);
        if (bCut)
            return hex.compare(0, knownHex.size(), knownHex) == 0 && static_cast<long long>(hex.size()) == 2 * nFullLength;
        return hex == knownHex;
    }
    case 36:
        return Upper(known) == Upper(ours.text);
    default: {
        std::wstring text = EscapeLineBreaks(ours.text);
        if (bCut)
            return ours.text.size() == static_cast<size_t>(nFullLength) && text.compare(0, prefix.size(), prefix) == 0;
        return text == known;
    }
    }
}

// The position of the decoded row that matches the known row in every known column, or -1; `closest` gets
// the first mismatch of the decoded row that shares the known row's first value.
int FindRow(const DecodedTable& decoded, const KnownTable& known, const std::vector<std::wstring>& knownRow,
            std::string& closest)
{
    std::vector<int> positions;
    for (const std::wstring& column : known.columns) {
        auto at = std::find(decoded.columns.begin(), decoded.columns.end(), column);
        positions.push_back(at == decoded.columns.end() ? -1 : static_cast<int>(at - decoded.columns.begin()));
    }
    for (size_t r = 0; r < decoded.rows.size(); r++) {
        const std::vector<Cell>& row = decoded.rows[r];
        bool bSame = true;
        for (size_t k = 0; k < known.columns.size() && k < knownRow.size() && bSame; k++) {
            int p = positions[k];
            if (p < 0 || static_cast<size_t>(p) >= row.size()) {
                bSame = false;
                break;
            }
            if (!SameValue(knownRow[k], row[p], decoded.types[p])) {
                if (k > 0 && closest.empty() && SameValue(knownRow[0], row[positions[0]], decoded.types[positions[0]]))
                    closest = Utf8(known.columns[k] + L": known \"" + knownRow[k] + L"\", decoded \"" +
                                     (row[p].bNull ? std::wstring(L"NULL") : EscapeLineBreaks(row[p].text)) + L"\" of " +
                                     std::to_wstring(row[p].text.size()) + L" characters");
                bSame = false;
            }
        }
        if (bSame)
            return static_cast<int>(r);
    }
    return -1;
}

// The known tables of one file.
std::vector<const KnownTable*> KnownTablesOf(const std::wstring& file)
{
    std::vector<const KnownTable*> tables;
    for (const KnownTable& table : known_rows::KnownTables())
        if (table.strFile == file)
            tables.push_back(&table);
    return tables;
}

// Rows that differ between the members of a family, as (table, first value): the owners of 2014_pubs.mdf
// edited these rows, so the other pubs files hold the classic values there.
const std::set<std::pair<std::wstring, std::wstring>> kPubsRowsEditedIn2014 = {
    {L"dbo.authors", L"172-32-1176"},
    {L"dbo.titles", L"BU1111"},
    {L"dbo.titles", L"BU2075"},
};

// Rows the other pubs files hold with other values than 2014_pubs.mdf: the 2000 script ends the pr_info text of
// publisher 0877 with two line breaks more; the owners of 2012_pubs_upgraded_from2000.mdf replaced every logo by
// 0xFFFFFFFF and two pr_info texts by "None yet".
const std::map<std::wstring, std::set<std::pair<std::wstring, std::wstring>>> kPubsRowsOfTheirOwn = {
    {L"2000_pubs.mdf", {{L"dbo.pub_info", L"0877"}}},
    {L"2005_pubs_upgraded_from2000.mdf", {{L"dbo.pub_info", L"0877"}}},
    {L"2012_pubs_upgraded_from2000.mdf", {{L"dbo.pub_info", L"0736"}, {L"dbo.pub_info", L"0877"}, {L"dbo.pub_info", L"1389"}}},
};

// Checks the known rows of referenceFile against the tables of `file`. Rows listed in `skipped` are only
// looked up by their first value.
void ExpectKnownRows(const std::wstring& file, const std::wstring& referenceFile,
                     const std::set<std::pair<std::wstring, std::wstring>>& skipped, bool bCheckCounts)
{
    SCOPED_TRACE(Utf8(file));
    OpenedSample sample(file);
    ASSERT_TRUE(sample.Opened());
    std::vector<const KnownTable*> knownTables = KnownTablesOf(referenceFile);
    ASSERT_FALSE(knownTables.empty());
    for (const KnownTable* pKnown : knownTables) {
        SCOPED_TRACE(Utf8(pKnown->strTable));
        DecodedTable decoded = sample.Decode(pKnown->strTable);
        ASSERT_TRUE(decoded.bFound);
        if (bCheckCounts) {
            EXPECT_EQ(static_cast<size_t>(pKnown->nRowCount), decoded.rows.size());
        }
        for (const std::vector<std::wstring>& knownRow : pKnown->rows) {
            if (skipped.count(std::make_pair(pKnown->strTable, knownRow[0])) != 0) {
                bool bKeyFound = false;
                for (const std::vector<Cell>& row : decoded.rows)
                    bKeyFound = bKeyFound || (!row.empty() && SameValue(knownRow[0], row[0], decoded.types[0]));
                EXPECT_TRUE(bKeyFound) << Utf8(knownRow[0]);
                continue;
            }
            std::string closest;
            EXPECT_NE(-1, FindRow(decoded, *pKnown, knownRow, closest))
                << "row " << Utf8(knownRow[0]) << (closest.empty() ? "" : " - " + closest);
        }
    }
}

}  // namespace

TEST(KnownRows, FilesTheIndependentReaderRead)
{
    for (const wchar_t* pszFile : {L"2008_northwnd.mdf", L"2008R2_Bookshop.mdf", L"2012_MvcMusicStore.mdf", L"2014_pubs.mdf",
                                   L"2016_db_Examination_upgraded_from2000.mdf"})
        ExpectKnownRows(pszFile, pszFile, {}, true);
}

TEST(KnownRows, NorthwindOf2000HoldsTheSameRows)
{
    ExpectKnownRows(L"2000_northwnd.mdf", L"2008_northwnd.mdf", {}, true);
}

TEST(KnownRows, PubsFamilyHoldsTheSameRowsBesideTheOwnersEdits)
{
    for (const wchar_t* pszFile : {L"2000_pubs.mdf", L"2005_pubs.mdf", L"2005_pubs_upgraded_from2000.mdf",
                                   L"2012_pubs_upgraded_from2000.mdf"}) {
        std::set<std::pair<std::wstring, std::wstring>> differing = kPubsRowsEditedIn2014;
        auto own = kPubsRowsOfTheirOwn.find(pszFile);
        if (own != kPubsRowsOfTheirOwn.end())
            differing.insert(own->second.begin(), own->second.end());
        ExpectKnownRows(pszFile, L"2014_pubs.mdf", differing, false);
    }
}

// The 2000 pubs file holds the unmodified sample: each table exactly once, although the file keeps stale copies
// of several of its data pages (authors lives on page 197, an old copy of it on page 88).
TEST(KnownRows, PubsOf2000HoldsTheClassicCountsOnce)
{
    const std::pair<const wchar_t*, size_t> kClassicCounts[] = {
        {L"dbo.authors", 23}, {L"dbo.discounts", 3},  {L"dbo.employee", 43}, {L"dbo.jobs", 14},
        {L"dbo.pub_info", 8}, {L"dbo.publishers", 8}, {L"dbo.roysched", 86}, {L"dbo.sales", 21},
        {L"dbo.stores", 6},   {L"dbo.titleauthor", 25}, {L"dbo.titles", 18},
    };
    OpenedSample sample(L"2000_pubs.mdf");
    ASSERT_TRUE(sample.Opened());
    size_t nTotal = 0;
    for (const auto& table : kClassicCounts) {
        DecodedTable decoded = sample.Decode(table.first);
        ASSERT_TRUE(decoded.bFound) << Utf8(table.first);
        EXPECT_EQ(table.second, decoded.rows.size()) << Utf8(table.first);
        nTotal += decoded.rows.size();
    }
    EXPECT_EQ(255u, nTotal);
}

// Every user table of every file decodes to as many rows as its catalog counts.
TEST(KnownRows, EveryUserTableDecodesToItsCatalogRowCount)
{
    const wchar_t* const files[] = {
        L"2000_pubs.mdf", L"2000_northwnd.mdf", L"2005_pubs.mdf", L"2005_aspnetdb.mdf", L"2005_pubs_upgraded_from2000.mdf",
        L"2005ctp_ProSSEAppsCh07.mdf", L"2008_northwnd.mdf", L"2008R2_Bookshop.mdf", L"2012_MvcMusicStore.mdf",
        L"2012_pubs_upgraded_from2000.mdf", L"2014_pubs.mdf", L"2016_db_Examination_upgraded_from2000.mdf",
    };
    for (const wchar_t* pszFile : files) {
        SCOPED_TRACE(Utf8(pszFile));
        OpenedSample sample(pszFile);
        ASSERT_TRUE(sample.Opened());
        for (const auto& table : sample.UserTables()) {
            if (table.first.compare(0, 4, L"sys.") == 0)
                continue;
            DecodedTable decoded = sample.Decode(table.first);
            ASSERT_TRUE(decoded.bFound) << Utf8(table.first);
            EXPECT_EQ(decoded.nCatalogRows, decoded.rows.size()) << Utf8(table.first);
        }
    }
}

} // namespace knownrows_test
