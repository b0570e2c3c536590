// Page classification, the chain walks of the system tables, the record pass with its catalog sink, and the
// allocation units that let a partitioned table's pages be found, on made-up files and on a copy of a real one.
#include <gtest/gtest.h>

#include <set>

#include "scan_test_support.h"

namespace {

// The SysObjects data page of 2000_pubs: 72 records of object 1, the template of the made-up chains below.
const UINT kPubsSysObjectsPage = 8;
const UINT kPubsSysObjectsRows = 72;
const UINT kSysObjectsId = 1;

// A made-up SQL Server 2000 file of nPages pages, zeros but for copies of the SysObjects template page.
class ChainFile
{
public:
    explicit ChainFile(UINT nPages = 128)
    {
        MdfImage pubs(TestMdfPath(L"2000_pubs.mdf"));
        m_template.assign(pubs.Page(kPubsSysObjectsPage), pubs.Page(kPubsSysObjectsPage) + kPageSize);
        image.bytes.assign((size_t)nPages * kPageSize, 0);
    }

    // A copy of the template at nPage with the given links (and object id), its page id its own number.
    void Place(UINT nPage, UINT nPrev, UINT nNext, UINT nObjectId = kSysObjectsId)
    {
        memcpy(image.Page(nPage), m_template.data(), kPageSize);
        image.SetPrev(nPage, nPrev);
        image.SetNext(nPage, nNext);
        image.SetDword(nPage, kObjectIdOffset, nObjectId);
        image.SetDword(nPage, kPageIdOffset, nPage);
    }

    MdfImage image;

private:
    std::vector<BYTE> m_template;
};

// An engine on a made-up file, as the scan leaves it just before classifying.
class ChainEngine
{
public:
    ChainEngine(ChainFile& file, int nVersion = kSqlVersion2000, int nScanMode = kScanModeStandard)
        : m_scan(nScanMode, nVersion)
    {
        // A walk without end would poll the pump without end: past this many polls the pump asks to abort.
        m_scan.Pump().nCallLimit = 1000000;
        std::wstring path = m_scan.File(L"made.mdf");
        file.image.Save(path);
        EXPECT_TRUE(Engine().m_File.OpenReadOnly(CString(path.c_str())));
    }

    CCorvaneSQLParser& Engine() { return m_scan.Engine(); }
    ScanEngine& Scan() { return m_scan; }

    // Hands page nPage of the file to the classifier, as the scan does.
    void Classify(MdfImage& image, UINT nPage)
    {
        std::vector<BYTE> page(image.Page(nPage), image.Page(nPage) + kPageSize);
        Engine().ClassifyPage(page.data(), nPage);
    }

    ST_TableDefinition& SysObjects() { return *Engine().m_SysTables2000.GetTable(0); }

    std::vector<UINT> PagesRead(ST_TableDefinition& table)
    {
        std::vector<UINT> pages;
        for (POSITION pos = table.m_PagesRead.GetHeadPosition(); pos != nullptr;)
            pages.push_back(table.m_PagesRead.GetNext(pos));
        return pages;
    }

private:
    ScanEngine m_scan;
};

// ---------------------------------------------------------------------------------------------------------------
// Classification

TEST(ClassifyPage, AcceptedTypesGoToThePageMap)
{
    ChainFile file;
    ChainEngine chain(file);
    CCorvaneSQLParser& e = chain.Engine();
    struct Case
    {
        BYTE nType;
        bool bAccepted;
    };
    const Case cases[] = {{1, true},  {2, true},  {3, true},   {4, true},  {8, true},  {9, true},
                          {10, true}, {0, false}, {11, false}, {13, false}, {15, false}, {255, false}};
    UINT nPage = 40;
    for (const Case& c : cases) {
        std::vector<BYTE> page(kPageSize, 0);
        // Object 500 is no system table of either catalog.
        WritePageHeader(page.data(), c.nType, 500, 3, nPage, 0, 0, 0);
        e.ClassifyPage(page.data(), nPage);
        bool bFound = !e.m_PageMapPages.empty() && e.m_PageMapPages.back() == nPage;
        EXPECT_EQ(c.bAccepted, bFound) << (int)c.nType;
        nPage++;
    }
    EXPECT_EQ(7u, e.m_PageMapPages.size());
    EXPECT_EQ(7u, e.m_PageMapObjectIds.size());
    EXPECT_EQ(500u, e.m_PageMapObjectIds.front());

    // Without the page map nothing is recorded.
    e.m_bRecordPageMap = false;
    std::vector<BYTE> page(kPageSize, 0);
    WritePageHeader(page.data(), 1, 500, 0, 99, 0, 0, 0);
    e.ClassifyPage(page.data(), 99);
    EXPECT_EQ(7u, e.m_PageMapPages.size());
}

TEST(ClassifyPage, RepairsTornBitsInTheScanBuffer)
{
    ChainFile file;
    ChainEngine chain(file);
    std::vector<BYTE> page(kPageSize, 0);
    WritePageHeader(page.data(), kPageTypeIam, 500, 0, 7, 0, 0, 0);
    WORD nFlags = kPageFlagTornBits;
    memcpy(page.data() + kFlagBitsOffset, &nFlags, 2);
    DWORD nTorn = 0xFFFFFFFC;
    memcpy(page.data() + kTornBitsOffset, &nTorn, 4);
    chain.Engine().ClassifyPage(page.data(), 7);
    for (UINT k = 1; k < kSectorsPerPage; k++)
        EXPECT_EQ(3, page[k * kSectorSize + kSectorSize - 1] & 3) << k;
    EXPECT_EQ(0, page[kSectorSize - 1]);
}

// Which system table a data page feeds, by the catalog set of the version, object id and index id.
TEST(ClassifyPage, SystemTableOfAPage)
{
    CCorvaneSysTables2000 tables2000;
    CCorvaneSysTables2008 tables2008;
    struct Case
    {
        bool b2000;
        BYTE nType;
        UINT nObjectId;
        WORD nIndexId;
        const wchar_t* pszTable;  // null: none
    };
    const Case cases[] = {
        {true, 1, 1, 0, L"SysObjects"},
        {true, 1, 3, 0, L"SysColumns"},
        {true, 1, 14, 0, L"SysReferences"},
        {true, 2, 1, 1, nullptr},
        {true, 1, 99, 0, nullptr},
        {false, 1, 60, 2, nullptr},
        {false, 1, 60, 1, L"SysObjValues"},
        {false, 1, 7, 2, L"SysAllocUnits"},
        {false, 1, 34, 1, L"SysSchObjs"},
        {false, 2, 34, 1, nullptr},
        // The rowset-columns table belongs to the 2008 catalog, but a 2005 file's pages of object 3 go there too.
        {false, 1, 3, 0, L"SysRSCols"},
        {false, 1, 5, 0, L"SysRowSets"},
    };
    for (const Case& c : cases) {
        ST_TableDefinition* pTable = c.b2000 ? tables2000.TableOfPage(c.nType, c.nObjectId)
                                             : tables2008.TableOfPage(c.nType, c.nObjectId, c.nIndexId);
        std::string trace = std::string(c.b2000 ? "2000/" : "2005/") + std::to_string(c.nType) + "/" +
                            std::to_string(c.nObjectId) + "/" + std::to_string(c.nIndexId);
        if (c.pszTable == nullptr) {
            EXPECT_EQ(nullptr, pTable) << trace;
        } else {
            ASSERT_NE(nullptr, pTable) << trace;
            EXPECT_EQ(std::wstring(c.pszTable), std::wstring((LPCWSTR)pTable->m_strName)) << trace;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Chain walks

struct ChainCase
{
    const char* pszName;
    // Pages: {page, prev, next, object id}
    std::vector<std::vector<UINT>> pages;
    std::vector<UINT> classifyOrder;    // the pages the scan meets, in this order
    std::vector<UINT> expectedRead;     // m_PagesRead of SysObjects afterwards
    UINT nExpectedRows;
};

class ChainWalks : public ::testing::TestWithParam<ChainCase>
{
};

TEST_P(ChainWalks, DecodeEveryPageOnceInChainOrder)
{
    const ChainCase& c = GetParam();
    ChainFile file;
    for (const std::vector<UINT>& p : c.pages)
        file.Place(p[0], p[1], p[2], p.size() > 3 ? p[3] : kSysObjectsId);
    ChainEngine chain(file);
    for (UINT nPage : c.classifyOrder)
        chain.Classify(file.image, nPage);
    EXPECT_EQ(c.expectedRead, chain.PagesRead(chain.SysObjects()));
    EXPECT_EQ(c.nExpectedRows, chain.SysObjects().m_nRowsHeld);
    EXPECT_EQ(c.nExpectedRows != 0, chain.SysObjects().m_bComplete != 0);
    EXPECT_FALSE(chain.Scan().Pump().bLimitReached);
}

const UINT R = kPubsSysObjectsRows;
const UINT kFarPage = 0xFFFFFF00;

INSTANTIATE_TEST_SUITE_P(
    Cases, ChainWalks,
    ::testing::Values(
        // Met in the middle: back to the first page, then forwards; the others are then already read.
        ChainCase{"Middle", {{100, 0, 101}, {101, 100, 102}, {102, 101, 0}}, {101, 100, 102}, {100, 101, 102}, 3 * R},
        // Broken between 100 and 101 (100 goes on to 105): 101's part at once, then from 100 on.
        ChainCase{"Broken",
                  {{100, 0, 105}, {101, 100, 102}, {102, 101, 0}, {105, 100, 0}},
                  {101},
                  {101, 102, 100, 105},
                  4 * R},
        // Two pages whose previous links name each other: the backward walk ends at the second visit.
        ChainCase{"PrevLoop", {{100, 101, 0}, {101, 100, 0}}, {100}, {100, 101}, 2 * R},
        // A ring of next and previous links: every page once.
        ChainCase{"Ring", {{100, 102, 101}, {101, 100, 102}, {102, 101, 100}}, {100, 101, 102}, {101, 102, 100}, 3 * R},
        // A page that names itself both ways.
        ChainCase{"Self", {{100, 100, 100}}, {100}, {100}, R},
        // Links beyond the end of the file end the walk there: the first one tried is the last.
        ChainCase{"OutOfFile", {{100, kFarPage, kFarPage + 16}}, {100}, {100, kFarPage + 16}, R},
        // A page of another object in the chain gives no rows, and its links are not believed: the walk ends there.
        ChainCase{"Foreign", {{100, 0, 101}, {101, 100, 102, 2}, {102, 101, 0}}, {100}, {100, 101}, R},
        // Page 0 is never a link target: a previous link of 0 means the chain starts here.
        ChainCase{"Start", {{100, 0, 0}}, {100, 100}, {100}, R}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.pszName); });

// Many pages whose previous links lead into one long chain of other pages: each part of it is walked backwards
// once, not once per page that leads into it.
TEST(ChainWalkWork, ALongSharedTailIsWalkedBackOnce)
{
    const UINT kTailFirst = 10, kTailLength = 300, kLeaders = 100;
    ChainFile file(kTailFirst + kTailLength + kLeaders + 10);
    // The tail: pages of object 2 (another table), linked both ways.
    for (UINT i = 0; i < kTailLength; i++) {
        UINT nPage = kTailFirst + i;
        file.Place(nPage, i == 0 ? 0 : nPage - 1, i + 1 == kTailLength ? 0 : nPage + 1, 2);
    }
    // The leaders: SysObjects pages without next links whose previous link is the tail's last page.
    UINT nTailLast = kTailFirst + kTailLength - 1;
    std::vector<UINT> leaders;
    for (UINT i = 0; i < kLeaders; i++) {
        UINT nPage = kTailFirst + kTailLength + i;
        file.Place(nPage, nTailLast, 0);
        leaders.push_back(nPage);
    }
    ChainEngine chain(file);
    for (UINT nPage : leaders)
        chain.Classify(file.image, nPage);
    EXPECT_EQ(kLeaders * R, chain.SysObjects().m_nRowsHeld);
    // Each poll stands for a step of work: about two per page and one per record, not leaders x tail.
    UINT nPages = kTailLength + kLeaders;
    EXPECT_LT(chain.Scan().Pump().nCalls, 4 * nPages + 2 * kLeaders * R);
}

// ---------------------------------------------------------------------------------------------------------------
// The record pass

class RecordPass : public ::testing::Test
{
protected:
    // Page 100 is the template; page 101 the template with its slot array changed by the test.
    void SetUp() override
    {
        file.Place(100, 0, 0);
        file.Place(101, 0, 0);
    }

    UINT RowsOf(ChainEngine& chain, UINT nPage, UINT nExpectedObject = kSysObjectsId)
    {
        ST_TableDefinition& table = chain.SysObjects();
        UINT nBefore = table.m_nRowsHeld;
        UINT nNext = 1, nPrev = 1;
        chain.Engine().ProcessPage(nPage, &table, nExpectedObject, 0, nullptr, false, nNext, nPrev);
        return table.m_nRowsHeld - nBefore;
    }

    ChainFile file;
};

TEST_F(RecordPass, SlotEntriesOutsideTheRecordAreaAreSkipped)
{
    // Slot 0 names offset 95 (inside the header), slot 1 names 8190 (the slot array): both skipped.
    file.image.SetWord(101, kPageSize - 2, 95);
    file.image.SetWord(101, kPageSize - 4, 8190);
    ChainEngine chain(file);
    EXPECT_EQ(R, RowsOf(chain, 100));
    EXPECT_EQ(R - 2, RowsOf(chain, 101));
}

TEST_F(RecordPass, SlotCountsOutsideTheDecodableRangeGiveNothing)
{
    struct Case
    {
        WORD nSlots;
        bool bRows;
    };
    // No page holds more slots than records of 7 bytes and their entries fit in: 899. Above that the page is skipped
    // (before, 8189 slots read entries out of the records' bytes up to the header, and gave rows made of them).
    for (const Case& c : {Case{0, false}, Case{8190, false}, Case{0xFFFF, false}, Case{8189, false},
                          Case{kMaxDecodableSlotCount + 1, false}, Case{(WORD)R, true}}) {
        ChainFile damaged;
        damaged.Place(101, 0, 0);
        damaged.image.SetWord(101, kSlotCountOffset, c.nSlots);
        ChainEngine chain(damaged);
        EXPECT_EQ(c.bRows, RowsOf(chain, 101) >= R) << c.nSlots;
    }
}

TEST_F(RecordPass, ObjectFilterAndLinks)
{
    file.Place(102, 33, 44, 2);
    ChainEngine chain(file);
    EXPECT_EQ(R, RowsOf(chain, 100, kSysObjectsId));
    EXPECT_EQ(R, RowsOf(chain, 100, 0));     // SQL Server 2000: 0 takes any object
    EXPECT_EQ(0u, RowsOf(chain, 100, 5));
    EXPECT_EQ(0u, RowsOf(chain, 102, kSysObjectsId));
    // The links come back even when the records are rejected.
    UINT nNext = 0, nPrev = 0;
    EXPECT_TRUE(chain.Engine().ProcessPage(102, &chain.SysObjects(), kSysObjectsId, 0, nullptr, false, nNext, nPrev));
    EXPECT_EQ(44u, nNext);
    EXPECT_EQ(33u, nPrev);
    // A page outside the file is not read: no links.
    EXPECT_FALSE(chain.Engine().ProcessPage(5000, &chain.SysObjects(), kSysObjectsId, 0, nullptr, false, nNext, nPrev));
    EXPECT_EQ(0u, nNext);
    EXPECT_EQ(0u, nPrev);
}

TEST_F(RecordPass, OnlyDataPagesGiveRows)
{
    file.image.Page(101)[kPageTypeOffset] = kPageTypeIndex;
    ChainEngine chain(file);
    EXPECT_EQ(0u, RowsOf(chain, 101));
}

// With "Consider all pages as corrupted" off, a page standing at another position than its page id gives nothing.
TEST_F(RecordPass, PageIdCheck)
{
    file.image.SetDword(101, kPageIdOffset, 77);
    ChainEngine chain(file);
    EXPECT_EQ(R, RowsOf(chain, 101));
    chain.Engine().m_bSkipPageIdCheck = false;
    EXPECT_EQ(0u, RowsOf(chain, 101));
    EXPECT_EQ(R, RowsOf(chain, 100));
}

// The Advanced scan's catalog sink: every row goes to the table's spool, read back with the same cells.
TEST_F(RecordPass, AdvancedSinkSpoolsTheSameRows)
{
    ChainEngine standard(file);
    ChainEngine advanced(file, kSqlVersion2000, kScanModeAdvanced);
    advanced.Engine().ResetSqlFileFolder();
    RowsOf(standard, 100);
    RowsOf(advanced, 100);
    RowsOf(advanced, 101);
    EXPECT_EQ(0, standard.SysObjects().m_nRowSource);
    EXPECT_EQ(1, advanced.SysObjects().m_nRowSource);
    EXPECT_EQ(0u, advanced.SysObjects().m_nRowsHeld);
    ASSERT_EQ(2 * (INT_PTR)R, advanced.SysObjects().m_Store.GetRowCount());
    std::wstring spool = advanced.Scan().TempRoot() + L"SQLFile\\SysObjects.Dat";
    EXPECT_EQ(spool, std::wstring((LPCWSTR)advanced.SysObjects().m_strSpoolPath));
    std::vector<std::vector<CellImage>> rows = CatalogRows(advanced.Engine(), advanced.SysObjects());
    std::vector<std::vector<CellImage>> expected = CatalogRows(standard.Engine(), standard.SysObjects());
    ASSERT_EQ(2 * expected.size(), rows.size());
    EXPECT_TRUE(std::vector<std::vector<CellImage>>(rows.begin(), rows.begin() + R) == expected);
    // The getters read the same row through the spool cursor.
    CCatalogRowWalker walker(advanced.SysObjects(), kScanModeAdvanced);
    ASSERT_TRUE(walker.Next());
    EXPECT_EQ(standard.SysObjects().GetText(standard.SysObjects().m_Rows.GetHead(), L"name", TRUE),
              advanced.SysObjects().GetText(nullptr, L"name", TRUE));
}

// ---------------------------------------------------------------------------------------------------------------
// A partitioned table (SQL Server 2005 and later)

UINT ColumnLength(ST_TableDefinition& table, INT_PTR nColumn)
{
    POSITION pos = table.m_Columns.m_Lengths.FindIndex(nColumn);
    return pos != nullptr ? table.m_Columns.m_Lengths.GetAt(pos) : 0;
}

// Appends a catalog row holding the given cells (by column name) and empty cells elsewhere.
void AddCatalogRow(ST_TableDefinition& table, const std::vector<std::pair<const wchar_t*, ULONGLONG>>& cells)
{
    ROWS* pRow = new ROWS;
    for (INT_PTR i = 0; i < table.m_Columns.m_Names.GetSize(); i++) {
        ITEM* pItem = new ITEM;
        UINT nLength = ColumnLength(table, i);
        for (const auto& cell : cells) {
            if (table.m_Columns.m_Names[i] == cell.first)
                SetItemBytes(pItem, (const BYTE*)&cell.second, nLength < 8 ? nLength : 8, 0);
        }
        pRow->AddTail(pItem);
    }
    table.m_nRowSource = 0;
    table.AddRow(pRow);
}

// The catalog of a table in two partitions: the allocation units of both, an index, a large-value unit of the
// table and another table's unit.
TEST(PartitionedTable, TheCatalogsAllocationUnitsNameEveryPartition)
{
    const UINT kObjectId = 245575913;
    const ULONGLONG kRowset1 = 72057594039042048ULL, kRowset2 = 72057594039107584ULL;
    const ULONGLONG kUnit1 = (256ULL << 48) | (0x41ULL << 16), kUnit2 = (256ULL << 48) | (0x42ULL << 16);
    const ULONGLONG kLobUnit = (256ULL << 48) | (0x43ULL << 16), kOtherUnit = (256ULL << 48) | (0x50ULL << 16);
    // A unit of index id 1 whose pages were written with index id 0.
    const ULONGLONG kUnitOne = (1ULL << 48) | (0x60ULL << 16);
    CCorvaneSysTables2008 tables;
    ST_TableDefinition& rowsets = *tables.GetTable(4);
    AddCatalogRow(rowsets, {{L"rowsetid", kRowset1}, {L"idmajor", kObjectId}, {L"idminor", 1}});
    AddCatalogRow(rowsets, {{L"rowsetid", kRowset2}, {L"idmajor", kObjectId}, {L"idminor", 1}});
    AddCatalogRow(rowsets, {{L"rowsetid", 77}, {L"idmajor", kObjectId}, {L"idminor", 2}});  // an index
    AddCatalogRow(rowsets, {{L"rowsetid", 88}, {L"idmajor", 999}, {L"idminor", 0}});
    AddCatalogRow(rowsets, {{L"rowsetid", 66}, {L"idmajor", 555}, {L"idminor", 0}});
    ST_TableDefinition& units = *tables.GetTable(7);
    AddCatalogRow(units, {{L"auid", kUnit1}, {L"type", 1}, {L"ownerid", kRowset1}});
    AddCatalogRow(units, {{L"auid", kUnit2}, {L"type", 1}, {L"ownerid", kRowset2}});
    AddCatalogRow(units, {{L"auid", kLobUnit}, {L"type", 2}, {L"ownerid", kRowset2}});
    AddCatalogRow(units, {{L"auid", kOtherUnit}, {L"type", 1}, {L"ownerid", 88}});
    AddCatalogRow(units, {{L"auid", kUnitOne}, {L"type", 1}, {L"ownerid", 66}});

    CAllocUnitMap map;
    int nPolls = 0;
    map.Build(rowsets, units, kScanModeStandard, [&nPolls]() { return ++nPolls > 1000; });
    EXPECT_EQ(10, nPolls) << "asked before every row";
    EXPECT_EQ(kObjectId, map.ObjectOf(kUnit1));
    EXPECT_EQ(kObjectId, map.ObjectOf(kUnit2));
    EXPECT_EQ(0u, map.ObjectOf(kLobUnit));
    EXPECT_EQ(999u, map.ObjectOf(kOtherUnit));
    EXPECT_EQ(0u, map.ObjectOf(0));

    struct Case
    {
        UINT nHeaderObjectId;
        ULONGLONG nPageUnit;
        UINT nObjectId;
        ULONGLONG nAllocUnit;
        bool bBelongs;
    };
    const Case cases[] = {
        {0x42, kUnit2, 0, kUnit2, true},                // the unit the column information names
        {0x41, kUnit1, 0, kUnit2, true},                // the other partition's unit
        {0x41, kUnit1, kObjectId, kUnit2, true},
        {0x50, kOtherUnit, 0, kUnit2, false},           // another table
        {0x43, kLobUnit, 0, kUnit2, false},             // the table's large values
        {0x60, 0x60ULL << 16, 0, kUnitOne, true},       // written with index id 0
        {0x60, 0x60ULL << 16, 0, kUnit2, false},
        {7, 0, 7, 0, true},                             // the header names the object (SQL Server 2000)
        {7, 0, 8, 0, false},
        {0x41, kUnit1, 0, 0, false},                    // no unit asked for
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.bBelongs, map.IsPageOfObject(c.nHeaderObjectId, c.nPageUnit, c.nObjectId, c.nAllocUnit))
            << std::hex << c.nPageUnit << " for " << c.nAllocUnit;
    }

    // A stop ends the build: nothing is known.
    map.Build(rowsets, units, kScanModeStandard, []() { return true; });
    EXPECT_EQ(0u, map.ObjectOf(kUnit1));
}

// The rowset of a real table handed to another table in the catalog of a copy of the file: the second table then
// lies in two partitions (allocation units). The scan reads the units from the catalog; the table's pages are
// those of both units, and the record pass reads the records of both, and nothing of other tables. The other
// partition's records do not fit the table's columns (their column counts and fixed-length parts are another
// table's): they are counted as damaged records, not given as rows.
TEST(PartitionedTable, RowsOfEveryPartitionAreRead)
{
    const UINT kSysRowSetsId = 5;
    const UINT kIdMajorOffset = 13, kIdMinorOffset = 17;     // record offsets of "idmajor" and "idminor"
    MdfImage image(TestMdfPath(L"2008R2_Bookshop.mdf"));
    UINT nAuthor = 0, nBook = 0;
    {
        ScanEngine original(kScanModeStandard);
        ASSERT_TRUE(original.Scan(TestMdfPath(L"2008R2_Bookshop.mdf")));
        CCorvaneSQLParser& e = original.Engine();
        POSITION pos = e.m_ObjectIds.GetHeadPosition();
        for (INT_PTR i = 0; i < e.m_ObjectNames.GetSize(); i++) {
            UINT nId = e.m_ObjectIds.GetNext(pos);
            if (e.m_ObjectNames[i] == L"Author")
                nAuthor = nId;
            if (e.m_ObjectNames[i] == L"Book")
                nBook = nId;
        }
    }
    ASSERT_NE(0u, nAuthor);
    ASSERT_NE(0u, nBook);
    int nMoved = 0;
    for (UINT nPage : image.DataPagesOf(kSysRowSetsId)) {
        BYTE* pPage = image.Page(nPage);
        ASSERT_FALSE(PageHasTornBits(pPage));
        for (UINT nSlot = 0; nSlot < ReadableSlotCount(pPage); nSlot++) {
            UINT nRecord = 0;
            if (!GetSlotRecordOffset(pPage, nSlot, nRecord) || nRecord + kIdMinorOffset + 4 > kPageSize)
                continue;
            if (PageDword(pPage, nRecord + kIdMajorOffset) == nAuthor && PageDword(pPage, nRecord + kIdMinorOffset) <= 1) {
                image.SetDword(nPage, nRecord + kIdMajorOffset, nBook);
                nMoved++;
            }
        }
    }
    ASSERT_EQ(1, nMoved);

    ScanEngine scan(kScanModeStandard);
    std::wstring path = scan.File(L"partitions.mdf");
    image.Save(path);
    ASSERT_TRUE(scan.Scan(path));
    CCorvaneSQLParser& e = scan.Engine();
    ST_TableDefinition book;
    ASSERT_TRUE(book.LoadColumnInfo(e.GetColumnInfoFile(nBook)));
    CList<UINT, UINT> pages;
    e.BeginTableRead();
    e.CollectObjectPages(nBook, book.m_nAllocUnitId, pages);
    std::set<UINT> owners;
    for (POSITION pos = pages.GetHeadPosition(); pos != nullptr;) {
        UINT nPage = pages.GetNext(pos);
        if (image.Type(nPage) == kPageTypeData)
            owners.insert(image.ObjectId(nPage));
        UINT nNext = 0, nPrev = 0;
        e.ProcessPage(nPage, &book, nBook, book.m_nAllocUnitId, nullptr, false, nNext, nPrev);
    }
    EXPECT_EQ(2u, owners.size()) << "data pages of both units";
    // Book's six rows; Author's three records read and found not to fit Book's columns.
    std::multiset<int> ids;
    for (POSITION pos = book.m_Rows.GetHeadPosition(); pos != nullptr;) {
        const ITEM* pFirst = book.m_Rows.GetNext(pos)->GetHead();
        ids.insert(pFirst->nLength == 4 ? (int)PageDword(pFirst->pData, 0) : -1);
    }
    EXPECT_EQ((std::multiset<int>{1, 2, 3, 4, 5, 6}), ids);
    EXPECT_EQ(3u, e.GetTableDamage().GetCount(kDamageRecordHeader));

    // The unpatched file: Book's pages are its own.
    ScanEngine plain(kScanModeStandard);
    ASSERT_TRUE(plain.Scan(TestMdfPath(L"2008R2_Bookshop.mdf")));
    CList<UINT, UINT> ownPages;
    plain.Engine().CollectObjectPages(nBook, book.m_nAllocUnitId, ownPages);
    EXPECT_LT(ownPages.GetCount(), pages.GetCount());
}

}  // namespace
