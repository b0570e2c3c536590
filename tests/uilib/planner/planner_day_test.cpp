// The day view in a real planner window: its layout (time bar, captions, all-day area, rows and columns), where
// it places appointments, how it scrolls to them, and what it paints.
#include "UIXGlobalData.h"
#include "UIXPlannerDates.h"
#include "planner_views_testing.h"
#include "pump_testing.h"
#include "recording_dc.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

// The file's own names, apart from those of the sources compiled beside it.
namespace planner_day_test {

namespace {

const COleDateTime kMon = Day(2024, 6, 3);
const COleDateTime kTue = Day(2024, 6, 4);
const COleDateTime kWed = Day(2024, 6, 5);

class PlannerDay : public ViewsFixture
{
protected:
    DayProbe* Show(const COleDateTime& dtFirst, const COleDateTime& dtLast, int nScale = 0)
    {
        planner->SetTimeScale(nScale);
        planner->SetDateInterval(dtFirst, dtLast, FALSE);
        Layout();
        return planner->Day();
    }
    void Resize(int cx, int cy)
    {
        planner->SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        Layout();
    }
    CUIXAppointment* Queried(int i) { return planner->GetQueryAppointments()[i]; }
    // The day view's painting of one part that begins and ends in the rectangle.
    void DrawPart(Canvas& canvas, CUIXAppointment* pApp, const CRect& rect)
    {
        CUIXAppointmentDrawStructEx part;
        part.SetRect(rect);
        part.SetBorder(3);
        part.SetVisible(TRUE);
        planner->Day()->DrawAppointment(&canvas.dc, pApp, &part);
    }
    // Rows of the all-day area: its height holds whole rows and less than a row more.
    int AllDayRows() const
    {
        const DayProbe* pView = planner->Day();
        return pView->GetAllDayHeight() / (pView->GetRowHeight() + 2);
    }
};

// A font whose text makes rows of the given height, or none.
HFONT FontForRowHeight(int nRowHeight)
{
    for (int nHeight = 6; nHeight < 40; nHeight++) {
        HFONT hFont = ::CreateFontW(-nHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
        CClientDC dc(NULL);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hFont);
        TEXTMETRIC tm = {};
        ::GetTextMetrics(dc.GetSafeHdc(), &tm);
        ::SelectObject(dc.GetSafeHdc(), hOld);
        if (tm.tmHeight + 4 == nRowHeight)
            return hFont;
        ::DeleteObject(hFont);
    }
    return NULL;
}

// Frames today's caption as the styled looks do, in a colour of its own.
class FramedTodayLook : public PaintLook
{
    DECLARE_DYNCREATE(FramedTodayLook)
public:
    static const COLORREF kTodayFrame = RGB(200, 20, 20);
    COLORREF OnDrawPlannerDayCaption(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bToday, BOOL bSelected,
                                     BOOL bNoLine, BOOL bHorz) override
    {
        const COLORREF clrText =
            PaintLook::OnDrawPlannerDayCaption(pDC, pView, rect, bToday, bSelected, bNoLine, bHorz);
        if (bToday && !bNoLine)
            pDC->Draw3dRect(rect, kTodayFrame, kTodayFrame);
        return clrText;
    }
};
IMPLEMENT_DYNCREATE(FramedTodayLook, PaintLook)

} // namespace

// ---- Layout ----

TEST_F(PlannerDay, TimeBarWidthFollowsTheRowHeightAndScale)
{
    HFONT hFont = FontForRowHeight(20);
    ASSERT_TRUE(hFont != NULL);
    planner->SendMessage(WM_SETFONT, (WPARAM)hFont);
    struct Case
    {
        int scale, width;
    } cases[] = {{0, 55}, {1, 65}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        DayProbe* pView = Show(kMon, kMon, c.scale);
        ASSERT_EQ(20, pView->GetRowHeight());
        const CRect bar = pView->GetTimeBarRect();
        EXPECT_EQ(c.width, bar.Width());
        EXPECT_EQ(bar.right, pView->m_rectView.left);
    }
    planner->SendMessage(WM_SETFONT, 0);
    ::DeleteObject(hFont);
}

TEST_F(PlannerDay, AllDayAreaKeepsOneRowAndGridShowsWholeRows)
{
    DayProbe* pView = Show(kMon, kMon, 1);
    const int h = pView->GetRowHeight();
    EXPECT_EQ(h, pView->GetHeaderHeight());
    EXPECT_EQ(1, AllDayRows());
    EXPECT_EQ(0, pView->m_rectView.Height() % h);
    EXPECT_EQ(pView->GetHeaderHeight() + pView->GetAllDayHeight(), pView->m_rectView.top);
}

TEST_F(PlannerDay, AllDayAreaOverHalfTheViewScrolls)
{
    DayProbe* pView = Show(kMon, kMon, 1);
    const int h = pView->GetRowHeight();
    for (int i = 0; i < 3; i++)
        Add(kMon, kMon, TRUE);
    Resize(600, 6 * h);
    const int nShown = (6 * h - h) / (2 * (h + 2));
    ASSERT_LT(nShown, 3);
    EXPECT_EQ(2, pView->m_nHeaderScrollMax);
    EXPECT_EQ(std::max(nShown, 1), pView->m_nHeaderScrollPage);
    EXPECT_GE(pView->GetAllDayHeight(), pView->m_nHeaderScrollPage * (h + 2));
    EXPECT_LT(pView->GetAllDayHeight(), pView->m_nHeaderScrollPage * (h + 2) + h);
}

TEST_F(PlannerDay, LongAppointmentsCountOnTheDaysTheyCover)
{
    struct Case
    {
        COleDateTime start, finish;
        BOOL allDay;
        int rows;
    } cases[] = {
        // All-day on Monday, or a whole day to Tuesday's midnight: Monday only, beside Tuesday's own.
        {kMon, kMon, TRUE, 1},
        {kMon, kTue, FALSE, 1},
        // 25 hours from 10:00: Monday and Tuesday.
        {Day(2024, 6, 3, 10), Day(2024, 6, 4, 11), FALSE, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.start) + " " + Text(c.finish));
        planner->RemoveAllAppointments(FALSE);
        Add(c.start, c.finish, c.allDay);
        Add(kTue, kTue, TRUE);
        Show(kMon, kWed, 1);
        EXPECT_EQ(c.rows, AllDayRows());
    }
}

TEST_F(PlannerDay, RowsStretchToFillATallView)
{
    DayProbe* pView = Show(kMon, kMon, 0);
    const int h0 = pView->GetRowHeight();
    Resize(600, 1000);
    const int h = pView->GetRowHeight();
    EXPECT_GT(h, h0);
    EXPECT_EQ(24 * h, pView->m_rectView.Height());
    EXPECT_EQ(0, pView->m_nScrollPos);
    EXPECT_EQ(23, pView->m_nScrollMax);
    EXPECT_EQ(24, pView->m_nScrollPage);
}

TEST_F(PlannerDay, ColumnsShareTheWidthAndTheLastTakesTheRest)
{
    DayProbe* pView = Show(kMon, kWed);
    CRect window;
    planner->GetWindowRect(window);
    Resize(window.Width() + 301 - pView->m_rectView.Width(), window.Height());
    ASSERT_EQ(301, pView->m_rectView.Width());
    ASSERT_EQ(3, pView->m_arDayRects.GetSize());
    EXPECT_EQ(100, pView->m_arDayRects[0].Width());
    EXPECT_EQ(100, pView->m_arDayRects[1].Width());
    EXPECT_EQ(101, pView->m_arDayRects[2].Width());
    EXPECT_EQ(pView->m_rectView.right, pView->m_arDayRects[2].right);
    const CPoint last(pView->m_rectView.right - 1, pView->m_rectView.top + 1);
    EXPECT_EQ(Text(kWed), Text(UIXDateOnly(pView->GetDateFromPoint(last))));
}

TEST_F(PlannerDay, DateStartMovesByOneDay)
{
    DayProbe* pView = Show(kMon, kWed);
    struct Case
    {
        COleDateTime date, start;
    } cases[] = {
        {Day(2024, 6, 6), kTue},
        {Day(2024, 6, 2), Day(2024, 6, 2)},
        {kTue, kMon},
        {kWed + UIXEndOfDaySpan(), kMon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.date));
        pView->m_dtDate = c.date;
        EXPECT_EQ(Text(c.start), Text(pView->CalcDateStart(COleDateTime())));
    }
}

TEST_F(PlannerDay, CurrentTimeTimerRunsOnlyWhileNowIsShown)
{
    DayProbe* pView = Show(kMon, kMon);
    EXPECT_NE(0u, pView->m_nTimerID);
    // A minute later the posted tick takes the new time and repaints the time bar of the planner on the screen.
    host.SetWindowPos(&CWnd::wndTop, 40, 40, 700, 500, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    PumpMessages();
    CUIXPlannerView::SetPresentTime(PinnedNow() + COleDateTimeSpan(0, 0, 1, 0));
    PaintLook::calls.clear();
    PostAndPump(planner.get(), WM_TIMER, CUIXPlannerViewDay::kCurrentTimeTimerID);
    EXPECT_NE(PaintLook::calls.end(), std::find(PaintLook::calls.begin(), PaintLook::calls.end(), "time bar"));
    Show(Day(2024, 7, 1), Day(2024, 7, 1));
    EXPECT_EQ(0u, pView->m_nTimerID);
}

// A minute's tick moves the current-time marker by a repaint of the time bar, in order with what the paint draws
// over the bar: the icons of the appointments above and below the rows shown, at the bar's right edge, stay; and in
// a planner too narrow for its day column, so does what the paint draws where the column would start.
TEST_F(PlannerDay, ATickOfTheClockLeavesThePlannerAsARepaintPaintsIt)
{
    host.SetWindowPos(&CWnd::wndTop, 40, 40, 700, 500, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    Add(Day(2024, 6, 3, 1), Day(2024, 6, 3, 2));
    Add(Day(2024, 6, 3, 23), Day(2024, 6, 3, 23, 30));
    for (const int nWidth : {600, 90, 60, 40}) {
        SCOPED_TRACE(testing::Message() << nWidth << " px wide");
        CUIXPlannerView::SetPresentTime(PinnedNow());
        planner->SetWindowPos(NULL, 0, 0, nWidth, 400, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        Show(kMon, kMon);
        planner->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpMessages();
        CUIXPlannerView::SetPresentTime(PinnedNow() + COleDateTimeSpan(0, 0, 1, 0));
        PostAndPump(planner.get(), WM_TIMER, CUIXPlannerViewDay::kCurrentTimeTimerID);
        EXPECT_EQ(0, PixelsARepaintChanges(*planner));
    }
}

// A planner narrower than its time bar and scroll bar has no room for its day columns: they keep no width, and the
// part of the time bar left of the scroll bar shows as in a wide planner, with nothing of the columns (captions,
// today's frame, rows) over it; nor does a column a pixel wide put its caption's text there.
TEST_F(PlannerDay, APlannerTooNarrowForItsColumnShowsItsTimeBarAsAWideOne)
{
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(FramedTodayLook)));
    const int nHeight = 400;
    for (const BOOL bTwoDays : {FALSE, TRUE}) {
        SCOPED_TRACE(bTwoDays ? "two days" : "one day");
        planner->SetWindowPos(NULL, 0, 0, 600, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
        DayProbe* pView = Show(kMon, bTwoDays ? kTue : kMon);
        Canvas wide(600, nHeight);
        Paint(wide);
        const int nBar = pView->GetTimeBarRect().right;
        const int nScrollBar = ::GetSystemMetrics(SM_CXHSCROLL);
        for (const int nWidth : {nBar + nScrollBar + 1, nBar + nScrollBar, nBar + nScrollBar - 1, nBar + 2, nBar, 40}) {
            SCOPED_TRACE(testing::Message() << nWidth << " px wide");
            Resize(nWidth, nHeight);
            ASSERT_EQ(nBar, pView->GetTimeBarRect().right);
            const int nColumns = std::max(nWidth - nScrollBar - nBar, 0);
            EXPECT_EQ(nColumns, pView->m_rectView.Width());
            int nDaysWidth = 0;
            for (INT_PTR i = 0; i < pView->m_arDayRects.GetSize(); i++) {
                EXPECT_LE(0, pView->m_arDayRects[i].Width()) << "day " << i;
                nDaysWidth += pView->m_arDayRects[i].Width();
            }
            EXPECT_EQ(nColumns, nDaysWidth);
            Canvas narrow(nWidth, nHeight);
            Paint(narrow);
            EXPECT_EQ(0, DifferentPixelsLeftOf(narrow, wide, std::min(nBar, nWidth - nScrollBar)));
        }
    }
}

// ---- Placement ----

TEST_F(PlannerDay, OverlapColumns)
{
    struct App
    {
        int start, finish; // minutes of Monday
    };
    struct Case
    {
        std::vector<App> apps;
        int columns;
        std::vector<std::pair<int, int>> spans; // column of the left edge, right edge in columns (-1: the day's)
    } cases[] = {
        // Touching rectangles share a column.
        {{{600, 660}, {660, 720}}, 1, {{0, -1}, {0, -1}}},
        // 9-12 alone in column 0, ending 3 pixels before column 1.
        {{{540, 720}, {600, 660}, {690, 750}}, 2, {{0, 1}, {1, -1}, {1, -1}}},
        // The 10:00-11:00 of column 0 meets only column 2's 9:00-10:30: it spreads over column 1.
        {{{480, 570}, {510, 570}, {540, 630}, {600, 660}}, 3, {{0, 1}, {1, 2}, {2, -1}, {0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apps.size());
        planner->RemoveAllAppointments(FALSE);
        for (const App& a : c.apps)
            Add(kMon + COleDateTimeSpan(0, 0, a.start, 0), kMon + COleDateTimeSpan(0, 0, a.finish, 0));
        DayProbe* pView = Show(kMon, kMon, 1);
        const CRect day = pView->m_arDayRects[0];
        const int w = day.Width() / c.columns;
        ASSERT_EQ((int)c.apps.size(), planner->GetQueryAppointmentsCount());
        for (int i = 0; i < (int)c.apps.size(); i++) {
            SCOPED_TRACE(i);
            const CRect r = Queried(i)->GetDrawRect(kMon);
            const int nRight = c.spans[i].second < 0 ? day.right - 6 : day.left + c.spans[i].second * w - 3;
            EXPECT_EQ(day.left + c.spans[i].first * w, r.left);
            EXPECT_EQ(nRight, r.right);
        }
    }
}

TEST_F(PlannerDay, TimedAppointmentsTakeTheirRows)
{
    CUIXAppointment* pZero = Add(Day(2024, 6, 3, 10), Day(2024, 6, 3, 10));
    CUIXAppointment* pNight = Add(Day(2024, 6, 3, 22), Day(2024, 6, 4, 2));
    CUIXAppointment* pMidnight = Add(Day(2024, 6, 3, 23), kTue);
    DayProbe* pView = Show(kMon, kTue);
    const int h = pView->GetRowHeight();
    const CRect mon = pView->m_arDayRects[0];
    const CRect tue = pView->m_arDayRects[1];
    ASSERT_EQ(0, pView->m_nScrollPos);

    const CRect zero = pZero->GetDrawRect(kMon);
    EXPECT_EQ(mon.top + 10 * h - 1, zero.top);
    EXPECT_EQ(h, zero.Height());

    const CRect night1 = pNight->GetDrawRect(kMon);
    const CRect night2 = pNight->GetDrawRect(kTue);
    EXPECT_EQ(mon.top + 22 * h - 1, night1.top);
    EXPECT_EQ(mon.top + 24 * h - 1, night1.bottom);
    EXPECT_EQ(tue.top - 1, night2.top);
    EXPECT_EQ(tue.top + 2 * h - 1, night2.bottom);
    EXPECT_EQ(tue.left, night2.left);

    // Finishing at Tuesday's midnight: nothing on Tuesday (beside the 22:00 one, in the second column).
    ASSERT_EQ(1, pMidnight->GetDrawParts().GetCount());
    const CRect midnight = pMidnight->GetDrawParts().GetPart(0)->GetRect();
    EXPECT_GT(midnight.left, mon.left);
    EXPECT_LT(midnight.right, mon.right);
    EXPECT_EQ(mon.top + 24 * h - 1, midnight.bottom);
}

TEST_F(PlannerDay, AllDayAppointmentsStackInRows)
{
    CUIXAppointment* pFirst = Add(kMon, kMon, TRUE);
    CUIXAppointment* pSecond = Add(kMon, kMon, TRUE);
    DayProbe* pView = Show(kMon, kMon);
    const int h = pView->GetRowHeight();
    const CRect first = pFirst->GetDrawRect(kMon);
    const CRect second = pSecond->GetDrawRect(kMon);
    EXPECT_EQ(pView->GetHeaderHeight() + 1, std::min(first.top, second.top));
    EXPECT_EQ(h + 2, std::abs(second.top - first.top));
    EXPECT_EQ(h, first.Height());
    EXPECT_TRUE(pFirst->IsDrawVisible(kMon));
    EXPECT_TRUE(pSecond->IsDrawVisible(kMon));
    EXPECT_EQ(4, pView->HitTestArea(first.CenterPoint()));
}

TEST_F(PlannerDay, HiddenAppointmentsGetOneIconOrOnePerDay)
{
    Add(Day(2024, 6, 3, 23), Day(2024, 6, 3, 23, 30));
    Add(Day(2024, 6, 4, 23), Day(2024, 6, 4, 23, 30));
    const CSize icon = planner->GetUpDownImageSize();
    ASSERT_NE(CSize(0, 0), icon);
    for (DWORD dwFlags : {0x0u, 0x2000u}) {
        SCOPED_TRACE(dwFlags);
        planner->SetDrawFlags(dwFlags);
        DayProbe* pView = Show(kMon, kTue, 3);
        const CRect bar = pView->GetTimeBarRect();
        EXPECT_EQ(0, pView->m_arUpIcons.GetSize());
        if (dwFlags == 0) {
            ASSERT_EQ(1, pView->m_arDownIcons.GetSize());
            EXPECT_EQ(CRect(CPoint(bar.right - icon.cx, bar.bottom - icon.cy - 1), icon), pView->m_arDownIcons[0]);
        } else {
            ASSERT_EQ(2, pView->m_arDownIcons.GetSize());
            for (int i = 0; i < 2; i++) {
                const CRect day = pView->m_arDayRects[i];
                EXPECT_EQ(CRect(CPoint(day.right - icon.cx, day.bottom - icon.cy - 1), icon), pView->m_arDownIcons[i]);
            }
        }
    }
}

TEST_F(PlannerDay, EnsureVisibleScrollsJustEnoughOrShowsTheTopFirst)
{
    CUIXAppointment* pLate = Add(Day(2024, 6, 3, 20), Day(2024, 6, 3, 21));
    DayProbe* pView = Show(kMon, kMon, 3);
    ASSERT_EQ(0, pView->m_nScrollPos);
    ASSERT_FALSE(pLate->IsDrawVisible(kMon));
    const int h = pView->GetRowHeight();
    const int nTop = pView->m_arDayRects[0].top;
    const int nBottom = pLate->GetDrawRect(kMon).bottom + 1;
    const int nExpected = (nBottom - nTop) / h - pView->m_nScrollPage;
    EXPECT_TRUE(planner->EnsureVisible(pLate, FALSE));
    EXPECT_EQ(nExpected, pView->m_nScrollPos);
    EXPECT_TRUE(Queried(0)->IsDrawVisible(kMon));

    // Taller than the grid: its top row goes to the top.
    planner->RemoveAllAppointments(FALSE);
    CUIXAppointment* pLong = Add(Day(2024, 6, 3, 1), Day(2024, 6, 3, 23));
    Layout();
    EXPECT_TRUE(planner->EnsureVisible(pLong, FALSE));
    EXPECT_EQ(4, pView->m_nScrollPos);
}

// ---- Painting ----

TEST_F(PlannerDay, DayStripsAndTheWholeDaySelection)
{
    DayProbe* pView = Show(kMon, kTue);
    const int h = pView->GetRowHeight();
    const CRect tue = pView->m_arDayRects[1];
    const int y2am = tue.top + 2 * h + h / 2;   // a non-working row
    const int y10am = tue.top + 10 * h + h / 2; // a working one
    struct Case
    {
        DWORD flags;
        COleDateTime selStart, selEnd;
        COLORREF strip, row10;
    } cases[] = {
        {0, kTue + COleDateTimeSpan(0, 10, 0, 0), kTue + COleDateTimeSpan(0, 10, 59, 59), g_uixGlobalData.colorWindow,
         look::kSelection},
        {0x100, kTue + COleDateTimeSpan(0, 10, 0, 0), kTue + COleDateTimeSpan(0, 10, 59, 59), look::kGrid,
         look::kSelection},
        // A whole day colours no rows.
        {0, kTue, kTue + UIXEndOfDaySpan(), g_uixGlobalData.colorWindow, look::kWorking},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        planner->SetDrawFlags(c.flags);
        Layout();
        pView->SetSelection(c.selStart, c.selEnd, FALSE);
        Canvas canvas(600, 520);
        Paint(canvas);
        EXPECT_EQ(c.strip, canvas.At(tue.left + 3, y2am));
        EXPECT_EQ(look::kSeparator, canvas.At(tue.left, y2am));
        EXPECT_EQ(c.row10, canvas.At(tue.left + 20, y10am));
    }
}

// With two-line captions the day number and the day name share the caption's one row: the number at the left,
// the name in the middle, both on one line, none of it cut off by the row's bottom.
TEST_F(PlannerDay, TwoLineCaptionsPutTheDayLeftAndTheNameInTheMiddleOfOneRow)
{
    planner->SetDrawFlags(CUIXPlannerView::kDrawTwoLineCaptions);
    DayProbe* pView = Show(kMon, kMon);
    Canvas canvas(600, 520);
    Paint(canvas);
    const CRect day(pView->m_arDayRects[0].left, 0, pView->m_arDayRects[0].right, pView->GetRowHeight());
    // The rows that hold ink in the caption's left quarter (the number) and in its middle third (the name).
    const auto inkRows = [&](int xFrom, int xTo, int& nTop, int& nBottom) {
        nTop = INT_MAX;
        nBottom = -1;
        for (int y = day.top; y < day.bottom; y++) {
            for (int x = xFrom; x < xTo; x++) {
                if (canvas.At(x, y) == RGB(0, 0, 0)) {
                    nTop = std::min(nTop, y);
                    nBottom = std::max(nBottom, y);
                }
            }
        }
    };
    int nNumberTop = 0, nNumberBottom = 0, nNameTop = 0, nNameBottom = 0;
    inkRows(day.left, day.left + day.Width() / 4, nNumberTop, nNumberBottom);
    inkRows(day.left + day.Width() / 3, day.right - day.Width() / 3, nNameTop, nNameBottom);
    ASSERT_GE(nNumberBottom, 0) << "no day number at the left";
    ASSERT_GE(nNameBottom, 0) << "no day name in the middle";
    EXPECT_LE(std::abs(nNumberTop - nNameTop), 1) << "number and name on different lines";
    EXPECT_LT(nNameBottom, day.bottom - 1) << "the name's foot is cut off";
    EXPECT_GT(nNumberTop, day.top) << "the number's head is cut off";
}

TEST_F(PlannerDay, PlannerDrawBeginsOnceBeforeTheRows)
{
    Show(kMon, kTue);
    PaintLook::calls.clear();
    Canvas canvas(600, 520);
    Paint(canvas);
    const auto& calls = PaintLook::calls;
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "begin 00"));
    const auto begin = std::find(calls.begin(), calls.end(), "begin 00");
    const auto firstRow = std::find(calls.begin(), calls.end(), "fill working");
    ASSERT_NE(calls.end(), firstRow);
    EXPECT_LT(begin, firstRow);
    // The pinned today is Monday: its caption and band cell say so.
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "caption today"));
    ASSERT_EQ(2u, PaintLook::bandCells.size());
    EXPECT_EQ(1, PaintLook::bandCells[0].first);
    EXPECT_EQ(0, PaintLook::bandCells[1].first);
}

TEST_F(PlannerDay, TwelveHourLabels)
{
    LocaleScope locale;
    struct Case
    {
        int scale;
        std::vector<CString> texts;
    } cases[] = {
        {0, {_T("12 am"), _T(" 1:00"), _T("12 pm"), _T("11:00")}},
        {1, {_T("am"), _T("12"), _T("pm"), _T("00"), _T("11")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Show(kMon, kMon, c.scale);
        Resize(600, 1400);
        Canvas canvas(600, 1400);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        planner->DrawView(&dc);
        for (const CString& text : c.texts) {
            SCOPED_TRACE(CStringA(text).GetString());
            EXPECT_TRUE(std::any_of(dc.calls.begin(), dc.calls.end(),
                                    [&](const RecordingDC::TextCall& call) { return call.text == text; }));
        }
    }
}

TEST_F(PlannerDay, AllDayIconsNeedRoomButGridIconsAreDrawnAllTheSame)
{
    for (int i = 0; i < 3; i++)
        Add(kMon, kMon, TRUE);
    Add(Day(2024, 6, 3, 23), Day(2024, 6, 3, 23, 30));
    DayProbe* pView = Show(kMon, kMon, 3);
    const int h = pView->GetRowHeight();
    // A height where the all-day area scrolls and is lower than the grid.
    int cy = 0;
    for (int nHeight = 4 * h; nHeight < 12 * h && cy == 0; nHeight++) {
        Resize(600, nHeight);
        if (pView->m_arDownAllDayIcons.GetSize() > 0 && pView->GetAllDayHeight() < pView->m_rectView.Height())
            cy = nHeight;
    }
    ASSERT_NE(0, cy);
    const int nClient = cy;
    ASSERT_GT(pView->m_arDownIcons.GetSize(), 0);
    const CRect allDayIcon = pView->m_arDownAllDayIcons[0];
    const CRect gridIcon = pView->m_arDownIcons[0];
    const int nAllDay = pView->GetAllDayHeight();
    for (int nIcon : {nAllDay, nAllDay + 1}) {
        SCOPED_TRACE(nIcon);
        planner->SetUpDownSize(CSize(16, nIcon));
        Canvas with(600, nClient);
        Paint(with);
        // The same picture without any icon rectangles.
        XUIXRectArray savedAllDay, savedGrid;
        savedAllDay.Copy(pView->m_arDownAllDayIcons);
        savedGrid.Copy(pView->m_arDownIcons);
        pView->m_arDownAllDayIcons.RemoveAll();
        pView->m_arDownIcons.RemoveAll();
        Canvas without(600, nClient);
        Paint(without);
        pView->m_arDownAllDayIcons.Copy(savedAllDay);
        pView->m_arDownIcons.Copy(savedGrid);
        auto differs = [&](const CRect& icon) {
            int n = 0;
            for (int y = icon.top; y < std::min((int)icon.top + 16, nClient); y++)
                for (int x = icon.left; x < icon.left + 16; x++)
                    n += with.At(x, y) != without.At(x, y);
            return n > 0;
        };
        EXPECT_EQ(nIcon <= nAllDay, differs(allDayIcon));
        EXPECT_TRUE(differs(gridIcon));
    }
}

TEST_F(PlannerDay, DurationStripOfAZeroLengthAppointmentCoversItsRow)
{
    Show(kMon, kMon);
    const COLORREF kDuration = RGB(0, 0, 200);
    for (const COleDateTime& finish : {Day(2024, 6, 3, 10), Day(2024, 6, 3, 10, 0, 30)}) {
        SCOPED_TRACE(Text(finish));
        std::unique_ptr<CUIXAppointment> pApp(Timed(Day(2024, 6, 3, 10), finish));
        pApp->SetDurationColor(kDuration);
        Canvas canvas(220, 60);
        DrawPart(canvas, pApp.get(), CRect(10, 10, 200, 40));
        EXPECT_EQ(kDuration, canvas.At(12, 12));
        EXPECT_EQ(kDuration, canvas.At(12, 37));
    }
}

// A timed appointment casts its shadow beside its body: a plain one from the body's edges, a deeper one from
// further inside a rounded body, which starts lower down its right side; a selected one casts none unless
// selection is shown by a frame.
TEST_F(PlannerDay, ShadowsFollowTheShapeOfTimedAppointments)
{
    Show(kMon, kMon);
    std::unique_ptr<CUIXAppointment> pApp(Timed(Day(2024, 6, 3, 10), Day(2024, 6, 3, 11)));
    pApp->SetBackgroundColor(RGB(250, 200, 0));
    const int kNone = -1;
    struct Case
    {
        DWORD flags;
        BOOL selected;
        int firstShadowFrom, firstShadowTo; // the first shaded row right of the body lies in this range
    } cases[] = {
        {0, FALSE, 12, 18},
        {0x2, FALSE, 19, 30},
        {0x10, FALSE, 19, 30},
        {0x12, FALSE, 19, 30},
        {0x2, TRUE, kNone, kNone},
        {0x6, TRUE, 19, 30},
        {0x4, TRUE, 12, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.flags << " " << c.selected);
        planner->SetDrawFlags(c.flags);
        pApp->SetSelected(c.selected);
        Canvas canvas(230, 80);
        DrawPart(canvas, pApp.get(), CRect(10, 10, 200, 60));
        int nFirst = kNone;
        for (int y = 0; y < canvas.Height() && nFirst == kNone; y++)
            if (canvas.At(201, y) != RGB(255, 255, 255))
                nFirst = y;
        if (c.firstShadowFrom == kNone) {
            EXPECT_EQ(kNone, nFirst);
        } else {
            EXPECT_GE(nFirst, c.firstShadowFrom);
            EXPECT_LE(nFirst, c.firstShadowTo);
        }
    }
}

// Flag 0x10 draws the duration strip inside the appointment's round rectangle, which frames it; 0x20 still
// removes it.
TEST_F(PlannerDay, DurationStripInsideTheRoundedShape)
{
    Show(kMon, kMon);
    const COLORREF kDuration = RGB(0, 0, 200);
    std::unique_ptr<CUIXAppointment> pApp(Timed(Day(2024, 6, 3, 10), Day(2024, 6, 3, 11)));
    pApp->SetBackgroundColor(RGB(250, 200, 0));
    pApp->SetDurationColor(kDuration);
    struct Case
    {
        DWORD flags;
        BOOL besideBody; // the strip at the part's left edge, framed on its own
        BOOL inShape;    // the strip inside the round rectangle, its left edge framed by the shape
    } cases[] = {
        {0, TRUE, FALSE}, {0x2, TRUE, FALSE}, {0x10, FALSE, TRUE}, {0x12, FALSE, TRUE}, {0x30, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.flags);
        planner->SetDrawFlags(c.flags);
        Canvas canvas(230, 80);
        DrawPart(canvas, pApp.get(), CRect(10, 10, 200, 60));
        EXPECT_EQ(c.besideBody, canvas.At(12, 35) == kDuration);
        EXPECT_EQ(c.besideBody || c.inShape, canvas.At(14, 35) == kDuration);
        if (c.inShape) {
            // The shape starts 3 pixels in; its rounded corner leaves the strip's corner out.
            EXPECT_EQ(look::kFrame, canvas.At(13, 35));
            EXPECT_EQ(RGB(255, 255, 255), canvas.At(13, 10));
            EXPECT_EQ(g_uixGlobalData.colorWindowFrame, canvas.At(19, 35));
        }
    }
}

} // namespace planner_day_test
