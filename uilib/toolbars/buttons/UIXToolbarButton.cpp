// The toolbar button: model, archive, clipboard and drag form, images, texts, group tests and accessibility.
#include "UIXToolbarButton.h"

#include "UIXCommandManager.h"
#include "UIXCustomizeButton.h"
#include "UIXFrameWnd.h"
#include "UIXKeyboardManager.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXMenuHash.h"
#include "UIXOleIPFrameWnd.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBar.h"
#include "UIXToolbarMenuButton.h"
#include "UIXUserToolsManager.h"
#include "UIXVisualManager.h"
#include "UIXWorkspace.h"

// Holds what a toolbar button is (command, style, text, image and display flags) and moves it
// between archives, drag data and other buttons. The constructors, Serialize and CopyFrom all set
// the image through SetImage, which shares it with other buttons of the command through the
// command manager, so the command, lock and image kind must be set before it is called.
// OnChangeParentWnd links the button to its window, on which the group tests, the frame lookup and
// the hot key text depend. Most remaining methods are defaults for a button without a window,
// which derived classes replace.
IMPLEMENT_SERIAL(CUIXToolbarButton, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

// Buffer of the archives over drag data.
const UINT kArchiveBufferSize = 4096;
// The first data version whose button archive carries Visible.
const int kVisibleFieldVersion = 0x60410;
// Accessibility role and states of a push button.
const int kRolePushButton = 43;
const int kStateUnavailable = 0x1;
const int kStateFocused = 0x4;
const int kStateChecked = 0x10;
const int kStateHotTracked = 0x80;
const int kStateFocusable = 0x100000;

// Field 9 travels only for newer stored state and inside the menu hash; both sides ask the same question.
BOOL IsVisibleFieldArchived()
{
    if (CUIXMenuHash::GetInstance()->InProgress)
        return TRUE;
    const CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    // A workspace version of 6.40 is 0x60400 and leaves the field out, 6.41 is 0x60410 and
    // includes it. An unset version of -1, or no workspace, also leaves it out.
    return pWorkspace != NULL && pWorkspace->GetDataVersion() >= kVisibleFieldVersion;
}

} // namespace

CUIXToolbarButton::CUIXToolbarButton()
{
    SetDefaults();
}

CUIXToolbarButton::CUIXToolbarButton(UINT uiCommandId, int iImage, LPCTSTR lpszText, BOOL bUserImage, BOOL bLocked)
{
    // The order matters: SetImage reads the lock, the command and the image kind, so these are set
    // between the defaults and that call.
    SetDefaults();
    Locked = bLocked;
    CommandId = uiCommandId;
    IsUserImage = bUserImage;
    // The constructor's own SetImage: a derived class is not built yet.
    CUIXToolbarButton::SetImage(iImage);
    Text = lpszText;
    if (CommandId == 0 || Locked)
        return;
    CUIXCommandManager* pManager = CUIXCommandManager::GetInstance();
    // Chosen after SetImage, which can switch IsUserImage when it looks up an image. As a
    // reference it lets the lookup below write straight into the member.
    int& iIndex = IsUserImage ? UserImageIndex : ImageIndex;
    // A given image is registered for the command here even when UpdateCommandImages is off, a
    // case in which SetImage registers user images only.
    if (iIndex != -1)
        pManager->SetCmdImage(CommandId, iIndex, IsUserImage);
    else
        iIndex = pManager->GetCmdImage(CommandId, IsUserImage);
}

CUIXToolbarButton::~CUIXToolbarButton() = default;

void CUIXToolbarButton::SetDefaults()
{
    IsUserImage = FALSE;
    CommandId = 0;
    Style = 0;
    ShowText = FALSE;
    ShowImage = TRUE;
    Wrap = FALSE;
    TextFitsMenu = TRUE;
    TextBelow = FALSE;
    FromCollection = FALSE;
    Rect = CRect(0, 0, 0, 0);
    ImageIndex = -1;
    UserImageIndex = -1;
    Locked = FALSE;
    IsHidden = FALSE;
    TextSize = CSize(0, 0);
    DisableFill = FALSE;
    ExtraSize = FALSE;
    Horz = TRUE;
    Visible = TRUE;
    ParentWnd = NULL;
    OnGlass = FALSE;
}

// Archive, clipboard and drag form.

void CUIXToolbarButton::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    // Asked once for both directions. If the answer differed between storing and loading, the data
    // that follows in the archive would be read from the wrong place.
    BOOL bVisibleField = IsVisibleFieldArchived();
    if (ar.IsStoring()) {
        // The order of these fields is the stored format and must match the load below. One image
        // index is stored, and IsUserImage tells which of the two it belongs to.
        ar << (int)CommandId << (int)Style << GetImageIndex() << Text << IsUserImage << FromCollection << ShowText
           << ShowImage;
        if (bVisibleField)
            ar << Visible;
        return;
    }
    int nCommandId = 0;
    int nStyle = 0;
    int iImage = -1;
    ar >> nCommandId >> nStyle >> iImage >> Text >> IsUserImage >> FromCollection >> ShowText >> ShowImage;
    if (bVisibleField)
        ar >> Visible;
    CommandId = (UINT)nCommandId;
    Style = (UINT)nStyle;
    // Comes last because SetImage uses the command and image kind just read. With no image to be
    // found it also overrides the loaded ShowImage and ShowText, so the button shows its text.
    SetImage(iImage);
}

CLIPFORMAT CUIXToolbarButton::GetClipboardFormat()
{
    // The format is registered once and then kept for the rest of the run.
    if (ClipboardFormat != 0)
        return ClipboardFormat;
    CString strName = ClipboardFormatName;
    // The fallback name ends in the module's instance handle in hexadecimal: a module at 0x400000
    // gives VUZToolbarButton400000. Modules at different addresses thus get different formats.
    if (strName.IsEmpty())
        strName.Format(_T("VUZToolbarButton%lx"), (unsigned long)(ULONG_PTR)AfxGetInstanceHandle());
    // Windows returns the same number for the same name in every process of the session, so source
    // and target agree on the format.
    ClipboardFormat = (CLIPFORMAT)::RegisterClipboardFormat(strName);
    return ClipboardFormat;
}

BOOL CUIXToolbarButton::PrepareDrag(COleDataSource& srcItem)
{
    // A button that may not be stored counts as success, but the data source receives nothing for
    // it.
    if (!CanBeStored())
        return TRUE;
    try {
        CSharedFile file(GMEM_MOVEABLE, 4096);
        CArchive ar(&file, CArchive::store, kArchiveBufferSize);
        // The class goes first, so that CreateFromOleData can build the right kind of button
        // before it reads the fields.
        ar.WriteClass(GetRuntimeClass());
        Serialize(ar);
        // Close flushes the archive's buffer into the file; a Detach before it would hand over
        // incomplete data.
        ar.Close();
        // Detach gives up the file's memory handle, which from here on belongs to the data source.
        srcItem.CacheGlobalData(GetClipboardFormat(), file.Detach());
    } catch (COleException* e) {
        e->Delete();
        return FALSE;
    } catch (CArchiveException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

CUIXToolbarButton* CUIXToolbarButton::CreateFromOleData(COleDataObject* pDataObject)
{
    // GetFileData allocates the file object, so each path after a successful call must reach the
    // delete at the end.
    CFile* pFile = pDataObject->GetFileData(GetClipboardFormat());
    if (pFile == NULL)
        return NULL;
    CObject* pObject = NULL;
    try {
        CArchive ar(pFile, CArchive::load, kArchiveBufferSize);
        CRuntimeClass* pClass = ar.ReadClass();
        // Drag data may come from another process: only button classes are built from it.
        if (pClass == NULL || !pClass->IsDerivedFrom(RUNTIME_CLASS(CUIXToolbarButton)))
            AfxThrowNotSupportedException();
        pObject = pClass->CreateObject();
        if (pObject == NULL)
            AfxThrowNotSupportedException();
        pObject->Serialize(ar);
        ar.Close();
    } catch (COleException* e) {
        e->Delete();
        // A button that was built but only partly read is dropped, and the caller gets NULL.
        // Deleting NULL is harmless when the failure came before the object was created.
        delete pObject;
        pObject = NULL;
    } catch (CArchiveException* e) {
        e->Delete();
        delete pObject;
        pObject = NULL;
    } catch (CNotSupportedException* e) {
        e->Delete();
        delete pObject;
        pObject = NULL;
    }
    delete pFile;
    return (CUIXToolbarButton*)pObject;
}

BOOL CUIXToolbarButton::CanBeDropped(CUIXToolBar* /*pToolbar*/)
{
    return TRUE;
}

void CUIXToolbarButton::CopyFrom(const CUIXToolbarButton& src)
{
    CommandId = src.CommandId;
    Locked = src.Locked;
    IsUserImage = src.IsUserImage;
    Style = src.Style;
    // Called after command, lock, image kind and style are copied, since it depends on them, and
    // before ShowText and ShowImage, whose source values replace whatever SetImage chose.
    SetImage(src.GetImageIndex());
    Text = src.Text;
    ShowText = src.ShowText;
    ShowImage = src.ShowImage;
    Wrap = src.Wrap;
    Visible = src.Visible;
    // The copy is a button in its own right, even when its source came from a collection.
    FromCollection = FALSE;
}

// Images.

void CUIXToolbarButton::SetImage(int iImage)
{
    // A separator just keeps the number; the images shared by command are not touched.
    if (IsSeparator()) {
        ImageIndex = iImage;
        return;
    }
    (IsUserImage ? UserImageIndex : ImageIndex) = iImage;
    // A locked button, or one without a command, keeps its image to itself and neither sets nor
    // looks up the command's image.
    if (!Locked && CommandId != 0) {
        CUIXCommandManager* pManager = CUIXCommandManager::GetInstance();
        // An index other than -1 is offered to the command manager; -1 asks the manager for the
        // images it already has for the command.
        if (iImage != -1) {
            if (UpdateCommandImages || IsUserImage)
                pManager->SetCmdImage(CommandId, iImage, IsUserImage);
        } else {
            ImageIndex = pManager->GetCmdImage(CommandId, FALSE);
            UserImageIndex = pManager->GetCmdImage(CommandId, TRUE);
            if (ImageIndex == -1)
                IsUserImage = !IsUserImage;
        }
    }
    // Without an image the button falls back to its text, so that it does not end up blank.
    if (GetImageIndex() < 0) {
        ShowImage = FALSE;
        ShowText = TRUE;
    }
}

void CUIXToolbarButton::ResetImageToDefault()
{
    // The signed comparison also excludes the command (UINT)-1, which becomes -1.
    if (IsUserImage || (int)CommandId <= 0)
        return;
    CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    // Commands of user tools have no default image to go back to, so their buttons stay as they
    // are.
    if (pTools != NULL && pTools->FindTool(CommandId) != NULL)
        return;
    int iImage = -1;
    if (CUIXToolBar::DefaultImages.Lookup(CommandId, iImage) && iImage >= 0) {
        SetImage(iImage);
        return;
    }
    // With no default image and no image shown, the button is already in its text form.
    if (!ShowImage)
        return;
    ShowImage = FALSE;
    ShowText = TRUE;
    if (Text.IsEmpty())
        LoadTooltipText(Text);
}

BOOL CUIXToolbarButton::LoadTooltipText(CString& strText) const
{
    CString strResource;
    if (!strResource.LoadString(CommandId))
        return FALSE;
    int iNewLine = strResource.Find(_T('\n'));
    if (iNewLine < 0)
        return FALSE;
    // Everything after the first '\n' is taken: "Open a file\nOpen" gives "Open". On the FALSE
    // returns above strText is untouched.
    strText = strResource.Mid(iNewLine + 1);
    return TRUE;
}

// Texts and frames.

CString CUIXToolbarButton::GetDisplayText() const
{
    CString strText = Text;
    if (ParentWnd != NULL && ParentWnd->IsKindOf(RUNTIME_CLASS(CUIXMenuBar)) &&
        CUIXVisualManager::GetInstance()->IsRibbonTextUpperCase())
        strText.MakeUpper();
    return strText;
}

CString CUIXToolbarButton::GetTextWithoutMnemonics() const
{
    CString strText = GetDisplayText();
    // Doubled ampersands are literal ones and are hidden behind a placeholder while the mnemonic
    // marks are removed. "Save && &Close" becomes "Save & Close"; without the placeholder the
    // literal one would be lost too.
    strText.Replace(_T("&&"), AmpersandPlaceholder);
    strText.Remove(_T('&'));
    strText.Replace(AmpersandPlaceholder, _T("&"));
    return strText;
}

CFrameWnd* CUIXToolbarButton::FindOwnerFrame(const CWnd* pWnd)
{
    if (pWnd == NULL)
        return DYNAMIC_DOWNCAST(CFrameWnd, AfxGetMainWnd());
    // An active in-place frame takes precedence over the top-level frame, which during in-place
    // editing can belong to the container.
    if (g_pActiveIPFrame != NULL)
        return g_pActiveIPFrame;
    return pWnd->GetTopLevelFrame();
}

BOOL CUIXToolbarButton::GetHotKeyText(CString& strText) const
{
    CFrameWnd* pFrame = FindOwnerFrame(ParentWnd);
    if (pFrame == NULL)
        return FALSE;
    if (CUIXKeyboardManager::FindDefaultAccelerator(CommandId, strText, pFrame, TRUE))
        return TRUE;
    // In an MDI program this is the active child frame, whose accelerators are the second choice.
    // For a plain frame GetActiveFrame returns the frame itself.
    CFrameWnd* pActive = pFrame->GetActiveFrame();
    return pActive != NULL && CUIXKeyboardManager::FindDefaultAccelerator(CommandId, strText, pActive, FALSE);
}

BOOL CUIXToolbarButton::ExportToMenuButton(CUIXToolbarMenuButton& menuButton) const
{
    // The looked-up text goes into the menu item only; the button's own text stays empty.
    if (Text.IsEmpty() && CommandId != 0)
        LoadTooltipText(menuButton.Text);
    return TRUE;
}

BOOL CUIXToolbarButton::OnToolHitTest(const CWnd* pWnd, TOOLINFO* pTI)
{
    CFrameWnd* pFrame = pWnd != NULL ? FindOwnerFrame(pWnd) : (CFrameWnd*)AfxGetMainWnd();
    if (pFrame == NULL)
        return FALSE;
    // The three kinds of library frame are tried in turn; any other frame gets FALSE.
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame))
        return pMDIFrame->OnButtonToolHitTest(this, pTI);
    if (CUIXFrameWnd* pLibraryFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pFrame))
        return pLibraryFrame->OnButtonToolHitTest(this, pTI);
    if (CUIXOleIPFrameWnd* pIPFrame = DYNAMIC_DOWNCAST(CUIXOleIPFrameWnd, pFrame))
        return pIPFrame->OnButtonToolHitTest(this, pTI);
    return FALSE;
}

// Parent and environment.

void CUIXToolbarButton::OnChangeParentWnd(CWnd* pWndParent)
{
    // Cleared first, so that a button moved to a parent other than a toolbar does not keep the old
    // bar's permission.
    ExtraSize = FALSE;
    ParentWnd = pWndParent;
    if (CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, pWndParent)) {
        SetOnGlass(pToolBar->IsAeroMode());
        ExtraSize = pToolBar->AllowsExtraButtonSize();
    }
}

BOOL CUIXToolbarButton::IsEditable() const
{
    if (CUIXToolBar::IsReservedCommand(CommandId))
        return FALSE;
    return CUIXToolBar::NonPermittedCommands.Find(CommandId) == NULL;
}

void CUIXToolbarButton::SetOnGlass(BOOL bOnGlass)
{
    OnGlass = bOnGlass;
    // A button with a window of its own passes the state on, so that its control can change how it
    // paints.
    if (HWND hWnd = GetHwnd())
        ::SendMessage(hWnd, UIXM_ONSETCONTROLAERO, (WPARAM)bOnGlass, 0);
}

// Group tests.

BOOL CUIXToolbarButton::IsFirstInGroup() const
{
    CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, ParentWnd);
    if (pToolBar == NULL || this == (const CUIXToolbarButton*)pToolBar->CustomizeButton)
        return FALSE;
    // The walk remembers whether the nearest visible button before this one ends a group by
    // wrapping, being a separator or having a window. In Cut, separator, Copy the flag goes from
    // TRUE to FALSE at Cut and back to TRUE at the separator, so Copy is first.
    BOOL bFirst = TRUE;
    for (POSITION pos = pToolBar->Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)pToolBar->Buttons.GetNext(pos);
        if (pButton == this)
            return bFirst;
        if (pButton->Visible)
            bFirst = pButton->Wrap || pButton->IsSeparator() || pButton->GetHwnd() != NULL;
    }
    // Reached when the button is not in its parent's list.
    return FALSE;
}

BOOL CUIXToolbarButton::IsLastInGroup() const
{
    CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, ParentWnd);
    if (pToolBar == NULL || this == (const CUIXToolbarButton*)pToolBar->CustomizeButton)
        return FALSE;
    // The same walk from the tail, with the chevron left out because it always stands last. In
    // Cut, Copy, separator, Copy is last in its group and Cut is not.
    BOOL bLast = TRUE;
    for (POSITION pos = pToolBar->Buttons.GetTailPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)pToolBar->Buttons.GetPrev(pos);
        if (pButton == (CUIXToolbarButton*)pToolBar->CustomizeButton)
            continue;
        // A button that wraps ends its row and so its group, whatever follows it.
        if (pButton == this)
            return bLast || Wrap;
        if (pButton->Visible)
            bLast = pButton->IsSeparator() || pButton->GetHwnd() != NULL;
    }
    return FALSE;
}

// Accessibility.

BOOL CUIXToolbarButton::FillAccessibilityData(CWnd* pParent, UIX_ACCESSIBILITY_DATA& data)
{
    data.Clear();
    data.name = Text;
    if (data.name.IsEmpty() && CommandId != 0 && CommandId != (UINT)-1) {
        TCHAR szResource[256] = {0};
        // The name is the second part of the resource, at index 1: "Open a file\nOpen" gives
        // "Open". The buffer holds 255 characters and the terminator, and longer resources are cut
        // off.
        if (::LoadString(AfxGetResourceHandle(), CommandId, szResource, 256) > 0)
            AfxExtractSubString(data.name, szResource, 1, _T('\n'));
    }
    data.name.Remove(_T('&'));
    data.defaultAction = _T("Press");
    CFrameWnd* pFrame = pParent != NULL ? pParent->GetParentFrame() : NULL;
    // GetSafeHwnd may be called on a NULL frame pointer, so this one test covers both no frame and
    // a frame without a window.
    if (pFrame->GetSafeHwnd() != NULL && CommandId != 0)
        pFrame->GetMessageString(CommandId, data.description);
    GetHotKeyText(data.keyboardShortcut);
    data.valid = TRUE;
    data.role = kRolePushButton;
    data.state = kStateFocusable;
    if (Style & TBBS_CHECKED)
        data.state |= kStateChecked;
    if (Style & TBBS_DISABLED)
        data.state |= kStateUnavailable;
    data.state |= (Style & TBBS_PRESSED) ? kStateFocused : kStateHotTracked;
    // Rect is in the parent's client coordinates and accessibility wants screen coordinates;
    // without a parent it stays unconverted.
    data.location = Rect;
    if (pParent != NULL)
        pParent->ClientToScreen(&data.location);
    return TRUE;
}

// The slots whose base does nothing, or answers a fixed value.

BOOL CUIXToolbarButton::OnClick(CWnd* /*pWnd*/, BOOL /*bDelay*/)
{
    return FALSE;
}

BOOL CUIXToolbarButton::OnClickUp()
{
    // FALSE means the click was not handled here, and CCustomizeButton::InvokeCommand then goes on
    // to the user tools and the command message.
    return FALSE;
}

void CUIXToolbarButton::OnCancelClick() {}
void CUIXToolbarButton::OnMove() {}
void CUIXToolbarButton::OnSize(int /*iSize*/) {}

HWND CUIXToolbarButton::GetHwnd()
{
    // With NULL here, EnableWindow and SetOnGlass send nothing, and IsWindowVisible, IsOwnerOf and
    // HasFocus answer FALSE. A class that hosts a control overrides this one method to bring them
    // to life.
    return NULL;
}

BOOL CUIXToolbarButton::CanBeStretched() const
{
    return FALSE;
}

BOOL CUIXToolbarButton::NotifyCommand(int /*iNotifyCode*/)
{
    return FALSE;
}

void CUIXToolbarButton::OnAddToCustomizeList() {}

HBRUSH CUIXToolbarButton::OnCtlColor(CDC* /*pDC*/, UINT /*nCtlColor*/)
{
    return NULL;
}

void CUIXToolbarButton::OnDblClk(CWnd* /*pWnd*/) {}

BOOL CUIXToolbarButton::CanBeStored() const
{
    return TRUE;
}

BOOL CUIXToolbarButton::HasButtonBorder() const
{
    return TRUE;
}

void CUIXToolbarButton::OnCancelMode() {}
void CUIXToolbarButton::OnGlobalFontsChanged() {}

BOOL CUIXToolbarButton::OnContextHelp(CWnd* /*pWnd*/)
{
    return FALSE;
}

BOOL CUIXToolbarButton::EnableCustomizeMenuItems(CMenu* /*pMenu*/)
{
    return FALSE;
}

BOOL CUIXToolbarButton::IsDroppedDown() const
{
    return FALSE;
}

BOOL CUIXToolbarButton::OnBeforeDrag() const
{
    return TRUE;
}

BOOL CUIXToolbarButton::OnBeforeDrop(CUIXToolBar* /*pTarget*/)
{
    return TRUE;
}

void CUIXToolbarButton::OnMoveByAltDrag(int /*iOffset*/) {}
void CUIXToolbarButton::OnShow(BOOL /*bShow*/) {}

const CRect CUIXToolbarButton::GetInvalidateRect() const
{
    return Rect;
}

void CUIXToolbarButton::SetStyle(UINT nStyle)
{
    Style = nStyle;
}

BOOL CUIXToolbarButton::CompareWith(const CUIXToolbarButton& other) const
{
    // Only the command counts, so buttons with different texts or images are equal if they share
    // it, and so are two buttons with command 0.
    return CommandId == other.CommandId;
}

void CUIXToolbarButton::EnableWindow(BOOL bEnable)
{
    if (HWND hWnd = GetHwnd())
        ::EnableWindow(hWnd, bEnable);
}

BOOL CUIXToolbarButton::IsWindowVisible()
{
    HWND hWnd = GetHwnd();
    // This reads the window's own style bit, unlike the API function IsWindowVisible, so a shown
    // control on a hidden bar still gives TRUE.
    return hWnd != NULL && (::GetWindowLong(hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

BOOL CUIXToolbarButton::IsOwnerOf(HWND hWnd)
{
    HWND hWndOwn = GetHwnd();
    // IsChild covers descendants at any depth, such as the edit inside a combo box.
    return hWndOwn != NULL && hWnd != NULL && (hWnd == hWndOwn || ::IsChild(hWndOwn, hWnd));
}

BOOL CUIXToolbarButton::HasFocus() const
{
    // The cast is needed because GetHwnd is not const.
    HWND hWndOwn = const_cast<CUIXToolbarButton*>(this)->GetHwnd();
    HWND hWndFocus = ::GetFocus();
    return hWndOwn != NULL && hWndFocus != NULL && (hWndFocus == hWndOwn || ::IsChild(hWndOwn, hWndFocus));
}

BOOL CUIXToolbarButton::GetCustomTooltipText(CString& /*strToolTip*/)
{
    return FALSE;
}

BOOL CUIXToolbarButton::OnUpdateToolTip(CWnd* /*pWndParent*/, int /*iButtonIndex*/, CToolTipCtrl& /*wndToolTip*/,
                                        CString& /*str*/)
{
    return FALSE;
}

BOOL CUIXToolbarButton::HasOwnTextColor() const
{
    return FALSE;
}

BOOL CUIXToolbarButton::IsVisibleItem() const
{
    // The defaults start with an empty rectangle, so a button does not count as visible until it
    // has been given a place.
    return Visible && !CRect(Rect).IsRectEmpty() && !IsSeparator();
}

void CUIXToolbarButton::SetRadio() {}

BOOL CUIXToolbarButton::IsExtraSizeAllowed() const
{
    return ExtraSize;
}
