// The undo button on a ribbon over a library MDI frame: the label row's text by the highlighted row while the
// drop-down is open, rows drawn highlighted down to the highlighted one, the label row closing the drop-down
// without a command, and the measured row width.
#include "UIXRibbonPaletteIcon.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXRibbonUndoButton.h"

#include "canvas_testing.h"
#include "ribbon_testing.h"

#include <algorithm>
#include <memory>

namespace {

// Exercises an undo button by direct calls and through a real popup window, and checks what it
// stores, paints and closes. The fixture gives the button four action texts and places it in the
// base fixture's ribbon. A test then either links a hand-made popup through OpenDropDown or lets
// the button open its own, and keeps the popup's window handle in menuWnd. Tests that close the
// popup pump messages until that handle is dead and then check that the frame received no command.
const LPCTSTR kActions[] = {_T("Typing \"abc\""), _T("Bold"), _T("Paste a rather long piece of text"), _T("Delete")};

class UndoTest : public RibbonHost
{
protected:
    void SetUp() override
    {
        // The base fixture runs first, because the button is then attached to its category and
        // placed in its ribbon.
        RibbonHost::SetUp();
        undo = std::make_unique<CUIXRibbonUndoButton>(ID_TEST_NEW, _T("Undo"));
        for (LPCTSTR lpszAction : kActions)
            undo->actionLabels.Add(lpszAction);
        // The labels and the row count are separate members, so both are set here: four labels,
        // itemCount 4.
        undo->itemCount = (int)std::size(kActions);
        undo->SetParentCategory(&category);
        Place(*undo, CRect(10, 10, 60, 90));
    }
    void TearDown() override
    {
        // menu keeps its old value after a test has closed the popup, so the window handle decides
        // whether there is still something to destroy.
        if (menu != NULL && ::IsWindow(menuWnd))
            menu->DestroyWindow();
        // The link to the popup is cut before the button is deleted, and the button goes before
        // the base fixture takes down the ribbon around it.
        undo->SetDroppedDown(NULL);
        undo.reset();
        RibbonHost::TearDown();
    }
    // The drop-down: a ribbon popup holding a copy of the label row, linked to the button.
    void OpenDropDown()
    {
        CUIXRibbonElementArray arElements;
        // Only the label row goes in, no action rows, which is why MenuLabel can take element 0.
        arElements.Add(undo->subItems[0]);
        menu = new CUIXRibbonPanelMenu(&ribbon, arElements, FALSE);
        menu->DisableAnimation = TRUE;
        ASSERT_TRUE(menu->Create(&frame, 100, 100, NULL));
        menuWnd = menu->GetSafeHwnd();
        undo->SetDroppedDown(menu);
    }
    // Needs the popup built by OpenDropDown: menu is used without a check, and in a popup the
    // button opens itself the label need not be element 0.
    CUIXBaseRibbonElement* MenuLabel() const { return menu->bar.panel->GetElement(0); }
    // Searches by itemIndex instead of taking nIndex as a position; elements that are not palette
    // icons fail the cast and are skipped. Returns null when no icon carries the index.
    CUIXRibbonPaletteIcon* Row(int nIndex)
    {
        for (int i = 0; i < undo->icons.GetSize(); i++) {
            CUIXRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, undo->icons[i]);
            if (pIcon != NULL && pIcon->itemIndex == nIndex)
                return pIcon;
        }
        return nullptr;
    }

    std::unique_ptr<CUIXRibbonUndoButton> undo;
    CUIXRibbonPanelMenu* menu = NULL;
    HWND menuWnd = NULL;
};

} // namespace

TEST_F(UndoTest, TheLabelRowCountsTheHighlightedRowsWhileTheDropDownIsOpen)
{
    ASSERT_EQ(1, undo->subItems.GetSize());
    EXPECT_TRUE(undo->subItems[0]->IsKindOf(RUNTIME_CLASS(CUIXRibbonUndoLabel)));
    EXPECT_EQ(CString(_T("Cancel")), undo->subItems[0]->GetText());
    EXPECT_EQ(CString(_T("Cancel")), undo->GetLabelText());

    // Closed: the highlight changes nothing.
    undo->NotifyHighlightListItem(2);
    // -1 means that no highlight has been counted yet. It differs from 0, which an open list gives
    // below for row -1.
    EXPECT_EQ(-1, undo->chosenCount);

    OpenDropDown();
    ASSERT_NE(nullptr, MenuLabel());
    // chosenCount is the zero-based row plus one: row 3 gives 4 and the plural text, row 0 gives 1
    // and the singular, row -1 gives 0 and the cancel text. Row 1 after row 3 shows that the count
    // also goes down.
    const struct
    {
        int row;
        int chosen;
        LPCTSTR label;
    } cases[] = {{0, 1, _T("Undo 1 Action")}, {3, 4, _T("Undo 4 Actions")}, {1, 2, _T("Undo 2 Actions")},
                 {-1, 0, _T("Cancel")}};
    for (const auto& c : cases) {
        undo->NotifyHighlightListItem(c.row);
        EXPECT_EQ(c.chosen, undo->chosenCount) << c.row;
        EXPECT_EQ(CString(c.label), MenuLabel()->GetText()) << c.row;
    }
    // A click on the button itself starts from no row again.
    undo->NotifyHighlightListItem(2);
    // The highlight of row 2 has just set the count to 3, so the -1 below has to come from the
    // click.
    undo->OnClick(undo->rect.CenterPoint());
    EXPECT_EQ(-1, undo->chosenCount);
}

TEST_F(UndoTest, RowsAboveTheHighlightedOneDrawHighlightedAndRowsBelowDoNot)
{
    CClientDC dcRibbon(&ribbon);
    undo->CalcRowSize();
    ASSERT_GT(undo->rowSize.cy, 0);
    undo->RebuildIcons();
    const CSize size = undo->rowSize;
    const CRect rectRow(0, 0, size.cx, size.cy + 6);
    for (int nRow = 0; nRow < (int)std::size(kActions); nRow++)
        ASSERT_NE(nullptr, Row(nRow)) << nRow;

    // A count of 2 covers rows 0 and 1. The four sampled colours must therefore form two equal
    // pairs that differ from each other, and the test needs no fixed highlight colour.
    undo->chosenCount = 2;
    COLORREF faces[std::size(kActions)];
    for (int nRow = 0; nRow < (int)std::size(kActions); nRow++) {
        // Each row gets a fresh canvas, so the frame of one row cannot show up in the sample of
        // the next.
        Canvas canvas(rectRow.Width(), rectRow.Height(), RGB(1, 2, 3));
        CUIXRibbonPaletteIcon* pRow = Row(nRow);
        // Drawn as in the drop-down: a row of a menu.
        pRow->parentMenuBar = &menuBar;
        pRow->rect = rectRow;
        // Set to TRUE so that a drawing that cleared the flag and did not restore it would be
        // noticed.
        pRow->checked = TRUE;
        undo->OnDrawPaletteIcon(&canvas.dc, rectRow, nRow, pRow, RGB(0, 0, 0));
        // The icon's own state is left as it was.
        EXPECT_TRUE(pRow->checked);
        EXPECT_FALSE(pRow->highlighted);
        pRow->checked = FALSE;
        pRow->parentMenuBar = NULL;
        faces[nRow] = canvas.At(rectRow.Width() / 2, 0); // the frame of a highlighted row
    }
    EXPECT_EQ(faces[0], faces[1]);
    EXPECT_EQ(faces[2], faces[3]);
    EXPECT_NE(faces[1], faces[2]) << "the highlighted rows are framed";

    Canvas canvas(10, 10);
    // Index 4 is one past the last row, while Row(0) is a valid icon, so the index is what has to
    // be rejected. MFC throws its exceptions as pointers, hence CException*.
    EXPECT_THROW(undo->OnDrawPaletteIcon(&canvas.dc, rectRow, (int)std::size(kActions), Row(0), RGB(0, 0, 0)),
                 CException*);
}

TEST_F(UndoTest, TheLabelRowClosesTheDropDownWithoutACommand)
{
    OpenDropDown();
    CUIXRibbonButton other(ID_TEST_FIND, _T("Other"));
    // This button does not belong to the popup, so the click is answered with FALSE and the window
    // has to survive.
    EXPECT_FALSE(undo->OnClickPaletteSubItem(&other, &menu->bar));
    EXPECT_TRUE(::IsWindow(menuWnd));

    CUIXRibbonButton* pLabel = DYNAMIC_DOWNCAST(CUIXRibbonButton, MenuLabel());
    ASSERT_NE(nullptr, pLabel);
    EXPECT_TRUE(undo->OnClickPaletteSubItem(pLabel, &menu->bar));
    // The window may go only after further messages are handled. The loop ends as soon as it is
    // gone, and the limit of 200 rounds keeps a popup that stays open from hanging the test.
    for (int i = 0; i < 200 && ::IsWindow(menuWnd); i++)
        Pump();
    EXPECT_FALSE(::IsWindow(menuWnd));
    EXPECT_TRUE(frame.commands.empty());
}

TEST_F(UndoTest, ARowIsAtLeastTheLongestLabelTextPlusTen)
{
    CClientDC dc(&ribbon);
    // The expected widths must come from the font the row size is computed with, here the
    // ribbon's.
    CFont* pOldFont = dc.SelectObject(ribbon.GetFont());
    struct Case
    {
        LPCTSTR action;
        LPCTSTR actionsFormat;
    };
    const Case cases[] = {
        {_T("x"), _T("Undo %d Actions")},                                        // a label text is the widest
        {_T("x"), _T("Undo %d of the actions done since the file was opened")}, // the format as written
        {_T("An action whose label is wider than every label text there is"), _T("Undo %d Actions")},
    };
    for (const Case& c : cases) {
        // A new button for each case, so the labels of an earlier case cannot widen a later row.
        CUIXRibbonUndoButton button(ID_TEST_NEW, _T("Undo"));
        button.SetParentCategory(&category);
        Place(button, CRect(0, 0, 40, 40));
        button.actionLabels.Add(c.action);
        button.actionsFormat = c.actionsFormat;
        button.CalcRowSize();
        // The widest of the action and the three label texts decides, plus 10. The format is
        // measured with its %d in place: an action of 8 pixels and a format of 200 give a row of
        // 210.
        int cxWidest = dc.GetTextExtent(c.action).cx;
        for (LPCTSTR lpszText : {(LPCTSTR)button.cancelText, (LPCTSTR)button.oneActionText, c.actionsFormat})
            cxWidest = std::max(cxWidest, (int)dc.GetTextExtent(lpszText).cx);
        EXPECT_EQ(cxWidest + 10, button.rowSize.cx) << CStringA(c.action) << " / " << CStringA(c.actionsFormat);
        EXPECT_EQ(dc.GetTextExtent(c.action).cy, button.rowSize.cy);
        EXPECT_EQ(button.rowSize, button.GetIconSize());
    }
    dc.SelectObject(pOldFont);
}

TEST_F(UndoTest, ClickingTheLabelRowOfTheOpenDropDownClosesItWithoutACommand)
{
    undo->OnShowPopupMenu();
    // The button built this popup itself, so it is fetched from popupMenu and stored where
    // TearDown looks for it.
    menu = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, undo->popupMenu);
    ASSERT_NE(nullptr, menu);
    menuWnd = menu->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(menuWnd));
    CUIXRibbonPanel& panel = *menu->bar.panel;
    CUIXBaseRibbonElement* pLabel = NULL;
    int nRowsBottom = 0;
    // The label is found by its class, not by a position, while the lowest bottom edge of the
    // other elements is collected for the comparison below.
    for (int i = 0; i < panel.GetCount(); i++) {
        CUIXBaseRibbonElement* pElement = panel.GetElement(i);
        if (pElement->IsKindOf(RUNTIME_CLASS(CUIXRibbonUndoLabel)))
            pLabel = pElement;
        else
            nRowsBottom = std::max(nRowsBottom, (int)pElement->rect.bottom);
    }
    ASSERT_NE(nullptr, pLabel);
    EXPECT_GE(pLabel->rect.top, nRowsBottom) << "the label row lies below the list";

    // The click enters through the menu bar instead of a direct call to the button's
    // OnClickPaletteSubItem.
    menu->bar.OnClickButton(pLabel);
    for (int i = 0; i < 200 && ::IsWindow(menuWnd); i++)
        Pump();
    EXPECT_FALSE(::IsWindow(menuWnd));
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_FALSE(undo->IsDroppedDown());
}

// The mouse going down the open list straight from the first row to the last, and back: every row it skipped
// changes its look too, so the drop-down shows what a full repaint draws.
TEST_F(UndoTest, RowsTheMouseSkipsAreRepaintedWithTheirNewHighlight)
{
    undo->OnShowPopupMenu();
    menu = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, undo->popupMenu);
    ASSERT_NE(nullptr, menu);
    menuWnd = menu->GetSafeHwnd();
    CUIXRibbonPanelMenuBar& bar = menu->bar;
    // Both stored cursor positions are moved outside the client area, so even the first simulated
    // move differs from them.
    bar.startCursor = CPoint(-1, -1);
    bar.InitialCursorPos = CPoint(-1, -1);
    Pump();
    // Looks among the elements of the popup's panel, whose rectangles the mouse points are taken
    // from; the fixture's Row searches the button's own icons.
    auto row = [&](int nIndex) -> CUIXBaseRibbonElement* {
        for (int i = 0; i < bar.panel->GetCount(); i++) {
            auto* pIcon = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, bar.panel->GetElement(i));
            if (pIcon != NULL && pIcon->itemIndex == nIndex)
                return pIcon;
        }
        return NULL;
    };
    const int nLast = (int)std::size(kActions) - 1;
    ASSERT_NE(nullptr, row(0));
    ASSERT_NE(nullptr, row(nLast));
    // With four actions the mouse goes to rows 0, 3 and 0, and chosenCount runs 1, 4, 1. Rows 1
    // and 2 never get the mouse themselves, yet must change their look on both long moves.
    for (int nRow : {0, nLast, 0}) {
        const CPoint point = row(nRow)->rect.CenterPoint();
        bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        EXPECT_EQ(nRow + 1, undo->chosenCount);
        EXPECT_EQ(0, PixelsARepaintChanges(bar)) << "after the move to row " << nRow;
    }
}
