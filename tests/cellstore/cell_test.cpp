// Cells: what each way of filling one leaves in it, and NULL carried by its flag, never by the bytes.
#include "Cell.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

const BYTE kMarkerUtf16[12] = {'<', 0, 'N', 0, 'U', 0, 'L', 0, 'L', 0, '>', 0};

}  // namespace

TEST(Cell, NullIsTheFlagAndHoldsNoBytes)
{
    ITEM cell;
    SetItemBytes(&cell, kMarkerUtf16, sizeof(kMarkerUtf16), 1);
    SetItemNull(&cell);
    EXPECT_TRUE(IsNullItem(&cell));
    EXPECT_EQ(nullptr, cell.pData);
    EXPECT_EQ(0u, cell.nLength);
    EXPECT_EQ(0u, cell.nInFile);
    EXPECT_EQ(0, cell.bEngineFlag);

    ITEM notRead;
    SetItemNull(&notRead, 1);
    EXPECT_TRUE(IsNullItem(&notRead));
    EXPECT_EQ(1, notRead.bEngineFlag);

    EXPECT_FALSE(IsNullItem(nullptr));
}

// The text "<NULL>" is a value like any other, in every byte form it may come in.
TEST(Cell, StoredTextNullIsAValue)
{
    ITEM unicode;
    SetItemBytes(&unicode, kMarkerUtf16, sizeof(kMarkerUtf16), 0);
    EXPECT_FALSE(IsNullItem(&unicode));
    ASSERT_NE(nullptr, unicode.pData);
    EXPECT_EQ(0, memcmp(unicode.pData, kMarkerUtf16, sizeof(kMarkerUtf16)));

    ITEM text;
    SetItemText(&text, L"<NULL>");
    EXPECT_FALSE(IsNullItem(&text));
    EXPECT_EQ(12u, text.nLength);

    ITEM ansi;
    SetItemBytes(&ansi, reinterpret_cast<const BYTE*>("<NULL>"), 6, 0);
    EXPECT_FALSE(IsNullItem(&ansi));
}

// Every way of giving a cell a value clears an earlier NULL.
TEST(Cell, AValueReplacesNull)
{
    ITEM bytes;
    SetItemNull(&bytes);
    SetItemBytes(&bytes, reinterpret_cast<const BYTE*>("\x01\x02"), 2, 0);
    EXPECT_FALSE(IsNullItem(&bytes));
    EXPECT_EQ(2u, bytes.nLength);
    EXPECT_EQ(0, bytes.pData[2]);
    EXPECT_EQ(0, bytes.pData[3]);

    ITEM text;
    SetItemNull(&text);
    SetItemText(&text, L"ab");
    EXPECT_FALSE(IsNullItem(&text));
    EXPECT_EQ(4u, text.nLength);

    ITEM empty;
    SetItemNull(&empty, 1);
    SetItemEmptyValue(&empty);
    EXPECT_FALSE(IsNullItem(&empty));
    EXPECT_EQ(0u, empty.nLength);
    ASSERT_NE(nullptr, empty.pData);
    EXPECT_EQ(0, empty.pData[0]);
    EXPECT_EQ(0, empty.bEngineFlag);

    // A zero-length copy is an empty value without data, not NULL.
    ITEM none;
    SetItemNull(&none);
    SetItemBytes(&none, nullptr, 0, 0);
    EXPECT_FALSE(IsNullItem(&none));
    EXPECT_EQ(nullptr, none.pData);
}

TEST(Cell, SetItemBytesCopiesAndTerminates)
{
    std::unique_ptr<ITEM> item(new ITEM);
    const BYTE first[] = {1, 2, 3};
    SetItemBytes(item.get(), first, 3, 1);
    ASSERT_NE(nullptr, item->pData);
    EXPECT_EQ(3u, item->nLength);
    EXPECT_EQ(1u, item->nInFile);
    EXPECT_EQ(0, std::memcmp(item->pData, "\x01\x02\x03\x00\x00", 5));

    const BYTE second[] = {9};
    SetItemBytes(item.get(), second, 1, 0);
    EXPECT_EQ(1u, item->nLength);
    EXPECT_EQ(0u, item->nInFile);
    EXPECT_EQ(0, std::memcmp(item->pData, "\x09\x00\x00", 3));

    SetItemBytes(item.get(), second, 0, 1);
    EXPECT_EQ(nullptr, item->pData);
    EXPECT_EQ(0u, item->nLength);
    EXPECT_EQ(0u, item->nInFile);
}

TEST(Cell, RowDeletesItsCells)
{
    ROWS row;
    for (int i = 0; i < 3; ++i) {
        ITEM* pItem = new ITEM;
        SetItemNull(pItem);
        row.AddTail(pItem);
    }
    row.DeleteItems();
    EXPECT_EQ(0, row.GetCount());
}
