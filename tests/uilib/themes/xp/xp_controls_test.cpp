// The XP look of the small controls, in 32-bit DIB sections: spin halves by state bits, browse-button frames,
// the combo drop button's glyph, list and combo items, and the push button's text on dark and light faces.
#include "UIXButton.h"
#include "UIXEdit.h"
#include "UIXGlobalData.h"
#include "UIXVisualManagerXP.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

class XPControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManagerXP)));
        vm = DYNAMIC_DOWNCAST(CUIXVisualManagerXP, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL);
        const COLORREF colors[] = {vm->m_clrHighlight, vm->m_clrHighlightDn, vm->m_clrMenuItemBorder,
                                   g_uixGlobalData.colorBarFace, g_uixGlobalData.colorBarHighlight, kCanvas};
        for (size_t i = 0; i < _countof(colors); i++)
            for (size_t j = i + 1; j < _countof(colors); j++)
                ASSERT_NE(colors[i], colors[j]) << i << " " << j;
    }
    void TearDown() override { CUIXVisualManager::SetManagerClass(NULL); }

    CUIXVisualManagerXP* vm = NULL;
};

} // namespace

// A vertical spin of 20 x 20: half 0 the upper ten rows, half 1 the lower. Pressed halves take the pressed fill
// without a frame, hot halves the hot fill inside the item frame, others the bar face in a bar-highlight frame.
TEST_F(XPControls, SpinHalvesByStateBits)
{
    const COLORREF hot = vm->m_clrHighlight, pressed = vm->m_clrHighlightDn, border = vm->m_clrMenuItemBorder;
    const COLORREF face = g_uixGlobalData.colorBarFace, light = g_uixGlobalData.colorBarHighlight;
    const struct {
        const char* what;
        int state;
        COLORREF edge[2], inside[2];   // per half: its top-left pixel and one two pixels in
    } cases[] = {
        {"normal", 0, {light, light}, {face, face}},
        {"upper pressed, lower hot", 1 | 8, {pressed, border}, {pressed, hot}},
        {"lower pressed, not hot: no frame", 2, {light, pressed}, {face, pressed}},
        {"upper hot", 4, {border, light}, {hot, face}},
    };
    for (const auto& c : cases) {
        Canvas canvas(20, 20, kCanvas);
        vm->OnDrawSpinButtons(&canvas.dc, CRect(0, 0, 20, 20), c.state, FALSE, NULL);
        for (int half = 0; half < 2; half++) {
            const int top = half * 10;
            EXPECT_EQ(c.edge[half], canvas.At(0, top)) << c.what << " half " << half;
            EXPECT_EQ(c.inside[half], canvas.At(2, top + 2)) << c.what << " half " << half;
        }
    }
}

// The normal browse button is framed on its own rectangle; hot and pressed frames reach one pixel further up,
// right and down; pressed text turns the window colour.
TEST_F(XPControls, BrowseButtonFrames)
{
    CUIXEdit edit;
    edit.visualManagerMode = TRUE;
    const CRect rect(5, 5, 25, 20);
    const struct {
        int state;
        COLORREF corner, above, right, inside;   // (5, 5), (10, 4), (25, 10), (10, 10)
    } cases[] = {
        {0, g_uixGlobalData.colorBarHighlight, kCanvas, kCanvas, g_uixGlobalData.colorBarFace},
        {2, vm->m_clrMenuItemBorder, vm->m_clrMenuItemBorder, vm->m_clrMenuItemBorder, vm->m_clrHighlight},
        {1, vm->m_clrMenuItemBorder, vm->m_clrMenuItemBorder, vm->m_clrMenuItemBorder, vm->m_clrHighlightDn},
    };
    for (const auto& c : cases) {
        Canvas canvas(30, 25, kCanvas);
        COLORREF clrText = RGB(1, 2, 3);
        EXPECT_TRUE(vm->OnDrawBrowseButton(&canvas.dc, rect, &edit, c.state, clrText));
        EXPECT_EQ(c.corner, canvas.At(5, 5)) << c.state;
        EXPECT_EQ(c.above, canvas.At(10, 4)) << c.state;
        EXPECT_EQ(c.right, canvas.At(25, 10)) << c.state;
        EXPECT_EQ(c.inside, canvas.At(10, 10)) << c.state;
        EXPECT_EQ(c.state == 1 ? g_uixGlobalData.colorWindow : RGB(1, 2, 3), clrText) << c.state;
    }
}

// The drop button's arrow is white only when the button is both dropped and highlighted; a lit button carries
// the item border down its left edge.
TEST_F(XPControls, ComboDropButton)
{
    ScopedValue<COLORREF> highlight(vm->m_clrHighlight, RGB(40, 60, 120));
    vm->m_brHighlight.DeleteObject();
    vm->m_brHighlight.CreateSolidBrush(RGB(40, 60, 120));
    vm->m_brHighlightDn.DeleteObject();
    vm->m_brHighlightDn.CreateSolidBrush(RGB(40, 60, 120));
    const struct {
        BOOL dropped, highlighted, white;
    } cases[] = {{TRUE, TRUE, TRUE}, {FALSE, TRUE, FALSE}, {TRUE, FALSE, FALSE}};
    for (const auto& c : cases) {
        Canvas canvas(20, 20, kCanvas);
        vm->OnDrawComboDropButton(&canvas.dc, CRect(0, 0, 20, 20), FALSE, c.dropped, c.highlighted, NULL);
        EXPECT_EQ(c.white, canvas.Count(RGB(255, 255, 255)) > 0) << c.dropped << c.highlighted;
        EXPECT_EQ(vm->m_clrMenuItemBorder, canvas.At(0, 10)) << c.dropped << c.highlighted;
        EXPECT_EQ(RGB(40, 60, 120), canvas.At(3, 3)) << c.dropped << c.highlighted;
    }
    vm->OnUpdateSystemColors();
}

// List items: the fill by focus and selection, framed; combo items neither focused nor selected are window
// coloured without a frame and take the window text colour.
TEST_F(XPControls, ListAndComboItems)
{
    const struct {
        BOOL combo, focused, selected;
        COLORREF fill, edge, text;
    } cases[] = {
        {FALSE, TRUE, TRUE, vm->m_clrHighlightDn, vm->m_clrMenuItemBorder, g_uixGlobalData.colorButtonText},
        {FALSE, FALSE, TRUE, vm->m_clrHighlightChecked, vm->m_clrMenuItemBorder, g_uixGlobalData.colorButtonText},
        {FALSE, TRUE, FALSE, vm->m_clrHighlight, vm->m_clrMenuItemBorder, g_uixGlobalData.colorButtonText},
        {FALSE, FALSE, FALSE, kCanvas, kCanvas, g_uixGlobalData.colorButtonText},
        {TRUE, TRUE, FALSE, vm->m_clrHighlight, vm->m_clrMenuItemBorder, g_uixGlobalData.colorButtonText},
        {TRUE, FALSE, FALSE, g_uixGlobalData.colorWindow, g_uixGlobalData.colorWindow,
         g_uixGlobalData.colorWindowText},
    };
    for (const auto& c : cases) {
        Canvas canvas(40, 16, kCanvas);
        const COLORREF text = c.combo ? vm->OnFillComboBoxItem(&canvas.dc, NULL, 0, CRect(0, 0, 40, 16), c.focused,
                                                               c.selected)
                                      : vm->OnFillListBoxItem(&canvas.dc, NULL, 0, CRect(0, 0, 40, 16), c.focused,
                                                              c.selected);
        EXPECT_EQ(c.fill, canvas.At(20, 8)) << c.combo << c.focused << c.selected;
        EXPECT_EQ(c.edge, canvas.At(0, 0)) << c.combo << c.focused << c.selected;
        EXPECT_EQ(c.text, text) << c.combo << c.focused << c.selected;
    }
}

// Push buttons: a hot face with a dark channel makes the text white; a light one keeps the caller's colour.
TEST_F(XPControls, PushButtonTextOnTheFace)
{
    CUIXButton button;
    button.hot = TRUE;
    const struct {
        COLORREF highlight, text;
    } cases[] = {{RGB(200, 200, 100), RGB(255, 255, 255)}, {RGB(200, 210, 220), RGB(1, 2, 3)},
                 {RGB(128, 250, 250), RGB(255, 255, 255)}, {RGB(129, 250, 250), RGB(1, 2, 3)}};
    for (const auto& c : cases) {
        ScopedValue<COLORREF> highlight(vm->m_clrHighlight, c.highlight);
        Canvas canvas(40, 20, kCanvas);
        COLORREF clrText = RGB(1, 2, 3);
        EXPECT_TRUE(vm->OnDrawPushButton(&canvas.dc, CRect(0, 0, 40, 20), &button, clrText));
        EXPECT_EQ(c.text, clrText) << c.highlight;
        EXPECT_EQ(vm->m_clrMenuItemBorder, canvas.At(0, 0));
    }
}
