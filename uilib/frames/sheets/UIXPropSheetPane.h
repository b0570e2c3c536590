// The Outlook-bar pane of a property sheet: one large button per page; a click activates that page.
//   CUIXPropSheetPane
#pragma once
#include "UIXOutlookBarPane.h"

class CUIXPropertySheet;

class CUIXPropSheetPane : public CUIXOutlookBarPane
{
    DECLARE_DYNAMIC(CUIXPropSheetPane)
public:
    CUIXPropSheetPane() : sheet(NULL) {}

    BOOL HandleButtonClick(CUIXToolbarButton* pButton) override;
    BOOL OnCustomDrawButton(CDC* pDC, CUIXOutlookButton* pButton, CUIXToolBarImages* pImages, int nImage,
                            CRect rectImage) override;
    // Scrolls button by button until the button is in view.
    void EnsureButtonVisible(int iButton);

    CUIXPropertySheet* sheet;
};
