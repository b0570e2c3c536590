// afxframewndex.h - the frame window whose menu bar, toolbars, status bar and panes are laid out by its
// docking manager.
//   CFrameWndEx
//   AFX_WM_CREATETOOLBAR: registered message of the frame when a user toolbar is made (wParam: its id)
#pragma once

#include "afxwin.h"
#include "afxdockingmanager.h"

class CMFCMenuBar;
class CMFCToolBar;

extern UINT AFX_WM_CREATETOOLBAR;

class CFrameWndEx : public CFrameWnd
{
    DECLARE_DYNCREATE(CFrameWndEx)
public:
    CFrameWndEx();
    virtual ~CFrameWndEx();

    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void RecalcLayout(BOOL bNotify = TRUE) override;
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    virtual void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;

    // Docking: the sides panes may go to, and the panes themselves (see CDockingManager).
    BOOL EnableDocking(DWORD dwDockStyle);
    BOOL EnableAutoHidePanes(DWORD dwDockStyle);
    void DockPane(CBasePane* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);
    BOOL AddPane(CBasePane* pControlBar, BOOL bTail = TRUE);
    void RemovePaneFromDockManager(CBasePane* pControlBar);
    CDockingManager* GetDockingManager() { return &m_dockManager; }

    // Right-clicking a pane shows the list of panes to show or hide and the customize command.
    void EnablePaneMenu(BOOL bEnable, UINT uiCustomizeCmd, const CString& strCustomizeLabel,
                        UINT uiViewToolbarsMenuEntryID, BOOL bContextMenuShowsToolbarsOnly = FALSE,
                        BOOL bViewMenuShowsToolbarsOnly = FALSE);

    // The user toolbars (made by toolbar customisation, which this layer does not offer: there are none).
    CMFCToolBar* GetUserToolBarByIndex(int iIndex) const;
    static const int kMaxUserToolbars = 10;

    // The menu bar that shows the frame's menu; set by the bar when it is created in the frame.
    const CMFCMenuBar* GetMenuBar() const { return m_pMenuBar; }
    CMFCMenuBar* GetMenuBar() { return m_pMenuBar; }
    void SetMenuBar(CMFCMenuBar* pMenuBar);

    // Handlers (public, as the base frame's: derived frames map and call them)
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnSysColorChange();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg BOOL OnPaneCheck(UINT nID);
    afx_msg void OnUpdatePaneMenu(CCmdUI* pCmdUI);

protected:
    // Alt, F10 and Alt+letter for the menu bar; TRUE when the message is used up.
    BOOL PreTranslateMenuBarKey(const MSG* pMsg);

    CDockingManager m_dockManager;
    CMFCMenuBar* m_pMenuBar;
    HMENU m_hMenuShownByBar;      // the menu last given to the menu bar
    UINT m_nMenuKeyDown;          // Alt or F10 pressed with nothing else since: its release works the menu bar
    CObList m_listUserToolbars;   // CMFCToolBar*
    UINT m_uiViewToolbarsMenuEntryID;   // kept for a menu item listing the toolbars (no menu here has one)

    DECLARE_MESSAGE_MAP()
};
