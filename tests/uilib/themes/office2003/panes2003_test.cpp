// The 2003 look of panes, drawn into 32-bit DIB sections: the tasks pane's background, group captions, group
// areas and borders, tasks and scroll buttons; status-bar panes and size grip through the Windows theme (a
// recording stand-in) or without it; docking-pane captions; auto-hide buttons; and the Outlook pane's parts.
#include "UIXAutoHideButton.h"
#include "UIXDockingControlBar.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXTasksPane.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPanePage.h"
#include "UIXTasksPaneTask.h"
#include "UIXToolBoxEx.h"
#include "UIXVisualManager2003.h"

#include "themes_testing.h"

#include <afxext.h>
#include <gtest/gtest.h>

// The file's own names, apart from those of the sources compiled beside it.
namespace panes2003_test {

namespace {

const COLORREF kStart = RGB(20, 40, 160);
const COLORREF kFinish = RGB(220, 230, 250);
const COLORREF kSpecialStart = RGB(160, 20, 40);
const COLORREF kSpecialFinish = RGB(250, 220, 230);
const COLORREF kGroupBorder = RGB(40, 200, 40);
const COLORREF kHotText = RGB(0, 0, 255);
const COLORREF kItemBorder = RGB(10, 40, 120);
const COLORREF kPaneBorder = RGB(77, 88, 99);

// A 2003 manager whose STATUS and SCROLLBAR themes are stand-in handles drawn through the recording entry point.
class CPaneThemeSeam2003 : public CThemeSeam2003
{
public:
    explicit CPaneThemeSeam2003(BOOL bThemes) : CThemeSeam2003(FALSE)
    {
        themeHandles[themeStatus] = themeHandles[themeScrollBar] = bThemes ? reinterpret_cast<HTHEME>(0x1234) : NULL;
        m_clrPaneBorder = kPaneBorder;
    }
    ~CPaneThemeSeam2003() override { themeHandles[themeStatus] = themeHandles[themeScrollBar] = NULL; }
};

class CTestAutoHideButton : public CUIXAutoHideButton
{
public:
    CTestAutoHideButton(CUIXDockingControlBar* pPane, DWORD dwAlignment)
    {
        pane = pPane;
        alignment = dwAlignment;
    }
};

} // namespace

class Panes2003 : public FullColorTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2003)));
        vm = DYNAMIC_DOWNCAST(CUIXVisualManager2003, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL);
        vm->m_clrTaskPaneGradientStart = vm->m_clrTaskGroupCaptionStart = vm->m_clrTaskSeparatorStart = kStart;
        vm->m_clrTaskPaneGradientFinish = vm->m_clrTaskGroupCaptionFinish = vm->m_clrTaskSeparatorFinish = kFinish;
        vm->m_clrTaskSpecialGroupCaptionStart = kSpecialStart;
        vm->m_clrTaskSpecialGroupCaptionFinish = kSpecialFinish;
        vm->m_clrTaskGroupBorder = kGroupBorder;
        ResetPen(vm->m_penTaskGroupBorder, kGroupBorder);
        vm->m_clrTaskPaneHotText = kHotText;
        vm->m_clrMenuItemBorder = kItemBorder;
    }
    void TearDown() override { CUIXVisualManager::SetManagerClass(NULL); }

    CUIXVisualManager2003* vm = NULL;
};

// The pane's background runs from the start colour at the bottom to the finish colour at the top; at 8 bits per
// pixel it is the window colour.
TEST_F(Panes2003, TasksPaneBackground)
{
    {
        Canvas canvas(40, 100, kCanvas);
        vm->OnFillTasksPaneBackground(&canvas.dc, CRect(0, 0, 40, 100));
        EXPECT_TRUE(NearColor(kFinish, canvas.At(20, 0)));
        EXPECT_TRUE(NearColor(kStart, canvas.At(20, 99)));
    }
    ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, 8);
    Canvas canvas(40, 100, kCanvas);
    vm->OnFillTasksPaneBackground(&canvas.dc, CRect(0, 0, 40, 100));
    EXPECT_EQ(g_uixGlobalData.colorWindow, canvas.At(20, 50));
}

// Group captions: a left-to-right gradient by kind with the top-left corner rounded off; a caption text without
// its own colour is the hot-text colour for a normal group and the group border for a special one.
TEST_F(Panes2003, GroupCaptionsByKind)
{
    const struct {
        BOOL special;
        COLORREF start, finish, text;
    } cases[] = {{FALSE, kStart, kFinish, kHotText}, {TRUE, kSpecialStart, kSpecialFinish, kGroupBorder}};
    for (const auto& c : cases) {
        CUIXTasksPaneGroup group(NULL, _T("WWWW"), c.special);
        group.captionRect = CRect(0, 0, 200, 24);
        Canvas canvas(200, 24, kCanvas);
        vm->OnDrawTasksGroupCaption(&canvas.dc, &group, FALSE, FALSE, FALSE);
        EXPECT_EQ(kCanvas, canvas.At(0, 0)) << c.special;
        EXPECT_EQ(kCanvas, canvas.At(1, 1)) << c.special;
        EXPECT_NE(kCanvas, canvas.At(4, 0)) << c.special;
        EXPECT_TRUE(NearColor(c.start, canvas.At(0, 20))) << c.special;
        EXPECT_TRUE(NearColor(c.finish, canvas.At(199, 20))) << c.special;
        EXPECT_TRUE(AnyPixel(canvas, CRect(0, 0, 100, 24), c.text)) << c.special;
    }
}

// At 8 bits per pixel a group caption is the XP look's.
TEST_F(Panes2003, GroupCaptionFallsBackToXP)
{
    ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, 8);
    CUIXTasksPaneGroup group(NULL, _T("Group"));
    group.captionRect = CRect(0, 0, 120, 24);
    Canvas drawn(120, 24, kCanvas), expected(120, 24, kCanvas);
    vm->OnDrawTasksGroupCaption(&drawn.dc, &group, TRUE, FALSE, TRUE);
    vm->CUIXVisualManagerXP::OnDrawTasksGroupCaption(&expected.dc, &group, TRUE, FALSE, TRUE);
    for (int y = 0; y < 24; y++)
        for (int x = 0; x < 120; x++)
            ASSERT_EQ(expected.At(x, y), drawn.At(x, y)) << x << ", " << y;
}

// A tool-box group: a band from 105 to 120 per cent of the toolbar's dark colour, closed by a line of the brighter
// one; no expand glyph at the right.
TEST_F(Panes2003, ToolBoxCaption)
{
    vm->m_clrToolBarGradientDark = RGB(100, 120, 140);
    CUIXToolBoxEx toolBox;
    CUIXTasksPanePage page(_T("Page"), &toolBox);
    CUIXTasksPaneGroup group(&page, _T("G"));
    group.captionRect = CRect(0, 0, 100, 24);
    Canvas canvas(100, 24, kCanvas);
    vm->OnDrawTasksGroupCaption(&canvas.dc, &group, TRUE, FALSE, TRUE);
    const COLORREF c105 = CUIXDrawManager::ScaleColor(RGB(100, 120, 140), 105);
    const COLORREF c120 = CUIXDrawManager::ScaleColor(RGB(100, 120, 140), 120);
    EXPECT_EQ(kCanvas, canvas.At(50, 0));
    EXPECT_EQ(kCanvas, canvas.At(0, 10));
    EXPECT_EQ(c120, canvas.At(50, 22));
    EXPECT_TRUE(NearColor(c105, canvas.At(90, 21), 12));
    EXPECT_TRUE(NearColor(c120, canvas.At(90, 1), 12));
    for (int y = 3; y < 20; y++)
        ASSERT_TRUE(NearColor(canvas.At(60, y), canvas.At(92, y), 3)) << y;
}

// Group areas are filled through the separator slot (special groups' too, in the same colours) and framed in the
// group border in every mode; separator tasks are a line in the separator pen.
TEST_F(Panes2003, GroupAreasBordersAndSeparatorTasks)
{
    for (BOOL bSpecial : {FALSE, TRUE}) {
        CUIXTasksPaneGroup group(NULL, _T("G"), bSpecial);
        Canvas canvas(40, 60, kCanvas);
        vm->OnDrawTasksSeparator(&canvas.dc, &group, CRect(0, 0, 40, 60), 0, FALSE, FALSE);
        EXPECT_TRUE(NearColor(kFinish, canvas.At(20, 0))) << bSpecial;
        EXPECT_TRUE(NearColor(kStart, canvas.At(20, 59))) << bSpecial;
    }
    for (int nBits : {32, 8}) {
        ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, nBits);
        Canvas canvas(40, 30, kCanvas);
        vm->OnDrawTasksGroupAreaBorder(&canvas.dc, CRect(0, 0, 40, 30), FALSE, FALSE);
        for (const CPoint& pt : {CPoint(0, 0), CPoint(39, 0), CPoint(39, 29), CPoint(0, 29), CPoint(20, 0),
                                 CPoint(0, 15)})
            EXPECT_EQ(kGroupBorder, canvas.At(pt.x, pt.y)) << nBits << ": " << pt.x << ", " << pt.y;
        EXPECT_EQ(kCanvas, canvas.At(20, 15)) << nBits;
    }
    ResetPen(vm->m_penSeparator, RGB(1, 2, 3));
    CUIXTasksPaneGroup group(NULL, _T("G"));
    CUIXTasksPaneTask task(&group, _T(""), -1, 0);
    task.isSeparator = TRUE;
    task.rect = CRect(0, 0, 50, 10);
    Canvas canvas(50, 10, kCanvas);
    vm->OnDrawTask(&canvas.dc, &task, NULL, FALSE, FALSE);
    EXPECT_EQ(RGB(1, 2, 3), canvas.At(0, 5));
    EXPECT_EQ(RGB(1, 2, 3), canvas.At(49, 5));
    EXPECT_EQ(kCanvas, canvas.At(25, 4));
}

// Scroll buttons: the bar face over the extension; hot: the scheme's highlighted item (the XP hot colour without
// one, the window colour at 8 bits per pixel) framed in the item border; idle: framed in the bar shadow.
TEST_F(Panes2003, ScrollButtons)
{
    const COLORREF kScheme = RGB(255, 220, 120), kXPHot = RGB(180, 200, 230);
    vm->m_clrHighlight = kXPHot;
    const struct {
        const char* what;
        BOOL hot;
        COLORREF highlightedItem;
        int bits;
        COLORREF fill, frame;
    } cases[] = {
        {"idle", FALSE, kScheme, 32, g_uixGlobalData.colorBarFace, g_uixGlobalData.colorBarShadow},
        {"hot", TRUE, kScheme, 32, kScheme, kItemBorder},
        {"hot without a scheme", TRUE, (COLORREF)-1, 32, kXPHot, kItemBorder},
        {"hot at 8 bits", TRUE, kScheme, 8, g_uixGlobalData.colorWindow, kItemBorder},
    };
    for (const auto& c : cases) {
        ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, c.bits);
        vm->m_clrHighlightedItem = c.highlightedItem;
        Canvas canvas(40, 30, kCanvas);
        vm->OnDrawTasksPaneScrollButton(&canvas.dc, CRect(0, 10, 40, 30), 3, 7, c.hot);
        EXPECT_EQ(kCanvas, canvas.At(5, 6)) << c.what;
        EXPECT_EQ(g_uixGlobalData.colorBarFace, canvas.At(5, 7)) << c.what;
        EXPECT_EQ(c.fill, canvas.At(3, 13)) << c.what;
        EXPECT_EQ(c.frame, canvas.At(0, 20)) << c.what;
        EXPECT_EQ(c.frame, canvas.At(39, 29)) << c.what;
    }
}

// Status-bar panes with the STATUS theme open and closed: the XP border first unless the switch hands the pane to
// the theme alone; the theme's pane part for panes with borders.
TEST_F(Panes2003, StatusPaneBorders)
{
    const struct {
        const char* what;
        BOOL themed, themeOnly;
        UINT style;
        bool xpBorder;
        size_t themeCalls;
    } cases[] = {
        {"no theme", FALSE, FALSE, 0, true, 0},
        {"theme", TRUE, FALSE, 0, true, 1},
        {"theme alone", TRUE, TRUE, 0, false, 1},
        {"no borders", TRUE, FALSE, SBPS_NOBORDERS, false, 0},
    };
    for (const auto& c : cases) {
        ScopedValue<BOOL> themeOnly(CUIXVisualManager2003::m_bStatusBarWinXPTheme, c.themeOnly);
        CPaneThemeSeam2003 seam(c.themed);
        Canvas canvas(60, 20, kCanvas);
        const CRect rect(2, 2, 58, 18);
        seam.OnDrawStatusBarPaneBorder(&canvas.dc, NULL, rect, 0, c.style);
        EXPECT_EQ(c.xpBorder, canvas.At(2, 10) == kPaneBorder) << c.what;
        ASSERT_EQ(c.themeCalls, CThemeSeam2003::calls.size()) << c.what;
        if (c.themeCalls != 0) {
            EXPECT_EQ(1, CThemeSeam2003::calls[0].part) << c.what;
            EXPECT_EQ(0, CThemeSeam2003::calls[0].state) << c.what;
            EXPECT_EQ(rect, CThemeSeam2003::calls[0].rect) << c.what;
        }
    }
}

// The size grip comes from the SCROLLBAR theme's size-box part (mirrored state right to left) while it is open.
TEST_F(Panes2003, SizeBoxThroughTheTheme)
{
    for (BOOL bRTL : {FALSE, TRUE}) {
        ScopedValue<BOOL> rtl(g_uixGlobalData.isRightToLeft, bRTL);
        CPaneThemeSeam2003 seam(TRUE);
        Canvas canvas(20, 20, kCanvas);
        seam.OnDrawStatusBarSizeBox(&canvas.dc, NULL, CRect(0, 0, 20, 20));
        ASSERT_EQ(1u, CThemeSeam2003::calls.size());
        EXPECT_EQ(10, CThemeSeam2003::calls[0].part);
        EXPECT_EQ(bRTL ? 2 : 1, CThemeSeam2003::calls[0].state);
    }
    CPaneThemeSeam2003 seam(FALSE);
    Canvas canvas(20, 20, kCanvas);
    seam.OnDrawStatusBarSizeBox(&canvas.dc, NULL, CRect(0, 0, 20, 20));
    EXPECT_TRUE(CThemeSeam2003::calls.empty());
}

// Docking-pane captions: the highlight gradient when active, the toolbar's when not, both dark at the bottom.
TEST_F(Panes2003, BarCaptions)
{
    vm->m_clrHighlightGradientDark = RGB(200, 100, 0);
    vm->m_clrHighlightGradientLight = RGB(255, 230, 150);
    vm->m_clrToolBarGradientDark = RGB(80, 100, 160);
    vm->m_clrToolBarGradientLight = RGB(200, 220, 250);
    for (BOOL bActive : {TRUE, FALSE}) {
        Canvas canvas(60, 40, kCanvas);
        EXPECT_EQ(g_uixGlobalData.colorBarText, vm->OnFillBarCaption(&canvas.dc, NULL, bActive, CRect(0, 0, 60, 40)));
        EXPECT_TRUE(NearColor(bActive ? RGB(200, 100, 0) : RGB(80, 100, 160), canvas.At(30, 39))) << bActive;
        EXPECT_TRUE(NearColor(bActive ? RGB(255, 230, 150) : RGB(200, 220, 250), canvas.At(30, 0))) << bActive;
    }
    EXPECT_EQ(RGB(200, 100, 0), vm->GetCaptionGradientColor());
}

// Auto-hide buttons: the highlight gradient for an active pane's button, the frame gradient otherwise, along the
// button's edge (across a horizontal button's height, along a vertical one's width).
TEST_F(Panes2003, AutoHideButtons)
{
    vm->m_clrHighlightGradientLight = RGB(255, 240, 200);
    vm->m_clrHighlightGradientDark = RGB(230, 140, 20);
    vm->m_clrFrameGradientStart = RGB(20, 60, 140);
    vm->m_clrFrameGradientFinish = RGB(200, 220, 250);
    CUIXDockingControlBar pane;
    const struct {
        BOOL active;
        DWORD alignment;
        COLORREF first, second;   // horizontal: bottom, top; vertical: left, right
    } cases[] = {
        {TRUE, CBRS_ALIGN_BOTTOM, RGB(255, 240, 200), RGB(230, 140, 20)},
        {FALSE, CBRS_ALIGN_TOP, RGB(200, 220, 250), RGB(20, 60, 140)},
        {FALSE, CBRS_ALIGN_LEFT, RGB(200, 220, 250), RGB(20, 60, 140)},
    };
    for (const auto& c : cases) {
        pane.active = c.active;
        CTestAutoHideButton button(&pane, c.alignment);
        Canvas canvas(60, 60, kCanvas);
        vm->OnFillAutoHideButton(&canvas.dc, CRect(0, 0, 60, 60), &button);
        const BOOL bHorz = button.IsHorizontal();
        EXPECT_TRUE(NearColor(c.first, bHorz ? canvas.At(30, 59) : canvas.At(0, 30))) << c.alignment;
        EXPECT_TRUE(NearColor(c.second, bHorz ? canvas.At(30, 0) : canvas.At(59, 30))) << c.alignment;
    }
    pane.active = FALSE;
}

// Outlook scroll buttons: gradient pairs by state (dark at the bottom unless only pressed), the button text colour,
// the highlight and gripper frame.
TEST_F(Panes2003, OutlookScrollButtons)
{
    vm->m_clrFrameGradientStart = RGB(10, 10, 100);
    vm->m_clrFrameGradientFinish = RGB(10, 10, 250);
    vm->m_clrHighlightGradientDark = RGB(100, 10, 10);
    vm->m_clrHighlightGradientLight = RGB(250, 10, 10);
    vm->m_clrHighlightDnGradientDark = RGB(10, 100, 10);
    vm->m_clrHighlightDnGradientLight = RGB(10, 250, 10);
    vm->m_clrToolBarGripper = RGB(33, 44, 55);
    const struct {
        BOOL hot, pressed;
        COLORREF bottom, top;
    } cases[] = {
        {FALSE, FALSE, RGB(10, 10, 100), RGB(10, 10, 250)},
        {TRUE, FALSE, RGB(100, 10, 10), RGB(250, 10, 10)},
        {TRUE, TRUE, RGB(10, 100, 10), RGB(10, 250, 10)},
        {FALSE, TRUE, RGB(10, 250, 10), RGB(10, 100, 10)},
    };
    for (const auto& c : cases) {
        Canvas canvas(30, 40, kCanvas);
        COLORREF clrText = 0;
        vm->OnFillOutlookScrollButton(&canvas.dc, CRect(0, 0, 30, 40), c.hot, c.pressed, clrText);
        EXPECT_EQ(g_uixGlobalData.colorButtonText, clrText);
        EXPECT_TRUE(NearColor(c.bottom, canvas.At(15, 39))) << c.hot << c.pressed;
        EXPECT_TRUE(NearColor(c.top, canvas.At(15, 0))) << c.hot << c.pressed;
        CRect rect(0, 0, 30, 40);
        vm->OnDrawOutlookScrollButtonBorder(&canvas.dc, rect, c.hot, c.pressed);
        EXPECT_EQ(g_uixGlobalData.colorButtonHighlight, canvas.At(0, 20));
        EXPECT_EQ(RGB(33, 44, 55), canvas.At(29, 20));
        EXPECT_EQ(RGB(33, 44, 55), canvas.At(15, 39));
    }
}

// The splitter strip 13 pixels high: ten 5 x 5 dots spaced 10 apart, each in the gripper colour with the highlight
// one pixel down and right; the caption: the caption-bar gradient and the bar highlight text.
TEST_F(Panes2003, OutlookSplitterDotsAndCaption)
{
    vm->m_clrCaptionBarGradientDark = vm->m_clrCaptionBarGradientLight = RGB(90, 110, 130);
    vm->m_clrToolBarGripper = RGB(33, 44, 55);
    Canvas canvas(200, 13, kCanvas);
    COLORREF clrText = 0;
    vm->OnFillOutlookPageButton(&canvas.dc, CRect(0, 0, 200, 13), FALSE, FALSE, clrText);
    const COLORREF clrLight = g_uixGlobalData.colorButtonHighlight;
    // First dot at 100 - 10 * 10 / 2 = 50, from y = 2.
    for (int i = 0; i < 10; i++) {
        const int x = 50 + 10 * i;
        EXPECT_EQ(RGB(33, 44, 55), canvas.At(x, 2)) << i;
        EXPECT_EQ(RGB(33, 44, 55), canvas.At(x + 4, 6)) << i;
        EXPECT_EQ(clrLight, canvas.At(x + 5, 7)) << i;
        EXPECT_EQ(RGB(90, 110, 130), canvas.At(x + 6, 4)) << i;
        EXPECT_EQ(RGB(90, 110, 130), canvas.At(x, 8)) << i;
    }
    EXPECT_EQ(RGB(90, 110, 130), canvas.At(48, 4));
    EXPECT_EQ(RGB(90, 110, 130), canvas.At(151, 4));

    Canvas caption(60, 20, kCanvas);
    vm->OnDrawOutlookBarCaption(&caption.dc, CRect(0, 0, 60, 20), clrText);
    EXPECT_EQ(RGB(90, 110, 130), caption.At(30, 10));
    EXPECT_EQ(g_uixGlobalData.colorBarHighlight, clrText);
}

namespace {

class CPaneHostFrame : public CFrameWnd
{
public:
    // The test owns the frame.
    void PostNcDestroy() override {}
};

} // namespace

// A real tasks pane in a frame, painted by the pane itself: captions by kind with their rounded corner over the
// pane's background, open groups filled and framed in the group border; the XP look beside it for a person to look
// at (written when UIX_SCREENSHOT_DIR names a folder).
TEST_F(Panes2003, RealTasksPane)
{
    const COLORREF kBack = RGB(200, 200, 200), kCap = RGB(90, 120, 200), kSpecialCap = RGB(30, 60, 150),
                   kArea = RGB(235, 240, 250);
    vm->m_clrTaskPaneGradientStart = vm->m_clrTaskPaneGradientFinish = kBack;
    vm->m_clrTaskGroupCaptionStart = vm->m_clrTaskGroupCaptionFinish = kCap;
    vm->m_clrTaskSpecialGroupCaptionStart = vm->m_clrTaskSpecialGroupCaptionFinish = kSpecialCap;
    vm->m_clrTaskSeparatorStart = vm->m_clrTaskSeparatorFinish = kArea;
    CPaneHostFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Tasks"), WS_OVERLAPPEDWINDOW, CRect(20, 20, 420, 420)));
    CUIXTasksPane pane;
    ASSERT_TRUE(pane.Create(_T("Recovery"), &frame, CRect(0, 0, 220, 300), 1));
    pane.SetWindowPos(NULL, 0, 0, 220, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    const int nSpecial = pane.AddGroup(0, _T("Recovery"), FALSE, TRUE);
    pane.AddTask(nSpecial, _T("Open a data file"), -1, 100);
    pane.AddTask(nSpecial, _T("Save as scripts"), -1, 101);
    const int nPlain = pane.AddGroup(0, _T("Details"));
    pane.AddTask(nPlain, _T("12 tables, 3 views"));
    pane.RebuildPane();
    CRect rectClient;
    pane.GetClientRect(rectClient);
    Canvas canvas(rectClient.Width(), rectClient.Height(), kCanvas);
    pane.DoPaint(&canvas.dc);

    const struct {
        int group;
        COLORREF caption;
    } groups[] = {{nSpecial, kSpecialCap}, {nPlain, kCap}};
    for (const auto& g : groups) {
        const CUIXTasksPaneGroup* pGroup = pane.GetGroup(g.group);
        const CRect caption = pGroup->captionRect, area = pGroup->rect;
        ASSERT_FALSE(caption.IsRectEmpty());
        ASSERT_FALSE(area.IsRectEmpty());
        EXPECT_EQ(kBack, canvas.At(caption.left, caption.top)) << g.group << ": the rounded corner";
        EXPECT_EQ(g.caption, canvas.At(caption.left + 6, caption.top + 1)) << g.group;
        EXPECT_EQ(g.caption, canvas.At(caption.left, caption.bottom - 1)) << g.group;
        EXPECT_EQ(kGroupBorder, canvas.At(area.left, area.CenterPoint().y)) << g.group;
        EXPECT_EQ(kGroupBorder, canvas.At(area.right - 1, area.CenterPoint().y)) << g.group;
        EXPECT_EQ(kGroupBorder, canvas.At(area.CenterPoint().x, area.bottom - 1)) << g.group;
        EXPECT_EQ(kArea, canvas.At(area.left + 2, area.bottom - 3)) << g.group;
    }

    TCHAR szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) != 0) {
        canvas.Save(CString(szFolder) + _T("\\tasks_pane_2003.bmp"));
        CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManagerXP));
        pane.RebuildPane();
        Canvas xp(rectClient.Width(), rectClient.Height(), kCanvas);
        pane.DoPaint(&xp.dc);
        xp.Save(CString(szFolder) + _T("\\tasks_pane_xp.bmp"));
    }
    pane.DestroyWindow();
    frame.DestroyWindow();
}

} // namespace panes2003_test
