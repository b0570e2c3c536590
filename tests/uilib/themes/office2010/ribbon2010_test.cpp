// The 2010 look's ribbon drawing by direct calls into 32-bit DIB sections, with renderers whose pixels tell the
// image drawn: category tabs with their glow and separator, context caption bands, the status bar's glass band,
// backstage command and page buttons, group and split buttons, panels through the cache, the application button
// and its recoloured copy, and the small ribbon operations.
#include "UIXRibbonButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonContextCaption.h"
#include "UIXRibbonEdit.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXRibbonStatusBar.h"
#include "UIXRibbonTab.h"
#include "UIXVisualManager2010.h"

#include "ribbon_look_testing.h"
#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

typedef CUIXVisualManager2010 VM10;

// The 2010 look with the activation the frames record set by the tests.
class CActivation2010 : public CUIXVisualManager2010
{
    // SetManagerClass is handed a runtime class and the fixture then asks for the instance, so
    // this class needs its own dynamic-creation entry; with the base's one the downcast in SetUp
    // would yield NULL.
    DECLARE_DYNCREATE(CActivation2010)
public:
    // Entries are keyed by window handle, so the window must already be created when this is
    // called; otherwise the entry lands under a NULL handle.
    void SetActive(CWnd* pWnd, BOOL bActive) { windowActiveMap.SetAt(pWnd->GetSafeHwnd(), bActive); }
};

IMPLEMENT_DYNCREATE(CActivation2010, CUIXVisualManager2010)

class Ribbon2010Drawing : public FullColorTest
{
protected:
    // The style is chosen before the manager class is set. A failed ASSERT here makes gtest skip
    // the test body but still run TearDown, which therefore has to cope with a half-finished
    // set-up.
    void SetUp() override
    {
        ASSERT_TRUE(VM10::SetStyle(VM10::VS2010_Silver));
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CActivation2010)));
        vm = DYNAMIC_DOWNCAST(CActivation2010, CUIXVisualManager::GetInstance());
        // The tests swap in their own renderers and read pixels back, so there is no point in
        // going on with a manager that reports it cannot draw images.
        ASSERT_TRUE(vm != NULL && vm->CanDrawImage());
    }
    // Runs in the reverse order of SetUp: the manager is dropped first, then the style resources
    // are freed.
    void TearDown() override
    {
        CUIXVisualManager::SetManagerClass(NULL);
        VM10::FreeStyleResources();
    }

    // Borrowed from CUIXVisualManager and not deleted here. The tests overwrite its renderers,
    // pens and colours directly, so each test has to set the fields its own expectations rest on.
    CActivation2010* vm = NULL;
};

} // namespace

// Each renderer gets a tag of its own, and CodedState answers the image number for a pixel of that
// tag or -1 for anything else. A wrong renderer therefore fails just like a wrong image.
TEST_F(Ribbon2010Drawing, TabsDrawOnlyWhenActivePressedOrHot)
{
    MakeCodedRenderer(vm->m_ctrlRibbonCategoryTab, 50, 3, CSize(8, 8));
    // Context colours count from 1 while the arrays count from 0: the cases with context 3 use
    // element 2, here and for the glow.
    MakeCodedRenderer(vm->m_RibbonContextCategories[2].m_ctrlTab, 51, 3, CSize(8, 8));
    MakeCodedRenderer(vm->m_RibbonContextCategories2010[2].m_ctrlTabGlow, 52, 1, CSize(10, 8));
    // Three different red values, so the returned colour tells which of the three fields was
    // picked.
    vm->m_clrRibbonCategoryTextNormal = RGB(1, 0, 0);
    vm->m_clrRibbonCategoryTextHighlighted = RGB(2, 0, 0);
    vm->m_clrRibbonCategoryTextActive = RGB(3, 0, 0);

    CUIXRibbonBar bar;
    CUIXRibbonCategory category(&bar, L"Tab");
    // Image 0 serves both hot and pressed, 1 is active and 2 is active at key tip level 0. A
    // pressed tab that is not highlighted still answers the normal text colour, and the glow needs
    // a context colour and an active tab together.
    const struct {
        BOOL active, highlighted, pressed;
        int keyTipLevel, context;
        int image;          // -1: nothing drawn
        BOOL glow;
        // The value (COLORREF)-1 means the text is not checked; the two context cases use it.
        COLORREF text;
    } cases[] = {
        {FALSE, FALSE, FALSE, -1, 0, -1, FALSE, RGB(1, 0, 0)},
        {FALSE, TRUE, FALSE, -1, 0, 0, FALSE, RGB(2, 0, 0)},
        {FALSE, FALSE, TRUE, -1, 0, 0, FALSE, RGB(1, 0, 0)},
        {TRUE, FALSE, FALSE, -1, 0, 1, FALSE, RGB(3, 0, 0)},
        {TRUE, FALSE, FALSE, 0, 0, 2, FALSE, RGB(3, 0, 0)},
        {TRUE, FALSE, FALSE, -1, 3, 1, TRUE, (COLORREF)-1},
        {FALSE, TRUE, FALSE, -1, 3, 0, FALSE, (COLORREF)-1},
    };
    for (const auto& c : cases) {
        // The same tab object serves all the cases, so every field a case depends on is written
        // again before drawing; a field left out would carry over from the case before.
        CUIXRibbonTab& tab = category.GetTab();
        tab.rect = CRect(20, 20, 60, 40);
        tab.highlighted = c.highlighted;
        tab.pressed = c.pressed;
        tab.contextColor = c.context;
        bar.keyTipLevel = c.keyTipLevel;
        Canvas canvas(80, 50, kCanvas);
        const COLORREF text = vm->OnDrawRibbonCategoryTab(&canvas.dc, &tab, c.active);
        // The row number for failure messages comes from the address of c, which works because c
        // is a reference into the array; a loop by value would make the subtraction meaningless.
        const int index = (int)(&c - cases);
        if (c.text != (COLORREF)-1) {
            EXPECT_EQ(c.text, text) << index;
        }
        EXPECT_EQ(c.image, CodedState(canvas.At(40, 30), c.context == 0 ? 50 : 51)) << index;
        // The glow: 10 wide, centred on the tab, half of its height above it.
        EXPECT_EQ(c.glow ? 0 : -1, CodedState(canvas.At(35, 17), 52)) << index;
        // The tab is 40 wide and starts at 20, so the glow starts at 20 + (40 - 10) / 2 = 35 and
        // its last column is 44. Half of its height of 8 puts its first row at 20 - 4 = 16.
        // Columns 34 and 45 lie just outside.
        EXPECT_EQ(c.glow ? 0 : -1, CodedState(canvas.At(44, 16), 52)) << index;
        EXPECT_EQ(kCanvas, canvas.At(34, 16)) << index;
        EXPECT_EQ(kCanvas, canvas.At(45, 16)) << index;
        // One pixel taller at the bottom.
        EXPECT_EQ(c.image, CodedState(canvas.At(40, 40), c.context == 0 ? 50 : 51)) << index;
    }
}

// A black canvas makes the blend easy to predict: what remains of the separator's colour is simply
// its channels scaled by the opacity.
TEST_F(Ribbon2010Drawing, TabSeparatorAtTheSqueezeOpacity)
{
    MakeCodedRenderer(vm->m_ctrlRibbonCategoryTabSep, 53, 1, CSize(2, 8));
    CUIXRibbonBar bar;
    CUIXRibbonCategory category(&bar, L"Tab");
    CUIXRibbonTab& tab = category.GetTab();
    tab.rect = CRect(20, 20, 60, 40);
    for (int nPercent : {0, 50, 100}) {
        bar.tabSqueeze = nPercent;
        Canvas canvas(80, 50, RGB(0, 0, 0));
        // The tab is neither active, pressed nor hot here, so the tab image is not drawn and what
        // shows up comes from the separator.
        vm->OnDrawRibbonCategoryTab(&canvas.dc, &tab, FALSE);
        // The image's width right of the tab, at 50 per cent with alpha 127.
        const COLORREF full = CodedColor(53, 0);
        // The percentage scaled to 0..255 in whole numbers: 50 gives 12750 / 100 = 127 and 100
        // gives 255. At 0 the expected colour is black, that is, no visible separator.
        const int nAlpha = std::min(255, nPercent * 255 / 100);
        for (int x : {60, 61}) {
            // The tolerance of 6 leaves room for rounding in the blend, which need not match the
            // division used here.
            EXPECT_TRUE(NearColor(RGB(GetRValue(full) * nAlpha / 255, GetGValue(full) * nAlpha / 255,
                                      GetBValue(full) * nAlpha / 255),
                                  canvas.At(x, 30), 6))
                << nPercent << " x " << x;
        }
        EXPECT_EQ(RGB(0, 0, 0), canvas.At(62, 30)) << nPercent;
        // Row 40 is already below the separator, whereas the tab's own image reaches one row
        // further down, as the previous test checks.
        EXPECT_EQ(RGB(0, 0, 0), canvas.At(60, 40)) << nPercent;
    }

    // A hot tab beside separators starts one pixel in, clear of its left neighbour's separator; without
    // separators it fills its whole rectangle.
    MakeCodedRenderer(vm->m_ctrlRibbonCategoryTab, 50, 3, CSize(8, 8));
    // From here on the tab is hot, so image 0 of the tab renderer is expected where the tab is
    // painted.
    tab.highlighted = TRUE;
    for (int nPercent : {0, 50}) {
        bar.tabSqueeze = nPercent;
        Canvas canvas(80, 50, RGB(0, 0, 0));
        vm->OnDrawRibbonCategoryTab(&canvas.dc, &tab, FALSE);
        EXPECT_EQ(RGB(0, 0, 0), canvas.At(19, 30)) << nPercent;
        // Column 20 is the tab's left edge: painted at squeeze 0, left black at 50, when painting
        // begins at column 21.
        EXPECT_EQ(nPercent > 0 ? -1 : 0, CodedState(canvas.At(20, 30), 50)) << nPercent;
        EXPECT_EQ(0, CodedState(canvas.At(21, 30), 50)) << nPercent;
    }
}

TEST_F(Ribbon2010Drawing, ContextCaptionBandAndGlassStatusBar)
{
    MakeCodedRenderer(vm->m_RibbonContextCategories2010[1].m_ctrlSeparator, 54, 1, CSize(4, 4));
    CUIXRibbonBar bar;
    // Allocated with new and handed to the bar, and not deleted in this test; the stack categories
    // in the other tests are not added to their bars.
    CUIXRibbonCategory* pCategory = new CUIXRibbonCategory(&bar, L"Page");
    bar.AddCategory(pCategory);
    pCategory->rect = CRect(0, 30, 100, 80);
    // The band takes its rows from the active category, not from the caption: the caption ends at
    // row 20, but the band is looked for between rows 30 and 80.
    bar.activeCategory = pCategory;
    CUIXRibbonContextCaption caption;
    caption.ribbonBar = &bar;
    caption.rect = CRect(20, 0, 50, 20);
    // Colour 2 means element 1 of the context array, the one given tag 54 above.
    caption.color = 2;
    // The band runs from the caption's left, 20, to frameRight, which is exclusive: with 70 the
    // last painted column is 69. A frameRight of 0 means no band at all.
    for (int nRight : {0, 70}) {
        caption.frameRight = nRight;
        Canvas canvas(100, 90, kCanvas);
        vm->OnDrawRibbonContextCaption(&canvas.dc, &caption);
        EXPECT_EQ(nRight > 0 ? 0 : -1, CodedState(canvas.At(21, 31), 54)) << nRight;
        EXPECT_EQ(nRight > 0 ? 0 : -1, CodedState(canvas.At(69, 79), 54)) << nRight;
        EXPECT_EQ(kCanvas, canvas.At(70, 50)) << nRight;
        EXPECT_EQ(kCanvas, canvas.At(19, 50)) << nRight;
    }
    // The caption merely points at the bar, so the link is cut before the locals are destroyed.
    caption.ribbonBar = NULL;

    // On glass the tab frame lies along the bottom; without glass and without a frame nothing is drawn.
    MakeCodedRenderer(vm->m_ctrlRibbonCategoryTabFrame, 55, 1, CSize(6, 5));
    CUIXRibbonStatusBar statusBar;
    for (BOOL bGlass : {TRUE, FALSE}) {
        // Both flags follow the loop, and the same value is passed again as an argument, so the
        // two passes are consistently with glass and consistently without it.
        statusBar.captionOnGlass = statusBar.glassFrame = bGlass;
        Canvas canvas(40, 20, kCanvas);
        vm->OnDrawRibbonStatusBarBackground(&canvas.dc, &statusBar, CRect(0, 0, 40, 20), FALSE, bGlass, TRUE);
        // The frame image is 5 high in a bar of 20, so it covers rows 15 to 19 and row 14 stays
        // canvas.
        EXPECT_EQ(bGlass ? 0 : -1, CodedState(canvas.At(20, 15), 55));
        EXPECT_EQ(bGlass ? 0 : -1, CodedState(canvas.At(20, 19), 55));
        EXPECT_EQ(kCanvas, canvas.At(20, 14));
    }
}

// Backstage buttons are of two kinds, told apart by tag: 60 for plain commands and 61 for page
// buttons, the ones with sub-items.
TEST_F(Ribbon2010Drawing, BackstageCommandAndPageButtons)
{
    MakeCodedRenderer(vm->m_ctrlRibbonBsBtnNormal, 60, 3, CSize(8, 8));
    MakeCodedRenderer(vm->m_ctrlRibbonBsBtnView, 61, 3, CSize(8, 8));
    CUIXToolBarImages& arrow = vm->m_RibbonBsBtnViewIcon;
    // The arrow list holds plain images instead of a renderer, so a temporary renderer makes the
    // coded pixels and its bitmap is added to the list.
    CUIXControlRenderer arrowSource;
    MakeCodedRenderer(arrowSource, 62, 1, CSize(4, 6));
    arrow.Clear();
    arrow.SetImageSize(CSize(4, 6));
    arrow.AddBitmap(arrowSource.GetImages().GetImageWell(), TRUE);
    vm->m_clrRibbonBsTextNormal = RGB(1, 0, 0);
    vm->m_clrRibbonBsTextHighlighted = RGB(2, 0, 0);
    vm->m_clrRibbonBsTextActive = RGB(3, 0, 0);
    vm->m_clrRibbonBsTextDisabled = RGB(4, 0, 0);

    // An idle or merely disabled command draws no image. Focus brings image 2 even on a disabled
    // command, while its text stays the disabled colour. The arrow goes with the checked page and
    // not with the hot one.
    const struct {
        BOOL page, highlighted, pressed, disabled, focused, checked;
        BYTE tag;
        int image;
        BOOL arrow;
        COLORREF text;
    } cases[] = {
        {FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, 60, -1, FALSE, RGB(1, 0, 0)},
        {FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, 60, 0, FALSE, RGB(2, 0, 0)},
        {FALSE, TRUE, TRUE, FALSE, FALSE, FALSE, 60, 1, FALSE, RGB(3, 0, 0)},
        {FALSE, FALSE, FALSE, TRUE, FALSE, FALSE, 60, -1, FALSE, RGB(4, 0, 0)},
        {FALSE, FALSE, FALSE, TRUE, TRUE, FALSE, 60, 2, FALSE, RGB(4, 0, 0)},
        {TRUE, FALSE, FALSE, FALSE, FALSE, TRUE, 61, 1, TRUE, RGB(3, 0, 0)},
        {TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, 61, 0, FALSE, RGB(2, 0, 0)},
    };
    for (const auto& c : cases) {
        CUIXRibbonButton button(1, L"Command");
        button.backstageMode = TRUE;
        // Having a sub-item is what makes this a page button; apart from the state flags the two
        // kinds are set up alike.
        if (c.page)
            button.AddSubItem(new CUIXRibbonButton(2, L"Page"));
        button.rect = CRect(10, 10, 50, 30);
        button.highlighted = c.highlighted;
        button.pressed = c.pressed;
        button.disabled = c.disabled;
        button.focused = c.focused;
        button.checked = c.checked;
        Canvas canvas(60, 40, kCanvas);
        const int index = (int)(&c - cases);
        EXPECT_EQ(c.text, vm->OnFillRibbonButton(&canvas.dc, &button)) << index;
        EXPECT_EQ(c.image, CodedState(canvas.At(20, 20), c.tag)) << index;
        // The arrow: right-aligned, centred upright.
        EXPECT_EQ(c.arrow ? 0 : c.image, CodedState(canvas.At(48, 20), c.arrow ? 62 : c.tag)) << index;
        // The arrow is 4 wide and 6 high in a button ending at 50, so it covers columns 46 to 49
        // and rows 17 to 22. The point (45, 12) is clear of it and must show the button's own
        // image, arrow or not.
        EXPECT_EQ(c.image, CodedState(canvas.At(45, 12), c.tag)) << index;
    }
}

// For split buttons, element 0 of a pair is the command part and element 1 the menu part. Only the
// renderers the cases should reach are coded, so drawing from another one reads as -1.
TEST_F(Ribbon2010Drawing, GroupAndSplitButtonImages)
{
    MakeCodedRenderer(vm->m_ctrlRibbonBtnGroupMenu_F[0], 70, 7, CSize(8, 8));
    MakeCodedRenderer(vm->m_ctrlRibbonBtnGroupMenu_L[1], 71, 7, CSize(8, 8));
    MakeCodedRenderer(vm->m_ctrlRibbonBtnGroup_S, 72, 6, CSize(8, 8));
    MakeCodedRenderer(vm->m_ctrlRibbonBtnMenuH[0], 73, 6, CSize(8, 8));
    MakeCodedRenderer(vm->m_ctrlRibbonBtnMenuH[1], 74, 6, CSize(8, 8));
    MakeCodedRenderer(vm->m_ctrlRibbonBtnMenuV[0], 75, 6, CSize(8, 8));
    MakeCodedRenderer(vm->m_ctrlRibbonBtnMenuV[1], 76, 6, CSize(8, 8));

    // Bit flags for the part under the pointer; 0 means the button is not highlighted.
    enum { cmdHot = 1, menuHot = 2 };
    const struct {
        int group;          // group position, 0: none
        BOOL split, below;  // a split button; its menu part below the command part
        int hot;
        BOOL pressed, checked, dropped, focused;
        // Image numbers mean different things by renderer. When just the command part is hot, the
        // menu part shows image 6 in a group but 5 outside one, and an open popup gives 2 and 3 in
        // a group but 1 and 2 outside.
        int command, menu;  // images (-1 none); for a whole group button, command is its image
    } cases[] = {
        // A split button in the middle of a group takes the first's command and the last's menu images.
        {CUIXBaseRibbonElement::groupMiddle, TRUE, FALSE, 0, FALSE, FALSE, FALSE, FALSE, 0, 0},
        {CUIXBaseRibbonElement::groupMiddle, TRUE, FALSE, cmdHot, FALSE, FALSE, FALSE, FALSE, 1, 6},
        {CUIXBaseRibbonElement::groupFirst, TRUE, FALSE, menuHot, FALSE, TRUE, FALSE, FALSE, 3, 4},
        {CUIXBaseRibbonElement::groupLast, TRUE, FALSE, cmdHot, TRUE, FALSE, FALSE, FALSE, 2, 6},
        {CUIXBaseRibbonElement::groupOnly, TRUE, FALSE, 0, FALSE, FALSE, TRUE, FALSE, 2, 3},
        {CUIXBaseRibbonElement::groupOnly, TRUE, FALSE, 0, FALSE, FALSE, FALSE, TRUE, 6, 6},
        // A whole group button.
        {CUIXBaseRibbonElement::groupMiddle, FALSE, FALSE, cmdHot, FALSE, FALSE, FALSE, FALSE, 1, -1},
        {CUIXBaseRibbonElement::groupMiddle, FALSE, FALSE, cmdHot, TRUE, FALSE, FALSE, FALSE, 2, -1},
        {CUIXBaseRibbonElement::groupMiddle, FALSE, FALSE, cmdHot, FALSE, TRUE, FALSE, FALSE, 4, -1},
        {CUIXBaseRibbonElement::groupMiddle, FALSE, FALSE, cmdHot, FALSE, FALSE, TRUE, FALSE, 3, -1},
        {CUIXBaseRibbonElement::groupMiddle, FALSE, FALSE, 0, FALSE, FALSE, FALSE, FALSE, 0, -1},
        // Split buttons out of a group: the open popup's look whatever part is hot.
        {0, TRUE, FALSE, menuHot, FALSE, FALSE, TRUE, FALSE, 1, 2},
        {0, TRUE, TRUE, cmdHot, FALSE, FALSE, TRUE, FALSE, 1, 2},
        {0, TRUE, FALSE, cmdHot, FALSE, FALSE, FALSE, FALSE, 0, 5},
        {0, TRUE, FALSE, cmdHot, TRUE, FALSE, FALSE, FALSE, 1, 5},
        {0, TRUE, FALSE, menuHot, FALSE, FALSE, FALSE, FALSE, 5, 0},
        {0, TRUE, FALSE, menuHot, TRUE, TRUE, FALSE, FALSE, 2, 2},
        {0, TRUE, TRUE, menuHot, FALSE, TRUE, FALSE, FALSE, 2, 3},
        {0, TRUE, FALSE, 0, FALSE, TRUE, FALSE, FALSE, 2, 2},
        {0, TRUE, FALSE, 0, FALSE, FALSE, FALSE, TRUE, 5, 5},
    };
    // A fresh button for each case, so the part rectangles and flags of one case cannot leak into
    // the next.
    for (const auto& c : cases) {
        CUIXRibbonButton button(1, L"Split");
        button.groupPosition = c.group;
        button.groupFrame = c.group != 0;
        button.rect = CRect(10, 10, 50, 30);
        // Without these two rectangles the button counts as whole and is drawn with one image over
        // its full rectangle.
        if (c.split) {
            button.commandRect = CRect(10, 10, 30, 30);
            button.menuRect = CRect(30, 10, 50, 30);
            button.splitHorizontal = c.below;
        }
        // Hot in either part makes the whole button highlighted; the two cursor flags then say
        // which part it is.
        button.highlighted = c.hot != 0;
        button.cursorInCommandPart = (c.hot & cmdHot) != 0;
        button.cursorInMenuPart = (c.hot & menuHot) != 0;
        button.pressed = c.pressed;
        button.checked = c.checked;
        button.droppedDown = c.dropped;
        button.focused = c.focused;
        Canvas canvas(60, 40, kCanvas);
        vm->OnFillRibbonButton(&canvas.dc, &button);
        const int index = (int)(&c - cases);
        // Out of a group: the V pair for a menu part below (a large button), the H pair for one at the side.
        const BYTE commandTag = c.group != 0 ? (c.split ? 70 : 72) : c.below ? 75 : 73;
        // Used just for split buttons; for a whole button the value is computed but not checked.
        const BYTE menuTag = c.group != 0 ? 71 : c.below ? 76 : 74;
        // Column 20 lies in the command part (10 to 29) and column 40 in the menu part (30 to 49).
        // The samples stay at the side even for a menu part "below", because splitHorizontal
        // changes the images chosen, not these rectangles.
        EXPECT_EQ(c.command, CodedState(canvas.At(20, 20), commandTag)) << index;
        if (c.split) {
            EXPECT_EQ(c.menu, CodedState(canvas.At(40, 20), menuTag)) << index;
        }
    }
}

// A panel on the bar takes a drawing path of its own, so the cache is emptied first and must still
// be empty at the end.
TEST_F(Ribbon2010Drawing, APanelOnABarIsStretchedWithASeparatorAndLeavesTheCacheAlone)
{
    MakeCodedRenderer(vm->m_ctrlRibbonPanelBack, 80, 2, CSize(12, 12), CRect(3, 3, 3, 3));
    vm->m_cacheRibbonPanelBack.Clear();
    // Two colours found nowhere else in the picture, so the separator can be counted without
    // fixing its position. More than 20 pixels are wanted from a panel 40 high, whichever of the
    // two pens draws them.
    ResetPen(vm->m_penBottomLineLight, RGB(1, 2, 3));
    ResetPen(vm->m_penSeparator2, RGB(4, 5, 6));
    CUIXRibbonBar bar;
    CUIXRibbonCategory category(&bar, L"Page");
    CUIXRibbonPanel panel(L"Panel");
    panel.parentCategory = &category;
    panel.onBar = TRUE;
    Canvas canvas(80, 50, kCanvas);
    vm->OnDrawRibbonPanel(&canvas.dc, &panel, CRect(10, 5, 70, 45), CRect());
    EXPECT_EQ(0, CodedState(canvas.At(40, 20), 80)) << "the face's interior stretched";
    EXPECT_GT(canvas.Count(RGB(1, 2, 3)) + canvas.Count(RGB(4, 5, 6)), 20) << "the separator";
    EXPECT_EQ(0, vm->m_cacheRibbonPanelBack.GetCount());
}

// Covers the three things the category's context colour decides: the renderer, the cache it goes
// through and the pair of text colours.
TEST_F(Ribbon2010Drawing, PanelsThroughTheCacheAndTheirTexts)
{
    MakeCodedRenderer(vm->m_ctrlRibbonPanelBack, 80, 2, CSize(12, 12), CRect(3, 3, 3, 3));
    // Context 5 is element 4. It has both a renderer and a cache of its own, so its panels do not
    // add to the plain cache.
    MakeCodedRenderer(vm->m_RibbonContextCategories2010[4].m_ctrlPanelBack, 81, 2, CSize(12, 12), CRect(3, 3, 3, 3));
    // Context colour 2 has no panel image of its own (a loaded style may have given it one).
    vm->m_RibbonContextCategories2010[1].m_ctrlPanelBack.CleanUp();
    vm->m_cacheRibbonPanelBack.Clear();
    vm->m_clrRibbonPanelText = RGB(1, 0, 0);
    vm->m_clrRibbonPanelTextHighlighted = RGB(2, 0, 0);
    vm->m_clrRibbonContextPanelText = RGB(3, 0, 0);
    vm->m_clrRibbonContextPanelTextHighlighted = RGB(4, 0, 0);

    CUIXRibbonBar bar;
    CUIXRibbonCategory category(&bar, L"Page");
    // In menu mode no background is drawn, yet the highlighted text colour is still answered.
    const struct {
        int context;
        BOOL highlighted, menuMode;
        BYTE tag;
        int image;
        COLORREF text;
    } cases[] = {{0, FALSE, FALSE, 80, 0, RGB(1, 0, 0)}, {0, TRUE, FALSE, 80, 1, RGB(2, 0, 0)},
                 {0, TRUE, TRUE, 80, -1, RGB(2, 0, 0)},  {5, FALSE, FALSE, 81, 0, RGB(3, 0, 0)},
                 {5, TRUE, FALSE, 81, 1, RGB(4, 0, 0)},
                 // A colour without a panel image keeps the plain one but answers the context texts.
                 {2, TRUE, FALSE, 80, 1, RGB(4, 0, 0)}};
    for (const auto& c : cases) {
        category.GetTab().contextColor = c.context;
        CUIXRibbonPanel panel(L"Panel");
        panel.parentCategory = &category;
        panel.highlighted = c.highlighted;
        panel.menuMode = c.menuMode;
        const CRect rect(10, 5, 70, 45);
        // Drawn twice on purpose: the first pass may fill the cache and the second may draw from
        // it, and both must give the same pixels, corners included.
        for (int nDraw = 0; nDraw < 2; nDraw++) {
            Canvas canvas(80, 50, kCanvas);
            const int index = (int)(&c - cases);
            EXPECT_EQ(c.text, vm->OnDrawRibbonPanel(&canvas.dc, &panel, rect, CRect())) << index;
            EXPECT_EQ(c.image, CodedState(canvas.At(40, 25), c.tag)) << index << " draw " << nDraw;
            EXPECT_EQ(c.image, CodedState(canvas.At(10, 5), c.tag)) << index;
            EXPECT_EQ(c.image, CodedState(canvas.At(69, 44), c.tag)) << index;
            EXPECT_EQ(kCanvas, canvas.At(70, 44)) << index;
        }
    }
    // One item per height for the plain panel's image, drawn again from the cache.
    EXPECT_EQ(1, vm->m_cacheRibbonPanelBack.GetCount());
    // All the cases share one height, 45 - 5 = 40, so one item is enough although both the normal
    // and the highlighted image were drawn. Context 2 falls back to the plain image and so lands
    // in the plain cache.
    EXPECT_EQ(1, vm->m_RibbonContextCategories2010[4].m_cachePanelBack.GetCount());

    // A collapsed panel is blank.
    CUIXRibbonPanel collapsed(L"Collapsed");
    // A default button with a non-empty rectangle is what marks the panel as collapsed. It has no
    // parent category, so the plain text colour is expected.
    collapsed.GetDefaultButton().rect = CRect(10, 5, 40, 45);
    Canvas canvas(80, 50, kCanvas);
    EXPECT_EQ(RGB(1, 0, 0), vm->OnDrawRibbonPanel(&canvas.dc, &collapsed, CRect(10, 5, 70, 45), CRect()));
    EXPECT_EQ(kCanvas, canvas.At(40, 25));
    EXPECT_EQ(vm->m_clrRibbonPanelCaptionText, vm->OnFillRibbonPanelCaption(&canvas.dc, &collapsed, CRect()));
}

// Image 2 stands for pressed and for an open popup alike, the latter even when the button is not
// highlighted.
TEST_F(Ribbon2010Drawing, ApplicationButtonStatesAndItsRecolouredCopy)
{
    MakeCodedRenderer(vm->m_ctrlRibbonBtnMain, 90, 3, CSize(10, 10));
    CUIXRibbonMainButton button;
    button.rect = CRect(5, 5, 35, 35);
    const struct {
        BOOL highlighted, pressed, dropped;
        int image;
    } cases[] = {{FALSE, FALSE, FALSE, 0}, {TRUE, FALSE, FALSE, 1}, {TRUE, TRUE, FALSE, 2}, {FALSE, FALSE, TRUE, 2}};
    for (const auto& c : cases) {
        button.highlighted = c.highlighted;
        button.pressed = c.pressed;
        button.droppedDown = c.dropped;
        Canvas canvas(40, 40, kCanvas);
        vm->OnDrawRibbonApplicationButton(&canvas.dc, &button);
        EXPECT_EQ(c.image, CodedState(canvas.At(20, 20), 90)) << (int)(&c - cases);
    }

    // A colour of its own: the copy is recoloured, and made again when the colour changes.
    button.highlighted = button.pressed = button.droppedDown = FALSE;
    // Starts as the uncoloured image's own colour, so the first pass proves that the copy differs
    // from its source and the second that the red copy is not reused for green.
    COLORREF previous = CodedColor(90, 0);
    for (COLORREF color : {RGB(200, 30, 30), RGB(30, 200, 30)}) {
        // The style value carries the colour as an int, with -1 standing for no colour of its own.
        vm->SetRibbonStyleValue((int)color);
        Canvas canvas(40, 40, kCanvas);
        vm->OnDrawRibbonApplicationButton(&canvas.dc, &button);
        ASSERT_TRUE(vm->m_ctrlRibbonMainButtonColored.IsValid());
        const COLORREF drawn = canvas.At(20, 20);
        EXPECT_NE(previous, drawn);
        EXPECT_NE(kCanvas, drawn);
        previous = drawn;
    }
    // The hue follows the colour: the green copy is greener than it is red.
    EXPECT_GT(GetGValue(previous), GetRValue(previous));
    vm->SetRibbonStyleValue(-1);
}

TEST_F(Ribbon2010Drawing, SmallRibbonOperations)
{
    // The separator between panels.
    MakeCodedRenderer(vm->m_ctrlRibbonBtnGroupSeparator, 100, 1, CSize(2, 8));
    Canvas separator(20, 40, kCanvas);
    // The numbers act as left, top, right and bottom with the last two exclusive: columns 5 and 6,
    // rows 2 to 29.
    vm->OnDrawRibbonPanelSeparator(&separator.dc, 5, 2, 7, 30);
    EXPECT_EQ(0, CodedState(separator.At(5, 2), 100));
    EXPECT_EQ(0, CodedState(separator.At(6, 29), 100));
    EXPECT_EQ(kCanvas, separator.At(7, 10));

    // The minimize glyph: image 1 for the alternate state, half opaque when disabled; its size plus 4 wide.
    CUIXControlRenderer glyphs;
    MakeCodedRenderer(glyphs, 101, 2, CSize(6, 6));
    vm->m_RibbonBtnMinimizeIcon.Clear();
    vm->m_RibbonBtnMinimizeIcon.SetImageSize(CSize(6, 6));
    vm->m_RibbonBtnMinimizeIcon.AddBitmap(glyphs.GetImages().GetImageWell(), TRUE);
    CUIXRibbonButton element(1, L"Minimize");
    element.rect = CRect(0, 0, 20, 20);
    EXPECT_EQ(CSize(10, 6), vm->GetRibbonMenuImageSize(&element));
    for (BOOL bAlternate : {FALSE, TRUE}) {
        Canvas canvas(20, 20, kCanvas);
        vm->OnDrawRibbonMenuImageFrame(&canvas.dc, &element, bAlternate);
        EXPECT_EQ(bAlternate ? 1 : 0, CodedState(canvas.At(9, 9), 101));
        // A glyph 6 wide centred in 20 starts at (20 - 6) / 2 = 7, so column 6 stays untouched.
        EXPECT_EQ(kCanvas, canvas.At(6, 9));
    }
    element.disabled = TRUE;
    Canvas faded(20, 20, RGB(0, 0, 0));
    vm->OnDrawRibbonMenuImageFrame(&faded.dc, &element, FALSE);
    // Image 0 of tag 101 has red 101, green 20 and the fixed blue; at half opacity over black
    // about half of each is left, 50 and 10 for the first two.
    EXPECT_TRUE(NearColor(RGB(101 / 2, 20 / 2, kCodedBlue / 2), faded.At(9, 9), 6));

    // The accent band: the application-button colour at the left fading to the menu's light colour, its top
    // line in the bar's dark shadow.
    vm->m_clrMenuLight = RGB(250, 250, 250);
    vm->SetRibbonStyleValue(-1);
    Canvas band(100, 10, kCanvas);
    vm->OnFillRibbonShadowRect(&band.dc, CRect(0, 0, 100, 10));
    EXPECT_EQ(g_uixGlobalData.colorBarDarkShadow, band.At(50, 0));
    // With the style value at -1 this blue is the application-button colour the band starts from.
    // Row 5 is sampled because row 0 belongs to the shadow line.
    EXPECT_TRUE(NearColor(RGB(0, 0, 192), band.At(0, 5)));
    EXPECT_TRUE(NearColor(RGB(250, 250, 250), band.At(99, 5)));

    // The panel margin by the category's main panel: none without one or for the backstage view's.
    CUIXRibbonBar bar;
    CUIXRibbonCategory category(&bar, L"Page");
    EXPECT_EQ(0, vm->GetRibbonPanelMargin(NULL));
    EXPECT_EQ(0, vm->GetRibbonPanelMargin(&category));
    CUIXRibbonCategory menuCategory(&bar, L"File");
    // Handed to the category, but the pointer is kept so the backstage flag can be switched on the
    // same panel between the two checks.
    auto* pMainPanel = new CUIXRibbonMainPanel;
    menuCategory.AddPanel(pMainPanel);
    EXPECT_EQ(2, vm->GetRibbonPanelMargin(&menuCategory));
    pMainPanel->backstageView = TRUE;
    EXPECT_EQ(0, vm->GetRibbonPanelMargin(&menuCategory));

    // An edit on a floating mini toolbar shows the plain window colours.
    CUIXRibbonPanelMenuBar floaty;
    floaty.floaty = TRUE;
    CUIXRibbonEdit edit(1, 60);
    edit.parentMenuBar = &floaty;
    EXPECT_EQ(g_uixGlobalData.colorWindow, vm->GetRibbonEditBackgroundColor(&edit, FALSE, FALSE, FALSE));
    // The flags passed decide between the two colours: none set gives the window colour, the first
    // and third set give the button face.
    EXPECT_EQ(g_uixGlobalData.colorButtonFace, vm->GetRibbonEditBackgroundColor(&edit, TRUE, FALSE, TRUE));
    edit.parentMenuBar = NULL;
}

TEST_F(Ribbon2010Drawing, TabTextIsWhiteOverAGreyShadow)
{
    CUIXRibbonTab tab;
    const CString strText = L"WWW";
    Canvas canvas(80, 30, RGB(0, 0, 0));
    // With an opaque background mode the text cells would be filled with the background colour,
    // spoiling the black canvas the colours are counted on.
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.SetTextColor(RGB(1, 2, 3));
    vm->OnDrawRibbonTabText(&canvas.dc, &tab, &strText, CRect(0, 0, 80, 30), FALSE, FALSE);
    // Exact colours are counted, so blended edge pixels do not count; three wide letters leave
    // enough pure white for the threshold of 10.
    EXPECT_GT(canvas.Count(RGB(255, 255, 255)), 10);
    EXPECT_GT(canvas.Count(RGB(100, 100, 100)), 0);
    // The shadow lies one pixel right and down: the white text's lowest row has grey below it somewhere.
    int nWhiteBottom = -1;
    // Rows are visited from the top, so the last assignment leaves the lowest row holding a white
    // pixel.
    for (int y = 0; y < canvas.Height(); y++)
        for (int x = 0; x < canvas.Width(); x++)
            if (canvas.At(x, y) == RGB(255, 255, 255))
                nWhiteBottom = y;
    ASSERT_GE(nWhiteBottom, 0);
    // The next row is read below, so it has to lie inside the bitmap.
    ASSERT_LT(nWhiteBottom + 1, canvas.Height());
    BOOL bShadowBelow = FALSE;
    // Starts at 1 because a shadow moved one pixel to the right cannot fall in column 0.
    for (int x = 1; x < canvas.Width(); x++)
        bShadowBelow |= canvas.At(x, nWhiteBottom + 1) == RGB(100, 100, 100);
    EXPECT_TRUE(bShadowBelow);
    // The DC's own text colour is given back.
    EXPECT_EQ(RGB(1, 2, 3), canvas.dc.GetTextColor());
}

TEST_F(Ribbon2010Drawing, StatusBarBehindAnInactiveFrame)
{
    // The caption border's interior, image 1 (the inactive frame's), stretched over the bar.
    MakeCodedRenderer(vm->m_ctrlMainBorderCaption, 56, 2, CSize(12, 12), CRect(3, 3, 3, 3));
    CWnd frame;
    // Real windows are needed here, since activation is looked up by window handle and the status
    // bar reaches its frame as a child window. Neither is made visible.
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), L"Frame", WS_POPUP, CRect(0, 0, 200, 100), NULL, 0));
    CUIXRibbonStatusBar statusBar;
    ASSERT_TRUE(statusBar.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 70, 200, 100), &frame, 1));
    for (BOOL bActive : {TRUE, FALSE}) {
        // The state is recorded for the frame, not for the status bar; the last drawing argument
        // below is kept in step with it.
        vm->SetActive(&frame, bActive);
        Canvas canvas(200, 30, kCanvas);
        vm->OnDrawRibbonStatusBarBackground(&canvas.dc, &statusBar, CRect(0, 0, 200, 30), FALSE, FALSE, bActive);
        // The middle and two opposite corners show the image covering the whole bar. Behind an
        // active frame none of them may carry tag 56, whatever else is drawn there.
        EXPECT_EQ(bActive ? -1 : 1, CodedState(canvas.At(100, 15), 56)) << bActive;
        EXPECT_EQ(bActive ? -1 : 1, CodedState(canvas.At(0, 0), 56)) << bActive;
        EXPECT_EQ(bActive ? -1 : 1, CodedState(canvas.At(199, 29), 56)) << bActive;
    }
    // The child goes first: destroying the frame would destroy its child windows along with it.
    statusBar.DestroyWindow();
    frame.DestroyWindow();
}
