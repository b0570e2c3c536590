// The toolbar combo box button: its item operations with and without a window, the move to another bar, the
// flat look's edit and keys, and buttons of one command kept in step, on real toolbars in a frame.
#include "UIXComboBox.h"
#include "UIXComboEdit.h"
#include "UIXToolBar.h"
#include "UIXToolbarComboBoxButton.h"

#include "bars_testing.h"
#include "pump_testing.h"
#include "toolbars_testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both buttons in the last test share this id, because the command id is what ties combo buttons
// together; all other ids in the file derive from it.
const UINT kComboCmd = 4700;

class ComboButtonTest : public TwoBarsTest
{
protected:
    ComboButtonTest() : TwoBarsTest(kComboCmd, kComboCmd + 99) {}
};

} // namespace

namespace {

// Joins the item texts in list order with single spaces, so one string comparison checks content
// and order together. An empty list gives an empty string.
std::string ListOf(const CUIXToolbarComboBoxButton& combo)
{
    std::string text;
    // GetNext returns the item at pos and moves pos on, to NULL after the tail, so the loop header
    // has no step of its own.
    for (POSITION pos = combo.Items.GetHeadPosition(); pos != NULL;) {
        if (!text.empty())
            text += ' ';
        text += (const char*)CStringA(combo.Items.GetNext(pos));
    }
    return text;
}

} // namespace

TEST(ComboButtonItems, AddingToAListWithoutAWindow)
{
    // Each case starts from a fresh list of a and c with data 1 and 3. For a new item the answer
    // is its index, as in b sorted to 1; for a duplicate it is count - 1, here 2 - 1 = 1, even
    // when the match lies elsewhere.
    struct Case {
        const TCHAR* text;
        BOOL sorted;
        int answer;
        const char* list;
        DWORD_PTR data;
    } cases[] = {
        {_T("b"), FALSE, 2, "a c b", 9},
        {_T("A"), FALSE, 1, "a c", 1}, // a case-different duplicate adds nothing and answers count - 1
        {_T("C"), TRUE, 1, "a c", 3},
        {_T("b"), TRUE, 1, "a b c", 9}, // ordinal place
        {_T("B"), TRUE, 0, "B a c", 9}, // capitals before small letters
        {_T("z"), TRUE, 2, "a c z", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((const char*)CStringA(c.text));
        CUIXToolbarComboBoxButton combo(kComboCmd, -1, CBS_DROPDOWNLIST, 0);
        combo.AddItem(_T("a"), 1);
        combo.AddItem(_T("c"), 3);
        // The new data is 9, unlike the 1 and 3 already stored, so the later lookup shows whether
        // a duplicate overwrote the old data.
        EXPECT_EQ(c.answer, c.sorted ? combo.AddSortedItem(c.text, 9) : combo.AddItem(c.text, 9));
        EXPECT_EQ(c.list, ListOf(combo));
        // Texts and data are two parallel lists paired by position. If their lengths differed, the
        // data read below would belong to another item, so the test stops here.
        ASSERT_EQ(combo.Items.GetCount(), combo.ItemsData.GetCount());
        // Without a window a duplicate keeps its data.
        EXPECT_EQ(c.data, combo.GetItemData(combo.FindItem(c.text)));
        EXPECT_EQ(_T("a"), combo.EditText) << "the first text becomes the text";
    }
}

TEST(ComboButtonItems, SelectionWithoutAWindow)
{
    CUIXToolbarComboBoxButton combo(kComboCmd, -1, CBS_DROPDOWNLIST, 0);
    EXPECT_EQ(150, combo.Width);
    EXPECT_EQ(150, combo.DropDownHeight);
    // Index -1 stands for the current selection. With nothing selected the text is NULL and the
    // data 0.
    EXPECT_EQ(nullptr, combo.GetItem(-1));
    EXPECT_EQ(0u, combo.GetItemData(-1));
    combo.AddItem(_T("a"), 1);
    combo.AddItem(_T("b"), 2);
    // Without a window, -5 clears the selection and answers TRUE, leaving SelIndex at -1. The
    // windowed button below answers FALSE to the same call.
    EXPECT_TRUE(combo.SelectItem(-5));
    EXPECT_EQ(-1, combo.SelIndex);
    EXPECT_EQ(nullptr, combo.GetItem(-1));
    EXPECT_EQ(0u, combo.GetItemData(-1));
    // Two items allow the indexes 0 and 1, so 2 is the first one refused.
    EXPECT_FALSE(combo.SelectItem(2));
    EXPECT_TRUE(combo.SelectItem(1));
    EXPECT_STREQ(_T("b"), combo.GetItem(-1));
    EXPECT_EQ(2u, combo.GetItemData(-1));
    EXPECT_EQ(nullptr, combo.GetItem(9));
    EXPECT_EQ(0u, combo.GetItemData(9));
}

TEST_F(ComboButtonTest, WithAWindowTheDuplicateSelectsAndMinusFiveEmptiesTheText)
{
    CUIXToolbarComboBoxButton button(kComboCmd, -1, CBS_DROPDOWNLIST, 120);
    CUIXToolbarComboBoxButton* pCombo = Place(bar, button);
    ASSERT_NE(nullptr, pCombo);
    CUIXComboBox* pWnd = pCombo->GetComboBox();
    ASSERT_NE(nullptr, pWnd);
    pCombo->AddItem(_T("one"), 1);
    pCombo->AddItem(_T("two"), 2);
    // ONE matches one without regard to case, so the count stays 2 and the answer is 2 - 1 = 1,
    // although the match is at index 0.
    EXPECT_EQ(1, pCombo->AddItem(_T("ONE"), 7));
    EXPECT_EQ(2, pWnd->GetCount());
    EXPECT_EQ(0, pWnd->GetCurSel()) << "the matching item is selected in the window";
    EXPECT_EQ(7u, pCombo->GetItemData(-1)) << "and given the new data there";
    EXPECT_EQ(2, pCombo->GetCount());
    // With a window, an index past the end answers CB_ERR cast to DWORD_PTR, not the 0 of the
    // windowless button. Callers must allow for both.
    EXPECT_EQ((DWORD_PTR)CB_ERR, pCombo->GetItemData(5));
    // The answer is FALSE although the call does its work and empties the text, so it can't be
    // read as a failure.
    EXPECT_FALSE(pCombo->SelectItem(-5));
    EXPECT_TRUE(pCombo->EditText.IsEmpty());
}

TEST_F(ComboButtonTest, MovingToAnotherToolbarKeepsListDataAndSelection)
{
    CUIXToolbarComboBoxButton* pCombo = Place(bar, CUIXToolbarComboBoxButton(kComboCmd, -1, CBS_DROPDOWNLIST, 120));
    for (int i = 0; i < 4; i++) {
        CString strItem;
        strItem.Format(_T("item %d"), i);
        // The data runs from 100 to 103, so finding 103 at index 3 after the move shows that data
        // and texts kept their pairing.
        pCombo->AddItem(strItem, 100 + i);
    }
    ASSERT_TRUE(pCombo->SelectItem(2, FALSE));
    // The handle is read before the move, since afterwards the button answers with its new window.
    HWND hOld = pCombo->GetHwnd();
    // The button leaves the first bar's list before it enters the second, so it never stands in
    // two bars. The object itself lives on and is inserted again by pointer.
    bar.Buttons.RemoveAt(bar.Buttons.Find(pCombo));
    other.InsertButton(pCombo);
    other.AdjustLayout();
    Pump();
    EXPECT_FALSE(::IsWindow(hOld));
    CUIXComboBox* pWnd = pCombo->GetComboBox();
    ASSERT_NE(nullptr, pWnd);
    EXPECT_EQ(&other, pWnd->GetParent());
    EXPECT_EQ(4, pWnd->GetCount());
    EXPECT_EQ(2, pWnd->GetCurSel());
    EXPECT_EQ(103u, pWnd->GetItemData(3));
    EXPECT_EQ(_T("item 2"), pCombo->EditText);
}

TEST_F(ComboButtonTest, TheFlatLookHidesTheComboAndItsEditSendsEnterEscapeAndUp)
{
    CUIXToolbarComboBoxButton* pCombo = Place(bar, CUIXToolbarComboBoxButton(kComboCmd, -1, CBS_DROPDOWN, 160));
    pCombo->AddItem(_T("alpha"));
    pCombo->AddItem(_T("beta"));
    CUIXComboEdit* pEdit = pCombo->Edit;
    ASSERT_NE(nullptr, pEdit);
    // In this look the real combo window stays hidden and a separate edit takes the typing. The
    // hidden combo still holds the list and its dropped state, which the test asks for below.
    EXPECT_FALSE(pCombo->GetComboBox()->IsWindowVisible());
    EXPECT_TRUE(pEdit->IsWindowVisible());

    pEdit->SetFocus();
    pEdit->SetWindowText(_T("gamma"));
    // Commands recorded during setup are dropped, so the comparison after Enter is exact.
    frame.commands.clear();
    DispatchAsLoop(pEdit->m_hWnd, WM_KEYDOWN, VK_RETURN, 1);
    Pump();
    // The high word is 0, so Enter arrives like a plain command and not like a combo notification
    // with a CBN_ code.
    EXPECT_EQ(std::vector<WPARAM>{MAKEWPARAM(kComboCmd, 0)}, frame.commands);
    EXPECT_EQ(_T("gamma"), pCombo->EditText);

    DispatchAsLoop(pEdit->m_hWnd, WM_KEYDOWN, VK_UP, 1);
    Pump();
    EXPECT_TRUE(pCombo->GetComboBox()->GetDroppedState());
    DispatchAsLoop(pEdit->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 1);
    Pump();
    EXPECT_FALSE(pCombo->GetComboBox()->GetDroppedState());
    EXPECT_EQ(&frame, CWnd::GetFocus());
}

TEST_F(ComboButtonTest, TwoButtonsOfOneCommandStayInStep)
{
    CUIXToolbarComboBoxButton* pFirst = Place(bar, CUIXToolbarComboBoxButton(kComboCmd, -1, CBS_DROPDOWN, 120));
    CUIXToolbarComboBoxButton* pSecond = Place(other, CUIXToolbarComboBoxButton(kComboCmd, -1, CBS_DROPDOWN, 120));
    for (CUIXToolbarComboBoxButton* p : {pFirst, pSecond}) {
        p->AddItem(_T("red"));
        p->AddItem(_T("green"));
        p->AddItem(_T("blue"));
    }
    CUIXComboBox* pWnd = pFirst->GetComboBox();
    // SetCurSel sends no notification to the parent, so the test has to send CBN_SELENDOK itself.
    pWnd->SetCurSel(2);
    frame.commands.clear();
    // A control's WM_COMMAND has the id in the low word, the notification code in the high word
    // and the control's window in lParam.
    bar.SendMessage(WM_COMMAND, MAKEWPARAM(kComboCmd, CBN_SELENDOK), (LPARAM)pWnd->m_hWnd);
    Pump();
    EXPECT_EQ(2, pSecond->SelIndex);
    EXPECT_EQ(2, pSecond->GetComboBox()->GetCurSel());
    EXPECT_EQ(_T("blue"), pSecond->EditText);
    EXPECT_EQ(std::vector<WPARAM>{MAKEWPARAM(kComboCmd, CBN_SELENDOK)}, frame.commands)
        << "only the chosen one reaches the command target";

    // Typing into the first edit gives the second the first one's text of before the keystroke.
    pFirst->Edit->SetWindowText(_T("cyan"));
    Pump();
    EXPECT_EQ(pFirst->EditText, pSecond->EditText);
    // The text is read from the edit window itself, because the EditText field can differ from
    // what the edit shows.
    CString strSecondEdit;
    pSecond->Edit->GetWindowText(strSecondEdit);
    EXPECT_EQ(_T("blue"), strSecondEdit) << "the other edit keeps its own text";
}
