// The back-arrow button of a property sheet's glass wizard look: the wizard's Back button, subclassed, drawn as
// one image of the sheet's four-state arrow strip (disabled, normal, hot or focused, pressed).
//   CUIXPropSheetBtn
#pragma once
#include "UIXButton.h"

class CUIXPropSheetBtn : public CUIXButton
{
    DECLARE_DYNAMIC(CUIXPropSheetBtn)
public:
    CUIXPropSheetBtn() {}
    virtual ~CUIXPropSheetBtn() {}

    // The strip image for the button's state.
    int GetImageIndex() const;

protected:
    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()
};
