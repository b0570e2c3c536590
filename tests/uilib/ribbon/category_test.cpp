// The ribbon category: its name and tab keys, its strips grown with the display, fitting panels of known
// candidate widths into a width (the automatic order, a prescribed order and its fallback, collapsing all, panels
// hidden by the user), skipping an unchanged layout, the scroll buttons, scrolling and scrolling an element into
// view, and an image centred by pixels.
#include "UIXPopupMenu.h"

#include "ribbon_testing.h"

#include <memory>
#include <vector>

namespace {

// Lays out a category over hand-set panel widths, then reads back which width each panel took,
// where it sits and how far the row has scrolled. The tests built on this fixture share one path:
// add panels, set the page rectangle, recalculate the layout on the canvas's device context, then
// compare. A second layout at the same width and top is skipped, so a test that changes something
// else has to move the page as well. The later fixture puts three tabs on the bar and drives them
// through clicks, a substituted clock and the accessibility calls, resetting the bar's hide flags
// between steps.
class Categories : public MeasuringHost
{
protected:
    Categories() : MeasuringHost(RUNTIME_CLASS(CUIXVisualManager)) {}
    // A panel of the category offering the widths.
    CUIXRibbonPanel* AddPanel(std::initializer_list<int> candidates)
    {
        // The candidate widths are filled in by hand, widest first, so the expected fits can be
        // worked out without measuring any button. With more than one candidate, taking the last
        // one means the panel is collapsed; a panel with a single candidate stays open at index 0.
        CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("P"));
        category.AddPanel(pPanel);
        for (int cx : candidates)
            pPanel->widths.Add(cx);
        return pPanel;
    }
    // Lays the category out in a page whose layout area is the width wide.
    void LayOut(int nAreaWidth, int nTop = 100)
    {
        // The layout area is the page less 4 pixels on the left and right, hence the 8 added here:
        // an area of 400 gives a page from 0 to 408.
        category.rect = CRect(0, nTop, nAreaWidth + 8, nTop + 120);
        category.RecalcLayout(&canvas.dc);
    }
    // Index 0 is a panel's widest candidate, so a larger number means the panel has given up more
    // width.
    std::vector<int> Indexes() const
    {
        std::vector<int> indexes;
        for (int i = 0; i < category.GetCount(); i++)
            indexes.push_back(category.GetPanel(i)->currentWidthIndex);
        return indexes;
    }
    // Each panel takes the look's margin of 2, its width and its spacing of 4 on both sides.
    static int Slot(int cx) { return 2 + cx + 8; }
};

// The character after the first ampersand becomes the key and that ampersand leaves the name, so a
// doubled one yields the key "&" and keeps one in the name. Text after a line break is the key
// itself and is cut from the name.
TEST(RibbonCategory, NamesAndTabKeys)
{
    struct Case
    {
        LPCTSTR text;
        LPCTSTR name;
        LPCTSTR keys;
    } cases[] = {{_T("&Home"), _T("Home"), _T("H")},
                 {_T("&&Tools"), _T("&Tools"), _T("&")},
                 {_T("View\nW"), _T("View"), _T("W")},
                 {_T(""), _T(""), _T("")}};
    for (const Case& c : cases) {
        CUIXRibbonCategory category(NULL, c.text);
        EXPECT_EQ(CString(c.name), category.GetName()) << c.text;
        EXPECT_EQ(CString(c.keys), category.GetTab().GetKeys()) << c.text;
        EXPECT_EQ(&category, category.GetTab().parentCategory);
    }
    // An empty name is still displayed as one space, while GetName returns it empty.
    EXPECT_EQ(CString(_T(" ")), CUIXRibbonCategory(NULL, _T("")).GetDisplayName());
    // Creation through the runtime class gives the caller an object to delete, which the
    // unique_ptr does.
    std::unique_ptr<CObject> pCreated(RUNTIME_CLASS(CUIXRibbonCategory)->CreateObject());
    ASSERT_NE(nullptr, pCreated);
    EXPECT_TRUE(pCreated->IsKindOf(RUNTIME_CLASS(CUIXBaseAccessibleObject)));
    // Even a category built without a bar or name has its two scroll buttons told apart by side
    // and pointing back to it.
    CUIXRibbonCategory scrolls;
    EXPECT_TRUE(scrolls.leftScroll.isLeft);
    EXPECT_FALSE(scrolls.rightScroll.isLeft);
    EXPECT_EQ(&scrolls, scrolls.rightScroll.parentCategory);
}

// Slots are 310, 310 and 410, so the widest row needs 1030. At 1029 one step of 100 is enough, and
// of two equal steps the later panel gives way: 0, 1, 0. At 830 both have stepped once, and at 730
// the second steps again to its last candidate.
TEST_F(Categories, TheLaterPanelGivesUpAWidthOnEqualSteps)
{
    AddPanel({300, 200, 100});
    AddPanel({300, 200, 100});
    AddPanel({400});
    // One step short of everything at its widest.
    LayOut(Slot(300) + Slot(300) + Slot(400) - 1);
    EXPECT_EQ((std::vector<int>{0, 1, 0}), Indexes());
    // Two steps: each of the first two once, the one-candidate panel never.
    LayOut(Slot(200) + Slot(200) + Slot(400));
    EXPECT_EQ((std::vector<int>{1, 1, 0}), Indexes());
    // The last candidate collapses its panel.
    LayOut(Slot(200) + Slot(100) + Slot(400));
    EXPECT_EQ((std::vector<int>{1, 2, 0}), Indexes());
    EXPECT_TRUE(category.GetPanel(1)->IsCollapsed());
    EXPECT_FALSE(category.GetPanel(0)->IsCollapsed());
    EXPECT_FALSE(category.GetPanel(2)->IsCollapsed());
}

// The width is 310 + 110 + 5 = 425. The prescribed order takes the second panel down to 100 and
// leaves the first at 300, which needs 420. The automatic order reaches the same 420 by another
// way, with both panels at 200.
TEST_F(Categories, APrescribedOrderAndItsFallback)
{
    AddPanel({300, 200, 100});
    AddPanel({300, 200, 100});
    const int nWidth = Slot(300) + Slot(100) + 5;
    // Collapse the second panel first: that alone fits.
    category.collapseOrder.Add(1);
    // The -1 is an entry of the order and no panel index. With it after the 1, the second panel
    // ends at its last candidate and the first is left alone.
    category.collapseOrder.Add(-1);
    category.collapseOrder.Add(0);
    LayOut(nWidth);
    EXPECT_EQ((std::vector<int>{0, 2}), Indexes());
    EXPECT_TRUE(category.GetPanel(1)->IsCollapsed());
    // An order naming no panel falls back to the automatic one.
    category.collapseOrder.RemoveAll();
    category.collapseOrder.Add(5);
    // The width is the same as before, so the top moves by one pixel; otherwise the layout would
    // be skipped and the old indexes would remain.
    LayOut(nWidth, 101);
    EXPECT_EQ((std::vector<int>{1, 1}), Indexes());
    EXPECT_FALSE(category.GetPanel(1)->IsCollapsed());
}

// The minimum is 2 plus, for each panel, 2 and its own minimum width. An area of exactly that
// width already collapses both panels, and widening the page opens them again, so collapsing is
// not permanent.
TEST_F(Categories, AWidthOfTheMinimumCollapsesAll)
{
    AddPanel({300, 200});
    AddPanel({300, 200});
    const int nMin = category.GetMinWidth(&canvas.dc);
    int nExpected = 2;
    for (int i = 0; i < 2; i++)
        nExpected += 2 + category.GetPanel(i)->GetMinWidth(&canvas.dc);
    EXPECT_EQ(nExpected, nMin);
    LayOut(nMin);
    EXPECT_TRUE(category.GetPanel(0)->IsCollapsed());
    EXPECT_TRUE(category.GetPanel(1)->IsCollapsed());
    LayOut(Slot(300) + Slot(300));
    EXPECT_FALSE(category.GetPanel(0)->IsCollapsed());
    EXPECT_FALSE(category.GetPanel(1)->IsCollapsed());
    EXPECT_EQ(category.GetPanel(0)->rect.right + 2, category.GetPanel(1)->rect.left);
}

// Guards the boundary between collapsing all and reducing step by step. From 620 the reduction
// goes to 344 and then to 68, with both panels at 24.
TEST_F(Categories, OnePixelAboveTheMinimumReducesInsteadOfCollapsingAll)
{
    // Middle candidates narrower than the collapsed panels: the reduction finds a fit short of collapsing.
    AddPanel({300, 24, 20});
    AddPanel({300, 24, 20});
    const int nMin = category.GetMinWidth(&canvas.dc);
    // Makes sure that both panels at 24 would fit even at the minimum itself. The collapse seen
    // there therefore comes from the comparison with the minimum, not from lack of room.
    ASSERT_GE(nMin, Slot(24) + Slot(24));
    LayOut(nMin);
    EXPECT_EQ((std::vector<int>{2, 2}), Indexes());
    EXPECT_TRUE(category.GetPanel(0)->IsCollapsed());
    EXPECT_TRUE(category.GetPanel(1)->IsCollapsed());
    LayOut(nMin + 1);
    EXPECT_EQ((std::vector<int>{1, 1}), Indexes());
    EXPECT_FALSE(category.GetPanel(0)->IsCollapsed());
    EXPECT_FALSE(category.GetPanel(1)->IsCollapsed());
}

// The minimum still counts the hidden panel, whereas the layout gives it an empty rectangle and
// sets the third panel 2 pixels after the first.
TEST_F(Categories, HiddenPanelsTakeNoPlaceButCountInTheMinimum)
{
    category.customizationKey = 1;
    for (int i = 0; i < 3; i++)
        AddPanel({300, 200})->customizationKey = i + 1;
    int nAllMin = 2;
    for (int i = 0; i < 3; i++)
        nAllMin += 2 + category.GetPanel(i)->GetMinWidth(&canvas.dc);
    // An entry holds the panel's key in the high word and the category's key in the low word. Here
    // panel key 2 in category key 1 hides the panel at index 1, since the keys start at 1.
    ribbon.customizationState.hiddenPanels.Add((2 << 16) | 1);
    EXPECT_EQ(nAllMin, category.GetMinWidth(&canvas.dc));
    // The two shown panels fit at their widest; the hidden one between them has no place.
    LayOut(Slot(300) + Slot(300));
    EXPECT_EQ(0, category.GetPanel(0)->currentWidthIndex);
    EXPECT_EQ(0, category.GetPanel(2)->currentWidthIndex);
    EXPECT_FALSE(category.GetPanel(0)->IsCollapsed());
    EXPECT_FALSE(category.GetPanel(2)->IsCollapsed());
    EXPECT_TRUE(category.GetPanel(1)->rect.IsRectEmpty());
    EXPECT_EQ(category.GetPanel(0)->rect.right + 2, category.GetPanel(2)->rect.left);
    ribbon.customizationState.hiddenPanels.RemoveAll();
}

// At a scale of 1.5 a small image of 16 becomes 24 and a large one of 32 becomes 48. The scale is
// put in place before the category is built, because the constructor is what receives the strips.
TEST(RibbonCategory, StripsGrowWithTheDisplayOnlyAtTheirDesignSizes)
{
    struct Case
    {
        double scale;
        UINT smallId;
        CSize smallSize;
        UINT largeId;
        CSize largeSize;
        CSize smallExpected;
        CSize largeExpected;
    } cases[] = {
        {1.5, IDB_TEST_SMALL, CSize(16, 16), IDB_TEST_LARGE, CSize(32, 32), CSize(24, 24), CSize(48, 48)},
        {1.0, IDB_TEST_SMALL, CSize(16, 16), IDB_TEST_LARGE, CSize(32, 32), CSize(16, 16), CSize(32, 32)},
        // Swapped strips are of no design size for their kind: left as they are.
        {1.5, IDB_TEST_LARGE, CSize(32, 32), IDB_TEST_SMALL, CSize(16, 16), CSize(32, 32), CSize(16, 16)},
    };
    for (const Case& c : cases) {
        ScopedValue<BOOL> scaling(g_uixGlobalData.dpiScalingOn, TRUE);
        ScopedValue<double> scale(g_uixGlobalData.dpiScale, c.scale);
        CUIXRibbonCategory category(NULL, _T("Home"), c.smallId, c.largeId, c.smallSize, c.largeSize);
        EXPECT_EQ(c.smallExpected, category.GetImages(FALSE).GetImageSize()) << c.scale << " " << c.smallId;
        EXPECT_EQ(c.largeExpected, category.GetImages(TRUE).GetImageSize()) << c.scale << " " << c.smallId;
        EXPECT_GT(category.GetImages(FALSE).GetCount(), 0);
    }
}

TEST_F(Categories, AnUnchangedWidthAndTopSkipTheLayout)
{
    AddPanel({300, 200});
    LayOut(Slot(300));
    EXPECT_EQ(0, category.GetPanel(0)->currentWidthIndex);
    // A false index serves as a marker: a real layout would set it back to 0, as 300 fits in the
    // area. It survives the repeated call and is gone once the top changes to 90.
    category.GetPanel(0)->currentWidthIndex = 1;
    LayOut(Slot(300));
    EXPECT_EQ(1, category.GetPanel(0)->currentWidthIndex);
    LayOut(Slot(300), 90);
    EXPECT_EQ(0, category.GetPanel(0)->currentWidthIndex);
}

// With collapsing forbidden the row stays wider than the page, so it has to scroll. Each button is
// 13 wide and is shown only while there is something to scroll to on its side.
TEST_F(Categories, ScrollButtonsAndClampedSteps)
{
    for (int i = 0; i < 6; i++)
        AddPanel({300});
    for (int i = 0; i < 6; i++)
        category.GetPanel(i)->neverCollapse = TRUE;
    LayOut(400);
    const int nMin = category.minWidth;
    ASSERT_GT(nMin, 400);
    EXPECT_TRUE(category.leftScroll.rect.IsRectEmpty());
    EXPECT_EQ(CRect(408 - 13, 100, 408, 220), category.rightScroll.rect);

    // Scroll returns whether the row moved. Without a distance it moves 50, taking the first panel
    // from 4 to -46; at offset 0 a further scroll to the left returns FALSE.
    EXPECT_TRUE(category.Scroll(FALSE));
    EXPECT_EQ(50, category.scrollOffset);
    EXPECT_EQ(CRect(0, 100, 13, 220), category.leftScroll.rect);
    EXPECT_EQ(4 - 50, category.GetPanel(0)->rect.left);
    EXPECT_TRUE(category.Scroll(FALSE, 100000));
    // Clamped by the area between both buttons.
    EXPECT_EQ(nMin - (408 - 2 * 13), category.scrollOffset);
    EXPECT_TRUE(category.Scroll(TRUE, 100000));
    EXPECT_EQ(0, category.scrollOffset);
    EXPECT_FALSE(category.Scroll(TRUE));
}

// Two ways of scrolling are covered. Panels outside the page have empty rectangles, so their
// elements give no distance and the row moves in whole steps; an element with a rectangle is moved
// by an exact distance.
TEST_F(Categories, EnsureVisibleScrollsAnElementOrItsPanelIntoView)
{
    std::vector<CUIXRibbonButton*> buttons;
    for (int i = 0; i < 6; i++) {
        CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("P"));
        buttons.push_back(new CUIXRibbonButton(ID_TEST_NEW, _T("New"), 0));
        pPanel->Add(buttons.back());
        category.AddPanel(pPanel);
        pPanel->neverCollapse = TRUE;
    }
    // Measured panels of one button each: two and a part of the third show.
    LayOut(150);
    // This is a reference, so it follows the emptying and restoring of the rectangle below; the
    // saved copy is what brings the old values back.
    const CRect& rectCategory = category.rect;
    // An empty category rectangle: nothing moves.
    const CRect rectSaved = category.rect;
    category.rect.SetRectEmpty();
    category.EnsureVisible(buttons[3]);
    EXPECT_EQ(0, category.scrollOffset);
    category.rect = rectSaved;

    // A panel off to the right: whole steps until it is inside the right edge.
    ASSERT_TRUE(category.GetPanel(3)->rect.IsRectEmpty());
    category.EnsureVisible(buttons[3]);
    const CRect rectPanel = category.GetPanel(3)->rect;
    EXPECT_FALSE(rectPanel.IsRectEmpty());
    EXPECT_LE(rectPanel.right, rectCategory.right - 4);
    EXPECT_EQ(0, category.scrollOffset % 50);
    // One step less would have left the panel past the edge, so the scrolling stopped at the first
    // step that showed it.
    EXPECT_GT(rectPanel.right + 50, rectCategory.right - 4);

    // A panel off to the left: back until it is inside the left edge.
    ASSERT_TRUE(category.GetPanel(0)->rect.IsRectEmpty());
    category.EnsureVisible(buttons[0]);
    EXPECT_EQ(0, category.scrollOffset);
    EXPECT_FALSE(category.GetPanel(0)->rect.IsRectEmpty());

    // A shown element past the right edge: scrolled by what it overhangs plus 4.
    const CRect rectRight = buttons[2]->rect;
    ASSERT_FALSE(rectRight.IsRectEmpty());
    ASSERT_GT(rectRight.right, rectCategory.right + 2);
    category.EnsureVisible(buttons[2]);
    // The offset was 0 before the call, so it now equals the distance moved. With the page ending
    // at 158, a button ending at 170 would be moved by 170 - 154 = 16.
    EXPECT_EQ(rectRight.right - (rectCategory.right - 4), category.scrollOffset);
    EXPECT_EQ(rectCategory.right - 4, buttons[2]->rect.right);

    // A shown element past the left edge: scrolled back so that it starts 4 pixels in.
    ASSERT_TRUE(category.Scroll(TRUE, 1000));
    // Starting again from the left end, 30 pixels push the first button over the left edge while
    // its panel still shows, so it keeps a rectangle to measure from.
    ASSERT_TRUE(category.Scroll(FALSE, 30));
    const int nOffset = category.scrollOffset;
    const CRect rectLeft = buttons[0]->rect;
    ASSERT_FALSE(rectLeft.IsRectEmpty());
    ASSERT_LT(rectLeft.left, rectCategory.left - 2);
    category.EnsureVisible(buttons[0]);
    // A button starting at -22 would need 26 pixels to reach 4, taking the offset from 30 back to
    // 4.
    EXPECT_EQ(nOffset - (rectCategory.left + 4 - rectLeft.left), category.scrollOffset);
    EXPECT_EQ(rectCategory.left + 4, buttons[0]->rect.left);
}

// A 16 pixel image in a 40 pixel square starts at (40 - 16) / 2 = 12 and ends before 28. So 26 is
// still inside, while 11 and 28 keep the white of the paper. An image index beyond the strip draws
// nothing and returns FALSE.
TEST_F(Categories, ImagesCentredInTheirRectangle)
{
    Canvas paper(40, 40);
    CUIXRibbonButton button(ID_TEST_NEW, _T("New"), 0);
    ASSERT_TRUE(category.OnDrawImage(&paper.dc, CRect(0, 0, 40, 40), &button, FALSE, 0, TRUE));
    const COLORREF clrImage = paper.At(20, 20);
    EXPECT_NE(RGB(255, 255, 255), clrImage);
    EXPECT_EQ(clrImage, paper.At(26, 26));
    EXPECT_EQ(RGB(255, 255, 255), paper.At(11, 20));
    EXPECT_EQ(RGB(255, 255, 255), paper.At(20, 28));
    EXPECT_FALSE(category.OnDrawImage(&paper.dc, CRect(0, 0, 40, 40), &button, FALSE, 1000, TRUE));
}

TEST_F(Categories, APagePaintsItsPanels)
{
    for (LPCTSTR lpszName : {_T("Clipboard"), _T("Font"), _T("Paragraph")}) {
        CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(lpszName);
        category.AddPanel(pPanel);
        pPanel->Add(new CUIXRibbonButton(ID_TEST_PASTE, _T("Paste"), 0, 0));
        pPanel->Add(new CUIXRibbonButton(ID_TEST_NEW, _T("New"), 1));
        pPanel->Add(new CUIXRibbonButton(ID_TEST_FIND, _T("Find"), 2));
        pPanel->Add(new CUIXRibbonButton(ID_TEST_PROMPT, _T("Prompt"), 3));
    }
    Canvas page(600, 130);
    // The font is selected before the height is asked for and the layout runs, since both measure
    // with this device context.
    page.dc.SelectObject(&g_uixGlobalData.fontRegular);
    page.dc.SetBkMode(TRANSPARENT);
    category.rect = CRect(0, 0, 600, 4 + category.GetMaxHeight(&page.dc));
    category.RecalcLayout(&page.dc);
    category.OnDraw(&page.dc);
    SaveCanvasShot(page, _T("ribbon_category_wide"));
    for (int i = 0; i < 3; i++) {
        const CUIXRibbonPanel* pPanel = category.GetPanel(i);
        EXPECT_FALSE(pPanel->IsCollapsed()) << i;
        // The first button is a large one with its image above its text, so the sample is taken 10
        // pixels above the centre.
        const CPoint ptImage = pPanel->GetElement(0)->rect.CenterPoint();
        EXPECT_EQ(RGB(255, 255, 0), page.At(ptImage.x, ptImage.y - 10)) << i;
    }
    // A little narrower: the last panel gives up its width and the others stay widest.
    Canvas narrow(600, 130);
    narrow.dc.SelectObject(&g_uixGlobalData.fontRegular);
    narrow.dc.SetBkMode(TRANSPARENT);
    // Cutting 10 pixels off the last panel makes the widest row too long. The changed width also
    // keeps the layout from being skipped.
    category.rect.right = category.GetPanel(2)->rect.right - 10;
    category.RecalcLayout(&narrow.dc);
    category.OnDraw(&narrow.dc);
    SaveCanvasShot(narrow, _T("ribbon_category_narrow"));
    EXPECT_EQ(0, category.GetPanel(0)->currentWidthIndex);
    EXPECT_EQ(0, category.GetPanel(1)->currentWidthIndex);
    EXPECT_GT(category.GetPanel(2)->currentWidthIndex, 0);
    EXPECT_FALSE(category.GetPanel(0)->IsCollapsed());
}

} // namespace

namespace {

// The clock is replaced through a plain function pointer, which can carry no state, so the time
// lives in a global that the test moves on by hand.
clock_t g_testClock = 0;
clock_t TestClock()
{
    return g_testClock;
}

// Tabs of categories on the bar.
class Tabs : public MeasuringHost
{
protected:
    Tabs() : MeasuringHost(RUNTIME_CLASS(CUIXVisualManager)) {}
    void SetUp() override
    {
        // The base sets the bar up first. Its active category is then cleared so that no earlier
        // page counts as active when the tabs are added. The first tab gets a fixed rectangle, 100
        // wide with its centre at 60, which the key tip test relies on.
        MeasuringHost::SetUp();
        ribbon.activeCategory = NULL;
        for (LPCTSTR lpszName : {_T("&Home"), _T("&Insert"), _T("&View")})
            ribbon.AddCategory(new CUIXRibbonCategory(NULL, lpszName));
        home = ribbon.GetCategory(0);
        home->tab.rect.SetRect(10, 0, 110, 24);
    }
    CUIXRibbonCategory* home = NULL;
};

TEST_F(Tabs, ADoubleClickThatCompletesTheActivatingClickIsIgnored)
{
    ScopedValue<clock_t (*)()> clock(CUIXRibbonTab::ClockProc, TestClock);
    g_testClock = 1000;
    home->tab.OnLButtonDown(CPoint(20, 10));
    ASSERT_TRUE(home->IsActive());
    // Pins the start of the interval to the test clock, so the times below are exact distances
    // from the activation.
    home->activationTime = g_testClock;
    // Turns the system's milliseconds into clock ticks: 500 ms at 1000 ticks a second are 500
    // ticks. The first double click then comes 250 ticks after the activation and is ignored; the
    // next comes after 750 and hides the elements.
    const clock_t nDoubleClick = (clock_t)::GetDoubleClickTime() * CLOCKS_PER_SEC / 1000;
    g_testClock += nDoubleClick / 2;
    home->tab.OnLButtonDblClk(CPoint(20, 10));
    EXPECT_EQ(0u, ribbon.hideFlags & CUIXRibbonBar::hideElements);
    g_testClock += nDoubleClick;
    home->tab.OnLButtonDblClk(CPoint(20, 10));
    EXPECT_NE(0u, ribbon.hideFlags & CUIXRibbonBar::hideElements);
    home->tab.OnLButtonDblClk(CPoint(20, 10));
    EXPECT_EQ(0u, ribbon.hideFlags & CUIXRibbonBar::hideElements);
    // An inactive category's tab does not minimise.
    ribbon.GetCategory(1)->tab.OnLButtonDblClk(CPoint(0, 0));
    EXPECT_EQ(0u, ribbon.hideFlags & CUIXRibbonBar::hideElements);
}

// The tip is centred on the tab at 60 and starts 2 pixels above the end of the text, which itself
// begins at 3. For a text height of 15 and a tip 14 wide that gives left 53 and top 16. A tab
// without a rectangle gets no tip.
TEST_F(Tabs, KeyTipUnderTheName)
{
    const CSize sizeKeyTip = home->tab.GetKeyTipSize(&canvas.dc);
    ASSERT_NE(CSize(0, 0), sizeKeyTip);
    const int nTextHeight = canvas.dc.GetTextExtent(_T("Home")).cy;
    const CRect rectKeyTip = home->tab.GetKeyTipRect(&canvas.dc, FALSE);
    EXPECT_EQ(CRect(CPoint(60 - sizeKeyTip.cx / 2, 3 + nTextHeight - 2), sizeKeyTip), rectKeyTip)
        << rectKeyTip.left << "," << rectKeyTip.top << " " << sizeKeyTip.cx << "x" << sizeKeyTip.cy << " "
        << nTextHeight;
    home->tab.rect.SetRectEmpty();
    EXPECT_TRUE(home->tab.GetKeyTipRect(&canvas.dc, FALSE).IsRectEmpty());
}

TEST_F(Tabs, AccessibleAsPageTabs)
{
    ribbon.SetActiveCategory(home);
    UIX_ACCESSIBILITY_DATA data;
    home->tab.FillAccData(&ribbon, &data);
    EXPECT_EQ(ROLE_SYSTEM_PAGETAB, data.role);
    EXPECT_EQ(CString(_T("Home")), data.name);
    EXPECT_EQ(CString(_T("Alt, H")), data.keyboardShortcut);
    EXPECT_EQ(CString(_T("Switch")), data.defaultAction);
    EXPECT_EQ(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_SELECTED, data.state);
    ribbon.GetCategory(1)->tab.FillAccData(&ribbon, &data);
    EXPECT_EQ(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE, data.state);
    // With the elements hidden, the tab opens its page as a popup instead of switching to it, so
    // the action's name and the state both change.
    ribbon.hideFlags = CUIXRibbonBar::hideElements;
    home->tab.FillAccData(&ribbon, &data);
    EXPECT_EQ(CString(_T("Open")), data.defaultAction);
    EXPECT_NE(0, data.state & STATE_SYSTEM_HASPOPUP);
    ribbon.hideFlags = 0;

    VARIANT varSelf;
    varSelf.vt = VT_I4;
    varSelf.lVal = CHILDID_SELF;
    VARIANT varEnd;
    ASSERT_EQ(S_OK, home->tab.accNavigate(NAVDIR_NEXT, varSelf, &varEnd));
    ASSERT_EQ(VT_DISPATCH, varEnd.vt);
    EXPECT_EQ(ribbon.GetCategory(1)->tab.GetIDispatch(FALSE), varEnd.pdispVal);
    // The interface returned in the variant carries a reference that belongs to the caller, so it
    // is released here, as is the parent's below.
    varEnd.pdispVal->Release();
    EXPECT_EQ(S_FALSE, home->tab.accNavigate(NAVDIR_PREVIOUS, varSelf, &varEnd));
    EXPECT_EQ(VT_EMPTY, varEnd.vt);
    BSTR bstrAction = NULL;
    ASSERT_EQ(S_OK, home->tab.get_accDefaultAction(varSelf, &bstrAction));
    EXPECT_STREQ(L"Switch", bstrAction);
    ::SysFreeString(bstrAction);
    IDispatch* pParent = NULL;
    ASSERT_EQ(S_OK, home->tab.get_accParent(&pParent));
    EXPECT_EQ(ribbon.tabsGroup.GetIDispatch(FALSE), pParent);
    pParent->Release();
    // A tab of no bar window has no parent to give.
    CUIXRibbonBar unmade;
    CUIXRibbonCategory loose(&unmade, _T("Loose"));
    EXPECT_EQ(E_INVALIDARG, loose.tab.get_accParent(&pParent));
    EXPECT_EQ(E_INVALIDARG, home->tab.get_accParent(NULL));
    // The default action of another tab makes its category active.
    ribbon.GetCategory(2)->tab.OnAccDefaultAction();
    EXPECT_EQ(ribbon.GetCategory(2), ribbon.GetActiveCategory());
}

// Another category is made active first in both cases, so the action on the home tab has something
// to change. Whether key tips are still showing afterwards tells the plain switch from the click.
TEST_F(Tabs, TheDefaultActionOfAMinimisedTabIsAClickOnIt)
{
    struct Case
    {
        DWORD hideFlags;
        BOOL clicked; // a click ends keyboard mode; a plain switch of pages leaves it
    } cases[] = {{0, FALSE}, {CUIXRibbonBar::hideElements, TRUE}};
    for (const Case& c : cases) {
        ASSERT_TRUE(ribbon.SetActiveCategory(ribbon.GetCategory(1)));
        ribbon.hideFlags = c.hideFlags;
        ribbon.ShowKeyTips();
        ASSERT_NE(-1, ribbon.GetKeyTipLevel()) << c.hideFlags;
        home->tab.OnAccDefaultAction();
        EXPECT_EQ(c.clicked, ribbon.GetKeyTipLevel() == -1) << c.hideFlags;
        EXPECT_EQ(nullptr, ribbon.pressedElement) << c.hideFlags;
        // The click on a minimised tab can leave a popup open, which must be closed before the
        // next test. The plain switch leaves keyboard mode on, so that is cancelled too.
        if (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu())
            pPopup->SendMessage(WM_CLOSE);
        ribbon.CancelKeyboardMode(FALSE);
        ribbon.hideFlags = 0;
    }
}

TEST_F(Tabs, AScrollButtonStepsUntilTheRowEnds)
{
    for (int i = 0; i < 6; i++) {
        CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("P"));
        home->AddPanel(pPanel);
        pPanel->widths.Add(300);
        pPanel->neverCollapse = TRUE;
    }
    home->rect = CRect(0, 30, 408, 150);
    home->RecalcLayout(&canvas.dc);
    int nSteps = 0;
    // The step that reaches the end still returns TRUE, and the call after it returns FALSE and
    // ends the loop. The limit of 100 keeps a button that never stops from hanging the test.
    while (home->rightScroll.OnAutoRepeat() && nSteps < 100)
        nSteps++;
    const int nEnd = home->minWidth - (408 - 2 * 13);
    // Rounds up, because the last step may be shorter than 50: an end of 1480 takes 29 full steps
    // and one of 30, and (1480 + 49) / 50 gives 30.
    EXPECT_EQ((nEnd + 49) / 50, nSteps);
    EXPECT_EQ(nEnd, home->scrollOffset);
    // The right button is gone at the end: it steps no more.
    EXPECT_TRUE(home->rightScroll.rect.IsRectEmpty());
    EXPECT_FALSE(home->rightScroll.OnAutoRepeat());
    home->leftScroll.OnClick(CPoint(1, 40));
    EXPECT_EQ(nEnd - 50, home->scrollOffset);
}

} // namespace
