// The customize sheet's page for menus. Its left half chooses the application menu the frame's menu bar shows
// while customizing (the default menu or a document template's shared menu) so that it can be edited on the bar,
// and resets it from its resource; its right half opens one of the context-menu manager's menus as a floating
// popup to edit, and resets it; at the bottom it sets the popup menus' animation and shadows. Every menu it
// leaves is saved in the menu hash under its handle; when the page goes, the bar shows its first menu again.
//   CUIXMenuPage
#pragma once
#include <afxdlgs.h>

class CMultiDocTemplate;
class CUIXMenuBar;
class CUIXPopupMenu;

class CUIXMenuPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CUIXMenuPage)
public:
    // bAutoSet: the document templates' shared menus are offered beside the default menu.
    CUIXMenuPage(CFrameWnd* pParentFrame = NULL, BOOL bAutoSet = TRUE);
    virtual ~CUIXMenuPage();

    // The popup this page opened is being destroyed: the page saves and forgets it.
    void CloseContextMenu(CUIXPopupMenu* pMenuPopup);
    // Shows the template's menu (NULL: the default menu) when the menu list offers it; FALSE when it does not.
    // bKeepSelected: the menu shown until now is saved in the menu hash first.
    BOOL SelectMenu(CDocTemplate* pTemplate, BOOL bKeepSelected = TRUE);

    // Where the last context-menu popup of any menu page was closed: the next one opens there.
    static CPoint ContextMenuPosition;

    CStatic AnimationLabel;
    CComboBox AnimationList;
    CButton ShadowsCheck;
    CButton ContextGroup;
    CStatic Hint;
    CButton ContextResetButton;
    CStatic ContextLabel;
    CComboBox ContextMenuList;
    CStatic MenuIcon;
    CComboBox MenuList;
    CString MenuDescription;
    CString ContextMenuName;
    CString MenuName;
    // 0 none, 1 unfold, 2 slide, 3 fade, 999 the system's choice.
    int AnimationIndex;
    BOOL Shadows;
    CUIXMenuBar* MenuBar;
    // The menu the bar showed when the page opened; it comes back when the page goes.
    HMENU CurrentMenu;
    // The menu the bar shows for editing now.
    HMENU SelectedMenu;
    CUIXPopupMenu* ContextMenu;
    UINT ContextMenuResId;
    // The current menu is the frame's default menu (no template has it).
    BOOL DefaultMenuShown;
    BOOL AutoSet;
    CFrameWnd* ParentFrame;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;

    afx_msg void OnSelchangeMenuSelector();
    afx_msg void OnSelchangeContextMenuList();
    afx_msg void OnResetContextMenu();
    afx_msg void OnResetFrameMenu();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // Remembers where the open context-menu popup stands and saves its buttons under its menu.
    void SaveContextMenu();
    // The sheet's option flags; 0 outside a customize sheet.
    UINT GetSheetFlags() const;
    // Asks before a reset: TRUE for Yes.
    BOOL ConfirmReset(const CString& strMenuName);

private:
    void AddTemplateMenus(int& iNoted);
    // The default menu item gets the template's reset treatment for the default menu: the fresh menu.
    HMENU ResetDefaultMenu();
    HMENU ResetTemplateMenu(CMultiDocTemplate* pTemplate);
};
