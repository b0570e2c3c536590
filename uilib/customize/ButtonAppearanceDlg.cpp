// The button appearance dialog: its starting look, its controls and what OK gives the button.
#include "ButtonAppearanceDlg.h"

#include "UIXCommandManager.h"
#include "UIXDrawManager.h"
#include "UIXImageEditDlg.h"
#include "UIXLocalResource.h"
#include "UIXToolBar.h"
#include "UIXToolBarImages.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarCustomize.h"
#include "UIXUserToolsManager.h"
#include "uilib_res.h"

#include <algorithm>

namespace {

const COLORREF kEditorBackground = RGB(192, 192, 192);

// Forces a strip's transparent colour (rebuilding its faded and disabled copies) for the scope's length, and puts
// the previous one back however the scope ends.
class CForcedTransparentColor
{
public:
    // When the strip already has the wanted colour, neither end of the scope touches it, which
    // spares rebuilding the copies twice.
    CForcedTransparentColor(CUIXToolBarImages& images, COLORREF color)
        : images(images), previous(images.GetTransparentColor()), changed(previous != color)
    {
        if (changed)
            Apply(color);
    }
    ~CForcedTransparentColor()
    {
        if (changed)
            Apply(previous);
    }

private:
    void Apply(COLORREF color)
    {
        images.SetTransparentColor(color);
        images.CreateDerivedImage(0);
        images.CreateDerivedImage(1);
    }
    // Held by reference: the strip must outlive the scope.
    CUIXToolBarImages& images;
    // Must stay declared before changed, whose initialiser reads it; members are initialised in
    // declaration order.
    const COLORREF previous;
    const BOOL changed;
};

// A new image of the strip's size filled with the colour (opaque): a 32-bpp DIB section, or a bitmap compatible
// with the window's screen DC.
BOOL CreateFilledImage(CBitmap& bitmap, CWnd* pWnd, CSize size, COLORREF color, BOOL b32Bits)
{
    if (b32Bits) {
        // The CBitmap takes ownership of the section and deletes it later. Attach answers FALSE
        // for a NULL handle, so a failed creation ends here too.
        if (!bitmap.Attach(CUIXDrawManager::CreateDibSection32(size)))
            return FALSE;
    } else {
        // The window's DC gives the bitmap the screen's colour format; a fresh memory DC would
        // give a monochrome one.
        CClientDC dcWindow(pWnd);
        if (!bitmap.CreateCompatibleBitmap(&dcWindow, size.cx, size.cy))
            return FALSE;
    }
    CDC dc;
    if (dc.CreateCompatibleDC(NULL)) {
        CBitmap* pOld = dc.SelectObject(&bitmap);
        if (pOld != NULL) {
            dc.FillSolidRect(CRect(CPoint(0, 0), size), color);
            // The bitmap has to leave the DC before others can select it or it can be deleted.
            dc.SelectObject(pOld);
        }
    }
    // GDI fills do not maintain the alpha byte, so it is set afterwards to make the image opaque.
    if (b32Bits)
        CUIXDrawManager::SetBitmapAlpha(CRect(CPoint(0, 0), size), bitmap, 255);
    return TRUE;
}

// After editing, a 32-bit image is opaque except where it shows the colour that stands for "no image".
void MakeBackgroundTransparent(CBitmap& bitmap, CSize size, COLORREF color)
{
    const CRect rect(CPoint(0, 0), size);
    // The order matters: making the whole image opaque comes first, because done second it would
    // undo the transparency of the background pixels.
    CUIXDrawManager::SetBitmapAlpha(rect, bitmap, 255);
    CUIXDrawManager::MakeColorTransparent(rect, bitmap, color);
}

} // namespace

BEGIN_MESSAGE_MAP(CButtonAppearanceDlg, CDialog)
    ON_BN_CLICKED(IDC_UIX_APPEARANCE_IMAGE_ONLY, &CButtonAppearanceDlg::OnImageOnly)
    ON_BN_CLICKED(IDC_UIX_APPEARANCE_TEXT_ONLY, &CButtonAppearanceDlg::OnTextOnly)
    ON_BN_CLICKED(IDC_UIX_APPEARANCE_IMAGE_AND_TEXT, &CButtonAppearanceDlg::OnImageAndText)
    ON_BN_CLICKED(IDC_UIX_APPEARANCE_USER_IMAGE, &CButtonAppearanceDlg::OnUserImage)
    ON_BN_CLICKED(IDC_UIX_APPEARANCE_DEFAULT_IMAGE, &CButtonAppearanceDlg::OnDefaultImage)
    ON_BN_CLICKED(IDC_UIX_APPEARANCE_NEW_IMAGE, &CButtonAppearanceDlg::OnNewImage)
    ON_BN_CLICKED(IDC_UIX_APPEARANCE_EDIT_IMAGE, &CButtonAppearanceDlg::OnEditImage)
    ON_BN_CLICKED(IDC_UIX_APPEARANCE_IMAGES, &CButtonAppearanceDlg::OnImageListSelect)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CButtonAppearanceDlg::CButtonAppearanceDlg(CUIXToolbarButton* pButton, CUIXToolBarImages* pUserImages, CWnd* pParent,
                                           int iStartImage, BOOL bMenuMode)
    : CDialog(IDD_UIX_BUTTON_APPEARANCE, pParent), Button(pButton), UserImages(pUserImages), StartImage(iStartImage),
      MenuMode(bMenuMode), UserTool(NULL), ListButtons(10), DefaultImageRect(0, 0, 0, 0)
{
    CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    UserTool = pTools != NULL ? pTools->FindTool(pButton->CommandId) : NULL;
    // A button with a user image starts in user mode, and a user tool starts with its own icon.
    // Any other command starts in user mode only if it has no default image to offer.
    if (pButton->IsUserImage)
        UserImageMode = TRUE;
    else if (UserTool != NULL)
        UserImageMode = FALSE;
    else
        UserImageMode = GetDefaultImage() < 0;
    SelectedImage = pButton->IsUserImage ? pButton->UserImageIndex : pButton->ImageIndex;
    ImageShown = pButton->ShowImage;
    // In a menu the command manager's list overrides the button's own flag: a command listed there
    // starts without its image.
    if (bMenuMode &&
        CUIXCommandManager::GetInstance()->NoMenuImageCommands.Find(pButton->CommandId) != NULL)
        ImageShown = FALSE;
    // Menu items and buttons with the text below always start with text, whatever ShowText says.
    TextShown = bMenuMode || pButton->TextBelow || pButton->ShowText;
    ButtonText = pButton->Text;
}

CButtonAppearanceDlg::~CButtonAppearanceDlg()
{
    DeleteListButtons();
}

// ListButtons owns the buttons shown in the image list; the control is merely given the same
// pointers.
void CButtonAppearanceDlg::DeleteListButtons()
{
    while (!ListButtons.IsEmpty())
        delete (CUIXToolbarButton*)ListButtons.RemoveHead();
}

void CButtonAppearanceDlg::FillImageList()
{
    // The control lets go of its buttons before they are deleted, so that it is not left with
    // dangling pointers.
    ImageList.ClearButtons();
    DeleteListButtons();
    // Images before StartImage are not offered: with a start of 3 and 10 images, the buttons show
    // 3 to 9. Without a strip the list stays empty.
    for (int i = StartImage; UserImages != NULL && i < UserImages->GetCount(); i++) {
        CUIXToolbarButton* pButton = new CUIXToolbarButton;
        pButton->SetImage(i);
        ImageList.AppendButton(pButton);
        ListButtons.AddTail(pButton);
    }
    if (ImageList.GetSafeHwnd() != NULL)
        ImageList.Invalidate();
}

int CButtonAppearanceDlg::GetDefaultImage() const
{
    int iImage = -1;
    // A command without an entry and one with a negative entry both give -1, so callers need just
    // one test.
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
    DDX_Control(pDX, IDC_UIX_APPEARANCE_IMAGES, ImageList);
    DDX_Control(pDX, IDC_UIX_APPEARANCE_EDIT_IMAGE, EditButton);
    DDX_Text(pDX, IDC_UIX_APPEARANCE_TEXT, ButtonText);
    DDX_Text(pDX, IDC_UIX_APPEARANCE_DESCRIPTION, Description);
}

BOOL CButtonAppearanceDlg::OnInitDialog()
{
    // The base call runs the first data exchange, which attaches the control members; they cannot
    // be used before it.
    CDialog::OnInitDialog();
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != NULL && (pMainWnd->GetExStyle() & WS_EX_LAYOUTRTL))
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    if (UserImages != NULL) {
        ImageList.AttachImages(UserImages);
        FillImageList();
        ImageList.SelectByImage(SelectedImage);
    } else {
        GetDlgItem(IDC_UIX_APPEARANCE_IMAGES)->EnableWindow(FALSE);
        UserImageRadio.EnableWindow(FALSE);
        // With no strip to choose from and no image on the button, the choices that include an
        // image make no sense.
        if (SelectedImage < 0) {
            GetDlgItem(IDC_UIX_APPEARANCE_IMAGE_ONLY)->EnableWindow(FALSE);
            GetDlgItem(IDC_UIX_APPEARANCE_IMAGE_AND_TEXT)->EnableWindow(FALSE);
        }
    }
    // A locked button keeps its image, so the default choice is marked even when UserImageMode is
    // set.
    if (UserImageMode && !Button->Locked)
        UserImageRadio.SetCheck(BST_CHECKED);
    else
        DefaultImageRadio.SetCheck(BST_CHECKED);
    if (ImageShown) {
        CheckDlgButton(TextShown ? IDC_UIX_APPEARANCE_IMAGE_AND_TEXT : IDC_UIX_APPEARANCE_IMAGE_ONLY, BST_CHECKED);
    } else {
        CheckDlgButton(IDC_UIX_APPEARANCE_TEXT_ONLY, BST_CHECKED);
        // With the image hidden the text must show, or the button would have nothing to display.
        TextShown = TRUE;
        GetDlgItem(IDC_UIX_APPEARANCE_IMAGES)->EnableWindow(FALSE);
    }
    // A menu text may carry its shortcut after a tab: "Copy\tCtrl+C" leaves "Copy" to edit and
    // keeps "Ctrl+C" aside, which ApplyToButton appends again.
    const int iTab = ButtonText.Find(_T('\t'));
    if (iTab >= 0) {
        AcceleratorSuffix = ButtonText.Mid(iTab + 1);
        ButtonText = ButtonText.Left(iTab);
    }
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->GetMessageString(Button->CommandId, Description);
    // In these two cases the text cannot be switched off, so showing the image alone is not
    // offered.
    if (MenuMode || Button->TextBelow)
        GetDlgItem(IDC_UIX_APPEARANCE_IMAGE_ONLY)->EnableWindow(FALSE);
    CRect rectFrame;
    DefaultImageFrame.GetClientRect(rectFrame);
    // The frame's client rectangle is moved into dialog coordinates, because OnPaint draws the
    // preview on the dialog itself.
    DefaultImageFrame.MapWindowPoints(this, rectFrame);
    const CSize sizeImage = CUIXToolBar::Images.GetImageSize();
    // The preview is at most 16 by 16: a 24 by 24 image is limited to 16 by 16, while a 12 by 12
    // one keeps its size. The L suffix matches the LONG members, as std::min needs both arguments
    // of one type.
    DefaultImageRect = CRect(rectFrame.TopLeft(), CSize(std::min(16L, sizeImage.cx), std::min(16L, sizeImage.cy)));
    UpdateControlStates();
    // The first exchange showed the text with its shortcut and no description; this one puts the
    // split text and the description into the controls.
    UpdateData(FALSE);
    return TRUE;
}

// Derives the controls' enabled state from ImageShown, TextShown, UserImageMode and SelectedImage,
// so each handler that changes the mode sets those fields first and then calls this.
void CButtonAppearanceDlg::UpdateControlStates()
{
    const BOOL bLocked = Button->Locked;
    const BOOL bStrip = UserImages != NULL;
    const BOOL bWritable = bStrip && !UserImages->IsReadOnly();
    // The text of a user tool cannot be edited from a menu, and the toolbar class can forbid text
    // editing altogether.
    TextEdit.EnableWindow(TextShown && !(MenuMode && UserTool != NULL) && !CUIXToolBar::IsTextEditingForbidden());
    GetDlgItem(IDC_UIX_APPEARANCE_IMAGES)->EnableWindow(ImageShown && bStrip && UserImageMode && !bLocked);
    NewButton.EnableWindow(ImageShown && bWritable && UserImageMode && !bLocked);
    EditButton.EnableWindow(ImageShown && bWritable && SelectedImage >= 0 && UserImageMode && !bLocked);
    UserImageRadio.EnableWindow(ImageShown && bStrip && !bLocked);
    // A user tool can return to its own icon at any time; other commands need a shown image, a
    // default one and an unlocked button.
    DefaultImageRadio.EnableWindow(UserTool != NULL || (ImageShown && GetDefaultImage() >= 0 && !bLocked));
    // The preview depends on ImageShown, so it is repainted with the controls.
    InvalidateRect(DefaultImageRect);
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
    // Switching to user images drops the selection: editing stays disabled, and OnOK refuses a
    // shown image, until one is picked from the list.
    SelectedImage = -1;
    UserImageMode = TRUE;
    DefaultImageRadio.SetCheck(BST_UNCHECKED);
    UpdateControlStates();
}

void CButtonAppearanceDlg::OnDefaultImage()
{
    // Restores the index the button came with. While UserImageMode is FALSE, OnOK and
    // ApplyToButton ignore it and take the tool's or the default image.
    SelectedImage = Button->IsUserImage ? Button->UserImageIndex : Button->ImageIndex;
    UserImageMode = FALSE;
    UserImageRadio.SetCheck(BST_UNCHECKED);
    UpdateControlStates();
}

void CButtonAppearanceDlg::OnImageListSelect()
{
    const CUIXToolbarButton* pSelected = ImageList.Selected;
    SelectedImage = pSelected == NULL ? -1 : pSelected->GetImageIndex();
    // Of the states UpdateControlStates sets, this is the one that depends on the selection, so
    // the others need no refresh.
    EditButton.EnableWindow(SelectedImage >= 0 && UserImages != NULL && !UserImages->IsReadOnly());
}

void CButtonAppearanceDlg::OnPaint()
{
    // Created before the early returns because it validates the update region; otherwise WM_PAINT
    // would keep coming back.
    CPaintDC dc(this);
    if (UserTool != NULL) {
        UserTool->DrawToolIcon(&dc, DefaultImageRect);
        return;
    }
    if (Button->Locked) {
        // A locked button draws its own image. Its flags are forced to image without text for this
        // one drawing and then put back, since this is the live button and not a copy.
        const BOOL bOldText = Button->ShowText;
        const BOOL bOldImage = Button->ShowImage;
        Button->ShowText = FALSE;
        Button->ShowImage = TRUE;
        Button->OnDraw(&dc, DefaultImageRect, NULL, TRUE, FALSE, FALSE, FALSE, FALSE);
        Button->ShowText = bOldText;
        Button->ShowImage = bOldImage;
        return;
    }
    const int iImage = GetDefaultImage();
    if (iImage < 0 || !ImageShown)
        return;
    UIX_IMAGE_DRAW_STATE state;
    if (!CUIXToolBar::Images.BeginDraw(state, DefaultImageRect.Width(), DefaultImageRect.Height()))
        return;
    CUIXToolBar::Images.DrawImage(&dc, DefaultImageRect.left, DefaultImageRect.top, iImage);
    CUIXToolBar::Images.EndDraw(state);
}

BOOL CButtonAppearanceDlg::EditImage(CBitmap& bitmap, int nBitsPerPixel)
{
    // While the customize sheet is open it does the editing; otherwise the library's editor dialog
    // does. Either way the caller's bitmap is the one edited, and TRUE means the result is to be
    // kept.
    if (g_pCustomizeSheet != NULL)
        return g_pCustomizeSheet->EditButtonBitmap(this, (HBITMAP)bitmap.GetSafeHandle(), nBitsPerPixel);
    CUIXImageEditDlg dlg(&bitmap, this, nBitsPerPixel);
    return dlg.DoModal() == IDOK;
}

void CButtonAppearanceDlg::OnNewImage()
{
    if (UserImages == NULL)
        return;
    CUIXLocalResource resourceScope;
    try {
        const CSize size = UserImages->GetImageSize();
        const BOOL b32Bits = UserImages->GetBitsPerPixel() == 32;
        const COLORREF colorFace = ::GetSysColor(COLOR_BTNFACE);
        CBitmap bitmap;
        if (!CreateFilledImage(bitmap, this, size, colorFace, b32Bits)) {
            if (!b32Bits)
                ShowRefusal(IDS_UIX_CANT_CREATE_IMAGE);
            return;
        }
        if (!EditImage(bitmap, UserImages->GetBitsPerPixel()))
            return;
        // The new image started out filled with the button face colour, so whatever the user left
        // in that colour becomes transparent.
        if (b32Bits)
            MakeBackgroundTransparent(bitmap, size, colorFace);
        const int iImage = UserImages->AddBitmap(bitmap);
        if (iImage < 0) {
            ShowRefusal(IDS_UIX_CANT_CREATE_IMAGE);
            return;
        }
        // The added image has no button until the list is rebuilt, so selecting it has to come
        // second.
        FillImageList();
        ImageList.SelectByImage(iImage);
    } catch (CException* pException) {
        // MFC exceptions are caught by pointer, and the handler has to release them.
        pException->Delete();
        ShowRefusal(IDS_UIX_INTERNAL_ERROR);
    }
}

void CButtonAppearanceDlg::OnEditImage()
{
    if (UserImages == NULL || SelectedImage < 0)
        return;
    CUIXLocalResource resourceScope;
    try {
        const CSize size = UserImages->GetImageSize();
        const BOOL b32Bits = UserImages->GetBitsPerPixel() == 32;
        CBitmap bitmap;
        if (!CreateFilledImage(bitmap, this, size, kEditorBackground, b32Bits))
            return;
        {
            // The image is drawn onto light grey, the editor's colour for "no image".
            CForcedTransparentColor forced(*UserImages, kEditorBackground);
            // This block closes before the editor opens, so the strip has its own transparent
            // colour back while the user draws; the early returns restore it too.
            CDC dc;
            if (!dc.CreateCompatibleDC(NULL))
                return;
            CBitmap* pOld = dc.SelectObject(&bitmap);
            UIX_IMAGE_DRAW_STATE state;
            const BOOL bBegun = pOld != NULL && UserImages->BeginDraw(state);
            if (bBegun) {
                UserImages->DrawImage(&dc, 0, 0, SelectedImage);
                UserImages->EndDraw(state);
            }
            // Done whether or not drawing began, since the editor needs a bitmap that is not
            // selected into another DC.
            if (pOld != NULL)
                dc.SelectObject(pOld);
            if (!bBegun)
                return;
        }
        if (!EditImage(bitmap, UserImages->GetBitsPerPixel()))
            return;
        if (b32Bits)
            MakeBackgroundTransparent(bitmap, size, kEditorBackground);
        // The image keeps its index, so the list needs repainting but not refilling, and other
        // buttons that use this index change with it.
        UserImages->ReplaceImage(SelectedImage, bitmap);
        ImageList.Invalidate();
    } catch (CException* pException) {
        pException->Delete();
        ShowRefusal(IDS_UIX_INTERNAL_ERROR);
    }
}

void CButtonAppearanceDlg::ShowRefusal(UINT uiMessageId)
{
    CString strMessage;
    {
        CUIXLocalResource resourceScope;
        strMessage.LoadString(uiMessageId);
    }
    // The resource scope has ended by now: it covers loading the text, not the time the box is
    // open.
    MessageBox(strMessage, AfxGetAppName(), MB_OK);
}

void CButtonAppearanceDlg::ApplyToButton()
{
    int iImage = SelectedImage;
    // Outside user mode the selection does not count: a user tool takes index 0, other commands
    // their default image. OnOK makes the same choice for its check, so the two must stay in step.
    if (!UserImageMode)
        iImage = UserTool != NULL ? 0 : GetDefaultImage();
    // A button with its text below keeps its ShowText as it was.
    if (!Button->TextBelow)
        Button->ShowText = TextShown;
    // For a menu item the image's visibility is recorded with the command manager under the
    // command id, and the button's own ShowImage is left alone.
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
    // Brings the edited text into ButtonText, which the checks below and ApplyToButton read.
    UpdateData(TRUE);
    const int iImage = UserImageMode ? SelectedImage : UserTool != NULL ? 0 : GetDefaultImage();
    // A refusal returns without the base call, so the dialog stays open with the focus where the
    // answer is missing. With an image shown, user mode and nothing selected, the index is -1 and
    // stops here; a user tool's 0 passes.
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
    // The choices reach the button only here, so cancelling leaves its settings as they were.
    // Images already added to or replaced in the strip stay changed.
    ApplyToButton();
    CDialog::OnOK();
}
