// UIXVisualManagerPopupWindow.cpp - the base look of checked-item text, the smart-docking markers' colours, popup
// (notification) windows' client, borders and colours, and the small colour and fill hooks around them. Captions
// and buttons of popup windows live in uilib/controls/UIXVisualManagerControls.cpp, checked items in
// uilib/toolbars/UIXVisualManagerToolbars.cpp.
#include "UIXVisualManager.h"

#include "UIXToolBarImages.h"
#include "UIXVisualManagerShared.h"

#include <afxext.h>

// Answers colour questions for checked items, docking markers and popup windows, and paints a
// popup's client area and borders. Nearly all colours are read from g_uixGlobalData at the time of
// the call, so a change there shows at the next paint. The exceptions are the highlight pairs,
// which come from the member array popupColors, the two window hooks that ask Windows directly,
// and a fixed mid gray. The functions keep no state between calls and need no order among
// themselves.
COLORREF CUIXVisualManager::GetCheckedItemTextColor(CUIXToolbarButton* /*pItem*/)
{
    return g_uixGlobalData.colorWindowText;
}

COLORREF CUIXVisualManager::GetSmartDockingMarkerColors(COLORREF& clrBaseGroupBackground,
                                                        COLORREF& clrBaseGroupBorder)
{
    // Both references are written on every call, so the caller need not set them first. The return
    // value is a third colour, here equal to the group border.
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
    uixvm::DrawRaisedDoubleFrame(pDC, rect);
}

void CUIXVisualManager::OnDrawPopupWindowRoundBorder(CDC* pDC, CRect rect, CUIXPopupWindow* /*pWnd*/,
                                                     int nCornerSize)
{
    ASSERT_VALID(pDC);
    // Two nested outlines, the shadow outside and the light one a pixel further in. The null brush
    // keeps RoundRect from painting over the client area. The corner ellipse shrinks with the
    // rectangle: for nCornerSize 4 it is 5 x 5 outside and 4 x 4 inside.
    CPen penShadow(PS_SOLID, 1, g_uixGlobalData.colorBarShadow);
    CPen* pOldPen = pDC->SelectObject(&penShadow);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->RoundRect(rect, CPoint(nCornerSize + 1, nCornerSize + 1));

    rect.DeflateRect(1, 1);
    CPen penLight(PS_SOLID, 1, g_uixGlobalData.colorBarLight);
    // Selecting the second pen also takes penShadow out of the DC.
    pDC->SelectObject(&penLight);
    pDC->RoundRect(rect, CPoint(nCornerSize, nCornerSize));

    // The old pen and brush must be back before the function returns, because the local pens are
    // deleted there and GDI cannot delete a pen that is still selected.
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

COLORREF CUIXVisualManager::GetPopupWindowCaptionTextColor(CUIXPopupWindow* /*pWnd*/, BOOL /*bButton*/)
{
    return g_uixGlobalData.colorCaptionText;
}

COLORREF CUIXVisualManager::GetPopupWindowLinkTextColor(CUIXPopupWindow* /*pWnd*/, BOOL bIsHover)
{
    return bIsHover ? g_uixGlobalData.colorLinkHovered : g_uixGlobalData.colorLink;
}

int CUIXVisualManager::ReservedQuery220()
{
    return 0;
}

COLORREF CUIXVisualManager::GetHighlightColor(CWnd* /*pWnd*/, BOOL bActive)
{
    // popupColors holds two pairs: 0 and 1 are background and text while active, 2 and 3 the same
    // while inactive. GetHighlightTextColor reads the other half of the pair, so an index changed
    // here must change there too.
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
    // A system colour brush belongs to Windows, so the caller must not delete it.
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
