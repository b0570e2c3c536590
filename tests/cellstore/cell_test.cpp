// Cells: what each way of filling one leaves in it, and NULL carried by its flag, never by the bytes.
#include "Cell.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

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

// A row's storage outlives the row for the next rows to take: rows of every size, made, dropped and made again in
// another order, each hold their own cells, and a row dropped while another lives leaves the other's cells alone;
// the kept storage can be let go of whenever.
TEST(Cell, RowsMadeFromTheStorageOfDroppedRowsHoldTheirOwnCells)
{
    auto fill = [](ROWS& row, UINT nCells, size_t nBytes, BYTE mark) {
        std::vector<BYTE> bytes(nBytes, mark);
        row.Reserve(nCells, nCells * nBytes);
        for (UINT n = 0; n < nCells; n++) {
            bytes[0] = (BYTE)(mark + n);
            row.AddBytesCell(bytes.data(), (UINT)nBytes, 0);
        }
        // One cell more than reserved: it takes a block of its own.
        row.AddBytesCell(bytes.data(), (UINT)nBytes, 0);
    };
    auto holds = [](const ROWS& row, UINT nCells, size_t nBytes, BYTE mark) {
        if (row.GetCount() != (INT_PTR)nCells + 1)
            return false;
        UINT n = 0;
        for (POSITION pos = row.GetHeadPosition(); pos != nullptr; n++) {
            const ITEM* pItem = row.GetNext(pos);
            if (pItem->nLength != nBytes || pItem->pData[nBytes] != 0 || pItem->pData[nBytes + 1] != 0)
                return false;
            BYTE first = n < nCells ? (BYTE)(mark + n) : (BYTE)(mark + nCells - 1);
            if (pItem->pData[0] != first)
                return false;
            for (size_t k = 1; k < nBytes; k++) {
                if (pItem->pData[k] != mark)
                    return false;
            }
        }
        return true;
    };
    struct Shape
    {
        UINT nCells;
        size_t nBytes;
    };
    const Shape shapes[] = {{1, 1}, {3, 7}, {12, 4}, {20, 30}, {2, 1000}, {40, 90}, {1, 9000}, {5, 3}};
    const size_t nShapes = sizeof(shapes) / sizeof(shapes[0]);
    for (int nRound = 0; nRound < 3; nRound++) {
        std::vector<std::unique_ptr<ROWS>> rows;
        for (size_t i = 0; i < nShapes * 4; i++) {
            const Shape& shape = shapes[(i * (nRound + 1) + nRound) % nShapes];
            rows.emplace_back(new ROWS);
            fill(*rows.back(), shape.nCells, shape.nBytes, (BYTE)(i * 7 + 1));
        }
        // Every other row dropped, and made again, while its neighbours live.
        for (size_t i = 0; i < rows.size(); i += 2) {
            rows[i].reset(new ROWS);
            const Shape& shape = shapes[(i + nRound) % nShapes];
            fill(*rows[i], shape.nCells, shape.nBytes, (BYTE)(i * 5 + 3));
        }
        for (size_t i = 0; i < rows.size(); i++) {
            const Shape& shape = i % 2 == 0 ? shapes[(i + nRound) % nShapes] : shapes[(i * (nRound + 1) + nRound) % nShapes];
            BYTE mark = i % 2 == 0 ? (BYTE)(i * 5 + 3) : (BYTE)(i * 7 + 1);
            EXPECT_TRUE(holds(*rows[i], shape.nCells, shape.nBytes, mark)) << "round " << nRound << ", row " << i;
        }
        // The kept storage let go of in the middle: the next round takes fresh blocks.
        if (nRound == 1) {
            rows.clear();
            ReleaseKeptRowStorage();
        }
    }
}
