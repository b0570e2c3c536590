// The printout base and the day printout, printed through the planner's printing hooks into a DIB section that
// stands for the printer: one page with its footer, the header's geometry at 600 dpi, the caption pictures, the
// painter's borders and times, the release of a preparation's occurrences, and the day's bands, overlap
// columns, duration bars and hour labels.
#include "UIXAppointmentDrawStruct.h"
#include "UIXPlannerViewDay.h"
#include "planner_print_testing.h"

#include <algorithm>

// The file's own names, apart from those of the sources compiled beside it.
namespace planner_print_test {

namespace {

// An appointment class that counts its live objects; the occurrences of a series are made of the master's class.
class PrintCountedAppointment : public CUIXAppointment
{
    // Dynamic creation through the runtime class goes by the default constructor below, so objects
    // made that way are counted too.
    DECLARE_SERIAL(PrintCountedAppointment)
public:
    PrintCountedAppointment() { live++; }
    ~PrintCountedAppointment() override { live--; }
    static int live;
};
// The count runs for the whole process and is not reset between tests, so a test compares it with
// a value it took itself, not with zero.
int PrintCountedAppointment::live = 0;
IMPLEMENT_SERIAL(PrintCountedAppointment, CUIXAppointment, VERSIONABLE_SCHEMA | 1)

const CSize kPage(800, 1200);
// The same kind of page at 600 dpi: 2400 by 3600 units is 4 by 6 inches. Lengths expected on it
// are multiples of 6, the size of one pixel there.
const CSize kPage600(2400, 3600);

} // namespace

using PlannerPrint = PrintFixture;

TEST_F(PlannerPrint, APrintoutIsOnePageWithThePageNumberAndThePrintTimeInTheFooter)
{
    Show(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WEEK, Day(2024, 6, 5));
    // Making the job already prepares the printout, so the page range and the dialog flags can be
    // read before Print.
    PrintJob job(*planner, 96, kPage);
    EXPECT_EQ(1u, job.info.GetMinPage());
    EXPECT_EQ(1u, job.info.GetMaxPage());
    // The mask leaves other flags of the print dialog out of the comparison; these two have to be
    // set.
    EXPECT_EQ((DWORD)(PD_NOSELECTION | PD_NOPAGENUMS),
              job.info.m_pPD->m_pd.Flags & (PD_NOSELECTION | PD_NOPAGENUMS));
    job.Print();

    const COleDateTime& dtPrint = job.Printout()->GetPrintTime();
    // A COleDateTime difference is counted in days, so 1.0 / 24 / 60 allows one minute between the
    // preparation and this check.
    EXPECT_LE(std::abs((double)(COleDateTime::GetCurrentTime() - dtPrint)), 1.0 / 24 / 60);
    SYSTEMTIME st = {};
    dtPrint.GetAsSystemTime(st);
    // The expected text is formatted from the printout's own time and with the user's locale, so
    // neither a passing minute nor another regional setting breaks the comparison.
    wchar_t szDate[100] = {}, szTime[100] = {};
    ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, NULL, szDate, 100);
    ::GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &st, NULL, szTime, 100);
    EXPECT_TRUE(job.Drew(CString(szDate) + _T(" ") + szTime, DT_SINGLELINE | DT_VCENTER | DT_RIGHT));
    EXPECT_EQ(std::vector<CString>{_T("1")}, job.Texts(DT_SINGLELINE | DT_VCENTER | DT_CENTER, true));
    // The footer sits at the bottom of the page, the body 6 units above it.
    const CRect& rectFooter = job.Printout()->GetPageFooterRect();
    EXPECT_EQ(kPage.cy, rectFooter.bottom);
    // One more unit comes off besides the gap of 6: a footer that starts at 1170 puts the bottom
    // of the body at 1163.
    EXPECT_EQ(rectFooter.top - 6 - 1, job.Printout()->GetClientRect().bottom);
}

// Builds the expected header font independently, measures it on the canvas the page was printed
// on, and derives the header and body positions from its height.
TEST_F(PlannerPrint, TheHeaderIsTwoLinesOfTheTripleBoldFontAndTheBodyStartsSevenPixelsBelowIt)
{
    Show(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WEEK, Day(2024, 6, 5));
    PrintJob job(*planner, 600, kPage600);
    job.Print();
    CUIXPlannerPrint* pPrint = job.Printout();
    // 600 / 96 is 6.25, and the printout works with the whole number 6. The 24 and 42 below are 4
    // and 7 of these pixels.
    EXPECT_EQ(CSize(6, 6), pPrint->GetOnePixel());

    // The header font: the planner's font scaled to 600 dpi, three times as high and bold.
    LOGFONT lf = {};
    ASSERT_NE(0, ::GetObject((HFONT)planner->SendMessage(WM_GETFONT), sizeof(lf), &lf));
    // Scaling comes before tripling, because MulDiv rounds: a height of -11 gives -69 and then
    // -207, while tripling first would give -206.
    lf.lfHeight = ::MulDiv(lf.lfHeight, 600, 96) * 3;
    lf.lfWeight = FW_BOLD;
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* pOld = job.canvas.dc.SelectObject(&font);
    TEXTMETRIC tm = {};
    job.canvas.dc.GetTextMetrics(&tm);
    // The font has to be out of the device context before it is destroyed, and as a later local it
    // is destroyed before the job.
    job.canvas.dc.SelectObject(pOld);

    const CRect& rectHeader = pPrint->GetPageHeaderRect();
    // With a text height of 250 the header is 2 * 250 + 24 = 524 units high, and the body starts
    // at 524 + 42 = 566.
    EXPECT_EQ(CRect(0, 0, kPage600.cx, 2 * tm.tmHeight + 24), rectHeader);
    EXPECT_EQ(rectHeader.bottom + 42, pPrint->GetClientRect().top);
    EXPECT_EQ(6, pPrint->GetClientRect().left);
}

TEST_F(PlannerPrint, AHeaderTextWithACarriageReturnPrintsOnTwoLines)
{
    Show(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WEEK, Day(2024, 6, 5));
    PrintJob job(*planner, 96, kPage);
    job.Print();
    // The two dates are one text with a bare carriage return, not two texts; DrawText breaks the
    // line there as long as DT_SINGLELINE is not given.
    const CString strExpected = _T("June 3 2024 -\rJune 9 2024");
    ASSERT_EQ(std::vector<CString>{strExpected}, job.Texts(0));

    // Text pixels in both halves of the header's text box.
    const CRect& rectHeader = job.Printout()->GetPageHeaderRect();
    // Counts the exactly black pixels from row yTop up to, but not including, yBottom. The 5
    // columns left out at each side keep black at the header's edges from passing as text.
    auto inked = [&](int yTop, int yBottom) {
        int n = 0;
        for (int y = yTop; y < yBottom; y++)
            for (int x = rectHeader.left + 5; x < rectHeader.right - 5; x++)
                n += job.canvas.At(x, y) == kPrintBlack;
        return n;
    };
    // For a header from 0 to 66 the middle is 0 + 1 + 60 / 2 = 31, so the upper half is searched
    // from row 2 to 30 and the lower from 31 to 63.
    const int yMiddle = rectHeader.top + 1 + (rectHeader.Height() - 6) / 2;
    EXPECT_GT(inked(rectHeader.top + 2, yMiddle), 0);
    EXPECT_GT(inked(yMiddle, rectHeader.bottom - 2), 0);
}

// Prints the same week on a very wide and a very narrow page and compares the date picture the
// printout settled on.
TEST_F(PlannerPrint, WhenNoCaptionPictureFitsTheLastOneStays)
{
    Show(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WEEK, Day(2024, 6, 5));
    {
        // The block ends this job before the next one is made, so the narrow page gets a
        // preparation of its own after a long picture was chosen.
        PrintJob job(*planner, 96, CSize(1600, 1200));
        job.Print();
        EXPECT_EQ(CString(_T("dddd MMMM d")), job.Printout()->GetCaptionFormat());
    }
    PrintJob job(*planner, 96, CSize(60, 1200));
    job.Print();
    EXPECT_EQ(CString(_T("ddd d")), job.Printout()->GetCaptionFormat());
}

// Probes single pixels of each printed part: black at an edge means a border there, and the fill
// colour one pixel further in shows that the border is one unit wide.
TEST_F(PlannerPrint, LongAppointmentsGetOpenOrClosedEndsAndShortOnesNoBorder)
{
    Show(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WEEK, Day(2024, 6, 5));
    const COLORREF kFill = RGB(200, 230, 255);
    CUIXAppointment* pShort = Add(Day(2024, 6, 3, 9), Day(2024, 6, 3, 9, 30));
    CUIXAppointment* pOneDay = Add(Day(2024, 6, 4), Day(2024, 6, 4), TRUE);
    CUIXAppointment* pThreeDays = Add(Day(2024, 6, 5), Day(2024, 6, 7), TRUE);
    // The fill differs from both paper white and border black, so one pixel is enough to tell
    // body, border and bare page apart.
    for (CUIXAppointment* pApp : {pShort, pOneDay, pThreeDays})
        pApp->SetBackgroundColor(kFill);
    PrintJob job(*planner, 96, kPage);
    job.Print();

    // Left and right edge of the painted body (the part less 3 units, 5 for a short one) at mid height.
    struct Case
    {
        CUIXAppointment* app;
        COleDateTime day;
        bool left;
        bool right;
    } cases[] = {
        {pShort, Day(2024, 6, 3), false, false},  {pOneDay, Day(2024, 6, 4), true, true},
        {pThreeDays, Day(2024, 6, 5), true, false}, {pThreeDays, Day(2024, 6, 6), false, false},
        {pThreeDays, Day(2024, 6, 7), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.day));
        // The rectangle is asked for by day, since an appointment over several days has a separate
        // part for each of them.
        CRect rect = c.app->GetPrintRect(c.day);
        ASSERT_FALSE(rect.IsRectEmpty());
        // Both sides move in: a part from 100 to 200 becomes 103 to 197, or 105 to 195 for the
        // short one.
        rect.DeflateRect(c.app == pShort ? 5 : 3, 0);
        // Mid height keeps the probes away from the top and bottom lines, which would be black
        // whatever the sides are.
        const int y = rect.top + rect.Height() / 2;
        EXPECT_EQ(c.left, job.canvas.At(rect.left, y) == kPrintBlack);
        // The right side of a CRect lies outside it, so the last painted column is right - 1.
        EXPECT_EQ(c.right, job.canvas.At(rect.right - 1, y) == kPrintBlack);
        EXPECT_EQ(kFill, job.canvas.At(rect.left + 1, y));
        // The top line goes along every long part.
        EXPECT_EQ(c.app != pShort, job.canvas.At(rect.left + 2, rect.top) == kPrintBlack);
    }
}

TEST_F(PlannerPrint, TimesAcrossMidnightPrintInBothPartsAndAZeroLengthHasNoFinish)
{
    Show(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WEEK, Day(2024, 6, 5));
    Add(Day(2024, 6, 3, 22), Day(2024, 6, 4, 2), FALSE, _T("late"));
    Add(Day(2024, 6, 6, 9), Day(2024, 6, 6, 9), FALSE, _T("call"));
    PrintJob job(*planner, 96, kPage);
    job.Print();
    // Midnight is expected twice, as the finish of the first part and as the start of the second.
    // The 9:00 call adds a single time, which makes five. The order of the texts counts in the
    // comparison.
    const std::vector<CString> expected = {PrintTime(Day(2024, 6, 3, 22)), PrintTime(Day(2024, 6, 4)),
                                           PrintTime(Day(2024, 6, 4)), PrintTime(Day(2024, 6, 4, 2)),
                                           PrintTime(Day(2024, 6, 6, 9))};
    EXPECT_EQ(expected, job.Texts(DT_NOPREFIX | DT_RIGHT));
}

// Follows the live count of a daily series through two preparations of one job and its end, to see
// that each preparation's occurrences are given back.
TEST_F(PlannerPrint, ASecondPreparationReleasesTheOccurrencesAndThePrintParts)
{
    Show(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WEEK, Day(2024, 6, 5));
    const int nBefore = PrintCountedAppointment::live;
    {
        // The rule is a local that ends with this block, while the recurrence goes on being used
        // by the preparations below.
        CUIXRecurrenceRuleDaily rule;
        // The series starts before the shown week and gets no end here, so each day from June 3 to
        // June 9 has one occurrence.
        rule.SetDateStart(Day(2024, 6, 1));
        rule.SetTimeStart(COleDateTimeSpan(0, 9, 0, 0));
        rule.SetTimeFinish(COleDateTimeSpan(0, 9, 30, 0));
        CUIXRecurrence* pRecurrence = new CUIXRecurrence;
        pRecurrence->SetRule(&rule);
        PrintCountedAppointment* pMaster = new PrintCountedAppointment;
        pMaster->SetRecurrence(pRecurrence);
        ASSERT_TRUE(planner->AddAppointment(pMaster));
    }
    CUIXAppointment* pPlain = Add(Day(2024, 6, 4, 14), Day(2024, 6, 4, 15));
    // Taken after the series is added, so that the master and whatever the view has made for
    // itself are part of the base.
    const int nWithView = PrintCountedAppointment::live;
    {
        PrintJob job(*planner, 96, kPage);
        // Seven more, one for each day of the week, exist before anything is printed: the
        // preparation makes them, not Print.
        EXPECT_EQ(nWithView + 7, PrintCountedAppointment::live);
        job.Print();
        EXPECT_FALSE(pPlain->GetPrintRect().IsRectEmpty());
        // Prepares the same printer again within the job. If the first seven occurrences were not
        // released, the count would go to 14 above the base instead of staying at 7.
        planner->GetPrinter()->PrepareFromPlanner(&job.dc, &job.info, planner.get());
        EXPECT_EQ(nWithView + 7, PrintCountedAppointment::live);
        // A new preparation also drops the parts of the last print, so print rectangles are to be
        // read after Print and before the next preparation.
        EXPECT_TRUE(pPlain->GetPrintRect().IsRectEmpty());
        EXPECT_TRUE(pPlain->GetPrintParts().IsEmpty());
        job.Print();
    }
    // The end of the job has released the printout's occurrences; the master and the view's share
    // remain until the appointments are removed.
    EXPECT_EQ(nWithView, PrintCountedAppointment::live);
    planner->RemoveAllAppointments();
    EXPECT_EQ(nBefore, PrintCountedAppointment::live);
}

// ---- The day printout ----

class DayPrint : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        Show(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, Day(2024, 6, 5));
    }
};

TEST_F(DayPrint, OneDayHasNoCaptionBandAndAllDayAppointmentsStackALineApart)
{
    {
        // A first job without appointments measures the all-day band at its smallest; the block
        // ends it before appointments are added.
        PrintJob job(*planner, 600, kPage600);
        job.Print();
        CUIXPlannerPrintDay* pDay = job.As<CUIXPlannerPrintDay>();
        ASSERT_TRUE(pDay != NULL);
        EXPECT_EQ(0, pDay->GetHeaderHeight());
        const int H = pDay->GetRowHeight();
        EXPECT_GE(pDay->GetHeaderAllDayHeight(), H + 12);
        // The band may be higher than one line but by less than a row: with H = 100 it is 112 to
        // 211 units high.
        EXPECT_LT(pDay->GetHeaderAllDayHeight(), H + 12 + H);
        // The grid's 24 rows end at the bottom of the body.
        EXPECT_EQ(pDay->GetClientRect().bottom, pDay->GetClientRect().top + 24 * H);
    }
    // The third appointment runs from June 4 to June 6 and so shares June 5 with the other two,
    // which makes three lines in the band.
    CUIXAppointment* apps[] = {Add(Day(2024, 6, 5), Day(2024, 6, 5), TRUE, _T("a")),
                               Add(Day(2024, 6, 5), Day(2024, 6, 5), TRUE, _T("b")),
                               Add(Day(2024, 6, 4), Day(2024, 6, 6), TRUE, _T("c"))};
    PrintJob job(*planner, 600, kPage600);
    job.Print();
    CUIXPlannerPrintDay* pDay = job.As<CUIXPlannerPrintDay>();
    // Read again from the new job, since a higher band can leave less height for the 24 rows.
    const int H = pDay->GetRowHeight();
    std::vector<int> tops;
    for (CUIXAppointment* pApp : apps) {
        EXPECT_TRUE(pApp->IsPrintVisible(Day(2024, 6, 5)));
        tops.push_back(pApp->GetPrintRect(Day(2024, 6, 5)).top);
    }
    // Sorting checks the places taken without fixing which appointment gets which line.
    std::sort(tops.begin(), tops.end());
    // The client rectangle starts at the grid, and the all-day band lies directly above it.
    const int nBandTop = pDay->GetClientRect().top - pDay->GetHeaderAllDayHeight();
    // With H = 100 the tops are 6, 118 and 230 units below the top of the band: a line is H high
    // and 12 units, two pixels, separate it from the next.
    EXPECT_EQ((std::vector<int>{nBandTop + 6, nBandTop + 6 + H + 12, nBandTop + 6 + 2 * (H + 12)}), tops);
    EXPECT_GE(pDay->GetHeaderAllDayHeight(), 3 * (H + 12));
}

TEST_F(DayPrint, HourRangesThatEndBeforeTheyStartOrLeaveTheDayAreRefused)
{
    // Refused, the ranges leave the hours as they were, and the day view and the day printout lay out rows.
    planner->SetViewHours(7.0, 17.0);
    planner->SetPrintHours(7.0, 17.0);
    // The valid range set just before gives the refused calls something definite to leave
    // unchanged.
    planner->SetViewHours(9.0, 8.0);
    planner->SetPrintHours(9.0, 8.0);
    EXPECT_EQ(7.0, planner->GetShownHourFirst());
    EXPECT_EQ(17.0, planner->GetShownHourLast());
    EXPECT_EQ(7.0, planner->GetFirstPrintHour());
    EXPECT_EQ(17.0, planner->GetLastPrintHour());
    planner->AdjustLayout(FALSE);
    const CUIXPlannerViewDay* pView = DYNAMIC_DOWNCAST(CUIXPlannerViewDay, planner->GetCurrentView());
    ASSERT_TRUE(pView != NULL);
    EXPECT_GT(pView->GetViewHours(), 0);
    {
        PrintJob job(*planner, 600, kPage600);
        job.Print();
        CUIXPlannerPrintDay* pDay = job.As<CUIXPlannerPrintDay>();
        ASSERT_TRUE(pDay != NULL);
        // The last hour has a row of its own, so 7 to 17 makes 17 - 7 + 1 = 11 rows.
        EXPECT_EQ(11, pDay->GetViewHours());
    }

    const struct
    {
        double first, last;
        BOOL taken;
    } cases[] = {{9.0, 8.0, FALSE}, {9.30, 9.15, FALSE}, {-1.0, 8.0, FALSE}, {9.0, 24.0, FALSE},
                 {9.0, 9.0, TRUE},   {0.0, 23.30, TRUE},  {8.30, 18.0, TRUE}};
    // The cases build on each other: a refused range must leave what the case before it left.
    // Equal hours are taken, and a last hour of 24.0 is refused where 23.30 is taken.
    for (const auto& c : cases) {
        const double dblFirst = planner->GetShownHourFirst();
        EXPECT_EQ(c.taken, planner->SetViewHours(c.first, c.last)) << c.first << "-" << c.last;
        EXPECT_EQ(c.taken, planner->SetPrintHours(c.first, c.last)) << c.first << "-" << c.last;
        EXPECT_EQ(c.taken ? c.first : dblFirst, planner->GetShownHourFirst());
        // The old first hour was read from the view, but it serves for the print hours too,
        // because both ranges are set alike throughout this test.
        EXPECT_EQ(c.taken ? c.first : dblFirst, planner->GetFirstPrintHour());
    }
}

// The second appointment overlaps both others, while the first ends at 10:00 before the third
// starts at 10:30. Two columns are therefore enough, with the first and third in the left one.
TEST_F(DayPrint, OverlappingAppointmentsShareColumnsWithTheEdgesOfTheLayout)
{
    CUIXAppointment* pFirst = Add(Day(2024, 6, 5, 9), Day(2024, 6, 5, 10), FALSE, _T("first"));
    CUIXAppointment* pSecond = Add(Day(2024, 6, 5, 9, 30), Day(2024, 6, 5, 11), FALSE, _T("second"));
    CUIXAppointment* pThird = Add(Day(2024, 6, 5, 10, 30), Day(2024, 6, 5, 12), FALSE, _T("third"));
    PrintJob job(*planner, 600, kPage600);
    job.Print();
    CUIXPlannerPrintDay* pDay = job.As<CUIXPlannerPrintDay>();
    const CRect& rectCell = pDay->GetDayRect(0);
    const int H = pDay->GetRowHeight();
    const int nColumn = rectCell.Width() / 2;
    const COleDateTime day = Day(2024, 6, 5);
    // A part starts and ends one pixel, 6 units, above its rows. With a cell from 100 to 2300 the
    // columns are 1100 wide: the left part runs from 100 to 1182, the right one from 1200 to 2264.
    EXPECT_EQ(CRect(rectCell.left, rectCell.top + 9 * H - 6, rectCell.left + nColumn - 18, rectCell.top + 10 * H - 6),
              pFirst->GetPrintRect(day));
    // Rows are taken whole: the start at 9:30 is drawn from the top of row 9, and the finish at
    // 11:00 ends the part with row 10.
    EXPECT_EQ(CRect(rectCell.left + nColumn, rectCell.top + 9 * H - 6, rectCell.right - 36, rectCell.top + 11 * H - 6),
              pSecond->GetPrintRect(day));
    EXPECT_EQ(CRect(rectCell.left, rectCell.top + 10 * H - 6, rectCell.left + nColumn - 18, rectCell.top + 12 * H - 6),
              pThird->GetPrintRect(day));
}

// Sets four appointments against the hour rows: one that fits a row exactly, one that starts
// within it, one without length and one a few seconds long.
TEST_F(DayPrint, TimesPrintOnlyOffSlotBoundariesAndTheBarMarksTheExactStart)
{
    const COLORREF kDuration = RGB(255, 0, 0);
    CUIXAppointment* pWhole = Add(Day(2024, 6, 5, 9), Day(2024, 6, 5, 10), FALSE, _T("whole"));
    CUIXAppointment* pQuarter = Add(Day(2024, 6, 5, 13, 15), Day(2024, 6, 5, 14), FALSE, _T("quarter"));
    CUIXAppointment* pZero = Add(Day(2024, 6, 5, 17, 20), Day(2024, 6, 5, 17, 20), FALSE, _T("zero"));
    CUIXAppointment* pSeconds = Add(Day(2024, 6, 5, 19, 0, 10), Day(2024, 6, 5, 19, 0, 40), FALSE, _T("seconds"));
    for (CUIXAppointment* pApp : {pWhole, pQuarter, pZero, pSeconds})
        pApp->SetDurationColor(kDuration);
    PrintJob job(*planner, 96, kPage);
    job.Print();
    CUIXPlannerPrintDay* pDay = job.As<CUIXPlannerPrintDay>();
    const int H = pDay->GetRowHeight();

    // The filter keeps texts with a colon, so subjects are not taken for times. The whole hour and
    // the one of a few seconds are expected to print no time.
    EXPECT_EQ((std::vector<CString>{PrintTime(Day(2024, 6, 5, 13, 15)) + _T("-") + PrintTime(Day(2024, 6, 5, 14)),
                                    PrintTime(Day(2024, 6, 5, 17, 20))}),
              [&] {
                  std::vector<CString> times;
                  for (const CString& text : job.Texts(DT_NOPREFIX))
                      if (text.Find(_T(':')) >= 0)
                          times.push_back(text);
                  return times;
              }());

    const CRect rectQuarter = pQuarter->GetPrintRect();
    const int xBar = rectQuarter.left + 3;
    // The part fills the whole row from 13:00, but the bar begins a quarter down, at 13:15. With H
    // = 40 the probes are at 8, still white, and at 11, coloured; they keep clear of the exact
    // edge at 10.
    EXPECT_EQ(kPrintWhite, job.canvas.At(xBar, rectQuarter.top + H / 4 - 2));
    EXPECT_EQ(kDuration, job.canvas.At(xBar, rectQuarter.top + H / 4 + 1));
    EXPECT_EQ(kDuration, job.canvas.At(xBar, rectQuarter.bottom - 2));

    // A zero-length appointment: one slot high, its start time alone, a triangle at the top of its bar.
    const CRect rectZero = pZero->GetPrintRect();
    EXPECT_EQ(H, rectZero.Height());
    EXPECT_EQ(kDuration, job.canvas.At(rectZero.left + 4, rectZero.top + 1));
    // White to the lower left of the coloured point shows the slanted side of the triangle, and
    // white at half height shows that no full bar follows.
    EXPECT_EQ(kPrintWhite, job.canvas.At(rectZero.left + 1, rectZero.top + 4));
    EXPECT_EQ(kPrintWhite, job.canvas.At(rectZero.left + 3, rectZero.top + H / 2));

    // Start and finish seconds apart within one slot: painted in a slot's part, the bar fills the slot.
    const CRect& rectCell = pDay->GetDayRect(0);
    // The part is made by hand and drawn straight into the job's device context after Print, which
    // gives this appointment a known rectangle in row 19.
    CUIXAppointmentDrawStruct part;
    part.SetRect(CRect(rectCell.left, rectCell.top + 19 * H - 1, rectCell.right - 6, rectCell.top + 20 * H - 1));
    part.SetBorder(CUIXAppointmentDrawStruct::BORDER_BOTH);
    part.SetVisible(TRUE);
    pDay->DrawAppointment(&job.dc, pSeconds, &part);
    // One probe just below the top of the part and one just above its bottom: a bar true to scale
    // for 30 seconds could not reach both.
    EXPECT_EQ(kDuration, job.canvas.At(rectCell.left + 3, rectCell.top + 19 * H + 1));
    EXPECT_EQ(kDuration, job.canvas.At(rectCell.left + 3, rectCell.top + 20 * H - 3));
}

TEST_F(DayPrint, TwelveHourLabelsAndAnAppointmentFromTheDayBefore)
{
    CUIXAppointment* pLate = Add(Day(2024, 6, 4, 22), Day(2024, 6, 5, 2), FALSE, _T("late"));
    PrintJob job(*planner, 96, kPage);
    job.Print();
    // The print time in the footer is drawn with the same flags, so there can be more than 24
    // texts; the indexes below rely on the hour labels coming first.
    const std::vector<CString> labels = job.Texts(DT_SINGLELINE | DT_RIGHT | DT_VCENTER);
    ASSERT_GE(labels.size(), 24u);
    const std::vector<CString> first(labels.begin(), labels.begin() + 3);
    // Midnight and noon carry am or pm; the other labels checked have the bare hour, with a
    // leading space before a single digit.
    EXPECT_EQ((std::vector<CString>{_T("12 am"), _T(" 1:00"), _T(" 2:00")}), first);
    EXPECT_EQ(CString(_T("12 pm")), labels[12]);
    EXPECT_EQ(CString(_T(" 1:00")), labels[13]);
    EXPECT_EQ(CString(_T("11:00")), labels[23]);

    CUIXPlannerPrintDay* pDay = job.As<CUIXPlannerPrintDay>();
    const CRect& rectCell = pDay->GetDayRect(0);
    // Asks for the June 5 part, which is cut at midnight: it covers the first two rows, up to
    // 2:00, and starts one unit above the grid's cell.
    const CRect rectLate = pLate->GetPrintRect(Day(2024, 6, 5));
    EXPECT_EQ(rectCell.top - 1, rectLate.top);
    EXPECT_EQ(rectCell.top - 1 + 2 * pDay->GetRowHeight(), rectLate.bottom);
    EXPECT_TRUE(pLate->IsPrintVisible(Day(2024, 6, 5)));
}

// Probes one pixel in each area of a day without appointments, so that nothing lies over the bands
// and the grid.
TEST_F(DayPrint, TheDayPrintoutPaintsItsBandsAndGridInFixedColours)
{
    PrintJob job(*planner, 96, kPage);
    job.Print();
    CUIXPlannerPrintDay* pDay = job.As<CUIXPlannerPrintDay>();
    const CRect& rectClient = pDay->GetClientRect();
    const CRect& rectBar = pDay->GetTimeBarRect();
    const int H = pDay->GetRowHeight();
    // The all-day band and the time bar in grey, the grid white with a black line per row.
    EXPECT_EQ(kPrintGray, job.canvas.At(rectClient.left + 20, rectClient.top - 5));
    EXPECT_EQ(kPrintGray, job.canvas.At(rectBar.left + 3, rectClient.top + H / 2));
    EXPECT_EQ(kPrintWhite, job.canvas.At(rectClient.left + 20, rectClient.top + H / 2));
    // The black line is the last unit of a row, so the next row's own area starts right after it.
    EXPECT_EQ(kPrintBlack, job.canvas.At(rectClient.left + 20, rectClient.top + H - 1));
    // The header: grey, with the date and the weekday.
    EXPECT_EQ(kPrintGray, job.canvas.At(2, pDay->GetPageHeaderRect().bottom - 3));
    // Date and weekday are two separate texts, in this order, unlike the week's header, which is
    // one text with a carriage return.
    EXPECT_EQ((std::vector<CString>{_T("June 5 2024"), _T("Wednesday")}), job.Texts(0));
}

} // namespace planner_print_test
