// The in-place edit of an appointment's description in a day view, driven by the keyboard messages and clicks
// the message loop hands it.
#include "UIXAppointmentEdit.h"
#include "fault_testing.h"
#include "planner_views_testing.h"
#include "pump_testing.h"

// The file's own names, apart from those of the sources compiled beside it.
namespace planner_edit_test {

namespace {

const COleDateTime kMon = Day(2024, 6, 3);

class PlannerEdit : public ViewsFixture
{
protected:
    void SetUp() override
    {
        ViewsFixture::SetUp();
        host.ShowWindow(SW_SHOW);
        host.SetForegroundWindow();
        planner->SetDateInterval(kMon, kMon, FALSE);
    }
    // The edit deletes itself inside its own handlers (a key it pre-translates, the loss of the focus): no fault
    // may follow, which the heap-checked run of these tests makes visible.
    void TearDown() override
    {
        ViewsFixture::TearDown();
        EXPECT_EQ(0, faults.Count());
    }
    // Lays out and paints (the painter records where the edit goes), then starts editing the appointment.
    CUIXAppointmentEdit* Edit(CUIXAppointment* pApp)
    {
        Layout();
        Canvas canvas(600, 520);
        Paint(canvas);
        planner->SelectAppointment(pApp, TRUE, FALSE);
        planner->Day()->StartEditAppointment(pApp);
        CUIXAppointmentEdit* pEdit = pApp->GetEdit();
        EXPECT_TRUE(pEdit != NULL);
        if (pEdit != NULL) {
            EXPECT_EQ(pEdit->GetSafeHwnd(), ::GetFocus());
        }
        return pEdit;
    }
    // Replaces the text as the user would: select all, then type.
    static void Type(CUIXAppointmentEdit* pEdit, const wchar_t* pszText)
    {
        const HWND hEdit = pEdit->GetSafeHwnd();
        DispatchAsLoop(hEdit, EM_SETSEL, 0, -1);
        for (const wchar_t* p = pszText; *p; p++)
            DispatchAsLoop(hEdit, WM_CHAR, *p, 1);
    }
    CUIXAppointment* Queried(int i) { return planner->GetQueryAppointments()[i]; }

    FaultWatch faults;
};

} // namespace

TEST_F(PlannerEdit, KeysEndTheEditingAndApplyOrDiscard)
{
    Add(Day(2024, 6, 3, 10), Day(2024, 6, 3, 12), FALSE, CLR_DEFAULT, _T("Old"));
    // The lParam of a first press (repeat count 1), of a repeat of a held key and of a release.
    const LPARAM kPress = 1;
    const LPARAM kRepeat = 0x40000001;
    const LPARAM kRelease = (LPARAM)0xC0000001u;
    struct Case
    {
        UINT message;
        WPARAM key;
        LPARAM lParam;
        const wchar_t* description; // NULL: the editing goes on
    } cases[] = {
        {WM_KEYDOWN, VK_RETURN, kPress, L"New"},
        {WM_CHAR, VK_RETURN, kPress, L"New"},
        {WM_SYSKEYDOWN, VK_RETURN, kPress, L"New"},
        {WM_KEYDOWN, VK_TAB, kPress, L"New"},
        {WM_CHAR, VK_TAB, kPress, L"New"},
        {WM_KEYDOWN, VK_ESCAPE, kPress, L"Old"},
        {WM_CHAR, VK_ESCAPE, kPress, L"Old"},
        // A release or a repeat of a key pressed before the edit opened (the Enter that chose the command which
        // opened it) neither ends the editing nor types into the edit.
        {WM_KEYUP, VK_RETURN, kRelease, NULL},
        {WM_SYSKEYUP, VK_RETURN, kRelease, NULL},
        {WM_KEYUP, VK_RETURN, kPress, NULL},
        {WM_KEYUP, VK_TAB, kRelease, NULL},
        {WM_KEYUP, VK_ESCAPE, kRelease, NULL},
        {WM_KEYDOWN, VK_RETURN, kRepeat, NULL},
        {WM_CHAR, VK_RETURN, kRepeat, NULL},
        {WM_KEYDOWN, VK_ESCAPE, kRepeat, NULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.message << " " << c.key << " " << c.lParam);
        CUIXAppointment* pApp = Queried(0);
        pApp->SetDescription(_T("Old"));
        CUIXAppointmentEdit* pEdit = Edit(pApp);
        ASSERT_TRUE(pEdit != NULL);
        // Two rows high: a multi-line edit, where Enter would otherwise start a new line.
        EXPECT_NE(0u, pEdit->GetStyle() & ES_MULTILINE);
        Type(pEdit, L"New");
        DispatchAsLoop(pEdit->GetSafeHwnd(), c.message, c.key, c.lParam);
        if (c.description == NULL) {
            ASSERT_TRUE(Queried(0)->GetEdit() == pEdit);
            CString strText;
            pEdit->GetWindowText(strText);
            EXPECT_EQ(CString(_T("New")), strText);
            EXPECT_EQ(pEdit->GetSafeHwnd(), ::GetFocus());
            DispatchAsLoop(pEdit->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, kPress);
            EXPECT_TRUE(Queried(0)->GetEdit() == NULL);
            continue;
        }
        EXPECT_TRUE(Queried(0)->GetEdit() == NULL);
        EXPECT_EQ(CString(c.description), Queried(0)->GetDescription());
        EXPECT_EQ(planner->GetSafeHwnd(), ::GetFocus());
    }
}

TEST_F(PlannerEdit, OtherKeysEditAndOneRowGivesOneLine)
{
    Add(Day(2024, 6, 3, 10), Day(2024, 6, 3, 11), FALSE, CLR_DEFAULT, _T("Old"));
    CUIXAppointmentEdit* pEdit = Edit(Queried(0));
    ASSERT_TRUE(pEdit != NULL);
    EXPECT_EQ(0u, pEdit->GetStyle() & ES_MULTILINE);
    Type(pEdit, L"Ab");
    DispatchAsLoop(pEdit->GetSafeHwnd(), WM_KEYDOWN, VK_LEFT, 1);
    ASSERT_TRUE(Queried(0)->GetEdit() == pEdit);
    CString strText;
    pEdit->GetWindowText(strText);
    EXPECT_EQ(CString(_T("Ab")), strText);
    DispatchAsLoop(pEdit->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 1);
}

TEST_F(PlannerEdit, AClickOnAnotherAppointmentApplies)
{
    Add(Day(2024, 6, 3, 10), Day(2024, 6, 3, 11), FALSE, CLR_DEFAULT, _T("First"));
    Add(Day(2024, 6, 3, 14), Day(2024, 6, 3, 15), FALSE, CLR_DEFAULT, _T("Second"));
    CUIXAppointmentEdit* pEdit = Edit(Queried(0));
    ASSERT_TRUE(pEdit != NULL);
    Type(pEdit, L"Changed");
    const CPoint other = Queried(1)->GetDrawRect(kMon).CenterPoint();
    DispatchAsLoop(planner->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(other.x, other.y));
    DispatchAsLoop(planner->GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(other.x, other.y));
    EXPECT_TRUE(Queried(0)->GetEdit() == NULL);
    EXPECT_EQ(CString(_T("Changed")), Queried(0)->GetDescription());
}

TEST_F(PlannerEdit, AnOwnersRefusalRestoresTextAndExceptionFlag)
{
    ASSERT_TRUE(planner->AddAppointment(DailySeries(kMon), TRUE, FALSE));
    struct Case
    {
        LRESULT answer;
        const wchar_t* description;
        BOOL exception;
    } cases[] = {{-1, L"", FALSE}, {0, L"Moved", TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        host.Answer(UIX_PLANNER_BEFORE_UPDATE_APPOINTMENT, c.answer);
        CUIXAppointment* pOccurrence = Queried(0);
        ASSERT_TRUE(pOccurrence->IsOccurrence());
        ASSERT_FALSE(pOccurrence->IsException());
        CUIXAppointmentEdit* pEdit = Edit(pOccurrence);
        ASSERT_TRUE(pEdit != NULL);
        Type(pEdit, L"Moved");
        DispatchAsLoop(pEdit->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 1);
        EXPECT_EQ(CString(c.description), pOccurrence->GetDescription());
        EXPECT_EQ(c.exception, pOccurrence->IsException());
    }
}

// Leaving the edit ends it from inside the edit's own handler (the reflected EN_KILLFOCUS), which deletes the
// edit: the text is applied and the focus comes back to the planner. A click on another window of the program and
// a change of the focus by code both leave it this way.
TEST_F(PlannerEdit, LeavingTheEditAppliesFromItsOwnHandler)
{
    Add(Day(2024, 6, 3, 10), Day(2024, 6, 3, 12), FALSE, CLR_DEFAULT, _T("Old"));
    CButton other;
    ASSERT_TRUE(other.Create(_T("Other"), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 60, 20), &host, 7));
    const bool byClick[] = {true, false};
    for (bool bClick : byClick) {
        SCOPED_TRACE(bClick ? "click" : "code");
        const CString strText = bClick ? _T("Clicked away") : _T("Focus moved");
        CUIXAppointmentEdit* pEdit = Edit(Queried(0));
        ASSERT_TRUE(pEdit != NULL);
        const HWND hEdit = pEdit->GetSafeHwnd();
        Type(pEdit, strText);
        if (bClick) {
            DispatchAsLoop(other.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
            DispatchAsLoop(other.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        } else {
            other.SetFocus();
        }
        EXPECT_TRUE(Queried(0)->GetEdit() == NULL);
        EXPECT_FALSE(::IsWindow(hEdit));
        EXPECT_EQ(strText, Queried(0)->GetDescription());
        EXPECT_EQ(planner->GetSafeHwnd(), ::GetFocus());
    }
}

// A program opens the edit itself: it selects an appointment, brings it into view and starts editing, with no
// click before and no paint in between. In every view the edit opens over the appointment where it now stands.
TEST_F(PlannerEdit, AnEditStartedByCodeAfterScrollingOpensOverTheAppointment)
{
    const struct Case
    {
        int type;
        int hour;
        BOOL allDay;
        const wchar_t* description;
    } cases[] = {
        {CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, 1, FALSE, L"Early"},
        {CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, 22, FALSE, L"Late"},
        {CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, 10, FALSE, L"Shown"},
        {CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, 0, TRUE, L"All day"},
        {CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WORK_WEEK, 22, FALSE, L"Week late"},
        {CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WEEK, 10, FALSE, L"Week"},
        {CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH, 10, FALSE, L"Month"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.hour);
        planner->SetType(c.type, FALSE);
        planner->SetDateInterval(kMon, kMon, FALSE);
        planner->RemoveAllAppointments(FALSE);
        if (c.allDay)
            Add(kMon, Day(2024, 6, 4), TRUE, CLR_DEFAULT, c.description);
        else
            Add(Day(2024, 6, 3, c.hour), Day(2024, 6, 3, c.hour + 1), FALSE, CLR_DEFAULT, c.description);
        // The view stands where the user left it.
        Layout();
        Canvas canvas(600, 520);
        Paint(canvas);
        CUIXAppointment* pApp = Queried(0);
        planner->SelectAppointment(pApp, TRUE, FALSE);
        planner->EnsureVisible(pApp, FALSE);
        planner->GetCurrentView()->StartEditAppointment(pApp);
        CUIXAppointmentEdit* pEdit = pApp->GetEdit();
        ASSERT_TRUE(pEdit != NULL);
        CRect rectEdit, rectPlanner;
        pEdit->GetWindowRect(rectEdit);
        planner->ScreenToClient(rectEdit);
        planner->GetClientRect(rectPlanner);
        EXPECT_TRUE(rectEdit.top >= 0 && rectEdit.bottom <= rectPlanner.bottom && rectEdit.Width() > 0 &&
                    rectEdit.Height() > 0)
            << rectEdit.left << "," << rectEdit.top << "," << rectEdit.right << "," << rectEdit.bottom;
        // Over the appointment: its middle is one of the appointment's own points.
        EXPECT_TRUE(pApp->PtInDrawRect(rectEdit.CenterPoint()));
        CString strText;
        pEdit->GetWindowText(strText);
        EXPECT_EQ(CString(c.description), strText);
        DispatchAsLoop(pEdit->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 1);
        EXPECT_TRUE(pApp->GetEdit() == NULL);
    }
}

} // namespace planner_edit_test
