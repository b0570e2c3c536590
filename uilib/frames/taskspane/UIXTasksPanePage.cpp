/*
 * Keeps a page's name and its pane, and reports the page to accessibility clients as a pane in its
 * normal state.
 */
#include "UIXTasksPanePage.h"

#include "UIXAccessibilityData.h"

#include <oleacc.h>

CUIXTasksPanePage::CUIXTasksPanePage(LPCTSTR lpszName, CUIXTasksPane* pPane) : name(lpszName), pane(pPane) {}

CUIXTasksPanePage::~CUIXTasksPanePage()
{
    pane = NULL;
}

void CUIXTasksPanePage::FillAccData(CUIXTasksPane* /*pPane*/, UIX_ACCESSIBILITY_DATA& data) const
{
    data.name = name;
    data.role = ROLE_SYSTEM_PANE;
    data.state = 0;
}
