/*
 * Keeps a toolbar button's drop-down in step with the pane's page history. The pane is found when
 * the button gets a parent window; UpdateHistoryMenu then reads the history from it and rebuilds
 * the menu, so it does nothing before that.
 */
#include "UIXTasksPaneHistoryButton.h"

#include "UIXTasksPane.h"
#include "uilib_res.h"

IMPLEMENT_SERIAL(CUIXTasksPaneHistoryButton, CUIXToolbarMenuButton, 1)

CUIXTasksPaneHistoryButton::CUIXTasksPaneHistoryButton() : pane(NULL), history(10)
{
    Locked = TRUE;
}

// The 10 given to history is the list's allocation block size, not a limit on entries.
CUIXTasksPaneHistoryButton::CUIXTasksPaneHistoryButton(UINT uiID, int iImage, LPCTSTR lpszText, BOOL bUserImage)
    : pane(NULL), history(10)
{
    CommandId = uiID;
    IsUserImage = bUserImage;
    SetImage(iImage);
    Text = lpszText != NULL ? lpszText : _T("");
    HMENU hMenu = ::CreatePopupMenu();
    CreateFromMenu(hMenu);
    ::DestroyMenu(hMenu);
}

CUIXTasksPane* CUIXTasksPaneHistoryButton::PaneOf(CWnd* pWndParent)
{
    if (pWndParent == NULL)
        return NULL;
    if (CUIXTasksPane* pPane = DYNAMIC_DOWNCAST(CUIXTasksPane, pWndParent))
        return pPane;
    // The handle is checked first because GetParent needs an existing window.
    return pWndParent->GetSafeHwnd() != NULL ? DYNAMIC_DOWNCAST(CUIXTasksPane, pWndParent->GetParent()) : NULL;
}

void CUIXTasksPaneHistoryButton::OnChangeParentWnd(CWnd* pWndParent)
{
    CUIXToolbarMenuButton::OnChangeParentWnd(pWndParent);
    pane = PaneOf(pWndParent);
}

void CUIXTasksPaneHistoryButton::UpdateHistoryMenu()
{
    if (pane == NULL)
        return;
    if (CommandId == IDS_UIX_BACK)
        pane->FillBackHistory(history);
    else if (CommandId == IDS_UIX_TASKSPANE_FORWARD)
        pane->FillForwardHistory(history);
    HMENU hMenu = ::CreatePopupMenu();
    // Every entry carries the button's own CommandId, so the id alone does not tell which page was
    // picked.
    for (POSITION pos = history.GetHeadPosition(); pos != NULL;)
        ::AppendMenu(hMenu, MF_STRING, CommandId, history.GetNext(pos));
    CreateFromMenu(hMenu);
    ::DestroyMenu(hMenu);
}
