// afxmenubar.h - the frame's menu shown as a bar: one button per popup, opened by the mouse, by Alt+letter
// or by F10 and the arrow keys.
//   CMFCMenuBar
#pragma once

#include "afxtoolbar.h"
#include "afxtoolbarmenubutton.h"

class CMFCMenuBar : public CMFCToolBar
{
    DECLARE_DYNCREATE(CMFCMenuBar)
public:
    CMFCMenuBar();
    virtual ~CMFCMenuBar();

    // In an extended frame the bar takes the frame's menu, which the frame then no longer shows itself.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = AFX_DEFAULT_TOOLBAR_STYLE, UINT nID = AFX_IDW_MENUBAR) override;
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT, DWORD dwStyle = AFX_DEFAULT_TOOLBAR_STYLE,
                          CRect rcBorders = CRect(1, 1, 1, 1), UINT nID = AFX_IDW_MENUBAR) override;

    // One button per item of hMenu (which stays its owner's). bDefaultMenu marks the frame's own menu.
    virtual void CreateFromMenu(HMENU hMenu, BOOL bDefaultMenu = FALSE, BOOL bForceUpdate = FALSE);
    HMENU GetHMenu() const { return m_hMenu; }
    HMENU GetDefaultMenu() const { return m_hDefaultMenu; }
    // The menu resource RestoreOriginalState loads (the frame's resource id).
    UINT GetDefaultMenuResId() const { return m_uiDefMenuResId; }
    void SetDefaultMenuResId(UINT uiResId) { m_uiDefMenuResId = uiResId; }
    // The buttons again as the menu resource has them.
    virtual BOOL RestoreOriginalState() override;

    // Opens the popup whose mnemonic is nChar (Alt+letter); FALSE when no button has it.
    virtual BOOL TranslateChar(UINT nChar);
    // F10 or Alt alone: the first button is highlighted and the arrow keys, Enter and letters work the bar.
    void EnterKeyboardMode();
    void ExitKeyboardMode();
    BOOL IsKeyboardMode() const { return m_bKeyboardMode; }
    // The index of the button whose popup is open, -1 when none.
    int GetOpenPopupIndex() const { return m_iOpenPopup; }

    // The frame tells the bar what the open popup highlights (WM_MENUSELECT), so that the arrow keys know
    // whether to open a submenu or move to the next popup.
    void OnPopupMenuSelect(UINT nFlags, HMENU hMenu);

    virtual BOOL AllowShowOnList() const override { return FALSE; }

protected:
    virtual int GetRowHeight() const override;
    virtual void OnClickButton(int iButton) override;

    // Shows the popups of the bar, starting with iButton, until the user leaves the bar's menus.
    void TrackPopups(int iButton, BOOL bByKeyboard);
    // One popup; answers the button to open next (arrow keys, mouse over another button), -1 when done.
    int TrackOnePopup(int iButton, BOOL bByKeyboard);
    static LRESULT CALLBACK MenuFilterHook(int nCode, WPARAM wParam, LPARAM lParam);
    BOOL OnMenuFilterMessage(const MSG* pMsg);
    // Closes the open popup; iNextPopup is the button whose popup opens next (-1: none).
    BOOL EndPopupFor(int iNextPopup, BOOL bByKeyboard);
    int NextButton(int iButton, int nStep) const;
    void ReleaseOwnedMenu();

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg UINT OnGetDlgCode();

    HMENU m_hMenu;
    HMENU m_hDefaultMenu;
    HMENU m_hOwnedMenu;           // loaded by RestoreOriginalState
    UINT m_uiDefMenuResId;

    BOOL m_bKeyboardMode;
    HWND m_hWndFocusBefore;
    int m_iOpenPopup;
    int m_iNextPopup;             // set by the menu filter while a popup is open
    BOOL m_bNextByKeyboard;
    HMENU m_hTopPopup;            // the open popup (not its submenus)
    HMENU m_hSelectMenu;          // the menu of the highlighted item, from WM_MENUSELECT
    BOOL m_bSelectIsPopup;        // the highlighted item opens a submenu

    static CMFCMenuBar* m_pTrackingBar;
    static HHOOK m_hMenuHook;

    DECLARE_MESSAGE_MAP()
};
