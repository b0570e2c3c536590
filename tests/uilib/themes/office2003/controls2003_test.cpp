// The 2003 look of the small controls, in 32-bit DIB sections: the disabled combo box, the browse button by
// state through the BUTTON theme (a recording stand-in) and without it, the calculator display, and check boxes
// and radio buttons through that theme or the base boxes.
#include "UIXEdit.h"
#include "UIXGlobalData.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXVisualManager2003.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

#include <uxtheme.h>
#include <vssym32.h>

namespace {

// The 2003 seam with a stand-in BUTTON theme open or closed.
class CButtonThemeSeam : public CThemeSeam2003
{
public:
    explicit CButtonThemeSeam(BOOL bButtonTheme) : CThemeSeam2003(FALSE)
    {
        themeHandles[themeButton] = bButtonTheme ? reinterpret_cast<HTHEME>(0x5678) : NULL;
    }
    ~CButtonThemeSeam() override { themeHandles[themeButton] = NULL; }
};

class Controls2003 : public FullColorTest
{
};

} // namespace

// A disabled combo box: a button-face drop button with a grey arrow and a one-pixel frame in the button shadow.
TEST_F(Controls2003, DisabledCombo)
{
    CButtonThemeSeam vm(FALSE);
    Canvas canvas(40, 20, kCanvas);
    vm.OnDrawComboDropButton(&canvas.dc, CRect(24, 0, 40, 20), TRUE, FALSE, FALSE, NULL);
    EXPECT_EQ(g_uixGlobalData.colorButtonFace, canvas.At(25, 1));
    EXPECT_EQ(0, canvas.Count(RGB(0, 0, 0)));
    vm.OnDrawComboBorder(&canvas.dc, CRect(0, 0, 40, 20), TRUE, FALSE, FALSE, NULL);
    EXPECT_EQ(g_uixGlobalData.colorButtonShadow, canvas.At(1, 1));
    EXPECT_EQ(g_uixGlobalData.colorButtonShadow, canvas.At(38, 10));
    EXPECT_EQ(kCanvas, canvas.At(0, 0));

    // An idle enabled combo gets no frame.
    Canvas idle(40, 20, kCanvas);
    vm.OnDrawComboBorder(&idle.dc, CRect(0, 0, 40, 20), FALSE, FALSE, FALSE, NULL);
    EXPECT_EQ(40 * 20, idle.Count(kCanvas));
}

// With the BUTTON theme the browse button is a themed push button over the window colour, its state from the
// button's; without the theme, hot and pressed buttons are lit inside the item frame.
TEST_F(Controls2003, BrowseButton)
{
    CUIXEdit edit;
    const struct {
        int state, themeState;
    } cases[] = {{0, PBS_NORMAL}, {2, PBS_HOT}, {1, PBS_PRESSED}};
    {
        CButtonThemeSeam vm(TRUE);
        for (const auto& c : cases) {
            CThemeSeam2003::calls.clear();
            Canvas canvas(30, 20, kCanvas);
            COLORREF clrText = 0;
            EXPECT_TRUE(vm.OnDrawBrowseButton(&canvas.dc, CRect(5, 2, 25, 18), &edit, c.state, clrText));
            ASSERT_EQ(1u, CThemeSeam2003::calls.size()) << c.state;
            EXPECT_EQ(BP_PUSHBUTTON, CThemeSeam2003::calls[0].part);
            EXPECT_EQ(c.themeState, CThemeSeam2003::calls[0].state) << c.state;
            EXPECT_EQ(CRect(5, 2, 25, 18), CThemeSeam2003::calls[0].rect);
            EXPECT_EQ(g_uixGlobalData.colorWindow, canvas.At(10, 10)) << c.state;
        }
    }
    CButtonThemeSeam vm(FALSE);
    Canvas canvas(30, 20, kCanvas);
    COLORREF clrText = 0;
    EXPECT_TRUE(vm.OnDrawBrowseButton(&canvas.dc, CRect(5, 2, 25, 18), &edit, 2, clrText));
    EXPECT_TRUE(CThemeSeam2003::calls.empty());
    EXPECT_EQ(vm.m_clrMenuItemBorder, canvas.At(5, 2));
    EXPECT_EQ(kCanvas, canvas.At(5, 1));
}

// An edit in the look's own mode keeps its browse button out of the BUTTON theme, open or not: a hot button is
// lit inside the item frame.
TEST_F(Controls2003, BrowseButtonOfAnEditInTheLooksModeLeavesTheTheme)
{
    CUIXEdit edit;
    edit.visualManagerMode = TRUE;
    CButtonThemeSeam vm(TRUE);
    Canvas canvas(30, 20, kCanvas);
    COLORREF clrText = 0;
    EXPECT_TRUE(vm.OnDrawBrowseButton(&canvas.dc, CRect(5, 2, 25, 18), &edit, 2, clrText));
    EXPECT_TRUE(CThemeSeam2003::calls.empty());
    EXPECT_EQ(vm.m_clrMenuItemBorder, canvas.At(5, 2));
    EXPECT_EQ(vm.m_clrMenuItemBorder, canvas.At(24, 17));
}

// The drop button's separator line (hot or dropped) and its window-colour frame (idle) go when the combo button
// hides them; the fill stays.
TEST_F(Controls2003, ComboDropSeparatorCanBeHidden)
{
    CButtonThemeSeam vm(FALSE);
    vm.m_clrMenuItemBorder = RGB(1, 2, 3);
    const CRect rect(24, 0, 40, 20);
    const struct {
        const char* what;
        BOOL dropped, hot;
        CPoint line;
        COLORREF color;
    } cases[] = {
        {"hot", FALSE, TRUE, CPoint(24, 10), RGB(1, 2, 3)},
        {"dropped", TRUE, FALSE, CPoint(24, 10), RGB(1, 2, 3)},
        {"idle", FALSE, FALSE, CPoint(39, 10), g_uixGlobalData.colorWindow},
    };
    for (const auto& c : cases) {
        for (BOOL bHidden : {FALSE, TRUE}) {
            CUIXToolbarComboBoxButton button;
            button.DropSeparatorHidden = bHidden;
            Canvas canvas(40, 20, kCanvas);
            vm.OnDrawComboDropButton(&canvas.dc, rect, FALSE, c.dropped, c.hot, &button);
            EXPECT_EQ(!bHidden, canvas.At(c.line.x, c.line.y) == c.color) << c.what << " hidden " << bHidden;
            EXPECT_NE(kCanvas, canvas.At(c.line.x, c.line.y)) << c.what;
        }
    }
}

// The calculator display: window colour framed in the toolbar's dark gradient colour.
TEST_F(Controls2003, CalculatorDisplay)
{
    CButtonThemeSeam vm(FALSE);
    Canvas canvas(40, 20, kCanvas);
    EXPECT_TRUE(vm.OnDrawCalculatorDisplay(&canvas.dc, CRect(0, 0, 40, 20), _T("0"), FALSE, NULL));
    EXPECT_EQ(vm.m_clrToolBarGradientDark, canvas.At(0, 0));
    EXPECT_EQ(g_uixGlobalData.colorWindow, canvas.At(20, 10));
}

// Check boxes and radio buttons are the BUTTON theme's whenever it is open, at 8 bits per pixel too, their theme
// state from the check state and the flags (disabled before pressed before hot); without the theme the base
// manager's classic boxes are drawn.
TEST_F(Controls2003, CheckBoxesAndRadiosThroughTheButtonTheme)
{
    const struct {
        int check;   // 0 clear, 1 checked, 2 mixed; a radio button is on for 1
        BOOL hot, pressed, enabled;
        int checkBoxState, radioState;
    } cases[] = {
        {0, FALSE, FALSE, TRUE, CBS_UNCHECKEDNORMAL, RBS_UNCHECKEDNORMAL},
        {0, TRUE, FALSE, TRUE, CBS_UNCHECKEDHOT, RBS_UNCHECKEDHOT},
        {1, TRUE, TRUE, TRUE, CBS_CHECKEDPRESSED, RBS_CHECKEDPRESSED},
        {1, TRUE, TRUE, FALSE, CBS_CHECKEDDISABLED, RBS_CHECKEDDISABLED},
        {2, FALSE, FALSE, TRUE, CBS_MIXEDNORMAL, RBS_UNCHECKEDNORMAL},
    };
    const CRect rect(2, 2, 15, 15);
    for (int nDepth : {32, 8}) {
        ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, nDepth);
        CButtonThemeSeam vm(TRUE);
        for (const auto& c : cases) {
            Canvas canvas(20, 20, kCanvas);
            CThemeSeam2003::calls.clear();
            vm.OnDrawCheckBoxEx(&canvas.dc, rect, c.check, c.hot, c.pressed, c.enabled);
            vm.OnDrawRadioButton(&canvas.dc, rect, c.check == 1, c.hot, c.pressed, c.enabled);
            ASSERT_EQ(2u, CThemeSeam2003::calls.size()) << nDepth << " bits, case " << c.checkBoxState;
            EXPECT_EQ(BP_CHECKBOX, CThemeSeam2003::calls[0].part);
            EXPECT_EQ(c.checkBoxState, CThemeSeam2003::calls[0].state) << nDepth << " bits";
            EXPECT_EQ(rect, CThemeSeam2003::calls[0].rect);
            EXPECT_EQ(BP_RADIOBUTTON, CThemeSeam2003::calls[1].part);
            EXPECT_EQ(c.radioState, CThemeSeam2003::calls[1].state) << nDepth << " bits";
            // The theme drew (the stand-in draws nothing): the look adds nothing of its own.
            EXPECT_EQ(20 * 20, canvas.Count(kCanvas)) << nDepth << " bits";
        }
    }

    // Without the theme: the base manager's boxes, pixel for pixel.
    CButtonThemeSeam vm(FALSE);
    CUIXVisualManager base(TRUE);
    for (int check = 0; check <= 2; check++) {
        Canvas canvas(20, 20, kCanvas), expected(20, 20, kCanvas);
        vm.OnDrawCheckBoxEx(&canvas.dc, rect, check, FALSE, FALSE, TRUE);
        base.OnDrawCheckBoxEx(&expected.dc, rect, check, FALSE, FALSE, TRUE);
        EXPECT_LT(canvas.Count(kCanvas), 20 * 20) << check;
        EXPECT_EQ(0, DifferentPixels(canvas, expected)) << check;
        Canvas radio(20, 20, kCanvas), radioExpected(20, 20, kCanvas);
        vm.OnDrawRadioButton(&radio.dc, rect, check == 1, FALSE, FALSE, TRUE);
        base.OnDrawRadioButton(&radioExpected.dc, rect, check == 1, FALSE, FALSE, TRUE);
        EXPECT_LT(radio.Count(kCanvas), 20 * 20) << check;
        EXPECT_EQ(0, DifferentPixels(radio, radioExpected)) << check;
    }
    EXPECT_TRUE(CThemeSeam2003::calls.empty());
}
