// The ribbon's application button.
#include "UIXRibbonMainButton.h"

#include "UIXDrawOnGlass.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXRibbonBackstageView.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonBarDC.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXVisualManager.h"

#include <oleacc.h>

IMPLEMENT_DYNCREATE(CUIXRibbonMainButton, CUIXRibbonButton)

namespace {
// The shadow under the 2010 label.
constexpr COLORREF kLabelShadowColor = RGB(100, 100, 100);
}

CUIXRibbonMainButton::CUIXRibbonMainButton() = default;

CUIXRibbonMainButton::~CUIXRibbonMainButton() = default;

//////////////////////////////////////////////////////////////////////////////
// Size and drawing

void CUIXRibbonMainButton::OnCalcTextSize(CDC* pDC)
{
    textSizeOneLine = CSize(0, 0);
    if (ribbonBar != NULL && ribbonBar->Is2010Look() && !label2010.IsEmpty()) {
        SIZE size = {0, 0};
        ::GetTextExtentPoint32(pDC->GetSafeHdc(), label2010, label2010.GetLength(), &size);
        textSizeOneLine = size;
    }
}

CSize CUIXRibbonMainButton::GetImageSize(int /*nKind*/) const
{
    if (textSizeOneLine.cx > 0)
        return textSizeOneLine;
    if (ribbonBar != NULL && ribbonBar->Is2010Look() && image2010.GetImageWell() != NULL)
        return image2010.GetImageSize();
    return classicImage.GetImageSize();
}

void CUIXRibbonMainButton::DrawImage(CDC* pDC, int /*nKind*/, CRect rectImage)
{
    const BOOL b2010 = ribbonBar != NULL && ribbonBar->Is2010Look();
    if (b2010 && !label2010.IsEmpty()) {
        CRect rectText(rect.left + 1, rectImage.top, rect.right - 1, rectImage.bottom);
        rectText.OffsetRect(0, 1);
        CRect rectShadow = rectText;
        rectShadow.OffsetRect(1, 1);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        // Drawing on glass stays on only while the caption and the frame's glass both reach the button.
        CUIXDrawOnGlass glass(CUIXVisualManager::drawingOnGlass && ribbonBar->captionOnGlass &&
                              ribbonBar->glassFrame);
        CString strLabel = label2010;
        if (CUIXVisualManager::GetInstance()->IsRibbonTextUpperCase())
            strLabel.MakeUpper();
        const UINT uFormat = DT_CENTER | DT_SINGLELINE | DT_VCENTER;
        const COLORREF clrOld = pDC->GetTextColor();
        if (g_uixGlobalData.isHighContrastBlack || g_uixGlobalData.isHighContrastWhite) {
            pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
            DoDrawText(pDC, strLabel, rectText, uFormat);
        } else {
            pDC->SetTextColor(kLabelShadowColor);
            DoDrawText(pDC, strLabel, rectShadow, uFormat);
            pDC->SetTextColor(RGB(255, 255, 255));
            DoDrawText(pDC, strLabel, rectText, uFormat);
        }
        pDC->SetTextColor(clrOld);
        pDC->SetBkMode(nOldMode);
        return;
    }

    const double dblScale = g_uixGlobalData.GetDisplayScale();
    if (!b2010) {
        RefreshDerivedImages(classicImage);
        const CSize size = classicImage.GetImageSize();
        int nAlign = 0;
        if (dblScale != 1.0)
            nAlign = size.cx >= 32 && size.cy >= 32 ? 1 : 3;
        // The look may move the centred image (the 2007 look lifts it by a pixel).
        rectImage.OffsetRect(CUIXVisualManager::GetInstance()->appButtonImageOffset);
        classicImage.DrawInRect(pDC, rectImage, 0, nAlign, nAlign);
        return;
    }

    CUIXToolBarImages& images = image2010.GetImageWell() != NULL ? image2010 : classicImage;
    RefreshDerivedImages(images);
    const CSize sizeImage = images.GetImageSize();
    const CSize sizeScaled((int)(sizeImage.cx * dblScale), (int)(sizeImage.cy * dblScale));
    CRect rectDraw(CPoint(rectImage.CenterPoint().x - sizeScaled.cx / 2, rectImage.CenterPoint().y - sizeScaled.cy / 2),
                   sizeScaled);

    // The drop mark right of the image, drawn a pixel lower in the glyph's colours and then white (grey when
    // the button is disabled); the image moves left by half the mark.
    const CSize sizeGlyph = CUIXMenuGlyphs::GetGlyphSize();
    CRect rectGlyph(CPoint(rectDraw.right - sizeGlyph.cx / 2 + 2, rectDraw.CenterPoint().y - sizeGlyph.cy / 2),
                    sizeGlyph);
    CRect rectGlyphShadow = rectGlyph;
    rectGlyphShadow.OffsetRect(0, 1);
    CUIXMenuGlyphs::DrawCentered(pDC, 0, rectGlyphShadow, UIX_GLYPH_BLACK);
    CUIXMenuGlyphs::DrawCentered(pDC, 0, rectGlyph, IsDisabled() ? UIX_GLYPH_GRAY : UIX_GLYPH_WHITE);
    rectDraw.OffsetRect(-sizeGlyph.cx / 2, 0);

    const int nHorz = sizeScaled.cx != sizeImage.cx ? 3 : 1;
    const int nVert = sizeScaled.cy != sizeImage.cy ? 3 : 1;
    images.DrawInRect(pDC, rectDraw, 0, nHorz, nVert);
}

//////////////////////////////////////////////////////////////////////////////
// The menu

BOOL CUIXRibbonMainButton::ShowMainMenu()
{
    CUIXRibbonBar* pBar = ribbonBar;
    if (pBar == NULL || pBar->IsBackstageViewActive())
        return FALSE;
    CUIXRibbonCategory* pMain = pBar->GetMainCategory();
    CUIXRibbonCategory* pBackstage = pBar->GetBackstageCategory();
    CUIXRibbonCategory* pCategory = NULL;
    if (pMain != NULL && pBackstage != NULL)
        pCategory = pBar->backstageSwitch ? pBackstage : pMain;
    else
        pCategory = pMain != NULL ? pMain : pBackstage;
    if (pCategory == NULL || pCategory->GetPanelCount() == 0)
        return FALSE;
    if (pCategory == pBackstage && pBar->backstageBlock)
        return FALSE;
    CUIXRibbonMainPanel* pPanel = DYNAMIC_DOWNCAST(CUIXRibbonMainPanel, pCategory->GetPanel(0));
    if (pPanel == NULL || pBar->GetSafeHwnd() == NULL)
        return FALSE;

    CUIXBaseRibbonElement::OnShowPopupMenu();
    CRect rectScreen = rect;
    pBar->ClientToScreen(rectScreen);
    const BOOL bRTL = (pBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const BOOL b2010 = pBar->Is2010Look();

    if (pPanel->IsBackstageView())
        pPanel->topMargin = 6;
    else
        pPanel->topMargin = b2010 ? pBar->GetTabsHeight() - 1 : rect.Height() / 2 - 2;
    pPanel->horzSpacing = CUIXVisualManager::GetInstance()->GetRibbonPanelMargin(pCategory);
    pPanel->mainButton = this;
    // Every command of the panel belongs to the category, also one put straight into the panel's elements:
    // its copies in the menu or the view reach the frame through it when they run their command.
    pPanel->SetParentCategory(pCategory);
    {
        CUIXRibbonBarDC dc(pBar);
        pPanel->RecalcWidths(dc, 32767);
    }

    if (pPanel->IsBackstageView()) {
        if (!pBar->OnBeforeShowBackstageView())
            return FALSE;
        // The view deletes itself with its window only once it was made: a window that failed on the way has
        // run its clean-up without deleting it, and it is deleted here once.
        CUIXRibbonBackstageView* pView = new CUIXRibbonBackstageView(pBar, pPanel);
        if (!pView->CreateBackstageWindow()) {
            delete pView;
            return FALSE;
        }
        pView->autoDestroy = TRUE;
        droppedDown = TRUE;
        return TRUE;
    }

    CUIXRibbonPanelMenu* pPopup = new CUIXRibbonPanelMenu(pPanel);
    pPopup->SetParentRibbonElement(this);
    const int x = bRTL ? rectScreen.right : rectScreen.left;
    const int y = b2010 ? rectScreen.bottom - pBar->GetTabsHeight() - 1 : rectScreen.CenterPoint().y;
    if (!pPopup->Create(pBar, x, y, NULL, FALSE, FALSE))
        return FALSE;
    SetDroppedDown(pPopup);
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Mouse, keys and accessibility

void CUIXRibbonMainButton::OnLButtonDown(CPoint point)
{
    if (ribbonBar == NULL || (ribbonBar->GetMainCategory() == NULL && ribbonBar->GetBackstageCategory() == NULL)) {
        CUIXRibbonButton::OnLButtonDown(point);
        return;
    }
    CUIXBaseRibbonElement::OnLButtonDown(point);
    if (!ShowMainMenu())
        CUIXRibbonButton::OnLButtonDown(point);
}

void CUIXRibbonMainButton::OnLButtonDblClk(CPoint /*point*/)
{
    if (ribbonBar == NULL || ribbonBar->Is2010Look() || ribbonBar->GetSafeHwnd() == NULL)
        return;
    if (CWnd* pFrame = ribbonBar->GetParent())
        pFrame->PostMessage(WM_SYSCOMMAND, SC_CLOSE);
}

BOOL CUIXRibbonMainButton::OnKeyTip(BOOL bIsMenuKey)
{
    // The top level's tips go, and a first key typed is forgotten.
    if (ribbonBar != NULL && ribbonBar->GetKeyTipLevel() == 0) {
        ribbonBar->RemoveAllKeyTips();
        ribbonBar->keyTipPrefix = 0;
    }
    if (ribbonBar == NULL || (ribbonBar->GetMainCategory() == NULL && ribbonBar->GetBackstageCategory() == NULL))
        return CUIXRibbonButton::OnKeyTip(bIsMenuKey);
    ShowMainMenu();
    // The menu opens with its first item selected.
    if (CUIXPopupMenu* pPopup = popupMenu)
        if (pPopup->GetSafeHwnd() != NULL)
            pPopup->SendMessage(WM_KEYDOWN, VK_HOME);
    return FALSE;
}

void CUIXRibbonMainButton::OnAccDefaultAction()
{
    ShowMainMenu();
}

void CUIXRibbonMainButton::FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData)
{
    CUIXRibbonButton::FillAccData(pOwner, pData);
    pData->name = text.IsEmpty() ? CString(_T("Application menu")) : text;
    pData->role = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
    pData->state = STATE_SYSTEM_HASPOPUP | STATE_SYSTEM_FOCUSABLE;
    if (highlighted || focused)
        pData->state |= STATE_SYSTEM_FOCUSED;
    pData->valid = TRUE;
}

HRESULT CUIXRibbonMainButton::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == NULL)
        return E_INVALIDARG;
    *ppdispParent = NULL;
    if (ribbonBar == NULL || ribbonBar->GetSafeHwnd() == NULL)
        return S_FALSE;
    *ppdispParent = ribbonBar->GetStdAccObject();
    return S_OK;
}

HRESULT CUIXRibbonMainButton::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (pvarEndUpAt != NULL)
        pvarEndUpAt->vt = VT_EMPTY;
    if (varStart.vt != VT_I4)
        return E_INVALIDARG;
    if (ribbonBar == NULL || ribbonBar->GetSafeHwnd() == NULL || pvarEndUpAt == NULL)
        return S_FALSE;
    // The button's one neighbour is the quick access toolbar beside it, when that is shown.
    if (varStart.lVal == CHILDID_SELF && (navDir == NAVDIR_RIGHT || navDir == NAVDIR_NEXT) &&
        !ribbonBar->quickAccessToolbar.rect.IsRectEmpty()) {
        pvarEndUpAt->vt = VT_DISPATCH;
        pvarEndUpAt->pdispVal = ribbonBar->quickAccessToolbar.GetIDispatch(TRUE);
        return S_OK;
    }
    return S_FALSE;
}
