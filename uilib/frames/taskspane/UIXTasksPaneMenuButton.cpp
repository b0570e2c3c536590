/*
 * Links the button to the tasks pane found from its parent window and has that pane build the
 * pages menu on request.
 */
#include "UIXTasksPaneMenuButton.h"

#include "UIXTasksPane.h"
#include "UIXTasksPaneHistoryButton.h"

IMPLEMENT_SERIAL(CUIXTasksPaneMenuButton, CUIXToolbarMenuButton, 1)

CUIXTasksPaneMenuButton::CUIXTasksPaneMenuButton(HMENU hMenu, LPCTSTR lpszText)
    : CUIXToolbarMenuButton((UINT)-1, hMenu, -1, lpszText), pane(NULL)
{
    ShowText = TRUE;
    ShowImage = FALSE;
    Locked = TRUE;
}

void CUIXTasksPaneMenuButton::OnChangeParentWnd(CWnd* pWndParent)
{
    CUIXToolbarMenuButton::OnChangeParentWnd(pWndParent);
    // Looked up again on each parent change, so CreateMenuHandle never asks a former pane.
    pane = CUIXTasksPaneHistoryButton::PaneOf(pWndParent);
}

HMENU CUIXTasksPaneMenuButton::CreateMenuHandle()
{
    return pane != NULL ? pane->CreatePagesMenu() : NULL;
}
