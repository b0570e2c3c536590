// The ribbon label: margins, the wrapped measurement of a multi-line label, and drawing.
#include "UIXRibbonLabel.h"

#include "UIXGlobalData.h"
#include "UIXRibbonCategory.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNCREATE(CUIXRibbonLabel, CUIXRibbonButton)

CUIXRibbonLabel::CUIXRibbonLabel() : galleryGroupCaption(FALSE)
{
}

CUIXRibbonLabel::CUIXRibbonLabel(LPCTSTR lpszText, BOOL bIsMultiLine) : galleryGroupCaption(FALSE)
{
    // SetText gets an empty string in place of NULL. The multi-line choice is stored in
    // alwaysLarge, which IsMultiLine reads back.
    SetText(lpszText != NULL ? lpszText : _T(""));
    alwaysLarge = bIsMultiLine;
}

CUIXRibbonLabel::~CUIXRibbonLabel() = default;

// Starts from the base element's record rather than the button's, then clears the state and
// default action because a label cannot be pressed.
void CUIXRibbonLabel::FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData)
{
    CUIXBaseRibbonElement::FillAccData(pOwner, pData);
    pData->role = ROLE_SYSTEM_STATICTEXT;
    pData->state = 0;
    pData->defaultAction.Empty();
}

// Measures the text and adds the margin on both sides. Outside menus the margin is 2 by 4, so text
// of 60 by 13 gives 64 by 21 plus padding.cy. OnDraw uses the margin and text size left behind
// here.
CSize CUIXRibbonLabel::GetCompactSize(CDC* pDC)
{
    SetMargin(IsMenuStyle() ? CSize(3, 3) : CSize(2, 4));
    OnCalcTextSize(pDC);
    return CSize(textSizeOneLine.cx + 2 * margin.cx, textSizeOneLine.cy + 2 * margin.cy + padding.cy);
}

void CUIXRibbonLabel::CopyFrom(const CUIXBaseRibbonElement& src)
{
    CUIXBaseRibbonElement::CopyFrom(src);
    if (const CUIXRibbonLabel* pSrc = DYNAMIC_DOWNCAST(CUIXRibbonLabel, (CObject*)&src))
        galleryGroupCaption = pSrc->galleryGroupCaption;
}

void CUIXRibbonLabel::OnCalcTextSize(CDC* pDC)
{
    if (IsMenuStyle() || !IsMultiLine()) {
        // Menu style is measured in the bold font that OnDraw uses, or the text could outgrow its
        // row.
        CFont* pOldFont = IsMenuStyle() ? pDC->SelectObject(&g_uixGlobalData.fontBold) : NULL;
        CUIXRibbonButton::OnCalcTextSize(pDC);
        if (pOldFont != NULL)
            pDC->SelectObject(pOldFont);
        return;
    }
    // Without a category there is no height to wrap into: the size stays what it was.
    if (parentCategory == NULL)
        return;
    const CSize sizeImage = parentCategory->GetImageSize(TRUE);
    if (sizeImage == CSize(0, 0))
        return;
    const int cyLimit = 2 * sizeImage.cy;
    CRect rectText;
    // Tries widths in steps of 10 until the wrapped text is at most two large images high and no
    // taller than wide. With images 32 high the limit is 64: 50 by 52 is refused, 70 by 52
    // accepted. If no width fits, the measurement at the widest one stands.
    for (int cx = 10; cx <= kMaxWrapWidth; cx += 10) {
        // DrawText writes its measurement into the rectangle, so each pass starts from a fresh
        // one.
        rectText.SetRect(0, 0, cx, 10000);
        pDC->DrawText(text, rectText, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        if (rectText.Height() <= cyLimit && rectText.Height() <= rectText.Width())
            break;
    }
    textSizeOneLine = rectText.Size();
}

void CUIXRibbonLabel::OnDraw(CDC* pDC)
{
    if (rect.IsRectEmpty())
        return;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    CRect rectText = rect;
    rectText.DeflateRect(margin.cx, 0);
    CFont* pOldFont = NULL;
    const COLORREF clrOld = pDC->GetTextColor();
    if (IsMenuStyle()) {
        rectText.bottom -= 2;
        const COLORREF clrText = pManager->OnDrawMenuLabel(pDC, rect);
        // The value -1 means the visual manager has no colour of its own, and the current one
        // stays.
        if (clrText != (COLORREF)-1)
            pDC->SetTextColor(clrText);
        pOldFont = pDC->SelectObject(&g_uixGlobalData.fontBold);
    } else {
        pManager->OnDrawRibbonLabel(pDC, this, rect, highlighted, disabled, CUIXVisualManager::drawingOnGlass);
    }
    UINT uiFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (IsMultiLine() && !IsMenuStyle()) {
        uiFormat = DT_WORDBREAK | DT_NOPREFIX;
        // DT_VCENTER works only on a single line, so wrapped text is centred by hand: 40 high in a
        // rectangle of 66, it is inset by 13 above and below. Text taller than the rectangle gets
        // no inset.
        rectText.DeflateRect(0, std::max(0, (int)(rectText.Height() - textSizeOneLine.cy) / 2));
    }
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    DoDrawText(pDC, text, rectText, uiFormat);
    pDC->SetBkMode(nOldMode);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    pDC->SetTextColor(clrOld);
}
