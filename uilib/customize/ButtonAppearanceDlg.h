// The modal dialog in which the user decides how one toolbar or menu button looks while toolbars are being
// customized: image, text or both, which image and which text. This first cut takes the button and works out
// the look the dialog starts with; OK gives the button that look. The dialog's controls come later: until then
// its modal run fails, and callers treat that as Cancel.
//   CButtonAppearanceDlg
#pragma once
#include <afxwin.h>

class CUIXToolbarButton;
class CUIXToolBarImages;

class CButtonAppearanceDlg : public CDialog
{
public:
    // The button is edited in place on OK; images of the user strip from iStartImage on are offered.
    CButtonAppearanceDlg(CUIXToolbarButton* pButton, CUIXToolBarImages* pUserImages, CWnd* pParent = NULL,
                         int iStartImage = 0, BOOL bMenuMode = FALSE);

    // Gives the button the chosen image, text and look.
    void ApplyToButton();

    CString ButtonText;
    CUIXToolbarButton* Button;
    CUIXToolBarImages* UserImages;
    int StartImage;
    int SelectedImage;
    BOOL ImageShown;
    BOOL TextShown;
    BOOL MenuMode;
    BOOL UserImageMode;

protected:
    virtual void OnOK() override;
};
