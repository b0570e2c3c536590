// The keyboard manager: which keys the frames' accelerator tables bind. This first cut answers whether a key
// with its modifiers has an accelerator in a frame's table.
//   CUIXKeyboardManager
#pragma once
#include <afxwin.h>

class CUIXKeyboardManager : public CObject
{
public:
    // TRUE when the frame's accelerator table has an entry for the key with exactly these flags (FVIRTKEY,
    // FSHIFT, FCONTROL, FALT). bIsDefaultFrame: the frame's own table, else the table of its active document.
    static BOOL IsKeyHandled(WORD nKey, BYTE fVirt, CFrameWnd* pWndFrame, BOOL bIsDefaultFrame);
};
