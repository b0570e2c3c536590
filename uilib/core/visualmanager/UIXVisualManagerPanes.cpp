// UIXVisualManagerPanes.cpp - the base look of status bars, caption bars, Outlook panes, tabs, mini frames,
// header, list and tree controls, tasks panes, property grids, date-time, check and radio boxes, control borders,
// pins, auto-hide buttons, calculators, edits, spin buttons and the application bar.
#include "UIXVisualManager.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"

#include <vssym32.h>

namespace
{

const int kGlyphCheckMark = 2;

} // namespace

void CUIXVisualManager::OnDrawStatusBarPaneBorder(CDC* pDC, CUIXStatusBar* pBar, CRect rectPane, UINT uiID, UINT nStyle)
{
}

COLORREF CUIXVisualManager::GetStatusBarPaneTextColor(CUIXStatusBar* pBar, UIX_STATUS_PANE_INFO* pPane)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawStatusBarProgress(CDC* pDC, CUIXStatusBar* pBar, CRect rectProgress, int nProgressTotal,
                                                int nProgressCurr, COLORREF clrBar, COLORREF clrProgressBarDest,
                                                COLORREF clrProgressText, BOOL bProgressText)
{
}

void CUIXVisualManager::OnDrawStatusBarSizeBox(CDC* pDC, CUIXStatusBar* pBar, CRect rectSizeBox) {}

COLORREF CUIXVisualManager::GetCaptionBarTextColor(CUIXCaptionBar* pBar)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnFillCaptionBarBackground(CDC* pDC, CUIXCaptionBar* pBar, CRect rect) {}

void CUIXVisualManager::OnDrawCaptionBarButtonBorder(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, COLORREF clrButton,
                                                     BOOL bFlat)
{
}

COLORREF CUIXVisualManager::OnFillCaptionBarButton(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                                   BOOL bIsHighlighted, BOOL bIsDisabled)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawCaptionBarButtonFrame(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                                    BOOL bIsHighlighted)
{
}

void CUIXVisualManager::OnDrawCaptionBarCloseButton(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                                    BOOL bIsHighlighted, COLORREF clr)
{
}

int CUIXVisualManager::GetCaptionBarMargin()
{
    return 4;
}

int CUIXVisualManager::GetOutlookBarSplitterSize()
{
    return 8;
}

void CUIXVisualManager::OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsScrollDown,
                                                  COLORREF& clrText)
{
}

void CUIXVisualManager::OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bIsHighlighted, BOOL bIsPressed) {}

void CUIXVisualManager::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsPressed,
                                                COLORREF& clrText)
{
}

void CUIXVisualManager::OnDrawOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) {}

BOOL CUIXVisualManager::HasOutlookBarFrame()
{
    return TRUE;
}

void CUIXVisualManager::OnDrawOutlookBarBorder(CDC* pDC, CRect rect) {}

void CUIXVisualManager::OnEraseTabsArea(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd) {}

void CUIXVisualManager::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CUIXBaseTabWnd* pTabWnd) {}

void CUIXVisualManager::OnFillTab(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                                  CUIXBaseTabWnd* pTabWnd)
{
}

void CUIXVisualManager::OnDrawTabContent(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CUIXBaseTabWnd* pTabWnd,
                                         COLORREF clrText)
{
}

void CUIXVisualManager::OnDrawTabImageButton(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd, int nImageID,
                                             BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled)
{
}

void CUIXVisualManager::OnDrawTabCloseButton(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd, BOOL bIsHighlighted,
                                             BOOL bIsPressed, BOOL bIsDisabled)
{
}

void CUIXVisualManager::OnDrawTabPinButton(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd, BOOL bIsPinned,
                                           BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled)
{
}

void CUIXVisualManager::OnFillTabButton(CDC* pDC, CRect rect, CUIXButton* pButton, CUIXBaseTabWnd* pTabWnd) {}

void CUIXVisualManager::OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CUIXButton* pButton, UINT uiState,
                                              CUIXBaseTabWnd* pTabWnd)
{
}

void CUIXVisualManager::OnFillTabEdge(CDC* pDC, CUIXBaseTabWnd* pTabWnd, BOOL bVertical, CRect rect, CBrush* pBrush,
                                      CPen* pPen)
{
}

void CUIXVisualManager::OnDrawTabEdgeArrow(CDC* pDC, CUIXBaseTabWnd* pTabWnd, const RECT* pRectEdge, int nSize,
                                           const RECT* pRectNotch)
{
}

COLORREF CUIXVisualManager::GetTabEdgeColor(CUIXBaseTabWnd* pTabWnd)
{
    return g_uixGlobalData.colorBarShadow;
}

void CUIXVisualManager::GetTabFrameColors(const CUIXBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                          COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                          COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack)
{
}

void CUIXVisualManager::OnDrawTabFrame(CDC* pDC, CUIXBaseTabWnd* pTabWnd, CRect rectFrame, COLORREF clr, CPen* pPen) {}

BOOL CUIXVisualManager::OnFillTabsAreaWithActiveColor(CDC* pDC, CRect rect, CUIXBaseTabWnd* pTabWnd)
{
    return FALSE;
}

BOOL CUIXVisualManager::IsTabHotTracking()
{
    return FALSE;
}

BOOL CUIXVisualManager::IsTabHotTrackingForced()
{
    return FALSE;
}

COLORREF CUIXVisualManager::GetTabTextColor(const CUIXBaseTabWnd* pTabWnd, int iTab, BOOL bIsActive)
{
    return (COLORREF)-1;
}

int CUIXVisualManager::GetTabHorzOffset(const CUIXBaseTabWnd* pTabWnd)
{
    return 0;
}

int CUIXVisualManager::GetTabsAreaHorzMargin(const CUIXBaseTabWnd* pTabWnd)
{
    return 2;
}

COLORREF CUIXVisualManager::GetActiveTabBackColor(const CUIXBaseTabWnd* pTabWnd) const
{
    return (COLORREF)-1;
}

int CUIXVisualManager::GetMDITabsBordersSize()
{
    return -1;
}

BOOL CUIXVisualManager::IsTabEdgeLineDrawn()
{
    return TRUE;
}

int CUIXVisualManager::GetDockingTabsBordersSize()
{
    return -1;
}

BOOL CUIXVisualManager::IsDockingTabsFlatEdge()
{
    return TRUE;
}

BOOL CUIXVisualManager::IsDockingCaptionUpperCase()
{
    return FALSE;
}

BOOL CUIXVisualManager::IsActiveDockingTabHighlighted()
{
    return FALSE;
}

BOOL CUIXVisualManager::IsRibbonTextUpperCase()
{
    return FALSE;
}

int CUIXVisualManager::GetTabExtraHeight(const CUIXBaseTabWnd* pTabWnd)
{
    return 0;
}

int CUIXVisualManager::GetTabTextMargin(const CUIXBaseTabWnd* pTabWnd, int nDefault)
{
    return -1;
}

BOOL CUIXVisualManager::HasTabOwnColor(const CUIXBaseTabWnd* pTabWnd, int iTab)
{
    return FALSE;
}

COLORREF CUIXVisualManager::OnFillCommandsListItem(CDC* pDC, CRect rect, BOOL bIsSelected)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawMenuArrowInCommandsList(CDC* pDC, CRect rect, BOOL bIsSelected) {}

CSize CUIXVisualManager::GetButtonExtraBorder() const
{
    return CSize(0, 0);
}

CSize CUIXVisualManager::GetCaptionButtonExtraBorder() const
{
    return CSize(0, 0);
}

COLORREF CUIXVisualManager::OnFillMiniFrameCaption(CDC* pDC, CRect rectCaption, CUIXMiniFrameWnd* pFrameWnd,
                                                   BOOL bActive)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawMiniFrameBorder(CDC* pDC, CUIXMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                              CRect rectBorderSize)
{
}

void CUIXVisualManager::OnDrawFloatingToolbarBorder(CDC* pDC, CUIXBaseToolBar* pToolBar, CRect rectBorder,
                                                    CRect rectBorderSize)
{
}

COLORREF CUIXVisualManager::GetHeaderCtrlTextColor(CUIXHeaderCtrl* pCtrl, BOOL bIsPressed, BOOL bIsHighlighted)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnFillHeaderCtrlBackground(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect rect) {}

void CUIXVisualManager::OnDrawHeaderCtrlBorder(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                               BOOL bIsHighlighted)
{
}

void CUIXVisualManager::OnDrawHeaderCtrlSortArrow(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect& rectArrow, BOOL bIsUp) {}

COLORREF CUIXVisualManager::OnFillListBox(CDC* pDC, CUIXListBox* pListBox, CRect rectClient)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::OnFillListBoxItem(CDC* pDC, CUIXListBox* pListBox, int nItem, CRect rect,
                                              BOOL bIsHighlihted, BOOL bIsSelected)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::OnFillComboBoxItem(CDC* pDC, CUIXComboBox* pComboBox, int nItem, CRect rect,
                                               BOOL bIsHighlihted, BOOL bIsSelected)
{
    return (COLORREF)-1;
}

BOOL CUIXVisualManager::OnDrawComboBoxText(CDC* pDC, CUIXComboBox* pComboBox)
{
    return FALSE;
}

HBRUSH CUIXVisualManager::GetListControlFillBrush(CUIXListCtrl* pListCtrl)
{
    return (HBRUSH)g_uixGlobalData.brushWindow.GetSafeHandle();
}

COLORREF CUIXVisualManager::GetListControlTextColor(CUIXListCtrl* pListCtrl)
{
    return g_uixGlobalData.colorWindowText;
}

COLORREF CUIXVisualManager::GetListControlSortColumnColor(CUIXListCtrl* pListCtrl)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetTreeControlFillColor(CUIXTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                                    BOOL bIsDisabled)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetTreeControlLineColor(CUIXTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                                    BOOL bIsDisabled)
{
    return (COLORREF)0xFF000000;
}

COLORREF CUIXVisualManager::GetTreeControlTextColor(CUIXTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                                    BOOL bIsDisabled)
{
    return (COLORREF)-1;
}

BOOL CUIXVisualManager::OnDrawReservedThemedPart(CDC* pDC, CRect rect, CWnd* pWnd, int nPart, int nState, BOOL bFlag1,
                                                 BOOL bFlag2, BOOL bFlag3)
{
    return FALSE;
}

void CUIXVisualManager::OnFillTasksPaneBackground(CDC* pDC, CRect rectWorkArea) {}

void CUIXVisualManager::OnDrawTasksGroupCaption(CDC* pDC, CUIXTasksPaneGroup* pGroup, BOOL bIsHighlighted,
                                                BOOL bIsSelected, BOOL bCanCollapse)
{
}

void CUIXVisualManager::OnDrawTasksGroupIcon(CDC* pDC, CUIXTasksPaneGroup* pGroup, int nIconHOffset,
                                             BOOL bIsHighlighted, BOOL bIsSelected, BOOL bCanCollapse)
{
}

void CUIXVisualManager::OnDrawTasksSeparator(CDC* pDC, CUIXTasksPaneGroup* pGroup, CRect rect, int nOffset,
                                             BOOL bIsHighlighted, BOOL bIsSelected)
{
}

void CUIXVisualManager::OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle) {}

void CUIXVisualManager::OnDrawTask(CDC* pDC, CUIXTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                                   BOOL bIsSelected)
{
}

void CUIXVisualManager::OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nTopExtension, int nGlyph,
                                                    BOOL bIsHighlighted)
{
}

void CUIXVisualManager::OnDrawTasksPaneBorder(CDC* pDC, const RECT* pRect) {}

void CUIXVisualManager::OnDrawTasksFocusRect(CDC* pDC, const RECT* pRect) {}

void CUIXVisualManager::OnFillPropertySheetBackground(CDC* pDC, CUIXPropertySheet* pSheet, CRect rect, int nArea) {}

void CUIXVisualManager::OnDrawSlider(CDC* pDC, CUIXSlider* pSlider, CRect rect, BOOL bAutoHideMode) {}

void CUIXVisualManager::OnDrawExpandCollapseBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox) {}

int CUIXVisualManager::GetPropertyGridLeftMargin()
{
    return propertyGridMargin;
}

COLORREF CUIXVisualManager::OnFillPropertyGridBackground(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect,
                                                         COLORREF* pclrBackground)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnFillPropertyGridGroup(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect) {}

COLORREF CUIXVisualManager::OnFillPropertyGridSelectedName(CDC* pDC, CUIXPropertyGridProperty* pProp,
                                                           CUIXPropertyGridCtrl* pGrid, const RECT* pRect,
                                                           BOOL bFocused)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetPropertyGridGroupColor(CUIXPropertyGridCtrl* pGrid)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetPropertyGridLineColor(CUIXPropertyGridCtrl* pGrid)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetPropertyGridDisabledTextColor(CUIXPropertyGridCtrl* pGrid)
{
    return g_uixGlobalData.colorGrayText;
}

COLORREF CUIXVisualManager::GetPropertyGridValueTextColor(CUIXPropertyGridCtrl* pGrid)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetPropertyGridLinkColor(CUIXPropertyGridCtrl* pGrid)
{
    return g_uixGlobalData.colorLink;
}

void CUIXVisualManager::OnDrawPropertyGridButton(CDC* pDC, CRect rect, CUIXPropertyGridProperty* pProp, BOOL bBarColors,
                                                 BOOL bDefault, BOOL bEnabled, BOOL bIsPressed, BOOL bIsHighlighted)
{
}

COLORREF CUIXVisualManager::OnDrawPropertyGridThemedButton(CDC* pDC, CRect rect, CUIXPropertyGridProperty* pProp,
                                                           BOOL bBarColors, BOOL bDefault, BOOL bEnabled,
                                                           BOOL bIsPressed, BOOL bIsHighlighted)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::OnFillPropertyGridHeader(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::OnFillPropertyGridDescription(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawPropertyGridExpandBox(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect) {}

void CUIXVisualManager::OnDrawPropertyGridBorder(CDC* pDC, CUIXPropertyGridCtrl* pGrid, CRect rect) {}

void CUIXVisualManager::OnDrawPropertyGridEditBorder(CDC* pDC, CUIXPropertyGridCtrl* pGrid, const RECT* pRect) {}

void CUIXVisualManager::OnFillPropertyGridCommands(CDC* pDC, CUIXPropertyGridCtrl* pGrid, CRect rect) {}

COLORREF CUIXVisualManager::OnFillPropertyGridCaption(CDC* pDC, CRect rect)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                                 CUIXDateTimeCtrl* pCtrl)
{
}

void CUIXVisualManager::GetCalendarColors(CWnd* pWnd, UIX_CALENDAR_COLORS& colors) {}

CSize CUIXVisualManager::GetCheckRadioDefaultSize()
{
    HTHEME hTheme = GetThemeHandle(themeButton);
    if (hTheme != NULL && pfnGetThemePartSize != NULL) {
        SIZE size = {0, 0};
        if (SUCCEEDED(pfnGetThemePartSize(hTheme, NULL, BP_CHECKBOX, CBS_UNCHECKEDNORMAL, NULL, TS_TRUE, &size)) &&
            (size.cx != 0 || size.cy != 0))
            return CSize(size.cx + 1, size.cy + 1);
    }
    return CSize(::GetSystemMetrics(SM_CXMENUCHECK) + 1, ::GetSystemMetrics(SM_CYMENUCHECK) + 1);
}

void CUIXVisualManager::OnDrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled)
{
    OnDrawCheckBoxEx(pDC, rect, bChecked ? 1 : 0, bHighlighted, FALSE, bEnabled);
}

void CUIXVisualManager::OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed,
                                         BOOL bEnabled)
{
    COLORREF clrFill = bEnabled ? g_uixGlobalData.colorWindow : g_uixGlobalData.colorBarFace;
    if (drawingOnGlass) {
        rect.DeflateRect(1, 1);
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rect, clrFill, g_uixGlobalData.colorBarShadow);
        if (nState == 1)
            CUIXMenuGlyphs::DrawCentered(pDC, kGlyphCheckMark, rect, UIX_GLYPH_BLACK);
        return;
    }
    if (bHighlighted)
        pDC->DrawFocusRect(rect);
    rect.DeflateRect(1, 1);
    pDC->FillSolidRect(rect, clrFill);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarDarkShadow, g_uixGlobalData.colorBarHighlight);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarLight);
    if (nState == 1) {
        CUIXMenuGlyphs::DrawCentered(pDC, kGlyphCheckMark, rect, UIX_GLYPH_BLACK);
    } else if (nState == 2) {
        // The indeterminate state: a checkerboard in the DC's text and background colours.
        static const WORD kPattern[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
        rect.DeflateRect(1, 1);
        CBitmap bmp;
        bmp.CreateBitmap(8, 8, 1, 1, kPattern);
        CBrush brush;
        brush.CreatePatternBrush(&bmp);
        pDC->FillRect(rect, &brush);
    }
}

void CUIXVisualManager::OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                          BOOL bEnabled)
{
    CUIXDrawManager dm(*pDC);
    rect.DeflateRect(1, 1);
    COLORREF clrBorder = bHighlighted && bEnabled ? g_uixGlobalData.colorBarDarkShadow : g_uixGlobalData.colorBarShadow;
    COLORREF clrFill = bEnabled ? g_uixGlobalData.colorBarHighlight : g_uixGlobalData.colorBarFace;
    dm.FillAndFrameEllipse(rect, clrFill, clrBorder);
    if (bOn) {
        int nInset = rect.Width() / 3;
        rect.DeflateRect(nInset, nInset);
        dm.FillAndFrameEllipse(rect, clrBorder, (COLORREF)-1);
    }
}

void CUIXVisualManager::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWndCtrl, BOOL bDrawOnGlass) {}

void CUIXVisualManager::OnDrawControlBorderNC(CWnd* pWndCtrl) {}

void CUIXVisualManager::OnDrawControlBorderSysColors(CDC* pDC, CRect rect, CWnd* pWndCtrl, BOOL bDrawOnGlass) {}

void CUIXVisualManager::OnDrawControlBorderSysColorsNC(CWnd* pWndCtrl) {}

CSize CUIXVisualManager::GetPinSize(BOOL bIsPinned)
{
    return CSize(0, 0);
}

void CUIXVisualManager::OnDrawPin(CDC* pDC, const RECT* pRect, BOOL bIsPinned, BOOL bIsDark, BOOL bIsHighlighted,
                                  BOOL bIsPressed, BOOL bIsDisabled)
{
}

BOOL CUIXVisualManager::IsAutoHideButtonThemed()
{
    return FALSE;
}

void CUIXVisualManager::OnFillAutoHideButton(CDC* pDC, CRect rect, CUIXAutoHideButton* pButton) {}

void CUIXVisualManager::OnDrawAutoHideButtonBorder(CDC* pDC, CRect rectBounds, CRect rectBorderSize,
                                                   CUIXAutoHideButton* pButton)
{
}

COLORREF CUIXVisualManager::GetAutoHideButtonTextColor(CUIXAutoHideButton* pButton)
{
    return g_uixGlobalData.colorBarText;
}

COLORREF CUIXVisualManager::GetAutoHideButtonBorderColor(CUIXAutoHideButton* pButton)
{
    return g_uixGlobalData.colorBarShadow;
}

int CUIXVisualManager::GetAutoHideButtonTextMargin()
{
    return 0;
}

BOOL CUIXVisualManager::OnDrawCalculatorButton(CDC* pDC, CRect rect, CUIXToolbarButton* pButton, int state, int cmd,
                                               CUIXCalculator* pCalculator)
{
    return FALSE;
}

BOOL CUIXVisualManager::OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& strText, BOOL bMem,
                                                CUIXCalculator* pCalculator)
{
    return FALSE;
}

COLORREF CUIXVisualManager::GetCalculatorButtonTextColor(BOOL bUserCommand, int cmd)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetCalculatorDisplayTextColor()
{
    return (COLORREF)-1;
}

BOOL CUIXVisualManager::OnDrawBrowseButton(CDC* pDC, CRect rect, CUIXEdit* pEdit, int state, COLORREF& clrText)
{
    return FALSE;
}

void CUIXVisualManager::OnDrawEditClearButton(CDC* pDC, CUIXButton* pButton, CRect rect) {}

CBrush* CUIXVisualManager::GetEditCtrlBackgroundBrush(CUIXEdit* pEdit)
{
    return NULL;
}

COLORREF CUIXVisualManager::GetEditCtrlTextColor(CUIXEdit* pEdit)
{
    return g_uixGlobalData.colorWindowText;
}

void CUIXVisualManager::OnDrawSpinButtons(CDC* pDC, CRect rectSpin, int nState, BOOL bOrientation,
                                          CUIXSpinButtonCtrl* pSpinCtrl)
{
}

void CUIXVisualManager::OnDrawAppBarBorder(CDC* pDC, CUIXAppBarWnd* pAppBarWnd, CRect rectBorder, CRect rectBorderSize)
{
}

void CUIXVisualManager::OnDrawAppBarCaption(CDC* pDC, CUIXAppBarWnd* pAppBarWnd, CRect rectCaption, CString strCaption)
{
}

BOOL CUIXVisualManager::OnDrawPushButtonThemed(CDC* pDC, CRect rect, CUIXButton* pButton, UINT uiState)
{
    return FALSE;
}

BOOL CUIXVisualManager::OnDrawComboDropButtonThemed(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                    BOOL bIsHighlighted)
{
    return FALSE;
}

BOOL CUIXVisualManager::OnDrawComboBorderThemed(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                BOOL bIsHighlighted)
{
    return FALSE;
}
