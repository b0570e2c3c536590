// The object lists and the column information of every sample file, scanned from its start in both scan modes:
// Standard and Advanced agree byte for byte, and what they find matches what is known about the files
// (README.md and the column lines of known-rows.tsv beside them).
#include "catalog_rows_support.h"
#include "known_rows.h"
#include "sample_files.h"

#include <set>

// The file's own names, apart from those of the sources compiled beside it.
namespace catalog_samples_test {

using catalog_rows::Bytes;
using catalog_rows::W;
using catalog_rows::Narrow;
using catalog_rows::Values;
using catalog_rows::Names;
using catalog_rows::Lists;
using catalog_rows::ListsOf;
using catalog_rows::TempRoot;
using catalog_rows::LoadColumnInfoOf;
using catalog_rows::ColumnInfoFiles;
using catalog_rows::PumpWindow;
using catalog_rows::ScanModeName;

namespace {

// The version the user would choose: the boot page's version value below 600 is SQL Server 2000, up to 612
// SQL Server 2005 (607 is a pre-release), above that 2008 and later (904 lies outside the automatic detection).
int VersionOfSample(const std::wstring& file)
{
    int nValue = BootPageVersion(file);
    // The -1 has to be tested before the ranges: it is below 600 as well, so the next test would
    // take such a file for SQL Server 2000.
    if (nValue == -1)
        return kSqlVersion2008;
    if (nValue < 600)
        return kSqlVersion2000;
    // With 612 included, a value of 607 or 612 gives 2005, while 613 or 904 gives 2008.
    return nValue <= 612 ? kSqlVersion2005 : kSqlVersion2008;
}

// What one scan reports about one user table. The columns, types and lengths share one index, the
// position of the column in the table, so types[c] and lengths[c] describe columns[c]. The stored
// and computed lists are subsets in the same order, and their indexes do not match the others.
struct TableFacts
{
    UINT nId = 0;
    ULONGLONG nRows = 0;            // 0 also when the row-count map has no entry
    bool bHasColumnInfo = false;
    std::vector<std::wstring> columns;
    std::vector<UINT> types;
    std::vector<UINT> lengths;
    std::vector<std::wstring> storedColumns;    // without the columns no rowset column holds (computed ones)
    std::vector<std::wstring> computedColumns;  // 2005 and later: the columns marked computed (physical id 0)
    std::map<std::wstring, std::pair<LONGLONG, LONGLONG>> identities;   // column -> (seed, increment)
};

// The result of one scan as plain values, so that it can outlive the parser and the temporary
// folders, which are local to ScanSample. A failed scan is kept in the same form: bOk is false and
// strError holds the parser's text, and the tests check bOk before they rely on the rest.
struct SampleScan
{
    bool bOk = false;
    std::wstring strError;
    Lists lists;
    std::map<std::wstring, Bytes> columnInfoFiles;
    std::map<std::wstring, TableFacts> tables;                  // user tables by schema.name
    std::map<std::wstring, std::set<std::wstring>> objects;     // schema.name by type code
    // Together with the parents map this resolves a parent by name: take the id of a trigger or
    // key here, look up its parent id there, and compare that with the id of the table.
    std::map<std::wstring, UINT> ids;                           // object id by schema.name
    std::map<UINT, UINT> parents;                               // parent id by object id
};

// Scans a copy of the sample in its own scratch folder and turns the parser's parallel lists into
// maps keyed by name. It does not stop when the scan fails; it records the outcome and leaves the
// judgement to the caller.
SampleScan ScanSample(const std::wstring& file, int nScanMode)
{
    SampleScan scan;
    // Locals are destroyed in reverse order, so with this folder and the temporary root declared
    // ahead of the parser, the parser goes first and both still exist while it is torn down.
    ScratchDir copyDir(L"mdf");
    std::wstring path = CopyTestMdf(file.c_str(), copyDir.Path());
    TempRoot root;
    CCorvaneSQLParser parser;
    PumpWindow window;
    window.Hand(parser);
    // The version, the scan mode and the page map switch are inputs of the scan, so they are set
    // before OpenDatabase.
    parser.m_nSqlVersion = VersionOfSample(file);
    parser.m_nScanMode = nScanMode;
    parser.m_bRecordPageMap = true;
    scan.bOk = parser.OpenDatabase(path.c_str());
    scan.strError = W(parser.GetLastErrorText());
    scan.lists = ListsOf(parser);
    // The scan writes a file when it is asked for; all of them, to compare the two scans' files.
    EXPECT_TRUE(parser.WriteColumnInfoFiles());
    // The contents are read into memory now, because the two modes are compared only after another
    // ScanSample call has run with a temporary root of its own.
    for (const std::wstring& name : ColumnInfoFiles())
        scan.columnInfoFiles[name] = ReadWholeFile(W(GetColumnInfoFolder()) + name);

    // Entry i of the ids, schema ids, names, types and parent ids describes the same object, so
    // one index walks them all. Objects of all types go into the maps; only user tables go on to
    // the column part below.
    for (size_t i = 0; i < scan.lists.ids.size(); i++) {
        std::wstring qualified = W(parser.GetSchemaNameOfId(scan.lists.schemaIds[i])) + L"." + scan.lists.names[i];
        scan.objects[scan.lists.types[i]].insert(qualified);
        scan.ids[qualified] = scan.lists.ids[i];
        scan.parents[scan.lists.ids[i]] = scan.lists.parentIds[i];
        // Type codes are two characters wide and padded with a blank, so the user table code is "U
        // " and a comparison with "U" would never match. The same holds for "V ", "P " and "S " in
        // the tests, while "TR" fills both places.
        if (scan.lists.types[i] != L"U ")
            continue;
        TableFacts& facts = scan.tables[qualified];
        facts.nId = scan.lists.ids[i];
        auto count = scan.lists.rowCounts.find(facts.nId);
        facts.nRows = count != scan.lists.rowCounts.end() ? count->second : 0;
        ST_TableDefinition table;
        // The columns are taken from the column information found under the object id, not from
        // the parser's memory, so the checks on columns also cover what was written and read back.
        facts.bHasColumnInfo = LoadColumnInfoOf(facts.nId, table);
        facts.columns = Names(table.m_Columns.m_Names);
        facts.types = Values(table.m_Columns.m_Types);
        facts.lengths = Values(table.m_Columns.m_Lengths);
        std::vector<short> physicalIds = Values(table.m_Columns.m_PhysicalIds);
        std::vector<UINT> columnIds = Values(table.m_Columns.m_ColumnIds);
        for (size_t c = 0; c < facts.columns.size(); c++) {
            // 2005 and later: entry (column id - 1) of the physical ids; 0 for a computed column, which no rowset
            // column holds, -1 for another column no rowset column holds.
            size_t at = columnIds[c] - 1;
            // The lookup goes by column id, not by c, so it also holds where ids and positions
            // differ. With column id 8, entry 7 decides: above 0 the column is stored, 0 makes it
            // computed, and -1 puts it in neither list. A column id of 0 would wrap to a huge
            // index, which the size test rejects. For SQL Server 2000 the first condition decides
            // alone, and all columns count as stored.
            if (parser.m_nSqlVersion == kSqlVersion2000 || (at < physicalIds.size() && physicalIds[at] > 0))
                facts.storedColumns.push_back(facts.columns[c]);
            if (parser.m_nSqlVersion != kSqlVersion2000 && at < physicalIds.size() && physicalIds[at] == 0)
                facts.computedColumns.push_back(facts.columns[c]);
        }
        // The index runs over the same name array facts.columns was built from, so c fits both.
        // The seed and increment start without a value and are read only when IsIdentityColumn has
        // returned true.
        for (INT_PTR c = 0; c < table.m_Columns.m_Names.GetSize(); c++) {
            LONGLONG nSeed, nIncrement;
            if (table.IsIdentityColumn(c, &nSeed, &nIncrement))
                facts.identities[facts.columns[static_cast<size_t>(c)]] = std::make_pair(nSeed, nIncrement);
        }
    }
    return scan;
}

// Each file is scanned once per scan mode for the whole test program.
const SampleScan& Scanned(const std::wstring& file, int nScanMode)
{
    // The tests keep references into this map while further scans are added, for example the
    // Standard and the Advanced result of one file side by side. That works because std::map never
    // moves its elements on insertion; a vector or another container that relocates them would
    // leave those references dangling.
    static std::map<std::pair<std::wstring, int>, SampleScan> scans;
    auto key = std::make_pair(file, nScanMode);
    auto found = scans.find(key);
    // A failed scan is cached like a good one, so later tests see the same bOk and error text
    // without a second attempt. The expectation inside ScanSample is therefore reported only in
    // the test that asks for the file and mode first.
    if (found == scans.end())
        found = scans.emplace(key, ScanSample(file, nScanMode)).first;
    return found->second;
}

// The user tables of one schema with their row counts.
std::map<std::wstring, ULONGLONG> TablesOfSchema(const SampleScan& scan, const std::wstring& schema)
{
    std::map<std::wstring, ULONGLONG> tables;
    for (const auto& table : scan.tables) {
        // The dot is part of the compared prefix: for "dbo" the four characters "dbo." must match,
        // so a schema called "dbo2" is not taken in. The same length is then cut off, which turns
        // "dbo.Order Details" into "Order Details".
        if (table.first.compare(0, schema.size() + 1, schema + L".") == 0)
            tables[table.first.substr(schema.size() + 1)] = table.second.nRows;
    }
    return tables;
}

// The column names known-rows.tsv gives for a table of a file.
std::vector<std::wstring> KnownColumns(const std::wstring& file, const std::wstring& table)
{
    const known_rows::KnownTable* pKnown = known_rows::FindKnownTable(file, table);
    // An empty list means that no reference exists. ExpectTables relies on this to fall back to
    // its weaker check.
    return pKnown != nullptr ? pKnown->columns : std::vector<std::wstring>();
}

// Checks one family member: its dbo tables, counts and columns, against the family's reference file in
// known-rows.tsv (extra column lists for the tables it does not hold).
void ExpectTables(const std::wstring& file, const std::map<std::wstring, ULONGLONG>& expectedCounts,
                  const std::wstring& columnsFile, const std::map<std::wstring, std::vector<std::wstring>>& extraColumns)
{
    SCOPED_TRACE(Narrow(file));
    for (int nScanMode : {kScanModeStandard, kScanModeAdvanced}) {
        SCOPED_TRACE(ScanModeName(nScanMode));
        const SampleScan& scan = Scanned(file, nScanMode);
        // A fatal assertion in a helper returns from the helper only. The calling test goes on
        // with its own checks after a failed scan, and the other mode is not tried.
        ASSERT_TRUE(scan.bOk) << Narrow(scan.strError);
        // Comparing whole maps catches a missing table, an unexpected one and a wrong row count at
        // once.
        EXPECT_EQ(expectedCounts, TablesOfSchema(scan, L"dbo"));
        for (const auto& expected : expectedCounts) {
            // A table that is not there has already been reported by the map comparison above, so
            // it is passed over here instead of being dereferenced.
            auto table = scan.tables.find(L"dbo." + expected.first);
            if (table == scan.tables.end())
                continue;
            SCOPED_TRACE(Narrow(expected.first));
            EXPECT_TRUE(table->second.bHasColumnInfo);
            std::vector<std::wstring> columns = KnownColumns(columnsFile, L"dbo." + expected.first);
            // A list given by the test takes precedence over the one from known-rows.tsv when both
            // exist.
            auto extra = extraColumns.find(expected.first);
            if (extra != extraColumns.end())
                columns = extra->second;
            // The reference lists hold stored columns only, so they are compared with
            // storedColumns; a computed column in the full list would make them differ. Without
            // any reference, the table must at least have some column.
            if (!columns.empty())
                EXPECT_EQ(columns, table->second.storedColumns);
            else
                EXPECT_FALSE(table->second.columns.empty());
        }
    }
}

// Walks all user tables of the scan, so a table that is not named in the expected map must have no
// identity column at all. An expected table the scan did not find goes unnoticed here;
// ExpectTables is what checks that the tables exist. One mode is enough, since the column
// information of both is compared elsewhere.
void ExpectIdentities(const std::wstring& file, const std::map<std::wstring, std::map<std::wstring, std::pair<LONGLONG, LONGLONG>>>& expected)
{
    SCOPED_TRACE(Narrow(file));
    const SampleScan& scan = Scanned(file, kScanModeStandard);
    for (const auto& table : scan.tables) {
        auto wanted = expected.find(table.first);
        std::map<std::wstring, std::pair<LONGLONG, LONGLONG>> none;
        EXPECT_EQ(wanted != expected.end() ? wanted->second : none, table.second.identities) << Narrow(table.first);
    }
}

bool Contains(const std::set<std::wstring>& names, const std::wstring& name)
{
    return names.count(name) != 0;
}

const std::set<std::wstring>& ObjectsOfType(const SampleScan& scan, const wchar_t* pszType)
{
    // The function returns a reference, so the empty result needs a static object; a temporary
    // would be gone when the caller reads it.
    static const std::set<std::wstring> none;
    auto found = scan.objects.find(pszType);
    return found != scan.objects.end() ? found->second : none;
}

}  // namespace

// ---- Every file, both scans ------------------------------------------------------------------------------

TEST(CatalogSamples, StandardAndAdvancedScansFindTheSameCatalog)
{
    for (const std::wstring& file : SampleMdfFiles()) {
        SCOPED_TRACE(Narrow(file));
        const SampleScan& standard = Scanned(file, kScanModeStandard);
        const SampleScan& advanced = Scanned(file, kScanModeAdvanced);
        // Without a good scan in both modes the comparison means nothing, so the test ends at the
        // first file that fails.
        ASSERT_TRUE(standard.bOk) << Narrow(standard.strError);
        ASSERT_TRUE(advanced.bOk) << Narrow(advanced.strError);
        EXPECT_FALSE(standard.lists.ids.empty());
        EXPECT_TRUE(standard.lists == advanced.lists);
        // The sizes are compared separately because EXPECT_EQ prints both numbers, whereas the map
        // comparison below, which covers file names and contents, reports only that it was false.
        EXPECT_EQ(standard.columnInfoFiles.size(), advanced.columnInfoFiles.size());
        EXPECT_TRUE(standard.columnInfoFiles == advanced.columnInfoFiles);
        // Every user table outside the sys schema has its column information.
        for (const auto& table : standard.tables) {
            if (table.first.compare(0, 4, L"sys.") == 0)
                continue;
            EXPECT_TRUE(table.second.bHasColumnInfo) << Narrow(table.first);
            EXPECT_FALSE(table.second.columns.empty()) << Narrow(table.first);
        }
    }
}

// ---- The pubs family -------------------------------------------------------------------------------------

TEST(CatalogSamples, PubsFamilyHoldsElevenTablesWithTheOwnersEdits)
{
    const std::map<std::wstring, ULONGLONG> pubs = {
        {L"authors", 23},  {L"discounts", 3}, {L"employee", 43}, {L"jobs", 14},  {L"pub_info", 8},     {L"publishers", 8},
        {L"roysched", 86}, {L"sales", 21},    {L"stores", 6},    {L"titles", 18}, {L"titleauthor", 25},
    };
    struct Member
    {
        const wchar_t* pszFile;
        // An entry replaces the count of a table that is already in the base list or adds a new
        // one. For 2005_pubs.mdf titles becomes 19 instead of 18 and the number of tables stays
        // 11; the three additions of 2005_pubs_upgraded_from2000.mdf make it 14.
        std::map<std::wstring, ULONGLONG> edits;    // changed counts and added tables
    };
    const Member members[] = {
        {L"2000_pubs.mdf", {}},
        {L"2005_pubs.mdf", {{L"titles", 19}}},
        {L"2005_pubs_upgraded_from2000.mdf", {{L"Menus", 6}, {L"Users", 0}, {L"sysdiagrams", 0}}},
        {L"2012_pubs_upgraded_from2000.mdf", {{L"sales", 22}, {L"dtproperties", 21}}},
        {L"2014_pubs.mdf", {{L"authors", 22}}},
    };
    // Entries for tables a member does not have do no harm: ExpectTables looks up only the tables
    // in the expected counts.
    const std::map<std::wstring, std::vector<std::wstring>> extraColumns = {
        {L"Menus", {L"CatID", L"CateName", L"ParentID"}},
        {L"Users", {L"UserID", L"Name", L"Address", L"Company", L"Email", L"Password"}},
        {L"sysdiagrams", {L"name", L"principal_id", L"diagram_id", L"version", L"definition"}},
        {L"dtproperties", {L"id", L"objectid", L"property", L"value", L"uvalue", L"lvalue", L"version"}},
    };
    for (const Member& member : members) {
        // A fresh copy for each member, so that the edits of one file do not carry over to the
        // next.
        std::map<std::wstring, ULONGLONG> counts = pubs;
        for (const auto& edit : member.edits)
            counts[edit.first] = edit.second;
        ExpectTables(member.pszFile, counts, L"2014_pubs.mdf", extraColumns);

        SCOPED_TRACE(Narrow(member.pszFile));
        const SampleScan& scan = Scanned(member.pszFile, kScanModeStandard);
        EXPECT_TRUE(Contains(ObjectsOfType(scan, L"V "), L"dbo.titleview"));
        for (const wchar_t* pszProcedure : {L"dbo.byroyalty", L"dbo.reptq1", L"dbo.reptq2", L"dbo.reptq3"})
            EXPECT_TRUE(Contains(ObjectsOfType(scan, L"P "), pszProcedure)) << Narrow(pszProcedure);
        // Fatal, because the next line looks the trigger up with at(), which throws when the name
        // is missing.
        ASSERT_TRUE(Contains(ObjectsOfType(scan, L"TR"), L"dbo.employee_insupd"));
        EXPECT_EQ(scan.ids.at(L"dbo.employee"), scan.parents.at(scan.ids.at(L"dbo.employee_insupd")));
        // The cached scan is const and shared, so a copy is sorted; the order in which the types
        // were found is not part of the check.
        std::vector<std::wstring> types = scan.lists.userTypes;
        std::sort(types.begin(), types.end());
        EXPECT_EQ((std::vector<std::wstring>{L"empid", L"id", L"tid"}), types);
        // Keys and constraints hang under their tables.
        EXPECT_EQ(scan.ids.at(L"dbo.authors"), scan.parents.at(scan.ids.at(L"dbo.UPKCL_auidind")));
    }
    // jobs.job_id is a smallint IDENTITY(1,1); the tables the owners added carry their own.
    const std::pair<LONGLONG, LONGLONG> oneOne(1, 1);
    // Naming only jobs also states that the other ten tables have no identity column.
    ExpectIdentities(L"2000_pubs.mdf", {{L"dbo.jobs", {{L"job_id", oneOne}}}});
    ExpectIdentities(L"2005_pubs.mdf", {{L"dbo.jobs", {{L"job_id", oneOne}}}});
    ExpectIdentities(L"2014_pubs.mdf", {{L"dbo.jobs", {{L"job_id", oneOne}}}});
    ExpectIdentities(L"2005_pubs_upgraded_from2000.mdf", {{L"dbo.jobs", {{L"job_id", oneOne}}},
                                                          {L"dbo.Menus", {{L"CatID", oneOne}}},
                                                          {L"dbo.sysdiagrams", {{L"diagram_id", oneOne}}}});
    ExpectIdentities(L"2012_pubs_upgraded_from2000.mdf",
                     {{L"dbo.jobs", {{L"job_id", oneOne}}}, {L"dbo.dtproperties", {{L"id", oneOne}}}});
}

// ---- The Northwind family --------------------------------------------------------------------------------

TEST(CatalogSamples, NorthwindFamilyHoldsThirteenTables)
{
    const std::map<std::wstring, ULONGLONG> northwind = {
        {L"Categories", 8},   {L"CustomerCustomerDemo", 0}, {L"CustomerDemographics", 0}, {L"Customers", 91},
        {L"Employees", 9},    {L"EmployeeTerritories", 49}, {L"Order Details", 2155},     {L"Orders", 830},
        {L"Products", 77},    {L"Region", 4},               {L"Shippers", 3},             {L"Suppliers", 29},
        {L"Territories", 53},
    };
    const std::map<std::wstring, std::vector<std::wstring>> extraColumns = {
        {L"CustomerCustomerDemo", {L"CustomerID", L"CustomerTypeID"}},
        {L"CustomerDemographics", {L"CustomerTypeID", L"CustomerDesc"}},
    };
    const std::pair<LONGLONG, LONGLONG> oneOne(1, 1);
    const std::map<std::wstring, std::map<std::wstring, std::pair<LONGLONG, LONGLONG>>> identities = {
        {L"dbo.Categories", {{L"CategoryID", oneOne}}}, {L"dbo.Employees", {{L"EmployeeID", oneOne}}},
        {L"dbo.Orders", {{L"OrderID", oneOne}}},         {L"dbo.Products", {{L"ProductID", oneOne}}},
        {L"dbo.Shippers", {{L"ShipperID", oneOne}}},     {L"dbo.Suppliers", {{L"SupplierID", oneOne}}},
    };
    for (const wchar_t* pszFile : {L"2000_northwnd.mdf", L"2008_northwnd.mdf"}) {
        // The 2000 file is held against the columns of the 2008 file, so this also checks that
        // both catalog formats yield the same column names in the same order.
        ExpectTables(pszFile, northwind, L"2008_northwnd.mdf", extraColumns);
        ExpectIdentities(pszFile, identities);
        SCOPED_TRACE(Narrow(pszFile));
        const SampleScan& scan = Scanned(pszFile, kScanModeStandard);
        for (const wchar_t* pszView : {L"dbo.Invoices", L"dbo.Order Details Extended", L"dbo.Sales by Category",
                                       L"dbo.Alphabetical list of products", L"dbo.Summary of Sales by Year"})
            EXPECT_TRUE(Contains(ObjectsOfType(scan, L"V "), pszView)) << Narrow(pszView);
        const std::set<std::wstring> procedures = {
            L"dbo.CustOrderHist", L"dbo.CustOrdersDetail", L"dbo.CustOrdersOrders", L"dbo.Employee Sales by Country",
            L"dbo.Sales by Year", L"dbo.SalesByCategory", L"dbo.Ten Most Expensive Products",
        };
        // The procedures are compared as a complete set, so an extra one fails too, while the
        // views above are only looked for by name.
        EXPECT_EQ(procedures, ObjectsOfType(scan, L"P "));
        // Image and ntext columns.
        const TableFacts& employees = scan.tables.at(L"dbo.Employees");
        // The numbers are SQL Server's own type ids, 34 for image and 99 for ntext, and the
        // indexes count from 0, so Photo is the fifteenth column.
        EXPECT_EQ(34u, employees.types[14]);   // Photo
        EXPECT_EQ(99u, employees.types[15]);   // Notes
    }
}

// ---- The other files ---------------------------------------------------------------------------------------

TEST(CatalogSamples, BookshopHasAuthorAndBookWithTheirTypes)
{
    ExpectTables(L"2008R2_Bookshop.mdf", {{L"Author", 3}, {L"Book", 6}}, L"2008R2_Bookshop.mdf", {});
    const SampleScan& scan = Scanned(L"2008R2_Bookshop.mdf", kScanModeStandard);
    // int, nvarchar(50) (100 bytes), nvarchar(200) (400 bytes), money.
    EXPECT_EQ((std::vector<UINT>{kSqlTypeInt, kSqlTypeNVarChar}), scan.tables.at(L"dbo.Author").types);
    EXPECT_EQ((std::vector<UINT>{4, 100}), scan.tables.at(L"dbo.Author").lengths);
    EXPECT_EQ((std::vector<UINT>{kSqlTypeInt, kSqlTypeInt, kSqlTypeNVarChar, kSqlTypeNVarChar, kSqlTypeMoney}), scan.tables.at(L"dbo.Book").types);
    EXPECT_EQ((std::vector<UINT>{4, 4, 100, 400, 8}), scan.tables.at(L"dbo.Book").lengths);
}

TEST(CatalogSamples, MvcMusicStoreHasFourTables)
{
    ExpectTables(L"2012_MvcMusicStore.mdf", {{L"Albums", 246}, {L"Artists", 137}, {L"Genres", 10}, {L"__MigrationHistory", 1}},
                 L"2012_MvcMusicStore.mdf", {});
}

TEST(CatalogSamples, ExaminationHasEightTablesWithBigintIdentities)
{
    ExpectTables(L"2016_db_Examination_upgraded_from2000.mdf",
                 {{L"dtproperties", 0}, {L"tb_Administrator", 2}, {L"tb_Lesson", 3}, {L"tb_Profession", 3},
                  {L"tb_Questions", 4}, {L"tb_StuResult", 4}, {L"tb_Student", 4}, {L"tb_TaoTi", 3}},
                 L"2016_db_Examination_upgraded_from2000.mdf",
                 {{L"dtproperties", {L"id", L"objectid", L"property", L"value", L"uvalue", L"lvalue", L"version"}}});
    const std::pair<LONGLONG, LONGLONG> oneOne(1, 1);
    // Seven of the eight tables are listed; tb_Student is left out and must therefore have no
    // identity column.
    ExpectIdentities(L"2016_db_Examination_upgraded_from2000.mdf",
                     {{L"dbo.dtproperties", {{L"id", oneOne}}},
                      {L"dbo.tb_Administrator", {{L"ID", oneOne}}},
                      {L"dbo.tb_Profession", {{L"ID", oneOne}}},
                      {L"dbo.tb_Lesson", {{L"ID", oneOne}}},
                      {L"dbo.tb_StuResult", {{L"res_id", oneOne}}},
                      {L"dbo.tb_TaoTi", {{L"ID", oneOne}}},
                      {L"dbo.tb_Questions", {{L"id", oneOne}}}});
    const SampleScan& scan = Scanned(L"2016_db_Examination_upgraded_from2000.mdf", kScanModeStandard);
    // 127 is the SQL Server type id of bigint.
    EXPECT_EQ(127u, scan.tables.at(L"dbo.tb_Questions").types[0]);
    // The computed column is listed with the table, but no rowset column holds it: its catalog status marks it
    // computed (bit 0x10), so it has no storage instead of being unlocatable.
    const TableFacts& results = scan.tables.at(L"dbo.tb_StuResult");
    EXPECT_EQ(9u, results.columns.size());
    EXPECT_EQ(L"res_total", results.columns[7]);
    // Nine columns less the computed one leave eight. As res_total stands at index 7, the last
    // column, at index 8, moves to index 7 in the stored list.
    EXPECT_EQ(8u, results.storedColumns.size());
    EXPECT_EQ(std::vector<std::wstring>{L"res_total"}, results.computedColumns);
}

TEST(CatalogSamples, ModelHoldsSystemTablesOnly)
{
    for (int nScanMode : {kScanModeStandard, kScanModeAdvanced}) {
        const SampleScan& scan = Scanned(L"2000_model.mdf", nScanMode);
        ASSERT_TRUE(scan.bOk);
        // This map takes only objects of type "U ", so the system tables checked below do not
        // appear in it.
        EXPECT_TRUE(scan.tables.empty());
        EXPECT_EQ(19u, ObjectsOfType(scan, L"S ").size());
        EXPECT_TRUE(Contains(ObjectsOfType(scan, L"S "), L"dbo.sysobjects"));
        EXPECT_TRUE(Contains(ObjectsOfType(scan, L"S "), L"dbo.syscolumns"));
    }
}

TEST(CatalogSamples, AspNetDbHoldsTheMembershipSchema)
{
    const SampleScan& scan = Scanned(L"2005_aspnetdb.mdf", kScanModeStandard);
    ASSERT_TRUE(scan.bOk);
    std::map<std::wstring, ULONGLONG> tables = TablesOfSchema(scan, L"dbo");
    EXPECT_EQ(7u, tables.size());
    // A position of 0 means that the name starts with the prefix; a name without it gives npos and
    // fails.
    for (const auto& table : tables)
        EXPECT_EQ(0u, table.first.find(L"aspnet_")) << Narrow(table.first);
    // The map is a local copy, and operator[] adds a missing table with a count of 0, which then
    // fails against 4. The size has been checked before that could change it.
    EXPECT_EQ(4u, tables[L"aspnet_SchemaVersions"]);
    EXPECT_TRUE(Contains(ObjectsOfType(scan, L"V "), L"dbo.vw_aspnet_Users"));
    EXPECT_TRUE(Contains(ObjectsOfType(scan, L"P "), L"dbo.aspnet_Membership_CreateUser"));
    EXPECT_GE(ObjectsOfType(scan, L"P ").size(), 40u);
}

TEST(CatalogSamples, PreReleaseFileHoldsStudentsAndGrades)
{
    // The lists passed here leave out FullName, because ExpectTables compares stored columns; the
    // full list is checked separately below.
    ExpectTables(L"2005ctp_ProSSEAppsCh07.mdf", {{L"Students", 2}, {L"Classes", 3}, {L"ClassGrades", 3}},
                 L"2005ctp_ProSSEAppsCh07.mdf",
                 {{L"Students", {L"StudentID", L"FirstName", L"LastName"}},
                  {L"Classes", {L"ClassID", L"ClassTitle"}},
                  {L"ClassGrades", {L"ClassID", L"StudentID", L"GradeLetter"}}});
    // FullName is computed: a column of the table that no rowset column holds, marked computed by its status.
    const SampleScan& scan = Scanned(L"2005ctp_ProSSEAppsCh07.mdf", kScanModeStandard);
    EXPECT_EQ((std::vector<std::wstring>{L"StudentID", L"FirstName", L"LastName", L"FullName"}),
              scan.tables.at(L"dbo.Students").columns);
    EXPECT_EQ(std::vector<std::wstring>{L"FullName"}, scan.tables.at(L"dbo.Students").computedColumns);
}

TEST(CatalogSamples, UpgradedWebSitesHoldNoUserTableWithRows)
{
    for (const wchar_t* pszFile : {L"2017_dnn_Database_upgraded_from2005.mdf", L"2019_Alloy_upgraded_from2012.mdf"}) {
        SCOPED_TRACE(Narrow(pszFile));
        const SampleScan& scan = Scanned(pszFile, kScanModeStandard);
        ASSERT_TRUE(scan.bOk);
        // This asks for no user table in dbo at all, with or without rows. The system tables
        // required next show that the scan did read a catalog, so the empty result does not come
        // from finding nothing.
        EXPECT_TRUE(TablesOfSchema(scan, L"dbo").empty());
        EXPECT_FALSE(ObjectsOfType(scan, L"S ").empty());
    }
}

// Every table of known-rows.tsv has, in its own file, the columns the independent reader listed.
TEST(CatalogSamples, KnownTablesHaveTheirColumns)
{
    // Guards the loop below: with an empty or shortened list it would pass without checking much.
    ASSERT_GE(known_rows::KnownTables().size(), 30u);
    for (const known_rows::KnownTable& known : known_rows::KnownTables()) {
        SCOPED_TRACE(Narrow(known.strFile + L" " + known.strTable));
        const SampleScan& scan = Scanned(known.strFile, kScanModeStandard);
        auto table = scan.tables.find(known.strTable);
        // Has to be fatal, since the iterator is dereferenced right after it.
        ASSERT_NE(scan.tables.end(), table);
        // The independent reader listed the stored columns (tb_StuResult.res_total is computed).
        EXPECT_EQ(known.columns, table->second.storedColumns);
        EXPECT_EQ(static_cast<ULONGLONG>(known.nRowCount), table->second.nRows);
    }
}

} // namespace catalog_samples_test
