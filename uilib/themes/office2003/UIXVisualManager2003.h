// The Office 2003 look: bars, menus and panes in soft gradients whose colours follow the Windows theme's colour
// scheme (blue, olive or silver) when a standard scheme is active, and the system colours otherwise. Selecting it
// rewrites the library's global bar colours, so every bar follows. At 8 bits per pixel and in high contrast it
// keeps the XP colours.
//   CUIXVisualManager2003
#pragma once
#include "UIXVisualManagerXP.h"

class CUIXTabWnd;

class CUIXVisualManager2003 : public CUIXVisualManagerXP
{
    DECLARE_DYNCREATE(CUIXVisualManager2003)
public:
    CUIXVisualManager2003();
    virtual ~CUIXVisualManager2003();

    // ---- New operations, in slot order ----
    // The scheme's menu-highlight colour, else the global bar face.
    virtual COLORREF GetBaseThemeColor();
    // state: 0 normal, 1 pressed, 2 highlighted.
    virtual void OnDrawCustomizeButton(CDC* pDC, CRect rect, BOOL bIsHorz, int nState, BOOL bDrawArrow,
                                       BOOL bDrawChevron);
    virtual COLORREF GetHighlightedItemColor();
    // White gives the button face; other colours are darkened (and saturated ones shifted in hue).
    virtual COLORREF GetPlannerNonWorkingShade(COLORREF color);
    virtual COLORREF GetPlannerBackgroundColor(CUIXPlannerView* pView);
    virtual COLORREF GetPlannerWorkingColor(CUIXPlannerView* pView);
    virtual COLORREF GetPlannerNonWorkingColor(CUIXPlannerView* pView);
    virtual void UpdateGlobalBarColors();

    // ---- Base slots ----
    BOOL IsWindowsThemeUsed() const override;
    void OnUpdateSystemColors() override;
    COLORREF GetWindowColor() const override;
    COLORREF GetImageHighlightBlendColor() const override;
    BOOL IsToolbarRoundShape(CUIXToolBar* pToolBar) override;
    BOOL IsTabHotTracking() override;
    BOOL IsDockingTabsFlatEdge() override;
    BOOL OnDrawPushButtonThemed(CDC* pDC, CRect rect, CUIXButton* pButton, UINT uiState) override;
    BOOL OnDrawComboDropButtonThemed(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                     BOOL bIsHighlighted) override;
    BOOL OnDrawComboBorderThemed(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                 BOOL bIsHighlighted) override;
    CBrush* GetGridCaptionRowBrush(CUIXGridCtrl* pCtrl) override;
    COLORREF GetReportCtrlBackgroundColor() override;
    int GetCustomizeButtonMargin() const override;
    BOOL IsOffsetPressedButton() const override;
    COLORREF GetPlannerHourLineColor(CUIXPlannerView* pView, BOOL bWorkingHours, BOOL bHour) override;
    // Bars outside their buttons.
    void OnFillBarBackground(CDC* pDC, CUIXBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                             BOOL bNCArea = FALSE) override;
    void OnDrawBarBorder(CDC* pDC, CUIXBaseControlBar* pBar, CRect& rect) override;
    void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CUIXBaseControlBar* pBar) override;
    void OnDrawSeparator(CDC* pDC, CUIXBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) override;

    // ---- tabs ----
    void OnEraseTabsArea(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd) override;
    void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CUIXBaseTabWnd* pTabWnd) override;
    void OnFillTab(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                   CUIXBaseTabWnd* pTabWnd) override;
    void OnFillTabButton(CDC* pDC, CRect rect, CUIXButton* pButton, CUIXBaseTabWnd* pTabWnd) override;
    void OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CUIXButton* pButton, UINT uiState,
                               CUIXBaseTabWnd* pTabWnd) override;
    void GetTabFrameColors(const CUIXBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                           COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight,
                           CBrush*& pbrFace, CBrush*& pbrBlack) override;
    BOOL OnFillTabsAreaWithActiveColor(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd) override;
    // A strip button filled with the strip's own background (OnEraseTabsArea) behind it.
    void FillTabButtonWithStrip(CDC* pDC, const CRect& rect, CUIXButton* pButton, CUIXTabWnd* pTabWnd);

    // ---- header controls, popup windows, smart docking ----
    void OnDrawHeaderCtrlBorder(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                BOOL bIsHighlighted) override;
    void OnDrawHeaderCtrlSortArrow(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect& rectArrow, BOOL bIsUp) override;
    COLORREF GetSmartDockingMarkerColors(COLORREF& clrBaseGroupBackground, COLORREF& clrBaseGroupBorder) override;
    COLORREF GetSmartDockingHighlightColor() override;
    void OnFillPopupWindowClient(CDC* pDC, CRect rect) override;
    void OnDrawPopupWindowBorder(CDC* pDC, CRect rect) override;
    void OnDrawPopupWindowRoundBorder(CDC* pDC, CRect rect, CUIXPopupWindow* pWnd, int nCornerSize) override;
    COLORREF OnDrawPopupWindowCaption(CDC* pDC, CRect rectCaption, CUIXPopupWindow* pWnd) override;
    COLORREF GetPopupWindowCaptionTextColor(CUIXPopupWindow* pWnd, BOOL bButton) override;
    void OnErasePopupWindowButton(CDC* pDC, CRect rect, CUIXButton* pButton) override;
    void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CUIXButton* pButton) override;

    // ---- grid, Gantt chart, planner, calendar, property grid ----
    void OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox) override;
    void OnFillGridHeaderBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect) override;
    BOOL OnDrawGridColumnHeaderBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL OnDrawGridRowHeaderBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed) override;
    void OnFillGridSelectAllAreaBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed) override;
    // The last flag marks the active marker; the one before it is not read.
    void OnDrawGridSelectAllAreaTriangle(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bSelected,
                                         BOOL bActive) override;
    BOOL OnDrawGridSelectAllAreaBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed) override;
    void OnFillGridLeftOffset(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill) override;
    void OnDrawGridSelectionBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect) override;
    BOOL GetGridColors(UIX_GRID_COLOR_DATA& theme) override;
    COLORREF GetGanttColors(const CUIXGanttChart* pChart, UIX_GANTT_COLORS& colors, COLORREF clrBase) const override;
    void OnDrawGanttHeaderCell(CUIXGanttChart* pChart, CDC* pDC, const RECT* pRect, int nHeader) override;
    // A lighter gradient above the fraction of the height, a darker one below it.
    void OnFillGanttArea(CUIXGanttChart* pChart, CDC* pDC, const RECT* pRect, COLORREF clr,
                         double dblFraction) override;
    void OnFillPlanner(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bWorkingArea) override;
    COLORREF OnDrawPlannerDayCaption(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bIsToday, BOOL bIsSelected,
                                     BOOL bNoLine, BOOL bHorz) override;
    void OnDrawPlannerTimeBarLine(CDC* pDC, CUIXPlannerView* pView, CRect rect) override;
    void GetCalendarColors(CWnd* pWnd, UIX_CALENDAR_COLORS& colors) override;
    COLORREF OnFillPropertyGridSelectedName(CDC* pDC, CUIXPropertyGridProperty* pProp, CUIXPropertyGridCtrl* pGrid,
                                            const RECT* pRect, BOOL bFocused) override;
    COLORREF GetPropertyGridGroupColor(CUIXPropertyGridCtrl* pGrid) override;
    COLORREF GetPropertyGridLineColor(CUIXPropertyGridCtrl* pGrid) override;

    // ---- buttons and menus ----
    // Where the XP look fills with a highlight brush this look paints the scheme's gradient for that brush; menu
    // items stay flat. The customize button on the non-client area is painted whole by OnDrawCustomizeButton.
    // ---- small controls: combo boxes, browse buttons, calculator, check boxes and control borders ----
    void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                               CUIXToolbarComboBoxButton* pButton) override;
    void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                           CUIXToolbarComboBoxButton* pButton) override;
    BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CUIXEdit* pEdit, int state, COLORREF& clrText) override;
    BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CUIXToolbarButton* pButton, int state, int cmd,
                                CUIXCalculator* pCalculator) override;
    BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& strText, BOOL bMem,
                                 CUIXCalculator* pCalculator) override;
    // Check boxes and radio buttons come from the Windows theme whenever it is open, in every mode.
    void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed,
                          BOOL bEnabled) override;
    void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
    void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWndCtrl, BOOL bDrawOnGlass) override;
    void OnDrawExpandCollapseBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox) override;

    void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CUIXToolbarButton* pButton) override;
    void OnFillButtonInterior(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state) override;
    void OnDrawButtonBorder(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state) override;
    // Two-state items: hot (TBBS_MARKED) or pressed (TBBS_CHECKED) ones in the highlight colours; the border's
    // state argument is not read.
    BOOL OnFillCheckedItem(CDC* pDC, CRect rect, CUIXToolbarButton* pItem) override;
    BOOL OnDrawCheckedItemBorder(CDC* pDC, const RECT* pRect, CUIXToolbarButton* pItem, int state) override;
    void OnDrawFramedBarArea(CDC* pDC, CObject* pObject, CRect rect) override;
    void OnDrawMenuBorder(CDC* pDC, CUIXPopupMenu* pMenu, CRect rect) override;
    void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) override;
    void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed) override;
    int GetShowAllMenuItemsHeight(CDC* pDC, BOOL bLarge) override;
    void OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int state) override;
    COLORREF OnFillCommandsListItem(CDC* pDC, CRect rect, BOOL bIsSelected) override;
    void OnDrawCaptionBarButtonBorder(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, COLORREF clrButton,
                                      BOOL bFlat) override;

    // The hot and pressed gradients are single colours (no slot of the base asks this yet).
    BOOL IsHighlightGradientFlat() const;

    // Process-wide switches: read the scheme even when the main window has no theme; draw the status bar with
    // its theme; use the scheme's colours (FALSE: a recognised scheme counts as another theme).
    static BOOL m_bAlwaysQueryWinXPScheme;
    static BOOL m_bStatusBarWinXPTheme;
    static BOOL m_bUseWinXPSchemeColors;

public:
    int m_nWinXPScheme;             // -1 no theme, 0 another theme, 1 blue, 2 olive, 3 silver
    COLORREF m_clrFrameGradientStart;
    COLORREF m_clrFrameGradientFinish;
    COLORREF m_clrToolBarGradientDark;
    COLORREF m_clrToolBarGradientLight;
    COLORREF m_clrImageHighlightBlend;
    COLORREF m_clrToolBarGradientVertLight;
    COLORREF m_clrToolBarGradientVertDark;
    COLORREF m_clrCustomizeButtonGradientDark;
    COLORREF m_clrCustomizeButtonGradientLight;
    COLORREF m_clrToolBarBottomLine;
    CPen m_penBottomLine;
    COLORREF m_clrHighlightedItem;  // -1 without a standard scheme
    COLORREF m_clrHighlightGradientLight;
    COLORREF m_clrHighlightGradientDark;
    COLORREF m_clrHighlightDnGradientLight;
    COLORREF m_clrHighlightDnGradientDark;
    COLORREF m_clrHighlightCheckedGradientLight;
    COLORREF m_clrHighlightCheckedGradientDark;
    CPen m_penSeparatorLight;
    COLORREF m_clrToolBarGripper;
    COLORREF m_clrCaptionBarGradientLight;
    COLORREF m_clrCaptionBarGradientDark;
    CBrush m_brBarFace;
    CBrush m_brTabLight;
    COLORREF m_clrTaskPaneGradientStart;
    COLORREF m_clrTaskPaneGradientFinish;
    COLORREF m_clrTaskGroupCaptionFinish;
    COLORREF m_clrTaskGroupCaptionStart;
    COLORREF m_clrTaskSpecialGroupCaptionStart;
    COLORREF m_clrTaskSpecialGroupCaptionFinish;
    COLORREF m_clrTaskSeparatorFinish;
    COLORREF m_clrTaskSeparatorStart;
    COLORREF m_clrTaskSpecialGroupAreaStart;
    COLORREF m_clrTaskSpecialGroupAreaFinish;
    COLORREF m_clrTaskGroupBorder;
    CPen m_penTaskGroupBorder;
    CPen m_penGridExpandBoxLight;
    CPen m_penGridExpandBoxDark;
    COLORREF m_clrGridSelectAllMarkerActive;
    COLORREF m_clrPlannerTodayFill;
    COLORREF m_clrPlannerTodayLine;
    CPen m_penPlannerTodayLine;
    BOOL m_bStandardWinXPScheme;
    BOOL m_bGripperDotHighlight;
    BOOL m_bGradientTabs;

protected:
    // The WINDOW (or BUTTON) theme's system colour, else the system's.
    COLORREF ThemeSysColor(int nIndex, ThemeClass themeClass = themeWindow) const;
    // Asks the theme for a colour; the output keeps its value when the theme cannot give one.
    void ReadThemeColor(ThemeClass themeClass, int nPart, int nState, int nProp, COLORREF& color) const;
    // The theme's status bar face over the client rectangle, only the clip's part of it reaching the DC.
    void DrawStatusFace(CDC* pDC, const CRect& rectClient, CRect rectClip);

    // ---- tasks pane, status bar, pane captions, auto-hide buttons and Outlook pane
    // (UIXVisualManager2003Panes.cpp) ----
public:
    void OnFillTasksPaneBackground(CDC* pDC, CRect rectWorkArea) override;
    // Group captions have a rounded top-left corner; a tool-box group's is a band with its expand box at the left.
    void OnDrawTasksGroupCaption(CDC* pDC, CUIXTasksPaneGroup* pGroup, BOOL bIsHighlighted, BOOL bIsSelected,
                                 BOOL bCanCollapse) override;
    // The pane fills each open group's area through here, in the separator gradient whatever the group's kind.
    void OnDrawTasksSeparator(CDC* pDC, CUIXTasksPaneGroup* pGroup, CRect rect, int nOffset, BOOL bIsHighlighted,
                              BOOL bIsSelected) override;
    void OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle) override;
    void OnDrawTask(CDC* pDC, CUIXTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                    BOOL bIsSelected) override;
    void OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nTopExtension, int nGlyph,
                                     BOOL bIsHighlighted) override;
    // With the STATUS theme open a pane also gets the theme's pane border (only that, with m_bStatusBarWinXPTheme).
    void OnDrawStatusBarPaneBorder(CDC* pDC, CUIXStatusBar* pBar, CRect rectPane, UINT uiID, UINT nStyle) override;
    void OnDrawStatusBarProgress(CDC* pDC, CUIXStatusBar* pBar, CRect rectProgress, int nProgressTotal,
                                 int nProgressCurr, COLORREF clrBar, COLORREF clrProgressBarDest,
                                 COLORREF clrProgressText, BOOL bProgressText) override;
    void OnDrawStatusBarSizeBox(CDC* pDC, CUIXStatusBar* pBar, CRect rectSizeBox) override;
    COLORREF OnFillBarCaption(CDC* pDC, CUIXDockingControlBar* pBar, BOOL bActive, CRect rectCaption) override;
    COLORREF GetCaptionGradientColor() override;
    void OnFillAutoHideButton(CDC* pDC, CRect rect, CUIXAutoHideButton* pButton) override;
    // The label reads on the button's gradient.
    COLORREF GetAutoHideButtonTextColor(CUIXAutoHideButton* pButton) override;
    void OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsPressed,
                                   COLORREF& clrText) override;
    void OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bIsHighlighted, BOOL bIsPressed) override;
    // The strip between the Outlook pane's page and its buttons, with a row of ten raised dots.
    void OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsPressed,
                                 COLORREF& clrText) override;
    void OnDrawOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
    // ---- Ribbon pieces and tooltips (UIXVisualManager2003Ribbon.cpp) ----
public:
    COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CUIXRibbonTab* pTab, BOOL bIsActive) override;
    COLORREF OnFillRibbonPanelCaption(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectCaption) override;
    COLORREF OnDrawRibbonButtonsGroup(CDC* pDC, CUIXRibbonButtonsGroup* pGroup, CRect rectGroup,
                                      BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled) override;
    COLORREF OnDrawRibbonContextCaption(CDC* pDC, CUIXRibbonContextCaption* pCaption) override;
    COLORREF OnDrawRibbonElementHotFrame(CDC* pDC, int nState, CUIXBaseRibbonElement* pElement) override;
    COLORREF GetRibbonSliderZoomButtonColors(CUIXRibbonSlider* pSlider, BOOL bIsHighlighted, BOOL bIsPressed,
                                             BOOL bIsDisabled, COLORREF& clrLine, COLORREF& clrFill) override;
    void OnDrawRibbonProgressBar(CDC* pDC, CUIXRibbonProgressBar* pProgress, CRect rectProgress, CRect rectChunk,
                                 BOOL bInfiniteMode) override;
    void OnDrawRibbonSeparator(CDC* pDC, CUIXRibbonSeparator* pSeparator, CRect rect) override;
    BOOL GetToolTipParams(UIX_TOOLTIP_PARAMS& params, UINT nType = (UINT)-1) override;
};
