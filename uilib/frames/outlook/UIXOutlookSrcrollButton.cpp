/*
 * Hands its face and border to the current visual manager, together with the hot and pushed state
 * that the button base class keeps.
 */
#include "UIXOutlookSrcrollButton.h"

#include "UIXGlobalData.h"
#include "UIXVisualManager.h"

void CUIXOutlookSrcrollButton::OnFillBackground(CDC* pDC, const CRect& rect)
{
    COLORREF clrText = g_uixGlobalData.colorBarText;
    CUIXVisualManager::GetInstance()->OnFillOutlookScrollButton(pDC, rect, hot, pushed, clrText);
}

void CUIXOutlookSrcrollButton::OnDrawBorder(CDC* pDC, CRect& rect, UINT /*nState*/)
{
    CUIXVisualManager::GetInstance()->OnDrawOutlookScrollButtonBorder(pDC, rect, hot, pushed);
}
