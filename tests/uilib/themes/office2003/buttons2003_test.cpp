// The 2003 look of hot, pressed and checked items in 32-bit DIB sections: the gradient each highlight brush
// stands for with a standard scheme, flat menu items, the XP fill without a scheme, and the menu parts that
// differ from the XP look.
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManager2003.h"
#include "UIXVisualManagerShared.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Paints highlights, menu parts and two-state items through the 2003 visual manager into small
// canvases and compares sampled pixels with known colours. The fixture installs the manager,
// overwrites its gradient ends, and prepares buttons whose parent or open menu changes how they
// are painted. The tests then walk tables of cases, each drawn on a fresh canvas, so a pixel still
// in kCanvas was never painted. The tables read brushes and colours through vm, so SetUp must have
// succeeded before they are built.
class Buttons2003 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use vm
        // unchecked.
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2003)));
        vm = DYNAMIC_DOWNCAST(CUIXVisualManager2003, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL);
        // Gradient ends of the test's own, whatever the desktop's scheme.
        vm->m_clrHighlightGradientDark = RGB(200, 100, 0);
        vm->m_clrHighlightGradientLight = RGB(250, 220, 150);
        // The pairs share no colour, so one sample shows both which pair was used and which end of
        // it.
        vm->m_clrHighlightDnGradientDark = RGB(150, 50, 0);
        vm->m_clrHighlightDnGradientLight = RGB(240, 160, 60);
        vm->m_clrHighlightCheckedGradientDark = RGB(0, 100, 200);
        vm->m_clrHighlightCheckedGradientLight = RGB(150, 220, 250);
        vm->m_clrToolBarGradientDark = RGB(60, 80, 100);
        vm->m_clrToolBarGradientLight = RGB(180, 200, 220);
        // The parent sets menuItem apart from dropped, which has the same class but is given no
        // parent.
        menuItem.ParentWnd = &popupBar;
    }
    void TearDown() override
    {
        // popup is declared after dropped and so is destroyed first; without this, dropped would
        // still point at a dead menu in its own destructor.
        dropped.PopupMenu = NULL;
        CUIXVisualManager::SetManagerClass(NULL);
    }

    CUIXVisualManager2003* vm = NULL;
    // Takes effect during construction, before SetUp installs the manager.
    ScopedValue<int> m_depth{g_uixGlobalData.bitsPerPixel, 32};
    // Declared ahead of the buttons so that it outlives menuItem, whose ParentWnd points at it.
    CUIXPopupMenuBar popupBar;
    CUIXToolbarMenuButton menuItem, dropped;
    CUIXPopupMenu popup;
};

} // namespace

// Toolbar buttons run from the brush's dark end at the bottom to its light end at the top; menu items are flat;
// without a standard scheme only a dropped-down bar button keeps a gradient.
TEST_F(Buttons2003, HighlightGradientByBrush)
{
    CUIXToolbarButton button;
    button.Horz = TRUE;
    dropped.Horz = TRUE;
    dropped.PopupMenu = &popup;
    // Differs from every gradient end. The hot menu item must take it over its gradient colour,
    // while the pressed and checked cases carry it to show that they ignore it.
    const COLORREF item = RGB(10, 200, 30);
    const struct {
        const char* what;
        BOOL standard;
        int depth;
        CBrush* brush;
        CUIXToolbarButton* button;
        // (COLORREF)-1 stands for a scheme without an item colour; the hot menu item then falls
        // back to the dark end, RGB(200, 100, 0), over its whole height.
        COLORREF highlightedItem;
        // Equal values mean a flat fill. ScaleColor works in per cent: without a scheme the
        // dropped-down button's dark end RGB(60, 80, 100) at 120 becomes RGB(72, 96, 120).
        COLORREF bottom, top;
    } cases[] = {
        {"hot button", TRUE, 32, &vm->m_brHighlight, &button, (COLORREF)-1, RGB(200, 100, 0), RGB(250, 220, 150)},
        {"hot menu item", TRUE, 32, &vm->m_brHighlight, &menuItem, (COLORREF)-1, RGB(200, 100, 0),
         RGB(200, 100, 0)},
        {"hot menu item, scheme item colour", TRUE, 32, &vm->m_brHighlight, &menuItem, item, item, item},
        {"pressed button", TRUE, 32, &vm->m_brHighlightDn, &button, item, RGB(150, 50, 0), RGB(240, 160, 60)},
        {"pressed menu item", TRUE, 32, &vm->m_brHighlightDn, &menuItem, item, RGB(240, 160, 60),
         RGB(240, 160, 60)},
        {"checked button", TRUE, 32, &vm->m_brHighlightChecked, &button, item, RGB(0, 100, 200),
         RGB(150, 220, 250)},
        {"checked menu item", TRUE, 32, &vm->m_brHighlightChecked, &menuItem, item, RGB(150, 220, 250),
         RGB(150, 220, 250)},
        {"no scheme, hot button", FALSE, 32, &vm->m_brHighlight, &button, (COLORREF)-1, vm->m_clrHighlight,
         vm->m_clrHighlight},
        {"no scheme, dropped-down button", FALSE, 32, &vm->m_brBarBkgnd, &dropped, (COLORREF)-1,
         CUIXDrawManager::ScaleColor(RGB(60, 80, 100), 120), CUIXDrawManager::ScaleColor(RGB(180, 200, 220), 110)},
        {"scheme, dropped-down button", TRUE, 32, &vm->m_brBarBkgnd, &dropped, (COLORREF)-1,
         CUIXDrawManager::ScaleColor(RGB(60, 80, 100), 101), CUIXDrawManager::ScaleColor(RGB(180, 200, 220), 110)},
        {"8 bits per pixel", TRUE, 8, &vm->m_brHighlight, &button, (COLORREF)-1, vm->m_clrHighlight,
         vm->m_clrHighlight},
    };
    for (const auto& c : cases) {
        ScopedValue<BOOL> standard(vm->m_bStandardWinXPScheme, c.standard);
        // Nests inside the fixture's own depth guard: each pass returns to 32, so the 8-bit case
        // does not leak into the code after the loop.
        ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, c.depth);
        ScopedValue<COLORREF> highlightedItem(vm->m_clrHighlightedItem, c.highlightedItem);
        Canvas canvas(40, 20, kCanvas);
        vm->OnFillHighlightedArea(&canvas.dc, CRect(0, 0, 40, 20), c.brush, c.button);
        EXPECT_TRUE(NearColor(c.bottom, canvas.At(20, 19))) << c.what;
        EXPECT_TRUE(NearColor(c.top, canvas.At(20, 0))) << c.what;
    }

    // A vertical button's gradient runs from left to right.
    button.Horz = FALSE;
    // The loop's guard has already put the old flag back, so the scheme has to be switched on
    // again.
    ScopedValue<BOOL> standard(vm->m_bStandardWinXPScheme, TRUE);
    Canvas canvas(40, 20, kCanvas);
    vm->OnFillHighlightedArea(&canvas.dc, CRect(0, 0, 40, 20), &vm->m_brHighlight, &button);
    EXPECT_TRUE(NearColor(RGB(200, 100, 0), canvas.At(0, 10)));
    EXPECT_TRUE(NearColor(RGB(250, 220, 150), canvas.At(39, 10)));
}

// The menu parts this look draws its own way.
TEST_F(Buttons2003, MenuParts)
{
    CWindowDC dc(NULL);
    // The qualified call bypasses the override and gives the XP height for the same object and DC;
    // the 2003 row is 4 pixels taller.
    EXPECT_EQ(vm->CUIXVisualManagerXP::GetShowAllMenuItemsHeight(&dc, FALSE) + 4,
              vm->GetShowAllMenuItemsHeight(&dc, FALSE));

    // The first column right of the band. With 16-pixel images and a margin of 3, say, it is 16 +
    // 6 + 2 = 24, so column 23 is still painted and 24 is not. It must stay below the canvas width
    // of 60.
    const int nRarely = CUIXToolBar::GetMenuImageSize().cx + 2 * vm->GetMenuImageMargin() + 2;
    // Only one margin counts here: the same sizes give 21, and column 20 ends the gradient.
    const int nImages = CUIXToolBar::GetMenuImageSize().cx + vm->GetMenuImageMargin() + 2;
    const struct {
        const char* what;
        // Wrapping each call lets methods with different signatures share one loop. The lambdas
        // capture by reference, so they must not outlive this test.
        std::function<void(CDC*)> draw;
        CPoint at;
        COLORREF expected;
    } parts[] = {
        {"rarely used band from the rarely colour", [&](CDC* pDC) {
             // The rectangle starts at x = 1, yet the sample at x = 0 must be painted: the band
             // begins left of it.
             vm->OnHighlightRarelyUsedMenuItems(pDC, CRect(1, 0, 60, 20));
         },
         CPoint(0, 10), vm->m_clrMenuRarely},
        {"rarely used band to the dark toolbar colour", [&](CDC* pDC) {
             vm->OnHighlightRarelyUsedMenuItems(pDC, CRect(1, 0, 60, 20));
         },
         CPoint(nRarely - 1, 10), RGB(60, 80, 100)},
        {"rarely used band, text", [&](CDC* pDC) { vm->OnHighlightRarelyUsedMenuItems(pDC, CRect(1, 0, 60, 20)); },
         CPoint(nRarely, 10), kCanvas},
        {"commands list image column", [&](CDC* pDC) { vm->OnFillCommandsListItem(pDC, CRect(0, 0, 60, 20), FALSE); },
         CPoint(0, 10), RGB(180, 200, 220)},
        {"commands list image column, right end",
         [&](CDC* pDC) { vm->OnFillCommandsListItem(pDC, CRect(0, 0, 60, 20), FALSE); }, CPoint(nImages - 1, 10),
         RGB(60, 80, 100)},
        {"commands list text", [&](CDC* pDC) { vm->OnFillCommandsListItem(pDC, CRect(0, 0, 60, 20), FALSE); },
         CPoint(58, 10), vm->m_clrMenuLight},
        {"framed bar area", [&](CDC* pDC) { vm->OnDrawFramedBarArea(pDC, NULL, CRect(0, 0, 60, 20)); },
         CPoint(30, 10), RGB(180, 200, 220)},
        {"framed bar area frame", [&](CDC* pDC) { vm->OnDrawFramedBarArea(pDC, NULL, CRect(0, 0, 60, 20)); },
         CPoint(0, 10), vm->m_clrMenuBorder},
        {"show-all circle, outside", [&](CDC* pDC) { vm->OnDrawShowAllMenuItems(pDC, CRect(0, 0, 60, 20), 0); },
         CPoint(5, 10), kCanvas},
        {"show-all circle, rim", [&](CDC* pDC) { vm->OnDrawShowAllMenuItems(pDC, CRect(0, 0, 60, 20), 0); },
         CPoint(30, 1), RGB(60, 80, 100)},
        {"caption bar button, own colour, raised", [&](CDC* pDC) {
             vm->OnDrawCaptionBarButtonBorder(pDC, NULL, CRect(0, 0, 60, 20), RGB(1, 2, 3), FALSE);
         },
         CPoint(30, 10), RGB(1, 2, 3)},
        {"caption bar button frame, lower edge", [&](CDC* pDC) {
             vm->OnDrawCaptionBarButtonBorder(pDC, NULL, CRect(0, 0, 60, 20), RGB(1, 2, 3), FALSE);
         },
         CPoint(30, 19), vm->m_clrToolBarBottomLine},
        {"caption bar button, flat", [&](CDC* pDC) {
             // Samples the same pixel as the raised case above: a flat button has no bottom line
             // there, and without its own colour it shows the bar face.
             vm->OnDrawCaptionBarButtonBorder(pDC, NULL, CRect(0, 0, 60, 20), (COLORREF)-1, TRUE);
         },
         CPoint(30, 19), g_uixGlobalData.colorBarFace},
    };
    for (const auto& p : parts) {
        Canvas canvas(60, 20, kCanvas);
        p.draw(&canvas.dc);
        EXPECT_TRUE(NearColor(p.expected, canvas.At(p.at.x, p.at.y))) << p.what;
    }

    // A selected command takes the scheme's item colour with white text on a dark one.
    const struct {
        // The two colours differ by one in red alone: 101 still gets black text and 100 gets
        // white, which pins the limit of a dark colour.
        COLORREF item;
        COLORREF text;
    } selections[] = {{RGB(101, 200, 200), RGB(0, 0, 0)}, {RGB(100, 200, 200), RGB(255, 255, 255)}};
    for (const auto& s : selections) {
        ScopedValue<COLORREF> item(vm->m_clrHighlightedItem, s.item);
        Canvas canvas(60, 20, kCanvas);
        EXPECT_EQ(s.text, vm->OnFillCommandsListItem(&canvas.dc, CRect(10, 0, 60, 20), TRUE));
        // The rectangle starts at x = 10, but the fill is expected at 5 and the border at 0, so a
        // selection reaches left to the canvas edge.
        EXPECT_EQ(s.item, canvas.At(5, 10));
        EXPECT_EQ(vm->m_clrMenuItemBorder, canvas.At(0, 10));
    }
}

// A two-state item is filled and framed only while hot (marked) or pressed (checked): the hot one with the
// highlight gradient, the pressed one with the checked gradient, both framed in the menu-item border colour
// whatever state the caller passes.
TEST_F(Buttons2003, TwoStateItemsInTheHighlightColours)
{
    ScopedValue<BOOL> standard(vm->m_bStandardWinXPScheme, TRUE);
    vm->m_clrMenuItemBorder = RGB(1, 2, 3);
    const struct {
        const char* what;
        UINT style;
        // With both flags set the checked gradient wins over the highlight one.
        COLORREF bottom;
    } cases[] = {
        {"idle", 0, kCanvas},
        {"hot", TBBS_MARKED, RGB(200, 100, 0)},
        {"pressed", TBBS_CHECKED, RGB(0, 100, 200)},
        {"hot and pressed", TBBS_MARKED | TBBS_CHECKED, RGB(0, 100, 200)},
    };
    for (const auto& c : cases) {
        CUIXToolbarButton item;
        item.Style = c.style;
        Canvas canvas(40, 20, kCanvas);
        // TRUE is expected for the idle item too, although nothing is painted for it.
        EXPECT_TRUE(vm->OnFillCheckedItem(&canvas.dc, CRect(0, 0, 40, 20), &item)) << c.what;
        // Row 18 lies just inside the frame that the border call puts on row 19.
        EXPECT_TRUE(NearColor(c.bottom, canvas.At(20, 18))) << c.what;
        const CRect rect(0, 0, 40, 20);
        // The idle item also gets stateHighlighted, and its edge must stay unpainted: the item's
        // Style decides.
        EXPECT_TRUE(vm->OnDrawCheckedItemBorder(&canvas.dc, &rect, &item, uixvm::stateHighlighted)) << c.what;
        const COLORREF border = c.style != 0 ? RGB(1, 2, 3) : kCanvas;
        EXPECT_EQ(border, canvas.At(0, 10)) << c.what;
        EXPECT_EQ(border, canvas.At(20, 19)) << c.what;
        EXPECT_EQ(border, canvas.At(39, 0)) << c.what;
    }
}
