// The tasks pane's layout with known layout values, its scrolling by rows, the collapse of a group with and
// without its animation, and its painting through the visual manager.
#include "UIXTasksPane.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPaneMenuButton.h"
#include "UIXTasksPaneTask.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include "canvas_testing.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace tasks_pane_layout_test {

namespace {

// The layout values the tests set; the caption, task and row heights they give hold for any font the pane
// may have, since the minimum heights and the image height exceed every text height.
const int kVertMargin = 10, kHorzMargin = 8, kGroupGap = 6, kCaptionHeight = 30, kCaptionVertOffset = 2,
          kTaskHeight = 24, kTaskExtra = 1, kTaskIndent = 5, kImageGap = 3, kTaskSpacing = 4;
// The pane takes its row height from the taller of text and image, so this value is also the
// scroll step: one row moves the content by 24 pixels.
const int kImageHeight = 24;

// A look that records what the pane asks it to draw, and fills the background with a band at its top.
class CRecordingTasksLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CRecordingTasksLook)
public:
    // The tests hand the pane only a runtime class and hold no pointer to the look made from it,
    // so the record is static. It outlives a single paint, so a test clears it just before the
    // paint it wants to check.
    static std::vector<CString> calls;
    static constexpr COLORREF band = RGB(200, 30, 30);
    static constexpr COLORREF fill = RGB(250, 250, 250);

    void OnFillTasksPaneBackground(CDC* pDC, CRect rect) override
    {
        calls.push_back(_T("background"));
        pDC->FillSolidRect(rect, fill);
        // The band covers the first four pixel rows below rect.top, so a sample at top + 1 hits it
        // only while the background rectangle starts at the top of the tasks area. Captions and
        // tasks draw nothing, which keeps the sampled pixels those of the background.
        pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 4, band);
    }
    void OnDrawTasksGroupCaption(CDC*, CUIXTasksPaneGroup* pGroup, BOOL, BOOL, BOOL) override
    {
        calls.push_back(_T("caption ") + pGroup->name);
    }
    void OnDrawTask(CDC*, CUIXTasksPaneTask* pTask, CImageList*, BOOL, BOOL) override
    {
        calls.push_back(_T("task ") + pTask->name);
    }
};

// SetManagerClass takes a runtime class, and the look can be created from it only with this
// dynamic creation support.
IMPLEMENT_DYNCREATE(CRecordingTasksLook, CUIXVisualManager)
std::vector<CString> CRecordingTasksLook::calls;

// A frame the test owns.
class CHostFrame : public CFrameWnd
{
public:
    // The base class deletes the object here. The frame is a member of the fixture, so that delete
    // must not run.
    void PostNcDestroy() override {}
};

class TasksLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(NULL, _T("Tasks"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 420, 420)));
        ASSERT_TRUE(pane.Create(_T("Recovery"), &frame, CRect(0, 0, 200, 300), 1));
        // The order follows the pane's metric indexes, and the loop below reads metricCount
        // entries, so a new metric needs a value at its own place here.
        const int values[] = {kVertMargin, kHorzMargin, kGroupGap, kCaptionHeight, 13, kCaptionVertOffset,
                              kTaskHeight, kTaskExtra, kTaskIndent, kImageGap, kTaskSpacing};
        for (int i = 0; i < CUIXTasksPane::metricCount; i++)
            pane.metrics[i] = values[i];
        // The list holds no pictures; only its image size matters, as the tasks are added with
        // image -1.
        images.Create(16, kImageHeight, ILC_COLOR32, 0, 1);
        // With the animation off a toggle reaches its final layout within the call. The animation
        // test turns it on again once it has its reference rectangles.
        pane.EnableAnimation(FALSE);
        pane.SetTaskImages(images.GetSafeHandle());
    }
    void TearDown() override
    {
        // The pane is a child of the frame and goes first; destroying the frame first would take
        // the pane's window with it.
        pane.DestroyWindow();
        frame.DestroyWindow();
        Pump();
    }
    // Two groups of tasks on page 0 (plus any extra groups the test adds).
    void AddFilesAndTools(int nFiles = 2)
    {
        files = pane.AddGroup(0, _T("Files"));
        for (int i = 0; i < nFiles; i++) {
            CString strName;
            strName.Format(_T("Open %d"), i);
            pane.AddTask(files, strName, -1, 100 + i);
        }
        tools = pane.AddGroup(0, _T("Tools"));
        pane.AddTask(tools, _T("Options"), -1, 200);
        // Adding groups and tasks fills the model; the rectangles the tests read are laid out by
        // this rebuild, so each later change to the model needs one too.
        pane.RebuildPane();
    }
    // It is worked out anew at each call because scroll buttons, the scroll bar and the toolbar
    // all change the tasks area. An area of 0, 0, 200, 300 gives 8, 10, 192, 290.
    CRect WorkRect()
    {
        CRect rect = pane.GetTasksArea();
        rect.DeflateRect(kHorzMargin, kVertMargin);
        return rect;
    }
    CUIXTasksPaneGroup* Group(int n) { return pane.GetGroup(n); }
    CUIXTasksPaneTask* Task(int nGroup, int nTask) { return pane.GetTask(nGroup, nTask); }

    CHostFrame frame;
    CUIXTasksPane pane;
    CImageList images;
    int files = -1, tools = -1;
};

TEST_F(TasksLayoutTest, GroupsAndTasksArePlacedByTheLayoutValues)
{
    AddFilesAndTools();
    ASSERT_EQ(kImageHeight, pane.GetRowHeight());
    const CRect work = WorkRect();
    // With y0 at 10 the caption spans 10 to 40, the first task 45 to 69 and the second 74 to 98.
    // The group's area then ends at 98 + 4 + 1 = 103, and the next caption starts at 109.
    const int y0 = work.top;
    EXPECT_EQ(CRect(work.left, y0, work.right, y0 + kCaptionHeight), Group(files)->captionRect);
    // The first task of a run starts after the extra offset and the spacing; each task is followed by the
    // spacing and the extra offset.
    const int yTask0 = y0 + kCaptionHeight + kTaskExtra + kTaskSpacing;
    EXPECT_EQ(CRect(work.left + kTaskIndent, yTask0, work.right - kTaskIndent, yTask0 + kTaskHeight),
              Task(files, 0)->rect);
    const int yTask1 = yTask0 + kTaskHeight + kTaskSpacing + kTaskExtra;
    EXPECT_EQ(yTask1, Task(files, 1)->rect.top);
    const int yAreaEnd = yTask1 + kTaskHeight + kTaskSpacing + kTaskExtra;
    // The group's rectangle holds only the area of its tasks; it begins where the caption ends and
    // does not include it.
    EXPECT_EQ(CRect(work.left, y0 + kCaptionHeight, work.right, yAreaEnd), Group(files)->rect);
    EXPECT_EQ(yAreaEnd + kGroupGap, Group(tools)->captionRect.top);

    TCHAR szFolder[MAX_PATH] = {};
    // The call returns 0 when the variable is not set, so an ordinary run writes no picture.
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) != 0) {
        CRect rectClient;
        pane.GetClientRect(rectClient);
        Canvas canvas(rectClient.Width(), rectClient.Height());
        pane.DoPaint(&canvas.dc);
        canvas.Save(CString(szFolder) + _T("\\tasks_pane.bmp"));
    }

    // Values left at -1 come from the visual manager.
    pane.metrics[CUIXTasksPane::metricHorzMargin] = -1;
    pane.RebuildPane();
    // The manager's metrics share the pane's indexes, so the same index finds the fallback for the
    // value just reset.
    const int nManagerMargin = CUIXVisualManager::GetInstance()->tasksPaneMetrics[CUIXTasksPane::metricHorzMargin];
    EXPECT_EQ(pane.GetTasksArea().left + nManagerMargin, Group(files)->captionRect.left);
}

TEST_F(TasksLayoutTest, ACollapsedGroupHidesItsTasksAndWindowsAtOnceWithoutAnimation)
{
    AddFilesAndTools();
    CWnd child;
    // The child is created without WS_VISIBLE, so its being visible after the rebuild shows that
    // the layout itself showed it.
    ASSERT_TRUE(child.Create(AfxRegisterWndClass(0), _T("child"), WS_CHILD, CRect(0, 0, 10, 10), &pane, 50));
    const int nWindowTask = pane.AddWindow(files, child.GetSafeHwnd(), 40);
    pane.RebuildPane();
    EXPECT_TRUE(child.IsWindowVisible());
    CRect rectChild;
    child.GetWindowRect(rectChild);
    // Task rectangles are in the pane's client coordinates while GetWindowRect answers in screen
    // coordinates, so the two compare only after this conversion.
    pane.ScreenToClient(rectChild);
    EXPECT_EQ(Task(files, nWindowTask)->rect, rectChild);
    EXPECT_EQ(40, rectChild.Height());

    const int yArea = Group(files)->captionRect.bottom;
    pane.ToggleGroup(Group(files));
    EXPECT_TRUE(Group(files)->isCollapsed);
    EXPECT_EQ(nullptr, pane.GetAnimatedGroup());
    // A collapsed group keeps its width but has no height, and sits one pixel above the caption's
    // bottom. For a caption ending at 40 both edges are at 39, yet the next caption is measured
    // from 40 and starts at 46.
    EXPECT_EQ(CRect(WorkRect().left, yArea - 1, WorkRect().right, yArea - 1), Group(files)->rect);
    EXPECT_TRUE(Task(files, 0)->rect.IsRectEmpty());
    EXPECT_FALSE(child.IsWindowVisible());
    EXPECT_EQ(yArea + kGroupGap, Group(tools)->captionRect.top);

    pane.ToggleGroup(Group(files));
    EXPECT_TRUE(child.IsWindowVisible());
    EXPECT_FALSE(Task(files, 0)->rect.IsRectEmpty());
}

TEST_F(TasksLayoutTest, TheAnimatedToggleRunsOnTimerFourAndEndsInTheSameLayout)
{
    AddFilesAndTools(4);
    const CRect rectOpen = Group(files)->rect;
    // Closing and reopening the group before the animation is enabled gives the layout the
    // animated collapse must end in. The check after the second toggle makes sure the animation
    // starts from the same open layout.
    pane.ToggleGroup(Group(files), TRUE);
    const CRect rectToolsCollapsed = Group(tools)->captionRect;
    pane.ToggleGroup(Group(files), TRUE);
    ASSERT_EQ(rectOpen, Group(files)->rect);

    pane.EnableAnimation(TRUE);
    pane.ToggleGroup(Group(files));
    ASSERT_EQ(Group(files), pane.GetAnimatedGroup());
    // The toggle only starts the animation: the height begins at that of the open group, and the
    // timer ticks shrink it.
    EXPECT_EQ(rectOpen.Height(), pane.GetAnimatedHeight());
    EXPECT_FALSE(Task(files, 0)->rect.IsRectEmpty()) << "the tasks stay until the animation takes them";
    int nTicks = 0;
    int nLastHeight = pane.GetAnimatedHeight();
    // The limit of 100 ticks turns an animation that does not end into a failed check below
    // instead of a hang.
    while (pane.GetAnimatedGroup() != nullptr && nTicks < 100) {
        // Each tick counts as one animation period later than the last.
        CUIXTasksPane::animationClock = clock() - CUIXTasksPane::animationPeriod * CLOCKS_PER_SEC / 1000;
        // The message is sent directly, so the test neither waits for the real timer nor needs a
        // message loop. The clock set back above makes a whole period appear to have passed.
        pane.SendMessage(WM_TIMER, CUIXTasksPane::timerAnimation);
        nTicks++;
        // The final tick clears the animated group, so the height is compared only while a group
        // is still being animated.
        if (pane.GetAnimatedGroup() != nullptr) {
            EXPECT_LT(pane.GetAnimatedHeight(), nLastHeight);
            nLastHeight = pane.GetAnimatedHeight();
        }
    }
    // A single tick would mean the group had jumped to its end without any step between.
    EXPECT_GT(nTicks, 1);
    EXPECT_EQ(nullptr, pane.GetAnimatedGroup());
    EXPECT_EQ(rectToolsCollapsed, Group(tools)->captionRect);
    // The tick after the end stops the timer and reports the group.
    pane.SendMessage(WM_TIMER, CUIXTasksPane::timerAnimation);
}

TEST_F(TasksLayoutTest, TheBottomGroupSitsOnTheWorkBottomWhileNothingScrolls)
{
    AddFilesAndTools(1);
    const int nBottom = pane.AddGroup(0, _T("Help"), TRUE);
    pane.AddTask(nBottom, _T("About"), -1, 300);
    pane.RebuildPane();
    // The bottom placement is checked only when everything fits. Three groups of one task need 3 *
    // (30 + 34) + 2 * 6 + 2 * 10 = 224 pixels, and the pane is created 300 high.
    ASSERT_EQ(0, pane.GetScrollRange());
    EXPECT_EQ(WorkRect().bottom, Group(nBottom)->rect.bottom);
    EXPECT_EQ(Group(nBottom)->captionRect.bottom, Group(nBottom)->rect.top);
}

TEST_F(TasksLayoutTest, ScrollingGoesByRowsAndStopsAtTheEnd)
{
    // Twenty tasks at 24 + 4 + 1 = 29 pixels each take 580 pixels, well over the pane's height, so
    // there is something to scroll.
    AddFilesAndTools(20);
    const int nRow = pane.GetRowHeight();
    ASSERT_GT(pane.GetScrollRange(), 0);
    ASSERT_GT(pane.GetScrollPage(), 0);
    // The scroll buttons: only the down one at the start.
    EXPECT_TRUE(pane.GetScrollUpRect().IsRectEmpty());
    EXPECT_FALSE(pane.GetScrollDownRect().IsRectEmpty());
    const int yCaption = Group(files)->captionRect.top;

    pane.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(1, pane.GetScrollPosition());
    EXPECT_FALSE(pane.GetScrollUpRect().IsRectEmpty());
    // The up button takes the top of the tasks area: the content moves by a row and by the button.
    EXPECT_EQ(yCaption - nRow + pane.GetScrollUpRect().bottom - (pane.GetScrollUpRect().top - 1),
              Group(files)->captionRect.top);

    // The range is an inclusive maximum, as for a Windows scroll bar, so the last position is
    // range - page + 1. A range of 27 with a page of 10 would end at 18.
    const int nLast = pane.GetScrollRange() - pane.GetScrollPage() + 1;
    pane.SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(nLast, pane.GetScrollPosition());
    pane.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(nLast, pane.GetScrollPosition()) << "clamped";
    EXPECT_TRUE(pane.GetScrollDownRect().IsRectEmpty());
    // For SB_THUMBPOSITION the low word holds the scroll code and the high word the position to go
    // to.
    pane.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 3));
    EXPECT_EQ(3, pane.GetScrollPosition());
    pane.SendMessage(WM_VSCROLL, SB_TOP);
    EXPECT_EQ(0, pane.GetScrollPosition());

    struct Case { short delta; int rows; };
    // Full notches of 120 scroll one row each, a half notch down still scrolls one, and a positive
    // delta goes up. From 0 the positions are 2, 3 and 2, and the pan below builds on that last 2.
    for (const Case& c : {Case{-240, 2}, Case{-60, 1}, Case{120, -1}}) {
        const int nBefore = pane.GetScrollPosition();
        CPoint pt(10, 10);
        // WM_MOUSEWHEEL carries screen coordinates, unlike most other mouse messages.
        pane.ClientToScreen(&pt);
        pane.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, c.delta), MAKELPARAM(pt.x, pt.y));
        EXPECT_EQ(nBefore + c.rows, pane.GetScrollPosition()) << c.delta;
    }
    CSize sizeOverPan(0, 0);
    // A pan of nRow - 1 pixels is less than one row and is refused without scrolling. The next pan
    // covers two rows, which takes the position from 2 to 4.
    EXPECT_FALSE(pane.OnGestureEventPan(CPoint(5, 50), CPoint(5, 50 - nRow + 1), sizeOverPan));
    EXPECT_TRUE(pane.OnGestureEventPan(CPoint(5, 50), CPoint(5, 50 - 2 * nRow), sizeOverPan));
    EXPECT_EQ(4, pane.GetScrollPosition());
    pane.SendMessage(WM_VSCROLL, SB_TOP);
    EXPECT_TRUE(pane.OnGestureEventPan(CPoint(5, 50), CPoint(5, 50 + nRow), sizeOverPan));
    EXPECT_EQ(nRow, sizeOverPan.cy) << "nothing above the top: the pan is over-pan";
}

TEST_F(TasksLayoutTest, WithTheScrollBarTheRangeAndPageGoToIt)
{
    // This comes before the groups are added, so the rebuild that ends the helper already lays the
    // pane out with the scroll bar.
    pane.SetUseScrollButtons(FALSE);
    AddFilesAndTools(20);
    ASSERT_GT(pane.GetScrollRange(), 0);
    EXPECT_TRUE(pane.GetScrollBar().IsWindowVisible());
    SCROLLINFO info = {sizeof(info), SIF_ALL};
    pane.GetScrollBar().GetScrollInfo(&info);
    EXPECT_EQ(pane.GetScrollRange(), info.nMax);
    EXPECT_EQ((UINT)pane.GetScrollPage(), info.nPage);
    CRect rectClient;
    pane.GetClientRect(rectClient);
    EXPECT_EQ(rectClient.right - ::GetSystemMetrics(SM_CXVSCROLL), pane.GetTasksArea().right);
    // From position 0 one page down lands exactly on the page size; the twenty tasks make the
    // content long enough that the end does not clamp it.
    pane.SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(pane.GetScrollPage(), pane.GetScrollPosition());
    EXPECT_EQ(pane.GetScrollPage(), pane.GetScrollBar().GetScrollPos());
}

TEST_F(TasksLayoutTest, TheLookPaintsBackgroundCaptionsAndTasksInOrderAndTheBackgroundFollowsTheScroll)
{
    // The class is replaced before the groups are laid out, so the layout and the paint use the
    // same look.
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CRecordingTasksLook)));
    CUIXVisualManager::GetInstance();
    AddFilesAndTools(12);
    pane.GetTask(tools, 0)->visible = FALSE;
    pane.RebuildPane();
    CRect rectClient;
    pane.GetClientRect(rectClient);
    Canvas canvas(rectClient.Width(), rectClient.Height());
    // Anything recorded before this point is dropped, so the list compared below comes from this
    // one paint.
    CRecordingTasksLook::calls.clear();
    pane.DoPaint(&canvas.dc);
    // Only what shows is drawn: the tasks below the client area and the group after them are left out.
    std::vector<CString> expected = {_T("background"), _T("caption Files")};
    int nShown = 0;
    for (int i = 0; i < 12; i++) {
        // A task cut by the bottom edge still counts as drawn; only one starting at or below the
        // edge is left out. With tops at 45, 74 and so on in a client area 300 high, the ninth
        // starts at 277 and is drawn, the tenth at 306 is not.
        if (Task(files, i)->rect.top >= rectClient.bottom)
            continue;
        CString strTask;
        strTask.Format(_T("task Open %d"), i);
        expected.push_back(strTask);
        nShown++;
    }
    // These two bounds keep the comparison meaningful: some tasks must be left out, and more than
    // a few must be drawn.
    ASSERT_LT(nShown, 12);
    ASSERT_GT(nShown, 3);
    EXPECT_EQ(expected, CRecordingTasksLook::calls);
    const int yTop = pane.GetTasksArea().top;
    EXPECT_EQ(CRecordingTasksLook::band, canvas.At(rectClient.Width() / 2, yTop + 1));

    pane.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    Canvas scrolled(rectClient.Width(), rectClient.Height());
    pane.DoPaint(&scrolled.dc);
    // One row is 24 pixels and the band only 4, so a single step moves it wholly out of view. The
    // top of the tasks area is read again because the up button has lowered it.
    EXPECT_EQ(CRecordingTasksLook::fill, scrolled.At(rectClient.Width() / 2, pane.GetTasksArea().top + 1))
        << "the band scrolled away with the first row";
    // The manager class is shared by all panes, so it is reset here to keep later tests from
    // painting with the recording look.
    CUIXVisualManager::SetManagerClass(NULL);
}

TEST_F(TasksLayoutTest, TheNavigationToolbarTakesTheTopOnceThereAreTwoPages)
{
    AddFilesAndTools();
    pane.EnableNavigationToolbar(TRUE);
    pane.RebuildPane();
    CUIXTasksPaneToolBar& toolbar = pane.GetNavigationToolbar();
    EXPECT_FALSE(toolbar.IsWindowVisible()) << "one page";
    EXPECT_TRUE(pane.GetToolbarRect().IsRectEmpty());
    const int nSearch = pane.AddPage(_T("Search"));
    pane.RebuildPane();
    ASSERT_TRUE(toolbar.IsWindowVisible());
    EXPECT_FALSE(pane.GetToolbarRect().IsRectEmpty());
    EXPECT_EQ(pane.GetToolbarRect().bottom, pane.GetTasksArea().top);

    // The order matters beyond this check, since Back, the page button and Close are reached below
    // by the indexes 0, 4 and 5.
    const UINT ids[] = {IDS_UIX_BACK, IDS_UIX_TASKSPANE_FORWARD, IDS_UIX_TASKSPANE_HOME, 0, (UINT)-1,
                        IDS_UIX_TASKSPANE_CLOSE};
    ASSERT_EQ(6, toolbar.GetCount());
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(ids[i], toolbar.GetItemID(i)) << i;
    // The page button reaches the right edge; the close button is never shown.
    CRect rectClient, rectPages;
    toolbar.GetClientRect(rectClient);
    toolbar.GetItemRect(4, rectPages);
    // The page button is at least three times as wide as it is high, even past the edge of a
    // narrow toolbar. With left 70 and height 22, a client width of 200 gives 199 and one of 120
    // gives 136.
    EXPECT_EQ(std::max(rectPages.left + 3 * rectPages.Height(), rectClient.right - 1), rectPages.right);
    EXPECT_TRUE(toolbar.GetButton(5)->IsHidden);

    // The page button names the page shown; Back on the toolbar goes back through the pane.
    pane.SetActivePage(nSearch);
    EXPECT_EQ(CString(_T("Search")), toolbar.GetButton(4)->Text);
    CRect rectBack;
    toolbar.GetItemRect(0, rectBack);
    const LPARAM lParam = MAKELPARAM(rectBack.CenterPoint().x, rectBack.CenterPoint().y);
    // A press and release in the middle of the button make a full click; the queue is pumped
    // before the page is checked so that posted messages have been handled.
    DispatchAsLoop(toolbar.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, lParam);
    DispatchAsLoop(toolbar.GetSafeHwnd(), WM_LBUTTONUP, 0, lParam);
    Pump();
    EXPECT_EQ(0, pane.GetActivePage());
    EXPECT_TRUE(pane.CanGoForward());
    // Close, reached by command only, hides the pane.
    pane.SendMessage(WM_COMMAND, IDS_UIX_TASKSPANE_CLOSE);
    EXPECT_FALSE(pane.IsWindowVisible());
}

} // namespace

} // namespace tasks_pane_layout_test
