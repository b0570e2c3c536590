// The table definition model: defining columns and placement, the typed getters on rows held in
// memory and on rows in a spool file, and the placement lookups of the record decoder.
#include "TableDefinition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx_testing.h"
#include "testing_support.h"

namespace tabledef_test {

namespace {

typedef std::vector<unsigned char> Bytes;

// Builds an item whose buffer is two bytes longer than its data; the trailing () zeroes the whole
// buffer, so the bytes after the copy stay 0, and ExpectGetterValues checks exactly those two. An
// empty cell allocates nothing and leaves pData and nLength as ITEM's constructor set them. The
// tests put items into rows and rows into a table, and never delete either themselves.
ITEM* MakeItem(const Bytes& bytes, UINT inFile = 0, BYTE engineFlag = 0)
{
    ITEM* pItem = new ITEM;
    if (!bytes.empty()) {
        pItem->pData = new BYTE[bytes.size() + 2]();
        std::copy(bytes.begin(), bytes.end(), pItem->pData);
        pItem->nLength = static_cast<UINT>(bytes.size());
    }
    pItem->nInFile = inFile;
    pItem->bEngineFlag = engineFlag;
    return pItem;
}

// Splits each character into low byte then high byte, the order GetText is expected to read back:
// L"int" becomes 69 00 6E 00 74 00. No terminator is added, so the cell's length is the only thing
// that ends the text.
Bytes Utf16(const wchar_t* text)
{
    Bytes bytes;
    for (const wchar_t* p = text; *p != 0; ++p) {
        bytes.push_back(static_cast<unsigned char>(*p & 0xFF));
        bytes.push_back(static_cast<unsigned char>(*p >> 8));
    }
    return bytes;
}

// A system-table style definition, staged as the system-table constructors do.
struct ColumnLayout
{
    UINT type;
    const wchar_t* name;
    UINT length;
    // The fixed-length columns in the tables below have positive offsets; the variable-length ones
    // are numbered -1, -2, -3 in column order.
    short offset;
    int wanted;
};

// Stages the columns one by one, then hands the staged lists over in two calls: DefineColumns
// takes the column properties, SetPlacement the offsets, bit positions and column ids. The two are
// stored apart, which is why Clear can drop the first and keep the second.
void DefineSystemTable(ST_TableDefinition& table, const wchar_t* name, const std::vector<ColumnLayout>& columns)
{
    ST_ColumnStaging staging;
    // Column ids are handed out from 1 in list order, so the position of an entry in the layout
    // decides its id.
    UINT id = 1;
    for (const ColumnLayout& c : columns)
        ST_ColumnBlock::AddColumn(staging, c.type, c.name, c.length, id++, c.offset, 0, c.wanted);

    ST_UIntList ids;
    ST_ShortList physicalIds;
    ST_ByteList zeros;
    // The lists get 49 entries however few columns there are. For the 11 columns of kSysObjects
    // the definition keeps 11 column ids, precisions and scales, but all 49 physical ids, as the
    // first test checks.
    for (int i = 1; i <= 49; ++i) {
        ids.AddTail(i);
        physicalIds.AddTail(static_cast<short>(i));
        zeros.AddTail(static_cast<BYTE>(0));
    }
    // The same list of zeros serves for both precisions and scales.
    table.DefineColumns(staging.m_Types, staging.m_Names, staging.m_Lengths, name, ids, physicalIds, zeros, zeros,
                        staging.m_Wanted);
    table.SetPlacement(staging.m_Offsets, staging.m_BitPositions, staging.m_ColumnIds);
}

// Offsets are written out rather than summed from the lengths, because they don't always follow
// on: xtype takes 2 bytes at 8, yet uid starts at 12, not 10. The first test repeats these offsets
// and wanted flags literally, so a change here needs the same change there.
const std::vector<ColumnLayout> kSysObjects = {
    {kSqlTypeNVarChar, L"name", 256, -1, 1},   {kSqlTypeInt, L"id", 4, 4, 1},         {kSqlTypeChar, L"xtype", 2, 8, 1},
    {kSqlTypeSmallInt, L"uid", 2, 12, 1},       {kSqlTypeSmallInt, L"info", 2, 14, 0},      {kSqlTypeInt, L"status", 4, 16, 0},
    {kSqlTypeInt, L"base_schema_ver", 4, 20, 0}, {kSqlTypeInt, L"replinfo", 4, 24, 0}, {kSqlTypeInt, L"parent_obj", 4, 28, 1},
    {kSqlTypeDateTime, L"crdate", 8, 32, 0},    {kSqlTypeSmallInt, L"ftcatid", 2, 40, 0},
};

// A small table used by the getter tests: one column per getter, and two columns named "dup".
const std::vector<ColumnLayout> kGetterColumns = {
    {kSqlTypeInt, L"int4", 4, 4, 1},      {kSqlTypeBigInt, L"int8", 8, 8, 1},     {kSqlTypeSmallInt, L"int2", 2, 16, 1},
    {kSqlTypeTinyInt, L"int1", 1, 18, 1},     {kSqlTypeNVarChar, L"wide", 256, -1, 1},  {kSqlTypeVarChar, L"narrow", 256, -2, 1},
    {kSqlTypeInt, L"short", 4, 19, 1},    {kSqlTypeInt, L"dup", 4, 23, 1},      {kSqlTypeInt, L"dup", 4, 27, 1},
    {kSqlTypeVarBinary, L"blob", 16, -3, 1},
};

// Cells stand in the order of kGetterColumns, and a getter finds a cell by its column's position,
// so both lists must change together. Numbers are little-endian: FE FF is 0xFFFE, which reads as
// -2 in a short.
std::vector<Bytes> GetterRowCells()
{
    return {
        {0x78, 0x56, 0x34, 0x12},                           // int4
        {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x88},   // int8
        {0xFE, 0xFF},                                       // int2
        {0xAB},                                             // int1
        Utf16(L"SysObjects"),                               // wide
        {'a', 'b', 'c', 0, 'x'},                            // narrow, zero-terminated early
        {0x11, 0x22},                                       // short: only 2 bytes for an int
        {0x01, 0, 0, 0},                                    // dup 1
        {0x02, 0, 0, 0},                                    // dup 2
        {0xDE, 0xAD},                                       // blob
    };
}

// Appends raw bytes to a spool as one item with the given in-file flag.
void SpoolBytes(ST_RecordStore& store, const void* pBytes, UINT nLength, UINT nInFile)
{
    // Value-initialised, so header fields that aren't set below don't carry stray stack contents
    // into the file.
    ST_StoreItemHeader header = ST_StoreItemHeader();
    header.nLength = nLength;
    header.nInFile = nInFile;
    store.AppendItem(header, pBytes);
}

// Sets the in-file flag on a two-byte cell that starts with 0xDE. Among the getter cells only blob
// matches: int2 also has two bytes but starts with 0xFE. The spool test applies the same
// condition, so that ExpectGetterValues can expect nInFile to be 1 from either source.
ROWS* MakeRow(const std::vector<Bytes>& cells)
{
    ROWS* pRow = new ROWS;
    for (const Bytes& cell : cells)
        pRow->AddTail(MakeItem(cell, cell.size() == 2 && cell[0] == 0xDE ? 1 : 0));
    return pRow;
}

} // namespace

TEST(TableDefinition, SystemTableCarriesFortyNinePhysicalIds)
{
    ST_TableDefinition table;
    DefineSystemTable(table, L"SysObjects", kSysObjects);
    const ST_ColumnBlock& block = table.m_Columns;

    EXPECT_EQ(L"SysObjects", Wide(table.m_strName));
    EXPECT_EQ(11, block.m_Types.GetCount());
    EXPECT_EQ(11, block.m_Lengths.GetCount());
    EXPECT_EQ(11, block.m_Names.GetSize());
    EXPECT_EQ(11, block.m_ColumnIds.GetCount());
    EXPECT_EQ(11, block.m_Precisions.GetCount());
    EXPECT_EQ(11, block.m_Scales.GetCount());
    EXPECT_EQ(11, block.m_Wanted.GetCount());
    std::vector<short> physical = ListValues(block.m_PhysicalIds);
    // An ASSERT rather than an EXPECT, because the loop below indexes 49 elements and must not run
    // on a shorter vector.
    ASSERT_EQ(49u, physical.size());
    for (short i = 0; i < 49; ++i)
        EXPECT_EQ(i + 1, physical[i]);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ((std::vector<UINT>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), ListValues(block.m_ColumnIds));
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0}), ListValues(block.m_Wanted));
    EXPECT_EQ(L"parent_obj", Wide(block.m_Names.GetAt(8)));

    EXPECT_EQ((std::vector<short>{-1, 4, 8, 12, 14, 16, 20, 24, 28, 32, 40}), ListValues(table.m_PlacementOffsets));
    // Round brackets make this eleven zeros; with braces it would be the two values 11 and 0.
    EXPECT_EQ(std::vector<BYTE>(11, 0), ListValues(table.m_PlacementBitPositions));
    EXPECT_EQ((std::vector<UINT>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), ListValues(table.m_PlacementIds));
    // DefineSystemTable never calls SetIdentity, so a definition staged this way has no identity
    // entries at all, rather than a zero for each column.
    EXPECT_EQ(0, table.m_IdentitySeeds.GetCount());
}

// Two types meet a single name, so the second column has none. The call must raise an exception
// rather than define a column without a name.
TEST(TableDefinition, NameArrayShorterThanTypesRaisesInvalidArgument)
{
    ST_TableDefinition table;
    ST_UIntList types, lengths, ids;
    FillList<UINT>(types, {kSqlTypeInt, kSqlTypeInt});
    FillList<UINT>(lengths, {4, 4});
    FillList<UINT>(ids, {1, 2});
    ST_ShortList physicalIds;
    FillList<short>(physicalIds, {1, 2});
    ST_ByteList zeros;
    FillList<BYTE>(zeros, {0, 0});
    ST_IntList wanted;
    FillList<int>(wanted, {1, 1});
    CStringArray names;
    names.Add(L"only");

    bool raised = false;
    try {
        table.DefineColumns(types, names, lengths, L"t", ids, physicalIds, zeros, zeros, wanted);
    } catch (CInvalidArgException* pException) {
        raised = true;
        // MFC exceptions are caught by pointer, and the handler that doesn't rethrow has to
        // release them through Delete(), since not all of them live on the heap.
        pException->Delete();
    }
    EXPECT_TRUE(raised);
}

TEST(TableDefinition, ClearKeepsNameAndPlacement)
{
    ST_TableDefinition table;
    DefineSystemTable(table, L"SysTypes", {{kSqlTypeNVarChar, L"name", 256, -1, 1}, {kSqlTypeTinyInt, L"xtype", 1, 4, 1}});
    table.m_PagesRead.AddTail(77);
    // The inner {56} is a cell holding the one byte 56, not a cell of 56 bytes. The row gives
    // Clear something to drop besides the column lists.
    table.AddRow(MakeRow({Utf16(L"int"), {56}}));
    EXPECT_EQ(1u, table.m_nRowsHeld);

    // Clear empties the rows, the row count, the pages read and the column lists. The name and the
    // three placement lists have to be set anew by a caller that wants to reuse the object for
    // another table.
    table.Clear();
    EXPECT_EQ(0u, table.m_nRowsHeld);
    EXPECT_EQ(0, table.m_Rows.GetCount());
    EXPECT_EQ(0, table.m_PagesRead.GetCount());
    EXPECT_EQ(0, table.m_Columns.m_Types.GetCount());
    EXPECT_EQ(0, table.m_Columns.m_PhysicalIds.GetCount());
    EXPECT_EQ(0, table.m_Columns.m_Names.GetSize());
    EXPECT_EQ(L"SysTypes", Wide(table.m_strName));
    EXPECT_EQ((std::vector<short>{-1, 4}), ListValues(table.m_PlacementOffsets));
    EXPECT_EQ((std::vector<UINT>{1, 2}), ListValues(table.m_PlacementIds));
}

TEST(TableDefinition, SetPlacementAndSetIdentityReplaceTheirLists)
{
    ST_TableDefinition table;
    ST_ShortList offsets;
    ST_ByteList bits;
    ST_UIntList ids;
    FillList<short>(offsets, {4, 8, -1});
    FillList<BYTE>(bits, {0, 3, 0});
    FillList<UINT>(ids, {1, 2, 3});
    table.SetPlacement(offsets, bits, ids);

    ST_ShortList offsets2;
    ST_ByteList bits2;
    ST_UIntList ids2;
    FillList<short>(offsets2, {12});
    FillList<BYTE>(bits2, {5});
    FillList<UINT>(ids2, {7});
    // The second set is shorter than the first, so both appending and overwriting in place would
    // leave old entries behind and fail the checks for a single value.
    table.SetPlacement(offsets2, bits2, ids2);
    EXPECT_EQ(std::vector<short>{12}, ListValues(table.m_PlacementOffsets));
    EXPECT_EQ(std::vector<BYTE>{5}, ListValues(table.m_PlacementBitPositions));
    EXPECT_EQ(std::vector<UINT>{7}, ListValues(table.m_PlacementIds));

    ST_Int64List seeds, increments;
    FillList<LONGLONG>(seeds, {0, 100, 0});
    FillList<LONGLONG>(increments, {0, 5, 0});
    table.SetIdentity(seeds, increments);
    // Called twice with the same lists: if SetIdentity appended, each list would hold six values
    // instead of three.
    table.SetIdentity(seeds, increments);
    EXPECT_EQ((std::vector<LONGLONG>{0, 100, 0}), ListValues(table.m_IdentitySeeds));
    EXPECT_EQ((std::vector<LONGLONG>{0, 5, 0}), ListValues(table.m_IdentityIncrements));
}

// The increment alone marks an identity column: the server refuses an increment of 0 but takes any
// seed, 0 and negative ones included; bigint seeds and increments keep their 64 bits.
TEST(TableDefinition, IdentityColumnsAreThoseWithAnIncrement)
{
    struct Case
    {
        LONGLONG seed;
        LONGLONG increment;
        bool identity;
    };
    // 5000000000 is beyond the 32-bit maximum of 4294967295, so any narrowing on the way through
    // the lists changes the value and fails the case.
    const Case cases[] = {
        {1, 1, true},
        {0, 1, true},
        {-100, 5, true},
        {100, -1, true},
        {5000000000LL, 3000000000LL, true},
        {-9000000000000000000LL, 1, true},
        {0, 0, false},
        {7, 0, false},   // an increment of 0 is no identity, whatever the seed says
    };
    ST_TableDefinition table;
    ST_Int64List seeds, increments;
    for (const Case& c : cases) {
        seeds.AddTail(c.seed);
        increments.AddTail(c.increment);
    }
    table.SetIdentity(seeds, increments);
    EXPECT_TRUE(table.HasIdentityColumn());
    for (INT_PTR i = 0; i < (INT_PTR)(sizeof(cases) / sizeof(cases[0])); ++i) {
        // Both start at 99, a value no case uses, so a result of 0 proves that the call wrote it.
        LONGLONG seed = 99, increment = 99;
        EXPECT_EQ(cases[i].identity, table.IsIdentityColumn(i, &seed, &increment)) << "case " << i;
        // The seed comes back as 0 for a column that is no identity, so the case {7, 0} yields 0
        // and not 7, while the increment is reported as stored in either case.
        EXPECT_EQ(cases[i].identity ? cases[i].seed : 0, seed) << "case " << i;
        EXPECT_EQ(cases[i].increment, increment) << "case " << i;
    }
    // Beyond the lists: no identity.
    EXPECT_FALSE(table.IsIdentityColumn(-1));
    // The eight cases occupy indexes 0 to 7, so 8 is the first index past the end. Both
    // out-of-range calls also leave out the output pointers.
    EXPECT_FALSE(table.IsIdentityColumn(8));

    ST_TableDefinition none;
    ST_Int64List zeros;
    FillList<LONGLONG>(zeros, {0, 0});
    none.SetIdentity(zeros, zeros);
    // Entries exist here but are all zero, so the answer must come from the increments and not
    // from the lists being non-empty.
    EXPECT_FALSE(none.HasIdentityColumn());
}

// ---------------------------------------------------------------------------------------------
// Getters on rows in memory and on spooled rows: the same expectations for both.

namespace {

// Runs against whichever source the table's m_nRowSource selects. The in-memory test passes its
// row; the spool test passes null, because there the table's own row offset, length and item count
// select the row.
void ExpectGetterValues(ST_TableDefinition& table, ROWS* pRow)
{
    EXPECT_EQ(0x12345678, table.GetInt(pRow, L"int4"));
    // The top byte 0x88 sets the sign bit, so the constant is written unsigned and cast; the
    // expected value is negative.
    EXPECT_EQ(static_cast<LONGLONG>(0x8807060504030201ULL), table.GetInt64(pRow, L"int8"));
    EXPECT_EQ(-2, table.GetShort(pRow, L"int2"));
    EXPECT_EQ(0xAB, table.GetByte(pRow, L"int1"));
    // A cell longer than the getter's size is read from its start: the first byte of 78 56 34 12
    // is 0x78.
    EXPECT_EQ(0x78, table.GetByte(pRow, L"int4"));
    EXPECT_EQ(L"SysObjects", Wide(table.GetText(pRow, L"wide", TRUE)));
    // The cell holds five bytes, but text ends at the zero after "abc", so the trailing x is
    // dropped.
    EXPECT_EQ(L"abc", Wide(table.GetText(pRow, L"narrow", FALSE)));

    // Cells shorter than the getter's size read as 0.
    EXPECT_EQ(0, table.GetInt(pRow, L"short"));
    EXPECT_EQ(0, table.GetShort(pRow, L"int1"));
    EXPECT_EQ(0, table.GetInt64(pRow, L"int4"));
    // Names are exact and case-sensitive.
    EXPECT_EQ(0, table.GetInt(pRow, L"INT4"));
    EXPECT_EQ(0, table.GetInt(pRow, L"int"));
    EXPECT_TRUE(table.GetText(pRow, L"Wide", TRUE).IsEmpty());
    EXPECT_EQ(0, table.GetInt(pRow, L"missing"));
    // Two columns of one name: the first.
    EXPECT_EQ(1, table.GetInt(pRow, L"dup"));

    // The definition owns what GetCellBytes and GetItem return, whatever the row source: the
    // caller never releases it (the heap checks of the test run catch a double release).
    UINT length = 99;
    const BYTE* pBytes = table.GetCellBytes(pRow, L"blob", length);
    ASSERT_NE(nullptr, pBytes);
    ASSERT_EQ(2u, length);
    EXPECT_EQ(0xDE, pBytes[0]);
    EXPECT_EQ(0xAD, pBytes[1]);
    // These two bytes lie past the reported length. Cell buffers must end in two zero bytes
    // whichever source they come from, and a spool read has to supply them just as MakeItem does.
    EXPECT_EQ(0, pBytes[2]);
    EXPECT_EQ(0, pBytes[3]);

    // Set to 99 again so that the 0 below shows that a failed lookup resets the length.
    length = 99;
    EXPECT_EQ(nullptr, table.GetCellBytes(pRow, L"nope", length));
    EXPECT_EQ(0u, length);

    const ITEM* pItem = table.GetItem(pRow, L"blob");
    ASSERT_NE(nullptr, pItem);
    EXPECT_EQ(2u, pItem->nLength);
    EXPECT_EQ(1u, pItem->nInFile);
    EXPECT_EQ(0xDE, pItem->pData[0]);
    EXPECT_EQ(nullptr, table.GetItem(pRow, L"nope"));

    // Many reads in a row: nothing accumulates and each value is right when it is read.
    for (int i = 0; i < 200; ++i) {
        pBytes = table.GetCellBytes(pRow, L"int4", length);
        ASSERT_NE(nullptr, pBytes);
        ASSERT_EQ(4u, length);
        EXPECT_EQ(0x78, pBytes[0]);
    }
}

} // namespace

TEST(TableDefinitionGetters, RowsInMemory)
{
    ST_TableDefinition table;
    DefineSystemTable(table, L"t", kGetterColumns);
    table.m_nRowSource = 0;
    ROWS* pRow = MakeRow(GetterRowCells());
    table.AddRow(pRow);
    ExpectGetterValues(table, pRow);

    // The row's own ITEM comes back.
    POSITION pos = pRow->FindIndex(9);
    EXPECT_EQ(pRow->GetAt(pos), table.GetItem(pRow, L"blob"));
    // An empty cell reads as 0 and as no bytes.
    ROWS* pEmpty = new ROWS;
    // One empty cell for ten columns: int4 at position 0 has a cell without bytes, while dup at
    // position 7 has no cell at all.
    pEmpty->AddTail(MakeItem({}));
    table.AddRow(pEmpty);
    EXPECT_EQ(0, table.GetByte(pEmpty, L"int4"));
    UINT length = 5;
    EXPECT_EQ(nullptr, table.GetCellBytes(pEmpty, L"int4", length));
    EXPECT_EQ(0u, length);
    // A column beyond the row's cells is not found; no row at all neither.
    EXPECT_EQ(0, table.GetInt(pEmpty, L"dup"));
    EXPECT_EQ(0, table.GetInt(nullptr, L"int4"));
}

TEST(TableDefinitionGetters, DuplicateNamesInMemoryTakeTheFirstColumnWithACell)
{
    ST_TableDefinition table;
    DefineSystemTable(table, L"t", {{kSqlTypeInt, L"a", 4, 4, 1}, {kSqlTypeInt, L"b", 4, 8, 1}, {kSqlTypeInt, L"a", 4, 12, 1}});
    // A row that holds cells for both "a" columns: the first one.
    ROWS* pRow = MakeRow({{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}});
    table.AddRow(pRow);
    // "a" names positions 0 and 2, holding 1 and 3; the first one wins.
    EXPECT_EQ(1, table.GetInt(pRow, L"a"));
}

TEST(TableDefinitionGetters, RowsInTheSpool)
{
    // Declared before the table, so the table and its store are destroyed before the directory
    // object.
    ScratchDir dir;
    std::wstring path = dir.File(L"t.Dat");
    ST_TableDefinition table;
    DefineSystemTable(table, L"t", kGetterColumns);
    table.m_nRowSource = 1;
    table.m_strSpoolPath = path.c_str();

    // A first row that the cursor must skip, then the row under test.
    ASSERT_TRUE(table.m_Store.OpenForWrite(path.c_str()));
    table.m_Store.BeginRow();
    SpoolBytes(table.m_Store, "\x09\x09\x09\x09", 4, 0);
    table.m_Store.EndRow();
    table.m_Store.BeginRow();
    for (const Bytes& cell : GetterRowCells())
        SpoolBytes(table.m_Store, cell.data(), static_cast<UINT>(cell.size()), cell.size() == 2 && cell[0] == 0xDE ? 1 : 0);
    table.m_Store.EndRow();
    // The writer is closed before any read, because the getters open and close the spool
    // themselves. The store's row lists are still there afterwards and supply the cursor values
    // below.
    table.m_Store.Close();

    POSITION posOffset = table.m_Store.m_RowOffsets.FindIndex(1);
    POSITION posLength = table.m_Store.m_RowLengths.FindIndex(1);
    POSITION posItems = table.m_Store.m_RowItemCounts.FindIndex(1);
    // These three fields are the cursor the getters work from: where the row starts, how many
    // bytes it spans and how many items it has. Whoever moves to another row must set all three
    // together.
    table.m_nRowOffset = table.m_Store.m_RowOffsets.GetAt(posOffset);
    table.m_nRowLength = static_cast<UINT>(table.m_Store.m_RowLengths.GetAt(posLength));
    table.m_nRowItems = static_cast<UINT>(table.m_Store.m_RowItemCounts.GetAt(posItems));
    // The skipped row holds 4 data bytes and takes 16 in the file, so 12 bytes are stored besides
    // the data.
    EXPECT_EQ(16u, table.m_nRowOffset);

    ExpectGetterValues(table, nullptr);
    // The getters close the spool after every read.
    EXPECT_EQ(nullptr, table.m_Store.GetHandle());

    // A row length too short for the item wanted: damaged, so not found.
    table.m_nRowLength = 20;
    EXPECT_EQ(0, table.GetInt(nullptr, L"int8"));
    EXPECT_EQ(0x12345678, table.GetInt(nullptr, L"int4"));
}

TEST(TableDefinitionGetters, UnreadableSpoolGivesNothingAndAnEmptyItem)
{
    ScratchDir dir;
    ST_TableDefinition table;
    DefineSystemTable(table, L"t", kGetterColumns);
    table.m_nRowSource = 1;
    table.m_strSpoolPath = dir.File(L"missing.Dat").c_str();
    // A row length above zero, so the row isn't simply taken as empty.
    table.m_nRowLength = 100;

    UINT length = 7;
    EXPECT_EQ(nullptr, table.GetCellBytes(nullptr, L"int4", length));
    EXPECT_EQ(0u, length);
    EXPECT_EQ(0, table.GetInt(nullptr, L"int4"));
    EXPECT_TRUE(table.GetText(nullptr, L"wide", TRUE).IsEmpty());

    // The two failures differ: a known column whose data can't be read gives an item with null
    // data and length 0, an unknown column gives null. A caller has to check pData as well as the
    // pointer itself.
    const ITEM* pItem = table.GetItem(nullptr, L"int4");
    ASSERT_NE(nullptr, pItem);
    EXPECT_EQ(nullptr, pItem->pData);
    EXPECT_EQ(0u, pItem->nLength);
    EXPECT_EQ(nullptr, table.GetItem(nullptr, L"not a column"));
}

// The row does hold an int4 cell, but 2 is neither memory (0) nor spool (1), so the getters must
// not fall back to the row they were passed.
TEST(TableDefinitionGetters, OtherRowSourceFindsNothing)
{
    ST_TableDefinition table;
    DefineSystemTable(table, L"t", kGetterColumns);
    ROWS* pRow = MakeRow(GetterRowCells());
    table.AddRow(pRow);
    table.m_nRowSource = 2;
    EXPECT_EQ(0, table.GetInt(pRow, L"int4"));
    EXPECT_EQ(nullptr, table.GetItem(pRow, L"int4"));
}

TEST(TableDefinitionGetters, OddLengthUnicodeTextStopsAtTheLastWholeCharacter)
{
    ST_TableDefinition table;
    DefineSystemTable(table, L"t", {{kSqlTypeNVarChar, L"name", 256, -1, 1}});
    // Five bytes make two whole characters and a lone 'C'. MakeItem's zero padding would turn that
    // byte into a full character if the length were rounded up, so the result would be "ABC"
    // without any overrun to give it away.
    ROWS* pRow = MakeRow({{'A', 0, 'B', 0, 'C'}});
    table.AddRow(pRow);
    EXPECT_EQ(L"AB", Wide(table.GetText(pRow, L"name", TRUE)));
}

// ---------------------------------------------------------------------------------------------
// Placement lookups

namespace {

// Columns 1..4 with physical ids 3, 0 (computed), -1 (not locatable), 9 (no placement entry).
void DefineUserTable(ST_TableDefinition& table)
{
    ST_UIntList types, lengths, ids;
    FillList<UINT>(types, {kSqlTypeInt, kSqlTypeInt, kSqlTypeInt, kSqlTypeBit});
    FillList<UINT>(lengths, {4, 4, 4, 1});
    FillList<UINT>(ids, {1, 2, 3, 4});
    ST_ShortList physicalIds;
    FillList<short>(physicalIds, {3, 0, -1, 9});
    ST_ByteList zeros;
    FillList<BYTE>(zeros, {0, 0, 0, 0});
    ST_IntList wanted;
    FillList<int>(wanted, {1, 1, 1, 1});
    CStringArray names;
    for (const wchar_t* name : {L"a", L"b", L"c", L"d"})
        names.Add(name);
    table.DefineColumns(types, names, lengths, L"usertable", ids, physicalIds, zeros, zeros, wanted);

    ST_ShortList offsets;
    ST_ByteList bits;
    ST_UIntList placementIds;
    // Placement is looked up by physical id, not by column id. Column 1 has physical id 3, which
    // is the second entry of the placement ids 1, 3, 5, and so gets the second offset and bit
    // position: 12 and 3.
    FillList<short>(offsets, {4, 12, -2});
    FillList<BYTE>(bits, {0, 3, 0});
    FillList<UINT>(placementIds, {1, 3, 5});
    table.SetPlacement(offsets, bits, placementIds);
}

} // namespace

TEST(TableDefinitionPlacement, LookupsOfBothVersions)
{
    ST_TableDefinition table;
    DefineUserTable(table);
    struct Case
    {
        bool version2005;
        UINT columnId;
        bool found;
        short physicalId;
        short offset;
        BYTE bit;
    };
    // The two lookups part ways at column 4: physical id 9 has no placement entry, so the 2000
    // lookup fails and leaves offset and bit alone, while the 2005 one succeeds and sets both to
    // 0. A caller can't tell that result from a real offset of 0.
    const Case cases[] = {
        {false, 1, true, 3, 12, 3},     // physical id 3 has a placement entry
        {false, 2, true, 0, -99, 99},   // computed: found, nothing placed
        {false, 3, false, -1, -99, 99}, // not locatable
        {false, 4, false, 9, -99, 99},  // no placement entry
        {false, 5, true, 0, -99, 99},   // unknown column id: physical id stays 0
        {true, 1, true, 3, 12, 3},      // entry 1 of the physical ids
        {true, 2, true, 0, -99, 99},
        {true, 3, false, -1, -99, 99},
        {true, 4, true, 9, 0, 0},       // 2005: a missing placement counts as found at offset 0
        {true, 5, true, 0, -99, 99},    // beyond the physical ids
    };
    for (const Case& c : cases) {
        // Start values that reveal which outputs were written: -99 and 99 in the table above mean
        // untouched. No case expects 42, so the physical id is written even when the lookup fails.
        short physicalId = 42, offset = -99;
        BYTE bit = 99;
        bool found = c.version2005 ? table.FindPlacement2005(c.columnId, physicalId, offset, bit)
                                   : table.FindPlacement2000(c.columnId, physicalId, offset, bit);
        EXPECT_EQ(c.found, found) << c.version2005 << " " << c.columnId;
        EXPECT_EQ(c.physicalId, physicalId) << c.version2005 << " " << c.columnId;
        EXPECT_EQ(c.offset, offset) << c.version2005 << " " << c.columnId;
        EXPECT_EQ(c.bit, bit) << c.version2005 << " " << c.columnId;
    }
}

} // namespace tabledef_test
