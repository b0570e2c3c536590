// The 2007 look: choosing a style, loading its text (versions, value forms, GLOBALS) from the test styles of
// themes_test.rc, the fallbacks when the display or the text rules a style out, and the resume reload.
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXTagManager.h"
#include "UIXVisualManager2007.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

// Drives the 2007 visual manager through its static state and the shared g_uixGlobalData, then
// reads back what a style load left there and in the manager's own members. Select records a style
// and then installs the CCounting2007 manager, whose text lookup sends the load to small test
// texts. Other tests construct a manager directly and hand one section parser a fragment, or leave
// the lookup alone to load the shipped texts. The style, module, prefix and colours are shared by
// all managers, so each test begins by choosing what it needs and the fixture's TearDown puts most
// of it back.
typedef CUIXVisualManager2007 VM;
// Lies outside the four styles, so MakeResourceID gives it the name without a colour prefix and
// its text cannot be found. The cast is needed because the style functions take the enum.
const VM::Style kMissingStyle = (VM::Style)7;

} // namespace

// Reads the test style texts in place of the shipped ones (full for blue, v2010 for black, nonumber for aqua,
// bare for silver) and counts the style loads (each starts by cleaning the style).
class CCounting2007 : public CUIXVisualManager2007
{
    // SetManagerClass is handed a CRuntimeClass and not an object, so the class has to support
    // dynamic creation.
    DECLARE_DYNCREATE(CCounting2007)
public:
    void CleanStyle() override
    {
        cleans++;
        CUIXVisualManager2007::CleanStyle();
    }
    // The lookup is the one point where the test texts come in; version check, parsing and
    // fallbacks are those of the base class. A style outside the four, such as kMissingStyle, goes
    // on to the base and its name without a text.
    CString GetStyleTextResourceID() const override
    {
        static const LPCTSTR kTexts[] = {L"TEST_FULL_2007_STYLE", L"TEST_V2010_2007_STYLE",
                                         L"TEST_NONUMBER_2007_STYLE", L"TEST_BARE_2007_STYLE"};
        // The style's value is the table index, so the order of kTexts must follow the enum: Aqua,
        // for instance, picks the third entry, TEST_NONUMBER_2007_STYLE. The range check keeps 7
        // from reading past the four entries.
        return m_Style >= VS2007_Blue && m_Style <= VS2007_Silver ? CString(kTexts[m_Style])
                                                                   : CUIXVisualManager2007::GetStyleTextResourceID();
    }
    // Static, because the library creates the instances and a test must be able to zero the count
    // around one step. Compare it with zero rather than with an exact number: the tests here ask
    // whether a load happened, not how many cleanings it took.
    static int cleans;
};
IMPLEMENT_DYNCREATE(CCounting2007, CUIXVisualManager2007)
int CCounting2007::cleans = 0;

class VisualManager2007 : public ::testing::Test
{
protected:
    // The manager goes first, so nothing that still uses the style's resources is alive when they
    // are freed. The chosen style itself is not reset, which is why a test must select its own and
    // not count on a default.
    void TearDown() override
    {
        CUIXVisualManager::SetManagerClass(NULL);
        VM::FreeStyleResources();
        VM::m_clrBase = VM::m_clrTarget = (COLORREF)-1;
        // Comes last, after the manager and the tone pair are gone: the tests and the styles'
        // GLOBALS write straight into g_uixGlobalData, and the next test must not start from those
        // colours.
        g_uixGlobalData.UpdateSysColors();
    }
    // Selects the 2007 look with the given style as the library's manager.
    static CCounting2007* Select(VM::Style style)
    {
        // Set before the manager is installed, so that a newly made manager loads this style at
        // once. Where a 2007 manager is already installed, this call itself makes it reload.
        EXPECT_TRUE(VM::SetStyle(style));
        EXPECT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CCounting2007)));
        // GetInstance is needed for more than the pointer: SetStyleReloadsOnlyWhenNeeded expects a
        // load to happen after SetManagerClass has returned, on the manager's first use.
        return static_cast<CCounting2007*>(CUIXVisualManager::GetInstance());
    }
};

TEST_F(VisualManager2007, StyleNamesAndImageNames)
{
    // MFC keeps the runtime class name as a narrow string even in a Unicode build, hence no L
    // prefix here. The class under test is reached through the typedef elsewhere, but the macro
    // must be given the real name.
    EXPECT_STREQ("CUIXVisualManager2007", RUNTIME_CLASS(CUIXVisualManager2007)->m_lpszClassName);
    // The style is a plain int so that values outside the enum can be passed. Both 7 and -1 must
    // yield the bare name, with no colour in front and no read outside a table.
    const struct {
        int style;
        const wchar_t* name;
    } cases[] = {{VM::VS2007_Blue, L"BLUE_IDX_VUZ_OFFICE2007_STYLE"},
                 {VM::VS2007_Black, L"BLACK_IDX_VUZ_OFFICE2007_STYLE"},
                 {VM::VS2007_Aqua, L"AQUA_IDX_VUZ_OFFICE2007_STYLE"},
                 {VM::VS2007_Silver, L"SILVER_IDX_VUZ_OFFICE2007_STYLE"},
                 {7, L"IDX_VUZ_OFFICE2007_STYLE"},
                 {-1, L"IDX_VUZ_OFFICE2007_STYLE"}};
    for (const auto& c : cases)
        EXPECT_STREQ(c.name, (LPCTSTR)VM::MakeResourceID(c.style)) << c.style;
    EXPECT_STREQ(L"MENU_ITEM_BACK", (LPCTSTR)VM::GetStyleResourceID(L"MENU_ITEM_BACK"));
    // With an empty prefix the name came back unchanged; with TST_ it is simply put in front,
    // giving TST_SYS_BTN_CLOSE. ScopedValue restores the static prefix at the end of the test, so
    // later image lookups are not affected.
    ScopedValue<CString> prefix(VM::m_strStylePrefix, L"TST_");
    EXPECT_STREQ(L"TST_SYS_BTN_CLOSE", (LPCTSTR)VM::GetStyleResourceID(L"SYS_BTN_CLOSE"));
}

// The test styles: "full" (blue) is 2007 of type 1 with a prefix, black says 2010, aqua has no number, silver
// has no section at all.
TEST_F(VisualManager2007, VersionDecidesWhetherTheStyleLoads)
{
    // Type 20 is the default and 10 comes from TYPE 1 in the blue text. Silver shows that a text
    // with no version section is accepted, while one that has a section without a usable number
    // (aqua) is refused like a wrong number (black).
    const struct {
        VM::Style style;
        BOOL loaded;
        int type;
        const wchar_t* prefix;
    } cases[] = {{VM::VS2007_Blue, TRUE, 10, L"TST_"},
                 {VM::VS2007_Black, FALSE, 20, L""},
                 {VM::VS2007_Aqua, FALSE, 20, L""},
                 {VM::VS2007_Silver, TRUE, 20, L""}};
    for (const auto& c : cases) {
        CCounting2007* pManager = Select(c.style);
        ASSERT_TRUE(pManager != NULL);
        EXPECT_EQ(c.loaded, pManager->m_bLoaded) << c.style;
        EXPECT_EQ(c.loaded, pManager->CanDrawImage()) << c.style;
        EXPECT_EQ(c.type, pManager->m_nType) << c.style;
        EXPECT_STREQ(c.prefix, (LPCTSTR)VM::m_strStylePrefix) << c.style;
        // The offset follows the type and not the load: blue with type 10 gives 0, whereas black
        // and aqua are refused, keep type 20 and still give 13.
        EXPECT_EQ(c.type == 10 ? 0 : 13, pManager->GetRibbonQATExtraOffset()) << c.style;
        // Depends on the chosen style alone, so black answers TRUE although its text was refused
        // just above.
        EXPECT_EQ(c.style == VM::VS2007_Black, pManager->IsRibbonMenuImageFramed()) << c.style;
        EXPECT_EQ(3, pManager->GetPlannerCaptionExtraHeight());
        EXPECT_EQ(c.loaded, pManager->IsTabHotTrackingForced()) << c.style;
        if (!c.loaded) {
            // The styled answers fall back: a rejected style's GLOBALS were never read.
            EXPECT_EQ(g_uixGlobalData.colorGrayText, pManager->GetToolbarDisabledTextColor()) << c.style;
            // RGB(1, 2, 3) is the BarText the blue test style gives, and blue was loaded in the
            // first pass. The real fallback depends on the system's colours, so the check can just
            // say which value it must not be.
            EXPECT_NE(RGB(1, 2, 3), g_uixGlobalData.colorBarText) << c.style;
            EXPECT_EQ((COLORREF)-1, pManager->GetRibbonButtonTextColor(FALSE)) << c.style;
        }
        // Removing the manager makes the next pass build a new one with default members. Otherwise
        // blue's type 10 could stay in place for black, whose refused version section does not
        // touch the type.
        CUIXVisualManager::SetManagerClass(NULL);
    }
}

TEST_F(VisualManager2007, GlobalsReadBackValueByValue)
{
    // The 2003 look is installed first to fix a known starting point. Values that the 2007 text
    // gives in a refused form must still be the ones captured here, which proves that the parser
    // left them alone instead of writing black.
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2003)));
    const COLORREF shadow2003 = g_uixGlobalData.colorBarShadow;
    const COLORREF darkShadow2003 = g_uixGlobalData.colorBarDarkShadow;
    const COLORREF highlight = g_uixGlobalData.colorHighlight;
    const COLORREF highlightText = g_uixGlobalData.colorHighlightText;

    CCounting2007* vm = Select(VM::VS2007_Blue);
    ASSERT_TRUE(vm->m_bLoaded);
    UIX_GLOBAL_DATA& g = g_uixGlobalData;
    // The table copies the colours as it is built, so it must come after the load. Each part is
    // cut to a byte: 300 - 256 = 44. A single number is the raw COLORREF, so 255 is pure red. A
    // fourth part goes to the top byte: 128 gives 0x80000000. Defaults can chain:
    // HighlightGradientDark (255, 200, 100) fills HighlightDnGradientLight, which in turn fills
    // HighlightCheckedGradientDark, so the order in which the values are read matters.
    const struct {
        const char* path;
        COLORREF actual, expected;
    } cases[] = {
        {"BarText (list)", g.colorBarText, RGB(1, 2, 3)},
        {"BarFace (sub-elements)", g.colorBarFace, RGB(213, 228, 242)},
        {"BarFace brush", BrushColor(g.brushBarFace), RGB(213, 228, 242)},
        {"MenuShadowColor from BarFace", vm->shadowColor, RGB(213, 228, 242)},
        {"ActiveCaption (300 is 44)", g.colorActiveCaption, RGB(44, 10, 20)},
        {"ActiveCaption brush", BrushColor(g.brushActiveCaption), RGB(44, 10, 20)},
        {"InactiveCaption from ActiveCaption", g.colorInactiveCaption, RGB(44, 10, 20)},
        {"InactiveCaption brush", BrushColor(g.brushInactiveCaption), RGB(44, 10, 20)},
        {"CaptionText (one raw number)", g.colorCaptionText, 255},
        {"InactiveCaptionText from CaptionText", g.colorInactiveCaptionText, 255},
        {"BarShadow (two parts refused)", g.colorBarShadow, shadow2003},
        {"BarDkShadow (empty refused)", g.colorBarDarkShadow, darkShadow2003},
        {"BarLight", g.colorBarLight, RGB(250, 251, 252)},
        {"BarHilite (four parts)", g.colorBarHighlight, RGB(7, 8, 9) | 0x80000000},
        {"FloatToolBarBorder brush", BrushColor(vm->m_brFloatToolBarBorder), RGB(40, 50, 60)},
        {"HighlightGradientDark", vm->m_clrHighlightGradientDark, RGB(255, 200, 100)},
        {"HighlightGradientLight", vm->m_clrHighlightGradientLight, RGB(255, 240, 200)},
        {"HighlightDnGradientDark", vm->m_clrHighlightDnGradientDark, RGB(250, 150, 50)},
        {"HighlightDnGradientLight from HighlightGradientDark", vm->m_clrHighlightDnGradientLight,
         RGB(255, 200, 100)},
        {"HighlightCheckedGradientDark from HighlightDnGradientLight", vm->m_clrHighlightCheckedGradientDark,
         RGB(255, 200, 100)},
        {"HighlightCheckedGradientLight from HighlightDnGradientDark", vm->m_clrHighlightCheckedGradientLight,
         RGB(250, 150, 50)},
        {"PressedButtonBorder", vm->m_clrPressedButtonBorder, RGB(90, 80, 70)},
        {"Highlight kept (HighlightText alone)", g.colorHighlight, highlight},
        {"HighlightText kept (no Highlight)", g.colorHighlightText, highlightText},
        {"DlgBackColor from BarLight", BrushColor(vm->m_brDlgBackground), RGB(250, 251, 252)},
        {"DlgButtonsAreaColor brush", BrushColor(vm->barShadowBrush), RGB(11, 22, 33)},
        {"control fill from BarLight", BrushColor(vm->m_brControlFill), RGB(250, 251, 252)},
        {"TOOLTIP/COLOR_TEXT", vm->m_ToolTipParams.colorText, RGB(5, 6, 7)},
        {"TOOLTIP/COLOR_FILL default", vm->m_ToolTipParams.colorFill, (COLORREF)-1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.actual) << c.path;
    // Set because the text has a TOOLTIP section; its absent COLOR_FILL stays at -1, as the last
    // row above checks. ColourForms covers the case with no section, where the flag is off.
    EXPECT_TRUE(vm->m_bToolTipParams);
    EXPECT_TRUE(vm->m_ToolTipParams.roundedCorners);
    EXPECT_EQ(150, vm->m_ToolTipParams.maxDescriptionWidth);
    EXPECT_TRUE(vm->m_ToolTipParams.drawIcon);
    // The addresses are compared: the caller gets the manager's own brush, not a copy, so it must
    // not delete it. A null window is accepted here.
    EXPECT_EQ(&vm->m_brDlgBackground, vm->GetDialogBackgroundBrush(NULL));
    // Values no section of the style gives have defined colours: the ribbon's disabled button text is the
    // toolbar's.
    EXPECT_EQ(RGB(150, 151, 152), vm->GetRibbonMenuButtonTextColor(TRUE));
}

// Each colour form once, through GLOBALS/BarText of a style read directly.
TEST_F(VisualManager2007, ColourForms)
{
    // A marker written before each parse. It tells a refused value, which leaves the marker, from
    // an accepted one that happens to be 0: "abc" does overwrite it with 0, and the empty text
    // does not.
    const COLORREF kBefore = RGB(9, 9, 9);
    // One, three or four numbers are accepted; two, five or an incomplete set of sub-elements are
    // refused whole. Sub-elements may come in any order and with blanks around them. Alpha 128
    // with red 255 gives 128 * 0x1000000 + 255 = 0x800000FF, the same for both notations.
    const struct {
        const wchar_t* value;
        COLORREF expected;
    } cases[] = {
        {L"213, 228, 242", RGB(213, 228, 242)},
        {L"<R>213</R><G>228</G><B>242</B>", RGB(213, 228, 242)},
        {L" <B> 3 </B> <G>2</G> <R>1</R> ", RGB(1, 2, 3)},
        {L"<R>255</R><G>0</G><B>0</B><A>128</A>", 0x800000FF},
        {L"255, 0, 0, 128", 0x800000FF},
        {L"300, 0, 0", RGB(44, 0, 0)},
        {L"255", 255},
        {L"abc", 0},
        {L"", kBefore},
        {L"<R>1</R>", kBefore},
        {L"213, 228", kBefore},
        {L"1, 2, 3, 4, 5", kBefore},
    };
    // Never installed as the library's manager and never loads a style, yet its GLOBALS parser
    // writes to the shared g_uixGlobalData, which is why the fixture has to refresh the system
    // colours afterwards.
    CUIXVisualManager2007 vm;
    for (const auto& c : cases) {
        g_uixGlobalData.colorBarText = kBefore;
        // The parser expects the inside of the section, so the fragment has no GLOBALS tag around
        // it.
        vm.ParseStyleXMLGlobals(CString(L"<BarText>") + c.value + L"</BarText>");
        EXPECT_EQ(c.expected, g_uixGlobalData.colorBarText) << CStringA(c.value).GetString();
    }
    // Without TOOLTIP the record keeps its defaults and the flag is off.
    EXPECT_FALSE(vm.m_bToolTipParams);
    EXPECT_FALSE(vm.m_ToolTipParams.roundedCorners);
}

TEST_F(VisualManager2007, VersionSection)
{
    // TYPE 1 and 2 are scaled to 10 and 20, while 10 is taken as it stands. An absent ID_PREFIX
    // keeps the old prefix, an empty one clears it, and blanks around it are trimmed. When the
    // number is refused, nothing after it counts: the 2010 row gives a TYPE and a prefix, and both
    // stay as they were.
    const struct {
        const wchar_t* text;
        BOOL accepted;
        int type;
        const wchar_t* prefix;
    } cases[] = {
        {L"<NUMBER>2007</NUMBER>", TRUE, 20, L"OLD"},
        {L"<NUMBER>2007</NUMBER><TYPE>1</TYPE>", TRUE, 10, L"OLD"},
        {L"<NUMBER>2007</NUMBER><TYPE>2</TYPE><ID_PREFIX> A_ </ID_PREFIX>", TRUE, 20, L"A_"},
        {L"<NUMBER>2007</NUMBER><TYPE>10</TYPE><ID_PREFIX></ID_PREFIX>", TRUE, 10, L""},
        {L"<NUMBER>2010</NUMBER><TYPE>1</TYPE><ID_PREFIX>B_</ID_PREFIX>", FALSE, 20, L"OLD"},
        {L"<NUMBER></NUMBER>", FALSE, 20, L"OLD"},
        {L"<TYPE>1</TYPE>", FALSE, 20, L"OLD"},
    };
    CUIXVisualManager2007 vm;
    for (const auto& c : cases) {
        // One manager serves all the cases and the parser leaves absent values alone, so type and
        // prefix are set again each time; without this, row two's type 10 would show up in the
        // rows that expect 20.
        vm.m_nType = 20;
        VM::m_strStylePrefix = L"OLD";
        EXPECT_EQ(c.accepted, vm.ParseStyleXMLVersion(c.text)) << CStringA(c.text).GetString();
        EXPECT_EQ(c.type, vm.m_nType) << CStringA(c.text).GetString();
        EXPECT_STREQ(c.prefix, (LPCTSTR)VM::m_strStylePrefix) << CStringA(c.text).GetString();
    }
}

TEST_F(VisualManager2007, SetStyleReloadsOnlyWhenNeeded)
{
    // Without a 2007 manager the choice is only recorded; a manager made later uses it.
    CUIXVisualManager::SetManagerClass(NULL);
    // With no manager there is nothing to load, so even a style without a text is accepted and
    // recorded. The answer says nothing yet about whether the style exists; black is put back
    // before a manager is made.
    EXPECT_TRUE(VM::SetStyle(VM::VS2007_Black));
    EXPECT_TRUE(VM::SetStyle(kMissingStyle));
    EXPECT_EQ(kMissingStyle, VM::GetStyle());
    EXPECT_TRUE(VM::SetStyle(VM::VS2007_Black));
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CCounting2007)));
    // Zeroed after SetManagerClass, although a load is expected by the end of this block. The
    // count therefore has to come from the manager's first use below.
    CCounting2007::cleans = 0;
    CUIXVisualManager2007* vm = static_cast<CUIXVisualManager2007*>(CUIXVisualManager::GetInstance());
    EXPECT_TRUE(vm->IsRibbonMenuImageFramed());
    EXPECT_EQ(VM::VS2007_Black, VM::GetStyle());
    // The load records the module in which it found the style's text, here the test program's own.
    // SetResourceHandle is given this same value further down.
    EXPECT_EQ(AfxGetResourceHandle(), VM::m_hinstRes);
    // Counts although black's text says 2010 and is refused, because the cleaning comes before the
    // version is looked at.
    EXPECT_GT(CCounting2007::cleans, 0);

    // The same style with a valid module, or the same module again: no reload.
    CCounting2007::cleans = 0;
    EXPECT_TRUE(VM::SetStyle(VM::VS2007_Black));
    // Reloading rebuilds every brush and image, so passing the module already in use must be
    // recognised and ignored.
    VM::SetResourceHandle(VM::m_hinstRes);
    EXPECT_EQ(0, CCounting2007::cleans);

    // A missing style answers FALSE and changes nothing.
    EXPECT_FALSE(VM::SetStyle(kMissingStyle));
    // Unlike the earlier case without a manager, the installed one needs the text, so the style is
    // checked before anything is given up. Style and module must both still be the old ones, or a
    // failed choice would leave the manager and its statics disagreeing.
    EXPECT_EQ(0, CCounting2007::cleans);
    EXPECT_EQ(VM::VS2007_Black, VM::GetStyle());
    EXPECT_EQ(AfxGetResourceHandle(), VM::m_hinstRes);

    // Another style reloads.
    EXPECT_TRUE(VM::SetStyle(VM::VS2007_Silver));
    EXPECT_GT(CCounting2007::cleans, 0);
    EXPECT_TRUE(vm->m_bLoaded);
    EXPECT_FALSE(vm->IsRibbonMenuImageFramed());

    // Destruction keeps the style and forgets the module and the prefix.
    VM::m_strStylePrefix = L"TST_";
    // Silver's text has no prefix, so one was set by hand; otherwise the check for an emptied
    // prefix below would pass without the destructor doing anything.
    CUIXVisualManager::SetManagerClass(NULL);
    // Keeping the style lets a manager created later come up in the same look. The module handle
    // is dropped, so that manager has to find the text again.
    EXPECT_EQ(VM::VS2007_Silver, VM::GetStyle());
    EXPECT_EQ(NULL, VM::m_hinstRes);
    EXPECT_TRUE(VM::m_strStylePrefix.IsEmpty());
}

TEST_F(VisualManager2007, ResumeReloadSelectsTheStyleAgain)
{
    Select(VM::VS2007_Silver);
    ASSERT_TRUE(g_uixGlobalData.ReloadAfterResume());
    // Fetched again after the reload instead of keeping the pointer from Select, since the reload
    // may put another object in place. DYNAMIC_DOWNCAST gives NULL for a manager of another class,
    // which the next line turns into a test failure.
    CUIXVisualManager2007* vm = DYNAMIC_DOWNCAST(CUIXVisualManager2007, CUIXVisualManager::GetInstance());
    ASSERT_TRUE(vm != NULL);
    EXPECT_EQ(VM::VS2007_Silver, VM::GetStyle());
    EXPECT_TRUE(vm->m_bLoaded);
    EXPECT_EQ(20, vm->m_nType);

    // A style whose text is gone falls back to blue, and the reload still succeeds.
    VM::m_Style = kMissingStyle;
    // The static was written directly because SetStyle refuses a missing style while a 2007
    // manager is installed. The reload must cope with it and choose a style that exists.
    ASSERT_TRUE(g_uixGlobalData.ReloadAfterResume());
    vm = DYNAMIC_DOWNCAST(CUIXVisualManager2007, CUIXVisualManager::GetInstance());
    ASSERT_TRUE(vm != NULL);
    EXPECT_EQ(VM::VS2007_Blue, VM::GetStyle());
    EXPECT_TRUE(vm->m_bLoaded);
    // Type 10 shows that blue's test text was read, and so that the manager is still a
    // CCounting2007: the shipped blue has type 20.
    EXPECT_EQ(10, vm->m_nType);
}

TEST_F(VisualManager2007, NoLoadWhereTheDisplayRulesItOut)
{
    UIX_GLOBAL_DATA& g = g_uixGlobalData;
    CUIXVisualManager2007* vm = Select(VM::VS2007_Blue);
    ASSERT_TRUE(vm->m_bLoaded);
    const struct {
        const char* name;
        int bitsPerPixel;
        BOOL highContrast, alpha;
    } cases[] = {{"8 bits per pixel", 8, FALSE, TRUE}, {"high contrast", 32, TRUE, FALSE}, {"no alpha", 32, FALSE, FALSE}};
    for (const auto& c : cases) {
        // The three scoped values last for one pass and are restored at its end, so a case does
        // not inherit the previous one's display, and the last load after the loop sees the real
        // settings again.
        ScopedValue<int> bits(g.bitsPerPixel, c.bitsPerPixel);
        ScopedValue<BOOL> contrast(g.isHighContrastBlack, c.highContrast);
        ScopedValue<BOOL> alpha(g.isAlphaCapableOS, c.alpha);
        // Overwrites the RGB(1, 2, 3) that the blue style loaded before the loop. Without it, the
        // check below could meet that old value and could not tell whether GLOBALS had been read
        // again.
        g.colorBarText = RGB(9, 9, 9);
        vm->OnUpdateSystemColors();
        EXPECT_FALSE(vm->m_bLoaded) << c.name;
        // Having no style loaded does not turn the manager into a native Windows look.
        EXPECT_FALSE(vm->IsNativeWindowsLook()) << c.name;
        EXPECT_NE(RGB(1, 2, 3), g.colorBarText) << c.name;
    }
    // The same manager recovers: a refusal is not remembered, and the next system colour update
    // tries the load again.
    vm->OnUpdateSystemColors();
    EXPECT_TRUE(vm->m_bLoaded);
}

// The style reader's tone pair is the style's only while a style loads, whether the text is found or not.
TEST_F(VisualManager2007, TonePairResetAfterEveryLoad)
{
    CUIXVisualManager2007* vm = Select(VM::VS2007_Blue);
    // These belong to the manager and stay set across loads; the pair checked in the loop belongs
    // to the style reader, which other code uses as well. If a load left its tones there, colours
    // read by others would be shifted too.
    VM::m_clrBase = RGB(0, 0, 255);
    VM::m_clrTarget = RGB(0, 255, 0);
    // One style for each way out of the load: blue runs to the end, the missing one finds no text,
    // and black's text is found but its version refused. All three have to pass the reset.
    for (VM::Style style : {VM::VS2007_Blue, kMissingStyle, VM::VS2007_Black}) {
        // Written directly, since SetStyle would refuse the missing style and would also start a
        // load of its own.
        VM::m_Style = style;
        vm->OnUpdateSystemColors();
        EXPECT_EQ((COLORREF)-1, CUIXTagManager::baseColor) << style;
        EXPECT_EQ((COLORREF)-1, CUIXTagManager::toneColor) << style;
    }
}

// The style texts carry no closing zero byte: the text is read to the resource's size and no further.
TEST_F(VisualManager2007, StyleTextWithoutZeroByteReadToItsSize)
{
    HRSRC hRes = ::FindResource(AfxGetResourceHandle(), L"TEST_BARE_2007_STYLE", L"STYLE_XML");
    ASSERT_TRUE(hRes != NULL);
    const DWORD size = ::SizeofResource(AfxGetResourceHandle(), hRes);
    const char* data = (const char*)::LockResource(::LoadResource(AfxGetResourceHandle(), hRes));
    // The length of <STYLE></STYLE>: 7 characters and 8. It confirms that the resource compiler
    // added no padding or terminator, on which the test depends.
    ASSERT_EQ(15u, size);
    EXPECT_EQ(NULL, memchr(data, 0, size));
    CUIXTagManager tm;
    ASSERT_TRUE(tm.LoadSourceResource(L"TEST_BARE_2007_STYLE", L"STYLE_XML"));
    // Equality shows both ends: all 15 bytes were converted, and the text was closed there and not
    // at whatever zero byte follows in memory.
    EXPECT_STREQ(L"<STYLE></STYLE>", (LPCTSTR)tm.GetSourceText());
}

namespace {

// Pixels near one colour (edges are blended with the white ground) in the first menu glyph drawn in a kind.
int GlyphPixels(int nKind, COLORREF color)
{
    Canvas canvas(32, 32, RGB(255, 255, 255));
    CUIXMenuGlyphs::DrawAt(&canvas.dc, 0, CPoint(4, 4), nKind);
    // A tolerance of 24 for each channel: for red 200 it accepts 176 to 224. It must stay well
    // below the distance to the white ground, which is 63 for light grey (255 - 192), or the
    // background would be counted.
    auto isClose = [](int a, int b) { return abs(a - b) <= 24; };
    int n = 0;
    for (int y = 0; y < canvas.Height(); y++)
        for (int x = 0; x < canvas.Width(); x++) {
            const COLORREF c = canvas.At(x, y);
            n += isClose(GetRValue(c), GetRValue(color)) && isClose(GetGValue(c), GetGValue(color)) &&
                 isClose(GetBValue(c), GetBValue(color));
        }
    return n;
}

} // namespace

TEST_F(VisualManager2007, MenuReadBackAndGlyphKindsGivenBack)
{
    ASSERT_TRUE(CUIXMenuGlyphs::Initialize());
    // The first draw after the glyph strips are rebuilt draws nothing (seen under Wine); prime them once.
    GlyphPixels(UIX_GLYPH_GRAY, RGB(128, 128, 128));
    // The count before any style is loaded is the reference for the last part of the test, where
    // the glyphs must return to exactly this drawing.
    const int ownGray = GlyphPixels(UIX_GLYPH_GRAY, RGB(128, 128, 128));
    ASSERT_GT(ownGray, 0);
    CUIXVisualManager2007* vm = Select(VM::VS2007_Blue);
    ASSERT_TRUE(vm->m_bLoaded);
    EXPECT_EQ(RGB(240, 241, 242), vm->m_clrMenuLight);
    EXPECT_EQ(RGB(240, 241, 242), BrushColor(vm->m_brMenuLight));
    EXPECT_EQ(RGB(100, 110, 120), BrushColor(*vm->GetGridCaptionRowBrush(NULL)));
    EXPECT_EQ(RGB(3, 4, 5), vm->m_clrMenuGroupText);
    // Not a member of this manager's section values alone: the pop-up menu reads its border width
    // here, so the MENU text also changes layout and not just colours.
    EXPECT_EQ(3, vm->popupMenuBorderSize);
    EXPECT_EQ(RGB(10, 20, 30), vm->m_clrMenuText);
    // Absent values: the rarely-used colour takes the bar background; the texts have defined colours.
    EXPECT_EQ(vm->m_clrBarBkgnd, vm->m_clrMenuRarely);
    EXPECT_EQ(vm->m_clrBarBkgnd, BrushColor(vm->m_brMenuRarely));
    EXPECT_EQ(g_uixGlobalData.colorMenuText, vm->m_clrMenuTextHighlighted);
    EXPECT_EQ(g_uixGlobalData.colorGrayText, vm->m_clrMenuTextDisabled);
    EXPECT_FALSE(vm->m_ctrlMenuItemBack.IsValid());

    // COLORS: Black for kinds 0 and 5 (no Black2), Gray for kind 1; the other kinds keep their own.
    const struct {
        int kind;
        COLORREF color;
        // Says whether the style gives this kind its colour. Light grey is not styled, so its 192
        // belongs to the glyphs themselves.
        BOOL styled;
    } kinds[] = {{UIX_GLYPH_BLACK, RGB(200, 0, 0), TRUE}, {5, RGB(200, 0, 0), TRUE},
                 {UIX_GLYPH_GRAY, RGB(0, 200, 0), TRUE}, {UIX_GLYPH_LIGHTGRAY, RGB(192, 192, 192), FALSE}};
    for (const auto& k : kinds)
        EXPECT_GT(GlyphPixels(k.kind, k.color), 0) << k.kind;

    // The next look gets every kind's own colours back.
    CUIXVisualManager::SetManagerClass(NULL);
    for (const auto& k : kinds) {
        // Just the styled colours have to vanish. Light grey's own colour is still there after the
        // style is gone, so counting zero pixels of it would be wrong.
        if (k.styled) {
            EXPECT_EQ(0, GlyphPixels(k.kind, k.color)) << k.kind;
        }
    }
    // An exact match with the earlier count, so the whole glyph is grey again and not merely part
    // of it.
    EXPECT_EQ(ownGray, GlyphPixels(UIX_GLYPH_GRAY, RGB(128, 128, 128)));
    EXPECT_GT(GlyphPixels(5, RGB(0, 0, 0)), 0);
}

TEST_F(VisualManager2007, BarsReadBackWithTheirDefaults)
{
    CUIXVisualManager2007* vm = Select(VM::VS2007_Blue);
    ASSERT_TRUE(vm->m_bLoaded);
    const COLORREF light = RGB(220, 230, 240), dark = RGB(100, 120, 140);
    // Absent values are filled from a neighbour or from the section above. DEFAULT gives just the
    // light end (220, 230, 240): it becomes the dark end too, then TOOLBAR/GradientLight, then
    // both TOOLBAR/GradientVertLight and MENUBAR/GradientLight. A reader must therefore finish
    // DEFAULT before TOOLBAR, and TOOLBAR before MENUBAR. The blend's expected value is computed
    // by the same function, so its rounding cannot cause a difference.
    const struct {
        const char* path;
        COLORREF actual, expected;
    } cases[] = {
        {"DEFAULT/Bkgnd", vm->m_clrBarBkgnd, RGB(201, 202, 203)},
        {"DEFAULT/Bkgnd brush", BrushColor(vm->m_brBarBkgnd), RGB(201, 202, 203)},
        {"MENU/Rarely from DEFAULT/Bkgnd", vm->m_clrMenuRarely, RGB(201, 202, 203)},
        {"DEFAULT/GradientLight", vm->m_clrFrameGradientFinish, light},
        {"DEFAULT/GradientDark from GradientLight", vm->m_clrFrameGradientStart, light},
        {"image highlight blend of the DEFAULT ends", vm->m_clrImageHighlightBlend,
         CUIXDrawManager::BlendColorsWeighted(light, light, 1.0, 1, 1)},
        {"TOOLBAR/GradientLight from DEFAULT", vm->m_clrToolBarGradientLight, light},
        {"TOOLBAR/GradientDark", vm->m_clrToolBarGradientDark, dark},
        {"TOOLBAR/GradientVertLight from GradientLight", vm->m_clrToolBarGradientVertLight, light},
        {"TOOLBAR/GradientVertDark kept apart from MENUBAR/GradientDark", vm->m_clrToolBarGradientVertDark,
         RGB(60, 70, 80)},
        {"TOOLBAR/TextNormal", vm->m_clrToolBarBtnText, RGB(12, 13, 14)},
        {"TOOLBAR/TextHighlighted is the bar text", vm->m_clrToolBarBtnTextHighlighted, g_uixGlobalData.colorBarText},
        {"TOOLBAR/TextDisabled", vm->GetToolbarDisabledTextColor(), RGB(150, 151, 152)},
        {"MENUBAR/GradientLight from TOOLBAR", vm->m_clrMenuBarGradientLight, light},
        {"MENUBAR/GradientDark", vm->m_clrMenuBarGradientDark, RGB(30, 40, 50)},
        {"MENUBAR/GradientVertDark from GradientDark", vm->m_clrMenuBarGradientVertDark, RGB(30, 40, 50)},
        {"MENUBAR/TextNormal from TOOLBAR", vm->m_clrMenuBarBtnText, RGB(12, 13, 14)},
        {"MENUBAR/TextDisabled from TOOLBAR", vm->m_clrMenuBarBtnTextDisabled, RGB(150, 151, 152)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.actual) << c.path;

    // A style without BARS: the menu bar's colours are defined (the bar text and the grey text).
    Select(VM::VS2007_Silver);
    // The pointer from the first Select is still read here, so the test relies on a Select with
    // the same manager class reloading the existing instance. This also shows that blue's MENUBAR
    // text colour (12, 13, 14) does not survive into a style without BARS.
    EXPECT_EQ(g_uixGlobalData.colorBarText, vm->m_clrMenuBarBtnText);
    EXPECT_EQ(g_uixGlobalData.colorGrayText, vm->m_clrMenuBarBtnTextDisabled);
    EXPECT_EQ(g_uixGlobalData.colorGrayText, vm->GetToolbarDisabledTextColor());
}

namespace {

// Holds copies of the colours, so a list of these must be built after the load it is meant to
// check. The path is there for the failure message.
struct ColorCase {
    const char* path;
    COLORREF actual, expected;
};

// A failure is reported with the line inside this helper, the same for each row, so the path in
// the message is what tells which value was wrong.
void ExpectColors(std::initializer_list<ColorCase> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.actual) << c.path;
}

CString ImageName(const CUIXControlRenderer& renderer)
{
    return renderer.GetParams().m_strResourceName;
}

LOGPEN PenOf(CPen& pen)
{
    // Zeroed first, so a call that fills nothing yields colour 0 and not leftover stack contents.
    // Pens that are expected to be empty are checked by their handle and not passed here.
    LOGPEN lp = {};
    pen.GetLogPen(&lp);
    return lp;
}

} // namespace

// The full test style gives a few values of each section after BARS; the rest take their defaults. Some of its
// images are absent: those renderers keep their geometry and image names but hold no bitmap.
TEST_F(VisualManager2007, LaterSectionsReadBackWithTheirDefaults)
{
    CUIXVisualManager2007* vm = Select(VM::VS2007_Blue);
    ASSERT_TRUE(vm->m_bLoaded);
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    const COLORREF light = RGB(220, 230, 240);
    // An IMAGE in COMBO/BUTTON cuts off the state colours: the text's GradientStartHighlighted is
    // skipped and HighlightGradientDark (255, 200, 100) is used. The tab texts fall back
    // crosswise: 3D gives the inactive text and takes the active one from MENUBAR/TextHighlighted
    // (70, 71, 72), while FLAT does the reverse. A colour not given is 0xFF000000 in the tab
    // records but -1 in the other members, so a test for "unset" has to match the member.
    ExpectColors({
        {"MAINWND/CAPTION/ActiveStart", vm->m_clrAppCaptionActiveStart, RGB(20, 21, 22)},
        {"MAINWND/CAPTION/ActiveFinish not given", vm->m_clrAppCaptionActiveFinish, (COLORREF)-1},
        {"MAINWND/CAPTION/InactiveText", vm->m_clrAppCaptionInactiveText, RGB(23, 24, 25)},
        {"MAINWND/MainClientArea", BrushColor(vm->m_brMainClientArea), RGB(26, 27, 28)},
        {"BARS/STATUSBAR/TextNormal", vm->m_clrStatusBarText, RGB(80, 81, 82)},
        {"BARS/STATUSBAR/TextDisabled from MENUBAR", vm->m_clrStatusBarTextDisabled, RGB(150, 151, 152)},
        {"BARS/STATUSBAR/TextExtendedDisabled from MENUBAR", vm->m_clrExtendedStatusBarTextDisabled,
         RGB(150, 151, 152)},
        {"BARS/CAPTIONBAR/GradientDark", vm->m_clrCaptionBarGradientDark, RGB(90, 91, 92)},
        {"BARS/CAPTIONBAR/TextNormal", vm->m_clrCaptionBarText, RGB(93, 94, 95)},
        {"BARS/CAPTIONBAR/TextMessage from TextNormal", vm->m_clrCaptionBarTextMessage, RGB(93, 94, 95)},
        {"EDIT/BorderNormal", vm->m_clrEditBorder, RGB(100, 101, 102)},
        {"EDIT/BorderHighlighted from MENU/ItemBorder", vm->m_clrEditBorderHighlighted, vm->m_clrMenuItemBorder},
        {"EDIT/BorderDisabled default", vm->m_clrEditBorderDisabled, g.colorButtonShadow},
        {"EDIT/Selection default", vm->m_clrEditSelection, g.colorHighlight},
        {"COMBO/BorderNormal", vm->m_clrComboBorder, RGB(110, 111, 112)},
        {"COMBO/BorderPressed from the style's BorderHighlighted", vm->m_clrComboBorderPressed, RGB(113, 114, 115)},
        {"COMBO/BUTTON/BtnBorderNormal is the window colour, not the style's border", vm->m_clrComboBtnBorder,
         g.colorWindow},
        {"COMBO/BUTTON/GradientStartNormal", vm->m_clrComboBtnStart, RGB(116, 117, 118)},
        {"COMBO/BUTTON/GradientFinishNormal from TOOLBAR/GradientLight", vm->m_clrComboBtnFinish, light},
        {"COMBO/BUTTON/GradientStartHighlighted ignored after IMAGE", vm->m_clrComboBtnStartHighlighted,
         RGB(255, 200, 100)},
        {"COMBO/BUTTON/BtnBorderDisabled ignored after IMAGE", vm->m_clrComboBtnBorderDisabled, (COLORREF)-1},
        {"COMBO/BUTTON/GradientStartPressed from HighlightDnGradientDark", vm->m_clrComboBtnStartPressed,
         RGB(250, 150, 50)},
        {"TASK/GradientDark", vm->m_clrTaskPaneGradientStart, RGB(120, 121, 122)},
        {"TASK/GradientLight from DEFAULT/GradientLight", vm->m_clrTaskPaneGradientFinish, light},
        {"TASK/GROUP/SPECIAL/CAPTION/TextNormal", vm->m_clrTaskPaneGroupCaptionTextSpec, RGB(123, 124, 125)},
        {"TASK/GROUP/BORDER", vm->m_clrTaskGroupBorder, RGB(126, 127, 128)},
        {"TASK/GROUP/BORDER pen", PenOf(vm->m_penTaskGroupBorder).lopnColor, RGB(126, 127, 128)},
        {"TABS/3D/Face", vm->m_Tab3D.clrFace, RGB(130, 131, 132)},
        {"TABS/3D/Black not given", vm->m_Tab3D.clrBlack, 0xFF000000},
        {"TABS/3D/TextInactive", vm->m_Tab3D.clrTextInactive, RGB(133, 134, 135)},
        {"TABS/3D/TextActive from MENUBAR/TextHighlighted", vm->m_Tab3D.clrTextActive, RGB(70, 71, 72)},
        {"TABS/3D/TextHighlighted from the 3D inactive text", vm->m_Tab3D.clrTextHighlighted, RGB(133, 134, 135)},
        {"TABS/FLAT/TextActive", vm->m_TabFlat.clrTextActive, RGB(136, 137, 138)},
        {"TABS/FLAT/TextInactive from MENUBAR/TextHighlighted", vm->m_TabFlat.clrTextInactive, RGB(70, 71, 72)},
        {"TABS/FLAT/TextHighlighted from the flat active text", vm->m_TabFlat.clrTextHighlighted,
         RGB(136, 137, 138)},
        {"TABS/TextColorActive not given", vm->m_clrTabTextActive, (COLORREF)-1},
        {"HEADER/NormalStart", vm->m_clrHeaderNormalStart, RGB(140, 141, 142)},
        {"HEADER/TextPressed", vm->m_clrHeaderPressedText, RGB(143, 144, 145)},
        {"HEADER/TextNormal not given", vm->m_clrHeaderNormalText, (COLORREF)-1},
        {"HEADER/PressedBorder defined", vm->m_clrHeaderPressedBorder, g.colorDarkShadow},
    });
    EXPECT_TRUE(vm->m_bNcTextCenter);
    EXPECT_TRUE(vm->m_AppCaptionFont.GetSafeHandle() != NULL);

    // Renderers: the geometry read, the image named by the prefix; nothing where the element gave no rectangle.
    const struct {
        const char* path;
        // A reference, so the manager's own renderer is examined and none is copied.
        const CUIXControlRenderer& renderer;
        // Empty where no renderer is expected. An element without RECT or SIZE counts as such even
        // though it is present in the text, as the TABS/3D/BUTTON row shows.
        const wchar_t* image;
        CRect rect;
    } renderers[] = {
        {"MAINWND/CAPTION/BORDER", vm->m_ctrlMainBorderCaption, L"TST_MAINBRD_CAPTION", CRect(0, 0, 16, 30)},
        {"MAINWND/CAPTION/APP_BORDER copies BORDER", vm->m_ctrlMainBorderAppCaption, L"TST_MAINBRD_CAPTION",
         CRect(0, 0, 16, 30)},
        {"MAINWND/BUTTONS/SMALL back", vm->m_ctrlCaptionBtnBack[1], L"TST_SYS_BTN_BACK", CRect(0, 0, 18, 18)},
        {"MAINWND/BUTTONS/SMALL close back", vm->m_ctrlCaptionCloseBtnBack[1], L"TST_SYS_BTN_CLOSE_BACK",
         CRect(0, 0, 18, 18)},
        {"MAINWND/BUTTONS/NORMAL absent", vm->m_ctrlCaptionBtnBack[0], L"", CRect(0, 0, 0, 0)},
        {"MAINWND/BORDER_DIALOG", vm->m_ctrlDialogBorder, L"TST_DIALOGBRD", CRect(0, 0, 12, 12)},
        {"MAINWND/BORDER absent", vm->m_ctrlMainBorder, L"", CRect(0, 0, 0, 0)},
        {"BARS/SCROLLBAR/VERT/BACK_2", vm->m_ctrlScrollBar_Back[1][1], L"TST_SB_V_BACK_2", CRect(0, 0, 16, 16)},
        {"BARS/SCROLLBAR/VERT/BACK_1 absent", vm->m_ctrlScrollBar_Back[1][0], L"", CRect(0, 0, 0, 0)},
        {"COMBO/BUTTON/IMAGE", vm->m_ctrlComboBoxBtn, L"TST_COMBOBOX_BTN", CRect(0, 0, 14, 20)},
        {"TABS/3D/BUTTON without RECT or SIZE", vm->m_ctrlTab3D[0], L"", CRect(0, 0, 0, 0)},
        {"TABS/FLAT/BUTTON upright", vm->m_ctrlTabFlat[0], L"TST_TAB_FLAT", CRect(0, 0, 20, 20)},
        {"TABS/FLAT/BUTTON flipped", vm->m_ctrlTabFlat[1], L"TST_TAB_FLAT", CRect(0, 0, 20, 20)},
    };
    for (const auto& r : renderers) {
        EXPECT_STREQ(r.image, (LPCTSTR)ImageName(r.renderer)) << r.path;
        EXPECT_EQ(r.rect, r.renderer.GetParams().m_rectImage) << r.path;
        // For these rows a renderer is valid exactly when a name is expected. Drawing code can
        // thus ask IsValid to choose between the image and its plain colours.
        EXPECT_EQ(*r.image != 0, r.renderer.IsValid()) << r.path;
    }
    EXPECT_EQ(CRect(4, 4, 4, 1), vm->m_ctrlMainBorderCaption.GetParams().m_rectCorners);
    EXPECT_EQ(CSize(13, 11), vm->m_szNcBtnSize[1]);
    // Index 0 is the normal caption and 1 the small one. The text gives no normal buttons, so
    // their size comes from the system; a style without the whole MAINWND section leaves it at 0
    // by 0, as the next test shows.
    EXPECT_EQ(CSize(::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE)), vm->m_szNcBtnSize[0]);
    // The small caption glyphs: one image of four rows each, in the icon size.
    for (CUIXToolBarImages* pStrip : {&vm->m_imgCaptionClose[1], &vm->m_imgCaptionRestore[1],
                                      &vm->m_imgCaptionMaximize[1], &vm->m_imgCaptionMinimize[1],
                                      &vm->m_imgCaptionHelp[1]}) {
        // The rows of the bitmap are states and not separate images, so a strip of four rows must
        // count as one. A count of four would mean that the image height had been misread.
        EXPECT_EQ(1, pStrip->GetCount());
        EXPECT_EQ(CSize(8, 8), pStrip->GetImageSize());
    }
    // The normal-size glyphs are not in the text, so their strip holds no bitmap; nothing is
    // borrowed from the small ones.
    EXPECT_TRUE(vm->m_imgCaptionClose[0].GetImageWell() == NULL);
    EXPECT_EQ(1, vm->m_StatusBarSizeBox.GetCount());
    // The flat tabs have no border colours: their pens stay empty.
    for (CPen* pPen : {&vm->m_penTabFlatInner[0], &vm->m_penTabFlatInner[1], &vm->m_penTabFlatOuter[0],
                       &vm->m_penTabFlatOuter[1]})
        EXPECT_TRUE(pPen->GetSafeHandle() == NULL);
}

// A style without the sections: every value has its default, or a defined colour (the system's at the load)
// where no section would give one.
TEST_F(VisualManager2007, DefaultsWithoutTheLaterSections)
{
    CUIXVisualManager2007* vm = Select(VM::VS2007_Silver);
    ASSERT_TRUE(vm->m_bLoaded);
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    // Many defaults depend on the machine's colours, so they are compared with the member or
    // system colour they come from and not with fixed numbers. Both ends of the task pane gradient
    // take the same frame colour, which makes the pane flat.
    ExpectColors({
        {"EDIT/BorderNormal", vm->m_clrEditBorder, g.colorWindow},
        {"EDIT/BorderHighlighted", vm->m_clrEditBorderHighlighted, vm->m_clrMenuItemBorder},
        {"COMBO/BorderPressed", vm->m_clrComboBorderPressed, vm->m_clrMenuItemBorder},
        {"COMBO/BUTTON/BtnBorderPressed", vm->m_clrComboBtnBorderPressed, vm->m_clrMenuItemBorder},
        {"COMBO/BUTTON/GradientStartNormal", vm->m_clrComboBtnStart, vm->m_clrToolBarGradientDark},
        {"COMBO/BUTTON/GradientFinishDisabled", vm->m_clrComboBtnFinishDisabled, g.colorButtonFace},
        {"COMBO/BUTTON/GradientFinishHighlighted", vm->m_clrComboBtnFinishHighlighted,
         vm->m_clrHighlightGradientLight},
        {"COMBO/BUTTON/BtnBorderDisabled", vm->m_clrComboBtnBorderDisabled, (COLORREF)-1},
        {"TASK: a flat pane (dark end)", vm->m_clrTaskPaneGradientStart, vm->m_clrFrameGradientFinish},
        {"TASK: a flat pane (light end)", vm->m_clrTaskPaneGradientFinish, vm->m_clrFrameGradientFinish},
        {"TABS/3D/TextInactive", vm->m_Tab3D.clrTextInactive, vm->m_clrMenuBarBtnText},
        {"TABS/3D/TextActive", vm->m_Tab3D.clrTextActive, vm->m_clrMenuBarBtnTextHighlighted},
        {"TABS/3D/TextHighlighted", vm->m_Tab3D.clrTextHighlighted, vm->m_clrMenuBarBtnText},
        {"TABS/FLAT/TextInactive", vm->m_TabFlat.clrTextInactive, vm->m_clrMenuBarBtnTextHighlighted},
        {"TABS/FLAT/TextHighlighted", vm->m_TabFlat.clrTextHighlighted, vm->m_clrMenuBarBtnTextHighlighted},
        {"TABS/FLAT/Face", vm->m_TabFlat.clrFace, 0xFF000000},
        {"BARS/CAPTIONBAR/TextNormal", vm->m_clrCaptionBarText, g.colorWindow},
        {"BARS/CAPTIONBAR/TextMessage", vm->m_clrCaptionBarTextMessage, g.colorWindow},
        {"BARS/STATUSBAR/TextNormal", vm->m_clrStatusBarText, g.colorBarText},
        {"BARS/STATUSBAR/TextDisabled", vm->m_clrStatusBarTextDisabled, g.colorGrayText},
        {"MAINWND/CAPTION/InactiveTitleText", vm->m_clrAppCaptionInactiveTitleText, g.colorInactiveCaptionText},
        {"MAINWND/CAPTION/ActiveText", vm->m_clrAppCaptionActiveText, g.colorCaptionText},
        {"MAINWND/CAPTION/InactiveStart", vm->m_clrAppCaptionInactiveStart, g.colorInactiveCaption},
        {"TASK/GROUP/NORMAL/CAPTION/TextNormal", vm->m_clrTaskPaneGroupCaptionText, g.colorBarText},
        {"TASK/GROUP/SPECIAL/CAPTION/DarkHighlighted", vm->m_clrTaskPaneGroupCaptionHighSpecDark,
         g.colorBarShadow},
        {"HEADER/NormalBorder", vm->m_clrHeaderNormalBorder, g.colorButtonShadow},
        {"HEADER/TextHighlighted", vm->m_clrHeaderHighlightedText, (COLORREF)-1},
    });
    EXPECT_TRUE(vm->m_brMainClientArea.GetSafeHandle() == NULL);
    EXPECT_EQ(CSize(0, 0), vm->m_szNcBtnSize[0]);
}

// Each reader answers FALSE for an empty section and changes nothing.
TEST_F(VisualManager2007, EmptySectionsReadNothing)
{
    CUIXVisualManager2007 vm;
    // One marker in each of three sections, to see whether a reader writes to members that its
    // text does not mention.
    vm.m_clrEditBorder = vm.m_clrComboBorder = vm.m_clrHeaderNormalStart = RGB(1, 2, 3);
    // All the section readers have the same signature, so one loop can call them through a member
    // pointer. A new section reader can be covered by adding a row.
    typedef BOOL (CUIXVisualManager2007::*Reader)(const CString&);
    const struct {
        const char* section;
        Reader reader;
    } readers[] = {{"GLOBALS", &VM::ParseStyleXMLGlobals}, {"MAINWND", &VM::ParseStyleXMLMainWnd},
                   {"MENU", &VM::ParseStyleXMLMenu},       {"BARS", &VM::ParseStyleXMLBars},
                   {"EDIT", &VM::ParseStyleXMLEdit},       {"COMBO", &VM::ParseStyleXMLCombo},
                   {"TASK", &VM::ParseStyleXMLTask},       {"TABS", &VM::ParseStyleXMLTabs},
                   {"HEADER", &VM::ParseStyleXMLHeader}};
    for (const auto& r : readers) {
        EXPECT_FALSE((vm.*r.reader)(CString())) << r.section;
        // TRUE means that the section had some text, not that anything in it was understood. The
        // marked border and header colours must survive this call as well: a reader keeps the
        // present value where the text gives none.
        EXPECT_TRUE((vm.*r.reader)(L"<Unknown>1</Unknown>")) << r.section;
    }
    EXPECT_TRUE(vm.m_brControlFill.GetSafeHandle() != NULL);   // made by the second GLOBALS only
    EXPECT_EQ(RGB(1, 2, 3), vm.m_clrEditBorder);
    EXPECT_EQ(RGB(1, 2, 3), vm.m_clrComboBorder);
    EXPECT_EQ(RGB(1, 2, 3), vm.m_clrHeaderNormalStart);

    // COMBO/BUTTON without IMAGE reads the state colours; the pressed border follows the highlighted one.
    vm.ParseStyleXMLCombo(L"<BUTTON><GradientStartHighlighted>4, 5, 6</GradientStartHighlighted>"
                          L"<BtnBorderHighlighted>7, 8, 9</BtnBorderHighlighted></BUTTON>");
    // Here the value is taken, whereas the same element is ignored once the section has an IMAGE,
    // as LaterSectionsReadBackWithTheirDefaults checks.
    EXPECT_EQ(RGB(4, 5, 6), vm.m_clrComboBtnStartHighlighted);
    EXPECT_EQ(RGB(7, 8, 9), vm.m_clrComboBtnBorderPressed);
    // TABS/FLAT border colours make the pens; the colours are not kept.
    vm.ParseStyleXMLTabs(L"<FLAT><BorderInnerActive>10, 11, 12</BorderInnerActive></FLAT>");
    EXPECT_TRUE(vm.m_penTabFlatInner[0].GetSafeHandle() == NULL);
    // Index 1 is the active state. Its colour can be seen just through the pen, and the inactive
    // pen at index 0 stays without a handle because no colour was given for it.
    EXPECT_EQ(RGB(10, 11, 12), PenOf(vm.m_penTabFlatInner[1]).lopnColor);
}

namespace {

// Reaches every renderer and image strip of a manager.
class CInspected2007 : public CUIXVisualManager2007
{
public:
    using CUIXVisualManager2007::ForEachImageStrip;
    using CUIXVisualManager2007::ForEachRenderer;
    using CUIXVisualManager2007::ForEachRibbonToCalculatorImageStrip;
    using CUIXVisualManager2007::ForEachRibbonToCalculatorRenderer;
};

} // namespace

// Each shipped style loads, and every image its text names is present: every renderer and strip holds a bitmap.
TEST_F(VisualManager2007, ShippedStylesLoadWithEveryImage)
{
    const struct {
        VM::Style style;
        const wchar_t* prefix;
    } styles[] = {{VM::VS2007_Blue, L"BLUE_"}, {VM::VS2007_Black, L"BLACK_"}, {VM::VS2007_Aqua, L"AQUA_"},
                  {VM::VS2007_Silver, L"SILVER_"}};
    for (const auto& s : styles) {
        // No 2007 manager is installed, so this records the style for the local manager made next.
        ASSERT_TRUE(VM::SetStyle(s.style));
        CInspected2007 vm;
        // The load is started by hand, since this manager is not the library's installed one. Its
        // class does not override the text lookup, so the shipped texts are read and not the test
        // ones.
        vm.OnUpdateSystemColors();
        ASSERT_TRUE(vm.m_bLoaded) << s.style;
        EXPECT_EQ(20, vm.m_nType) << s.style;
        EXPECT_STREQ(s.prefix, (LPCTSTR)VM::m_strStylePrefix) << s.style;
        // The lambdas below capture nothing and can still reach a static. Its initialiser would
        // run just once, for the first style, hence the separate assignment that clears it in each
        // pass.
        static int missing;
        missing = 0;
        vm.ForEachRenderer([](CUIXControlRenderer& r) { missing += !r.IsValid(); });
        vm.ForEachImageStrip([](CUIXToolBarImages& strip) { missing += strip.GetImageWell() == NULL; });
        EXPECT_EQ(0, missing) << s.style;
        // The ribbon and control sections: only the quick-access button's framed icon stays empty, as the
        // button's own image makes it needless.
        vm.ForEachRibbonToCalculatorRenderer([](CUIXControlRenderer& r) { missing += !r.IsValid(); });
        vm.ForEachRibbonToCalculatorImageStrip(
            [](CUIXToolBarImages& strip) { missing += strip.GetImageWell() == NULL; });
        // The count runs on from the check above, where it was 0, so 1 is the total over both
        // groups of renderers and strips. The line below names the single one allowed to be empty;
        // another missing image would make it 2.
        EXPECT_EQ(1, missing) << s.style;
        EXPECT_FALSE(vm.m_ctrlRibbonBtnDefaultQATIcon.IsValid()) << s.style;
        // Check boxes hold four looks for each of three check states, radio buttons for two; the upright
        // progress bar is the style's own image, not the lying one turned.
        EXPECT_EQ(12, vm.m_ctrlRibbonBtnCheck.GetImages().GetCount()) << s.style;
        EXPECT_EQ(8, vm.m_ctrlRibbonBtnRadio.GetImages().GetCount()) << s.style;
        EXPECT_EQ(CRect(0, 0, 12, 20), vm.m_ctrlRibbonProgressBack[1].GetParams().m_rectImage) << s.style;
        // The strips' geometry agrees with their images: four caption rows make one glyph, five toolbar button states.
        EXPECT_EQ(1, vm.m_imgCaptionClose[0].GetCount()) << s.style;
        EXPECT_EQ(CSize(8, 8), vm.m_imgCaptionHelp[1].GetImageSize()) << s.style;
        EXPECT_EQ(5, vm.m_ctrlToolBarBtn.GetImages().GetCount()) << s.style;
        EXPECT_EQ(2, vm.m_MenuItemMarkerC.GetCount()) << s.style;
        EXPECT_TRUE(vm.m_penTabFlatOuter[1].GetSafeHandle() != NULL) << s.style;
        // The control sections: their renderers hold the images the drawing picks by state index.
        const struct {
            // The counts are the states that a control may ask for: drawing with index 4 on a
            // slider thumb would lie beyond its four images. The thumb array is ordered down,
            // horizontal, up, right, vertical, left.
            const char* what;
            CUIXControlRenderer& renderer;
            int images;
        } controls[] = {{"outlook page button", vm.m_ctrlOutlookWndPageBtn, 4},
                        {"outlook splitter", vm.m_ctrlOutlookSplitter, 1},
                        {"outlook bar", vm.m_ctrlOutlookWndBar, 1},
                        {"thumb down", vm.m_ctrlSliderThumb[0], 4},
                        {"thumb horizontal", vm.m_ctrlSliderThumb[1], 4},
                        {"thumb up", vm.m_ctrlSliderThumb[2], 4},
                        {"thumb right", vm.m_ctrlSliderThumb[3], 4},
                        {"thumb vertical", vm.m_ctrlSliderThumb[4], 4},
                        {"thumb left", vm.m_ctrlSliderThumb[5], 4},
                        {"calculator key", vm.m_ctrlCalculatorBtn, 5}};
        for (const auto& c : controls) {
            EXPECT_TRUE(c.renderer.IsValid()) << s.style << " " << c.what;
            EXPECT_EQ(c.images, c.renderer.GetImages().GetCount()) << s.style << " " << c.what;
        }
        // Values the style gives rather than the defaults: the today border, the grid's pressed header swapped
        // from its normal one, three distinct calculator texts.
        EXPECT_EQ(RGB(219, 164, 75), vm.m_clrPlannerTodayBorder) << s.style;
        EXPECT_EQ(vm.m_clrGridHeaderNormal[1], vm.m_clrGridHeaderPressed[0]) << s.style;
        EXPECT_EQ(vm.m_clrGridHeaderNormal[0], vm.m_clrGridHeaderPressed[1]) << s.style;
        EXPECT_NE(vm.m_clrGridGroupLine, vm.m_clrGridGroupSubLine) << s.style;
        EXPECT_NE(vm.m_clrCalculatorTextNumber, vm.m_clrCalculatorTextExtended) << s.style;
        EXPECT_NE(vm.m_clrCalculatorTextExtended, vm.m_clrCalculatorTextUser) << s.style;
        // A thumb pointing down narrows to its tip: the bottom corners stay the canvas, the tip is the rim.
        Canvas canvas(11, 20, kCanvas);
        // Drawn at 11 by 20 in state 0. Column 5 is the middle of 0 to 10, so the tip is at (5,
        // 19), while (0, 10) on the left edge is still within the wide upper part.
        vm.m_ctrlSliderThumb[0].Draw(&canvas.dc, CRect(0, 0, 11, 20), 0);
        EXPECT_EQ(kCanvas, canvas.At(0, 19)) << s.style;
        EXPECT_EQ(kCanvas, canvas.At(10, 18)) << s.style;
        EXPECT_NE(kCanvas, canvas.At(5, 19)) << s.style;
        EXPECT_NE(kCanvas, canvas.At(0, 10)) << s.style;
        // Done in every pass, as TearDown would do it just once after the last style. Without it a
        // style could be tested against resources kept from the one before.
        VM::FreeStyleResources();
    }
}

// The test images encode each pixel's image (red 16 per line of the generator's table), state (green 30 + 60 per
// state) and row (blue 8 per row): the flat tab's second element is the first turned upside down, and each
// state draws its own image.
TEST_F(VisualManager2007, RenderersDrawTheStateImageTheyAreAskedFor)
{
    CUIXVisualManager2007* vm = Select(VM::VS2007_Blue);
    ASSERT_TRUE(vm->m_ctrlTabFlat[1].IsValid());
    // Worked through for the flat tab in state 1: red 128 is 16 * 8, green 30 + 60 = 90, and row 2
    // gives blue 8 * 2 = 16. In the flipped tab, 20 rows high, y = 2 shows source row 17, so blue
    // is 8 * 17 = 136. In state 2 green is 30 + 120 = 150, and y = 19 shows row 0, so blue is 0.
    const struct {
        const char* what;
        CUIXControlRenderer& renderer;
        CSize size;
        UINT state;
        CPoint at;
        COLORREF expected;
    } cases[] = {
        {"flat tab upright, state 1", vm->m_ctrlTabFlat[0], CSize(20, 20), 1, CPoint(10, 2), RGB(128, 90, 16)},
        {"flat tab flipped, state 1", vm->m_ctrlTabFlat[1], CSize(20, 20), 1, CPoint(10, 2), RGB(128, 90, 136)},
        {"flat tab flipped, state 2", vm->m_ctrlTabFlat[1], CSize(20, 20), 2, CPoint(10, 19), RGB(128, 150, 0)},
        {"combo button, state 3", vm->m_ctrlComboBoxBtn, CSize(14, 20), 3, CPoint(7, 10), RGB(112, 210, 80)},
        {"scroll bar background, state 1", vm->m_ctrlScrollBar_Back[1][1], CSize(16, 16), 1, CPoint(8, 8),
         RGB(80, 90, 64)},
    };
    for (const auto& c : cases) {
        // The canvas has exactly the size of one state's image, so nothing is stretched and a
        // canvas row equals an image row. At any other size the exact colours expected above would
        // no longer hold.
        Canvas canvas(c.size.cx, c.size.cy, kCanvas);
        c.renderer.Draw(&canvas.dc, CRect(CPoint(0, 0), c.size), c.state);
        EXPECT_EQ(c.expected, canvas.At(c.at.x, c.at.y)) << c.what;
    }
}
