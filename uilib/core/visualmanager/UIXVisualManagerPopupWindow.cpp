// UIXVisualManagerPopupWindow.cpp - the base look of checked items, the smart-docking markers' colours, popup
// (notification) windows with their caption and caption buttons, and the small colour and fill hooks around them.
#include "UIXVisualManager.h"

#include "UIXButton.h"
#include "UIXPopupWindow.h"
#include "UIXToolBarImages.h"
#include "UIXToolbarButton.h"
#include "UIXVisualManagerShared.h"

using namespace uixvm;

namespace {

// Two nested one-pixel frames: the outer one in the first pair of colours, the inner one in the second.
void DrawDoubleFrame(CDC* pDC, CRect rect, COLORREF clrOuterTopLeft, COLORREF clrOuterBottomRight,
                     COLORREF clrInnerTopLeft, COLORREF clrInnerBottomRight)
{
    pDC->Draw3dRect(rect, clrOuterTopLeft, clrOuterBottomRight);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, clrInnerTopLeft, clrInnerBottomRight);
}

void DrawRaisedDoubleFrame(CDC* pDC, const CRect& rect)
{
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    DrawDoubleFrame(pDC, rect, d.colorBarLight, d.colorBarDarkShadow, d.colorBarHighlight, d.colorBarShadow);
}

BOOL IsChecked(const CUIXToolbarButton* pItem)
{
    return pItem != NULL && (pItem->Style & TBBS_CHECKED) != 0;
}

} // namespace

BOOL CUIXVisualManager::OnFillCheckedItem(CDC* pDC, CRect rect, CUIXToolbarButton* pItem)
{
    ASSERT_VALID(pDC);
    if (IsChecked(pItem)) {
        rect.DeflateRect(1, 1);
        CUIXToolBarImages::FillDitherRect(pDC, rect);
    }
    return TRUE;
}

BOOL CUIXVisualManager::OnDrawCheckedItemBorder(CDC* pDC, const RECT* pRect, CUIXToolbarButton* pItem, int state)
{
    ASSERT_VALID(pDC);
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    if (IsChecked(pItem))
        pDC->Draw3dRect(pRect, d.colorBarShadow, d.colorBarHighlight);
    else if (state == stateHighlighted)
        pDC->Draw3dRect(pRect, d.colorBarHighlight, d.colorBarShadow);
    return TRUE;
}

COLORREF CUIXVisualManager::GetCheckedItemTextColor(CUIXToolbarButton* /*pItem*/)
{
    return g_uixGlobalData.colorWindowText;
}

COLORREF CUIXVisualManager::GetSmartDockingMarkerColors(COLORREF& clrBaseGroupBackground,
                                                        COLORREF& clrBaseGroupBorder)
{
    clrBaseGroupBackground = g_uixGlobalData.colorBarFace;
    clrBaseGroupBorder = g_uixGlobalData.colorBarShadow;
    return g_uixGlobalData.colorBarShadow;
}

COLORREF CUIXVisualManager::GetSmartDockingHighlightColor()
{
    return g_uixGlobalData.colorActiveCaption;
}

int CUIXVisualManager::GetSmartDockingTheme()
{
    return 1;
}

void CUIXVisualManager::OnFillPopupWindowClient(CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
}

void CUIXVisualManager::OnDrawPopupWindowBorder(CDC* pDC, CRect rect)
{
    ASSERT_VALID(pDC);
    DrawRaisedDoubleFrame(pDC, rect);
}

void CUIXVisualManager::OnDrawPopupWindowRoundBorder(CDC* pDC, CRect rect, CUIXPopupWindow* /*pWnd*/,
                                                     int nCornerSize)
{
    ASSERT_VALID(pDC);
    CPen penShadow(PS_SOLID, 1, g_uixGlobalData.colorBarShadow);
    CPen* pOldPen = pDC->SelectObject(&penShadow);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->RoundRect(rect, CPoint(nCornerSize + 1, nCornerSize + 1));

    rect.DeflateRect(1, 1);
    CPen penLight(PS_SOLID, 1, g_uixGlobalData.colorBarLight);
    pDC->SelectObject(&penLight);
    pDC->RoundRect(rect, CPoint(nCornerSize, nCornerSize));

    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

COLORREF CUIXVisualManager::OnDrawPopupWindowCaption(CDC* pDC, CRect rectCaption, CUIXPopupWindow* pWnd)
{
    ASSERT_VALID(pDC);
    if (pWnd != NULL && pWnd->HasSmallCaption()) {
        OnFillPopupWindowClient(pDC, rectCaption);
        return g_uixGlobalData.colorBarText;
    }
    // The regular caption keeps the active look whether or not the window is active.
    pDC->FillRect(rectCaption, &g_uixGlobalData.brushActiveCaption);
    return g_uixGlobalData.colorCaptionText;
}

COLORREF CUIXVisualManager::GetPopupWindowCaptionTextColor(CUIXPopupWindow* /*pWnd*/, BOOL /*bButton*/)
{
    return g_uixGlobalData.colorCaptionText;
}

COLORREF CUIXVisualManager::GetPopupWindowLinkTextColor(CUIXPopupWindow* /*pWnd*/, BOOL bIsHover)
{
    return bIsHover ? g_uixGlobalData.colorLinkHovered : g_uixGlobalData.colorLink;
}

void CUIXVisualManager::OnErasePopupWindowButton(CDC* pDC, CRect /*rect*/, CUIXButton* pButton)
{
    ASSERT_VALID(pDC);
    g_uixGlobalData.PaintParentBackground(pButton, pDC);
}

void CUIXVisualManager::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CUIXButton* pButton)
{
    ASSERT_VALID(pDC);
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    if (pButton == NULL || !pButton->IsPressed()) {
        DrawRaisedDoubleFrame(pDC, rect);
        return;
    }
    if (IsHighContrast())
        pDC->Draw3dRect(rect, d.colorHighlight, d.colorHighlight);
    else
        DrawDoubleFrame(pDC, rect, d.colorBarDarkShadow, d.colorBarLight, d.colorBarShadow, d.colorBarHighlight);
}

int CUIXVisualManager::ReservedQuery220()
{
    return 0;
}

COLORREF CUIXVisualManager::GetHighlightColor(CWnd* /*pWnd*/, BOOL bActive)
{
    return popupColors[bActive ? 0 : 2];
}

COLORREF CUIXVisualManager::GetHighlightTextColor(CWnd* /*pWnd*/, BOOL bActive)
{
    return popupColors[bActive ? 1 : 3];
}

COLORREF CUIXVisualManager::ReservedColor223()
{
    return (COLORREF)-1;
}

HBRUSH CUIXVisualManager::GetWindowSysBrush(CWnd* /*pWnd*/)
{
    return ::GetSysColorBrush(COLOR_WINDOW);
}

COLORREF CUIXVisualManager::GetWindowSysTextColor(CWnd* /*pWnd*/)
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

COLORREF CUIXVisualManager::GetNeutralGrayColor(CWnd* /*pWnd*/)
{
    return RGB(128, 128, 128);
}

BOOL CUIXVisualManager::ReservedOption229()
{
    return TRUE;
}

void CUIXVisualManager::OnFillBarLightArea(CDC* pDC, CWnd* /*pWnd*/, CRect rect)
{
    ASSERT_VALID(pDC);
    CBrush brush(g_uixGlobalData.colorBarLight);
    pDC->FillRect(rect, &brush);
}
