// The button appearance dialog's starting look and what OK gives the button.
#include "ButtonAppearanceDlg.h"

#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXUserToolsManager.h"

namespace {

const UINT kTemplateId = 16132;

} // namespace

CButtonAppearanceDlg::CButtonAppearanceDlg(CUIXToolbarButton* pButton, CUIXToolBarImages* pUserImages, CWnd* pParent,
                                           int iStartImage, BOOL bMenuMode)
    : CDialog(kTemplateId, pParent), Button(pButton), UserImages(pUserImages), StartImage(iStartImage),
      MenuMode(bMenuMode)
{
    CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    const BOOL bUserTool = pTools != NULL && pTools->FindTool(pButton->CommandId) != NULL;
    int iDefault = -1;
    if (pButton->IsUserImage)
        UserImageMode = TRUE;
    else if (bUserTool)
        UserImageMode = FALSE;
    else
        UserImageMode = !CUIXToolBar::DefaultImages.Lookup(pButton->CommandId, iDefault) || iDefault < 0;
    SelectedImage = pButton->IsUserImage ? pButton->UserImageIndex : pButton->ImageIndex;
    ImageShown = pButton->ShowImage;
    TextShown = bMenuMode || pButton->TextBelow || pButton->ShowText;
    ButtonText = pButton->Text;
}

void CButtonAppearanceDlg::ApplyToButton()
{
    Button->ShowImage = ImageShown;
    Button->ShowText = TextShown;
    Button->Text = ButtonText;
    if (SelectedImage >= 0 || !UserImageMode) {
        Button->IsUserImage = UserImageMode;
        Button->SetImage(SelectedImage);
    }
}

void CButtonAppearanceDlg::OnOK()
{
    ApplyToButton();
    CDialog::OnOK();
}
