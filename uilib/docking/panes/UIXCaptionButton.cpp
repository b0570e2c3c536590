// The caption button's size, glyph and drawing.
#include "UIXCaptionButton.h"

#include "UIXMenuGlyphs.h"
#include "UIXVisualManager.h"

// With hit code 0 no case in GetIconID matches, so such a button has no glyph until a real hit
// code is set.
CUIXCaptionButton::CUIXCaptionButton() : CUIXCaptionButton(0, FALSE)
{
}

CUIXCaptionButton::CUIXCaptionButton(UINT nHit, BOOL bLeftAlign)
    : pushed(FALSE), focused(FALSE), hidden(FALSE), enabled(TRUE), dropped(FALSE), color((COLORREF)-1),
      hitCode(nHit), leftAlign(bLeftAlign), origin(0, 0)
{
}

CSize CUIXCaptionButton::GetSize()
{
    // Each margin counts twice: a 9 by 9 glyph gives 9 + 2 * 3 = 15 across and 9 + 2 * 4 = 17
    // down, before the look's border.
    CSize size = CUIXMenuGlyphs::GetGlyphSize() + CSize(2 * horzMargin, 2 * vertMargin);
    return size + CUIXVisualManager::GetInstance()->GetCaptionButtonExtraBorder();
}

CRect CUIXCaptionButton::GetRect() const
{
    // The size is asked for on each call, so a change of look shows here at once.
    return CRect(origin, hidden ? CSize(0, 0) : GetSize());
}

void CUIXCaptionButton::OnDraw(CDC* pDC, BOOL bActive, BOOL /*bHorz*/, BOOL bMaximized, BOOL bDisabled)
{
    if (hidden)
        return;
    CUIXVisualManager::GetInstance()->OnDrawCaptionButton(pDC, this, bActive, FALSE, bMaximized,
                                                          bDisabled || !enabled, -1);
}

int CUIXCaptionButton::GetIconID(BOOL bHorz, BOOL bMaximized) const
{
    // UIX_HTMENU (8) and UIX_HTAUTOHIDE (9) have the values of HTMINBUTTON and HTMAXBUTTON, so a
    // pane's menu and pin buttons take the first two cases: the menu button, neither horizontal
    // nor maximized, gets 7.
    switch (hitCode) {
    case HTMINBUTTON:
        if (bHorz)
            return bMaximized ? 9 : 1;
        return bMaximized ? 13 : 7;
    case HTMAXBUTTON:
        return bMaximized ? 15 : 16;
    case UIX_HTCLOSE:
    case HTCLOSE:
        return 5;
    case UIX_HTTASKBACK:
        return 27;
    case UIX_HTTASKFORWARD:
        return 28;
    case UIX_HTTASKMENU:
        return 13;
    case UIX_HTMAXBUTTON:
        return 6;
    case UIX_HTMINBUTTON:
        return 4;
    }
    return -1;
}

BOOL CUIXCaptionButton::GetCustomToolTip(CString& /*strTipText*/) const
{
    return FALSE;
}
