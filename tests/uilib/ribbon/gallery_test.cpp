// The ribbon gallery on a ribbon over a library MDI frame: its in-panel grid (visible rows and columns, the scroll
// range and the scroll icons with their tooltips), picks and the selection shared by copies, the selection id sent
// once from the drop-down, shrinking to a button, item check boxes, where its items draw, where its drop-down
// opens, the list-highlight message and an icon put on the quick access toolbar.
#include "UIXRibbonGallery.h"
#include "UIXRibbonPaletteIcon.h"
#include "UIXRibbonPanel.h"

#include "canvas_testing.h"
#include "UIXRibbonPanelMenu.h"
#include "ribbon_testing.h"

#include <oleacc.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Has to differ from ID_TEST_NEW, so that the test using it can tell which of the two ids reached
// the frame.
const UINT kSelectionId = 40777;
// Icons of 32 x 32 are not small next to the category's 16 x 16 images: each cell is 40 x 40, and the special
// column takes the drop-down arrow's width (9) plus 6 at the right.
const int kCell = 40;
const int kSpecialColumn = 15;

// The rectangle that holds exactly this many cells: 4 columns and 2 rows give 4 * 40 + 15 = 175 by
// 2 * 40 + 8 = 88. The extra 8 pixels of height leave 4 above the first row and 4 below the last.
CRect GridRect(int nColumns, int nRows, CPoint ptOrigin = CPoint(0, 0))
{
    return CRect(ptOrigin, CSize(nColumns * kCell + kSpecialColumn, nRows * kCell + 8));
}

// A gallery whose items are squares of their own shade.
class CShadedGallery : public CUIXRibbonPaletteButton
{
public:
    CShadedGallery(int nItems) : CUIXRibbonPaletteButton(ID_TEST_NEW, _T("Shades"), -1, -1, CSize(32, 32), nItems) {}
    // Replaces the image drawing, so the test can compute the colour that belongs at an item's
    // centre from its index alone.
    void OnDrawPaletteIcon(CDC* pDC, CRect rect, int nIndex, CUIXRibbonPaletteIcon*, COLORREF) override
    {
        rect.DeflateRect(6, 6);
        // The green part falls by 5 per item and does not wrap within the 40 items used, so no two
        // of them share a shade and a grid that is one row off shows. Item 5, for example, is
        // RGB(45, 230, 155).
        pDC->FillSolidRect(rect, RGB(nIndex * 9 % 256, 255 - nIndex * 5 % 256, nIndex * 31 % 256));
    }
};

// A ribbon window that paints one gallery.
class CPaintingRibbon : public CUIXRibbonBar
{
public:
    // Not owned. May be NULL, in which case the window paints just its background; it has to be
    // reset before the gallery goes away.
    CUIXRibbonPaletteButton* gallery = NULL;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Nothing is erased separately, since WM_PAINT fills the background itself.
        if (message == WM_ERASEBKGND)
            return TRUE;
        if (message == WM_PAINT) {
            CPaintDC dc(this);
            // BeginPaint clips to the update region. Pixels outside it keep what a scroll left
            // there, and that is what the scroll test compares with a full repaint.
            dc.FillSolidRect(&dc.m_ps.rcPaint, RGB(250, 250, 250));
            if (gallery != NULL)
                gallery->OnDraw(&dc);
            return 0;
        }
        return CUIXRibbonBar::WindowProc(message, wParam, lParam);
    }
};

// Galleries are placed on the ribbon by hand, mostly without a panel around them. Picks are
// recorded in a static map shared by all galleries, so it is emptied around each test; a leftover
// entry would change which item starts out selected.
class GalleryTest : public RibbonHost
{
protected:
    void SetUp() override
    {
        RibbonHost::SetUp();
        LoadTestStrips(category);
        CUIXRibbonPaletteButton::SelectedItems.RemoveAll();
    }
    void TearDown() override
    {
        CUIXRibbonPaletteButton::SelectedItems.RemoveAll();
        RibbonHost::TearDown();
    }
    // An owner-drawn gallery of 32 x 32 items laid out in the rectangle on the ribbon.
    std::unique_ptr<CUIXRibbonPaletteButton> MakeGallery(int nItems, const CRect& rect, UINT nID = ID_TEST_NEW)
    {
        auto pGallery = std::make_unique<CUIXRibbonPaletteButton>(nID, _T("Styles"), -1, -1, CSize(32, 32), nItems);
        LayOut(*pGallery, rect);
        return pGallery;
    }
    // The order matters: the parents and the rectangle come first, then measuring, then the
    // notification that fits the grid into the rectangle. The measured size is dropped on purpose,
    // because the test's rectangle decides how many rows and columns show. Afterwards the icons
    // exist and have their positions.
    void LayOut(CUIXRibbonPaletteButton& gallery, const CRect& rect)
    {
        gallery.SetParentCategory(&category);
        Place(gallery, rect);
        CClientDC dc(&ribbon);
        gallery.GetRegularSize(&dc);
        gallery.OnAfterChangeRect(&dc);
    }
    // Searches by itemIndex, not by position in the array, because the two scroll icons and the
    // menu icon are kept in the same array under index values of their own. Returns nullptr for an
    // index the gallery does not have; callers ask for existing ones.
    static CUIXRibbonPaletteIcon* Icon(CUIXRibbonPaletteButton& gallery, int nIndex)
    {
        for (int i = 0; i < gallery.icons.GetSize(); i++) {
            CUIXRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, gallery.icons[i]);
            if (pIcon != NULL && pIcon->itemIndex == nIndex)
                return pIcon;
        }
        return nullptr;
    }
    // Calls the icon directly without hit testing, so even an icon scrolled out of view, whose
    // rectangle is empty, can be clicked.
    static void Click(CUIXRibbonPaletteIcon* pIcon) { pIcon->OnClick(pIcon->rect.CenterPoint()); }
};

} // namespace

TEST_F(GalleryTest, TheGridShowsWholeRowsAndColumnsAndScrollsNoFurtherThanTheLastFullRow)
{
    struct Case
    {
        int items, columns, rows, lastFirstRow;
        bool downEnabled;
    };
    // The last first row is the number of rows minus the visible ones. 10 items in 6 columns make
    // 2 rows, 2 - 3 = -1; 25 in 4 make 7, 7 - 2 = 5; 7 in 7 make 1, 1 - 1 = 0. Scrolling down is
    // possible just where the result is above 0.
    for (const Case& c : {Case{10, 6, 3, -1, false}, Case{25, 4, 2, 5, true}, Case{7, 7, 1, 0, false}}) {
        auto pGallery = MakeGallery(c.items, GridRect(c.columns, c.rows));
        EXPECT_EQ(c.columns, pGallery->visibleColumns) << c.items;
        EXPECT_EQ(c.rows, pGallery->visibleRows) << c.items;
        EXPECT_EQ(c.lastFirstRow, pGallery->lastFirstRow) << c.items;
        // A new gallery starts at row 0, so there is nothing to scroll up to, however many rows
        // there are.
        EXPECT_TRUE(Icon(*pGallery, CUIXRibbonPaletteIcon::scrollUpIcon)->IsDisabled());
        EXPECT_EQ(c.downEnabled, !Icon(*pGallery, CUIXRibbonPaletteIcon::scrollDownIcon)->IsDisabled());
        EXPECT_FALSE(Icon(*pGallery, CUIXRibbonPaletteIcon::menuIcon)->IsDisabled());
    }
}

TEST_F(GalleryTest, ScrollingDownStopsAtTheLastFullRowAndTheTooltipsCountRows)
{
    auto pGallery = MakeGallery(25, GridRect(4, 2));
    CUIXRibbonPaletteIcon* pDown = Icon(*pGallery, CUIXRibbonPaletteIcon::scrollDownIcon);
    CUIXRibbonPaletteIcon* pUp = Icon(*pGallery, CUIXRibbonPaletteIcon::scrollUpIcon);
    // The text counts rows from 1, while firstRow counts from 0.
    EXPECT_EQ(CString(_T("Row 1-2 of 7")), pDown->GetToolTipText());

    // Five clicks reach the limit of 7 - 2 = 5; the sixth must change nothing.
    for (int i = 0; i < 6; i++)
        Click(pDown);

    EXPECT_EQ(5, pGallery->firstRow);
    EXPECT_EQ(CString(_T("Row 6-7 of 7")), pDown->GetToolTipText());
    EXPECT_EQ(CString(_T("Row 6-7 of 7")), pUp->GetToolTipText());
    EXPECT_TRUE(pDown->IsDisabled());
    EXPECT_FALSE(pUp->IsDisabled());
    // Item 19 is the last one of row 4, just above the rows on show. An icon that is scrolled out
    // has an empty rectangle.
    EXPECT_TRUE(Icon(*pGallery, 19)->rect.IsRectEmpty());
    EXPECT_EQ(CRect(2, 4, 42, 44), Icon(*pGallery, 20)->rect) << "row 5 at the top";
    // Item 24 stands alone in row 6, the last one, which is shown as the second visible row.
    EXPECT_EQ(CRect(2, 44, 42, 84), Icon(*pGallery, 24)->rect);
    EXPECT_EQ(CString(_T("More")), Icon(*pGallery, CUIXRibbonPaletteIcon::menuIcon)->GetToolTipText());
    EXPECT_TRUE(ribbon.GetParent() == &frame && frame.commands.empty()) << "scrolling runs no command";

    // 25 items in 6 columns make 5 rows. With one visible row the text names a single row instead
    // of a range.
    auto pOneRow = MakeGallery(25, GridRect(6, 1));
    EXPECT_EQ(CString(_T("Row 1 of 5")), Icon(*pOneRow, CUIXRibbonPaletteIcon::scrollUpIcon)->GetToolTipText());
}

TEST_F(GalleryTest, APickSelectsOneItemRecordsItAndScrollsItsRowIntoThePanel)
{
    auto pGallery = MakeGallery(25, GridRect(4, 2));
    pGallery->SetItemToolTip(21, _T("Twenty-one"));
    EXPECT_TRUE(Icon(*pGallery, 0)->IsChecked()) << "item 0 is selected until something else is picked";

    // Item 21 is in row 21 / 4 = 5 and not on show when it is picked. Row 5 is also the furthest
    // first row, so it ends up at the top.
    Click(Icon(*pGallery, 21));

    EXPECT_EQ(21, pGallery->selectedItem);
    EXPECT_EQ(5, pGallery->firstRow);
    EXPECT_FALSE(Icon(*pGallery, 21)->rect.IsRectEmpty());
    EXPECT_TRUE(Icon(*pGallery, 21)->IsChecked());
    EXPECT_FALSE(Icon(*pGallery, 0)->IsChecked());
    EXPECT_EQ(21, CUIXRibbonPaletteButton::LookupSelectedItem(ID_TEST_NEW));
    EXPECT_EQ(std::vector<UINT>{ID_TEST_NEW}, frame.commands) << "a pick in the panel sends the command at once";
    EXPECT_EQ(CString(_T("Twenty-one")), Icon(*pGallery, 21)->GetToolTipText());

    Click(Icon(*pGallery, 9));
    // Item 9 is in row 2, above the rows on show, so the grid scrolls back until that row is the
    // first.
    EXPECT_EQ(2, pGallery->firstRow);
    // Counts over all icons, the scroll and menu icons included, so a second checked icon of any
    // kind would show up.
    EXPECT_EQ(1, (int)std::count_if(pGallery->icons.GetData(), pGallery->icons.GetData() + pGallery->icons.GetSize(),
                                     [](CUIXBaseRibbonElement* p) { return p->IsChecked(); }));

    pGallery->Clear();
    // Clearing also removes the stored pick; -1 is the answer for a command without one.
    EXPECT_EQ(-1, CUIXRibbonPaletteButton::LookupSelectedItem(ID_TEST_NEW));
    EXPECT_TRUE(pGallery->IsButtonMode()) << "a gallery without items is a button";
    EXPECT_FALSE(pGallery->HasMenu()) << "with nothing to drop down";
}

TEST_F(GalleryTest, APickInTheDropDownSendsTheSelectionIdOnceThenTheCommandAgain)
{
    auto pGallery = MakeGallery(12, GridRect(4, 2));
    pGallery->selectionId = kSelectionId;
    CUIXRibbonPaletteIcon* pIcon = Icon(*pGallery, 3);
    // An icon with a parent menu bar counts as being in a drop-down. Setting the pointer gives
    // that situation without opening a popup.
    pIcon->parentMenuBar = &menuBar;

    Click(pIcon);
    // Unlike a pick in the panel, which reaches the frame during the click, this command arrives
    // once messages are pumped.
    EXPECT_TRUE(frame.commands.empty()) << "posted";
    Pump();

    EXPECT_EQ(std::vector<UINT>{kSelectionId}, frame.commands);
    EXPECT_EQ(3, CUIXRibbonPaletteButton::LookupSelectedItem(kSelectionId)) << "the selection id is the key";
    // The selection id serves for one notification. After that the gallery reports its own command
    // id again.
    EXPECT_EQ((UINT)ID_TEST_NEW, pGallery->GetNotifyID());
}

TEST_F(GalleryTest, CopiesShareTheSelectionWhichOpeningTheDropDownReadsBack)
{
    auto pGallery = MakeGallery(12, GridRect(4, 2), ID_TEST_FIND);
    CUIXRibbonPaletteButton copy;
    copy.CopyFrom(*pGallery);
    // The first grid is 175 wide, so a copy starting at 200 does not overlap it.
    LayOut(copy, GridRect(4, 2, CPoint(200, 0)));
    ASSERT_EQ(pGallery->icons.GetSize(), copy.icons.GetSize());

    Click(Icon(*pGallery, 7));
    // The pick went into the shared map, but the copy holds its own selectedItem and does not look
    // at the map until its drop-down is opened.
    EXPECT_EQ(0, copy.selectedItem);

    copy.OnShowPopupMenu();
    EXPECT_EQ(7, copy.selectedItem);
    EXPECT_TRUE(Icon(copy, 7)->IsChecked());
    EXPECT_FALSE(Icon(copy, 0)->IsChecked());
    copy.OnShowPopupMenu();
    EXPECT_EQ(2u, frame.beforeShow.size()) << "every opening tells the application first";
    // The second opening replaced the first drop-down: one is up, and it goes with the gallery.
    int nOpen = 0;
    // Walks the top-level windows. FromHandlePermanent returns NULL for windows that MFC does not
    // hold an object for in this thread, and the downcast passes NULL through, so windows of other
    // programs are not counted.
    for (HWND hWnd = ::GetWindow(::GetDesktopWindow(), GW_CHILD); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
        nOpen += DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, CWnd::FromHandlePermanent(hWnd)) != NULL;
    EXPECT_EQ(1, nOpen);
}

TEST_F(GalleryTest, ShrinkingTakesAColumnAtATimeDownToThreeThenMakesAButton)
{
    auto pGallery = MakeGallery(25, GridRect(6, 1));
    CClientDC dc(&ribbon);
    // Six columns by default: 6 * 40 + 9 + 12 = 261 wide, and one row of 32 + 18 = 50 high.
    EXPECT_EQ(CSize(6 * kCell + 9 + 12, 32 + 18), pGallery->GetRegularSize(&dc));
    for (int nColumns : {5, 4, 3}) {
        ASSERT_TRUE(pGallery->CanBeStretchedHorizontally());
        pGallery->StretchHorizontally();
        EXPECT_EQ(nColumns, pGallery->panelColumns);
        EXPECT_FALSE(pGallery->IsButtonMode());
    }
    // Three columns are the least a grid keeps, so the next step turns it into a button, after
    // which there is nothing left to give away.
    pGallery->StretchHorizontally();
    EXPECT_TRUE(pGallery->IsButtonMode());
    EXPECT_FALSE(pGallery->CanBeStretchedHorizontally());

    pGallery->SetInitialMode();
    // Measuring again is what restores the column count; the call before it resets the mode.
    pGallery->GetRegularSize(&dc);
    EXPECT_EQ(6, pGallery->panelColumns) << "a new layout starts from the default again";
    EXPECT_FALSE(pGallery->IsButtonMode());

    CUIXRibbonPaletteButton smallIcons(ID_TEST_NEW, _T("Small"), -1, -1, CSize(16, 16), 30);
    LayOut(smallIcons, CRect(0, 0, 200, 70));
    EXPECT_TRUE(smallIcons.smallIcons);
    // Small icons have no margin, so a cell is 16 wide: 6 * 16 + 21 = 117 by 4 * 16 + 6 = 70.
    EXPECT_EQ(CSize(6 * 16 + 9 + 12, 4 * 16 + 6), smallIcons.GetRegularSize(&dc))
        << "rows enough for twice the large image height";
    smallIcons.StretchHorizontally();
    EXPECT_TRUE(smallIcons.IsButtonMode()) << "small icons give no column away";
}

TEST_F(GalleryTest, ItemCheckBoxesSitInTheChosenCornerOfIconsLargeEnoughForThem)
{
    const CSize box = CUIXVisualManager::GetInstance()->GetCheckRadioDefaultSize();
    auto pGallery = MakeGallery(4, GridRect(4, 1));
    pGallery->itemCheckBoxes = TRUE;
    CUIXRibbonPaletteIcon* pIcon = Icon(*pGallery, 1);
    // The smallest icon that still carries a box: twice the box plus 4 in each direction. For a
    // box of 13 x 13 that is 30 x 30. It is derived from the visual manager's size, which can
    // vary.
    const CRect rectIcon(100, 50, 100 + 2 * box.cx + 4, 50 + 2 * box.cy + 4);
    struct Case
    {
        int corner;
        CPoint topLeft;
    };
    // Corners 0 and 1 are at the left, 2 and 3 at the right; the even ones are at the top, the odd
    // ones at the bottom. The box keeps 3 pixels from the side and 5 from the top or bottom.
    for (const Case& c : {Case{0, CPoint(rectIcon.left + 3, rectIcon.top + 5)},
                          Case{1, CPoint(rectIcon.left + 3, rectIcon.bottom - 5 - box.cy)},
                          Case{2, CPoint(rectIcon.right - 3 - box.cx, rectIcon.top + 5)},
                          Case{3, CPoint(rectIcon.right - 3 - box.cx, rectIcon.bottom - 5 - box.cy)}}) {
        pGallery->checkBoxCorner = c.corner;
        pIcon->rect = rectIcon;
        pIcon->RepositionCheckBox();
        EXPECT_EQ(CRect(c.topLeft, box), pIcon->checkRect) << c.corner;
    }
    // One pixel less in either direction is enough to lose the box, and an empty checkRect means
    // there is none.
    for (const CSize& sizeIcon : {CSize(2 * box.cx + 3, 2 * box.cy + 4), CSize(2 * box.cx + 4, 2 * box.cy + 3)}) {
        pIcon->rect = CRect(CPoint(100, 50), sizeIcon);
        pIcon->RepositionCheckBox();
        EXPECT_TRUE(pIcon->checkRect.IsRectEmpty()) << sizeIcon.cx << " x " << sizeIcon.cy;
    }

    // A click on the box toggles it without picking the item; Space toggles it too.
    pIcon->rect = rectIcon;
    // The loop above left the icon too small for a box, so the box has to be placed again before
    // it can be clicked.
    pIcon->RepositionCheckBox();
    pIcon->OnClick(pIcon->checkRect.CenterPoint());
    EXPECT_TRUE(pIcon->checkState);
    EXPECT_EQ(0, pGallery->selectedItem);
    EXPECT_TRUE(frame.commands.empty());
    // The key is reported as handled and undoes the click's toggle.
    EXPECT_TRUE(pIcon->OnProcessKey(_T(' ')));
    EXPECT_FALSE(pIcon->checkState);
}

TEST_F(GalleryTest, CheckingAnItemReachesEveryGalleryOfTheCommandAndStopsThere)
{
    CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Panel"));
    // Put into the array directly, so the test keeps charge of the panel and takes it out again at
    // the end.
    category.panels.Add(pPanel);
    CUIXRibbonPaletteButton* pSource = new CUIXRibbonPaletteButton(ID_TEST_NEW, _T("A"), -1, -1, CSize(32, 32), 4);
    CUIXRibbonPaletteButton* pOther = new CUIXRibbonPaletteButton(ID_TEST_NEW, _T("B"), -1, -1, CSize(32, 32), 4);
    for (CUIXRibbonPaletteButton* pGallery : {pSource, pOther}) {
        pGallery->itemCheckBoxes = TRUE;
        pPanel->Add(pGallery);
        LayOut(*pGallery, GridRect(4, 1));
    }
    // The other gallery is a copy of the first, its icons copies of the first's icons.
    for (int i = 0; i < 4; i++)
        Icon(*pOther, i)->original = Icon(*pSource, i);

    // Checking one icon passes the state on to the icons linked with it, which could pass it back
    // again. That this call returns shows that the passing on ends.
    Icon(*pSource, 2)->SetCheck(TRUE);

    EXPECT_TRUE(Icon(*pSource, 2)->checkState);
    EXPECT_TRUE(Icon(*pOther, 2)->checkState);
    // The state goes to the icon of the same item, not to its neighbours.
    EXPECT_FALSE(Icon(*pOther, 1)->checkState);

    // The other direction: a change made on the copy reaches the original.
    Icon(*pOther, 2)->SetCheck(FALSE);
    EXPECT_FALSE(Icon(*pSource, 2)->checkState);
    // Taken out of the category before being deleted, so that the category is not left with a
    // pointer to a deleted panel.
    category.panels.RemoveAll();
    delete pPanel;
}

TEST_F(GalleryTest, AnIconPutOnTheQuickAccessToolbarPutsItsWholeGalleryThere)
{
    struct Case
    {
        bool ownerIsToolbarCopy;
        int commandsAdded;
    };
    // A toolbar copy's icon adds the ribbon's gallery of the command; this ribbon holds none.
    for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
        auto pGallery = MakeGallery(12, GridRect(4, 2), ID_TEST_FIND);
        pGallery->quickAccessCopy = c.ownerIsToolbarCopy;
        // Later checks are relative to this count, as the toolbar may already hold commands. It is
        // also the index at which an added command lands.
        const int nBefore = ribbon.quickAccessToolbar.GetCommandCount();

        ribbon.quickAccessToolbar.Add(Icon(*pGallery, 5));

        ASSERT_EQ(nBefore + c.commandsAdded, ribbon.quickAccessToolbar.GetCommandCount());
        if (c.commandsAdded == 0)
            continue;
        CUIXBaseRibbonElement* pAdded = ribbon.quickAccessToolbar.buttons[nBefore];
        EXPECT_TRUE(pAdded->IsKindOf(RUNTIME_CLASS(CUIXRibbonPaletteButton))) << "the gallery, not the icon";
        EXPECT_EQ((UINT)ID_TEST_FIND, pAdded->GetID());
        // The cast relies on the class check above. All 12 items being there shows that the
        // gallery was taken over with its contents.
        EXPECT_EQ(12, static_cast<CUIXRibbonPaletteButton*>(pAdded)->itemCount);
        // Removed so that the next case, which uses the same command id, starts without it on the
        // toolbar.
        ribbon.quickAccessToolbar.RemoveCommand(nBefore);
    }
}

TEST_F(GalleryTest, ItemsDrawTheirImagesInTheirCellsAndADisabledGalleryOnlyWhenAskedTo)
{
    struct Case
    {
        UINT resId;
        int cx;
        CRect rect;
        std::vector<std::pair<CPoint, COLORREF>> pixels;
    };
    // The test strips: 16 x 16 red, green and blue, and 32 x 32 yellow and cyan, each with a black top-left
    // pixel. Small icons have no margin (their frame covers the image's edge; the rows are centred in the
    // gallery); large ones keep 4 pixels round the image.
    const Case cases[] = {
        {IDB_TEST_SMALL, 16, CRect(10, 10, 10 + 3 * 16 + 15, 10 + 3 * 16 + 6),
         {{{14, 15}, RGB(255, 0, 0)}, {{30, 15}, RGB(0, 255, 0)}, {{46, 15}, RGB(0, 0, 255)}}},
        {IDB_TEST_LARGE, 32, CRect(0, 0, 2 * kCell + kSpecialColumn, 48),
         {{{7, 9}, RGB(255, 255, 0)}, {{6, 8}, RGB(0, 0, 0)}, {{47, 9}, RGB(0, 255, 255)}}},
    };
    for (const Case& c : cases) {
        CUIXRibbonPaletteButton gallery(ID_TEST_NEW, _T("Images"), -1, -1, c.resId, c.cx);
        // The item count comes from the strip: its width divided by the item width, three for the
        // small strip and two for the large one.
        ASSERT_EQ(c.resId == IDB_TEST_SMALL ? 3 : 2, gallery.itemCount);
        LayOut(gallery, c.rect);
        Canvas canvas(200, 100);
        gallery.OnDraw(&canvas.dc);
        // For the large strip the first cell starts at (2, 4) and the margin of 4 puts the image
        // at (6, 8), where its black pixel is. (7, 9) is then inside the yellow, and 40 further
        // right, at (47, 9), is the cyan of the next item. Small items are 16 apart: 14, 30, 46.
        for (const auto& pixel : c.pixels)
            EXPECT_EQ(pixel.second, canvas.At(pixel.first.x, pixel.first.y)) << pixel.first.x << "," << pixel.first.y;

        // The same pixel is compared in three states: enabled, disabled, and disabled with
        // drawDisabledItems. Disabled must lose the image's colour, and asking for the items must
        // make a visible difference again.
        gallery.disabled = TRUE;
        Canvas disabled(200, 100);
        gallery.OnDraw(&disabled.dc);
        gallery.drawDisabledItems = TRUE;
        Canvas drawnDisabled(200, 100);
        gallery.OnDraw(&drawnDisabled.dc);
        const CPoint ptImage = c.pixels[0].first;
        EXPECT_NE(c.pixels[0].second, disabled.At(ptImage.x, ptImage.y));
        EXPECT_NE(disabled.At(ptImage.x, ptImage.y), drawnDisabled.At(ptImage.x, ptImage.y))
            << "drawn when the gallery asks for it";
        EXPECT_EQ(nullptr, gallery.HitTest(ptImage)) << "a disabled gallery takes no clicks";
    }
}

TEST_F(GalleryTest, TheDropDownOpensOverThePanelGalleryOrBelowTheButtonAsWideAsItsColumns)
{
    CRect rectBar;
    // The placement is in screen coordinates, so the window's corner is added to the expected
    // points, which are given relative to the ribbon.
    ribbon.GetWindowRect(rectBar);
    auto pGallery = MakeGallery(25, GridRect(4, 2, CPoint(20, 10)));
    struct Case
    {
        BOOL buttonLook;
        int menuColumns;
        CPoint anchor;
        int width;
    };
    // The gallery starts at (20, 10) and is 88 high. In the panel the drop-down opens over it, 3
    // pixels below its top at 13; as a button it opens at its bottom edge, 10 + 88 = 98. A
    // menuColumns of -1 leaves the width to the gallery, while 5 gives 5 * 40 = 200.
    for (const Case& c : {Case{FALSE, -1, CPoint(20, 13), 6 * kCell}, Case{TRUE, -1, CPoint(20, 98), 4 * kCell},
                          Case{TRUE, 5, CPoint(20, 98), 5 * kCell}}) {
        pGallery->buttonLook = c.buttonLook;
        pGallery->menuColumns = c.menuColumns;
        CPoint ptAnchor;
        int nWidth = 0;
        ASSERT_TRUE(pGallery->GetDropDownPlacement(ptAnchor, nWidth));
        EXPECT_EQ(c.anchor + rectBar.TopLeft(), ptAnchor) << c.buttonLook << c.menuColumns;
        EXPECT_EQ(c.width, nWidth) << c.buttonLook << c.menuColumns;
    }
    CUIXRibbonPaletteButton smallIcons(ID_TEST_NEW, _T("Small"), -1, -1, CSize(16, 16), 30);
    LayOut(smallIcons, CRect(0, 0, 200, 70));
    CPoint ptAnchor;
    int nWidth = 0;
    ASSERT_TRUE(smallIcons.GetDropDownPlacement(ptAnchor, nWidth));
    // Small cells have no margin, so ten columns are 160 wide.
    EXPECT_EQ(10 * 16, nWidth);
}

TEST_F(GalleryTest, HighlightingAnItemTellsTheFrameWhichAndLeavingItTellsMinusOne)
{
    auto pGallery = MakeGallery(8, GridRect(4, 2));
    ::SetCursorPos(0, 0);

    Icon(*pGallery, 5)->OnHighlight(TRUE);
    Icon(*pGallery, 5)->OnHighlight(FALSE);
    // The scroll icon is not an item, so highlighting it must add nothing to the two messages
    // expected below.
    Icon(*pGallery, CUIXRibbonPaletteIcon::scrollDownIcon)->OnHighlight(TRUE);

    // Cast to the base class first, because the message carries the gallery as a
    // CUIXBaseRibbonElement pointer and an integer comparison would not adjust the address.
    const LPARAM lGallery = (LPARAM)(CUIXBaseRibbonElement*)pGallery.get();
    EXPECT_EQ((std::vector<std::pair<WPARAM, LPARAM>>{{5, lGallery}, {(WPARAM)-1, lGallery}}), frame.highlights);
}

TEST_F(GalleryTest, AScrollStepLeavesTheWindowAsAFullRepaintWould)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("Gallery"), WS_POPUP | WS_VISIBLE | WS_BORDER,
                              CRect(60, 200, 460, 340), &frame, 0));
    CPaintingRibbon painting;
    ASSERT_TRUE(painting.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 140), &host, 0xE8FE));
    CShadedGallery gallery(40);
    // LayOut is not used here, as it would attach the gallery to the fixture's ribbon instead of
    // this one.
    gallery.SetParentCategory(&category);
    gallery.SetParentRibbonBar(&painting);
    gallery.rect = GridRect(5, 3, CPoint(10, 4));
    CClientDC dc(&painting);
    gallery.GetRegularSize(&dc);
    gallery.OnAfterChangeRect(&dc);
    painting.gallery = &gallery;
    // Paints everything once, so that the first scroll step starts from a complete picture.
    painting.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    Pump();

    // 40 items in 5 columns make 8 rows with 3 visible, so none of the steps hits a limit: the
    // first row goes 1, 2, 3, 4 and back to 3.
    for (int nIcon : {CUIXRibbonPaletteIcon::scrollDownIcon, CUIXRibbonPaletteIcon::scrollDownIcon,
                      CUIXRibbonPaletteIcon::scrollDownIcon, CUIXRibbonPaletteIcon::scrollDownIcon,
                      CUIXRibbonPaletteIcon::scrollUpIcon}) {
        const int nFirstRow = gallery.firstRow;
        Click(Icon(gallery, nIcon));
        Pump();
        // Makes sure the step really scrolled; otherwise the comparison of pixels below would pass
        // without having tested anything.
        EXPECT_NE(nFirstRow, gallery.firstRow);
        // Compares the window as the scroll step left it with the same window after a repaint. Any
        // difference means the step moved or invalidated the wrong area.
        EXPECT_EQ(0, PixelsARepaintChanges(painting)) << "first row " << gallery.firstRow;
        // The window shows the first item of the first row on show at the top left of the grid.
        const int nFirst = gallery.firstRow * 5;
        // The same formula as in CShadedGallery. With row 1 on top the first item is 5, so its
        // centre has to be RGB(45, 230, 155). This catches a window and a repaint that agree but
        // are both wrong.
        EXPECT_EQ(RGB(nFirst * 9 % 256, 255 - nFirst * 5 % 256, nFirst * 31 % 256),
                  ClientPixels(painting)->At(Icon(gallery, nFirst)->rect.CenterPoint().x,
                                             Icon(gallery, nFirst)->rect.CenterPoint().y));
    }
    EXPECT_EQ(3, gallery.firstRow);
    SaveWindowShot(host, _T("ribbon_gallery"));
    // The gallery is destroyed before the window object, so the window must stop pointing to it
    // first.
    painting.gallery = NULL;
    painting.DestroyWindow();
    host.DestroyWindow();
}

TEST_F(GalleryTest, AccessibilityNamesTheMoreIconAfterTheGalleryAndItemsAfterTheirTooltips)
{
    auto pGallery = MakeGallery(12, GridRect(4, 2));
    pGallery->SetItemToolTip(2, _T("Heading 2"));
    struct Case
    {
        int icon;
        int role;
        LPCTSTR name;
        LPCTSTR value;
        LPCTSTR action;
        int state;
    };
    const int kItemStates = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    // A role of -1 and a NULL value or action mean that the field is not checked. The menu icon
    // takes its name from the gallery and gives its tooltip as the value. Item 0 has no tooltip
    // and so an empty name, and it is checked because it is the initial selection.
    for (const Case& c : {Case{CUIXRibbonPaletteIcon::menuIcon, ROLE_SYSTEM_BUTTONDROPDOWNGRID, _T("Styles"),
                               _T("More"), _T("Open"), STATE_SYSTEM_HASPOPUP},
                          Case{CUIXRibbonPaletteIcon::scrollDownIcon, -1, _T("Scroll Down"), _T("Row 1-2 of 3"), NULL, 0},
                          Case{2, ROLE_SYSTEM_LISTITEM, _T("Heading 2"), NULL, _T("DoubleClick"), kItemStates},
                          Case{0, ROLE_SYSTEM_LISTITEM, _T(""), NULL, _T("DoubleClick"),
                               kItemStates | STATE_SYSTEM_CHECKED}}) {
        // A new structure for each case, so that nothing filled in by the one before can satisfy a
        // check.
        UIX_ACCESSIBILITY_DATA data;
        Icon(*pGallery, c.icon)->FillAccData(&ribbon, &data);
        if (c.role != -1) {
            EXPECT_EQ(c.role, data.role) << c.icon;
        }
        EXPECT_EQ(CString(c.name), data.name) << c.icon;
        if (c.value != NULL) {
            EXPECT_EQ(CString(c.value), data.value) << c.icon;
        }
        if (c.action != NULL) {
            EXPECT_EQ(CString(c.action), data.defaultAction) << c.icon;
        }
        // Masked with the expected bits: these have to be set, and further state bits are allowed.
        EXPECT_EQ(c.state, data.state & c.state) << c.icon;
    }
    UIX_ACCESSIBILITY_DATA data;
    pGallery->FillAccData(&ribbon, &data);
    // The gallery as a whole reports the same role as its menu icon.
    EXPECT_EQ(ROLE_SYSTEM_BUTTONDROPDOWNGRID, data.role);
}
