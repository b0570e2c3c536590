// The 2010 look's shipped styles and its application-button colour: each style loads through the look's own
// class with the images its text names, and the recoloured renderers follow the colour the application sets.
#include "UIXDrawManager.h"
#include "UIXPngImage.h"
#include "UIXVisualManager2010.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

typedef CUIXVisualManager2010 VM10;

class Styles2010 : public FullColorTest
{
protected:
    void TearDown() override
    {
        CUIXVisualManager::SetManagerClass(NULL);
        VM10::FreeStyleResources();
    }
};

// A renderer of one 16 x 12 image in a single colour, corners of 3.
void MakeSolid(CUIXControlRenderer& renderer, COLORREF color)
{
    LPBYTE pBits = NULL;
    HBITMAP hBitmap = CUIXDrawManager::CreateDibSection32(CSize(16, 12), &pBits);
    ASSERT_TRUE(hBitmap != NULL);
    DWORD* pPixels = (DWORD*)pBits;
    for (int i = 0; i < 16 * 12; i++)
        pPixels[i] = 0xFF000000 | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    ASSERT_TRUE(renderer.Create(CUIXControlRendererParams(hBitmap, UIX_RENDERER_NO_TRANSPARENT, CRect(0, 0, 16, 12),
                                                          CRect(3, 3, 3, 3))));
    ::DeleteObject(hBitmap);
}

COLORREF DrawnCenter(CUIXControlRenderer& renderer)
{
    Canvas canvas(20, 16, kCanvas);
    renderer.Draw(&canvas.dc, CRect(0, 0, 20, 16), 0);
    return canvas.At(10, 8);
}

} // namespace

// Each shipped style is a 2010 text of the third image generation with its own prefix; every image the 2007
// sections name is there, and so is every 2010 part its RIBBON section names.
TEST_F(Styles2010, ShippedStylesLoadWithTheirImages)
{
    const struct {
        VM10::Style style;
        const wchar_t* prefix;
    } styles[] = {{VM10::VS2010_Blue, L"BLUE10_"}, {VM10::VS2010_Silver, L"SILVER10_"},
                  {VM10::VS2010_Black, L"BLACK10_"}};
    static const wchar_t* const k2010Parts[] = {
        L"RB_CAT_TAB_FRAME", L"RB_PNL_BACK", L"RB_BTN_MINIMIZE_ICON", L"RB_BTN_GRP_SEPARATOR", L"RB_BS_PNL_BACK",
        L"RB_BS_BTN_NORMAL", L"RB_BS_BTN_VIEW", L"RB_BS_BTN_VIEW_ICON", L"RB_BS_BTN_LIST_ICON", L"RB_BS_SEP_H",
        L"RB_BS_SEP_V", L"RB_BS_BTN_PUSH"};
    for (const auto& s : styles) {
        SCOPED_TRACE(s.style);
        ASSERT_TRUE(VM10::SetStyle(s.style));
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2010)));
        auto* vm = DYNAMIC_DOWNCAST(CUIXVisualManager2010, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL);
        ASSERT_TRUE(vm->m_bLoaded);
        EXPECT_EQ(30, vm->m_nType);
        EXPECT_STREQ(s.prefix, (LPCTSTR)CUIXVisualManager2007::m_strStylePrefix);
        // Parts every look section reads.
        EXPECT_EQ(5, vm->m_ctrlToolBarBtn.GetImageCount());
        EXPECT_TRUE(vm->m_ctrlMainBorderCaption.IsValid());
        EXPECT_TRUE(vm->m_ctrlRibbonBtnMain.IsValid());
        EXPECT_TRUE(vm->m_ctrlCalculatorBtn.IsValid());
        // The 2010 parts, and each context colour's three, load as images.
        auto loads = [](const CString& strName) {
            CUIXPngImage image;
            return image.Load(strName) && image.GetSafeHandle() != NULL;
        };
        for (const wchar_t* pszPart : k2010Parts)
            EXPECT_TRUE(loads(CString(s.prefix) + pszPart)) << pszPart;
        for (const wchar_t* pszColor : {L"R", L"O", L"Y", L"G", L"B", L"I", L"V"})
            for (const wchar_t* pszPart : {L"_CAT_TAB_GLOW", L"_CAT_SEPARATOR", L"_CAT_PANEL"}) {
                const CString strName = CString(s.prefix) + L"RB_CTX_" + pszColor + pszPart;
                EXPECT_TRUE(loads(strName)) << (LPCTSTR)strName;
            }
        CUIXVisualManager::SetManagerClass(NULL);
    }
}

// Without an application-button colour the source draws; with one, its copy in that colour, made again when the
// colour changes.
TEST_F(Styles2010, ApplicationButtonColorRecoloursACopy)
{
    VM10 vm;
    CUIXControlRenderer source, colored;
    MakeSolid(source, RGB(30, 30, 220));
    EXPECT_EQ(&source, &vm.GetAppColoredRenderer(source, colored));
    EXPECT_FALSE(colored.IsValid());

    vm.SetRibbonStyleValue(RGB(200, 0, 0));
    CUIXControlRenderer* pDrawn = &vm.GetAppColoredRenderer(source, colored);
    ASSERT_EQ(&colored, pDrawn);
    COLORREF c = DrawnCenter(colored);
    EXPECT_GT(GetRValue(c), GetBValue(c) + 60);
    // The source keeps its colour.
    EXPECT_EQ(RGB(30, 30, 220), DrawnCenter(source));

    // A second colour empties the copy; it is made again in that colour.
    vm.m_ctrlRibbonMainButtonColored.CleanUp();
    ASSERT_TRUE(source.CopyTo(vm.m_ctrlRibbonMainButtonColored));
    vm.SetRibbonStyleValue(RGB(0, 160, 0));
    EXPECT_FALSE(vm.m_ctrlRibbonMainButtonColored.IsValid());
    pDrawn = &vm.GetAppColoredRenderer(source, vm.m_ctrlRibbonMainButtonColored);
    ASSERT_EQ(&vm.m_ctrlRibbonMainButtonColored, pDrawn);
    c = DrawnCenter(*pDrawn);
    EXPECT_GT(GetGValue(c), GetRValue(c) + 60);
    EXPECT_GT(GetGValue(c), GetBValue(c) + 60);

    // A source without an image is drawn as it is (nothing).
    CUIXControlRenderer empty, emptyColored;
    EXPECT_EQ(&empty, &vm.GetAppColoredRenderer(empty, emptyColored));
}

