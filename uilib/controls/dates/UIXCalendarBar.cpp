#include "UIXCalendarBar.h"

#include "UIXRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CUIXCalendarBar, CUIXPopupMenuBar)

BEGIN_MESSAGE_MAP(CUIXCalendarBar, CUIXPopupMenuBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CUIXCalendarBar::CUIXCalendarBar()
    : commandId(0), standalone(TRUE), calendarStyle(kDefaultStyle), controlMode(FALSE)
{
}

CUIXCalendarBar::CUIXCalendarBar(const COleDateTime& date, UINT nCommandId)
    : commandId(nCommandId), standalone(FALSE), calendarStyle(kDefaultStyle), controlMode(FALSE)
{
    calendar.SetDate(date);
}

CUIXCalendarBar::~CUIXCalendarBar() {}

BOOL CUIXCalendarBar::CreateControl(CWnd* pParentWnd, const CRect& rect, UINT nID, BOOL bMultipleSelection,
                                    DWORD dwStyle)
{
    controlMode = TRUE;
    calendarStyle = bMultipleSelection ? (calendarStyle | kMultipleSelection) : (calendarStyle & ~kMultipleSelection);
    if (!Create(pParentWnd, dwStyle | CBRS_ALIGN_TOP, nID))
        return FALSE;
    // No gripper and no borders.
    SetBarStyle(GetBarStyle() & 0xFFBFF0FF);
    MoveBar(rect, TRUE);
    SetOwner(pParentWnd);
    commandId = nID;
    return TRUE;
}

int CUIXCalendarBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXPopupMenuBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    calendar.EnableMultipleSelection((calendarStyle & kMultipleSelection) != 0);
    calendar.SetShowWeekNumbers((calendarStyle & kWeekNumbers) != 0);
    calendar.fillMode = !standalone;
    if (!calendar.Create(WS_CHILD | WS_VISIBLE | (controlMode ? WS_BORDER : 0), CRect(0, 0, 0, 0), this,
                         kCalendarId))
        return -1;
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return 0;
}

void CUIXCalendarBar::OnSize(UINT nType, int cx, int cy)
{
    CUIXPopupMenuBar::OnSize(nType, cx, cy);
    if (calendar.GetSafeHwnd() != NULL)
        calendar.SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CSize CUIXCalendarBar::CalcSize(BOOL)
{
    if (calendar.monthWidth == 0)
        calendar.RecalcLayout(FALSE);
    CSize size(calendar.monthWidth + 2 * calendar.popupMarginX, calendar.monthHeight + 2 * calendar.popupMarginY);
    if (calendar.todayButton.GetSafeHwnd() != NULL) {
        CRect rectButton;
        calendar.todayButton.GetClientRect(rectButton);
        size.cy += rectButton.Height() + 10;
    }
    return size;
}

CWnd* CUIXCalendarBar::GetNotifyTarget() const
{
    CWnd* pOwner = GetOwner();
    return pOwner != NULL ? pOwner : GetParent();
}

void CUIXCalendarBar::OnSelectionChanged()
{
    CWnd* pTarget = GetNotifyTarget();
    if (standalone && pTarget != NULL)
        pTarget->SendMessage(UIXM_CALENDAR_ON_SELCHANGED, 0, (LPARAM)m_hWnd);
}

BOOL CUIXCalendarBar::OnDateSelected(const COleDateTime& date)
{
    commandDate = date;
    if (CWnd* pTarget = GetNotifyTarget())
        pTarget->SendMessage(WM_COMMAND, commandId, 0);
    return TRUE;
}
