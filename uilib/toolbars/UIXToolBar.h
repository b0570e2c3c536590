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
#include "UIXControlBarImpl.h"
#include "UIXToolBarImages.h"
#include "UIXToolbarDropSource.h"
#include "UIXToolbarDropTarget.h"

#include <afxcoll.h>
#include <afxcmn.h>
#include <afxtempl.h>

#include <vector>

class CUIXRegistry;

class CUIXToolbarButton;
class CUIXToolbarMenuButton;
class CUIXToolBarImages;
class CCustomizeButton;
class CButtonAppearanceDlg;

// The bitmap resources a toolbar loads into its eight image strips; 0 means none.
struct UIX_TOOLBAR_IMAGE_IDS
{
    UIX_TOOLBAR_IMAGE_IDS() : Inactive(0), Normal(0), Disabled(0), LargeInactive(0), Large(0), LargeDisabled(0),
                              Menu(0), DisabledMenu(0)
    {
    }

    UINT Inactive;
    UINT Normal;
    UINT Disabled;
    UINT LargeInactive;
    UINT Large;
    UINT LargeDisabled;
    UINT Menu;
    UINT DisabledMenu;
};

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
    using CUIXBaseToolBar::Create;
    using CUIXBaseToolBar::CreateEx;

    // Images and sizes (UIXToolBarImagesLoad.cpp). A bar that is not locked appends its bitmaps to the shared
    // strips; a locked bar keeps strips of its own.
    virtual BOOL LoadBitmap(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, BOOL bLocked = FALSE,
                            UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0);
    // Loads a toolbar resource (RT_TOOLBAR): its sizes, its bitmaps (the resource's own bitmap unless another
    // is given) and one button per id. Loading it again keeps the bitmaps already loaded.
    virtual BOOL LoadToolBar(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, BOOL bLocked = FALSE,
                             UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0, UINT uiHotResID = 0);
    virtual BOOL LoadBitmapEx(UIX_TOOLBAR_IMAGE_IDS& params, BOOL bLocked = FALSE);
    virtual BOOL LoadToolBarEx(UINT uiToolbarResID, UIX_TOOLBAR_IMAGE_IDS& params, BOOL bLocked = FALSE);
    // The shared bars' sizes; in large-icons mode the sizes in effect are twice as large.
    static void SetSizes(SIZE sizeButton, SIZE sizeImage);
    void SetLockedSizes(SIZE sizeButton, SIZE sizeImage, BOOL bDontScale = FALSE);
    // The bar's button size (with the look's extra border when the bar allows it) and image size.
    CSize GetButtonSize() const;
    CSize GetImageSize() const;
    virtual int GetRowHeight() const;
    virtual int GetColumnWidth() const;
    virtual void OnLargeIconsChanged() {}
    // Every shared strip and every strip of this bar is reloaded for the current system colours.
    void ResetImages();

    // Buttons. The bar owns every button it holds.
    // Inserts before the button at the index (-1 or the count: at the end); answers the new index, -1 when
    // the index is out of range.
    virtual int InsertButton(CUIXToolbarButton* pButton, int iInsertAt = -1);
    // Inserts a new button of the same class filled from the given one; the copy is deleted on failure.
    virtual int InsertButtonCopy(const CUIXToolbarButton& button, int iInsertAt = -1);
    // -1 on an empty bar or at index 0: a bar never starts with a separator.
    virtual int InsertSeparator(int iInsertAt = -1);
    // FALSE for a bad index and for the customize button. Separators that would end the bar or meet are
    // removed with it (the first entry stays).
    virtual BOOL RemoveButton(int iIndex);
    virtual void RemoveAllButtons();
    // Replaces every button by a plain button per id (0: a separator). bRemapImages: the bar's images follow
    // the ids in order from ImagesOffset and become the commands' default images; otherwise only ids with a
    // default image get a button. The customize button stays last.
    virtual BOOL SetButtons(const UINT* lpIDArray, int nIDCount, BOOL bRemapImages = TRUE);
    // Called after SetButtons replaced the buttons of a bar with a window.
    virtual void OnButtonsReset() {}
    // A style with TBBS_DISABLED loses TBBS_PRESSED; the button is redrawn unless it stays pressed.
    virtual void SetButtonStyle(int iIndex, UINT nStyle);
    UINT GetItemID(int iIndex) const;
    UINT GetButtonStyle(int iIndex) const;
    CString GetButtonText(int iIndex) const;
    BOOL SetButtonText(int iIndex, LPCTSTR lpszText);
    // Command-UI update of every button through the target (buttons of user tools never count as without a
    // handler), then of the child controls.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // Command-UI update of one button through the command target.
    void UpdateButton(int iIndex);
    virtual BOOL IsMenuModeButton(CUIXToolbarButton* /*pButton*/) const { return MenuMode; }
    virtual BOOL CanBeClosed() const override { return !Permanent; }
    // Rebuilds the map of mnemonic characters to buttons.
    virtual void BuildMnemonicMap();
    // Every button of the command on every live toolbar, bar by bar; answers their count (0 for id 0).
    static int GetCommandButtons(UINT uiCmd, CObList& listButtons);
    int GetCount() const { return (int)Buttons.GetCount(); }
    CUIXToolbarButton* GetButton(int iIndex) const;
    int ButtonToIndex(const CUIXToolbarButton* pButton) const;
    virtual void GetItemRect(int iIndex, LPRECT lpRect) const;
    // The area a repaint of the button covers (its GetInvalidateRect); empty for a bad index.
    virtual void GetInvalidateItemRect(int iIndex, LPRECT lpRect) const;
    // The button under the mouse, NULL for none.
    CUIXToolbarButton* GetHotButton() const { return GetButton(HotIndex); }
    // The customize dialog's list of toolbars shows the bar.
    virtual BOOL ShowsInToolbarsList() const { return TRUE; }
    // The hot button stays when the mouse leaves the bar.
    virtual BOOL KeepsHighlightOnMouseLeave() const { return FALSE; }
    // The bar's control id lies in its frame's range of user-defined toolbars.
    BOOL IsUserDefined() const;
    // Invalidates the button's area; answers the button, NULL for a bad index.
    CUIXToolbarButton* InvalidateButton(int iIndex);

    // Layout (UIXToolBarLayout.cpp). The size for a layout mode (LM_ bits; length -1: none), wrapping the
    // buttons for it.
    virtual CSize CalcLayout(DWORD dwMode, int nLength = -1);
    virtual CSize StretchBar(int nLength, BOOL bVert);
    // Floating follows the bar into and out of mini frames (OnBeforeChangeParent, OnAfterFloat, OnAfterDock).
    virtual BOOL IsFloating() const override { return Floating; }
    virtual void OnAfterFloat() override;
    // The dock site repaints where the bar landed.
    virtual void OnAfterDock(CUIXBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) override;
    virtual void OnBeforeChangeParent(CWnd* pWndNewParent, BOOL bDelay = FALSE) override;
    // The size the buttons need as they are wrapped now.
    virtual CSize CalcSize(BOOL bVertDock) override;
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // Sets the buttons' Wrap flags so that rows fit the width; answers the number of rows.
    int WrapToolBar(int nWidth, int nHeight = 32767, CDC* pDC = NULL, int nColumnWidth = -1, int nRowHeight = -1);
    // The narrowest wrapping for the length (the width, or with bVert the height).
    void SizeToolBar(int nLength, BOOL bVert = FALSE);
    // Places every button, overflowing into the customize button, and rebuilds the tooltips.
    virtual void AdjustLocations();
    // Text-below flags, the window's (or the rebar band's) size, the buttons' places, a full redraw.
    virtual void RecalcLayout() override;
    void AdjustBarSize();
    virtual void RecalcLayoutNow();
    // The tallest button with text labels below its image; 0 when the bar shows none.
    virtual int CalcMaxButtonHeight();
    // The button's rectangle, or with bIncludeWrapGap the 5-pixel strip under the row a wrapping button ends.
    virtual void GetButtonInvalidateRect(const CUIXToolbarButton* pButton, CRect& rect, BOOL bIncludeWrapGap) const;
    virtual int GetVisibleButtonCount() const;
    // Adds, updates or removes the customize button at the end of the bar.
    // The sibling bar (a host sets SiblingToolBar and SiblingRowEnabled) shares this bar's dock row, may share
    // it, and is put into this bar's row or into a row of its own.
    BOOL IsOneRowWithSibling() const;
    BOOL CanShareRowWithSibling() const;
    void SetOneRowWithSibling();
    void SetTwoRowsWithSibling();
    void EnableCustomizeButton(BOOL bEnable, int iCustomizeCmd, const CString& strCustomizeText,
                               BOOL bQuickCustomize = TRUE);
    void EnableTextLabels(BOOL bEnable = TRUE);
    // Large-icons mode of every toolbar.
    static void SetLargeIcons(BOOL bLargeIcons = TRUE);
    static CSize GetMenuButtonSize();
    // A drag of a button along the bar of more than 5 pixels starts a group before it (forward) or ends the
    // one before it (backward).
    virtual void StartGroupByDrag(CUIXToolbarButton* pButton, CPoint ptStart, CPoint ptEnd);
    void UpdateWindowRegion();
    void RedrawCustomizeButton();
    virtual BOOL AllowsExtraButtonSize() const { return TRUE; }
    virtual BOOL AllowShowTextLabels() const { return TRUE; }
    // Whether the bar follows the library-wide large-icons mode.
    void EnableLargeIcons(BOOL bEnable) { LargeIconsAllowed = bEnable; }
    // Horizontal bars are docked top or bottom (a bar without alignment counts as horizontal).
    BOOL IsLayoutHorizontal() const;
    // One tooltip tool per visible button, over its rectangle.
    void UpdateTooltips();
    virtual void OnGlobalFontsChanged();
    virtual void OnChangeVisualManager();

    // Painting and mouse (UIXToolBarMouse.cpp).
    virtual void DoPaint(CDC* pDC) override;
    virtual BOOL DrawButton(CDC* pDC, CUIXToolbarButton* pButton, CUIXToolBarImages* pImages, BOOL bHighlighted,
                            BOOL bDrawDisabledImages);
    virtual void DrawSeparator(CDC* pDC, const CRect& rect, BOOL bHorz);
    virtual void DrawBackgroundExtras(CDC* /*pDC*/) {}
    // A derived bar may replace the strip chosen for a button.
    virtual void SelectButtonImages(CUIXToolbarButton* /*pButton*/, CUIXToolBarImages*& /*pImages*/) {}
    virtual BOOL IsButtonHighlighted(int iButton) const;
    // The index of the visible button under the point (client coordinates); -1 for none or a separator.
    virtual int HitTest(CPoint point);
    // Called with the button released under the mouse; TRUE means the bar dealt with the click and sends no
    // command.
    virtual BOOL HandleButtonClick(CUIXToolbarButton* pButton);
    virtual BOOL CanHighlightDisabledButtons() const { return FALSE; }
    virtual BOOL IsAltCustomizeAllowed() const { return TRUE; }
    // TRUE lets a button dragged away leave the bar.
    virtual BOOL OnBeforeRemoveButton(CUIXToolbarButton* /*pButton*/, DROPEFFECT /*dropEffect*/) { return TRUE; }
    // Moves the keyboard highlight (-1: none; the highlighted index again: none). Without an open menu and
    // outside customize mode only accessibility clients hear of it; with one it opens the highlighted menu in
    // its place; in customize mode it also selects the button. The hot button follows the highlight.
    virtual void SetHighlightedButton(int iButton, BOOL bRedraw = TRUE);
    int GetHighlightedButton() const { return HighlightedIndex; }
    // A navigation key; FALSE when the bar does not take it.
    virtual BOOL OnKey(UINT nChar);
    // A notification of a button's embedded control: unless it came from an accelerator the button's
    // NotifyCommand must take the code; then WM_COMMAND (code, the button's command) goes to the owner.
    virtual BOOL NotifyControlCommand(CUIXToolbarButton* pButton, BOOL bAccelerator, int nNotifyCode,
                                      WPARAM wParam, LPARAM lParam);
    // The menu button whose popup is open, NULL when none.
    virtual CUIXToolbarMenuButton* GetDroppedDownMenu(int* pIndex = NULL) const;
    // Gives the keyboard highlight to the menu button (NULL: to none); FALSE when it is not on the bar.
    BOOL HighlightMenuButton(CUIXToolbarButton* pButton);
    // While a menu is dropped down, moves it to the previous or next menu button; FALSE without one.
    virtual BOOL HighlightPrevButton() { return MoveDroppedMenu(-1); }
    virtual BOOL HighlightNextButton() { return MoveDroppedMenu(1); }
    // The window that receives the buttons' commands: the owner, or its frame when commands go through it.
    virtual CWnd* GetCommandTarget() const;
    // The status text of a command in the owner's message bar (-1: the idle text).
    virtual void ShowCommandMessageString(UINT uiCmdId);
    // The index of the first button with the command at or after the start index, -1 when none.
    int CommandToIndex(UINT uiCmdId, int iIndexFirst = 0) const;
    // Drops the keyboard highlight and shows the idle prompt, then gives the focus back (RestoreFocus).
    virtual void Deactivate();
    // The window that had the focus before the bar took it gets it back; a bar left with the focus gives it to
    // its frame.
    virtual void RestoreFocus();
    // A menu button opens its popup as from the keyboard, its first item selected; FALSE for other buttons and
    // when nothing opened.
    BOOL DropDownMenu(CUIXToolbarButton* pButton);
    // Runs the button's command as a menu command: sound, usage count, WM_COMMAND posted to the owner; FALSE
    // for a button without a command.
    BOOL ProcessCommand(CUIXToolbarButton* pButton);
    // The button's text from the command's string resource (the part after the newline, else all of it);
    // FALSE without one.
    virtual BOOL SetButtonTextFromResource(CUIXToolbarButton* pButton);
    // The button whose caption has the character as its mnemonic is clicked; FALSE when no button has it.
    virtual BOOL TranslateChar(UINT nChar);
    // TRUE for a bar that stays hidden until the Alt key shows it; a toolbar never does.
    virtual BOOL IsAltRevealMode() const { return FALSE; }

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    // Customize mode and drops (UIXToolBarCustomize.cpp). The bar is told that customize mode starts or ends.
    virtual void OnCustomizeMode(BOOL bSet);
    // Every toolbar enters or leaves customize mode; FALSE when the mode was already so.
    static BOOL SetCustomizeMode(BOOL bSet = TRUE);
    // Where a button dropped at the point would be inserted (-1: nowhere), and the 6-pixel marker across the
    // insertion line.
    virtual int FindDropIndex(CPoint point, CRect& rectDrag) const;
    // Grays and checks the entries of the button's context menu; TRUE lets the menu show.
    virtual BOOL EnableCustomizeMenuItems(CUIXToolbarButton* pButton, CMenu* pPopup);
    // The button a drop inserts, made from the data; NULL when none (or the appearance dialog was cancelled).
    virtual CUIXToolbarButton* CreateDroppedButton(COleDataObject* pDataObject);
    // Runs the button-appearance dialog modally; IDOK when the user confirmed the look.
    virtual INT_PTR RunButtonAppearanceDlg(CButtonAppearanceDlg& dlg);
    // Text (NULL: from the command's resource) and look of the button at the index.
    void SetButtonDisplayMode(int iIndex, LPCTSTR lpszText, BOOL bShowText, BOOL bShowImage);
    virtual void ResetAllImages();
    // Commands that personalized menus always show.
    static void AddBasicCommand(UINT uiCmd);
    // The command is hidden from personalized menus until they show all commands.
    static BOOL IsCommandRarelyUsed(UINT uiCmd);
    // OLE drags over the bar in customize mode (the drop target forwards them).
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // The I-beam over DragMarkerRect in the bar's text colour.
    virtual void DrawDragMarker(CDC* pDC);
    // The I-beam's strokes: across a row of a horizontal bar, else across the column.
    void DrawDragMarkerLines(CDC* pDC, BOOL bHorz);
    // Saved state (UIXToolBarState.cpp). The bar's part of every bar, then for a bar that is not Locked: the
    // storable buttons as an object list, the text-labels flag, the caption and the most recent floating width
    // (read back only for a workspace's newer data).
    virtual void Serialize(CArchive& ar) override;
    // The bar's registry section: the key path from the profile (the toolbars' own under the application's key
    // when empty), the bar index (-1: the control id) and a second id (-1: none).
    virtual BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1);
    // FALSE when the section or its "Buttons" value is missing.
    virtual BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1);
    virtual void SaveOriginalItems(CUIXRegistry& reg) const;
    virtual BOOL LoadOriginalItems(CUIXRegistry& reg);
    void SaveResetItems(CUIXRegistry& reg) const;
    BOOL LoadResetItems(CUIXRegistry& reg);
    // Brings the buttons up to date with a toolbar resource that changed since the stored list was saved.
    virtual BOOL UpdateFromOriginalItems(const CObList& lstOrigButtons);
    virtual BOOL WasUpdatedFromResource() const { return ResourceChanged; }
    BOOL RemoveResetItem(UINT uiCmdId);
    int InsertResetItem(const CUIXToolbarButton& button, int iInsertAt = -1);
    virtual BOOL CanBeRestored() const { return OriginalResourceId != 0; }
    // Reloads the toolbar resource the bar was made from; FALSE without one.
    virtual BOOL RestoreOriginalState();

    // The library-wide context-help mode of the toolbars: on, a mouse hook of the thread is installed.
    static void SetHelpMode(BOOL bOn = TRUE);
    // The help-mode hook: the bar under the pointer shows its hot button as in normal mode.
    static LRESULT CALLBACK HelpModeMouseHook(int nCode, WPARAM wParam, LPARAM lParam);

    // The button under the point as a tool: its tip text (allocated for the tooltip control), rectangle and
    // command id; -1 when there is no tip.
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    // A tip text of the bar's frame for the button, used as it is; FALSE lets the button's own tip show.
    virtual BOOL GetUserTooltipText(CUIXToolbarButton* pButton, CString& strText);

    // Accessibility (UIXToolBarAccess.cpp). Child ids number the visible items from 1 in bar order.
    CUIXToolbarButton* GetAccChildButton(int nChildId) const;
    // 0 for a bad index or a button without a child id.
    int GetAccChildIndex(int iButton) const;
    virtual BOOL FillAccChildData(int nChildId) override;
    virtual void NotifyAccFocus(int iButton) override;
    virtual HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    virtual HRESULT get_accChildCount(long* pcountChildren) override;
    virtual HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    virtual HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    virtual HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    virtual HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    virtual HRESULT accDoDefaultAction(VARIANT varChild) override;
    static BOOL IsHelpMode() { return HelpMode != NULL; }

    // The text colour of toolbar buttons: the bars' own when set, else the global button text.
    static COLORREF GetDefaultTextColor();
    static void SetDefaultTextColor(COLORREF color) { DefaultTextColor = color; }
    // What the visual manager reads for highlighted buttons: the same colour.
    static COLORREF GetHotTextColor() { return GetDefaultTextColor(); }

    // Every button that shows a mnemonic, on every toolbar, is redrawn (the keyboard cues were switched).
    static void RedrawMnemonicButtons();
    // Deletes the bar's saved section with everything in it: the key path from the profile (the toolbars' own
    // under the application's key when empty), the bar index (-1: the control id) and a second id (-1: none).
    virtual BOOL RemoveStateFromRegistry(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1);
    // Reads "LargeIcons" of the toolbars' parameters section into the library-wide large-icons flag; FALSE when
    // the section cannot be opened.
    static BOOL LoadLargeIconsState(LPCTSTR lpszProfileName = NULL);

    // What the global data and the visual manager call on every toolbar with a window: after the global fonts
    // changed, after a switch of look, and to redraw every bar of the list.
    static void OnGlobalFontsChangedAll();
    static void OnChangeVisualManagerAll();
    static void RedrawAll();
    // Between these two, a bar laid out again is only invalidated; the last end paints every such bar's parent
    // with its children at once, in one pass instead of one per bar.
    static void BeginLayoutPaintBatch();
    static void EndLayoutPaintBatch();

    // Counts one use of the command for the recently-used-commands statistics.
    static void AddCommandUsage(UINT uiCommand) { UsageCount.AddUse(uiCommand); }
    static BOOL IsCustomizeMode() { return CustomizeMode; }
    // Whether users may edit button texts in the button-appearance dialog (they may, unless forbidden).
    static void ForbidTextEditing(BOOL bForbid = TRUE) { TextEditingForbidden = bForbid; }
    static BOOL IsTextEditingForbidden() { return TextEditingForbidden; }
    static const CObList& GetAllToolbars() { return AllToolbars; }
    // Recent files, OLE verbs, system commands, ids from 0xFF00 up and the user tools' placeholder: commands
    // no toolbar customizes.
    static BOOL IsReservedCommand(UINT uiCmd);
    // The image size of menus: the menu image size when set, else the default one, scaled for the display.
    static CSize GetMenuImageSize();

    // Customize mode of every toolbar; an Alt+drag customization is running; Alt+drag is allowed outside
    // customize mode.
    static BOOL CustomizeMode;
    static BOOL AltCustomizing;
    static BOOL AltCustomization;
    // The button-appearance dialog keeps its text edit disabled.
    static BOOL TextEditingForbidden;
    static BOOL LargeIcons;
    // Images of user-defined button images; not owned.
    static CUIXToolBarImages* UserImages;
    // Shared images and sizes are not scaled by the display's DPI factor.
    static BOOL DontScaleImages;
    // Every key goes through the keyboard layout when mnemonics are compared.
    static BOOL TranslateAllKeys;
    // The mouse hook of context-help mode, NULL while the mode is off, and the bar under the pointer at its
    // last mouse move.
    static HHOOK HelpMode;
    static CUIXToolBar* HelpHookToolBar;
    // Every toolbar of the process: a toolbar adds itself when its window is created and removes itself when
    // it is destroyed.
    static CObList AllToolbars;
    // Where the window and each button stand after a layout, and what the layout changes in a button: a
    // layout that leaves them all alone leaves the pixels alone.
    struct LayoutSnapshot
    {
        CRect rect;
        bool visible;
        int flags;
        bool operator==(const LayoutSnapshot& other) const
        {
            return rect == other.rect && visible == other.visible && flags == other.flags;
        }
    };
    void TakeLayoutSnapshot(std::vector<LayoutSnapshot>& snapshot) const;
    // The depth of layout paint batches and the parents of the bars that wait for their paint.
    static int LayoutPaintBatchDepth;
    static std::vector<HWND> LayoutPaintParents;
    static CUIXToolbarDropSource DropSource;
    // The shared image strips of every bar that is not locked.
    static CUIXToolBarImages Images;
    static CUIXToolBarImages InactiveImages;
    static CUIXToolBarImages MenuImages;
    static CUIXToolBarImages DisabledImages;
    static CUIXToolBarImages DisabledMenuImages;
    static CUIXToolBarImages LargeImages;
    static CUIXToolBarImages LargeInactiveImages;
    static CUIXToolBarImages LargeDisabledImages;
    // Base sizes, the sizes in effect (doubled in large-icons mode), and the sizes of bars in menu mode
    // ((-1, -1): the toolbar sizes apply).
    static CSize DefaultButtonSize;
    static CSize DefaultImageSize;
    static CSize CurrentButtonSize;
    static CSize CurrentImageSize;
    static CSize MenuImageSize;
    static CSize MenuButtonSize;
    // The standard image of each command in the shared strips.
    static CMap<UINT, UINT, int, int> DefaultImages;
    // Commands that may not be placed on a toolbar.
    static CList<UINT, UINT> NonPermittedCommands;
    // Commands that menus showing recently used items always show.
    static CList<UINT, UINT> BasicCommands;
    static CCmdUsageCount UsageCount;
    // Text colour of toolbar buttons; -1 none.
    static COLORREF DefaultTextColor;
    // A missing inactive strip is made from the normal one, turned light grey by the percentage.
    static BOOL GrayInactiveImages;
    static int GrayInactivePercent;
    // Scale of sizes and large strips in large-icons mode.
    static double LargeIconFactor;

    // The strips of a locked bar.
    CUIXToolBarImages LockedImages;
    CUIXToolBarImages LockedInactiveImages;
    CUIXToolBarImages LockedDisabledImages;
    CUIXToolBarImages LockedLargeImages;
    CUIXToolBarImages LockedLargeInactiveImages;
    CUIXToolBarImages LockedLargeDisabledImages;
    CUIXToolBarImages LockedMenuImages;
    CUIXToolBarImages LockedMenuDisabledImages;
    // The bar keeps its own images and takes part in no customization.
    BOOL Locked;
    BOOL LargeIconsAllowed;
    // Sizes and paints the borders and the gripper around the client area.
    CUIXControlBarImpl Impl;
    // The bar cannot be closed.
    BOOL Permanent;
    BOOL TextLabels;
    // Buttons taller than a default row were measured.
    BOOL HasTallButtons;
    int MaxButtonHeight;
    // The sizes of a locked bar: base and in effect; a locked bar may keep its sizes unscaled.
    CSize LockedButtonSize;
    CSize LockedImageSize;
    CSize LockedCurrentButtonSize;
    CSize LockedCurrentImageSize;
    BOOL LockedDontScale;
    // The button pressed by the mouse, the one under the mouse, the one selected in customize mode and the
    // one highlighted by the keyboard.
    int PressedIndex;
    int HotIndex;
    int SelectedIndex;
    int HighlightedIndex;
    // The buttons in display order.
    CObList Buttons;
    // The buttons as the toolbar resource defines them, and the set a reset restores; owned.
    CObList OrigButtons;
    CObList ResetButtons;
    // Taking the focus remembers the window that had it, to give it back later.
    BOOL HighlightOnFocus;
    HWND SavedFocus;
    CUIXToolbarDropTarget DropTarget;
    // The bar does not register its drop target when created.
    BOOL NoDropTarget;
    CToolTipCtrl* ToolTip;
    int ToolCount;
    // Index of the bar's first image in the shared image strips; the toolbar resource it was loaded from.
    int ImagesOffset;
    UINT OriginalResourceId;
    // Mouse-leave tracking was requested.
    BOOL Tracking;
    // The bar shows its buttons as menu items.
    BOOL MenuMode;
    // The bar takes part in no customization.
    BOOL NoCustomize;
    // The customize dialog's page of toolbars leaves the bar out.
    BOOL NotInToolbarsList;
    // The bar floats alone in a mini frame.
    BOOL Floating;
    // The window that had the mouse capture before the press (a popup keypad holds it while it is open); it
    // gets the capture back on release.
    CWnd* SavedCapture;
    // Child controls follow the disable-if-no-handler rule.
    BOOL DisableControlsIfNoHandler;
    // Commands go to the parent frame when the owner is not a frame.
    BOOL RouteCommandsViaFrame;
    CMap<UINT, UINT, CUIXToolbarButton*, CUIXToolbarButton*> MnemonicMap;
    BOOL DrawButtonBorders;
    // Disabled buttons are drawn grey when no disabled images serve them.
    BOOL GrayDisabledButtons;
    // Command-UI SetText calls are ignored.
    BOOL IgnoreSetText;
    // The customize (overflow) button, always the last entry of Buttons when set.
    CCustomizeButton* CustomizeButton;
    // While set, a resize does not lay the buttons out again.
    BOOL NoLayoutOnSize;
    // Upper bound of a stretched side, 0: none.
    int MaxStretchLength;
    // The look asked for a rounded window.
    BOOL RoundShape;
    // The window size seen by the last WM_WINDOWPOSCHANGED.
    CSize LastSize;
    // A second toolbar that may share this bar's dock row; set by a host only.
    BOOL SiblingRowEnabled;
    BOOL SiblingIsFirst;
    CUIXToolBar* SiblingToolBar;
    // The customize button offers the add-or-remove-buttons menu.
    BOOL QuickCustomize;
    // The last comparison with the stored resource buttons found a change.
    BOOL ResourceChanged;
    // Customize-mode drag and stretch of a button.
    CUIXToolbarButton* DragButton;
    CPoint DragStartPoint;
    BOOL DragCopy;
    BOOL Stretching;
    CRect StretchRect;
    CPoint LastMousePoint;
    int LastHoverIndex;
    int DragMarkerIndex;
    CRect DragMarkerRect;
    CPen DragPen;
    // The bar that shows the customize selection; NULL none.
    static CUIXToolBar* SelectedToolBar;
    static BOOL ShowTooltips;
    static BOOL ShowShortcutKeys;
    static const LPCTSTR RegistryPostfix;

protected:
    afx_msg void OnSysColorChange();

    // The embedded controls' notifications reach the button that owns the control.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnPromptReset(WPARAM wParam, LPARAM lParam);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnResetButton();
    afx_msg void OnCopyButtonImage();
    afx_msg void OnDeleteButton();
    afx_msg void OnButtonAppearance();
    afx_msg void OnShowImage();
    afx_msg void OnShowText();
    afx_msg void OnShowImageAndText();
    afx_msg void OnStartGroup();
    afx_msg void OnNewMenu();
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcPaint();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnNeedTipText(UINT nId, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTbButtonCount(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTbGetItemRect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTbGetButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTbGetButtonText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The highlight moved by a bar that keeps its own menu logic (a popup menu's bar): the hot button follows it.
    void ShowHighlightAsHot(int iButton, BOOL bRedraw);

private:
    // The highlight moved onto pNew while pDropped is open: the open menu closes and pNew's opens in its place.
    void OpenHighlightedMenu(CUIXToolbarMenuButton* pDropped, CUIXToolbarMenuButton* pNew);
    // The focus event of the highlighted button, for a menu bar that has the focus.
    void RaiseHighlightFocusEvent();
    // Layout helpers.
    CFont* SelectLayoutFont(CDC* pDC, BOOL bHorz);
    BOOL UpdateReBarBand();
    void CenterRow(POSITION posRowEnd, int nOffset);
    // Painting and mouse helpers.
    struct PaintStrips;
    PaintStrips ChoosePaintStrips();
    // The scale images are painted at: 1.0 when the bar's images are not scaled, else the display scale.
    double GetPaintScale() const;
    // The size images are painted at for the scale.
    CSize GetPaintImageSize(double dScale) const;
    // Before a strip is drawn: its derived copies follow the button-face colour and it takes the paint scale.
    static void PrepareStripForPaint(CUIXToolBarImages& strip, double dScale);
    CUIXToolBarImages* ChooseButtonStrip(const PaintStrips& strips, CUIXToolbarButton* pButton, int iIndex,
                                         BOOL bHighlighted, BOOL bDisabled, BOOL& bDisabledImages);
    void ReleaseCaptureToSaved();
    void PressButton(int iIndex);
    void ReleaseClick(CPoint point);
    void OnHotChanged(int iOldHot);
    void CustomizeClick(int iIndex, UINT nFlags, CPoint point);
    // Closes the dropped-down menu and opens the next usable menu button in the direction (wrapping).
    BOOL MoveDroppedMenu(int nStep);
    void DragButtonAway(int iIndex, CUIXToolbarButton* pButton);
    void FinishStretch(CPoint point);
    // Saved state helpers.
    void ReadButtons(CArchive& ar);
    CString StateSection(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const;
    void ResizeDockRowToBar();
    BOOL InReBarLayout;
    void DeleteButtonAt(int iIndex);
    void RemoveTrailingSeparators();
    void InsertButtonsForIds(const UINT* lpIDArray, int nIDCount, BOOL bRemapImages);
    // Tells the dock site (or the parent) that the buttons were reset and keeps a copy of them for a reset.
    void NotifyButtonsReset();
    // Customize helpers.
    CUIXToolbarButton* GetSelectedButton() const { return GetButton(SelectedIndex); }
    void SelectForCustomize(int iIndex);
    BOOL RunAppearanceFor(CUIXToolbarButton* pButton);
    BOOL ShowWithImage(CUIXToolbarButton* pButton, BOOL bText);
    void RedrawFull();
};
