// The library's toolbar.
#include "UIXToolBar.h"

#include "UIXGlobalData.h"

IMPLEMENT_DYNCREATE(CUIXToolBar, CUIXBaseToolBar)

BEGIN_MESSAGE_MAP(CUIXToolBar, CUIXBaseToolBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CUIXToolBar::s_bShellObjectsCreated = FALSE;
BOOL CUIXToolBar::customizeMode = FALSE;
COLORREF CUIXToolBar::hotTextColor = (COLORREF)-1;

CUIXToolBar::CUIXToolBar() = default;

CUIXToolBar::~CUIXToolBar()
{
    POSITION pos = allToolbars.Find(this);
    if (pos != NULL)
        allToolbars.RemoveAt(pos);
}

int CUIXToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXBaseToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (allToolbars.Find(this) == NULL)
        allToolbars.AddTail(this);
    return 0;
}

void CUIXToolBar::OnDestroy()
{
    POSITION pos = allToolbars.Find(this);
    if (pos != NULL)
        allToolbars.RemoveAt(pos);
    CUIXBaseToolBar::OnDestroy();
}

void CUIXToolBar::OnGlobalFontsChanged()
{
}

void CUIXToolBar::OnChangeVisualManager()
{
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

COLORREF CUIXToolBar::GetHotTextColor()
{
    return hotTextColor == (COLORREF)-1 ? g_uixGlobalData.colorButtonText : hotTextColor;
}

void CUIXToolBar::CleanUpShellObjects()
{
    if (!s_bShellObjectsCreated)
        return;
    s_bShellObjectsCreated = FALSE;
}
