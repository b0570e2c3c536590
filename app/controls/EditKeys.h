// EditKeys.h - keys that the system's edit control leaves to its dialog.
//   SelectAllOnCtrlA
#pragma once
#include <afxwin.h>

// Ctrl+A pressed in a single-line or multi-line edit selects its whole text, as it does in every edit the user
// meets elsewhere; true when the key was taken (the message is not to be handled further).
bool SelectAllOnCtrlA(const MSG* pMsg);
