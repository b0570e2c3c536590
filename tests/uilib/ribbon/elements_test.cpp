// The element base and its services on a ribbon over a library MDI frame: labels and key-tip keys, key-tip
// sizes, size modes, copies, tooltips and descriptions from the command strings with the frame's shortcuts,
// commands sent and posted (window-list entries, user tools), command UI through update handlers, the before-show
// and list-highlight messages, accessibility and customization lists.
#include "UIXGlobalData.h"
#include "UIXGridCtrl.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXKeyHelper.h"
#include "UIXMDIChildWnd.h"
#include "UIXRibbonButtonsGroup.h"
#include "UIXRibbonCheckBox.h"
#include "UIXRibbonCmdUI.h"
#include "UIXRibbonCommandsListBox.h"
#include "UIXRibbonSeparator.h"
#include "UIXToolBar.h"
#include "UIXUserToolsManager.h"

#include "canvas_testing.h"
#include "ribbon_testing.h"

#include <memory>

// Drives ribbon elements through their public calls and flags, then compares their state, or what
// the test frame recorded, with tables of expected results. A button is first passed to Place when
// a test needs it to reach the frame; commands, before-show and highlight messages then end up in
// the frame's lists. Sent traffic can be checked at once, posted traffic after Pump. The
// non-permitted command list, the tool run counter and the accelerator tables outlive a single
// check, so the tests reset them themselves. The two update handlers mapped here feed the command
// UI test from fields that it sets on the frame.
BEGIN_MESSAGE_MAP(RecordingFrame, CUIXMDIFrameWnd)
    ON_UPDATE_COMMAND_UI(ID_TEST_NEW, OnUpdateNew)
    ON_UPDATE_COMMAND_UI(ID_TEST_FIND, OnUpdateFind)
END_MESSAGE_MAP()

namespace {

// A user tool that records its runs.
class RecordingTool : public CUIXUserTool
{
    // The tools manager is handed a run-time class and not an object, so the tool must be
    // creatable from that class; this macro and its IMPLEMENT counterpart supply that.
    DECLARE_DYNCREATE(RecordingTool)
public:
    BOOL Run() override
    {
        // Nothing is launched. Counting is enough to tell a tool that ran from a command that
        // reached the frame.
        runs++;
        return TRUE;
    }
    // Static because the manager creates the instance itself. The count survives from test to
    // test, so a test that reads it sets it to 0 first.
    static int runs;
};
IMPLEMENT_DYNCREATE(RecordingTool, CUIXUserTool)
int RecordingTool::runs = 0;

// The placeholder lies just below the range of tool ids, 41001 to 41010. The range must hold more
// than one id, because a test creates one tool and then uses the last id as one without a tool.
const UINT kToolsPlaceholder = 41000;
const UINT kFirstTool = 41001;
const UINT kLastTool = 41010;
// Commands without strings.
const UINT kSubOne = 40201;
// The grid test also uses kSubOne + 10, that is 40211, as a further command; keep these ids apart,
// since lists and grids refuse a repeated command.
const UINT kSubTwo = 40202;

// Adds nothing to the host fixture; it names the suite and is the base for SizeModes.
class Elements : public RibbonHost
{
};

// SetText splits at the first line feed: the label before it is trimmed, the keys after it are
// taken as they stand, later line feeds included. Without a line feed the keys are left alone.
TEST(RibbonElement, LabelAndKeys)
{
    struct Case
    {
        const char* what;
        LPCTSTR text;
        CString label, keys;
    } cases[] = {
        {"label and keys", _T("Paste\nV"), _T("Paste"), _T("V")},
        {"two line feeds", _T("Paste\nV\nX"), _T("Paste"), _T("V\nX")},
        {"blanks around", _T("  Cut \t"), _T("Cut"), _T("Q")},
        {"keys not trimmed", _T(" Copy \n C "), _T("Copy"), _T(" C ")},
        {"NULL keeps the keys", NULL, _T(""), _T("Q")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUIXRibbonButton button;
        // Preset keys tell "left alone" from "cleared": "  Cut \t" has no line feed, so Q must
        // still be there afterwards.
        button.SetKeys(_T("Q"));
        button.SetText(c.text);
        EXPECT_EQ(c.label, button.GetText());
        EXPECT_EQ(c.keys, button.GetKeys());
    }
}

TEST_F(Elements, KeyTipSizesAgainstTheLetterO)
{
    CClientDC dc(&ribbon);
    // The expected extents and the key tips are measured on the same DC with the same font, so the
    // comparison holds for whatever font size the machine uses.
    CFont* pOld = dc.SelectObject(&g_uixGlobalData.fontRegular);
    const CSize sizeO = dc.GetTextExtent(_T("O"));
    const CSize sizeWide = dc.GetTextExtent(_T("WWM"));
    ASSERT_LT(dc.GetTextExtent(_T("I")).cx, sizeO.cx);
    ASSERT_GT(sizeWide.cx, sizeO.cx);
    CUIXRibbonButton button(1, _T("Bold"));
    button.SetKeys(_T("I"));
    EXPECT_EQ(CSize(sizeO.cx + 10, sizeO.cy + 2), button.GetKeyTipSize(&dc));
    button.SetKeys(_T("WWM"));
    EXPECT_EQ(CSize(sizeWide.cx + 10, std::max(sizeWide.cy, sizeO.cy) + 2), button.GetKeyTipSize(&dc));
    // Without keys there is no tip at all, so neither the minimum width nor the margins apply.
    button.SetKeys(NULL);
    EXPECT_EQ(CSize(0, 0), button.GetKeyTipSize(&dc));

    // An item of a popup takes the mnemonic of its label as keys and keeps it; a doubled ampersand is none.
    CUIXRibbonButton item(2, _T("Save &As"));
    // Being in a popup is what makes the element fall back on its mnemonic; the buttons above have
    // no parent menu.
    item.SetParentMenu(&menuBar);
    EXPECT_EQ(CSize(std::max(dc.GetTextExtent(_T("A")).cx, sizeO.cx) + 10, sizeO.cy + 2), item.GetKeyTipSize(&dc));
    EXPECT_EQ(CString(_T("A")), item.GetKeys());
    // Measuring stores the keys as a side effect, so a second measurement starts from keys that
    // are already set and must not change them.
    item.GetKeyTipSize(&dc);
    EXPECT_EQ(CString(_T("A")), item.GetKeys());
    CUIXRibbonButton doubled(3, _T("&&Save"));
    doubled.SetParentMenu(&menuBar);
    EXPECT_EQ(CSize(0, 0), doubled.GetKeyTipSize(&dc));
    // Two keys of its own stay.
    CUIXRibbonButton own(4, _T("&Open\nOP"));
    own.SetParentMenu(&menuBar);
    own.GetKeyTipSize(&dc);
    EXPECT_EQ(CString(_T("OP")), own.GetKeys());
    dc.SelectObject(pOld);
}

// Three buttons over the category's strips: large and small images, small image only, label only.
class SizeModes : public Elements
{
protected:
    // The strips are loaded into the category and the buttons carry indexes into them, so the base
    // fixture has to be set up first and the buttons attached to the category last. A failed load
    // ends the test before its body runs.
    void SetUp() override
    {
        Elements::SetUp();
        category.GetImages(FALSE).SetImageSize(CSize(16, 16));
        ASSERT_TRUE(category.GetImages(FALSE).LoadFromResourceId(IDB_TEST_SMALL));
        category.GetImages(TRUE).SetImageSize(CSize(32, 32));
        ASSERT_TRUE(category.GetImages(TRUE).LoadFromResourceId(IDB_TEST_LARGE));
        for (CUIXRibbonButton* p : {&both, &smallOnly, &labelOnly})
            p->SetParentCategory(&category);
    }
    // The last two arguments are the small and the large image index; -1 means that there is no
    // such image.
    CUIXRibbonButton both{ID_TEST_NEW, _T("New"), 0, 0};
    CUIXRibbonButton smallOnly{ID_TEST_FIND, _T("Find"), 1, -1};
    CUIXRibbonButton labelOnly{ID_TEST_PASTE, _T("Paste")};
};

// The three sizes from largest to smallest are regular, compact, intermediate. The element stores
// them as two flags, and regular is the state with both clear.
enum Mode { regular, compact, intermediate };

// Compact is asked first, so an element with both flags set would be reported as compact.
Mode ModeOf(const CUIXBaseRibbonElement& element)
{
    return element.IsCompactMode() ? compact : element.IsIntermediateMode() ? intermediate : regular;
}

// Writes both flags each time, so that at most one is set whatever mode the element was in before.
void SetMode(CUIXBaseRibbonElement& element, Mode mode)
{
    element.compactMode = mode == compact;
    element.intermediateMode = mode == intermediate;
}

// SetInitialMode picks the largest mode that the place allows: regular needs a large image, while
// a group or a one-row layout forces intermediate. A button with a label and no image stays
// compact even in one row.
TEST_F(SizeModes, InitialModeInAndOutOfGroupsAndOneRowLayouts)
{
    CUIXRibbonButtonsGroup group;
    struct Case
    {
        const char* what;
        CUIXRibbonButton* button;
        BOOL inGroup, oneRow;
        Mode mode;
    } cases[] = {
        {"large image: regular", &both, FALSE, FALSE, regular},
        {"small image: compact", &smallOnly, FALSE, FALSE, compact},
        {"label only: compact", &labelOnly, FALSE, FALSE, compact},
        {"in a group: intermediate", &both, TRUE, FALSE, intermediate},
        {"one row: intermediate", &smallOnly, FALSE, TRUE, intermediate},
        {"label only, one row: compact", &labelOnly, FALSE, TRUE, compact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.button->parentGroup = c.inGroup ? &group : NULL;
        // Starts from the smallest mode, so a result of regular or compact proves that
        // SetInitialMode cleared the old flag as well as setting the new one.
        SetMode(*c.button, intermediate);
        c.button->SetInitialMode(c.oneRow);
        EXPECT_EQ(c.mode, ModeOf(*c.button));
        // The buttons belong to the fixture and outlive the local group, so the pointer must be
        // cleared before the group goes out of scope.
        c.button->parentGroup = NULL;
    }
}

// StepSize moves one mode at a time: down from regular to compact to intermediate, up from
// intermediate to compact. A button that has a compact mode does not step from there to regular;
// SetInitialMode is what brings it back.
TEST_F(SizeModes, StepsDownAndUpAndCompacting)
{
    struct Case
    {
        const char* what;
        CUIXRibbonButton* button;
        Mode from;
        BOOL down;
        Mode to;
        BOOL compactable;
    } cases[] = {
        {"regular down", &both, regular, TRUE, compact, TRUE},
        {"compact down", &both, compact, TRUE, intermediate, TRUE},
        {"intermediate down stays", &both, intermediate, TRUE, intermediate, FALSE},
        {"intermediate up", &both, intermediate, FALSE, compact, FALSE},
        {"compact up stays", &both, compact, FALSE, compact, TRUE},
        {"regular up stays", &both, regular, FALSE, regular, TRUE},
        {"label only: compact down stays", &labelOnly, compact, TRUE, compact, FALSE},
        {"label only, regular: compacted", &labelOnly, regular, TRUE, compact, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetMode(*c.button, c.from);
        // Asked before the step because the answer depends on the current mode. It tells whether a
        // step down is possible, whichever way the row then steps: compact with a small image
        // gives TRUE, intermediate gives FALSE.
        EXPECT_EQ(c.compactable, c.button->CanBeCompacted());
        c.button->StepSize(c.down);
        EXPECT_EQ(c.to, ModeOf(*c.button));
    }
    // Up from intermediate without a compact mode returns to regular.
    CUIXRibbonButton imageOnly(ID_TEST_NEW, NULL, 0, 0);
    // With no label there is no compact mode to stop at, so one step up skips it.
    imageOnly.SetParentCategory(&category);
    SetMode(imageOnly, intermediate);
    imageOnly.StepSize(FALSE);
    EXPECT_EQ(regular, ModeOf(imageOnly));
    // A button with only a large image is always large and never compacted.
    CUIXRibbonButton largeOnly(ID_TEST_NEW, _T("Big"), -1, 0);
    largeOnly.SetParentCategory(&category);
    EXPECT_TRUE(largeOnly.IsAlwaysLarge());
    EXPECT_FALSE(largeOnly.CanBeCompacted());
}

// Two kinds of commands are hidden: those on the toolbar's non-permitted list and the placeholder
// id of the user tools. Such an element must take no room, or a gap would stay in its panel.
TEST_F(SizeModes, HiddenCommandsMeasureNothingInEveryMode)
{
    CClientDC dc(&ribbon);
    CUIXUserToolsManager tools(kToolsPlaceholder, kFirstTool, kLastTool);
    for (UINT id : {(UINT)ID_TEST_NEW, kToolsPlaceholder}) {
        SCOPED_TRACE(id);
        both.SetID(id);
        // Only the first id needs the list; the placeholder is hidden because a tools manager with
        // that id exists.
        const BOOL bNonPermitted = id == ID_TEST_NEW;
        if (bNonPermitted)
            CUIXToolBar::NonPermittedCommands.AddTail(id);
        for (Mode mode : {regular, compact, intermediate}) {
            SetMode(both, mode);
            EXPECT_EQ(CSize(0, 0), both.GetSize(&dc));
        }
        // The list is shared by the whole program. It is emptied before the counter-check below
        // and so that the command is not still hidden in later tests.
        if (bNonPermitted)
            CUIXToolBar::NonPermittedCommands.RemoveAll();
        both.SetID(ID_TEST_PASTE);
        SetMode(both, regular);
        // Counter-check with an ordinary command: the same button has a size again, so the zeros
        // came from the id and not from a missing image or font.
        EXPECT_NE(CSize(0, 0), both.GetSize(&dc));
    }
}

// The pixels of a text drawn by an element and by DrawText itself.
bool SameText(CUIXRibbonButton& element, LPCTSTR lpszText, LPCTSTR lpszExpected)
{
    const CRect rect(0, 0, 120, 20);
    // With DT_NOPREFIX, DrawText paints ampersands as ordinary characters, so if they are missing
    // from the output, the element took them out itself.
    const UINT uiFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    Canvas drawn(120, 20), expected(120, 20);
    CFont* pOld = drawn.dc.SelectObject(&g_uixGlobalData.fontRegular);
    expected.dc.SelectObject(&g_uixGlobalData.fontRegular);
    // A colour different from the one passed to the element, so that a colour left behind in the
    // DC shows up in the check after the call.
    drawn.dc.SetTextColor(RGB(0, 0, 255));
    element.DoDrawText(&drawn.dc, lpszText, rect, uiFormat, RGB(255, 0, 0));
    // The element's colour is for the call only.
    EXPECT_EQ(RGB(0, 0, 255), drawn.dc.GetTextColor());
    expected.dc.SetTextColor(RGB(255, 0, 0));
    expected.dc.DrawText(lpszExpected, -1, CRect(rect), uiFormat);
    drawn.dc.SelectObject(pOld);
    expected.dc.SelectObject(pOld);
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 120; x++)
            if (drawn.At(x, y) != expected.At(x, y))
                return false;
    // Two blank canvases would match as well; at least one pixel in the text colour proves that
    // something was drawn.
    return expected.Count(RGB(255, 0, 0)) > 0;
}

// For a search result the doubled ampersand becomes one and the single one disappears: "Cut &&
// &Paste" is drawn as "Cut & Paste". Another element passes its text on unchanged.
TEST(RibbonElement, SearchResultsDrawTheirTextWithoutMnemonics)
{
    CUIXRibbonButton result(ID_TEST_NEW, _T("Paste"));
    result.searchResult = TRUE;
    EXPECT_TRUE(SameText(result, _T("Cut && &Paste"), _T("Cut & Paste")));
    CUIXRibbonButton plain(ID_TEST_NEW, _T("Paste"));
    EXPECT_TRUE(SameText(plain, _T("Cut && &Paste"), _T("Cut && &Paste")));
}

TEST(RibbonElement, Copies)
{
    // The check mark goes with window-list entries and ids above them only.
    for (UINT id : {0xFEFFu, 0xFF00u, 0xFF05u}) {
        // The ids are the last one below the window-list range, its first one and one further in:
        // 0xFEFF drops the check mark, 0xFF00 and 0xFF05 keep it.
        CUIXRibbonButton source(id, _T("Entry"));
        source.checked = TRUE;
        CUIXRibbonButton copy;
        copy.CopyFrom(source);
        EXPECT_EQ(id >= 0xFF00, copy.IsChecked()) << std::hex << id;
    }

    // A copy of a copy records the first element of the chain.
    CUIXRibbonButton first(ID_TEST_NEW, _T("New"));
    // The caller owns the copy. The original it records is a plain pointer to an element that the
    // copy does not own, here one on the stack.
    std::unique_ptr<CUIXBaseRibbonElement> copy(first.CreateQATCopy());
    ASSERT_NE(nullptr, copy);
    EXPECT_TRUE(copy->IsKindOf(RUNTIME_CLASS(CUIXRibbonButton)));
    EXPECT_TRUE(copy->IsQATCopy());
    std::unique_ptr<CUIXBaseRibbonElement> copyOfCopy(copy->CreateQATCopy());
    EXPECT_EQ(&first, copy->GetOriginal());
    EXPECT_EQ(&first, copyOfCopy->GetOriginal());
    CUIXRibbonButton other;
    // Given a copy, SetOriginal records that copy's own original, so a chain cannot build up and
    // the result does not depend on the copy in between.
    other.SetOriginal(copy.get());
    EXPECT_EQ(&first, other.GetOriginal());

    // Custom copies: a missing label comes from the tooltip, a missing tooltip from the label.
    CUIXRibbonButton tipOnly(ID_TEST_FIND, NULL);
    tipOnly.SetToolTipText(_T("Find it"));
    std::unique_ptr<CUIXBaseRibbonElement> tipCopy(tipOnly.CreateCustomCopy());
    EXPECT_EQ(CString(_T("Find it")), tipCopy->GetText());
    std::unique_ptr<CUIXBaseRibbonElement> labelCopy(first.CreateCustomCopy());
    EXPECT_EQ(CString(_T("New")), labelCopy->toolTip);
    // A custom copy is independent: unlike the quick-access copies above, it is not marked as a
    // copy of another element.
    EXPECT_FALSE(labelCopy->IsQATCopy());

    // Copy kinds 1 and 2 make a check box and a radio button.
    const struct
    {
        int kind;
        CRuntimeClass* pClass;
    } kinds[] = {{1, RUNTIME_CLASS(CUIXRibbonCheckBox)}, {2, RUNTIME_CLASS(CUIXRibbonRadioButton)}};
    for (const auto& k : kinds) {
        CUIXRibbonButton button(ID_TEST_PASTE, _T("Option"));
        button.SetCopyKind(k.kind);
        std::unique_ptr<CUIXBaseRibbonElement> kindCopy(button.CreateQATCopy());
        ASSERT_NE(nullptr, kindCopy);
        // The class is compared exactly, since IsKindOf would also accept a derived class and
        // could confuse the two kinds.
        EXPECT_EQ(k.pClass, kindCopy->GetRuntimeClass());
        EXPECT_EQ(&button, kindCopy->GetOriginal());
        EXPECT_EQ(CString(_T("Option")), kindCopy->GetText());
    }
    CUIXRibbonButton oddKind(ID_TEST_PASTE, _T("Odd"));
    oddKind.SetCopyKind(3);
    // An unknown kind gives a null pointer and not a plain button, so callers have to check the
    // result.
    EXPECT_EQ(nullptr, oddKind.CreateQATCopy());
}

// The copy duplicates the sub-items instead of sharing them. With shared pointers, both owners
// would delete the same objects.
TEST(RibbonElement, QuickAccessCopyOwnsItsSubItemCopies)
{
    CUIXRibbonButton source(ID_TEST_NEW, _T("New"));
    // Sub-items are allocated with new and handed over; the button deletes them.
    source.AddSubItem(new CUIXRibbonButton(ID_TEST_FIND, _T("Find")));
    source.AddSubItem(new CUIXRibbonButton(ID_TEST_PASTE, _T("Paste")));
    CUIXRibbonButton* pCopy = (CUIXRibbonButton*)source.CreateQATCopy();
    ASSERT_EQ(2, pCopy->GetSubItems().GetSize());
    for (int i = 0; i < 2; i++) {
        EXPECT_NE(source.GetSubItems()[i], pCopy->GetSubItems()[i]);
        EXPECT_EQ(source.GetSubItems()[i]->GetID(), pCopy->GetSubItems()[i]->GetID());
    }
    // Deleted in mid-test on purpose: the source's sub-items are read afterwards and must have
    // survived the copy's destruction.
    delete pCopy;
    EXPECT_EQ(CString(_T("Find")), source.GetSubItems()[0]->GetText());
    EXPECT_EQ(CString(_T("Paste")), source.GetSubItems()[1]->GetText());
}

// A command string holds the description, then a line feed and the tooltip. Giving an element its
// rectangle loads both; when the string does not exist, the values already set remain.
TEST_F(Elements, TooltipsAndDescriptionsFromTheStrings)
{
    struct Case
    {
        UINT id;
        CString tip, description;
    } cases[] = {
        {ID_TEST_FIND, _T("Find & Replace"), _T("Finds and replaces text")},
        {ID_TEST_PROMPT, _T(""), _T("A prompt without a tip")},
        // No such string: what the element had stays.
        {ID_TEST_NEW + 100, _T("Own tip"), _T("Own description")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CUIXRibbonButton button(c.id, _T("Label"));
        // A shortcut in brackets would be appended to the tip, so it is switched off to compare
        // the bare text.
        button.shortcutInToolTip = FALSE;
        if (c.id == ID_TEST_NEW + 100) {
            button.SetDescription(_T("Own description"));
            button.OnAfterChangeRect(NULL);
            // Set after the rectangle change and followed by an explicit reload, so the row shows
            // that a failed load leaves the tip as well as the description in place.
            button.SetToolTipText(_T("Own tip"));
            button.UpdateTooltipInfo();
        } else {
            button.OnAfterChangeRect(NULL);
        }
        EXPECT_EQ(c.tip, button.GetToolTipText());
        EXPECT_EQ(c.description, button.GetDescription());
    }
    // Without resource tooltips nothing is loaded.
    CUIXRibbonButton noResource(ID_TEST_FIND, _T("Label"));
    noResource.resourceToolTip = FALSE;
    noResource.UpdateTooltipInfo();
    EXPECT_EQ(CString(_T("")), noResource.GetDescription());

    // A quick-access copy without tooltip shows its label without mnemonics.
    CUIXRibbonButton source(ID_TEST_PASTE + 100, _T("Cut && &Paste"));
    std::unique_ptr<CUIXBaseRibbonElement> copy(source.CreateQATCopy());
    copy->shortcutInToolTip = FALSE;
    EXPECT_EQ(CString(_T("Cut & Paste")), copy->GetToolTipText());

    // No tooltip while the element's popup is open.
    CUIXRibbonButton dropped(ID_TEST_FIND, _T("Find"));
    dropped.SetToolTipText(_T("Find"));
    // Setting the flag directly stands for an open popup; no window is needed for the check.
    dropped.droppedDown = TRUE;
    EXPECT_EQ(CString(_T("")), dropped.GetToolTipText());
}

// The key is looked up in the frame's accelerator table first and then in the active child's. New
// is bound in the frame alone and Find in the child alone, so each tip shows which table was used.
TEST_F(Elements, ShortcutFromTheFrameElseFromTheActiveChild)
{
    ACCEL frameKeys[] = {{FVIRTKEY | FCONTROL, 'N', ID_TEST_NEW}};
    ACCEL childKeys[] = {{FVIRTKEY | FCONTROL | FSHIFT, 'F', ID_TEST_FIND}};
    frame.m_hAccelTable = ::CreateAcceleratorTable(frameKeys, 1);
    // Allocated with new and not deleted here: an MDI child frame deletes itself when its window
    // is destroyed.
    CUIXMDIChildWnd* pChild = new CUIXMDIChildWnd;
    ASSERT_TRUE(pChild->Create(NULL, _T("Doc"), WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 200), &frame));
    pChild->m_hAccelTable = ::CreateAcceleratorTable(childKeys, 1);
    Pump();

    CUIXRibbonButton newButton(ID_TEST_NEW, _T("New"));
    Place(newButton, CRect(0, 30, 40, 90));
    newButton.SetToolTipText(_T("New"));
    // The key names are the keyboard layout's ("Ctrl" or "Control").
    CString strNewKeys, strFindKeys;
    CUIXKeyHelper(&frameKeys[0]).Format(strNewKeys);
    CUIXKeyHelper(&childKeys[0]).Format(strFindKeys);
    // Makes sure that the formatted key names the letter, so the expected tip below is not built
    // from an empty string.
    ASSERT_EQ(_T('N'), strNewKeys[strNewKeys.GetLength() - 1]);
    EXPECT_EQ(_T("New (") + strNewKeys + _T(")"), newButton.GetToolTipText());
    CUIXRibbonButton findButton(ID_TEST_FIND, _T("Find"));
    Place(findButton, CRect(40, 30, 80, 90));
    findButton.SetToolTipText(_T("Find"));
    EXPECT_EQ(_T("Find (") + strFindKeys + _T(")"), findButton.GetToolTipText());
    findButton.shortcutInToolTip = FALSE;
    EXPECT_EQ(CString(_T("Find")), findButton.GetToolTipText());
    // No key bound, no host: nothing appended.
    CUIXRibbonButton paste(ID_TEST_PASTE, _T("Paste"));
    paste.SetToolTipText(_T("Paste"));
    EXPECT_EQ(CString(_T("Paste")), paste.GetToolTipText());
    Place(paste, CRect(80, 30, 120, 90));
    EXPECT_EQ(CString(_T("Paste")), paste.GetToolTipText());

    ::DestroyAcceleratorTable(pChild->m_hAccelTable);
    // The test made the table, so it frees it; the handle is cleared so that the child does not
    // keep a dead one while it is being destroyed.
    pChild->m_hAccelTable = NULL;
    pChild->DestroyWindow();
    ::DestroyAcceleratorTable(frame.m_hAccelTable);
    frame.m_hAccelTable = NULL;
}

TEST_F(Elements, CommandsSentPostedAndForwarded)
{
    CUIXRibbonButton button(ID_TEST_NEW, _T("New"));
    Place(button, CRect(0, 30, 40, 90));
    // Set by hand as a click in progress would leave them, so that the checks below can see
    // NotifyCommand clear them.
    button.highlighted = button.pressed = TRUE;
    // A click sends: the frame has it at once, and the element is no longer hot or pressed.
    EXPECT_TRUE(button.NotifyCommand(FALSE));
    EXPECT_EQ(std::vector<UINT>{ID_TEST_NEW}, frame.commands);
    EXPECT_FALSE(button.IsHighlighted());
    EXPECT_FALSE(button.IsPressed());

    // The base's key tip and accessibility post: the command arrives with the message loop. (A button's own key
    // tip clicks it.)
    frame.commands.clear();
    // The qualified call bypasses the button's own override and reaches the base version.
    EXPECT_TRUE(button.CUIXBaseRibbonElement::OnKeyTip(FALSE));
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    EXPECT_EQ(S_OK, button.accDoDefaultAction(self));
    // Still empty before the loop runs; this is what tells posting from sending.
    EXPECT_TRUE(frame.commands.empty());
    Pump();
    EXPECT_EQ((std::vector<UINT>{ID_TEST_NEW, ID_TEST_NEW}), frame.commands);

    // A quick-access copy sends its source's command and loses its highlight.
    frame.commands.clear();
    std::unique_ptr<CUIXBaseRibbonElement> copy(button.CreateQATCopy());
    // With another id on the copy, the command that arrives shows whose id was used: the
    // original's, not the copy's.
    copy->SetID(ID_TEST_FIND);
    copy->highlighted = copy->focused = TRUE;
    EXPECT_TRUE(copy->NotifyCommand(FALSE));
    EXPECT_EQ(std::vector<UINT>{ID_TEST_NEW}, frame.commands);
    EXPECT_FALSE(copy->IsHighlighted());
    EXPECT_FALSE(copy->IsFocused());

    // No command, a disabled key tip, no target: nothing goes out.
    frame.commands.clear();
    // 0 and -1 both count as no command, and the result is the same for sending and posting.
    for (UINT id : {0u, (UINT)-1}) {
        CUIXRibbonButton none(id, _T("None"));
        Place(none, CRect(0, 0, 10, 10));
        EXPECT_FALSE(none.NotifyCommand(FALSE));
        EXPECT_FALSE(none.NotifyCommand(TRUE));
    }
    button.disabled = TRUE;
    EXPECT_FALSE(button.OnKeyTip(FALSE));
    CUIXRibbonButton unhosted(ID_TEST_NEW, _T("New"));
    EXPECT_FALSE(unhosted.NotifyCommand(FALSE));
    // A command posted by mistake would still be waiting in the queue, so the loop runs before the
    // list is checked.
    Pump();
    EXPECT_TRUE(frame.commands.empty());

    // An own command target takes the command instead of the frame.
    RecordingFrame target;
    ASSERT_TRUE(target.Create(NULL, _T("Target"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
    button.commandTarget = &target;
    // The button is still disabled from the key tip check, yet the command goes out: the key tip
    // path tests the disabled flag, NotifyCommand does not.
    EXPECT_TRUE(button.NotifyCommand(FALSE));
    EXPECT_EQ(std::vector<UINT>{ID_TEST_NEW}, target.commands);
    EXPECT_TRUE(frame.commands.empty());
}

// An entry carries its child's window handle in userData. While that window exists, the entry
// activates it and no command reaches the frame.
TEST_F(Elements, WindowListEntriesActivateTheirChild)
{
    CUIXMDIChildWnd* children[2];
    for (int i = 0; i < 2; i++) {
        children[i] = new CUIXMDIChildWnd;
        ASSERT_TRUE(children[i]->Create(NULL, i == 0 ? _T("First") : _T("Second"), WS_CHILD | WS_VISIBLE,
                                        CRect(10, 10, 300, 200), &frame));
    }
    Pump();
    // The child created last must be the active one, or activating the first would prove nothing.
    ASSERT_EQ(children[1], frame.MDIGetActive());
    // Minimized so that the entry has to restore the window as well as activate it.
    children[0]->ShowWindow(SW_MINIMIZE);
    Pump();

    CUIXRibbonButton entry(CUIXBaseRibbonElement::kWindowListCommand, _T("&1 First"));
    Place(entry, CRect(0, 30, 40, 50));
    entry.userData = (DWORD_PTR)children[0]->GetSafeHwnd();
    EXPECT_TRUE(entry.NotifyCommand(FALSE));
    EXPECT_EQ(children[0], frame.MDIGetActive());
    EXPECT_FALSE(children[0]->IsIconic());
    EXPECT_TRUE(frame.commands.empty());

    // Posted for a key tip.
    entry.userData = (DWORD_PTR)children[1]->GetSafeHwnd();
    EXPECT_TRUE(entry.NotifyCommand(TRUE));
    // Unchanged until the loop runs, since TRUE asks for the activation to be posted.
    EXPECT_EQ(children[0], frame.MDIGetActive());
    Pump();
    EXPECT_EQ(children[1], frame.MDIGetActive());

    // The child was closed meanwhile: an ordinary command.
    children[1]->DestroyWindow();
    children[0]->DestroyWindow();
    Pump();
    // userData still holds the handle of the second child. It no longer names a window, so the
    // entry's own id goes to the frame.
    EXPECT_TRUE(entry.NotifyCommand(FALSE));
    EXPECT_EQ(std::vector<UINT>{CUIXBaseRibbonElement::kWindowListCommand}, frame.commands);
}

// NotifyCommand looks for a tool with the element's id before it turns to the frame. Having a tool
// decides, not lying in the range, so an unused id of the range travels as a normal command.
TEST_F(Elements, UserToolsRunInsteadOfCommands)
{
    RecordingTool::runs = 0;
    CUIXUserToolsManager tools(kToolsPlaceholder, kFirstTool, kLastTool, RUNTIME_CLASS(RecordingTool));
    CUIXUserTool* pTool = tools.CreateNewTool();
    ASSERT_NE(nullptr, pTool);
    CUIXRibbonButton button(pTool->commandId, _T("Tool"));
    Place(button, CRect(0, 30, 40, 90));
    EXPECT_TRUE(button.NotifyCommand(FALSE));
    EXPECT_EQ(1, RecordingTool::runs);
    EXPECT_TRUE(frame.commands.empty());
    // An id of the range without a tool goes out as a command.
    button.SetID(kLastTool);
    EXPECT_TRUE(button.NotifyCommand(FALSE));
    EXPECT_EQ(std::vector<UINT>{kLastTool}, frame.commands);
    // Tools stay off the quick access toolbar, and so do reserved commands.
    button.SetID(pTool->commandId);
    EXPECT_FALSE(button.CanBeAddedToQAT());
    button.SetID(kToolsPlaceholder);
    EXPECT_FALSE(button.CanBeAddedToQAT());
    for (UINT id : {0u, (UINT)-1, 0xE110u, 0xF060u, 0xFF00u})
        EXPECT_FALSE(CUIXRibbonButton(id, _T("x")).CanBeAddedToQAT()) << std::hex << id;
    // Counter-check: an ordinary command is accepted, so the refusals above come from the ids.
    EXPECT_TRUE(CUIXRibbonButton(ID_TEST_NEW, _T("x")).CanBeAddedToQAT());
}

// An update handler changes the element through the command UI object: enabled state, check mark,
// radio mark and text. The text is split as in SetText, so "Brand new\nB" sets the label and the
// keys.
TEST_F(Elements, CommandUIThroughUpdateHandlers)
{
    CUIXRibbonCmdUI cmdUI;
    cmdUI.m_pOther = &ribbon;
    CUIXRibbonButton newButton(ID_TEST_NEW, _T("New"));
    Place(newButton, CRect(0, 30, 40, 90));
    frame.newEnabled = FALSE;
    frame.newCheck = 1;
    frame.newText = _T("Brand new\nB");
    // The last argument asks for the element to be disabled when no handler answers, which matters
    // for the table further down.
    newButton.OnUpdateCmdUI(&cmdUI, &frame, TRUE);
    EXPECT_TRUE(newButton.IsDisabled());
    EXPECT_TRUE(newButton.IsChecked());
    EXPECT_EQ(CString(_T("Brand new")), newButton.GetText());
    EXPECT_EQ(CString(_T("B")), newButton.GetKeys());
    // The same object serves one element after another, so it must not keep a pointer to the last
    // one, which may be gone by the next update.
    EXPECT_EQ(nullptr, cmdUI.element);

    CUIXRibbonButton findButton(ID_TEST_FIND, _T("Find"));
    Place(findButton, CRect(40, 30, 80, 90));
    frame.findRadio = TRUE;
    findButton.OnUpdateCmdUI(&cmdUI, &frame, FALSE);
    EXPECT_TRUE(findButton.radio);
    EXPECT_TRUE(findButton.IsChecked());
    EXPECT_FALSE(findButton.IsDisabled());
    frame.findRadio = FALSE;
    // A second update without the radio mark clears both flags, so the radio state follows the
    // latest answer and does not stick.
    findButton.OnUpdateCmdUI(&cmdUI, &frame, FALSE);
    EXPECT_FALSE(findButton.radio);
    EXPECT_FALSE(findButton.IsChecked());

    // Without a handler: disabled; never touched for system commands and window-list ids; tools stay enabled.
    CUIXUserToolsManager tools(kToolsPlaceholder, kFirstTool, kLastTool);
    // The ids test the borders of the exempt ranges: 0xF000 and 0xF1EF stay enabled, 0xF1F0 is
    // just past the end and is disabled like Paste. The tool id is exempt while the manager above
    // exists.
    struct Case
    {
        UINT id;
        BOOL disabled;
    } cases[] = {{ID_TEST_PASTE, TRUE}, {0xF000, FALSE}, {0xF1EF, FALSE}, {0xFF00, FALSE}, {0xFF10, FALSE},
                 {kFirstTool, FALSE}, {0xF1F0, TRUE}};
    for (const Case& c : cases) {
        CUIXRibbonButton button(c.id, _T("Item"));
        Place(button, CRect(0, 0, 10, 10));
        button.OnUpdateCmdUI(&cmdUI, &frame, TRUE);
        EXPECT_EQ(c.disabled, button.IsDisabled()) << std::hex << c.id;
    }
}

// The before-show message goes out on the first call after a drop-down opens. Repeats are held
// back until SetDroppedDown(NULL) ends that drop-down, which also reports -1 as the highlighted
// item.
TEST_F(Elements, BeforeShowOncePerDropDownAndHighlightOnClosing)
{
    CUIXRibbonButton button(ID_TEST_NEW, _T("New"));
    Place(button, CRect(0, 30, 40, 90));
    button.CUIXBaseRibbonElement::OnShowPopupMenu();
    button.CUIXBaseRibbonElement::OnShowPopupMenu();
    ASSERT_EQ(1u, frame.beforeShow.size());
    EXPECT_EQ(std::make_pair((WPARAM)0, (LPARAM)&button), frame.beforeShow[0]);
    // The popup closes: no list item highlighted, and the next drop-down tells again.
    button.SetDroppedDown(NULL);
    ASSERT_EQ(1u, frame.highlights.size());
    EXPECT_EQ(std::make_pair((WPARAM)-1, (LPARAM)&button), frame.highlights[0]);
    button.CUIXBaseRibbonElement::OnShowPopupMenu();
    EXPECT_EQ(2u, frame.beforeShow.size());
    button.NotifyHighlightListItem(5);
    EXPECT_EQ(std::make_pair((WPARAM)5, (LPARAM)&button), frame.highlights.back());
    // Without a ribbon window nothing is sent.
    CUIXRibbonButton unhosted(ID_TEST_NEW, _T("New"));
    unhosted.CUIXBaseRibbonElement::OnShowPopupMenu();
    // The call returns 0 and the frame's list does not grow, because an element without a ribbon
    // has nowhere to send.
    EXPECT_EQ(0, unhosted.NotifyHighlightListItem(1));
    EXPECT_EQ(2u, frame.beforeShow.size());
}

// FillAccData derives name, role, state, action and shortcut from the element's current flags. One
// data object is reused throughout, so values from an earlier fill must be overwritten or emptied.
TEST_F(Elements, Accessibility)
{
    // The tab's keys come first in a shortcut: H for the tab and V for the button give "Alt, H,
    // V".
    category.GetTab().SetKeys(_T("H"));
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    UIX_ACCESSIBILITY_DATA data;

    CUIXRibbonButton paste(ID_TEST_PASTE, _T("Cut && &Paste\nV"));
    paste.SetParentCategory(&category);
    Place(paste, CRect(10, 30, 50, 90));
    paste.FillAccData(&ribbon, &data);
    // The accessible name drops every ampersand, the doubled one too, which leaves two blanks; a
    // tooltip would keep one ampersand.
    EXPECT_EQ(CString(_T("Cut  Paste")), data.name);
    EXPECT_EQ(ROLE_SYSTEM_PUSHBUTTON, data.role);
    EXPECT_EQ(CString(_T("Press")), data.defaultAction);
    EXPECT_EQ(CString(_T("Alt, H, V")), data.keyboardShortcut);
    EXPECT_EQ(STATE_SYSTEM_FOCUSABLE, data.state);
    CRect rectScreen(10, 30, 50, 90);
    ribbon.ClientToScreen(rectScreen);
    EXPECT_EQ(rectScreen, CRect(data.location));
    long x = 0, y = 0, cx = 0, cy = 0;
    EXPECT_EQ(S_OK, paste.accLocation(&x, &y, &cx, &cy, self));
    // accLocation answers with a corner and a size, not with two corners, so the rectangle is
    // rebuilt from both before it is compared.
    EXPECT_EQ(rectScreen, CRect(CPoint(x, y), CSize(cx, cy)));

    paste.checked = paste.disabled = paste.highlighted = TRUE;
    paste.FillAccData(&ribbon, &data);
    EXPECT_EQ((DWORD)(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_CHECKED | STATE_SYSTEM_UNAVAILABLE |
                      STATE_SYSTEM_FOCUSED),
              (DWORD)data.state);

    // A menu item in a popup: its mnemonic is the shortcut.
    CUIXRibbonButton item(ID_TEST_FIND, _T("&Find"));
    item.SetParentMenu(&menuBar);
    item.FillAccData(NULL, &data);
    EXPECT_EQ(ROLE_SYSTEM_MENUITEM, data.role);
    EXPECT_EQ(CString(_T("Execute")), data.defaultAction);
    EXPECT_EQ(CString(_T("Alt, F")), data.keyboardShortcut);
    // Reporting the mnemonic does not store it as the element's keys, unlike measuring the key
    // tip.
    EXPECT_EQ(CString(_T("")), item.GetKeys());

    // A button with a menu, its drop-down open.
    CUIXRibbonButton menuButton(ID_TEST_NEW, _T("New"));
    HMENU hMenu = ::CreatePopupMenu();
    menuButton.SetMenu(hMenu, TRUE, FALSE, TRUE);
    menuButton.droppedDown = TRUE;
    menuButton.FillAccData(NULL, &data);
    EXPECT_EQ(ROLE_SYSTEM_BUTTONDROPDOWN, data.role);
    EXPECT_EQ(CString(_T("Close")), data.defaultAction);
    EXPECT_TRUE(data.state & STATE_SYSTEM_HASPOPUP);
    EXPECT_TRUE(data.state & STATE_SYSTEM_PRESSED);
    menuButton.droppedDown = FALSE;
    menuButton.FillAccData(NULL, &data);
    EXPECT_EQ(CString(_T("Open")), data.defaultAction);
    // The command part under the mouse: a plain button.
    menuButton.highlighted = menuButton.cursorInCommandPart = TRUE;
    menuButton.FillAccData(NULL, &data);
    EXPECT_EQ(CString(_T("Press")), data.defaultAction);
    EXPECT_FALSE(data.state & STATE_SYSTEM_HASPOPUP);

    CUIXRibbonSeparator separator;
    separator.FillAccData(NULL, &data);
    EXPECT_EQ(CString(_T("Separator")), data.name);
    EXPECT_EQ(ROLE_SYSTEM_SEPARATOR, data.role);
    EXPECT_EQ(0, data.state);
    EXPECT_EQ(CString(_T("")), data.defaultAction);

    // Argument errors and the answers without windows.
    EXPECT_EQ(E_INVALIDARG, paste.accLocation(NULL, &y, &cx, &cy, self));
    EXPECT_EQ(E_INVALIDARG, paste.get_accParent(NULL));
    EXPECT_EQ(E_INVALIDARG, paste.accHitTest(0, 0, NULL));
    // A non-null start value shows that the method really writes NULL when there is no parent to
    // hand out.
    IDispatch* pParent = (IDispatch*)1;
    EXPECT_EQ(S_FALSE, paste.get_accParent(&pParent));
    EXPECT_EQ(nullptr, pParent);
    VARIANT hit;
    ::VariantInit(&hit);
    // x and y still hold the top left corner from accLocation, so one pixel further in lies inside
    // the button.
    EXPECT_EQ(S_OK, paste.accHitTest(x + 1, y + 1, &hit));
    EXPECT_EQ(VT_I4, hit.vt);
    EXPECT_EQ(CHILDID_SELF, hit.lVal);
    EXPECT_EQ(S_FALSE, item.accLocation(&x, &y, &cx, &cy, self));
}

// AddToListBox returns the index of the entry, or -1 when the element is refused. The first loop
// covers the refused ids: no command, reserved ids, a non-permitted command, a user tool and the
// tools placeholder.
TEST_F(Elements, CustomizationListBoxEligibilityAndDuplicates)
{
    CUIXRibbonCommandsListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 200, 200), &frame, 300));
    CUIXUserToolsManager tools(kToolsPlaceholder, kFirstTool, kLastTool);
    CUIXToolBar::NonPermittedCommands.AddTail(ID_TEST_PROMPT);
    for (UINT id : {0u, (UINT)-1, 0xE110u, 0xE11Fu, (UINT)ID_TEST_PROMPT, kFirstTool, kToolsPlaceholder}) {
        CUIXRibbonButton button(id, _T("Item"));
        EXPECT_EQ(-1, button.AddToListBox(&list, FALSE)) << std::hex << id;
    }
    // Emptied at once, because the list is shared and would otherwise keep hiding the command in
    // later tests.
    CUIXToolBar::NonPermittedCommands.RemoveAll();
    EXPECT_EQ(0, list.GetCount());

    // The text is the tooltip from the strings, else the label, without mnemonics.
    CUIXRibbonButton find(ID_TEST_FIND, _T("Label"));
    CUIXRibbonButton label(ID_TEST_NEW + 100, _T("&Own label"));
    EXPECT_EQ(0, find.AddToListBox(&list, FALSE));
    EXPECT_EQ(1, label.AddToListBox(&list, FALSE));
    CString str;
    list.GetText(0, str);
    EXPECT_EQ(CString(_T("Find & Replace")), str);
    list.GetText(1, str);
    EXPECT_EQ(CString(_T("Own label")), str);
    // The entry stores a pointer to the element and not a copy, so the element must outlive the
    // list's use of it.
    EXPECT_EQ((DWORD_PTR)&find, list.GetItemData(0));

    // A command listed by an element without a menu is not listed again.
    CUIXRibbonButton again(ID_TEST_FIND, _T("Again"));
    EXPECT_EQ(-1, again.AddToListBox(&list, FALSE));
    // One listed by an element with a menu does not block it, unless the list checks duplicates.
    CUIXRibbonButton withMenu(ID_TEST_PASTE, _T("Paste"));
    withMenu.SetMenu(::CreatePopupMenu(), TRUE, FALSE, TRUE);
    EXPECT_EQ(2, withMenu.AddToListBox(&list, FALSE));
    CUIXRibbonButton plainPaste(ID_TEST_PASTE, _T("Paste"));
    // With this switch on, an entry with a menu blocks the same command too; with it off, the
    // plain button is added behind it as entry 3.
    list.checkDuplicates = TRUE;
    EXPECT_EQ(-1, plainPaste.AddToListBox(&list, FALSE));
    list.checkDuplicates = FALSE;
    EXPECT_EQ(3, plainPaste.AddToListBox(&list, FALSE));

    // Deep: the sub-items with commands follow, unless the button keeps them off lists.
    CUIXRibbonButton parent(ID_TEST_NEW, _T("New"));
    parent.AddSubItem(new CUIXRibbonButton(kSubOne, _T("Sub one")));
    parent.AddSubItem(new CUIXRibbonButton(0, _T("No command")));
    parent.AddSubItem(new CUIXRibbonButton(kSubTwo, _T("Sub two")));
    // The parent becomes entry 4 and the two sub-items with commands 5 and 6; the one with id 0 is
    // skipped. The result is the index of the last entry added, so 6 goes with a count of 7.
    EXPECT_EQ(6, parent.AddToListBox(&list, TRUE));
    EXPECT_EQ(7, list.GetCount());
    // The elements are declared after the list and die before it, so the window goes first while
    // the stored pointers are still valid.
    list.DestroyWindow();
}

// AddToGrid builds one row for the element and rows for its sub-items with commands, each row
// holding a pointer to its element. Under a parent row the sub-items nest below the new row,
// collapsed.
TEST_F(Elements, CustomizationGridRowsWithCollapsedSubRows)
{
    CUIXGridCtrl grid;
    ASSERT_TRUE(grid.Create(WS_CHILD, CRect(0, 0, 300, 200), &frame, 301));
    grid.InsertColumn(0, _T("Command"), 200);
    CUIXRibbonButton parent(ID_TEST_NEW, _T("New"));
    parent.AddSubItem(new CUIXRibbonButton(kSubOne, _T("Sub one")));
    parent.AddSubItem(new CUIXRibbonSeparator);
    parent.AddSubItem(new CUIXRibbonButton(kSubTwo, _T("Sub two")));

    CUIXGridRow* pGroup = new CUIXGridRow(_T("Group"));
    grid.AddRow(pGroup, FALSE);
    CUIXGridRow* pRow = parent.AddToGrid(&grid, pGroup);
    ASSERT_NE(nullptr, pRow);
    EXPECT_EQ((DWORD_PTR)&parent, pRow->GetData());
    EXPECT_EQ(pGroup, pRow->GetParent());
    // The tooltip from the strings.
    EXPECT_EQ(CString(_T("New Document")), CString((LPCTSTR)(_bstr_t)pRow->ItemAt(0)->GetValue()));
    ASSERT_EQ(2, pRow->GetSubRowCount());
    // The separator gets no row, so the positions differ: sub-row 1 belongs to sub-item 2.
    EXPECT_EQ((DWORD_PTR)parent.GetSubItems()[2], pRow->GetSubRow(1)->GetData());
    EXPECT_FALSE(pRow->IsExpanded());
    // The same command again under the same parent: refused; separators never enter grids.
    CUIXRibbonButton again(ID_TEST_NEW, _T("Again"));
    EXPECT_EQ(nullptr, again.AddToGrid(&grid, pGroup));
    CUIXRibbonSeparator separator;
    // Given a valid command on purpose, so that the refusal comes from being a separator and not
    // from a missing id.
    separator.SetID(ID_TEST_FIND);
    EXPECT_EQ(nullptr, separator.AddToGrid(&grid, NULL));
    // Without a parent row the sub-items go to the top level.
    CUIXRibbonButton top(ID_TEST_FIND, _T("Find"));
    top.AddSubItem(new CUIXRibbonButton(kSubOne + 10, _T("Sub")));
    const int nBefore = grid.GetRowCount();
    ASSERT_NE(nullptr, top.AddToGrid(&grid, NULL));
    // Two more rows: the button itself and its sub-item, which stands beside it and not below it.
    EXPECT_EQ(nBefore + 2, grid.GetRowCount());
    grid.DestroyWindow();
}

} // namespace
