// The back or forward button of the tasks pane's navigation toolbar when it offers the history: a split button
// whose drop-down lists the pages behind or ahead, nearest first.
//   CUIXTasksPaneHistoryButton
#pragma once
#include "UIXToolbarMenuButton.h"

class CUIXTasksPane;

class CUIXTasksPaneHistoryButton : public CUIXToolbarMenuButton
{
    DECLARE_SERIAL(CUIXTasksPaneHistoryButton)
public:
    CUIXTasksPaneHistoryButton();
    CUIXTasksPaneHistoryButton(UINT uiID, int iImage, LPCTSTR lpszText, BOOL bUserImage = FALSE);

    void OnChangeParentWnd(CWnd* pWndParent) override;
    // The drop-down from the pane's history: back for the back command, forward for the forward one.
    void UpdateHistoryMenu();

    // The tasks pane of a window given as the parent: the pane itself or the pane that holds the toolbar.
    static CUIXTasksPane* PaneOf(CWnd* pWndParent);

    CUIXTasksPane* pane;  // NULL until the button is placed on a tasks pane
    CStringList history;
};
