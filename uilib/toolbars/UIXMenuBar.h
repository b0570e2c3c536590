// The menu bar: a dockable toolbar that replaces a frame's Windows menu. This first cut carries the switch the
// visual manager reads before it gives the frame rounded top corners, registers with its library frame when it
// is created (the frame hands it its menu and drops its own), turns a menu into one button per item (a menu
// button for each popup, a plain button for each command, separators), and keeps the Alt-reveal state that the
// frame's keyboard handling reads and sets.
//   CUIXMenuBar
#pragma once
#include "UIXToolBar.h"

class CUIXMenuBar : public CUIXToolBar
{
    DECLARE_DYNCREATE(CUIXMenuBar)
public:
    CUIXMenuBar();
    virtual ~CUIXMenuBar();

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                        UINT nID = AFX_IDW_MENUBAR) override;
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                          DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect rectBorders = CRect(1, 1, 1, 1),
                          UINT nID = AFX_IDW_MENUBAR) override;

    // The frame's menu is about to be shown on the bar for the first time; nothing here.
    virtual void OnDefaultMenuReady(HMENU hMenu);
    // The buttons become the menu's items; bDefaultMenu: the menu is the frame's default one.
    virtual BOOL BuildFromMenu(HMENU hMenu, BOOL bDefaultMenu = FALSE, BOOL bForceUpdate = FALSE);
    void SetDefaultMenuResId(UINT uiResId) { DefaultMenuResId = uiResId; }
    // Hides the bar again after the keyboard revealed it.
    void HideAfterAltReveal();
    // Tells accessibility clients which button has the keyboard highlight.
    void RaiseAccFocusEvent();

    virtual BOOL IsAltRevealMode() const override { return AltRevealMode; }
    virtual BOOL AppearsInControlBarsMenu() const override { return FALSE; }
    virtual BOOL CanBeClosed() const override { return FALSE; }

    // While the bar is shown, the frame above it may get a rounded window region from the visual manager.
    BOOL RoundedFrameRegion;
    CWnd* ParentWnd;
    BOOL AltRevealMode;
    // The frame showed the hidden bar for the keyboard.
    BOOL RevealedByKeyboard;
    HMENU Menu;
    HMENU DefaultMenu;
    UINT DefaultMenuResId;
    // Every menu button on the bar shows its drop-down arrow, not only those with a command and items.
    BOOL DropDownArrows;

    // The user asked for full menus; cleared whenever no menu is dropped down any more.
    static BOOL AllCommandsShown;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};
