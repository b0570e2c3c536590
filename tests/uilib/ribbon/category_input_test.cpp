// The category's input and accessibility, and the bar's geometric focus search: a scroll press that ends the row,
// Tab and the arrows by table (wrapping within a band, scrolling instead of wrapping, an editing element keeping
// the arrows), Enter and Space, and the accessible children, navigation and locations.
#include "ribbon_testing.h"

#include <memory>
#include <vector>

namespace {

// A button that says whether it is being edited.
class EditingButton : public CUIXRibbonButton
{
public:
    EditingButton() : CUIXRibbonButton(ID_TEST_FIND, _T("Find")) {}
    BOOL IsEditing() const override { return editing; }
    BOOL editing = FALSE;
};

// Elements laid out by hand on a grid of the test: two rows of large buttons and a column of two small ones.
class FocusSearch : public ::testing::Test
{
protected:
    FocusSearch()
    {
        // Large buttons in one band: a (0..40), b (50..90), c (100..140), all 0..66 high.
        for (int i = 0; i < 3; i++)
            AddElement(new CUIXRibbonButton(ID_TEST_NEW, _T("Large")), CRect(i * 50, 0, i * 50 + 40, 66), FALSE);
        // Small buttons stacked right of them: d (150..230, 0..22), e (150..230, 22..44).
        AddElement(new CUIXRibbonButton(ID_TEST_NEW, _T("Small")), CRect(150, 0, 230, 22), TRUE);
        AddElement(new EditingButton, CRect(150, 22, 230, 44), TRUE);
    }
    void AddElement(CUIXRibbonButton* pButton, CRect rect, BOOL bSmall)
    {
        pButton->rect = rect;
        pButton->compactMode = bSmall;
        owned.emplace_back(pButton);
        elements.Add(pButton);
    }
    CUIXBaseRibbonElement* Find(UINT nChar, int nFrom, BOOL bLeftScroll, BOOL bRightScroll, int& nScroll)
    {
        return CUIXRibbonBar::FindNextFocusedElement(nChar, elements, CRect(0, 0, 240, 66), elements[nFrom],
                                                     bLeftScroll, bRightScroll, nScroll);
    }
    int IndexOf(const CUIXBaseRibbonElement* pElement) const
    {
        for (int i = 0; i < elements.GetSize(); i++) {
            if (elements[i] == pElement)
                return i;
        }
        return -1;
    }

    std::vector<std::unique_ptr<CUIXRibbonButton>> owned;
    CUIXRibbonElementArray elements;
};

TEST_F(FocusSearch, KeysByTable)
{
    struct Case
    {
        UINT key;
        int from;
        BOOL leftScroll, rightScroll;
        int expected; // index, -1 for none
        int scroll;
    } cases[] = {
        {VK_RIGHT, 0, FALSE, FALSE, 1, 0},
        {VK_RIGHT, 2, FALSE, FALSE, 4, 0},     // a large button probes with its middle third: the lower small one
        {VK_RIGHT, 3, FALSE, FALSE, 0, 0},     // past the area: wraps within its band of height
        {VK_RIGHT, 3, FALSE, TRUE, -1, 1},     // a right scroll button scrolls instead
        {VK_RIGHT, 3, TRUE, FALSE, -1, -2},    // only a left one: back to the first element
        {VK_LEFT, 0, FALSE, FALSE, 4, 0},      // wraps to the right edge
        {VK_LEFT, 0, TRUE, FALSE, -1, -1},
        {VK_LEFT, 0, FALSE, TRUE, -1, 2},
        {VK_LEFT, 1, FALSE, FALSE, 0, 0},
        {VK_DOWN, 3, FALSE, FALSE, 4, 0},
        {VK_UP, 3, FALSE, FALSE, -1, 0},       // nothing above: no wrap, no scroll
        {VK_DOWN, 0, FALSE, TRUE, -1, 0},
        {VK_TAB, 2, FALSE, FALSE, 3, 0},
        {VK_TAB, 4, FALSE, FALSE, 0, 0},       // the end wraps to the start
        {VK_TAB, 4, FALSE, TRUE, -1, 1},       // or scrolls right
        {VK_TAB, 4, TRUE, FALSE, -1, -2},
        {VK_HOME, 0, FALSE, FALSE, -1, 0},
    };
    for (const Case& c : cases) {
        int nScroll = 99;
        CUIXBaseRibbonElement* pFound = Find(c.key, c.from, c.leftScroll, c.rightScroll, nScroll);
        EXPECT_EQ(c.expected, IndexOf(pFound)) << c.key << " from " << c.from;
        EXPECT_EQ(c.scroll, nScroll) << c.key << " from " << c.from;
    }
}

TEST_F(FocusSearch, UpAndDownBetweenSmallButtonsAndAnEditingElementKeepingTheArrows)
{
    auto* pEditing = static_cast<EditingButton*>(owned[4].get());
    int nScroll = 0;
    EXPECT_EQ(4, IndexOf(Find(VK_DOWN, 3, FALSE, FALSE, nScroll)));
    EXPECT_EQ(3, IndexOf(Find(VK_UP, 4, FALSE, FALSE, nScroll)));
    pEditing->editing = TRUE;
    EXPECT_EQ(nullptr, Find(VK_UP, 4, FALSE, FALSE, nScroll));
    EXPECT_EQ(nullptr, Find(VK_LEFT, 4, FALSE, FALSE, nScroll));
    // Tab still leaves it.
    EXPECT_EQ(0, IndexOf(Find(VK_TAB, 4, FALSE, FALSE, nScroll)));
    // An element not among them finds nothing.
    CUIXRibbonButton stranger(ID_TEST_NEW, _T("Stranger"));
    stranger.rect = CRect(0, 0, 10, 10);
    EXPECT_EQ(nullptr, CUIXRibbonBar::FindNextFocusedElement(VK_TAB, elements, CRect(0, 0, 240, 66), &stranger,
                                                             FALSE, FALSE, nScroll));
    EXPECT_EQ(elements[3], CUIXRibbonBar::FindElementAtPoint(160, 21, elements));
    EXPECT_EQ(nullptr, CUIXRibbonBar::FindElementAtPoint(45, 10, elements));
}

// A category of panels on the test's bar, each panel holding buttons.
class CategoryInput : public MeasuringHost
{
protected:
    CategoryInput() : MeasuringHost(RUNTIME_CLASS(CUIXVisualManager)) {}
    CUIXRibbonPanel* AddPanel(int nButtons)
    {
        CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("P"));
        category.AddPanel(pPanel);
        for (int i = 0; i < nButtons; i++)
            pPanel->Add(new CUIXRibbonButton(ID_TEST_NEW, _T("New"), 1));
        return pPanel;
    }
    void LayOut(int nWidth)
    {
        category.rect = CRect(0, 30, nWidth, 30 + 4 + category.GetMaxHeight(&canvas.dc));
        category.lastLayoutWidth = -1;
        category.RecalcLayout(&canvas.dc);
    }
    CUIXBaseRibbonElement* Focused() { return category.GetFocused(); }
};

TEST_F(CategoryInput, ScrollPressEndingTheRowHoldsNothing)
{
    for (int i = 0; i < 6; i++) {
        CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("P"));
        category.AddPanel(pPanel);
        pPanel->widths.Add(300);
        pPanel->neverCollapse = TRUE;
    }
    category.rect = CRect(0, 30, 408, 150);
    category.RecalcLayout(&canvas.dc);
    const CPoint ptRight = category.rightScroll.rect.CenterPoint();
    ASSERT_EQ(&category.rightScroll, category.HitTestScrollButtons(ptRight));
    EXPECT_EQ(&category.rightScroll, category.HitTest(ptRight));
    // One step short of the end: the button stays and is held.
    const int nEnd = category.minWidth - (408 - 2 * 13);
    category.Scroll(FALSE, nEnd - 60);
    EXPECT_EQ(&category.rightScroll, category.OnLButtonDown(ptRight));
    // This step reaches the end and hides it.
    EXPECT_EQ(nullptr, category.OnLButtonDown(ptRight));
    EXPECT_EQ(nEnd, category.scrollOffset);
    EXPECT_TRUE(category.rightScroll.rect.IsRectEmpty());
    EXPECT_EQ(nullptr, category.HitTestScrollButtons(ptRight));
    // The left one scrolls back.
    EXPECT_EQ(&category.leftScroll, category.OnLButtonDown(category.leftScroll.rect.CenterPoint()));
    EXPECT_EQ(nEnd - 50, category.scrollOffset);
}

TEST_F(CategoryInput, MouseOverPanelsAndPressOnAButton)
{
    CUIXRibbonPanel* pFirst = AddPanel(2);
    CUIXRibbonPanel* pSecond = AddPanel(2);
    LayOut(600);
    ASSERT_FALSE(pSecond->rect.IsRectEmpty());
    const CPoint ptButton = pSecond->GetElement(0)->rect.CenterPoint();
    EXPECT_EQ(pSecond, category.GetPanelFromPoint(ptButton));
    EXPECT_EQ(pSecond->GetElement(0), category.HitTest(ptButton));
    EXPECT_EQ(nullptr, category.GetPanelFromPoint(CPoint(599, 31)));

    category.OnMouseMove(pFirst->GetElement(0)->rect.CenterPoint());
    EXPECT_TRUE(pFirst->mouseInside);
    category.OnMouseMove(ptButton);
    EXPECT_FALSE(pFirst->mouseInside);
    EXPECT_TRUE(pSecond->mouseInside);
    EXPECT_EQ(pSecond, category.HighlightPanel(NULL, CPoint(-1, -1)));
    EXPECT_FALSE(pSecond->mouseInside);

    category.OnMouseMove(ptButton);
    EXPECT_EQ(pSecond->GetElement(0), category.OnLButtonDown(ptButton));
    EXPECT_TRUE(category.mouseDown);
    category.OnLButtonUp(ptButton);
    EXPECT_FALSE(category.mouseDown);
    EXPECT_EQ(std::vector<UINT>{ID_TEST_NEW}, frame.commands);
    category.OnLButtonDown(ptButton);
    category.OnCancelMode();
    EXPECT_FALSE(category.mouseDown);
    EXPECT_EQ(nullptr, pSecond->GetPressed());
    // Outside every panel: nothing.
    EXPECT_EQ(nullptr, category.OnLButtonDown(CPoint(599, 31)));
}

TEST_F(CategoryInput, TabArrowsEnterAndSpace)
{
    AddPanel(2);
    AddPanel(2);
    LayOut(600);
    EXPECT_FALSE(category.OnKey(VK_RETURN));
    EXPECT_FALSE(category.OnKey(VK_SPACE));
    EXPECT_FALSE(category.OnKey('A'));
    ribbon.keyboardMode = TRUE;
    // No focus: the first tab stop takes it.
    ASSERT_TRUE(category.OnKey(VK_TAB));
    EXPECT_EQ(category.GetPanel(0)->GetElement(0), Focused());
    EXPECT_FALSE(ribbon.keyboardMode);
    ASSERT_TRUE(category.OnKey(VK_TAB));
    EXPECT_EQ(category.GetPanel(0)->GetElement(1), Focused());
    EXPECT_FALSE(category.GetPanel(0)->GetElement(0)->IsFocused());
    const CRect rectFrom = Focused()->rect;
    ASSERT_TRUE(category.OnKey(VK_RIGHT));
    EXPECT_EQ(category.GetPanel(1), Focused()->GetParentPanel());
    EXPECT_GT(Focused()->rect.left, rectFrom.right);
    // Space runs the focused element, which gives up the focus as it runs; then Enter finds none.
    EXPECT_TRUE(category.OnKey(VK_SPACE));
    EXPECT_EQ(std::vector<UINT>{ID_TEST_NEW}, frame.commands);
    EXPECT_FALSE(category.OnKey(VK_RETURN));
    EXPECT_EQ(1u, frame.commands.size());
}

TEST_F(CategoryInput, TabAtTheEndWithTheRightScrollButtonScrolls)
{
    for (int i = 0; i < 6; i++)
        AddPanel(3);
    LayOut(150);
    // Too narrow even with every panel collapsed: the row scrolls.
    ASSERT_FALSE(category.rightScroll.rect.IsRectEmpty());
    CUIXRibbonElementArray visible;
    category.GetVisibleElements(visible);
    ASSERT_GT(visible.GetSize(), 0);
    CUIXBaseRibbonElement* pLast = visible[visible.GetSize() - 1];
    pLast->focused = TRUE;
    const int nOffset = category.scrollOffset;
    EXPECT_FALSE(category.OnKey(VK_TAB));
    EXPECT_EQ(nOffset + 50, category.scrollOffset);
    EXPECT_EQ(pLast, Focused());
    // The first element after scrolling fully left.
    EXPECT_EQ(&category.GetPanel(0)->GetDefaultButton(), category.GetFirstVisibleElement());
    EXPECT_EQ(0, category.scrollOffset);
    EXPECT_EQ(&category.GetPanel(5)->GetDefaultButton(), category.GetLastVisibleElement());
    EXPECT_TRUE(category.rightScroll.rect.IsRectEmpty());
}

TEST_F(CategoryInput, AccessibleChildrenAreThePanels)
{
    VARIANT varSelf;
    varSelf.vt = VT_I4;
    varSelf.lVal = CHILDID_SELF;
    VARIANT varEnd;
    // Without panels: the last child is 0, the first 1 all the same.
    ASSERT_EQ(S_OK, category.accNavigate(NAVDIR_LASTCHILD, varSelf, &varEnd));
    EXPECT_EQ(VT_I4, varEnd.vt);
    EXPECT_EQ(0, varEnd.lVal);
    ASSERT_EQ(S_OK, category.accNavigate(NAVDIR_FIRSTCHILD, varSelf, &varEnd));
    EXPECT_EQ(1, varEnd.lVal);

    category.SetName(_T("&Home"));
    CUIXRibbonPanel* pFirst = AddPanel(1);
    AddPanel(1);
    LayOut(600);
    long nCount = 0;
    EXPECT_EQ(E_INVALIDARG, category.get_accChildCount(NULL));
    ASSERT_EQ(S_OK, category.get_accChildCount(&nCount));
    EXPECT_EQ(2, nCount);
    VARIANT varChild;
    varChild.vt = VT_I4;
    IDispatch* pChild = NULL;
    for (long nId : {0L, 3L, 1000L, -5L}) {
        varChild.lVal = nId;
        EXPECT_EQ(S_FALSE, category.get_accChild(varChild, &pChild)) << nId;
        EXPECT_EQ(nullptr, pChild) << nId;
    }
    varChild.lVal = 1;
    ASSERT_EQ(S_OK, category.get_accChild(varChild, &pChild));
    EXPECT_EQ(pFirst->GetIDispatch(FALSE), pChild);
    pChild->Release();

    varChild.lVal = 2;
    ASSERT_EQ(S_OK, category.accNavigate(NAVDIR_PREVIOUS, varChild, &varEnd));
    EXPECT_EQ(1, varEnd.lVal);
    EXPECT_EQ(S_FALSE, category.accNavigate(NAVDIR_NEXT, varChild, &varEnd));
    EXPECT_EQ(VT_EMPTY, varEnd.vt);
    EXPECT_EQ(S_FALSE, category.accNavigate(NAVDIR_NEXT, varSelf, &varEnd));
    VARIANT varBad;
    varBad.vt = VT_BSTR;
    EXPECT_EQ(E_INVALIDARG, category.accNavigate(NAVDIR_NEXT, varBad, &varEnd));

    UIX_ACCESSIBILITY_DATA data;
    category.FillAccData(&ribbon, &data);
    EXPECT_EQ(CString(_T("Home")), data.name);
    EXPECT_EQ(CString(_T("Group")), data.value);
    EXPECT_EQ(ROLE_SYSTEM_TOOLBAR, data.role);
    CRect rectScreen = category.rect;
    ribbon.ClientToScreen(&rectScreen);
    EXPECT_EQ(rectScreen, CRect(data.location));
    long x = 0, y = 0, cx = 0, cy = 0;
    ASSERT_EQ(S_OK, category.accLocation(&x, &y, &cx, &cy, varSelf));
    EXPECT_EQ(rectScreen, CRect(x, y, x + cx, y + cy));
    EXPECT_EQ(E_INVALIDARG, category.accLocation(NULL, &y, &cx, &cy, varSelf));
    varChild.lVal = 1;
    ASSERT_EQ(S_OK, category.accLocation(&x, &y, &cx, &cy, varChild));
    CRect rectPanel = pFirst->rect;
    ribbon.ClientToScreen(&rectPanel);
    EXPECT_EQ(rectPanel, CRect(x, y, x + cx, y + cy));

    VARIANT varHit;
    CPoint ptPanel = pFirst->rect.CenterPoint();
    ribbon.ClientToScreen(&ptPanel);
    ASSERT_EQ(S_OK, category.accHitTest(ptPanel.x, ptPanel.y, &varHit));
    ASSERT_EQ(VT_DISPATCH, varHit.vt);
    EXPECT_EQ(pFirst->GetIDispatch(FALSE), varHit.pdispVal);
    varHit.pdispVal->Release();
    EXPECT_EQ(S_FALSE, category.accHitTest(-5000, -5000, &varHit));

    IDispatch* pParent = NULL;
    ASSERT_EQ(S_OK, category.get_accParent(&pParent));
    ASSERT_NE(nullptr, pParent);
    pParent->Release();
    CUIXRibbonCategory loose;
    EXPECT_EQ(S_FALSE, loose.get_accParent(&pParent));
    EXPECT_EQ(nullptr, pParent);
}

} // namespace
