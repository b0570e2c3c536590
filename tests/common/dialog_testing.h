// Finding the standard dialogs that other code shows, for tests that answer them as a user would:
//   ShownThreadDialog()  - the first visible standard dialog window ("#32770") of this thread, NULL when none
//   FirstEditOf(hDlg)    - the first visible edit control inside the window (at any depth), NULL when none
#pragma once
#include <windows.h>

namespace dialog_testing {

inline BOOL CALLBACK FindShownDialog(HWND hWnd, LPARAM lParam)
{
    TCHAR cls[32];
    if (::IsWindowVisible(hWnd) && ::GetClassName(hWnd, cls, 32) && lstrcmp(cls, TEXT("#32770")) == 0) {
        *(HWND*)lParam = hWnd;
        return FALSE;
    }
    return TRUE;
}

inline BOOL CALLBACK FindVisibleEdit(HWND hWnd, LPARAM lParam)
{
    TCHAR cls[32];
    if (::GetClassName(hWnd, cls, 32) && lstrcmpi(cls, TEXT("Edit")) == 0 && ::IsWindowVisible(hWnd)) {
        *(HWND*)lParam = hWnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace dialog_testing

inline HWND ShownThreadDialog()
{
    HWND hDlg = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), dialog_testing::FindShownDialog, (LPARAM)&hDlg);
    return hDlg;
}

inline HWND FirstEditOf(HWND hDlg)
{
    HWND hEdit = NULL;
    ::EnumChildWindows(hDlg, dialog_testing::FindVisibleEdit, (LPARAM)&hEdit);
    return hEdit;
}
