// Page classification, the chain walks of the system tables, the record pass with its catalog sink, and the
// allocation units that let a partitioned table's pages be found, on made-up files.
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
        EXPECT_TRUE(Engine().OpenSourceFile(CString(path.c_str())));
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
        bool bFound = !e.m_PageMapPages.IsEmpty() && e.m_PageMapPages.GetTail() == nPage;
        EXPECT_EQ(c.bAccepted, bFound) << (int)c.nType;
        nPage++;
    }
    EXPECT_EQ(7, e.m_PageMapPages.GetCount());
    EXPECT_EQ(7, e.m_PageMapObjectIds.GetCount());
    EXPECT_EQ(7, e.m_PageMapAllocUnits.GetCount());
    EXPECT_EQ(500u, e.m_PageMapObjectIds.GetHead());
    EXPECT_EQ((3ULL << 48) | (500ULL << 16), e.m_PageMapAllocUnits.GetHead());

    // Without the page map nothing is recorded.
    e.m_bRecordPageMap = false;
    std::vector<BYTE> page(kPageSize, 0);
    WritePageHeader(page.data(), 1, 500, 0, 99, 0, 0, 0);
    e.ClassifyPage(page.data(), 99);
    EXPECT_EQ(7, e.m_PageMapPages.GetCount());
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

// Which system table a data page feeds, by version, object id and index id.
TEST(ClassifyPage, SystemTableOfAPage)
{
    ChainFile file;
    ChainEngine chain(file);
    CCorvaneSQLParser& e = chain.Engine();
    struct Case
    {
        int nVersion;
        BYTE nType;
        UINT nObjectId;
        WORD nIndexId;
        const wchar_t* pszTable;  // null: none
    };
    const Case cases[] = {
        {kSqlVersion2000, 1, 1, 0, L"SysObjects"},
        {kSqlVersion2000, 1, 3, 0, L"SysColumns"},
        {kSqlVersion2000, 1, 14, 0, L"SysReferences"},
        {kSqlVersion2000, 2, 1, 1, nullptr},
        {kSqlVersion2000, 1, 99, 0, nullptr},
        {kSqlVersion2008, 1, 60, 2, nullptr},
        {kSqlVersion2008, 1, 60, 1, L"SysObjValues"},
        {kSqlVersion2008, 1, 7, 2, L"SysAllocUnits"},
        {kSqlVersion2008, 1, 34, 1, L"SysSchObjs"},
        {kSqlVersion2008, 2, 34, 1, nullptr},
        {kSqlVersion2008, 1, 3, 0, L"SysRSCols"},
        // The rowset-columns table belongs to the 2008 catalog, but a 2005 file's pages of object 3 go there too.
        {kSqlVersion2005, 1, 3, 0, L"SysRSCols"},
        {kSqlVersionAutoDetect, 1, 5, 0, L"SysRowSets"},
    };
    for (const Case& c : cases) {
        e.m_nSqlVersion = c.nVersion;
        ST_TableDefinition* pTable = e.SystemTableOfPage(c.nType, c.nObjectId, c.nIndexId);
        std::string trace = std::to_string(c.nVersion) + "/" + std::to_string(c.nType) + "/" +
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
        // Links beyond the end of the file end the walk there.
        ChainCase{"OutOfFile", {{100, kFarPage, kFarPage + 16}}, {100}, {100, kFarPage + 16, kFarPage}, R},
        // A page of another object in the chain gives no rows but is followed.
        ChainCase{"Foreign", {{100, 0, 101}, {101, 100, 102, 2}, {102, 101, 0}}, {100}, {100, 101, 102}, 2 * R},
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
    for (const Case& c : {Case{0, false}, Case{8190, false}, Case{0xFFFF, false}, Case{8189, true}}) {
        ChainFile damaged;
        damaged.Place(101, 0, 0);
        damaged.image.SetWord(101, kSlotCountOffset, c.nSlots);
        ChainEngine chain(damaged);
        // 8189 slots: the entries beyond the 72 real ones are whatever the page holds there, read up to the header.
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

// One int column at record offset 4.
void DefineIntTable(ST_TableDefinition& table)
{
    ST_UIntList types, lengths, columnIds;
    CStringArray names;
    ST_ShortList physicalIds, offsets;
    ST_ByteList precisions, scales, bits;
    ST_IntList wanted;
    types.AddTail(kSqlTypeInt);
    names.Add(L"n");
    lengths.AddTail(4);
    columnIds.AddTail(1);
    physicalIds.AddTail((short)1);
    precisions.AddTail((BYTE)0);
    scales.AddTail((BYTE)0);
    wanted.AddTail(1);
    table.DefineColumns(types, names, lengths, L"usertable", columnIds, physicalIds, precisions, scales, wanted);
    offsets.AddTail((short)4);
    bits.AddTail((BYTE)0);
    ST_UIntList placementIds;
    placementIds.AddTail(1);
    table.SetPlacement(offsets, bits, placementIds);
}

// A data page of allocation unit nAllocUnit holding records with the int values given.
void WriteIntPage(MdfImage& image, UINT nPage, ULONGLONG nAllocUnit, const std::vector<int>& values,
                  BYTE nType = kPageTypeData)
{
    BYTE* pPage = image.Page(nPage);
    memset(pPage, 0, kPageSize);
    WritePageHeader(pPage, nType, (UINT)(nAllocUnit >> 16), (WORD)(nAllocUnit >> 48), nPage, 0, 0,
                    (WORD)values.size());
    UINT nOffset = kPageHeaderSize;
    for (size_t i = 0; i < values.size(); i++) {
        // Status A 0x10 (null bitmap), status B 0, F = 8, the value, 1 column, a bitmap byte of 0.
        BYTE record[11] = {0x10, 0, 8, 0, 0, 0, 0, 0, 1, 0, 0};
        memcpy(record + 4, &values[i], 4);
        memcpy(pPage + nOffset, record, sizeof(record));
        WORD nSlotValue = (WORD)nOffset;
        memcpy(pPage + kPageSize - 2 * (i + 1), &nSlotValue, 2);
        nOffset += sizeof(record);
    }
}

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
            if (table.m_Columns.m_Names[i] == cell.first) {
                pItem->pData = new BYTE[nLength + 2]();
                memcpy(pItem->pData, &cell.second, nLength < 8 ? nLength : 8);
                pItem->nLength = nLength;
            }
        }
        pRow->AddTail(pItem);
    }
    table.m_nRowSource = 0;
    table.AddRow(pRow);
}

class PartitionedTable : public ::testing::Test
{
protected:
    static constexpr UINT kObjectId = 245575913;
    static constexpr ULONGLONG kRowset1 = 72057594039042048ULL, kRowset2 = 72057594039107584ULL;
    // In-row allocation units of the two partitions, a LOB unit of the table, and another table's unit.
    static constexpr ULONGLONG kUnit1 = (256ULL << 48) | (0x41ULL << 16), kUnit2 = (256ULL << 48) | (0x42ULL << 16);
    static constexpr ULONGLONG kLobUnit = (256ULL << 48) | (0x43ULL << 16), kOtherUnit = (256ULL << 48) | (0x50ULL << 16);

    void SetUp() override
    {
        image.bytes.assign(64 * kPageSize, 0);
        WriteIntPage(image, 20, kUnit1, {1, 2, 3});
        WriteIntPage(image, 21, kUnit2, {4, 5});
        WriteIntPage(image, 22, kOtherUnit, {99});
        WriteIntPage(image, 23, kLobUnit, {98}, kPageTypeTextMix);
        WriteIntPage(image, 24, kUnit2, {97}, kPageTypeIndex);
        WriteIntPage(image, 25, kUnit2, {6});
    }

    void FillCatalog(CCorvaneSQLParser& e)
    {
        ST_TableDefinition& rowsets = *e.m_SysTables2008.GetTable(4);
        AddCatalogRow(rowsets, {{L"rowsetid", kRowset1}, {L"idmajor", kObjectId}, {L"idminor", 1}});
        AddCatalogRow(rowsets, {{L"rowsetid", kRowset2}, {L"idmajor", kObjectId}, {L"idminor", 1}});
        AddCatalogRow(rowsets, {{L"rowsetid", 77}, {L"idmajor", kObjectId}, {L"idminor", 2}});  // an index
        AddCatalogRow(rowsets, {{L"rowsetid", 88}, {L"idmajor", 999}, {L"idminor", 0}});
        ST_TableDefinition& units = *e.m_SysTables2008.GetTable(7);
        AddCatalogRow(units, {{L"auid", kUnit1}, {L"type", 1}, {L"ownerid", kRowset1}});
        AddCatalogRow(units, {{L"auid", kUnit2}, {L"type", 1}, {L"ownerid", kRowset2}});
        AddCatalogRow(units, {{L"auid", kLobUnit}, {L"type", 2}, {L"ownerid", kRowset2}});
        AddCatalogRow(units, {{L"auid", kOtherUnit}, {L"type", 1}, {L"ownerid", 88}});
    }

    std::vector<int> ValuesOf(ST_TableDefinition& table)
    {
        std::vector<int> values;
        for (POSITION pos = table.m_Rows.GetHeadPosition(); pos != nullptr;) {
            const ITEM* pItem = table.m_Rows.GetNext(pos)->GetHead();
            int n = 0;
            if (pItem->nLength == 4)
                memcpy(&n, pItem->pData, 4);
            values.push_back(n);
        }
        return values;
    }

    MdfImage image;
};

// The column information names the unit of one partition; the rows of every partition are read, and nothing of
// other units (another table, the table's large values, its index pages).
TEST_F(PartitionedTable, RowsOfEveryPartitionAreRead)
{
    ScanEngine scan(kScanModeStandard, kSqlVersion2008);
    std::wstring path = scan.File(L"partitions.mdf");
    image.Save(path);
    CCorvaneSQLParser& e = scan.Engine();
    ASSERT_TRUE(e.OpenSourceFile(CString(path.c_str())));
    FillCatalog(e);
    e.BuildAllocUnitMap();
    EXPECT_EQ(kObjectId, e.ObjectOfAllocUnit(kUnit1));
    EXPECT_EQ(kObjectId, e.ObjectOfAllocUnit(kUnit2));
    EXPECT_EQ(0u, e.ObjectOfAllocUnit(kLobUnit));
    EXPECT_EQ(999u, e.ObjectOfAllocUnit(kOtherUnit));

    for (UINT n = 0; n < image.PageCount(); n++) {
        std::vector<BYTE> page(image.Page(n), image.Page(n) + kPageSize);
        e.ClassifyPage(page.data(), n);
    }
    CList<UINT, UINT> pages;
    e.CollectObjectPages(kObjectId, kUnit2, pages);
    std::vector<UINT> found;
    for (POSITION pos = pages.GetHeadPosition(); pos != nullptr;)
        found.push_back(pages.GetNext(pos));
    EXPECT_EQ((std::vector<UINT>{20, 21, 24, 25}), found);

    ST_TableDefinition table;
    DefineIntTable(table);
    for (UINT nPage : found) {
        UINT nNext = 0, nPrev = 0;
        e.ProcessPage(nPage, &table, kObjectId, kUnit2, nullptr, false, nNext, nPrev);
    }
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6}), ValuesOf(table));

    // Pages of other units are refused even when handed over.
    ST_TableDefinition other;
    DefineIntTable(other);
    for (UINT nPage : {22u, 23u, 24u}) {
        UINT nNext = 0, nPrev = 0;
        e.ProcessPage(nPage, &other, kObjectId, kUnit1, nullptr, false, nNext, nPrev);
    }
    EXPECT_EQ(0, other.m_Rows.GetCount());
}

}  // namespace
