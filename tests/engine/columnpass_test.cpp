// The column-information pass on catalog rows built in memory, in both scan modes and for SQL Server 2000,
// 2005 and 2008 and later: one file per object, the columns and their placement, identity values, rows of
// one object split over the catalog, abort and write failures, and the progress messages.
#include "catalog_rows_support.h"

#include <tuple>

// The file's own names, apart from those of the sources compiled beside it.
namespace columnpass_test {

using catalog_rows::Bytes;
using catalog_rows::Cells;
using catalog_rows::Le;
using catalog_rows::I8;
using catalog_rows::I16;
using catalog_rows::I32;
using catalog_rows::I64;
using catalog_rows::Wide;
using catalog_rows::Concat;
using catalog_rows::W;
using catalog_rows::Narrow;
using catalog_rows::Values;
using catalog_rows::Names;
using catalog_rows::AddCatalogRow;
using catalog_rows::TempRoot;
using catalog_rows::LoadColumnInfoOf;
using catalog_rows::ColumnInfoFiles;
using catalog_rows::PumpWindow;
using catalog_rows::ScanModeName;
using catalog_rows::kAllVersions;
using catalog_rows::kAllScanModes;
using catalog_rows::VersionAndScanName;

namespace {

// ---- Catalog rows -------------------------------------------------------------------------------------

// One column of a user table as the test describes it; the helpers below turn it into a catalog row.
struct Col
{
    UINT nObjectId;
    UINT nColumnId;
    std::wstring strName;
    UINT nType;
    int nLength;
    Bytes identity = {};        // autoval (2000) / idtval (2005 and later) cell; empty: none
    short nOffset = 0;          // 2000: xoffset
    BYTE nBit = 0;              // 2000: bitpos
    short nColOrder = 0;        // 2000: colorder (0: the column id)
    BYTE nPrecision = 0;
    BYTE nScale = 0;
    int nUserType = 0;          // 2005 and later: utype (0: the type)
};

void AddSysColumnsRow(CCorvaneSQLParser& parser, const Col& c)
{
    Cells cells = {
        {L"name", Wide(c.strName)},
        {L"id", I32(c.nObjectId)},
        {L"xtype", I8(c.nType)},
        {L"length", I16(c.nLength)},
        {L"xprec", I8(c.nPrecision)},
        {L"xscale", I8(c.nScale)},
        {L"colid", I16(static_cast<int>(c.nColumnId))},
        {L"xoffset", I16(c.nOffset)},
        {L"bitpos", I8(c.nBit)},
        {L"colorder", I16(c.nColOrder != 0 ? c.nColOrder : static_cast<short>(c.nColumnId))},
        {L"autoval", c.identity},
    };
    AddCatalogRow(*parser.m_SysTables2000.GetTable(1), parser.m_nScanMode, cells);
}

void AddSysColParsRow(CCorvaneSQLParser& parser, const Col& c)
{
    Cells cells = {
        {L"id", I32(c.nObjectId)},
        {L"number", I16(0)},
        {L"colid", I32(c.nColumnId)},
        {L"name", Wide(c.strName)},
        {L"xtype", I8(c.nType)},
        {L"utype", I32(c.nUserType != 0 ? c.nUserType : static_cast<int>(c.nType))},
        {L"length", I16(c.nLength)},
        {L"prec", I8(c.nPrecision)},
        {L"scale", I8(c.nScale)},
        {L"idtval", c.identity},
    };
    AddCatalogRow(*parser.m_SysTables2008.GetTable(2), parser.m_nScanMode, cells);
}

void AddColumnRow(CCorvaneSQLParser& parser, const Col& c)
{
    if (parser.m_nSqlVersion == kSqlVersion2000)
        AddSysColumnsRow(parser, c);
    else
        AddSysColParsRow(parser, c);
}

void AddRowset(CCorvaneSQLParser& parser, UINT nObjectId, int nIndexId, ULONGLONG nRowset)
{
    AddCatalogRow(*parser.m_SysTables2008.GetTable(4), parser.m_nScanMode,
                  {{L"rowsetid", I64(nRowset)}, {L"idmajor", I32(nObjectId)}, {L"idminor", I32(nIndexId)}});
}

void AddAllocUnit(CCorvaneSQLParser& parser, ULONGLONG nOwner, int nType, ULONGLONG nAllocUnit)
{
    AddCatalogRow(*parser.m_SysTables2008.GetTable(7), parser.m_nScanMode,
                  {{L"auid", I64(nAllocUnit)}, {L"type", I8(nType)}, {L"ownerid", I64(nOwner)}});
}

// SQL Server 2008 and later: one rowset column (offset and bit position as the catalog's int and smallint).
void AddRsCol(CCorvaneSQLParser& parser, ULONGLONG nRowset, UINT nRsColId, UINT nHbColId, int nOffset, int nBit = 0)
{
    AddCatalogRow(parser.m_SysTables2008.m_SysRSCols, parser.m_nScanMode,
                  {{L"rsid", I64(nRowset)}, {L"rscolid", I32(nRsColId)}, {L"hbcolid", I32(nHbColId)},
                   {L"offset", I32(nOffset)}, {L"bitpos", I16(nBit)}});
}

// SQL Server 2005: the same through the rowset-columns and heap/B-tree-columns tables.
void AddRowsetColumn(CCorvaneSQLParser& parser, ULONGLONG nRowset, UINT nRowsetColId, UINT nHobtColId)
{
    AddCatalogRow(*parser.m_SysTables2008.GetTable(5), parser.m_nScanMode,
                  {{L"rowsetid", I64(nRowset)}, {L"rowsetcolid", I32(nRowsetColId)}, {L"hobtcolid", I32(nHobtColId)}});
}

void AddHobtColumn(CCorvaneSQLParser& parser, ULONGLONG nHobt, UINT nHobtColumnId, int nOffset, int nBit = 0)
{
    AddCatalogRow(*parser.m_SysTables2008.GetTable(6), parser.m_nScanMode,
                  {{L"hobtid", I64(nHobt)}, {L"hobtcolumnid", I32(nHobtColumnId)}, {L"offsetleaf", I16(nOffset)},
                   {L"bitposleaf", I8(nBit)}});
}

// The layout of SQL Server 2005 and later for a table whose rowset columns 1..n are physical columns 1..n
// at the given offsets.
void AddSimpleLayout(CCorvaneSQLParser& parser, UINT nObjectId, ULONGLONG nRowset, ULONGLONG nAllocUnit,
                     const std::vector<int>& offsets)
{
    AddRowset(parser, nObjectId, 1, nRowset);
    AddAllocUnit(parser, nRowset, 1, nAllocUnit);
    for (size_t i = 0; i < offsets.size(); i++) {
        UINT nColumn = static_cast<UINT>(i + 1);
        if (parser.m_nSqlVersion == kSqlVersion2008) {
            AddRsCol(parser, nRowset, nColumn, nColumn, offsets[i]);
        } else {
            AddRowsetColumn(parser, nRowset, nColumn, nColumn);
            AddHobtColumn(parser, nRowset, nColumn, offsets[i]);
        }
    }
}

// ---- Identity cells ---------------------------------------------------------------------------------------

// current value, increment, seed in the column's width, then the flag byte.
Bytes IdentityCell(int nWidth, long long nCurrent, long long nIncrement, long long nSeed, BYTE nFlags = 0x82)
{
    return Concat({Le(static_cast<unsigned long long>(nCurrent), nWidth),
                   Le(static_cast<unsigned long long>(nIncrement), nWidth),
                   Le(static_cast<unsigned long long>(nSeed), nWidth), I8(nFlags)});
}

// A decimal value of nWidth bytes: sign byte (1 positive) and the magnitude.
Bytes DecimalValue(int nWidth, long long nValue)
{
    unsigned long long magnitude = nValue < 0 ? 0ULL - static_cast<unsigned long long>(nValue)
                                              : static_cast<unsigned long long>(nValue);
    Bytes bytes = I8(nValue < 0 ? 0 : 1);
    Bytes rest = Le(magnitude, std::min(nWidth - 1, 8));
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    bytes.resize(static_cast<size_t>(nWidth), 0);
    return bytes;
}

// The pass of the engine's scan mode, then every file written (the pass gathers; files are written when asked for).
bool PassAndFiles(CCorvaneSQLParser& parser)
{
    bool bGathered = parser.m_nScanMode == kScanModeStandard ? parser.ParseUserTableColumnInfo()
                                                             : parser.ParseUserTableColumnInfoAdvanced();
    return bGathered && parser.WriteColumnInfoFiles();
}

// ---- The fixture: one engine object per test, with its temporary root, pump and progress window --------

class ColumnPass : public ::testing::TestWithParam<std::tuple<int, int>>
{
protected:
    void SetUp() override
    {
        parser.m_nSqlVersion = std::get<0>(GetParam());
        parser.m_nScanMode = std::get<1>(GetParam());
        window.Hand(parser);
    }

    bool Run()
    {
        return PassAndFiles(parser);
    }

    bool Is2000() const { return parser.m_nSqlVersion == kSqlVersion2000; }

    // Columns of an object read back from its file.
    std::vector<std::wstring> ColumnNames(UINT nObjectId)
    {
        ST_TableDefinition table;
        EXPECT_TRUE(LoadColumnInfoOf(nObjectId, table)) << "object " << nObjectId;
        return Names(table.m_Columns.m_Names);
    }

    TempRoot root;
    CCorvaneSQLParser parser;
    PumpWindow window;
};

INSTANTIATE_TEST_SUITE_P(AllVersionsAndScans, ColumnPass,
                         ::testing::Combine(::testing::ValuesIn(kAllVersions), ::testing::ValuesIn(kAllScanModes)),
                         VersionAndScanName);

}  // namespace

// ---- One file per object ------------------------------------------------------------------------------

TEST_P(ColumnPass, EmptyCatalogWritesNothingAndSendsTheRangeOne)
{
    EXPECT_TRUE(Run());
    EXPECT_TRUE(ColumnInfoFiles().empty());
    EXPECT_EQ(std::vector<LPARAM>{1}, window.ranges);
    EXPECT_EQ(0, window.nSteps);
    EXPECT_EQ(0, window.nBadParameters);
}

TEST_P(ColumnPass, OneFilePerObjectWithItsColumns)
{
    AddColumnRow(parser, {5, 1, L"a", kSqlTypeInt, 4});
    AddColumnRow(parser, {5, 2, L"b", kSqlTypeNVarChar, 100});
    AddColumnRow(parser, {7, 1, L"x", kSqlTypeDateTime, 8});
    AddColumnRow(parser, {7, 2, L"y", kSqlTypeVarChar, 20});
    AddColumnRow(parser, {7, 3, L"z", kSqlTypeBit, 1});
    ASSERT_TRUE(Run());

    EXPECT_EQ((std::vector<std::wstring>{L"ColumnInfo_5_Temp", L"ColumnInfo_7_Temp"}), ColumnInfoFiles());
    EXPECT_EQ((std::vector<std::wstring>{L"a", L"b"}), ColumnNames(5));
    EXPECT_EQ((std::vector<std::wstring>{L"x", L"y", L"z"}), ColumnNames(7));
    ST_TableDefinition table;
    ASSERT_TRUE(LoadColumnInfoOf(7, table));
    EXPECT_EQ((std::vector<UINT>{kSqlTypeDateTime, kSqlTypeVarChar, kSqlTypeBit}), Values(table.m_Columns.m_Types));
    EXPECT_EQ((std::vector<UINT>{8, 20, 1}), Values(table.m_Columns.m_Lengths));
    EXPECT_EQ((std::vector<UINT>{1, 2, 3}), Values(table.m_Columns.m_ColumnIds));
    EXPECT_EQ((std::vector<int>{1, 1, 1}), Values(table.m_Columns.m_Wanted));
    EXPECT_FALSE(table.HasIdentityColumn());

    // One range message (rows + 1) and one step per catalog row; one pump call per row at least.
    EXPECT_EQ(std::vector<LPARAM>{6}, window.ranges);
    EXPECT_EQ(5, window.nSteps);
    EXPECT_EQ(0, window.nBadParameters);
    EXPECT_GE(window.nCalls, 5);
}

TEST_P(ColumnPass, MaxLengthColumnsGetLength65535)
{
    AddColumnRow(parser, {9, 1, L"doc", kSqlTypeNVarChar, -1});
    ASSERT_TRUE(Run());
    ST_TableDefinition table;
    ASSERT_TRUE(LoadColumnInfoOf(9, table));
    EXPECT_EQ(std::vector<UINT>{65535}, Values(table.m_Columns.m_Lengths));
}

// A damaged page chain can deliver an object's catalog rows in several runs, with other objects' rows in
// between, out of order, or twice: every object still gets one file with all its columns, each once, in
// column-id order.
TEST_P(ColumnPass, RowsOfOneObjectSplitOverTheCatalogGiveOneCompleteFile)
{
    AddColumnRow(parser, {5, 1, L"a", kSqlTypeInt, 4});
    AddColumnRow(parser, {5, 2, L"b", kSqlTypeInt, 4});
    AddColumnRow(parser, {7, 1, L"x", kSqlTypeInt, 4});
    AddColumnRow(parser, {5, 3, L"c", kSqlTypeInt, 4});
    AddColumnRow(parser, {8, 2, L"q", kSqlTypeInt, 4});      // the second half of object 8 comes first
    AddColumnRow(parser, {7, 2, L"y", kSqlTypeInt, 4});
    AddColumnRow(parser, {8, 1, L"p", kSqlTypeInt, 4});
    AddColumnRow(parser, {5, 2, L"b", kSqlTypeInt, 4});      // a row met a second time
    ASSERT_TRUE(Run());

    EXPECT_EQ((std::vector<std::wstring>{L"ColumnInfo_5_Temp", L"ColumnInfo_7_Temp", L"ColumnInfo_8_Temp"}),
              ColumnInfoFiles());
    EXPECT_EQ((std::vector<std::wstring>{L"a", L"b", L"c"}), ColumnNames(5));
    EXPECT_EQ((std::vector<std::wstring>{L"x", L"y"}), ColumnNames(7));
    EXPECT_EQ((std::vector<std::wstring>{L"p", L"q"}), ColumnNames(8));
    ST_TableDefinition table;
    ASSERT_TRUE(LoadColumnInfoOf(8, table));
    EXPECT_EQ((std::vector<UINT>{1, 2}), Values(table.m_Columns.m_ColumnIds));
    if (Is2000()) {
        // The placement travels with its column.
        EXPECT_EQ((std::vector<UINT>{1, 2}), Values(table.m_PlacementIds));
        EXPECT_EQ((std::vector<short>{1, 2}), Values(table.m_Columns.m_PhysicalIds));
    }
}

TEST_P(ColumnPass, RowsWithoutObjectIdGiveNoFile)
{
    AddCatalogRow(Is2000() ? *parser.m_SysTables2000.GetTable(1) : *parser.m_SysTables2008.GetTable(2),
                  parser.m_nScanMode, {{L"name", Wide(L"lost")}});
    AddColumnRow(parser, {5, 1, L"a", kSqlTypeInt, 4});
    ASSERT_TRUE(Run());
    EXPECT_EQ(std::vector<std::wstring>{L"ColumnInfo_5_Temp"}, ColumnInfoFiles());
}

// ---- Identity --------------------------------------------------------------------------------------------

struct IdentityCase
{
    const char* pszName;
    UINT nType;
    int nLength;
    Bytes cell;
    bool bIdentity;
    LONGLONG nSeed;
    LONGLONG nIncrement;
};

TEST_P(ColumnPass, IdentitySeedsAndIncrementsByColumnWidth)
{
    const IdentityCase cases[] = {
        {"int 1,1", kSqlTypeInt, 4, IdentityCell(4, 11077, 1, 1), true, 1, 1},
        {"int seed 0", kSqlTypeInt, 4, IdentityCell(4, 0, 1, 0), true, 0, 1},
        {"int negative seed", kSqlTypeInt, 4, IdentityCell(4, -3, 2, -5), true, -5, 2},
        {"int negative increment", kSqlTypeInt, 4, IdentityCell(4, 90, -1, 100, 0x00), true, 100, -1},
        {"int flag byte 0", kSqlTypeInt, 4, IdentityCell(4, 8, 1, 1, 0x00), true, 1, 1},
        {"smallint", kSqlTypeSmallInt, 2, IdentityCell(2, 14, 1, 1), true, 1, 1},
        {"smallint negative seed", kSqlTypeSmallInt, 2, IdentityCell(2, -100, 10, -32768), true, -32768, 10},
        {"tinyint", kSqlTypeTinyInt, 1, IdentityCell(1, 200, 1, 200), true, 200, 1},
        {"bigint", kSqlTypeBigInt, 8, IdentityCell(8, 5, 1, 1), true, 1, 1},
        {"bigint 64-bit values", kSqlTypeBigInt, 8, IdentityCell(8, 0, 3000000000LL, 5000000000LL), true, 5000000000LL,
         3000000000LL},
        {"bigint lowest seed", kSqlTypeBigInt, 8, IdentityCell(8, 0, 1, -9000000000000000000LL), true, -9000000000000000000LL, 1},
        {"decimal(18,0)", kSqlTypeDecimal, 9,
         Concat({DecimalValue(9, 12), DecimalValue(9, 1), DecimalValue(9, 1000000000000LL), I8(0x82)}), true,
         1000000000000LL, 1},
        {"numeric(9,0) negative", kSqlTypeNumeric, 5,
         Concat({DecimalValue(5, -7), DecimalValue(5, -1), DecimalValue(5, -7), I8(0)}), true, -7, -1},
        // No identity: nothing, or cells that do not fit the column's type.
        {"no cell", kSqlTypeInt, 4, {}, false, 0, 0},
        {"increment 0", kSqlTypeInt, 4, IdentityCell(4, 1, 0, 1), false, 0, 0},
        {"int cell of 12 bytes", kSqlTypeInt, 4, Concat({I32(1), I32(1), I32(1)}), false, 0, 0},
        {"int cell of bigint width", kSqlTypeInt, 4, IdentityCell(8, 1, 1, 1), false, 0, 0},
        {"varchar with a long cell", kSqlTypeVarChar, 30,
         Bytes{0x00, 0x00, 0x00, 0x30, 0x00, 0x2e, 0x00, 0x23, 0x9b, 0x2c, 0x18, 0x34, 0x01, 0x34, 0x00, 0x02}, false,
         0, 0},
        {"datetime", kSqlTypeDateTime, 8, IdentityCell(8, 1, 1, 1), false, 0, 0},
        {"decimal(38,0) beyond 64 bits", kSqlTypeDecimal, 17,
         Concat({Bytes(17, 0xFF), DecimalValue(17, 1), Concat({I8(1), Bytes(16, 0xFF)}), I8(0)}), false, 0, 0},
    };
    UINT nColumn = 1;
    for (const IdentityCase& c : cases)
        AddColumnRow(parser, {42, nColumn++, std::wstring(c.pszName, c.pszName + strlen(c.pszName)), c.nType,
                              c.nLength, c.cell});
    ASSERT_TRUE(Run());
    ST_TableDefinition table;
    ASSERT_TRUE(LoadColumnInfoOf(42, table));
    ASSERT_EQ(static_cast<INT_PTR>(sizeof(cases) / sizeof(cases[0])), table.m_IdentitySeeds.GetCount());
    for (INT_PTR i = 0; i < table.m_IdentitySeeds.GetCount(); i++) {
        const IdentityCase& c = cases[i];
        LONGLONG nSeed = 99, nIncrement = 99;
        EXPECT_EQ(c.bIdentity, table.IsIdentityColumn(i, &nSeed, &nIncrement)) << c.pszName;
        EXPECT_EQ(c.nSeed, nSeed) << c.pszName;
        EXPECT_EQ(c.nIncrement, nIncrement) << c.pszName;
    }
}

// ---- Abort and write failures ---------------------------------------------------------------------------

TEST_P(ColumnPass, AbortWritesTheColumnsReadSoFar)
{
    for (UINT c = 1; c <= 5; c++)
        AddColumnRow(parser, {5, c, std::wstring(1, static_cast<wchar_t>(L'a' + c - 1)), 56, 4});
    AddColumnRow(parser, {7, 1, L"x", kSqlTypeInt, 4});
    // No rowset tables: the pump is called once per catalog row, before the row. The third call aborts.
    window.nAbortAt = 3;
    EXPECT_TRUE(Run());
    EXPECT_EQ(std::vector<std::wstring>{L"ColumnInfo_5_Temp"}, ColumnInfoFiles());
    EXPECT_EQ((std::vector<std::wstring>{L"a", L"b"}), ColumnNames(5));
    EXPECT_EQ(2, window.nSteps);
}

TEST_P(ColumnPass, AbortAtTheFirstRowWritesNothing)
{
    AddColumnRow(parser, {5, 1, L"a", kSqlTypeInt, 4});
    window.nAbortAt = 1;
    EXPECT_TRUE(Run());
    EXPECT_TRUE(ColumnInfoFiles().empty());
}

TEST_P(ColumnPass, AFileThatCannotBeWrittenEndsThePassWithItsReason)
{
    AddColumnRow(parser, {5, 1, L"a", kSqlTypeInt, 4});
    AddColumnRow(parser, {7, 1, L"x", kSqlTypeInt, 4});
    AddColumnRow(parser, {9, 1, L"z", kSqlTypeInt, 4});
    // A folder where the second object's file belongs: the file cannot be created.
    ASSERT_TRUE(CreateFolderTree(GetColumnInfoFolder() + L"ColumnInfo_7_Temp\\"));
    EXPECT_FALSE(Run());
    EXPECT_FALSE(parser.GetLastErrorText().IsEmpty());
    EXPECT_NE(-1, parser.GetLastErrorText().Find(L"ColumnInfo_7_Temp"));
    // The files are written by several threads: the file before the failed one is there, a file after it may be.
    std::vector<std::wstring> files = ColumnInfoFiles();
    EXPECT_EQ(L"ColumnInfo_5_Temp", files.empty() ? L"" : files.front());
}

// Without a temporary root no file can be made: rows in memory then fail the pass with a reason; spooled
// rows cannot even be read, so nothing is to be written.
TEST_P(ColumnPass, NoTemporaryRootIsAFailureWithAReason)
{
    AddColumnRow(parser, {5, 1, L"a", kSqlTypeInt, 4});
    CFileManager::SetTempRoot(CString());
    if (parser.m_nScanMode == kScanModeStandard) {
        EXPECT_FALSE(Run());
        EXPECT_FALSE(parser.GetLastErrorText().IsEmpty());
    } else {
        EXPECT_TRUE(Run());
        EXPECT_TRUE(parser.GetLastErrorText().IsEmpty());
    }
}

// ---- SQL Server 2000: placement from SysColumns -----------------------------------------------------------

TEST(ColumnPass2000, PlacementComesFromTheColumnRows)
{
    for (int nScanMode : kAllScanModes) {
        SCOPED_TRACE(ScanModeName(nScanMode));
        TempRoot root;
        CCorvaneSQLParser parser;
        parser.m_nSqlVersion = kSqlVersion2000;
        parser.m_nScanMode = nScanMode;
        // A table whose clustered key (column 3) is stored first: colorder is the physical id.
        AddSysColumnsRow(parser, {11, 1, L"id", kSqlTypeInt, 4, {}, 8, 0, 2});
        AddSysColumnsRow(parser, {11, 2, L"name", kSqlTypeVarChar, 40, {}, -1, 0, 3});
        AddSysColumnsRow(parser, {11, 3, L"key", kSqlTypeChar, 4, {}, 4, 0, 1});
        AddSysColumnsRow(parser, {11, 4, L"note", kSqlTypeVarChar, 10, {}, -2, 0, 4});
        AddSysColumnsRow(parser, {11, 5, L"flag", kSqlTypeBit, 1, {}, 12, 3, 5});
        ASSERT_TRUE(PassAndFiles(parser));
        ST_TableDefinition table;
        ASSERT_TRUE(LoadColumnInfoOf(11, table));
        EXPECT_EQ((std::vector<UINT>{1, 2, 3, 4, 5}), Values(table.m_Columns.m_ColumnIds));
        EXPECT_EQ((std::vector<short>{2, 3, 1, 4, 5}), Values(table.m_Columns.m_PhysicalIds));
        EXPECT_EQ((std::vector<short>{8, -1, 4, -2, 12}), Values(table.m_PlacementOffsets));
        EXPECT_EQ((std::vector<BYTE>{0, 0, 0, 0, 3}), Values(table.m_PlacementBitPositions));
        EXPECT_EQ((std::vector<UINT>{1, 2, 3, 4, 5}), Values(table.m_PlacementIds));
        EXPECT_EQ(0u, table.m_nAllocUnitId);
    }
}

// ---- SQL Server 2005 and later: placement from the rowset tables ------------------------------------------

class ColumnPassLater : public ColumnPass
{
};

INSTANTIATE_TEST_SUITE_P(LaterVersions, ColumnPassLater,
                         ::testing::Combine(::testing::Values(kSqlVersion2005, kSqlVersion2008),
                                            ::testing::ValuesIn(kAllScanModes)),
                         VersionAndScanName);

TEST_P(ColumnPassLater, PhysicalIdsPlacementAndAllocationUnitFromTheRowset)
{
    // Columns 1, 2 and 4 (column 3 was dropped); rowset columns 1, 2, 3 stored as physical columns 3, 1, 2.
    AddColumnRow(parser, {21, 1, L"a", kSqlTypeInt, 4});
    AddColumnRow(parser, {21, 2, L"b", kSqlTypeChar, 10});
    AddColumnRow(parser, {21, 4, L"d", kSqlTypeVarChar, 50});
    AddRowset(parser, 21, 1, 72057594038321152ULL);
    AddAllocUnit(parser, 72057594038321152ULL, 1, 72057594043564032ULL);
    AddAllocUnit(parser, 72057594038321152ULL, 3, 99);        // large-object data: not the table's pages
    const UINT physical[] = {3, 1, 2};
    const int offsets[] = {4, 14, -1};
    for (UINT c = 1; c <= 3; c++) {
        if (parser.m_nSqlVersion == kSqlVersion2008) {
            AddRsCol(parser, 72057594038321152ULL, c, physical[c - 1], offsets[physical[c - 1] - 1]);
        } else {
            AddRowsetColumn(parser, 72057594038321152ULL, c, physical[c - 1]);
        }
    }
    if (parser.m_nSqlVersion == kSqlVersion2005) {
        for (UINT p = 1; p <= 3; p++)
            AddHobtColumn(parser, 72057594038321152ULL, p, offsets[p - 1]);
    }
    ASSERT_TRUE(Run());

    ST_TableDefinition table;
    ASSERT_TRUE(LoadColumnInfoOf(21, table));
    // Entry c - 1 for column id c: four entries, the fourth not named by any rowset column.
    EXPECT_EQ((std::vector<short>{3, 1, 2, -1}), Values(table.m_Columns.m_PhysicalIds));
    EXPECT_EQ(72057594043564032ULL, table.m_nAllocUnitId);
    std::map<UINT, short> placement;
    std::vector<UINT> ids = Values(table.m_PlacementIds);
    std::vector<short> placementOffsets = Values(table.m_PlacementOffsets);
    ASSERT_EQ(ids.size(), placementOffsets.size());
    for (size_t i = 0; i < ids.size(); i++)
        placement[ids[i]] = placementOffsets[i];
    EXPECT_EQ((std::map<UINT, short>{{1, 4}, {2, 14}, {3, -1}}), placement);
}

TEST_P(ColumnPassLater, ObjectsWithoutRowsetHaveNoPlacement)
{
    // A view: no rowset of index 0 or 1; an index rowset (idminor 2) does not count.
    AddColumnRow(parser, {31, 1, L"v1", kSqlTypeInt, 4});
    AddColumnRow(parser, {31, 2, L"v2", kSqlTypeInt, 4});
    AddRowset(parser, 31, 2, 500);
    AddAllocUnit(parser, 500, 1, 501);
    ASSERT_TRUE(Run());
    ST_TableDefinition table;
    ASSERT_TRUE(LoadColumnInfoOf(31, table));
    EXPECT_EQ((std::vector<short>{-1, -1}), Values(table.m_Columns.m_PhysicalIds));
    EXPECT_EQ(0, table.m_PlacementIds.GetCount());
    EXPECT_EQ(0u, table.m_nAllocUnitId);
}

TEST_P(ColumnPassLater, TheLastHeapOrClusteredRowsetOfAnObjectDecides)
{
    AddColumnRow(parser, {41, 1, L"a", kSqlTypeInt, 4});
    AddSimpleLayout(parser, 41, 600, 601, {4});
    AddSimpleLayout(parser, 41, 700, 701, {8});     // a second partition, read last
    ASSERT_TRUE(Run());
    ST_TableDefinition table;
    ASSERT_TRUE(LoadColumnInfoOf(41, table));
    EXPECT_EQ(701u, table.m_nAllocUnitId);
    EXPECT_EQ(std::vector<short>{8}, Values(table.m_PlacementOffsets));
}

TEST_P(ColumnPassLater, RowsetColumnIdsOutsideTheColumnsAreIgnored)
{
    AddColumnRow(parser, {51, 1, L"a", kSqlTypeInt, 4});
    AddColumnRow(parser, {51, 2, L"b", kSqlTypeInt, 4});
    AddRowset(parser, 51, 0, 800);
    const UINT rowsetColumns[][2] = {{0, 7}, {1, 1}, {2, 2}, {3, 9}};
    for (const auto& rc : rowsetColumns) {
        if (parser.m_nSqlVersion == kSqlVersion2008) {
            AddRsCol(parser, 800, rc[0], rc[1], 4);
        } else {
            AddRowsetColumn(parser, 800, rc[0], rc[1]);
            AddHobtColumn(parser, 800, rc[1], 4);
        }
    }
    ASSERT_TRUE(Run());
    ST_TableDefinition table;
    ASSERT_TRUE(LoadColumnInfoOf(51, table));
    EXPECT_EQ((std::vector<short>{1, 2}), Values(table.m_Columns.m_PhysicalIds));
}

// The layout rows of one rowset split into two runs by another rowset's rows: all of them count.
TEST_P(ColumnPassLater, LayoutRowsOfOneRowsetSplitOverTheCatalogAllCount)
{
    AddColumnRow(parser, {61, 1, L"a", kSqlTypeInt, 4});
    AddColumnRow(parser, {61, 2, L"b", kSqlTypeInt, 4});
    AddColumnRow(parser, {62, 1, L"x", kSqlTypeInt, 4});
    AddRowset(parser, 61, 1, 900);
    AddRowset(parser, 62, 1, 910);
    struct Layout
    {
        ULONGLONG nRowset;
        UINT nColumn;
        int nOffset;
    };
    const Layout rows[] = {{900, 1, 4}, {910, 1, 4}, {900, 2, 8}, {900, 1, 4}};
    for (const Layout& r : rows) {
        if (parser.m_nSqlVersion == kSqlVersion2008) {
            AddRsCol(parser, r.nRowset, r.nColumn, r.nColumn, r.nOffset);
        } else {
            AddRowsetColumn(parser, r.nRowset, r.nColumn, r.nColumn);
            AddHobtColumn(parser, r.nRowset, r.nColumn, r.nOffset);
        }
    }
    ASSERT_TRUE(Run());
    ST_TableDefinition table;
    ASSERT_TRUE(LoadColumnInfoOf(61, table));
    EXPECT_EQ((std::vector<short>{1, 2}), Values(table.m_Columns.m_PhysicalIds));
    EXPECT_EQ((std::vector<short>{4, 8}), Values(table.m_PlacementOffsets));
    EXPECT_EQ((std::vector<UINT>{1, 2}), Values(table.m_PlacementIds));
}

TEST_P(ColumnPassLater, ClrTypesReadTheUserTypeFrom2008On)
{
    AddColumnRow(parser, {71, 1, L"shape", kSqlTypeClr, -1, {}, 0, 0, 0, 0, 0, 130});
    ASSERT_TRUE(Run());
    ST_TableDefinition table;
    ASSERT_TRUE(LoadColumnInfoOf(71, table));
    EXPECT_EQ(std::vector<UINT>{parser.m_nSqlVersion == kSqlVersion2008 ? 130u : 240u},
              Values(table.m_Columns.m_Types));
}

// SQL Server 2008 and later: the leaf bit position and offset are the low byte and the low 16 bits.
TEST(ColumnPass2008, BitPositionAndOffsetAreTheLowPartsOfTheirCells)
{
    TempRoot root;
    CCorvaneSQLParser parser;
    parser.m_nSqlVersion = kSqlVersion2008;
    AddSysColParsRow(parser, {81, 1, L"f1", kSqlTypeBit, 1});
    AddSysColParsRow(parser, {81, 2, L"f2", kSqlTypeBit, 1});
    AddRowset(parser, 81, 0, 1000);
    AddRsCol(parser, 1000, 1, 1, 0x00010004, 0x0100);
    AddRsCol(parser, 1000, 2, 2, 0x7FFF0004, 0x0101);
    AddRsCol(parser, 1000, 3, 3, -2, 0);
    ASSERT_TRUE(PassAndFiles(parser));
    ST_TableDefinition table;
    ASSERT_TRUE(LoadColumnInfoOf(81, table));
    EXPECT_EQ((std::vector<short>{4, 4, -2}), Values(table.m_PlacementOffsets));
    EXPECT_EQ((std::vector<BYTE>{0, 1, 0}), Values(table.m_PlacementBitPositions));
}

// An undetected version (-1) takes the SQL Server 2005 side: the catalog of SysColPars.
TEST(ColumnPassVersions, AnUndetectedVersionReadsThe2005Catalog)
{
    TempRoot root;
    CCorvaneSQLParser parser;
    parser.m_nSqlVersion = kSqlVersionAutoDetect;
    AddSysColParsRow(parser, {91, 1, L"shape", kSqlTypeClr, 8, {}, 0, 0, 0, 0, 0, 130});
    AddSysColumnsRow(parser, {92, 1, L"old", kSqlTypeInt, 4});
    ASSERT_TRUE(PassAndFiles(parser));
    EXPECT_EQ(std::vector<std::wstring>{L"ColumnInfo_91_Temp"}, ColumnInfoFiles());
    ST_TableDefinition table;
    ASSERT_TRUE(LoadColumnInfoOf(91, table));
    EXPECT_EQ(std::vector<UINT>{240}, Values(table.m_Columns.m_Types));
}

// ---- Standard and Advanced agree ----------------------------------------------------------------------------

TEST(ColumnPassScans, StandardAndAdvancedWriteIdenticalFiles)
{
    for (int nVersion : kAllVersions) {
        SCOPED_TRACE(nVersion);
        std::map<std::wstring, Bytes> files[2];
        for (int nScanMode : kAllScanModes) {
            TempRoot root;
            CCorvaneSQLParser parser;
            parser.m_nSqlVersion = nVersion;
            parser.m_nScanMode = nScanMode;
            AddColumnRow(parser, {5, 1, L"id", kSqlTypeInt, 4, IdentityCell(4, 3, 1, 1), 4});
            AddColumnRow(parser, {5, 2, L"name", kSqlTypeNVarChar, 80, {}, -1});
            AddColumnRow(parser, {6, 1, L"flag", kSqlTypeBit, 1, {}, 4, 2});
            AddColumnRow(parser, {5, 3, L"late", kSqlTypeDateTime, 8, {}, 8});
            if (nVersion != kSqlVersion2000) {
                AddSimpleLayout(parser, 5, 100, 101, {4, -1, 8});
                AddSimpleLayout(parser, 6, 110, 111, {4});
            }
            ASSERT_TRUE(PassAndFiles(parser));
            for (const std::wstring& name : ColumnInfoFiles())
                files[nScanMode][name] = ReadWholeFile(W(GetColumnInfoFolder()) + name);
        }
        EXPECT_EQ(2u, files[0].size());
        EXPECT_EQ(files[0], files[1]);
    }
}

// ---- Damaged catalog rows -------------------------------------------------------------------------------------

// Catalog rows whose cells hold random bytes of random lengths (missing, short, long): the pass ends, and
// every file it writes loads back with lists that agree with each other.
TEST(ColumnPassDamage, SeededRandomCatalogRowsNeverCrash)
{
    unsigned seed = 20240917;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    auto randomCell = [&next]() {
        Bytes cell(next() % 30);
        for (BYTE& b : cell)
            b = static_cast<BYTE>(next() % 3 == 0 ? 0xFF : next());
        return cell;
    };
    auto randomRow = [&](ST_TableDefinition& table, int nScanMode) {
        Cells cells;
        for (INT_PTR i = 0; i < table.m_Columns.m_Names.GetSize(); i++) {
            if (next() % 4 != 0)
                cells[W(table.m_Columns.m_Names[i])] = randomCell();
        }
        // Small object ids, so that rows of one object meet again.
        cells[L"id"] = I32(next() % 5);
        AddCatalogRow(table, nScanMode, cells);
    };
    for (int round = 0; round < 12; round++) {
        for (int nVersion : kAllVersions) {
            for (int nScanMode : kAllScanModes) {
                SCOPED_TRACE(testing::Message() << "round " << round << " version " << nVersion << " " << ScanModeName(nScanMode));
                TempRoot root;
                CCorvaneSQLParser parser;
                parser.m_nSqlVersion = nVersion;
                parser.m_nScanMode = nScanMode;
                std::vector<ST_TableDefinition*> tables;
                if (nVersion == kSqlVersion2000) {
                    tables = {parser.m_SysTables2000.GetTable(1)};
                } else {
                    for (int n : {2, 4, 5, 6, 7})
                        tables.push_back(parser.m_SysTables2008.GetTable(n));
                    tables.push_back(&parser.m_SysTables2008.m_SysRSCols);
                }
                for (ST_TableDefinition* pTable : tables) {
                    for (int r = 0; r < 15; r++)
                        randomRow(*pTable, nScanMode);
                }
                ASSERT_TRUE(PassAndFiles(parser));
                for (const std::wstring& name : ColumnInfoFiles()) {
                    ST_TableDefinition loaded;
                    ASSERT_TRUE(loaded.LoadColumnInfo(GetColumnInfoFolder() + name.c_str())) << Narrow(name);
                    INT_PTR nColumns = loaded.m_Columns.m_Types.GetCount();
                    EXPECT_GE(nColumns, 1);
                    EXPECT_GE(loaded.m_Columns.m_PhysicalIds.GetCount(), nColumns);
                    EXPECT_LE(loaded.m_Columns.m_PhysicalIds.GetCount(), 0x10000);
                    EXPECT_EQ(nColumns, loaded.m_IdentitySeeds.GetCount());
                }
            }
        }
    }
}

} // namespace columnpass_test
