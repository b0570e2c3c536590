// The library's toolbar.
#include "UIXToolBar.h"

IMPLEMENT_DYNAMIC(CUIXToolBar, CWnd)

BOOL CUIXToolBar::s_bShellObjectsCreated = FALSE;

CUIXToolBar::CUIXToolBar()
{
}

CUIXToolBar::~CUIXToolBar()
{
}

void CUIXToolBar::OnGlobalFontsChanged()
{
}

void CUIXToolBar::CleanUpShellObjects()
{
    if (!s_bShellObjectsCreated)
        return;
    s_bShellObjectsCreated = FALSE;
}
