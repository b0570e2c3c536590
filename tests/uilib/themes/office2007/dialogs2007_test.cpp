// The 2007 look of dialogs and property sheets, the smart-docking guides' theme and the list control's colours,
// with the shipped styles loaded; drawn into 32-bit DIB sections.
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXVisualManager2007.h"
#include "themes_testing.h"

namespace dialogs2007_test {

namespace {

// Checks what the 2007 manager paints and reports for dialogs, property sheets, docking guides and
// list controls once a real style is loaded. The tests obtain the manager through Select, then
// compare its answers with its own fields or with the global colours, so the style's actual values
// are not repeated here. Global settings such as colour depth are overridden for a limited scope
// to force the fallback branches. TearDown undoes the selection, which is process-wide.
typedef CUIXVisualManager2007 VM;

class Dialogs2007 : public FullColorTest
{
protected:
    // The manager class is reset first, so the style resources are freed only once this manager is
    // no longer the selected one.
    void TearDown() override
    {
        CUIXVisualManager::SetManagerClass(NULL);
        VM::FreeStyleResources();
    }
    // The style is set before the manager class is selected. EXPECT is used because gtest's ASSERT
    // macros cannot stand in a function that returns a value. Callers do not own the returned
    // pointer and must not use it after TearDown.
    static VM* Select(VM::Style style)
    {
        EXPECT_TRUE(VM::SetStyle(style));
        EXPECT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2007)));
        return static_cast<VM*>(CUIXVisualManager::GetInstance());
    }
    static bool Near(COLORREF a, COLORREF b)
    {
        return abs(GetRValue(a) - GetRValue(b)) <= 4 && abs(GetGValue(a) - GetGValue(b)) <= 4 &&
               abs(GetBValue(a) - GetBValue(b)) <= 4;
    }
};

const COLORREF kSentinel = RGB(1, 2, 3);

} // namespace

// Theme 2 needs more than 8-bit colour, no high contrast, the layered window function and Vista or
// later together; the cases that lack one of them get theme 1.
TEST_F(Dialogs2007, SmartDockingThemeFromTheSystemNotTheStyle)
{
    VM* vm = Select(VM::VS2007_Blue);
    auto pfnLayered = g_uixGlobalData.pfnSetLayeredWindowAttributes;
    ASSERT_NE(nullptr, pfnLayered);
    struct Case {
        int depth;
        BOOL highContrast, layered, vista, loaded;
        int theme;
    } cases[] = {
        {32, FALSE, TRUE, TRUE, TRUE, 2},
        {32, FALSE, TRUE, TRUE, FALSE, 2}, // without a style too
        {8, FALSE, TRUE, TRUE, TRUE, 1},
        {32, TRUE, TRUE, TRUE, TRUE, 1},
        {32, FALSE, FALSE, TRUE, TRUE, 1},
        {32, FALSE, TRUE, FALSE, TRUE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << c.highContrast << c.layered << c.vista << c.loaded);
        ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, c.depth);
        ScopedValue<BOOL> contrast(g_uixGlobalData.isHighContrastBlack, c.highContrast);
        // A null function pointer imitates a system without layered windows.
        ScopedValue<decltype(pfnLayered)> layered(g_uixGlobalData.pfnSetLayeredWindowAttributes,
                                                  c.layered ? pfnLayered : nullptr);
        ScopedValue<BOOL> vista(g_uixGlobalData.isVistaOrLater, c.vista);
        ScopedValue<BOOL> loaded(vm->m_bLoaded, c.loaded);
        EXPECT_EQ(c.theme, vm->GetSmartDockingTheme());
    }
}

TEST_F(Dialogs2007, DialogsInTheStyleBackground)
{
    VM* vm = Select(VM::VS2007_Blue);
    ASSERT_TRUE(vm->m_bLoaded);
    Canvas canvas(20, 20, kSentinel);
    EXPECT_TRUE(vm->OnFillDialog(&canvas.dc, nullptr, CRect(0, 0, 20, 20)));
    EXPECT_EQ(BrushColor(vm->m_brDlgBackground), canvas.At(10, 10));
}

TEST_F(Dialogs2007, PropertySheetSplitGradientByStyle)
{
    for (VM::Style style : {VM::VS2007_Blue, VM::VS2007_Black}) {
        SCOPED_TRACE(style);
        VM* vm = Select(style);
        ASSERT_TRUE(vm->m_bLoaded);
        // Only the blue style takes its gradient from the caption colours; black uses the global
        // bar colours.
        const BOOL bBlue = style == VM::VS2007_Blue;
        const COLORREF c1 = bBlue ? vm->m_clrAppCaptionActiveStart : g_uixGlobalData.colorBarHighlight;
        const COLORREF c2 = bBlue ? vm->m_clrAppCaptionActiveFinish : g_uixGlobalData.colorBarLight;
        Canvas canvas(20, 100, kSentinel);
        vm->OnFillPropertySheetBackground(&canvas.dc, nullptr, CRect(0, 0, 20, 100), 0);
        // Two gradients (c1, c2) and (c2, c1), each with its first colour at its bottom edge: the second colour at
        // both ends, the first at the split in the middle.
        EXPECT_TRUE(Near(c2, canvas.At(10, 0))) << std::hex << canvas.At(10, 0);
        EXPECT_TRUE(Near(c1, canvas.At(10, 49))) << std::hex << canvas.At(10, 49);
        EXPECT_TRUE(Near(c1, canvas.At(10, 50))) << std::hex << canvas.At(10, 50);
        EXPECT_TRUE(Near(c2, canvas.At(10, 99))) << std::hex << canvas.At(10, 99);
    }
}

TEST_F(Dialogs2007, ListControlColours)
{
    VM* vm = Select(VM::VS2007_Blue);
    ASSERT_TRUE(vm->m_bLoaded);
    EXPECT_EQ((HBRUSH)vm->m_brControlFill.GetSafeHandle(), vm->GetListControlFillBrush(nullptr));
    EXPECT_EQ(g_uixGlobalData.colorBarText, vm->GetListControlTextColor(nullptr));
    // The same loaded manager now answers with the system window colours, so depth is tested on
    // each call and not fixed when the style loads.
    ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, 8);
    EXPECT_EQ((HBRUSH)g_uixGlobalData.brushWindow.GetSafeHandle(), vm->GetListControlFillBrush(nullptr));
    EXPECT_EQ(g_uixGlobalData.colorWindowText, vm->GetListControlTextColor(nullptr));
}

} // namespace dialogs2007_test
