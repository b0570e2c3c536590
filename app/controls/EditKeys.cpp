#include "EditKeys.h"

bool SelectAllOnCtrlA(const MSG* pMsg)
{
    if (pMsg == NULL || pMsg->message != WM_KEYDOWN || pMsg->wParam != 'A')
        return false;
    if (::GetKeyState(VK_CONTROL) >= 0 || ::GetKeyState(VK_MENU) < 0 || ::GetKeyState(VK_SHIFT) < 0)
        return false;
    TCHAR szClass[8] = {};
    ::GetClassName(pMsg->hwnd, szClass, _countof(szClass));
    if (_tcsicmp(szClass, _T("Edit")) != 0)
        return false;
    ::SendMessage(pMsg->hwnd, EM_SETSEL, 0, -1);
    return true;
}
