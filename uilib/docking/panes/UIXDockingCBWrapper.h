// Docking panes that carry another window: a tab window wraps every detachable tab window that is not a docking
// pane in one, so that the window can be torn off, float, dock and be saved like any pane.
//   CUIXDockingCBWrapper       - the wrapper: the window fills its client area
//   CUIXOutlookBarDockingPane  - the wrapper of an Outlook bar's pages; a pane dropped on it makes an Outlook bar
#pragma once
#include "UIXDockingControlBar.h"

class CUIXDockingCBWrapper : public CUIXDockingControlBar
{
    DECLARE_SERIAL(CUIXDockingCBWrapper)
public:
    CUIXDockingCBWrapper();
    virtual ~CUIXDockingCBWrapper();

    // ---- New virtual operations, in slot order ----
    // Takes the window in; a wrapped bar hands over its docking alignment, its saved visibility, its
    // restored-from-registry flag and (a control bar) its recent docked rectangle. FALSE for no window.
    virtual BOOL AttachWrappedWindow(CWnd* pWnd);
    virtual CWnd* GetWrappedWindow() const { return m_pWrappedWindow; }

    // ---- Overrides ----
    // FALSE, changing nothing, when no state was saved under the key.
    BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;

    // The rectangle a wrapper is made in, and its first recent floating rectangle.
    CRect m_rectInitial;
    // The docking alignment a wrapper of a window that is no bar gets.
    DWORD m_dwAlignmentForPlainWindows;
    // Set on a wrapper nobody else keeps (one a tab window made): it deletes itself with its window.
    BOOL m_bDeleteOnDestroy;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcDestroy();
    DECLARE_MESSAGE_MAP()

    // Not owned: the wrapper never destroys it.
    CWnd* m_pWrappedWindow;
};

class CUIXOutlookBarDockingPane : public CUIXDockingCBWrapper
{
    DECLARE_SERIAL(CUIXOutlookBarDockingPane)
public:
    CUIXOutlookBarDockingPane();

    // Whatever tab style is asked for, a pane dropped on this one makes an Outlook bar.
    BOOL CreateEx(DWORD dwStyleEx, LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper,
                  UINT nID, DWORD dwStyle, DWORD dwTabbedStyle = UIX_CBRS_OUTLOOK_TABS,
                  DWORD dwControlBarStyle = UIX_DEFAULT_PANE_STYLE, CCreateContext* pContext = NULL) override;

protected:
    // The object goes with its window.
    afx_msg void OnNcDestroy();
    DECLARE_MESSAGE_MAP()
};
