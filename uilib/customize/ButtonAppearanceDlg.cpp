// The button appearance dialog: its starting look, its controls and what OK gives the button.
#include "ButtonAppearanceDlg.h"

#include "UIXCommandManager.h"
#include "UIXLocalResource.h"
#include "UIXToolBar.h"
#include "UIXToolBarImages.h"
#include "UIXToolbarButton.h"
#include "UIXUserToolsManager.h"
#include "uilib_res.h"

BEGIN_MESSAGE_MAP(CButtonAppearanceDlg, CDialog)
    ON_BN_CLICKED(IDC_UIX_APPEARANCE_IMAGE_ONLY, &CButtonAppearanceDlg::OnImageOnly)
    ON_BN_CLICKED(IDC_UIX_APPEARANCE_TEXT_ONLY, &CButtonAppearanceDlg::OnTextOnly)
    ON_BN_CLICKED(IDC_UIX_APPEARANCE_IMAGE_AND_TEXT, &CButtonAppearanceDlg::OnImageAndText)
    ON_BN_CLICKED(IDC_UIX_APPEARANCE_USER_IMAGE, &CButtonAppearanceDlg::OnUserImage)
    ON_BN_CLICKED(IDC_UIX_APPEARANCE_DEFAULT_IMAGE, &CButtonAppearanceDlg::OnDefaultImage)
END_MESSAGE_MAP()

CButtonAppearanceDlg::CButtonAppearanceDlg(CUIXToolbarButton* pButton, CUIXToolBarImages* pUserImages, CWnd* pParent,
                                           int iStartImage, BOOL bMenuMode)
    : CDialog(IDD_UIX_BUTTON_APPEARANCE, pParent), Button(pButton), UserImages(pUserImages), StartImage(iStartImage),
      MenuMode(bMenuMode), UserTool(NULL)
{
    CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    UserTool = pTools != NULL ? pTools->FindTool(pButton->CommandId) : NULL;
    if (pButton->IsUserImage)
        UserImageMode = TRUE;
    else if (UserTool != NULL)
        UserImageMode = FALSE;
    else
        UserImageMode = GetDefaultImage() < 0;
    SelectedImage = pButton->IsUserImage ? pButton->UserImageIndex : pButton->ImageIndex;
    ImageShown = pButton->ShowImage;
    if (bMenuMode &&
        CUIXCommandManager::GetInstance()->NoMenuImageCommands.Find(pButton->CommandId) != NULL)
        ImageShown = FALSE;
    TextShown = bMenuMode || pButton->TextBelow || pButton->ShowText;
    ButtonText = pButton->Text;
}

int CButtonAppearanceDlg::GetDefaultImage() const
{
    int iImage = -1;
    return CUIXToolBar::DefaultImages.Lookup(Button->CommandId, iImage) && iImage >= 0 ? iImage : -1;
}

void CButtonAppearanceDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UIX_APPEARANCE_DEFAULT_IMAGE, DefaultImageRadio);
    DDX_Control(pDX, IDC_UIX_APPEARANCE_USER_IMAGE, UserImageRadio);
    DDX_Control(pDX, IDC_UIX_APPEARANCE_DEFAULT_FRAME, DefaultImageFrame);
    DDX_Control(pDX, IDC_UIX_APPEARANCE_TEXT, TextEdit);
    DDX_Control(pDX, IDC_UIX_APPEARANCE_NEW_IMAGE, NewButton);
    DDX_Control(pDX, IDC_UIX_APPEARANCE_EDIT_IMAGE, EditButton);
    DDX_Text(pDX, IDC_UIX_APPEARANCE_TEXT, ButtonText);
    DDX_Text(pDX, IDC_UIX_APPEARANCE_DESCRIPTION, Description);
}

BOOL CButtonAppearanceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != NULL && (pMainWnd->GetExStyle() & WS_EX_LAYOUTRTL))
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    if (UserImages == NULL) {
        GetDlgItem(IDC_UIX_APPEARANCE_IMAGES)->EnableWindow(FALSE);
        UserImageRadio.EnableWindow(FALSE);
        if (SelectedImage < 0) {
            GetDlgItem(IDC_UIX_APPEARANCE_IMAGE_ONLY)->EnableWindow(FALSE);
            GetDlgItem(IDC_UIX_APPEARANCE_IMAGE_AND_TEXT)->EnableWindow(FALSE);
        }
    }
    if (UserImageMode && !Button->Locked)
        UserImageRadio.SetCheck(BST_CHECKED);
    else
        DefaultImageRadio.SetCheck(BST_CHECKED);
    if (ImageShown) {
        CheckDlgButton(TextShown ? IDC_UIX_APPEARANCE_IMAGE_AND_TEXT : IDC_UIX_APPEARANCE_IMAGE_ONLY, BST_CHECKED);
    } else {
        CheckDlgButton(IDC_UIX_APPEARANCE_TEXT_ONLY, BST_CHECKED);
        TextShown = TRUE;
        GetDlgItem(IDC_UIX_APPEARANCE_IMAGES)->EnableWindow(FALSE);
    }
    const int iTab = ButtonText.Find(_T('\t'));
    if (iTab >= 0) {
        AcceleratorSuffix = ButtonText.Mid(iTab + 1);
        ButtonText = ButtonText.Left(iTab);
    }
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->GetMessageString(Button->CommandId, Description);
    if (MenuMode || Button->TextBelow)
        GetDlgItem(IDC_UIX_APPEARANCE_IMAGE_ONLY)->EnableWindow(FALSE);
    UpdateControlStates();
    UpdateData(FALSE);
    return TRUE;
}

void CButtonAppearanceDlg::UpdateControlStates()
{
    const BOOL bLocked = Button->Locked;
    const BOOL bStrip = UserImages != NULL;
    const BOOL bWritable = bStrip && !UserImages->IsReadOnly();
    TextEdit.EnableWindow(TextShown && !(MenuMode && UserTool != NULL));
    GetDlgItem(IDC_UIX_APPEARANCE_IMAGES)->EnableWindow(ImageShown && bStrip && UserImageMode && !bLocked);
    NewButton.EnableWindow(ImageShown && bWritable && UserImageMode && !bLocked);
    EditButton.EnableWindow(ImageShown && bWritable && SelectedImage >= 0 && UserImageMode && !bLocked);
    UserImageRadio.EnableWindow(ImageShown && bStrip && !bLocked);
    DefaultImageRadio.EnableWindow(UserTool != NULL || (ImageShown && GetDefaultImage() >= 0 && !bLocked));
    CRect rectFrame;
    DefaultImageFrame.GetWindowRect(rectFrame);
    ScreenToClient(rectFrame);
    InvalidateRect(rectFrame);
}

void CButtonAppearanceDlg::OnImageOnly()
{
    ImageShown = TRUE;
    TextShown = FALSE;
    UpdateControlStates();
}

void CButtonAppearanceDlg::OnTextOnly()
{
    ImageShown = FALSE;
    TextShown = TRUE;
    UpdateControlStates();
}

void CButtonAppearanceDlg::OnImageAndText()
{
    ImageShown = TRUE;
    TextShown = TRUE;
    UpdateControlStates();
}

void CButtonAppearanceDlg::OnUserImage()
{
    SelectedImage = -1;
    UserImageMode = TRUE;
    DefaultImageRadio.SetCheck(BST_UNCHECKED);
    UpdateControlStates();
}

void CButtonAppearanceDlg::OnDefaultImage()
{
    SelectedImage = Button->IsUserImage ? Button->UserImageIndex : Button->ImageIndex;
    UserImageMode = FALSE;
    UserImageRadio.SetCheck(BST_UNCHECKED);
    UpdateControlStates();
}

void CButtonAppearanceDlg::ShowRefusal(UINT uiMessageId)
{
    CString strMessage;
    {
        CUIXLocalResource resourceScope;
        strMessage.LoadString(uiMessageId);
    }
    MessageBox(strMessage, AfxGetAppName(), MB_OK);
}

void CButtonAppearanceDlg::ApplyToButton()
{
    int iImage = SelectedImage;
    if (!UserImageMode)
        iImage = UserTool != NULL ? 0 : GetDefaultImage();
    if (!Button->TextBelow)
        Button->ShowText = TextShown;
    if (MenuMode)
        CUIXCommandManager::GetInstance()->EnableMenuItemImage(Button->CommandId, ImageShown, iImage);
    else
        Button->ShowImage = ImageShown;
    Button->IsUserImage = UserImageMode;
    Button->SetImage(iImage);
    Button->Text = ButtonText;
    if (!AcceleratorSuffix.IsEmpty())
        Button->Text += _T('\t') + AcceleratorSuffix;
}

void CButtonAppearanceDlg::OnOK()
{
    UpdateData(TRUE);
    const int iImage = UserImageMode ? SelectedImage : UserTool != NULL ? 0 : GetDefaultImage();
    if (ImageShown && iImage < 0) {
        ShowRefusal(IDS_UIX_SELECT_IMAGE);
        GetDlgItem(IDC_UIX_APPEARANCE_IMAGES)->SetFocus();
        return;
    }
    if (TextShown && ButtonText.IsEmpty()) {
        ShowRefusal(IDS_UIX_ENTER_TEXT);
        TextEdit.SetFocus();
        return;
    }
    ApplyToButton();
    CDialog::OnOK();
}
