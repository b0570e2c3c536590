// The toolbar edit box button: buttons of one command kept in step by typing, the editing keys, the archive's
// version gates, and a bar archive holding a combo, an edit box and a plain button after them.
#include "UIXToolBar.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXToolbarEditBoxButton.h"
#include "UIXToolbarEditCtrl.h"

#include "bars_testing.h"
#include "pump_testing.h"
#include "toolbars_testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace edit_box_test {

namespace {

// The typing test puts buttons of this id on both bars, while the two ids after it keep the combo
// and the plain button apart from the edit box in the bar archive.
const UINT kEditCmd = 4800;
const UINT kComboCmd = 4801;
const UINT kPlainCmd = 4802;

// Holds the Ctrl key down in the thread's keyboard state while it lives.
class CtrlDownScope
{
public:
    // 0x80 is the high bit, which marks a key as down in the thread's key table. The destructor
    // writes 0 rather than the earlier value, so scopes must not be nested.
    CtrlDownScope() { Set(0x80); }
    ~CtrlDownScope() { Set(0); }

private:
    static void Set(BYTE state)
    {
        // SetKeyboardState writes all 256 entries, so the current table is read first and the Ctrl
        // entry alone is replaced; the other keys keep their states.
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_CONTROL] = state;
        ::SetKeyboardState(keys);
    }
};

class EditBoxTest : public TwoBarsTest
{
protected:
    EditBoxTest() : TwoBarsTest(kEditCmd, kEditCmd) {}
    CUIXToolbarEditBoxButton* Place(CUIXToolBar& target)
    {
        // The local button is gone when this returns, and the tests go on using the returned
        // pointer, so it has to be the bar's own button.
        CUIXToolbarEditBoxButton button;
        button.CommandId = kEditCmd;
        return TwoBarsTest::Place(target, button);
    }
};

CString TextOf(CWnd* pWnd)
{
    CString strText;
    pWnd->GetWindowText(strText);
    return strText;
}

} // namespace

TEST_F(EditBoxTest, TypingInOneFillsTheOtherAndOnlyTheTypedOneReachesTheTarget)
{
    CUIXToolbarEditBoxButton* pFirst = Place(bar);
    CUIXToolbarEditBoxButton* pSecond = Place(other);
    ASSERT_NE(nullptr, pFirst->GetEditBox());
    ASSERT_NE(nullptr, pSecond->GetEditBox());
    CUIXToolbarEditCtrl* pEdit = pFirst->GetEditBox();
    pEdit->SetFocus();
    // Whatever placing and focusing sent is dropped here, so the codes checked below come from the
    // two keystrokes alone.
    frame.commands.clear();
    for (TCHAR ch : {_T('a'), _T('b')})
        pEdit->SendMessage(WM_CHAR, ch, 1);
    Pump();
    EXPECT_EQ(_T("ab"), TextOf(pSecond->GetEditBox()));
    EXPECT_EQ(_T("ab"), pSecond->Contents);
    // The second box changes with each key too; had its change also been reported, the list would
    // be longer than two.
    EXPECT_EQ((std::vector<UINT>{EN_UPDATE, EN_UPDATE}), frame.Codes()) << "one per keystroke, the typed one's";

    frame.commands.clear();
    pFirst->SetContents(_T("ab"));
    Pump();
    EXPECT_TRUE(frame.commands.empty()) << "the same text sends nothing";
    EXPECT_FALSE(pFirst->ChangingText);

    // Ctrl+Z stays with the edit as an undo.
    pEdit->SetWindowText(_T(""));
    // SetWindowText resets the edit's undo state, and ReplaceSel with TRUE makes the insertion
    // undoable, so undo has exactly "xyz" to take back and leaves the box empty.
    pEdit->ReplaceSel(_T("xyz"), TRUE);
    {
        CtrlDownScope ctrl;
        DispatchAsLoop(pEdit->m_hWnd, WM_KEYDOWN, 'Z', 1);
    }
    Pump();
    EXPECT_EQ(_T(""), TextOf(pEdit));
    DispatchAsLoop(pEdit->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 1);
    Pump();
    EXPECT_EQ(&frame, CWnd::GetFocus());
}

// The source holds menu id 77 and calculator mode in each case; the table gives what is left after
// a store and a load under the same version. At 6.41 the menu id survives without the mode, at
// 6.72 both do.
TEST(EditBoxArchive, VersionGatesOfTheMenuIdAndTheCalculatorMode)
{
    struct Case {
        int major, minor;
        UINT menuResId;
        BOOL calculator;
    } cases[] = {
        {7, 0, 0, FALSE},
        {6, 41, 77, FALSE},
        {6, 72, 77, TRUE},
        {0, 0, 0, FALSE}, // no workspace
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.major * 100 + c.minor);
        // The scope is made before the store and lives through the load, then ends with the
        // iteration, so a version does not reach the next case.
        std::unique_ptr<WorkspaceScope> scope;
        if (c.major != 0)
            scope = std::make_unique<WorkspaceScope>(c.major, c.minor);
        CUIXToolbarEditBoxButton source;
        source.CommandId = kEditCmd;
        source.Width = 99;
        source.MenuResId = 77;
        source.CalculatorMode = TRUE;
        source.Prompt = _T("Find");
        const std::vector<BYTE> bytes = StoreToBytes([&](CArchive& ar) { source.Serialize(ar); });
        CUIXToolbarEditBoxButton loaded;
        LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(99, loaded.Width);
        EXPECT_EQ(c.menuResId, loaded.MenuResId);
        EXPECT_EQ(c.calculator, loaded.CalculatorMode);
        // The prompt follows a gate of its own: "Find" comes back when no workspace is present and
        // is empty under each of the versions tried.
        EXPECT_EQ(c.major == 0 ? CString(_T("Find")) : CString(), loaded.Prompt);
    }
}

TEST_F(EditBoxTest, ABarArchiveWithAComboAnEditBoxAndAPlainButtonAfterThemLoadsBackWhole)
{
    CUIXToolbarComboBoxButton combo(kComboCmd, -1, CBS_DROPDOWN, 110);
    combo.AddItem(_T("one"), 1);
    combo.AddItem(_T("two"), 2);
    combo.Prompt = _T("Pick");
    combo.MenuResId = 5;
    bar.InsertButtonCopy(combo);
    CUIXToolbarEditBoxButton* pEdit = Place(bar);
    pEdit->GetEditBox()->SetWindowText(_T("typed"));
    // This button is last on purpose. If the combo or the edit box read more or fewer bytes than
    // it wrote, the id and text of this one would come back wrong.
    bar.InsertButton(new CUIXToolbarButton(kPlainCmd, -1, _T("Plain")));
    for (int withWorkspace = 0; withWorkspace < 2; withWorkspace++) {
        SCOPED_TRACE(withWorkspace ? "workspace 6.41" : "no workspace");
        std::unique_ptr<WorkspaceScope> scope;
        if (withWorkspace)
            scope = std::make_unique<WorkspaceScope>(6, 41);
        const std::vector<BYTE> bytes = StoreToBytes([&](CArchive& ar) { bar.Serialize(ar); });
        LoadFromBytes(bytes, [&](CArchive& ar) { other.Serialize(ar); });
        ASSERT_EQ(3, other.GetCount());
        auto* pCombo = DYNAMIC_DOWNCAST(CUIXToolbarComboBoxButton, other.GetButton(0));
        auto* pLoadedEdit = DYNAMIC_DOWNCAST(CUIXToolbarEditBoxButton, other.GetButton(1));
        ASSERT_NE(nullptr, pCombo);
        ASSERT_NE(nullptr, pLoadedEdit);
        EXPECT_EQ(2, pCombo->GetCount());
        EXPECT_EQ(2u, pCombo->GetItemData(1));
        // The two passes gate in opposite directions: 6.41 keeps menu id 5 and drops the prompt,
        // no workspace drops the id and keeps "Pick".
        EXPECT_EQ(withWorkspace ? 5u : 0u, pCombo->MenuResId);
        EXPECT_EQ(withWorkspace ? CString() : CString(_T("Pick")), pCombo->Prompt);
        EXPECT_EQ(_T("typed"), pLoadedEdit->Contents);
        EXPECT_EQ(kPlainCmd, other.GetButton(2)->CommandId);
        EXPECT_EQ(_T("Plain"), other.GetButton(2)->Text);
        // The second pass loads into the same bar, so it is emptied to begin again from no
        // buttons.
        other.RemoveAllButtons();
    }
}

} // namespace edit_box_test
