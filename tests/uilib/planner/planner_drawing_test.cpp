// The drawing records of appointments: the parts a layout records per day, their borders and merging, the
// hit codes, the visibility flags, and the painting calls that go back to the view or the printout.
#include "UIXAppointment.h"
#include "UIXPlannerPrint.h"
#include "UIXPlannerViewDay.h"
#include "planner_testing.h"

#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace planner_drawing_test {

namespace {

// 2024-03-04 is a Monday.
const COleDateTime kMon = Day(2024, 3, 4);

// Counts from Monday midnight: At(2, 15) is Wednesday, March 6, 15:00. Without an hour the result
// is the midnight that the tests pass as a layout date.
COleDateTime At(int nDay, int nHour = 0, int nMinute = 0)
{
    return kMon + COleDateTimeSpan(nDay, nHour, nMinute, 0);
}

struct PartSpec
{
    COleDateTime dtFirst;
    COleDateTime dtLast;
    CRect rect;
    // The border is a sum: 1 when the appointment starts in the part, 2 when it finishes there. So
    // 3 means both edges and 0 a part from the middle.
    int nBorder;
};

// Order matters, since the parts are compared by index. The count is asserted first because GetAt
// would otherwise be called for parts that do not exist; a failed assertion leaves only this
// helper, and the calling test goes on.
void ExpectParts(const CUIXAppointmentDSMap& map, const std::vector<PartSpec>& expected)
{
    ASSERT_EQ((INT_PTR)expected.size(), map.GetCount());
    for (size_t i = 0; i < expected.size(); i++) {
        SCOPED_TRACE(i);
        const CUIXAppointmentDSMap::XDateInterval& interval = map.GetAt((INT_PTR)i);
        EXPECT_EQ(Text(expected[i].dtFirst), Text(interval.m_dtFirst));
        EXPECT_EQ(Text(expected[i].dtLast), Text(interval.m_dtLast));
        EXPECT_EQ(expected[i].rect, interval.m_pPart->GetRect());
        EXPECT_EQ(expected[i].nBorder, interval.m_pPart->GetBorder());
    }
}

// A day cell of a week row: columns of 100 pixels, rows of 20 from y = 0, 30, 60...
CRect Cell(int nColumn, int nRow)
{
    // Cell(6, 0) is (600, 0, 700, 20) and Cell(0, 1) is (0, 30, 100, 50). Neighbours in a row
    // share a top and touch, so they can merge, while cells of different rows have different tops
    // and stay apart.
    return CRect(nColumn * 100, nRow * 30, nColumn * 100 + 100, nRow * 30 + 20);
}

struct LayoutCase
{
    const char* pszWhat;
    COleDateTime dtStart;
    COleDateTime dtFinish;
    BOOL bAllDay;
    // The days laid out (days from Monday) and their cells.
    std::vector<std::pair<int, CRect>> cells;
    // Expected from the view layout and from the print layout alike, as the test runs both over
    // the same cells.
    std::vector<PartSpec> parts;
};

// Records what the appointment has painted, and plays the painter: it marks the text as cut and places the text
// and edit rectangles inside the part.
class RecordingView : public CUIXPlannerViewDay
{
public:
    // The rectangle and border are copied because the draw structure belongs to the caller and may
    // not outlive the call. The appointment is kept as a plain pointer, so it must outlive the
    // recorded calls.
    struct Call
    {
        CUIXAppointment* pApp;
        CRect rect;
        int nBorder;
    };

    // What is written into pDS is what the appointment reports afterwards as its text rectangle,
    // edit rectangle and truncation flag. A cell (0, 60, 100, 80) shrinks by 10 at the sides and 2
    // at top and bottom, to (10, 62, 90, 78).
    virtual void DrawAppointment(CDC* /*pDC*/, CUIXAppointment* pApp, CUIXAppointmentDrawStructEx* pDS) override
    {
        calls.push_back({pApp, pDS->GetRect(), pDS->GetBorder()});
        CRect rectText = pDS->GetRect();
        rectText.DeflateRect(10, 2);
        pDS->SetTextRect(rectText);
        pDS->SetEditRect(rectText);
        pDS->SetTextTruncated(TRUE);
    }

    std::vector<Call> calls;
};

class RecordingPrint : public CUIXPlannerPrint
{
public:
    // Only records: unlike the view's version it writes nothing back into the draw structure.
    virtual void DrawAppointment(CDC* /*pDC*/, CUIXAppointment* pApp, CUIXAppointmentDrawStruct* pDS) override
    {
        calls.push_back({pApp, pDS->GetRect(), pDS->GetBorder()});
    }

    std::vector<RecordingView::Call> calls;
};

// A memory device context to paint into.
class MemoryDC : public CDC
{
public:
    // A device context made from NULL is compatible with the screen and needs no window. A handle
    // is required here, since the appointment paints nothing into a CDC without one; the CDC
    // destructor deletes it.
    MemoryDC() { CreateCompatibleDC(NULL); }
};

} // namespace

TEST(PlannerDrawing, LayoutsRecordPartsWithTheirBorders)
{
    // The border follows the appointment's real start and finish, not the first and last cell laid
    // out. A midnight finish at At(2, 0) extends the part's dates to Wednesday but not its
    // rectangle, which ends at 200 instead of 300. Laying out Tuesday again replaces the merged
    // rectangle (0, 0, 200, 20) with (100, 0, 180, 20) rather than uniting the two.
    const LayoutCase cases[] = {
        {"one row: one part", At(0, 10), At(2, 15), FALSE,
         {{0, Cell(0, 0)}, {1, Cell(1, 0)}, {2, Cell(2, 0)}},
         {{At(0), At(2), CRect(0, 0, 300, 20), 3}}},
        {"two rows: the first part starts, the second finishes", At(0, 10), At(2, 15), FALSE,
         {{0, Cell(6, 0)}, {1, Cell(0, 1)}, {2, Cell(1, 1)}},
         {{At(0), At(0), Cell(6, 0), 1}, {At(1), At(2), CRect(0, 30, 200, 50), 2}}},
        {"a midnight finish joins its day to the day before", At(0, 10), At(2, 0), FALSE,
         {{0, Cell(0, 0)}, {1, Cell(1, 0)}, {2, Cell(2, 0)}},
         {{At(0), At(2), CRect(0, 0, 200, 20), 3}}},
        {"an all-day appointment keeps its finish day", At(0), At(2), TRUE,
         {{0, Cell(0, 0)}, {1, Cell(1, 0)}, {2, Cell(2, 0)}},
         {{At(0), At(2), CRect(0, 0, 300, 20), 3}}},
        {"laid out from the day after the start: no start edge", At(0, 10), At(2, 15), FALSE,
         {{1, Cell(1, 0)}, {2, Cell(2, 0)}},
         {{At(1), At(2), CRect(100, 0, 300, 20), 2}}},
        {"adjacent days of different tops never merge", At(0, 10), At(1, 15), FALSE,
         {{0, Cell(0, 0)}, {1, CRect(100, 5, 200, 20)}},
         {{At(0), At(0), Cell(0, 0), 1}, {At(1), At(1), CRect(100, 5, 200, 20), 2}}},
        {"a day laid out again takes its new rectangle", At(0, 10), At(2, 15), FALSE,
         {{0, Cell(0, 0)}, {1, Cell(1, 0)}, {1, CRect(100, 0, 180, 20)}},
         {{At(0), At(1), CRect(100, 0, 180, 20), 1}}},
        // The day before the finish day was hidden: the finish day has no part to join.
        {"a midnight finish after a day not laid out", At(0, 10), At(2, 0), FALSE,
         {{0, Cell(0, 0)}, {2, Cell(2, 0)}},
         {{At(0), At(0), Cell(0, 0), 1}}},
        {"a timed night across midnight in a week row", At(0, 22), At(1, 2), FALSE,
         {{0, Cell(0, 0)}, {1, Cell(1, 0)}},
         {{At(0), At(1), CRect(0, 0, 200, 20), 3}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        CUIXAppointment app;
        // The interval and the all-day flag are set before any cell is laid out, because they
        // decide the borders and whether a midnight finish keeps its own day cell.
        app.SetInterval(c.dtStart, c.dtFinish);
        app.SetAllDay(c.bAllDay);
        app.ResetDraw();
        for (const auto& cell : c.cells)
            app.SetDrawRect(cell.second, At(cell.first));
        ExpectParts(app.GetDrawParts(), c.parts);
        EXPECT_TRUE(app.GetDrawRect().IsRectEmpty()) << "the single rectangle stays empty";

        // The print records are separate from the drawing ones and need their own reset, but must
        // follow the same merging and border rules.
        app.ResetPrint();
        for (const auto& cell : c.cells)
            app.SetPrintRect(cell.second, At(cell.first));
        ExpectParts(app.GetPrintParts(), c.parts);
    }
}

TEST(PlannerDrawing, AnAppointmentWithinOneDayOrWithoutADateHasOneRectangle)
{
    CUIXAppointment app;
    app.SetInterval(At(0, 9), At(0, 10));
    app.ResetDraw();
    app.SetDrawRect(CRect(0, 0, 50, 40), At(0));
    // Within one day the date is ignored: a layout for Thursday overwrites the single rectangle,
    // and asking for Monday returns that latest one.
    app.SetDrawRect(CRect(5, 5, 50, 40), At(3));
    EXPECT_TRUE(app.GetDrawParts().IsEmpty());
    EXPECT_EQ(CRect(5, 5, 50, 40), app.GetDrawRect(At(0)));

    app.SetInterval(At(0, 9), At(2, 10));
    app.ResetDraw();
    // A default COleDateTime stands for no date. Even an appointment over three days then fills
    // the single rectangle, and GetDrawRect falls back to it for Tuesday because there are no
    // parts.
    app.SetDrawRect(CRect(0, 0, 50, 40), COleDateTime());
    EXPECT_TRUE(app.GetDrawParts().IsEmpty());
    EXPECT_EQ(CRect(0, 0, 50, 40), app.GetDrawRect(At(1)));
}

TEST(PlannerDrawing, WithMergingOffEveryDateMakesItsOwnPart)
{
    CUIXAppointmentDSMap map;
    // Turned off before the first Add. The three cells touch and share a top, so in the layouts
    // above they would form one part with border 3; here the first carries 1, the middle 0 and the
    // last 2.
    map.SetMerge(FALSE);
    map.Add(At(0), Cell(0, 0));
    map.Add(At(1), Cell(1, 0));
    map.Add(At(2), Cell(2, 0));
    ExpectParts(map, {{At(0), At(0), Cell(0, 0), 1}, {At(1), At(1), Cell(1, 0), 0}, {At(2), At(2), Cell(2, 0), 2}});
    EXPECT_EQ(NULL, map.Find(At(3)));
    EXPECT_EQ(map.GetAt(1).m_pPart, map.Find(At(1)));
}

TEST(PlannerDrawing, PerDateQueriesAndVisibility)
{
    CUIXAppointment app;
    app.SetInterval(At(0, 10), At(2, 15));
    app.ResetDraw();
    EXPECT_FALSE(app.IsDrawVisible());
    app.SetDrawRect(Cell(6, 0), At(0));
    app.SetDrawRect(Cell(0, 1), At(1));
    app.SetDrawRect(Cell(1, 1), At(2));

    // Outside every interval: nothing changes while the parts exist.
    app.SetDrawVisible(TRUE, At(5));
    EXPECT_FALSE(app.IsDrawVisible(At(0)));
    EXPECT_FALSE(app.IsDrawVisible(At(1)));
    EXPECT_FALSE(app.IsDrawVisible());
    EXPECT_TRUE(app.GetVisibleRect(TRUE).IsRectNull());

    // Tuesday and Wednesday were merged into one part, so showing it through Wednesday's date also
    // shows Tuesday. Monday's cell is in another row, has its own part and stays hidden.
    app.SetDrawVisible(TRUE, At(2));
    EXPECT_FALSE(app.IsDrawVisible(At(0)));
    EXPECT_TRUE(app.IsDrawVisible(At(1)));
    EXPECT_EQ(CRect(0, 30, 200, 50), app.GetDrawRect(At(1)));
    EXPECT_EQ(CRect(0, 30, 200, 50), app.GetVisibleRect(TRUE));
    EXPECT_TRUE(app.PtInDrawRect(CPoint(150, 40)));
    EXPECT_FALSE(app.PtInDrawRect(CPoint(650, 10))) << "Monday's part is hidden";

    app.SetDrawVisible(TRUE, At(0));
    // TRUE asks for the first visible part and FALSE for the last. Until Monday was shown, the
    // part of Tuesday and Wednesday was the first visible one.
    EXPECT_EQ(Cell(6, 0), app.GetVisibleRect(TRUE));
    EXPECT_EQ(CRect(0, 30, 200, 50), app.GetVisibleRect(FALSE));
    // A date outside the parts reads the single rectangle.
    EXPECT_TRUE(app.GetDrawRect(At(4)).IsRectEmpty());
}

TEST(PlannerDrawing, HitCodesOfPartsAndOfTheSingleRectangle)
{
    // A long appointment in one row: horizontal, its start edge at the edit rectangle's left.
    CUIXAppointment app;
    app.SetInterval(At(0, 10), At(2, 15));
    app.ResetDraw();
    // The three cells merge into one part (0, 0, 300, 20), so making Monday visible shows the
    // whole of it. Hidden parts cannot be hit.
    for (int i = 0; i < 3; i++)
        app.SetDrawRect(Cell(i, 0), At(i));
    app.SetDrawVisible(TRUE, At(0));
    CUIXAppointmentDrawStructEx* pPart = app.GetDrawParts().GetPart(0);
    // Set after the layout, since the part does not exist before it. The start edge takes the five
    // pixels from 5 to 9, 10 to 29 lies before the text, and x = 300 is already outside because a
    // rectangle's right side is exclusive.
    pPart->SetEditRect(CRect(5, 0, 300, 20));
    pPart->SetTextRect(CRect(30, 0, 290, 20));

    // A timed night across midnight in a week row: vertical, 8 pixels high, so that its edges overlap.
    CUIXAppointment night;
    night.SetInterval(At(0, 22), At(1, 2));
    night.ResetDraw();
    // The two cells merge into (0, 100, 200, 108), which both starts and finishes the appointment.
    // At y = 104 the top edge, 100 to 104, meets the bottom edge, and the two kinds of rectangle
    // settle this differently.
    night.SetDrawRect(CRect(0, 100, 100, 108), At(0));
    night.SetDrawRect(CRect(100, 100, 200, 108), At(1));
    night.SetDrawVisible(TRUE, At(0));

    // The same in one day, with its single rectangle.
    CUIXAppointment single;
    single.SetInterval(At(0, 9), At(0, 10));
    single.ResetDraw();
    single.SetDrawRect(CRect(0, 100, 100, 108), At(0));
    single.SetDrawVisible(TRUE);

    // A vertical part that starts at its top.
    CUIXAppointment tall;
    tall.SetInterval(At(0, 22), At(1, 2));
    tall.ResetDraw();
    // The tops differ, 200 and 0, so these remain two parts. Only the first has a top edge to drag
    // and only the second a bottom edge, and each part has to be made visible by its own date.
    tall.SetDrawRect(CRect(0, 200, 100, 300), At(0));
    tall.SetDrawRect(CRect(100, 0, 200, 50), At(1));
    tall.SetDrawVisible(TRUE, At(0));
    tall.SetDrawVisible(TRUE, At(1));

    const struct
    {
        const char* pszWhat;
        const CUIXAppointment* pApp;
        CPoint point;
        int nCode;
    } cases[] = {
        {"left of the start edge", &app, CPoint(4, 10), CUIXAppointment::HIT_BODY_BEFORE_TEXT},
        {"start edge", &app, CPoint(5, 10), CUIXAppointment::HIT_START},
        {"start edge, last pixel", &app, CPoint(9, 10), CUIXAppointment::HIT_START},
        {"before the text", &app, CPoint(10, 10), CUIXAppointment::HIT_BODY_BEFORE_TEXT},
        {"body", &app, CPoint(150, 10), CUIXAppointment::HIT_BODY},
        {"finish edge", &app, CPoint(296, 10), CUIXAppointment::HIT_FINISH},
        {"right edge", &app, CPoint(299, 10), CUIXAppointment::HIT_FINISH},
        {"outside", &app, CPoint(300, 10), CUIXAppointment::HIT_NONE},
        {"top + 4 of a part that starts there", &tall, CPoint(50, 204), CUIXAppointment::HIT_TOP},
        {"top + 5", &tall, CPoint(50, 205), CUIXAppointment::HIT_BODY},
        {"bottom of a part that does not finish there", &tall, CPoint(50, 299), CUIXAppointment::HIT_BODY},
        {"bottom of the finishing part", &tall, CPoint(150, 49), CUIXAppointment::HIT_BOTTOM},
        {"top of the finishing part", &tall, CPoint(150, 0), CUIXAppointment::HIT_BODY},
        {"overlapping edges of a part: the finish wins", &night, CPoint(50, 104), CUIXAppointment::HIT_BOTTOM},
        {"overlapping edges of the single rectangle: the start wins", &single, CPoint(50, 104),
         CUIXAppointment::HIT_TOP},
        {"the single rectangle's bottom", &single, CPoint(50, 107), CUIXAppointment::HIT_BOTTOM},
        {"outside the single rectangle", &single, CPoint(50, 108), CUIXAppointment::HIT_NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.nCode, c.pApp->HitTest(c.point)) << c.pszWhat;

    // The same point gave HIT_TOP while the rectangle was visible, so visibility alone makes the
    // difference.
    single.SetDrawVisible(FALSE);
    EXPECT_EQ(CUIXAppointment::HIT_NONE, single.HitTest(CPoint(50, 104)));
}

TEST(PlannerDrawing, PaintingCallsTheViewForEachShownPartInOrder)
{
    CUIXAppointment app;
    app.SetInterval(At(0, 10), At(9, 15));
    app.ResetDraw();
    // Days 0, 1 and 8 sit in three rows and make three parts. The appointment finishes on day 9,
    // which is not laid out, so no part gets the finish border.
    app.SetDrawRect(Cell(6, 0), At(0));
    app.SetDrawRect(Cell(0, 1), At(1));
    app.SetDrawRect(Cell(0, 2), At(8));
    app.SetDrawVisible(TRUE, At(0));
    app.SetDrawVisible(TRUE, At(8));
    MemoryDC dc;
    RecordingView view;

    app.OnDrawAll(&dc, &view);
    ASSERT_EQ(2u, view.calls.size());
    EXPECT_EQ(Cell(6, 0), view.calls[0].rect);
    EXPECT_EQ(1, view.calls[0].nBorder);
    EXPECT_EQ(Cell(0, 2), view.calls[1].rect);
    EXPECT_EQ(0, view.calls[1].nBorder) << "neither starts nor finishes there";
    EXPECT_EQ(&app, view.calls[1].pApp);
    // The flag was set by the view's DrawAppointment during painting. The part of day 1 is hidden,
    // was never handed to the view and so keeps its unset flag.
    EXPECT_TRUE(app.IsTextTruncated(At(8)));
    EXPECT_FALSE(app.IsTextTruncated(At(1)));
    EXPECT_EQ(CRect(10, 62, 90, 78), app.GetTextRect(At(8)));

    view.calls.clear();
    app.OnDraw(&dc, &view, At(1));
    EXPECT_TRUE(view.calls.empty()) << "a hidden part is not painted";
    app.OnDraw(&dc, &view, At(0));
    ASSERT_EQ(1u, view.calls.size());
    EXPECT_EQ(Cell(6, 0), view.calls[0].rect);
    // The calls were not cleared after the previous OnDraw: its one call plus the two shown parts
    // make three.
    app.OnDraw(&dc, &view, COleDateTime());
    EXPECT_EQ(3u, view.calls.size()) << "without a date, every shown part";

    // The in-place edit opens over the part clicked.
    EXPECT_TRUE(app.PtInTextRect(CPoint(50, 70)));
    // Copies the edit rectangle of the shown part under the point into the single one, which
    // GetEditRect returns when no date is given. The point (50, 40) below falls in the hidden part
    // of day 1, so the earlier rectangle remains.
    app.UpdateEditRect(CPoint(50, 70));
    EXPECT_EQ(CRect(10, 62, 90, 78), app.GetEditRect());
    app.UpdateEditRect(CPoint(50, 40));
    EXPECT_EQ(CRect(10, 62, 90, 78), app.GetEditRect()) << "a hidden part changes nothing";

    view.calls.clear();
    // A CDC that was never created has no handle. This, a NULL device context and a NULL view must
    // each end the painting before the view is called.
    CDC noHandle;
    app.OnDrawAll(&noHandle, &view);
    app.OnDrawAll(NULL, &view);
    app.OnDraw(&dc, NULL, At(0));
    EXPECT_TRUE(view.calls.empty());
}

TEST(PlannerDrawing, TheSingleRectangleIsPaintedThroughATemporaryPart)
{
    CUIXAppointment app;
    app.SetInterval(At(0, 9), At(0, 10));
    app.ResetDraw();
    MemoryDC dc;
    RecordingView view;
    app.SetDrawRect(CRect(0, 0, 100, 40), At(0));
    app.OnDraw(&dc, &view, At(0));
    EXPECT_TRUE(view.calls.empty()) << "reset leaves the single rectangle hidden";

    // Without parts, visibility is set without a date. The border is 3 since the appointment
    // starts and finishes in this one rectangle, and what the view writes during painting must be
    // carried back to the appointment, where the getters below read it.
    app.SetDrawVisible(TRUE);
    app.OnDraw(&dc, &view, At(0));
    ASSERT_EQ(1u, view.calls.size());
    EXPECT_EQ(CRect(0, 0, 100, 40), view.calls[0].rect);
    EXPECT_EQ(3, view.calls[0].nBorder);
    EXPECT_TRUE(app.IsTextTruncated());
    EXPECT_EQ(CRect(10, 2, 90, 38), app.GetTextRect());
    EXPECT_EQ(CRect(10, 2, 90, 38), app.GetEditRect(At(0)));
    EXPECT_TRUE(app.PtInTextRect(CPoint(50, 20)));
    // Inside the painted rectangle but left of the text, which begins at x = 10.
    EXPECT_FALSE(app.PtInTextRect(CPoint(5, 20)));
}

TEST(PlannerDrawing, PrintingCallsThePrintoutForEachShownPart)
{
    CUIXAppointment app;
    app.SetInterval(At(0, 10), At(2, 15));
    MemoryDC dc;
    RecordingPrint printout;
    app.ResetPrint();
    app.SetPrintRect(Cell(6, 0), At(0));
    app.SetPrintRect(Cell(0, 1), At(1));
    // Only Tuesday's part is shown, so Monday's is laid out but not printed. OnPrint takes no
    // view; it needs the printout set beforehand and does nothing without it.
    app.SetPrintVisible(TRUE, At(1));
    app.OnPrint(&dc);
    EXPECT_TRUE(printout.calls.empty()) << "no printout set";
    app.SetPrintout(&printout);
    app.OnPrint(&dc);
    ASSERT_EQ(1u, printout.calls.size());
    EXPECT_EQ(CRect(0, 30, 100, 50), printout.calls[0].rect);
    EXPECT_EQ(0, printout.calls[0].nBorder) << "Wednesday, where it finishes, was not laid out";
    EXPECT_TRUE(app.IsPrintVisible(At(1)));
    EXPECT_FALSE(app.IsPrintVisible(At(0)));
    EXPECT_EQ(Cell(6, 0), app.GetPrintRect(At(0)));
    EXPECT_TRUE(app.GetDrawParts().IsEmpty()) << "printing leaves the view parts alone";

    CUIXAppointment single;
    single.SetInterval(At(0, 9), At(0, 10));
    // Shares the printout with the first appointment, so its call list already holds one entry and
    // the counts below continue from there.
    single.SetPrintout(&printout);
    single.ResetPrint();
    single.SetPrintRect(CRect(0, 0, 80, 30), At(0));
    single.OnPrint(&dc);
    EXPECT_EQ(1u, printout.calls.size()) << "the print rectangle is hidden after a reset";
    single.SetPrintVisible(TRUE);
    single.OnPrint(&dc);
    ASSERT_EQ(2u, printout.calls.size());
    EXPECT_EQ(CRect(0, 0, 80, 30), printout.calls[1].rect);
    EXPECT_EQ(3, printout.calls[1].nBorder);
}

TEST(PlannerDrawing, ToolTipAreasKeepOffTheResizeEdges)
{
    CUIXAppointment app;
    app.SetInterval(At(0, 9), At(0, 10));
    CRect rect(0, 0, 100, 40);
    app.AdjustToolTipRect(rect, FALSE);
    EXPECT_EQ(CRect(0, 0, 100, 40), rect);
    // The rectangle is changed in place. An appointment within one day is resized at top and
    // bottom, so 4 pixels come off there: 0 becomes 4 and 40 becomes 36.
    app.AdjustToolTipRect(rect, TRUE);
    EXPECT_EQ(CRect(0, 4, 100, 36), rect);
    app.SetInterval(At(0, 9), At(1, 10));
    // Over 25 hours the resize edges are at the left and right, so only the sides shrink, to 4 and
    // 96. The top and bottom still carry the values from the previous call.
    app.AdjustToolTipRect(rect, TRUE);
    EXPECT_EQ(CRect(4, 4, 96, 36), rect);
}

} // namespace planner_drawing_test
