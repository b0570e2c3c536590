// The day view's keys and its whole-day selection from the caption row, in a real planner window.
#include "planner_input_testing.h"

namespace {

class PlannerDayKeys : public InputFixture
{
protected:
    // dtLast is inclusive, so June 3 to June 5 shows three days. The paint comes after the scale
    // and interval are set, because callers go on to read the drawn view, such as its day
    // rectangles.
    DayProbe* Show(const COleDateTime& dtFirst, const COleDateTime& dtLast, int nScale)
    {
        planner->SetTimeScale(nScale);
        planner->SetDateInterval(dtFirst, dtLast, FALSE);
        PaintNow();
        return planner->Day();
    }
};

} // namespace

TEST_F(PlannerDayKeys, KeysMoveTheSelectionBySlots)
{
    struct Case
    {
        const char* name;
        // Scale 1 gives half-hour slots and scale 0 one-hour slots. Three shifted downs at scale 0
        // therefore stretch the 10:00 slot to 13:59:59, four slots in total.
        int days, scale, scroll;
        COleDateTime selection;
        std::vector<UINT> keys;
        BOOL shift;
        const char* expected;
        // The first day shown after the keys. Left from June 3 moves it to June 2 in the one-day
        // and the three-day view alike, while right to June 4 stays inside three days and leaves
        // it alone.
        COleDateTime first;
    } cases[] = {
        {"home", 1, 1, 10, Day(2024, 6, 3, 14), {VK_HOME}, FALSE, "2024-06-03 09:00:00 - 2024-06-03 09:29:59",
         Day(2024, 6, 3)},
        {"end", 1, 1, 10, Day(2024, 6, 3, 14), {VK_END}, FALSE, "2024-06-03 17:30:00 - 2024-06-03 17:59:59",
         Day(2024, 6, 3)},
        {"page up at the top", 1, 1, 0, Day(2024, 6, 3, 5), {VK_PRIOR}, FALSE,
         "2024-06-03 00:00:00 - 2024-06-03 00:29:59", Day(2024, 6, 3)},
        {"shift down thrice", 1, 0, 8, Day(2024, 6, 3, 10), {VK_DOWN, VK_DOWN, VK_DOWN}, TRUE,
         "2024-06-03 10:00:00 - 2024-06-03 13:59:59", Day(2024, 6, 3)},
        {"left leaves the day", 1, 1, 10, Day(2024, 6, 3, 10), {VK_LEFT}, FALSE,
         "2024-06-02 10:00:00 - 2024-06-02 10:29:59", Day(2024, 6, 2)},
        {"left slides three days", 3, 1, 10, Day(2024, 6, 3, 10), {VK_LEFT}, FALSE,
         "2024-06-02 10:00:00 - 2024-06-02 10:29:59", Day(2024, 6, 2)},
        {"right within three days", 3, 1, 10, Day(2024, 6, 3, 10), {VK_RIGHT}, FALSE,
         "2024-06-04 10:00:00 - 2024-06-04 10:29:59", Day(2024, 6, 3)},
        {"up at the first hour", 1, 1, 0, Day(2024, 6, 3, 0), {VK_UP}, FALSE,
         "2024-06-03 00:00:00 - 2024-06-03 00:29:59", Day(2024, 6, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DayProbe* pView = Show(Day(2024, 6, 3), Day(2024, 6, 2 + c.days), c.scale);
        pView->OnVScroll(SB_THUMBPOSITION, c.scroll, NULL);
        // Start and finish are the same moment, yet the selection covers a whole slot, which ends
        // one second before the next one begins.
        pView->SetSelection(c.selection, c.selection, FALSE);
        for (UINT nKey : c.keys)
            Key(nKey, c.shift);
        EXPECT_EQ(c.expected, SelectionText());
        EXPECT_EQ(c.first, planner->GetDateStart());
        EXPECT_EQ(c.days, pView->GetViewDuration());
    }
}

TEST_F(PlannerDayKeys, LeavingTheDayRequeries)
{
    // This lies on June 2, the day before the shown interval, so it is counted only once the left
    // key has moved the view and the appointments have been queried again.
    Add(Day(2024, 6, 2, 9), Day(2024, 6, 2, 10));
    Show(Day(2024, 6, 3), Day(2024, 6, 3), 1);
    EXPECT_EQ(0, planner->GetQueryAppointmentsCount());
    Key(VK_LEFT);
    EXPECT_EQ(1, planner->GetQueryAppointmentsCount());
}

TEST_F(PlannerDayKeys, CaptionClicksSelectWholeDays)
{
    DayProbe* pView = Show(Day(2024, 6, 3), Day(2024, 6, 5), 1);
    // Aims at the middle of the day's column and halfway down the header, which puts the click in
    // the caption row rather than in the slots.
    auto caption = [&](int nDay) {
        return CPoint(pView->m_arDayRects[nDay].CenterPoint().x, pView->GetHeaderHeight() / 2);
    };
    ASSERT_EQ(3, planner->HitTest(caption(1)));
    Click(caption(1));
    EXPECT_EQ("2024-06-04 00:00:00 - 2024-06-04 23:59:59", SelectionText());
    EXPECT_EQ(Day(2024, 6, 4), planner->GetDate());
    EXPECT_EQ(0, pView->m_arDaySelected[0]);
    EXPECT_EQ(1, pView->m_arDaySelected[1]);
    EXPECT_EQ(0, pView->m_arDaySelected[2]);

    Click(caption(2), TRUE);
    EXPECT_EQ("2024-06-04 00:00:00 - 2024-06-05 23:59:59", SelectionText());
    // A plain click moves the anchor to June 3; otherwise the extending click that follows would
    // still start from June 4.
    Click(caption(0));
    Click(caption(2), TRUE);
    EXPECT_EQ("2024-06-03 00:00:00 - 2024-06-05 23:59:59", SelectionText());
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(1, pView->m_arDaySelected[i]) << i;
    // Backwards: from the anchor day's end back to the clicked day.
    Click(caption(2));
    Click(caption(0), TRUE);
    EXPECT_EQ("2024-06-05 23:59:59 - 2024-06-03 00:00:00", SelectionText());
}
