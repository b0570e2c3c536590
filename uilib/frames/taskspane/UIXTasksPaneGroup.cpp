/*
 * Holds a group's caption data and owns its tasks, which are deleted with it. The group reaches
 * its pane through its page, and describes its caption to accessibility clients as a button that
 * expands or collapses it.
 */
#include "UIXTasksPaneGroup.h"

#include "UIXAccessibilityData.h"
#include "UIXTasksPane.h"
#include "UIXTasksPanePage.h"
#include "UIXTasksPaneTask.h"

#include <oleacc.h>

CUIXTasksPaneGroup::CUIXTasksPaneGroup(CUIXTasksPanePage* pPage, LPCTSTR lpszName, BOOL bSpecial,
                                       BOOL bCollapsed, HICON hIcon, CSize sizeIcon)
    : page(pPage), name(lpszName), isBottom(FALSE), isSpecial(bSpecial), captionRect(0, 0, 0, 0), rect(0, 0, 0, 0),
      isCollapsed(bCollapsed), icon(hIcon), iconSize(sizeIcon), textColor((COLORREF)-1), hotTextColor((COLORREF)-1)
{
}

CUIXTasksPaneGroup::~CUIXTasksPaneGroup()
{
    while (!tasks.IsEmpty())
        delete tasks.RemoveHead();
}

CUIXTasksPane* CUIXTasksPaneGroup::GetPane() const
{
    // A group may have no page, so callers must be ready for NULL.
    return page != NULL ? page->pane : NULL;
}

void CUIXTasksPaneGroup::FillAccData(CUIXTasksPane* pPane, UIX_ACCESSIBILITY_DATA& data) const
{
    data.name = name;
    data.role = ROLE_SYSTEM_OUTLINEBUTTON;
    data.state = isCollapsed ? STATE_SYSTEM_COLLAPSED : STATE_SYSTEM_EXPANDED;
    data.defaultAction = isCollapsed ? _T("Expand") : _T("Collapse");
    // A copy is converted, because ClientToScreen changes its argument and captionRect must stay
    // in client coordinates.
    CRect rect = captionRect;
    pPane->ClientToScreen(rect);
    data.location = rect;
}
