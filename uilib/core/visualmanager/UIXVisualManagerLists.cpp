// UIXVisualManagerLists.cpp - the base look of floating toolbar borders and of the header, list box, combo box,
// list and tree controls. Header controls and mini frames are read in uilib/controls/UIXVisualManagerControls.cpp
// and uilib/docking/UIXVisualManagerDocking.cpp.
#include "UIXVisualManager.h"

#include "UIXVisualManagerShared.h"

#include <commctrl.h>

namespace {

// The sorted column of a list control: its background at 97 % in each channel.
const double kSortColumnFactor = 0.97;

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
