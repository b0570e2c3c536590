// OLE drag and drop of cells and rows: drags started by the mouse run through a drag loop of the test's own
// (the system's needs a real mouse button), which drives the grids' drop targets over the dragged data object:
// a block moved or copied inside a grid and onto another one, a read-only target, the insertion line of rows,
// scrolling near the edges and an owner that takes the drag over.
#include "input_testing.h"

#include "UIXGridSerializeManager.h"
#include "canvas_testing.h"

#include <afxole.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One place of the scripted drag: the grid under the mouse, the client point there and the key state.
struct DragStep
{
    CUIXGridCtrl* grid;
    CPoint point;
    DWORD keys;
};

std::vector<DragStep> g_script;
int g_nLoops = 0;
// The effect each step's drop target answered.
std::vector<DROPEFFECT> g_effects;

// Enters, moves over and leaves the script's grids in turn through their drop targets and drops on the last
// place, as the system's loop does; the drop's effect is the drag's.
HRESULT STDAPICALLTYPE ScriptedDragLoop(LPDATAOBJECT pDataObject, LPDROPSOURCE /*pDropSource*/, DWORD dwOkEffects,
                                        LPDWORD pdwEffect)
{
    g_nLoops++;
    *pdwEffect = DROPEFFECT_NONE;
    COleDataObject data;
    data.Attach(pDataObject, FALSE);
    CUIXGridCtrl* pOver = NULL;
    DROPEFFECT effect = DROPEFFECT_NONE;
    for (const DragStep& step : g_script) {
        COleDropTarget& target = step.grid->dropTarget;
        if (step.grid != pOver) {
            if (pOver != NULL)
                pOver->dropTarget.OnDragLeave(pOver);
            pOver = step.grid;
            effect = target.OnDragEnter(step.grid, &data, step.keys, step.point);
        } else {
            effect = target.OnDragOver(step.grid, &data, step.keys, step.point);
        }
        g_effects.push_back(effect);
    }
    if (pOver == NULL)
        return DRAGDROP_S_CANCEL;
    const DragStep& last = g_script.back();
    if ((effect & dwOkEffects) == 0) {
        pOver->dropTarget.OnDragLeave(pOver);
        return DRAGDROP_S_CANCEL;
    }
    *pdwEffect = pOver->dropTarget.OnDropEx(pOver, &data, effect, dwOkEffects, last.point);
    return DRAGDROP_S_DROP;
}

// Answers UIXM_GRID_BEGINDRAG with 1 and keeps the point it came with.
class TakingOwner : public GridOwner
{
public:
    LPARAM beginDragPoint = -1;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == UIXM_GRID_BEGINDRAG) {
            beginDragPoint = lParam;
            return 1;
        }
        return GridOwner::WindowProc(message, wParam, lParam);
    }
};

class GridDragDrop : public InputTest
{
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        g_script.clear();
        g_effects.clear();
        g_nLoops = 0;
        oldLoop = AfxSetDoDragDropProc(ScriptedDragLoop);
        // The drag starts at once instead of after the system's drag delay.
        oldDelay = COleDropSource::nDragDelay;
        COleDropSource::nDragDelay = 0;
    }
    void TearDown() override
    {
        AfxSetDoDragDropProc(oldLoop);
        COleDropSource::nDragDelay = oldDelay;
        if (other.GetSafeHwnd() != NULL)
            other.DestroyWindow();
        InputTest::TearDown();
    }
    // A second grid beside the first, with the same columns and rows of "o<row>c<column>".
    void MakeOther(int nColumns, int nRows)
    {
        ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &owner, 401));
        for (int c = 0; c < nColumns; c++) {
            CString strName;
            strName.Format(_T("c%d"), c);
            other.InsertColumn(c, strName, 80);
        }
        for (int r = 0; r < nRows; r++) {
            CUIXGridRow* pRow = other.CreateRow(0);
            for (int c = 0; c < nColumns; c++) {
                CString strText;
                strText.Format(_T("o%dc%d"), r, c);
                pRow->AddItem(new CUIXGridItem(_variant_t((LPCTSTR)strText)));
            }
            other.AddRow(pRow, FALSE);
        }
        other.AdjustLayout();
    }
    // The grid's selection as a drag carries it: a data source in the serializer's format, with the data object
    // over it; the caller releases both. NULL when the selection could not be written.
    COleDataSource* SelectionSource(COleDataObject& data)
    {
        CSharedFile file(GMEM_MOVEABLE, 4096);
        if (!grid.serializer->PrepareDataFromSelection() || !grid.serializer->SerializeTo(file))
            return NULL;
        COleDataSource* pSource = new COleDataSource;
        pSource->CacheGlobalData(grid.serializer->GetClipboardFormat(), file.Detach());
        data.Attach((LPDATAOBJECT)pSource->GetInterface(&IID_IDataObject), FALSE);
        return pSource;
    }
    // Every cell's text back to "<prefix><row>c<column>".
    static void ResetTexts(CUIXGridCtrl& target, const wchar_t* pszPrefix)
    {
        for (int r = 0; r < target.GetRowCount(); r++) {
            for (int c = 0; c < target.GetColumnCount(); c++) {
                CString strText;
                strText.Format(_T("%s%dc%d"), pszPrefix, r, c);
                target.GetRow(r)->ItemAt(c)->SetValue(_variant_t((LPCTSTR)strText), FALSE);
            }
        }
    }
    void SelectBlock(int nTop, int nLeft, int nBottom, int nRight)
    {
        grid.SetCurSel(CUIXGridCellId(nTop, nLeft), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD);
        grid.SetCurSel(CUIXGridCellId(nBottom, nRight), UIX_GRID_SEL_EXTEND | UIX_GRID_SEL_KEYBOARD);
    }
    // A press on the selection and a move far enough to start the drag, as the mouse sends them.
    void DragFrom(CPoint point)
    {
        grid.dragSelectedCells = TRUE;
        DispatchAsLoop(grid.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        DispatchAsLoop(grid.GetSafeHwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x + 10, point.y));
    }
    static std::wstring Text(CUIXGridCtrl& target, int nRow, int nColumn)
    {
        return (LPCTSTR)target.GetRow(nRow)->ItemAt(nColumn)->FormatValue();
    }
    static CPoint Center(CUIXGridCtrl& target, int nRow, int nColumn)
    {
        return target.GetRow(nRow)->ItemAt(nColumn)->GetRect().CenterPoint();
    }

    CUIXGridCtrl other;
    AFX_DODRAGDROP_PROC oldLoop = NULL;
    UINT oldDelay = 0;
};

// Rows 1-2, columns 0-1 dragged by one row and one column: the block overlaps its source at (2, 1). A move keeps
// the moved cells and clears only the rest of the source; a copy (Ctrl) keeps the source.
TEST_F(GridDragDrop, ABlockMovesOrCopiesInsideTheGrid)
{
    struct Case
    {
        DWORD keys;
        const wchar_t* sourceLeft[3]; // (1, 0), (1, 1), (2, 0) after the drop
    } cases[] = {
        {0, {L"", L"", L""}},
        {MK_CONTROL, {L"r1c0", L"r1c1", L"r2c0"}},
    };
    MakeGrid(4, 5);
    for (const Case& c : cases) {
        ResetTexts(grid, L"r");
        g_nLoops = 0;
        SelectBlock(1, 0, 2, 1);
        g_script = {{&grid, Center(grid, 1, 0), c.keys}, {&grid, Center(grid, 2, 1), c.keys}};
        DragFrom(Center(grid, 1, 0));
        EXPECT_EQ(1, g_nLoops);
        EXPECT_EQ(std::wstring(L"r1c0"), Text(grid, 2, 1));
        EXPECT_EQ(std::wstring(L"r1c1"), Text(grid, 2, 2));
        EXPECT_EQ(std::wstring(L"r2c0"), Text(grid, 3, 1));
        EXPECT_EQ(std::wstring(L"r2c1"), Text(grid, 3, 2));
        EXPECT_EQ(std::wstring(c.sourceLeft[0]), Text(grid, 1, 0));
        EXPECT_EQ(std::wstring(c.sourceLeft[1]), Text(grid, 1, 1));
        EXPECT_EQ(std::wstring(c.sourceLeft[2]), Text(grid, 2, 0));
        EXPECT_EQ(std::wstring(L"r0c0"), Text(grid, 0, 0));
        // The pasted block is the selection now; the drag state is gone.
        EXPECT_TRUE(grid.IsCellSelected(CUIXGridCellId(3, 2)));
        EXPECT_FALSE(grid.IsCellSelected(CUIXGridCellId(1, 0)));
        EXPECT_FALSE(grid.dragSource);
        EXPECT_TRUE(grid.dropFrameRect.IsRectEmpty());
    }
}

TEST_F(GridDragDrop, AMoveToAnotherGridClearsTheSourceAfterTheDrop)
{
    MakeGrid(3, 4);
    MakeOther(3, 4);
    for (DWORD keys : {(DWORD)0, (DWORD)MK_CONTROL}) {
        ResetTexts(grid, L"r");
        ResetTexts(other, L"o");
        SelectBlock(0, 0, 1, 1);
        g_script = {{&grid, Center(grid, 0, 0), keys}, {&other, Center(other, 2, 1), keys}};
        DragFrom(Center(grid, 0, 0));
        EXPECT_EQ(std::wstring(L"r0c0"), Text(other, 2, 1));
        EXPECT_EQ(std::wstring(L"r1c1"), Text(other, 3, 2));
        EXPECT_EQ(std::wstring(L"o1c1"), Text(other, 1, 1));
        EXPECT_EQ(std::wstring(keys == 0 ? L"" : L"r0c0"), Text(grid, 0, 0));
        EXPECT_EQ(std::wstring(keys == 0 ? L"" : L"r1c1"), Text(grid, 1, 1));
        EXPECT_EQ(std::wstring(L"r0c2"), Text(grid, 0, 2));
        EXPECT_TRUE(other.IsCellSelected(CUIXGridCellId(3, 2)));
        EXPECT_EQ(0, other.serializer->GetRangeCount());
    }
}

// A block that would leave the grid, and a read-only grid: no effect, no mark, nothing dropped.
TEST_F(GridDragDrop, ARefusedPlaceAnswersNoneAndShowsNoMark)
{
    MakeGrid(3, 4);
    MakeOther(3, 4);
    SelectBlock(0, 0, 1, 1);
    other.readOnly = TRUE;
    g_script = {{&grid, Center(grid, 0, 0), 0}, {&other, Center(other, 1, 1), 0},
                {&grid, Center(grid, 3, 2), 0}};
    DragFrom(Center(grid, 0, 0));
    ASSERT_EQ(3u, g_effects.size());
    EXPECT_EQ(DROPEFFECT_MOVE, g_effects[0]);
    EXPECT_EQ(DROPEFFECT_NONE, g_effects[1]);
    EXPECT_EQ(DROPEFFECT_NONE, g_effects[2]);
    EXPECT_TRUE(other.dropFrameRect.IsRectEmpty());
    EXPECT_EQ(std::wstring(L"o1c1"), Text(other, 1, 1));
    EXPECT_EQ(std::wstring(L"r0c0"), Text(grid, 0, 0));
    EXPECT_EQ(std::wstring(L"r3c2"), Text(grid, 3, 2));
}

// While the data is over a place that takes it, the target block is framed in the highlight colour.
TEST_F(GridDragDrop, TheTargetBlockIsFramed)
{
    MakeGrid(4, 4);
    SelectBlock(0, 0, 1, 1);
    COleDataObject data;
    COleDataSource* pSource = SelectionSource(data);
    ASSERT_NE(nullptr, pSource);

    EXPECT_EQ(DROPEFFECT_COPY, grid.OnDragEnter(&data, MK_CONTROL, Center(grid, 2, 1)));
    const CRect rectBlock = grid.dropFrameRect;
    CRect rectCells = grid.GetRow(2)->ItemAt(1)->GetRect();
    rectCells.UnionRect(rectCells, grid.GetRow(3)->ItemAt(2)->GetRect());
    EXPECT_EQ(rectCells, rectBlock);
    EXPECT_FALSE(rectBlock.IsRectEmpty());

    Canvas canvas(400, 280);
    grid.OnDraw(&canvas.dc);
    wchar_t szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariableW(L"MDF_SCREENSHOT_DIR", szFolder, MAX_PATH) != 0)
        canvas.Save(CString(szFolder) + _T("\\grid_drop_frame.bmp"));
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    const int yMid = (rectBlock.top + rectBlock.bottom) / 2;
    EXPECT_EQ(highlight, canvas.At(rectBlock.left + 1, yMid));
    EXPECT_EQ(highlight, canvas.At(rectBlock.right - 2, yMid));
    EXPECT_EQ(highlight, canvas.At((rectBlock.left + rectBlock.right) / 2, rectBlock.top + 1));

    // Ctrl let go over the same cell: the effect stays the one worked out there.
    EXPECT_EQ(DROPEFFECT_COPY, grid.OnDragOver(&data, 0, Center(grid, 2, 1) + CPoint(3, 0)));
    EXPECT_EQ(DROPEFFECT_MOVE, grid.OnDragOver(&data, 0, Center(grid, 2, 2)));
    grid.OnDragLeave();
    EXPECT_TRUE(grid.dropFrameRect.IsRectEmpty());
    Canvas after(400, 280);
    grid.OnDraw(&after.dc);
    EXPECT_NE(highlight, after.At(rectBlock.left + 1, yMid));
    // Dropped there: the block lands at (2, 1).
    EXPECT_EQ(DROPEFFECT_COPY, grid.OnDragEnter(&data, MK_CONTROL, Center(grid, 2, 1)));
    EXPECT_TRUE(grid.OnDrop(&data, DROPEFFECT_COPY, Center(grid, 2, 1)));
    EXPECT_EQ(std::wstring(L"r0c0"), Text(grid, 2, 1));
    EXPECT_EQ(std::wstring(L"r1c1"), Text(grid, 3, 2));
    // The dropped cells take their places at once: they hit-test and take a second drop before any layout.
    EXPECT_FALSE(grid.GetRow(2)->ItemAt(1)->GetRect().IsRectEmpty());
    EXPECT_EQ(DROPEFFECT_COPY, grid.OnDragEnter(&data, MK_CONTROL, Center(grid, 2, 1)));
    grid.OnDragLeave();
    data.Release();
    pSource->InternalRelease();
}

// Whole rows: the insertion line sits on the target row's top edge above its middle and on its bottom edge below;
// the dropped rows go in there and leave their old place.
TEST_F(GridDragDrop, RowsDropAboveOrBelowTheRowsMiddle)
{
    MakeGrid(2, 6);
    grid.wholeRowSelection = TRUE;
    grid.serializer->SetClipboardFormatType(CUIXGridSerializeManager::formatRows);
    grid.SetCurSel(CUIXGridCellId(1, -1), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD);
    const CRect rectRow = grid.GetRow(4)->GetRect();
    g_script = {{&grid, Center(grid, 1, 0), 0},
                {&grid, CPoint(rectRow.left + 20, rectRow.top + 2), 0},
                {&grid, CPoint(rectRow.left + 20, rectRow.bottom - 2), 0}};
    // The marks each step leaves, read in the loop before the drop takes them away.
    DragFrom(Center(grid, 1, 0));
    EXPECT_EQ(1, g_nLoops);
    ASSERT_EQ(3u, g_effects.size());
    EXPECT_EQ(DROPEFFECT_MOVE, g_effects[2]);
    // Row 1 went below row 4: r2 r3 r4 r1 r5 after r0.
    const wchar_t* order[] = {L"r0c0", L"r2c0", L"r3c0", L"r4c0", L"r1c0", L"r5c0"};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(std::wstring(order[i]), Text(grid, i, 0)) << i;
}

TEST_F(GridDragDrop, TheInsertionLineJumpsAtTheRowsMiddle)
{
    MakeGrid(2, 6);
    grid.wholeRowSelection = TRUE;
    grid.serializer->SetClipboardFormatType(CUIXGridSerializeManager::formatRows);
    grid.SetCurSel(CUIXGridCellId(1, -1), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD);
    COleDataObject data;
    COleDataSource* pSource = SelectionSource(data);
    ASSERT_NE(nullptr, pSource);

    const CRect rectRow = grid.GetRow(4)->GetRect();
    const CRect rows = grid.rowsRect;
    EXPECT_EQ(DROPEFFECT_MOVE, grid.OnDragEnter(&data, 0, CPoint(rows.left + 20, rectRow.top + 2)));
    EXPECT_EQ(CRect(rows.left, rectRow.top - 2, rows.right, rectRow.top + 3), grid.dropMarkerRect);
    EXPECT_EQ(0, grid.dropSide);
    EXPECT_EQ(DROPEFFECT_MOVE, grid.OnDragOver(&data, 0, CPoint(rows.left + 20, rectRow.bottom - 2)));
    EXPECT_EQ(CRect(rows.left, rectRow.bottom - 2, rows.right, rectRow.bottom + 3), grid.dropMarkerRect);
    EXPECT_EQ(1, grid.dropSide);
    EXPECT_TRUE(grid.dropFrameRect.IsRectEmpty());
    grid.OnDragLeave();
    EXPECT_TRUE(grid.dropMarkerRect.IsRectEmpty());
    data.Release();
    pSource->InternalRelease();
}

// Within a row height of the rows area's edges the grid scrolls one line; sideways not in a row-header drag.
TEST_F(GridDragDrop, TheGridScrollsNearItsEdges)
{
    MakeGrid(8, 60, CRect(0, 0, 300, 200));
    const CRect rows = grid.rowsRect;
    const int nRow = grid.rowHeight;
    const CPoint middle = rows.CenterPoint();
    struct Case
    {
        CPoint point;
        BOOL fromRowHeader;
        int dy; // in rows
        BOOL scrollsRight;
    } cases[] = {
        {CPoint(middle.x, rows.bottom - nRow / 2), FALSE, 1, FALSE},
        {middle, FALSE, 0, FALSE},
        {CPoint(rows.right - nRow / 2, middle.y), FALSE, 0, TRUE},
        {CPoint(rows.right - nRow / 2, middle.y), TRUE, 0, FALSE},
        {CPoint(middle.x, rows.bottom - nRow / 2), TRUE, 1, FALSE},
    };
    for (const Case& c : cases) {
        grid.SendMessage(WM_HSCROLL, SB_LEFT);
        grid.SendMessage(WM_VSCROLL, SB_TOP);
        grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
        grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
        const int nTop = grid.GetVertScrollOffset();
        const int nLeft = grid.GetHorzScrollOffset();
        grid.dragFromRowHeader = c.fromRowHeader;
        EXPECT_EQ(DROPEFFECT_NONE, grid.OnDragAutoScroll(0, c.point));
        EXPECT_EQ(nTop + c.dy * nRow, grid.GetVertScrollOffset());
        EXPECT_EQ(c.scrollsRight, grid.GetHorzScrollOffset() > nLeft);
    }
    // Near the top it goes back up.
    const int nTop = grid.GetVertScrollOffset();
    grid.dragFromRowHeader = FALSE;
    grid.OnDragAutoScroll(0, CPoint(middle.x, rows.top + 1));
    EXPECT_EQ(nTop - nRow, grid.GetVertScrollOffset());
}

// An owner that answers UIXM_GRID_BEGINDRAG takes the drag: no loop runs, nothing moves.
TEST_F(GridDragDrop, AnOwnerTakesTheDragOver)
{
    TakingOwner taker;
    ASSERT_TRUE(taker.CreateOwner());
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &taker, 400));
    AddColumns({80, 80});
    for (int r = 0; r < 3; r++)
        grid.AddRow(TextRow(grid, {L"a", L"b"}), FALSE);
    grid.AdjustLayout();
    SelectBlock(0, 0, 1, 1);
    const CPoint point = Center(grid, 0, 0);
    g_script = {{&grid, Center(grid, 2, 0), 0}};
    DragFrom(point);
    EXPECT_EQ(0, g_nLoops);
    EXPECT_EQ(MAKELPARAM(point.x, point.y), taker.beginDragPoint);
    EXPECT_EQ(std::wstring(L"a"), Text(grid, 2, 0));
    grid.DestroyWindow();
    taker.DestroyWindow();
}

} // namespace
