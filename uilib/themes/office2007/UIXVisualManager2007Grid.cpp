// The 2007 look of the header control, the grid and report control and the Gantt chart: gradients and frames in
// the style's HEADER and GRID colours. Outside the styled mode every operation draws as the 2003 look.
#include "UIXVisualManager2007.h"

#include "UIXDrawManager.h"
#include "UIXGanttColors.h"
#include "UIXGlobalData.h"
#include "UIXGridCtrl.h"
#include "UIXHeaderCtrl.h"
#include "UIXScopedPen.h"

#include <algorithm>

namespace {

// The green of the grid's data bars.
const COLORREF kDataBarDark = RGB(99, 195, 132);
const COLORREF kDataBarLight = RGB(223, 243, 229);
// Header cells of these flags run their separator over the whole height.
const DWORD kHeaderFullSeparator = 0x100;

// Draws with whatever pen is selected in the DC. LineTo leaves out the end point, so callers pass
// one past the last pixel they want: from rect.left to rect.right paints up to rect.right - 1.
void Line(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// A vertical separator at the right edge, a fifth of the height in from each end (none for full ones).
void DrawHeaderSeparator(CDC* pDC, CPen& pen, const CRect& rect, BOOL bFull)
{
    // Integer division: a height of 20 gives 4, so the line covers rows top + 4 to bottom - 5.
    // Below a height of 5 the inset is 0 and the line runs the full height even without the flag.
    const int d = bFull ? 0 : rect.Height() / 5;
    CPen* pOld = pDC->SelectObject(&pen);
    Line(pDC, rect.right - 1, rect.top + d, rect.right - 1, rect.bottom - d);
    // The pen is a long-lived one that belongs to the caller, so it must not stay selected in the
    // DC.
    pDC->SelectObject(pOld);
}

// The colour with its saturation and value scaled; a cap of 1.0 where asked.
COLORREF ScaleSV(COLORREF color, double dblSaturation, double dblValue, BOOL bCapSaturation)
{
    double h = 0., s = 0., v = 0.;
    CUIXDrawManager::ColorToHSV(color, &h, &s, &v);
    s *= dblSaturation;
    // Factors above 1 push strong colours out of range: a saturation of 0.7 times 1.6 is 1.12 and
    // becomes 1. The value has no cap, so callers must pass a value factor of at most 1, as the
    // two planner functions below do with 0.56 and 0.85.
    if (bCapSaturation)
        s = std::min(1., s);
    return CUIXDrawManager::ColorFromHSV(h, s, v * dblValue);
}

// The colour's luminance raised to at least 0.85, then lowered by 0.3.
COLORREF GanttMarkerColor(COLORREF color)
{
    double h = 0., s = 0., l = 0.;
    CUIXDrawManager::ColorToHSL(color, &h, &s, &l);
    // ColorFromHLS takes the luminance before the saturation, the reverse of the order ColorToHSL
    // returns them in. The result lies between 0.55 and 0.7: a luminance of 0.5 is raised to 0.85
    // and ends at 0.55, white's 1.0 ends at 0.7.
    return CUIXDrawManager::ColorFromHLS(h, std::max(l, 0.85) - 0.3, s);
}

} // namespace

// ---- Planner colour functions ----

COLORREF CUIXVisualManager2007::PlannerLineColor(COLORREF color, BOOL bFirst, BOOL bSecond)
{
    double h = 0., s = 0., v = 0.;
    CUIXDrawManager::ColorToHSV(color, &h, &s, &v);
    // bSecond is tested first, so it wins when both flags are set; GetGanttColors calls it that
    // way.
    if (bSecond) {
        s *= 0.77;
        v *= 1.03;
    } else if (bFirst) {
        s *= 0.2;
        v *= 1.14;
    } else {
        s *= 0.34;
        v *= 1.12;
    }
    // The saturation factors are all below 1, but the value factors are above it, so just the
    // value needs a cap: 0.95 times 1.14 is 1.083 and becomes 1.
    return CUIXDrawManager::ColorFromHSV(h, s, std::min(1., v));
}

// The argument plays no part; the result is white for any base colour.
COLORREF CUIXVisualManager2007::PlannerWhiteColor(COLORREF /*color*/)
{
    return RGB(255, 255, 255);
}

COLORREF CUIXVisualManager2007::PlannerLightColor(COLORREF color, BOOL bFlag)
{
    // TRUE gives the paler tint, with a fifth of the saturation; FALSE stays closer to the base
    // colour, with 0.77 of it.
    return bFlag ? PlannerLineColor(color, TRUE, FALSE) : PlannerLineColor(color, FALSE, TRUE);
}

COLORREF CUIXVisualManager2007::PlannerDarkColor(COLORREF color)
{
    // Darker and stronger than the base. The cap is needed for any saturation above about 0.53,
    // since 0.53 times 1.88 is already close to 1.
    return ScaleSV(color, 1.88, 0.56, TRUE);
}

COLORREF CUIXVisualManager2007::PlannerMediumColor(COLORREF color)
{
    return ScaleSV(color, 1.6, 0.85, TRUE);
}

// ---- Header control ----

BOOL CUIXVisualManager2007::IsStyledHeader(const CUIXHeaderCtrl* pCtrl) const
{
    // A control can opt out through visualManagerMode. A call without a control counts as styled,
    // so the methods that use this test must cope with a NULL pCtrl.
    return CanDrawImage() && (pCtrl == NULL || pCtrl->visualManagerMode);
}

COLORREF CUIXVisualManager2007::GetHeaderCtrlTextColor(CUIXHeaderCtrl* pCtrl, BOOL bIsPressed, BOOL bIsHighlighted)
{
    // Unlike the drawing methods this does not ask the 2003 look. The -1 has all bits set and is
    // no RGB colour, so a caller must test for it before using the result.
    if (!IsStyledHeader(pCtrl))
        return (COLORREF)-1;
    return bIsPressed ? m_clrHeaderPressedText : bIsHighlighted ? m_clrHeaderHighlightedText : m_clrHeaderNormalText;
}

void CUIXVisualManager2007::OnDrawHeaderCtrlBorder(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                                   BOOL bIsHighlighted)
{
    if (!IsStyledHeader(pCtrl)) {
        CUIXVisualManager2003::OnDrawHeaderCtrlBorder(pCtrl, pDC, rect, bIsPressed, bIsHighlighted);
        return;
    }
    ASSERT_VALID(pDC);
    COLORREF clrStart = m_clrHeaderNormalStart, clrFinish = m_clrHeaderNormalFinish;
    COLORREF clrBorder = m_clrHeaderNormalBorder;
    // Pressed takes precedence when the cell is also highlighted.
    if (bIsPressed) {
        clrStart = m_clrHeaderPressedStart;
        clrFinish = m_clrHeaderPressedFinish;
        clrBorder = m_clrHeaderPressedBorder;
    } else if (bIsHighlighted) {
        clrStart = m_clrHeaderHighlightedStart;
        clrFinish = m_clrHeaderHighlightedFinish;
        clrBorder = m_clrHeaderHighlightedBorder;
    }
    // Despite the method's name the whole cell is filled here, so the text and anything else
    // inside must be drawn afterwards.
    CUIXDrawManager(*pDC).FillGradient(rect, clrFinish, clrStart, TRUE);

    CPen pen(PS_SOLID, 0, clrBorder);
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    // The path goes down the right edge, then along the bottom. A pressed or highlighted cell
    // continues up the left edge, which leaves just the top open; a normal cell ends at the bottom
    // left. The targets lie one pixel beyond the edge because LineTo omits its end point.
    if (bIsPressed || bIsHighlighted) {
        pDC->LineTo(rect.left, rect.bottom - 1);
        pDC->LineTo(rect.left, rect.top - 1);
    } else {
        pDC->LineTo(rect.left - 1, rect.bottom - 1);
    }
    // The pen is local and must be out of the DC before it is destroyed on return.
    pDC->SelectObject(pOld);
}

// ---- Grid and report control ----

void CUIXVisualManager2007::OnFillGridHeaderBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnFillGridHeaderBackground(pCtrl, pDC, rect);
        return;
    }
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
}

BOOL CUIXVisualManager2007::OnDrawGridColumnHeaderBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::OnDrawGridColumnHeaderBorder(pCtrl, pDC, rect, bPressed);
    // Entries 0 and 1 are the ends of the gradient, entry 2 is the line colour.
    const COLORREF* clr = bPressed ? m_clrGridHeaderPressed : m_clrGridHeaderNormal;
    CUIXDrawManager(*pDC).FillGradient(rect, clr[1], clr[0], TRUE);
    const BOOL bFull = pCtrl != NULL && (pCtrl->headerClickFlags & kHeaderFullSeparator) != 0;
    // Drawn before the horizontal lines, which therefore cover the end pixels of a full-height
    // separator. Without a control the separator is the short one.
    DrawHeaderSeparator(pDC, m_penGridSeparator, rect, bFull);

    CUIXScopedPen pen(*pDC, clr[2]);
    Line(pDC, rect.left, rect.top, rect.right, rect.top);
    Line(pDC, rect.left, rect.bottom - 1, rect.right, rect.bottom - 1);
    return FALSE;
}

void CUIXVisualManager2007::OnFillGridRowHeaderBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnFillGridRowHeaderBackground(pCtrl, pDC, rect);
        return;
    }
    // Leaves the top pixel row alone, where the row header above draws its separator when the two
    // adjoin. The rectangle is a copy, so the caller's is unchanged.
    rect.top++;
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
}

BOOL CUIXVisualManager2007::OnDrawGridRowHeaderBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::OnDrawGridRowHeaderBorder(pCtrl, pDC, rect, bPressed);
    const COLORREF* clr = bPressed ? m_clrGridHeaderPressed : m_clrGridHeaderNormal;
    CRect rectFill(rect);
    rectFill.top++;
    CUIXDrawManager(*pDC).FillGradient(rectFill, clr[0], clr[1], FALSE);

    CPen* pOld = pDC->SelectObject(&m_penGridSeparator);
    // This lies one row below the rectangle, whose bottom is exclusive. For top 20 and bottom 40
    // the fill starts at 21, the separator is at 40 and the side lines cover 20 to 40, hence their
    // bottom + 1. A row header that starts at 40 begins its own fill at 41 and keeps the
    // separator.
    Line(pDC, rect.left, rect.bottom, rect.right, rect.bottom);
    pDC->SelectObject(pOld);

    CUIXScopedPen pen(*pDC, clr[2]);
    Line(pDC, rect.left, rect.top, rect.left, rect.bottom + 1);
    Line(pDC, rect.right - 1, rect.top, rect.right - 1, rect.bottom + 1);
    return FALSE;
}

void CUIXVisualManager2007::OnFillGridSelectAllAreaBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect,
                                                             BOOL bPressed)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnFillGridSelectAllAreaBackground(pCtrl, pDC, rect, bPressed);
        return;
    }
    // The select-all colours come in pairs: index 0 for normal, 1 for pressed.
    const int i = bPressed ? 1 : 0;
    CUIXDrawManager(*pDC).FillGradient(rect, m_clrGridHeaderAllBackFinish[i], m_clrGridHeaderAllBackStart[i], TRUE);
}

void CUIXVisualManager2007::OnDrawGridSelectAllAreaTriangle(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect,
                                                           BOOL bSelected, BOOL bPressed)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnDrawGridSelectAllAreaTriangle(pCtrl, pDC, rect, bSelected, bPressed);
        return;
    }
    // A right-angled triangle with its square corner at the bottom right.
    const POINT points[3] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    CRgn rgn;
    rgn.CreatePolygonRgn(points, 3, WINDING);
    // The gradient fills a rectangle, so the clip region gives it the triangular shape. Windows
    // takes the region in device units, so rect must be in them too. The clip has to be lifted
    // afterwards, or later drawing would be confined to the triangle.
    pDC->SelectClipRgn(&rgn);
    const int i = bPressed ? 1 : 0;
    CUIXDrawManager(*pDC).FillGradient(rect, m_clrGridHeaderAllSignFinish[i], m_clrGridHeaderAllSignStart[i], TRUE);
    pDC->SelectClipRgn(NULL);
}

BOOL CUIXVisualManager2007::OnDrawGridSelectAllAreaBorder(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::OnDrawGridSelectAllAreaBorder(pCtrl, pDC, rect, bPressed);
    const int i = bPressed ? 1 : 0;
    const COLORREF clrBorder = (bPressed ? m_clrGridHeaderPressed : m_clrGridHeaderNormal)[2];
    pDC->Draw3dRect(rect, clrBorder, clrBorder);
    // The outer frame uses the headers' line colour; the second one, a pixel further in, is a
    // bevel with its own top-left and bottom-right colours.
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, m_clrGridHeaderAllBorderHighlighted[i], m_clrGridHeaderAllBorderShadow[i]);
    return FALSE;
}

COLORREF CUIXVisualManager2007::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect)
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::OnFillGridGroupByBoxBackground(pDC, rect);
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
    return g_uixGlobalData.colorBarText;
}

COLORREF CUIXVisualManager2007::OnFillGridGroupByBoxTitleArea(CDC* pDC, CRect rect)
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::OnFillGridGroupByBoxTitleArea(pDC, rect);
    // Nothing is painted here, so the group-by box's background shows through; just the text
    // colour is returned.
    return g_uixGlobalData.colorBarText;
}

void CUIXVisualManager2007::OnFillGridHeaderItem(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnFillGridHeaderItem(pCtrl, pDC, rect);
        return;
    }
    // The gradient of an unpressed column header, but closed by a frame on all four sides.
    CUIXDrawManager(*pDC).FillGradient(rect, m_clrGridHeaderNormal[1], m_clrGridHeaderNormal[0], TRUE);
    pDC->Draw3dRect(rect, m_clrGridHeaderNormal[2], m_clrGridHeaderNormal[2]);
}

COLORREF CUIXVisualManager2007::GetGridLeftOffsetColor(CUIXGridCtrl* pCtrl)
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::GetGridLeftOffsetColor(pCtrl);
    return m_clrGridLeftOffset;
}

COLORREF CUIXVisualManager2007::OnFillGridGroupRowBackground(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rectFill,
                                                             BOOL bSelected)
{
    // Called before the mode is tested because its painting is kept in both modes; the styled mode
    // replaces just the text colour it returns.
    const COLORREF clrDefault = CUIXVisualManager::OnFillGridGroupRowBackground(pCtrl, pDC, rectFill, bSelected);
    if (!CanDrawImage())
        return clrDefault;
    if (pCtrl == NULL || !pCtrl->plainGroupRows)
        return g_uixGlobalData.colorWindowText;
    // Reached for plain group rows alone; the others take the window text colour above. The
    // selection does not affect the colour chosen here.
    return pCtrl->notInDialog ? g_uixGlobalData.colorBarText : g_uixGlobalData.colorButtonShadow;
}

void CUIXVisualManager2007::OnDrawGridDataBar(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnDrawGridDataBar(pCtrl, pDC, rect);
        return;
    }
    CUIXDrawManager(*pDC).FillGradient(rect, kDataBarDark, kDataBarLight, FALSE);
    // The dark frame keeps the light end of the bar distinct from the cell.
    pDC->Draw3dRect(rect, kDataBarDark, kDataBarDark);
}

BOOL CUIXVisualManager2007::GetGridColors(UIX_GRID_COLOR_DATA& theme)
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::GetGridColors(theme);
    // The whole structure is overwritten, so a caller must make its own changes after this call.
    theme = m_GridColors;
    return TRUE;
}

// ---- Gantt chart ----

COLORREF CUIXVisualManager2007::GetGanttColors(const CUIXGanttChart* pChart, UIX_GANTT_COLORS& colors,
                                               COLORREF clrBase) const
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::GetGanttColors(pChart, colors, clrBase);
    // Remembered before clrBase is replaced, because entry 7 below still depends on whether the
    // caller gave a colour.
    const BOOL bDefault = clrBase == CLR_DEFAULT;
    if (bDefault)
        clrBase = plannerColor;
    colors[0] = g_uixGlobalData.colorWindow;
    colors[1] = PlannerWhiteColor(clrBase);
    colors[2] = PlannerLightColor(clrBase, TRUE);
    colors[6] = PlannerMediumColor(clrBase);
    colors[7] = bDefault ? g_uixGlobalData.colorBarFace : PlannerLineColor(clrBase, TRUE, TRUE);
    colors[8] = PlannerDarkColor(clrBase);
    colors[9] = shadowColor;
    // Copies of entries 6 and 8, which must be set first.
    colors[10] = colors[6];
    colors[11] = colors[8];
    // The markers do not follow the base colour. Pure blue has a luminance of 0.5, which becomes
    // 0.55 and gives about RGB(26, 26, 255).
    colors[3] = GanttMarkerColor(RGB(0, 0, 255));
    colors[5] = GanttMarkerColor(RGB(0, 255, 0));
    return g_uixGlobalData.colorHighlight;
}

void CUIXVisualManager2007::OnDrawGanttHeaderCell(CUIXGanttChart* pChart, CDC* pDC, const RECT* pRect, int nHeader)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnDrawGanttHeaderCell(pChart, pDC, pRect, nHeader);
        return;
    }
    // pRect is dereferenced without a test, so it must not be NULL.
    const CRect rect(*pRect);
    CUIXDrawManager(*pDC).FillGradient(rect, m_clrGridHeaderNormal[1], m_clrGridHeaderNormal[0], TRUE);
    DrawHeaderSeparator(pDC, m_penGridSeparator, rect, FALSE);
    // The first header row is lined along its top, the rows below along their bottom.
    CUIXScopedPen pen(*pDC, m_clrGridHeaderNormal[2]);
    const int y = nHeader == 0 ? rect.top : rect.bottom - 1;
    Line(pDC, rect.left, y, rect.right, y);
}

COLORREF CUIXVisualManager2007::GetGanttHeaderTextColor(BOOL bLink) const
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::GetGanttHeaderTextColor(bLink);
    // The link colour is read from Windows at each call, the normal one from the library's global
    // data.
    return bLink ? ::GetSysColor(COLOR_HOTLIGHT) : g_uixGlobalData.colorButtonText;
}
