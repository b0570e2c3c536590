// The frame's pre-translation, driven by messages posted through the message loop: keys and the wheel while a
// library popup menu is open, plain F1, Esc in full-screen mode, in print preview and over a slider's drag,
// toolbar mnemonics through the menu-character message, Alt and F10 between the menu bar and the frame, and the
// system menu of an owner-drawn caption.
#include "UIXMenuBar.h"
#include "UIXPopupMenu.h"
#include "UIXSlider.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"

#include "frames_testing.h"
#include "frames_test_res.h"
#include "uilib_testing.h"

// The file's own names, apart from those of the sources compiled beside it.
namespace frame_input_test {

namespace {

const CRect kFrameRect(100, 100, 600, 450);

// lParam of a first key press (repeat count 1) and of a repeated one (bit 30: the key was down before).
const LPARAM kFirstPress = 1;
const LPARAM kRepeatedPress = 1 | (1 << 30);
// lParam of releasing Alt alone: scan code 0x38, previous state and transition bits, no Alt context.
const LPARAM kAltRelease = 0xC0380001;

class PreTranslation : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.LoadFrame(IDR_TEST_FRAME, WS_OVERLAPPEDWINDOW));
        frame.SetWindowPos(&CWnd::wndTopMost, kFrameRect.left, kFrameRect.top, kFrameRect.Width(),
                           kFrameRect.Height(), SWP_NOACTIVATE);
        frame.ShowWindow(SW_SHOW);
        view = AddView(&frame);
        ASSERT_NE(nullptr, view);
        view->SetFocus();
        Pump();
    }
    void TearDown() override
    {
        if (popup != NULL && ::IsWindow(popup->GetSafeHwnd()))
            popup->DestroyWindow();
        frame.DestroyWindow();
    }

    // Opens a popup menu of three commands over the frame.
    void OpenPopup()
    {
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, ID_TEST_FIRST, _T("&First"));
        menu.AppendMenu(MF_STRING, ID_TEST_SECOND, _T("&Second"));
        menu.AppendMenu(MF_STRING, ID_TEST_THIRD, _T("&Third"));
        popup = new CUIXPopupMenu;
        ASSERT_TRUE(popup->Create(&frame, kFrameRect.left + 50, kFrameRect.top + 80, menu.Detach(), FALSE, TRUE));
        Pump();
        ASSERT_EQ(popup, CUIXPopupMenu::GetActivePopupMenu());
    }

    CTestFrame frame;
    CTestView* view = nullptr;
    CUIXPopupMenu* popup = nullptr;
};

} // namespace

TEST_F(PreTranslation, KeysGoToAnOpenPopupAndAreConsumed)
{
    OpenPopup();
    ASSERT_EQ(-1, popup->GetMenuBar()->GetHighlightedButton());
    PostAndPump(view, WM_KEYDOWN, VK_DOWN, kFirstPress);
    EXPECT_EQ(0, popup->GetMenuBar()->GetHighlightedButton());
    EXPECT_TRUE(view->keys.empty());

    // With the focus inside the popup the key stays with the focused window: it is neither consumed nor sent on
    // to the popup (VK_END would move the highlight to the last item).
    popup->GetMenuBar()->SetFocus();
    EXPECT_FALSE(frame.GetFrameImpl().ProcessKeyboard(VK_END));
    popup->GetMenuBar()->PostMessage(WM_KEYDOWN, VK_END, kFirstPress);
    Pump();
    EXPECT_EQ(0, popup->GetMenuBar()->GetHighlightedButton());
}

TEST_F(PreTranslation, APlainFirstF1ReachesTheAccelerator)
{
    OpenPopup();
    PostAndPump(view, WM_KEYDOWN, VK_F1, kFirstPress);
    EXPECT_EQ(std::vector<UINT>{ID_HELP}, frame.commands);

    // A held F1 goes to the popup like any other key.
    frame.commands.clear();
    if (CUIXPopupMenu::GetActivePopupMenu() == NULL)
        OpenPopup();
    PostAndPump(view, WM_KEYDOWN, VK_F1, kRepeatedPress);
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_TRUE(view->keys.empty());
}

TEST_F(PreTranslation, NoWheelReachesTheViewWhileAPopupIsOpen)
{
    PostAndPump(view, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(300, 300));
    EXPECT_EQ(1, view->wheels);
    OpenPopup();
    PostAndPump(view, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(300, 300));
    EXPECT_EQ(1, view->wheels);
}

TEST_F(PreTranslation, EscLeavesFullScreenButNotPrintPreview)
{
    CUIXFullScreenImpl& fullScreen = frame.GetFrameImpl().fullScreen;
    fullScreen.fullScreen = TRUE;
    fullScreen.commandId = ID_TEST_FULL_SCREEN;
    PostAndPump(view, WM_KEYDOWN, VK_ESCAPE, kFirstPress);
    EXPECT_EQ(std::vector<UINT>{ID_TEST_FULL_SCREEN}, frame.commands);
    EXPECT_TRUE(view->keys.empty());

    frame.commands.clear();
    frame.Docking().m_bPrintPreview = TRUE;
    PostAndPump(view, WM_KEYDOWN, VK_ESCAPE, kFirstPress);
    frame.Docking().m_bPrintPreview = FALSE;
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(std::vector<UINT>{VK_ESCAPE}, view->keys);
    fullScreen.fullScreen = FALSE;
}

TEST_F(PreTranslation, EscCancelsTheCaptureOfASlider)
{
    // A slider deletes itself with its window.
    CUIXSlider* pSlider = new CUIXSlider;
    ASSERT_TRUE(CreateTestBar(*pSlider, WS_CHILD | WS_VISIBLE, CRect(0, 0, 4, 100), &frame, 300, 0));
    pSlider->SetCapture();
    ASSERT_EQ(pSlider->GetSafeHwnd(), ::GetCapture());
    PostAndPump(view, WM_KEYDOWN, VK_ESCAPE, kFirstPress);
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_TRUE(view->keys.empty());
    pSlider->DestroyWindow();
}

TEST_F(PreTranslation, TheMenuCharacterOfAToolbarMnemonicAnswersExecute)
{
    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 200));
    bar.InsertButton(new CUIXToolbarButton(ID_TEST_SECOND, -1, _T("&Print")));
    frame.AddControlBar(&bar);
    frame.RecalcLayout();
    EXPECT_EQ((LRESULT)0xFFFF0002, frame.SendMessage(WM_MENUCHAR, MAKEWPARAM(_T('p'), MF_POPUP), 0));
    Pump();
    EXPECT_EQ(std::vector<UINT>{ID_TEST_SECOND}, frame.commands);
    EXPECT_NE((LRESULT)0xFFFF0002, frame.SendMessage(WM_MENUCHAR, MAKEWPARAM(_T('z'), MF_POPUP), 0));
    bar.DestroyWindow();
}

TEST_F(PreTranslation, ReleasingAltOrF10MovesTheFocusBetweenTheMenuBarAndTheFrame)
{
    CUIXMenuBar* pMenuBar = new CUIXMenuBar;
    ASSERT_TRUE(pMenuBar->Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_MENUBAR));
    ASSERT_EQ(pMenuBar, frame.GetFrameImpl().GetMenuBar());
    frame.GetFrameImpl().menuBarOwned = TRUE;
    EXPECT_EQ(nullptr, frame.GetMenu());

    view->SetFocus();
    PostAndPump(view, WM_SYSKEYUP, VK_MENU, kAltRelease);
    EXPECT_EQ(pMenuBar->GetSafeHwnd(), ::GetFocus());
    PostAndPump(pMenuBar, WM_SYSKEYUP, VK_F10, kAltRelease);
    EXPECT_EQ(view->GetSafeHwnd(), ::GetFocus());
    PostAndPump(view, WM_SYSKEYUP, VK_F10, kAltRelease);
    EXPECT_EQ(pMenuBar->GetSafeHwnd(), ::GetFocus());
}

TEST_F(PreTranslation, ARightClickOnAMaximizedCaptionTracksTheSystemMenu)
{
    ScopedLook look;
    CTestFrame owner;
    ASSERT_TRUE(owner.CreateAt(kFrameRect));
    owner.runSysCommands = TRUE;
    owner.ShowWindow(SW_MAXIMIZE);
    owner.runSysCommands = FALSE;
    ASSERT_TRUE(owner.IsZoomed());
    Pump();

    CRect rectCaption = owner.GetFrameImpl().GetCaptionRect();
    CPoint pt = owner.CaptionToScreen(rectCaption.CenterPoint());
    ASSERT_EQ((UINT)HTCAPTION, owner.GetFrameImpl().OnNcHitTest(pt));
    PostAndPump(&owner, WM_NCRBUTTONUP, HTCAPTION, MAKELPARAM(pt.x, pt.y));
    ASSERT_NE(-1, owner.maximizeStateInMenu);
    EXPECT_NE(0, owner.maximizeStateInMenu & MF_GRAYED);
    EXPECT_EQ(0, owner.restoreStateInMenu & MF_GRAYED);
}

} // namespace frame_input_test
