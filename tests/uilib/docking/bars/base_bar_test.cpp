// The base bar on real windows: its docking mode and fixed size, moves alone and in deferred batches, its
// visibility record in the registry and the archive, help hit tests, notifications to the owner, grey icons
// and creation from a dialog template.
#include "docking_testing.h"
#include "docking_test_res.h"

#include "UIXBaseControlBar.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"

#include "canvas_testing.h"
#include "uilib_testing.h"

#include <afxpriv.h>

namespace {

// Gives each test a frame with a 400 x 300 client area. Docking is not enabled here, so a test
// that needs dock sides turns it on itself.
class BaseBar : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(frame.CreateWithClient(CSize(400, 300))); }

    CDockTestFrame frame;
};

TEST_F(BaseBar, OwnDockingModeOrTheDefault)
{
    CTestBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 1, CSize(80, 20)));
    // The default is static and shared by all bars in the process, so it is kept here and put back
    // at the end.
    const int nDefault = CUIXDockManager::m_nDefaultDockingMode;
    // An own mode of 0 means that none was chosen and the default applies unchanged, even a
    // combined value such as 0x81. An own mode of 1 wins over either default.
    struct Case
    {
        DWORD own;
        int defaultMode;
        DWORD expected;
    } cases[] = {{0, 2, 2}, {0, 0x81, 0x81}, {1, 2, 1}, {1, 0x81, 1}};
    for (const Case& c : cases) {
        CUIXDockManager::m_nDefaultDockingMode = c.defaultMode;
        bar.SetDockingMode(c.own);
        EXPECT_EQ(c.expected, bar.GetDockingMode()) << c.own << " " << c.defaultMode;
    }
    CUIXDockManager::m_nDefaultDockingMode = nDefault;
}

TEST(BaseBarLayout, FixedLayoutStretchesAlongTheBar)
{
    // The bar has no window, because this calculation depends on its two arguments alone.
    CUIXBaseControlBar bar;
    // Stretching gives 32767 in the direction the bar runs and 0 across it. Without stretching
    // both are 0, whichever way the bar lies.
    struct Case
    {
        BOOL stretch;
        BOOL horz;
        CSize size;
    } cases[] = {
        {TRUE, TRUE, CSize(32767, 0)},
        {TRUE, FALSE, CSize(0, 32767)},
        {FALSE, TRUE, CSize(0, 0)},
        {FALSE, FALSE, CSize(0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.size, bar.CalcFixedLayout(c.stretch, c.horz)) << c.stretch << c.horz;
}

TEST_F(BaseBar, MovesSkipTheSameRectangleJoinABatchAndFallBack)
{
    CTestBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 1, CSize(80, 20)));
    bar.MoveWindow(10, 20, 80, 20);
    // Creating and placing the bar may already have counted moves, so counting starts afresh from
    // here.
    bar.moves = 0;

    // The bar's own rectangle in the dock site: nothing moves and the batch comes back unchanged.
    HDWP hdwp = ::BeginDeferWindowPos(1);
    EXPECT_EQ(hdwp, bar.MoveBar(CRect(10, 20, 90, 40), TRUE, hdwp));
    // Without a batch there is no handle to pass on, so the answer is NULL and not a sign of
    // failure.
    EXPECT_EQ(nullptr, bar.MoveBar(CRect(10, 20, 90, 40), TRUE, NULL));
    EXPECT_EQ(0, bar.moves);

    // A move in the batch waits for its end.
    HDWP hdwpNext = bar.SetBarWindowPos(NULL, 30, 40, 80, 20, SWP_NOZORDER | SWP_NOACTIVATE, hdwp);
    ASSERT_NE(nullptr, hdwpNext);
    EXPECT_EQ(0, bar.moves);
    ::EndDeferWindowPos(hdwpNext);
    CRect rect;
    bar.GetWindowRect(rect);
    frame.ScreenToClient(rect);
    EXPECT_EQ(CRect(30, 40, 110, 60), rect);
    // The move is counted when the batch ends and not when it was queued, where the count was
    // still 0.
    EXPECT_EQ(1, bar.moves);

    // A batch that cannot take the move: the bar moves at once and the caller keeps its handle.
    HDWP hdwpBroken = (HDWP)(INT_PTR)0x7654;
    EXPECT_EQ(hdwpBroken, bar.SetBarWindowPos(NULL, 50, 60, 80, 20, SWP_NOZORDER | SWP_NOACTIVATE, hdwpBroken));
    bar.GetWindowRect(rect);
    frame.ScreenToClient(rect);
    EXPECT_EQ(CRect(50, 60, 130, 80), rect);
    // MoveBar also moves the bar at once when the batch is unusable, but it answers NULL, whereas
    // SetBarWindowPos above returned the broken handle.
    EXPECT_EQ(nullptr, bar.MoveBar(CRect(70, 60, 150, 80), TRUE, hdwpBroken));
    bar.GetWindowRect(rect);
    frame.ScreenToClient(rect);
    EXPECT_EQ(CRect(70, 60, 150, 80), rect);
}

const TCHAR kTestKey[] = _T("Software\\UIXDockingTest");

// Adds a bar with control id 5 and a registry key of its own. The key is removed both before and
// after each test, so leftovers from an interrupted run cannot affect the results.
class BarState : public BaseBar
{
protected:
    void SetUp() override
    {
        BaseBar::SetUp();
        ::RegDeleteTree(HKEY_CURRENT_USER, kTestKey);
        ASSERT_TRUE(bar.CreateIn(&frame, 5, CSize(80, 20)));
    }
    void TearDown() override
    {
        // The flag is static and would make bars in later tests answer with their recorded
        // visibility, so it is cleared even if a test stops early.
        CUIXDockManager::m_bRestoringLayout = FALSE;
        ::RegDeleteTree(HKEY_CURRENT_USER, kTestKey);
    }
    // The "IsVisible" value under the key, -1 when the key or the value is missing.
    static int StoredVisible(LPCTSTR lpszKey)
    {
        DWORD dwValue = 0, cbValue = sizeof(dwValue);
        // The type filter turns away a value that is not a DWORD, so that case gives -1 as well.
        LONG nResult = ::RegGetValue(HKEY_CURRENT_USER, lpszKey, _T("IsVisible"), RRF_RT_REG_DWORD, NULL, &dwValue,
                                     &cbValue);
        return nResult == ERROR_SUCCESS ? (int)dwValue : -1;
    }

    CTestBar bar;
};

TEST_F(BarState, VisibilityIsStoredByIndexAndIdAndAnsweredWhileALayoutIsApplied)
{
    const CString strProfile = CString(kTestKey) + _T("\\");
    EXPECT_TRUE(bar.SaveState(strProfile, 5, (UINT)-1));
    // Hidden between the two saves, so the two keys hold different values and a mix-up between
    // them would show.
    bar.ShowWindow(SW_HIDE);
    EXPECT_TRUE(bar.SaveState(strProfile, 5, 0x1A));
    // The key name ends in the index in decimal, followed by the second id in hexadecimal unless
    // that is -1. Index 5 alone gives "5", and index 5 with 0x1A gives "51a".
    EXPECT_EQ(1, StoredVisible(_T("Software\\UIXDockingTest\\UIXBaseControlBar-5")));
    EXPECT_EQ(0, StoredVisible(_T("Software\\UIXDockingTest\\UIXBaseControlBar-51a")));

    // Index -1 is the control id (5). The frame's menu has a command with the bar's id, so the user can show the
    // bar again and it may come back hidden (without one it would come back shown).
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_STRING, 5, _T("&Bar"));
    ::SetMenu(frame.GetSafeHwnd(), hMenu);
    // Shown again so that the window's real state differs from the stored 0, which lets the checks
    // below tell the two apart.
    bar.ShowWindow(SW_SHOW);
    EXPECT_FALSE(bar.IsRestoredFromRegistry());
    EXPECT_TRUE(bar.LoadState(strProfile, -1, 0x1A));
    EXPECT_TRUE(bar.IsRestoredFromRegistry());
    EXPECT_FALSE(bar.GetRecentVisibleState());
    // Outside a layout restore the answer is the window's actual state, even though the loaded
    // record says hidden.
    EXPECT_TRUE(bar.IsVisible());
    CUIXDockManager::m_bRestoringLayout = TRUE;
    EXPECT_FALSE(bar.IsVisible()) << "the loaded value while a layout is applied";
    CUIXDockManager::m_bRestoringLayout = FALSE;

    CTestBar other;
    ASSERT_TRUE(other.CreateIn(&frame, 6, CSize(80, 20)));
    // Index -1 becomes this bar's id, 6, and nothing was saved under it. The failed load also
    // leaves the restored mark unset.
    EXPECT_FALSE(other.LoadState(strProfile, -1, (UINT)-1)) << "no key for id 6";
    EXPECT_FALSE(other.IsRestoredFromRegistry());
}

TEST_F(BarState, ASaveThatCannotCreateItsKeyFails)
{
    // A key name longer than the registry allows cannot be created.
    CString strProfile = CString(kTestKey) + _T("\\") + CString(_T('x'), 300) + _T("\\");
    // The 300 characters hold no backslash, so they form a single key name, beyond the registry's
    // limit of 255 characters for one name.
    EXPECT_FALSE(bar.SaveState(strProfile, 5, (UINT)-1));
}

TEST_F(BarState, ArchiveRoundTripKeepsTheOldAlignmentBits)
{
    bar.SetBarStyle(CBRS_ALIGN_TOP);
    CMemFile file;
    {
        // The inner block ends the archive's life, which flushes its buffer into the file before
        // the length is read.
        CArchive ar(&file, CArchive::store);
        bar.Serialize(ar);
    }
    ASSERT_EQ(8u, file.GetLength());
    // Detach hands the buffer over to the test, which releases it with free at the end.
    BYTE* pData = file.Detach();
    // Two little-endian 32-bit values: 0x2000, which is CBRS_ALIGN_TOP, and then 1 for visible.
    const BYTE expected[] = {0x00, 0x20, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
    EXPECT_EQ(0, memcmp(expected, pData, sizeof(expected)));

    CTestBar loaded;
    ASSERT_TRUE(loaded.CreateIn(&frame, 6, CSize(80, 20)));
    loaded.SetBarStyle(CBRS_ALIGN_LEFT);
    // A memory file built on an existing buffer does not own it, so pData has to stay allocated
    // until loading is done.
    CMemFile in(pData, sizeof(expected));
    {
        CArchive ar(&in, CArchive::load);
        loaded.Serialize(ar);
    }
    // Loading adds the stored alignment to the one the bar already has: 0x1000 for left and 0x2000
    // for top give 0x3000.
    EXPECT_EQ((DWORD)(CBRS_ALIGN_LEFT | CBRS_ALIGN_TOP), loaded.GetBarStyle() & CBRS_ALIGN_ANY);
    EXPECT_TRUE(loaded.GetRecentVisibleState());
    free(pData);
}

class CToolBarWithTool : public CTestBar
{
public:
    // Pretends that a tool with id 5 fills the first 10 pixels. Anywhere else it answers -1, for
    // no tool.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO*) const override { return point.x < 10 ? 5 : -1; }
};

TEST_F(BaseBar, HelpHitTestAnswersTheToolOrTheBarId)
{
    CToolBarWithTool withId, withoutId;
    ASSERT_TRUE(withId.CreateIn(&frame, 0x42, CSize(80, 20)));
    ASSERT_TRUE(withoutId.CreateIn(&frame, 0, CSize(80, 20)));
    // A tool answers 0x10000 plus its id, and the bar itself 0x50000 plus its control id. A hit
    // tool goes first, even on a bar that has an id, and a bar with id 0 has nothing to offer
    // outside its tool.
    struct Case
    {
        CWnd* bar;
        CPoint point;
        LRESULT expected;
    } cases[] = {
        {&withId, CPoint(5, 5), 0x10005},
        {&withId, CPoint(40, 5), 0x50042},
        {&withoutId, CPoint(40, 5), 0},
        {&withoutId, CPoint(5, 5), 0x10005},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.bar->SendMessage(WM_HELPHITTEST, 0, MAKELPARAM(c.point.x, c.point.y)))
            << c.point.x << " id " << c.bar->GetDlgCtrlID();
}

// A window that answers the notifications it gets from its bar.
class COwner : public CWnd
{
public:
    // The two messages stop here and never reach CWnd. The odd result 77 lets the sender see that
    // its answer really came from this window.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND || message == WM_NOTIFY) {
            received.push_back(message);
            return 77;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> received;
};

TEST_F(BaseBar, CommandsAndNotificationsGoToTheOwner)
{
    COwner owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), _T("owner"), WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    CTestBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 1, CSize(80, 20)));
    // The owner is not the bar's parent, so the frame would get these messages if the bar followed
    // its parent instead.
    bar.SetOwner(&owner);
    EXPECT_EQ(77, bar.SendMessage(WM_COMMAND, MAKEWPARAM(100, BN_CLICKED), 0));
    NMHDR hdr = {bar.GetSafeHwnd(), 1, NM_CLICK};
    EXPECT_EQ(77, bar.SendMessage(WM_NOTIFY, 1, (LPARAM)&hdr));
    // Comparing the whole list also proves that each message arrived once and in the order sent.
    EXPECT_EQ((std::vector<UINT>{WM_COMMAND, WM_NOTIFY}), owner.received);
    owner.DestroyWindow();
}

// A 16 x 16 icon: a red square with a transparent border of 4 pixels.
HICON MakeRedIcon()
{
    DWORD pixels[16 * 16] = {};
    BYTE maskBits[16 * 2]; // one bit a pixel, rows of a whole WORD; a set bit is transparent
    for (int y = 0; y < 16; y++) {
        WORD row = 0xFFFF;
        for (int x = 4; x < 12 && y >= 4 && y < 12; x++) {
            // Red is 0xDC, with green and blue at 0x1E. The top byte stays 0 in all pixels, so
            // there is no alpha and the mask decides what is transparent.
            pixels[y * 16 + x] = 0x00DC1E1E;
            // Clears one mask bit from the left, 0x0800 for x = 4. After x = 11 a row through the
            // square is 0xF00F.
            row &= ~(0x8000 >> x);
        }
        // The high byte goes first because the leftmost pixel is the top bit of a row's first
        // byte.
        maskBits[2 * y] = HIBYTE(row);
        maskBits[2 * y + 1] = LOBYTE(row);
    }
    HBITMAP hColor = ::CreateBitmap(16, 16, 1, 32, pixels);
    HBITMAP hMask = ::CreateBitmap(16, 16, 1, 1, maskBits);
    ICONINFO info = {TRUE, 0, 0, hMask, hColor};
    // Windows copies both bitmaps into the icon, so they can be deleted straight away. The caller
    // has to destroy the returned icon.
    HICON hIcon = ::CreateIconIndirect(&info);
    ::DeleteObject(hColor);
    ::DeleteObject(hMask);
    return hIcon;
}

TEST_F(BaseBar, ALightImageLookShowsTheIconGrey)
{
    ScopedRecordingLook look;
    CTestBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 1, CSize(80, 20)));
    HICON hIcon = MakeRedIcon();
    ASSERT_NE(nullptr, hIcon);
    bar.SetIcon(hIcon, FALSE);
    EXPECT_EQ(hIcon, bar.GetBarIcon(FALSE));

    // Switched on after the icon was set, so the bar has to take account of the look when it is
    // asked and not when it stores the icon.
    CRecordingLook::lightImages = TRUE;
    HICON hGray = bar.GetBarIcon(FALSE);
    ASSERT_NE(nullptr, hGray);
    EXPECT_NE(hIcon, hGray);
    EXPECT_EQ(hGray, bar.GetBarIcon(FALSE)) << "made once";
    // A blue ground tells the two cases apart: where the icon is transparent blue remains, and
    // blue can never pass for grey.
    Canvas canvas(16, 16, RGB(0, 0, 255));
    ::DrawIconEx(canvas.dc, 0, 0, hGray, 16, 16, 0, NULL, DI_NORMAL);
    // The point 8, 8 lies in the square, which spans 4 to 11, and 1, 1 lies in its transparent
    // border. Equal red, green and blue make a grey.
    COLORREF inside = canvas.At(8, 8);
    EXPECT_EQ(GetRValue(inside), GetGValue(inside));
    EXPECT_EQ(GetGValue(inside), GetBValue(inside));
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(1, 1)) << "the border stays transparent";

    // A new icon drops the grey copy.
    bar.SetIcon(hIcon, FALSE);
    // Checked for being present but not compared with hGray, since Windows may give out a freed
    // handle value again.
    HICON hGrayAgain = bar.GetBarIcon(FALSE);
    EXPECT_NE(nullptr, hGrayAgain);
    ::DestroyIcon(hIcon);
}

TEST_F(BaseBar, PaintingFillsTheClipBoxThroughTheLook)
{
    ScopedRecordingLook look;
    CUIXBaseControlBar bar;
    ASSERT_TRUE(CreateTestBar(bar, WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &frame, 1, CBRS_ALIGN_TOP));
    Canvas canvas(80, 20, RGB(1, 2, 3));
    ::IntersectClipRect(canvas.dc, 10, 5, 30, 15);
    // Creating a visible bar may already have caused a fill, so the record is emptied just before
    // the paint being tested.
    CRecordingLook::fillClips.clear();
    // The message carries the canvas's DC, so its clip region of 10, 5 to 30, 15 should reach the
    // look unchanged, in one fill.
    bar.SendMessage(WM_PRINTCLIENT, (WPARAM)(HDC)canvas.dc, PRF_CLIENT);
    ASSERT_EQ(1u, CRecordingLook::fillClips.size());
    EXPECT_EQ(CRect(10, 5, 30, 15), CRecordingLook::fillClips[0]);
}

// A paint of part of the bar draws that part alone, not the whole bar into the buffer it paints through.
TEST_F(BaseBar, AWindowPaintDrawsOnlyItsClipBox)
{
    ScopedRecordingLook look;
    CUIXBaseControlBar bar;
    ASSERT_TRUE(CreateTestBar(bar, WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &frame, 1, CBRS_ALIGN_TOP));
    // Carries out the paint still pending from creation. Otherwise it would merge with the small
    // area invalidated below and the clip box would be the whole bar.
    bar.UpdateWindow();
    CRecordingLook::fillClips.clear();
    bar.InvalidateRect(CRect(10, 5, 30, 15), FALSE);
    bar.UpdateWindow();
    ASSERT_EQ(1u, CRecordingLook::fillClips.size());
    EXPECT_EQ(CRect(10, 5, 30, 15), CRecordingLook::fillClips[0]);
}

TEST_F(BaseBar, WithoutADockSiteNoPointIsNearIt)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("host"), WS_POPUP, CRect(0, 0, 200, 100), NULL, 0));
    CTestBar bar;
    ASSERT_TRUE(bar.CreateIn(&host, 1, CSize(80, 20)));
    ASSERT_EQ(nullptr, bar.GetDockSiteFrameWnd());
    // Both outputs start with values other than those expected, so the checks show that a refusal
    // resets them.
    DWORD dwAlignment = CBRS_ALIGN_TOP;
    BOOL bOuterEdge = TRUE;
    EXPECT_FALSE(bar.IsPointNearDockSite(CPoint(1, 1), dwAlignment, bOuterEdge));
    EXPECT_EQ(0u, dwAlignment);
    EXPECT_FALSE(bOuterEdge);

    // In a frame that docks on its sides, a point just inside its left edge is near the left side.
    ASSERT_TRUE(frame.EnableDocking(CBRS_ALIGN_ANY));
    frame.RecalcLayout();
    CTestBar docked;
    ASSERT_TRUE(docked.CreateIn(&frame, 2, CSize(80, 20)));
    // Five pixels in from the left edge and halfway down the 300 rows, so the top and bottom sides
    // are far away and cannot be the answer.
    CPoint pt(5, 150);
    frame.ClientToScreen(&pt);
    EXPECT_TRUE(docked.IsPointNearDockSite(pt, dwAlignment, bOuterEdge));
    // The earlier refusal left the alignment at 0, so this value must have been written by the
    // second call.
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, dwAlignment);
    bar.DestroyWindow();
    host.DestroyWindow();
}

TEST_F(BaseBar, BarsMoveToANewParentInPlace)
{
    CDockTestFrame other;
    ASSERT_TRUE(other.CreateWithClient(CSize(400, 300)));
    CTestBar shown, hidden;
    ASSERT_TRUE(shown.CreateIn(&frame, 1, CSize(80, 20)));
    // Created without WS_VISIBLE, so it counts as hidden although the frame around it is showing.
    ASSERT_TRUE(hidden.CreateIn(&frame, 2, CSize(80, 20), 1, WS_CHILD));
    shown.MoveWindow(30, 40, 80, 20);
    CRect rectBefore;
    shown.GetWindowRect(rectBefore);
    CObList lstBars;
    lstBars.AddTail(&shown);
    lstBars.AddTail(&hidden);
    CUIXGlobalUtils::ReparentBars(lstBars, &other, TRUE);
    EXPECT_EQ(&other, shown.GetParent());
    EXPECT_EQ(&frame, hidden.GetParent()) << "hidden bars stay with the visible-only flag";
    CRect rectAfter;
    shown.GetWindowRect(rectAfter);
    // The rectangles are in screen coordinates, so the bar keeps its place on the screen and not
    // its offset within the new parent.
    EXPECT_EQ(rectBefore, rectAfter);
    EXPECT_TRUE(shown.IsWindowVisible());
}

TEST_F(BaseBar, AForcedLayoutResizesTheDockSiteAndGivesItsSizeBack)
{
    CRect rectBefore;
    frame.GetWindowRect(rectBefore);
    frame.sizes = 0;
    CUIXGlobalUtils::ForceAdjustLayout(&frame.Docking());
    EXPECT_EQ(0, frame.sizes) << "not forced and bars are not kept at their minimum size";
    // Without a manager there is no frame to resize. The count of 2 below comes entirely from the
    // next call.
    CUIXGlobalUtils::ForceAdjustLayout(NULL, TRUE);
    CUIXGlobalUtils::ForceAdjustLayout(&frame.Docking(), TRUE);
    // One resize away from the current size and one back, which is why the rectangle ends up as it
    // began.
    EXPECT_EQ(2, frame.sizes);
    CRect rectAfter;
    frame.GetWindowRect(rectAfter);
    EXPECT_EQ(rectBefore, rectAfter);

    frame.ShowWindow(SW_HIDE);
    frame.sizes = 0;
    CUIXGlobalUtils::ForceAdjustLayout(&frame.Docking(), TRUE);
    EXPECT_EQ(0, frame.sizes) << "a hidden frame only with its flag";
    // The third argument lets a hidden frame be resized as well, with the same two steps.
    CUIXGlobalUtils::ForceAdjustLayout(&frame.Docking(), TRUE, TRUE);
    EXPECT_EQ(2, frame.sizes);
}

// Adds nothing, because the base class already does all the work with the template and its init
// data.
class CTemplateBar : public CUIXBaseControlBar
{
};

TEST_F(BaseBar, ABarBuiltFromADialogTemplateRunsItsInitData)
{
    CTemplateBar* pBar = new CTemplateBar;
    // The template must be set before creation, since CreateEx builds the child controls from it.
    pBar->SetDialogTemplate(MAKEINTRESOURCE(IDD_TEST_BAR));
    // The empty rectangle leaves the size to the template, as the checks on the window size below
    // confirm. The control id 0x77 comes from this call.
    ASSERT_TRUE(pBar->CreateEx(0, NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &frame, 0x77));
    EXPECT_EQ(0x77, pBar->GetDlgCtrlID());
    CRect rect;
    pBar->GetWindowRect(rect);
    EXPECT_EQ(rect.Size(), pBar->GetTemplateSize());
    EXPECT_GT(rect.Width(), 0);
    EXPECT_EQ(&frame, pBar->GetDockSiteFrameWnd());
    EXPECT_EQ((LONG_PTR)::GetSysColorBrush(COLOR_BTNFACE), ::GetClassLongPtr(pBar->GetSafeHwnd(), GCLP_HBRBACKGROUND));
    CComboBox* pCombo = (CComboBox*)pBar->GetDlgItem(IDC_TEST_COMBO);
    ASSERT_NE(nullptr, pCombo);
    // Running the data a second time would add the strings again and give 4 entries.
    ASSERT_EQ(2, pCombo->GetCount()) << "the init data runs once";
    CString strItem;
    pCombo->GetLBText(1, strItem);
    EXPECT_EQ(CString(_T("Second")), strItem);
    // The window goes first, while the object still exists to handle its last messages. The bar
    // does not delete itself, so the test frees it afterwards.
    pBar->DestroyWindow();
    delete pBar;
}

} // namespace
