// The planner's answers to accessibility clients, asked through the window's accessible object as a screen
// reader asks: the control as a static text named after its view, the selected appointment for every other
// child id, and the answers before the window exists.
#include "planner_ctrl_testing.h"

#include <oleacc.h>

namespace {

VARIANT Child(LONG nId)
{
    VARIANT var;
    ::VariantInit(&var);
    var.vt = VT_I4;
    var.lVal = nId;
    return var;
}

// The text of a BSTR answer, freed; with the call's result.
struct Answer
{
    HRESULT hr;
    CString text;
};

template <class Call>
Answer Ask(Call call)
{
    // Starts as NULL, so a call that answers without a text gives an empty string here, and
    // SysFreeString accepts the NULL.
    BSTR bstr = NULL;
    const HRESULT hr = call(&bstr);
    Answer answer{hr, bstr != NULL ? CString(bstr) : CString()};
    ::SysFreeString(bstr);
    return answer;
}

class PlannerAccess : public PlannerFixture
{
protected:
    // COM is initialised before the accessible object is asked for and left again only after it is
    // released. View and date are fixed because the expected name holds the view and the
    // appointment of the second test lies on 12 June.
    void SetUp() override
    {
        ::CoInitialize(NULL);
        PlannerFixture::SetUp();
        planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH);
        planner->SetDate(Day(2024, 6, 12));
        // Asks the window by message, as an outside client does, and returns a counted reference
        // that TearDown releases.
        ASSERT_EQ(S_OK, ::AccessibleObjectFromWindow(planner->GetSafeHwnd(), (DWORD)OBJID_CLIENT, IID_IAccessible,
                                                     (void**)&acc));
    }
    void TearDown() override
    {
        // Still NULL when SetUp stopped early. The release comes before the fixture takes the
        // window down.
        if (acc != NULL)
            acc->Release();
        PlannerFixture::TearDown();
        ::CoUninitialize();
    }
    IAccessible* acc = NULL;
};

} // namespace

TEST_F(PlannerAccess, TheMonthViewIsAFocusedReadOnlyStaticTextWithoutChildren)
{
    const Answer name = Ask([&](BSTR* p) { return acc->get_accName(Child(CHILDID_SELF), p); });
    EXPECT_EQ(S_OK, name.hr);
    EXPECT_EQ(CString(_T("Calendar - Month View")), name.text);
    const Answer value = Ask([&](BSTR* p) { return acc->get_accValue(Child(CHILDID_SELF), p); });
    EXPECT_EQ(planner->GetCurrentView()->GetAccValue(), value.text);

    VARIANT var;
    ASSERT_EQ(S_OK, acc->get_accRole(Child(CHILDID_SELF), &var));
    EXPECT_EQ(VT_I4, var.vt);
    // ROLE_SYSTEM_STATICTEXT.
    EXPECT_EQ(0x29, var.lVal);
    ASSERT_EQ(S_OK, acc->get_accState(Child(CHILDID_SELF), &var));
    // STATE_SYSTEM_FOCUSED, 0x4, together with STATE_SYSTEM_READONLY, 0x40.
    EXPECT_EQ(0x44, var.lVal);
    // Starts at a value no count can have, so a call that writes nothing is noticed.
    long nCount = -1;
    ASSERT_EQ(S_OK, acc->get_accChildCount(&nCount));
    EXPECT_EQ(0, nCount);

    // Nothing is selected: another child names nothing, and a hit is the control itself.
    EXPECT_EQ(S_FALSE, Ask([&](BSTR* p) { return acc->get_accName(Child(3), p); }).hr);
    ASSERT_EQ(S_OK, acc->accHitTest(10, 10, &var));
    EXPECT_EQ(CHILDID_SELF, var.lVal);
    EXPECT_EQ(S_FALSE, Ask([&](BSTR* p) { return acc->get_accHelp(Child(CHILDID_SELF), p); }).hr);
    EXPECT_EQ(S_FALSE, acc->put_accName(Child(CHILDID_SELF), NULL));

    long x = 0, y = 0, cx = 0, cy = 0;
    ASSERT_EQ(S_OK, acc->accLocation(&x, &y, &cx, &cy, Child(CHILDID_SELF)));
    CRect rect;
    planner->GetWindowRect(rect);
    // accLocation gives left, top, width and height in screen coordinates, not a right and bottom
    // edge; hence the CSize.
    EXPECT_EQ(rect, CRect(CPoint(x, y), CSize(cx, cy)));
}

TEST_F(PlannerAccess, AnyOtherChildNamesTheSelectedAppointment)
{
    CUIXAppointment* pApp = Timed(Day(2024, 6, 12, 9), Day(2024, 6, 12, 10));
    pApp->SetDescription(_T("Review"));
    ASSERT_TRUE(planner->AddAppointment(pApp));
    planner->SelectAppointment(pApp);
    ASSERT_EQ(pApp, planner->GetFirstSelectedAppointment());

    VARIANT hit;
    ASSERT_EQ(S_OK, acc->accHitTest(120, 45, &hit));
    EXPECT_EQ(VT_I4, hit.vt);
    // With an appointment selected, the hit's child id is the point itself, x in the low word and
    // y in the high one: 45 * 65536 + 120 = 2949240. Without a selection a hit gives CHILDID_SELF.
    EXPECT_EQ(MAKELONG(120, 45), hit.lVal);
    // The ids mean nothing by themselves: 1, 7 and the packed point all lead to the one selected
    // appointment.
    for (LONG nId : {(LONG)1, (LONG)7, hit.lVal}) {
        SCOPED_TRACE(nId);
        const Answer name = Ask([&](BSTR* p) { return acc->get_accName(Child(nId), p); });
        EXPECT_EQ(S_OK, name.hr);
        EXPECT_EQ(CString(_T("Appointment")), name.text);
        const Answer value = Ask([&](BSTR* p) { return acc->get_accValue(Child(nId), p); });
        EXPECT_EQ(pApp->GetAccValue(), value.text);
        EXPECT_NE(-1, value.text.Find(_T("Review")));
    }
    // The control itself keeps its own name.
    EXPECT_EQ(CString(_T("Calendar - Month View")),
              Ask([&](BSTR* p) { return acc->get_accName(Child(CHILDID_SELF), p); }).text);
    long x, y, cx, cy;
    EXPECT_EQ(E_NOTIMPL, acc->accLocation(&x, &y, &cx, &cy, Child(1)));
}

TEST(PlannerAccessWithoutWindow, TextsAnswerSFalseAndNullPointersAreRefused)
{
    // Never created as a window, so the methods are called directly on the object.
    CUIXPlannerManagerCtrl planner;
    VARIANT self;
    ::VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR bstr = NULL;
    EXPECT_EQ(S_FALSE, planner.get_accName(self, &bstr));
    EXPECT_EQ(S_FALSE, planner.get_accValue(self, &bstr));
    EXPECT_EQ(S_FALSE, planner.get_accDescription(self, &bstr));
    // None of the three answers touched the pointer, so nothing has to be freed.
    EXPECT_TRUE(bstr == NULL);
    VARIANT var;
    EXPECT_EQ(S_FALSE, planner.accHitTest(0, 0, &var));
    long x, y, cx, cy;
    EXPECT_EQ(S_FALSE, planner.accLocation(&x, &y, &cx, &cy, self));

    // A missing out pointer is refused with E_INVALIDARG even without a window, so that check
    // comes before the S_FALSE answer.
    EXPECT_EQ(E_INVALIDARG, planner.get_accName(self, NULL));
    EXPECT_EQ(E_INVALIDARG, planner.get_accValue(self, NULL));
    EXPECT_EQ(E_INVALIDARG, planner.get_accDescription(self, NULL));
    EXPECT_EQ(E_INVALIDARG, planner.get_accRole(self, NULL));
    EXPECT_EQ(E_INVALIDARG, planner.get_accState(self, NULL));
    EXPECT_EQ(E_INVALIDARG, planner.get_accChildCount(NULL));
    EXPECT_EQ(E_INVALIDARG, planner.get_accChild(self, NULL));
    EXPECT_EQ(E_INVALIDARG, planner.accHitTest(0, 0, NULL));
    EXPECT_EQ(E_INVALIDARG, planner.accLocation(NULL, &y, &cx, &cy, self));
    // A child of another type passes only with a zero value.
    VARIANT other;
    ::VariantInit(&other);
    other.vt = VT_UI4;
    // lVal shares its storage with the unsigned member that VT_UI4 names, so the variant holds 5
    // and is refused.
    other.lVal = 5;
    EXPECT_EQ(E_INVALIDARG, planner.get_accRole(other, &var));
}
