// The catalog definitions of SQL Server 2000, 2005 and 2008 and later: object-id maps, the shape of
// every definition, completeness tests, and the definitions checked against the catalog records of the
// real sample files.
#include <map>
#include <set>

#include "page_test_support.h"

namespace {

// ---- Object-id maps -------------------------------------------------------------------------------

struct TableNumberCase
{
    UINT nObjectId;
    BYTE nPageType;
    int nExpected;
};

TEST(SysTables2000, TableNumberFromObjectId)
{
    const TableNumberCase cases[] = {
        {1, 1, 1},   {3, 1, 2},   {2, 1, 3},   {4, 1, 4},  {11, 1, 5}, {10, 1, 6}, {6, 1, 7}, {14, 1, 8},
        {1, 2, -1},  // an index page of SysObjects
        {3, 3, -1},  {14, 10, -1}, {5, 1, -1}, {34, 1, -1}, {0, 1, -1}, {0xFFFFFFFF, 1, -1},
    };
    for (const TableNumberCase& c : cases)
        EXPECT_EQ(c.nExpected, CCorvaneSysTables2000::TableNumberFromObjectId(c.nObjectId, c.nPageType))
            << "object " << c.nObjectId << " page type " << (int)c.nPageType;
}

TEST(SysTables2005, TableNumberFromObjectId)
{
    const TableNumberCase cases[] = {
        {34, 1, 1}, {41, 1, 2},  {54, 1, 3},  {5, 1, 4},  {4, 1, 5},  {13, 1, 6},  {7, 1, 7},
        {55, 1, 8}, {50, 1, 9},  {49, 1, 10}, {60, 1, 11}, {74, 1, 12}, {27, 1, 13}, {64, 1, 14},
        {3, 1, -1},  // the rowset-columns table is reached through the classifier only
        {34, 2, -1}, {7, 10, -1}, {1, 1, -1},  {2, 1, -1}, {0, 1, -1},
    };
    for (const TableNumberCase& c : cases)
        EXPECT_EQ(c.nExpected, CCorvaneSysTables2005::TableNumberFromObjectId(c.nObjectId, c.nPageType))
            << "object " << c.nObjectId << " page type " << (int)c.nPageType;
}

TEST(SysTables, GetTableOutsideTheRangeIsNull)
{
    CCorvaneSysTables2000 tables2000;
    EXPECT_EQ(nullptr, tables2000.GetTable(-1));
    EXPECT_EQ(nullptr, tables2000.GetTable(8));
    ASSERT_NE(nullptr, tables2000.GetTable(0));
    EXPECT_EQ(CString(_T("SysObjects")), tables2000.GetTable(0)->m_strName);
    EXPECT_EQ(CString(_T("SysReferences")), tables2000.GetTable(7)->m_strName);

    CCorvaneSysTables2008 tables2008;
    EXPECT_EQ(nullptr, tables2008.GetTable(0));
    EXPECT_EQ(nullptr, tables2008.GetTable(15));
    ASSERT_NE(nullptr, tables2008.GetTable(1));
    EXPECT_EQ(CString(_T("SysSchObjs")), tables2008.GetTable(1)->m_strName);
    EXPECT_EQ(CString(_T("SysClsObjs")), tables2008.GetTable(14)->m_strName);
    EXPECT_EQ(CString(_T("SysRSCols")), tables2008.m_SysRSCols.m_strName);
}

// ---- Shape of the definitions ---------------------------------------------------------------------

// Every definition of a set, with its static description.
struct DefinedTable
{
    ST_TableDefinition* pTable;
    const ST_SysTableLayout* pLayout;
};

std::vector<DefinedTable> AllTables(CCorvaneSysTables2000& tables2000, CCorvaneSysTables2008& tables2008)
{
    std::vector<DefinedTable> all;
    for (int i = 1; i <= CCorvaneSysTables2000::kTableCount; i++)
        all.push_back({tables2000.GetTable(i - 1), CCorvaneSysTables2000::GetTableLayout(i)});
    for (int i = 1; i <= CCorvaneSysTables2005::kTableCount; i++)
        all.push_back({tables2008.GetTable(i), CCorvaneSysTables2005::GetTableLayout(i)});
    all.push_back({&tables2008.m_SysRSCols, CCorvaneSysTables2008::GetRSColsLayout()});
    return all;
}

TEST(SysTables, EveryDefinitionHasOneEntryPerColumnAnd49PhysicalIds)
{
    CCorvaneSysTables2000 tables2000;
    CCorvaneSysTables2008 tables2008;
    for (const DefinedTable& t : AllTables(tables2000, tables2008)) {
        ST_TableDefinition& table = *t.pTable;
        const INT_PTR n = t.pLayout->nColumnCount;
        SCOPED_TRACE(Narrow((LPCTSTR)table.m_strName));
        EXPECT_EQ(CString(t.pLayout->pszName), table.m_strName);
        EXPECT_EQ(n, table.m_Columns.m_Types.GetCount());
        EXPECT_EQ(n, table.m_Columns.m_Lengths.GetCount());
        EXPECT_EQ(n, table.m_Columns.m_Names.GetSize());
        EXPECT_EQ(n, table.m_Columns.m_ColumnIds.GetCount());
        EXPECT_EQ(n, table.m_Columns.m_Precisions.GetCount());
        EXPECT_EQ(n, table.m_Columns.m_Scales.GetCount());
        EXPECT_EQ(n, table.m_Columns.m_Wanted.GetCount());
        EXPECT_EQ(n, table.m_PlacementOffsets.GetCount());
        EXPECT_EQ(n, table.m_PlacementBitPositions.GetCount());
        EXPECT_EQ(n, table.m_PlacementIds.GetCount());
        EXPECT_EQ(0, table.m_IdentitySeeds.GetCount());
        EXPECT_EQ(0, table.m_IdentityIncrements.GetCount());
        ASSERT_EQ(kSysTableMaxColumns, table.m_Columns.m_PhysicalIds.GetCount());
        for (INT_PTR i = 0; i < kSysTableMaxColumns; i++)
            EXPECT_EQ(i + 1, ListAt(table.m_Columns.m_PhysicalIds, i));
        for (INT_PTR i = 0; i < n; i++) {
            const ST_SysColumnLayout& layout = t.pLayout->pColumns[i];
            EXPECT_EQ(CString(layout.pszName), table.m_Columns.m_Names[i]);
            EXPECT_EQ(layout.nType, ListAt(table.m_Columns.m_Types, i));
            EXPECT_EQ(layout.nLength, ListAt(table.m_Columns.m_Lengths, i));
            EXPECT_EQ((UINT)(i + 1), ListAt(table.m_Columns.m_ColumnIds, i));
            EXPECT_EQ(0, ListAt(table.m_Columns.m_Precisions, i));
            EXPECT_EQ(0, ListAt(table.m_Columns.m_Scales, i));
            EXPECT_EQ(layout.nWanted, ListAt(table.m_Columns.m_Wanted, i));
            EXPECT_EQ(layout.nOffset, ListAt(table.m_PlacementOffsets, i));
            EXPECT_EQ(0, ListAt(table.m_PlacementBitPositions, i));
            EXPECT_EQ((UINT)(i + 1), ListAt(table.m_PlacementIds, i));
        }
    }
}

// The irregular values of the catalog, checked where a slip in the tables would hide them.
TEST(SysTables, IrregularColumnsAreAsTheCatalogHasThem)
{
    CCorvaneSysTables2000 tables2000;
    CCorvaneSysTables2008 tables2008;

    ST_TableDefinition& sysObjects = *tables2000.GetTable(0);
    EXPECT_EQ(12, ListAt(sysObjects.m_PlacementOffsets, ColumnIndex(sysObjects, L"uid")));
    // Not decoded: info, base_schema_ver, replinfo, crdate, ftcatid. The status is (it marks the server's own
    // objects), and so are the columns' collation and colstat (it marks computed columns).
    std::set<std::wstring> unwanted;
    for (INT_PTR i = 0; i < sysObjects.m_Columns.m_Names.GetSize(); i++)
        if (ListAt(sysObjects.m_Columns.m_Wanted, i) == 0)
            unwanted.insert((LPCTSTR)sysObjects.m_Columns.m_Names[i]);
    EXPECT_EQ((std::set<std::wstring>{L"info", L"base_schema_ver", L"replinfo", L"crdate", L"ftcatid"}), unwanted);
    ST_TableDefinition& sysColumns = *tables2000.GetTable(1);
    for (const wchar_t* pszColumn : {L"collationid", L"colstat"})
        EXPECT_EQ(1, ListAt(sysColumns.m_Columns.m_Wanted, ColumnIndex(sysColumns, pszColumn))) << pszColumn;

    ST_TableDefinition& sysClsObjs = *tables2008.GetTable(14);
    int intprop = ColumnIndex(sysClsObjs, L"intprop");
    EXPECT_EQ(kSqlTypeVarBinary, ListAt(sysClsObjs.m_Columns.m_Types, intprop));
    EXPECT_EQ(15, ListAt(sysClsObjs.m_PlacementOffsets, intprop));
    EXPECT_EQ(4u, ListAt(sysClsObjs.m_Columns.m_Lengths, intprop));
    EXPECT_EQ(256u, ListAt(sysClsObjs.m_Columns.m_Lengths, ColumnIndex(sysClsObjs, L"name")));
    EXPECT_EQ(255u, ListAt(tables2008.GetTable(1)->m_Columns.m_Lengths, ColumnIndex(*tables2008.GetTable(1), L"name")));
    EXPECT_EQ(256u, ListAt(sysObjects.m_Columns.m_Lengths, ColumnIndex(sysObjects, L"name")));

    // Variable columns are numbered -1, -2, ... in their order in the record.
    ST_TableDefinition& sysOwners = *tables2008.GetTable(13);
    EXPECT_EQ(-1, ListAt(sysOwners.m_PlacementOffsets, ColumnIndex(sysOwners, L"name")));
    EXPECT_EQ(-4, ListAt(sysOwners.m_PlacementOffsets, ColumnIndex(sysOwners, L"dfltsch")));
    EXPECT_EQ((short)0xFFFC, ListAt(sysOwners.m_PlacementOffsets, ColumnIndex(sysOwners, L"dfltsch")));
}

// ---- Completeness tests ---------------------------------------------------------------------------

TEST(SysTables2000, CompleteWhenTheFirstFourTablesAreComplete)
{
    CCorvaneSysTables2000 tables;
    EXPECT_FALSE(tables.IsComplete());
    for (int i = 0; i < 4; i++) {
        EXPECT_FALSE(tables.IsComplete()) << "after " << i << " tables";
        tables.GetTable(i)->m_bComplete = 1;
    }
    EXPECT_TRUE(tables.IsComplete());  // tables 5 to 8 are not consulted

    tables.GetTable(2)->m_bComplete = 0;
    for (int i = 4; i < 8; i++)
        tables.GetTable(i)->m_bComplete = 1;
    EXPECT_FALSE(tables.IsComplete());
}

TEST(SysTables2008, CompleteNeedsAllFifteenTables)
{
    CCorvaneSysTables2008 tables;
    for (int i = 1; i <= 14; i++)
        tables.GetTable(i)->m_bComplete = 1;
    EXPECT_TRUE(tables.CCorvaneSysTables2005::IsComplete());
    EXPECT_FALSE(tables.IsComplete());  // the rowset-columns table has not yielded rows
    tables.m_SysRSCols.m_bComplete = 1;
    EXPECT_TRUE(tables.IsComplete());
    for (int missing = 1; missing <= 14; missing++) {
        tables.GetTable(missing)->m_bComplete = 0;
        EXPECT_FALSE(tables.IsComplete()) << "table " << missing << " missing";
        tables.GetTable(missing)->m_bComplete = 1;
    }
}

// ---- The definitions against the real catalogs ----------------------------------------------------

// Index id of the data pages that hold each catalog table's rows in the sample files.
int CatalogIndexId(UINT nObjectId, bool b2000)
{
    if (b2000)
        return 0;
    switch (nObjectId) {
    case 3: case 4: case 5: case 7: case 13:
        return 0;
    default:
        return 1;
    }
}

bool IsLaterThan2005(int nBootVersion)
{
    return nBootVersion > 612;
}

// Fixed columns that lie behind the fixed part of the real records: the bytes there are the record's
// column count and null bitmap. SQL Server 2000 computes SysColumns.status; SysRSCols.dbfragid is gone
// from the records of some later files (not all: the 2016 file still has it).
bool ExpectedBehindFixedPart(const CString& table, const CString& column, const std::wstring& file)
{
    if (table == L"SysColumns" && column == L"status")
        return true;
    const std::set<std::wstring> filesWithoutFragmentId = {
        L"2012_MvcMusicStore.mdf", L"2012_pubs_upgraded_from2000.mdf", L"2014_pubs.mdf",
        L"2017_dnn_Database_upgraded_from2005.mdf", L"2019_Alloy_upgraded_from2012.mdf",
    };
    return table == L"SysRSCols" && column == L"dbfragid" && filesWithoutFragmentId.count(file) != 0;
}

// The tables of a file's catalog set whose rows the engine reads for that version.
std::vector<DefinedTable> TablesOfFile(int nBootVersion, CCorvaneSysTables2000& tables2000, CCorvaneSysTables2008& tables2008)
{
    std::vector<DefinedTable> tables;
    if (nBootVersion < 600) {
        for (int i = 1; i <= CCorvaneSysTables2000::kTableCount; i++)
            tables.push_back({tables2000.GetTable(i - 1), CCorvaneSysTables2000::GetTableLayout(i)});
        return tables;
    }
    for (int i = 1; i <= CCorvaneSysTables2005::kTableCount; i++) {
        // 2008 and later keep the rowset columns in SysRSCols; pages with the old object ids 4 and 13 in
        // their files are leftovers of older versions.
        if (IsLaterThan2005(nBootVersion) && (i == 5 || i == 6))
            continue;
        tables.push_back({tables2008.GetTable(i), CCorvaneSysTables2005::GetTableLayout(i)});
    }
    if (IsLaterThan2005(nBootVersion))
        tables.push_back({&tables2008.m_SysRSCols, CCorvaneSysTables2008::GetRSColsLayout()});
    return tables;
}

// Every fixed column of each catalog definition fits the fixed part (bytes 4 ... F-1) of the real
// records of its table, F taken as the length most of the table's records share (leftover pages of older
// versions stay a minority); the known exceptions lie behind it.
TEST(SysTablesOnRealFiles, FixedColumnsFitTheRecordsFixedPart)
{
    for (const std::wstring& file : SampleMdfFiles()) {
        SCOPED_TRACE(Narrow(file));
        int nVersion = BootPageVersion(file);
        CPageFile pages;
        OpenSample(pages, file);
        CCorvaneSysTables2000 tables2000;
        CCorvaneSysTables2008 tables2008;
        int nTablesWithRows = 0;
        for (const DefinedTable& t : TablesOfFile(nVersion, tables2000, tables2008)) {
            ST_TableDefinition& table = *t.pTable;
            SCOPED_TRACE(Narrow((LPCTSTR)table.m_strName));
            std::map<UINT, int> fixedEnds;
            int nRecords = 0;
            ForEachCatalogRecord(pages, t.pLayout->nObjectId, CatalogIndexId(t.pLayout->nObjectId, nVersion < 600),
                                 [&](UINT, const BYTE* pPage, UINT nRecord) {
                                     fixedEnds[PageWord(pPage, nRecord + 2)]++;
                                     nRecords++;
                                 });
            if (nRecords == 0)
                continue;
            nTablesWithRows++;
            auto modal = fixedEnds.begin();
            for (auto it = fixedEnds.begin(); it != fixedEnds.end(); ++it)
                if (it->second > modal->second)
                    modal = it;
            UINT nFixedEnd = modal->first;
            EXPECT_GE(modal->second * 10, nRecords * 9) << "records of one length";

            for (INT_PTR i = 0; i < table.m_Columns.m_Names.GetSize(); i++) {
                short nOffset = ListAt(table.m_PlacementOffsets, i);
                if (nOffset <= 0)
                    continue;
                UINT nEnd = (UINT)nOffset + ListAt(table.m_Columns.m_Lengths, i);
                const CString& column = table.m_Columns.m_Names[i];
                if (ExpectedBehindFixedPart(table.m_strName, column, file)) {
                    EXPECT_GT(nEnd, nFixedEnd) << Narrow((LPCTSTR)column);
                } else {
                    EXPECT_LE(nEnd, nFixedEnd) << Narrow((LPCTSTR)column) << " ends at " << nEnd;
                }
                EXPECT_GE(nOffset, 4) << Narrow((LPCTSTR)column);
            }
        }
        EXPECT_GE(nTablesWithRows, nVersion < 600 ? 6 : 12);  // SysProperties and mostly SysXprops have no rows
    }
}

// User tables and their row counts, read through the definitions' offsets from the real catalog:
// SysObjects and SysIndexes for SQL Server 2000, SysSchObjs and SysRowSets from 2005 on.
std::map<std::wstring, LONGLONG> UserTableRowCounts(const std::wstring& file)
{
    std::map<std::wstring, LONGLONG> result;
    int nVersion = BootPageVersion(file);
    CPageFile pages;
    OpenSample(pages, file);
    // Where the two catalogs keep the same facts: the object catalog (object id, index id, type column)
    // and the rowset catalog (object id, index id or partition column, object and row-count columns).
    struct CatalogPlaces
    {
        ST_TableDefinition* pObjects;
        UINT nObjectsId;
        int nObjectsIndex;
        const wchar_t* pszType;
        ST_TableDefinition* pRowsets;
        UINT nRowsetsId;
        const wchar_t* pszIndexColumn;
        const wchar_t* pszObjectColumn;
        const wchar_t* pszRowsColumn;
    };
    CCorvaneSysTables2000 tables2000;
    CCorvaneSysTables2008 tables2008;
    const CatalogPlaces places = nVersion < 600
        ? CatalogPlaces{tables2000.GetTable(0), 1, 0, L"xtype", tables2000.GetTable(2), 2, L"indid", L"id", L"rowcnt"}
        : CatalogPlaces{tables2008.GetTable(1), 34, 1, L"type", tables2008.GetTable(4), 5, L"idminor", L"idmajor",
                        L"rcrows"};
    ST_TableDefinition& objects = *places.pObjects;
    ST_TableDefinition& rowsets = *places.pRowsets;
    std::map<LONGLONG, std::wstring> names;
    std::map<LONGLONG, LONGLONG> counts;
    ForEachCatalogRecord(pages, places.nObjectsId, places.nObjectsIndex, [&](UINT, const BYTE* pPage, UINT r) {
        if (CellAnsi(CatalogCell(objects, pPage, r, places.pszType)) == "U ")
            names[CellInteger(CatalogCell(objects, pPage, r, L"id"))] =
                CellUnicode(CatalogCell(objects, pPage, r, L"name"));
    });
    ForEachCatalogRecord(pages, places.nRowsetsId, 0, [&](UINT, const BYTE* pPage, UINT r) {
        LONGLONG nIndex = CellInteger(CatalogCell(rowsets, pPage, r, places.pszIndexColumn));
        if (nIndex == 0 || nIndex == 1)
            counts[CellInteger(CatalogCell(rowsets, pPage, r, places.pszObjectColumn))] =
                CellInteger(CatalogCell(rowsets, pPage, r, places.pszRowsColumn));
    });
    for (const auto& entry : names)
        if (counts.count(entry.first))
            result[entry.second] = counts[entry.first];
    return result;
}

struct KnownTableCount
{
    const wchar_t* pszFile;
    const wchar_t* pszTable;
    LONGLONG nRows;
};

// Row counts known from outside the project (the sample files' notes), and the owners' edits visible in
// the files (2005_pubs titles 19, 2012_pubs sales 22, 2014_pubs authors 22).
const KnownTableCount kKnownCounts[] = {
    {L"2000_pubs.mdf", L"authors", 23},       {L"2000_pubs.mdf", L"employee", 43},
    {L"2000_pubs.mdf", L"roysched", 86},      {L"2000_pubs.mdf", L"titles", 18},
    {L"2000_northwnd.mdf", L"Order Details", 2155}, {L"2000_northwnd.mdf", L"Orders", 830},
    {L"2000_northwnd.mdf", L"Customers", 91}, {L"2000_northwnd.mdf", L"CustomerDemographics", 0},
    {L"2005_pubs.mdf", L"authors", 23},       {L"2005_pubs.mdf", L"titles", 19},
    {L"2005_pubs_upgraded_from2000.mdf", L"sales", 21},
    {L"2005ctp_ProSSEAppsCh07.mdf", L"Students", 2}, {L"2005ctp_ProSSEAppsCh07.mdf", L"ClassGrades", 3},
    {L"2008_northwnd.mdf", L"Order Details", 2155}, {L"2008_northwnd.mdf", L"Territories", 53},
    {L"2008R2_Bookshop.mdf", L"Author", 3},   {L"2008R2_Bookshop.mdf", L"Book", 6},
    {L"2012_MvcMusicStore.mdf", L"Albums", 246}, {L"2012_MvcMusicStore.mdf", L"Artists", 137},
    {L"2012_MvcMusicStore.mdf", L"__MigrationHistory", 1},
    {L"2012_pubs_upgraded_from2000.mdf", L"sales", 22},
    {L"2014_pubs.mdf", L"authors", 22},       {L"2014_pubs.mdf", L"titleauthor", 25},
    {L"2016_db_Examination_upgraded_from2000.mdf", L"tb_Student", 4},
    {L"2016_db_Examination_upgraded_from2000.mdf", L"tb_Administrator", 2},
};

TEST(SysTablesOnRealFiles, CatalogOffsetsGiveTheKnownRowCounts)
{
    std::map<std::wstring, std::map<std::wstring, LONGLONG>> byFile;
    for (const KnownTableCount& known : kKnownCounts) {
        if (!byFile.count(known.pszFile))
            byFile[known.pszFile] = UserTableRowCounts(known.pszFile);
        const auto& counts = byFile[known.pszFile];
        auto it = counts.find(known.pszTable);
        ASSERT_NE(counts.end(), it) << Narrow(known.pszFile) << " " << Narrow(known.pszTable);
        EXPECT_EQ(known.nRows, it->second) << Narrow(known.pszFile) << " " << Narrow(known.pszTable);
    }
    EXPECT_EQ(11u, byFile[L"2000_pubs.mdf"].size());
    EXPECT_EQ(13u, byFile[L"2000_northwnd.mdf"].size());
    EXPECT_EQ(2u, byFile[L"2008R2_Bookshop.mdf"].size());
}

}  // namespace
