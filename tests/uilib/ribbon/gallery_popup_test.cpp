// A gallery's drop-down: the layout of its icons, group captions and menu items, the icons' edges, the scroll bar
// and scrolling, the size it asks for, and the popup opened from the gallery, scrolled, picked from and closed.
#include "UIXRibbonGallery.h"
#include "UIXRibbonLabel.h"
#include "UIXRibbonPaletteIcon.h"
#include "UIXRibbonPanelMenu.h"

#include "ribbon_testing.h"

#include <memory>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace gallery_popup_test {

namespace {

// Owner-drawn items of 32 x 32 in cells of 40 x 40 (the margin round icons that are not small).
const int kCell = 40;

// The tests here build galleries by hand and lay their drop-down panel out on a memory canvas, so
// the geometry tests need no popup window. The selection map is static and would carry a pick from
// one test into the next, so it is emptied both before and after a test.
class GalleryPopup : public RibbonHost
{
protected:
    void SetUp() override
    {
        RibbonHost::SetUp();
        LoadTestStrips(category);
        CUIXRibbonPaletteButton::SelectedItems.RemoveAll();
        // Layout measures through this DC, so the selected font decides the caption and menu item
        // heights. Tests therefore compare against measured heights rather than fixed numbers.
        oldFont = canvas.dc.SelectObject(&g_uixGlobalData.fontRegular);
    }
    void TearDown() override
    {
        // Done before the canvas member destroys its DC: the font belongs to the global data and
        // must not stay selected in a DC that goes away.
        canvas.dc.SelectObject(oldFont);
        CUIXRibbonPaletteButton::SelectedItems.RemoveAll();
        RibbonHost::TearDown();
    }
    // A gallery on the ribbon with its icons built: nItems items, or the groups when given.
    std::unique_ptr<CUIXRibbonPaletteButton> MakeGallery(int nItems, std::vector<int> groups = {})
    {
        // With groups the gallery starts with no items and AddGroup supplies them, so nItems is
        // ignored: MakeGallery(0, {3, 2}) ends up with five icons.
        auto pGallery = std::make_unique<CUIXRibbonPaletteButton>(ID_TEST_NEW, _T("Styles"), -1, -1, CSize(32, 32),
                                                                  groups.empty() ? nItems : 0);
        for (size_t i = 0; i < groups.size(); i++)
            pGallery->AddGroup(i == 0 ? _T("First") : _T("Second"), groups[i]);
        pGallery->SetParentCategory(&category);
        pGallery->SetParentRibbonBar(&ribbon);
        pGallery->rect = CRect(10, 10, 200, 100);
        // Runs after the groups are added, since the icons and captions are made from them. Menu
        // items can still be added to the returned gallery, as long as that happens before a
        // CUIXRibbonPanelMenuBar is constructed from it.
        pGallery->RebuildIcons();
        return pGallery;
    }
    // The drop-down's panel laid out in the rectangle (no window: no scroll bar).
    CUIXRibbonPanel& LayOut(CUIXRibbonPanelMenuBar& bar, const CRect& rect)
    {
        // A rectangle with zero height means no lower bound: the panel takes as many rows as it
        // needs and reports the resulting height in its own rect. The returned panel belongs to
        // the bar, so the bar has to outlive the reference.
        bar.panel->Reposition(&canvas.dc, rect);
        return *bar.panel;
    }
    // Keeps the panel's order, so the n-th icon found is item n. Menu items come first in the
    // panel, which is why a plain panel index would not do.
    static std::vector<CUIXBaseRibbonElement*> Of(CUIXRibbonPanel& panel, CRuntimeClass* pClass)
    {
        std::vector<CUIXBaseRibbonElement*> found;
        for (int i = 0; i < panel.GetCount(); i++)
            if (panel.GetElement(i)->IsKindOf(pClass))
                found.push_back(panel.GetElement(i));
        return found;
    }

    Canvas canvas{300, 200};
    CFont* oldFont = NULL;
};

TEST_F(GalleryPopup, UnboundedRowsWrapAndTheFirstIconOfARowIsPlacedEvenWhenTooWide)
{
    auto pGallery = MakeGallery(7);
    CUIXRibbonPanelMenuBar bar(pGallery.get());
    ASSERT_EQ(pGallery.get(), bar.panel->paletteButton);
    // A width of 130 fits three cells of 40 and leaves 10 pixels unused, so seven icons fall into
    // rows of 3, 3 and 1 and end at 120. A width of 30 fits no cell at all, yet each row still
    // takes its first icon: seven rows, ending at 280.
    const struct {
        int width;
        std::vector<CPoint> origins;
        int bottom;
    } cases[] = {
        {3 * kCell + 10, {{0, 0}, {40, 0}, {80, 0}, {0, 40}, {40, 40}, {80, 40}, {0, 80}}, 120},
        {30, {{0, 0}, {0, 40}, {0, 80}, {0, 120}, {0, 160}, {0, 200}, {0, 240}}, 280},
    };
    for (const auto& c : cases) {
        CUIXRibbonPanel& panel = LayOut(bar, CRect(0, 0, c.width, 0));
        const auto icons = Of(panel, RUNTIME_CLASS(CUIXRibbonPaletteIcon));
        ASSERT_EQ(c.origins.size(), icons.size());
        for (size_t i = 0; i < icons.size(); i++) {
            EXPECT_EQ(c.origins[i], icons[i]->rect.TopLeft()) << c.width << " icon " << i;
            EXPECT_EQ(CSize(kCell, kCell), icons[i]->rect.Size());
        }
        // Without bound there is no room for a scroll bar and the panel ends at the last row.
        EXPECT_EQ(CRect(0, 0, c.width, c.bottom), panel.rect) << c.width;
        // The gallery has no menu item above the grid, so no area is reserved for one.
        EXPECT_TRUE(panel.topItemsRect.IsRectEmpty());
    }
}

TEST_F(GalleryPopup, ACaptionAfterAPartRowStartsBelowItOnePixelLower)
{
    auto pGallery = MakeGallery(0, {3, 2});
    CUIXRibbonPanelMenuBar bar(pGallery.get());
    // Two columns: the group of three fills one row and half of the next, which leaves the part
    // row that the second caption has to clear.
    CUIXRibbonPanel& panel = LayOut(bar, CRect(0, 0, 2 * kCell, 0));
    const auto captions = Of(panel, RUNTIME_CLASS(CUIXRibbonLabel));
    const auto icons = Of(panel, RUNTIME_CLASS(CUIXRibbonPaletteIcon));
    ASSERT_EQ(2u, captions.size());
    ASSERT_EQ(5u, icons.size());
    const int cyCaption = captions[0]->rect.Height();
    // A caption without height would make several of the positions below coincide and prove
    // nothing.
    ASSERT_GT(cyCaption, 0);
    EXPECT_EQ(CRect(0, 0, 2 * kCell, cyCaption), captions[0]->rect) << "the first caption: no pixel above";
    EXPECT_EQ(CPoint(0, cyCaption), icons[0]->rect.TopLeft());
    EXPECT_EQ(CPoint(40, cyCaption), icons[1]->rect.TopLeft());
    EXPECT_EQ(CPoint(0, cyCaption + 40), icons[2]->rect.TopLeft());
    // The first group ends two rows below its caption, at cyCaption + 80, although its second row
    // holds a single icon. The second caption starts one pixel further down, and its own icons
    // follow it without a gap.
    EXPECT_EQ(cyCaption + 80 + 1, captions[1]->rect.top);
    EXPECT_EQ(CPoint(0, captions[1]->rect.bottom), icons[3]->rect.TopLeft());
    // Icons 3 and 4 share the last row, so the bottom of either one is the bottom of the panel.
    EXPECT_EQ(icons[4]->rect.bottom, panel.rect.bottom);
}

TEST_F(GalleryPopup, IconsKnowWhichSidesBorderTheOutsideOfTheGrid)
{
    auto pGallery = MakeGallery(9);
    CUIXRibbonPanelMenuBar bar(pGallery.get());
    CUIXRibbonPanel& panel = LayOut(bar, CRect(0, 0, 3 * kCell, 0));
    const auto icons = Of(panel, RUNTIME_CLASS(CUIXRibbonPaletteIcon));
    ASSERT_EQ(9u, icons.size());
    // left, right, top, bottom of a 3 x 3 grid.
    const int expected[9][4] = {{1, 0, 1, 0}, {0, 0, 1, 0}, {0, 1, 1, 0}, {1, 0, 0, 0}, {0, 0, 0, 0},
                                {0, 1, 0, 0}, {1, 0, 0, 1}, {0, 0, 0, 1}, {0, 1, 0, 1}};
    // Item 0 at the top left has only its left and top flags set, item 4 in the middle has none,
    // and item 8 at the bottom right has right and bottom. The cast below holds because Of has
    // filtered the elements by runtime class.
    for (int i = 0; i < 9; i++) {
        auto* pIcon = (CUIXRibbonPaletteIcon*)icons[i];
        EXPECT_EQ(expected[i][0], pIcon->firstColumn) << i;
        EXPECT_EQ(expected[i][1], pIcon->lastColumn) << i;
        EXPECT_EQ(expected[i][2], pIcon->firstRow) << i;
        EXPECT_EQ(expected[i][3], pIcon->lastRow) << i;
    }
}

TEST_F(GalleryPopup, ScrollingMovesIconsAndCaptionsButNotTheMenuItems)
{
    auto pGallery = MakeGallery(0, {3, 2});
    // The TRUE argument puts the item above the grid; without it, as in the next line, the item
    // goes below.
    pGallery->AddSubItem(new CUIXRibbonButton(ID_TEST_FIND, _T("Above")), -1, TRUE);
    pGallery->AddSubItem(new CUIXRibbonButton(ID_TEST_FIND, _T("Below")));
    CUIXRibbonPanelMenuBar bar(pGallery.get());
    CUIXRibbonPanel& panel = LayOut(bar, CRect(0, 0, 2 * kCell, 0));
    // The menu items take the first two panel positions whatever side of the grid they are shown
    // on; captions and icons follow from index 2.
    CUIXBaseRibbonElement* pAbove = panel.GetElement(0);
    CUIXBaseRibbonElement* pBelow = panel.GetElement(1);
    ASSERT_TRUE(pAbove->aboveGallery);
    // Menu items span the panel above and below the grid, four pixels apart from it.
    EXPECT_EQ(0, pAbove->rect.top);
    EXPECT_EQ(2 * kCell, pAbove->rect.Width());
    EXPECT_EQ(CRect(0, 0, 2 * kCell, pAbove->rect.bottom), panel.topItemsRect);
    const auto captions = Of(panel, RUNTIME_CLASS(CUIXRibbonLabel));
    // On the upper side the grid begins right at the item's bottom edge. The four pixels are found
    // on the lower side, between the last icon and the item below.
    EXPECT_EQ(pAbove->rect.bottom, captions[0]->rect.top);
    const auto icons = Of(panel, RUNTIME_CLASS(CUIXRibbonPaletteIcon));
    EXPECT_EQ(icons.back()->rect.bottom + 4, pBelow->rect.top);
    EXPECT_EQ(pBelow->rect.bottom, panel.rect.bottom);
    // The grid's rectangle reaches down to the lower menu item, so it includes the four pixels
    // under the last icon.
    EXPECT_EQ(CRect(0, pAbove->rect.bottom, 2 * kCell, pBelow->rect.top), panel.GetGalleryRect())
        << "the grid between the item areas";

    std::vector<CRect> before;
    for (int i = 0; i < panel.GetCount(); i++)
        before.push_back(panel.GetElement(i)->rect);
    // The distance is in pixels and need not be a whole row. This unbounded panel has no scroll
    // bar, and the position is taken as given.
    panel.ScrollGallery(30);
    EXPECT_EQ(30, panel.vertScrollPos);
    for (int i = 0; i < panel.GetCount(); i++) {
        CUIXBaseRibbonElement* pElement = panel.GetElement(i);
        const int dy = pElement == pAbove || pElement == pBelow ? 0 : -30;
        EXPECT_EQ(before[i] + CPoint(0, dy), pElement->rect) << i;
    }
    // With TRUE the distance is taken off the position: 30 - 10 = 20.
    panel.ScrollGallery(10, TRUE);
    EXPECT_EQ(20, panel.vertScrollPos);
    // Index 2 is the first caption. Its offset is measured from the unscrolled position, so this
    // also shows that the two scrolls did not add up wrongly.
    EXPECT_EQ(before[2].top - 20, panel.GetElement(2)->rect.top);
}

TEST_F(GalleryPopup, ThePopupSizeIsTheGridBesideAScrollBarAndNoneWithoutAGallery)
{
    auto pGallery = MakeGallery(0, {3, 2});
    pGallery->AddSubItem(new CUIXRibbonButton(ID_TEST_FIND, _T("Above")), -1, TRUE);
    CUIXRibbonPanelMenuBar bar(pGallery.get());
    const CSize size = bar.panel->GetGalleryPopupSize();
    // Menu item and caption sizes depend on the font, so only lower bounds are checked: one cell
    // beside the system's scroll bar in width, and more than one cell in height.
    EXPECT_GE(size.cx, kCell + ::GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_GT(size.cy, kCell) << "a row, the menu item and the tallest caption";
    CUIXRibbonPanel plain;
    // A panel that belongs to no gallery answers with -1 in both directions instead of a size.
    EXPECT_EQ(CSize(-1, -1), plain.GetGalleryPopupSize());
}

TEST_F(GalleryPopup, TheDropDownScrollsWithinItsRangePicksAndCloses)
{
    auto pGallery = MakeGallery(25);
    pGallery->buttonLook = TRUE;
    // 25 items in four columns make seven rows, the last holding one item. The scroll numbers
    // further down rest on this.
    pGallery->menuColumns = 4;
    pGallery->OnShowPopupMenu();
    auto* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, pGallery->popupMenu);
    ASSERT_NE(nullptr, pPopup);
    ASSERT_TRUE(::IsWindow(pPopup->GetSafeHwnd()));
    // The handle is kept because the end of the test asks whether the window is gone, when the
    // popup object can no longer be relied on.
    const HWND hPopup = pPopup->GetSafeHwnd();
    CUIXRibbonPanelMenuBar& bar = pPopup->bar;
    CUIXRibbonPanel& panel = *bar.panel;
    EXPECT_TRUE(pPopup->Scrollable);
    EXPECT_TRUE(pGallery->IsDroppedDown());

    // Four columns beside the scroll bar, in the bar's client area.
    CRect rectClient;
    bar.GetClientRect(rectClient);
    const auto icons = Of(panel, RUNTIME_CLASS(CUIXRibbonPaletteIcon));
    ASSERT_EQ(25u, icons.size());
    EXPECT_EQ(CPoint(0, 40), icons[4]->rect.TopLeft()) << "a fifth column does not fit";
    ASSERT_TRUE(::IsWindow(bar.vertScrollBar.GetSafeHwnd()));
    CRect rectScroll;
    bar.vertScrollBar.GetWindowRect(rectScroll);
    bar.ScreenToClient(rectScroll);
    EXPECT_EQ(rectClient.right, rectScroll.right);
    // The last column ends at or before the scroll bar, so no icon lies under it.
    EXPECT_GE(rectScroll.left, icons[3]->rect.right);

    // Bounded to three rows, the range covers the seven rows and a step is one row.
    panel.Reposition(&canvas.dc, CRect(0, 0, rectClient.Width(), 3 * kCell));
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_ALL};
    ASSERT_TRUE(bar.vertScrollBar.GetScrollInfo(&info));
    // The content is 7 * 40 = 280 high and a page is 3 * 40 = 120, which makes 280 - 120 = 160 the
    // furthest position.
    EXPECT_EQ(7 * kCell, info.nMax);
    EXPECT_EQ((UINT)(3 * kCell), info.nPage);
    // The steps build on each other: a line goes from 0 to 40, a page adds 120 to reach the limit
    // of 160, and the bottom is the same place. A line back gives 120, the top 0, and another line
    // up stays at 0.
    const struct {
        UINT code;
        int pos;
    } steps[] = {{SB_LINEDOWN, 40}, {SB_PAGEDOWN, 160}, {SB_BOTTOM, 160}, {SB_LINEUP, 120}, {SB_TOP, 0},
                 {SB_LINEUP, 0}};
    for (const auto& step : steps) {
        // The scroll bar's handle goes along as with a message from a real scroll bar control.
        // Panel position, thumb and icon positions are then compared, since all three have to move
        // together.
        bar.SendMessage(WM_VSCROLL, step.code, (LPARAM)bar.vertScrollBar.GetSafeHwnd());
        EXPECT_EQ(step.pos, panel.vertScrollPos) << step.code;
        EXPECT_EQ(step.pos, bar.vertScrollBar.GetScrollPos()) << step.code;
        EXPECT_EQ(-step.pos, icons[0]->rect.top) << step.code;
    }
    // The wheel scrolls a row a notch.
    for (const auto& notch : {std::make_pair(-240, 80), std::make_pair(120, 40), std::make_pair(60, 40)}) {
        // Starting from 0, two notches down give 80 and one notch up gives 40. Half a notch (60)
        // moves nothing. The casts keep the sign of the negative distance in the high word.
        pPopup->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)notch.first), MAKELPARAM(150, 150));
        EXPECT_EQ(notch.second, panel.vertScrollPos) << notch.first;
    }
    // Content that fits leaves nothing to scroll.
    panel.Reposition(&canvas.dc, CRect(0, 0, rectClient.Width(), 8 * kCell));
    // The panel is now 320 high for 280 of content, so the position is back at 0 and a line down
    // leaves it there.
    bar.SendMessage(WM_VSCROLL, SB_LINEDOWN, (LPARAM)bar.vertScrollBar.GetSafeHwnd());
    EXPECT_EQ(0, panel.vertScrollPos);

    // A pick selects the item in the gallery, runs the command and closes the drop-down.
    bar.AdjustLocations();
    // The icon pointers collected at the start are still valid: laying the panel out again moves
    // its elements and does not recreate them.
    auto* pIcon = (CUIXRibbonPaletteIcon*)icons[6];
    pIcon->OnClick(pIcon->rect.CenterPoint());
    // Closing the popup and running the command both depend on messages being processed, so the
    // test waits for both before checking either.
    PumpUntil([&] { return !::IsWindow(hPopup) && !frame.commands.empty(); });
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(std::vector<UINT>{(UINT)ID_TEST_NEW}, frame.commands);
    EXPECT_EQ(6, pGallery->selectedItem);
    // This gallery has no selection id of its own, so the pick is stored under its command id.
    EXPECT_EQ(6, CUIXRibbonPaletteButton::LookupSelectedItem(ID_TEST_NEW));
    EXPECT_FALSE(pGallery->IsDroppedDown());
}

TEST_F(GalleryPopup, AResizableDropDownStartsFromThePreferredSizeAndTheGridPaints)
{
    auto pGallery = MakeGallery(0, {3, 2});
    pGallery->AddSubItem(new CUIXRibbonButton(ID_TEST_FIND, _T("Above")), -1, TRUE);
    pGallery->resizableDropDown = TRUE;
    CUIXRibbonPanelMenu* pPopup = new CUIXRibbonPanelMenu(pGallery.get());
    EXPECT_TRUE(pPopup->Resizable);
    // The popup's size is the panel's wanted size plus a border on each of the two sides, in both
    // directions.
    const CSize sizeWanted = pPopup->bar.panel->GetGalleryPopupSize() +
                             CSize(2 * pPopup->GetBorderSize(), 2 * pPopup->GetBorderSize());
    EXPECT_EQ(sizeWanted.cx, pPopup->MinResizeWidth);
    EXPECT_GE(pPopup->MinResizeHeight, sizeWanted.cy) << "and the gripper";
    // The popup is constructed directly here instead of through OnShowPopupMenu, so menu mode and
    // animation are set by hand before the window is created.
    pPopup->bar.menuMode = TRUE;
    pPopup->DisableAnimation = TRUE;
    ASSERT_TRUE(pPopup->Create(&frame, 100, 100, NULL));

    // The menu item area is filled and separated from the grid; the grid's captions draw text.
    CRect rectClient;
    pPopup->bar.GetClientRect(rectClient);
    // The canvas starts in a colour that the paint code is not expected to use, so a pixel that
    // still has it was not painted.
    Canvas shot(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    pPopup->bar.DoPaint(&shot.dc);
    CUIXRibbonPanel& panel = *pPopup->bar.panel;
    ASSERT_FALSE(panel.topItemsRect.IsRectEmpty());
    // Taken near the right edge and just below the top, away from the item's text at the left.
    EXPECT_NE(RGB(1, 2, 3), shot.At(panel.topItemsRect.right - 2, panel.topItemsRect.top + 1));
    const CRect rectCaption = Of(panel, RUNTIME_CLASS(CUIXRibbonLabel))[0]->rect;
    int nDark = 0;
    for (int y = rectCaption.top; y < rectCaption.bottom; y++)
        for (int x = rectCaption.left; x < rectCaption.right; x++)
            nDark += GetRValue(shot.At(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(nDark, 0);
    pPopup->DestroyWindow();
    Pump();
}

} // namespace

namespace {

// A gallery in a menu popup: a pick in its drop-down closes both popups and runs the command once.
TEST_F(GalleryPopup, APickInAGalleryDroppedFromAPanelPopupClosesBothPopups)
{
    CUIXRibbonPanel* pSource = new CUIXRibbonPanel(_T("Styles"));
    category.AddPanel(pSource);
    auto* pGallery = new CUIXRibbonPaletteButton(ID_TEST_NEW, _T("Styles"), -1, -1, CSize(32, 32), 9);
    pGallery->buttonLook = TRUE;
    pGallery->menuColumns = 3;
    pSource->Add(pGallery);
    pSource->Add(new CUIXRibbonButton(ID_TEST_FIND, _T("Find")));
    // The popup shows copies of the source panel's elements. The gallery that gets opened and
    // picked from is therefore a copy, which has to be looked up in the popup's own panel.
    auto* pPanelPopup = new CUIXRibbonPanelMenu(pSource);
    pPanelPopup->bar.menuMode = TRUE;
    pPanelPopup->DisableAnimation = TRUE;
    ASSERT_TRUE(pPanelPopup->Create(&frame, 100, 100, NULL));
    const HWND hPanelPopup = pPanelPopup->GetSafeHwnd();
    CUIXRibbonPanelMenuBar& panelBar = pPanelPopup->bar;
    panelBar.startCursor = CPoint(-1, -1);
    CUIXRibbonPaletteButton* pCopy = NULL;
    for (int i = 0; i < panelBar.panel->GetCount() && pCopy == NULL; i++)
        pCopy = DYNAMIC_DOWNCAST(CUIXRibbonPaletteButton, panelBar.panel->GetElement(i));
    ASSERT_NE(nullptr, pCopy);

    // Moves the real cursor as well as sending the messages, so code that asks for the cursor
    // position and code that reads the message see the same point. It waits until the system
    // reports the new position.
    auto click = [](CWnd& wnd, CPoint point) {
        CPoint ptScreen = point;
        wnd.ClientToScreen(&ptScreen);
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        PumpUntil([&] {
            CPoint ptNow;
            ::GetCursorPos(&ptNow);
            return ptNow == ptScreen;
        });
        // The handle is taken beforehand because pressing the button may already destroy the
        // window; the release is then left out.
        const HWND hWnd = wnd.GetSafeHwnd();
        DispatchAsLoop(hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        DispatchAsLoop(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        if (::IsWindow(hWnd))
            DispatchAsLoop(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    };
    // The gallery's drop-down opens from the menu.
    pCopy->OnShowPopupMenu();
    auto* pDropDown = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, pCopy->popupMenu);
    ASSERT_NE(nullptr, pDropDown);
    const HWND hDropDown = pDropDown->GetSafeHwnd();
    pDropDown->bar.startCursor = CPoint(-1, -1);
    const auto icons = Of(*pDropDown->bar.panel, RUNTIME_CLASS(CUIXRibbonPaletteIcon));
    ASSERT_EQ(9u, icons.size());

    // Icon 4 is the middle one of the 3 x 3 grid, well away from the edges of the popup.
    click(pDropDown->bar, icons[4]->rect.CenterPoint());
    PumpUntil([&] { return !::IsWindow(hDropDown) && !::IsWindow(hPanelPopup) && !frame.commands.empty(); });
    EXPECT_FALSE(::IsWindow(hDropDown));
    EXPECT_FALSE(::IsWindow(hPanelPopup)) << "the panel's popup closes with the drop-down";
    // Comparing the whole list also catches the command being run twice, once for each popup.
    EXPECT_EQ(std::vector<UINT>{(UINT)ID_TEST_NEW}, frame.commands);
    // Read from the static map, because the copy that was picked from went away with its popup.
    EXPECT_EQ(4, CUIXRibbonPaletteButton::LookupSelectedItem(ID_TEST_NEW));
    // If the check above failed, the popup would otherwise stay open into the next test.
    if (::IsWindow(hPanelPopup))
        ::DestroyWindow(hPanelPopup);
}

} // namespace

} // namespace gallery_popup_test
