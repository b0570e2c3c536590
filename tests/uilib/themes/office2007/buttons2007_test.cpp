// The 2007 look of buttons and small control parts, drawn into 32-bit DIB sections with the full test style: the
// button image each toolbar, menu-bar and menu state takes, the highlight gradients, the spin, combo and edit
// faces and frames, and the status bar's pane borders and texts.
#include "UIXMenuBar.h"
#include "UIXPopupMenuBar.h"
#include "UIXStatusBar.h"
#include "UIXStatusPaneInfo.h"
#include "UIXToolBar.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManager2007.h"

#include "look2007_testing.h"
#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

const CRect kButton(2, 2, 30, 22);

// A status bar whose extended area the test switches.
class CExtendedStatus : public CUIXStatusBar
{
public:
    BOOL GetExtendedArea(CRect& rect) const override
    {
        rect.SetRect(0, 0, extended ? 10 : 0, 10);
        return extended;
    }
    BOOL extended = FALSE;
};

} // namespace

class Buttons2007 : public FullStyle2007Test
{
protected:
    // Six distinct images of 16 x 8 (the test faces' four states cut in other rows).
    static BOOL CreateSixImages(CUIXControlRenderer& renderer)
    {
        return renderer.Create(CUIXControlRendererParams(IDB_TEST_STACKED24, CRect(0, 0, 16, 8), CRect(2, 2, 2, 2),
                                                         CRect(0, 0, 0, 0)));
    }

    // Whether drawing put exactly the renderer's image nImage (-1: nothing) over rectImage.
    static ::testing::AssertionResult ShowsImage(const Canvas& drawn, CUIXControlRenderer& renderer, int nImage,
                                                 const CRect& rectImage)
    {
        Canvas expected(drawn.Width(), drawn.Height(), kCanvas);
        if (nImage >= 0)
            renderer.Draw(&expected.dc, rectImage, nImage);
        if (SamePixels(drawn, expected))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "not image " << nImage;
    }
};

// The toolbar button image by style bits and state: checked buttons show nothing at rest, the pressed style shows
// image 2 in every state, disabled unchecked buttons nothing at all.
TEST_F(Buttons2007, ToolbarButtonImageByStateAndStyle)
{
    ASSERT_TRUE(CreateSixImages(vm->m_ctrlToolBarBtn));
    ASSERT_GE(vm->m_ctrlToolBarBtn.GetImageCount(), 5);
    CUIXToolBar bar;
    CUIXToolbarButton button;
    button.ParentWnd = &bar;
    const struct {
        UINT style;
        int state, image;
    } cases[] = {
        {0, 0, -1},
        {0, 1, -1},
        {0, 2, 1},
        {TBBS_PRESSED, 0, 2},
        {TBBS_PRESSED, 1, 2},
        {TBBS_PRESSED, 2, 2},
        {TBBS_CHECKED, 0, -1},
        {TBBS_CHECKED, 1, 3},
        {TBBS_CHECKED, 2, 4},
        {TBBS_CHECKED | TBBS_DISABLED, 0, 0},
        {TBBS_CHECKED | TBBS_DISABLED, 2, 0},
        {TBBS_DISABLED, 2, -1},
        {TBBS_DISABLED | TBBS_PRESSED, 1, -1},
    };
    for (const auto& c : cases) {
        button.Style = c.style;
        Canvas canvas(32, 24, kCanvas);
        vm->OnFillButtonInterior(&canvas.dc, &button, kButton, c.state);
        EXPECT_TRUE(ShowsImage(canvas, vm->m_ctrlToolBarBtn, c.image, kButton))
            << "style " << std::hex << c.style << " state " << c.state;
        // Never a frame.
        Canvas border(32, 24, kCanvas);
        vm->OnDrawButtonBorder(&border.dc, &button, kButton, c.state);
        EXPECT_EQ(32 * 24, border.Count(kCanvas));
    }
}

// Menu-bar buttons show their own image only while hot or pressed; items of a popup menu show the item-back image
// when checked (one pixel lower, row 1 when disabled) and the highlight when hot.
TEST_F(Buttons2007, MenuBarAndMenuItemImages)
{
    ASSERT_TRUE(CreateSixImages(vm->m_ctrlMenuBarBtn));
    ASSERT_TRUE(CreateSixImages(vm->m_ctrlMenuItemBack));
    ASSERT_TRUE(CreateSixImages(vm->m_ctrlMenuHighlighted[0]));
    ASSERT_TRUE(CreateSixImages(vm->m_ctrlMenuHighlighted[1]));
    CUIXMenuBar menuBar;
    CUIXPopupMenuBar popupBar;
    CUIXToolbarMenuButton item;
    CRect rectLower = kButton;
    rectLower.bottom++;
    const struct {
        const char* what;
        CWnd* owner;
        UINT style;
        int state;
        CUIXControlRenderer* renderer;
        int image;
        CRect rect;
    } cases[] = {
        {"menu bar at rest", &menuBar, 0, 0, &vm->m_ctrlMenuBarBtn, -1, kButton},
        {"menu bar hot", &menuBar, 0, 2, &vm->m_ctrlMenuBarBtn, 0, kButton},
        {"menu bar pressed", &menuBar, 0, 1, &vm->m_ctrlMenuBarBtn, 0, kButton},
        {"checked item", &popupBar, TBBS_CHECKED, 0, &vm->m_ctrlMenuItemBack, 0, rectLower},
        {"checked disabled item", &popupBar, TBBS_CHECKED | TBBS_DISABLED, 2, &vm->m_ctrlMenuItemBack, 1, rectLower},
        {"hot item", &popupBar, 0, 2, &vm->m_ctrlMenuHighlighted[0], 0, kButton},
        {"hot disabled item", &popupBar, TBBS_DISABLED, 2, &vm->m_ctrlMenuHighlighted[1], 0, kButton},
        {"item at rest", &popupBar, 0, 0, &vm->m_ctrlMenuHighlighted[0], -1, kButton},
    };
    for (const auto& c : cases) {
        item.ParentWnd = c.owner;
        item.Style = c.style;
        Canvas canvas(32, 24, kCanvas);
        vm->OnFillButtonInterior(&canvas.dc, &item, kButton, c.state);
        EXPECT_TRUE(ShowsImage(canvas, *c.renderer, c.image, c.rect)) << c.what;
    }
}

// Button texts: menu-bar and toolbar colours of the style by state.
TEST_F(Buttons2007, ToolbarButtonTextColors)
{
    vm->m_clrToolBarBtnText = RGB(1, 0, 0);
    vm->m_clrToolBarBtnTextHighlighted = RGB(2, 0, 0);
    vm->m_clrToolBarTextDisabled = RGB(3, 0, 0);
    vm->m_clrMenuBarBtnText = RGB(4, 0, 0);
    vm->m_clrMenuBarBtnTextHighlighted = RGB(5, 0, 0);
    vm->m_clrMenuBarBtnTextDisabled = RGB(6, 0, 0);
    CUIXToolBar bar;
    CUIXMenuBar menuBar;
    CUIXToolbarButton button;
    const struct {
        CWnd* owner;
        UINT style;
        int state;
        COLORREF expected;
    } cases[] = {
        {&bar, 0, 0, RGB(1, 0, 0)},         {&bar, 0, 2, RGB(2, 0, 0)},       {&bar, 0, 1, RGB(2, 0, 0)},
        {&bar, TBBS_DISABLED, 2, RGB(3, 0, 0)}, {&menuBar, 0, 0, RGB(4, 0, 0)}, {&menuBar, 0, 2, RGB(5, 0, 0)},
        {&menuBar, TBBS_DISABLED, 1, RGB(6, 0, 0)},
    };
    for (const auto& c : cases) {
        button.ParentWnd = c.owner;
        button.Style = c.style;
        EXPECT_EQ(c.expected, vm->GetToolbarButtonTextColor(&button, c.state)) << c.expected;
    }
}

// The three highlight brushes become the style's gradients, dark to light; any other brush draws as in 2003.
TEST_F(Buttons2007, HighlightFillsByBrush)
{
    vm->m_clrHighlightGradientDark = RGB(200, 0, 0);
    vm->m_clrHighlightGradientLight = RGB(0, 0, 200);
    vm->m_clrHighlightDnGradientDark = RGB(0, 200, 0);
    vm->m_clrHighlightDnGradientLight = RGB(200, 200, 0);
    vm->m_clrHighlightCheckedGradientDark = RGB(0, 0, 0);
    vm->m_clrHighlightCheckedGradientLight = RGB(250, 250, 250);
    const struct {
        CBrush* brush;
        COLORREF start, finish;
    } cases[] = {
        {&vm->m_brHighlight, RGB(200, 0, 0), RGB(0, 0, 200)},
        {&vm->m_brHighlightDn, RGB(0, 200, 0), RGB(200, 200, 0)},
        {&vm->m_brHighlightChecked, RGB(0, 0, 0), RGB(250, 250, 250)},
    };
    for (const auto& c : cases) {
        Canvas canvas(20, 60, kCanvas);
        vm->OnFillHighlightedArea(&canvas.dc, CRect(0, 0, 20, 60), c.brush, NULL);
        EXPECT_TRUE(NearColor(c.start, canvas.At(10, 59))) << c.start;
        EXPECT_TRUE(NearColor(c.finish, canvas.At(10, 0))) << c.finish;
    }
    CBrush other(RGB(9, 99, 199));
    Canvas canvas(20, 60, kCanvas), expected(20, 60, kCanvas);
    vm->OnFillHighlightedArea(&canvas.dc, CRect(0, 0, 20, 60), &other, NULL);
    vm->CUIXVisualManager2003::OnFillHighlightedArea(&expected.dc, CRect(0, 0, 20, 60), &other, NULL);
    EXPECT_TRUE(SamePixels(canvas, expected));
    EXPECT_NE(kCanvas, canvas.At(10, 30));
}

// Spin buttons and drop buttons framed in the state's border colour, none where the style gives none; combo and
// edit frames one pixel inside.
TEST_F(Buttons2007, SpinComboAndEditFrames)
{
    vm->m_clrComboBtnBorder = RGB(10, 20, 30);
    vm->m_clrComboBtnStart = vm->m_clrComboBtnFinish = RGB(40, 50, 60);
    vm->m_clrComboBtnBorderDisabled = (COLORREF)-1;
    vm->m_clrComboBtnStartDisabled = vm->m_clrComboBtnFinishDisabled = RGB(70, 80, 90);
    vm->m_clrComboBtnBorderHighlighted = RGB(11, 21, 31);
    vm->m_clrComboBtnStartHighlighted = vm->m_clrComboBtnFinishHighlighted = RGB(41, 51, 61);
    const CRect rect(4, 4, 20, 20);
    {
        Canvas canvas(24, 24, kCanvas);
        vm->OnFillSpinButton(&canvas.dc, NULL, rect, FALSE);
        EXPECT_EQ(RGB(10, 20, 30), canvas.At(4, 4));
        EXPECT_EQ(RGB(10, 20, 30), canvas.At(19, 19));
        EXPECT_EQ(RGB(40, 50, 60), canvas.At(5, 5));
    }
    {
        Canvas canvas(24, 24, kCanvas);
        vm->OnFillSpinButton(&canvas.dc, NULL, rect, TRUE);
        EXPECT_EQ(RGB(70, 80, 90), canvas.At(4, 4));
    }

    // A drop button drawn from colours (no image): enabled framed one pixel out up, right and down; a disabled
    // one without a border colour has no frame and is filled one pixel inside but for its left side.
    vm->m_ctrlComboBoxBtn.CleanUp();
    CUIXToolbarComboBoxButton combo;
    const struct {
        const char* what;
        BOOL disabled, highlighted;
        CPoint at;
        COLORREF expected;
    } drops[] = {
        {"enabled: frame above", FALSE, FALSE, CPoint(10, 3), RGB(10, 20, 30)},
        {"enabled: frame right", FALSE, FALSE, CPoint(20, 10), RGB(10, 20, 30)},
        {"enabled: filled from the left edge", FALSE, FALSE, CPoint(4, 10), RGB(40, 50, 60)},
        {"highlighted: frame kept at the left", FALSE, TRUE, CPoint(4, 10), RGB(11, 21, 31)},
        {"highlighted: fill", FALSE, TRUE, CPoint(5, 10), RGB(41, 51, 61)},
        {"disabled: no frame above", TRUE, FALSE, CPoint(10, 3), kCanvas},
        {"disabled: top row left", TRUE, FALSE, CPoint(10, 4), kCanvas},
        {"disabled: filled", TRUE, FALSE, CPoint(4, 5), RGB(70, 80, 90)},
        {"disabled: right column left", TRUE, FALSE, CPoint(19, 6), kCanvas},
    };
    for (const auto& d : drops) {
        Canvas canvas(24, 24, kCanvas);
        vm->OnDrawComboDropButton(&canvas.dc, rect, d.disabled, FALSE, d.highlighted, &combo);
        EXPECT_EQ(d.expected, canvas.At(d.at.x, d.at.y)) << d.what;
    }

    // Frames of combo and edit boxes, by state.
    vm->m_clrComboBorder = RGB(1, 2, 3);
    vm->m_clrComboBorderDisabled = RGB(4, 5, 6);
    vm->m_clrComboBorderPressed = RGB(7, 8, 9);
    vm->m_clrComboBorderHighlighted = RGB(10, 11, 12);
    vm->m_clrEditBorder = RGB(13, 14, 15);
    vm->m_clrEditBorderDisabled = RGB(16, 17, 18);
    vm->m_clrEditBorderHighlighted = RGB(19, 20, 21);
    const struct {
        BOOL edit, disabled, dropped, highlighted;
        COLORREF expected;
    } frames[] = {
        {FALSE, FALSE, FALSE, FALSE, RGB(1, 2, 3)},    {FALSE, TRUE, TRUE, TRUE, RGB(4, 5, 6)},
        {FALSE, FALSE, TRUE, TRUE, RGB(7, 8, 9)},      {FALSE, FALSE, FALSE, TRUE, RGB(10, 11, 12)},
        {TRUE, FALSE, FALSE, FALSE, RGB(13, 14, 15)},  {TRUE, TRUE, FALSE, TRUE, RGB(16, 17, 18)},
        {TRUE, FALSE, FALSE, TRUE, RGB(19, 20, 21)},
    };
    for (const auto& f : frames) {
        Canvas canvas(24, 24, kCanvas);
        if (f.edit)
            vm->OnDrawEditBorder(&canvas.dc, rect, f.disabled, f.highlighted, NULL);
        else
            vm->OnDrawComboBorder(&canvas.dc, rect, f.disabled, f.dropped, f.highlighted, &combo);
        EXPECT_EQ(kCanvas, canvas.At(4, 4)) << f.expected;
        EXPECT_EQ(f.expected, canvas.At(5, 5)) << f.expected;
        EXPECT_EQ(f.expected, canvas.At(18, 12)) << f.expected;
        EXPECT_EQ(kCanvas, canvas.At(12, 12)) << f.expected;
    }
}

// Pane texts keep their own colour unless disabled; a pane of the extended area gets no border there.
TEST_F(Buttons2007, StatusPanes)
{
    vm->m_clrStatusBarText = RGB(1, 1, 1);
    vm->m_clrStatusBarTextDisabled = RGB(2, 2, 2);
    CExtendedStatus bar;
    UIX_STATUS_PANE_INFO pane;
    EXPECT_EQ(RGB(1, 1, 1), vm->GetStatusBarPaneTextColor(&bar, &pane));
    pane.clrText = RGB(255, 0, 0);
    EXPECT_EQ(RGB(255, 0, 0), vm->GetStatusBarPaneTextColor(&bar, &pane));
    pane.nStyle |= SBPS_DISABLED;
    EXPECT_EQ(RGB(2, 2, 2), vm->GetStatusBarPaneTextColor(&bar, &pane));

    if (vm->m_StatusBarPaneBorder.GetCount() == 0)
        return;
    const UINT kExtendedPane = 0x08000000;
    const struct {
        BOOL extendedBar;
        UINT style;
        BOOL drawn;
    } cases[] = {{FALSE, 0, TRUE}, {FALSE, kExtendedPane, TRUE}, {TRUE, 0, TRUE}, {TRUE, kExtendedPane, FALSE}};
    for (const auto& c : cases) {
        bar.extended = c.extendedBar;
        Canvas canvas(60, 24, kCanvas);
        vm->OnDrawStatusBarPaneBorder(&canvas.dc, &bar, CRect(10, 0, 40, 24), 1, c.style);
        EXPECT_EQ(c.drawn, canvas.Count(kCanvas) < 60 * 24) << c.extendedBar << c.style;
    }
}
