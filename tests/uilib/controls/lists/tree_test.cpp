// The library's tree control in visual-manager mode: the manager's colours set on the tree and the system's
// restored, and each item coloured by its state through custom draw, read back from a 32-bit bitmap.
#include "UIXRegisteredMessages.h"
#include "UIXTreeCtrl.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "controls_testing.h"

#include <gtest/gtest.h>

namespace {

// Fill colours by state: the blue channel says selected (1), focused (2) and disabled (4).
COLORREF StateFill(BOOL bSelected, BOOL bFocused, BOOL bDisabled)
{
    return RGB(40, 200, 100 + (bSelected ? 1 : 0) * 10 + (bFocused ? 1 : 0) * 20 + (bDisabled ? 1 : 0) * 40);
}
const COLORREF kTreeText = RGB(10, 20, 30);
const COLORREF kTreeLine = RGB(90, 0, 90);

class CTreeManager : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CTreeManager)
public:
    COLORREF GetTreeControlFillColor(CUIXTreeCtrl*, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override
    {
        return StateFill(bSelected, bFocused, bDisabled);
    }
    COLORREF GetTreeControlTextColor(CUIXTreeCtrl*, BOOL, BOOL, BOOL) override { return kTreeText; }
    COLORREF GetTreeControlLineColor(CUIXTreeCtrl*, BOOL, BOOL, BOOL) override { return kTreeLine; }
};
IMPLEMENT_DYNCREATE(CTreeManager, CUIXVisualManager)

class TreeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        manager = std::make_unique<ScopedManager>(RUNTIME_CLASS(CTreeManager));
        Create(TVS_SHOWSELALWAYS);
    }
    void Create(DWORD dwExtraStyle)
    {
        if (tree.GetSafeHwnd() != NULL)
            tree.DestroyWindow();
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASLINES | dwExtraStyle, CRect(10, 10, 210, 160),
                                &host, 401));
        first = tree.InsertItem(_T("First item"));
        second = tree.InsertItem(_T("Second item"));
        tree.SelectItem(second);
        host.SetForegroundWindow();
        Pump(20);
    }
    // The fill at the left end of an item's row, inside its label and clear of its text.
    COLORREF LabelFill(HTREEITEM hItem)
    {
        Canvas canvas(200, 150, RGB(255, 0, 255));
        PrintClient(&tree, canvas);
        CRect rect;
        tree.GetItemRect(hItem, rect, TRUE);
        return canvas.At(rect.left + 1, rect.top + 1);
    }

    CHostWnd host;
    std::unique_ptr<ScopedManager> manager;
    CUIXTreeCtrl tree;
    HTREEITEM first = NULL, second = NULL;
};

TEST_F(TreeTest, ManagerColoursAreSetAndTheSystemsRestored)
{
    EXPECT_EQ((COLORREF)-1, (COLORREF)tree.SendMessage(TVM_GETBKCOLOR));
    tree.SendMessage(UIXM_ONSETCONTROLVMMODE, TRUE);
    EXPECT_TRUE(tree.visualManagerMode);
    EXPECT_EQ(StateFill(FALSE, FALSE, FALSE), (COLORREF)tree.SendMessage(TVM_GETBKCOLOR));
    EXPECT_EQ(kTreeText, (COLORREF)tree.SendMessage(TVM_GETTEXTCOLOR));
    EXPECT_EQ(kTreeLine, (COLORREF)tree.SendMessage(TVM_GETLINECOLOR));
    tree.SendMessage(UIXM_ONSETCONTROLVMMODE, FALSE);
    EXPECT_EQ((COLORREF)-1, (COLORREF)tree.SendMessage(TVM_GETBKCOLOR));
    EXPECT_EQ((COLORREF)-1, (COLORREF)tree.SendMessage(TVM_GETTEXTCOLOR));
    EXPECT_EQ(CLR_DEFAULT, (COLORREF)tree.SendMessage(TVM_GETLINECOLOR));
}

TEST_F(TreeTest, CustomDrawColoursItemsBySelectionFocusAndEnabledState)
{
    tree.SendMessage(UIXM_ONSETCONTROLVMMODE, TRUE);
    tree.SetFocus();
    Pump(20);
    EXPECT_EQ(StateFill(TRUE, TRUE, FALSE), LabelFill(second));
    EXPECT_EQ(StateFill(FALSE, FALSE, FALSE), LabelFill(first));

    // Unfocused: selected colours only with TVS_SHOWSELALWAYS.
    host.SetFocus();
    Pump(20);
    EXPECT_EQ(StateFill(TRUE, FALSE, FALSE), LabelFill(second));
    Create(0);
    tree.SendMessage(UIXM_ONSETCONTROLVMMODE, TRUE);
    host.SetFocus();
    Pump(20);
    EXPECT_EQ(StateFill(FALSE, FALSE, FALSE), LabelFill(second));

    // Disabled: every item gets the disabled colours.
    tree.EnableWindow(FALSE);
    EXPECT_EQ(StateFill(FALSE, FALSE, TRUE), LabelFill(second));
    EXPECT_EQ(StateFill(FALSE, FALSE, TRUE), LabelFill(first));

    // Outside the mode custom draw leaves the items alone.
    tree.EnableWindow(TRUE);
    tree.SendMessage(UIXM_ONSETCONTROLVMMODE, FALSE);
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), LabelFill(first));
}

} // namespace
