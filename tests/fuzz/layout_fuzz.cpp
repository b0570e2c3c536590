// Seeded, bounded fuzzing of the page-layout parsers under AddressSanitizer and UndefinedBehaviorSanitizer: a
// native build (not Wine) of the parsers that read file bytes, fed with random pages and with mutated real pages
// of the sample files. Every page lives in a heap block of exactly 8192 bytes, so a read one byte past it is
// reported. Any sanitizer report ends the run with a failure; so does a parser breaking its own promises.
//
//   layout_fuzz <mdf folder> [seed] [seconds] [max rounds]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ColumnInfoLayout.h"
#include "LargeValueLayout.h"
#include "PageAllocation.h"
#include "PageLayout.h"
#include "PfsLayout.h"
#include "RecordLayout.h"

namespace {

// Feeds random and deliberately damaged 8192-byte pages to the layout parsers and stops at the
// first broken promise. main loads whole pages from the .mdf files of a folder and hands them to
// CFuzz, whose Round builds one page and passes it through the checks in turn. Many parser results
// are thrown away, because the sanitizers watch the reads themselves, while Fail covers results
// that are wrong without a bad read. All random choices come from one generator seeded on the
// command line, so an added or removed draw changes everything that follows it.
typedef std::vector<BYTE> Page;

// Stops the run with a message; the sanitizers stop it themselves.
[[noreturn]] void Fail(const char* pszWhat, unsigned long long nRound)
{
    std::fprintf(stderr, "layout_fuzz: round %llu: %s\n", nRound, pszWhat);
    std::exit(1);
}

// Returns an empty list when the folder cannot be opened, and main treats that like a folder
// without samples. A file that cannot be read simply adds no pages.
std::vector<Page> LoadSamplePages(const std::string& folder)
{
    std::vector<Page> pages;
    DIR* pDir = opendir(folder.c_str());
    if (pDir == nullptr)
        return pages;
    std::vector<std::string> names;
    while (dirent* pEntry = readdir(pDir)) {
        std::string name = pEntry->d_name;
        // The match is case-sensitive, and a name that is nothing but ".mdf" is passed over.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".mdf") == 0)
            names.push_back(name);
    }
    closedir(pDir);
    // readdir promises no order. Pages are later picked by index, so without the sort the same
    // seed could choose other pages on another machine.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::ifstream file(folder + "/" + name, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Only whole pages are kept: a file of 20000 bytes gives two pages, and its last 3616
        // bytes are dropped.
        for (size_t at = 0; at + kPageSize <= bytes.size(); at += kPageSize)
            pages.emplace_back(bytes.begin() + at, bytes.begin() + at + kPageSize);
    }
    return pages;
}

class CFuzz
{
public:
    // The samples are held by reference, so the caller's list must outlive this object and stay
    // unchanged.
    CFuzz(const std::vector<Page>& samples, unsigned int nSeed) : m_Samples(samples), m_Random(nSeed) {}

    void Round(unsigned long long nRound)
    {
        // Kept in a member so that checks deep in the call chain can name the round when they
        // fail.
        m_nRound = nRound;
        // A fresh heap block of exactly one page for every round.
        std::unique_ptr<BYTE[]> page(new BYTE[kPageSize]);
        // Must come first, since the new block is uninitialised. The checks after it take the page
        // as const, so all of them see the same bytes.
        MakePage(page.get());
        CheckPageHeader(page.get());
        CheckRecords(page.get());
        CheckLargeValueRecords(page.get());
        CheckPfs(page.get());
        CheckAllocationEvidence(page.get());
        CheckLargeValueWalk(page.get());
        CheckColumnInfo();
    }

private:
    // Gives 0 to n - 1. For n == 0 it returns 0 without a division by zero and without using up a
    // random number.
    UINT Pick(UINT n) { return n == 0 ? 0 : (UINT)(m_Random() % n); }

    // A random page, or a real page with a few kinds of damage.
    void MakePage(BYTE* pPage)
    {
        // With samples at hand, one page in eight is pure noise. The others start from a real
        // page, which gets past the parsers' first tests far more often.
        if (m_Samples.empty() || Pick(8) == 0) {
            for (UINT i = 0; i < kPageSize; i++)
                pPage[i] = (BYTE)m_Random();
            return;
        }
        memcpy(pPage, m_Samples[Pick((UINT)m_Samples.size())].data(), kPageSize);
        // One to six damages pile up on the same page, so a later one works on what the earlier
        // ones left.
        UINT nDamages = 1 + Pick(6);
        for (UINT d = 0; d < nDamages; d++)
            Damage(pPage);
    }

    // Stores the low byte first, so 0x1FFF becomes FF 1F. A word that would not fit is dropped:
    // 8190 is the last offset written, which lets callers pass offsets computed from damaged
    // fields.
    void PutWord(BYTE* pPage, UINT nOffset, WORD nValue)
    {
        if (nOffset + 2 <= kPageSize) {
            pPage[nOffset] = (BYTE)nValue;
            pPage[nOffset + 1] = (BYTE)(nValue >> 8);
        }
    }

    WORD EdgeWord()
    {
        static const WORD kEdges[] = {0, 1, 2, 3, 4, 95, 96, 97, 8060, 8094, 8188, 8189, 8190, 8191, 8192,
                                      0x1FFF, 0x7FFF, 0x8000, 0x8001, 0xFFFE, 0xFFFF};
        // One word in three is fully random. The rest come from the table, whose values crowd
        // around zero, the page size and the ends of the signed and unsigned ranges, where bounds
        // checks tend to go wrong.
        return Pick(3) == 0 ? (WORD)m_Random() : kEdges[Pick(sizeof(kEdges) / sizeof(kEdges[0]))];
    }

    void Damage(BYTE* pPage)
    {
        // Read anew for each damage, as an earlier one may have changed the slot count. The cases
        // below pick from nSlots + 1 so that the entry just past the last one is hit too.
        UINT nSlots = ReadableSlotCount(pPage);
        switch (Pick(7)) {
        case 0:     // flipped bytes anywhere
            // The XOR value is 1 to 255 and never 0, so each hit really changes its byte.
            for (UINT k = 0, n = 1 + Pick(32); k < n; k++)
                pPage[Pick(kPageSize)] ^= (BYTE)(1 + Pick(255));
            break;
        case 1:     // header fields
            PutWord(pPage, kSlotCountOffset, EdgeWord());
            break;
        case 2:     // a slot entry naming an edge offset, the last ones a record can start at among them
            PutWord(pPage, SlotEntryOffset(Pick(nSlots + 1)), EdgeWord());
            break;
        case 3: {   // a record's F, column count or variable count
            UINT nRecord = 0;
            if (GetSlotRecordOffset(pPage, Pick(nSlots + 1), nRecord))
                PutWord(pPage, nRecord + Pick(12), EdgeWord());
            break;
        }
        case 4: {   // a record moved to the end of the page
            UINT nRecord = 0;
            UINT nSlot = Pick(nSlots + 1);
            if (GetSlotRecordOffset(pPage, nSlot, nRecord)) {
                // Lands on one of the 24 highest offsets a record may start at, so most records
                // are cut off by the end of the page.
                UINT nEnd = kMaxRecordOffset - Pick(24);
                // The smaller of the two remaining lengths keeps both source and target inside the
                // page. The ranges may overlap, hence memmove.
                memmove(pPage + nEnd, pPage + nRecord, std::min(kPageSize - nEnd, kPageSize - nRecord));
                // Written after the move, because the moved bytes can run to the end of the page
                // and overwrite the slot entry.
                PutWord(pPage, SlotEntryOffset(nSlot), (WORD)nEnd);
            }
            break;
        }
        case 5:     // the PFS record's length
            PutWord(pPage, kPfsRecordLengthOffset, EdgeWord());
            break;
        default:    // a run of random bytes
            for (UINT at = Pick(kPageSize), n = Pick(256); n > 0 && at < kPageSize; n--, at++)
                pPage[at] = (BYTE)m_Random();
            break;
        }
    }

    void CheckPageHeader(const BYTE* pPage)
    {
        // The header has no rule to check here; the call is made for its reads alone.
        ST_PageHeader header = ReadPageHeader(pPage);
        (void)header;
        UINT nSlots = ReadableSlotCount(pPage);
        if (nSlots > kReadableSlotEntries)
            Fail("more readable slots than the page holds", m_nRound);
        // Runs one slot past the readable count on purpose: the lookup may refuse that slot, but
        // must not hand out an offset outside the record area.
        for (UINT nSlot = 0; nSlot <= nSlots; nSlot++) {
            UINT nRecord = 0;
            if (GetSlotRecordOffset(pPage, nSlot, nRecord) && (nRecord < kMinRecordOffset || nRecord > kMaxRecordOffset))
                Fail("a slot offset outside the record area", m_nRound);
        }
        PageAllocUnitId(pPage);
        PageHasTornBits(pPage);
    }

    // Every slot's record, and every offset a record may start at near the end of the page.
    void CheckRecords(const BYTE* pPage)
    {
        UINT nSlots = ReadableSlotCount(pPage);
        for (UINT nSlot = 0; nSlot < nSlots; nSlot++) {
            UINT nRecord = 0;
            if (GetSlotRecordOffset(pPage, nSlot, nRecord))
                CheckRecord(pPage, nRecord);
        }
        // Tries 17 offsets, both ends included, whether or not a slot names them. Here a record
        // has the least room before the page ends.
        for (UINT nRecord = kMaxRecordOffset - 16; nRecord <= kMaxRecordOffset; nRecord++)
            CheckRecord(pPage, nRecord);
        // The + 1 makes the highest record offset reachable for the random pick as well.
        CheckRecord(pPage, kMinRecordOffset + Pick(kMaxRecordOffset - kMinRecordOffset + 1));
    }

    void CheckRecord(const BYTE* pPage, UINT nRecord)
    {
        UINT nStubPage = 0;
        WORD nStubFile = 0, nStubSlot = 0;
        // Tried before the data record parser, so it runs at every offset, also where no data
        // record is recognised.
        ReadForwardingStub(pPage, nRecord, nStubPage, nStubFile, nStubSlot);

        ST_RecordLayout layout;
        if (ParseDataRecord(pPage, nRecord, layout) != kRecordRow)
            return;
        ST_NullBitmap nulls = ReadNullBitmap(pPage, layout);
        // A bitmap may end exactly at the page's end; only one going further fails.
        if (nulls.pBits != nullptr && nulls.pBits + nulls.nBytes > pPage + kPageSize)
            Fail("a null bitmap reaching past the page", m_nRound);
        // Goes past the record's own column count, so IsNull is also asked about a column the
        // bitmap need not cover.
        for (UINT nColumn = 0; nColumn <= layout.nColumnCount + 1; nColumn++)
            nulls.IsNull(nColumn);
        for (UINT k = 0; k <= layout.nVariableCount + 1; k++) {
            UINT nOffset = 0, nLength = 0;
            bool bComplex = false;
            if (!GetVariableColumn(pPage, layout, k, nOffset, nLength, bComplex))
                continue;
            // A value at offset 8000 may be 192 bytes long, ending at 8192; with 193 it fails.
            if (nOffset + nLength > kPageSize)
                Fail("a variable column reaching past the page", m_nRound);
            // Values go on whether or not they are marked complex, so the parsers behind this call
            // also meet plain column bytes.
            CheckComplexValue(pPage + nOffset, nLength);
        }
    }

    // Runs each parser of complex values over the same bytes. They get only a pointer and a
    // length, so nLength is the one bound they have.
    void CheckComplexValue(const BYTE* pValue, UINT nLength)
    {
        UINT nStart = 0, nValueLength = 0;
        for (WORD nColumn = 0; nColumn < 4; nColumn++) {
            if (FindSparseColumn(pValue, nLength, nColumn, nStart, nValueLength) && nStart + nValueLength > nLength)
                Fail("a sparse column reaching past its vector", m_nRound);
        }
        ST_LobPointer pointer;
        ParseTextPointer(pValue, nLength, pointer);
        BYTE nKind = 0;
        std::vector<ST_LargeValueLink> links;
        ParseInRowRoot(pValue, nLength, nKind, links);
        // Each link takes kInRowLinkSize bytes of the value, so the list can't need more bytes
        // than were given. An empty value must yield no links.
        if (links.size() * kInRowLinkSize > nLength)
            Fail("more in-row links than the value holds", m_nRound);
    }

    void CheckLargeValueRecords(const BYTE* pPage)
    {
        for (UINT nSlot = 0; nSlot <= ReadableSlotCount(pPage); nSlot++) {
            ST_LargeValueRecord record;
            if (ParseLargeValueRecord(pPage, (WORD)nSlot, record) != kLobRecordOk)
                continue;
            // Checked only for accepted records; offset and length of a refused one mean nothing
            // here.
            if (record.nDataOffset + record.nDataLength > kPageSize)
                Fail("large-value data reaching past the page", m_nRound);
        }
    }

    void CheckPfs(const BYTE* pPage)
    {
        // The highest multiple of the interval that fits in 32 bits. With an interval of 10,
        // 4294967295 % 10 is 5, which gives 4294967290.
        const UINT kLastPfsPage = 0xFFFFFFFFu - 0xFFFFFFFFu % kPagesPerPfsInterval;
        for (UINT nPfsPage : {kFirstPfsPage, kPagesPerPfsInterval, 3 * kPagesPerPfsInterval, kLastPfsPage}) {
            CPageAllocation allocation;
            allocation.Reset(Pick(2) == 0 ? 0 : Pick(100000));
            allocation.RecordPfsPage(pPage, nPfsPage);
            for (int i = 0; i < 8; i++) {
                // Near the top of the range this sum may wrap round to a low page number, which is
                // well defined for unsigned values and a useful odd input.
                UINT nPage = nPfsPage + Pick(kPagesPerPfsInterval);
                allocation.IsPageFree(nPage);
                if (Pick(4) == 0)
                    allocation.NoteLivePage(nPage);
            }
        }
        for (UINT nPfsPage : {kFirstPfsPage, kPagesPerPfsInterval, 3 * kPagesPerPfsInterval}) {
            if (!IsValidPfsPage(pPage, nPfsPage))
                continue;
            // Counted with n rather than by comparing page numbers, so every page of the interval
            // is asked for exactly once.
            for (UINT nPage = PfsFirstPageOfInterval(nPfsPage), n = 0; n < kPagesPerPfsInterval; nPage++, n++) {
                BYTE nState = 0;
                ReadPfsState(pPage, nPfsPage, nPage, nState);
            }
        }
    }

    // The page as every page of a small file: IAM, GAM and data page at once, its links and slots followed wherever
    // they point.
    void CheckAllocationEvidence(const BYTE* pPage)
    {
        const UINT kPages = 24;
        // The roots come partly from the page's own fields, so damage there sends the search to
        // arbitrary pages. Pick(kPages + 2) can also name pages 24 and 25, just past the end of
        // the file.
        std::vector<ST_AllocationUnitRoots> units = {
            {PageDword(pPage, kObjectIdOffset), Pick(kPages + 2), Pick(kPages)},
            {Pick(1000), PageDword(pPage, kNextPageOffset), PageDword(pPage, kPrevPageOffset)},
        };
        CAllocationEvidence evidence;
        // One time in eight the file claims 0xFFFFFFFF pages, while the reader still refuses page
        // 24 and up, so Build must cope with failed reads. The other callbacks answer partly at
        // random and may contradict themselves between calls.
        evidence.Build(
            units, Pick(8) == 0 ? 0xFFFFFFFFULL : kPages,
            [&](UINT nPage, BYTE* pOut) {
                if (nPage >= kPages)
                    return false;
                memcpy(pOut, pPage, kPageSize);
                return true;
            },
            [&](const BYTE* p, ULONGLONG nUnit) { return PageDword(p, kObjectIdOffset) == (UINT)nUnit || Pick(2) == 0; },
            [&](UINT) { return Pick(3) != 0; }, [&]() { return Pick(2000) == 0; });
        for (UINT nPage = 0; nPage < kPages; nPage++)
            evidence.IsShownInUse(nPage);
    }

    // A walk from the page's in-row values through a small file: this page and a few real pages.
    class CPages : public ILargeValuePageSource
    {
    public:
        // Copies the pointers, not the pages, so the page blocks must outlive this object.
        CPages(const std::vector<const BYTE*>& pages) : m_Pages(pages) {}
        bool ReadPage(UINT nPage, BYTE* pPage) override
        {
            if (nPage >= m_Pages.size())
                return false;
            memcpy(pPage, m_Pages[nPage], kPageSize);
            return true;
        }

    private:
        std::vector<const BYTE*> m_Pages;
    };

    class CCounter : public ILargeValueSink
    {
    public:
        // Never refuses a piece, so the sink does not cut a walk short.
        bool Append(const BYTE* pBytes, UINT nLength) override
        {
            // Touch every byte handed over: a piece reaching past its page shows up here.
            for (UINT i = 0; i < nLength; i++)
                m_nSum += pBytes[i];
            m_nBytes += nLength;
            return true;
        }
        unsigned long long m_nSum = 0;
        unsigned long long m_nBytes = 0;
    };

    void CheckLargeValueWalk(const BYTE* pPage)
    {
        std::vector<const BYTE*> pages;
        // Pages are drawn with repetition, so the same sample may stand at several page numbers.
        for (UINT i = 0; i < 8 && !m_Samples.empty(); i++)
            pages.push_back(m_Samples[Pick((UINT)m_Samples.size())].data());
        pages.push_back(pPage);
        CPages source(pages);
        for (UINT nSlot = 0; nSlot < 4; nSlot++) {
            // A text pointer and an in-row root naming the fuzzed page.
            BYTE pointer[kTextPointerSize] = {};
            // The fuzzed page was added last: it is page 8 behind eight samples, or page 0 without
            // any.
            UINT nTarget = (UINT)pages.size() - 1;
            memcpy(pointer + kLobPointerPageOffset, &nTarget, 4);
            WORD nWordSlot = (WORD)nSlot;
            memcpy(pointer + kLobPointerSlotOffset, &nWordSlot, 2);
            CCounter sink;
            CLargeValueReader reader(source, sink);
            reader.ReadInRowValue(pointer, sizeof(pointer));
            // Damaged links can lead back to pages already visited, so the total delivered is held
            // against the limit and not just each piece.
            if (sink.m_nBytes > kMaxLargeValueBytes)
                Fail("a walk delivering more than a value may hold", m_nRound);
        }
    }

    // A ColumnInfo file of random sections whose lists mostly agree, then damaged, in a heap block of its exact
    // size.
    void CheckColumnInfo()
    {
        static const UINT kElementSizes[14] = {4, 4, 4, 2, 1, 1, 4, kColumnNameSlotBytes, 2, 1, 4, 8, 8, 4};
        std::vector<BYTE> bytes;
        UINT nColumns = Pick(6), nPlacements = Pick(6), nIdentities = Pick(6);
        for (UINT nSection = 0; nSection < 14; nSection++) {
            // Sections 0 to 7 and 13 share the column count, 8 to 10 the placement count, 11 and
            // 12 the identity count.
            UINT nCount = nSection < 8 || nSection == 13 ? nColumns : nSection < 11 ? nPlacements : nIdentities;
            // Section 3 may hold up to two extra elements every time; the others get that chance
            // one time in sixteen, which makes lists disagree.
            if (nSection == 3 || Pick(16) == 0)
                nCount += Pick(3);
            UINT nBytes = nCount * kElementSizes[nSection];
            // Each section starts with its length in bytes, low byte first. Six elements of 2
            // bytes give 12, stored as 0C 00 00 00.
            for (UINT i = 0; i < 4; i++)
                bytes.push_back((BYTE)(nBytes >> (8 * i)));
            for (UINT i = 0; i < nBytes; i++)
                bytes.push_back(Pick(2) == 0 ? 0 : (BYTE)m_Random());
        }
        for (UINT i = 0; i < 8; i++)
            bytes.push_back((BYTE)m_Random());
        for (UINT k = 0, n = Pick(4); k < n && !bytes.empty(); k++)
            bytes[Pick((UINT)bytes.size())] = (BYTE)m_Random();
        // Cuts 1 to 16 bytes off the end. Cutting 8 removes just the random tail, fewer leave
        // stray bytes and more cut into the last section. The size can't go below zero, as 14
        // length fields and the tail alone make 64 bytes.
        bytes.resize(bytes.size() - Pick(std::min<UINT>(16, (UINT)bytes.size()) + 1));

        // A vector may own more memory than it uses, which could hide a read past its end, so the
        // bytes move to a block of their exact size.
        std::unique_ptr<BYTE[]> file(new BYTE[bytes.size()]);
        memcpy(file.get(), bytes.data(), bytes.size());
        ST_ColumnInfoImage image;
        // Refusing the file is fine. An accepted one must have as many names as types, and
        // collation ids either for all of them or not at all.
        if (ParseColumnInfo(file.get(), bytes.size(), image) == kColumnInfoOk &&
            (image.names.size() != image.types.size() ||
             (!image.collationIds.empty() && image.collationIds.size() != image.types.size())))
            Fail("a ColumnInfo file accepted with lists that disagree", m_nRound);
    }

    const std::vector<Page>& m_Samples;
    std::mt19937 m_Random;
    unsigned long long m_nRound = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: layout_fuzz <mdf folder> [seed] [seconds] [max rounds]\n");
        // Status 2 means the run never started, as opposed to 1 from Fail.
        return 2;
    }
    unsigned int nSeed = argc > 2 ? (unsigned int)std::strtoul(argv[2], nullptr, 10) : 1;
    double nSeconds = argc > 3 ? std::atof(argv[3]) : 20.0;
    unsigned long long nMaxRounds = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1000000ULL;

    std::vector<Page> samples = LoadSamplePages(argv[1]);
    // CFuzz could run on noise alone, but a wrong folder would then pass almost unnoticed.
    if (samples.empty()) {
        std::fprintf(stderr, "layout_fuzz: no sample pages in %s\n", argv[1]);
        return 2;
    }
    CFuzz fuzz(samples, nSeed);
    auto start = std::chrono::steady_clock::now();
    unsigned long long nRound = 0;
    for (; nRound < nMaxRounds; nRound++) {
        // The clock is read only in rounds 0, 64, 128 and so on, so a run may exceed its time by
        // up to 63 rounds.
        if ((nRound & 63) == 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > nSeconds)
            break;
        fuzz.Round(nRound);
    }
    // Reached only when no check failed. nRound is the number of finished rounds, as the loop
    // leaves before starting the next one.
    std::printf("layout_fuzz: seed %u, %llu rounds over %zu sample pages, no fault found\n", nSeed, nRound,
                samples.size());
    return 0;
}
