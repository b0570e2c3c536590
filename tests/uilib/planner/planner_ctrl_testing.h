// Helpers of the planner control's tests:
//   PlannerHost         - a hidden top-level window that parents a planner, records every UIX_PLANNER_ message it
//                         gets (name, WPARAM, LPARAM) and answers each as the test sets
//   RecordingView<Base> - a real view class that counts its layouts and placements, lays out equal day cells of a
//                         settable width and takes a settable header height from the view rectangle
//   RecordingPlanner    - a planner whose CreateView gives recording views of the real classes (or, for one type,
//                         a view of the wrong kind)
//   PlannerFixture      - a host with a recording planner of 600 x 400 created in it
//   PumpMessages        - dispatches what is waiting in the queue (posted notifications arrive)
//   Timed(...)          - an appointment of an interval
//   DailySeries(...)    - a recurring appointment every day from a date, 09:00 to 09:30
#pragma once
#include "UIXAppointment.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerViewDay.h"
#include "UIXPlannerViewMonth.h"
#include "UIXPlannerViewMulti.h"
#include "UIXPlannerViewWeek.h"
#include "UIXPlannerViewWorkWeek.h"
#include "UIXRecurrence.h"
#include "UIXRecurrenceRuleDaily.h"
#include "UIXRegisteredMessages.h"
#include "planner_testing.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

inline void PumpMessages()
{
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

struct PlannerNote
{
    std::string name;
    WPARAM wParam;
    LPARAM lParam;
};

class PlannerHost : public CWnd
{
public:
    PlannerHost() { CreateEx(0, AfxRegisterWndClass(0), _T("planner host"), WS_POPUP, 0, 0, 700, 500, NULL, NULL); }
    ~PlannerHost() override { DestroyWindow(); }

    // Names of the notes in order, e.g. "ADD SELECT".
    std::string Names() const
    {
        std::string strNames;
        for (const PlannerNote& note : notes)
            strNames += (strNames.empty() ? "" : " ") + note.name;
        return strNames;
    }
    size_t Count(const std::string& strName) const
    {
        size_t n = 0;
        for (const PlannerNote& note : notes)
            n += note.name == strName;
        return n;
    }
    void Answer(UINT nMessage, LRESULT lAnswer) { answers[nMessage] = lAnswer; }

    std::vector<PlannerNote> notes;
    std::map<UINT, LRESULT> answers;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const char* pszName = NameOf(message);
        if (pszName == NULL)
            return CWnd::WindowProc(message, wParam, lParam);
        notes.push_back({pszName, wParam, lParam});
        auto it = answers.find(message);
        return it != answers.end() ? it->second : 0;
    }

    static const char* NameOf(UINT message)
    {
        const struct
        {
            const UINT* pMessage;
            const char* pszName;
        } names[] = {
            {&UIX_PLANNER_ADD_APPOINTMENT, "ADD"},
            {&UIX_PLANNER_BEFORE_UPDATE_APPOINTMENT, "BEFORE_UPDATE"},
            {&UIX_PLANNER_UPDATE_APPOINTMENT, "UPDATE"},
            {&UIX_PLANNER_UPDATED_ALL_APPOINTMENTS, "UPDATED_ALL"},
            {&UIX_PLANNER_REMOVE_APPOINTMENT, "REMOVE"},
            {&UIX_PLANNER_REMOVE_ALL_APPOINTMENTS, "REMOVE_ALL"},
            {&UIX_PLANNER_BEFORE_SELECT_APPOINTMENT, "BEFORE_SELECT"},
            {&UIX_PLANNER_SELECT_APPOINTMENT, "SELECT"},
            {&UIX_PLANNER_TYPE_CHANGED, "TYPE_CHANGED"},
            {&UIX_PLANNER_DATE_CHANGED, "DATE_CHANGED"},
            {&UIX_PLANNER_RESOURCEID_CHANGED, "RESOURCEID_CHANGED"},
            {&UIX_PLANNER_LBUTTONDBLCLK, "LBUTTONDBLCLK"},
            {&UIX_PLANNER_KEYDOWN, "KEYDOWN"},
            {&UIX_PLANNER_ICONUPDOWN_CLICK, "ICONUPDOWN_CLICK"},
            {&UIX_PLANNER_DAYCAPTION_CLICK, "DAYCAPTION_CLICK"},
            {&UIX_PLANNER_WEEKCAPTION_CLICK, "WEEKCAPTION_CLICK"},
            {&UIX_PLANNER_DROP_APPOINTMENTS, "DROP"},
            {&UIX_PLANNER_DRAG_APPOINTMENTS, "DRAG"},
            {&UIX_PLANNER_BEGIN_CHANGE_OPERATION, "BEGIN"},
            {&UIX_PLANNER_END_CHANGE_OPERATION, "END"},
        };
        for (const auto& name : names)
            if (*name.pMessage == message)
                return name.pszName;
        return NULL;
    }
};

// How often a view was laid out and had its appointments placed.
struct ViewCounts
{
    virtual ~ViewCounts() = default;
    int layouts = 0;
    int placements = 0;
};

template <class Base>
class RecordingView : public Base, public ViewCounts
{
public:
    void AdjustLayout(BOOL bRedraw) override
    {
        layouts++;
        Base::AdjustLayout(bRedraw);
    }
    void AdjustAppointments() override
    {
        placements++;
        Base::AdjustAppointments();
    }
    void AdjustLayoutRects(CDC* pDC, const CRect& rectClient) override
    {
        Base::AdjustLayoutRects(pDC, rectClient);
        this->m_rectView.top += headerHeight;
    }
    // Equal cells side by side from the view's left, sharing their borders.
    void AdjustRects() override
    {
        Base::AdjustRects();
        this->m_arDayRects.RemoveAll();
        const CRect& r = this->m_rectView;
        for (int i = 0; i < this->GetViewDuration(); i++) {
            CRect cell(r.left + i * cellWidth, r.top, r.left + (i + 1) * cellWidth, r.bottom);
            this->m_arDayRects.Add(cell);
        }
    }

    using Base::m_arDayRects;
    using Base::m_rectView;
    int cellWidth = 100;
    int headerHeight = 0;
};

class RecordingPlanner : public CUIXPlannerManagerCtrl
{
public:
    explicit RecordingPlanner(CRuntimeClass* pStorageClass = NULL) : CUIXPlannerManagerCtrl(pStorageClass) {}

    CUIXPlannerView* CreateView(int nType) override
    {
        if (nType == wrongType)
            return nType == 0 ? (CUIXPlannerView*)new CUIXPlannerViewMonth : new CUIXPlannerViewDay;
        switch (nType) {
        case 0: return new RecordingView<CUIXPlannerViewDay>;
        case 1: return new RecordingView<CUIXPlannerViewWorkWeek>;
        case 2: return new RecordingView<CUIXPlannerViewWeek>;
        case 3: return new RecordingView<CUIXPlannerViewMonth>;
        case 4: return new RecordingView<CUIXPlannerViewMulti>;
        default: return NULL;
        }
    }

    template <class Base>
    RecordingView<Base>* Recording(int nType) const
    {
        return static_cast<RecordingView<Base>*>(GetView(nType));
    }
    ViewCounts* Counts(int nType) const { return dynamic_cast<ViewCounts*>(GetView(nType)); }
    RecordingView<CUIXPlannerViewDay>* Day() const { return Recording<CUIXPlannerViewDay>(0); }
    RecordingView<CUIXPlannerViewMonth>* Month() const { return Recording<CUIXPlannerViewMonth>(3); }

    int wrongType = -1;
};

inline CUIXAppointment* Timed(const COleDateTime& dtStart, const COleDateTime& dtFinish, BOOL bAllDay = FALSE)
{
    CUIXAppointment* pApp = new CUIXAppointment;
    pApp->SetInterval(dtStart, dtFinish);
    pApp->SetAllDay(bAllDay);
    return pApp;
}

inline CUIXAppointment* DailySeries(const COleDateTime& dtFirst, DWORD dwResource = 0)
{
    CUIXRecurrenceRuleDaily rule;
    rule.SetDateStart(dtFirst);
    rule.SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
    rule.SetTimeFinish(COleDateTimeSpan(0, 9, 30, 0));
    CUIXRecurrence* pRecurrence = new CUIXRecurrence;
    pRecurrence->SetRule(&rule);
    CUIXAppointment* pMaster = new CUIXAppointment;
    pMaster->SetRecurrence(pRecurrence);
    pMaster->SetResourceID(dwResource);
    return pMaster;
}

class PlannerFixture : public testing::Test
{
protected:
    void SetUp() override { Make(NULL); }
    // A planner of another storage class, in place of the fixture's.
    void Make(CRuntimeClass* pStorageClass)
    {
        planner.reset();
        planner.reset(new RecordingPlanner(pStorageClass));
        ASSERT_TRUE(planner->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &host, 7));
        PumpMessages();
        host.notes.clear();
    }
    void TearDown() override { planner.reset(); }

    PlannerHost host;
    std::unique_ptr<RecordingPlanner> planner;
};

// While it lives, the user's first day of the week is the one given (0 Monday … 6 Sunday).
class FirstDayScope
{
public:
    explicit FirstDayScope(const wchar_t* pszDay)
    {
        ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK, m_szSaved, 8);
        ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK, pszDay);
    }
    ~FirstDayScope()
    {
        ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK, m_szSaved);
        // Every planner reads the first day again: one more brings back the user's.
        CUIXPlannerManagerCtrl restore;
    }

private:
    wchar_t m_szSaved[8] = {};
};
