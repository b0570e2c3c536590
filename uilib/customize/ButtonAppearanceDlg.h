// The modal dialog in which the user decides how one toolbar or menu button looks while toolbars are being
// customized: image, text or both, the command's default image or a user-defined one, and the text. OK gives the
// button that look; Cancel leaves it as it was. This first cut has the look and text controls, the image mode
// radios and the OK checks; the grid of user-defined images and the image editor come with the commands page.
//   CButtonAppearanceDlg
#pragma once
#include <afxwin.h>

class CUIXToolbarButton;
class CUIXToolBarImages;
class CUIXUserTool;

class CButtonAppearanceDlg : public CDialog
{
public:
    // The button is edited in place on OK; images of the user strip from iStartImage on are offered.
    CButtonAppearanceDlg(CUIXToolbarButton* pButton, CUIXToolBarImages* pUserImages, CWnd* pParent = NULL,
                         int iStartImage = 0, BOOL bMenuMode = FALSE);

    // Gives the button the chosen image, text and look.
    void ApplyToButton();
    // Enables the controls the chosen look and image mode allow.
    void UpdateControlStates();

    CButton DefaultImageRadio;
    CButton UserImageRadio;
    CStatic DefaultImageFrame;
    CEdit TextEdit;
    CButton NewButton;
    CButton EditButton;
    CString ButtonText;
    CString Description;
    CUIXToolbarButton* Button;
    CUIXToolBarImages* UserImages;
    int StartImage;
    // The image OK gives the button; -1 none.
    int SelectedImage;
    BOOL ImageShown;
    BOOL TextShown;
    BOOL MenuMode;
    BOOL UserImageMode;
    // What follows the first tab of the button's text (its shortcut): kept apart while the text is edited.
    CString AcceleratorSuffix;
    CUIXUserTool* UserTool;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    // Tells the user why OK cannot close the dialog.
    virtual void ShowRefusal(UINT uiMessageId);

    afx_msg void OnImageOnly();
    afx_msg void OnTextOnly();
    afx_msg void OnImageAndText();
    afx_msg void OnUserImage();
    afx_msg void OnDefaultImage();
    DECLARE_MESSAGE_MAP()

private:
    // The command's image in the toolbars' default image map, -1 when it has none.
    int GetDefaultImage() const;
};
