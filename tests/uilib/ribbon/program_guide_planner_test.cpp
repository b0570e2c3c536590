// The planner in the guide's ribbon program (program_guide_frame.h), worked with the real mouse and keyboard: the
// edit a ribbon command starts takes typed text at the end of the description, and an appointment dragged to
// another day of the week view moves there.
#include "UIXAppointmentEdit.h"

#include "program_guide_frame.h"
#include "test_entries.h"

#include <vector>

namespace {

CWinApp s_guidePlannerApp(_T("GuidePlannerTests"));
DECLARE_TEST_APPLICATION(s_guidePlannerApp);

using namespace program_guide_test;

COleDateTime DateOnly(const COleDateTime& date)
{
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

// The points a hand passes through on its way, in steps of a few pixels; the last is the target.
std::vector<CPoint> Path(const CPoint& from, const CPoint& to, int nSteps)
{
    std::vector<CPoint> points;
    for (int i = 1; i <= nSteps; i++)
        points.push_back(CPoint(from.x + (to.x - from.x) * i / nSteps, from.y + (to.y - from.y) * i / nSteps));
    return points;
}

// The rest of a drag, moved by a thread timer inside the drag's own loop: the cursor along the path, a pause over
// the target, then the left button released.
struct DragRest
{
    std::vector<CPoint> path;
    size_t next = 0;
    int pause = 0;
    bool released = false;
};
DragRest* s_pDrag = NULL;

void CALLBACK MoveTheDrag(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    DragRest& drag = *s_pDrag;
    INPUT input = {};
    input.type = INPUT_MOUSE;
    if (drag.next < drag.path.size()) {
        const CPoint point = drag.path[drag.next++];
        ::SetCursorPos(point.x, point.y);
        input.mi.dwFlags = MOUSEEVENTF_MOVE;
        ::SendInput(1, &input, sizeof(input));
        return;
    }
    if (drag.pause++ < 4)
        return;
    input.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &input, sizeof(input));
    drag.released = true;
    ::KillTimer(NULL, idEvent);
}

} // namespace

namespace program_guide_test {

class ProgramGuidePlanner : public ProgramGuide
{
protected:
    // The program's frame whose planner shows the view of the type on the fixture's day, with one appointment,
    // "Review", from 10 to 11 that day.
    void ShowReview(int nType, CUIXAppointment*& pApp)
    {
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        CUIXPlannerManagerCtrl& planner = Planner();
        planner.SetType(nType);
        planner.SetDate(kDay);
        pApp = new CUIXAppointment;
        pApp->SetInterval(kDay + COleDateTimeSpan(0, 10, 0, 0), kDay + COleDateTimeSpan(0, 11, 0, 0));
        pApp->SetDescription(_T("Review"));
        ASSERT_TRUE(planner.AddAppointment(pApp));
    }
};

// The program's "Edit first appointment" clicked with the real mouse: the edit opens with the caret after the
// description, so that a letter typed at once (no End first) goes at its end.
TEST_F(ProgramGuidePlanner, AnEditARibbonCommandStartsTakesTypedTextAtTheEnd)
{
    CUIXAppointment* pApp = NULL;
    ASSERT_NO_FATAL_FAILURE(ShowReview(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, pApp));
    CUIXPlannerManagerCtrl& planner = Planner();
    frame->first = pApp;
    frame->view.SetFocus();
    Pump();

    Click(OnScreen(Element(kEditFirstAppointment)).CenterPoint());
    CWnd* pEdit = planner.GetDlgItem(2);
    ASSERT_TRUE(pEdit != NULL) << "no edit is open";
    ASSERT_EQ(pEdit->GetSafeHwnd(), ::GetFocus());
    int nStart = -1, nEnd = -1;
    ((CEdit*)pEdit)->GetSel(nStart, nEnd);
    EXPECT_EQ(6, nStart);
    EXPECT_EQ(6, nEnd);
    Tap('X');
    Tap(VK_RETURN);
    EXPECT_EQ(NULL, planner.GetDlgItem(2));
    EXPECT_EQ(CString(_T("Reviewx")), pApp->GetDescription());
}

// In the week view, an appointment of Wednesday pressed with the real mouse, dragged to Friday's cell and released
// there: it moves to Friday at its own time, and stays a single appointment. Twice, to Friday and back to Monday.
TEST_F(ProgramGuidePlanner, AnAppointmentDraggedToAnotherDayOfTheWeekViewMovesThere)
{
    CUIXAppointment* pApp = NULL;
    ASSERT_NO_FATAL_FAILURE(ShowReview(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WEEK, pApp));
    CUIXPlannerManagerCtrl& planner = Planner();
    planner.UpdateWindow();
    Pump();

    const struct Move {
        COleDateTime day;
        LPCTSTR name;
    } moves[] = {{COleDateTime(2024, 6, 14, 0, 0, 0), _T("Friday")},
                 {COleDateTime(2024, 6, 10, 0, 0, 0), _T("Monday")}};
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        ASSERT_EQ(1, planner.GetQueryAppointmentsCount());
        pApp = planner.GetQueryAppointments()[0];
        CRect rectApp = pApp->GetVisibleRect(TRUE);
        ASSERT_FALSE(rectApp.IsRectEmpty()) << "the appointment does not show";
        planner.ClientToScreen(rectApp);
        // The target: the middle of the day's cell, below its caption, found down the cell's column.
        CRect rectClient;
        planner.GetClientRect(rectClient);
        const int x = move.day.GetDayOfWeek() == 2 ? rectClient.Width() / 4 : rectClient.Width() * 3 / 4;
        int yFirst = -1, yLast = -1;
        for (int y = 0; y < rectClient.bottom; y++) {
            const COleDateTime date = planner.GetCurrentView()->GetDateFromPoint(CPoint(x, y));
            if (date.GetStatus() == COleDateTime::valid && date != COleDateTime() && DateOnly(date) == move.day) {
                if (yFirst < 0)
                    yFirst = y;
                yLast = y;
            }
        }
        ASSERT_GE(yFirst, 0) << "no cell of the day";
        CPoint ptTarget(x, (yFirst + yLast) / 2 + 8);
        planner.ClientToScreen(&ptTarget);

        const CPoint ptStart = rectApp.CenterPoint();
        DragRest drag;
        drag.path = Path(ptStart + CPoint(12, 6), ptTarget, 8);
        s_pDrag = &drag;
        MoveTo(ptStart);
        Mouse(MOUSEEVENTF_LEFTDOWN);
        const UINT_PTR idTimer = ::SetTimer(NULL, 0, 30, MoveTheDrag);
        // The first move past the drag threshold starts the drag, whose loop the timer moves on.
        ::SetCursorPos(ptStart.x + 12, ptStart.y + 6);
        Mouse(MOUSEEVENTF_MOVE);
        EXPECT_TRUE(PumpUntil([&] { return drag.released && !planner.IsDragDrop(); }, 10000))
            << "the drag did not end";
        ::KillTimer(NULL, idTimer);
        s_pDrag = NULL;
        if (!drag.released)
            Mouse(MOUSEEVENTF_LEFTUP);
        Pump(50);
        SaveWindowShot(*frame, CString(_T("ribbon_guide_week_drag_")) + move.name);

        ASSERT_EQ(1, planner.GetQueryAppointmentsCount());
        CUIXAppointment* pMoved = planner.GetQueryAppointments()[0];
        EXPECT_TRUE(DateOnly(pMoved->GetStart()) == move.day)
            << "it starts on " << CStringA(pMoved->GetStart().Format(_T("%Y-%m-%d %H:%M"))).GetString();
        EXPECT_EQ(10, pMoved->GetStart().GetHour());
        EXPECT_EQ(60, (int)((pMoved->GetFinish() - pMoved->GetStart()).GetTotalMinutes() + 0.5));
    }
}

} // namespace program_guide_test
