// The XP and 2003 looks of tab windows: real tab windows painted through WM_PRINTCLIENT into 32-bit DIB sections,
// the hot tab set by mouse moves; the tab interiors and strip buttons by direct calls.
#include "UIXButton.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXTabWnd.h"
#include "UIXVisualManager2007.h"
#include "UIXVisualManagerShared.h"
#include "themes_testing.h"

#include <cmath>
#include <vector>

namespace {

const COLORREF kSentinelTab = RGB(1, 2, 3);

class CTabParent : public CWnd
{
public:
    CTabParent()
    {
        CreateEx(0, AfxRegisterWndClass(0), _T("Tabs"), WS_POPUP | WS_VISIBLE, CRect(30, 30, 530, 330), NULL, 0);
    }
    ~CTabParent() override { DestroyWindow(); }
};

class CTabPage : public CWnd
{
public:
    void PostNcDestroy() override { delete this; }
};

// Selects a look as the library's manager for its lifetime.
template <class T> class ScopedLook
{
public:
    explicit ScopedLook(CRuntimeClass* pClass)
    {
        CUIXVisualManager::SetManagerClass(pClass);
        manager = static_cast<T*>(CUIXVisualManager::GetInstance());
    }
    ~ScopedLook() { CUIXVisualManager::SetManagerClass(NULL); }
    T* manager;
};

class ThemeTabs : public testing::Test
{
protected:
    void Make(int nStyle, int nLocation, int nTabs = 3)
    {
        ASSERT_TRUE(tabs.Create(nStyle, CRect(0, 0, 460, 200), &parent, 1, nLocation));
        for (int i = 0; i < nTabs; i++) {
            CTabPage* pPage = new CTabPage;
            pPage->Create(NULL, _T("page"), WS_CHILD, CRect(0, 0, 10, 10), &tabs, 100 + i);
            tabs.AddTab(pPage, i == 0 ? _T("First tab") : _T("Tab"));
        }
        tabs.ShowWindow(SW_SHOW);
    }
    CRect TabRect(int iTab)
    {
        CRect rect;
        EXPECT_TRUE(tabs.GetTabRect(iTab, rect));
        return rect;
    }
    void Print(Canvas& canvas) { tabs.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT); }

    static int CountIn(const Canvas& canvas, const CRect& rect, COLORREF color)
    {
        int n = 0;
        for (int y = std::max(0L, rect.top); y < std::min((LONG)canvas.Height(), rect.bottom); y++)
            for (int x = std::max(0L, rect.left); x < std::min((LONG)canvas.Width(), rect.right); x++)
                n += canvas.At(x, y) == color;
        return n;
    }

    // Gradients reach their end colours to within a step or two.
    static bool Near(COLORREF a, COLORREF b)
    {
        return abs(GetRValue(a) - GetRValue(b)) <= 3 && abs(GetGValue(a) - GetGValue(b)) <= 3 &&
               abs(GetBValue(a) - GetBValue(b)) <= 3;
    }

    CTabParent parent;
    CUIXTabWnd tabs;
};

} // namespace

TEST_F(ThemeTabs, XPFlatTabsPartedByLinesAndTheActiveOneFramed)
{
    ScopedLook<CUIXVisualManagerXP> look(RUNTIME_CLASS(CUIXVisualManagerXP));
    for (int nLocation : {CUIXBaseTabWnd::locationBottom, CUIXBaseTabWnd::locationTop}) {
        SCOPED_TRACE(nLocation);
        Make(CUIXTabWnd::style3D, nLocation);
        tabs.SetActiveTab(1);
        Canvas canvas(460, 200, RGB(1, 2, 3));
        Print(canvas);
        const COLORREF clrBack = BrushColor(look.manager->m_brTabBack);
        const COLORREF clrShadow = g_uixGlobalData.colorBarShadow;
        CRect rectStrip;
        tabs.GetTabsRect(rectStrip);
        const CRect r0 = TabRect(0), r1 = TabRect(1), r2 = TabRect(2);
        const int y = r0.CenterPoint().y;
        // The light strip beyond the last tab; the inactive tab shows it too.
        EXPECT_EQ(clrBack, canvas.At(r2.right + 20, y));
        EXPECT_EQ(clrBack, canvas.At(r0.left + 2, y));
        // Lines after the inactive tabs, the last one included, none before the active tab.
        EXPECT_EQ(clrShadow, canvas.At(r2.right, y));
        EXPECT_NE(clrShadow, canvas.At(r0.right, y));
        // The active tab in the bar face, black on its far side, highlight on its near side.
        EXPECT_EQ(g_uixGlobalData.colorBarFace, canvas.At(r1.left + 2, y));
        EXPECT_EQ(g_uixGlobalData.colorBarText, canvas.At(r1.right, y));
        EXPECT_EQ(g_uixGlobalData.colorBarHighlight, canvas.At(r1.left, y));
        tabs.DestroyWindow();
    }
}

TEST_F(ThemeTabs, XPPropertySheetTabsSitOnTheButtonFace)
{
    ScopedLook<CUIXVisualManagerXP> look(RUNTIME_CLASS(CUIXVisualManagerXP));
    Make(CUIXTabWnd::style3D, CUIXBaseTabWnd::locationTop);
    tabs.dialogColors = TRUE;
    Canvas canvas(460, 200, RGB(1, 2, 3));
    Print(canvas);
    EXPECT_EQ(g_uixGlobalData.colorButtonFace, canvas.At(TabRect(2).right + 20, TabRect(2).CenterPoint().y));
}

TEST_F(ThemeTabs, Look2003SlantedHotTabTakesTheSchemeHotColour)
{
    ScopedLook<CUIXVisualManager2003> look(RUNTIME_CLASS(CUIXVisualManager2003));
    CUIXVisualManager2003* m = look.manager;
    if (!uixvm::IsFullColor())
        GTEST_SKIP() << "a low-colour display keeps the XP tabs";
    Make(CUIXTabWnd::styleSlantedColored, CUIXBaseTabWnd::locationTop);
    tabs.SetActiveTab(0);
    const CRect r2 = TabRect(2);
    tabs.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(r2.right - 8, r2.CenterPoint().y));
    ASSERT_EQ(2, tabs.GetHotTab());

    const COLORREF kHot = RGB(250, 196, 88);
    struct Case {
        BOOL gradient;
        COLORREF highlighted;
        COLORREF light, dark;
    } cases[] = {
        // The hot colour, lighter at the top with gradient tabs, a little lighter all over without.
        {TRUE, kHot, CUIXDrawManager::ScaleColorChannels(kHot, 1.22, 1.22, 1.22), kHot},
        {FALSE, kHot, CUIXDrawManager::ScaleColorChannels(kHot, 1.1, 1.1, 1.1),
         CUIXDrawManager::ScaleColorChannels(kHot, 1.1, 1.1, 1.1)},
        // Without a standard scheme there is no hot colour: the toolbar gradient stands in.
        {TRUE, (COLORREF)-1, m->m_clrToolBarGradientLight, m->m_clrToolBarGradientDark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gradient << " " << c.highlighted);
        ScopedValue<BOOL> gradient(m->m_bGradientTabs, c.gradient);
        ScopedValue<COLORREF> hot(m->m_clrHighlightedItem, c.highlighted);
        Canvas canvas(460, 200, RGB(1, 2, 3));
        Print(canvas);
        const CRect rectUpper(r2.left, r2.top - 1, r2.right, r2.top + 3);
        const CRect rectLower(r2.left, r2.bottom - 4, r2.right, r2.bottom - 1);
        EXPECT_GT(CountIn(canvas, rectUpper, c.light), 8);
        EXPECT_GT(CountIn(canvas, rectLower, c.dark), 8);
        // The tab that is not hot has its own (window) colour.
        const CRect r1 = TabRect(1);
        EXPECT_EQ(0, CountIn(canvas, CRect(r1.left + r1.Height(), r1.top, r1.right - 4, r1.bottom), c.dark));
    }
}

TEST_F(ThemeTabs, Look2003StripInTheToolbarGradientByLocation)
{
    ScopedLook<CUIXVisualManager2003> look(RUNTIME_CLASS(CUIXVisualManager2003));
    CUIXVisualManager2003* m = look.manager;
    if (!uixvm::IsFullColor())
        GTEST_SKIP() << "a low-colour display keeps the XP strip";
    for (int nLocation : {CUIXBaseTabWnd::locationBottom, CUIXBaseTabWnd::locationTop}) {
        SCOPED_TRACE(nLocation);
        Make(CUIXTabWnd::style3D, nLocation, 1);
        Canvas canvas(460, 200, RGB(1, 2, 3));
        CRect rect(0, 0, 40, 20);
        m->OnEraseTabsArea(&canvas.dc, rect, &tabs);
        const BOOL bTop = nLocation == CUIXBaseTabWnd::locationTop;
        // The strip runs from the dark colour on the side away from the pages to the light one beside them.
        EXPECT_TRUE(Near(bTop ? m->m_clrToolBarGradientDark : m->m_clrToolBarGradientLight, canvas.At(20, 0)));
        EXPECT_TRUE(Near(bTop ? m->m_clrToolBarGradientLight : m->m_clrToolBarGradientDark, canvas.At(20, 19)));
        tabs.DestroyWindow();
    }
}

TEST_F(ThemeTabs, Look2003TabInteriorsByColourStyleAndState)
{
    ScopedLook<CUIXVisualManager2003> look(RUNTIME_CLASS(CUIXVisualManager2003));
    CUIXVisualManager2003* m = look.manager;
    if (!uixvm::IsFullColor())
        GTEST_SKIP() << "a low-colour display keeps the XP interiors";
    Make(CUIXTabWnd::style3DScroll, CUIXBaseTabWnd::locationTop, 2);
    const COLORREF kOwn = RGB(100, 160, 60), kBrush = RGB(9, 9, 9), kNone = RGB(1, 2, 3);
    const COLORREF c105 = CUIXDrawManager::ScaleColor(m->m_clrFrameGradientStart, 105);
    struct Case {
        const char* what;
        COLORREF own;
        BOOL active, alwaysFill, gradient;
        COLORREF top, bottom;
    } cases[] = {
                // Gradient tabs at the top are lighter at the top and take their colour beside the page.
        {"own colour, inactive, gradient", kOwn, FALSE, FALSE, TRUE, CUIXDrawManager::ScaleColor(kOwn, 120), kOwn},
        {"own colour, active, flat", kOwn, TRUE, FALSE, FALSE, CUIXDrawManager::ScaleColor(kOwn, 110),
         CUIXDrawManager::ScaleColor(kOwn, 110)},
        {"own colour is the window's, active", g_uixGlobalData.colorWindow, TRUE, FALSE, TRUE, kBrush, kBrush},
        {"no colour, inactive", (COLORREF)-1, FALSE, FALSE, TRUE, kNone, kNone},
        {"no colour, active", (COLORREF)-1, TRUE, FALSE, TRUE, CUIXDrawManager::ScaleColor(c105, 120), c105},
        {"no colour, inactive, always filled", (COLORREF)-1, FALSE, TRUE, FALSE,
         CUIXDrawManager::ScaleColor(c105, 110), CUIXDrawManager::ScaleColor(c105, 110)},
        {"no colour, active, always filled", (COLORREF)-1, TRUE, TRUE, TRUE, kBrush, kBrush},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tabs.SetTabBkColor(1, c.own);
        ScopedValue<BOOL> fill(m->alwaysFillTab, c.alwaysFill);
        ScopedValue<BOOL> gradient(m->m_bGradientTabs, c.gradient);
        Canvas canvas(40, 40, kNone);
        CBrush brush(kBrush);
        m->OnFillTab(&canvas.dc, CRect(0, 0, 40, 40), &brush, 1, c.active, &tabs);
        EXPECT_TRUE(Near(c.top, canvas.At(20, 0))) << std::hex << canvas.At(20, 0);
        EXPECT_TRUE(Near(c.bottom, canvas.At(20, 39))) << std::hex << canvas.At(20, 39);
    }
}

TEST_F(ThemeTabs, Look2003StripButtonsShowTheStripBehindThem)
{
    ScopedLook<CUIXVisualManager2003> look(RUNTIME_CLASS(CUIXVisualManager2003));
    CUIXVisualManager2003* m = look.manager;
    if (!uixvm::IsFullColor())
        GTEST_SKIP() << "a low-colour display keeps the XP buttons";
    for (int nLocation : {CUIXBaseTabWnd::locationTop, CUIXBaseTabWnd::locationBottom}) {
        SCOPED_TRACE(nLocation);
        Make(CUIXTabWnd::style3DScroll, nLocation, 2);
        CRect rectStrip, rectClient;
        tabs.GetTabsRect(rectStrip);
        tabs.GetClientRect(rectClient);
        const CRect rectButton(300, rectStrip.top + 1, 316, rectStrip.bottom - 1);
        CUIXButton button;
        ASSERT_TRUE(button.Create(_T(""), WS_CHILD | BS_PUSHBUTTON, rectButton, &tabs, 55));
        Canvas drawn(rectButton.Width(), rectButton.Height(), kSentinelTab);
        m->OnFillTabButton(&drawn.dc, CRect(CPoint(0, 0), rectButton.Size()), &button, &tabs);
        // The strip's gradient over the tab window from its outer edge to the pages, seen through the button.
        CRect rectArea = rectClient;
        if (nLocation == CUIXBaseTabWnd::locationTop)
            rectArea.bottom = rectStrip.bottom;
        else
            rectArea.top = rectStrip.top;
        Canvas strip(rectClient.Width(), rectClient.Height(), kSentinelTab);
        m->OnEraseTabsArea(&strip.dc, rectArea, &tabs);
        for (int y = 0; y < rectButton.Height(); y += 3)
            EXPECT_EQ(strip.At(rectButton.left + 5, rectButton.top + y), drawn.At(5, y)) << y;
        button.DestroyWindow();
        tabs.DestroyWindow();
    }
}

TEST_F(ThemeTabs, StripButtonBordersByStateAndLook)
{
    ScopedLook<CUIXVisualManager2003> look(RUNTIME_CLASS(CUIXVisualManager2003));
    CUIXVisualManager2003* m = look.manager;
    Make(CUIXTabWnd::style3DScroll, CUIXBaseTabWnd::locationTop, 1);
    CUIXTabWnd flat;
    ASSERT_TRUE(flat.Create(CUIXTabWnd::styleFlat, CRect(0, 0, 200, 100), &parent, 2));
    const COLORREF kNone = RGB(1, 2, 3), kDark = g_uixGlobalData.colorBarDarkShadow, kGrip = m->m_clrGripper;
    const COLORREF kItem = m->m_clrMenuItemBorder;
    struct Case {
        const char* what;
        BOOL xp, flatStrip, pushed, hot;
        COLORREF topLeft, bottomRight;
    } cases[] = {
        {"XP idle", TRUE, FALSE, FALSE, FALSE, kNone, kNone},
        {"XP hot", TRUE, FALSE, FALSE, TRUE, kGrip, kDark},
        {"XP pressed", TRUE, FALSE, TRUE, TRUE, kDark, kGrip},
        {"XP flat strip, hot", TRUE, TRUE, FALSE, TRUE, kDark, kDark},
        {"2003 idle", FALSE, FALSE, FALSE, FALSE, kNone, kNone},
        {"2003 pushed", FALSE, FALSE, TRUE, FALSE, kItem, kItem},
        {"2003 hot, flat strip", FALSE, TRUE, FALSE, TRUE, kItem, kItem},
    };
    CUIXButton button;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        button.pushed = c.pushed;
        button.hot = c.hot;
        Canvas canvas(20, 20, kNone);
        CRect rect(0, 0, 20, 20);
        CUIXTabWnd* pTabs = c.flatStrip ? &flat : &tabs;
        if (c.xp)
            m->CUIXVisualManagerXP::OnDrawTabButtonBorder(&canvas.dc, rect, &button, 0, pTabs);
        else
            m->OnDrawTabButtonBorder(&canvas.dc, rect, &button, 0, pTabs);
        EXPECT_EQ(c.topLeft, canvas.At(0, 10));
        EXPECT_EQ(c.bottomRight, canvas.At(19, 10));
    }
}

// ---- the 2007 look, with the shipped blue style ----

namespace {

class ThemeTabs2007 : public ThemeTabs
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CUIXVisualManager2007::SetStyle(CUIXVisualManager2007::VS2007_Blue));
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2007)));
        look = static_cast<CUIXVisualManager2007*>(CUIXVisualManager::GetInstance());
        if (!look->m_bLoaded)
            GTEST_SKIP() << "the display rules the styled look out";
    }
    void TearDown() override
    {
        CUIXVisualManager::SetManagerClass(NULL);
        CUIXVisualManager2007::FreeStyleResources();
    }
    // Tabs without labels, so that only the tab images are drawn.
    void MakeBare(int nStyle, int nLocation)
    {
        ASSERT_TRUE(tabs.Create(nStyle, CRect(0, 0, 460, 200), &parent, 1, nLocation));
        for (int i = 0; i < 3; i++) {
            CTabPage* pPage = new CTabPage;
            pPage->Create(NULL, _T("page"), WS_CHILD, CRect(0, 0, 10, 10), &tabs, 100 + i);
            tabs.AddTab(pPage, _T(""));
        }
        tabs.ShowWindow(SW_SHOW);
    }
    static int Differences(const Canvas& a, const Canvas& b)
    {
        int n = 0;
        for (int y = 0; y < a.Height(); y++)
            for (int x = 0; x < a.Width(); x++)
                n += a.At(x, y) != b.At(x, y);
        return n;
    }

    CUIXVisualManager2007* look = nullptr;
};

} // namespace

TEST_F(ThemeTabs2007, TabImagesByStateFlippedAtTheBottom)
{
    // Tab images of four known faces in place of the style's, upright and upside down.
    look->m_ctrlTab3D[0].CleanUp();
    look->m_ctrlTab3D[1].CleanUp();
    ASSERT_TRUE(look->m_ctrlTab3D[0].Create(FaceParams(IDB_TEST_STACKED24)));
    ASSERT_TRUE(look->m_ctrlTab3D[1].Create(FaceParams(IDB_TEST_STACKED24), TRUE));
    for (int nLocation : {CUIXBaseTabWnd::locationTop, CUIXBaseTabWnd::locationBottom}) {
        SCOPED_TRACE(nLocation);
        MakeBare(CUIXTabWnd::style3D, nLocation);
        tabs.SetActiveTab(1);
        // The hot tab follows the mouse.
        tabs.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(TabRect(2).CenterPoint().x, TabRect(2).CenterPoint().y));
        ASSERT_EQ(2, tabs.GetHotTab());
        const BOOL bBottom = nLocation == CUIXBaseTabWnd::locationBottom;
        struct Case {
            int tab;
            BOOL active;
            int image;
        } cases[] = {{0, FALSE, 0}, {1, TRUE, 3}, {2, FALSE, 1}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.tab);
            const CRect rect = TabRect(c.tab);
            Canvas drawn(460, 200, kSentinelTab), expected(460, 200, kSentinelTab);
            look->OnDrawTab(&drawn.dc, rect, c.tab, c.active, &tabs);
            look->m_ctrlTab3D[bBottom ? 1 : 0].Draw(&expected.dc, rect, c.image);
            EXPECT_EQ(0, Differences(drawn, expected));
            EXPECT_EQ(FaceColor(partInterior, c.image), drawn.At(rect.CenterPoint().x, rect.CenterPoint().y));
            // The face's top row lies at the strip's outer edge: at the bottom the image is upside down.
            EXPECT_EQ(FaceColor(bBottom ? partBottom : partTop, c.image),
                      drawn.At(rect.CenterPoint().x, rect.top + 1));
        }
        tabs.DestroyWindow();
    }
}

TEST_F(ThemeTabs2007, OldStylesLeaveIdleInactiveTabsUnfilled)
{
    MakeBare(CUIXTabWnd::style3D, CUIXBaseTabWnd::locationTop);
    tabs.SetActiveTab(0);
    ScopedValue<int> type(look->m_nType, 10);
    struct Case {
        int tab;
        BOOL active;
        int image; // -1: nothing drawn
    } cases[] = {{1, FALSE, -1}, {0, TRUE, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        Canvas drawn(460, 200, kSentinelTab), expected(460, 200, kSentinelTab);
        look->OnFillTab(&drawn.dc, TabRect(c.tab), nullptr, c.tab, c.active, &tabs);
        if (c.image >= 0)
            look->m_ctrlTab3D[0].Draw(&expected.dc, TabRect(c.tab), c.image);
        EXPECT_EQ(0, Differences(drawn, expected));
    }
    // A current style fills the idle inactive tab with its first image.
    look->m_nType = 20;
    Canvas drawn(460, 200, kSentinelTab), expected(460, 200, kSentinelTab);
    look->OnFillTab(&drawn.dc, TabRect(1), nullptr, 1, FALSE, &tabs);
    look->m_ctrlTab3D[0].Draw(&expected.dc, TabRect(1), 0);
    EXPECT_EQ(0, Differences(drawn, expected));
    EXPECT_LT(drawn.Count(kSentinelTab), 460 * 200);
}

TEST_F(ThemeTabs2007, StripsByKindAndLocation)
{
    for (int nLocation : {CUIXBaseTabWnd::locationTop, CUIXBaseTabWnd::locationBottom}) {
        SCOPED_TRACE(nLocation);
        const BOOL bTop = nLocation == CUIXBaseTabWnd::locationTop;
        // The flat strip is the flat image stretched (upside down at the bottom).
        MakeBare(CUIXTabWnd::styleFlat, nLocation);
        Canvas drawn(100, 30, kSentinelTab), expected(100, 30, kSentinelTab);
        look->OnEraseTabsArea(&drawn.dc, CRect(0, 0, 100, 30), &tabs);
        look->m_ctrlTabFlat[bTop ? 0 : 1].Draw(&expected.dc, CRect(0, 0, 100, 30), 0);
        EXPECT_EQ(0, Differences(drawn, expected));
        tabs.DestroyWindow();
        // The 3D strip: the bars' gradient, darkest away from the pages.
        MakeBare(CUIXTabWnd::style3D, nLocation);
        Canvas gradient(100, 30, kSentinelTab);
        look->OnEraseTabsArea(&gradient.dc, CRect(0, 0, 100, 30), &tabs);
        EXPECT_TRUE(Near(bTop ? look->m_clrFrameGradientStart : look->m_clrFrameGradientFinish, gradient.At(50, 0)));
        EXPECT_TRUE(Near(bTop ? look->m_clrFrameGradientFinish : look->m_clrFrameGradientStart, gradient.At(50, 29)));
        tabs.DestroyWindow();
    }
}

TEST_F(ThemeTabs2007, TextColoursByRule)
{
    MakeBare(CUIXTabWnd::style3D, CUIXBaseTabWnd::locationTop);
    ScopedValue<COLORREF> active(look->m_clrTabTextActive, RGB(10, 20, 30));
    ScopedValue<COLORREF> inactive(look->m_clrTabTextInactive, RGB(40, 50, 60));
    EXPECT_EQ(RGB(10, 20, 30), look->GetTabTextColor(&tabs, 0, TRUE));
    EXPECT_EQ(RGB(40, 50, 60), look->GetTabTextColor(&tabs, 1, FALSE));
    // A tab's own text colour wins; a tab with its own background gets the caller's default.
    tabs.SetTabTextColor(1, RGB(200, 0, 0));
    EXPECT_EQ(RGB(200, 0, 0), look->GetTabTextColor(&tabs, 1, FALSE));
    tabs.SetTabBkColor(2, RGB(0, 200, 0));
    EXPECT_EQ((COLORREF)-1, look->GetTabTextColor(&tabs, 2, FALSE));
    // Property-sheet tabs keep the default too.
    tabs.dialogColors = TRUE;
    EXPECT_EQ((COLORREF)-1, look->GetTabTextColor(&tabs, 0, TRUE));
    tabs.dialogColors = FALSE;
    // At 8 bits per pixel the style is not drawn.
    ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, 8);
    EXPECT_EQ((COLORREF)-1, look->GetTabTextColor(&tabs, 0, TRUE));
}

TEST_F(ThemeTabs2007, ShippedStylesHoldEveryTabState)
{
    // A current style draws the active tab from image 3 and the active hot tab from image 4.
    for (auto style : {CUIXVisualManager2007::VS2007_Blue, CUIXVisualManager2007::VS2007_Black,
                       CUIXVisualManager2007::VS2007_Aqua, CUIXVisualManager2007::VS2007_Silver}) {
        SCOPED_TRACE(style);
        ASSERT_TRUE(CUIXVisualManager2007::SetStyle(style));
        auto* pLook = static_cast<CUIXVisualManager2007*>(CUIXVisualManager::GetInstance());
        ASSERT_TRUE(pLook->m_bLoaded);
        ASSERT_GE(pLook->m_nType, 20);
        for (int nElement = 0; nElement < 2; nElement++)
            EXPECT_EQ(5, pLook->m_ctrlTab3D[nElement].GetImageCount());
        EXPECT_EQ(3, pLook->m_ctrlTabFlat[0].GetImageCount());
    }
}

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(COLORREF clr)
{
    auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(clr)) + 0.7152 * channel(GetGValue(clr)) + 0.0722 * channel(GetBValue(clr));
}

double Contrast(COLORREF a, COLORREF b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Every shipped style writes the labels of inactive, idle and hot 3D tabs (the MDI tabs) readably on the tab's
// face: the label's strongest pixel stands at least 4.5:1 against the face it is drawn on.
TEST_F(ThemeTabs2007, InactiveTabLabelsStandOutFromTheirFaceInEveryShippedStyle)
{
    for (auto style : {CUIXVisualManager2007::VS2007_Blue, CUIXVisualManager2007::VS2007_Black,
                       CUIXVisualManager2007::VS2007_Aqua, CUIXVisualManager2007::VS2007_Silver}) {
        SCOPED_TRACE(style);
        ASSERT_TRUE(CUIXVisualManager2007::SetStyle(style));
        ASSERT_TRUE(static_cast<CUIXVisualManager2007*>(CUIXVisualManager::GetInstance())->m_bLoaded);
        Make(CUIXTabWnd::style3D, CUIXBaseTabWnd::locationTop);
        tabs.SetActiveTab(0);
        for (BOOL bHot : {FALSE, TRUE}) {
            SCOPED_TRACE(bHot ? "hot" : "idle");
            if (bHot) {
                const CPoint pt = TabRect(1).CenterPoint();
                tabs.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
                ASSERT_EQ(1, tabs.GetHotTab());
            }
            Canvas canvas(460, 200, RGB(1, 2, 3));
            Print(canvas);
            CRect rect = TabRect(1);
            rect.DeflateRect(4, 3);
            // The face is the label's middle row's outermost pixel; the label's strongest pixel is the one that
            // differs most from it.
            const COLORREF clrFace = canvas.At(rect.left, rect.CenterPoint().y);
            double best = 1.0;
            for (int y = rect.top; y < rect.bottom; y++)
                for (int x = rect.left; x < rect.right; x++)
                    best = std::max(best, Contrast(clrFace, canvas.At(x, y)));
            EXPECT_GE(best, 4.5);
        }
        tabs.DestroyWindow();
    }
}
