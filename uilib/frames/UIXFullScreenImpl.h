// A frame's full-screen state: whether the mode is on, the rectangles before and in the mode, the floating
// toolbar of the mode, whether the menu bar stays, and the command that toggles the mode. Entering the mode is
// the application's command handler's, which fills this state; leaving it restores the frame.
//   CUIXFullScreenImpl
#pragma once
#include <afxwin.h>

class CUIXFrameImpl;
class CUIXToolBar;

class CUIXFullScreenImpl
{
public:
    explicit CUIXFullScreenImpl(CUIXFrameImpl* pFrameImpl);
    virtual ~CUIXFullScreenImpl();
    CUIXFullScreenImpl(const CUIXFullScreenImpl&) = delete;
    CUIXFullScreenImpl& operator=(const CUIXFullScreenImpl&) = delete;

    BOOL IsFullScreen() const { return fullScreen; }
    // The command that toggles the mode; (UINT)-1 while the mode is not enabled.
    UINT GetCommandId() const { return commandId; }
    // In the mode the frame may grow to the full-screen rectangle, beyond the screen.
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI) const;
    // Leaves the mode: the full-screen toolbar goes, the frame takes its normal rectangle and the workspace
    // reloads its state; nothing while the mode's command is not set. Needs the workspace.
    void RestoreState(CFrameWnd* pFrame);

    CRect fullScreenRect;
    CUIXToolBar* fullScreenBar; // owned
    BOOL fullScreen;
    BOOL showMenuBar;
    BOOL menuBarWasVisible;
    CRect normalRect;
    CUIXFrameImpl* frameImpl;
    UINT commandId;
    CString regSection;
};
