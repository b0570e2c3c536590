#include "UIXTabbedControlBar.h"

#include "UIXTabWnd.h"

IMPLEMENT_SERIAL(CUIXTabbedControlBar, CUIXBaseTabbedBar, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CUIXTabbedControlBar, CUIXBaseTabbedBar)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CUIXTabbedControlBar::CUIXTabbedControlBar() : ownTabWnd(new CUIXTabWnd)
{
    tabWnd = ownTabWnd;
}

CUIXTabbedControlBar::~CUIXTabbedControlBar()
{
    tabWnd = NULL;
    delete ownTabWnd;
}

int CUIXTabbedControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXBaseTabbedBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    CRect rect;
    GetClientRect(rect);
    if (!ownTabWnd->Create(CUIXTabWnd::style3D, rect, this, 101, CUIXTabWnd::locationBottom))
        return -1;
    return 0;
}
