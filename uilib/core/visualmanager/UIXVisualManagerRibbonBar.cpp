// UIXVisualManagerRibbonBar.cpp - the base look of the ribbon's structure that reads no ribbon class: label
// separators, the default panel button's image, quick access toolbar offsets, button groups, the application
// menu's areas, labels, context colours, tab text, the backstage areas, panel separators, the status bar and the
// layout values. What reads the ribbon lives in uilib/ribbon/bar/UIXVisualManagerRibbonBar.cpp.
#include "UIXVisualManager.h"

#include "UIXGlobalUtils.h"
#include "UIXScopedBrush.h"
#include "UIXScopedFont.h"
#include "UIXVisualManagerShared.h"

#include <algorithm>
#include <vssym32.h>

namespace {

const UINT kCenteredFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
// Glow around caption and tab texts on glass.
const int kGlassGlowSize = 10;

// The colours of the seven context categories: full colours, and pure ones at 256 colours or in high contrast.
const COLORREF kContextColors[7] = {RGB(255, 160, 160), RGB(239, 189, 55),  RGB(253, 229, 27), RGB(113, 190, 89),
                                    RGB(128, 181, 196), RGB(114, 163, 224), RGB(214, 178, 209)};
const COLORREF kContextColorsPlain[7] = {RGB(255, 0, 0), RGB(255, 128, 0), RGB(255, 255, 0), RGB(0, 255, 0),
                                         RGB(0, 0, 255), RGB(0, 0, 128),   RGB(255, 0, 255)};

} // namespace

COLORREF CUIXVisualManager::OnDrawRibbonLabelSeparator(CDC* pDC, CUIXRibbonLabel* /*pLabel*/, int x1, int y, int x2,
                                                       BOOL /*bOnGlass*/)
{
    ASSERT_VALID(pDC);
    uixvm::DrawSolidLine(pDC, CPoint(x1, y), CPoint(x2, y), g_uixGlobalData.colorBarShadow);
    return g_uixGlobalData.isHighContrastBlack ? g_uixGlobalData.colorButtonText : (COLORREF)-1;
}

void CUIXVisualManager::OnDrawRibbonDefaultPanelButtonImage(CDC* pDC, CUIXRibbonButton* /*pButton*/,
                                                            CRect rectImage, BOOL /*bHighlighted*/,
                                                            BOOL /*bDisabled*/)
{
    ASSERT_VALID(pDC);
    // A square box at the right of the rectangle with an embossed down arrow.
    rectImage.left = rectImage.right + rectImage.top - rectImage.bottom;
    rectImage.DeflateRect(1, 1);
    pDC->FillRect(rectImage, &g_uixGlobalData.brushBarFace);
    pDC->Draw3dRect(rectImage, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
    uixvm::DrawEmbossedGlyph(pDC, uixvm::glyphDownArrow, rectImage, 0, 1, UIX_GLYPH_BLACK);
}

int CUIXVisualManager::GetRibbonQATExtraOffset()
{
    return 0;
}

int CUIXVisualManager::GetRibbonQATCaptionOffset()
{
    return 0;
}

COLORREF CUIXVisualManager::OnDrawRibbonButtonsGroup(CDC* /*pDC*/, CUIXRibbonButtonsGroup* /*pGroup*/,
                                                     CRect /*rectGroup*/, BOOL /*bIsHighlighted*/,
                                                     BOOL /*bIsPressed*/, BOOL /*bIsDisabled*/)
{
    return (COLORREF)-1;
}

void CUIXVisualManager::OnDrawRibbonRecentFilesFrame(CDC* pDC, CUIXRibbonMainPanel* /*pPanel*/, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
    rect.InflateRect(1, 1);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarHighlight);
}

void CUIXVisualManager::OnFillRibbonRecentFilesArea(CDC* pDC, CUIXRibbonMainPanel* /*pPanel*/, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
}

void CUIXVisualManager::OnFillRibbonMainPanelBottomBar(CDC* pDC, CUIXRibbonMainPanel* /*pPanel*/, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    const CRect rectLine(rect.left, rect.top, rect.left + 2, rect.bottom);
    pDC->Draw3dRect(rectLine, g_uixGlobalData.colorButtonShadow, g_uixGlobalData.colorButtonHighlight);
}

void CUIXVisualManager::OnDrawRibbonLabel(CDC* /*pDC*/, CUIXRibbonLabel* /*pLabel*/, CRect /*rect*/,
                                          BOOL /*bIsHighlighted*/, BOOL /*bIsDisabled*/, BOOL /*bOnGlass*/)
{
}

COLORREF CUIXVisualManager::GetRibbonContextCategoryColor(int nColor)
{
    if (nColor < 1 || nColor > 7)
        return (COLORREF)-1;
    return uixvm::IsFullColor() ? kContextColors[nColor - 1] : kContextColorsPlain[nColor - 1];
}

void CUIXVisualManager::OnDrawRibbonTabText(CDC* pDC, CUIXRibbonTab* /*pTab*/, const CString* pText, CRect rect,
                                            BOOL bOnGlass, BOOL bIsActive)
{
    ASSERT_VALID(pDC);
    ASSERT(pText != NULL);
    CString strText = *pText;
    if (IsRibbonTextUpperCase())
        strText.MakeUpper();
    if (!bOnGlass) {
        pDC->DrawText(strText, rect, kCenteredFormat);
        return;
    }
    // Before Windows 7 an active tab's text on glass is white and has no glow.
    if (g_uixGlobalData.isWin7OrLater || !bIsActive)
        OnDrawTextOnGlass(pDC, strText, rect, kCenteredFormat, kGlassGlowSize, (COLORREF)-1);
    else
        OnDrawTextOnGlass(pDC, strText, rect, kCenteredFormat, 0, RGB(255, 255, 255));
}

void CUIXVisualManager::OnFillBackstageCommandsArea(CDC* pDC, CWnd* /*pWnd*/, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
}

void CUIXVisualManager::OnFillBackstagePageArea(CDC* pDC, CWnd* /*pWnd*/, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
}

int CUIXVisualManager::GetRibbonPanelMenuBorderSize(const CUIXRibbonPanelMenu* /*pMenu*/)
{
    return popupMenuBorderSize;
}

int CUIXVisualManager::GetRibbonTabsIndent()
{
    return 3;
}

int CUIXVisualManager::GetRibbonPanelExtraMargin()
{
    return 0;
}

BOOL CUIXVisualManager::IsRibbonPanelSeparatorDrawn()
{
    return FALSE;
}

void CUIXVisualManager::OnDrawRibbonPanelSeparator(CDC* /*pDC*/, int /*x*/, int /*yTop*/, int /*yBottom*/,
                                                   int /*nValue*/)
{
}

BOOL CUIXVisualManager::IsWhiteBackstageBackground()
{
    return TRUE;
}

void CUIXVisualManager::SetRibbonStyleValue(int nValue)
{
    ribbonStyleValue = nValue;
}

void CUIXVisualManager::OnDrawRibbonStatusBarBackground(CDC* /*pDC*/, CUIXRibbonStatusBar* /*pBar*/, CRect /*rect*/,
                                                        BOOL /*bIsExtended*/, BOOL /*bOnGlass*/, BOOL /*bIsActive*/)
{
}
