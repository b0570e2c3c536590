// The object lists on catalog rows built in memory, in both scan modes, for SQL Server 2000 and for 2005
// and later: the object types kept, the parallel object fields, row counts, schema names, user data types,
// tables of two owners with one name, and the pump.
#include "afx_testing.h"
#include "catalog_rows_support.h"

#include <tuple>

// The file's own names, apart from those of the sources compiled beside it.
namespace objectlists_test {

using catalog_rows::Cells;
using catalog_rows::I8;
using catalog_rows::I16;
using catalog_rows::I32;
using catalog_rows::I64;
using catalog_rows::Wide;
using catalog_rows::Ansi;
using catalog_rows::W;
using catalog_rows::Names;
using catalog_rows::Lists;
using catalog_rows::ListsOf;
using catalog_rows::AddCatalogRow;
using catalog_rows::TempRoot;
using catalog_rows::LoadColumnInfoOf;
using catalog_rows::PumpWindow;
using catalog_rows::kAllVersions;
using catalog_rows::kAllScanModes;
using catalog_rows::VersionAndScanName;

namespace {

struct Obj
{
    std::wstring strName;
    UINT nId;
    std::string strType;
    UINT nSchemaId = 1;
    UINT nParentId = 0;
    UINT nStatus = 0;
};

// The catalog of one version through one interface.
class Catalog
{
public:
    explicit Catalog(CCorvaneSQLParser& parser) : m_Parser(parser) {}

    bool Is2000() const { return m_Parser.m_nSqlVersion == kSqlVersion2000; }

    void AddObject(const Obj& o)
    {
        if (Is2000()) {
            Add(*m_Parser.m_SysTables2000.GetTable(0), {{L"name", Wide(o.strName)},
                                                        {L"id", I32(o.nId)},
                                                        {L"xtype", Ansi(o.strType)},
                                                        {L"uid", I16(static_cast<int>(o.nSchemaId))},
                                                        {L"parent_obj", I32(o.nParentId)},
                                                        {L"status", I32(o.nStatus)}});
        } else {
            Add(*m_Parser.m_SysTables2008.GetTable(1), {{L"id", I32(o.nId)},
                                                        {L"name", Wide(o.strName)},
                                                        {L"nsid", I32(o.nSchemaId)},
                                                        {L"type", Ansi(o.strType)},
                                                        {L"pid", I32(o.nParentId)},
                                                        {L"status", I32(o.nStatus)}});
        }
    }

    void AddRowCount(UINT nObjectId, long long nCount)
    {
        if (Is2000())
            Add(*m_Parser.m_SysTables2000.GetTable(2), {{L"id", I32(nObjectId)}, {L"rowcnt", I64(nCount)}});
        else
            Add(*m_Parser.m_SysTables2008.GetTable(4), {{L"idmajor", I32(nObjectId)}, {L"rcrows", I64(nCount)}});
    }

    // A schema (2005 and later: a SysClsObjs row of the given class) or an owner (2000: a SysUsers row).
    void AddSchema(UINT nId, const std::wstring& strName, int nClass = 50)
    {
        if (Is2000())
            Add(*m_Parser.m_SysTables2000.GetTable(5), {{L"uid", I16(static_cast<int>(nId))}, {L"name", Wide(strName)}});
        else
            Add(*m_Parser.m_SysTables2008.GetTable(14),
                {{L"class", I8(static_cast<unsigned>(nClass))}, {L"id", I32(nId)}, {L"name", Wide(strName)}});
    }

    void AddType(UINT nTypeId, const std::wstring& strName)
    {
        if (Is2000())
            Add(*m_Parser.m_SysTables2000.GetTable(3),
                {{L"name", Wide(strName)}, {L"xusertype", I16(static_cast<int>(nTypeId))}});
        else
            Add(*m_Parser.m_SysTables2008.GetTable(9), {{L"id", I32(nTypeId)}, {L"name", Wide(strName)}});
    }

    // One column of the column catalog: an int, or a varchar(20) of the collation given; computed when bComputed.
    void AddColumn(UINT nObjectId, UINT nColumnId, const std::wstring& strName, UINT nCollation = 0,
                   bool bComputed = false)
    {
        const unsigned nType = nCollation != 0 ? 167 : 56;
        const int nLength = nCollation != 0 ? 20 : 4;
        if (Is2000())
            Add(*m_Parser.m_SysTables2000.GetTable(1),
                {{L"name", Wide(strName)}, {L"id", I32(nObjectId)}, {L"xtype", I8(nType)}, {L"length", I16(nLength)},
                 {L"colid", I16(static_cast<int>(nColumnId))}, {L"colorder", I16(static_cast<int>(nColumnId))},
                 {L"collationid", I32(nCollation)}, {L"colstat", I16(bComputed ? 4 : 0)}});
        else
            Add(*m_Parser.m_SysTables2008.GetTable(2),
                {{L"id", I32(nObjectId)}, {L"colid", I32(nColumnId)}, {L"name", Wide(strName)}, {L"xtype", I8(nType)},
                 {L"length", I16(nLength)}, {L"collationid", I32(nCollation)}, {L"status", I32(bComputed ? 0x10 : 0)}});
    }

private:
    void Add(ST_TableDefinition& table, const Cells& cells) { AddCatalogRow(table, m_Parser.m_nScanMode, cells); }

    CCorvaneSQLParser& m_Parser;
};

class ObjectLists : public ::testing::TestWithParam<std::tuple<int, int>>
{
protected:
    void SetUp() override
    {
        parser.m_nSqlVersion = std::get<0>(GetParam());
        parser.m_nScanMode = std::get<1>(GetParam());
        window.Hand(parser);
    }

    TempRoot root;
    CCorvaneSQLParser parser;
    PumpWindow window;
    Catalog catalog{parser};
};

INSTANTIATE_TEST_SUITE_P(AllVersionsAndScans, ObjectLists,
                         ::testing::Combine(::testing::ValuesIn(kAllVersions), ::testing::ValuesIn(kAllScanModes)),
                         VersionAndScanName);

}  // namespace

// The seventeen type codes are kept, spelt exactly; every other code is skipped.
TEST_P(ObjectLists, OnlyTheListedTypeCodesAreKept)
{
    const char* const listed[] = {"C ", "D ", "R ", "F ", "L ", "P ", "PK", "RF", "S ",
                                  "TR", "U ", "UQ", "V ", "X ", "FN", "IF", "TF"};
    const char* const skipped[] = {"u ", "U", "pk", "IT", "SQ", "TT", "PC", "  ", ""};
    UINT nId = 100;
    std::vector<std::wstring> expected;
    for (const char* pszType : skipped)
        catalog.AddObject({L"skipped", nId++, pszType});
    for (const char* pszType : listed) {
        catalog.AddObject({L"obj", nId++, pszType});
        expected.push_back(std::wstring(pszType, pszType + 2));
    }
    ASSERT_TRUE(parser.BuildObjectLists());
    EXPECT_EQ(expected, Names(parser.m_ObjectTypes));
    EXPECT_EQ(std::vector<std::wstring>(17, L"obj"), Names(parser.m_ObjectNames));
}

TEST_P(ObjectLists, TheObjectFieldsAreParallel)
{
    catalog.AddObject({L"authors", 1977058079, "U ", 1, 0});
    catalog.AddObject({L"UPKCL_auidind", 1993058136, "PK", 1, 1977058079});
    catalog.AddObject({L"internal", 30, "IT", 4, 0});
    catalog.AddObject({L"byroyalty", 581577110, "P ", 7, 0});
    ASSERT_TRUE(parser.BuildObjectLists());
    Lists lists = ListsOf(parser);
    EXPECT_EQ((std::vector<std::wstring>{L"authors", L"UPKCL_auidind", L"byroyalty"}), lists.names);
    EXPECT_EQ((std::vector<std::wstring>{L"U ", L"PK", L"P "}), lists.types);
    EXPECT_EQ((std::vector<UINT>{1977058079, 1993058136, 581577110}), lists.ids);
    EXPECT_EQ((std::vector<UINT>{1, 1, 7}), lists.schemaIds);
    EXPECT_EQ((std::vector<UINT>{0, 1977058079, 0}), lists.parentIds);
}

TEST_P(ObjectLists, RowCountsKeepTheLastNonzeroCount)
{
    struct Count
    {
        UINT nObjectId;
        long long nCount;
    };
    const Count counts[] = {{9, 5}, {9, 0}, {10, 5}, {10, 7}, {11, 0}, {12, 5000000000LL}};
    for (const Count& c : counts)
        catalog.AddRowCount(c.nObjectId, c.nCount);
    ASSERT_TRUE(parser.BuildObjectLists());
    EXPECT_EQ((std::map<UINT, ULONGLONG>{{9, 5}, {10, 7}, {12, 5000000000ULL}}), ListsOf(parser).rowCounts);
}

TEST_P(ObjectLists, SchemaNamesSkipIdZeroAndOtherClasses)
{
    catalog.AddSchema(0, L"public");
    catalog.AddSchema(1, L"dbo");
    catalog.AddSchema(5, L"sales");
    catalog.AddSchema(5, L"sales2");        // a later row replaces an earlier one
    if (!catalog.Is2000())
        catalog.AddSchema(6, L"a_role", 51);
    ASSERT_TRUE(parser.BuildObjectLists());
    EXPECT_EQ((std::map<UINT, std::wstring>{{1, L"dbo"}, {5, L"sales2"}}), ListsOf(parser).schemaNames);
    EXPECT_EQ(L"sales2", W(parser.GetSchemaNameOfId(5)));
    // An id without a name reads as dbo.
    EXPECT_EQ(L"dbo", W(parser.GetSchemaNameOfId(6)));
}

TEST_P(ObjectLists, UserDataTypesHaveIdsAbove256)
{
    catalog.AddType(56, L"int");
    catalog.AddType(256, L"sysname");
    catalog.AddType(257, L"id");
    catalog.AddType(258, L"tid");
    ASSERT_TRUE(parser.BuildObjectLists());
    EXPECT_EQ((std::vector<std::wstring>{L"id", L"tid"}), Names(parser.m_UserTypeNames));
}

// A leftover copy of a catalog page delivers its rows a second time (2000_pubs.mdf holds two copies of its
// SysTypes page): an object or a user data type is listed once, by its id.
TEST_P(ObjectLists, RowsMetTwiceAreListedOnce)
{
    catalog.AddObject({L"authors", 10, "U "});
    catalog.AddObject({L"titles", 11, "U "});
    catalog.AddObject({L"authors", 10, "U "});
    catalog.AddType(257, L"id");
    catalog.AddType(258, L"tid");
    catalog.AddType(257, L"id");
    ASSERT_TRUE(parser.BuildObjectLists());
    Lists lists = ListsOf(parser);
    EXPECT_EQ((std::vector<std::wstring>{L"authors", L"titles"}), lists.names);
    EXPECT_EQ((std::vector<UINT>{10, 11}), lists.ids);
    EXPECT_EQ((std::vector<UINT>{1, 1}), lists.schemaIds);
    EXPECT_EQ((std::vector<std::wstring>{L"id", L"tid"}), lists.userTypes);
}

// Two owners (schemas) each with a table of the same name: two objects, two schema ids, two sets of columns.
TEST_P(ObjectLists, TablesOfTwoOwnersWithOneNameStayTwoTables)
{
    catalog.AddSchema(1, L"dbo");
    catalog.AddSchema(5, L"sales");
    catalog.AddObject({L"orders", 101, "U ", 1});
    catalog.AddObject({L"orders", 202, "U ", 5});
    catalog.AddRowCount(101, 830);
    catalog.AddRowCount(202, 12);
    catalog.AddColumn(101, 1, L"OrderID");
    catalog.AddColumn(101, 2, L"CustomerID");
    catalog.AddColumn(202, 1, L"region");
    ASSERT_TRUE(parser.BuildObjectListsAndColumnInfo());

    Lists lists = ListsOf(parser);
    EXPECT_EQ((std::vector<std::wstring>{L"orders", L"orders"}), lists.names);
    EXPECT_EQ((std::vector<UINT>{101, 202}), lists.ids);
    EXPECT_EQ((std::vector<UINT>{1, 5}), lists.schemaIds);
    EXPECT_EQ((std::map<UINT, ULONGLONG>{{101, 830}, {202, 12}}), lists.rowCounts);
    EXPECT_EQ(0, parser.FindObjectIndex(1, L"orders"));
    EXPECT_EQ(1, parser.FindObjectIndex(5, L"orders"));
    EXPECT_EQ(-1, parser.FindObjectIndex(5, L"Orders"));
    EXPECT_EQ(L"dbo", W(parser.GetSchemaNameOfId(1)));
    EXPECT_EQ(L"sales", W(parser.GetSchemaNameOfId(5)));

    ST_TableDefinition dboOrders, salesOrders;
    ASSERT_TRUE(parser.WriteColumnInfoFiles());
    ASSERT_TRUE(LoadColumnInfoOf(101, dboOrders));
    ASSERT_TRUE(LoadColumnInfoOf(202, salesOrders));
    EXPECT_EQ((std::vector<std::wstring>{L"OrderID", L"CustomerID"}), Names(dboOrders.m_Columns.m_Names));
    EXPECT_EQ((std::vector<std::wstring>{L"region"}), Names(salesOrders.m_Columns.m_Names));
}

// The objects a user saves: not the server's own. SQL Server 2000 marks its own (the views sysconstraints and
// syssegments of every database) in the object's status; later catalogs mark the code shipped with the server in
// another status bit (the designers' dt_* procedures that a file upgraded from 2000 keeps), which a tool may set on
// a table of its own too (Entity Framework's __MigrationHistory and its key): such a table holds the user's rows
// and stays. The schemas sys and INFORMATION_SCHEMA hold only the server's objects; the system tables and the
// designers' property table are no user objects either.
TEST_P(ObjectLists, UserObjectsAreTheDatabasesOwn)
{
    const UINT kShipped2005 = 0x000C0001u;
    catalog.AddSchema(1, L"dbo");
    catalog.AddSchema(4, L"sys");
    catalog.AddObject({L"titleview", 30, "V "});
    catalog.AddObject({L"sysconstraints", 31, "V ", 1, 0, 0xA0000000u});
    catalog.AddObject({L"sysobjects", 1, "S "});
    catalog.AddObject({L"dtproperties", 32, "U ", 1, 0, 0x000E0001u});
    catalog.AddObject({L"objects", 33, "V ", 4});
    catalog.AddObject({L"dt_verstamp006", 34, "P ", 1, 0, kShipped2005});
    catalog.AddObject({L"__MigrationHistory", 35, "U ", 1, 0, 0x000E0001u});
    catalog.AddObject({L"PK_dbo.__MigrationHistory", 36, "PK", 1, 35, 0x00000001u});
    catalog.AddObject({L"byUser", 37, "P ", 1, 0, 0x000C0000u});
    ASSERT_TRUE(parser.BuildObjectLists());
    Lists lists = ListsOf(parser);
    std::vector<std::wstring> users;
    POSITION posSchema = parser.m_ObjectSchemaIds.GetHeadPosition();
    for (size_t i = 0; i < lists.ids.size(); i++) {
        const CString strSchema = parser.GetSchemaNameOfId(parser.m_ObjectSchemaIds.GetNext(posSchema));
        if (parser.IsUserObject(lists.ids[i], parser.m_ObjectTypes[i], strSchema, parser.m_ObjectNames[i]))
            users.push_back(lists.names[i]);
    }
    // Each version's mark is its own: 2000 reads no shipped bit, later catalogs no 2000 mark.
    if (catalog.Is2000())
        EXPECT_EQ((std::vector<std::wstring>{L"titleview", L"dt_verstamp006", L"__MigrationHistory",
                                             L"PK_dbo.__MigrationHistory", L"byUser"}),
                  users);
    else
        EXPECT_EQ((std::vector<std::wstring>{L"titleview", L"sysconstraints", L"__MigrationHistory",
                                             L"PK_dbo.__MigrationHistory", L"byUser"}),
                  users);
}

// Every column keeps its collation; a computed column (SQL Server 2000: never stored) has no storage.
TEST_P(ObjectLists, ColumnsKeepTheirCollationAndComputedOnesHaveNoStorage)
{
    catalog.AddObject({L"T", 101, "U "});
    catalog.AddColumn(101, 1, L"id");
    catalog.AddColumn(101, 2, L"name", 0xD024);
    catalog.AddColumn(101, 3, L"total", 0, true);
    ASSERT_TRUE(parser.BuildObjectListsAndColumnInfo());
    ASSERT_TRUE(parser.WriteColumnInfoFiles());
    ST_TableDefinition table;
    ASSERT_TRUE(LoadColumnInfoOf(101, table));
    EXPECT_EQ((std::vector<UINT>{0, 0xD024, 0}), ListValues(table.m_CollationIds));
    short nPhysicalId = -1, nOffset = 0;
    BYTE nBit = 0;
    if (catalog.Is2000())
        EXPECT_TRUE(table.FindPlacement2000(3, nPhysicalId, nOffset, nBit));
    else
        EXPECT_TRUE(table.FindPlacement2005(3, nPhysicalId, nOffset, nBit));
    EXPECT_EQ(0, nPhysicalId);
}

TEST_P(ObjectLists, MissingCellsAreListedAsEmptyAndZero)
{
    catalog.AddObject({L"", 0, "U ", 0, 0});
    ASSERT_TRUE(parser.BuildObjectLists());
    Lists lists = ListsOf(parser);
    EXPECT_EQ(std::vector<std::wstring>{L""}, lists.names);
    EXPECT_EQ(std::vector<UINT>{0}, lists.ids);
}

// The pump is called before every row of every step; an abort ends the step it hits, and the steps after
// it still run (each ending at its first row while the pump keeps answering true).
TEST_P(ObjectLists, AnAbortEndsTheStepsAtTheirNextRow)
{
    catalog.AddObject({L"a", 1, "U "});
    catalog.AddObject({L"b", 2, "U "});
    catalog.AddObject({L"c", 3, "U "});
    catalog.AddRowCount(1, 10);
    catalog.AddSchema(1, L"dbo");
    catalog.AddType(300, L"t");
    window.nAbortAt = 3;
    ASSERT_TRUE(parser.BuildObjectLists());
    Lists lists = ListsOf(parser);
    EXPECT_EQ((std::vector<std::wstring>{L"a", L"b"}), lists.names);
    EXPECT_TRUE(lists.rowCounts.empty());
    EXPECT_TRUE(lists.schemaNames.empty());
    EXPECT_TRUE(lists.userTypes.empty());
    // No progress messages from the object lists.
    EXPECT_TRUE(window.ranges.empty());
    EXPECT_EQ(0, window.nSteps);
}

TEST(ObjectListsScans, StandardAndAdvancedFillIdenticalLists)
{
    for (int nVersion : kAllVersions) {
        SCOPED_TRACE(nVersion);
        Lists lists[2];
        for (int nScanMode : kAllScanModes) {
            TempRoot root;
            CCorvaneSQLParser parser;
            parser.m_nSqlVersion = nVersion;
            parser.m_nScanMode = nScanMode;
            Catalog catalog(parser);
            catalog.AddObject({L"authors", 10, "U ", 1});
            catalog.AddObject({L"titleview", 11, "V ", 1});
            catalog.AddObject({L"DF_x", 12, "D ", 5, 10});
            catalog.AddRowCount(10, 23);
            catalog.AddSchema(1, L"dbo");
            catalog.AddSchema(5, L"guest");
            catalog.AddType(257, L"empid");
            ASSERT_TRUE(parser.BuildObjectLists());
            lists[nScanMode] = ListsOf(parser);
        }
        EXPECT_EQ(3u, lists[0].names.size());
        EXPECT_TRUE(lists[0] == lists[1]);
    }
}

} // namespace objectlists_test
