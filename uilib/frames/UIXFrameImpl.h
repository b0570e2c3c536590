// The implementation shared by every library frame kind; each frame embeds one. This first cut keeps the list
// of all library frame windows (a frame adds itself when its window is created and removes itself when it is
// destroyed; the visual manager notifies and redraws every frame in it) and, per frame, the bars the visual
// manager asks for when it sets the frame's window region: the menu bar, the ribbon bar and the switch that
// keeps the frame without a region.
//   CUIXFrameImpl
#pragma once
#include <afxwin.h>

class CUIXMenuBar;
class CUIXRibbonBar;

class CUIXFrameImpl
{
public:
    explicit CUIXFrameImpl(CFrameWnd* pFrame);
    // A frame leaves the list of library frames at the latest when it is deleted.
    ~CUIXFrameImpl();
    CUIXFrameImpl(const CUIXFrameImpl&) = delete;
    CUIXFrameImpl& operator=(const CUIXFrameImpl&) = delete;

    // The frame's window was created or is being destroyed: it joins or leaves the list of library frames.
    void OnCreate() { AddFrame(frame); }
    void OnDestroy() { RemoveFrame(frame); }
    // The visual manager changed: the frame lays out its bars again.
    void OnChangeVisualManager() { frame->RecalcLayout(); }

    void SetMenuBar(CUIXMenuBar* pMenuBar) { menuBar = pMenuBar; }
    CUIXMenuBar* GetMenuBar() const { return menuBar; }

    static void AddFrame(CFrameWnd* pFrame);
    static void RemoveFrame(CFrameWnd* pFrame);
    // What the visual manager does to every frame of the list with a window: tell it of a switch of look
    // (UIXM_CHANGEVISUALMANAGER), and redraw it with its frame, noting whether the main window was one of them.
    static void NotifyAllOfManagerChange();
    static void RedrawAll(CWnd* pMainWnd, BOOL& bMainRedrawn);

    static CObList allFrames;

    CFrameWnd* frame;
    CUIXMenuBar* menuBar;     // not owned
    CUIXRibbonBar* ribbonBar; // the frame's main ribbon bar; not owned
    BOOL regionOff;           // the frame keeps no window region of the visual manager
};
