/*
 * Recognises edit controls by window class and selects their text on Ctrl+A.
 */
#include "EditKeys.h"

bool IsEditControl(HWND hWnd)
{
    // A longer class name is cut to seven characters, which still cannot equal "Edit".
    TCHAR szClass[8] = {};
    return ::GetClassName(hWnd, szClass, _countof(szClass)) > 0 && _tcsicmp(szClass, _T("Edit")) == 0;
}

bool SelectAllOnCtrlA(const MSG* pMsg)
{
    if (pMsg == NULL || pMsg->message != WM_KEYDOWN || pMsg->wParam != 'A')
        return false;
    if (::GetKeyState(VK_CONTROL) >= 0 || ::GetKeyState(VK_MENU) < 0 || ::GetKeyState(VK_SHIFT) < 0)
        return false;
    if (!IsEditControl(pMsg->hwnd))
        return false;
    ::SendMessage(pMsg->hwnd, EM_SETSEL, 0, -1);
    return true;
}
