// The 2007 look's last style sections (RIBBON, PLANNER, GRID, OUTLOOK, POPUP, SLIDER, CALCULATOR) read from
// style texts given here, with the defaults they take from earlier sections; and the 2010 look: its styles,
// version, answers and loading from the test styles of themes_test.rc, and what its RIBBON section reads beyond,
// or instead of, the 2007 one.
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXTagManager.h"
#include "UIXVisualManager2010.h"

#include "look2010_testing.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

typedef CUIXVisualManager2007 VM;
typedef CUIXVisualManager2010 VM10;

// The mark of a colour that was not set. RGB() leaves the top byte zero, so no colour made by it
// equals this value, not even white, which is 0x00FFFFFF.
const COLORREF kNone = (COLORREF)-1;

// The images the tests name live behind the prefix "TSS_" (themes_test.rc).
const CString kHead = L"<VERSION><NUMBER>2007</NUMBER><ID_PREFIX>TSS_</ID_PREFIX></VERSION>";
// The earlier sections from which the later ones take their defaults. DEFAULT supplies the
// ribbon's background and the popup's gradient; TOOLBAR the button, panel and calculator texts,
// the grid's bands and its vertical line; MENUBAR the category tab texts. The triples are all
// different, so that a wrong source shows up in a failed comparison.
const CString kBars =
    L"<BARS><DEFAULT><Bkgnd>201, 202, 203</Bkgnd><GradientLight>220, 230, 240</GradientLight>"
    L"<GradientDark>90, 91, 92</GradientDark></DEFAULT>"
    L"<TOOLBAR><GradientLight>110, 111, 112</GradientLight><GradientDark>100, 120, 140</GradientDark>"
    L"<TextNormal>12, 13, 14</TextNormal><TextHighlighted>15, 16, 17</TextHighlighted>"
    L"<TextDisabled>150, 151, 152</TextDisabled><BottomLineColor>7, 8, 9</BottomLineColor></TOOLBAR>"
    L"<MENUBAR><TextNormal>21, 22, 23</TextNormal><TextHighlighted>24, 25, 26</TextHighlighted>"
    L"<TextDisabled>27, 28, 29</TextDisabled></MENUBAR></BARS>";
// These and the MENUBAR colours on the next line repeat triples of kBars and must be changed
// together with it.
const COLORREF kToolBarText = RGB(12, 13, 14), kToolBarHot = RGB(15, 16, 17), kToolBarDisabled = RGB(150, 151, 152);
const COLORREF kMenuBarText = RGB(21, 22, 23), kMenuBarHot = RGB(24, 25, 26), kMenuBarDisabled = RGB(27, 28, 29);
// One image is 16 by 12, so a renderer read from this has the image rectangle 0, 0, 16, 12; the
// corners are 3 pixels on every side, which the pixel checks of the upright progress bar rely on.
const CString kFace = L"<SIZE>16, 12</SIZE><CORNERS>3, 3, 3, 3</CORNERS>";

// Encloses the inner text in the element of that name, and nests: the innermost call gives the
// leaf and each outer one adds a level. Nothing is escaped, and an empty inner text still leaves
// the element present, which some sections treat differently from a missing one.
CString Tag(LPCTSTR name, const CString& inner)
{
    CString s;
    s.Format(L"<%s>%s</%s>", name, (LPCTSTR)inner, name);
    return s;
}

// Gives each test a 2007 manager whose state comes from the texts the test passes to Load. The
// tests then compare its public fields with the literal colours and with defaults taken from kBars
// or from the global colours.
class StyleSections : public ::testing::Test
{
protected:
    // A failed ASSERT ends SetUp and gtest then leaves out the test body, so vm is not NULL in the
    // tests.
    void SetUp() override
    {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2007)));
        vm = DYNAMIC_DOWNCAST(CUIXVisualManager2007, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL);
    }
    // The manager is dropped before the style resources are freed. FreeStyleResources also puts
    // the selected styles back to their defaults, and the global colours are read from the system
    // again, so one test's style does not reach the next.
    void TearDown() override
    {
        CUIXVisualManager::SetManagerClass(NULL);
        VM10::FreeStyleResources();
        g_uixGlobalData.UpdateSysColors();
    }
    // Loads a style text as the manager's reload does after its 2003 colours: clean, then the whole text.
    void Load(const CString& strSections)
    {
        // Cleaning comes first because a section that is missing from the new text would otherwise
        // leave the images of the previous load in place.
        vm->CleanStyle();
        // The sections before RIBBON come first in every style, so that a section's name nested in a later
        // section (RIBBON/PANEL/EDIT) is never taken for it; left empty they change nothing.
        CUIXTagManager tm(kHead + kBars + L"<EDIT></EDIT><COMBO></COMBO>" + strSections);
        ASSERT_TRUE(vm->ParseStyleXML(tm));
    }

    // Belongs to CUIXVisualManager and is gone once TearDown unsets the manager class, so it is
    // never deleted here.
    CUIXVisualManager2007* vm = NULL;
};

} // namespace

TEST_F(StyleSections, WithoutTheSectionsEverythingTakesItsDefault)
{
    // A first style with images shows that the next load starts clean.
    Load(Tag(L"RIBBON", Tag(L"PANEL", Tag(L"BUTTONS", Tag(L"BUTTON_DEFAULT_QAT", kFace))) +
                            Tag(L"STATUS", Tag(L"PROGRESS", Tag(L"BACK", kFace))) +
                            Tag(L"KEYTIP", L"<TextNormal>1, 1, 1</TextNormal>")));
    // These two must hold before the second load, or finding the images gone afterwards would
    // prove nothing. The text has no upright progress image, yet element 1 is valid: it is made
    // from the lying BACK.
    ASSERT_TRUE(vm->m_ctrlRibbonBtnDefaultQAT.IsValid());
    ASSERT_TRUE(vm->m_ctrlRibbonProgressBack[1].IsValid());

    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    Load(L"");
    // Both progress elements are checked because the upright one is a turned copy with an image of
    // its own, which cleaning has to empty as well.
    for (CUIXControlRenderer* pRenderer : {&vm->m_ctrlRibbonBtnDefaultQAT, &vm->m_ctrlRibbonProgressBack[0],
                                           &vm->m_ctrlRibbonProgressBack[1], &vm->m_RibbonContextCategories[0].m_ctrlBack})
        EXPECT_FALSE(pRenderer->IsValid());
    // The rows copy the manager's colours at the moment the table is built, so it has to stand
    // after Load(L""). Three kinds of default appear: a colour from kBars, such as 21, 22, 23 for
    // the tab's normal text; one from the global colours; and a fixed one, such as the planner's
    // 247, 208, 112. The kNone rows are colours for which nothing stands in while the style is
    // silent.
    const struct {
        const char* path;
        COLORREF actual, expected;
    } cases[] = {
        {"RIBBON/CATEGORY/TAB/TextNormal", vm->m_clrRibbonCategoryTextNormal, kMenuBarText},
        {"RIBBON/CATEGORY/TAB/TextHighlighted", vm->m_clrRibbonCategoryTextHighlighted, kMenuBarHot},
        {"RIBBON/CATEGORY/TAB/TextDisabled", vm->m_clrRibbonCategoryTextDisabled, kMenuBarDisabled},
        {"RIBBON/CATEGORY/TAB/TextActive", vm->m_clrRibbonCategoryTextActive, kNone},
        {"RIBBON/PANEL/BUTTONS/TextNormal", vm->m_clrRibbonButtonTextNormal, kToolBarText},
        {"RIBBON/PANEL/BUTTONS/TextHighlighted", vm->m_clrRibbonButtonTextHighlighted, kToolBarHot},
        {"RIBBON/PANEL/BUTTONS/TextDisabled", vm->m_clrRibbonButtonTextDisabled, kToolBarDisabled},
        {"RIBBON/PANEL/TextNormal", vm->m_clrRibbonPanelText, kToolBarText},
        {"RIBBON/PANEL/CAPTION/TextHighlighted", vm->m_clrRibbonPanelCaptionTextHighlighted, kToolBarHot},
        {"RIBBON/CONTEXT/PANEL/TextNormal", vm->m_clrRibbonContextPanelText, kToolBarText},
        {"RIBBON/PANEL/EDIT/Normal", vm->m_clrRibbonEdit[0], g.colorBarLight},
        {"RIBBON/PANEL/EDIT/Highlighted", vm->m_clrRibbonEdit[1], g.colorWindow},
        {"RIBBON/PANEL/EDIT/Disabled", vm->m_clrRibbonEdit[2], g.colorButtonFace},
        {"RIBBON/MAIN/Bkgnd", vm->m_clrRibbonBkgnd, RGB(201, 202, 203)},
        {"RIBBON/MAIN/Bkgnd brush", BrushColor(vm->m_brRibbonBkgnd), RGB(201, 202, 203)},
        {"RIBBON/KEYTIP/TextNormal", vm->m_clrRibbonKeyTipTextNormal, kNone},
        {"RIBBON/KEYTIP/TextDisabled", vm->m_clrRibbonKeyTipTextDisabled, kNone},
        {"RIBBON/HYPERLINK/Active", vm->m_clrRibbonHyperlinkActive, kNone},
        {"PLANNER/TODAY/Caption1Start", vm->m_clrPlannerTodayCaption[0], RGB(247, 208, 112)},
        {"PLANNER/TODAY/Caption1Finish", vm->m_clrPlannerTodayCaption[1], RGB(251, 230, 148)},
        {"PLANNER/TODAY/Caption2Start", vm->m_clrPlannerTodayCaption[2], RGB(239, 155, 30)},
        {"PLANNER/TODAY/Caption2Finish", vm->m_clrPlannerTodayCaption[3], RGB(250, 224, 139)},
        {"PLANNER/TODAY/BorderColor", vm->m_clrPlannerTodayBorder, RGB(238, 147, 17)},
        {"PLANNER/NcAreaColor", vm->m_clrPlannerNcArea, g.colorButtonFace},
        {"PLANNER/NcLineColor", vm->m_clrPlannerNcLine, g.colorButtonShadow},
        {"PLANNER/NcTextColor", vm->m_clrPlannerNcText, g.colorButtonText},
        {"GRID/LeftOffset", vm->m_clrGridLeftOffset, g.colorBarFace},
        {"GRID/GroupLine", vm->m_clrGridGroupLine, g.colorBarShadow},
        {"GRID/GroupSubLine follows GroupLine without GRID", vm->m_clrGridGroupSubLine, g.colorBarShadow},
        {"GRID/COLORS even rows (no fallback entries)", vm->m_GridColors.evenColors.colorFill, kNone},
        {"GRID/COLORS horizontal line", vm->m_GridColors.colorHorzLine, kNone},
        {"POPUP/GradientFillLight", vm->m_clrPopupGradientLight, RGB(220, 230, 240)},
        {"POPUP/GradientFillDark", vm->m_clrPopupGradientDark, RGB(90, 91, 92)},
        {"CALCULATOR/TextNumber", vm->m_clrCalculatorTextNumber, kToolBarText},
        {"CALCULATOR/TextUser", vm->m_clrCalculatorTextUser, kToolBarText},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.actual) << c.path;
}

TEST_F(StyleSections, RibbonReadingRules)
{
    // Only the highlighted state is given. The pressed border has to come from somewhere else,
    // which the second load below checks.
    const CString kHotColors = L"<GradientStartHighlighted>1, 2, 3</GradientStartHighlighted>"
                               L"<GradientFinishHighlighted>4, 5, 6</GradientFinishHighlighted>"
                               L"<BtnBorderHighlighted>7, 8, 9</BtnBorderHighlighted>";
    // The drop button's image suppresses its state colours; without one the pressed border repeats the hot one.
    Load(Tag(L"RIBBON", Tag(L"PANEL", Tag(L"EDIT", Tag(L"BUTTON", Tag(L"IMAGE", kFace) + kHotColors)))));
    EXPECT_TRUE(vm->m_ctrlRibbonComboBoxBtn.IsValid());
    // They keep the combo button's colours.
    EXPECT_EQ(vm->m_clrComboBtnStartHighlighted, vm->m_clrRibbonComboBtnStart[1]);
    EXPECT_EQ(vm->m_clrComboBtnBorderPressed, vm->m_clrRibbonComboBtnBorder[3]);
    Load(Tag(L"RIBBON", Tag(L"PANEL", Tag(L"EDIT", Tag(L"BUTTON", kHotColors)))));
    // Without the IMAGE element the same three colours are now read.
    EXPECT_FALSE(vm->m_ctrlRibbonComboBoxBtn.IsValid());
    EXPECT_EQ(RGB(1, 2, 3), vm->m_clrRibbonComboBtnStart[1]);
    EXPECT_EQ(RGB(4, 5, 6), vm->m_clrRibbonComboBtnFinish[1]);
    // No pressed border was given, so it repeats the highlighted one, 7, 8, 9.
    EXPECT_EQ(RGB(7, 8, 9), vm->m_clrRibbonComboBtnBorder[3]);

    // The quick-access button with its image leaves the framed icon unread.
    const CString kQatIcon = Tag(L"BUTTON_DEFAULT_QAT_ICON", kFace);
    // Both elements are in the text and the icon comes second; the result does not depend on the
    // icon being left out.
    Load(Tag(L"RIBBON", Tag(L"PANEL", Tag(L"BUTTONS", Tag(L"BUTTON_DEFAULT_QAT", kFace) + kQatIcon))));
    EXPECT_TRUE(vm->m_ctrlRibbonBtnDefaultQAT.IsValid());
    EXPECT_FALSE(vm->m_ctrlRibbonBtnDefaultQATIcon.IsValid());
    // The same icon element alone is read, which shows that the refusal above came from the
    // button's image and not from a missing bitmap.
    Load(Tag(L"RIBBON", Tag(L"PANEL", Tag(L"BUTTONS", kQatIcon))));
    EXPECT_TRUE(vm->m_ctrlRibbonBtnDefaultQATIcon.IsValid());

    // Nested elements are taken before the same tags of their level: PANEL's own texts are read after BUTTONS.
    Load(Tag(L"RIBBON", Tag(L"PANEL", Tag(L"BUTTONS", L"<TextNormal>1, 1, 1</TextNormal>") +
                                          L"<TextNormal>2, 2, 2</TextNormal>")));
    // If PANEL's texts were read before BUTTONS had been taken out, the first TextNormal found
    // would be the nested 1, 1, 1 and the panel would get the button's colour.
    EXPECT_EQ(RGB(1, 1, 1), vm->m_clrRibbonButtonTextNormal);
    EXPECT_EQ(RGB(2, 2, 2), vm->m_clrRibbonPanelText);
    // The context panel and the calculator have no text colour of their own in this style and take
    // the panel's 2, 2, 2. In a style without a panel text both end at the toolbar's 12, 13, 14.
    EXPECT_EQ(RGB(2, 2, 2), vm->m_clrRibbonContextPanelText);
    EXPECT_EQ(RGB(2, 2, 2), vm->m_clrCalculatorTextNumber);
}

TEST_F(StyleSections, UprightProgressTurnedFromTheLyingOne)
{
    // NORMAL_V names an upright image whose bitmap does not exist, and there is no lying NORMAL to
    // turn instead; the last checks of the test depend on both.
    Load(Tag(L"RIBBON", Tag(L"STATUS", Tag(L"PROGRESS", Tag(L"BACK", kFace) + Tag(L"NORMAL_V", kFace)))));
    // Element 0 of each progress pair is the lying bar and element 1 the upright one.
    CUIXControlRenderer& lying = vm->m_ctrlRibbonProgressBack[0];
    CUIXControlRenderer& upright = vm->m_ctrlRibbonProgressBack[1];
    ASSERT_TRUE(lying.IsValid());
    ASSERT_TRUE(upright.IsValid());
    // The upright renderer keeps the lying image's resource name, which tells that it was turned
    // from it and not loaded from an upright bitmap.
    EXPECT_STREQ(L"TSS_RB_PROGRESS_BACK", upright.GetParams().GetResourceID());
    // A quarter turn swaps the sides: 16 by 12 becomes 12 by 16.
    EXPECT_EQ(CRect(0, 0, 12, 16), upright.GetParams().m_rectImage);
    // A quarter turn counter-clockwise: the face's top right corner comes to the top left.
    Canvas canvas(30, 40, kCanvas);
    // The target is larger than the image, so the middle stretches while the 3-pixel corners keep
    // their size. That puts 1, 1 inside the top left corner and 28, 38 inside the bottom right
    // one, which starts at 27, 37.
    upright.Draw(&canvas.dc, CRect(0, 0, 30, 40), 1);
    EXPECT_EQ(FaceColor(partTopRight), canvas.At(1, 1));
    // The same turn brings the bottom left corner to the bottom right. A clockwise turn would put
    // the bottom left corner at the top left instead, so the two checks fix the direction.
    EXPECT_EQ(FaceColor(partBottomLeft), canvas.At(28, 38));
    // An upright image whose bitmap is missing gives way to the lying twin's, and none turns into none.
    EXPECT_FALSE(vm->m_ctrlRibbonProgressNormal[1].IsValid());
    EXPECT_FALSE(vm->m_ctrlRibbonProgressInfinity[1].IsValid());
}

TEST_F(StyleSections, ContextColoursShareGeometryAndTexts)
{
    // Listed in the order of the manager's colour indexes, because the loop uses i both here and
    // in m_RibbonContextCategories.
    const LPCTSTR kStems[] = {L"R", L"O", L"Y", L"G", L"B", L"I", L"V"};
    // The ribbon's own CATEGORY comes first: the first CATEGORY in the text is taken for it.
    const CString kCategory = Tag(L"CATEGORY", L"");
    Load(Tag(L"RIBBON", kCategory + Tag(L"CONTEXT", kCategory)));
    for (int i = 0; i < VM::RibbonContextColors; i++) {
        const VM::ContextCategoryStyle& style = vm->m_RibbonContextCategories[i];
        // The renderers are held by reference, so the checks look at the manager's own objects and
        // nothing is copied.
        const struct {
            const CUIXControlRenderer& renderer;
            LPCTSTR suffix;
        } parts[] = {{style.m_ctrlCaption, L"CAT_CAPTION"},
                     {style.m_ctrlBack, L"CAT_BACK"},
                     {style.m_ctrlTab, L"CAT_TAB"},
                     {style.m_ctrlBtnDefault, L"BTN_DEF"}};
        for (const auto& part : parts) {
            CString strName;
            strName.Format(L"TSS_RB_CTX_%s_%s", kStems[i], part.suffix);
            // The names are made up even though the context's CATEGORY is empty. For i = 0 the
            // first one is TSS_RB_CTX_R_CAT_CAPTION: the style's prefix, the colour's stem and the
            // part's suffix.
            EXPECT_STREQ(strName, part.renderer.GetParams().GetResourceID());
            EXPECT_EQ(CRect(0, 0, 0, 0), part.renderer.GetParams().m_rectImage) << i;
        }
        // The texts fall back to the menu bar's, the caption to its normal one. The active tab
        // text has no fallback and stays unset.
        EXPECT_EQ(kMenuBarText, style.m_clrTabTextNormal) << i;
        EXPECT_EQ(kMenuBarHot, style.m_clrTabTextHighlighted) << i;
        EXPECT_EQ(kNone, style.m_clrTabTextActive) << i;
        EXPECT_EQ(kMenuBarText, style.m_clrCaptionText) << i;
    }

    // The shared geometry and colours given once reach all seven.
    Load(Tag(L"RIBBON", kCategory + Tag(L"CONTEXT", Tag(L"CATEGORY", Tag(L"TAB", Tag(L"BUTTON", kFace) +
                                                                                  L"<TextActive>5, 5, 5</TextActive>")))));
    // Without the ribbon's own CATEGORY in front, a context's is read as the ribbon's.
    Load(Tag(L"RIBBON", Tag(L"CONTEXT", Tag(L"CATEGORY", Tag(L"TAB", L"<TextActive>6, 6, 6</TextActive>")))));
    // The nested element went to the ribbon's own tabs, and the context then finds no CATEGORY
    // left for itself, so its active text stays unset. This is why the other loads put kCategory
    // in front.
    EXPECT_EQ(RGB(6, 6, 6), vm->m_clrRibbonCategoryTextActive);
    EXPECT_EQ(kNone, vm->m_RibbonContextCategories[0].m_clrTabTextActive);
    Load(Tag(L"RIBBON", kCategory + Tag(L"CONTEXT", Tag(L"CATEGORY", Tag(L"TAB", Tag(L"BUTTON", kFace) +
                                                                                  L"<TextActive>5, 5, 5</TextActive>")))));
    // One TAB in the text fills every colour's record alike, with the rectangle of kFace and the
    // same active text.
    for (const VM::ContextCategoryStyle& style : vm->m_RibbonContextCategories) {
        EXPECT_EQ(CRect(0, 0, 16, 12), style.m_ctrlTab.GetParams().m_rectImage);
        EXPECT_EQ(RGB(5, 5, 5), style.m_clrTabTextActive);
    }
}

TEST_F(StyleSections, KeyTipTextDefaults)
{
    const COLORREF kTip = RGB(5, 6, 7), kStyled = RGB(40, 50, 60);
    // The normal text comes from the style, else from the tooltip's colour, else from the
    // system's. The disabled one comes from the style, else it is the normal text blended half and
    // half with the window colour; when the normal text is the system's, it is the system's grey
    // text instead. The expected colours are worked out here, before the first Load, so they hold
    // as long as loading leaves the global window and grey text colours alone.
    const struct {
        const char* name;
        CString globals, keyTip;
        COLORREF normal, disabled;
    } cases[] = {
        {"system colours", L"", L"", ::GetSysColor(COLOR_INFOTEXT), g_uixGlobalData.colorGrayText},
        {"the tooltip's text", Tag(L"GLOBALS", Tag(L"TOOLTIP", L"<COLOR_TEXT>5, 6, 7</COLOR_TEXT>")), L"", kTip,
         CUIXDrawManager::BlendColors(kTip, g_uixGlobalData.colorWindow, 50)},
        {"the style's normal text", L"", L"<TextNormal>40, 50, 60</TextNormal>", kStyled,
         CUIXDrawManager::BlendColors(kStyled, g_uixGlobalData.colorWindow, 50)},
        {"both given", L"", L"<TextNormal>40, 50, 60</TextNormal><TextDisabled>1, 2, 3</TextDisabled>", kStyled,
         RGB(1, 2, 3)},
    };
    for (const auto& c : cases) {
        Load(c.globals + Tag(L"RIBBON", Tag(L"KEYTIP", c.keyTip)));
        EXPECT_EQ(c.normal, vm->m_clrRibbonKeyTipTextNormal) << c.name;
        EXPECT_EQ(c.disabled, vm->m_clrRibbonKeyTipTextDisabled) << c.name;
    }
}

TEST_F(StyleSections, GridHeaderSelectAllAndColours)
{
    // Each colour uses a single channel, so a start, finish or border that ends up in the wrong
    // field cannot be mistaken for the right one.
    const COLORREF kStart = RGB(100, 0, 0), kFinish = RGB(0, 100, 0), kBorder = RGB(0, 0, 100);
    const CString kNormal = L"<NormalStart>100, 0, 0</NormalStart><NormalFinish>0, 100, 0</NormalFinish>"
                            L"<NormalBorder>0, 0, 100</NormalBorder>";
    // A style's own HEADER section comes before GRID, as in every style: the grid's header is then its own.
    const CString kHeaderSection = Tag(L"HEADER", L"<PressedBorder>0, 0, 50</PressedBorder>");
    Load(kHeaderSection + Tag(L"GRID", Tag(L"HEADER", kNormal) + L"<GroupLine>9, 9, 9</GroupLine>"));
    // The pressed state is not given and is made from the normal one: the gradient is reversed,
    // start 0, 100, 0 and finish 100, 0, 0, and the border stays the same. Index 0 is the start, 1
    // the finish and 2 the border.
    EXPECT_EQ(kFinish, vm->m_clrGridHeaderPressed[0]);
    EXPECT_EQ(kStart, vm->m_clrGridHeaderPressed[1]);
    EXPECT_EQ(kBorder, vm->m_clrGridHeaderPressed[2]);
    // The normal select-all background lies half way between the header's start colour and its
    // border. Start and finish are equal, so it is a plain fill and not a gradient.
    EXPECT_EQ(CUIXDrawManager::InterpolateColor(kStart, kBorder, 0.5), vm->m_clrGridHeaderAllBackStart[0]);
    EXPECT_EQ(vm->m_clrGridHeaderAllBackStart[0], vm->m_clrGridHeaderAllBackFinish[0]);
    // The pressed select-all background is the HEADER section's pressed border.
    EXPECT_EQ(RGB(0, 0, 50), vm->m_clrGridHeaderAllBackStart[1]);
    // The pressed sign and border shadow still come from the grid header's normal colours, start
    // and finish; only the pressed background looks at the HEADER section.
    EXPECT_EQ(kStart, vm->m_clrGridHeaderAllSignStart[1]);
    EXPECT_EQ(kFinish, vm->m_clrGridHeaderAllBorderShadow[1]);
    // GroupSubLine is not in the text and follows GroupLine.
    EXPECT_EQ(RGB(9, 9, 9), vm->m_clrGridGroupSubLine);
    // Without COLORS the record takes the toolbar's bands and the ribbon drop button's hot colours.
    const UIX_GRID_COLOR_DATA& c = vm->m_GridColors;
    // Even rows take the light end of the toolbar's gradient and odd rows the dark end, so the
    // bands match the toolbar of the style.
    EXPECT_EQ(RGB(110, 111, 112), c.evenColors.colorFill);
    EXPECT_EQ(RGB(100, 120, 140), c.oddColors.colorFill);
    EXPECT_EQ(kToolBarText, c.groupColors.colorText);
    // 7, 8, 9 is the toolbar's bottom line.
    EXPECT_EQ(RGB(7, 8, 9), c.colorVertLine);
    EXPECT_EQ(RGB(100, 120, 140), c.leftOffsetColors.colorBorder);
    // Compared with the field and not with a literal, as this style sets no colours for the
    // ribbon's drop button.
    EXPECT_EQ(vm->m_clrRibbonComboBtnFinish[1], c.selectedColors.colorFill);

    // One select-all colour given: every background repeats it; an empty COLORS gives the record's defaults.
    Load(kHeaderSection +
         Tag(L"GRID", Tag(L"HEADER", kNormal + Tag(L"ALL_AREA", L"<NormalBackStart>1, 2, 3</NormalBackStart>")) +
                          L"<COLORS></COLORS>"));
    // This includes the pressed pair, which took 0, 0, 50 from the HEADER section in the load
    // before: a given background wins over both derived ones.
    for (COLORREF clr : {vm->m_clrGridHeaderAllBackStart[0], vm->m_clrGridHeaderAllBackFinish[0],
                         vm->m_clrGridHeaderAllBackStart[1], vm->m_clrGridHeaderAllBackFinish[1]})
        EXPECT_EQ(RGB(1, 2, 3), clr);
    // The sign is not a background and keeps the header's start colour.
    EXPECT_EQ(kStart, vm->m_clrGridHeaderAllSignStart[0]);
    // An empty COLORS is not the same as a missing one. Once the element is there the toolbar's
    // bands are no longer used, and entries it does not name stay unset.
    EXPECT_EQ(kNone, vm->m_GridColors.evenColors.colorFill);
    EXPECT_EQ(kNone, vm->m_GridColors.colorVertLine);
}

TEST_F(StyleSections, PlannerOutlookPopupSliderCalculator)
{
    // Each section gives a single colour or image, so the checks can tell the value read from the
    // neighbours that must keep their defaults.
    Load(Tag(L"PLANNER", L"<WorkColor>1, 2, 3</WorkColor>" +
                             Tag(L"TODAY", L"<Caption2Start>4, 5, 6</Caption2Start>")) +
         Tag(L"OUTLOOK", Tag(L"CAPTION", L"<TextNormal>7, 7, 7</TextNormal>")) +
         Tag(L"POPUP", L"<GradientFillDark>8, 8, 8</GradientFillDark>") +
         Tag(L"SLIDER", Tag(L"THUMB_V", kFace)));
    EXPECT_EQ(RGB(1, 2, 3), vm->plannerColor);
    EXPECT_EQ(RGB(4, 5, 6), vm->m_clrPlannerTodayCaption[2]);
    // Only the third of the four caption colours was given; the first keeps its built-in value.
    EXPECT_EQ(RGB(247, 208, 112), vm->m_clrPlannerTodayCaption[0]);
    EXPECT_EQ(RGB(7, 7, 7), vm->m_clrOutlookCaptionTextNormal);
    // The caption's text must not spread to the text of the outlook pages.
    EXPECT_NE(RGB(7, 7, 7), vm->m_clrOutlookPageTextNormal);
    // The light end was not given and still comes from DEFAULT, 220, 230, 240, next to a dark end
    // read from the section.
    EXPECT_EQ(RGB(220, 230, 240), vm->m_clrPopupGradientLight);
    EXPECT_EQ(RGB(8, 8, 8), vm->m_clrPopupGradientDark);
    EXPECT_STREQ(L"TSS_SLIDER_THUMB_V", vm->m_ctrlSliderThumb[4].GetParams().GetResourceID());
    // The docking bars' scroll buttons take the inactive caption and the toolbar's bottom line.
    EXPECT_EQ(g_uixGlobalData.colorInactiveCaption, vm->m_clrDockingBarScrollButton);
    EXPECT_EQ(vm->m_clrToolBarBottomLine, vm->m_clrDockingBarScrollButtonBorder);

    // The texts form a chain: user falls back to extended, extended to number, and number to the
    // panel's text, here the toolbar's. It runs one way only, so in the second row 2, 2, 2 reaches
    // user while number stays 12, 13, 14; in the third, extended takes number's 1, 1, 1 and not
    // user's 3, 3, 3.
    const struct {
        CString text;
        COLORREF number, extended, user;
    } cases[] = {
        {L"<TextNumber>1, 1, 1</TextNumber>", RGB(1, 1, 1), RGB(1, 1, 1), RGB(1, 1, 1)},
        {L"<TextExtended>2, 2, 2</TextExtended>", kToolBarText, RGB(2, 2, 2), RGB(2, 2, 2)},
        {L"<TextNumber>1, 1, 1</TextNumber><TextUser>3, 3, 3</TextUser>", RGB(1, 1, 1), RGB(1, 1, 1), RGB(3, 3, 3)},
    };
    for (const auto& c : cases) {
        // Each row is a full load of its own, so no text of the row before remains.
        Load(Tag(L"CALCULATOR", c.text));
        EXPECT_EQ(c.number, vm->m_clrCalculatorTextNumber) << (LPCTSTR)c.text;
        EXPECT_EQ(c.extended, vm->m_clrCalculatorTextExtended) << (LPCTSTR)c.text;
        EXPECT_EQ(c.user, vm->m_clrCalculatorTextUser) << (LPCTSTR)c.text;
    }

    // An empty section reads nothing.
    for (BOOL (VM::*pfn)(const CString&) : {&VM::ParseStyleXMLRibbon, &VM::ParseStyleXMLPlanner,
                                             &VM::ParseStyleXMLGrid, &VM::ParseStyleXMLOutlook,
                                             &VM::ParseStyleXMLPopup, &VM::ParseStyleXMLSlider,
                                             &VM::ParseStyleXMLCalculator})
        EXPECT_FALSE((vm->*pfn)(L""));
}

// ---- The 2010 look ----

IMPLEMENT_DYNCREATE(CTestStyle2010, CUIXVisualManager2010)

class VisualManager2010 : public ::testing::Test
{
protected:
    // Freeing the resources also resets both looks' selected styles, so a test does not start with
    // the style chosen by the one before.
    void TearDown() override
    {
        CUIXVisualManager::SetManagerClass(NULL);
        VM10::FreeStyleResources();
        g_uixGlobalData.UpdateSysColors();
    }
    // A new manager reading the test text of the style.
    static VM10* Select(VM10::Style style)
    {
        // The old manager has to go before SetStyle: while a 2010 manager is current, a style
        // without a text is refused, and the tests also select such values. With no class set the
        // selection is taken, and the manager made afterwards reads it.
        CUIXVisualManager::SetManagerClass(NULL);
        // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in
        // a function that returns a pointer. A failure goes on to the downcast, so callers check
        // the result for NULL.
        EXPECT_TRUE(VM10::SetStyle(style));
        EXPECT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CTestStyle2010)));
        return DYNAMIC_DOWNCAST(CUIXVisualManager2010, CUIXVisualManager::GetInstance());
    }
};

TEST_F(VisualManager2010, StyleNamesAndSelection)
{
    EXPECT_STREQ("CUIXVisualManager2010", RUNTIME_CLASS(CUIXVisualManager2010)->m_lpszClassName);
    // The colour's word is put in front of a common name. A number that is none of the three
    // styles gives the common name alone, as the row with 3 shows.
    const struct {
        int style;
        const wchar_t* name;
    } names[] = {{VM10::VS2010_Blue, L"BLUE_IDX_VUZ_OFFICE2010_STYLE"},
                 {VM10::VS2010_Silver, L"SILVER_IDX_VUZ_OFFICE2010_STYLE"},
                 {VM10::VS2010_Black, L"BLACK_IDX_VUZ_OFFICE2010_STYLE"},
                 {3, L"IDX_VUZ_OFFICE2010_STYLE"}};
    for (const auto& n : names)
        EXPECT_STREQ(n.name, (LPCTSTR)VM10::MakeResourceID(n.style)) << n.style;

    // Test styles: silver is a 2010 text, "no prefix" too, black says 2007.
    const struct {
        VM10::Style style;
        BOOL loaded;
    } cases[] = {{VM10::VS2010_Silver, TRUE}, {(VM10::Style)3, TRUE}, {VM10::VS2010_Black, FALSE}};
    // The order of the rows matters: black comes last, and the checks after the loop expect it to
    // be the selected style with its manager still current.
    for (const auto& c : cases) {
        VM10* vm = Select(c.style);
        ASSERT_TRUE(vm != NULL);
        EXPECT_EQ(c.style, VM10::GetStyle());
        EXPECT_EQ(c.loaded, vm->m_bLoaded) << c.style;
        // The type is 30 for the black style as well, although its text was not accepted.
        EXPECT_EQ(30, vm->m_nType) << c.style;
        EXPECT_EQ(c.style == VM10::VS2010_Black, vm->IsRibbonMenuImageFramed()) << c.style;
    }
    // While the 2010 look is current a style without a text is refused and the selection stays.
    EXPECT_FALSE(VM10::SetStyle((VM10::Style)3));
    EXPECT_EQ(VM10::VS2010_Black, VM10::GetStyle());

    // Destroying the manager keeps both selected styles; freeing the resources alone gives silver back.
    VM::m_Style = VM::VS2007_Aqua;
    // The 2007 selection was set to aqua just above, away from its default, so that both keeping
    // it here and resetting it below can be seen.
    CUIXVisualManager::SetManagerClass(NULL);
    EXPECT_EQ(VM10::VS2010_Black, VM10::GetStyle());
    EXPECT_EQ(VM::VS2007_Aqua, VM::GetStyle());
    VM10::FreeStyleResources();
    EXPECT_EQ(VM10::VS2010_Silver, VM10::GetStyle());
    // Freeing through the 2010 class resets the 2007 selection too, which goes back to blue.
    EXPECT_EQ(VM::VS2007_Blue, VM::GetStyle());
}

TEST_F(VisualManager2010, LoadingAndAnswers)
{
    VM10* vm = Select(VM10::VS2010_Silver);
    ASSERT_TRUE(vm != NULL && vm->m_bLoaded);
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    EXPECT_EQ(RGB(110, 111, 112), BrushColor(vm->m_brControlFill));
    EXPECT_EQ(g.colorBarShadow, vm->sliderTickColor);
    // A style without RIBBON shows the backstage texts in the toolbar's.
    EXPECT_EQ(RGB(12, 13, 14), vm->m_clrRibbonBsTextNormal);
    EXPECT_EQ(RGB(15, 16, 17), vm->m_clrRibbonBsTextHighlighted);
    EXPECT_EQ(RGB(15, 16, 17), vm->m_clrRibbonBsTextActive);
    EXPECT_EQ(RGB(150, 151, 152), vm->m_clrRibbonBsTextDisabled);
    // The panel text flag stays off in a style that has no RIBBON section.
    EXPECT_FALSE(vm->m_bRibbon2010PanelText);

    EXPECT_EQ(13, vm->GetRibbonQATExtraOffset());
    EXPECT_EQ(6, vm->GetOutlookBarSplitterSize());
    EXPECT_EQ(0, vm->GetCaptionBarMargin());
    EXPECT_TRUE(vm->IsRibbon2010Look());
    EXPECT_EQ(0, vm->GetRibbonQATCaptionOffset());
    EXPECT_TRUE(vm->IsRibbonTabRowDraggable());
    EXPECT_EQ(3, vm->GetRibbonPanelExtraMargin());
    EXPECT_EQ(3, vm->GetRibbonExtraSpace());
    // The qualified call bypasses the override and gets the base class's answer, so the 3 above is
    // seen to be the 2010 look's own.
    EXPECT_EQ(1, vm->CUIXVisualManager::GetRibbonExtraSpace());
    EXPECT_TRUE(vm->IsRibbonPanelSeparatorDrawn());
    EXPECT_TRUE(vm->IsMenuSysButtonsPlain());
    // The addresses are compared: the look has to return the shared font object itself, not an
    // equal one.
    EXPECT_EQ(&g_uixGlobalData.fontFiveQuarter, vm->GetRibbonButtonFont());

    // Only NUMBER 2010 is accepted; TYPE counts in tens.
    EXPECT_FALSE(vm->ParseStyleXMLVersion(L""));
    EXPECT_FALSE(vm->ParseStyleXMLVersion(L"<NUMBER>2007</NUMBER>"));
    EXPECT_TRUE(vm->ParseStyleXMLVersion(L"<NUMBER>2010</NUMBER><TYPE>2</TYPE>"));
    // TYPE 2 becomes 2 * 10 = 20 and replaces the 30 that the manager had after loading.
    EXPECT_EQ(20, vm->m_nType);

    // A new application-button colour empties the recoloured copies, to be made again in it.
    CUIXControlRenderer face;
    // The three copies are filled with a valid face first. In a style that never made them they
    // would be empty anyway, and the checks after the new colour would pass without testing
    // anything.
    ASSERT_TRUE(face.Create(FaceParams(IDB_TEST_RENDERER32)));
    for (CUIXControlRenderer* pCopy : {&vm->m_ctrlRibbonMainButtonColored, &vm->m_ctrlBackstageBtnNormalColored,
                                       &vm->m_ctrlBackstageBtnViewColored})
        ASSERT_TRUE(face.CopyTo(*pCopy));
    vm->SetRibbonStyleValue(RGB(200, 0, 0));
    // The value is kept as an int, hence the cast; RGB(200, 0, 0) has red in the lowest byte and
    // is plain 200.
    EXPECT_EQ((int)RGB(200, 0, 0), vm->ribbonStyleValue);
    EXPECT_FALSE(vm->m_ctrlRibbonMainButtonColored.IsValid());
    EXPECT_FALSE(vm->m_ctrlBackstageBtnNormalColored.IsValid());
    EXPECT_FALSE(vm->m_ctrlBackstageBtnViewColored.IsValid());
}

TEST_F(VisualManager2010, NoStyleAtEightBitsAndResumeKeepsTheStyle)
{
    UIX_GLOBAL_DATA& g = g_uixGlobalData;
    VM10* vm = Select(VM10::VS2010_Silver);
    ASSERT_TRUE(vm != NULL);
    {
        // The colour depth is 8 bits only inside this block. The update after it runs at the real
        // depth again and has to load the style into the same manager.
        ScopedValue<int> bits(g.bitsPerPixel, 8);
        vm->popupMenuBorderSize = 7;
        vm->OnUpdateSystemColors();
        EXPECT_FALSE(vm->m_bLoaded);
        EXPECT_NE(1, vm->popupMenuBorderSize);
    }
    vm->OnUpdateSystemColors();
    EXPECT_TRUE(vm->m_bLoaded);

    ASSERT_TRUE(g.ReloadAfterResume());
    // The pointer is fetched again after the reload and the old one is not used any more, as the
    // current manager may be another object by then.
    vm = DYNAMIC_DOWNCAST(CUIXVisualManager2010, CUIXVisualManager::GetInstance());
    ASSERT_TRUE(vm != NULL);
    EXPECT_EQ(VM10::VS2010_Silver, VM10::GetStyle());
    EXPECT_TRUE(vm->m_bLoaded);
}

// ---- The 2010 look's RIBBON section ----

namespace {

const CString kHead2010 = L"<VERSION><NUMBER>2010</NUMBER><ID_PREFIX>TSS_</ID_PREFIX></VERSION>";

// The 2010 counterpart of StyleSections: the same cleaning and the same bars, but a version text
// with number 2010 and a 2010 manager. Load takes only the inside of RIBBON and adds the element
// around it.
class Ribbon2010Section : public ::testing::Test
{
protected:
    // The shipped class is used here and not CTestStyle2010, because the style text comes from
    // Load and not from a resource.
    void SetUp() override
    {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2010)));
        vm = DYNAMIC_DOWNCAST(CUIXVisualManager2010, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL);
    }
    // The same order as in the fixtures above: manager, style resources, global colours.
    void TearDown() override
    {
        CUIXVisualManager::SetManagerClass(NULL);
        VM10::FreeStyleResources();
        g_uixGlobalData.UpdateSysColors();
    }
    // A 2010 style text of the RIBBON section given, read as the reload reads one after cleaning.
    void Load(const CString& strRibbon)
    {
        vm->CleanStyle();
        // The version has to say 2010, as this manager accepts no other number and the ASSERT on
        // the next line would stop the load. The empty EDIT and COMBO again keep names nested in
        // RIBBON from being read as the general sections.
        CUIXTagManager tm(kHead2010 + kBars + L"<EDIT></EDIT><COMBO></COMBO>" + Tag(L"RIBBON", strRibbon));
        ASSERT_TRUE(vm->ParseStyleXML(tm));
    }

    CUIXVisualManager2010* vm = NULL;
};

} // namespace

TEST_F(Ribbon2010Section, ReadsItsOwnImagesAndIgnoresThe2007Ones)
{
    Load(Tag(L"CATEGORY", Tag(L"TAB_SEPARATOR", kFace) + Tag(L"TAB_FRAME", kFace)) +
         Tag(L"PANEL", Tag(L"BACK", Tag(L"TOP", kFace) + Tag(L"FULL", kFace)) +
                               Tag(L"BUTTONS", Tag(L"BUTTON_PNL_B", kFace) +
                                                       Tag(L"BUTTON_MINIMIZE_ICON", L"<SIZE>16, 12</SIZE>") +
                                                       Tag(L"BUTTON_GROUP_SEPARATOR", kFace) +
                                                       L"<TextNormal>1, 2, 3</TextNormal>")));
    EXPECT_TRUE(vm->m_ctrlRibbonCategoryTabFrame.IsValid());
    EXPECT_TRUE(vm->m_ctrlRibbonPanelBack.IsValid());
    EXPECT_TRUE(vm->m_ctrlRibbonBtnGroupSeparator.IsValid());
    EXPECT_EQ(2, vm->m_RibbonBtnMinimizeIcon.GetCount());
    // The panel's upper part and the button texts are the 2007 look's: a 2010 style that lists them is ignored.
    EXPECT_FALSE(vm->m_ctrlRibbonPanelBack_T.IsValid());
    EXPECT_FALSE(vm->m_ctrlRibbonPanelBack_B.IsValid());
    // BUTTONS gave 1, 2, 3 in the text, yet the toolbar's colours remain.
    EXPECT_EQ(kToolBarText, vm->m_clrRibbonButtonTextNormal);
    EXPECT_EQ(kToolBarHot, vm->m_clrRibbonButtonTextHighlighted);
    EXPECT_EQ(kToolBarDisabled, vm->m_clrRibbonButtonTextDisabled);

    // The next load starts clean.
    Load(L"");
    // An empty RIBBON must also leave no image of the load before.
    EXPECT_FALSE(vm->m_ctrlRibbonCategoryTabFrame.IsValid());
    EXPECT_FALSE(vm->m_ctrlRibbonPanelBack.IsValid());
    EXPECT_EQ(0, vm->m_RibbonBtnMinimizeIcon.GetCount());
}

TEST_F(Ribbon2010Section, ContextColoursGetThreeMoreImagesEach)
{
    // Position 3 is G, the only stem with a panel bitmap among the test images; the check of
    // m_ctrlPanelBack below counts on that.
    const LPCTSTR kStems[] = {L"R", L"O", L"Y", L"G", L"B", L"I", L"V"};
    // The ribbon's own CATEGORY comes first; the context's has none of GLOW, SEPARATOR and PANEL.
    const CString kCategory = Tag(L"CATEGORY", L"");
    Load(kCategory + Tag(L"CONTEXT", kCategory));
    for (int i = 0; i < VM10::RibbonContextColors; i++) {
        const VM10::ContextCategoryStyle2010& style = vm->m_RibbonContextCategories2010[i];
        const struct {
            const CUIXControlRenderer& renderer;
            LPCTSTR suffix;
        } parts[] = {{style.m_ctrlSeparator, L"CAT_SEPARATOR"},
                     {style.m_ctrlPanelBack, L"CAT_PANEL"},
                     {style.m_ctrlTabGlow, L"CAT_TAB_GLOW"}};
        for (const auto& part : parts) {
            CString strName;
            strName.Format(L"TSS_RB_CTX_%s_%s", kStems[i], part.suffix);
            // Names are assigned to all three parts although the context's CATEGORY is empty,
            // while the rectangles stay empty because no size was given.
            EXPECT_STREQ(strName, part.renderer.GetParams().m_strResourceName);
            EXPECT_EQ(CRect(0, 0, 0, 0), part.renderer.GetParams().m_rectImage) << i;
        }
        // The 2007 records are made as before.
        EXPECT_STREQ(CString(L"TSS_RB_CTX_") + kStems[i] + L"_CAT_TAB",
                     vm->m_RibbonContextCategories[i].m_ctrlTab.GetParams().m_strResourceName);
    }

    // The geometry given once reaches all seven; only green has a panel image.
    Load(kCategory + Tag(L"CONTEXT", Tag(L"CATEGORY", Tag(L"TAB", Tag(L"BUTTON", kFace) +
                                                                                   Tag(L"GLOW", L"<SIZE>5, 4</SIZE>")) +
                                                                  Tag(L"SEPARATOR", L"<SIZE>6, 3</SIZE>") +
                                                                  Tag(L"PANEL", kFace))));
    for (int i = 0; i < VM10::RibbonContextColors; i++) {
        const VM10::ContextCategoryStyle2010& style = vm->m_RibbonContextCategories2010[i];
        EXPECT_EQ(CRect(0, 0, 5, 4), style.m_ctrlTabGlow.GetParams().m_rectImage) << i;
        EXPECT_EQ(CRect(0, 0, 6, 3), style.m_ctrlSeparator.GetParams().m_rectImage) << i;
        // All seven share the panel's geometry, but a renderer is valid only when its own bitmap
        // is found.
        EXPECT_EQ(i == 3, style.m_ctrlPanelBack.IsValid()) << i;
    }
    // A later section without them starts from the default geometry again.
    Load(kCategory + Tag(L"CONTEXT", kCategory));
    EXPECT_EQ(CRect(0, 0, 0, 0), vm->m_RibbonContextCategories2010[0].m_ctrlTabGlow.GetParams().m_rectImage);
}

TEST_F(Ribbon2010Section, BackstageImagesAndTexts)
{
    // Covers a missing section, a full one and two partial ones. A missing highlighted text
    // repeats the section's normal one, 1, 2, 3 in the second row, and takes the toolbar's when
    // there is none. A missing active text goes to the toolbar's highlighted one even if the
    // section has its own, as in the last row.
    const struct {
        const char* name;
        CString section;
        COLORREF normal, highlighted, active, disabled;
    } cases[] = {
        {"absent", L"", kToolBarText, kToolBarHot, kToolBarHot, kToolBarDisabled},
        {"normal only", Tag(L"BACKSTAGE", L"<TextNormal>1, 2, 3</TextNormal>"), RGB(1, 2, 3), RGB(1, 2, 3),
         kToolBarHot, kToolBarDisabled},
        {"all four", Tag(L"BACKSTAGE", L"<TextNormal>1, 2, 3</TextNormal><TextHighlighted>4, 5, 6</TextHighlighted>"
                                           L"<TextActive>7, 8, 9</TextActive><TextDisabled>10, 11, 12</TextDisabled>"),
         RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(10, 11, 12)},
        {"highlighted only", Tag(L"BACKSTAGE", L"<TextHighlighted>4, 5, 6</TextHighlighted>"), kToolBarText,
         RGB(4, 5, 6), kToolBarHot, kToolBarDisabled},
    };
    for (const auto& c : cases) {
        // MAIN is there so that the row without BACKSTAGE still has a RIBBON section to read; an
        // empty one is turned down.
        Load(Tag(L"MAIN", L"") + c.section);
        EXPECT_EQ(c.normal, vm->m_clrRibbonBsTextNormal) << c.name;
        EXPECT_EQ(c.highlighted, vm->m_clrRibbonBsTextHighlighted) << c.name;
        EXPECT_EQ(c.active, vm->m_clrRibbonBsTextActive) << c.name;
        EXPECT_EQ(c.disabled, vm->m_clrRibbonBsTextDisabled) << c.name;
    }
    // Text colours alone, as in the last row, make no button face.
    EXPECT_FALSE(vm->m_ctrlRibbonBsBtnNormal.IsValid());

    // Strips are read with the size of one image and no corners, in contrast to kFace, which is
    // stretched around its corners.
    const CString kStrip = L"<SIZE>16, 12</SIZE>";
    Load(Tag(L"BACKSTAGE", Tag(L"PANEL_BACK", kFace) + Tag(L"BUTTON_NORMAL", kFace) +
                                   Tag(L"BUTTON_VIEW", kFace) + Tag(L"BUTTON_VIEW_ICON", kStrip) +
                                   Tag(L"BUTTON_LIST_ICON", kStrip) + Tag(L"SEPARATOR_HORZ", kStrip) +
                                   Tag(L"SEPARATOR_VERT", kStrip) + Tag(L"BUTTON_PUSH", kFace)));
    for (CUIXControlRenderer* pRenderer : {&vm->m_ctrlRibbonBsPanelBack, &vm->m_ctrlRibbonBsBtnNormal,
                                           &vm->m_ctrlRibbonBsBtnView, &vm->m_ctrlRibbonBsBtnPush})
        EXPECT_TRUE(pRenderer->IsValid());
    for (CUIXToolBarImages* pStrip : {&vm->m_RibbonBsBtnViewIcon, &vm->m_RibbonBsListIcon, &vm->m_RibbonBsSeparatorHorz,
                                      &vm->m_RibbonBsSeparatorVert})
        EXPECT_EQ(2, pStrip->GetCount());
}

TEST_F(Ribbon2010Section, EmptyTextReadsNothing)
{
    // Called directly and not through Load, since the point is the return value: an empty section
    // reports that nothing was read.
    EXPECT_FALSE(vm->ParseStyleXMLRibbon(L""));
}
