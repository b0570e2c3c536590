// The calendar menu button and its drop-down calendar bar on real toolbars, the torn-off calendar bar, the
// archives of bar and button, and the month picker holding the real capture while the cursor scrolls it.
#include "UIXCalendarBar.h"
#include "UIXCalendarMenuButton.h"
#include "UIXCalendarPopup.h"
#include "UIXMonthPickerWnd.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBar.h"

#include "afx_testing.h"
#include "canvas_testing.h"
#include "controls_testing.h"
#include "dates_testing.h"
#include "toolbars/menus_testing.h"
#include "test_entries.h"

#include <afxpriv.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

// Two fixtures drive the calendar controls as a user would and then read their public state. The
// first puts one date command on two toolbars, opens the drop-down or tears it off, clicks a day
// and checks the buttons, the bar and the messages recorded by the frame. The second holds the
// real mouse button down on a month title, so its tests run with the picker open and must have the
// button released at the end.
static CWinApp s_calendarPopupApp(_T("CalendarPopupTests"));
DECLARE_TEST_APPLICATION(s_calendarPopupApp);

namespace {

const UINT kDateCmd = 4300;

// Notes the messages of interest before handing each one on to the base class, so recording them
// does not change how the frame handles them.
class CCalendarFrame : public CMenuFrame
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == UIXM_CALENDAR_ON_SELCHANGED)
            selectionChanges.push_back((HWND)lParam);
        if (message == WM_SETMESSAGESTRING)
            messageStrings.push_back((UINT)wParam);
        return CMenuFrame::WindowProc(message, wParam, lParam);
    }
    int Count(UINT nCmd) const { return (int)std::count(commands.begin(), commands.end(), nCmd); }

    std::vector<HWND> selectionChanges;
    std::vector<UINT> messageStrings;
};

// Both toolbars carry a button of the same command, so a test can act on one button and see
// whether the date reaches the other.
class CalendarButtonTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The drop-down shows at once, without the opening animation.
        savedAnimation = CUIXPopupMenu::AnimationType;
        // The setting is static and outlives the fixture, which is why TearDown puts the saved
        // value back.
        CUIXPopupMenu::AnimationType = 0;
        frame = std::make_unique<CCalendarFrame>();
        for (int i = 0; i < 2; i++) {
            ASSERT_TRUE(bars[i].Create(frame.get(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 101 + i));
            CUIXCalendarMenuButton button(kDateCmd, -1, _T("Date"));
            button.ShowText = TRUE;
            // The toolbar keeps its own copy, as the local button ends with each pass. Tests must
            // go through Button(i) to reach the live one.
            bars[i].InsertButtonCopy(button);
            bars[i].SetWindowPos(NULL, 0, 40 * i, 300, 40, SWP_NOZORDER | SWP_NOACTIVATE);
            bars[i].AdjustLocations();
        }
        frame->ShowWindow(SW_SHOW);
        frame->SetForegroundWindow();
        Pump(30);
    }
    void TearDown() override
    {
        // Popups go first, while the toolbar buttons they were opened from still exist; then the
        // bars, then the frame that is their parent.
        CloseAllPopups();
        for (CUIXToolBar& bar : bars)
            bar.DestroyWindow();
        frame->DestroyWindow();
        // An MFC frame window deletes itself in PostNcDestroy, so the unique_ptr has to let go of
        // the pointer without a second delete.
        frame.release();
        CUIXPopupMenu::AnimationType = savedAnimation;
        RealMouseAt(CPoint(5, 5));
    }
    // The cast is unchecked and relies on SetUp having put a calendar button at index 0 of each
    // bar.
    CUIXCalendarMenuButton* Button(int i) { return (CUIXCalendarMenuButton*)bars[i].GetButton(0); }
    // Returns null if no menu opened or it is of another class, so callers assert on the result.
    // The failed click is an EXPECT because a fatal ASSERT cannot be used in a function that
    // returns a value.
    CCalendarPopup* Open(int i)
    {
        CUIXCalendarMenuButton* pButton = Button(i);
        EXPECT_TRUE(pButton->OnClick(&bars[i], FALSE));
        Pump(30);
        return dynamic_cast<CCalendarPopup*>(pButton->PopupMenu);
    }
    // The date must lie in the month on display, as the click goes to the rectangle of its cell;
    // callers use ShowMonth first.
    void ClickDay(CUIXCalendar& calendar, const COleDateTime& date)
    {
        const CPoint pt = DayRect(calendar, date).CenterPoint();
        PostAndPump(&calendar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        PostAndPump(&calendar, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        Pump(30);
    }

    std::unique_ptr<CCalendarFrame> frame;
    CUIXToolBar bars[2];
    int savedAnimation = 0;
};

TEST_F(CalendarButtonTest, ADateChosenInTheDropDownGoesToEveryButtonOfTheCommandOnce)
{
    CCalendarPopup* pPopup = Open(0);
    ASSERT_NE(nullptr, pPopup);
    CUIXCalendarBar& bar = pPopup->calendarBar;
    EXPECT_FALSE(bar.standalone);
    EXPECT_EQ(kDateCmd, bar.commandId);
    // The drop-down's calendar has neither multiple selection nor week numbers.
    EXPECT_FALSE(bar.calendar.multipleSelection);
    EXPECT_FALSE(bar.calendar.showWeekNumbers);
    ShowMonth(bar.calendar, 2026, 3);
    bar.calendar.RedrawWindow();
    SaveWindowPicture(pPopup, _T("calendar_popup"));
    // The click closes the drop-down, so pPopup and bar are not used after it.
    ClickDay(bar.calendar, Day(2026, 3, 12));

    EXPECT_TRUE(frame->selectionChanges.empty());
    // One command for the click, although two buttons share the id.
    EXPECT_EQ(1, frame->Count(kDateCmd));
    EXPECT_EQ(Day(2026, 3, 12), Button(0)->GetDate());
    EXPECT_EQ(Day(2026, 3, 12), Button(1)->GetDate());
    EXPECT_EQ(nullptr, Button(0)->PopupMenu);
    COleDateTime dateRecorded;
    ASSERT_TRUE(CUIXCalendarMenuButton::LookupCommandDate(kDateCmd, dateRecorded));
    EXPECT_EQ(Day(2026, 3, 12), dateRecorded);
}

TEST_F(CalendarButtonTest, ATornOffBarReportsItsChangesAndSendsTheCommandItself)
{
    CCalendarPopup* pPopup = Open(1);
    ASSERT_NE(nullptr, pPopup);
    CUIXToolBar* pTorn = pPopup->CreateTearOffBar(frame.get(), 0xE810, _T("Dates"));
    ASSERT_NE(nullptr, pTorn);
    // The torn-off bar has to outlive the popup it came from; everything below works on it with
    // the popups closed.
    CloseAllPopups();
    CUIXCalendarBar* pBar = DYNAMIC_DOWNCAST(CUIXCalendarBar, pTorn);
    ASSERT_NE(nullptr, pBar);
    EXPECT_TRUE(pBar->standalone);
    EXPECT_EQ(kDateCmd, pBar->commandId);
    EXPECT_EQ((DWORD)CBRS_ALIGN_ANY, pBar->GetEnabledAlignment());
    EXPECT_EQ(_T("Dates"), WindowText(pBar));

    // The button's date, set with notify, shows on the torn-off bar.
    Button(0)->SetDate(Day(2026, 7, 4), TRUE);
    EXPECT_EQ(Day(2026, 7, 4), pBar->calendar.GetDate());
    EXPECT_EQ(Day(2026, 7, 4), Button(1)->GetDate());

    // Starts the count at zero, so that the click alone accounts for the one command expected
    // below.
    frame->commands.clear();
    ShowMonth(pBar->calendar, 2026, 7);
    ClickDay(pBar->calendar, Day(2026, 7, 20));
    EXPECT_EQ(1, frame->Count(kDateCmd));
    ASSERT_FALSE(frame->selectionChanges.empty());
    EXPECT_EQ(pBar->m_hWnd, frame->selectionChanges.back());
    EXPECT_EQ(Day(2026, 7, 20), Button(0)->GetDate());
    EXPECT_EQ(Day(2026, 7, 20), Button(1)->GetDate());

    // Without multiple selection the selection empties, and says so.
    frame->selectionChanges.clear();
    // The second argument names the style to take off. The click above left 20 July selected, so
    // there is a selection to empty.
    pBar->SetCalendarStyle(0, CUIXCalendarBar::kMultipleSelection);
    EXPECT_TRUE(pBar->calendar.selectedDays.empty());
    EXPECT_FALSE(frame->selectionChanges.empty());

    // The idle prompt for id -1, the command's own prompt otherwise.
    pBar->ShowCommandMessageString((UINT)-1);
    pBar->ShowCommandMessageString(kDateCmd);
    // Also guards the index below: with fewer than two entries the unsigned size() - 2 would wrap
    // around.
    ASSERT_GE(frame->messageStrings.size(), 2u);
    EXPECT_EQ(0xE001u, frame->messageStrings[frame->messageStrings.size() - 2]);
    EXPECT_EQ(kDateCmd, frame->messageStrings.back());
    pBar->DestroyWindow();
    // Destroying the window leaves the C++ object alive, and here the test owns it.
    delete pBar;
}

TEST_F(CalendarButtonTest, NoDropDownInCustomizeModeAndNoTearOffForOtherButtons)
{
    CUIXToolBar::CustomizeMode = TRUE;
    // An EXPECT, so that a failure still reaches the next line; the mode is static and would
    // otherwise stay on for later tests.
    EXPECT_FALSE(Button(0)->OnClick(&bars[0], FALSE));
    CUIXToolBar::CustomizeMode = FALSE;
    EXPECT_EQ(nullptr, Button(0)->PopupMenu);

    CCalendarPopup popup(Day(2026, 1, 1), kDateCmd);
    CUIXToolbarMenuButton other(kDateCmd, NULL, -1, _T("Other"));
    popup.ParentButton = &other;
    EXPECT_EQ(nullptr, popup.CreateTearOffBar(frame.get(), 0xE811, _T("None")));
    // The button is declared after the popup and so is destroyed before it; clearing the pointer
    // keeps the popup from holding a dead one.
    popup.ParentButton = NULL;
}

TEST_F(CalendarButtonTest, ArchivesRestoreBarAndButtonByClassName)
{
    CUIXCalendarBar bar(Day(2026, 2, 2), 777);
    // Storing through a CObject pointer writes the class with the object, which lets the load
    // create the right type without being told it.
    std::vector<BYTE> bytes = StoreArchive([&bar](CArchive& ar) { ar << (CObject*)&bar; });
    CObject* pLoaded = NULL;
    LoadArchive(bytes, [&pLoaded](CArchive& ar) { ar >> pLoaded; });
    ASSERT_NE(nullptr, pLoaded);
    ASSERT_TRUE(pLoaded->IsKindOf(RUNTIME_CLASS(CUIXCalendarBar)));
    EXPECT_FALSE(((CUIXCalendarBar*)pLoaded)->standalone);
    EXPECT_EQ(777u, ((CUIXCalendarBar*)pLoaded)->commandId);
    delete pLoaded;

    // A loaded button takes the date of the live buttons of its command, and keeps its reserved values.
    Button(0)->SetDate(Day(2026, 9, 9), TRUE);
    CUIXCalendarMenuButton stored(kDateCmd, -1, _T("Date"));
    stored.reserved[3] = 42;
    bytes = StoreArchive([&stored](CArchive& ar) { ar << (CObject*)&stored; });
    // Cleared because it still points to the deleted bar; a load that yields nothing then fails
    // the assertion below.
    pLoaded = NULL;
    LoadArchive(bytes, [&pLoaded](CArchive& ar) { ar >> pLoaded; });
    ASSERT_NE(nullptr, pLoaded);
    ASSERT_TRUE(pLoaded->IsKindOf(RUNTIME_CLASS(CUIXCalendarMenuButton)));
    CUIXCalendarMenuButton* pButton = (CUIXCalendarMenuButton*)pLoaded;
    EXPECT_EQ(Day(2026, 9, 9), pButton->GetDate());
    EXPECT_EQ(42, pButton->reserved[3]);
    EXPECT_EQ(-1, pButton->reserved[0]);
    delete pLoaded;

    // Without a live button of the command the construction time stays.
    CUIXCalendarMenuButton lonely(kDateCmd + 1, -1, _T("Lonely"));
    // Taken after the stored button was built and before the loaded one is, so the loaded date
    // should lie close to it; five seconds allow for a slow machine.
    const COleDateTime before = COleDateTime::GetCurrentTime();
    bytes = StoreArchive([&lonely](CArchive& ar) { ar << (CObject*)&lonely; });
    pLoaded = NULL;
    LoadArchive(bytes, [&pLoaded](CArchive& ar) { ar >> pLoaded; });
    ASSERT_NE(nullptr, pLoaded);
    EXPECT_LE(fabs((((CUIXCalendarMenuButton*)pLoaded)->GetDate() - before).GetTotalSeconds()), 5.0);
    delete pLoaded;
}

// The month picker, opened by a real press on a month title and driven by the real cursor.
class MonthPickerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 400, 300), &host, 501));
        // The size comes from the calendar's own measures, which are read once it has been
        // created.
        calendar.SetWindowPos(NULL, 0, 0, calendar.monthWidth + 10, calendar.monthHeight + 3,
                              SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ShowMonth(calendar, 2026, 6);
        host.SetForegroundWindow();
        Pump(30);
    }
    // Two tests end with the picker open and the button down. Cancelling before the release keeps
    // the release from picking a month, and the release itself matters because the real button
    // state outlasts the test.
    void TearDown() override
    {
        if (calendar.monthPickerWnd != NULL)
            ::SendMessage(calendar.monthPickerWnd, WM_CANCELMODE, 0, 0);
        RealMouseButton(MOUSEEVENTF_LEFTUP);
        RealMouseAt(CPoint(5, 5));
    }
    // Returns with the left button still down, since releasing it would close the picker. The
    // pointer is good only until the picker closes, and each call fetches it anew.
    CUIXMonthPickerWnd* Open()
    {
        CRect rectMonth;
        calendar.GetMonthRect(0, rectMonth);
        CPoint pt(rectMonth.CenterPoint().x, rectMonth.top + calendar.rowHeight / 2);
        calendar.ClientToScreen(&pt);
        RealMouseAt(pt);
        RealMouseButton(MOUSEEVENTF_LEFTDOWN);
        if (calendar.monthPickerWnd == NULL)
            return nullptr;
        // FromHandlePermanent gives only the object attached to the window, never a temporary
        // CWnd, which the cast would turn into a false picker.
        picker = (CUIXMonthPickerWnd*)CWnd::FromHandlePermanent(calendar.monthPickerWnd);
        picker->GetWindowRect(rectPicker);
        return picker;
    }
    // One tick of the scroll timer with the cursor at the screen point.
    void Tick(CPoint ptScreen)
    {
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        // Sent, not posted, so the scroll step is done on return. WM_TIMER carries no position, so
        // the cursor has to be in place first.
        picker->SendMessage(WM_TIMER, CUIXMonthPickerWnd::kScrollTimer);
    }

    // Low on the screen, so that the cursor can go far above the picker.
    CDatesHost host{CRect(100, 450, 700, 950)};
    // Declared after the host, so the child calendar is destroyed before its parent.
    CUIXCalendar calendar;
    CUIXMonthPickerWnd* picker = nullptr;
    CRect rectPicker;
};

TEST_F(MonthPickerTest, AReleaseOutsideOrOnTheMiddleRowChangesNothing)
{
    // First released beside the list, then on the middle row it opened with.
    for (int i = 0; i < 2; i++) {
        ASSERT_NE(nullptr, Open());
        EXPECT_EQ(picker, CWnd::GetCapture());
        if (i == 0)
            RealMouseAt(CPoint(rectPicker.right + 40, rectPicker.CenterPoint().y));
        // Row 3 is the middle of the seven rows 0 to 6; -1 means that no row is under the cursor.
        EXPECT_EQ(i == 0 ? -1 : 3, picker->selectedRow);
        RealMouseButton(MOUSEEVENTF_LEFTUP);
        EXPECT_EQ(nullptr, calendar.monthPickerWnd);
        EXPECT_EQ(6, calendar.firstMonth);
        EXPECT_EQ(2026, calendar.firstYear);
    }
}

TEST_F(MonthPickerTest, ScrollingSpeedsUpWithTheDistanceWithinTheCalendarsMonths)
{
    // The limits are set before Open, so they are in place when the picker appears.
    calendar.minDate = Day(2026, 1, 1);
    calendar.maxDate = Day(2026, 12, 31);
    ASSERT_NE(nullptr, Open());
    const int nRow = picker->rowHeight;
    EXPECT_EQ(2026, picker->firstYear);
    EXPECT_EQ(3, picker->firstMonth);
    struct Case { int above; UINT period; int firstMonth; };
    // The cases build on each other, one month per tick: the top row goes from 3 to 2 to 1 and
    // then stays at the minimum, January. The periods match 200 divided by the distance in rows,
    // with 50 as the floor: 200 / 3 gives 66, while 200 / 8 would be 25 and becomes 50.
    const Case cases[] = {
        {nRow, 200, 2}, {2 * nRow, 100, 1}, {3 * nRow, 66, 1}, {8 * nRow, 50, 1}, {20 * nRow, 50, 1}};
    for (const Case& c : cases) {
        Tick(CPoint(rectPicker.CenterPoint().x, rectPicker.top - c.above));
        EXPECT_EQ(c.period, picker->timerPeriod) << c.above;
        EXPECT_EQ(c.firstMonth, picker->firstMonth) << c.above;
        EXPECT_EQ(2026, picker->firstYear);
    }
    // Beside the list the period goes back to 200; below it the top row stops six months before December.
    Tick(CPoint(rectPicker.right + 30, rectPicker.CenterPoint().y));
    EXPECT_EQ(200u, picker->timerPeriod);
    // Five ticks take the top row from 1 to 6, where the seventh row is December; the other five
    // must change nothing.
    for (int i = 0; i < 10; i++)
        Tick(CPoint(rectPicker.CenterPoint().x, rectPicker.bottom + 5 * nRow));
    EXPECT_EQ(6, picker->firstMonth);
    EXPECT_EQ(50u, picker->timerPeriod);
}

TEST_F(MonthPickerTest, RowsAfterTheMaximumAreNotDrawn)
{
    calendar.maxDate = Day(2026, 7, 31);
    ASSERT_NE(nullptr, Open());
    // Top row March 2026: rows 0..4 run to July, rows 5 and 6 lie after the maximum.
    const int nRow = picker->rowHeight;
    // Moves the cursor onto the row and reads one screen pixel near its left edge. A drawn
    // selected row shows the window text colour there, so the picker must be visible on the
    // screen.
    auto rowFilled = [&](int iRow) {
        RealMouseAt(CPoint(rectPicker.CenterPoint().x, rectPicker.top + 1 + iRow * nRow + nRow / 2));
        // Paints what is pending now; otherwise the pixel could still show the state before the
        // move.
        picker->UpdateWindow();
        HDC hScreen = ::GetDC(NULL);
        const COLORREF clr = ::GetPixel(hScreen, rectPicker.left + 3, rectPicker.top + 1 + iRow * nRow + nRow / 2);
        ::ReleaseDC(NULL, hScreen);
        return clr == ::GetSysColor(COLOR_WINDOWTEXT);
    };
    EXPECT_TRUE(rowFilled(2));
    EXPECT_EQ(2, picker->selectedRow);
    EXPECT_FALSE(rowFilled(5));
    // The row is selected all the same; only its drawing is left out.
    EXPECT_EQ(5, picker->selectedRow);
    // Row 4 is July, the last month allowed, and it is drawn again after the cursor was on a row
    // beyond the maximum.
    EXPECT_TRUE(rowFilled(4));
}

} // namespace
