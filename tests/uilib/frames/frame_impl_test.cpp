// The frame implementation on real frames: the list of library frames and what a switch of look reaches,
// user-defined toolbars (ids, the limit message, deletion with the saved state going first), and a frame that
// keeps its Windows menu.
#include "UIXFrameImpl.h"
#include "UIXMiniFrameWnd.h"
#include "UIXRegistryScope.h"
#include "UIXToolBar.h"

#include "frames_testing.h"

#include <algorithm>
#include <set>

namespace {

const CRect kFrameRect(60, 60, 460, 360);
// Ends in a backslash because the name of a toolbar's key is appended directly.
const TCHAR kTestSection[] = _T("Software\\UIXFramesTest\\");

// While it lives, records the windows that get UIXM_CHANGEVISUALMANAGER on this thread.
class LookChanges
{
public:
    LookChanges()
    {
        // Set before the hook is installed, and cleared only after it is removed, because the
        // static procedure finds its object through this pointer. So only one recorder can be in
        // use at a time.
        instance = this;
        hook = ::SetWindowsHookEx(WH_CALLWNDPROC, Proc, NULL, ::GetCurrentThreadId());
    }
    ~LookChanges()
    {
        ::UnhookWindowsHookEx(hook);
        instance = NULL;
    }
    // Compares window handles, so ask while the window still exists: without one the handle is
    // NULL.
    bool Reached(CWnd* pWnd) const { return windows.count(pWnd->GetSafeHwnd()) != 0; }

private:
    // A WH_CALLWNDPROC hook sees messages that are sent, before the window gets them; posted
    // messages don't pass through it. A negative code must only be handed on.
    static LRESULT CALLBACK Proc(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* pMsg = (const CWPSTRUCT*)lParam;
        if (nCode >= 0 && instance != NULL && pMsg->message == UIXM_CHANGEVISUALMANAGER)
            instance->windows.insert(pMsg->hwnd);
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }

    HHOOK hook;
    std::set<HWND> windows;
    static LookChanges* instance;
};
LookChanges* LookChanges::instance = NULL;

// While it lives, every message box of this thread is read and closed at once.
class MessageBoxes
{
public:
    // A CBT hook is told of a window about to be activated, which is how a modal box can be
    // answered while the call that opened it is still waiting.
    MessageBoxes()
    {
        instance = this;
        hook = ::SetWindowsHookEx(WH_CBT, Proc, NULL, ::GetCurrentThreadId());
    }
    ~MessageBoxes()
    {
        ::UnhookWindowsHookEx(hook);
        instance = NULL;
    }

    std::vector<CString> texts;

private:
    static LRESULT CALLBACK Proc(int nCode, WPARAM wParam, LPARAM lParam)
    {
        if (nCode == HCBT_ACTIVATE && instance != NULL) {
            HWND hWnd = (HWND)wParam;
            TCHAR szClass[16] = {};
            ::GetClassName(hWnd, szClass, 16);
            // This is the window class of every dialog box, message boxes included, so any other
            // dialog activated on this thread is also read and sent an OK.
            if (_tcscmp(szClass, _T("#32770")) == 0) {
                // The message box's text is its static with id 0xFFFF.
                TCHAR szText[256] = {};
                ::GetDlgItemText(hWnd, 0xFFFF, szText, 256);
                // The text is kept before the box is closed. OK is posted, not sent, so the box
                // handles it in its own message loop after the activation has finished.
                instance->texts.push_back(szText);
                ::PostMessage(hWnd, WM_COMMAND, IDOK, 0);
            }
        }
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }

    HHOOK hook;
    static MessageBoxes* instance;
};
MessageBoxes* MessageBoxes::instance = NULL;

// Opens the key without creating it. Any failure to open, not only a missing key, counts as
// absent.
BOOL KeyExists(const CString& strPath)
{
    HKEY hKey = NULL;
    if (::RegOpenKeyEx(HKEY_CURRENT_USER, strPath, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return FALSE;
    ::RegCloseKey(hKey);
    return TRUE;
}

// For id 101 this gives Software\UIXFramesTest\VUZToolBar-101. It has to match the key that the
// frame deletes along with a toolbar.
CString ToolbarSection(UINT nID)
{
    CString strSection;
    strSection.Format(_T("%sVUZToolBar-%u"), kTestSection, nID);
    return strSection;
}

// A user toolbar that notes, when its window goes, whether its saved state still exists.
class CStateCheckingToolBar : public CUIXToolBar
{
    // Needed so that the frame can create this class from the runtime class it is given in SetUp.
    DECLARE_DYNCREATE(CStateCheckingToolBar)
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // At WM_DESTROY the window still has its id, from which the key is named. The check comes
        // before the base class can act on the message.
        if (message == WM_DESTROY)
            stateAtDestroy.push_back(KeyExists(ToolbarSection(GetDlgCtrlID())));
        return CUIXToolBar::WindowProc(message, wParam, lParam);
    }

    // Static, since the toolbar that made the note is gone by the time a test reads it; SetUp
    // clears it for each test.
    static std::vector<BOOL> stateAtDestroy;
};
IMPLEMENT_DYNCREATE(CStateCheckingToolBar, CUIXToolBar)
std::vector<BOOL> CStateCheckingToolBar::stateAtDestroy;

// Goes through the frame's message, as an application would, and gives NULL when the frame
// refuses.
CUIXToolBar* NewUserToolbar(CFrameWnd& frame, LPCTSTR lpszName)
{
    return (CUIXToolBar*)frame.SendMessage(UIXTOOLBAR_CREATE, 0, (LPARAM)lpszName);
}

} // namespace

TEST(FrameList, FramesJoinOnceAndLeaveWithTheirWindows)
{
    // The list is shared by all frames, so the test counts from what it already holds instead of
    // from zero.
    INT_PTR nBefore = CUIXFrameImpl::allFrames.GetCount();
    CTestFrame first, second;
    ASSERT_TRUE(first.CreateAt(kFrameRect));
    ASSERT_TRUE(second.CreateAt(kFrameRect + CPoint(420, 0)));
    EXPECT_EQ(nBefore + 2, CUIXFrameImpl::allFrames.GetCount());
    // Adding a frame that is already listed must not give it a second entry.
    CUIXFrameImpl::AddFrame(&first);
    EXPECT_EQ(nBefore + 2, CUIXFrameImpl::allFrames.GetCount());

    first.DestroyWindow();
    // The object itself is still alive here; it is the end of its window that takes it off the
    // list.
    EXPECT_EQ(nullptr, CUIXFrameImpl::allFrames.Find(&first));
    EXPECT_NE(nullptr, CUIXFrameImpl::allFrames.Find(&second));
    second.DestroyWindow();
    EXPECT_EQ(nBefore, CUIXFrameImpl::allFrames.GetCount());
}

TEST(FrameList, ALookSwitchReachesTheFrameItsFloatingFramesBarsAndView)
{
    CTestFrame frame;
    ASSERT_TRUE(frame.CreateAt(kFrameRect));
    CTestView* pView = AddView(&frame);
    ASSERT_NE(nullptr, pView);
    CUIXToolBar docked;
    ASSERT_TRUE(docked.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 200));
    frame.AddControlBar(&docked);
    // A range of a single id, enough for one user toolbar and apart from the docked bar's 200.
    frame.GetFrameImpl().firstUserToolbarId = frame.GetFrameImpl().lastUserToolbarId = 300;
    CUIXToolBar* pFloating = NewUserToolbar(frame, _T("Floating"));
    ASSERT_NE(nullptr, pFloating);
    CUIXMiniFrameWnd* pMiniFrame = pFloating->GetParentMiniFrame();
    ASSERT_NE(nullptr, pMiniFrame);

    // Made after the windows, so that it records only what the switch below sends.
    LookChanges changes;
    {
        // Creating this object is what switches the look.
        ScopedLook look;
        EXPECT_TRUE(changes.Reached(&frame));
        EXPECT_TRUE(changes.Reached(pMiniFrame));
        EXPECT_TRUE(changes.Reached(&docked));
        EXPECT_TRUE(changes.Reached(pView));
        // The hook only shows that the message was sent to the view; the view's own counter shows
        // that it was handled.
        EXPECT_GT(pView->lookChanges, 0);
    }
    docked.DestroyWindow();
}

class UserToolbars : public testing::Test
{
protected:
    // Clears the key first as well, in case an earlier run ended before its TearDown. The id range
    // 100 to 102 leaves room for three toolbars.
    void SetUp() override
    {
        ::RegDeleteTree(HKEY_CURRENT_USER, kTestSection);
        ASSERT_TRUE(frame.CreateAt(kFrameRect));
        CUIXFrameImpl& impl = frame.GetFrameImpl();
        impl.firstUserToolbarId = 100;
        impl.lastUserToolbarId = 102;
        impl.controlBarRegSection = kTestSection;
        impl.userToolbarClass = RUNTIME_CLASS(CStateCheckingToolBar);
        CStateCheckingToolBar::stateAtDestroy.clear();
    }
    void TearDown() override
    {
        // The window goes first, so that anything written to the section while it closes is
        // deleted too.
        frame.DestroyWindow();
        ::RegDeleteTree(HKEY_CURRENT_USER, kTestSection);
    }

    CTestFrame frame;
};

TEST_F(UserToolbars, LowestFreeIdFirstAndTheFourthIsRefused)
{
    std::vector<UINT> ids;
    for (LPCTSTR lpszName : {_T("One"), _T("Two"), _T("Three")}) {
        CUIXToolBar* pBar = NewUserToolbar(frame, lpszName);
        ASSERT_NE(nullptr, pBar);
        ids.push_back((UINT)pBar->GetDlgCtrlID());
        CString strText;
        pBar->GetWindowText(strText);
        EXPECT_EQ(CString(lpszName), strText);
        EXPECT_TRUE(pBar->IsFloating());
        EXPECT_TRUE(frame.GetFrameImpl().IsUserDefinedToolbar(pBar));
    }
    EXPECT_EQ((std::vector<UINT>{100, 101, 102}), ids);

    // Without this the refusal would open a modal box and the test would wait for someone to close
    // it. The 3 in the text is 102 - 100 + 1.
    MessageBoxes boxes;
    EXPECT_EQ(nullptr, NewUserToolbar(frame, _T("Four")));
    ASSERT_EQ(1u, boxes.texts.size());
    EXPECT_EQ(CString(_T("You can't create more than 3 user-defined toolbars!")), boxes.texts[0]);
    EXPECT_EQ(3, frame.GetFrameImpl().userToolbars.GetCount());
}

TEST_F(UserToolbars, ADeletedToolbarsIdIsReusedAndItsStateGoesBeforeItsWindow)
{
    CUIXToolBar* bars[3] = {};
    // The three bars get the ids 100, 101 and 102, so the middle one has 101.
    for (CUIXToolBar*& pBar : bars) {
        pBar = NewUserToolbar(frame, _T("Bar"));
        ASSERT_NE(nullptr, pBar);
    }
    {
        CUIXRegistryScope scope;
        // Gives the middle bar a saved state; without one, its absence later would prove nothing.
        CUIXRegistry& registry = scope.CreateRegistry(FALSE, FALSE);
        ASSERT_TRUE(registry.CreateKey(ToolbarSection(101)));
        ASSERT_TRUE(registry.WriteInt(_T("Visible"), 1));
    }
    ASSERT_TRUE(KeyExists(ToolbarSection(101)));

    EXPECT_TRUE(frame.SendMessage(UIXTOOLBAR_DELETE, 0, (LPARAM)bars[1]));
    // One entry means that one toolbar was destroyed, and FALSE that its key was already gone. Had
    // the window gone first, the entry would be TRUE.
    EXPECT_EQ(std::vector<BOOL>{FALSE}, CStateCheckingToolBar::stateAtDestroy);
    EXPECT_FALSE(KeyExists(ToolbarSection(101)));
    EXPECT_EQ(2, frame.GetFrameImpl().userToolbars.GetCount());

    // 100 and 102 are still taken, so the gap at 101 is the lowest free id.
    CUIXToolBar* pNew = NewUserToolbar(frame, _T("Again"));
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(101, pNew->GetDlgCtrlID());

    // A bar that is not one of the frame's user toolbars is left alone.
    CUIXToolBar other;
    // Has the same id as a real user toolbar, so the refusal must go by the bar itself and not by
    // its number.
    ASSERT_TRUE(other.Create(&frame, WS_CHILD | CBRS_TOP, 101));
    EXPECT_FALSE(frame.SendMessage(UIXTOOLBAR_DELETE, 0, (LPARAM)&other));
    EXPECT_TRUE(::IsWindow(other.GetSafeHwnd()));
    other.DestroyWindow();
}

// Mended: with no id range the message claimed a limit of one toolbar.
TEST_F(UserToolbars, WithoutARangeTheMessageTellsOfNone)
{
    // Both ends at -1 mean no range. Counting last - first + 1 would still give 1, so this case
    // needs its own answer of 0.
    frame.GetFrameImpl().firstUserToolbarId = frame.GetFrameImpl().lastUserToolbarId = (UINT)-1;
    MessageBoxes boxes;
    EXPECT_EQ(nullptr, NewUserToolbar(frame, _T("None")));
    ASSERT_EQ(1u, boxes.texts.size());
    EXPECT_EQ(CString(_T("You can't create more than 0 user-defined toolbars!")), boxes.texts[0]);
}

TEST(FreeControlBarIds, LowestFreeIdOfTheRange)
{
    CTestFrame frame;
    ASSERT_TRUE(frame.CreateAt(kFrameRect));
    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(&frame, WS_CHILD | CBRS_TOP, 101));
    CObList bars;
    bars.AddTail(&bar);
    // With 101 taken, 100 is free at once; starting from 101 the search moves on to 102; and a
    // range of 101 alone has nothing left, which gives 0.
    EXPECT_EQ(100u, CUIXFrameImpl::GetFreeCtrlBarID(100, 102, bars));
    EXPECT_EQ(102u, CUIXFrameImpl::GetFreeCtrlBarID(101, 102, bars));
    EXPECT_EQ(0u, CUIXFrameImpl::GetFreeCtrlBarID(101, 101, bars));
    // An end of -1 means no range and gives 0, whichever end it is and even when no bar takes an
    // id.
    EXPECT_EQ(0u, CUIXFrameImpl::GetFreeCtrlBarID((UINT)-1, 102, bars));
    EXPECT_EQ(0u, CUIXFrameImpl::GetFreeCtrlBarID(100, (UINT)-1, CObList()));
    bar.DestroyWindow();
}
