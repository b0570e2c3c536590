// The library's spin button under Wine: the state bits a recording visual manager receives while the real mouse
// hovers, presses, drags between the halves and leaves (the leave coming from the 100 ms poll); what redraws
// and what does not; the buddy's border only with a buddy, an alignment and one of the glass and look flags;
// printing; the window-coloured background (opaque on glass) in pixels; and a picture of a dialog holding
// masked edits and spins.
#include "UIXDrawOnGlass.h"
#include "UIXMaskEdit.h"
#include "UIXSpinButtonCtrl.h"
#include "UIXTrackMouse.h"

#include "afx_testing.h"
#include "controls_testing.h"
#include "spin_button_test_res.h"
#include "uilib_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <memory>

static CWinApp s_spinButtonApp(_T("SpinButtonTests"));
DECLARE_TEST_APPLICATION(s_spinButtonApp);

namespace {

const UINT kSpinId = 401;
const UINT kBuddyId = 402;
const COLORREF kCanvasColor = RGB(1, 1, 1);

// Records what the spin asks of the visual manager and draws nothing, so the spin's own background shows.
class CSpinRecorder : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CSpinRecorder)
public:
    struct SpinCall { CRect rect; int state; BOOL horizontal; BOOL drawingOnGlass; CUIXSpinButtonCtrl* spin; };
    struct BorderCall { CRect rect; BOOL onGlass; CWnd* control; };

    static std::vector<SpinCall> spins;
    static std::vector<BorderCall> borders;

    static void Reset()
    {
        spins.clear();
        borders.clear();
    }
    static int LastState() { return spins.empty() ? -1 : spins.back().state; }

    void OnDrawSpinButtons(CDC*, CRect rect, int nState, BOOL bHorizontal, CUIXSpinButtonCtrl* pSpin) override
    {
        spins.push_back({rect, nState, bHorizontal, drawingOnGlass, pSpin});
    }
    void OnDrawControlBorder(CDC*, CRect rect, CWnd* pControl, BOOL bOnGlass) override
    {
        borders.push_back({rect, bOnGlass, pControl});
    }
};

IMPLEMENT_DYNCREATE(CSpinRecorder, CUIXVisualManager)
std::vector<CSpinRecorder::SpinCall> CSpinRecorder::spins;
std::vector<CSpinRecorder::BorderCall> CSpinRecorder::borders;

class SpinFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        host.SetForegroundWindow();
        Pump(30);
        CSpinRecorder::Reset();
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CSpinRecorder)));
        CUIXVisualManager::GetInstance();
    }
    void TearDown() override
    {
        RealMouseAt(CPoint(5, 5));
        CUIXVisualManager::SetManagerClass(NULL);
    }

    // The leave poll runs every 100 ms: stepping it as its timer would keeps the test independent of the clock.
    void StepLeavePoll()
    {
        TrackMouseLeaveTimerProc(spin->GetSafeHwnd(), WM_TIMER, TME_LEAVE, 0);
        Pump();
    }

    void MakeSpin(DWORD dwStyle, const CRect& rect = CRect(40, 40, 60, 80))
    {
        spin.reset(new CUIXSpinButtonCtrl);
        ASSERT_TRUE(spin->Create(WS_CHILD | WS_VISIBLE | dwStyle, rect, &host, kSpinId));
        spin->UpdateWindow();
        CSpinRecorder::Reset();
    }

    // The centre of a half of the spin, on the screen.
    CPoint ScreenCentre(BOOL bUp)
    {
        CRect rectUp, rectDown;
        spin->GetHalves(rectUp, rectDown);
        CPoint pt = (bUp ? rectUp : rectDown).CenterPoint();
        spin->ClientToScreen(&pt);
        return pt;
    }

    // The spin as WM_PRINTCLIENT draws it, on a canvas of a colour it never uses (alpha 0).
    std::unique_ptr<Canvas> Print(LPARAM lFlags = PRF_CLIENT, LRESULT* pResult = NULL)
    {
        CRect rect;
        spin->GetClientRect(rect);
        auto canvas = std::make_unique<Canvas>(rect.Width(), rect.Height(), kCanvasColor);
        LRESULT lResult = spin->SendMessage(WM_PRINTCLIENT, (WPARAM)canvas->dc.GetSafeHdc(), lFlags);
        if (pResult != NULL)
            *pResult = lResult;
        return canvas;
    }

    CHostWnd host;
    std::unique_ptr<CUIXSpinButtonCtrl> spin;
};

//////////////////////////////////////////////////////////////////////////////
// State under the mouse

TEST_F(SpinFixture, PressDragAndLeaveGiveTheManagerTheirStates)
{
    MakeSpin(UDS_ARROWKEYS);
    spin->SetRange32(0, 100);
    spin->SetPos32(50);
    CPoint ptOutside = ScreenCentre(TRUE) + CPoint(60, 0);
    RealMouseAt(ptOutside);
    CSpinRecorder::Reset();

    RealMouseAt(ScreenCentre(TRUE));
    EXPECT_EQ(CUIXSpinButtonCtrl::stateUpHot, CSpinRecorder::LastState());
    EXPECT_TRUE(spin->tracking);

    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    spin->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(CUIXSpinButtonCtrl::stateUpPressed | CUIXSpinButtonCtrl::stateUpHot, CSpinRecorder::LastState());
    // The common control still steps its value.
    EXPECT_EQ(51, spin->GetPos32());

    // With the button held the press follows the mouse into the other half; the hot change redraws at once.
    size_t nCalls = CSpinRecorder::spins.size();
    RealMouseAt(ScreenCentre(FALSE));
    EXPECT_GT(CSpinRecorder::spins.size(), nCalls);
    EXPECT_EQ(CUIXSpinButtonCtrl::stateDownPressed | CUIXSpinButtonCtrl::stateDownHot, CSpinRecorder::LastState());

    // Out of the control (the up-down control holds the capture): the move takes hot and pressed away, and the
    // poll reports the leave.
    RealMouseAt(ptOutside);
    EXPECT_EQ(0, CSpinRecorder::LastState());
    StepLeavePoll();
    EXPECT_FALSE(spin->tracking);

    RealMouseButton(MOUSEEVENTF_LEFTUP);
    EXPECT_FALSE(spin->upPressed || spin->downPressed || spin->upHot || spin->downHot);
}

TEST_F(SpinFixture, LeavingWithTheButtonHeldKeepsThePressedLook)
{
    MakeSpin(UDS_ARROWKEYS);
    RealMouseAt(ScreenCentre(TRUE));
    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(spin->upPressed);
    ASSERT_TRUE(spin->tracking);
    // A window appears under the cursor: no move reaches the spin, but the poll sees the cursor over another
    // window and posts the leave.
    CWnd cover;
    CRect rectSpin;
    spin->GetWindowRect(rectSpin);
    ASSERT_TRUE(cover.CreateEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE, AfxRegisterWndClass(0), _T("cover"), WS_POPUP,
                               rectSpin, NULL, 0));
    cover.ShowWindow(SW_SHOWNOACTIVATE);
    // Whatever the new window's appearance sends the spin (it holds the capture) is handled first.
    Pump(50);
    CSpinRecorder::Reset();
    StepLeavePoll();
    EXPECT_FALSE(spin->tracking);
    EXPECT_EQ(CUIXSpinButtonCtrl::stateUpPressed, CSpinRecorder::LastState());
    cover.DestroyWindow();
    RealMouseButton(MOUSEEVENTF_LEFTUP);
    EXPECT_FALSE(spin->upPressed);
}

TEST_F(SpinFixture, AutoRepeatGoesOnWhenThePressComesBack)
{
    MakeSpin(UDS_ARROWKEYS);
    spin->SetRange32(0, 10000);
    spin->SetPos32(0);
    CPoint ptOutside = ScreenCentre(TRUE) + CPoint(60, 0);
    RealMouseAt(ptOutside);
    RealMouseAt(ScreenCentre(TRUE));
    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    // Past the first delay the up-down control repeats on its acceleration timer.
    EXPECT_TRUE(PumpUntil([&] { return spin->GetPos32() > 1; })) << "no repeat";
    RealMouseAt(ptOutside);
    EXPECT_FALSE(spin->upHot);
    RealMouseAt(ScreenCentre(TRUE));
    const int nBack = spin->GetPos32();
    EXPECT_TRUE(PumpUntil([&] { return spin->GetPos32() > nBack; })) << "the repeat stopped";
    RealMouseButton(MOUSEEVENTF_LEFTUP);
    // Released inside: leaving afterwards is still reported.
    ASSERT_TRUE(spin->tracking);
    RealMouseAt(ptOutside);
    StepLeavePoll();
    EXPECT_FALSE(spin->tracking);
    EXPECT_FALSE(spin->upHot);
}

TEST_F(SpinFixture, OnlyHotChangesRedraw)
{
    MakeSpin(UDS_ARROWKEYS);
    CRect rectUp, rectDown;
    spin->GetHalves(rectUp, rectDown);
    CPoint ptA = rectUp.TopLeft() + CPoint(2, 2), ptB = rectUp.BottomRight() - CPoint(3, 3);
    spin->ClientToScreen(&ptA);
    spin->ClientToScreen(&ptB);
    RealMouseAt(ptA);
    size_t nCalls = CSpinRecorder::spins.size();
    EXPECT_GT(nCalls, 0u);
    // Within the same half nothing changes.
    RealMouseAt(ptB);
    EXPECT_EQ(nCalls, CSpinRecorder::spins.size());

    // The look and glass messages change the flags for the next paint only.
    spin->SendMessage(UIXM_ONSETCONTROLVMMODE, TRUE);
    spin->SendMessage(UIXM_ONSETCONTROLAERO, TRUE);
    Pump(30);
    EXPECT_EQ(nCalls, CSpinRecorder::spins.size());
    EXPECT_TRUE(spin->visualManagerLook);
    EXPECT_TRUE(spin->onGlass);
    spin->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_GT(CSpinRecorder::spins.size(), nCalls);
    EXPECT_TRUE(CSpinRecorder::spins.back().drawingOnGlass);
    EXPECT_FALSE(CUIXVisualManager::drawingOnGlass);
    spin->SendMessage(UIXM_ONSETCONTROLAERO, FALSE);
    EXPECT_FALSE(spin->onGlass);
}

TEST_F(SpinFixture, HalvesFollowTheOrientation)
{
    // Odd sizes: the middle is rounded down.
    struct Case { DWORD style; CRect rect; int middle; BOOL pressUp; int state; };
    const Case cases[] = {
        {0, CRect(40, 40, 57, 81), 20, TRUE, CUIXSpinButtonCtrl::stateUpPressed | CUIXSpinButtonCtrl::stateUpHot},
        {0, CRect(40, 40, 57, 81), 20, FALSE,
         CUIXSpinButtonCtrl::stateDownPressed | CUIXSpinButtonCtrl::stateDownHot},
        {UDS_HORZ, CRect(40, 40, 81, 57), 20, TRUE,
         CUIXSpinButtonCtrl::stateUpPressed | CUIXSpinButtonCtrl::stateUpHot},
        {UDS_HORZ, CRect(40, 40, 81, 57), 20, FALSE,
         CUIXSpinButtonCtrl::stateDownPressed | CUIXSpinButtonCtrl::stateDownHot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.style ? "horizontal " : "vertical ") << (c.pressUp ? "up" : "down"));
        MakeSpin(c.style, c.rect);
        CRect rectClient, rectUp, rectDown;
        spin->GetClientRect(rectClient);
        spin->GetHalves(rectUp, rectDown);
        CRect up = rectClient, down = rectClient;
        if (c.style & UDS_HORZ)
            up.left = down.right = c.middle;
        else
            up.bottom = down.top = c.middle;
        EXPECT_TRUE(up == rectUp);
        EXPECT_TRUE(down == rectDown);
        RealMouseAt(ScreenCentre(c.pressUp));
        RealMouseButton(MOUSEEVENTF_LEFTDOWN);
        spin->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        ASSERT_FALSE(CSpinRecorder::spins.empty());
        EXPECT_EQ(c.state, CSpinRecorder::LastState());
        EXPECT_EQ(c.style == UDS_HORZ, CSpinRecorder::spins.back().horizontal);
        EXPECT_EQ(spin.get(), CSpinRecorder::spins.back().spin);
        RealMouseButton(MOUSEEVENTF_LEFTUP);
        RealMouseAt(CPoint(5, 5));
    }
}

TEST_F(SpinFixture, CancelModeAndDisablingShowInTheState)
{
    MakeSpin(UDS_ARROWKEYS);
    RealMouseAt(ScreenCentre(FALSE));
    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(spin->downPressed);
    spin->SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(spin->downPressed || spin->downHot);
    RealMouseButton(MOUSEEVENTF_LEFTUP);
    spin->EnableWindow(FALSE);
    Print();
    EXPECT_EQ(CUIXSpinButtonCtrl::stateDisabled, CSpinRecorder::LastState());
}

//////////////////////////////////////////////////////////////////////////////
// Drawing

TEST_F(SpinFixture, TheBuddyBorderNeedsABuddyAnAlignmentAndAFlag)
{
    CUIXEdit buddy;
    CreateEdit(buddy, &host, kBuddyId, CRect(100, 40, 160, 62));
    struct Case { const char* name; bool buddy; DWORD style; BOOL look; BOOL glass; BOOL globalGlass; bool border; };
    const Case cases[] = {
        {"no buddy", false, UDS_ALIGNRIGHT, TRUE, TRUE, TRUE, false},
        {"no flag", true, UDS_ALIGNRIGHT, FALSE, FALSE, FALSE, false},
        {"no alignment", true, 0, TRUE, FALSE, FALSE, false},
        {"look, right", true, UDS_ALIGNRIGHT, TRUE, FALSE, FALSE, true},
        {"glass, left", true, UDS_ALIGNLEFT, FALSE, TRUE, FALSE, true},
        {"drawing on glass", true, UDS_ALIGNRIGHT, FALSE, FALSE, TRUE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeSpin(c.style);
        if (c.buddy)
            spin->SetBuddy(&buddy);
        spin->SendMessage(UIXM_ONSETCONTROLVMMODE, c.look);
        spin->SendMessage(UIXM_ONSETCONTROLAERO, c.glass);
        CSpinRecorder::Reset();
        CUIXDrawOnGlass glass(c.globalGlass);
        auto canvas = Print();
        CRect rectClient;
        spin->GetClientRect(rectClient);
        ASSERT_EQ(1u, CSpinRecorder::spins.size());
        if (c.border) {
            ASSERT_EQ(1u, CSpinRecorder::borders.size());
            EXPECT_EQ(rectClient, CSpinRecorder::borders[0].rect);
            EXPECT_EQ(c.glass || c.globalGlass, CSpinRecorder::borders[0].onGlass);
            EXPECT_EQ(spin.get(), CSpinRecorder::borders[0].control);
            CRect rectInside = rectClient;
            rectInside.DeflateRect(1, 1);
            EXPECT_EQ(rectInside, CSpinRecorder::spins[0].rect);
            // The border's ring is left to the manager.
            EXPECT_EQ(kCanvasColor, canvas->At(0, 0));
        } else {
            EXPECT_TRUE(CSpinRecorder::borders.empty());
            EXPECT_EQ(rectClient, CSpinRecorder::spins[0].rect);
            EXPECT_EQ(g_uixGlobalData.colorWindow, canvas->At(0, 0));
        }
        spin->DestroyWindow();
        buddy.SetWindowPos(NULL, 100, 40, 60, 22, SWP_NOZORDER);
    }
}

TEST_F(SpinFixture, PrintClientDrawsOnlyTheClientPart)
{
    MakeSpin(0);
    LRESULT lResult = -1;
    auto canvas = Print(PRF_NONCLIENT | PRF_ERASEBKGND, &lResult);
    EXPECT_EQ(0, lResult);
    EXPECT_TRUE(CSpinRecorder::spins.empty());
    CRect rect;
    spin->GetClientRect(rect);
    EXPECT_EQ(rect.Width() * rect.Height(), canvas->Count(kCanvasColor));
    canvas = Print(PRF_CLIENT, &lResult);
    EXPECT_EQ(0, lResult);
    EXPECT_EQ(1u, CSpinRecorder::spins.size());
    EXPECT_EQ(0, canvas->Count(kCanvasColor));
}

TEST_F(SpinFixture, TheBackgroundIsTheWindowColourOpaqueOnGlass)
{
    TestColors colors;
    struct Case { const char* name; BOOL glass; BOOL globalGlass; };
    const Case cases[] = {{"plain", FALSE, FALSE}, {"on glass", TRUE, FALSE}, {"drawing on glass", FALSE, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeSpin(0);
        spin->SendMessage(UIXM_ONSETCONTROLAERO, c.glass);
        CUIXDrawOnGlass glass(c.globalGlass);
        auto canvas = Print();
        CRect rect;
        spin->GetClientRect(rect);
        int nWindow = 0, nOpaque = 0;
        for (int y = 0; y < rect.Height(); y++)
            for (int x = 0; x < rect.Width(); x++) {
                nWindow += canvas->At(x, y) == TestColors::kWindow;
                nOpaque += canvas->Alpha(x, y) == 255;
            }
        EXPECT_EQ(rect.Width() * rect.Height(), nWindow);
        if (c.glass || c.globalGlass) {
            EXPECT_EQ(rect.Width() * rect.Height(), nOpaque);
        }
        ASSERT_FALSE(CSpinRecorder::spins.empty());
        EXPECT_EQ(c.glass || c.globalGlass, CSpinRecorder::spins.back().drawingOnGlass);
    }
    EXPECT_FALSE(CUIXVisualManager::drawingOnGlass);
}

TEST_F(SpinFixture, PaintingGoesThroughTheMemoryDC)
{
    TestColors colors;
    MakeSpin(0);
    spin->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ASSERT_EQ(1u, CSpinRecorder::spins.size());
    CRect rect;
    spin->GetClientRect(rect);
    EXPECT_EQ(rect, CSpinRecorder::spins[0].rect);
    // What reached the screen is the window colour.
    CPoint pt = rect.CenterPoint();
    spin->ClientToScreen(&pt);
    HDC hScreen = ::GetDC(NULL);
    COLORREF color = ::GetPixel(hScreen, pt.x, pt.y);
    ::ReleaseDC(NULL, hScreen);
    EXPECT_EQ(TestColors::kWindow, color);
}

//////////////////////////////////////////////////////////////////////////////
// A dialog with masked edits and spins, for a look

class CMaskSpinDialog : public CDialog
{
public:
    CUIXMaskEdit phone, partCode;
    CUIXSpinButtonCtrl quantitySpin, zoomSpin;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        phone.SubclassDlgItem(IDC_PHONE, this);
        phone.SetMask(_T("DDDDDDDDDDDDDD"), _T("(___) ___-____"));
        phone.SetWindowText(_T("(555) 012-34"));
        partCode.SubclassDlgItem(IDC_PART_CODE, this);
        partCode.SetMask(_T("CC-DDD"), _T("__-___"), _T(' '));
        partCode.SetWindowText(_T("KX-12"));
        quantitySpin.SubclassDlgItem(IDC_QUANTITY_SPIN, this);
        quantitySpin.SetRange32(0, 500);
        quantitySpin.SetPos32(12);
        zoomSpin.SubclassDlgItem(IDC_ZOOM_SPIN, this);
        zoomSpin.SetRange32(10, 400);
        zoomSpin.SetPos32(100);
        for (CWnd* pSpin : {(CWnd*)&quantitySpin, (CWnd*)&zoomSpin})
            pSpin->SendMessage(UIXM_ONSETCONTROLVMMODE, TRUE);
        return TRUE;
    }
};

TEST(SpinDialog, Picture)
{
    // The base visual manager's own look.
    ScopedManager look(RUNTIME_CLASS(CUIXVisualManager));
    CMaskSpinDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_MASK_SPIN));
    dialog.SetWindowPos(&CWnd::wndTopMost, 600, 300, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    dialog.SetForegroundWindow();
    Pump(100);
    EXPECT_EQ(L"(555) 012-34__", Wide(dialog.phone.GetFullText()));
    EXPECT_EQ(L"KX-12 ", Wide(dialog.partCode.GetFullText()));
    SaveWindowPicture(&dialog, _T("mask_spin_dialog"));

    // Hot and pressed: the real mouse on the quantity spin's up half.
    CRect rectUp, rectDown;
    dialog.quantitySpin.GetHalves(rectUp, rectDown);
    CPoint pt = rectUp.CenterPoint();
    dialog.quantitySpin.ClientToScreen(&pt);
    RealMouseAt(pt);
    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    dialog.quantitySpin.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(13, dialog.quantitySpin.GetPos32());
    SaveWindowPicture(&dialog, _T("mask_spin_dialog_pressed"));
    RealMouseButton(MOUSEEVENTF_LEFTUP);
    RealMouseAt(CPoint(5, 5));
    dialog.DestroyWindow();
}

} // namespace

