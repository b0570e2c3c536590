// The shipped 2007 styles' toolbar button strip against the states the look draws from it: every state the look
// picks an image for finds one, so a hovered or pressed checked button shows its own background.
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXVisualManager2007.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class ShippedButtons2007 : public FullColorTest
{
protected:
    void TearDown() override
    {
        CUIXVisualManager::SetManagerClass(NULL);
        CUIXVisualManager2007::FreeStyleResources();
    }
};

// The colours inside a button, its rounded corners left out.
std::set<COLORREF> InnerColors(const Canvas& canvas, const CRect& rect)
{
    std::set<COLORREF> colors;
    for (int y = rect.top + 3; y < rect.bottom - 3; y++)
        for (int x = rect.left + 3; x < rect.right - 3; x++)
            colors.insert(canvas.At(x, y));
    return colors;
}

} // namespace

TEST_F(ShippedButtons2007, EveryToolbarButtonStateHasItsImage)
{
    const CRect kButton(2, 2, 30, 24);
    const struct {
        const char* what;
        UINT style;
        int state;
    } cases[] = {
        {"checked and disabled", TBBS_CHECKED | TBBS_DISABLED, 0},
        {"hot", 0, 2},
        {"pressed style", TBBS_PRESSED, 0},
        {"checked and pressed", TBBS_CHECKED, 1},
        {"checked and hot", TBBS_CHECKED, 2},
    };
    for (auto style : {CUIXVisualManager2007::VS2007_Blue, CUIXVisualManager2007::VS2007_Black,
                       CUIXVisualManager2007::VS2007_Aqua, CUIXVisualManager2007::VS2007_Silver}) {
        SCOPED_TRACE(style);
        ASSERT_TRUE(CUIXVisualManager2007::SetStyle(style));
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2007)));
        auto* pLook = static_cast<CUIXVisualManager2007*>(CUIXVisualManager::GetInstance());
        ASSERT_TRUE(pLook->m_bLoaded);
        EXPECT_EQ(5, pLook->m_ctrlToolBarBtn.GetImageCount());

        CUIXToolBar bar;
        CUIXToolbarButton button;
        button.ParentWnd = &bar;
        std::set<std::set<COLORREF>> faces;
        for (const auto& c : cases) {
            button.Style = c.style;
            Canvas canvas(32, 26, kCanvas);
            pLook->OnFillButtonInterior(&canvas.dc, &button, kButton, c.state);
            const std::set<COLORREF> colors = InnerColors(canvas, kButton);
            // A background covers the button: the canvas shows nowhere inside it.
            EXPECT_EQ(0u, colors.count(kCanvas)) << c.what;
            faces.insert(colors);
        }
        // Five states, five faces.
        EXPECT_EQ(5u, faces.size());
        CUIXVisualManager::SetManagerClass(NULL);
    }
}
