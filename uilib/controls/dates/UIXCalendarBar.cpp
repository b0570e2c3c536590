/*
 * Hosts one calendar window inside a popup menu bar and carries clicked dates and selection
 * changes out to menu buttons and the owner window. The constructors decide whether the bar is
 * standalone and Create stores the style bits; OnCreate passes both to the calendar just before
 * creating its window. CalcSize takes the bar's size from the calendar's natural size, and OnSize
 * then stretches the calendar over the bar's client area. A clicked date is stored before the
 * command goes out, so the command's handler can already find it.
 */
#include "UIXCalendarBar.h"

#include "UIXCalendarMenuButton.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"

#include <afxpriv.h>
#include <afxres.h>

IMPLEMENT_SERIAL(CUIXCalendarBar, CUIXPopupMenuBar, 1)

BEGIN_MESSAGE_MAP(CUIXCalendarBar, CUIXPopupMenuBar)
    ON_WM_CREATE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CUIXCalendarBar::CUIXCalendarBar()
    : commandId(0), standalone(TRUE), calendarStyle(kDefaultStyle), controlMode(FALSE)
{
    CommonInit();
}

CUIXCalendarBar::CUIXCalendarBar(const COleDateTime& date, UINT nCommandId)
    : commandId(nCommandId), standalone(FALSE), calendarStyle(kDefaultStyle), controlMode(FALSE)
{
    CommonInit();
    calendar.SetDate(date);
}

// Only the source's first selected date is taken over, not its style bits. The style starts from
// kDefaultStyle, 0x1B, which lacks the multiple-selection bit: TRUE makes it 0x1F, FALSE leaves
// 0x1B.
CUIXCalendarBar::CUIXCalendarBar(const CUIXCalendarBar& src, UINT nCommandId, BOOL bMultipleSelection)
    : commandId(nCommandId), standalone(TRUE), calendarStyle(kDefaultStyle), controlMode(FALSE)
{
    CommonInit();
    calendar.SetDate(src.calendar.GetDate());
    calendarStyle = bMultipleSelection ? (calendarStyle | kMultipleSelection) : (calendarStyle & ~kMultipleSelection);
}

CUIXCalendarBar::~CUIXCalendarBar() {}

void CUIXCalendarBar::CommonInit()
{
    // Not customizable, and its buttons' tooltips shown like every toolbar's.
    Locked = TRUE;
    CUIXToolBar::ShowTooltips = TRUE;
}

// Both values must be read in the order they are written; the LONG and DWORD forms fix each at 32
// bits in the archive.
void CUIXCalendarBar::Serialize(CArchive& ar)
{
    CUIXToolBar::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (LONG)standalone << (DWORD)commandId;
        return;
    }
    LONG nStandalone = 0;
    DWORD dwCommand = 0;
    ar >> nStandalone >> dwCommand;
    standalone = (BOOL)nStandalone;
    commandId = (UINT)dwCommand;
    if (calendar.GetSafeHwnd() != NULL)
        calendar.RecalcLayout();
}

BOOL CUIXCalendarBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, BOOL bMultipleSelection)
{
    // Stored first because WM_CREATE arrives inside the call below, and OnCreate hands the style
    // to the calendar.
    calendarStyle = bMultipleSelection ? (calendarStyle | kMultipleSelection) : (calendarStyle & ~kMultipleSelection);
    return CUIXToolBar::Create(pParentWnd, dwStyle, nID);
}

BOOL CUIXCalendarBar::CreateControl(CWnd* pParentWnd, const CRect& rect, UINT nID, BOOL bMultipleSelection,
                                    DWORD dwStyle)
{
    // Must precede Create: OnCreate reads it to give the calendar its border.
    controlMode = TRUE;
    if (!Create(pParentWnd, dwStyle | CBRS_ALIGN_TOP, nID, bMultipleSelection))
        return FALSE;
    // No gripper and no borders.
    SetBarStyle(GetBarStyle() & 0xFFBFF0FF);
    MoveBar(rect, TRUE);
    SetOwner(pParentWnd);
    commandId = nID;
    InheritVisualManagerMode(pParentWnd);
    return TRUE;
}

void CUIXCalendarBar::ApplyCalendarStyle()
{
    calendar.EnableMultipleSelection((calendarStyle & kMultipleSelection) != 0, -1);
    calendar.SetShowWeekNumbers((calendarStyle & kWeekNumbers) != 0);
}

void CUIXCalendarBar::SetCalendarStyle(DWORD dwStyle, DWORD dwMask)
{
    // For example, dwStyle 0x4 with dwMask 0x6 turns 0x1B into 0x19 and then 0x1D: week numbers
    // off, multiple selection on, the other bits kept.
    calendarStyle = (calendarStyle & ~dwMask) | (dwStyle & dwMask);
    if ((calendarStyle & kMultipleSelection) == 0 && calendar.GetSafeHwnd() != NULL)
        calendar.ClearSelection(TRUE, TRUE);
    ApplyCalendarStyle();
    if (calendar.GetSafeHwnd() != NULL)
        calendar.RecalcLayout(TRUE);
}

int CUIXCalendarBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXPopupMenuBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    ApplyCalendarStyle();
    calendar.fillMode = !standalone;
    if (!calendar.Create(WS_CHILD | WS_VISIBLE | (controlMode ? WS_BORDER : 0), CRect(0, 0, 0, 0), this,
                         kCalendarId))
        return -1;
    // NULL is HWND_TOP and SWP_NOZORDER is absent, so this raises the bar in the z-order without
    // activating it.
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return 0;
}

int CUIXCalendarBar::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    return CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
}

void CUIXCalendarBar::OnSize(UINT nType, int cx, int cy)
{
    CUIXPopupMenuBar::OnSize(nType, cx, cy);
    if (calendar.GetSafeHwnd() != NULL)
        calendar.SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CSize CUIXCalendarBar::CalcSize(BOOL)
{
    // A calendar that stretches its month over the bar has no size of its own until the bar has one: the bar
    // takes the calendar's natural size.
    const BOOL bFill = calendar.fillMode;
    if (calendar.monthWidth <= 0 || bFill) {
        calendar.fillMode = FALSE;
        calendar.RecalcLayout(FALSE);
    }
    // With a month of 160 x 140, margins of 4 and a Today button 20 high, the result is 168 x 178.
    // The size is held in a local, so the layout restored below cannot change it.
    CSize size(calendar.monthWidth + 2 * calendar.popupMarginX, calendar.monthHeight + 2 * calendar.popupMarginY);
    if (bFill) {
        calendar.fillMode = TRUE;
        calendar.RecalcLayout(FALSE);
    }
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

void CUIXCalendarBar::ShowCommandMessageString(UINT uiCmdId)
{
    if (CWnd* pTarget = GetNotifyTarget())
        pTarget->SendMessage(WM_SETMESSAGESTRING, uiCmdId == (UINT)-1 ? AFX_IDS_IDLEMESSAGE : uiCmdId);
}

void CUIXCalendarBar::OnSelectionChanged()
{
    CWnd* pTarget = GetNotifyTarget();
    // LPARAM is the bar's own window, not that of the embedded calendar.
    if (standalone && pTarget != NULL)
        pTarget->SendMessage(UIXM_CALENDAR_ON_SELCHANGED, 0, (LPARAM)m_hWnd);
}

BOOL CUIXCalendarBar::OnDateSelected(const COleDateTime& date)
{
    CUIXPopupMenu* pPopup = DYNAMIC_DOWNCAST(CUIXPopupMenu, GetParent());
    CUIXCalendarMenuButton* pButton =
        pPopup != NULL ? DYNAMIC_DOWNCAST(CUIXCalendarMenuButton, pPopup->ParentButton) : NULL;
    if (pButton != NULL) {
        // The date goes in before the command is invoked, so that its handler reads the new date
        // from the button.
        pButton->SetDate(date, TRUE);
        InvokeItemCommand(pButton->CommandId, pButton);
        return TRUE;
    }
    CList<CUIXCalendarMenuButton*, CUIXCalendarMenuButton*> buttons;
    CUIXCalendarMenuButton::CollectButtons(commandId, buttons);
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;)
        buttons.GetNext(pos)->SetDate(date, FALSE);
    // Also done before WM_COMMAND, which SendMessage delivers synchronously.
    CUIXCalendarMenuButton::RecordCommandDate(commandId, date);
    if (CWnd* pTarget = GetNotifyTarget())
        pTarget->SendMessage(WM_COMMAND, commandId, 0);
    return TRUE;
}
