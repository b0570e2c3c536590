// The flat Office XP look: bars on a colour blended from the window colour and the bar face, light menus with a
// darker image margin, hot and pressed items filled with a blend of the system highlight and framed in one pixel,
// and menus joined to the bar button that dropped them. Every colour is derived from the system colours; at 8
// bits per pixel and in high contrast plain system colours stand in.
//   CUIXVisualManagerXP
#pragma once
#include "UIXVisualManager.h"

class CUIXPopupMenuBar;

class CUIXVisualManagerXP : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CUIXVisualManagerXP)
public:
    explicit CUIXVisualManagerXP(BOOL bTemporary = FALSE);
    virtual ~CUIXVisualManagerXP();

    // ---- New operations, in slot order ----
    // Fills the rectangle with the bar background and frames it in the menu border colour.
    virtual void OnDrawFramedBarArea(CDC* pDC, CObject* pObject, CRect rect);
    virtual void OnDrawCaptionButtonIcon(CDC* pDC, CUIXCaptionButton* pButton, int nImageID, BOOL bActive,
                                         BOOL bDisabled, CPoint ptImage);
    virtual void OnFillSpinButton(CDC* pDC, CWnd* pWnd, CRect rect, BOOL bDisabled);
    // The dotted pattern brushes of grippers: rows for a horizontally docked bar, columns for a vertical one.
    virtual void CreateGripperBrush();
    virtual void ExtendDroppedButtonRect(CUIXToolbarMenuButton* pButton, CRect& rect);
    // The colour the bar and menu colours are blended from.
    virtual COLORREF GetWindowColor() const;
    // Every highlight fill of the look goes through here (a NULL brush fills nothing).
    virtual void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CUIXToolbarButton* pButton);

    // ---- Base slots ----
    void OnUpdateSystemColors() override;
    BOOL IsAttachedMenuLook() const override { return m_bConnectMenuToParent; }
    BOOL IsMenuShadowOptionOffered() const override;
    int GetSubMenuHorzOffset() const override;
    BOOL IsGridXPStyle() override;
    int GetMenuImageMargin() const override;
    BOOL IsWholeMenuItemHighlighted() override;
    BOOL OnDrawPushButtonBorder(CUIXButton* pButton) override;
    COLORREF GetToolTipBorderColor() override;
    COLORREF GetTabEdgeColor(CUIXBaseTabWnd* pTabWnd) override;
    COLORREF GetImageFadeBaseColor() const override;
    CBrush* GetGridCaptionRowBrush(CUIXGridCtrl* pCtrl) override;
    void OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle) override;
    // Bars outside their buttons; bars in dialog look keep the base look.
    void OnFillBarBackground(CDC* pDC, CUIXBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                             BOOL bNCArea = FALSE) override;
    void OnDrawBarBorder(CDC* pDC, CUIXBaseControlBar* pBar, CRect& rect) override;
    void OnDrawMenuBorder(CDC* pDC, CUIXPopupMenu* pMenu, CRect rect) override;
    // With a non-empty excluded rectangle the shadow is drawn off screen and that area keeps its pixels.
    void OnDrawMenuShadow(CDC* pDC, const CRect& rectClient, const CRect& rectExclude, int nDepth,
                          int nMinBrightness, int nMaxBrightness, CBitmap* pBmpSaveBottom, CBitmap* pBmpSaveRight,
                          BOOL bRTL) override;
    void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CUIXBaseControlBar* pBar) override;
    void OnDrawSeparator(CDC* pDC, CUIXBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) override;
    // Captions, caption buttons (the base look at 8 bits per pixel and in high contrast), floating frames.
    COLORREF OnFillBarCaption(CDC* pDC, CUIXDockingControlBar* pBar, BOOL bActive, CRect rectCaption) override;
    void OnDrawCaptionButton(CDC* pDC, CUIXCaptionButton* pButton, BOOL bActive, BOOL bHorz, BOOL bMaximized,
                             BOOL bDisabled, int nImageID = -1) override;
    void OnDrawDockingBarScrollButton(CDC* pDC, CUIXCaptionButton* pButton) override;
    COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rectCaption, CUIXMiniFrameWnd* pFrameWnd, BOOL bActive) override;
    void OnDrawMiniFrameBorder(CDC* pDC, CUIXMiniFrameWnd* pFrameWnd, CRect rectBorder,
                               CRect rectBorderSize) override;
    void OnDrawFloatingToolbarBorder(CDC* pDC, CUIXBaseToolBar* pToolBar, CRect rectBorder,
                                     CRect rectBorderSize) override;
    void OnDrawAppBarBorder(CDC* pDC, CUIXAppBarWnd* pAppBarWnd, CRect rectBorder, CRect rectBorderSize) override;
    void OnDrawStatusBarPaneBorder(CDC* pDC, CUIXStatusBar* pBar, CRect rectPane, UINT uiID, UINT nStyle) override;
    COLORREF GetAutoHideButtonTextColor(CUIXAutoHideButton* pButton) override;
    COLORREF GetSmartDockingMarkerColors(COLORREF& clrBaseGroupBackground, COLORREF& clrBaseGroupBorder) override;
    COLORREF GetCaptionGradientColor() override;
    // The dialog buttons' area: the bar-shadow brush, its line in the menu separator colour.
    CBrush* GetNavigationBrush(CWnd* pWnd, COLORREF* pclrLine) override;

    // ---- tabs ----
    void OnEraseTabsArea(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd) override;
    void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CUIXBaseTabWnd* pTabWnd) override;
    void OnFillTab(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                   CUIXBaseTabWnd* pTabWnd) override;
    void OnDrawTabImageButton(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd, int nImageID, BOOL bIsHighlighted,
                              BOOL bIsPressed, BOOL bIsDisabled) override;
    void OnFillTabButton(CDC* pDC, CRect rect, CUIXButton* pButton, CUIXBaseTabWnd* pTabWnd) override;
    void OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CUIXButton* pButton, UINT uiState,
                               CUIXBaseTabWnd* pTabWnd) override;

    // ---- grid and item bars ----
    BOOL GetGridColors(UIX_GRID_COLOR_DATA& theme) override;
    void OnDrawGridFocusBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bFrame, int nLeftOffset,
                               int nTopOffset) override;
    COLORREF OnDrawGridColumnChooserItem(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bSelected) override;
    // The last flag says whether the whole grid is selected; the one before it is not read.
    void OnDrawGridSelectAllAreaTriangle(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bSelected,
                                         BOOL bAllSelected) override;
    // Item bars: the item, its text, its arrow part's face, the arrow, the overflow button and its chevrons;
    // the kind or state is a custom-draw state (CDIS_SELECTED, CDIS_HOT, CDIS_OTHERSIDEHOT).
    void OnFillItemBarItem(CDC* pDC, CWnd* pWnd, int nItem, CRect rect, UINT nKind, COLORREF clr) override;
    void OnDrawItemBarItemText(CDC* pDC, CWnd* pWnd, LPCTSTR pszText, CRect rect, UINT nKind,
                               COLORREF clr) override;
    void OnDrawItemBarItemFrame(CDC* pDC, CWnd* pWnd, int nItem, CRect rect, UINT nKind, COLORREF clr) override;
    void OnDrawItemBarArrow(CDC* pDC, CWnd* pWnd, int nItem, CRect rect, int nState, COLORREF clr) override;
    void OnFillItemBarItemFace(CDC* pDC, CWnd* pWnd, CRect rect, UINT nKind, COLORREF clr) override;
    void OnDrawItemBarChevron(CDC* pDC, CWnd* pWnd, CRect rect, int nState, COLORREF clr) override;

    // ---- buttons and menus ----
    // Hot, pressed and checked buttons and menu items: a flat fill inside a one-pixel frame; a bar button whose
    // menu is open is joined to the menu (ExtendDroppedButtonRect stretches it into the menu).
    void OnDrawButtonBorder(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state) override;
    void OnFillButtonInterior(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state) override;
    void OnHighlightMenuItem(CDC* pDC, CUIXToolbarMenuButton* pButton, CRect rect, COLORREF& clrText) override;
    COLORREF GetHighlightedMenuItemTextColor(CUIXToolbarMenuButton* pButton) override;
    void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed) override;
    void OnDrawMenuButtonBorder(CDC* pDC, CUIXToolbarMenuButton* pButton, CRect rect, int state) override;
    COLORREF GetToolbarButtonTextColor(CUIXToolbarButton* pButton, int state) override;
    BOOL IsButtonStateNormal(CUIXToolbarButton* pButton, int state) override;
    COLORREF OnFillCommandsListItem(CDC* pDC, CRect rect, BOOL bIsSelected) override;
    void OnDrawMenuArrowInCommandsList(CDC* pDC, CRect rect, BOOL bIsSelected) override;
    void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) override;
    void OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) override;
    void OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlited, BOOL bIsPressed,
                                BOOL bIsDisabled) override;
    void OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle, BOOL bHighlight) override;
    COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;

    // ---- small controls: edit, combo, spin, date-time, calculator, list items, push buttons ----
    void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                               CUIXToolbarComboBoxButton* pButton) override;
    void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                           CUIXToolbarComboBoxButton* pButton) override;
    void OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                          CUIXToolbarEditBoxButton* pButton) override;
    void OnDrawSpinButtons(CDC* pDC, CRect rectSpin, int nState, BOOL bOrientation,
                           CUIXSpinButtonCtrl* pSpinCtrl) override;
    void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                  CUIXDateTimeCtrl* pCtrl) override;
    BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CUIXEdit* pEdit, int state, COLORREF& clrText) override;
    void OnDrawEditClearButton(CDC* pDC, CUIXButton* pButton, CRect rect) override;
    BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CUIXToolbarButton* pButton, int state, int cmd,
                                CUIXCalculator* pCalculator) override;
    BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& strText, BOOL bMem,
                                 CUIXCalculator* pCalculator) override;
    COLORREF OnFillListBoxItem(CDC* pDC, CUIXListBox* pListBox, int nItem, CRect rect, BOOL bIsHighlihted,
                               BOOL bIsSelected) override;
    COLORREF OnFillComboBoxItem(CDC* pDC, CUIXComboBox* pComboBox, int nItem, CRect rect, BOOL bIsHighlihted,
                                BOOL bIsSelected) override;
    BOOL OnDrawPushButton(CDC* pDC, CRect rect, CUIXButton* pButton, COLORREF& clrText) override;
    void OnDrawPropertyGridBorder(CDC* pDC, CUIXPropertyGridCtrl* pGrid, CRect rect) override;
    void OnDrawPropertyGridEditBorder(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect) override;
    COLORREF GetPropertyGridGroupColor(CUIXPropertyGridCtrl* pGrid) override;
    COLORREF GetPropertyGridLineColor(CUIXPropertyGridCtrl* pGrid) override;

protected:
    // The fill of a list or combo item: pressed colours when selected and focused, checked when selected only,
    // hot when focused only; NULL for neither.
    CBrush* ItemHighlightBrush(BOOL bFocused, BOOL bSelected);
    // A bar on a dialog that does not follow the visual manager.
    static BOOL IsDialogLook(const CUIXBaseControlBar* pBar);
    // A popup menu's image column, one pixel short at both ends; empty for a menu without one.
    static CRect MenuGutterRect(CUIXPopupMenuBar* pMenuBar, CRect rectClient);
    // The floating toolbar's frame: an outer ring in the float border brush, an inner one in the given brush
    // whose side strips start one pixel down and are nInnerSideCut pixels shorter than the ring's inside.
    void DrawFloatingFrame(CDC* pDC, CRect rect, CRect rectSizes, CBrush* pInner, int nInnerSideCut = 2);
    // The tasks-pane metrics from here on are the task values (before them the group and caption values).
    static constexpr int kTasksPaneTaskMetricsFirst = 8;
    // Replace a rebuilt brush's or pen's handle (solid, one pixel).
    static void ResetBrush(CBrush& brush, COLORREF color);
    static void ResetPen(CPen& pen, COLORREF color);

public:
    CBrush m_brGripperHorz;
    CBrush m_brGripperVert;
    COLORREF m_clrBarBkgnd;         // toolbar background and menu image margin
    CBrush m_brBarBkgnd;
    COLORREF m_clrMenuRarely;       // image margin of rarely used menu items
    CBrush m_brMenuRarely;
    COLORREF m_clrMenuLight;        // menu background
    CBrush m_brMenuLight;
    CBrush m_brMenuJoint;           // the joint between a dropped menu and its bar button
    COLORREF m_clrInactiveTabText;
    CBrush m_brTabBack;             // tab areas and auto-hide bars: the bar face half way to white
    COLORREF m_clrHighlight;        // hot items
    CBrush m_brHighlight;
    COLORREF m_clrHighlightDn;      // pressed items
    CBrush m_brHighlightDn;
    COLORREF m_clrHighlightChecked; // checked items
    CBrush m_brHighlightChecked;
    COLORREF m_clrPressedButtonBorder; // -1: the item border colour
    COLORREF m_clrGripper;
    COLORREF m_clrSeparator;
    CPen m_penSeparator;
    COLORREF m_clrPaneBorder;
    COLORREF m_clrMenuBorder;
    COLORREF m_clrMenuItemBorder;
    CPen m_penMenuItemBorder;
    CBrush m_brFloatToolBarBorder;  // floating toolbar and mini-frame captions: the bar shadow darkened
    BOOL m_bConnectMenuToParent;
    BOOL m_bShadowDroppedDownButton;
    BOOL m_bDrawLastTabLine;
    COLORREF m_clrTaskPaneHotText;
    COLORREF m_clrMenuSeparator;    // -1: the separator pen
    COLORREF m_clrDockingBarScrollButton;
    COLORREF m_clrDockingBarScrollButtonBorder;

    // ---- tasks pane, desktop popup window, planner captions, calendar and caption bar
    // (UIXVisualManagerXPPanes.cpp) ----
public:
    // A tool-box group's caption is a band with its expand box at the left; other groups have a bold name and,
    // when they can collapse, an arrow at the bottom right.
    void OnDrawTasksGroupCaption(CDC* pDC, CUIXTasksPaneGroup* pGroup, BOOL bIsHighlighted, BOOL bIsSelected,
                                 BOOL bCanCollapse) override;
    void OnDrawTasksSeparator(CDC* pDC, CUIXTasksPaneGroup* pGroup, CRect rect, int nOffset, BOOL bIsHighlighted,
                              BOOL bIsSelected) override;
    void OnDrawTask(CDC* pDC, CUIXTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                    BOOL bIsSelected) override;
    void OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nTopExtension, int nGlyph,
                                     BOOL bIsHighlighted) override;
    void OnFillPopupWindowClient(CDC* pDC, CRect rect) override;
    void OnDrawPopupWindowBorder(CDC* pDC, CRect rect) override;
    void OnDrawPopupWindowRoundBorder(CDC* pDC, CRect rect, CUIXPopupWindow* pWnd, int nCornerSize) override;
    void OnErasePopupWindowButton(CDC* pDC, CRect rect, CUIXButton* pButton) override;
    void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CUIXButton* pButton) override;
    COLORREF OnDrawPlannerDayCaption(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bIsToday, BOOL bIsSelected,
                                     BOOL bNoLine, BOOL bHorz) override;
    void OnDrawPlannerTimeBarLine(CDC* pDC, CUIXPlannerView* pView, CRect rect) override;
    void GetCalendarColors(CWnd* pWnd, UIX_CALENDAR_COLORS& colors) override;
    // In message-bar mode the close button is the bar's system button (its rectangle tells it apart).
    void OnFillCaptionBarBackground(CDC* pDC, CUIXCaptionBar* pBar, CRect rect) override;
    COLORREF OnFillCaptionBarButton(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                    BOOL bIsHighlighted, BOOL bIsDisabled) override;
    void OnDrawCaptionBarButtonFrame(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                     BOOL bIsHighlighted) override;
    // ---- Ribbon elements (UIXVisualManagerXPRibbon.cpp) ----
public:
    COLORREF OnFillRibbonButton(CDC* pDC, CUIXRibbonButton* pButton) override;
    void OnDrawRibbonButtonBorder(CDC* pDC, CUIXRibbonButton* pButton) override;
    void OnFillRibbonMenuArrowArea(CDC* pDC, CUIXRibbonButton* pButton, CRect rect) override;
    COLORREF OnFillRecentFileButton(CDC* pDC, CUIXRibbonButton* pButton, BOOL* pbDarkGlyph) override;
    void OnDrawRecentFileButtonBorder(CDC* pDC, CUIXRibbonButton* pButton) override;
    void OnDrawRibbonCategoryScroll(CDC* pDC, CUIXRibbonCategoryScroll* pScroll) override;
    void OnFillRibbonRecentFilesArea(CDC* pDC, CUIXRibbonMainPanel* pPanel, CRect rect) override;
    void OnFillRibbonMainPanelBottomBar(CDC* pDC, CUIXRibbonMainPanel* pPanel, CRect rect) override;
    COLORREF OnDrawRibbonElementHotFrame(CDC* pDC, int nState, CUIXBaseRibbonElement* pElement) override;
    COLORREF GetRibbonSliderZoomButtonColors(CUIXRibbonSlider* pSlider, BOOL bIsHighlighted, BOOL bIsPressed,
                                             BOOL bIsDisabled, COLORREF& clrLine, COLORREF& clrFill) override;
    void OnDrawRibbonSeparator(CDC* pDC, CUIXRibbonSeparator* pSeparator, CRect rect) override;
    void OnDrawRibbonColorSwatch(CDC* pDC, CUIXRibbonColorButton* pColorButton, int nIndex, COLORREF color,
                                 CRect rect, BOOL bIsTop, BOOL bIsBottom, BOOL bIsHighlighted, BOOL bIsChecked,
                                 BOOL bUnused) override;
    COLORREF OnDrawRibbonPanel(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption) override;

protected:
    // The frame of a pressed or checked ribbon part: the pressed border, or the item border while that is unset.
    COLORREF PressedRibbonBorderColor() const;
    // The part of a recent-file button that shows hot: all of it for a hot menu part or the focus, the command
    // part when only that is hot; empty when none is.
    static CRect RecentFileHotRect(const CUIXRibbonButton* pButton);
    // Black text on a light highlight, white once one channel is 100 or darker.
    static COLORREF TextOnHighlight(COLORREF clrHighlight);
};
