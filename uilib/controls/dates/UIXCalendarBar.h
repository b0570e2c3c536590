// The toolbar form of the month calendar: a popup menu bar whose only content is an embedded calendar. A click
// on a date becomes the bar's command; selection changes of a standalone bar (torn off or placed as a control)
// are reported to the owner with UIXM_CALENDAR_ON_SELCHANGED. This first cut serves a bar placed as a control
// and the calendar's calls on its host; the calendar menu button that opens the bar as a popup comes later.
//   CUIXCalendarBar
#pragma once
#include "UIXCalendar.h"
#include "UIXPopupMenuBar.h"

class CUIXCalendarBar : public CUIXPopupMenuBar
{
    DECLARE_DYNCREATE(CUIXCalendarBar)
public:
    // Calendar style bits.
    static const DWORD kWeekNumbers = 0x2;
    static const DWORD kMultipleSelection = 0x4;
    static const DWORD kDefaultStyle = 0x1B;
    static const UINT kCalendarId = 1;

    // A standalone bar (as restored from a saved layout).
    CUIXCalendarBar();
    // The bar of a popup: the calendar shows and selects the date and stretches one month over the bar.
    CUIXCalendarBar(const COleDateTime& date, UINT nCommandId);
    virtual ~CUIXCalendarBar();

    // A bar placed in a parent window as a child control, standing for command nID.
    virtual BOOL CreateControl(CWnd* pParentWnd, const CRect& rect, UINT nID, BOOL bMultipleSelection = FALSE,
                               DWORD dwStyle = WS_CHILD | WS_VISIBLE);
    // The calendar's selection changed: a standalone bar tells its owner.
    virtual void OnSelectionChanged();
    // The user clicked a date: the command's date, and the command sent to the owner.
    virtual BOOL OnDateSelected(const COleDateTime& date);

    virtual CSize CalcSize(BOOL bVertDock) override;

    CUIXCalendar calendar;
    UINT commandId;
    BOOL standalone;
    DWORD calendarStyle;
    BOOL controlMode;
    // The date the last click gave to the command.
    COleDateTime commandDate;

protected:
    // The owner window, else the parent.
    CWnd* GetNotifyTarget() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
