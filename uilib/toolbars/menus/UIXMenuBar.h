// The menu bar: a dockable toolbar that replaces a frame's Windows menu. It registers with its library frame
// when it is created (the frame hands it its menu and drops its own), turns a menu into one button per item (a
// menu button for each popup, a plain button for each command, separators, the help combo at the end), keeps
// one button set per menu handle in the menu hash so that customizations of each menu survive a switch, moves
// through its items with the keyboard, shows all commands of a menu on request, and may stay hidden until the
// Alt key reveals it. It also carries the switch the visual manager reads before it gives the frame rounded top
// corners.
//   CUIXMenuBar
#pragma once
#include "UIXToolBar.h"

class CMultiDocTemplate;
class CUIXMenuPage;
class CUIXToolbarComboBoxButton;
class CUIXToolbarMenuButton;

class CUIXMenuBar : public CUIXToolBar
{
    DECLARE_SERIAL(CUIXMenuBar)
public:
    CUIXMenuBar();
    virtual ~CUIXMenuBar();

    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL CanBeClosed() const override { return FALSE; }
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual int GetAvailableExpandSize() const override;
    virtual BOOL AppearsInControlBarsMenu() const override { return FALSE; }
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                        UINT nID = AFX_IDW_MENUBAR) override;
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                          DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect rectBorders = CRect(1, 1, 1, 1),
                          UINT nID = AFX_IDW_MENUBAR) override;
    virtual int GetRowHeight() const override;
    virtual int GetColumnWidth() const override;
    virtual BOOL AllowsExtraButtonSize() const override { return FALSE; }
    virtual BOOL AllowShowTextLabels() const override { return FALSE; }
    virtual BOOL CanBeRestored() const override { return TRUE; }
    // The command's text in the current menu, else the string resource's.
    virtual BOOL SetButtonTextFromResource(CUIXToolbarButton* pButton) override;
    virtual void AdjustLocations() override;
    virtual BOOL IsAltRevealMode() const override { return AltRevealMode; }
    virtual void SetHighlightedButton(int iButton, BOOL bRedraw = TRUE) override;
    virtual CSize CalcLayout(DWORD dwMode, int nLength = -1) override;
    // Nothing lands before the child's system-menu button, after the child buttons or after the help combo.
    virtual int FindDropIndex(CPoint point, CRect& rectDrag) const override;
    virtual BOOL HandleButtonClick(CUIXToolbarButton* pButton) override;
    virtual void OnCustomizeMode(BOOL bSet) override;
    virtual BOOL IsMenuModeButton(CUIXToolbarButton* pButton) const override;
    virtual int CalcMaxButtonHeight() override;
    // One set per menu under the "VUZMenuBar" path: the document templates' shared menus by their resource ids,
    // the default menu by 0; uiID is not used. A set that cannot be read, or whose menu resource changed, is
    // rebuilt from the menu and the owner gets UIXTOOLBAR_RESETMENU with the menu's resource id. TRUE always.
    virtual BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    virtual BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    // Every menu's set gets the default images back.
    virtual void ResetAllImages() override;
    // Every menu comes back from its resource.
    virtual BOOL RestoreOriginalState() override;
    // The menu resource's items as OrigButtons, compared by command id with the stored original items; FALSE
    // (and none) without a workspace that keeps them, for id 0 or a missing resource.
    virtual BOOL ReadOriginalMenuItems(UINT uiResId);

    // The buttons become the menu's items, or the set the menu hash keeps for the menu; bDefaultMenu: the menu
    // is the frame's default one; bForceUpdate: rebuilt from the menu even when it is shown already.
    virtual void BuildFromMenu(HMENU hMenu, BOOL bDefaultMenu = FALSE, BOOL bForceUpdate = FALSE);
    // The frame's menu is about to be shown on the bar for the first time; nothing here.
    virtual void OnDefaultMenuReady(HMENU hMenu);

    // The maximized child's system-menu button and child buttons come or go with its maximized state.
    void SetChildMaximized(BOOL bMaximized, CWnd* pChild, BOOL bRecalcLayout);
    // Puts the child buttons back for the frame's active child after the buttons were replaced.
    void RestoreChildButtons(BOOL bRecalcLayout);
    void SetDefaultMenuResId(UINT uiResId) { DefaultMenuResId = uiResId; }
    void SetAltRevealMode(BOOL bOn);
    // Hides the bar again after the keyboard revealed it, unless the mouse is over it.
    void HideAfterAltReveal();
    // Tells accessibility clients which button has the keyboard highlight.
    void RaiseAccFocusEvent();
    // NULL without a help combo id, or when the combo is missing or the bar's first button.
    CUIXToolbarComboBoxButton* FindHelpComboButton() const;
    CUIXToolbarMenuButton* FindSystemMenuButton() const;
    // The side a floating wrapped bar opens the button's popup on: -1 no rule, 1 below, 2 above, 3 right,
    // 4 left.
    int GetFloatingDropDirection(const CUIXToolbarButton* pButton) const;
    void MeasureSystemButtons();

    static CFont* GetMenuBarFont(BOOL bHorz);
    static void SetAllCommandsShown(BOOL bShown) { AllCommandsShown = bShown; }
    static void SetRecentlyUsedMenus(BOOL bOn) { RecentlyUsedMenus = bOn; }
    // Depth-first search of the menu and its submenus for the command's item text.
    static BOOL FindMenuItemText(HMENU hMenu, UINT uiCmd, CString& strText);
    // Every MDI child of the template's documents gets the template's shared menu and accelerators.
    static void UpdateTemplateChildMenus(CMultiDocTemplate* pTemplate);

    // LoadState and SaveState also treat the shared menu of every multi-document template.
    BOOL DocumentMenus;
    // The destructor removes the current menu's set from the menu hash.
    BOOL ClearHashOnDestroy;
    // The parent given to Create: the owning frame.
    CWnd* ParentWnd;
    BOOL ChildMaximized;
    BOOL AltRevealMode;
    // Alt-reveal mode was switched off for customize mode and comes back when it ends.
    BOOL AltRevealSuspended;
    // The frame showed the hidden bar for the keyboard.
    BOOL RevealedByKeyboard;
    HMENU Menu;
    HMENU DefaultMenu;
    HMENU ChildSysMenu;
    HICON ChildIcon;
    UINT DefaultMenuResId;
    int SystemButtonCount;
    int SavedSystemButtonCount;
    // Some button shows an image: the toolbar's button size decides the row height and column width.
    BOOL HasImageButtons;
    SIZE SystemButtonSize;
    // The customize sheet's menu page while it is open.
    CUIXMenuPage* MenuPage;
    // Every menu button on the bar shows its drop-down arrow, not only those with a command and items.
    BOOL DropDownArrows;
    UINT HelpComboId;
    int HelpComboWidth;
    CString HelpComboPrompt;
    // The class of the button made for each popup item.
    CRuntimeClass* MenuButtonClass;
    // While the bar is shown, the frame above it may get a rounded window region from the visual manager.
    BOOL RoundedFrameRegion;

    // Popup menus show only recently used commands while the usage statistics have enough data.
    static BOOL RecentlyUsedMenus;
    // The user asked for full menus; cleared whenever no menu is dropped down any more.
    static BOOL AllCommandsShown;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnCancelMode();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    DECLARE_MESSAGE_MAP()

private:
    void MakeButtonsFromMenu(HMENU hMenu);
    // The child's system-menu button first and its minimize, restore and close buttons last, when the child
    // has a usable system menu; SystemButtonCount counts the buttons at the end.
    void InsertChildButtons(CWnd* pChild);
    void RecomputeImageButtons();
    // Loads one menu's set, or rebuilds it from the menu and tells the owner; TRUE when the stored set holds.
    // hShown: the menu the bar shows, which it goes on showing.
    BOOL LoadMenuSet(const CString& strPath, int nIndex, UINT uiSectionId, UINT uiResId, HMENU hMenu,
                     BOOL bDefaultMenu, HMENU hShown);
    // The frame lays out again and the bar repaints at once.
    void RedrawAfterStateChange();
    int MenuItemCount() const;
};
