// The planner's mouse, wheel, scroll, keyboard and tooltip input in a real window: selecting dates and
// appointments, click-to-edit, resizing by an edge, the cursor, captions, Tab, the context menu and the tooltip
// tools.
#include "UIXAppointmentPropertyList.h"
#include "UIXPlannerManagerView.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "planner_input_testing.h"

// The file's own names, apart from those of the sources compiled beside it.
namespace planner_input_test {

namespace {

// 3 June 2024 is a Monday. The week and month expectations below are counted from it.
const COleDateTime kMon = Day(2024, 6, 3);

// The fixture's helpers bring up a view with a known date and scroll position and paint it at
// once, so that the points the tests compute from rectangles and hit codes match what the window
// shows.
class PlannerInput : public InputFixture
{
protected:
    // The day view of one day at 30 minutes a row, the grid scrolled to 08:00.
    DayProbe* ShowDay(const COleDateTime& day = kMon)
    {
        planner->SetTimeScale(1);
        planner->SetDateInterval(day, day, FALSE);
        DayProbe* pView = planner->Day();
        // At two rows an hour, position 16 is 16 x 30 minutes, which puts 08:00 in the top row.
        // AtTime needs the rows it is asked for to be on the screen, and the tests click between
        // 08:00 and 17:00.
        pView->OnVScroll(SB_THUMBPOSITION, 16, NULL);
        PaintNow();
        return pView;
    }
    MonthProbe* ShowMonth(const COleDateTime& day = kMon)
    {
        // The month view comes up on the day view's date.
        planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, FALSE);
        // The date goes in while the day view is current, so the month view that follows is the
        // one holding this day.
        planner->SetDate(day, FALSE);
        planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH, FALSE);
        PaintNow();
        return planner->Month();
    }
    HCURSOR CursorAt(CPoint point)
    {
        // ClientToScreen changes its argument in place, so it works on a copy.
        CPoint screen = point;
        planner->ClientToScreen(&screen);
        ::SetCursorPos(screen.x, screen.y);
        ::SetCursor(NULL);
        // WM_SETCURSOR carries no position, so the handler has to go by the real cursor, moved
        // just before. Clearing the cursor first means that a handle read back afterwards was set
        // in answer to this message and is not left from an earlier one.
        planner->SendMessage(WM_SETCURSOR, (WPARAM)planner->GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return ::GetCursor();
    }
};

// A window that records the context menus it is sent; as a planner host view or as a plain parent.
template <class Base>
class MenuRecorder : public Base
{
public:
    // Screen coordinates, in the order the messages came.
    std::vector<CPoint> menus;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CONTEXTMENU) {
            // The halves of lParam are signed. Without the casts to short, the (-1, -1) of a
            // keyboard menu would be recorded as (65535, 65535).
            menus.push_back(CPoint((short)LOWORD(lParam), (short)HIWORD(lParam)));
            // Returning here keeps the message from the default handling, which would pass it on
            // to the parent window.
            return 0;
        }
        return Base::WindowProc(message, wParam, lParam);
    }
};

} // namespace

// ---- Mouse: selection, click to edit, resizing ----

TEST_F(PlannerInput, ClicksSelectToggleAndExtend)
{
    CUIXAppointment* pA = Add(Day(2024, 6, 3, 10), Day(2024, 6, 3, 11), FALSE, CLR_DEFAULT, _T("A"));
    CUIXAppointment* pB = Add(Day(2024, 6, 3, 13), Day(2024, 6, 3, 14), FALSE, CLR_DEFAULT, _T("B"));
    ShowDay();
    Click(Find(pA, 11));
    EXPECT_TRUE(pA->IsSelected());
    EXPECT_EQ(1, planner->GetSelectedAppointmentsCount());
    // Ctrl adds to the selection. The same click on an appointment already selected takes only
    // that one out, which leaves B alone.
    Click(Find(pB, 11), FALSE, TRUE);
    EXPECT_EQ(2, planner->GetSelectedAppointmentsCount());
    Click(Find(pA, 11), FALSE, TRUE);
    EXPECT_FALSE(pA->IsSelected());
    EXPECT_TRUE(pB->IsSelected());

    // A plain click on an empty slot drops the appointment selection and selects the slot. The end
    // is the slot's last second: 15:00 plus 30 minutes less one second is 15:29:59.
    Click(AtTime(Day(2024, 6, 3, 15)));
    EXPECT_EQ(0, planner->GetSelectedAppointmentsCount());
    EXPECT_EQ("2024-06-03 15:00:00 - 2024-06-03 15:29:59", SelectionText());
    // Shift keeps the start at 15:00 and carries the end to the last second of the clicked slot,
    // 16:30 to 16:59:59.
    Click(AtTime(Day(2024, 6, 3, 16, 30)), TRUE);
    EXPECT_EQ("2024-06-03 15:00:00 - 2024-06-03 16:59:59", SelectionText());
    // Shift on an appointment collapses the date selection to the slot under the click.
    Click(AtTime(Day(2024, 6, 3, 13)), TRUE);
    EXPECT_EQ("2024-06-03 13:00:00 - 2024-06-03 13:29:59", SelectionText());
}

TEST_F(PlannerInput, ReleaseOnSelectedTextArmsTheEditTimerAndADoubleClickDisarmsIt)
{
    CUIXAppointment* pA = Add(Day(2024, 6, 3, 10), Day(2024, 6, 3, 11), FALSE, CLR_DEFAULT, _T("Meeting"));
    DayProbe* pView = ShowDay();
    // The text rectangle is read after ShowDay has painted, when the appointment has its place in
    // the view.
    const CPoint text = pA->GetTextRect().CenterPoint();
    Click(text);
    ASSERT_NE(0u, pView->m_nEditTimer);
    // The edit opens from the timer, so messages have to be pumped until it fires. Three seconds
    // is only the upper limit of the wait.
    ASSERT_TRUE(PumpUntil([&] { return pA->GetEdit() != NULL; }, 3000));
    EXPECT_EQ(0u, pView->m_nEditTimer);
    // The edit is a child window of the planner with control ID 2, which is how other tests look
    // for it too.
    EXPECT_TRUE(planner->GetDlgItem(2) != NULL);
    // The first edit is closed so that the next click meets the appointment with no edit open.
    pA->StopEdit(TRUE);

    Click(text);
    ASSERT_NE(0u, pView->m_nEditTimer);
    // The double-click message is sent directly, so the result does not hang on how fast the two
    // clicks follow each other.
    Mouse(WM_LBUTTONDBLCLK, text, MK_LBUTTON);
    EXPECT_EQ(0u, pView->m_nEditTimer);
    EXPECT_EQ(1u, host.Count("LBUTTONDBLCLK"));
    // The wait runs past the edit delay, taken as a third of the double-click time. At 500 ms that
    // is 166 + 50 = 216 ms, enough for a timer still running to open the edit and fail the check
    // below.
    Pump(::GetDoubleClickTime() / 3 + 50);
    EXPECT_TRUE(pA->GetEdit() == NULL);
}

TEST_F(PlannerInput, AViewSwitchRightAfterTheClickStopsTheEditTimer)
{
    CUIXAppointment* pA = Add(Day(2024, 6, 3, 10), Day(2024, 6, 3, 11), FALSE, CLR_DEFAULT, _T("Meeting"));
    DayProbe* pView = ShowDay();
    Click(pA->GetTextRect().CenterPoint());
    ASSERT_NE(0u, pView->m_nEditTimer);
    planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH, TRUE);
    EXPECT_EQ(0u, pView->m_nEditTimer);
    // KillTimer returns FALSE when the window has no timer with that ID. This shows that the timer
    // itself is gone and not just that the view's member was reset to zero.
    EXPECT_FALSE(::KillTimer(planner->GetSafeHwnd(), 2005));
    // Back in the day view past the delay: no edit opens unasked.
    planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, TRUE);
    Pump(::GetDoubleClickTime() / 3 + 50);
    EXPECT_TRUE(planner->GetDlgItem(2) == NULL);
}

TEST_F(PlannerInput, CursorFollowsTheAppointmentPart)
{
    CUIXAppointment* pTimed = Add(Day(2024, 6, 3, 10), Day(2024, 6, 3, 12), FALSE, CLR_DEFAULT, _T("T"));
    ShowDay();
    // System cursors are shared, so loading one again gives the same handle and the handles can be
    // compared directly.
    const HCURSOR hSizeAll = ::LoadCursor(NULL, IDC_SIZEALL);
    const HCURSOR hSizeNS = ::LoadCursor(NULL, IDC_SIZENS);
    const HCURSOR hSizeWE = ::LoadCursor(NULL, IDC_SIZEWE);
    struct Case
    {
        // The hit code to look for: 12 is where the appointment is moved, 13 and 14 are the edges
        // that resize it up and down.
        int hit;
        HCURSOR cursor;
    } cases[] = {{12, hSizeAll}, {13, hSizeNS}, {14, hSizeNS}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit);
        const CPoint point = Find(pTimed, c.hit);
        // Find gives (-1, -1) when no point has the code. Stopping here keeps the cursor from
        // being tested at a meaningless place.
        ASSERT_NE(-1, point.x);
        EXPECT_EQ(c.cursor, CursorAt(point));
        planner->SetReadOnly(TRUE);
        // With the planner read-only, the same point must offer neither moving nor resizing. Which
        // other cursor is shown is left open.
        const HCURSOR hReadOnly = CursorAt(point);
        EXPECT_TRUE(hReadOnly != hSizeAll && hReadOnly != hSizeNS);
        // Undone for the next case, which expects the resize cursor again.
        planner->SetReadOnly(FALSE);
    }
    // The month view resizes by the left and right ends only.
    CUIXAppointment* pLong = Add(Day(2024, 6, 4, 10), Day(2024, 6, 6, 12), FALSE, CLR_DEFAULT, _T("L"));
    ShowMonth();
    for (int nHit : {15, 16}) {
        // Each end is drawn in the cell of its own day, so Find needs that day: code 15 gives 4 +
        // 0 x 2, the 4th, and code 16 gives 4 + 1 x 2, the 6th.
        const CPoint point = Find(pLong, nHit, Day(2024, 6, 4 + (nHit - 15) * 2));
        ASSERT_NE(-1, point.x) << nHit;
        EXPECT_EQ(hSizeWE, CursorAt(point)) << nHit;
    }
}

TEST_F(PlannerInput, FinishDraggedAboveTheStartGivesZeroLength)
{
    CUIXAppointment* pA = Add(Day(2024, 6, 3, 10), Day(2024, 6, 3, 11), FALSE, CLR_DEFAULT, _T("A"));
    ShowDay();
    // Taken from the query of the view now shown, as the drag acts on the appointments in it.
    pA = planner->GetQueryAppointments()[0];
    // The lower edge is carried to 08:00, two hours above the start. The finish stops at 10:00; it
    // does not pass the start or swap places with it.
    Drag(Find(pA, 14), AtTime(Day(2024, 6, 3, 8)));
    EXPECT_FALSE(planner->IsCaptured());
    EXPECT_EQ("2024-06-03 10:00:00", Text(pA->GetStart()));
    EXPECT_EQ("2024-06-03 10:00:00", Text(pA->GetFinish()));
    // With no length left, the selection still covers the whole slot that holds the start.
    EXPECT_EQ("2024-06-03 10:00:00 - 2024-06-03 10:29:59", SelectionText());
    // The host hears of the change once for the whole drag.
    EXPECT_EQ(1u, host.Count("UPDATE"));
}

TEST_F(PlannerInput, RightEndOfALongAppointmentEndsByItsKind)
{
    struct Case
    {
        BOOL allDay;
        // Dropped on Friday the 7th, a timed appointment runs to the end of that day, which is
        // midnight on the 8th. An all-day one stores its last day itself, so the same drop gives
        // the 7th.
        const char* finish;
    } cases[] = {{FALSE, "2024-06-08 00:00:00"}, {TRUE, "2024-06-07 00:00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allDay);
        // Each case starts empty, so the first entry of the query is the appointment just added.
        planner->RemoveAllAppointments(FALSE);
        Add(Day(2024, 6, 4, c.allDay ? 0 : 10), Day(2024, 6, 5, c.allDay ? 0 : 12), c.allDay);
        MonthProbe* pView = ShowMonth();
        CUIXAppointment* pApp = planner->GetQueryAppointments()[0];
        // The right end lies in the cell of the last day, the 5th, for both kinds.
        const CPoint end = Find(pApp, 16, Day(2024, 6, 5));
        ASSERT_NE(-1, end.x);
        // Friday the 7th: below its caption.
        const CPoint friday = pView->GetRectFromDate(Day(2024, 6, 7)).CenterPoint();
        // The button stays down, so that the finish can be read in mid-drag and Escape has a drag
        // to cancel.
        Drag(end, friday, FALSE);
        ASSERT_TRUE(planner->IsCaptured());
        // The finish already follows the mouse before any release.
        EXPECT_EQ(c.finish, Text(pApp->GetFinish()));
        // Escape gives the interval back.
        DispatchAsLoop(planner->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 1);
        EXPECT_FALSE(planner->IsCaptured());
        EXPECT_EQ(Day(2024, 6, 5, c.allDay ? 0 : 12), pApp->GetFinish());
        // The release that belongs to the press comes after the drag has been cancelled, and
        // leaves the next case with the button up.
        Mouse(WM_LBUTTONUP, friday, 0);
    }
}

// ---- Wheel and scrolling ----

TEST_F(PlannerInput, WheelScrollsAWholeLinePer120Units)
{
    DayProbe* pView = ShowDay();
    struct Case
    {
        short delta;
        // Lines are the delta divided by 120, with the remainder dropped: -240 gives two down and
        // -119 gives none. The 120 after it must still give one full line up; had the -119 been
        // carried over, the sum would be 1 and nothing would move.
        int lines;
    } cases[] = {{-240, 2}, {-119, 0}, {120, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        const int nBefore = pView->m_nScrollPos;
        // The delta travels in the high word of wParam. The cast to WORD keeps the bits of a
        // negative value, which the receiver reads back as a signed short.
        planner->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)c.delta), MAKELPARAM(100, 100));
        EXPECT_EQ(nBefore + c.lines, pView->m_nScrollPos);
    }
    // Nothing scrolls while a library popup menu is open.
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 0x8200, _T("Item"));
    CUIXPopupMenu* pPopup = new CUIXPopupMenu;
    // Detach gives up the handle, so the CMenu does not destroy the menu at the end of the test
    // while the popup is using it.
    ASSERT_TRUE(pPopup->Create(&host, 100, 100, menu.Detach(), FALSE, TRUE));
    Pump();
    // Without an active popup the wheel check below would be testing nothing.
    ASSERT_EQ(pPopup, CUIXPopupMenu::GetActivePopupMenu());
    const int nBefore = pView->m_nScrollPos;
    planner->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-240), MAKELPARAM(100, 100));
    EXPECT_EQ(nBefore, pView->m_nScrollPos);
    // Closed before the test ends, so that no active popup is left to hold back the wheel in a
    // later test.
    pPopup->DestroyWindow();
    Pump();
}

TEST_F(PlannerInput, ScrollByCodeWithoutAVerticalPartDoesNothing)
{
    DayProbe* pView = ShowDay();
    const int nBefore = pView->m_nScrollPos;
    // The low byte of the code is the horizontal part and the high byte the vertical one, with
    // 0xFF for none. 0xFF00 therefore asks for a horizontal step only, which the day view refuses.
    EXPECT_FALSE(planner->OnScroll(0xFF00, 0, TRUE));
    // With FALSE as the last argument the call only tells whether a scroll is possible. It answers
    // TRUE and leaves the position alone.
    EXPECT_TRUE(planner->OnScroll(MAKEWORD(0xFF, SB_LINEDOWN), 0, FALSE));
    EXPECT_EQ(nBefore, pView->m_nScrollPos);
    EXPECT_TRUE(planner->OnScroll(MAKEWORD(0xFF, SB_LINEDOWN), 0, TRUE));
    EXPECT_EQ(nBefore + 1, pView->m_nScrollPos);
}

// ---- The control: captions, Tab, sweeps ----

TEST_F(PlannerInput, DayCaptionSwitchesToTheDayViewUnlessTheOwnerRefuses)
{
    MonthProbe* pView = ShowMonth();
    const CRect cell = pView->GetRectFromDate(Day(2024, 6, 12));
    // Three pixels below the top edge lies in the cell's caption band; the assertion on code 7
    // confirms it before the clicks.
    const CPoint caption(cell.CenterPoint().x, cell.top + 3);
    ASSERT_EQ(7, planner->HitTest(caption));
    // A nonzero answer from the host means that it has dealt with the click, so the month view
    // stays.
    host.Answer(UIX_PLANNER_DAYCAPTION_CLICK, 1);
    Click(caption);
    EXPECT_EQ(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH, planner->GetType());
    host.Answer(UIX_PLANNER_DAYCAPTION_CLICK, 0);
    Click(caption);
    EXPECT_EQ(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, planner->GetType());
    // The planner goes to the day whose caption was clicked, not to the date it had before.
    EXPECT_EQ(Day(2024, 6, 12), planner->GetDate());
    // The host was asked both times, also when it refused.
    EXPECT_EQ(2u, host.Count("DAYCAPTION_CLICK"));
}

TEST_F(PlannerInput, WeekCaptionOfTheMonthShowsThatWeek)
{
    // This flag brings the week bar, so it has to be set before the month view is laid out.
    planner->SetDrawFlags(0x200);
    MonthProbe* pView = ShowMonth();
    // One box for each of the five weeks.
    ASSERT_EQ(5, pView->m_arWeekBarRects.GetSize());
    const CPoint box = pView->m_arWeekBarRects[2].CenterPoint();
    ASSERT_EQ(8, planner->HitTest(box));
    // Worked out before the click, as the month view's start is out of reach once the view has
    // changed. Box 2 is the third week, 2 x 7 = 14 days on: from 27 May that is 10 June.
    const COleDateTime week = UIXAddDays(pView->GetDateStart(), 14);
    Click(box);
    EXPECT_EQ(1u, host.Count("WEEKCAPTION_CLICK"));
    // The week view, or seven days of the day view where the locale's week does not begin on Monday.
    EXPECT_NE(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH, planner->GetType());
    EXPECT_EQ(week, planner->GetDateStart());
    EXPECT_EQ(UIXAddDays(week, 6) + UIXEndOfDaySpan(), planner->GetDateEnd());
}

TEST_F(PlannerInput, TabWalksTheQuery)
{
    Add(Day(2024, 6, 3, 9), Day(2024, 6, 3, 10));
    Add(Day(2024, 6, 3, 11), Day(2024, 6, 3, 12));
    ShowDay();
    // The order of this array is the order in which Tab walks.
    const XUIXAppointmentArray& query = planner->GetQueryAppointments();
    ASSERT_EQ(2, query.GetSize());
    Key(VK_TAB);
    EXPECT_EQ(query[0], planner->GetFirstSelectedAppointment());
    Key(VK_TAB);
    EXPECT_EQ(query[1], planner->GetFirstSelectedAppointment());
    // Tab after the last appointment clears the selection and does not go round to the first.
    Key(VK_TAB);
    EXPECT_EQ(0, planner->GetSelectedAppointmentsCount());
    EXPECT_EQ(3u, host.Count("KEYDOWN"));
}

TEST_F(PlannerInput, SweepOverEmptyCellsOffersTheInterval)
{
    ShowDay();
    // The sweep runs upwards, from the 10:00 row to the 09:00 row.
    Drag(AtTime(Day(2024, 6, 3, 10)), AtTime(Day(2024, 6, 3, 9)));
    ASSERT_EQ(1u, planner->sweeps.size());
    // The interval offered is put in order and takes in both end slots: from the start of the
    // 09:00 slot to the end of the 10:00 one, 10:30.
    EXPECT_EQ("2024-06-03 09:00:00", Text(planner->sweeps[0].first));
    EXPECT_EQ("2024-06-03 10:30:00", Text(planner->sweeps[0].second));
    // The selection itself keeps the direction of the sweep, so its start is the later time. It is
    // the last second of the 10:00 slot, which keeps that slot inside.
    EXPECT_EQ("2024-06-03 10:29:59 - 2024-06-03 09:00:00", SelectionText());
}

// ---- The context menu ----

TEST_F(PlannerInput, KeyboardContextMenuGoesOnlyToAHostView)
{
    MenuRecorder<CUIXPlannerManagerView>* pHostView = new MenuRecorder<CUIXPlannerManagerView>;
    ASSERT_TRUE(pHostView->Create(NULL, _T("host view"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 500), &host, 9));
    CUIXPlannerManagerCtrl& ctrl = pHostView->GetManagerCtrl();
    ctrl.SetTimeScale(1);
    ctrl.SetDateInterval(kMon, kMon, FALSE);
    // Scrolled to 08:00, so that the 10:00 slot is on the screen and has a corner to open at.
    ctrl.GetCurrentView()->OnVScroll(SB_THUMBPOSITION, 16, NULL);
    const COleDateTime slot = Day(2024, 6, 3, 10);
    ctrl.GetCurrentView()->SetSelection(slot, slot, FALSE);
    // Windows sends (-1, -1) when the menu is called from the keyboard, so the control has to find
    // a place for it.
    ctrl.SendMessage(WM_CONTEXTMENU, (WPARAM)ctrl.GetSafeHwnd(), MAKELPARAM(-1, -1));
    ASSERT_EQ(1u, pHostView->menus.size());
    // With no appointment selected, the place is the top left corner of the selected slot, in
    // screen coordinates.
    CPoint expected = ctrl.GetCurrentView()->GetRectFromDate(slot).TopLeft();
    ctrl.ClientToScreen(&expected);
    EXPECT_EQ(expected, pHostView->menus[0]);

    // With an appointment selected the menu opens at its corner.
    CUIXAppointment* pApp = Timed(Day(2024, 6, 3, 11), Day(2024, 6, 3, 12));
    ASSERT_TRUE(ctrl.AddAppointment(pApp, TRUE, FALSE));
    // The layout and the paint give the new appointment its rectangle, which the expected corner
    // below is taken from.
    ctrl.AdjustLayout(FALSE);
    ctrl.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    CUIXAppointment* pQueried = ctrl.GetQueryAppointments()[0];
    ctrl.SelectAppointment(pQueried, TRUE, FALSE);
    ctrl.SendMessage(WM_CONTEXTMENU, (WPARAM)ctrl.GetSafeHwnd(), MAKELPARAM(-1, -1));
    ASSERT_EQ(2u, pHostView->menus.size());
    expected = pQueried->GetVisibleRect(TRUE).TopLeft();
    ctrl.ClientToScreen(&expected);
    EXPECT_EQ(expected, pHostView->menus[1]);
    pHostView->DestroyWindow();

    // A parent that is no host view is sent nothing.
    MenuRecorder<CWnd> plain;
    ASSERT_TRUE(plain.CreateEx(0, AfxRegisterWndClass(0), _T("plain"), WS_POPUP, 0, 0, 300, 300, NULL, NULL));
    planner->SetParent(&plain);
    planner->SendMessage(WM_CONTEXTMENU, (WPARAM)planner->GetSafeHwnd(), MAKELPARAM(-1, -1));
    EXPECT_TRUE(plain.menus.empty());
    // The planner goes back to its host first, because destroying a window destroys its children
    // too and would take the planner along.
    planner->SetParent(&host);
    plain.DestroyWindow();
}

// ---- Tooltips ----

TEST_F(PlannerInput, TooltipToolsFollowTheLayoutAndAnswerTheDescription)
{
    CUIXAppointment* pApp = Add(Day(2024, 6, 4), Day(2024, 6, 4), TRUE, CLR_DEFAULT, _T("Offsite day"));
    Add(Day(2024, 6, 6, 10), Day(2024, 6, 6, 11), FALSE, CLR_DEFAULT, _T("Call"));
    planner->SetToolTipAlways(TRUE);
    ShowMonth();
    CToolTipCtrl* pTip = planner->GetToolTip();
    ASSERT_TRUE(pTip != NULL && pTip->GetSafeHwnd() != NULL);
    // One tool for each of the two appointments shown.
    EXPECT_EQ(2, (int)pTip->SendMessage(TTM_GETTOOLCOUNT));
    planner->RemoveAllAppointments(FALSE);
    pApp = Add(Day(2024, 6, 4), Day(2024, 6, 4), TRUE, CLR_DEFAULT, _T("Offsite day"));
    Layout();
    PaintNow();
    // The tools of the removed appointments went with them. Had they stayed, the count would be
    // three.
    EXPECT_EQ(1, (int)pTip->SendMessage(TTM_GETTOOLCOUNT));

    // The text of the appointment under the cursor.
    pApp = planner->GetQueryAppointments()[0];
    // The request for the text carries no point, so the cursor itself is put over the appointment.
    CPoint screen = pApp->GetTextRect().CenterPoint();
    planner->ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    // The request is filled in by hand as the tooltip would send it, so the test need not wait for
    // a real hover.
    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = pTip->GetSafeHwnd();
    info.hdr.idFrom = 1;
    info.hdr.code = TTN_NEEDTEXTW;
    planner->SendMessage(WM_NOTIFY, 1, (LPARAM)&info);
    ASSERT_TRUE(info.lpszText != NULL);
    EXPECT_STREQ(L"Offsite day", info.lpszText);

    // A change of the tooltip settings makes a new tooltip with the same tools.
    const HWND hOld = pTip->GetSafeHwnd();
    planner->SendMessage(UIXM_UPDATETOOLTIPS, 0x100);
    pTip = planner->GetToolTip();
    ASSERT_TRUE(pTip != NULL && pTip->GetSafeHwnd() != NULL);
    EXPECT_NE(hOld, pTip->GetSafeHwnd());
    EXPECT_EQ(1, (int)pTip->SendMessage(TTM_GETTOOLCOUNT));
}

// ---- Planner data, as dragged ----

TEST_F(PlannerInput, PlannerDataReadsBackAtTheTarget)
{
    // The array holds bare pointers, so these two keep ownership of what is written.
    std::unique_ptr<CUIXAppointment> a(Timed(Day(2024, 6, 3, 10), Day(2024, 6, 3, 11)));
    std::unique_ptr<CUIXAppointment> b(Timed(Day(2024, 6, 4, 14), Day(2024, 6, 4, 15)));
    XUIXAppointmentArray arWrite;
    // The later appointment is written first. This shows that the order is kept and that the
    // target applies to the earliest start, not to the first entry.
    arWrite.Add(b.get());
    arWrite.Add(a.get());
    CMemFile file;
    ASSERT_TRUE(CUIXPlannerManagerCtrl::WriteAppointmentsToFile(&file, arWrite));
    struct Case
    {
        int type;
        // A default date leaves the times as written. For type 0 the earliest start lands on the
        // target: 3 June 10:00 to 5 June 09:15 is 1 day 23:15, which takes 4 June 14:00 to 6 June
        // 13:15. Types 3 and 2 move by whole days and keep the time of day.
        COleDateTime target;
        const char* first;
        const char* second;
    } cases[] = {
        {0, COleDateTime(), "2024-06-04 14:00:00", "2024-06-03 10:00:00"},
        {0, Day(2024, 6, 5, 9, 15), "2024-06-06 13:15:00", "2024-06-05 09:15:00"},
        {3, Day(2024, 6, 5), "2024-06-06 14:00:00", "2024-06-05 10:00:00"},
        {2, Day(2024, 6, 1), "2024-06-02 14:00:00", "2024-06-01 10:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The same file is read in every case, so it is rewound each time.
        file.SeekToBegin();
        XUIXAppointmentArray arRead;
        ASSERT_TRUE(CUIXPlannerManagerCtrl::ReadAppointmentsFromFile(&file, arRead, c.type, c.target));
        ASSERT_EQ(2, arRead.GetSize());
        EXPECT_EQ(c.first, Text(arRead[0]->GetStart()));
        EXPECT_EQ(c.second, Text(arRead[1]->GetStart()));
        // Only the place moves; the length stays one hour.
        EXPECT_EQ(arRead[0]->GetStart() + COleDateTimeSpan(0, 1, 0, 0), arRead[0]->GetFinish());
        // The appointments read belong to the caller, who has to delete them.
        for (INT_PTR i = 0; i < arRead.GetSize(); i++)
            delete arRead[i];
    }
    // Cut short, or an object that is no appointment: nothing is read.
    const ULONGLONG nLength = file.GetLength();
    std::vector<BYTE> bytes((size_t)nLength);
    file.SeekToBegin();
    file.Read(bytes.data(), (UINT)nLength);
    CMemFile shortFile;
    // The last 20 bytes are missing, so the data ends too early. The array must come back empty,
    // without the part that could still be read.
    shortFile.Write(bytes.data(), (UINT)(nLength - 20));
    shortFile.SeekToBegin();
    XUIXAppointmentArray arRead;
    EXPECT_FALSE(CUIXPlannerManagerCtrl::ReadAppointmentsFromFile(&shortFile, arRead, 0, COleDateTime()));
    EXPECT_EQ(0, arRead.GetSize());
    CMemFile otherFile;
    {
        // The inner block ends the archive, which flushes its buffer into the file before the file
        // is rewound and read.
        CArchive ar(&otherFile, CArchive::store);
        ar << (LONG)1;
        // A serializable object of another class, so the archive itself is well formed and only
        // the type is wrong.
        CUIXAppointmentPropertyList list;
        ar.WriteObject(&list);
    }
    otherFile.SeekToBegin();
    EXPECT_FALSE(CUIXPlannerManagerCtrl::ReadAppointmentsFromFile(&otherFile, arRead, 0, COleDateTime()));
    EXPECT_EQ(0, arRead.GetSize());
    // Nothing to write: nothing written.
    XUIXAppointmentArray arNone;
    // The array has one entry, but it is NULL, so its size alone does not tell that there is
    // something to write.
    arNone.Add(NULL);
    CMemFile emptyFile;
    EXPECT_FALSE(CUIXPlannerManagerCtrl::WriteAppointmentsToFile(&emptyFile, arNone));
}

} // namespace planner_input_test
