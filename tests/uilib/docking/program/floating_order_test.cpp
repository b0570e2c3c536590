// A program's floating panes stay above its frame, a library frame of either kind, whatever the user does in the
// frame: a click on the frame while a pane has the focus, a document's tab clicked, Ctrl+Tab. The windowing system
// here (Wine without a window manager) raises a frame over the windows it owns whenever the focus moves into the
// frame, a little after the move; the frame puts its floating frames back when it goes idle, and keeps the
// activation. Real input throughout; the order of the windows is read back from the system's list, and what the
// display shows from the screen's pixels.
#include "mouse_testing.h"

#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMainClientAreaWnd.h"
#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXTabWnd.h"
#include "canvas_testing.h"
// The guide's colour window and pane; program_frame_test.cpp defines the pane's message map.
#define MINIMAL_CONTENT_MAP_ELSEWHERE
#include "minimal_content.h"

#include <afxpriv.h>

#include <memory>
#include <string>

// The file's own names, apart from those of the sources compiled beside it.
namespace floating_order_test {

namespace {

// A floatable pane filled by its content.
class CFilledPane : public CUIXDockingControlBar
{
public:
    BOOL Create(CWnd* pParent, UINT nID, COLORREF colourContent)
    {
        const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | CBRS_LEFT;
        if (!CUIXDockingControlBar::Create(_T("Pane"), pParent, CRect(0, 0, 200, 160), TRUE, nID, dwStyle))
            return FALSE;
        EnableDocking(CBRS_ALIGN_ANY);
        colour = colourContent;
        return content.Create(this, 1, colour);
    }
    CWnd& Content() { return content; }
    COLORREF colour = 0;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        CUIXDockingControlBar::OnSize(nType, cx, cy);
        if (content.GetSafeHwnd() != NULL)
            content.SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    DECLARE_MESSAGE_MAP()

private:
    CColourWnd content;
};

BEGIN_MESSAGE_MAP(CFilledPane, CUIXDockingControlBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

const COLORREF kPaneColours[] = {RGB(170, 220, 250), RGB(250, 230, 160)};

// The guide's single-document frame: a view and two panes docked at the left.
class CSingleFrame : public CUIXFrameWnd
{
public:
    ~CSingleFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}
    CColourWnd view;
    CFilledPane panes[2];

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXFrameWnd::OnCreate(lpCreateStruct) == -1 || !view.Create(this, AFX_IDW_PANE_FIRST, RGB(255, 255, 255)))
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        for (int i = 0; i < 2; i++) {
            if (!panes[i].Create(this, 201 + i, kPaneColours[i]))
                return -1;
            DockControlBar(&panes[i]);
        }
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSingleFrame, CUIXFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// A document: its view fills it.
class CDocumentWnd : public CUIXMDIChildWnd
{
public:
    void PostNcDestroy() override { delete this; }
    CColourWnd view;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXMDIChildWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        return view.Create(this, AFX_IDW_PANE_FIRST, RGB(255, 255, 255)) ? 0 : -1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDocumentWnd, CUIXMDIChildWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// The guide's MDI frame: two panes docked at the left, documents in tab groups.
class CDocumentsFrame : public CUIXMDIFrameWnd
{
public:
    ~CDocumentsFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}
    CFilledPane panes[2];

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        for (int i = 0; i < 2; i++) {
            if (!panes[i].Create(this, 201 + i, kPaneColours[i]))
                return -1;
            DockControlBar(&panes[i]);
        }
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDocumentsFrame, CUIXMDIFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// hUpper lies above hLower in the order of the top-level windows.
bool IsAbove(HWND hUpper, HWND hLower)
{
    for (HWND hWnd = ::GetWindow(hLower, GW_HWNDPREV); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDPREV)) {
        if (hWnd == hUpper)
            return true;
    }
    return false;
}

// With UIX_SCREENSHOT_DIR set, the screen as the display shows it, for a person to look at.
void ScreenShot(const char* name)
{
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), NULL, 0) == 0)
        return;
    const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
    Canvas shot(cx, cy);
    HDC hScreen = ::GetDC(NULL);
    ::BitBlt(shot.dc.GetSafeHdc(), 0, 0, cx, cy, hScreen, 0, 0, SRCCOPY);
    ::ReleaseDC(NULL, hScreen);
    SaveCanvasShot(shot, CString(name));
}

CPoint Center(CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(rect);
    return rect.CenterPoint();
}


} // namespace

// Each test floats the two panes over their frame, gives the input, lets the system raise the frame if it does,
// and runs the program's idle passes until the panes are back above the frame.
class FloatingOrderTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (::GetAsyncKeyState(VK_LBUTTON) & 0x8000)
            LeftButton(FALSE);
        Pump();
    }
    // The frame shown and active, the panes floating over it side by side.
    void ShowAndFloat(CFrameWnd& frame, CFilledPane (&panes)[2])
    {
        frame.ShowWindow(SW_SHOW);
        frame.SetForegroundWindow();
        ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == frame.GetSafeHwnd(); }, 2000));
        for (int i = 0; i < 2; i++) {
            ASSERT_TRUE(panes[i].FloatBar(CRect(CPoint(240 + 260 * i, 220), CSize(220, 200)), UIX_DOCKMETHOD_UNKNOWN,
                                          TRUE));
            Pump();
            ASSERT_NE(nullptr, panes[i].GetParentMiniFrame());
            ASSERT_EQ(frame.GetSafeHwnd(), ::GetWindow(panes[i].GetParentMiniFrame()->GetSafeHwnd(), GW_OWNER));
        }
        Idle(frame);
        for (CFilledPane& pane : panes) {
            ASSERT_TRUE(IsAbove(pane.GetParentMiniFrame()->GetSafeHwnd(), frame.GetSafeHwnd()))
                << "the panes float over their frame";
        }
        ScreenShot("float_order_floated");
    }
    // The program's idle pass: the frame updates its bars.
    static void Idle(CFrameWnd& frame) { frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE); }
    // After the input: the system's raise of the frame, when it comes, then the idle passes until the panes are
    // above the frame again; the frame keeps the activation and each pane shows where it floats, to the mouse and
    // on the display.
    void ExpectPanesAboveTheirActiveFrame(CFrameWnd& frame, CFilledPane (&panes)[2], const char* what, const char* shot)
    {
        SCOPED_TRACE(what);
        const HWND hFrame = frame.GetSafeHwnd();
        const auto panesAbove = [&] {
            for (CFilledPane& pane : panes) {
                if (!IsAbove(pane.GetParentMiniFrame()->GetSafeHwnd(), hFrame))
                    return false;
            }
            return true;
        };
        // The system raises the frame a moment after the focus moved into it (a round trip to the display).
        PumpUntil([&] { return IsAbove(hFrame, panes[0].GetParentMiniFrame()->GetSafeHwnd()); }, 1000);
        ScreenShot((std::string(shot) + "_raised").c_str());
        EXPECT_TRUE(PumpUntil(
            [&] {
                Idle(frame);
                return panesAbove();
            },
            3000))
            << "a pane lies under its frame";
        EXPECT_EQ(hFrame, ::GetActiveWindow()) << "the frame keeps the activation";
        EXPECT_EQ(hFrame, ::GetForegroundWindow());
        for (CFilledPane& pane : panes) {
            EXPECT_TRUE(pane.GetParentMiniFrame()->IsWindowVisible());
            EXPECT_EQ(pane.Content().GetSafeHwnd(), ::WindowFromPoint(Center(pane.Content())))
                << "the pane's content is what the mouse finds where it floats";
            EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(Center(pane.Content())) == pane.colour; }, 2000))
                << "the display shows the pane where it floats";
        }
        ScreenShot(shot);
    }
};

TEST_F(FloatingOrderTest, AClickOnTheSingleDocumentFrameLeavesItsFloatingPanesAboveIt)
{
    CSingleFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Frame"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 840, 640)));
    ShowAndFloat(frame, frame.panes);
    // The focus in a pane, then the frame's view clicked: the frame takes the activation back.
    Click(Center(frame.panes[0].Content()));
    ASSERT_EQ(frame.panes[0].GetParentMiniFrame()->GetSafeHwnd(), ::GetActiveWindow());
    CRect rectView;
    frame.view.GetWindowRect(rectView);
    Click(CPoint(rectView.right - 30, rectView.bottom - 30));
    ExpectPanesAboveTheirActiveFrame(frame, frame.panes, "the view clicked", "float_order_sdi_view");
}

// The two panes made tabs of one floating group over the frame; the second tab dragged out of the group's strip with
// the real mouse, as the smart-docking mode drags it, and dropped near the group's caption, so that its new floating
// frame lies partly over the group's. While a floating frame moves, this windowing system reorders its list of
// windows from what the display reports of the windows the frame uncovers, without a message to the program: the
// group's frame can come above the moving one in the list while the display keeps it below. The test puts the
// group's frame on top of the list during the drag as the system does. The frame dropped is the one on top when the
// drag ends: in the program's order, to the mouse and on the display.
TEST_F(FloatingOrderTest, ATabTornOffAFloatingGroupAndDroppedOverItStaysAboveIt)
{
    struct StandardDockingBack
    {
        ~StandardDockingBack() { CUIXDockManager::SetDockingMode(UIX_DOCKMODE_STANDARD, 0); }
    } modeBack;
    CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART);
    CSingleFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Frame"), WS_OVERLAPPEDWINDOW, CRect(20, 20, 1100, 780)));
    frame.ShowWindow(SW_SHOW);
    frame.SetForegroundWindow();
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == frame.GetSafeHwnd(); }, 2000));
    CUIXDockingControlBar* pGroup = NULL;
    ASSERT_NE(nullptr, frame.panes[1].AttachToTabWnd(&frame.panes[0], UIX_DOCKMETHOD_UNKNOWN, TRUE, pGroup));
    ASSERT_NE(nullptr, pGroup);
    ASSERT_TRUE(pGroup->FloatBar(CRect(CPoint(100, 150), CSize(220, 589)), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    Pump();
    Idle(frame);
    CUIXMiniFrameWnd* pGroupFrame = pGroup->GetParentMiniFrame();
    ASSERT_NE(nullptr, pGroupFrame);
    CUIXBaseTabbedBar* pTabbed = frame.panes[1].GetParentTabbedBar();
    ASSERT_NE(nullptr, pTabbed);
    CUIXBaseTabWnd* pTabs = pTabbed->GetTabWnd();
    CRect rectTab;
    ASSERT_TRUE(pTabs->GetTabRect(pTabs->GetTabFromHwnd(frame.panes[1].GetSafeHwnd()), rectTab));
    pTabs->ClientToScreen(rectTab);
    const CPoint ptFrom = rectTab.CenterPoint();
    const CPoint ptTo = ScreenRect(*pGroupFrame).TopLeft() + CPoint(40, 30);
    MoveTo(ptFrom);
    LeftButton(TRUE);
    for (const CPoint& pt : {ptFrom + CPoint(0, -12), ptFrom + CPoint(60, -40), ptTo + CPoint(5, 5), ptTo})
        MoveTo(pt);
    CUIXMiniFrameWnd* pTornOff = frame.panes[1].GetParentMiniFrame();
    ASSERT_TRUE(pTornOff != NULL && pTornOff != pGroupFrame) << "the tab was not torn off into a frame of its own";
    pGroupFrame->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0,
                              SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING);
    ASSERT_TRUE(IsAbove(pGroupFrame->GetSafeHwnd(), pTornOff->GetSafeHwnd()));
    LeftButton(FALSE);
    Pump();
    Idle(frame);
    ASSERT_EQ(pTornOff, frame.panes[1].GetParentMiniFrame());
    ASSERT_EQ(pGroupFrame, frame.panes[0].GetParentMiniFrame());
    CRect rectOverlap;
    ASSERT_TRUE(rectOverlap.IntersectRect(ScreenRect(frame.panes[1].Content()), ScreenRect(*pGroupFrame)))
        << "the torn-off frame does not lie over the group's: the case is not met";
    const CPoint ptOverlap = rectOverlap.CenterPoint();
    ScreenShot("float_order_torn_off");
    EXPECT_TRUE(IsAbove(pTornOff->GetSafeHwnd(), pGroupFrame->GetSafeHwnd()))
        << "the group's frame is listed above the frame just dropped";
    EXPECT_EQ(frame.panes[1].Content().GetSafeHwnd(), ::WindowFromPoint(ptOverlap))
        << "the mouse finds the group's frame over the frame just dropped";
    EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(ptOverlap) == frame.panes[1].colour; }, 2000))
        << "the display does not show the frame just dropped on top";
}

class FloatingOrderMDITest : public FloatingOrderTest
{
protected:
    void SetUp() override
    {
        frame = std::make_unique<CDocumentsFrame>();
        ASSERT_TRUE(frame->Create(NULL, _T("Documents"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 840, 640)));
        // The documents go into groups on a shown frame, as the guide's program opens them.
        frame->ShowWindow(SW_SHOW);
        for (LPCTSTR lpszTitle : {_T("Alpha"), _T("Beta"), _T("Gamma")}) {
            CDocumentWnd* pDocument = new CDocumentWnd;
            ASSERT_TRUE(pDocument->Create(NULL, lpszTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                          CFrameWnd::rectDefault, frame.get()));
        }
        UIX_MDI_TAB_PARAMS params;
        frame->GetClientArea().EnableTabGroups(TRUE, params);
        ShowAndFloat(*frame, frame->panes);
        ASSERT_EQ(1, frame->GetClientArea().GetTabGroups().GetCount());
    }
    void TearDown() override
    {
        FloatingOrderTest::TearDown();
        frame.reset();
        Pump();
    }
    CUIXTabWnd& Group() { return *(CUIXTabWnd*)frame->GetClientArea().GetTabGroups().GetHead(); }
    HWND ActiveDocument() { return (HWND)frame->GetClientArea().SendMessage(WM_MDIGETACTIVE); }
    CPoint TabCenter(int iTab)
    {
        CRect rectTab;
        Group().GetTabRect(iTab, rectTab);
        Group().ClientToScreen(rectTab);
        return rectTab.CenterPoint();
    }
    std::unique_ptr<CDocumentsFrame> frame;
};

TEST_F(FloatingOrderMDITest, DocumentsActivatedByTheUserLeaveTheFloatingPanesAboveTheFrame)
{
    enum class Input { tabClicked, ctrlTab, documentClicked };
    const struct
    {
        const char* what;
        const char* shot;
        // The focus goes into a pane first: the input then gives the frame the activation back too.
        bool focusInPane;
        Input input;
    } cases[] = {
        {"a document's tab clicked, the focus in the pane", "float_order_mdi_tab_pane", true, Input::tabClicked},
        {"a document's tab clicked, the focus in a document", "float_order_mdi_tab", false, Input::tabClicked},
        {"Ctrl+Tab in a document", "float_order_mdi_ctrl_tab", false, Input::ctrlTab},
        {"the active document clicked, the focus in the pane", "float_order_mdi_click", true, Input::documentClicked},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        if (test.focusInPane) {
            Click(Center(frame->panes[1].Content()));
            ASSERT_EQ(frame->panes[1].GetParentMiniFrame()->GetSafeHwnd(), ::GetActiveWindow());
        } else {
            ASSERT_EQ(frame->GetSafeHwnd(), ::GetActiveWindow());
        }
        const HWND hBefore = ActiveDocument();
        switch (test.input) {
        case Input::tabClicked: {
            const int iTab = (Group().GetActiveTab() + 1) % Group().GetTabsNum();
            Click(TabCenter(iTab));
            EXPECT_EQ(iTab, Group().GetActiveTab()) << "the clicked tab's document is active";
            break;
        }
        case Input::ctrlTab: {
            // The keys go to the active document, left with the focus by the tab clicked before.
            ASSERT_TRUE(::GetFocus() == hBefore || ::IsChild(hBefore, ::GetFocus()));
            HeldKey ctrl(VK_CONTROL);
            PressKey(VK_TAB);
            EXPECT_TRUE(PumpUntil([&] { return ActiveDocument() != hBefore; }, 2000))
                << "Ctrl+Tab goes to the next document";
            break;
        }
        case Input::documentClicked: {
            CRect rectDocument;
            ::GetWindowRect(hBefore, rectDocument);
            Click(CPoint(rectDocument.right - 30, rectDocument.bottom - 30));
            EXPECT_EQ(hBefore, ActiveDocument());
            break;
        }
        }
        ExpectPanesAboveTheirActiveFrame(*frame, frame->panes, test.what, test.shot);
    }
}

#undef MINIMAL_CONTENT_MAP_ELSEWHERE

} // namespace floating_order_test
