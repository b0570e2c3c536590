// The week, work-week and multi-resource views in a real planner window: the week's 2 x 3 cells, its rows of
// appointments and its arrow keys; the work week's interval and first slot; the resource columns, their all-day
// rows, drawing records, hours, selection, captions and notification.
#include "UIXAppointmentMultiStorage.h"
#include "UIXAppointmentStorage.h"
#include "UIXPlannerResourceInfo.h"
#include "UIXPlannerViewWorkWeek.h"
#include "canvas_testing.h"
#include "planner_input_testing.h"

namespace {

class PlannerWeek : public InputFixture
{
protected:
    WeekProbe* Show(const COleDateTime& day)
    {
        planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WEEK, FALSE);
        planner->SetDate(day, FALSE);
        Layout();
        return planner->Week();
    }
};

class PlannerWorkWeek : public InputFixture
{
protected:
    // The work week of the day view's date, activated afresh.
    CUIXPlannerView* Show(const COleDateTime& day)
    {
        planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, FALSE);
        planner->SetDate(day, FALSE);
        planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WORK_WEEK, FALSE);
        return planner->GetCurrentView();
    }
};

// Resources 1 (no information), 2 "Room" working 7:30 to 15:00 and 3 "Hall" with reversed hours; the
// multi-resource view shows Monday 3 June 2024.
class PlannerMultiView : public InputFixture
{
protected:
    void SetUp() override
    {
        InputFixture::SetUp();
        planner->SetViewHours(7.0, 17.0);
        planner->CreateStorage(RUNTIME_CLASS(CUIXAppointmentMultiStorage));
        multi = static_cast<CUIXAppointmentMultiStorage*>(planner->GetStorage());
        multi->AddResource(1, new CUIXAppointmentStorage, NULL, TRUE);
        multi->AddResource(2, new CUIXAppointmentStorage,
                           new CUIXPlannerResourceInfo(_T("Room"), Day(2024, 1, 1, 7, 30), Day(2024, 1, 1, 15)), TRUE);
        multi->AddResource(3, new CUIXAppointmentStorage,
                           new CUIXPlannerResourceInfo(_T("Hall"), Day(2024, 1, 1, 15), Day(2024, 1, 1, 7, 30)),
                           TRUE);
        planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MULTI, FALSE);
        planner->SetDate(Day(2024, 6, 3), FALSE);
        Layout();
        view = planner->Multi();
    }
    CUIXAppointment* AddTo(UINT nResource, const COleDateTime& dtStart, const COleDateTime& dtFinish,
                           BOOL bAllDay = FALSE)
    {
        CUIXAppointment* pApp = Timed(dtStart, dtFinish, bAllDay);
        pApp->SetResourceID(nResource);
        EXPECT_TRUE(planner->AddAppointment(pApp, TRUE, FALSE));
        return pApp;
    }
    // The queried object of the appointment (its drawing records are the query's).
    CUIXAppointment* Queried(const CUIXAppointment* pApp) const
    {
        XUIXAppointmentArray& arQuery = planner->GetQueryAppointments();
        for (INT_PTR i = 0; i < arQuery.GetSize(); i++)
            if (arQuery[i] == pApp || (arQuery[i]->GetStart() == pApp->GetStart() &&
                                       arQuery[i]->GetResourceID() == pApp->GetResourceID()))
                return arQuery[i];
        return NULL;
    }
    const CRect& Column(int nResource, int nDay) const { return view->m_arResources[nResource].arColumns[nDay]; }

    CUIXAppointmentMultiStorage* multi = NULL;
    MultiProbe* view = NULL;
};

} // namespace

// ---- Week ----

TEST_F(PlannerWeek, WeeksFromMondayInTwoColumnsWithTheWeekendSplit)
{
    struct Case
    {
        const wchar_t* locale;
    } cases[] = {{L"0"}, {L"6"}};
    for (const Case& c : cases) {
        FirstDayScope scope(c.locale);
        CUIXPlannerManagerCtrl reread;
        WeekProbe* pView = Show(Day(2024, 6, 13));
        // Monday 10 June whether the locale's week begins on Monday or on Sunday.
        EXPECT_EQ(Day(2024, 6, 10), pView->GetDateStart());
        EXPECT_EQ(Day(2024, 6, 16, 23, 59, 59), pView->GetDateEnd());
        ASSERT_EQ(7, pView->m_arDayRects.GetSize());
        const CRect view = pView->m_rectView;
        const CRect* cells = pView->m_arDayRects.GetData();
        for (int i : {0, 1, 2})
            EXPECT_EQ(view.left, cells[i].left) << i;
        for (int i : {3, 4, 5, 6}) {
            EXPECT_EQ(cells[0].right + 1, cells[i].left) << i;
            EXPECT_EQ(view.right, cells[i].right) << i;
        }
        EXPECT_EQ(view.top, cells[0].top);
        EXPECT_EQ(view.top, cells[3].top);
        EXPECT_EQ(cells[0].bottom + 1, cells[1].top);
        EXPECT_EQ(view.bottom, cells[2].bottom);
        // Saturday over Sunday in the third row of the right column, which reaches the bottom.
        EXPECT_EQ(cells[2].top, cells[5].top);
        EXPECT_EQ(cells[5].bottom + 1, cells[6].top);
        EXPECT_EQ(view.bottom, cells[6].bottom);
    }
}

TEST_F(PlannerWeek, EachDayListsItsAppointmentsInTheNextFreeRow)
{
    // Monday to Tuesday, then Tuesday to Thursday: the second is below the first on Tuesday, at the top after.
    const CUIXAppointment* pFirst = Add(Day(2024, 6, 10), Day(2024, 6, 11), TRUE);
    const CUIXAppointment* pSecond = Add(Day(2024, 6, 11), Day(2024, 6, 13), TRUE);
    WeekProbe* pView = Show(Day(2024, 6, 12));
    const int nStep = pView->GetRowHeight() + 2;
    const auto top = [&](int nDay) { return pView->m_arDayRects[nDay].top + pView->GetRowHeight() + 1; };
    EXPECT_EQ(top(0), pFirst->GetDrawRect(Day(2024, 6, 10)).top);
    EXPECT_EQ(top(1), pFirst->GetDrawRect(Day(2024, 6, 11)).top);
    EXPECT_EQ(top(1) + nStep, pSecond->GetDrawRect(Day(2024, 6, 11)).top);
    EXPECT_EQ(top(2), pSecond->GetDrawRect(Day(2024, 6, 12)).top);
    EXPECT_EQ(top(3), pSecond->GetDrawRect(Day(2024, 6, 13)).top);
    // One rectangle per cell, across the cell less a pixel at each side.
    const CRect rectThursday = pSecond->GetDrawRect(Day(2024, 6, 13));
    EXPECT_EQ(pView->m_arDayRects[3].left + 1, rectThursday.left);
    EXPECT_EQ(pView->m_arDayRects[3].right - 1, rectThursday.right);
    EXPECT_EQ(pView->GetRowHeight(), rectThursday.Height());
    // The caption line of a cell is the day caption.
    EXPECT_EQ(7, pView->HitTestArea(CPoint(pView->m_arDayRects[4].CenterPoint().x, pView->m_arDayRects[4].top + 2)));
    EXPECT_EQ(6, pView->HitTestArea(pView->m_arDayRects[4].CenterPoint()));
}

TEST_F(PlannerWeek, ArrowsCrossToTheOtherColumnAndScrollByWeeks)
{
    struct Case
    {
        int day;
        UINT key;
        COleDateTime expected;
        COleDateTime weekStart;
    } cases[] = {
        {13, VK_RIGHT, Day(2024, 6, 17), Day(2024, 6, 17)}, // Thursday to the next Monday
        {14, VK_RIGHT, Day(2024, 6, 18), Day(2024, 6, 17)}, // Friday to the next Tuesday
        {15, VK_RIGHT, Day(2024, 6, 19), Day(2024, 6, 17)}, // Saturday to the next Wednesday
        {10, VK_LEFT, Day(2024, 6, 6), Day(2024, 6, 3)},    // Monday to the Thursday before
        {11, VK_RIGHT, Day(2024, 6, 14), Day(2024, 6, 10)}, // Tuesday across to Friday
        {16, VK_DOWN, Day(2024, 6, 17), Day(2024, 6, 17)},  // Sunday down to the next Monday
        {12, VK_UP, Day(2024, 6, 11), Day(2024, 6, 10)},
        {12, VK_NEXT, Day(2024, 6, 19), Day(2024, 6, 17)},
    };
    for (const Case& c : cases) {
        WeekProbe* pView = Show(Day(2024, 6, c.day));
        pView->SetSelection(Day(2024, 6, c.day), Day(2024, 6, c.day), FALSE);
        Key(c.key);
        EXPECT_EQ(Text(c.expected) + " - " + Text(c.expected + UIXEndOfDaySpan()), SelectionText()) << c.day;
        EXPECT_EQ(c.weekStart, pView->GetDateStart()) << c.day;
        EXPECT_EQ(c.expected, pView->GetDate()) << c.day;
    }
}

TEST_F(PlannerWeek, TwoLineCaptionsPutTheDayLeftAndTheNameInTheMiddle)
{
    planner->SetDrawFlags(CUIXPlannerView::kDrawTwoLineCaptions);
    WeekProbe* pView = Show(Day(2024, 6, 12));
    CStringArray formats;
    pView->GetCaptionFormatStrings(formats);
    ASSERT_EQ(3, formats.GetSize());
    EXPECT_EQ(CString(_T("d\ndddd")), formats[0]);
    Canvas canvas(600, 520);
    Paint(canvas);
    // Every cell's caption line is filled by the look, its body by the working fill.
    for (int i = 0; i < 7; i++) {
        const CRect& cell = pView->m_arDayRects[i];
        EXPECT_EQ(look::kCaption, canvas.At(cell.right - 2, cell.top + 1)) << i;
        EXPECT_EQ(look::kWorking, canvas.At(cell.CenterPoint().x, cell.bottom - 3)) << i;
    }
    // The separator between the columns and above the Sunday.
    EXPECT_EQ(look::kSeparator, canvas.At(pView->m_arDayRects[0].right, pView->m_arDayRects[1].CenterPoint().y));
    EXPECT_EQ(look::kSeparator, canvas.At(pView->m_arDayRects[6].CenterPoint().x, pView->m_arDayRects[6].top - 1));
}

// ---- Work week ----

TEST_F(PlannerWorkWeek, AlwaysFromTheMondayOfTheDatesWeek)
{
    for (int nDay : {15, 19, 18}) {
        CUIXPlannerView* pView = Show(Day(2024, 5, nDay));
        EXPECT_EQ(Day(2024, 5, 13), pView->GetDateStart()) << nDay;
        EXPECT_EQ(Day(2024, 5, 17, 23, 59, 59), pView->GetDateEnd()) << nDay;
    }
    // Sunday 19 May lies outside: the selection set with it is held inside the week.
    Show(Day(2024, 5, 15))->SetDate(Day(2024, 5, 19));
    EXPECT_EQ(Day(2024, 5, 13), planner->GetDateStart());
    EXPECT_LE(planner->GetSelectionEnd(), Day(2024, 5, 17, 23, 59, 59));

    struct Case
    {
        int days;
        COleDateTime last;
    } lengths[] = {{7, Day(2024, 5, 19, 23, 59, 59)}, {1, Day(2024, 5, 13, 23, 59, 59)}};
    for (const Case& c : lengths) {
        planner->SetWorkWeekDays(c.days);
        CUIXPlannerView* pView = Show(Day(2024, 5, 16));
        EXPECT_EQ(Day(2024, 5, 13), pView->GetDateStart()) << c.days;
        EXPECT_EQ(c.last, pView->GetDateEnd()) << c.days;
    }
}

TEST_F(PlannerWorkWeek, IntervalIsInertAndASwitchSelectsMondaysFirstSlot)
{
    CUIXPlannerView* pView = Show(Day(2024, 5, 15));
    pView->SetSelection(Day(2024, 5, 15, 10), Day(2024, 5, 15, 10), FALSE);
    const std::string strSelection = SelectionText();
    pView->SetDateInterval(Day(2024, 5, 1), Day(2024, 5, 3));
    EXPECT_EQ(Day(2024, 5, 13), pView->GetDateStart());
    EXPECT_EQ(Day(2024, 5, 17, 23, 59, 59), pView->GetDateEnd());
    EXPECT_EQ(strSelection, SelectionText());

    planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, FALSE);
    planner->SetDate(Day(2024, 5, 16), FALSE);
    planner->GetCurrentView()->SetSelection(Day(2024, 5, 16, 14), Day(2024, 5, 16, 14), FALSE);
    planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WORK_WEEK, FALSE);
    EXPECT_EQ(Day(2024, 5, 13), planner->GetDateStart());
    const COleDateTime dtSlot = Day(2024, 5, 13, 9);
    EXPECT_EQ(Text(dtSlot) + " - " + Text(dtSlot + planner->GetCurrentView()->GetDragStep() - COleDateTimeSpan(0, 0, 0, 1)),
              SelectionText());
    EXPECT_EQ(CString(_T("Work Week View")), planner->GetCurrentView()->GetAccName());
}

// ---- Multi-resource ----

TEST_F(PlannerMultiView, ColumnsShareEachDayTheLastTakingTheRest)
{
    ASSERT_EQ(3u, view->m_arResources.size());
    view->m_rectView = CRect(50, 40, 150, 400);
    view->AdjustRects();
    EXPECT_EQ(33, Column(0, 0).Width());
    EXPECT_EQ(33, Column(1, 0).Width());
    EXPECT_EQ(34, Column(2, 0).Width());
    EXPECT_EQ(Column(0, 0).right, Column(1, 0).left);
    EXPECT_EQ(150, Column(2, 0).right);
    Layout();
    // The upper half of the caption band is the date, the lower half the resources.
    const int x = Column(1, 0).CenterPoint().x;
    const int nHeader = view->GetHeaderHeight();
    EXPECT_EQ(2 * view->GetRowHeight(), nHeader);
    EXPECT_EQ(3, view->HitTestArea(CPoint(x, nHeader / 4)));
    EXPECT_EQ(5, view->HitTestArea(CPoint(x, nHeader * 3 / 4)));
    EXPECT_EQ(2u, view->GetResourceFromPoint(CPoint(x, nHeader * 3 / 4)));
    EXPECT_EQ(view->GetCurrentResourceID(), view->GetResourceFromPoint(CPoint(x, nHeader / 4)));
}

TEST_F(PlannerMultiView, AllDayRowsAreTheMostOfAnyResourceAndDay)
{
    AddTo(1, Day(2024, 6, 3), Day(2024, 6, 3), TRUE);
    AddTo(1, Day(2024, 6, 3), Day(2024, 6, 3), TRUE);
    AddTo(2, Day(2024, 6, 3), Day(2024, 6, 3), TRUE);
    Layout();
    EXPECT_EQ(2, view->CountAllDayRows());
}

TEST_F(PlannerMultiView, AnAllDayAppointmentOverThreeDaysHasARecordPerDay)
{
    planner->SetDateInterval(Day(2024, 6, 3), Day(2024, 6, 5), FALSE);
    ASSERT_EQ(planner->Multi(), planner->GetCurrentView());
    ASSERT_EQ(3, view->GetViewDuration());
    const CUIXAppointment* pApp = AddTo(2, Day(2024, 6, 3), Day(2024, 6, 5), TRUE);
    Layout();
    const CUIXAppointment* pShown = Queried(pApp);
    ASSERT_TRUE(pShown != NULL);
    EXPECT_EQ(3, pShown->GetDrawParts().GetCount());
    for (int nDay = 0; nDay < 3; nDay++) {
        const CRect rect = pShown->GetDrawRect(Day(2024, 6, 3 + nDay));
        EXPECT_EQ(Column(1, nDay).left, rect.left) << nDay;
        EXPECT_EQ(Column(1, nDay).right, rect.right) << nDay;
    }
}

TEST_F(PlannerMultiView, ResourceHoursAndTheSelectionPaintInTheirOwnColumns)
{
    // Room works from 7:30; the reversed hours of Hall give it the planner's 9:00 to 18:00.
    planner->SetCurrentResourceID(2, FALSE);
    planner->GetCurrentView()->SetSelection(Day(2024, 6, 3, 10), Day(2024, 6, 3, 10, 29, 59), FALSE);
    Layout();
    EXPECT_EQ(2u, view->GetCurrentResourceID());
    Canvas canvas(600, 520);
    Paint(canvas);
    // The row of the time in the resource's column.
    const auto at = [&](int nResource, int nHour, int nMinute) {
        const CRect rect = view->GetRectFromDate(Day(2024, 6, 3, nHour, nMinute));
        return canvas.At(Column(nResource, 0).right - 3, rect.CenterPoint().y);
    };
    EXPECT_EQ(look::kWorking, at(1, 8, 0));
    EXPECT_EQ(look::kGrid, at(0, 8, 0));
    EXPECT_EQ(look::kGrid, at(2, 8, 0));
    EXPECT_EQ(look::kWorking, at(2, 9, 0));
    EXPECT_EQ(look::kWorking, at(0, 16, 0));
    EXPECT_EQ(look::kGrid, at(1, 16, 0));
    EXPECT_EQ(look::kSelection, at(1, 10, 0));
    EXPECT_EQ(look::kWorking, at(0, 10, 0));
    EXPECT_EQ(look::kWorking, at(2, 10, 0));
}

// Resource columns of a pixel or none, in a planner about as wide as its time bar and scroll bar: their captions'
// text stays in them, off the time bar, which shows as in a wide planner.
TEST_F(PlannerMultiView, CaptionsOfColumnsTooNarrowForTheirTextStayOffTheTimeBar)
{
    const int nHeight = 400;
    planner->SetWindowPos(NULL, 0, 0, 600, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    Layout();
    Canvas wide(600, nHeight);
    Paint(wide);
    const int nBar = view->GetTimeBarRect().right;
    const int nScrollBar = ::GetSystemMetrics(SM_CXHSCROLL);
    for (const int nColumns : {3, 1, 0}) {
        SCOPED_TRACE(testing::Message() << nColumns << " px of columns");
        const int nWidth = nBar + nScrollBar + nColumns;
        planner->SetWindowPos(NULL, 0, 0, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
        Layout();
        ASSERT_EQ(nColumns, view->m_rectView.Width());
        Canvas narrow(nWidth, nHeight);
        Paint(narrow);
        EXPECT_EQ(0, DifferentPixelsLeftOf(narrow, wide, nBar));
    }
}

TEST_F(PlannerMultiView, TooWideDescriptionsGetTooltipAreas)
{
    CClientDC dc(planner.get());
    const HFONT hOld = view->SelectFont(&dc, FALSE);
    const int nRoom = dc.GetTextExtent(_T("Room")).cx;
    const int nHall = dc.GetTextExtent(_T("Hall")).cx;
    // Room's column is exactly 2 pixels wider than its text, Hall's 3.
    view->m_arResources[1].arColumns.assign(1, CRect(0, 0, nRoom + 2, 10));
    view->m_arResources[2].arColumns.assign(1, CRect(0, 0, nHall + 3, 10));
    view->AdjustCaptionFormat(&dc);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    EXPECT_TRUE(view->m_arResources[1].bTooWide);
    EXPECT_FALSE(view->m_arResources[2].bTooWide);
    planner->tipRects.clear();
    view->AddToolTipRects();
    ASSERT_EQ(1u, planner->tipRects.size());
    EXPECT_EQ(view->GetHeaderHeight() / 2, planner->tipRects[0].top);
}

TEST_F(PlannerMultiView, ResourceChangeGoesToTheParentDespiteANotifyWindow)
{
    PlannerHost other;
    planner->SetNotifyWnd(&other);
    EXPECT_TRUE(view->SetCurrentResourceID(3, FALSE, TRUE));
    EXPECT_EQ(1u, host.Count("RESOURCEID_CHANGED"));
    EXPECT_EQ(0u, other.Count("RESOURCEID_CHANGED"));
    EXPECT_TRUE(view->SetCurrentResourceID(3, FALSE, TRUE));
    EXPECT_EQ(1u, host.Count("RESOURCEID_CHANGED"));
    planner->SetNotifyWnd(NULL);
    EXPECT_EQ(CString(_T("Hall. Day View")), view->GetAccName());
}
