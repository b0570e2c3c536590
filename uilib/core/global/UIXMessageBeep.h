// The library's one way to the system's warning sound. Controls that refuse input beep through it, so that
// the sound can be replaced (tests count the beeps) without touching the controls.
//   UIXMessageBeep, UIXSetMessageBeepProc
#pragma once
#include <windows.h>

typedef BOOL(WINAPI* UIX_MESSAGEBEEP_PROC)(UINT uType);

// Plays the sound of the given kind (0xFFFFFFFF: the simple beep) through the current function.
BOOL UIXMessageBeep(UINT uType = 0xFFFFFFFF);
// Makes UIXMessageBeep call the given function (NULL: the system's MessageBeep again); answers the previous one
// (NULL for the system's).
UIX_MESSAGEBEEP_PROC UIXSetMessageBeepProc(UIX_MESSAGEBEEP_PROC pfnBeep);
