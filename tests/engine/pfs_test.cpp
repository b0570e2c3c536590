// The PFS pages: their layout on the sample files, damaged PFS pages, and what a table's page list keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "PageAllocation.h"
#include "PfsLayout.h"
#include "scan_test_support.h"

namespace {

const wchar_t* const kAllSamples[] = {
    L"2000_model.mdf", L"2000_northwnd.mdf", L"2000_pubs.mdf", L"2005_aspnetdb.mdf", L"2005_pubs.mdf",
    L"2005_pubs_upgraded_from2000.mdf", L"2005ctp_ProSSEAppsCh07.mdf", L"2008R2_Bookshop.mdf", L"2008_northwnd.mdf",
    L"2012_MvcMusicStore.mdf", L"2012_pubs_upgraded_from2000.mdf", L"2014_pubs.mdf",
    L"2016_db_Examination_upgraded_from2000.mdf", L"2017_dnn_Database_upgraded_from2005.mdf",
    L"2019_Alloy_upgraded_from2012.mdf",
};

// 2000_pubs.mdf: dbo.authors lives on page 197; page 88 holds a stale copy of it, freed but not overwritten.
const UINT kPubs2000AuthorsId = 1977058079;
const UINT kPubs2000AuthorsLivePage = 197;
const UINT kPubs2000AuthorsStalePage = 88;

bool IsAllocated(MdfImage& image, UINT nPage)
{
    UINT nPfsPage = PfsPageOfPage(nPage);
    BYTE nState = 0;
    EXPECT_TRUE(ReadPfsState(image.Page(nPfsPage), nPfsPage, nPage, nState));
    return PfsStateIsAllocated(nState);
}

std::vector<UINT> PagesOf(CCorvaneSQLParser& engine, UINT nObjectId)
{
    CList<UINT, UINT> pages;
    engine.BeginTableRead();
    engine.CollectObjectPages(nObjectId, 0, pages);
    std::vector<UINT> result;
    for (POSITION pos = pages.GetHeadPosition(); pos != nullptr;)
        result.push_back(pages.GetNext(pos));
    return result;
}

// The rows each user table with column information gives.
std::map<std::wstring, UINT> TableRowCounts(CCorvaneSQLParser& engine)
{
    std::map<std::wstring, UINT> counts;
    POSITION pos = engine.m_ObjectIds.GetHeadPosition();
    for (INT_PTR i = 0; i < engine.m_ObjectNames.GetSize() && pos != nullptr; i++) {
        UINT nObjectId = engine.m_ObjectIds.GetNext(pos);
        UINT nRows = 0;
        if (engine.m_ObjectTypes[i] == L"U " && ReadTableRows(engine, nObjectId, nRows))
            counts[std::wstring((LPCWSTR)engine.m_ObjectNames[i])] = nRows;
    }
    return counts;
}

UINT TotalRows(const std::map<std::wstring, UINT>& counts)
{
    UINT nRows = 0;
    for (const auto& table : counts)
        nRows += table.second;
    return nRows;
}

}  // namespace

TEST(PfsLayout, PageNumbersAndIntervals)
{
    struct Case
    {
        UINT nPage;
        bool bIsPfsPage;
        UINT nPfsPage;
    };
    const Case cases[] = {
        {0, false, 1},         {1, true, 1},          {2, false, 1},          {8087, false, 1},
        {8088, true, 8088},    {8089, false, 8088},   {16175, false, 8088},   {16176, true, 16176},
        {0xFFFFFFFF, false, 0xFFFFFFFF - 0xFFFFFFFF % 8088},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nPage);
        EXPECT_EQ(c.bIsPfsPage, IsPfsPageNumber(c.nPage));
        EXPECT_EQ(c.nPfsPage, PfsPageOfPage(c.nPage));
    }
    EXPECT_EQ(0u, PfsFirstPageOfInterval(1));
    EXPECT_EQ(8088u, PfsFirstPageOfInterval(8088));
}

// Every sample's page 1 is a valid PFS page, the file's own fixed pages (file header, PFS, boot page) are marked
// allocated, and in 2000_pubs the stale copy of authors is not while the live page is.
TEST(PfsLayout, SamplePfsPagesReadAsValid)
{
    for (const wchar_t* pszFile : kAllSamples) {
        SCOPED_TRACE(testing::Message() << pszFile);
        MdfImage image(TestMdfPath(pszFile));
        ASSERT_GT(image.PageCount(), 9u);
        ASSERT_TRUE(IsValidPfsPage(image.Page(1), 1));
        EXPECT_EQ(kPfsStatesOffset + kPagesPerPfsInterval, kPfsRecordOffset + PageWord(image.Page(1), kPfsRecordLengthOffset));
        for (UINT nPage : {0u, 1u, 9u})
            EXPECT_TRUE(IsAllocated(image, nPage)) << nPage;
    }
    MdfImage pubs(TestMdfPath(L"2000_pubs.mdf"));
    EXPECT_EQ(std::vector<UINT>({kPubs2000AuthorsStalePage, kPubs2000AuthorsLivePage}), pubs.DataPagesOf(kPubs2000AuthorsId));
    EXPECT_FALSE(IsAllocated(pubs, kPubs2000AuthorsStalePage));
    EXPECT_TRUE(IsAllocated(pubs, kPubs2000AuthorsLivePage));
}

TEST(PfsLayout, DamagedPfsPagesAreRefused)
{
    struct Case
    {
        const char* pszWhat;
        UINT nOffset;       // 0: nothing changed
        DWORD nValue;
        UINT nSize;
        UINT nReadAs;
        bool bValid;
    };
    const Case cases[] = {
        {"as it is", 0, 0, 0, 1, true},
        {"read as another page", 0, 0, 0, 2, false},
        {"read at a page number of no PFS page", 0, 0, 0, 8087, false},
        {"page type 1", kPageTypeOffset, kPageTypeData, 1, 1, false},
        {"page type 0", kPageTypeOffset, 0, 1, 1, false},
        {"page id of another page", kPageIdOffset, 8088, 4, 1, false},
        {"record too short for the interval", kPfsRecordLengthOffset, kPfsRecordHeaderSize + kPagesPerPfsInterval - 1, 2, 1, false},
        {"record running into the slot array", kPfsRecordLengthOffset, kPageSize - kPfsRecordOffset - 1, 2, 1, false},
        {"record length 0xFFFF", kPfsRecordLengthOffset, 0xFFFF, 2, 1, false},
        {"record as long as the slot array allows", kPfsRecordLengthOffset, kPfsRecordAreaEnd - kPfsRecordOffset, 2, 1, true},
    };
    MdfImage pubs(TestMdfPath(L"2000_pubs.mdf"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        std::vector<BYTE> page(pubs.Page(1), pubs.Page(1) + kPageSize);
        if (c.nSize != 0)
            memcpy(page.data() + c.nOffset, &c.nValue, c.nSize);
        EXPECT_EQ(c.bValid, IsValidPfsPage(page.data(), c.nReadAs));
    }

    // A page outside the interval has no state on this PFS page.
    BYTE nState = 0;
    EXPECT_FALSE(ReadPfsState(pubs.Page(1), 1, 8088, nState));
    EXPECT_FALSE(ReadPfsState(pubs.Page(1), 8088, 8087, nState));
}

// A table's pages are its allocated pages only: the stale copy would give every row twice. The pages left out are
// counted for the table read.
TEST(PfsEngine, StaleCopyIsLeftOutOfTheTablesPages)
{
    for (int nMode : {kScanModeStandard, kScanModeAdvanced}) {
        SCOPED_TRACE(nMode);
        ScanEngine scan(nMode);
        ASSERT_TRUE(scan.Scan(TestMdfPath(L"2000_pubs.mdf")));
        // The live pages of authors are its data page and the pages of its indexes that follow it; the stale copy
        // (page 88) and the freed index and IAM pages beside it (86, 87, 116, 117) are left out.
        EXPECT_EQ(std::vector<UINT>({kPubs2000AuthorsLivePage, 198, 199, 200, 201}),
                  PagesOf(scan.Engine(), kPubs2000AuthorsId));
        EXPECT_EQ(5u, scan.Engine().GetTableDamage().GetCount(kDamagePageLeftOutAsFree));
        EXPECT_TRUE(scan.Engine().GetScanDamage().IsEmpty());
    }
}

// A PFS page that does not read as one, or that contradicts the file, tells nothing about its interval: its pages are
// kept where the IAM pages the catalog leads to show them in use. The stale copies stay out, as with the PFS page
// intact. (Allocation states zeroed under an intact header and record length once hid every page of authors; then
// every page was kept, and 8 of the 11 tables gave each row twice.)
TEST(PfsEngine, DamagedPfsPageKeepsThePagesTheIamPagesShow)
{
    struct Case
    {
        const char* pszWhat;
        UINT nOffset;
        DWORD nValue;
        UINT nSize;
        bool bReadAsPfs;    // the page still reads as a PFS page, whose states are then not believed
    };
    const Case cases[] = {
        {"page type 0", kPageTypeOffset, 0, 1, false},
        {"page id of another page", kPageIdOffset, 5, 4, false},
        {"record length 0", kPfsRecordLengthOffset, 0, 2, false},
        {"record length 0xFFFF", kPfsRecordLengthOffset, 0xFFFF, 2, false},
        {"allocation states zeroed", kPfsStatesOffset, 0, 0, true},
        {"a state byte with bit 7", kPfsStatesOffset + 200, 0xC0, 1, true},
        {"a fill level of 5", kPfsStatesOffset + 201, 0x45, 1, true},
        {"the boot page marked free", kPfsStatesOffset + 9, 0x00, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        ScanEngine scan(kScanModeStandard);
        MdfImage image(TestMdfPath(L"2000_pubs.mdf"));
        if (c.nSize == 0)
            memset(image.Page(1) + c.nOffset, 0, kPagesPerPfsInterval);
        else
            memcpy(image.Page(1) + c.nOffset, &c.nValue, c.nSize);
        std::wstring path = scan.File(L"damaged_pfs.mdf");
        image.Save(path);
        ASSERT_TRUE(scan.Scan(path));
        EXPECT_EQ(std::vector<UINT>({kPubs2000AuthorsLivePage, 198, 199, 200, 201}),
                  PagesOf(scan.Engine(), kPubs2000AuthorsId));
        EXPECT_EQ(5u, scan.Engine().GetTableDamage().GetCount(kDamagePageLeftOutAsFree));
        EXPECT_TRUE(scan.Engine().GetTableDamage().IsEmpty());
        EXPECT_EQ(c.bReadAsPfs ? 1u : 0u, scan.Engine().GetScanDamage().GetCount(kDamagePfsNotBelieved));
    }
}

// The copy of 2000_pubs with the states of its PFS page zeroed gives every table exactly the intact file's rows, in
// both scan modes.
TEST(PfsEngine, ZeroedPfsStatesGiveTheIntactRows)
{
    MdfImage image(TestMdfPath(L"2000_pubs.mdf"));
    memset(image.Page(1) + kPfsStatesOffset, 0, kPagesPerPfsInterval);
    for (int nMode : {kScanModeStandard, kScanModeAdvanced}) {
        SCOPED_TRACE(nMode);
        ScanEngine intact(nMode);
        ASSERT_TRUE(intact.Scan(TestMdfPath(L"2000_pubs.mdf")));
        ScanEngine scan(nMode);
        std::wstring path = scan.File(L"zeroed_pfs.mdf");
        image.Save(path);
        ASSERT_TRUE(scan.Scan(path));
        std::map<std::wstring, UINT> expected = TableRowCounts(intact.Engine());
        EXPECT_EQ(255u, TotalRows(expected));
        EXPECT_EQ(expected, TableRowCounts(scan.Engine()));
    }
}

// Where the IAM pages of authors are damaged too, the first pages the catalog records for its indexes (the data page
// 197 and the index page 200) are still shown in use; the pages nothing shows are left out, and as the unit's IAM
// pages could not be read that is counted as damage: the stale copies cannot be told from live pages.
TEST(PfsEngine, DamagedPfsAndIamPagesKeepTheFirstPageAndCountTheRest)
{
    MdfImage image(TestMdfPath(L"2000_pubs.mdf"));
    memset(image.Page(1) + kPfsStatesOffset, 0, kPagesPerPfsInterval);
    for (UINT nIam : {198u, 201u})
        memset(image.Page(nIam), 0, kPageSize);
    ScanEngine scan(kScanModeStandard);
    std::wstring path = scan.File(L"damaged_iam.mdf");
    image.Save(path);
    ASSERT_TRUE(scan.Scan(path));
    EXPECT_EQ(std::vector<UINT>({kPubs2000AuthorsLivePage, 200}), PagesOf(scan.Engine(), kPubs2000AuthorsId));
    // 199 (the clustered index's root) and the stale 86, 87, 88, 116, 117.
    EXPECT_EQ(6u, scan.Engine().GetTableDamage().GetCount(kDamagePageNotShownInUse));
    EXPECT_EQ(23u, TableRowCounts(scan.Engine())[L"authors"]);
}

// A second scan by the same engine object does not keep the states of the first file.
TEST(PfsEngine, StatesBelongToTheFileScanned)
{
    ScanEngine scan(kScanModeStandard);
    ASSERT_TRUE(scan.Scan(TestMdfPath(L"2000_pubs.mdf")));
    ASSERT_EQ(5u, PagesOf(scan.Engine(), kPubs2000AuthorsId).size());
    // Neither the PFS page nor any IAM page of this copy can be read: nothing tells a page's state.
    MdfImage image(TestMdfPath(L"2000_pubs.mdf"));
    image.Page(1)[kPageTypeOffset] = 0;
    for (UINT nPage = 0; nPage < image.PageCount(); nPage++) {
        if (image.Type(nPage) == kPageTypeIam)
            image.Page(nPage)[kPageTypeOffset] = 0;
    }
    std::wstring path = scan.File(L"damaged_pfs.mdf");
    image.Save(path);
    ASSERT_TRUE(scan.Scan(path));
    // The page map grows with each scan of the object; the stale pages are among the pages now.
    std::vector<UINT> pages = PagesOf(scan.Engine(), kPubs2000AuthorsId);
    EXPECT_NE(pages.end(), std::find(pages.begin(), pages.end(), kPubs2000AuthorsStalePage));
}

// 2000_pubs keeps a freed copy of its SysTypes page (page 28) before the live one (page 162): the freed rows lose.
// The stale copy is given a name of its own; the user types listed are the live page's.
TEST(PfsEngine, FreedCatalogPagesLoseToLiveOnes)
{
    const UINT kStaleSysTypesPage = 28;
    MdfImage image(TestMdfPath(L"2000_pubs.mdf"));
    ASSERT_FALSE(IsAllocated(image, kStaleSysTypesPage));
    BYTE* pStale = image.Page(kStaleSysTypesPage);
    const std::wstring live = L"empid", stale = L"XXXXX";
    BYTE* pName = std::search(pStale, pStale + kPageSize, (const BYTE*)live.c_str(), (const BYTE*)live.c_str() + 10);
    ASSERT_NE(pStale + kPageSize, pName);
    memcpy(pName, stale.c_str(), 10);
    for (int nMode : {kScanModeStandard, kScanModeAdvanced}) {
        SCOPED_TRACE(nMode);
        ScanEngine scan(nMode);
        std::wstring path = scan.File(L"stale_types.mdf");
        image.Save(path);
        ASSERT_TRUE(scan.Scan(path));
        std::vector<std::wstring> names;
        for (INT_PTR i = 0; i < scan.Engine().m_UserTypeNames.GetSize(); i++)
            names.push_back((LPCWSTR)scan.Engine().m_UserTypeNames[i]);
        EXPECT_NE(names.end(), std::find(names.begin(), names.end(), live));
        EXPECT_EQ(names.end(), std::find(names.begin(), names.end(), stale));
    }
}

// The unit itself: states taken only from believable PFS pages, and a live page marked free distrusting its page.
TEST(PageAllocation, BelievedStatesAndContradictions)
{
    MdfImage pubs(TestMdfPath(L"2000_pubs.mdf"));
    CPageAllocation allocation;
    allocation.Reset(pubs.PageCount());
    EXPECT_FALSE(allocation.IsPageFree(kPubs2000AuthorsStalePage)) << "nothing is known before a PFS page is read";
    allocation.RecordPfsPage(pubs.Page(1), 1);
    EXPECT_TRUE(allocation.IsPageFree(kPubs2000AuthorsStalePage));
    EXPECT_FALSE(allocation.IsPageFree(kPubs2000AuthorsLivePage));
    EXPECT_FALSE(allocation.IsPageFree(9000)) << "a page of another interval";
    EXPECT_EQ(0u, allocation.GetIntervalsNotBelieved());
    allocation.NoteLivePage(kPubs2000AuthorsLivePage);
    EXPECT_TRUE(allocation.IsPageFree(kPubs2000AuthorsStalePage)) << "an allocated live page proves nothing wrong";
    allocation.NoteLivePage(kPubs2000AuthorsStalePage);
    EXPECT_FALSE(allocation.IsPageFree(kPubs2000AuthorsStalePage)) << "a live page marked free: nothing is believed";
    EXPECT_EQ(1u, allocation.GetIntervalsNotBelieved());

    // A PFS page read as another page's number is no PFS page; a later interval's own page must be allocated.
    allocation.Reset(pubs.PageCount());
    allocation.RecordPfsPage(pubs.Page(1), 2);
    EXPECT_FALSE(allocation.IsPageFree(kPubs2000AuthorsStalePage));
    std::vector<BYTE> later(pubs.Page(1), pubs.Page(1) + kPageSize);
    DWORD nPageId = kPagesPerPfsInterval;
    memcpy(later.data() + kPageIdOffset, &nPageId, 4);
    later[kPfsStatesOffset] = 0;    // the PFS page 8088 itself marked free
    allocation.Reset(0);
    allocation.RecordPfsPage(later.data(), kPagesPerPfsInterval);
    EXPECT_EQ(1u, allocation.GetIntervalsNotBelieved());
    EXPECT_FALSE(allocation.IsPageFree(kPagesPerPfsInterval + 88));
}

// The evidence on a made-up file whose pages all are in question. Unit 77 has the IAM page 10: single-page slots for
// pages 11 and 14 (14 is unit 99's), and the extents of pages 24 ... 31 and 32 ... 39, the second of which the GAM
// marks free. Page 12 links back to 11; page 13 names unit 77 too but nothing leads to it; the catalog records page 15
// as the unit's first page. Unit 88's IAM page is no IAM page.
TEST(AllocationEvidence, IamSlotsExtentsFirstPagesAndChains)
{
    const UINT kPages = 40;
    std::vector<std::vector<BYTE>> file(kPages, std::vector<BYTE>(kPageSize, 0));
    auto header = [&](UINT nPage, BYTE nType, UINT nObject, UINT nPrev, UINT nNext) {
        WritePageHeader(file[nPage].data(), nType, nObject, 0, nPage, nPrev, nNext, 1);
    };
    auto set16 = [&](UINT nPage, UINT nOffset, WORD value) { memcpy(file[nPage].data() + nOffset, &value, 2); };
    auto set32 = [&](UINT nPage, UINT nOffset, DWORD value) { memcpy(file[nPage].data() + nOffset, &value, 4); };
    auto records = [&](UINT nPage) {
        set16(nPage, 98, 94);       // header record length
        set16(nPage, 192, 7992);    // bitmap record length
    };
    header(2, kPageTypeGam, 0, 0, 0);
    records(2);
    file[2][194] = 1 << 4;          // extent 4 (pages 32 ... 39) free
    header(10, kPageTypeIam, 77, 0, 0);
    records(10);
    set16(10, 136 + 4, 1);          // the interval from page 0 of file 1
    set32(10, 142, 11);
    set16(10, 142 + 4, 1);
    set32(10, 148, 14);
    set16(10, 148 + 4, 1);
    file[10][194] = (1 << 3) | (1 << 4);
    header(11, kPageTypeData, 77, 0, 12);
    header(12, kPageTypeData, 77, 11, 0);
    header(13, kPageTypeData, 77, 11, 0);
    header(14, kPageTypeData, 99, 0, 0);
    header(15, kPageTypeData, 77, 0, 0);
    for (UINT nPage = 24; nPage < 40; nPage++)
        header(nPage, kPageTypeData, nPage == 26 ? 99 : 77, 0, 0);
    header(5, kPageTypeData, 88, 0, 0);

    CAllocationEvidence evidence;
    evidence.Build({{77, 10, 15}, {88, 5, 0}}, kPages,
                   [&](UINT nPage, BYTE* pPage) {
                       memcpy(pPage, file[nPage].data(), kPageSize);
                       return true;
                   },
                   [](const BYTE* pPage, ULONGLONG nUnit) { return PageDword(pPage, kObjectIdOffset) == nUnit; },
                   [](UINT) { return true; }, []() { return false; });
    EXPECT_TRUE(evidence.IsAvailable());
    std::vector<UINT> shown;
    for (UINT nPage = 0; nPage < kPages; nPage++) {
        if (evidence.IsShownInUse(nPage))
            shown.push_back(nPage);
    }
    EXPECT_EQ(std::vector<UINT>({10, 11, 12, 15, 24, 25, 27, 28, 29, 30, 31}), shown);
    EXPECT_TRUE(evidence.WasUnitFollowed(77));
    EXPECT_FALSE(evidence.WasUnitFollowed(88));

    // An abort midway leaves no evidence: every page in question is then kept.
    UINT nReads = 0;
    evidence.Build({{77, 10, 15}}, kPages,
                   [&](UINT nPage, BYTE* pPage) {
                       memcpy(pPage, file[nPage].data(), kPageSize);
                       return true;
                   },
                   [](const BYTE* pPage, ULONGLONG nUnit) { return PageDword(pPage, kObjectIdOffset) == nUnit; },
                   [](UINT) { return true; }, [&]() { return ++nReads > 3; });
    EXPECT_FALSE(evidence.IsAvailable());
    EXPECT_FALSE(evidence.IsShownInUse(10));
}
