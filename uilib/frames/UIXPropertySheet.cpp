// The library property sheet.
#include "UIXPropertySheet.h"

#include "UIXGlobalData.h"

IMPLEMENT_DYNAMIC(CUIXPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CUIXPropertySheet, CPropertySheet)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

CUIXPropertySheet::CUIXPropertySheet() : dlgImpl(*this) {}

CUIXPropertySheet::CUIXPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), dlgImpl(*this)
{
}

// A sheet in a window of its own is told of system changes (a page is not).
void CUIXPropertySheet::OnSysColorChange()
{
    CPropertySheet::OnSysColorChange();
    if ((GetStyle() & WS_CHILD) == 0)
        g_uixGlobalData.OnSystemChange(this, WM_SYSCOLORCHANGE);
}

void CUIXPropertySheet::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CPropertySheet::OnSettingChange(uFlags, lpszSection);
    if ((GetStyle() & WS_CHILD) == 0)
        g_uixGlobalData.OnSystemChange(this, WM_SETTINGCHANGE, uFlags);
}
