// Smart-docking guides over a real dock site: a floating pane dragged by real input in smart mode shows the side
// markers its alignment allows and the central group over the pane under the cursor; the hit test, the placement
// window, Esc, a change of look, and the markers' places, shapes and looks in styles 1 to 4.
#include "pane_testing.h"

#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXDockManager.h"
#include "UIXGlobalData.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXSDCentralGroup.h"
#include "UIXSmartDockingManager.h"
#include "UIXSmartDockingMarker.h"
#include "UIXSmartDockingParams.h"
#include "UIXVisualManager2007.h"
#include "canvas_testing.h"
#include "uilib_res.h"

#include <algorithm>
#include <vector>

namespace {

BOOL IsShown(CUIXSmartDockingMarker* pMarker)
{
    return pMarker != NULL && pMarker->GetMarkerWnd().GetSafeHwnd() != NULL &&
           pMarker->GetMarkerWnd().IsWindowVisible();
}

// The alpha of every per-pixel-alpha update, recorded in place of the bound entry.
std::vector<BYTE> g_layeredAlphas;
BOOL WINAPI RecordUpdateLayeredWindow(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION* pBlend, DWORD)
{
    if (pBlend != NULL)
        g_layeredAlphas.push_back(pBlend->SourceConstantAlpha);
    return TRUE;
}

// Opens the marker window's drawing for a pixel test.
class CMarkerWndProbe : public CUIXMarkerBmpWnd
{
public:
    void DrawInto(CDC* pDC, const CRect& rect) { Draw(pDC, rect); }
};

// Opens the group window's pictures for a pixel test.
class CGroupWndProbe : public CUIXCentralGroupWnd
{
public:
    using CUIXCentralGroupWnd::Picture;
};

// Smart mode with a look for the test's life; the guides are built again afterwards.
class ScopedSmartMode
{
public:
    explicit ScopedSmartMode(int nLook = 0)
    {
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART, nLook);
        g_bRebuildSmartDocking = TRUE;
    }
    ~ScopedSmartMode()
    {
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_STANDARD, 0);
        CUIXDockManager::m_nSmartDockingLook = 0;
        g_bRebuildSmartDocking = TRUE;
    }
};

} // namespace

class SmartDockingTest : public PaneFixture
{
protected:
    // A pane floated at a fixed screen place, allowing the given sides.
    CTestPane& FloatingPane(UINT nID, DWORD dwAlignment)
    {
        CTestPane& pane = DockedPane(nID, CSize(150, 150));
        pane.EnableDocking(dwAlignment);
        const CRect rectFloat(700, 150, 900, 350);
        pane.SetRecentFloatingRect(rectFloat);
        EXPECT_TRUE(pane.FloatBar(rectFloat, UIX_DOCKMETHOD_DBLCLICK, TRUE));
        Pump();
        return pane;
    }
    // Presses the floating frame's caption and moves by real input to the point; the button stays down.
    void DragCaptionTo(CUIXMiniFrameWnd* pFrame, CPoint ptTarget)
    {
        CRect rect;
        pFrame->GetWindowRect(rect);
        const CPoint ptCaption(rect.left + 30, rect.top + pFrame->GetCaptionHeight() / 2 + 3);
        MoveTo(ptCaption);
        LeftButton(TRUE);
        MoveTo(ptCaption + CPoint(8, 8));
        MoveTo(ptTarget);
    }
    CUIXSmartDockingManager* Smart() { return frame.Docking().m_pSDManager; }
    // The guides built while layered windows are not bound (shaped windows instead), started for a drag of a
    // floating pane; they are built again after the test.
    CUIXSmartDockingManager* ShapedGuidesOfADrag()
    {
        CTestPane& pane = FloatingPane(100, CBRS_ALIGN_ANY);
        const auto saved = g_uixGlobalData.pfnUpdateLayeredWindow;
        g_uixGlobalData.pfnUpdateLayeredWindow = NULL;
        g_bRebuildSmartDocking = TRUE;
        CUIXSmartDockingManager* pSmart = frame.Docking().GetSmartDockingManager();
        g_uixGlobalData.pfnUpdateLayeredWindow = saved;
        pSmart->SetFrameRect(frame.Docking().GetOuterEdgeBounds());
        pSmart->BeginDrag(pane.GetParentMiniFrame());
        return pSmart;
    }
    // Floats a pane allowing the given sides and drags its frame by real input to the right of the dock site's
    // middle; the button stays down. NULL when the pane did not float.
    CUIXMiniFrameWnd* DragOverTheSite(DWORD dwAlignment)
    {
        CUIXMiniFrameWnd* pFrame = FloatingPane(100, dwAlignment).GetParentMiniFrame();
        if (pFrame == NULL)
            return NULL;
        CRect rectClient;
        frame.GetClientRect(rectClient);
        frame.ClientToScreen(rectClient);
        DragCaptionTo(pFrame, rectClient.CenterPoint() + CPoint(150, 0));
        return pFrame;
    }
    // Esc goes to the frame, which cancels the drag on the mini frame; then the button is let go.
    void CancelDrag(CUIXMiniFrameWnd* pFrame)
    {
        frame.SetActiveWindow();
        MSG msg = {frame.GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0};
        frame.PreTranslateMessage(&msg);
        Pump();
        EXPECT_FALSE(pFrame->IsMoving());
        LeftButton(FALSE);
        Smart()->EndDrag();
    }
    void CheckSideMarkersOfADrag(DWORD dwAlignment, const BOOL (&shown)[4]);
    void DropOnTheMiddleMarker(BOOL bFromDocked, BOOL bMulti, BOOL bTabbedTarget = FALSE);
};

// Drags a pane allowing the given sides over the dock site by real input: the side markers it may use show.
void SmartDockingTest::CheckSideMarkersOfADrag(DWORD dwAlignment, const BOOL (&shown)[4])
{
    ScopedSmartMode smart;
    CUIXMiniFrameWnd* pFrame = DragOverTheSite(dwAlignment);
    ASSERT_TRUE(pFrame != NULL);
    ASSERT_TRUE(Smart() != NULL);
    EXPECT_TRUE(Smart()->IsStarted());
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(shown[i], IsShown(Smart()->GetMarker(i))) << "marker " << i;
    CancelDrag(pFrame);
}

TEST_F(SmartDockingTest, ADragOfAPaneDockingLeftOrRightShowsOnlyMarkersZeroAndOne)
{
    CheckSideMarkersOfADrag(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT, {TRUE, TRUE, FALSE, FALSE});
}

TEST_F(SmartDockingTest, ADragOfAPaneDockingAnywhereShowsAllFourSideMarkers)
{
    CheckSideMarkersOfADrag(CBRS_ALIGN_ANY, {TRUE, TRUE, TRUE, TRUE});
}

TEST_F(SmartDockingTest, TheCentralGroupOverAPaneWinsOverASideMarkerAndItsHiddenMiddleIsNeitherTestedNorCleared)
{
    ScopedSmartMode smart(1);
    CTestPane& pane = FloatingPane(100, CBRS_ALIGN_ANY);
    CUIXSmartDockingManager* pSmart = frame.Docking().GetSmartDockingManager();
    ASSERT_TRUE(pSmart->IsCreated());
    pSmart->SetFrameRect(frame.Docking().GetOuterEdgeBounds());
    pSmart->BeginDrag(pane.GetParentMiniFrame());
    CUIXSmartDockingMarker* pLeft = pSmart->GetMarker(0);
    CRect rectLeft;
    pLeft->GetMarkerWnd().GetWindowRect(rectLeft);
    // The group centred on the left marker: its own left marker lies under the same point.
    const CPoint ptLeft = rectLeft.CenterPoint();
    pSmart->PlaceCentralGroup(CRect(ptLeft.x - 10, ptLeft.y - 10, ptLeft.x + 10, ptLeft.y + 10), TRUE, CBRS_ALIGN_ANY);
    pSmart->ShowCentralGroup(TRUE, CBRS_ALIGN_ANY);
    Pump();
    CRect rectGroup;
    pSmart->GetCentralGroup()->GetWindowRect(rectGroup);
    // The central left marker spans the group's first 31 columns; the side marker starts 29 columns in.
    const CPoint ptCentralLeft(rectGroup.left + 30, rectGroup.CenterPoint().y);
    ASSERT_TRUE(rectLeft.PtInRect(ptCentralLeft));
    EXPECT_EQ(4, pSmart->HitTestMarkers(ptCentralLeft));
    EXPECT_FALSE(pLeft->IsHighlighted());
    // Over the middle marker: 8 while it shows; once hidden, the point hits nothing and 8 keeps its highlight.
    EXPECT_EQ(8, pSmart->HitTestMarkers(rectGroup.CenterPoint()));
    pSmart->PlaceCentralGroup(CRect(ptLeft.x - 10, ptLeft.y - 10, ptLeft.x + 10, ptLeft.y + 10), FALSE,
                              CBRS_ALIGN_ANY);
    EXPECT_FALSE(pSmart->GetCentralGroup()->IsMiddleMarkerVisible());
    pSmart->GetMarker(8)->Highlight(TRUE);
    EXPECT_NE(8, pSmart->HitTestMarkers(rectGroup.CenterPoint()));
    EXPECT_TRUE(pSmart->GetMarker(8)->IsHighlighted());
    pSmart->EndDrag();
}

TEST_F(SmartDockingTest, ThePlacementShowsOnlyWithAHighlightedMarkerTranslucentOrInvertedAndAsAPaneWithATab)
{
    ScopedSmartMode smart(1);
    CTestPane& pane = FloatingPane(100, CBRS_ALIGN_ANY);
    CUIXSmartDockingManager* pSmart = frame.Docking().GetSmartDockingManager();
    pSmart->SetFrameRect(frame.Docking().GetOuterEdgeBounds());
    pSmart->BeginDrag(pane.GetParentMiniFrame());
    CUIXSDPlaceMarkerWnd& placement = pSmart->GetPlacementWnd();
    const CRect rectPlace(100, 100, 300, 250);
    pSmart->ShowPlacement(rectPlace);
    EXPECT_FALSE(placement.IsWindowVisible());
    CRect rectLeft;
    pSmart->GetMarker(0)->GetMarkerWnd().GetWindowRect(rectLeft);
    ASSERT_EQ(0, pSmart->HitTestMarkers(rectLeft.CenterPoint()));
    pSmart->ShowPlacement(rectPlace);
    EXPECT_TRUE(placement.IsWindowVisible());
    CRect rectShown;
    placement.GetWindowRect(rectShown);
    EXPECT_EQ(rectPlace, rectShown);
    if (placement.IsLayered()) {
        BYTE nAlpha = 0;
        DWORD dwFlags = 0;
        COLORREF key = 0;
        ASSERT_TRUE(::GetLayeredWindowAttributes(placement.GetSafeHwnd(), &key, &nAlpha, &dwFlags));
        EXPECT_EQ(100, nAlpha);
    }
    // The pane-with-tab shape stays when the side markers hide.
    pSmart->ShowTabbedPlacement(CRect(100, 100, 300, 250), 10, 40, 18);
    EXPECT_TRUE(placement.IsTabbedShape());
    placement.GetWindowRect(rectShown);
    EXPECT_EQ(CRect(100, 100, 300, 268), rectShown);
    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(ERROR, ::GetWindowRgn(placement.GetSafeHwnd(), (HRGN)rgn.GetSafeHandle()));
    EXPECT_TRUE(rgn.PtInRegion(15, 160));   // the tab
    EXPECT_FALSE(rgn.PtInRegion(100, 160)); // beside the tab
    pSmart->ShowMarkers(FALSE);
    EXPECT_TRUE(placement.IsWindowVisible());
    pSmart->EndDrag();
    EXPECT_FALSE(placement.IsWindowVisible());

    // At 8 bits per pixel the placement is no layered window: it inverts the screen under it.
    const int nBits = g_uixGlobalData.bitsPerPixel;
    g_uixGlobalData.bitsPerPixel = 8;
    CUIXSDPlaceMarkerWnd inverted;
    ASSERT_TRUE(inverted.Create(&frame));
    EXPECT_FALSE(inverted.IsLayered());
    g_uixGlobalData.bitsPerPixel = nBits;
}

TEST_F(SmartDockingTest, ANewVisualManagerRebuildsTheGuidesBeforeTheNextDrag)
{
    ScopedSmartMode smart(1);
    CUIXSmartDockingManager* pFirst = frame.Docking().GetSmartDockingManager();
    EXPECT_FALSE(g_bRebuildSmartDocking);
    EXPECT_EQ(pFirst, frame.Docking().GetSmartDockingManager());
    {
        ScopedRecordingLook look;
        EXPECT_TRUE(g_bRebuildSmartDocking);
        CUIXSmartDockingManager* pRebuilt = frame.Docking().GetSmartDockingManager();
        EXPECT_FALSE(g_bRebuildSmartDocking);
        EXPECT_TRUE(pRebuilt->IsCreated());
    }
    g_uixGlobalData.UpdateSysColors();
    EXPECT_TRUE(g_bRebuildSmartDocking);
}

TEST_F(SmartDockingTest, StyleOneMarkersSitSixteenPixelsInsideWithAnEightyEightPixelGroupAndFrameOnlyHighlights)
{
    ScopedSmartMode smart(1);
    CUIXSmartDockingManager* pSmart = frame.Docking().GetSmartDockingManager();
    ASSERT_EQ(1, CUIXSmartDockingMarker::GetMarkerStyle());
    const CRect rectFrame(50, 60, 650, 460);
    pSmart->SetFrameRect(CRect(0, 0, 0, 0));
    CRect rectBounds = rectFrame;
    frame.ScreenToClient(rectBounds);
    pSmart->SetFrameRect(rectBounds);
    pSmart->BeginDrag(&frame);
    struct Case
    {
        int marker;
        CSize size;
        CPoint topLeft;
    } cases[] = {{0, CSize(31, 29), CPoint(66, 246)},
                 {1, CSize(31, 29), CPoint(650 - 31 - 16, 246)},
                 {2, CSize(29, 31), CPoint(350 - 14, 76)},
                 {3, CSize(29, 31), CPoint(350 - 14, 460 - 31 - 16)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        CRect rect;
        pSmart->GetMarker(c.marker)->GetMarkerWnd().GetWindowRect(rect);
        EXPECT_EQ(c.size, rect.Size());
        EXPECT_EQ(c.topLeft, rect.TopLeft());
    }
    CRect rectGroup;
    pSmart->GetCentralGroup()->GetWindowRect(rectGroup);
    EXPECT_EQ(CSize(88, 88), rectGroup.Size());
    EXPECT_EQ(9, CUIXSmartDockingParams::Get().centralGroupInset);

    // A highlight changes the frame colour only: the picture inside stays the faded one.
    CUIXSmartDockingMarker* pLeft = pSmart->GetMarker(0);
    CMarkerWndProbe& wnd = static_cast<CMarkerWndProbe&>(pLeft->GetMarkerWnd());
    Canvas normal(31, 29), lit(31, 29);
    wnd.DrawInto(&normal.dc, CRect(0, 0, 31, 29));
    pLeft->Highlight(TRUE);
    wnd.DrawInto(&lit.dc, CRect(0, 0, 31, 29));
    EXPECT_EQ(CUIXMarkerBmpWnd::kHighlightFrameColor, lit.At(0, 0));
    EXPECT_NE(CUIXMarkerBmpWnd::kHighlightFrameColor, normal.At(0, 0));
    int nChangedInside = 0;
    for (int y = 3; y < 26; y++)
        for (int x = 3; x < 28; x++)
            nChangedInside += normal.At(x, y) != lit.At(x, y);
    EXPECT_EQ(0, nChangedInside);
    EXPECT_EQ(pLeft->GetImage().GetFadedImageWell(), wnd.GetBitmap());
    pSmart->EndDrag();
}

TEST_F(SmartDockingTest, WithoutLayeredWindowsTheMarkersAreShapedWindowsHitByTheirShape)
{
    ScopedSmartMode smart(1);
    CUIXSmartDockingManager* pSmart = ShapedGuidesOfADrag();
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        CUIXMarkerBmpWnd& wnd = pSmart->GetMarker(i)->GetMarkerWnd();
        EXPECT_EQ(0u, wnd.GetExStyle() & WS_EX_LAYERED);
        CRgn rgn;
        rgn.CreateRectRgn(0, 0, 0, 0);
        EXPECT_NE(ERROR, ::GetWindowRgn(wnd.GetSafeHwnd(), (HRGN)rgn.GetSafeHandle()));
        CRect rect;
        wnd.GetWindowRect(rect);
        EXPECT_EQ(i, pSmart->HitTestMarkers(rect.CenterPoint()));
        EXPECT_TRUE(pSmart->GetMarker(i)->IsHighlighted());
        EXPECT_EQ(-1, pSmart->HitTestMarkers(rect.BottomRight() + CPoint(2, 2)));
    }
    pSmart->EndDrag();
}

TEST_F(SmartDockingTest, AShapedCentralGroupOnTheScreenFollowsEveryHighlightChange)
{
    ScopedSmartMode smart(1);
    CUIXSmartDockingManager* pSmart = ShapedGuidesOfADrag();
    pSmart->PlaceCentralGroup(CRect(300, 300, 400, 400), TRUE, CBRS_ALIGN_ANY);
    pSmart->ShowCentralGroup(TRUE, CBRS_ALIGN_ANY);
    Pump();
    CUIXSDCentralGroup* pGroup = pSmart->GetCentralGroup();
    CUIXCentralGroupWnd& wnd = pGroup->GetWnd();
    ASSERT_TRUE(wnd.IsWindowVisible());
    CRect rectClient;
    wnd.GetClientRect(rectClient);
    CRgn shape;
    shape.CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(ERROR, ::GetWindowRgn(wnd.GetSafeHwnd(), (HRGN)shape.GetSafeHandle()));
    // Each highlight in turn, back and forth: what the window shows is a fresh drawing of the present state.
    for (int nHighlighted : {4, -1, 8, 5, 4, -1}) {
        SCOPED_TRACE(nHighlighted);
        for (int i = 4; i <= 8; i++)
            pSmart->GetMarker(i)->Highlight(i == nHighlighted);
        Canvas shown(rectClient.Width(), rectClient.Height()), fresh(rectClient.Width(), rectClient.Height());
        {
            CClientDC dc(&wnd);
            shown.dc.BitBlt(0, 0, rectClient.Width(), rectClient.Height(), &dc, 0, 0, SRCCOPY);
        }
        pGroup->Draw(&fresh.dc, &wnd.backgroundBrush, &wnd.borderBrush, rectClient);
        int nDifferent = 0;
        for (int y = 0; y < rectClient.Height(); y++)
            for (int x = 0; x < rectClient.Width(); x++)
                nDifferent += shape.PtInRegion(x, y) && shown.At(x, y) != fresh.At(x, y);
        EXPECT_EQ(0, nDifferent);
    }
    pSmart->EndDrag();
}

TEST_F(SmartDockingTest, TheCentralGroupShowsThePictureOfItsPresentStateAfterEveryChange)
{
    ScopedSmartMode smart(1);
    CTestPane& pane = FloatingPane(100, CBRS_ALIGN_ANY);
    CUIXSmartDockingManager* pSmart = frame.Docking().GetSmartDockingManager();
    pSmart->SetFrameRect(frame.Docking().GetOuterEdgeBounds());
    pSmart->BeginDrag(pane.GetParentMiniFrame());
    CUIXSDCentralGroup* pGroup = pSmart->GetCentralGroup();
    CGroupWndProbe& wnd = static_cast<CGroupWndProbe&>(pGroup->GetWnd());
    CRect rectClient;
    wnd.GetClientRect(rectClient);
    // Each state in turn, some of them again: the picture shown is always the one a fresh drawing gives.
    struct Step
    {
        int highlighted;
        BOOL middle;
        BOOL topShown;
    } steps[] = {{-1, TRUE, TRUE}, {4, TRUE, TRUE}, {-1, TRUE, TRUE}, {8, TRUE, TRUE},
                 {4, TRUE, FALSE}, {-1, FALSE, TRUE}, {4, TRUE, TRUE}, {8, TRUE, TRUE}};
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.highlighted << " " << step.middle << " " << step.topShown);
        pGroup->AdjustPos(CRect(300, 300, 400, 400), step.middle ? 1 : 0);
        pGroup->SetMarkerVisible(6, step.topShown, TRUE);
        for (int i = 4; i <= 8; i++)
            pSmart->GetMarker(i)->Highlight(i == step.highlighted);
        HBITMAP hPicture = wnd.Picture(FALSE);
        ASSERT_TRUE(hPicture != NULL);
        Canvas shown(rectClient.Width(), rectClient.Height()), fresh(rectClient.Width(), rectClient.Height());
        CDC dcPicture;
        dcPicture.CreateCompatibleDC(NULL);
        HGDIOBJ hOld = ::SelectObject(dcPicture.GetSafeHdc(), hPicture);
        shown.dc.BitBlt(0, 0, rectClient.Width(), rectClient.Height(), &dcPicture, 0, 0, SRCCOPY);
        ::SelectObject(dcPicture.GetSafeHdc(), hOld);
        pGroup->Draw(&fresh.dc, &wnd.backgroundBrush, &wnd.borderBrush, rectClient);
        int nDifferent = 0, nHighlightFrame = 0;
        for (int y = 0; y < rectClient.Height(); y++)
            for (int x = 0; x < rectClient.Width(); x++) {
                nDifferent += shown.At(x, y) != fresh.At(x, y);
                nHighlightFrame += shown.At(x, y) == CUIXMarkerBmpWnd::kHighlightFrameColor;
            }
        EXPECT_EQ(0, nDifferent);
        EXPECT_EQ(step.highlighted != -1, nHighlightFrame > 0);
    }
    pSmart->EndDrag();
}

TEST_F(SmartDockingTest, StyleTwoSwitchesToHighlightedBitmapsDrawnWithPerPixelAlpha255And192)
{
    ScopedSmartMode smart(2);
    if (!CUIXSmartDockingMarker::LayeredWindowsAvailable())
        GTEST_SKIP() << "no layered windows bound";
    const auto saved = g_uixGlobalData.pfnUpdateLayeredWindow;
    g_uixGlobalData.pfnUpdateLayeredWindow = RecordUpdateLayeredWindow;
    CUIXSmartDockingManager* pSmart = frame.Docking().GetSmartDockingManager();
    EXPECT_EQ(2, CUIXSmartDockingMarker::GetMarkerStyle());
    CRect rectGroup;
    pSmart->GetCentralGroup()->GetWindowRect(rectGroup);
    EXPECT_EQ(CSize(110, 110), rectGroup.Size());
    CUIXSmartDockingMarker* pLeft = pSmart->GetMarker(0);
    const HBITMAP hNormal = pLeft->GetMarkerWnd().GetBitmap();
    g_layeredAlphas.clear();
    pLeft->Highlight(TRUE);
    ASSERT_FALSE(g_layeredAlphas.empty());
    EXPECT_EQ(255, g_layeredAlphas.back());
    EXPECT_NE(hNormal, pLeft->GetMarkerWnd().GetBitmap());
    pLeft->Highlight(FALSE);
    EXPECT_EQ(192, g_layeredAlphas.back());
    EXPECT_EQ(hNormal, pLeft->GetMarkerWnd().GetBitmap());
    g_uixGlobalData.pfnUpdateLayeredWindow = saved;
    frame.Docking().m_pSDManager->Destroy();
}

TEST_F(SmartDockingTest, ApplicationBitmapsSelectStyleZeroAndTheLookSelectsTheOthers)
{
    struct Case
    {
        int look;
        UINT appBitmap;
        int style;
    } cases[] = {{0, 0, 1}, {3, 0, 3}, {4, 0, 4}, {2, IDB_UIX_SD_LEFT, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        ScopedSmartMode smart(c.look);
        CUIXSmartDockingParams::Get().markerBitmapIds[0] = c.appBitmap;
        EXPECT_EQ(c.style, CUIXSmartDockingMarker::GetMarkerStyle());
        CUIXSmartDockingParams::Get().markerBitmapIds[0] = 0;
    }
}

TEST_F(SmartDockingTest, StylesThreeAndFourDrawTheCentralMarkersTwoPixelsInward)
{
    for (int nStyle : {1, 3}) {
        SCOPED_TRACE(nStyle);
        ScopedSmartMode smart(nStyle);
        CUIXSDCentralGroup group;
        group.Create(&frame);
        CUIXSDCentralGroupMarker* pLeft = static_cast<CUIXSDCentralGroupMarker*>(group.GetMarker(4));
        const int nSize = CUIXSmartDockingParams::Get().centralGroupWidth;
        Canvas canvas(nSize, nSize, RGB(255, 0, 255));
        pLeft->Draw(&canvas.dc, FALSE);
        // The first column the marker's picture reaches, on its middle row.
        const int y = pLeft->GetPosInGroup().y + pLeft->GetSize().cy / 2;
        int nFirst = -1;
        for (int x = 0; x < nSize && nFirst < 0; x++)
            if (canvas.At(x, y) != RGB(255, 0, 255))
                nFirst = x;
        EXPECT_EQ(pLeft->GetPosInGroup().x + (nStyle == 3 ? 2 : 0), nFirst);
        group.Destroy();
    }
}

// A change of look builds the guides again in the same manager: the markers' and the group's windows stay while
// their kind (colour key, per-pixel alpha, shape) does, and are made anew when it changes; either way what they
// show is what guides built fresh for the look show, on the screen too.
TEST_F(SmartDockingTest, GuidesBuiltAgainKeepTheirWindowsWhileTheirKindStaysAndShowWhatFreshGuidesShow)
{
    CTestPane& pane = FloatingPane(100, CBRS_ALIGN_ANY);
    struct Step
    {
        int look;
        BOOL layered;
        BOOL kept;
    } steps[] = {{1, TRUE, FALSE}, {1, TRUE, TRUE},  {2, TRUE, FALSE}, {3, TRUE, TRUE},
                 {1, FALSE, FALSE}, {3, FALSE, TRUE}, {1, TRUE, FALSE}};
    HWND markersBefore[5] = {};
    HWND hPlacementBefore = NULL;
    const CRect rectPane(300, 300, 460, 460);
    for (size_t nStep = 0; nStep < sizeof(steps) / sizeof(steps[0]); nStep++) {
        const Step& step = steps[nStep];
        SCOPED_TRACE(testing::Message() << "step " << nStep << ", look " << step.look);
        ScopedSmartMode smart(step.look);
        const auto saved = g_uixGlobalData.pfnUpdateLayeredWindow;
        if (!step.layered)
            g_uixGlobalData.pfnUpdateLayeredWindow = NULL;
        CUIXSmartDockingManager* pSmart = frame.Docking().GetSmartDockingManager();
        CUIXSmartDockingManager fresh;
        fresh.Create(&frame);
        g_uixGlobalData.pfnUpdateLayeredWindow = saved;
        ASSERT_TRUE(pSmart->IsCreated());

        HWND markersNow[5];
        for (int i = 0; i < 4; i++)
            markersNow[i] = pSmart->GetMarker(i)->GetMarkerWnd().GetSafeHwnd();
        markersNow[4] = pSmart->GetCentralGroup()->GetWnd().GetSafeHwnd();
        if (nStep > 0) {
            for (int i = 0; i < 5; i++)
                EXPECT_EQ(step.kept, markersNow[i] == markersBefore[i]) << "window " << i;
            EXPECT_EQ(hPlacementBefore, pSmart->GetPlacementWnd().GetSafeHwnd());
        }
        std::copy(markersNow, markersNow + 5, markersBefore);
        hPlacementBefore = pSmart->GetPlacementWnd().GetSafeHwnd();

        // Each side marker: the window's kind, size, key and shape and its picture as a fresh one's.
        for (int i = 0; i < 4; i++) {
            SCOPED_TRACE(i);
            CMarkerWndProbe& wnd = static_cast<CMarkerWndProbe&>(pSmart->GetMarker(i)->GetMarkerWnd());
            CMarkerWndProbe& freshWnd = static_cast<CMarkerWndProbe&>(fresh.GetMarker(i)->GetMarkerWnd());
            EXPECT_EQ(step.layered, (wnd.GetExStyle() & WS_EX_LAYERED) != 0);
            EXPECT_EQ(freshWnd.GetExStyle() & WS_EX_LAYERED, wnd.GetExStyle() & WS_EX_LAYERED);
            CRect rect, rectFresh;
            wnd.GetWindowRect(rect);
            freshWnd.GetWindowRect(rectFresh);
            ASSERT_EQ(rectFresh.Size(), rect.Size());
            EXPECT_EQ(fresh.GetMarker(i)->GetSize(), pSmart->GetMarker(i)->GetSize());
            COLORREF key = 0, keyFresh = 0;
            BYTE nAlpha = 0;
            DWORD dwFlags = 0, dwFlagsFresh = 0;
            const BOOL bKeyed = ::GetLayeredWindowAttributes(wnd.GetSafeHwnd(), &key, &nAlpha, &dwFlags);
            EXPECT_EQ(::GetLayeredWindowAttributes(freshWnd.GetSafeHwnd(), &keyFresh, &nAlpha, &dwFlagsFresh),
                      bKeyed);
            if (bKeyed) {
                EXPECT_EQ(dwFlagsFresh, dwFlags);
                EXPECT_EQ(keyFresh, key);
            }
            CRgn rgn, rgnFresh;
            rgn.CreateRectRgn(0, 0, 0, 0);
            rgnFresh.CreateRectRgn(0, 0, 0, 0);
            const int nType = ::GetWindowRgn(wnd.GetSafeHwnd(), (HRGN)rgn.GetSafeHandle());
            EXPECT_EQ(::GetWindowRgn(freshWnd.GetSafeHwnd(), (HRGN)rgnFresh.GetSafeHandle()), nType);
            if (nType != ERROR) {
                EXPECT_TRUE(rgn.EqualRgn(&rgnFresh));
            }
            Canvas drawn(rect.Width(), rect.Height()), drawnFresh(rect.Width(), rect.Height());
            wnd.DrawInto(&drawn.dc, CRect(CPoint(0, 0), rect.Size()));
            freshWnd.DrawInto(&drawnFresh.dc, CRect(CPoint(0, 0), rect.Size()));
            EXPECT_EQ(0, DifferentPixels(drawn, drawnFresh));
        }
        // The group: its size, state and picture as a fresh one's.
        CGroupWndProbe& group = static_cast<CGroupWndProbe&>(pSmart->GetCentralGroup()->GetWnd());
        CGroupWndProbe& groupFresh = static_cast<CGroupWndProbe&>(fresh.GetCentralGroup()->GetWnd());
        CRect rectGroup, rectGroupFresh;
        group.GetClientRect(rectGroup);
        groupFresh.GetClientRect(rectGroupFresh);
        ASSERT_EQ(rectGroupFresh.Size(), rectGroup.Size());
        EXPECT_EQ(fresh.GetCentralGroup()->GetDrawState(), pSmart->GetCentralGroup()->GetDrawState());
        EXPECT_EQ(groupFresh.GetExStyle() & WS_EX_LAYERED, group.GetExStyle() & WS_EX_LAYERED);
        {
            Canvas picture(rectGroup.Width(), rectGroup.Height()), pictureFresh(rectGroup.Width(), rectGroup.Height());
            CDC dcPicture;
            dcPicture.CreateCompatibleDC(NULL);
            HGDIOBJ hOld = ::SelectObject(dcPicture.GetSafeHdc(), group.Picture(FALSE));
            picture.dc.BitBlt(0, 0, rectGroup.Width(), rectGroup.Height(), &dcPicture, 0, 0, SRCCOPY);
            ::SelectObject(dcPicture.GetSafeHdc(), groupFresh.Picture(FALSE));
            pictureFresh.dc.BitBlt(0, 0, rectGroup.Width(), rectGroup.Height(), &dcPicture, 0, 0, SRCCOPY);
            ::SelectObject(dcPicture.GetSafeHdc(), hOld);
            EXPECT_EQ(0, DifferentPixels(picture, pictureFresh));
        }

        // A drag starts: the markers sit where fresh ones go, and shaped windows show their new pictures.
        const CRect rectSite = frame.Docking().GetOuterEdgeBounds();
        for (CUIXSmartDockingManager* pGuides : {pSmart, &fresh}) {
            pGuides->SetFrameRect(rectSite);
            pGuides->BeginDrag(pane.GetParentMiniFrame());
        }
        for (int i = 0; i < 4; i++) {
            CRect rect, rectFresh;
            pSmart->GetMarker(i)->GetMarkerWnd().GetWindowRect(rect);
            fresh.GetMarker(i)->GetMarkerWnd().GetWindowRect(rectFresh);
            EXPECT_EQ(rectFresh, rect) << "marker " << i;
            EXPECT_TRUE(IsShown(pSmart->GetMarker(i)));
        }
        fresh.EndDrag();
        pSmart->PlaceCentralGroup(rectPane, TRUE, CBRS_ALIGN_ANY);
        pSmart->ShowCentralGroup(TRUE, CBRS_ALIGN_ANY);
        Pump();
        if (!step.layered) {
            std::vector<CWnd*> shown = {&group};
            for (int i = 0; i < 4; i++)
                shown.push_back(&pSmart->GetMarker(i)->GetMarkerWnd());
            for (CWnd* pWnd : shown) {
                CRect rectClient;
                pWnd->GetClientRect(rectClient);
                CRgn shape;
                shape.CreateRectRgn(0, 0, 0, 0);
                ASSERT_NE(ERROR, ::GetWindowRgn(pWnd->GetSafeHwnd(), (HRGN)shape.GetSafeHandle()));
                Canvas screen(rectClient.Width(), rectClient.Height());
                Canvas drawn(rectClient.Width(), rectClient.Height());
                {
                    CClientDC dc(pWnd);
                    screen.dc.BitBlt(0, 0, rectClient.Width(), rectClient.Height(), &dc, 0, 0, SRCCOPY);
                }
                if (pWnd == &group) {
                    CDC dcPicture;
                    dcPicture.CreateCompatibleDC(NULL);
                    HGDIOBJ hOld = ::SelectObject(dcPicture.GetSafeHdc(), group.Picture(FALSE));
                    drawn.dc.BitBlt(0, 0, rectClient.Width(), rectClient.Height(), &dcPicture, 0, 0, SRCCOPY);
                    ::SelectObject(dcPicture.GetSafeHdc(), hOld);
                } else {
                    static_cast<CMarkerWndProbe*>(pWnd)->DrawInto(&drawn.dc, rectClient);
                }
                int nDifferent = 0;
                for (int y = 0; y < rectClient.Height(); y++)
                    for (int x = 0; x < rectClient.Width(); x++)
                        nDifferent += shape.PtInRegion(x, y) && screen.At(x, y) != drawn.At(x, y);
                EXPECT_EQ(0, nDifferent) << (pWnd == &group ? "group" : "marker");
            }
            CString strName;
            strName.Format(_T("smart_rebuilt_look%d_group"), step.look);
            SaveWindowShot(group, strName);
            strName.Format(_T("smart_rebuilt_look%d_left"), step.look);
            SaveWindowShot(pSmart->GetMarker(0)->GetMarkerWnd(), strName);
        }
        pSmart->EndDrag();
    }
}

// A pane dragged by real input over a docked pane (or tabbed panes) and released on the central group's middle
// marker joins it as a tab: floating alone or with others, or docked when the drag began. On the way the cursor
// crosses the target's caption, whose tab placeholder hides the held pane while it shows.
void SmartDockingTest::DropOnTheMiddleMarker(BOOL bFromDocked, BOOL bMulti, BOOL bTabbedTarget)
{
    ScopedSmartMode smart;
    CUIXDockingControlBar* pTabbed = bTabbedTarget ? TabbedPair(102, 103, CSize(220, 150)) : NULL;
    CUIXDockingControlBar& docked = pTabbed != NULL ? *pTabbed : DockedPane(100, CSize(220, 150));
    CTestPane& pane = DockedPane(101, CSize(160, 150), CBRS_ALIGN_RIGHT);
    for (CUIXDockingControlBar* pPane : {&docked, static_cast<CUIXDockingControlBar*>(&pane)})
        pPane->SetBarStyle(bMulti ? pPane->GetBarStyle() | CBRS_FLOAT_MULTI : pPane->GetBarStyle() & ~CBRS_FLOAT_MULTI);
    CRect rectStart;
    pane.GetWindowRect(rectStart);
    if (!bFromDocked) {
        const CRect rectFloat(700, 150, 900, 350);
        ASSERT_TRUE(pane.FloatBar(rectFloat, UIX_DOCKMETHOD_DBLCLICK, TRUE));
        Pump();
        pane.GetParentMiniFrame()->GetWindowRect(rectStart);
    }
    const CPoint ptCaption(rectStart.left + 30, rectStart.top + 8);
    MoveTo(ptCaption);
    LeftButton(TRUE);
    MoveTo(ptCaption + CPoint(-8, 8));
    MoveTo(ptCaption + CPoint(-30, 20));
    CRect rectDocked;
    docked.GetWindowRect(rectDocked);
    MoveTo(CPoint(rectDocked.CenterPoint().x, rectDocked.top + 6));
    MoveTo(rectDocked.CenterPoint());
    ASSERT_TRUE(Smart() != NULL && Smart()->IsStarted());
    CUIXSDCentralGroup* pGroup = Smart()->GetCentralGroup();
    ASSERT_TRUE(pGroup != NULL);
    ASSERT_TRUE(PumpUntil([&] { return pGroup->IsMiddleMarkerVisible() != FALSE; }, 2000))
        << "the central group over the pane";
    CRect rectGroup;
    pGroup->GetWindowRect(rectGroup);
    MoveTo(rectGroup.CenterPoint() + CPoint(1, 0));
    MoveTo(rectGroup.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return Smart()->highlightedMarker == 8; }, 2000));
    LeftButton(FALSE);
    EXPECT_TRUE(PumpUntil([&] { return pane.IsTabbed(); }, 2000)) << "the pane stayed floating";
    EXPECT_EQ(pTabbed != NULL ? pTabbed : static_cast<CUIXDockingControlBar*>(docked.GetParentTabbedBar()),
              static_cast<CUIXDockingControlBar*>(pane.GetParentTabbedBar()));
    EXPECT_TRUE(pane.GetParentMiniFrame() == NULL);
    EXPECT_FALSE(Smart()->IsStarted());
}

TEST_F(SmartDockingTest, AFloatingPaneReleasedOnTheMiddleMarkerBecomesATab)
{
    DropOnTheMiddleMarker(FALSE, FALSE);
}

TEST_F(SmartDockingTest, ADockedMultiFramePaneDraggedOutAndReleasedOnTheMiddleMarkerBecomesATab)
{
    DropOnTheMiddleMarker(TRUE, TRUE);
}

TEST_F(SmartDockingTest, AFloatingPaneReleasedOnTheMiddleMarkerOverTabsBecomesOneMore)
{
    DropOnTheMiddleMarker(FALSE, FALSE, TRUE);
}

// Released over the caption of tabbed panes while the tab placeholder shows, the pane becomes their last tab and
// the placeholder goes.
TEST_F(SmartDockingTest, AFloatingPaneReleasedOnTheCaptionOfTabsBecomesTheirLastTab)
{
    ScopedSmartMode smart;
    CUIXDockingControlBar* pTabbed = TabbedPair(102, 103, CSize(220, 150));
    ASSERT_TRUE(pTabbed != NULL);
    CTestPane& pane = FloatingPane(101, CBRS_ALIGN_ANY);
    CRect rectStart;
    pane.GetParentMiniFrame()->GetWindowRect(rectStart);
    const CPoint ptCaption(rectStart.left + 30, rectStart.top + 8);
    MoveTo(ptCaption);
    LeftButton(TRUE);
    MoveTo(ptCaption + CPoint(-8, 8));
    CRect rectTabbed;
    pTabbed->GetWindowRect(rectTabbed);
    MoveTo(CPoint(rectTabbed.CenterPoint().x, rectTabbed.top + 6));
    MoveTo(CPoint(rectTabbed.CenterPoint().x + 2, rectTabbed.top + 6));
    CUIXBaseTabWnd* pTabWnd = static_cast<CUIXBaseTabbedBar*>(pTabbed)->GetTabWnd();
    ASSERT_TRUE(PumpUntil([&] { return pTabWnd->GetTabsNum() == 3; }, 2000)) << "the placeholder tab";
    LeftButton(FALSE);
    EXPECT_TRUE(PumpUntil([&] { return pane.IsTabbed(); }, 2000)) << "the pane stayed floating";
    EXPECT_EQ(3, pTabWnd->GetTabsNum());
    EXPECT_EQ(pane.GetSafeHwnd(), pTabWnd->GetTabWnd(2)->GetSafeHwnd());
    EXPECT_TRUE(pane.IsWindowVisible());
}

// A pane that may float with others, dragged onto the caption of another such floating frame, is offered that
// frame's pane as a tab target: the guides hide, the tab outline shows over the target and the frame stays still;
// released there it joins the target as a tab in the target's frame. The drag is given as the mouse messages of a
// user's drag.
TEST_F(SmartDockingTest, AFloatingPaneReleasedOnAnotherFloatingFramesCaptionBecomesItsTab)
{
    ScopedSmartMode smart;
    const CRect rectPlaces[] = {CRect(700, 120, 900, 320), CRect(720, 420, 920, 620)};
    CTestPane* floated[2] = {};
    for (int i = 0; i < 2; i++) {
        panes.emplace_back(new CTestPane);
        floated[i] = panes.back().get();
        ASSERT_TRUE(floated[i]->CreateIn(&frame, 110 + i, CSize(150, 150), UIX_DEFAULT_PANE_STYLE,
                                         WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT | CBRS_FLOAT_MULTI));
        floated[i]->SetRecentFloatingRect(rectPlaces[i]);
        ASSERT_TRUE(floated[i]->FloatBar(rectPlaces[i], UIX_DOCKMETHOD_DBLCLICK, TRUE));
    }
    Pump();
    CTestPane& target = *floated[0];
    CTestPane& pane = *floated[1];
    CUIXMiniFrameWnd* pTargetFrame = target.GetParentMiniFrame();
    CUIXMiniFrameWnd* pFrame = pane.GetParentMiniFrame();
    ASSERT_TRUE(pTargetFrame != NULL && pFrame != NULL && pTargetFrame != pFrame);
    const HWND hFrame = pFrame->GetSafeHwnd();

    CRect rectStart, rectTarget;
    pFrame->GetWindowRect(rectStart);
    pTargetFrame->GetWindowRect(rectTarget);
    const CPoint ptCaption(rectStart.left + 30, rectStart.top + pFrame->GetCaptionHeight() / 2 + 3);
    const CPoint ptTargetCaption(rectTarget.left + 40, rectTarget.top + pTargetFrame->GetCaptionHeight() / 2 + 3);
    MouseAt(hFrame, WM_LBUTTONDOWN, ptCaption, MK_LBUTTON);
    MouseAt(hFrame, WM_MOUSEMOVE, ptCaption + CPoint(-8, 8), MK_LBUTTON);
    MouseAt(hFrame, WM_MOUSEMOVE, ptCaption + CPoint(-20, -60), MK_LBUTTON);
    ASSERT_TRUE(Smart() != NULL && Smart()->IsStarted());
    CRect rectBefore;
    pFrame->GetWindowRect(rectBefore);
    MouseAt(hFrame, WM_MOUSEMOVE, ptTargetCaption, MK_LBUTTON);
    EXPECT_EQ(&target, pane.GetDragFrame().placeholderHost) << "the target's tab outline";
    EXPECT_NE(-1, pane.GetDragFrame().placeholderTabIndex);
    EXPECT_FALSE(Smart()->AreSideMarkersShown());
    CRect rectAfter;
    pFrame->GetWindowRect(rectAfter);
    EXPECT_EQ(rectBefore, rectAfter) << "the frame moved over a tab target";

    // Off the caption, inside the target's pane, it is no tab target any more.
    MouseAt(hFrame, WM_MOUSEMOVE, rectTarget.CenterPoint() + CPoint(0, 40), MK_LBUTTON);
    EXPECT_EQ(-1, pane.GetDragFrame().placeholderTabIndex);
    MouseAt(hFrame, WM_MOUSEMOVE, ptTargetCaption, MK_LBUTTON);
    MouseAt(hFrame, WM_LBUTTONUP, ptTargetCaption, 0);
    Pump();
    EXPECT_TRUE(pane.IsTabbed());
    EXPECT_TRUE(target.IsTabbed());
    EXPECT_EQ(target.GetParentTabbedBar(), pane.GetParentTabbedBar());
    EXPECT_TRUE(pane.GetParentMiniFrame(TRUE) != NULL);
    EXPECT_FALSE(Smart()->IsStarted());
    EXPECT_TRUE(::GetCapture() == NULL);
}

// A floating pane of an MDI frame dragged over the documents gets the central group; with the documents shown as
// tabs its middle marker makes the pane a tabbed document on release and the floating frame goes; without tabs
// there is no middle marker and the pane stays floating. The drag is given as the mouse messages of a user's drag.
TEST(SmartDockingMDI, APaneReleasedOnTheMiddleMarkerOverTabbedDocumentsBecomesATabbedDocument)
{
    ScopedSmartMode smart;
    for (const BOOL bTabs : {TRUE, FALSE}) {
        SCOPED_TRACE(bTabs ? "document tabs" : "no document tabs");
        class CTestMDIFrame : public CUIXMDIFrameWnd
        {
        public:
            void PostNcDestroy() override {}
        } mdiFrame;
        ASSERT_TRUE(mdiFrame.Create(NULL, _T("MDI"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 840, 600)));
        ASSERT_TRUE(mdiFrame.GetDockManager()->EnableDocking(CBRS_ALIGN_ANY));
        if (bTabs)
            mdiFrame.GetClientArea().EnablePlainTabs(TRUE, UIX_MDI_TAB_PARAMS());
        mdiFrame.EnableTabbedDocumentConversion(TRUE);
        CUIXMDIChildWnd* pDocument = new CUIXMDIChildWnd;
        ASSERT_TRUE(pDocument->Create(NULL, _T("Document"), WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                      CRect(10, 10, 310, 210), &mdiFrame));
        mdiFrame.RecalcLayout();
        Pump();
        CTestPane pane;
        ASSERT_TRUE(pane.CreateIn(&mdiFrame, 310, CSize(150, 150)));
        pane.SetWindowText(_T("Output"));
        const CRect rectFloat(860, 150, 1060, 350);
        pane.SetRecentFloatingRect(rectFloat);
        ASSERT_TRUE(pane.FloatBar(rectFloat, UIX_DOCKMETHOD_DBLCLICK, TRUE));
        Pump();
        CUIXMiniFrameWnd* pFrame = pane.GetParentMiniFrame();
        ASSERT_TRUE(pFrame != NULL);
        const HWND hFrame = pFrame->GetSafeHwnd();

        CRect rectStart;
        pFrame->GetWindowRect(rectStart);
        const CPoint ptCaption(rectStart.left + 30, rectStart.top + pFrame->GetCaptionHeight() / 2 + 3);
        MouseAt(hFrame, WM_LBUTTONDOWN, ptCaption, MK_LBUTTON);
        MouseAt(hFrame, WM_MOUSEMOVE, ptCaption + CPoint(-8, 8), MK_LBUTTON);
        CRect rectDocuments;
        mdiFrame.GetClientArea().GetWindowRect(rectDocuments);
        MouseAt(hFrame, WM_MOUSEMOVE, rectDocuments.CenterPoint() + CPoint(60, 40), MK_LBUTTON);
        CUIXSmartDockingManager* pSmart = mdiFrame.GetDockManager()->m_pSDManager;
        ASSERT_TRUE(pSmart != NULL && pSmart->IsStarted());
        CUIXSDCentralGroup* pGroup = pSmart->GetCentralGroup();
        ASSERT_TRUE(pGroup != NULL);
        EXPECT_TRUE(pSmart->IsCentralGroupShown());
        EXPECT_EQ(bTabs, pGroup->IsMiddleMarkerVisible() != FALSE);
        CRect rectGroup;
        pGroup->GetWindowRect(rectGroup);
        MouseAt(hFrame, WM_MOUSEMOVE, rectGroup.CenterPoint(), MK_LBUTTON);
        EXPECT_EQ(bTabs ? (int)UIX_SDMARKER_MIDDLE : -1, pSmart->highlightedMarker);
        MouseAt(hFrame, WM_LBUTTONUP, rectGroup.CenterPoint(), 0);
        Pump();

        EXPECT_FALSE(pSmart->IsStarted());
        EXPECT_TRUE(::GetCapture() == NULL);
        EXPECT_EQ(bTabs, pane.IsMDITabbed());
        CUIXMDIChildWnd* pTabbed = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pane.GetParent());
        EXPECT_EQ(bTabs, pTabbed != NULL);
        EXPECT_EQ(!bTabs, pane.GetParentMiniFrame() != NULL);
        EXPECT_EQ(!bTabs, ::IsWindow(hFrame) != FALSE) << "the floating frame";
        if (pTabbed != NULL) {
            EXPECT_EQ(&pane, pTabbed->GetHostedPane());
            SaveWindowShot(mdiFrame, _T("smart_tabbed_document"));
            EXPECT_TRUE(mdiFrame.TabbedDocumentToControlBar(pTabbed));
            Pump();
        }
        pane.DestroyWindow();
        mdiFrame.DestroyWindow();
        Pump();
    }
}

// Under the 2007 look, on a system with layered windows, a drag by real input shows the second style's guides:
// the look chooses them, not the docking mode.
TEST_F(SmartDockingTest, TheLook2007ShowsStyleTwoGuidesInARealDrag)
{
    if (!CUIXSmartDockingMarker::LayeredWindowsAvailable())
        GTEST_SKIP() << "no layered windows bound";
    // A system that offers the guides the look asks for; the base look again afterwards.
    struct ScopedLook2007
    {
        BOOL vista = g_uixGlobalData.isVistaOrLater;
        ScopedLook2007()
        {
            g_uixGlobalData.isVistaOrLater = TRUE;
            CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2007));
        }
        ~ScopedLook2007()
        {
            CUIXVisualManager::SetManagerClass(NULL);
            g_uixGlobalData.isVistaOrLater = vista;
        }
    } look;
    ASSERT_TRUE(CUIXVisualManager::GetInstance()->IsKindOf(RUNTIME_CLASS(CUIXVisualManager2007)));
    {
        ScopedSmartMode smart;
        CUIXMiniFrameWnd* pFrame = DragOverTheSite(CBRS_ALIGN_ANY);
        ASSERT_TRUE(pFrame != NULL);
        ASSERT_TRUE(Smart() != NULL);
        EXPECT_TRUE(Smart()->IsStarted());
        EXPECT_EQ(2, CUIXSmartDockingMarker::GetMarkerStyle());
        // The second style's central group is 110 pixels square (88 in the first).
        CRect rectGroup;
        Smart()->GetCentralGroup()->GetWindowRect(rectGroup);
        EXPECT_EQ(CSize(110, 110), rectGroup.Size());
        for (int i = 0; i < 4; i++) {
            ASSERT_TRUE(IsShown(Smart()->GetMarker(i))) << "marker " << i;
            EXPECT_TRUE(Smart()->GetMarker(i)->GetMarkerWnd().GetExStyle() & WS_EX_LAYERED) << "marker " << i;
        }
        CancelDrag(pFrame);
    }
}
