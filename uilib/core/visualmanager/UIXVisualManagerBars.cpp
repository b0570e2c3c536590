// UIXVisualManagerBars.cpp - the base look of control bars: backgrounds, borders, menu frames and shadows,
// grippers, separators, docking-bar captions and caption buttons.
#include "UIXVisualManager.h"

#include "UIXBaseControlBar.h"
#include "UIXCaptionBar.h"
#include "UIXCaptionButton.h"
#include "UIXDialogBar.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXOutlookBarPane.h"
#include "UIXPopupMenuBar.h"

#include <afxext.h>

namespace {

BOOL IsRebar(CWnd* pWnd)
{
    return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CReBar));
}

} // namespace

void CUIXVisualManager::OnFillBarBackground(CDC* pDC, CUIXBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                            BOOL /*bNCArea*/)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pBar);
    if (pBar->IsAeroMode()) {
        pDC->FillSolidRect(rectClient, RGB(0, 0, 0));
        return;
    }
    if (IsRebar(pBar) || IsRebar(pBar->GetParent())) {
        FillRebarPane(pDC, pBar, rectClient);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CUIXOutlookBarPane)) && !CUIXVisualManager::IsHighContrastMode()) {
        CBrush brush(g_uixGlobalData.colorButtonShadow);
        pDC->FillRect(rectClient, &brush);
        return;
    }
    if (CUIXCaptionBar* pCaptionBar = DYNAMIC_DOWNCAST(CUIXCaptionBar, pBar)) {
        if (!pCaptionBar->IsMessageBarMode() && !CUIXVisualManager::IsHighContrastMode()) {
            COLORREF color = pCaptionBar->backgroundColor;
            CBrush brush(color == (COLORREF)-1 ? g_uixGlobalData.colorBarShadow : color);
            pDC->FillRect(rectClip, &brush);
        } else {
            pDC->FillRect(rectClip, &g_uixGlobalData.brushBarFace);
        }
        return;
    }
    CUIXPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, pBar);
    if (pMenuBar != NULL && pMenuBar->windowBrush) {
        pDC->FillRect(rectClip, &g_uixGlobalData.brushWindow);
        return;
    }
    CBrush* pBrush = pBar->IsDialogControl() && !pBar->IsVisualManagerMode() ? &g_uixGlobalData.brushButtonFace
                                                                                 : &g_uixGlobalData.brushBarFace;
    pDC->FillRect(rectClip.IsRectEmpty() ? rectClient : rectClip, pBrush);
}

BOOL CUIXVisualManager::OnFillParentBarBackground(CWnd* pWnd, CDC* pDC, LPRECT pRectClip)
{
    ASSERT_VALID(pWnd);
    ASSERT_VALID(pDC);
    CUIXBaseControlBar* pParentBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pWnd->GetParent());
    if (pParentBar == NULL)
        return FALSE;
    CUIXDialogBar* pDialogBar = DYNAMIC_DOWNCAST(CUIXDialogBar, pParentBar);
    if (pDialogBar != NULL && pDialogBar->visualManagerStyle)
        return FALSE;

    CRgn rgnClip;
    if (pRectClip != NULL) {
        rgnClip.CreateRectRgnIndirect(pRectClip);
        pDC->SelectClipRgn(&rgnClip);
    }
    CPoint ptOrigin(0, 0);
    pWnd->MapWindowPoints(pParentBar, &ptOrigin, 1);
    CPoint ptOldOrigin = pDC->OffsetWindowOrg(ptOrigin.x, ptOrigin.y);

    CRect rectParent;
    pParentBar->GetClientRect(rectParent);
    OnFillBarBackground(pDC, pParentBar, rectParent, rectParent, FALSE);

    pDC->SetWindowOrg(ptOldOrigin);
    pDC->SelectClipRgn(NULL);
    return TRUE;
}

void CUIXVisualManager::OnDrawBarBorder(CDC* pDC, CUIXBaseControlBar* pBar, CRect& rect)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pBar);
    DWORD dwStyle = pBar->GetBarStyle();
    if (pBar->IsFloating() || (dwStyle & CBRS_BORDER_ANY) == 0)
        return;

    COLORREF clrBkOld = pDC->GetBkColor();
    COLORREF clrLight, clrDark;
    GetBarColors(pBar, clrLight, clrDark);
    if (pBar->IsAeroMode())
        clrLight = clrDark = RGB(0, 0, 0);

    int x = rect.left, y = rect.top, w = rect.Width(), h = rect.Height();
    if (dwStyle & CBRS_BORDER_LEFT)
        pDC->FillSolidRect(x, y, 1, h - 1, clrLight);
    if (dwStyle & CBRS_BORDER_TOP)
        pDC->FillSolidRect(x, y, w - 1, 1, clrLight);
    if (dwStyle & CBRS_BORDER_RIGHT)
        pDC->FillSolidRect(x + w - 1, y, 1, h, clrDark);
    if (dwStyle & CBRS_BORDER_BOTTOM)
        pDC->FillSolidRect(x, y + h - 1, w - 1, 1, clrDark);

    // A bar that cannot float is fixed in its frame: a double line marks its top edge.
    if (!pBar->CanFloat()) {
        pDC->FillSolidRect(x, y, w, 1, clrDark);
        pDC->FillSolidRect(x, y + 1, w, 1, clrLight);
    }

    if (dwStyle & CBRS_BORDER_LEFT)
        rect.left++;
    if (dwStyle & CBRS_BORDER_TOP)
        rect.top++;
    if (dwStyle & CBRS_BORDER_RIGHT)
        rect.right--;
    if (dwStyle & CBRS_BORDER_BOTTOM)
        rect.bottom--;
    pDC->SetBkColor(clrBkOld);
}

void CUIXVisualManager::OnDrawMenuBorder(CDC* pDC, CUIXPopupMenu* /*pMenu*/, CRect rect)
{
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarLight, g_uixGlobalData.colorBarDarkShadow);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarShadow);
}

void CUIXVisualManager::OnDrawMenuShadow(CDC* pDC, const CRect& rectClient, const CRect& /*rectExclude*/,
                                         int nDepth, int nMinBrightness, int nMaxBrightness,
                                         CBitmap* pBmpSaveBottom, CBitmap* pBmpSaveRight, BOOL bRTL)
{
    CUIXDrawManager dm(*pDC);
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
        rect.left = (rect.left + rect.right) / 2 - nLines;
        rect.right = rect.left + nLineWidth;
        for (int i = 0; i < nLines; i++) {
            pDC->Draw3dRect(rect, clrLight, clrDark);
            if (!flatLook)
                pDC->SetPixel(rect.left, rect.bottom - 1, clrLight);
            rect.OffsetRect(nLineStep, 0);
        }
    } else {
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

    if (drawingOnGlass) {
        CUIXDrawManager dm(*pDC);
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
    CRect rectLine(rect.left, rect.bottom - 2, rect.right, rect.bottom);
    pDC->Draw3dRect(rectLine, g_uixGlobalData.colorButtonShadow, g_uixGlobalData.colorButtonHighlight);
    return g_uixGlobalData.colorButtonText;
}

COLORREF CUIXVisualManager::OnFillBarCaption(CDC* pDC, CUIXDockingControlBar* /*pBar*/, BOOL bActive,
                                             CRect rectCaption)
{
    CBrush brush(bActive ? g_uixGlobalData.colorActiveCaption : g_uixGlobalData.colorInactiveCaption);
    pDC->FillRect(rectCaption, &brush);
    return bActive ? g_uixGlobalData.colorCaptionText : g_uixGlobalData.colorInactiveCaptionText;
}

void CUIXVisualManager::OnDrawBarCaptionText(CDC* pDC, CUIXDockingControlBar* /*pBar*/, BOOL /*bActive*/,
                                             const CString& strTitle, CRect rectCaption)
{
    pDC->DrawText(strTitle, rectCaption, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

BOOL CUIXVisualManager::IsBarCaptionActiveLook()
{
    return TRUE;
}

void CUIXVisualManager::OnDrawCaptionButton(CDC* pDC, CUIXCaptionButton* pButton, BOOL bActive, BOOL bHorz,
                                            BOOL bMaximized, BOOL bDisabled, int nImageID)
{
    ASSERT_VALID(pDC);
    ASSERT(pButton != NULL);
    CRect rect = pButton->GetRect();
    int nGlyph = nImageID == -1 ? pButton->GetIconID(bHorz, bMaximized) : nImageID;
    BOOL bPressed = pButton->pushed && (pButton->highlighted || pButton->dropped);

    CRect rectGlyph = rect;
    if (bPressed)
        rectGlyph.OffsetRect(1, 1);

    int nKind;
    if (bDisabled)
        nKind = UIX_GLYPH_GRAY;
    else if (pButton->color == (COLORREF)-1)
        nKind = bActive ? UIX_GLYPH_WHITE : UIX_GLYPH_BLACK;
    else
        nKind = CUIXMenuGlyphs::ChooseColorKind(pButton->color, FALSE);
    CUIXMenuGlyphs::DrawCentered(pDC, nGlyph, rectGlyph, nKind);

    if (bDisabled)
        return;
    if (bPressed) {
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarDarkShadow, g_uixGlobalData.colorBarLight);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarDarkShadow, g_uixGlobalData.colorBarHighlight);
    } else if (!flatLook) {
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarLight, g_uixGlobalData.colorBarDarkShadow);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarShadow);
    } else if (pButton->pushed || pButton->highlighted || pButton->dropped) {
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarShadow);
    }
}

void CUIXVisualManager::OnDrawDockingBarScrollButton(CDC* pDC, CUIXCaptionButton* pButton)
{
    OnDrawCaptionButton(pDC, pButton, FALSE, FALSE, FALSE, FALSE, -1);
}

int CUIXVisualManager::GetDockingBarCaptionExtraHeight() const
{
    return 0;
}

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
