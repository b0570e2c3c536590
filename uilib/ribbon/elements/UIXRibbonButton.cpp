/*
 * Measures and paints a ribbon button's small icon, with GetImageSize deciding for DrawImage
 * whether there is anything to paint.
 */
#include "UIXRibbonButton.h"

#include "UIXGlobalData.h"

IMPLEMENT_DYNCREATE(CUIXRibbonButton, CUIXBaseRibbonElement)

CUIXRibbonButton::CUIXRibbonButton() : CUIXRibbonButton(0, NULL)
{
}

CUIXRibbonButton::CUIXRibbonButton(UINT nID, LPCTSTR lpszText, HICON hSmallIcon)
    : smallIcon(hSmallIcon), menuRect(0, 0, 0, 0), splitHorizontal(FALSE), menuAreaHighlighted(FALSE),
      commandAreaHighlighted(FALSE)
{
    id = nID;
    // Stored directly, so text after a line feed stays in the label instead of becoming keys as in
    // SetText.
    text = lpszText != NULL ? lpszText : _T("");
    text.Trim();
}

CUIXRibbonButton::~CUIXRibbonButton() = default;

CSize CUIXRibbonButton::GetImageSize(int nKind) const
{
    if (nKind != imageSmall || smallIcon == NULL)
        return CSize(0, 0);
    return CSize(g_uixGlobalData.smallIconWidth, g_uixGlobalData.smallIconHeight);
}

void CUIXRibbonButton::DrawImage(CDC* pDC, int nKind, CRect rectImage)
{
    const CSize size = GetImageSize(nKind);
    if (size == CSize(0, 0))
        return;
    // Centres the icon: one 16 pixels wide in a rectangle from 0 to 22 starts at 11 - 8 = 3.
    const CPoint pt(rectImage.CenterPoint().x - size.cx / 2, rectImage.CenterPoint().y - size.cy / 2);
    ::DrawIconEx(pDC->GetSafeHdc(), pt.x, pt.y, smallIcon, size.cx, size.cy, 0, NULL, DI_NORMAL);
}
