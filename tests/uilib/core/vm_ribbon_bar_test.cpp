// The base look of the ribbon's structure: the caption it draws for its frame (icon, centring, right-to-left
// format), the application button, category pages, scroll buttons and tabs (outline, squeeze separator, context
// colours), panels with captions, launch and collapsed-panel buttons, caption buttons, key tips with and without
// the tooltip theme, context captions, the application menu's and backstage areas and the layout values: pixels
// of 32-bit DIB sections in distinct test colours, texts by their calls.
#include "UIXDrawManager.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonCaptionButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonCategoryScroll.h"
#include "UIXRibbonContextCaption.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonPanel.h"
#include "UIXVisualManager.h"

#include "contrast_testing.h"
#include "recording_dc.h"
#include "vm_views_testing.h"
#include "uilib_testing.h"

#include <gtest/gtest.h>
#include <uxtheme.h>

#include <functional>
#include <memory>

// The file's own names, apart from those of the sources compiled beside it.
namespace vm_ribbon_bar_test {

namespace {

// Untouched canvas pixels are compared with this colour, so an expectation of white means that the
// look drew nothing there.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);

// Menu glyphs the ribbon draws.
const int kGlyphDown = 0;
// Glyph numbers are handed to HasGlyph and CUIXMenuGlyphs::DrawCentered, so they must match the
// order of the glyphs in the menu image.
const int kGlyphMinimize = 3;
const int kGlyphRestore = 4;
const int kGlyphClose = 5;
const int kGlyphMaximize = 6;
const int kGlyphRightTriangle = 14;
const int kGlyphLeftTriangle = 17;
const int kGlyphCornerArrow = 35;

// The tests share one visual manager through GetInstance. Whatever a test changes on it outlives
// that test, so settings such as the ribbon style value and ribbonCategoryFlag are put back by the
// test that changes them.
class RibbonLook : public testing::Test
{
protected:
    // Declared first, so it is constructed before the other members and destroyed after them.
    ViewColors colors;
    CUIXVisualManager* vm = CUIXVisualManager::GetInstance();
    RibbonMenuHost menuHost;
};

// A 16 x 16 icon in one colour.
HICON CreateSolidIcon(COLORREF clr)
{
    // The colour bitmap is made compatible with the screen. One made compatible with a fresh
    // memory DC would be monochrome and lose the icon's colour.
    CWindowDC dcScreen(NULL);
    CBitmap color, mask;
    color.CreateCompatibleBitmap(&dcScreen, 16, 16);
    mask.CreateBitmap(16, 16, 1, 1, NULL);
    CDC dc;
    dc.CreateCompatibleDC(&dcScreen);
    CBitmap* pOld = dc.SelectObject(&color);
    dc.FillSolidRect(0, 0, 16, 16, clr);
    dc.SelectObject(&mask);
    // Zero in the mask marks a pixel as opaque, so an all-black mask shows the full 16 x 16 square
    // of the colour.
    dc.FillSolidRect(0, 0, 16, 16, RGB(0, 0, 0));
    // A bitmap must not stay selected in a DC while it is used to build the icon, so the mask is
    // taken out here; the colour bitmap already left when the mask was selected.
    dc.SelectObject(pOld);
    ICONINFO info = {TRUE, 0, 0, (HBITMAP)mask.GetSafeHandle(), (HBITMAP)color.GetSafeHandle()};
    // The system copies both bitmaps, so the local ones can go when the function returns. The icon
    // belongs to the caller, who must destroy it.
    return ::CreateIconIndirect(&info);
}

// A frame with a title and a red small icon, holding a ribbon bar.
class RibbonCaption : public RibbonLook
{
protected:
    // Builds the window pair the caption needs. The function is void because ASSERT_TRUE returns
    // from it on failure; hIcon then may still be NULL, which TearDown allows for.
    void Create(DWORD dwExStyle)
    {
        // The popup has no border, so its 400 x 100 window is all client area and the bar created
        // below covers it exactly.
        ASSERT_TRUE(frame.CreateEx(dwExStyle, AfxRegisterWndClass(0), _T("Recovered data"), WS_POPUP,
                                   CRect(500, 400, 900, 500), NULL, 0));
        hIcon = CreateSolidIcon(kRed);
        // FALSE sets the small icon. The window only refers to the icon and does not take it over,
        // so the fixture keeps the handle.
        frame.SetIcon(hIcon, FALSE);
        ASSERT_TRUE(CreateTestBar(bar, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 100), &frame, 1, 0));
    }
    void TearDown() override
    {
        // The child goes before its parent, and the icon last, when no window refers to it any
        // more.
        bar.DestroyWindow();
        frame.DestroyWindow();
        if (hIcon != NULL)
            ::DestroyIcon(hIcon);
    }

    // The title's width in the ribbon font.
    int TitleWidth(CDC& dc)
    {
        // The width depends on the selected font, so it must be the one the caption is expected to
        // use. The former font is put back to leave the DC as it was.
        CFont* pOld = dc.SelectObject(&g_uixGlobalData.fontBold);
        int cx = dc.GetTextExtent(_T("Recovered data")).cx;
        dc.SelectObject(pOld);
        return cx;
    }

    CWnd frame;
    CUIXRibbonBar bar;
    HICON hIcon = NULL;
};

// The icon appears when the whole ribbon is hidden or the 2010 look is on. Hiding only the
// elements is not enough, as the last case shows.
TEST_F(RibbonCaption, IconWhenTheRibbonIsHiddenOrIn2010LookThenTheCentredTitle)
{
    Create(0);
    // Any other offset moves the icon: 8 puts it at x = 8 / 2 + 2 = 6, so it covers x = 6 to 21
    // and, centred in 24 pixels, y = 4 to 19.
    bar.captionIconOffset = 8;
    struct Case
    {
        DWORD hide;
        BOOL look2010;
        BOOL icon;
    } cases[] = {{CUIXRibbonBar::hideAll, FALSE, TRUE}, {0, TRUE, TRUE}, {0, FALSE, FALSE},
                 {CUIXRibbonBar::hideElements, FALSE, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hide << c.look2010);
        bar.hideFlags = c.hide;
        bar.SetOwn2010Look(c.look2010);
        Canvas canvas(300, 24);
        // Both objects work on the same HDC: texts are checked through the recorded calls, pixels
        // through the canvas.
        RecordingDC dc(canvas.dc.GetSafeHdc());
        vm->OnDrawRibbonCaption(&dc, &bar, CRect(0, 0, 300, 24), CRect(0, 0, 300, 24));
        // The icon at x = 0 + 8 / 2 + 2, centred vertically; the text starts 4 pixels after it.
        if (c.icon) {
            EXPECT_EQ(kRed, canvas.At(6, 4));
            EXPECT_EQ(kRed, canvas.At(21, 19));
            EXPECT_EQ(kWhite, canvas.At(5, 4));
            EXPECT_EQ(kWhite, canvas.At(22, 19));
        } else {
            EXPECT_EQ(0, canvas.Count(kRed));
        }
        // With an icon the text area starts at 6 + 16 + 4 = 26. A title 100 pixels wide would then
        // start at 26 + (300 - 26 - 100) / 2 = 113 and end at 213; without the icon it would run
        // from 100 to 200.
        const int left = c.icon ? 26 : 0, w = TitleWidth(canvas.dc);
        ASSERT_EQ(1u, dc.calls.size());
        EXPECT_EQ(CString(_T("Recovered data")), dc.calls[0].text);
        EXPECT_EQ(CRect(left + (300 - left - w) / 2, 0, left + (300 - left - w) / 2 + w, 24), dc.calls[0].rect);
        EXPECT_EQ(0x8824u, dc.calls[0].format);
        EXPECT_EQ(TestColors::kWindowText, dc.calls[0].color);
        EXPECT_EQ((HFONT)g_uixGlobalData.fontBold.GetSafeHandle(), dc.calls[0].font);
        // OPAQUE is the mode a new DC starts with, so this checks that drawing the caption leaves
        // the background mode as it found it.
        EXPECT_EQ(OPAQUE, dc.GetBkMode());
    }
}

// The text room is only 30 pixels wide, less than the title. Centring alone would give a negative
// offset: a 90 pixel title would start at 100 + (30 - 90) / 2 = 70, left of the room. The
// rectangle must instead be held to the room itself.
TEST_F(RibbonCaption, RightToLeftFormatAndATitleWiderThanTheRoom)
{
    Create(WS_EX_LAYOUTRTL);
    Canvas canvas(300, 24);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    vm->OnDrawRibbonCaption(&dc, &bar, CRect(0, 0, 300, 24), CRect(100, 0, 130, 24));
    ASSERT_EQ(1u, dc.calls.size());
    // The left-to-right format of the test above, 0x8824, with the bits 0x20002 added.
    EXPECT_EQ(0x28826u, dc.calls[0].format);
    EXPECT_EQ(CRect(100, 0, 130, 24), dc.calls[0].rect);

    // No room at all: nothing is written.
    RecordingDC none(canvas.dc.GetSafeHdc());
    vm->OnDrawRibbonCaption(&none, &bar, CRect(0, 0, 300, 24), CRect(100, 0, 100, 24));
    EXPECT_TRUE(none.calls.empty());
}

// Hot decides the border, whether or not the button is also pressed. For the fill an own colour
// comes first, lightened when hot and otherwise darkened when pressed; without one, or at 256
// colours, a pressed button is light and any other has the face colour. High contrast keeps the
// face colour on a pressed button.
TEST_F(RibbonLook, ApplicationButtonEllipseOrRectangleAndItsColours)
{
    const COLORREF kOwn = RGB(60, 120, 200);
    struct Case
    {
        const char* what;
        BOOL rect2010, hot, down;
        // A style of -1 means no own colour; another value is taken as the colour itself, which is
        // why kOwn is cast to int.
        int style, bpp;
        BOOL highContrast;
        COLORREF fill, border;
    } cases[] = {
        {"plain", FALSE, FALSE, FALSE, -1, 32, FALSE, TestColors::kBarFace, TestColors::kBarShadow},
        {"hot", FALSE, TRUE, FALSE, -1, 32, FALSE, TestColors::kBarFace, TestColors::kBarDarkShadow},
        {"down", TRUE, FALSE, TRUE, -1, 32, FALSE, TestColors::kBarLight, TestColors::kBarShadow},
        {"down, high contrast", TRUE, FALSE, TRUE, -1, 32, TRUE, TestColors::kBarFace, TestColors::kBarShadow},
        {"own colour", TRUE, FALSE, FALSE, (int)kOwn, 32, FALSE, kOwn, TestColors::kBarShadow},
        {"own colour, hot", TRUE, TRUE, TRUE, (int)kOwn, 32, FALSE, CUIXDrawManager::LightenColor(kOwn, 0.1),
         TestColors::kBarDarkShadow},
        {"own colour, down", TRUE, FALSE, TRUE, (int)kOwn, 32, FALSE, CUIXDrawManager::DarkenColor(kOwn, 0.1),
         TestColors::kBarShadow},
        {"own colour at 256 colours", TRUE, FALSE, TRUE, (int)kOwn, 8, FALSE, TestColors::kBarLight,
         TestColors::kBarShadow},
        {"ellipse at 256 colours", FALSE, TRUE, FALSE, -1, 8, FALSE, TestColors::kBarFace,
         TestColors::kBarDarkShadow},
    };
    // The bar is never created as a window. It only carries the 2010 setting that chooses between
    // rectangle and ellipse.
    CUIXRibbonBar bar;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These stand inside the loop, so each case's colour depth and contrast setting end with
        // its turn and do not reach the next one.
        ScopedGlobal<int> bpp(g_uixGlobalData.bitsPerPixel, c.bpp);
        ScopedGlobal<BOOL> hc(g_uixGlobalData.isHighContrastBlack, c.highContrast);
        vm->SetRibbonStyleValue(c.style);
        bar.SetOwn2010Look(c.rect2010);
        CUIXRibbonMainButton button;
        button.ribbonBar = &bar;
        button.rect = CRect(0, 0, 40, 40);
        button.highlighted = c.hot;
        button.pressed = c.down;
        Canvas canvas(40, 40);
        vm->OnDrawRibbonApplicationButton(&canvas.dc, &button);
        // The middle of the 40 x 40 button lies inside both the rectangle and the ellipse, so one
        // probe serves every case.
        EXPECT_EQ(c.fill, canvas.At(20, 20));
        if (c.rect2010) {
            EXPECT_EQ(c.border, canvas.At(0, 0));
            EXPECT_EQ(c.border, canvas.At(39, 20));
        } else {
            // Inside the button less 2 pixels: the corners stay, the ellipse touches x = 2 on the middle row
            // (smoothed by the draw manager above 256 colours).
            EXPECT_EQ(kWhite, canvas.At(3, 3));
            EXPECT_EQ(kWhite, canvas.At(1, 20));
            if (c.bpp > 8)
                EXPECT_NE(kWhite, canvas.At(2, 20));
            else
                EXPECT_EQ(c.border, canvas.At(2, 20));
        }
    }
    // The manager is shared, so an own colour left here would change the application button in
    // tests that run later.
    vm->SetRibbonStyleValue(-1);
    EXPECT_EQ(-1, vm->ribbonStyleValue);
}

TEST_F(RibbonLook, CategoryOutlineOpenUnderTheActiveTabWithAShadow)
{
    CUIXRibbonCategory category;
    // The tab ends at y = 0, just where the page begins. Its x range of 20 to 50 sets the gap in
    // the top line: from one pixel inside its left edge, 21, up to 47, with the line resuming at
    // 48.
    category.GetTab().rect = CRect(20, -20, 50, 0);
    Canvas canvas(100, 60);
    vm->OnDrawRibbonCategory(&canvas.dc, &category, CRect(0, 0, 100, 60));
    // The page is 98 x 58: outline on its edges, the top open from x = 21 to 47.
    EXPECT_EQ(TestColors::kBarShadow, canvas.At(0, 0));
    EXPECT_EQ(TestColors::kBarShadow, canvas.At(20, 0));
    EXPECT_EQ(TestColors::kBarFace, canvas.At(21, 0));
    EXPECT_EQ(TestColors::kBarFace, canvas.At(47, 0));
    EXPECT_EQ(TestColors::kBarShadow, canvas.At(48, 0));
    EXPECT_EQ(TestColors::kBarShadow, canvas.At(97, 30));
    EXPECT_EQ(TestColors::kBarShadow, canvas.At(50, 57));
    EXPECT_EQ(TestColors::kBarShadow, canvas.At(0, 30));
    // Only the interior is compared: the outline occupies x = 0 and 97 and y = 0 and 57, and the
    // rectangle's right and bottom bounds are exclusive.
    ExpectFill(canvas, CRect(1, 1, 97, 57), TestColors::kBarFace);
    // The shadow darkens the two columns right of it and the two rows below it.
    EXPECT_NE(kWhite, canvas.At(98, 30));
    EXPECT_NE(kWhite, canvas.At(50, 58));
    // The shadow is offset downwards, so its outer column is still untouched next to the top of
    // the page.
    EXPECT_EQ(kWhite, canvas.At(99, 1));
}

// The glyph follows the side on screen, not isLeft alone: with a right-to-left layout the left
// button gets the right triangle and the other way round.
TEST_F(RibbonLook, CategoryScrollGlyphSwappedRightToLeft)
{
    struct Case
    {
        BOOL left, rtl;
        int glyph;
    } cases[] = {{TRUE, FALSE, kGlyphLeftTriangle},
                 {FALSE, FALSE, kGlyphRightTriangle},
                 {TRUE, TRUE, kGlyphRightTriangle},
                 {FALSE, TRUE, kGlyphLeftTriangle}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << c.rtl);
        ScopedGlobal<BOOL> rtl(g_uixGlobalData.isRightToLeft, c.rtl);
        CUIXRibbonCategoryScroll scroll;
        scroll.isLeft = c.left;
        scroll.rect = CRect(0, 0, 16, 40);
        Canvas canvas(16, 40);
        vm->OnDrawRibbonCategoryScroll(&canvas.dc, &scroll);
        EXPECT_TRUE(HasGlyph(canvas, c.glyph, CRect(0, 0, 16, 39), 0));
        // The button is drawn one pixel shorter than its rectangle, 39 rows of 40, so the frame's
        // bottom line is at y = 38 and the last row stays as it was.
        ExpectFrame(canvas, CRect(0, 0, 16, 39), TestColors::kBarShadow, TestColors::kBarShadow);
        // This point lies inside the frame and clear of the triangle, so it shows the plain fill.
        // The hot button below is probed at the same place.
        EXPECT_EQ(TestColors::kBarFace, canvas.At(3, 3));
        ExpectUnchanged(canvas, CRect(0, 39, 16, 40));
    }
    CUIXRibbonCategoryScroll hot;
    hot.rect = CRect(0, 0, 16, 40);
    hot.highlighted = TRUE;
    Canvas canvas(16, 40);
    vm->OnDrawRibbonCategoryScroll(&canvas.dc, &hot);
    EXPECT_NE(TestColors::kBarFace, canvas.At(3, 3));
}

class RibbonTabs : public RibbonLook
{
protected:
    // The bar is declared before the category, so it already exists when its address is passed
    // here, and it outlives the category. Reordering the two members would break that.
    RibbonTabs() : category(&bar) { tab().rect = CRect(10, 0, 60, 30); }
    CUIXRibbonTab& tab() { return category.GetTab(); }

    // The tab is drawn 3 pixels down and 2 in from the right: (10, 3) to (58, 30).
    COLORREF Draw(Canvas& canvas, BOOL bActive, COLORREF* pText = NULL)
    {
        // The returned colour is the one for the tab's text. The look does not write the text
        // here, so callers who care about it pass pText.
        COLORREF clr = vm->OnDrawRibbonCategoryTab(&canvas.dc, &tab(), bActive);
        if (pText != NULL)
            *pText = clr;
        // The middle of the drawn width, (10 + 58) / 2 = 34, well inside the outline: the result
        // is the tab's fill, or white where the tab was not filled.
        return canvas.At(34, 15);
    }

    CUIXRibbonBar bar;
    CUIXRibbonCategory category;
};

// An active tab takes the face colour by default, the window colour when hot and the bar highlight
// when focused. A context number replaces the face with its context colour, which turns into a
// plain strong colour at 256 colours. The text colour is the same in every case.
TEST_F(RibbonTabs, ActiveTabFilledInsideItsRoundedOutline)
{
    struct Case
    {
        const char* what;
        BOOL hot, focused;
        int context, bpp;
        COLORREF fill;
    } cases[] = {
        {"plain", FALSE, FALSE, 0, 32, TestColors::kBarFace},
        {"hot", TRUE, FALSE, 0, 32, TestColors::kWindow},
        {"focused", FALSE, TRUE, 0, 32, TestColors::kBarHighlight},
        {"context 3", FALSE, FALSE, 3, 32, RGB(253, 229, 27)},
        {"context 3 at 256 colours", FALSE, FALSE, 3, 8, RGB(255, 255, 0)},
        {"context 6 at 256 colours", FALSE, FALSE, 6, 8, RGB(0, 0, 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedGlobal<int> bpp(g_uixGlobalData.bitsPerPixel, c.bpp);
        tab().highlighted = c.hot;
        tab().focused = c.focused;
        tab().contextColor = c.context;
        Canvas canvas(70, 32);
        COLORREF clrText = 0;
        EXPECT_EQ(c.fill, Draw(canvas, TRUE, &clrText));
        EXPECT_EQ(TestColors::kBarText, clrText);
        // The outline: the sides one pixel in, the top 3 pixels down; the top corners cut.
        EXPECT_EQ(TestColors::kBarShadow, canvas.At(11, 15));
        EXPECT_EQ(TestColors::kBarShadow, canvas.At(57, 15));
        EXPECT_EQ(TestColors::kBarShadow, canvas.At(34, 3));
        EXPECT_EQ(kWhite, canvas.At(10, 3));
        EXPECT_EQ(kWhite, canvas.At(10, 15));
        EXPECT_EQ(kWhite, canvas.At(34, 2));
        EXPECT_EQ(kWhite, canvas.At(59, 15));
    }
}

// An inactive tab is never filled here: hot adds the outline only, and a plain one draws nothing
// at all but still returns the text colour.
TEST_F(RibbonTabs, HotTabOutlinedOnlyAndPlainTabsUntouched)
{
    Canvas hot(70, 32);
    tab().highlighted = TRUE;
    EXPECT_EQ(kWhite, Draw(hot, FALSE));
    EXPECT_EQ(TestColors::kBarShadow, hot.At(11, 15));
    tab().highlighted = FALSE;
    Canvas plain(70, 32);
    COLORREF clrText = 0;
    Draw(plain, FALSE, &clrText);
    EXPECT_EQ(TestColors::kBarText, clrText);
    ExpectUnchanged(plain, CRect(0, 0, 70, 32));
}

// With the elements hidden no page is open under the tabs, so an active tab is left undrawn until
// its page is dropped down.
TEST_F(RibbonTabs, MinimisedRibbonShowsTheActiveTabOnlyWhileDroppedDown)
{
    bar.hideFlags = CUIXRibbonBar::hideElements;
    Canvas closed(70, 32);
    Draw(closed, TRUE);
    ExpectUnchanged(closed, CRect(0, 0, 70, 32));
    // A focused tab of a minimised ribbon counts as hot.
    tab().focused = TRUE;
    Canvas focused(70, 32);
    Draw(focused, FALSE);
    EXPECT_EQ(TestColors::kBarShadow, focused.At(11, 15));
    // Focus alone already draws an outline, so it is cleared first. The fill below then comes from
    // droppedDown only.
    tab().focused = FALSE;
    tab().droppedDown = TRUE;
    Canvas open(70, 32);
    EXPECT_EQ(TestColors::kBarFace, Draw(open, TRUE));
}

TEST_F(RibbonTabs, SquareTabsAndTheSqueezeSeparator)
{
    // Switches the shared manager to square tabs. It must be set back before the squeeze cases and
    // before other tests use the manager.
    vm->ribbonCategoryFlag = TRUE;
    Canvas square(70, 32);
    EXPECT_EQ(TestColors::kBarFace, Draw(square, TRUE));
    // Lines up the left edge, across one pixel above the top and down the right edge.
    EXPECT_EQ(TestColors::kBarShadow, square.At(10, 15));
    EXPECT_EQ(TestColors::kBarShadow, square.At(10, 2));
    EXPECT_EQ(TestColors::kBarShadow, square.At(34, 2));
    EXPECT_EQ(TestColors::kBarShadow, square.At(58, 15));
    vm->ribbonCategoryFlag = FALSE;

    // The more the tabs are squeezed, the lower the percentage handed to ScaleColor. The three
    // pairs fit 100 less half the squeeze, with 10 as the lowest value: 20 gives 90, 100 gives 50,
    // and 200 would give 0 but gives 10.
    struct Case
    {
        int squeeze, percent;
    } cases[] = {{200, 10}, {100, 50}, {20, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.squeeze);
        bar.tabSqueeze = c.squeeze;
        Canvas canvas(70, 32);
        Draw(canvas, FALSE);
        const COLORREF clr = CUIXDrawManager::ScaleColor(TestColors::kBarFace, c.percent);
        // The separator stands in the last column of the tab's rectangle, x = 60 - 1 = 59, and
        // runs its full height from y = 0 to 29, beyond the part where the tab itself is drawn.
        // The column before it stays empty.
        EXPECT_EQ(clr, canvas.At(59, 0));
        EXPECT_EQ(clr, canvas.At(59, 29));
        EXPECT_EQ(kWhite, canvas.At(58, 10));
    }
}

TEST_F(RibbonLook, ContextColoursAndCaptions)
{
    // The two tables hold the colours for context numbers 1 to 7, so number n is found at index n
    // - 1. The first is for normal displays, the second for 256 colours and for high contrast.
    const COLORREF full[7] = {RGB(255, 160, 160), RGB(239, 189, 55),  RGB(253, 229, 27), RGB(113, 190, 89),
                              RGB(128, 181, 196), RGB(114, 163, 224), RGB(214, 178, 209)};
    const COLORREF plain[7] = {RGB(255, 0, 0), RGB(255, 128, 0), RGB(255, 255, 0), RGB(0, 255, 0),
                               RGB(0, 0, 255), RGB(0, 0, 128),   RGB(255, 0, 255)};
    for (int n = 1; n <= 7; n++) {
        SCOPED_TRACE(n);
        EXPECT_EQ(full[n - 1], vm->GetRibbonContextCategoryColor(n));
        {
            // The block ends the 256 colour setting before high contrast is checked; otherwise the
            // second check would pass on the colour depth alone.
            ScopedGlobal<int> bpp(g_uixGlobalData.bitsPerPixel, 8);
            EXPECT_EQ(plain[n - 1], vm->GetRibbonContextCategoryColor(n));
        }
        ScopedGlobal<BOOL> hc(g_uixGlobalData.isHighContrastWhite, TRUE);
        EXPECT_EQ(plain[n - 1], vm->GetRibbonContextCategoryColor(n));
    }
    // Numbers on either side of the range, and negative ones, give -1, which is no valid RGB value
    // and so cannot be mistaken for a colour.
    for (int n : {0, 8, -1})
        EXPECT_EQ((COLORREF)-1, vm->GetRibbonContextCategoryColor(n));

    CUIXRibbonContextCaption caption;
    caption.rect = CRect(0, 0, 40, 10);
    // A context number, not an RGB value: 2 selects the second colour, full[1].
    caption.color = 2;
    Canvas canvas(40, 10);
    EXPECT_EQ(TestColors::kBarText, vm->OnDrawRibbonContextCaption(&canvas.dc, &caption));
    ExpectFill(canvas, CRect(0, 0, 40, 10), full[1]);
    // A number without a colour must leave the caption unpainted, not fill it with the -1 that
    // stands for no colour.
    caption.color = 9;
    Canvas none(40, 10);
    vm->OnDrawRibbonContextCaption(&none.dc, &caption);
    ExpectUnchanged(none, CRect(0, 0, 40, 10));
}

class RibbonPanels : public RibbonLook
{
protected:
    // The panel is a member of the fixture, so it is only told its parent and is not handed to the
    // category with AddPanel. Being declared last, it is destroyed before the category it points
    // to.
    RibbonPanels() : panel(_T("Clipboard")) { panel.SetParentCategory(&category); }

    CUIXRibbonBar bar;
    CUIXRibbonCategory category{&bar};
    CUIXRibbonPanel panel;
};

// The etched edge on the right is a shadow line at x = 58 with a highlight line outside it at 59.
// Inside the frame a plain panel is not filled.
TEST_F(RibbonPanels, PanelEtchedFrameTintAndFocusedCollapsedButton)
{
    const CRect rect(0, 0, 60, 40);
    Canvas plain(60, 40);
    EXPECT_EQ(TestColors::kBarText, vm->OnDrawRibbonPanel(&plain.dc, &panel, rect, CRect(0, 30, 60, 40)));
    EXPECT_EQ(TestColors::kBarHighlight, plain.At(0, 20));
    EXPECT_EQ(TestColors::kBarHighlight, plain.At(30, 0));
    EXPECT_EQ(TestColors::kBarShadow, plain.At(58, 20));
    EXPECT_EQ(TestColors::kBarHighlight, plain.At(59, 20));
    EXPECT_EQ(TestColors::kBarShadow, plain.At(30, 38));
    EXPECT_EQ(kWhite, plain.At(30, 20));

    panel.highlighted = TRUE;
    Canvas tinted(60, 40);
    vm->OnDrawRibbonPanel(&tinted.dc, &panel, rect, CRect(0, 30, 60, 40));
    // Only a change is checked, not a colour, since the tint is laid over what the canvas holds.
    // High contrast drops the tint, so there the same point stays white.
    EXPECT_NE(kWhite, tinted.At(30, 20));
    {
        ScopedGlobal<BOOL> hc(g_uixGlobalData.isHighContrastBlack, TRUE);
        Canvas untinted(60, 40);
        vm->OnDrawRibbonPanel(&untinted.dc, &panel, rect, CRect(0, 30, 60, 40));
        EXPECT_EQ(kWhite, untinted.At(30, 20));
    }

    panel.GetDefaultButton().rect = CRect(0, 0, 40, 60);
    panel.GetDefaultButton().focused = TRUE;
    // The focus highlight belongs to the collapsed state, so the test stops here if the panel does
    // not count as collapsed. The panel is still highlighted from above, which shows that focus
    // replaces the tint and also changes the returned text colour.
    ASSERT_TRUE(panel.IsCollapsed());
    Canvas focused(60, 40);
    EXPECT_EQ(TestColors::kHighlightText,
              vm->OnDrawRibbonPanel(&focused.dc, &panel, rect, CRect(0, 30, 60, 40)));
    EXPECT_EQ(TestColors::kHighlight, focused.At(30, 20));
}

TEST_F(RibbonPanels, CaptionFillAndTextEndingAtTheLaunchButton)
{
    struct Case
    {
        BOOL highlighted, highContrast, launch;
        COLORREF fill, text;
        // Where the text ends. Without a launch button that is the end of the fill, 60 - 1 - 2 =
        // 57; with one it is the button's left edge, 45.
        int right;
    } cases[] = {
        {TRUE, FALSE, FALSE, TestColors::kActiveCaption, TestColors::kCaptionText, 57},
        // The inactive caption text does not read on the inactive caption colour (2.8 to 1): black does.
        {FALSE, FALSE, FALSE, TestColors::kInactiveCaption, RGB(0, 0, 0), 57},
        {FALSE, FALSE, TRUE, TestColors::kInactiveCaption, RGB(0, 0, 0), 45},
        {TRUE, TRUE, FALSE, kWhite, TestColors::kBarText, 57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.highlighted << c.highContrast << c.launch);
        ScopedGlobal<BOOL> hc(g_uixGlobalData.isHighContrastBlack, c.highContrast);
        panel.highlighted = c.highlighted;
        // An empty rectangle stands for a panel without a launch button. The other one lies below
        // the 20 pixel caption, so only its left edge can shorten the text.
        panel.GetLaunchButton().rect = c.launch ? CRect(45, 20, 59, 34) : CRect(0, 0, 0, 0);
        Canvas canvas(60, 20);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        vm->OnDrawRibbonPanelCaption(&dc, &panel, CRect(0, 0, 60, 20));
        // Filled inside the caption less one pixel and two more at the right.
        EXPECT_EQ(c.fill, canvas.At(1, 1));
        // The last filled pixel: the fill covers x = 1 to 56 and y = 1 to 18. In the high contrast
        // case the expected fill is white, meaning that the caption is not painted at all.
        EXPECT_EQ(c.fill, canvas.At(56, 18));
        EXPECT_EQ(kWhite, canvas.At(57, 10));
        EXPECT_EQ(kWhite, canvas.At(0, 10));
        ASSERT_EQ(1u, dc.calls.size());
        EXPECT_EQ(CString(_T("Clipboard")), dc.calls[0].text);
        EXPECT_EQ(CRect(1, 1, c.right, 19), dc.calls[0].rect);
        EXPECT_EQ(0x8825u, dc.calls[0].format);
        EXPECT_EQ(c.text, dc.calls[0].color);
    }
}

// The glyph has to read on the caption behind it. A highlighted panel has light caption text and
// so a white glyph, while the inactive caption's text turns black and the glyph with it. A hot
// button uses the black glyph, and disabled wins over both with the gray one.
TEST_F(RibbonPanels, LaunchButtonGlyphByState)
{
    CUIXRibbonLaunchButton& launch = panel.GetLaunchButton();
    launch.rect = CRect(0, 0, 15, 15);
    struct Case
    {
        BOOL disabled, hot, panelHighlighted, highContrast;
        int kind;
    } cases[] = {
        // The caption texts are light: their glyph is white, unless the button is hot or disabled.
        {FALSE, FALSE, FALSE, FALSE, UIX_GLYPH_BLACK},
        {FALSE, FALSE, TRUE, FALSE, UIX_GLYPH_WHITE},
        {FALSE, TRUE, TRUE, FALSE, UIX_GLYPH_BLACK},
        {TRUE, TRUE, TRUE, FALSE, UIX_GLYPH_GRAY},
        {FALSE, TRUE, TRUE, TRUE, UIX_GLYPH_BLACK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.disabled << c.hot << c.panelHighlighted << c.highContrast);
        ScopedGlobal<BOOL> hc(g_uixGlobalData.isHighContrastBlack, c.highContrast);
        launch.disabled = c.disabled;
        launch.highlighted = c.hot;
        panel.highlighted = c.panelHighlighted;
        Canvas canvas(15, 15);
        vm->OnDrawRibbonLaunchButton(&canvas.dc, &launch, &panel);
        EXPECT_TRUE(HasGlyph(canvas, kGlyphCornerArrow, CRect(1, 1, 14, 14), c.kind));
        // The raised frame depends on hot alone, so the disabled button that is also hot is
        // expected to have it too.
        if (c.hot)
            ExpectFrame(canvas, CRect(0, 0, 15, 15), TestColors::kBarHighlight, TestColors::kBarShadow);
    }
}

// In large mode the icon is centred across, (60 - 16) / 2 = 22, with the text starting at its
// bottom, 26. Compact mode centres it both ways, (70 - 16) / 2 = 27 down, and writes no text. In a
// menu the icon sits 3 pixels from the left and the text starts 3 pixels after it, at 19 + 3 = 22.
TEST_F(RibbonPanels, CollapsedButtonInItsThreeModes)
{
    HICON hIcon = CreateSolidIcon(kRed);
    CUIXRibbonButton& button = panel.GetDefaultButton();
    button.rect = CRect(0, 0, 60, 70);
    button.SetIcons(NULL, hIcon);
    button.highlighted = TRUE;
    struct Case
    {
        const char* mode;
        BOOL intermediate, menu;
        CRect icon;
        BOOL framed;
        CRect text;
    } cases[] = {
        {"large", FALSE, FALSE, CRect(22, 10, 38, 26), FALSE, CRect(0, 26, 60, 70)},
        {"compact", TRUE, FALSE, CRect(22, 27, 38, 43), TRUE, CRect()},
        {"menu", FALSE, TRUE, CRect(3, 27, 19, 43), TRUE, CRect(22, 0, 60, 70)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        button.intermediateMode = c.intermediate;
        // Set on every turn, NULL included, so that the mode of one case does not carry over to
        // the next.
        button.SetParentMenu(c.menu ? &menuHost.bar : NULL);
        Canvas canvas(60, 70);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        vm->OnDrawRibbonDefaultPanelButton(&dc, &button);
        EXPECT_EQ(kRed, canvas.At(c.icon.left, c.icon.top));
        EXPECT_EQ(kRed, canvas.At(c.icon.right - 1, c.icon.bottom - 1));
        // The pixel left of the icon proves that the icon starts at this column and is not merely
        // covering it.
        EXPECT_NE(kRed, canvas.At(c.icon.left - 1, c.icon.top));
        if (c.framed)
            EXPECT_EQ(TestColors::kBarHighlight, canvas.At(0, 35));
        else
            EXPECT_EQ(kWhite, canvas.At(0, 35));
        // The default CRect is all zero and marks the mode without text, where no text call may be
        // recorded.
        if (c.text.IsRectNull()) {
            EXPECT_TRUE(dc.calls.empty());
            continue;
        }
        ASSERT_EQ(1u, dc.calls.size());
        EXPECT_EQ(CString(_T("Clipboard")), dc.calls[0].text);
        EXPECT_EQ(c.text, dc.calls[0].rect);
    }
    // In a menu the highlighted button is filled with the highlight.
    Canvas menu(60, 70);
    // The button still has the state of the last case, highlighted and inside the menu, so only a
    // fresh canvas is needed.
    vm->OnDrawRibbonDefaultPanelButton(&menu.dc, &button);
    EXPECT_EQ(TestColors::kHighlight, menu.At(40, 60));
    ::DestroyIcon(hIcon);
}

// The box takes its side from the height of the rectangle: 20 pixels high gives a 20 pixel square
// at the right end, x = 40 to 60, which shrinks by one pixel on each side to 41 to 59.
TEST_F(RibbonPanels, CollapsedPanelImageIsASquareBoxWithAnEmbossedArrow)
{
    Canvas canvas(60, 20);
    vm->OnDrawRibbonDefaultPanelButtonImage(&canvas.dc, &panel.GetDefaultButton(), CRect(0, 0, 60, 20), FALSE,
                                            FALSE);
    // Square at the right: (40, 0) to (60, 20), less one pixel.
    ExpectFrame(canvas, CRect(41, 1, 59, 19), TestColors::kBarShadow, TestColors::kBarShadow);
    ExpectUnchanged(canvas, CRect(0, 0, 41, 20));
    EXPECT_TRUE(HasGlyph(canvas, kGlyphDown, CRect(41, 1, 59, 19), UIX_GLYPH_BLACK));
    // The white copy one pixel lower shows under the arrow's last row.
    Canvas white(60, 20, RGB(0, 0, 0));
    // A white arrow alone on black, one pixel lower than the black one, marks the pixels the
    // embossing copy should cover.
    CUIXMenuGlyphs::DrawCentered(&white.dc, kGlyphDown, CRect(41, 2, 59, 20), UIX_GLYPH_WHITE);
    int nWhiteBelow = 0;
    // Counts the marked pixels that are white on the drawn button as well. The x range leaves out
    // the frame's columns at 41 and 58.
    for (int y = 2; y < 19; y++)
        for (int x = 42; x < 58; x++)
            nWhiteBelow += white.At(x, y) == kWhite && canvas.At(x, y) == kWhite;
    EXPECT_GT(nWhiteBelow, 0);
}

// One button passes through three states: hot on its own, hot in a menu, then disabled in a menu.
// The glyph goes from black to white to gray, so disabled wins over the highlight.
TEST_F(RibbonLook, CaptionButtonsBySystemCommand)
{
    struct Case
    {
        UINT command;
        int glyph;
    } cases[] = {{SC_CLOSE, kGlyphClose},
                 {SC_MINIMIZE, kGlyphMinimize},
                 {SC_MAXIMIZE, kGlyphMaximize},
                 {SC_RESTORE, kGlyphRestore}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        CUIXRibbonCaptionButton button(c.command, NULL);
        button.rect = CRect(0, 0, 20, 20);
        button.highlighted = TRUE;
        Canvas canvas(20, 20);
        vm->OnDrawRibbonCaptionButton(&canvas.dc, &button);
        EXPECT_TRUE(HasGlyph(canvas, c.glyph, CRect(1, 1, 19, 19), UIX_GLYPH_BLACK));
        ExpectFrame(canvas, CRect(0, 0, 20, 20), TestColors::kBarHighlight, TestColors::kBarShadow);

        // In a menu the button is filled with the highlight: a light highlight text makes the glyph white.
        button.SetParentMenu(&menuHost.bar);
        Canvas menu(20, 20);
        vm->OnDrawRibbonCaptionButton(&menu.dc, &button);
        EXPECT_TRUE(HasGlyph(menu, c.glyph, CRect(1, 1, 19, 19), UIX_GLYPH_WHITE));
        button.disabled = TRUE;
        Canvas disabled(20, 20);
        vm->OnDrawRibbonCaptionButton(&disabled.dc, &button);
        EXPECT_TRUE(HasGlyph(disabled, c.glyph, CRect(1, 1, 19, 19), UIX_GLYPH_GRAY));
    }
    {
        // Any channel of the highlight text at 128 or below keeps the glyph black.
        ScopedGlobal<COLORREF> text(g_uixGlobalData.colorHighlightText, RGB(250, 128, 250));
        CUIXRibbonCaptionButton button(SC_CLOSE, NULL);
        button.rect = CRect(0, 0, 20, 20);
        button.highlighted = TRUE;
        button.SetParentMenu(&menuHost.bar);
        Canvas canvas(20, 20);
        vm->OnDrawRibbonCaptionButton(&canvas.dc, &button);
        EXPECT_TRUE(HasGlyph(canvas, kGlyphClose, CRect(1, 1, 19, 19), UIX_GLYPH_BLACK));
    }
    // Another command: the face only, without glyph or border.
    CUIXRibbonCaptionButton other(SC_MOVE, NULL);
    other.rect = CRect(0, 0, 20, 20);
    other.highlighted = TRUE;
    Canvas canvas(20, 20);
    vm->OnDrawRibbonCaptionButton(&canvas.dc, &other);
    ExpectUnchanged(canvas, CRect(0, 0, 20, 20));
}

// The letters keep the colour the theme or the system gives while it reads on the face (4.5 to 1, 3 to 1 for a
// disabled element), else they are black or white, whichever reads better.
COLORREF ReadableKeyTipColor(COLORREF clr, COLORREF clrFace, BOOL bDisabled)
{
    // A ratio exactly at the limit still keeps the colour.
    if (ContrastRatio(clr, clrFace) >= (bDisabled ? 3.0 : 4.5))
        return clr;
    // Black wins a tie. For example, yellow text on a white face falls below the limit and turns
    // black, as white on white would have no contrast at all.
    return ContrastRatio(RGB(0, 0, 0), clrFace) >= ContrastRatio(RGB(255, 255, 255), clrFace) ? RGB(0, 0, 0)
                                                                                               : RGB(255, 255, 255);
}

TEST_F(RibbonLook, KeyTipWithTheTooltipThemeAndWithout)
{
    CUIXRibbonButton element;
    // The 4 pixel margin on the canvas leaves space to see the themed background, which reaches 2
    // pixels beyond the label.
    const CRect rect(4, 4, 36, 24);
    for (BOOL bThemed : {TRUE, FALSE}) {
        SCOPED_TRACE(bThemed);
        // The object is made only for the pass without themes and lasts until the end of that
        // pass. It has to exist before the theme handle is asked for.
        std::unique_ptr<ScopedThemes> noThemes(bThemed ? nullptr : new ScopedThemes(vm));
        HTHEME hTheme = vm->GetThemeHandle(CUIXWinXPThemeManager::themeToolTip);
        // A system without a tooltip theme cannot show the themed look, so that pass is skipped
        // rather than failed.
        if (bThemed && hTheme == NULL)
            continue;
        // The starting values are the system colours. In the themed pass each one is replaced only
        // if the theme supplies that colour, so a theme lacking one is still expected to use the
        // system's.
        COLORREF clrText = ::GetSysColor(COLOR_INFOTEXT), clrBorder = ::GetSysColor(COLOR_INFOTEXT);
        COLORREF clrDisabled = TestColors::kButtonShadow;
        if (bThemed) {
            COLORREF clr;
            if (SUCCEEDED(::GetThemeColor(hTheme, 1, 0, 3803, &clr)))
                clrText = clr;
            if (SUCCEEDED(::GetThemeColor(hTheme, 1, 0, 3804, &clr)))
                clrBorder = clr;
            if (SUCCEEDED(::GetThemeColor(hTheme, 1, 0, 3818, &clr)))
                clrDisabled = clr;
        }
        for (BOOL bDisabled : {FALSE, TRUE}) {
            element.disabled = bDisabled;
            Canvas canvas(40, 28);
            RecordingDC dc(canvas.dc.GetSafeHdc());
            vm->OnDrawRibbonKeyTip(&dc, &element, rect, _T("fp"));
            ASSERT_EQ(1u, dc.calls.size());
            EXPECT_EQ(CString(_T("FP")), dc.calls[0].text);
            EXPECT_EQ(0x25u, dc.calls[0].format);
            EXPECT_EQ(rect, dc.calls[0].rect);
            COLORREF clrFace = ::GetSysColor(COLOR_INFOBK);
            if (bThemed) {
                // A theme paints its background instead of naming one colour, so the face is drawn
                // on a canvas of its own and read at the label's centre. Reading it from the
                // tested canvas could hit a letter.
                Canvas face(40, 28);
                CRect rectBack = rect;
                rectBack.InflateRect(2, 2);
                ::DrawThemeBackground(hTheme, face.dc.GetSafeHdc(), 1, 0, rectBack, NULL);
                clrFace = face.At(rect.CenterPoint().x, rect.CenterPoint().y);
            }
            // The expected colour is worked out from the actual face, so the test holds under
            // whatever theme or colour scheme the machine uses.
            EXPECT_EQ(ReadableKeyTipColor(bDisabled ? clrDisabled : clrText, clrFace, bDisabled), dc.calls[0].color);
            ExpectFrame(canvas, rect, clrBorder, clrBorder);
            if (!bThemed) {
                EXPECT_EQ(::GetSysColor(COLOR_INFOBK), canvas.At(6, 6));
                // Without a theme nothing is drawn outside the label, whose left edge is at x = 4.
                EXPECT_EQ(kWhite, canvas.At(3, 14));
            } else {
                // The theme's background reaches 2 pixels beyond the label.
                Canvas themed(40, 28);
                CRect rectBack = rect;
                rectBack.InflateRect(2, 2);
                ::DrawThemeBackground(hTheme, themed.dc.GetSafeHdc(), 1, 0, rectBack, NULL);
                // Compares only the strips above and left of the label, y = 2 to 3 and x = 2 to 3.
                // The frame and the letters lie inside the label and would differ from the bare
                // background.
                EXPECT_TRUE(SamePixels(canvas, themed, CRect(2, 2, 38, 4)));
                EXPECT_TRUE(SamePixels(canvas, themed, CRect(2, 2, 4, 26)));
            }
        }
    }
}

TEST_F(RibbonLook, ApplicationMenuAndBackstageAreas)
{
    // The 2 pixel margin leaves room for the outer line of the frame and for checking that fills
    // stay inside the rectangle.
    const CRect rect(2, 2, 38, 28);
    Canvas frame(40, 30);
    vm->OnDrawRibbonRecentFilesFrame(&frame.dc, NULL, rect);
    ExpectFrame(frame, rect, TestColors::kBarShadow, TestColors::kBarShadow);
    // The frame is two lines thick: the shadow runs along the rectangle's own edge and the
    // highlight one pixel outside it. The inside is left for the fill, which is a separate call.
    ExpectFrame(frame, CRect(1, 1, 39, 29), TestColors::kBarHighlight, TestColors::kBarHighlight);
    ExpectUnchanged(frame, CRect(3, 3, 37, 27));

    struct Case
    {
        const char* slot;
        // The lambdas capture by reference and are called only within this test, while rect and
        // the fixture are alive.
        std::function<void(CDC*)> draw;
        COLORREF fill;
    } cases[] = {
        {"345", [&](CDC* pDC) { vm->OnFillRibbonRecentFilesArea(pDC, NULL, rect); }, TestColors::kWindow},
        {"360", [&](CDC* pDC) { vm->OnFillBackstageCommandsArea(pDC, NULL, rect); }, TestColors::kBarFace},
        {"361", [&](CDC* pDC) { vm->OnFillBackstagePageArea(pDC, NULL, rect); }, TestColors::kWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Canvas canvas(40, 30);
        c.draw(&canvas.dc);
        ExpectFill(canvas, rect, c.fill);
        ExpectUnchanged(canvas, CRect(0, 0, 40, 2));
    }

    Canvas bottom(40, 30);
    vm->OnFillRibbonMainPanelBottomBar(&bottom.dc, NULL, rect);
    // The bar begins with a vertical groove, shadow at x = 2 and highlight at x = 3, so the plain
    // face starts at x = 4.
    EXPECT_EQ(TestColors::kButtonShadow, bottom.At(2, 15));
    EXPECT_EQ(TestColors::kButtonHighlight, bottom.At(3, 15));
    ExpectFill(bottom, CRect(4, 2, 38, 28), TestColors::kButtonFace);
}

TEST_F(RibbonLook, LabelSeparatorAndLayoutValues)
{
    Canvas canvas(40, 10);
    // Draws from x = 5 up to but not including 30, one pixel high. The result is a text colour,
    // where -1 means that the look asks for none of its own.
    EXPECT_EQ((COLORREF)-1, vm->OnDrawRibbonLabelSeparator(&canvas.dc, NULL, 5, 4, 30, FALSE));
    EXPECT_EQ(TestColors::kBarShadow, canvas.At(5, 4));
    EXPECT_EQ(TestColors::kBarShadow, canvas.At(29, 4));
    EXPECT_EQ(kWhite, canvas.At(30, 4));
    EXPECT_EQ(kWhite, canvas.At(15, 5));
    {
        // Only the black high contrast scheme gives a text colour of its own. The block ends it
        // before the white scheme is tried, which must give -1 again.
        ScopedGlobal<BOOL> black(g_uixGlobalData.isHighContrastBlack, TRUE);
        EXPECT_EQ(TestColors::kButtonText, vm->OnDrawRibbonLabelSeparator(&canvas.dc, NULL, 5, 4, 30, FALSE));
    }
    ScopedGlobal<BOOL> white(g_uixGlobalData.isHighContrastWhite, TRUE);
    EXPECT_EQ((COLORREF)-1, vm->OnDrawRibbonLabelSeparator(&canvas.dc, NULL, 5, 4, 30, FALSE));

    // The base look's defaults, on which derived looks may differ. Several of these calls pass
    // NULL for the element, so the base versions must manage without one.
    EXPECT_EQ(0, vm->GetRibbonQATExtraOffset());
    EXPECT_EQ(0, vm->GetRibbonQATCaptionOffset());
    EXPECT_EQ((COLORREF)-1, vm->OnDrawRibbonButtonsGroup(&canvas.dc, NULL, CRect(0, 0, 5, 5), TRUE, TRUE, FALSE));
    EXPECT_EQ(2, vm->GetRibbonPanelMenuBorderSize(NULL));
    EXPECT_EQ(3, vm->GetRibbonTabsIndent());
    EXPECT_EQ(0, vm->GetRibbonPanelExtraMargin());
    EXPECT_FALSE(vm->IsRibbonPanelSeparatorDrawn());
    EXPECT_FALSE(vm->ReservedRibbonOption373());
    EXPECT_FALSE(vm->ReservedRibbonOption382());
    EXPECT_TRUE(vm->IsRibbonTabRowDraggable());
}

TEST_F(RibbonPanels, PanelMarginByTheCategorysMainPanel)
{
    // Both a missing category and one without a main panel get the ordinary margin of 2.
    EXPECT_EQ(2, vm->GetRibbonPanelMargin(NULL));
    EXPECT_EQ(2, vm->GetRibbonPanelMargin(&category)) << "a category of ordinary panels";
    // The application menu's category: its one panel is the main panel.
    CUIXRibbonCategory menuCategory(&bar);
    // Made with new and handed to the category, not deleted by this test. It must not be a local
    // object like the fixture's own panel.
    auto* pMainPanel = new CUIXRibbonMainPanel;
    menuCategory.AddPanel(pMainPanel);
    // The margins below depend on the category knowing this panel as its main panel, so the test
    // stops if it does not.
    ASSERT_EQ(pMainPanel, menuCategory.GetMainPanel());
    EXPECT_EQ(4, vm->GetRibbonPanelMargin(&menuCategory));
    // The settings build on each other: the main panel's margin is 4, the 2010 look brings it to
    // 2, and a backstage view, with that look still on, to 0.
    bar.SetOwn2010Look(TRUE);
    EXPECT_EQ(2, vm->GetRibbonPanelMargin(&menuCategory));
    pMainPanel->backstageView = TRUE;
    EXPECT_EQ(0, vm->GetRibbonPanelMargin(&menuCategory));
}

// A look that writes ribbon texts in capitals.
class CUpperCaseManager : public CUIXVisualManager
{
public:
    CUpperCaseManager() : CUIXVisualManager(TRUE) {}
    BOOL IsRibbonTextUpperCase() override { return TRUE; }
};

TEST_F(RibbonLook, TabTextUpperCasedWhenTheLookSaysSo)
{
    CUpperCaseManager upper;
    // The text is const and used by both managers, so a look that writes capitals has to convert a
    // copy of its own.
    const CString strText = _T("Home");
    // The cast gives both entries the same pointer type; without it the type of the braced list
    // could not be deduced. The base manager goes first and shows the text unchanged.
    for (CUIXVisualManager* pManager : {vm, (CUIXVisualManager*)&upper}) {
        Canvas canvas(60, 20);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        pManager->OnDrawRibbonTabText(&dc, NULL, &strText, CRect(0, 0, 60, 20), FALSE, TRUE);
        ASSERT_EQ(1u, dc.calls.size());
        EXPECT_EQ(CString(pManager == vm ? _T("Home") : _T("HOME")), dc.calls[0].text);
        EXPECT_EQ(0x8825u, dc.calls[0].format);
        EXPECT_EQ(CRect(0, 0, 60, 20), dc.calls[0].rect);
    }
}

} // namespace

} // namespace vm_ribbon_bar_test
