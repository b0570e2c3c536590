// afxkeyboardmanager.h - the keyboard shortcuts of the application's frames.
//   CKeyboardManager
// Frames keep the accelerator tables they loaded (keyboard customisation is not offered); the manager
// answers the shortcut of a command.
#pragma once

#include "afxwin.h"

class CKeyboardManager : public CObject
{
public:
    CKeyboardManager();
    virtual ~CKeyboardManager();

    // The text of the first shortcut of uiCmd in the frame's accelerator table ("Ctrl+O"); FALSE when
    // the command has none.
    static BOOL FindDefaultAccelerator(UINT uiCmd, CString& str, CFrameWnd* pWndFrame, BOOL bIsDefaultFrame);
};

extern CKeyboardManager* afxKeyboardManager;
