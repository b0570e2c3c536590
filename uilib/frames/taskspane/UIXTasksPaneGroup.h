// One group of a tasks pane: a caption (none when the name is empty) over a list of tasks, on one page.
//   CUIXTasksPaneGroup
#pragma once
#include <afxwin.h>

struct UIX_ACCESSIBILITY_DATA;

class CUIXTasksPane;
class CUIXTasksPanePage;

class CUIXTasksPaneGroup : public CObject
{
public:
    CUIXTasksPaneGroup(CUIXTasksPanePage* pPage, LPCTSTR lpszName, BOOL bSpecial = FALSE, BOOL bCollapsed = FALSE,
                       HICON hIcon = NULL, CSize sizeIcon = CSize(0, 0));
    // Deletes its tasks.
    virtual ~CUIXTasksPaneGroup();

    // Describes the group caption to accessibility clients (name, role, state, location on the screen).
    virtual void FillAccData(CUIXTasksPane* pPane, UIX_ACCESSIBILITY_DATA& data) const;

    // The pane of the group's page; NULL without one.
    CUIXTasksPane* GetPane() const;

    CUIXTasksPanePage* page;
    CString name;
    CObList tasks;     // CUIXTasksPaneTask*, display order, owned
    BOOL isBottom;     // pushed to the bottom of the tasks area
    BOOL isSpecial;    // a highlighted group
    CRect captionRect;
    CRect rect;        // the area that holds the tasks
    BOOL isCollapsed;
    HICON icon;        // not owned
    CSize iconSize;
    COLORREF textColor;    // -1: the look's default
    COLORREF hotTextColor; // -1: the look's default
};
