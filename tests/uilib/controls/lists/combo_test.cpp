// The library's combo box under Wine: what it leaves to the system, the drop button's hot tracking with the
// mouse capture, the dropped and hot states the visual manager is asked to draw, the overlay text that typing
// or a selection clears, the prompt given to the edit child or drawn by the combo itself, and the fill and frame
// colours of the printed window.
#include "UIXComboBox.h"
#include "UIXRegisteredMessages.h"

#include "themed_controls_testing.h"
#include "uilib_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

// Drives live combos in a host window with messages and reads the outcome in four places: the
// combo's own state fields, the drop buttons recorded by CPartsManager, the commands the host
// received, and the pixels of a printed canvas. An empty dropButtons means that the combo left the
// painting to the system. The records are static and Create already paints, so tests that measure
// a later step clear them first.
static CWinApp s_comboApp(_T("ComboTests"));
DECLARE_TEST_APPLICATION(s_comboApp);

namespace {

const UINT kComboId = 301;
const COLORREF kPromptColor = RGB(200, 0, 100);
const COLORREF kOverlayColor = RGB(0, 140, 160);

class ComboTest : public HostedControlTest
{
protected:
    // Brings the window to the state the tests start from: two strings and no selection. The final
    // redraw is synchronous, so a drop button the combo draws is recorded before this returns. A
    // failed ASSERT leaves only this helper, not the calling test.
    void Create(CUIXComboBox& combo, DWORD dwStyle, BOOL bLook)
    {
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | dwStyle, CRect(10, 10, 210, 200), &host,
                                 kComboId));
        combo.SetFont(CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
        combo.SendMessage(UIXM_ONSETCONTROLVMMODE, bLook);
        combo.AddString(_T("One"));
        combo.AddString(_T("Two"));
        combo.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    static CSize ClientSize(CWnd& wnd)
    {
        CRect rect;
        wnd.GetClientRect(rect);
        return rect.Size();
    }

    // The canvas has the size of the client area and starts black, so coordinates match the client
    // area and a sampled colour other than black was painted by the combo.
    static std::unique_ptr<Canvas> Print(CUIXComboBox& combo)
    {
        const CSize size = ClientSize(combo);
        auto canvas = std::make_unique<Canvas>(size.cx, size.cy, RGB(0, 0, 0));
        PrintClient(&combo, *canvas);
        return canvas;
    }

    static int CountCodes(const CNotifyHost& host, UINT nCode)
    {
        int n = 0;
        // Adds 1 for a command that matches both the id and the code, and 0 otherwise.
        for (const CHostWnd::Command& command : host.commands)
            n += command.id == kComboId && command.code == nCode;
        return n;
    }

    // After the manager: a new manager rereads the system colours.
    TestColors colors;
};

TEST_F(ComboTest, ASimpleComboIsLeftToTheSystem)
{
    CUIXComboBox simple;
    Create(simple, CBS_SIMPLE, TRUE);
    simple.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    Print(simple);
    EXPECT_TRUE(CPartsManager::dropButtons.empty());

    // The look is the same and only the style differs. A button recorded here proves that the
    // empty result above came from CBS_SIMPLE and not from records that are never made.
    CUIXComboBox dropList;
    Create(dropList, CBS_DROPDOWNLIST, TRUE);
    ASSERT_FALSE(CPartsManager::dropButtons.empty());
    EXPECT_TRUE(CPartsManager::dropButtons.back().controlLook);
}

TEST_F(ComboTest, WithoutTheLookOrAHintTheSystemPaints)
{
    CUIXComboBox combo;
    Create(combo, CBS_DROPDOWNLIST, FALSE);
    Print(combo);
    EXPECT_TRUE(CPartsManager::dropButtons.empty());
}

TEST_F(ComboTest, OnWindows9xTheSystemPaintsEverything)
{
    CUIXComboBox combo;
    Create(combo, CBS_DROPDOWNLIST, TRUE);
    // Create has already painted with the look, so its records must go first.
    CPartsManager::dropButtons.clear();
    CPartsManager::controlBorders = 0;
    g_uixGlobalData.isWin9x = TRUE;
    // RDW_UPDATENOW makes the painting happen inside this call, while the flag is set, and
    // RDW_FRAME brings in the non-client area. The flag is global and is put back at once, or
    // later painting would still take the Windows 9x path.
    combo.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    g_uixGlobalData.isWin9x = FALSE;
    EXPECT_TRUE(CPartsManager::dropButtons.empty());
    EXPECT_EQ(0, CPartsManager::controlBorders);
}

TEST_F(ComboTest, HotTrackingTakesAndReleasesTheCapture)
{
    CUIXComboBox combo;
    Create(combo, CBS_DROPDOWNLIST, TRUE);
    const CRect rectButton = combo.dropButtonRect;
    ASSERT_FALSE(rectButton.IsRectEmpty());
    const CPoint ptButton = rectButton.CenterPoint();
    const CPoint ptText(20, rectButton.CenterPoint().y);

    // Hot tracking stops while the left button is down.
    SendMouse(&combo, WM_MOUSEMOVE, ptButton, MK_LBUTTON);
    EXPECT_FALSE(combo.hot);

    // Cleared so that the record read below must come from the next move.
    CPartsManager::dropButtons.clear();
    SendMouse(&combo, WM_MOUSEMOVE, ptButton);
    EXPECT_TRUE(combo.hot);
    EXPECT_TRUE(combo.mouseCaptured);
    EXPECT_EQ(combo.m_hWnd, ::GetCapture());
    ASSERT_FALSE(CPartsManager::dropButtons.empty());
    EXPECT_TRUE(CPartsManager::dropButtons.back().hot);
    EXPECT_EQ(rectButton, CPartsManager::dropButtons.back().rect);

    // With real input the capture keeps mouse moves coming to the combo even when the pointer is
    // outside its window. A move off the button is what ends the hot state and gives the capture
    // back.
    SendMouse(&combo, WM_MOUSEMOVE, ptText);
    EXPECT_FALSE(combo.hot);
    EXPECT_FALSE(combo.mouseCaptured);
    EXPECT_EQ(NULL, ::GetCapture());
    EXPECT_FALSE(CPartsManager::dropButtons.back().hot);

    // Cancelling a mode ends the tracking too.
    SendMouse(&combo, WM_MOUSEMOVE, ptButton);
    ASSERT_TRUE(combo.mouseCaptured);
    combo.SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(combo.hot);
    EXPECT_FALSE(combo.mouseCaptured);
    EXPECT_NE(combo.m_hWnd, ::GetCapture());
}

TEST_F(ComboTest, DroppedAndHotStatesReachTheDropButton)
{
    CUIXComboBox combo;
    Create(combo, CBS_DROPDOWNLIST, TRUE);
    // The combo starts hot and captured, so that opening the list has something to undo.
    SendMouse(&combo, WM_MOUSEMOVE, combo.dropButtonRect.CenterPoint());
    ASSERT_TRUE(combo.mouseCaptured);

    CPartsManager::dropButtons.clear();
    combo.ShowDropDown(TRUE);
    EXPECT_TRUE(combo.dropped);
    EXPECT_FALSE(combo.hot);
    EXPECT_FALSE(combo.mouseCaptured);
    ASSERT_FALSE(CPartsManager::dropButtons.empty());
    EXPECT_TRUE(CPartsManager::dropButtons.back().dropped);
    EXPECT_FALSE(CPartsManager::dropButtons.back().hot);
    EXPECT_EQ(1, CountCodes(host, CBN_DROPDOWN));

    combo.ShowDropDown(FALSE);
    // Lets pending messages, such as a repaint, be handled before the last record is read.
    Pump();
    EXPECT_FALSE(combo.dropped);
    EXPECT_FALSE(CPartsManager::dropButtons.back().dropped);
    EXPECT_EQ(1, CountCodes(host, CBN_CLOSEUP));

    combo.EnableWindow(FALSE);
    combo.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(CPartsManager::dropButtons.back().disabled);
}

TEST_F(ComboTest, TypingClearsTheOverlayText)
{
    CUIXComboBox combo;
    Create(combo, CBS_DROPDOWN, TRUE);
    combo.SetOverlayText(_T("Overlay"), kOverlayColor);
    ASSERT_NE((HWND)NULL, combo.edit.GetSafeHwnd());
    EXPECT_EQ(CString(_T("Overlay")), combo.edit.overlayText);
    EXPECT_EQ(kOverlayColor, combo.edit.overlayColor);

    // The character goes straight to the edit child, so the clearing has to reach the combo from
    // there; both copies of the overlay text are checked.
    combo.edit.SendMessage(WM_CHAR, 'a', 1);
    EXPECT_TRUE(combo.overlayText.IsEmpty());
    EXPECT_TRUE(combo.edit.overlayText.IsEmpty());
    EXPECT_EQ(CString(_T("a")), WindowText(&combo));
    EXPECT_GE(CountCodes(host, CBN_EDITUPDATE), 1);
}

TEST_F(ComboTest, ChoosingAnItemClearsTheOverlayText)
{
    CUIXComboBox combo;
    Create(combo, CBS_DROPDOWNLIST, TRUE);
    combo.SetOverlayText(_T("Overlay"), kOverlayColor);
    EXPECT_EQ((HWND)NULL, combo.edit.GetSafeHwnd());
    // Without an edit child the combo draws the overlay itself. This count shows that the zero
    // after the selection is a real change.
    auto before = Print(combo);
    EXPECT_GT(before->Count(kOverlayColor), 0);

    // No item is selected yet, so the Down key moves the selection from -1 to 0, the first string.
    combo.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(0, combo.GetCurSel());
    EXPECT_TRUE(combo.overlayText.IsEmpty());
    EXPECT_EQ(1, CountCodes(host, CBN_SELCHANGE));
    EXPECT_EQ(0, Print(combo)->Count(kOverlayColor));
}

TEST_F(ComboTest, APromptGoesToTheEditChild)
{
    CUIXComboBox combo;
    // The prompt is set before the window exists, so the combo has to keep it and hand it to the
    // edit once that is made. The second combo below takes the opposite order.
    combo.SetPrompt(_T("Find"), kPromptColor, FALSE);
    Create(combo, CBS_DROPDOWN, FALSE);
    ASSERT_NE((HWND)NULL, combo.edit.GetSafeHwnd());
    EXPECT_EQ(CString(_T("Find")), combo.edit.promptText);
    EXPECT_EQ(kPromptColor, combo.edit.promptColor);
    // The combo does not draw it over the edit.
    combo.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(CPartsManager::dropButtons.empty());

    CUIXComboBox later;
    Create(later, CBS_DROPDOWN, FALSE);
    later.SetPrompt(_T("Later"));
    EXPECT_EQ(CString(_T("Later")), later.edit.promptText);
}

TEST_F(ComboTest, ADropListDrawsItsPromptWhileEmpty)
{
    CUIXComboBox combo;
    // The look is off in this test, but the prompt alone makes the combo paint itself.
    combo.SetPrompt(_T("Pick one"), kPromptColor, FALSE);
    Create(combo, CBS_DROPDOWNLIST, FALSE);
    const CSize size = ClientSize(combo);
    auto empty = Print(combo);
    EXPECT_GT(empty->Count(kPromptColor), 0);
    // Own drawing: window fill, a frame in the bar shadow colour, a window-coloured frame inside it.
    EXPECT_EQ(TestColors::kBarShadow, empty->At(0, size.cy / 2));
    EXPECT_EQ(TestColors::kWindow, empty->At(1, size.cy / 2));
    EXPECT_EQ(TestColors::kWindow, empty->At(3, 3));
    EXPECT_EQ(kPartFace, empty->At(combo.dropButtonRect.CenterPoint().x, combo.dropButtonRect.top + 1));

    combo.SetCurSel(1);
    EXPECT_EQ(0, Print(combo)->Count(kPromptColor));
}

TEST_F(ComboTest, TheLookFillsAndFramesThroughTheVisualManager)
{
    CUIXComboBox combo;
    Create(combo, CBS_DROPDOWNLIST, TRUE);
    const CSize size = ClientSize(combo);
    // Create has drawn borders already; counted from zero, one print must give exactly 1.
    CPartsManager::controlBorders = 0;
    auto canvas = Print(combo);
    EXPECT_EQ(1, CPartsManager::controlBorders);
    EXPECT_EQ(kBorderColor, canvas->At(0, size.cy / 2));
    EXPECT_EQ(kBorderColor, canvas->At(size.cx - 1, size.cy / 2));
    EXPECT_EQ(TestColors::kBarHighlight, canvas->At(1, size.cy / 2));
    EXPECT_EQ(TestColors::kBarHighlight, canvas->At(size.cx / 2, 1));
    // The item area as the manager filled it for an unselected, unfocused box.
    EXPECT_EQ(TestColors::kWindow, canvas->At(3, 3));
    EXPECT_EQ(kPartFace, canvas->At(combo.dropButtonRect.CenterPoint().x, combo.dropButtonRect.top + 1));

    // With the look and a prompt the combo draws itself on the bar-highlight colour.
    combo.SetPrompt(_T("Pick one"), (COLORREF)-1, FALSE);
    // The prompt was given the colour -1, and it comes out in the manager's edit prompt colour. It
    // also changes how the box is painted: the outer frame goes from kBorderColor to the bar
    // shadow, and the pixel at 3,3 from the window colour to the bar highlight.
    auto prompt = Print(combo);
    EXPECT_EQ(TestColors::kBarShadow, prompt->At(0, size.cy / 2));
    EXPECT_EQ(TestColors::kBarHighlight, prompt->At(3, 3));
    EXPECT_GT(prompt->Count(CUIXVisualManager::GetInstance()->GetEditPromptColor()), 0);
}

} // namespace
