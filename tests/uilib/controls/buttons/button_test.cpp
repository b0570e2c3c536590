// The library's push button in a real dialog under Wine: owner-drawn styles, an image from a resource drawn
// beside the caption (pixels), the hand cursor, the tooltip, check-box and radio-button behaviour, auto-repeat,
// the focus rectangle, and BN_CLICKED reaching the dialog from mouse clicks and keys, real input included (the
// program takes the desktop's input lock, so that no other test moves the mouse meanwhile).
// With UIX_SCREENSHOT_DIR set, the dialog's picture is also written there as a bitmap file.
#include "UIXButton.h"
#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "UIXVisualManager.h"

#include "button_test_res.h"
#include "canvas_testing.h"
#include "controls_testing.h"
#include "uilib_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <utility>
#include <vector>

// The application object: the message pump walks PreTranslateMessage through it.
static CWinApp s_buttonApp(_T("ButtonTests"));
DECLARE_TEST_APPLICATION(s_buttonApp);

namespace {

const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGray = RGB(128, 128, 128);
const COLORREF kSilver = RGB(192, 192, 192);

class CButtonsDialog : public CDialog
{
public:
    CButtonsDialog() : CDialog(IDD_BUTTONS) {}

    CUIXButton browse, check, tristate, radioA, radioB, radioC, manualRadio, repeat;
    std::vector<std::pair<UINT, UINT>> commands; // (control id, notification code)

    int Count(UINT nID, UINT nCode = BN_CLICKED) const
    {
        int n = 0;
        for (const auto& command : commands)
            n += command.first == nID && command.second == nCode;
        return n;
    }

    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_BROWSE, browse);
        DDX_Control(pDX, IDC_CHECK, check);
        DDX_Control(pDX, IDC_TRISTATE, tristate);
        DDX_Control(pDX, IDC_RADIO_A, radioA);
        DDX_Control(pDX, IDC_RADIO_B, radioB);
        DDX_Control(pDX, IDC_RADIO_C, radioC);
        DDX_Control(pDX, IDC_MANUAL_RADIO, manualRadio);
        DDX_Control(pDX, IDC_REPEAT, repeat);
    }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // As the source-selection page sets up its browse buttons.
        browse.SetImageFromResources(IDB_BROWSE, IDB_BROWSE, 0);
        browse.SetHandCursor();
        browse.SetTooltipText(_T("Select .MDF database to recover"));
        repeat.SetAutoRepeatInterval(40);
        return TRUE;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back({LOWORD(wParam), HIWORD(wParam)});
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            return TRUE;
        return CDialog::OnCommand(wParam, lParam);
    }
};

void MouseAt(CWnd* pWnd, CPoint ptClient)
{
    pWnd->ClientToScreen(&ptClient);
    ::SetCursorPos(ptClient.x, ptClient.y);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_MOVE;
    ::SendInput(1, &input, sizeof(input));
}

void MouseButton(BOOL bDown)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = bDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &input, sizeof(input));
}

void Key(WORD wVk)
{
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = inputs[1].ki.wVk = wVk;
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, inputs, sizeof(INPUT));
}

// A key as the message loop hands it to the focused button before the dialog sees it.
BOOL PreTranslateKey(CUIXButton& button, WORD wVk)
{
    MSG msg = {button.m_hWnd, WM_KEYDOWN, wVk, 0};
    return button.PreTranslateMessage(&msg);
}

// The last switch (TTM_ACTIVATE) the thread sent a tooltip window while the watch lived: 1 on, 0 off, -1 none.
class TipSwitchWatch
{
public:
    TipSwitchWatch()
    {
        s_last = -1;
        m_hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, Hook, NULL, ::GetCurrentThreadId());
    }
    ~TipSwitchWatch() { ::UnhookWindowsHookEx(m_hHook); }
    int Last() const { return s_last; }

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* pMessage = (const CWPSTRUCT*)lParam;
        if (nCode == HC_ACTION && pMessage->message == TTM_ACTIVATE)
            s_last = pMessage->wParam != 0 ? 1 : 0;
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    HHOOK m_hHook;
    static int s_last;
};
int TipSwitchWatch::s_last = -1;

// A click made of the button's own mouse messages.
void Click(CUIXButton& button)
{
    CRect rect;
    button.GetClientRect(rect);
    LPARAM lParam = MAKELPARAM(rect.Width() / 2, rect.Height() / 2);
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lParam);
    button.SendMessage(WM_LBUTTONUP, 0, lParam);
}

class ButtonDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dialog.Create(IDD_BUTTONS));
        // Away from the top-left corner where other test programs show their windows.
        dialog.SetWindowPos(&CWnd::wndTopMost, 700, 500, 0, 0, SWP_NOSIZE);
        dialog.ShowWindow(SW_SHOW);
        dialog.SetForegroundWindow();
        Pump(50);
        dialog.commands.clear();
    }
    void TearDown() override { dialog.DestroyWindow(); }

    // Paints the button into a 32-bit DIB through its own drawing, in the given owner-draw state.
    void Render(CUIXButton& button, Canvas& canvas, UINT nState = 0)
    {
        CRect rect;
        button.GetClientRect(rect);
        button.OnDraw(&canvas.dc, rect, nState);
    }

    CButtonsDialog dialog;
};

} // namespace

TEST_F(ButtonDialog, ButtonsBecomeOwnerDrawnByKind)
{
    struct Case
    {
        CUIXButton* button;
        DWORD type;
        BOOL checkBox, radio, threeState, isAuto;
    } cases[] = {
        {&dialog.browse, BS_OWNERDRAW, FALSE, FALSE, FALSE, FALSE},
        {&dialog.check, BS_OWNERDRAW, TRUE, FALSE, FALSE, TRUE},
        {&dialog.tristate, BS_TYPEMASK, TRUE, FALSE, TRUE, TRUE},
        {&dialog.radioA, BS_OWNERDRAW, FALSE, TRUE, FALSE, TRUE},
        {&dialog.manualRadio, BS_TYPEMASK, FALSE, TRUE, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->GetDlgCtrlID());
        EXPECT_EQ(c.type, c.button->GetStyle() & BS_TYPEMASK);
        EXPECT_EQ(c.checkBox, c.button->isCheckBox);
        EXPECT_EQ(c.radio, c.button->isRadio);
        EXPECT_EQ(c.threeState, c.button->isThreeState);
        EXPECT_EQ(c.isAuto, c.button->isAuto);
    }
    EXPECT_TRUE(CUIXButton::IsThemedLook());
    EXPECT_EQ(CUIXButton::ALIGN_LEFT, dialog.check.textAlignment);
    EXPECT_EQ(CUIXButton::ALIGN_CENTER, dialog.browse.textAlignment);
    EXPECT_EQ((UINT)DLGC_RADIOBUTTON, dialog.radioA.SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON);
}

TEST_F(ButtonDialog, ImageFromAResourceIsDrawnBesideTheCaption)
{
    TestColors colors;
    CUIXButton& browse = dialog.browse;
    EXPECT_EQ(CSize(16, 16), browse.imageSize);
    EXPECT_EQ(1, browse.images.GetCount());
    EXPECT_EQ(1, browse.imagesHot.GetCount());
    EXPECT_EQ(0, browse.imagesDisabled.GetCount());
    // A 24-bit bitmap takes silver as its transparent colour.
    EXPECT_EQ(kSilver, browse.images.GetTransparentColor());

    browse.SetWindowPos(NULL, 0, 0, 75, 23, SWP_NOMOVE | SWP_NOZORDER);
    Canvas canvas(75, 23, RGB(1, 2, 3));
    Render(browse, canvas);
    // The frame takes 2 pixels; the image starts 5 pixels into the content and is centred vertically.
    CPoint ptImage(2 + 5, 2 + (19 - 16) / 2);
    EXPECT_EQ(kBlue, canvas.At(ptImage.x + 8, ptImage.y + 8));
    EXPECT_EQ(kBlue, canvas.At(ptImage.x + 2, ptImage.y + 5));
    EXPECT_NE(kBlue, canvas.At(ptImage.x + 1, ptImage.y + 8));
    // The silver ground is transparent: the face shows through.
    EXPECT_EQ(TestColors::kButtonFace, canvas.At(ptImage.x, ptImage.y));
    // The 3D frame of a button that is not pressed.
    EXPECT_EQ(TestColors::kButtonHighlight, canvas.At(0, 10));
    EXPECT_EQ(TestColors::kDarkShadow, canvas.At(74, 10));
}

TEST_F(ButtonDialog, HotDisabledAndCheckedImagesAreChosenByState)
{
    TestColors colors;
    CUIXButton& browse = dialog.browse;
    browse.SetImageFromResources(IDB_BROWSE, IDB_BROWSE_HOT, IDB_BROWSE_DISABLED);
    browse.SetWindowPos(NULL, 0, 0, 75, 23, SWP_NOMOVE | SWP_NOZORDER);
    CPoint ptBody(2 + 5 + 8, 2 + 1 + 8);
    struct Case
    {
        const char* name;
        BOOL hot;
        UINT state;
        COLORREF expected;
    } cases[] = {
        {"normal", FALSE, 0, kBlue},
        {"hot", TRUE, 0, kRed},
        {"disabled", FALSE, ODS_DISABLED, kGray},
        {"disabled while hot", TRUE, ODS_DISABLED, kGray},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        browse.hot = c.hot;
        Canvas canvas(75, 23);
        Render(browse, canvas, c.state);
        EXPECT_EQ(c.expected, canvas.At(ptBody.x, ptBody.y));
    }
    browse.hot = FALSE;

    // Without a disabled image the normal one is drawn with the strip's disabled effect.
    browse.SetImageFromResources(IDB_BROWSE, 0, 0);
    Canvas disabled(75, 23);
    Render(browse, disabled, ODS_DISABLED);
    EXPECT_NE(kBlue, disabled.At(ptBody.x, ptBody.y));
    EXPECT_NE(TestColors::kButtonFace, disabled.At(ptBody.x, ptBody.y));

    // The checked set is used while the button is checked.
    browse.SetImageFromResourcesEx(IDB_BROWSE_HOT, 0, TRUE, 0);
    browse.checked = TRUE;
    Canvas checkedCanvas(75, 23);
    Render(browse, checkedCanvas);
    EXPECT_EQ(kRed, checkedCanvas.At(ptBody.x + 2, ptBody.y + 2));
    browse.checked = FALSE;
}

TEST_F(ButtonDialog, ADisabledBitmapWithoutAHotOneIsKept)
{
    CUIXButton& browse = dialog.browse;
    HBITMAP hNormal = CUIXButton::LoadBitmapResource(IDB_BROWSE);
    HBITMAP hDisabled = CUIXButton::LoadBitmapResource(IDB_BROWSE_DISABLED);
    ASSERT_NE(nullptr, hNormal);
    ASSERT_NE(nullptr, hDisabled);
    browse.SetImageFromBitmaps(hNormal, TRUE, NULL, FALSE, hDisabled);
    EXPECT_EQ(1, browse.images.GetCount());
    EXPECT_EQ(0, browse.imagesHot.GetCount());
    EXPECT_EQ(1, browse.imagesDisabled.GetCount());
    // With auto-destroy the given bitmaps are gone.
    EXPECT_EQ(0, ::GetObjectType(hNormal));
    EXPECT_EQ(0, ::GetObjectType(hDisabled));
}

TEST_F(ButtonDialog, BitmapsOfFewColoursTakeTheButtonFaceAsTransparentColour)
{
    CUIXButton& browse = dialog.browse;
    browse.SetImageFromResources(IDB_BROWSE4, 0, 0);
    EXPECT_EQ(CSize(16, 16), browse.imageSize);
    EXPECT_EQ(g_uixGlobalData.colorButtonFace, browse.images.GetTransparentColor());
    EXPECT_EQ(nullptr, CUIXButton::LoadBitmapResource(0));
    EXPECT_EQ(nullptr, CUIXButton::LoadBitmapResource(4242));
    browse.SetImageFromResources(4242, 0, 0);
    EXPECT_EQ(0, browse.images.GetCount());
    EXPECT_EQ(CSize(0, 0), browse.imageSize);
}

TEST_F(ButtonDialog, HandCursorOverTheButtonOnly)
{
    CUIXButton& browse = dialog.browse;
    EXPECT_EQ(g_uixGlobalData.GetHandCursor(), browse.cursor);
    ASSERT_NE(nullptr, browse.cursor);
    CRect rect;
    browse.GetClientRect(rect);
    MouseAt(&browse, rect.CenterPoint());
    ::SetCursor(NULL);
    EXPECT_TRUE(browse.SendMessage(WM_SETCURSOR, (WPARAM)browse.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(browse.cursor, ::GetCursor());
    MouseAt(&dialog, CPoint(2, 2));
    ::SetCursor(NULL);
    browse.SendMessage(WM_SETCURSOR, (WPARAM)browse.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_NE(browse.cursor, ::GetCursor());
}

TEST_F(ButtonDialog, TooltipTextIsSetAndSurvivesATooltipUpdate)
{
    CUIXButton& browse = dialog.browse;
    CToolTipCtrl* pToolTip = browse.GetToolTipCtrl();
    ASSERT_NE(nullptr, pToolTip);
    ASSERT_NE(nullptr, pToolTip->GetSafeHwnd());
    CString strText;
    pToolTip->GetText(strText, &browse);
    EXPECT_EQ(CString(_T("Select .MDF database to recover")), strText);

    browse.SetTooltipText(_T("Select location for temporary file(s)"));
    EXPECT_EQ(pToolTip, browse.GetToolTipCtrl());
    pToolTip->GetText(strText, &browse);
    EXPECT_EQ(CString(_T("Select location for temporary file(s)")), strText);

    // A tooltip update for other kinds leaves it; one for push buttons makes it anew with the same text.
    HWND hOld = pToolTip->m_hWnd;
    browse.SendMessage(UIXM_UPDATETOOLTIPS, 0x0001);
    EXPECT_EQ(hOld, browse.GetToolTipCtrl()->m_hWnd);
    browse.SendMessage(UIXM_UPDATETOOLTIPS, 0xFFFF);
    ASSERT_NE(nullptr, browse.GetToolTipCtrl());
    EXPECT_FALSE(::IsWindow(hOld));
    browse.GetToolTipCtrl()->GetText(strText, &browse);
    EXPECT_EQ(CString(_T("Select location for temporary file(s)")), strText);
    browse.SetTooltipText(NULL);
}

TEST_F(ButtonDialog, AMouseClickSendsBnClickedToTheDialog)
{
    Click(dialog.browse);
    EXPECT_EQ(1, dialog.Count(IDC_BROWSE));
    EXPECT_FALSE(dialog.browse.pushed);
    EXPECT_FALSE(dialog.browse.hot);
}

TEST_F(ButtonDialog, RealMouseAndKeyboardInputReachTheDialog)
{
    CUIXButton& browse = dialog.browse;
    CRect rect;
    browse.GetClientRect(rect);
    MouseAt(&browse, rect.CenterPoint());
    Pump(30);
    MouseButton(TRUE);
    Pump(30);
    EXPECT_TRUE(browse.pushed);
    MouseButton(FALSE);
    Pump(30);
    EXPECT_EQ(1, dialog.Count(IDC_BROWSE));
    EXPECT_EQ(browse.m_hWnd, ::GetFocus());

    // Space clicks a focused push button; Enter clicks it too, before the dialog takes it for its default button.
    dialog.commands.clear();
    Key(VK_SPACE);
    Pump(30);
    EXPECT_EQ(1, dialog.Count(IDC_BROWSE));
    Key(VK_RETURN);
    Pump(30);
    EXPECT_EQ(2, dialog.Count(IDC_BROWSE));
    EXPECT_EQ(0, dialog.Count(IDOK));
    MouseAt(&dialog, CPoint(2, 2));
    Pump(30);
}

TEST_F(ButtonDialog, CheckBoxTogglesOnClicksAndOnTheSpaceKey)
{
    CUIXButton& check = dialog.check;
    EXPECT_EQ(BST_UNCHECKED, check.SendMessage(BM_GETCHECK));
    Click(check);
    EXPECT_EQ(BST_CHECKED, check.SendMessage(BM_GETCHECK));
    EXPECT_EQ(1, dialog.Count(IDC_CHECK));
    Click(check);
    EXPECT_EQ(BST_UNCHECKED, check.SendMessage(BM_GETCHECK));
    EXPECT_TRUE(PreTranslateKey(check, VK_SPACE));
    EXPECT_EQ(BST_CHECKED, check.SendMessage(BM_GETCHECK));
    EXPECT_EQ(3, dialog.Count(IDC_CHECK));
    check.SendMessage(BM_SETCHECK, BST_UNCHECKED);
    EXPECT_FALSE(check.checked);

    // A push button lets Space go on to the system, which clicks it.
    EXPECT_FALSE(PreTranslateKey(dialog.browse, VK_SPACE));
}

TEST_F(ButtonDialog, ThreeStateBoxCyclesUncheckedCheckedIndeterminate)
{
    CUIXButton& tristate = dialog.tristate;
    std::vector<LRESULT> states;
    for (int i = 0; i < 4; i++) {
        EXPECT_TRUE(PreTranslateKey(tristate, VK_SPACE));
        states.push_back(tristate.SendMessage(BM_GETCHECK));
    }
    std::vector<LRESULT> expected = {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED, BST_CHECKED};
    EXPECT_EQ(expected, states);
    EXPECT_EQ(4, dialog.Count(IDC_TRISTATE));
    tristate.SendMessage(BM_SETCHECK, BST_INDETERMINATE);
    EXPECT_EQ(BST_INDETERMINATE, tristate.SendMessage(BM_GETCHECK));
    tristate.SendMessage(BM_SETCHECK, 7);
    EXPECT_EQ(BST_INDETERMINATE, tristate.SendMessage(BM_GETCHECK));
}

TEST_F(ButtonDialog, RadioButtonsCheckOneOfTheirGroupAndMoveWithArrowKeys)
{
    CUIXButton &a = dialog.radioA, &b = dialog.radioB, &c = dialog.radioC;
    Click(a);
    EXPECT_TRUE(a.checked);
    Click(b);
    EXPECT_TRUE(b.checked);
    EXPECT_FALSE(a.checked);
    EXPECT_FALSE(c.checked);
    EXPECT_EQ(1, dialog.Count(IDC_RADIO_B));
    // The tab stop moves to the checked radio button.
    EXPECT_FALSE(a.GetStyle() & WS_TABSTOP);
    EXPECT_TRUE(b.GetStyle() & WS_TABSTOP);

    b.SetFocus();
    EXPECT_TRUE(PreTranslateKey(b, VK_RIGHT));
    EXPECT_TRUE(c.checked);
    EXPECT_FALSE(b.checked);
    EXPECT_EQ(c.m_hWnd, ::GetFocus());
    EXPECT_EQ(1, dialog.Count(IDC_RADIO_C));

    // Disabled and hidden radio buttons are skipped.
    b.EnableWindow(FALSE);
    EXPECT_TRUE(PreTranslateKey(c, VK_RIGHT));
    EXPECT_TRUE(a.checked);
    EXPECT_FALSE(c.checked);
    c.ShowWindow(SW_HIDE);
    // With no other usable radio button the key is not eaten.
    EXPECT_FALSE(PreTranslateKey(a, VK_LEFT));
    EXPECT_TRUE(a.checked);
    b.EnableWindow(TRUE);
    c.ShowWindow(SW_SHOW);
}

TEST_F(ButtonDialog, CheckBoxesAndRadiosReportTheirKindAndStateToAccessibilityClients)
{
    ::CoInitialize(NULL);
    dialog.check.SendMessage(BM_SETCHECK, BST_CHECKED);
    for (CUIXButton* pButton : {&dialog.check, &dialog.radioA}) {
        void* pv = NULL;
        ASSERT_EQ(S_OK, ::AccessibleObjectFromWindow(pButton->m_hWnd, (DWORD)OBJID_CLIENT, IID_IAccessible, &pv));
        IAccessible* pAcc = static_cast<IAccessible*>(pv);
        VARIANT self;
        ::VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        VARIANT var;
        ASSERT_EQ(S_OK, pAcc->get_accRole(self, &var));
        EXPECT_EQ(pButton == &dialog.check ? ROLE_SYSTEM_CHECKBUTTON : ROLE_SYSTEM_RADIOBUTTON, var.lVal);
        ASSERT_EQ(S_OK, pAcc->get_accState(self, &var));
        EXPECT_EQ(pButton == &dialog.check ? STATE_SYSTEM_CHECKED : 0, var.lVal & STATE_SYSTEM_CHECKED);
        pAcc->Release();
    }
    ::CoUninitialize();
}

TEST_F(ButtonDialog, AutoRepeatFiresWhileHeldOnTheButtonOnly)
{
    CUIXButton& repeat = dialog.repeat;
    CRect rect;
    repeat.GetClientRect(rect);
    LPARAM lInside = MAKELPARAM(rect.Width() / 2, rect.Height() / 2);
    LPARAM lOutside = MAKELPARAM(rect.right + 60, rect.bottom + 40);
    // The real cursor stays where the messages say it is: moves the system makes up follow it.
    MouseAt(&repeat, rect.CenterPoint());
    Pump(20);
    repeat.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lInside);
    // The button's own timer repeats; past its first tick the test steps it as the timer would.
    EXPECT_TRUE(PumpUntil([&] { return dialog.Count(IDC_REPEAT) >= 1; })) << "no repeat while held";
    auto tick = [&] { repeat.SendMessage(WM_TIMER, CUIXButton::kAutoRepeatTimer); };
    const int nHeld = dialog.Count(IDC_REPEAT);
    tick();
    tick();
    EXPECT_EQ(nHeld + 2, dialog.Count(IDC_REPEAT));

    // Off the button nothing repeats until the cursor comes back; released outside, no click follows.
    MouseAt(&repeat, CPoint(rect.right + 60, rect.bottom + 40));
    repeat.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, lOutside);
    EXPECT_FALSE(repeat.pushed);
    int nOff = dialog.Count(IDC_REPEAT);
    tick();
    EXPECT_EQ(nOff, dialog.Count(IDC_REPEAT));
    MouseAt(&repeat, rect.CenterPoint());
    repeat.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, lInside);
    EXPECT_TRUE(repeat.pushed);
    tick();
    EXPECT_GT(dialog.Count(IDC_REPEAT), nOff);
    MouseAt(&repeat, CPoint(rect.right + 60, rect.bottom + 40));
    repeat.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, lOutside);
    nOff = dialog.Count(IDC_REPEAT);
    repeat.SendMessage(WM_LBUTTONUP, 0, lOutside);
    tick();
    EXPECT_EQ(nOff, dialog.Count(IDC_REPEAT));
    EXPECT_FALSE(repeat.KillTimer(CUIXButton::kAutoRepeatTimer)) << "the repeat outlived the release";
    EXPECT_FALSE(repeat.pushed);
    EXPECT_FALSE(repeat.mouseCaptured);
}

TEST_F(ButtonDialog, FocusRectangleOnlyWithFocusAndWhenAllowed)
{
    CUIXButton& browse = dialog.browse;
    browse.SetWindowPos(NULL, 0, 0, 75, 23, SWP_NOMOVE | SWP_NOZORDER);
    Canvas plain(75, 23), focused(75, 23), hidden(75, 23), noRect(75, 23);
    Render(browse, plain);
    Render(browse, focused, ODS_FOCUS);
    Render(browse, hidden, ODS_FOCUS | ODS_NOFOCUSRECT);
    browse.drawFocusRect = FALSE;
    Render(browse, noRect, ODS_FOCUS);
    browse.drawFocusRect = TRUE;
    auto differing = [](const Canvas& a, const Canvas& b) {
        int n = 0;
        for (int y = 0; y < 23; y++)
            for (int x = 0; x < 75; x++)
                n += a.At(x, y) != b.At(x, y);
        return n;
    };
    // The dotted frame runs round the content, inside the 3D frame.
    EXPECT_GT(differing(plain, focused), 40);
    EXPECT_EQ(plain.At(0, 10), focused.At(0, 10));
    EXPECT_EQ(0, differing(plain, hidden));
    EXPECT_EQ(0, differing(plain, noRect));
}

TEST_F(ButtonDialog, CheckBoxFaceThroughWinesThemeAndTheClassicBox)
{
    TestColors colors;
    CUIXButton& check = dialog.check;
    CRect rect;
    check.GetClientRect(rect);
    Canvas themed(rect.Width(), rect.Height()), classic(rect.Width(), rect.Height());
    check.SendMessage(BM_SETCHECK, BST_CHECKED);
    Render(check, themed);
    {
        ScopedThemes noThemes(CUIXVisualManager::GetInstance());
        Render(check, classic);
    }
    // The classic box: a sunken frame in the bar colours around a window-coloured square.
    CSize sizeBox = CUIXVisualManager::GetInstance()->GetCheckRadioDefaultSize();
    int yBox = (rect.Height() - sizeBox.cy) / 2;
    EXPECT_EQ(TestColors::kBarDarkShadow, classic.At(1, yBox + sizeBox.cy / 2));
    int nDiffer = 0;
    for (int y = 0; y < rect.Height(); y++)
        for (int x = 0; x < sizeBox.cx; x++)
            nDiffer += themed.At(x, y) != classic.At(x, y);
    EXPECT_GT(nDiffer, 0);
}

namespace {

// A look that draws push-button faces itself and answers whether a focus rectangle is wanted.
class CFaceManager : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CFaceManager)
public:
    static int faces;
    static BOOL focusBorder;
    BOOL OnDrawPushButton(CDC* pDC, CRect rect, CUIXButton* pButton, COLORREF& clrText) override
    {
        faces++;
        pDC->FillSolidRect(rect, RGB(0, 128, 0));
        clrText = RGB(255, 255, 255);
        return TRUE;
    }
    BOOL OnDrawPushButtonBorder(CUIXButton*) override { return focusBorder; }
};
IMPLEMENT_DYNCREATE(CFaceManager, CUIXVisualManager)
int CFaceManager::faces = 0;
BOOL CFaceManager::focusBorder = TRUE;

} // namespace

TEST_F(ButtonDialog, InVisualManagerModeTheManagerDrawsTheFace)
{
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CFaceManager)));
    CUIXButton& browse = dialog.browse;
    browse.SendMessage(UIXM_ONSETCONTROLVMMODE, TRUE);
    EXPECT_TRUE(browse.visualManagerMode);
    browse.SetWindowPos(NULL, 0, 0, 75, 23, SWP_NOMOVE | SWP_NOZORDER);
    CFaceManager::faces = 0;
    Canvas canvas(75, 23);
    Render(browse, canvas);
    EXPECT_EQ(1, CFaceManager::faces);
    EXPECT_EQ(RGB(0, 128, 0), canvas.At(1, 1));
    EXPECT_EQ(RGB(255, 255, 255), browse.managerTextColor);

    CFaceManager::focusBorder = FALSE;
    Canvas focused(75, 23);
    Render(browse, focused, ODS_FOCUS);
    int nDiffer = 0;
    for (int y = 0; y < 23; y++)
        for (int x = 0; x < 75; x++)
            nDiffer += focused.At(x, y) != canvas.At(x, y);
    EXPECT_EQ(0, nDiffer);
    CFaceManager::focusBorder = TRUE;
    browse.SendMessage(UIXM_ONSETCONTROLVMMODE, FALSE);
    CUIXVisualManager::SetManagerClass(NULL);
}

// A caption that the button's width cuts is offered as the button's tooltip once the button has been resized and
// painted again, and the pointer resting on the button shows it; the button made wide enough takes the tip away. A
// caption on several lines is never offered.
TEST_F(ButtonDialog, ACutCaptionBecomesTheTooltipAfterAResizeButACaptionOnSeveralLinesNever)
{
    const LPCTSTR kCaption = _T("Select location for temporary file(s)");
    struct Case
    {
        const char* name;
        DWORD style;
        BOOL offered;
    } cases[] = {
        {"one line", BS_PUSHBUTTON, TRUE},
        {"several lines", BS_PUSHBUTTON | BS_MULTILINE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TipSwitchWatch tipSwitch;
        CUIXButton button;
        button.autoTooltip = TRUE;
        ASSERT_TRUE(button.Create(kCaption, WS_CHILD | WS_VISIBLE | c.style, CRect(10, 140, 290, 168), &dialog, 1100));
        button.SetFont(dialog.GetFont());
        button.UpdateWindow();
        EXPECT_EQ(nullptr, button.GetToolTipCtrl()) << "the whole caption fits";

        // The layout makes the button narrow: the next paint finds the caption cut.
        button.SetWindowPos(NULL, 0, 0, 70, 28, SWP_NOMOVE | SWP_NOZORDER);
        button.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        CToolTipCtrl* pTip = button.GetToolTipCtrl();
        if (!c.offered) {
            EXPECT_TRUE(pTip == nullptr || tipSwitch.Last() != 1) << "a tip was offered";
            button.DestroyWindow();
            continue;
        }
        ASSERT_NE(nullptr, pTip);
        EXPECT_EQ(1, tipSwitch.Last());
        CString strTip;
        pTip->GetText(strTip, &button);
        EXPECT_EQ(CString(kCaption), strTip);
        // The pointer rests on the button: the tip shows the caption.
        CRect rect;
        button.GetClientRect(rect);
        MouseAt(&button, rect.CenterPoint());
        EXPECT_TRUE(PumpUntil([&] { return pTip->IsWindowVisible(); }, 5000)) << "the tip did not show";
        MouseAt(&dialog, CPoint(2, 2));
        Pump(30);

        // Wide enough again: the next paint after the resize takes the tip away.
        button.SetWindowPos(NULL, 0, 0, 280, 28, SWP_NOMOVE | SWP_NOZORDER);
        button.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(0, tipSwitch.Last()) << "the tip stayed on";
        button.DestroyWindow();
    }
}

// Enter on a push button clicks it, unless a library popup menu is open elsewhere: the key is then the menu's, and
// the button leaves it alone. Once the menu is gone, Enter clicks again.
TEST_F(ButtonDialog, EnterDoesNothingWhileAPopupMenuIsOpenElsewhere)
{
    CUIXButton& browse = dialog.browse;
    CHostWnd elsewhere(CRect(60, 60, 260, 160));
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 100, _T("Menu item"));
    CUIXPopupMenu* pPopup = new CUIXPopupMenu;
    ASSERT_TRUE(pPopup->Create(&elsewhere, 80, 80, hMenu, FALSE, TRUE));
    const HWND hPopup = pPopup->GetSafeHwnd();
    Pump(30);
    ASSERT_EQ(pPopup, CUIXPopupMenu::GetActivePopupMenu());
    dialog.SetForegroundWindow();
    browse.SetFocus();
    Pump(30);
    ASSERT_EQ(browse.m_hWnd, ::GetFocus());
    dialog.commands.clear();

    EXPECT_FALSE(PreTranslateKey(browse, VK_RETURN)) << "the button took the key";
    Key(VK_RETURN);
    Pump(30);
    EXPECT_EQ(0, dialog.Count(IDC_BROWSE)) << "the button was clicked";

    if (::IsWindow(hPopup))
        ::SendMessage(hPopup, WM_CLOSE, 0, 0);
    Pump(30);
    ASSERT_EQ(nullptr, CUIXPopupMenu::GetActivePopupMenu());
    browse.SetFocus();
    Key(VK_RETURN);
    Pump(30);
    EXPECT_EQ(1, dialog.Count(IDC_BROWSE));
}

TEST_F(ButtonDialog, FitToContentAddsTheMarginsToImageAndText)
{
    CUIXButton& browse = dialog.browse;
    CClientDC dc(&browse);
    CFont* pOld = browse.SelectFont(&dc);
    CSize sizeText = dc.GetTextExtent(_T("&Browse"));
    dc.SelectObject(pOld);
    CSize size = browse.FitToContent(TRUE);
    EXPECT_EQ(sizeText.cx + 16 + 10 + 10, size.cx);
    EXPECT_EQ(std::max(16, (int)sizeText.cy) + 2 * 5, size.cy);
    browse.FitToContent();
    CRect rect;
    browse.GetWindowRect(rect);
    EXPECT_EQ(size, rect.Size());
}

TEST_F(ButtonDialog, Screenshot)
{
    TCHAR szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) == 0)
        GTEST_SKIP() << "set UIX_SCREENSHOT_DIR to write the dialog's picture";
    dialog.browse.SetWindowPos(NULL, 0, 0, 90, 23, SWP_NOMOVE | SWP_NOZORDER);
    dialog.check.SendMessage(BM_SETCHECK, BST_CHECKED);
    dialog.tristate.SendMessage(BM_SETCHECK, BST_INDETERMINATE);
    dialog.radioB.SendMessage(BM_SETCHECK, BST_CHECKED);
    dialog.browse.SetFocus();
    CRect rect;
    dialog.browse.GetClientRect(rect);
    MouseAt(&dialog.browse, rect.CenterPoint());
    Pump(600);
    dialog.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump(100);

    // Below the dialog: room for a tooltip.
    const CRect rectBelow(0, 0, 0, 40);
    SaveWindowPicture(&dialog, _T("buttons"), rectBelow);

    // Pressed, disabled and in the visual manager's colours.
    dialog.repeat.EnableWindow(FALSE);
    dialog.browse.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.Width() / 2, rect.Height() / 2));
    dialog.check.SendMessage(UIXM_ONSETCONTROLVMMODE, TRUE);
    dialog.check.Invalidate();
    Pump(100);
    SaveWindowPicture(&dialog, _T("buttons_pressed"), rectBelow);
    dialog.browse.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rect.Width() / 2, rect.Height() / 2));
}
