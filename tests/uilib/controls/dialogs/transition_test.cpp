// The page transition manager: its ticks, its timer map, and the frames it draws from pages of solid colours.
#include "UIXPageTransitionManager.h"

#include "canvas_testing.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kGreen = RGB(0, 255, 0);

class CCountingTransition : public CUIXPageTransitionManager
{
public:
    void OnPageTransitionFinished() override { finished++; }
    int finished = 0;
};

// An owner window with pages of solid colours side by side at the same place.
class TransitionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), _T("Owner"), WS_POPUP | WS_VISIBLE,
                                   CRect(40, 40, 40 + 240, 40 + 120), NULL, 0));
        const COLORREF colors[] = {kRed, kGreen, kBlue};
        for (int i = 0; i < 3; i++) {
            brushes[i].CreateSolidBrush(colors[i]);
            LPCTSTR lpszClass = AfxRegisterWndClass(0, NULL, brushes[i]);
            ASSERT_TRUE(pages[i].CreateEx(0, lpszClass, _T(""), WS_CHILD | (i == 0 ? WS_VISIBLE : 0),
                                          CRect(20, 10, 20 + kWidth, 10 + kHeight), &owner, 100 + i));
        }
    }
    void TearDown() override
    {
        for (CWnd& page : pages)
            page.DestroyWindow();
        owner.DestroyWindow();
    }

    // The pages in index order (with two, the red and the blue one); reversed runs from the last to the first.
    BOOL Start(CCountingTransition& manager, int nEffect, BOOL bReverse, int nPages = 2)
    {
        manager.effect = nEffect;
        CArray<HWND, HWND> handles;
        for (int i = 0; i < nPages; i++)
            handles.Add(pages[nPages == 2 && i == 1 ? 2 : i].GetSafeHwnd());
        return manager.StartPageTransition(owner.GetSafeHwnd(), handles, bReverse);
    }

    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;
    CWnd owner;
    CWnd pages[3];
    CBrush brushes[3];
};

TEST_F(TransitionTest, EachEffectStepsToItsEndInTheTicksItsDurationGives)
{
    struct Case { int effect; int end; int step; int ticks; };
    // Fade: 2550 / 300 = 8 per tick; zoom: the smaller side (100) x 10 / 300 = 3; slides: one page width or
    // height x 10 / 300.
    const Case cases[] = {
        {CUIXPageTransitionManager::effectFade, 255, 8, 32},
        {CUIXPageTransitionManager::effectZoom, 100, 3, 34},
        {CUIXPageTransitionManager::effectSlide, 200, 6, 34},
        {CUIXPageTransitionManager::effectSlideVert, 100, 3, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        CCountingTransition manager;
        ASSERT_TRUE(Start(manager, c.effect, FALSE));
        EXPECT_EQ(c.end, manager.end);
        EXPECT_EQ(c.step, manager.step);
        // The first tick runs at once.
        EXPECT_EQ(c.step, manager.position);
        EXPECT_NE(0u, manager.timer);
        EXPECT_FALSE(pages[0].IsWindowVisible());
        int nTicks = 1;
        while (manager.IsTransitionRunning() && nTicks < 1000) {
            CUIXPageTransitionManager::TimerProc(NULL, WM_TIMER, manager.timer, 0);
            nTicks++;
        }
        EXPECT_EQ(c.ticks, nTicks);
        EXPECT_EQ(1, manager.finished);
        EXPECT_EQ(0u, manager.timer);
        EXPECT_EQ(0, manager.snapshots.GetCount());
        pages[0].ShowWindow(SW_SHOW);
    }
}

TEST_F(TransitionTest, AReversedSlideCountsDownFromItsEnd)
{
    CCountingTransition manager;
    ASSERT_TRUE(Start(manager, CUIXPageTransitionManager::effectSlide, TRUE));
    EXPECT_EQ(200, manager.end);
    EXPECT_EQ(-6, manager.step);
    EXPECT_EQ(194, manager.position);
    EXPECT_EQ(1, manager.firstImage);
    EXPECT_EQ(0, manager.secondImage);
    while (manager.IsTransitionRunning())
        manager.OnTimerStep();
    EXPECT_EQ(1, manager.finished);
}

TEST_F(TransitionTest, ARestartStopsTheFirstWithoutItsFinishedHook)
{
    CCountingTransition manager;
    ASSERT_TRUE(Start(manager, CUIXPageTransitionManager::effectFade, FALSE));
    const UINT_PTR firstTimer = manager.timer;
    pages[0].ShowWindow(SW_SHOW);
    ASSERT_TRUE(Start(manager, CUIXPageTransitionManager::effectFade, FALSE));
    EXPECT_EQ(0, manager.finished);
    EXPECT_EQ(8, manager.position);
    // The first timer's id left the map: a tick under it changes nothing (unless the system gave the id again).
    if (firstTimer != manager.timer) {
        CUIXPageTransitionManager::TimerProc(NULL, WM_TIMER, firstTimer, 0);
        EXPECT_EQ(8, manager.position);
    }
}

TEST_F(TransitionTest, ATickAfterTheStopIsIgnored)
{
    CCountingTransition manager;
    ASSERT_TRUE(Start(manager, CUIXPageTransitionManager::effectFade, FALSE));
    const UINT_PTR timer = manager.timer;
    manager.StopPageTransition();
    CUIXPageTransitionManager::TimerProc(NULL, WM_TIMER, timer, 0);
    EXPECT_EQ(0, manager.position);
    EXPECT_EQ(0, manager.finished);
}

TEST_F(TransitionTest, StartsThatCannotRunAnswerFalse)
{
    CCountingTransition manager;
    EXPECT_FALSE(Start(manager, CUIXPageTransitionManager::effectNone, FALSE));
    manager.duration = 0;
    EXPECT_FALSE(Start(manager, CUIXPageTransitionManager::effectFade, FALSE));
    manager.duration = 300;
    CArray<HWND, HWND> one;
    one.Add(pages[0].GetSafeHwnd());
    EXPECT_FALSE(manager.StartPageTransition(owner.GetSafeHwnd(), one));
    EXPECT_FALSE(manager.IsTransitionRunning());
    EXPECT_TRUE(pages[0].IsWindowVisible());
}

// A page too large for a snapshot bitmap: the start fails, and the owner draws again.
TEST_F(TransitionTest, AFailedSnapshotSwitchesTheOwnersRedrawingBackOn)
{
    pages[0].SetWindowPos(NULL, 0, 0, 32767, 32767, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rect;
    pages[0].GetWindowRect(rect);
    if (rect.Width() < 30000)
        GTEST_SKIP() << "the system keeps windows this small";
    CCountingTransition manager;
    EXPECT_FALSE(Start(manager, CUIXPageTransitionManager::effectFade, FALSE));
    // Switching redrawing off takes the owner's visible style away; back on, it returns.
    EXPECT_TRUE(owner.GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(pages[0].IsWindowVisible());
    EXPECT_FALSE(manager.IsTransitionRunning());
}

TEST_F(TransitionTest, FramesShowThePagesByPosition)
{
    struct Case { int effect; BOOL reverse; int nPages; int position; COLORREF left; COLORREF centre; COLORREF right; };
    const Case cases[] = {
        {CUIXPageTransitionManager::effectFade, FALSE, 2, 0, kRed, kRed, kRed},
        {CUIXPageTransitionManager::effectFade, FALSE, 2, 255, kBlue, kBlue, kBlue},
        {CUIXPageTransitionManager::effectZoom, FALSE, 2, 50, kRed, kBlue, kRed},
        // Half-way through a slide the old page's right half is on the left, the new page's left half on the
        // right.
        {CUIXPageTransitionManager::effectSlide, FALSE, 2, 100, kRed, kBlue, kBlue},
        // Reversed, the fade starts on the last page.
        {CUIXPageTransitionManager::effectFade, TRUE, 2, 0, kBlue, kBlue, kBlue},
        // Through all three pages, the middle one shows at one page width.
        {CUIXPageTransitionManager::effectSlideAll, FALSE, 3, 200, kGreen, kGreen, kGreen},
        {CUIXPageTransitionManager::effectSlide, FALSE, 3, 200, kBlue, kBlue, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.effect << " at " << c.position);
        pages[0].ShowWindow(SW_SHOW);
        CCountingTransition manager;
        ASSERT_TRUE(Start(manager, c.effect, c.reverse, c.nPages));
        manager.position = c.position;
        Canvas canvas(kWidth, kHeight, RGB(255, 255, 255));
        manager.DrawTransition(&canvas.dc, TRUE);
        EXPECT_EQ(c.left, canvas.At(5, kHeight / 2));
        EXPECT_EQ(c.centre, canvas.At(kWidth / 2 + 2, kHeight / 2));
        EXPECT_EQ(c.right, canvas.At(kWidth - 5, kHeight / 2));
        manager.StopPageTransition();
    }
}

// A fade frame drawn into a DIB section is blended straight in its pixel memory; a device bitmap has none, and
// there each snapshot is blended by the system. Over a target that is not blank, both give the same pixels within one step of rounding, and nothing outside the page rectangle moves.
TEST_F(TransitionTest, AFadeFrameInADibSectionMatchesTheSystemsBlendingInADeviceBitmap)
{
    CCountingTransition manager;
    ASSERT_TRUE(Start(manager, CUIXPageTransitionManager::effectFade, FALSE));
    const int nWidth = kWidth + 40, nHeight = kHeight + 20;
    CClientDC dcScreen(NULL);
    CBitmap device;
    ASSERT_TRUE(device.CreateCompatibleBitmap(&dcScreen, nWidth, nHeight));
    DIBSECTION ds = {};
    ASSERT_NE((int)sizeof(ds), device.GetObject(sizeof(ds), &ds));
    CDC dcDevice;
    ASSERT_TRUE(dcDevice.CreateCompatibleDC(&dcScreen));
    CBitmap* pOldBitmap = dcDevice.SelectObject(&device);
    for (const int nPosition : {1, 8, 128, 200, 247, 255}) {
        SCOPED_TRACE(testing::Message() << "position " << nPosition);
        manager.position = nPosition;
        Canvas direct(nWidth, nHeight), readBack(nWidth, nHeight);
        for (int y = 0; y < nHeight; y++)
            for (int x = 0; x < nWidth; x++)
                direct.SetRaw(x, y, ((x * 37 + y * 11) & 0xFF) | ((x * 5 + y * 3) & 0xFF) << 8 |
                                        ((x + y * 7) & 0xFF) << 16);
        Canvas before(nWidth, nHeight);
        before.dc.BitBlt(0, 0, nWidth, nHeight, &direct.dc, 0, 0, SRCCOPY);
        dcDevice.BitBlt(0, 0, nWidth, nHeight, &direct.dc, 0, 0, SRCCOPY);
        manager.DrawTransition(&direct.dc, FALSE);
        manager.DrawTransition(&dcDevice, FALSE);
        readBack.dc.BitBlt(0, 0, nWidth, nHeight, &dcDevice, 0, 0, SRCCOPY);
        const CRect rectPages = manager.rectangle;
        int nApart = 0, nOutsideMoved = 0, nBlended = 0;
        for (int y = 0; y < nHeight; y++) {
            for (int x = 0; x < nWidth; x++) {
                const COLORREF a = direct.At(x, y), b = readBack.At(x, y);
                const int nDelta = std::max({abs(GetRValue(a) - GetRValue(b)), abs(GetGValue(a) - GetGValue(b)),
                                             abs(GetBValue(a) - GetBValue(b))});
                nApart += nDelta > 1;
                const BOOL bChanged = a != before.At(x, y);
                if (rectPages.PtInRect(CPoint(x, y)))
                    nBlended += bChanged;
                else
                    nOutsideMoved += bChanged;
            }
        }
        EXPECT_EQ(0, nApart);
        EXPECT_EQ(0, nOutsideMoved);
        EXPECT_GT(nBlended, kWidth * kHeight * 8 / 10);
    }
    dcDevice.SelectObject(pOldBitmap);
}

TEST_F(TransitionTest, TheSystemTimerDrivesATransitionToItsEnd)
{
    CCountingTransition manager;
    manager.duration = 50;
    ASSERT_TRUE(Start(manager, CUIXPageTransitionManager::effectFade, FALSE));
    EXPECT_TRUE(PumpUntil([&] { return manager.finished == 1; }));
    EXPECT_FALSE(manager.IsTransitionRunning());
}

} // namespace
