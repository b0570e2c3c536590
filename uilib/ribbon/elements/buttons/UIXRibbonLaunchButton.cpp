// The launch button: size, drawing, key tip and click on behalf of its panel.
#include "UIXRibbonLaunchButton.h"

#include "UIXRibbonPanel.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNCREATE(CUIXRibbonLaunchButton, CUIXRibbonButton)

CUIXRibbonLaunchButton::CUIXRibbonLaunchButton() : ownerPanel(NULL)
{
}

CUIXRibbonLaunchButton::~CUIXRibbonLaunchButton() = default;

void CUIXRibbonLaunchButton::FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData)
{
    CUIXRibbonButton::FillAccData(pOwner, pData);
    // The flag is added to the state the base has just filled in, so this must follow the base
    // call.
    pData->state |= STATE_SYSTEM_HASPOPUP;
}

CSize CUIXRibbonLaunchButton::GetRegularSize(CDC* pDC)
{
    // A zero size keeps a button with an owner panel out of ordinary element layout; without one
    // the plain button's size applies.
    return ownerPanel != NULL ? CSize(0, 0) : CUIXRibbonButton::GetRegularSize(pDC);
}

CUIXRibbonPanel* CUIXRibbonLaunchButton::GetParentPanel() const
{
    return ownerPanel != NULL ? ownerPanel : CUIXRibbonButton::GetParentPanel();
}

void CUIXRibbonLaunchButton::OnDraw(CDC* pDC)
{
    if (rect.IsRectEmpty())
        return;
    if (ownerPanel == NULL) {
        CUIXRibbonButton::OnDraw(pDC);
        return;
    }
    CUIXVisualManager::GetInstance()->OnDrawRibbonLaunchButton(pDC, this, ownerPanel);
}

CUIXBaseRibbonElement* CUIXRibbonLaunchButton::CreateCustomCopy()
{
    // The copy is a plain CUIXRibbonButton without an ownerPanel, so it is sized, drawn and
    // clicked as any ribbon button.
    CUIXRibbonButton* pCopy = new CUIXRibbonButton;
    pCopy->CopyFrom(*this);
    if (pCopy->text.IsEmpty())
        pCopy->SetText(GetToolTipText());
    return pCopy;
}

CRect CUIXRibbonLaunchButton::GetKeyTipRect(CDC* pDC, BOOL bIsMenu)
{
    if (ownerPanel == NULL)
        return CUIXRibbonButton::GetKeyTipRect(pDC, bIsMenu);
    const CSize size = GetKeyTipSize(pDC);
    if (size == CSize(0, 0) || rect.IsRectEmpty())
        return CRect(0, 0, 0, 0);
    // With the panel's right edge at 300, the button's bottom at 90 and a tip of 20 x 16, the tip
    // covers 280 to 300 across and 90 to 106 down.
    return CRect(ownerPanel->rect.right - size.cx, rect.bottom, ownerPanel->rect.right, rect.bottom + size.cy);
}

void CUIXRibbonLaunchButton::OnClick(CPoint point)
{
    // In a popup the bar handles the click.
    if (parentMenuBar != NULL) {
        CUIXRibbonButton::OnClick(point);
        return;
    }
    // On the bar the command is sent from here and the base class's click handling is not run.
    NotifyCommand(FALSE);
}
