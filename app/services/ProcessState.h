// ProcessState.h - what the one user-interface thread is doing, as the main frame sets it and its views and
// dialogs read it (plain variables: only that thread touches them).
//   ST_ProcessState, g_processState
#pragma once
#include <windows.h>

struct ST_ProcessState
{
    BYTE bBusy = 0;        // a long operation runs: recover, preview, paging or saving
    BYTE bSaving = 0;      // objects are being saved
    BYTE bPreviewing = 0;  // a preview or a record page is being loaded into the list
};

extern ST_ProcessState g_processState;
