// The month view in a real planner window: the interval it shows and how it moves, the cell grid, where
// appointments stand, its keys and areas, and what it paints.
#include "canvas_testing.h"
#include "planner_input_testing.h"
#include "recording_dc.h"

#include <algorithm>
#include <set>

namespace {

// The fixture shows the month view at a chosen size and reads it in two ways: through the
// rectangles of its layout, and through the texts it draws into a recording device context.
class PlannerMonth : public InputFixture
{
protected:
    MonthProbe* Show(const COleDateTime& day, DWORD dwFlags = 0)
    {
        // The flags are set before the layout below, since they decide whether the week bar takes
        // room beside the cells.
        planner->SetDrawFlags(dwFlags);
        // The month view comes up on the day view's date.
        planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, FALSE);
        planner->SetDate(day, FALSE);
        planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH, FALSE);
        // The tests read the cell rectangles straight after this call, so they must be up to date.
        Layout();
        return planner->Month();
    }
    void Resize(int cx, int cy)
    {
        // Only the size changes. The layout then follows at once, so that the next reading or
        // drawing uses the new cells.
        planner->SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        Layout();
    }
    // The texts the view draws, in order.
    std::vector<RecordingDC::TextCall> Texts(int cx = 600, int cy = 520)
    {
        // The canvas should have the size last given to the window, which is why tests that call
        // Resize pass the same numbers here.
        Canvas canvas(cx, cy);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        planner->DrawView(&dc);
        return dc.calls;
    }
    static bool Has(const std::vector<RecordingDC::TextCall>& calls, const CString& text)
    {
        // The whole text has to match, so looking for "2" does not find "12".
        return std::any_of(calls.begin(), calls.end(),
                           [&](const RecordingDC::TextCall& call) { return call.text == text; });
    }
    // In this class the name hides the fixture's Find for appointments. The pointer leads into the
    // vector passed in and is good only until that vector is filled again; NULL means that the
    // text was not drawn.
    static const RecordingDC::TextCall* Find(const std::vector<RecordingDC::TextCall>& calls, const CString& text)
    {
        for (const RecordingDC::TextCall& call : calls)
            if (call.text == text)
                return &call;
        return NULL;
    }
};

} // namespace

// ---- Interval and cells ----

TEST_F(PlannerMonth, ShowsFiveWeeksFromTheWeekOfTheFirst)
{
    // 1 June 2024 is a Saturday; the compressed weekend starts weeks on Monday.
    MonthProbe* pView = Show(Day(2024, 6, 12));
    // Saturday 1 June goes back five days to Monday 27 May, and 35 days from there end with Sunday
    // 30 June.
    EXPECT_EQ(Day(2024, 5, 27), pView->GetDateStart());
    EXPECT_EQ(Day(2024, 6, 30, 23, 59, 59), pView->GetDateEnd());
    EXPECT_EQ(35, pView->GetViewDuration());
    ASSERT_EQ(35, pView->m_arDayRects.GetSize());

    // 1 September 2024 is a Sunday: five weeks from Monday end on the 29th, and the 30th is not shown.
    planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, FALSE);
    planner->SetDate(Day(2024, 9, 30), FALSE);
    planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH, FALSE);
    EXPECT_EQ(Day(2024, 8, 26), pView->GetDateStart());
    EXPECT_EQ(Day(2024, 9, 29, 23, 59, 59), pView->GetDateEnd());
    // The day asked for lies outside the five weeks, so the view's date falls back to the first
    // day shown.
    EXPECT_EQ(Day(2024, 8, 26), pView->GetDate());
}

TEST_F(PlannerMonth, CompressedWeekendStacksInTheLastColumn)
{
    MonthProbe* pView = Show(Day(2024, 6, 12));
    const CRect view = pView->m_rectView;
    // The rectangles run week by week, seven to a row, so entry 7 * nRow + k is day k of that
    // week.
    for (int nRow = 0; nRow < 5; nRow++) {
        std::set<int> lefts;
        for (int k = 0; k < 7; k++)
            lefts.insert(pView->m_arDayRects[7 * nRow + k].left);
        // Seven days but six left edges, as Saturday and Sunday share a column.
        EXPECT_EQ(6u, lefts.size()) << nRow;
        const CRect& sat = pView->m_arDayRects[7 * nRow + 5];
        const CRect& sun = pView->m_arDayRects[7 * nRow + 6];
        EXPECT_EQ(view.right, sat.right);
        EXPECT_EQ(sat.left, sun.left);
        // One pixel row stays free between the two for the line that divides them.
        EXPECT_EQ(sat.bottom + 1, sun.top);
    }
    // Entry 34 is the last Sunday, so the grid fills the view to the bottom.
    EXPECT_EQ(view.bottom, pView->m_arDayRects[34].bottom);
    // Without the compression the seventh day gets a column of its own, beside the sixth and at
    // the same height.
    pView->SetCompressWeekend(FALSE);
    Layout();
    EXPECT_EQ(view.right, pView->m_arDayRects[6].right);
    EXPECT_EQ(pView->m_arDayRects[5].top, pView->m_arDayRects[6].top);
}

TEST_F(PlannerMonth, DateIntervalTakesWholeWeeks)
{
    MonthProbe* pView = Show(Day(2024, 6, 12));
    struct Case
    {
        // The days are added to Wednesday 12 June and the interval starts on its Monday, the 10th.
        // Three days would fit in one week but give the least, 14; 100 days are cut to the most,
        // 42; 29 days reach 11 July, in the fifth week, so 35.
        int days, duration;
    } cases[] = {{3, 14}, {100, 42}, {29, 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        pView->SetDateInterval(Day(2024, 6, 12), UIXAddDays(Day(2024, 6, 12), c.days));
        EXPECT_EQ(c.duration, pView->GetViewDuration());
        EXPECT_EQ(Day(2024, 6, 10), pView->GetDateStart());
    }
    // A date two months on starts the interval with its week.
    pView->SetDate(Day(2024, 8, 14));
    EXPECT_EQ(Day(2024, 8, 12), pView->GetDateStart());
}

// ---- Keys ----

TEST_F(PlannerMonth, KeysScrollByWeeks)
{
    MonthProbe* pView = Show(Day(2024, 6, 28));
    planner->SetDate(Day(2024, 6, 28), FALSE);
    pView->SetSelection(Day(2024, 6, 28), Day(2024, 6, 28), FALSE);
    // A week below 28 June is 5 July, past the last day shown, 30 June. The view moves on by one
    // week, and although Shift is held the selection moves along with it instead of growing.
    Key(VK_DOWN, TRUE);
    EXPECT_EQ(Day(2024, 6, 3), pView->GetDateStart());
    EXPECT_EQ("2024-07-05 00:00:00 - 2024-07-05 23:59:59", SelectionText());
    EXPECT_EQ(Day(2024, 7, 5), pView->GetDate());
    // 6 July is already on the screen, so here Shift extends the selection.
    Key(VK_RIGHT, TRUE);
    EXPECT_EQ("2024-07-05 00:00:00 - 2024-07-06 23:59:59", SelectionText());
    // A page is the five weeks shown, 35 days: the start goes from 3 June to 8 July and the date
    // from 5 July to 9 August.
    Key(VK_NEXT);
    EXPECT_EQ(Day(2024, 7, 8), pView->GetDateStart());
    EXPECT_EQ(Day(2024, 8, 9), pView->GetDate());
    // Home goes to the Monday of the date's week: from Friday 9 August to the 5th.
    Key(VK_HOME);
    EXPECT_EQ(Day(2024, 8, 5), pView->GetDate());
    EXPECT_TRUE(host.Count("DATE_CHANGED") >= 3);
}

// ---- Placement ----

TEST_F(PlannerMonth, LongAppointmentKeepsItsRowAlongTheWeek)
{
    // Wednesday to Thursday first, then Thursday 6 June to Tuesday 11 June.
    Add(Day(2024, 6, 5), Day(2024, 6, 6), TRUE);
    Add(Day(2024, 6, 6, 10), Day(2024, 6, 11, 12));
    MonthProbe* pView = Show(Day(2024, 6, 12));
    CUIXAppointment* pLong = NULL;
    // The long appointment is picked by its kind, so the test does not depend on the order of the
    // query.
    for (INT_PTR i = 0; i < planner->GetQueryAppointments().GetSize(); i++)
        if (!planner->GetQueryAppointments()[i]->IsAllDay())
            pLong = planner->GetQueryAppointments()[i];
    ASSERT_TRUE(pLong != NULL);
    const int h = pView->GetRowHeight();
    // The top of a row in a cell: the caption of height h, one pixel, then h + 2 for each row
    // above. With h = 20, row 1 starts 20 + 1 + 22 = 43 pixels below the cell's top.
    auto rowTop = [&](const COleDateTime& day, int nRow) {
        return pView->GetRectFromDate(day).top + h + 1 + nRow * (h + 2);
    };
    struct Case
    {
        // On Thursday the 6th the all-day appointment holds row 0, so the long one takes row 1 and
        // keeps it on Friday and Saturday although row 0 is free there. In Sunday's cell, stacked
        // under Saturday, and from Monday on it starts again at row 0.
        int day, row;
    } cases[] = {{6, 1}, {7, 1}, {8, 1}, {9, 0}, {10, 0}, {11, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        const COleDateTime day = Day(2024, 6, c.day);
        EXPECT_EQ(rowTop(day, c.row), pLong->GetDrawRect(day).top);
    }
}

TEST_F(PlannerMonth, AreasAndDrops)
{
    // The flag brings the week bar, which two of the points below lie in or beside.
    MonthProbe* pView = Show(Day(2024, 6, 12), 0x200);
    const CRect cell = pView->GetRectFromDate(Day(2024, 6, 12));
    struct Case
    {
        // The order of the table matters, as entries 0 and 2 are used again after the loop.
        CPoint point;
        int area;
        DROPEFFECT effect;
    } cases[] = {
        {CPoint(cell.CenterPoint().x, cell.top + 2), 7, DROPEFFECT_MOVE},
        {CPoint(cell.CenterPoint().x, cell.bottom - 3), 6, DROPEFFECT_MOVE},
        {pView->m_arWeekBarRects[1].CenterPoint(), 8, DROPEFFECT_MOVE},
        {CPoint(2, pView->m_arWeekBarRects[1].CenterPoint().y), 2, DROPEFFECT_MOVE},
        {CPoint(cell.CenterPoint().x, 2), 3, DROPEFFECT_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        EXPECT_EQ(c.area, pView->HitTestArea(c.point));
        EXPECT_EQ(c.effect, pView->GetDropEffectAtPoint(0, c.point));
    }
    // Ctrl turns a move into a copy at the same point.
    EXPECT_EQ(DROPEFFECT_COPY, pView->GetDropEffectAtPoint(MK_CONTROL, cases[0].point));
    // Weeks are counted from zero, so the second box gives 1.
    EXPECT_EQ(1, pView->GetWeekFromPoint(cases[2].point));
}

// ---- Painting ----

TEST_F(PlannerMonth, LineLeftOfTheFirstColumnComesWithTheWeekBar)
{
    for (DWORD dwFlags : {0x200u, 0u}) {
        SCOPED_TRACE(dwFlags);
        MonthProbe* pView = Show(Day(2024, 6, 12), dwFlags);
        Canvas canvas(600, 520);
        Paint(canvas);
        // Entry 7 is the first cell of the second week, and so lies against the left side of the
        // grid.
        const CRect cell = pView->m_arDayRects[7];
        // Near the bottom of the cell, clear of its caption.
        const int y = cell.bottom - 4;
        if (dwFlags != 0)
            EXPECT_EQ(look::kSeparator, canvas.At(cell.left - 1, y));
        else
            EXPECT_NE(look::kSeparator, canvas.At(cell.left, y));
        // The line between the columns either way, and the one between Saturday and Sunday.
        EXPECT_EQ(look::kSeparator, canvas.At(pView->m_arDayRects[8].left - 1, y));
        // Entry 12 is 7 + 5, the second Saturday. A rectangle's bottom is the first row of pixels
        // below it, here the line above Sunday.
        EXPECT_EQ(look::kSeparator, canvas.At(pView->m_arDayRects[12].CenterPoint().x, pView->m_arDayRects[12].bottom));
    }
}

TEST_F(PlannerMonth, OddAndEvenMonthsAreFilledApart)
{
    MonthProbe* pView = Show(Day(2024, 6, 12));
    Canvas canvas(600, 520);
    Paint(canvas);
    // Entry 0 is 27 May and entry 8 is 4 June. Entry 7, 3 June, counts as today in these tests and
    // is passed over.
    const CRect may = pView->m_arDayRects[0];
    const CRect june = pView->m_arDayRects[8];
    // Both fills are read three pixels above the cell's bottom, below the caption, which has a
    // colour of its own.
    EXPECT_EQ(look::kWorking, canvas.At(may.CenterPoint().x, may.bottom - 3));
    EXPECT_EQ(look::kGrid, canvas.At(june.CenterPoint().x, june.bottom - 3));
    EXPECT_EQ(look::kCaption, canvas.At(june.left + 2, june.top + 2));
}

TEST_F(PlannerMonth, DayCaptionsNameTheMonthOnFirstDays)
{
    // Wide cells: the long month names fit. The five weeks run from Monday 30 December 2024.
    Resize(1400, 520);
    Show(Day(2025, 1, 10));
    std::vector<RecordingDC::TextCall> calls = Texts(1400, 520);
    // The first cell names its month although it is not the first of one. 1 January adds the year,
    // 1 February only the month, and other days show the bare number.
    EXPECT_TRUE(Has(calls, _T("December 30")));
    EXPECT_TRUE(Has(calls, _T("January 1 2025")));
    EXPECT_TRUE(Has(calls, _T("February 1")));
    EXPECT_TRUE(Has(calls, _T("2")));
    const RecordingDC::TextCall* pCall = Find(calls, _T("February 1"));
    ASSERT_TRUE(pCall != NULL);
    // With full names the captions stand on the right.
    EXPECT_TRUE(pCall->format & DT_RIGHT);
    // Narrow cells take the short names without a further test.
    Resize(300, 520);
    calls = Texts(300, 520);
    EXPECT_TRUE(Has(calls, _T("Feb 1")));
    EXPECT_TRUE(Has(calls, _T("Jan 1 25")));
}

TEST_F(PlannerMonth, CompactCaptionsAreLeftAlignedAndFallBackToTheDay)
{
    Resize(1400, 520);
    // With this flag the short names are used even where the long ones would fit.
    Show(Day(2025, 1, 10), 0x800);
    std::vector<RecordingDC::TextCall> calls = Texts(1400, 520);
    const RecordingDC::TextCall* pCall = Find(calls, _T("Feb 1"));
    ASSERT_TRUE(pCall != NULL);
    // DT_LEFT is zero and cannot be tested as a bit, so left alignment shows as the lack of the
    // other two.
    EXPECT_FALSE(pCall->format & (DT_RIGHT | DT_CENTER));
    EXPECT_TRUE(Has(calls, _T("Jan 1 25")));
    // Six columns in 140 pixels leave about 23 for each, too few for the month name, so only the
    // number is drawn.
    Resize(140, 520);
    calls = Texts(140, 520);
    EXPECT_FALSE(Has(calls, _T("Feb 1")));
    EXPECT_FALSE(Has(calls, _T("Jan 1")));
    EXPECT_TRUE(Has(calls, _T("1")));
}

TEST_F(PlannerMonth, HeaderAndWeekBarTexts)
{
    // Five weeks share the height, so each box of the week bar is about 200 pixels high here and
    // about 60 after the second resize.
    Resize(600, 1100);
    Show(Day(2024, 6, 12), 0x200);
    std::vector<RecordingDC::TextCall> calls = Texts(600, 1100);
    // The stacked weekend has one header for both days.
    EXPECT_TRUE(Has(calls, _T("Sat/Sun")));
    const RecordingDC::TextCall* pCall = Find(calls, _T("Sat/Sun"));
    ASSERT_TRUE(pCall != NULL);
    EXPECT_TRUE(pCall->format & DT_CENTER);
    // High boxes: month names.
    EXPECT_TRUE(Has(calls, _T("Jun 3 - 9")));
    // A week within one month names it once; a week across two months names both.
    EXPECT_TRUE(Has(calls, _T("May 27 - Jun 2")));
    // Low boxes: numeric months with the date separator.
    Resize(600, 300);
    calls = Texts(600, 300);
    EXPECT_TRUE(Has(calls, _T("6/3 - 9")));
    EXPECT_TRUE(Has(calls, _T("5/27 - 6/2")));
}

TEST_F(PlannerMonth, EachCellBeginsWithItsTodayAndSelectedFlags)
{
    MonthProbe* pView = Show(Day(2024, 6, 12));
    pView->SetSelection(Day(2024, 6, 12), Day(2024, 6, 13), FALSE);
    // Showing the view may have painted it already, so the record is emptied just before the paint
    // to be looked at.
    PaintLook::Reset();
    Canvas canvas(600, 520);
    Paint(canvas);
    std::vector<std::string> begins;
    for (const std::string& call : PaintLook::calls)
        if (call.rfind("begin", 0) == 0)
            begins.push_back(call);
    ASSERT_EQ(35u, begins.size());
    for (int i = 0; i < 35; i++) {
        const BOOL bToday = i == 7;  // Monday 3 June
        // From 27 May, 12 June is 16 days on and 13 June 17.
        const BOOL bSelected = i == 16 || i == 17;
        // Today comes first and selected second: "begin 10" for cell 7, "begin 01" for cells 16
        // and 17, and "begin 00" for the rest.
        EXPECT_EQ("begin " + std::to_string(bToday) + std::to_string(bSelected), begins[i]) << i;
    }
}

TEST_F(PlannerMonth, TheWeekViewScrollsAndResizesAsTheMonth)
{
    planner->SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_WEEK, FALSE);
    planner->SetDate(Day(2024, 6, 12), FALSE);
    CUIXPlannerView* pWeek = planner->GetCurrentView();
    ASSERT_EQ(Day(2024, 6, 10), pWeek->GetDateStart());
    pWeek->SetSelection(Day(2024, 6, 12, 10), Day(2024, 6, 12, 10), FALSE);
    // One line is a whole week, so the start, the date and the selection all move by seven days.
    // The 10:00 selection becomes the full day, as this view has no hours to select.
    EXPECT_TRUE(pWeek->OnVScroll(SB_LINEDOWN, 0, NULL));
    EXPECT_EQ(Day(2024, 6, 17), pWeek->GetDateStart());
    EXPECT_EQ(Day(2024, 6, 19), pWeek->GetDate());
    EXPECT_EQ("2024-06-19 00:00:00 - 2024-06-19 23:59:59", SelectionText());
    // The end of a scroll moves nothing, and FALSE says so.
    EXPECT_FALSE(pWeek->OnVScroll(SB_ENDSCROLL, 0, NULL));
    // The day view takes the same code and scrolls by a row; the week view turns it down.
    EXPECT_FALSE(pWeek->OnScroll(MAKEWORD(0xFF, SB_LINEDOWN), 0, TRUE));
    // Of the parts 11 to 16 only the left and right ends, 15 and 16, can be used for resizing.
    for (int nHit = 11; nHit <= 16; nHit++)
        EXPECT_EQ(nHit >= 15, pWeek->CanResizeAppointment(nHit)) << nHit;
    planner->SetReadOnly(TRUE);
    EXPECT_FALSE(pWeek->CanResizeAppointment(16));
}

// A host starts the edit right after adding and selecting, with no layout or paint in between: the edit opens
// where a paint puts the appointment.
TEST_F(PlannerMonth, AnEditStartedFromCodeOpensOverTheAppointmentWithoutALayoutOrPaintBefore)
{
    Show(Day(2024, 6, 12));
    // The window is fully painted before the appointment exists, so no paint is pending that could
    // place it later.
    PaintNow();
    CUIXAppointment* pApp = Add(Day(2024, 6, 12, 10), Day(2024, 6, 12, 11), FALSE, CLR_DEFAULT, _T("Review"));
    planner->SelectAppointment(pApp, TRUE, FALSE);
    planner->EnsureVisible(pApp, FALSE);
    planner->GetCurrentView()->StartEditAppointment(pApp);
    CWnd* pEdit = planner->GetDlgItem(2);
    ASSERT_TRUE(pEdit != NULL);
    CRect rectEdit;
    pEdit->GetWindowRect(rectEdit);
    // GetWindowRect gives screen coordinates, while the cell is in the planner's own.
    planner->ScreenToClient(rectEdit);
    const CRect rectCell = planner->GetCurrentView()->GetRectFromDate(Day(2024, 6, 12));
    EXPECT_FALSE(rectEdit.IsRectEmpty());
    // Only the centre has to lie in the cell, so the edit's borders may reach past it.
    EXPECT_TRUE(rectCell.PtInRect(rectEdit.CenterPoint())) << rectCell.left << "," << rectCell.top << " "
                                                            << rectEdit.left << "," << rectEdit.top;
    CString strText;
    pEdit->GetWindowText(strText);
    EXPECT_EQ(CString(_T("Review")), strText);
    // The picture is taken while the edit is still open.
    SaveWindowShot(host, _T("planner_month_edit"));
    pApp->StopEdit(TRUE);
    EXPECT_TRUE(planner->GetDlgItem(2) == NULL);
}
