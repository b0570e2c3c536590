// Button drawing and sizing into 32-bit DIB sections: the image in its normal, pressed and disabled places,
// face and border states through a look that records them, and the sizes of the layouts (text widths are
// measured here with the same DC, never read from pixels).
#include "UIXGlobalData.h"
#include "UIXToolBar.h"
#include "UIXToolBarImages.h"
#include "UIXToolbarButton.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "toolbars_testing.h"

#include <memory>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace button_draw_test {

namespace {

const UINT kCmd = 4400;
const COLORREF kImageColor = RGB(0, 160, 0);
// Indexed by the state passed to OnFillButtonInterior: 0 for a normal face, 1 for pressed or
// checked, 2 for highlighted. A state outside 0 to 2 would read past the array.
const COLORREF kFaceColors[3] = {RGB(230, 230, 230), RGB(200, 60, 60), RGB(60, 60, 200)};

// A look that fills button faces in one colour per state and records the face and border states asked for.
class CRecordingLook : public CUIXVisualManager
{
    // The manager creates the look from its runtime class, which needs this macro and a
    // constructor without arguments.
    DECLARE_DYNCREATE(CRecordingLook)
public:
    CRecordingLook() { shadowHighlightedImage = FALSE; }

    // The state is kept in two ways, in the list and as a solid colour, so a test can check either
    // the calls or a pixel of the face.
    void OnFillButtonInterior(CDC* pDC, CUIXToolbarButton*, CRect rect, int state) override
    {
        faces.push_back(state);
        pDC->FillSolidRect(rect, kFaceColors[state]);
    }
    // Nothing is drawn, so border lines cannot disturb the pixels the image tests read.
    void OnDrawButtonBorder(CDC*, CUIXToolbarButton*, CRect, int state) override { borders.push_back(state); }
    // The width of 4 reappears in the text-only size once ExtraSize is set; the height of 2 does
    // not, as that button stays 22 high.
    CSize GetButtonExtraBorder() const override { return CSize(4, 2); }

    // Static because the tests never hold a pointer to the look; they read the lists through the
    // class.
    static std::vector<int> faces;
    static std::vector<int> borders;
};
IMPLEMENT_DYNCREATE(CRecordingLook, CUIXVisualManager)
std::vector<int> CRecordingLook::faces;
std::vector<int> CRecordingLook::borders;

// SetUp installs the recording look and loads two images; Draw then runs a button through them,
// and the tests read either the canvas or the look's lists.
class ButtonDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CRecordingLook)));
        CUIXVisualManager::GetInstance();
        // The lists outlive a single test, so they are emptied once the look is in place.
        CRecordingLook::faces.clear();
        CRecordingLook::borders.clear();
        // A strip of two solid 16 x 15 images.
        Canvas strip(32, 15, kImageColor);
        // The strip gets a bitmap handle of its own, which the test deletes after adding it to the
        // images.
        HBITMAP hStrip = (HBITMAP)::CopyImage(strip.bitmap.GetSafeHandle(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        // The image size has to be known before the strip is added, since it decides the split: 32
        // / 16 gives the two images checked below.
        ASSERT_TRUE(images.SetImageSize(CSize(16, 15)));
        ASSERT_GE(images.AddBitmap(hStrip), 0);
        ::DeleteObject(hStrip);
        ASSERT_EQ(2, images.GetCount());
    }
    void TearDown() override
    {
        // The mode is a static of the toolbar class and would otherwise reach later tests.
        CUIXToolBar::CustomizeMode = FALSE;
        CUIXVisualManager::SetManagerClass(NULL);
    }

    // Draws the button into a fresh 23 x 22 canvas at (0, 0) with the strip prepared.
    void Draw(CUIXToolbarButton& button, Canvas& canvas, BOOL bCustomize = FALSE, BOOL bHighlight = FALSE,
              BOOL bGrayDisabled = TRUE)
    {
        UIX_IMAGE_DRAW_STATE state;
        // A failed ASSERT leaves only this helper, not the calling test, so code after a Draw call
        // still runs.
        ASSERT_TRUE(images.BeginDraw(state));
        button.OnDraw(&canvas.dc, CRect(0, 0, 23, 22), &images, TRUE, bCustomize, bHighlight, TRUE, bGrayDisabled);
        images.EndDraw(state);
    }

    CommandImagesScope commandImages;
    CUIXToolBarImages images;
};

} // namespace

TEST_F(ButtonDrawTest, PressedImageMovesOneDownRight)
{
    CUIXToolbarButton button(kCmd, 0);
    Canvas normal(23, 22);
    Draw(button, normal);
    // Centred: ((23 - 16) / 2, (22 - 15) / 2).
    EXPECT_EQ(kImageColor, normal.At(3, 3));
    // The image starts at (3, 3), with 3.5 rounded down, so its last pixel is (3 + 15, 3 + 14).
    // Pressed, the same block runs from (4, 4) to (19, 18).
    EXPECT_EQ(kImageColor, normal.At(18, 17));
    EXPECT_NE(kImageColor, normal.At(19, 18));

    button.Style = TBBS_PRESSED;
    Canvas pressed(23, 22);
    Draw(button, pressed);
    EXPECT_NE(kImageColor, pressed.At(3, 3));
    EXPECT_EQ(kImageColor, pressed.At(4, 4));
    EXPECT_EQ(kImageColor, pressed.At(19, 18));
    EXPECT_EQ(kFaceColors[1], pressed.At(1, 1));
}

// Customize mode overrides the grey request, so a disabled button can still show its image in
// colour there.
TEST_F(ButtonDrawTest, DisabledGreyOnlyWhenAsked)
{
    struct Case
    {
        const char* name;
        BOOL customize, gray;
        bool imageColoured;
    };
    const Case cases[] = {
        {"grey disabled", FALSE, TRUE, false},
        {"disabled drawn as is", FALSE, FALSE, true},
        {"enabled in customize mode", TRUE, TRUE, true},
    };
    for (const Case& c : cases) {
        CUIXToolbarButton button(kCmd, 1);
        button.Style = TBBS_DISABLED;
        Canvas canvas(23, 22);
        Draw(button, canvas, c.customize, FALSE, c.gray);
        // (10, 10) lies well inside the centred image, and a grey version of a pure green can
        // never equal it.
        EXPECT_EQ(c.imageColoured, canvas.At(10, 10) == kImageColor) << c.name;
    }
}

// Face and border follow different precedence: highlighted beats pressed for the face, pressed
// beats highlighted for the border. Disabled and indeterminate drop the border but keep the hot
// face. Customize mode gives a plain face, except for a locked button or during Alt+drag, and no
// border in any of its rows.
TEST_F(ButtonDrawTest, FaceAndBorderStates)
{
    struct Case
    {
        const char* name;
        UINT style;
        BOOL customize, highlight, locked, altCustomizing;
        int face;
        // An empty list means that the border method must not be called at all.
        std::vector<int> borders;
    };
    const Case cases[] = {
        {"normal", 0, FALSE, FALSE, FALSE, FALSE, 0, {}},
        {"highlighted", 0, FALSE, TRUE, FALSE, FALSE, 2, {2}},
        {"checked", TBBS_CHECKED, FALSE, FALSE, FALSE, FALSE, 1, {1}},
        {"highlighted and pressed", TBBS_PRESSED, FALSE, TRUE, FALSE, FALSE, 2, {1}},
        {"highlighted but disabled", TBBS_DISABLED, FALSE, TRUE, FALSE, FALSE, 2, {}},
        {"highlighted but indeterminate", TBBS_INDETERMINATE, FALSE, TRUE, FALSE, FALSE, 2, {}},
        {"customize mode", TBBS_CHECKED, TRUE, TRUE, FALSE, FALSE, 0, {}},
        {"customize mode, locked button", 0, TRUE, TRUE, TRUE, FALSE, 2, {}},
        {"customize mode during Alt+drag", 0, TRUE, TRUE, FALSE, TRUE, 2, {}},
    };
    for (const Case& c : cases) {
        CRecordingLook::faces.clear();
        CRecordingLook::borders.clear();
        CUIXToolbarButton button(kCmd, 0, NULL, FALSE, c.locked);
        button.Style = c.style;
        // Customize mode reaches the button twice, as this static and as an argument of OnDraw, so
        // both are set from the same column.
        CUIXToolBar::CustomizeMode = c.customize;
        CUIXToolBar::AltCustomizing = c.altCustomizing;
        Canvas canvas(23, 22);
        Draw(button, canvas, c.customize, c.highlight);
        // Reset before the checks, so no row passes its mode on to the next.
        CUIXToolBar::CustomizeMode = FALSE;
        CUIXToolBar::AltCustomizing = FALSE;
        // Comparing whole lists also checks the number of calls: exactly one fill per draw.
        EXPECT_EQ(std::vector<int>{c.face}, CRecordingLook::faces) << c.name;
        EXPECT_EQ(c.borders, CRecordingLook::borders) << c.name;
    }
    // A button that draws another inside its face fills nothing meanwhile.
    CRecordingLook::faces.clear();
    CUIXToolbarButton button(kCmd, 0);
    button.DisableFill = TRUE;
    Canvas canvas(23, 22);
    Draw(button, canvas);
    EXPECT_TRUE(CRecordingLook::faces.empty());
}

TEST_F(ButtonDrawTest, Sizes)
{
    Canvas canvas(10, 10);
    CFont* pOldFont = canvas.dc.SelectObject(&g_uixGlobalData.fontRegular);
    const CSize sizeDefault(23, 22);
    // GetTextExtent does not interpret '&' as a prefix, so the expected width is measured on the
    // text as it appears, with a single '&'.
    const int nTextWidth = canvas.dc.GetTextExtent(_T("Open & go")).cx;

    CUIXToolbarButton hidden(kCmd, 0);
    hidden.Visible = FALSE;
    EXPECT_EQ(CSize(0, 0), hidden.OnCalculateSize(&canvas.dc, sizeDefault, TRUE));

    CUIXToolbarButton separator;
    // A separator's image number serves as its width: 12 gives 12, while 0 falls back to 8. On a
    // vertical bar the length is 8 even with the number at 12.
    separator.Style = TBBS_SEPARATOR;
    separator.SetImage(0);
    EXPECT_EQ(CSize(8, 22), separator.OnCalculateSize(&canvas.dc, sizeDefault, TRUE));
    separator.SetImage(12);
    EXPECT_EQ(CSize(12, 22), separator.OnCalculateSize(&canvas.dc, sizeDefault, TRUE));
    EXPECT_EQ(CSize(23, 8), separator.OnCalculateSize(&canvas.dc, sizeDefault, FALSE));

    // Text only: the extra border (0 without ExtraSize) plus the caption plus 9; "&&" counts as one '&'.
    CUIXToolbarButton textOnly(kCmd + 1, -1, _T("&Open && go"));
    EXPECT_EQ(CSize(nTextWidth + 9, 22), textOnly.OnCalculateSize(&canvas.dc, sizeDefault, TRUE));
    textOnly.ExtraSize = TRUE;
    EXPECT_EQ(CSize(4 + nTextWidth + 9, 22), textOnly.OnCalculateSize(&canvas.dc, sizeDefault, TRUE));

    CUIXToolbarButton both(kCmd, 0, _T("Open && go"));
    both.ShowText = TRUE;
    EXPECT_EQ(CSize(23 + nTextWidth + 6, 22), both.OnCalculateSize(&canvas.dc, sizeDefault, TRUE));
    // On a vertical bar the caption adds to the height instead: for a caption 50 wide, 23 + 50 + 6
    // = 79 across becomes 22 + 50 + 6 = 78 down.
    EXPECT_EQ(CSize(23, 22 + nTextWidth + 6), both.OnCalculateSize(&canvas.dc, sizeDefault, FALSE));

    // Under the image: the caption block is measured even while ShowText is off.
    CUIXToolbarButton below(kCmd, 0, _T("Go"));
    below.TextBelow = TRUE;
    // The caption may use three button widths, 3 * 23 = 69, before it wraps. DT_CALCRECT draws
    // nothing and shrinks the rectangle to the text.
    CRect rectText(0, 0, 69, 22);
    canvas.dc.DrawText(_T("Go"), rectText, DT_CALCRECT | DT_CENTER | DT_WORDBREAK);
    CSize size = below.OnCalculateSize(&canvas.dc, sizeDefault, TRUE);
    EXPECT_EQ(CSize(rectText.Width() + 6, rectText.Height()), CSize(below.TextSize));
    // The wider of button and caption block counts: a caption 14 wide gives 20, which is below 23,
    // so the result is 23 + 12 = 35.
    EXPECT_EQ(std::max(23, rectText.Width() + 6) + 12, size.cx);
    EXPECT_EQ(22 + rectText.Height() + 1, size.cy);
    canvas.dc.SelectObject(pOldFont);
}

TEST_F(ButtonDrawTest, CustomizeListRowWidth)
{
    Canvas canvas(200, 24);
    CUIXToolbarButton button(kCmd, 0);
    EXPECT_EQ(CUIXToolBar::GetMenuImageSize().cx + 6, button.OnDrawOnCustomizeList(&canvas.dc, CRect(0, 0, 200, 24),
                                                                                   TRUE));
    // Drawing the row must leave the button's own ShowText off.
    EXPECT_FALSE(button.ShowText);
}

// With UIX_SCREENSHOT_DIR set, a row of buttons in their states is written there as toolbar_buttons.bmp.
TEST_F(ButtonDrawTest, Picture)
{
    TCHAR szFolder[MAX_PATH];
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) == 0)
        GTEST_SKIP() << "UIX_SCREENSHOT_DIR not set";
    Canvas canvas(6 * 70, 30, RGB(255, 255, 255));
    CFont* pOldFont = canvas.dc.SelectObject(&g_uixGlobalData.fontRegular);
    const UINT styles[] = {0, TBBS_PRESSED, TBBS_CHECKED, TBBS_DISABLED, 0, 0};
    UIX_IMAGE_DRAW_STATE state;
    // One BeginDraw and EndDraw pair spans all six buttons, as they share the same images.
    ASSERT_TRUE(images.BeginDraw(state));
    for (int i = 0; i < 6; i++) {
        CUIXToolbarButton button(kCmd, i % 2, i >= 4 ? _T("&Save") : NULL);
        button.ShowText = i >= 4;
        button.Style = styles[i];
        // Cells are 70 apart and buttons 64 wide, which leaves gaps of 6; the last one ends at 416
        // of the 420 columns.
        CRect rect(i * 70 + 2, 2, i * 70 + 66, 26);
        button.OnDraw(&canvas.dc, rect, &images, TRUE, FALSE, i == 5, TRUE, TRUE);
    }
    images.EndDraw(state);
    canvas.dc.SelectObject(pOldFont);
    canvas.Save(CString(szFolder) + _T("\\toolbar_buttons.bmp"));
}

} // namespace button_draw_test
