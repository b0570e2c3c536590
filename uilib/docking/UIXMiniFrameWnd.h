// The floating frame that holds undocked bars. This first cut carries what the library core reads of it: the
// window it was created for and the marker that system colours changed.
//   CUIXMiniFrameWnd
#pragma once
#include <afxwin.h>

class CUIXDockManager;

class CUIXMiniFrameWnd : public CWnd
{
    DECLARE_SERIAL(CUIXMiniFrameWnd)
public:
    CUIXMiniFrameWnd();
    virtual ~CUIXMiniFrameWnd();

    // The window the mini frame was created for (its owner while it floats).
    HWND GetParentWndHandle() const { return m_hParentWnd; }
    void SetParentWndHandle(HWND hParentWnd) { m_hParentWnd = hParentWnd; }
    CUIXDockManager* GetDockManager() const { return m_pDockManager; }

    // Set when system colours change; mini frames rebuild their colours when they see it.
    static BOOL sysColorsChanged;

protected:
    HWND m_hParentWnd;
    CUIXDockManager* m_pDockManager;
};
