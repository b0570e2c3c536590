// EditKeys.h - keys that the system's edit control leaves to its dialog.
//   IsEditControl, SelectAllOnCtrlA
#pragma once
#include <afxwin.h>

// Whether the window is the system's edit control (of the class "Edit", in any case).
bool IsEditControl(HWND hWnd);

// Ctrl+A pressed in a single-line or multi-line edit selects its whole text, as it does in every edit the user
// meets elsewhere; true when the key was taken (the message is not to be handled further).
bool SelectAllOnCtrlA(const MSG* pMsg);
