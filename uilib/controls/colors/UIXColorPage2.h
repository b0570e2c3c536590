// The colour dialog's "Custom" page: a hue/saturation spectrum, a luminance bar and six number fields (hue,
// saturation, luminance, red, green, blue; 0..255). Every change becomes the dialog's new colour and is mirrored
// in the other controls of the page and on the "Standard" page; while the page rewrites its own fields the
// edits' change notifications are ignored.
//   CUIXColorPage2
#pragma once
#include "UIXColorPickerCtrl.h"
#include "UIXPropertyPage.h"

class CUIXColorDialog;

class CUIXColorPage2 : public CUIXPropertyPage
{
    DECLARE_DYNAMIC(CUIXColorPage2)
public:
    CUIXColorPage2();

    // The page shows the colour; before the page's window exists only the values are kept.
    void Setup(BYTE red, BYTE green, BYTE blue);

    CUIXColorDialog* dialog;
    CUIXColorPickerCtrl luminanceBar;
    CUIXColorPickerCtrl spectrum;
    int red;
    int blue;
    int green;
    int luminance;
    int hue;
    int saturation;
    BOOL initialised;
    BOOL inUpdate;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;

    // A 0..1 value as a field: x 255 rounded, 255 at most.
    static int ToField(double dblValue);
    // All three edits hold text and the fields read well.
    BOOL ReadEdits(const UINT* pIds);
    void SetHLSFields(double dblHue, double dblLuminance, double dblSaturation);
    void SetRGBFields(COLORREF clr);
    void SetBothHLS(double dblHue, double dblLuminance, double dblSaturation);
    void PassOn(COLORREF clr);

    afx_msg void OnRGBChanged();
    afx_msg void OnHLSChanged();
    afx_msg void OnLuminance();
    afx_msg void OnSpectrum();
    afx_msg void OnDoubleClicked();
    DECLARE_MESSAGE_MAP()
};
