// The drop-down of a calendar menu button: a popup menu whose menu bar is a calendar bar. It does not open in
// customize mode, and tears off into a dockable calendar bar that keeps serving the button's command.
//   CCalendarPopup
#pragma once
#include "UIXCalendarBar.h"
#include "UIXPopupMenu.h"

class CCalendarPopup : public CUIXPopupMenu
{
public:
    CCalendarPopup(const COleDateTime& date, UINT uiCmdId);
    virtual ~CCalendarPopup();

    // Always locked: the calendar is no menu the user edits.
    virtual BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = TRUE,
                        BOOL bOwnMessage = FALSE) override;
    virtual CUIXPopupMenuBar* GetMenuBar() override { return &calendarBar; }
    virtual CUIXToolBar* CreateTearOffBar(CFrameWnd* pWndMain, UINT uiID, LPCTSTR lpszName) override;

    CUIXCalendarBar calendarBar;
    BOOL openInCustomizeMode;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};
