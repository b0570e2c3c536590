// The bar inside a popup menu that holds its items. This first cut builds its items from a menu handle,
// measures and stacks them in one column (with a scroll offset), moves the highlight with the keys, hands
// mouse input outside it to the bars of the popup chain, carries out a chosen item (in drop-down-list mode by
// handing it to the list) and holds the flag that makes the bar's background the window brush.
//   CUIXPopupMenuBar
#pragma once
#include "UIXToolBar.h"

class CUIXPopupMenu;

class CUIXPopupMenuBar : public CUIXToolBar
{
    DECLARE_SERIAL(CUIXPopupMenuBar)
public:
    CUIXPopupMenuBar();
    virtual ~CUIXPopupMenuBar();

    // Replaces the items by the menu's (separators never lead, trail or double); FALSE for a bad handle.
    virtual BOOL ImportFromMenu(HMENU hMenu, BOOL bShowAllCommands = FALSE);
    // Closes a submenu waiting to be shown or closed; this bar opens no submenus yet, so none waits.
    virtual void CloseDelayedSubMenu() {}
    virtual BOOL HasImageGutter() const { return !NoImageGutter; }
    // TRUE for the bar of a ribbon panel's popup.
    virtual BOOL IsRibbonPanelPopup() const { return FALSE; }
    // The size of an empty menu.
    virtual CSize GetMinimumSize() const { return CSize(50, 20); }
    // Width of the image column left of the item texts; 0 without one.
    int GetGutterWidth() const;
    // The height of one item row.
    int GetRowHeight();
    // The menu bar of the popup chain (or the toolbar that opened it) under the screen point, NULL for none.
    CUIXToolBar* FindBarUnderPoint(CPoint ptScreen);
    // Carries out a chosen command (0: only closes the menu); answers whether the popup's window was destroyed.
    BOOL InvokeItemCommand(UINT uiCmd, CUIXToolbarButton* pItem);
    // Marks this bar and the bars of the parent popups as running a command.
    void SetInCommand(BOOL bInCommand);
    // The popup menu the bar fills, NULL outside one.
    CUIXPopupMenu* GetParentPopupMenu() const;

    virtual BOOL AppearsInControlBarsMenu() const override { return FALSE; }
    virtual BOOL AllowsExtraButtonSize() const override { return FALSE; }
    virtual CSize CalcSize(BOOL bVertDock) override;
    virtual void AdjustLocations() override;
    virtual BOOL OnKey(UINT nChar) override;
    virtual BOOL HandleButtonClick(CUIXToolbarButton* pButton) override;
    virtual CWnd* GetCommandTarget() const override;
    virtual void ShowCommandMessageString(UINT uiCmdId) override;

    BOOL windowBrush;
    BOOL NoImageGutter;
    // Rows scrolled off the top.
    int ScrollOffset;
    int MaxWidth;
    int MinWidth;
    // A chosen command is being carried out.
    BOOL InCommand;
    BOOL ReturnsCommand;
    // Choices and highlight changes go to the drop-down list that holds the bar.
    BOOL DropDownListMode;
    // Items moved by Page Up and Page Down in drop-down-list mode.
    int PageSize;
    // The popup is being resized by the user.
    BOOL Resizing;
    BOOL NoButtonDownYet;
    BOOL IgnoreNextMouseMove;
    CPoint InitialCursorPos;

protected:
    // Moves the highlight to the item that the key reaches; answers whether the key was a navigation key.
    BOOL MoveHighlight(UINT nChar);
    // Hands a mouse message outside the bar to the bar under the cursor; TRUE when one took it.
    BOOL ForwardMouseMessage(UINT message, UINT nFlags, CPoint point);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnNcPaint();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    DECLARE_MESSAGE_MAP()
};
