// The colour, date-time and check cells in a grid: the texts they show and commit, the check box toggled by
// Space and by a click on its box, what they draw and print, and their archives read back by class name.
#include "input_testing.h"

#include "UIXColorPopup.h"
#include "UIXDateTimeCtrl.h"
#include "UIXToolBarColorButton.h"
#include "UIXGridCheckItem.h"
#include "UIXGridColorItem.h"
#include "UIXGridDateTimeItem.h"
#include "canvas_testing.h"

namespace {

// Each test that needs a grid puts one item into row 0, column 1 through MakeCell and then drives
// it by editing, keys, the real mouse or direct calls. The owner window records the grid's
// notifications, so the tests can count the changes.
class TypedItems : public InputTest
{
protected:
    // A one-row grid whose second cell is the item, current.
    template <class TItem>
    TItem* MakeCell(TItem* pItem)
    {
        MakeGrid(3, 1);
        // The row holds the item from here on, and the tests never delete it themselves.
        grid.GetRow(0)->ReplaceItem(1, pItem, FALSE, TRUE);
        grid.AdjustLayout();
        // Editing, typed characters and the popup's answers all go to the current cell, so the
        // item must be selected first.
        Select(0, 1);
        return (TItem*)grid.GetRow(0)->ItemAt(1);
    }
    // The editor's text replaced by what a user typed, then the edit committed.
    void Commit(const CString& strTyped)
    {
        grid.SetBeginEditReason(0x8000);
        CPoint point = grid.GetCurrentItem()->GetRect().CenterPoint();
        // A failed ASSERT returns from this helper only, which is why it is void; the calling test
        // carries on with its own expectations.
        ASSERT_TRUE(grid.EditItem(grid.GetActiveRow(), &point));
        ASSERT_NE(nullptr, Editor());
        Editor()->SetWindowText(strTyped);
        ASSERT_TRUE(grid.EndEditItem(TRUE));
    }
    // A press and release of the real left button at a client point of the grid.
    void RealClickAt(CPoint point)
    {
        // Real input arrives through the message queue, so the pointer is placed before the press,
        // and the queue is pumped before a caller looks at the result.
        RealMoveTo(&grid, point);
        RealButton(TRUE);
        RealButton(FALSE);
        Pump();
    }
    void TearDown() override
    {
        // The pointer belongs to the whole desktop and outlives the test, so it is taken away from
        // the last click's place before the base class tears down.
        RealMouseAt(CPoint(5, 5));
        InputTest::TearDown();
    }
};

TEST_F(TypedItems, ColourTextsAndWhatTypedTextsCommit)
{
    // The text puts red first, unlike the number inside a COLORREF: RGB(255, 128, 0) is 0x0080FF
    // but reads ff8000.
    EXPECT_EQ(CString(_T("ff8000")), CUIXGridColorItem(RGB(255, 128, 0)).FormatValue());
    CUIXGridColorItem automatic;
    // A colour of -1 means automatic, and its text is empty.
    EXPECT_EQ((COLORREF)-1, automatic.GetColor());
    EXPECT_EQ(CString(), automatic.FormatValue());

    CUIXGridColorItem* pItem = MakeCell(new CUIXGridColorItem(RGB(255, 128, 0)));
    pItem->EnableAutomaticButton(_T("Automatic"), RGB(10, 20, 30));
    // A colour needs three two-digit hex numbers. "12ab" gives just 12 and ab, so the cell falls
    // back to automatic; upper and lower case digits both count. Each case differs from the colour
    // before it, which makes three changes in all.
    struct Case { LPCTSTR typed; COLORREF expected; } cases[] = {
        {_T("12ab"), (COLORREF)-1}, // two numbers only
        {_T("0000ff"), RGB(0, 0, 255)},
        {_T("FF8000"), RGB(255, 128, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Commit(c.typed);
        EXPECT_EQ(c.expected, pItem->GetColor());
        // The value is kept as a signed 32-bit variant, so the expected colour is cast and
        // automatic compares as -1.
        EXPECT_EQ((long)c.expected, V_I4(&pItem->GetValue()));
    }
    // The owner heard of each change.
    EXPECT_EQ(3, owner.Count(UIXM_GRID_ITEM_CHANGED));
}

TEST_F(TypedItems, AColourCellDrawsItsSwatch)
{
    CUIXGridColorItem* pItem = MakeCell(new CUIXGridColorItem(RGB(0, 200, 0)));
    const CRect rect = pItem->cellRect;
    // The item draws at its own place in the grid, so the canvas must reach beyond the cell's
    // right and bottom edges.
    Canvas canvas(rect.right + 10, rect.bottom + 10);
    pItem->OnDrawValue(&canvas.dc, rect);
    // The swatch is a square as wide as the cell is high. In a cell 20 high its middle is 10 to
    // the right of the left edge and 10 below the top.
    const CPoint ptSwatch(rect.left + rect.Height() / 2, rect.top + rect.Height() / 2);
    EXPECT_EQ(RGB(0, 200, 0), canvas.At(ptSwatch.x, ptSwatch.y));
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(rect.left + 2, ptSwatch.y)); // the frame

    // Automatic: the automatic colour stands in; the cell's text is the automatic text only while drawing.
    pItem->EnableAutomaticButton(_T("Auto"), RGB(200, 0, 200));
    pItem->SetColor((COLORREF)-1);
    pItem->OnDrawValue(&canvas.dc, rect);
    EXPECT_EQ(RGB(200, 0, 200), canvas.At(ptSwatch.x, ptSwatch.y));
    // Drawing must leave the value's text as it was, or "Auto" could be taken for the cell's
    // content.
    EXPECT_EQ(CString(), pItem->FormatValue());
    // The text area starts one cell height in, just past the swatch.
    EXPECT_EQ(rect.left + rect.Height(), pItem->GetRect().left);
}

// What a colour popup hands back: the chosen colour goes into the current colour cell and the owner hears of
// it; its closing brings the cell's button up. Another kind of current cell takes neither.
TEST_F(TypedItems, TheColourPopupsAnswersReachTheCurrentColourCell)
{
    CUIXGridColorItem* pItem = MakeCell(new CUIXGridColorItem(RGB(0, 200, 0)));
    // The call names no cell: the grid passes the colour to whichever cell is current, here the
    // one MakeCell selected.
    grid.UpdateColorItem(RGB(10, 20, 30));
    EXPECT_EQ(RGB(10, 20, 30), pItem->GetColor());
    ASSERT_EQ(1, owner.Count(UIXM_GRID_ITEM_CHANGED));
    EXPECT_EQ(1, owner.Last(UIXM_GRID_ITEM_CHANGED)->info.nColumn);
    // No popup was opened here, so the pressed state is set by hand to give the closing something
    // to undo.
    pItem->buttonDown = TRUE;
    grid.OnCloseColorPopup();
    EXPECT_FALSE(pItem->buttonDown);
    EXPECT_EQ(nullptr, pItem->popup);

    Select(0, 0);
    grid.UpdateColorItem(RGB(1, 1, 1));
    EXPECT_EQ(RGB(10, 20, 30), pItem->GetColor());
    // Still the one notification from before: with another kind of cell current, the colour is
    // dropped and the owner is not told.
    EXPECT_EQ(1, owner.Count(UIXM_GRID_ITEM_CHANGED));
}

// The cell's drop-down button clicked with the real mouse opens the colour popup under the cell, its cells sized
// by the grid's font; a colour clicked in it is the cell's, and the popup closes.
TEST_F(TypedItems, TheColourCellsButtonOpensThePopupAndAChosenColourIsTheCells)
{
    // The grid uses this font without owning it, so the font has to outlive that use; the grid is
    // told to let go of it before the test ends.
    CFont fontLarge;
    ASSERT_TRUE(fontLarge.CreateFont(-28, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
                                     _T("Tahoma")));
    CUIXGridColorItem* pItem = MakeCell(new CUIXGridColorItem(RGB(0, 200, 0)));
    grid.SetFont(&fontLarge);
    // Leaving the cell and returning makes it current again under the new font, before its
    // button's rectangle is used for the click.
    Select(0, 0);
    Select(0, 1);
    const COLORREF kChosen = RGB(30, 60, 220);
    // Four colours in two columns put the chosen one at the start of the second row. It differs
    // from the cell's present green, so picking it is a real change.
    for (COLORREF color : {RGB(255, 0, 0), RGB(0, 200, 0), kChosen, RGB(250, 250, 0)})
        pItem->colors.Add(color);
    pItem->SetColumnsNumber(2);
    // An empty rectangle would send the click to a place with no button, so the test stops here
    // instead.
    ASSERT_FALSE(pItem->buttonRect.IsRectEmpty());
    RealClickAt(pItem->buttonRect.CenterPoint());
    // The popup appears only while messages are handled. The pointer is tested before the window,
    // since it stays null until then.
    PumpUntil([&] { return pItem->popup != NULL && pItem->popup->IsWindowVisible(); }, 2000);
    ASSERT_NE(nullptr, pItem->popup);
    CRect rectPopup;
    pItem->popup->GetWindowRect(rectPopup);
    // The expected corner is one pixel in from the cell's left and one below the button, converted
    // to screen coordinates because GetWindowRect reports those.
    CPoint ptCell(pItem->cellRect.left + 1, pItem->buttonRect.bottom + 1);
    grid.ClientToScreen(&ptCell);
    EXPECT_EQ(ptCell, rectPopup.TopLeft());
    SaveWindowPicture(&owner, _T("grid_color_popup"), CRect(0, 0, 120, 120));

    CUIXColorBar& bar = pItem->popup->ColorBar;
    // Without the grid's font the cells would be the menu image size (16) plus 1.
    EXPECT_EQ((HFONT)fontLarge.GetSafeHandle(), (HFONT)bar.SendMessage(WM_GETFONT));
    // The font's height of 28 plus 1 gives 29, well above the 17 that the menu image size would
    // give.
    EXPECT_GE(bar.BoxHeight, 29);
    EXPECT_GE(bar.BoxWidth, 29);
    CRect rectCell;
    for (int i = 0; i < bar.GetCount(); i++) {
        // The bar may hold buttons of other classes, for which the cast gives NULL, and colour
        // buttons that are not colour cells; both are passed over.
        auto* pButton = DYNAMIC_DOWNCAST(CUIXToolBarColorButton, bar.GetButton(i));
        if (pButton != NULL && pButton->IsColorCell() && pButton->Color == kChosen)
            rectCell = pButton->Rect;
    }
    // The rectangle stays empty if no cell has the chosen colour, and the click would then go
    // astray.
    ASSERT_FALSE(rectCell.IsRectEmpty());
    RealMoveTo(&bar, rectCell.CenterPoint());
    RealButton(TRUE);
    RealButton(FALSE);
    // The item's pointer going back to null is the sign that the popup has closed. The bar belongs
    // to that popup, so its reference must not be used after this.
    PumpUntil([&] { return pItem->popup == NULL; }, 2000);
    EXPECT_EQ(nullptr, pItem->popup);
    EXPECT_FALSE(pItem->buttonDown);
    EXPECT_EQ(kChosen, pItem->GetColor());
    // Takes the large font away from the grid while the CFont still exists, since its destructor
    // deletes the handle.
    grid.SendMessage(WM_SETFONT, 0, FALSE);
    EXPECT_EQ(1, owner.Count(UIXM_GRID_ITEM_CHANGED));
    // The cell shows it: its swatch, a square at the cell's left.
    Canvas canvas(400, 280);
    grid.OnDraw(&canvas.dc);
    const CRect& rect = pItem->cellRect;
    EXPECT_EQ(kChosen, canvas.At(rect.left + rect.Height() / 2, rect.CenterPoint().y));
}

TEST_F(TypedItems, DateTextsAreTheUsersShortFormats)
{
    // The third number is the day of the week, so this is Tuesday 5 March 2024, 14:30:45.
    SYSTEMTIME st = {2024, 3, 2, 5, 14, 30, 45, 0};
    DATE date = 0;
    ASSERT_TRUE(::SystemTimeToVariantTime(&st, &date));
    st.wDayOfWeek = 0;
    // The expected texts come from Windows with the user's own locale, so the test holds under any
    // regional settings. The time is formatted without its 45 seconds.
    WCHAR szDate[260] = {}, szTime[260] = {};
    ::VariantTimeToSystemTime(date, &st);
    ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, NULL, szDate, 260);
    ::GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &st, NULL, szTime, 260);
    // Style 0 and style 0x06 both show the date, a space and the time; the two named styles show
    // one part alone.
    struct Case { int style; CString expected; } cases[] = {
        {0, CString(szDate) + _T(" ") + szTime},
        {CUIXGridDateTimeItem::styleDate, szDate},
        {CUIXGridDateTimeItem::styleTime, szTime},
        {0x06, CString(szDate) + _T(" ") + szTime},
    };
    for (const Case& c : cases) {
        CUIXGridDateTimeItem item(date, 0, c.style);
        EXPECT_EQ(c.expected, item.FormatValue()) << c.style;
    }
}

TEST_F(TypedItems, TheDateEditorCommitsItsDate)
{
    // A DATE counts days, with the time as the fraction, so 45000.5 is noon on day 45000.
    CUIXGridDateTimeItem* pItem = MakeCell(new CUIXGridDateTimeItem(45000.5));
    grid.SetBeginEditReason(0x8000);
    CPoint point = pItem->GetRect().CenterPoint();
    ASSERT_TRUE(grid.EditItem(grid.GetActiveRow(), &point));
    // The cast gives NULL if the cell opened some other kind of editor, which the next check
    // catches.
    CUIXDateTimeCtrl* pCtrl = DYNAMIC_DOWNCAST(CUIXDateTimeCtrl, Editor());
    ASSERT_NE(nullptr, pCtrl);
    EXPECT_DOUBLE_EQ(45000.5, pCtrl->GetDate());
    // Ten days later at 6:00, so both the date and the time part must survive the commit.
    pCtrl->SetDate(45010.25);
    ASSERT_TRUE(grid.EndEditItem(TRUE));
    EXPECT_EQ(VT_DATE, V_VT(&pItem->GetValue()));
    EXPECT_DOUBLE_EQ(45010.25, V_DATE(&pItem->GetValue()));
    EXPECT_EQ(1, owner.Count(UIXM_GRID_ITEM_CHANGED));
}

TEST_F(TypedItems, ACheckCellTogglesOnSpaceAndItsBoxNotItsLabel)
{
    CUIXGridCheckItem* pItem = MakeCell(new CUIXGridCheckItem(false, 0, _T("Label")));
    // The label is not part of the value's text, so an unchecked cell formats as empty even though
    // it has one.
    EXPECT_EQ(CString(), pItem->FormatValue());
    Char(L' ');
    EXPECT_TRUE(pItem->IsChecked());
    Char(L' ');
    EXPECT_FALSE(pItem->IsChecked());

    const CRect rect = pItem->cellRect;
    // The box lies in a strip one button width wide at the cell's left, and the click goes to the
    // middle of that strip.
    RealClickAt(CPoint(rect.left + grid.GetButtonWidth() / 2, rect.CenterPoint().y));
    EXPECT_TRUE(pItem->IsChecked());
    // Five pixels from the right edge is over the label's side of the cell, where a click leaves
    // the check as it was.
    RealClickAt(CPoint(rect.right - 5, rect.CenterPoint().y));
    EXPECT_TRUE(pItem->IsChecked());
    // Two spaces and one click on the box make three; the click beside the box adds none.
    EXPECT_EQ(3, owner.Count(UIXM_GRID_ITEM_CHANGED));

    // Read only: neither toggles.
    pItem->SetReadOnly();
    Char(L' ');
    RealClickAt(CPoint(rect.left + grid.GetButtonWidth() / 2, rect.CenterPoint().y));
    EXPECT_TRUE(pItem->IsChecked());
    // The text area begins where the box's strip ends.
    EXPECT_EQ(rect.left + grid.GetButtonWidth(), pItem->GetRect().left);
}

TEST_F(TypedItems, ACheckCellPrintsOnlyWhenChecked)
{
    CUIXGridCheckItem* pItem = MakeCell(new CUIXGridCheckItem(false));
    Canvas canvas(120, 40);
    // No print job is running, so the area that printing relies on is set by hand, to the canvas's
    // size.
    grid.printArea = CRect(0, 0, 120, 40);
    pItem->OnPrintValue(&canvas.dc, CRect(0, 0, 100, 30));
    // All 4800 pixels are still white, so an unchecked cell has printed nothing, not even an empty
    // box.
    EXPECT_EQ(120 * 40, canvas.Count(RGB(255, 255, 255)));
    pItem->SetValue(_variant_t(true), FALSE);
    pItem->OnPrintValue(&canvas.dc, CRect(0, 0, 100, 30));
    EXPECT_LT(canvas.Count(RGB(255, 255, 255)), 120 * 40);
    grid.printArea.SetRectEmpty();
}

TEST_F(TypedItems, ArchivesAreReadBackByClassName)
{
    CUIXGridColorItem color(RGB(1, 2, 3), 7);
    color.EnableAutomaticButton(_T("Auto"), RGB(4, 5, 6));
    color.EnableOtherButton(_T("More"), FALSE);
    color.SetColumnsNumber(8);
    CUIXGridDateTimeItem date(45000.75, 8, CUIXGridDateTimeItem::styleTime);
    CUIXGridCheckItem check(true, 9, _T("Flag"));
    CUIXGridItem* items[] = {&color, &date, &check};
    for (CUIXGridItem* pItem : items) {
        SCOPED_TRACE(pItem->GetRuntimeClass()->m_lpszClassName);
        // The cast to CObject* selects the archive operator that stores the class along with the
        // object, which lets the reading side create the right type from the bytes alone.
        std::vector<BYTE> bytes = StoreArchive([pItem](CArchive& ar) { ar << (CObject*)pItem; });
        CObject* pLoaded = NULL;
        LoadArchive(bytes, [&pLoaded](CArchive& ar) { ar >> pLoaded; });
        ASSERT_NE(nullptr, pLoaded);
        // Must stop the test on a mismatch, because the cast below is unchecked.
        ASSERT_EQ(pItem->GetRuntimeClass(), pLoaded->GetRuntimeClass());
        CUIXGridItem* pCopy = (CUIXGridItem*)pLoaded;
        EXPECT_EQ(pItem->GetData(), pCopy->GetData());
        EXPECT_EQ(pItem->FormatValue(), pCopy->FormatValue());
        // Reading from the archive creates a new object that belongs to the caller; the virtual
        // destructor of CObject makes deleting it through the base pointer correct.
        delete pLoaded;
    }
    // A second pass for the colour item's own fields, which the loop cannot reach through the base
    // class. Its unchecked cast relies on the class comparison made there.
    std::vector<BYTE> bytes = StoreArchive([&color](CArchive& ar) { ar << (CObject*)&color; });
    CObject* pLoaded = NULL;
    LoadArchive(bytes, [&pLoaded](CArchive& ar) { ar >> pLoaded; });
    CUIXGridColorItem* pColor = (CUIXGridColorItem*)pLoaded;
    EXPECT_EQ(RGB(4, 5, 6), pColor->automaticColor);
    EXPECT_EQ(CString(_T("Auto")), pColor->automaticText);
    EXPECT_EQ(CString(_T("More")), pColor->otherText);
    // The FALSE handed to EnableOtherButton shows up as TRUE here, so the flag has the opposite
    // sense to the argument.
    EXPECT_TRUE(pColor->standardDialog);
    EXPECT_EQ(8, pColor->columns);
    delete pLoaded;

    bytes = StoreArchive([&check](CArchive& ar) { ar << (CObject*)&check; });
    LoadArchive(bytes, [&pLoaded](CArchive& ar) { ar >> pLoaded; });
    // The label does not appear in FormatValue, so the loop's comparison cannot vouch for it and
    // it is checked on its own.
    EXPECT_EQ(CString(_T("Flag")), ((CUIXGridCheckItem*)pLoaded)->GetLabel());
    EXPECT_TRUE(((CUIXGridCheckItem*)pLoaded)->IsChecked());
    delete pLoaded;
}

} // namespace
