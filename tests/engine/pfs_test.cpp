// The PFS pages: their layout on the sample files, damaged PFS pages, and what a table's page list keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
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

// The pages of an object the scan enters in the page map (data, index, text and IAM pages), in file order.
std::vector<UINT> MappedPagesOf(MdfImage& image, UINT nObjectId)
{
    std::vector<UINT> pages;
    for (UINT n = 0; n < image.PageCount(); n++) {
        BYTE nType = image.Type(n);
        bool bMapped = nType == kPageTypeData || nType == kPageTypeIndex || nType == kPageTypeTextMix ||
                       nType == kPageTypeTextTree || nType == kPageTypeIam;
        if (bMapped && image.ObjectId(n) == nObjectId)
            pages.push_back(n);
    }
    return pages;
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

// A PFS page that does not read as one, or that contradicts the file, tells nothing about its interval: every page
// is kept. Allocation states zeroed under an intact header and record length used to hide every page of authors.
TEST(PfsEngine, DamagedPfsPageKeepsEveryPage)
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
        EXPECT_EQ(MappedPagesOf(image, kPubs2000AuthorsId), PagesOf(scan.Engine(), kPubs2000AuthorsId));
        EXPECT_EQ(0u, scan.Engine().GetTableDamage().GetCount(kDamagePageLeftOutAsFree));
        EXPECT_EQ(c.bReadAsPfs ? 1u : 0u, scan.Engine().GetScanDamage().GetCount(kDamagePfsNotBelieved));
    }
}

// A second scan by the same engine object does not keep the states of the first file.
TEST(PfsEngine, StatesBelongToTheFileScanned)
{
    ScanEngine scan(kScanModeStandard);
    ASSERT_TRUE(scan.Scan(TestMdfPath(L"2000_pubs.mdf")));
    ASSERT_EQ(5u, PagesOf(scan.Engine(), kPubs2000AuthorsId).size());
    MdfImage image(TestMdfPath(L"2000_pubs.mdf"));
    image.Page(1)[kPageTypeOffset] = 0;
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
