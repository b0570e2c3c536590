// The 2007 look's small controls with a manager in its styled mode, drawn into 32-bit DIB sections from plain
// renderers whose state colours tell the image drawn: check and radio indices (mirrored and back under right to
// left), push buttons on real windows, the group box with its caption cut out, the browse button without an
// edit, spin and date-time buttons, calculator keys by command number and the control border in popup bars.
#include "UIXButton.h"
#include "UIXGlobalData.h"
#include "UIXPopupMenuBar.h"
#include "UIXVisualManager2007.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

// Draws small controls through one manager and reads single pixels back to learn which state image
// was used. The setup marks the manager as loaded and gives its renderers one flat colour per
// state, so SolidStateColor(n) at a probe point identifies image n. The tests then call the
// drawing methods on canvases prefilled with kCanvas, which also shows what was left unpainted.
// Colours needed beyond the setup are written straight into the manager's fields, and since gtest
// builds a new fixture per test, they do not carry over.
class Controls2007 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vm.m_bLoaded = TRUE;
        // The counts follow the image layouts the cases index: 12 for three check states of four
        // images, 8 for two radio states of four, 7 for push button images 0 to 6, and a single
        // group frame.
        ASSERT_TRUE(CreateSolidStates(vm.m_ctrlRibbonBtnCheck, 12));
        ASSERT_TRUE(CreateSolidStates(vm.m_ctrlRibbonBtnRadio, 8));
        ASSERT_TRUE(CreateSolidStates(vm.m_ctrlRibbonBtnPush, 7));
        ASSERT_TRUE(CreateSolidStates(vm.m_ctrlRibbonBtnGroup, 1));
        // Two different near-black values, so a returned text colour tells which field it came
        // from.
        vm.m_clrRibbonButtonTextDisabled = RGB(1, 1, 1);
        vm.m_clrRibbonButtonTextHighlighted = RGB(2, 2, 2);
    }

    CUIXVisualManager2007 vm;
    ScopedValue<int> depth{g_uixGlobalData.bitsPerPixel, 32};
};

} // namespace

// The image is the state times 4, plus 0 for normal, 1 for hot, 2 for pressed and hot, 3 for
// disabled. Checked, pressed and hot gives 1 * 4 + 2 = 6. Pressed without hot counts as normal,
// hence 4, and disabled overrides both flags, so the indeterminate case gives 2 * 4 + 3 = 11
// although it is also hot and pressed.
TEST_F(Controls2007, CheckAndRadioImageIndex)
{
    const struct {
        const char* name;
        BOOL radio, hot;
        int state;
        BOOL enabled, pressed;
        int image;
    } cases[] = {
        {"unchecked", FALSE, FALSE, 0, TRUE, FALSE, 0},
        {"unchecked, hot", FALSE, TRUE, 0, TRUE, FALSE, 1},
        {"checked, pressed and hot", FALSE, TRUE, 1, TRUE, TRUE, 6},
        {"checked, pressed, not hot", FALSE, FALSE, 1, TRUE, TRUE, 4},
        {"indeterminate, disabled", FALSE, TRUE, 2, FALSE, TRUE, 11},
        {"radio, checked and hot", TRUE, TRUE, 1, TRUE, FALSE, 5},
        {"radio, unchecked, disabled", TRUE, FALSE, 0, FALSE, FALSE, 3},
    };
    for (BOOL bRTL : {FALSE, TRUE}) {
        ScopedValue<BOOL> rtl(g_uixGlobalData.isRightToLeft, bRTL);
        for (const auto& c : cases) {
            Canvas canvas(20, 20, kCanvas);
            const BOOL bDrawn = c.radio ? vm.DrawRadioButton(&canvas.dc, CRect(0, 0, 20, 20), c.hot, c.state != 0,
                                                             c.enabled, c.pressed)
                                        : vm.DrawCheckBox(&canvas.dc, CRect(0, 0, 20, 20), c.hot, c.state, c.enabled,
                                                          c.pressed);
            EXPECT_TRUE(bDrawn) << c.name;
            EXPECT_EQ(SolidStateColor(c.image), canvas.At(10, 10)) << c.name << (bRTL ? ", right to left" : "");
        }
        // Mirrored for the draw only.
        EXPECT_FALSE(vm.m_ctrlRibbonBtnCheck.IsMirrored());
        EXPECT_FALSE(vm.m_ctrlRibbonBtnRadio.IsMirrored());
    }
    EXPECT_EQ(CSize(18, 14), vm.GetCheckRadioDefaultSize());
}

TEST_F(Controls2007, PushButtonImageAndText)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("host"), WS_POPUP, 0, 0, 200, 100, NULL, NULL));
    CUIXButton button;
    ASSERT_TRUE(button.Create(_T("OK"), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 90, 40), &host, 1));
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    // The flags in a row are hot, pushed, checked, default and disabled. Disabled wins over the
    // rest; pushed shows image 2 only together with hot; default shows image 5 only while the
    // mouse is away, and a hot default button looks like any hot one. The highlighted text colour
    // goes with hot, not with pushed.
    ExpectPushButtonFaces(vm, button, {
        {"normal", FALSE, FALSE, FALSE, FALSE, FALSE, 0, g.colorBarText},
        {"hot", TRUE, FALSE, FALSE, FALSE, FALSE, 1, RGB(2, 2, 2)},
        {"pressed", TRUE, TRUE, FALSE, FALSE, FALSE, 2, RGB(2, 2, 2)},
        {"pushed, mouse away", FALSE, TRUE, FALSE, FALSE, FALSE, 0, g.colorBarText},
        {"checked", FALSE, FALSE, TRUE, FALSE, FALSE, 3, g.colorBarText},
        {"checked and hot", TRUE, FALSE, TRUE, FALSE, FALSE, 4, RGB(2, 2, 2)},
        {"default", FALSE, FALSE, FALSE, TRUE, FALSE, 5, g.colorBarText},
        {"default and hot", TRUE, FALSE, FALSE, TRUE, FALSE, 1, RGB(2, 2, 2)},
        {"disabled", TRUE, FALSE, TRUE, TRUE, TRUE, 6, RGB(1, 1, 1)},
    }, 0);
    // A default button with the focus shows the focused image, not the default one.
    button.hot = button.pushed = button.checked = FALSE;
    button.isDefault = TRUE;
    // The last row of the table is the disabled one, and a disabled window cannot take the focus.
    button.EnableWindow(TRUE);
    button.SetFocus();
    // Windows may refuse the focus, for instance when the test runs without an interactive
    // desktop; the check is then skipped rather than failed.
    if (CWnd::GetFocus() == &button) {
        Canvas canvas(80, 30, kCanvas);
        COLORREF text = 0;
        vm.OnDrawPushButton(&canvas.dc, CRect(0, 0, 80, 30), &button, text);
        EXPECT_EQ(SolidStateColor(1), canvas.At(40, 15));
    }
    // Destroys the child button's window too, while both C++ objects still exist.
    host.DestroyWindow();
}

TEST_F(Controls2007, GroupBoxFrameAroundItsCaption)
{
    Canvas canvas(120, 60, kCanvas), empty(120, 60, kCanvas);
    // Measured in the DC that is drawn to, so the expected positions follow whatever font it
    // holds.
    CSize sizeText, sizeA;
    ::GetTextExtentPoint32(canvas.dc.GetSafeHdc(), _T("Caption"), 7, &sizeText);
    ::GetTextExtentPoint32(canvas.dc.GetSafeHdc(), _T("A"), 1, &sizeA);
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.SetTextColor(kCanvas);   // the caption leaves no pixels of its own
    vm.OnDrawGroup(&canvas.dc, NULL, CRect(0, 0, 120, 60), _T("Caption"));
    vm.OnDrawGroup(&empty.dc, NULL, CRect(0, 0, 120, 60), CString());
    const COLORREF frame = SolidStateColor(0);
    const int yFrame = sizeText.cy / 2;
    // The frame's top row is cut where the caption sits and drawn beyond it.
    EXPECT_EQ(kCanvas, canvas.At(sizeText.cy / 2 + 2, yFrame));
    // The probes scale with the text. For a caption 50 wide and 16 high the frame row is y = 8,
    // the gap is probed at x = 10 and the line beyond it at x = 50 + 16 + 4 = 70.
    EXPECT_EQ(frame, canvas.At(sizeText.cx + sizeText.cy + 4, yFrame));
    EXPECT_EQ(frame, canvas.At(0, 40));
    // Without a caption the frame starts half an "A" down and runs whole.
    EXPECT_EQ(frame, empty.At(sizeText.cy / 2 + 2, sizeA.cy / 2));
    // The clip region is left as it was.
    CRgn rgn;
    // GetClipRgn needs an existing region to copy into; it returns 0 when the DC has no clip
    // region.
    rgn.CreateRectRgn(0, 0, 1, 1);
    EXPECT_EQ(0, ::GetClipRgn(canvas.dc.GetSafeHdc(), rgn));
}

TEST_F(Controls2007, BrowseButtonWithoutAnEditCountsAsEnabled)
{
    // No edit control to ask: the styled button is drawn enabled, the state's image over the window colour.
    const struct {
        // States and images are not in the same order: state 1 takes image 2 and state 2 takes
        // image 1. Only state 2 changes the text colour.
        int state, image;
        COLORREF text;
    } cases[] = {{0, 0, g_uixGlobalData.colorBarText}, {1, 2, g_uixGlobalData.colorBarText}, {2, 1, RGB(2, 2, 2)}};
    for (const auto& c : cases) {
        Canvas canvas(20, 20, kCanvas);
        COLORREF text = 0;
        EXPECT_TRUE(vm.OnDrawBrowseButton(&canvas.dc, CRect(0, 0, 20, 20), NULL, c.state, text)) << c.state;
        EXPECT_EQ(SolidStateColor(c.image), canvas.At(10, 10)) << c.state;
        EXPECT_EQ(c.text, text) << c.state;
    }
}

TEST_F(Controls2007, SpinAndDateTimeButtonsInTheComboColours)
{
    // Equal start and finish colours make the gradient flat, so a probe can be compared exactly
    // wherever it falls.
    vm.m_clrComboBtnStartPressed = vm.m_clrComboBtnFinishPressed = RGB(200, 10, 10);
    vm.m_clrComboBtnBorderPressed = RGB(90, 0, 0);
    vm.m_clrComboBtnStartHighlighted = vm.m_clrComboBtnFinishHighlighted = RGB(10, 200, 10);
    vm.m_clrComboBtnBorderHighlighted = (COLORREF)-1;
    vm.m_clrComboBtnStartDisabled = vm.m_clrComboBtnFinishDisabled = RGB(150, 150, 150);
    vm.m_clrComboBtnBorderDisabled = RGB(99, 99, 99);
    const struct {
        const char* name;
        // Bit flags: 1 presses part 0, 8 makes part 1 hot, and 0x10 disables the control and
        // overrides the others.
        int state;
        BOOL horz;
        // A value of -2 means that no exact colour is expected. For the two centres the test then
        // only rules out the pressed or hot colour; for the edge it checks nothing.
        COLORREF part0, part0Edge, part1;   // part centres and part 0's edge pixel
    } cases[] = {
        {"upper half pressed", 1, FALSE, RGB(200, 10, 10), RGB(90, 0, 0), (COLORREF)-2},
        {"lower half hot, no border", 8, FALSE, (COLORREF)-2, (COLORREF)-2, RGB(10, 200, 10)},
        {"right half pressed", 1, TRUE, RGB(200, 10, 10), RGB(90, 0, 0), (COLORREF)-2},
        {"disabled: neither lit", 0x10 | 1, FALSE, (COLORREF)-2, (COLORREF)-2, (COLORREF)-2},
    };
    for (const auto& c : cases) {
        Canvas canvas(20, 20, kCanvas);
        vm.OnDrawSpinButtons(&canvas.dc, CRect(0, 0, 20, 20), c.state, c.horz, NULL);
        // Part 0 is the upper half, or the right half of a horizontal spin; probe beside the arrow.
        const CPoint pt0 = c.horz ? CPoint(12, 3) : CPoint(3, 4), pt1 = c.horz ? CPoint(2, 3) : CPoint(3, 15);
        // The pixel where part 0's border begins: the left edge of the right half at x = 10, or
        // the top row of the upper half.
        const CPoint edge0 = c.horz ? CPoint(10, 10) : CPoint(10, 0);
        if (c.part0 != (COLORREF)-2) {
            EXPECT_EQ(c.part0, canvas.At(pt0.x, pt0.y)) << c.name;
        } else {
            EXPECT_NE(RGB(200, 10, 10), canvas.At(pt0.x, pt0.y)) << c.name;
        }
        if (c.part0Edge != (COLORREF)-2) {
            EXPECT_EQ(c.part0Edge, canvas.At(edge0.x, edge0.y)) << c.name;
        }
        if (c.part1 != (COLORREF)-2) {
            EXPECT_EQ(c.part1, canvas.At(pt1.x, pt1.y)) << c.name;
        } else {
            EXPECT_NE(RGB(10, 200, 10), canvas.At(pt1.x, pt1.y)) << c.name;
        }
    }
    Canvas canvas(20, 20, kCanvas);
    // With all three flags set the disabled colours win, in the border as well as the face.
    vm.OnDrawDateTimeDropButton(&canvas.dc, CRect(0, 0, 20, 20), TRUE, TRUE, TRUE, NULL);
    EXPECT_EQ(RGB(99, 99, 99), canvas.At(0, 10));
    EXPECT_EQ(RGB(150, 150, 150), canvas.At(3, 3));
}

// Without images of its own the calculator button borrows the push button's: 0 normal, 2 pressed,
// 1 hot. With its own five images, pressed is 4 and hot is 3 whatever the command; only the normal
// image depends on the command number, such as 2 for 100, 1 for 16 and 0 for 20.
TEST_F(Controls2007, CalculatorKeysByCommandNumber)
{
    const struct {
        const char* name;
        BOOL ownFace;
        int state, cmd, image;
    } cases[] = {
        {"push face, normal", FALSE, 0, 100, 0}, {"push face, pressed", FALSE, 1, 5, 2},
        {"push face, hot", FALSE, 2, 5, 1},      {"key 100", TRUE, 0, 100, 2},
        {"key 100 pressed", TRUE, 1, 100, 4},    {"key 100 hot", TRUE, 2, 100, 3},
        {"key 16", TRUE, 0, 16, 1},              {"key 55 pressed", TRUE, 1, 55, 4},
        {"key 16 hot", TRUE, 2, 16, 3},          {"key 20", TRUE, 0, 20, 0},
        {"key 20 hot", TRUE, 2, 20, 3},          {"key 20 pressed", TRUE, 1, 20, 4},
    };
    for (const auto& c : cases) {
        // Drops the images the previous case built; left in place they would hide the push button
        // fallback.
        vm.m_ctrlCalculatorBtn.CleanUp();
        if (c.ownFace) {
            ASSERT_TRUE(CreateSolidStates(vm.m_ctrlCalculatorBtn, 5));
        }
        Canvas canvas(30, 20, kCanvas);
        EXPECT_TRUE(vm.OnDrawCalculatorButton(&canvas.dc, CRect(0, 0, 30, 20), NULL, c.state, c.cmd, NULL)) << c.name;
        EXPECT_EQ(SolidStateColor(c.image), canvas.At(15, 10)) << c.name;
    }
    vm.m_clrCalculatorTextUser = RGB(1, 0, 0);
    vm.m_clrCalculatorTextExtended = RGB(2, 0, 0);
    vm.m_clrCalculatorTextNumber = RGB(3, 0, 0);
    // The user flag is decided before the command: 5 gives the user colour with it and the
    // extended colour without it.
    EXPECT_EQ(RGB(1, 0, 0), vm.GetCalculatorButtonTextColor(TRUE, 5));
    EXPECT_EQ(RGB(2, 0, 0), vm.GetCalculatorButtonTextColor(FALSE, 5));
    EXPECT_EQ(RGB(2, 0, 0), vm.GetCalculatorButtonTextColor(FALSE, 59));
    EXPECT_EQ(RGB(3, 0, 0), vm.GetCalculatorButtonTextColor(FALSE, 17));
}

TEST_F(Controls2007, ControlBorderFramesEditsInPopupBarsOnly)
{
    CUIXPopupMenuBar bar;
    Canvas inBar(30, 20, kCanvas);
    vm.OnDrawControlBorder(&inBar.dc, CRect(0, 0, 30, 20), &bar, FALSE);
    EXPECT_EQ(SolidStateColor(0), inBar.At(0, 10));
    EXPECT_EQ(kCanvas, inBar.At(15, 10));

    CWnd plain;
    Canvas styled(30, 20, kCanvas), fallback(30, 20, kCanvas);
    vm.OnDrawControlBorder(&styled.dc, CRect(0, 0, 30, 20), &plain, FALSE);
    // The qualified name bypasses virtual dispatch and runs the 2003 code on the same object, so
    // equal canvases show that the 2007 look adds nothing for a plain window.
    vm.CUIXVisualManager2003::OnDrawControlBorder(&fallback.dc, CRect(0, 0, 30, 20), &plain, FALSE);
    EXPECT_EQ(0, DifferentPixels(styled, fallback));
}
