// A library popup menu open over a library dialog in front: a real click on the popup's shadow closes it and goes
// nowhere, a click outside closes it and reaches its target (inside the dialog or in another window), Alt closes
// it, and the mouse wheel reaches the popup only when the popup scrolls its items.
#include "UIXPopupMenu.h"
#include "UIXToolBar.h"
#include "UIXUserToolsManager.h"

#include "controls_testing.h"
#include "library_dialog_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

static CWinApp s_dialogPopupApp(_T("LibraryDialogPopupTests"));
DECLARE_TEST_APPLICATION(s_dialogPopupApp);


namespace {

const int kShadow = 6;

// A popup menu that counts the mouse and wheel messages its window procedure gets.
class CCountingPopup : public CUIXPopupMenu
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP)
            clicks++;
        if (message == WM_MOUSEWHEEL)
            wheels++;
        return CUIXPopupMenu::WindowProc(message, wParam, lParam);
    }

    static int clicks;
    static int wheels;
};
int CCountingPopup::clicks = 0;
int CCountingPopup::wheels = 0;

// A window beside the dialog that counts the clicks it gets.
class CTarget : public CWnd
{
public:
    CTarget()
    {
        CreateEx(WS_EX_TOPMOST, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1)),
                 _T("target"), WS_POPUP | WS_VISIBLE, CRect(560, 400, 700, 480), NULL, 0);
    }
    ~CTarget() { DestroyWindow(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_LBUTTONDOWN)
            clicks++;
        if (message == WM_MOUSEACTIVATE)
            return MA_NOACTIVATE;
        return CWnd::WindowProc(message, wParam, lParam);
    }

    int clicks = 0;
};

class PopupOverDialog : public ::testing::Test
{
protected:
    PopupOverDialog() : dialog(IDD_PLAIN)
    {
        CCountingPopup::clicks = CCountingPopup::wheels = 0;
        EXPECT_TRUE(dialog.CreateAt(CPoint(100, 100)));
        dialog.ShowWindow(SW_SHOW);
        dialog.SetForegroundWindow();
        ::SetFocus(::GetDlgItem(dialog.GetSafeHwnd(), IDC_PUSH));
        Pump(50);
    }
    ~PopupOverDialog()
    {
        if (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu())
            pPopup->SendMessage(WM_CLOSE);
        Pump();
    }

    // Opens the popup to the right of the dialog, with a shadow strip along its right and bottom edges.
    CCountingPopup* Open()
    {
        CRect rectDialog;
        dialog.GetWindowRect(rectDialog);
        // The popup destroys the menu it shows.
        HMENU hMenu = ::CreatePopupMenu();
        for (UINT i = 0; i < 3; i++)
            ::AppendMenu(hMenu, MF_STRING, 100 + i, _T("Menu item"));
        CCountingPopup* pPopup = new CCountingPopup;
        pPopup->ShadowDepth = kShadow;
        if (!pPopup->Create(&dialog, rectDialog.right + 20, rectDialog.top, hMenu, FALSE, TRUE))
            return NULL;
        hPopup = pPopup->GetSafeHwnd();
        Pump(30);
        EXPECT_EQ(pPopup, CUIXDlgImpl::GetActivePopupMenu());
        return pPopup;
    }

    BOOL PopupOpen() const { return ::IsWindow(hPopup); }

    CTestDialog dialog;
    HWND hPopup = NULL;
};

} // namespace

TEST_F(PopupOverDialog, AClickOnTheShadowClosesThePopupAndGoesNowhere)
{
    for (int nEdge = 0; nEdge < 2; nEdge++) {
        CCountingPopup* pPopup = Open();
        ASSERT_NE(nullptr, pPopup);
        CRect rect;
        pPopup->GetClientRect(rect);
        pPopup->ClientToScreen(rect);
        CPoint pt = nEdge == 0 ? CPoint(rect.right - kShadow / 2, rect.CenterPoint().y)
                               : CPoint(rect.CenterPoint().x, rect.bottom - kShadow / 2);
        EXPECT_EQ(nEdge + 1, pPopup->HitTest(pt));
        RealClick(pt);
        EXPECT_FALSE(PopupOpen()) << nEdge;
        EXPECT_EQ(0, CCountingPopup::clicks);
        EXPECT_EQ(nullptr, CUIXDlgImpl::GetActivePopupMenu());
    }
}

TEST_F(PopupOverDialog, AClickOutsideClosesThePopupAndReachesItsTarget)
{
    // A button of the dialog itself.
    ASSERT_NE(nullptr, Open());
    CRect rectPush;
    ::GetWindowRect(::GetDlgItem(dialog.GetSafeHwnd(), IDC_PUSH), rectPush);
    RealClick(rectPush.CenterPoint());
    Pump(30);
    EXPECT_FALSE(PopupOpen());
    ASSERT_FALSE(dialog.commands.empty());
    EXPECT_EQ((UINT)IDC_PUSH, dialog.commands.back().id);
    EXPECT_EQ((UINT)BN_CLICKED, dialog.commands.back().code);

    // Another window: the dialog's mouse hook closes the popup, the click goes on.
    CTarget target;
    dialog.SetForegroundWindow();
    Pump(30);
    ASSERT_NE(nullptr, Open());
    CRect rectTarget;
    target.GetWindowRect(rectTarget);
    RealClick(rectTarget.CenterPoint());
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(1, target.clicks);
}

TEST_F(PopupOverDialog, AltClosesThePopup)
{
    ASSERT_NE(nullptr, Open());
    {
        ScopedKey alt(VK_MENU);
        EXPECT_FALSE(PopupOpen());
    }
    EXPECT_EQ(nullptr, CUIXDlgImpl::GetActivePopupMenu());
}

TEST_F(PopupOverDialog, TheWheelReachesOnlyAPopupThatScrolls)
{
    HWND hFocus = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_PUSH);
    for (BOOL bScrolls : {FALSE, TRUE}) {
        CCountingPopup* pPopup = Open();
        ASSERT_NE(nullptr, pPopup);
        pPopup->Scrollable = bScrolls;
        CCountingPopup::wheels = 0;
        ::PostMessage(hFocus, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(150, 150));
        Pump(30);
        EXPECT_EQ(bScrolls ? 1 : 0, CCountingPopup::wheels) << bScrolls;
        EXPECT_TRUE(PopupOpen());
        pPopup->SendMessage(WM_CLOSE);
        Pump();
    }
}

TEST_F(PopupOverDialog, AnAcceleratorClosesThePopupAndCounts)
{
    ASSERT_NE(nullptr, Open());
    const UINT nBefore = CUIXToolBar::UsageCount.GetUseCount(4321);
    // An accelerator's command: the notification code is 1.
    EXPECT_TRUE(dialog.dlgImpl.OnCommand(MAKEWPARAM(4321, 1), 0));
    Pump();
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(nBefore + 1, CUIXToolBar::UsageCount.GetUseCount(4321));
}

TEST(DialogMouseHook, GoesWithTheLastDialogThatHoldsIt)
{
    // A popup of another window, which outlives the dialogs that take it for their active popup.
    CHostWnd host(CRect(500, 100, 600, 200));
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 100, _T("Menu item"));
    CUIXPopupMenu* pPopup = new CUIXPopupMenu;
    ASSERT_TRUE(pPopup->Create(&host, 520, 120, hMenu, FALSE, TRUE));
    const HWND hPopup = pPopup->GetSafeHwnd();
    // The dialogs belong to the main window, not one to the other.
    s_dialogPopupApp.m_pMainWnd = &host;
    {
        CTestDialog first(IDD_PLAIN), second(IDD_PLAIN);
        ASSERT_TRUE(first.CreateAt(CPoint(100, 100)));
        ASSERT_TRUE(second.CreateAt(CPoint(100, 300)));
        first.SetActivePopupMenu(pPopup);
        const HHOOK hHook = CUIXDlgImpl::GetMouseHook();
        EXPECT_NE(nullptr, hHook);
        second.SetActivePopupMenu(pPopup);
        EXPECT_EQ(hHook, CUIXDlgImpl::GetMouseHook());
        first.DestroyWindow();
        EXPECT_EQ(hHook, CUIXDlgImpl::GetMouseHook());
        second.DestroyWindow();
        EXPECT_EQ(nullptr, CUIXDlgImpl::GetMouseHook());
    }
    s_dialogPopupApp.m_pMainWnd = NULL;
    EXPECT_TRUE(::IsWindow(hPopup));
    pPopup->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, CUIXDlgImpl::GetMouseHook());
}

namespace {

// A user tool that records its runs instead of starting a program.
class CRecordingTool : public CUIXUserTool
{
    DECLARE_DYNCREATE(CRecordingTool)
public:
    BOOL Run() override
    {
        runs++;
        return TRUE;
    }
    static int runs;
};
IMPLEMENT_DYNCREATE(CRecordingTool, CUIXUserTool)
int CRecordingTool::runs = 0;

} // namespace

TEST(DialogCommands, AcceleratorsRunUserToolsAndNothingElse)
{
    CTestDialog dialog(IDD_PLAIN);
    ASSERT_TRUE(dialog.CreateAt(CPoint(100, 100)));
    EXPECT_FALSE(dialog.dlgImpl.OnCommand(MAKEWPARAM(5000, 1), 0));
    CUIXUserToolsManager tools(4999, 5000, 5001, RUNTIME_CLASS(CRecordingTool));
    ASSERT_NE(nullptr, tools.CreateNewTool());
    CRecordingTool::runs = 0;
    EXPECT_TRUE(dialog.dlgImpl.OnCommand(MAKEWPARAM(5000, 1), 0));
    EXPECT_EQ(1, CRecordingTool::runs);
    EXPECT_FALSE(dialog.dlgImpl.OnCommand(MAKEWPARAM(5001, 1), 0));
    // Menu and control commands are the dialog's own.
    EXPECT_FALSE(dialog.dlgImpl.OnCommand(MAKEWPARAM(5000, 0), 0));
}

TEST_F(PopupOverDialog, KeysGoToThePopupNotToTheDialog)
{
    ASSERT_NE(nullptr, Open());
    HWND hFocus = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_PUSH);
    ::PostMessage(hFocus, WM_KEYDOWN, VK_ESCAPE, 0);
    Pump(30);
    EXPECT_FALSE(PopupOpen());
    // Escape closed the popup only: the dialog did not take it for Cancel.
    for (const CTestDialog::Command& command : dialog.commands)
        EXPECT_NE((UINT)IDCANCEL, command.id);
    EXPECT_TRUE(dialog.IsWindowVisible());
}
