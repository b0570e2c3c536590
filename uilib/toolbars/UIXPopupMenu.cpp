#include "UIXPopupMenu.h"

IMPLEMENT_DYNCREATE(CUIXPopupMenu, CWnd)

BEGIN_MESSAGE_MAP(CUIXPopupMenu, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CUIXPopupMenu* CUIXPopupMenu::activePopupMenu = NULL;

CUIXPopupMenu::CUIXPopupMenu() = default;

CUIXPopupMenu::~CUIXPopupMenu()
{
    if (activePopupMenu == this)
        activePopupMenu = NULL;
}

CUIXPopupMenu* CUIXPopupMenu::GetActivePopupMenu()
{
    if (activePopupMenu != NULL && activePopupMenu->GetSafeHwnd() != NULL && ::IsWindow(activePopupMenu->m_hWnd))
        return activePopupMenu;
    return NULL;
}

int CUIXPopupMenu::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    activePopupMenu = this;
    return 0;
}

void CUIXPopupMenu::OnDestroy()
{
    if (activePopupMenu == this)
        activePopupMenu = NULL;
    CWnd::OnDestroy();
}
