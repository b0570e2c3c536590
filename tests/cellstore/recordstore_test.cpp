// The record store: the item layout byte for byte, the row index, reading back, damaged stores,
// and 64-bit positions of CFile64.
#include "RecordStore.h"

#include <gtest/gtest.h>
#include <winioctl.h>

#include <cstring>
#include <string>
#include <vector>

#include "afx_testing.h"
#include "testing_support.h"

namespace {

typedef std::vector<unsigned char> Bytes;

// One item as it must stand in the file.
Bytes ExpectedItem(UINT32 inFile, unsigned char engineFlag, const Bytes& data, unsigned char null = 0)
{
    // The header is put together byte by byte, not copied from ST_StoreItemHeader, so a change in
    // the struct's layout shows up as a mismatch. It takes 4 + 4 + 1 + 1 + 2 = 12 bytes, and the
    // data follows directly.
    Bytes bytes;
    AppendLittleEndian(bytes, static_cast<UINT32>(data.size()), 4);
    AppendLittleEndian(bytes, inFile, 4);
    bytes.push_back(engineFlag);
    bytes.push_back(null);
    bytes.insert(bytes.end(), 2, 0);
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

// One item in a form that serves both writing and comparing. The null flag comes last with a
// default, so rows can be listed with three values and are then not NULL.
struct StoredItem
{
    UINT32 inFile;
    unsigned char engineFlag;
    Bytes data;
    unsigned char null = 0;
};

ST_StoreItemHeader HeaderOf(const StoredItem& item)
{
    // The header starts out zeroed, so whatever is not set below goes to the file as 0, which is
    // what ExpectedItem demands of the two bytes after the flags.
    ST_StoreItemHeader header = ST_StoreItemHeader();
    header.nLength = static_cast<UINT32>(item.data.size());
    header.nInFile = item.inFile;
    header.bEngineFlag = item.engineFlag;
    header.bNull = item.null;
    return header;
}

// Appends raw bytes as one item without flags.
bool AppendBytes(ST_RecordStore& store, const char* pBytes, UINT32 nLength)
{
    ST_StoreItemHeader header = ST_StoreItemHeader();
    header.nLength = nLength;
    return store.AppendItem(header, pBytes);
}

// A row of items as it must stand in the file.
Bytes ExpectedRow(const std::vector<StoredItem>& items)
{
    Bytes bytes;
    for (const StoredItem& item : items) {
        Bytes one = ExpectedItem(item.inFile, item.engineFlag, item.data, item.null);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

void WriteRow(ST_RecordStore& store, const std::vector<StoredItem>& items)
{
    // BeginRow and EndRow enclose the items of one row; each such pair adds one offset, one length
    // and one item count to the store's index.
    store.BeginRow();
    for (const StoredItem& item : items)
        store.AppendItem(HeaderOf(item), item.data.data());
    store.EndRow();
}

// Reads one item; the data comes back with its two zero bytes checked.
bool ReadBack(ST_RecordStore& store, DWORD& running, DWORD limit, StoredItem& item)
{
    ST_StoreItemHeader header;
    // ReadItem moves running past the header and data it took, so calling again with the same
    // variable gives the next item of the row. A null result means there is no item and nothing to
    // free.
    BYTE* pData = store.ReadItem(running, limit, header);
    if (pData == nullptr)
        return false;
    // The two zeros lie behind the nLength data bytes and are not counted in it; they make the
    // buffer usable as a terminated wide string.
    EXPECT_EQ(0, pData[header.nLength]);
    EXPECT_EQ(0, pData[header.nLength + 1]);
    item.inFile = header.nInFile;
    item.engineFlag = header.bEngineFlag;
    item.null = header.bNull;
    item.data.assign(pData, pData + header.nLength);
    // The buffer belongs to the caller. The data has been copied into the item by now, so it can
    // go.
    delete[] pData;
    return true;
}

// With a 12-byte header each, the items take 14, 12 and 17 bytes, 43 in all. Several tests below
// use 43 as the row length, so a change here must be carried over to them.
const std::vector<StoredItem> kRowOf2_0_5 = {
    {0, 0, {0x34, 0x12}},
    {0, 1, {}},
    {1, 0, {'a', 'b', 'c', 'd', 'e'}},
};

} // namespace

TEST(RecordStore, RowOfThreeItemsIsLaidOutByteForByte)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"SysObjects.Dat");
    {
        ST_RecordStore store;
        ASSERT_TRUE(store.OpenForWrite(path.c_str()));
        EXPECT_EQ(0u, store.BeginRow());
        for (const StoredItem& item : kRowOf2_0_5)
            store.AppendItem(HeaderOf(item), item.data.data());
        store.EndRow();
        store.Close();

        // The index is read after Close, which must leave it in place: it is what finds the rows
        // again later.
        EXPECT_EQ(std::vector<ULONGLONG>{0}, ListValues(store.m_RowOffsets));
        EXPECT_EQ(std::vector<int>{43}, ListValues(store.m_RowLengths));
        EXPECT_EQ(std::vector<int>{3}, ListValues(store.m_RowItemCounts));
        EXPECT_EQ(43u, store.m_nEnd);
        EXPECT_EQ(path, std::wstring(static_cast<LPCWSTR>(store.m_strPath)));
    }
    EXPECT_EQ(ExpectedRow(kRowOf2_0_5), ReadWholeFile(path));
}

TEST(RecordStore, RowsAreReadBackByTheirIndex)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"rows.Dat");
    const std::vector<std::vector<StoredItem>> rows = {
        kRowOf2_0_5,
        {{0, 0, {1, 2, 3, 4}}},
        {{0, 1, {'<', 0, 'N', 0}}, {1, 0, Bytes(300, 0xEE)}},
    };
    ST_RecordStore store;
    ASSERT_TRUE(store.OpenForWrite(path.c_str()));
    for (const auto& row : rows)
        WriteRow(store, row);
    store.Close();

    // Each offset is the sum of the lengths before it: 0, then 43, then 43 + 16 = 59. The lengths
    // include the item headers.
    EXPECT_EQ((std::vector<ULONGLONG>{0, 43, 59}), ListValues(store.m_RowOffsets));
    EXPECT_EQ((std::vector<int>{43, 16, 12 + 4 + 12 + 300}), ListValues(store.m_RowLengths));
    EXPECT_EQ((std::vector<int>{3, 1, 2}), ListValues(store.m_RowItemCounts));

    ASSERT_TRUE(store.OpenForRead(path.c_str()));
    // The last row starts at 59 and is 328 long, so the file holds 387 bytes.
    EXPECT_EQ(59u + 328u, store.m_nFileSize);
    // Rows in reverse order: random access through the index.
    std::vector<ULONGLONG> offsets = ListValues(store.m_RowOffsets);
    std::vector<int> lengths = ListValues(store.m_RowLengths);
    for (size_t r = rows.size(); r-- > 0;) {
        ASSERT_TRUE(store.SeekTo(offsets[r]));
        // The running count is relative to the row, not to the file, and starts at 0 after each
        // seek. For the second row it goes from 0 to 16 although the file position goes from 43 to
        // 59.
        DWORD running = 0;
        for (const StoredItem& want : rows[r]) {
            StoredItem got;
            ASSERT_TRUE(ReadBack(store, running, static_cast<DWORD>(lengths[r]), got));
            EXPECT_EQ(want.inFile, got.inFile);
            EXPECT_EQ(want.engineFlag, got.engineFlag);
            EXPECT_EQ(want.data, got.data);
        }
        // Reading exactly the row's items must use up exactly its indexed length; headers count as
        // well as data.
        EXPECT_EQ(static_cast<DWORD>(lengths[r]), running);
    }
    store.Close();
}

TEST(RecordStore, ZeroLengthItemReadsAsTwoZeroBytes)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"zero.Dat");
    ST_RecordStore store;
    ASSERT_TRUE(store.OpenForWrite(path.c_str()));
    WriteRow(store, {{0, 1, {}}});
    store.Close();
    // Only the header is stored. The two zero bytes checked below come from ReadItem, not from the
    // file.
    EXPECT_EQ(12u, ReadWholeFile(path).size());

    ASSERT_TRUE(store.OpenForRead(path.c_str()));
    DWORD running = 0;
    ST_StoreItemHeader header;
    BYTE* pData = store.ReadItem(running, 12, header);
    // An empty item still yields a buffer, so a null pointer can stand for failure alone. The item
    // ends exactly at the limit of 12, which is allowed.
    ASSERT_NE(nullptr, pData);
    EXPECT_EQ(0u, header.nLength);
    EXPECT_EQ(0u, header.nInFile);
    EXPECT_EQ(1, header.bEngineFlag);
    EXPECT_EQ(0, header.bNull);
    EXPECT_EQ(0, pData[0]);
    EXPECT_EQ(0, pData[1]);
    EXPECT_EQ(12u, running);
    delete[] pData;
}

// A NULL cell and a cell holding the text "<NULL>" stay apart on disk and when read back: the NULL flag is byte 9
// of the item header, and a NULL has no bytes.
TEST(RecordStore, NullTravelsInTheHeaderBesideTheBytes)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"nulls.Dat");
    const wchar_t kMarker[] = L"<NULL>";
    ITEM nullCell, markerText;
    SetItemNull(&nullCell);
    SetItemText(&markerText, kMarker);
    {
        ST_RecordStore store;
        ASSERT_TRUE(store.OpenForWrite(path.c_str()));
        store.BeginRow();
        EXPECT_TRUE(store.AppendItem(nullCell));
        EXPECT_TRUE(store.AppendItem(markerText));
        store.EndRow();
        store.Close();
    }
    // The marker's six characters take 12 bytes; its closing zero is not part of the cell's value.
    Bytes markerBytes(reinterpret_cast<const BYTE*>(kMarker), reinterpret_cast<const BYTE*>(kMarker) + 12);
    Bytes expected = ExpectedItem(0, 0, {}, 1);
    Bytes second = ExpectedItem(0, 0, markerBytes, 0);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(expected, ReadWholeFile(path));

    // This is a new store without an index, so the items are read from the start of the file and
    // the limit is given by hand: 12 for the NULL's header, then 12 + 12 for the text, 36 in all.
    ST_RecordStore store;
    ASSERT_TRUE(store.OpenForRead(path.c_str()));
    DWORD running = 0;
    StoredItem got;
    ASSERT_TRUE(ReadBack(store, running, 36, got));
    EXPECT_EQ(1, got.null);
    EXPECT_TRUE(got.data.empty());
    ASSERT_TRUE(ReadBack(store, running, 36, got));
    EXPECT_EQ(0, got.null);
    EXPECT_EQ(markerBytes, got.data);
}

TEST(RecordStore, RunningCountAboveLimitReadsNothing)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"limit.Dat");
    ST_RecordStore store;
    ASSERT_TRUE(store.OpenForWrite(path.c_str()));
    WriteRow(store, kRowOf2_0_5);
    store.Close();

    ASSERT_TRUE(store.OpenForRead(path.c_str()));
    // One more than the limit of 43. Subtracting in DWORDs would give 4294967295 bytes left
    // instead of none, so the call has to refuse before it reads, leaving the count and the file
    // position as they were.
    DWORD running = 44;
    ST_StoreItemHeader header;
    EXPECT_EQ(nullptr, store.ReadItem(running, 43, header));
    EXPECT_EQ(44u, running);
    EXPECT_EQ(0u, store.GetPosition());     // the file was not touched
}

TEST(RecordStore, ReopenedForWriteAppendsAndKeepsTheIndexTrue)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"reopen.Dat");
    // A file left from before: the store's rows must point at what it appends, not at offset 0.
    WriteWholeFile(path, ExpectedItem(0, 0, {9, 9, 9}));

    ST_RecordStore store;
    ASSERT_TRUE(store.OpenForWrite(path.c_str()));
    EXPECT_EQ(15u, store.m_nFileSize);
    // BeginRow returns the row's start in the file: the old item takes 12 + 3 = 15 bytes, so the
    // first new row begins there.
    EXPECT_EQ(15u, store.BeginRow());
    AppendBytes(store, "\x07", 1);
    store.EndRow();
    store.Close();
    // One row per open and close, as the Advanced scan writes.
    ASSERT_TRUE(store.OpenForWrite(path.c_str()));
    WriteRow(store, {{0, 0, {8, 8}}});
    store.Close();

    // The index carries on over the close and reopen. The first row is 12 + 1 = 13 long, which
    // puts the second at 15 + 13 = 28 with a length of 12 + 2 = 14.
    EXPECT_EQ((std::vector<ULONGLONG>{15, 28}), ListValues(store.m_RowOffsets));
    EXPECT_EQ((std::vector<int>{13, 14}), ListValues(store.m_RowLengths));

    ASSERT_TRUE(store.OpenForRead(path.c_str()));
    ASSERT_TRUE(store.SeekTo(28));
    DWORD running = 0;
    StoredItem got;
    ASSERT_TRUE(ReadBack(store, running, 14, got));
    EXPECT_EQ((Bytes{8, 8}), got.data);
}

TEST(RecordStore, MissingFileFailsToOpenAndReadsNothing)
{
    ScratchDir dir;
    ST_RecordStore store;
    EXPECT_FALSE(store.OpenForRead(dir.File(L"missing.Dat").c_str()));
    // A failed open leaves INVALID_HANDLE_VALUE, and Close turns it into a null handle. Code that
    // asks whether a file is open has to reckon with both values.
    EXPECT_EQ(INVALID_HANDLE_VALUE, store.GetHandle());
    DWORD running = 0;
    ST_StoreItemHeader header;
    EXPECT_EQ(nullptr, store.ReadItem(running, 100, header));
    store.Close();
    EXPECT_EQ(nullptr, store.GetHandle());
}

// Damaged stores: the length field of an item, the file cut short, a row limit too small.
struct DamageCase
{
    const char* name;
    Bytes file;
    DWORD limit;
};

// The fixture holds nothing of its own; it ties the test below to the table of DamageCase, one run
// for each row.
class RecordStoreDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(RecordStoreDamage, GivesAnErrorInsteadOfAnItem)
{
    const DamageCase& c = GetParam();
    ScratchDir dir;
    std::wstring path = dir.File(L"damaged.Dat");
    WriteWholeFile(path, c.file);

    ST_RecordStore store;
    // Opening succeeds even for an empty file, since the contents are not checked there. Damage
    // comes to light when an item is read, as a null result together with a text in m_strError.
    ASSERT_TRUE(store.OpenForRead(path.c_str()));
    DWORD running = 0;
    ST_StoreItemHeader header;
    EXPECT_EQ(nullptr, store.ReadItem(running, c.limit, header)) << c.name;
    EXPECT_FALSE(store.m_strError.IsEmpty()) << c.name;
}

namespace {

// The length field is set apart from the number of data bytes that follow, so the two can
// disagree. The 4 zero bytes cover both flags and the padding.
Bytes WithLength(UINT32 length, size_t dataBytes)
{
    Bytes bytes;
    AppendLittleEndian(bytes, length, 4);
    AppendLittleEndian(bytes, 0, 4);
    bytes.insert(bytes.end(), 4, 0);
    bytes.insert(bytes.end(), dataBytes, 0x41);
    return bytes;
}

Bytes Cut(Bytes bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}

// A limit of 0xFFFFFFFF takes the row out of play, so the file size has to stop the read. In 32
// bits, 0xFFFFFFFE + 2 is 0 and 0xFFFFFFFF + 2 is 1, far too small a buffer. In the row case all
// 28 bytes exist, but a limit of 20 leaves 8 after the header for data of 16. The cuts at 7 and 14
// fall inside the header and two bytes into the data.
const DamageCase kDamageCases[] = {
    {"length all bits set", WithLength(0xFFFFFFFFu, 16), 0xFFFFFFFFu},
    {"length one short of 4 GiB wraps n + 2", WithLength(0xFFFFFFFEu, 16), 0xFFFFFFFFu},
    {"length past the end of the file", WithLength(1000, 16), 0xFFFFFFFFu},
    {"length past the end of the row", WithLength(16, 16), 20},
    {"file cut in the header", Cut(WithLength(4, 4), 7), 100},
    {"file cut in the data", Cut(ExpectedItem(0, 0, {1, 2, 3, 4, 5}), 14), 100},
    {"empty file", Bytes(), 100},
};

INSTANTIATE_TEST_SUITE_P(Cases, RecordStoreDamage, ::testing::ValuesIn(kDamageCases));

} // namespace

TEST(RecordStore, SeededRandomDamageNeverReadsPastTheRow)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"random.Dat");
    const Bytes clean = ExpectedRow(kRowOf2_0_5);
    // A fixed seed gives the same damage on each run, so a failing round can be repeated.
    SeededRandom random(12345);
    for (int round = 0; round < 200; ++round) {
        Bytes damaged = clean;
        for (int flips = 0; flips < 3; ++flips)
            damaged[random.Next() % damaged.size()] = static_cast<unsigned char>(random.Next());
        // Cuts off 0 to 7 bytes, leaving a file of 36 to 43, while the limit below stays at 43:
        // the row may now claim more than the file has.
        damaged.resize(damaged.size() - random.Next() % 8);
        WriteWholeFile(path, damaged);

        ST_RecordStore store;
        ASSERT_TRUE(store.OpenForRead(path.c_str()));
        DWORD running = 0;
        // Five tries are more than 43 bytes can hold, as three headers already take 36. The loop
        // therefore ends through a null result, which is a proper outcome here; what counts is
        // that the running count stays within the row.
        for (int item = 0; item < 5; ++item) {
            ST_StoreItemHeader header;
            BYTE* pData = store.ReadItem(running, 43, header);
            if (pData == nullptr)
                break;
            EXPECT_LE(running, 43u);
            delete[] pData;
        }
        store.Close();
    }
}

TEST(RecordStore, FileExceptionCauseTexts)
{
    struct Case
    {
        int cause;
        const wchar_t* text;
    };
    // The number is the exception's cause code. Cause 15 gets the same text as cause 1.
    const Case cases[] = {
        {0, L"No error occurred."},
        {1, L"An unspecified error occurred."},
        {2, L"The file could not be located."},
        {3, L"All or part of the path is invalid."},
        {4, L"he permitted number of open files was exceeded."},
        {5, L"The file could not be accessed."},
        {6, L"There was an attempt to use an invalid file handle."},
        {7, L"The current working directory cannot be removed."},
        {8, L"There are no more directory entries."},
        {9, L"There was an error trying to set the file pointer."},
        {10, L"There was a hardware error."},
        {11, L"SHARE.EXE was not loaded, or a shared region was locked."},
        {12, L"There was an attempt to lock a region that was already locked."},
        {13, L"The disk is full."},
        {14, L"The end of file was reached."},
        {15, L"An unspecified error occurred."},
    };
    for (const Case& c : cases) {
        CFileException* pException = new CFileException(c.cause);
        EXPECT_EQ(std::wstring(c.text), std::wstring(static_cast<LPCWSTR>(FileExceptionText(pException)))) << c.cause;
    }
    // Without an exception there is no text, and the call must not fail.
    EXPECT_TRUE(FileExceptionText(nullptr).IsEmpty());
}

// ---------------------------------------------------------------------------------------------
// CFile64

TEST(File64, SeeksAndWritesBeyondFourGiBInASparseFile)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"sparse.bin");
    // This is 4294971395, whose low 32 bits are 4099. If the high half were lost anywhere, the
    // position and length checks below would see a number near 4099 instead.
    const ULONGLONG beyond4GiB = (4ULL << 30) + 4096 + 3;

    CFile64 file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile64::modeCreateFresh));
    // Sparse where the file system offers it; the write past the end leaves a hole either way.
    DWORD returned = 0;
    DeviceIoControl(file.GetHandle(), FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
    // Seeking past the end does not lengthen the file; the write that follows does, to the
    // position plus its 2 bytes.
    ASSERT_TRUE(file.Seek(beyond4GiB));
    EXPECT_EQ(beyond4GiB, file.GetPosition());
    EXPECT_EQ(2u, file.Write("\x5A\xA5", 2));
    EXPECT_EQ(beyond4GiB + 2, file.GetLength());
    file.Close();

    ASSERT_TRUE(file.Open(path.c_str(), CFile64::modeReadShared));
    EXPECT_EQ(beyond4GiB + 2, file.GetLength());
    ASSERT_TRUE(file.Seek(beyond4GiB));
    unsigned char bytes[4] = {};
    EXPECT_EQ(2u, file.Read(bytes, 4));     // only two bytes left
    EXPECT_EQ(0x5A, bytes[0]);
    EXPECT_EQ(0xA5, bytes[1]);
    // The byte just before the written ones lies in the hole, which reads as zero.
    ASSERT_TRUE(file.Seek(beyond4GiB - 1));
    EXPECT_EQ(1u, file.Read(bytes, 1));
    EXPECT_EQ(0, bytes[0]);
    EXPECT_TRUE(file.SeekToEnd());
    EXPECT_EQ(beyond4GiB + 2, file.GetPosition());
    EXPECT_TRUE(file.SeekToBegin());
    EXPECT_EQ(0u, file.GetPosition());
    file.Close();
    // Where the file system has no sparse files, this one may occupy more than 4 GiB, so it is
    // removed at once.
    DeleteFileW(path.c_str());
}

TEST(File64, WriteModeNeverTruncatesAndCreateModeDoes)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"modes.bin");
    WriteWholeFile(path, Bytes{1, 2, 3});

    CFile64 file;
    // Opening for writing must leave the 3 bytes alone, because a store reopened for each row
    // relies on finding its earlier rows. Only modeCreateFresh empties the file.
    ASSERT_TRUE(file.Open(path.c_str(), CFile64::modeWriteAppend));
    EXPECT_EQ(3u, file.GetLength());
    file.Close();
    EXPECT_EQ((Bytes{1, 2, 3}), ReadWholeFile(path));

    ASSERT_TRUE(file.Open(path.c_str(), CFile64::modeCreateFresh));
    EXPECT_EQ(0u, file.GetLength());
    file.Close();

    // The write mode creates a missing file.
    std::wstring fresh = dir.File(L"fresh.bin");
    ASSERT_TRUE(file.Open(fresh.c_str(), CFile64::modeWriteAppend));
    file.Close();
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(fresh.c_str()));
}

TEST(File64, ClosedOrFailedHandleReadsNothing)
{
    ScratchDir dir;
    CFile64 file;
    unsigned char byte = 0;
    // A file never opened has a null handle, while a failed open leaves INVALID_HANDLE_VALUE.
    // Reads must give 0 bytes in both states.
    EXPECT_EQ(nullptr, file.GetHandle());
    EXPECT_EQ(0u, file.Read(&byte, 1));
    EXPECT_FALSE(file.Seek(10));
    // All bits set marks a position that could not be had; 0 would look like the start of a file.
    EXPECT_EQ(~0ULL, file.GetPosition());

    EXPECT_FALSE(file.Open(dir.File(L"none").c_str(), CFile64::modeReadShared));
    EXPECT_EQ(INVALID_HANDLE_VALUE, file.GetHandle());
    EXPECT_EQ(0u, file.Read(&byte, 1));
    EXPECT_EQ(0u, file.Write(&byte, 1));
    file.Close();
    EXPECT_EQ(nullptr, file.GetHandle());
}

TEST(RecordStore, AppendReportsAWriteTheFileDidNotTake)
{
    ScratchDir dir;
    std::wstring path = dir.File(L"readonly.Dat");
    WriteWholeFile(path, ExpectedItem(0, 0, {1}));

    // Opened for reading only, the handle refuses every write: the caller must learn of it.
    ST_RecordStore store;
    ASSERT_TRUE(store.OpenForRead(path.c_str()));
    store.BeginRow();
    // The result of AppendItem is the sign of the refused write; BeginRow and EndRow can still be
    // called around it.
    EXPECT_FALSE(AppendBytes(store, "\x05\x06", 2));
    store.EndRow();
    store.Close();
    EXPECT_EQ(ExpectedItem(0, 0, {1}), ReadWholeFile(path));

    // The same store object is opened again for writing, and the append now succeeds: an earlier
    // failure must not stick to it.
    ASSERT_TRUE(store.OpenForWrite(path.c_str()));
    store.BeginRow();
    EXPECT_TRUE(AppendBytes(store, "\x05\x06", 2));
    store.EndRow();
}
