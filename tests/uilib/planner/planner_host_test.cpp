// The planner's host view in a single-document frame: the control it makes, the size and focus it passes on,
// the edit commands it routes and enables, the notifications it turns into calls of its overridables, the time
// change it relays and the working status the planner asks of it.
#include "UIXPlannerManagerView.h"
#include "planner_ctrl_testing.h"
#include "pump_testing.h"

#include <afxres.h>

namespace {

// A planner class of the host's: it notes a relayed time change.
class HostedPlanner : public CUIXPlannerManagerCtrl
{
    // The view creates its control from a CRuntimeClass pointer, so a control class handed to it
    // needs dynamic creation. The same run-time class lets a test ask IsKindOf which control was
    // made.
    DECLARE_DYNCREATE(HostedPlanner)
public:
    int timeChanges = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The message is counted and still goes on to the base class, so the control handles it as
        // it would without the counter.
        if (message == WM_TIMECHANGE)
            timeChanges++;
        return CUIXPlannerManagerCtrl::WindowProc(message, wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(HostedPlanner, CUIXPlannerManagerCtrl)

// What the recording view's overridables were called with, and what they answer.
struct HostLog
{
    std::vector<std::string> calls;
    // Shared by the add, before-update and remove overridables: 0 lets the change through, -1
    // refuses it.
    LRESULT addAnswer = 0;
    BOOL selectAnswer = TRUE;
    BOOL beginAnswer = TRUE;
    // The answer of the icon, day caption and week caption clicks alike: TRUE says the host has
    // dealt with the click.
    BOOL handledAnswer = FALSE;
    int workingAnswer = 0;
    // Counted apart from calls, so that questions asked while painting do not get into the strings
    // the tests compare.
    int workingQuestions = 0;
} g_host;

// The log is global because the framework creates the view itself and leaves the test no
// constructor through which to pass one.
void Note(const std::string& strCall)
{
    g_host.calls.push_back(strCall);
}

std::string N(INT_PTR n)
{
    return std::to_string((long long)n);
}

// The frame builds this view from its run-time class while the frame is being created. The control
// class therefore travels through the static s_pClass, which the constructor copies to
// m_pPlannerClass before the view has a window.
class RecordingHostView : public CUIXPlannerManagerView
{
    DECLARE_DYNCREATE(RecordingHostView)
public:
    RecordingHostView() { m_pPlannerClass = s_pClass; }
    static CRuntimeClass* s_pClass;

    LRESULT OnAddAppointment(CUIXAppointment*) override { Note("add"); return g_host.addAnswer; }
    LRESULT OnBeforeUpdateAppointment(CUIXAppointment*) override { Note("before update"); return g_host.addAnswer; }
    // A null appointment is noted under its own name, since the update notification may arrive
    // with an lParam of 0.
    void OnUpdateAppointment(CUIXAppointment* pApp) override { Note(pApp == NULL ? "update null" : "update"); }
    void OnUpdatedAllAppointments() override { Note("updated all"); }
    LRESULT OnRemoveAppointment(CUIXAppointment*) override { Note("remove"); return g_host.addAnswer; }
    void OnRemoveAllAppointments() override { Note("remove all"); }
    BOOL OnBeforeSelectAppointment(CUIXAppointment*, BOOL bSelect) override
    {
        Note("before select " + N(bSelect));
        return g_host.selectAnswer;
    }
    void OnSelectAppointment(CUIXAppointment*, BOOL bSelected) override { Note("select " + N(bSelected)); }
    void OnDropAppointments() override { Note("drop"); }
    void OnDragAppointments(DROPEFFECT effect) override { Note("drag " + N(effect)); }
    BOOL OnBeginChangeOperation(int nOperation) override
    {
        Note("begin " + N(nOperation));
        return g_host.beginAnswer;
    }
    void OnEndChangeOperation(int nOperation, BOOL bResult) override
    {
        Note("end " + N(nOperation) + " " + N(bResult));
    }
    void OnPlannerLButtonDblClk(UINT nFlags, CPoint point) override
    {
        Note("dblclk " + N(nFlags) + " " + N(point.x) + " " + N(point.y));
    }
    void OnPlannerKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override
    {
        Note("key " + N(nChar) + " " + N(nRepCnt) + " " + N(nFlags));
    }
    BOOL OnIconUpDownClick(BOOL bUp) override
    {
        Note("icon " + N(bUp));
        return g_host.handledAnswer;
    }
    BOOL OnDayCaptionClick() override { Note("day caption"); return g_host.handledAnswer; }
    BOOL OnWeekCaptionClick() override { Note("week caption"); return g_host.handledAnswer; }
    void OnTypeChanged(int nOld, int nNew) override { Note("type " + N(nOld) + " " + N(nNew)); }
    void OnDateChanged() override { Note("date"); }
    void OnResourceIDChanged() override { Note("resource"); }
    int OnGetWorkingStatus(UINT, const COleDateTime*, const COleDateTime*, UIX_PLANNER_WORKING_STATUS*) override
    {
        g_host.workingQuestions++;
        return g_host.workingAnswer;
    }
};
IMPLEMENT_DYNCREATE(RecordingHostView, CUIXPlannerManagerView)
CRuntimeClass* RecordingHostView::s_pClass = NULL;

// The item state an update handler gives.
class StateCmdUI : public CCmdUI
{
public:
    explicit StateCmdUI(UINT nID) { m_nID = nID; }
    // Stores the state instead of applying it, as no menu or button stands behind this object.
    // Setting m_bEnableChanged tells DoUpdate that a handler has decided the state, as the base
    // class would.
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        m_bEnableChanged = TRUE;
    }
    // Stays -1 until a handler calls Enable, so a command that no handler answers does not pass
    // for a disabled one.
    BOOL enabled = -1;
};

class PlannerHostView : public testing::Test
{
protected:
    void TearDown() override
    {
        // DestroyWindow is enough: a CFrameWnd deletes itself when its window is gone, and its
        // view goes with it. A delete here would free the frame twice.
        if (frame != NULL)
            frame->DestroyWindow();
        // These globals outlive the test. They are reset after the frame is destroyed, so that
        // anything noted during the destruction is dropped too and the next test starts with the
        // default answers.
        RecordingHostView::s_pClass = NULL;
        g_host = HostLog();
    }
    // A frame of 500 x 400 whose one view is the recording host view, made with the given control class.
    void Make(CRuntimeClass* pControlClass)
    {
        // Has to be set before Create, which constructs the view and so reads it.
        RecordingHostView::s_pClass = pControlClass;
        frame = new CFrameWnd;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(RecordingHostView);
        ASSERT_TRUE(frame->Create(NULL, _T("planner host"), WS_OVERLAPPEDWINDOW, CRect(30, 30, 530, 430), NULL, NULL,
                                  0, &context));
        frame->ShowWindow(SW_SHOW);
        frame->RecalcLayout();
        // The frame gives the view it creates from the context the ID AFX_IDW_PANE_FIRST. The cast
        // yields NULL if the window found there is of another class.
        view = DYNAMIC_DOWNCAST(RecordingHostView, frame->GetDlgItem(AFX_IDW_PANE_FIRST));
        ASSERT_TRUE(view != NULL);
        Pump();
        // Cleared last, so that the calls made during creation and pumping do not count in the
        // test.
        g_host.calls.clear();
    }
    CUIXPlannerManagerCtrl& Planner() { return view->GetManagerCtrl(); }
    // Sends the update request through the view's command routing, as a menu about to open would.
    // With FALSE, DoUpdate does not disable a command without a handler by itself, so the result
    // comes from a handler or stays -1.
    BOOL Enabled(UINT nID)
    {
        StateCmdUI state(nID);
        state.DoUpdate(view, FALSE);
        return state.enabled;
    }
    // Joins the calls in order, as in "begin 1, end 1 1"; no calls give an empty string. Comparing
    // the result with a single name thus also proves that nothing else was called.
    std::string Calls() const
    {
        std::string str;
        for (const std::string& call : g_host.calls)
            str += (str.empty() ? "" : ", ") + call;
        return str;
    }

    CFrameWnd* frame = NULL;
    RecordingHostView* view = NULL;
};

} // namespace

// A NULL class and one that is no planner control (CWnd) must both still give a working control,
// only not the host's own.
TEST_F(PlannerHostView, MakesTheHostsControlClassAndPassesSizeAndFocusOn)
{
    struct Case
    {
        CRuntimeClass* pClass;
        bool derived;
    } cases[] = {{RUNTIME_CLASS(HostedPlanner), true}, {RUNTIME_CLASS(CWnd), false}, {NULL, false}};
    for (const Case& c : cases) {
        Make(c.pClass);
        CUIXPlannerManagerCtrl& planner = Planner();
        EXPECT_EQ(c.derived, planner.IsKindOf(RUNTIME_CLASS(HostedPlanner)) != FALSE);
        ASSERT_TRUE(planner.GetSafeHwnd() != NULL);
        EXPECT_EQ(0, planner.GetDlgCtrlID());
        CRect rectView, rectPlanner;
        view->GetClientRect(rectView);
        planner.GetWindowRect(rectPlanner);
        // GetWindowRect gives screen coordinates. Moved into the view's client area, the rectangle
        // equals the client rectangle only if the control fills it from corner to corner.
        view->ScreenToClient(rectPlanner);
        EXPECT_EQ(rectView, rectPlanner);
        frame->SetWindowPos(NULL, 0, 0, 420, 360, SWP_NOMOVE | SWP_NOZORDER);
        frame->RecalcLayout();
        view->GetClientRect(rectView);
        planner.GetClientRect(rectPlanner);
        EXPECT_EQ(rectView.Size(), rectPlanner.Size());
        frame->SetForegroundWindow();
        view->SetFocus();
        EXPECT_EQ(planner.GetSafeHwnd(), ::GetFocus());
        frame->DestroyWindow();
        // The frame object has deleted itself by now; the NULL keeps TearDown from destroying it
        // again.
        frame = NULL;
    }
}

TEST_F(PlannerHostView, EditCommandsFollowTheControl)
{
    Make(NULL);
    CUIXPlannerManagerCtrl& planner = Planner();
    EXPECT_FALSE(Enabled(ID_EDIT_COPY));
    EXPECT_FALSE(Enabled(ID_EDIT_CUT));
    planner.AddAppointment(Timed(Day(2024, 6, 3, 9), Day(2024, 6, 3, 10)), TRUE, FALSE);
    planner.SetDate(Day(2024, 6, 3), FALSE);
    // An assertion, because the next line takes the first element.
    ASSERT_EQ(1, planner.GetQueryAppointmentsCount());
    planner.SelectAppointment(planner.GetQueryAppointments()[0], TRUE, FALSE);
    EXPECT_TRUE(Enabled(ID_EDIT_COPY));
    EXPECT_TRUE(Enabled(ID_EDIT_CUT));
    // Read-only forbids what changes the planner: Cut goes, Copy stays.
    planner.SetReadOnly(TRUE);
    EXPECT_TRUE(Enabled(ID_EDIT_COPY));
    EXPECT_FALSE(Enabled(ID_EDIT_CUT));
    planner.SetReadOnly(FALSE);
    ::OpenClipboard(NULL);
    ::EmptyClipboard();
    ::CloseClipboard();
    // The clipboard is shared with other programs and earlier runs, so it had to be emptied first
    // for this answer to be certain.
    EXPECT_FALSE(Enabled(ID_EDIT_PASTE));
    // The command copies: planner data is then on the clipboard, and Paste is offered.
    view->SendMessage(WM_COMMAND, ID_EDIT_COPY);
    EXPECT_TRUE(::IsClipboardFormatAvailable(CUIXPlannerManagerCtrl::GetClipboardFormat()));
    EXPECT_TRUE(Enabled(ID_EDIT_PASTE));
    view->SendMessage(WM_COMMAND, ID_EDIT_CUT);
    Pump();
    EXPECT_EQ(0, planner.GetQueryAppointmentsCount());
    // Searched for rather than compared, since the log holds the other calls made since Make as
    // well.
    EXPECT_NE(std::string::npos, Calls().find("begin 1"));
    view->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    EXPECT_EQ(1, planner.GetQueryAppointmentsCount());
}

TEST_F(PlannerHostView, NotificationsCallTheOverridables)
{
    Make(NULL);
    // Never added to the planner: the messages go straight to the view, and the overridables
    // called with this address do not look inside it.
    CUIXAppointment app;
    const LPARAM lApp = (LPARAM)&app;
    struct Case
    {
        // The notification numbers are variables, so the table keeps their addresses and the value
        // is read when the message is sent.
        UINT* message;
        WPARAM wParam;
        LPARAM lParam;
        const char* call;
        LRESULT answer;
    } cases[] = {
        {&UIX_PLANNER_ADD_APPOINTMENT, 0, lApp, "add", 0},
        {&UIX_PLANNER_BEFORE_UPDATE_APPOINTMENT, 0, lApp, "before update", 0},
        {&UIX_PLANNER_UPDATE_APPOINTMENT, 0, 0, "update null", 0},
        {&UIX_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0, "updated all", 0},
        {&UIX_PLANNER_REMOVE_APPOINTMENT, 0, lApp, "remove", 0},
        {&UIX_PLANNER_REMOVE_ALL_APPOINTMENTS, 0, 0, "remove all", 0},
        {&UIX_PLANNER_BEFORE_SELECT_APPOINTMENT, TRUE, lApp, "before select 1", 0},
        {&UIX_PLANNER_SELECT_APPOINTMENT, FALSE, lApp, "select 0", 0},
        {&UIX_PLANNER_TYPE_CHANGED, 0, 3, "type 0 3", 0},
        {&UIX_PLANNER_DATE_CHANGED, 0, 0, "date", 0},
        {&UIX_PLANNER_RESOURCEID_CHANGED, 0, 0, "resource", 0},
        {&UIX_PLANNER_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(-5, 20), "dblclk 1 -5 20", 0},
        {&UIX_PLANNER_KEYDOWN, VK_NEXT, MAKELPARAM(3, 0xC149), "key 34 3 49481", 0},
        {&UIX_PLANNER_ICONUPDOWN_CLICK, 9, 0, "icon 1", 0},
        {&UIX_PLANNER_ICONUPDOWN_CLICK, 10, 0, "icon 0", 0},
        {&UIX_PLANNER_DAYCAPTION_CLICK, 0, 0, "day caption", 0},
        {&UIX_PLANNER_WEEKCAPTION_CLICK, 0, 0, "week caption", 0},
        {&UIX_PLANNER_DROP_APPOINTMENTS, 5, 0, "drop", 0},
        {&UIX_PLANNER_DRAG_APPOINTMENTS, DROPEFFECT_COPY, 0, "drag 1", 0},
        {&UIX_PLANNER_BEGIN_CHANGE_OPERATION, 2, 0, "begin 2", 0},
        {&UIX_PLANNER_END_CHANGE_OPERATION, 2, TRUE, "end 2 1", 0},
    };
    // The packed values show how the words are read. In the double click, -5 is stored as 0xFFFB
    // and must come back signed, not as 65531. In the key message the low word 3 is the repeat
    // count and the high word 0xC149 the flags, read unsigned as 49481. For the icon, wParam 9
    // means up and 10 down.
    for (const Case& c : cases) {
        g_host.calls.clear();
        EXPECT_EQ(c.answer, view->SendMessage(*c.message, c.wParam, c.lParam)) << c.call;
        EXPECT_EQ(c.call, Calls());
    }
    // Refusals: -1 passes through, FALSE becomes -1, a handled click 1.
    g_host.addAnswer = -1;
    g_host.selectAnswer = FALSE;
    g_host.beginAnswer = FALSE;
    g_host.handledAnswer = TRUE;
    EXPECT_EQ(-1, view->SendMessage(UIX_PLANNER_ADD_APPOINTMENT, 0, lApp));
    EXPECT_EQ(-1, view->SendMessage(UIX_PLANNER_BEFORE_SELECT_APPOINTMENT, TRUE, lApp));
    EXPECT_EQ(-1, view->SendMessage(UIX_PLANNER_BEGIN_CHANGE_OPERATION, 1, 0));
    EXPECT_EQ(1, view->SendMessage(UIX_PLANNER_ICONUPDOWN_CLICK, 10, 0));
    EXPECT_EQ(1, view->SendMessage(UIX_PLANNER_DAYCAPTION_CLICK, 0, 0));
    // The refusals reach the control: no addition, no selection.
    std::unique_ptr<CUIXAppointment> pRefused(Timed(Day(2024, 6, 3, 9), Day(2024, 6, 3, 10)));
    // addAnswer is still -1, so the control turns the appointment down. It is passed with get(),
    // so the unique_ptr keeps it and frees it after the refusal.
    EXPECT_FALSE(Planner().AddAppointment(pRefused.get(), TRUE, FALSE));
}

TEST_F(PlannerHostView, TimeChangeIsRelayedAndTheWorkingStatusAsked)
{
    Make(RUNTIME_CLASS(HostedPlanner));
    // The cast holds because Make was given this very class.
    HostedPlanner& planner = static_cast<HostedPlanner&>(Planner());
    // Only the difference is checked, so a time change that came earlier does no harm.
    const int nBefore = planner.timeChanges;
    view->SendMessage(WM_TIMECHANGE);
    EXPECT_EQ(nBefore + 1, planner.timeChanges);
    planner.SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, FALSE);
    // RDW_UPDATENOW paints before the call returns, so the questions the day view asks while
    // painting are already counted on the next line.
    planner.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_GT(g_host.workingQuestions, 0);
}
