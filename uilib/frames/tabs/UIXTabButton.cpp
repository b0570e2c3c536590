// The tab window's strip buttons.
#include "UIXTabButton.h"

#include "UIXTabWnd.h"
#include "UIXVisualManager.h"

void CUIXTabButton::OnFillBackground(CDC* pDC, const CRect& rect)
{
    CUIXTabWnd* pTabWnd = DYNAMIC_DOWNCAST(CUIXTabWnd, GetParent());
    CUIXVisualManager::GetInstance()->OnFillTabButton(pDC, rect, this, pTabWnd);
    if (pTabWnd != NULL)
        stdImageState = pTabWnd->GetButtonGlyphKind(this);
}

void CUIXTabButton::OnDrawBorder(CDC* pDC, CRect& rect, UINT nState)
{
    CUIXVisualManager::GetInstance()->OnDrawTabButtonBorder(pDC, rect, this, nState,
                                                            DYNAMIC_DOWNCAST(CUIXTabWnd, GetParent()));
}
