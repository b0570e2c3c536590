// The bar inside a popup menu that holds its items: built from a menu handle and back, measured and stacked in
// columns beside the image column, opening and closing submenus after the system's menu delay, moving the
// highlight with the keys, handing mouse input outside it to the menus below, carrying out a chosen item (in
// drop-down-list mode by handing it to the list) and holding the flag that makes its background the window
// brush.
//   CUIXPopupMenuBar
#pragma once
#include "UIXToolBar.h"

class CUIXPopupMenu;
class CUIXToolbarMenuButton;

class CUIXPopupMenuBar : public CUIXToolBar
{
    DECLARE_SERIAL(CUIXPopupMenuBar)
public:
    CUIXPopupMenuBar();
    virtual ~CUIXPopupMenuBar();

    // The size of the item images: the related locked toolbar's, else the toolbars' menu image size.
    virtual CSize GetCurrentMenuImageSize() const;
    // Replaces the items by the menu's (separators never lead, trail or double); FALSE for a bad handle.
    virtual BOOL ImportFromMenu(HMENU hMenu, BOOL bShowAllCommands = FALSE);
    // A new popup menu handle (the caller's) from the items; checked and disabled states stay behind.
    virtual HMENU ExportToMenu() const;
    // Closes at once the submenu that waits to close.
    virtual void CloseDelayedSubMenu();
    // Keeps open the submenu that waited to close: the pointer came back to its item.
    virtual void RestoreDelayedSubMenu();
    virtual BOOL IsRibbonMenuBar() const { return FALSE; }
    // TRUE for the bar of a ribbon panel's popup.
    virtual BOOL IsRibbonPanelPopup() const { return FALSE; }
    virtual BOOL HasImageGutter() const { return !NoImageGutter; }
    // The size of an empty menu.
    virtual CSize GetMinimumSize() const { return CSize(50, 20); }

    // Width of the image column left of the item texts; 0 without one.
    int GetGutterWidth() const;
    // The menu bar of the popup chain (or the toolbar that opened it) under the screen point, NULL for none.
    CUIXToolBar* FindBarUnderPoint(CPoint ptScreen);
    // Carries out a chosen command (0: only closes the menu); answers whether the popup's window was destroyed.
    // The chevron's popup runs a hidden button itself; TRUE when it did.
    BOOL ChevronTakesChoice(CUIXPopupMenu* pPopup, CUIXToolbarButton* pItem);
    BOOL InvokeItemCommand(UINT uiCmd, CUIXToolbarButton* pItem);
    // Opens the item's submenu after factor times the menu delay (timer 1); NULL cancels a pending opening.
    void StartDelayedSubMenu(CUIXToolbarMenuButton* pItem, int nFactor = 1);
    // Marks this bar and the bars of the parent popups as running a command.
    void SetInCommand(BOOL bInCommand);
    // The popup menu the bar fills, NULL outside one.
    CUIXPopupMenu* GetParentPopupMenu() const;
    // A message that closes a popup holding the bar as a control's drop-down: a context menu, a system key, or a
    // button press to the bar (which holds the capture) outside its client area.
    BOOL IsPopupClosingMessage(const MSG* pMsg) const;

    virtual BOOL AppearsInControlBarsMenu() const override { return FALSE; }
    virtual void AdjustSizeImmediate(BOOL /*bRecalcLayout*/ = TRUE) override {}
    virtual BOOL AllowsExtraButtonSize() const override { return FALSE; }
    virtual BOOL ShowsInToolbarsList() const override { return FALSE; }
    virtual BOOL TranslateChar(UINT /*nChar*/) override { return FALSE; }
    virtual BOOL IsAltCustomizeAllowed() const override { return FALSE; }
    virtual BOOL CanHighlightDisabledButtons() const override { return FALSE; }
    virtual CSize CalcSize(BOOL bVertDock) override;
    virtual void AdjustLocations() override;
    virtual void SetHighlightedButton(int iButton, BOOL bRedraw = TRUE) override;
    virtual BOOL OnKey(UINT nChar) override;
    virtual BOOL HandleButtonClick(CUIXToolbarButton* pButton) override;
    virtual CWnd* GetCommandTarget() const override;
    virtual void ShowCommandMessageString(UINT uiCmdId) override;
    virtual void DrawSeparator(CDC* pDC, const CRect& rect, BOOL bHorz) override;
    // Marks the runs of rarely used commands of a personalized menu shown in full.
    virtual void DrawBackgroundExtras(CDC* pDC) override;
    // The bar answers as a menu popup named after the item that opened it ("Popup" without one).
    virtual HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    virtual HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    virtual HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    virtual void SetButtonStyle(int iIndex, UINT nStyle) override;
    // The item's own rectangle: a menu item never repaints a strip beside it.
    virtual void GetButtonInvalidateRect(const CUIXToolbarButton* pButton, CRect& rect,
                                         BOOL bIncludeWrapGap) const override;
    // A menu item's tip is never the frame's: the item and its status text give it.
    virtual BOOL GetUserTooltipText(CUIXToolbarButton* /*pButton*/, CString& /*strText*/) override { return FALSE; }
    // The toolbar that opened the popup names the item first.
    virtual BOOL SetButtonTextFromResource(CUIXToolbarButton* pButton) override;
    // Over an item: the item's own tip with the command's status text as its description.
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

    // Customize mode (UIXPopupMenuBarCustomize.cpp). Items stack, so drops go between rows and the marker lies
    // across the column.
    virtual int FindDropIndex(CPoint point, CRect& rectDrag) const override;
    virtual void DrawDragMarker(CDC* pDC) override;
    // Any dropped button becomes a menu item with text; NULL when it has none.
    virtual CUIXToolbarButton* CreateDroppedButton(COleDataObject* pDataObject) override;
    // A menu button may not be moved into its own popup.
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    // An item shows its text with or without its image, never the image alone.
    virtual BOOL EnableCustomizeMenuItems(CUIXToolbarButton* pButton, CMenu* pPopup) override;

    BOOL windowBrush;
    BOOL NoImageGutter;
    // The toolbar whose locked image size the items use.
    CUIXToolBar* RelatedToolBar;
    UINT DefaultCommandId;
    // The item whose submenu timer 1 will open.
    CUIXToolbarMenuButton* DelayedOpenButton;
    // The item whose open submenu timer 2 will close.
    CUIXToolbarMenuButton* DelayedCloseButton;
    BOOL NoButtonDownYet;
    // Rows scrolled off the top.
    int ScrollOffset;
    // Insets of separator lines; 0 until the first layout.
    int SeparatorLeftMargin;
    int SeparatorRightMargin;
    // FALSE when the last import hid rarely used commands.
    BOOL AllCommandsShown;
    int MaxWidth;
    int MinWidth;
    // The right edge of each item column, from the left; the last is the bar's width.
    CArray<UINT, UINT> ColumnEdges;
    // The upper-case mnemonic of each hidden command, to its command.
    CMap<UINT, UINT, UINT, UINT> HiddenCommands;
    // A chosen command is being carried out.
    BOOL InCommand;
    BOOL ReturnsCommand;
    // A left-button release may choose the item under the cursor.
    BOOL ClickArmed;
    BOOL PaletteMode;
    int PaletteRows;
    // Choices and highlight changes go to the drop-down list that holds the bar.
    BOOL DropDownListMode;
    // Items moved by Page Up and Page Down in drop-down-list mode.
    int PageSize;
    BOOL InPageMove;
    // The popup is being resized by the user.
    BOOL Resizing;
    CPoint InitialCursorPos;
    BOOL GutterBesideLogo;

    // Milliseconds before a submenu opens under the pointer; -1 until the first bar reads the system's.
    static int MenuShowDelay;
    // Index of the item chosen last, -1 for a command chosen without an item.
    static int LastChosenIndex;

protected:
    // Moves the highlight to the item that the key reaches; answers whether the key was a navigation key.
    BOOL MoveHighlight(UINT nChar);
    // A mnemonic key: opens, runs or (hidden command) runs without an item; TRUE when it was taken.
    BOOL OnMnemonicKey(UINT nChar);
    // Hands a mouse message outside the bar to the bar under the cursor; TRUE when one took it.
    BOOL ForwardMouseMessage(UINT message, UINT nFlags, CPoint point);
    // Closes the open item's submenu at once and gives the frame its popup back.
    void CancelOpenItem(CUIXToolbarMenuButton* pOpen);
    // Tells the frame that the bar's popup is the open one again.
    void ReactivateParentPopup();
    // Reads "MenuShowDelay" once per process.
    static void ReadMenuShowDelay();
    // An import leaves out the rarely used commands: full menus were not asked for, recently used menus are on
    // and the usage counts say enough.
    static BOOL IsPersonalized(BOOL bShowAllCommands);
    // Leaves a rarely used command out of the imported items, remembering its mnemonic.
    void HideCommand(UINT uiCmd, const CString& strText);

    // The highlight is moving by a key (an open submenu closes at once); set by MoveHighlight for its call.
    BOOL keyMove = FALSE;

public:
    // The pixels the items moved down by in the last AdjustLocations when only the scroll offset had changed
    // since the layout before (the popup then scrolls the bar's image instead of painting it all); 0 when
    // the items were laid out afresh.
    int GetLastScrollDelta() const { return lastScrollDelta; }

protected:
    // What the last full layout of the items was made for: a layout that finds only the scroll offset changed
    // moves the items by whole rows instead of measuring each again. CalcSize starts afresh.
    struct LayoutKey
    {
        BOOL valid;
        CRect client;
        int scrollOffset;
        int count;
        int rowHeight;
        BOOL customize;
    };
    LayoutKey laidOut = {FALSE, CRect(0, 0, 0, 0), 0, 0, 0, FALSE};
    int lastScrollDelta = 0;
    // Moves the items by the rows scrolled since the last layout; FALSE when they must be laid out afresh.
    BOOL ScrollLocations(const CRect& rectClient);
    // Lays the items out by their measured heights from the top row the scroll offset leaves.
    void LayOutItems(const CRect& rectClient);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnNcPaint();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    // The selected item's command shows no image in menus, or its image again.
    afx_msg void OnShowTextOnly();
    afx_msg void OnShowImageAndText();
    DECLARE_MESSAGE_MAP()
};
