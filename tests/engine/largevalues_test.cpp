// Large values: the pointer forms and large-value records (LargeValueLayout.h), the guarded walk on trees built
// in memory (every kind of record, loops, depth, pointers outside the file, damaged records), and the engine's
// readers on the real text pages of the sample files and on damaged copies.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "LargeValueLayout.h"
#include "RecordLayout.h"
#include "sample_pages.h"

// The file's own names, apart from those of the sources compiled beside it.
namespace largevalues_test {

namespace {

// The samples of 2008 and of 2014 are both opened with this version value; the 2005 files in these
// tests pass 1 instead.
const int kVersion2008 = 2;

// Appends the low byte first, the order the page structures use. Bits above 16 are dropped by the
// casts, so a value over 0xFFFF loses its upper part here.
void PutWord(std::vector<BYTE>& v, UINT w)
{
    v.push_back((BYTE)(w & 0xFF));
    v.push_back((BYTE)(w >> 8));
}

// Low word first, then high word, so the bytes come out fully little-endian: 0x07D20000 becomes 00
// 00 D2 07, the same start as the pointers written as hexadecimal text further down.
void PutDword(std::vector<BYTE>& v, UINT d)
{
    PutWord(v, d & 0xFFFF);
    PutWord(v, d >> 16);
}

struct Link
{
    UINT nPage;
    WORD nSlot;
    // The offset counts from the start of the value, not of the piece: pieces of 8040, 8040 and
    // 1234 bytes carry the ends 8040, 16080 and 17314, and a piece's length is the difference from
    // the link before it.
    UINT nEnd;      // end offset recorded in the link
};

// A record address as links and text pointers hold it: page, file 1, slot.
void PutRecordId(std::vector<BYTE>& v, UINT nPage, WORD nSlot)
{
    PutDword(v, nPage);
    PutWord(v, 1);
    PutWord(v, nSlot);
}

// The 14-byte head of a large-value record, then the body.
std::vector<BYTE> LobRecord(WORD nKind, const std::vector<BYTE>& body)
{
    // The recorded length at offset 2 covers the head as well as the body, and the kind sits at
    // offset 12. DamagedRecordHeads patches bytes 2, 3 and 14 of the finished record, so it
    // depends on this layout.
    std::vector<BYTE> r;
    PutWord(r, 0x0008);
    PutWord(r, (UINT)(14 + body.size()));
    PutDword(r, 0x00070000);
    PutDword(r, 0);
    PutWord(r, nKind);
    r.insert(r.end(), body.begin(), body.end());
    return r;
}

std::vector<BYTE> DataRecord(const std::vector<BYTE>& data)
{
    return LobRecord(kLobKindData, data);
}

// The body holds a 2-byte data length, 4 further bytes and then the data, so the data starts at
// offset 20 of the record. Ten data bytes give a record of 14 + 6 + 10 = 30 bytes.
std::vector<BYTE> SmallRoot(const std::vector<BYTE>& data)
{
    std::vector<BYTE> body;
    PutWord(body, (UINT)data.size());
    PutDword(body, 0);
    body.insert(body.end(), data.begin(), data.end());
    return LobRecord(kLobKindSmallRoot, body);
}

// The links start at offset 24 (14 bytes of record head, 10 of root head) and take 12 bytes each.
// A non-negative nClaimed is written in place of the true link count, which lets a test build a
// root that promises more links than it carries.
std::vector<BYTE> LargeRoot(const std::vector<Link>& links, WORD nKind = kLobKindLargeRoot, int nClaimed = -1)
{
    std::vector<BYTE> body;
    PutWord(body, 5);
    PutWord(body, nClaimed >= 0 ? (UINT)nClaimed : (UINT)links.size());
    PutWord(body, 0);
    PutDword(body, 0);
    for (const Link& link : links) {
        PutDword(body, link.nEnd);
        PutRecordId(body, link.nPage, link.nSlot);
    }
    return LobRecord(nKind, body);
}

// Unlike the 12-byte links of a root, a link here takes 16 bytes, with 4 extra bytes between the
// end offset and the record address. The first link starts at offset 20 of the record.
std::vector<BYTE> InternalNode(const std::vector<Link>& links)
{
    std::vector<BYTE> body;
    PutWord(body, 501);
    PutWord(body, (UINT)links.size());
    PutWord(body, 0);
    for (const Link& link : links) {
        PutDword(body, link.nEnd);
        PutDword(body, 0);
        PutRecordId(body, link.nPage, link.nSlot);
    }
    return LobRecord(kLobKindInternal, body);
}

// The result is 16 bytes long: 8 bytes of head and the 8-byte record address. The address must
// come last, at offset 8, where the parser looks for page, file and slot.
std::vector<BYTE> TextPointer(UINT nPage, WORD nSlot)
{
    std::vector<BYTE> v;
    PutDword(v, 0x07D20000);
    PutDword(v, 0);
    PutRecordId(v, nPage, nSlot);
    return v;
}

// A head of 12 bytes followed by 12 bytes per link, so one link gives 24 bytes and two give 36.
// The kind must be the first byte, since the tests alter it there to make a root that is refused.
std::vector<BYTE> InRowRoot(BYTE nKind, BYTE nLevel, const std::vector<Link>& links)
{
    std::vector<BYTE> v = {nKind, nLevel, 0, 0};
    PutDword(v, 1);
    PutDword(v, 0x2CD6);
    for (const Link& link : links) {
        PutDword(v, link.nEnd);
        PutRecordId(v, link.nPage, link.nSlot);
    }
    return v;
}

// Byte i is seed + 7 * i modulo 256. Two patterns with different seeds differ at every position,
// so a piece that is dropped, repeated or read in the wrong order shows up when the bytes are
// compared.
std::vector<BYTE> Pattern(size_t n, BYTE seed)
{
    std::vector<BYTE> v(n);
    for (size_t i = 0; i < n; i++)
        v[i] = (BYTE)(seed + i * 7);
    return v;
}

// Joins the parts in the order given, which is the order in which the links of the value under
// test name them.
std::vector<BYTE> Concat(std::initializer_list<std::vector<BYTE>> parts)
{
    std::vector<BYTE> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A file of pages held in memory: text pages built record by record, and any raw page.
class MemoryFile : public ILargeValuePageSource
{
public:
    // Appends a record to text page nPage (created as type 3 when new); returns its slot.
    WORD Add(UINT nPage, const std::vector<BYTE>& record)
    {
        // The page must be fetched before its next free offset is read, because TextPage sets that
        // offset to 96 when it creates the page. The reference stays valid, as a std::map does not
        // move its elements.
        std::vector<BYTE>& page = TextPage(nPage);
        UINT nSlots = page[kSlotCountOffset] | (page[kSlotCountOffset + 1] << 8);
        UINT nOffset = m_nextOffset[nPage];
        // Records grow up from offset 96 while slot entries grow down from the end of the page, so
        // the new record has to end at or before the entry of its own slot. A record of 8040 data
        // bytes ends at 96 + 8054 = 8150, which leaves no room for a second one of that size.
        if (nOffset + record.size() > SlotEntryOffset(nSlots)) {
            ADD_FAILURE() << "record does not fit on page " << nPage;
            return 0xFFFF;
        }
        memcpy(page.data() + nOffset, record.data(), record.size());
        // The slot entry stores the record's offset low byte first, and the slot count is raised
        // after it. The old count is the slot number returned, so the first record on a new page
        // gets slot 0; several tests name slot 0 before the record exists.
        page[SlotEntryOffset(nSlots)] = (BYTE)(nOffset & 0xFF);
        page[SlotEntryOffset(nSlots) + 1] = (BYTE)(nOffset >> 8);
        page[kSlotCountOffset] = (BYTE)((nSlots + 1) & 0xFF);
        page[kSlotCountOffset + 1] = (BYTE)((nSlots + 1) >> 8);
        m_nextOffset[nPage] = nOffset + (UINT)record.size();
        return (WORD)nSlots;
    }

    // nType counts only when the page is created; an existing page keeps its type. The reference
    // leads to the stored page itself, so a caller can change header bytes and later reads see the
    // change.
    std::vector<BYTE>& TextPage(UINT nPage, BYTE nType = 3)
    {
        auto it = m_pages.find(nPage);
        if (it == m_pages.end()) {
            std::vector<BYTE> page(kPageSize, 0);
            page[0] = 1;
            page[1] = nType;
            it = m_pages.emplace(nPage, page).first;
            // Records begin behind the 96-byte page header.
            m_nextOffset[nPage] = 96;
        }
        return it->second;
    }

    // A page that was never added reads as failed and leaves pPage as it was. This is how the
    // tests present a link that points outside the file.
    bool ReadPage(UINT nPage, BYTE* pPage) override
    {
        reads++;
        auto it = m_pages.find(nPage);
        if (it == m_pages.end())
            return false;
        memcpy(pPage, it->second.data(), kPageSize);
        return true;
    }

    int reads = 0;

private:
    std::map<UINT, std::vector<BYTE>> m_pages;
    std::map<UINT, UINT> m_nextOffset;
};

class MemorySink : public ILargeValueSink
{
public:
    // Keeps the pieces in the order the reader delivers them and refuses none, so the collected
    // bytes show the order of the walk.
    bool Append(const BYTE* pBytes, UINT nLength) override
    {
        bytes.insert(bytes.end(), pBytes, pBytes + nLength);
        return true;
    }
    std::vector<BYTE> bytes;
};

struct WalkResult
{
    ELargeValueResult result;
    std::vector<BYTE> bytes;
};

// Runs one in-row value through a fresh reader and sink, so no walk sees records visited by
// another. It also checks on every walk, failed ones included, that the reader's own byte count
// agrees with what reached the sink.
WalkResult Walk(MemoryFile& file, const std::vector<BYTE>& inRow)
{
    MemorySink sink;
    CLargeValueReader reader(file, sink);
    ELargeValueResult result = reader.ReadInRowValue(inRow.data(), (UINT)inRow.size());
    EXPECT_EQ(reader.GetBytesDelivered(), sink.bytes.size());
    return {result, sink.bytes};
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Pointer forms and records

TEST(LargeValueLayout, InRowPointerForms)
{
    ST_LobPointer link;
    ASSERT_TRUE(ParseTextPointer(TextPointer(0x77, 3).data(), 16, link));
    EXPECT_EQ(0x77u, link.nPage);
    EXPECT_EQ(3, link.nSlot);
    // One byte short of the 16 that a text pointer takes, so it must be refused.
    EXPECT_FALSE(ParseTextPointer(TextPointer(0x77, 3).data(), 15, link));

    struct RootCase
    {
        const char* name;
        std::vector<BYTE> bytes;
        bool bRoot;
        size_t nLinks;
    };
    // The sizes matter to the cases below: this root has 12 + 12 = 24 bytes and the next one 36.
    // Cutting them to 23, 30 or 12 bytes leaves a length that is not a head with one or more whole
    // links.
    std::vector<BYTE> oneLink = InRowRoot(2, 0, {{200, 0, 8000}});
    std::vector<BYTE> twoLinks = InRowRoot(4, 0, {{200, 0, 8040}, {201, 1, 10032}});
    std::vector<BYTE> wrongKind = twoLinks;
    wrongKind[0] = 3;
    const RootCase cases[] = {
        {"row-overflow pointer", oneLink, true, 1},
        {"(max) root of two links", twoLinks, true, 2},
        {"23 bytes", std::vector<BYTE>(oneLink.begin(), oneLink.end() - 1), false, 0},
        {"30 bytes", std::vector<BYTE>(twoLinks.begin(), twoLinks.begin() + 30), false, 0},
        {"kind 3", wrongKind, false, 0},
        {"head only", std::vector<BYTE>(oneLink.begin(), oneLink.begin() + 12), false, 0},
    };
    for (const RootCase& c : cases) {
        // The links are checked for refused roots too: a root that does not parse must leave the
        // list empty.
        BYTE nKind = 0;
        std::vector<ST_LargeValueLink> links;
        EXPECT_EQ(c.bRoot, ParseInRowRoot(c.bytes.data(), (UINT)c.bytes.size(), nKind, links)) << c.name;
        EXPECT_EQ(c.nLinks, links.size()) << c.name;
    }
    // The table above checks only the number of links. This second parse checks the fields of the
    // second link, which go wrong if the step from one link to the next is wrong.
    BYTE nKind = 0;
    std::vector<ST_LargeValueLink> links;
    ASSERT_TRUE(ParseInRowRoot(twoLinks.data(), (UINT)twoLinks.size(), nKind, links));
    EXPECT_EQ(201u, links[1].nPage);
    EXPECT_EQ(1, links[1].nSlot);
    EXPECT_EQ(10032u, links[1].nEndOffset);
}

TEST(LargeValueLayout, RecordsOfRealTextPages)
{
    SampleEngine pubs(L"2014_pubs.mdf", kVersion2008);
    ASSERT_TRUE(pubs.IsOpen());
    // The long text of publisher 0736: a large root of level 1 naming an internal node of nine data links.
    std::vector<BYTE> rootPage = pubs.Page(308);
    ST_LargeValueRecord record;
    ASSERT_EQ(kLobRecordOk, ParseLargeValueRecord(rootPage.data(), 3, record));
    EXPECT_EQ(kLobKindLargeRoot, record.nKind);
    ASSERT_EQ(1u, record.links.size());
    EXPECT_EQ(310u, record.links[0].nPage);
    EXPECT_EQ(65071u, record.links[0].nEndOffset);

    std::vector<BYTE> nodePage = pubs.Page(310);
    ASSERT_EQ(kLobRecordOk, ParseLargeValueRecord(nodePage.data(), 0, record));
    EXPECT_EQ(kLobKindInternal, record.nKind);
    ASSERT_EQ(9u, record.links.size());
    EXPECT_EQ(312u, record.links[0].nPage);
    EXPECT_EQ(8040u, record.links[0].nEndOffset);
    // End offsets count from the start of the value, so the last data link ends where the root's
    // single link to this node ends, at 65071.
    EXPECT_EQ(65071u, record.links[8].nEndOffset);
    EXPECT_FALSE(record.bLinksCut);

    SampleEngine northwind(L"2008_northwnd.mdf", kVersion2008);
    std::vector<BYTE> page = northwind.Page(119);
    ASSERT_EQ(kLobRecordOk, ParseLargeValueRecord(page.data(), 11, record));
    EXPECT_EQ(kLobKindSmallRoot, record.nKind);
    // The 14 bytes are the seven UTF-16 characters of "Cheeses", which
    // ReadLobValueKeepsOneRecordInTheBuffer reads through a pointer to this same slot 11.
    EXPECT_EQ(14u, record.nDataLength);
    EXPECT_EQ(kLobRecordOk, ParseLargeValueRecord(page.data(), 0, record));
    EXPECT_EQ(kLobKindData, record.nKind);
    EXPECT_EQ(86u, record.nDataLength);
    EXPECT_EQ(kLobRecordNoSlot, ParseLargeValueRecord(page.data(), 22, record)) << "beyond the slot count";
    EXPECT_EQ(kLobRecordNotTextPage, ParseLargeValueRecord(northwind.Page(126).data(), 0, record));

    // A page of 2005_pubs that holds garbage, taken for a text page: every slot parses to some outcome, none
    // reads outside the page.
    SampleEngine old(L"2005_pubs.mdf", 1);
    std::vector<BYTE> garbage = old.Page(247);
    ASSERT_FALSE(garbage.empty());
    // The garbage is given a valid header version and page type so that it gets past the page
    // checks and the slots and record heads are what is tested.
    garbage[kHeaderVersionOffset] = kPageHeaderVersion;
    garbage[kPageTypeOffset] = kPageTypeTextTree;
    int nDamaged = 0;
    // An 8192-byte page has room for at most 4096 slot entries of two bytes. Going up to 4099 also
    // asks for slots whose entry would lie before the start of the page.
    for (UINT slot = 0; slot < 4100; slot++) {
        ELargeValueRecordParse parse = ParseLargeValueRecord(garbage.data(), (WORD)slot, record);
        if (parse == kLobRecordDamaged)
            nDamaged++;
        if (parse == kLobRecordOk && (record.nKind == kLobKindData || record.nKind == kLobKindSmallRoot)) {
            EXPECT_LE(record.nDataOffset + record.nDataLength, kPageSize);
        }
    }
    // Guards the loop itself: if the page were refused as a whole, each slot would pass without a
    // single record head being examined.
    EXPECT_GT(nDamaged, 100);
}

TEST(LargeValueLayout, DamagedRecordHeads)
{
    struct Case
    {
        const char* name;
        std::vector<BYTE> record;
        UINT nOffset;
        ELargeValueRecordParse expected;
    };
    std::vector<BYTE> longLength = DataRecord(Pattern(10, 1));
    // The length becomes 0x1FFF = 8191, so a record at offset 96 would end at 8287, beyond the
    // page's 8192 bytes.
    longLength[2] = 0xFF;
    longLength[3] = 0x1F;
    std::vector<BYTE> shortLength = DataRecord(Pattern(10, 1));
    // 13 is one byte less than the record head alone.
    shortLength[2] = 13;
    shortLength[3] = 0;
    std::vector<BYTE> smallRootTooLong = SmallRoot(Pattern(10, 1));
    // Byte 14 is the low byte of the small root's own data length. It now claims 200 bytes in a
    // record that holds 10, while the record length in the head stays right.
    smallRootTooLong[14] = 200;
    std::vector<BYTE> unknown = LobRecord(8, Pattern(70, 1));
    const Case cases[] = {
        {"data", DataRecord(Pattern(10, 1)), 96, kLobRecordOk},
        {"length past the page", longLength, 96, kLobRecordDamaged},
        {"length below the head", shortLength, 96, kLobRecordDamaged},
        {"small root longer than its record", smallRootTooLong, 96, kLobRecordDamaged},
        {"head past the page", DataRecord(Pattern(1, 1)), 8180, kLobRecordDamaged},
        {"released record", unknown, 96, kLobRecordUnknownKind},
    };
    for (const Case& c : cases) {
        // The page is built by hand because MemoryFile::Add chooses the offset itself, and these
        // cases need a record at any offset, even 8180, where only 12 bytes are left for a 14-byte
        // head.
        std::vector<BYTE> page(kPageSize, 0);
        page[0] = 1;
        page[1] = 3;
        page[kSlotCountOffset] = 1;
        page[kPageSize - 2] = (BYTE)(c.nOffset & 0xFF);
        page[kPageSize - 1] = (BYTE)(c.nOffset >> 8);
        // The copy stops in front of the slot entry in the last two bytes, which would otherwise
        // be overwritten by the record at 8180. Of that 15-byte record, 10 bytes are written.
        for (size_t i = 0; i < c.record.size() && c.nOffset + i < kPageSize - 2; i++)
            page[c.nOffset + i] = c.record[i];
        ST_LargeValueRecord record;
        EXPECT_EQ(c.expected, ParseLargeValueRecord(page.data(), 0, record)) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------------------
// The walk on values built in memory

TEST(LargeValueWalk, EveryRecordKindInOrder)
{
    MemoryFile file;
    std::vector<BYTE> a = Pattern(8040, 1), b = Pattern(8040, 2), c = Pattern(1234, 3);
    // Children stored on other pages and out of order: the links decide the order.
    WORD sc = file.Add(12, DataRecord(c));
    // Each record of 8040 data bytes needs a page of its own, while the short third piece leaves
    // room for the root on page 12.
    WORD sa = file.Add(10, DataRecord(a));
    WORD sb = file.Add(11, DataRecord(b));
    WORD root = file.Add(12, LargeRoot({{10, sa, 8040}, {11, sb, 16080}, {12, sc, 17314}}));
    WalkResult large = Walk(file, TextPointer(12, root));
    EXPECT_EQ(kLargeValueComplete, large.result);
    EXPECT_EQ(Concat({a, b, c}), large.bytes);

    // The SQL Server 2000 large root has the same layout.
    WORD root2000 = file.Add(13, LargeRoot({{12, sc, 1234}, {10, sa, 9274}}, kLobKindLargeRoot2000));
    EXPECT_EQ(Concat({c, a}), Walk(file, TextPointer(13, root2000)).bytes);

    WORD small = file.Add(13, SmallRoot(Pattern(10, 9)));
    WalkResult smallRoot = Walk(file, TextPointer(13, small));
    EXPECT_EQ(kLargeValueComplete, smallRoot.result);
    EXPECT_EQ(Pattern(10, 9), smallRoot.bytes);

    // A length of zero is a complete value with no bytes and must not be confused with a value
    // that was not found.
    WORD empty = file.Add(13, SmallRoot({}));
    WalkResult emptyRoot = Walk(file, TextPointer(13, empty));
    EXPECT_EQ(kLargeValueComplete, emptyRoot.result) << "an empty text value";
    EXPECT_TRUE(emptyRoot.bytes.empty());
}

TEST(LargeValueWalk, RowOverflowAndMaxRoots)
{
    MemoryFile file;
    // varchar(8000) moved out of its row: one link to one data record.
    std::vector<BYTE> overflow = Pattern(8000, 5);
    WORD s = file.Add(40, DataRecord(overflow));
    WalkResult rowOverflow = Walk(file, InRowRoot(kInRowRootRowOverflow, 0, {{40, s, 8000}}));
    EXPECT_EQ(kLargeValueComplete, rowOverflow.result);
    EXPECT_EQ(overflow, rowOverflow.bytes);

    // A (max) root of level 1: two internal nodes of two data records each.
    std::vector<BYTE> d[4] = {Pattern(8040, 10), Pattern(8040, 11), Pattern(8040, 12), Pattern(77, 13)};
    WORD s0 = file.Add(50, DataRecord(d[0])), s1 = file.Add(51, DataRecord(d[1]));
    WORD s2 = file.Add(52, DataRecord(d[2])), s3 = file.Add(53, DataRecord(d[3]));
    // The end offsets below the second node go on from the first: 16080 + 8040 = 24120, and 77
    // more make 24197, the end the root records for that node.
    WORD n0 = file.Add(60, InternalNode({{50, s0, 8040}, {51, s1, 16080}}));
    WORD n1 = file.Add(60, InternalNode({{52, s2, 24120}, {53, s3, 24197}}));
    WalkResult maxRoot = Walk(file, InRowRoot(kInRowRootLargeValue, 1, {{60, n0, 16080}, {60, n1, 24197}}));
    EXPECT_EQ(kLargeValueComplete, maxRoot.result);
    EXPECT_EQ(Concat({d[0], d[1], d[2], d[3]}), maxRoot.bytes);

    // Nested nodes below a large root: every piece of every level is appended, none dropped.
    WORD inner = file.Add(61, InternalNode({{53, s3, 77}, {50, s0, 8117}}));
    WORD outer = file.Add(62, InternalNode({{61, inner, 8117}, {51, s1, 16157}}));
    WORD top = file.Add(63, LargeRoot({{62, outer, 16157}, {52, s2, 24197}}));
    WalkResult nested = Walk(file, TextPointer(63, top));
    EXPECT_EQ(kLargeValueComplete, nested.result);
    EXPECT_EQ(Concat({d[3], d[0], d[1], d[2]}), nested.bytes);
}

TEST(LargeValueWalk, LoopsEndTheWalk)
{
    MemoryFile file;
    // A node that names itself.
    WORD self = file.Add(70, InternalNode({{70, 0, 100}}));
    EXPECT_EQ(kLargeValueLoop, Walk(file, TextPointer(70, self)).result);

    // Two nodes naming each other, with data in between.
    WORD data = file.Add(71, DataRecord(Pattern(100, 1)));
    // The first node delivers 100 bytes before the walk enters the second, which leads back to it.
    // Data already delivered does not turn the result into a partial value.
    file.Add(72, InternalNode({{71, data, 100}, {73, 0, 200}}));
    file.Add(73, InternalNode({{72, 0, 100}}));
    EXPECT_EQ(kLargeValueLoop, Walk(file, TextPointer(72, 0)).result);

    // A large root whose link names the root again.
    WORD root = file.Add(74, LargeRoot({{71, data, 100}, {74, 0, 200}}));
    EXPECT_EQ(kLargeValueLoop, Walk(file, TextPointer(74, root)).result);

    // One data record named twice in one value.
    WORD twice = file.Add(75, LargeRoot({{71, data, 100}, {71, data, 200}}));
    EXPECT_EQ(kLargeValueLoop, Walk(file, TextPointer(75, twice)).result);

    // An in-row root whose links name the same record.
    EXPECT_EQ(kLargeValueLoop, Walk(file, InRowRoot(4, 0, {{71, data, 100}, {71, data, 200}})).result);
}

TEST(LargeValueWalk, DepthIsCapped)
{
    MemoryFile file;
    WORD data = file.Add(100, DataRecord(Pattern(10, 1)));
    // A chain of internal nodes, each naming the next: far deeper than any real tree.
    UINT nLevels = kMaxLargeValueDepth + 4;
    for (UINT i = 0; i < nLevels; i++) {
        UINT nChild = (i + 1 < nLevels) ? 101 + i + 1 : 100;
        file.Add(101 + i, InternalNode({{nChild, (WORD)(nChild == 100 ? data : 0), 10}}));
    }
    EXPECT_EQ(kLargeValueTooDeep, Walk(file, TextPointer(101, 0)).result);

    // A chain that fits is read whole.
    MemoryFile shallow;
    WORD d = shallow.Add(100, DataRecord(Pattern(10, 1)));
    shallow.Add(101, InternalNode({{102, 0, 10}}));
    shallow.Add(102, InternalNode({{100, d, 10}}));
    WalkResult ok = Walk(shallow, TextPointer(101, 0));
    EXPECT_EQ(kLargeValueComplete, ok.result);
    EXPECT_EQ(Pattern(10, 1), ok.bytes);
}

TEST(LargeValueWalk, PointersThatLeadNowhere)
{
    MemoryFile file;
    std::vector<BYTE> a = Pattern(300, 1), c = Pattern(400, 3);
    WORD sa = file.Add(20, DataRecord(a));
    WORD sc = file.Add(20, DataRecord(c));
    // Asking for page 21 creates it as an empty text page; the reference is then used to turn its
    // type into 1.
    std::vector<BYTE>& dataPage = file.TextPage(21);
    dataPage[1] = 1;    // a data page, not a text page

    struct Case
    {
        const char* name;
        std::vector<BYTE> inRow;
        ELargeValueResult expected;
        std::vector<BYTE> bytes;
    };
    // A value with no piece found is reported as not found, one with some pieces lost as partial.
    // In the last case the links end at 300, 600 and 1000 and the middle one is lost: 300 + 400 =
    // 700 bytes arrive, joined without a filler for the gap.
    const Case cases[] = {
        {"page outside the file", TextPointer(0x7FFFFFFF, 0), kLargeValueNotFound, {}},
        {"a data page", TextPointer(21, 0), kLargeValueNotFound, {}},
        {"slot beyond the slot count", TextPointer(20, 9), kLargeValueNotFound, {}},
        {"no pointer at all", Pattern(20, 1), kLargeValueNotFound, {}},
        {"every link outside", InRowRoot(4, 0, {{900000, 0, 10}, {900001, 0, 20}}), kLargeValueNotFound, {}},
        {"one link of three lost", InRowRoot(4, 0, {{20, sa, 300}, {5000000, 0, 600}, {20, sc, 1000}}),
         kLargeValuePartial, Concat({a, c})},
    };
    for (const Case& c : cases) {
        WalkResult walk = Walk(file, c.inRow);
        EXPECT_EQ(c.expected, walk.result) << c.name;
        EXPECT_EQ(c.bytes, walk.bytes) << c.name;
    }

    // A large root claiming more links than its record holds: the links it holds are read.
    WORD cut = file.Add(22, LargeRoot({{20, sa, 300}, {20, sc, 700}}, kLobKindLargeRoot, 40));
    WalkResult walk = Walk(file, TextPointer(22, cut));
    EXPECT_EQ(kLargeValuePartial, walk.result);
    EXPECT_EQ(Concat({a, c}), walk.bytes);
}

TEST(LargeValueWalk, RandomDamageOnRealTextPages)
{
    // Every text pointer of Northwind's Categories and Employees walked over text pages with random bytes
    // changed: each walk ends, within the limits.
    SampleEngine sample(L"2008_northwnd.mdf", kVersion2008);
    ASSERT_TRUE(sample.IsOpen());
    std::map<UINT, std::vector<BYTE>> original;
    std::vector<std::vector<BYTE>> pointers;
    for (UINT nDataPage : {126u, 220u}) {
        std::vector<BYTE> page = sample.Page(nDataPage);
        for (UINT slot = 0; slot < 9; slot++) {
            UINT nOffset = SampleEngine::SlotOffset(page, slot);
            ST_RecordLayout layout;
            if (nOffset == 0 || ParseDataRecord(page.data(), nOffset, layout) != kRecordRow)
                continue;
            // Variable columns are numbered from 1, so the loop includes nVariableCount.
            for (UINT k = 1; k <= layout.nVariableCount; k++) {
                UINT nStart = 0, nLength = 0;
                bool bComplex = false;
                // Only a column marked complex holds a pointer; the others hold their value in the
                // row. The bytes are copied because the page goes away at the end of the loop.
                if (GetVariableColumn(page.data(), layout, k, nStart, nLength, bComplex) && bComplex)
                    pointers.push_back(std::vector<BYTE>(page.begin() + nStart, page.begin() + nStart + nLength));
            }
        }
    }
    // Eight categories and nine employees with two large values each give 16 + 18 = 34. The exact
    // count keeps the test from passing on an empty list of pointers.
    ASSERT_EQ(34u, pointers.size());
    // Only text pages (types 3 and 4) are kept, so a damaged link that names another page finds
    // nothing there.
    for (UINT nPage = 100; nPage < 260; nPage++) {
        std::vector<BYTE> page = sample.Page(nPage);
        if (!page.empty() && (page[1] == 3 || page[1] == 4))
            original[nPage] = page;
    }

    // Serves private copies of the real pages, which the test can damage without touching the
    // sample. A page not in the map reads as failed.
    class DamagedFile : public ILargeValuePageSource
    {
    public:
        std::map<UINT, std::vector<BYTE>> pages;
        bool ReadPage(UINT nPage, BYTE* pPage) override
        {
            auto it = pages.find(nPage);
            if (it == pages.end())
                return false;
            memcpy(pPage, it->second.data(), kPageSize);
            return true;
        }
    };
    // A fixed seed makes the same damage on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 60; round++) {
        DamagedFile file;
        // Each round starts from the undamaged pages, so the damage does not pile up from round to
        // round.
        file.pages = original;
        for (auto& entry : file.pages) {
            int nFlips = (int)(random() % 12);
            // The page header is spared so that the pages are still taken for text pages; records
            // and slot entries can both be hit. The XOR value is never zero, so each step changes
            // its byte.
            for (int i = 0; i < nFlips; i++)
                entry.second[96 + random() % (kPageSize - 96)] ^= (BYTE)(1 + random() % 255);
        }
        for (const std::vector<BYTE>& pointer : pointers) {
            MemorySink sink;
            CLargeValueReader reader(file, sink);
            // The result is not checked, since random damage may lead to any outcome. What counts
            // is that the walk returns and its output stays bounded.
            reader.ReadInRowValue(pointer.data(), (UINT)pointer.size());
            // Pages 100 to 259 are 160 pages, so a walk may not deliver more bytes than all the
            // pages it could read from.
            ASSERT_LE(sink.bytes.size(), 160u * kPageSize);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// The engine's readers on the sample files

namespace {

// The bytes of variable column k of a record of a sample page.
std::vector<BYTE> VariableColumnOf(SampleEngine& sample, UINT nPage, UINT nSlot, UINT k)
{
    std::vector<BYTE> page = sample.Page(nPage);
    ST_RecordLayout layout;
    UINT nOffset = SampleEngine::SlotOffset(page, nSlot);
    // An empty result stands for a slot without a row or a row without column k, so a caller has
    // to test for it before looking at the first byte.
    if (nOffset == 0 || ParseDataRecord(page.data(), nOffset, layout) != kRecordRow)
        return std::vector<BYTE>();
    UINT nStart = 0, nLength = 0;
    bool bComplex = false;
    if (!GetVariableColumn(page.data(), layout, k, nStart, nLength, bComplex))
        return std::vector<BYTE>();
    return std::vector<BYTE>(page.begin() + nStart, page.begin() + nStart + nLength);
}

std::vector<BYTE> FileBytes(const CString& strPath)
{
    return ReadWholeFile(std::wstring((LPCWSTR)strPath));
}

}  // namespace

TEST(LargeValueReaders, ReadLobValueKeepsOneRecordInTheBuffer)
{
    SampleEngine sample(L"2008_northwnd.mdf", kVersion2008);
    ASSERT_TRUE(sample.IsOpen());
    // Categories 4, Description: a small root of 14 bytes, "Cheeses".
    std::vector<BYTE> pointer = HexBytes("0000d707000000007700000001000b00");
    // The pointer bytes read as page 0x77 = 119, file 1, slot 0x0B = 11. The buffer must come from
    // new[], because ReadLobValue takes the pointer by reference and may put another buffer in its
    // place; the caller frees whichever one it holds after the call.
    BYTE* pBuffer = new BYTE[16];
    memcpy(pBuffer, pointer.data(), 16);
    WORD nResult = sample.Engine().ReadLobValue(pBuffer, 16);
    ASSERT_EQ(14, nResult);
    EXPECT_EQ(L"Cheeses", Utf16(std::vector<BYTE>(pBuffer, pBuffer + 14)));
    // Two zero bytes follow the 14 bytes of the value, so the buffer can be read as a terminated
    // UTF-16 string.
    EXPECT_EQ(0, pBuffer[14]);
    EXPECT_EQ(0, pBuffer[15]);
    delete[] pBuffer;

    // Categories 1, Picture: a large root of two data links, through a spill file.
    pointer = HexBytes("0000d207000000007700000001000300");
    pBuffer = new BYTE[16];
    memcpy(pBuffer, pointer.data(), 16);
    nResult = sample.Engine().ReadLobValue(pBuffer, 16);
    // For a spilled value the result carries a flag bit, and the remaining bits give the length in
    // bytes of the file path now in the buffer. The flag has to be masked off before the result is
    // used as a length.
    ASSERT_TRUE(nResult & CCorvaneSQLParser::kLobValueSpilled);
    UINT nPathBytes = nResult & ~CCorvaneSQLParser::kLobValueSpilled;
    std::wstring path = Utf16(std::vector<BYTE>(pBuffer, pBuffer + nPathBytes));
    EXPECT_EQ(0, pBuffer[nPathBytes]);
    EXPECT_EQ(0, pBuffer[nPathBytes + 1]);
    EXPECT_EQ(10746u, ReadWholeFile(path).size());
    delete[] pBuffer;

    // Nothing to read: the buffer stays as it was.
    const char* nowhere[] = {"0000d207000000000000800001000300", "0000d207000000007e00000001000000",
                             "0000d207000000007700000001006300"};
    // The three pointers name page 0x00800000, far outside the file; slot 0 of page 126, which is
    // a data page; and slot 0x63 = 99 of text page 119, beyond its slot count.
    for (const char* hex : nowhere) {
        pointer = HexBytes(hex);
        pBuffer = new BYTE[16];
        memcpy(pBuffer, pointer.data(), 16);
        // Comparing the addresses shows that a failed read does not replace the caller's buffer.
        BYTE* pBefore = pBuffer;
        EXPECT_EQ(0, sample.Engine().ReadLobValue(pBuffer, 16)) << hex;
        EXPECT_EQ(pBefore, pBuffer);
        delete[] pBuffer;
    }
    BYTE* pNull = nullptr;
    EXPECT_EQ(0, sample.Engine().ReadLobValue(pNull, 16));
}

// A pointer that leads to no value is a lost value, counted with its column and listed in the error log under the
// table's name, as the record pass counts the values it cannot read; a value read whole counts nothing.
TEST(LargeValueReaders, ReadLobValueCountsAndLogsABrokenPointer)
{
    SampleEngine sample(L"2008_northwnd.mdf", kVersion2008);
    ASSERT_TRUE(sample.IsOpen());
    CCorvaneSQLParser& engine = sample.Engine();
    // Starts the damage counting for one table; EndTableRead below closes it and writes the log.
    engine.BeginTableRead();
    const char* pointers[] = {"0000d707000000007700000001000b00", "0000d207000000000000800001000300",
                              "0000d207000000007e00000001000000", "0000d207000000007700000001006300"};
    for (const char* hex : pointers) {
        std::vector<BYTE> pointer = HexBytes(hex);
        BYTE* pBuffer = new BYTE[16];
        memcpy(pBuffer, pointer.data(), 16);
        engine.ReadLobValue(pBuffer, 16, L"Picture");
        delete[] pBuffer;
    }
    // Eight bytes are too few for a 16-byte text pointer. The value must be counted as lost under
    // its own column name, like a pointer that leads nowhere.
    BYTE* pShort = new BYTE[8]();
    EXPECT_EQ(0, engine.ReadLobValue(pShort, 8, L"Description"));
    delete[] pShort;
    // The three broken pointers and the short one make four; the first pointer of the list is read
    // whole and adds nothing. The equal total shows that no other kind of lost value was counted.
    EXPECT_EQ(4u, engine.GetTableDamage().GetCount(kDamageValueNotFound));
    EXPECT_EQ(4u, engine.GetTableDamage().GetTotal(kDamageKindValue));

    // The name has to be set before EndTableRead, which writes it in front of the log lines
    // checked below.
    engine.m_strCurrentObject = L"dbo.Categories";
    engine.EndTableRead();
    std::vector<BYTE> log = ReadWholeFile(std::wstring((LPCWSTR)CFileManager().GetColumnInfoPath(L"ErrorLog.txt")));
    std::string text(log.begin(), log.end());
    EXPECT_NE(std::string::npos, text.find("dbo.Categories:  4 values lost: its pointer leads to no large-value record"))
        << text;
    EXPECT_NE(std::string::npos,
              text.find("dbo.Categories:  value lost in column Picture: its pointer leads to no large-value record"))
        << text;
    EXPECT_NE(std::string::npos, text.find("value lost in column Description")) << text;
}

TEST(LargeValueReaders, SpillFilesOfEveryForm)
{
    SampleEngine sample(L"2008_northwnd.mdf", kVersion2008);
    ASSERT_TRUE(sample.IsOpen());
    CCorvaneSQLParser& engine = sample.Engine();

    // A value held by one small root still gets its own spill file.
    std::vector<BYTE> cheeses = HexBytes("0000d707000000007700000001000b00");
    // ReadLobValue returns this same value in the buffer; the chain reader writes a file for it
    // whatever its size.
    CString strPath = engine.SpoolLobChain(cheeses.data(), 16);
    ASSERT_FALSE(strPath.IsEmpty());
    EXPECT_EQ(L"Cheeses", Utf16(FileBytes(strPath)));

    // A row-overflow value too short to hold a link leads to no value: it is lost, not empty.
    std::vector<BYTE> shortValue(23, 0);
    // Kind 2 marks a row-overflow value, and 23 bytes are one short of a 12-byte head with one
    // 12-byte link.
    shortValue[0] = 2;
    // Preset to the opposite outcome, so the check below passes only if the call sets the result.
    ELargeValueResult result = kLargeValueComplete;
    strPath = engine.SpoolRowOverflowValue(shortValue.data(), 23, &result);
    EXPECT_TRUE(strPath.IsEmpty());
    EXPECT_EQ(kLargeValueNotFound, result);

    // A text pointer handed to the row-overflow reader, an in-row root handed to the chain reader: both read.
    std::vector<BYTE> picture = HexBytes("0000d207000000007700000001000300");
    EXPECT_EQ(10746u, FileBytes(engine.SpoolRowOverflowValue(picture.data(), 16)).size());
}

TEST(LargeValueReaders, MaxValuesOfTheCatalog)
{
    // The definitions in SysObjValues are varbinary(max) values: in-row roots of two and three data links.
    struct MaxSample
    {
        const wchar_t* file;
        int nVersion;
        UINT nPage;
        UINT nSlot;
        UINT nBytes;
        const char* head;
        const char* tail;
    };
    // With at most 8040 bytes in a data record, 10032 bytes need two links and 20609 need three.
    // Head and tail are compared as well, so a missing or misplaced first or last piece is noticed
    // even when the size is right.
    const MaxSample samples[] = {
        {L"2005_pubs.mdf", 1, 26, 1, 10032, "07000000947c1a00ed960000a3010000", "00000108b2000000"},
        {L"2014_pubs.mdf", kVersion2008, 24, 0, 20609, "07000000bca11a0188a60000d6080000", "d608000000000000"},
    };
    for (const MaxSample& s : samples) {
        SampleEngine sample(s.file, s.nVersion);
        ASSERT_TRUE(sample.IsOpen());
        std::vector<BYTE> root = VariableColumnOf(sample, s.nPage, s.nSlot, 2);
        // VariableColumnOf returns nothing when the slot or column is absent; the test for empty
        // keeps root[0] from being read then.
        ASSERT_EQ(kInRowRootLargeValue, root.empty() ? 0 : root[0]);
        // Both readers must accept the in-row root and give the same bytes, since either may be
        // handed one.
        for (bool bChainReader : {false, true}) {
            CString strPath = bChainReader ? sample.Engine().SpoolLobChain(root.data(), (UINT)root.size())
                                           : sample.Engine().SpoolRowOverflowValue(root.data(), (UINT)root.size());
            std::vector<BYTE> value = FileBytes(strPath);
            EXPECT_EQ(s.nBytes, value.size()) << "none of them comes out empty";
            EXPECT_TRUE(StartsWith(value, HexBytes(s.head)));
            EXPECT_TRUE(EndsWith(value, HexBytes(s.tail)));
        }
    }
}

TEST(LargeValueReaders, DamagedChainsInACopyOfTheFile)
{
    ScratchDir scratch(L"lob");
    std::wstring copy = CopyTestMdf(L"2008_northwnd.mdf", scratch.Path());

    // The Picture of category 1 has its large root in slot 3 of page 119; point its second link back at the root.
    {
        // The file is opened without sharing, so this handle has to be closed before the engine
        // opens the copy below.
        HANDLE hFile = CreateFileW(copy.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, hFile);
        std::vector<BYTE> page(kPageSize);
        LARGE_INTEGER at;
        at.QuadPart = 119LL * kPageSize;
        DWORD nDone = 0;
        SetFilePointerEx(hFile, at, nullptr, FILE_BEGIN);
        ReadFile(hFile, page.data(), kPageSize, &nDone, nullptr);
        UINT nRoot = SampleEngine::SlotOffset(page, 3);
        ASSERT_NE(0u, nRoot);
        // Skips the root's head and its first link, which stays intact. The walk therefore finds
        // real data before it comes back to the root.
        UINT nLink2 = nRoot + kLobLargeRootLinksOffset + kOverflowEntrySize;
        page[nLink2 + kOverflowEntryPageOffset] = 119;
        page[nLink2 + kOverflowEntryPageOffset + 1] = 0;
        page[nLink2 + kOverflowEntrySlotOffset] = 3;
        page[nLink2 + kOverflowEntrySlotOffset + 1] = 0;
        SetFilePointerEx(hFile, at, nullptr, FILE_BEGIN);
        WriteFile(hFile, page.data(), kPageSize, &nDone, nullptr);
        CloseHandle(hFile);
    }

    SampleEngine sample(copy.c_str(), kVersion2008, true);
    ASSERT_TRUE(sample.IsOpen());
    std::vector<BYTE> picture = HexBytes("0000d207000000007700000001000300");
    ELargeValueResult result = kLargeValueComplete;
    CString strPath = sample.Engine().SpoolLobChain(picture.data(), 16, &result);
    // The first link still leads to data, but a looping value is given up as a whole and no path
    // to a shortened file is returned.
    EXPECT_TRUE(strPath.IsEmpty()) << "a chain that loops gives no value";
    EXPECT_EQ(kLargeValueLoop, result);

    BYTE* pBuffer = new BYTE[16];
    memcpy(pBuffer, picture.data(), 16);
    // Counting starts here, so that the read below can be checked to add exactly one damaged
    // value, recorded as a loop and not as a value not found.
    sample.Engine().BeginTableRead();
    EXPECT_EQ(0, sample.Engine().ReadLobValue(pBuffer, 16));
    EXPECT_EQ(1u, sample.Engine().GetTableDamage().GetCount(kDamageValueLoop));
    delete[] pBuffer;

    // The other values of the copy are untouched.
    std::vector<BYTE> second = HexBytes("0000d407000000007700000001000700");
    EXPECT_EQ(10746u, FileBytes(sample.Engine().SpoolLobChain(second.data(), 16)).size());

    // A pointer past the end of the file.
    std::vector<BYTE> outside = TextPointer(0x00FFFFFF, 0);
    strPath = sample.Engine().SpoolLobChain(outside.data(), 16, &result);
    EXPECT_TRUE(strPath.IsEmpty());
    EXPECT_EQ(kLargeValueNotFound, result);
}

} // namespace largevalues_test
