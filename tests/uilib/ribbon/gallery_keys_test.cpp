// A gallery's drop-down driven from the keyboard: a grid of 60 icons in 6 rows, three of them shown, walked with
// the arrows, Tab, Home and End to its last row and back; the focused icon always shows and the scroll bar follows.
#include "UIXRibbonGallery.h"
#include "UIXRibbonPaletteIcon.h"
#include "UIXRibbonPanelMenu.h"

#include "ribbon_testing.h"

#include <memory>
#include <vector>

namespace {

// Owner-drawn items of 32 x 32 in cells of 40 x 40.
const int kItemCell = 40;
const int kColumns = 10;

class GalleryKeys : public RibbonHost
{
protected:
    void SetUp() override
    {
        RibbonHost::SetUp();
        LoadTestStrips(category);
        CUIXRibbonPaletteButton::SelectedItems.RemoveAll();
        gallery = std::make_unique<CUIXRibbonPaletteButton>(ID_TEST_NEW, _T("Styles"), -1, -1, CSize(32, 32), 60);
        gallery->SetParentCategory(&category);
        gallery->SetParentRibbonBar(&ribbon);
        gallery->rect = CRect(10, 10, 200, 100);
        gallery->buttonLook = TRUE;
        gallery->menuColumns = kColumns;
        gallery->RebuildIcons();
    }
    void TearDown() override
    {
        while (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu())
            pPopup->DestroyWindow();
        Pump();
        gallery.reset();
        CUIXRibbonPaletteButton::SelectedItems.RemoveAll();
        RibbonHost::TearDown();
    }
    // Drops the gallery down and shows three of its six rows.
    void Open()
    {
        gallery->OnShowPopupMenu();
        popup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, gallery->popupMenu);
        ASSERT_NE(nullptr, popup);
        panel = popup->bar.panel;
        CRect rectClient;
        popup->bar.GetClientRect(rectClient);
        CClientDC dc(&popup->bar);
        CFont* pOldFont = dc.SelectObject(&g_uixGlobalData.fontRegular);
        panel->Reposition(&dc, CRect(0, 0, rectClient.Width(), 3 * kItemCell));
        dc.SelectObject(pOldFont);
        for (int i = 0; i < panel->GetCount(); i++)
            if (panel->GetElement(i)->IsKindOf(RUNTIME_CLASS(CUIXRibbonPaletteIcon)))
                icons.push_back(panel->GetElement(i));
        ASSERT_EQ(60u, icons.size());
        ASSERT_EQ(icons[kColumns]->rect.top, icons[0]->rect.bottom) << "ten icons a row";
    }
    void Key(UINT vk) { DispatchAsLoop(popup->GetSafeHwnd(), WM_KEYDOWN, vk, 1); }
    // The index of the focused icon; -1 when the focus is elsewhere.
    int Focused() const
    {
        for (size_t i = 0; i < icons.size(); i++)
            if (icons[i] == panel->GetHighlighted() && icons[i]->focused)
                return (int)i;
        return -1;
    }
    // The focused icon lies wholly in the shown part of the grid, and the scroll bar shows where the grid is.
    ::testing::AssertionResult FocusedInView() const
    {
        const int i = Focused();
        if (i < 0)
            return ::testing::AssertionFailure() << "no icon has the focus";
        const CRect rectGrid = panel->GetGalleryRect();
        CRect rectBoth;
        rectBoth.UnionRect(rectGrid, icons[i]->rect);
        if (rectBoth != rectGrid)
            return ::testing::AssertionFailure() << "icon " << i << " at " << icons[i]->rect.top << ".."
                                                 << icons[i]->rect.bottom << " outside " << rectGrid.top << ".."
                                                 << rectGrid.bottom;
        if (popup->bar.vertScrollBar.GetScrollPos() != panel->vertScrollPos)
            return ::testing::AssertionFailure() << "scroll bar at " << popup->bar.vertScrollBar.GetScrollPos()
                                                 << ", grid at " << panel->vertScrollPos;
        if (icons[0]->rect.top != -panel->vertScrollPos)
            return ::testing::AssertionFailure() << "the grid is not where its position says";
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<CUIXRibbonPaletteButton> gallery;
    CUIXRibbonPanelMenu* popup = NULL;
    CUIXRibbonPanel* panel = NULL;
    std::vector<CUIXBaseRibbonElement*> icons;
};

TEST_F(GalleryKeys, ArrowsTabHomeAndEndReachEveryRowAndKeepTheFocusedIconInView)
{
    Open();
    ASSERT_TRUE(::IsWindow(popup->bar.vertScrollBar.GetSafeHwnd()));
    Key(VK_DOWN);
    EXPECT_EQ(0, Focused()) << "the first key takes the first icon";
    // Down, one row at a time, to the last row: the grid scrolls a row whenever the next one is not shown.
    for (int row = 1; row < 6; row++) {
        Key(VK_DOWN);
        EXPECT_EQ(row * kColumns, Focused()) << "row " << row;
        EXPECT_TRUE(FocusedInView()) << "row " << row;
    }
    EXPECT_EQ(3 * kItemCell, panel->vertScrollPos);
    // Along the last row.
    for (int column = 1; column < kColumns; column++) {
        Key(VK_RIGHT);
        EXPECT_EQ(5 * kColumns + column, Focused());
        EXPECT_TRUE(FocusedInView());
    }
    // Back up to the first row.
    for (int row = 4; row >= 0; row--) {
        Key(VK_UP);
        EXPECT_EQ(row * kColumns + kColumns - 1, Focused()) << "row " << row;
        EXPECT_TRUE(FocusedInView()) << "row " << row;
    }
    EXPECT_EQ(0, panel->vertScrollPos);
    Key(VK_LEFT);
    EXPECT_EQ(kColumns - 2, Focused());
    // End and Home jump to the last and the first icon and bring them into view.
    Key(VK_END);
    EXPECT_EQ(59, Focused());
    EXPECT_TRUE(FocusedInView());
    Key(VK_HOME);
    EXPECT_EQ(0, Focused());
    EXPECT_TRUE(FocusedInView());
    EXPECT_EQ(0, panel->vertScrollPos);
    // Tab walks the icons in order, into the rows below.
    for (int i = 1; i <= 45; i++) {
        Key(VK_TAB);
        ASSERT_EQ(i, Focused());
        ASSERT_TRUE(FocusedInView()) << "icon " << i;
    }
}

// The drop-down's menu items come before and after the icons: Home reaches the item above the grid, End the item
// below it.
TEST_F(GalleryKeys, HomeAndEndReachTheMenuItemsAroundTheGrid)
{
    CUIXRibbonButton* pAbove = new CUIXRibbonButton(ID_TEST_FIND, _T("Above"));
    CUIXRibbonButton* pBelow = new CUIXRibbonButton(ID_TEST_PASTE, _T("Below"));
    gallery->AddSubItem(pBelow);
    gallery->AddSubItem(pAbove, -1, TRUE);
    gallery->OnShowPopupMenu();
    popup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, gallery->popupMenu);
    ASSERT_NE(nullptr, popup);
    panel = popup->bar.panel;
    Key(VK_HOME);
    ASSERT_NE(nullptr, panel->GetHighlighted());
    EXPECT_EQ(CString(_T("Above")), panel->GetHighlighted()->GetText());
    Key(VK_END);
    ASSERT_NE(nullptr, panel->GetHighlighted());
    EXPECT_EQ(CString(_T("Below")), panel->GetHighlighted()->GetText());
}

} // namespace
