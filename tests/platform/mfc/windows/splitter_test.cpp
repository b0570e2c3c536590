// A static splitter of one row and two columns in a frame, as the main window builds it.
#include "windows_test_support.h"
#include <afxext.h>

namespace {

// Builds a frame whose client area is a splitter with two empty views, then checks pane lookup,
// column layout, dragging, painting and command routing. The fixture creates the frame, whose
// OnCreateClient creates the splitter and both panes before Create returns. Tests that set a width
// call SetColumnInfo and then RecalcLayout, which applies it. Input and commands go in through
// SendMessage, so their handlers have run before the next check.
class LeftView : public CView
{
    DECLARE_DYNCREATE(LeftView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(LeftView, CView)

class RightView : public CView
{
    DECLARE_DYNCREATE(RightView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(RightView, CView)

const UINT kFrameCommand = 40001;

class SplitFrame : public CFrameWnd
{
public:
    CSplitterWnd m_wndSplitter;
    int m_commands = 0;

protected:
    void OnFrameCommand() { ++m_commands; }
    DECLARE_MESSAGE_MAP()

    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        // The splitter shares AFX_IDW_PANE_FIRST with its first pane: the frame gives the child
        // with that id the client area left over, and the splitter numbers its panes as first id +
        // row * 16 + column.
        if (!m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
            return FALSE;
        // 200 is only an ideal width: the last column takes what is left over, and so does the
        // single row despite its height of 0.
        if (!m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(LeftView), CSize(200, 0), pContext) ||
            !m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(RightView), CSize(200, 0), pContext))
            return FALSE;
        return TRUE;
    }
};

BEGIN_MESSAGE_MAP(SplitFrame, CFrameWnd)
    ON_COMMAND(kFrameCommand, &SplitFrame::OnFrameCommand)
END_MESSAGE_MAP()

class SplitterTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // On the heap because CFrameWnd deletes itself once its window is destroyed, which
        // TearDown does through m_pMainWnd.
        m_pFrame = new SplitFrame;
        ASSERT_TRUE(m_pFrame->Create(TestWndClass(), _T("split"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
        // Must precede InitialUpdateFrame, which takes the application's show command, here one
        // without activation, only for the main window.
        m_app.m_pMainWnd = m_pFrame;
        m_pFrame->InitialUpdateFrame(NULL, TRUE);
        m_pSplitter = &m_pFrame->m_wndSplitter;
    }

    int PaneClientWidth(int col)
    {
        CRect rect;
        m_pSplitter->GetPane(0, col)->GetClientRect(&rect);
        return rect.Width();
    }

    SplitFrame* m_pFrame = nullptr;
    CSplitterWnd* m_pSplitter = nullptr;
};

TEST_F(SplitterTest, PanesAreTheViewsWithTheirRowColumnIds)
{
    EXPECT_EQ(1, m_pSplitter->GetRowCount());
    EXPECT_EQ(2, m_pSplitter->GetColumnCount());
    CWnd* pLeft = m_pSplitter->GetPane(0, 0);
    CWnd* pRight = m_pSplitter->GetPane(0, 1);
    ASSERT_NE(nullptr, pLeft);
    ASSERT_NE(nullptr, pRight);
    EXPECT_TRUE(pLeft->IsKindOf(RUNTIME_CLASS(LeftView)));
    EXPECT_TRUE(pRight->IsKindOf(RUNTIME_CLASS(RightView)));
    EXPECT_EQ(AFX_IDW_PANE_FIRST, pLeft->GetDlgCtrlID());
    EXPECT_EQ(AFX_IDW_PANE_FIRST + 1, pRight->GetDlgCtrlID());
    // Outside the grid: the ids looked up, first + 2 and first + 16, belong to no child.
    EXPECT_EQ(nullptr, m_pSplitter->GetPane(0, 2));
    EXPECT_EQ(nullptr, m_pSplitter->GetPane(1, 0));

    // -2 is neither an index nor the -1 written for a window that is no pane, so an output left
    // untouched shows.
    int row = -2;
    int col = -2;
    EXPECT_TRUE(m_pSplitter->IsChildPane(pRight, &row, &col));
    EXPECT_EQ(0, row);
    EXPECT_EQ(1, col);
    EXPECT_FALSE(m_pSplitter->IsChildPane(m_pFrame, &row, &col));
    EXPECT_EQ(-1, row);

    // The frame's view search finds the first pane through the splitter that shares its id.
    EXPECT_EQ(pLeft, m_pFrame->GetActiveView());
    EXPECT_EQ(m_pFrame, ((CView*)pRight)->GetParentFrame());
}

TEST_F(SplitterTest, ColumnSizesFollowSetColumnInfoAfterRecalcLayout)
{
    CRect inside;
    m_pSplitter->GetClientRect(&inside);
    inside.DeflateRect(m_pSplitter->m_cxBorder, m_pSplitter->m_cyBorder);

    struct Case {
        int cxIdeal;
        int cxMin;
        int expectedLeft;
    } cases[] = {
        { 200, 10, 200 },
        { 50, 10, 50 },
        { 5, 10, 0 },   // below its minimum: the column disappears
        { 100000, 0, inside.Width() },
    };
    for (const Case& c : cases) {
        m_pSplitter->SetColumnInfo(0, c.cxIdeal, c.cxMin);
        m_pSplitter->RecalcLayout();
        int cxCur = -1;
        int cxMin = -1;
        m_pSplitter->GetColumnInfo(0, cxCur, cxMin);
        EXPECT_EQ(c.expectedLeft, cxCur) << c.cxIdeal;
        EXPECT_EQ(c.cxMin, cxMin) << c.cxIdeal;
        if (c.expectedLeft > 0) {
            EXPECT_EQ(c.expectedLeft, PaneClientWidth(0)) << c.cxIdeal;
        }
        // With the left column at the full inside width the difference is minus one gap, hence the
        // clamp to 0.
        int expectedRight = std::max(0, inside.Width() - c.expectedLeft - m_pSplitter->m_cxSplitterGap);
        if (c.expectedLeft == 0)
            expectedRight = inside.Width() - m_pSplitter->m_cxSplitterGap;
        if (c.expectedLeft == inside.Width())
            expectedRight = 0;
        m_pSplitter->GetColumnInfo(1, cxCur, cxMin);
        EXPECT_EQ(expectedRight, cxCur) << c.cxIdeal;
    }
}

TEST_F(SplitterTest, DraggingTheBarMovesTheColumnEdge)
{
    m_pSplitter->SetColumnInfo(0, 200, 10);
    m_pSplitter->RecalcLayout();
    // The left pane ends at m_cxBorder + 200, so this point lies 2 pixels into the bar; 20 pixels
    // further left is inside the pane.
    int xBar = m_pSplitter->m_cxBorder + 200 + 2;
    int y = 40;
    EXPECT_EQ(CSplitterWnd::hSplitterBar1, m_pSplitter->HitTest(CPoint(xBar, y)));
    EXPECT_EQ(CSplitterWnd::noHit, m_pSplitter->HitTest(CPoint(xBar - 20, y)));

    m_pSplitter->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(xBar, y));
    EXPECT_TRUE(m_pSplitter->IsTracking());
    m_pSplitter->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(xBar - 80, y));
    m_pSplitter->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(xBar - 80, y));
    EXPECT_FALSE(m_pSplitter->IsTracking());
    // The edge moves by the distance dragged, 200 - 80 = 120, and not to the pointer, which ends
    // 122 pixels from the pane's left edge.
    EXPECT_EQ(120, PaneClientWidth(0));
}

TEST_F(SplitterTest, CommandsSentToTheSplitterReachTheFrame)
{
    // Panes are the splitter's children: what they tell their parent goes on to the frame.
    EXPECT_NE(0, m_pSplitter->SendMessage(WM_COMMAND, MAKEWPARAM(kFrameCommand, 0), 0));
    EXPECT_EQ(1, m_pFrame->m_commands);
}

TEST_F(SplitterTest, BarIsPaintedInTheButtonFaceColour)
{
    m_pSplitter->SetColumnInfo(0, 200, 10);
    m_pSplitter->RecalcLayout();
    // The new layout's painting may still be pending and nothing here runs the message loop, so
    // both windows paint now, before the pixel is read.
    m_pFrame->UpdateWindow();
    m_pSplitter->UpdateWindow();
    // Middle of the bar between the columns, and a border pixel above the first pane.
    int xBar = m_pSplitter->m_cxBorder + 200 + m_pSplitter->m_cxSplitterGap / 2;
    HDC hdc = ::GetDC(m_pSplitter->m_hWnd);
    COLORREF crBar = ::GetPixel(hdc, xBar, 60);
    ::ReleaseDC(m_pSplitter->m_hWnd, hdc);
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), crBar);
}

TEST_F(SplitterTest, NextAndPreviousPaneCommandsMoveTheActiveView)
{
    CWnd* pLeft = m_pSplitter->GetPane(0, 0);
    CWnd* pRight = m_pSplitter->GetPane(0, 1);
    // CView handles the pane commands, so the frame needs an active view to route them to;
    // InitialUpdateFrame activated the first pane.
    ASSERT_EQ(pLeft, m_pFrame->GetActiveView());
    m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_NEXT_PANE, 1), 0);
    EXPECT_EQ(pRight, m_pFrame->GetActiveView());
    m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_NEXT_PANE, 1), 0);   // wraps round
    EXPECT_EQ(pLeft, m_pFrame->GetActiveView());
    // Going back from column 0 wraps to column 1.
    m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_PREV_PANE, 1), 0);
    EXPECT_EQ(pRight, m_pFrame->GetActiveView());
}

} // namespace
