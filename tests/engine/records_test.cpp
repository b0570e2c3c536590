// Record decoding: the record header and its parts (RecordLayout.h), the cells of a record (DecodeRecordRow,
// CCorvaneSQLParser::DecodeRecord) on records built in memory and on real records of the sample files, and
// damaged records.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "ColumnInfoLayout.h"
#include "RecordLayout.h"
#include "sample_pages.h"

namespace {

const int kVersion2008 = 2;

// Builds a record byte by byte and places it in a page at a chosen offset.
class RecordBuilder
{
public:
    // Values arrive as int so that callers can mix hex literals, loop counters and characters
    // without narrowing errors. The cast keeps the low eight bits. Like the other appenders it
    // returns the builder itself, which lets a record be written as one chain in storage order.
    RecordBuilder& Bytes(std::initializer_list<int> bytes)
    {
        for (int b : bytes)
            m_bytes.push_back((BYTE)b);
        return *this;
    }
    RecordBuilder& Word(UINT w)
    {
        // Low byte first, the order record fields have on disk: Word(0x8020) appends 20 80. Bits
        // above the sixteenth are dropped by the second cast.
        m_bytes.push_back((BYTE)(w & 0xFF));
        m_bytes.push_back((BYTE)(w >> 8));
        return *this;
    }
    RecordBuilder& Dword(UINT d)
    {
        // The low word goes first, so Dword(0x01020304) appends 04 03 02 01.
        Word(d & 0xFFFF);
        return Word(d >> 16);
    }
    // The terminating zero is not appended. The record's end offsets alone say where a value
    // stops, and an extra byte would shift whatever is appended next.
    RecordBuilder& Text(const char* psz)
    {
        while (*psz)
            m_bytes.push_back((BYTE)*psz++);
        return *this;
    }
    size_t Size() const { return m_bytes.size(); }
    const std::vector<BYTE>& Data() const { return m_bytes; }

    // A data page (type 1) holding the record in slot 0 at nOffset.
    std::vector<BYTE> Page(UINT nOffset = 96) const
    {
        // Bytes the record does not cover stay zero, so a parser that runs beyond the record reads
        // zeros here and not leftovers of another test.
        std::vector<BYTE> page(kPageSize, 0);
        page[0] = 1;
        page[1] = 1;
        page[kSlotCountOffset] = 1;
        // Only the copied length is limited to the page; nOffset itself must lie inside it. Tests
        // place records near the end on purpose, for example at 8170, to make a value run past
        // byte 8192.
        size_t n = std::min(m_bytes.size(), (size_t)(kPageSize - nOffset));
        memcpy(page.data() + nOffset, m_bytes.data(), n);
        // Slot 0 is the last two bytes of the page, low byte first. Offset 96 is stored as 60 00,
        // and 8170 (0x1FEA) as EA 1F.
        page[kPageSize - 2] = (BYTE)(nOffset & 0xFF);
        page[kPageSize - 1] = (BYTE)(nOffset >> 8);
        return page;
    }

private:
    std::vector<BYTE> m_bytes;
};

// Records complex values handed over for spilling and answers a fixed path.
class FakeSpiller : public IComplexValueSpiller
{
public:
    // Stores a copy of the bytes, so a test can inspect or count calls after the page is gone. The
    // outcome comes from the preset result: a usable one gives the fixed path, any other gives an
    // empty path, and the decoder has to turn that pair into a cell.
    CString SpillComplexValue(const BYTE* pValue, UINT nLength, UINT nType, ELargeValueResult& eResult) override
    {
        eResult = result;
        calls.push_back(std::vector<BYTE>(pValue, pValue + nLength));
        return LargeValueUsable(result) ? _T("C:\\spill\\value") : _T("");
    }
    std::vector<std::vector<BYTE>> calls;
    ELargeValueResult result = kLargeValueComplete;   // what the walk of every value ends with
};

// Keeps what the decoder reports.
class RecordingDamage : public IRecordDamageSink
{
public:
    // Appends in call order with the zero-based column index, so comparing the whole vector checks
    // the reason, the column and that nothing else was reported.
    void OnValueDamaged(size_t nColumn, EDamageReason eReason) override { values.push_back({nColumn, eReason}); }
    std::vector<std::pair<size_t, EDamageReason>> values;
};

// The defaults describe previewing without a spiller. The damage sink is not set here; a test that
// checks reports assigns pDamage itself before decoding.
ST_RecordDecodeContext Context(IComplexValueSpiller* pSpiller = nullptr, bool bExport = false, int nVersion = kVersion2008)
{
    ST_RecordDecodeContext context;
    context.nSqlVersion = nVersion;
    context.bSpillEveryComplexValue = bExport;
    context.pSpiller = pSpiller;
    return context;
}

// nOffset must be the offset the page was built with; the slot array is not consulted. Both
// default to 96, the first byte after the page header.
ERecordParse Decode(const std::vector<BYTE>& page, const ST_TableDefinition& table, RowCells& cells,
                    const ST_RecordDecodeContext& context, UINT nOffset = 96)
{
    return DecodeRecordRow(page.data(), nOffset, table, context, cells.Row());
}

// Gives the stored form of a 32-bit value for comparison with a cell's raw bytes: 7 becomes 07 00
// 00 00.
std::vector<BYTE> Le32(UINT v)
{
    return {(BYTE)v, (BYTE)(v >> 8), (BYTE)(v >> 16), (BYTE)(v >> 24)};
}

// Customers of Northwind (SQL Server 2008, page 195 of its sample file): nchar(5) and ten nvarchar columns.
std::unique_ptr<ST_TableDefinition> NorthwindCustomersTable()
{
    // Each entry is type, length in bytes, physical column id, offset, bit position and wanted
    // flag. A positive offset is a position in the fixed part of the record; a negative one
    // numbers the variable columns, so -1 is the first. nchar(5) takes 10 bytes at offset 4.
    std::vector<ColumnLayout> columns = {{kSqlTypeNChar, 10, 1, 4, 0, 1}};
    // Physical ids run one ahead of the variable numbers because the nchar column has id 1. The
    // last pass, k = 10, yields id 11 at offset -10.
    for (short k = 1; k <= 10; k++)
        columns.push_back({kSqlTypeNVarChar, 120, (short)(1 + k), (short)-k, 0, 1});
    return MakeTable(columns);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// The record header

// Status 0x30, F = 12, N = 3, null bitmap 0x04, one variable column ending at 32 with the complex bit.
RecordBuilder ExampleRecord()
{
    RecordBuilder r;
    // Sizes add up to 2 + 2 + 4 + 4 + 2 + 1 + 2 + 2 = 19, so variable data starts at 19. In the
    // end offset 0x8020 the top bit is the complex flag and the rest, 0x20, is 32.
    r.Bytes({0x30, 0x00}).Word(12).Dword(7).Dword(9).Word(3).Bytes({0x04}).Word(1).Word(0x8020);
    // Padding up to the declared end leaves 13 value bytes, at 19 to 31.
    while (r.Size() < 32)
        r.Bytes({0xAB});
    return r;
}

// Follows one record through all three readers: the parser fills the layout, and the null bitmap
// and variable-column readers work from that layout and the same page. The parse is asserted, not
// just expected, because the later calls mean nothing without a valid layout.
TEST(RecordLayout, ExampleRecordParts)
{
    std::vector<BYTE> page = ExampleRecord().Page();
    ST_RecordLayout layout;
    ASSERT_EQ(kRecordRow, ParseDataRecord(page.data(), 96, layout));
    EXPECT_EQ(12u, layout.nFixedEnd);
    EXPECT_EQ(3u, layout.nColumnCount);
    EXPECT_EQ(1u, layout.nVariableCount);

    // Columns are numbered from 1 and column c uses bit c - 1, so 0x04 marks column 3. The single
    // bitmap byte has room for eight flags, but the count of 3 limits which ones exist.
    ST_NullBitmap nulls = ReadNullBitmap(page.data(), layout);
    EXPECT_EQ(1u, nulls.nBytes);
    EXPECT_TRUE(nulls.Has(3));
    EXPECT_TRUE(nulls.IsNull(3));
    EXPECT_TRUE(nulls.Has(1));
    EXPECT_FALSE(nulls.IsNull(1));
    EXPECT_FALSE(nulls.Has(4)) << "no flag beyond the column count";
    EXPECT_FALSE(nulls.IsNull(4));

    UINT nPageOffset = 0, nLength = 0;
    bool bComplex = false;
    ASSERT_TRUE(GetVariableColumn(page.data(), layout, 1, nPageOffset, nLength, bComplex));
    // Returned offsets are relative to the page, not to the record: 96 + 19 = 115.
    EXPECT_EQ(96u + 19, nPageOffset);
    EXPECT_EQ(13u, nLength);
    EXPECT_TRUE(bComplex);
    // Numbering starts at 1 here too, so both 0 and 2 must be refused for a record with one
    // variable column.
    EXPECT_FALSE(GetVariableColumn(page.data(), layout, 2, nPageOffset, nLength, bComplex));
    EXPECT_FALSE(GetVariableColumn(page.data(), layout, 0, nPageOffset, nLength, bComplex));
}

// One row of the header table: the leading bytes of a record, where they are placed, and the
// verdict expected from the parser. The name is printed when the verdict differs.
struct HeaderCase
{
    const char* name;
    std::vector<BYTE> bytes;
    UINT nOffset;
    ERecordParse expected;
};

TEST(RecordLayout, HeaderChecks)
{
    // The table separates three verdicts: a row, an intact record that is no table row (stub,
    // ghost, index), and damage. Limits are hit exactly. At 8182, F = 10 puts the column count at
    // 8192, just outside. At 8186, F = 4 puts it in the last two bytes, and its value 0x1000 asks
    // for a 512-byte bitmap starting at 8192. A variable count of 0x1388 means 5000 two-byte
    // entries, more than a page holds.
    const HeaderCase cases[] = {
        {"primary record", {0x30, 0, 8, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}, 96, kRecordRow},
        {"versioning tag", {0x70, 0, 8, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}, 96, kRecordRow},
        {"status B set", {0x30, 1, 8, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}, 96, kRecordDamaged},
        {"status A zero", {0x00, 0, 8, 0, 1, 0, 0, 0, 1, 0}, 96, kRecordDamaged},
        {"column count 0", {0x10, 0, 8, 0, 1, 0, 0, 0, 0, 0, 0}, 96, kRecordDamaged},
        {"column count 8193", {0x10, 0, 8, 0, 1, 0, 0, 0, 0x01, 0x20, 0}, 96, kRecordDamaged},
        {"F = 0", {0x10, 0, 0, 0, 1, 0}, 96, kRecordDamaged},
        {"F = 3", {0x10, 0, 3, 0, 1, 0}, 96, kRecordDamaged},
        {"F past the page", {0x10, 0, 0xF0, 0x1F, 1, 0}, 96, kRecordDamaged},
        {"column count at the page end", {0x10, 0, 10, 0, 1, 0}, 8182, kRecordDamaged},
        {"null bitmap past the page", {0x10, 0, 4, 0, 0x00, 0x10}, 8186, kRecordDamaged},
        {"variable array past the page", {0x30, 0, 4, 0, 1, 0, 0, 0x88, 0x13}, 96, kRecordDamaged},
        {"forwarding stub", {0x04, 0x2A, 0, 0, 0, 1, 0, 3, 0}, 96, kRecordNoRow},
        {"ghost data record", {0x3C, 0, 8, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}, 96, kRecordNoRow},
        {"ghost version record", {0x1E, 0, 8, 0, 1, 0, 0, 0, 1, 0, 0}, 96, kRecordNoRow},
        {"index record", {0x16, 0, 8, 0, 1, 0, 0, 0, 1, 0, 0}, 96, kRecordNoRow},
        {"offset in the header", {0x30, 0, 8, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}, 95, kRecordDamaged},
        {"offset at the page end", {0x30, 0}, 8190, kRecordDamaged},
    };
    for (const HeaderCase& c : cases) {
        // A fresh page for each case keeps bytes of a longer record from completing a shorter one
        // that follows.
        std::vector<BYTE> page(kPageSize, 0);
        page[0] = 1;
        page[1] = 1;
        // Stops at the page end as well, so a case near it cannot write outside the vector.
        for (size_t i = 0; i < c.bytes.size() && c.nOffset + i < kPageSize; i++)
            page[c.nOffset + i] = c.bytes[i];
        ST_RecordLayout layout;
        EXPECT_EQ(c.expected, ParseDataRecord(page.data(), c.nOffset, layout)) << c.name;
    }
}

// A page whose last byte is followed by memory that cannot be read: a parser reading one byte past the page
// ends the test with an access violation.
class GuardedPage
{
public:
    GuardedPage()
    {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        // Protection works on whole system pages, so the guard needs at least one. It starts
        // exactly behind the data because 8192 is a multiple of the usual 4096-byte system page.
        m_nGuard = info.dwPageSize;
        // Data and guard are reserved as one region, which makes them adjacent; two separate
        // allocations could leave readable memory between them.
        m_pBase = (BYTE*)VirtualAlloc(nullptr, kPageSize + m_nGuard, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        DWORD nOld = 0;
        if (m_pBase != nullptr)
            VirtualProtect(m_pBase + kPageSize, m_nGuard, PAGE_NOACCESS, &nOld);
    }
    // MEM_RELEASE requires a size of 0 and gives back the whole region from its base, guard
    // included. The object owns that region, so it must not be copied.
    ~GuardedPage() { VirtualFree(m_pBase, 0, MEM_RELEASE); }
    // Null when the allocation failed; the caller has to check before writing.
    BYTE* Data() { return m_pBase; }

private:
    BYTE* m_pBase;
    DWORD m_nGuard;
};

// A record header starting at 8189, the last offset a slot may name: its column-count offset F would be read
// from bytes 8191 and 8192, one past the page.
TEST(RecordLayout, HeaderAtTheLastOffsetReadsNothingPastThePage)
{
    GuardedPage guarded;
    BYTE* pPage = guarded.Data();
    ASSERT_NE(nullptr, pPage);
    memset(pPage, 0, kPageSize);
    // Covers the last four offsets, 8186 to 8189. At 8186 F still lies inside the page, at 8188 it
    // fills the last two bytes, and at 8189 only its first byte is left.
    for (UINT nOffset = kMaxRecordOffset - 3; nOffset <= kMaxRecordOffset; nOffset++) {
        for (BYTE nStatus : {0x10, 0x30, 0x70}) {
            // Filling with 0xFF makes F read as 0xFFFF wherever both of its bytes are present, so
            // these headers are refused for their value and the one at 8189 for its position. The
            // status bytes are written afterwards because the fill covers them.
            memset(pPage + nOffset, 0xFF, kPageSize - nOffset);
            pPage[nOffset] = nStatus;
            pPage[nOffset + 1] = 0;
            ST_RecordLayout layout;
            EXPECT_EQ(kRecordDamaged, ParseDataRecord(pPage, nOffset, layout)) << nOffset;
        }
    }
}

TEST(RecordLayout, VariableColumnSpans)
{
    // Three variable columns: "ab", an empty one, and one whose end lies before its start.
    RecordBuilder r;
    // The header takes 2 + 2 + 2 + 1 + 2 + 6 = 15 bytes. Column 1 spans 15 to 17, column 2 spans
    // 17 to 17, and column 3 would span 17 to 15. Without a test for that order, the unsigned
    // length of the third would become huge.
    r.Bytes({0x30, 0}).Word(4).Word(1).Bytes({0}).Word(3).Word(17).Word(17).Word(15).Text("ab");
    std::vector<BYTE> page = r.Page();
    ST_RecordLayout layout;
    ASSERT_EQ(kRecordRow, ParseDataRecord(page.data(), 96, layout));
    UINT nOffset = 0, nLength = 0;
    // Starts as true so that the later check for false proves the call wrote it.
    bool bComplex = true;
    ASSERT_TRUE(GetVariableColumn(page.data(), layout, 1, nOffset, nLength, bComplex));
    EXPECT_EQ(2u, nLength);
    EXPECT_FALSE(bComplex);
    ASSERT_TRUE(GetVariableColumn(page.data(), layout, 2, nOffset, nLength, bComplex)) << "an empty value exists";
    EXPECT_EQ(0u, nLength);
    EXPECT_FALSE(GetVariableColumn(page.data(), layout, 3, nOffset, nLength, bComplex)) << "end before start";

    // A column ending past the page, in a record near the page end.
    RecordBuilder tail;
    // The end offset 0x1FFF is 8191 without the complex bit; added to the record's start at 8170
    // it gives 16361. The header itself is sound, so parsing succeeds and only the lookup of the
    // column fails.
    tail.Bytes({0x30, 0}).Word(4).Word(1).Bytes({0}).Word(1).Word(0x1FFF);
    std::vector<BYTE> tailPage = tail.Page(8170);
    ASSERT_EQ(kRecordRow, ParseDataRecord(tailPage.data(), 8170, layout));
    EXPECT_FALSE(GetVariableColumn(tailPage.data(), layout, 1, nOffset, nLength, bComplex));
}

TEST(RecordLayout, ForwardingStubAndForwardedRecord)
{
    RecordBuilder stub;
    // A stub is 9 bytes: the status byte, a 4-byte page number, a 2-byte file number and a 2-byte
    // slot. It has no second status byte and no F, so the ordinary header rules do not apply to
    // it.
    stub.Bytes({0x04}).Dword(0x1234).Word(1).Word(7);
    std::vector<BYTE> page = stub.Page();
    UINT nPage = 0;
    WORD nFile = 0, nSlot = 0;
    ASSERT_TRUE(ReadForwardingStub(page.data(), 96, nPage, nFile, nSlot));
    EXPECT_EQ(0x1234u, nPage);
    EXPECT_EQ(1, nFile);
    EXPECT_EQ(7, nSlot);
    // A data record must be refused, or its F and column bytes would be taken for a page address.
    // The temporary page lives until the end of the statement, long enough for the call.
    EXPECT_FALSE(ReadForwardingStub(ExampleRecord().Page().data(), 96, nPage, nFile, nSlot));

    // A forwarded record: one variable column "xyz", then the 10-byte back pointer to the stub.
    RecordBuilder fwd;
    // Variable data starts at 17. The first entry ends at 20, giving "xyz"; the second ends at 30
    // and covers the ten bytes of the back pointer. The array counts two entries, yet the layout
    // must report one, since the last belongs to no column.
    fwd.Bytes({0x32, 0}).Word(8).Dword(42).Word(2).Bytes({0}).Word(2).Word(20).Word(0x8000 | 30).Text("xyz");
    fwd.Word(1024).Dword(0x99).Word(1).Word(0);
    page = fwd.Page();
    ST_RecordLayout layout;
    ASSERT_EQ(kRecordRow, ParseDataRecord(page.data(), 96, layout));
    EXPECT_TRUE(layout.bHasBackPointer);
    EXPECT_EQ(1u, layout.nVariableCount);
}

TEST(RecordLayout, SparseVector)
{
    // Columns 3 ("ab") and 9 (empty) and 12 ("xyz").
    RecordBuilder v;
    // After two leading words, the second being the column count, come three ids and three end
    // offsets: 4 + 6 + 6 = 16, where the data starts. Ends are counted from the start of the
    // vector, so column 3 is 16 to 18, column 9 is 18 to 18 and column 12 is 18 to 21.
    v.Word(5).Word(3).Word(3).Word(9).Word(12).Word(18).Word(18).Word(21).Text("ab").Text("xyz");
    const std::vector<BYTE>& bytes = v.Data();
    UINT nStart = 0, nLength = 0;
    ASSERT_TRUE(FindSparseColumn(bytes.data(), (UINT)bytes.size(), 3, nStart, nLength));
    EXPECT_EQ(16u, nStart);
    EXPECT_EQ(2u, nLength);
    ASSERT_TRUE(FindSparseColumn(bytes.data(), (UINT)bytes.size(), 9, nStart, nLength));
    EXPECT_EQ(0u, nLength);
    ASSERT_TRUE(FindSparseColumn(bytes.data(), (UINT)bytes.size(), 12, nStart, nLength));
    EXPECT_EQ(3u, nLength);
    // Column 4 lies between stored ids. A sparse column absent from the vector must give false,
    // which differs from the empty value of column 9.
    EXPECT_FALSE(FindSparseColumn(bytes.data(), (UINT)bytes.size(), 4, nStart, nLength));
    // With 12 bytes the ids are complete at 10 but the end offsets would need 16, so even column
    // 3, whose own offset fits, is refused.
    EXPECT_FALSE(FindSparseColumn(bytes.data(), 12, 3, nStart, nLength)) << "offset array cut off";
}

TEST(RecordLayout, FixedLengthTypes)
{
    // Columns without a catalog placement are located by counting the fixed ones before them. A
    // type on the wrong side of this test would therefore shift the offsets of the columns that
    // follow.
    const UINT fixed[] = {kSqlTypeUniqueIdentifier, kSqlTypeDate, kSqlTypeTime, kSqlTypeDateTime2,
                          kSqlTypeDateTimeOffset, kSqlTypeTinyInt, kSqlTypeSmallInt, kSqlTypeInt,
                          kSqlTypeSmallDateTime, kSqlTypeReal, kSqlTypeMoney, kSqlTypeDateTime,
                          kSqlTypeFloat, kSqlTypeBit, kSqlTypeDecimal, kSqlTypeNumeric,
                          kSqlTypeSmallMoney, kSqlTypeBigInt, kSqlTypeBinary, kSqlTypeChar,
                          kSqlTypeTimestamp, kSqlTypeNChar};
    // Text, ntext and image count as variable because their 16-byte pointer is stored among the
    // variable columns. The trailing 0, 255 and 1000 check that unknown type numbers are not taken
    // for fixed ones.
    const UINT variable[] = {kSqlTypeImage, kSqlTypeText, kSqlTypeSqlVariant, kSqlTypeNText, kSqlTypeVarBinary,
                             kSqlTypeVarChar, kSqlTypeNVarChar, kSqlTypeClr, kSqlTypeXml, 0, 255, 1000};
    for (UINT t : fixed)
        EXPECT_TRUE(IsFixedLengthType(t)) << t;
    for (UINT t : variable)
        EXPECT_FALSE(IsFixedLengthType(t)) << t;
}

// ---------------------------------------------------------------------------------------------------------
// Placement lookups resolved in one pass agree with the definition's own lookups

TEST(RecordDecoding, ResolvedPlacementsMatchTheDefinitionLookups)
{
    // The constant seed makes every run build the same 200 tables, so a failing round number can
    // be reproduced. The modulo is applied to the raw generator output, whose sequence the
    // standard defines, unlike that of the library distributions.
    std::mt19937 random(99);
    for (int round = 0; round < 200; round++) {
        ST_TableDefinition table;
        ST_UIntList types, lengths, columnIds, placementIds;
        CStringArray names;
        ST_ShortList physicalIds, offsets;
        ST_ByteList precisions, scales, bitPositions;
        ST_IntList wanted;
        int nColumns = 1 + (int)(random() % 12);
        for (int i = 0; i < nColumns; i++) {
            types.AddTail(random() % 2 ? kSqlTypeInt : kSqlTypeVarChar);
            names.Add(_T("c"));
            lengths.AddTail(4);
            columnIds.AddTail(random() % 15);            // gaps, repeats and 0
            precisions.AddTail((BYTE)0);
            scales.AddTail((BYTE)0);
            wanted.AddTail((int)(random() % 4 != 0));
        }
        // At least one physical id for each column, and up to three more than there are columns,
        // so the resolver also meets a list longer than the column list.
        int nPhysical = nColumns + (int)(random() % 4);
        for (int i = 0; i < nPhysical; i++)
            physicalIds.AddTail((short)((int)(random() % 10) - 1));   // -1, 0 and real ids
        int nPlacements = (int)(random() % 10);
        for (int i = 0; i < nPlacements; i++) {
            placementIds.AddTail(random() % 9);
            // About one offset in eight is left out, which makes the offset list shorter than the
            // list of placement ids. Both ways of looking up must treat the missing tail alike.
            if (random() % 8 != 0)
                offsets.AddTail((short)((int)(random() % 40) - 8));
            bitPositions.AddTail((BYTE)(random() % 8));
        }
        table.DefineColumns(types, names, lengths, _T("usertable"), columnIds, physicalIds, precisions, scales, wanted);
        table.SetPlacement(offsets, bitPositions, placementIds);

        // Version 0 is compared with the lookup for SQL Server 2000, the other with the one for
        // 2005 and later; the resolver has to pick the matching rule from the version alone.
        for (int nVersion : {0, kVersion2008}) {
            std::vector<ST_ColumnPlacement> resolved;
            ResolveColumnPlacements(table, nVersion, resolved);
            ASSERT_EQ((size_t)nColumns, resolved.size());
            // The list is walked in step with the index: GetNext returns the current id and
            // advances the position, so it must be called exactly once per column.
            POSITION pos = table.m_Columns.m_ColumnIds.GetHeadPosition();
            for (int i = 0; i < nColumns; i++) {
                UINT nColumnId = table.m_Columns.m_ColumnIds.GetNext(pos);
                short nPhysicalId = 0, nOffset = 0;
                BYTE nBit = 0;
                bool bFound = nVersion == 0 ? table.FindPlacement2000(nColumnId, nPhysicalId, nOffset, nBit)
                                            : table.FindPlacement2005(nColumnId, nPhysicalId, nOffset, nBit);
                ASSERT_EQ(bFound, resolved[i].bFound) << "round " << round << " column " << i;
                // Compared even when nothing was found, because the resolved entry has to carry
                // the same id the lookup leaves behind. Offset and bit are compared only for a
                // found column with a nonzero id; 0 is the id of a computed column, which has no
                // place in the record.
                EXPECT_EQ(nPhysicalId, resolved[i].nPhysicalId);
                if (bFound && nPhysicalId != 0) {
                    EXPECT_EQ(nOffset, resolved[i].nOffset);
                    EXPECT_EQ(nBit, resolved[i].nBitPosition);
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Cells of records built in memory

TEST(RecordDecoding, NullVersusEmptyValue)
{
    // int 7; "ab"; NULL (null bit, zero length); empty (zero length, null bit clear).
    auto table = MakeTable({{kSqlTypeInt, 4, 1, 4, 0, 1}, {kSqlTypeVarChar, 10, 2, -1, 0, 1}, {kSqlTypeVarChar, 10, 3, -2, 0, 1},
                            {kSqlTypeNVarChar, 10, 4, -3, 0, 1}});
    RecordBuilder r;
    // Data starts at 19 and all three entries end at 21: "ab", then two values of zero length.
    // Bitmap 0x04 marks column 3 only, so columns 3 and 4 differ in nothing but their null bit.
    r.Bytes({0x30, 0}).Word(8).Dword(7).Word(4).Bytes({0x04}).Word(3).Word(21).Word(21).Word(21).Text("ab");
    RowCells cells;
    ASSERT_EQ(kRecordRow, Decode(r.Page(), *table, cells, Context()));
    ASSERT_EQ(4u, cells.Count());
    EXPECT_EQ(Le32(7), CellBytes(cells[0]));
    EXPECT_EQ("ab", Ansi(CellBytes(cells[1])));
    EXPECT_TRUE(IsNullCell(cells[2]));
    EXPECT_TRUE(IsEmptyValue(cells[3])) << "a zero-length value is an empty value, not NULL";
    // An empty value still points at a readable zero byte, so code that treats the data as text
    // finds a terminator.
    EXPECT_EQ(0, cells[3]->pData[0]);

    // The same values with the trailing ones left out of the array, as the server writes them.
    RecordBuilder trimmed;
    // Two array entries fewer move the data from 19 to 15, so "ab" now ends at 17. Columns 3 and 4
    // have no entry, and the null bitmap alone decides which of them is NULL and which is empty.
    trimmed.Bytes({0x30, 0}).Word(8).Dword(7).Word(4).Bytes({0x04}).Word(1).Word(17).Text("ab");
    RowCells trimmedCells;
    ASSERT_EQ(kRecordRow, Decode(trimmed.Page(), *table, trimmedCells, Context()));
    ASSERT_EQ(4u, trimmedCells.Count());
    EXPECT_EQ("ab", Ansi(CellBytes(trimmedCells[1])));
    EXPECT_TRUE(IsNullCell(trimmedCells[2]));
    EXPECT_TRUE(IsEmptyValue(trimmedCells[3]));

    // Without a null bitmap a missing entry cannot be told from NULL: NULL.
    RecordBuilder noBitmap;
    // Status 0x20 announces variable columns but no bitmap. The column count is still present and
    // the array follows it directly, so data starts at 14 and "ab" ends at 16.
    noBitmap.Bytes({0x20, 0}).Word(8).Dword(7).Word(4).Word(1).Word(16).Text("ab");
    RowCells noBitmapCells;
    ASSERT_EQ(kRecordRow, Decode(noBitmap.Page(), *table, noBitmapCells, Context()));
    ASSERT_EQ(4u, noBitmapCells.Count());
    EXPECT_EQ("ab", Ansi(CellBytes(noBitmapCells[1])));
    EXPECT_TRUE(IsNullCell(noBitmapCells[3]));
}

TEST(RecordDecoding, MoreThanEightBitColumns)
{
    // Ten bit columns after an int: the first eight share byte 8, the ninth and tenth byte 9.
    std::vector<ColumnLayout> catalog = {{kSqlTypeInt, 4, 1, 4, 0, 1}};
    // The second table gives the same columns with offset 0, so the decoder has to pack the bits
    // itself and start a new byte after the eighth. Both tables must lead to the same cells.
    std::vector<ColumnLayout> counted = {{kSqlTypeInt, 4, 1, 0, 0, 1}};
    for (int i = 0; i < 10; i++) {
        catalog.push_back({kSqlTypeBit, 1, (short)(2 + i), (short)(i < 8 ? 8 : 9), (BYTE)(i % 8), 1});
        counted.push_back({kSqlTypeBit, 1, (short)(2 + i), 0, 0, 1});
    }
    for (const auto& columns : {catalog, counted}) {
        auto table = MakeTable(columns);
        for (BYTE second : {0x01, 0x02, 0x03}) {
            RecordBuilder r;
            // Eleven columns need two bitmap bytes. F = 10 covers the header, the int at 4 and the
            // two bytes of bits at 8 and 9.
            r.Bytes({0x10, 0}).Word(10).Dword(1).Bytes({0xA5, second}).Word(11).Bytes({0, 0});
            RowCells cells;
            ASSERT_EQ(kRecordRow, Decode(r.Page(), *table, cells, Context()));
            ASSERT_EQ(11u, cells.Count());
            for (int i = 0; i < 8; i++)
                EXPECT_EQ(std::vector<BYTE>{(BYTE)(0xA5 & (1 << i))}, CellBytes(cells[1 + i])) << "bit " << i + 1;
            EXPECT_EQ(std::vector<BYTE>{(BYTE)(second & 1)}, CellBytes(cells[9])) << "ninth bit";
            EXPECT_EQ(std::vector<BYTE>{(BYTE)(second & 2)}, CellBytes(cells[10])) << "tenth bit";
        }
    }
}

TEST(RecordDecoding, ColumnsAddedAfterTheRecordWasWritten)
{
    // Columns 3 (int at offset 8) and 4 (second variable column) were added later.
    auto table = MakeTable({{kSqlTypeInt, 4, 1, 4, 0, 1}, {kSqlTypeVarChar, 10, 2, -1, 0, 1}, {kSqlTypeInt, 4, 3, 8, 0, 1},
                            {kSqlTypeVarChar, 10, 4, -2, 0, 1}});

    // Written before: F = 8, N = 2; offset 8 holds its column count.
    RecordBuilder oldRecord;
    // Offset 8 lies behind the fixed part. Read as an int it would combine the column count, the
    // bitmap and part of the variable count, 02 00 00 01, into 16777218. The decoder must compare
    // the column with what the record holds and answer NULL.
    oldRecord.Bytes({0x30, 0}).Word(8).Dword(5).Word(2).Bytes({0}).Word(1).Word(16).Text("x");
    RowCells oldCells;
    ASSERT_EQ(kRecordRow, Decode(oldRecord.Page(), *table, oldCells, Context()));
    ASSERT_EQ(4u, oldCells.Count());
    EXPECT_EQ(Le32(5), CellBytes(oldCells[0]));
    EXPECT_EQ("x", Ansi(CellBytes(oldCells[1])));
    EXPECT_TRUE(IsNullCell(oldCells[2])) << "a fixed column the record does not hold";
    EXPECT_TRUE(IsNullCell(oldCells[3])) << "a variable column the record does not hold";

    // Written after: F = 12, N = 4.
    RecordBuilder newRecord;
    // The same table now finds both later columns: F = 12 leaves room for the int at 8, data
    // starts at 21, and the second variable value spans 22 to 24.
    newRecord.Bytes({0x30, 0}).Word(12).Dword(6).Dword(99).Word(4).Bytes({0}).Word(2).Word(22).Word(24).Text("y").Text("zz");
    RowCells newCells;
    ASSERT_EQ(kRecordRow, Decode(newRecord.Page(), *table, newCells, Context()));
    EXPECT_EQ(Le32(99), CellBytes(newCells[2]));
    EXPECT_EQ("zz", Ansi(CellBytes(newCells[3])));
}

TEST(RecordDecoding, DroppedColumnsLeaveGaps)
{
    // The record holds six physical columns: ints at 4, 8, 12 and three variable columns; the table kept
    // physical columns 1, 3, 4 and 6 (2 and 5 were dropped), listed in another order.
    auto table = MakeTable({{kSqlTypeVarChar, 10, 6, -3, 0, 1}, {kSqlTypeInt, 4, 3, 12, 0, 1}, {kSqlTypeInt, 4, 1, 4, 0, 1},
                            {kSqlTypeVarChar, 10, 4, -1, 0, 1}});
    RecordBuilder r;
    // Data starts at 27 and ends at 29, 31 and 34. Columns must be found by their placement and
    // not by their rank in the table: the first one listed has offset -3 and takes "ccc". The
    // values 22 and "bb" belong to the dropped columns and must appear in no cell.
    r.Bytes({0x30, 0}).Word(16).Dword(11).Dword(22).Dword(33).Word(6).Bytes({0}).Word(3).Word(29).Word(31).Word(34);
    r.Text("aa").Text("bb").Text("ccc");
    RowCells cells;
    ASSERT_EQ(kRecordRow, Decode(r.Page(), *table, cells, Context()));
    ASSERT_EQ(4u, cells.Count());
    EXPECT_EQ("ccc", Ansi(CellBytes(cells[0])));
    EXPECT_EQ(Le32(33), CellBytes(cells[1]));
    EXPECT_EQ(Le32(11), CellBytes(cells[2]));
    EXPECT_EQ("aa", Ansi(CellBytes(cells[3])));
}

TEST(RecordDecoding, CellsTheEngineFillsIn)
{
    // A computed column, a column not wanted, a column no rowset column names, then a stored int.
    auto table = MakeTable({{kSqlTypeInt, 4, 0, 0, 0, 1}, {kSqlTypeInt, 4, 1, 4, 0, 0}, {kSqlTypeInt, 4, -1, 0, 0, 1}, {kSqlTypeInt, 4, 2, 8, 0, 1}});
    RecordBuilder r;
    r.Bytes({0x10, 0}).Word(12).Dword(1).Dword(2).Word(2).Bytes({0});
    RowCells cells;
    ASSERT_EQ(kRecordRow, Decode(r.Page(), *table, cells, Context()));
    ASSERT_EQ(4u, cells.Count());
    EXPECT_EQ(L"Formula based data", CellText(cells[0]));
    EXPECT_EQ(1, cells[0]->bEngineFlag);
    EXPECT_TRUE(IsNullItem(cells[1]));
    EXPECT_EQ(1, cells[1]->bEngineFlag);
    EXPECT_TRUE(IsNullItem(cells[2]));
    EXPECT_EQ(1, cells[2]->bEngineFlag);
    EXPECT_EQ(Le32(2), CellBytes(cells[3]));
}

// A record holding the nvarchar value "<NULL>" beside a NULL nvarchar: the value stays a value.
TEST(RecordDecoding, StoredNullTextIsNoNull)
{
    auto table = MakeTable({{kSqlTypeNVarChar, 20, 1, -1, 0, 1}, {kSqlTypeNVarChar, 20, 2, -2, 0, 1}});
    // The text and the real NULL could look the same once displayed, so the decoder must tell them
    // apart by the cell's state and not by its characters.
    RecordBuilder r;
    // Status: null bitmap and variable columns; F = 4; N = 2; column 2 NULL; two entries, the second empty.
    r.Bytes({0x30, 0}).Word(4).Word(2).Bytes({0x02}).Word(2).Word(13 + 12).Word(13 + 12);
    // Each character followed by a zero byte is its UTF-16 form, so six characters take the 12
    // bytes added to the data start of 13.
    for (char c : std::string("<NULL>"))
        r.Bytes({c, 0});
    RowCells cells;
    ASSERT_EQ(kRecordRow, Decode(r.Page(), *table, cells, Context()));
    ASSERT_EQ(2u, cells.Count());
    EXPECT_FALSE(IsNullItem(cells[0]));
    EXPECT_EQ(L"<NULL>", CellText(cells[0]));
    EXPECT_TRUE(IsNullCell(cells[1]));
}

// Columns read as bytes, which no catalog gives a null flag: their values are read whatever the null bitmap says (it
// marks both NULL here); the same columns with their flags are NULL.
TEST(RecordDecoding, ColumnsWithoutNullFlagIgnoreTheNullBitmap)
{
    // The record and the placements are the same on both passes. Only the wanted value changes, so
    // any difference in the cells comes from it.
    for (int nWanted : {kColumnWantedWithoutNullFlag, kColumnWanted}) {
        auto table = MakeTable({{kSqlTypeBinary, 4, 1, 4, 0, nWanted}, {kSqlTypeVarBinary, 20, 2, -1, 0, nWanted}});
        RecordBuilder r;
        // Status: null bitmap and variable columns; F = 8; N = 2; both NULL by the bitmap; one entry ending at 17.
        r.Bytes({0x30, 0}).Word(8).Dword(0x01020304).Word(2).Bytes({0x03}).Word(1).Word(17).Bytes({'a', 'b'});
        RowCells cells;
        ASSERT_EQ(kRecordRow, Decode(r.Page(), *table, cells, Context()));
        ASSERT_EQ(2u, cells.Count());
        if (nWanted == kColumnWanted) {
            EXPECT_TRUE(IsNullCell(cells[0]));
            EXPECT_TRUE(IsNullCell(cells[1]));
            continue;
        }
        EXPECT_EQ(Le32(0x01020304), CellBytes(cells[0]));
        EXPECT_EQ("ab", Ansi(CellBytes(cells[1])));
    }
}

// Fixed columns whose catalog length wraps any "offset + length" sum: the value cannot lie in the record.
TEST(RecordDecoding, FixedLengthsNearFourGigabytesReadNull)
{
    // Added to the offset 4 in 32 bits, the first three lengths wrap to 3, 2 and 0, all of which
    // look as if they lay inside the record. The last does not wrap but is negative once taken as
    // a signed int. A bounds check has to compare the length with the space left instead of
    // adding.
    for (UINT nLength : {0xFFFFFFFFu, 0xFFFFFFFEu, 0xFFFFFFFCu, 0x80000000u}) {
        auto table = MakeTable({{kSqlTypeChar, nLength, 1, 4, 0, 1}, {kSqlTypeInt, 4, 2, 8, 0, 1}});
        RecordBuilder r;
        r.Bytes({0x10, 0}).Word(12).Dword(0x41414141).Dword(7).Word(2).Bytes({0});
        RowCells cells;
        ASSERT_EQ(kRecordRow, Decode(r.Page(), *table, cells, Context())) << nLength;
        ASSERT_EQ(2u, cells.Count());
        EXPECT_TRUE(IsNullCell(cells[0])) << nLength;
        // The neighbour has its own catalog offset, so the impossible length before it must not
        // disturb it.
        EXPECT_EQ(Le32(7), CellBytes(cells[1]));
    }
}

// A large value whose chain is broken is NULL, never '' or 0x; one with a missing piece keeps what was read. Both
// are reported with their column.
TEST(RecordDecoding, BrokenLargeValuesAreNullAndReported)
{
    struct Case
    {
        ELargeValueResult result;
        bool bKept;
        EDamageReason eReason;
    };
    const Case cases[] = {
        {kLargeValueLoop, false, kDamageValueLoop},
        {kLargeValueTooDeep, false, kDamageValueTooDeep},
        {kLargeValueTooLarge, false, kDamageValueTooLarge},
        {kLargeValueNotFound, false, kDamageValueNotFound},
        {kLargeValueSinkFailed, false, kDamageValueNotKept},
        {kLargeValuePartial, true, kDamageValuePartial},
    };
    auto table = MakeTable({{kSqlTypeInt, 4, 1, 4, 0, 1}, {kSqlTypeText, 16, 2, -1, 0, 1}});
    RecordBuilder r;
    // Data starts at 15, and the entry 0x8000 | 31 marks the following 16 bytes as a pointer.
    // Their content does not matter, as the fake spiller never follows it.
    r.Bytes({0x30, 0}).Word(8).Dword(1).Word(2).Bytes({0}).Word(1).Word(0x8000 | 31);
    for (int i = 0; i < 16; i++)
        r.Bytes({i});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // A new spiller and a new sink for each case keep earlier calls and reports out of the
        // comparison.
        FakeSpiller spiller;
        spiller.result = c.result;
        RecordingDamage damage;
        ST_RecordDecodeContext context = Context(&spiller, true);
        context.pDamage = &damage;
        RowCells cells;
        ASSERT_EQ(kRecordRow, Decode(r.Page(), *table, cells, context));
        ASSERT_EQ(2u, cells.Count());
        if (c.bKept) {
            EXPECT_FALSE(IsNullItem(cells[1]));
            EXPECT_EQ(1u, cells[1]->nInFile);
            EXPECT_EQ(L"C:\\spill\\value", CellText(cells[1]));
        } else {
            EXPECT_TRUE(IsNullItem(cells[1]));
            // The flag tells a value the engine could not read from a NULL that was stored in the
            // record.
            EXPECT_EQ(1, cells[1]->bEngineFlag);
        }
        // Column 1 is zero-based, the text column. The extra parentheses are needed because the
        // preprocessor would split the macro argument at the commas inside the braces.
        EXPECT_EQ((std::vector<std::pair<size_t, EDamageReason>>{{1, c.eReason}}), damage.values);
    }
}

TEST(RecordDecoding, DateAndTimeTypesAreFixedLength)
{
    // No catalog placement: the columns are counted. date 3, datetime2 8, time 5, datetimeoffset 10 bytes.
    auto table = MakeTable({{kSqlTypeInt, 4, 1, 0, 0, 1}, {kSqlTypeDate, 3, 2, 0, 0, 1}, {kSqlTypeDateTime2, 8, 3, 0, 0, 1},
                            {kSqlTypeTime, 5, 4, 0, 0, 1}, {kSqlTypeDateTimeOffset, 10, 5, 0, 0, 1}, {kSqlTypeInt, 4, 6, 0, 0, 1},
                            {kSqlTypeVarChar, 10, 7, 0, 0, 1}});
    RecordBuilder r;
    // The fixed part ends at 4 + 4 + 3 + 8 + 5 + 10 + 4 = 38.
    r.Bytes({0x30, 0}).Word(38);
    // Every byte holds its own offset, so a wrong cell shows directly where it was read from. A
    // date counted as four bytes, for instance, would make the next column begin with 12 instead
    // of 11.
    for (int i = 4; i < 38; i++)
        r.Bytes({i});
    r.Word(7).Bytes({0}).Word(1).Word(48).Text("var");
    RowCells cells;
    ASSERT_EQ(kRecordRow, Decode(r.Page(), *table, cells, Context()));
    ASSERT_EQ(7u, cells.Count());
    const UINT offsets[] = {4, 8, 11, 19, 24, 34};
    const UINT sizes[] = {4, 3, 8, 5, 10, 4};
    for (int i = 0; i < 6; i++) {
        std::vector<BYTE> expected;
        for (UINT b = offsets[i]; b < offsets[i] + sizes[i]; b++)
            expected.push_back((BYTE)b);
        EXPECT_EQ(expected, CellBytes(cells[i])) << "column " << i + 1;
    }
    EXPECT_EQ("var", Ansi(CellBytes(cells[6])));
}

// Such records must leave the cell list empty as well as return the right verdict, or a caller
// that looks only at the cells would show a deleted row, or a moved one twice.
TEST(RecordDecoding, StubsAndGhostsGiveNoRow)
{
    auto table = MakeTable({{kSqlTypeInt, 4, 1, 4, 0, 1}});
    RecordBuilder stub;
    stub.Bytes({0x04}).Dword(0x0030).Word(1).Word(0);
    RowCells stubCells;
    EXPECT_EQ(kRecordNoRow, Decode(stub.Page(), *table, stubCells, Context()));
    EXPECT_EQ(0u, stubCells.Count());

    RecordBuilder ghost;
    // Apart from its status byte this is a well-formed row holding 5, so only the record type in
    // the status can keep it out of the result.
    ghost.Bytes({0x3C, 0}).Word(8).Dword(5).Word(1).Bytes({0}).Word(0);
    RowCells ghostCells;
    EXPECT_EQ(kRecordNoRow, Decode(ghost.Page(), *table, ghostCells, Context()));
    EXPECT_EQ(0u, ghostCells.Count());

    // A real ghost: a deleted row of the object catalog in a SQL Server 2019 file.
    SampleEngine sample(L"2019_Alloy_upgraded_from2012.mdf", kVersion2008);
    ASSERT_TRUE(sample.IsOpen());
    std::vector<BYTE> page = sample.Page(352);
    ASSERT_FALSE(page.empty());
    ST_RecordLayout layout;
    EXPECT_EQ(kRecordNoRow, ParseDataRecord(page.data(), SampleEngine::SlotOffset(page, 0), layout));
}

TEST(RecordDecoding, ForwardedRecordBackPointerIsNoColumn)
{
    // A forwarded record without null bitmap: "xyz", then the back pointer. The table's second variable
    // column lies beyond the record's values.
    auto table = MakeTable({{kSqlTypeInt, 4, 1, 4, 0, 1}, {kSqlTypeVarChar, 10, 2, -1, 0, 1}, {kSqlTypeVarBinary, 10, 3, -2, 0, 1}});
    RecordBuilder fwd;
    // Without a bitmap the data starts at 16: "xyz" ends at 19 and the back pointer at 29. The
    // third column asks for variable entry 2, which is the back pointer's, so counting that entry
    // as a column would deliver ten address bytes as its value.
    fwd.Bytes({0x22, 0}).Word(8).Dword(42).Word(3).Word(2).Word(19).Word(0x8000 | 29).Text("xyz");
    fwd.Word(1024).Dword(0x99).Word(1).Word(0);
    RowCells cells;
    ASSERT_EQ(kRecordRow, Decode(fwd.Page(), *table, cells, Context()));
    ASSERT_EQ(3u, cells.Count());
    EXPECT_EQ(Le32(42), CellBytes(cells[0]));
    EXPECT_EQ("xyz", Ansi(CellBytes(cells[1])));
    EXPECT_TRUE(IsNullCell(cells[2]));
}

TEST(RecordDecoding, ComplexValuesAndWhoSpillsThem)
{
    // text, image, varbinary, nvarchar, xml: each a complex 16- or 24-byte pointer; then a sparse vector.
    auto table = MakeTable({{kSqlTypeText, 16, 1, -1, 0, 1}, {kSqlTypeImage, 16, 2, -2, 0, 1}, {kSqlTypeVarBinary, 8000, 3, -3, 0, 1},
                            {kSqlTypeNVarChar, 8000, 4, -4, 0, 1}, {kSqlTypeXml, 0xFFFF, 5, -5, 0, 1}, {kSqlTypeXml, 0xFFFF, 6, -6, 0, 1}});
    RecordBuilder r;
    // Header and F, column count, one bitmap byte, variable count and six end offsets: 21 bytes
    // before the first value.
    UINT nStart = 4 + 2 + 1 + 2 + 12;
    r.Bytes({0x30, 0}).Word(4).Word(6).Bytes({0}).Word(6);
    const UINT lengths[] = {16, 16, 24, 24, 24, 8};
    UINT nEnd = nStart;
    // End offsets accumulate: 37, 53, 77, 101, 125 and 133, each with the complex bit set.
    for (int i = 0; i < 6; i++) {
        nEnd += lengths[i];
        r.Word(0x8000 | nEnd);
    }
    for (int i = 0; i < 5; i++) {
        // The 24-byte pointers begin with 2, while the remaining bytes follow a pattern that
        // differs from column to column.
        for (UINT b = 0; b < lengths[i]; b++)
            r.Bytes({b == 0 && lengths[i] == 24 ? 2 : (int)(i * 16 + b)});
    }
    r.Word(5).Word(1).Word(2).Word(8);   // sparse vector: column 2 with no bytes

    for (bool bExport : {false, true}) {
        FakeSpiller spiller;
        RowCells cells;
        ASSERT_EQ(kRecordRow, Decode(r.Page(), *table, cells, Context(&spiller, bExport)));
        ASSERT_EQ(6u, cells.Count());
        // The flag is 1 for all six cells in both modes, so it does not tell whether the cell
        // holds a path or still the raw pointer bytes.
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(1u, cells[i]->nInFile) << "column " << i + 1;
        EXPECT_EQ(L"C:\\spill\\value", CellText(cells[0])) << "text is spilled while previewing too";
        EXPECT_EQ(L"C:\\spill\\value", CellText(cells[3])) << "nvarchar is spilled while previewing too";
        if (bExport) {
            EXPECT_EQ(L"C:\\spill\\value", CellText(cells[1]));
            EXPECT_EQ(L"C:\\spill\\value", CellText(cells[2]));
            EXPECT_EQ(L"C:\\spill\\value", CellText(cells[4]));
            // Export spills the five pointers and previewing only text and nvarchar. The sparse
            // vector has the complex bit too but goes to the spiller in neither mode, since there
            // is no chain behind it to follow.
            EXPECT_EQ(5u, spiller.calls.size());
        } else {
            EXPECT_EQ(16u, cells[1]->nLength) << "an image pointer is kept while previewing";
            EXPECT_EQ(24u, cells[2]->nLength);
            EXPECT_EQ(2u, spiller.calls.size());
        }
        EXPECT_EQ(8u, cells[5]->nLength) << "a sparse vector is no pointer";
    }
}

// ---------------------------------------------------------------------------------------------------------
// Damaged records

TEST(RecordDecoding, DamagedRecordsNeverReadOutsideThePage)
{
    auto table = MakeTable({{kSqlTypeInt, 4, 1, 4, 0, 1}, {kSqlTypeVarChar, 10, 2, -1, 0, 1}, {kSqlTypeChar, 200, 3, 8000, 0, 1}});

    // Slot offsets outside the record area.
    RecordBuilder good;
    good.Bytes({0x30, 0}).Word(8).Dword(1).Word(3).Bytes({0}).Word(1).Word(16).Text("a");
    // 0 and 95 fall in the page header, 8190 and 8191 leave no room for a record header, and
    // 0xFFFF is outside the page. Each must be refused before any cell is added.
    for (UINT nOffset : {0u, 95u, 8190u, 8191u, 0xFFFFu}) {
        RowCells cells;
        EXPECT_EQ(kRecordDamaged, DecodeRecordRow(good.Page().data(), nOffset, *table, Context(), cells.Row()));
        EXPECT_EQ(0u, cells.Count());
    }

    // A variable column whose end lies past the page, a fixed column placed past the fixed part.
    RecordBuilder past;
    // The end 0x1FF0 is 8176 within the record, hence 16176 in the page. Parsing still succeeds,
    // because one bad column must not cost the other columns of the row.
    past.Bytes({0x30, 0}).Word(8).Dword(1).Word(3).Bytes({0}).Word(1).Word(0x1FF0);
    RowCells cells;
    RecordingDamage damage;
    ST_RecordDecodeContext context = Context();
    context.pDamage = &damage;
    ASSERT_EQ(kRecordRow, Decode(past.Page(8000), *table, cells, context, 8000));
    ASSERT_EQ(3u, cells.Count());
    EXPECT_EQ(Le32(1), CellBytes(cells[0]));
    // The damaged variable column is a value lost, and reported; the fixed column only lies past this record.
    EXPECT_TRUE(IsNullItem(cells[1]));
    EXPECT_EQ(1, cells[1]->bEngineFlag);
    EXPECT_TRUE(IsNullCell(cells[2]));
    // Only column index 1 is reported. A fixed column beyond F is what a row older than the column
    // looks like, so it becomes an ordinary NULL without a report.
    EXPECT_EQ((std::vector<std::pair<size_t, EDamageReason>>{{1, kDamageValueBounds}}), damage.values);
}

TEST(RecordDecoding, RandomDamageOnRealPages)
{
    auto table = NorthwindCustomersTable();
    SampleEngine sample(L"2008_northwnd.mdf", kVersion2008);
    ASSERT_TRUE(sample.IsOpen());
    std::vector<BYTE> original = sample.Page(195);
    ASSERT_FALSE(original.empty());

    std::mt19937 random(20240613);
    // Starting from the untouched page each time keeps damage from piling up until no record can
    // be parsed any more.
    for (int round = 0; round < 300; round++) {
        std::vector<BYTE> page = original;
        int nFlips = 1 + (int)(random() % 40);
        for (int i = 0; i < nFlips; i++)
            page[96 + random() % (kPageSize - 96)] ^= (BYTE)(1 + random() % 255);
        for (UINT slot = 0; slot < 40; slot++) {
            // Slots are read from the damaged page, so they too can name arbitrary offsets. Those
            // go to the decoder as they are, except 0, which is skipped.
            UINT nOffset = SampleEngine::SlotOffset(page, slot);
            if (nOffset == 0)
                continue;
            RowCells cells;
            ERecordParse result = DecodeRecordRow(page.data(), nOffset, *table, Context(), cells.Row());
            // Either a full row of 11 cells or none at all: a caller must not see a partly filled
            // row, whatever was damaged.
            EXPECT_EQ(result == kRecordRow ? 11u : 0u, cells.Count());
            for (size_t i = 0; i < cells.Count(); i++)
                ASSERT_TRUE(cells[i]->nLength <= kPageSize);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Real records of the sample files

namespace {

// Northwind Categories: CategoryID int, CategoryName nvarchar(15), Description ntext, Picture image.
std::unique_ptr<ST_TableDefinition> CategoriesTable()
{
    // Description and Picture take 16 bytes in the record, the size of the pointer to their text
    // or image data, and are placed like other variable columns.
    return MakeTable({{kSqlTypeInt, 4, 1, 4, 0, 1}, {kSqlTypeNVarChar, 30, 2, -1, 0, 1}, {kSqlTypeNText, 16, 3, -2, 0, 1},
                      {kSqlTypeImage, 16, 4, -3, 0, 1}});
}

// Northwind Employees, in column order, with the physical placement both files share.
std::unique_ptr<ST_TableDefinition> EmployeesTable()
{
    // Cells come out in this order, so index 14 is the photo, 15 the notes and 16 the int at
    // offset 24. Physical ids follow the listing, while fixed offsets and variable numbers advance
    // separately.
    return MakeTable({{kSqlTypeInt, 4, 1, 4, 0, 1},          {kSqlTypeNVarChar, 40, 2, -1, 0, 1},   {kSqlTypeNVarChar, 20, 3, -2, 0, 1},
                      {kSqlTypeNVarChar, 60, 4, -3, 0, 1},   {kSqlTypeNVarChar, 50, 5, -4, 0, 1},   {kSqlTypeDateTime, 8, 6, 8, 0, 1},
                      {kSqlTypeDateTime, 8, 7, 16, 0, 1},    {kSqlTypeNVarChar, 120, 8, -5, 0, 1},  {kSqlTypeNVarChar, 30, 9, -6, 0, 1},
                      {kSqlTypeNVarChar, 30, 10, -7, 0, 1},  {kSqlTypeNVarChar, 20, 11, -8, 0, 1},  {kSqlTypeNVarChar, 30, 12, -9, 0, 1},
                      {kSqlTypeNVarChar, 48, 13, -10, 0, 1}, {kSqlTypeNVarChar, 8, 14, -11, 0, 1},  {kSqlTypeImage, 16, 15, -12, 0, 1},
                      {kSqlTypeNText, 16, 16, -13, 0, 1},    {kSqlTypeInt, 4, 17, 24, 0, 1},        {kSqlTypeNVarChar, 510, 18, -14, 0, 1}});
}

// pubs pub_info: pub_id char(4), logo image, pr_info text.
std::unique_ptr<ST_TableDefinition> PubInfoTable()
{
    return MakeTable({{kSqlTypeChar, 4, 1, 4, 0, 1}, {kSqlTypeImage, 16, 2, -1, 0, 1}, {kSqlTypeText, 16, 3, -2, 0, 1}});
}

// Hex digits that HexBytes turns into bytes. The pictures of both Northwind tables begin with
// them, so a match shows that the first piece of the chain was read from its start.
const char kBitmapPrefix[] = "151C2F00020000000D000E0014002100FFFFFFFF4269746D617020496D616765005061696E742E50696374757265"
                             "000105000002000000070000005042727573";

// Goes through the parser object instead of calling DecodeRecordRow, so large values are really
// followed through the file. A failed assertion leaves only this helper, with the cells still
// empty; callers therefore check the cell count before using any cell.
void DecodeSlot(SampleEngine& sample, const std::vector<BYTE>& page, UINT nSlot, ST_TableDefinition& table, RowCells& cells)
{
    UINT nOffset = SampleEngine::SlotOffset(page, nSlot);
    ASSERT_NE(0u, nOffset) << "slot " << nSlot;
    sample.Engine().DecodeRecord(nOffset, page.data(), &table, cells.Row());
}

// nVersion is the parser's own number: 0 for the SQL Server 2000 files, 1 for 2005, and 2 for 2008
// and the later files.
struct SampleTablePage
{
    const wchar_t* file;
    int nVersion;
    UINT nPage;
};

}  // namespace

TEST(RecordDecodingOnSamples, NorthwindCategoriesWithTextAndImage)
{
    const wchar_t* names[] = {L"Beverages", L"Condiments",   L"Confections", L"Dairy Products",
                              L"Grains/Cereals", L"Meat/Poultry", L"Produce",  L"Seafood"};
    // Byte counts, not characters: the first description has 43 characters and, as UTF-16, 86
    // bytes.
    const UINT descriptionBytes[] = {86, 116, 70, 14, 70, 28, 50, 32};
    const SampleTablePage samples[] = {{L"2008_northwnd.mdf", kVersion2008, 126}, {L"2000_northwnd.mdf", 0, 100}};
    auto table = CategoriesTable();
    for (const SampleTablePage& s : samples) {
        SampleEngine sample(s.file, s.nVersion);
        ASSERT_TRUE(sample.IsOpen());
        // Must be set before decoding. Otherwise the image cells keep their pointers and there is
        // no spilled file to compare.
        sample.Engine().m_bExportMode = true;
        std::vector<BYTE> page = sample.Page(s.nPage);
        ASSERT_FALSE(page.empty());
        for (UINT slot = 0; slot < 8; slot++) {
            RowCells cells;
            DecodeSlot(sample, page, slot, *table, cells);
            ASSERT_EQ(4u, cells.Count()) << "slot " << slot;
            EXPECT_EQ(Le32(slot + 1), CellBytes(cells[0]));
            EXPECT_EQ(names[slot], Utf16(CellBytes(cells[1])));
            std::vector<BYTE> description = SpilledBytes(cells[2]);
            EXPECT_EQ(descriptionBytes[slot], description.size()) << "slot " << slot;
            std::vector<BYTE> picture = SpilledBytes(cells[3]);
            EXPECT_EQ(10746u, picture.size()) << "slot " << slot;
            EXPECT_TRUE(StartsWith(picture, HexBytes(kBitmapPrefix)));
            if (slot == 0) {
                EXPECT_EQ(L"Soft drinks, coffees, teas, beers, and ales", Utf16(description));
            }
            if (slot == 1) {
                EXPECT_EQ(L"Sweet and savory sauces, relishes, spreads, and seasonings", Utf16(description));
            }
        }
    }
}

TEST(RecordDecodingOnSamples, PreviewKeepsImagePointersAndSpillsText)
{
    SampleEngine sample(L"2008_northwnd.mdf", kVersion2008);
    ASSERT_TRUE(sample.IsOpen());
    auto table = CategoriesTable();
    std::vector<BYTE> page = sample.Page(126);
    RowCells cells;
    // Export mode is left alone here, so the text is followed while the image cell keeps the 16
    // pointer bytes exactly as they stand in the record.
    DecodeSlot(sample, page, 2, *table, cells);
    ASSERT_EQ(4u, cells.Count());
    EXPECT_EQ(L"Desserts, candies, and sweet breads", Utf16(SpilledBytes(cells[2])));
    EXPECT_EQ(1u, cells[3]->nInFile);
    EXPECT_EQ(HexBytes("0000d607000000007700000001000a00"), CellBytes(cells[3]));
}

TEST(RecordDecodingOnSamples, NorthwindEmployeesPhotosAndNotes)
{
    const UINT photoBytes[] = {21626, 21626, 21722, 21626, 21626, 21626, 21626, 21626, 21626};
    const UINT notesBytes[] = {350, 896, 478, 436, 896, 648, 570, 302, 190};
    const SampleTablePage samples[] = {{L"2008_northwnd.mdf", kVersion2008, 220}, {L"2000_northwnd.mdf", 0, 136}};
    auto table = EmployeesTable();
    // Holds the notes of the first sample so that the second can be compared with them value by
    // value, which finds altered bytes that equal lengths would hide.
    std::vector<std::vector<BYTE>> notesOfFirstFile;
    for (const SampleTablePage& s : samples) {
        SampleEngine sample(s.file, s.nVersion);
        ASSERT_TRUE(sample.IsOpen());
        sample.Engine().m_bExportMode = true;
        std::vector<BYTE> page = sample.Page(s.nPage);
        ASSERT_FALSE(page.empty());
        std::vector<std::vector<BYTE>> notes;
        for (UINT slot = 0; slot < 9; slot++) {
            RowCells cells;
            DecodeSlot(sample, page, slot, *table, cells);
            ASSERT_EQ(18u, cells.Count()) << "slot " << slot;
            EXPECT_EQ(Le32(slot + 1), CellBytes(cells[0]));
            std::vector<BYTE> photo = SpilledBytes(cells[14]);
            EXPECT_EQ(photoBytes[slot], photo.size()) << "slot " << slot;
            EXPECT_TRUE(StartsWith(photo, HexBytes(kBitmapPrefix)));
            notes.push_back(SpilledBytes(cells[15]));
            EXPECT_EQ(notesBytes[slot], notes.back().size()) << "slot " << slot;
            if (slot == 0) {
                EXPECT_EQ(L"Davolio", Utf16(CellBytes(cells[1])));
                EXPECT_EQ(L"507 - 20th Ave. E.\r\nApt. 2A", Utf16(CellBytes(cells[7])));
                EXPECT_EQ(L"Education includes a BA in psychology from Colorado State University in 1970.  She also "
                          L"completed \"The Art of the Cold Call.\"  Nancy is a member of Toastmasters International.",
                          Utf16(notes.back()));
                EXPECT_EQ(Le32(2), CellBytes(cells[16]));
                EXPECT_EQ(L"http://accweb/emmployees/davolio.bmp", Utf16(CellBytes(cells[17])));
            }
            if (slot == 1) {
                // A NULL in a fixed column: its four bytes are present in the record, and only the
                // null bitmap says not to use them.
                EXPECT_TRUE(IsNullCell(cells[16])) << "Fuller reports to nobody";
            }
        }
        // The SQL Server 2000 file carries torn bits on its text pages: repaired, its notes equal the 2008 ones.
        if (notesOfFirstFile.empty()) {
            notesOfFirstFile = notes;
        } else {
            EXPECT_EQ(notesOfFirstFile, notes);
        }
    }
}

TEST(RecordDecodingOnSamples, PubsPublisherLogosAndLongText)
{
    struct PubInfoSample
    {
        const wchar_t* file;
        int nVersion;
        UINT nPage;
        UINT logo[3];
        UINT text[3];
    };
    // Expected sizes are kept per file because the files differ: the second text has 675 bytes in
    // the 2000 file and 671 in the others. The first, with 65071 bytes, is far larger than a page
    // and has to be joined from many pieces.
    const PubInfoSample samples[] = {
        {L"2014_pubs.mdf", kVersion2008, 311, {643, 523, 466}, {65071, 671, 1476}},
        {L"2005_pubs.mdf", 1, 168, {643, 523, 466}, {65071, 671, 1476}},
        {L"2000_pubs.mdf", 0, 96, {643, 523, 466}, {65071, 675, 1476}},
    };
    const char* ids[] = {"0736", "0877", "1389"};
    auto table = PubInfoTable();
    for (const PubInfoSample& s : samples) {
        SampleEngine sample(s.file, s.nVersion);
        ASSERT_TRUE(sample.IsOpen());
        sample.Engine().m_bExportMode = true;
        std::vector<BYTE> page = sample.Page(s.nPage);
        ASSERT_FALSE(page.empty());
        for (UINT slot = 0; slot < 3; slot++) {
            RowCells cells;
            DecodeSlot(sample, page, slot, *table, cells);
            ASSERT_EQ(3u, cells.Count());
            EXPECT_EQ(ids[slot], Ansi(CellBytes(cells[0])));
            std::vector<BYTE> logo = SpilledBytes(cells[1]);
            EXPECT_EQ(s.logo[slot], logo.size());
            EXPECT_TRUE(StartsWith(logo, HexBytes("4749463839")));   // GIF89
            std::vector<BYTE> text = SpilledBytes(cells[2]);
            EXPECT_EQ(s.text[slot], text.size());
            if (slot == 0) {
                // find returning 0 means the text starts with this sentence. Together with the
                // size and the final full stop, this checks both ends of the joined value.
                EXPECT_EQ(0u, Ansi(text).find("This is sample text data for New Moon Books, publisher 0736 in the "
                                              "pubs database. New Moon Books is located in Boston, Massachusetts.\r\n"));
                EXPECT_TRUE(EndsWith(text, std::vector<BYTE>({'.'})));
            }
        }
    }
}

TEST(RecordDecodingOnSamples, NorthwindCustomersNulls)
{
    auto table = NorthwindCustomersTable();
    SampleEngine sample(L"2008_northwnd.mdf", kVersion2008);
    ASSERT_TRUE(sample.IsOpen());
    std::vector<BYTE> page = sample.Page(195);

    RowCells alfki;
    DecodeSlot(sample, page, 0, *table, alfki);
    ASSERT_EQ(11u, alfki.Count());
    EXPECT_EQ(L"ALFKI", Utf16(CellBytes(alfki[0])));
    EXPECT_EQ(L"Alfreds Futterkiste", Utf16(CellBytes(alfki[1])));
    EXPECT_EQ(L"Berlin", Utf16(CellBytes(alfki[5])));
    // Region is NULL between columns that have values, so a decoder that lost track of its
    // variable entry would shift the postal code checked next.
    EXPECT_TRUE(IsNullCell(alfki[6])) << "Region";
    EXPECT_EQ(L"12209", Utf16(CellBytes(alfki[7])));
    EXPECT_EQ(L"030-0076545", Utf16(CellBytes(alfki[10])));

    // ANTON has no fax: its record's variable-column array ends before the last column.
    RowCells anton;
    DecodeSlot(sample, page, 2, *table, anton);
    ASSERT_EQ(11u, anton.Count());
    EXPECT_EQ(L"ANTON", Utf16(CellBytes(anton[0])));
    EXPECT_EQ(L"(5) 555-3932", Utf16(CellBytes(anton[9])));
    EXPECT_TRUE(IsNullCell(anton[10]));
}

TEST(RecordDecodingOnSamples, TrailingEmptyValuesLeftOutOfTheArray)
{
    // SysObjValues rows of Northwind 2008 whose last column, imageval, has no entry in the variable-column
    // array: slot 5 with its null bit clear (an empty value), slot 7 with it set (NULL).
    SampleEngine sample(L"2008_northwnd.mdf", kVersion2008);
    ASSERT_TRUE(sample.IsOpen());
    // The definition comes from the engine's own system tables and not from MakeTable, so this
    // also checks the placements the engine uses for its catalog.
    ST_TableDefinition* pObjValues = sample.Engine().m_SysTables2008.GetTable(11);
    ASSERT_NE(nullptr, pObjValues);
    std::vector<BYTE> page = sample.Page(13);
    ST_RecordLayout layout;
    for (UINT slot : {5u, 7u}) {
        ASSERT_EQ(kRecordRow, ParseDataRecord(page.data(), SampleEngine::SlotOffset(page, slot), layout));
        // Confirms that the rows really show the case: with a single entry in the array, the last
        // column has none, and only the null bit separates the two rows.
        EXPECT_EQ(1u, layout.nVariableCount);
    }
    RowCells empty, null;
    DecodeSlot(sample, page, 5, *pObjValues, empty);
    DecodeSlot(sample, page, 7, *pObjValues, null);
    ASSERT_EQ(6u, empty.Count());
    ASSERT_EQ(6u, null.Count());
    EXPECT_TRUE(IsEmptyValue(empty[5]));
    EXPECT_TRUE(IsNullCell(null[5]));
    EXPECT_EQ(10u, empty[4]->nLength) << "value, the stored variable column";
}

TEST(RecordDecodingOnSamples, MaxValueStoredInRow)
{
    // MvcMusicStore __MigrationHistory: MigrationId nvarchar(150), Model varbinary(max), ProductVersion nvarchar(32).
    auto table = MakeTable({{kSqlTypeNVarChar, 300, 1, -1, 0, 1}, {kSqlTypeVarBinary, 0xFFFF, 2, -2, 0, 1}, {kSqlTypeNVarChar, 64, 3, -3, 0, 1}});
    SampleEngine sample(L"2012_MvcMusicStore.mdf", kVersion2008);
    ASSERT_TRUE(sample.IsOpen());
    sample.Engine().m_bExportMode = true;
    std::vector<BYTE> page = sample.Page(231);
    RowCells cells;
    DecodeSlot(sample, page, 0, *table, cells);
    ASSERT_EQ(3u, cells.Count());
    EXPECT_EQ(L"201210041331552_InitialCreate", Utf16(CellBytes(cells[0])));
    // Even in export mode the value stays in memory, because without the complex bit there is no
    // chain to follow. The cell then holds the 1566 bytes themselves.
    EXPECT_EQ(0u, cells[1]->nInFile);
    std::vector<BYTE> model = CellBytes(cells[1]);
    EXPECT_EQ(1566u, model.size());
    EXPECT_TRUE(StartsWith(model, HexBytes("1F8B0800000000000400D55ADD4EE43614BEAFD4778872D556DA09B0AB8AAE865D51062AB4")));
    EXPECT_EQ(L"5.0.0.net45", Utf16(CellBytes(cells[2])));
}
