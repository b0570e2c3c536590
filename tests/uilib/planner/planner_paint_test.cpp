// What lies under a point of a planner view, which appointments show, and how one appointment part is painted:
// through the month view (the shared painter) and the day view of a real planner window. And what a repaint of a
// shown planner by itself leaves of its scroll bars.
#include "UIXPlannerDates.h"
#include "planner_views_testing.h"
#include "recording_dc.h"

// The file's own names, apart from those of the sources compiled beside it.
namespace planner_paint_test {

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(200, 0, 0);
const COleDateTime kMon = Day(2024, 6, 3);

class PlannerPaint : public ViewsFixture
{
protected:
    MonthProbe* ShowMonth()
    {
        planner->SetType(3, FALSE);
        planner->SetDate(kMon, FALSE);
        planner->SetDrawFlags(0);
        return planner->Month();
    }
    // Paints one part through the shared painter onto a white canvas and answers the part.
    void DrawPart(CDC& dc, CUIXAppointment* pApp, const CRect& rect, int nBorder)
    {
        part.Reset();
        part.SetRect(rect);
        part.SetBorder(nBorder);
        part.SetVisible(TRUE);
        planner->GetCurrentView()->DrawAppointment(&dc, pApp, &part);
    }
    std::vector<CString> Texts(const RecordingDC& dc) const
    {
        std::vector<CString> texts;
        for (const RecordingDC::TextCall& call : dc.calls)
            texts.push_back(call.text);
        return texts;
    }

    CUIXAppointmentDrawStructEx part;
};

CString LowerTime(const COleDateTime& time)
{
    CString str = FormatPlannerTime(time, TIME_NOSECONDS, FALSE);
    str.MakeLower();
    return str;
}

} // namespace

// ---- Hit testing ----

TEST_F(PlannerPaint, AreaCodesAndIconsOfTheSharedViews)
{
    MonthProbe* pView = ShowMonth();
    Layout();
    const CRect view = pView->m_rectView;
    CRect up(view.left + 10, view.top + 10, view.left + 26, view.top + 26);
    CRect down(view.left + 40, view.top + 10, view.left + 56, view.top + 26);
    pView->m_arUpIcons.RemoveAll();
    pView->m_arDownIcons.RemoveAll();
    pView->m_arUpIcons.Add(up);
    pView->m_arDownIcons.Add(down);
    struct Case
    {
        DWORD flags;
        CPoint point;
        int code;
    } cases[] = {
        {0, CPoint(view.left - 1, view.top + 1), 0},
        {0, CPoint(view.left + 200, view.top + 60), 6},
        {0, up.CenterPoint(), 9},
        {0, down.CenterPoint(), 10},
        {0x1000, up.CenterPoint(), 6},
        {0x1000, down.CenterPoint(), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " " << c.point.x << "," << c.point.y);
        planner->SetDrawFlags(c.flags);
        EXPECT_EQ(c.code, pView->HitTestArea(c.point));
        EXPECT_EQ(c.code, pView->HitTest(c.point));
    }
}

TEST_F(PlannerPaint, AppointmentPartsTakeTheirFourPixelEdges)
{
    planner->SetDateInterval(kMon, kMon, FALSE);
    CUIXAppointment* pTimed = Add(Day(2024, 6, 3, 10), Day(2024, 6, 3, 12), FALSE, kRed, _T("Timed"));
    CUIXAppointment* pAllDay = Add(kMon, kMon, TRUE, kRed, _T("All day"));
    Layout();
    Canvas canvas(600, 520);
    Paint(canvas);
    DayProbe* pView = planner->Day();
    const CRect timed = pTimed->GetDrawRect(kMon);
    const CRect allDay = pAllDay->GetDrawRect(kMon);
    const CRect edit = pAllDay->GetEditRect(kMon);
    ASSERT_FALSE(timed.IsRectEmpty());
    ASSERT_FALSE(allDay.IsRectEmpty());
    const int x = timed.CenterPoint().x;
    const int y = allDay.CenterPoint().y;
    struct Case
    {
        CPoint point;
        int code;
    } cases[] = {
        {CPoint(x, timed.top), 13},
        {CPoint(x, timed.top + 4), 13},
        {CPoint(x, timed.top + 5), 11},
        {CPoint(x, timed.bottom - 5), 11},
        {CPoint(x, timed.bottom - 4), 14},
        {CPoint(timed.left + 1, timed.CenterPoint().y), 12},
        {CPoint(edit.left, y), 15},
        {CPoint(edit.left + 4, y), 15},
        {CPoint(allDay.CenterPoint().x, y), 11},
        {CPoint(allDay.right - 4, y), 16},
        {CPoint(allDay.right - 1, y), 16},
        // Beside the appointment: the time grid and the all-day area.
        {CPoint(timed.right + 2, timed.CenterPoint().y), 6},
        {CPoint(allDay.left + 1, allDay.bottom + 1), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(c.code, pView->HitTest(c.point));
    }
}

// ---- Visibility ----

TEST_F(PlannerPaint, VisibilityWantsTwoPixelsOrTheWholePartAboveTheCellBottom)
{
    MonthProbe* pView = ShowMonth();
    CUIXAppointment* pApp = Add(kMon + COleDateTimeSpan(0, 10, 0, 0), kMon + COleDateTimeSpan(0, 11, 0, 0));
    const CRect cell(0, 100, 100, 200);
    struct Case
    {
        CRect rect;
        BOOL bWhole;
        BOOL visible;
    } cases[] = {
        {CRect(0, 199, 100, 220), FALSE, FALSE},
        {CRect(0, 198, 100, 220), FALSE, TRUE},
        {CRect(0, 80, 100, 101), FALSE, FALSE},
        {CRect(0, 150, 100, 200), TRUE, FALSE},
        {CRect(0, 150, 100, 199), TRUE, TRUE},
        {CRect(0, 99, 100, 150), TRUE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.top << "-" << c.rect.bottom << " whole " << c.bWhole);
        CUIXAppointment* pQueried = planner->GetQueryAppointments()[0];
        pQueried->SetDrawRect(c.rect, kMon);
        pQueried->SetDrawVisible(!c.visible, kMon);
        pView->UpdateAppointmentsVisibility(kMon, cell, c.bWhole);
        EXPECT_EQ(c.visible, pQueried->IsDrawVisible(kMon));
    }
    (void)pApp;
}

TEST_F(PlannerPaint, HiddenAppointmentsGetIconsOnlyWithAnIconSize)
{
    planner->SetTimeScale(3); // 15-minute rows: more than the grid shows
    planner->SetDateInterval(kMon, kMon, FALSE);
    Add(Day(2024, 6, 3, 22), Day(2024, 6, 3, 23));
    Layout();
    DayProbe* pView = planner->Day();
    ASSERT_GT(pView->m_nScrollMax + 1, pView->m_nScrollPage);
    EXPECT_EQ(1, pView->m_arDownIcons.GetSize());
    EXPECT_EQ(0, pView->m_arUpIcons.GetSize());
    EXPECT_EQ(10, pView->HitTestArea(pView->m_arDownIcons[0].CenterPoint()));
    planner->SetUpDownSize(CSize(0, 0));
    Layout();
    EXPECT_EQ(0, pView->m_arDownIcons.GetSize());
}

TEST_F(PlannerPaint, DraggedCopiesCountOnceTheDragHasLeftItsStart)
{
    planner->SetTimeScale(3);
    planner->SetDateInterval(kMon, kMon, FALSE);
    Add(Day(2024, 6, 3, 22), Day(2024, 6, 3, 23));
    Layout();
    CUIXAppointment* pSource = planner->GetQueryAppointments()[0];
    planner->SelectAppointment(pSource, TRUE, FALSE);
    DayProbe* pView = planner->Day();
    // The copy lies in the rows shown from midnight.
    std::unique_ptr<CUIXAppointment> copy(Timed(Day(2024, 6, 3, 1), Day(2024, 6, 3, 2)));
    pView->m_arDragAppointments.Add(copy.get());
    planner->SetDrag(TRUE, DROPEFFECT_MOVE);

    struct Case
    {
        BOOL unchanged;
        BOOL copyPlaced;
        int downIcons;
    } cases[] = {
        // Not yet moved: the copy takes no part and the hidden source still asks for its icon.
        {TRUE, FALSE, 1},
        // Moved: the copy shows in the grid and the source no longer counts.
        {FALSE, TRUE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unchanged);
        pView->captureUnchanged = c.unchanged;
        copy->ResetDraw();
        Layout();
        EXPECT_EQ(c.copyPlaced, !copy->GetDrawRect(kMon).IsRectEmpty());
        EXPECT_EQ(c.downIcons, pView->m_arDownIcons.GetSize());
    }
    planner->SetDrag(FALSE, DROPEFFECT_NONE);
    pView->m_arDragAppointments.RemoveAll();
}

// ---- One appointment part ----

TEST_F(PlannerPaint, ShortPartsAreFilledByColourGradientAndShape)
{
    ShowMonth();
    CUIXAppointment* pPlain = Timed(Day(2024, 6, 3, 10), Day(2024, 6, 3, 11));
    CUIXAppointment* pColoured = Timed(Day(2024, 6, 3, 10), Day(2024, 6, 3, 11));
    pColoured->SetBackgroundColor(kRed);
    std::unique_ptr<CUIXAppointment> own1(pPlain), own2(pColoured);
    const CRect rect(10, 10, 190, 70);
    struct Case
    {
        DWORD flags;
        CUIXAppointment* pApp;
        CPoint point;
        COLORREF colour;
    } cases[] = {
        // No colour of its own: a short part stays unfilled.
        {0, pPlain, CPoint(180, 14), kWhite},
        {0, pColoured, CPoint(180, 14), kRed},
        // Its left end is 5 pixels in.
        {0, pColoured, CPoint(14, 14), kWhite},
        {0, pColoured, CPoint(15, 11), kRed},
        // Rounded: the corner of the 3-pixel inset is outside the shape.
        {0x2, pColoured, CPoint(13, 10), kWhite},
        {0x2, pColoured, CPoint(20, 14), kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " " << c.point.x << "," << c.point.y);
        planner->SetDrawFlags(c.flags);
        Canvas canvas(200, 80);
        DrawPart(canvas.dc, c.pApp, rect, 3);
        EXPECT_EQ(c.colour, canvas.At(c.point.x, c.point.y));
    }
    // The gradient runs between the look's two fill colours, in horizontal bands.
    planner->SetDrawFlags(0x1);
    Canvas canvas(200, 80);
    DrawPart(canvas.dc, pPlain, rect, 3);
    const COLORREF top = canvas.At(180, 11);
    const COLORREF bottom = canvas.At(180, 68);
    EXPECT_EQ(top, canvas.At(100, 11));
    for (COLORREF c : {top, bottom}) {
        EXPECT_EQ(0, GetRValue(c));
        EXPECT_NEAR(255, GetGValue(c) + GetBValue(c), 2);
    }
    EXPECT_GT(std::abs(GetGValue(top) - GetGValue(bottom)), 200);
}

TEST_F(PlannerPaint, LongPartsOverThreeWeeksHaveSquareOpenEnds)
{
    ShowMonth();
    std::unique_ptr<CUIXAppointment> pApp(Timed(Day(2024, 6, 1), Day(2024, 6, 20), TRUE));
    const CRect rect(10, 10, 190, 40);
    const int y = 25;
    struct Case
    {
        DWORD flags;
        int border;
        CPoint point;
        COLORREF colour;
    } cases[] = {
        // Rounded: a closed end is round, an open end square (the frame runs on to its corner).
        {0x2, 1, CPoint(13, 10), kWhite},
        {0x2, 1, CPoint(189, 10), look::kFrame},
        {0x2, 0, CPoint(10, 10), look::kFrame},
        {0x2, 0, CPoint(189, 10), look::kFrame},
        {0x2, 2, CPoint(10, 10), look::kFrame},
        {0x2, 2, CPoint(186, 10), kWhite},
        // Square: a vertical frame line only at a closed end.
        {0, 1, CPoint(13, y), look::kFrame},
        {0, 1, CPoint(186, y), look::kAppFill},
        {0, 0, CPoint(13, y), look::kAppFill},
        {0, 0, CPoint(186, y), look::kAppFill},
        {0, 2, CPoint(13, y), look::kAppFill},
        {0, 2, CPoint(186, y), look::kFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " border " << c.border << " " << c.point.x);
        planner->SetDrawFlags(c.flags);
        Canvas canvas(200, 50);
        DrawPart(canvas.dc, pApp.get(), rect, c.border);
        EXPECT_EQ(c.colour, canvas.At(c.point.x, c.point.y));
    }
}

TEST_F(PlannerPaint, ShadowsOnlyWithATimeScale)
{
    MonthProbe* pView = ShowMonth();
    std::unique_ptr<CUIXAppointment> pApp(Timed(Day(2024, 6, 3, 10), Day(2024, 6, 3, 11)));
    pApp->SetBackgroundColor(kRed);
    for (BOOL bTimeScale : {FALSE, TRUE}) {
        SCOPED_TRACE(bTimeScale);
        pView->timeScale = bTimeScale;
        Canvas canvas(200, 80);
        DrawPart(canvas.dc, pApp.get(), CRect(10, 10, 150, 50), 3);
        EXPECT_EQ(bTimeScale, canvas.At(147, 30) != kWhite);
    }
}

TEST_F(PlannerPaint, TimesSplitAtMidnightAndTakeTheLooksTimeColour)
{
    ShowMonth();
    std::unique_ptr<CUIXAppointment> pApp(Timed(Day(2024, 6, 3, 23), Day(2024, 6, 4, 1)));
    const CString strMidnight = LowerTime(Day(2024, 6, 4));
    struct Case
    {
        int border;
        CString first, second;
    } cases[] = {
        {1, LowerTime(Day(2024, 6, 3, 23)), strMidnight},
        {2, strMidnight, LowerTime(Day(2024, 6, 4, 1))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.border);
        Canvas canvas(400, 40);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        DrawPart(dc, pApp.get(), CRect(0, 0, 400, 30), c.border);
        ASSERT_EQ(2u, dc.calls.size());
        EXPECT_EQ(c.first, dc.calls[0].text);
        EXPECT_EQ(c.second, dc.calls[1].text);
        EXPECT_EQ((UINT)(DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX), dc.calls[0].format);
        EXPECT_EQ(RGB(0, 0, 0), dc.calls[0].color);
    }
    PaintLook::timeColor = RGB(1, 2, 3);
    Canvas canvas(400, 40);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    DrawPart(dc, pApp.get(), CRect(0, 0, 400, 30), 1);
    ASSERT_EQ(2u, dc.calls.size());
    EXPECT_EQ(RGB(1, 2, 3), dc.calls[0].color);
    EXPECT_EQ(RGB(1, 2, 3), dc.calls[1].color);

    // An all-day appointment shows no times.
    std::unique_ptr<CUIXAppointment> pAllDay(Timed(kMon, kMon, TRUE));
    RecordingDC dc2(canvas.dc.GetSafeHdc());
    DrawPart(dc2, pAllDay.get(), CRect(0, 0, 400, 30), 3);
    EXPECT_TRUE(dc2.calls.empty());
}

TEST_F(PlannerPaint, ClockIconsNeedThreeIconWidths)
{
    MonthProbe* pView = ShowMonth();
    pView->SetDrawTimeAsIcons(TRUE);
    const int cx = pView->GetClockIconSize().cx;
    ASSERT_GT(cx, 0);
    std::unique_ptr<CUIXAppointment> pApp(Timed(Day(2024, 6, 3, 10), Day(2024, 6, 3, 11)));
    // The part loses 5 pixels at each side before the icons.
    for (int nInner : {3 * cx - 1, 3 * cx}) {
        SCOPED_TRACE(nInner);
        Canvas canvas(200, 40);
        DrawPart(canvas.dc, pApp.get(), CRect(0, 0, nInner + 10, 30), 3);
        const int nShift = nInner >= 3 * cx ? cx + 3 : 0;
        EXPECT_EQ(5 + nShift + 1, part.GetTextRect().left);
        EXPECT_TRUE(part.IsTextTruncated());
    }
}

TEST_F(PlannerPaint, ImagesThatDoNotFitHideTheDescription)
{
    ShowMonth();
    CUIXPlannerManagerCtrl::EnsureAppointmentImages();
    const int cx = CUIXPlannerManagerCtrl::GetAppointmentImageSize().cx;
    ASSERT_GT(cx, 0);
    std::unique_ptr<CUIXAppointment> pApp(Timed(kMon, kMon, TRUE));
    pApp->SetDescription(_T("Holiday"));
    CList<int, int> images;
    images.AddTail(2);
    images.AddTail(3);
    pApp->SetImageList(images);
    struct Case
    {
        int width;
        BOOL drawn;
    } cases[] = {
        // 3 pixels at each side and one more: room for one image, not for the second.
        {6 + 1 + cx + cx, FALSE},
        {400, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Canvas canvas(420, 40);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        DrawPart(dc, pApp.get(), CRect(0, 0, c.width, 30), 3);
        EXPECT_EQ(c.drawn, !dc.calls.empty() && dc.calls.back().text == _T("Holiday"));
        EXPECT_EQ(!c.drawn, part.IsTextTruncated());
    }
}

// ---- Appointments of a date, header cells ----

TEST_F(PlannerPaint, TheEmptyDatePaintsEveryAppointmentAndReportsNothingHidden)
{
    MonthProbe* pView = ShowMonth();
    Add(Day(2024, 6, 3, 10), Day(2024, 6, 3, 11), FALSE, kRed);
    Add(Day(2024, 6, 3, 12), Day(2024, 6, 3, 13), FALSE, kRed);
    XUIXAppointmentArray& apps = planner->GetQueryAppointments();
    ASSERT_EQ(2, apps.GetSize());
    apps[0]->SetDrawRect(CRect(10, 10, 100, 30), kMon);
    apps[0]->SetDrawVisible(TRUE, kMon);
    apps[1]->SetDrawRect(CRect(10, 300, 100, 320), kMon);
    apps[1]->SetDrawVisible(TRUE, kMon);
    Canvas canvas(200, 400);
    EXPECT_EQ(0, pView->OnDrawAppointments(&canvas.dc, CRect(0, 0, 200, 200), COleDateTime()));
    EXPECT_EQ(kRed, canvas.At(50, 12));
    EXPECT_EQ(kRed, canvas.At(50, 302));
    // On the date, the second is hidden below the area and is not painted.
    apps[1]->SetDrawVisible(FALSE, kMon);
    Canvas canvas2(200, 400);
    EXPECT_EQ(2, pView->OnDrawAppointments(&canvas2.dc, CRect(0, 0, 200, 200), kMon));
    EXPECT_EQ(kWhite, canvas2.At(50, 302));
    EXPECT_EQ(1, pView->OnDrawAppointments(&canvas2.dc, CRect(0, 0, 0, 0), kMon));
}

TEST_F(PlannerPaint, HeaderSeparatorsStopFourPixelsBeforeTheEnd)
{
    MonthProbe* pView = ShowMonth();
    struct Case
    {
        int right;
        size_t separators;
    } cases[] = {{300, 2}, {305, 2}, {306, 3}};  // the month steps a cell and its grid line
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        PaintLook::headerBorders.clear();
        Canvas canvas(320, 30);
        pView->OnDrawHeaderCells(&canvas.dc, CRect(0, 0, c.right, 20), 100);
        ASSERT_EQ(c.separators, PaintLook::headerBorders.size());
        EXPECT_EQ(CRect(99, 2, 101, 18), PaintLook::headerBorders[0]);
        EXPECT_EQ(look::kHeaderCell, canvas.At(50, 10));
    }
}

// ---- The planner's own scroll bars ----

// A planner repainted by itself (its scroll bars not invalidated, as when only it is uncovered) leaves the bars
// as they painted themselves, however narrow the planner: one no wider than its bar has no room for the memory
// bitmap and paints its view straight onto the window, and that painting must not cover its children.
TEST(PlannerChildren, ARepaintOfThePlannerAloneLeavesItsScrollBarsAsTheyPaintedThemselves)
{
    const struct Case
    {
        int type;
        int width;
    } cases[] = {{0, 400}, {0, 50}, {0, 17}, {0, 8}, {1, 10}, {2, 10}, {3, 10}, {4, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.width << " px wide");
        PlannerHost host;
        host.SetWindowPos(&CWnd::wndTop, 40, 40, 500, 360, SWP_SHOWWINDOW | SWP_NOACTIVATE);
        CUIXPlannerManagerCtrl planner;
        ASSERT_TRUE(planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, c.width, 320), &host, 7));
        planner.SetType(c.type, FALSE);
        planner.AdjustLayout(FALSE);
        host.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpMessages();
        std::vector<CWnd*> bars;
        for (CWnd* pChild = planner.GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
            CRect rect;
            pChild->GetClientRect(rect);
            if (pChild->IsWindowVisible() && !rect.IsRectEmpty())
                bars.push_back(pChild);
        }
        ASSERT_FALSE(bars.empty());
        std::vector<std::unique_ptr<Canvas>> own;
        for (CWnd* pBar : bars)
            own.push_back(ClientPixels(*pBar));

        planner.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
        int nDiffer = 0;
        for (size_t i = 0; i < bars.size(); i++)
            nDiffer += DifferentPixels(*own[i], *ClientPixels(*bars[i]));
        EXPECT_EQ(0, nDiffer) << bars.size() << " bars";
    }
}

} // namespace planner_paint_test
