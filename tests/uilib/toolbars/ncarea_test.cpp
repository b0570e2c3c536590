// The toolbar's non-client area: the room borders and gripper take in each orientation, the gripper strip
// (only while the bar sits in a dock bar) and the painting through the visual manager, read back from the
// window into a 32-bit DIB section.
#include "UIXCustomizeButton.h"
#include "UIXDockBar.h"
#include "UIXToolBar.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "uilib_testing.h"

#include <afxres.h>

#include <vector>

namespace {

const COLORREF kNcBack = RGB(0, 200, 0);
const COLORREF kClientBack = RGB(250, 250, 250);
const COLORREF kGripper = RGB(200, 0, 0);
const COLORREF kParentBack = RGB(0, 0, 220);

// A look that fills the non-client background, the client background and the gripper in colours of their own
// and records the gripper calls and the border calls.
class CNcLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CNcLook)
public:
    void OnFillBarBackground(CDC* pDC, CUIXBaseControlBar*, CRect rectClient, CRect, BOOL bNCArea) override
    {
        pDC->FillSolidRect(rectClient, bNCArea ? kNcBack : kClientBack);
    }
    void OnDrawBarBorder(CDC*, CUIXBaseControlBar*, CRect&) override { borders++; }
    void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CUIXBaseControlBar*) override
    {
        grippers.push_back(rectGripper);
        horizontal = bHorz;
        pDC->FillSolidRect(rectGripper, kGripper);
    }

    static int borders;
    static std::vector<CRect> grippers;
    static BOOL horizontal;
};
IMPLEMENT_DYNCREATE(CNcLook, CUIXVisualManager)
int CNcLook::borders = 0;
std::vector<CRect> CNcLook::grippers;
BOOL CNcLook::horizontal = FALSE;

// A frame window holding a top dock bar with one toolbar in it.
class ToolbarNcTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CNcLook)));
        CUIXVisualManager::GetInstance();
        CNcLook::borders = 0;
        CNcLook::grippers.clear();
        CBrush* pBrush = new CBrush(kParentBack);
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0, NULL, (HBRUSH)pBrush->Detach()), _T("Bars"),
                                    WS_POPUP | WS_VISIBLE, CRect(10, 10, 410, 210), NULL, 0));
        delete pBrush;
        // A dock bar deletes itself when its window goes.
        pDockBar = new CUIXDockBar;
        ASSERT_TRUE(CreateTestBar(*pDockBar, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 150), &parent, AFX_IDW_DOCKBAR_TOP,
                                      CBRS_TOP));
        ASSERT_TRUE(bar.CreateEx(pDockBar, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0)));
        bar.SetBorders(6, 2, 6, 2);
    }
    void TearDown() override
    {
        bar.DestroyWindow();
        pDockBar->DestroyWindow();
        parent.DestroyWindow();
        CUIXVisualManager::SetManagerClass(NULL);
    }

    // Gives the bar a bar style and a size, and has the window compute its client area again.
    void Place(DWORD dwBarStyle, CSize size)
    {
        bar.SetBarStyle(dwBarStyle);
        bar.SetWindowPos(NULL, 5, 5, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    // The client area's insets from the window's edges (left, top, right, bottom).
    CRect Insets()
    {
        CRect rectWindow, rectClient;
        bar.GetWindowRect(rectWindow);
        bar.GetClientRect(rectClient);
        bar.ClientToScreen(rectClient);
        return CRect(rectClient.left - rectWindow.left, rectClient.top - rectWindow.top,
                     rectWindow.right - rectClient.right, rectWindow.bottom - rectClient.bottom);
    }
    // Paints the whole window (non-client area first) and copies it into the canvas.
    void PaintInto(Canvas& canvas) { PaintInto(canvas, bar); }
    static void PaintInto(Canvas& canvas, CWnd& wnd)
    {
        wnd.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        CWindowDC dc(&wnd);
        canvas.dc.BitBlt(0, 0, canvas.Width(), canvas.Height(), &dc, 0, 0, SRCCOPY);
    }

    CWnd parent;
    CUIXDockBar* pDockBar = NULL;
    CUIXToolBar bar;
};

TEST_F(ToolbarNcTest, ClientInsetsByOrientationGripperAndBorderLines)
{
    struct Case
    {
        const char* name;
        DWORD barStyle;
        CRect insets;
    };
    const Case cases[] = {
        {"horizontal, gripper", CBRS_ALIGN_TOP | CBRS_GRIPPER, CRect(6 + 7, 2, 6, 2)},
        {"horizontal", CBRS_ALIGN_TOP, CRect(6, 2, 6, 2)},
        {"vertical, gripper", CBRS_ALIGN_LEFT | CBRS_GRIPPER, CRect(2, 6 + 7, 2, 6)},
        {"vertical", CBRS_ALIGN_LEFT, CRect(2, 6, 2, 6)},
        {"horizontal, gripper, border lines", CBRS_ALIGN_TOP | CBRS_GRIPPER | CBRS_BORDER_ANY, CRect(14, 3, 7, 3)},
        {"floating style keeps no gripper", CBRS_ALIGN_TOP | CBRS_GRIPPER | CBRS_FLOATING, CRect(6, 2, 6, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.barStyle, CSize(120, 40));
        EXPECT_EQ(c.insets, Insets());
    }
}

TEST_F(ToolbarNcTest, FixedLayoutMakesRoomForTheInsets)
{
    Place(CBRS_ALIGN_TOP | CBRS_GRIPPER, CSize(120, 40));
    // An empty bar measures as one button: its fixed size is a button's with the insets around it.
    const CSize sizeButton = bar.GetButtonSize();
    EXPECT_EQ(CSize(6 + 7 + 6, 2 + 2) + sizeButton, bar.CalcFixedLayout(FALSE, TRUE));
    EXPECT_EQ(CSize(2 + 2, 6 + 7 + 6) + sizeButton, bar.CalcFixedLayout(FALSE, FALSE));
}

TEST_F(ToolbarNcTest, GripperRectOnlyInADockBar)
{
    Place(CBRS_ALIGN_TOP | CBRS_GRIPPER, CSize(120, 40));
    CRect rect(1, 1, 2, 2);
    bar.Impl.GetGripperRect(rect, FALSE);
    EXPECT_TRUE(rect.IsRectEmpty());
    bar.Impl.GetGripperRect(rect, TRUE);
    EXPECT_TRUE(rect.IsRectEmpty());

    bar.SetParentDockBar(pDockBar);
    // Horizontal: the window's strip left of the client area, one pixel short of it.
    bar.Impl.GetGripperRect(rect, FALSE);
    EXPECT_EQ(CRect(0, 0, 12, 40), rect);
    bar.Impl.GetGripperRect(rect, TRUE);
    EXPECT_EQ(CRect(-13, -2, -1, 38), rect);
    // Vertical: the strip above the client area.
    Place(CBRS_ALIGN_LEFT | CBRS_GRIPPER, CSize(40, 120));
    bar.Impl.GetGripperRect(rect, FALSE);
    EXPECT_EQ(CRect(0, 0, 40, 12), rect);
    bar.SetParentDockBar(NULL);
}

TEST_F(ToolbarNcTest, PaintsBackgroundAndGripperAroundTheClientArea)
{
    bar.SetParentDockBar(pDockBar);
    Place(CBRS_ALIGN_TOP | CBRS_GRIPPER, CSize(120, 40));
    Canvas canvas(120, 40, RGB(1, 2, 3));
    PaintInto(canvas);
    ASSERT_FALSE(CNcLook::grippers.empty());
    EXPECT_EQ(CRect(0, 0, 12, 40), CNcLook::grippers.back());
    EXPECT_TRUE(CNcLook::horizontal);
    EXPECT_GT(CNcLook::borders, 0);
    EXPECT_EQ(kGripper, canvas.At(3, 20));
    EXPECT_EQ(kGripper, canvas.At(11, 39));
    EXPECT_EQ(kNcBack, canvas.At(12, 20));  // the pixel between gripper and client area
    EXPECT_EQ(kNcBack, canvas.At(117, 20)); // right border
    EXPECT_EQ(kNcBack, canvas.At(60, 0));   // top border
    EXPECT_EQ(kClientBack, canvas.At(13, 2));
    EXPECT_EQ(kClientBack, canvas.At(113, 37));

    // Out of the dock bar there is no gripper: the strip shows the non-client background.
    bar.SetParentDockBar(NULL);
    CNcLook::grippers.clear();
    PaintInto(canvas);
    EXPECT_TRUE(CNcLook::grippers.empty());
    EXPECT_EQ(kNcBack, canvas.At(3, 20));
}

// The customize button with an extra frame size draws into the bar's frame: invalidating it repaints the frame
// too (the frame's border is drawn again), and without one only the client area.
TEST_F(ToolbarNcTest, InvalidatingTheCustomizeButtonRepaintsTheFrameOnlyWithAnExtraFrameSize)
{
    bar.SetParentDockBar(pDockBar);
    bar.EnableCustomizeButton(TRUE, 4999, _T("Options"));
    Place(CBRS_ALIGN_TOP | CBRS_GRIPPER, CSize(120, 40));
    bar.AdjustLocations();
    const int nCustomize = bar.GetCount() - 1;
    ASSERT_EQ((CUIXToolbarButton*)bar.CustomizeButton, bar.GetButton(nCustomize));
    for (CSize sizeExtra : {CSize(0, 0), CSize(8, 8)}) {
        SCOPED_TRACE(sizeExtra.cx);
        bar.CustomizeButton->ExtraFrameSize = sizeExtra;
        bar.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        CNcLook::borders = 0;
        EXPECT_EQ((CUIXToolbarButton*)bar.CustomizeButton, bar.InvalidateButton(nCustomize));
        bar.UpdateWindow();
        EXPECT_EQ(sizeExtra != CSize(0, 0), CNcLook::borders > 0);
    }
    bar.CustomizeButton->ExtraFrameSize = CSize(0, 0);
    bar.SetParentDockBar(NULL);
}

TEST_F(ToolbarNcTest, TransparentBarShowsItsParentsBackground)
{
    // A bar straight on the window with the class brush: that brush is the parent's background.
    CUIXToolBar onParent;
    ASSERT_TRUE(onParent.CreateEx(&parent, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0)));
    onParent.SetBorders(6, 2, 6, 2, TRUE);
    onParent.SetBarStyle(CBRS_ALIGN_TOP);
    onParent.SetWindowPos(NULL, 0, 160, 120, 30, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    Canvas canvas(120, 30, RGB(1, 2, 3));
    PaintInto(canvas, onParent);
    EXPECT_EQ(0, CNcLook::borders);
    EXPECT_EQ(kParentBack, canvas.At(2, 15));
    EXPECT_EQ(kParentBack, canvas.At(117, 15));
    EXPECT_EQ(kClientBack, canvas.At(60, 15));
    onParent.DestroyWindow();
}

} // namespace

namespace {

// With UIX_SCREENSHOT_DIR set, a docked toolbar painted by the library's own look is written there as
// toolbar_ncarea.bmp.
TEST_F(ToolbarNcTest, Picture)
{
    TCHAR szFolder[MAX_PATH];
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) == 0)
        GTEST_SKIP() << "UIX_SCREENSHOT_DIR not set";
    CUIXVisualManager::SetManagerClass(NULL);
    CUIXVisualManager::GetInstance();
    bar.SetParentDockBar(pDockBar);
    Place(CBRS_TOP | CBRS_GRIPPER, CSize(200, 30));
    Canvas canvas(200, 30, RGB(1, 2, 3));
    PaintInto(canvas);
    canvas.Save(CString(szFolder) + _T("\\toolbar_ncarea.bmp"));
    bar.SetParentDockBar(NULL);
}

} // namespace
