// Damaged input: truncated files, zeros, random bytes, slot offsets out of range, page chains that loop, large-value
// pointers that loop or lead outside the file, and a seeded run of random damage to the sample files. The engine
// must neither crash nor hang; a file it cannot read at all gives a clear last-error text. Damaged copies are made
// in a scratch folder; the sample files are only read.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "LargeValueLayout.h"
#include "damage_test_support.h"

// The file's own names, apart from those of the sources compiled beside it.
namespace damage_test {

using namespace damage_testing;

namespace {

const wchar_t kNoCatalogOfChosenVersionText[] =
    L"No system catalog of the selected SQL Server version was found in the file. \r\n"
    L"Please select another SQL version and click recover.";
const wchar_t kNoCatalogText[] =
    L"No system catalog was found in the file: it is damaged beyond recovery or it is no SQL Server database file.";

// The rows of every catalog table in a fixed order, for comparing a damaged scan with the undamaged one: a chain
// closed into a ring has no first page, so the walk may start its rows elsewhere in the ring.
std::map<std::wstring, std::vector<RowKey>> CatalogOf(CCorvaneSQLParser& engine)
{
    std::map<std::wstring, std::vector<RowKey>> catalog;
    for (ST_TableDefinition* pTable : CatalogTables(engine)) {
        std::vector<RowKey> rows;
        for (const std::vector<CellImage>& row : CatalogRows(engine, *pTable))
            rows.push_back(KeyOf(row));
        std::sort(rows.begin(), rows.end());
        catalog[std::wstring((LPCWSTR)pTable->m_strName)] = rows;
    }
    return catalog;
}

// ---------------------------------------------------------------------------------------------------------------
// Files that are cut, empty or not database files at all

TEST(DamagedFiles, TruncatedFiles)
{
    for (const wchar_t* pszFile : {L"2000_pubs.mdf", L"2008_northwnd.mdf"}) {
        MdfImage original(TestMdfPath(pszFile));
        size_t nSize = original.bytes.size();
        for (size_t nCut : {(size_t)0, (size_t)1, (size_t)100, (size_t)8191, (size_t)8192, (size_t)9 * 8192 + 50, (size_t)73830,
                            (size_t)73831, nSize / 3, nSize / 2 + 4000, nSize - 1}) {
            for (int nMode : {kScanModeStandard, kScanModeAdvanced}) {
                // The Advanced scan for a few of the cuts.
                if (nMode == kScanModeAdvanced && nCut != 8192 && nCut != 73831 && nCut != nSize / 2 + 4000)
                    continue;
                std::string trace = NarrowText(pszFile) + " cut at " + std::to_string(nCut) + " mode " +
                                    std::to_string(nMode);
                MdfImage image = original;
                image.bytes.resize(nCut);
                ScanEngine scan(nMode);
                bool bResult = ScanImage(scan, image);
                ExpectSurvived(scan, bResult, trace);
                // Cut behind the boot page the version is still found, and the scan keeps what is left; a cut that
                // leaves no catalog at all says so.
                if (nCut >= 73831) {
                    EXPECT_TRUE(bResult || scan.Text(scan.Engine().m_strLastError) == kNoCatalogText) << trace;
                    EXPECT_EQ(VersionOf(pszFile), scan.Engine().m_nSqlVersion) << trace;
                }
                // Less than a page is no database: the scan says the file is too small instead of showing an empty
                // database or blaming its catalog.
                if (nCut < kPageSize) {
                    EXPECT_FALSE(bResult) << trace;
                    std::wstring text = scan.Text(scan.Engine().m_strLastError);
                    EXPECT_NE(std::wstring::npos, text.find(L"damaged.mdf is too small to be a SQL Server database: it "
                                                            L"holds " + std::to_wstring(nCut) + L" byte(s)"))
                        << trace << " " << NarrowText(text);
                }
            }
        }
    }
}

TEST(DamagedFiles, FileOfZeros)
{
    MdfImage image;
    image.bytes.assign(1024 * 1024, 0);
    {
        // The boot page's version value 0 is no SQL Server version, and no version's catalog is in the file: it
        // is said to be no database rather than sent to choose a version by hand.
        ScanEngine scan(kScanModeStandard);
        EXPECT_FALSE(ScanImage(scan, image));
        EXPECT_EQ(std::wstring(kNoCatalogText), scan.Text(scan.Engine().m_strLastError));
    }
    // A version chosen by hand finds no catalog in it: that is an error, not an empty database, and no other
    // version would find one.
    for (int nVersion : {kSqlVersion2000, kSqlVersion2005, kSqlVersion2008}) {
        for (int nMode : {kScanModeStandard, kScanModeAdvanced}) {
            ScanEngine scan(nMode, nVersion);
            bool bResult = ScanImage(scan, image);
            ExpectSurvived(scan, bResult, "zeros");
            EXPECT_FALSE(bResult);
            EXPECT_EQ(std::wstring(kNoCatalogText), scan.Text(scan.Engine().m_strLastError));
            EXPECT_EQ(0, scan.Engine().m_ObjectIds.GetCount());
        }
    }
}

TEST(DamagedFiles, FileOfRandomBytes)
{
    std::mt19937 random(20240611);
    MdfImage image;
    image.bytes.resize(2 * 1024 * 1024);
    for (unsigned char& b : image.bytes)
        b = (unsigned char)random();
    // No version's catalog and no table's page: the same answer detected or chosen.
    for (int nVersion : {kSqlVersionAutoDetect, kSqlVersion2000, kSqlVersion2005, kSqlVersion2008}) {
        for (int nMode : {kScanModeStandard, kScanModeAdvanced}) {
            ScanEngine scan(nMode, nVersion);
            bool bResult = ScanImage(scan, image);
            ExpectSurvived(scan, bResult, "random file, version " + std::to_string(nVersion));
            EXPECT_FALSE(bResult);
            EXPECT_EQ(std::wstring(kNoCatalogText), scan.Text(scan.Engine().m_strLastError));
        }
    }
}

// Every catalog page of a real file replaced by random bytes, headers included.
TEST(DamagedFiles, CatalogPagesOfRandomBytes)
{
    std::mt19937 random(77);
    for (const wchar_t* pszFile : {L"2000_northwnd.mdf", L"2005_pubs.mdf", L"2014_pubs.mdf"}) {
        MdfImage image(TestMdfPath(pszFile));
        for (UINT n = 10; n < image.PageCount(); n++) {
            if (image.Type(n) == kPageTypeData && image.ObjectId(n) < 100) {
                for (UINT i = 0; i < kPageSize; i++)
                    image.Page(n)[i] = (BYTE)random();
            }
        }
        for (int nMode : {kScanModeStandard, kScanModeAdvanced}) {
            ScanEngine scan(nMode, VersionOf(pszFile));
            bool bResult = ScanImage(scan, image);
            ExpectSurvived(scan, bResult, NarrowText(pszFile));
        }
    }
}

// Slot entries pointing into the header, past the page or anywhere: such records are skipped.
TEST(DamagedFiles, SlotOffsetsOutOfRange)
{
    std::mt19937 random(5);
    for (const wchar_t* pszFile : {L"2000_pubs.mdf", L"2008_northwnd.mdf"}) {
        MdfImage original(TestMdfPath(pszFile));
        for (int nPattern = 0; nPattern < 4; nPattern++) {
            MdfImage image = original;
            for (UINT n = 0; n < image.PageCount(); n++) {
                if (image.Type(n) != kPageTypeData)
                    continue;
                UINT nSlots = PageWord(image.Page(n), kSlotCountOffset);
                for (UINT i = 0; i < nSlots && i < kReadableSlotEntries; i++) {
                    WORD value = nPattern == 0 ? 0xFFFF : nPattern == 1 ? 0 : nPattern == 2 ? 8190 : (WORD)random();
                    image.SetWord(n, SlotEntryOffset(i), value);
                }
            }
            // No record can be read: no catalog is found, detected or chosen, and the scan says so alike; no other
            // version would find one (before, the version chosen by hand was sent to choose another).
            for (int nVersion : {kSqlVersionAutoDetect, VersionOf(pszFile)}) {
                ScanEngine scan(kScanModeStandard, nVersion);
                bool bResult = ScanImage(scan, image);
                ExpectSurvived(scan, bResult, NarrowText(pszFile) + " pattern " + std::to_string(nPattern));
                if (nPattern < 3) {
                    EXPECT_FALSE(bResult);
                    EXPECT_EQ(std::wstring(kNoCatalogText), scan.Text(scan.Engine().m_strLastError));
                    EXPECT_EQ(0, scan.Engine().m_ObjectIds.GetCount());
                }
            }
        }
    }
}

// A catalog chain closed into a ring (the last page's next link is the first page, the first page's previous
// link the last): the scan ends and reads every row once: the rows of the undamaged file.
TEST(DamagedFiles, PageChainThatLoops)
{
    struct Case
    {
        const wchar_t* pszFile;
        UINT nObjectId;     // a catalog table with a chain of several pages
        int nIndexId;
    };
    for (const Case& c : {Case{L"2000_northwnd.mdf", 3, 0}, Case{L"2008_northwnd.mdf", 41, 1},
                          Case{L"2014_pubs.mdf", 34, 1}}) {
        MdfImage image(TestMdfPath(c.pszFile));
        std::vector<UINT> pages = image.DataPagesOf(c.nObjectId, c.nIndexId);
        ASSERT_GE(pages.size(), 3u) << NarrowText(c.pszFile);
        // Follow the chain from its head to its tail.
        UINT nHead = 0, nTail = 0;
        for (UINT nPage : pages) {
            if (image.Prev(nPage) == 0)
                nHead = nPage;
            if (image.Next(nPage) == 0)
                nTail = nPage;
        }
        ASSERT_NE(0u, nHead);
        ASSERT_NE(0u, nTail);

        ScanEngine reference(kScanModeStandard, VersionOf(c.pszFile));
        ASSERT_TRUE(reference.Scan(TestMdfPath(c.pszFile)));
        for (int nRing = 0; nRing < 2; nRing++) {
            MdfImage ring = image;
            ring.SetNext(nTail, nHead);
            if (nRing == 1)
                ring.SetPrev(nHead, nTail);
            ScanEngine scan(kScanModeStandard, VersionOf(c.pszFile));
            bool bResult = ScanImage(scan, ring);
            ExpectSurvived(scan, bResult, NarrowText(c.pszFile));
            EXPECT_TRUE(bResult);
            EXPECT_TRUE(CatalogOf(reference.Engine()) == CatalogOf(scan.Engine())) << NarrowText(c.pszFile);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Large-value pointers

// The cells of the records of one user table of a scanned file, decoded as the export does (every large value
// followed into a spill file).
struct UserTablePages
{
    UINT nObjectId = 0;
    std::vector<UINT> pages;
};

UserTablePages FindUserTable(CCorvaneSQLParser& engine, const wchar_t* pszName)
{
    UserTablePages table;
    for (INT_PTR i = 0; i < engine.m_ObjectNames.GetSize(); i++) {
        if (engine.m_ObjectNames[i] == pszName && engine.m_ObjectTypes[i] == L"U ")
            table.nObjectId = engine.m_ObjectIds.GetAt(engine.m_ObjectIds.FindIndex(i));
    }
    return table;
}

typedef std::vector<std::vector<CellImage>> Rows;

// The rows of one page of a user table, decoded as the export decodes them (every large value followed into a spill
// file, compared by its contents).
Rows PageRows(CCorvaneSQLParser& engine, ST_TableDefinition& table, UINT nPage)
{
    Rows rows;
    BYTE page[kPageSize];
    if (!engine.m_File.ReadPage(nPage, page) || page[kPageTypeOffset] != kPageTypeData)
        return rows;
    CPageFile::RepairTornPageIfFlagged(page);
    engine.m_bExportMode = true;
    for (UINT nSlot = 0; nSlot < ReadableSlotCount(page); nSlot++) {
        UINT nRecord = 0;
        if (!GetSlotRecordOffset(page, nSlot, nRecord))
            continue;
        ROWS row;
        if (engine.DecodeRecord(nRecord, page, &table, row) != kRecordRow)
            continue;
        std::vector<CellImage> cells;
        for (POSITION cell = row.GetHeadPosition(); cell != nullptr;) {
            const ITEM* pItem = row.GetNext(cell);
            cells.push_back(CellOfItem(pItem->nLength, pItem->nInFile, pItem->bEngineFlag, pItem->bNull, pItem->pData));
        }
        rows.push_back(cells);
    }
    engine.m_bExportMode = false;
    return rows;
}

// The rows of every page of a user table, by page, counted as one table read.
std::map<UINT, Rows> TableRowsByPage(CCorvaneSQLParser& engine, UINT nObjectId)
{
    std::map<UINT, Rows> rows;
    ST_TableDefinition table;
    CString strPath = engine.GetColumnInfoFile(nObjectId);
    if (strPath.IsEmpty() || !table.LoadColumnInfo(strPath))
        return rows;
    CList<UINT, UINT> pages;
    engine.BeginTableRead();
    engine.CollectObjectPages(nObjectId, table.m_nAllocUnitId, pages);
    for (POSITION pos = pages.GetHeadPosition(); pos != nullptr;) {
        UINT nPage = pages.GetNext(pos);
        rows[nPage] = PageRows(engine, table, nPage);
    }
    return rows;
}

Rows ExportRows(CCorvaneSQLParser& engine, UINT nObjectId)
{
    Rows all;
    for (const auto& page : TableRowsByPage(engine, nObjectId))
        all.insert(all.end(), page.second.begin(), page.second.end());
    return all;
}

UINT ExportPassRows(CCorvaneSQLParser& engine, UINT nObjectId)
{
    return (UINT)ExportRows(engine, nObjectId).size();
}

// The 16-byte text pointers of the records of the given pages: (page, offset of the pointer in the page).
std::vector<std::pair<UINT, UINT>> TextPointersOf(MdfImage& image, const std::vector<UINT>& pages)
{
    std::vector<std::pair<UINT, UINT>> pointers;
    for (UINT nPage : pages) {
        BYTE* pPage = image.Page(nPage);
        for (UINT nSlot = 0; nSlot < ReadableSlotCount(pPage); nSlot++) {
            UINT r = 0;
            if (!GetSlotRecordOffset(pPage, nSlot, r) || (pPage[r] & 0x20) == 0 || (pPage[r] & 0x0E) != 0)
                continue;
            UINT nFixedEnd = PageWord(pPage, r + 2);
            if (r + nFixedEnd + 2 > kPageSize)
                continue;
            UINT nColumns = PageWord(pPage, r + nFixedEnd);
            UINT nCountAt = r + nFixedEnd + 2 + ((pPage[r] & 0x10) ? (nColumns + 7) / 8 : 0);
            if (nCountAt + 2 > kPageSize)
                continue;
            UINT nVar = PageWord(pPage, nCountAt);
            UINT nStart = nCountAt + 2 + 2 * nVar - r;
            for (UINT k = 0; k < nVar && nCountAt + 2 + 2 * k + 2 <= kPageSize; k++) {
                WORD entry = PageWord(pPage, nCountAt + 2 + 2 * k);
                UINT nEnd = entry & 0x1FFF;
                if ((entry & 0x8000) != 0 && nEnd >= nStart && nEnd - nStart == kTextPointerSize &&
                    r + nEnd <= kPageSize)
                    pointers.push_back({nPage, r + nStart});
                nStart = nEnd;
            }
        }
    }
    return pointers;
}

// Text pointers of 2008_northwnd's Categories (ntext and image columns) redirected outside the file, or to a
// large-value record turned into an internal node whose only link names the record itself.
TEST(DamagedFiles, LargeValuePointersThatLoopOrLeaveTheFile)
{
    const wchar_t* pszFile = L"2008_northwnd.mdf";
    ScanEngine reference(kScanModeStandard, kSqlVersion2008);
    ASSERT_TRUE(reference.Scan(TestMdfPath(pszFile)));
    UserTablePages categories = FindUserTable(reference.Engine(), L"Categories");
    ASSERT_NE(0u, categories.nObjectId);
    UINT nRows = ExportPassRows(reference.Engine(), categories.nObjectId);
    ASSERT_EQ(8u, nRows);

    MdfImage original(TestMdfPath(pszFile));
    CList<UINT, UINT> pageList;
    ST_TableDefinition table;
    ASSERT_TRUE(table.LoadColumnInfo(reference.Engine().GetColumnInfoFile(categories.nObjectId)));
    reference.Engine().CollectObjectPages(categories.nObjectId, table.m_nAllocUnitId, pageList);
    std::vector<UINT> pages;
    for (POSITION pos = pageList.GetHeadPosition(); pos != nullptr;)
        pages.push_back(pageList.GetNext(pos));
    std::vector<std::pair<UINT, UINT>> pointers = TextPointersOf(original, pages);
    ASSERT_GE(pointers.size(), 8u);

    for (int nDamage = 0; nDamage < 3; nDamage++) {
        MdfImage image = original;
        for (const auto& pointer : pointers) {
            BYTE* p = image.Page(pointer.first) + pointer.second;
            UINT nTarget = PageDword(p, kLobPointerPageOffset);
            WORD nSlot = PageWord(p, kLobPointerSlotOffset);
            if (nDamage == 0) {
                // Far outside the file.
                DWORD nFar = 0xFFFFFF00;
                memcpy(p + kLobPointerPageOffset, &nFar, 4);
            } else if (nDamage == 1) {
                // Just past the end of the file.
                DWORD nPast = image.PageCount();
                memcpy(p + kLobPointerPageOffset, &nPast, 4);
            } else if (nTarget < image.PageCount()) {
                // The record the pointer names becomes an internal node linking to itself.
                BYTE* pText = image.Page(nTarget);
                UINT r = 0;
                if (!GetSlotRecordOffset(pText, nSlot, r) || r + 36 > kPageSize - 2 * (nSlot + 1))
                    continue;
                WORD kind = 2, count = 1;
                memcpy(pText + r + 12, &kind, 2);
                memcpy(pText + r + 16, &count, 2);
                memcpy(pText + r + 20 + kLobPointerPageOffset, &nTarget, 4);
                memcpy(pText + r + 20 + kLobPointerSlotOffset, &nSlot, 2);
            }
        }
        ScanEngine scan(kScanModeStandard, kSqlVersion2008);
        scan.Pump().nCallLimit = kPollLimit;
        ASSERT_TRUE(ScanImage(scan, image));
        // The rows are still decoded; their large values are lost, never endless, never '' or 0x in their place.
        Rows rows = ExportRows(scan.Engine(), categories.nObjectId);
        EXPECT_EQ(8u, rows.size()) << nDamage;
        EXPECT_FALSE(scan.Pump().bLimitReached);
        UINT nLost = 0;
        for (const std::vector<CellImage>& row : rows) {
            for (const CellImage& cell : row)
                nLost += cell.bNull != 0 && cell.bEngineFlag != 0 ? 1 : 0;
        }
        const CDamageReport& damage = scan.Engine().GetTableDamage();
        EDamageReason eReason = nDamage == 2 ? kDamageValueLoop : kDamageValueNotFound;
        EXPECT_EQ(nLost, damage.GetCount(eReason)) << nDamage;
        EXPECT_GE(nLost, 8u) << nDamage;
        EXPECT_EQ(nLost, damage.GetTotal(kDamageKindValue)) << nDamage;

        // The error log names the table, the column and the reason.
        scan.Engine().m_strCurrentObject = L"dbo.Categories";
        scan.Engine().EndTableRead();
        std::vector<BYTE> log = ReadWholeFile(std::wstring((LPCWSTR)CFileManager().GetColumnInfoPath(L"ErrorLog.txt")));
        std::string text(log.begin(), log.end());
        EXPECT_NE(std::string::npos, text.find("dbo.Categories:  value lost in column Picture: ")) << text;
        EXPECT_NE(std::string::npos, text.find(NarrowText(CDamageReport::ReasonText(eReason)))) << text;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Seeded random damage

enum EDamage
{
    kFlipHeaderBytes,
    kFlipAnyBytes,
    kRandomLinks,
    kZeroPage,
    kRandomPage,
    kRandomSlotCount,
    kCopyPage,
    kCut,
    kDamageKinds,
};

// Damages page nPage with one kind of damage (a cut of the file excepted); returns a description.
std::string DamagePage(MdfImage& image, std::mt19937& random, UINT nPage, EDamage kind = kDamageKinds)
{
    UINT nCount = image.PageCount();
    auto pick = [&](UINT n) { return (UINT)(random() % n); };
    if (kind == kDamageKinds)
        kind = (EDamage)pick(kCut);
    BYTE* pPage = image.Page(nPage);
    switch (kind) {
    case kFlipHeaderBytes:
        for (UINT k = 0; k < 4; k++)
            pPage[pick(kPageHeaderSize)] ^= (BYTE)(1 + pick(255));
        break;
    case kFlipAnyBytes:
        for (UINT k = 0; k < 16; k++)
            pPage[pick(kPageSize)] ^= (BYTE)(1 + pick(255));
        break;
    case kRandomLinks:
        image.SetPrev(nPage, pick(8) == 0 ? (UINT)random() : pick(nCount + 8));
        image.SetNext(nPage, pick(8) == 0 ? (UINT)random() : pick(nCount + 8));
        break;
    case kZeroPage:
        memset(pPage, 0, kPageSize);
        break;
    case kRandomPage:
        for (UINT k = 0; k < kPageSize; k++)
            pPage[k] = (BYTE)random();
        break;
    case kRandomSlotCount:
        image.SetWord(nPage, kSlotCountOffset, (WORD)random());
        break;
    case kCopyPage:
        memcpy(pPage, image.Page(pick(nCount)), kPageSize);
        break;
    default:
        break;
    }
    return " " + std::to_string((int)kind) + "@" + std::to_string(nPage);
}

// Damages nPages pages of the image with one kind of damage each; returns a description for the failure text.
std::string Damage(MdfImage& image, std::mt19937& random, UINT nPages)
{
    std::string what;
    UINT nCount = image.PageCount();
    if (nCount < 2)
        return what;
    auto pick = [&](UINT n) { return (UINT)(random() % n); };
    for (UINT i = 0; i < nPages; i++) {
        EDamage kind = (EDamage)pick(kDamageKinds);
        UINT nPage = pick(nCount);
        if (kind != kCut) {
            what += DamagePage(image, random, nPage, kind);
            continue;
        }
        what += " " + std::to_string((int)kind) + "@" + std::to_string(nPage);
        image.bytes.resize(image.bytes.size() - pick((UINT)image.bytes.size() / 8 + 1));
        nCount = image.PageCount();
        if (nCount < 2)
            return what;
    }
    return what;
}

// A few hundred damaged copies of the samples, each scanned (the Standard scan, every fortieth the Advanced one) and
// the first user tables read as the export reads them. The cases come in blocks with a seed each, so that a
// block repeats alone and the blocks run side by side (the program is sharded).
const UINT kDamageBlocks = 8;
const UINT kCasesPerBlock = 25;

class RandomDamage : public ::testing::TestWithParam<UINT>
{
};

TEST_P(RandomDamage, TheEngineSurvives)
{
    const UINT kSeed = 1729;
    std::vector<ScanSample> samples = SampleScanCases();
    std::vector<MdfImage> originals;
    for (const ScanSample& sample : samples)
        originals.emplace_back(TestMdfPath(sample.pszFile));

    UINT nBlock = GetParam();
    std::mt19937 random(kSeed + nBlock);
    for (UINT nCase = nBlock * kCasesPerBlock; nCase < (nBlock + 1) * kCasesPerBlock; nCase++) {
        size_t nFile = nCase % samples.size();
        MdfImage image = originals[nFile];
        std::string what = Damage(image, random, 1 + (UINT)(random() % 12));
        std::string trace = "case " + std::to_string(nCase) + " " + NarrowText(samples[nFile].pszFile) + what;
        SCOPED_TRACE(trace);

        // The Advanced scan reads its catalog back cell by cell from the spools: a few cases of it suffice.
        int nMode = nCase % 40 == 0 ? kScanModeAdvanced : kScanModeStandard;
        ScanEngine scan(nMode, samples[nFile].nExpectedVersion);
        bool bResult = ScanImage(scan, image);
        ExpectSurvived(scan, bResult, trace);
        if (::testing::Test::HasFailure())
            break;

        // Up to two user tables through the record pass in export mode: the decoder and the large-value reader on
        // whatever the damage left.
        CCorvaneSQLParser& e = scan.Engine();
        UINT nTables = 0;
        for (INT_PTR i = 0; i < e.m_ObjectTypes.GetSize() && nTables < 2; i++) {
            if (e.m_ObjectTypes[i] != L"U ")
                continue;
            ExportPassRows(e, e.m_ObjectIds.GetAt(e.m_ObjectIds.FindIndex(i)));
            nTables++;
        }
        EXPECT_FALSE(scan.Pump().bLimitReached);
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, RandomDamage, ::testing::Range(0u, kDamageBlocks));

// Locality: damage to one data page of a table leaves every row of the table's other pages as it was. Seeded
// damage of every kind the run above uses, each time to one page of a table of several pages.
TEST(RandomDamageLocality, DamageToOnePageLeavesTheOtherPagesIntact)
{
    struct TableCase
    {
        const wchar_t* pszFile;
        const wchar_t* pszTable;
    };
    const TableCase tables[] = {
        {L"2000_northwnd.mdf", L"Orders"},
        {L"2008_northwnd.mdf", L"Order Details"},
        {L"2008_northwnd.mdf", L"Employees"},
        {L"2012_MvcMusicStore.mdf", L"Albums"},
    };
    const UINT kCasesPerTable = 6;
    std::mt19937 random(4242);
    for (const TableCase& t : tables) {
        ScanEngine reference(kScanModeStandard, VersionOf(t.pszFile));
        ASSERT_TRUE(reference.Scan(TestMdfPath(t.pszFile)));
        UINT nObjectId = FindUserTable(reference.Engine(), t.pszTable).nObjectId;
        ASSERT_NE(0u, nObjectId) << NarrowText(t.pszTable);
        std::map<UINT, Rows> expected = TableRowsByPage(reference.Engine(), nObjectId);
        std::vector<UINT> dataPages;
        MdfImage original(TestMdfPath(t.pszFile));
        for (const auto& page : expected) {
            if (!page.second.empty())
                dataPages.push_back(page.first);
        }
        ASSERT_GE(dataPages.size(), 2u) << NarrowText(t.pszTable);

        for (UINT nCase = 0; nCase < kCasesPerTable; nCase++) {
            MdfImage image = original;
            UINT nDamaged = dataPages[random() % dataPages.size()];
            std::string what = DamagePage(image, random, nDamaged);
            std::string trace = NarrowText(t.pszFile) + " " + NarrowText(t.pszTable) + " page " +
                                std::to_string(nDamaged) + what;
            SCOPED_TRACE(trace);
            ScanEngine scan(kScanModeStandard, VersionOf(t.pszFile));
            ASSERT_TRUE(ScanImage(scan, image));
            std::map<UINT, Rows> got = TableRowsByPage(scan.Engine(), nObjectId);
            for (const auto& page : expected) {
                if (page.first == nDamaged)
                    continue;
                auto found = got.find(page.first);
                ASSERT_NE(got.end(), found) << "page " << page.first << " is no longer read";
                EXPECT_TRUE(page.second == found->second) << "page " << page.first << " changed";
            }
            EXPECT_FALSE(scan.Pump().bLimitReached);
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Seeded copies with pages overwritten: a table never gives more rows than it holds, and never none without saying

namespace {

struct TableCount
{
    std::wstring name;
    UINT nObjectId = 0;
    UINT nRows = 0;
    bool bDamage = false;           // its table read counted damage
    std::map<UINT, UINT> pageRows;  // page -> rows (of the intact file)
};

// The user tables of a scanned file with the rows each gives, read as the export reads them; with bByPage the rows
// of each page as well.
std::vector<TableCount> UserTableCounts(CCorvaneSQLParser& engine, bool bByPage = false)
{
    std::vector<TableCount> tables;
    ForEachUserTable(engine, [&](const CString& strName, UINT nObjectId) {
        TableCount table;
        table.name = (LPCWSTR)strName;
        table.nObjectId = nObjectId;
        ReadTableRows(engine, nObjectId, table.nRows);
        table.bDamage = !engine.GetTableDamage().IsEmpty();
        if (bByPage)
            ForEachTableRow(engine, nObjectId, [&](UINT nPage, const ROWS&) { table.pageRows[nPage]++; });
        tables.push_back(table);
    });
    return tables;
}

std::string Percent(double value)
{
    char text[16];
    snprintf(text, sizeof(text), "%.1f%%", value * 100);
    return text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// A damaged boot page, and catalog pages that cannot be read

// Page 9 overwritten: automatic detection finds the version whose catalog the file holds, as a version chosen by hand
// is checked, opens the file, and says that the boot page is damaged. The same when the random bytes happen to give
// the page the boot page's type byte (13), as one damaged boot page in 256 has it.
TEST(DamagedCatalog, ADamagedBootPageIsReadFromTheCatalogOfItsVersion)
{
    std::mt19937 random(909);
    for (const ScanSample& sample : SampleScanCases()) {
        if (sample.bManualStandard)
            continue;
        for (bool bBootType : {false, true}) {
            MdfImage image(TestMdfPath(sample.pszFile));
            for (UINT k = 0; k < kPageSize; k++)
                image.Page(9)[k] = (BYTE)random();
            if (bBootType)
                image.Page(9)[kPageTypeOffset] = kPageTypeBoot;
            for (int nMode : {kScanModeStandard, kScanModeAdvanced}) {
                std::string trace = NarrowText(sample.pszFile) +
                                    (nMode == kScanModeStandard ? " standard" : " advanced") +
                                    (bBootType ? " type 13" : "");
                SCOPED_TRACE(trace);
                ScanEngine scan(nMode);
                bool bOpened = ScanImage(scan, image);
                ExpectSurvived(scan, bOpened, trace);
                EXPECT_TRUE(bOpened);
                EXPECT_EQ(sample.nExpectedVersion, scan.Engine().m_nSqlVersion);
                EXPECT_NE(-1, scan.Engine().m_strLastError.Find(L"boot page"))
                    << NarrowText((LPCWSTR)scan.Engine().m_strLastError);
                EXPECT_EQ(1u, scan.Engine().GetScanDamage().GetCount(kDamageBootPage));
                EXPECT_FALSE(scan.Engine().m_ObjectIds.IsEmpty());
            }
        }
    }
}

// A boot page whose version word no server writes (0xFFFF, 0, 300, 5000) is a damaged boot page: the version is found
// from the catalog and the damage is named, as for a boot page of random bytes (before, 0xFFFF asked the user to choose
// a version). A version above the accepted range that a server could write (904) is still the user's to choose.
TEST(DamagedCatalog, ABootPageWhoseVersionNoServerWritesIsReadFromTheCatalog)
{
    for (const ScanSample& sample : SampleScanCases()) {
        if (sample.bManualStandard)
            continue;
        for (WORD nValue : {0xFFFF, 0, 300, 5000}) {
            SCOPED_TRACE(NarrowText(sample.pszFile) + " " + std::to_string(nValue));
            MdfImage image(TestMdfPath(sample.pszFile));
            image.SetWord(kBootPage, 100, nValue);
            ScanEngine scan(kScanModeStandard);
            ASSERT_TRUE(ScanImage(scan, image)) << NarrowText(scan.Text(scan.Engine().m_strLastError));
            EXPECT_EQ(sample.nExpectedVersion, scan.Engine().m_nSqlVersion);
            EXPECT_EQ(1u, scan.Engine().GetScanDamage().GetCount(kDamageBootPage));
            EXPECT_NE(-1, scan.Engine().m_strLastError.Find(L"boot page"));
        }
    }
    MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
    image.SetWord(kBootPage, 100, 904);
    ScanEngine scan(kScanModeStandard);
    EXPECT_FALSE(ScanImage(scan, image));
    EXPECT_TRUE(scan.Engine().IsVersionNotIdentified());
}

// 2008_northwnd's SysRSCols chain 31 -> 48 -> 49 -> ... with its page 48 overwritten, and the freed page 45 of the same
// table made an older copy of page 48 (it follows page 31): the scan counts the unreadable page, reads the copy in its
// place as live rows and logs both.
TEST(DamagedCatalog, AnUnreadableCatalogPageIsReplacedByItsNewestFreedCopy)
{
    const UINT kLive = 48, kCopy = 45, kBefore = 31, kAfter = 49;
    MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
    ASSERT_EQ(3u, image.ObjectId(kLive));
    ASSERT_EQ(kBefore, image.Prev(kLive));
    ASSERT_EQ(kAfter, image.Next(kLive));
    ASSERT_EQ(3u, image.ObjectId(kCopy));
    image.SetPrev(kCopy, kBefore);
    std::mt19937 random(48);
    for (UINT k = 0; k < kPageSize; k++)
        image.Page(kLive)[k] = (BYTE)random();
    UINT nCopyRows = PageWord(image.Page(kCopy), kSlotCountOffset);

    for (int nMode : {kScanModeStandard, kScanModeAdvanced}) {
        SCOPED_TRACE(nMode);
        ScanEngine scan(nMode);
        ASSERT_TRUE(ScanImage(scan, image));
        const CDamageReport& damage = scan.Engine().GetScanDamage();
        EXPECT_EQ(1u, damage.GetCount(kDamageCatalogPageUnreadable));
        EXPECT_EQ(1u, damage.GetCount(kDamageCatalogPageReplaced));
        // Every row of the table counts as live: the copy's rows are no longer put behind as freed rows.
        ST_TableDefinition* pRSCols = CatalogTableOf(scan.Engine(), L"SysRSCols");
        ASSERT_NE(nullptr, pRSCols);
        UINT nLive = 0, nRows = 0;
        for (CCatalogRowWalker rows(*pRSCols, nMode); rows.Next(); nRows++)
            nLive += rows.IsFromFreedPage() ? 0 : 1;
        EXPECT_EQ(nRows, nLive);
        EXPECT_GE(nRows, nCopyRows);
        std::vector<BYTE> log = ReadWholeFile(std::wstring((LPCWSTR)CFileManager().GetColumnInfoPath(L"ErrorLog.txt")));
        std::string text(log.begin(), log.end());
        EXPECT_NE(std::string::npos, text.find("1 catalog page(s) replaced: a page of the system catalog was read from "
                                               "an older copy of it"))
            << text;
        EXPECT_NE(std::string::npos,
                  text.find("1 page skipped (page 48 of SysRSCols): a page of the system catalog could not be read"))
            << text;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Damaged copies of the samples, page by page: every row of a page no damage touched comes back, no row comes twice,
// and every table read short is named by its damage

namespace {

enum EFill
{
    kFillRandom,
    kFillZeros,
};

struct DamagedCopy
{
    const wchar_t* pszFile;
    std::vector<UINT> pages;        // overwritten
    EFill eFill;
    const wchar_t* pszTable;        // the table whose damage the case is about
    EDamageReason eReason;          // what its table read counts
    UINT nCount;                    // how many of it
    UINT nRows;                     // rows the table gives
    ULONGLONG nRowsLost;            // rows its damage counts lost: the catalog's count less the rows read
};

// The rows of every user table of the intact file that lie on pages the damage leaves alone.
std::map<std::wstring, RowKeys> RowsOnUntouchedPages(CCorvaneSQLParser& engine, const std::vector<UINT>& damaged)
{
    std::map<std::wstring, RowKeys> rows;
    ForEachUserTable(engine, [&](const CString& strName, UINT nObjectId) {
        RowKeys& kept = rows[(LPCWSTR)strName];
        for (const auto& page : ReadTableRowsByPage(engine, nObjectId)) {
            if (std::find(damaged.begin(), damaged.end(), page.first) != damaged.end())
                continue;
            for (const auto& row : page.second)
                kept.push_back(KeyOf(row));
        }
    });
    return rows;
}

// Checks a damaged scan against the intact file: no table gives a row the intact one lacks or a row twice, every row
// of an untouched page comes back, and a table read short has damage that says so.
void ExpectNothingDoubledOrSilentlyLost(CCorvaneSQLParser& intact, const std::vector<UINT>& damaged,
                                        const std::map<std::wstring, TableRead>& got)
{
    std::map<std::wstring, TableRead> whole = ReadUserTables(intact);
    std::map<std::wstring, RowKeys> untouched = RowsOnUntouchedPages(intact, damaged);
    for (const auto& entry : whole) {
        SCOPED_TRACE(NarrowText(entry.first));
        auto found = got.find(entry.first);
        if (found == got.end()) {
            ADD_FAILURE() << "table missing";
            continue;
        }
        RowKeys expected = entry.second.rows, rows = found->second.rows, kept = untouched[entry.first];
        std::sort(expected.begin(), expected.end());
        std::sort(rows.begin(), rows.end());
        std::sort(kept.begin(), kept.end());
        EXPECT_TRUE(std::adjacent_find(rows.begin(), rows.end()) == rows.end()) << "a row comes twice";
        EXPECT_TRUE(std::includes(expected.begin(), expected.end(), rows.begin(), rows.end())) << "a row not in the file";
        EXPECT_TRUE(std::includes(rows.begin(), rows.end(), kept.begin(), kept.end())) << "a row of an untouched page lost";
        if (rows.size() < expected.size()) {
            EXPECT_TRUE(found->second.bDamage) << rows.size() << " of " << expected.size() << " rows, silently";
        }
    }
}

// Expects every table of got that the intact file has (whole) to give only rows the intact table holds.
void ExpectOnlyRowsTheyHold(const std::map<std::wstring, TableRead>& whole,
                            const std::map<std::wstring, TableRead>& got, const std::string& text)
{
    for (const auto& table : got) {
        auto found = whole.find(table.first);
        if (found == whole.end())
            continue;
        RowKeys expected = found->second.rows, rows = table.second.rows;
        std::sort(expected.begin(), expected.end());
        std::sort(rows.begin(), rows.end());
        EXPECT_TRUE(std::includes(expected.begin(), expected.end(), rows.begin(), rows.end()))
            << NarrowText(table.first) << " gives rows it does not hold\n" << text;
    }
}

// The pages filled with zeros or with random bytes (seeded by the first page), by page number.
PageBytes OverwrittenPages(const std::vector<UINT>& pages, EFill eFill)
{
    PageBytes bytes;
    std::mt19937 random(pages.front());
    for (UINT nPage : pages) {
        std::vector<BYTE>& page = bytes[nPage];
        page.resize(kPageSize);
        for (UINT k = 0; k < kPageSize; k++)
            page[k] = eFill == kFillZeros ? 0 : (BYTE)random();
    }
    return bytes;
}

// Overwrites the pages with zeros or with random bytes (seeded by the first page).
void Overwrite(MdfImage& image, const std::vector<UINT>& pages, EFill eFill)
{
    for (const auto& page : OverwrittenPages(pages, eFill))
        memcpy(image.Page(page.first), page.second.data(), kPageSize);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Rows that must come back with their true content, or be named

namespace {

// The user tables whose rows differ from the intact file's (compared as a multiset of whole rows), or that are
// missing; each named by the damage or not.
struct ContentCheck
{
    UINT nIntactRows = 0;       // rows of the intact file
    UINT nTrueRows = 0;         // rows that came back with their intact content, under their own table
    std::map<UINT, UINT> trueRows;      // the same per object id
    std::vector<std::string> silent;    // tables altered or short without a line naming them
};

// The user tables of an intact file as read (each table's rows sorted, once for every comparison), with their
// object ids by name.
struct IntactTables
{
    std::map<std::wstring, TableRead> tables;
    std::map<std::wstring, UINT> ids;
};

IntactTables ReadIntactTables(CCorvaneSQLParser& intact)
{
    IntactTables whole;
    whole.tables = ReadUserTables(intact);
    for (auto& table : whole.tables)
        std::sort(table.second.rows.begin(), table.second.rows.end());
    ForEachUserTable(intact, [&](const CString& strName, UINT nObjectId) { whole.ids[(LPCWSTR)strName] = nObjectId; });
    return whole;
}

// How many rows of rows the sorted expected rows hold, each row at most as often as expected has it (the size of
// their multiset intersection); the rows are sorted by reference, not copied.
UINT CountRowsHeld(const RowKeys& expected, const RowKeys& rows)
{
    std::vector<const RowKey*> sorted;
    sorted.reserve(rows.size());
    for (const RowKey& row : rows)
        sorted.push_back(&row);
    std::sort(sorted.begin(), sorted.end(), [](const RowKey* a, const RowKey* b) { return *a < *b; });
    UINT nHeld = 0;
    auto e = expected.begin();
    for (auto r = sorted.begin(); r != sorted.end() && e != expected.end();) {
        if (*e < **r) {
            ++e;
        } else if (**r < *e) {
            ++r;
        } else {
            nHeld++;
            ++e;
            ++r;
        }
    }
    return nHeld;
}

// Compares the tables a damaged scan gave (got, read from engine) with the intact file's.
ContentCheck CompareContent(const IntactTables& whole, CCorvaneSQLParser& engine,
                            const std::map<std::wstring, TableRead>& got)
{
    ContentCheck check;
    std::map<UINT, std::wstring> nameOfId;
    ForEachUserTable(engine, [&](const CString& strName, UINT nObjectId) { nameOfId[nObjectId] = (LPCWSTR)strName; });
    const std::string damageText = ScanDamageText(engine);
    for (const auto& table : whole.tables) {
        const RowKeys& expected = table.second.rows;
        check.nIntactRows += (UINT)expected.size();
        UINT nObjectId = whole.ids.at(table.first);
        auto name = nameOfId.find(nObjectId);
        auto found = name != nameOfId.end() ? got.find(name->second) : got.end();
        if (found == got.end()) {
            if (!expected.empty() && damageText.empty())
                check.silent.push_back(NarrowText(table.first) + " missing");
            continue;
        }
        const RowKeys& rows = found->second.rows;
        const UINT nSame = CountRowsHeld(expected, rows);
        check.nTrueRows += nSame;
        check.trueRows[nObjectId] = nSame;
        if ((nSame != rows.size() || nSame != expected.size()) &&
            !(found->second.bDamage ||
              damageText.find("table dbo." + NarrowText(name->second) + " ") != std::string::npos))
            check.silent.push_back(NarrowText(table.first) + ": " + std::to_string(nSame) + " of " +
                                   std::to_string(rows.size()) + " rows true, intact " +
                                   std::to_string(expected.size()));
    }
    return check;
}

ContentCheck CompareContent(const IntactTables& whole, CCorvaneSQLParser& engine)
{
    return CompareContent(whole, engine, ReadUserTables(engine));
}

ContentCheck CompareContent(CCorvaneSQLParser& intact, CCorvaneSQLParser& engine)
{
    return CompareContent(ReadIntactTables(intact), engine);
}

std::string JoinedSilent(const ContentCheck& check)
{
    std::string text;
    for (const std::string& line : check.silent)
        text += line + "\n";
    return text;
}

}  // namespace

// Pages overwritten at known numbers. Orders of 2008_northwnd and of 2000_northwnd each lose one data page of 42 rows:
// the page is named against the table, the rows lost are counted exactly (the catalog's count of 830 less the rows
// read), and every other row comes back.
TEST(DamagedCopies, RowsOfDamagedPagesAreCountedAgainstTheirTable)
{
    const DamagedCopy copies[] = {
        {L"2008_northwnd.mdf", {320}, kFillRandom, L"Orders", kDamagePageOfTableUnreadable, 1, 788, 42},
        {L"2000_northwnd.mdf", {240}, kFillZeros, L"Orders", kDamagePageOfTableUnreadable, 1, 788, 42},
        // With its IAM page (287) hit, or the PFS page (1), the page chain tells which page is lost; with both hit,
        // the 13 live pages after the lost one are still shown in use across it.
        {L"2008_northwnd.mdf", {287, 320}, kFillRandom, L"Orders", kDamagePageOfTableUnreadable, 1, 788, 42},
        {L"2008_northwnd.mdf", {1, 320}, kFillZeros, L"Orders", kDamagePageOfTableUnreadable, 1, 788, 42},
        {L"2008_northwnd.mdf", {1, 287, 320}, kFillZeros, L"Orders", kDamagePageOfTableUnreadable, 1, 788, 42},
    };
    for (const DamagedCopy& copy : copies) {
        SCOPED_TRACE(NarrowText(copy.pszFile));
        ScanEngine intact(kScanModeStandard);
        ASSERT_TRUE(intact.Scan(TestMdfPath(copy.pszFile)));
        MdfImage image(TestMdfPath(copy.pszFile));
        Overwrite(image, copy.pages, copy.eFill);
        ScanEngine scan(kScanModeStandard);
        ASSERT_TRUE(ScanImage(scan, image));
        std::map<std::wstring, TableRead> got = ReadUserTables(scan.Engine());
        ExpectNothingDoubledOrSilentlyLost(intact.Engine(), copy.pages, got);
        const TableRead& table = got[copy.pszTable];
        std::string text = Joined(table.lines);
        EXPECT_NE(std::string::npos, text.find(NarrowText(CDamageReport::ReasonText(copy.eReason)))) << text;
        EXPECT_NE(std::string::npos, text.find("(page " + std::to_string(copy.pages.back()) + ")")) << text;
        std::string lost = std::to_string(copy.nRowsLost) + " row(s) lost: " + std::to_string(copy.nRows) +
                           " of the " + std::to_string(copy.nRows + copy.nRowsLost) + " rows the catalog counts";
        EXPECT_NE(std::string::npos, text.find(lost)) << text;
        EXPECT_EQ(copy.nCount, table.counts[copy.eReason]);
        EXPECT_EQ(copy.nRows, table.rows.size());
        EXPECT_EQ(copy.nRowsLost, table.nRowsLost);
    }
}

// The intact samples: no table read counts a page of its own as damaged, and the scan reads no table without its
// catalog rows.
TEST(DamagedCopies, IntactSamplesHaveNoDamagedPageOfATable)
{
    for (const ScanSample& sample : SampleScanCases()) {
        SCOPED_TRACE(NarrowText(sample.pszFile));
        ScanEngine scan(kScanModeStandard, sample.nExpectedVersion);
        ASSERT_TRUE(scan.Scan(TestMdfPath(sample.pszFile)));
        for (EDamageReason eReason : {kDamageTableColumnsNotFound, kDamageTableColumnsPartial, kDamageTablePlacedByShape,
                                      kDamageTableNotListed, kDamageTableReadAsBytes, kDamageTableColumnsPlaced}) {
            EXPECT_EQ(0u, scan.Engine().GetScanDamage().GetCount(eReason)) << ScanDamageText(scan.Engine());
        }
        for (const auto& table : ReadUserTables(scan.Engine())) {
            EXPECT_EQ(0u, table.second.counts[kDamagePageOfTableUnreadable]) << NarrowText(table.first);
            EXPECT_EQ(0u, table.second.nRowsLost) << NarrowText(table.first);
            EXPECT_FALSE(table.second.bDamage) << NarrowText(table.first) << "\n" << Joined(table.second.lines);
        }
    }
}

// Expects the rows of every page as the intact file gives them, cell by cell (bytes and NULL); the rows compared.
UINT ExpectSameCells(const std::map<UINT, Rows>& expected, const std::map<UINT, Rows>& got, size_t nColumns)
{
    EXPECT_EQ(expected.size(), got.size());
    UINT nRows = 0;
    for (const auto& page : expected) {
        auto found = got.find(page.first);
        if (found == got.end()) {
            ADD_FAILURE() << "page " << page.first << " not read";
            continue;
        }
        const Rows& rows = found->second;
        EXPECT_EQ(page.second.size(), rows.size()) << "page " << page.first;
        for (size_t r = 0; r < std::min(rows.size(), page.second.size()); r++, nRows++) {
            EXPECT_EQ(nColumns, rows[r].size());
            for (size_t col = 0; col < std::min(nColumns, rows[r].size()); col++) {
                const CellImage& want = page.second[r][col];
                const CellImage& cell = rows[r][col];
                EXPECT_TRUE(want.bytes == cell.bytes && want.bNull == cell.bNull)
                    << "row " << nRows << " column " << col;
            }
        }
    }
    return nRows;
}

// 2008_northwnd's column catalog page 43 holds every column row of five tables: CustomerCustomerDemo and
// CustomerDemographics (no rows), Region, Territories and EmployeeTerritories. Overwritten, each is named as read in
// part and read by the columns its rowset stores, all named column_<id>: every row comes back with the bytes of the
// intact file's cells. The intact file names none of them.
TEST(DamagedCopies, TablesTheColumnCatalogLostAreReadByTheirRowsetColumns)
{
    struct Table
    {
        const wchar_t* pszName;
        UINT nColumns;
        bool bHasRows;
    };
    const Table tables[] = {{L"CustomerCustomerDemo", 2, false}, {L"CustomerDemographics", 2, false},
                            {L"Region", 2, true}, {L"Territories", 3, true}, {L"EmployeeTerritories", 2, true}};
    const UINT kColumnPage = 43;
    MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
    ASSERT_EQ(41u, image.ObjectId(kColumnPage));
    Overwrite(image, {kColumnPage}, kFillRandom);
    const std::string kReadInPart =
        "read in part: " + NarrowText(CDamageReport::ReasonText(kDamageTableColumnsPartial));
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2008_northwnd.mdf")));
    EXPECT_TRUE(intact.Engine().GetScanDamage().IsEmpty()) << ScanDamageText(intact.Engine());
    for (int nMode : {kScanModeStandard, kScanModeAdvanced}) {
        SCOPED_TRACE(nMode);
        ScanEngine scan(nMode);
        ASSERT_TRUE(ScanImage(scan, image));
        std::string text = ScanDamageText(scan.Engine());
        for (const Table& t : tables) {
            SCOPED_TRACE(NarrowText(t.pszName));
            EXPECT_NE(std::string::npos, text.find("table dbo." + NarrowText(t.pszName) + " " + kReadInPart)) << text;
            UINT nObjectId = FindUserTable(intact.Engine(), t.pszName).nObjectId;
            ASSERT_NE(0u, nObjectId);
            ASSERT_EQ(nObjectId, FindUserTable(scan.Engine(), t.pszName).nObjectId);
            ST_TableDefinition table;
            ASSERT_TRUE(table.LoadColumnInfo(scan.Engine().GetColumnInfoFile(nObjectId)));
            ASSERT_EQ((int)t.nColumns, table.m_Columns.GetColumnCount());
            for (UINT n = 0; n < t.nColumns; n++)
                EXPECT_EQ("column_" + std::to_string(n + 1), NarrowText((LPCWSTR)table.m_Columns.m_Names[n]));
            std::map<UINT, Rows> got = TableRowsByPage(scan.Engine(), nObjectId);
            EXPECT_EQ(1u, scan.Engine().GetTableDamage().GetCount(kDamageTableColumnsPartial));
            EXPECT_EQ(t.bHasRows, ExpectSameCells(TableRowsByPage(intact.Engine(), nObjectId), got, t.nColumns) != 0);
        }
    }
}

// 2008_northwnd's dbo.Suppliers has 12 columns, whose column-catalog rows lie on pages 41 (columns 1 and 2), 42 (11
// and 12) and between. With page 41 or 42 overwritten the table is named as read in part, and its records are read
// whole: the columns known with their values as in the intact file, the others as column_<id> holding the same bytes
// (SupplierID, int; CompanyName and Fax, nvarchar; HomePage, ntext, followed from its text pointer).
TEST(DamagedCopies, ColumnsTheCatalogLostAreKeptAsBytes)
{
    struct LostColumns
    {
        UINT nPage;
        std::vector<UINT> lost;     // positions of the columns no catalog row names
    };
    const LostColumns cases[] = {{42, {10, 11}}, {41, {0, 1}}};
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2008_northwnd.mdf")));
    UINT nObjectId = FindUserTable(intact.Engine(), L"Suppliers").nObjectId;
    ASSERT_NE(0u, nObjectId);
    std::map<UINT, Rows> expected = TableRowsByPage(intact.Engine(), nObjectId);
    ST_TableDefinition whole;
    ASSERT_TRUE(whole.LoadColumnInfo(intact.Engine().GetColumnInfoFile(nObjectId)));
    ASSERT_EQ(12, whole.m_Columns.GetColumnCount());
    EXPECT_EQ(0u, intact.Engine().GetTableDamage().GetCount(kDamageTableColumnsPartial));

    for (const LostColumns& c : cases) {
        SCOPED_TRACE(c.nPage);
        MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
        ASSERT_EQ(41u, image.ObjectId(c.nPage));
        Overwrite(image, {c.nPage}, kFillRandom);
        ScanEngine scan(kScanModeStandard);
        ASSERT_TRUE(ScanImage(scan, image));
        ASSERT_EQ(nObjectId, FindUserTable(scan.Engine(), L"Suppliers").nObjectId);
        EXPECT_NE(std::string::npos, ScanDamageText(scan.Engine()).find("table dbo.Suppliers read in part: "))
            << ScanDamageText(scan.Engine());

        ST_TableDefinition table;
        ASSERT_TRUE(table.LoadColumnInfo(scan.Engine().GetColumnInfoFile(nObjectId)));
        ASSERT_EQ(12, table.m_Columns.GetColumnCount());
        for (UINT nColumn : c.lost) {
            CString strName;
            strName.Format(L"column_%u", nColumn + 1);
            EXPECT_EQ(NarrowText((LPCWSTR)strName), NarrowText((LPCWSTR)table.m_Columns.m_Names[nColumn]));
        }
        // Read as the export reads them, every large value followed.
        std::map<UINT, Rows> got = TableRowsByPage(scan.Engine(), nObjectId);
        EXPECT_EQ(1u, scan.Engine().GetTableDamage().GetCount(kDamageTableColumnsPartial));
        EXPECT_EQ(29u, ExpectSameCells(expected, got, 12));
    }
}

// Catalog pages of 2008_northwnd overwritten with random bytes, one at a time: their random links lead outside the
// file, or (set by hand) to pages of a user table and of another catalog table. Each copy counts one page, the
// damaged one, and nothing its links lead to.
TEST(DamagedCopies, LinksOfADamagedCatalogPageAreNotFollowed)
{
    struct Case
    {
        UINT nPage;
        UINT nNext, nPrev;   // 0: as the random bytes have them
    };
    const Case cases[] = {{16, 0, 0}, {23, 0, 0}, {31, 0, 0}, {40, 0, 0}, {42, 320, 184}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nPage);
        MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
        ASSERT_EQ(kPageTypeData, image.Type(c.nPage));
        std::mt19937 random(c.nPage * 10);
        for (UINT k = 0; k < kPageSize; k++)
            image.Page(c.nPage)[k] = (BYTE)random();
        if (c.nNext != 0) {
            image.SetNext(c.nPage, c.nNext);
            image.SetPrev(c.nPage, c.nPrev);
        }
        for (int nMode : {kScanModeStandard, kScanModeAdvanced}) {
            SCOPED_TRACE(nMode);
            ScanEngine scan(nMode);
            ASSERT_TRUE(ScanImage(scan, image));
            const CDamageReport& damage = scan.Engine().GetScanDamage();
            EXPECT_EQ(1u, damage.GetCount(kDamageCatalogPageUnreadable)) << ScanDamageText(scan.Engine());
            EXPECT_EQ(1u, damage.GetTotal(kDamageKindPage)) << ScanDamageText(scan.Engine());
        }
    }
}

// 2008_northwnd's allocation-unit catalog keeps the units of the user tables on page 130, its rowset catalog the
// tables' rowsets on page 18. With page 130 overwritten no catalog row ties a table to the unit its pages carry (in no
// sample does an in-row unit carry its rowset's id), but the records of each unit have a shape (column count, end of
// the fixed part) that one table's columns alone give; with page 18 overwritten the index catalog still names each
// table's rowset, and with both overwritten each table is tied to its rowset that way and to its unit by its records.
// With the PFS page (1) overwritten as well, no catalog row gives the units' first IAM pages, which would show their
// pages in use: the IAM pages' own headers do. The rowset catalog's page 380 holds the rowsets of the last five
// tables, which the index catalog names too. Every table with rows is placed, named so where its records placed it,
// and gives every row, none twice. The two without rows have no pages: where the rowset catalog still counts them
// without rows they lost nothing and are not named (before, they were named as not read); where it lost their rows,
// they are.
TEST(DamagedCopies, TablesArePlacedWithoutTheirAllocationCatalog)
{
    struct Case
    {
        std::vector<UINT> pages;
        EFill eFill;
        const char* pszPlaced;      // a table the case places by its records; null: the catalogs left place them all
        bool bRowCountsKept;        // the rowset catalog still counts every table
    };
    const Case cases[] = {{{130}, kFillZeros, "Orders", true},
                          {{18}, kFillRandom, nullptr, false},
                          {{18, 130}, kFillRandom, "Orders", false},
                          {{1, 130}, kFillZeros, "Orders", true},
                          {{380}, kFillRandom, nullptr, false}};
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2008_northwnd.mdf")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages.front() * 1000 + c.pages.back());
        MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
        ASSERT_EQ(5u, image.ObjectId(18));
        ASSERT_EQ(7u, image.ObjectId(130));
        ASSERT_EQ(5u, image.ObjectId(380));
        Overwrite(image, c.pages, c.eFill);
        ScanEngine scan(kScanModeStandard);
        ASSERT_TRUE(ScanImage(scan, image));
        std::map<std::wstring, TableRead> got = ReadUserTables(scan.Engine());
        ExpectNothingDoubledOrSilentlyLost(intact.Engine(), c.pages, got);
        std::string text = ScanDamageText(scan.Engine());
        const std::string placed = std::string("table dbo.") + (c.pszPlaced != nullptr ? c.pszPlaced : "") +
                                   " placed by its records: ";
        if (c.pszPlaced != nullptr)
            EXPECT_NE(std::string::npos, text.find(placed)) << text;
        else
            EXPECT_EQ(0u, scan.Engine().GetScanDamage().GetCount(kDamageTablePlacedByShape)) << text;
        if (c.bRowCountsKept) {
            EXPECT_EQ(0u, scan.Engine().GetScanDamage().GetCount(kDamageTablePagesNotFound)) << text;
            EXPECT_EQ(0u, scan.Engine().GetScanDamage().GetTotal(kDamageKindTable)) << text;
            EXPECT_EQ(std::string::npos, text.find("CustomerDemographics")) << text;
        }
        UINT nRows = 0;
        for (const auto& table : got)
            nRows += (UINT)table.second.rows.size();
        EXPECT_EQ(3308u, nRows);
    }
}

// 2008_northwnd's rowset catalog page 18 (every table's heap or clustered index, and its row count) and a page of the
// rowsets' column layouts (184) overwritten. The column catalog keeps every table's columns: each table's unit is found
// by the records it holds and read by its columns placed in their declared order, and the line names the catalogs
// that were hit (before, 7 tables came back in bytes, 115 of 3,308 rows equal to the intact file's, and the line blamed
// the allocation catalog, which is intact).
TEST(DamagedCopies, TablesWhoseRowsetAndLayoutRowsAreLostArePlacedByTheirRecords)
{
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2008_northwnd.mdf")));
    const IntactTables whole = ReadIntactTables(intact.Engine());
    MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
    Overwrite(image, {18, 184}, kFillRandom);
    ScanEngine scan(kScanModeStandard);
    ASSERT_TRUE(ScanImage(scan, image));
    std::string text = ScanDamageText(scan.Engine());
    ContentCheck check = CompareContent(whole, scan.Engine());
    printf("%s\n%u of %u rows true\n", text.c_str(), check.nTrueRows, check.nIntactRows);
    EXPECT_TRUE(check.silent.empty()) << JoinedSilent(check) << text;
    EXPECT_EQ(0u, scan.Engine().GetScanDamage().GetCount(kDamageTableReadAsBytes)) << text;
    EXPECT_EQ(0u, scan.Engine().GetScanDamage().GetCount(kDamageTableUnitUnplaced)) << text;
    EXPECT_EQ(std::string::npos, text.find("allocation catalog")) << text;
    EXPECT_EQ(check.nIntactRows, check.nTrueRows) << text;
}

// 2008_northwnd's rowset catalog page 18 and column catalog page 41 overwritten: the unit of the server's own object
// 98 keeps its records but no catalog row ties them to a table. It is never listed as a user table (before, it came
// back as dbo.recovered_unit_72057594039762944, 54 rows).
TEST(DamagedCopies, AServerTableIsNeverListedAsTheUsersWhenTheRowsetPageIsHit)
{
    MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
    Overwrite(image, {18, 41}, kFillRandom);
    ScanEngine scan(kScanModeStandard);
    ASSERT_TRUE(ScanImage(scan, image));
    std::string text = ScanDamageText(scan.Engine());
    printf("%s\n", text.c_str());
    ForEachUserTable(scan.Engine(), [&](const CString& strName, UINT) {
        EXPECT_NE(L"recovered_unit_72057594039762944", std::wstring((LPCWSTR)strName)) << text;
    });
}

// 2008_northwnd's object catalog page 116 lists most of the user tables. Overwritten, the tables it listed are found
// by their columns and rowsets, listed as dbo.recovered_<object id> and named so; each gives every row of the intact
// table, and every other table keeps its name and rows.
TEST(DamagedCopies, TablesTheObjectCatalogLostAreRecoveredByObjectId)
{
    const UINT kObjectPage = 116;
    MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
    ASSERT_EQ(34u, image.ObjectId(kObjectPage));
    Overwrite(image, {kObjectPage}, kFillRandom);
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2008_northwnd.mdf")));
    std::map<std::wstring, TableRead> whole = ReadUserTables(intact.Engine());
    ScanEngine scan(kScanModeStandard);
    ASSERT_TRUE(ScanImage(scan, image));
    std::map<std::wstring, TableRead> got = ReadUserTables(scan.Engine());
    std::string text = ScanDamageText(scan.Engine());
    UINT nRecovered = 0, nRows = 0;
    for (const auto& table : whole) {
        SCOPED_TRACE(NarrowText(table.first));
        auto found = got.find(table.first);
        if (found == got.end()) {
            UINT nObjectId = FindUserTable(intact.Engine(), table.first.c_str()).nObjectId;
            std::wstring recovered = L"recovered_" + std::to_wstring(nObjectId);
            found = got.find(recovered);
            ASSERT_NE(got.end(), found) << "neither listed nor recovered";
            EXPECT_NE(std::string::npos, text.find("table dbo." + NarrowText(recovered) + " recovered: ")) << text;
            nRecovered++;
        }
        RowKeys expected = table.second.rows, rows = found->second.rows;
        std::sort(expected.begin(), expected.end());
        std::sort(rows.begin(), rows.end());
        EXPECT_TRUE(expected == rows);
        nRows += (UINT)rows.size();
    }
    EXPECT_EQ(3308u, nRows);
    EXPECT_GE(nRecovered, 1u);
    EXPECT_EQ(whole.size(), got.size());
}

// 2000_pubs keeps its object catalog on page 8 alone and the column rows of every user table on page 84. With page 8
// overwritten the tables are found by their columns and allocation and listed as dbo.recovered_<object id>, rows
// unchanged. With page 84 overwritten no catalog describes their columns: each is named as read as bytes and gives
// every row, its fixed-length part as fixed_part and its variable-length columns as variable_<n> (dbo.authors:
// au_id, au_lname, au_fname, address and city, the bytes of the intact values). With both overwritten, both hold; and
// with the allocation catalog's page 135 as well, the tables whose heap or clustered index it recorded are found by
// the object ids of their data pages.
TEST(DamagedCopies, A2000FileWithoutItsColumnOrObjectCatalogKeepsItsRows)
{
    const UINT kObjectPage = 8, kColumnPage = 84, kIndexPage = 135;
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2000_pubs.mdf")));
    std::map<std::wstring, TableRead> whole = ReadUserTables(intact.Engine());
    ASSERT_EQ(11u, whole.size());
    const std::vector<std::vector<UINT>> copies = {
        {kObjectPage}, {kColumnPage}, {kObjectPage, kColumnPage}, {kObjectPage, kColumnPage, kIndexPage}};
    for (const std::vector<UINT>& pages : copies) {
        MdfImage image(TestMdfPath(L"2000_pubs.mdf"));
        ASSERT_EQ(1u, image.ObjectId(kObjectPage));
        ASSERT_EQ(3u, image.ObjectId(kColumnPage));
        ASSERT_EQ(2u, image.ObjectId(kIndexPage));
        Overwrite(image, pages, kFillRandom);
        bool bObjectsLost = pages.front() == kObjectPage;
        bool bColumnsLost = std::count(pages.begin(), pages.end(), kColumnPage) != 0;
        for (int nMode : {kScanModeStandard, kScanModeAdvanced}) {
            SCOPED_TRACE(std::to_string(pages.front()) + " " + std::to_string(pages.back()) + " " +
                         std::to_string(pages.size()) + " mode " + std::to_string(nMode));
            ScanEngine scan(nMode);
            ASSERT_TRUE(ScanImage(scan, image));
            std::map<std::wstring, TableRead> got = ReadUserTables(scan.Engine());
            std::string text = ScanDamageText(scan.Engine());
            UINT nRows = 0, nWholeRows = 0;
            for (const auto& table : whole) {
                SCOPED_TRACE(NarrowText(table.first));
                UINT nObjectId = FindUserTable(intact.Engine(), table.first.c_str()).nObjectId;
                std::wstring name = bObjectsLost ? L"recovered_" + std::to_wstring(nObjectId) : table.first;
                auto found = got.find(name);
                ASSERT_NE(got.end(), found);
                if (bObjectsLost) {
                    EXPECT_NE(std::string::npos, text.find("table dbo." + NarrowText(name) + " recovered: ")) << text;
                }
                RowKeys expected = table.second.rows, rows = found->second.rows;
                EXPECT_EQ(expected.size(), rows.size());
                nRows += (UINT)rows.size();
                nWholeRows += (UINT)expected.size();
                if (!bColumnsLost) {
                    EXPECT_TRUE(expected == rows);
                    continue;
                }
                EXPECT_NE(std::string::npos, text.find("table dbo." + NarrowText(name) + " read as bytes: ")) << text;
                ST_TableDefinition columns;
                ASSERT_TRUE(columns.LoadColumnInfo(scan.Engine().GetColumnInfoFile(nObjectId)));
                ASSERT_LE(1, columns.m_Columns.GetColumnCount());
                EXPECT_EQ("fixed_part", NarrowText((LPCWSTR)columns.m_Columns.m_Names[0]));
                if (table.first != L"authors")
                    continue;
                ASSERT_EQ(6, columns.m_Columns.GetColumnCount());
                const int kVariableOfIntact[] = {0, 1, 2, 4, 5};  // au_id, au_lname, au_fname, address, city
                for (int n = 0; n < 5; n++) {
                    EXPECT_EQ("variable_" + std::to_string(n + 1),
                              NarrowText((LPCWSTR)columns.m_Columns.m_Names[n + 1]));
                    for (size_t r = 0; r < std::min(rows.size(), expected.size()); r++) {
                        EXPECT_TRUE(expected[r][kVariableOfIntact[n]] == rows[r][n + 1])
                            << "row " << r << " column " << n;
                    }
                }
            }
            EXPECT_EQ(nWholeRows, nRows);
        }
    }
}

// 2000_pubs with its PFS page (1) and the allocation catalog's page 85 overwritten: five tables lose the rows that
// give their first IAM pages, and no PFS page tells their live pages from the stale copies an index rebuild left
// (pages 86 to 99, each table's under the same object and index ids). The emptied IAM page of each stale copy is
// passed over, the live one shows the live pages: every table gives every row, none twice.
TEST(DamagedCopies, A2000FileWithoutItsPfsAndIamRowsKeepsItsLivePages)
{
    const std::vector<UINT> pages = {1, 85};
    MdfImage image(TestMdfPath(L"2000_pubs.mdf"));
    ASSERT_EQ(kPageTypePfs, image.Type(1));
    ASSERT_EQ(2u, image.ObjectId(85));
    Overwrite(image, pages, kFillZeros);
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2000_pubs.mdf")));
    ScanEngine scan(kScanModeStandard);
    ASSERT_TRUE(ScanImage(scan, image));
    std::map<std::wstring, TableRead> got = ReadUserTables(scan.Engine());
    ExpectNothingDoubledOrSilentlyLost(intact.Engine(), pages, got);
    UINT nRows = 0, nWholeRows = 0;
    for (const auto& table : ReadUserTables(intact.Engine())) {
        nWholeRows += (UINT)table.second.rows.size();
        nRows += (UINT)got[table.first].rows.size();
    }
    EXPECT_EQ(nWholeRows, nRows);
}

// The SQL Server 2000 samples with their boot page overwritten: the text code page is taken from the collations of
// the character columns, and is the one the intact boot page gives.
TEST(DamagedCopies, A2000FileWithoutItsBootPageKeepsItsCodePage)
{
    for (const wchar_t* pszFile : {L"2000_northwnd.mdf", L"2000_pubs.mdf"}) {
        SCOPED_TRACE(NarrowText(pszFile));
        UINT nIntactCodePage = 0;
        {
            ScanEngine intact(kScanModeStandard);
            ASSERT_TRUE(intact.Scan(TestMdfPath(pszFile)));
            nIntactCodePage = g_textCodePage;
        }
        ASSERT_NE(0u, nIntactCodePage);
        MdfImage image(TestMdfPath(pszFile));
        std::mt19937 random(9);
        for (UINT k = 0; k < kPageSize; k++)
            image.Page(9)[k] = (BYTE)random();
        for (int nMode : {kScanModeStandard, kScanModeAdvanced}) {
            ScanEngine scan(nMode);
            ASSERT_TRUE(ScanImage(scan, image));
            EXPECT_EQ(kSqlVersion2000, scan.Engine().m_nSqlVersion);
            EXPECT_EQ(nIntactCodePage, (UINT)g_textCodePage) << nMode;
        }
    }
}

// 2008_northwnd's rowset-column catalog lies on pages 31, 48, 49, 23, 50, 52, 51, 184 and 185. With any one of them
// overwritten, the tables whose rowset columns it held have their columns placed from their declared order and
// types, checked against their records: every row comes back with its true content, and each such table is named
// as read in part.
TEST(DamagedCopies, ColumnsWhoseRowsetLayoutIsLostArePlacedByTheirDeclaredOrder)
{
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2008_northwnd.mdf")));
    const IntactTables intactTables = ReadIntactTables(intact.Engine());
    for (UINT nPage : {31u, 48u, 49u, 23u, 50u, 52u, 51u, 184u, 185u}) {
        SCOPED_TRACE(nPage);
        MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
        ASSERT_EQ(3u, image.ObjectId(nPage));
        Overwrite(image, {nPage}, kFillRandom);
        ScanEngine scan(kScanModeStandard);
        ASSERT_TRUE(ScanImage(scan, image));
        ContentCheck check = CompareContent(intactTables, scan.Engine());
        EXPECT_TRUE(check.silent.empty()) << JoinedSilent(check) << ScanDamageText(scan.Engine());
        EXPECT_EQ(check.nIntactRows, check.nTrueRows) << ScanDamageText(scan.Engine());
    }
}

// The data pages of 2008_northwnd's user tables (more than 40) with one and the same page id beyond the end of the file in their
// headers: no page of the file is a newer copy of them, so none is left out as an older copy. Each table gives every
// row of the intact file, and each table read counts its pages with the damaged id.
TEST(DamagedCopies, PagesWhoseHeadersNameAPageOutsideTheFileAreRead)
{
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2008_northwnd.mdf")));
    MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
    const UINT kOutside = image.PageCount() + 1000;
    UINT nChanged = 0;
    for (UINT nPage = 0; nPage < image.PageCount(); nPage++) {
        // The in-row units of user tables carry index ids from 256 on in their pages' headers.
        if (image.Type(nPage) == kPageTypeData && image.IndexId(nPage) >= 256) {
            image.SetDword(nPage, kPageIdOffset, kOutside);
            nChanged++;
        }
    }
    ASSERT_GE(nChanged, 40u);
    ScanEngine scan(kScanModeStandard);
    ASSERT_TRUE(ScanImage(scan, image));
    ContentCheck check = CompareContent(intact.Engine(), scan.Engine());
    EXPECT_TRUE(check.silent.empty()) << JoinedSilent(check);
    EXPECT_EQ(3308u, check.nIntactRows);
    EXPECT_EQ(check.nIntactRows, check.nTrueRows);
    std::map<std::wstring, TableRead> got = ReadUserTables(scan.Engine());
    EXPECT_EQ(0u, got[L"Orders"].counts[kDamagePageOlderCopy]);
    EXPECT_LE(1u, got[L"Orders"].counts[kDamagePageIdOutsideFile]);
    EXPECT_NE(std::string::npos, Joined(got[L"Orders"].lines).find("with a damaged page id"))
        << Joined(got[L"Orders"].lines);
}

// 2008_northwnd's allocation-unit catalog page 130 (the units of the user tables) overwritten together with one page
// of the rowset-column catalog at a time: a table is placed in a unit by the shape of its records only where that
// shape rests on no lost catalog row. No table gives another table's rows, and a table that gives fewer or other rows
// than the intact file is named.
TEST(DamagedCopies, NoTableIsPlacedInAnotherTablesUnit)
{
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2008_northwnd.mdf")));
    const IntactTables intactTables = ReadIntactTables(intact.Engine());
    std::map<std::wstring, TableRead> whole = ReadUserTables(intact.Engine());
    for (UINT nPage : {31u, 48u, 49u, 23u, 50u, 52u, 51u, 184u, 185u}) {
        SCOPED_TRACE(nPage);
        MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
        ASSERT_EQ(7u, image.ObjectId(130));
        Overwrite(image, {130, nPage}, kFillRandom);
        ScanEngine scan(kScanModeStandard);
        ASSERT_TRUE(ScanImage(scan, image));
        ContentCheck check = CompareContent(intactTables, scan.Engine());
        EXPECT_TRUE(check.silent.empty()) << JoinedSilent(check) << ScanDamageText(scan.Engine());
        ExpectOnlyRowsTheyHold(whole, ReadUserTables(scan.Engine()), ScanDamageText(scan.Engine()));
    }
}

// The rows of the user tables read, counted; each recovered_ table that gives rows is named in the damage text.
UINT CountRowsNamingRecovered(const std::map<std::wstring, TableRead>& tables, const std::string& text)
{
    UINT nRows = 0;
    for (const auto& table : tables) {
        nRows += (UINT)table.second.rows.size();
        if (table.first.compare(0, 10, L"recovered_") == 0 && !table.second.rows.empty()) {
            EXPECT_NE(std::string::npos, text.find("table dbo." + NarrowText(table.first) + " recovered: ")) << text;
        }
    }
    return nRows;
}

// 2008_northwnd with both pages of its rowset catalog (18, 380) overwritten, and the page of the rowset-column catalog
// (184) that holds the layout rows of the last columns of dbo.Categories: what is left of Categories' rowset shows the
// columns of dbo.EmployeeTerritories (int, nvarchar), and no rowset row ties either table to its rowset. With the
// object catalog's page 110 and the column catalog's page 67 as well, eleven tables have no rowset at all. A rowset
// found by its columns while layout rows are lost is kept only where its unit's records bear out the table's whole
// layout and no other table left without its unit could own that unit; else the unit comes back as
// dbo.recovered_<id>, named. No table gives another table's rows (before, EmployeeTerritories gave the 8 rows of
// Categories as (EmployeeID, TerritoryID), named only as placed by its records), and no row is lost: the rows the
// named tables do not give come back in the recovered ones.
TEST(DamagedCopies, NoTableIsGivenAnotherTablesRowsByARowsetThatLostItsLayout)
{
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2008_northwnd.mdf")));
    const IntactTables intactTables = ReadIntactTables(intact.Engine());
    std::map<std::wstring, TableRead> whole = ReadUserTables(intact.Engine());
    for (const std::vector<UINT>& pages : {std::vector<UINT>{18, 380, 184}, std::vector<UINT>{18, 380, 110, 67, 184}}) {
        SCOPED_TRACE(pages.size());
        MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
        Overwrite(image, pages, kFillRandom);
        ScanEngine scan(kScanModeStandard);
        ASSERT_TRUE(ScanImage(scan, image));
        std::string text = ScanDamageText(scan.Engine());
        const std::map<std::wstring, TableRead> tables = ReadUserTables(scan.Engine());
        const UINT nRows = CountRowsNamingRecovered(tables, text);
        ExpectOnlyRowsTheyHold(whole, tables, text);
        EXPECT_LE(3308u, nRows) << text;
        ContentCheck check = CompareContent(intactTables, scan.Engine());
        EXPECT_TRUE(check.silent.empty()) << JoinedSilent(check) << text;
    }
}

// 2008_northwnd with the page of its rowset-column catalog that holds the layout rows of most tables (184) and every
// page of its index-key catalog (sysiscols, object 55) overwritten: the clustered keys that decide whether a table is
// laid out by its declared columns are unknown. A table is laid out by its declared order where every record of its
// unit holds its rows so, decoded column by column: every row comes back equal to the intact file's, its table named
// as read in part. Before, each such table was read as bytes.
TEST(DamagedCopies, TablesWhoseKeysAreLostAreLaidOutByTheirDeclaredOrderWhereTheirRecordsBearItOut)
{
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2008_northwnd.mdf")));
    MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
    std::vector<UINT> pages = image.DataPagesOf(55, 1);
    ASSERT_FALSE(pages.empty());
    pages.push_back(184);
    Overwrite(image, pages, kFillRandom);
    ScanEngine scan(kScanModeStandard);
    ASSERT_TRUE(ScanImage(scan, image));
    std::string text = ScanDamageText(scan.Engine());
    EXPECT_FALSE(scan.Engine().m_bIndexKeyCatalogIntact);
    EXPECT_EQ(0u, scan.Engine().GetScanDamage().GetCount(kDamageTableReadAsBytes)) << text;
    EXPECT_LT(0u, scan.Engine().GetScanDamage().GetCount(kDamageTableColumnsPlaced)) << text;
    ContentCheck check = CompareContent(intact.Engine(), scan.Engine());
    EXPECT_TRUE(check.silent.empty()) << JoinedSilent(check) << text;
    EXPECT_EQ(check.nIntactRows, check.nTrueRows) << text;
}

// 2008_northwnd with twenty pages overwritten, among them the allocation-unit catalog's page 130, the rowset-column
// catalog's page 48 and the column catalog's pages 43 and 79: no catalog row ties a user table to its unit any more,
// and the tables whose column rows were on pages 43 and 79 (Region, Territories, EmployeeTerritories and the empty
// demographics tables) have no layout. Every other table's layout is known, and every record of its unit decodes
// under that layout alone: the unit is the table's, which is named as placed by its records, and its rows come back
// decoded, equal to the intact file's. Before, the tables without a layout were taken to be possible owners of every
// unit: no table was read and every row came back in bytes (0 rows equal to the intact file's).
TEST(DamagedCopies, UnitsWhoseRecordsHoldOneTablesRowsGoToThatTable)
{
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2008_northwnd.mdf")));
    std::map<std::wstring, TableRead> whole = ReadUserTables(intact.Engine());
    MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
    ASSERT_EQ(7u, image.ObjectId(130));
    ASSERT_EQ(3u, image.ObjectId(48));
    Overwrite(image, {2, 43, 48, 56, 61, 79, 96, 130, 154, 156, 161, 196, 203, 212, 237, 250, 300, 309, 328, 379},
              kFillRandom);
    ScanEngine scan(kScanModeStandard);
    ASSERT_TRUE(ScanImage(scan, image));
    std::string text = ScanDamageText(scan.Engine());
    ContentCheck check = CompareContent(intact.Engine(), scan.Engine());
    EXPECT_TRUE(check.silent.empty()) << JoinedSilent(check) << text;
    EXPECT_LE(3202u, check.nTrueRows) << text;
    for (const wchar_t* pszTable : {L"Orders", L"Order Details", L"Customers", L"Products", L"Employees"}) {
        EXPECT_NE(std::string::npos, text.find("table dbo." + NarrowText(pszTable) + " placed by its records")) << text;
    }
    ExpectOnlyRowsTheyHold(whole, ReadUserTables(scan.Engine()), text);
}

// The same damage: a unit no table takes (more than one table left without its unit has its records' shape, or the
// only one that has it rests on a lost layout) keeps its rows. It comes back as dbo.recovered_<object id of its
// pages>, read as bytes and named, and a unit no table left could own (the server's own) is not listed: no more rows
// come back than the intact file holds, and at least those below. Before, the copy with page 184 hit gave 9 rows and
// the one with page 51 hit 3291. A table whose layout rows were on the lost page (dbo.Employees on page 51, most
// tables on page 184) takes the only unit of its shape when every record of the unit bears out the layout its
// declared columns give; before, it took none and was not read (3,299 and 2,345 rows). Every row read is the intact
// file's.
TEST(DamagedCopies, UnitsNoTableTakesComeBackByTheirPagesObjectId)
{
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2008_northwnd.mdf")));
    const IntactTables intactTables = ReadIntactTables(intact.Engine());
    const struct
    {
        UINT nPage;
        UINT nLeastRows;
    } cases[] = {{31, 3308}, {48, 3308}, {49, 3308}, {23, 3308}, {50, 3308}, {52, 3308}, {51, 3308}, {184, 3308},
                 {185, 3308}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nPage);
        MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
        Overwrite(image, {130, c.nPage}, kFillRandom);
        ScanEngine scan(kScanModeStandard);
        ASSERT_TRUE(ScanImage(scan, image));
        std::string text = ScanDamageText(scan.Engine());
        const UINT nRows = CountRowsNamingRecovered(ReadUserTables(scan.Engine()), text);
        EXPECT_LE(c.nLeastRows, nRows) << text;
        EXPECT_GE(3308u, nRows) << text;
        ContentCheck check = CompareContent(intactTables, scan.Engine());
        EXPECT_TRUE(check.silent.empty()) << JoinedSilent(check) << text;
        EXPECT_EQ(c.nLeastRows, check.nTrueRows) << text;
    }
}

// Every sample of 2008 and later with all its rowset-column pages (sysrscols) and allocation-unit pages lost: each
// table's columns are placed by their declared order and its unit found by its records' shape where that can be
// trusted. A table read through such a layout gives exactly the intact file's rows; one whose records need not follow
// its declared columns (a dropped or computed column, a clustered index on other columns than the first ones) is
// never read through it, and every table short of its rows or read otherwise is named.
TEST(DamagedCopies, ALayoutDerivedFromTheDeclaredColumnsNeverAltersARow)
{
    for (const wchar_t* pszFile : {L"2008_northwnd.mdf", L"2008R2_Bookshop.mdf", L"2012_MvcMusicStore.mdf",
                                   L"2012_pubs_upgraded_from2000.mdf", L"2014_pubs.mdf",
                                   L"2016_db_Examination_upgraded_from2000.mdf",
                                   L"2017_dnn_Database_upgraded_from2005.mdf"}) {
        SCOPED_TRACE(NarrowText(pszFile));
        ScanEngine intact(kScanModeStandard);
        ASSERT_TRUE(intact.Scan(TestMdfPath(pszFile)));
        std::map<std::wstring, TableRead> whole = ReadUserTables(intact.Engine());
        MdfImage image(TestMdfPath(pszFile));
        std::vector<UINT> pages = image.DataPagesOf(3);
        std::vector<UINT> units = image.DataPagesOf(7);
        pages.insert(pages.end(), units.begin(), units.end());
        ASSERT_FALSE(pages.empty());
        Overwrite(image, pages, kFillRandom);
        ScanEngine scan(kScanModeStandard);
        ASSERT_TRUE(ScanImage(scan, image));
        std::string text = ScanDamageText(scan.Engine());
        ContentCheck check = CompareContent(intact.Engine(), scan.Engine());
        EXPECT_TRUE(check.silent.empty()) << JoinedSilent(check) << text;
        UINT nDerived = 0;
        for (const auto& table : ReadUserTables(scan.Engine())) {
            auto found = whole.find(table.first);
            if (found == whole.end() ||
                text.find("table dbo." + NarrowText(table.first) + " read in part: the places of some columns") ==
                    std::string::npos)
                continue;
            nDerived++;
            RowKeys expected = found->second.rows, rows = table.second.rows;
            std::sort(expected.begin(), expected.end());
            std::sort(rows.begin(), rows.end());
            EXPECT_EQ(expected, rows) << NarrowText(table.first) << " read through a derived layout\n" << text;
        }
        if (check.nIntactRows != 0) {
            EXPECT_LT(0u, nDerived) << text;
        }
    }
}

// 2008_northwnd's object catalog page 116 (most user tables) overwritten with the column catalog's pages 41 and 42
// (the columns of Categories, Customers, Shippers, Suppliers and others): a table neither catalog names any more
// still has its heap or clustered index in the rowset catalog. Each comes back as dbo.recovered_<object id>, its
// records read by its rowset's columns or as bytes, and is named; none vanishes.
TEST(DamagedCopies, TablesBothCatalogsLostComeBackByObjectId)
{
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2008_northwnd.mdf")));
    const IntactTables intactTables = ReadIntactTables(intact.Engine());
    std::map<std::wstring, TableRead> whole = ReadUserTables(intact.Engine());
    for (const std::vector<UINT>& pages : {std::vector<UINT>{116, 41}, std::vector<UINT>{116, 41, 42},
                                           std::vector<UINT>{116, 41, 42, 51, 184}}) {
        SCOPED_TRACE(pages.size());
        MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
        Overwrite(image, pages, kFillRandom);
        ScanEngine scan(kScanModeStandard);
        ASSERT_TRUE(ScanImage(scan, image));
        std::string text = ScanDamageText(scan.Engine());
        std::map<UINT, std::wstring> listed;
        ForEachUserTable(scan.Engine(), [&](const CString& strName, UINT nObjectId) { listed[nObjectId] = (LPCWSTR)strName; });
        for (const auto& table : whole) {
            if (table.second.rows.empty())
                continue;
            UINT nObjectId = FindUserTable(intact.Engine(), table.first.c_str()).nObjectId;
            auto found = listed.find(nObjectId);
            EXPECT_NE(listed.end(), found) << NarrowText(table.first) << " vanished\n" << text;
        }
        ContentCheck check = CompareContent(intactTables, scan.Engine());
        EXPECT_TRUE(check.silent.empty()) << JoinedSilent(check) << text;
        EXPECT_EQ(check.nIntactRows, 3308u);
    }
}

// The 2000-format files with one page each of the object catalog (sysobjects), the column catalog (syscolumns) and
// the allocation catalog (sysindexes) overwritten, every combination: a table whose object row is lost, with its
// column rows or its heap or clustered index row or both, still has its data pages, which name it. It comes back as
// dbo.recovered_<object id> (read as bytes where its columns are lost) and is named; no non-empty table vanishes and
// none gives rows other than its own without a line naming it. Before, 2000_northwnd with pages 308 and 87 lost
// Employees, Shippers and Suppliers, and with pages 8 and 84 (or 87) most of its tables, unnamed.
TEST(DamagedCopies, A2000TableBothCatalogsLostComesBackByObjectId)
{
    for (const wchar_t* pszFile : {L"2000_pubs.mdf", L"2000_northwnd.mdf"}) {
        ScanEngine intact(kScanModeStandard);
        ASSERT_TRUE(intact.Scan(TestMdfPath(pszFile)));
        // The intact file's tables read once for all its copies.
        const IntactTables intactTables = ReadIntactTables(intact.Engine());
        const std::map<std::wstring, TableRead>& whole = intactTables.tables;
        MdfImage sample(TestMdfPath(pszFile));
        DamagedFile copy(sample);
        for (UINT nObjectPage : sample.DataPagesOf(1)) {
            for (UINT nColumnPage : sample.DataPagesOf(3)) {
              for (UINT nIndexPage : sample.DataPagesOf(2)) {
                SCOPED_TRACE(NarrowText(pszFile) + " pages " + std::to_string(nObjectPage) + ", " +
                             std::to_string(nColumnPage) + ", " + std::to_string(nIndexPage));
                copy.Write(OverwrittenPages({nObjectPage, nColumnPage, nIndexPage}, kFillRandom));
                ScanEngine scan(kScanModeStandard);
                ASSERT_TRUE(ScanFile(scan, copy.Path()));
                std::string text = ScanDamageText(scan.Engine());
                std::set<UINT> listed;
                ForEachUserTable(scan.Engine(), [&](const CString&, UINT nObjectId) { listed.insert(nObjectId); });
                for (const auto& table : whole) {
                    UINT nObjectId = FindUserTable(intact.Engine(), table.first.c_str()).nObjectId;
                    EXPECT_TRUE(table.second.rows.empty() || listed.count(nObjectId) != 0)
                        << NarrowText(table.first) << " vanished\n" << text;
                }
                ContentCheck check = CompareContent(intactTables, scan.Engine());
                EXPECT_TRUE(check.silent.empty()) << JoinedSilent(check) << text;
              }
            }
        }
    }
}

// A damaged boot page gives the same, true answer as the version chosen by hand. 2008_northwnd with its boot page and
// the page of its object catalog that holds the catalog's own row (116) overwritten: its object catalog no longer
// describes itself, but only the later versions' object catalog is in the file. Detected and chosen alike it is read
// as SQL Server 2008 and later, its damage named and the tables whose object rows were lost listed by their object
// ids; SQL Server 2000 chosen is sent to choose another version. The same file with every data page's slot array
// destroyed holds no catalog at all, nor a record of any table: it is said to hold no catalog, detected or chosen,
// since no version chosen would read anything. Before, the first was sent to choose the version by hand and then, for
// every version chosen, to choose another; the second was sent to choose by hand as well.
TEST(DamagedCatalog, AFileWithoutASelfDescribingCatalogGetsTheSameAnswerDetectedOrChosen)
{
    MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
    ASSERT_EQ(34u, image.ObjectId(116));
    Overwrite(image, {9, 116}, kFillRandom);
    std::set<UINT> detected;
    for (int nVersion : {kSqlVersionAutoDetect, kSqlVersion2008, kSqlVersion2000}) {
        SCOPED_TRACE(nVersion);
        ScanEngine scan(kScanModeStandard, nVersion);
        bool bOpened = ScanImage(scan, image);
        ExpectSurvived(scan, bOpened, "version " + std::to_string(nVersion));
        if (nVersion == kSqlVersion2000) {
            EXPECT_FALSE(bOpened);
            EXPECT_EQ(std::wstring(kNoCatalogOfChosenVersionText), scan.Text(scan.Engine().m_strLastError));
            EXPECT_TRUE(scan.Engine().IsChosenVersionWithoutCatalog());
            continue;
        }
        ASSERT_TRUE(bOpened) << NarrowText(scan.Text(scan.Engine().m_strLastError));
        EXPECT_EQ(kSqlVersion2008, scan.Engine().m_nSqlVersion);
        EXPECT_EQ(1u, scan.Engine().GetScanDamage().GetCount(kDamageObjectCatalog));
        EXPECT_EQ(nVersion == kSqlVersionAutoDetect ? 1u : 0u, scan.Engine().GetScanDamage().GetCount(kDamageBootPage));
        std::set<UINT> tables;
        ForEachUserTable(scan.Engine(), [&](const CString&, UINT nObjectId) { tables.insert(nObjectId); });
        EXPECT_EQ(13u, tables.size()) << ScanDamageText(scan.Engine());
        if (nVersion == kSqlVersionAutoDetect)
            detected = tables;
        else
            EXPECT_EQ(detected, tables);
    }

    for (UINT n = 0; n < image.PageCount(); n++) {
        if (image.Type(n) != kPageTypeData)
            continue;
        for (UINT i = 0; i < PageWord(image.Page(n), kSlotCountOffset) && i < kReadableSlotEntries; i++)
            image.SetWord(n, SlotEntryOffset(i), 0xFFFF);
    }
    for (int nVersion : {kSqlVersionAutoDetect, kSqlVersion2008, kSqlVersion2005, kSqlVersion2000}) {
        SCOPED_TRACE(nVersion);
        ScanEngine scan(kScanModeStandard, nVersion);
        bool bOpened = ScanImage(scan, image);
        ExpectSurvived(scan, bOpened, "no record, version " + std::to_string(nVersion));
        EXPECT_FALSE(bOpened);
        EXPECT_EQ(std::wstring(kNoCatalogText), scan.Text(scan.Engine().m_strLastError));
        EXPECT_FALSE(scan.Engine().IsVersionNotIdentified());
        EXPECT_FALSE(scan.Engine().IsChosenVersionWithoutCatalog());
    }
}

// Files that hold no catalog a version could read get one answer, that no catalog was found, however the version came
// (detected, or 2000, 2005 or 2008 and later chosen): 2008_northwnd with every page's header naming another page, read
// with the page-id check on (as the program reads unless all pages are to be taken as corrupted), and 2008_northwnd
// with every page's slot count more than a page can hold. Before, the first was sent to choose the version by hand
// when it was detected and to choose another with 2000 chosen; the second opened four empty byte tables with 2005 or
// 2008 chosen.
TEST(DamagedCatalog, AFileWithoutAUsableCatalogGetsOneAnswerHoweverTheVersionCame)
{
    const MdfImage sample(TestMdfPath(L"2008_northwnd.mdf"));
    for (bool bPageIds : {true, false}) {
        SCOPED_TRACE(bPageIds ? "page ids" : "slot counts");
        MdfImage image = sample;
        for (UINT n = 0; n < image.PageCount(); n++) {
            if (bPageIds)
                image.SetDword(n, kPageIdOffset, n + 1000);
            else
                image.SetWord(n, kSlotCountOffset, 0xFFFF);
        }
        for (int nVersion : {kSqlVersionAutoDetect, kSqlVersion2000, kSqlVersion2005, kSqlVersion2008}) {
            SCOPED_TRACE(nVersion);
            ScanEngine scan(kScanModeStandard, nVersion);
            scan.Engine().m_bSkipPageIdCheck = !bPageIds;
            bool bOpened = ScanImage(scan, image);
            ExpectSurvived(scan, bOpened, "version " + std::to_string(nVersion));
            EXPECT_FALSE(bOpened);
            EXPECT_EQ(std::wstring(kNoCatalogText), scan.Text(scan.Engine().m_strLastError));
            EXPECT_FALSE(scan.Engine().IsVersionNotIdentified());
            EXPECT_FALSE(scan.Engine().IsChosenVersionWithoutCatalog());
        }
    }
}

// 2000_pubs with its object catalog (sysobjects, page 8), every page of its allocation and column catalogs (sysindexes,
// syscolumns) and its boot page overwritten: no catalog describes a table any more, but every row of its tables (255)
// lies on untouched data pages, which name their tables' object ids. The version cannot be detected, and choosing it by hand helps: with SQL
// Server 2000 chosen (and with the boot page whole, detected), each table with rows comes back as
// dbo.recovered_<object id>, its records read as bytes, every row of its untouched pages, and the lost object
// catalog is named. Before, the file was said to hold no catalog, chosen or not.
TEST(DamagedCopies, A2000FileWithoutItsCatalogsKeepsTheRowsOfItsDataPages)
{
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2000_pubs.mdf")));
    std::vector<TableCount> whole = UserTableCounts(intact.Engine(), true);
    MdfImage sample(TestMdfPath(L"2000_pubs.mdf"));
    std::vector<UINT> pages = sample.DataPagesOf(1);
    for (UINT nObject : {2u, 3u}) {
        std::vector<UINT> catalog = sample.DataPagesOf(nObject);
        pages.insert(pages.end(), catalog.begin(), catalog.end());
    }
    for (bool bBootPage : {false, true}) {
        SCOPED_TRACE(bBootPage ? "boot page overwritten" : "boot page whole");
        MdfImage image = sample;
        std::vector<UINT> damaged = pages;
        if (bBootPage)
            damaged.push_back(9);
        Overwrite(image, damaged, kFillRandom);
        std::map<UINT, UINT> expected;
        UINT nExpected = 0;
        for (const TableCount& table : whole) {
            for (const auto& page : table.pageRows) {
                if (std::find(damaged.begin(), damaged.end(), page.first) == damaged.end()) {
                    expected[table.nObjectId] += page.second;
                    nExpected += page.second;
                }
            }
        }
        EXPECT_EQ(255u, nExpected);
        if (bBootPage) {
            ScanEngine detected(kScanModeStandard);
            EXPECT_FALSE(ScanImage(detected, image));
            EXPECT_TRUE(detected.Engine().IsVersionNotIdentified())
                << NarrowText(detected.Text(detected.Engine().m_strLastError));
        }
        ScanEngine scan(kScanModeStandard, bBootPage ? kSqlVersion2000 : kSqlVersionAutoDetect);
        ASSERT_TRUE(ScanImage(scan, image)) << NarrowText(scan.Text(scan.Engine().m_strLastError));
        std::string text = ScanDamageText(scan.Engine());
        EXPECT_EQ(1u, scan.Engine().GetScanDamage().GetCount(kDamageObjectCatalog)) << text;
        std::map<UINT, UINT> got;
        ForEachUserTable(scan.Engine(), [&](const CString& strName, UINT nObjectId) {
            UINT nRows = 0;
            ReadTableRows(scan.Engine(), nObjectId, nRows);
            got[nObjectId] = nRows;
            EXPECT_EQ("recovered_" + std::to_string(nObjectId), NarrowText((LPCWSTR)strName));
            EXPECT_NE(std::string::npos, text.find("table dbo." + NarrowText((LPCWSTR)strName) + " read as bytes"))
                << text;
        });
        EXPECT_EQ(expected, got) << text;
    }
}

// Every page of the object catalog's rows of a 2005-or-later sample overwritten in turn: the server's internal tables
// listed there (the messages of a queue, a filestream tombstone, the commit table, ...) still have their columns and
// rowsets, but they are the server's, never a user's table. A table that comes back as dbo.recovered_<object id>
// is one the intact file lists as a user table; before, 2008_northwnd's page 110 gave five internal tables so.
TEST(DamagedCopies, InternalTablesOfALostObjectPageAreNotListed)
{
    for (const ScanSample& sample : SampleScanCases()) {
        const std::wstring file = sample.pszFile;
        if (sample.nExpectedVersion == kSqlVersion2000)
            continue;
        const int nVersion = sample.bManualStandard ? sample.nExpectedVersion : kSqlVersionAutoDetect;
        ScanEngine intact(kScanModeStandard, nVersion);
        ASSERT_TRUE(intact.Scan(TestMdfPath(file.c_str())));
        std::set<UINT> userTables;
        ForEachUserTable(intact.Engine(), [&](const CString&, UINT nObjectId) { userTables.insert(nObjectId); });
        MdfImage sample(TestMdfPath(file.c_str()));
        DamagedFile copy(sample);
        for (UINT nPage : sample.DataPagesOf(34, 1)) {
            SCOPED_TRACE(NarrowText(file) + " page " + std::to_string(nPage));
            copy.Write(OverwrittenPages({nPage}, kFillRandom));
            ScanEngine scan(kScanModeStandard, nVersion);
            if (!ScanFile(scan, copy.Path()))
                continue;  // the page held the catalog's own rows: no catalog, which another test covers
            ForEachUserTable(scan.Engine(), [&](const CString& strName, UINT nObjectId) {
                EXPECT_EQ(1u, userTables.count(nObjectId)) << NarrowText((LPCWSTR)strName) << " is no user table\n"
                                                           << ScanDamageText(scan.Engine());
            });
        }
    }
}

namespace {

// The pages of the column catalog (2000: syscolumns, object 3; later: sysColPars, object 41) that hold rows of each
// object, by the object id each record carries at offset 4.
std::map<UINT, std::set<UINT>> ColumnCatalogPages(MdfImage& image, int nVersion)
{
    const UINT kColumnCatalog = nVersion == kSqlVersion2000 ? 3 : 41;
    const UINT kObjectIdOffsetInRecord = 4;
    std::map<UINT, std::set<UINT>> pages;
    for (UINT nPage : image.DataPagesOf(kColumnCatalog)) {
        const BYTE* pPage = image.Page(nPage);
        for (UINT nSlot = 0; nSlot < ReadableSlotCount(pPage); nSlot++) {
            UINT nRecord = 0;
            if (GetSlotRecordOffset(pPage, nSlot, nRecord) && nRecord + kObjectIdOffsetInRecord + 4 <= kPageSize)
                pages[PageDword(pPage, nRecord + kObjectIdOffsetInRecord)].insert(nPage);
        }
    }
    return pages;
}

// The column catalog pages that hold the columns of Northwind's two empty tables (CustomerCustomerDemo and
// CustomerDemographics) overwritten: the tables have no column left, but the row-count catalog counts them without
// rows, so they lose no row. They are named as left without their columns, and not among the tables whose rows could
// not be found (before, both were counted there).
TEST(DamagedCopies, EmptyTablesWhoseColumnsAreLostLoseNoRows)
{
    for (const wchar_t* pszFile : {L"2000_northwnd.mdf", L"2008_northwnd.mdf"}) {
        SCOPED_TRACE(NarrowText(pszFile));
        ScanEngine intact(kScanModeStandard);
        ASSERT_TRUE(intact.Scan(TestMdfPath(pszFile)));
        MdfImage image(TestMdfPath(pszFile));
        std::map<UINT, std::set<UINT>> columnPages = ColumnCatalogPages(image, VersionOf(pszFile));
        std::set<UINT> pages;
        std::vector<std::string> empty;
        for (const wchar_t* pszTable : {L"CustomerCustomerDemo", L"CustomerDemographics"}) {
            UINT nObjectId = FindUserTable(intact.Engine(), pszTable).nObjectId;
            ASSERT_NE(0u, nObjectId);
            pages.insert(columnPages[nObjectId].begin(), columnPages[nObjectId].end());
            empty.push_back("dbo." + NarrowText(pszTable));
        }
        ASSERT_FALSE(pages.empty());
        Overwrite(image, std::vector<UINT>(pages.begin(), pages.end()), kFillRandom);
        ScanEngine scan(kScanModeStandard);
        ASSERT_TRUE(ScanImage(scan, image));
        const CDamageReport& damage = scan.Engine().GetScanDamage();
        std::string text = ScanDamageText(scan.Engine());
        std::string notFound = NarrowText((LPCWSTR)damage.JoinedTableNames(kDamageTableColumnsNotFound));
        for (const std::string& table : empty)
            EXPECT_EQ(std::string::npos, notFound.find(table)) << text;
        // Each is named, by whatever its rowset's columns still give of it.
        for (const std::string& table : empty)
            EXPECT_NE(std::string::npos, text.find("table " + table + " ")) << text;
    }
}

// What a damaged copy gave back, against the intact file.
struct RecoveryFigures
{
    ULONGLONG nLimit = 0;       // rows on pages no damage touched, of tables whose column catalog pages are untouched
    ULONGLONG nTrue = 0;        // of those tables, rows that came back with their intact content under their table
};

// What the copies of a sample are measured against, read once per program: the sample's bytes, its user tables as
// read (rows, and rows per page) and the column catalog pages of each.
struct IntactSample
{
    MdfImage original;
    std::vector<TableCount> counts;
    IntactTables tables;
    std::map<UINT, std::set<UINT>> columnPages;

    explicit IntactSample(const wchar_t* pszFile) : original(TestMdfPath(pszFile))
    {
        ScanEngine scan(kScanModeStandard);
        EXPECT_TRUE(scan.Scan(TestMdfPath(pszFile)));
        counts = UserTableCounts(scan.Engine(), true);
        tables = ReadIntactTables(scan.Engine());
        columnPages = ColumnCatalogPages(original, VersionOf(pszFile));
    }
};

const IntactSample& IntactSampleOf(const wchar_t* pszFile)
{
    static std::map<std::wstring, std::unique_ptr<IntactSample>> samples;
    std::unique_ptr<IntactSample>& sample = samples[pszFile];
    if (!sample)
        sample.reset(new IntactSample(pszFile));
    return *sample;
}

// The samples of the random damage below, each a test of its own so that the program's shards run them side by side,
// with the least shares the test asserts: of the rows on untouched pages of the tables whose column catalog rows are
// untouched, the share that comes back equal to the intact file's (the goal is 99.5%; rows whose large values lay on a
// page overwritten cannot come back. 2000_pubs' pub_info keeps the roots of all its texts and images, and the whole
// text of seven of its eight rows, on page 92, and the rest of its texts on pages 138-144 and 152-155: in the copies
// below 231 of its rows on untouched pages lost their text, whole or in part, that way: 0.54% of all the rows, which no
// reader can give back, so 99.46% is the most there); and of all the rows on untouched pages, the share that comes back
// so on average per copy (a copy whose column catalog is hit gives its tables in bytes: 2000_pubs has fewer pages, and
// more of its copies are hit there).
// Each sample's 200 copies come in two halves of 100, a test each, so that no shard runs long.
struct RandomDamageSample
{
    const wchar_t* pszFile;
    UINT nFirstCopy;
    UINT nSeed;
    double leastShareWithColumns;
    double leastMeanShare;
};
const RandomDamageSample kRandomSamples[] = {{L"2008_northwnd.mdf", 0, 52000, 0.995, 0.975},
                                             {L"2008_northwnd.mdf", 100, 52000, 0.995, 0.975},
                                             {L"2000_pubs.mdf", 0, 53000, 0.99, 0.88},
                                             {L"2000_pubs.mdf", 100, 53000, 0.99, 0.88}};
const UINT kRandomCopies = 100;

class RandomDamageRecovery : public ::testing::TestWithParam<RandomDamageSample>
{
};

}  // namespace

// 200 copies each of 2008_northwnd and 2000_pubs (in halves) with 20 pages overwritten by random bytes (seeded by
// sample and copy), scanned as a user would (version detected, or chosen by hand where the message asks for it;
// Standard scan) and every user table read. No table gives more rows than the intact file's; a table read short,
// missing, or giving rows other than the intact file's (altered, or another table's) is named by the damage. What a
// user gets is measured and printed: for each user table whose column catalog rows all lie on untouched pages, the
// rows that come back equal to the intact file's in every column, large values included, under their own table, of
// the rows on its pages that were not overwritten (a row whose large value lay on a page overwritten counts as lost);
// and of all the rows on untouched pages, the share that comes back so, on average per copy. The copies that lose
// rows are listed.
TEST_P(RandomDamageRecovery, OverwrittenPagesNeverDoubleOrSilentlyShortenATableAndLoseLittleElse)
{
    const UINT kPagesOverwritten = 20;
    const wchar_t* pszFile = GetParam().pszFile;
    const IntactSample& intact = IntactSampleOf(pszFile);

    std::vector<double> shares;
    RecoveryFigures withColumns;
    UINT nNotOpened = 0, nShortTables = 0, nTablesWithColumns = 0;
    std::vector<std::string> losses;
    DamagedFile copy(intact.original);
    const std::wstring& path = copy.Path();
    const UINT nPageCount = intact.original.PageCount();
    const UINT nFirstCopy = GetParam().nFirstCopy;
    for (UINT nCopy = nFirstCopy; nCopy < nFirstCopy + kRandomCopies; nCopy++) {
        std::mt19937 random(GetParam().nSeed + nCopy);
        std::string what;
        std::set<UINT> overwritten;
        PageBytes pages;
        for (UINT i = 0; i < kPagesOverwritten; i++) {
            UINT nPage = (UINT)(random() % nPageCount);
            std::vector<BYTE>& page = pages[nPage];
            page.resize(kPageSize);
            for (UINT k = 0; k < kPageSize; k++)
                page[k] = (BYTE)random();
            overwritten.insert(nPage);
            what += " " + std::to_string(nPage);
        }
        copy.Write(pages);
        auto untouchedRows = [&](const TableCount& table) {
            UINT nRows = 0;
            for (const auto& page : table.pageRows)
                nRows += overwritten.count(page.first) != 0 ? 0 : page.second;
            return nRows;
        };
        auto columnsUntouched = [&](const TableCount& table) {
            auto found = intact.columnPages.find(table.nObjectId);
            if (found == intact.columnPages.end())
                return false;
            for (UINT nPage : found->second) {
                if (overwritten.count(nPage) != 0)
                    return false;
            }
            return true;
        };
        UINT nUntouchedRows = 0;
        for (const TableCount& table : intact.counts)
            nUntouchedRows += untouchedRows(table);
        std::string trace = NarrowText(pszFile) + " copy " + std::to_string(nCopy) + " pages" + what;
        SCOPED_TRACE(trace);
        // A version that cannot be detected is chosen by hand, as the message asks the user to (one engine and
        // temporary folder at a time).
        std::unique_ptr<ScanEngine> pScan(new ScanEngine(kScanModeStandard));
        bool bOpened = ScanFile(*pScan, path);
        ExpectSurvived(*pScan, bOpened, trace);
        if (!bOpened && pScan->Engine().IsVersionNotIdentified()) {
            pScan.reset();
            pScan.reset(new ScanEngine(kScanModeStandard, VersionOf(pszFile)));
            bOpened = ScanFile(*pScan, path);
            ExpectSurvived(*pScan, bOpened, trace);
        }
        ScanEngine& scan = *pScan;
        if (!bOpened) {
            nNotOpened++;
            shares.push_back(0);
            losses.push_back("copy " + std::to_string(nCopy) + " (pages" + what + ") not opened: " +
                             NarrowText(scan.Text(scan.Engine().m_strLastError)));
            for (const TableCount& table : intact.counts) {
                if (columnsUntouched(table))
                    withColumns.nLimit += untouchedRows(table);
            }
            continue;
        }
        CCorvaneSQLParser& engine = scan.Engine();
        // Every user table read once, as the export reads it.
        std::map<std::wstring, TableRead> got = ReadUserTables(engine);
        std::map<UINT, std::wstring> nameOfId;
        ForEachUserTable(engine,
                         [&](const CString& strName, UINT nObjectId) { nameOfId[nObjectId] = (LPCWSTR)strName; });
        UINT nRows = 0;
        for (const TableCount& table : intact.counts) {
            // A table the object catalog lost is listed under its object id.
            auto name = nameOfId.find(table.nObjectId);
            if (name == nameOfId.end()) {
                EXPECT_FALSE(engine.GetScanDamage().IsEmpty()) << NarrowText(table.name) << " missing silently";
                continue;
            }
            const TableRead& read = got[name->second];
            UINT nGot = (UINT)read.rows.size();
            nRows += std::min(nGot, table.nRows);
            EXPECT_LE(nGot, table.nRows) << NarrowText(table.name);
            if (nGot < table.nRows) {
                nShortTables++;
                EXPECT_TRUE(read.bDamage) << NarrowText(table.name) << " read short silently: " << nGot << " of "
                                          << table.nRows;
            }
        }
        // Rows count only with their intact content, under their own table; a table that gives other rows is named.
        ContentCheck check = CompareContent(intact.tables, engine, got);
        EXPECT_TRUE(check.silent.empty()) << JoinedSilent(check) << ScanDamageText(engine);
        nRows = std::min(nRows, check.nTrueRows);
        std::string lost;
        for (const TableCount& table : intact.counts) {
            if (!columnsUntouched(table))
                continue;
            nTablesWithColumns++;
            UINT nLimit = untouchedRows(table);
            auto trueRows = check.trueRows.find(table.nObjectId);
            UINT nTrue = std::min(nLimit, trueRows != check.trueRows.end() ? trueRows->second : 0u);
            withColumns.nLimit += nLimit;
            withColumns.nTrue += nTrue;
            if (nTrue < nLimit)
                lost += " " + NarrowText(table.name) + " " + std::to_string(nTrue) + "/" + std::to_string(nLimit);
        }
        // The copies that lost rows a user could have had, for the figures below.
        if (!lost.empty())
            losses.push_back("copy " + std::to_string(nCopy) + " (pages" + what + "):" + lost);
        EXPECT_FALSE(scan.Pump().bLimitReached);
        shares.push_back(nUntouchedRows == 0 ? 1.0 : std::min(1.0, (double)nRows / nUntouchedRows));
        if (shares.back() < 0.9)
            losses.push_back("copy " + std::to_string(nCopy) + " (pages" + what + "): " + Percent(shares.back()) +
                             " of all rows on untouched pages");
    }
    std::vector<double> sorted = shares;
    std::sort(sorted.begin(), sorted.end());
    double mean = 0;
    for (double share : shares)
        mean += share / shares.size();
    UINT nWhole = (UINT)std::count(shares.begin(), shares.end(), 1.0);
    double withColumnsShare = withColumns.nLimit == 0 ? 1.0 : (double)withColumns.nTrue / withColumns.nLimit;
    printf("%s, copies %u-%u: rows recovered of the rows on untouched pages, per copy: mean %s, min %s, median %s; "
           "%u copies whole, %u not opened, %u tables read short; tables whose column catalog is untouched (%u): "
           "%llu of %llu rows equal to the intact file's, %s\n",
           NarrowText(pszFile).c_str(), nFirstCopy, nFirstCopy + kRandomCopies - 1, Percent(mean).c_str(),
           Percent(sorted.front()).c_str(), Percent(sorted[sorted.size() / 2]).c_str(), nWhole, nNotOpened,
           nShortTables, nTablesWithColumns, withColumns.nTrue, withColumns.nLimit, Percent(withColumnsShare).c_str());
    for (const std::string& loss : losses)
        printf("  %s\n", loss.c_str());
    EXPECT_GE(mean, GetParam().leastMeanShare) << NarrowText(pszFile);
    EXPECT_GE(withColumnsShare, GetParam().leastShareWithColumns) << NarrowText(pszFile);
}

INSTANTIATE_TEST_SUITE_P(Samples, RandomDamageRecovery, ::testing::ValuesIn(kRandomSamples));

// A table whose columns were dropped keeps the ids of the others: its column ids have gaps in an intact catalog.
// Built from 2008_northwnd's dbo.Shippers (columns 1, 2, 3) by giving its third column id 5, in the column catalog
// (page 41) and in its rowset's layout (page 184) alike: the file is read as intact, no table is named, and the rows
// are the intact file's.
TEST(DamagedCopies, AGapInTheColumnIdsOfAnIntactCatalogIsNoDamage)
{
    const UINT kShippers = 85575343;
    const ULONGLONG kShippersRowset = 72057594039435264ULL;
    MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
    // Each record of a page, by its slot.
    auto forEachRecord = [&image](UINT nPage, const std::function<void(BYTE*)>& visit) {
        BYTE* pPage = image.Page(nPage);
        for (UINT nSlot = 0; nSlot < PageWord(pPage, kSlotCountOffset); nSlot++)
            visit(pPage + PageWord(pPage, kPageSize - 2 * (nSlot + 1)));
    };
    UINT nChanged = 0;
    forEachRecord(41, [&](BYTE* pRecord) {
        // SysColPars: id at 4, colid at 10.
        if (PageDword(pRecord, 4) == kShippers && PageDword(pRecord, 10) == 3) {
            DWORD nId = 5;
            memcpy(pRecord + 10, &nId, 4);
            nChanged++;
        }
    });
    forEachRecord(184, [&](BYTE* pRecord) {
        // SysRSCols: rsid at 4, rscolid at 12.
        ULONGLONG nRowset = 0;
        memcpy(&nRowset, pRecord + 4, 8);
        if (nRowset == kShippersRowset && PageDword(pRecord, 12) == 3) {
            DWORD nId = 5;
            memcpy(pRecord + 12, &nId, 4);
            nChanged++;
        }
    });
    ASSERT_EQ(2u, nChanged);
    image.Reseal(41);
    image.Reseal(184);
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2008_northwnd.mdf")));
    ScanEngine scan(kScanModeStandard);
    ASSERT_TRUE(ScanImage(scan, image));
    EXPECT_TRUE(scan.Engine().GetScanDamage().IsEmpty()) << ScanDamageText(scan.Engine());
    std::map<std::wstring, TableRead> got = ReadUserTables(scan.Engine());
    EXPECT_FALSE(got[L"Shippers"].bDamage) << Joined(got[L"Shippers"].lines);
    ContentCheck check = CompareContent(intact.Engine(), scan.Engine());
    EXPECT_EQ(check.nIntactRows, check.nTrueRows);
}

// 2008_northwnd's allocation-unit catalog page 130 overwritten with one page of the column catalog at a time (41,
// 42, 43, 79): the tables whose column rows were on it have no layout, so a unit no table takes may be theirs and
// comes back in bytes. Such a unit is named by what its pages carry, the allocation unit id, the same in its table's
// name and in the line that names it; and a unit the rowset catalog ties to one of the server's own objects never
// becomes a user table (before, the unit of object 98 came back as dbo.recovered_28, its 54 rows the user's).
TEST(DamagedCopies, UnitsNoTableTakesAreNamedByTheirAllocationUnitAndAreNeverTheServers)
{
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2008_northwnd.mdf")));
    // The in-row units of the user tables.
    auto unitOf = [](CCorvaneSQLParser& engine, UINT nObjectId) {
        ST_TableDefinition table;
        CString strPath = engine.GetColumnInfoFile(nObjectId);
        return !strPath.IsEmpty() && table.LoadColumnInfo(strPath) ? table.m_nAllocUnitId : 0;
    };
    std::set<ULONGLONG> userUnits;
    ForEachUserTable(intact.Engine(), [&](const CString&, UINT nObjectId) {
        userUnits.insert(unitOf(intact.Engine(), nObjectId));
    });
    UINT nRecovered = 0;
    for (UINT nPage : {41u, 42u, 43u, 79u}) {
        SCOPED_TRACE(nPage);
        MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
        Overwrite(image, {130, nPage}, kFillRandom);
        ScanEngine scan(kScanModeStandard);
        ASSERT_TRUE(ScanImage(scan, image));
        std::string text = ScanDamageText(scan.Engine());
        ForEachUserTable(scan.Engine(), [&](const CString& strName, UINT nObjectId) {
            std::string name = NarrowText((LPCWSTR)strName);
            if (name.compare(0, 10, "recovered_") != 0)
                return;
            ULONGLONG nUnit = unitOf(scan.Engine(), nObjectId);
            ASSERT_NE(0u, nUnit) << name;
            nRecovered++;
            EXPECT_EQ("recovered_unit_" + std::to_string(nUnit), name);
            EXPECT_NE(std::string::npos, text.find("table dbo." + name + " recovered: ")) << text;
            EXPECT_EQ(1u, userUnits.count(nUnit)) << name << " is no user table's unit\n" << text;
        });
        if (text.find("recovered: ") != std::string::npos) {
            EXPECT_NE(std::string::npos, text.find("under the allocation unit id their pages carry")) << text;
            EXPECT_EQ(std::string::npos, text.find("object id their pages carry")) << text;
        }
    }
    EXPECT_LT(0u, nRecovered);
}

// 2008_northwnd with every page of its rowset-column catalog overwritten: each table's columns are placed by their
// declared order, and a table read so returns its rows. The count of tables whose rows could not be found, which the
// warning after a scan gives, counts only tables that give none of the rows the intact file holds (before, every
// table read in part was counted: 12).
TEST(DamagedCopies, OnlyTablesWhoseRowsWereNotFoundCountAsLost)
{
    ScanEngine intact(kScanModeStandard);
    ASSERT_TRUE(intact.Scan(TestMdfPath(L"2008_northwnd.mdf")));
    std::vector<TableCount> whole = UserTableCounts(intact.Engine());
    MdfImage image(TestMdfPath(L"2008_northwnd.mdf"));
    Overwrite(image, image.DataPagesOf(3), kFillRandom);
    ScanEngine scan(kScanModeStandard);
    ASSERT_TRUE(ScanImage(scan, image));
    std::string text = ScanDamageText(scan.Engine());
    std::vector<TableCount> got = UserTableCounts(scan.Engine());
    UINT nNotFound = 0;
    for (const TableCount& table : whole) {
        auto found = std::find_if(got.begin(), got.end(),
                                  [&](const TableCount& t) { return t.nObjectId == table.nObjectId; });
        if (table.nRows != 0 && (found == got.end() || found->nRows == 0))
            nNotFound++;
    }
    EXPECT_NE(std::string::npos, text.find("read in part")) << text;
    EXPECT_EQ(nNotFound, scan.Engine().GetScanDamage().GetTotal(kDamageKindTable)) << text;
}

} // namespace damage_test
