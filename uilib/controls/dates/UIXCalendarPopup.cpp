/*
 * Runs a popup whose content is a calendar bar. OnCreate makes the frame first, then the bar
 * inside it, and only then activates the popup and lays it out; a failure in either window cancels
 * the opening. CreateTearOffBar builds a second, independent bar from the popup's one, with the
 * command of the parent button.
 */
#include "UIXCalendarPopup.h"

#include "UIXCalendarMenuButton.h"
#include "UIXToolBar.h"

BEGIN_MESSAGE_MAP(CCalendarPopup, CUIXPopupMenu)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CCalendarPopup::CCalendarPopup(const COleDateTime& date, UINT uiCmdId)
    : calendarBar(date, uiCmdId), openInCustomizeMode(FALSE)
{
}

CCalendarPopup::~CCalendarPopup() {}

BOOL CCalendarPopup::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL, BOOL bOwnMessage)
{
    return CUIXPopupMenu::Create(pWndParent, x, y, hMenu, TRUE, bOwnMessage);
}

int CCalendarPopup::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 from OnCreate makes Windows destroy the window, so the popup fails to open.
    if (CUIXToolBar::IsCustomizeMode() && !openInCustomizeMode)
        return -1;
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Neither multiple selection nor week numbers in a drop-down.
    calendarBar.SetCalendarStyle(0x18, 0xFFFFFFFF);
    DWORD dwStyle = 0x40402808; // WS_CHILD | CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE
    // A popup that will animate starts with its bar hidden, except in customize mode.
    if (!WillAnimate() || CUIXToolBar::IsCustomizeMode())
        dwStyle |= WS_VISIBLE;
    if (!calendarBar.Create(this, dwStyle | CBRS_TOOLTIPS | CBRS_FLYBY, 1, FALSE))
        return -1;
    calendarBar.SetOwner(GetParent());
    calendarBar.SetBarStyle(calendarBar.GetBarStyle() | CBRS_TOOLTIPS);
    ActivatePopupMenu(GetTopFrame(), this);
    RecalcLayout();
    return 0;
}

CUIXToolBar* CCalendarPopup::CreateTearOffBar(CFrameWnd* pWndMain, UINT uiID, LPCTSTR lpszName)
{
    CUIXCalendarMenuButton* pButton = DYNAMIC_DOWNCAST(CUIXCalendarMenuButton, ParentButton);
    if (pButton == NULL)
        return NULL;
    CUIXCalendarBar* pBar = new CUIXCalendarBar(calendarBar, pButton->CommandId, FALSE);
    if (!pBar->Create(pWndMain, 0x50402808, uiID, FALSE)) {
        // A bar without a window is freed here; a successful one passes to the caller.
        delete pBar;
        return NULL;
    }
    pBar->SetWindowText(lpszName);
    pBar->SetBarStyle(pBar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    return pBar;
}
