// UIXVisualManagerViews.cpp - the base look of popup windows, planner views, grids and report controls, Gantt
// charts and item bars, frames and dialogs, and ribbon elements.
#include "UIXVisualManager.h"

#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"

namespace
{

} // namespace

// Fills nothing and returns FALSE whatever the button is; OnDrawCheckedItemBorder answers the same
// way. pDC and pItem are not read, so this base version makes no demands on them, but an override
// that draws does.
BOOL CUIXVisualManager::OnFillCheckedItem(CDC* pDC, CRect rect, CUIXToolbarButton* pItem)
{
    return FALSE;
}

BOOL CUIXVisualManager::OnDrawCheckedItemBorder(CDC* pDC, const RECT* pRect, CUIXToolbarButton* pItem, int state)
{
    return FALSE;
}

COLORREF CUIXVisualManager::GetCheckedItemTextColor(CUIXToolbarButton* pItem)
{
    return g_uixGlobalData.colorWindowText;
}

// The two reference parameters are outputs that this version never writes. A caller must give them
// values before the call, because after it they hold exactly what they held before.
COLORREF CUIXVisualManager::GetSmartDockingMarkerColors(COLORREF& clrBaseGroupBackground, COLORREF& clrBaseGroupBorder)
{
    // All 32 bits are set, so the high byte is 0xFF, while RGB() leaves that byte 0: white is
    // 0x00FFFFFF and this is 0xFFFFFFFF. A caller can therefore tell the result from every colour
    // made with RGB(), and must test for it before using the result as a colour.
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetSmartDockingHighlightColor()
{
    return g_uixGlobalData.colorActiveCaption;
}

int CUIXVisualManager::GetSmartDockingTheme()
{
    return 1;
}

void CUIXVisualManager::OnFillPopupWindowClient(CDC* pDC, CRect rect) {}

void CUIXVisualManager::OnDrawPopupWindowBorder(CDC* pDC, CRect rect) {}

void CUIXVisualManager::OnDrawPopupWindowRoundBorder(CDC* pDC, CRect rect, CUIXPopupWindow* pWnd, int nCornerSize) {}

// Paints no caption and returns (COLORREF)-1. The caption text colour has its own query,
// GetPopupWindowCaptionTextColor, which does return a real colour.
COLORREF CUIXVisualManager::OnDrawPopupWindowCaption(CDC* pDC, CRect rectCaption, CUIXPopupWindow* pWnd)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetPopupWindowCaptionTextColor(CUIXPopupWindow* pWnd, BOOL bButton)
{
    return g_uixGlobalData.colorCaptionText;
}

COLORREF CUIXVisualManager::GetPopupWindowLinkTextColor(CUIXPopupWindow* pWnd, BOOL bIsHover)
{
    return bIsHover ? g_uixGlobalData.colorLinkHovered : g_uixGlobalData.colorLink;
}

void CUIXVisualManager::OnErasePopupWindowButton(CDC* pDC, CRect rect, CUIXButton* pButton) {}

void CUIXVisualManager::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CUIXButton* pButton) {}

int CUIXVisualManager::ReservedQuery220()
{
    return 0;
}

// Reads the background half of popupColors. The array holds pairs of background and text, active
// first: an active item takes entries 0 and 1, an inactive one 2 and 3. GetHighlightTextColor
// reads the other half with the same flag, so reordering the array means changing both methods.
COLORREF CUIXVisualManager::GetHighlightColor(CWnd* pWnd, BOOL bActive)
{
    return popupColors[bActive ? 0 : 2];
}

// One entry past the background that GetHighlightColor picks: 1 beside 0 when active, 3 beside 2
// when not. Calling both with the same bActive keeps text and background matched.
COLORREF CUIXVisualManager::GetHighlightTextColor(CWnd* pWnd, BOOL bActive)
{
    return popupColors[bActive ? 1 : 3];
}

COLORREF CUIXVisualManager::ReservedColor223()
{
    return (COLORREF)-1;
}

// GetSysColorBrush hands out a brush owned by the system, so the caller must not delete it. It is
// asked for at each call rather than taken from g_uixGlobalData, and so matches
// GetWindowSysTextColor, which also goes straight to the system.
HBRUSH CUIXVisualManager::GetWindowSysBrush(CWnd* pWnd)
{
    return ::GetSysColorBrush(COLOR_WINDOW);
}

// Reads the live system colour, so after a change of system colours it agrees with the brush from
// GetWindowSysBrush without depending on g_uixGlobalData.
COLORREF CUIXVisualManager::GetWindowSysTextColor(CWnd* pWnd)
{
    return ::GetSysColor(COLOR_WINDOWTEXT);
}

COLORREF CUIXVisualManager::ReservedColor226()
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::ReservedColor227()
{
    return (COLORREF)-1;
}

// A fixed mid grey, the same under every system colour scheme, high contrast included; compare
// GetPlainTextColor, which does switch for high contrast.
COLORREF CUIXVisualManager::GetNeutralGrayColor(CWnd* pWnd)
{
    return RGB(128, 128, 128);
}

BOOL CUIXVisualManager::ReservedOption229()
{
    return TRUE;
}

void CUIXVisualManager::OnFillBarLightArea(CDC* pDC, CWnd* pWnd, CRect rect) {}

COLORREF CUIXVisualManager::OnDrawPlannerDayCaption(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bIsToday,
                                                    BOOL bIsSelected, BOOL bNoLine, BOOL bHorz)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawPlannerCaptionText(CDC* pDC, CUIXPlannerView* pView, CRect rect, const CString* pText,
                                                 COLORREF clrText, int nAlign, BOOL bHighlight)
{
}

void CUIXVisualManager::OnFillPlanner(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bWorkingArea) {}

// Five output colours and no return value: nothing tells the caller that they were left alone.
// They have to be initialised before the call, since uninitialised variables would come back as
// they are.
void CUIXVisualManager::GetPlannerAppointmentColors(CUIXPlannerView* pView, BOOL bSelected, BOOL bSimple,
                                                    DWORD dwDrawFlags, COLORREF& clrBack1, COLORREF& clrBack2,
                                                    COLORREF& clrFrame1, COLORREF& clrFrame2, COLORREF& clrText)
{
}

COLORREF CUIXVisualManager::GetPlannerAppointmentBorderColor(CUIXPlannerView* pView, BOOL bSelected, BOOL bSimple,
                                                             DWORD dwDrawFlags)
{
    // Not the same value as the (COLORREF)-1 of the neighbouring methods: here the high byte is
    // 0xFF and the three colour bytes are 0. A test against (COLORREF)-1 does not catch it, so a
    // caller has to compare with this value itself.
    return (COLORREF)0xFF000000;
}

COLORREF CUIXVisualManager::GetPlannerHourLineColor(CUIXPlannerView* pView, BOOL bWorkingHours, BOOL bHour)
{
    return plannerHourLineColor;
}

// pclrLine is neither written nor dereferenced, so a null pointer passes through here and a
// variable behind it keeps its earlier value.
COLORREF CUIXVisualManager::OnFillPlannerTimeBar(CDC* pDC, CUIXPlannerView* pView, CRect rect, COLORREF* pclrLine)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawPlannerTimeBarLine(CDC* pDC, CUIXPlannerView* pView, CRect rect) {}

void CUIXVisualManager::OnFillPlannerWeekBar(CDC* pDC, CUIXPlannerView* pView, CRect rect) {}

int CUIXVisualManager::GetPlannerClockIconsResourceID()
{
    // Zero cannot name a resource to load, since MAKEINTRESOURCE(0) is a null name; a caller has
    // to check for it before loading.
    return 0;
}

int CUIXVisualManager::GetPlannerCaptionExtraHeight()
{
    return 0;
}

COLORREF CUIXVisualManager::GetPlannerDefaultColor() const
{
    return plannerColor;
}

void CUIXVisualManager::OnFillPlannerHeaderCell(CDC* pDC, CUIXPlannerView* pView, CRect rect) {}

void CUIXVisualManager::OnDrawPlannerHeaderCellBorder(CDC* pDC, CUIXPlannerView* pView, CRect rect) {}

void CUIXVisualManager::OnFillPlannerHeaderBand(CDC* pDC, CUIXPlannerView* pView, CRect rect) {}

void CUIXVisualManager::OnFillPlannerHeaderBandCell(CDC* pDC, CUIXPlannerView* pView, CRect rect, int nDay,
                                                    BOOL bIsSelected)
{
}

COLORREF CUIXVisualManager::GetPlannerSelectionColor(CUIXPlannerView* pView)
{
    return g_uixGlobalData.colorHighlight;
}

COLORREF CUIXVisualManager::GetPlannerSeparatorColor(CUIXPlannerView* pView)
{
    return g_uixGlobalData.colorWindowFrame;
}

// Clears entries 0 and 1 of plannerValues at the start of a drawing pass. Entry 2 is not cleared:
// SetPlannerDrawMode writes it, and the mode therefore survives this call until it is set again.
// Neither pDC nor pView is used.
void CUIXVisualManager::OnBeginPlannerDraw(CDC* pDC, CUIXPlannerView* pView)
{
    plannerValues[0] = plannerValues[1] = 0;
}

// Stores the mode unchecked in entry 2 and draws nothing itself. Because OnBeginPlannerDraw leaves
// that entry alone, the mode may be set before or after it.
void CUIXVisualManager::SetPlannerDrawMode(int nMode)
{
    plannerValues[2] = nMode;
}

void CUIXVisualManager::OnFillGridBackground(CDC* pDC, CRect rect) {}

// Draws no box, unlike OnDrawExpandCollapseBox, which takes the same state and colour and does
// draw one.
void CUIXVisualManager::OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox) {}

void CUIXVisualManager::OnFillGridHeaderBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect) {}

BOOL CUIXVisualManager::OnDrawGridColumnHeaderBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed)
{
    return FALSE;
}

void CUIXVisualManager::OnFillGridRowHeaderBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect) {}

BOOL CUIXVisualManager::OnDrawGridRowHeaderBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed)
{
    return FALSE;
}

void CUIXVisualManager::OnFillGridSelectAllAreaBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed) {}

void CUIXVisualManager::OnDrawGridSelectAllAreaTriangle(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bSelected,
                                                        BOOL bPressed)
{
}

BOOL CUIXVisualManager::OnDrawGridSelectAllAreaBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed)
{
    return FALSE;
}

void CUIXVisualManager::OnDrawGridSortArrow(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectArrow, BOOL bIsUp) {}

COLORREF CUIXVisualManager::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::OnFillGridGroupByBoxTitleArea(CDC* pDC, CRect rect)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetGridGroupByBoxLineColor() const
{
    return g_uixGlobalData.colorBarText;
}

void CUIXVisualManager::OnFillGridHeaderItem(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect) {}

COLORREF CUIXVisualManager::GetGridLeftOffsetColor(CUIXGridCtrl* pCtrl)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetGridBackgroundColor(CUIXGridCtrl* pCtrl)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnFillGridEmptyArea(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect) {}

BOOL CUIXVisualManager::IsGridEmptyAreaLined()
{
    return TRUE;
}

void CUIXVisualManager::OnFillGridLeftOffset(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill) {}

COLORREF CUIXVisualManager::OnFillGridGroupRowBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill, BOOL bSelected)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::OnFillGridItem(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill, BOOL bSelected,
                                           BOOL bWindowFill, BOOL bSortedColumn)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawGridFocusBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bFrame, int nLeftOffset,
                                              int nTopOffset)
{
}

void CUIXVisualManager::OnDrawGridSelectionBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect) {}

COLORREF CUIXVisualManager::OnFillGridCaptionRow(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill)
{
    return (COLORREF)-1;
}

// The brush belongs to g_uixGlobalData. The caller may fill with it but must not delete it, and
// OnFillGridCaptionRow does not use it itself.
CBrush* CUIXVisualManager::GetGridCaptionRowBrush(CUIXGridCtrl* pCtrl)
{
    return &g_uixGlobalData.brushBarFace;
}

void CUIXVisualManager::OnDrawGridDataBar(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect) {}

// The three scale colours are outputs left unwritten; like the planner appointment colours they
// need values before the call.
void CUIXVisualManager::GetGridColorScaleColors(CUIXGridCtrl* pCtrl, COLORREF& clrLow, COLORREF& clrMid,
                                                COLORREF& clrHigh)
{
}

// The structure comes back as it was passed in, so any field the caller reads afterwards must have
// been set by the caller first.
BOOL CUIXVisualManager::GetGridColors(UIX_GRID_COLOR_DATA& theme)
{
    return TRUE;
}

COLORREF CUIXVisualManager::OnDrawGridColumnChooserItem(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bSelected)
{
    return (COLORREF)-1;
}

BOOL CUIXVisualManager::ReservedOption280()
{
    return FALSE;
}

COLORREF CUIXVisualManager::GetReportCtrlBackgroundColor()
{
    return g_uixGlobalData.color3DLight;
}

COLORREF CUIXVisualManager::GetReportRowPreviewTextColor(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bSelected,
                                                         BOOL bPreview)
{
    return (COLORREF)-1;
}

// Fills in nothing: colors keeps its contents and clrBase is not used to derive any shade. The
// result is (COLORREF)-1 for every base colour, so the structure has to be initialised by the
// caller.
COLORREF CUIXVisualManager::GetGanttColors(const CUIXGanttChart* pChart, UIX_GANTT_COLORS& colors,
                                           COLORREF clrBase) const
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnFillGanttRect(CUIXGanttChart* pChart, CDC* pDC, const RECT* pRect, COLORREF clr) {}

void CUIXVisualManager::OnFillGanttRectFromPair(CUIXGanttChart* pChart, CDC* pDC, int nRow, const RECT* pRect,
                                                const COLORREF* pColorPair, BOOL bFirst)
{
}

void CUIXVisualManager::OnDrawGanttHeaderCell(CUIXGanttChart* pChart, CDC* pDC, const RECT* pRect, int nHeader) {}

void CUIXVisualManager::OnDrawGanttHeaderText(CWnd* pChartWnd, CDC* pDC, const UIX_GANTT_CHART_HEADER_CELL_INFO* pCell,
                                              const CString* pText, BOOL bLink)
{
}

COLORREF CUIXVisualManager::GetGanttHeaderTextColor(BOOL bLink) const
{
    return bLink ? g_uixGlobalData.colorLink : g_uixGlobalData.colorBarText;
}

void CUIXVisualManager::OnFillGanttArea(CUIXGanttChart* pChart, CDC* pDC, const RECT* pRect, COLORREF clr, int nFrom,
                                        int nTo)
{
}

COLORREF CUIXVisualManager::OnFillItemBarBackground(CDC* pDC, CWnd* pWnd, CRect rect)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnFillItemBarItem(CDC* pDC, CWnd* pWnd, int nItem, CRect rect, UINT nKind, COLORREF clr) {}

void CUIXVisualManager::OnDrawItemBarItemText(CDC* pDC, CWnd* pWnd, LPCTSTR pszText, CRect rect, UINT nKind,
                                              COLORREF clr)
{
}

void CUIXVisualManager::OnDrawItemBarItemFrame(CDC* pDC, CWnd* pWnd, int nItem, CRect rect, UINT nKind, COLORREF clr) {}

void CUIXVisualManager::OnDrawItemBarArrow(CDC* pDC, CWnd* pWnd, int nItem, CRect rect, int nDirection, COLORREF clr) {}

void CUIXVisualManager::OnFillItemBarItemFace(CDC* pDC, CWnd* pWnd, CRect rect, UINT nKind, COLORREF clr) {}

void CUIXVisualManager::OnDrawItemBarChevron(CDC* pDC, CWnd* pWnd, CRect rect, int nDirection, COLORREF clr) {}

// The other answers about the window frame agree with this FALSE: OnSetWindowRegion, OnNcPaint,
// OnNcActivate and OnUpdateNcButtons also return FALSE and GetNcBtnSize returns an empty size. A
// look that turns this on has those to consider together.
BOOL CUIXVisualManager::IsOwnerDrawCaption()
{
    return FALSE;
}

BOOL CUIXVisualManager::OnSetWindowRegion(CWnd* pWnd, CSize sizeWindow)
{
    return FALSE;
}

void CUIXVisualManager::OnActivateApp(CWnd* pWnd, BOOL bActive) {}

BOOL CUIXVisualManager::OnNcPaint(CWnd* pWnd, const CObList& lstSysButtons, CRect rectRedraw)
{
    return FALSE;
}

BOOL CUIXVisualManager::OnNcActivate(CWnd* pWnd, BOOL bActive)
{
    return FALSE;
}

// Small and normal buttons both get 0 by 0, so a caller that lays out by this size gets no room
// for buttons and must not divide by it.
CSize CUIXVisualManager::GetNcBtnSize(BOOL bSmall) const
{
    return CSize(0, 0);
}

BOOL CUIXVisualManager::OnUpdateNcButtons(CWnd* pWnd, const CObList& lstSysButtons, CRect rectCaption)
{
    return FALSE;
}

BOOL CUIXVisualManager::OnFillDialog(CDC* pDC, CWnd* pDlg, CRect rect)
{
    return FALSE;
}

// A pointer into g_uixGlobalData, valid as long as that object keeps its brush; ownership stays
// there, so the caller must not delete it. pDlg is ignored and every dialog shares the brush.
CBrush* CUIXVisualManager::GetDialogBackgroundBrush(CWnd* pDlg)
{
    return &g_uixGlobalData.brushBarFace;
}

void CUIXVisualManager::OnDrawDialogSizeBox(CDC* pDC, CWnd* pDlg, CRect rectSizeBox) {}

void CUIXVisualManager::OnFillBackstageBackground(CDC* pDC, CWnd* pWnd, CRect rect) {}

void CUIXVisualManager::OnDrawNavigationCaption(CDC* pDC, CWnd* pWnd, CRect rect) {}

// Gives a null brush and leaves the colour behind pclrLine unwritten. A caller has to test the
// pointer before it fills with it, and must set the line colour beforehand.
CBrush* CUIXVisualManager::GetNavigationBrush(CWnd* pWnd, COLORREF* pclrLine)
{
    return NULL;
}

// The shared bold font, still owned by g_uixGlobalData. GetRibbonButtonFont returns NULL instead,
// so the two cannot be swapped without a null check.
CFont* CUIXVisualManager::GetRibbonFont()
{
    return &g_uixGlobalData.fontBold;
}

COLORREF CUIXVisualManager::GetRibbonLabelTextColor(BOOL bHighlighted, BOOL bDisabled)
{
    return g_uixGlobalData.colorWindowText;
}

BOOL CUIXVisualManager::IsRibbon2010Look()
{
    return FALSE;
}

BOOL CUIXVisualManager::ReservedOption313()
{
    return FALSE;
}

COLORREF CUIXVisualManager::OnDrawRibbonLabelSeparator(CDC* pDC, CUIXRibbonLabel* pLabel, int x1, int y, int x2,
                                                       BOOL bOnGlass)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawRibbonApplicationButton(CDC* pDC, CUIXRibbonMainButton* pButton) {}

void CUIXVisualManager::OnDrawRibbonCategory(CDC* pDC, CUIXRibbonCategory* pCategory, CRect rectCategory) {}

void CUIXVisualManager::OnDrawRibbonCategoryScroll(CDC* pDC, CUIXRibbonCategoryScroll* pScroll) {}

COLORREF CUIXVisualManager::OnDrawRibbonCategoryTab(CDC* pDC, CUIXRibbonTab* pTab, BOOL bIsActive)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::OnDrawRibbonPanel(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawRibbonPanelCaption(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectCaption) {}

COLORREF CUIXVisualManager::OnFillRibbonPanelCaption(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectCaption)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawRibbonLaunchButton(CDC* pDC, CUIXRibbonLaunchButton* pButton, CUIXRibbonPanel* pPanel) {}

void CUIXVisualManager::OnDrawRibbonDefaultPanelButton(CDC* pDC, CUIXRibbonButton* pButton) {}

void CUIXVisualManager::OnDrawRibbonDefaultPanelButtonContent(CDC* pDC, CUIXRibbonButton* pButton) {}

void CUIXVisualManager::OnDrawRibbonDefaultPanelButtonImage(CDC* pDC, CUIXRibbonButton* pButton, CRect rectImage,
                                                            BOOL bHighlighted, BOOL bDisabled)
{
}

// Also answers for skinned buttons, since OnFillRibbonSkinnedButton forwards here; a change to
// this result shows in both.
COLORREF CUIXVisualManager::OnFillRibbonButton(CDC* pDC, CUIXRibbonButton* pButton)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::OnFillRecentFileButton(CDC* pDC, CUIXRibbonButton* pButton, BOOL* pbDarkGlyph)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawRibbonSparePart(CDC* pDC, CRect rect, CUIXBaseRibbonElement* pElement, int nPart,
                                              int nState, int nValue1, int nValue2, BOOL bFlag1, BOOL bFlag2,
                                              BOOL bFlag3, BOOL bFlag4, COLORREF clr)
{
}

COLORREF CUIXVisualManager::GetRibbonEditBackgroundColor(CUIXRibbonEditCtrl* pEdit, BOOL bIsHighlighted,
                                                         BOOL bIsPaneHighlighted, BOOL bIsDisabled)
{
    // The conditional binds last, so the test is highlighted and not disabled. Highlighted and
    // enabled gives the window colour; highlighted but disabled gives the bar face, as does an
    // edit without highlight. bIsPaneHighlighted has no effect.
    return bIsHighlighted && !bIsDisabled ? g_uixGlobalData.colorWindow : g_uixGlobalData.colorBarFace;
}

COLORREF CUIXVisualManager::GetRibbonEditTextColor(CUIXRibbonEditCtrl* pEdit, BOOL bIsHighlighted, BOOL bIsDisabled)
{
    // Only a disabled edit has a colour of its own here. For an enabled one the result is
    // (COLORREF)-1, which must not go to SetTextColor unchecked; bIsHighlighted changes nothing.
    return bIsDisabled ? g_uixGlobalData.colorGrayText : (COLORREF)-1;
}

void CUIXVisualManager::OnDrawRibbonButtonBorder(CDC* pDC, CUIXRibbonButton* pButton) {}

void CUIXVisualManager::OnDrawRecentFileButtonBorder(CDC* pDC, CUIXRibbonButton* pButton) {}

void CUIXVisualManager::OnFillRibbonMenuArrowArea(CDC* pDC, CUIXRibbonButton* pButton, CRect rect) {}

// Goes through OnFillRibbonButton, so the skinned button follows whatever that method paints and
// returns; in this base look it paints nothing and the result is (COLORREF)-1.
COLORREF CUIXVisualManager::OnFillRibbonSkinnedButton(CDC* pDC, CUIXRibbonButton* pButton)
{
    return OnFillRibbonButton(pDC, pButton);
}

void CUIXVisualManager::OnDrawRibbonSkinnedButtonBorder(CDC* pDC, CUIXRibbonButton* pButton)
{
    OnDrawRibbonButtonBorder(pDC, pButton);
}

void CUIXVisualManager::OnDrawRibbonCaption(CDC* pDC, CUIXRibbonBar* pBar, CRect rectCaption, CRect rectText) {}

int CUIXVisualManager::GetRibbonQATExtraOffset()
{
    return 0;
}

int CUIXVisualManager::GetRibbonQATCaptionOffset()
{
    return 0;
}

COLORREF CUIXVisualManager::GetRibbonButtonTextColor(BOOL bDisabled)
{
    // A disabled ribbon button takes the toolbar's disabled colour, keeping the two alike. An
    // enabled one gets (COLORREF)-1, so the caller must supply the colour itself.
    return bDisabled ? GetToolbarDisabledTextColor() : (COLORREF)-1;
}

// Menu buttons follow ribbon buttons through this call, with no separate rule for either state.
COLORREF CUIXVisualManager::GetRibbonMenuButtonTextColor(BOOL bDisabled)
{
    return GetRibbonButtonTextColor(bDisabled);
}

void CUIXVisualManager::OnDrawRibbonCaptionButton(CDC* pDC, CUIXRibbonCaptionButton* pButton) {}

COLORREF CUIXVisualManager::OnDrawRibbonButtonsGroup(CDC* pDC, CUIXRibbonButtonsGroup* pGroup, CRect rectGroup,
                                                     BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawRibbonIndicatorDot(CDC* pDC, CRect rect, BOOL bDisabled, int nValue1, int nValue2) {}

void CUIXVisualManager::OnDrawRibbonRecentFilesFrame(CDC* pDC, CUIXRibbonMainPanel* pPanel, CRect rect) {}

void CUIXVisualManager::OnFillRibbonRecentFilesArea(CDC* pDC, CUIXRibbonMainPanel* pPanel, CRect rect) {}

void CUIXVisualManager::OnFillRibbonMainPanelBottomBar(CDC* pDC, CUIXRibbonMainPanel* pPanel, CRect rect) {}

void CUIXVisualManager::OnDrawRibbonLabel(CDC* pDC, CUIXRibbonLabel* pLabel, CRect rect, BOOL bIsHighlighted,
                                          BOOL bIsDisabled, BOOL bOnGlass)
{
}

void CUIXVisualManager::OnDrawRibbonPaletteIcon(CDC* pDC, CUIXRibbonPaletteIcon* pIcon) {}

void CUIXVisualManager::OnDrawRibbonGalleryNavigationGlyph(CDC* pDC, CUIXBaseRibbonElement* pElement, int nGlyph,
                                                           CRect rect)
{
}

void CUIXVisualManager::OnDrawRibbonColorPaletteBox(CDC* pDC, CUIXBaseRibbonElement* pElement, CRect rect) {}

COLORREF CUIXVisualManager::GetRibbonContextCategoryColor(int nColor)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::OnDrawRibbonContextCaption(CDC* pDC, CUIXRibbonContextCaption* pCaption)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawRibbonTabText(CDC* pDC, CUIXRibbonTab* pTab, const CString* pText, CRect rect,
                                            BOOL bOnGlass, BOOL bIsActive)
{
}

COLORREF CUIXVisualManager::OnDrawRibbonElementHotFrame(CDC* pDC, int nState, CUIXBaseRibbonElement* pElement)
{
    return (COLORREF)-1;
}

// clrLine and clrFill stay as the caller left them, whatever the three state flags say; set them
// before the call.
COLORREF CUIXVisualManager::GetRibbonSliderZoomButtonColors(CUIXRibbonSlider* pSlider, BOOL bIsHighlighted,
                                                            BOOL bIsPressed, BOOL bIsDisabled, COLORREF& clrLine,
                                                            COLORREF& clrFill)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawRibbonSliderZoomButton(CDC* pDC, CUIXRibbonSlider* pSlider, CRect rect, BOOL bIsZoomOut,
                                                     BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled)
{
}

void CUIXVisualManager::OnDrawRibbonSliderChannel(CDC* pDC, CUIXRibbonSlider* pSlider, CRect rect) {}

void CUIXVisualManager::OnDrawRibbonSliderThumb(CDC* pDC, CUIXRibbonSlider* pSlider, CRect rect, BOOL bIsHighlighted,
                                                BOOL bIsPressed, BOOL bIsDisabled)
{
}

void CUIXVisualManager::OnDrawRibbonProgressBar(CDC* pDC, CUIXRibbonProgressBar* pProgress, CRect rectProgress,
                                                CRect rectChunk, BOOL bInfiniteMode)
{
}

void CUIXVisualManager::OnFillBackstageCommandsArea(CDC* pDC, CWnd* pWnd, CRect rect) {}

void CUIXVisualManager::OnFillBackstagePageArea(CDC* pDC, CWnd* pWnd, CRect rect) {}

int CUIXVisualManager::GetRibbonPanelMenuBorderSize(const CUIXRibbonPanelMenu* pMenu)
{
    return popupMenuBorderSize;
}

void CUIXVisualManager::OnDrawRibbonSeparator(CDC* pDC, CUIXRibbonSeparator* pSeparator, CRect rect) {}

BOOL CUIXVisualManager::IsNativeWindowsLook()
{
    return FALSE;
}

void CUIXVisualManager::OnDrawRibbonKeyTip(CDC* pDC, CUIXBaseRibbonElement* pElement, CRect rect, CString str) {}

void CUIXVisualManager::OnDrawRibbonMenuCheckBox(CDC* pDC, CUIXBaseRibbonElement* pElement, CRect rect,
                                                 BOOL bIsHighlighted, BOOL bIsDisabled)
{
}

void CUIXVisualManager::OnDrawRibbonMenuRadioButton(CDC* pDC, CUIXBaseRibbonElement* pElement, CRect rect,
                                                    BOOL bIsHighlighted, BOOL bIsDisabled)
{
}

COLORREF CUIXVisualManager::GetRibbonLinkTextColor(CUIXBaseRibbonElement* pElement)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetRibbonHighlightTextColor(CUIXBaseRibbonElement* pElement)
{
    return g_uixGlobalData.colorBarText;
}

void CUIXVisualManager::OnDrawRibbonColorSwatch(CDC* pDC, CUIXRibbonColorButton* pColorButton, int nIndex,
                                                COLORREF color, CRect rect, BOOL bIsTop, BOOL bIsBottom, BOOL bIsRaised,
                                                BOOL bIsSunken, BOOL bIsHighlighted)
{
}

int CUIXVisualManager::GetRibbonPanelMargin(CUIXRibbonCategory* pCategory)
{
    return 0;
}

// A fixed indent of 3, while both panel margins and both QAT offsets are 0.
int CUIXVisualManager::GetRibbonTabsIndent()
{
    return 3;
}

BOOL CUIXVisualManager::ReservedRibbonOption373()
{
    return FALSE;
}

// Matches the empty OnDrawRibbonMenuImageFrame: FALSE here and no frame there. Changing one
// without the other would promise a frame that is not drawn, or leave a drawn one unannounced.
BOOL CUIXVisualManager::IsRibbonMenuImageFramed()
{
    return FALSE;
}

void CUIXVisualManager::OnDrawRibbonMenuImageFrame(CDC* pDC, CUIXBaseRibbonElement* pElement, BOOL bAlternate) {}

// Asks CUIXMenuGlyphs, the class that draws the glyphs, so the size given for a menu image follows
// the glyph size; pElement is not considered.
CSize CUIXVisualManager::GetRibbonMenuImageSize(CUIXBaseRibbonElement* pElement)
{
    return CUIXMenuGlyphs::GetGlyphSize();
}

int CUIXVisualManager::GetRibbonPanelExtraMargin()
{
    return 0;
}

// Agrees with OnDrawRibbonPanelSeparator, which draws nothing; the pair should be changed
// together.
BOOL CUIXVisualManager::IsRibbonPanelSeparatorDrawn()
{
    return FALSE;
}

void CUIXVisualManager::OnDrawRibbonPanelSeparator(CDC* pDC, int x, int yTop, int yBottom, int nValue) {}

BOOL CUIXVisualManager::ReservedOption380()
{
    return TRUE;
}

void CUIXVisualManager::OnFillRibbonShadowRect(CDC* pDC, CRect rect) {}

BOOL CUIXVisualManager::ReservedRibbonOption382()
{
    return FALSE;
}

COLORREF CUIXVisualManager::GetPlainTextColor()
{
    // High contrast has to follow the user's colours, so the bar text colour is used there; in
    // every other mode the text is plain black, even if the bar text colour is something else.
    return CUIXVisualManager::IsHighContrastMode() ? g_uixGlobalData.colorBarText : RGB(0, 0, 0);
}

BOOL CUIXVisualManager::IsWhiteBackstageBackground()
{
    return TRUE;
}

// There is no font object to select here, so a caller must test the pointer; GetRibbonFont is the
// one that returns a font.
CFont* CUIXVisualManager::GetRibbonButtonFont()
{
    return NULL;
}

// Keeps any integer as given, with no range check and no repaint of its own.
void CUIXVisualManager::SetRibbonStyleValue(int nValue)
{
    ribbonStyleValue = nValue;
}

void CUIXVisualManager::OnDrawRibbonStatusBarBackground(CDC* pDC, CUIXRibbonStatusBar* pBar, CRect rect,
                                                        BOOL bIsExtended, BOOL bOnGlass, BOOL bIsActive)
{
}

void CUIXVisualManager::OnDrawRibbonEmbossedGlyph(CDC* pDC, CUIXBaseRibbonElement* pElement, int nGlyph,
                                                  const RECT* pRect)
{
}

void CUIXVisualManager::OnDrawRibbonReservedPart(CDC* pDC, int x, int yTop, int yBottom, int nValue) {}
