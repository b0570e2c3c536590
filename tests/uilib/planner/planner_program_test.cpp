// The planner as a program holds it: in a docking pane at the right of a library frame with a menu bar, filled
// and driven from the program's own commands. The program's "edit appointment" command opens the in-place edit of
// the selected appointment itself: it brings it into view (EnsureVisible), has the planner painted (UpdateWindow)
// and starts the edit (StartEditAppointment). The command is given with the keys, as a user gives it: the menu
// item chosen with Down and Enter, or Enter bound to the command; the edit must then stay open, shown over the
// appointment, in the month view and in the day view after the program switches to it.
#include "UIXAppointmentEdit.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXToolbarButton.h"
#include "UIXVisualManager.h"
#include "canvas_testing.h"
#include "planner_ctrl_testing.h"
#include "planner_pane_testing.h"
#include "pump_testing.h"

#include <memory>

namespace {

const UINT kCmdEditAppointment = 0x8101;

// The program's frame, made in OnCreate as the guide does it: a menu bar with the program's command, a view, and
// the planner pane docked at the right.
class CProgramFrame : public CUIXFrameWnd
{
public:
    ~CProgramFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}

    CUIXMenuBar menuBar;
    CWnd view;
    CPlannerPane pane;
    // What the command edits, and how often it ran.
    CUIXAppointment* selected = NULL;
    int commands = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        CMenu menu;
        menu.CreateMenu();
        CMenu appointment;
        appointment.CreatePopupMenu();
        appointment.AppendMenu(MF_STRING, kCmdEditAppointment, _T("&Edit"));
        menu.AppendMenu(MF_POPUP, (UINT_PTR)appointment.Detach(), _T("&Appointment"));
        SetMenu(&menu);
        menu.Detach();
        if (!menuBar.Create(this))
            return -1;
        if (!view.Create(AfxRegisterWndClass(0, NULL, (HBRUSH)::GetStockObject(WHITE_BRUSH)), NULL,
                         WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST))
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        menuBar.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&menuBar);
        if (!pane.Create(this, 203, CSize(320, 300), CBRS_RIGHT))
            return -1;
        pane.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&pane);
        return 0;
    }
    // The program's command: the selected appointment brought into view, the planner painted, the edit started.
    afx_msg void OnEditAppointment()
    {
        commands++;
        CUIXPlannerManagerCtrl& planner = pane.planner;
        planner.EnsureVisible(selected);
        planner.UpdateWindow();
        planner.GetCurrentView()->StartEditAppointment(selected);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProgramFrame, CUIXFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(kCmdEditAppointment, &CProgramFrame::OnEditAppointment)
END_MESSAGE_MAP()

void RealMouse(DWORD dwFlags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    ::SendInput(1, &input, sizeof(input));
    Pump(30);
}

void RealClick(CPoint ptScreen)
{
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    RealMouse(MOUSEEVENTF_MOVE);
    RealMouse(MOUSEEVENTF_LEFTDOWN);
    RealMouse(MOUSEEVENTF_LEFTUP);
}

// A key pressed and released through the system's input queue, each handled before the next.
void RealKeyPress(WORD wVk)
{
    for (BOOL bDown : {TRUE, FALSE}) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = wVk;
        input.ki.dwFlags = bDown ? 0 : KEYEVENTF_KEYUP;
        ::SendInput(1, &input, sizeof(input));
        Pump(30);
    }
}

// A look whose planner rows are taller and whose day captions put the day's number beside its name.
class TallCaptionsLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(TallCaptionsLook)
public:
    int GetPlannerCaptionExtraHeight() override { return 12; }
    int GetPlannerClockIconsResourceID() override { return CUIXPlannerView::kDrawTwoLineCaptions; }
};
IMPLEMENT_DYNCREATE(TallCaptionsLook, CUIXVisualManager)

const COleDateTime kDay = Day(2024, 6, 12);

class PlannerProgram : public testing::Test
{
protected:
    // The program's frame, shown and in front.
    void MakeFrame()
    {
        CUIXVisualManager::SetManagerClass(NULL);
        frame.reset(new CProgramFrame);
        ASSERT_TRUE(frame->Create(NULL, _T("Program"), WS_OVERLAPPEDWINDOW, CRect(20, 20, 1020, 720)));
        frame->ShowWindow(SW_SHOW);
        frame->UpdateWindow();
        frame->SetForegroundWindow();
        Pump(50);
    }
    void TearDown() override
    {
        frame.reset();
        Pump();
    }
    CUIXPlannerManagerCtrl& Planner() { return frame->pane.planner; }

    // The command as the user gives it, the planner having the focus.
    void GiveCommand(BOOL bMenu)
    {
        Planner().SetFocus();
        if (bMenu) {
            CRect rect = frame->menuBar.GetButton(0)->Rect;
            frame->menuBar.ClientToScreen(rect);
            RealClick(rect.CenterPoint());
            Pump(50);
            RealKeyPress(VK_DOWN);
            RealKeyPress(VK_RETURN);
        } else {
            RealKeyPress(VK_RETURN);
        }
        Pump(50);
    }
    // The edit window stays open and shows over the appointment (its middle is one of the appointment's
    // points), inside the planner, with the appointment's text and the focus.
    void ExpectEditOver(CUIXAppointment* pApp)
    {
        CWnd* pEdit = Planner().GetDlgItem(2);
        ASSERT_TRUE(pEdit != NULL);
        EXPECT_TRUE(pApp->GetEdit() == pEdit);
        EXPECT_TRUE(pEdit->IsWindowVisible());
        EXPECT_EQ(pEdit->GetSafeHwnd(), ::GetFocus());
        CRect rectEdit, rectPlanner, rectInside;
        pEdit->GetWindowRect(rectEdit);
        Planner().ScreenToClient(rectEdit);
        Planner().GetClientRect(rectPlanner);
        EXPECT_TRUE(!rectEdit.IsRectEmpty() && rectInside.IntersectRect(rectEdit, rectPlanner) && rectInside == rectEdit)
            << rectEdit.left << "," << rectEdit.top << "," << rectEdit.right << "," << rectEdit.bottom;
        EXPECT_TRUE(pApp->PtInDrawRect(rectEdit.CenterPoint()))
            << rectEdit.left << "," << rectEdit.top << "," << rectEdit.right << "," << rectEdit.bottom;
        CString strText;
        pEdit->GetWindowText(strText);
        EXPECT_EQ(pApp->GetDescription(), strText);
    }

    std::unique_ptr<CProgramFrame> frame;
};

} // namespace

TEST_F(PlannerProgram, AnEditTheProgramsCommandOpensStaysOpenInTheMonthViewAndInTheDayView)
{
    const struct Case
    {
        const char* name;
        BOOL menu;
    } cases[] = {{"the menu item chosen with Enter", TRUE}, {"Enter bound to the command", FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeFrame();
        CUIXPlannerManagerCtrl& planner = Planner();
        ASSERT_TRUE(planner.GetSafeHwnd() != NULL);
        if (!c.menu) {
            ACCEL accel = {FVIRTKEY, VK_RETURN, (WORD)kCmdEditAppointment};
            frame->m_hAccelTable = ::CreateAcceleratorTable(&accel, 1);
        }
        planner.SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH);
        planner.SetDate(kDay);
        CUIXAppointment* pApp = new CUIXAppointment;
        pApp->SetInterval(Day(2024, 6, 12, 10), Day(2024, 6, 12, 11));
        pApp->SetDescription(_T("Review"));
        ASSERT_TRUE(planner.AddAppointment(pApp));
        planner.SelectAppointment(pApp);
        frame->selected = pApp;
        Pump();

        GiveCommand(c.menu);
        ASSERT_EQ(1, frame->commands);
        ExpectEditOver(pApp);
        SaveWindowShot(*frame, c.menu ? _T("planner_program_month_edit") : _T("planner_program_month_edit_key"));
        pApp->StopEdit(TRUE);

        // The program switches to the day view; the appointment's hours are scrolled out of it.
        planner.SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY);
        planner.GetCurrentView()->OnVScroll(SB_BOTTOM, 0, NULL);
        Pump();
        GiveCommand(c.menu);
        ASSERT_EQ(2, frame->commands);
        ExpectEditOver(pApp);
        SaveWindowShot(*frame, c.menu ? _T("planner_program_day_edit") : _T("planner_program_day_edit_key"));
        pApp->StopEdit(TRUE);
        frame.reset();
        Pump();
    }
}

// The planner's rows and captions follow the look: switched while the planner shows, it lays itself out again
// for the new look's rows and captions, as it would if it were made in that look.
TEST_F(PlannerProgram, ALookSwitchLaysThePlannerOutForTheNewLook)
{
    MakeFrame();
    CUIXPlannerManagerCtrl& planner = Planner();
    planner.SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY);
    planner.SetDate(kDay);
    Pump();
    const CUIXPlannerView* pView = planner.GetCurrentView();
    ASSERT_TRUE(pView != NULL);
    const int nRowBefore = pView->GetRowHeight();
    const CString strFormatBefore = pView->GetCaptionFormat();
    ASSERT_EQ(-1, strFormatBefore.Find(_T('\n')));

    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(TallCaptionsLook)));
    Pump();
    const int nRowAfter = pView->GetRowHeight();
    const CString strFormatAfter = pView->GetCaptionFormat();
    // What a layout in the new look gives.
    planner.AdjustLayout(FALSE);
    EXPECT_EQ(pView->GetRowHeight(), nRowAfter) << "rows of the old look (" << nRowBefore << " px)";
    EXPECT_STREQ((LPCTSTR)pView->GetCaptionFormat(), (LPCTSTR)strFormatAfter) << "captions of the old look";
    EXPECT_NE(-1, strFormatAfter.Find(_T('\n')));
    frame.reset();
    CUIXVisualManager::SetManagerClass(NULL);
}
