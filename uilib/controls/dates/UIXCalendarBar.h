// The toolbar form of the month calendar: a popup menu bar whose only content is an embedded calendar. It sits in
// the drop-down of a calendar menu button, floats or docks as a bar torn off from that drop-down, or is placed in
// a window as a child control. A click on a date becomes the bar's command: in the drop-down the date goes to the
// menu button and the popup runs the button's command; elsewhere every calendar menu button of the command takes
// the date and the command goes to the owner. Selection changes of a standalone bar (torn off, restored or placed
// as a control) are reported to the owner with UIXM_CALENDAR_ON_SELCHANGED.
//   CUIXCalendarBar
#pragma once
#include "UIXCalendar.h"
#include "UIXPopupMenuBar.h"

class CUIXCalendarBar : public CUIXPopupMenuBar
{
    DECLARE_SERIAL(CUIXCalendarBar)
public:
    // Calendar style bits; 0x1, 0x8 and 0x10 are carried and saved only.
    static const DWORD kWeekNumbers = 0x2;
    static const DWORD kMultipleSelection = 0x4;
    static const DWORD kDefaultStyle = 0x1B;
    static const UINT kCalendarId = 1;

    // A standalone bar (as restored from a saved layout).
    CUIXCalendarBar();
    // The bar of a drop-down: the calendar shows and selects the date and stretches one month over the bar.
    CUIXCalendarBar(const COleDateTime& date, UINT nCommandId);
    // A bar torn off from another: standalone, at the source's first selected date.
    CUIXCalendarBar(const CUIXCalendarBar& src, UINT nCommandId, BOOL bMultipleSelection);
    virtual ~CUIXCalendarBar();

    // Archive form after the toolbar's: standalone and the command id, 32 bits each.
    virtual void Serialize(CArchive& ar) override;
    virtual CSize CalcSize(BOOL bVertDock) override;
    virtual void ShowCommandMessageString(UINT uiCmdId) override;

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, BOOL bMultipleSelection = FALSE);
    // A bar placed in a parent window as a child control, standing for command nID.
    virtual BOOL CreateControl(CWnd* pParentWnd, const CRect& rect, UINT nID, BOOL bMultipleSelection = FALSE,
                               DWORD dwStyle = WS_CHILD | WS_VISIBLE);
    // The calendar's selection changed: a standalone bar tells its owner.
    virtual void OnSelectionChanged();
    // The user clicked a date.
    virtual BOOL OnDateSelected(const COleDateTime& date);

    // The bits of the mask take the style's; without multiple selection the selection is cleared.
    void SetCalendarStyle(DWORD dwStyle, DWORD dwMask);

    CUIXCalendar calendar;
    UINT commandId;
    BOOL standalone;
    DWORD calendarStyle;
    BOOL controlMode;

protected:
    // The owner window, else the parent.
    CWnd* GetNotifyTarget() const;
    void ApplyCalendarStyle();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void CommonInit();
};
