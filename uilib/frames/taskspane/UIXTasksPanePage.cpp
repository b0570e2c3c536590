#include "UIXTasksPanePage.h"

CUIXTasksPanePage::CUIXTasksPanePage(LPCTSTR lpszName, CUIXTasksPane* pPane) : name(lpszName), pane(pPane) {}

CUIXTasksPanePage::~CUIXTasksPanePage()
{
    pane = NULL;
}
