// The 2007 look's ribbon status-bar drawing by direct calls into 32-bit DIB sections: separated panes, zoom
// buttons, the slider's channel and thumbs, progress bars (marquee and filled), hyperlink and status text colours.
#include "UIXRibbonButton.h"
#include "UIXRibbonProgressBar.h"
#include "UIXRibbonSlider.h"
#include "UIXRibbonStatusBar.h"

#include "look2007_testing.h"
#include "ribbon_look_testing.h"
#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

// Each test fills renderers of the 2007 manager with images whose pixels encode a tag and an image
// index, calls one drawing or colour method directly, and samples the canvas. CodedState turns a
// pixel back into its image index, or gives -1 when the pixel does not carry the tag asked for, so
// one comparison proves both the renderer and the image. Elements are set up through their fields,
// without a window. The fixture adds status-bar and highlight text colours that all differ, so a
// returned colour names the member it came from.
class RibbonStatus2007 : public FullStyle2007Test
{
protected:
    void SetUp() override
    {
        FullStyle2007Test::SetUp();
        vm->m_clrStatusBarText = RGB(1, 1, 1);
        vm->m_clrStatusBarTextDisabled = RGB(2, 2, 2);
        vm->m_clrExtendedStatusBarTextDisabled = RGB(3, 3, 3);
        vm->m_clrToolBarBtnTextHighlighted = RGB(4, 4, 4);
    }
};

} // namespace

// One call both draws the face and returns the text colour, so each case checks the two together.
// A renderer of two images serves all faces, and the disabled cases expect no face at all.
TEST_F(RibbonStatus2007, SeparatedPaneFaceAndText)
{
    MakeCodedRenderer(vm->m_ctrlRibbonBtnStatusPane, 11, 2, CSize(6, 6));
    CUIXRibbonStatusBar statusBar;
    // Checked and active cancel out: checked alone takes image 1, but checked with pressed or
    // highlighted goes back to image 0. Pressed gives image 1 when the pane is highlighted and not
    // checked. The text follows highlight or focus, not pressed or checked, and being an extended
    // element changes the text only when the pane is disabled.
    const struct {
        BOOL highlighted, focused, pressed, checked, disabled, extended;
        int image;      // -1: no face
        COLORREF text;
    } cases[] = {
        {FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, -1, RGB(1, 1, 1)},
        {TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, 0, RGB(4, 4, 4)},
        {TRUE, FALSE, TRUE, FALSE, FALSE, FALSE, 1, RGB(4, 4, 4)},
        {FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, 0, RGB(4, 4, 4)},
        {FALSE, FALSE, FALSE, TRUE, FALSE, FALSE, 1, RGB(1, 1, 1)},
        {FALSE, FALSE, TRUE, TRUE, FALSE, FALSE, 0, RGB(1, 1, 1)},
        {TRUE, FALSE, FALSE, TRUE, FALSE, FALSE, 0, RGB(4, 4, 4)},
        {FALSE, FALSE, FALSE, FALSE, TRUE, FALSE, -1, RGB(2, 2, 2)},
        {FALSE, FALSE, FALSE, FALSE, TRUE, TRUE, -1, RGB(3, 3, 3)},
        {FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, -1, RGB(1, 1, 1)},
    };
    for (const auto& c : cases) {
        CUIXRibbonButton pane(1, L"Pane");
        pane.rect = CRect(2, 2, 22, 14);
        pane.highlighted = c.highlighted;
        pane.focused = c.focused;
        pane.pressed = c.pressed;
        pane.checked = c.checked;
        pane.disabled = c.disabled;
        pane.ribbonBar = &statusBar;
        // The bar outlives the panes, so the pointer to the previous iteration's pane must leave
        // the list before this one is judged.
        statusBar.extendedElements.RemoveAll();
        if (c.extended)
            statusBar.extendedElements.Add(&pane);
        Canvas canvas(30, 20, kCanvas);
        // The index comes from the element's address, which works only while c is a reference into
        // the array; a copy would give a meaningless number.
        const int index = (int)(&c - cases);
        EXPECT_EQ(c.text, vm->OnDrawRibbonElementHotFrame(&canvas.dc, 0, &pane)) << index;
        // The middle of the pane: 2..22 by 2..14 has its centre at 12, 8.
        EXPECT_EQ(c.image, CodedState(canvas.At(12, 8), 11)) << index;
        // The face lies one pixel inside the pane.
        EXPECT_EQ(kCanvas, canvas.At(2, 2)) << index;
        // The link is dropped while the pane and the bar both still exist.
        pane.ribbonBar = NULL;
    }
}

TEST_F(RibbonStatus2007, ZoomButtonsAndThumbsByKindAndState)
{
    MakeCodedRenderer(vm->m_ctrlRibbonSliderBtnMinus, 30, 4, CSize(6, 6));
    MakeCodedRenderer(vm->m_ctrlRibbonSliderBtnPlus, 31, 4, CSize(6, 6));
    MakeCodedRenderer(vm->m_ctrlRibbonSliderThumb, 40, 4, CSize(6, 6));
    // The five further thumbs get tags 41 to 45, so a tag less 41 is the index in the array.
    for (int i = 0; i < 5; i++)
        MakeCodedRenderer(vm->m_ctrlRibbonSliderThumbA[i], (BYTE)(41 + i), 4, CSize(6, 6));

    // Pressed without highlighted is where the two parts differ: the zoom button stays at image 0
    // while the thumb already shows image 2. Disabled outranks both other flags and gives image 3.
    const struct {
        BOOL highlighted, pressed, disabled;
        int zoomImage, thumbImage;
    } states[] = {{FALSE, FALSE, FALSE, 0, 0}, {TRUE, FALSE, FALSE, 1, 1}, {TRUE, TRUE, FALSE, 2, 2},
                  {FALSE, TRUE, FALSE, 0, 2}, {TRUE, TRUE, TRUE, 3, 3}};
    for (const auto& s : states) {
        for (BOOL bZoomOut : {TRUE, FALSE}) {
            Canvas canvas(20, 20, kCanvas);
            vm->OnDrawRibbonSliderZoomButton(&canvas.dc, NULL, CRect(0, 0, 20, 20), bZoomOut, s.highlighted,
                                             s.pressed, s.disabled);
            // Centred: the 6-pixel image covers 7..12.
            EXPECT_EQ(s.zoomImage, CodedState(canvas.At(9, 9), bZoomOut ? 30 : 31));
            // Column 6 is just left of the image, so a face stretched over the whole rectangle
            // would fail here.
            EXPECT_EQ(kCanvas, canvas.At(6, 9));
        }
    }

    // The tick style picks the thumb. TBS_TOP and TBS_LEFT are the same bit, so the last row, a
    // quick-access copy whose TBS_VERT is ignored, gets the thumb of TBS_TOP, tag 42, instead of
    // 45.
    const struct {
        BOOL slider;
        DWORD style;
        BOOL qatCopy;
        BYTE tag;
    } kinds[] = {{FALSE, TBS_VERT | TBS_BOTH, FALSE, 40},  {TRUE, 0, FALSE, 40},
                 {TRUE, TBS_BOTH, FALSE, 41},              {TRUE, TBS_TOP, FALSE, 42},
                 {TRUE, TBS_VERT, FALSE, 43},              {TRUE, TBS_VERT | TBS_BOTH, FALSE, 44},
                 {TRUE, TBS_VERT | TBS_LEFT, FALSE, 45},   {TRUE, TBS_VERT | TBS_LEFT, TRUE, 42}};
    for (const auto& k : kinds) {
        CUIXRibbonSlider slider;
        slider.style = k.style;
        slider.quickAccessCopy = k.qatCopy;
        for (const auto& s : states) {
            Canvas canvas(20, 20, kCanvas);
            // In the first row the slider carries a style but NULL is passed, so the plain thumb,
            // tag 40, must come out.
            vm->OnDrawRibbonSliderThumb(&canvas.dc, k.slider ? &slider : NULL, CRect(0, 0, 20, 20), s.highlighted,
                                        s.pressed, s.disabled);
            EXPECT_EQ(s.thumbImage, CodedState(canvas.At(9, 9), k.tag)) << k.style << " " << (int)k.tag;
        }
    }
}

TEST_F(RibbonStatus2007, ChannelAndMiddleMark)
{
    // Pure red and pure blue tell which of the two pens drew a sampled line.
    ResetPen(vm->m_penBottomLineLight, RGB(250, 0, 0));
    ResetPen(vm->m_penSeparator2, RGB(0, 0, 250));
    CUIXRibbonSlider slider;

    // Lying: the channel's two lines across the middle, the mark two pixels wide and 4 higher than the channel.
    Canvas lying(60, 20, kCanvas);
    vm->OnDrawRibbonSliderChannel(&lying.dc, &slider, CRect(10, 8, 50, 12));
    EXPECT_EQ(RGB(250, 0, 0), lying.At(12, 9));
    EXPECT_EQ(RGB(0, 0, 250), lying.At(12, 10));
    // The mark stands at the centre, columns 29 and 30 for 10..50, and reaches two pixels past the
    // channel on both sides: rows 6 to 13 for a channel of 8..12.
    EXPECT_EQ(RGB(250, 0, 0), lying.At(29, 6));
    EXPECT_EQ(RGB(0, 0, 250), lying.At(30, 13));
    EXPECT_EQ(kCanvas, lying.At(29, 5));
    EXPECT_EQ(kCanvas, lying.At(31, 6));

    // Upright: turned by a quarter; a quick-access copy lies whatever its style.
    slider.style = TBS_VERT;
    Canvas upright(20, 60, kCanvas);
    vm->OnDrawRibbonSliderChannel(&upright.dc, &slider, CRect(8, 10, 12, 50));
    EXPECT_EQ(RGB(250, 0, 0), upright.At(9, 12));
    EXPECT_EQ(RGB(0, 0, 250), upright.At(10, 12));
    EXPECT_EQ(RGB(250, 0, 0), upright.At(6, 29));
    EXPECT_EQ(RGB(0, 0, 250), upright.At(13, 30));
    slider.quickAccessCopy = TRUE;
    Canvas copy(60, 20, kCanvas);
    vm->OnDrawRibbonSliderChannel(&copy.dc, &slider, CRect(10, 8, 50, 12));
    EXPECT_EQ(RGB(250, 0, 0), copy.At(12, 9));
}

// The position's share of the range selects one of ten images, read at the middle of the bar,
// while the background is read in its left margin.
TEST_F(RibbonStatus2007, InfiniteProgressWalksThroughTheImages)
{
    MakeCodedRenderer(vm->m_ctrlRibbonProgressBack[0], 20, 1, CSize(8, 8), CRect(2, 2, 2, 2));
    MakeCodedRenderer(vm->m_ctrlRibbonProgressInfinity[0], 21, 10, CSize(4, 4));
    // The range counts both ends: 50 in 0..99 gives 50 * 10 / 100 = 5, and 0 in -10..9 gives 10 *
    // 10 / 20 = 5. Positions outside the range are held to the first or last image.
    const struct {
        int minimum, maximum, position;
        int image;      // -1: only the background
    } cases[] = {{0, 99, 50, 5}, {0, 99, 99, 9}, {0, 99, 0, 0}, {0, 99, -5, 0}, {0, 99, 500, 9},
                 {-10, 9, 0, 5}, {3, 3, 3, -1},
                 // An empty or reversed range has no place for the marquee (one below the minimum divided by 0).
                 {5, 4, 5, -1}, {10, 0, 5, -1}};
    for (const auto& c : cases) {
        CUIXRibbonProgressBar bar(1, 100, 10);
        bar.minimum = c.minimum;
        bar.maximum = c.maximum;
        bar.position = c.position;
        Canvas canvas(40, 12, kCanvas);
        vm->OnDrawRibbonProgressBar(&canvas.dc, &bar, CRect(0, 0, 40, 12), CRect(), TRUE);
        const int index = (int)(&c - cases);
        EXPECT_EQ(c.image, CodedState(canvas.At(20, 6), 21)) << index;
        // The background is expected even where the range leaves no marquee.
        EXPECT_EQ(0, CodedState(canvas.At(1, 6), 20)) << index;
    }
}

TEST_F(RibbonStatus2007, FilledProgressChunkAndEndCap)
{
    // Both entries of each array get the same tags, so the result does not depend on which entry
    // the drawing picks.
    for (int v = 0; v < 2; v++) {
        MakeCodedRenderer(vm->m_ctrlRibbonProgressBack[v], 20, 1, CSize(8, 8), CRect(2, 2, 2, 2));
        MakeCodedRenderer(vm->m_ctrlRibbonProgressNormal[v], 22, 1, CSize(8, 8));
        MakeCodedRenderer(vm->m_ctrlRibbonProgressNormalExt[v], 23, 1, CSize(4, 4));
    }
    const CRect rectBar(0, 0, 100, 10); // inner 2..98 by 2..8
    // The filled part follows the chunk passed in, not the position: in the first case it ends at
    // 50 and the 4-pixel cap covers 50..53. A chunk that reaches the inner edge at 98 leaves no
    // room for a cap. With an empty chunk the position decides: 0 draws nothing, 3 draws the cap
    // alone at 2..5.
    const struct {
        CRect chunk;
        int position;
        int filledTo;   // first x past the filled part (2: none)
        int capTo;      // first x past the cap (= filledTo: none)
    } cases[] = {{CRect(2, 2, 50, 8), 40, 50, 54},
                 {CRect(2, 2, 98, 8), 100, 98, 98},
                 {CRect(), 0, 2, 2},
                 {CRect(), 3, 2, 6}};
    for (const auto& c : cases) {
        CUIXRibbonProgressBar bar(1, 100, 10);
        bar.minimum = 0;
        bar.maximum = 100;
        bar.position = c.position;
        Canvas canvas(100, 10, kCanvas);
        vm->OnDrawRibbonProgressBar(&canvas.dc, &bar, rectBar, c.chunk, FALSE);
        const int index = (int)(&c - cases);
        for (int x = 2; x < 98; x++) {
            const COLORREF pixel = canvas.At(x, 5);
            const BYTE tag = x < c.filledTo ? 22 : x < c.capTo ? 23 : 20;
            // An assertion, so the first wrong pixel ends the test instead of reporting up to 96
            // of them.
            ASSERT_EQ(0, CodedState(pixel, tag)) << index << " x " << x;
        }
    }

    // Upright: the chunk grows from the bottom; its cap sits above it.
    CUIXRibbonProgressBar bar(1, 10, 100, TRUE);
    bar.minimum = 0;
    bar.maximum = 100;
    bar.position = 50;
    Canvas canvas(10, 100, kCanvas);
    vm->OnDrawRibbonProgressBar(&canvas.dc, &bar, CRect(0, 0, 10, 100), CRect(2, 50, 8, 98), FALSE);
    EXPECT_EQ(0, CodedState(canvas.At(5, 97), 22));
    EXPECT_EQ(0, CodedState(canvas.At(5, 50), 22));
    // The chunk starts at row 50, so the 4-pixel cap takes rows 46 to 49 and row 45 is background
    // again.
    EXPECT_EQ(0, CodedState(canvas.At(5, 46), 23));
    EXPECT_EQ(0, CodedState(canvas.At(5, 45), 20));
}

TEST_F(RibbonStatus2007, HyperlinkAndStatusTextColours)
{
    const COLORREF kLink = RGB(5, 0, 0), kLinkHot = RGB(6, 0, 0), kBarLink = RGB(7, 0, 0), kBarLinkHot = RGB(8, 0, 0);
    CUIXRibbonStatusBar statusBar;
    // The status-bar colours apply only to a link on the bar that is not an extended element; an
    // extended one keeps the general link colours. They also work when the general colours are
    // unset.
    const struct {
        BOOL linkColours, barColours, onStatusBar, extended, highlighted;
        COLORREF expected;     // -1: the base manager's answer
    } cases[] = {
        {TRUE, FALSE, FALSE, FALSE, FALSE, kLink},
        {TRUE, FALSE, FALSE, FALSE, TRUE, kLinkHot},
        {TRUE, TRUE, FALSE, FALSE, FALSE, kLink},
        {TRUE, TRUE, TRUE, FALSE, FALSE, kBarLink},
        {TRUE, TRUE, TRUE, FALSE, TRUE, kBarLinkHot},
        {TRUE, TRUE, TRUE, TRUE, TRUE, kLinkHot},
        {FALSE, FALSE, FALSE, FALSE, FALSE, (COLORREF)-1},
        {FALSE, TRUE, TRUE, FALSE, FALSE, kBarLink},
    };
    for (const auto& c : cases) {
        // A colour of -1 stands for one the style does not define.
        vm->m_clrRibbonHyperlinkInactive = c.linkColours ? kLink : (COLORREF)-1;
        vm->m_clrRibbonHyperlinkActive = c.linkColours ? kLinkHot : (COLORREF)-1;
        vm->m_clrRibbonStatusbarHyperlinkInactive = c.barColours ? kBarLink : (COLORREF)-1;
        vm->m_clrRibbonStatusbarHyperlinkActive = c.barColours ? kBarLinkHot : (COLORREF)-1;
        CUIXRibbonButton link(1, L"Link");
        link.highlighted = c.highlighted;
        link.ribbonBar = c.onStatusBar ? &statusBar : NULL;
        statusBar.extendedElements.RemoveAll();
        if (c.extended)
            statusBar.extendedElements.Add(&link);
        // The qualified call skips the override and asks the base manager about the same link, so
        // it has to run while the link still has this case's state.
        const COLORREF expected =
            c.expected != (COLORREF)-1 ? c.expected : vm->CUIXVisualManager::GetRibbonLinkTextColor(&link);
        EXPECT_EQ(expected, vm->GetRibbonLinkTextColor(&link)) << (int)(&c - cases);
        link.ribbonBar = NULL;
    }
    // A disabled link is the base manager's.
    CUIXRibbonButton link(1, L"Link");
    link.disabled = TRUE;
    EXPECT_EQ(vm->CUIXVisualManager::GetRibbonLinkTextColor(&link), vm->GetRibbonLinkTextColor(&link));
    // The plain status-bar text colour comes back even though the link is disabled.
    EXPECT_EQ(RGB(1, 1, 1), vm->GetRibbonHighlightTextColor(&link));
}

// The renderers do hold images and the pane is highlighted, so only the colour depth can keep the
// faces away.
TEST_F(RibbonStatus2007, OutsideTheStyledModeNoImageIsDrawn)
{
    MakeCodedRenderer(vm->m_ctrlRibbonBtnStatusPane, 11, 2, CSize(6, 6));
    MakeCodedRenderer(vm->m_ctrlRibbonProgressBack[0], 20, 1, CSize(8, 8), CRect(2, 2, 2, 2));
    // At 8 bits per pixel the styled mode is off; the old depth returns when the object goes out
    // of scope.
    ScopedValue<int> bits(g_uixGlobalData.bitsPerPixel, 8);
    CUIXRibbonButton pane(1, L"Pane");
    pane.rect = CRect(2, 2, 22, 14);
    pane.highlighted = TRUE;
    Canvas canvas(40, 20, kCanvas);
    // Here -1 means that the look offers no text colour of its own.
    EXPECT_EQ((COLORREF)-1, vm->OnDrawRibbonElementHotFrame(&canvas.dc, 0, &pane));
    EXPECT_EQ(-1, CodedState(canvas.At(12, 8), 11));
    CUIXRibbonProgressBar bar(1, 40, 12);
    vm->OnDrawRibbonProgressBar(&canvas.dc, &bar, CRect(0, 0, 40, 12), CRect(), FALSE);
    EXPECT_EQ(-1, CodedState(canvas.At(1, 6), 20));
    EXPECT_EQ(g_uixGlobalData.colorBarText, vm->GetRibbonHighlightTextColor(&pane));
}
