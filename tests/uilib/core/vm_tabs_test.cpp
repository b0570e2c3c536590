// The base look of tab windows: the tabs area, each tab's shape and fill in every tab style at the top and at the
// bottom, its icon, label and close button, the DC given back as it was; the tab edge line and notch, the frame
// and its colours, the active tab's colour over the area and the customize command lists.
#include "placed_tab_wnd_testing.h"
#include "UIXDrawManager.h"
#include "UIXVisualManager.h"

#include "recording_dc.h"
#include "vm_drawing_testing.h"

#include <gtest/gtest.h>

namespace vm_tabs_test {

namespace {

// Checks how the visual manager draws tab windows by reading back single pixels and by looking at
// recorded text calls. The base fixture holds a tab window with two unlabelled tabs at known
// rectangles; a test picks style and location, draws one tab on a fresh white canvas and compares
// chosen points, white meaning that nothing was painted there. A derived fixture adds a larger,
// labelled tab and an icon for the content tests. The visual manager comes from GetInstance and
// outlives a single test, so switches changed on it are set through scoped objects that put them
// back.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kTabColor = RGB(40, 160, 90);

// A tab strip of 120 x 20 at y 10 with the pages below (tabs at the top) or above (tabs at the bottom).
class TabLook : public testing::Test
{
protected:
    TabLook()
    {
        tabs.SetStrip(CRect(0, 10, 120, 30));
        tabs.SetStripHeight(20);
        // The shapes are checked without labels (their text would cover the fills).
        tabs.AddTab(_T(""));
        tabs.AddTab(_T(""));
        tabs.SetTabRect(0, CRect(10, 10, 60, 30));
        // Only 25 wide, on purpose: the slanted styles are tested on a tab too narrow to show
        // beside its neighbour, while tab 0, with 50, has room for any of the shapes.
        tabs.SetTabRect(1, CRect(70, 10, 95, 30));
    }
    // Location and page area must change together. Two rows stay free between strip and page, 30
    // and 31 with tabs at the top, 8 and 9 at the bottom, and the test of the joined active tab
    // reads just those rows.
    void Place(int nLocation)
    {
        tabs.location = nLocation;
        tabs.SetWindowArea(nLocation == CUIXBaseTabWnd::locationTop ? CRect(0, 32, 120, 40) : CRect(0, 0, 120, 8));
    }
    // Draws one tab without erasing the area first, so unpainted pixels keep the canvas colour.
    // The active state is the argument passed in and does not depend on which tab the window
    // itself holds as active.
    void Draw(CDC& dc, int iTab, BOOL bActive)
    {
        CRect rect;
        tabs.GetTabRect(iTab, rect);
        vm->OnDrawTab(&dc, rect, iTab, bActive, &tabs);
    }

    // Declared first, so it is set up before the tab window below and destroyed after it.
    VmColors colors;
    CUIXVisualManager* vm = CUIXVisualManager::GetInstance();
    CPlacedTabWnd tabs;
};

TEST_F(TabLook, TabsAreaIsBarFace)
{
    Canvas canvas(20, 10);
    vm->OnEraseTabsArea(&canvas.dc, CRect(0, 0, 20, 10), &tabs);
    ExpectFill(canvas, CRect(0, 0, 20, 10), TestColors::kBarFace);
}

TEST_F(TabLook, TrapezoidsTopAndBottomColouredWhenInactiveElseInTheWindowsBrush)
{
    // Differs from the tab's own colour, so finding it in the active tab shows that the fill came
    // from the brush selected in the DC and not from the tab.
    const COLORREF kSelectedBrush = RGB(250, 200, 0);
    tabs.SetStyle(CUIXTabWnd::styleFlat);
    tabs.SetTabBkColor(0, kTabColor);
    struct Case
    {
        int location;
        BOOL active;
        COLORREF fill;
        CPoint outside, inside;
    } cases[] = {
        {CUIXBaseTabWnd::locationTop, FALSE, kTabColor, CPoint(12, 12), CPoint(12, 28)},
        {CUIXBaseTabWnd::locationTop, TRUE, kSelectedBrush, CPoint(12, 12), CPoint(12, 28)},
        {CUIXBaseTabWnd::locationBottom, FALSE, kTabColor, CPoint(12, 28), CPoint(12, 12)},
        {CUIXBaseTabWnd::locationBottom, TRUE, kSelectedBrush, CPoint(12, 28), CPoint(12, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.location << c.active);
        Place(c.location);
        Canvas canvas(120, 40);
        CBrush brush(kSelectedBrush);
        canvas.dc.SelectObject(&brush);
        Draw(canvas.dc, 0, c.active);
        EXPECT_EQ(c.fill, canvas.At(35, 20));
        EXPECT_EQ(kWhite, canvas.At(c.outside.x, c.outside.y));
        EXPECT_EQ(c.fill, canvas.At(c.inside.x, c.inside.y));
        // The local brush is declared after the canvas and so destroyed before it. A stock brush
        // must replace it first, as GDI does not delete a brush that is still selected into a DC.
        canvas.dc.SelectStockObject(WHITE_BRUSH);
    }
}

TEST_F(TabLook, RoundedTabsAreMirroredForTabsAtTheTop)
{
    for (int nStyle : {CUIXTabWnd::styleRounded, CUIXTabWnd::styleRoundedScroll}) {
        tabs.SetStyle(nStyle);
        struct Case
        {
            int location;
            BOOL active;
            COLORREF fill;
            CPoint narrowCorner, wideCorner;
        } cases[] = {
            {CUIXBaseTabWnd::locationBottom, FALSE, TestColors::kButtonFace, CPoint(12, 28), CPoint(12, 12)},
            {CUIXBaseTabWnd::locationTop, FALSE, TestColors::kButtonFace, CPoint(12, 12), CPoint(12, 28)},
            {CUIXBaseTabWnd::locationTop, TRUE, TestColors::kWindow, CPoint(12, 12), CPoint(12, 28)},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << nStyle << c.location << c.active);
            Place(c.location);
            Canvas canvas(120, 40);
            Draw(canvas.dc, 0, c.active);
            EXPECT_EQ(c.fill, canvas.At(35, 20));
            EXPECT_EQ(c.fill, canvas.At(c.wideCorner.x, c.wideCorner.y));
            EXPECT_EQ(kWhite, canvas.At(c.narrowCorner.x, c.narrowCorner.y));
            // The sides are drawn in the bar shadow.
            EXPECT_GT(canvas.Count(TestColors::kBarShadow), 20);
        }
    }
}

TEST_F(TabLook, SlantedTabsRiseOverTheirHeightUnlessTooNarrowBesideTheirNeighbour)
{
    for (int nStyle : {CUIXTabWnd::styleSlantedColored, CUIXTabWnd::styleSlanted}) {
        SCOPED_TRACE(nStyle);
        tabs.SetStyle(nStyle);
        Place(CUIXBaseTabWnd::locationTop);
        Canvas canvas(120, 40);
        Draw(canvas.dc, 0, FALSE);
        EXPECT_EQ(TestColors::kButtonFace, canvas.At(45, 20));
        EXPECT_EQ(kWhite, canvas.At(12, 12)); // above the slant
        // The slant is as wide as the strip is high. Near the page side it has hardly moved in
        // from the left edge, so x 28 is already inside the tab on row 27, while x 12 on row 12 is
        // still above the slant.
        EXPECT_EQ(TestColors::kButtonFace, canvas.At(28, 27));

        // The second tab is 25 wide: under the first tab's slant of 20 plus 10 nothing of it would show.
        Canvas second(120, 40);
        // Wraps the second canvas's DC: drawing still lands on that canvas, and text calls are
        // also kept in a list that the test can examine.
        RecordingDC dc(second.dc.GetSafeHdc());
        Draw(dc, 1, FALSE);
        // A width of 25 is below 20 + 10, so the coloured style gives up before painting: all 4800
        // pixels stay white and no text call is made. The other slanted style has no such limit
        // here and fills the same tab.
        if (nStyle == CUIXTabWnd::styleSlantedColored) {
            EXPECT_EQ(120 * 40, second.Count(kWhite));
            EXPECT_TRUE(dc.calls.empty());
        } else {
            EXPECT_EQ(TestColors::kButtonFace, second.At(85, 20));
        }
    }
}

TEST_F(TabLook, ActiveSlantedTabShowsThePageWhite)
{
    tabs.SetStyle(CUIXTabWnd::styleSlantedColored);
    Place(CUIXBaseTabWnd::locationBottom);
    Canvas canvas(120, 40);
    Draw(canvas.dc, 0, TRUE);
    EXPECT_EQ(TestColors::kWindow, canvas.At(45, 20));
    EXPECT_EQ(kWhite, canvas.At(12, 28)); // mirrored: the slant rises towards the bottom
}

TEST_F(TabLook, ThreeDOutlineWithAndWithoutTheOuterLine)
{
    tabs.SetStyle(CUIXTabWnd::style3D);
    struct Case
    {
        int location;
        BOOL outerLine;
        COLORREF left, right, innerRight;
    } cases[] = {
        {CUIXBaseTabWnd::locationTop, TRUE, TestColors::kBarHighlight, TestColors::kBarDarkShadow,
         TestColors::kBarShadow},
        {CUIXBaseTabWnd::locationBottom, TRUE, TestColors::kBarHighlight, TestColors::kBarDarkShadow,
         TestColors::kBarShadow},
        {CUIXBaseTabWnd::locationTop, FALSE, TestColors::kBarShadow, TestColors::kBarShadow, TestColors::kBarShadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.location << c.outerLine);
        // The switch belongs to the shared visual manager, so it is held for one pass of the loop
        // only and then put back.
        ScopedGlobal<BOOL> outer(vm->tab3DOuterLine, c.outerLine);
        Place(c.location);
        Canvas canvas(120, 40);
        Draw(canvas.dc, 0, FALSE);
        EXPECT_EQ(c.left, canvas.At(10, 20));
        EXPECT_EQ(c.right, canvas.At(60, 20));
        EXPECT_EQ(c.innerRight, canvas.At(59, 20));
        // Without a colour and without the always-fill flag the tab keeps the area's background.
        EXPECT_EQ(kWhite, canvas.At(35, 20));
    }
}

TEST_F(TabLook, ColouredInactiveThreeDTabIsFilledAndOutlinedInShadesOfItsColour)
{
    tabs.SetStyle(CUIXTabWnd::style3DScroll);
    tabs.SetTabBkColor(0, kTabColor);
    Place(CUIXBaseTabWnd::locationTop);
    Canvas canvas(120, 40);
    Draw(canvas.dc, 0, FALSE);
    EXPECT_EQ(kTabColor, canvas.At(35, 20));
    // The outline is derived from the tab's colour with a different scale for each side: 120 on
    // the left, 95 on the right.
    EXPECT_EQ(CUIXDrawManager::ScaleColor(kTabColor, 120), canvas.At(10, 20));
    EXPECT_EQ(CUIXDrawManager::ScaleColor(kTabColor, 95), canvas.At(60, 20));
    // At 8 bits per pixel the outline keeps the bar colours.
    ScopedGlobal<int> depth(g_uixGlobalData.bitsPerPixel, 8);
    Canvas palette(120, 40);
    Draw(palette.dc, 0, FALSE);
    EXPECT_EQ(TestColors::kBarHighlight, palette.At(10, 20));
}

TEST_F(TabLook, AlwaysFillFillsInactiveTabsInButtonFace)
{
    tabs.SetStyle(CUIXTabWnd::style3D);
    Place(CUIXBaseTabWnd::locationTop);
    // The outline test above finds the same pixel of an uncoloured, inactive 3D tab still white;
    // this switch alone makes the difference.
    ScopedGlobal<BOOL> fill(vm->alwaysFillTab, TRUE);
    Canvas canvas(120, 40);
    Draw(canvas.dc, 0, FALSE);
    EXPECT_EQ(TestColors::kButtonFace, canvas.At(35, 20));
}

TEST_F(TabLook, TheActiveTabIsJoinedToItsPage)
{
    tabs.SetStyle(CUIXTabWnd::style3D);
    struct Case
    {
        int location;
        COLORREF tab, join;
        int y1, y2;
    } cases[] = {
        {CUIXBaseTabWnd::locationTop, (COLORREF)-1, TestColors::kBarFace, 30, 31},
        {CUIXBaseTabWnd::locationBottom, (COLORREF)-1, TestColors::kBarFace, 8, 9},
        {CUIXBaseTabWnd::locationTop, kTabColor, kTabColor, 30, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        // The tab window is kept from case to case, so the colour is set every time, and -1
        // removes one left by an earlier case.
        tabs.SetTabBkColor(0, c.tab);
        Place(c.location);
        Canvas canvas(120, 40);
        Draw(canvas.dc, 0, TRUE);
        EXPECT_EQ(c.join, canvas.At(35, c.y1));
        EXPECT_EQ(c.join, canvas.At(35, c.y2));
    }
}

TEST_F(TabLook, ColourStripOfAStripStyleTabIsASixthOfItsHeightAtLeastThree)
{
    tabs.SetStyle(CUIXTabWnd::styleColorStrip);
    tabs.SetTabBkColor(0, kTabColor);
    struct Case
    {
        int location, height, stripTop, stripRows;
    } cases[] = {
        {CUIXBaseTabWnd::locationTop, 30, 0, 5},
        {CUIXBaseTabWnd::locationTop, 12, 0, 3},
        {CUIXBaseTabWnd::locationBottom, 30, 25, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.location << c.height);
        Place(c.location);
        tabs.SetTabRect(0, CRect(10, 0, 60, c.height));
        Canvas canvas(120, 40);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        Draw(dc, 0, FALSE);
        // The strip keeps two pixels clear on both sides, x 12 to 58 in a tab from 10 to 60, so x
        // 11 is still white. The row next to the strip, on the tab's inner side, is white too.
        ExpectFill(canvas, CRect(12, c.stripTop, 58, c.stripTop + c.stripRows), kTabColor);
        EXPECT_EQ(kWhite, canvas.At(11, c.stripTop));
        EXPECT_EQ(kWhite, canvas.At(35, c.stripTop == 0 ? c.stripRows : c.stripTop - 1));
        // An empty label still produces one text call, and its rectangle shows the space left for
        // text: it starts below the strip at the top, or ends above it at the bottom.
        ASSERT_EQ(1u, dc.calls.size());
        if (c.location == CUIXBaseTabWnd::locationTop)
            EXPECT_EQ(c.stripRows, dc.calls[0].rect.top);
        else
            EXPECT_EQ(c.height - c.stripRows, dc.calls[0].rect.bottom);
    }
}

// Returns an icon that the caller must free with DestroyIcon. A uniform picture makes any pixel of
// it easy to recognise on the canvas, whichever way up the rows are stored.
HICON CreateRedIcon(int nSize)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = nSize;
    bmi.bmiHeader.biHeight = nSize;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    HBITMAP hColor = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    // The upper byte is the alpha value, so each pixel is opaque red.
    for (int i = 0; i < nSize * nSize; i++)
        static_cast<DWORD*>(pBits)[i] = 0xFFFF0000;
    HBITMAP hMask = ::CreateBitmap(nSize, nSize, 1, 1, NULL);
    ICONINFO info = {TRUE, 0, 0, hMask, hColor};
    // CreateIconIndirect makes its own copies of both bitmaps, so they are deleted right after the
    // call.
    HICON hIcon = ::CreateIconIndirect(&info);
    ::DeleteObject(hColor);
    ::DeleteObject(hMask);
    return hIcon;
}

class TabContent : public TabLook
{
protected:
    TabContent()
    {
        // The base constructor has already added both tabs. This one only changes tab 0, giving it
        // a rectangle of 100 x 30 with room for a 16 x 16 icon, a label and a close button.
        tabs.SetStyle(CUIXTabWnd::style3D);
        Place(CUIXBaseTabWnd::locationTop);
        tabs.SetImageSize(CSize(16, 16));
        tabs.SetTabRect(0, CRect(10, 10, 110, 40));
        tabs.SetTabLabel(0, _T("First"));
    }
    ~TabContent() override { ::DestroyIcon(icon); }
    // Owned by the fixture, which gtest builds anew for each test, so every content test has its
    // own icon even when it does not use one.
    HICON icon = CreateRedIcon(16);
};

TEST_F(TabContent, IconAtTheLeftMarginAndTheLabelAfterIt)
{
    tabs.SetTabHicon(0, icon);
    Canvas canvas(120, 50);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    vm->OnDrawTabContent(&dc, CRect(10, 10, 110, 40), 0, FALSE, &tabs, (COLORREF)-1);
    // The icon starts 4 pixels inside the tab, at x 14, and is centred in the height of 30: (30 -
    // 16) / 2 = 7, so its top is at 17. The second point, (29, 32), is its last pixel, and x 13
    // and 30 beside it stay white.
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(14, 17));
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(29, 32));
    EXPECT_EQ(kWhite, canvas.At(13, 20));
    EXPECT_EQ(kWhite, canvas.At(30, 20));
    ASSERT_EQ(1u, dc.calls.size());
    EXPECT_EQ(_T("First"), dc.calls[0].text);
    // The label begins 2 pixels after the icon's end at 30 and keeps the tab's full height,
    // leaving the vertical centring to the text flags.
    EXPECT_EQ(CRect(32, 10, 110, 40), dc.calls[0].rect);
    EXPECT_EQ((UINT)(DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS), dc.calls[0].format);
}

TEST_F(TabContent, LabelFlagsByStyleAndTabWindowSwitches)
{
    struct Case
    {
        int style;
        BOOL noPrefix, upperCase;
        LPCTSTR text;
        UINT format;
    } cases[] = {
        {CUIXTabWnd::style3D, TRUE, FALSE, _T("First"),
         DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX},
        {CUIXTabWnd::styleSlantedColored, FALSE, TRUE, _T("FIRST"),
         DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_CENTER},
        {CUIXTabWnd::styleFlat, TRUE, TRUE, _T("FIRST"), DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        tabs.SetStyle(c.style);
        tabs.labelsNoPrefix = c.noPrefix;
        tabs.upperCaseLabels = c.upperCase;
        Canvas canvas(120, 50);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        vm->OnDrawTabContent(&dc, CRect(10, 10, 110, 40), 0, FALSE, &tabs, (COLORREF)-1);
        ASSERT_EQ(1u, dc.calls.size());
        // Upper case shows in the text handed to the DC, so it is checked there and not on pixels.
        EXPECT_EQ(c.text, dc.calls[0].text);
        EXPECT_EQ(c.format, dc.calls[0].format);
    }
}

TEST_F(TabContent, TheCloseButtonEndsTheLabelAndATooNarrowTabShowsNothing)
{
        // The button is given as highlighted, so its frame and fill are painted and can be checked
        // as well as its effect on the label.
        tabs.SetTabCloseButton(0, CRect(90, 17, 105, 32), TRUE, FALSE);
    Canvas canvas(120, 50);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    vm->OnDrawTabContent(&dc, CRect(10, 10, 110, 40), 0, FALSE, &tabs, (COLORREF)-1);
    ASSERT_EQ(1u, dc.calls.size());
    // Without the button the text would run to the tab's edge at 110, as in the icon test; here it
    // stops at the button's left side.
    EXPECT_EQ(90, dc.calls[0].rect.right);
    // The highlighted close button: raised frame on the bar face.
    ExpectFrame(canvas, CRect(90, 17, 105, 32), TestColors::kBarHighlight, TestColors::kBarDarkShadow);
    EXPECT_EQ(TestColors::kBarFace, canvas.At(91, 18));

    tabs.SetCloseMode(0);
    tabs.SetTabHicon(0, icon);
    // The list grows with every draw, so the call from the first half has to go before checking
    // that none is added.
    dc.calls.clear();
    // In a tab from 10 to 33 the icon would end at 30 and the label begin at 32, which leaves one
    // pixel for text. No text call is made then.
    vm->OnDrawTabContent(&dc, CRect(10, 10, 33, 40), 0, FALSE, &tabs, (COLORREF)-1);
    EXPECT_TRUE(dc.calls.empty());
}

// A look that notes which tab is being drawn when it is asked for a text colour.
class CTabNotingManager : public CUIXVisualManager
{
public:
    CTabNotingManager() : CUIXVisualManager(TRUE) {}
    // Called in the middle of drawing, which makes it a place to read the index while it is set.
    // The answer -1 names no colour, as in the base look, so the tab's own text colour stays in
    // force.
    COLORREF GetTabTextColor(const CUIXBaseTabWnd*, int, BOOL) override
    {
        seen = drawingTab;
        return (COLORREF)-1;
    }
    // Starts at a value that is neither a tab index nor the -1 held between drawings, so a slot
    // that was never called can be told apart.
    int seen = -2;
};

TEST_F(TabContent, DrawingATabGivesTheDCBackAsItWasAndNotesTheTabMeanwhile)
{
    tabs.SetTabTextColor(0, RGB(0, 0, 180));
    CTabNotingManager manager;
    Canvas canvas(120, 50);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    // The tab reaches to (110, 40), beyond this clip of 100 x 35, so the test would notice drawing
    // that replaced the caller's clip with the tab's rectangle instead of cutting within it.
    dc.IntersectClipRect(0, 0, 100, 35);
    dc.SetTextColor(RGB(1, 1, 1));
    manager.OnDrawTab(&dc, CRect(10, 10, 110, 40), 0, TRUE, &tabs);
    EXPECT_EQ(0, manager.seen);
    // The index goes back to -1 once the tab is drawn; it names a tab only during the call.
    EXPECT_EQ(-1, manager.drawingTab);
    ASSERT_EQ(1u, dc.calls.size());
    EXPECT_EQ(RGB(0, 0, 180), dc.calls[0].color);
    // Checked at the moment of the text call, while the clip box read below shows the state after
    // the call has returned.
    EXPECT_EQ(CRect(0, 0, 100, 35), dc.calls[0].clip);
    CRect rectClip;
    dc.GetClipBox(rectClip);
    EXPECT_EQ(CRect(0, 0, 100, 35), rectClip);
    EXPECT_EQ(RGB(1, 1, 1), dc.GetTextColor());
}

TEST_F(TabLook, SmallButtonsOfTabWindows)
{
    struct Case
    {
        BOOL highlighted, pressed;
        COLORREF topLeft, bottomRight, corner;
    } cases[] = {
        {FALSE, FALSE, kWhite, kWhite, kWhite},
        {TRUE, FALSE, TestColors::kBarHighlight, TestColors::kBarDarkShadow, TestColors::kBarFace},
        {TRUE, TRUE, TestColors::kBarDarkShadow, TestColors::kBarHighlight, TestColors::kBarFace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.highlighted << c.pressed);
        for (BOOL bPinned : {FALSE, TRUE}) {
            Canvas canvas(21, 21);
            vm->OnDrawTabPinButton(&canvas.dc, CRect(0, 0, 21, 21), &tabs, bPinned, c.highlighted, c.pressed, FALSE);
            ExpectFrame(canvas, CRect(0, 0, 21, 21), c.topLeft, c.bottomRight);
            EXPECT_EQ(c.corner, canvas.At(1, 1));
            // The pixel at (2, 2) serves as background, so the count of differing pixels works on
            // the white canvas and on the filled button alike.
            EXPECT_GT(CountOther(canvas, CRect(2, 2, 19, 19), canvas.At(2, 2)), 4); // the pin glyph
        }
    }

    Canvas fill(10, 10);
    vm->OnFillTabButton(&fill.dc, CRect(0, 0, 10, 10), NULL, &tabs);
    ExpectFill(fill, CRect(0, 0, 10, 10), TestColors::kBarFace);

    for (UINT uiState : {0u, (UINT)ODS_SELECTED}) {
        Canvas canvas(30, 20);
        CRect rect(0, 0, 30, 20);
        // The rectangle is passed by reference and comes back as the space for the content.
        // Raised, it loses 2 pixels on each side; pressed, it loses 2 more at the left and top,
        // which moves the content right and down.
        vm->OnDrawTabButtonBorder(&canvas.dc, rect, NULL, uiState, &tabs);
        if (uiState) {
            ExpectFrame(canvas, CRect(0, 0, 30, 20), TestColors::kBarDarkShadow, TestColors::kBarHighlight);
            EXPECT_EQ(CRect(4, 4, 28, 18), rect);
        } else {
            ExpectFrame(canvas, CRect(0, 0, 30, 20), TestColors::kBarHighlight, TestColors::kBarDarkShadow);
            EXPECT_EQ(CRect(2, 2, 28, 18), rect);
        }
    }
}

// ---- Tab edges, frames and command lists ----

TEST_F(TabLook, EdgeStripAndLine)
{
    const COLORREF kPen = RGB(200, 0, 100);
    CBrush brush(RGB(0, 100, 0));
    CPen pen(PS_SOLID, 1, kPen);
    Canvas canvas(40, 20);
    // A horizontal edge has its line on the first row, y 5, with the brush filling below; the
    // vertical edge further down has it on the first column, x 5.
    vm->OnFillTabEdge(&canvas.dc, &tabs, FALSE, CRect(0, 5, 40, 15), &brush, &pen);
    EXPECT_EQ(kPen, canvas.At(20, 5));
    EXPECT_EQ(RGB(0, 100, 0), canvas.At(20, 10));
    Canvas vertical(40, 20);
    vm->OnFillTabEdge(&vertical.dc, &tabs, TRUE, CRect(5, 0, 15, 20), NULL, &pen);
    EXPECT_EQ(kPen, vertical.At(5, 10));
    EXPECT_EQ(kWhite, vertical.At(10, 10)); // no brush: not filled
}

TEST_F(TabLook, EdgeLineIsStraightWithoutANotchAndDipsUnderOne)
{
    for (int nLocation : {CUIXBaseTabWnd::locationTop, CUIXBaseTabWnd::locationBottom}) {
        SCOPED_TRACE(nLocation);
        Place(nLocation);
        const BOOL bTop = nLocation == CUIXBaseTabWnd::locationTop;
        const CRect rectEdge(0, 0, 100, 10);
        // The line runs two pixels in from the page side of the band of 10: 10 - 2 = 8 with tabs
        // at the top, 0 + 2 = 2 at the bottom.
        const int y = bTop ? 8 : 2;

        Canvas straight(100, 10);
        // An empty rectangle means no notch, so the line must cover the full width without a
        // break.
        vm->OnDrawTabEdgeArrow(&straight.dc, &tabs, rectEdge, 5, CRect(0, 0, 0, 0));
        ExpectFill(straight, CRect(0, y, 100, y + 1), TestColors::kBarShadow);

        // Size 5: f = 2, the V from x 48 to 51 under the notch's centre 50, its tip 3 pixels from the line.
        Canvas notched(100, 10);
        vm->OnDrawTabEdgeArrow(&notched.dc, &tabs, rectEdge, 5, CRect(40, 0, 60, 10));
        ExpectFill(notched, CRect(0, y, 48, y + 1), TestColors::kBarShadow);
        ExpectFill(notched, CRect(52, y, 100, y + 1), TestColors::kBarShadow);
        EXPECT_EQ(kWhite, notched.At(50, y));
        // The notch points away from the line into the band. At the top it goes from row 8 up to
        // row 5, leaving row 4 white; at the bottom from row 2 down to row 5, leaving row 6 white.
        EXPECT_NE(kWhite, notched.At(50, bTop ? y - 3 : y + 3));
        EXPECT_EQ(kWhite, notched.At(50, bTop ? y - 4 : y + 4));
    }
}

TEST_F(TabLook, FrameColoursOfPropertySheetTabsInAndOutOfVisualManagerMode)
{
    struct Case
    {
        BOOL dialogColors, vmMode;
        int style;
        COLORREF dark, black, highlight, face, darkShadow, light;
        CBrush* face_brush;
    } cases[] = {
        {TRUE, FALSE, CUIXTabWnd::style3D, TestColors::kButtonShadow, TestColors::kButtonText,
         TestColors::kButtonHighlight, TestColors::kButtonFace, TestColors::kDarkShadow, TestColors::k3DLight,
         &g_uixGlobalData.brushButtonFace},
        {TRUE, TRUE, CUIXTabWnd::style3D, TestColors::kBarShadow, TestColors::kBarText,
         TestColors::kBarHighlight, TestColors::kButtonFace, TestColors::kBarDarkShadow, TestColors::kBarLight,
         &g_uixGlobalData.brushBarFace},
        {FALSE, FALSE, CUIXTabWnd::styleSlanted, TestColors::kBarShadow, TestColors::kBarText,
         TestColors::kBarShadow, TestColors::kBarFace, TestColors::kBarDarkShadow, TestColors::kBarLight,
         &g_uixGlobalData.brushBarFace},
        {TRUE, FALSE, CUIXTabWnd::styleSlanted, TestColors::kButtonShadow, TestColors::kButtonText,
         TestColors::kButtonShadow, TestColors::kButtonFace, TestColors::kDarkShadow, TestColors::k3DLight,
         &g_uixGlobalData.brushButtonFace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dialogColors << c.vmMode << c.style);
        tabs.dialogColors = c.dialogColors;
        tabs.visualManagerMode = c.vmMode;
        tabs.SetStyle(c.style);
        COLORREF dark, black, highlight, face, darkShadow, light;
        CBrush *pFace = NULL, *pBlack = NULL;
        vm->GetTabFrameColors(&tabs, dark, black, highlight, face, darkShadow, light, pFace, pBlack);
        EXPECT_EQ(c.dark, dark);
        EXPECT_EQ(c.black, black);
        EXPECT_EQ(c.highlight, highlight);
        EXPECT_EQ(c.face, face);
        EXPECT_EQ(c.darkShadow, darkShadow);
        EXPECT_EQ(c.light, light);
        // Compared by address: the brushes returned are the shared global ones, so a caller must
        // not delete them.
        EXPECT_EQ(c.face_brush, pFace);
        EXPECT_EQ(&g_uixGlobalData.brushDarkShadow, pBlack);
    }

    // The coloured style takes the active tab's colour for its face.
    tabs.SetStyle(CUIXTabWnd::styleSlantedColored);
    // The dialog switches still have the values of the last case above, where the face was the
    // button face, so the tab's colour here shows that the active tab takes precedence.
    tabs.SetActiveTab(1);
    tabs.SetTabBkColor(1, kTabColor);
    COLORREF dark, black, highlight, face, darkShadow, light;
    CBrush *pFace = NULL, *pBlack = NULL;
    vm->GetTabFrameColors(&tabs, dark, black, highlight, face, darkShadow, light, pFace, pBlack);
    EXPECT_EQ(kTabColor, face);
}

TEST_F(TabLook, FrameAndItsLineAtTheStripSide)
{
    const COLORREF kFrame = RGB(90, 0, 90), kPen = RGB(0, 0, 250);
    CPen pen(PS_SOLID, 1, kPen);
    struct Case
    {
        int location, style;
        BOOL keepBorder;
        int y, lastX;
    } cases[] = {
        {CUIXBaseTabWnd::locationTop, CUIXTabWnd::style3D, FALSE, 0, 96},
        {CUIXBaseTabWnd::locationBottom, CUIXTabWnd::style3D, FALSE, 49, 96},
        {CUIXBaseTabWnd::locationTop, CUIXTabWnd::style3D, TRUE, 0, 98},
        {CUIXBaseTabWnd::locationTop, CUIXTabWnd::styleSlantedColored, FALSE, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.location << c.style << c.keepBorder);
        tabs.location = c.location;
        tabs.SetStyle(c.style);
        tabs.keepBorder = c.keepBorder;
        Canvas canvas(100, 50);
        vm->OnDrawTabFrame(&canvas.dc, &tabs, CRect(0, 0, 100, 50), kFrame, &pen);
        // The side away from the strip has the frame colour in each case; the pen's line belongs
        // on the strip's side only.
        EXPECT_EQ(kFrame, canvas.At(50, c.y == 0 ? 49 : 0));
        if (c.lastX < 0) {
            EXPECT_EQ(kFrame, canvas.At(50, 0));
            continue;
        }
        EXPECT_EQ(kPen, canvas.At(1, c.y));
        EXPECT_EQ(kPen, canvas.At(c.lastX, c.y));
        EXPECT_EQ(kFrame, canvas.At(c.lastX + 1, c.y));
    }
}

TEST_F(TabLook, TabsAreaInTheActiveTabsColour)
{
    Canvas canvas(20, 10);
    EXPECT_FALSE(vm->OnFillTabsAreaWithActiveColor(&canvas.dc, CRect(0, 0, 20, 10), &tabs)); // no active tab
    tabs.SetActiveTab(0);
    EXPECT_FALSE(vm->OnFillTabsAreaWithActiveColor(&canvas.dc, CRect(0, 0, 20, 10), &tabs));
    // Both refusals, for no active tab and for an active tab without a colour, must leave the area
    // untouched, so that a caller can fall back on another fill.
    EXPECT_EQ(20 * 10, canvas.Count(kWhite));
    tabs.SetTabBkColor(0, kTabColor);
    EXPECT_TRUE(vm->OnFillTabsAreaWithActiveColor(&canvas.dc, CRect(0, 0, 20, 10), &tabs));
    ExpectFill(canvas, CRect(0, 0, 20, 10), kTabColor);

    // Tab 0 has a colour by now, yet the answer is no until the colour strip style is set. Tab 1
    // shows that the style alone is not enough either.
    EXPECT_FALSE(vm->HasTabOwnColor(&tabs, 0));
    tabs.SetStyle(CUIXTabWnd::styleColorStrip);
    EXPECT_TRUE(vm->HasTabOwnColor(&tabs, 0));
    EXPECT_FALSE(vm->HasTabOwnColor(&tabs, 1));
}

// Fixes the answers a look inherits when it does not override them; changing one here changes each
// derived look that relies on it.
TEST_F(TabLook, OptionsOfTheBaseLook)
{
    EXPECT_FALSE(vm->IsTabHotTracking());
    EXPECT_FALSE(vm->IsTabHotTrackingForced());
    EXPECT_EQ((COLORREF)-1, vm->GetTabTextColor(&tabs, 0, TRUE));
    EXPECT_EQ(0, vm->GetTabHorzOffset(&tabs));
    EXPECT_EQ(2, vm->GetTabsAreaHorzMargin(&tabs));
    EXPECT_EQ((COLORREF)-1, vm->GetActiveTabBackColor(&tabs));
    EXPECT_EQ(-1, vm->GetMDITabsBordersSize());
    EXPECT_TRUE(vm->IsTabEdgeLineDrawn());
    EXPECT_EQ(-1, vm->GetDockingTabsBordersSize());
    EXPECT_TRUE(vm->IsDockingTabsFlatEdge());
    EXPECT_FALSE(vm->IsDockingCaptionUpperCase());
    EXPECT_FALSE(vm->IsActiveDockingTabHighlighted());
    EXPECT_FALSE(vm->IsRibbonTextUpperCase());
    EXPECT_EQ(0, vm->GetTabExtraHeight(&tabs));
    EXPECT_EQ(-1, vm->GetTabTextMargin(&tabs, 5));
    EXPECT_EQ(CSize(0, 0), vm->GetButtonExtraBorder());
    EXPECT_EQ(CSize(0, 0), vm->GetCaptionButtonExtraBorder());
    EXPECT_EQ(TestColors::kBarShadow, vm->GetTabEdgeColor(&tabs));
}

TEST_F(TabLook, CommandListItemsAndTheirSubMenuArrow)
{
    Canvas plain(40, 16);
    // The fill also returns the text colour for the item, which differs between the plain and the
    // selected state.
    EXPECT_EQ(TestColors::kBarText, vm->OnFillCommandsListItem(&plain.dc, CRect(0, 0, 40, 16), FALSE));
    ExpectFill(plain, CRect(0, 0, 40, 16), TestColors::kBarFace);

    // Selected: highlight with an inverted dotted frame one pixel in.
    Canvas selected(40, 16);
    EXPECT_EQ(TestColors::kHighlightText, vm->OnFillCommandsListItem(&selected.dc, CRect(0, 0, 40, 16), TRUE));
    // The frame inverts what lies under it, so each part is 255 less the matching part of the
    // highlight colour.
    const COLORREF kInverted = RGB(255, 255 - 90, 255 - 200);
    EXPECT_EQ(TestColors::kHighlight, selected.At(0, 0));
    EXPECT_EQ(TestColors::kHighlight, selected.At(20, 8));
    int nInverted = 0;
    for (int x = 1; x < 39; x++)
        nInverted += selected.At(x, 1) == kInverted;
    // Row 1 has 38 pixels in the loop and a dotted line inverts about half of them. The limits
    // rule out both a missing frame, with 0, and a solid one, with 38.
    EXPECT_GT(nInverted, 10);
    EXPECT_LT(nInverted, 30);

    for (BOOL bSelected : {FALSE, TRUE}) {
        // Mid-grey, so that the black glyph and the white one of the selected item both stand out
        // from the background.
        Canvas arrow(40, 16, RGB(128, 128, 128));
        vm->OnDrawMenuArrowInCommandsList(&arrow.dc, CRect(0, 0, 40, 16), bSelected);
        // The arrow's box is as wide as a glyph and ends at the item's right edge. Just left of it
        // a shadow and a highlight column side by side form the separator.
        const int xBox = 40 - CUIXMenuGlyphs::GetGlyphSize().cx;
        EXPECT_EQ(TestColors::kButtonShadow, arrow.At(xBox - 3, 5));
        EXPECT_EQ(TestColors::kButtonHighlight, arrow.At(xBox - 2, 5));
        Canvas glyph(40, 16, RGB(128, 128, 128));
        CUIXMenuGlyphs::DrawCentered(&glyph.dc, 14, CRect(xBox, 0, 40, 16),
                                     bSelected ? UIX_GLYPH_WHITE : UIX_GLYPH_BLACK);
        // Makes sure that the reference really holds a glyph; otherwise two blank boxes would
        // compare as equal below.
        EXPECT_GT(CountOther(glyph, CRect(xBox, 0, 40, 16), RGB(128, 128, 128)), 3);
        EXPECT_TRUE(SamePixels(arrow, glyph, CRect(xBox, 0, 40, 16)));
    }
}

} // namespace

} // namespace vm_tabs_test
