// The date-time picker in a window in front, under Wine: its size from the font, the drop button only with the
// date option, clicks on separators and on an unchecked control, the spin and the wheel, its painting through
// WM_PRINTCLIENT, and the drop-down calendar: where it opens, Escape and focus loss closing it without a date,
// a picked day (keeping the time of day) notified only when the day changed, Today, the wheel going to it, and
// the popup freed. With UIX_SCREENSHOT_DIR set, pictures of the picker and its drop-down are written there.
#include "UIXCalendar.h"
#include "UIXGlobalData.h"

#include "dates_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

// The file's own names, apart from those of the sources compiled beside it.
namespace datetime_picker_test {

static CWinApp s_datetimePickerApp(_T("DateTimePickerTests"));
DECLARE_TEST_APPLICATION(s_datetimePickerApp);

namespace {

const UINT kPickerId = 320;
const UINT kOtherId = 321;
typedef CUIXDateTimeCtrl P;

class DateTimePicker : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(picker.Create(_T(""), WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(20, 20, 300, 44), &host, kPickerId));
        CreateEdit(other, &host, kOtherId, CRect(20, 200, 200, 222));
        picker.SetDate(start);
        host.SetForegroundWindow();
        picker.SetFocus();
        // A drop-down closes when the focus leaves it: start only once the host is in front and the picker has
        // the focus, which on a busy machine may take a while.
        ASSERT_TRUE(PumpUntil([&] {
            if (::GetForegroundWindow() != host.m_hWnd)
                return false;
            if (::GetFocus() != picker.m_hWnd)
                picker.SetFocus();
            return ::GetFocus() == picker.m_hWnd;
        }, 5000));
        Pump();
        host.Clear();
    }
    void TearDown() override
    {
        if (picker.popupCalendar != NULL)
            picker.CloseCalendarPopup(COleDateTime());
        RealMouseAt(CPoint(5, 5));
    }
    void Click(CWnd* pWnd, CPoint point)
    {
        DispatchAsLoop(pWnd->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        DispatchAsLoop(pWnd->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        Pump();
    }
    CUIXCalendar* OpenDropDown()
    {
        Click(&picker, picker.dropButtonRect.CenterPoint());
        EXPECT_NE(nullptr, picker.popupCalendar);
        return picker.popupCalendar;
    }
    CRect WindowRect(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(rect);
        return rect;
    }

    const COleDateTime start = Day(2026, 3, 17, 14, 35, 20);
    CDatesHost host{CRect(100, 100, 600, 500)};
    CUIXDateTimeCtrl picker;
    CUIXEdit other;
};

TEST_F(DateTimePicker, AutoSizeFollowsTheFontAndTheOptions)
{
    picker.ModifyStyle(WS_BORDER, 0, SWP_FRAMECHANGED);
    picker.SetState(P::optionDate | P::optionTime, 0x1FF & ~P::option24HourByLocale);
    CClientDC dc(&picker);
    CFont* pOldFont = dc.SelectObject(CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    const COleDateTime value = picker.value;
    picker.value = picker.sampleDate;
    const int nTextWidth = dc.GetTextExtent(picker.GetDisplayText()).cx;
    picker.value = value;
    dc.SelectObject(pOldFont);
    // As wide as the parts and separators plus 4 pixels, as high as the font plus 8.
    EXPECT_EQ(CSize(nTextWidth + 4, tm.tmHeight + 8), WindowRect(&picker).Size());
    EXPECT_TRUE(picker.dropButtonRect.IsRectEmpty());
    EXPECT_FALSE(picker.spin.IsWindowVisible());
    EXPECT_EQ(2000, picker.sampleDate.GetYear());
    EXPECT_EQ(20, picker.sampleDate.GetDay());

    // The spin and the drop button widen it; the font alone does not lay it out again.
    picker.SetState(P::optionDate | P::optionTime | P::optionSpin | P::optionDropDown, 0x1FF & ~P::option24HourByLocale);
    const int h = tm.tmHeight + 6;
    EXPECT_EQ(nTextWidth + 4 + (h - 4) + (h - 2), WindowRect(&picker).Width());
    EXPECT_FALSE(picker.dropButtonRect.IsRectEmpty());
    EXPECT_TRUE(picker.spin.IsWindowVisible());
    CRect rectSpin = WindowRect(&picker.spin);
    picker.ScreenToClient(rectSpin);
    EXPECT_LE(picker.dropButtonRect.right, rectSpin.left);
    const CSize sizeBefore = WindowRect(&picker).Size();
    CFont bigFont;
    bigFont.CreatePointFont(200, _T("Tahoma"));
    picker.SetFont(&bigFont);
    EXPECT_EQ(sizeBefore, WindowRect(&picker).Size());
    picker.SetAutoResize(TRUE);
    EXPECT_GT(WindowRect(&picker).Height(), sizeBefore.cy);
    picker.SetFont(NULL);
}

TEST_F(DateTimePicker, TheDropButtonNeedsTheDateOption)
{
    picker.SetState(P::optionTime | P::optionDropDown, P::optionDate | P::optionTime | P::optionDropDown);
    EXPECT_TRUE(picker.dropButtonRect.IsRectEmpty());
    picker.SetState(P::optionDate | P::optionDropDown, P::optionDate | P::optionTime | P::optionDropDown);
    EXPECT_FALSE(picker.dropButtonRect.IsRectEmpty());
    picker.SetState(P::optionDate, P::optionDate | P::optionTime | P::optionDropDown);
    EXPECT_TRUE(picker.dropButtonRect.IsRectEmpty());
}

TEST_F(DateTimePicker, ClicksSelectPartsAndTheCheckBox)
{
    // Parts: check box, month, day, year, hour, minute, AM/PM.
    ASSERT_EQ(7, picker.partCount);
    const CRect& rectMonth = picker.partRects[1];
    const CRect& rectDay = picker.partRects[2];
    ASSERT_LT(rectMonth.right, rectDay.left); // a separator between them
    Click(&picker, CPoint(rectMonth.right, rectMonth.CenterPoint().y));
    EXPECT_EQ(P::partDay, picker.currentPartKind);
    EXPECT_EQ(2, picker.currentPartIndex);
    Click(&picker, picker.partRects[5].CenterPoint());
    EXPECT_EQ(P::partMinute, picker.currentPartKind);
    EXPECT_EQ(&picker, CWnd::GetFocus());

    // The check box switches the value off; then only the check box can be selected.
    Click(&picker, picker.checkBoxRect.CenterPoint());
    EXPECT_FALSE(picker.checked);
    EXPECT_EQ(P::partCheckBox, picker.currentPartKind);
    EXPECT_EQ(1, host.Count(kPickerId));
    Click(&picker, rectDay.CenterPoint());
    EXPECT_EQ(P::partCheckBox, picker.currentPartKind);
    EXPECT_FALSE(picker.checked);
    // Nor does the drop button open anything.
    Click(&picker, picker.dropButtonRect.CenterPoint());
    EXPECT_EQ(nullptr, picker.popupCalendar);
    Click(&picker, picker.checkBoxRect.CenterPoint());
    EXPECT_TRUE(picker.checked);
    EXPECT_EQ((DATE)Day(2026, 3, 17, 14, 35), picker.GetDate()); // no seconds without their option
}

TEST_F(DateTimePicker, TheSpinAndTheWheelStepTheCurrentPart)
{
    ASSERT_EQ(P::partMonth, picker.currentPartKind);
    CRect rectSpin;
    picker.spin.GetClientRect(rectSpin);
    Click(&picker.spin, CPoint(rectSpin.CenterPoint().x, rectSpin.top + 2));
    EXPECT_EQ(4, picker.value.GetMonth());
    EXPECT_EQ(&picker, CWnd::GetFocus()); // the spin gives the focus back
    Click(&picker.spin, CPoint(rectSpin.CenterPoint().x, rectSpin.bottom - 2));
    Click(&picker.spin, CPoint(rectSpin.CenterPoint().x, rectSpin.bottom - 2));
    EXPECT_EQ(2, picker.value.GetMonth());
    EXPECT_EQ(3, host.Count(kPickerId));
    // The wheel turned away from the user steps back, towards the user forward.
    EXPECT_TRUE(picker.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0));
    EXPECT_EQ(1, picker.value.GetMonth());
    picker.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)(-3 * WHEEL_DELTA)), 0);
    EXPECT_EQ(4, picker.value.GetMonth());
    EXPECT_EQ(17, picker.value.GetDay());
    EXPECT_EQ(14, picker.value.GetHour());
}

TEST_F(DateTimePicker, TheDropDownOpensBelowWithRightEdgesAligned)
{
    CUIXCalendar* pCalendar = OpenDropDown();
    ASSERT_NE(nullptr, pCalendar);
    const CRect rectPicker = WindowRect(&picker);
    const CRect rectPopup = WindowRect(pCalendar);
    EXPECT_EQ(rectPicker.bottom, rectPopup.top);
    EXPECT_EQ(rectPicker.right, rectPopup.right);
    EXPECT_TRUE(pCalendar->IsWindowVisible());
    EXPECT_EQ(pCalendar, CWnd::GetFocus());
    EXPECT_EQ(Day(2026, 3, 17), pCalendar->GetDate());
    EXPECT_EQ(&picker, (CWnd*)pCalendar->ownerDateTimeCtrl);
    EXPECT_EQ(0, pCalendar->firstDayOfWeek);
    EXPECT_TRUE(pCalendar->showTodayButton);
    EXPECT_TRUE(pCalendar->todayButton.IsWindowVisible());
    EXPECT_TRUE(pCalendar->GetExStyle() & WS_EX_TOPMOST);
    EXPECT_FALSE(picker.dropPressed); // released with the button
    SaveWindowPicture(&host, _T("datetime_dropdown"), CRect(0, 0, 0, 250));

    // Escape closes it without a date; the popup goes and the picker has the focus again.
    const HWND hPopup = pCalendar->m_hWnd;
    PostAndPump(pCalendar, WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, picker.popupCalendar);
    EXPECT_EQ(start, picker.value);
    EXPECT_EQ(0, host.Count(kPickerId));
    EXPECT_EQ(&picker, CWnd::GetFocus());
}

TEST_F(DateTimePicker, TheDropDownStaysInsideTheWorkArea)
{
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    // At the bottom edge the calendar moves up; at the left edge it moves right.
    host.SetWindowPos(NULL, rectWork.left, rectWork.bottom - 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    picker.SetWindowPos(NULL, 0, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // A date alone, narrower than the calendar.
    picker.SetState(P::optionDate | P::optionDropDown | P::optionChecked, 0x1FF);
    ASSERT_LT(WindowRect(&picker).Width(), 120);
    CUIXCalendar* pCalendar = OpenDropDown();
    ASSERT_NE(nullptr, pCalendar);
    const CRect rectPopup = WindowRect(pCalendar);
    EXPECT_EQ(rectWork.bottom, rectPopup.bottom);
    EXPECT_EQ(rectWork.left, rectPopup.left);
    EXPECT_GT(rectPopup.Width(), WindowRect(&picker).Width());
}

TEST_F(DateTimePicker, FocusLeavingTheDropDownClosesItWithoutADate)
{
    CUIXCalendar* pCalendar = OpenDropDown();
    ASSERT_NE(nullptr, pCalendar);
    const HWND hPopup = pCalendar->m_hWnd;
    // The wheel over the picker scrolls the open calendar, not the value.
    const int nMonth = pCalendar->firstMonth;
    picker.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-WHEEL_DELTA), 0);
    EXPECT_EQ(nMonth % 12 + 1, pCalendar->firstMonth);
    EXPECT_EQ(start, picker.value);

    other.SetFocus();
    Pump(30);
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, picker.popupCalendar);
    EXPECT_EQ(start, picker.value);
    EXPECT_EQ(0, host.Count(kPickerId));
}

TEST_F(DateTimePicker, APickedDayKeepsTheTimeAndNotifiesOnlyWhenTheDayChanged)
{
    CUIXCalendar* pCalendar = OpenDropDown();
    ASSERT_NE(nullptr, pCalendar);
    HWND hPopup = pCalendar->m_hWnd;
    Click(pCalendar, DayRect(*pCalendar, Day(2026, 3, 24)).CenterPoint());
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, picker.popupCalendar);
    EXPECT_EQ(Day(2026, 3, 24, 14, 35, 20), picker.value);
    EXPECT_EQ(1, host.Count(kPickerId));
    EXPECT_EQ(&picker, CWnd::GetFocus());

    // The same day again: the value stays, time of day included, and nothing is notified.
    pCalendar = OpenDropDown();
    ASSERT_NE(nullptr, pCalendar);
    hPopup = pCalendar->m_hWnd;
    Click(pCalendar, DayRect(*pCalendar, Day(2026, 3, 24)).CenterPoint());
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(Day(2026, 3, 24, 14, 35, 20), picker.value);
    EXPECT_EQ(1, host.Count(kPickerId));

    // Today's button takes today, with the value's time of day.
    pCalendar = OpenDropDown();
    ASSERT_NE(nullptr, pCalendar);
    hPopup = pCalendar->m_hWnd;
    CRect rectButton;
    pCalendar->todayButton.GetWindowRect(rectButton);
    RealClick(rectButton.CenterPoint());
    // The click comes through the system's input queue: on a busy machine it may take a while to arrive.
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hPopup); }));
    const COleDateTime now = COleDateTime::GetCurrentTime();
    EXPECT_EQ(Day(now.GetYear(), now.GetMonth(), now.GetDay(), 14, 35, 20), picker.value);
    EXPECT_EQ(2, host.Count(kPickerId));

    // A second press of the drop button closes an open calendar.
    pCalendar = OpenDropDown();
    ASSERT_NE(nullptr, pCalendar);
    hPopup = pCalendar->m_hWnd;
    picker.CloseCalendarPopup(COleDateTime());
    EXPECT_FALSE(::IsWindow(hPopup));
    // Destroying the picker closes its drop-down.
    pCalendar = OpenDropDown();
    hPopup = pCalendar->m_hWnd;
    picker.DestroyWindow();
    EXPECT_FALSE(::IsWindow(hPopup));
}

// While it lives, the drop-down calendar's window cannot be created: its WM_CREATE fails, as it would for want of
// resources, and the window goes through WM_NCDESTROY.
class ScopedFailingCalendar
{
public:
    ScopedFailingCalendar() { hook = ::SetWindowsHookEx(WH_CBT, Watch, NULL, ::GetCurrentThreadId()); }
    ~ScopedFailingCalendar() { ::UnhookWindowsHookEx(hook); }

    static int failures;

private:
    static LRESULT CALLBACK Watch(int nCode, WPARAM wParam, LPARAM lParam)
    {
        if (nCode == HCBT_CREATEWND) {
            const CREATESTRUCT* pcs = ((CBT_CREATEWND*)lParam)->lpcs;
            if ((pcs->style & WS_POPUP) && !IS_INTRESOURCE(pcs->lpszClass) &&
                CString(pcs->lpszClass).Left(11) == _T("UIXCalendar")) {
                // The class library has subclassed the window already: its procedure still sees the rest.
                libraryProc = (WNDPROC)::SetWindowLongPtr((HWND)wParam, GWLP_WNDPROC, (LONG_PTR)FailCreate);
            }
        }
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static LRESULT CALLBACK FailCreate(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_CREATE) {
            failures++;
            return -1;
        }
        return ::CallWindowProc(libraryProc, hWnd, message, wParam, lParam);
    }

    HHOOK hook;
    static WNDPROC libraryProc;
};
int ScopedFailingCalendar::failures = 0;
WNDPROC ScopedFailingCalendar::libraryProc = NULL;

TEST_F(DateTimePicker, ACalendarWhoseWindowCannotBeCreatedIsForgotten)
{
    {
        ScopedFailingCalendar failing;
        Click(&picker, picker.dropButtonRect.CenterPoint());
        EXPECT_EQ(1, ScopedFailingCalendar::failures);
        EXPECT_EQ(nullptr, picker.popupCalendar);
        EXPECT_FALSE(picker.dropPressed);
    }
    // The picker is unharmed: the next press opens a calendar.
    CUIXCalendar* pCalendar = OpenDropDown();
    ASSERT_NE(nullptr, pCalendar);
    EXPECT_TRUE(pCalendar->IsWindowVisible());
}

class DateTimePainting : public DateTimePicker
{
protected:
    void Print(Canvas& canvas) { picker.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT); }
    // A pixel of the current part's highlight: in its middle, on the top row of the text's cell (the font's
    // internal leading, which no glyph reaches).
    COLORREF HighlightPixel(Canvas& canvas)
    {
        const CRect& rect = picker.partRects[picker.currentPartIndex];
        return canvas.At(rect.CenterPoint().x, rect.top + 2);
    }
    // Background between the check box and the first part.
    COLORREF BackgroundPixel(Canvas& canvas) { return canvas.At(picker.checkBoxRect.right + 1, 2); }
};

TEST_F(DateTimePainting, TheFocusedPartIsHighlightedAndTheControlsAreDrawnByTheManager)
{
    ScopedCalendarManager manager;
    TestColors testColors;
    picker.monthFormat = P::monthFull;
    picker.SetAutoResize(TRUE);
    picker.SetFocus();
    Canvas canvas(ClientRect(&picker).Width(), ClientRect(&picker).Height(), RGB(1, 1, 1));
    Print(canvas);
    EXPECT_EQ(TestColors::kHighlight, HighlightPixel(canvas));
    EXPECT_EQ(TestColors::kWindow, BackgroundPixel(canvas));
    ASSERT_FALSE(CCalendarColorsManager::checkBoxes.empty());
    EXPECT_TRUE(CCalendarColorsManager::checkBoxes.back().checked);
    EXPECT_TRUE(CCalendarColorsManager::checkBoxes.back().enabled);
    EXPECT_EQ(picker.checkBoxRect, CCalendarColorsManager::checkBoxes.back().rect);
    ASSERT_FALSE(CCalendarColorsManager::dropButtons.empty());
    EXPECT_FALSE(CCalendarColorsManager::dropButtons.back().disabled);
    EXPECT_EQ(picker.dropButtonRect, CCalendarColorsManager::dropButtons.back().rect);

    // In the visual manager's look the highlight takes the calendar's selection colour.
    picker.SendMessage(UIXM_ONSETCONTROLVMMODE, TRUE);
    Print(canvas);
    EXPECT_EQ(kSelected, HighlightPixel(canvas));

    // Unchecked: no highlight, and the drop button is drawn disabled.
    picker.SendMessage(UIXM_ONSETCONTROLVMMODE, FALSE);
    picker.checked = FALSE;
    Print(canvas);
    EXPECT_EQ(TestColors::kWindow, HighlightPixel(canvas));
    EXPECT_FALSE(CCalendarColorsManager::checkBoxes.back().checked);
    EXPECT_TRUE(CCalendarColorsManager::dropButtons.back().disabled);
    picker.checked = TRUE;

    // Disabled: the button face behind, and a background colour of its own wins.
    picker.EnableWindow(FALSE);
    Print(canvas);
    EXPECT_EQ(TestColors::kButtonFace, BackgroundPixel(canvas));
    EXPECT_FALSE(picker.spin.IsWindowEnabled());
    picker.EnableWindow(TRUE);
    picker.SetBackgroundColor(RGB(10, 200, 10));
    picker.SetFocus();
    Print(canvas);
    EXPECT_EQ(RGB(10, 200, 10), BackgroundPixel(canvas));
    SaveWindowPicture(&picker, _T("datetime_picker"), CRect(2, 2, 2, 2));
}

TEST(DateTimeSubclass, ADialogItemGetsABorderAndALayout)
{
    CDatesHost host(CRect(100, 100, 400, 300));
    HWND hButton = ::CreateWindow(_T("BUTTON"), _T(""), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 200, 26,
                                  host.m_hWnd, (HMENU)(UINT_PTR)kPickerId, AfxGetInstanceHandle(), NULL);
    CUIXDateTimeCtrl picker;
    ASSERT_TRUE(picker.SubclassWindow(hButton));
    EXPECT_TRUE(picker.GetStyle() & WS_BORDER);
    EXPECT_EQ((DWORD)BS_OWNERDRAW, picker.GetStyle() & BS_TYPEMASK);
    EXPECT_EQ(7, picker.partCount);
    EXPECT_FALSE(picker.createdByCreate);

    // A zero-sized item is laid out only later.
    HWND hEmpty = ::CreateWindow(_T("BUTTON"), _T(""), WS_CHILD | WS_VISIBLE, 10, 50, 0, 0, host.m_hWnd,
                                 (HMENU)(UINT_PTR)(kPickerId + 1), AfxGetInstanceHandle(), NULL);
    CUIXDateTimeCtrl empty;
    ASSERT_TRUE(empty.SubclassWindow(hEmpty));
    EXPECT_EQ(0, empty.partCount);
    picker.DestroyWindow();
    empty.DestroyWindow();
}

} // namespace

} // namespace datetime_picker_test
