// The colour dialog's "Standard" page: a hexagonal palette and a strip of greys. A colour chosen on either
// becomes the dialog's new colour and is shown on the other surface and on the "Custom" page.
//   CUIXColorPage1
#pragma once
#include "UIXColorPickerCtrl.h"
#include "UIXPropertyPage.h"

class CUIXColorDialog;

class CUIXColorPage1 : public CUIXPropertyPage
{
    DECLARE_DYNAMIC(CUIXColorPage1)
public:
    CUIXColorPage1();

    CUIXColorDialog* dialog;
    CUIXColorPickerCtrl hexagon;
    CUIXColorPickerCtrl grey;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;

    // The colour chosen on one surface goes to the dialog and to the other surface.
    void OnColorChosen(CUIXColorPickerCtrl& from, CUIXColorPickerCtrl& other);
    afx_msg void OnGrey();
    afx_msg void OnHexagon();
    afx_msg void OnDoubleClicked();
    DECLARE_MESSAGE_MAP()
};
