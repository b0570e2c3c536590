// The planner's view base, through the real views of a planner window: the selection, cells and points, the row
// height, the scroll bars, the caption format and the view font.
#include "UIXPlannerClockIcons.h"
#include "UIXPlannerDates.h"
#include "planner_ctrl_testing.h"

#include <algorithm>

// The file's own names, apart from those of the sources compiled beside it.
namespace planner_view_test {

namespace {

// 3 to 5 June 2024, Monday to Wednesday.
const COleDateTime kMon = Day(2024, 6, 3);
// Both dates carry no time, so the interval's last moment is kWed plus the end-of-day span, which
// the selection test adds itself.
const COleDateTime kWed = Day(2024, 6, 5);

class PlannerView : public PlannerFixture
{
protected:
    void ShowThreeDays()
    {
        // The tests that call this read Day() and count on three columns, so type and duration are
        // checked here. A failed ASSERT ends only this helper; the calling test runs on.
        planner->SetDateInterval(kMon, kWed);
        ASSERT_EQ(0, planner->GetType());
        ASSERT_EQ(3, planner->GetCurrentView()->GetViewDuration());
    }
};

// Clock icons of a size the test chooses.
class SizedClockIcons : public CUIXPlannerClockIcons
{
    DECLARE_DYNCREATE(SizedClockIcons)
public:
    CSize GetIconSize() override { return size; }
    // Static because CreateClockIcons is handed the runtime class, not an object: the test has no
    // instance to set, so it writes the size here before the icons are created.
    static CSize size;
};
IMPLEMENT_DYNCREATE(SizedClockIcons, CUIXPlannerClockIcons)
CSize SizedClockIcons::size;

// Measures the font's cell height on a screen DC. The old font goes back before the DC is
// released, so hFont isn't left selected.
int TextHeight(HFONT hFont)
{
    CClientDC dc(NULL);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hFont);
    TEXTMETRIC tm = {};
    ::GetTextMetrics(dc.GetSafeHdc(), &tm);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    return tm.tmHeight;
}

} // namespace

// Each end is clamped to 3 to 5 June on its own and the order is kept: 9 June to 1 June comes back
// as 5 June 23:59:59 to 3 June 0:00, still reversed. An end at 12:00 becomes 12:59:59 when it is
// the later one, whichever argument it came in.
TEST_F(PlannerView, SelectionEndsAreClampedApartAndKeepTheirOrder)
{
    ShowThreeDays();
    CUIXPlannerView* pView = planner->GetCurrentView();
    const COleDateTime kLast = kWed + UIXEndOfDaySpan();
    struct Case
    {
        COleDateTime start, end, selStart, selEnd;
    } cases[] = {
        // The day view puts the later end at its hour slot's end.
        {Day(2024, 6, 4, 10), Day(2024, 6, 4, 12), Day(2024, 6, 4, 10), Day(2024, 6, 4, 12, 59, 59)},
        {Day(2024, 6, 4, 12), Day(2024, 6, 3, 8), Day(2024, 6, 4, 12, 59, 59), Day(2024, 6, 3, 8)},
        {Day(2024, 6, 1), Day(2024, 6, 4, 12), kMon, Day(2024, 6, 4, 12, 59, 59)},
        {Day(2024, 6, 9), Day(2024, 6, 1), kLast, kMon},
        {Day(2024, 6, 4), Day(2024, 6, 7), Day(2024, 6, 4), kLast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.start) + " " + Text(c.end));
        pView->SetSelection(c.start, c.end, TRUE);
        EXPECT_EQ(Text(c.selStart), Text(planner->GetSelectionStart()));
        EXPECT_EQ(Text(c.selEnd), Text(planner->GetSelectionEnd()));
    }
    // A reversed selection still tests the ordered range.
    pView->SetSelection(Day(2024, 6, 4, 12), Day(2024, 6, 3, 8), FALSE);
    // The ordered range is 3 June 8:00 to 4 June 12:59:59, so midnight of 4 June is inside, while
    // 13:00 is one second late and 7:00 on 3 June an hour early.
    EXPECT_TRUE(pView->IsDateInSelection(Day(2024, 6, 4)));
    EXPECT_FALSE(pView->IsDateInSelection(Day(2024, 6, 4, 13)));
    EXPECT_FALSE(pView->IsDateInSelection(Day(2024, 6, 3, 7)));
}

// Neighbouring cells share a border column: x0 + 100 is in cells 1 and 2 and answers Monday, x0 +
// 101 answers Tuesday. The right and bottom lines count as inside, which CRect::PtInRect would not
// allow; one pixel further the answer is a default COleDateTime.
TEST_F(PlannerView, CellBordersBelongToTheCellAndTheEarlierCellWins)
{
    ShowThreeDays();
    const CRect view = planner->Day()->m_rectView;
    ASSERT_EQ(3, planner->Day()->m_arDayRects.GetSize());
    const int x0 = view.left;
    struct Case
    {
        CPoint point;
        COleDateTime date;
    } cases[] = {
        {CPoint(x0 + 50, view.top + 10), kMon},
        {CPoint(x0 + 100, view.top + 10), kMon},   // the border of days 1 and 2
        {CPoint(x0 + 101, view.top + 10), Day(2024, 6, 4)},
        {CPoint(x0 + 300, view.top + 10), kWed},   // the last cell's right line
        {CPoint(x0 + 150, view.bottom), Day(2024, 6, 4)},
        {CPoint(x0 + 301, view.top + 10), COleDateTime()},
        {CPoint(x0 + 150, view.bottom + 1), COleDateTime()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        // The base's rule, which the day view replaces with its own columns.
        EXPECT_EQ(Text(c.date), Text(planner->GetCurrentView()->CUIXPlannerView::GetDateFromPoint(c.point)));
    }
    CUIXPlannerView* pView = planner->GetCurrentView();
    EXPECT_EQ(CRect(x0 + 100, view.top, x0 + 200, view.bottom),
              pView->CUIXPlannerView::GetRectFromDate(Day(2024, 6, 4, 15)));
    // Dates just outside the interval, an hour before its first midnight and the midnight after
    // its last day, answer a null rectangle.
    EXPECT_TRUE(pView->GetRectFromDate(Day(2024, 6, 2, 23)).IsRectNull());
    EXPECT_TRUE(pView->GetRectFromDate(Day(2024, 6, 6)).IsRectNull());
}

TEST_F(PlannerView, RowHeightIsTheTallestOfTextClockAndImage)
{
    const CSize image = CUIXPlannerManagerCtrl::GetAppointmentImageSize();
    ASSERT_EQ(16, image.cy);
    struct Case
    {
        int fontHeight;
        int clock;
    } cases[] = {{8, 0}, {8, 30}, {40, 0}, {40, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fontHeight << " " << c.clock);
        SizedClockIcons::size = CSize(c.clock, c.clock);
        planner->CreateClockIcons(RUNTIME_CLASS(SizedClockIcons));
        CFont font;
        font.CreateFont(-c.fontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, _T("Tahoma"));
        planner->SendMessage(WM_SETFONT, (WPARAM)font.GetSafeHandle());
        const int nText = TextHeight((HFONT)font.GetSafeHandle()) + 4;
        // The tallest share wins: text + 4, clock + 2 or image + 2. With a clock of 30 the clock's
        // share is 32 against the image's 18; with a clock of 0 it is 2 and drops out.
        EXPECT_EQ(std::max(nText, std::max(c.clock + 2, (int)image.cy + 2)), planner->GetCurrentView()->GetRowHeight());
        // The planner is taken off the font before this round's CFont is destroyed, because the
        // view holds the sender's handle and not a copy.
        planner->SendMessage(WM_SETFONT, 0);
    }
}

// The header bar needs three things at once: scroll bars on, its own option on and the day view.
// The month view, type 3, leaves it hidden though both options are on.
TEST_F(PlannerView, ScrollBarsFollowTheOptionsAndTheHeader)
{
    const int w = ::GetSystemMetrics(SM_CXHSCROLL);
    struct Case
    {
        int type;
        BOOL bars, headerBar;
        BOOL bar1Shown, bar2Shown;
    } cases[] = {
        {0, TRUE, TRUE, TRUE, TRUE},
        {0, TRUE, FALSE, TRUE, FALSE},
        {0, FALSE, TRUE, FALSE, FALSE},
        {3, TRUE, TRUE, TRUE, FALSE},
    };
    planner->Day()->headerHeight = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << c.bars << c.headerBar);
        planner->SetType(c.type);
        planner->SetScrollBar(c.bars);
        planner->SetHeaderScrollBar(c.headerBar);
        planner->AdjustLayout(FALSE);
        CWnd* pBar1 = planner->GetScrollBarCtrl(SB_VERT);
        CWnd* pBar2 = planner->GetHeaderScrollBarCtrl(SB_VERT);
        ASSERT_TRUE(pBar1 != NULL && pBar2 != NULL);
        // The style bit is read rather than IsWindowVisible, whose answer also depends on the
        // parent windows.
        EXPECT_EQ(c.bar1Shown, (pBar1->GetStyle() & WS_VISIBLE) != 0);
        EXPECT_EQ(c.bar2Shown, (pBar2->GetStyle() & WS_VISIBLE) != 0);
        EXPECT_EQ(c.bars ? 600 - w : 600, planner->GetViewRect().right);
        CRect rect1, rect2;
        pBar1->GetWindowRect(rect1);
        planner->ScreenToClient(rect1);
        pBar2->GetWindowRect(rect2);
        planner->ScreenToClient(rect2);
        if (c.bar2Shown) {
            // Beside the day view's captions, all-day area and the recording view's 50 pixels more.
            const int nHeader = planner->Day()->m_rectView.top;
            EXPECT_LE(50, nHeader);
            // Shown together, the bars stack in one strip at the right: the header bar down to the
            // top of the rows, the main bar from there to 400.
            EXPECT_EQ(CRect(600 - w, 0, 600, nHeader), rect2);
            EXPECT_EQ(CRect(600 - w, nHeader, 600, 400), rect1);
        } else if (c.bar1Shown) {
            EXPECT_EQ(CRect(600 - w, 0, 600, 400), rect1);
        }
        planner->SetType(0);
    }
}

// Puts the cell width where the long day name just fits. If the widest name were 60 pixels, 66
// would do for dddd without flag 0x800; with it the text counts as 60 * 10 / 6 = 100, so 66 falls
// back to ddd and 106 is needed. A cell of 1 pixel still answers ddd.
TEST_F(PlannerView, WideCaptionsCountTenSixthsAndTheLastFormatNeedsNoRoom)
{
    planner->SetType(3);
    RecordingView<CUIXPlannerViewMonth>* pMonth = planner->Month();
    CClientDC dc(planner.get());
    HGDIOBJ hOld = dc.SelectObject(CFont::FromHandle(pMonth->GetFontHandle(TRUE)));
    int nWidest = 0;
    for (int i = 0; i < pMonth->GetViewDuration(); i++) {
        const CString strDay = CUIXPlannerView::FormatDate(UIXAddDays(pMonth->GetDateStart(), i), _T("dddd"));
        nWidest = std::max(nWidest, (int)dc.GetTextExtent(strDay).cx);
    }
    dc.SelectObject(hOld);
    struct Case
    {
        DWORD flags;
        int cellWidth;
        const wchar_t* format;
    } cases[] = {
        {0, nWidest + 6, L"dddd"},
        {0x800, nWidest + 6, L"ddd"},
        {0x800, nWidest * 10 / 6 + 6, L"dddd"},
        {0, 1, L"ddd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " " << c.cellWidth);
        planner->SetDrawFlags(c.flags);
        pMonth->cellWidth = c.cellWidth;
        planner->AdjustLayout(FALSE);
        EXPECT_STREQ(c.format, pMonth->GetCaptionFormat().GetString());
    }
}

// SetFont answers the font set before: NULL the first time, hFont the second. Setting the same
// handle again must not raise the layout count.
TEST_F(PlannerView, TheSameFontLaysOutOnceAndStaysItsSenders)
{
    CFont font;
    font.CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, _T("Tahoma"));
    const HFONT hFont = (HFONT)font.GetSafeHandle();
    RecordingView<CUIXPlannerViewDay>* pDay = planner->Day();
    const int nBefore = pDay->layouts;
    EXPECT_EQ(NULL, pDay->SetFont(hFont));
    EXPECT_EQ(nBefore + 1, pDay->layouts);
    EXPECT_EQ(hFont, pDay->SetFont(hFont));
    EXPECT_EQ(nBefore + 1, pDay->layouts);
    EXPECT_EQ(hFont, pDay->GetFontHandle(FALSE));
    LOGFONT lf = {};
    ::GetObject(pDay->GetFontHandle(TRUE), sizeof(lf), &lf);
    EXPECT_EQ(hFont, pDay->GetFontHandle(TRUE)) << "bold only with draw flag 0x400";
    ::GetObject(pDay->GetVerticalFont(), sizeof(lf), &lf);
    // Angles are in tenths of a degree, so 900 is text turned by 90 degrees.
    EXPECT_EQ(900, lf.lfEscapement);
    EXPECT_EQ(900, lf.lfOrientation);
    planner->SetDrawFlags(0x400);
    ::GetObject(pDay->GetFontHandle(TRUE), sizeof(lf), &lf);
    EXPECT_EQ(FW_BOLD, lf.lfWeight);
    EXPECT_EQ(-20, lf.lfHeight);

    // The view goes with the planner; the font stays its sender's.
    planner.reset();
    // GetObject returns the number of bytes it wrote, and 0 for a deleted handle, so a full
    // LOGFONT shows that the planner's destruction left the font alive.
    EXPECT_EQ((int)sizeof(LOGFONT), ::GetObject(hFont, sizeof(lf), &lf));
}

} // namespace planner_view_test
