// The 2010 look's RIBBON section read from style texts given here: what it reads beyond the 2007 section, what it
// no longer reads, the context colours' further images and BACKSTAGE with its text defaults.
#include "UIXGlobalData.h"
#include "UIXTagManager.h"
#include "UIXVisualManager2010.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

typedef CUIXVisualManager2010 VM10;

// The images the tests name live behind the prefix "TSS_" (themes_test.rc); the others are missing.
const CString kHead2010 = L"<VERSION><NUMBER>2010</NUMBER><ID_PREFIX>TSS_</ID_PREFIX></VERSION>";
// The three toolbar texts are the fallbacks that the tests look for in the ribbon's button texts
// and in the backstage texts. Their triples differ from one another and from the ones in the
// RIBBON texts below, so a failed comparison shows which source a colour came from.
const CString kBars2010 =
    L"<BARS><TOOLBAR><TextNormal>12, 13, 14</TextNormal><TextHighlighted>15, 16, 17</TextHighlighted>"
    L"<TextDisabled>150, 151, 152</TextDisabled></TOOLBAR></BARS>";
// These repeat the triples of kBars2010 and must change together with them, or the checks of the
// defaults fail.
const COLORREF kToolText = RGB(12, 13, 14), kToolHot = RGB(15, 16, 17), kToolDisabled = RGB(150, 151, 152);
const CString kFace16 = L"<SIZE>16, 12</SIZE><CORNERS>3, 3, 3, 3</CORNERS>";

// Puts the inner text between a start and an end tag of the name, so nested calls build a whole
// section from the inside out. The inner text goes in unescaped and must already be well formed;
// an empty one gives an element that is present but has no content.
CString Element(LPCTSTR name, const CString& inner)
{
    CString s;
    // Format takes variable arguments, so the string is passed as an explicit LPCTSTR to match %s.
    s.Format(L"<%s>%s</%s>", name, (LPCTSTR)inner, name);
    return s;
}

// Runs each test on a fresh 2010 manager. A test hands Load the inside of a RIBBON section and
// then reads the manager's public fields; several loads may follow one another in a test, as each
// starts by cleaning.
class Ribbon2010Section : public ::testing::Test
{
protected:
    // The downcast gives NULL when the current manager is of another class. A failed ASSERT here
    // makes gtest skip the test body, so the tests use vm without checking it.
    void SetUp() override
    {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2010)));
        vm = DYNAMIC_DOWNCAST(CUIXVisualManager2010, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL);
    }
    // The manager goes first, then the style resources it may be using. The global colours outlive
    // the test, so they are read from the system again for the next one.
    void TearDown() override
    {
        CUIXVisualManager::SetManagerClass(NULL);
        VM10::FreeStyleResources();
        g_uixGlobalData.UpdateSysColors();
    }
    // A 2010 style text of the sections given, read as the reload reads one after cleaning.
    void Load(const CString& strRibbon)
    {
        // Without the cleaning, images and colours of the previous Load in the same test could
        // pass for results of this one.
        vm->CleanStyle();
        // The empty EDIT and COMBO stand before RIBBON because the first element of a name in the
        // text is the one taken; a nested EDIT inside RIBBON would otherwise be read as the
        // general section.
        CUIXTagManager tm(kHead2010 + kBars2010 + L"<EDIT></EDIT><COMBO></COMBO>" + Element(L"RIBBON", strRibbon));
        ASSERT_TRUE(vm->ParseStyleXML(tm));
    }

    // Borrowed from CUIXVisualManager, which makes and destroys it; tests must not delete it or
    // use it after the manager class has been changed.
    CUIXVisualManager2010* vm = NULL;
};

} // namespace

TEST_F(Ribbon2010Section, ReadsItsOwnImagesAndIgnoresThe2007Ones)
{
    Load(Element(L"CATEGORY", Element(L"TAB_SEPARATOR", kFace16) + Element(L"TAB_FRAME", kFace16)) +
         Element(L"PANEL", Element(L"BACK", Element(L"TOP", kFace16) + Element(L"FULL", kFace16)) +
                               Element(L"BUTTONS", Element(L"BUTTON_PNL_B", kFace16) +
                                                       Element(L"BUTTON_MINIMIZE_ICON", L"<SIZE>16, 12</SIZE>") +
                                                       Element(L"BUTTON_GROUP_SEPARATOR", kFace16) +
                                                       L"<TextNormal>1, 2, 3</TextNormal>")));
    EXPECT_TRUE(vm->m_ctrlRibbonCategoryTabFrame.IsValid());
    EXPECT_TRUE(vm->m_ctrlRibbonPanelBack.IsValid());
    EXPECT_TRUE(vm->m_ctrlRibbonBtnGroupSeparator.IsValid());
    // The size given is that of one image, 16 by 12, and the strip's bitmap is cut into two of
    // them.
    EXPECT_EQ(2, vm->m_RibbonBtnMinimizeIcon.GetCount());
    // The panel's upper part and the button texts are the 2007 look's: a 2010 style that lists them is ignored.
    EXPECT_FALSE(vm->m_ctrlRibbonPanelBack_T.IsValid());
    EXPECT_FALSE(vm->m_ctrlRibbonPanelBack_B.IsValid());
    EXPECT_EQ(kToolText, vm->m_clrRibbonButtonTextNormal);
    EXPECT_EQ(kToolHot, vm->m_clrRibbonButtonTextHighlighted);
    EXPECT_EQ(kToolDisabled, vm->m_clrRibbonButtonTextDisabled);

    // The next load starts clean.
    Load(L"");
    EXPECT_FALSE(vm->m_ctrlRibbonCategoryTabFrame.IsValid());
    EXPECT_FALSE(vm->m_ctrlRibbonPanelBack.IsValid());
    EXPECT_EQ(0, vm->m_RibbonBtnMinimizeIcon.GetCount());
}

TEST_F(Ribbon2010Section, ContextColoursGetThreeMoreImagesEach)
{
    // The order must follow the manager's colour indexes, since the loop uses i for both: index 0
    // is R and index 3 is G.
    const LPCTSTR kStems[] = {L"R", L"O", L"Y", L"G", L"B", L"I", L"V"};
    // The ribbon's own CATEGORY comes first; the context's has none of GLOW, SEPARATOR and PANEL.
    const CString kCategory = Element(L"CATEGORY", L"");
    Load(kCategory + Element(L"CONTEXT", kCategory));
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
            // The resource name is put together from prefix, stem and suffix even when the text
            // gives no geometry: for i = 0 the first part is TSS_RB_CTX_R_CAT_SEPARATOR.
            EXPECT_STREQ(strName, part.renderer.GetParams().m_strResourceName);
            EXPECT_EQ(CRect(0, 0, 0, 0), part.renderer.GetParams().m_rectImage) << i;
        }
        // The 2007 records are made as before.
        EXPECT_STREQ(CString(L"TSS_RB_CTX_") + kStems[i] + L"_CAT_TAB",
                     vm->m_RibbonContextCategories[i].m_ctrlTab.GetParams().m_strResourceName);
    }

    // The geometry given once reaches all seven; only green has a panel image.
    Load(kCategory + Element(L"CONTEXT", Element(L"CATEGORY", Element(L"TAB", Element(L"BUTTON", kFace16) +
                                                                                   Element(L"GLOW", L"<SIZE>5, 4</SIZE>")) +
                                                                  Element(L"SEPARATOR", L"<SIZE>6, 3</SIZE>") +
                                                                  Element(L"PANEL", kFace16))));
    for (int i = 0; i < VM10::RibbonContextColors; i++) {
        const VM10::ContextCategoryStyle2010& style = vm->m_RibbonContextCategories2010[i];
        EXPECT_EQ(CRect(0, 0, 5, 4), style.m_ctrlTabGlow.GetParams().m_rectImage) << i;
        EXPECT_EQ(CRect(0, 0, 6, 3), style.m_ctrlSeparator.GetParams().m_rectImage) << i;
        // Index 3 is the G stem. The other six get the same geometry but find no bitmap, and
        // geometry alone does not make a renderer valid.
        EXPECT_EQ(i == 3, style.m_ctrlPanelBack.IsValid()) << i;
    }
    // A later section without them starts from the default geometry again.
    Load(kCategory + Element(L"CONTEXT", kCategory));
    EXPECT_EQ(CRect(0, 0, 0, 0), vm->m_RibbonContextCategories2010[0].m_ctrlTabGlow.GetParams().m_rectImage);
}

TEST_F(Ribbon2010Section, BackstageImagesAndTexts)
{
    // Each row leaves out different texts to show where the missing ones come from. Highlighted
    // takes the section's own normal text if there is one, and the toolbar's highlighted text
    // otherwise: 1, 2, 3 in the second row but 15, 16, 17 in the first. Active does not follow the
    // section's highlighted text; in the last row it stays 15, 16, 17 although 4, 5, 6 is given.
    const struct {
        const char* name;
        CString section;
        COLORREF normal, highlighted, active, disabled;
    } cases[] = {
        {"absent", L"", kToolText, kToolHot, kToolHot, kToolDisabled},
        {"normal only", Element(L"BACKSTAGE", L"<TextNormal>1, 2, 3</TextNormal>"), RGB(1, 2, 3), RGB(1, 2, 3),
         kToolHot, kToolDisabled},
        {"all four", Element(L"BACKSTAGE", L"<TextNormal>1, 2, 3</TextNormal><TextHighlighted>4, 5, 6</TextHighlighted>"
                                           L"<TextActive>7, 8, 9</TextActive><TextDisabled>10, 11, 12</TextDisabled>"),
         RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(10, 11, 12)},
        {"highlighted only", Element(L"BACKSTAGE", L"<TextHighlighted>4, 5, 6</TextHighlighted>"), kToolText,
         RGB(4, 5, 6), kToolHot, kToolDisabled},
    };
    for (const auto& c : cases) {
        // The empty MAIN keeps the RIBBON text from being empty in the "absent" row, as
        // ParseStyleXMLRibbon refuses an empty text.
        Load(Element(L"MAIN", L"") + c.section);
        EXPECT_EQ(c.normal, vm->m_clrRibbonBsTextNormal) << c.name;
        EXPECT_EQ(c.highlighted, vm->m_clrRibbonBsTextHighlighted) << c.name;
        EXPECT_EQ(c.active, vm->m_clrRibbonBsTextActive) << c.name;
        EXPECT_EQ(c.disabled, vm->m_clrRibbonBsTextDisabled) << c.name;
    }
    // The last row loaded a BACKSTAGE with a text colour but no images, so the button has no face.
    EXPECT_FALSE(vm->m_ctrlRibbonBsBtnNormal.IsValid());

    // A strip needs only the size of one image; unlike a face it has no corners that must stay
    // unstretched.
    const CString kStrip = L"<SIZE>16, 12</SIZE>";
    Load(Element(L"BACKSTAGE", Element(L"PANEL_BACK", kFace16) + Element(L"BUTTON_NORMAL", kFace16) +
                                   Element(L"BUTTON_VIEW", kFace16) + Element(L"BUTTON_VIEW_ICON", kStrip) +
                                   Element(L"BUTTON_LIST_ICON", kStrip) + Element(L"SEPARATOR_HORZ", kStrip) +
                                   Element(L"SEPARATOR_VERT", kStrip) + Element(L"BUTTON_PUSH", kFace16)));
    for (CUIXControlRenderer* pRenderer : {&vm->m_ctrlRibbonBsPanelBack, &vm->m_ctrlRibbonBsBtnNormal,
                                           &vm->m_ctrlRibbonBsBtnView, &vm->m_ctrlRibbonBsBtnPush})
        EXPECT_TRUE(pRenderer->IsValid());
    for (CUIXToolBarImages* pStrip : {&vm->m_RibbonBsBtnViewIcon, &vm->m_RibbonBsListIcon, &vm->m_RibbonBsSeparatorHorz,
                                      &vm->m_RibbonBsSeparatorVert})
        EXPECT_EQ(2, pStrip->GetCount());
}

TEST_F(Ribbon2010Section, EmptyTextReadsNothing)
{
    EXPECT_FALSE(vm->ParseStyleXMLRibbon(L""));
}
