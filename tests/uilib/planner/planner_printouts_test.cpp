// The week, month and dual printouts and the printout each view gets: week starts whatever the locale, the
// split weekend cell, whole appointment lines, header texts, the month's interval, columns and captions, long
// appointments kept on their line, the week bar, and the dual page's halves.
#include "UIXAppointmentMultiStorage.h"
#include "planner_print_testing.h"

#include <set>

// The file's own names, apart from those of the sources compiled beside it.
namespace planner_printouts_test {

namespace {

// Jobs on this page print at 96 dpi, the figure Resolution also gives for the screen, so one
// screen unit is one pixel and a gap can be checked as +1. The two tests that check scaling use
// 600 dpi on a larger page, where a unit becomes 6 pixels (600 / 96 in whole numbers).
const CSize kPage(800, 1200);

// The month printout with its dates in reach.
class MonthDates : public CUIXPlannerPrintMonth
{
public:
    // Seeds the interval first because CalculateDates judges the dates already held: it keeps them
    // or replaces them with weeks around the date passed. The result is read back through
    // GetDateStart and GetDateEnd, so neither a planner nor a print job is needed.
    void Calculate(const COleDateTime& dtStart, const COleDateTime& dtEnd, const COleDateTime& date)
    {
        m_dtStart = dtStart;
        m_dtEnd = dtEnd;
        CalculateDates(date);
    }
    using CUIXPlannerPrintMonth::GetPageHeaderText;
};

} // namespace

using WeekPrint = PrintFixture;

// The printout class is given explicitly, and each round builds a new planner under its own locale
// setting. The expected cells follow from the start day: three rows to a column, with Saturday and
// Sunday sharing one of them.
TEST_F(WeekPrint, WeeksRunFromTheLocaleFirstDayExceptSundayWithTheWeekendCellWhereItFalls)
{
    struct Case
    {
        // The digit is passed to FirstDayScope as text. 5 June 2024 is a Wednesday, so a week
        // starting on Thursday (3) has to reach back to 30 May to contain it.
        const wchar_t* firstDay; // 0 Monday ... 6 Sunday
        COleDateTime start;
        // Counted from the start date: from Thursday 30 May, Saturday 1 June is index 2; from
        // Monday 3 June, Saturday 8 June is index 5. Sunday is the index after it in each case.
        int saturday;            // index of the Saturday cell
        bool rightColumnTop;     // the Saturday opens the right column
    } cases[] = {
        {L"6", Day(2024, 6, 3), 5, false}, // a Sunday locale prints Monday to Sunday
        {L"0", Day(2024, 6, 3), 5, false},
        {L"3", Day(2024, 5, 30), 2, false}, // Thursday: the weekend is the left column's third cell
        {L"2", Day(2024, 6, 5), 3, true},   // Wednesday: it opens the right column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstDay);
        // The locale must be changed before Make, so that the planner is built under the new first
        // day. The scope lasts for one round of the loop.
        FirstDayScope scope(c.firstDay);
        Make(NULL);
        // SetUp cleared the flags of the planner it made; Make has replaced that planner, so they
        // are cleared again.
        planner->SetDrawFlags(0);
        Show(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WEEK, Day(2024, 6, 5));
        PrintJob job(*planner, 600, CSize(2400, 3600), RUNTIME_CLASS(CUIXPlannerPrintWeek));
        job.Print();
        CUIXPlannerPrint* pWeek = job.Printout();
        EXPECT_EQ(Text(c.start), Text(pWeek->GetDateStart()));
        // The interval ends on the last second of the seventh day, not at midnight of the eighth.
        EXPECT_EQ(Text(c.start + COleDateTimeSpan(6, 23, 59, 59)), Text(pWeek->GetDateEnd()));
        ASSERT_EQ(7, pWeek->GetDayRectCount());
        const CRect& rectSaturday = pWeek->GetDayRect(c.saturday);
        const CRect& rectSunday = pWeek->GetDayRect(c.saturday + 1);
        EXPECT_EQ(rectSaturday.left, rectSunday.left);
        EXPECT_EQ(rectSaturday.right, rectSunday.right);
        // The two halves of the weekend cell are one unit apart, which is 6 pixels at 600 dpi. The
        // month test sees the same gap as 1 pixel at 96 dpi.
        EXPECT_EQ(rectSaturday.bottom + 6, rectSunday.top);
        // Both conditions are needed. Saturday from a Monday start is in the right column but at
        // its foot, and from a Thursday start it is in the left column; only the Wednesday start
        // puts it at the top right.
        EXPECT_EQ(c.rightColumnTop, rectSaturday.top == pWeek->GetClientRect().top &&
                                        rectSaturday.left > pWeek->GetClientRect().left);
        // The columns stand 6 units apart.
        EXPECT_EQ(pWeek->GetDayRect(0).right + 6, pWeek->GetDayRect(6).left);
    }
}

// Thirty appointments are far more than one cell can hold, so the layout has to cut the list
// somewhere. The test ties three things together: the rectangle given to an appointment, its
// visible flag and the texts really drawn.
TEST_F(WeekPrint, ADayPrintsOnlyTheLinesThatFitWhole)
{
    Show(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WEEK, Day(2024, 6, 5));
    std::vector<CUIXAppointment*> apps;
    // Each appointment starts a minute after the one before, which gives them a definite order.
    // The last runs from 8:29 to 8:30.
    for (int i = 0; i < 30; i++)
        apps.push_back(Add(Day(2024, 6, 4, 8, i), Day(2024, 6, 4, 8, i + 1), FALSE, _T("x")));
    PrintJob job(*planner, 96, kPage);
    job.Print();
    // Index 1 is Tuesday 4 June, since the week prints from Monday 3 June under the fixture's
    // locale.
    const CRect& rectCell = job.Printout()->GetDayRect(1);
    int nShown = 0;
    for (CUIXAppointment* pApp : apps) {
        const CRect rect = pApp->GetPrintRect(Day(2024, 6, 4));
        // The comparison is strict: a line whose bottom equals the cell's bottom counts as not
        // fitting. Hidden appointments are checked as well, so their rectangles must not end
        // inside the cell.
        EXPECT_EQ(rect.bottom < rectCell.bottom, pApp->IsPrintVisible(Day(2024, 6, 4)) != FALSE);
        nShown += pApp->IsPrintVisible(Day(2024, 6, 4)) != FALSE;
    }
    // These bounds keep the loop above from passing trivially with all the appointments shown or
    // none.
    EXPECT_GT(nShown, 3);
    EXPECT_LT(nShown, 30);
    // A description is drawn with DT_NOPREFIX alone, while the times add DT_RIGHT, so this counts
    // one text for each visible appointment.
    EXPECT_EQ((size_t)nShown, job.Texts(DT_NOPREFIX).size());
}

// The same week is printed with the finish setting on and then off, and the time texts of the two
// runs are compared.
TEST_F(WeekPrint, TheHeaderNamesTheFirstAndLastDayAndTheFinishSettingChangesNothing)
{
    Show(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WEEK, Day(2024, 6, 5));
    Add(Day(2024, 6, 4, 9), Day(2024, 6, 4, 10), FALSE, _T("meeting"));
    std::vector<CString> texts[2];
    for (int i = 0; i < 2; i++) {
        // The job lives for one round only. Its destructor ends the printing, so the next round
        // starts with a new printout from the same planner.
        PrintJob job(*planner, 96, kPage);
        job.Printout()->SetDrawTimeFinish(i == 0);
        EXPECT_EQ(i == 0, job.Printout()->IsDrawTimeFinish() != FALSE);
        job.Print();
        // Format 0 picks out the page header. Comparing the whole vector also proves that it is
        // drawn once, as a single text with a carriage return between the two dates.
        EXPECT_EQ(std::vector<CString>{_T("June 3 2024 -\rJune 9 2024")}, job.Texts(0));
        texts[i] = job.Texts(DT_NOPREFIX | DT_RIGHT);
    }
    // The count guards the comparison below, which two empty lists would also pass.
    EXPECT_EQ(2u, texts[0].size());
    EXPECT_EQ(texts[0], texts[1]);
}

// ---- The month printout ----

using MonthPrint = PrintFixture;

// First the printout is compared with the view it was made from, then CalculateDates is driven
// directly with intervals that the view would not produce.
TEST_F(MonthPrint, TheMonthViewsWeeksStayAndAShortIntervalBecomesFiveWeeks)
{
    FirstDayScope scope(L"0");
    Make(NULL);
    Show(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH, Day(2024, 6, 12));
    const CUIXPlannerView* pView = planner->GetCurrentView();
    {
        // Nothing is printed here: the dates are already set when the job has been prepared.
        PrintJob job(*planner, 96, kPage);
        EXPECT_EQ(Text(pView->GetDateStart()), Text(job.Printout()->GetDateStart()));
        EXPECT_EQ(Text(pView->GetDateEnd()), Text(job.Printout()->GetDateEnd()));
    }
    struct Case
    {
        // 3 to 16 June is exactly 14 days and is kept. Ending on the 15th leaves 13 days, so the
        // interval becomes 35 days from the Monday of the week that holds 1 June: 27 May to 30
        // June. Two default dates give the same five weeks.
        COleDateTime start, end;
        COleDateTime expectedStart, expectedEnd;
    } cases[] = {
        {Day(2024, 6, 3), Day(2024, 6, 16, 23, 59, 59), Day(2024, 6, 3), Day(2024, 6, 16, 23, 59, 59)},
        {Day(2024, 6, 3), Day(2024, 6, 15, 23, 59, 59), Day(2024, 5, 27), Day(2024, 6, 30, 23, 59, 59)},
        {COleDateTime(), COleDateTime(), Day(2024, 5, 27), Day(2024, 6, 30, 23, 59, 59)},
    };
    for (const Case& c : cases) {
        MonthDates month;
        month.Calculate(c.start, c.end, Day(2024, 6, 12));
        EXPECT_EQ(Text(c.expectedStart), Text(month.GetDateStart()));
        EXPECT_EQ(Text(c.expectedEnd), Text(month.GetDateEnd()));
    }
}

// A month at the edge of the interval is left out of the header: the last five days of May in the
// first two cases, and 1 to 7 July in the second. A month need not be complete to be named, as
// June lacks its first two days in the third case and July its last three.
TEST_F(MonthPrint, TheHeaderNamesOnlyTheMonthsTheWeeksCover)
{
    struct Case
    {
        COleDateTime start, end;
        const wchar_t* text;
    } cases[] = {
        {Day(2024, 5, 27), Day(2024, 6, 30, 23, 59, 59), L"June 2024"},
        {Day(2024, 5, 27), Day(2024, 7, 7, 23, 59, 59), L"June 2024"},
        {Day(2024, 6, 3), Day(2024, 7, 28, 23, 59, 59), L"June 2024 -\rJuly 2024"},
    };
    for (const Case& c : cases) {
        MonthDates month;
        month.Calculate(c.start, c.end, Day(2024, 6, 12));
        EXPECT_EQ(CString(c.text), month.GetPageHeaderText());
    }
}

// The view starts on Monday 10 June, so the cell index is the number of days after that date.
// Index 5 is Saturday the 15th, 6 is Sunday the 16th and 21 is 1 July.
TEST_F(MonthPrint, ACompressedWeekendMakesSixColumnsAndOtherMonthsGetDarkerCaptions)
{
    FirstDayScope scope(L"0");
    Make(NULL);
    planner->SetDrawFlags(0);
    Show(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH, Day(2024, 6, 12));
    PrintJob job(*planner, 96, kPage);
    job.Print();
    CUIXPlannerPrintMonth* pMonth = job.As<CUIXPlannerPrintMonth>();
    // As() yields null when the planner chose another printout class, and the lines below
    // dereference the pointer.
    ASSERT_TRUE(pMonth != NULL);
    ASSERT_TRUE(pMonth->IsCompressWeekend());
    // The month view shows five weeks from the week of its date.
    EXPECT_EQ(Text(Day(2024, 6, 10)), Text(pMonth->GetDateStart()));
    ASSERT_EQ(35, pMonth->GetDayRectCount());
    // A set drops equal values: Saturday and Sunday share a left edge, so seven days leave six
    // distinct columns.
    std::set<int> lefts;
    for (int i = 0; i < 7; i++)
        lefts.insert(pMonth->GetDayRect(i).left);
    EXPECT_EQ(6u, lefts.size());
    const CRect& rectSaturday = pMonth->GetDayRect(5);
    const CRect& rectSunday = pMonth->GetDayRect(6);
    EXPECT_EQ(pMonth->GetClientRect().right, rectSaturday.right);
    EXPECT_EQ(rectSaturday.right, rectSunday.right);
    EXPECT_EQ(rectSaturday.bottom + 1, rectSunday.top);

    // The page number in the footer is drawn with this same format. Texts leaves the footer out by
    // default, so only the column headings remain.
    const std::vector<CString> header = job.Texts(DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    ASSERT_EQ(6u, header.size());
    EXPECT_EQ(CString(_T("Monday")), header[0]);
    EXPECT_EQ(CString(_T("Sat/Sun")), header[5]);

    // 1 July lies outside June: the darker caption; 10 June the regular grey.
    const CRect& rectJune = pMonth->GetDayRect(0);
    const CRect& rectJuly = pMonth->GetDayRect(21);
    // The date is right aligned, so a point 3 pixels inside the top left corner shows the
    // caption's fill and not its text.
    EXPECT_EQ(kPrintGray, job.canvas.At(rectJune.left + 3, rectJune.top + 3));
    EXPECT_EQ(kPrintDarkGray, job.canvas.At(rectJuly.left + 3, rectJuly.top + 3));
    // The first cell and the first of July name the month.
    const std::vector<CString> captions = job.Texts(DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    ASSERT_EQ(35u, captions.size());
    EXPECT_EQ(CString(_T("June 10")), captions[0]);
    EXPECT_EQ(CString(_T("15")), captions[5]);
    EXPECT_EQ(CString(_T("16")), captions[6]);
    EXPECT_EQ(CString(_T("July 1")), captions[21]);
}

// The low page makes Saturday's half cell the tight spot: the appointment has to keep the line it
// got on Thursday even where a line does not fit whole.
TEST_F(MonthPrint, ALongAppointmentKeepsItsLineAndSplitsAtTheCompressedSaturday)
{
    FirstDayScope scope(L"0");
    Make(NULL);
    planner->SetDrawFlags(0);
    Show(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH, Day(2024, 6, 12));
    CUIXAppointment* pEarly = Add(Day(2024, 6, 14, 8), Day(2024, 6, 14, 9), FALSE, _T("friday"));
    // An all-day appointment includes its finish date, so this one covers three days, Thursday to
    // Saturday.
    CUIXAppointment* pLong = Add(Day(2024, 6, 13), Day(2024, 6, 15), TRUE, _T("thu-sat"));
    // A page so low that the Saturday's half cell cannot hold a whole line.
    PrintJob job(*planner, 96, CSize(800, 500));
    job.Print();
    const CRect rectThursday = pLong->GetPrintRect(Day(2024, 6, 13));
    EXPECT_EQ(rectThursday.top, pLong->GetPrintRect(Day(2024, 6, 14)).top);
    EXPECT_EQ(rectThursday.top, pLong->GetPrintRect(Day(2024, 6, 15)).top);
    // Thursday and Friday form one part and Saturday the other, because the weekend's half cell
    // breaks the run.
    ASSERT_EQ(2, pLong->GetPrintParts().GetCount());
    EXPECT_EQ(Text(Day(2024, 6, 13)), Text(pLong->GetPrintParts().GetAt(0).m_dtFirst));
    EXPECT_EQ(Text(Day(2024, 6, 14)), Text(pLong->GetPrintParts().GetAt(0).m_dtLast));
    EXPECT_EQ(Text(Day(2024, 6, 15)), Text(pLong->GetPrintParts().GetAt(1).m_dtFirst));
    // The Friday's other appointment takes the next free line.
    EXPECT_NE(rectThursday.top, pEarly->GetPrintRect().top);
}

// Two jobs, without and with the bar, are compared by the left edge of their first cell. The row
// height serves as the bar's width, so it is also the expected shift.
TEST_F(MonthPrint, TheWeekBarMovesTheCellsRightByOneLine)
{
    FirstDayScope scope(L"0");
    Make(NULL);
    Show(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH, Day(2024, 6, 12));
    int nLeft[2] = {};
    for (int i = 0; i < 2; i++) {
        // The flag goes to the planner before the job is made, since making the job prepares the
        // printout.
        planner->SetDrawFlags(i == 0 ? 0 : 0x200);
        PrintJob job(*planner, 96, kPage);
        job.Print();
        CUIXPlannerPrintMonth* pMonth = job.As<CUIXPlannerPrintMonth>();
        nLeft[i] = pMonth->GetDayRect(0).left;
        EXPECT_EQ(i == 0 ? 0 : pMonth->GetRowHeight(), pMonth->GetWeekBarWidth());
        // The bar writes each week's dates upwards.
        EXPECT_EQ(i == 0 ? 0u : 5u, job.Texts(DT_SINGLELINE).size());
        if (i == 1) {
            EXPECT_EQ(nLeft[0] + pMonth->GetRowHeight(), nLeft[1]);
            const CRect& rectCell = pMonth->GetDayRect(7);
            // Index 7 is the first cell of the second week. The bar's box starts one row height
            // and one pixel to the left of it; that column is the black outline, and two pixels
            // further in lies the grey fill.
            const int xBox = rectCell.left - pMonth->GetRowHeight() - 1;
            EXPECT_EQ(kPrintBlack, job.canvas.At(xBox, rectCell.top + pMonth->GetRowHeight() + 4));
            EXPECT_EQ(kPrintGray, job.canvas.At(xBox + 2, rectCell.top + pMonth->GetRowHeight() + 4));
        }
    }
}

// ---- The dual printout and the printout of each view ----

using DualPrint = PrintFixture;

// A day view of three days gets the dual printout, whose halves are a day printout and a week
// printout. Each half draws its own header, while the footer belongs to the page as a whole.
TEST_F(DualPrint, TheHalvesStandSixUnitsApartWithOneFooterAndTwoHeaders)
{
    planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY);
    planner->SetDateInterval(Day(2024, 6, 5), Day(2024, 6, 7));
    Add(Day(2024, 6, 5, 9), Day(2024, 6, 5, 10), FALSE, _T("both halves"));
    {
        PrintJob job(*planner, 600, CSize(2400, 3600));
        CUIXPlannerPrintDual* pDual = job.As<CUIXPlannerPrintDual>();
        ASSERT_TRUE(pDual != NULL);
        job.Print();
        const CRect& rectDay = pDual->GetPrintDay()->GetPageHeaderRect();
        const CRect& rectWeek = pDual->GetPrintWeek()->GetPageHeaderRect();
        // Six units at 600 dpi are 6 x 6 = 36 pixels.
        EXPECT_EQ(rectDay.right + 36, rectWeek.left);
        EXPECT_EQ(pDual->GetClientRect().right, rectWeek.right);
        EXPECT_EQ(pDual->GetClientRect().top, rectDay.top);
        EXPECT_TRUE(pDual->GetPageHeaderRect().IsRectEmpty());
        EXPECT_FALSE(pDual->GetPageFooterRect().IsRectEmpty());
        EXPECT_TRUE(pDual->GetPrintDay()->GetPageFooterRect().IsRectEmpty());
        EXPECT_TRUE(pDual->GetPrintWeek()->GetPageFooterRect().IsRectEmpty());
        // The page number is the one centred text on the page. The next line proves that nothing
        // outside the footer uses the format.
        EXPECT_EQ(std::vector<CString>{_T("1")}, job.Texts(DT_SINGLELINE | DT_VCENTER | DT_CENTER, true));
        EXPECT_TRUE(job.Texts(DT_SINGLELINE | DT_VCENTER | DT_CENTER).empty());
        // The day's date and weekday on the left, the week's range on the right.
        EXPECT_EQ((std::vector<CString>{_T("June 5 2024"), _T("Wednesday"), _T("June 3 2024 -\rJune 9 2024")}),
                  job.Texts(0));
        // The appointment prints in both halves.
        EXPECT_EQ(2u, job.Texts(DT_NOPREFIX).size());
        // The setting is made on the dual printout and read from its week half, so it must be
        // passed on.
        pDual->SetDrawTimeFinish(FALSE);
        EXPECT_FALSE(pDual->GetPrintWeek()->IsDrawTimeFinish());
    }
    // The block above has closed the first job, so its printing is ended before this one prepares
    // a new printout. The header is switched off before Print, and both halves must follow.
    PrintJob job(*planner, 96, kPage);
    job.Printout()->SetDrawPageHeader(FALSE);
    job.Print();
    CUIXPlannerPrintDual* pDual = job.As<CUIXPlannerPrintDual>();
    EXPECT_TRUE(pDual->GetPrintDay()->GetPageHeaderRect().IsRectEmpty());
    EXPECT_TRUE(pDual->GetPrintWeek()->GetPageHeaderRect().IsRectEmpty());
    EXPECT_TRUE(job.Texts(0).empty());
}

// No class is passed to the job, so the planner picks the printout from its view. The day view is
// the one case that depends on the interval: one day gives the day printout, three days the dual
// one.
TEST_F(DualPrint, EachViewGetsItsPrintout)
{
    struct Case
    {
        int type;
        // Used to set the interval of the day view only; for the other views it just labels the
        // trace.
        int days;
        CRuntimeClass* printout;
    } cases[] = {
        {CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, 1, RUNTIME_CLASS(CUIXPlannerPrintDay)},
        {CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, 3, RUNTIME_CLASS(CUIXPlannerPrintDual)},
        {CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WORK_WEEK, 5, RUNTIME_CLASS(CUIXPlannerPrintWeek)},
        {CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WEEK, 7, RUNTIME_CLASS(CUIXPlannerPrintWeek)},
        {CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH, 35, RUNTIME_CLASS(CUIXPlannerPrintMonth)},
        {CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MULTI, 1, NULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.days);
        // Only a planner of resources shows the multi-resource view.
        if (c.type == CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MULTI)
            Make(RUNTIME_CLASS(CUIXAppointmentMultiStorage));
        planner->SetType(c.type);
        // Stops the test if the planner did not take the view, as the printout would then be
        // checked against the wrong row.
        ASSERT_EQ(c.type, planner->GetType());
        // The finish date is inclusive: 1 day gives 5 to 5 June, 3 days give 5 to 7 June.
        if (c.type == CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY)
            planner->SetDateInterval(Day(2024, 6, 5), Day(2024, 6, 4 + c.days));
        PrintJob job(*planner, 96, kPage);
        // The multi-resource view has no printout. PrintJob allows for this by checking the
        // printer before it sets the resolution source.
        if (c.printout == NULL) {
            EXPECT_TRUE(job.Printout() == NULL);
            continue;
        }
        ASSERT_TRUE(job.Printout() != NULL);
        // Compares the exact class, so a class derived from the expected one would fail.
        EXPECT_EQ(c.printout, job.Printout()->GetRuntimeClass());
        job.Print();
        EXPECT_FALSE(job.Printout()->GetClientRect().IsRectEmpty());
    }
}

} // namespace planner_printouts_test
