// The library's global data, the tooltip factory and mouse-leave tracking.
#include "UIXGlobalData.h"
#include "UIXMiniFrameWnd.h"
#include "UIXToolTipFactory.h"
#include "UIXToolBarImages.h"
#include "UIXTrackMouse.h"
#include "UIXVisualManager2007.h"
#include "UIXVisualManager2010.h"
#include "canvas_testing.h"
#include "gdi_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// This program is linked without the looks' resource object: a look's style cannot be selected, and saying so is
// the only way a program learns it would draw the plain fall-back instead. The style selected before stays.
TEST(LookStyles, AStyleWhoseTextTheProgramLacksIsRefused)
{
    // Makes sure a visual manager exists before the styles are asked for.
    ASSERT_TRUE(CUIXVisualManager::GetInstance() != NULL);
    // The styles are read rather than assumed, so the test does not depend on which ones are in
    // force when it starts.
    const CUIXVisualManager2007::Style style2007 = CUIXVisualManager2007::GetStyle();
    const CUIXVisualManager2010::Style style2010 = CUIXVisualManager2010::GetStyle();
    for (CUIXVisualManager2007::Style style : {CUIXVisualManager2007::VS2007_Blue, CUIXVisualManager2007::VS2007_Black,
                                               CUIXVisualManager2007::VS2007_Aqua, CUIXVisualManager2007::VS2007_Silver}) {
        EXPECT_FALSE(CUIXVisualManager2007::SetStyle(style));
        // Checked after each refusal, so a setter that stores the style first and fails afterwards
        // would be caught.
        EXPECT_EQ(style2007, CUIXVisualManager2007::GetStyle());
    }
    for (CUIXVisualManager2010::Style style : {CUIXVisualManager2010::VS2010_Blue, CUIXVisualManager2010::VS2010_Silver,
                                               CUIXVisualManager2010::VS2010_Black}) {
        EXPECT_FALSE(CUIXVisualManager2010::SetStyle(style));
        EXPECT_EQ(style2010, CUIXVisualManager2010::GetStyle());
    }
}

TEST(GlobalDataFonts, FaceRuleInItsOrder)
{
    // The four facts the rule looks at, then the face and quality expected. The rows go in order
    // of precedence: Segoe UI beats Tahoma even when both exist, and it alone asks for ClearType.
    const struct
    {
        BOOL chinese;
        BYTE charset;
        BOOL segoe;
        BOOL tahoma;
        const TCHAR* face;
        BYTE quality;
    } cases[] = {
        {FALSE, 0, TRUE, TRUE, _T("Segoe UI"), CLEARTYPE_QUALITY},
        {FALSE, 1, FALSE, TRUE, _T("Tahoma"), 0},
        {FALSE, 2, FALSE, FALSE, _T("MS Sans Serif"), 0},
        // A Chinese locale, or a menu character set above 2, keeps the menu font's own face.
        {TRUE, 0, TRUE, TRUE, _T("MenuFace"), 0},
        {FALSE, 134, TRUE, TRUE, _T("MenuFace"), 0},
    };
    for (const auto& c : cases) {
        // Starts at 0, which is also what most rows expect, so for those a quality left unwritten
        // passes as well.
        BYTE quality = 0;
        EXPECT_EQ(CString(c.face), UIX_GLOBAL_DATA::ChooseFontFace(c.chinese, c.charset, _T("MenuFace"), c.segoe,
                                                                   c.tahoma, &quality))
            << c.face;
        EXPECT_EQ(c.quality, quality) << c.face;
    }
    // The regular font takes the face the rule gives for what this machine has installed.
    NONCLIENTMETRICS metrics;
    ASSERT_TRUE(g_uixGlobalData.GetNonClientMetrics(&metrics));
    // The expected face is worked out from this machine's own locale, menu font and installed
    // families, so the test holds with or without Segoe UI. The quality output is optional and is
    // passed as NULL here.
    const CString strExpected = UIX_GLOBAL_DATA::ChooseFontFace(
        g_uixGlobalData.isChineseLocale, metrics.lfMenuFont.lfCharSet, metrics.lfMenuFont.lfFaceName,
        UIX_GLOBAL_DATA::FontFamilyExists(_T("Segoe UI")), UIX_GLOBAL_DATA::FontFamilyExists(_T("Tahoma")), NULL);
    LOGFONT lf = {};
    g_uixGlobalData.fontRegular.GetLogFont(&lf);
    EXPECT_EQ(strExpected, CString(lf.lfFaceName));
}

TEST(GlobalDataFonts, HeightsFollowTheMenuFont)
{
    const struct
    {
        // One less than the menu height in size, but at least 11, with the sign kept: -16 gives
        // -15, while -9 would give -8 and is raised to -11.
        int menu, regular;
    } heights[] = {{-12, -11}, {-9, -11}, {-16, -15}, {12, 11}, {13, 12}, {-13, -12}};
    for (const auto& h : heights)
        EXPECT_EQ(h.regular, UIX_GLOBAL_DATA::RegularFontHeight(h.menu)) << h.menu;
    LOGFONT lfRegular = {}, lfBold = {}, lfLarge = {};
    g_uixGlobalData.fontRegular.GetLogFont(&lfRegular);
    g_uixGlobalData.fontBold.GetLogFont(&lfBold);
    g_uixGlobalData.fontLarge.GetLogFont(&lfLarge);
    EXPECT_EQ(FW_BOLD, lfBold.lfWeight);
    EXPECT_EQ(lfRegular.lfHeight, lfBold.lfHeight);
    // Heights may be negative, which GDI reads as character height, so sizes are compared without
    // their sign.
    int nAbs = abs(lfRegular.lfHeight);
    // Integer arithmetic: a regular size of 11 gives 3 * 13 / 2 = 39 / 2 = 19.
    EXPECT_EQ(3 * (nAbs + 2) / 2, abs(lfLarge.lfHeight));
    LOGFONT lfUnderline = {};
    g_uixGlobalData.fontUnderline.GetLogFont(&lfUnderline);
    EXPECT_TRUE(lfUnderline.lfUnderline);
    EXPECT_GT(g_uixGlobalData.textHeight, 0);
}

// The library's twelve shared fonts, in one order.
std::vector<HFONT> SharedFontHandles()
{
    std::vector<HFONT> handles;
    // The order matters to the callers, which use positions: 3 is the bold font, and 4, 6 and 11
    // are the GUI and glyph fonts that do not come from the menu font.
    for (CFont* pFont : {&g_uixGlobalData.fontRegular, &g_uixGlobalData.fontLarge, &g_uixGlobalData.fontTooltip,
                         &g_uixGlobalData.fontBold, &g_uixGlobalData.fontGuiBold, &g_uixGlobalData.fontUnderline,
                         &g_uixGlobalData.fontGuiUnderline, &g_uixGlobalData.fontVertical,
                         &g_uixGlobalData.fontVerticalUp, &g_uixGlobalData.fontSmall, &g_uixGlobalData.fontFiveQuarter,
                         &g_uixGlobalData.fontMarlett})
        handles.push_back((HFONT)pFont->GetSafeHandle());
    return handles;
}

// Refreshes come often (a ribbon lays itself out with one, every setting that is not a font comes with one): when
// the system's fonts are as they were, the handles windows hold stay and nothing new is made.
TEST(GlobalDataFonts, ARefreshThatFindsTheSystemAsItWasKeepsEveryFont)
{
    // Brings the fonts up to date first, so that a change left over from before is not blamed on
    // the loop.
    g_uixGlobalData.UpdateFonts();
    const std::vector<HFONT> handles = SharedFontHandles();
    // Equal handles alone would not show a font that is made and then dropped; the count of GDI
    // objects does.
    const DWORD dwBefore = GdiObjectsInUse();
    for (int i = 0; i < 50; i++)
        g_uixGlobalData.UpdateFonts();
    EXPECT_EQ(handles, SharedFontHandles());
    EXPECT_EQ(dwBefore, GdiObjectsInUse());
}

// A real change of the system's fonts, told by WM_SETTINGCHANGE to a top-level window: the library makes new fonts
// and every window that showed one of its fonts shows the new one; the old handles live on, since a window may
// still hold one. When the system goes back, the old handles are taken again rather than made anew: changes back
// and forth make no more handles after the first.
TEST(GlobalDataFonts, AChangeOfTheSystemsFontsReachesEveryWindowAndAChangeBackTakesTheFirstFontsAgain)
{
    // The starting handles must belong to the system's present fonts, or the return to them at the
    // end would prove nothing.
    g_uixGlobalData.UpdateFonts();
    CWnd top;
    ASSERT_TRUE(top.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 200, 100), NULL, 0));
    CWnd child;
    ASSERT_TRUE(child.Create(_T("STATIC"), _T("Text"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &top, 1));
    // A control keeps just the handle it is given, which is why the library has to tell it about a
    // new font and may not delete the old one.
    child.SendMessage(WM_SETFONT, (WPARAM)g_uixGlobalData.fontBold.GetSafeHandle());
    const std::vector<HFONT> first = SharedFontHandles();
    // Calls the library's handler directly, with the message and parameter a top-level window
    // would pass on.
    const auto tell = [&] { g_uixGlobalData.OnSystemChange(&top, WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS); };

    ScopedMenuFontChange change;
    // If the system did not take the change, there would be no difference to look for, so the test
    // ends here.
    ASSERT_TRUE(change.Applied());
    tell();
    const std::vector<HFONT> second = SharedFontHandles();
    // Every font made from the menu font is new (the GUI and glyph fonts come from elsewhere); the first handles
    // are all still fonts.
    for (size_t i : {0, 1, 2, 3, 5, 7, 8, 9, 10})
        EXPECT_NE(first[i], second[i]) << i;
    // GetObjectType answers 0 for a deleted handle, so OBJ_FONT shows that the first set is still
    // alive.
    for (HFONT hFont : first)
        EXPECT_EQ((DWORD)OBJ_FONT, ::GetObjectType(hFont));
    // The child was not told anything by the test after its first WM_SETFONT; the new bold font
    // reached it through its top-level window.
    EXPECT_EQ(second[3], (HFONT)child.SendMessage(WM_GETFONT));
    LOGFONT lf = {};
    NONCLIENTMETRICS metrics;
    ASSERT_TRUE(g_uixGlobalData.GetNonClientMetrics(&metrics));
    g_uixGlobalData.fontRegular.GetLogFont(&lf);
    EXPECT_EQ(UIX_GLOBAL_DATA::RegularFontHeight(metrics.lfMenuFont.lfHeight), lf.lfHeight);

    // The system has to be back before the library is told, since the library reads the fonts at
    // that moment.
    change.Restore();
    tell();
    // The handles themselves are compared, not just their looks: an equal but newly made font
    // would fail.
    EXPECT_EQ(first, SharedFontHandles());
    EXPECT_EQ(first[3], (HFONT)child.SendMessage(WM_GETFONT));

    // Counted once both sets exist, so ten more changes there and back have to leave the number as
    // it is.
    const DWORD dwBefore = GdiObjectsInUse();
    for (int i = 0; i < 10; i++) {
        ScopedMenuFontChange again;
        tell();
        EXPECT_EQ(second, SharedFontHandles());
        // Restored by hand rather than left to the end of the block, because the tell after it
        // must already find the old fonts.
        again.Restore();
        tell();
    }
    EXPECT_EQ(first, SharedFontHandles());
    EXPECT_EQ(dwBefore, GdiObjectsInUse());
    top.DestroyWindow();
}

TEST(GlobalData, DpiScale)
{
    EXPECT_EQ(1.0, UIX_GLOBAL_DATA::DpiScaleFromLogPixels(96));
    // 100 / 96 is about 1.04 and still counts as 1.0, while 120 / 96 = 1.25 and 144 / 96 = 1.5
    // come out exactly.
    EXPECT_EQ(1.0, UIX_GLOBAL_DATA::DpiScaleFromLogPixels(100));
    EXPECT_EQ(1.25, UIX_GLOBAL_DATA::DpiScaleFromLogPixels(120));
    EXPECT_EQ(1.5, UIX_GLOBAL_DATA::DpiScaleFromLogPixels(144));
}

// Fills a small canvas with the light brush.
std::vector<COLORREF> PaintLightBrush()
{
    Canvas canvas(4, 2);
    canvas.dc.FillRect(CRect(0, 0, 4, 2), &g_uixGlobalData.brushLight);
    // Collected row by row: pixel (x, y) is at y * 4 + x, so the second row starts at 4.
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 4; x++)
            pixels.push_back(canvas.At(x, y));
    return pixels;
}

TEST(GlobalData, LightBrushIsACheckerboardAtEightBitsOrLess)
{
    COLORREF face = g_uixGlobalData.colorButtonFace, highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    // With equal colours a checkerboard could not be told from a plain fill.
    ASSERT_NE(face, highlight);
    int nSavedDepth = g_uixGlobalData.bitsPerPixel;
    g_uixGlobalData.bitsPerPixel = 8;
    // Changing the depth does nothing to the existing brush; it has to be built again to follow.
    g_uixGlobalData.UpdateLightBrush();
    LOGBRUSH lb = {};
    g_uixGlobalData.brushLight.GetLogBrush(&lb);
    // A pattern brush is made from a bitmap, unlike the solid one expected for deeper screens.
    EXPECT_EQ((UINT)BS_PATTERN, lb.lbStyle);
    std::vector<COLORREF> pixels = PaintLightBrush();
    for (int y = 0; y < 2; y++) {
        for (int x = 0; x < 4; x++) {
            EXPECT_TRUE(pixels[y * 4 + x] == face || pixels[y * 4 + x] == highlight) << x << "," << y;
            if (x > 0) {
                // Together with the comparison of the two rows below, this shows both directions
                // alternate: neighbours differ along a row, and each row starts with the other
                // colour.
                EXPECT_NE(pixels[y * 4 + x], pixels[y * 4 + x - 1]) << x << "," << y;
            }
        }
    }
    EXPECT_NE(pixels[0], pixels[4]);

    g_uixGlobalData.bitsPerPixel = 32;
    g_uixGlobalData.UpdateLightBrush();
    // Half way from face to highlight, channel by channel. GetRValue and its kin give bytes that
    // are widened to int, so a highlight darker than the face gives a proper negative difference.
    COLORREF mid = RGB(GetRValue(face) + (GetRValue(highlight) - GetRValue(face)) / 2,
                       GetGValue(face) + (GetGValue(highlight) - GetGValue(face)) / 2,
                       GetBValue(face) + (GetBValue(highlight) - GetBValue(face)) / 2);
    for (COLORREF pixel : PaintLightBrush())
        EXPECT_EQ(mid, pixel);
    // The depth goes back before the brush is rebuilt, because the rebuild chooses the kind of
    // brush by it.
    g_uixGlobalData.bitsPerPixel = nSavedDepth;
    g_uixGlobalData.UpdateLightBrush();
}

TEST(GlobalData, GetColorReadsTheCacheForCachedIndexesOnly)
{
    COLORREF saved = g_uixGlobalData.colorButtonFace;
    // A colour planted in the cache alone, so the answer tells whether GetColor read the cache or
    // asked the system.
    g_uixGlobalData.colorButtonFace = RGB(1, 2, 3);
    EXPECT_EQ(RGB(1, 2, 3), g_uixGlobalData.GetColor(COLOR_BTNFACE));
    g_uixGlobalData.colorButtonFace = saved;
    COLORREF savedGradient = g_uixGlobalData.colorActiveCaptionGradient;
    g_uixGlobalData.colorActiveCaptionGradient = RGB(4, 5, 6);
    // The gradient caption colour has a member too, but GetColor passes it by: the planted value
    // must not come back.
    EXPECT_EQ(::GetSysColor(COLOR_GRADIENTACTIVECAPTION), g_uixGlobalData.GetColor(COLOR_GRADIENTACTIVECAPTION));
    g_uixGlobalData.colorActiveCaptionGradient = savedGradient;
    EXPECT_EQ(::GetSysColor(COLOR_HOTLIGHT), g_uixGlobalData.GetColor(COLOR_HOTLIGHT));
}

TEST(GlobalData, RefreshFollowsASystemColourChange)
{
    INT index = COLOR_BTNFACE;
    COLORREF original = ::GetSysColor(COLOR_BTNFACE), changed = RGB(200, 10, 20);
    // This changes the colour for the whole desktop session. From here on the checks are of the
    // kind that carry on after a failure, so the original colour is put back in either case.
    ASSERT_TRUE(::SetSysColors(1, &index, &changed));
    g_uixGlobalData.UpdateSysColors();
    EXPECT_EQ(changed, g_uixGlobalData.colorButtonFace);
    // The bar colour follows the button face, both in its own member and through the index.
    EXPECT_EQ(changed, g_uixGlobalData.colorBarFace);
    EXPECT_EQ(changed, g_uixGlobalData.GetColor(COLOR_BTNFACE));
    LOGBRUSH lb = {};
    g_uixGlobalData.brushButtonFace.GetLogBrush(&lb);
    // The brush holds its colour from when it was made, so a match means the refresh built it
    // again.
    EXPECT_EQ(changed, lb.lbColor);
    ::SetSysColors(1, &index, &original);
    g_uixGlobalData.UpdateSysColors();
    EXPECT_EQ(original, g_uixGlobalData.colorButtonFace);
}

TEST(GlobalData, SystemParametersRefresh)
{
    // Wiped first, so that good values afterwards can only come from the refresh.
    g_uixGlobalData.workArea.SetRectEmpty();
    g_uixGlobalData.smallIconWidth = 0;
    g_uixGlobalData.UpdateSystemParameters();
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    EXPECT_FALSE(g_uixGlobalData.workArea.IsRectEmpty());
    // A point is tested instead of the whole rectangle, which leaves room for a cached area that
    // differs from the primary monitor's.
    EXPECT_TRUE(g_uixGlobalData.workArea.PtInRect(rectWork.CenterPoint()));
    EXPECT_EQ(::GetSystemMetrics(SM_CXSMICON), g_uixGlobalData.smallIconWidth);
    // The flag that marks a refresh in progress has to be down again when the call returns.
    EXPECT_FALSE(g_uixGlobalData.updatingParameters);
}

TEST(GlobalData, WindowClassRegisteredOnce)
{
    CString strName = g_uixGlobalData.RegisterWindowClass(_T("UIXTestClass"));
    CString strExpected;
    // The name is built from the given name, the instance, the style, the cursor and the
    // background. In hexadecimal 8 is CS_DBLCLKS, and 10 is COLOR_BTNFACE + 1 = 16. Other values
    // would give another name and so another class.
    strExpected.Format(_T("UIXTestClass:%x:8:%x:10"), (UINT)(UINT_PTR)AfxGetInstanceHandle(),
                       (UINT)(UINT_PTR)::LoadCursor(NULL, IDC_ARROW));
    EXPECT_EQ(strExpected, strName);
    WNDCLASS wc = {};
    ASSERT_TRUE(::GetClassInfo(AfxGetInstanceHandle(), strName, &wc));
    EXPECT_EQ((UINT)CS_DBLCLKS, wc.style);
    EXPECT_EQ((HBRUSH)(COLOR_BTNFACE + 1), wc.hbrBackground);
    // A second registration of the same class would fail; asking again only answers the name.
    EXPECT_EQ(strName, g_uixGlobalData.RegisterWindowClass(_T("UIXTestClass")));
    // Creating a window shows that the class can be used, not merely looked up.
    HWND hWnd = ::CreateWindow(strName, _T(""), WS_POPUP, 0, 0, 10, 10, NULL, NULL, AfxGetInstanceHandle(), NULL);
    EXPECT_NE(nullptr, hWnd);
    ::DestroyWindow(hWnd);
}

TEST(GlobalData, CleanUpFreesEveryHandleOnce)
{
    // Plain copies of the handles, needed because the objects themselves answer NULL after the
    // clean-up.
    std::vector<HGDIOBJ> handles;
    {
        // An instance of its own, so the fonts and brushes shared by the other tests stay as they
        // are.
        UIX_GLOBAL_DATA data;
        CGdiObject* objects[] = {&data.fontRegular,   &data.fontLarge,      &data.fontTooltip,    &data.fontBold,
                                 &data.fontGuiBold,   &data.fontUnderline,  &data.fontGuiUnderline,
                                 &data.fontVertical,  &data.fontVerticalUp, &data.fontSmall,      &data.fontFiveQuarter,
                                 &data.fontMarlett,   &data.brushButtonFace, &data.brushHighlight, &data.brushLight,
                                 &data.brushDarkShadow, &data.brushActiveCaption, &data.brushInactiveCaption,
                                 &data.brushWindow,   &data.brushBarFace,   &data.penHighlight,   &data.penBarFace,
                                 &data.penBarShadow};
        for (CGdiObject* pObject : objects) {
            // Construction alone has to have made the twelve fonts, eight brushes and three pens.
            ASSERT_NE(nullptr, pObject->GetSafeHandle());
            handles.push_back(pObject->GetSafeHandle());
        }
        data.CleanUp();
        // Cleaning up twice frees nothing twice.
        data.CleanUp();
        EXPECT_EQ(nullptr, data.fontRegular.GetSafeHandle());
        EXPECT_EQ(nullptr, data.hUxTheme);
    }
    // By now the destructor has run as well, after the two clean-ups. Type 0 means the handle no
    // longer names a GDI object.
    for (HGDIOBJ h : handles)
        EXPECT_EQ(0u, (UINT)::GetObjectType(h)) << h;
}

TEST(GlobalData, ParentFrameAcrossMiniFrames)
{
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, _T("frame"), WS_POPUP, CRect(0, 0, 100, 100)));
    CWnd child;
    ASSERT_TRUE(child.Create(AfxRegisterWndClass(0), _T(""), WS_CHILD, CRect(0, 0, 10, 10), pFrame, 1));
    EXPECT_EQ(pFrame, FindParentFrameAcrossMiniFrames(&child));

    // A pane floating in a mini frame finds the frame the mini frame was created for.
    // (A mini frame, like any frame, deletes itself when its window goes.)
    CUIXMiniFrameWnd* pMiniFrame = new CUIXMiniFrameWnd;
    ASSERT_TRUE(pMiniFrame->CreateEx(0, AfxRegisterWndClass(0), _T("mini"), WS_POPUP, CRect(0, 0, 50, 50), NULL, 0));
    // The mini frame was created without an owner window, so this handle is the one link the
    // search can follow from the pane to the frame.
    pMiniFrame->SetParentWndHandle(pFrame->GetSafeHwnd());
    CWnd pane;
    ASSERT_TRUE(pane.Create(AfxRegisterWndClass(0), _T(""), WS_CHILD, CRect(0, 0, 10, 10), pMiniFrame, 2));
    EXPECT_EQ(pFrame, FindParentFrameAcrossMiniFrames(&pane));
    CWnd none;
    // An object without a window has no parents to walk through, and the answer is NULL.
    EXPECT_EQ(nullptr, FindParentFrameAcrossMiniFrames(&none));
    // Each child window goes before the window it sits in.
    pane.DestroyWindow();
    pMiniFrame->DestroyWindow();
    child.DestroyWindow();
    pFrame->DestroyWindow();
}

// Gives each test a parent window and one tooltip pointer. The factory takes the pointer by
// reference: it replaces the control on creation and sets it to NULL on deletion.
class ToolTipFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), _T("parent"), WS_POPUP, CRect(0, 0, 100, 100), NULL, 0));
    }
    void TearDown() override
    {
        // The tooltip is removed while its parent still exists. The pointer may be NULL here,
        // which the factory accepts.
        CUIXToolTipFactory::DeleteToolTip(m_pToolTip);
        m_parent.DestroyWindow();
    }
    CWnd m_parent;
    // Has to start as NULL, since the factory takes a non-null pointer for an existing control.
    CToolTipCtrl* m_pToolTip = NULL;
};

TEST_F(ToolTipFactoryTest, OnlySingleKindBitsCreate)
{
    ASSERT_TRUE(CUIXToolTipFactory::CreateToolTip(m_pToolTip, &m_parent, 0x40));
    ASSERT_NE(nullptr, m_pToolTip);
    // The window handle is kept apart, because the control object is gone once it has been
    // replaced.
    HWND hFirst = m_pToolTip->GetSafeHwnd();
    EXPECT_TRUE(::IsWindow(hFirst));
    CToolTipCtrl* pFirst = m_pToolTip;
    // No bit, two bits, and a single bit beyond the known kinds. Each is refused before the
    // existing control is touched, so pointer and window stay.
    for (UINT nKind : {0u, 0x3u, 0x4000u}) {
        EXPECT_FALSE(CUIXToolTipFactory::CreateToolTip(m_pToolTip, &m_parent, nKind)) << nKind;
        EXPECT_EQ(pFirst, m_pToolTip);
        EXPECT_TRUE(::IsWindow(hFirst));
    }
    // A kind without creator in this system is a kind all the same; the old control is replaced.
    EXPECT_TRUE(CUIXToolTipFactory::CreateToolTip(m_pToolTip, &m_parent, 0x20));
    // The first window has to be destroyed, not just forgotten by the pointer.
    EXPECT_FALSE(::IsWindow(hFirst));
    EXPECT_TRUE(::IsWindow(m_pToolTip->GetSafeHwnd()));
    CUIXToolTipFactory::DeleteToolTip(m_pToolTip);
    EXPECT_EQ(nullptr, m_pToolTip);
    // A second call finds NULL and does nothing.
    CUIXToolTipFactory::DeleteToolTip(m_pToolTip);
}

TEST_F(ToolTipFactoryTest, MirroredParentGetsAMirroredTooltip)
{
    // Set before the tooltip is made, because the factory looks at the parent's style while
    // creating.
    m_parent.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    ASSERT_TRUE(CUIXToolTipFactory::CreateToolTip(m_pToolTip, &m_parent, 0x2000));
    EXPECT_NE(0u, m_pToolTip->GetExStyle() & WS_EX_LAYOUTRTL);
}

TEST_F(ToolTipFactoryTest, TextIsTheLabelInACallocBuffer)
{
    TOOLINFO info = {};
    CUIXToolTipFactory::SetToolTipText(&info, NULL, 0x2, _T("Label"), _T("Description"));
    ASSERT_NE(nullptr, info.lpszText);
    EXPECT_STREQ(_T("Label"), info.lpszText);
    // The caller owns the text and has to release it with free, matching its allocation, not with
    // delete.
    free(info.lpszText);
    TOOLINFO none = {};
    // 0x6 is 4 + 2, two kinds at once, so no text is handed out and the zeroed record stays as it
    // was.
    CUIXToolTipFactory::SetToolTipText(&none, NULL, 0x6, _T("Label"));
    EXPECT_EQ(nullptr, none.lpszText);
}

TEST(TrackMouseLeave, RefusesBadRecords)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    // A valid record to begin with. Each step below spoils one member and repairs it before the
    // next, so a refusal has one possible cause.
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, wnd.GetSafeHwnd(), 0};
    // One byte less than the record's size of 16 in a 32-bit program, and well below the 24 of a
    // 64-bit one.
    track.cbSize = 15;
    EXPECT_EQ(0u, TrackMouseLeave(&track));
    track.cbSize = sizeof(track);
    // Hovering is not tracked by this function, so a request for it alone answers 0.
    track.dwFlags = TME_HOVER;
    EXPECT_EQ(0u, TrackMouseLeave(&track));
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = NULL;
    EXPECT_EQ(0u, TrackMouseLeave(&track));
    wnd.DestroyWindow();
}

// Counts WM_MOUSELEAVE.
class CLeaveCounter : public CWnd
{
public:
    int m_nLeaves = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_MOUSELEAVE)
            m_nLeaves++;
        // Counting does not swallow the message; it goes on to the usual processing.
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Dispatches what is waiting for this thread's windows and returns at once when the queue is
// empty, so a test cannot hang in it.
void PumpPending()
{
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
}

TEST(TrackMouseLeave, LeavingTheClientAreaForAChildPostsOneLeave)
{
    CLeaveCounter wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 300), NULL, 0));
    CWnd child;
    // In screen terms the child covers (250, 100) to (300, 150): the later cursor position (270,
    // 120) is on it, while (150, 200) is on the bare parent.
    ASSERT_TRUE(child.Create(AfxRegisterWndClass(0), _T(""), WS_CHILD | WS_VISIBLE, CRect(150, 0, 200, 50), &wnd, 1));
    ::SetCursorPos(150, 200);
    // Clears messages caused by creation and the cursor move, so they do not mix with the
    // tracking.
    PumpPending();
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, wnd.GetSafeHwnd(), 0};
    // Success answers the number of the timer that does the polling, which is TME_LEAVE.
    EXPECT_EQ((UINT_PTR)TME_LEAVE, TrackMouseLeave(&track));
    // The poll is stepped as its timer would step it, so that the clock decides nothing.
    auto poll = [&] {
        // The leave message is posted, not sent, so the queue has to be emptied before the counter
        // can change.
        TrackMouseLeaveTimerProc(wnd.GetSafeHwnd(), WM_TIMER, TME_LEAVE, 0);
        PumpPending();
    };
    poll();
    EXPECT_EQ(0, wnd.m_nLeaves);
    // Onto the child: outside for the tracker, which stops polling once it has told.
    ::SetCursorPos(270, 120);
    poll();
    EXPECT_EQ(1, wnd.m_nLeaves);
    // FALSE means there was no such timer left to kill: the tracker had stopped it already.
    EXPECT_FALSE(::KillTimer(wnd.GetSafeHwnd(), TME_LEAVE));
    child.DestroyWindow();
    wnd.DestroyWindow();
}

} // namespace

namespace {

// Seams of the run-time bound entry points: Wine has no desktop composition, so fakes stand in.
BOOL g_fakeCompositionOn = FALSE;
// Lets a test tell a call that reached the system function from one the wrapper turned down.
int g_fakeExtendCalls = 0;

HRESULT WINAPI FakeDwmIsCompositionEnabled(BOOL* pEnabled)
{
    *pEnabled = g_fakeCompositionOn;
    return S_OK;
}

HRESULT WINAPI FakeDwmExtendFrameIntoClientArea(HWND, const MARGINS*)
{
    g_fakeExtendCalls++;
    return S_OK;
}

TEST(GlobalDataBindings, WrappersAnswerFalseWithoutTheirEntryPoints)
{
    // The entry points are kept and put back at the end, since later tests use the same global
    // data.
    UIX_DWMISCOMPOSITIONENABLED pfnSavedComposition = g_uixGlobalData.pfnDwmIsCompositionEnabled;
    UIX_DWMEXTENDFRAMEINTOCLIENTAREA pfnSavedExtend = g_uixGlobalData.pfnDwmExtendFrameIntoClientArea;
    MARGINS margins = {1, 1, 1, 1};

    // With the pointers cleared the wrappers have to answer for themselves, as on a system lacking
    // these functions.
    g_uixGlobalData.pfnDwmIsCompositionEnabled = NULL;
    g_uixGlobalData.pfnDwmExtendFrameIntoClientArea = NULL;
    EXPECT_FALSE(g_uixGlobalData.IsDwmCompositionEnabled());
    EXPECT_FALSE(g_uixGlobalData.CallDwmExtendFrameIntoClientArea(NULL, &margins));
    // The lambda is called on the spot, so the saved pointer is back before the result is
    // compared. -1 is the wrapper's own answer when it has no function to call.
    EXPECT_EQ((LRESULT)-1, [] {
        UIX_DWMDEFWINDOWPROC pfnSaved = g_uixGlobalData.pfnDwmDefWindowProc;
        g_uixGlobalData.pfnDwmDefWindowProc = NULL;
        LRESULT lResult = g_uixGlobalData.CallDwmDefWindowProc(NULL, WM_NULL, 0, 0);
        g_uixGlobalData.pfnDwmDefWindowProc = pfnSaved;
        return lResult;
    }());

    g_uixGlobalData.pfnDwmIsCompositionEnabled = FakeDwmIsCompositionEnabled;
    g_uixGlobalData.pfnDwmExtendFrameIntoClientArea = FakeDwmExtendFrameIntoClientArea;
    g_fakeCompositionOn = TRUE;
    EXPECT_TRUE(g_uixGlobalData.IsDwmCompositionEnabled());
    // The library's own switch wins: the fake still reports composition as on, yet the answer is
    // FALSE.
    g_uixGlobalData.compositionOff = TRUE;
    EXPECT_FALSE(g_uixGlobalData.IsDwmCompositionEnabled());
    g_uixGlobalData.compositionOff = FALSE;
    EXPECT_TRUE(g_uixGlobalData.CallDwmExtendFrameIntoClientArea(NULL, &margins));
    // The earlier call without an entry point did not count; only the second one got through.
    EXPECT_EQ(1, g_fakeExtendCalls);

    g_uixGlobalData.pfnDwmIsCompositionEnabled = pfnSavedComposition;
    g_uixGlobalData.pfnDwmExtendFrameIntoClientArea = pfnSavedExtend;
}

TEST(GlobalDataBindings, TextOnGlassFallsBackToPlainText)
{
    Canvas canvas(40, 20);
    // No theme, or no composition: the DC's own text drawing, answered FALSE.
    EXPECT_FALSE(g_uixGlobalData.DrawTextOnGlass(NULL, &canvas.dc, 0, 0, _T("Ab"), CRect(0, 0, 40, 20), DT_LEFT));
    // The text was drawn in spite of the FALSE: fewer than the canvas's 800 pixels are still
    // white.
    EXPECT_LT(canvas.Count(RGB(255, 255, 255)), 40 * 20);
}

TEST(GlobalDataBindings, ResumeRebindsWhatWasBound)
{
    // Checked beforehand, since the test is about getting back an entry point that was there.
    ASSERT_NE(nullptr, g_uixGlobalData.pfnDrawThemeParentBackground);
    EXPECT_TRUE(g_uixGlobalData.ReloadAfterResume());
    // The theme library and the functions taken from it must be in place again, as must the image
    // drawing entries, which live in another class.
    EXPECT_NE(nullptr, g_uixGlobalData.hUxTheme);
    EXPECT_NE(nullptr, g_uixGlobalData.pfnDrawThemeParentBackground);
    EXPECT_NE(nullptr, g_uixGlobalData.pfnUpdateLayeredWindow);
    EXPECT_NE(nullptr, CUIXToolBarImages::alphaBlendEntry);
    EXPECT_NE(nullptr, CUIXToolBarImages::transparentBltEntry);
    EXPECT_NE(0u, g_uixGlobalData.GetComCtlVersion());
}

TEST(GlobalDataBindings, ResumeFailsWhenTheLoadedLookCannotReload)
{
    // The list of hooks is shared, so a copy is kept to take the test's hook out again at the end.
    const auto saved = UIX_GLOBAL_DATA::resumeHooks;
    // Static, so that the lambda can count without a capture; the reset on the next line covers a
    // repeated run in the same process.
    static int reloads = 0;
    reloads = 0;
    // Succeeds on the first resume and fails on the second, which has to turn the whole reload's
    // answer to FALSE.
    UIX_GLOBAL_DATA::resumeHooks.Add([]() -> BOOL { return ++reloads == 1; });
    EXPECT_TRUE(g_uixGlobalData.ReloadAfterResume());
    EXPECT_FALSE(g_uixGlobalData.ReloadAfterResume());
    // One call of the hook for each resume.
    EXPECT_EQ(2, reloads);
    UIX_GLOBAL_DATA::resumeHooks = saved;
}

// A parent that erases its background in red.
class CRedParent : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_ERASEBKGND) {
            CRect rect;
            GetClientRect(rect);
            ::FillRect((HDC)wParam, rect, (HBRUSH)::GetStockObject(BLACK_BRUSH));
            HBRUSH hRed = ::CreateSolidBrush(RGB(255, 0, 0));
            // The whole area is black by now; red then covers it from x = 20 on. The edge between
            // the two shows which part of the parent was painted.
            rect.left = 20;
            ::FillRect((HDC)wParam, rect, hRed);
            ::DeleteObject(hRed);
            // Tells the caller that the background is done, so the default erasing is not run over
            // it.
            return TRUE;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(GlobalDataBindings, ParentBackgroundPaintedUnderTheChild)
{
    CRedParent parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 60, 40), NULL, 0));
    CWnd child;
    // Placed from x = 15 to 35, so that the parent's colour edge at x = 20 falls inside the child.
    ASSERT_TRUE(child.Create(AfxRegisterWndClass(0), _T(""), WS_CHILD, CRect(15, 5, 35, 25), &parent, 1));
    // Without the theme's own parent painting, the parent erases into the child's DC at the child's offset.
    UIX_DRAWTHEMEPARENTBACKGROUND pfnSaved = g_uixGlobalData.pfnDrawThemeParentBackground;
    // Without the entry point the library has to take its own way of asking the parent to erase.
    g_uixGlobalData.pfnDrawThemeParentBackground = NULL;
    Canvas canvas(20, 20);
    EXPECT_TRUE(g_uixGlobalData.PaintParentBackground(&child, &canvas.dc));
    g_uixGlobalData.pfnDrawThemeParentBackground = pfnSaved;
    // The edge appears at child x = 20 - 15 = 5, between the two points tested. Without the offset
    // both would be black.
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(2, 10));  // parent x = 17
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(8, 10)); // parent x = 23
    CWnd none;
    // An object without a window has no parent to ask, so nothing is painted and the answer is
    // FALSE.
    EXPECT_FALSE(g_uixGlobalData.PaintParentBackground(&none, &canvas.dc));
    child.DestroyWindow();
    parent.DestroyWindow();
}

} // namespace
