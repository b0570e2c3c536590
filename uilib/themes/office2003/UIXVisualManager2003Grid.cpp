// The Office 2003 look of the grid and report control (header cells through the header theme, the expanding box
// in the toolbar gradient, the scheme's colour sets), of Gantt charts, the planner, the calendar and the property
// grid.
#include "UIXVisualManager2003.h"

#include "UIXCalendar.h"
#include "UIXCalendarColors.h"
#include "UIXDrawManager.h"
#include "UIXGanttColors.h"
#include "UIXGlobalData.h"
#include "UIXThemesShared.h"
#include "UIXGridColorData.h"
#include "UIXGridCtrl.h"
#include "UIXPropertyGridCtrl.h"
#include "UIXPropertyGridProperty.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManagerShared.h"

namespace {

// These are the part and the state handed to DrawThemePart, shared by the grid's column headers
// and the Gantt header cells so that both look alike.
const int kHeaderThemeItem = 1;
const int kHeaderThemeItemNormal = 1;

// Today's frame in the calendar, and the selected days' fill with a standard scheme.
const COLORREF kCalendarTodayBorder2003 = RGB(187, 85, 3);
const COLORREF kCalendarSelectedScheme = RGB(251, 230, 148);

const int kGanttDarkPercent = 85;
const int kGanttMidPercent = 95;

// Half the side, less the sign's margin, rounded down.
int SignHalfLength(int nSide)
{
    // A side of 10 gives 2, so the sign reaches two pixels to either side of the centre and is
    // five long. A side of 6 gives 0, a sign of a single pixel.
    return nSide / 2 - 3;
}

} // namespace

// ---- grid ----

void CUIXVisualManager2003::OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox)
{
    ASSERT_VALID(pDC);
    // Without full colour the base class draws the box, not the XP look as in most neighbouring
    // methods.
    if (!uixvm::IsFullColor()) {
        CUIXVisualManager::OnDrawGridExpandingBox(pDC, rect, bIsOpened, colorBox);
        return;
    }
    // An odd side grows by one so that the frame and the sign lie symmetric about the centre.
    const int L = rect.left, T = rect.top;
    // With left 10 and right 19 the width is 9, so R becomes 20; with right 20 it stays 20. The
    // frame lines are then drawn on column R and row B themselves, not one pixel before them.
    const int R = rect.right + (rect.Width() % 2 != 0 ? 1 : 0);
    const int B = rect.bottom + (rect.Height() % 2 != 0 ? 1 : 0);
    // The fill starts one pixel inside and stops before R and B, so it covers just the area within
    // the four frame lines.
    CUIXDrawManager(*pDC).FillGradientAtAngle(CRect(L + 1, T + 1, R, B), RGB(255, 255, 255), m_clrToolBarGradientDark,
                                              45);
    // Light lines go at the top and left, dark ones at the bottom and right. Starting one pixel
    // in, and with LineTo leaving out its end point, the lines miss the four corner pixels.
    CPen* pOldPen = pDC->SelectObject(&m_penGridExpandBoxLight);
    pDC->MoveTo(L + 1, T);
    pDC->LineTo(R, T);
    pDC->MoveTo(L, T + 1);
    pDC->LineTo(L, B);
    pDC->SelectObject(&m_penGridExpandBoxDark);
    pDC->MoveTo(L + 1, B);
    pDC->LineTo(R, B);
    pDC->MoveTo(R, T + 1);
    pDC->LineTo(R, B);
    // Both spans are even, so the centre falls exactly on a pixel: 10 and 20 give 15.
    const int cx = (L + R) / 2, cy = (T + B) / 2;
    const int l = SignHalfLength(R - L);
    pDC->MoveTo(cx - l, cy);
    // The extra 1 makes up for the end point that LineTo omits. With cx 15 and l 2 the line covers
    // 13 to 17, two pixels on either side of the centre.
    pDC->LineTo(cx + l + 1, cy);
    // A closed box gets the upright stroke too, turning the minus into a plus. Its length comes
    // from the height, which may differ from the width.
    if (!bIsOpened) {
        const int m = SignHalfLength(B - T);
        pDC->MoveTo(cx, cy - m);
        pDC->LineTo(cx, cy + m + 1);
    }
    // This is the pen from before the first SelectObject; the second call's result was the light
    // pen and needs no keeping.
    pDC->SelectObject(pOldPen);
}

void CUIXVisualManager2003::OnFillGridHeaderBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    // The same test as in OnDrawGridColumnHeaderBorder, so background and cell come from one look.
    // With the theme this is merely a plain base, over which the border step draws the themed
    // cell.
    if (themeHandles[themeHeader] != NULL && uixvm::IsFullColor())
        pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    else
        CUIXVisualManagerXP::OnFillGridHeaderBackground(pCtrl, pDC, rect);
}

BOOL CUIXVisualManager2003::OnDrawGridColumnHeaderBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed)
{
    ASSERT_VALID(pDC);
    if (themeHandles[themeHeader] != NULL && uixvm::IsFullColor()) {
        // The themed cell is drawn in its normal state even while pressed; bPressed counts in the
        // fallback alone.
        DrawThemePart(themeHeader, pDC, kHeaderThemeItem, kHeaderThemeItemNormal, rect);
        return TRUE;
    }
    return CUIXVisualManager::OnDrawGridColumnHeaderBorder(pCtrl, pDC, rect, bPressed);
}

// Draws the left, right and top edges but no bottom one, so that rows lying directly below one
// another have a single line between them. It does not depend on the colour depth or the theme.
BOOL CUIXVisualManager2003::OnDrawGridRowHeaderBorder(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rect, BOOL /*bPressed*/)
{
    ASSERT_VALID(pDC);
    CUIXScopedPen pen(*pDC, g_uixGlobalData.colorBarShadow);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.left, rect.bottom);
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom);
    pDC->MoveTo(rect.left, rect.top);
    // The line stops short of column right - 1, but the right-hand line has already painted that
    // pixel.
    pDC->LineTo(rect.right - 1, rect.top);
    return TRUE;
}

void CUIXVisualManager2003::OnFillGridSelectAllAreaBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect,
                                                              BOOL /*bPressed*/)
{
    OnFillGridHeaderBackground(pCtrl, pDC, rect);
}

void CUIXVisualManager2003::OnDrawGridSelectAllAreaTriangle(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rect,
                                                            BOOL /*bSelected*/, BOOL bActive)
{
    ASSERT_VALID(pDC);
    // The fill below covers the whole rect; this clip is what cuts it to a triangle, so it has to
    // be set up first and live until the fill is done.
    uixthemes::CLowerRightTriangleClip clip(pDC, rect);
    pDC->FillSolidRect(rect, bActive ? m_clrGridSelectAllMarkerActive : m_clrSeparator);
}

BOOL CUIXVisualManager2003::OnDrawGridSelectAllAreaBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed)
{
    // Uses the column header's drawing, so the corner cell follows the same choice between theme
    // and base class as the headers beside it.
    return OnDrawGridColumnHeaderBorder(pCtrl, pDC, rect, bPressed);
}

void CUIXVisualManager2003::OnFillGridLeftOffset(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill)
{
    ASSERT_VALID(pDC);
    if (pCtrl == NULL || !pCtrl->visualManagerStyle) {
        CUIXVisualManagerXP::OnFillGridLeftOffset(pCtrl, pDC, rectFill);
        return;
    }
    // FillSolidRect leaves its colour behind as the background colour of the device context. The
    // old one is put back so that text drawn later is not affected.
    const COLORREF clrOldBk = pDC->GetBkColor();
    pDC->FillSolidRect(rectFill, m_clrToolBarBottomLine);
    pDC->SetBkColor(clrOldBk);
}

void CUIXVisualManager2003::OnDrawGridSelectionBorder(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->Draw3dRect(rect, m_clrHighlightGradientDark, m_clrHighlightGradientDark);
    // A second ring inside the first makes the border two pixels thick: (0, 0, 50, 20) is followed
    // by (1, 1, 49, 19).
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, m_clrHighlightGradientDark, m_clrHighlightGradientDark);
}

BOOL CUIXVisualManager2003::GetGridColors(UIX_GRID_COLOR_DATA& theme)
{
    // The scheme's colours go with the header theme's cells; without the theme the XP colours stay.
    if (!uixvm::IsFullColor() || themeHandles[themeHeader] == NULL)
        return CUIXVisualManagerXP::GetGridColors(theme);
    const COLORREF clrText = g_uixGlobalData.colorBarText;
    theme.colorHorzLine = theme.colorVertLine = m_clrToolBarGradientDark;
    theme.evenColors.colorFill = m_clrToolBarGradientLight;
    theme.evenColors.colorText = clrText;
    theme.oddColors.colorFill =
        CUIXDrawManager::BlendColorsWeighted(m_clrToolBarGradientDark, m_clrToolBarGradientLight, 1.0, 1, 1);
    theme.oddColors.colorText = clrText;
    theme.selectedColors.colorFill = m_clrHighlightedItem;
    // The same brightness rule as for the commands list: a fill of RGB(120, 120, 90) gets white
    // text because its blue is not above 100.
    const BOOL bLight = GetRValue(m_clrHighlightedItem) > 100 && GetGValue(m_clrHighlightedItem) > 100 &&
                        GetBValue(m_clrHighlightedItem) > 100;
    theme.selectedColors.colorText = bLight ? RGB(0, 0, 0) : RGB(255, 255, 255);
    theme.groupColors.colorFill = m_clrToolBarGradientDark;
    theme.groupColors.colorGradient = m_clrToolBarGradientLight;
    theme.groupColors.colorText = clrText;
    theme.groupSelectedColors.colorFill = m_clrHighlightGradientDark;
    theme.groupSelectedColors.colorGradient = m_clrHighlightGradientLight;
    theme.groupSelectedColors.colorText = clrText;
    theme.leftOffsetColors.colorFill = GetGridLeftOffsetColor(NULL);
    // Copies the line colour set at the top, so this has to stay after that assignment.
    theme.leftOffsetColors.colorBorder = theme.colorVertLine;
    return TRUE;
}

// ---- Gantt chart ----

COLORREF CUIXVisualManager2003::GetGanttColors(const CUIXGanttChart* pChart, UIX_GANTT_COLORS& colors,
                                               COLORREF clrBase) const
{
    // The XP look goes first, because the lines below replace some of its entries and derive two
    // of them from colors[2] as it stands after this call. The returned colour remains the XP one.
    const COLORREF clrResult = CUIXVisualManagerXP::GetGanttColors(pChart, colors, clrBase);
    if (uixvm::IsFullColor()) {
        // Both shades come from the same entry, 6 at the lower percentage and 7 at the higher, so
        // a change to colors[2] shifts them together.
        colors[6] = CUIXDrawManager::ScaleColor(colors[2], kGanttDarkPercent);
        colors[7] = CUIXDrawManager::ScaleColor(colors[2], kGanttMidPercent);
        colors[10] = colors[11] = g_uixGlobalData.colorHighlight;
        colors[8] = g_uixGlobalData.colorWindowFrame;
    }
    return clrResult;
}

void CUIXVisualManager2003::OnDrawGanttHeaderCell(CUIXGanttChart* pChart, CDC* pDC, const RECT* pRect, int nHeader)
{
    ASSERT_VALID(pDC);
    // The theme handle alone decides here; unlike the grid headers, this cell does not ask for
    // full colour.
    if (themeHandles[themeHeader] != NULL)
        DrawThemePart(themeHeader, pDC, kHeaderThemeItem, kHeaderThemeItemNormal, CRect(*pRect));
    else
        CUIXVisualManagerXP::OnDrawGanttHeaderCell(pChart, pDC, pRect, nHeader);
}

// ---- planner ----

void CUIXVisualManager2003::OnFillPlanner(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bWorkingArea)
{
    ASSERT_VALID(pDC);
    if (!uixvm::IsFullColor()) {
        CUIXVisualManagerXP::OnFillPlanner(pDC, pView, rect, bWorkingArea);
        return;
    }
    COLORREF clr = bWorkingArea ? GetPlannerWorkingColor(pView) : GetPlannerNonWorkingColor(pView);
    // CLR_DEFAULT is a marker and not a colour to paint with, so the view's background colour
    // takes its place before the brush is made.
    if (clr == CLR_DEFAULT)
        clr = GetPlannerBackgroundColor(pView);
    CBrush brush(clr);
    pDC->FillRect(rect, &brush);
}

COLORREF CUIXVisualManager2003::OnDrawPlannerDayCaption(CDC* pDC, CUIXPlannerView* pView, CRect rect, BOOL bIsToday,
                                                        BOOL bIsSelected, BOOL bNoLine, BOOL bHorz)
{
    ASSERT_VALID(pDC);
    // The gradient is for today's caption alone; other days keep the XP drawing. On the path below
    // the selection and the no-line flag have no effect.
    if (!uixvm::IsFullColor() || !bIsToday)
        return CUIXVisualManagerXP::OnDrawPlannerDayCaption(pDC, pView, rect, bIsToday, bIsSelected, bNoLine, bHorz);
    rect.DeflateRect(1, 1);
    CUIXDrawManager(*pDC).FillGradient(rect, m_clrPlannerTodayFill, g_uixGlobalData.colorButtonFace, bHorz);
    CPen* pOldPen = pDC->SelectObject(&m_penPlannerTodayLine);
    // The deflated bottom is the row after the gradient and the last row of the original rect: a
    // bottom of 20 becomes 19, the gradient ends on row 18 and the line lies on row 19.
    pDC->MoveTo(rect.left, rect.bottom);
    pDC->LineTo(rect.right, rect.bottom);
    pDC->SelectObject(pOldPen);
    return g_uixGlobalData.colorButtonText;
}

void CUIXVisualManager2003::OnDrawPlannerTimeBarLine(CDC* pDC, CUIXPlannerView* pView, CRect rect)
{
    ASSERT_VALID(pDC);
    if (!uixvm::IsFullColor()) {
        CUIXVisualManagerXP::OnDrawPlannerTimeBarLine(pDC, pView, rect);
        return;
    }
    CUIXDrawManager(*pDC).FillGradient(rect, m_clrPlannerTodayFill, g_uixGlobalData.colorButtonFace, TRUE);
    CPen* pOldPen = pDC->SelectObject(&m_penPlannerTodayLine);
    // This rect was not deflated, so the line lies on the row just below it: with a bottom of 20,
    // on row 20.
    pDC->MoveTo(rect.left, rect.bottom);
    pDC->LineTo(rect.right, rect.bottom);
    pDC->SelectObject(pOldPen);
}

// ---- calendar ----

void CUIXVisualManager2003::GetCalendarColors(CWnd* pWnd, UIX_CALENDAR_COLORS& colors)
{
    if (!uixvm::IsFullColor()) {
        CUIXVisualManagerXP::GetCalendarColors(pWnd, colors);
        return;
    }
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    colors.clrCaption = m_clrFrameGradientStart;
    colors.clrCaptionText = g.colorBarText;
    if (m_bStandardWinXPScheme)
        colors.clrSelected = kCalendarSelectedScheme;
    else
        colors.clrSelected = m_clrHighlightedItem != (COLORREF)-1 ? m_clrHighlightedItem : m_clrHighlight;
    colors.clrSelectedText = g.colorBarText;
    colors.clrTodayBorder = kCalendarTodayBorder2003;
    const CUIXCalendar* pCalendar = DYNAMIC_DOWNCAST(CUIXCalendar, pWnd);
    // Background, text and line are set for a calendar in this mode alone; for other windows they
    // keep the values the caller passed in, unless the window is disabled.
    if (pCalendar != NULL && pCalendar->visualManagerMode) {
        colors.clrBackground = g.colorBarFace;
        colors.clrText = g.colorBarText;
        colors.clrLine = m_clrSeparator;
    }
    // This has to stay last, since the grey colours must overwrite those set above. A null or not
    // yet created window counts as enabled.
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL && !pWnd->IsWindowEnabled()) {
        colors.clrCaptionText = colors.clrSelectedText = colors.clrText = g.colorGrayText;
        colors.clrLine = g.color3DLight;
    }
}

// ---- property grid ----

COLORREF CUIXVisualManager2003::OnFillPropertyGridSelectedName(CDC* pDC, CUIXPropertyGridProperty* pProp,
                                                               CUIXPropertyGridCtrl* pGrid, const RECT* pRect,
                                                               BOOL bFocused)
{
    ASSERT_VALID(pDC);
    if (pGrid == NULL || !pGrid->IsBarColors() || !uixvm::IsFullColor())
        return CUIXVisualManagerXP::OnFillPropertyGridSelectedName(pDC, pProp, pGrid, pRect, bFocused);
    // A null property counts as enabled, so the caller may ask for the colours without having one.
    const BOOL bEnabled = pProp == NULL || pProp->IsEnabled();
    if (bFocused) {
        // The focused name gets the same fill as a hot toolbar item, by passing the manager's own
        // brush, which OnFillHighlightedArea recognises by its address.
        OnFillHighlightedArea(pDC, CRect(*pRect), &m_brHighlight, NULL);
        if (!bEnabled)
            return g_uixGlobalData.colorGrayText;
        // The text colour is asked for through a menu button, and there is none here, so a
        // temporary one with default settings serves for the call.
        CUIXToolbarMenuButton button;
        return GetHighlightedMenuItemTextColor(&button);
    }
    pDC->FillRect(pRect, &g_uixGlobalData.brushBarFace);
    return bEnabled ? g_uixGlobalData.colorBarText : g_uixGlobalData.colorGrayText;
}

COLORREF CUIXVisualManager2003::GetPropertyGridGroupColor(CUIXPropertyGridCtrl* pGrid)
{
    // Names the base class on purpose of skipping the XP look's own group colour; the line colour
    // below does the same.
    return CUIXVisualManager::GetPropertyGridGroupColor(pGrid);
}

COLORREF CUIXVisualManager2003::GetPropertyGridLineColor(CUIXPropertyGridCtrl* pGrid)
{
    return CUIXVisualManager::GetPropertyGridLineColor(pGrid);
}
