// The 2007 look's menu label rows (group background, the two separator lines in the last two rows, the group
// text colour) and the tree-control colours by selection and focus, against the 2010 look's labels.
#include "UIXGlobalData.h"
#include "UIXVisualManager2010.h"

#include "look2007_testing.h"
#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

typedef CUIXVisualManager2007 VM;

} // namespace

// The looks are chosen through global state, so a test selects its manager with Select and
// TearDown undoes that whatever the test did.
class Items2007 : public FullColorTest
{
protected:
    void TearDown() override
    {
        // Deselects the current look before the style resources are freed, so that no manager is
        // selected while they go.
        CUIXVisualManager::SetManagerClass(NULL);
        CUIXVisualManager2010::FreeStyleResources();
    }
    // Makes pClass the current look and returns its manager as a 2007 one, which also works for
    // the 2010 class because it derives from it. The checks are EXPECT, since a gtest ASSERT can't
    // be used in a function that returns a value; callers must therefore test the result for NULL
    // themselves.
    VM* Select(CRuntimeClass* pClass)
    {
        EXPECT_TRUE(CUIXVisualManager::SetManagerClass(pClass));
        VM* vm = DYNAMIC_DOWNCAST(CUIXVisualManager2007, CUIXVisualManager::GetInstance());
        EXPECT_TRUE(vm != NULL && vm->m_bLoaded);
        return vm;
    }
};

// Both looks lay the group background and answer the group text (the normal menu text without one); only the
// 2007 look closes the row with its two separator lines.
TEST_F(Items2007, MenuLabelsInBothLooks)
{
    ASSERT_TRUE(VM::SetStyle(VM::VS2007_Blue));
    ASSERT_TRUE(CUIXVisualManager2010::SetStyle(CUIXVisualManager2010::VS2010_Silver));
    const COLORREF sep1 = RGB(40, 50, 60), sep2 = RGB(70, 80, 90), back = RGB(200, 190, 180);
    const COLORREF group = RGB(20, 40, 60), normal = RGB(90, 80, 70);
    for (CRuntimeClass* pClass : {RUNTIME_CLASS(CFullStyle2007), RUNTIME_CLASS(CUIXVisualManager2010)}) {
        VM* vm = Select(pClass);
        ASSERT_TRUE(vm != NULL);
        const BOOL b2010 = pClass == RUNTIME_CLASS(CUIXVisualManager2010);
        ResetPen(vm->m_penSeparator, sep1);
        ResetPen(vm->m_penSeparator2, sep2);
        // The old brush has to be deleted first: MFC asserts when a GDI object that still holds a
        // handle is created again.
        vm->m_brGroupBackground.DeleteObject();
        vm->m_brGroupBackground.CreateSolidBrush(back);
        vm->m_clrMenuText = normal;
        // (COLORREF)-1 stands for "no group colour". It can't collide with a real one, as RGB()
        // leaves the high byte zero.
        for (COLORREF groupText : {group, (COLORREF)-1}) {
            vm->m_clrMenuGroupText = groupText;
            Canvas canvas(40, 20, kCanvas);
            EXPECT_EQ(groupText != (COLORREF)-1 ? group : normal, vm->OnDrawMenuLabel(&canvas.dc, CRect(0, 2, 40, 18)))
                << pClass->m_lpszClassName;
            EXPECT_EQ(back, canvas.At(20, 10)) << pClass->m_lpszClassName;
            // The label covers rows 2 to 17, its bottom of 18 being exclusive. The separators thus
            // fall on bottom - 2 = 16 and bottom - 1 = 17, and row 18 must keep the canvas colour.
            EXPECT_EQ(b2010 ? back : sep1, canvas.At(20, 16)) << pClass->m_lpszClassName;
            EXPECT_EQ(b2010 ? back : sep2, canvas.At(20, 17)) << pClass->m_lpszClassName;
            EXPECT_EQ(kCanvas, canvas.At(20, 18)) << pClass->m_lpszClassName;
        }
        CUIXVisualManager::SetManagerClass(NULL);
    }
}

TEST_F(Items2007, TreeColoursBySelectionAndFocus)
{
    ASSERT_TRUE(VM::SetStyle(VM::VS2007_Blue));
    VM* vm = Select(RUNTIME_CLASS(CFullStyle2007));
    ASSERT_TRUE(vm != NULL);
    const COLORREF editHot = RGB(1, 2, 3), toolBarHot = RGB(4, 5, 6);
    vm->m_clrRibbonComboBtnStart[1] = editHot;
    vm->m_clrToolBarBtnTextHighlighted = toolBarHot;
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    // The hot pair needs selection and focus together: focus alone changes nothing, and selection
    // alone changes only the fill.
    const struct {
        BOOL selected, focused;
        COLORREF fill, text;
    } cases[] = {
        {FALSE, FALSE, g.colorBarLight, g.colorBarText},
        {FALSE, TRUE, g.colorBarLight, g.colorBarText},
        {TRUE, TRUE, editHot, toolBarHot},
        {TRUE, FALSE, g.colorBarShadow, g.colorBarText},
    };
    for (const auto& c : cases) {
        // A failure prints both flags as digits, so "10" means selected without focus.
        EXPECT_EQ(c.fill, vm->GetTreeControlFillColor(NULL, c.selected, c.focused, FALSE)) << c.selected << c.focused;
        EXPECT_EQ(c.text, vm->GetTreeControlTextColor(NULL, c.selected, c.focused, FALSE)) << c.selected << c.focused;
    }
    // At 8 bits per pixel the base colours.
    ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, 8);
    // The qualified call bypasses the override and gives the base answer. Selected and focused is
    // the case that yields editHot and toolBarHot at the depth used above.
    EXPECT_EQ(vm->CUIXVisualManager::GetTreeControlFillColor(NULL, TRUE, TRUE, FALSE),
              vm->GetTreeControlFillColor(NULL, TRUE, TRUE, FALSE));
    EXPECT_EQ(vm->CUIXVisualManager::GetTreeControlTextColor(NULL, TRUE, TRUE, FALSE),
              vm->GetTreeControlTextColor(NULL, TRUE, TRUE, FALSE));
}
