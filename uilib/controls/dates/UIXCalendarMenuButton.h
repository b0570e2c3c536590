// A toolbar or menu button that keeps a date and drops down a month calendar. A date chosen in the popup
// becomes the button's and runs its command. All buttons of one command share their date: setting it on one
// (with notify) sets it on every other button and on every torn-off calendar bar of that command; the last
// date given to each command is kept in a process-wide map.
//   CUIXCalendarMenuButton
#pragma once
#include "UIXToolbarMenuButton.h"

#include <afxtempl.h>
#include <afxdisp.h>

class CUIXCalendarMenuButton : public CUIXToolbarMenuButton
{
    DECLARE_SERIAL(CUIXCalendarMenuButton)
public:
    CUIXCalendarMenuButton();
    CUIXCalendarMenuButton(UINT uiCmdId, int iImage, LPCTSTR lpszText = NULL);

    // Archive form after the menu button's: the four reserved ints (32 bits each). The date is not archived:
    // a loaded button takes the date of a live button of its command.
    virtual void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const CUIXToolbarButton& src) override;
    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE) override;
    virtual BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    virtual int OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
    virtual CUIXPopupMenu* CreatePopupMenu() override;
    virtual BOOL OpensWithoutItems() const override { return TRUE; }

    virtual void SetDate(const COleDateTime& date, BOOL bNotify = TRUE);
    const COleDateTime& GetDate() const { return date; }

    // The last date given to a command; FALSE when none was.
    static BOOL LookupCommandDate(UINT uiCmdId, COleDateTime& date);
    static void RecordCommandDate(UINT uiCmdId, const COleDateTime& date);
    // Every calendar menu button of the command on any toolbar.
    static void CollectButtons(UINT uiCmdId, CList<CUIXCalendarMenuButton*, CUIXCalendarMenuButton*>& buttons);

    COleDateTime date;
    int reserved[4];

    static CMap<UINT, UINT, COleDateTime, const COleDateTime&> commandDates;
};
