// The toolbar combo box button's list, sizes and archive form.
#include "UIXToolbarComboBoxButton.h"

#include "UIXMenuHash.h"
#include "UIXWorkspace.h"

// Keeps a combo box's contents, selection and sizes inside a toolbar button, and saves, copies and
// measures them. Items and ItemsData run in parallel: the item at an index has its data at the
// same index, so code that changes one list must change the other. SelectItem keeps SelIndex and
// EditText in step. Both constructors start from the same defaults, and Serialize asks the
// workspace's data version about the later fields.
IMPLEMENT_SERIAL(CUIXToolbarComboBoxButton, CUIXToolbarButton, 1)

namespace {

const DWORD kAlwaysStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL;
const int kDefaultWidth = 150;
// Workspace data versions from which the archive carries the context menu's resource id, and the prompt.
const int kMenuResIdVersion = 0x60410;
const int kPromptMajorVersion = 20;

BOOL HasMenuResIdField()
{
    const CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    // Without a workspace the field is left out, and also when the version is unset, as
    // GetDataVersion then gives -1. Major 6 with minor 41 gives exactly 0x60410 and has it.
    return pWorkspace != NULL && pWorkspace->GetDataVersion() >= kMenuResIdVersion;
}

// Storing always writes the prompt; a loader reads it unless a workspace says the data is older than the
// prompt, so that a list of objects written by this library stays readable past the combo.
BOOL ReadsPromptFields()
{
    const CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    return pWorkspace == NULL || pWorkspace->DataVersionMajor > kPromptMajorVersion;
}

} // namespace

CUIXToolbarComboBoxButton::CUIXToolbarComboBoxButton()
{
    SetComboDefaults();
}

CUIXToolbarComboBoxButton::CUIXToolbarComboBoxButton(UINT uiId, int iImage, DWORD dwStyle, int iWidth)
{
    // The defaults go first, since they would overwrite the style and width set below. The given
    // style then replaces the default one, CBS_NOINTEGRALHEIGHT included.
    SetComboDefaults();
    CommandId = uiId;
    SetImage(iImage);
    ComboStyle = dwStyle | kAlwaysStyle;
    Width = iWidth == 0 ? kDefaultWidth : iWidth;
}

void CUIXToolbarComboBoxButton::SetComboDefaults()
{
    ComboStyle = kAlwaysStyle | CBS_NOINTEGRALHEIGHT | CBS_DROPDOWNLIST;
    Width = kDefaultWidth;
    SelIndex = -1;
    DropDownHeight = 150;
    MenuResId = 0;
    ControlLook = FALSE;
    PromptColor = (COLORREF)-1;
}

void CUIXToolbarComboBoxButton::Serialize(CArchive& ar)
{
    CUIXToolbarButton::Serialize(ar);
    if (ar.IsStoring()) {
        ar << Width << ComboStyle << SelIndex << EditText << DropDownHeight;
        if (HasMenuResIdField())
            ar << MenuResId;
        Items.Serialize(ar);
        // No separate count is written: the loader reads one 32-bit value for each entry of Items.
        for (POSITION pos = ItemsData.GetHeadPosition(); pos != NULL;)
            ar << (DWORD)ItemsData.GetNext(pos);
        ar << Prompt << (DWORD)PromptColor;
        return;
    }
    ar >> Width >> ComboStyle >> SelIndex >> EditText >> DropDownHeight;
    // Brings the rectangle into step with the loaded width.
    Rect.right = Rect.left + Width;
    if (HasMenuResIdField())
        ar >> MenuResId;
    Items.Serialize(ar);
    ItemsData.RemoveAll();
    for (INT_PTR i = 0; i < Items.GetCount(); i++) {
        DWORD dwData = 0;
        ar >> dwData;
        ItemsData.AddTail(dwData);
    }
    // With three items the indexes run from 0 to 2, so a stored 3 becomes no selection; EditText
    // stays as loaded.
    if (SelIndex >= (int)Items.GetCount())
        SelIndex = -1;
    if (ReadsPromptFields()) {
        DWORD dwColor = 0;
        ar >> Prompt >> dwColor;
        PromptColor = (COLORREF)dwColor;
    }
}

void CUIXToolbarComboBoxButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarButton::CopyFrom(src);
    const CUIXToolbarComboBoxButton* pSrc =
        DYNAMIC_DOWNCAST(CUIXToolbarComboBoxButton, const_cast<CUIXToolbarButton*>(&src));
    // Copying a button onto itself must stop here, since RemoveAll would empty the very list to be
    // copied.
    if (pSrc == NULL || pSrc == this)
        return;
    ComboStyle = pSrc->ComboStyle;
    Items.RemoveAll();
    Items.AddTail(const_cast<CStringList*>(&pSrc->Items));
    ItemsData.RemoveAll();
    ItemsData.AddTail(const_cast<CList<DWORD_PTR, DWORD_PTR>*>(&pSrc->ItemsData));
    Width = pSrc->Width;
    SelIndex = pSrc->SelIndex;
    EditText = pSrc->EditText;
    DropDownHeight = pSrc->DropDownHeight;
    MenuResId = pSrc->MenuResId;
    ControlLook = pSrc->ControlLook;
    Prompt = pSrc->Prompt;
    PromptColor = pSrc->PromptColor;
}

CSize CUIXToolbarComboBoxButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    if (!Visible)
        return CSize(0, 0);
    if (!bHorz)
        return CUIXToolbarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
    return CSize(Width, sizeDefault.cy);
}

CComboBox* CUIXToolbarComboBoxButton::CreateCombo(CWnd* pWndParent, const CRect& rect)
{
    CComboBox* pCombo = new CComboBox;
    // CommandId becomes the window's control id. The button keeps no pointer to the combo, so the
    // caller owns the returned object.
    if (!pCombo->Create(ComboStyle, rect, pWndParent, CommandId)) {
        delete pCombo;
        return NULL;
    }
    return pCombo;
}

int CUIXToolbarComboBoxButton::AddItem(LPCTSTR lpszItem, DWORD_PTR dwData)
{
    Items.AddTail(lpszItem);
    ItemsData.AddTail(dwData);
    return (int)Items.GetCount() - 1;
}

// The text belongs to the list entry, so the returned pointer must not outlive that entry.
LPCTSTR CUIXToolbarComboBoxButton::GetItem(int iIndex) const
{
    POSITION pos = iIndex >= 0 ? Items.FindIndex(iIndex) : NULL;
    return pos != NULL ? (LPCTSTR)Items.GetAt(pos) : NULL;
}

DWORD_PTR CUIXToolbarComboBoxButton::GetItemData(int iIndex) const
{
    POSITION pos = iIndex >= 0 ? ItemsData.FindIndex(iIndex) : NULL;
    return pos != NULL ? ItemsData.GetAt(pos) : 0;
}

BOOL CUIXToolbarComboBoxButton::SelectItem(int iIndex, BOOL)
{
    // An index of -1 is allowed and clears both selection and edit text; with three items, -1 to 2
    // pass.
    if (iIndex < -1 || iIndex >= (int)Items.GetCount())
        return FALSE;
    SelIndex = iIndex;
    EditText = iIndex >= 0 ? GetItem(iIndex) : _T("");
    return TRUE;
}
