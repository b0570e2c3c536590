// The implementation shared by every library frame kind. This first cut keeps the list of all library frame
// windows: a frame adds itself when its window is created and removes itself when it is destroyed; the visual
// manager notifies and redraws every frame in it.
//   CUIXFrameImpl
#pragma once
#include <afxwin.h>

class CUIXFrameImpl
{
public:
    static void AddFrame(CFrameWnd* pFrame);
    static void RemoveFrame(CFrameWnd* pFrame);

    static CObList allFrames;
};
