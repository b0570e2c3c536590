// Page reading and the page header: every page of the real sample files read through the page file the engine
// reads with, torn-bit repair, the slot array, allocation-unit ids, 64-bit offsets, and the engine's page links on
// the read paths that must end a chain walk cleanly.
#include <map>
#include <set>

#include "page_test_support.h"

namespace {

// ---- Pages built in memory ------------------------------------------------------------------------

struct TestPage
{
    std::vector<BYTE> bytes = std::vector<BYTE>(kPageSize, 0);

    BYTE* data() { return bytes.data(); }
    void SetByte(UINT nOffset, BYTE value) { bytes[nOffset] = value; }
    void SetWord(UINT nOffset, WORD value)
    {
        bytes[nOffset] = (BYTE)value;
        bytes[nOffset + 1] = (BYTE)(value >> 8);
    }
    void SetDword(UINT nOffset, DWORD value)
    {
        for (int i = 0; i < 4; i++)
            bytes[nOffset + i] = (BYTE)(value >> (8 * i));
    }
    void SetSlot(UINT nSlot, WORD nRecordOffset) { SetWord(SlotEntryOffset(nSlot), nRecordOffset); }
};

// A formatted data page with the given number, links and owner.
TestPage MakeDataPage(UINT nPage, UINT nNext, UINT nPrev, UINT nObjectId = 99, WORD nIndexId = 0)
{
    TestPage page;
    page.SetByte(kHeaderVersionOffset, kPageHeaderVersion);
    page.SetByte(kPageTypeOffset, kPageTypeData);
    page.SetWord(kIndexIdOffset, nIndexId);
    page.SetDword(kPrevPageOffset, nPrev);
    page.SetDword(kNextPageOffset, nNext);
    page.SetDword(kObjectIdOffset, nObjectId);
    page.SetDword(kPageIdOffset, nPage);
    return page;
}

UINT SectorEnd(UINT nSector)
{
    return nSector * kSectorSize + kSectorSize - 1;
}

// ---- Torn-bit repair ------------------------------------------------------------------------------

struct TornCase
{
    const char* pszName;
    DWORD nTornBits;
    BYTE nSectorEndBefore;      // every sector-end byte, sector 0 included, before the repair
};

const TornCase kTornCases[] = {
    {"all bits 2 to 31 set, low bits clear", 0xFFFFFFFC, 0xA4},
    {"no bits set, low bits set", 0x00000000, 0xFF},
    {"alternating 01 and 10", 0x66666664, 0x00},
    {"only bits 0 and 1 (unused) set", 0x00000003, 0x5A},
    {"one value per sector", 0xE4E4E4E4, 0x80},
};

TEST(TornBits, EachSectorEndGetsItsTwoBitsBack)
{
    for (const TornCase& c : kTornCases) {
        SCOPED_TRACE(c.pszName);
        TestPage page = MakeDataPage(7, 0, 0);
        for (UINT i = kPageHeaderSize; i < kPageSize; i++)
            page.SetByte(i, (BYTE)(i * 31 + 7));
        for (UINT k = 0; k < kSectorsPerPage; k++)
            page.SetByte(SectorEnd(k), c.nSectorEndBefore);
        page.SetDword(kTornBitsOffset, c.nTornBits);
        std::vector<BYTE> before = page.bytes;

        EXPECT_TRUE(CPageFile::RestoreTornBits(page.data()));

        EXPECT_EQ(c.nSectorEndBefore, page.bytes[SectorEnd(0)]) << "sector 0 keeps its byte";
        for (UINT k = 1; k < kSectorsPerPage; k++) {
            BYTE expected = (BYTE)((c.nSectorEndBefore & 0xFC) | ((c.nTornBits >> (2 * k)) & 3));
            EXPECT_EQ(expected, page.bytes[SectorEnd(k)]) << "sector " << k;
        }
        for (UINT i = 0; i < kPageSize; i++) {
            if (i % kSectorSize == kSectorSize - 1)
                continue;
            ASSERT_EQ(before[i], page.bytes[i]) << "byte " << i << " is no sector end";
        }
    }
}

TEST(TornBits, RepairOnlyWhenTheHeaderSaysSo)
{
    TestPage page = MakeDataPage(7, 0, 0);
    page.SetDword(kTornBitsOffset, 0xFFFFFFFC);
    std::vector<BYTE> before = page.bytes;
    EXPECT_FALSE(CPageFile::RepairTornPageIfFlagged(page.data()));
    EXPECT_EQ(before, page.bytes);

    page.SetWord(kFlagBitsOffset, kPageFlagTornBits | 0x0002);
    EXPECT_TRUE(CPageFile::RepairTornPageIfFlagged(page.data()));
    EXPECT_EQ(3, page.bytes[SectorEnd(15)] & 3);
    EXPECT_EQ(0, page.bytes[SectorEnd(0)] & 3);
}

// ---- The slot array -------------------------------------------------------------------------------

TEST(SlotArray, EntriesOutside96To8189AreSkipped)
{
    struct SlotCase
    {
        WORD nEntry;
        bool bUsed;
    };
    const SlotCase cases[] = {
        {95, false}, {8190, false}, {96, true}, {8189, true}, {0, false}, {8191, false}, {4000, true}, {0xFFFF, false},
    };
    TestPage page = MakeDataPage(3, 0, 0);
    const UINT nCount = sizeof(cases) / sizeof(cases[0]);
    page.SetWord(kSlotCountOffset, (WORD)nCount);
    for (UINT i = 0; i < nCount; i++)
        page.SetSlot(i, cases[i].nEntry);
    page.SetSlot(nCount, 500);  // behind the slot count: never read

    for (UINT i = 0; i < nCount; i++) {
        UINT nRecord = 12345;
        EXPECT_EQ(cases[i].bUsed, GetSlotRecordOffset(page.data(), i, nRecord)) << "entry " << cases[i].nEntry;
        EXPECT_EQ(cases[i].bUsed ? cases[i].nEntry : 0u, nRecord) << "entry " << cases[i].nEntry;
    }
    UINT nRecord = 0;
    EXPECT_FALSE(GetSlotRecordOffset(page.data(), nCount, nRecord));
}

TEST(SlotArray, EntriesInsideTheHeaderAreNeverRead)
{
    TestPage page = MakeDataPage(3, 0, 0);
    page.SetWord(kSlotCountOffset, 5000);
    page.SetSlot(4047, 200);                     // the entry at offset 96, the first byte behind the header
    page.SetWord(kPageHeaderSize - 2, 300);      // where slot 4048 would lie: header bytes 94 and 95
    EXPECT_EQ(96u, SlotEntryOffset(4047));
    EXPECT_EQ(kReadableSlotEntries, ReadableSlotCount(page.data()));

    UINT nRecord = 0;
    EXPECT_TRUE(GetSlotRecordOffset(page.data(), 4047, nRecord));
    EXPECT_EQ(200u, nRecord);
    EXPECT_FALSE(GetSlotRecordOffset(page.data(), 4048, nRecord));
    EXPECT_FALSE(GetSlotRecordOffset(page.data(), 4999, nRecord));
    EXPECT_FALSE(GetSlotRecordOffset(page.data(), 0xFFFFFFFF, nRecord));
}

// ---- Allocation units and the page-id check -------------------------------------------------------

TEST(PageHeader, AllocationUnitIdAndPageIdCheck)
{
    struct AllocUnitCase
    {
        WORD nIndexId;
        UINT nObjectId;
        ULONGLONG nAllocUnit;
        bool bBelongs;
    };
    const AllocUnitCase cases[] = {
        {1, 34, 0x0001000000220000ULL, true},           // the clustered index of SysSchObjs
        {0, 7, 0x0000000000070000ULL, true},
        {0, 7, 0x0001000000070000ULL, true},            // index id 0 also matches index id 1
        {2, 7, 0x0001000000070000ULL, false},
        {1, 7, 0x0000000000070000ULL, false},
        {256, 0xFFFFFFFF, 0x0100FFFFFFFF0000ULL, true}, // every bit of the object id lands in bits 16 ... 47
        {0xFFFF, 1, 0xFFFF000000010000ULL, true},
    };
    for (const AllocUnitCase& c : cases) {
        TestPage page = MakeDataPage(1, 0, 0, c.nObjectId, c.nIndexId);
        EXPECT_EQ(c.bBelongs, PageBelongsToAllocUnit(page.data(), c.nAllocUnit))
            << "index " << c.nIndexId << " object " << c.nObjectId;
    }
    EXPECT_EQ(0x0001000000220000ULL, PageAllocUnitId(MakeDataPage(1, 0, 0, 34, 1).data()));

    TestPage page = MakeDataPage(524290, 0, 0);
    EXPECT_TRUE(PageIdMatches(page.data(), 524290));
    EXPECT_FALSE(PageIdMatches(page.data(), 524291));
    EXPECT_FALSE(PageIdMatches(page.data(), 2));  // the low 16 bits alone do not make a match
}

// ---- Reading pages from files ---------------------------------------------------------------------

bool AbortingPump(int nReserved, void* pData)
{
    int* pCalls = static_cast<int*>(pData);
    (*pCalls)++;
    return nReserved == 0;
}

class PageFileTest : public ::testing::Test
{
protected:
    ScratchDir m_dir{L"pages"};

    std::wstring WritePages(const wchar_t* name, const std::vector<TestPage>& pages, size_t nExtraBytes = 0)
    {
        std::vector<BYTE> bytes;
        for (const TestPage& page : pages)
            bytes.insert(bytes.end(), page.bytes.begin(), page.bytes.end());
        bytes.insert(bytes.end(), nExtraBytes, 0x77);
        std::wstring path = m_dir.File(name);
        WriteWholeFile(path, bytes);
        return path;
    }
};

TEST_F(PageFileTest, LinksOfEveryPageAndZeroForAShortOrMissingPage)
{
    std::vector<TestPage> pages = {MakeDataPage(0, 0, 0), MakeDataPage(1, 2, 0), MakeDataPage(2, 0xFFFFFFFF, 1)};
    TestPage partial = MakeDataPage(3, 77, 88);
    std::wstring path = WritePages(L"three.mdf", pages, kPageSize / 2);
    {
        // The half page at the end carries links in its first bytes; they must not be taken.
        std::vector<BYTE> bytes = ReadWholeFile(path);
        std::copy(partial.bytes.begin(), partial.bytes.begin() + kPageSize / 2, bytes.begin() + 3 * kPageSize);
        WriteWholeFile(path, bytes);
    }
    CCorvaneSQLParser parser;
    ASSERT_TRUE(parser.m_File.OpenReadOnly(path.c_str()));

    struct LinkCase
    {
        UINT nPage;
        bool bRead;
        UINT nNext;
        UINT nPrev;
    };
    const LinkCase cases[] = {
        {1, true, 2, 0}, {2, true, 0xFFFFFFFF, 1}, {0, true, 0, 0},
        {3, false, 0, 0},           // only half of it is in the file
        {4, false, 0, 0},           // behind the end
        {0xFFFFFFFF, false, 0, 0},  // the last page number there is
    };
    for (const LinkCase& c : cases) {
        UINT nNext = 0xDEADBEEF, nPrev = 0xDEADBEEF;
        EXPECT_EQ(c.bRead, parser.ReadPageByNumber(c.nPage, nNext, nPrev)) << "page " << c.nPage;
        EXPECT_EQ(c.nNext, nNext) << "page " << c.nPage;
        EXPECT_EQ(c.nPrev, nPrev) << "page " << c.nPage;
    }
}

TEST_F(PageFileTest, AbortSetsBothLinksToZeroWithoutReading)
{
    std::wstring path = WritePages(L"two.mdf", {MakeDataPage(0, 1, 0), MakeDataPage(1, 5, 6)});
    CCorvaneSQLParser parser;
    ASSERT_TRUE(parser.m_File.OpenReadOnly(path.c_str()));
    UINT nNext = 0, nPrev = 0;
    ASSERT_TRUE(parser.ReadPageByNumber(0, nNext, nPrev));

    int nCalls = 0;
    parser.m_pfnPump = AbortingPump;
    parser.m_pPumpData = &nCalls;
    nNext = 0xCDCDCDCD;
    nPrev = 0xCDCDCDCD;
    EXPECT_FALSE(parser.ReadPageByNumber(1, nNext, nPrev));
    EXPECT_EQ(1, nCalls);
    EXPECT_EQ(0u, nNext);
    EXPECT_EQ(0u, nPrev);
}

TEST_F(PageFileTest, ReadForDecodingNeedsTheWholePageInsideTheFile)
{
    std::wstring path = WritePages(L"decode.mdf", {MakeDataPage(0, 0, 0), MakeDataPage(1, 0, 0)}, 100);
    CPageFile file;
    ASSERT_TRUE(file.OpenReadOnly(path.c_str()));

    std::vector<BYTE> buffer(kPageSize, 0xCC);
    EXPECT_TRUE(file.ReadPage(1, buffer.data()));
    EXPECT_EQ(1u, ReadPageHeader(buffer.data()).nPageId);

    for (UINT nPage : {2u, 3u, 0xFFFFFFFFu}) {
        std::fill(buffer.begin(), buffer.end(), 0xCC);
        EXPECT_FALSE(file.ReadPage(nPage, buffer.data())) << "page " << nPage;
        EXPECT_EQ(std::vector<BYTE>(kPageSize, 0), buffer) << "no stale bytes after a failed read";
    }
    // A read names its offset: where an earlier read left off does not matter, forwards, backwards or in between.
    for (UINT nPage : {0u, 1u, 0u, 0u, 1u, 1u}) {
        BYTE header[kPageHeaderSize] = {};
        ASSERT_EQ(sizeof(header), file.ReadAt(CPageFile::PageOffset(nPage), header, sizeof(header)));
        EXPECT_EQ(nPage, ReadPageHeader(header).nPageId);
        ASSERT_TRUE(file.ReadPage(nPage ^ 1, buffer.data()));
        EXPECT_EQ(nPage ^ 1, ReadPageHeader(buffer.data()).nPageId);
    }
    // The end of the file: what is there, then nothing.
    std::vector<BYTE> twoPages(2 * kPageSize);
    EXPECT_EQ(kPageSize + 100, file.ReadAt(kPageSize, twoPages.data(), 2 * kPageSize));
    EXPECT_EQ(0u, file.ReadAt(2 * kPageSize + 100, twoPages.data(), 10));
    EXPECT_TRUE(file.ReadPage(0, buffer.data()));

    CPageFile closedFile;  // no file open at all
    EXPECT_FALSE(closedFile.ReadPage(0, buffer.data()));
    EXPECT_EQ(0u, closedFile.ReadAt(0, buffer.data(), 10));
    CCorvaneSQLParser closed;
    UINT nNext = 1, nPrev = 1;
    EXPECT_FALSE(closed.ReadPageByNumber(0, nNext, nPrev));
    EXPECT_EQ(0u, nNext);
    EXPECT_EQ(0u, nPrev);
}

// A page beyond 4 GiB must be read from its own place, not from the place its offset would have with
// 32 bits. The file is sparse: only the two pages written take space (a hole is left where nothing was
// written; on NTFS the sparse flag asks for the same).
TEST_F(PageFileTest, PageBeyondFourGiBIsReadFromItsPlace)
{
    const UINT nLowPage = 3;
    const UINT nHighPage = 524288 + nLowPage;   // byte offset 4 GiB + 3 * 8192
    ASSERT_EQ(0x100000000ULL + nLowPage * kPageSize, CPageFile::PageOffset(nHighPage));

    std::wstring path = m_dir.File(L"sparse.mdf");
    HANDLE hFile = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hFile);
    DWORD nReturned = 0;
    DeviceIoControl(hFile, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &nReturned, nullptr);  // where supported
    auto writePageAt = [&](UINT nPage, const TestPage& page) {
        LARGE_INTEGER offset;
        offset.QuadPart = (LONGLONG)nPage * kPageSize;
        ASSERT_TRUE(SetFilePointerEx(hFile, offset, nullptr, FILE_BEGIN));
        DWORD nWritten = 0;
        ASSERT_TRUE(WriteFile(hFile, page.bytes.data(), kPageSize, &nWritten, nullptr));
        ASSERT_EQ(kPageSize, nWritten);
    };
    writePageAt(nLowPage, MakeDataPage(nLowPage, 11, 12));
    writePageAt(nHighPage, MakeDataPage(nHighPage, 524300, 524280));
    CloseHandle(hFile);

    CCorvaneSQLParser parser;
    CPageFile& file = parser.m_File;
    ASSERT_TRUE(file.OpenReadOnly(path.c_str()));
    EXPECT_EQ((ULONGLONG)(nHighPage + 1) * kPageSize, file.GetLength());

    UINT nNext = 0, nPrev = 0;
    ASSERT_TRUE(parser.ReadPageByNumber(nHighPage, nNext, nPrev));
    EXPECT_EQ(524300u, nNext);
    EXPECT_EQ(524280u, nPrev);

    std::vector<BYTE> buffer(kPageSize);
    ASSERT_TRUE(file.ReadPage(nHighPage, buffer.data()));
    EXPECT_TRUE(PageIdMatches(buffer.data(), nHighPage));
    ASSERT_TRUE(file.ReadPage(nLowPage, buffer.data()));
    EXPECT_TRUE(PageIdMatches(buffer.data(), nLowPage));
    EXPECT_FALSE(file.ReadPage(nHighPage + 1, buffer.data()));

    // A page in the hole reads as zeros: no header, links 0.
    ASSERT_TRUE(parser.ReadPageByNumber(nHighPage - 1, nNext, nPrev));
    EXPECT_EQ(0u, nNext);
    ASSERT_TRUE(file.ReadPage(nHighPage - 1, buffer.data()));
    EXPECT_EQ(0u, ReadPageHeader(buffer.data()).nType);
}

// ---- Every page of the real files -----------------------------------------------------------------

// Page types met in the sample files: data, index, text (mixed and tree), GAM, SGAM, IAM, PFS, boot,
// file header, differential and bulk-change maps, and 19 (a few pages in 2005_pubs and the 2017 file).
const std::set<BYTE> kKnownPageTypes = {1, 2, 3, 4, 8, 9, 10, 11, 13, 15, 16, 17, 19};

// Stretches of foreign bytes in place of pages (random content, no page header).
std::set<UINT> ForeignPages(const std::wstring& file)
{
    std::set<UINT> pages;
    auto addRange = [&](UINT first, UINT last) {
        for (UINT p = first; p <= last; p++)
            pages.insert(p);
    };
    if (file == L"2005_pubs.mdf") {
        addRange(178, 183);
        addRange(219, 279);
    } else if (file == L"2005_pubs_upgraded_from2000.mdf") {
        addRange(251, 255);
    }
    return pages;
}

bool IsAllZero(const BYTE* pPage)
{
    for (UINT i = 0; i < kPageSize; i++)
        if (pPage[i] != 0)
            return false;
    return true;
}

TEST(RealFiles, EveryPageHeaderIsConsistentWithTheFile)
{
    for (const std::wstring& file : SampleMdfFiles()) {
        SCOPED_TRACE(Narrow(file));
        CCorvaneSQLParser parser;
        CPageFile& pages = parser.m_File;
        OpenSample(pages, file);
        const UINT nPages = PageCountOf(pages);
        ASSERT_EQ(0u, pages.GetLength() % kPageSize);
        ASSERT_GT(nPages, 90u);

        std::set<UINT> foreign;
        std::map<UINT, ST_PageHeader> headers;
        std::vector<BYTE> page(kPageSize);
        for (UINT nPage = 0; nPage < nPages; nPage++) {
            UINT nNext = 0xDEADBEEF, nPrev = 0xDEADBEEF;
            ASSERT_TRUE(parser.ReadPageByNumber(nPage, nNext, nPrev)) << "page " << nPage;
            ASSERT_TRUE(pages.ReadPage(nPage, page.data())) << "page " << nPage;
            ST_PageHeader header = ReadPageHeader(page.data());
            EXPECT_EQ(header.nNextPage, nNext);
            EXPECT_EQ(header.nPrevPage, nPrev);
            if (IsAllZero(page.data()))
                continue;  // never written
            if (header.nHeaderVersion != kPageHeaderVersion || header.nPageId != nPage) {
                foreign.insert(nPage);
                continue;
            }
            SCOPED_TRACE(nPage);
            EXPECT_EQ(1u, kKnownPageTypes.count(header.nType)) << "type " << (int)header.nType;
            EXPECT_LT(nNext, nPages);
            EXPECT_LT(nPrev, nPages);
            EXPECT_LT(header.nSlotCount, kReadableSlotEntries);

            // After repair every slot entry names a record between the header and the free space, or is 0
            // (a removed text record).
            CPageFile::RepairTornPageIfFlagged(page.data());
            UINT nFreeData = PageWord(page.data(), kFreeDataOffset);
            EXPECT_LE(nFreeData + kSlotEntrySize * header.nSlotCount, kPageSize);
            for (UINT nSlot = 0; nSlot < header.nSlotCount; nSlot++) {
                UINT nEntry = PageWord(page.data(), SlotEntryOffset(nSlot));
                UINT nRecord = 0;
                if (nEntry == 0) {
                    EXPECT_FALSE(GetSlotRecordOffset(page.data(), nSlot, nRecord));
                    continue;
                }
                EXPECT_TRUE(GetSlotRecordOffset(page.data(), nSlot, nRecord)) << "slot " << nSlot;
                EXPECT_LT(nRecord, nFreeData) << "slot " << nSlot;
            }
            headers[nPage] = header;
        }
        EXPECT_EQ(ForeignPages(file), foreign);

        // The links form chains: a page's next page names it as its previous page. Leftover pages of
        // older versions break a few chains in the upgraded files.
        int nLinks = 0, nBackLinks = 0;
        for (const auto& entry : headers) {
            UINT nNext = entry.second.nNextPage;
            if (nNext == 0 || headers.count(nNext) == 0)
                continue;
            nLinks++;
            if (headers[nNext].nPrevPage == entry.first)
                nBackLinks++;
        }
        EXPECT_GE(nBackLinks * 100, nLinks * 90) << nBackLinks << " of " << nLinks;
        EXPECT_GT(nLinks, 5);
    }
}

// Torn pages of the real files: the sector ends carry the server's pattern (the two low bits of the
// torn-bits field) until repaired; repaired, every slot entry names a record again.
TEST(RealFiles, TornPagesAreRepaired)
{
    int nTornPages = 0, nBrokenBeforeRepair = 0;
    for (const std::wstring& file : SampleMdfFiles()) {
        SCOPED_TRACE(Narrow(file));
        CPageFile pages;
        OpenSample(pages, file);
        std::vector<BYTE> page(kPageSize);
        for (UINT nPage = 0; nPage < PageCountOf(pages); nPage++) {
            ASSERT_TRUE(pages.ReadPage(nPage, page.data()));
            if (!IsFormattedPage(page.data(), nPage) || !PageHasTornBits(page.data()))
                continue;
            SCOPED_TRACE(nPage);
            nTornPages++;
            DWORD nPattern = PageDword(page.data(), kTornBitsOffset) & 3;
            for (UINT k = 1; k < kSectorsPerPage; k++)
                EXPECT_EQ(nPattern, page[SectorEnd(k)] & 3u) << "sector " << k;

            auto slotsInsideRecords = [&]() {
                UINT nFreeData = PageWord(page.data(), kFreeDataOffset);
                for (UINT nSlot = 0; nSlot < ReadableSlotCount(page.data()); nSlot++) {
                    UINT nEntry = PageWord(page.data(), SlotEntryOffset(nSlot));
                    if (nEntry != 0 && (nEntry < kMinRecordOffset || nEntry >= nFreeData))
                        return false;
                }
                return true;
            };
            if (!slotsInsideRecords())
                nBrokenBeforeRepair++;
            EXPECT_TRUE(CPageFile::RepairTornPageIfFlagged(page.data()));
            EXPECT_TRUE(slotsInsideRecords());
        }
    }
    EXPECT_GT(nTornPages, 1000);
    EXPECT_GT(nBrokenBeforeRepair, 100) << "unrepaired pages must show the damage the repair undoes";
}

// The boot record always starts at byte 96 of page 9; files of SQL Server 2000 show 0x0160 or 0x0260 in
// that slot entry until the torn bits are put back.
TEST(RealFiles, BootPageSlotNamesByte96AfterRepair)
{
    for (const std::wstring& file : SampleMdfFiles()) {
        CPageFile pages;
        OpenSample(pages, file);
        std::vector<BYTE> page(kPageSize);
        ASSERT_TRUE(pages.ReadPage(9, page.data())) << Narrow(file);
        EXPECT_EQ(kPageTypeBoot, page[kPageTypeOffset]) << Narrow(file);
        CPageFile::RepairTornPageIfFlagged(page.data());
        UINT nRecord = 0;
        EXPECT_TRUE(GetSlotRecordOffset(page.data(), 0, nRecord)) << Narrow(file);
        EXPECT_EQ(96u, nRecord) << Narrow(file);
    }
}

// From SQL Server 2005 on a data page's header names its allocation unit. Every data page of the
// 2005 and later sample files belongs to an allocation unit of SysAllocUnits, except the leftover pages
// of older versions listed here (object ids of the 2000 catalog, in no allocation unit).
TEST(RealFiles, DataPagesBelongToAllocationUnitsOfTheCatalog)
{
    const std::map<std::wstring, std::set<UINT>> leftovers = {
        {L"2005_aspnetdb.mdf", {60, 61, 62}},
        {L"2005_pubs.mdf", {59, 60, 61, 62}},
        {L"2005_pubs_upgraded_from2000.mdf", {61, 62, 73, 74, 79}},
        {L"2005ctp_ProSSEAppsCh07.mdf", {45}},
        {L"2008_northwnd.mdf", {}},
        {L"2008R2_Bookshop.mdf", {}},
        {L"2012_MvcMusicStore.mdf", {69}},
        {L"2012_pubs_upgraded_from2000.mdf", {28}},
        {L"2014_pubs.mdf", {}},
        {L"2016_db_Examination_upgraded_from2000.mdf", {82}},
        {L"2017_dnn_Database_upgraded_from2005.mdf", {}},
        {L"2019_Alloy_upgraded_from2012.mdf", {}},
    };
    for (const auto& expected : leftovers) {
        SCOPED_TRACE(Narrow(expected.first));
        CPageFile pages;
        OpenSample(pages, expected.first);
        CCorvaneSysTables2008 tables;
        ST_TableDefinition& allocUnits = *tables.GetTable(7);
        std::set<ULONGLONG> units;
        ForEachCatalogRecord(pages, CCorvaneSysTables2005::ObjectIdOfTable(7), 0, [&](UINT, const BYTE* pPage, UINT r) {
            units.insert((ULONGLONG)CellInteger(CatalogCell(allocUnits, pPage, r, L"auid")));
        });
        ASSERT_GT(units.size(), 80u);

        std::set<UINT> outside;
        int nDataPages = 0;
        std::vector<BYTE> page(kPageSize);
        for (UINT nPage = 0; nPage < PageCountOf(pages); nPage++) {
            ASSERT_TRUE(pages.ReadPage(nPage, page.data()));
            if (!IsFormattedPage(page.data(), nPage) || page[kPageTypeOffset] != kPageTypeData)
                continue;
            nDataPages++;
            bool bFound = false;
            for (ULONGLONG unit : units)
                bFound = bFound || PageBelongsToAllocUnit(page.data(), unit);
            if (!bFound)
                outside.insert(nPage);
        }
        EXPECT_GT(nDataPages, 50);
        EXPECT_EQ(expected.second, outside);
    }
}

// ---- The page checksum and the torn-page marks ---------------------------------------------------

// Every page of the samples written with a checksum carries the one its bytes give (the sum is the server's: a page of
// 2008_northwnd, 2012_MvcMusicStore and 2014_pubs each). One bit changed anywhere, the checksum field's own bits
// excepted, and the page no longer matches.
TEST(PageChecksum, EveryPageWrittenWithAChecksumCarriesTheOneItsBytesGive)
{
    for (const wchar_t* pszFile : {L"2008_northwnd.mdf", L"2012_MvcMusicStore.mdf", L"2014_pubs.mdf"}) {
        std::vector<unsigned char> bytes = ReadWholeFile(TestMdfPath(pszFile));
        UINT nChecked = 0;
        for (size_t nOffset = 0; nOffset + kPageSize <= bytes.size(); nOffset += kPageSize) {
            BYTE* pPage = bytes.data() + nOffset;
            if ((PageWord(pPage, kFlagBitsOffset) & kPageFlagChecksum) == 0)
                continue;
            nChecked++;
            EXPECT_TRUE(PageChecksumMatches(pPage)) << Narrow(pszFile) << " page " << nOffset / kPageSize;
            UINT nByte = (UINT)(nOffset / kPageSize * 7919) % kPageSize;
            if (nByte >= kChecksumOffset && nByte < kChecksumOffset + 4)
                nByte += 4;
            pPage[nByte] ^= 0x10;
            EXPECT_FALSE(PageChecksumMatches(pPage)) << Narrow(pszFile) << " page " << nOffset / kPageSize;
        }
        EXPECT_GT(nChecked, 100u) << Narrow(pszFile);
    }
}

// A page written with torn bits ends every sector in the pattern its torn-bits field keeps (every such page of
// 2000_pubs); a sector whose last two bits differ was written at another time.
TEST(PageChecksum, SectorsOfATornWriteDisagree)
{
    std::vector<unsigned char> bytes = ReadWholeFile(TestMdfPath(L"2000_pubs.mdf"));
    UINT nChecked = 0;
    for (size_t nOffset = 0; nOffset + kPageSize <= bytes.size(); nOffset += kPageSize) {
        BYTE* pPage = bytes.data() + nOffset;
        if (!PageHasTornBits(pPage))
            continue;
        nChecked++;
        EXPECT_TRUE(PageSectorsAgree(pPage)) << "page " << nOffset / kPageSize;
        pPage[3 * kSectorSize + kSectorSize - 1] ^= 1;
        EXPECT_FALSE(PageSectorsAgree(pPage)) << "page " << nOffset / kPageSize;
    }
    EXPECT_GT(nChecked, 100u);
}

}  // namespace
