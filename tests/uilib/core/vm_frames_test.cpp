// The base look of frames and dialogs: the rounded window region of real top-level library frames (menu bar
// shown or hidden, maximised, region switched off, desktop composition through a substituted binding, repeated
// calls), the non-client hooks left to the system, dialog, backstage and navigation-caption fills, the dialog
// size grip and the ribbon's caption font and label colour.
#include "UIXFrameWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXVisualManager.h"

#include "recording_dc.h"
#include "vm_views_testing.h"
#include "uilib_testing.h"

#include <gtest/gtest.h>

// The file's own names, apart from those of the sources compiled beside it.
namespace vm_frames_test {

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
// Used both to create the frame and as the size handed to OnSetWindowRegion, so the probed points
// follow from it: the last column is 299, the last row 199, and x = 150 is the middle of the top
// edge.
const CSize kFrameSize(300, 200);

// Has the signature of the composition query so that it can be put into
// g_uixGlobalData.pfnDwmIsCompositionEnabled; it reports composition as on whatever the desktop's
// real state.
HRESULT WINAPI CompositionOn(BOOL* pEnabled)
{
    *pEnabled = TRUE;
    return S_OK;
}

// Whether the window has a region, and whether a point in window coordinates lies in it.
struct Region
{
    // Takes a snapshot: later changes to the window's region don't show here, so the tests build a
    // new Region after each call they check.
    explicit Region(CWnd* pWnd)
    {
        // GetWindowRgn copies into a region that must already exist, so an empty one is made
        // first. Its result is ERROR when the window has no region, which is what Has() tests.
        rgn.CreateRectRgn(0, 0, 0, 0);
        type = pWnd->GetWindowRgn((HRGN)rgn.GetSafeHandle());
    }
    bool Has() const { return type != ERROR; }
    bool Contains(int x, int y) const { return ::PtInRegion((HRGN)rgn.GetSafeHandle(), x, y) != FALSE; }

    CRgn rgn;
    int type;
};

// A library frame with a shown menu bar, away from the screen's corner.
template <class TFrame>
class FrameRegion : public testing::Test
{
protected:
    // The frame must exist before the bar, which is its child, and the bar must be registered with
    // the frame's implementation before OnSetWindowRegion can give a rounded region. ASSERT ends
    // the set-up at the first window that can't be created.
    void SetUp() override
    {
        frame = new TFrame;
        ASSERT_TRUE(frame->Create(NULL, _T("frame"), WS_OVERLAPPEDWINDOW, CRect(CPoint(500, 400), kFrameSize)));
        ASSERT_TRUE(CreateTestBar(menuBar, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), frame, AFX_IDW_TOOLBAR, 0));
        frame->GetFrameImpl().SetMenuBar(&menuBar);
        // Shows the frame without activating it, so the test run doesn't take the focus.
        frame->ShowWindow(SW_SHOWNOACTIVATE);
    }
    void TearDown() override
    {
        menuBar.DestroyWindow();
        frame->DestroyWindow();
    }

    // Passes kFrameSize whatever the window's present size, also after the frame is maximised.
    BOOL SetRegion() { return vm->OnSetWindowRegion(frame, kFrameSize); }

    // Members are constructed in order of declaration, so the test colours are in place before the
    // visual manager is fetched.
    ViewColors colors;
    CUIXVisualManager* vm = CUIXVisualManager::GetInstance();
    TFrame* frame = nullptr;
    CUIXMenuBar menuBar;
};

using FrameKinds = testing::Types<CUIXFrameWnd, CUIXMDIFrameWnd>;
// Each TYPED_TEST below runs once for each frame class. The fixture is a dependent base there, so
// its members need "this->".
TYPED_TEST_SUITE(FrameRegion, FrameKinds);

TYPED_TEST(FrameRegion, RoundedTopCornersAndASecondCall)
{
    // The second pass calls again on a frame that already has its region; the result must be the
    // same.
    for (int nCall = 0; nCall < 2; nCall++) {
        SCOPED_TRACE(nCall);
        EXPECT_TRUE(this->SetRegion());
        Region region(this->frame);
        ASSERT_TRUE(region.Has());
        // Only the top corners are cut: (0,0) and (299,0) lie outside, while (5,5) and (294,5) are
        // inside. The bottom corners (0,199) and (299,199) stay square.
        EXPECT_FALSE(region.Contains(0, 0));
        EXPECT_TRUE(region.Contains(5, 5));
        EXPECT_FALSE(region.Contains(kFrameSize.cx - 1, 0));
        EXPECT_TRUE(region.Contains(kFrameSize.cx - 6, 5));
        EXPECT_TRUE(region.Contains(0, kFrameSize.cy - 1));
        EXPECT_TRUE(region.Contains(kFrameSize.cx - 1, kFrameSize.cy - 1));
        EXPECT_TRUE(region.Contains(150, 0));
    }
}

TYPED_TEST(FrameRegion, MaximisedFrameHasNoRegion)
{
    ASSERT_TRUE(this->SetRegion());
    this->frame->ShowWindow(SW_MAXIMIZE);
    ASSERT_TRUE(this->frame->IsZoomed());
    // Success is reported although no region is left, unlike the regionOff case, which also ends
    // without a region but returns FALSE.
    EXPECT_TRUE(this->SetRegion());
    EXPECT_FALSE(Region(this->frame).Has());
}

// FALSE here means "nothing done": the region set by the first call must survive. Contrast
// regionOff, where FALSE comes with the region's removal.
TYPED_TEST(FrameRegion, HiddenOrMissingMenuBarLeavesTheRegion)
{
    ASSERT_TRUE(this->SetRegion());
    this->menuBar.ShowWindow(SW_HIDE);
    EXPECT_FALSE(this->SetRegion());
    EXPECT_TRUE(Region(this->frame).Has());

    // The bar is shown again so that RoundedFrameRegion alone accounts for the next FALSE.
    this->menuBar.ShowWindow(SW_SHOW);
    this->menuBar.RoundedFrameRegion = FALSE;
    EXPECT_FALSE(this->SetRegion());
    EXPECT_TRUE(Region(this->frame).Has());

    this->frame->GetFrameImpl().SetMenuBar(NULL);
    EXPECT_FALSE(this->SetRegion());
    EXPECT_TRUE(Region(this->frame).Has());
}

TYPED_TEST(FrameRegion, RegionOffRemovesTheRegion)
{
    ASSERT_TRUE(this->SetRegion());
    this->frame->GetFrameImpl().regionOff = TRUE;
    EXPECT_FALSE(this->SetRegion());
    EXPECT_FALSE(Region(this->frame).Has());
}

TYPED_TEST(FrameRegion, DesktopCompositionLeavesTheFrameAlone)
{
    // The binding is saved and put back by hand. The checks in between are EXPECT, which doesn't
    // leave the function on failure, so the restoring line is still reached.
    UIX_DWMISCOMPOSITIONENABLED pfnSaved = g_uixGlobalData.pfnDwmIsCompositionEnabled;
    // Cleared so that composition isn't ruled out by this flag and the substituted function
    // decides.
    ScopedGlobal<BOOL> off(g_uixGlobalData.compositionOff, FALSE);
    g_uixGlobalData.pfnDwmIsCompositionEnabled = &CompositionOn;
    EXPECT_FALSE(this->SetRegion());
    EXPECT_FALSE(Region(this->frame).Has());
    g_uixGlobalData.pfnDwmIsCompositionEnabled = pfnSaved;
    // With the saved binding back, the same frame gets its region, which ties the earlier refusal
    // to composition.
    EXPECT_TRUE(this->SetRegion());
}

class FramesLook : public testing::Test
{
protected:
    ViewColors colors;
    CUIXVisualManager* vm = CUIXVisualManager::GetInstance();
};

// A plain CWnd is not a library frame, so it is refused and left without a region; a NULL window
// is refused too.
TEST_F(FramesLook, OtherWindowsGetNoRegion)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP | WS_VISIBLE, CRect(500, 400, 600, 500),
                             NULL, 0));
    EXPECT_FALSE(vm->OnSetWindowRegion(&wnd, CSize(100, 100)));
    EXPECT_FALSE(Region(&wnd).Has());
    EXPECT_FALSE(vm->OnSetWindowRegion(NULL, CSize(100, 100)));
    wnd.DestroyWindow();
}

// Most of these hooks get a NULL window, so the base versions must answer without touching it.
TEST_F(FramesLook, NonClientHooksLeftToTheSystem)
{
    CObList buttons;
    EXPECT_FALSE(vm->IsOwnerDrawCaption());
    EXPECT_FALSE(vm->OnNcPaint(NULL, buttons, CRect(0, 0, 10, 10)));
    EXPECT_FALSE(vm->OnNcActivate(NULL, TRUE));
    EXPECT_EQ(CSize(0, 0), vm->GetNcBtnSize(TRUE));
    EXPECT_FALSE(vm->OnUpdateNcButtons(NULL, buttons, CRect(0, 0, 10, 10)));
    // Returns nothing to check; the call only has to get through with a NULL window.
    vm->OnActivateApp(NULL, TRUE);
    EXPECT_FALSE(vm->IsRibbon2010Look());
    EXPECT_FALSE(vm->ReservedOption313());
    // Compares addresses: the look must hand out the shared bold font itself, not a copy.
    EXPECT_EQ(&g_uixGlobalData.fontBold, vm->GetRibbonFont());
    EXPECT_EQ(TestColors::kWindowText, vm->GetRibbonLabelTextColor(TRUE, TRUE));
}

TEST_F(FramesLook, DialogFillAndSizeGrip)
{
    Canvas canvas(30, 20);
    EXPECT_EQ(&g_uixGlobalData.brushBarFace, vm->GetDialogBackgroundBrush(NULL));
    EXPECT_TRUE(vm->OnFillDialog(&canvas.dc, NULL, CRect(0, 0, 30, 20)));
    ExpectFill(canvas, CRect(0, 0, 30, 20), TestColors::kBarFace);

    // The grip is the status bar's: the Marlett "o" at the bottom-right, "x" in a right-to-left application.
    for (BOOL bRTL : {FALSE, TRUE}) {
        ScopedGlobal<BOOL> rtl(g_uixGlobalData.isRightToLeft, bRTL);
        // Made anew for each direction, so exactly one recorded call is expected each time.
        RecordingDC dc(canvas.dc.GetSafeHdc());
        vm->OnDrawDialogSizeBox(&dc, NULL, CRect(10, 5, 30, 20));
        ASSERT_EQ(1u, dc.calls.size());
        EXPECT_EQ(CString(bRTL ? _T("x") : _T("o")), dc.calls[0].text);
        // The text is placed at the rectangle's right and bottom, (30,20) for CRect(10, 5, 30,
        // 20), not at its top-left.
        EXPECT_EQ(CPoint(30, 20), dc.calls[0].point);
        EXPECT_EQ((HFONT)g_uixGlobalData.fontMarlett.GetSafeHandle(), dc.calls[0].font);
    }
}

// A look whose backstage is not white.
class CGreyBackstageManager : public CUIXVisualManager
{
public:
    CGreyBackstageManager() : CUIXVisualManager(TRUE) {}
    BOOL IsWhiteBackstageBackground() override { return FALSE; }
};

TEST_F(FramesLook, BackstageWhiteFaceOrWindowInHighContrast)
{
    // Used directly through its pointer in the table, so the shared manager in vm stays in use for
    // the other rows.
    CGreyBackstageManager grey;
    // High contrast wins over the look's own choice: both managers then fill with the window
    // colour. Otherwise IsWhiteBackstageBackground picks white or the bar face.
    struct Case
    {
        CUIXVisualManager* manager;
        BOOL highContrast;
        COLORREF fill;
    } cases[] = {
        {vm, FALSE, kWhite},
        {vm, TRUE, TestColors::kWindow},
        {&grey, FALSE, TestColors::kBarFace},
        {&grey, TRUE, TestColors::kWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.manager == vm) << c.highContrast);
        ScopedGlobal<BOOL> hc(g_uixGlobalData.isHighContrastWhite, c.highContrast);
        Canvas canvas(20, 20, RGB(1, 2, 3));
        c.manager->OnFillBackstageBackground(&canvas.dc, NULL, CRect(0, 0, 20, 20));
        ExpectFill(canvas, CRect(0, 0, 20, 20), c.fill);
    }
    EXPECT_TRUE(vm->IsWhiteBackstageBackground());
}

TEST_F(FramesLook, NavigationCaptionShadowFillAndDarkTopLine)
{
    COLORREF clrLine = 0;
    EXPECT_EQ(&vm->barShadowBrush, vm->GetNavigationBrush(NULL, &clrLine));
    EXPECT_EQ(TestColors::kBarDarkShadow, clrLine);
    // The line colour is an optional output: NULL is accepted and the brush is the same.
    EXPECT_EQ(&vm->barShadowBrush, vm->GetNavigationBrush(NULL, NULL));
    Canvas canvas(30, 12);
    vm->OnDrawNavigationCaption(&canvas.dc, NULL, CRect(0, 0, 30, 12));
    // Bottom edges are exclusive, so the two checks cover the whole canvas without overlap: row 0
    // is the dark line, rows 1 to 11 the shadow fill.
    ExpectFill(canvas, CRect(0, 0, 30, 1), TestColors::kBarDarkShadow);
    ExpectFill(canvas, CRect(0, 1, 30, 12), TestColors::kBarShadow);
}

} // namespace

} // namespace vm_frames_test
