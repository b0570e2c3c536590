// UIXVisualManagerRibbonBar.cpp - the base look of the ribbon's structure that reads the ribbon classes: the
// application button, categories and their tabs and scroll buttons, panels and their captions, launch and
// default panel buttons, the caption with its buttons, context captions and key tips.
#include "UIXVisualManager.h"

#include "UIXBaseRibbonElement.h"
#include "UIXDrawManager.h"
#include "UIXGlobalUtils.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCaptionButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonCategoryScroll.h"
#include "UIXRibbonContextCaption.h"
#include "UIXRibbonLaunchButton.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonTab.h"
#include "UIXScopedBrush.h"
#include "UIXScopedFont.h"
#include "UIXVisualManagerShared.h"

#include <algorithm>
#include <cmath>
#include <vssym32.h>

namespace {

// Text formats of the ribbon caption (DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS, and that
// right-aligned in right-to-left reading), of tab texts and panel captions (centred as well) and of key tips.
const UINT kCaptionFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
const UINT kCaptionFormatRTL = kCaptionFormat | DT_RIGHT | DT_RTLREADING;
const UINT kCenteredFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
const UINT kKeyTipFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
// Glow around caption and tab texts on glass.
const int kGlassGlowSize = 10;
// The caption icon's gap to the text.
const int kCaptionIconGap = 4;
// The top of a category tab lies this far below the tab row's top.
const int kTabTopOffset = 3;
// The category page's shadow: two pixels deep, from full brightness to 75 %.
const int kCategoryShadowDepth = 2;
const int kCategoryShadowMin = 100;
const int kCategoryShadowMax = 75;
// The application button is lighter by this factor when hot, darker when pressed.
const double kAppButtonShade = 0.1;
// Colours of the TOOLTIP theme read for key tips (TMT_TEXTCOLOR, TMT_BORDERCOLOR and the disabled text colour
// property, which Wine lacks).
const int kThemeTextColor = 3803;
const int kThemeBorderColor = 3804;
const int kThemeDisabledTextColor = 3818;

CUIXRibbonBar* RibbonBarOf(const CUIXBaseRibbonElement* pElement)
{
    if (pElement == NULL)
        return NULL;
    if (pElement->ribbonBar != NULL)
        return pElement->ribbonBar;
    return pElement->parentCategory != NULL ? pElement->parentCategory->GetParentRibbonBar() : NULL;
}

// The eight corners of a category tab, rounded at the top, open at the bottom.
void GetTabOutline(const CRect& rect, POINT points[8])
{
    const POINT outline[8] = {{rect.left, rect.bottom},          {rect.left + 1, rect.bottom - 1},
                              {rect.left + 1, rect.top + 2},     {rect.left + 3, rect.top},
                              {rect.right - 3, rect.top},        {rect.right - 1, rect.top + 2},
                              {rect.right - 1, rect.bottom - 1}, {rect.right, rect.bottom}};
    memcpy(points, outline, sizeof(outline));
}

// The separator a squeezed tab row draws at a tab's right edge: bar face darkened by half the squeeze (to 10 %
// at most).
void DrawTabSqueezeSeparator(CDC* pDC, const CRect& rectTab, int nSqueeze)
{
    const int nPercent = nSqueeze / 2 > 90 ? 10 : 100 - nSqueeze / 2;
    const COLORREF clr = CUIXDrawManager::ScaleColor(g_uixGlobalData.colorBarFace, nPercent);
    uixvm::DrawSolidLine(pDC, CPoint(rectTab.right - 1, rectTab.top), CPoint(rectTab.right - 1, rectTab.bottom), clr);
}

// The window icon of the ribbon's frame at the left of its caption; answers the icon's right edge.
int DrawCaptionIcon(CDC* pDC, CUIXRibbonBar* pBar, CWnd* pFrame, const CRect& rectCaption, HTHEME hWindowTheme)
{
    BOOL bDestroy = FALSE;
    HICON hIcon = g_uixGlobalUtils.GetWindowIcon(pFrame, bDestroy);
    const CSize size(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
    const int x = rectCaption.left + pBar->captionIconOffset / 2 + 2;
    const int y = rectCaption.top + std::max(0, (rectCaption.Height() - (int)size.cy) / 2);
    if (hIcon != NULL) {
        if (pBar->captionOnGlass)
            g_uixGlobalData.DrawIconOnGlass(hWindowTheme, pDC, hIcon, CRect(CPoint(x, y), size));
        else
            ::DrawIconEx(pDC->GetSafeHdc(), x, y, hIcon, size.cx, size.cy, 0, NULL, DI_NORMAL);
        if (bDestroy)
            ::DestroyIcon(hIcon);
    }
    return x + size.cx;
}


// The contrast of two colours as the accessibility guidelines measure it, from 1 (none) to 21 (black on white).
double Luminance(COLORREF clr)
{
    const auto channel = [](BYTE value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(clr)) + 0.7152 * channel(GetGValue(clr)) + 0.0722 * channel(GetBValue(clr));
}

double ContrastRatio(COLORREF clrA, COLORREF clrB)
{
    const double a = Luminance(clrA) + 0.05;
    const double b = Luminance(clrB) + 0.05;
    return a > b ? a / b : b / a;
}

// The text colour when it reads on the background at the given contrast, else black or white, whichever reads
// better there.
COLORREF ReadableOn(COLORREF clrText, COLORREF clrBack, double dMinContrast)
{
    if (ContrastRatio(clrText, clrBack) >= dMinContrast)
        return clrText;
    return ContrastRatio(RGB(0, 0, 0), clrBack) >= ContrastRatio(RGB(255, 255, 255), clrBack) ? RGB(0, 0, 0)
                                                                                              : RGB(255, 255, 255);
}

// A key tip's letters stay readable on its face: 4.5 to 1 for an element that can run, 3 to 1 for a disabled one,
// whose letters are drawn dimmed.
const double kKeyTipContrast = 4.5;
const double kDisabledKeyTipContrast = 3.0;

} // namespace

void CUIXVisualManager::OnDrawRibbonMainPanelButton(CDC* pDC, CUIXRibbonButton* pButton)
{
    OnFillRibbonButton(pDC, pButton);
    OnDrawRibbonButtonBorder(pDC, pButton);
}

void CUIXVisualManager::OnDrawRibbonApplicationButton(CDC* pDC, CUIXRibbonMainButton* pButton)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pButton);
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    const BOOL bHot = pButton->IsHighlighted() || pButton->IsFocused();
    const BOOL bDown = pButton->IsPressed() || pButton->IsDroppedDown();
    COLORREF clrFill = bDown && !uixvm::IsHighContrast() ? d.colorBarLight : d.colorBarFace;
    const COLORREF clrBorder = bHot ? d.colorBarDarkShadow : d.colorBarShadow;

    CUIXRibbonBar* pBar = RibbonBarOf(pButton);
    const BOOL bRectangle = pBar != NULL && pBar->Is2010Look();
    CRect rect = pButton->GetRect();
    if (!bRectangle)
        rect.DeflateRect(2, 2);

    if (uixvm::IsFullColor() && !d.isWin9x) {
        if (ribbonStyleValue != -1) {
            clrFill = (COLORREF)ribbonStyleValue;
            if (bHot)
                clrFill = CUIXDrawManager::LightenColor(clrFill, kAppButtonShade);
            else if (bDown)
                clrFill = CUIXDrawManager::DarkenColor(clrFill, kAppButtonShade);
        }
        CUIXDrawManager dm(*pDC);
        if (bRectangle)
            dm.FillAndFrameRect(rect, clrFill, clrBorder);
        else
            dm.FillAndFrameEllipse(rect, clrFill, clrBorder);
        return;
    }
    CUIXScopedBrush brush(*pDC, clrFill);
    CUIXScopedPen pen(*pDC, clrBorder);
    if (bRectangle)
        pDC->Rectangle(rect);
    else
        pDC->Ellipse(rect);
}

void CUIXVisualManager::OnDrawRibbonCategory(CDC* pDC, CUIXRibbonCategory* pCategory, CRect rectCategory)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pCategory);
    CRect rect = rectCategory;
    rect.right -= 2;
    rect.bottom -= 2;
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);

    // The outline leaves the top edge open under the active tab.
    const CRect rectTab = pCategory->GetTab().GetRect();
    const POINT outline[6] = {{rectTab.right - 2, rect.top},     {rect.right - 1, rect.top},
                              {rect.right - 1, rect.bottom - 1}, {rect.left, rect.bottom - 1},
                              {rect.left, rect.top},             {rectTab.left + 1, rect.top}};
    {
        CUIXScopedPen pen(*pDC, g_uixGlobalData.colorBarShadow);
        pDC->Polyline(outline, 6);
    }
    CUIXDrawManager dm(*pDC);
    dm.DrawShadow(rect, kCategoryShadowDepth, kCategoryShadowMin, kCategoryShadowMax, NULL, NULL, shadowColor);
}

void CUIXVisualManager::OnDrawRibbonCategoryScroll(CDC* pDC, CUIXRibbonCategoryScroll* pScroll)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pScroll);
    CRect rect = pScroll->GetRect();
    rect.bottom--;
    pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
    if (pScroll->IsHighlighted()) {
        CUIXDrawManager dm(*pDC);
        dm.TintRect(rect);
    }
    // The arrows point the other way in a right-to-left application.
    const BOOL bLeft = g_uixGlobalData.isRightToLeft ? !pScroll->isLeft : pScroll->isLeft;
    CUIXMenuGlyphs::DrawCentered(pDC, bLeft ? uixvm::glyphLeftTriangle : uixvm::glyphRightTriangle, rect,
        UIX_GLYPH_BLACK);
    pDC->Draw3dRect(rect, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
}

COLORREF CUIXVisualManager::OnDrawRibbonCategoryTab(CDC* pDC, CUIXRibbonTab* pTab, BOOL bIsActive)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pTab);
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    CUIXRibbonBar* pBar = RibbonBarOf(pTab);
    const BOOL bMinimized = pBar != NULL && (pBar->hideFlags & CUIXRibbonBar::hideElements) != 0;
    const BOOL bShownActive = bIsActive && !(bMinimized && !pTab->IsDroppedDown());
    const BOOL bHot = (pTab->IsHighlighted() || (pTab->IsFocused() && bMinimized)) && !pTab->IsDroppedDown();

    const CRect rectTab = pTab->GetRect();
    if (pBar != NULL && pBar->tabSqueeze > 0)
        DrawTabSqueezeSeparator(pDC, rectTab, pBar->tabSqueeze);
    if (!bShownActive && !bHot)
        return d.colorBarText;

    CRect rect = rectTab;
    rect.top += kTabTopOffset;
    rect.right -= 2;
    POINT outline[8];
    GetTabOutline(rect, outline);

    if (bShownActive) {
        const int nSaved = pDC->SaveDC();
        CRgn rgn;
        if (!ribbonCategoryFlag && rgn.CreatePolygonRgn(outline, 8, WINDING))
            pDC->SelectClipRgn(&rgn, RGN_AND);
        CUIXRibbonCategory* pCategory = pTab->parentCategory;
        const COLORREF clr = pTab->IsFocused() ? d.colorBarHighlight
                           : GetRibbonContextCategoryColor(pCategory != NULL ? pCategory->GetTabColor() : 0);
        if (clr == (COLORREF)-1) {
            pDC->FillRect(rect, bHot ? &g_uixGlobalData.brushWindow : &g_uixGlobalData.brushBarFace);
        } else {
            CBrush brush(clr);
            pDC->FillRect(rect, &brush);
        }
        pDC->RestoreDC(nSaved);
    }

    CUIXScopedPen pen(*pDC, d.colorBarShadow);
    if (ribbonCategoryFlag) {
        const POINT square[4] = {{rect.left, rect.bottom},
                                 {rect.left, rect.top - 1},
                                 {rect.right, rect.top - 1},
                                 {rect.right, rect.bottom}};
        pDC->Polyline(square, 4);
    } else {
        pDC->Polyline(outline, 8);
    }
    return d.colorBarText;
}

COLORREF CUIXVisualManager::OnDrawRibbonPanel(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectPanel,
                                              CRect /*rectCaption*/)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pPanel);
    COLORREF clrText = g_uixGlobalData.colorBarText;
    if (pPanel->IsCollapsed() && pPanel->GetDefaultButton().IsFocused()) {
        pDC->FillRect(rectPanel, &g_uixGlobalData.brushHighlight);
        clrText = g_uixGlobalData.colorHighlightText;
    } else if (pPanel->highlighted && !uixvm::IsHighContrast()) {
        CUIXDrawManager dm(*pDC);
        dm.TintRect(rectPanel);
    }
    // An etched frame: the frame in the highlight colour with its shadow one pixel up and left.
    pDC->Draw3dRect(rectPanel, g_uixGlobalData.colorBarHighlight, g_uixGlobalData.colorBarHighlight);
    rectPanel.OffsetRect(-1, -1);
    pDC->Draw3dRect(rectPanel, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarShadow);
    return clrText;
}

namespace {

// The text of a panel's caption on the system's caption colour: the system's caption text, or black or white where
// that does not read on it (the classic scheme's inactive caption is light grey on grey).
COLORREF PanelCaptionTextColor(BOOL bHighlighted)
{
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    const COLORREF clrFill = bHighlighted ? d.colorActiveCaption : d.colorInactiveCaption;
    return CUIXDrawManager::GetReadableTextColor(bHighlighted ? d.colorCaptionText : d.colorInactiveCaptionText,
                                                 clrFill, clrFill);
}

} // namespace

void CUIXVisualManager::OnDrawRibbonPanelCaption(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectCaption)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pPanel);
    CRect rect = rectCaption;
    rect.DeflateRect(1, 1);
    rect.right -= 2;
    const COLORREF clrText =
        uixvm::IsHighContrast() ? g_uixGlobalData.colorBarText : OnFillRibbonPanelCaption(pDC, pPanel, rect);
    const CRect rectLaunch = pPanel->GetLaunchButton().GetRect();
    if (!rectLaunch.IsRectEmpty())
        rect.right = rectLaunch.left;
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    pDC->DrawText(pPanel->GetDisplayName(), rect, kCenteredFormat);
    pDC->SetTextColor(clrOld);
}

COLORREF CUIXVisualManager::OnFillRibbonPanelCaption(CDC* pDC, CUIXRibbonPanel* pPanel, CRect rectCaption)
{
    ASSERT_VALID(pDC);
    const BOOL bHighlighted = pPanel != NULL && pPanel->highlighted;
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    CBrush brush(bHighlighted ? d.colorActiveCaption : d.colorInactiveCaption);
    pDC->FillRect(rectCaption, &brush);
    return PanelCaptionTextColor(bHighlighted);
}

void CUIXVisualManager::OnDrawRibbonLaunchButton(CDC* pDC, CUIXRibbonLaunchButton* pButton,
                                                 CUIXRibbonPanel* pPanel)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pButton);
    const UIX_GLOBAL_DATA& d = g_uixGlobalData;
    OnFillRibbonButton(pDC, pButton);
    COLORREF clr = PanelCaptionTextColor(pPanel != NULL && pPanel->highlighted);
    if (uixvm::IsHighContrast())
        clr = d.colorBarText;
    int nKind = CUIXMenuGlyphs::ChooseColorKind(clr, FALSE);
    if (pButton->IsDisabled())
        nKind = UIX_GLYPH_GRAY;
    else if (pButton->IsHighlighted() && !uixvm::IsHighContrast())
        nKind = UIX_GLYPH_BLACK;
    CUIXMenuGlyphs::DrawCentered(pDC, uixvm::glyphCornerArrow, pButton->GetRect(), nKind);
    OnDrawRibbonButtonBorder(pDC, pButton);
}

void CUIXVisualManager::OnDrawRibbonDefaultPanelButton(CDC* pDC, CUIXRibbonButton* pButton)
{
    ASSERT_VALID(pButton);
    if (!pButton->intermediateMode && !pButton->IsMenuMode()) {
        OnDrawRibbonDefaultPanelButtonContent(pDC, pButton);
        return;
    }
    OnFillRibbonButton(pDC, pButton);
    OnDrawRibbonDefaultPanelButtonContent(pDC, pButton);
    OnDrawRibbonButtonBorder(pDC, pButton);
}

void CUIXVisualManager::OnDrawRibbonDefaultPanelButtonContent(CDC* pDC, CUIXRibbonButton* pButton)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pButton);
    const CRect rect = pButton->GetRect();
    const CSize sizeImage = pButton->GetImageSize(CUIXBaseRibbonElement::imageSmall);
    // The element draws its image at the top-left of the rectangle it is given: the image's own rectangle.
    const CPoint ptCentred(rect.left + (rect.Width() - sizeImage.cx) / 2,
                           rect.top + (rect.Height() - sizeImage.cy) / 2);
    if (pButton->IsMenuMode()) {
        const CRect rectImage(CPoint(rect.left + 3, ptCentred.y), sizeImage);
        if (sizeImage != CSize(0, 0))
            pButton->DrawImage(pDC, CUIXBaseRibbonElement::imageSmall, rectImage);
        CRect rectText(rectImage.right + 3, rect.top, rect.right, rect.bottom);
        pDC->DrawText(pButton->GetText(), rectText, DT_SINGLELINE | DT_VCENTER);
    } else if (pButton->intermediateMode) {
        pButton->DrawImage(pDC, CUIXBaseRibbonElement::imageSmall, CRect(ptCentred, sizeImage));
    } else {
        const CRect rectImage(CPoint(ptCentred.x, rect.top + 10), sizeImage);
        pButton->DrawImage(pDC, CUIXBaseRibbonElement::imageSmall, rectImage);
        const CRect rectText(rect.left, rectImage.bottom, rect.right, rect.bottom);
        pButton->DoDrawText(pDC, pButton->GetText(), rectText, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    }
}

void CUIXVisualManager::OnDrawRibbonCaption(CDC* pDC, CUIXRibbonBar* pBar, CRect rectCaption, CRect rectText)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pBar);
    CWnd* pFrame = pBar->GetParent();
    if (pFrame == NULL)
        return;
    const BOOL bRTL = (pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const BOOL bActive = IsWindowActive(pFrame);

    if ((pBar->hideFlags & CUIXRibbonBar::hideAll) != 0 || pBar->Is2010Look()) {
        const int xIconRight = DrawCaptionIcon(pDC, pBar, pFrame, rectCaption, GetThemeHandle(themeWindow));
        rectText.left = std::max((int)rectText.left, xIconRight + kCaptionIconGap);
    }

    CUIXScopedFont font(*pDC, GetRibbonFont());
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CString strTitle;
    pFrame->GetWindowText(strTitle);
    const UINT uiFormat = bRTL ? kCaptionFormatRTL : kCaptionFormat;
    const COLORREF clrText = GetRibbonLabelTextColor(bActive, TRUE);

    // The title is centred in the room left of the caption.
    const int nTextWidth = pDC->GetTextExtent(strTitle).cx;
    if (nTextWidth < rectText.Width())
        rectText.left += (rectText.Width() - nTextWidth) / 2;
    rectText.right = std::min((int)rectText.right, (int)rectText.left + nTextWidth);
    if (rectText.left < rectText.right) {
        if (pBar->captionOnGlass) {
            OnDrawTextOnGlass(pDC, strTitle, rectText, uiFormat, kGlassGlowSize, (COLORREF)-1);
        } else {
            const COLORREF clrOld = pDC->SetTextColor(clrText);
            pDC->DrawText(strTitle, rectText, uiFormat);
            pDC->SetTextColor(clrOld);
        }
    }
    pDC->SetBkMode(nOldMode);
}

void CUIXVisualManager::OnDrawRibbonCaptionButton(CDC* pDC, CUIXRibbonCaptionButton* pButton)
{
    ASSERT_VALID(pButton);
    const COLORREF clrFill = OnFillRibbonButton(pDC, pButton);
    int nGlyph;
    switch (pButton->GetID()) {
    case SC_CLOSE: nGlyph = uixvm::glyphClose; break;
    case SC_MINIMIZE: nGlyph = uixvm::glyphMinimize; break;
    case SC_MAXIMIZE: nGlyph = uixvm::glyphMaximize; break;
    case SC_RESTORE: nGlyph = uixvm::glyphRestore; break;
    default: return;
    }
    int nKind = UIX_GLYPH_BLACK;
    if (pButton->IsDisabled())
        nKind = UIX_GLYPH_GRAY;
    else if (clrFill != (COLORREF)-1 && GetRValue(clrFill) > 128 && GetGValue(clrFill) > 128 &&
             GetBValue(clrFill) > 128)
        nKind = UIX_GLYPH_WHITE;
    CUIXMenuGlyphs::DrawCentered(pDC, nGlyph, pButton->GetRect(), nKind);
    OnDrawRibbonButtonBorder(pDC, pButton);
}

COLORREF CUIXVisualManager::OnDrawRibbonContextCaption(CDC* pDC, CUIXRibbonContextCaption* pCaption)
{
    ASSERT_VALID(pDC);
    ASSERT_VALID(pCaption);
    const COLORREF clr = GetRibbonContextCategoryColor(pCaption->color);
    if (clr != (COLORREF)-1) {
        CRect rect = pCaption->GetRect();
        if (drawingOnGlass) {
            rect.DeflateRect(0, 1);
            CUIXDrawManager dm(*pDC);
            dm.FillAndFrameRect(rect, clr, (COLORREF)-1);
        } else {
            CBrush brush(clr);
            pDC->FillRect(rect, &brush);
        }
    }
    return g_uixGlobalData.colorBarText;
}

void CUIXVisualManager::OnDrawRibbonKeyTip(CDC* pDC, CUIXBaseRibbonElement* pElement, CRect rect, CString str)
{
    ASSERT_VALID(pDC);
    COLORREF clrText = ::GetSysColor(COLOR_INFOTEXT);
    COLORREF clrDisabled = g_uixGlobalData.colorButtonShadow;
    COLORREF clrBorder = ::GetSysColor(COLOR_INFOTEXT);

    HTHEME hTheme = GetThemeHandle(themeToolTip);
    if (hTheme != NULL && pfnDrawThemeBackground != NULL) {
        CRect rectBack = rect;
        rectBack.InflateRect(2, 2);
        DrawThemePart(themeToolTip, pDC, TTP_STANDARD, 0, rectBack);
        if (pfnGetThemeColor != NULL) {
            // A colour the theme does not define keeps the classic one.
            COLORREF clr;
            if (SUCCEEDED(pfnGetThemeColor(hTheme, TTP_STANDARD, 0, kThemeTextColor, &clr)))
                clrText = clr;
            if (SUCCEEDED(pfnGetThemeColor(hTheme, TTP_STANDARD, 0, kThemeDisabledTextColor, &clr)))
                clrDisabled = clr;
            if (SUCCEEDED(pfnGetThemeColor(hTheme, TTP_STANDARD, 0, kThemeBorderColor, &clr)))
                clrBorder = clr;
        }
    } else {
        ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_INFOBK));
    }
    // The face the theme drew may be lighter than its text colours say: the letters are measured against it.
    COLORREF clrBack = ::GetSysColor(COLOR_INFOBK);
    if (hTheme != NULL && pfnDrawThemeBackground != NULL) {
        const COLORREF clrFace = pDC->GetPixel(rect.CenterPoint());
        if (clrFace != CLR_INVALID)
            clrBack = clrFace;
    }

    str.MakeUpper();
    const BOOL bDisabled = pElement != NULL && pElement->IsDisabled();
    const COLORREF clrOld = pDC->SetTextColor(bDisabled ? ReadableOn(clrDisabled, clrBack, kDisabledKeyTipContrast)
                                                        : ReadableOn(clrText, clrBack, kKeyTipContrast));
    pDC->DrawText(str, rect, kKeyTipFormat);
    pDC->SetTextColor(clrOld);
    pDC->Draw3dRect(rect, clrBorder, clrBorder);
}

int CUIXVisualManager::GetRibbonPanelMargin(CUIXRibbonCategory* pCategory)
{
    CUIXRibbonMainPanel* pPanel = pCategory != NULL ? pCategory->GetMainPanel() : NULL;
    if (pPanel == NULL)
        return 2;
    if (pPanel->IsBackstageView())
        return 0;
    return pPanel->Is2010Look() ? 2 : 4;
}
