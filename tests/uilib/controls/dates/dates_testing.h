// Helpers of the month calendar and date-time picker tests:
//   Day(y, m, d)          - a date at 00:00:00
//   CCalendarColorsManager - a visual manager that gives the calendar known colours (or all -1 where asked) and
//                            records the picker's check box and drop button
//   CDatesHost            - a top-level window that holds the controls and records UIXM_CALENDAR_ON_SELCHANGED and
//                           WM_COMMAND; it is shown without being activated unless a test brings it forward
//   CCountingCalendar     - a calendar that counts its paints
#pragma once
#include "UIXCalendar.h"
#include "UIXDateTimeCtrl.h"

#include "controls_testing.h"
#include "uilib_testing.h"

#include <vector>

inline COleDateTime Day(int nYear, int nMonth, int nDay, int nHour = 0, int nMinute = 0, int nSecond = 0)
{
    return COleDateTime(nYear, nMonth, nDay, nHour, nMinute, nSecond);
}

// Colours the manager gives the calendar.
const COLORREF kCaption = RGB(30, 60, 120);
const COLORREF kCaptionText = RGB(250, 250, 250);
const COLORREF kSelected = RGB(200, 40, 40);
const COLORREF kSelectedText = RGB(255, 255, 0);
const COLORREF kTodayBorder = RGB(0, 160, 0);
const COLORREF kCalendarBack = RGB(240, 230, 200);
const COLORREF kDayText = RGB(20, 20, 90);
const COLORREF kOtherMonthText = RGB(150, 150, 90);
const COLORREF kLine = RGB(90, 0, 90);

class CCalendarColorsManager : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CCalendarColorsManager)
public:
    struct CheckBoxCall { CRect rect; BOOL highlighted, checked, enabled; };
    struct DropButtonCall { CRect rect; BOOL disabled, pressed, highlighted; };

    // When set, only the first five colours are given (the rest stay -1, the calendar's defaults).
    static BOOL firstFiveOnly;
    static std::vector<CheckBoxCall> checkBoxes;
    static std::vector<DropButtonCall> dropButtons;

    static void Reset()
    {
        firstFiveOnly = FALSE;
        checkBoxes.clear();
        dropButtons.clear();
    }

    void GetCalendarColors(CWnd*, UIX_CALENDAR_COLORS& colors) override
    {
        colors.clrCaption = kCaption;
        colors.clrCaptionText = kCaptionText;
        colors.clrSelected = kSelected;
        colors.clrSelectedText = kSelectedText;
        colors.clrTodayBorder = kTodayBorder;
        if (firstFiveOnly)
            return;
        colors.clrBackground = kCalendarBack;
        colors.clrText = kDayText;
        colors.clrInactiveText = kOtherMonthText;
        colors.clrLine = kLine;
    }
    void OnDrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled) override
    {
        checkBoxes.push_back({rect, bHighlighted, bChecked, bEnabled});
        CUIXVisualManager::OnDrawCheckBox(pDC, rect, bHighlighted, bChecked, bEnabled);
    }
    void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                  CUIXDateTimeCtrl* pCtrl) override
    {
        dropButtons.push_back({rect, bDisabled, bPressed, bHighlighted});
        CUIXVisualManager::OnDrawDateTimeDropButton(pDC, rect, bDisabled, bPressed, bHighlighted, pCtrl);
    }
};

class ScopedCalendarManager : public ScopedManager
{
public:
    ScopedCalendarManager() : ScopedManager(RUNTIME_CLASS(CCalendarColorsManager)) { CCalendarColorsManager::Reset(); }
};

class CDatesHost : public CWnd
{
public:
    struct Command { UINT id; UINT code; HWND from; };

    explicit CDatesHost(const CRect& rect = CRect(100, 100, 700, 600))
    {
        CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW,
                 AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1)), _T("dates"),
                 WS_POPUP | WS_CLIPCHILDREN, rect, NULL, 0);
        SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    ~CDatesHost() { DestroyWindow(); }

    int Count(UINT nID) const
    {
        int n = 0;
        for (const Command& command : commands)
            n += command.id == nID;
        return n;
    }
    void Clear()
    {
        commands.clear();
        selectionChanges.clear();
    }

    std::vector<Command> commands;
    // The LPARAM of each UIXM_CALENDAR_ON_SELCHANGED.
    std::vector<HWND> selectionChanges;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back({LOWORD(wParam), HIWORD(wParam), (HWND)lParam});
        if (message == UIXM_CALENDAR_ON_SELCHANGED)
            selectionChanges.push_back((HWND)lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class CCountingCalendar : public CUIXCalendar
{
public:
    void OnDraw(CDC* pDC) override
    {
        paints++;
        CUIXCalendar::OnDraw(pDC);
    }
    int paints = 0;
};

inline CRect ClientRect(CWnd* pWnd)
{
    CRect rect;
    pWnd->GetClientRect(rect);
    return rect;
}

// Shows the month (and the ones after it) in the first panel, without a redraw.
inline void ShowMonth(CUIXCalendar& calendar, int nYear, int nMonth)
{
    calendar.firstYear = nYear;
    calendar.firstMonth = nMonth;
    calendar.RecalcLayout(FALSE);
}

inline CRect DayRect(CUIXCalendar& calendar, const COleDateTime& date)
{
    CRect rect;
    EXPECT_TRUE(calendar.GetDayRect(date.GetYear(), date.GetMonth(), date.GetDay(), rect)) << date.Format(_T("%Y-%m-%d")).GetString();
    return rect;
}
