// The calculator popup of an edit under Wine and Xvfb: opened by a real click on the browse button and by
// Alt+Down, placed under the edit, started from the edit's text, "=" writing a changed result and telling the
// owner, closed by Esc, by clicks outside and by the edit's destruction, and torn off into a floating keypad
// that keeps its state. With UIX_SCREENSHOT_DIR set, a picture of the open popup is written there.
#include "UIXCalculatorPopup.h"
#include "UIXEdit.h"

#include "controls_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

// Exercises a calculator popup through its host edit and checks what each action leaves in the
// edit, the popup and the keypad. The fixture enables the calculator button on a hosted edit, and
// its helpers post keys to the edit or the keypad and pump them through the loop. The edit's
// calculatorPopup pointer links all three and becomes NULL when the popup closes. A test therefore
// opens the popup and asserts it is there before using the keypad helpers, and saves the window
// handle first if it later checks that the window is gone.
static CWinApp s_calculatorPopupApp(_T("CalculatorPopupTests"));
DECLARE_TEST_APPLICATION(s_calculatorPopupApp);

namespace {

class CalculatorPopup : public HostedEditTest<>
{
protected:
    void SetUp() override
    {
        // The button is enabled here without extra keys or a format; tests that need those call
        // EnableCalculatorButton again before opening the popup.
        HostedEditTest::SetUp();
        edit.EnableCalculatorButton();
    }
    void TearDown() override
    {
        // A failed ASSERT leaves a test with its popup still open, so it is destroyed here before
        // the base class's teardown.
        if (edit.calculatorPopup != NULL)
            edit.calculatorPopup->DestroyWindow();
        HostedEditTest::TearDown();
    }

    // browseRect is in the edit's client coordinates, while the real mouse helpers are given
    // screen coordinates.
    CPoint BrowseButtonCentre()
    {
        CPoint pt = edit.browseRect.CenterPoint();
        edit.ClientToScreen(&pt);
        return pt;
    }

    // Opens the popup with Alt+Down (or Alt+Right): the key message the system sends the focused edit, through
    // the message loop.
    CUIXCalculatorPopup* OpenWithKeys(WORD wKey = VK_DOWN)
    {
        edit.SetFocus();
        // Bit 29 of the lParam is the context code, which says that Alt is held.
        const LPARAM kAltDown = 0x20000000;
        PostAndPump(&edit, WM_SYSKEYDOWN, wKey, kAltDown);
        Pump(30);
        return edit.calculatorPopup;
    }

    // Takes the address of a member, so the popup must be open: with a NULL calculatorPopup the
    // result would be unusable and need not compare equal to NULL.
    CUIXCalculator* Keypad() { return &edit.calculatorPopup->calculator; }
    void KeypadKey(WORD wVk) { PostAndPump(Keypad(), WM_KEYDOWN, wVk); }
    void KeypadChars(const char* text)
    {
        // Looked up once for the whole text, so no character before the last may close the popup.
        CUIXCalculator* pKeypad = Keypad();
        for (const char* p = text; *p; p++)
            PostAndPump(pKeypad, WM_CHAR, (WPARAM)*p);
    }
};

} // namespace

TEST_F(CalculatorPopup, ABrowseClickOpensItUnderTheEditAndASecondCloses)
{
    RealMouseAt(BrowseButtonCentre());
    EXPECT_TRUE(edit.browseHot);
    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    EXPECT_TRUE(edit.browsePressed);
    RealMouseButton(MOUSEEVENTF_LEFTUP);
    CUIXCalculatorPopup* pPopup = edit.calculatorPopup;
    ASSERT_NE(nullptr, pPopup);
    // After the close only this handle is examined, not pPopup.
    HWND hPopup = pPopup->GetSafeHwnd();
    EXPECT_TRUE(::IsWindowVisible(hPopup));
    CRect rectEdit, rectPopup;
    edit.GetWindowRect(rectEdit);
    pPopup->GetWindowRect(rectPopup);
    EXPECT_EQ(rectEdit.left, rectPopup.left);
    EXPECT_EQ(rectEdit.bottom, rectPopup.top);
    // The keypad takes the keys and the mouse while it is open; it was built locked, with its keys.
    EXPECT_EQ(Keypad(), CWnd::GetFocus());
    EXPECT_EQ(Keypad(), CWnd::GetCapture());
    EXPECT_EQ(&edit, Keypad()->ownerEdit);
    EXPECT_TRUE(Keypad()->Locked);
    // The display plus 26 keys, the set without any function or custom keys.
    EXPECT_EQ(27, Keypad()->GetCount());
    EXPECT_EQ(pPopup, CUIXPopupMenu::GetActivePopupMenu());

    // The keypad holds the capture now, so the click reaches it first. The checks run after the
    // complete click, so they would also catch a popup that closed on the press and opened again
    // on the release.
    RealClick(BrowseButtonCentre());
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, edit.calculatorPopup);
    EXPECT_EQ(nullptr, CUIXPopupMenu::GetActivePopupMenu());
}

TEST_F(CalculatorPopup, AltDownAndAltRightOpenItAndEscClosesIt)
{
    // Both keys run on the same edit, so the second pass also shows that a popup closed by Esc can
    // be opened again.
    for (WORD wKey : {(WORD)VK_DOWN, (WORD)VK_RIGHT}) {
        SCOPED_TRACE(wKey);
        CUIXCalculatorPopup* pPopup = OpenWithKeys(wKey);
        ASSERT_NE(nullptr, pPopup);
        HWND hPopup = pPopup->GetSafeHwnd();
        KeypadKey(VK_ESCAPE);
        EXPECT_FALSE(::IsWindow(hPopup));
        EXPECT_EQ(nullptr, edit.calculatorPopup);
        EXPECT_EQ(&edit, CWnd::GetFocus());
        EXPECT_EQ(CString(), WindowText(&edit));
    }
}

TEST_F(CalculatorPopup, ItStartsFromTheEditsTextWithACommaAsThePoint)
{
    edit.SetWindowText(_T("3,25"));
    ASSERT_NE(nullptr, OpenWithKeys());
    EXPECT_DOUBLE_EQ(3.25, Keypad()->value);
    EXPECT_EQ(CString(_T("3.25")), Keypad()->GetButton(0)->Text);
    KeypadKey(VK_ESCAPE);
    // Text that is no number starts the keypad at 0.
    edit.SetWindowText(_T("abc"));
    ASSERT_NE(nullptr, OpenWithKeys());
    EXPECT_DOUBLE_EQ(0, Keypad()->value);
}

TEST_F(CalculatorPopup, EqualsWritesOnlyAChangedResultAndTellsTheOwner)
{
    // "changed" is about the text, not the number: "3,25" and "3.25" both start the keypad at
    // 3.25, but only the first differs from the result's text and is rewritten.
    struct Case { const wchar_t* text; const char* keys; const wchar_t* result; bool changed; };
    const Case cases[] = {
        {L"3,25", "", L"3.25", true},
        {L"3.25", "", L"3.25", false},
        {L"2", "+3", L"5", true},
        {L"12", "/4", L"3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        edit.SetWindowText(c.text);
        // Setting the text can itself notify the owner, so those notifications are pumped and
        // dropped before the ones under test are counted.
        Pump();
        host.ClearCommands();
        ASSERT_NE(nullptr, OpenWithKeys());
        HWND hPopup = edit.calculatorPopup->GetSafeHwnd();
        KeypadChars(c.keys);
        KeypadKey(VK_RETURN);
        Pump(20);
        EXPECT_FALSE(::IsWindow(hPopup));
        EXPECT_EQ(nullptr, edit.calculatorPopup);
        EXPECT_EQ(std::wstring(c.result), std::wstring(WindowText(&edit)));
        // A written result is told once, in the order an edit tells of a typed change.
        std::vector<UINT> expected;
        if (c.changed)
            expected = {EN_UPDATE, EN_CHANGE};
        EXPECT_EQ(expected, host.ChangeCodes(kEditId));
    }
}

TEST_F(CalculatorPopup, EqualsInTheErrorStateKeepsItOpen)
{
    edit.SetWindowText(_T("1"));
    ASSERT_NE(nullptr, OpenWithKeys());
    // The edit's 1 is the left operand, so Enter computes 1 / 0. An error gives no result to
    // write, so the text stays "1" and the popup waits for Esc.
    KeypadChars("/0");
    KeypadKey(VK_RETURN);
    ASSERT_NE(nullptr, edit.calculatorPopup);
    EXPECT_EQ(CString(_T("Error")), Keypad()->GetButton(0)->Text);
    EXPECT_EQ(CString(_T("1")), WindowText(&edit));
    KeypadKey(VK_ESCAPE);
    EXPECT_EQ(nullptr, edit.calculatorPopup);
}

TEST_F(CalculatorPopup, ClicksOutsideCloseItAndAClickOnTheDisplayDoesNot)
{
    ASSERT_NE(nullptr, OpenWithKeys());
    CPoint ptDisplay = CRect(Keypad()->GetButton(0)->Rect).CenterPoint();
    Keypad()->ClientToScreen(&ptDisplay);
    RealClick(ptDisplay);
    ASSERT_NE(nullptr, edit.calculatorPopup);

    CRect rectHost;
    host.GetWindowRect(rectHost);
    // Lies within the host's window near its top right corner; it counts as outside only while the
    // popup does not reach there.
    CPoint ptOutside(rectHost.right - 10, rectHost.top + 10);
    HWND hPopup = edit.calculatorPopup->GetSafeHwnd();
    RealClick(ptOutside);
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, edit.calculatorPopup);

    // The left click closed the popup, so it is opened again to show that the right button closes
    // it too.
    ASSERT_NE(nullptr, OpenWithKeys());
    hPopup = edit.calculatorPopup->GetSafeHwnd();
    RealMouseAt(ptOutside);
    RealMouseButton(MOUSEEVENTF_RIGHTDOWN);
    RealMouseButton(MOUSEEVENTF_RIGHTUP);
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, edit.calculatorPopup);
}

TEST_F(CalculatorPopup, TheEditsExtraKeysAndFormatReachTheKeypad)
{
    CStringList captions;
    captions.AddTail(_T("&Tax"));
    CList<UINT, UINT> ids;
    ids.AddTail(CUIXCalculator::cmdSin);
    edit.EnableCalculatorButton(&captions, &ids, _T("%.2lf"));
    ASSERT_NE(nullptr, OpenWithKeys());
    CUIXCalculator* pKeypad = Keypad();
    // 27 standard buttons, then the function key at index 27, then the custom key at 28.
    EXPECT_EQ(29, pKeypad->GetCount());
    EXPECT_EQ(CString(_T("Sin")), pKeypad->GetButton(27)->Text);
    EXPECT_EQ(CString(_T("&Tax")), pKeypad->GetButton(28)->Text);
    EXPECT_EQ(CString(_T("%.2lf")), pKeypad->displayFormat);
    // The 25 standard grid keys fill five rows of five; the two extra keys start a sixth.
    EXPECT_EQ(6, pKeypad->rows);
}

TEST_F(CalculatorPopup, ATornOffKeypadKeepsValueOperandMemoryAndExtraKeys)
{
    CStringList captions;
    captions.AddTail(_T("&Tax"));
    CList<UINT, UINT> ids;
    ids.AddTail(CUIXCalculator::cmdSin);
    edit.EnableCalculatorButton(&captions, &ids);
    ASSERT_NE(nullptr, OpenWithKeys());
    KeypadChars("9");
    {
        // Ctrl is held only within this block, so the characters that follow are typed without it.
        ScopedKey ctrl(VK_CONTROL);
        PostAndPump(Keypad(), WM_KEYDOWN, 'P');
    }
    // M+ has put 9 in the memory and ended that entry, so 7 starts a new number. "+" takes 7 as
    // the operand and 2 is the current entry, giving the 2, 7 and 9 checked below.
    KeypadChars("7+2");
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, _T("frame"), WS_OVERLAPPEDWINDOW, CRect(50, 50, 450, 450)));
    // The downcast yields NULL for a bar of another class, so the assertion below covers both a
    // missing and a wrong bar.
    CUIXCalculator* pTorn =
        DYNAMIC_DOWNCAST(CUIXCalculator, edit.calculatorPopup->CreateTearOffBar(pFrame, 0xE900, _T("Calculator")));
    ASSERT_NE(nullptr, pTorn);
    EXPECT_DOUBLE_EQ(2, pTorn->value);
    EXPECT_DOUBLE_EQ(7, pTorn->operand);
    EXPECT_DOUBLE_EQ(9, pTorn->memory);
    EXPECT_EQ(CString(_T("2")), pTorn->GetButton(0)->Text);
    EXPECT_TRUE(((CCalculatorDisplay*)pTorn->GetButton(0))->memory);
    EXPECT_EQ(29, pTorn->GetCount());
    EXPECT_EQ(CString(_T("&Tax")), pTorn->GetButton(28)->Text);
    EXPECT_EQ(nullptr, pTorn->ownerEdit);
    // The operand 7 is carried over, but the pending "+" is not.
    EXPECT_EQ(0, pTorn->pendingOperator);
    EXPECT_EQ(1u, pTorn->commandId);
    EXPECT_EQ(0u, pTorn->GetEnabledAlignment());
    EXPECT_EQ(CString(_T("Calculator")), WindowText(pTorn));
    EXPECT_TRUE(pTorn->GetBarStyle() & CBRS_TOOLTIPS);

    // Without an owner edit, Esc clears like C and closes nothing.
    PostAndPump(pTorn, WM_KEYDOWN, VK_ESCAPE);
    EXPECT_TRUE(::IsWindow(pTorn->GetSafeHwnd()));
    EXPECT_DOUBLE_EQ(0, pTorn->value);
    EXPECT_DOUBLE_EQ(0, pTorn->operand);
    EXPECT_DOUBLE_EQ(9, pTorn->memory);
    // The bar goes before its frame and is deleted by hand, while a CFrameWnd created with new
    // deletes itself when its window is destroyed.
    pTorn->DestroyWindow();
    delete pTorn;
    pFrame->DestroyWindow();
}

TEST_F(CalculatorPopup, DestroyingTheEditClosesItsPopup)
{
    ASSERT_NE(nullptr, OpenWithKeys());
    HWND hPopup = edit.calculatorPopup->GetSafeHwnd();
    // Only the window is destroyed; the edit object lives on in the fixture, so its pointer can
    // still be read.
    edit.DestroyWindow();
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, edit.calculatorPopup);
    // Handles messages still queued after the edit's window has gone.
    Pump(20);
}

TEST_F(CalculatorPopup, Screenshot)
{
    edit.SetWindowText(_T("1250"));
    ASSERT_NE(nullptr, OpenWithKeys());
    KeypadChars("*");
    {
        ScopedKey ctrl(VK_CONTROL);
        // Fills the memory so that the picture includes the display's memory mark.
        PostAndPump(Keypad(), WM_KEYDOWN, 'P');
    }
    KeypadChars("3");
    // Paints the popup and its keypad at once instead of waiting for paint messages.
    edit.calculatorPopup->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    host.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME | RDW_UPDATENOW);
    Pump(100);
    CRect rectHost, rectPopup;
    host.GetWindowRect(rectHost);
    edit.calculatorPopup->GetWindowRect(rectPopup);
    // How far the popup sticks out past the host on the right and at the bottom, never below 0:
    // with right edges at 450 and 400 it is 50, and a popup ending above the host's bottom gives
    // 0.
    CRect rectExtra(0, 0, std::max(0L, rectPopup.right - rectHost.right), std::max(0L, rectPopup.bottom - rectHost.bottom));
    SaveWindowPicture(&host, _T("calculator_popup"), rectExtra);
}
