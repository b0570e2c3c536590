// The 2003 look of bars, drawn into 32-bit DIB sections: gradients by kind of bar, one gradient across the
// left and right dock rows, rounded toolbars that leave their corners to the parent, the customize button's
// slanted face, gripper dots and the two-line separator.
#include "UIXDockBar.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXVisualManager2003.h"

#include "themes_testing.h"
#include "uilib_testing.h"

#include <gtest/gtest.h>

#include <afxext.h>

#include <algorithm>
#include <cstdlib>

namespace {

const COLORREF kStart = RGB(40, 60, 80), kFinish = RGB(240, 220, 200);

BOOL Near(COLORREF a, COLORREF b, int nTolerance = 6)
{
    return abs(GetRValue(a) - GetRValue(b)) <= nTolerance && abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
           abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

// A toolbar docked in a row without a dock bar window behind it.
class CDockedToolBar : public CUIXToolBar
{
public:
    BOOL IsDocked() const override { return TRUE; }
    void SetRow(CUIXDockBar* pDockBar) { parentDockBar = pDockBar; }
};

// A frame on the stack: destroying its window leaves the object alone.
class CStackFrame : public CFrameWnd
{
public:
    void PostNcDestroy() override {}
};

class Bars2003 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2003)));
        vm = DYNAMIC_DOWNCAST(CUIXVisualManager2003, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL);
        // Distinct gradient ends whatever the desktop's scheme.
        vm->m_clrToolBarGradientDark = vm->m_clrFrameGradientStart = kStart;
        vm->m_clrToolBarGradientLight = vm->m_clrFrameGradientFinish = kFinish;
    }
    void TearDown() override { CUIXVisualManager::SetManagerClass(NULL); }

    CUIXVisualManager2003* vm = NULL;
    ScopedValue<int> m_depth{g_uixGlobalData.bitsPerPixel, 32};
};

} // namespace

TEST_F(Bars2003, GradientsByKindOfBar)
{
    // A top toolbar runs dark at the bottom (a quarter flat) to light at the top.
    CUIXToolBar toolBar;
    toolBar.SetBarStyle(CBRS_ALIGN_TOP);
    Canvas canvas(40, 24, kCanvas);
    vm->OnFillBarBackground(&canvas.dc, &toolBar, CRect(0, 0, 40, 24), CRect(0, 0, 0, 0));
    EXPECT_TRUE(Near(kStart, canvas.At(20, 23), 12));
    EXPECT_TRUE(Near(kFinish, canvas.At(20, 0), 12));
    EXPECT_EQ(canvas.At(0, 12), canvas.At(39, 12));

    // A menu bar is not a toolbar here: the frame gradient runs left to right over the desktop's width.
    CUIXMenuBar menuBar;
    menuBar.SetBarStyle(CBRS_ALIGN_TOP);
    vm->OnFillBarBackground(&canvas.dc, &menuBar, CRect(0, 0, 40, 24), CRect(0, 0, 0, 0));
    EXPECT_EQ(kStart, canvas.At(0, 12));
    EXPECT_TRUE(Near(kStart, canvas.At(39, 12)));
    EXPECT_EQ(canvas.At(5, 0), canvas.At(5, 23));
    EXPECT_FALSE(vm->IsToolbarRoundShape(&menuBar));
    EXPECT_TRUE(vm->IsToolbarRoundShape(&toolBar));

    // The border stays undrawn.
    CRect rect(0, 0, 40, 24);
    toolBar.SetBarStyle(CBRS_ALIGN_TOP | CBRS_BORDER_ANY);
    Canvas border(40, 24, kCanvas);
    vm->OnDrawBarBorder(&border.dc, &toolBar, rect);
    EXPECT_EQ(40 * 24, border.Count(kCanvas));
}

TEST_F(Bars2003, LeftAndRightDockRowsShareOneGradient)
{
    CStackFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Rows"), WS_POPUP, CRect(0, 0, 600, 200)));
    CRect rectClient;
    frame.GetClientRect(rectClient);
    CUIXDockBar left, right;
    ASSERT_TRUE(CreateTestBar(left, WS_CHILD, CRect(0, 0, 30, 200), &frame, 201, CBRS_ALIGN_LEFT));
    ASSERT_TRUE(CreateTestBar(right, WS_CHILD, CRect(rectClient.right - 30, 0, rectClient.right, 200), &frame, 202,
                              CBRS_ALIGN_RIGHT));
    const int nWidth = ::GetSystemMetrics(SM_CXVIRTUALSCREEN) + 10;
    Canvas reference(rectClient.Width(), 10, kCanvas);
    CUIXDrawManager(reference.dc).FillGradient(CRect(0, 0, nWidth, 10), kStart, kFinish, FALSE);

    Canvas canvasLeft(30, 10, kCanvas), canvasRight(30, 10, kCanvas);
    vm->OnFillBarBackground(&canvasLeft.dc, &left, CRect(0, 0, 30, 10), CRect(0, 0, 0, 0));
    vm->OnFillBarBackground(&canvasRight.dc, &right, CRect(0, 0, 30, 10), CRect(0, 0, 0, 0));
    for (int x : {0, 15, 29}) {
        EXPECT_EQ(reference.At(x, 5), canvasLeft.At(x, 5)) << x;
        EXPECT_EQ(reference.At(rectClient.right - 30 + x, 5), canvasRight.At(x, 5)) << x;
    }
    right.DestroyWindow();
    left.DestroyWindow();
    frame.DestroyWindow();
}

// The right row's gradient is placed by the row's own frame, not by the thread's main window: a program with a
// second frame, or whose main window is not set (the active window then stands in, a floating pane say), had the row
// filled from that window's top down, and the part above it left unpainted (black on screen).
TEST_F(Bars2003, RightDockRowIsFilledWholeWhateverTheMainWindow)
{
    CStackFrame frame, other;
    ASSERT_TRUE(frame.Create(NULL, _T("Rows"), WS_POPUP, CRect(0, 0, 600, 200)));
    ASSERT_TRUE(other.Create(NULL, _T("Other"), WS_POPUP, CRect(300, 150, 500, 400)));
    CRect rectClient;
    frame.GetClientRect(rectClient);
    CUIXDockBar right;
    ASSERT_TRUE(CreateTestBar(right, WS_CHILD, CRect(rectClient.right - 30, 0, rectClient.right, 200), &frame, 202,
                              CBRS_ALIGN_RIGHT));
    const int nWidth = ::GetSystemMetrics(SM_CXVIRTUALSCREEN) + 10;
    Canvas reference(rectClient.Width(), 40, kCanvas);
    CUIXDrawManager(reference.dc).FillGradient(CRect(0, 0, nWidth, 40), kStart, kFinish, FALSE);
    {
        // A program whose main window is the other frame.
        CWinApp app(_T("Rows"));
        app.m_pMainWnd = &other;
        Canvas canvas(30, 40, kCanvas);
        vm->OnFillBarBackground(&canvas.dc, &right, CRect(0, 0, 30, 40), CRect(0, 0, 0, 0));
        EXPECT_EQ(0, canvas.Count(kCanvas)) << "the whole row is filled";
        for (int y : {0, 20, 39}) {
            for (int x : {0, 15, 29})
                EXPECT_EQ(reference.At(rectClient.right - 30 + x, y), canvas.At(x, y)) << x << "," << y;
        }
        app.m_pMainWnd = NULL;
    }
    right.DestroyWindow();
    other.DestroyWindow();
    frame.DestroyWindow();
}

TEST_F(Bars2003, RoundedToolBarLeavesItsCornersAndDrawsItsBottomLine)
{
    CUIXDockBar row;
    CDockedToolBar toolBar;
    toolBar.SetRow(&row);
    toolBar.SetBarStyle(CBRS_ALIGN_TOP);
    Canvas canvas(40, 24, kCanvas);
    vm->OnFillBarBackground(&canvas.dc, &toolBar, CRect(0, 0, 40, 24), CRect(0, 0, 0, 0), TRUE);
    EXPECT_EQ(kCanvas, canvas.At(0, 0));
    EXPECT_EQ(kCanvas, canvas.At(39, 0));
    EXPECT_NE(kCanvas, canvas.At(0, 1));
    EXPECT_NE(kCanvas, canvas.At(1, 0));
    // The bottom line from two pixels in to the end (no customize button).
    EXPECT_EQ(vm->m_clrToolBarBottomLine, canvas.At(2, 23));
    EXPECT_EQ(vm->m_clrToolBarBottomLine, canvas.At(39, 23));
    EXPECT_NE(vm->m_clrToolBarBottomLine, canvas.At(1, 23));

    // Without the non-client flag the whole rectangle is filled.
    Canvas client(40, 24, kCanvas);
    vm->OnFillBarBackground(&client.dc, &toolBar, CRect(0, 0, 40, 24), CRect(0, 0, 0, 0), FALSE);
    EXPECT_NE(kCanvas, client.At(0, 0));
    toolBar.SetRow(NULL);
}

TEST_F(Bars2003, CustomizeButtonFaceIsSlantedOnTheBarSide)
{
    vm->m_clrCustomizeButtonGradientDark = vm->m_clrCustomizeButtonGradientLight = RGB(10, 20, 30);
    vm->m_clrHighlightGradientDark = vm->m_clrHighlightGradientLight = RGB(200, 100, 0);
    const struct {
        BOOL horz;
        int state;
        CPoint outside, inside;
        COLORREF fill;
    } cases[] = {{TRUE, 0, CPoint(0, 12), CPoint(6, 12), RGB(10, 20, 30)},
                 {TRUE, 2, CPoint(0, 12), CPoint(6, 12), RGB(200, 100, 0)},
                 {FALSE, 1, CPoint(12, 0), CPoint(12, 6), RGB(200, 100, 0)}};
    for (const auto& c : cases) {
        Canvas canvas(24, 24, kCanvas);
        vm->OnDrawCustomizeButton(&canvas.dc, CRect(0, 0, 24, 24), c.horz, c.state, FALSE, FALSE);
        EXPECT_EQ(kCanvas, canvas.At(c.outside.x, c.outside.y)) << c.horz << c.state;
        EXPECT_EQ(c.fill, canvas.At(c.inside.x, c.inside.y)) << c.horz << c.state;
        EXPECT_EQ(c.fill, canvas.At(23, 23)) << c.horz << c.state;
    }
    // The glyphs draw inside the face, and the clip is gone afterwards.
    Canvas glyphs(24, 40, kCanvas);
    vm->OnDrawCustomizeButton(&glyphs.dc, CRect(0, 0, 24, 40), TRUE, 0, TRUE, TRUE);
    EXPECT_GT(24 * 40 - glyphs.Count(kCanvas) - glyphs.Count(RGB(10, 20, 30)), 0);
    glyphs.dc.FillSolidRect(0, 0, 1, 1, RGB(1, 1, 1));
    EXPECT_EQ(RGB(1, 1, 1), glyphs.At(0, 0));
}

TEST_F(Bars2003, GripperDotsAlongTheImagesAndSeparators)
{
    vm->m_bGripperDotHighlight = FALSE;
    CUIXToolBar toolBar;
    const int nOffset = std::max<int>(0, (toolBar.GetButtonSize().cy - toolBar.GetImageSize().cy) / 2);
    Canvas canvas(10, 40, kCanvas);
    vm->OnDrawBarGripper(&canvas.dc, CRect(0, 0, 10, 40), TRUE, &toolBar);
    const int nLength = 40 - 2 * nOffset, nDots = (nLength - 4) / 4;
    const int yFirst = nOffset + (nLength - 4 * nDots) / 2;
    EXPECT_EQ(nDots * 4, canvas.Count(vm->m_clrToolBarGripper));
    EXPECT_EQ(vm->m_clrToolBarGripper, canvas.At(6, yFirst));
    EXPECT_EQ(vm->m_clrToolBarGripper, canvas.At(7, yFirst + 1));
    EXPECT_EQ(kCanvas, canvas.At(6, yFirst + 2));
    EXPECT_EQ(vm->m_clrToolBarGripper, canvas.At(6, yFirst + 4));
    EXPECT_EQ(kCanvas, canvas.At(5, yFirst));

    // A strip shorter than two dots has none.
    Canvas small(10, 7, kCanvas);
    vm->OnDrawBarGripper(&small.dc, CRect(0, 0, 10, 7), TRUE, NULL);
    EXPECT_EQ(10 * 7, small.Count(kCanvas));

    // A toolbar separator: a dark line with a light one beside it.
    Canvas sep(8, 40, kCanvas);
    vm->OnDrawSeparator(&sep.dc, &toolBar, CRect(0, 0, 8, 40), TRUE);
    LOGPEN pen = {};
    vm->m_penSeparator.GetLogPen(&pen);
    EXPECT_EQ(pen.lopnColor, sep.At(3, 20));
    EXPECT_EQ(kCanvas, sep.At(2, 20));
    EXPECT_NE(kCanvas, sep.At(4, 20));
    if (nOffset > 0) {
        EXPECT_EQ(kCanvas, sep.At(3, nOffset - 1));
    }
}

// A real toolbar in a shown frame, printed through WM_PRINTCLIENT, in the base, XP and 2003 looks.
TEST(ThemedToolBar, PrintedInEachLook)
{
    ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, 32);
    CStackFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Themed toolbar"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 200)));
    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER, AFX_IDW_TOOLBAR));
    for (int i = 0; i < 6; i++)
        bar.InsertButton(new CUIXToolbarButton(7100 + i, -1, _T("B")));
    const CSize size = bar.CalcLayout(LM_HORZ | LM_COMMIT, 380);
    bar.SetWindowPos(NULL, 0, 0, 380, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    frame.ShowWindow(SW_SHOWNORMAL);
    const struct {
        const char* name;
        CRuntimeClass* look;
    } looks[] = {{"base", RUNTIME_CLASS(CUIXVisualManager)},
                 {"xp", RUNTIME_CLASS(CUIXVisualManagerXP)},
                 {"2003", RUNTIME_CLASS(CUIXVisualManager2003)}};
    for (const auto& look : looks) {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(look.look));
        CUIXVisualManager* vm = CUIXVisualManager::GetInstance();
        CRect rectClient;
        bar.GetClientRect(rectClient);
        Canvas canvas(rectClient.Width(), rectClient.Height(), kCanvas);
        bar.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT | PRF_ERASEBKGND);
        // Past the last button the bar shows its background alone.
        const CPoint pt(rectClient.right - 4, rectClient.bottom - 2);
        COLORREF expected = g_uixGlobalData.colorBarFace;
        if (CUIXVisualManager2003* vm2003 = DYNAMIC_DOWNCAST(CUIXVisualManager2003, vm))
            expected = vm2003->m_clrToolBarGradientDark;
        else if (CUIXVisualManagerXP* vmXP = DYNAMIC_DOWNCAST(CUIXVisualManagerXP, vm))
            expected = vmXP->m_clrBarBkgnd;
        EXPECT_TRUE(Near(expected, canvas.At(pt.x, pt.y), 12)) << look.name;
        // The buttons' labels are printed too.
        int nDark = 0;
        for (int y = 0; y < canvas.Height(); y++)
            for (int x = 0; x < canvas.Width(); x++)
                nDark += GetGValue(canvas.At(x, y)) < 80;
        EXPECT_GT(nDark, 6 * 4) << look.name;
        SaveWindowShot(frame, CString(_T("themed_toolbar_")) + look.name);
    }
    CUIXVisualManager::SetManagerClass(NULL);
    bar.DestroyWindow();
    frame.DestroyWindow();
}
