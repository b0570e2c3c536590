// One group of a tasks pane: its caption and what the caption shows.
//   CUIXTasksPaneGroup
#pragma once
#include <afxwin.h>

class CUIXTasksPane;

class CUIXTasksPaneGroup : public CObject
{
public:
    CUIXTasksPaneGroup(CUIXTasksPane* pPane, LPCTSTR lpszName, BOOL bSpecial = FALSE, BOOL bCollapsed = FALSE,
                       HICON hIcon = NULL, CSize sizeIcon = CSize(0, 0));
    virtual ~CUIXTasksPaneGroup();

    CUIXTasksPane* pane;
    CRect captionRect;
    CString name;
    BOOL isSpecial;    // a highlighted group
    BOOL isCollapsed;
    HICON icon;        // not owned
    CSize iconSize;
    COLORREF textColor;    // -1: the look's default
    COLORREF hotTextColor; // -1: the look's default
};
