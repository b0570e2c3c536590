// The small dialog-launcher button in the corner of a panel's caption: shown while it has a command, which a
// click runs at once. Outside a panel it works as a plain ribbon button.
//   CUIXRibbonLaunchButton
#pragma once
#include "UIXRibbonButton.h"

class CUIXRibbonPanel;

class CUIXRibbonLaunchButton : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonLaunchButton)
public:
    CUIXRibbonLaunchButton();
    virtual ~CUIXRibbonLaunchButton();

    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;
    // The panel sizes its launch button.
    virtual CSize GetRegularSize(CDC* pDC) override;
    virtual CUIXRibbonPanel* GetParentPanel() const override;
    virtual void OnDraw(CDC* pDC) override;
    // A plain ribbon button labelled with the tooltip when it has no label.
    virtual CUIXBaseRibbonElement* CreateCustomCopy() override;
    // Below the button, ending at the panel's right edge.
    virtual CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
    virtual void OnClick(CPoint point) override;

    CUIXRibbonPanel* ownerPanel; // the panel whose launch button this is; not owned
};
