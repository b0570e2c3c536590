// UIXVisualManager.h - the drawing dispatcher every library control paints through.
// Classes: CUIXVisualManager.
//
// Exactly one manager is current (the singleton, GetInstance); the application selects the manager class with
// SetManagerClass, which deletes the current one, refreshes the colours and redraws every library window. The
// base class draws the plain Windows look from the global data object's colours; the themes derive from it and
// override the virtual operations below, which are declared in their fixed order.
//
// Conventions of the operations: colours are returned as colour values, -1 meaning "the control's default";
// 0xFF000000 is the library's second default marker where an operation says so; drawing operations that answer
// BOOL answer FALSE when they drew nothing, and the caller then draws its classic look; button states are
// 0 normal, 1 pressed, 2 highlighted. Fill operations leave the DC's objects as they found them.
#pragma once
#include "UIXHookList.h"
#include "UIXToolTipParams.h"
#include "UIXWinXPThemeManager.h"

#include <afxtempl.h>

class CImageList;
class CUIXAppBarWnd;
class CUIXAutoHideButton;
class CUIXBaseRibbonElement;
class CUIXBaseTabWnd;
class CUIXBaseToolBar;
class CUIXButton;
class CUIXBaseControlBar;
class CUIXCalculator;
class CUIXCaptionBar;
class CUIXCaptionButton;
class CUIXComboBox;
class CUIXDateTimeCtrl;
class CUIXDockingControlBar;
class CUIXEdit;
class CUIXGanttChart;
class CUIXGridCtrl;
class CUIXGroup;
class CUIXHeaderCtrl;
class CUIXListBox;
class CUIXListCtrl;
class CUIXMiniFrameWnd;
class CUIXPlannerView;
class CUIXPopupMenu;
class CUIXPopupWindow;
class CUIXPropertyGridCtrl;
class CUIXPropertyGridProperty;
class CUIXPropertySheet;
class CUIXRibbonBar;
class CUIXRibbonButton;
class CUIXRibbonButtonsGroup;
class CUIXRibbonCaptionButton;
class CUIXRibbonCategory;
class CUIXRibbonCategoryScroll;
class CUIXRibbonColorButton;
class CUIXRibbonContextCaption;
class CUIXRibbonEdit;
class CUIXRibbonLabel;
class CUIXRibbonLaunchButton;
class CUIXRibbonMainButton;
class CUIXRibbonMainPanel;
class CUIXRibbonPaletteIcon;
class CUIXRibbonPanel;
class CUIXRibbonPanelMenu;
class CUIXRibbonProgressBar;
class CUIXRibbonSeparator;
class CUIXRibbonSlider;
class CUIXRibbonStatusBar;
class CUIXRibbonTab;
class CUIXScrollBar;
class CUIXSlider;
class CUIXSpinButtonCtrl;
class CUIXStatusBar;
class CUIXTasksPaneGroup;
class CUIXTasksPaneTask;
class CUIXToolBar;
class CUIXToolbarButton;
class CUIXToolbarComboBoxButton;
class CUIXToolbarEditBoxButton;
class CUIXToolbarMenuButton;
class CUIXToolTipCtrl;
class CUIXTreeCtrl;
struct UIX_CALENDAR_COLORS;
struct UIX_GANTT_CHART_HEADER_CELL_INFO;
struct UIX_GANTT_COLORS;
struct UIX_GRID_COLOR_DATA;
struct UIX_STATUS_PANE_INFO;

class CUIXVisualManager : public CUIXWinXPThemeManager
{
    DECLARE_DYNCREATE(CUIXVisualManager)
public:
    // A temporary manager draws for one occasion and never becomes or clears the singleton.
    explicit CUIXVisualManager(BOOL bTemporary = FALSE);
    virtual ~CUIXVisualManager();

    // The current manager, created on first use from the default class (or as a base manager).
    static CUIXVisualManager* GetInstance();
    // Whether a current manager exists (GetInstance would not create one).
    static BOOL HasInstance() { return instance != NULL; }
    // Selects the default class (NULL: the base manager); the next GetInstance builds the new manager.
    // A class that is no visual manager, or cannot be created dynamically, is refused (FALSE).
    static BOOL SetManagerClass(CRuntimeClass* pRTI);
    static CRuntimeClass* GetManagerClass() { return managerClass; }
    static void RedrawAllWindows();
    static void NotifyToolbarsOfChange();
    static void NotifyFramesOfChange();
    // TRUE while a switch of class tells the frames and toolbars of the new manager: every window is redrawn whole
    // right after, so what they change in their frames and regions needs no painting of its own.
    static BOOL IsRedrawFollowing() { return redrawFollows; }

    // What the families hook in (UIXHookList.h), in the order the manager calls them: each non-temporary
    // manager's constructor resets the families' look switches; a switch of class sets the families' modes that
    // follow the look (the docking mode) and then tells the frames and the toolbars; the redraw of every window
    // redraws the frames (saying whether the main window was among them), then the main window when it was not,
    // then the bars and floating frames.
    static CUIXHookList<void (*)()> lookResetHooks;
    static CUIXHookList<void (*)()> managerSwitchHooks;
    static CUIXHookList<void (*)()> frameNotifyHooks;
    static CUIXHookList<void (*)()> toolbarNotifyHooks;
    static CUIXHookList<void (*)(CWnd* pMainWnd, BOOL& bMainRedrawn)> frameRedrawHooks;
    static CUIXHookList<void (*)()> barRedrawHooks;

    void SetFlatLook(BOOL bFlat = TRUE);
    BOOL IsFlatLook() const { return flatLook; }
    // FALSE for no window; the recorded activation state of the window, TRUE when none was recorded.
    BOOL IsWindowActive(CWnd* pWnd) const;
    // The sort mark of header and grid columns: themed on Vista and later, else the menu glyph. The last flag
    // tells a control inside a dialog; the base drawing is the same for both.
    void DrawSortArrow(CDC* pDC, CRect rect, BOOL bUp, BOOL bDlgControl = FALSE);
    // A small left-pointing chevron stroke around (x, y) drawn with the current pen.
    static void DrawLeftChevron(CDC* pDC, int x, int y);
    // Either high-contrast scheme is active: the looks fall back to system colours.
    static BOOL IsHighContrastMode();

    // ---- Manager-wide queries and the colour refresh ----
    virtual BOOL IsWindowsThemeUsed() const;
    virtual void OnUpdateSystemColors();
    virtual BOOL IsDarkTheme() const;
    virtual BOOL HasMatchingBaseColors() const;
    virtual BOOL IsDwmCompositionUsed();
    virtual BOOL IsThinFrameBorder() const;

    // ---- Bars, borders, menu frames, grippers, separators, bar captions ----
    virtual void OnFillBarBackground(CDC* pDC, CUIXBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                     BOOL bNCArea = FALSE);
    virtual BOOL OnFillParentBarBackground(CWnd* pWnd, CDC* pDC, LPRECT pRectClip = NULL);
    virtual void OnDrawBarBorder(CDC* pDC, CUIXBaseControlBar* pBar, CRect& rect);
    virtual void OnDrawMenuBorder(CDC* pDC, CUIXPopupMenu* pMenu, CRect rect);
    virtual void OnDrawMenuShadow(CDC* pDC, const CRect& rectClient, const CRect& rectExclude, int nDepth,
                                  int nMinBrightness, int nMaxBrightness, CBitmap* pBmpSaveBottom,
                                  CBitmap* pBmpSaveRight, BOOL bRTL);
    virtual void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CUIXBaseControlBar* pBar);
    virtual void OnDrawSeparator(CDC* pDC, CUIXBaseControlBar* pBar, CRect rect, BOOL bIsHoriz);
    virtual COLORREF GetToolTipBorderColor();
    virtual COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect);
    virtual COLORREF OnFillBarCaption(CDC* pDC, CUIXDockingControlBar* pBar, BOOL bActive, CRect rectCaption);
    virtual void OnDrawBarCaptionText(CDC* pDC, CUIXDockingControlBar* pBar, BOOL bActive, const CString& strTitle,
                                      CRect rectCaption);
    virtual BOOL IsBarCaptionActiveLook();

    // ---- Caption buttons, menu system buttons, status bar ----
    virtual void OnDrawCaptionButton(CDC* pDC, CUIXCaptionButton* pButton, BOOL bActive, BOOL bHorz,
                                     BOOL bMaximized, BOOL bDisabled, int nImageID = -1);
    virtual void OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle, BOOL bHighlight);
    virtual void OnDrawStatusBarPaneBorder(CDC* pDC, CUIXStatusBar* pBar, CRect rectPane, UINT uiID, UINT nStyle);
    virtual COLORREF GetStatusBarPaneTextColor(CUIXStatusBar* pBar, UIX_STATUS_PANE_INFO* pPane);
    virtual void OnDrawStatusBarProgress(CDC* pDC, CUIXStatusBar* pBar, CRect rectProgress, int nProgressTotal,
                                         int nProgressCurr, COLORREF clrBar, COLORREF clrProgressBarDest,
                                         COLORREF clrProgressText, BOOL bProgressText);
    virtual void OnDrawStatusBarSizeBox(CDC* pDC, CUIXStatusBar* pBar, CRect rectSizeBox);
    virtual BOOL IsOwnerDrawFrameBorder();

    // ---- Combo boxes, edit boxes, menu tear-off, resize and scroll strips ----
    virtual void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                       CUIXToolbarComboBoxButton* pButton);
    virtual void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                   CUIXToolbarComboBoxButton* pButton);
    virtual void OnFillComboBoxTextArea(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                        BOOL bIsHighlighted, CUIXToolbarComboBoxButton* pButton);
    virtual COLORREF GetComboBoxTextColor(CUIXToolbarComboBoxButton* pButton, BOOL bDisabled, BOOL bIsDropped,
                                          BOOL bIsHighlighted);
    virtual void OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                  CUIXToolbarEditBoxButton* pButton);
    virtual void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive);
    virtual void OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags);
    virtual void OnDrawMenuResizeGripper(CDC* pDC, CRect rect, int nResizeFlags, COLORREF clr);
    virtual void OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlited,
                                        BOOL bIsPressed, BOOL bIsDisabled);
    virtual HBRUSH GetToolbarEditColors(CUIXToolbarButton* pButton, COLORREF& clrText, COLORREF& clrBk);
    virtual BOOL IsToolbarCtlColorHandled(CUIXToolbarButton* pButton);

    // ---- Toolbar buttons and menu items ----
    virtual void OnFillButtonInterior(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state);
    virtual void OnDrawButtonBorder(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state);
    virtual void OnDrawMenuButtonBorder(CDC* pDC, CUIXToolbarMenuButton* pButton, CRect rect, int state);
    virtual void OnHighlightMenuItem(CDC* pDC, CUIXToolbarMenuButton* pButton, CRect rect, COLORREF& clrText);
    virtual COLORREF GetHighlightedMenuItemTextColor(CUIXToolbarMenuButton* pButton);
    virtual BOOL IsWholeMenuItemHighlighted();
    virtual COLORREF GetMenuItemTextColor(CUIXToolbarMenuButton* pButton, BOOL bHighlighted, BOOL bDisabled);
    virtual BOOL IsDroppedMenuButtonPressed(CUIXToolbarMenuButton* pButton, BOOL bHighlighted, BOOL bDropped,
                                            BOOL bPressed);
    virtual void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed);
    virtual void OnFillMenuButtonInterior(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state);
    virtual void OnDrawMenuButtonItemBorder(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state);
    virtual void OnDrawMenuCheck(CDC* pDC, CUIXToolbarMenuButton* pButton, CRect rect, BOOL bHighlight,
                                 BOOL bIsRadio);
    virtual void OnDrawMenuSplitSeparator(CDC* pDC, CUIXToolbarMenuButton* pButton, CRect rect, BOOL bHighlighted,
                                          BOOL bUnused);
    virtual BOOL IsMenuCheckFrameHidden();
    virtual COLORREF GetToolbarButtonTextColor(CUIXToolbarButton* pButton, int state);
    virtual BOOL IsButtonStateNormal(CUIXToolbarButton* pButton, int state);
    virtual COLORREF GetImageHighlightBlendColor() const;
    virtual BOOL IsToolbarRoundShape(CUIXToolBar* pToolBar);
    virtual BOOL IsLightImageMode();
    virtual double GetLightImageFactor() const;
    virtual COLORREF GetImageFadeBaseColor() const;
    virtual COLORREF GetToolbarDisabledTextColor();
    virtual COLORREF GetEditPromptColor();
    virtual int GetDockingBarCaptionExtraHeight() const;
    virtual COLORREF GetCaptionGradientColor();
    virtual void OnDrawDockingBarScrollButton(CDC* pDC, CUIXCaptionButton* pButton);

    // ---- Caption bar and Outlook pane ----
    virtual COLORREF GetCaptionBarTextColor(CUIXCaptionBar* pBar);
    virtual void OnFillCaptionBarBackground(CDC* pDC, CUIXCaptionBar* pBar, CRect rect);
    virtual void OnDrawCaptionBarButtonBorder(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, COLORREF clrButton,
                                              BOOL bFlat);
    virtual COLORREF OnFillCaptionBarButton(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                            BOOL bIsHighlighted, BOOL bIsDisabled);
    virtual void OnDrawCaptionBarButtonFrame(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                             BOOL bIsHighlighted);
    virtual void OnDrawCaptionBarCloseButton(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                             BOOL bIsHighlighted, COLORREF clr);
    virtual BOOL IsBarCaptionSystemFont();
    virtual int GetCaptionBarMargin();
    virtual BOOL IsCaptionBarOptionOn();
    virtual int GetOutlookBarSplitterSize();
    virtual void OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsScrollDown,
                                           COLORREF& clrText);
    virtual void OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bIsHighlighted, BOOL bIsPressed);
    virtual void OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsPressed,
                                         COLORREF& clrText);
    virtual void OnDrawOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText);
    virtual BOOL HasOutlookBarFrame();
    virtual void OnDrawOutlookBarBorder(CDC* pDC, CRect rect);

    // ---- Tabs ----
    virtual void OnEraseTabsArea(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd);
    virtual void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CUIXBaseTabWnd* pTabWnd);
    virtual void OnFillTab(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                           CUIXBaseTabWnd* pTabWnd);
    virtual void OnDrawTabContent(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CUIXBaseTabWnd* pTabWnd,
                                  COLORREF clrText);
    virtual void OnDrawTabImageButton(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd, int nImageID,
                                      BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled);
    virtual void OnDrawTabCloseButton(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd, BOOL bIsHighlighted,
                                      BOOL bIsPressed, BOOL bIsDisabled);
    virtual void OnDrawTabPinButton(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd, BOOL bIsPinned,
                                    BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled);
    virtual void OnFillTabButton(CDC* pDC, CRect rect, CUIXButton* pButton, CUIXBaseTabWnd* pTabWnd);
    virtual void OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CUIXButton* pButton, UINT uiState,
                                       CUIXBaseTabWnd* pTabWnd);

    // ---- Tab details, customize lists, extra button borders ----
    virtual void OnFillTabEdge(CDC* pDC, CUIXBaseTabWnd* pTabWnd, BOOL bVertical, CRect rect, CBrush* pBrush,
                               CPen* pPen);
    virtual void OnDrawTabEdgeArrow(CDC* pDC, CUIXBaseTabWnd* pTabWnd, const RECT* pRectEdge, int nSize,
                                    const RECT* pRectNotch);
    virtual COLORREF GetTabEdgeColor(CUIXBaseTabWnd* pTabWnd);
    virtual void GetTabFrameColors(const CUIXBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                   COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                   COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack);
    virtual void OnDrawTabFrame(CDC* pDC, CUIXBaseTabWnd* pTabWnd, CRect rectFrame, COLORREF clr, CPen* pPen);
    virtual BOOL OnFillTabsAreaWithActiveColor(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd);
    virtual BOOL IsTabHotTracking();
    virtual BOOL IsTabHotTrackingForced();
    virtual COLORREF GetTabTextColor(const CUIXBaseTabWnd* pTabWnd, int iTab, BOOL bIsActive);
    virtual int GetTabHorzOffset(const CUIXBaseTabWnd* pTabWnd);
    virtual int GetTabsAreaHorzMargin(const CUIXBaseTabWnd* pTabWnd);
    virtual COLORREF GetActiveTabBackColor(const CUIXBaseTabWnd* pTabWnd) const;
    virtual int GetMDITabsBordersSize();
    virtual BOOL IsTabEdgeLineDrawn();
    virtual int GetDockingTabsBordersSize();
    virtual BOOL IsDockingTabsFlatEdge();
    virtual BOOL IsDockingCaptionUpperCase();
    virtual BOOL IsActiveDockingTabHighlighted();
    virtual BOOL IsRibbonTextUpperCase();
    virtual int GetTabExtraHeight(const CUIXBaseTabWnd* pTabWnd);
    virtual int GetTabTextMargin(const CUIXBaseTabWnd* pTabWnd, int nDefault);
    virtual BOOL HasTabOwnColor(const CUIXBaseTabWnd* pTabWnd, int iTab);
    virtual COLORREF OnFillCommandsListItem(CDC* pDC, CRect rect, BOOL bIsSelected);
    virtual void OnDrawMenuArrowInCommandsList(CDC* pDC, CRect rect, BOOL bIsSelected);
    virtual CSize GetButtonExtraBorder() const;
    virtual CSize GetCaptionButtonExtraBorder() const;

    // ---- Mini frames, floating toolbars, header, list and tree controls ----
    virtual COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rectCaption, CUIXMiniFrameWnd* pFrameWnd,
                                            BOOL bActive);
    virtual void OnDrawMiniFrameBorder(CDC* pDC, CUIXMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                       CRect rectBorderSize);
    virtual void OnDrawFloatingToolbarBorder(CDC* pDC, CUIXBaseToolBar* pToolBar, CRect rectBorder,
                                             CRect rectBorderSize);
    virtual COLORREF GetHeaderCtrlTextColor(CUIXHeaderCtrl* pCtrl, BOOL bIsPressed, BOOL bIsHighlighted);
    virtual void OnFillHeaderCtrlBackground(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect rect);
    virtual void OnDrawHeaderCtrlBorder(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                        BOOL bIsHighlighted);
    virtual void OnDrawHeaderCtrlSortArrow(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect& rectArrow, BOOL bIsUp);
    virtual COLORREF OnFillListBox(CDC* pDC, CUIXListBox* pListBox, CRect rectClient);
    virtual COLORREF OnFillListBoxItem(CDC* pDC, CUIXListBox* pListBox, int nItem, CRect rect, BOOL bIsHighlihted,
                                       BOOL bIsSelected);
    virtual COLORREF OnFillComboBoxItem(CDC* pDC, CUIXComboBox* pComboBox, int nItem, CRect rect,
                                        BOOL bIsHighlihted, BOOL bIsSelected);
    virtual BOOL OnDrawComboBoxText(CDC* pDC, CUIXComboBox* pComboBox);
    virtual HBRUSH GetListControlFillBrush(CUIXListCtrl* pListCtrl);
    virtual COLORREF GetListControlTextColor(CUIXListCtrl* pListCtrl);
    virtual COLORREF GetListControlSortColumnColor(CUIXListCtrl* pListCtrl);
    virtual COLORREF GetTreeControlFillColor(CUIXTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                             BOOL bIsDisabled);
    virtual COLORREF GetTreeControlLineColor(CUIXTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                             BOOL bIsDisabled);
    virtual COLORREF GetTreeControlTextColor(CUIXTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                             BOOL bIsDisabled);
    virtual BOOL OnDrawReservedThemedPart(CDC* pDC, CRect rect, CWnd* pWnd, int nPart, int nState, BOOL bFlag1,
                                          BOOL bFlag2, BOOL bFlag3);

    // ---- Tasks pane, property sheet, docking slider, expand box ----
    virtual void OnFillTasksPaneBackground(CDC* pDC, CRect rectWorkArea);
    virtual void OnDrawTasksGroupCaption(CDC* pDC, CUIXTasksPaneGroup* pGroup, BOOL bIsHighlighted,
                                         BOOL bIsSelected, BOOL bCanCollapse);
    virtual void OnDrawTasksGroupIcon(CDC* pDC, CUIXTasksPaneGroup* pGroup, int nIconHOffset,
                                      BOOL bIsHighlighted, BOOL bIsSelected, BOOL bCanCollapse);
    virtual void OnDrawTasksSeparator(CDC* pDC, CUIXTasksPaneGroup* pGroup, CRect rect, int nOffset,
                                      BOOL bIsHighlighted, BOOL bIsSelected);
    virtual void OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle);
    virtual void OnDrawTask(CDC* pDC, CUIXTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                            BOOL bIsSelected);
    virtual void OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nTopExtension, int nGlyph,
                                             BOOL bIsHighlighted);
    virtual void OnDrawTasksPaneBorder(CDC* pDC, const RECT* pRect);
    virtual void OnDrawTasksFocusRect(CDC* pDC, const RECT* pRect);
    virtual void OnFillPropertySheetBackground(CDC* pDC, CUIXPropertySheet* pSheet, CRect rect, int nArea);
    virtual void OnDrawSlider(CDC* pDC, CUIXSlider* pSlider, CRect rect, BOOL bAutoHideMode);
    virtual void OnDrawExpandCollapseBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox);

    // ---- Property grid ----
    virtual int GetPropertyGridLeftMargin();
    virtual COLORREF OnFillPropertyGridBackground(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect,
                                                  COLORREF* pclrBackground);
    virtual void OnFillPropertyGridGroup(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect);
    virtual COLORREF OnFillPropertyGridSelectedName(CDC* pDC, CUIXPropertyGridProperty* pProp,
                                                    CUIXPropertyGridCtrl* pGrid, const RECT* pRect,
                                                    BOOL bFocused);
    virtual COLORREF GetPropertyGridGroupColor(CUIXPropertyGridCtrl* pGrid);
    virtual COLORREF GetPropertyGridLineColor(CUIXPropertyGridCtrl* pGrid);
    virtual COLORREF GetPropertyGridDisabledTextColor(CUIXPropertyGridCtrl* pGrid);
    virtual COLORREF GetPropertyGridValueTextColor(CUIXPropertyGridCtrl* pGrid);
    virtual COLORREF GetPropertyGridLinkColor(CUIXPropertyGridCtrl* pGrid);
    virtual void OnDrawPropertyGridButton(CDC* pDC, CRect rect, CUIXPropertyGridProperty* pProp, BOOL bBarColors,
                                          BOOL bDefault, BOOL bEnabled, BOOL bIsPressed, BOOL bIsHighlighted);
    virtual COLORREF OnDrawPropertyGridThemedButton(CDC* pDC, CRect rect, CUIXPropertyGridProperty* pProp,
                                                    BOOL bBarColors, BOOL bDefault, BOOL bEnabled,
                                                    BOOL bIsPressed, BOOL bIsHighlighted);
    virtual COLORREF OnFillPropertyGridHeader(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect);
    virtual COLORREF OnFillPropertyGridDescription(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect);
    virtual void OnDrawPropertyGridExpandBox(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect);
    virtual void OnDrawPropertyGridBorder(CDC* pDC, CUIXPropertyGridCtrl* pGrid, CRect rect);
    virtual void OnDrawPropertyGridEditBorder(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect);
    virtual void OnFillPropertyGridCommands(CDC* pDC, CUIXPropertyGridCtrl* pGrid, CRect rect);
    virtual COLORREF OnFillPropertyGridCaption(CDC* pDC, CRect rect);

    // ---- Date-time button, calendar colours, check and radio boxes, control borders, pins ----
    virtual void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                          CUIXDateTimeCtrl* pCtrl);
    virtual void GetCalendarColors(CWnd* pWnd, UIX_CALENDAR_COLORS& colors);
    virtual CSize GetCheckRadioDefaultSize();
    virtual void OnDrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled);
    virtual void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed,
                                  BOOL bEnabled);
    virtual void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                   BOOL bEnabled);
    virtual void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWndCtrl, BOOL bDrawOnGlass);
    virtual void OnDrawControlBorderNC(CWnd* pWndCtrl);
    virtual void OnDrawControlBorderSysColors(CDC* pDC, CRect rect, CWnd* pWndCtrl, BOOL bDrawOnGlass);
    virtual void OnDrawControlBorderSysColorsNC(CWnd* pWndCtrl);
    virtual CSize GetPinSize(BOOL bIsPinned);
    virtual void OnDrawPin(CDC* pDC, const RECT* pRect, BOOL bIsPinned, BOOL bIsDark, BOOL bIsHighlighted,
                           BOOL bIsPressed, BOOL bIsDisabled);

    // ---- Auto-hide buttons, calculator, edit, spin, application bar, themed buttons ----
    virtual BOOL IsAutoHideButtonThemed();
    virtual void OnFillAutoHideButton(CDC* pDC, CRect rect, CUIXAutoHideButton* pButton);
    virtual void OnDrawAutoHideButtonBorder(CDC* pDC, CRect rectBounds, CRect rectBorderSize,
                                            CUIXAutoHideButton* pButton);
    virtual COLORREF GetAutoHideButtonTextColor(CUIXAutoHideButton* pButton);
    virtual COLORREF GetAutoHideButtonBorderColor(CUIXAutoHideButton* pButton);
    virtual int GetAutoHideButtonTextMargin();
    // The small drop-down arrow (the auto-hide button draws it where its pane has no icon).
    virtual void OnDrawRibbonDropDownArrow(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsPressed, BOOL bIsHighlighted);
    virtual BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CUIXToolbarButton* pButton, int state, int cmd,
                                        CUIXCalculator* pCalculator);
    virtual BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& strText, BOOL bMem,
                                         CUIXCalculator* pCalculator);
    virtual COLORREF GetCalculatorButtonTextColor(BOOL bUserCommand, int cmd);
    virtual COLORREF GetCalculatorDisplayTextColor();
    virtual BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CUIXEdit* pEdit, int state, COLORREF& clrText);
    virtual void OnDrawEditClearButton(CDC* pDC, CUIXButton* pButton, CRect rect);
    virtual CBrush* GetEditCtrlBackgroundBrush(CUIXEdit* pEdit);
    virtual COLORREF GetEditCtrlTextColor(CUIXEdit* pEdit);
    virtual void OnDrawSpinButtons(CDC* pDC, CRect rectSpin, int nState, BOOL bOrientation,
                                   CUIXSpinButtonCtrl* pSpinCtrl);
    virtual void OnDrawAppBarBorder(CDC* pDC, CUIXAppBarWnd* pAppBarWnd, CRect rectBorder, CRect rectBorderSize);
    virtual void OnDrawAppBarCaption(CDC* pDC, CUIXAppBarWnd* pAppBarWnd, CRect rectCaption, CString strCaption);
    virtual BOOL OnDrawPushButtonThemed(CDC* pDC, CRect rect, CUIXButton* pButton, UINT uiState);
    virtual BOOL OnDrawComboDropButtonThemed(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                             BOOL bIsHighlighted);
    virtual BOOL OnDrawComboBorderThemed(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                         BOOL bIsHighlighted);

    // ---- Checked items, smart docking, popup window, spare slots ----
    virtual BOOL OnFillCheckedItem(CDC* pDC, CRect rect, CUIXToolbarButton* pItem);
    virtual BOOL OnDrawCheckedItemBorder(CDC* pDC, const RECT* pRect, CUIXToolbarButton* pItem, int state);
    virtual COLORREF GetCheckedItemTextColor(CUIXToolbarButton* pItem);
    virtual COLORREF GetSmartDockingMarkerColors(COLORREF& clrBaseGroupBackground, COLORREF& clrBaseGroupBorder);
    virtual COLORREF GetSmartDockingHighlightColor();
    virtual int GetSmartDockingTheme();
    virtual void OnFillPopupWindowClient(CDC* pDC, CRect rect);
    virtual void OnDrawPopupWindowBorder(CDC* pDC, CRect rect);
    virtual void OnDrawPopupWindowRoundBorder(CDC* pDC, CRect rect, CUIXPopupWindow* pWnd, int nCornerSize);
    virtual COLORREF OnDrawPopupWindowCaption(CDC* pDC, CRect rectCaption, CUIXPopupWindow* pWnd);
    virtual COLORREF GetPopupWindowCaptionTextColor(CUIXPopupWindow* pWnd, BOOL bButton);
    virtual COLORREF GetPopupWindowLinkTextColor(CUIXPopupWindow* pWnd, BOOL bIsHover);
    virtual void OnErasePopupWindowButton(CDC* pDC, CRect rect, CUIXButton* pButton);
    virtual void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CUIXButton* pButton);
    virtual int ReservedQuery220();
    virtual COLORREF GetHighlightColor(CWnd* pWnd, BOOL bActive);
    virtual COLORREF GetHighlightTextColor(CWnd* pWnd, BOOL bActive);
    virtual COLORREF ReservedColor223();
    virtual HBRUSH GetWindowSysBrush(CWnd* pWnd);
    virtual COLORREF GetWindowSysTextColor(CWnd* pWnd);
    virtual COLORREF ReservedColor226();
    virtual COLORREF ReservedColor227();
    virtual COLORREF GetNeutralGrayColor(CWnd* pWnd);
    virtual BOOL ReservedOption229();
    virtual void OnFillBarLightArea(CDC* pDC, CWnd* pWnd, CRect rect);

    // ---- Planner ----
    virtual COLORREF OnDrawPlannerDayCaption(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bIsToday,
                                             BOOL bIsSelected, BOOL bNoLine, BOOL bHorz);
    virtual void OnDrawPlannerCaptionText(CDC* pDC, CUIXPlannerView* pView, CRect rect, const CString* pText,
                                          COLORREF clrText, int nAlign, BOOL bHighlight);
    virtual void OnFillPlanner(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bWorkingArea);
    virtual void GetPlannerAppointmentColors(CUIXPlannerView* pView, BOOL bSelected, BOOL bSimple,
                                             DWORD dwDrawFlags, COLORREF& clrBack1, COLORREF& clrBack2,
                                             COLORREF& clrFrame1, COLORREF& clrFrame2, COLORREF& clrText);
    virtual COLORREF GetPlannerAppointmentBorderColor(CUIXPlannerView* pView, BOOL bSelected, BOOL bSimple,
                                                      DWORD dwDrawFlags);
    virtual COLORREF GetPlannerHourLineColor(CUIXPlannerView* pView, BOOL bWorkingHours, BOOL bHour);
    virtual COLORREF OnFillPlannerTimeBar(CDC* pDC, CUIXPlannerView* pView, CRect rect, COLORREF* pclrLine);
    virtual void OnDrawPlannerTimeBarLine(CDC* pDC, CUIXPlannerView* pView, CRect rect);
    virtual void OnFillPlannerWeekBar(CDC* pDC, CUIXPlannerView* pView, CRect rect);
    virtual int GetPlannerClockIconsResourceID();
    virtual int GetPlannerCaptionExtraHeight();
    virtual COLORREF GetPlannerDefaultColor() const;
    virtual void OnFillPlannerHeaderCell(CDC* pDC, CUIXPlannerView* pView, CRect rect);
    virtual void OnDrawPlannerHeaderCellBorder(CDC* pDC, CUIXPlannerView* pView, CRect rect);
    virtual void OnFillPlannerHeaderBand(CDC* pDC, CUIXPlannerView* pView, CRect rect);
    virtual void OnFillPlannerHeaderBandCell(CDC* pDC, CUIXPlannerView* pView, CRect rect, int nDay,
                                             BOOL bIsSelected);
    virtual COLORREF GetPlannerSelectionColor(CUIXPlannerView* pView);
    virtual COLORREF GetPlannerSeparatorColor(CUIXPlannerView* pView);
    virtual void OnBeginPlannerDraw(BOOL bToday, BOOL bSelected);
    virtual void SetPlannerDrawMode(int nMode);

    // ---- Grid and report control ----
    virtual void OnFillGridBackground(CDC* pDC, CRect rect);
    virtual void OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox);
    virtual void OnFillGridHeaderBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect);
    virtual BOOL OnDrawGridColumnHeaderBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed);
    virtual void OnFillGridRowHeaderBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect);
    virtual BOOL OnDrawGridRowHeaderBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed);
    virtual void OnFillGridSelectAllAreaBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed);
    virtual void OnDrawGridSelectAllAreaTriangle(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bSelected,
                                                 BOOL bPressed);
    virtual BOOL OnDrawGridSelectAllAreaBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed);
    virtual void OnDrawGridSortArrow(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectArrow, BOOL bIsUp);
    virtual COLORREF OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect);
    virtual COLORREF OnFillGridGroupByBoxTitleArea(CDC* pDC, CRect rect);
    virtual COLORREF GetGridGroupByBoxLineColor() const;
    virtual void OnFillGridHeaderItem(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect);
    virtual COLORREF GetGridLeftOffsetColor(CUIXGridCtrl* pCtrl);
    virtual COLORREF GetGridBackgroundColor(CUIXGridCtrl* pCtrl);
    virtual void OnFillGridEmptyArea(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect);
    virtual BOOL IsGridEmptyAreaLined();
    virtual void OnFillGridLeftOffset(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill);
    virtual COLORREF OnFillGridGroupRowBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill, BOOL bSelected);
    virtual COLORREF OnFillGridItem(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill, BOOL bSelected,
                                    BOOL bWindowFill, BOOL bSortedColumn);
    virtual void OnDrawGridFocusBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bFrame, int nLeftOffset,
                                       int nTopOffset);
    virtual void OnDrawGridSelectionBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect);
    virtual COLORREF OnFillGridCaptionRow(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill);
    virtual CBrush* GetGridCaptionRowBrush(CUIXGridCtrl* pCtrl);
    virtual void OnDrawGridDataBar(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect);
    virtual void GetGridColorScaleColors(CUIXGridCtrl* pCtrl, COLORREF& clrLow, COLORREF& clrMid,
                                         COLORREF& clrHigh);
    virtual BOOL GetGridColors(UIX_GRID_COLOR_DATA& theme);
    virtual COLORREF OnDrawGridColumnChooserItem(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bSelected);
    virtual BOOL IsGridXPStyle();
    virtual COLORREF GetReportCtrlBackgroundColor();
    virtual COLORREF GetReportRowPreviewTextColor(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bSelected,
                                                  BOOL bPreview);

    // ---- Gantt chart and item bar ----
    virtual COLORREF GetGanttColors(const CUIXGanttChart* pChart, UIX_GANTT_COLORS& colors,
                                    COLORREF clrBase) const;
    virtual void OnFillGanttRect(CUIXGanttChart* pChart, CDC* pDC, const RECT* pRect, COLORREF clr);
    virtual void OnFillGanttRectFromPair(CUIXGanttChart* pChart, CDC* pDC, int nRow, const RECT* pRect,
                                         const COLORREF* pColorPair, BOOL bFirst);
    virtual void OnDrawGanttHeaderCell(CUIXGanttChart* pChart, CDC* pDC, const RECT* pRect, int nHeader);
    virtual void OnDrawGanttHeaderText(CWnd* pChartWnd, CDC* pDC, const UIX_GANTT_CHART_HEADER_CELL_INFO* pCell,
                                       const CString* pText, BOOL bLink);
    virtual COLORREF GetGanttHeaderTextColor(BOOL bLink) const;
    // dblFraction: where a look that splits the area puts the split, as a part of its height (0..1).
    virtual void OnFillGanttArea(CUIXGanttChart* pChart, CDC* pDC, const RECT* pRect, COLORREF clr,
                                 double dblFraction);
    virtual COLORREF OnFillItemBarBackground(CDC* pDC, CWnd* pWnd, CRect rect);
    virtual void OnFillItemBarItem(CDC* pDC, CWnd* pWnd, int nItem, CRect rect, UINT nKind, COLORREF clr);
    virtual void OnDrawItemBarItemText(CDC* pDC, CWnd* pWnd, LPCTSTR pszText, CRect rect, UINT nKind,
                                       COLORREF clr);
    virtual void OnDrawItemBarItemFrame(CDC* pDC, CWnd* pWnd, int nItem, CRect rect, UINT nKind, COLORREF clr);
    virtual void OnDrawItemBarArrow(CDC* pDC, CWnd* pWnd, int nItem, CRect rect, int nDirection, COLORREF clr);
    virtual void OnFillItemBarItemFace(CDC* pDC, CWnd* pWnd, CRect rect, UINT nKind, COLORREF clr);
    virtual void OnDrawItemBarChevron(CDC* pDC, CWnd* pWnd, CRect rect, int nDirection, COLORREF clr);

    // ---- Frame non-client area and dialogs ----
    virtual BOOL IsOwnerDrawCaption();
    virtual BOOL OnSetWindowRegion(CWnd* pWnd, CSize sizeWindow);
    virtual void OnActivateApp(CWnd* pWnd, BOOL bActive);
    virtual BOOL OnNcPaint(CWnd* pWnd, const CObList& lstSysButtons, CRect rectRedraw);
    virtual BOOL OnNcActivate(CWnd* pWnd, BOOL bActive);
    virtual CSize GetNcBtnSize(BOOL bSmall) const;
    virtual BOOL OnUpdateNcButtons(CWnd* pWnd, const CObList& lstSysButtons, CRect rectCaption);
    virtual BOOL OnFillDialog(CDC* pDC, CWnd* pDlg, CRect rect);
    virtual CBrush* GetDialogBackgroundBrush(CWnd* pDlg);
    virtual void OnDrawDialogSizeBox(CDC* pDC, CWnd* pDlg, CRect rectSizeBox);
    virtual void OnFillBackstageBackground(CDC* pDC, CWnd* pWnd, CRect rect);
    // Whether a dialog with an owner-drawn caption gets a drop shadow; no library manager gives one.
    virtual BOOL IsDialogShadowEnabled() { return FALSE; }
    virtual void OnDrawNavigationCaption(CDC* pDC, CWnd* pWnd, CRect rect);
    virtual CBrush* GetNavigationBrush(CWnd* pWnd, COLORREF* pclrLine);
    virtual CFont* GetRibbonFont();
    virtual COLORREF GetRibbonLabelTextColor(BOOL bHighlighted, BOOL bDisabled);
    virtual BOOL IsRibbon2010Look();
    virtual BOOL ReservedOption313();

    // ---- Ribbon ----
    virtual COLORREF OnDrawRibbonLabelSeparator(CDC* pDC, CUIXRibbonLabel* pLabel, int x1, int y, int x2,
                                                BOOL bOnGlass);
    virtual void OnDrawRibbonApplicationButton(CDC* pDC, CUIXRibbonMainButton* pButton);
    virtual void OnDrawRibbonCategory(CDC* pDC, CUIXRibbonCategory* pCategory, CRect rectCategory);
    virtual void OnDrawRibbonCategoryScroll(CDC* pDC, CUIXRibbonCategoryScroll* pScroll);
    virtual COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CUIXRibbonTab* pTab, BOOL bIsActive);
    virtual COLORREF OnDrawRibbonPanel(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption);
    virtual void OnDrawRibbonPanelCaption(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectCaption);
    virtual COLORREF OnFillRibbonPanelCaption(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectCaption);
    virtual void OnDrawRibbonLaunchButton(CDC* pDC, CUIXRibbonLaunchButton* pButton, CUIXRibbonPanel* pPanel);
    virtual void OnDrawRibbonDefaultPanelButton(CDC* pDC, CUIXRibbonButton* pButton);
    virtual void OnDrawRibbonDefaultPanelButtonContent(CDC* pDC, CUIXRibbonButton* pButton);
    virtual void OnDrawRibbonDefaultPanelButtonImage(CDC* pDC, CUIXRibbonButton* pButton, CRect rectImage,
                                                     BOOL bHighlighted, BOOL bDisabled);
    virtual COLORREF OnFillRibbonButton(CDC* pDC, CUIXRibbonButton* pButton);
    virtual COLORREF OnFillRecentFileButton(CDC* pDC, CUIXRibbonButton* pButton, BOOL* pbDarkGlyph);
    virtual void OnDrawRibbonSparePart(CDC* pDC, CRect rect, CUIXBaseRibbonElement* pElement, int nPart,
                                       int nState, int nValue1, int nValue2, BOOL bFlag1, BOOL bFlag2,
                                       BOOL bFlag3, BOOL bFlag4, COLORREF clr);
    virtual COLORREF GetRibbonEditBackgroundColor(CUIXRibbonEdit* pEdit, BOOL bIsHighlighted, BOOL bIsPaneHighlighted,
                                                  BOOL bIsDisabled);
    virtual COLORREF GetRibbonEditTextColor(CUIXRibbonEdit* pEdit, BOOL bIsHighlighted, BOOL bIsDisabled);
    virtual void OnDrawRibbonButtonBorder(CDC* pDC, CUIXRibbonButton* pButton);
    virtual void OnDrawRecentFileButtonBorder(CDC* pDC, CUIXRibbonButton* pButton);
    virtual void OnFillRibbonMenuArrowArea(CDC* pDC, CUIXRibbonButton* pButton, CRect rect);
    virtual COLORREF OnFillRibbonSkinnedButton(CDC* pDC, CUIXRibbonButton* pButton);
    virtual void OnDrawRibbonSkinnedButtonBorder(CDC* pDC, CUIXRibbonButton* pButton);
    virtual void OnDrawRibbonCaption(CDC* pDC, CUIXRibbonBar* pBar, CRect rectCaption, CRect rectText);
    virtual int GetRibbonQATExtraOffset();
    virtual int GetRibbonQATCaptionOffset();
    virtual COLORREF GetRibbonButtonTextColor(BOOL bDisabled);
    virtual COLORREF GetRibbonMenuButtonTextColor(BOOL bDisabled);
    virtual void OnDrawRibbonCaptionButton(CDC* pDC, CUIXRibbonCaptionButton* pButton);
    virtual COLORREF OnDrawRibbonButtonsGroup(CDC* pDC, CUIXRibbonButtonsGroup* pGroup, CRect rectGroup,
                                              BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled);
    virtual void OnDrawRibbonIndicatorDot(CDC* pDC, CRect rect, BOOL bDisabled, int nValue1, int nValue2);
    virtual void OnDrawRibbonRecentFilesFrame(CDC* pDC, CUIXRibbonMainPanel* pPanel, CRect rect);
    virtual void OnFillRibbonRecentFilesArea(CDC* pDC, CUIXRibbonMainPanel* pPanel, CRect rect);
    virtual void OnFillRibbonMainPanelBottomBar(CDC* pDC, CUIXRibbonMainPanel* pPanel, CRect rect);
    virtual void OnDrawRibbonLabel(CDC* pDC, CUIXRibbonLabel* pLabel, CRect rect, BOOL bIsHighlighted,
                                   BOOL bIsDisabled, BOOL bOnGlass);
    virtual void OnDrawRibbonPaletteIcon(CDC* pDC, CUIXRibbonPaletteIcon* pIcon);
    virtual void OnDrawRibbonGalleryNavigationGlyph(CDC* pDC, CUIXBaseRibbonElement* pElement, int nGlyph,
                                                    CRect rect);
    virtual void OnDrawRibbonColorPaletteBox(CDC* pDC, CUIXBaseRibbonElement* pElement, CRect rect);
    virtual COLORREF GetRibbonContextCategoryColor(int nColor);
    virtual COLORREF OnDrawRibbonContextCaption(CDC* pDC, CUIXRibbonContextCaption* pCaption);
    virtual void OnDrawRibbonTabText(CDC* pDC, CUIXRibbonTab* pTab, const CString* pText, CRect rect,
                                     BOOL bOnGlass, BOOL bIsActive);
    virtual COLORREF OnDrawRibbonElementHotFrame(CDC* pDC, int nState, CUIXBaseRibbonElement* pElement);
    virtual COLORREF GetRibbonSliderZoomButtonColors(CUIXRibbonSlider* pSlider, BOOL bIsHighlighted,
                                                     BOOL bIsPressed, BOOL bIsDisabled, COLORREF& clrLine,
                                                     COLORREF& clrFill);
    virtual void OnDrawRibbonSliderZoomButton(CDC* pDC, CUIXRibbonSlider* pSlider, CRect rect, BOOL bIsZoomOut,
                                              BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled);
    virtual void OnDrawRibbonSliderChannel(CDC* pDC, CUIXRibbonSlider* pSlider, CRect rect);
    virtual void OnDrawRibbonSliderThumb(CDC* pDC, CUIXRibbonSlider* pSlider, CRect rect, BOOL bIsHighlighted,
                                         BOOL bIsPressed, BOOL bIsDisabled);
    virtual void OnDrawRibbonProgressBar(CDC* pDC, CUIXRibbonProgressBar* pProgress, CRect rectProgress,
                                         CRect rectChunk, BOOL bInfiniteMode);
    virtual void OnFillBackstageCommandsArea(CDC* pDC, CWnd* pWnd, CRect rect);
    virtual void OnFillBackstagePageArea(CDC* pDC, CWnd* pWnd, CRect rect);
    virtual int GetRibbonPanelMenuBorderSize(const CUIXRibbonPanelMenu* pMenu);
    virtual void OnDrawRibbonSeparator(CDC* pDC, CUIXRibbonSeparator* pSeparator, CRect rect);
    virtual BOOL IsNativeWindowsLook();
    virtual void OnDrawRibbonKeyTip(CDC* pDC, CUIXBaseRibbonElement* pElement, CRect rect, CString str);
    virtual void OnDrawRibbonMenuCheckBox(CDC* pDC, CUIXBaseRibbonElement* pElement, CRect rect,
                                          BOOL bIsHighlighted, BOOL bIsDisabled);
    virtual void OnDrawRibbonMenuRadioButton(CDC* pDC, CUIXBaseRibbonElement* pElement, CRect rect,
                                             BOOL bIsHighlighted, BOOL bIsDisabled);
    virtual COLORREF GetRibbonLinkTextColor(CUIXBaseRibbonElement* pElement);
    virtual COLORREF GetRibbonHighlightTextColor(CUIXBaseRibbonElement* pElement);
    virtual void OnDrawRibbonColorSwatch(CDC* pDC, CUIXRibbonColorButton* pColorButton, int nIndex,
                                         COLORREF color, CRect rect, BOOL bIsTop, BOOL bIsBottom,
                                         BOOL bIsRaised, BOOL bIsSunken, BOOL bIsHighlighted);
    virtual int GetRibbonPanelMargin(CUIXRibbonCategory* pCategory);
    virtual int GetRibbonTabsIndent();
    virtual BOOL ReservedRibbonOption373();
    virtual BOOL IsRibbonMenuImageFramed();
    virtual void OnDrawRibbonMenuImageFrame(CDC* pDC, CUIXBaseRibbonElement* pElement, BOOL bAlternate);
    virtual CSize GetRibbonMenuImageSize(CUIXBaseRibbonElement* pElement);
    virtual int GetRibbonPanelExtraMargin();
    virtual BOOL IsRibbonPanelSeparatorDrawn();
    virtual void OnDrawRibbonPanelSeparator(CDC* pDC, int x, int yTop, int yBottom, int nValue);
    virtual BOOL IsRibbonTabRowDraggable();
    virtual void OnFillRibbonShadowRect(CDC* pDC, CRect rect);
    virtual BOOL ReservedRibbonOption382();
    virtual COLORREF GetPlainTextColor();
    virtual BOOL IsWhiteBackstageBackground();
    virtual CFont* GetRibbonButtonFont();
    virtual void SetRibbonStyleValue(int nValue);
    virtual void OnDrawRibbonStatusBarBackground(CDC* pDC, CUIXRibbonStatusBar* pBar, CRect rect,
                                                 BOOL bIsExtended, BOOL bOnGlass, BOOL bIsActive);
    virtual void OnDrawRibbonEmbossedGlyph(CDC* pDC, CUIXBaseRibbonElement* pElement, int nGlyph,
                                           const RECT* pRect);
    virtual void OnDrawRibbonReservedPart(CDC* pDC, int x, int yTop, int yBottom, int nValue);

    // ---- Text on glass, tooltips, scroll bars, push buttons, groups, control frames, sliders, menus ----
    virtual BOOL OnDrawTextOnGlass(CDC* pDC, CString strText, CRect rect, DWORD dwFlags, int nGlowSize = 0,
                                   COLORREF clrText = (COLORREF)-1);
    virtual BOOL OnFillPopupWindowBackground(CDC* pDC, CRect rect);
    virtual BOOL GetToolTipParams(UIX_TOOLTIP_PARAMS& params, UINT nType = (UINT)-1);
    virtual void OnFillToolTip(CDC* pDC, CUIXToolTipCtrl* pToolTip, CRect rect, COLORREF* pclrText,
                               COLORREF* pclrLine);
    virtual CSize GetToolTipCornerSize(CWnd* pToolTip);
    virtual BOOL IsOwnerDrawScrollBar() const;
    virtual void OnScrollBarDrawThumb(CDC* pDC, CUIXScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                      BOOL bHighlighted, BOOL bPressed, BOOL bDisabled);
    virtual void OnScrollBarDrawButton(CDC* pDC, CUIXScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                       BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled);
    virtual void OnScrollBarFillBackground(CDC* pDC, CUIXScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                           BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled);
    virtual BOOL OnDrawPushButton(CDC* pDC, CRect rect, CUIXButton* pButton, COLORREF& clrText);
    virtual BOOL OnDrawPushButtonBorder(CUIXButton* pButton);
    virtual COLORREF GetLinkTextColor(CWnd* pWnd, BOOL bHover);
    virtual void OnDrawGroup(CDC* pDC, CUIXGroup* pGroup, CRect rect, CString strName);
    virtual BOOL IsOwnerDrawControlFrame(CWnd* pWnd);
    virtual void OnDrawControlFrame(CDC* pDC, CWnd* pWnd, CRect rect, BOOL bHorz);
    virtual void OnDrawSliderChannel(CDC* pDC, CWnd* pSlider, BOOL bVert, CRect rect, BOOL bDrawOnGlass);
    virtual void OnDrawSliderThumb(CDC* pDC, CWnd* pSlider, CRect rect, BOOL bIsHighlighted, BOOL bIsPressed,
                                   BOOL bIsDisabled, BOOL bVert, BOOL bLeftTop, BOOL bRightBottom,
                                   BOOL bDrawOnGlass);
    virtual void OnDrawSliderTics(CDC* pDC, CWnd* pSlider, CRect rect, BOOL bVert, BOOL bLeftTop,
                                  BOOL bDrawOnGlass);
    virtual void OnDrawSliderSelectionMark(CDC* pDC, CWnd* pSlider, CRect rect, BOOL bStart, BOOL bVert,
                                           BOOL bLeftTop, BOOL bDrawOnGlass);
    virtual UINT GetPropertySheetNavImagesID(BOOL bLarge);
    virtual UINT GetPropertySheetNavImages2ID(BOOL bLarge);
    virtual int GetMenuImageMargin() const;
    virtual COLORREF GetShadowWndColor() const;
    virtual COLORREF GetFrameShadowColor(BOOL bActive) const;
    virtual CRect GetMenuItemHighlightInsets() const;
    virtual int GetSubMenuHorzOffset() const;
    virtual BOOL IsMenuShadowOptionOffered() const;
    virtual int GetCustomizeButtonMargin() const;
    virtual BOOL IsOffsetPressedButton() const;
    virtual BOOL IsSubMenuAlignedToItem() const;
    virtual int GetPopupMenuBorderSize() const;
    virtual int GetShowAllMenuItemsHeight(CDC* pDC, BOOL bLarge);
    virtual void OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int state);
    virtual BOOL IsEmbossDisabledButtonText() const;
    // Submenus of show-all popups lie against their items, and the popups of attached items are joined to them.
    virtual BOOL IsAttachedMenuLook() const { return FALSE; }

    // ---- Frames ----
    virtual BOOL IsSmallSystemBorders() const;
    virtual BOOL IsMDITabsTopEdgeDrawn() const;

    // ---- Backstage labels ----
    virtual COLORREF GetBackstageLabelTextColor();

    // ---- The application button over its menu ----
    // The face of the application button where the open application menu covers it, by the button's state;
    // the plain ribbon button's face here.
    virtual void OnDrawRibbonMainPanelButton(CDC* pDC, CUIXRibbonButton* pButton);

    // ---- Ribbon menu items ----
    // Behind the image of a checked ribbon button shown as a menu item: the light fill in a sunken frame.
    virtual void OnFillRibbonCheckedMenuImage(CDC* pDC, CUIXRibbonButton* pButton, CRect rectImage);

    // ---- Backstage page captions ----
    // The colour of a backstage page's captions; the menu text colour here.
    virtual COLORREF GetBackstageCaptionTextColor();

    // ---- Ribbon spacing ----
    // Extra room the look asks for around ribbon elements; 1 here.
    virtual int GetRibbonExtraSpace() const;

public:
    // While set, drawing keeps alpha intact: lines, frames and fills go through the draw manager (set for a
    // scope by CUIXDrawOnGlass).
    static BOOL drawingOnGlass;

    // Look settings read by the controls; the themes change them in their constructors.
    BOOL flatLook;                  // grippers of one line, caption buttons without outer frame
    int menuShadowDepth;            // depth of popup menu shadows
    BOOL singleLineMenuBorders;     // dark single-line combo and menu-button borders; dropped menu buttons bare
    BOOL shadowHighlightedImage;    // a shadow under the image of a highlighted toolbar button
    BOOL embossDisabledImage;       // disabled images below 24 bits get a highlight relief
    BOOL fadeInactiveImages;        // images of buttons that are not highlighted are drawn faded
    BOOL markHighlightedCheckedItems; // the frame of a highlighted checked menu item carries style 0x800000
    BOOL fillButtonInterior;        // when clear, only menu buttons inside popup menus are filled
    BOOL toolBoxButtonLook;         // no reader in the system
    BOOL temporary;                 // a temporary manager never becomes or clears the singleton
    int tasksPaneMetrics[12];       // defaults of the tasks pane's layout values (-1 in a pane takes these)
    COLORREF selectionColor;
    int subMenuAlignment;           // answered by IsSubMenuAlignedToItem
    int popupMenuBorderSize;
    BOOL alwaysFillTab;             // inactive tabs are filled too
    BOOL tab3DOuterLine;            // 3D tabs get their dark outer line
    int propertyGridMargin;
    COLORREF shadowColor;           // -1: the default shadow colour
    COLORREF frameShadowColors[2];  // active, inactive; -1: default
    COLORREF plannerColor;
    COLORREF plannerHourLineColor;
    CBrush plannerPatternBrush;     // the checkerboard of planner fills, made on first use
    CBrush barShadowBrush;          // rebuilt by the colour refresh
    int plannerValues[5];           // two cleared by OnBeginPlannerDraw, the third the planner draw mode
    COLORREF popupColors[4];        // highlight and highlight-text colours of active and inactive popups
    int ribbonStyleValue;           // the application-button colour of the ribbon
    BOOL ribbonCategoryFlag;        // ribbon category tabs are square
    int drawingTab;                 // the tab OnDrawTabContent is drawing, -1 after it
    double lightImageFactor;
    COLORREF sliderTickColor;
    COLORREF sliderMarkColor;
    COLORREF backstageToneColor;    // the tone backstage watermarks are recoloured to; -1: kept as drawn
    CPoint appButtonImageOffset;    // the ribbon application button moves its centred image by this
    CSize appButtonFaceSize;        // the face the look draws under that image (0 x 0: none); the bar makes
                                    // the button at least this large
    CMap<HWND, HWND, BOOL, BOOL> windowActiveMap;  // written by the styled looks' non-client activation
    BOOL autoDelete;                // set for a manager that GetInstance created

protected:
    // The bar colours of a bar: button colours for a bar in a dialog that is not in visual-manager mode, bar
    // colours otherwise.
    void GetBarColors(CUIXBaseControlBar* pBar, COLORREF& clrLight, COLORREF& clrDark) const;

    static CUIXVisualManager* instance;
    static CRuntimeClass* managerClass;
    static BOOL redrawFollows;
};
