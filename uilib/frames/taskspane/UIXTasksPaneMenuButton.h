// The button of the tasks pane's navigation toolbar that names the page shown and offers the pages menu.
//   CUIXTasksPaneMenuButton
#pragma once
#include "UIXToolbarMenuButton.h"

class CUIXTasksPane;

class CUIXTasksPaneMenuButton : public CUIXToolbarMenuButton
{
    DECLARE_SERIAL(CUIXTasksPaneMenuButton)
public:
    CUIXTasksPaneMenuButton() : pane(NULL) {}
    CUIXTasksPaneMenuButton(HMENU hMenu, LPCTSTR lpszText);

    void OnChangeParentWnd(CWnd* pWndParent) override;
    // The pane's pages, made when the menu opens; NULL without a pane.
    HMENU CreateMenuHandle() override;

    // The pane the button's commands go to; NULL until the button is on a tasks pane's toolbar.
    CUIXTasksPane* pane;
};
