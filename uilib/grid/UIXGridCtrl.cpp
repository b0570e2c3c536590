#include "UIXGridCtrl.h"

#include "UIXVisualManager.h"

IMPLEMENT_DYNCREATE(CUIXGridCtrl, CUIXWnd)

BEGIN_MESSAGE_MAP(CUIXGridCtrl, CUIXWnd)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

CUIXGridCtrl::CUIXGridCtrl()
    : hasFocus(FALSE), notInDialog(FALSE), plainGroupRows(FALSE), backgroundColor((COLORREF)-1)
{
}

CUIXGridCtrl::~CUIXGridCtrl() = default;

void CUIXGridCtrl::UpdateColors()
{
    backgroundColor = CUIXVisualManager::GetInstance()->GetGridBackgroundColor(this);
}

int CUIXGridCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    notInDialog = DYNAMIC_DOWNCAST(CDialog, GetParent()) == NULL;
    UpdateColors();
    return 0;
}

void CUIXGridCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CUIXWnd::OnSetFocus(pOldWnd);
    hasFocus = TRUE;
    Invalidate();
}

void CUIXGridCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CUIXWnd::OnKillFocus(pNewWnd);
    hasFocus = FALSE;
    Invalidate();
}

void CUIXGridCtrl::OnSysColorChange()
{
    CUIXWnd::OnSysColorChange();
    UpdateColors();
    RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}
