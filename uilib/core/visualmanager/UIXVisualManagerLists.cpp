// UIXVisualManagerLists.cpp - the base look of floating mini frames and toolbars (caption and borders) and of the
// header, list box, combo box, list and tree controls.
#include "UIXVisualManager.h"

#include "UIXBaseToolBar.h"
#include "UIXHeaderCtrl.h"
#include "UIXMiniFrameWnd.h"
#include "UIXVisualManagerShared.h"

#include <commctrl.h>

using namespace uixvm;

namespace {

// The outline colours of the mini frames' marked border kinds.
const int kBorderKindDarkRed = 1;
const int kBorderKindDarkBlue = 2;
const COLORREF kBorderDarkRed = RGB(127, 0, 0);
const COLORREF kBorderDarkBlue = RGB(0, 0, 127);

// The sorted column of a list control: its background at 97 % in each channel.
const double kSortColumnFactor = 0.97;

// Header colours: the bar colours for a header in the visual manager's style outside dialogs (or no header),
// else the button colours.
struct HeaderColors
{
    COLORREF face, shadow, highlight;
    CBrush* brushFace;
};

HeaderColors GetHeaderColors(const CUIXHeaderCtrl* pCtrl)
{
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    if (pCtrl == NULL || pCtrl->IsBarColors())
        return {g.colorBarFace, g.colorBarShadow, g.colorBarHighlight, &g_uixGlobalData.brushBarFace};
    return {g.colorButtonFace, g.colorButtonShadow, g.colorButtonHighlight, &g_uixGlobalData.brushButtonFace};
}

// A selected item in the highlight colours, else nothing (-1) or the window colours; then the focus frame.
COLORREF FillListItem(CDC* pDC, const CRect& rect, BOOL bFocused, BOOL bSelected, BOOL bFillUnselected)
{
    COLORREF clrText = (COLORREF)-1;
    if (bSelected) {
        pDC->FillRect(rect, &g_uixGlobalData.brushHighlight);
        clrText = g_uixGlobalData.colorHighlightText;
    } else if (bFillUnselected) {
        pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
        clrText = g_uixGlobalData.colorWindowText;
    }
    if (bFocused)
        pDC->DrawFocusRect(rect);
    return clrText;
}

} // namespace

COLORREF CUIXVisualManager::OnFillMiniFrameCaption(CDC* pDC, CRect rectCaption, CUIXMiniFrameWnd* pFrameWnd,
                                                   BOOL bActive)
{
    ASSERT_VALID(pDC);
    // A floating toolbar always looks active.
    if (pFrameWnd != NULL && DYNAMIC_DOWNCAST(CUIXBaseToolBar, pFrameWnd->GetControlBar()) != NULL)
        bActive = TRUE;
    CBrush brush(bActive ? g_uixGlobalData.colorActiveCaption : g_uixGlobalData.colorInactiveCaption);
    pDC->FillRect(rectCaption, &brush);
    return bActive ? g_uixGlobalData.colorCaptionText : g_uixGlobalData.colorInactiveCaptionText;
}

void CUIXVisualManager::OnDrawMiniFrameBorder(CDC* pDC, CUIXMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                              CRect rectBorderSize)
{
    ASSERT_VALID(pDC);
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    const int nKind = pFrameWnd != NULL ? pFrameWnd->borderKind : 0;
    COLORREF clrInner;
    if (nKind == kBorderKindDarkRed || nKind == kBorderKindDarkBlue) {
        clrInner = nKind == kBorderKindDarkRed ? kBorderDarkRed : kBorderDarkBlue;
        pDC->Draw3dRect(rectBorder, clrInner, g.colorBarDarkShadow);
    } else {
        clrInner = g.colorBarShadow;
        pDC->Draw3dRect(rectBorder, g.colorBarFace, g.colorBarDarkShadow);
    }
    rectBorder.DeflateRect(1, 1);
    pDC->Draw3dRect(rectBorder, g.colorBarHighlight, clrInner);

    // Two rings of the face colour just inside the border.
    rectBorder.DeflateRect(rectBorderSize.right - 2, rectBorderSize.top - 2);
    pDC->Draw3dRect(rectBorder, g.colorBarFace, g.colorBarFace);
    rectBorder.InflateRect(1, 1);
    pDC->Draw3dRect(rectBorder, g.colorBarFace, g.colorBarFace);
}

void CUIXVisualManager::OnDrawFloatingToolbarBorder(CDC* pDC, CUIXBaseToolBar* /*pToolBar*/, CRect rectBorder,
                                                    CRect /*rectBorderSize*/)
{
    ASSERT_VALID(pDC);
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    pDC->Draw3dRect(rectBorder, g.colorBarFace, g.colorBarDarkShadow);
    rectBorder.DeflateRect(1, 1);
    pDC->Draw3dRect(rectBorder, g.colorBarHighlight, g.colorBarShadow);
    rectBorder.DeflateRect(1, 1);
    pDC->Draw3dRect(rectBorder, g.colorBarFace, g.colorBarFace);
}

COLORREF CUIXVisualManager::GetHeaderCtrlTextColor(CUIXHeaderCtrl* /*pCtrl*/, BOOL /*bIsPressed*/,
                                                   BOOL /*bIsHighlighted*/)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnFillHeaderCtrlBackground(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, GetHeaderColors(pCtrl).brushFace);
}

void CUIXVisualManager::OnDrawHeaderCtrlBorder(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                               BOOL /*bIsHighlighted*/)
{
    ASSERT_VALID(pDC);
    if (pCtrl != NULL && pCtrl->GetSafeHwnd() != NULL && (pCtrl->GetStyle() & HDS_FILTERBAR))
        pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    const HeaderColors colors = GetHeaderColors(pCtrl);
    if (bIsPressed) {
        pDC->Draw3dRect(rect, colors.shadow, colors.shadow);
        // The caller draws the item's content from the changed rectangle: pressed content moves one pixel.
        rect.left++;
        rect.top++;
    } else {
        pDC->Draw3dRect(rect, colors.highlight, colors.shadow);
    }
}

void CUIXVisualManager::OnDrawHeaderCtrlSortArrow(CUIXHeaderCtrl* pCtrl, CDC* pDC, CRect& rectArrow, BOOL bIsUp)
{
    DrawSortArrow(pDC, rectArrow, bIsUp, pCtrl != NULL && pCtrl->inDialog);
}

COLORREF CUIXVisualManager::OnFillListBox(CDC* pDC, CUIXListBox* /*pListBox*/, CRect rectClient)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rectClient, &g_uixGlobalData.brushWindow);
    return g_uixGlobalData.colorWindowText;
}

COLORREF CUIXVisualManager::OnFillListBoxItem(CDC* pDC, CUIXListBox* /*pListBox*/, int /*nItem*/, CRect rect,
                                              BOOL bIsHighlihted, BOOL bIsSelected)
{
    ASSERT_VALID(pDC);
    return FillListItem(pDC, rect, bIsHighlihted, bIsSelected, FALSE);
}

COLORREF CUIXVisualManager::OnFillComboBoxItem(CDC* pDC, CUIXComboBox* /*pComboBox*/, int /*nItem*/, CRect rect,
                                               BOOL bIsHighlihted, BOOL bIsSelected)
{
    ASSERT_VALID(pDC);
    return FillListItem(pDC, rect, bIsHighlihted, bIsSelected, TRUE);
}

BOOL CUIXVisualManager::OnDrawComboBoxText(CDC* /*pDC*/, CUIXComboBox* /*pComboBox*/)
{
    return FALSE;
}

HBRUSH CUIXVisualManager::GetListControlFillBrush(CUIXListCtrl* /*pListCtrl*/)
{
    return (HBRUSH)g_uixGlobalData.brushWindow.GetSafeHandle();
}

COLORREF CUIXVisualManager::GetListControlTextColor(CUIXListCtrl* /*pListCtrl*/)
{
    return g_uixGlobalData.colorWindowText;
}

COLORREF CUIXVisualManager::GetListControlSortColumnColor(CUIXListCtrl* pListCtrl)
{
    // Derived from the control's fill brush, so that a look with its own list background shades that.
    LOGBRUSH logBrush = {};
    ::GetObject(GetListControlFillBrush(pListCtrl), sizeof(logBrush), &logBrush);
    return CUIXDrawManager::ScaleColorChannels(logBrush.lbColor, kSortColumnFactor, kSortColumnFactor,
                                               kSortColumnFactor);
}

COLORREF CUIXVisualManager::GetTreeControlFillColor(CUIXTreeCtrl* /*pTreeCtrl*/, BOOL /*bIsSelected*/,
                                                    BOOL /*bIsFocused*/, BOOL /*bIsDisabled*/)
{
    return (COLORREF)-1;
}

COLORREF CUIXVisualManager::GetTreeControlLineColor(CUIXTreeCtrl* /*pTreeCtrl*/, BOOL /*bIsSelected*/,
                                                    BOOL /*bIsFocused*/, BOOL /*bIsDisabled*/)
{
    return 0xFF000000;
}

COLORREF CUIXVisualManager::GetTreeControlTextColor(CUIXTreeCtrl* /*pTreeCtrl*/, BOOL /*bIsSelected*/,
                                                    BOOL /*bIsFocused*/, BOOL /*bIsDisabled*/)
{
    return (COLORREF)-1;
}

BOOL CUIXVisualManager::OnDrawReservedThemedPart(CDC* /*pDC*/, CRect /*rect*/, CWnd* /*pWnd*/, int /*nPart*/,
                                                 int /*nState*/, BOOL /*bFlag1*/, BOOL /*bFlag2*/, BOOL /*bFlag3*/)
{
    return FALSE;
}
