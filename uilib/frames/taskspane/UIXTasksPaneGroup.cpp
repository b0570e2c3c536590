#include "UIXTasksPaneGroup.h"

#include "UIXTasksPanePage.h"
#include "UIXTasksPaneTask.h"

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
    return page != NULL ? page->pane : NULL;
}
