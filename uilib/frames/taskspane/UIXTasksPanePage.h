// A page of a tasks pane: a name the history and the pages menu show; the pane's groups name their page.
//   CUIXTasksPanePage
#pragma once
#include <afxwin.h>

class CUIXTasksPane;
struct UIX_ACCESSIBILITY_DATA;

class CUIXTasksPanePage : public CObject
{
public:
    CUIXTasksPanePage(LPCTSTR lpszName, CUIXTasksPane* pPane);
    virtual ~CUIXTasksPanePage();

    // Describes the page to accessibility clients (name, role, state, location on the screen).
    virtual void FillAccData(CUIXTasksPane* pPane, UIX_ACCESSIBILITY_DATA& data) const;

    CString name;
    CUIXTasksPane* pane;
};
