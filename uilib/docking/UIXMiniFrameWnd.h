// The floating frame that holds undocked bars. This first cut carries what the library core reads of it: the
// window it was created for, the bar it holds, the kind of border it is drawn with, the marker that system
// colours changed, and the list of mini frames that a visual-manager switch redraws.
//   CUIXMiniFrameWnd
#pragma once
#include <afxwin.h>
#include <afxtempl.h>

class CUIXBaseControlBar;
class CUIXDockManager;

class CUIXMiniFrameWnd : public CMiniFrameWnd
{
    DECLARE_SERIAL(CUIXMiniFrameWnd)
public:
    CUIXMiniFrameWnd();
    virtual ~CUIXMiniFrameWnd();

    // The window the mini frame was created for (its owner while it floats).
    HWND GetParentWndHandle() const { return m_hParentWnd; }
    void SetParentWndHandle(HWND hParentWnd) { m_hParentWnd = hParentWnd; }
    CUIXDockManager* GetDockManager() const { return m_pDockManager; }
    // The library bar among the frame's child windows; NULL when it holds none (or has no window).
    CUIXBaseControlBar* GetControlBar() const;

    // The outline the base look draws: 1 dark red, 2 dark blue, any other value the plain 3D border.
    int borderKind;

    // Set when system colours change; mini frames rebuild their colours when they see it.
    static BOOL sysColorsChanged;
    static void MarkSysColorsChanged() { sysColorsChanged = TRUE; }
    // Redraws every mini frame window, frame included.
    static void RedrawAll();
    // TRUE for a mini frame, with the window it floats for (NULL when that has no permanent window object): a
    // walk up to the owning frame passes through it to there.
    static BOOL FindFloatingOwner(CWnd* pWnd, CWnd*& pOwner);
    // The windows of all mini frames: one adds itself when its window is created and removes itself when it is
    // destroyed.
    static CList<HWND, HWND> allMiniFrames;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

protected:
    HWND m_hParentWnd;
    CUIXDockManager* m_pDockManager;
};
