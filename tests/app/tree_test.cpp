// The object tree: built from real scanned files (texts with counts, images, bold tables, sort order), built from
// chosen object lists (duplicates, the designer's table, unnamed tables, orphans, Stop), its check boxes toggled
// by mouse and Space, and the clicks, keys and context menu that preview an object.
#include "CorvaneLeftTreeView.h"
#include "frame_testing.h"
#include "resource.h"
#include "test_entries.h"

#include <gtest/gtest.h>

static FrameTestApp s_treeApp;
DECLARE_TEST_APPLICATION(s_treeApp);

namespace {

using Texts = std::vector<std::wstring>;

int ImageOf(CTreeCtrl& tree, HTREEITEM hItem)
{
    int nImage = -1, nSelected = -1;
    tree.GetItemImage(hItem, nImage, nSelected);
    return nImage;
}

bool IsBold(CTreeCtrl& tree, HTREEITEM hItem)
{
    return (tree.GetItemState(hItem, TVIS_BOLD) & TVIS_BOLD) != 0;
}

class TreeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_treeApp.InitForTests(); }

    void SetUp() override { ASSERT_TRUE(scope.Created()); }

    CTreeCtrl& Tree() { return *scope.Frame().GetTreeCtrl(); }

    RecordingServices services;
    ServicesScope servicesScope{services};
    FrameScope scope;
};

TEST_F(TreeTest, NorthwindTreeHasTheRootTheCategoriesWithCountsAndTheTablesInOrder)
{
    ScannedDatabase database(scope.Frame(), L"2008_northwnd.mdf");
    ASSERT_TRUE(database.Opened());
    CTreeCtrl& tree = Tree();

    const std::wstring root = L"Sql MDF File(" + database.SourcePath() + L")";
    ASSERT_EQ(ChildTexts(tree, NULL), Texts{root});
    HTREEITEM hRoot = tree.GetRootItem();
    EXPECT_EQ(ImageOf(tree, hRoot), CDataViewer::imageDatabase);
    EXPECT_TRUE(tree.GetItemState(hRoot, TVIS_EXPANDED) & TVIS_EXPANDED);
    const Texts categories = ChildTexts(tree, hRoot);
    ASSERT_EQ(categories.size(), 9u);
    EXPECT_EQ(categories[0], L"Tables(13)");
    EXPECT_EQ(categories[2], L"Views(16)");
    EXPECT_EQ(categories[3], L"Stored Procedures(7)");
    EXPECT_EQ(categories[8], L"System Tables");
    const wchar_t* prefixes[] = {L"Tables(", L"User Data Types(", L"Views(", L"Stored Procedures(", L"Defaults(",
                                 L"Rules(", L"Triggers(", L"Functions(", L"System Tables"};
    for (size_t i = 0; i < categories.size(); i++)
        EXPECT_EQ(categories[i].find(prefixes[i]), 0u) << categories[i];
    for (HTREEITEM h = tree.GetChildItem(hRoot); h != NULL; h = tree.GetNextSiblingItem(h))
        EXPECT_EQ(ImageOf(tree, h), CDataViewer::imageCategory);

    // Tables in alphabetical order of their display names, bold when they hold rows.
    const Texts tables = ChildTexts(tree, TreeItemByPath(tree, {root, L"Tables(13)"}));
    const Texts expected = {L"dbo.Categories", L"dbo.CustomerCustomerDemo", L"dbo.CustomerDemographics",
                            L"dbo.Customers", L"dbo.Employees", L"dbo.EmployeeTerritories", L"dbo.Order Details",
                            L"dbo.Orders", L"dbo.Products", L"dbo.Region", L"dbo.Shippers", L"dbo.Suppliers",
                            L"dbo.Territories"};
    EXPECT_EQ(tables, expected);
    HTREEITEM hOrders = TreeItemByPath(tree, {root, L"Tables(13)", L"dbo.Orders"});
    ASSERT_NE(hOrders, nullptr);
    EXPECT_TRUE(IsBold(tree, hOrders));
    EXPECT_EQ(ImageOf(tree, hOrders), CDataViewer::imageTable);
    EXPECT_FALSE(IsBold(tree, TreeItemByPath(tree, {root, L"Tables(13)", L"dbo.CustomerCustomerDemo"})));
    EXPECT_EQ(ChildTexts(tree, hOrders), (Texts{L"Primary Keys", L"Unique Keys", L"Constraints", L"Table Defaults"}));
    HTREEITEM hKey = TreeItemByPath(tree, {root, L"Tables(13)", L"dbo.Orders", L"Primary Keys", L"dbo.PK_Orders"});
    ASSERT_NE(hKey, nullptr);
    EXPECT_EQ(ImageOf(tree, hKey), CDataViewer::imagePrimaryKey);
    HTREEITEM hDefault =
        TreeItemByPath(tree, {root, L"Tables(13)", L"dbo.Order Details", L"Table Defaults", L"dbo.DF_Order_Details_Quantity"});
    ASSERT_NE(hDefault, nullptr);
    EXPECT_EQ(ImageOf(tree, hDefault), CDataViewer::imageDefault);

    HTREEITEM hView = TreeItemByPath(tree, {root, L"Views(16)", L"dbo.Invoices"});
    ASSERT_NE(hView, nullptr);
    EXPECT_EQ(ImageOf(tree, hView), CDataViewer::imageView);
    HTREEITEM hProcedure = TreeItemByPath(tree, {root, L"Stored Procedures(7)", L"dbo.CustOrderHist"});
    ASSERT_NE(hProcedure, nullptr);
    EXPECT_EQ(ImageOf(tree, hProcedure), CDataViewer::imageProcedure);
    // The tree's item data of a table is its object id.
    EXPECT_NE(tree.GetItemData(hOrders), 0u);
}

// From 2012 on the catalog lists the server's own objects in sys and INFORMATION_SCHEMA too (two tables among the
// user tables, hundreds of views, procedures and functions): the tree shows the database's own objects and the
// system tables.
TEST_F(TreeTest, PubsTreeShowsItsTablesAndTheUserDataTypes)
{
    ScannedDatabase database(scope.Frame(), L"2014_pubs.mdf");
    ASSERT_TRUE(database.Opened());
    CTreeCtrl& tree = Tree();
    HTREEITEM hRoot = tree.GetRootItem();
    const Texts categories = ChildTexts(tree, hRoot);
    ASSERT_EQ(categories.size(), 9u);
    EXPECT_EQ(categories[0], L"Tables(11)");
    const Texts tables = ChildTexts(tree, tree.GetChildItem(hRoot));
    const Texts expected = {L"dbo.authors",  L"dbo.discounts", L"dbo.employee",    L"dbo.jobs",
                            L"dbo.pub_info", L"dbo.publishers", L"dbo.roysched",   L"dbo.sales",
                            L"dbo.stores",   L"dbo.titleauthor", L"dbo.titles"};
    EXPECT_EQ(tables, expected);
    EXPECT_EQ(categories[2], L"Views(1)");
    EXPECT_EQ(categories[3], L"Stored Procedures(5)");
    EXPECT_EQ(categories[7], L"Functions(0)");
    EXPECT_EQ(ChildTexts(tree, TreeItemByPath(tree, {Wide(tree.GetItemText(hRoot)), categories[2]})),
              Texts{L"dbo.titleview"});
    // pubs defines the types empid, id and tid; the count is the engine's list of user data types.
    const CCorvaneSQLParser* pEngine = scope.Frame().GetEngine();
    CString strTypes;
    strTypes.Format(_T("User Data Types(%d)"), (int)pEngine->m_UserTypeNames.GetSize());
    EXPECT_EQ(categories[1], Wide(strTypes));
    const Texts types = ChildTexts(tree, TreeItemByPath(tree, {Wide(tree.GetItemText(hRoot)), categories[1]}));
    for (const wchar_t* type : {L"empid", L"id", L"tid"})
        EXPECT_NE(std::find(types.begin(), types.end(), type), types.end()) << type;
    HTREEITEM hAuthors = TreeItemByPath(tree, {Wide(tree.GetItemText(hRoot)), L"Tables(11)", L"dbo.authors"});
    ASSERT_NE(hAuthors, nullptr);
    EXPECT_TRUE(IsBold(tree, hAuthors));
    const Texts systemTables = ChildTexts(tree, TreeItemByPath(tree, {Wide(tree.GetItemText(hRoot)), categories[8]}));
    EXPECT_NE(std::find(systemTables.begin(), systemTables.end(), L"sys.sysschobjs"), systemTables.end());
}

TEST_F(TreeTest, MusicStoreTreeShowsItsFourTablesAndNoneOfTheServersObjects)
{
    ScannedDatabase database(scope.Frame(), L"2012_MvcMusicStore.mdf");
    ASSERT_TRUE(database.Opened());
    CTreeCtrl& tree = Tree();
    const Texts categories = ChildTexts(tree, tree.GetRootItem());
    EXPECT_EQ(categories, (Texts{L"Tables(4)", L"User Data Types(0)", L"Views(0)", L"Stored Procedures(0)",
                                 L"Defaults(0)", L"Rules(0)", L"Triggers(0)", L"Functions(0)", L"System Tables"}));
    EXPECT_EQ(ChildTexts(tree, tree.GetChildItem(tree.GetRootItem())),
              (Texts{L"dbo.__MigrationHistory", L"dbo.Albums", L"dbo.Artists", L"dbo.Genres"}));
    tree.Expand(tree.GetChildItem(tree.GetRootItem()), TVE_EXPAND);
    SaveScreenshot(scope.Frame().GetSafeHwnd(), L"main_music_store_tree");
}

// ---- The builder over chosen object lists ---------------------------------------------------------------------

struct ListedObject
{
    const wchar_t* name;
    const wchar_t* type;
    UINT nId;
    UINT nSchemaId;
    UINT nParentId;
};

class TreeBuilderTest : public TreeTest
{
protected:
    void Build(const std::vector<ListedObject>& objects)
    {
        m_engine.m_strSourcePath = _T("C:\\data\\chosen.mdf");
        m_engine.m_SchemaNames.SetAt(5, _T("sales"));
        for (const ListedObject& object : objects) {
            m_engine.m_ObjectNames.Add(object.name);
            m_engine.m_ObjectTypes.Add(object.type);
            m_engine.m_ObjectIds.AddTail(object.nId);
            m_engine.m_ObjectSchemaIds.AddTail(object.nSchemaId);
            m_engine.m_ObjectParentIds.AddTail(object.nParentId);
        }
        m_nodes.BuildObjectTree(&m_engine, &Tree());
    }

    Texts Category(const wchar_t* text)
    {
        return ChildTexts(Tree(), TreeItemByPath(Tree(), {L"Sql MDF File(C:\\data\\chosen.mdf)", text}));
    }

    CCorvaneSQLParser m_engine;
    CDataViewer m_nodes;
};

TEST_F(TreeBuilderTest, NamesCountsAndPlacesEveryObjectAsItsKindSays)
{
    m_engine.m_RowCounts.SetAt(10, 3);
    m_engine.m_RowCounts.SetAt(11, 0);
    m_engine.m_UserTypeNames.Add(_T("zip"));
    m_engine.m_UserTypeIds.AddTail(300u);
    m_engine.m_UserTypeNames.Add(_T("phone"));
    m_engine.m_UserTypeIds.AddTail(301u);
    Build({
        {L"zeta", L"U ", 10, 1, 0},          {L"alpha", L"U ", 11, 5, 0},
        {L"alpha", L"U ", 11, 5, 0},         // the same object again (a catalog row met twice): one node
        {L"dtproperties", L"U ", 13, 1, 0},  // never shown
        {L"DTProperties", L"U ", 14, 1, 0},  // shown: the test is exact
        {L"", L"U ", 15, 1, 0},              {L"", L"U ", 16, 1, 0},
        {L"v2", L"V ", 20, 1, 0},            {L"v1", L"V ", 21, 1, 0},
        {L"p", L"P ", 30, 1, 0},             {L"rf", L"RF", 31, 1, 0},  {L"x", L"X ", 32, 1, 0},
        {L"f", L"FN", 40, 1, 0},             {L"i", L"IF", 41, 1, 0},   {L"t", L"TF", 42, 1, 0},
        {L"trg", L"TR", 50, 1, 10},          // a trigger has its table as parent and is shown all the same
        {L"d", L"D ", 60, 1, 0},             {L"r", L"R ", 70, 1, 0},   {L"c", L"C ", 71, 1, 0},
        {L"sysobjects", L"S ", 80, 4, 0},    {L"pk_zeta", L"PK", 90, 1, 10}, {L"uq_zeta", L"UQ", 91, 1, 10},
        {L"ck_zeta", L"C ", 92, 1, 10},      {L"df_zeta", L"D ", 93, 1, 10}, {L"rule_zeta", L"R ", 94, 1, 10},
        {L"pk_lost", L"PK", 95, 1, 999},     // its table is not in the tree
        {L"sq", L"SQ", 96, 1, 0},            // a type the tree does not show
    });
    CTreeCtrl& tree = Tree();
    const Texts categories = ChildTexts(tree, tree.GetRootItem());
    EXPECT_EQ(categories, (Texts{L"Tables(5)", L"User Data Types(2)", L"Views(2)", L"Stored Procedures(3)",
                                 L"Defaults(1)", L"Rules(2)", L"Triggers(1)", L"Functions(3)", L"System Tables"}));
    // Tables sorted by the tree; views in the engine's order; user data types too.
    EXPECT_EQ(Category(L"Tables(5)"), (Texts{L"dbo.DTProperties", L"dbo.Rec_Table##0", L"dbo.Rec_Table##1",
                                             L"dbo.zeta", L"sales.alpha"}));
    EXPECT_EQ(Category(L"Views(2)"), (Texts{L"dbo.v2", L"dbo.v1"}));
    EXPECT_EQ(Category(L"User Data Types(2)"), (Texts{L"zip", L"phone"}));
    // Every object carries its id as item data, a user data type its type id.
    EXPECT_EQ(301u, tree.GetItemData(TreeItemByPath(tree, {L"Sql MDF File(C:\\data\\chosen.mdf)", L"User Data Types(2)",
                                                             L"phone"})));
    EXPECT_EQ(21u, tree.GetItemData(TreeItemByPath(tree, {L"Sql MDF File(C:\\data\\chosen.mdf)", L"Views(2)", L"dbo.v1"})));
    EXPECT_EQ(Category(L"Stored Procedures(3)"), (Texts{L"dbo.p", L"dbo.rf", L"dbo.x"}));
    EXPECT_EQ(Category(L"Rules(2)"), (Texts{L"dbo.c", L"dbo.r"}));
    EXPECT_EQ(Category(L"System Tables"), (Texts{L"dbo.sysobjects"}));

    const std::wstring root = L"Sql MDF File(C:\\data\\chosen.mdf)";
    HTREEITEM hZeta = TreeItemByPath(tree, {root, L"Tables(5)", L"dbo.zeta"});
    ASSERT_NE(hZeta, nullptr);
    EXPECT_TRUE(IsBold(tree, hZeta));
    EXPECT_EQ(tree.GetItemData(hZeta), 10u);
    EXPECT_FALSE(IsBold(tree, TreeItemByPath(tree, {root, L"Tables(5)", L"sales.alpha"})));
    EXPECT_FALSE(IsBold(tree, TreeItemByPath(tree, {root, L"Tables(5)", L"dbo.DTProperties"})));
    const struct
    {
        const wchar_t* part;
        Texts children;
        int nImage;
    } parts[] = {{L"Primary Keys", {L"dbo.pk_zeta"}, CDataViewer::imagePrimaryKey},
                 {L"Unique Keys", {L"dbo.uq_zeta"}, CDataViewer::imageUniqueKey},
                 {L"Constraints", {L"dbo.ck_zeta", L"dbo.rule_zeta"}, CDataViewer::imageRule},
                 {L"Table Defaults", {L"dbo.df_zeta"}, CDataViewer::imageDefault}};
    for (const auto& part : parts) {
        HTREEITEM hPart = TreeItemByPath(tree, {root, L"Tables(5)", L"dbo.zeta", part.part});
        ASSERT_NE(hPart, nullptr) << part.part;
        EXPECT_EQ(ChildTexts(tree, hPart), part.children) << part.part;
        EXPECT_EQ(ImageOf(tree, tree.GetChildItem(hPart)), part.nImage) << part.part;
    }
    const struct
    {
        const wchar_t* category;
        int nImage;
    } images[] = {{L"Views(2)", CDataViewer::imageView},           {L"Stored Procedures(3)", CDataViewer::imageProcedure},
                  {L"Functions(3)", CDataViewer::imageFunction},   {L"Triggers(1)", CDataViewer::imageTrigger},
                  {L"Defaults(1)", CDataViewer::imageDefault},     {L"Rules(2)", CDataViewer::imageRule},
                  {L"User Data Types(2)", CDataViewer::imageUserType}, {L"System Tables", CDataViewer::imageTable}};
    for (const auto& image : images)
        EXPECT_EQ(ImageOf(tree, tree.GetChildItem(TreeItemByPath(tree, {root, image.category}))), image.nImage)
            << image.category;
    EXPECT_EQ(m_nodes.m_hViews, TreeItemByPath(tree, {root, L"Views(2)"}));
    m_nodes.Reset();
    EXPECT_EQ(m_nodes.m_hTables, nullptr);
}

TEST_F(TreeBuilderTest, TheServersOwnSchemasShowOnlyTheirSystemTables)
{
    m_engine.m_SchemaNames.SetAt(3, _T("INFORMATION_SCHEMA"));
    m_engine.m_SchemaNames.SetAt(4, _T("sys"));
    m_engine.m_SchemaNames.SetAt(6, _T("system"));
    Build({
        {L"sysschobjs", L"S ", 34, 4, 0},       {L"trace_xe_action_map", L"U ", 100, 4, 0},
        {L"pk_map", L"PK", 101, 4, 100},        {L"objects", L"V ", 102, 4, 0},
        {L"TABLES", L"V ", 103, 3, 0},          {L"sp_help", L"P ", 104, 4, 0},
        {L"xp_cmdshell", L"X ", 105, 4, 0},     {L"dm_db_index_physical_stats", L"IF", 106, 4, 0},
        {L"fn_trace", L"FN", 107, 4, 0},        {L"Orders", L"U ", 200, 1, 0},
        {L"Log", L"U ", 201, 6, 0},             // a schema of the user's whose name only starts like the server's
        {L"objects", L"V ", 202, 1, 0},
    });
    EXPECT_EQ(ChildTexts(Tree(), Tree().GetRootItem()),
              (Texts{L"Tables(2)", L"User Data Types(0)", L"Views(1)", L"Stored Procedures(0)", L"Defaults(0)",
                     L"Rules(0)", L"Triggers(0)", L"Functions(0)", L"System Tables"}));
    EXPECT_EQ(Category(L"Tables(2)"), (Texts{L"dbo.Orders", L"system.Log"}));
    EXPECT_EQ(Category(L"Views(1)"), Texts{L"dbo.objects"});
    EXPECT_EQ(Category(L"System Tables"), Texts{L"sys.sysschobjs"});
}

// Objects are told apart by their ids: two tables whose "schema.name" texts are alike ([a].[b.c] and [a.b].[c]) are
// two nodes, each with its own id, and so are their keys.
TEST_F(TreeBuilderTest, ObjectsWhoseTextsAreAlikeAreTwoNodes)
{
    m_engine.m_SchemaNames.SetAt(7, _T("a"));
    m_engine.m_SchemaNames.SetAt(8, _T("a.b"));
    Build({{L"b.c", L"U ", 10, 7, 0}, {L"c", L"U ", 11, 8, 0}, {L"pk", L"PK", 12, 7, 10}, {L"pk", L"PK", 13, 8, 11}});
    CTreeCtrl& tree = Tree();
    HTREEITEM hTables = TreeItemByPath(tree, {L"Sql MDF File(C:\\data\\chosen.mdf)", L"Tables(2)"});
    ASSERT_NE(hTables, nullptr);
    EXPECT_EQ(ChildTexts(tree, hTables), (Texts{L"a.b.c", L"a.b.c"}));
    std::vector<DWORD_PTR> ids, keys;
    for (HTREEITEM h = tree.GetChildItem(hTables); h != NULL; h = tree.GetNextSiblingItem(h)) {
        ids.push_back(tree.GetItemData(h));
        HTREEITEM hKeys = tree.GetChildItem(h);
        keys.push_back(tree.GetItemData(tree.GetChildItem(hKeys)));
    }
    std::sort(ids.begin(), ids.end());
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ((std::vector<DWORD_PTR>{10, 11}), ids);
    EXPECT_EQ((std::vector<DWORD_PTR>{12, 13}), keys);
}

// SQL Server 2000 keeps views of its own in every database (sysconstraints, syssegments): they are the server's, as
// the objects of sys and INFORMATION_SCHEMA are in later versions, and the tree leaves them out.
TEST_F(TreeTest, ModelTreeHoldsNoneOfTheServersViews)
{
    ScannedDatabase database(scope.Frame(), L"2000_model.mdf");
    ASSERT_TRUE(database.Opened());
    const Texts categories = ChildTexts(Tree(), Tree().GetRootItem());
    EXPECT_EQ(categories, (Texts{L"Tables(0)", L"User Data Types(0)", L"Views(0)", L"Stored Procedures(0)",
                                 L"Defaults(0)", L"Rules(0)", L"Triggers(0)", L"Functions(0)", L"System Tables"}));
}

TEST_F(TreeBuilderTest, StopDuringTheFirstPassLeavesTheRestOutButStillCountsAndSorts)
{
    int nCalls = 0;
    struct PumpState
    {
        int* pCalls;
    } state{&nCalls};
    m_nodes.SetPump([](int, void* pData) { return ++*static_cast<PumpState*>(pData)->pCalls > 2; }, &state);
    m_engine.m_UserTypeNames.Add(_T("zip"));
    m_engine.m_UserTypeIds.AddTail(300u);
    Build({{L"b", L"U ", 1, 1, 0}, {L"a", L"U ", 2, 1, 0}, {L"c", L"U ", 3, 1, 0}, {L"pk_b", L"PK", 4, 1, 1}});
    EXPECT_EQ(nCalls, 3);
    EXPECT_EQ(Category(L"Tables(2)"), (Texts{L"dbo.a", L"dbo.b"}));
    EXPECT_EQ(Category(L"User Data Types(1)"), (Texts{L"zip"}));
    EXPECT_NE(TreeItemByPath(Tree(), {L"Sql MDF File(C:\\data\\chosen.mdf)", L"Tables(2)", L"dbo.b", L"Primary Keys",
                                      L"dbo.pk_b"}),
              nullptr);
}

// ---- Check boxes, clicks, keys and the context menu -------------------------------------------------------------

class TreeInputTest : public TreeTest
{
protected:
    void SetUp() override
    {
        TreeTest::SetUp();
        m_pDatabase = std::make_unique<ScannedDatabase>(scope.Frame(), L"2008R2_Bookshop.mdf");
        ASSERT_TRUE(m_pDatabase->Opened());
        m_root = Wide(Tree().GetItemText(Tree().GetRootItem()));
        // Keyboard and clicks go to the frame's thread: the frame takes the input.
        scope.Frame().SetForegroundWindow();
        PumpFor(20);
    }

    HTREEITEM Item(const Texts& path)
    {
        Texts full = {m_root};
        full.insert(full.end(), path.begin(), path.end());
        HTREEITEM hItem = TreeItemByPath(Tree(), full);
        EXPECT_NE(hItem, nullptr);
        return hItem;
    }

    // Every node of the subtree, the node itself included, has the check state.
    bool SubtreeChecked(HTREEITEM hItem, BOOL bCheck)
    {
        if (Tree().GetCheck(hItem) != bCheck)
            return false;
        for (HTREEITEM h = Tree().GetChildItem(hItem); h != NULL; h = Tree().GetNextSiblingItem(h)) {
            if (!SubtreeChecked(h, bCheck))
                return false;
        }
        return true;
    }

    void Click(HTREEITEM hItem, TreeItemPart part, bool bRight = false)
    {
        PostClick(Tree().GetSafeHwnd(), PointOnItem(Tree(), hItem, part), bRight);
    }

    // The user shows dbo.Author with a click on its label, then checks dbo.Book.
    void ShowAuthorAndCheckBook(HTREEITEM& hAuthor, HTREEITEM& hBook)
    {
        Tree().Expand(Item({L"Tables(2)"}), TVE_EXPAND);
        hAuthor = Item({L"Tables(2)", L"dbo.Author"});
        hBook = Item({L"Tables(2)", L"dbo.Book"});
        Click(hAuthor, partLabel);
        ASSERT_EQ(Tree().GetSelectedItem(), hAuthor);
        Click(hBook, partCheckBox);
        ASSERT_TRUE(Tree().GetCheck(hBook));
    }

    std::unique_ptr<ScannedDatabase> m_pDatabase;
    std::wstring m_root;
};

TEST_F(TreeInputTest, ClickingACheckBoxChecksAndUnchecksTheWholeSubtree)
{
    HTREEITEM hTables = Item({L"Tables(2)"});
    Tree().Expand(hTables, TVE_EXPAND);
    Click(hTables, partCheckBox);
    EXPECT_TRUE(SubtreeChecked(hTables, TRUE));
    // A table's keys and defaults were checked with it.
    HTREEITEM hBook = Item({L"Tables(2)", L"dbo.Book"});
    EXPECT_TRUE(Tree().GetCheck(Tree().GetChildItem(Tree().GetChildItem(hBook))));
    EXPECT_FALSE(Tree().GetCheck(Item({L"Views(0)"})));

    Click(hBook, partCheckBox);
    EXPECT_TRUE(SubtreeChecked(hBook, FALSE));
    EXPECT_TRUE(Tree().GetCheck(hTables));
    Click(hTables, partCheckBox);
    EXPECT_TRUE(SubtreeChecked(hTables, FALSE));
    // A click on a check box previews nothing.
    EXPECT_EQ(scope.Frame().GetListCtrl()->GetItemCount(), 0);
}

// The middle of an item's check box: the run of points left of its label that the tree hits as the box.
CPoint CheckBoxCenter(CTreeCtrl& tree, HTREEITEM hItem)
{
    CRect rectLabel;
    tree.GetItemRect(hItem, rectLabel, TRUE);
    const int y = rectLabel.CenterPoint().y;
    int nRight = -1, nLeft = -1;
    for (int x = rectLabel.left - 1; x >= 0; x--) {
        UINT nFlags = 0;
        const bool bOnBox = tree.HitTest(CPoint(x, y), &nFlags) == hItem && (nFlags & TVHT_ONITEMSTATEICON) != 0;
        if (!bOnBox && nRight >= 0)
            break;
        if (bOnBox) {
            nRight = nRight < 0 ? x : nRight;
            nLeft = x;
        }
    }
    EXPECT_GE(nRight, 0) << "no check box";
    return CPoint((nLeft + nRight + 1) / 2, y);
}

int Brightness(COLORREF clr);

// Only Tables is checked: the root's box, itself unchecked, shows the partial mark in its middle; unchecked again
// the mark goes.
TEST_F(TreeInputTest, TheRootShowsThePartialMarkWhenOnlySomeOfItIsChecked)
{
    const HTREEITEM hRoot = Tree().GetRootItem();
    const HTREEITEM hTables = Item({L"Tables(2)"});
    const CPoint center = CheckBoxCenter(Tree(), hRoot);
    EXPECT_GT(Brightness(ScreenImage(Tree().GetSafeHwnd()).At(center.x, center.y)), 160);
    Click(hTables, partCheckBox);
    ASSERT_TRUE(Tree().GetCheck(hTables));
    ASSERT_FALSE(Tree().GetCheck(hRoot));
    SaveScreenshot(scope.Frame().GetSafeHwnd(), L"tree_partial_root");
    EXPECT_LT(Brightness(ScreenImage(Tree().GetSafeHwnd()).At(center.x, center.y)), 96);
    // Tables itself is wholly checked: no partial mark, whatever its check mark looks like.
    Click(hTables, partCheckBox);
    ASSERT_FALSE(Tree().GetCheck(hTables));
    EXPECT_GT(Brightness(ScreenImage(Tree().GetSafeHwnd()).At(center.x, center.y)), 160);
}

// The background of an item's label, where no text is drawn (its top-left corner), as the screen shows it.
COLORREF LabelBackground(CTreeCtrl& tree, HTREEITEM hItem)
{
    CRect rectLabel;
    tree.GetItemRect(hItem, rectLabel, TRUE);
    return ScreenImage(tree.GetSafeHwnd()).At(rectLabel.left, rectLabel.top);
}

TEST_F(TreeInputTest, OnlyTheSelectedItemLooksSelectedWhenOthersAreChecked)
{
    // The user checks other items; the one whose records are listed stays the one that looks selected.
    HTREEITEM hAuthor = NULL, hBook = NULL;
    ASSERT_NO_FATAL_FAILURE(ShowAuthorAndCheckBook(hAuthor, hBook));
    Click(Item({L"Views(0)"}), partCheckBox);
    ASSERT_EQ(::GetFocus(), Tree().GetSafeHwnd());
    EXPECT_EQ(Tree().GetItemState(hBook, TVIS_SELECTED | TVIS_DROPHILITED), 0u);
    SaveScreenshot(scope.Frame().GetSafeHwnd(), L"tree_checked_items");
    const COLORREF clrWindow = ::GetSysColor(COLOR_WINDOW);
    const COLORREF clrHighlight = ::GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(LabelBackground(Tree(), hBook), clrWindow);
    EXPECT_EQ(LabelBackground(Tree(), Item({L"Views(0)"})), clrWindow);
    EXPECT_EQ(LabelBackground(Tree(), hAuthor), clrHighlight);
    // Unchecked again, still plain.
    Click(hBook, partCheckBox);
    EXPECT_EQ(LabelBackground(Tree(), hBook), clrWindow);
    EXPECT_EQ(LabelBackground(Tree(), hAuthor), clrHighlight);
}

int Brightness(COLORREF clr)
{
    return (GetRValue(clr) * 30 + GetGValue(clr) * 59 + GetBValue(clr) * 11) / 100;
}

// Once the focus has gone to the records, the table they belong to still reads as the selected one: grey, plainly
// apart from the window and from checked items, its text dark on it.
TEST_F(TreeInputTest, TheSelectedItemKeepsAVisibleSelectionWhenTheFocusLeavesTheTree)
{
    HTREEITEM hAuthor = NULL, hBook = NULL;
    ASSERT_NO_FATAL_FAILURE(ShowAuthorAndCheckBook(hAuthor, hBook));
    CListCtrl& list = *scope.Frame().GetListCtrl();
    ASSERT_GT(list.GetItemCount(), 0);
    // The user clicks a record: the list takes the focus.
    CRect rectRow;
    list.GetItemRect(0, rectRow, LVIR_BOUNDS);
    PostClick(list.GetSafeHwnd(), CPoint(rectRow.left + 3, rectRow.CenterPoint().y));
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == list.GetSafeHwnd(); }));
    Tree().Invalidate();
    SaveScreenshot(scope.Frame().GetSafeHwnd(), L"tree_selection_unfocused");
    const COLORREF clrWindow = ::GetSysColor(COLOR_WINDOW);
    const COLORREF clrSelected = LabelBackground(Tree(), hAuthor);
    EXPECT_GE(abs(Brightness(clrSelected) - Brightness(clrWindow)), 24) << std::hex << clrSelected;
    EXPECT_NE(clrSelected, ::GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(LabelBackground(Tree(), hBook), clrWindow);
    // The name is drawn on it, dark.
    CRect rectLabel;
    Tree().GetItemRect(hAuthor, rectLabel, TRUE);
    EXPECT_TRUE(ScreenImage(Tree().GetSafeHwnd()).Any(rectLabel, [&](COLORREF clr) {
        return Brightness(clr) + 100 < Brightness(clrSelected);
    }));
    // With the focus back the selection is highlighted again.
    Tree().SetFocus();
    EXPECT_EQ(LabelBackground(Tree(), hAuthor), ::GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(TreeInputTest, SpaceTogglesTheSelectedItemsSubtree)
{
    HTREEITEM hTables = Item({L"Tables(2)"});
    Tree().SelectItem(hTables);
    PressKey(Tree().GetSafeHwnd(), VK_SPACE);
    EXPECT_TRUE(SubtreeChecked(hTables, TRUE));
    PressKey(Tree().GetSafeHwnd(), VK_SPACE);
    EXPECT_TRUE(SubtreeChecked(hTables, FALSE));
}

TEST_F(TreeInputTest, ClickingAnotherItemPreviewsItButTheSelectedOneOnlyOnEnterOrRefresh)
{
    HTREEITEM hAuthor = Item({L"Tables(2)", L"dbo.Author"});
    Tree().Expand(Item({L"Tables(2)"}), TVE_EXPAND);
    CListCtrl& list = *scope.Frame().GetListCtrl();
    Click(hAuthor, partLabel);
    EXPECT_EQ(Tree().GetSelectedItem(), hAuthor);
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(Wide(list.GetItemText(0, 1)), L"Gambardella, Matthew");

    // The selected item again: no second preview.
    list.DeleteAllItems();
    Click(hAuthor, partLabel);
    EXPECT_EQ(list.GetItemCount(), 0);
    // Enter previews it.
    PressKey(Tree().GetSafeHwnd(), VK_RETURN);
    EXPECT_EQ(list.GetItemCount(), 3);

    // The context menu of the selected item: its one command, Refresh, previews it again.
    list.DeleteAllItems();
    WhenMenuShows({VK_DOWN, VK_RETURN});
    Click(hAuthor, partLabel, true);
    PumpFor(50);
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(Tree().GetSelectedItem(), hAuthor);
}

TEST_F(TreeInputTest, TheContextMenuOpensOnlyOnTheSelectedItem)
{
    HTREEITEM hBook = Item({L"Tables(2)", L"dbo.Book"});
    Tree().Expand(Item({L"Tables(2)"}), TVE_EXPAND);
    Tree().SelectItem(Item({L"Tables(2)"}));
    CListCtrl& list = *scope.Frame().GetListCtrl();
    bool bMenuShown = false;
    WhenMenuShows({VK_ESCAPE}, &bMenuShown);
    Click(hBook, partLabel, true);
    PumpFor(100);
    StopWatching();
    EXPECT_FALSE(bMenuShown);
    EXPECT_EQ(list.GetItemCount(), 0);
    // On the selected item it shows.
    Tree().SelectItem(hBook);
    list.DeleteAllItems();
    WhenMenuShows({VK_ESCAPE}, &bMenuShown);
    Click(hBook, partLabel, true);
    PumpFor(100);
    StopWatching();
    EXPECT_TRUE(bMenuShown);
}

} // namespace
