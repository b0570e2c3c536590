// The owner-drawn caption of real library frames: buttons by style, their layout and hit codes, pressing and
// releasing them, the non-client size, the maximized size beside an auto-hide taskbar, the return to the
// standard look, the hit test of an MDI child's caption and a frame that keeps its Windows menu.
#include "UIXFrameImpl.h"
#include "UIXGlobalUtils.h"

#include "frames_testing.h"
#include "frames_test_res.h"

// The file's own names, apart from those of the sources compiled beside it.
namespace frame_caption_test {

namespace {

// In screen coordinates, 400 wide and 300 high. Caption and button rectangles count from the
// window's corner instead, so expectations use its width and height: three pixels in from the
// right edge is 397, not 477.
const CRect kFrameRect(80, 80, 480, 380);

// Keeps the order of the implementation's own list, which the tests compare as it stands, so a
// change in the order of insertion shows up as a failure.
std::vector<UINT> ButtonsOf(CUIXFrameImpl& impl)
{
    std::vector<UINT> hits;
    for (POSITION pos = impl.captionButtons.GetHeadPosition(); pos != NULL;)
        hits.push_back(((CUIXFrameCaptionButton*)impl.captionButtons.GetNext(pos))->GetHitCode());
    return hits;
}

// Answers in screen coordinates. A function that returns a value can't use ASSERT, so a missing
// button is recorded as a failure and the point (0, 0) lets the test run on.
CPoint ButtonCenter(CTestFrame& frame, UINT nHit)
{
    CUIXFrameCaptionButton* pButton = frame.GetFrameImpl().FindSysButton(nHit);
    EXPECT_NE(nullptr, pButton);
    return pButton != NULL ? frame.CaptionToScreen(pButton->GetRect().CenterPoint()) : CPoint(0, 0);
}

// Non-client mouse messages and WM_NCHITTEST carry screen coordinates, x in the low word and y in
// the high word; each is cut to 16 bits.
LPARAM ScreenParam(CPoint pt)
{
    return MAKELPARAM(pt.x, pt.y);
}

} // namespace

class CaptionTest : public testing::Test
{
protected:
    // As a member of the fixture it is made before the test body and destroyed after it, so frames
    // local to a test are created and destroyed while the look is in force.
    ScopedLook look;
};

TEST_F(CaptionTest, ButtonsFollowTheStyles)
{
    struct Case { DWORD style; std::vector<UINT> buttons; };
    // The last row has no WS_SYSMENU and expects no buttons at all, yet its caption must still be
    // owner-drawn. The others expect the close button first, then whichever boxes the style has.
    const Case cases[] = {
        {WS_OVERLAPPEDWINDOW, {UIX_HTCLOSE, UIX_HTMAXBUTTON, UIX_HTMINBUTTON}},
        {WS_OVERLAPPEDWINDOW & ~(WS_MAXIMIZEBOX | WS_MINIMIZEBOX), {UIX_HTCLOSE}},
        {WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX, {UIX_HTCLOSE, UIX_HTMAXBUTTON}},
        {WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME, {}},
    };
    for (const Case& c : cases) {
        CTestFrame frame;
        ASSERT_TRUE(frame.CreateAt(kFrameRect, c.style));
        EXPECT_TRUE(frame.GetFrameImpl().IsOwnerDrawCaption());
        EXPECT_EQ(c.buttons, ButtonsOf(frame.GetFrameImpl())) << std::hex << c.style;
    }
}

TEST_F(CaptionTest, ButtonsRunRightToLeftCentredInTheCaption)
{
    // Taller than the caption allows: the buttons are two pixels lower than the caption and centred in it.
    int nCaption = ::GetSystemMetrics(SM_CYCAPTION);
    // Set before the frame is created, so that its first layout already uses this size.
    CFramesLook::buttonSize = CSize(25, nCaption);
    CTestFrame frame;
    ASSERT_TRUE(frame.CreateAt(kFrameRect));
    CUIXFrameImpl& impl = frame.GetFrameImpl();
    CRect rectCaption = impl.GetCaptionRect();
    EXPECT_EQ(CRect(3, 3, kFrameRect.Width() - 3, 3 + nCaption), rectCaption);

    // Each button ends where the one before it began: the right edges are 397, 372 and 347.
    int x = rectCaption.right;
    for (UINT nHit : {UIX_HTCLOSE, UIX_HTMAXBUTTON, UIX_HTMINBUTTON}) {
        CRect rect = impl.FindSysButton(nHit)->GetRect();
        // With a caption of 23 the button runs from 4 to 25 inside a caption from 3 to 26: its
        // height is 21 and one pixel stays free above and below.
        EXPECT_EQ(CRect(x - 25, rectCaption.top + 1, x, rectCaption.top + 1 + nCaption - 2), rect) << nHit;
        x -= 25;
    }

    // Smaller buttons are centred with the rest of the height split evenly.
    CFramesLook::buttonSize = CSize(20, 12);
    // The new size takes effect only through a new layout. With a caption of 23, (23 - 12) / 2
    // gives 5 pixels above the button and leaves 6 below. The caption rectangle read earlier still
    // holds, as it doesn't depend on the button size.
    impl.UpdateCaption();
    CRect rectClose = impl.FindSysButton(UIX_HTCLOSE)->GetRect();
    EXPECT_EQ(rectCaption.top + (nCaption - 12) / 2, rectClose.top);
    EXPECT_EQ(12, rectClose.Height());
}

TEST_F(CaptionTest, AResizePaintsTheFrameOnceWithTheButtonsInTheirNewPlaces)
{
    CTestFrame frame;
    ASSERT_TRUE(frame.CreateAt(kFrameRect));
    // Only a window on screen gets painted.
    frame.ShowWindow(SW_SHOWNOACTIVATE);
    // Gets the pending first paint done now, so that it can't be counted with a resize.
    frame.UpdateWindow();
    // Growing and then shrinking: the width goes from 400 to 440 and then to 380, which is why the
    // rectangle is read again in each pass.
    for (int dx : {40, -60}) {
        CRect rect;
        frame.GetWindowRect(rect);
        CFramesLook::paints.clear();
        CFramesLook::firstButtonAtPaint.clear();
        // SWP_NOMOVE makes the two zeros for the position count for nothing.
        frame.SetWindowPos(NULL, 0, 0, rect.Width() + dx, rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        const CRect rectClose = frame.GetFrameImpl().FindSysButton(UIX_HTCLOSE)->GetRect();
        // The button must end three pixels short of the new width, at 437 and then at 377.
        EXPECT_EQ(rect.Width() + dx - 3, rectClose.right) << dx;
        // Has to stop the test on failure, since the next check reads the first recorded paint.
        ASSERT_EQ(1u, CFramesLook::paints.size()) << dx;
        // Shows that the layout came before the paint. Had the first pass painted with the old
        // layout, the recorded right edge would be 397 instead of 437.
        EXPECT_EQ(rectClose, CFramesLook::firstButtonAtPaint[0]) << dx;
    }
}

TEST_F(CaptionTest, HitCodesAtPoints)
{
    CTestFrame frame;
    ASSERT_TRUE(frame.CreateAt(kFrameRect));
    CUIXFrameImpl& impl = frame.GetFrameImpl();
    CRect rectCaption = impl.GetCaptionRect();
    struct Case { CPoint ptCaption; UINT hit; };
    // The first point lies over the icon, the second just past the width of a small icon, and the
    // third below the caption, where 0 means that the implementation claims no hit.
    std::vector<Case> cases = {
        {CPoint(rectCaption.left + 2, rectCaption.CenterPoint().y), HTSYSMENU},
        {CPoint(rectCaption.left + ::GetSystemMetrics(SM_CXSMICON) + 4, rectCaption.top + 2), HTCAPTION},
        {CPoint(rectCaption.CenterPoint().x, rectCaption.bottom + 5), 0},
    };
    // Every corner pixel of every button answers that button.
    for (UINT nHit : {UIX_HTCLOSE, UIX_HTMAXBUTTON, UIX_HTMINBUTTON}) {
        // The right and bottom edges of a rectangle lie outside it, so the last pixel that belongs
        // to the button is one less in each direction.
        CRect rect = impl.FindSysButton(nHit)->GetRect();
        cases.push_back({rect.TopLeft(), nHit});
        cases.push_back({CPoint(rect.right - 1, rect.bottom - 1), nHit});
    }
    for (const Case& c : cases) {
        // The table holds points relative to the window, as the layout does, while the hit test
        // takes screen points.
        CPoint pt = frame.CaptionToScreen(c.ptCaption);
        EXPECT_EQ(c.hit, impl.OnNcHitTest(pt)) << c.ptCaption.x << "," << c.ptCaption.y;
        // A code other than 0 must also come back from the window itself. For 0 the window's own
        // answer is left open.
        if (c.hit != 0) {
            EXPECT_EQ((LRESULT)c.hit, frame.SendMessage(WM_NCHITTEST, 0, ScreenParam(pt)));
        }
    }
}

TEST_F(CaptionTest, TheClientAreaLosesTheCaptionAndKeepsThreePixelBorders)
{
    CTestFrame frame;
    ASSERT_TRUE(frame.CreateAt(kFrameRect));
    // The system's border style has to be off, or its border would add to the three pixels the
    // look keeps.
    EXPECT_EQ(0u, frame.GetStyle() & WS_BORDER);
    CRect rectClient;
    frame.GetClientRect(rectClient);
    frame.ClientToScreen(rectClient);
    CRect expected = kFrameRect;
    // With a caption of 23 the client area is (83, 106, 477, 377): 80 + 3 + 23 at the top, three
    // pixels on the other sides.
    expected.DeflateRect(3, 3 + ::GetSystemMetrics(SM_CYCAPTION), 3, 3);
    EXPECT_EQ(expected, rectClient);
}

TEST_F(CaptionTest, PressMoveOffAndReleasePostsNothing)
{
    CTestFrame frame;
    ASSERT_TRUE(frame.CreateAt(kFrameRect));
    frame.ShowWindow(SW_SHOWNOACTIVATE);
    CPoint pt = ButtonCenter(frame, UIX_HTCLOSE);
    // Makes the button hot and takes the mouse capture. From then on the mouse arrives as client
    // messages, even over the caption.
    frame.SendMessage(WM_NCMOUSEMOVE, UIX_HTCLOSE, ScreenParam(pt));
    EXPECT_EQ((UINT)UIX_HTCLOSE, frame.GetFrameImpl().hotCaptionButton);
    EXPECT_EQ(frame.GetSafeHwnd(), ::GetCapture());
    // The caption lies above the client area, so y is negative here; MAKELPARAM keeps it as a
    // 16-bit word.
    CPoint ptClient = pt;
    frame.ScreenToClient(&ptClient);
    frame.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptClient.x, ptClient.y));
    EXPECT_EQ((UINT)UIX_HTCLOSE, frame.GetFrameImpl().pressedCaptionButton);
    // This client point lies well below the caption and off every button, so the hot state must go
    // while the button stays pressed.
    frame.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, 60));
    EXPECT_EQ(0u, frame.GetFrameImpl().hotCaptionButton);
    frame.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(40, 60));
    // A command would be posted, not sent; without this the list would be empty even if the
    // release had posted one.
    Pump();
    EXPECT_TRUE(frame.sysCommands.empty());
    // The release must end the press and give up the capture even when it triggers no command.
    EXPECT_EQ(0u, frame.GetFrameImpl().pressedCaptionButton);
    EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(CaptionTest, PressAndReleasePostTheCommandAndRepaintOnlyThatButton)
{
    CTestFrame frame;
    ASSERT_TRUE(frame.CreateAt(kFrameRect));
    frame.ShowWindow(SW_SHOWNOACTIVATE);
    struct Case { UINT hit; BOOL maximized; UINT command; };
    // The same button posts SC_RESTORE once the frame is maximized. That row must stay last,
    // because the frame isn't restored afterwards.
    const Case cases[] = {
        {UIX_HTCLOSE, FALSE, SC_CLOSE},
        {UIX_HTMAXBUTTON, FALSE, SC_MAXIMIZE},
        {UIX_HTMINBUTTON, FALSE, SC_MINIMIZE},
        {UIX_HTMAXBUTTON, TRUE, SC_RESTORE},
    };
    for (const Case& c : cases) {
        if (c.maximized) {
            // On only while the frame is being maximized, and off again before the clicks, whose
            // commands are read from the list.
            frame.runSysCommands = TRUE;
            frame.ShowWindow(SW_MAXIMIZE);
            frame.runSysCommands = FALSE;
            ASSERT_TRUE(frame.IsZoomed());
        }
        // Drops whatever was recorded by the previous row or by maximizing.
        frame.sysCommands.clear();
        CPoint pt = ButtonCenter(frame, c.hit);
        // Read after maximizing, which moves the buttons.
        CRect rectButton = frame.GetFrameImpl().FindSysButton(c.hit)->GetRect();
        frame.SendMessage(WM_NCMOUSEMOVE, c.hit, ScreenParam(pt));
        CPoint ptClient = pt;
        frame.ScreenToClient(&ptClient);
        // Cleared after the mouse move, so that only paints from the press and the release are
        // compared.
        CFramesLook::paints.clear();
        frame.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptClient.x, ptClient.y));
        frame.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptClient.x, ptClient.y));
        Pump();
        EXPECT_EQ(std::vector<UINT>{c.command}, frame.sysCommands) << c.hit;
        // Without a single paint the loop below would pass without checking anything.
        ASSERT_FALSE(CFramesLook::paints.empty());
        for (const CRect& rect : CFramesLook::paints)
            EXPECT_EQ(rectButton, rect) << c.hit;
    }
}

TEST_F(CaptionTest, AMaximizedFrameStopsShortOfABottomAutoHideTaskbar)
{
    CTestFrame frame;
    ASSERT_TRUE(frame.CreateAt(kFrameRect));
    frame.runSysCommands = TRUE;
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);

    // These globals outlive the test. They are put back before the checks, and nothing in between
    // can leave the test early.
    DWORD dwOldEdges = g_uixGlobalData.taskbarAutoHideEdges;
    BOOL bOldValid = g_uixGlobalData.taskbarAutoHideEdgesValid;
    g_uixGlobalData.taskbarAutoHideEdges = UIX_AUTOHIDE_BOTTOM;
    g_uixGlobalData.taskbarAutoHideEdgesValid = TRUE;
    frame.ShowWindow(SW_MAXIMIZE);
    CRect rectWindow;
    frame.GetWindowRect(rectWindow);
    frame.ShowWindow(SW_RESTORE);
    g_uixGlobalData.taskbarAutoHideEdges = dwOldEdges;
    g_uixGlobalData.taskbarAutoHideEdgesValid = bOldValid;

    EXPECT_EQ(rectWork.top, rectWindow.top);
    EXPECT_EQ(rectWork.left, rectWindow.left);
    EXPECT_EQ(rectWork.right, rectWindow.right);
    // Only the bottom edge differs from the work area: with a work area ending at 1040, the window
    // ends at 1038.
    EXPECT_EQ(rectWork.bottom - 2, rectWindow.bottom);
}

TEST_F(CaptionTest, TheStandardLookRestoresTheBorderAndDropsTheRegion)
{
    CTestFrame frame;
    ASSERT_TRUE(frame.CreateAt(kFrameRect));
    ASSERT_EQ(0u, frame.GetStyle() & WS_BORDER);
    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 100, 100);
    // The system owns the region after this call, so it is detached from the object, whose
    // destructor would otherwise delete it.
    frame.SetWindowRgn((HRGN)rgn.Detach(), FALSE);
    // The region was set directly on the window, so the implementation has to be told that there
    // is one to drop.
    frame.GetFrameImpl().regionSet = TRUE;

    // The look must already refuse owner drawing when the message arrives, since the frame reacts
    // to the message.
    CFramesLook::ownerDraw = FALSE;
    frame.SendMessage(UIXM_CHANGEVISUALMANAGER);
    EXPECT_EQ((DWORD)WS_BORDER, frame.GetStyle() & WS_BORDER);
    EXPECT_FALSE(frame.GetFrameImpl().regionSet);
    // GetWindowRgn copies into a region that must already exist, and answers ERROR when the window
    // has none.
    CRgn probe;
    probe.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(ERROR, frame.GetWindowRgn((HRGN)probe.GetSafeHandle()));
    CRect rectWindow;
    frame.GetWindowRect(rectWindow);
    EXPECT_EQ(kFrameRect, rectWindow);
    // The system draws the caption again: its client area starts below the standard caption.
    CRect rectClient;
    frame.GetClientRect(rectClient);
    frame.ClientToScreen(rectClient);
    CSize sizeBorder = CUIXGlobalUtils::GetWindowFrameSize(frame.GetSafeHwnd());
    EXPECT_EQ(kFrameRect.top + sizeBorder.cy + ::GetSystemMetrics(SM_CYCAPTION), rectClient.top);
}

// Mended: the hit test gave MDI children the 3-pixel small border that their caption and buttons do not have.
TEST_F(CaptionTest, AnMDIChildsButtonsAreHitWhereTheyAreLaidOut)
{
    // MFC frames delete themselves when their windows go, so both are made with new and never
    // deleted here; destroying the main frame at the end takes the child with it.
    CMDIFrameWnd* pMDIFrame = new CMDIFrameWnd;
    ASSERT_TRUE(pMDIFrame->Create(NULL, _T("MDI"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 540)));
    ASSERT_NE(nullptr, pMDIFrame->m_hWndMDIClient);
    CMDIChildWnd* pChild = new CMDIChildWnd;
    ASSERT_TRUE(pChild->Create(NULL, _T("Child"), WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(10, 10, 310, 210),
                               pMDIFrame));
    {
        // An implementation attached by hand to a plain MFC child. The inner scope ends its life
        // before the child's window and object are destroyed.
        CUIXFrameImpl impl(pChild);
        ASSERT_TRUE(impl.isMDIChild);
        CSize sizeBorder = CUIXGlobalUtils::GetWindowFrameSize(pChild->GetSafeHwnd());
        // If the system border were also 3 by 3, the test couldn't tell the two borders apart.
        ASSERT_NE(CSize(3, 3), sizeBorder);
        impl.UpdateCaption();
        ASSERT_EQ(3u, ButtonsOf(impl).size());
        CRect rectCaption = impl.GetCaptionRect();
        EXPECT_EQ(sizeBorder.cx, rectCaption.left);
        for (UINT nHit : {UIX_HTCLOSE, UIX_HTMAXBUTTON, UIX_HTMINBUTTON}) {
            CRect rect = impl.FindSysButton(nHit)->GetRect();
            for (CPoint ptCaption : {rect.TopLeft(), CPoint(rect.right - 1, rect.bottom - 1)}) {
                CRect rectWindow;
                pChild->GetWindowRect(rectWindow);
                // Button rectangles count from the window's corner, so adding that corner gives
                // the screen point.
                CPoint pt = ptCaption + rectWindow.TopLeft();
                EXPECT_EQ(nHit, impl.OnNcHitTest(pt)) << nHit;
            }
        }
    }
    pMDIFrame->DestroyWindow();
}

// Mended: a frame that keeps its Windows menu (no menu bar took it) gets the standard look back; the look
// applied when its window was created had left it with neither the system caption nor an owner-drawn one.
TEST_F(CaptionTest, AFrameThatKeepsItsWindowsMenuGetsTheStandardLook)
{
    CTestFrame frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_TEST_FRAME, WS_OVERLAPPEDWINDOW));
    EXPECT_TRUE(frame.GetFrameImpl().hasWindowsMenu);
    EXPECT_FALSE(frame.GetFrameImpl().IsOwnerDrawCaption());
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME; comparing with the whole value demands
    // both.
    EXPECT_EQ((DWORD)WS_CAPTION, frame.GetStyle() & WS_CAPTION);
    EXPECT_EQ(nullptr, frame.GetFrameImpl().shadow);
    // With the standard look the implementation claims no hit and leaves the caption to the
    // system.
    EXPECT_EQ(0u, frame.GetFrameImpl().OnNcHitTest(CPoint(0, 0)));
}

// The look paints the border, the caption band and the buttons, a hot one in its hot colour, on screen.
// With UIX_SCREENSHOT_DIR set, the frame with its shadow is written there as frame_caption.bmp.
TEST_F(CaptionTest, TheLookPaintsTheCaptionAndAHotButtonOnScreen)
{
    CTestFrame frame;
    ASSERT_TRUE(frame.CreateAt(kFrameRect));
    ASSERT_NE(nullptr, AddView(&frame));
    frame.ShowWindow(SW_SHOWNORMAL);
    frame.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
    CUIXFrameImpl& impl = frame.GetFrameImpl();

    CRect rectShot = kFrameRect;
    // Leaves 12 pixels around the frame for its shadow in the picture.
    rectShot.InflateRect(12, 12);
    // Copies one pixel from the screen itself, so it sees what is really shown there, including
    // anything lying over the frame.
    auto screenAt = [](CPoint pt) {
        HDC hScreen = ::GetDC(NULL);
        Canvas pixel(1, 1);
        ::BitBlt(pixel.dc, 0, 0, 1, 1, hScreen, pt.x, pt.y, SRCCOPY);
        ::ReleaseDC(NULL, hScreen);
        return pixel.At(0, 0);
    };
    CRect rectCaption = impl.GetCaptionRect();
    CRect rectClose = impl.FindSysButton(UIX_HTCLOSE)->GetRect();
    // x = 1 is the middle of the three-pixel left border, at half height and so well clear of the
    // caption.
    EXPECT_EQ(kFrameBorder, screenAt(frame.CaptionToScreen(CPoint(1, kFrameRect.Height() / 2))));
    EXPECT_EQ(kCaptionFace, screenAt(frame.CaptionToScreen(CPoint(rectCaption.CenterPoint().x, rectCaption.top + 1))));
    // Inside each button's edge: the face colour the look filled it with, hot or not.
    CPoint ptClose = frame.CaptionToScreen(rectClose.TopLeft() + CSize(4, 4));
    CPoint ptMax = frame.CaptionToScreen(impl.FindSysButton(UIX_HTMAXBUTTON)->GetRect().TopLeft() + CSize(4, 4));
    EXPECT_EQ(kButtonFace, screenAt(ptClose));
    EXPECT_EQ(kButtonFace, screenAt(ptMax));

    frame.SendMessage(WM_NCMOUSEMOVE, HTCLOSE, ScreenParam(ButtonCenter(frame, UIX_HTCLOSE)));
    Pump();
    EXPECT_EQ((UINT)UIX_HTCLOSE, impl.hotCaptionButton);
    EXPECT_EQ(kButtonHot, screenAt(ptClose));
    // The neighbour must keep its face colour, so the hot colour belongs to one button only.
    EXPECT_EQ(kButtonFace, screenAt(ptMax));
    SaveScreenPicture(rectShot, _T("frame_caption"));
    // The mouse move above started the tracking; it is ended here while the frame still exists.
    impl.StopCaptionButtonsTracking();
}

} // namespace frame_caption_test
