// The 2010 look's ribbon caption drawn into 32-bit DIB sections (its band, the quick access toolbar's images on
// and off glass, the window icon's place with and without desktop composition, the title's centring and font),
// and the backstage view's command column drawn by a real backstage view opened from the application button.
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXRibbonBackstageView.h"
#include "UIXRibbonBackstageViewPanel.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonMainButton.h"
#include "UIXVisualManager2010.h"

#include "ribbon_look_testing.h"
#include "themes_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

typedef CUIXVisualManager2010 VM10;

// The 2010 look with test-set activation that records the caption texts it is asked to draw.
class CCaptionRecorder2010 : public CUIXVisualManager2010
{
    DECLARE_DYNCREATE(CCaptionRecorder2010)
public:
    struct NcText
    {
        BOOL center;
        HFONT font;
    };
    void SetActive(CWnd* pWnd, BOOL bActive) { windowActiveMap.SetAt(pWnd->GetSafeHwnd(), bActive); }
    void DrawNcText(CDC* pDC, CRect& rect, const CString& strTitle, const CString& strDocument, BOOL bPrefix,
                    BOOL bActive, BOOL bIsRTL, BOOL bTextCenter, BOOL bGlass, int nGlowSize,
                    COLORREF clrGlassText) override
    {
        texts.push_back({bTextCenter, (HFONT)::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT)});
        CUIXVisualManager2010::DrawNcText(pDC, rect, strTitle, strDocument, bPrefix, bActive, bIsRTL, bTextCenter,
                                          bGlass, nGlowSize, clrGlassText);
    }
    std::vector<NcText> texts;
};
IMPLEMENT_DYNCREATE(CCaptionRecorder2010, CUIXVisualManager2010)

class CPlainFrame : public CFrameWnd
{
public:
    void PostNcDestroy() override {}
};

// A small icon of one opaque colour.
HICON SolidSmallIcon(COLORREF color)
{
    const CSize size(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
    LPBYTE pBits = NULL;
    HBITMAP hColor = CUIXDrawManager::CreateDibSection32(size, &pBits);
    DWORD* pPixels = reinterpret_cast<DWORD*>(pBits);
    for (int i = 0; i < size.cx * size.cy; i++)
        pPixels[i] = 0xFF000000 | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    std::vector<BYTE> mask(((size.cx + 15) / 16) * 2 * size.cy, 0);
    HBITMAP hMask = ::CreateBitmap(size.cx, size.cy, 1, 1, mask.data());
    ICONINFO info = {TRUE, 0, 0, hMask, hColor};
    HICON hIcon = ::CreateIconIndirect(&info);
    ::DeleteObject(hColor);
    ::DeleteObject(hMask);
    return hIcon;
}

// Desktop composition answered on while the object lives.
class ScopedCompositionOn
{
public:
    ScopedCompositionOn()
        : oldEnabled(g_uixGlobalData.pfnDwmIsCompositionEnabled), oldOff(g_uixGlobalData.compositionOff)
    {
        g_uixGlobalData.pfnDwmIsCompositionEnabled = IsEnabled;
        g_uixGlobalData.compositionOff = FALSE;
    }
    ~ScopedCompositionOn()
    {
        g_uixGlobalData.pfnDwmIsCompositionEnabled = oldEnabled;
        g_uixGlobalData.compositionOff = oldOff;
    }

private:
    static HRESULT WINAPI IsEnabled(BOOL* pEnabled)
    {
        *pEnabled = TRUE;
        return S_OK;
    }
    UIX_DWMISCOMPOSITIONENABLED oldEnabled;
    BOOL oldOff;
};

const BYTE kTagBorder = 60, kTagQA = 61, kTagQAGlass = 62, kTagPanelBack = 63;

} // namespace

class Ribbon2010Caption : public FullColorTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(VM10::SetStyle(VM10::VS2010_Blue));
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CCaptionRecorder2010)));
        vm = DYNAMIC_DOWNCAST(CCaptionRecorder2010, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL && vm->CanDrawImage());
        ASSERT_TRUE(frame.Create(NULL, _T("Editor"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 300)));
        ASSERT_TRUE(bar.Create(NULL, WS_CHILD, CRect(0, 0, 400, 120), &frame, 0xE8FF));
        MakeCodedRenderer(vm->m_ctrlMainBorderCaption, kTagBorder, 2, CSize(8, 8));
        MakeCodedRenderer(vm->m_ctrlRibbonCaptionQA, kTagQA, 2, CSize(8, 30));
        MakeCodedRenderer(vm->m_ctrlRibbonCaptionQA_Glass, kTagQAGlass, 2, CSize(8, 30));
        bar.quickAccessAbove = TRUE;
        // The toolbar's commands end at 70, its customize button at 90.
        bar.quickAccessRect.SetRect(40, 14, 90, 36);
        bar.quickAccessRect2.SetRect(60, 14, 70, 36);
    }
    void TearDown() override
    {
        bar.DestroyWindow();
        frame.DestroyWindow();
        CUIXVisualManager::SetManagerClass(NULL);
        VM10::FreeStyleResources();
    }
    void Draw(Canvas& canvas) { vm->OnDrawRibbonCaption(&canvas.dc, &bar, rectCaption, CRect(100, 10, 300, 40)); }

    CCaptionRecorder2010* vm = NULL;
    CPlainFrame frame;
    CUIXRibbonBar bar;
    const CRect rectCaption{20, 10, 380, 40};
};

// The border face is drawn whole in every style type (no split gradient), by activation; nothing on glass.
TEST_F(Ribbon2010Caption, BandIsTheBorderFaceByActivation)
{
    bar.quickAccessCount = 0;
    const struct {
        int type;
        BOOL active, glass;
        int image;
    } cases[] = {{10, FALSE, FALSE, 1}, {10, TRUE, FALSE, 0}, {20, FALSE, FALSE, 1}, {20, TRUE, TRUE, -1}};
    const CSize sizeFrame = CUIXGlobalUtils::GetWindowFrameSize(frame.GetSafeHwnd());
    for (const auto& c : cases) {
        vm->m_nType = c.type;
        vm->SetActive(&frame, c.active);
        bar.captionOnGlass = c.glass;
        Canvas canvas(420, 50, kCanvas);
        Draw(canvas);
        const int index = (int)(&c - cases);
        // Under the frame's border at the left, the top and the right, left of the text.
        EXPECT_EQ(c.image, CodedState(canvas.At(rectCaption.left - sizeFrame.cx, 39), kTagBorder)) << index;
        EXPECT_EQ(c.image, CodedState(canvas.At(60, rectCaption.top - sizeFrame.cy), kTagBorder)) << index;
        EXPECT_EQ(c.image, CodedState(canvas.At(rectCaption.right + sizeFrame.cx - 1, 12), kTagBorder)) << index;
        if (c.image < 0) {
            EXPECT_EQ(kCanvas, canvas.At(60, 12)) << index;
        }
    }
}

// One element never puts the toolbar on the caption; with more, its image runs over the toolbar grown by one
// pixel (raised to the image's height) up to the customize button's right; a maximised frame on glass gets the
// glass image under it over the whole toolbar.
TEST_F(Ribbon2010Caption, QuickAccessImagesOnAndOffGlass)
{
    const struct {
        int type, count;
        BOOL glass, zoomed, inactive;
        int image, glassImage;   // -1: not drawn
    } cases[] = {
        {10, 1, FALSE, FALSE, FALSE, -1, -1}, {20, 2, FALSE, FALSE, FALSE, 0, -1},
        {20, 2, FALSE, FALSE, TRUE, 1, -1},   {20, 2, TRUE, FALSE, FALSE, 0, -1},
        {20, 2, TRUE, TRUE, FALSE, 0, 0},     {20, 2, TRUE, TRUE, TRUE, 1, 1},
    };
    for (const auto& c : cases) {
        vm->m_nType = c.type;
        bar.quickAccessCount = c.count;
        bar.captionOnGlass = c.glass;
        vm->SetActive(&frame, !c.inactive);
        frame.ShowWindow(c.zoomed ? SW_SHOWMAXIMIZED : SW_SHOWNOACTIVATE);
        ASSERT_EQ(c.zoomed, frame.IsZoomed());
        Canvas canvas(420, 50, kCanvas);
        Draw(canvas);
        const int index = (int)(&c - cases);
        // Grown by one: x 39 to 71, and the image's 30 pixels up from 37.
        EXPECT_EQ(c.image, CodedState(canvas.At(39, 36), kTagQA)) << index;
        EXPECT_EQ(c.image, CodedState(canvas.At(70, 7), kTagQA)) << index;
        EXPECT_NE(kTagQA, GetRValue(canvas.At(71, 20))) << index;
        EXPECT_NE(kTagQA, GetRValue(canvas.At(50, 6))) << index;
        EXPECT_EQ(c.glassImage, CodedState(canvas.At(90, 20), kTagQAGlass)) << index;
        EXPECT_NE(kTagQAGlass, GetRValue(canvas.At(91, 20))) << index;
    }
    frame.ShowWindow(SW_HIDE);
}

// The icon sits half the caption-height room plus 2 from the caption's left, centred in its height, 2 pixels
// lower on a composited frame; the title is centred as the style says whatever the bar's look, in the base
// ribbon font.
TEST_F(Ribbon2010Caption, IconPlaceCentringAndFont)
{
    HICON hIcon = SolidSmallIcon(RGB(0, 0, 250));
    ASSERT_TRUE(hIcon != NULL);
    frame.SetIcon(hIcon, FALSE);
    bar.quickAccessCount = 0;
    bar.captionIconOffset = 10;
    ASSERT_TRUE(bar.Is2010Look());
    vm->m_bNcTextCenter = TRUE;
    const CSize sizeIcon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
    const int x = rectCaption.left + 10 / 2 + 2;
    for (const BOOL bComposited : {FALSE, TRUE}) {
        std::unique_ptr<ScopedCompositionOn> composition(bComposited ? new ScopedCompositionOn : NULL);
        ScopedValue<BOOL> off(g_uixGlobalData.compositionOff, !bComposited);
        const int y = rectCaption.top + (rectCaption.Height() - sizeIcon.cy) / 2 + (bComposited ? 2 : 0);
        Canvas canvas(420, 50, kCanvas);
        vm->texts.clear();
        Draw(canvas);
        EXPECT_EQ(RGB(0, 0, 250), canvas.At(x, y)) << bComposited;
        EXPECT_EQ(RGB(0, 0, 250), canvas.At(x + sizeIcon.cx - 1, y + sizeIcon.cy - 1)) << bComposited;
        EXPECT_NE(RGB(0, 0, 250), canvas.At(x - 1, y)) << bComposited;
        EXPECT_NE(RGB(0, 0, 250), canvas.At(x, y - 1)) << bComposited;
        EXPECT_NE(RGB(0, 0, 250), canvas.At(x, y + sizeIcon.cy)) << bComposited;
        ASSERT_EQ(1u, vm->texts.size());
        EXPECT_TRUE(vm->texts[0].center);
        EXPECT_EQ(vm->CUIXVisualManager::GetRibbonFont()->GetSafeHandle(), vm->texts[0].font);
    }
    vm->m_bNcTextCenter = FALSE;
    vm->texts.clear();
    Canvas canvas(420, 50, kCanvas);
    Draw(canvas);
    ASSERT_EQ(1u, vm->texts.size());
    EXPECT_FALSE(vm->texts[0].center);
    frame.SetIcon(NULL, FALSE);
    ::DestroyIcon(hIcon);
}

// The backstage view opened by the application button: its panel draws the backstage panel face over the
// command column and nothing of it over the page side.
TEST_F(Ribbon2010Caption, BackstageColumnOnARealBackstageView)
{
    MakeCodedRenderer(vm->m_ctrlRibbonBsPanelBack, kTagPanelBack, 1, CSize(8, 8));
    bar.ShowWindow(SW_SHOW);
    frame.ShowWindow(SW_SHOWNOACTIVATE);
    CUIXRibbonMainButton mainButton;
    mainButton.rect = CRect(4, 4, 60, 26);
    bar.SetApplicationButton(&mainButton);
    CUIXRibbonBackstageViewPanel* pPanel = bar.AddBackstageCategory(_T("File"));
    ASSERT_NE(nullptr, pPanel);
    for (int i = 0; i < 3; i++) {
        CUIXRibbonButton* pCommand = new CUIXRibbonButton(300 + i, _T("Command"));
        pCommand->backstageMode = TRUE;
        pPanel->elements.Add(pCommand);
    }
    ASSERT_TRUE(mainButton.ShowMainMenu());
    CUIXRibbonBackstageView* pView = NULL;
    for (HWND hChild = ::GetWindow(frame.GetSafeHwnd(), GW_CHILD); hChild != NULL && pView == NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        pView = DYNAMIC_DOWNCAST(CUIXRibbonBackstageView, CWnd::FromHandlePermanent(hChild));
    ASSERT_NE(nullptr, pView);
    pView->UpdateWindow();
    CUIXRibbonBackstageViewPanel* pShown = DYNAMIC_DOWNCAST(CUIXRibbonBackstageViewPanel, pView->panel);
    ASSERT_NE(nullptr, pShown);
    const CRect rectColumn = pShown->GetCommandsFrame();
    ASSERT_FALSE(rectColumn.IsRectEmpty());
    CRect rectClient;
    pView->GetClientRect(rectClient);
    ASSERT_LT(rectColumn.right + 10, rectClient.right);

    // The last command: the application button, drawn over the view at its place on the bar, stays above it.
    const int yMiddle = pShown->GetElement(2)->rect.CenterPoint().y;
    // The column may reach below the client area (the view scrolls it): the canvas takes both.
    Canvas canvas(rectClient.Width(), std::max(rectClient.bottom, rectColumn.bottom) + 2, kCanvas);
    pShown->DoPaint(&canvas.dc);
    // Commands are inset from the column's sides: its edges show the face.
    EXPECT_EQ(0, CodedState(canvas.At(rectColumn.left, yMiddle), kTagPanelBack));
    EXPECT_EQ(0, CodedState(canvas.At(rectColumn.right - 1, yMiddle), kTagPanelBack));
    EXPECT_EQ(0, CodedState(canvas.At(rectColumn.left, rectColumn.top), kTagPanelBack));
    EXPECT_EQ(0, CodedState(canvas.At(rectColumn.left, rectColumn.bottom - 1), kTagPanelBack));
    EXPECT_EQ(-1, CodedState(canvas.At(rectColumn.right + 5, yMiddle), kTagPanelBack));
    EXPECT_EQ(-1, CodedState(canvas.At(rectColumn.left, rectColumn.bottom), kTagPanelBack));

    pView->SendMessage(WM_CLOSE);
    bar.SetApplicationButton(NULL);
}
