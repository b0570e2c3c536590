// Ribbon popups: the bar's private copies of a panel or of elements, its size in each kind of popup, the menu
// layout of a panel, and the popup window's scrolling by the wheel.
#include "UIXRibbonLabel.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXRibbonSeparator.h"
#include "UIXToolBar.h"

#include "ribbon_testing.h"

#include <memory>

namespace {

// An element of known sizes that its copies keep.
class CFixedElement : public CUIXBaseRibbonElement
{
    // The run-time class lets the bar make its copy of an element without knowing the type, and
    // the tests compare it between source and copy.
    DECLARE_DYNCREATE(CFixedElement)
public:
    // Dynamic creation needs a constructor without arguments. The 20 x 20 it sets is only a
    // placeholder until CopyFrom brings in the real sizes.
    CFixedElement() : CFixedElement(CSize(20, 20)) {}
    explicit CFixedElement(CSize sizeRegular, CSize sizeIntermediate = CSize(16, 16))
        : regular(sizeRegular), intermediate(sizeIntermediate)
    {
    }
    CSize GetRegularSize(CDC*) override { return regular; }
    CSize GetIntermediateSize(CDC*) override { return intermediate; }
    BOOL HasIntermediateMode() const override { return TRUE; }
    // A dynamically created copy starts at 20 x 20, so without this override the popups would be
    // measured with the wrong sizes, for example 20 instead of 70 wide. The cast is unchecked: src
    // must be a CFixedElement, which holds as long as copies are made from the source's own
    // run-time class.
    void CopyFrom(const CUIXBaseRibbonElement& src) override
    {
        CUIXBaseRibbonElement::CopyFrom(src);
        const CFixedElement& other = (const CFixedElement&)src;
        regular = other.regular;
        intermediate = other.intermediate;
    }
    // Nothing is drawn, because the tests using this element look only at sizes and positions.
    void OnDraw(CDC*) override {}

    CSize regular, intermediate;
};
IMPLEMENT_DYNCREATE(CFixedElement, CUIXBaseRibbonElement)

// A panel class of the application's own.
class CAppPanel : public CUIXRibbonPanel
{
    // The class adds nothing but its own run-time class, which is enough to tell a copy of the
    // same class from a plain CUIXRibbonPanel.
    DECLARE_DYNCREATE(CAppPanel)
};
IMPLEMENT_DYNCREATE(CAppPanel, CUIXRibbonPanel)

class PanelMenu : public MeasuringHost
{
protected:
    PanelMenu() : MeasuringHost(RUNTIME_CLASS(CUIXVisualManager)) {}
    // Elements of the given regular sizes, owned by the test.
    CUIXRibbonElementArray& Elements(std::initializer_list<CSize> sizes)
    {
        // Each element gets the category as its parent before it is listed. The raw pointers in
        // the list stay valid while the vector grows, since only the unique_ptr objects move, not
        // the elements. A second call would append to both containers.
        for (CSize size : sizes) {
            owned.emplace_back(new CFixedElement(size));
            owned.back()->SetParentCategory(&category);
            list.Add(owned.back().get());
        }
        return list;
    }

    // Deletes the elements with the fixture; the list beside it holds the same addresses without
    // being what frees them.
    std::vector<std::unique_ptr<CUIXBaseRibbonElement>> owned;
    CUIXRibbonElementArray list;
};

TEST_F(PanelMenu, CopyOfAPanelHoldsCopiesOfTheSourceClassesOwnedByTheBar)
{
    CAppPanel* pSource = new CAppPanel;
    pSource->name = _T("Paragraph");
    category.AddPanel(pSource);
    pSource->Add(new CUIXRibbonButton(ID_TEST_NEW, _T("New")));
    pSource->Add(new CUIXRibbonSeparator);
    pSource->Add(new CUIXRibbonLabel(_T("Spacing")));
    pSource->Add(new CFixedElement(CSize(30, 22)));
    pSource->GetLaunchButton().id = ID_TEST_FIND;

    // The copies are taken in the constructor, so the panel's name, elements and launch button
    // have to be complete before this line.
    CUIXRibbonPanelMenuBar bar(pSource);
    ASSERT_NE(nullptr, bar.panel);
    EXPECT_EQ(RUNTIME_CLASS(CAppPanel), bar.panel->GetRuntimeClass());
    EXPECT_EQ(pSource, bar.sourcePanel);
    EXPECT_EQ(&bar, bar.panel->GetParentMenuBar());
    EXPECT_EQ(CString(_T("Paragraph")), bar.panel->name);
    EXPECT_EQ(&ribbon, bar.GetRibbonBar());
    ASSERT_EQ(4, bar.panel->GetCount());
    for (int i = 0; i < 4; i++) {
        CUIXBaseRibbonElement* pCopy = bar.panel->GetElement(i);
        EXPECT_EQ(pSource->GetElement(i)->GetRuntimeClass(), pCopy->GetRuntimeClass()) << i;
        EXPECT_NE(pSource->GetElement(i), pCopy);
        EXPECT_EQ(&bar, pCopy->GetParentMenuBar()) << i;
        // A key tip of the collapsed panel finds the copy shown in the popup.
        EXPECT_EQ(pCopy, bar.FindByOrigin(pSource->GetElement(i))) << i;
        // The source elements are untouched.
        EXPECT_EQ(nullptr, pSource->GetElement(i)->GetParentMenuBar());
    }
    EXPECT_EQ(&bar, bar.panel->GetLaunchButton().GetParentMenuBar());
    EXPECT_EQ((UINT)ID_TEST_FIND, bar.panel->GetLaunchButton().id);
    // Same command and text as the first source element, yet it must not be found: the lookup goes
    // by the identity of the original object, not by its command ID.
    CUIXRibbonButton stranger(ID_TEST_NEW, _T("New"));
    EXPECT_EQ(nullptr, bar.FindByOrigin(&stranger));
    // A dropped-down collapsed panel is a panel popup, a button's menu is not.
    EXPECT_TRUE(bar.IsRibbonPanelPopup());
    EXPECT_FALSE(bar.IsMainPanelMenu());
    // The same bar now gives the other answer, so the kind of popup follows the current flag and
    // is not fixed at construction.
    bar.menuMode = TRUE;
    EXPECT_FALSE(bar.IsRibbonPanelPopup());
}

TEST_F(PanelMenu, ElementCopiesShowSmallImagesAndReplaceEachOther)
{
    Elements({CSize(40, 22), CSize(50, 22), CSize(60, 22)});
    // The last argument ends up in the panel's toolbarPopup flag; AddElementCopies below takes the
    // same flag and can turn it off again.
    CUIXRibbonPanelMenuBar bar(&ribbon, list, TRUE);
    EXPECT_TRUE(bar.elementListMode);
    EXPECT_EQ(&ribbon, bar.GetRibbonBar());
    EXPECT_TRUE(bar.panel->toolbarPopup);
    EXPECT_EQ(2, bar.panel->horzSpacing);
    EXPECT_EQ(2, bar.panel->vertMargin);
    EXPECT_TRUE(bar.panel->name.IsEmpty());
    ASSERT_EQ(3, bar.panel->GetCount());
    for (int i = 0; i < 3; i++) {
        CUIXBaseRibbonElement* pCopy = bar.panel->GetElement(i);
        EXPECT_EQ(RUNTIME_CLASS(CFixedElement), pCopy->GetRuntimeClass());
        EXPECT_EQ(list[i], pCopy->GetOriginal());
        EXPECT_TRUE(pCopy->IsIntermediateMode());
        EXPECT_EQ(&bar, pCopy->GetParentMenuBar());
    }

    CUIXRibbonElementArray one;
    one.Add(list[2]);
    // Filling again replaces the content instead of appending: the panel goes from three copies to
    // one, and that one comes from the third element of the list.
    bar.AddElementCopies(&ribbon, one, FALSE);
    ASSERT_EQ(1, bar.panel->GetCount());
    EXPECT_EQ(list[2], bar.panel->GetElement(0)->GetOriginal());
    EXPECT_FALSE(bar.panel->toolbarPopup);
}

TEST_F(PanelMenu, SizesOfTheKindsOfPopup)
{
    Elements({CSize(40, 22), CSize(50, 22), CSize(60, 22)});
    // Each case sets a bar up; the width the panel was laid out in, and the size, follow.
    struct Case {
        const char* name;
        BOOL quickAccess;
        BOOL toolbarPopup;
        std::vector<int> widths; // empty: the bar measures them
        // The chosen candidate plus 8. The choice fits index (n - 1) / 2 in whole numbers: 2
        // candidates give index 0, 3 give index 1, and 4 also give index 1, hence 250 and not 200
        // in the last case.
        int expectedLayoutWidth; // -1: the row takes what it needs
    } cases[] = {
        {"quick-access popup: candidates measured, the panel's own rectangle", TRUE, FALSE, {}, -1},
        {"toolbar popup with two candidates takes the first", FALSE, TRUE, {300, 200}, 300 + 8},
        {"toolbar popup with three candidates takes the second", FALSE, TRUE, {300, 200, 100}, 200 + 8},
        {"toolbar popup with four candidates takes the second", FALSE, TRUE, {300, 250, 200, 100}, 250 + 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIXRibbonPanelMenuBar bar(&ribbon, list, c.toolbarPopup);
        // Has to be set before CalcSize, which sizes the popup differently for this kind.
        bar.quickAccessPopup = c.quickAccess;
        for (int nWidth : c.widths)
            bar.panel->widths.Add(nWidth);
        const CSize size = bar.CalcSize(FALSE);
        // In the quick-access case the list was left empty, so an entry here shows that CalcSize
        // measured the candidates itself.
        ASSERT_GT(bar.panel->widths.GetSize(), 0);
        if (c.expectedLayoutWidth != -1) {
            EXPECT_EQ(c.expectedLayoutWidth, bar.panel->rect.Width());
        }
        if (c.quickAccess) {
            // Sized by the panel's own rectangle, not by its elements.
            EXPECT_TRUE(bar.panel->screenWideRow);
            EXPECT_EQ(bar.panel->rect.Size(), size);
        } else {
            // The elements' bounding box with the spacing and margin around it.
            CRect rectBounds;
            for (int i = 0; i < bar.panel->GetCount(); i++)
                rectBounds |= bar.panel->GetElement(i)->rect;
            // The 4 is 2 on each of two opposite sides, the values the previous test finds in
            // horzSpacing and vertMargin.
            EXPECT_EQ(CSize(rectBounds.Width() + 4, rectBounds.Height() + 4), size);
        }
    }

    // No candidates at all: a bar of a panel that was not filled from elements.
    CUIXRibbonPanelMenuBar empty;
    // A bar without any content still reports a small non-zero size.
    EXPECT_EQ(CSize(10, 10), empty.CalcSize(FALSE));
}

TEST_F(PanelMenu, MenuModeTakesThePreferredSizeAndScrollsWhenShorter)
{
    CUIXRibbonPanel* pSource = new CUIXRibbonPanel(_T("Menu"));
    category.AddPanel(pSource);
    // Six items of 70 x 20 stacked in one column make the content 70 x 120, the base of the
    // expected sizes below.
    for (int i = 0; i < 6; i++)
        pSource->Add(new CFixedElement(CSize(70, 20)));

    struct Case {
        // Each axis is taken separately, and 0 leaves that axis to the content: 100 x 0 gives 100
        // x 120.
        CSize preferred;
        CSize expected;
        BOOL scrolls;
    } cases[] = {
        {CSize(0, 0), CSize(70, 120), FALSE},   // the content's own size
        {CSize(100, 0), CSize(100, 120), FALSE}, // 0 keeps the content height
        {CSize(0, 200), CSize(70, 200), FALSE},
        {CSize(0, 50), CSize(70, 50), TRUE},    // shorter than the content: the popup scrolls
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.preferred.cx << " x " << c.preferred.cy);
        CUIXRibbonPanelMenu* pMenu = new CUIXRibbonPanelMenu(pSource);
        pMenu->bar.menuMode = TRUE;
        // Mode and preferred size are set before Create, because the check of Scrollable right
        // after it depends on both.
        pMenu->bar.SetPreferredSize(c.preferred);
        pMenu->DisableAnimation = TRUE;
        ASSERT_TRUE(pMenu->Create(&frame, 100, 100, NULL));
        EXPECT_EQ(c.expected, pMenu->bar.CalcSize(FALSE));
        EXPECT_EQ(c.scrolls, pMenu->Scrollable);
        pMenu->DestroyWindow();
        // Lets the messages left by the closing popup run before the next case opens another one.
        Pump();
    }
}

TEST_F(PanelMenu, MenuLayoutStartsAtTheFirstElementIndexAndIndentsSeparators)
{
    CUIXRibbonPanel panel(_T("Menu"));
    // The panel lives on the stack, so it is only given its parent category and not handed over
    // with AddPanel.
    panel.SetParentCategory(&category);
    panel.menuMode = TRUE;
    panel.Add(new CFixedElement(CSize(60, 20)));
    panel.Add(new CFixedElement(CSize(80, 20)));
    panel.Add(new CUIXRibbonSeparator(TRUE));
    panel.Add(new CFixedElement(CSize(50, 20)));
    panel.Add(new CFixedElement(CSize(0, 0))); // hidden: takes no room

    // Measuring (an empty rectangle): every item as wide as the widest, separators after the large images.
    panel.Reposition(&canvas.dc, CRect(0, 0, 0, 0));
    // The height is read from the layout instead of being written as a number; the positions after
    // the separator are derived from it.
    const int nSeparatorHeight = panel.GetElement(2)->rect.Height();
    ASSERT_GT(nSeparatorHeight, 0);
    EXPECT_EQ(CRect(0, 0, 80, 20), panel.GetElement(0)->rect);
    EXPECT_EQ(CRect(0, 20, 80, 40), panel.GetElement(1)->rect);
    EXPECT_EQ(CRect(32, 40, 80, 40 + nSeparatorHeight), panel.GetElement(2)->rect);
    EXPECT_TRUE(panel.GetElement(4)->rect.IsRectEmpty());
    // Three items of 20 make the 60, the separator comes on top, and the element of size 0 x 0
    // adds nothing. The width is that of the widest item, 80.
    EXPECT_EQ(CRect(0, 0, 80, 60 + nSeparatorHeight), panel.rect);
    EXPECT_EQ(0, panel.horzSpacing);
    EXPECT_EQ(0, panel.vertMargin);

    // The client area, scrolled to the third element, with the image gutter.
    panel.vertScrollPos = 2;
    panel.menuImageGutter = TRUE;
    const CRect rectClient(0, 0, 120, 20);
    panel.Reposition(&canvas.dc, rectClient);
    EXPECT_EQ(CRect(0, 0, 120, nSeparatorHeight), panel.GetElement(2)->rect);
    EXPECT_EQ(-40, panel.GetElement(0)->rect.top);
    EXPECT_EQ(-20, panel.GetElement(1)->rect.top);
    EXPECT_EQ(CUIXToolBar::GetMenuImageSize().cx, panel.GetElement(3)->imageColumnWidth);
    // The last item passes the bottom: the popup may scroll down.
    EXPECT_TRUE(panel.overflow);
    const int nGutter =
        CUIXToolBar::GetMenuImageSize().cx + 2 * CUIXVisualManager::GetInstance()->GetMenuImageMargin();
    // The gutter, an image with a margin on both sides, is counted on top of the client width of
    // 120.
    EXPECT_EQ(120 + nGutter, panel.usedWidth);

    panel.vertScrollPos = 0;
    // From the first element the content is 60 plus the separator high, which fits into 400, so
    // the flag must be cleared again.
    panel.Reposition(&canvas.dc, CRect(0, 0, 120, 400));
    EXPECT_FALSE(panel.overflow);
}

TEST_F(PanelMenu, WheelNotchesOfExactly120ScrollTheMenu)
{
    CUIXRibbonPanel* pSource = new CUIXRibbonPanel(_T("Menu"));
    category.AddPanel(pSource);
    for (int i = 0; i < 12; i++)
        pSource->Add(new CFixedElement(CSize(70, 20)));
    CUIXRibbonPanelMenu* pMenu = new CUIXRibbonPanelMenu(pSource);
    pMenu->bar.menuMode = TRUE;
    // Twelve items are 240 high and 60 shows three of them, so the menu can scroll down well past
    // the largest offset tested, 5.
    pMenu->bar.SetPreferredSize(CSize(0, 60));
    pMenu->DisableAnimation = TRUE;
    ASSERT_TRUE(pMenu->Create(&frame, 100, 100, NULL));
    ASSERT_TRUE(pMenu->IsScrollDnAvailable());
    EXPECT_FALSE(pMenu->IsScrollUpAvailable());

    const struct {
        short delta;
        int offset;
    } steps[] = {{-119, 0}, {-120, 1}, {-240, 3}, {-359, 5}, {120, 4}, {480, 0}, {120, 0}};
    // One popup takes all the steps, so the offsets build on each other. Only whole notches of 120
    // count and the rest is dropped: -359 moves two, from 3 to 5, where carried remainders would
    // have led to 6. The last step stays at 0, as there is nothing above the first item.
    for (const auto& step : steps) {
        // The cast to WORD keeps the bit pattern of a negative delta in the high word of wParam.
        // The point is in screen coordinates.
        pMenu->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)step.delta), MAKELPARAM(150, 150));
        EXPECT_EQ(step.offset, pMenu->bar.ScrollOffset) << step.delta;
    }
    pMenu->DestroyWindow();
    Pump();
}

TEST_F(PanelMenu, AClickRunsTheSourceCommandAndClosesThePopup)
{
    CUIXRibbonPanel* pSource = new CUIXRibbonPanel(_T("Menu"));
    category.AddPanel(pSource);
    pSource->Add(new CUIXRibbonButton(ID_TEST_FIND, _T("Find")));
    pSource->Add(new CUIXRibbonButton(ID_TEST_NEW, _T("New")));
    CUIXRibbonPanelMenu* pMenu = new CUIXRibbonPanelMenu(pSource);
    pMenu->bar.menuMode = TRUE;
    pMenu->DisableAnimation = TRUE;
    ASSERT_TRUE(pMenu->Create(&frame, 100, 100, NULL));
    // The popup remembers where the cursor stood when it opened.
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    EXPECT_EQ(ptCursor, pMenu->bar.startCursor);

    // Accessibility numbers the shown elements from 1.
    long nCount = 0;
    ASSERT_EQ(S_OK, pMenu->bar.get_accChildCount(&nCount));
    EXPECT_EQ(2, nCount);
    // This is the bar's copy, not the source button; its index 1 makes it accessibility child 2.
    CUIXBaseRibbonElement* pNew = pMenu->bar.panel->GetElement(1);
    CPoint ptNew = pNew->rect.CenterPoint();
    // Element rectangles are in the bar's client coordinates, while accHitTest expects a screen
    // point.
    pMenu->bar.ClientToScreen(&ptNew);
    VARIANT varChild;
    ASSERT_EQ(S_OK, pMenu->bar.accHitTest(ptNew.x, ptNew.y, &varChild));
    EXPECT_EQ(VT_I4, varChild.vt);
    EXPECT_EQ(2, varChild.lVal);
    EXPECT_TRUE(pMenu->bar.FillAccChildData(1));
    // With two elements the valid numbers are 1 and 2, so 3 is refused.
    EXPECT_FALSE(pMenu->bar.FillAccChildData(3));
    EXPECT_EQ(E_INVALIDARG, pMenu->bar.get_accChildCount(NULL));

    // The bar paints the items over its background.
    CRect rectClient;
    pMenu->bar.GetClientRect(rectClient);
    Canvas shot(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    pMenu->bar.DoPaint(&shot.dc);
    // The corner lies on the background; any other colour than the fill shows that it was painted.
    // The fill itself has a red value of 1 and would count as dark in the loop below.
    EXPECT_NE(RGB(1, 2, 3), shot.At(rectClient.right - 1, rectClient.bottom - 1));
    for (int i = 0; i < 2; i++) {
        const CRect& rectItem = pMenu->bar.panel->GetElement(i)->rect;
        int nDark = 0;
        for (int y = rectItem.top; y < rectItem.bottom; y++)
            for (int x = rectItem.left; x < rectItem.right; x++)
                nDark += GetRValue(shot.At(x, y)) < 64 ? 1 : 0;
        // Dark pixels stand for the item's text on the lighter background.
        EXPECT_GT(nDark, 0) << "item " << i;
    }

    // Kept before the click, because the click closes the popup and pMenu and pNew are not to be
    // used afterwards.
    const HWND hPopup = pMenu->GetSafeHwnd();
    // Puts the copy into the state a mouse press would leave, since the click handler is called
    // directly.
    pNew->highlighted = pNew->pressed = TRUE;
    pMenu->bar.OnClickButton(pNew);
    EXPECT_FALSE(::IsWindow(hPopup));
    // The command may reach the frame only through the message queue, so messages are pumped until
    // it has been recorded.
    PumpUntil([&] { return !frame.commands.empty(); });
    ASSERT_EQ(1u, frame.commands.size());
    EXPECT_EQ((UINT)ID_TEST_NEW, frame.commands[0]);
    // The highlight was set on the copy and must not show on the source button.
    EXPECT_FALSE(pSource->GetElement(1)->IsHighlighted());
}

} // namespace
