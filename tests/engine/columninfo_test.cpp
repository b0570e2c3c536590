// The ColumnInfo file: its bytes, a round trip, and damaged or truncated files.
#include "ColumnInfoFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx_testing.h"
#include "testing_support.h"

namespace {

typedef std::vector<unsigned char> Bytes;

// Copies the MFC array into a vector so that EXPECT_EQ can compare whole lists and print both on a
// mismatch.
std::vector<std::wstring> Names(const CStringArray& names)
{
    std::vector<std::wstring> values;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        values.push_back(Wide(names.GetAt(i)));
    return values;
}

// A user table with every kind of column: fixed, variable, bit, computed (physical id 0), not
// locatable (-1), identity, decimal with precision and scale, a name of 128 and one of 130 characters.
struct Sample
{
    // Entry i of types, lengths, columnIds, precisions, scales, wanted, names, seeds, increments
    // and collations describes the same column, so these lists must keep six entries each.
    std::vector<UINT> types = {kSqlTypeInt, kSqlTypeNVarChar, kSqlTypeBit, kSqlTypeDecimal, kSqlTypeInt, kSqlTypeVarBinary};
    std::vector<UINT> lengths = {4, 100, 1, 9, 4, 16};
    std::vector<UINT> columnIds = {1, 2, 3, 4, 5, 6};
    // The seventh entry has no column. It shows that this list may be longer than the column
    // lists, which is why its length is counted separately as p in the size formula below.
    std::vector<short> physicalIds = {1, 2, 3, 4, 0, -1, 7};   // one surplus entry
    std::vector<BYTE> precisions = {10, 0, 1, 18, 10, 0};
    std::vector<BYTE> scales = {0, 0, 0, 4, 0, 0};
    std::vector<int> wanted = {1, 1, 1, 1, 1, 0};
    // 128 characters fill a name slot exactly and leave no room for a terminator; 130 do not fit
    // and are cut.
    std::vector<std::wstring> names = {L"id", std::wstring(128, L'N'), L"flag", L"amount", L"computed",
                                       std::wstring(130, L'x')};
    // Offsets, bits and placementIds run in parallel with five entries, not six: the computed
    // column 5 has no placement, so entry 4 belongs to column id 6.
    std::vector<short> offsets = {4, -1, 8, 9, -2};
    std::vector<BYTE> bits = {0, 0, 2, 0, 0};
    std::vector<UINT> placementIds = {1, 2, 3, 4, 6};
    // A bigint identity whose seed and increment need all 64 bits, and one with a negative seed.
    std::vector<LONGLONG> seeds = {-5000000000LL, 0, 0, 0, -7, 0};
    // 4294967299 has 3 in its low 32 bits, so a writer or reader that dropped the high half would
    // give 3 and fail the comparison.
    std::vector<LONGLONG> increments = {4294967296LL + 3, 0, 0, 0, 1, 0};
    // The character column's collation (Latin1_General_CI_AS), and one of a SQL collation (sort id 52).
    std::vector<UINT> collations = {0, 0xD008, 0, 0, 0, 0x3400D008};
    // Eight different bytes, so a swapped or shifted byte shows up. In the file they run from 08
    // down to 01.
    ULONGLONG allocUnit = 0x0102030405060708ULL;

    void Fill(ST_TableDefinition& table) const
    {
        ST_UIntList t, l, c, p;
        ST_Int64List s, i;
        ST_ShortList ph, o;
        ST_ByteList pr, sc, b;
        ST_IntList w;
        CStringArray n;
        FillList(t, types);
        FillList(l, lengths);
        FillList(c, columnIds);
        FillList(ph, physicalIds);
        FillList(pr, precisions);
        FillList(sc, scales);
        FillList(w, wanted);
        for (const std::wstring& name : names)
            n.Add(name.c_str());
        // The table name is handed over here, but the expected file has no section for it; a
        // loaded definition therefore has an empty name.
        table.DefineColumns(t, n, l, L"usertable", c, ph, pr, sc, w);
        FillList(o, offsets);
        FillList(b, bits);
        FillList(p, placementIds);
        table.SetPlacement(o, b, p);
        FillList(s, seeds);
        FillList(i, increments);
        table.SetIdentity(s, i);
        ST_UIntList co;
        FillList(co, collations);
        table.SetCollations(co);
        table.m_nAllocUnitId = allocUnit;
    }

    // Writes the sample as a ColumnInfo file.
    void Save(const std::wstring& path) const
    {
        ST_TableDefinition table;
        Fill(table);
        CString error;
        // A fatal assertion leaves only this function, not the test that called it. Callers wrap
        // Save in ASSERT_NO_FATAL_FAILURE so that they stop as well.
        ASSERT_TRUE(table.SaveColumnInfo(error, path.c_str()));
    }

    // The file written independently of the code under test.
    Bytes ExpectedFile() const
    {
        Bytes bytes;
        // A section is a 32-bit count of bytes, not of entries, followed by the values. The five
        // 2-byte offsets give a count of 10.
        auto list = [&bytes](const auto& values, int size) {
            AppendLittleEndian(bytes, values.size() * size, 4);
            // Widening a negative value extends its sign, and only the low bytes are then written:
            // the physical id -1 becomes FF FF.
            for (auto value : values)
                AppendLittleEndian(bytes, static_cast<unsigned long long>(value), size);
        };
        // The sections carry no tags, so their order and entry sizes are the format. A change here
        // has to match the code that saves and loads the file.
        list(types, 4);
        list(lengths, 4);
        list(columnIds, 4);
        list(physicalIds, 2);
        list(precisions, 1);
        list(scales, 1);
        list(wanted, 4);
        // Names take fixed slots of 256 bytes whatever their length, so six names give a count of
        // 1536.
        AppendLittleEndian(bytes, names.size() * 256, 4);
        for (const std::wstring& name : names) {
            // The slot starts zeroed, which pads short names: "id" becomes 69 00 64 00 and 252
            // zero bytes.
            Bytes slot(256, 0);
            for (size_t c = 0; c < name.size() && c < 128; ++c) {
                slot[2 * c] = static_cast<unsigned char>(name[c] & 0xFF);
                slot[2 * c + 1] = static_cast<unsigned char>(name[c] >> 8);
            }
            bytes.insert(bytes.end(), slot.begin(), slot.end());
        }
        list(offsets, 2);
        list(bits, 1);
        list(placementIds, 4);
        list(seeds, 8);
        list(increments, 8);
        list(collations, 4);
        // The allocation unit id closes the file as eight bare bytes with no count in front.
        AppendLittleEndian(bytes, allocUnit, 8);
        return bytes;
    }
};

} // namespace

TEST(ColumnInfoFile, EmptyDefinitionIsSixtyFourBytes)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"ColumnInfo_5_Temp");
    ST_TableDefinition table;
    table.m_nAllocUnitId = 0x1122334455667788ULL;
    // The text is set beforehand to show that a successful save does not touch it.
    CString error = L"untouched";
    ASSERT_TRUE(table.SaveColumnInfo(error, path.c_str()));
    EXPECT_EQ(L"untouched", Wide(error));

    // Each of the 14 lists is empty and leaves only its 4-byte zero count, 56 bytes in all; the
    // allocation unit id adds the other 8.
    Bytes expected(56, 0);
    AppendLittleEndian(expected, 0x1122334455667788ULL, 8);
    EXPECT_EQ(expected, ReadWholeFile(path));
}

TEST(ColumnInfoFile, EveryKindOfColumnIsWrittenByteForByte)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"ColumnInfo_1977058079_Temp");
    Sample sample;
    ASSERT_NO_FATAL_FAILURE(sample.Save(path));

    Bytes file = ReadWholeFile(path);
    EXPECT_EQ(sample.ExpectedFile(), file);
    // 56 + 16n + 2p + 2n + 256n + 7m + 16k + 4c + 8 with n = 6, p = 7, m = 5, k = 6, c = 6.
    EXPECT_EQ(56u + 16 * 6 + 2 * 7 + 2 * 6 + 256 * 6 + 7 * 5 + 16 * 6 + 4 * 6 + 8, file.size());
}

TEST(ColumnInfoFile, RoundTripGivesTheSameListsAndNoName)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"ColumnInfo_7_Temp");
    Sample sample;
    ASSERT_NO_FATAL_FAILURE(sample.Save(path));
    ST_TableDefinition loaded;
    ASSERT_TRUE(loaded.LoadColumnInfo(path.c_str()));
    const ST_ColumnBlock& block = loaded.m_Columns;
    EXPECT_EQ(sample.types, ListValues(block.m_Types));
    EXPECT_EQ(sample.lengths, ListValues(block.m_Lengths));
    EXPECT_EQ(sample.columnIds, ListValues(block.m_ColumnIds));
    EXPECT_EQ(sample.physicalIds, ListValues(block.m_PhysicalIds));
    EXPECT_EQ(sample.precisions, ListValues(block.m_Precisions));
    EXPECT_EQ(sample.scales, ListValues(block.m_Scales));
    EXPECT_EQ(sample.wanted, ListValues(block.m_Wanted));
    std::vector<std::wstring> names = sample.names;
    names[5].resize(128);   // a 130-character name comes back as its first 128
    EXPECT_EQ(names, Names(block.m_Names));
    EXPECT_EQ(sample.offsets, ListValues(loaded.m_PlacementOffsets));
    EXPECT_EQ(sample.bits, ListValues(loaded.m_PlacementBitPositions));
    EXPECT_EQ(sample.placementIds, ListValues(loaded.m_PlacementIds));
    EXPECT_EQ(sample.seeds, ListValues(loaded.m_IdentitySeeds));
    EXPECT_EQ(sample.increments, ListValues(loaded.m_IdentityIncrements));
    EXPECT_EQ(sample.collations, ListValues(loaded.m_CollationIds));
    // The argument is a zero-based column index: 1 is the nvarchar column, and 6, one past the
    // last column, gives 0 instead of failing.
    EXPECT_EQ(0xD008u, loaded.GetCollationId(1));
    EXPECT_EQ(0u, loaded.GetCollationId(6));
    EXPECT_EQ(sample.allocUnit, loaded.m_nAllocUnitId);
    EXPECT_TRUE(loaded.m_strName.IsEmpty());
}

TEST(ColumnInfoFile, SystemTableStyleBlockWritesNinetyEightBytesOfPhysicalIds)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"ColumnInfo_1_Temp");
    ST_TableDefinition table;
    ST_ColumnStaging staging;
    ST_ColumnBlock::AddColumn(staging, 56, L"id", 4, 1, 4, 0, 1);
    ST_UIntList ids;
    ST_ShortList physicalIds;
    ST_ByteList zeros;
    // One column, but 49 ids and physical ids. The check below expects a single column id in the
    // file, yet all 49 physical ids. Were all the column ids written too, section 4 would start at
    // 216 instead of 24.
    for (int i = 1; i <= 49; ++i) {
        ids.AddTail(i);
        physicalIds.AddTail(static_cast<short>(i));
        zeros.AddTail(static_cast<BYTE>(0));
    }
    table.DefineColumns(staging.m_Types, staging.m_Names, staging.m_Lengths, L"SysX", ids, physicalIds, zeros, zeros,
                        staging.m_Wanted);
    CString error;
    ASSERT_TRUE(table.SaveColumnInfo(error, path.c_str()));
    Bytes file = ReadWholeFile(path);
    // Sections 1 to 3 hold one 4-byte entry each: section 4 starts at 3 * 8.
    ASSERT_GE(file.size(), 28u);
    // Puts the little-endian count of section 4 together: 49 entries of 2 bytes are 98.
    EXPECT_EQ(98, file[24] | file[25] << 8 | file[26] << 16 | file[27] << 24);
}

TEST(ColumnInfoFile, UnopenablePathsGiveFalse)
{
    ScratchDir dir;
    ST_TableDefinition table;
    CString error = L"kept";
    EXPECT_FALSE(table.SaveColumnInfo(error, dir.File(L"no such folder\\ColumnInfo_1_Temp").c_str()));
    // A path that cannot be opened leaves the error text as it was, so the caller learns of the
    // failure from the return value alone.
    EXPECT_EQ(L"kept", Wide(error));
    EXPECT_FALSE(table.LoadColumnInfo(dir.File(L"ColumnInfo_404_Temp").c_str()));
}

// Every truncation of a valid file, and byte counts that lie about the file, give false and leave
// the definition empty.
TEST(ColumnInfoFile, TruncatedFilesGiveAnError)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"ColumnInfo_9_Temp");
    Bytes good = Sample().ExpectedFile();
    // The full length is left out because that file is valid. The longest cut lacks only the last
    // byte of the allocation unit id, so lists that were already read completely must not remain
    // in the definition either.
    for (size_t size = 0; size < good.size(); ++size) {
        WriteWholeFile(path, good.data(), size);
        ST_TableDefinition loaded;
        EXPECT_FALSE(loaded.LoadColumnInfo(path.c_str())) << size;
        EXPECT_EQ(0, loaded.m_Columns.m_Types.GetCount()) << size;
        EXPECT_EQ(0, loaded.m_Columns.m_Names.GetSize()) << size;
        EXPECT_EQ(0, loaded.m_PlacementIds.GetCount()) << size;
        EXPECT_EQ(0u, loaded.m_nAllocUnitId) << size;
    }
}

TEST(ColumnInfoFile, DamagedByteCountsGiveAnError)
{
    struct Case
    {
        const char* name;
        size_t at;          // offset of the 32-bit value to replace
        // The new byte count. With 20 at offset 28 only five lengths are read, and the sixth, 16,
        // is then taken for the column id count. With 28 at offset 56 a seventh column id swallows
        // the count of the physical ids.
        UINT32 value;
    };
    Sample sample;
    // Offsets of the first sections: types at 0, lengths at 4 + 24, column ids at 56.
    const Case cases[] = {
        {"type count all bits set", 0, 0xFFFFFFFFu},
        {"type count just past the file", 0, 0x7FFFFFFFu},
        {"length count one entry short", 28, 20},
        {"column id count grows into the next sections", 56, 28},
    };
    ScratchDir dir;
    std::wstring path = dir.File(L"ColumnInfo_10_Temp");
    for (const Case& c : cases) {
        // Starts from an undamaged copy each time, so that one wrong count alone must cause the
        // rejection.
        Bytes bytes = sample.ExpectedFile();
        for (int i = 0; i < 4; ++i)
            bytes[c.at + i] = static_cast<unsigned char>(c.value >> (8 * i));
        WriteWholeFile(path, bytes);
        ST_TableDefinition loaded;
        EXPECT_FALSE(loaded.LoadColumnInfo(path.c_str())) << c.name;
        EXPECT_EQ(0, loaded.m_Columns.m_Types.GetCount()) << c.name;
    }
}

// Values the column-information pass cannot have written: the file is damaged, whatever its byte counts say. A
// fixed column's length near 2^32 must never reach the record decoder.
TEST(ColumnInfoFile, ImpossibleValuesGiveAnError)
{
    struct Case
    {
        const char* name;
        // Changes the sample before its bytes are built, so each byte count still matches its list
        // and only the check of the values can reject the file.
        void (*change)(Sample& sample);
    };
    // Cut to 16 bits, 0x10003 would pass as column id 3 and 0x10000 as length 0, so the range has
    // to be checked on the full 32-bit value.
    const Case cases[] = {
        {"length near 2^32", [](Sample& s) { s.lengths[0] = 0xFFFFFFF0u; }},
        {"length above 16 bits", [](Sample& s) { s.lengths[3] = 0x10000; }},
        {"type id above 16 bits", [](Sample& s) { s.types[1] = 0x10000 + kSqlTypeNVarChar; }},
        {"column id above 16 bits", [](Sample& s) { s.columnIds[2] = 0x10003; }},
        {"wanted flag 3", [](Sample& s) { s.wanted[4] = 3; }},
        {"wanted flag -1", [](Sample& s) { s.wanted[0] = -1; }},
        {"collations of fewer columns", [](Sample& s) { s.collations.pop_back(); }},
    };
    ScratchDir dir;
    std::wstring path = dir.File(L"ColumnInfo_12_Temp");
    for (const Case& c : cases) {
        Sample sample;
        c.change(sample);
        WriteWholeFile(path, sample.ExpectedFile());
        ST_TableDefinition loaded;
        EXPECT_FALSE(loaded.LoadColumnInfo(path.c_str())) << c.name;
        EXPECT_EQ(0, loaded.m_Columns.m_Types.GetCount()) << c.name;
    }
    // The largest values the pass writes are read back.
    Sample largest;
    // 0xFFFF is the last accepted value; 0x10000 is refused above. Loading this file also shows
    // that the failures above come from the changed values and not from the way the file is built.
    largest.lengths[1] = 0xFFFF;
    largest.types[1] = 0xFFFF;
    largest.wanted[4] = kColumnWantedWithoutNullFlag;
    WriteWholeFile(path, largest.ExpectedFile());
    ST_TableDefinition loaded;
    EXPECT_TRUE(loaded.LoadColumnInfo(path.c_str()));
}

TEST(ColumnInfoFile, SeededRandomDamageNeverCrashes)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"ColumnInfo_11_Temp");
    Bytes good = Sample().ExpectedFile();
    // The fixed seed repeats the same damage in every run, so a failing round can be reproduced.
    SeededRandom random(20240611);
    for (int round = 0; round < 300; ++round) {
        Bytes damaged = good;
        int flips = 1 + random.Next() % 6;
        for (int f = 0; f < flips; ++f)
            damaged[random.Next() % damaged.size()] = static_cast<unsigned char>(random.Next());
        WriteWholeFile(path, damaged);
        ST_TableDefinition loaded;
        // Either result is allowed: a changed byte may lie in a name or a seed, where any value is
        // valid, or may be overwritten with the value it already had.
        if (loaded.LoadColumnInfo(path.c_str())) {
            // Whatever loads holds lists that agree with each other.
            INT_PTR columns = loaded.m_Columns.m_Types.GetCount();
            EXPECT_EQ(columns, loaded.m_Columns.m_Names.GetSize());
            EXPECT_EQ(columns, loaded.m_Columns.m_Wanted.GetCount());
            EXPECT_EQ(loaded.m_PlacementOffsets.GetCount(), loaded.m_PlacementIds.GetCount());
        }
    }
}
