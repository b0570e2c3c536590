// The Office 2003 look: bars, menus and panes in soft gradients whose colours follow the Windows theme's colour
// scheme (blue, olive or silver) when a standard scheme is active, and the system colours otherwise. Selecting it
// rewrites the library's global bar colours, so every bar follows. At 8 bits per pixel and in high contrast it
// keeps the XP colours.
//   CUIXVisualManager2003
#pragma once
#include "UIXVisualManagerXP.h"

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

    // ---- buttons and menus ----
    // Where the XP look fills with a highlight brush this look paints the scheme's gradient for that brush; menu
    // items stay flat. The customize button on the non-client area is painted whole by OnDrawCustomizeButton.
    void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CUIXToolbarButton* pButton) override;
    void OnFillButtonInterior(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state) override;
    void OnDrawButtonBorder(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state) override;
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
};
