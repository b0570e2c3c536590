// The toolbar drop source on its own and in a drag loop: the library's cursors by effect, the remove cursor forced
// while the pointer is outside every toolbar, Escape recorded, and the drag marked as offered.
#include "UIXToolbarDropSource.h"

#include <afxole.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The cursor the thread shows after each call the loop made to the source.
std::vector<HCURSOR> g_cursors;
HRESULT g_lastAnswer = S_OK;

// Asks the source as the system's loop does: feedback for a move, then the pointer leaves every toolbar (no drop
// there), then a copy, then Escape.
HRESULT STDAPICALLTYPE ScriptedLoop(LPDATAOBJECT, LPDROPSOURCE pDropSource, DWORD, LPDWORD pdwEffect)
{
    pDropSource->GiveFeedback(DROPEFFECT_MOVE);
    g_cursors.push_back(::GetCursor());
    pDropSource->QueryContinueDrag(FALSE, MK_LBUTTON);
    g_cursors.push_back(::GetCursor());
    pDropSource->GiveFeedback(DROPEFFECT_NONE);
    g_cursors.push_back(::GetCursor());
    pDropSource->GiveFeedback(DROPEFFECT_COPY);
    g_cursors.push_back(::GetCursor());
    g_lastAnswer = pDropSource->QueryContinueDrag(TRUE, MK_LBUTTON);
    *pdwEffect = DROPEFFECT_NONE;
    return DRAGDROP_S_CANCEL;
}

class DropSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_cursors.clear();
        oldLoop = AfxSetDoDragDropProc(ScriptedLoop);
        // The drag starts at once instead of after the system's drag delay.
        oldDelay = COleDropSource::nDragDelay;
        COleDropSource::nDragDelay = 0;
        ::SetCursor(arrow);
    }
    void TearDown() override
    {
        AfxSetDoDragDropProc(oldLoop);
        COleDropSource::nDragDelay = oldDelay;
    }

    AFX_DODRAGDROP_PROC oldLoop = NULL;
    UINT oldDelay = 0;
    const HCURSOR arrow = ::LoadCursor(NULL, IDC_ARROW);
};

} // namespace

TEST_F(DropSourceTest, BeforeTheFirstDragTheSystemCursorsShow)
{
    CUIXToolbarDropSource source;
    EXPECT_EQ(DRAGDROP_S_USEDEFAULTCURSORS, source.GiveFeedback(DROPEFFECT_MOVE));
    EXPECT_EQ(S_OK, source.QueryContinueDrag(FALSE, MK_LBUTTON));
    EXPECT_EQ(arrow, ::GetCursor()) << "Nothing to force yet";
    EXPECT_TRUE(source.DragOutside);
    EXPECT_FALSE(source.DragStarted);
}

TEST_F(DropSourceTest, TheFirstDragLoadsThreeCursorsAndLeavesTheOutsideFlagToTheBars)
{
    CUIXToolbarDropSource source;
    for (BOOL bOutside : {FALSE, TRUE}) {
        source.DragOutside = bOutside;
        source.DragStarted = FALSE;
        EXPECT_TRUE(source.OnBeginDrag(NULL));
        EXPECT_TRUE(source.DragStarted);
        EXPECT_EQ(bOutside, source.DragOutside);
    }
    ASSERT_NE(nullptr, source.CursorRemove);
    ASSERT_NE(nullptr, source.CursorMove);
    ASSERT_NE(nullptr, source.CursorCopy);
    EXPECT_NE(source.CursorRemove, source.CursorMove);
    EXPECT_NE(source.CursorMove, source.CursorCopy);
    // Loaded once: a later drag keeps the same handles.
    const HCURSOR hMove = source.CursorMove;
    source.OnBeginDrag(NULL);
    EXPECT_EQ(hMove, source.CursorMove);

    const struct
    {
        DROPEFFECT effect;
        HCURSOR expected;
    } cases[] = {
        {DROPEFFECT_COPY, source.CursorCopy},
        {DROPEFFECT_MOVE, source.CursorMove},
        {DROPEFFECT_NONE, source.CursorRemove},
        {DROPEFFECT_LINK, source.CursorRemove},
        {DROPEFFECT_COPY | DROPEFFECT_MOVE, source.CursorRemove},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.effect);
        ::SetCursor(arrow);
        EXPECT_EQ(S_OK, source.GiveFeedback(test.effect));
        EXPECT_EQ(test.expected, ::GetCursor());
    }
}

TEST_F(DropSourceTest, ADragOutsideEveryBarForcesTheRemoveCursorAndEscapeIsRecorded)
{
    CUIXToolbarDropSource source;
    COleDataSource* pData = new COleDataSource;
    pData->CacheGlobalData(CF_TEXT, ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4));
    // Over a bar: the bar's drag enter has cleared the flag; the move cursor stays until the pointer leaves.
    source.DragOutside = FALSE;
    EXPECT_EQ(DROPEFFECT_NONE, pData->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, NULL, &source));
    ASSERT_EQ(4u, g_cursors.size());
    EXPECT_TRUE(source.DragStarted);
    EXPECT_EQ(source.CursorMove, g_cursors[0]);
    EXPECT_EQ(source.CursorMove, g_cursors[1]) << "Over a bar the query forces nothing";
    EXPECT_EQ(source.CursorRemove, g_cursors[2]);
    EXPECT_EQ(source.CursorCopy, g_cursors[3]);
    EXPECT_EQ(DRAGDROP_S_CANCEL, g_lastAnswer);
    EXPECT_TRUE(source.EscapePressed);

    // Outside every bar the query forces the remove cursor over whatever the last feedback showed.
    g_cursors.clear();
    source.DragOutside = TRUE;
    source.DragStarted = FALSE;
    pData->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, NULL, &source);
    ASSERT_EQ(4u, g_cursors.size());
    EXPECT_EQ(source.CursorMove, g_cursors[0]);
    EXPECT_EQ(source.CursorRemove, g_cursors[1]);
    EXPECT_TRUE(source.DragStarted);
    pData->InternalRelease();

    // A later check without Escape clears the flag.
    EXPECT_EQ(S_OK, source.QueryContinueDrag(FALSE, MK_LBUTTON));
    EXPECT_FALSE(source.EscapePressed);
}
