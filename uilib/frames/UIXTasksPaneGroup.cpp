// A tasks pane group's caption data.
#include "UIXTasksPaneGroup.h"

// The caption rectangle starts empty, and -1 in both colours leaves the choice to the look.
CUIXTasksPaneGroup::CUIXTasksPaneGroup(CUIXTasksPane* pPane, LPCTSTR lpszName, BOOL bSpecial, BOOL bCollapsed,
                                       HICON hIcon, CSize sizeIcon)
    : pane(pPane), captionRect(0, 0, 0, 0), name(lpszName), isSpecial(bSpecial), isCollapsed(bCollapsed),
      icon(hIcon), iconSize(sizeIcon), textColor((COLORREF)-1), hotTextColor((COLORREF)-1)
{
}

// The icon is left alone, since the group does not own it.
CUIXTasksPaneGroup::~CUIXTasksPaneGroup() = default;
