// The tasks pane towards the user: hot tracking under the capture, clicks on tasks and captions, the keyboard
// focus with Tab, Shift+Tab, Enter, plus and minus, double clicks, and the accessibility events and records.
#include "UIXAccessibilityData.h"
#include "UIXGestureManager.h"
#include "UIXGlobalData.h"
#include "UIXTasksPane.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPaneTask.h"

#include "pump_testing.h"

#include <gtest/gtest.h>

#include <afxadv.h>
#include <oleacc.h>
#include <vector>

namespace {

const UINT kSetMessageString = 0x0362;
const UINT kIdleMessage = 0xE001;
const int kCaptionHeight = 30, kTaskHeight = 24;

// The pane's owner: records the commands and status messages it gets.
class CRecordingFrame : public CFrameWnd
{
public:
    void PostNcDestroy() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back((UINT)LOWORD(wParam));
        if (message == kSetMessageString)
            statusMessages.push_back((UINT)wParam);
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> commands;
    std::vector<UINT> statusMessages;
};

// Focus events the pane raises, caught through the global data's binding.
struct FocusEvents
{
    FocusEvents() : saved(g_uixGlobalData.pfnNotifyWinEvent), savedOn(g_uixGlobalData.accessibilityOn)
    {
        events.clear();
        g_uixGlobalData.pfnNotifyWinEvent = &Record;
        g_uixGlobalData.accessibilityOn = TRUE;
    }
    ~FocusEvents()
    {
        g_uixGlobalData.pfnNotifyWinEvent = saved;
        g_uixGlobalData.accessibilityOn = savedOn;
    }
    static void WINAPI Record(DWORD dwEvent, HWND, LONG idObject, LONG idChild)
    {
        if (dwEvent == EVENT_OBJECT_FOCUS && idObject == OBJID_CLIENT)
            events.push_back(idChild);
    }
    static std::vector<LONG> events;
    UIX_NOTIFYWINEVENT saved;
    BOOL savedOn;
};
std::vector<LONG> FocusEvents::events;

class TasksInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(NULL, _T("Tasks"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 420, 420)));
        ASSERT_TRUE(pane.Create(_T("Recovery"), &frame, CRect(0, 0, 200, 300), 1));
        const int values[] = {10, 8, 6, kCaptionHeight, 13, 2, kTaskHeight, 1, 5, 3, 4};
        for (int i = 0; i < CUIXTasksPane::metricCount; i++)
            pane.metrics[i] = values[i];
        pane.EnableAnimation(FALSE);
        files = pane.AddGroup(0, _T("Files"));
        pane.AddTask(files, _T("Open 0"), -1, 100);
        pane.AddTask(files, _T("Open 1"), -1, 101);
        tools = pane.AddGroup(0, _T("Tools"));
        pane.AddTask(tools, _T("Options"), -1, 200);
        pane.RebuildPane();
        // Hot tracking asks for the window under the point: other programs' windows must not cover the pane.
        frame.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        frame.SetForegroundWindow();
        Pump();
    }
    void TearDown() override
    {
        ::ReleaseCapture();
        pane.DestroyWindow();
        frame.DestroyWindow();
        Pump();
    }
    CUIXTasksPaneTask* Task(int nGroup, int nTask) { return pane.GetTask(nGroup, nTask); }
    CUIXTasksPaneGroup* Group(int nGroup) { return pane.GetGroup(nGroup); }
    void Mouse(UINT message, CPoint point, WPARAM wParam = 0)
    {
        DispatchAsLoop(pane.GetSafeHwnd(), message, wParam, MAKELPARAM(point.x, point.y));
    }
    void Key(UINT nKey) { DispatchAsLoop(pane.GetSafeHwnd(), WM_KEYDOWN, nKey, 1); }
    // The focused item by name: a task's, or "caption " and the group's.
    CString Focused()
    {
        if (pane.GetFocusedTask() != NULL)
            return pane.GetFocusedTask()->name;
        return pane.GetFocusedGroup() != NULL ? _T("caption ") + pane.GetFocusedGroup()->name : CString();
    }
    CPoint Empty()
    {
        const CRect rect = Group(tools)->rect;
        return CPoint(rect.CenterPoint().x, rect.bottom + 20);
    }

    CRecordingFrame frame;
    CUIXTasksPane pane;
    int files = -1, tools = -1;
};

TEST_F(TasksInputTest, AHotTaskHoldsTheCaptureAndADisabledTaskIsNeverHot)
{
    const CPoint ptOpen = Task(files, 0)->rect.CenterPoint();
    Mouse(WM_MOUSEMOVE, ptOpen);
    EXPECT_EQ(Task(files, 0), pane.GetHotTask());
    EXPECT_EQ(pane.GetSafeHwnd(), ::GetCapture());
    ASSERT_FALSE(frame.statusMessages.empty());
    EXPECT_EQ(100u, frame.statusMessages.back());
    // Straight onto a caption: the pane's own capture keeps the task hot until the cursor crosses empty space.
    Mouse(WM_MOUSEMOVE, Group(tools)->captionRect.CenterPoint());
    EXPECT_EQ(NULL, pane.GetHotGroup());
    EXPECT_EQ(Task(files, 0), pane.GetHotTask());
    EXPECT_EQ(pane.GetSafeHwnd(), ::GetCapture());
    Mouse(WM_MOUSEMOVE, Empty());
    EXPECT_EQ(NULL, pane.GetHotTask());
    EXPECT_EQ(NULL, ::GetCapture());
    Mouse(WM_MOUSEMOVE, Group(tools)->captionRect.CenterPoint());
    EXPECT_EQ(Group(tools), pane.GetHotGroup());
    EXPECT_EQ(pane.GetSafeHwnd(), ::GetCapture());
    // Empty space lets the capture go and shows the idle message.
    Mouse(WM_MOUSEMOVE, Empty());
    EXPECT_EQ(NULL, pane.GetHotGroup());
    EXPECT_EQ(NULL, ::GetCapture());
    EXPECT_EQ(kIdleMessage, frame.statusMessages.back());

    // A disabled task: not hot, the idle message, and a press and release click nothing.
    Task(files, 1)->enabled = FALSE;
    frame.statusMessages.clear();
    const CPoint ptDisabled = Task(files, 1)->rect.CenterPoint();
    Mouse(WM_MOUSEMOVE, ptDisabled);
    EXPECT_EQ(NULL, pane.GetHotTask());
    EXPECT_EQ(std::vector<UINT>{kIdleMessage}, frame.statusMessages);
    Mouse(WM_LBUTTONDOWN, ptDisabled, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, ptDisabled);
    Pump();
    EXPECT_TRUE(frame.commands.empty());

    // While another window holds the capture a task does not become hot.
    frame.SetCapture();
    Mouse(WM_MOUSEMOVE, ptOpen);
    EXPECT_EQ(NULL, pane.GetHotTask());
    ::ReleaseCapture();

    // A cancelled mode drops the hot and the pressed task and lets the capture go.
    Mouse(WM_MOUSEMOVE, ptOpen);
    Mouse(WM_LBUTTONDOWN, ptOpen, MK_LBUTTON);
    ASSERT_EQ(Task(files, 0), pane.GetHotTask());
    pane.SendMessage(WM_CANCELMODE);
    EXPECT_EQ(NULL, pane.GetHotTask());
    EXPECT_EQ(NULL, ::GetCapture());
    frame.commands.clear();
    Mouse(WM_LBUTTONUP, ptOpen);
    Pump();
    EXPECT_TRUE(frame.commands.empty()) << "the press was cancelled";
}

TEST_F(TasksInputTest, TheHandShowsOverEnabledTasksAndCaptionsOnly)
{
    Task(files, 1)->enabled = FALSE;
    struct Case { CPoint point; BOOL hand; };
    const Case cases[] = {
        {Task(files, 0)->rect.CenterPoint(), TRUE},
        {Task(files, 1)->rect.CenterPoint(), FALSE},
        {Group(tools)->captionRect.CenterPoint(), TRUE},
        {Empty(), FALSE},
    };
    for (const Case& c : cases) {
        CPoint ptScreen = c.point;
        pane.ClientToScreen(&ptScreen);
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        ASSERT_TRUE(PumpUntil([&] { CPoint pt; ::GetCursorPos(&pt); return pt == ptScreen; }, 2000));
        ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
        pane.SendMessage(WM_SETCURSOR, (WPARAM)pane.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(c.hand, ::GetCursor() == g_uixGlobalData.GetHandCursor()) << c.point.x << "," << c.point.y;
    }
}

TEST_F(TasksInputTest, AClickNeedsPressAndReleaseOnOneTaskAndACaptionClickToggles)
{
    struct Case { int downTask; int upTask; std::vector<UINT> commands; };
    const Case cases[] = {{0, 0, {100}}, {0, 1, {}}};
    for (const Case& c : cases) {
        frame.commands.clear();
        const CPoint ptDown = Task(files, c.downTask)->rect.CenterPoint();
        const CPoint ptUp = Task(files, c.upTask)->rect.CenterPoint();
        Mouse(WM_MOUSEMOVE, ptDown);
        Mouse(WM_LBUTTONDOWN, ptDown, MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, ptUp, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, ptUp);
        Pump();
        EXPECT_EQ(c.commands, frame.commands) << c.downTask << "->" << c.upTask;
        EXPECT_EQ(NULL, ::GetCapture());
        Mouse(WM_MOUSEMOVE, Empty());
    }
    // The press gave the pane the focus and the pressed task the keyboard focus.
    EXPECT_EQ(pane.GetSafeHwnd(), ::GetFocus());
    EXPECT_EQ(Task(files, 0), pane.GetFocusedTask());

    const CPoint ptCaption = Group(files)->captionRect.CenterPoint();
    Mouse(WM_MOUSEMOVE, ptCaption);
    Mouse(WM_LBUTTONDOWN, ptCaption, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, ptCaption);
    EXPECT_TRUE(Group(files)->isCollapsed);
    // The move sent after the click makes the caption hot again.
    EXPECT_EQ(Group(files), pane.GetHotGroup());
    Mouse(WM_LBUTTONDOWN, ptCaption, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, ptCaption);
    EXPECT_FALSE(Group(files)->isCollapsed);
    Mouse(WM_MOUSEMOVE, Empty());
}

TEST_F(TasksInputTest, TabAndShiftTabWalkCaptionsAndTasksAndStopAtTheEnds)
{
    pane.SetFocus();
    const CString forward[] = {_T("caption Files"), _T("Open 0"), _T("Open 1"), _T("caption Tools"), _T("Options"),
                               _T("Options")};
    for (const CString& strExpected : forward) {
        Key(VK_TAB);
        EXPECT_EQ(strExpected, Focused());
    }
    const CString backward[] = {_T("caption Tools"), _T("Open 1"), _T("Open 0"), _T("caption Files"),
                                _T("caption Files")};
    {
        // Released however the block ends: a Shift left down would change every later key of every program.
        struct ShiftHeld
        {
            ShiftHeld() { ::keybd_event(VK_SHIFT, 0, 0, 0); }
            ~ShiftHeld()
            {
                ::keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
                PumpUntil([] { return (::GetAsyncKeyState(VK_SHIFT) & 0x8000) == 0; }, 2000);
            }
        } shift;
        ASSERT_TRUE(PumpUntil([] { return (::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0; }, 2000));
        for (const CString& strExpected : backward) {
            Key(VK_TAB);
            EXPECT_EQ(strExpected, Focused());
        }
    }

    // A disabled task and a separator are passed over.
    Task(files, 0)->enabled = FALSE;
    pane.AddSeparator(files);
    pane.AddTask(files, _T("Open 2"), -1, 102);
    pane.RebuildPane();
    Key(VK_DOWN);
    EXPECT_EQ(_T("Open 1"), Focused());
    Key(VK_DOWN);
    EXPECT_EQ(_T("Open 2"), Focused());
    Key(VK_UP);
    Key(VK_UP);
    EXPECT_EQ(_T("caption Files"), Focused());
}

TEST_F(TasksInputTest, EnterPlusAndMinusActOnTheFocusedItemWithoutAnimation)
{
    pane.EnableAnimation(TRUE);
    pane.SetFocus();
    Key(VK_TAB);
    ASSERT_EQ(_T("caption Files"), Focused());
    // Minus collapses at once; minus or Left again answers FALSE; plus opens.
    Key(VK_SUBTRACT);
    EXPECT_TRUE(Group(files)->isCollapsed);
    EXPECT_EQ(NULL, pane.GetAnimatedGroup());
    EXPECT_FALSE(pane.ProcessNavigationKey(VK_LEFT));
    EXPECT_FALSE(pane.ProcessNavigationKey(VK_SUBTRACT));
    Key(VK_ADD);
    EXPECT_FALSE(Group(files)->isCollapsed);
    EXPECT_FALSE(pane.ProcessNavigationKey(VK_RIGHT));
    // Enter on a caption toggles it, on a task clicks it.
    Key(VK_RETURN);
    EXPECT_TRUE(Group(files)->isCollapsed);
    Key(VK_RETURN);
    EXPECT_FALSE(Group(files)->isCollapsed);
    Key(VK_TAB);
    Key(VK_RETURN);
    Pump();
    EXPECT_EQ(std::vector<UINT>{100}, frame.commands);
    EXPECT_FALSE(pane.ProcessNavigationKey('A'));
}

TEST_F(TasksInputTest, TheFocusedItemIsScrolledIntoViewByWholeRows)
{
    pane.SetUseScrollButtons(FALSE);
    const int many = pane.AddGroup(0, _T("Many"));
    for (int i = 0; i < 20; i++) {
        CString strName;
        strName.Format(_T("Item %d"), i);
        pane.AddTask(many, strName, -1, 300 + i);
    }
    pane.RebuildPane();
    ASSERT_EQ(0, pane.GetScrollPosition());
    CUIXTasksPaneTask* pLast = Task(many, 19);
    ASSERT_GT(pLast->rect.bottom, pane.GetTasksArea().bottom);
    pane.SetFocusedTask(pLast, NULL);
    EXPECT_GT(pane.GetScrollPosition(), 0);
    EXPECT_LE(pLast->rect.bottom, pane.GetTasksArea().bottom);
    EXPECT_GE(pLast->rect.top, pane.GetTasksArea().top);
    // Back to the first caption scrolls up to it.
    pane.SetFocusedTask(NULL, Group(files));
    EXPECT_GE(Group(files)->captionRect.top, pane.GetTasksArea().top);
    EXPECT_EQ(0, pane.GetScrollPosition());
}

TEST_F(TasksInputTest, DoubleClicksAreSwallowedOutsideWindowTasks)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 100, 20), &pane, 55));
    const int windows = pane.AddGroup(0, _T("Find"));
    pane.AddWindow(windows, edit.GetSafeHwnd(), 20);
    pane.RebuildPane();
    struct Case { HWND hwnd; CPoint point; BOOL swallowed; };
    const Case cases[] = {
        {pane.GetSafeHwnd(), Task(files, 0)->rect.CenterPoint(), TRUE},
        {pane.GetSafeHwnd(), Group(tools)->rect.BottomRight() + CPoint(0, 5), TRUE},
        {pane.GetSafeHwnd(), CPoint(-5, -5), FALSE},
        {edit.GetSafeHwnd(), CPoint(3, 3), FALSE},
    };
    // What is not swallowed takes the docking bar's way.
    for (const Case& c : cases) {
        MSG msg = {c.hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(c.point.x, c.point.y)};
        const BOOL bExpected = c.swallowed ? TRUE : pane.CUIXDockingControlBar::PreTranslateMessage(&msg);
        EXPECT_EQ(bExpected, pane.PreTranslateMessage(&msg)) << c.point.x;
    }
    // Keys other than Tab go to the window task's control: the pane's focus does not move.
    MSG key = {edit.GetSafeHwnd(), WM_KEYDOWN, VK_DOWN, 1};
    pane.PreTranslateMessage(&key);
    EXPECT_EQ(NULL, pane.GetFocusedTask());
    EXPECT_EQ(NULL, pane.GetFocusedGroup());
}

// A window task's control inside a container that records the commands it gets.
class CRecordingContainer : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
            commands.push_back((UINT)LOWORD(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> commands;  // Enter and Esc only: the edit's own notifications are not recorded
};

TEST_F(TasksInputTest, EnterAndEscInAWindowTaskGoToItsControlAndEscGivesTheFocusToTheFrame)
{
    CRecordingContainer container;
    ASSERT_TRUE(container.Create(AfxRegisterWndClass(0), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 24), &pane, 56));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 100, 20), &container, 57));
    pane.AddWindow(pane.AddGroup(0, _T("Find")), container.GetSafeHwnd(), 24);
    pane.RebuildPane();
    frame.SetActiveWindow();
    edit.SetFocus();
    ASSERT_EQ(edit.GetSafeHwnd(), ::GetFocus());
    // Enter: the container of the focused control gets it, and the focus stays.
    pane.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(std::vector<UINT>{IDOK}, container.commands);
    EXPECT_EQ(edit.GetSafeHwnd(), ::GetFocus());
    // Esc: the same, then the frame takes the focus.
    pane.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ((std::vector<UINT>{IDOK, IDCANCEL}), container.commands);
    EXPECT_EQ(frame.GetSafeHwnd(), ::GetFocus());
    // With the focus outside the pane nothing is forwarded.
    pane.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(2u, container.commands.size());
    edit.DestroyWindow();
    container.DestroyWindow();
}

TEST_F(TasksInputTest, FocusEventsAndTheRecordsOfTheHotAndTheFocusedItem)
{
    FocusEvents focus;
    ::SetCursorPos(0, 0);
    PumpUntil([] { CPoint pt; ::GetCursorPos(&pt); return pt == CPoint(0, 0); }, 2000);
    // Nothing hot: the record of the item under the mouse describes the page, placed on the tasks area.
    EXPECT_TRUE(pane.FillAccChildData(CUIXTasksPane::accChildHot));
    CRect rectArea = pane.GetTasksArea();
    pane.ClientToScreen(rectArea);
    EXPECT_EQ(rectArea, CRect(pane.accData.location));
    EXPECT_EQ((DWORD)ROLE_SYSTEM_PANE, pane.accData.role);

    // A hot task announces the mouse's item; the keyboard focus announces its own, and then the mouse's
    // record is left alone until a new item becomes hot.
    Mouse(WM_MOUSEMOVE, Task(files, 1)->rect.CenterPoint());
    EXPECT_EQ(std::vector<LONG>{CUIXTasksPane::accChildHot}, FocusEvents::events);
    pane.SetFocus();
    Key(VK_TAB);
    EXPECT_EQ(CUIXTasksPane::accChildFocused, FocusEvents::events.back());
    EXPECT_TRUE(pane.FillAccChildData(CUIXTasksPane::accChildFocused));
    EXPECT_EQ(CString(_T("Files")), pane.accData.name);
    EXPECT_EQ((DWORD)STATE_SYSTEM_FOCUSED, pane.accData.state & STATE_SYSTEM_FOCUSED);
    pane.accData.name = _T("untouched");
    EXPECT_TRUE(pane.FillAccChildData(CUIXTasksPane::accChildHot));
    EXPECT_EQ(CString(_T("untouched")), pane.accData.name);
    Key(VK_TAB);
    EXPECT_TRUE(pane.FillAccChildData(CUIXTasksPane::accChildFocused));
    EXPECT_EQ(CString(_T("Open 0")), pane.accData.name);
    EXPECT_EQ((DWORD)ROLE_SYSTEM_LINK, pane.accData.role);

    // A new hot item: announced and described with the hot-tracked state.
    FocusEvents::events.clear();
    const CPoint ptTools = Task(tools, 0)->rect.CenterPoint();
    CPoint ptScreen = ptTools;
    pane.ClientToScreen(&ptScreen);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    PumpUntil([&] { CPoint pt; ::GetCursorPos(&pt); return pt == ptScreen; }, 2000);
    Mouse(WM_MOUSEMOVE, ptTools);
    EXPECT_EQ(std::vector<LONG>{CUIXTasksPane::accChildHot}, FocusEvents::events);
    EXPECT_TRUE(pane.FillAccChildData(CUIXTasksPane::accChildHot));
    EXPECT_EQ(CString(_T("Options")), pane.accData.name);
    EXPECT_EQ((DWORD)(STATE_SYSTEM_FOCUSED | STATE_SYSTEM_HOTTRACKED),
              pane.accData.state & (STATE_SYSTEM_FOCUSED | STATE_SYSTEM_HOTTRACKED));
    // A press on a task raises the mouse item's focus event.
    FocusEvents::events.clear();
    Mouse(WM_LBUTTONDOWN, ptTools, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, ptTools);
    ASSERT_FALSE(FocusEvents::events.empty());
    EXPECT_EQ(CUIXTasksPane::accChildHot, FocusEvents::events.front());
}

} // namespace

namespace {

// The gesture configurations windows ask for, caught through the gesture manager's binding.
struct GestureConfigs
{
    GestureConfigs() : saved(CUIXGestureManager::Instance().pfnSetGestureConfig)
    {
        calls.clear();
        CUIXGestureManager::Instance().pfnSetGestureConfig = &Record;
    }
    ~GestureConfigs() { CUIXGestureManager::Instance().pfnSetGestureConfig = saved; }
    static BOOL WINAPI Record(HWND hWnd, DWORD, UINT cIDs, PGESTURECONFIG pConfig, UINT)
    {
        for (UINT i = 0; i < cIDs; i++)
            if (pConfig[i].dwID == GID_PAN)
                calls.push_back({hWnd, pConfig[i].dwWant, pConfig[i].dwBlock});
        return TRUE;
    }
    struct Call
    {
        HWND hwnd;
        DWORD want, block;
    };
    static std::vector<Call> calls;
    CUIXGestureManager::SETGESTURECONFIG saved;
};
std::vector<GestureConfigs::Call> GestureConfigs::calls;

} // namespace

TEST_F(TasksInputTest, APaneWithScrollButtonsPansVerticallyUntilItGivesThemUp)
{
    GestureConfigs gestures;
    CUIXTasksPane other;
    ASSERT_TRUE(other.Create(_T("Other"), &frame, CRect(0, 0, 200, 300), 2));
    ASSERT_EQ(1u, gestures.calls.size());
    EXPECT_EQ(other.GetSafeHwnd(), gestures.calls[0].hwnd);
    EXPECT_EQ(0x1Au, gestures.calls[0].want);
    other.SetUseScrollButtons(FALSE);
    ASSERT_EQ(2u, gestures.calls.size());
    EXPECT_EQ(0u, gestures.calls[1].want);
    EXPECT_EQ(0x1Eu, gestures.calls[1].block & 0x1Eu) << "every kind of pan blocked";

    // A pane without the buttons from the start asks for nothing.
    CUIXTasksPane plain;
    plain.SetUseScrollButtons(FALSE);
    ASSERT_TRUE(plain.Create(_T("Plain"), &frame, CRect(0, 0, 200, 300), 3));
    EXPECT_EQ(2u, gestures.calls.size());
    plain.DestroyWindow();
    other.DestroyWindow();
}

TEST_F(TasksInputTest, TheScrollBarIsThePanesVerticalOneAndRecentFilesShowTheirTitles)
{
    // The pane scrolls only vertically.
    EXPECT_EQ(&pane.GetScrollBar(), pane.GetScrollBarCtrl(SB_VERT));
    EXPECT_EQ(nullptr, pane.GetScrollBarCtrl(SB_HORZ));

    CRecentFileList files(0, _T("Recent"), _T("File%d"), 4);
    files.Add(_T("C:\\data\\Sales.mdf"));
    struct Case
    {
        int index;
        LPCTSTR expected;
    };
    // The title of the entry (the system may hide the extension); an empty entry or a bad index leaves the text
    // as it was.
    const Case cases[] = {{0, _T("Sales")}, {1, _T("kept")}, {-1, _T("kept")}, {4, _T("kept")}};
    for (const Case& c : cases) {
        CString strName = _T("kept");
        pane.GetMRUFileName(&files, c.index, strName);
        EXPECT_TRUE(strName == c.expected || strName == CString(c.expected) + _T(".mdf")) << c.index << " "
                                                                                          << CStringA(strName);
    }
}
