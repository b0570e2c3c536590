// A program's MDI frame built as the README's guide shows it (a menu bar, a toolbar, a status bar, documents in
// tab groups, a pane at each side, smart docking), saving its layout when it closes and loading it at its start;
// the left pane of the loaded frame floated by a drag of its caption, by real input: the documents take the
// place the pane left at once and every pixel there is painted afresh.
#include "mouse_testing.h"

#include "UIXBaseTabbedBar.h"
#include "UIXBarContainer.h"
#include "UIXBarContainerManager.h"
#include "UIXSlider.h"
#include "UIXContextMenuManager.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMainClientAreaWnd.h"
#include "UIXMenuBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXSDCentralGroup.h"
#include "UIXSmartDockingManager.h"
#include "UIXStatusBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "canvas_testing.h"
#include "fault_testing.h"
#include "gdi_testing.h"
#include "menu_testing.h"
// The guide's colour window and pane; program_frame_test.cpp defines the pane's message map.
#define MINIMAL_CONTENT_MAP_ELSEWHERE
#include "minimal_content.h"

#include <afxpriv.h>

#include <functional>
#include <memory>
#include <vector>

namespace program_mdi_test {

namespace {

const LPCTSTR kRoot = _T("Software\\MdfRecoveryTests\\ProgramMDI");
const LPCTSTR kProfile = _T("Software\\MdfRecoveryTests\\ProgramMDI\\");
// The Window menu's commands that leave the tab groups for classic documents and come back.
const UINT kClassicMDI = 0x8111;
const UINT kTabGroups = 0x8112;
const COLORREF kLeftColour = RGB(250, 230, 160);

// A document window whose view is a white window.
class CDocumentWnd : public CUIXMDIChildWnd
{
protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXMDIChildWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        return view.Create(this, AFX_IDW_PANE_FIRST, RGB(255, 255, 255)) ? 0 : -1;
    }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    CColourWnd view;
};

BEGIN_MESSAGE_MAP(CDocumentWnd, CUIXMDIChildWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// The guide's pane, counting the times it is told it has docked.
class CCountingPane : public CContentPane
{
public:
    void OnAfterDock(CUIXBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) override
    {
        afterDocks++;
        CContentPane::OnAfterDock(pTarget, lpRect, nDockMethod);
    }
    // Floats alone in a frame of its own, as a pane made without CBRS_FLOAT_MULTI does.
    void FloatAlone()
    {
        miniFrameClass = RUNTIME_CLASS(CUIXMiniFrameWnd);
        SetBarStyle(GetBarStyle() & ~CBRS_FLOAT_MULTI);
    }

    int afterDocks = 0;
};

class CProgramMDIFrame : public CUIXMDIFrameWnd
{
public:
    ~CProgramMDIFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}

    CUIXMenuBar menuBar;
    CUIXToolBar toolBar;
    CUIXStatusBar statusBar;
    CCountingPane left, right;
    BOOL layoutLoaded = FALSE;
    // Set before the frame is made: the left pane floats alone.
    static BOOL leftFloatsAlone;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        CMenu menu;
        menu.CreateMenu();
        CMenu file, window;
        file.CreatePopupMenu();
        file.AppendMenu(MF_STRING, ID_FILE_NEW, _T("&New"));
        window.CreatePopupMenu();
        window.AppendMenu(MF_STRING, ID_WINDOW_CASCADE, _T("&Cascade"));
        window.AppendMenu(MF_STRING, kClassicMDI, _T("C&lassic MDI"));
        window.AppendMenu(MF_STRING, kTabGroups, _T("&Tab Groups"));
        menu.AppendMenu(MF_POPUP, (UINT_PTR)file.Detach(), _T("&File"));
        menu.AppendMenu(MF_POPUP, (UINT_PTR)window.Detach(), _T("&Window"));
        SetMenu(&menu);
        menu.Detach();
        if (!menuBar.Create(this) || !toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR))
            return -1;
        for (UINT nCmd : {0x8101u, 0x8102u})
            toolBar.InsertButton(new CUIXToolbarButton(nCmd, -1, _T("Go")));
        const UINT indicators[] = {ID_SEPARATOR};
        if (!statusBar.Create(this) || !statusBar.SetIndicators(indicators, _countof(indicators)))
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        menuBar.EnableDocking(CBRS_ALIGN_ANY);
        toolBar.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&menuBar);
        DockControlBar(&toolBar);
        if (!left.Create(this, _T("Left"), 301, CBRS_LEFT, kLeftColour) ||
            !right.Create(this, _T("Right"), 302, CBRS_RIGHT, RGB(170, 220, 250)))
            return -1;
        if (leftFloatsAlone)
            left.FloatAlone();
        left.EnableDocking(CBRS_ALIGN_ANY);
        right.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&left);
        DockControlBar(&right);
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART);
        toolBar.LoadState(kProfile);
        layoutLoaded = GetDockManager()->LoadState(kProfile, 0);
        if (layoutLoaded)
            GetDockManager()->SetDockState();
        return 0;
    }
    afx_msg void OnClose()
    {
        GetDockManager()->SaveState(kProfile, 0);
        toolBar.SaveState(kProfile);
        CUIXMDIFrameWnd::OnClose();
    }
    afx_msg void OnClassicMDI() { GetClientArea().EnableTabGroups(FALSE, UIX_MDI_TAB_PARAMS()); }
    afx_msg void OnTabGroups() { GetClientArea().EnableTabGroups(TRUE, UIX_MDI_TAB_PARAMS()); }
    DECLARE_MESSAGE_MAP()
};

BOOL CProgramMDIFrame::leftFloatsAlone = FALSE;

BEGIN_MESSAGE_MAP(CProgramMDIFrame, CUIXMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_COMMAND(kClassicMDI, &CProgramMDIFrame::OnClassicMDI)
    ON_COMMAND(kTabGroups, &CProgramMDIFrame::OnTabGroups)
END_MESSAGE_MAP()

} // namespace

// The file's own helpers, apart from those of the sources compiled beside it.
namespace program_mdi_test {

// The item of the system's popup menu to click once the menu shows, and whether it was found.
struct SystemMenuChoice
{
    CString item;
    bool clicked = false;
    int ticks = 0;
};
SystemMenuChoice g_menuChoice;

// Clicks the wanted item of the open system popup menu by real input.
void CALLBACK ChooseFromSystemMenu(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    const HWND hMenuWnd = WaitForMenuWindow(idEvent, g_menuChoice.ticks);
    if (hMenuWnd == NULL)
        return;
    ::KillTimer(NULL, idEvent);
    HMENU hMenu = (HMENU)::SendMessage(hMenuWnd, MN_GETHMENU, 0, 0);
    for (int i = 0; i < ::GetMenuItemCount(hMenu); i++) {
        TCHAR sz[64] = {};
        ::GetMenuString(hMenu, i, sz, _countof(sz), MF_BYPOSITION);
        if (g_menuChoice.item == sz && ClickMenuItem(hMenuWnd, hMenu, i)) {
            g_menuChoice.clicked = true;
            return;
        }
    }
    ::EndMenu();
}

} // namespace program_mdi_test

// A context menu manager while the test runs, as a program makes one at its start: the panes' and groups' caption
// menus and the document tabs' menus need it.
struct ContextMenuManagerInUse
{
    CUIXContextMenuManager manager;
    ContextMenuManagerInUse() { g_pContextMenuMgr = &manager; }
    ~ContextMenuManagerInUse() { g_pContextMenuMgr = NULL; }
};

class ProgramMDITest : public ::testing::Test
{
protected:
    void SetUp() override { ::RegDeleteTree(HKEY_CURRENT_USER, kRoot); }
    void TearDown() override
    {
        if (::GetAsyncKeyState(VK_LBUTTON) & 0x8000)
            LeftButton(FALSE);
        frame.reset();
        Pump();
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_STANDARD, 0);
        ::RegDeleteTree(HKEY_CURRENT_USER, kRoot);
    }
    // Makes the frame, shown and active, then three documents in tab groups, as the program does at its start.
    // A test's frame is kept above every other window of the display; a program's (bOnTop FALSE) is not.
    void MakeFrame(BOOL bOnTop = TRUE)
    {
        frame.reset();
        Pump();
        frame = std::make_unique<CProgramMDIFrame>();
        ASSERT_TRUE(frame->Create(NULL, _T("Program"), WS_OVERLAPPEDWINDOW, CRect(30, 30, 930, 680)));
        if (bOnTop)
            frame->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
        frame->ShowWindow(SW_SHOW);
        frame->SetForegroundWindow();
        PumpUntil([&] { return ::GetForegroundWindow() == frame->GetSafeHwnd(); }, 2000);
        for (int i = 0; i < 3; i++) {
            CDocumentWnd* pDocument = new CDocumentWnd;
            CString strName;
            strName.Format(_T("Document %d"), i + 1);
            ASSERT_TRUE(pDocument->Create(NULL, strName, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                          CFrameWnd::rectDefault, frame.get()));
        }
        UIX_MDI_TAB_PARAMS params;
        frame->GetClientArea().EnableTabGroups(TRUE, params);
        frame->RecalcLayout();
        Pump();
        ASSERT_EQ(1, frame->GetClientArea().GetTabGroups().GetCount());
    }
    // How many of the two panes are shown as documents.
    int Documents() const { return frame->left.IsMDITabbed() + frame->right.IsMDITabbed(); }
    // Makes each tab of the panes' group a document by the group's caption menu, one after the other.
    void MakeGroupsTabsDocuments()
    {
        for (int nTab = 0; nTab < 2; nTab++) {
            CUIXBaseTabbedBar* pGroup = frame->left.GetParentTabbedBar();
            if (pGroup == NULL)
                pGroup = frame->right.GetParentTabbedBar();
            ASSERT_TRUE(pGroup != NULL) << "no group left for tab " << nTab;
            const int nDocuments = Documents();
            ASSERT_TRUE(RightClickAndChoose(CaptionPoint(*pGroup), _T("&Tabbed Document"))) << "no menu with the item";
            ASSERT_TRUE(PumpUntil([&] { return Documents() > nDocuments; }, 2000)) << "the tab is no document";
            Pump();
        }
    }
    // Makes both panes shown as documents panes again, each by its document tab's menu.
    void MakeDocumentsPanes()
    {
        for (CContentPane* pPane : {&frame->right, &frame->left}) {
            int iTab = -1;
            CUIXTabWnd* pTabs = frame->GetClientArea().FindTabGroupOf(pPane->GetParent()->GetSafeHwnd(), iTab);
            CRect rectTab;
            ASSERT_TRUE(pTabs != NULL && pTabs->GetTabRect(iTab, rectTab));
            pTabs->ClientToScreen(rectTab);
            ASSERT_TRUE(RightClickAndChoose(rectTab.CenterPoint(), _T("&Tabbed Document"))) << "no tab menu";
            ASSERT_TRUE(PumpUntil([&] { return !pPane->IsMDITabbed(); }, 2000)) << "the document is no pane";
            Pump();
        }
    }
    // The thread's windows and GDI objects at a round's end: the first round's are kept, and every later round
    // ends with as many windows and, give or take the few the system caches, as many objects.
    struct RoundCounts
    {
        int nWindows = -1, nObjects = 0;
        void Check()
        {
            const int nNowWindows = ThreadWindowCount();
            const int nNowObjects = (int)GdiObjectsInUse();
            if (nWindows < 0) {
                nWindows = nNowWindows;
                nObjects = nNowObjects;
                return;
            }
            EXPECT_EQ(nWindows, nNowWindows) << "windows kept by a round";
            EXPECT_LE(nNowObjects, nObjects + 4) << "GDI objects kept by a round";
        }
    };
    // Floats the left pane by a drag of its caption into the documents.
    void FloatLeftByCaption()
    {
        DragTo(CaptionPoint(frame->left), ScreenRect(frame->GetClientArea()).CenterPoint());
        ASSERT_TRUE(PumpUntil([&] { return frame->left.GetParentMiniFrame() != NULL; }, 2000)) << "the pane stayed";
    }
    // The floating frames of the frame that show.
    int ShownFloatingFrames()
    {
        int nShown = 0;
        const CObList& frames = frame->GetDockManager()->GetMiniFrameList();
        for (POSITION pos = frames.GetHeadPosition(); pos != NULL;) {
            CWnd* pWnd = (CWnd*)frames.GetNext(pos);
            nShown += pWnd->GetSafeHwnd() != NULL && pWnd->IsWindowVisible();
        }
        for (POSITION pos = CUIXMiniFrameWnd::allMiniFrames.GetHeadPosition(); pos != NULL;) {
            const HWND hWnd = CUIXMiniFrameWnd::allMiniFrames.GetNext(pos);
            nShown += ::IsWindow(hWnd) && ::IsWindowVisible(hWnd) && ::GetWindow(hWnd, GW_OWNER) == frame->m_hWnd &&
                      frames.Find(CWnd::FromHandlePermanent(hWnd)) == NULL;
        }
        return nShown;
    }
    // Right-clicks the screen point by real input and chooses the item of the menu that opens there; FALSE when no
    // menu showed the item.
    bool RightClickAndChoose(CPoint pt, LPCTSTR lpszItem)
    {
        program_mdi_test::g_menuChoice = program_mdi_test::SystemMenuChoice();
        program_mdi_test::g_menuChoice.item = lpszItem;
        const UINT_PTR nTimer = ::SetTimer(NULL, 0, 20, program_mdi_test::ChooseFromSystemMenu);
        MoveTo(pt);
        RealMouse(MOUSEEVENTF_RIGHTDOWN);
        RealMouse(MOUSEEVENTF_RIGHTUP);
        PumpUntil([&] { return program_mdi_test::g_menuChoice.clicked; }, 3000);
        ::KillTimer(NULL, nTimer);
        Pump();
        return program_mdi_test::g_menuChoice.clicked;
    }
    // Drags the pane's tab out of its group of tabs into the documents by real input: the pane floats.
    void TearOutTab(CUIXDockingControlBar& pane)
    {
        ASSERT_NO_FATAL_FAILURE(::TearOutTab(pane, ScreenRect(frame->GetClientArea()).CenterPoint(), -60));
    }
    // Drags the floating frame by its caption and drops it on a marker: one of the frame's sides (0-3, over the
    // documents) or of the central group over the right pane (4-7 its sides, 8 its middle).
    void DropOnMarker(CUIXMiniFrameWnd& miniFrame, int nMarker)
    {
        if (nMarker < 4) {
            ASSERT_NO_FATAL_FAILURE(DropOnSideMarker(*frame->GetDockManager(), miniFrame,
                                                     ScreenRect(frame->GetClientArea()).CenterPoint(), nMarker));
            return;
        }
        ASSERT_NO_FATAL_FAILURE(HoldOnMarker(*frame->GetDockManager(), FloatingCaptionPoint(miniFrame),
                                             ScreenRect(frame->right).CenterPoint(), nMarker));
        LeftButton(FALSE);
        Pump();
    }
    // Makes the frame from the saved layout three times, each time floating its left pane by a drag of its caption.
    void FloatTheLoadedLeftPane();
    int TreesWithoutAPane();
    CRect In(CWnd& wnd)
    {
        CRect rect = ScreenRect(wnd);
        frame->ScreenToClient(rect);
        return rect;
    }

    std::unique_ptr<CProgramMDIFrame> frame;
};

// The left pane of a frame whose layout was loaded, dragged by its caption into the documents, floats; the
// documents' area takes its place at once (its left edge where the pane's was) and nothing of the pane's picture
// stays there. Tried three times, each on a frame made afresh from the saved layout.
TEST_F(ProgramMDITest, TheLeftPaneFloatedFromALoadedLayoutGivesTheDocumentsItsPlaceAtOnce)
{
    // Saved as made, then saved again after the pane floated and came back by a double click of its caption.
    for (BOOL bFloatedBefore : {FALSE, TRUE}) {
        SCOPED_TRACE(bFloatedBefore);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        if (bFloatedBefore) {
            ASSERT_TRUE(frame->left.FloatBar(CRect(500, 200, 700, 500), UIX_DOCKMETHOD_DBLCLICK, TRUE));
            Pump();
            CUIXMiniFrameWnd* pMiniFrame = frame->left.GetParentMiniFrame();
            ASSERT_TRUE(pMiniFrame != NULL);
            const CPoint ptCaption = FloatingCaptionPoint(*pMiniFrame);
            MoveTo(ptCaption);
            LeftButton(TRUE);
            LeftButton(FALSE);
            LeftButton(TRUE);
            LeftButton(FALSE);
            ASSERT_TRUE(PumpUntil([&] { return frame->left.GetParentMiniFrame() == NULL; }, 2000)) << "not docked back";
            frame->RecalcLayout();
            Pump();
        }
        frame->SendMessage(WM_CLOSE);
        Pump();
        ASSERT_EQ(NULL, frame->GetSafeHwnd());
        ASSERT_NO_FATAL_FAILURE(FloatTheLoadedLeftPane());
    }
}

// The left pane floated by a drag of its caption stays on the screen, painted where it floats, after each use of
// the menu bar: a menu opened and left by Escape twice; the Window menu's commands that leave the tab groups and
// come back to them. What the display shows there is read from the screen.
TEST_F(ProgramMDITest, AFloatingPaneStaysOnTheScreenAfterTheMenuBarIsUsed)
{
    ASSERT_NO_FATAL_FAILURE(MakeFrame(FALSE));
    ASSERT_NO_FATAL_FAILURE(FloatLeftByCaption());
    const CPoint ptShown = ScreenRect(frame->left.Content()).CenterPoint();
    // The program's loop: messages, then its idle pass.
    const auto shown = [&] {
        frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        return ScreenPixel(ptShown) == kLeftColour;
    };
    // The display raises a frame a moment after the focus comes back to it: the pane is looked at after that.
    const auto expectShown = [&](const char* what) {
        PumpUntil([&] { return ScreenPixel(ptShown) != kLeftColour; }, 1500);
        EXPECT_TRUE(PumpUntil(shown, 3000)) << what << ": the screen shows the frame where the pane floats";
        EXPECT_TRUE(frame->left.GetParentMiniFrame()->IsWindowVisible()) << what;
    };
    expectShown("floated");
    SaveScreenShot(*frame, _T("program_mdi_menu_floated"));

    ASSERT_NE(nullptr, OpenMenuOfBar(frame->menuBar, _T("&File")));
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(PumpUntil([] { return CUIXPopupMenu::GetActivePopupMenu() == NULL; }, 3000));
    expectShown("File opened and left");
    SaveScreenShot(*frame, _T("program_mdi_menu_left"));

    ASSERT_TRUE(ChooseFromMenuBar(frame->menuBar, _T("&Window"), kClassicMDI));
    EXPECT_FALSE(frame->GetClientArea().AreTabGroups());
    expectShown("Window > Classic MDI");
    ASSERT_TRUE(ChooseFromMenuBar(frame->menuBar, _T("&Window"), kTabGroups));
    EXPECT_TRUE(frame->GetClientArea().AreTabGroups());
    expectShown("Window > Tab Groups");
    SaveScreenShot(*frame, _T("program_mdi_menu_groups"));
}

// The left pane floated by a drag of its caption when the program closed floats again when it starts anew with the
// saved layout, shown: the display shows it where it floated.
TEST_F(ProgramMDITest, APaneFloatingWhenTheProgramClosedIsSeenWhenItStartsAgain)
{
    ASSERT_NO_FATAL_FAILURE(MakeFrame(FALSE));
    ASSERT_NO_FATAL_FAILURE(FloatLeftByCaption());
    const CRect rectFloating = ScreenRect(*frame->left.GetParentMiniFrame());
    frame->SendMessage(WM_CLOSE);
    Pump();
    ASSERT_EQ(NULL, frame->GetSafeHwnd());
    ASSERT_NO_FATAL_FAILURE(MakeFrame(FALSE));
    ASSERT_TRUE(frame->layoutLoaded);
    CUIXMiniFrameWnd* pMiniFrame = frame->left.GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL) << "the pane does not float";
    EXPECT_EQ(rectFloating, ScreenRect(*pMiniFrame));
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
    EXPECT_TRUE(frame->left.IsWindowVisible());
    const CPoint ptShown = ScreenRect(frame->left.Content()).CenterPoint();
    EXPECT_TRUE(PumpUntil(
        [&] {
            frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            return ScreenPixel(ptShown) == kLeftColour;
        },
        3000))
        << "the display does not show the floating pane";
    SaveScreenShot(*frame, _T("program_mdi_restarted_floating"));
}

// The left pane turned into a document by "Tabbed Document" of its caption's menu leaves its side at once: the
// documents take its place, nothing of its picture stays there, and a drag of the frame's corner and a later
// layout keep the documents over the whole area, the pane in its document.
TEST_F(ProgramMDITest, APaneMadeATabbedDocumentFromItsMenuLeavesItsSide)
{
    ASSERT_NO_FATAL_FAILURE(MakeFrame());
    frame->EnableTabbedDocumentConversion(TRUE);
    CUIXContextMenuManager manager;
    g_pContextMenuMgr = &manager;
    const CRect rectLeft = In(frame->left);
    const bool bChosen = RightClickAndChoose(CaptionPoint(frame->left), _T("&Tabbed Document"));
    const bool bConverted = PumpUntil([&] { return frame->left.IsMDITabbed() != FALSE; }, 5000);
    g_pContextMenuMgr = NULL;
    ASSERT_TRUE(bChosen) << "no menu with the item";
    ASSERT_TRUE(bConverted) << "the pane is no document";
    Pump();
    CUIXMainClientAreaWnd& documents = frame->GetClientArea();
    EXPECT_EQ(rectLeft.left, In(documents).left) << "the documents stayed where they were";
    EXPECT_EQ(0, PixelsARepaintChanges(*frame, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN))
        << "the frame shows a stale picture";

    // The frame made larger, as a drag of its corner makes it, step by step.
    const CRect rectFrame = ScreenRect(*frame);
    for (int i = 1; i <= 4; i++) {
        frame->SetWindowPos(NULL, 0, 0, rectFrame.Width() + 15 * i, rectFrame.Height() + 10 * i,
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
    }
    EXPECT_EQ(rectLeft.left, In(documents).left);
    // Where the pane stood nothing of it is left, and the documents' tab strip with its buttons has followed the
    // new size.
    EXPECT_EQ(0, PixelsARepaintChanges(*frame, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN))
        << "the frame shows a stale picture after the resize";
    SaveScreenShot(*frame, _T("program_mdi_tabbed_document_resized"));
    frame->RecalcLayout();
    Pump();
    EXPECT_EQ(rectLeft.left, In(documents).left);
    EXPECT_LE(In(documents).right, In(frame->right).left);
    EXPECT_GT(In(documents).Width(), rectFrame.Width() / 2) << "the documents lost their width";
    CWnd* pDocument = frame->left.GetParent();
    ASSERT_TRUE(pDocument != NULL && pDocument->IsKindOf(RUNTIME_CLASS(CUIXMDIChildWnd)));
    EXPECT_TRUE(frame->left.IsWindowVisible());
    CRect rectInDocument;
    pDocument->GetClientRect(rectInDocument);
    EXPECT_EQ(rectInDocument.Size(), ScreenRect(frame->left).Size()) << "the pane does not fill its document";
    EXPECT_EQ(0, PixelsARepaintChanges(*frame, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN))
        << "the frame shows a stale picture after a layout";
    SaveScreenShot(*frame, _T("program_mdi_tabbed_document_laid_out"));
}

// The floating left pane dragged by its floating frame onto the documents' middle marker becomes a document: no
// floating frame is left on the screen, and the new document shows the pane.
TEST_F(ProgramMDITest, APaneDroppedOnTheDocumentsMiddleMarkerLeavesNoFloatingFrame)
{
    ASSERT_NO_FATAL_FAILURE(MakeFrame());
    frame->EnableTabbedDocumentConversion(TRUE);
    ASSERT_NO_FATAL_FAILURE(FloatLeftByCaption());
    Pump();
    CUIXMiniFrameWnd* pMiniFrame = frame->left.GetParentMiniFrame();
    // Floated beside the documents, then dragged over them by its caption.
    pMiniFrame->SetWindowPos(NULL, 950, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    ASSERT_NO_FATAL_FAILURE(HoldOnMiddleMarker(*frame->GetDockManager(), FloatingCaptionPoint(*pMiniFrame),
                                               ScreenRect(frame->GetClientArea()).CenterPoint()));
    LeftButton(FALSE);
    ASSERT_TRUE(PumpUntil([&] { return frame->left.IsMDITabbed() != FALSE; }, 2000)) << "the pane is no document";
    EXPECT_TRUE(PumpUntil([&] { return ShownFloatingFrames() == 0; }, 2000)) << "a floating frame is left";
    Pump();
    SaveScreenShot(*frame, _T("program_mdi_dropped_as_document"));
    CWnd* pDocument = frame->left.GetParent();
    ASSERT_TRUE(pDocument != NULL && pDocument->IsKindOf(RUNTIME_CLASS(CUIXMDIChildWnd)));
    EXPECT_EQ(pDocument->GetSafeHwnd(), (HWND)frame->GetClientArea().SendMessage(WM_MDIGETACTIVE));
    EXPECT_TRUE(frame->left.IsWindowVisible()) << "the new document is empty";
    const CPoint ptShown = ScreenRect(frame->left.Content()).CenterPoint();
    EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(ptShown) == kLeftColour; }, 2000))
        << "the display does not show the pane in its document";
}

// The right pane dropped on the left's middle marker makes one group of tabs with it. Its tabs become documents by
// "Tabbed Document" of the group's caption menu (the active tab each time, twice), or all at once by the floating
// group's drop on the documents' middle marker; the emptied group goes. The same item of each document's tab menu
// makes it a pane again, and the two are made one group again, round after round. Nothing of the gone group is read
// (the caption menu's way read the group after its last tab had taken it away), no tree keeps a reference of it, no
// hidden floating frame stays for nothing, no list of the dock manager or a floating frame keeps it, and every round
// ends with as many windows and GDI objects as the first. The entry's run with the heap checks fills what was freed,
// so such a read faults, and the faults are counted.
TEST_F(ProgramMDITest, AGroupWhoseTabsBecameDocumentsLeavesNoReferenceToItsPlaces)
{
    const ContextMenuManagerInUse menus;
    const auto grouped = [&] {
        return frame->left.GetParentTabbedBar() != NULL &&
               frame->left.GetParentTabbedBar() == frame->right.GetParentTabbedBar();
    };
    const auto makeGroup = [&] {
        ASSERT_NO_FATAL_FAILURE(HoldOnMarker(*frame->GetDockManager(), CaptionPoint(frame->right),
                                             ScreenRect(frame->left).CenterPoint(), 8));
        LeftButton(FALSE);
        ASSERT_TRUE(PumpUntil(grouped, 2000)) << "the panes are no group";
        Pump();
    };
    struct Case
    {
        const char* name;
        std::function<void()> makeDocuments;
    };
    const std::vector<Case> cases = {
        {"each tab made a document by the group's caption menu",
         [&] { MakeGroupsTabsDocuments(); }},
        {"the floating group dropped on the documents' middle marker",
         [&] {
             CUIXBaseTabbedBar* pGroup = frame->left.GetParentTabbedBar();
             const CPoint ptDocuments = ScreenRect(frame->GetClientArea()).CenterPoint();
             DragTo(CaptionPoint(*pGroup), ptDocuments);
             ASSERT_TRUE(PumpUntil([&] { return pGroup->GetParentMiniFrame() != NULL; }, 2000)) << "the group stayed";
             // Beside the documents, then dragged over them by its caption.
             CUIXMiniFrameWnd* pMiniFrame = pGroup->GetParentMiniFrame();
             pMiniFrame->SetWindowPos(NULL, 950, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
             Pump();
             ASSERT_NO_FATAL_FAILURE(
                 HoldOnMiddleMarker(*frame->GetDockManager(), FloatingCaptionPoint(*pMiniFrame), ptDocuments));
             LeftButton(FALSE);
             ASSERT_TRUE(PumpUntil([&] { return Documents() == 2; }, 2000)) << "the tabs are no documents";
             Pump();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        frame->EnableTabbedDocumentConversion(TRUE);
        ASSERT_NO_FATAL_FAILURE(makeGroup());
        FaultWatch faults;
        RoundCounts counts;
        for (int nRound = 1; nRound <= 3; nRound++) {
            SCOPED_TRACE(nRound);
            const HWND hGroup = frame->left.GetParentTabbedBar()->GetSafeHwnd();
            ASSERT_NO_FATAL_FAILURE(c.makeDocuments());
            EXPECT_FALSE(::IsWindow(hGroup)) << "the emptied group stays";
            ExpectNoReferenceOfAGoneBar("both tabs made documents");
            ExpectNoGoneBarListed(*frame->GetDockManager(), "both tabs made documents");
            ASSERT_NO_FATAL_FAILURE(MakeDocumentsPanes());
            ExpectNoReferenceOfAGoneBar("both documents made panes");
            if (!grouped()) {
                ASSERT_NO_FATAL_FAILURE(makeGroup());
            }
            ExpectNoReferenceOfAGoneBar("grouped again");
            ExpectNothingLeftOfGoneBars(*frame->GetDockManager(), "the round's end");
            EXPECT_EQ(0, faults.Count()) << "faults in the frame's windows' messages";
            counts.Check();
        }
    }
}

// The right pane dropped on the left's middle marker makes one group of tabs with it, and the layout is saved with
// the group docked or floating; then both tabs become documents (by the group's caption menu, or by the floating
// group's drop on the documents' middle marker) and the saved layout is loaded. The load makes the group anew, docked
// or in a floating frame of its own, and finds neither of its tabs among the sides' panes (a document is none), so
// the group it made goes again. The documents are then made panes again by their tab menus, grouped, the group
// floated by its caption and docked back by a double click of its floating frame's caption, round after round, and
// the frame closes. No tree keeps a reference of a gone group, no hidden floating frame stays for nothing, no list
// keeps a gone bar, nothing faults (the entry's run with the heap checks fills what the gone groups freed), every
// round ends with as many windows and GDI objects as the first, and the closed frame leaves no window behind.
TEST_F(ProgramMDITest, AGroupALoadMakesWithoutItsTabsLeavesNoReferenceToItsPlaces)
{
    const ContextMenuManagerInUse menus;
    const auto group = [&] { return frame->left.GetParentTabbedBar(); };
    const auto grouped = [&] { return group() != NULL && group() == frame->right.GetParentTabbedBar(); };
    const auto makeGroup = [&] {
        ASSERT_NO_FATAL_FAILURE(HoldOnMarker(*frame->GetDockManager(), CaptionPoint(frame->right),
                                             ScreenRect(frame->left).CenterPoint(), 8));
        LeftButton(FALSE);
        ASSERT_TRUE(PumpUntil(grouped, 2000)) << "the panes are no group";
        Pump();
    };
    // Floats the group by a drag of its caption, its floating frame put beside the documents.
    const auto floatGroup = [&] {
        CUIXBaseTabbedBar* pGroup = group();
        DragTo(CaptionPoint(*pGroup), ScreenRect(frame->GetClientArea()).CenterPoint());
        ASSERT_TRUE(PumpUntil([&] { return pGroup->GetParentMiniFrame() != NULL; }, 2000)) << "the group stayed";
        pGroup->GetParentMiniFrame()->SetWindowPos(NULL, 950, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
    };
    struct Case
    {
        const char* name;
        BOOL floating;
        std::function<void()> makeDocuments;
    };
    const std::vector<Case> cases = {
        {"saved docked, each tab made a document by the group's caption menu", FALSE,
         [&] { MakeGroupsTabsDocuments(); }},
        {"saved floating, the floating group dropped on the documents' middle marker", TRUE,
         [&] {
             CUIXMiniFrameWnd* pMiniFrame = group()->GetParentMiniFrame();
             ASSERT_TRUE(pMiniFrame != NULL);
             ASSERT_NO_FATAL_FAILURE(HoldOnMiddleMarker(*frame->GetDockManager(), FloatingCaptionPoint(*pMiniFrame),
                                                        ScreenRect(frame->GetClientArea()).CenterPoint()));
             LeftButton(FALSE);
             ASSERT_TRUE(PumpUntil([&] { return Documents() == 2; }, 2000)) << "the tabs are no documents";
             Pump();
         }},
    };
    frame.reset();
    Pump();
    const int nBefore = ThreadWindowCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::RegDeleteTree(HKEY_CURRENT_USER, kRoot);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        frame->EnableTabbedDocumentConversion(TRUE);
        ASSERT_NO_FATAL_FAILURE(makeGroup());
        FaultWatch faults;
        RoundCounts counts;
        for (int nRound = 1; nRound <= 3; nRound++) {
            SCOPED_TRACE(nRound);
            if (c.floating) {
                ASSERT_NO_FATAL_FAILURE(floatGroup());
            }
            ASSERT_TRUE(frame->GetDockManager()->SaveState(kProfile, 0));
            ASSERT_NO_FATAL_FAILURE(c.makeDocuments());
            ASSERT_EQ(2, Documents());
            // The program loads the layout it saved.
            ASSERT_TRUE(frame->GetDockManager()->LoadState(kProfile, 0));
            frame->GetDockManager()->SetDockState();
            frame->RecalcLayout();
            Pump();
            EXPECT_EQ(2, Documents()) << "the load took a document back";
            ExpectNoReferenceOfAGoneBar("loaded");
            ExpectNothingLeftOfGoneBars(*frame->GetDockManager(), "loaded");
            ASSERT_NO_FATAL_FAILURE(MakeDocumentsPanes());
            ExpectNoReferenceOfAGoneBar("both documents made panes");
            if (!grouped()) {
                ASSERT_NO_FATAL_FAILURE(makeGroup());
            }
            // The group floated and docked back to its recent place by a double click of its floating frame.
            ASSERT_NO_FATAL_FAILURE(floatGroup());
            CUIXMiniFrameWnd* pMiniFrame = group()->GetParentMiniFrame();
            ASSERT_TRUE(pMiniFrame != NULL);
            MoveTo(FloatingCaptionPoint(*pMiniFrame));
            LeftButton(TRUE);
            LeftButton(FALSE);
            LeftButton(TRUE);
            LeftButton(FALSE);
            ASSERT_TRUE(PumpUntil([&] { return grouped() && group()->GetParentMiniFrame() == NULL; }, 2000))
                << "the group did not dock back";
            Pump();
            ExpectNoReferenceOfAGoneBar("docked back");
            ExpectNothingLeftOfGoneBars(*frame->GetDockManager(), "the round's end");
            EXPECT_EQ(0, faults.Count()) << "faults in the frame's windows' messages";
            counts.Check();
        }
        frame->SendMessage(WM_CLOSE);
        Pump();
        ASSERT_EQ(NULL, frame->GetSafeHwnd()) << "the frame stays";
        EXPECT_EQ(0, faults.Count()) << "faults as the frame closed";
        frame.reset();
        Pump();
        EXPECT_EQ(nBefore, ThreadWindowCount()) << "windows left by the closed frame";
    }
}

void ProgramMDITest::FloatTheLoadedLeftPane()
{
    for (int nTry = 0; nTry < 3; nTry++) {
        SCOPED_TRACE(nTry);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        ASSERT_TRUE(frame->layoutLoaded);
        CUIXMainClientAreaWnd& documents = frame->GetClientArea();
        const CRect rectLeft = In(frame->left);
        ASSERT_LE(rectLeft.right, In(documents).left) << "the documents lie under the pane";
        ASSERT_NO_FATAL_FAILURE(FloatLeftByCaption());
        // Away from the floating frame, so that what is read is the frame's own picture.
        CUIXMiniFrameWnd* pMiniFrame = frame->left.GetParentMiniFrame();
        pMiniFrame->SetWindowPos(NULL, 950, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
        SaveScreenShot(*frame, nTry == 0 ? _T("program_mdi_left_floated") : _T("program_mdi_left_floated_again"));
        EXPECT_EQ(rectLeft.left, In(documents).left) << "the documents stayed where they were";
        EXPECT_EQ(0, PixelsARepaintChanges(documents, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN))
            << "the documents' area shows a stale picture";
        EXPECT_EQ(0, PixelsARepaintChanges(*frame, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN))
            << "the frame shows a stale picture";
    }
}

// The trees of the frame's sides that hold no pane (hidden, kept by a record for the way back).
int ProgramMDITest::TreesWithoutAPane()
{
    int nEmpty = 0;
    const CObList& lstBars = frame->GetDockManager()->GetBarList();
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, lstBars.GetNext(pos));
        if (pSlider == NULL || !pSlider->IsDefault() || pSlider->GetContainerManager() == NULL)
            continue;
        CUIXBarContainer* pRoot = pSlider->GetContainerManager()->GetRoot();
        nEmpty += pRoot == NULL || pRoot->IsEmpty();
    }
    return nEmpty;
}

// The group of the two panes (the right one dropped on the left's middle marker), or the left pane alone, floated
// (by its caption, or by its tab when it is one) and docked again by a side marker of the frame or by the right
// pane's middle marker (as its tab), round after round: once it stands docked again, no side keeps a tree without a
// pane (the place it floated from waits for it no longer), nor after the layout is saved and loaded; every round
// ends with as many windows and GDI objects as the first. The left pane is also made to float in a frame of its own
// (not one that takes other panes), and dropped as the right pane's tab on its middle marker or, without smart
// docking, on its caption: before, the tree it had left stayed after each such drop, and after the load.
TEST_F(ProgramMDITest, AGroupOrPaneDockedByAMarkerLeavesNoTreeBehind)
{
    const ContextMenuManagerInUse menus;
    const auto grouped = [&] {
        return frame->left.GetParentTabbedBar() != NULL &&
               frame->left.GetParentTabbedBar() == frame->right.GetParentTabbedBar();
    };
    // The middle marker over the right pane; 0-3 are the frame's sides. Without smart docking, the right pane's
    // caption, the frame showing its outline while it is dragged or following the cursor.
    const int kRightsMiddle = 8;
    const int kRightsCaption = -1;
    const int kRightsCaptionFollowed = -2;
    // Without smart docking, the documents' bottom edge, the frame following the cursor.
    const int kBottomEdgeFollowed = -3;
    struct AloneReset
    {
        ~AloneReset() { CProgramMDIFrame::leftFloatsAlone = FALSE; }
    } aloneReset;
    const struct
    {
        const char* name;
        BOOL group;
        int markers[2];
        BOOL alone;
    } cases[] = {{"the group, by the right and the left marker", TRUE, {1, 0}, FALSE},
                 {"the group, by the left marker twice", TRUE, {0, 0}, FALSE},
                 {"the left pane, by the bottom and the left marker", FALSE, {3, 0}, FALSE},
                 {"the left pane, by the right pane's middle and the left marker", FALSE, {kRightsMiddle, 0}, FALSE},
                 {"the left pane alone, by the bottom and the left marker", FALSE, {3, 0}, TRUE},
                 {"the left pane alone, by the right pane's middle and the left marker", FALSE, {kRightsMiddle, 0},
                  TRUE},
                 {"the left pane alone, on the right pane's caption and by the left marker", FALSE,
                  {kRightsCaption, 0}, TRUE},
                 {"the left pane alone, on the right pane's caption following the cursor and by the left marker", FALSE,
                  {kRightsCaptionFollowed, 0}, TRUE},
                 {"the left pane alone, at the bottom edge following the cursor and by the left marker", FALSE,
                  {kBottomEdgeFollowed, 0}, TRUE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made as the program first starts: the layout the case before saved is not loaded.
        ::RegDeleteTree(HKEY_CURRENT_USER, kRoot);
        CProgramMDIFrame::leftFloatsAlone = c.alone;
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        if (c.group) {
            ASSERT_NO_FATAL_FAILURE(HoldOnMarker(*frame->GetDockManager(), CaptionPoint(frame->right),
                                                 ScreenRect(frame->left).CenterPoint(), 8));
            LeftButton(FALSE);
            ASSERT_TRUE(PumpUntil(grouped, 2000)) << "the panes are no group";
            Pump();
            EXPECT_EQ(0, TreesWithoutAPane()) << "grouped by the middle marker";
        }
        RoundCounts counts;
        for (int nRound = 1; nRound <= 3; nRound++) {
            SCOPED_TRACE(nRound);
            for (int nMarker : c.markers) {
                SCOPED_TRACE(nMarker);
                // A load makes the group anew.
                CUIXDockingControlBar& moved = c.group ? *(CUIXDockingControlBar*)frame->left.GetParentTabbedBar()
                                                       : (CUIXDockingControlBar&)frame->left;
                if (!c.group && frame->left.IsTabbed()) {
                    ASSERT_NO_FATAL_FAILURE(TearOutTab(frame->left));
                } else {
                    DragTo(CaptionPoint(moved), ScreenRect(frame->GetClientArea()).CenterPoint());
                }
                ASSERT_TRUE(PumpUntil([&] { return moved.GetParentMiniFrame() != NULL; }, 2000)) << "it stayed";
                CUIXMiniFrameWnd& miniFrame = *moved.GetParentMiniFrame();
                ASSERT_NE(c.alone, miniFrame.IsKindOf(RUNTIME_CLASS(CUIXMultiMiniFrameWnd)));
                miniFrame.SetWindowPos(NULL, 950, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                Pump();
                if (nMarker == kRightsCaption) {
                    CUIXDockManager::SetDockingMode(UIX_DOCKMODE_STANDARD, 0);
                    DragTo(FloatingCaptionPoint(miniFrame), CaptionPoint(frame->right, 40));
                    CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART);
                } else if (nMarker == kRightsCaptionFollowed || nMarker == kBottomEdgeFollowed) {
                    // The frame docks while the button is held there, once the hover delay passed.
                    CUIXDockManager::SetDockingMode(UIX_DOCKMODE_IMMEDIATE, 0);
                    const CRect rectDocuments = ScreenRect(frame->GetClientArea());
                    DragCaptionOver(FloatingCaptionPoint(miniFrame),
                                    nMarker == kRightsCaptionFollowed
                                        ? CaptionPoint(frame->right, 40)
                                        : CPoint(rectDocuments.CenterPoint().x, rectDocuments.bottom - 4));
                    PumpUntil([&] { return moved.GetParentMiniFrame() == NULL; }, 3000);
                    LeftButton(FALSE);
                    if (nMarker == kBottomEdgeFollowed) {
                        EXPECT_EQ((DWORD)CBRS_ALIGN_BOTTOM, frame->left.GetCurrentAlignment()) << "not at the bottom";
                    }
                    CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART);
                } else {
                    ASSERT_NO_FATAL_FAILURE(DropOnMarker(miniFrame, nMarker));
                }
                ASSERT_TRUE(PumpUntil([&] { return moved.GetParentMiniFrame() == NULL; }, 2000)) << "it floats";
                Pump();
                if (nMarker == kRightsMiddle || nMarker == kRightsCaption || nMarker == kRightsCaptionFollowed) {
                    ASSERT_TRUE(grouped()) << "it is no tab beside the right pane";
                }
                EXPECT_EQ(0, TreesWithoutAPane()) << "docked by the marker";
                ExpectNoReferenceOfAGoneBar("docked by the marker");
            }
            ASSERT_TRUE(frame->GetDockManager()->SaveState(kProfile, 0));
            ASSERT_TRUE(frame->GetDockManager()->LoadState(kProfile, 0));
            frame->GetDockManager()->SetDockState();
            frame->RecalcLayout();
            Pump();
            EXPECT_EQ(0, TreesWithoutAPane()) << "loaded";
            if (c.group) {
                ASSERT_TRUE(grouped()) << "the load did not keep the group";
            }
            counts.Check();
        }
    }
}

// The left pane floated by its caption and dropped on a marker is told once that it has docked, whichever marker
// took it: a side of the frame, a side of the right pane, or the right pane's middle (as its tab); docked beside
// others, it has the focus.
TEST_F(ProgramMDITest, APaneDroppedOnAMarkerIsToldOnceThatItDocked)
{
    const struct
    {
        const char* name;
        int marker;
    } cases[] = {{"the frame's left side", 0},
                 {"the frame's bottom", 3},
                 {"the right pane's left side", 4},
                 {"the right pane's middle", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        ASSERT_NO_FATAL_FAILURE(FloatLeftByCaption());
        CUIXMiniFrameWnd* pMiniFrame = frame->left.GetParentMiniFrame();
        pMiniFrame->SetWindowPos(NULL, 950, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
        frame->left.afterDocks = 0;
        ASSERT_NO_FATAL_FAILURE(DropOnMarker(*pMiniFrame, c.marker));
        ASSERT_TRUE(PumpUntil([&] { return frame->left.GetParentMiniFrame() == NULL; }, 2000)) << "it floats";
        Pump();
        EXPECT_EQ(1, frame->left.afterDocks);
        if (c.marker < 8) {
            const HWND hFocus = ::GetFocus();
            EXPECT_TRUE(hFocus == frame->left.m_hWnd || ::IsChild(frame->left.m_hWnd, hFocus))
                << "the docked pane has not the focus";
        }
    }
}

#undef MINIMAL_CONTENT_MAP_ELSEWHERE

} // namespace program_mdi_test
