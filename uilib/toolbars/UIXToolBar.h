// The library's toolbar. This first cut carries what the library core calls on every toolbar (the process-wide
// list of toolbars, the font-change and visual-manager-change notifications, the customize mode and hot text
// colour the visual manager reads, the clean-up of the toolbars' shared shell objects) and what the first bars
// built on it use: an owned, ordered list of buttons laid out in one row, painted through the visual manager,
// hot-tracked and pressed with the mouse, their commands sent to the owner, tooltips over the buttons, the
// status text of the hot button and the bar's archive form.
//   CUIXToolBar
#pragma once
#include "CmdUsageCount.h"
#include "UIXBaseToolBar.h"

#include <afxcoll.h>
#include <afxcmn.h>

class CUIXToolbarButton;
class CUIXToolbarMenuButton;
class CUIXToolBarImages;

class CUIXToolBar : public CUIXBaseToolBar
{
    DECLARE_SERIAL(CUIXToolBar)
public:
    CUIXToolBar();
    virtual ~CUIXToolBar();

    // Creation: the window style carries the CBRS_ bits, which become the bar style.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                        UINT nID = AFX_IDW_TOOLBAR);
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                          DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect rectBorders = CRect(1, 1, 1, 1),
                          UINT nID = AFX_IDW_TOOLBAR);

    // Buttons. The bar owns every button it holds.
    // Inserts before the button at the index (-1 or the count: at the end); answers the new index, -1 when
    // the index is out of range.
    virtual int InsertButton(CUIXToolbarButton* pButton, int iInsertAt = -1);
    // Inserts a new button of the same class filled from the given one; the copy is deleted on failure.
    int InsertButtonCopy(const CUIXToolbarButton& button, int iInsertAt = -1);
    // -1 on an empty bar or at index 0: a bar never starts with a separator.
    virtual int InsertSeparator(int iInsertAt = -1);
    virtual BOOL RemoveButton(int iIndex);
    virtual void RemoveAllButtons();
    int GetCount() const { return (int)Buttons.GetCount(); }
    CUIXToolbarButton* GetButton(int iIndex) const;
    int ButtonToIndex(const CUIXToolbarButton* pButton) const;
    virtual void GetItemRect(int iIndex, LPRECT lpRect) const;
    // Invalidates the button's area; answers the button, NULL for a bad index.
    CUIXToolbarButton* InvalidateButton(int iIndex);

    // Layout.
    virtual CSize CalcSize(BOOL bVertDock) override;
    // Places the buttons (in one row, or one column on a vertical bar) and rebuilds the tooltips.
    virtual void AdjustLocations();
    virtual BOOL AllowsExtraButtonSize() const { return TRUE; }
    virtual BOOL AllowShowTextLabels() const { return TRUE; }
    // Whether the bar follows the library-wide large-icons mode.
    void EnableLargeIcons(BOOL bEnable) { LargeIconsAllowed = bEnable; }
    // One tooltip tool per visible button, over its rectangle.
    void UpdateTooltips();
    virtual void OnGlobalFontsChanged();
    virtual void OnChangeVisualManager();

    // Painting.
    virtual void DoPaint(CDC* pDC) override;
    virtual BOOL DrawButton(CDC* pDC, CUIXToolbarButton* pButton, CUIXToolBarImages* pImages, BOOL bHighlighted,
                            BOOL bDrawDisabledImages);
    virtual void DrawSeparator(CDC* pDC, const CRect& rect, BOOL bHorz);

    // Mouse, keys and commands.
    // The index of the button under the point (client coordinates), -1 for none.
    virtual int HitTest(CPoint point);
    // Called with the button released under the mouse; TRUE means the bar dealt with the click and sends no
    // command.
    virtual BOOL HandleButtonClick(CUIXToolbarButton* pButton);
    // Moves the hot highlight (-1: none).
    virtual void SetHighlightedButton(int iButton, BOOL bRedraw = TRUE);
    int GetHighlightedButton() const { return HighlightedIndex; }
    // A navigation key; FALSE when the bar does not take it.
    virtual BOOL OnKey(UINT nChar);
    // The menu button whose popup is open, NULL when none.
    virtual CUIXToolbarMenuButton* GetDroppedDownMenu(int* pIndex = NULL) const;
    // The window that receives the buttons' commands: the owner, or its frame when commands go through it.
    virtual CWnd* GetCommandTarget() const;
    // The status text of a command in the owner's message bar (-1: the idle text).
    virtual void ShowCommandMessageString(UINT uiCmdId);

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    // The bar's part of every bar, then for a bar that is not Locked: the storable buttons as an object list,
    // the text-labels flag, the caption and the most recent floating width.
    virtual void Serialize(CArchive& ar) override;

    // The library-wide context-help mode of the toolbars.
    static void SetHelpMode(BOOL bOn = TRUE) { helpMode = bOn; }
    static BOOL IsHelpMode() { return helpMode; }

    // The text colour of highlighted buttons: the bars' own when set, else the global button text.
    static COLORREF GetHotTextColor();
    static void SetHotTextColor(COLORREF color) { hotTextColor = color; }

    // Releases the shell objects the toolbars share; does nothing until they were created.
    static void CleanUpShellObjects();
    // What the global data and the visual manager call on every toolbar with a window: after the global fonts
    // changed, after a switch of look, and to redraw every bar of the list.
    static void OnGlobalFontsChangedAll();
    static void OnChangeVisualManagerAll();
    static void RedrawAll();

    // Counts one use of the command for the recently-used-commands statistics.
    static void AddCommandUsage(UINT uiCommand) { usageCount.AddCmd(uiCommand); }
    static BOOL IsCustomizeMode() { return customizeMode; }

    // Every toolbar of the process: a toolbar adds itself when its window is created and removes itself when
    // it is destroyed.
    static CObList allToolbars;
    // Set while the customize dialog is open.
    static BOOL customizeMode;
    static CCmdUsageCount usageCount;

    // The buttons in display order.
    CObList Buttons;
    // The bar keeps its own images and takes part in no customization.
    BOOL Locked;
    BOOL LargeIconsAllowed;
    // Taking the focus remembers the window that had it, to give it back later.
    BOOL HighlightOnFocus;
    // Commands go to the parent frame when the owner is not a frame.
    BOOL RouteCommandsViaFrame;
    // While set, a resize does not lay the buttons out again.
    BOOL NoLayoutOnSize;
    // The bar shows its buttons as menu items.
    BOOL MenuMode;
    BOOL TextLabels;
    BOOL DrawButtonBorders;
    int PressedIndex;
    int HighlightedIndex;
    CToolTipCtrl* ToolTip;
    int ToolCount;
    // Mouse-leave tracking was requested.
    BOOL Tracking;
    int MRUWidth;

protected:
    // Default size of a button of the bar.
    virtual CSize GetButtonSize() const;
    // Mouse handling that derived bars can call directly, past their direct base.
    void HandleMouseMove(UINT nFlags, CPoint point);
    void HandleLButtonDown(UINT nFlags, CPoint point);
    void HandleLButtonUp(UINT nFlags, CPoint point);
    void HandleMouseLeave();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnToolTipNeedText(UINT nId, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    static BOOL s_bShellObjectsCreated;
    static COLORREF hotTextColor;
    static BOOL helpMode;

private:
    void ReleasePress(CUIXToolbarButton* pButton);
    // The capture belonged to the bar before the press (a popup keypad holds it while it is open).
    BOOL keptCapture;
};
