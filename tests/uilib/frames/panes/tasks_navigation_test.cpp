// The tasks pane's page navigation: the toolbar and when it shows, the history drop-downs, the pages menu, the
// caption's navigation buttons, and the "Settings" value it saves and loads.
#include "UIXCaptionButton.h"
#include "UIXCaptionMenuButton.h"
#include "UIXFrameWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXPopupMenuBar.h"
#include "UIXTaskPaneMiniFrameWnd.h"
#include "UIXTasksPane.h"
#include "UIXTasksPaneHistoryButton.h"
#include "UIXTasksPaneMenuButton.h"
#include "UIXTasksPaneNavigateButton.h"
#include "UIXTasksPanePage.h"
#include "UIXWorkspace.h"
#include "uilib_res.h"

#include "canvas_testing.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Registry path below HKEY_CURRENT_USER. The trailing backslash is needed because the pane's key
// name, such as UIXTasksPane-7 for control ID 7, is appended directly to it. SetUp and TearDown
// delete the same path written without the backslash.
const TCHAR kProfile[] = _T("Software\\UIXTests\\TasksPaneState\\");

// A frame the test owns.
class CHostFrame : public CFrameWnd
{
public:
    // CFrameWnd's version ends with deleting the object. These frames are fixture members, not
    // heap objects, so the override must stay empty.
    void PostNcDestroy() override {}
};

// The data version the loading code reads, for the test's time.
class WorkspaceScope
{
public:
    // The global pointer is saved before the body replaces it. Nested scopes must end in reverse
    // order, or an outer scope's pointer is put back too early.
    WorkspaceScope(int nMajor, int nMinor) : saved(CUIXWorkspace::instance)
    {
        workspace.DataVersionMajor = nMajor;
        workspace.DataVersionMinor = nMinor;
        CUIXWorkspace::instance = &workspace;
    }
    // Without this the global would keep pointing at the destroyed member, and later loads would
    // read a dead workspace.
    ~WorkspaceScope() { CUIXWorkspace::instance = saved; }
    CUIXWorkspace workspace;
    CUIXWorkspace* saved;
};

// A pane whose settings cannot be stored.
class CFailingPane : public CUIXTasksPane
{
public:
    void Serialize(CArchive& ar) override
    {
        // Only storing throws, so SaveState meets a failure in the middle of writing while loading
        // still behaves as in the base class.
        if (ar.IsStoring())
            AfxThrowMemoryException();
        CUIXTasksPane::Serialize(ar);
    }
};

// Returns the first button that is a T and has the command ID, or NULL. An ID of 0 accepts any
// command, which is how the tests get the pages button by its type alone. The toolbar keeps
// ownership of the result.
template <class T>
T* FindButton(CUIXToolBar& toolbar, UINT uiID)
{
    for (int i = 0; i < toolbar.GetCount(); i++) {
        T* pButton = dynamic_cast<T*>(toolbar.GetButton(i));
        if (pButton != NULL && (uiID == 0 || pButton->CommandId == uiID))
            return pButton;
    }
    return NULL;
}

// Reads the entries in menu order. The check states are appended to pChecks without clearing it,
// so the caller passes an empty vector if its indexes are to match the texts. The menu stays the
// caller's to destroy.
std::vector<CString> MenuTexts(HMENU hMenu, std::vector<BOOL>* pChecks = NULL)
{
    std::vector<CString> texts;
    for (int i = 0; i < ::GetMenuItemCount(hMenu); i++) {
        // Zeroed for each entry, so an item without text gives an empty string and not the
        // previous entry's text. Texts longer than 63 characters are cut.
        TCHAR szText[64] = {};
        ::GetMenuString(hMenu, i, szText, 64, MF_BYPOSITION);
        texts.push_back(szText);
        if (pChecks != NULL)
            pChecks->push_back((::GetMenuState(hMenu, i, MF_BYPOSITION) & MF_CHECKED) != 0);
    }
    return texts;
}

// The panes are plain members without a window until a test creates one, so each test pays only
// for what it uses. The frame is declared first and therefore outlives both panes as a C++ object.
class TasksNavigationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::RegDeleteTree(HKEY_CURRENT_USER, _T("Software\\UIXTests\\TasksPaneState"));
        ASSERT_TRUE(frame.Create(NULL, _T("Tasks"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 420, 420)));
    }
    void TearDown() override
    {
        // Panes go before their parent frame, and those a test never created are skipped. The cast
        // gives both list elements the same pointer type, which the braced list needs for its type
        // to be deduced.
        for (CUIXTasksPane* pPane : {&pane, (CUIXTasksPane*)&failing})
            if (pPane->GetSafeHwnd() != NULL)
                pPane->DestroyWindow();
        frame.DestroyWindow();
        Pump();
        ::RegDeleteTree(HKEY_CURRENT_USER, _T("Software\\UIXTests\\TasksPaneState"));
    }
    // A pane of four pages, "Page 0" to "Page 3" (the first is the one every pane has).
    void Build(CUIXTasksPane& target, BOOL bHistoryMenus = FALSE)
    {
        // Set before Create, so the toolbar is built with the wanted kind of back and forward
        // buttons. A failed ASSERT in this helper returns from the helper only; the calling test
        // goes on.
        target.EnableHistoryMenuButtons(bHistoryMenus);
        ASSERT_TRUE(target.Create(_T("Recovery"), &frame, CRect(0, 0, 200, 300), 7));
        target.GetPage(0)->name = _T("Page 0");
        for (int i = 1; i < 4; i++) {
            CString strName;
            strName.Format(_T("Page %d"), i);
            target.AddPage(strName);
        }
    }
    // Sent, not posted, so the page has already changed when the call returns and the test can
    // check it without pumping. It goes to the fixture's pane, never to a local one.
    void Command(UINT uiID) { pane.SendMessage(WM_COMMAND, uiID, 0); }
    // Keeps the order of the button's list, which is what the history tests compare.
    std::vector<CString> SubButtonTexts(CUIXToolbarMenuButton* pButton)
    {
        std::vector<CString> texts;
        for (POSITION pos = pButton->SubButtons.GetHeadPosition(); pos != NULL;)
            texts.push_back(((CUIXToolbarButton*)pButton->SubButtons.GetNext(pos))->Text);
        return texts;
    }

    CHostFrame frame;
    CUIXTasksPane pane;
    CFailingPane failing;
};

TEST_F(TasksNavigationTest, TheToolbarShowsForTwoPagesWhenAskedAndItsCloseButtonNever)
{
    // The wish is recorded before the window exists and still holds after Create; with one page it
    // has no visible effect until a second page is added.
    pane.EnableNavigationToolbar(TRUE);
    ASSERT_TRUE(pane.Create(_T("Recovery"), &frame, CRect(0, 0, 200, 300), 7));
    EXPECT_FALSE(pane.IsNavigationToolbarShown()) << "one page";
    pane.AddPage(_T("Second"));
    EXPECT_TRUE(pane.IsNavigationToolbarShown());
    pane.EnableNavigationToolbar(FALSE);
    EXPECT_FALSE(pane.IsNavigationToolbarShown()) << "its caption shows the navigation";

    CUIXTasksPaneToolBar& toolbar = pane.GetNavigationToolbar();
    CUIXTasksPaneNavigateButton* pClose = FindButton<CUIXTasksPaneNavigateButton>(toolbar, IDS_UIX_TASKSPANE_CLOSE);
    ASSERT_NE(nullptr, pClose);
    // Lays the buttons out first, because the hidden flag and the rectangles read below are
    // results of the layout.
    toolbar.AdjustLocations();
    EXPECT_TRUE(pClose->IsHidden);
    EXPECT_FALSE(toolbar.AppearsInControlBarsMenu());
    // The pages button reaches the client's right edge.
    CUIXTasksPaneMenuButton* pPages = FindButton<CUIXTasksPaneMenuButton>(toolbar, 0);
    ASSERT_NE(nullptr, pPages);
    EXPECT_EQ(&pane, pPages->pane);
    CRect rectClient;
    toolbar.GetClientRect(rectClient);
    // The button stretches to one pixel short of the client's right edge but is at least three
    // times as wide as it is high. With left 60 and height 20, a client 200 wide gives max(120,
    // 199) = 199, and one 100 wide gives max(120, 99) = 120.
    EXPECT_EQ(std::max(pPages->Rect.left + 3 * (pPages->Rect.bottom - pPages->Rect.top), rectClient.right - 1),
              (int)pPages->Rect.right);
}

TEST_F(TasksNavigationTest, AProgramsToolbarBitmapBringsItsOwnImageAndButtonSizes)
{
    // A button size of (0, 0) means none is given, and the size is then derived from the image: 16
    // + 4 = 20 on each side. An explicit size such as 26 by 22 is taken as it is. An expected
    // image of (0, 0) means the image size is not checked.
    struct Case { UINT bitmap; CSize image; CSize button; CSize expectedImage; CSize expectedButton; };
    const Case cases[] = {
        {IDB_UIX_TASKSPANE_TOOLS_LARGE, CSize(16, 16), CSize(0, 0), CSize(16, 16), CSize(20, 20)},
        {IDB_UIX_TASKSPANE_TOOLS_LARGE, CSize(16, 16), CSize(26, 22), CSize(16, 16), CSize(26, 22)},
        // The button size alone, without an image size, keeps the library's image size.
        {IDB_UIX_TASKSPANE_TOOLS, CSize(0, 0), CSize(30, 30), CSize(0, 0), CSize(30, 30)},
    };
    for (const Case& c : cases) {
        CUIXTasksPane own;
        // Must come before Create, since the toolbar takes its images and sizes while it is being
        // made.
        own.SetNavigationToolbarImages(c.bitmap, c.image, c.button);
        ASSERT_TRUE(own.Create(_T("Recovery"), &frame, CRect(0, 0, 200, 300), 8));
        CUIXTasksPaneToolBar& toolbar = own.GetNavigationToolbar();
        if (c.expectedImage != CSize(0, 0)) {
            EXPECT_EQ(c.expectedImage, toolbar.GetImageSize()) << c.button.cx;
        }
        EXPECT_EQ(c.expectedButton, toolbar.GetButtonSize()) << c.button.cx;
        own.DestroyWindow();
    }
    // The library's own: the image and a margin of 4.
    ASSERT_TRUE(pane.Create(_T("Recovery"), &frame, CRect(0, 0, 200, 300), 7));
    EXPECT_EQ(pane.GetNavigationToolbar().GetImageSize() + CSize(4, 4), pane.GetNavigationToolbar().GetButtonSize());
}

// A library frame that docks panes on every side.
class CDockFrame : public CUIXFrameWnd
{
public:
    void PostNcDestroy() override {}
};

TEST_F(TasksNavigationTest, TheToolbarShowsWhereThePanesCaptionIsNotSeen)
{
    CDockFrame dockFrame;
    ASSERT_TRUE(dockFrame.Create(NULL, _T("Dock"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 700, 500)));
    ASSERT_TRUE(dockFrame.EnableDocking(CBRS_ALIGN_ANY));
    // 0 floats alone, 1 becomes a tab of 2, 3 floats in a frame shared with other panes.
    CUIXTasksPane panes[4];
    for (int i = 0; i < 4; i++) {
        // Only pane 3 gets the style that lets it share a floating frame. The cast to
        // CUIXMultiMiniFrameWnd further down depends on it.
        const DWORD dwShared = i == 3 ? CBRS_FLOAT_MULTI : 0;
        ASSERT_TRUE(panes[i].CreateEx(0, _T("Tasks"), &dockFrame, CRect(0, 0, 200, 300), TRUE, 31 + i,
                                      WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT | dwShared));
        panes[i].EnableDocking(CBRS_ALIGN_ANY);
        ASSERT_TRUE(panes[i].DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, UIX_DOCKMETHOD_UNKNOWN, NULL, -1, FALSE));
        // The second page is what makes navigation available; with a single page neither the
        // toolbar nor the caption buttons would show.
        panes[i].AddPage(_T("Second"));
    }
    Pump();
    // Docked on its own the pane's caption carries the navigation.
    EXPECT_FALSE(panes[0].IsCaptionHidden());
    EXPECT_FALSE(panes[0].GetNavigationToolbar().IsWindowVisible());
    ASSERT_NE(nullptr, panes[1].AttachToTabWnd(&panes[2], UIX_DOCKMETHOD_MOUSE));
    ASSERT_TRUE(panes[0].FloatBar(CRect(300, 200, 520, 520), UIX_DOCKMETHOD_DBLCLICK, TRUE));
    ASSERT_TRUE(panes[3].FloatBar(CRect(320, 220, 540, 540), UIX_DOCKMETHOD_DBLCLICK, TRUE));
    Pump();
    ASSERT_TRUE(panes[1].IsTabbed());
    ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, panes[3].GetParent()));
    struct Case { CUIXTasksPane* pane; BOOL toolbar; };
    for (const Case& c : {Case{&panes[0], FALSE}, Case{&panes[1], TRUE}, Case{&panes[3], TRUE}}) {
        // Brings caption and toolbar in line with the pane's new parent. The three checks after it
        // state one rule: a hidden caption goes with a visible toolbar and a non-empty toolbar
        // rectangle, and a visible caption with neither.
        c.pane->RebuildPane();
        EXPECT_EQ(c.toolbar, c.pane->IsCaptionHidden()) << c.pane->GetDlgCtrlID();
        EXPECT_EQ(c.toolbar, c.pane->GetNavigationToolbar().IsWindowVisible()) << c.pane->GetDlgCtrlID();
        EXPECT_EQ(c.toolbar, !c.pane->GetToolbarRect().IsRectEmpty()) << c.pane->GetDlgCtrlID();
    }
    SaveWindowShot(dockFrame, _T("tasks_pane_tabbed"));

    // Floating alone, the pane's own frame navigates for it.
    CUIXTaskPaneMiniFrameWnd* pOwnFrame = DYNAMIC_DOWNCAST(CUIXTaskPaneMiniFrameWnd, panes[0].GetParent());
    ASSERT_NE(nullptr, pOwnFrame);
    struct Tip { UINT hit; LPCTSTR text; };
    // The mini frame uses hit codes 23, 24 and 25 for back, forward and the pages menu, the same
    // codes as the pane's own caption.
    for (const Tip& t : {Tip{23, _T("Back")}, Tip{24, _T("Forward")}, Tip{25, _T("Other Task Panes")}}) {
        CUIXCaptionButton* pButton = pOwnFrame->FindButton(t.hit);
        ASSERT_NE(nullptr, pButton) << t.hit;
        CString strTip;
        EXPECT_TRUE(pButton->GetCustomToolTip(strTip)) << t.hit;
        EXPECT_EQ(CString(t.text), strTip) << t.hit;
    }
    EXPECT_NE(nullptr, dynamic_cast<CUIXCaptionMenuButton*>(pOwnFrame->FindButton(25)));
    SaveWindowShot(*pOwnFrame, _T("tasks_pane_floating"));
    // Back and forward follow the history.
    struct Step { UINT press; int page; BOOL back; BOOL forward; };
    panes[0].SetActivePage(1);
    // The history is page 0, then page 1. Press 0 presses nothing and checks this start, where
    // only back is possible. Code 23 goes to page 0, leaving only forward, and code 24 returns to
    // page 1.
    for (const Step& step : {Step{0, 1, TRUE, FALSE}, Step{23, 0, FALSE, TRUE}, Step{24, 1, TRUE, FALSE}}) {
        if (step.press != 0)
            pOwnFrame->OnPressButtons(step.press);
        EXPECT_EQ(step.page, panes[0].GetActivePage()) << step.press;
        EXPECT_EQ(step.back, pOwnFrame->FindButton(23)->enabled) << step.press;
        EXPECT_EQ(step.forward, pOwnFrame->FindButton(24)->enabled) << step.press;
    }
    dockFrame.DestroyWindow();
    Pump();
}

TEST_F(TasksNavigationTest, HistoryDropDownsListNearestFirstAndEntryNGoesNPlusOneBack)
{
    Build(pane, TRUE);
    // Page 0 is already active, so the history becomes 0, 1, 2, 3 with the position at its end.
    // The back list then reads 2, 1, 0 and the forward list is empty.
    for (int i = 1; i < 4; i++)
        pane.SetActivePage(i);
    CUIXTasksPaneToolBar& toolbar = pane.GetNavigationToolbar();
    CUIXTasksPaneHistoryButton* pBack = FindButton<CUIXTasksPaneHistoryButton>(toolbar, IDS_UIX_BACK);
    CUIXTasksPaneHistoryButton* pForward = FindButton<CUIXTasksPaneHistoryButton>(toolbar, IDS_UIX_TASKSPANE_FORWARD);
    ASSERT_NE(nullptr, pBack);
    ASSERT_NE(nullptr, pForward);
    EXPECT_EQ(&pane, pBack->pane);
    EXPECT_EQ((std::vector<CString>{_T("Page 2"), _T("Page 1"), _T("Page 0")}), SubButtonTexts(pBack));
    EXPECT_TRUE(SubButtonTexts(pForward).empty());

    // The face goes one page back.
    pBack->ClickedOnArrow = FALSE;
    Command(IDS_UIX_BACK);
    EXPECT_EQ(2, pane.GetActivePage());
    EXPECT_EQ((std::vector<CString>{_T("Page 3")}), SubButtonTexts(pForward));
    // The drop-down's second entry goes two back; an entry past the history goes one.
    pBack->ClickedOnArrow = TRUE;
    // The index counts from 0, so 1 means two steps: from page 2 to page 0. Below, index 2 means
    // three steps forward, from page 0 to page 3.
    CUIXPopupMenuBar::LastChosenIndex = 1;
    Command(IDS_UIX_BACK);
    EXPECT_EQ(0, pane.GetActivePage());
    EXPECT_EQ((std::vector<CString>{_T("Page 1"), _T("Page 2"), _T("Page 3")}), SubButtonTexts(pForward));
    pForward->ClickedOnArrow = TRUE;
    CUIXPopupMenuBar::LastChosenIndex = 2;
    Command(IDS_UIX_TASKSPANE_FORWARD);
    EXPECT_EQ(3, pane.GetActivePage());
    // Index 7 would need eight steps where only three exist. The command falls back to a single
    // step, from page 3 to page 2, and does not stop at the oldest page.
    CUIXPopupMenuBar::LastChosenIndex = 7;
    Command(IDS_UIX_BACK);
    EXPECT_EQ(2, pane.GetActivePage());
    pBack->ClickedOnArrow = pForward->ClickedOnArrow = FALSE;
}

TEST_F(TasksNavigationTest, ThePagesMenuChecksTheActivePageAndAChoiceShowsIt)
{
    Build(pane);
    pane.SetActivePage(2);
    std::vector<BOOL> checks;
    // Each call makes a new menu that the caller must destroy.
    HMENU hMenu = pane.CreatePagesMenu();
    EXPECT_EQ((std::vector<CString>{_T("Page 0"), _T("Page 1"), _T("Page 2"), _T("Page 3")}),
              MenuTexts(hMenu, &checks));
    EXPECT_EQ((std::vector<BOOL>{FALSE, FALSE, TRUE, FALSE}), checks);
    // The ID is the command for choosing a page, not a number of the page. Which page was meant
    // comes from LastChosenIndex, as the command below shows.
    EXPECT_EQ((UINT)IDS_UIX_TASKSPANE_OTHER, ::GetMenuItemID(hMenu, 3));
    ::DestroyMenu(hMenu);
    // The toolbar's pages button makes the menu when it opens.
    CUIXTasksPaneMenuButton* pPages = FindButton<CUIXTasksPaneMenuButton>(pane.GetNavigationToolbar(), 0);
    ASSERT_NE(nullptr, pPages);
    hMenu = pPages->CreateMenuHandle();
    EXPECT_EQ(4, ::GetMenuItemCount(hMenu));
    ::DestroyMenu(hMenu);

    CUIXPopupMenuBar::LastChosenIndex = 1;
    Command(IDS_UIX_TASKSPANE_OTHER);
    EXPECT_EQ(1, pane.GetActivePage());
    // Page 0 is at position 0, page 2 at 1, and the chosen page 1 at 2. Choosing from the menu is
    // a new visit, not a move within the history.
    EXPECT_EQ(2, pane.GetHistoryPosition()) << "the choice is added to the history";
}

TEST_F(TasksNavigationTest, CaptionButtonsFollowTheirRules)
{
    ASSERT_TRUE(pane.Create(_T("Recovery"), &frame, CRect(0, 0, 200, 300), 7));
    pane.UpdateCaptionButtons();
    for (UINT nHit : {23u, 24u, 25u}) {
        ASSERT_NE(nullptr, pane.FindButtonByHitCode(nHit));
        EXPECT_TRUE(pane.FindButtonByHitCode(nHit)->hidden) << "one page: " << nHit;
    }
    // Hidden stays hidden until the buttons are made anew.
    pane.AddPage(_T("Second"));
    pane.AddPage(_T("Third"));
    pane.UpdateCaptionButtons();
    EXPECT_TRUE(pane.FindButtonByHitCode(23)->hidden);
    // Replaces the buttons with new ones, which clears the hidden state that adding pages did not.
    pane.SetCaptionButtons();
    pane.UpdateCaptionButtons();
    for (UINT nHit : {23u, 24u, 25u})
        EXPECT_FALSE(pane.FindButtonByHitCode(nHit)->hidden) << nHit;
    // Three pages exist, but only page 0 has been visited. Back and forward depend on the history,
    // not on the number of pages, so both show disabled.
    EXPECT_FALSE(pane.FindButtonByHitCode(23)->enabled);
    EXPECT_FALSE(pane.FindButtonByHitCode(24)->enabled);
    pane.SetActivePage(1);
    pane.SetActivePage(2);
    // After visits to pages 0, 1 and 2, one step back leaves an entry on either side of page 1, so
    // both buttons become enabled.
    pane.OnPressButtons(23);
    EXPECT_EQ(1, pane.GetActivePage());
    pane.UpdateCaptionButtons();
    EXPECT_TRUE(pane.FindButtonByHitCode(23)->enabled);
    EXPECT_TRUE(pane.FindButtonByHitCode(24)->enabled);
    pane.OnPressButtons(24);
    EXPECT_EQ(2, pane.GetActivePage());
    // With the toolbar the caption carries no navigation.
    pane.EnableNavigationToolbar(TRUE);
    pane.UpdateCaptionButtons();
    EXPECT_TRUE(pane.FindButtonByHitCode(25)->hidden);

    struct Tip { UINT tool; LPCTSTR text; };
    // Tooltip tools are numbered apart from hit codes: 4, 5 and 6 here belong to the buttons with
    // codes 23, 24 and 25. A number past them gives NULL.
    for (const Tip& t : {Tip{4, _T("Back")}, Tip{5, _T("Forward")}, Tip{6, _T("Other Task Panes")}})
        EXPECT_EQ(CString(t.text), CString(CUIXTasksPane::GetCaptionButtonTipText(t.tool))) << t.tool;
    EXPECT_EQ(nullptr, CUIXTasksPane::GetCaptionButtonTipText(7));
}

TEST_F(TasksNavigationTest, TheDockedCaptionShowsThePanesButtonsThenBackForwardAndPages)
{
    CDockFrame dockFrame;
    ASSERT_TRUE(dockFrame.Create(NULL, _T("Dock"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 700, 500)));
    ASSERT_TRUE(dockFrame.EnableDocking(CBRS_ALIGN_ANY));
    CUIXTasksPane tasks;
    ASSERT_TRUE(tasks.CreateEx(0, _T("Tasks"), &dockFrame, CRect(0, 0, 220, 300), TRUE, 41,
                               WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT));
    tasks.EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(tasks.DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, UIX_DOCKMETHOD_UNKNOWN, NULL, -1, FALSE));
    tasks.AddPage(_T("Second"));
    tasks.SetActivePage(1);
    dockFrame.SetForegroundWindow();
    // Paints the frame area, where the caption is, at once and without waiting for a paint
    // message.
    tasks.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    Pump();
    std::vector<UINT> hits;
    for (int i = 0; i < tasks.GetCaptionButtons().GetSize(); i++)
        hits.push_back(tasks.GetCaptionButtons()[i]->GetHitCode());
    // The order of the array matters: the pane's own buttons come first and the navigation buttons
    // are added after them.
    EXPECT_EQ((std::vector<UINT>{UIX_HTCLOSE, UIX_HTAUTOHIDE, UIX_HTMENU, 23, 24, 25}), hits);
    SaveWindowShot(dockFrame, _T("tasks_pane_caption"));

    // The back button, as a user presses it in the caption.
    CUIXCaptionButton* pBack = tasks.FindButtonByHitCode(23);
    ASSERT_NE(nullptr, pBack);
    ASSERT_FALSE(pBack->hidden);
    ASSERT_TRUE(pBack->enabled);
    CRect rectWindow;
    tasks.GetWindowRect(rectWindow);
    // The button's rectangle counts from the window's corner, while mouse messages carry client
    // coordinates. The point therefore goes through screen coordinates.
    CPoint point = pBack->GetRect().CenterPoint() + rectWindow.TopLeft();
    tasks.ScreenToClient(&point);
    // The caption is outside the client area, so a coordinate can be negative. Going through short
    // and WORD keeps the sign in 16 bits: -12 becomes 0xFFF4 and is read back as -12.
    const LPARAM lParam = MAKELPARAM((WORD)(short)point.x, (WORD)(short)point.y);
    DispatchAsLoop(tasks.GetSafeHwnd(), WM_MOUSEMOVE, 0, lParam);
    DispatchAsLoop(tasks.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, lParam);
    DispatchAsLoop(tasks.GetSafeHwnd(), WM_LBUTTONUP, 0, lParam);
    EXPECT_EQ(0, tasks.GetActivePage());
    // The press must not leave the mouse captured, or later mouse input would still go to the
    // pane.
    EXPECT_NE(tasks.GetSafeHwnd(), ::GetCapture());

    // Tools 4 to 6 are the navigation buttons' tips; the pane's own buttons keep theirs.
    ASSERT_NE(nullptr, tasks.GetToolTip());
    struct Tip { UINT tool; LPCTSTR text; };
    for (const Tip& t : {Tip{4, _T("Back")}, Tip{5, _T("Forward")}, Tip{6, _T("Other Task Panes")}, Tip{1, NULL}}) {
        // Plays the tooltip's own request for text. The structure starts zeroed, so a text pointer
        // that is no longer null proves that the pane answered.
        NMTTDISPINFOW info = {};
        info.hdr.hwndFrom = tasks.GetToolTip()->GetSafeHwnd();
        info.hdr.idFrom = t.tool;
        info.hdr.code = TTN_NEEDTEXTW;
        tasks.SendMessage(WM_NOTIFY, t.tool, (LPARAM)&info);
        ASSERT_NE(nullptr, info.lpszText) << t.tool;
        if (t.text != NULL)
            EXPECT_EQ(CString(t.text), CString(info.lpszText)) << t.tool;
        else
            EXPECT_NE(CString(_T("Back")), CString(info.lpszText));
    }
    tasks.DestroyWindow();
    dockFrame.DestroyWindow();
    Pump();
}

TEST_F(TasksNavigationTest, SettingsRoundTripNineOverridesInOrder)
{
    WorkspaceScope workspace(9, 0);
    Build(pane);
    const int values[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    // The values are all different, so a swapped or shifted entry shows up. The array has eleven
    // of them, and metricCount must not be larger.
    for (int i = 0; i < CUIXTasksPane::metricCount; i++)
        pane.metrics[i] = values[i];
    pane.SetActivePage(2);
    pane.GetPage(1)->name = _T("Renamed");
    pane.SetCaption(_T("Stored caption"));
    ASSERT_TRUE(pane.SaveState(kProfile));

    // The value: the docking bar's part, then the nine overrides (the task heights left out) and the page.
    CMemFile barPart;
    {
        // Writes the base class part alone to learn its length, which is the offset of the pane's
        // own data in the stored value. The inner block ends the archive and so flushes it;
        // measured earlier, the file could be too short.
        CArchive ar(&barPart, CArchive::store);
        pane.CUIXDockingControlBar::Serialize(ar);
    }
    const size_t nBarPart = (size_t)barPart.GetLength();
    HKEY hKey = NULL;
    ASSERT_EQ(ERROR_SUCCESS, ::RegOpenKeyEx(HKEY_CURRENT_USER, CString(kProfile) + _T("UIXTasksPane-7"), 0, KEY_READ,
                                            &hKey));
    std::vector<BYTE> bytes(4096);
    DWORD dwSize = (DWORD)bytes.size(), dwType = 0;
    ASSERT_EQ(ERROR_SUCCESS, ::RegQueryValueEx(hKey, _T("Settings"), NULL, &dwType, bytes.data(), &dwSize));
    ::RegCloseKey(hKey);
    EXPECT_EQ((DWORD)REG_BINARY, dwType);
    bytes.resize(dwSize);
    // 40 bytes are ten 4-byte integers: nine overrides and the active page. The value must be
    // longer still, as more data follows them.
    ASSERT_GT(bytes.size(), nBarPart + 40);
    std::vector<int> stored(10);
    memcpy(stored.data(), bytes.data() + nBarPart, 40);
    // Indexes 6 and 7, with the values 17 and 18, are missing, so 19 follows 16 directly. The
    // final 2 is the active page. Changing this order would make stored settings load into the
    // wrong fields.
    EXPECT_EQ((std::vector<int>{11, 12, 13, 14, 15, 16, 19, 20, 21, 2}), stored);

    // Loaded into a fresh pane of as many pages.
    CUIXTasksPane other;
    Build(other);
    ASSERT_TRUE(other.LoadState(kProfile));
    for (int i : {0, 1, 2, 3, 4, 5, 8, 9, 10})
        EXPECT_EQ(values[i], other.metrics[i]) << i;
    // The two entries left out of the value keep the -1 of a pane that has no override.
    EXPECT_EQ(-1, other.metrics[6]);
    EXPECT_EQ(-1, other.metrics[7]);
    EXPECT_EQ(2, other.GetActivePage());
    EXPECT_EQ(CString(_T("Renamed")), other.GetPage(1)->name);
    EXPECT_EQ(CString(_T("Stored caption")), other.GetCaption());
    other.DestroyWindow();

    // A stored page index that names no page shows page 0.
    *(int*)(bytes.data() + nBarPart + 36) = 5;
    ASSERT_EQ(ERROR_SUCCESS, ::RegSetKeyValue(HKEY_CURRENT_USER, CString(kProfile) + _T("UIXTasksPane-7"),
                                              _T("Settings"), REG_BINARY, bytes.data(), (DWORD)bytes.size()));
    CUIXTasksPane third;
    Build(third);
    // Starts from page 3, so that page 0 afterwards can only be the work of the load and not the
    // initial state.
    third.SetActivePage(3);
    ASSERT_TRUE(third.LoadState(kProfile));
    EXPECT_EQ(0, third.GetActivePage());
    third.DestroyWindow();
}

TEST_F(TasksNavigationTest, WithoutAWorkspaceNothingOfThePaneIsReadAndAFailedValueFailsTheSave)
{
    // No WorkspaceScope is made here. Saving works without one, and loading still returns TRUE,
    // but the stored 33 and page 3 are not applied.
    Build(pane);
    pane.metrics[0] = 33;
    pane.SetActivePage(3);
    ASSERT_TRUE(pane.SaveState(kProfile));
    CUIXTasksPane other;
    Build(other);
    EXPECT_TRUE(other.LoadState(kProfile));
    EXPECT_EQ(-1, other.metrics[0]);
    EXPECT_EQ(0, other.GetActivePage());
    other.DestroyWindow();
    // No key: FALSE before anything is read.
    EXPECT_FALSE(other.LoadState(_T("Software\\UIXTests\\TasksPaneState\\Missing\\")));

    Build(failing);
    // The exception thrown while storing must end inside SaveState and come out as FALSE; if it
    // escaped, the test would fail.
    EXPECT_FALSE(failing.SaveState(kProfile, 9));
}

} // namespace
