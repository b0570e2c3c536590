// The tab window's strip buttons.
#include "UIXTabButton.h"

#include "UIXTabWnd.h"
#include "UIXVisualManager.h"

BEGIN_MESSAGE_MAP(CUIXTabButton, CUIXButton)
    ON_WM_ENABLE()
END_MESSAGE_MAP()

// A scroll command enables and disables buttons: they repaint with the next painting cycle, not each at once.
void CUIXTabButton::OnEnable(BOOL bEnable)
{
    if (!bEnable) {
        pushed = pressStarted = hot = FALSE;
        ReleaseMouse();
    }
    Invalidate();
    CButton::OnEnable(bEnable);
}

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
