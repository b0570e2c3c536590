// Damage smaller than a page: slot entries, slot counts, status bytes, lengths and offsets of records changed in
// copies of the sample files. Every row a table gives is a row the file held, once; every row it cannot give is
// counted in a line that names the table (the catalog's row count against the rows read) and the page. A seeded run of
// a few hundred copies of two samples measures it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "RecordLayout.h"
#include "damage_test_support.h"

namespace record_damage_test {

using namespace damage_testing;

namespace {

// The record offset slot nSlot of a page names, as the page reads once its torn bits are repaired (the last byte of
// the page, slot 0's entry, is a sector's last byte).
UINT SlotOffset(MdfImage& image, UINT nPage, UINT nSlot)
{
    BYTE page[kPageSize];
    memcpy(page, image.Page(nPage), kPageSize);
    CPageFile::RepairTornPageIfFlagged(page);
    return PageWord(page, SlotEntryOffset(nSlot));
}

void SetSlotOffset(MdfImage& image, UINT nPage, UINT nSlot, UINT nOffset)
{
    image.SetWord(nPage, SlotEntryOffset(nSlot), (WORD)nOffset);
}

UINT SlotCount(MdfImage& image, UINT nPage)
{
    return PageWord(image.Page(nPage), kSlotCountOffset);
}

// The rows of a table, sorted, for comparing as a multiset.
RowKeys Sorted(RowKeys rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

// How a damaged table read compares with the intact one, row by row.
struct RowComparison
{
    UINT nSame = 0;         // rows equal to an intact row, each intact row counted once
    UINT nDoubled = 0;      // rows equal to an intact row beyond the times the intact table holds it
    UINT nInvented = 0;     // rows equal to no intact row
    UINT nMissing = 0;      // intact rows not given
};

RowComparison CompareRows(const RowKeys& intactSorted, const RowKeys& got)
{
    RowComparison c;
    RowKeys rows = Sorted(got);
    auto e = intactSorted.begin();
    auto r = rows.begin();
    while (e != intactSorted.end() || r != rows.end()) {
        if (r == rows.end() || (e != intactSorted.end() && *e < *r)) {
            c.nMissing++;
            ++e;
        } else if (e == intactSorted.end() || *r < *e) {
            // A row equal to the previous intact row is a second copy of it.
            bool bCopy = e != intactSorted.begin() && *std::prev(e) == *r;
            (bCopy ? c.nDoubled : c.nInvented)++;
            ++r;
        } else {
            c.nSame++;
            ++e;
            ++r;
        }
    }
    return c;
}

// The user tables of a sample as the intact file gives them: rows by name, and the data pages that hold them.
struct IntactFile
{
    MdfImage original;
    std::map<std::wstring, RowKeys> rows;       // sorted
    std::vector<UINT> dataPages;                 // pages that give rows, in file order

    explicit IntactFile(const wchar_t* pszFile) : original(TestMdfPath(pszFile))
    {
        ScanEngine scan(kScanModeStandard, VersionOf(pszFile));
        EXPECT_TRUE(scan.Scan(TestMdfPath(pszFile)));
        std::set<UINT> pages;
        ForEachUserTable(scan.Engine(), [&](const CString& strName, UINT nObjectId) {
            RowKeys& table = rows[(LPCWSTR)strName];
            ForEachTableRow(scan.Engine(), nObjectId, [&](UINT nPage, const ROWS& row) {
                table.push_back(KeyOf(row));
                pages.insert(nPage);
            });
            std::sort(table.begin(), table.end());
        });
        dataPages.assign(pages.begin(), pages.end());
    }
};

const IntactFile& IntactFileOf(const wchar_t* pszFile)
{
    static std::map<std::wstring, std::unique_ptr<IntactFile>> files;
    std::unique_ptr<IntactFile>& file = files[pszFile];
    if (!file)
        file.reset(new IntactFile(pszFile));
    return *file;
}

// Scans a damaged image and reads every user table; with bAdvanced the catalog is kept in the spools.
std::map<std::wstring, TableRead> ReadDamagedImage(const MdfImage& image, const wchar_t* pszFile, bool bAdvanced,
                                                   std::string* pScanText = nullptr)
{
    ScanEngine scan(bAdvanced ? kScanModeAdvanced : kScanModeStandard, VersionOf(pszFile));
    EXPECT_TRUE(ScanImage(scan, image));
    if (pScanText != nullptr)
        *pScanText = ScanDamageText(scan.Engine());
    return ReadUserTables(scan.Engine());
}

// Expects the table read to give only rows of the intact table, none twice, and its text to name every one of
// strings.
void ExpectNamedAndNotDoubled(const IntactFile& intact, const std::map<std::wstring, TableRead>& got,
                              const std::wstring& table, UINT nRows, const std::vector<std::string>& strings)
{
    SCOPED_TRACE(NarrowText(table));
    auto found = got.find(table);
    ASSERT_NE(got.end(), found);
    RowComparison c = CompareRows(intact.rows.at(table), found->second.rows);
    EXPECT_EQ(0u, c.nDoubled);
    EXPECT_EQ(0u, c.nInvented);
    EXPECT_EQ(nRows, found->second.rows.size());
    std::string text = Joined(found->second.lines);
    for (const std::string& s : strings)
        EXPECT_NE(std::string::npos, text.find(s)) << s << "\n" << text;
}

// Every table of got: no row it does not hold or holds fewer times, and every row it lacks counted in its lines.
void ExpectEveryLossCounted(const IntactFile& intact, const std::map<std::wstring, TableRead>& got)
{
    for (const auto& table : intact.rows) {
        SCOPED_TRACE(NarrowText(table.first));
        auto found = got.find(table.first);
        ASSERT_NE(got.end(), found);
        RowComparison c = CompareRows(table.second, found->second.rows);
        EXPECT_EQ(0u, c.nDoubled) << Joined(found->second.lines);
        EXPECT_EQ(0u, c.nInvented) << Joined(found->second.lines);
        EXPECT_EQ(c.nMissing, found->second.nRowsLost) << Joined(found->second.lines);
    }
}

std::string RowsLostText(UINT nLost, UINT nRead, UINT nCounted)
{
    return std::to_string(nLost) + " row(s) lost: " + std::to_string(nRead) + " of the " + std::to_string(nCounted) +
           " rows the catalog counts";
}

// The first nCount data pages of the intact file's tables.
std::vector<UINT> FirstDataPages(const IntactFile& intact, size_t nCount)
{
    return std::vector<UINT>(intact.dataPages.begin(),
                             intact.dataPages.begin() + std::min(nCount, intact.dataPages.size()));
}

const UINT kOrdersPage = 316;    // 2008_northwnd: 43 rows of dbo.Orders
const UINT kOrdersRows = 830;

}  // namespace

// Two slot entries naming one record: the record comes back once and the page is named; the record the changed entry
// named is lost, and the catalog's count says so (before, Orders gave 830 rows, one of them twice, with no line).
TEST(RecordDamage, ARecordTwoSlotsNameIsReadOnce)
{
    const IntactFile& intact = IntactFileOf(L"2008_northwnd.mdf");
    MdfImage image = intact.original;
    ASSERT_EQ(43u, SlotCount(image, kOrdersPage));
    SetSlotOffset(image, kOrdersPage, 1, SlotOffset(image, kOrdersPage, 0));
    for (bool bAdvanced : {false, true}) {
        SCOPED_TRACE(bAdvanced ? "advanced" : "standard");
        std::map<std::wstring, TableRead> got = ReadDamagedImage(image, L"2008_northwnd.mdf", bAdvanced);
        ExpectNamedAndNotDoubled(intact, got, L"Orders", kOrdersRows - 1,
                                 {"1 page damaged (page 316): two of its slot entries name one record",
                                  RowsLostText(1, kOrdersRows - 1, kOrdersRows)});
        ExpectEveryLossCounted(intact, got);
    }
}

// 500 slot entries on each of 40 data pages, all naming the page's first record (before, the scan gave 20,000 rows
// with no line): each page gives its first record once and is named; the rest is counted lost against its table.
TEST(RecordDamage, FiveHundredSlotsNamingOneRecordGiveItOnce)
{
    const IntactFile& intact = IntactFileOf(L"2008_northwnd.mdf");
    MdfImage image = intact.original;
    std::vector<UINT> pages = FirstDataPages(intact, 40);
    for (UINT nPage : pages) {
        UINT nFirst = SlotOffset(image, nPage, 0);
        image.SetWord(nPage, kSlotCountOffset, 500);
        for (UINT nSlot = 0; nSlot < 500; nSlot++)
            SetSlotOffset(image, nPage, nSlot, nFirst);
    }
    std::map<std::wstring, TableRead> got = ReadDamagedImage(image, L"2008_northwnd.mdf", false);
    ExpectEveryLossCounted(intact, got);
    UINT nRows = 0;
    for (const auto& table : got)
        nRows += (UINT)table.second.rows.size();
    EXPECT_LE(nRows, 3308u - 40u * 10u);
}

// Status bits that make every record of a page a large-value fragment (bit 3), a forwarding stub (bit 2) or a ghost
// (both): before, Orders read 787 of 830 rows with no line. A record of a type the unit cannot hold is counted lost
// on its page; a ghost is no row, and the page's ghost count and the catalog's row count name the loss.
TEST(RecordDamage, RecordsOfTypesTheirTableCannotHoldAreCountedLost)
{
    struct Case
    {
        BYTE nBits;
        const char* pszPageLine;
    };
    const Case cases[] = {
        {0x08, "43 records skipped (page 316): its type is one its page or its table cannot hold"},
        {0x04, "43 records skipped (page 316): its type is one its page or its table cannot hold"},
        {0x0C, "1 page damaged (page 316): its count of deleted (ghost) records is not the number"},
    };
    const IntactFile& intact = IntactFileOf(L"2008_northwnd.mdf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nBits);
        MdfImage image = intact.original;
        for (UINT nSlot = 0; nSlot < SlotCount(image, kOrdersPage); nSlot++)
            image.Page(kOrdersPage)[SlotOffset(image, kOrdersPage, nSlot)] ^= c.nBits;
        for (bool bAdvanced : {false, true}) {
            SCOPED_TRACE(bAdvanced ? "advanced" : "standard");
            std::map<std::wstring, TableRead> got = ReadDamagedImage(image, L"2008_northwnd.mdf", bAdvanced);
            ExpectNamedAndNotDoubled(intact, got, L"Orders", kOrdersRows - 43,
                                     {c.pszPageLine, RowsLostText(43, kOrdersRows - 43, kOrdersRows)});
        }
    }
}

// 2000_pubs' roysched is a heap of 86 rows on one page: its records turned into forwarding stubs (bit 2) are stubs
// that lead to no row forwarded from them (before, roysched read 1 of 86 rows with no line).
TEST(RecordDamage, ForwardingStubsThatLeadNowhereAreCountedLost)
{
    const UINT kRoyschedPage = 109;
    const IntactFile& intact = IntactFileOf(L"2000_pubs.mdf");
    MdfImage image = intact.original;
    UINT nSlots = SlotCount(image, kRoyschedPage);
    ASSERT_EQ(86u, nSlots);
    for (UINT nSlot = 0; nSlot < nSlots; nSlot++)
        image.Page(kRoyschedPage)[SlotOffset(image, kRoyschedPage, nSlot)] ^= 0x04;
    std::map<std::wstring, TableRead> got = ReadDamagedImage(image, L"2000_pubs.mdf", false);
    ExpectNamedAndNotDoubled(intact, got, L"roysched", 0,
                             {"86 records skipped (page 109): it is a forwarding stub that leads to no row",
                              RowsLostText(86, 0, 86)});
}

// Every data page of 2008_northwnd's tables holding one 8,060-byte record of 0xFF bytes (before: 0 of 3,308 rows and
// no line): every table with rows names its pages and counts its rows lost.
TEST(RecordDamage, PagesOfOneRecordOfOnesGiveNothingAndSaySo)
{
    const IntactFile& intact = IntactFileOf(L"2008_northwnd.mdf");
    MdfImage image = intact.original;
    for (UINT nPage : intact.dataPages) {
        image.SetWord(nPage, kSlotCountOffset, 1);
        SetSlotOffset(image, nPage, 0, kPageHeaderSize);
        memset(image.Page(nPage) + kPageHeaderSize, 0xFF, 8060);
    }
    std::map<std::wstring, TableRead> got = ReadDamagedImage(image, L"2008_northwnd.mdf", false);
    ExpectEveryLossCounted(intact, got);
    for (const auto& table : intact.rows) {
        const TableRead& read = got[table.first];
        EXPECT_EQ(0u, read.rows.size()) << NarrowText(table.first);
        if (!table.second.empty())
            EXPECT_NE(std::string::npos, Joined(read.lines).find(" skipped (page")) << Joined(read.lines);
    }
}

// A slot count of 8,000 on 40 data pages (before: 5,285 rows came back, 1,847 of them no row of the file, and the
// lines spoke only of records skipped): no page holds that many slots, so each page is skipped and named.
TEST(RecordDamage, PagesWithMoreSlotsThanAPageHoldsAreSkippedAndNamed)
{
    const IntactFile& intact = IntactFileOf(L"2008_northwnd.mdf");
    MdfImage image = intact.original;
    std::vector<UINT> pages = FirstDataPages(intact, 40);
    for (UINT nPage : pages)
        image.SetWord(nPage, kSlotCountOffset, 8000);
    std::map<std::wstring, TableRead> got = ReadDamagedImage(image, L"2008_northwnd.mdf", false);
    ExpectEveryLossCounted(intact, got);
    UINT nNamed = 0;
    for (const auto& table : got) {
        for (const std::string& line : table.second.lines) {
            if (line.find("skipped (page") != std::string::npos &&
                line.find("its slot count is damaged") != std::string::npos)
                nNamed += (UINT)std::count(line.begin(), line.end(), ',') + 1;
        }
    }
    EXPECT_EQ(pages.size(), nNamed);
}

namespace {

// The byte-level damage of the seeded run: one field of one record or of its page's slot array, changed by a bit flip
// or set to another value.
enum ERecordDamage
{
    kSlotNamesAnother,      // a slot entry set to another slot's entry
    kSlotEntryFlip,         // a bit of a slot entry
    kSlotEntryRandom,       // a slot entry set to any value
    kSlotCountFlip,         // a bit of the slot count
    kStatusAFlip,           // a bit of status byte A
    kStatusBFlip,           // a bit of status byte B
    kFixedEndFlip,          // a bit of the offset of the column count (the end of the fixed-length part)
    kColumnCountFlip,       // a bit of the column count
    kVariableCountFlip,     // a bit of the count of variable-length columns
    kVariableEndFlip,       // a bit of a variable-length column's end offset: on a page without a checksum, of the last
                            // column's, which ends the record
    kRecordBitFlip,         // a bit of any byte of the record (a value, or its null bitmap): pages with a checksum only
    kRecordDamageKinds
};

const char* const kRecordDamageNames[kRecordDamageKinds] = {
    "slot entry set to another's", "slot entry bit", "slot entry set", "slot count bit", "status A bit",
    "status B bit", "fixed-part end bit", "column count bit", "variable count bit", "variable end bit",
    "record bit"};

// What a copy's damage did to the rows, summed over the copies of a sample.
struct RecordDamageFigures
{
    UINT nCopies = 0;
    UINT nKinds[kRecordDamageKinds] = {};
    ULONGLONG nIntact = 0;      // rows of the intact tables
    ULONGLONG nSame = 0;        // rows given equal to an intact row, once
    ULONGLONG nMissing = 0;     // intact rows not given, all counted in their table's lines
    ULONGLONG nInvented = 0;    // rows equal to no intact row, in a table whose lines name its damage
    ULONGLONG nDoubled = 0;     // rows given more often than the intact table holds them, the same
    ULONGLONG nSilentInvented = 0, nSilentDoubled = 0, nSilentLost = 0, nUncounted = 0;
    std::vector<std::string> silent;    // the copies with a silent outcome
};

// Applies one damage of the kind to a record of the page (a slot naming a record); returns a description, empty when
// the page offers nothing to damage of that kind. bChecksum: the page keeps a checksum of its bytes as they were.
// Without one, a bit of a value, or of the end of a variable-length column that another follows, changes a row into
// another row its table could hold, which no reader can tell from the page: those kinds are left to pages with a
// checksum.
std::string DamageRecord(MdfImage& image, std::mt19937& random, UINT nPage, ERecordDamage eKind, bool bChecksum)
{
    auto pick = [&](UINT n) { return n == 0 ? 0u : (UINT)(random() % n); };
    BYTE* pPage = image.Page(nPage);
    UINT nSlots = std::min<UINT>(SlotCount(image, nPage), kReadableSlotEntries);
    std::vector<UINT> slots;
    for (UINT nSlot = 0; nSlot < nSlots; nSlot++) {
        if (SlotOffset(image, nPage, nSlot) >= kPageHeaderSize && SlotOffset(image, nPage, nSlot) < kPageSize)
            slots.push_back(nSlot);
    }
    if (slots.empty())
        return std::string();
    UINT nSlot = slots[pick((UINT)slots.size())];
    UINT nRecord = SlotOffset(image, nPage, nSlot);
    ST_RecordLayout layout;
    bool bParsed = ParseDataRecord(pPage, nRecord, layout) == kRecordRow;
    UINT nMeasured = 0;
    MeasureRecord(pPage, nRecord, kPageSize - nSlots * kSlotEntrySize, nMeasured);
    auto flip = [&](UINT nOffset, UINT nBits) {
        pPage[nOffset + pick(nBits) / 8] ^= (BYTE)(1 << (pick(nBits) % 8));
    };
    auto flipWord = [&](UINT nOffset) {
        image.SetWord(nPage, nOffset, (WORD)(PageWord(pPage, nOffset) ^ (1 << pick(16))));
    };
    switch (eKind) {
    case kSlotNamesAnother:
        if (slots.size() < 2)
            return std::string();
        SetSlotOffset(image, nPage, nSlot, SlotOffset(image, nPage, slots[pick((UINT)slots.size())]));
        break;
    case kSlotEntryFlip:
        flipWord(SlotEntryOffset(nSlot));
        break;
    case kSlotEntryRandom:
        SetSlotOffset(image, nPage, nSlot, pick(0x10000));
        break;
    case kSlotCountFlip:
        flipWord(kSlotCountOffset);
        break;
    case kStatusAFlip:
        flip(nRecord + kRecordStatusAOffset, 8);
        break;
    case kStatusBFlip:
        flip(nRecord + kRecordStatusBOffset, 8);
        break;
    case kFixedEndFlip:
        flipWord(nRecord + kRecordFixedEndOffset);
        break;
    case kColumnCountFlip:
        if (!bParsed)
            return std::string();
        flipWord(nRecord + layout.nFixedEnd);
        break;
    case kVariableCountFlip:
        if (!bParsed || layout.nVariableArrayOffset == 0)
            return std::string();
        flipWord(layout.nVariableArrayOffset - kRecordVariableCountSize);
        break;
    case kVariableEndFlip:
        if (!bParsed || layout.nVariableCount == 0)
            return std::string();
        flipWord(layout.nVariableArrayOffset +
                 (bChecksum ? pick(layout.nVariableCount) : layout.nVariableCount - 1) * kVariableEntrySize);
        break;
    case kRecordBitFlip:
        if (nMeasured == 0 || !bChecksum)
            return std::string();
        flip(nRecord + pick(nMeasured), 8);
        break;
    default:
        return std::string();
    }
    return std::string(kRecordDamageNames[eKind]) + " @" + std::to_string(nPage) + "/" + std::to_string(nSlot);
}

// The samples of the run, each in halves of 100 copies (a test each, so that the program's shards run them side by
// side): 2008_northwnd, whose pages carry checksums (half of its copies have their checksums made anew, as if the
// server had written the damage: only the checks of the records themselves can see it there), and 2000_pubs, whose
// pages carry torn bits and no checksum.
struct RecordDamageSample
{
    const wchar_t* pszFile;
    UINT nFirstCopy;
    UINT nSeed;
};
const RecordDamageSample kRecordDamageSamples[] = {{L"2008_northwnd.mdf", 0, 61000},
                                                   {L"2008_northwnd.mdf", 100, 61000},
                                                   {L"2000_pubs.mdf", 0, 62000},
                                                   {L"2000_pubs.mdf", 100, 62000}};
const UINT kRecordDamageCopies = 100;

class RandomRecordDamage : public ::testing::TestWithParam<RecordDamageSample>
{
};

}  // namespace

// 200 copies each of 2008_northwnd and 2000_pubs (in halves), each with one to three fields of records or slot arrays
// changed on data pages of its tables (seeded by sample and copy), scanned and every user table read. For every table:
// each row it gives equals a row of the intact table, no intact row comes twice, and every intact row it does not give
// is counted in its lines (the catalog's row count against the rows read). A row that equals no intact row, or one
// given twice, is allowed only where the table's lines name the damage. The figures are printed; none may be silent.
TEST_P(RandomRecordDamage, ChangedRecordsNeverDoubleInventOrLoseRowsSilently)
{
    const wchar_t* pszFile = GetParam().pszFile;
    const IntactFile& intact = IntactFileOf(pszFile);
    const bool bChecksums = PageWord(intact.original.bytes.data() + (size_t)intact.dataPages.front() * kPageSize,
                                     kFlagBitsOffset) & kPageFlagChecksum;
    DamagedFile copy(intact.original);
    RecordDamageFigures figures;
    for (UINT nCopy = GetParam().nFirstCopy; nCopy < GetParam().nFirstCopy + kRecordDamageCopies; nCopy++) {
        std::mt19937 random(GetParam().nSeed + nCopy);
        MdfImage image = intact.original;
        // Half the copies of a file with checksums are sealed again after the damage.
        const bool bReseal = bChecksums && random() % 2 == 0;
        std::string what;
        std::set<UINT> pages;
        const UINT nDamages = 1 + random() % 3;
        for (UINT n = 0; n < nDamages; n++) {
            UINT nPage = intact.dataPages[random() % intact.dataPages.size()];
            ERecordDamage eKind = (ERecordDamage)(random() % (bChecksums && !bReseal ? kRecordDamageKinds
                                                                                      : kRecordBitFlip));
            std::string done = DamageRecord(image, random, nPage, eKind, bChecksums && !bReseal);
            if (done.empty())
                continue;
            figures.nKinds[eKind]++;
            what += " " + done;
            pages.insert(nPage);
        }
        PageBytes written;
        for (UINT nPage : pages) {
            if (bReseal)
                image.Reseal(nPage);
            written[nPage].assign(image.Page(nPage), image.Page(nPage) + kPageSize);
        }
        copy.Write(written);
        const std::string trace =
            NarrowText(pszFile) + " copy " + std::to_string(nCopy) + (bReseal ? " resealed" : "") + ":" + what;
        SCOPED_TRACE(trace);
        ScanEngine scan(kScanModeStandard, VersionOf(pszFile));
        ASSERT_TRUE(ScanFile(scan, copy.Path()));
        figures.nCopies++;
        std::map<std::wstring, TableRead> got = ReadUserTables(scan.Engine());
        for (const auto& table : intact.rows) {
            const TableRead& read = got[table.first];
            RowComparison c = CompareRows(table.second, read.rows);
            figures.nIntact += table.second.size();
            figures.nSame += c.nSame;
            figures.nMissing += c.nMissing;
            figures.nInvented += c.nInvented;
            figures.nDoubled += c.nDoubled;
            std::string silent;
            if (!read.bDamage) {
                figures.nSilentInvented += c.nInvented;
                figures.nSilentDoubled += c.nDoubled;
                figures.nSilentLost += c.nMissing;
                if (c.nInvented + c.nDoubled + c.nMissing != 0)
                    silent = "silent";
            }
            // The rows a table lacks are the rows lost by its count, and the rows given in their place, which its
            // lines name.
            if (c.nMissing != read.nRowsLost + c.nInvented + c.nDoubled) {
                figures.nUncounted += c.nMissing;
                silent += " uncounted";
            }
            if (!silent.empty())
                figures.silent.push_back(trace + ": " + NarrowText(table.first) + silent + ", " +
                                         std::to_string(c.nMissing) + " missing, " + std::to_string(c.nInvented) +
                                         " invented, " + std::to_string(c.nDoubled) + " doubled, " +
                                         std::to_string(read.nRowsLost) + " counted lost\n" + Joined(read.lines));
        }
        EXPECT_FALSE(scan.Pump().bLimitReached);
    }
    printf("%s, copies %u-%u (damages:", NarrowText(pszFile).c_str(), GetParam().nFirstCopy,
           GetParam().nFirstCopy + kRecordDamageCopies - 1);
    for (int k = 0; k < kRecordDamageKinds; k++) {
        if (figures.nKinds[k] != 0)
            printf(" %s %u,", kRecordDamageNames[k], figures.nKinds[k]);
    }
    printf(")\n  of %llu intact rows: %llu given equal, %llu missing (counted lost), %llu rows given equal to no "
           "intact row and %llu given twice, each in a table whose lines name its damage\n  silent: %llu doubled, %llu "
           "invented, %llu lost; %llu missing rows not counted\n",
           figures.nIntact, figures.nSame, figures.nMissing, figures.nInvented, figures.nDoubled,
           figures.nSilentDoubled, figures.nSilentInvented, figures.nSilentLost, figures.nUncounted);
    for (const std::string& line : figures.silent)
        printf("  %s\n", line.c_str());
    EXPECT_EQ(0u, figures.nSilentDoubled);
    EXPECT_EQ(0u, figures.nSilentInvented);
    EXPECT_EQ(0u, figures.nSilentLost);
    EXPECT_EQ(0u, figures.nUncounted);
}

INSTANTIATE_TEST_SUITE_P(Samples, RandomRecordDamage, ::testing::ValuesIn(kRecordDamageSamples));

}  // namespace record_damage_test

