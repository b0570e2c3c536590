// The mouse manager: the current-manager pointer, lookups of registered views, bindings and their archive.
#include "UIXMouseManager.h"

#include "customize_archive.h"

#include <gtest/gtest.h>

#include <memory>

TEST(MouseManager, IsTheCurrentOneWhileItLivesAndIsMadeByItsRuntimeClass)
{
    {
        // CreateObject returns a bare CObject pointer, so the unique_ptr deletes it through
        // CObject's virtual destructor. The inner block ends that lifetime before the last check,
        // which needs the manager to be gone.
        std::unique_ptr<CObject> pObject(RUNTIME_CLASS(CUIXMouseManager)->CreateObject());
        ASSERT_NE(nullptr, pObject);
        EXPECT_EQ(pObject.get(), g_pMouseManager);
        EXPECT_EQ(CRuntimeClass::FromName(_T("CUIXMouseManager")), RUNTIME_CLASS(CUIXMouseManager));
    }
    EXPECT_EQ(nullptr, g_pMouseManager);
}

TEST(MouseManager, LooksUpRegisteredViewsAndBindings)
{
    CUIXMouseManager manager;
    manager.AddView(7, _T("Pages"), 300);
    manager.AddView(9, _T("Grid"));
    CStringList names;
    // GetViewNames empties the list it is given: with this entry left in, the count below would be
    // 3, not 2.
    names.AddTail(_T("stale"));
    manager.GetViewNames(names);
    EXPECT_EQ(2, names.GetCount());
    EXPECT_NE(nullptr, names.Find(_T("Pages")));
    EXPECT_NE(nullptr, names.Find(_T("Grid")));
    EXPECT_EQ(7, manager.GetViewIdByName(_T("Pages")));
    // The lookup is case-sensitive, and a name that is not registered gives -1.
    EXPECT_EQ(-1, manager.GetViewIdByName(_T("pages")));
    EXPECT_EQ(300u, manager.GetViewIconId(7));
    EXPECT_EQ(0u, manager.GetViewIconId(9));
    EXPECT_EQ(0u, manager.GetViewDblClickCommand(7));
    manager.SetCommandForDblClk(7, 40001);
    EXPECT_EQ(40001u, manager.GetViewDblClickCommand(7));
    // Binding command 0 takes the binding away, so the view reads as one that was never bound.
    manager.SetCommandForDblClk(7, 0);
    EXPECT_EQ(0u, manager.GetViewDblClickCommand(7));
}

TEST(MouseManager, StoresTheCountThenPairsAndLoadingReplacesAllBindings)
{
    CUIXMouseManager manager;
    // A negative view id must survive the archive: -2 is stored as the same 32 bits that the cast
    // to DWORD gives.
    manager.SetCommandForDblClk(-2, 40001);
    std::vector<BYTE> expected;
    PutLong(expected, 1);
    PutLong(expected, (DWORD)-2);
    PutLong(expected, 40001);
    EXPECT_EQ(expected, Store(manager));

    CUIXMouseManager loaded;
    // View 5 is not among the loaded pairs, so its binding has to disappear instead of being
    // merged with them.
    loaded.SetCommandForDblClk(5, 40005);
    std::vector<BYTE> bytes;
    PutLong(bytes, 2);
    PutLong(bytes, 8);
    PutLong(bytes, 40008);
    PutLong(bytes, 8);
    PutLong(bytes, 40009); // a later pair for the same view wins
    Load(loaded, bytes);
    EXPECT_EQ(0u, loaded.GetViewDblClickCommand(5));
    EXPECT_EQ(40009u, loaded.GetViewDblClickCommand(8));

    std::vector<BYTE> empty;
    PutLong(empty, 0);
    Load(loaded, empty);
    EXPECT_EQ(0u, loaded.GetViewDblClickCommand(8));
    // With no bindings the archive holds the count alone, a single zero.
    EXPECT_EQ(empty, Store(loaded));
}
