// The grid's range serializer: the stream it writes, the streams it refuses, cell pastes that stop before any
// change, the one replace question, rows pasted and moved, and a copy and paste through the real clipboard.
#include "GridMergedCells.h"
#include "UIXGridColumnsInfo.h"
#include "UIXGridSerializeManager.h"

#include "grid_testing.h"

#include <afxole.h>

#include <functional>
#include <string>

namespace {

// A grid that counts its paste question and answers it as told.
class CQuestionGrid : public CUIXGridCtrl
{
public:
    // The answer comes from the field and the base class is not called. The count shows how many
    // times one paste asks, so a test that pastes twice resets it in between.
    BOOL ConfirmPasteMergedCells(CUIXGridItem*) override
    {
        questions++;
        return answer;
    }
    int questions = 0;
    BOOL answer = TRUE;
};

// A grid whose own serializer carries whole rows.
class CRowsGrid : public CUIXGridCtrl
{
public:
    // Keeps a second pointer to the manager that the caller receives, so a test can use the grid's
    // own serializer and not only ones it builds itself. The test does not delete it.
    CUIXGridSerializeManager* CreateSerializeManager() override
    {
        own = CUIXGridCtrl::CreateSerializeManager();
        own->SetClipboardFormatType(CUIXGridSerializeManager::formatRows);
        return own;
    }
    CUIXGridSerializeManager* own = nullptr;
};

// The stream header and ranges as the reader expects them, with a block of the given bytes per range.
struct StreamRange
{
    // The top and left are offsets from the origin cell in the stream header, not grid positions.
    int top, left, rows, columns;
    std::vector<BYTE> block;
};

// A negative count means the real number of ranges. Zero is passed through as it stands, so a
// header can announce no ranges or more ranges than follow.
void WriteStream(CFile& file, int nKind, CUIXGridCellId origin, const std::vector<StreamRange>& ranges,
                 int nCount = -1)
{
    CArchive ar(&file, CArchive::store);
    ar << nKind << origin.m_nRow << origin.m_nColumn << (nCount < 0 ? (int)ranges.size() : nCount);
    for (const StreamRange& range : ranges) {
        // The block size is written as a 4-byte DWORD right before the bytes. With the four ints
        // ahead of it, each range costs 20 bytes plus its block.
        ar << range.top << range.left << range.rows << range.columns << (DWORD)range.block.size();
        if (!range.block.empty())
            ar.Write(range.block.data(), (UINT)range.block.size());
    }
    // Closing flushes the archive's buffer into the file. The rewind has to come after it, or the
    // late write would land at the start position.
    ar.Close();
    file.SeekToBegin();
}

// Fixture for the serializer tests. The two coordinate types order their numbers differently: a
// range is left, top, right, bottom, while a cell id is row, column. CUIXGridRange(0, 1, 1, 2)
// therefore covers columns 0-1 of rows 1-2, and its first cell is CUIXGridCellId(1, 0).
class GridSerializer : public GridTest
{
protected:
    // A grid of c columns and r rows whose cell (row, column) holds the text "r<row>c<column>".
    void MakeGrid(CUIXGridCtrl& target, int nColumns, int nRows)
    {
        ASSERT_TRUE(target.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &owner, 401));
        for (int c = 0; c < nColumns; c++) {
            CString strName;
            strName.Format(_T("c%d"), c);
            target.InsertColumn(c, strName, 60);
        }
        for (int r = 0; r < nRows; r++) {
            CUIXGridRow* pRow = target.CreateRow(0);
            for (int c = 0; c < nColumns; c++) {
                CString strText;
                strText.Format(_T("r%dc%d"), r, c);
                pRow->AddItem(new CUIXGridItem(_variant_t((LPCTSTR)strText)));
            }
            target.AddRow(pRow, FALSE);
        }
        target.AdjustLayout();
    }
    static std::wstring Text(CUIXGridCtrl& target, int nRow, int nColumn)
    {
        CUIXGridRow* pRow = target.GetRow(nRow);
        CUIXGridItem* pItem = pRow != NULL ? pRow->ItemAt(nColumn) : NULL;
        if (pItem == NULL)
            return L"<none>";
        const _variant_t& value = pItem->GetValue();
        return value.vt == VT_BSTR ? std::wstring(value.bstrVal) : std::wstring(L"<empty>");
    }
    // Every cell's text, rows joined by '/', cells by ','.
    static std::wstring AllText(CUIXGridCtrl& target)
    {
        std::wstring text;
        for (int r = 0; r < target.GetRowCount(); r++) {
            if (r > 0)
                text += L'/';
            for (int c = 0; c < target.GetColumnCount(); c++)
                text += (c > 0 ? L"," : L"") + Text(target, r, c);
        }
        return text;
    }
    void Select(CUIXGridCtrl& target, std::initializer_list<CUIXGridRange> ranges)
    {
        // Only the first range replaces the old selection; later ones are added to it. Each range
        // is made in two steps, an anchor at its top left cell and then an extension to its bottom
        // right cell.
        BOOL bFirst = TRUE;
        for (const CUIXGridRange& range : ranges) {
            target.SetCurSel(CUIXGridCellId(range.m_nTop, range.m_nLeft),
                             bFirst ? UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_MOUSE : UIX_GRID_SEL_ADD | UIX_GRID_SEL_MOUSE,
                             FALSE);
            target.SetCurSel(CUIXGridCellId(range.m_nBottom, range.m_nRight),
                             UIX_GRID_SEL_EXTEND | UIX_GRID_SEL_CONTINUE, FALSE);
            bFirst = FALSE;
        }
    }
    // The selection of the source written to a memory file and read back by the receiver.
    BOOL Carry(CUIXGridSerializeManager& source, CUIXGridSerializeManager& receiver)
    {
        // A failure on the source side returns before the receiver is touched. A FALSE from here
        // can thus come from preparing, writing or reading.
        CMemFile file;
        if (!source.PrepareDataFromSelection() || !source.SerializeTo(file))
            return FALSE;
        file.SeekToBegin();
        return receiver.SerializeFrom(file);
    }
};

} // namespace

// Checks the stream field by field, then pastes the same bytes at another cell. Rows 1-2 of
// columns 0-1 are selected, so the origin is (1, 0) and the only range starts at offset (0, 0)
// with two rows and two columns.
TEST_F(GridSerializer, CellsStreamAndPasteElsewhere)
{
    MakeGrid(grid, 3, 5);
    CUIXGridSerializeManager source(&grid);
    Select(grid, {CUIXGridRange(0, 1, 1, 2)});
    ASSERT_TRUE(source.PrepareDataFromSelection());
    CMemFile file;
    ASSERT_TRUE(source.SerializeTo(file));
    file.SeekToBegin();
    {
        // The archive reads ahead into its own buffer, so it lives in an inner scope and is gone
        // before the file is rewound for the receiver.
        CArchive ar(&file, CArchive::load);
        int nKind, nRow, nColumn, nCount, nTop, nLeft, nRows, nColumns;
        DWORD dwSize;
        ar >> nKind >> nRow >> nColumn >> nCount >> nTop >> nLeft >> nRows >> nColumns >> dwSize;
        EXPECT_EQ(2, nKind);
        EXPECT_EQ(1, nRow);
        EXPECT_EQ(0, nColumn);
        EXPECT_EQ(1, nCount);
        EXPECT_EQ(0, nTop);
        EXPECT_EQ(0, nLeft);
        EXPECT_EQ(2, nRows);
        EXPECT_EQ(2, nColumns);
        DWORD dwBlock = 0;
        source.GetRangeData(0, dwBlock);
        EXPECT_EQ(dwBlock, dwSize);
        // The fixed part is 36 bytes: four ints of header (16), four ints of range (16) and the
        // DWORD size (4). Nothing may follow the block.
        EXPECT_EQ(file.GetLength(), 36 + dwSize);
    }
    file.SeekToBegin();
    CUIXGridSerializeManager receiver(&grid);
    ASSERT_TRUE(receiver.SerializeFrom(file));
    EXPECT_TRUE(receiver.CanPaste(CUIXGridCellId(3, 1), FALSE));
    ASSERT_TRUE(receiver.Paste(CUIXGridCellId(3, 1), FALSE));
    // The 2 by 2 block lands on rows 3-4, columns 1-2, so (3, 1) now reads r1c0 and (4, 2) reads
    // r2c1. Column 0 and the source cells keep their texts.
    EXPECT_EQ(L"r0c0,r0c1,r0c2/r1c0,r1c1,r1c2/r2c0,r2c1,r2c2/r3c0,r1c0,r1c1/r4c0,r2c0,r2c1", AllText(grid));
    // The pasted cells are selected.
    CUIXGridRange range;
    ASSERT_TRUE(grid.GetSelection(0, range));
    EXPECT_EQ(CUIXGridRange(1, 3, 2, 4), range);

    // Past the last row or column nothing changes.
    std::wstring before = AllText(grid);
    // The block needs two rows and two columns. From row 4 it would reach row 5 of a grid that
    // ends at row 4; from column 2 it would reach column 3 where the last is 2.
    EXPECT_FALSE(receiver.CanPaste(CUIXGridCellId(4, 0), FALSE));
    EXPECT_FALSE(receiver.Paste(CUIXGridCellId(4, 0), FALSE));
    EXPECT_FALSE(receiver.Paste(CUIXGridCellId(0, 2), FALSE));
    EXPECT_EQ(before, AllText(grid));
}

TEST_F(GridSerializer, DamagedStreamsAreRefused)
{
    MakeGrid(grid, 3, 3);
    CUIXGridSerializeManager source(&grid);
    Select(grid, {CUIXGridRange(0, 0, 0, 0)});
    ASSERT_TRUE(source.PrepareDataFromSelection());
    DWORD dwSize = 0;
    const BYTE* pBlock = source.GetRangeData(0, dwSize);
    std::vector<BYTE> block(pBlock, pBlock + dwSize);
    // Each refused case departs from the good stream in one respect, so a refusal can be traced to
    // that field. A count of -1 lets WriteStream use the real number of ranges.
    const struct
    {
        const char* name;
        int kind;
        int count;
        std::vector<StreamRange> ranges;
        BOOL accepted;
    } cases[] = {
        {"good", 2, -1, {{0, 0, 1, 1, block}}, TRUE},
        {"other kind", 1, -1, {{0, 0, 1, 1, block}}, FALSE},
        {"no ranges", 2, 0, {}, FALSE},
        {"no rows", 2, -1, {{0, 0, 0, 1, block}}, FALSE},
        {"no columns", 2, -1, {{0, 0, 1, 0, block}}, FALSE},
        {"no bytes", 2, -1, {{0, 0, 1, 1, {}}}, FALSE},
        {"short block", 2, 2, {{0, 0, 1, 1, block}}, FALSE},
    };
    for (const auto& test : cases) {
        CMemFile file;
        WriteStream(file, test.kind, CUIXGridCellId(0, 0), test.ranges, test.count);
        // WriteStream was told to announce two ranges but wrote one and rewound the file. The
        // second range header is therefore appended at the end: it promises 1000 bytes and none
        // follow.
        if (std::string(test.name) == "short block") {
            // The second range announces a block longer than the stream.
            file.SeekToEnd();
            CArchive ar(&file, CArchive::store);
            ar << 0 << 0 << 1 << 1 << (DWORD)1000;
            ar.Close();
            file.SeekToBegin();
        }
        CUIXGridSerializeManager receiver(&grid);
        EXPECT_EQ(test.accepted, receiver.SerializeFrom(file)) << test.name;
    }
}

TEST_F(GridSerializer, ReplaceQuestionIsAskedOnceAndCancelChangesNothing)
{
    CQuestionGrid target;
    MakeGrid(target, 4, 6);
    // Two merged areas in the target cells.
    for (CUIXGridRange area : {CUIXGridRange(0, 2, 1, 2), CUIXGridRange(0, 4, 1, 4)}) {
        // Both cells of an area share one merged-cells object. The areas are columns 0-1 of row 2
        // and of row 4.
        auto* pMerged = new GridMergedCells(area);
        for (int c = area.m_nLeft; c <= area.m_nRight; c++)
            target.GetRow(area.m_nTop)->ItemAt(c)->SetMergedCells(pMerged);
    }
    CUIXGridSerializeManager source(&target);
    CUIXGridSerializeManager receiver(&target);
    // The selected rows 0 and 2 keep their distance when pasted at row 2, so they land on rows 2
    // and 4 and each range meets one merged area. That gives two chances to ask in a single paste.
    Select(target, {CUIXGridRange(0, 0, 1, 0), CUIXGridRange(0, 2, 1, 2)});
    ASSERT_TRUE(Carry(source, receiver));
    ASSERT_EQ(2, receiver.GetRangeCount());
    std::wstring before = AllText(target);
    target.answer = FALSE;
    EXPECT_FALSE(receiver.Paste(CUIXGridCellId(2, 0), FALSE));
    EXPECT_EQ(1, target.questions);
    EXPECT_EQ(before, AllText(target));
    target.answer = TRUE;
    target.questions = 0;
    EXPECT_TRUE(receiver.Paste(CUIXGridCellId(2, 0), FALSE));
    // One yes covers both areas. Row 2 is source and target at once, yet (4, 1) still receives
    // r2c1, because the receiver pastes from the stream it has read and not from the live cells.
    EXPECT_EQ(1, target.questions);
    EXPECT_EQ(L"r0c0", Text(target, 2, 0));
    EXPECT_EQ(L"r2c1", Text(target, 4, 1));
    // Destroyed here, while the derived grid object is still whole, rather than from its
    // destructor.
    target.DestroyWindow();
}

TEST_F(GridSerializer, CellsMoveKeepsTheSourceWhenTheTargetRefuses)
{
    MakeGrid(grid, 3, 4);
    CUIXGridSerializeManager source(&grid);
    CUIXGridSerializeManager receiver(&grid);
    Select(grid, {CUIXGridRange(0, 0, 0, 1)});
    ASSERT_TRUE(Carry(source, receiver));
    // The second target cell keeps its value: the move's read fails there.
    grid.GetRow(3)->ItemAt(0)->SetReadOnly();
    std::wstring before = AllText(grid);
    // The last two arguments of Drop choose move over copy, and inserting after the target over
    // before it. The block would cover rows 2-3 of column 0; the refusal at row 3 must leave row 2
    // and the source as they were.
    EXPECT_FALSE(receiver.Drop(CUIXGridCellId(2, 0), CUIXGridCellId(0, 0), TRUE, FALSE));
    EXPECT_EQ(before, AllText(grid));
    // A move that fits clears the source after writing.
    grid.GetRow(3)->ItemAt(0)->SetReadOnly(FALSE);
    EXPECT_TRUE(receiver.Drop(CUIXGridCellId(2, 2), CUIXGridCellId(0, 0), TRUE, FALSE));
    EXPECT_EQ(L"r0c0", Text(grid, 2, 2));
    EXPECT_EQ(L"r1c0", Text(grid, 3, 2));
    EXPECT_EQ(L"<empty>", Text(grid, 0, 0));
    EXPECT_EQ(L"<empty>", Text(grid, 1, 0));
}

namespace {

// The first cell of every row.
std::wstring FirstColumn(CUIXGridCtrl& target)
{
    std::wstring text;
    for (int r = 0; r < target.GetRowCount(); r++) {
        CUIXGridItem* pItem = target.GetRow(r)->ItemAt(0);
        // Cuts "r3c0" to "r3", so it suits grids of at most ten rows, r0 to r9, whose first cells
        // all hold strings.
        text += (r > 0 ? L"," : L"") + std::wstring(pItem->GetValue().bstrVal).substr(0, 2);
    }
    return text;
}

} // namespace

TEST_F(GridSerializer, RowsPasteAndMove)
{
    // This local grid hides the fixture's member of the same name.
    CRowsGrid grid;
    MakeGrid(grid, 2, 6);
    grid.wholeRowSelection = TRUE;
    ASSERT_NE(nullptr, grid.own);
    CUIXGridSerializeManager& source = *grid.own;
    CUIXGridSerializeManager receiver(&grid);
    ASSERT_TRUE(receiver.SetClipboardFormatType(CUIXGridSerializeManager::formatRows));
    // A refused format type leaves the earlier one in force.
    EXPECT_FALSE(receiver.SetClipboardFormatType(0));
    EXPECT_EQ(CUIXGridSerializeManager::formatRows, receiver.FormatType);
    Select(grid, {CUIXGridRange(0, 1, 1, 2)});
    ASSERT_TRUE(Carry(source, receiver));

    // Inside the dragged block a drop is refused; at its first row it is allowed.
    EXPECT_FALSE(receiver.CanDrop(CUIXGridCellId(2, 0), CUIXGridCellId(1, 0), TRUE, FALSE));
    EXPECT_FALSE(receiver.CanDrop(CUIXGridCellId(1, 0), CUIXGridCellId(1, 0), TRUE, TRUE));
    EXPECT_TRUE(receiver.CanDrop(CUIXGridCellId(1, 0), CUIXGridCellId(1, 0), TRUE, FALSE));
    EXPECT_EQ(L"r0,r1,r2,r3,r4,r5", FirstColumn(grid));

    // "After" inserts below the target row (a copy).
    ASSERT_TRUE(receiver.Drop(CUIXGridCellId(4, 0), CUIXGridCellId(1, 0), FALSE, TRUE));
    EXPECT_EQ(L"r0,r1,r2,r3,r4,r1,r2,r5", FirstColumn(grid));

    // A move inside the grid: rows 1-2 to the end; the moved rows end up selected.
    CUIXGridSerializeManager mover(&grid);
    mover.SetClipboardFormatType(CUIXGridSerializeManager::formatRows);
    Select(grid, {CUIXGridRange(0, 1, 1, 2)});
    ASSERT_TRUE(Carry(source, mover));
    ASSERT_TRUE(mover.Drop(CUIXGridCellId(7, 0), CUIXGridCellId(1, 0), TRUE, TRUE));
    EXPECT_EQ(L"r0,r3,r4,r1,r2,r5,r1,r2", FirstColumn(grid));
    CUIXGridRange range;
    ASSERT_TRUE(grid.GetSelection(0, range));
    // The rows were inserted after row 7, at position 8. Removing the two source rows above them
    // shifts them up to 6 and 7, and the selection has to follow that shift.
    EXPECT_EQ(6, range.m_nTop);
    EXPECT_EQ(7, range.m_nBottom);

    // Without whole-row selection the rows kind prepares nothing.
    grid.wholeRowSelection = FALSE;
    EXPECT_FALSE(source.PrepareDataFromSelection());
    grid.DestroyWindow();
}

TEST_F(GridSerializer, CopyAndPasteThroughTheClipboard)
{
    MakeGrid(grid, 3, 3);
    CUIXGridSerializeManager source(&grid);
    Select(grid, {CUIXGridRange(0, 0, 2, 0)});
    ASSERT_TRUE(source.PrepareDataFromSelection());
    {
        // The clipboard accepts only movable global memory, hence GMEM_MOVEABLE.
        CSharedFile file(GMEM_MOVEABLE | GMEM_ZEROINIT);
        ASSERT_TRUE(source.SerializeTo(file));
        ASSERT_TRUE(::OpenClipboard(grid.GetSafeHwnd()));
        ::EmptyClipboard();
        // Detach gives up the memory handle so the file's destructor does not free it. Once
        // SetClipboardData succeeds, the system owns the block.
        EXPECT_NE(nullptr, ::SetClipboardData(source.GetClipboardFormat(), file.Detach()));
        ::CloseClipboard();
    }
    EXPECT_EQ((UINT)::RegisterClipboardFormat(_T("UIXGridCtrlFmt2")), (UINT)source.GetClipboardFormat());
    EXPECT_EQ(_T("UIXGridCtrlFmt2"), source.GetClipboardFormatName());

    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    CUIXGridSerializeManager receiver(&grid);
    ASSERT_TRUE(data.IsDataAvailable(receiver.GetClipboardFormat()));
    // GetFileData returns a new file object that the caller must delete. It spans the whole global
    // block, which grows in steps, so it can be longer than the stream; the reader has to go by
    // the counts and sizes in the stream, not by the file's length.
    CFile* pFile = data.GetFileData(receiver.GetClipboardFormat());
    ASSERT_NE(nullptr, pFile);
    EXPECT_TRUE(receiver.SerializeFrom(*pFile));
    delete pFile;
    // One row of three columns fits exactly into the last row.
    ASSERT_TRUE(receiver.Paste(CUIXGridCellId(2, 0), FALSE));
    EXPECT_EQ(L"r0c0,r0c1,r0c2/r1c0,r1c1,r1c2/r0c0,r0c1,r0c2", AllText(grid));
}
