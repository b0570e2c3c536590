// ProcessState.h - what the one user-interface thread is doing, as the main frame sets it and its views and
// dialogs read it, and the frame's bars (plain variables: only that thread touches them).
//   ST_ProcessState, g_processState, ST_FrameBars, g_frameBars
#pragma once
#include <windows.h>

class CMFCMenuBar;
class CMFCStatusBar;
class CMFCToolBar;

struct ST_ProcessState
{
    BYTE bBusy = 0;        // a long operation runs: recover, preview, paging or saving
    BYTE bSaving = 0;      // objects are being saved
    BYTE bPreviewing = 0;  // a preview or a record page is being loaded into the list
};

extern ST_ProcessState g_processState;

// The main frame's bars, recorded when it is created: the look draws its banner on the toolbar.
struct ST_FrameBars
{
    CMFCMenuBar* pMenuBar = nullptr;
    CMFCStatusBar* pStatusBar = nullptr;
    CMFCToolBar* pToolBar = nullptr;
};

extern ST_FrameBars g_frameBars;
