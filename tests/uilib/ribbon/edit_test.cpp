// The ribbon edit on a ribbon over a library MDI frame: its sizes by font and display scale, its rich edit box
// made at the first layout over the element's box with the clear button of a search box, the text and change
// reason shared with the other edits of its command, committing on Enter and on a click outside, and its
// accessibility roles, and the prompt an empty idle box shows (read from the screen).
#include "UIXRibbonEdit.h"
#include "UIXRibbonEditCtrl.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenu.h"

#include "canvas_testing.h"
#include "ribbon_testing.h"

#include <oleacc.h>

namespace {

// An edit that counts its redraws.
class CountingEdit : public CUIXRibbonEdit
{
public:
    CountingEdit(UINT nID, int nWidth) : CUIXRibbonEdit(nID, nWidth) {}
    void Redraw() override
    {
        // The count goes up before the base class draws, so it holds the calls made to Redraw,
        // whether or not the base ends up painting anything.
        redraws++;
        CUIXRibbonEdit::Redraw();
    }
    int redraws = 0;
};

// Fixture for the tests below. Those that need the real box window go through LayOut; those that
// only need the element to have a rectangle call Place alone and work without a box.
class EditTest : public RibbonHost
{
protected:
    void LayOut(CUIXRibbonEdit& edit, const CRect& rect)
    {
        Place(edit, rect);
        CClientDC dc(&ribbon);
        // Placing the element only gives it its rectangle. This call is what creates, moves, shows
        // or hides the box and its buttons, so a changed rectangle has no effect on them until it
        // runs.
        edit.OnAfterChangeRect(&dc);
    }
    // Gives a child window's rectangle in its parent's client coordinates. The elements'
    // rectangles are in the ribbon's client coordinates too, so the two can be compared directly.
    static CRect ChildRect(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(rect);
        pWnd->GetParent()->ScreenToClient(rect);
        return rect;
    }
};

} // namespace

TEST_F(EditTest, TheHeightFollowsTheFontAndTheCategoryImagesAndTheBoxTheDisplayScale)
{
    LoadTestStrips(category);
    struct Case
    {
        int fontHeight;
        int vertMargin;
        // The text height plus the margin above and below, less one: 14 + 2 * 4 - 1 = 21 for the
        // small font and 24 + 2 * 2 - 1 = 27 for the large one.
        int height;
    };
    // Text 13 is taken as 14: (16 - 14 + 6) / 2 = 4 round it; text 24 leaves (16 - 24 + 6) / 2 = -1, so 2.
    for (const Case& c : {Case{13, 4, 14 + 8 - 1}, Case{24, 2, 24 + 4 - 1}}) {
        CUIXRibbonEdit edit(ID_TEST_FIND, 100);
        edit.SetParentCategory(&category);
        CFont font;
        // A positive height asks for the cell height, which is what tmHeight reports; a negative
        // one would ask for the character height and the numbers of the table would not hold.
        ASSERT_TRUE(font.CreateFont(c.fontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                                    _T("Tahoma")));
        Canvas canvas(10, 10);
        CFont* pOld = canvas.dc.SelectObject(&font);
        TEXTMETRIC tm = {};
        canvas.dc.GetTextMetrics(&tm);
        // The font mapper may choose a font of another height, so the test stops here rather than
        // compare sizes worked out for a different text height.
        ASSERT_EQ(c.fontHeight, tm.tmHeight);
        EXPECT_EQ(CSize(100, c.height), edit.GetCompactSize(&canvas.dc)) << c.fontHeight;
        EXPECT_EQ(c.vertMargin, edit.GetMargin().cy);

        // The label is set only now, so the sizes checked above are those of an edit without one,
        // where the compact width is just the 100 of the box.
        edit.SetText(_T("Find"));
        const CSize sizeCompact = edit.GetCompactSize(&canvas.dc);
        const int cxLabel = canvas.dc.GetTextExtent(_T("Find")).cx;
        EXPECT_EQ(cxLabel + 4, edit.labelWidth) << "the label and its margins before the box";
        EXPECT_EQ(100 + edit.labelWidth, sizeCompact.cx);
        EXPECT_EQ(100, edit.GetIntermediateSize(&canvas.dc).cx) << "the box alone";
        // The font has to leave the device context before it is destroyed at the end of the pass,
        // since GDI does not delete an object that is still selected.
        canvas.dc.SelectObject(pOld);
    }

    CUIXRibbonEdit edit(ID_TEST_FIND, 100);
    // The scale is global and shared with the other tests, so both values are changed for this
    // scope only.
    ScopedValue<BOOL> scalingOn(g_uixGlobalData.dpiScalingOn, TRUE);
    ScopedValue<double> scale(g_uixGlobalData.dpiScale, 1.25);
    // 100 * 1.25 = 125. With unscaledWidth set the same box stays at 100, and at a scale of 1.0 it
    // is 100 without the flag as well.
    EXPECT_EQ(125, edit.GetBoxWidth());
    edit.unscaledWidth = TRUE;
    EXPECT_EQ(100, edit.GetBoxWidth());
    edit.unscaledWidth = FALSE;
    g_uixGlobalData.dpiScale = 1.0;
    EXPECT_EQ(100, edit.GetBoxWidth());
}

TEST_F(EditTest, TheFirstLayoutPutsARichEditOverTheBoxAndASearchBoxItsClearButton)
{
    CUIXRibbonEdit edit(ID_TEST_FIND, 100, _T("Find"));
    // Has to be set before the layout, because the clear button is made there together with the
    // box.
    edit.searchMode = TRUE;

    LayOut(edit, CRect(10, 10, 200, 32));

    CUIXRibbonEditCtrl* pBox = edit.GetEditCtrl();
    ASSERT_NE(nullptr, pBox);
    TCHAR szClass[32] = {};
    ::GetClassName(pBox->GetSafeHwnd(), szClass, 32);
    EXPECT_STREQ(_T("RichEdit20W"), szClass);
    // The box is a child of the ribbon itself, which is why ChildRect gives its place in the same
    // coordinates as the rectangle passed to LayOut.
    EXPECT_EQ(&ribbon, pBox->GetParent());
    EXPECT_TRUE(pBox->IsWindowVisible());
    // The box: the last 100 pixels, inside the margins, with the clear button's square (the element's height)
    // kept free at the right.
    EXPECT_EQ(CRect(102, 13, 176, 29), ChildRect(pBox));
    // The element is 22 high, so the button takes 178 to 200. The box has 100 to 178 left, and 2
    // pixels off each side and 3 off the top and bottom give 102, 13, 176, 29. The element
    // remembers the same rectangle its window got.
    EXPECT_EQ(CRect(102, 13, 176, 29), edit.editRect);
    CUIXClearButton* pClear = edit.GetClearButton();
    ASSERT_NE(nullptr, pClear);
    // The square from (178, 10) to (200, 32) shrunk by 1 on each side.
    EXPECT_EQ(CRect(179, 11, 199, 31), ChildRect(pClear));
    EXPECT_FALSE(pClear->IsWindowVisible()) << "nothing to clear";

    pBox->SetWindowText(_T("ribbon"));
    EXPECT_EQ(CString(_T("ribbon")), edit.GetEditText()) << "typing reaches the element";
    EXPECT_TRUE(pClear->IsWindowVisible());

    ::SendMessage(pClear->GetSafeHwnd(), BM_CLICK, 0, 0);
    // BM_CLICK presses and releases the button inside the SendMessage call, so the result can be
    // read without pumping. The text has to go from the element and from the window alike.
    EXPECT_TRUE(edit.GetEditText().IsEmpty());
    CString strBox;
    pBox->GetWindowText(strBox);
    EXPECT_TRUE(strBox.IsEmpty());
    EXPECT_FALSE(pClear->IsWindowVisible());

    // With text present the clear button would be visible, so its being hidden below can only come
    // from the empty rectangle.
    edit.SetEditText(_T("again"));
    LayOut(edit, CRect(0, 0, 0, 0));
    EXPECT_FALSE(pBox->IsWindowVisible());
    EXPECT_FALSE(pClear->IsWindowVisible());
    EXPECT_EQ(pBox, edit.GetEditCtrl()) << "hidden, not destroyed";
}

TEST_F(EditTest, TheTextAndItsReasonReachEveryEditOfTheCommandAndOnlyAChangeRedraws)
{
    CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Panel"));
    // The other edits of a command are looked up through the ribbon's categories and panels, so
    // the panel has to be in the category before the text is set.
    category.panels.Add(pPanel);
    CountingEdit* pSource = new CountingEdit(ID_TEST_FIND, 80);
    CountingEdit* pCopy = new CountingEdit(ID_TEST_FIND, 80);
    CountingEdit* pOther = new CountingEdit(ID_TEST_NEW, 80);
    for (CountingEdit* pEdit : {pSource, pCopy, pOther}) {
        pPanel->Add(pEdit);
        Place(*pEdit, CRect(0, 0, 100, 22));
    }

    // The reason is set first because SetEditText passes it on together with the text; set
    // afterwards it would stay with this edit alone.
    pSource->changeReason = CUIXRibbonEdit::changeEnter;
    pSource->SetEditText(_T("shared"));
    EXPECT_EQ(CString(_T("shared")), pCopy->GetEditText());
    EXPECT_EQ(CUIXRibbonEdit::changeEnter, pCopy->changeReason);
    EXPECT_TRUE(pOther->GetEditText().IsEmpty());
    // One change draws each of the two edits exactly once: handing the text to the copy does not
    // come back to the source as a second change.
    EXPECT_EQ(1, pSource->redraws);
    EXPECT_EQ(1, pCopy->redraws);

    pSource->changeReason = CUIXRibbonEdit::changeSpin;
    pSource->SetEditText(_T("shared"));
    EXPECT_EQ(1, pSource->redraws) << "the same text again draws nothing";
    EXPECT_EQ(1, pCopy->redraws);
    EXPECT_EQ(CUIXRibbonEdit::changeSpin, pCopy->changeReason) << "but the reason still travels";

    CUIXRibbonEdit quickAccess;
    // A copy takes the current text and the box width as well, so it shows the same value from the
    // start.
    quickAccess.CopyFrom(*pSource);
    EXPECT_EQ(CString(_T("shared")), quickAccess.GetEditText());
    EXPECT_EQ(80, quickAccess.boxWidth);
    // Emptying the array drops the pointer without deleting the panel, so the category is left
    // with no pointer to it when the next line deletes it.
    category.panels.RemoveAll();
    delete pPanel;
}

TEST_F(EditTest, EnterCommitsOnceAndAClickOutsideEndsEditingWithACommit)
{
    CUIXRibbonEdit edit(ID_TEST_FIND, 100);
    LayOut(edit, CRect(10, 10, 200, 32));
    CUIXRibbonEditCtrl* pBox = edit.GetEditCtrl();
    ASSERT_NE(nullptr, pBox);
    // FALSE tells the caller that the click meant nothing to this edit; the same call returns TRUE
    // further down, once the box is being edited.
    EXPECT_FALSE(edit.OnClickOutside(CPoint(300, 50))) << "not editing";

    // SetFocus delivers the focus message before it returns, so the editing state can be checked
    // at once.
    pBox->SetFocus();
    ASSERT_TRUE(edit.IsEditing());
    EXPECT_TRUE(edit.IsHighlighted());
    pBox->SetWindowText(_T("typed"));
    // The key is handed straight to PreTranslateMessage, where the message loop would offer it
    // first. TRUE means it was used up and must not be dispatched to the rich edit.
    MSG msg = {pBox->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0};
    EXPECT_TRUE(pBox->PreTranslateMessage(&msg));
    // The command is posted, not sent, so the frame sees it only after the queue has been emptied.
    Pump();
    EXPECT_EQ(std::vector<UINT>{ID_TEST_FIND}, frame.commands) << "posted once; the focus-out adds nothing";
    EXPECT_EQ(CUIXRibbonEdit::changeEnter, edit.changeReason);
    EXPECT_FALSE(edit.IsEditing());
    EXPECT_EQ(CString(_T("typed")), edit.GetEditText());

    // Cleared so that the second commit is counted on its own; otherwise the list would hold two
    // entries and hide which step posted them.
    frame.commands.clear();
    pBox->SetFocus();
    ASSERT_TRUE(edit.IsEditing());
    EXPECT_TRUE(edit.OnClickOutside(CPoint(300, 50)));
    Pump();
    EXPECT_FALSE(edit.IsEditing());
    EXPECT_EQ(std::vector<UINT>{ID_TEST_FIND}, frame.commands);
    EXPECT_EQ(CUIXRibbonEdit::changeFocusLost, edit.changeReason);
}

TEST_F(EditTest, AccessibilityCallsTheBoxEditableTextAndItsDropPartAPushButton)
{
    CUIXRibbonEdit edit(ID_TEST_FIND, 100, _T("Find"));
    // Placed without a layout: the accessibility data comes from the element, and no box window is
    // needed for it.
    Place(edit, CRect(10, 10, 200, 32));
    edit.SetEditText(_T("value"));
    UIX_ACCESSIBILITY_DATA data;
    edit.FillAccData(&ribbon, &data);
    EXPECT_EQ(ROLE_SYSTEM_TEXT, data.role);
    EXPECT_EQ(CString(_T("value")), data.value);

    edit.highlighted = TRUE;
    // The role changes to a push button while the element is highlighted with the cursor in its
    // menu part. The focus flag set below is expected as the only state bit, since the comparison
    // is for equality.
    edit.cursorInMenuPart = TRUE;
    edit.focused = TRUE;
    // Emptied so that nothing left from the first call can satisfy the checks on the second.
    data.Clear();
    edit.FillAccData(&ribbon, &data);
    EXPECT_EQ(ROLE_SYSTEM_PUSHBUTTON, data.role);
    EXPECT_EQ(STATE_SYSTEM_FOCUSED, data.state);
}

TEST_F(EditTest, ACustomizationListRowShowsAMockBoxWithATextCursorOrADropButton)
{
    CUIXRibbonEdit edit(ID_TEST_FIND, 100, _T("Find"));
    // Set to TRUE so that the check at the end of the loop can tell a restored flag from one the
    // drawing left changed.
    edit.disabled = TRUE;
    const CRect rectRow(0, 0, 200, 20);
    // The mock box is the row's last 40 pixels shrunk by 1; the cursor's stem runs down its middle.
    const CRect rectBox(161, 1, 199, 19);
    // The middle of 164 to 196 is 180. The cursor's bar crosses the stem at the top, so the point
    // 3 pixels to the left, 177, is black at height 4 as well.
    const int xStem = CRect(164, 4, 196, 15).CenterPoint().x;
    for (BOOL bDropDown : {FALSE, TRUE}) {
        edit.dropDownButton = bDropDown;
        // A fresh canvas for each pass, so the text cursor drawn in the first cannot be found in
        // the second, where a drop button is expected in its place.
        Canvas canvas(200, 20);
        edit.OnDrawOnList(&canvas.dc, _T("Find"), 20, rectRow, FALSE, FALSE);
        EXPECT_EQ(!bDropDown, canvas.At(xStem, 10) == RGB(0, 0, 0)) << bDropDown;
        EXPECT_EQ(!bDropDown, canvas.At(xStem - 3, 4) == RGB(0, 0, 0)) << "the top bar, " << bDropDown;
        EXPECT_NE(RGB(255, 255, 255), canvas.At(rectBox.left, 10)) << "the box is framed";
        EXPECT_TRUE(edit.disabled) << "the state is put back";
        // Drawing the mock drop button must not leave a menu rectangle behind, as the row's
        // coordinates mean nothing on the ribbon.
        EXPECT_TRUE(edit.menuRect.IsRectEmpty());
    }
}

namespace {

// The thread's view of a modifier key, as the box reads it with GetKeyState, for one scope.
class ThreadKey
{
public:
    explicit ThreadKey(BYTE vk) : m_vk(vk)
    {
        ::GetKeyboardState(m_saved);
        BYTE state[256];
        memcpy(state, m_saved, sizeof(state));
        // The high bit marks a key as held down. GetKeyState reads this table of the thread, so
        // the box sees the modifier although no key message was sent.
        state[vk] = 0x80;
        ::SetKeyboardState(state);
    }
    // Puts back the whole table, so the key is up again when the scope ends, also when a failed
    // assertion leaves it early.
    ~ThreadKey() { ::SetKeyboardState(m_saved); }

private:
    BYTE m_vk;
    // One byte for each of the 256 virtual keys, the size GetKeyboardState and SetKeyboardState
    // require.
    BYTE m_saved[256];
};

TEST_F(EditTest, EscapePutsBackTheTextTheBoxHadWhenItGotTheFocus)
{
    CUIXRibbonEdit edit(ID_TEST_FIND, 100);
    LayOut(edit, CRect(10, 10, 200, 32));
    CUIXRibbonEditCtrl* pBox = edit.GetEditCtrl();
    ASSERT_NE(nullptr, pBox);
    // The order matters: the text present when the focus arrives is the one Escape returns to, so
    // "before" is set ahead of SetFocus and "typed over" after it.
    pBox->SetWindowText(_T("before"));
    pBox->SetFocus();
    pBox->SetWindowText(_T("typed over"));
    MSG msg = {pBox->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0};
    EXPECT_TRUE(pBox->PreTranslateMessage(&msg));
    Pump();
    CString strText;
    pBox->GetWindowText(strText);
    EXPECT_EQ(CString(_T("before")), strText);
    EXPECT_FALSE(edit.IsEditing());
    // The focus-out that follows commits the restored text.
    EXPECT_EQ(CString(_T("before")), edit.GetEditText());
    EXPECT_EQ(CUIXRibbonEdit::changeFocusLost, edit.changeReason);
}

TEST_F(EditTest, ClipboardKeysStayInTheBoxAndTabOnlyWithTheKeyboardFocus)
{
    CUIXRibbonEdit edit(ID_TEST_FIND, 100);
    LayOut(edit, CRect(10, 10, 200, 32));
    CUIXRibbonEditCtrl* pBox = edit.GetEditCtrl();
    ASSERT_NE(nullptr, pBox);
    pBox->SetFocus();
    pBox->SetWindowText(_T("abc"));
    // Selects the whole text, so the cut below empties the box and puts all of "abc" on the
    // clipboard.
    pBox->SetSel(0, -1);
    {
        ThreadKey shift(VK_SHIFT);
        EXPECT_TRUE(pBox->ProcessClipboardKeys(VK_DELETE)) << "Shift+Delete cuts";
    }
    CString strText;
    pBox->GetWindowText(strText);
    EXPECT_TRUE(strText.IsEmpty());
    {
        // Relies on the cut just above: the pasted "abc" comes from the clipboard it filled. Each
        // key has its own scope so that Shift is up again before Ctrl goes down.
        ThreadKey shift(VK_SHIFT);
        EXPECT_TRUE(pBox->ProcessClipboardKeys(VK_INSERT)) << "Shift+Insert pastes";
    }
    pBox->GetWindowText(strText);
    EXPECT_EQ(CString(_T("abc")), strText);
    {
        ThreadKey ctrl(VK_CONTROL);
        EXPECT_TRUE(pBox->ProcessClipboardKeys(VK_INSERT)) << "Ctrl+Insert copies";
        // After the paste nothing is selected, yet both copy keys still count as handled: the box
        // keeps them from the rest of the program whether or not there is something to copy.
        EXPECT_TRUE(pBox->ProcessClipboardKeys('C'));
    }
    EXPECT_FALSE(pBox->ProcessClipboardKeys('C')) << "a plain letter is typed";

    MSG tab = {pBox->GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0};
    // The focused flag of the element decides about Tab. While it is off the box uses the key up;
    // while it is on, the key is let through.
    edit.focused = FALSE;
    EXPECT_TRUE(pBox->PreTranslateMessage(&tab));
    edit.focused = TRUE;
    EXPECT_FALSE(pBox->PreTranslateMessage(&tab));
    edit.focused = FALSE;
}

TEST_F(EditTest, TheBoxSpeaksForItsElement)
{
    CUIXRibbonEdit edit(ID_TEST_FIND, 100, _T("Find"));
    LayOut(edit, CRect(10, 10, 200, 32));
    CUIXRibbonEditCtrl* pBox = edit.GetEditCtrl();
    ASSERT_NE(nullptr, pBox);
    VARIANT self;
    self.vt = VT_I4;
    // A child ID of CHILDID_SELF asks about the object itself and not about one of its parts.
    self.lVal = CHILDID_SELF;
    VARIANT role;
    ASSERT_EQ(S_OK, pBox->get_accRole(self, &role));
    EXPECT_EQ(ROLE_SYSTEM_TEXT, role.lVal);
    BSTR bstrBox = NULL, bstrElement = NULL;
    ASSERT_EQ(S_OK, pBox->get_accName(self, &bstrBox));
    ASSERT_EQ(S_OK, edit.get_accName(self, &bstrElement));
    // Each call returns a string of its own, so the contents are compared and not the pointers.
    // The caller owns both and frees them.
    EXPECT_STREQ(bstrElement, bstrBox);
    ::SysFreeString(bstrBox);
    ::SysFreeString(bstrElement);
    VARIANT other;
    other.vt = VT_I4;
    // The box has no children, so asking for child 1 gives S_FALSE. The role is not read after
    // that.
    other.lVal = 1;
    EXPECT_EQ(S_FALSE, pBox->get_accRole(other, &role));
}

} // namespace

namespace {

// A look whose edit prompt and box background are colours nothing else uses.
class PromptLook : public CUIXVisualManager
{
    // The manager is chosen by runtime class and created from it, so the look needs dynamic
    // creation.
    DECLARE_DYNCREATE(PromptLook)
public:
    COLORREF GetEditPromptColor() override { return RGB(255, 0, 0); }
    COLORREF GetRibbonEditBackgroundColor(CUIXRibbonEdit*, BOOL, BOOL, BOOL) override { return RGB(0, 0, 255); }
};
IMPLEMENT_DYNCREATE(PromptLook, CUIXVisualManager)

// How many pixels of the window, as the screen shows it, have the colour.
int CountScreenPixels(CWnd* pWnd, COLORREF color)
{
    // RDW_UPDATENOW paints the window before the call returns, so the copy below does not pick up
    // an older picture.
    pWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    CRect rect;
    pWnd->GetClientRect(rect);
    Canvas canvas(rect.Width(), rect.Height());
    CRect rectScreen = rect;
    pWnd->ClientToScreen(rectScreen);
    // The pixels come from the screen and not from the window's own drawing, so anything lying
    // over the box would be counted instead. The test raises the ribbon and the frame for this
    // reason.
    HDC hScreen = ::GetDC(NULL);
    ::BitBlt(canvas.dc.GetSafeHdc(), 0, 0, rect.Width(), rect.Height(), hScreen, rectScreen.left, rectScreen.top,
             SRCCOPY);
    ::ReleaseDC(NULL, hScreen);
    return canvas.Count(color);
}

TEST_F(EditTest, AnEmptyIdleBoxShowsThePromptAndWithTheFocusNoPrompt)
{
    CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(PromptLook));
    CUIXRibbonEdit edit(ID_TEST_FIND, 100);
    edit.SetPrompt(_T("Search commands"));
    LayOut(edit, CRect(10, 10, 200, 32));
    CUIXRibbonEditCtrl* pBox = edit.GetEditCtrl();
    ASSERT_NE(nullptr, pBox);
    // The frame's MDI client lies over the ribbon until the frame lays its bars out.
    ribbon.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    frame.SetForegroundWindow();
    Pump();

    // Only exact matches count, and smoothed edges of the letters blend into other colours, so the
    // limit is far below the number of pixels the text covers.
    EXPECT_GT(CountScreenPixels(pBox, RGB(255, 0, 0)), 10) << "the prompt in its colour";
    EXPECT_GT(CountScreenPixels(pBox, RGB(0, 0, 255)), 100) << "on the box's background";
    pBox->SetFocus();
    Pump();
    EXPECT_TRUE(edit.IsEditing());
    EXPECT_EQ(0, CountScreenPixels(pBox, RGB(255, 0, 0))) << "editing shows the (empty) text, not the prompt";
    // Moving the focus to the ribbon ends the editing, and with the text still empty the box is
    // idle again.
    ribbon.SetFocus();
    Pump();
    EXPECT_GT(CountScreenPixels(pBox, RGB(255, 0, 0)), 10) << "idle and empty again: the prompt is back";

    // A box that holds text shows no prompt.
    CUIXRibbonEdit filled(ID_TEST_NEW, 100);
    filled.SetPrompt(_T("Search commands"));
    filled.SetEditText(_T("pubs"));
    // Placed below the first box, 40 to 62 against 10 to 32, so neither covers the other on the
    // screen. Its other command ID keeps the text from reaching the first edit.
    LayOut(filled, CRect(10, 40, 200, 62));
    ASSERT_NE(nullptr, filled.GetEditCtrl());
    EXPECT_EQ(0, CountScreenPixels(filled.GetEditCtrl(), RGB(255, 0, 0)));
    // The look is shared by the whole program, so it is dropped again for the tests that follow.
    CUIXVisualManager::SetManagerClass(NULL);
}

} // namespace

namespace {

TEST_F(EditTest, OnAGlassQuickAccessToolbarOrCaptionTheBoxIsOpaque)
{
    struct Case
    {
        BOOL captionOnGlass, quickAccessCopy, quickAccessAbove;
        CRect place;
        BOOL onGlass;
    } cases[] = {
        {TRUE, TRUE, TRUE, CRect(10, 60, 200, 82), TRUE},    // a copy on the toolbar above the ribbon
        {TRUE, TRUE, FALSE, CRect(10, 60, 200, 82), FALSE},  // the toolbar below the ribbon is no glass
        {TRUE, FALSE, TRUE, CRect(10, 2, 200, 20), TRUE},    // an element in the caption
        {TRUE, FALSE, TRUE, CRect(10, 60, 200, 82), FALSE},  // an element on a page
        {FALSE, TRUE, TRUE, CRect(10, 2, 200, 20), FALSE},   // no glass caption
    };
    ScopedValue<BOOL> replaces(ribbon.replaceFrameCaption, TRUE);
    // With a caption of 24 the rectangle from 2 to 20 lies inside it and the one from 60 to 82
    // lies on a page. That alone separates the third case from the fourth.
    ScopedValue<int> caption(ribbon.captionHeight, 24);
    for (const Case& c : cases) {
        ScopedValue<BOOL> glass(ribbon.captionOnGlass, c.captionOnGlass);
        ScopedValue<BOOL> above(ribbon.quickAccessAbove, c.quickAccessAbove);
        CUIXRibbonEdit edit(ID_TEST_FIND, 100);
        edit.quickAccessCopy = c.quickAccessCopy;
        edit.SetPrompt(_T("Find"));
        LayOut(edit, c.place);
        // The message is the index of the case in the table, 0 to 4.
        EXPECT_EQ(c.onGlass, edit.IsOnGlass()) << (int)(&c - cases);
        ASSERT_NE(nullptr, edit.GetEditCtrl());

        // The prompt drawn on a section whose alpha GDI leaves at 0, then made opaque as the box does on glass.
        CRect rectClient;
        edit.GetEditCtrl()->GetClientRect(rectClient);
        Canvas canvas(rectClient.Width(), rectClient.Height());
        edit.GetEditCtrl()->PaintPrompt(&canvas.dc, RGB(250, 250, 250));
        EXPECT_EQ(0, canvas.Alpha(2, 2));
        // Works on every case, with or without glass: the alpha is set for the whole canvas, as
        // the pixels near the first and at the last corner show. The decision to call it lies with
        // the caller.
        edit.GetEditCtrl()->MakeOpaque(&canvas.dc);
        EXPECT_EQ(255, canvas.Alpha(2, 2));
        EXPECT_EQ(255, canvas.Alpha(rectClient.Width() - 1, rectClient.Height() - 1));
    }
}

} // namespace

namespace {

// A ribbon that records its context menu requests and whether the box stood aside meanwhile.
class ContextMenuRibbon : public CUIXRibbonBar
{
public:
    BOOL ShowElementContextMenu(CWnd* pWnd, int x, int y, CUIXBaseRibbonElement* pElement) override
    {
        // The cast gives NULL for a window of another class, and the call is then recorded as not
        // suspended.
        CUIXRibbonEditCtrl* pBox = DYNAMIC_DOWNCAST(CUIXRibbonEditCtrl, pWnd);
        // The flag has to be read here, during the call, because the box clears it again once the
        // menu request returns.
        calls.push_back({pWnd, CPoint(x, y), pElement, pBox != NULL && pBox->suspended});
        // No menu is opened, so the test does not stop in a menu's message loop.
        return TRUE;
    }
    struct Call
    {
        CWnd* wnd;
        CPoint point;
        CUIXBaseRibbonElement* element;
        BOOL suspended;
    };
    std::vector<Call> calls;
};

TEST_F(EditTest, TheBoxsContextMenuIsTheRibbonsAndTheBoxStandsAsideMeanwhile)
{
    ContextMenuRibbon menuRibbon;
    ASSERT_TRUE(menuRibbon.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 120), &frame, 0xE8FE));
    CUIXRibbonEdit edit(ID_TEST_FIND, 100);
    // The parent and the rectangle are set by hand, since the box has to be made on this ribbon
    // and not on the fixture's.
    edit.SetParentRibbonBar(&menuRibbon);
    edit.rect = CRect(10, 10, 200, 32);
    {
        CClientDC dc(&menuRibbon);
        edit.OnAfterChangeRect(&dc);
    }
    CUIXRibbonEditCtrl* pBox = edit.GetEditCtrl();
    ASSERT_NE(nullptr, pBox);
    // WM_CONTEXTMENU carries screen coordinates, and they are expected to reach the ribbon
    // unchanged.
    pBox->SendMessage(WM_CONTEXTMENU, (WPARAM)pBox->GetSafeHwnd(), MAKELPARAM(150, 70));
    ASSERT_EQ(1u, menuRibbon.calls.size());
    EXPECT_EQ(pBox, menuRibbon.calls[0].wnd);
    EXPECT_EQ(CPoint(150, 70), menuRibbon.calls[0].point);
    EXPECT_EQ(&edit, menuRibbon.calls[0].element);
    EXPECT_TRUE(menuRibbon.calls[0].suspended);
    EXPECT_FALSE(pBox->suspended);
    // The box goes before its parent window; otherwise destroying the ribbon would destroy the box
    // while the edit still points to it.
    edit.DestroyCtrl();
    menuRibbon.DestroyWindow();
}

} // namespace

namespace {

// An edit that completes "B" to "Bold".
class CompletingEdit : public CUIXRibbonEdit
{
public:
    CompletingEdit(UINT nID, int nWidth) : CUIXRibbonEdit(nID, nWidth) { autoComplete = TRUE; }
    // Returns -1 when there is no completion and leaves the string alone. "b" and "B" both
    // complete to "Bold", but "Bo" no longer does, as the whole prefix is compared.
    int GetCustomValue(const CString& strPrefix, CString& strCompletion) override
    {
        if (strPrefix.CompareNoCase(_T("B")) != 0)
            return -1;
        strCompletion = _T("Bold");
        return 0;
    }
};

} // namespace

// A completion typed into one edit stays its own while the key is handled; the focus-out hands it to the other
// edits of the command.
TEST_F(EditTest, ACompletionReachesTheOtherEditsOfTheCommandOnlyWhenTheBoxLosesTheFocus)
{
    CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Panel"));
    category.panels.Add(pPanel);
    CompletingEdit* pTyped = new CompletingEdit(ID_TEST_FIND, 80);
    CUIXRibbonEdit* pOther = new CUIXRibbonEdit(ID_TEST_FIND, 80);
    pPanel->Add(pTyped);
    pPanel->Add(pOther);
    LayOut(*pTyped, CRect(10, 10, 200, 32));
    // This edit only has to receive the text, so it gets a rectangle but no box.
    Place(*pOther, CRect(10, 40, 200, 62));
    CUIXRibbonEditCtrl* pBox = pTyped->GetEditCtrl();
    ASSERT_NE(nullptr, pBox);
    pBox->SetFocus();
    ASSERT_TRUE(pTyped->IsEditing());
    MSG msg = {pBox->GetSafeHwnd(), WM_KEYDOWN, 'B', 0};
    EXPECT_TRUE(pBox->PreTranslateMessage(&msg));
    EXPECT_EQ(CString(_T("Bold")), pTyped->GetEditText());
    EXPECT_TRUE(pOther->GetEditText().IsEmpty()) << "no echo while typing";
    // The focus leaves within this call, so the handover to the other edit can be checked without
    // pumping.
    frame.SetFocus();
    EXPECT_FALSE(pTyped->IsEditing());
    EXPECT_EQ(CString(_T("Bold")), pOther->GetEditText());
    Pump();
}

// An edit copied into a popup: when the focus moves on to the next box of the popup, the text typed reaches the
// edit the copy was made from.
TEST_F(EditTest, FocusMovingOnInsideAPopupHandsTheTypedTextToTheSourceEdit)
{
    CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Panel"));
    category.AddPanel(pPanel);
    CUIXRibbonEdit* pFind = new CUIXRibbonEdit(ID_TEST_FIND, 80);
    CUIXRibbonEdit* pNew = new CUIXRibbonEdit(ID_TEST_NEW, 80);
    for (CUIXRibbonEdit* pEdit : {pFind, pNew}) {
        pPanel->Add(pEdit);
        pEdit->SetParentRibbonBar(&ribbon);
    }
    auto* pPopup = new CUIXRibbonPanelMenu(pPanel);
    pPopup->bar.menuMode = TRUE;
    pPopup->DisableAnimation = TRUE;
    ASSERT_TRUE(pPopup->Create(&frame, 100, 100, NULL));
    // The handle is kept for the end of the test, where IsWindow can ask whether the popup still
    // exists without touching an object that may already be gone.
    const HWND hPopup = pPopup->GetSafeHwnd();
    // The popup works on copies of the panel's elements. The boxes belong to the copies, while the
    // text has to arrive at pFind, the original.
    auto* pFindCopy = DYNAMIC_DOWNCAST(CUIXRibbonEdit, pPopup->bar.FindByOrigin(pFind));
    auto* pNewCopy = DYNAMIC_DOWNCAST(CUIXRibbonEdit, pPopup->bar.FindByOrigin(pNew));
    ASSERT_NE(nullptr, pFindCopy);
    ASSERT_NE(nullptr, pNewCopy);
    ASSERT_NE(nullptr, pFindCopy->GetEditCtrl());
    ASSERT_NE(nullptr, pNewCopy->GetEditCtrl());

    pFindCopy->GetEditCtrl()->SetFocus();
    ASSERT_TRUE(pFindCopy->IsEditing());
    for (TCHAR ch : {_T('a'), _T('b'), _T('c')})
        DispatchAsLoop(pFindCopy->GetEditCtrl()->GetSafeHwnd(), WM_CHAR, ch, 1);
    pNewCopy->GetEditCtrl()->SetFocus();
    EXPECT_FALSE(pFindCopy->IsEditing());
    EXPECT_EQ(CString(_T("abc")), pFind->GetEditText());
    Pump();
    // Three characters and one change of focus give a single command: typing by itself posts none.
    EXPECT_EQ(std::vector<UINT>{ID_TEST_FIND}, frame.commands);
    if (::IsWindow(hPopup))
        ::DestroyWindow(hPopup);
    Pump();
}

// A search box's clear button lies on glass only in a quick-access copy on a glass caption toolbar.
TEST_F(EditTest, TheClearButtonOfAQuickAccessCopyOnAGlassToolbarDrawsOnGlass)
{
    ScopedValue<BOOL> glass(ribbon.captionOnGlass, TRUE);
    ScopedValue<BOOL> above(ribbon.quickAccessAbove, TRUE);
    const struct
    {
        BOOL quickAccessCopy;
        BOOL above;
        BOOL onGlass;
    } cases[] = {{TRUE, TRUE, TRUE}, {FALSE, TRUE, FALSE}, {TRUE, FALSE, FALSE}};
    for (const auto& c : cases) {
        // The toolbar's place and the copy flag are set before the layout, so the button is made
        // with them in force.
        ribbon.quickAccessAbove = c.above;
        CUIXRibbonEdit edit(ID_TEST_FIND, 100, _T("Find"));
        edit.searchMode = TRUE;
        edit.quickAccessCopy = c.quickAccessCopy;
        LayOut(edit, CRect(10, 10, 200, 32));
        ASSERT_NE(nullptr, edit.GetClearButton());
        EXPECT_EQ(c.onGlass, edit.GetClearButton()->onGlass) << c.quickAccessCopy << c.above;
    }
}

TEST_F(EditTest, ABoxWithSpinButtonsMovedByItsPanelStandsAsOnePlacedThereAtOnce)
{
    // A panel before the edit changing its width moves the edit along: the box and its spin buttons go with it.
    CUIXRibbonEdit moved(ID_TEST_FIND, 60, _T("Size"));
    // Enabled before the first layout, which then makes the spin buttons together with the box.
    moved.EnableSpinButtons(6, 72);
    LayOut(moved, CRect(10, 10, 150, 32));
    ASSERT_NE(nullptr, moved.GetEditCtrl());
    ASSERT_NE(nullptr, moved.spinCtrl);
    // Two moves of an unchanged size, 140 by 22: by (80, 30) and then by (-50, 0). An error that
    // adds up with each move would show in the comparison below.
    LayOut(moved, CRect(90, 40, 230, 62));
    LayOut(moved, CRect(40, 40, 180, 62));

    CUIXRibbonEdit placed(ID_TEST_NEW, 60, _T("Size"));
    placed.EnableSpinButtons(6, 72);
    // Same size and left edge as the moved edit's last place but 30 lower, so the windows do not
    // overlap and differ only by sizeDown.
    LayOut(placed, CRect(40, 70, 180, 92));
    ASSERT_NE(nullptr, placed.spinCtrl);

    const CSize sizeDown(0, 30);
    EXPECT_EQ(ChildRect(placed.GetEditCtrl()) - sizeDown, ChildRect(moved.GetEditCtrl()));
    EXPECT_EQ(ChildRect(placed.spinCtrl) - sizeDown, ChildRect(moved.spinCtrl));
    EXPECT_EQ(placed.editRect - sizeDown, moved.editRect);
    EXPECT_TRUE(moved.GetEditCtrl()->IsWindowVisible());
    EXPECT_TRUE(moved.spinCtrl->IsWindowVisible());
    // The spin control still has the box as its buddy after the moves, so it keeps acting on the
    // right window.
    EXPECT_EQ((HWND)moved.spinCtrl->SendMessage(UDM_GETBUDDY), moved.GetEditCtrl()->GetSafeHwnd());

    // Hidden and shown again, it is placed anew.
    LayOut(moved, CRect(0, 0, 0, 0));
    EXPECT_FALSE(moved.GetEditCtrl()->IsWindowVisible());
    // The same rectangle as before the hiding, so the edit must not take it for unchanged and
    // leave its windows hidden.
    LayOut(moved, CRect(40, 40, 180, 62));
    EXPECT_EQ(ChildRect(placed.GetEditCtrl()) - sizeDown, ChildRect(moved.GetEditCtrl()));
    EXPECT_EQ(ChildRect(placed.spinCtrl) - sizeDown, ChildRect(moved.spinCtrl));
    EXPECT_TRUE(moved.spinCtrl->IsWindowVisible());
}
