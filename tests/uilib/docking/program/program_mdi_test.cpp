// A program's MDI frame built as the README's guide shows it (a menu bar, a toolbar, a status bar, documents in
// tab groups, a pane at each side, smart docking), saving its layout when it closes and loading it at its start;
// the left pane of the loaded frame floated by a drag of its caption, by real input: the documents take the
// place the pane left at once and every pixel there is painted afresh.
#include "mouse_testing.h"

#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMainClientAreaWnd.h"
#include "UIXMenuBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXStatusBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "canvas_testing.h"
// The guide's colour window and pane; program_frame_test.cpp defines the pane's message map.
#define MINIMAL_CONTENT_MAP_ELSEWHERE
#include "minimal_content.h"

#include <memory>

namespace {

const LPCTSTR kRoot = _T("Software\\MdfRecoveryTests\\ProgramMDI");
const LPCTSTR kProfile = _T("Software\\MdfRecoveryTests\\ProgramMDI\\");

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
    CContentPane left, right;
    BOOL layoutLoaded = FALSE;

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
        if (!left.Create(this, _T("Left"), 301, CBRS_LEFT, RGB(250, 230, 160)) ||
            !right.Create(this, _T("Right"), 302, CBRS_RIGHT, RGB(170, 220, 250)))
            return -1;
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
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProgramMDIFrame, CUIXMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CRect ScreenRect(CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(rect);
    return rect;
}

} // namespace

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
    void MakeFrame()
    {
        frame.reset();
        Pump();
        frame = std::make_unique<CProgramMDIFrame>();
        ASSERT_TRUE(frame->Create(NULL, _T("Program"), WS_OVERLAPPEDWINDOW, CRect(30, 30, 930, 680)));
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
    // Makes the frame from the saved layout three times, each time floating its left pane by a drag of its caption.
    void FloatTheLoadedLeftPane();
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
            CRect rectFrame = ScreenRect(*pMiniFrame);
            const CPoint ptCaption(rectFrame.left + 30, rectFrame.top + pMiniFrame->GetCaptionHeight() / 2 + 3);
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

void ProgramMDITest::FloatTheLoadedLeftPane()
{
    for (int nTry = 0; nTry < 3; nTry++) {
        SCOPED_TRACE(nTry);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        ASSERT_TRUE(frame->layoutLoaded);
        CUIXMainClientAreaWnd& documents = frame->GetClientArea();
        const CRect rectLeft = In(frame->left);
        ASSERT_LE(rectLeft.right, In(documents).left) << "the documents lie under the pane";
        const CRect rectPane = ScreenRect(frame->left);
        const CPoint ptCaption(rectPane.left + 20, rectPane.top + frame->left.GetCaptionHeight() / 2 + 1);
        const CPoint ptTarget = ScreenRect(documents).CenterPoint();
        MoveTo(ptCaption);
        LeftButton(TRUE);
        MoveTo(ptCaption + CPoint(10, 10));
        MoveTo(ptTarget + CPoint(10, 10));
        MoveTo(ptTarget);
        LeftButton(FALSE);
        ASSERT_TRUE(PumpUntil([&] { return frame->left.GetParentMiniFrame() != NULL; }, 2000)) << "the pane stayed";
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

#undef MINIMAL_CONTENT_MAP_ELSEWHERE
