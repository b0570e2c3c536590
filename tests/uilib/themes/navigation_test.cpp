// The navigation band under a dialog's buttons in the XP, 2007 and 2010 looks, styled and not: the brush each
// look fills the band with and the colour of the line along its top, read back from a 32-bit DIB section.
#include "UIXGlobalData.h"
#include "UIXVisualManager2010.h"

#include "canvas_testing.h"
#include "themes_testing.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const COLORREF kMenuSeparator = RGB(11, 22, 33);
const COLORREF kBarDarkShadow = RGB(44, 55, 66);
const COLORREF kBarShadow = RGB(77, 88, 99);

} // namespace

class NavigationBand : public FullColorTest
{
protected:
    void TearDown() override
    {
        CUIXVisualManager::SetManagerClass(NULL);
        CUIXVisualManager2010::FreeStyleResources();
        CUIXVisualManager2007::FreeStyleResources();
    }
};

// Styled, the 2007 look keeps the base band (its line in the bar dark shadow) and the 2010 look draws the line
// in the bar shadow; without a style both show the XP band, whose line is the menu separator's colour.
TEST_F(NavigationBand, LineColourByLookAndStyle)
{
    ASSERT_TRUE(CUIXVisualManager2007::SetStyle(CUIXVisualManager2007::VS2007_Blue));
    ASSERT_TRUE(CUIXVisualManager2010::SetStyle(CUIXVisualManager2010::VS2010_Silver));
    const struct {
        const char* what;
        CRuntimeClass* look;
        BOOL styled;
        COLORREF line;
    } cases[] = {
        {"XP", RUNTIME_CLASS(CUIXVisualManagerXP), FALSE, kMenuSeparator},
        {"2007 styled", RUNTIME_CLASS(CUIXVisualManager2007), TRUE, kBarDarkShadow},
        {"2007 without its style", RUNTIME_CLASS(CUIXVisualManager2007), FALSE, kMenuSeparator},
        {"2010 styled", RUNTIME_CLASS(CUIXVisualManager2010), TRUE, kBarShadow},
        {"2010 without its style", RUNTIME_CLASS(CUIXVisualManager2010), FALSE, kMenuSeparator},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(c.look)) << c.what;
        auto* vm = DYNAMIC_DOWNCAST(CUIXVisualManagerXP, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL) << c.what;
        auto* p2007 = DYNAMIC_DOWNCAST(CUIXVisualManager2007, vm);
        ASSERT_EQ(c.look != RUNTIME_CLASS(CUIXVisualManagerXP), p2007 != NULL) << c.what;
        if (p2007 != NULL) {
            ASSERT_TRUE(p2007->m_bLoaded) << c.what;
        }
        std::unique_ptr<ScopedValue<BOOL>> loaded;
        if (p2007 != NULL)
            loaded.reset(new ScopedValue<BOOL>(p2007->m_bLoaded, c.styled));
        ScopedValue<COLORREF> separator(vm->m_clrMenuSeparator, kMenuSeparator);
        ScopedValue<COLORREF> darkShadow(g_uixGlobalData.colorBarDarkShadow, kBarDarkShadow);
        ScopedValue<COLORREF> shadow(g_uixGlobalData.colorBarShadow, kBarShadow);

        // Every look fills with the base's bar-shadow brush.
        COLORREF line = CLR_NONE;
        EXPECT_EQ(&vm->barShadowBrush, vm->GetNavigationBrush(NULL, &line)) << c.what;
        EXPECT_EQ(c.line, line) << c.what;
        EXPECT_EQ(&vm->barShadowBrush, vm->GetNavigationBrush(NULL, NULL)) << c.what;

        // Drawn: the top row in the line colour, the rows below in the brush's.
        LOGBRUSH lb = {};
        ASSERT_NE(0, vm->barShadowBrush.GetLogBrush(&lb)) << c.what;
        ASSERT_NE(c.line, lb.lbColor) << c.what;
        Canvas canvas(30, 12, RGB(255, 255, 255));
        vm->OnDrawNavigationCaption(&canvas.dc, NULL, CRect(0, 0, 30, 12));
        EXPECT_EQ(c.line, canvas.At(15, 0)) << c.what;
        EXPECT_EQ(lb.lbColor, canvas.At(15, 6)) << c.what;
    }
}
