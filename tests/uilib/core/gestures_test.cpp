// Touch gestures: the gesture configuration's rules, the manager under Wine (whose gesture functions are not
// implemented and whose visual-styles library has no panning feedback), and WM_GESTURE messages reaching a
// library window's handlers through gesture and panning functions the test puts in the manager's entry points.
#include "UIXGestureConfig.h"
#include "UIXGestureManager.h"
#include "UIXWnd.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

TEST(GestureConfig, AFreshConfigurationWantsZoomTapsAndVerticalPanning)
{
    CUIXGestureConfig config;
    struct Case
    {
        // The flags expected in the wanted and in the blocked set of a new configuration. Rotation
        // starts blocked, and of the panning flags only the horizontal one does.
        DWORD id, want, block;
    } cases[] = {
        {GID_ZOOM, GC_ZOOM, 0},
        {GID_PAN, GC_PAN_WITH_SINGLE_FINGER_VERTICALLY | GC_PAN_WITH_GUTTER | GC_PAN_WITH_INERTIA,
         GC_PAN_WITH_SINGLE_FINGER_HORIZONTALLY},
        {GID_ROTATE, 0, GC_ROTATE},
        {GID_TWOFINGERTAP, GC_TWOFINGERTAP, 0},
        {GID_PRESSANDTAP, GC_PRESSANDTAP, 0},
    };
    // The count is checked first, so a sixth gesture in the configuration could not go unnoticed
    // by the table.
    ASSERT_EQ(5, config.GetCount());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DWORD dwWant, dwBlock;
        ASSERT_TRUE(config.GetGestureFlags(c.id, dwWant, dwBlock));
        EXPECT_EQ(c.want, dwWant);
        EXPECT_EQ(c.block, dwBlock);
    }
}

TEST(GestureConfig, PanningAllOrNothingAndFlagsThatExcludeEachOther)
{
    CUIXGestureConfig config;
    DWORD dwWant, dwBlock;
    config.EnablePan(TRUE, kPanAll);
    config.GetGestureFlags(GID_PAN, dwWant, dwBlock);
    // 0x1E is 2 + 4 + 8 + 16: vertical, horizontal, gutter and inertia. The lowest bit, GC_PAN
    // itself, is not among them.
    EXPECT_EQ(0x1Eu, dwWant);
    EXPECT_EQ(0u, dwBlock);
    // Switching panning off moves the same four bits from the wanted to the blocked set, so a bit
    // is never in both here.
    config.EnablePan(FALSE);
    config.GetGestureFlags(GID_PAN, dwWant, dwBlock);
    EXPECT_EQ(0u, dwWant);
    EXPECT_EQ(0x1Eu, dwBlock);

    config.EnableRotate(TRUE);
    config.GetGestureFlags(GID_ROTATE, dwWant, dwBlock);
    EXPECT_EQ(1u, dwWant);
    EXPECT_EQ(0u, dwBlock);
    // Blocking a wanted bit removes it from the wanted ones.
    EXPECT_TRUE(config.SetGestureFlags(GID_ZOOM, 0, GC_ZOOM));
    config.GetGestureFlags(GID_ZOOM, dwWant, dwBlock);
    EXPECT_EQ(0u, dwWant);
    EXPECT_EQ((DWORD)GC_ZOOM, dwBlock);
    // GID_BEGIN is a message marker and 42 is no gesture, so neither has an entry to set, and
    // FALSE is the answer.
    EXPECT_FALSE(config.SetGestureFlags(GID_BEGIN, 1, 0));
    EXPECT_FALSE(config.SetGestureFlags(42, 1, 0));
}

TEST(GestureManager, UnderWineGesturesAreNotImplementedAndPanningFeedbackIsMissing)
{
    CUIXGestureManager& manager = CUIXGestureManager::Instance();
    // The manager is one shared object, so these checks depend on other tests putting its entry
    // points back, as GestureMessages does in TearDown.
    EXPECT_EQ(nullptr, manager.pfnBeginPanningFeedback);
    EXPECT_EQ(nullptr, manager.pfnEndPanningFeedback);
    EXPECT_EQ(nullptr, manager.pfnUpdatePanningFeedback);
    // With a null entry point the wrappers answer FALSE instead of calling through it.
    EXPECT_FALSE(manager.BeginPanningFeedback(NULL));
    EXPECT_FALSE(manager.EndPanningFeedback(NULL, TRUE));
    EXPECT_FALSE(manager.UpdatePanningFeedback(NULL, 1, 1, FALSE));

    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    CUIXGestureConfig config;
    ::SetLastError(0);
    // The last error was cleared just before, so the code read below comes from this call.
    EXPECT_FALSE(manager.SetGestureConfig(wnd.m_hWnd, config));
    // The error is set by the system's function, so it can be checked only where that function was
    // found.
    if (manager.pfnSetGestureConfig != NULL) {
        EXPECT_EQ((DWORD)ERROR_CALL_NOT_IMPLEMENTED, ::GetLastError());
    }
    // The size member has to be filled in; the other members start as zero.
    GESTUREINFO info = {sizeof(GESTUREINFO)};
    EXPECT_FALSE(manager.GetGestureInfo((HGESTUREINFO)1, &info));
    wnd.DestroyWindow();
}

namespace {

// The gesture messages the test sends: the handle is an index into this table.
std::map<UINT_PTR, GESTUREINFO> g_gestures;
// Handles passed to the fake close function, in call order; this tells who closed a gesture.
std::vector<UINT_PTR> g_closedHandles;
// Calls of the three fake feedback functions as text, in call order, so that one comparison checks
// order and arguments.
std::vector<CString> g_feedback;

// Takes the place of the system's reader: looks the handle up in g_gestures and copies the entry
// out. An unknown handle or a wrong structure size answers FALSE and leaves the output alone.
BOOL WINAPI FakeGetGestureInfo(HGESTUREINFO hGestureInfo, PGESTUREINFO pInfo)
{
    // find is used because operator[] would add an entry for an unknown handle and make it look
    // valid.
    auto it = g_gestures.find((UINT_PTR)hGestureInfo);
    if (it == g_gestures.end() || pInfo->cbSize != sizeof(GESTUREINFO))
        return FALSE;
    *pInfo = it->second;
    return TRUE;
}
// Records the handle and leaves the table entry in place, so a handle closed twice would show up
// twice.
BOOL WINAPI FakeCloseGestureInfoHandle(HGESTUREINFO hGestureInfo)
{
    g_closedHandles.push_back((UINT_PTR)hGestureInfo);
    return TRUE;
}
BOOL WINAPI FakeBeginPanningFeedback(HWND)
{
    g_feedback.push_back(_T("begin"));
    return TRUE;
}
BOOL WINAPI FakeEndPanningFeedback(HWND, BOOL bAnimateBack)
{
    g_feedback.push_back(bAnimateBack ? _T("end animated") : _T("end"));
    return TRUE;
}
BOOL WINAPI FakeUpdatePanningFeedback(HWND, LONG x, LONG y, BOOL bInertia)
{
    CString str;
    str.Format(_T("update %ld %ld %d"), x, y, bInertia);
    g_feedback.push_back(str);
    return TRUE;
}

// A library window that records the gestures reaching its handlers.
class CGestureWnd : public CUIXWnd
{
public:
    std::vector<CString> events;
    // What the handlers answer: TRUE claims the gesture, FALSE passes it on.
    BOOL handle = TRUE;
    // What the pan handler reports as movement beyond the content's edge; zero means no feedback
    // is wanted.
    CSize overPan = CSize(0, 0);

    BOOL OnGestureEventZoom(const CPoint& pt, double dblFactor) override
    {
        Record(_T("zoom %d,%d %.2f"), pt.x, pt.y, dblFactor);
        return handle;
    }
    BOOL OnGestureEventPan(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan) override
    {
        Record(_T("pan %d,%d->%d,%d"), ptFrom.x, ptFrom.y, ptTo.x, ptTo.y);
        // sizeOverPan is an output. The library reads it after the handler returns and drives the
        // panning feedback by it.
        sizeOverPan = overPan;
        return handle;
    }
    BOOL OnGestureEventRotate(const CPoint& pt, double dblAngle) override
    {
        Record(_T("rotate %d,%d %.3f"), pt.x, pt.y, dblAngle);
        return handle;
    }
    BOOL OnGestureEventTwoFingerTap(const CPoint& pt) override
    {
        Record(_T("tap %d,%d"), pt.x, pt.y);
        return handle;
    }
    BOOL OnGestureEventPressAndTap(const CPoint& pt, long lDelta) override
    {
        Record(_T("press %d,%d %ld"), pt.x, pt.y, lDelta);
        return handle;
    }

private:
    // The arguments go into a variable argument list unchecked, so their types have to fit the
    // format: double for %f, long for %ld.
    template <class... Args>
    void Record(LPCTSTR lpszFormat, Args... args)
    {
        CString str;
        str.Format(lpszFormat, args...);
        events.push_back(str);
    }
};

// Puts fakes into the shared gesture manager, sends WM_GESTURE to a real window and lets a test
// compare what arrived in wnd.events, g_closedHandles and g_feedback.
class GestureMessages : public testing::Test
{
protected:
    void SetUp() override
    {
        CUIXGestureManager& manager = CUIXGestureManager::Instance();
        // The list is assigned by position and has to follow the order of the members of saved.
        saved = {manager.pfnGetGestureInfo, manager.pfnCloseGestureInfoHandle, manager.pfnBeginPanningFeedback,
                 manager.pfnEndPanningFeedback, manager.pfnUpdatePanningFeedback};
        manager.pfnGetGestureInfo = FakeGetGestureInfo;
        manager.pfnCloseGestureInfoHandle = FakeCloseGestureInfoHandle;
        manager.pfnBeginPanningFeedback = FakeBeginPanningFeedback;
        manager.pfnEndPanningFeedback = FakeEndPanningFeedback;
        manager.pfnUpdatePanningFeedback = FakeUpdatePanningFeedback;
        // These tables are globals and would carry entries over from the test before.
        g_gestures.clear();
        g_closedHandles.clear();
        g_feedback.clear();
        // The window sits away from the screen's origin, at (100, 200), so screen and client
        // points differ and a missing conversion is noticed.
        ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(100, 200, 300, 400), NULL, 0));
    }
    void TearDown() override
    {
        // The window goes first, while the fakes are still in place; then the shared manager gets
        // its own functions back for later tests.
        wnd.DestroyWindow();
        CUIXGestureManager& manager = CUIXGestureManager::Instance();
        manager.pfnGetGestureInfo = saved.getInfo;
        manager.pfnCloseGestureInfoHandle = saved.close;
        manager.pfnBeginPanningFeedback = saved.begin;
        manager.pfnEndPanningFeedback = saved.end;
        manager.pfnUpdatePanningFeedback = saved.update;
    }

    // Sends one gesture at the client point; answers the window's result.
    LRESULT Send(DWORD dwID, DWORD dwFlags, int x, int y, ULONGLONG ullArguments)
    {
        // Counting starts at 1, so a handle is not zero, and nextHandle still names the last one
        // sent once Send has returned.
        UINT_PTR handle = ++nextHandle;
        GESTUREINFO info = {sizeof(GESTUREINFO)};
        info.dwID = dwID;
        info.dwFlags = dwFlags;
        info.hwndTarget = wnd.m_hWnd;
        // Gesture messages carry screen points. The popup has no border, so the client point is
        // simply moved by the window's position of (100, 200).
        info.ptsLocation.x = (SHORT)(x + 100);
        info.ptsLocation.y = (SHORT)(y + 200);
        info.ullArguments = ullArguments;
        // The entry has to be there before SendMessage, which runs the window's handler, and
        // through it the fake reader, before it returns.
        g_gestures[handle] = info;
        return wnd.SendMessage(WM_GESTURE, dwID, (LPARAM)handle);
    }

    struct
    {
        CUIXGestureManager::GETGESTUREINFO getInfo;
        CUIXGestureManager::CLOSEGESTUREINFOHANDLE close;
        CUIXGestureManager::BEGINPANNINGFEEDBACK begin;
        CUIXGestureManager::ENDPANNINGFEEDBACK end;
        CUIXGestureManager::UPDATEPANNINGFEEDBACK update;
    } saved;
    CGestureWnd wnd;
    UINT_PTR nextHandle = 0;
};

} // namespace

TEST_F(GestureMessages, ZoomStepsNeedAPreviousDistance)
{
    Send(GID_BEGIN, GF_BEGIN, 0, 0, 0);
    // The first zoom message only sets the distance of 100. The next gives 150 / 100 = 1.50, and
    // GID_END drops the distance, so the final message has nothing to compare with and no event
    // follows.
    Send(GID_ZOOM, GF_BEGIN, 10, 20, 100);
    Send(GID_ZOOM, 0, 10, 20, 150);
    Send(GID_END, GF_END, 0, 0, 0);
    Send(GID_ZOOM, 0, 30, 40, 120);
    std::vector<CString> expected = {_T("zoom 10,20 1.50")};
    EXPECT_EQ(expected, wnd.events);
}

TEST_F(GestureMessages, RotationTapsAndPressAndTapReachTheirHandlersInClientPoints)
{
    // The opening rotation makes no event: four messages are sent and three events are expected.
    Send(GID_ROTATE, GF_BEGIN, 5, 5, 0x8000);
    // The angle is the change of the 16-bit argument mapped from 0..65535 onto -2 pi..2 pi.
    Send(GID_ROTATE, 0, 5, 6, 0x4000);
    Send(GID_TWOFINGERTAP, 0, 7, 8, 0);
    Send(GID_PRESSANDTAP, 0, 9, 10, 33);
    ASSERT_EQ(3u, wnd.events.size());
    // 0x4000 is 16384, about a quarter of 65535; a quarter of 4 pi less 2 pi is about -pi, written
    // as -3.142.
    double dblAngle = (double)0x4000 / 65535.0 * 4.0 * 3.14159265358979 - 2.0 * 3.14159265358979;
    CString strRotate;
    strRotate.Format(_T("rotate 5,6 %.3f"), dblAngle);
    EXPECT_EQ(strRotate, wnd.events[0]);
    EXPECT_EQ(CString(_T("tap 7,8")), wnd.events[1]);
    EXPECT_EQ(CString(_T("press 9,10 33")), wnd.events[2]);
}

TEST_F(GestureMessages, AHandledGestureIsClosedHereAndAnUnhandledOneGoesOn)
{
    wnd.handle = TRUE;
    // A handled gesture answers 0, and the library closes its handle.
    EXPECT_EQ(0, Send(GID_TWOFINGERTAP, 0, 1, 1, 0));
    std::vector<UINT_PTR> closed = {nextHandle};
    EXPECT_EQ(closed, g_closedHandles);
    wnd.handle = FALSE;
    Send(GID_TWOFINGERTAP, 0, 1, 1, 0);
    // The list has not grown: an unhandled gesture is not closed by the library's handler.
    EXPECT_EQ(closed, g_closedHandles);
    // An unreadable handle runs the default processing without a handler.
    size_t nEvents = wnd.events.size();
    // 999 is not in the table, so reading the gesture fails.
    wnd.SendMessage(WM_GESTURE, GID_ZOOM, (LPARAM)999);
    EXPECT_EQ(nEvents, wnd.events.size());
}

TEST_F(GestureMessages, PanningDrivesTheFeedbackOnlyWithAnOverPan)
{
    Send(GID_BEGIN, GF_BEGIN, 0, 0, 0);
    // With no pan point before it, the first step starts from (0, 0); the later ones start where
    // the previous one ended.
    Send(GID_PAN, GF_BEGIN, 10, 10, 0);
    Send(GID_PAN, 0, 15, 12, 0);
    wnd.overPan = CSize(5, 0);
    // The first over-pan of (5, 0) begins the feedback and updates it at once. GF_INERTIA arrives
    // as the final 1 of the update.
    Send(GID_PAN, GF_INERTIA, 20, 14, 0);
    wnd.overPan = CSize(0, 0);
    // With the over-pan back at zero the running feedback is ended with its animation. The first
    // two steps had none, so they add nothing to the list.
    Send(GID_PAN, GF_END, 22, 15, 0);
    std::vector<CString> expectedEvents = {_T("pan 0,0->10,10"), _T("pan 10,10->15,12"), _T("pan 15,12->20,14"),
                                           _T("pan 20,14->22,15")};
    EXPECT_EQ(expectedEvents, wnd.events);
    std::vector<CString> expectedFeedback = {_T("begin"), _T("update 5 0 1"), _T("end animated")};
    EXPECT_EQ(expectedFeedback, g_feedback);
}
