#include "UIXToolbarCustomize.h"

IMPLEMENT_DYNAMIC(CUIXToolbarCustomize, CPropertySheet)

CUIXToolbarCustomize::CUIXToolbarCustomize(CFrameWnd* pWndParentFrame, BOOL bAutoSetFromMenus, UINT uiFlags)
    : CPropertySheet(_T(""), pWndParentFrame), parentFrame(pWndParentFrame), autoSetFromMenus(bAutoSetFromMenus),
      flags(uiFlags)
{
    if (bAutoSetFromMenus && pWndParentFrame != NULL)
        AddCommandsFromMenu(pWndParentFrame->m_hMenuDefault);
}

CUIXToolbarCustomize::~CUIXToolbarCustomize()
{
}

void CUIXToolbarCustomize::AddCommandsFromMenu(HMENU hMenu)
{
    if (hMenu == NULL)
        return;
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++) {
        TCHAR szText[256] = {};
        ::GetMenuString(hMenu, (UINT)i, szText, 255, MF_BYPOSITION);
        CString strText(szText);
        strText.Remove(_T('&'));
        if (HMENU hSubMenu = ::GetSubMenu(hMenu, i)) {
            AddCommandsFromMenu(hSubMenu);
            continue;
        }
        const UINT uiCmd = ::GetMenuItemID(hMenu, i);
        if (uiCmd != 0 && uiCmd != (UINT)-1)
            allCommands.emplace_back(uiCmd, strText);
    }
}

LPCTSTR CUIXToolbarCustomize::GetCommandName(UINT uiCmd) const
{
    for (const auto& command : allCommands)
        if (command.first == uiCmd)
            return command.second;
    return NULL;
}
