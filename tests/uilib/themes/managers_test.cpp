// The XP and 2003 looks' colours from known system colours, the 2003 scheme detection through replaced theme
// entry points, and selecting either look as the library's manager.
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerView.h"
#include "UIXVisualManager2003.h"
#include "themes_testing.h"

#include <vssym32.h>

#include <map>
#include <tuple>
#include <vector>

namespace {

// While it lives the system colours are the given ones; the old ones come back after (and the global cache
// follows both ways).
class ScopedSysColors
{
public:
    // Each old colour is read before SetSysColors replaces it, or there would be nothing to put
    // back. The change reaches the whole desktop, not just this process, so the object should live
    // no longer than its test.
    ScopedSysColors(std::initializer_list<std::pair<int, COLORREF>> colors)
    {
        for (const auto& c : colors) {
            m_indexes.push_back(c.first);
            m_old.push_back(::GetSysColor(c.first));
            m_new.push_back(c.second);
        }
        // The call takes two arrays matched by position, which is why the vectors are filled
        // together. A refusal is reported as a test failure, but the constructor still completes.
        EXPECT_TRUE(::SetSysColors((int)m_indexes.size(), m_indexes.data(), m_new.data()));
        g_uixGlobalData.UpdateSysColors();
    }
    // Objects that overlap must go in the reverse order of their creation, since each one puts
    // back what it found when it was built.
    ~ScopedSysColors()
    {
        ::SetSysColors((int)m_indexes.size(), m_indexes.data(), m_old.data());
        g_uixGlobalData.UpdateSysColors();
    }

private:
    // The three vectors run in parallel: entry i of each belongs to the same system colour.
    std::vector<int> m_indexes;
    std::vector<COLORREF> m_old, m_new;
};

// Reads the colour back from the GDI object itself, so a pen that was not rebuilt after a colour
// change shows up. A failed query gives 0 from the cleared structure.
COLORREF PenColor(CPen& pen)
{
    LOGPEN lp = {};
    pen.GetLogPen(&lp);
    return lp.lopnColor;
}

// Grey bars, a dark blue highlight.
ScopedSysColors* GreySet()
{
    // The caller owns the result and ends the override by deleting it. Only these four colours are
    // replaced; the rest remain the desktop's, so expectations that use others must read them
    // live.
    return new ScopedSysColors({{COLOR_WINDOW, RGB(255, 255, 255)}, {COLOR_BTNFACE, RGB(192, 192, 192)},
                                {COLOR_BTNSHADOW, RGB(128, 128, 128)}, {COLOR_HIGHLIGHT, RGB(10, 36, 106)}});
}

// Beige bars, a very light highlight.
ScopedSysColors* BeigeSet()
{
    // In HLS terms this highlight has luminance (200 + 255) / 510, about 0.89, while the grey
    // set's is (10 + 106) / 510, about 0.23. The two sets therefore fall on different sides of the
    // 0.8 limit.
    return new ScopedSysColors({{COLOR_WINDOW, RGB(255, 255, 255)}, {COLOR_BTNFACE, RGB(236, 233, 216)},
                                {COLOR_BTNSHADOW, RGB(172, 168, 153)}, {COLOR_HIGHLIGHT, RGB(200, 220, 255)}});
}

} // namespace

// Compares colours, brushes and pens with fixed values right after construction, without an
// explicit rebuild, so the constructor alone must have produced them.
TEST(VisualManagerXP, ColoursFromTwoSystemColourSets)
{
    struct Expected {
        COLORREF menuLight, barBkgnd, tabBack, menuRarely, inactiveTabText, highlight, highlightDn, itemBorder,
            checked, separator, menuBorder, floatBorder, gripper, dockingScroll;
    };
    struct Case {
        const char* what;
        // A function rather than an object: building a set changes the system colours at once, so
        // each may be made only when its row starts.
        ScopedSysColors* (*colors)();
        Expected e;
    } cases[] = {
        // A grey face keeps saturation 0 on the tab background; a dark highlight is lightened by 2 %.
        {"grey", GreySet,
         {RGB(246, 246, 246), RGB(201, 201, 201), RGB(223, 223, 223), RGB(188, 188, 188), RGB(105, 105, 105),
          RGB(177, 185, 207), RGB(153, 160, 180), RGB(10, 36, 106), RGB(206, 211, 222), RGB(165, 165, 165),
          RGB(105, 105, 105), RGB(109, 109, 109), RGB(140, 140, 140), RGB(174, 174, 174)}},
        // A highlight of luminance above 0.8 takes the darker fills and border.
        {"beige", BeigeSet,
         {RGB(252, 251, 249), RGB(238, 236, 222), RGB(250, 247, 230), RGB(223, 221, 208), RGB(129, 128, 118),
          RGB(214, 219, 227), RGB(231, 236, 245), RGB(168, 184, 214), RGB(243, 245, 250), RGB(203, 200, 186),
          RGB(129, 128, 118), RGB(146, 143, 130), RGB(189, 184, 168), RGB(214, 212, 196)}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ScopedSysColors> colors(c.colors());
        // Full colour is forced because the derived colours are used only there; at 8 bits, as the
        // next test shows, plain system colours take their place.
        ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, 32);
        CUIXVisualManagerXP xp(TRUE);
        const Expected& e = c.e;
        EXPECT_EQ(e.menuLight, xp.m_clrMenuLight) << c.what;
        EXPECT_EQ(e.barBkgnd, xp.m_clrBarBkgnd) << c.what;
        EXPECT_EQ(e.tabBack, BrushColor(xp.m_brTabBack)) << c.what;
        EXPECT_EQ(e.menuRarely, xp.m_clrMenuRarely) << c.what;
        EXPECT_EQ(e.inactiveTabText, xp.m_clrInactiveTabText) << c.what;
        EXPECT_EQ(e.highlight, xp.m_clrHighlight) << c.what;
        EXPECT_EQ(e.highlightDn, xp.m_clrHighlightDn) << c.what;
        EXPECT_EQ(e.itemBorder, xp.m_clrMenuItemBorder) << c.what;
        EXPECT_EQ(e.checked, xp.m_clrHighlightChecked) << c.what;
        EXPECT_EQ(e.separator, xp.m_clrSeparator) << c.what;
        EXPECT_EQ(e.menuBorder, xp.m_clrMenuBorder) << c.what;
        EXPECT_EQ(e.floatBorder, BrushColor(xp.m_brFloatToolBarBorder)) << c.what;
        EXPECT_EQ(e.gripper, xp.m_clrGripper) << c.what;
        EXPECT_EQ(e.dockingScroll, xp.m_clrDockingBarScrollButton) << c.what;
        // The same colour is checked in the field and in two brushes, so a brush made before the
        // final value was known would fail here.
        EXPECT_EQ(e.barBkgnd, BrushColor(xp.m_brBarBkgnd)) << c.what;
        EXPECT_EQ(e.barBkgnd, BrushColor(xp.m_brMenuJoint)) << c.what;
        EXPECT_EQ(e.separator, PenColor(xp.m_penSeparator)) << c.what;
        EXPECT_EQ(e.itemBorder, PenColor(xp.m_penMenuItemBorder)) << c.what;
        // The value -1 stands for a colour that is not set. These two keep it under both colour
        // sets.
        EXPECT_EQ((COLORREF)-1, xp.m_clrPressedButtonBorder) << c.what;
        EXPECT_EQ((COLORREF)-1, xp.m_clrMenuSeparator) << c.what;
        EXPECT_EQ(g_uixGlobalData.colorBarShadow, xp.m_clrPaneBorder) << c.what;
    }
}

// A single manager is rebuilt for each row, so every fallback must also overwrite what the row
// before it left in the fields.
TEST(VisualManagerXP, FallbackAtLowColourAndInHighContrast)
{
    std::unique_ptr<ScopedSysColors> colors(GreySet());
    CUIXVisualManagerXP xp(TRUE);
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    struct Case {
        const char* what;
        int bitsPerPixel;
        BOOL black, white;
        // These are read from the global cache while the table is built. The grey set must
        // therefore be in force already, which is why it is created first.
        COLORREF highlight, checked, itemBorder;
    } cases[] = {
        // 256 colours, no high contrast: button face fills, window for checked items, the highlight as border.
        {"8 bits", 8, FALSE, FALSE, g.colorButtonFace, g.colorWindow, g.colorHighlight},
        {"white high contrast", 32, FALSE, TRUE, g.colorButtonFace, g.colorWindow, g.colorDarkShadow},
        {"black high contrast", 32, TRUE, FALSE, g.colorHighlight, g.colorHighlight, g.colorDarkShadow},
    };
    for (const Case& c : cases) {
        ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, c.bitsPerPixel);
        ScopedValue<BOOL> black(g_uixGlobalData.isHighContrastBlack, c.black);
        ScopedValue<BOOL> white(g_uixGlobalData.isHighContrastWhite, c.white);
        // The manager was built before the depth and contrast flags were overridden, so only this
        // call makes it see them.
        xp.OnUpdateSystemColors();
        EXPECT_EQ(c.highlight, xp.m_clrHighlight) << c.what;
        // The fallback does not tell hot from pressed: both take the row's highlight value.
        EXPECT_EQ(c.highlight, xp.m_clrHighlightDn) << c.what;
        EXPECT_EQ(c.checked, xp.m_clrHighlightChecked) << c.what;
        EXPECT_EQ(c.itemBorder, xp.m_clrMenuItemBorder) << c.what;
        // From here on the expected colours are the same in all three rows; only the highlight,
        // the checked fill and the item border depend on the kind of fallback.
        EXPECT_EQ(g.colorWindow, xp.m_clrMenuLight) << c.what;
        EXPECT_EQ(g.colorButtonFace, xp.m_clrBarBkgnd) << c.what;
        EXPECT_EQ(g.colorButtonFace, BrushColor(xp.m_brTabBack)) << c.what;
        EXPECT_EQ(g.colorButtonShadow, xp.m_clrSeparator) << c.what;
        EXPECT_EQ(g.colorDarkShadow, xp.m_clrMenuBorder) << c.what;
        EXPECT_EQ(g.colorBarFace, xp.m_clrDockingBarScrollButton) << c.what;
    }
}

// The plain base manager is built next to the XP one, so most settings are seen to differ because
// of the XP constructor and not because of a shared default.
TEST(VisualManagerXP, ConstructorChangesTheBaseSettings)
{
    CUIXVisualManager base(TRUE);
    CUIXVisualManagerXP xp(TRUE);
    EXPECT_FALSE(base.flatLook);
    EXPECT_TRUE(xp.flatLook);
    EXPECT_EQ(6, base.menuShadowDepth);
    EXPECT_EQ(4, xp.menuShadowDepth);
    EXPECT_TRUE(xp.singleLineMenuBorders);
    EXPECT_TRUE(xp.shadowHighlightedImage);
    EXPECT_FALSE(xp.embossDisabledImage);
    EXPECT_TRUE(xp.fadeInactiveImages);
    EXPECT_EQ(1, xp.GetPopupMenuBorderSize());
    EXPECT_EQ(0, xp.subMenuAlignment);
    // Compared by index, so the order of the twelve entries matters as much as their values; the
    // failing index is printed.
    const int expected[12] = {4, 4, 4, 0, 0, 0, 0, 0, 12, 5, 4, 0};
    for (int i = 0; i < 12; i++)
        EXPECT_EQ(expected[i], xp.tasksPaneMetrics[i]) << i;
    EXPECT_TRUE(xp.IsAttachedMenuLook());
    EXPECT_FALSE(base.IsAttachedMenuLook());
    EXPECT_TRUE(xp.IsGridXPStyle());
    EXPECT_FALSE(base.IsGridXPStyle());
    EXPECT_EQ(0, xp.GetSubMenuHorzOffset());
    EXPECT_EQ(3, xp.GetMenuImageMargin());
    EXPECT_FALSE(xp.IsMenuShadowOptionOffered());
    // The addresses are compared: the manager hands out its own brush, not a copy, so the pointer
    // is good only while xp lives.
    EXPECT_EQ(&xp.m_brBarBkgnd, xp.GetGridCaptionRowBrush(NULL));
    EXPECT_EQ(xp.m_clrHighlight, xp.GetImageFadeBaseColor());
}

TEST(VisualManagerXP, SettingsChangeRebuildsBrushesAndPens)
{
    std::unique_ptr<ScopedSysColors> grey(GreySet());
    ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, 32);
    CUIXVisualManagerXP xp(TRUE);
    EXPECT_EQ(RGB(177, 185, 207), BrushColor(xp.m_brHighlight));
    EXPECT_EQ(RGB(10, 36, 106), PenColor(xp.m_penMenuItemBorder));
    // Laid over the grey set, this takes the grey values as the ones to restore. It is declared
    // later and so destroyed first, after which the grey object brings back the original colours.
    std::unique_ptr<ScopedSysColors> beige(BeigeSet());
    // The GDI objects follow only through this call. The highlight brush, for instance, goes from
    // RGB(177, 185, 207) to RGB(214, 219, 227).
    xp.OnUpdateSystemColors();
    EXPECT_EQ(RGB(214, 219, 227), BrushColor(xp.m_brHighlight));
    EXPECT_EQ(RGB(231, 236, 245), BrushColor(xp.m_brHighlightDn));
    EXPECT_EQ(RGB(168, 184, 214), PenColor(xp.m_penMenuItemBorder));
    EXPECT_EQ(RGB(203, 200, 186), PenColor(xp.m_penSeparator));
    EXPECT_EQ(g_uixGlobalData.colorBarShadow, BrushColor(xp.barShadowBrush));
}

TEST(VisualManagerXP, GripperBrushesAreDottedPatterns)
{
    CUIXVisualManagerXP xp(TRUE);
    // The constructor does not make the gripper brushes; they exist only after CreateGripperBrush.
    EXPECT_EQ(nullptr, xp.m_brGripperHorz.GetSafeHandle());
    xp.CreateGripperBrush();
    ASSERT_NE(nullptr, xp.m_brGripperHorz.GetSafeHandle());
    Canvas canvas(8, 8);
    // A monochrome pattern brush has no colours of its own but takes the device context's, so pure
    // red and blue make its two bit values easy to tell apart.
    canvas.dc.SetTextColor(RGB(255, 0, 0));
    canvas.dc.SetBkColor(RGB(0, 0, 255));
    canvas.dc.FillRect(CRect(0, 0, 8, 8), &xp.m_brGripperHorz);
    // Set bits take the background colour, clear bits the text colour: rows alternate.
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(3, 0));
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(3, 1));
    // The vertical brush alternates by column instead: the two samples share row 3 and differ only
    // in x.
    canvas.dc.FillRect(CRect(0, 0, 8, 8), &xp.m_brGripperVert);
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(0, 3));
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(1, 3));
}

namespace {

// A 2003 manager whose theme name, scheme and theme colours are the test's: no theme handle is opened, so the
// system colours stand for the themed ones.
class CTest2003 : public CUIXVisualManager2003
{
public:
    // Static, because the replaced entry points are plain functions without a manager to ask. A
    // test must set these before it builds a CTest2003, and the values outlive the object.
    static CString themeFile, colorScheme;
    static BOOL nameFails;
    static BOOL colorsFail;
    static std::map<std::tuple<int, int, int>, COLORREF> colors;

    // The base constructor has already run with the entry points it found. The handles are closed,
    // opening is switched off and the replacements are put in before the rebuild, which must come
    // last to take its colours from them.
    CTest2003()
    {
        CloseThemeHandles();
        pfnOpenThemeData = NULL;
        pfnGetCurrentThemeName = &CurrentThemeName;
        pfnGetThemeColor = &ThemeColor;
        OnUpdateSystemColors();
    }

    // Copies at most the buffer's size including the terminator, so long names are cut rather than
    // overrun. On failure both buffers are left untouched, and the last two arguments are ignored.
    static HRESULT WINAPI CurrentThemeName(LPWSTR pszFile, int cchFile, LPWSTR pszColor, int cchColor, LPWSTR, int)
    {
        if (nameFails)
            return E_FAIL;
        lstrcpynW(pszFile, themeFile, cchFile);
        lstrcpynW(pszColor, colorScheme, cchColor);
        return S_OK;
    }
    // Looks the colour up by part, state and property. An entry missing from the map fails just as
    // colorsFail does and leaves the output alone, so a test lists only the colours it wants the
    // theme to have.
    static HRESULT WINAPI ThemeColor(HTHEME, int nPart, int nState, int nProp, COLORREF* pColor)
    {
        auto it = colors.find(std::make_tuple(nPart, nState, nProp));
        if (colorsFail || it == colors.end())
            return E_FAIL;
        *pColor = it->second;
        return S_OK;
    }
};

CString CTest2003::themeFile, CTest2003::colorScheme;
BOOL CTest2003::nameFails = FALSE;
BOOL CTest2003::colorsFail = FALSE;
std::map<std::tuple<int, int, int>, COLORREF> CTest2003::colors;

// All five differ, so a blend made from the wrong theme entry gives a value the tests do not
// expect.
const COLORREF kAccent1 = RGB(240, 190, 80), kAccent2 = RGB(230, 170, 60), kAccent3 = RGB(200, 120, 50),
               kBorderHint = RGB(60, 90, 160), kHotAccent = RGB(250, 210, 120);

class VisualManager2003 : public ::testing::Test
{
protected:
    // The names, flags and colours are static and survive a test, so all are set again here; a
    // colorsFail left TRUE would otherwise carry over into the next test.
    void SetUp() override
    {
        // The grey set comes before any manager is built, as the managers derive their colours
        // from the system's.
        m_colors.reset(GreySet());
        CTest2003::themeFile = L"C:\\Windows\\Resources\\Themes\\Luna\\Luna.msstyles";
        CTest2003::colorScheme = L"NormalColor";
        CTest2003::nameFails = CTest2003::colorsFail = FALSE;
        CTest2003::colors = {{{1, 0, TMT_ACCENTCOLORHINT}, kAccent1}, {{2, 0, TMT_ACCENTCOLORHINT}, kAccent2},
                             {{18, 0, TMT_FILLCOLORHINT}, kAccent3}, {{2, 0, TMT_BORDERCOLORHINT}, kBorderHint},
                             {{1, 5, TMT_ACCENTCOLORHINT}, kHotAccent}};
    }
    void TearDown() override { m_colors.reset(); }

    // Expected values go through the library's own blend, so these tests check which colours,
    // factors and weights are used and not the blend's arithmetic.
    static COLORREF B(COLORREF a, COLORREF b, double f, int wa, int wb)
    {
        return CUIXDrawManager::BlendColorsWeighted(a, b, f, wa, wb);
    }

    std::unique_ptr<ScopedSysColors> m_colors;
    ScopedValue<int> m_depth{g_uixGlobalData.bitsPerPixel, 32};
    // Off by default, so that accents come from the replaced ThemeColor; the accent test turns it
    // on for its second half.
    ScopedValue<BOOL> m_vista{g_uixGlobalData.isVistaOrLater, FALSE};
};

} // namespace

TEST_F(VisualManager2003, SchemeDetection)
{
    struct Case {
        const wchar_t* file;
        const wchar_t* scheme;
        BOOL nameFails;
        // 1, 2 and 3 are the recognised NormalColor, HomeStead and Metallic schemes, 0 is any
        // other theme and -1 means the name could not be read. A file called Luna.msstyles in a
        // Royale folder gives 0, so the file name alone does not decide.
        int expected;
    } cases[] = {
        {L"C:\\Themes\\Luna\\Luna.msstyles", L"NormalColor", FALSE, 1},
        {L"C:\\Themes\\Luna\\Luna.msstyles", L"HomeStead", FALSE, 2},
        {L"C:\\Themes\\Luna\\Luna.msstyles", L"Metallic", FALSE, 3},
        {L"C:\\Themes\\Aero\\Aero.msstyles", L"NormalColor", FALSE, 1},
        {L"C:\\Themes\\Luna\\Luna.msstyles", L"Violet", FALSE, 0},
        {L"C:\\Themes\\Royale\\Luna.msstyles", L"NormalColor", FALSE, 0},
        {L"C:\\Themes\\Zune\\Zune.msstyles", L"NormalColor", FALSE, 0},
        {L"", L"", TRUE, -1},
    };
    for (const Case& c : cases) {
        CTest2003::themeFile = c.file;
        CTest2003::colorScheme = c.scheme;
        CTest2003::nameFails = c.nameFails;
        CTest2003 vm;
        EXPECT_EQ(c.expected, vm.m_nWinXPScheme) << c.file << " " << c.scheme;
        // The flag is set for 1 to 3 only; both 0 and -1 clear it.
        EXPECT_EQ(c.expected >= 1, vm.m_bStandardWinXPScheme) << c.file << " " << c.scheme;
    }
    // Without the scheme's colours a recognised scheme counts as another theme.
    ScopedValue<BOOL> use(CUIXVisualManager2003::m_bUseWinXPSchemeColors, FALSE);
    // The names and the flag are set again because the last row left empty names and a failing
    // lookup behind.
    CTest2003::themeFile = L"C:\\Themes\\Luna\\Luna.msstyles";
    CTest2003::colorScheme = L"NormalColor";
    CTest2003::nameFails = FALSE;
    CTest2003 vm;
    EXPECT_EQ(0, vm.m_nWinXPScheme);
    EXPECT_FALSE(vm.m_bStandardWinXPScheme);
    EXPECT_EQ(g_uixGlobalData.colorBarFace, vm.GetBaseThemeColor());
    EXPECT_EQ((COLORREF)-1, vm.m_clrHighlightedItem);
}

TEST_F(VisualManager2003, FourMainColoursPerScheme)
{
    // Read from the system and not from the global cache, whose bar colours a 2003 manager
    // rewrites when it is built.
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE), window = ::GetSysColor(COLOR_WINDOW),
                   highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT), light = ::GetSysColor(COLOR_3DLIGHT);
    // The index is the scheme number expected. The file stays Luna throughout, so an unknown
    // scheme name alone leads to 0.
    const wchar_t* schemes[] = {L"Other", L"NormalColor", L"HomeStead", L"Metallic"};
    for (int scheme = 0; scheme <= 3; scheme++) {
        CTest2003::colorScheme = schemes[scheme];
        CTest2003 vm;
        ASSERT_EQ(scheme, vm.m_nWinXPScheme);
        // Without a window theme the base colour is the bar face the manager has just set.
        const COLORREF base = g_uixGlobalData.colorBarFace;
        COLORREF dark, frameStart, light2, frameFinish;
        switch (scheme) {
        case 2:
            dark = CUIXDrawManager::ScaleColor(base, 120);
            frameStart = B(base, face, 0.87, 1, 3);
            light2 = B(base, window, 1.0, 2, 1);
            frameFinish = B(base, window, 1.03, 1, 1);
            break;
        case 3:
            dark = B(base, face, 0.75, 2, 1);
            frameStart = CUIXDrawManager::ScaleColor(base, 120);
            light2 = B(base, highlight, 0.98, 1, 1);
            frameFinish = B(base, window, 1.03, 1, 1);
            break;
        // Covers schemes 0 and 1, which differ only in the light colour: scheme 1 blends base and
        // window evenly with factor 1.03, scheme 0 in the ratio 1 to 4 with factor 1.0.
        default:
            dark = B(base, face, 0.93, 2, 1);
            frameStart = B(base, light, 0.99, 2, 1);
            light2 = scheme == 1 ? B(base, window, 1.03, 1, 1) : B(base, window, 1.0, 1, 4);
            frameFinish = light2;
            break;
        }
        EXPECT_EQ(dark, vm.m_clrToolBarGradientDark) << scheme;
        EXPECT_EQ(frameStart, vm.m_clrFrameGradientStart) << scheme;
        EXPECT_EQ(light2, vm.m_clrToolBarGradientLight) << scheme;
        EXPECT_EQ(frameFinish, vm.m_clrFrameGradientFinish) << scheme;
        EXPECT_EQ(CUIXDrawManager::ScaleColor(dark, 98), vm.m_clrToolBarGradientVertDark) << scheme;
        EXPECT_EQ(light2, BrushColor(vm.m_brTabLight)) << scheme;
    }
}

TEST_F(VisualManager2003, AccentsFromTheThemeOrFixedOnVista)
{
    {
        CTest2003 vm;
        ASSERT_EQ(1, vm.m_nWinXPScheme);
        // kAccent1 and kAccent2 are the map's entries for parts 1 and 2 in state 0, so this shows
        // that the look asked the theme for them.
        EXPECT_EQ(B(kAccent1, kAccent2, 1.3, 1, 1), vm.m_clrHighlightedItem);
        EXPECT_EQ(B(kAccent1, kAccent3, 1.55, 2, 1), vm.m_clrHighlightGradientLight);
        EXPECT_EQ(B(kAccent1, kAccent2, 1.03, 2, 1), vm.m_clrHighlightGradientDark);
        EXPECT_EQ(vm.m_clrHighlightedItem, vm.GetHighlightedItemColor());
        EXPECT_EQ(vm.m_clrHighlightedItem, vm.GetReportCtrlBackgroundColor());
        EXPECT_EQ(CUIXDrawManager::ScaleColor(g_uixGlobalData.colorActiveCaption, 60),
                  vm.m_clrCustomizeButtonGradientDark);
    }
    ScopedValue<BOOL> vista(g_uixGlobalData.isVistaOrLater, TRUE);
    CTest2003 vm;
    // The map still offers the theme's accents, yet fixed colours are expected. Both inputs are
    // the same colour here, so the blend differs from it only through the factor 1.3.
    EXPECT_EQ(B(RGB(250, 196, 88), RGB(250, 196, 88), 1.3, 1, 1), vm.m_clrHighlightedItem);
    EXPECT_EQ(B(RGB(250, 196, 88), RGB(228, 93, 61), 1.55, 2, 1), vm.m_clrHighlightGradientLight);
    EXPECT_EQ(RGB(7, 57, 142), vm.m_clrCustomizeButtonGradientDark);
}

TEST_F(VisualManager2003, FailingThemeColoursLeaveTheLookWithoutScheme)
{
    // Only the colour lookup fails. The theme's name is still read, so the scheme stays 1 while
    // its accents are missing.
    CTest2003::colorsFail = TRUE;
    // Twice: the second rebuild must not take anything left by the first.
    for (int pass = 0; pass < 2; pass++) {
        CTest2003 vm;
        ASSERT_EQ(1, vm.m_nWinXPScheme);
        // These are the fallback sources: the accents are blended from the manager's own highlight
        // and pressed highlight instead of theme colours.
        const COLORREF c1 = vm.m_clrHighlight, c3 = vm.m_clrHighlightDn;
        EXPECT_EQ(B(c1, c1, 1.3, 1, 1), vm.m_clrHighlightedItem) << pass;
        EXPECT_EQ(B(c1, c3, 1.55, 2, 1), vm.m_clrHighlightGradientLight) << pass;
        EXPECT_EQ(B(c1, c3, 1.03, 1, 2), vm.m_clrHighlightDnGradientLight) << pass;
        // The tasks pane without the explorer bar's colours.
        EXPECT_EQ(vm.m_clrFrameGradientStart, vm.m_clrTaskPaneGradientStart) << pass;
        EXPECT_EQ(vm.m_clrToolBarGradientLight, vm.m_clrTaskPaneGradientFinish) << pass;
        EXPECT_EQ(vm.m_clrToolBarGradientLight, vm.m_clrTaskGroupBorder) << pass;
    }
}

TEST_F(VisualManager2003, GlobalBarColoursRewrittenAndRestoredByTheNextSwitch)
{
    // Taken before any manager exists, as the value the later switch has to bring back.
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    {
        CTest2003 vm;
        ASSERT_EQ(1, vm.m_nWinXPScheme);
        // Computed rather than written out, because the grey set does not replace
        // COLOR_MENUHILIGHT and its value depends on the desktop.
        const COLORREF blueFace = B(::GetSysColor(COLOR_MENUHILIGHT), ::GetSysColor(COLOR_WINDOW), 1.0, 1, 1);
        EXPECT_EQ(blueFace, g_uixGlobalData.colorBarFace);
        EXPECT_EQ(CUIXDrawManager::ScaleColor(blueFace, 130), g_uixGlobalData.colorBarHighlight);
        EXPECT_EQ(CUIXDrawManager::ScaleColor(blueFace, 110), g_uixGlobalData.colorBarLight);
        EXPECT_EQ(blueFace, BrushColor(g_uixGlobalData.brushBarFace));
        // The dark shadow and (but for silver) the shadow follow the customize button.
        EXPECT_EQ(vm.m_clrCustomizeButtonGradientDark, g_uixGlobalData.colorBarDarkShadow);
        // kHotAccent is the map's entry for part 1 in state 5, mixed here 1 to 3 with the bar
        // face.
        EXPECT_EQ(B(kHotAccent, blueFace, 1.4, 1, 3), g_uixGlobalData.colorBarShadow);
        EXPECT_EQ(g_uixGlobalData.colorBarDarkShadow, vm.sliderTickColor);
    }
    // Choosing the default manager puts the system's bar colours back into the global cache. The
    // local vm is already gone, so the values checked next are those the switch left.
    CUIXVisualManager::SetManagerClass(NULL);
    EXPECT_EQ(face, g_uixGlobalData.colorBarFace);
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), g_uixGlobalData.colorBarShadow);

    CTest2003::colorScheme = L"Metallic";
    CTest2003 silver;
    // For Metallic the shadow is scaled from the bar face and does not use the hot accent.
    EXPECT_EQ(CUIXDrawManager::ScaleColor(g_uixGlobalData.colorBarFace, 70), g_uixGlobalData.colorBarShadow);
    // Undoes the silver rewrite as well, so tests that run later find the system's bar colours in
    // the cache.
    CUIXVisualManager::SetManagerClass(NULL);
}

TEST_F(VisualManager2003, LowColourKeepsTheXPColours)
{
    CTest2003 vm;
    CUIXVisualManagerXP xp(TRUE);
    // Set after construction: building a manager rereads the screen's depth.
    ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, 8);
    // Both managers are rebuilt explicitly under the low depth, or their fields would still hold
    // the colours from construction.
    vm.OnUpdateSystemColors();
    xp.OnUpdateSystemColors();
    EXPECT_EQ(xp.m_clrHighlight, vm.m_clrHighlight);
    EXPECT_EQ(xp.m_clrBarBkgnd, vm.m_clrBarBkgnd);
    EXPECT_EQ(xp.m_clrMenuBorder, vm.m_clrMenuBorder);
    EXPECT_EQ(g_uixGlobalData.colorWindow, vm.m_clrTaskPaneGradientStart);
    EXPECT_EQ(g_uixGlobalData.colorBarLight, vm.m_clrToolBarGradientLight);
    EXPECT_EQ(g_uixGlobalData.colorButtonHighlight, vm.m_clrImageHighlightBlend);
    EXPECT_EQ(g_uixGlobalData.colorButtonShadow, PenColor(vm.m_penTaskGroupBorder));
    // Bar colours are the system's then.
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), g_uixGlobalData.colorBarFace);
}

TEST_F(VisualManager2003, PlannerShades)
{
    CTest2003 vm;
    // White is a case of its own: it gives the button face colour and not a darkened white.
    EXPECT_EQ(g_uixGlobalData.colorButtonFace, vm.GetPlannerNonWorkingShade(RGB(255, 255, 255)));
    // Saturation 1: hue and luminance scaled; otherwise the luminance only.
    EXPECT_EQ(RGB(242, 0, 0), vm.GetPlannerNonWorkingShade(RGB(255, 0, 0)));
    // Saturation stays near 0.48 while luminance drops from 300 / 510 to 252 / 510, about 0.84
    // times. Pure red above drops only from 255 to 242, about 0.95 times.
    EXPECT_EQ(RGB(186, 66, 66), vm.GetPlannerNonWorkingShade(RGB(200, 100, 100)));
    // Without a view's own colour the default.
    EXPECT_EQ(RGB(255, 255, 213), vm.GetPlannerBackgroundColor(NULL));
    EXPECT_EQ(RGB(255, 255, 213), vm.GetPlannerWorkingColor(NULL));
    EXPECT_EQ(vm.GetPlannerNonWorkingShade(RGB(255, 255, 213)), vm.GetPlannerNonWorkingColor(NULL));

    // A planner window's view: the control's own background once it has one.
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("planner host"), WS_POPUP, CRect(0, 0, 400, 300), NULL,
                              0));
    CUIXPlannerManagerCtrl planner;
    ASSERT_TRUE(planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &host, 1));
    CUIXPlannerView* pView = planner.GetCurrentView();
    // An ASSERT, as the view is passed on to the manager below and a null one would only repeat
    // the default colour checks.
    ASSERT_NE(nullptr, pView);
    EXPECT_EQ(RGB(255, 255, 213), vm.GetPlannerWorkingColor(pView));
    // Set on the control, yet read through the same view pointer: the manager gets the colour from
    // the view's planner at each call, so nothing has to be rebuilt.
    planner.SetBackgroundColor(RGB(10, 200, 30));
    EXPECT_EQ(RGB(10, 200, 30), vm.GetPlannerWorkingColor(pView));
    const COLORREF nonWorking = vm.GetPlannerNonWorkingShade(RGB(10, 200, 30));
    EXPECT_EQ(nonWorking, vm.GetPlannerNonWorkingColor(pView));
    // Hour lines darker than half-hour lines; a set second argument takes the non-working colour.
    EXPECT_EQ(CUIXDrawManager::ScaleColor(nonWorking, 85), vm.GetPlannerHourLineColor(pView, TRUE, TRUE));
    // With both arguments FALSE the line is the working colour scaled by 95; the call before it
    // scales the non-working colour by 85.
    EXPECT_EQ(CUIXDrawManager::ScaleColor(RGB(10, 200, 30), 95), vm.GetPlannerHourLineColor(pView, FALSE, FALSE));
    // The planner goes before its parent, and pView is not used after this point.
    planner.DestroyWindow();
    host.DestroyWindow();
}

namespace {

// Counts the rebuilds the singleton getter asks for (the constructors call their own directly).
template <class Base> class CCounting : public Base
{
public:
    // Each instantiation of the template has its own counter, so the XP and the 2003 counts do not
    // mix.
    static int rebuilds;
    // While a base constructor runs, a virtual call does not reach this override, so only rebuilds
    // asked for on the finished object are counted.
    void OnUpdateSystemColors() override
    {
        rebuilds++;
        Base::OnUpdateSystemColors();
    }
};
template <class Base> int CCounting<Base>::rebuilds = 0;

class CCountingXP : public CCounting<CUIXVisualManagerXP>
{
    DECLARE_DYNCREATE(CCountingXP)
};
// The template has no runtime class of its own, so the library class is named as the base. That
// keeps IsKindOf working across the template.
IMPLEMENT_DYNCREATE(CCountingXP, CUIXVisualManagerXP)

class CCounting2003 : public CCounting<CUIXVisualManager2003>
{
    DECLARE_DYNCREATE(CCounting2003)
};
IMPLEMENT_DYNCREATE(CCounting2003, CUIXVisualManager2003)

} // namespace

TEST(VisualManagerThemes, SelectedAsTheLibraryManager)
{
    struct Case {
        CRuntimeClass* pClass;
        const char* name;
        // A pointer, so that the loop can reset and read the right class's counter through a const
        // row.
        int* rebuilds;
    } cases[] = {
        {RUNTIME_CLASS(CCountingXP), "CCountingXP", &CCountingXP::rebuilds},
        {RUNTIME_CLASS(CCounting2003), "CCounting2003", &CCounting2003::rebuilds},
    };
    EXPECT_STREQ("CUIXVisualManagerXP", RUNTIME_CLASS(CUIXVisualManagerXP)->m_lpszClassName);
    EXPECT_STREQ("CUIXVisualManager2003", RUNTIME_CLASS(CUIXVisualManager2003)->m_lpszClassName);
    for (const Case& c : cases) {
        *c.rebuilds = 0;
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(c.pClass));
        CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
        EXPECT_STREQ(c.name, pManager->GetRuntimeClass()->m_lpszClassName);
        // Holds for the 2003 row too, because that look derives from the XP one.
        EXPECT_TRUE(pManager->IsKindOf(RUNTIME_CLASS(CUIXVisualManagerXP)));
        // Selecting the class and fetching the manager for the first time cause exactly one
        // counted rebuild.
        EXPECT_EQ(1, *c.rebuilds) << c.name;
        // A second fetch must return the same object and leave the count at 1; a rebuild on every
        // fetch would show in the next check.
        EXPECT_EQ(pManager, CUIXVisualManager::GetInstance());
        EXPECT_EQ(1, *c.rebuilds) << c.name;
    }
    // Both through their own runtime classes too.
    for (CRuntimeClass* pClass : {RUNTIME_CLASS(CUIXVisualManagerXP), RUNTIME_CLASS(CUIXVisualManager2003)}) {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(pClass));
        EXPECT_EQ(pClass, CUIXVisualManager::GetInstance()->GetRuntimeClass());
    }
    // NULL goes back to the plain base manager, which is shared by the whole process, so no test
    // class stays selected for the tests that follow.
    CUIXVisualManager::SetManagerClass(NULL);
    EXPECT_EQ(RUNTIME_CLASS(CUIXVisualManager), CUIXVisualManager::GetInstance()->GetRuntimeClass());
}
