// The tasks pane: its pages and history, its caption, the commands its tasks send and their command update.
#include "UIXTaskCmdUI.h"
#include "UIXTasksPane.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPanePage.h"
#include "UIXTasksPaneTask.h"
#include "UIXUserToolsManager.h"

#include "pump_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const UINT kCmdOpen = 100;
const UINT kCmdSave = 101;
// The frame's message map has no entry for this command, which is what the check for a missing
// handler relies on.
const UINT kCmdUnhandled = 102;
const UINT kFirstTool = 300;

// A frame whose command update disables Open and renames Save; it records the commands it gets.
class CTaskTarget : public CFrameWnd
{
public:
    std::vector<UINT> commands;
    // The test owns the frame.
    void PostNcDestroy() override {}

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The whole wParam is kept, so a notification code in its high word would make the
        // comparison with a plain command id fail.
        commands.push_back((UINT)wParam);
        // A zero lParam means the command names no control window as its sender.
        EXPECT_EQ(0, lParam);
        return TRUE;
    }
    afx_msg void OnUpdateOpen(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    afx_msg void OnUpdateSave(CCmdUI* pCmdUI)
    {
        pCmdUI->Enable(TRUE);
        // The tab and shortcut follow the menu convention; the task must keep only the part before
        // the tab.
        pCmdUI->SetText(_T("Save all\tCtrl+S"));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTaskTarget, CFrameWnd)
    ON_UPDATE_COMMAND_UI(kCmdOpen, &CTaskTarget::OnUpdateOpen)
    ON_UPDATE_COMMAND_UI(kCmdSave, &CTaskTarget::OnUpdateSave)
END_MESSAGE_MAP()

class TasksPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(NULL, _T("Tasks"), WS_OVERLAPPEDWINDOW, CRect(20, 20, 420, 420)));
        ASSERT_TRUE(pane.Create(_T("Recovery"), &frame, CRect(0, 0, 200, 300), 1));
    }
    void TearDown() override
    {
        // The pane goes before the frame that is its parent, while both objects are still alive.
        pane.DestroyWindow();
        frame.DestroyWindow();
    }
    CString WindowText()
    {
        CString str;
        pane.GetWindowText(str);
        return str;
    }

    CTaskTarget frame;
    CUIXTasksPane pane;
};

TEST_F(TasksPaneTest, ANewPaneHasOnePageNamedAfterItsCaption)
{
    ASSERT_EQ(1, pane.GetPageCount());
    EXPECT_EQ(CString(_T("Recovery")), pane.GetPage(0)->name);
    EXPECT_EQ(&pane, pane.GetPage(0)->pane);
    EXPECT_EQ(0, pane.GetActivePage());
    // The first page is already an entry of the history, so Back and Forward are both off until a
    // second one is visited.
    ASSERT_EQ(1, pane.GetHistory().GetSize());
    EXPECT_FALSE(pane.CanGoBack());
    EXPECT_FALSE(pane.CanGoForward());
    // The value -1 marks a metric as not set, so the visual manager's value applies.
    for (int nMetric : pane.metrics)
        EXPECT_EQ(-1, nMetric);
}

TEST_F(TasksPaneTest, ACaptionlessPaneTakesTheLibrarysName)
{
    CUIXTasksPane unnamed;
    ASSERT_TRUE(unnamed.Create(_T(""), &frame, CRect(0, 0, 100, 100), 2));
    EXPECT_EQ(CString(_T("Tasks Pane")), unnamed.GetCaption());
    EXPECT_EQ(CString(_T("Tasks Pane")), unnamed.GetPage(0)->name);
    unnamed.DestroyWindow();
}

TEST_F(TasksPaneTest, TheHistoryKeepsTheLastTenAndDropsForwardEntriesAfterBack)
{
    for (int i = 1; i < 13; i++)
        pane.AddPage(_T("Page"));
    // Together with page 0 this makes 13 visits, 0 to 12. The history holds ten, so 0, 1 and 2
    // fall out and 3 becomes the first entry.
    for (int i = 1; i < 13; i++)
        pane.SetActivePage(i);
    // This is a reference, so the checks further down see the history as it changes.
    const CArray<int, int>& history = pane.GetHistory();
    ASSERT_EQ(10, history.GetSize());
    EXPECT_EQ(3, history[0]);
    EXPECT_EQ(12, history[9]);
    EXPECT_EQ(9, pane.GetHistoryPosition());

    // Two steps back go from position 9 to 7, page 10. Forward then reaches page 11, and showing
    // page 5 drops the 12 ahead of it, leaving 3 to 11 and 5: again ten entries.
    pane.OnPressBackButton();
    pane.OnPressBackButton();
    EXPECT_EQ(10, pane.GetActivePage());
    EXPECT_TRUE(pane.CanGoForward());
    pane.OnPressForwardButton();
    EXPECT_EQ(11, pane.GetActivePage());
    pane.SetActivePage(5);
    ASSERT_EQ(10, history.GetSize());
    EXPECT_EQ(5, history[9]);
    EXPECT_FALSE(pane.CanGoForward());

    // Home adds page 0; home on page 0 does nothing.
    pane.OnPressHomeButton();
    EXPECT_EQ(0, pane.GetActivePage());
    EXPECT_EQ(0, history[history.GetSize() - 1]);
    // The size alone would not tell at a full history, so the shown page and the last entry are
    // checked before this second press.
    const INT_PTR nEntries = history.GetSize();
    pane.OnPressHomeButton();
    EXPECT_EQ(nEntries, history.GetSize());
    // Pages that do not exist are not shown.
    pane.SetActivePage(99);
    pane.SetActivePage(-1);
    EXPECT_EQ(0, pane.GetActivePage());
}

TEST_F(TasksPaneTest, TheWindowTextIsThePageNameWithOnePageAndTheCaptionWithTwo)
{
    pane.GetPage(0)->name = _T("Start");
    // Writing the page's name directly does not touch the window, so the caption has to be
    // refreshed by hand.
    pane.UpdateCaption();
    EXPECT_EQ(CString(_T("Start")), WindowText());
    EXPECT_EQ(CString(_T("Recovery")), pane.GetCaption());
    pane.AddPage(_T("Details"));
    pane.SetActivePage(1);
    EXPECT_EQ(CString(_T("Recovery")), WindowText());
}

TEST_F(TasksPaneTest, AClickPostsTheTasksCommandToTheOwner)
{
    const int nGroup = pane.AddGroup(0, _T("Files"));
    pane.AddTask(nGroup, _T("Open"), -1, kCmdOpen);
    pane.AddLabel(nGroup, _T("3 files"));
    // The label has command 0, so clicking it must send nothing; the single command counted below
    // comes from the next click.
    pane.OnClickTask(nGroup, 1, 0, 0);
    pane.OnClickTask(nGroup, 0, kCmdOpen, 0);
    // The command is posted, not sent, so the frame receives it only once the queue is pumped.
    Pump();
    ASSERT_EQ(1u, frame.commands.size());
    EXPECT_EQ(kCmdOpen, frame.commands[0]);
}

TEST_F(TasksPaneTest, TheCommandUpdateReachesTasksOfHiddenPagesAndTheirWindows)
{
    const int nShown = pane.AddGroup(0, _T("Files"));
    pane.AddTask(nShown, _T("Open"), -1, kCmdOpen);
    // The second page is added but not made active, so its tasks can change only if the update
    // walks the pages that are not shown.
    const int nHidden = pane.AddGroup(pane.AddPage(_T("Other")), _T("More"));
    pane.AddTask(nHidden, _T("Open again"), -1, kCmdOpen);
    pane.AddTask(nHidden, _T("Save"), -1, kCmdSave);
    CWnd edit;
    ASSERT_TRUE(edit.Create(_T("EDIT"), _T(""), WS_CHILD, CRect(0, 0, 50, 20), &pane, 10));
    pane.AddWindow(nHidden, edit.GetSafeHwnd(), 20);
    // AddWindow takes no command id, so it is set on the task itself; the update must then disable
    // the edit window along with the task.
    pane.GetTask(nHidden, 2)->commandId = kCmdOpen;
    // Save starts disabled, so finding it enabled later proves that the handler ran.
    pane.GetTask(nHidden, 1)->enabled = FALSE;

    pane.OnUpdateCmdUI(&frame, FALSE);
    EXPECT_FALSE(pane.GetTask(nShown, 0)->enabled);
    EXPECT_FALSE(pane.GetTask(nHidden, 0)->enabled);
    EXPECT_FALSE(edit.IsWindowEnabled());
    EXPECT_TRUE(pane.GetTask(nHidden, 1)->enabled);
    // The text is cut at its tab.
    EXPECT_EQ(CString(_T("Save all")), pane.GetTask(nHidden, 1)->name);
    // The edit is a local object and ends before the fixture's pane does, so its window is
    // destroyed while the object still exists.
    edit.DestroyWindow();
}

// A user tool has no handler of its own: its task stays enabled, and a later task without a handler is
// disabled all the same.
TEST_F(TasksPaneTest, OnlyTheUserToolsTaskKeepsItsStateWithoutAHandler)
{
    // The tool ids run from 300 to 310, so 302 below is a user tool while 102 is not. Constructing
    // the manager makes it the instance the pane looks up.
    CUIXUserToolsManager tools(kFirstTool - 1, kFirstTool, kFirstTool + 10);
    ASSERT_EQ(&tools, CUIXUserToolsManager::GetInstance());
    const int nGroup = pane.AddGroup(0, _T("Tools"));
    pane.AddTask(nGroup, _T("Tool"), -1, kFirstTool + 2);
    // It comes after the tool on purpose: an exemption carried over from the previous task would
    // leave this one enabled.
    pane.AddTask(nGroup, _T("Unhandled"), -1, kCmdUnhandled);
    // TRUE asks for commands without a handler to be disabled; the user tool is the exception.
    pane.OnUpdateCmdUI(&frame, TRUE);
    EXPECT_TRUE(pane.GetTask(nGroup, 0)->enabled);
    EXPECT_FALSE(pane.GetTask(nGroup, 1)->enabled);
}

TEST_F(TasksPaneTest, LookupsOutOfRangeAnswerNothing)
{
    const int nGroup = pane.AddGroup(0, _T("Files"));
    HWND hwndNone = (HWND)(INT_PTR)0x1234;
    EXPECT_TRUE(pane.GetGroup(nGroup + 1) == NULL);
    EXPECT_TRUE(pane.GetTask(nGroup, 0) == NULL);
    EXPECT_TRUE(pane.GetTask(-1, 0) == NULL);
    // Both start at 0, a valid index, so the -1 expected below must have been written by the
    // failed search.
    int nFoundGroup = 0, nFoundTask = 0;
    EXPECT_FALSE(pane.FindTaskByWindow(hwndNone, nFoundGroup, nFoundTask));
    EXPECT_EQ(-1, nFoundGroup);
    EXPECT_EQ(-1, nFoundTask);
    EXPECT_EQ(-1, pane.AddTask(7, _T("Lost")));
}

TEST(TasksPaneClassTest, IsASerialClassOfTheLibrary)
{
    CRuntimeClass* pClass = RUNTIME_CLASS(CUIXTasksPane);
    // The schema is number 1 combined with the MFC flag that lets an archive hold objects of
    // differing versions.
    EXPECT_EQ((UINT)(VERSIONABLE_SCHEMA | 1), pClass->m_wSchema);
    EXPECT_TRUE(pClass->m_pfnCreateObject != NULL);
    EXPECT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(CUIXDockingControlBar)));
}

} // namespace
