// The style tag parser: the grammar's edge cases, every value form, the tone shift, and strips, renderer
// parameters, tooltip looks and grid colours read from a test style resource (res/style.xml).
#include "UIXControlRenderer.h"
#include "UIXTagManager.h"
#include "UIXToolBarImages.h"
#include "canvas_testing.h"
#include "uilib_core_test_res.h"

#include <gtest/gtest.h>

namespace {

// The parser has to count nested openings: stopping at the first closing tag would return "<A>1".
// Reading also removes the element from the source, which leaves nothing here.
TEST(TagGrammar, NestedElementOfTheSameName)
{
    CUIXTagManager parser(_T("<A><A>1</A></A>"));
    CString value;
    ASSERT_TRUE(parser.ExtractTagValue(_T("A"), value));
    EXPECT_EQ(CString(_T("<A>1</A>")), value);
    EXPECT_TRUE(parser.GetSourceText().IsEmpty());
}

// A successful read consumes its element, so asking for the same name again yields the next one.
// The same rule means a value cannot be read twice from one parser.
TEST(TagGrammar, RepeatedElementsReadInTurn)
{
    CUIXTagManager parser(_T("<X>5</X><X>6</X>"));
    int n = 0;
    EXPECT_TRUE(parser.ReadIntTag(_T("X"), n));
    EXPECT_EQ(5, n);
    EXPECT_TRUE(parser.ReadIntTag(_T("X"), n));
    EXPECT_EQ(6, n);
    n = 7;
    EXPECT_FALSE(parser.ReadIntTag(_T("X"), n));
    EXPECT_EQ(7, n);
}

TEST(TagGrammar, FailuresLeaveTextAndOutputAlone)
{
    // In turn: no closing tag, no opening tag, no text, a name in the wrong case, and a space
    // after the bracket. Names are matched exactly.
    const TCHAR* texts[] = {_T("<A>1"), _T("1</A>"), _T(""), _T("<a>1</a>"), _T("< A>1</A>")};
    for (const TCHAR* text : texts) {
        CUIXTagManager parser(text);
        CString value = _T("kept");
        EXPECT_FALSE(parser.ExtractTagValue(_T("A"), value)) << text;
        EXPECT_EQ(CString(_T("kept")), value);
        // Only a successful read may consume text; after a failure another name can still be
        // looked up in the same source.
        EXPECT_EQ(CString(text), parser.GetSourceText());
    }
    CUIXTagManager parser(_T("<A>1</A>"));
    CString value;
    EXPECT_FALSE(parser.ExtractTagValue(_T(""), value));
    EXPECT_FALSE(parser.ExtractTagValue(NULL, value));
    // Values are trimmed; text outside the elements read is ignored.
    CUIXTagManager spaced(_T("junk <B>  two words \r\n</B> more"));
    // The element is cut out together with its tags while the blanks on both sides stay, so "junk
    // " and " more" join with two spaces between them.
    EXPECT_TRUE(spaced.ExtractTagValue(_T("B"), value));
    EXPECT_EQ(CString(_T("two words")), value);
    EXPECT_EQ(CString(_T("junk  more")), spaced.GetSourceText());
}

TEST(TagGrammar, UnescapingReplacesEntitiesOnly)
{
    // The first two texts contain the letters of entity names without being entities and must stay
    // whole. In the third, &amp;lt; becomes &lt; and is not replaced a second time. The last two
    // show that quotation marks are dropped and that a backslash followed by t or n becomes a tab
    // or a line feed.
    const struct
    {
        const TCHAR* text;
        const TCHAR* value;
    } cases[] = {
        {_T("<T>SALT</T>"), _T("SALT")},
        {_T("<T>GAMP LTGT</T>"), _T("GAMP LTGT")},
        {_T("<T>a &lt; b &gt; c &amp;lt;</T>"), _T("a < b > c &lt;")},
        {_T("<T>\"quoted\"</T>"), _T("quoted")},
        {_T("<T>x\\ty\\nz</T>"), _T("x\ty\nz")},
    };
    for (const auto& c : cases) {
        CUIXTagManager parser(c.text);
        CString value;
        ASSERT_TRUE(parser.ExtractTagValue(_T("T"), value, TRUE)) << c.text;
        EXPECT_EQ(CString(c.value), value) << c.text;
    }
    // The typed readers never unescape.
    CUIXTagManager parser(_T("<T>&amp;</T>"));
    CString value;
    EXPECT_TRUE(parser.ExtractTagValue(_T("T"), value));
    EXPECT_EQ(CString(_T("&amp;")), value);
}

TEST(TagValues, Booleans)
{
    const struct
    {
        const TCHAR* value;
        BOOL result;
    } cases[] = {{_T("true"), TRUE}, {_T("True"), TRUE}, {_T("TRUE"), TRUE}, {_T("1"), FALSE}, {_T("yes"), FALSE}};
    for (const auto& c : cases) {
        // 2 is neither TRUE nor FALSE, so the comparison proves that the output was written.
        BOOL b = 2;
        // Text that is not a known spelling of true is read as FALSE with success, 1 and yes
        // included. The return value therefore does not report a misspelt boolean.
        EXPECT_TRUE(CUIXTagManager::ParseBoolValue(c.value, b)) << c.value;
        EXPECT_EQ(c.result, b) << c.value;
    }
    BOOL b = 2;
    EXPECT_FALSE(CUIXTagManager::ParseBoolValue(_T(""), b));
    EXPECT_EQ(2, b);
    int n = 3;
    // Parsing skips leading blanks and stops at the first character that is not a digit. Text
    // without a number, as in the next call, succeeds with 0, so callers cannot tell it from a
    // real 0.
    EXPECT_TRUE(CUIXTagManager::ParseIntValue(_T("  -12abc"), n));
    EXPECT_EQ(-12, n);
    EXPECT_TRUE(CUIXTagManager::ParseIntValue(_T("x"), n));
    EXPECT_EQ(0, n);
}

TEST(TagValues, Colours)
{
    // A single number is the COLORREF itself. With four values the last is alpha and goes into the
    // top byte: 10,20,30,255 is 0A, 14, 1E and FF, stored as 0xFF1E140A. Components are cut to a
    // byte, so 266 becomes 10. In tag form red, green and blue are needed together.
    const struct
    {
        const TCHAR* value;
        BOOL ok;
        COLORREF color;
    } cases[] = {
        {_T("<R>1</R>"), FALSE, 0},
        {_T("1"), TRUE, 1},
        {_T("10, 20, 30"), TRUE, RGB(10, 20, 30)},
        {_T("10,20,30,255"), TRUE, 0xFF1E140A},
        {_T("<R>200</R><G>100</G><B>50</B>"), TRUE, RGB(200, 100, 50)},
        {_T("<A>128</A><R>1</R><G>2</G><B>3</B>"), TRUE, 0x80030201},
        {_T("266, 0, 0"), TRUE, RGB(10, 0, 0)},
        {_T("1, 2"), FALSE, 0},
        {_T(""), FALSE, 0},
    };
    for (const auto& c : cases) {
        // A start value that no case produces shows whether a refused text left the output alone.
        COLORREF color = 0x12345678;
        EXPECT_EQ(c.ok, CUIXTagManager::ParseColorValue(c.value, color)) << c.value;
        EXPECT_EQ(c.ok ? c.color : 0x12345678u, color) << c.value;
    }
}

TEST(TagValues, PointsSizesAndRectangles)
{
    CPoint pt(7, 7);
    // One number is not taken as both coordinates, and three are refused further down: the count
    // has to be exactly two.
    EXPECT_FALSE(CUIXTagManager::ParsePointValue(_T("5"), pt));
    EXPECT_EQ(CPoint(7, 7), pt);
    EXPECT_TRUE(CUIXTagManager::ParsePointValue(_T("<X>3</X><Y>-4</Y>"), pt));
    EXPECT_EQ(CPoint(3, -4), pt);
    EXPECT_TRUE(CUIXTagManager::ParsePointValue(_T(" 1 , 2 "), pt));
    EXPECT_EQ(CPoint(1, 2), pt);
    EXPECT_FALSE(CUIXTagManager::ParsePointValue(_T("1,2,3"), pt));
    CSize size(9, 9);
    // Half a size is refused as a whole; the width of 4 must not reach the output.
    EXPECT_FALSE(CUIXTagManager::ParseSizeValue(_T("<WIDTH>4</WIDTH>"), size));
    EXPECT_EQ(CSize(9, 9), size);
    EXPECT_TRUE(CUIXTagManager::ParseSizeValue(_T("<WIDTH>4</WIDTH><HEIGHT>5</HEIGHT>"), size));
    EXPECT_EQ(CSize(4, 5), size);
    EXPECT_TRUE(CUIXTagManager::ParseSizeValue(_T("6,7"), size));
    EXPECT_EQ(CSize(6, 7), size);

    // Four ways to write a rectangle. With OFFSET and SIZE the far corner is computed: 1 + 3 = 4
    // and 2 + 4 = 6. An incomplete form is refused and does not get its missing sides filled with
    // zeros.
    const struct
    {
        const TCHAR* value;
        BOOL ok;
        CRect rect;
    } rects[] = {
        {_T("<OFFSET>1,2</OFFSET><SIZE>3,4</SIZE>"), TRUE, CRect(1, 2, 4, 6)},
        {_T("<LEFTTOP>1,2</LEFTTOP><RIGHTBOTTOM>5,6</RIGHTBOTTOM>"), TRUE, CRect(1, 2, 5, 6)},
        {_T("<LEFT>1</LEFT><TOP>2</TOP><RIGHT>3</RIGHT><BOTTOM>4</BOTTOM>"), TRUE, CRect(1, 2, 3, 4)},
        {_T("1, 2, 3, 4"), TRUE, CRect(1, 2, 3, 4)},
        {_T("1, 2, 3"), FALSE, CRect()},
        {_T("<LEFT>1</LEFT><TOP>2</TOP>"), FALSE, CRect()},
    };
    for (const auto& r : rects) {
        CRect rect(9, 9, 9, 9);
        EXPECT_EQ(r.ok, CUIXTagManager::ParseRectValue(r.value, rect)) << r.value;
        EXPECT_EQ(r.ok ? r.rect : CRect(9, 9, 9, 9), rect) << r.value;
    }
}

TEST(TagValues, SplitString)
{
    CStringArray parts;
    // By default the parts are trimmed and blank ones dropped, so three pieces become two.
    EXPECT_TRUE(CUIXTagManager::SplitString(_T(" a , ,b "), _T(","), parts));
    ASSERT_EQ(2, parts.GetSize());
    EXPECT_EQ(CString(_T("b")), parts[1]);
    // With both flags set the blank part is kept. The count of 3 also shows that the array is
    // emptied first; appending to the two earlier parts would give 5.
    EXPECT_TRUE(CUIXTagManager::SplitString(_T("a,,b"), _T(","), parts, TRUE, TRUE));
    EXPECT_EQ(3, parts.GetSize());
    // Text without the separator is a failure, not a list of one part, and the array is cleared
    // even so.
    EXPECT_FALSE(CUIXTagManager::SplitString(_T("abc"), _T(","), parts));
    EXPECT_EQ(0, parts.GetSize());
    EXPECT_FALSE(CUIXTagManager::SplitString(_T(""), _T(","), parts));
    EXPECT_FALSE(CUIXTagManager::SplitString(_T("a,b"), _T(""), parts));
}

// Sets the two tone colours for the length of a scope.
class CToneScope
{
public:
    // The two colours are static and shared by all parsers, so leaving them set would change the
    // colours parsed by later tests.
    CToneScope(COLORREF base, COLORREF tone)
    {
        CUIXTagManager::baseColor = base;
        CUIXTagManager::toneColor = tone;
    }
    // Resets to -1, the value that switches the shift off, and not to what was set before. Two
    // such scopes therefore must not be nested.
    ~CToneScope() { CUIXTagManager::baseColor = CUIXTagManager::toneColor = (COLORREF)-1; }
};

TEST(TagValues, ToneShift)
{
    COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0);
    // Without a base colour the shift is off and the colour comes back unchanged, whatever the
    // tone is.
    EXPECT_EQ(red, CUIXTagManager::ShiftColorTone(red, (COLORREF)-1, green));
    // The hue of red moves to green's; luminance follows (green's hue is below 0.5).
    EXPECT_EQ(green, CUIXTagManager::ShiftColorTone(red, red, green));
    // A hue 0.25 away from the base hue is not shifted.
    COLORREF distant = RGB(128, 255, 0); // hue 0.25
    EXPECT_EQ(distant, CUIXTagManager::ShiftColorTone(distant, red, green));
    // From here on the parser itself applies the shift to three-value colours, because it reads
    // the static colours the scope has set.
    CToneScope tone(red, green);
    COLORREF color = 0;
    EXPECT_TRUE(CUIXTagManager::ParseColorValue(_T("255, 0, 0"), color));
    EXPECT_EQ(green, color);
    // Four values carry alpha and are never shifted.
    EXPECT_TRUE(CUIXTagManager::ParseColorValue(_T("255, 0, 0, 255"), color));
    // Alpha FF is in the top byte and red FF in the lowest: the red stayed red.
    EXPECT_EQ(0xFF0000FFu, color);
}

// Loads the test style for every test anew. This matters because reading consumes the text, so
// tests sharing one parser would depend on their order.
class StyleResourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_style.LoadSourceResource(MAKEINTRESOURCE(IDR_TEST_STYLE), _T("STYLE_XML")));
        CString strStyle;
        ASSERT_TRUE(m_style.ExtractTagValue(_T("STYLE"), strStyle));
        // Extracting STYLE removed it from the parser together with all it contains, so its inner
        // text is put back as the source for the section reads.
        m_style.SetSourceText(strStyle);
    }
    // The parser of one section of the style.
    CUIXTagManager Section(LPCTSTR lpszName)
    {
        // This takes the section out of m_style, so a test can ask for a given section once and
        // should keep the parser it gets.
        CString strValue;
        EXPECT_TRUE(m_style.ExtractTagValue(lpszName, strValue)) << lpszName;
        return CUIXTagManager(strValue);
    }
    CUIXTagManager m_style;
};

TEST_F(StyleResourceTest, MissingResourceLeavesTheText)
{
    CUIXTagManager parser(_T("kept"));
    // No resource has this number in the test module. A failed load must not clear the text the
    // parser already has.
    EXPECT_FALSE(parser.LoadSourceResource(MAKEINTRESOURCE(9999), _T("STYLE_XML")));
    EXPECT_FALSE(parser.LoadSourceResource(NULL, _T("STYLE_XML")));
    EXPECT_EQ(CString(_T("kept")), parser.GetSourceText());
}

TEST_F(StyleResourceTest, GlobalValues)
{
    CUIXTagManager globals = Section(_T("GLOBALS"));
    COLORREF color = 0;
    EXPECT_TRUE(globals.ReadColorTag(_T("COLOR_BAR_FACE"), color));
    EXPECT_EQ(RGB(10, 20, 30), color);
    EXPECT_TRUE(globals.ReadColorTag(_T("COLOR_WITH_ALPHA"), color));
    EXPECT_EQ(0xFF1E140Au, color);
    EXPECT_TRUE(globals.ReadColorTag(_T("COLOR_TAGS"), color));
    EXPECT_EQ(RGB(200, 100, 50), color);
    BOOL bFlat = FALSE;
    EXPECT_TRUE(globals.ReadBoolTag(_T("FLAT"), bFlat));
    EXPECT_TRUE(bFlat);
    int nWidth = 0;
    EXPECT_TRUE(globals.ReadIntTag(_T("WIDTH"), nWidth));
    EXPECT_EQ(42, nWidth);
}

TEST_F(StyleResourceTest, ImageStripFromTheStyle)
{
    CUIXTagManager images = Section(_T("IMAGES"));
    CUIXToolBarImages strip;
    // The style gives the image size and the resource gives the bitmap, which is 32 by 8, so
    // images of 8 by 8 make four.
    ASSERT_TRUE(images.ReadToolBarImagesTag(_T("BUTTONS"), strip, MAKEINTRESOURCE(IDB_TEST_STRIP24)));
    EXPECT_EQ(CSize(8, 8), strip.GetImageSize());
    EXPECT_EQ(4, strip.GetCount());
    EXPECT_EQ(RGB(255, 0, 255), strip.GetTransparentColor());
    EXPECT_FALSE(strip.mapTo3dColors);
    // Without the 3D mapping the key colours stay as drawn.
    Canvas canvas(8, 8);
    UIX_IMAGE_DRAW_STATE state;
    ASSERT_TRUE(strip.BeginDraw(state));
    // Images are drawn between BeginDraw and EndDraw, with the same state object passed to both.
    strip.DrawImage(&canvas.dc, 0, 0, 1);
    strip.EndDraw(state);
    EXPECT_EQ(RGB(192, 192, 192), canvas.At(1, 6));
    // A SIZE with a zero side is refused and leaves the strip as it was.
    EXPECT_FALSE(images.ReadToolBarImagesTag(_T("BROKEN"), strip, MAKEINTRESOURCE(IDB_TEST_STRIP24)));
    EXPECT_EQ(CSize(8, 8), strip.GetImageSize());
    EXPECT_EQ(4, strip.GetCount());
}

TEST_F(StyleResourceTest, SizeOfTheWholeBitmapMakesOneImage)
{
    CUIXToolBarImages strip;
    EXPECT_TRUE(CUIXTagManager::ParseToolBarImagesValue(_T("<SIZE>32, 8</SIZE>"), strip,
                                                        MAKEINTRESOURCE(IDB_TEST_STRIP24)));
    EXPECT_EQ(1, strip.GetCount());
    // A size of 0 by 0 takes the whole bitmap as one image, whatever size the strip had.
    CUIXToolBarImages whole;
    // The strip starts with 8 by 8. If that size were kept, the bitmap would give four images
    // instead of one.
    whole.SetImageSize(CSize(8, 8));
    EXPECT_TRUE(CUIXTagManager::ParseToolBarImagesValue(_T("<SIZE>0, 0</SIZE>"), whole,
                                                        MAKEINTRESOURCE(IDB_TEST_STRIP24)));
    EXPECT_EQ(1, whole.GetCount());
    EXPECT_EQ(CSize(32, 8), whole.GetImageSize());
}

TEST_F(StyleResourceTest, RendererParametersFromTheStyle)
{
    CUIXTagManager renderers = Section(_T("RENDERERS"));
    CUIXControlRendererParams params(IDB_TEST_STRIP24, CRect(), CRect());
    ASSERT_TRUE(renderers.ReadControlRendererParamsTag(_T("FRAME"), params));
    EXPECT_EQ((UINT)IDB_TEST_STRIP24, params.m_uiResourceID);
    EXPECT_EQ(CRect(0, 0, 8, 8), params.m_rectImage);
    EXPECT_EQ(CRect(2, 2, 2, 2), params.m_rectCorners);
    EXPECT_EQ(CRect(1, 1, 1, 1), params.m_rectSides);
    // The corners are widths on the four sides, not a position: 2 on each side of the 8 by 8 image
    // leaves 2,2 to 6,6 as the interior.
    EXPECT_EQ(CRect(2, 2, 6, 6), params.m_rectInterior);
    EXPECT_EQ(RGB(255, 0, 255), params.m_clrTransparent);
    EXPECT_TRUE(params.m_bMapTo3D);
    EXPECT_TRUE(params.m_bPreMultiplyCheck);
    CUIXControlRendererParams kept(IDB_TEST_STRIP24, CRect(1, 1, 2, 2), CRect());
    // A refused element leaves the parameters as the constructor set them, the image rectangle 1,1
    // to 2,2 among them.
    EXPECT_FALSE(renderers.ReadControlRendererParamsTag(_T("EMPTY"), kept));
    EXPECT_EQ(CRect(1, 1, 2, 2), kept.m_rectImage);
}

TEST_F(StyleResourceTest, RendererBuiltFromTheStyleDrawsItsImage)
{
    CUIXTagManager renderers = Section(_T("RENDERERS"));
    CUIXControlRenderer renderer;
    ASSERT_TRUE(renderers.ReadControlRendererTag(_T("FRAME"), renderer, MAKEINTRESOURCE(IDB_TEST_STRIP24)));
    EXPECT_EQ(4, renderer.GetImageCount());
    Canvas canvas(20, 20, RGB(0, 128, 0));
    // Image 2 is blue, and the 8 by 8 picture has to cover the whole 20 by 20 target, centre and
    // corner alike.
    renderer.Draw(&canvas.dc, CRect(0, 0, 20, 20), 2);
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(10, 10));
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(0, 0));
    Canvas frame(20, 20, RGB(0, 128, 0));
    // DrawFrame paints the border and leaves the interior, so the green background must still show
    // at 10, 10.
    renderer.DrawFrame(&frame.dc, CRect(0, 0, 20, 20), 2);
    EXPECT_EQ(RGB(0, 0, 255), frame.At(0, 0));
    EXPECT_EQ(RGB(0, 128, 0), frame.At(10, 10));
}

TEST_F(StyleResourceTest, TooltipLookAndGridColours)
{
    UIX_TOOLTIP_PARAMS tooltip;
    ASSERT_TRUE(m_style.ReadToolTipParamsTag(_T("TOOLTIP"), tooltip));
    EXPECT_TRUE(tooltip.balloon);
    EXPECT_EQ(300, tooltip.maxDescriptionWidth);
    EXPECT_EQ(RGB(255, 255, 225), tooltip.colorFill);
    EXPECT_EQ(45, tooltip.gradientAngle);
    // Absent tags keep the defaults.
    EXPECT_TRUE(tooltip.drawIcon);
    EXPECT_TRUE(tooltip.boldLabel);
    EXPECT_EQ((COLORREF)-1, tooltip.colorText);

    UIX_GRID_COLOR_DATA grid;
    // Preset to a colour the style does not give, to show what becomes of an old value when its
    // tag is absent.
    grid.colorBackground = RGB(9, 9, 9);
    ASSERT_TRUE(m_style.ReadGridColorsTag(_T("GRID"), grid));
    EXPECT_EQ(RGB(1, 2, 3), grid.evenColors.colorFill);
    EXPECT_EQ(0, grid.evenColors.gradientAngle);
    EXPECT_EQ(90, grid.oddColors.gradientAngle);
    EXPECT_EQ(RGB(4, 5, 6), grid.colorHorzLine);
    // A successful read starts from the defaults, so the earlier 9, 9, 9 is gone. Values a caller
    // wants to keep have to be set after reading.
    EXPECT_EQ((COLORREF)-1, grid.colorBackground);
}

} // namespace
