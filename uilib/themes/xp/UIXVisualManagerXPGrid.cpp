// The Office XP look of the grid (its colour sets, focus border, column-chooser items and select-all marker) and
// of item bars: items, their arrow parts and the overflow button in soft blue gradients by state.
#include "UIXVisualManagerXP.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXThemesShared.h"
#include "UIXGridColorData.h"
#include "UIXVisualManagerShared.h"

#include <commctrl.h>

namespace {

// A colour that is dark in every channel up to this value takes white text on it.
const int kDarkChannel = 100;

BOOL IsDarkInSomeChannel(COLORREF color)
{
    return GetRValue(color) <= kDarkChannel || GetGValue(color) <= kDarkChannel || GetBValue(color) <= kDarkChannel;
}

// The item-bar states the XP face draws: pressed or open, hot, and the other part of a split item hot.
BOOL IsItemBarFaceState(UINT nState)
{
    return nState == CDIS_SELECTED || nState == CDIS_HOT || nState == CDIS_OTHERSIDEHOT;
}

// Four colours of a two-halves gradient, upper half first.
struct Halves
{
    COLORREF c1, c2, c3, c4;
};

void FillHalves(CDC* pDC, int l, int t, int r, int b, const Halves& h)
{
    CUIXDrawManager::FillTwoHalvesGradient(*pDC, l, t, r, b, h.c1, h.c2, h.c3, h.c4);
}

void FrameHalves(CDC* pDC, int l, int t, int r, int b, const Halves& h)
{
    CUIXDrawManager::FrameTwoHalvesGradient(*pDC, l, t, r, b, h.c1, h.c2, h.c3, h.c4);
}

// The face of an item, its arrow part and the overflow button: a frame by state and a gradient inside it.
void DrawItemBarFace(CDC* pDC, const CRect& rect, UINT nState)
{
    if (!IsItemBarFaceState(nState))
        return;
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    const COLORREF clrFrame = nState == CDIS_SELECTED ? RGB(44, 98, 139)
                              : nState == CDIS_HOT    ? RGB(60, 127, 177)
                                                      : RGB(142, 143, 143);
    {
        CUIXScopedPen pen(*pDC, clrFrame);
        pDC->MoveTo(L, T - 1);
        pDC->LineTo(L, B);
        pDC->LineTo(R, B);
        pDC->LineTo(R, T - 1);
        pDC->LineTo(L, T - 1);
    }
    switch (nState) {
    case CDIS_OTHERSIDEHOT:
        FillHalves(pDC, L + 1, T, R, B, {RGB(242, 242, 242), RGB(234, 234, 234), RGB(220, 220, 220), RGB(207, 207, 207)});
        FrameHalves(pDC, L + 1, T, R, B, {RGB(252, 252, 252), RGB(250, 250, 250), RGB(246, 246, 246), RGB(243, 243, 243)});
        break;
    case CDIS_HOT:
        FillHalves(pDC, L + 1, T, R, B, {RGB(234, 246, 253), RGB(215, 239, 252), RGB(189, 230, 253), RGB(166, 217, 244)});
        FrameHalves(pDC, L + 1, T, R, B, {RGB(250, 253, 254), RGB(245, 251, 254), RGB(238, 249, 254), RGB(232, 245, 252)});
        break;
    default: // pressed or open: a darker outer frame, a lighter inner one, the fill two pixels in
        FrameHalves(pDC, L + 1, T, R, B, {RGB(104, 135, 153), RGB(110, 141, 159), RGB(96, 134, 157), RGB(82, 126, 152)});
        pDC->SetPixel(L + 1, T, RGB(90, 120, 138));
        FrameHalves(pDC, L + 2, T + 1, R, B, {RGB(145, 178, 169), RGB(166, 199, 217), RGB(145, 190, 214), RGB(123, 178, 208)});
        FillHalves(pDC, L + 3, T + 2, R, B, {RGB(194, 228, 246), RGB(194, 228, 246), RGB(169, 217, 242), RGB(144, 203, 235)});
        break;
    }
}

} // namespace

BOOL CUIXVisualManagerXP::GetGridColors(UIX_GRID_COLOR_DATA& theme)
{
    if (!uixvm::IsFullColor())
        return CUIXVisualManager::GetGridColors(theme);
    const COLORREF clrText = g_uixGlobalData.colorBarText;
    theme.evenColors.colorFill = m_clrBarBkgnd;
    theme.evenColors.colorText = clrText;
    theme.oddColors.colorFill = m_clrMenuLight;
    theme.oddColors.colorText = clrText;
    theme.groupColors.colorFill = GetGridLeftOffsetColor(NULL);
    theme.groupColors.colorText = clrText;
    theme.selectedColors.colorFill = m_clrHighlight;
    theme.selectedColors.colorText = IsDarkInSomeChannel(m_clrHighlight) ? RGB(255, 255, 255) : RGB(0, 0, 0);
    theme.selectedColors.colorBorder = m_clrMenuItemBorder;
    return TRUE;
}

void CUIXVisualManagerXP::OnDrawGridFocusBorder(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rect, BOOL bFrame,
                                                int /*nLeftOffset*/, int /*nTopOffset*/)
{
    ASSERT_VALID(pDC);
    rect.DeflateRect(1, 1);
    if (!bFrame)
        return;
    OnFillHighlightedArea(pDC, rect, &m_brHighlight, NULL);
    pDC->Draw3dRect(rect, m_clrMenuItemBorder, m_clrMenuItemBorder);
}

COLORREF CUIXVisualManagerXP::OnDrawGridColumnChooserItem(CUIXGridCtrl* pCtrl, CDC* pDC, CRect rect,
                                                          BOOL bSelected)
{
    ASSERT_VALID(pDC);
    CUIXVisualManager::OnFillGridHeaderItem(pCtrl, pDC, rect);
    if (!bSelected)
        return (COLORREF)-1;
    rect.DeflateRect(1, 1);
    pDC->FillRect(rect, &m_brHighlight);
    return IsDarkInSomeChannel(m_clrHighlight) ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

void CUIXVisualManagerXP::OnDrawGridSelectAllAreaTriangle(CUIXGridCtrl* /*pCtrl*/, CDC* pDC, CRect rect,
                                                          BOOL /*bSelected*/, BOOL bAllSelected)
{
    ASSERT_VALID(pDC);
    uixthemes::CLowerRightTriangleClip clip(pDC, rect);
    if (bAllSelected)
        OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, NULL);
    else
        pDC->FillSolidRect(rect, g_uixGlobalData.colorBarShadow);
}

void CUIXVisualManagerXP::OnFillItemBarItem(CDC* pDC, CWnd* pWnd, int nItem, CRect rect, UINT nKind, COLORREF clr)
{
    ASSERT_VALID(pDC);
    if (!uixvm::IsFullColor()) {
        CUIXVisualManager::OnFillItemBarItem(pDC, pWnd, nItem, rect, nKind, clr);
        return;
    }
    DrawItemBarFace(pDC, rect, nKind);
}

void CUIXVisualManagerXP::OnDrawItemBarItemText(CDC* pDC, CWnd* pWnd, LPCTSTR pszText, CRect rect, UINT nKind,
                                                COLORREF clr)
{
    if (uixvm::IsFullColor() && IsItemBarFaceState(nKind))
        clr = RGB(0, 0, 0);
    CUIXVisualManager::OnDrawItemBarItemText(pDC, pWnd, pszText, rect, nKind, clr);
}

void CUIXVisualManagerXP::OnDrawItemBarItemFrame(CDC* pDC, CWnd* pWnd, int nItem, CRect rect, UINT nKind,
                                                 COLORREF clr)
{
    ASSERT_VALID(pDC);
    if (!uixvm::IsFullColor()) {
        CUIXVisualManager::OnDrawItemBarItemFrame(pDC, pWnd, nItem, rect, nKind, clr);
        return;
    }
    // The arrow part of an item whose other part is hot shows the hot face.
    DrawItemBarFace(pDC, rect, nKind == CDIS_OTHERSIDEHOT ? CDIS_HOT : nKind);
}

void CUIXVisualManagerXP::OnDrawItemBarArrow(CDC* pDC, CWnd* pWnd, int nItem, CRect rect, int nState,
                                             COLORREF clr)
{
    if (uixvm::IsFullColor() && IsItemBarFaceState((UINT)nState))
        clr = RGB(0, 0, 0);
    CUIXVisualManager::OnDrawItemBarArrow(pDC, pWnd, nItem, rect, nState, clr);
}

void CUIXVisualManagerXP::OnFillItemBarItemFace(CDC* pDC, CWnd* pWnd, CRect rect, UINT nKind, COLORREF clr)
{
    ASSERT_VALID(pDC);
    if (!uixvm::IsFullColor()) {
        CUIXVisualManager::OnFillItemBarItemFace(pDC, pWnd, rect, nKind, clr);
        return;
    }
    DrawItemBarFace(pDC, rect, nKind);
}

void CUIXVisualManagerXP::OnDrawItemBarChevron(CDC* pDC, CWnd* pWnd, CRect rect, int nState, COLORREF clr)
{
    // At every colour depth.
    if (IsItemBarFaceState((UINT)nState))
        clr = RGB(0, 0, 0);
    CUIXVisualManager::OnDrawItemBarChevron(pDC, pWnd, rect, nState, clr);
}
