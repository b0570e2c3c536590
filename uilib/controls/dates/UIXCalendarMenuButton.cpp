/*
 * Keeps one date per command in step across its buttons and calendar bars, and opens the calendar
 * drop-down from a button. SetDate stores the date in the button and in the per-command map shared
 * by all instances; with notify it also passes the date to the command's other toolbar buttons and
 * to its calendar bars that have a window. Serialize and CopyFrom align just the button itself,
 * the first from a live button of the command, the second from its source.
 */
#include "UIXCalendarMenuButton.h"

#include "UIXCalendarBar.h"
#include "UIXCalendarPopup.h"
#include "UIXToolBar.h"

IMPLEMENT_SERIAL(CUIXCalendarMenuButton, CUIXToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

CUIXCalendarMenuButton::CUIXCalendarMenuButton() : date(COleDateTime::GetCurrentTime())
{
    reserved[0] = reserved[1] = reserved[2] = -1;
    reserved[3] = 0;
}

CUIXCalendarMenuButton::CUIXCalendarMenuButton(UINT uiCmdId, int iImage, LPCTSTR lpszText)
    : CUIXToolbarMenuButton(uiCmdId, NULL, iImage, lpszText), date(COleDateTime::GetCurrentTime())
{
    reserved[0] = reserved[1] = reserved[2] = -1;
    reserved[3] = 0;
}

BOOL CUIXCalendarMenuButton::LookupCommandDate(UINT uiCmdId, COleDateTime& dateOut)
{
    // On a miss dateOut keeps what the caller had in it, so test the result before using the date.
    return commandDates.Lookup(uiCmdId, dateOut);
}

void CUIXCalendarMenuButton::RecordCommandDate(UINT uiCmdId, const COleDateTime& dateIn)
{
    // A CMap can be given its table size only while it holds no entries, hence the test before the
    // first insert.
    if (commandDates.IsEmpty())
        commandDates.InitHashTable(17);
    commandDates.SetAt(uiCmdId, dateIn);
}

void CUIXCalendarMenuButton::CollectButtons(UINT uiCmdId, CList<CUIXCalendarMenuButton*, CUIXCalendarMenuButton*>& buttons)
{
    const CObList& bars = CUIXToolBar::GetAllToolbars();
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL;) {
        CUIXToolBar* pBar = DYNAMIC_DOWNCAST(CUIXToolBar, bars.GetNext(pos));
        if (pBar == NULL)
            continue;
        for (int i = 0; i < pBar->GetCount(); i++) {
            CUIXCalendarMenuButton* pButton = DYNAMIC_DOWNCAST(CUIXCalendarMenuButton, pBar->GetButton(i));
            // Derived button classes count as well, and so does the button on whose behalf the
            // search is made; callers skip themselves.
            if (pButton != NULL && pButton->CommandId == uiCmdId)
                buttons.AddTail(pButton);
        }
    }
}

void CUIXCalendarMenuButton::Serialize(CArchive& ar)
{
    CUIXToolbarMenuButton::Serialize(ar);
    if (ar.IsStoring()) {
        for (int value : reserved)
            ar << (LONG)value;
        return;
    }
    // Must read as many values, in the same order and width, as the storing branch writes, or
    // whatever follows in the archive is misread.
    for (int& value : reserved) {
        LONG n = 0;
        ar >> n;
        value = (int)n;
    }
    // The date follows the live buttons of the command; the last one found wins.
    CList<CUIXCalendarMenuButton*, CUIXCalendarMenuButton*> buttons;
    // With no other live button of the command, date keeps its value from before the load, which
    // for a new object is its construction time.
    CollectButtons(CommandId, buttons);
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;) {
        CUIXCalendarMenuButton* pButton = buttons.GetNext(pos);
        if (pButton != this)
            date = pButton->date;
    }
}

void CUIXCalendarMenuButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarMenuButton::CopyFrom(src);
    const CUIXCalendarMenuButton* pSource = DYNAMIC_DOWNCAST(CUIXCalendarMenuButton, &src);
    // A source of another class has neither a date nor reserved values to give, so this button
    // keeps its own.
    if (pSource == NULL)
        return;
    date = pSource->date;
    RecordCommandDate(CommandId, date);
    for (int i = 0; i < 4; i++)
        reserved[i] = pSource->reserved[i];
}

void CUIXCalendarMenuButton::SetDate(const COleDateTime& dateNew, BOOL bNotify)
{
    date = dateNew;
    RecordCommandDate(CommandId, date);
    if (ParentWnd != NULL && ParentWnd->GetSafeHwnd() != NULL && ParentWnd->IsKindOf(RUNTIME_CLASS(CUIXToolBar)))
        ParentWnd->InvalidateRect(&Rect, TRUE);
    if (!bNotify)
        return;
    CList<CUIXCalendarMenuButton*, CUIXCalendarMenuButton*> buttons;
    CollectButtons(CommandId, buttons);
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;) {
        CUIXCalendarMenuButton* pButton = buttons.GetNext(pos);
        // FALSE ends the spread after one level; with TRUE the buttons would notify each other
        // without end.
        if (pButton != this)
            pButton->SetDate(dateNew, FALSE);
    }
    const CObList& bars = CUIXToolBar::GetAllToolbars();
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL;) {
        CUIXCalendarBar* pBar = DYNAMIC_DOWNCAST(CUIXCalendarBar, bars.GetNext(pos));
        if (pBar != NULL && pBar->commandId == CommandId && pBar->calendar.GetSafeHwnd() != NULL)
            pBar->calendar.SetDate(dateNew);
    }
}

CUIXPopupMenu* CUIXCalendarMenuButton::CreatePopupMenu()
{
    // The popup is allocated anew at each call and starts from the button's present date.
    return new CCalendarPopup(date, CommandId);
}

BOOL CUIXCalendarMenuButton::OnClick(CWnd* pWnd, BOOL bDelay)
{
    // Every click drops the calendar down (or closes it): the button has no command part of its own.
    const BOOL bMenuOnly = MenuOnly;
    // MenuOnly is forced just for the base call and restored before the result is tested, so a
    // refused click leaves it unchanged too.
    MenuOnly = TRUE;
    const BOOL bHandled = CUIXToolbarMenuButton::OnClick(pWnd, bDelay);
    MenuOnly = bMenuOnly;
    if (!bHandled)
        return FALSE;
    if (ParentWnd != NULL && ParentWnd->GetSafeHwnd() != NULL) {
        CRect rect = Rect;
        rect.InflateRect(4, 4);
        ParentWnd->InvalidateRect(rect);
    }
    return TRUE;
}

void CUIXCalendarMenuButton::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz,
                                    BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                    BOOL bGrayDisabledButtons)
{
    // A menu item or a toolbar button with its arrow; the date is not shown.
    CUIXToolbarMenuButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                  bGrayDisabledButtons);
}

int CUIXCalendarMenuButton::OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected)
{
    const UINT uiCmdId = CommandId;
    // The base class draws with a command id of 0. Put the real id back on every path out, or the
    // button loses its command.
    CommandId = 0;
    int nWidth = CUIXToolbarMenuButton::OnDrawOnCustomizeList(pDC, rect, bSelected);
    CommandId = uiCmdId;
    return nWidth;
}
