// The ribbon's customization record: panel keys, hidden tabs and panels, the names the user gave, the panel
// order it keeps and rebuilds, and what the category and the bar make of it: panels in the stored order with
// hidden ones left out of the row, user names on tabs and panel captions, hidden tabs out of the lookups.
#include "ribbon_testing.h"

#include <vector>

namespace {

using State = CUIXRibbonCustomizationState;

// A category of the key holding panels of the keys (owned by the category). Each key is set once the panel is
// added, which gives a panel without one (below 1) the next key: a key of 0 or -1 stands for a panel that has none.
struct KeyedCategory
{
    KeyedCategory(int nKey, std::initializer_list<int> panelKeys) : category(NULL, _T("C"))
    {
        category.customizationKey = nKey;
        for (int nPanelKey : panelKeys)
            AddPanel(nPanelKey);
    }
    void AddPanel(int nPanelKey)
    {
        CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("P"));
        category.AddPanel(pPanel);
        pPanel->customizationKey = nPanelKey;
    }
    CUIXRibbonPanel* Panel(int i) const { return category.GetPanel(i); }
    CUIXRibbonCategory category;
};

// The input positions of the sorted panels.
std::vector<int> Positions(const KeyedCategory& keyed, const CArray<CUIXRibbonPanel*, CUIXRibbonPanel*>& arSorted)
{
    std::vector<int> positions;
    for (int i = 0; i < arSorted.GetSize(); i++)
        positions.push_back(keyed.category.GetPanelIndex(arSorted[i]));
    return positions;
}

TEST(RibbonCustomization, PanelKeys)
{
    struct Case
    {
        int categoryKey;
        int panelKey;
        BOOL onCategory;
        int expected;
    } cases[] = {{3, 2, TRUE, (2 << 16) | 3},   {0, 1, TRUE, 1 << 16},    {-1, 1, TRUE, -1},
                 {3, 0, TRUE, -1},               {3, -1, TRUE, -1},        {3, 2, FALSE, -1},
                 {0x12345, 1, TRUE, (1 << 16) | 0x2345}};
    for (const Case& c : cases) {
        KeyedCategory keyed(c.categoryKey, {c.panelKey});
        CUIXRibbonPanel* pPanel = keyed.Panel(0);
        if (!c.onCategory)
            pPanel->parentCategory = NULL;
        EXPECT_EQ(c.expected, State::GetPanelKey(pPanel)) << c.categoryKey << "/" << c.panelKey;
    }
    EXPECT_EQ(-1, State::GetPanelKey(NULL));
}

// A category or panel added without a key of its own (below 1) gets the one after the greatest key of those added
// before it; one with a key keeps it. A program that adds them in the same order finds the same keys at every start.
TEST(RibbonCustomization, CategoriesAndPanelsWithoutAKeyGetTheNextOne)
{
    CUIXRibbonBar bar;
    std::vector<int> categoryKeys;
    for (int nOwn : {0, -1, 7, 0}) {
        CUIXRibbonCategory* pCategory = new CUIXRibbonCategory(NULL, _T("C"));
        pCategory->customizationKey = nOwn;
        bar.AddCategory(pCategory);
        categoryKeys.push_back(pCategory->customizationKey);
    }
    categoryKeys.push_back(bar.AddContextCategory(_T("F"), _T("Tools"), 3, 1)->customizationKey);
    EXPECT_EQ((std::vector<int>{1, 2, 7, 8, 9}), categoryKeys);

    CUIXRibbonCategory* pFirst = bar.GetCategory(0);
    std::vector<int> panelKeys;
    for (int nOwn : {-1, 5, 0}) {
        CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("P"));
        pPanel->customizationKey = nOwn;
        pFirst->AddPanel(pPanel);
        panelKeys.push_back(pPanel->customizationKey);
    }
    EXPECT_EQ((std::vector<int>{1, 5, 6}), panelKeys);
    EXPECT_EQ((6 << 16) | 1, State::GetPanelKey(pFirst->GetPanel(2)));
}

TEST(RibbonCustomization, HiddenCategoriesAndPanels)
{
    State state;
    state.hiddenCategories.Add(0);
    state.hiddenCategories.Add(-1);
    state.hiddenCategories.Add(4);
    state.hiddenPanels.Add((2 << 16) | 0);
    struct Case
    {
        int categoryKey;
        BOOL hidden;
    } cases[] = {{4, TRUE}, {5, FALSE}, {0, FALSE}, {-1, FALSE}};
    for (const Case& c : cases) {
        KeyedCategory keyed(c.categoryKey, {2, 3});
        EXPECT_EQ(c.hidden, state.IsCategoryHidden(&keyed.category)) << c.categoryKey;
        // A panel of a category keyed 0 still has a key of its own.
        EXPECT_EQ(c.categoryKey == 0, state.IsPanelHidden(keyed.Panel(0))) << c.categoryKey;
        EXPECT_FALSE(state.IsPanelHidden(keyed.Panel(1)));
    }
}

TEST(RibbonCustomization, NamesTheUserGave)
{
    State state;
    state.categoryNames[4] = _T("Mapped");
    state.categoryNames[5] = _T("Mapped five");
    state.categoryNames[0] = _T("Never");
    State::UserCategory* pUserCategory = new State::UserCategory;
    pUserCategory->key = 5;
    pUserCategory->name = _T("Created");
    State::UserPanel* pInCategory = new State::UserPanel{7, _T("In created")};
    pUserCategory->panels.Add(pInCategory);
    state.userCategories.Add(pUserCategory);
    state.userPanels[(8 << 16) | 4] = new State::UserPanel{8, _T("Added")};
    state.panelNames[(2 << 16) | 4] = _T("Renamed");
    state.panelNames[(8 << 16) | 4] = _T("Shadowed");

    struct CategoryCase
    {
        int key;
        LPCTSTR name; // NULL: none
    } categoryCases[] = {{4, _T("Mapped")}, {5, _T("Created")}, {6, NULL}, {0, NULL}};
    for (const CategoryCase& c : categoryCases) {
        KeyedCategory keyed(c.key, {});
        CString strName = _T("unchanged");
        EXPECT_EQ(c.name != NULL, state.GetCategoryName(&keyed.category, strName)) << c.key;
        EXPECT_EQ(CString(c.name != NULL ? c.name : _T("unchanged")), strName) << c.key;
    }
    EXPECT_EQ(pUserCategory, state.FindUserCategory(5));
    EXPECT_EQ(nullptr, state.FindUserCategory(4));

    struct PanelCase
    {
        int categoryKey;
        BOOL userCategory;
        int panelKey;
        BOOL userPanel;
        LPCTSTR name;
    } panelCases[] = {
        {4, FALSE, 2, FALSE, _T("Renamed")},    // the name map
        {4, FALSE, 8, TRUE, _T("Added")},       // a user panel's record comes before the name map
        {4, FALSE, 8, FALSE, _T("Shadowed")},   // not a user panel: the name map only
        {5, TRUE, 7, TRUE, _T("In created")},   // in its user category's record
        {4, FALSE, 7, TRUE, _T("In created")},  // found among every user category's panels
        {4, FALSE, 9, TRUE, NULL},
        {-1, FALSE, 2, FALSE, NULL},
    };
    for (const PanelCase& c : panelCases) {
        KeyedCategory keyed(c.categoryKey, {c.panelKey});
        keyed.category.userCategory = c.userCategory;
        keyed.Panel(0)->userPanel = c.userPanel;
        CString strName;
        EXPECT_EQ(c.name != NULL, state.GetPanelName(keyed.Panel(0), strName)) << c.panelKey;
        if (c.name != NULL) {
            EXPECT_EQ(CString(c.name), strName) << c.panelKey;
        }
    }
}

TEST(RibbonCustomization, SortPanels)
{
    struct Case
    {
        const char* what;
        std::vector<int> panelKeys;     // -1: a panel without a key
        std::vector<int> hiddenPanels;  // panel keys
        std::vector<std::pair<int, int>> stored; // panel key -> position before the sort
        std::vector<int> order;         // input positions of the output
        std::vector<int> positions;     // stored positions after the sort, per input panel
    } cases[] = {
        {"nothing stored keeps the input order", {1, 2, 3}, {}, {}, {0, 1, 2}, {0, 1, 2}},
        {"hidden panels go last", {1, 2, 3}, {1}, {}, {1, 2, 0}, {9999, 1, 2}},
        {"a stored order", {1, 2, 3}, {}, {{1, 2}, {2, 0}, {3, 1}}, {1, 2, 0}, {2, 0, 1}},
        {"equal positions keep the input order", {1, 2, 3}, {}, {{1, 1}, {2, 0}, {3, 1}}, {1, 0, 2}, {1, 0, 1}},
        {"one missing position rebuilds all", {1, 2, 3}, {}, {{1, 5}, {2, 4}}, {0, 1, 2}, {0, 1, 2}},
        {"a keyless panel comes first and rebuilds the others", {1, -1, 2}, {}, {{1, 7}, {2, 3}}, {1, 0, 2},
         {0, -1, 1}},
    };
    for (const Case& c : cases) {
        KeyedCategory keyed(6, {});
        for (int nKey : c.panelKeys)
            keyed.AddPanel(nKey);
        State state;
        for (int nKey : c.hiddenPanels)
            state.hiddenPanels.Add((nKey << 16) | 6);
        for (const auto& stored : c.stored)
            state.panelOrder[(stored.first << 16) | 6] = stored.second;
        CArray<CUIXRibbonPanel*, CUIXRibbonPanel*> arSorted;
        arSorted.Add(NULL); // the output is emptied first
        state.SortPanels(keyed.category.panels, arSorted);
        EXPECT_EQ(c.order, Positions(keyed, arSorted)) << c.what;
        std::vector<int> positions;
        for (int i = 0; i < keyed.category.GetCount(); i++)
            positions.push_back(state.GetPanelIndex(keyed.Panel(i)));
        EXPECT_EQ(c.positions, positions) << c.what;
    }
    State state;
    CArray<CUIXRibbonPanel*, CUIXRibbonPanel*> arEmpty, arSorted;
    arSorted.Add(NULL);
    state.SortPanels(arEmpty, arSorted);
    EXPECT_EQ(0, arSorted.GetSize());
    EXPECT_EQ(0, state.panelOrder.GetCount());
}

// The category and the bar reading the record of the host's ribbon.
class CustomizedRibbon : public MeasuringHost
{
protected:
    CustomizedRibbon() : MeasuringHost(RUNTIME_CLASS(CUIXVisualManager)) {}
    void SetUp() override
    {
        MeasuringHost::SetUp();
        category.customizationKey = 2;
        for (int i = 0; i < 3; i++) {
            CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("P"));
            pPanel->customizationKey = i + 1;
            pPanel->widths.Add(100);
            category.AddPanel(pPanel);
        }
    }
    void LayOut(int nAreaWidth)
    {
        category.rect = CRect(0, 100, nAreaWidth + 8, 220);
        category.lastLayoutWidth = -1;
        category.RecalcLayout(&canvas.dc);
    }
    State& Record() { return ribbon.customizationState; }
    static int Key(int nPanelKey) { return (nPanelKey << 16) | 2; }
};

TEST_F(CustomizedRibbon, PanelsStandInTheStoredOrderAndHiddenOnesLeaveTheRow)
{
    Record().panelOrder[Key(1)] = 2;
    Record().panelOrder[Key(2)] = 9999;
    Record().panelOrder[Key(3)] = 0;
    Record().hiddenPanels.Add(Key(2));
    // Each panel takes the look's margin of 2, its width and its spacing of 4 on both sides: two fit exactly.
    LayOut(2 * (2 + 100 + 8));
    CUIXRibbonPanel* pFirst = category.GetPanel(0);
    CUIXRibbonPanel* pHidden = category.GetPanel(1);
    CUIXRibbonPanel* pThird = category.GetPanel(2);
    EXPECT_TRUE(pHidden->rect.IsRectEmpty());
    ASSERT_FALSE(pThird->rect.IsRectEmpty());
    ASSERT_FALSE(pFirst->rect.IsRectEmpty());
    EXPECT_LT(pThird->rect.left, pFirst->rect.left);
    EXPECT_FALSE(pFirst->IsCollapsed());
    EXPECT_FALSE(pThird->IsCollapsed());
    // In its own order the array decides.
    category.ownOrder = TRUE;
    LayOut(2 * (2 + 100 + 8) + 1);
    EXPECT_LT(pFirst->rect.left, pThird->rect.left);
    EXPECT_TRUE(pHidden->rect.IsRectEmpty());
}

TEST_F(CustomizedRibbon, DisplayNamesComeFromTheRecord)
{
    category.SetName(_T("Home"));
    EXPECT_EQ(CString(_T("Home")), category.GetDisplayName());
    Record().categoryNames[2] = _T("Mine");
    EXPECT_EQ(CString(_T("Mine")), category.GetDisplayName());
    Record().categoryNames[2] = _T("");
    EXPECT_EQ(CString(_T(" ")), category.GetDisplayName());

    CUIXRibbonPanel* pPanel = category.GetPanel(1);
    EXPECT_EQ(CString(_T("P")), pPanel->GetDisplayName());
    Record().panelNames[Key(2)] = _T("Clipboard");
    EXPECT_EQ(CString(_T("Clipboard")), pPanel->GetDisplayName());
    // The collapsed panel's button shows the user's name.
    LayOut(50);
    EXPECT_EQ(CString(_T("Clipboard")), pPanel->GetDefaultButton().GetText());
    // A copy in a popup keeps the key and so the name.
    CUIXRibbonPanel copy(_T("Copy"));
    copy.CopyFrom(*pPanel);
    EXPECT_EQ(CString(_T("Clipboard")), copy.GetDisplayName());
}

TEST_F(CustomizedRibbon, HiddenTabsLeaveTheLookupsAndTheActiveTabMoves)
{
    const UINT kCmd = 40123;
    CUIXRibbonCategory* pFirst = new CUIXRibbonCategory(NULL, _T("First"));
    pFirst->customizationKey = 7;
    CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Commands"));
    pPanel->Add(new CUIXRibbonButton(kCmd, _T("Go")));
    pFirst->AddPanel(pPanel);
    CUIXRibbonCategory* pSecond = new CUIXRibbonCategory(NULL, _T("Second"));
    pSecond->customizationKey = 8;
    ribbon.AddCategory(pFirst);
    ribbon.AddCategory(pSecond);
    CUIXBaseRibbonElement* pButton = ribbon.FindByID(kCmd);
    ASSERT_NE(nullptr, pButton);
    Record().hiddenCategories.Add(7);
    EXPECT_EQ(nullptr, ribbon.FindByID(kCmd));
    EXPECT_EQ(pButton, ribbon.FindByID(kCmd, FALSE));

    ribbon.activeCategory->SetActive(FALSE);
    ribbon.activeCategory = pFirst;
    pFirst->SetActive(TRUE);
    ribbon.ForceRecalcLayout();
    EXPECT_EQ(pSecond, ribbon.GetActiveCategory());
    EXPECT_TRUE(pSecond->IsActive());
    EXPECT_FALSE(pFirst->IsActive());
}

} // namespace

namespace {

// A popup's copy of the category: its keys (and so the user's names and hidden panels), panels of their own
// class whose collapsed buttons lead back to the source's, and its own tab and scroll buttons.
TEST_F(CustomizedRibbon, ACopyKeepsTheKeysAndLeavesTheLayoutState)
{
    category.SetName(_T("Home"));
    category.userCategory = TRUE;
    category.ownOrder = TRUE;
    category.collapseOrder.Add(1);
    category.contextId = 5;
    category.scrollOffset = 40;
    category.extraElements.Add(new CUIXRibbonButton(1, _T("Loose")));
    Record().categoryNames[2] = _T("Mine");
    Record().panelNames[Key(3)] = _T("Third");
    Record().hiddenPanels.Add(Key(2));

    CUIXRibbonCategory copy;
    copy.CopyFrom(category);
    EXPECT_EQ(CString(_T("Home")), copy.GetName());
    EXPECT_EQ(CString(_T("Mine")), copy.GetDisplayName());
    EXPECT_TRUE(copy.userCategory);
    EXPECT_TRUE(copy.ownOrder);
    EXPECT_EQ(5u, copy.contextId);
    EXPECT_EQ(0, copy.scrollOffset);
    EXPECT_EQ(0, copy.extraElements.GetSize());
    ASSERT_EQ(1, copy.collapseOrder.GetSize());
    EXPECT_EQ(category.GetImageCount(TRUE), copy.GetImageCount(TRUE));
    EXPECT_EQ(&copy, copy.GetTab().parentCategory);
    EXPECT_EQ(&copy, copy.leftScroll.parentCategory);
    EXPECT_EQ(&copy, copy.rightScroll.parentCategory);
    ASSERT_EQ(3, copy.GetCount());
    for (int i = 0; i < 3; i++) {
        CUIXRibbonPanel* pCopy = copy.GetPanel(i);
        EXPECT_NE(category.GetPanel(i), pCopy);
        EXPECT_EQ(category.GetPanel(i)->GetRuntimeClass(), pCopy->GetRuntimeClass());
        EXPECT_EQ(&category.GetPanel(i)->GetDefaultButton(), pCopy->GetDefaultButton().GetOriginal());
    }
    EXPECT_EQ(CString(_T("Third")), copy.GetPanel(2)->GetDisplayName());
    EXPECT_TRUE(ribbon.customizationState.IsPanelHidden(copy.GetPanel(1)));
}

} // namespace
