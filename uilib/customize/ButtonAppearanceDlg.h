// The modal dialog in which the user decides how one toolbar or menu button looks while toolbars are being
// customized: image, text or both, the command's default image or a user-defined one, and the text. OK gives the
// button that look; Cancel leaves it as it was. New and Edit draw user-defined images in the image editor; those
// stay in the strip even when the dialog is cancelled.
//   CButtonAppearanceDlg
#pragma once
#include "ButtonsList.h"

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
    virtual ~CButtonAppearanceDlg();

    // Gives the button the chosen image, text and look.
    void ApplyToButton();
    // Enables the controls the chosen look and image mode allow.
    void UpdateControlStates();
    // One cell per image of the user strip from the first listed image on.
    void FillImageList();

    CButton DefaultImageRadio;
    CButton UserImageRadio;
    CStatic DefaultImageFrame;
    CEdit TextEdit;
    CButton NewButton;
    CButtonsList ImageList;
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
    // The cells of the image list; owned.
    CObList ListButtons;
    // Where the default image is painted, in client coordinates.
    CRect DefaultImageRect;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    // Tells the user why OK cannot close the dialog.
    virtual void ShowRefusal(UINT uiMessageId);
    // Runs the image editor on the bitmap: through the customize sheet when one is open; TRUE on OK.
    virtual BOOL EditImage(CBitmap& bitmap, int nBitsPerPixel);

    afx_msg void OnPaint();
    afx_msg void OnNewImage();
    afx_msg void OnEditImage();
    afx_msg void OnImageListSelect();

    afx_msg void OnImageOnly();
    afx_msg void OnTextOnly();
    afx_msg void OnImageAndText();
    afx_msg void OnUserImage();
    afx_msg void OnDefaultImage();
    DECLARE_MESSAGE_MAP()

private:
    // The command's image in the toolbars' default image map, -1 when it has none.
    int GetDefaultImage() const;
    void DeleteListButtons();
};
