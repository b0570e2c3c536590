// AppSettings.h - the settings the program keeps under its registry key, HKEY_CURRENT_USER, Software, Halvergate,
// Halvergate, in the application's "Workspace" section.
//   kApplicationLookEntry, kDefaultApplicationLook, ReadWorkspaceInt, WriteWorkspaceInt
#pragma once
#include <afxwin.h>

// The id of the main window's look.
const TCHAR kApplicationLookEntry[] = _T("ApplicationLook");
const UINT kDefaultApplicationLook = 215;

// A value of the "Workspace" section (through the extended application's workspace settings when the application
// is one), the default when it is missing.
int ReadWorkspaceInt(LPCTSTR lpszEntry, int nDefault);
BOOL WriteWorkspaceInt(LPCTSTR lpszEntry, int nValue);
