// The customize sheet's Options page: toolbar tooltips and their shortcut keys, large icons, the visual
// manager's flat look, personalized menus, and the reset of the recorded command usage. Every box switches its
// process-wide setting the moment it is clicked.
//   CUIXOptionsPage
#pragma once
#include <afxdlgs.h>

class CUIXOptionsPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CUIXOptionsPage)
public:
    // bMenuBarAvailable: the frame has a menu bar, so personalized menus may be offered.
    explicit CUIXOptionsPage(BOOL bMenuBarAvailable = FALSE);
    virtual ~CUIXOptionsPage();

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;

    afx_msg void OnShowTooltips();
    afx_msg void OnShowShortcutKeys();
    afx_msg void OnLargeIcons();
    afx_msg void OnFlatLook();
    afx_msg void OnRecentlyUsedMenus();
    afx_msg void OnFullMenusAfterDelay();
    afx_msg void OnResetUsageData();
    afx_msg void OnExtraButton() {}
    DECLARE_MESSAGE_MAP()

    CButton extraButton;
    CButton flatLookCheck;
    CButton largeIconsCheck;
    CButton recentlyUsedCheck;
    CButton resetUsageButton;
    CStatic personalizedTitle;
    CStatic personalizedLine;
    CButton fullMenusCheck;
    CButton shortcutKeysCheck;
    BOOL showTooltips;
    BOOL showShortcutKeys;
    BOOL recentlyUsedMenus;
    BOOL fullMenusAfterDelay;
    BOOL largeIcons;
    BOOL flatLook;
    BOOL menuBarAvailable;
};
