// UIXVisualManagerBars.cpp - the base look of control bars that reads no bar: menu borders, shadows and labels,
// grippers, separators, bar captions and their text, docking-bar scroll buttons and the caption options. What
// reads the bars lives in uilib/docking/UIXVisualManagerDocking.cpp.
#include "UIXVisualManager.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"

#include <afxext.h>
// Paints default menu, gripper, separator and caption parts with the colours held in
// g_uixGlobalData, and answers a few look queries with fixed values. The painters write no member
// state; flatLook and drawingOnGlass only pick between drawing variants. Gripper and separator
// start from the shared bar colours and let GetBarColors act on them when a bar is given. The
// label and caption fills return a text colour instead of setting it, so the caller has to apply
// it to the DC before text is drawn.
void CUIXVisualManager::OnDrawMenuBorder(CDC* pDC, CUIXPopupMenu* /*pMenu*/, CRect rect)
{
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarLight, g_uixGlobalData.colorBarDarkShadow);
    // Works on the by-value copy, so the second frame lies one pixel inside the first: a 100 by 50
    // menu gets a 98 by 48 inner frame.
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarShadow);
}

void CUIXVisualManager::OnDrawMenuShadow(CDC* pDC, const CRect& rectClient, const CRect& /*rectExclude*/,
                                         int nDepth, int nMinBrightness, int nMaxBrightness,
                                         CBitmap* pBmpSaveBottom, CBitmap* pBmpSaveRight, BOOL bRTL)
{
    CUIXDrawManager dm(*pDC);
    // The last argument is the inverse of bRTL, so a left-to-right menu passes TRUE.
    dm.DrawShadow(rectClient, nDepth, nMinBrightness, nMaxBrightness, pBmpSaveBottom, pBmpSaveRight,
                  (COLORREF)-1, !bRTL);
}

void CUIXVisualManager::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CUIXBaseControlBar* pBar)
{
    ASSERT_VALID(pDC);
    COLORREF clrLight = g_uixGlobalData.colorBarHighlight;
    COLORREF clrDark = g_uixGlobalData.colorBarShadow;
    if (pBar != NULL)
        GetBarColors(pBar, clrLight, clrDark);

    const int nLines = flatLook ? 1 : 2;
    const int nMargin = flatLook ? 3 : 2;
    const int nLineWidth = 3;
    const int nLineStep = 4;
    CRect rect = rectGripper;
    if (bHorz) {
        rect.DeflateRect(0, nMargin);
        // Centres the ridges across the gripper. With left 0 and right 10, the raised look draws
        // columns 3 to 5 and 7 to 9, while the flat look draws only 4 to 6.
        rect.left = (rect.left + rect.right) / 2 - nLines;
        rect.right = rect.left + nLineWidth;
        for (int i = 0; i < nLines; i++) {
            pDC->Draw3dRect(rect, clrLight, clrDark);
            // Draw3dRect gives the bottom-left corner pixel the dark colour; this turns it light
            // again.
            if (!flatLook)
                pDC->SetPixel(rect.left, rect.bottom - 1, clrLight);
            rect.OffsetRect(nLineStep, 0);
        }
    } else {
        // Only affects the rounding of the centre below, as top is then overwritten: 0 to 9
        // centres on 5 instead of 4, while 0 to 10 stays at 5.
        if (!flatLook)
            rect.top++;
        rect.DeflateRect(nMargin, 0);
        rect.top = (rect.top + rect.bottom) / 2 - nLines;
        rect.bottom = rect.top + nLineWidth;
        for (int i = 0; i < nLines; i++) {
            pDC->Draw3dRect(rect, clrLight, clrDark);
            if (!flatLook)
                pDC->SetPixel(rect.right - 1, rect.top, clrLight);
            rect.OffsetRect(0, nLineStep);
        }
    }
}

void CUIXVisualManager::OnDrawSeparator(CDC* pDC, CUIXBaseControlBar* pBar, CRect rect, BOOL bIsHoriz)
{
    ASSERT_VALID(pDC);
    COLORREF clrLight = g_uixGlobalData.colorBarHighlight;
    COLORREF clrDark = g_uixGlobalData.colorBarShadow;
    if (pBar != NULL)
        GetBarColors(pBar, clrLight, clrDark);

    // On glass a single dark line replaces the two-tone groove, and the method returns before
    // Draw3dRect is reached.
    if (drawingOnGlass) {
        CUIXDrawManager dm(*pDC);
        // bIsHoriz describes the bar, not the line: a horizontal bar gets a vertical separator.
        if (bIsHoriz) {
            int x = (rect.left + rect.right) / 2;
            dm.DrawLine(x, rect.top, x, rect.bottom - 1, clrDark);
        } else {
            int y = (rect.top + rect.bottom) / 2;
            dm.DrawLine(rect.left, y, rect.right, y, clrDark);
        }
        return;
    }
    CRect rectStrip = rect;
    if (bIsHoriz) {
        // Two pixels wide, so Draw3dRect leaves one dark and one light column, an etched groove.
        // For 10 to 16 they are columns 12 and 13.
        rectStrip.left = (rect.left + rect.right) / 2 - 1;
        rectStrip.right = rectStrip.left + 2;
    } else {
        rectStrip.top = (rect.top + rect.bottom) / 2 - 1;
        rectStrip.bottom = rectStrip.top + 2;
    }
    pDC->Draw3dRect(rectStrip, clrDark, clrLight);
}

COLORREF CUIXVisualManager::GetToolTipBorderColor()
{
    return g_uixGlobalData.colorBarShadow;
}

COLORREF CUIXVisualManager::OnDrawMenuLabel(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    // The groove takes the last two rows of the label, so text should stay above them.
    CRect rectLine(rect.left, rect.bottom - 2, rect.right, rect.bottom);
    pDC->Draw3dRect(rectLine, g_uixGlobalData.colorButtonShadow, g_uixGlobalData.colorButtonHighlight);
    return g_uixGlobalData.colorButtonText;
}

COLORREF CUIXVisualManager::OnFillBarCaption(CDC* pDC, CUIXDockingControlBar* /*pBar*/, BOOL bActive,
                                             CRect rectCaption)
{
    CBrush brush(bActive ? g_uixGlobalData.colorActiveCaption : g_uixGlobalData.colorInactiveCaption);
    pDC->FillRect(rectCaption, &brush);
    // Chosen by the same bActive test as the fill, which keeps text and background paired.
    return bActive ? g_uixGlobalData.colorCaptionText : g_uixGlobalData.colorInactiveCaptionText;
}

void CUIXVisualManager::OnDrawBarCaptionText(CDC* pDC, CUIXDockingControlBar* /*pBar*/, BOOL /*bActive*/,
                                             const CString& strTitle, CRect rectCaption)
{
    // Uses whatever font, text colour and background mode the DC holds. DT_VCENTER works only
    // together with DT_SINGLELINE, and a title too long for the rectangle ends in an ellipsis.
    pDC->DrawText(strTitle, rectCaption, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

BOOL CUIXVisualManager::IsBarCaptionActiveLook()
{
    return TRUE;
}

void CUIXVisualManager::OnDrawDockingBarScrollButton(CDC* pDC, CUIXCaptionButton* pButton)
{
    OnDrawCaptionButton(pDC, pButton, FALSE, FALSE, FALSE, FALSE, -1);
}

int CUIXVisualManager::GetDockingBarCaptionExtraHeight() const
{
    return 0;
}

// OnFillBarCaption here fills with one solid colour and does not use this value.
COLORREF CUIXVisualManager::GetCaptionGradientColor()
{
    return g_uixGlobalData.colorActiveCaptionGradient;
}

BOOL CUIXVisualManager::IsBarCaptionSystemFont()
{
    return FALSE;
}

BOOL CUIXVisualManager::IsCaptionBarOptionOn()
{
    return TRUE;
}

BOOL CUIXVisualManager::IsOwnerDrawFrameBorder()
{
    return FALSE;
}
