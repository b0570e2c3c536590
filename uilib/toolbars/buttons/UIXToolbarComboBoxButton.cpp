// The toolbar combo box button's list, archive form and copy.
#include "UIXToolbarComboBoxButton.h"

#include "UIXComboBox.h"
#include "UIXComboEdit.h"
#include "UIXToolbarVersionGates.h"

#include <algorithm>

// Maintains two parallel lists, texts and item data, and mirrors each addition into the combo
// window when there is one. Additions first look the text up in a table of case-folded texts,
// which spares a walk through the list for a new text. Selecting an entry updates the stored index
// and text, then the windows, and may end in NotifyCommand, which brings the other buttons of the
// command into step. Archiving and copying replace both lists together, with the item data hooks
// called around the change.
IMPLEMENT_SERIAL(CUIXToolbarComboBoxButton, CUIXToolbarButton, 1)

namespace {

const DWORD kAlwaysStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL;
const int kDefaultWidth = 150;

} // namespace

CUIXToolbarComboBoxButton::CUIXToolbarComboBoxButton()
{
    SetComboDefaults();
}

// The defaults go in first, so that the members the arguments don't cover, above all the two
// window pointers, are set. For example, an iWidth of 0 gives 150, while 90 is kept as it is.
CUIXToolbarComboBoxButton::CUIXToolbarComboBoxButton(UINT uiId, int iImage, DWORD dwStyle, int iWidth)
{
    SetComboDefaults();
    CommandId = uiId;
    SetImage(iImage);
    ComboStyle = dwStyle | kAlwaysStyle;
    Width = iWidth == 0 ? kDefaultWidth : iWidth;
}

CUIXToolbarComboBoxButton::~CUIXToolbarComboBoxButton()
{
    // The button owns both windows and their C++ objects, so they go with it.
    DestroyWindows();
}

void CUIXToolbarComboBoxButton::SetComboDefaults()
{
    ComboStyle = kAlwaysStyle | CBS_NOINTEGRALHEIGHT | CBS_DROPDOWNLIST;
    // These must be NULL before any other method runs: the methods test the pointers through
    // GetSafeHwnd, which MFC allows on a NULL pointer, and DestroyWindows deletes whatever they
    // hold.
    Combo = NULL;
    Edit = NULL;
    Width = kDefaultWidth;
    SelIndex = -1;
    SizeHorz = TRUE;
    ComboRect = CRect(0, 0, 0, 0);
    DropButtonRect = CRect(0, 0, 0, 0);
    DropDownHeight = 150;
    IsHot = FALSE;
    MenuResId = 0;
    RibbonLook = FALSE;
    RibbonAltState = FALSE;
    ControlLook = FALSE;
    DropSeparatorHidden = FALSE;
    PromptColor = (COLORREF)-1;
}

//////////////////////////////////////////////////////////////////////////////
// Items

std::wstring CUIXToolbarComboBoxButton::FoldCase(LPCTSTR lpszText)
{
    std::wstring folded(lpszText);
    // Indexing the first character of an empty string for writing is avoided; an empty text folds
    // to itself.
    if (!folded.empty())
        ::CharLowerBuffW(&folded[0], (DWORD)folded.size());
    return folded;
}

// Called after the text has joined Items. The table is extended only if it covered the list
// exactly before that: with 5 texts counted and 6 now in Items, it moves on to 6. Otherwise it is
// left alone, and the differing count makes FindFolded build it anew.
void CUIXToolbarComboBoxButton::NoteItemAdded(std::wstring&& folded)
{
    if (m_nFoldedCount >= 0 && m_nFoldedCount + 1 == Items.GetCount()) {
        m_foldedItems[std::move(folded)]++;
        m_nFoldedCount++;
    }
}

int CUIXToolbarComboBoxButton::FindItem(LPCTSTR lpszText) const
{
    ASSERT(lpszText != NULL);
    return FindFolded(FoldCase(lpszText), lpszText);
}

// Takes the folded text and the plain one, so that a caller which also adds the text folds it just
// once. The table answers quickly for an absent text; only a hit costs the walk that finds the
// index.
int CUIXToolbarComboBoxButton::FindFolded(const std::wstring& folded, LPCTSTR lpszText) const
{
    // The table is a cache filled on demand, so this const method has to write to it.
    auto* pThis = const_cast<CUIXToolbarComboBoxButton*>(this);
    if (m_nFoldedCount != Items.GetCount()) {
        pThis->m_foldedItems.clear();
        for (POSITION pos = Items.GetHeadPosition(); pos != NULL;)
            pThis->m_foldedItems[FoldCase(Items.GetNext(pos))]++;
        pThis->m_nFoldedCount = Items.GetCount();
    }
    if (m_foldedItems.find(folded) == m_foldedItems.end())
        return -1;
    int i = 0;
    // The table holds counts and no positions, so the first match is found by comparing in list
    // order.
    for (POSITION pos = Items.GetHeadPosition(); pos != NULL; i++)
        if (Items.GetNext(pos).CompareNoCase(lpszText) == 0)
            return i;
    return -1;
}

void CUIXToolbarComboBoxButton::AddToWindow(LPCTSTR lpszItem, DWORD_PTR dwData, int iInsertAt)
{
    if (Combo->GetSafeHwnd() == NULL)
        return;
    // Starting at -1 searches the whole list. An entry already in the window is reused, so adding
    // it again only selects it and replaces its item data there.
    int iIndex = (int)Combo->SendMessage(CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)lpszItem);
    if (iIndex == CB_ERR) {
        iIndex = iInsertAt < 0 ? (int)Combo->SendMessage(CB_ADDSTRING, 0, (LPARAM)lpszItem)
                               : (int)Combo->SendMessage(CB_INSERTSTRING, iInsertAt, (LPARAM)lpszItem);
    }
    Combo->SendMessage(CB_SETCURSEL, iIndex);
    Combo->SendMessage(CB_SETITEMDATA, iIndex, (LPARAM)dwData);
    // A start of -1 removes the selection that setting the current entry may leave in the combo's
    // edit field.
    Combo->SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(-1, 0));
}

int CUIXToolbarComboBoxButton::AddItem(LPCTSTR lpszItem, DWORD_PTR dwData)
{
    ASSERT(lpszItem != NULL);
    // The first text added to a button with no text also becomes its current text, shown in the
    // edit at once.
    if (EditText.IsEmpty()) {
        EditText = lpszItem;
        if (Edit->GetSafeHwnd() != NULL)
            ((CWnd*)Edit)->SetWindowText(EditText);
    }
    std::wstring folded = FoldCase(lpszItem);
    // A text already present leaves both lists as they are, yet it still goes to AddToWindow,
    // which selects it.
    if (FindFolded(folded, lpszItem) < 0) {
        Items.AddTail(lpszItem);
        ItemsData.AddTail(dwData);
        NoteItemAdded(std::move(folded));
    }
    AddToWindow(lpszItem, dwData, -1);
    return (int)Items.GetCount() - 1;
}

int CUIXToolbarComboBoxButton::AddSortedItem(LPCTSTR lpszItem, DWORD_PTR dwData)
{
    ASSERT(lpszItem != NULL);
    if (EditText.IsEmpty()) {
        EditText = lpszItem;
        if (Edit->GetSafeHwnd() != NULL)
            ((CWnd*)Edit)->SetWindowText(EditText);
    }
    // This result stands when the text is already present; the branches below replace it after an
    // insertion.
    int iResult = (int)Items.GetCount() - 1;
    int iInsertAt = -1;
    std::wstring folded = FoldCase(lpszItem);
    if (FindFolded(folded, lpszItem) < 0) {
        // The second position walks ItemsData in step with Items, so that the data is inserted at
        // the same place as its text.
        POSITION posData = ItemsData.GetHeadPosition();
        int i = 0;
        for (POSITION pos = Items.GetHeadPosition(); pos != NULL; i++) {
            POSITION posThis = pos;
            POSITION posDataThis = posData;
            const CString& strItem = Items.GetNext(pos);
            ItemsData.GetNext(posData);
            // The new text goes before the first entry greater than it, which keeps a sorted list
            // sorted. With "Arial" and "Tahoma" in the list, "Courier" passes index 0 and stops at
            // index 1, so it lands between them and 1 is returned. Equal entries are passed over.
            if (Compare(lpszItem, strItem) < 0) {
                Items.InsertBefore(posThis, lpszItem);
                ItemsData.InsertBefore(posDataThis, dwData);
                NoteItemAdded(std::move(folded));
                iInsertAt = i;
                break;
            }
        }
        if (iInsertAt < 0) {
            Items.AddTail(lpszItem);
            ItemsData.AddTail(dwData);
            NoteItemAdded(std::move(folded));
            iResult = (int)Items.GetCount() - 1;
        } else {
            iResult = iInsertAt;
        }
    }
    AddToWindow(lpszItem, dwData, iInsertAt);
    return iResult;
}

int CUIXToolbarComboBoxButton::Compare(LPCTSTR lpszItem1, LPCTSTR lpszItem2)
{
    return _tcscmp(lpszItem1, lpszItem2);
}

LPCTSTR CUIXToolbarComboBoxButton::GetItem(int iIndex) const
{
    if (iIndex == -1) {
        // The window's selection counts before SelIndex, which serves while there is no window.
        iIndex = Combo->GetSafeHwnd() != NULL ? (int)Combo->SendMessage(CB_GETCURSEL) : SelIndex;
        if (iIndex < 0)
            return NULL;
    }
    POSITION pos = iIndex >= 0 ? Items.FindIndex(iIndex) : NULL;
    return pos != NULL ? (LPCTSTR)Items.GetAt(pos) : NULL;
}

DWORD_PTR CUIXToolbarComboBoxButton::GetItemData(int iIndex) const
{
    if (iIndex == -1) {
        if (Combo->GetSafeHwnd() == NULL && SelIndex == -1)
            return 0;
        iIndex = Combo->GetSafeHwnd() != NULL ? (int)Combo->SendMessage(CB_GETCURSEL) : SelIndex;
    }
    if (Combo->GetSafeHwnd() != NULL)
        return (DWORD_PTR)Combo->SendMessage(CB_GETITEMDATA, iIndex);
    POSITION pos = iIndex >= 0 ? ItemsData.FindIndex(iIndex) : NULL;
    return pos != NULL ? ItemsData.GetAt(pos) : 0;
}

// Without a window only SelIndex is recorded. With one, the stored text and the edit are brought
// up to date before the combo's own selection is changed.
BOOL CUIXToolbarComboBoxButton::SelectItem(int iIndex, BOOL bNotify)
{
    if (iIndex >= (int)Items.GetCount())
        return FALSE;
    SelIndex = std::max(iIndex, -1);
    if (Combo->GetSafeHwnd() == NULL)
        return TRUE;
    EditText.Empty();
    if (iIndex >= 0)
        Combo->GetLBText(iIndex, EditText);
    if (Edit->GetSafeHwnd() != NULL) {
        // The edit is written only when its text differs, since setting a text resets the caret
        // and sends change notifications.
        CString strCurrent;
        ((CWnd*)Edit)->GetWindowText(strCurrent);
        if (strCurrent != EditText)
            ((CWnd*)Edit)->SetWindowText(EditText);
    }
    // When the combo already stands on the entry, there is no notification, even with bNotify set.
    if ((int)Combo->SendMessage(CB_GETCURSEL) == iIndex)
        return TRUE;
    if (Combo->SendMessage(CB_SETCURSEL, iIndex) == CB_ERR)
        return FALSE;
    // CB_SETCURSEL sends no notification of its own, so the handler is called directly.
    // NotifyCommand calls this method on the other buttons with bNotify FALSE, which keeps them
    // from notifying in turn.
    if (bNotify)
        NotifyCommand(CBN_SELENDOK);
    return TRUE;
}

void CUIXToolbarComboBoxButton::RebuildListsFromWindow()
{
    Items.RemoveAll();
    BeforeItemDataCleared();
    ItemsData.RemoveAll();
    // Read from the combo's list box straight: a long list is read at once.
    const HWND hList = GetListHwnd();
    // Without a list box handle the same loop works through the combo, with the matching CB_
    // messages chosen below.
    const HWND hSource = hList != NULL ? hList : Combo->GetSafeHwnd();
    const UINT uiCount = hList != NULL ? LB_GETCOUNT : CB_GETCOUNT;
    const UINT uiLength = hList != NULL ? LB_GETTEXTLEN : CB_GETLBTEXTLEN;
    const UINT uiText = hList != NULL ? LB_GETTEXT : CB_GETLBTEXT;
    const UINT uiData = hList != NULL ? LB_GETITEMDATA : CB_GETITEMDATA;
    const int nCount = (int)::SendMessage(hSource, uiCount, 0, 0);
    for (int i = 0; i < nCount; i++) {
        CString strItem;
        const int nLength = (int)::SendMessage(hSource, uiLength, i, 0);
        // The length leaves out the terminating null, hence the extra character in the buffer. An
        // empty text, or a failed length query, still adds an entry, so the indexes of the lists
        // match those of the window.
        if (nLength > 0) {
            ::SendMessage(hSource, uiText, i, (LPARAM)strItem.GetBuffer(nLength + 1));
            strItem.ReleaseBuffer(nLength);
        }
        Items.AddTail(strItem);
        ItemsData.AddTail((DWORD_PTR)::SendMessage(hSource, uiData, i, 0));
    }
}

//////////////////////////////////////////////////////////////////////////////
// Archive and copy

void CUIXToolbarComboBoxButton::Serialize(CArchive& ar)
{
    CUIXToolbarButton::Serialize(ar);
    if (ar.IsStoring()) {
        // The order here is the archive format: the loading part below must read the same fields,
        // of the same types, under the same conditions.
        ar << Width << ComboStyle << SelIndex << EditText << DropDownHeight;
        if (UIXToolbarGates::HasMenuResId(FALSE))
            ar << MenuResId;
        // The window may hold entries the lists lack, so the lists are read from it before they
        // are written.
        if (Combo->GetSafeHwnd() != NULL)
            RebuildListsFromWindow();
        Items.Serialize(ar);
        // No count is written for the data: loading reads one DWORD for each text in Items.
        for (POSITION pos = ItemsData.GetHeadPosition(); pos != NULL;)
            ar << (DWORD)ItemsData.GetNext(pos);
        if (UIXToolbarGates::HasPrompt())
            ar << Prompt << (DWORD)PromptColor;
        return;
    }
    ar >> Width >> ComboStyle >> SelIndex >> EditText >> DropDownHeight;
    // The base class has loaded by now, so the right edge can follow from the loaded width.
    Rect.right = Rect.left + Width;
    if (UIXToolbarGates::HasMenuResId(FALSE))
        ar >> MenuResId;
    Items.Serialize(ar);
    BeforeItemDataCleared();
    ItemsData.RemoveAll();
    for (INT_PTR i = 0; i < Items.GetCount(); i++) {
        DWORD dwData = 0;
        ar >> dwData;
        ItemsData.AddTail(dwData);
    }
    AfterItemDataFilled();
    // This must come after Items is loaded, because SelectItem checks the index against the list's
    // count.
    SelectItem(SelIndex, TRUE);
    if (UIXToolbarGates::HasPrompt()) {
        DWORD dwColor = 0;
        ar >> Prompt >> dwColor;
        PromptColor = (COLORREF)dwColor;
    }
}

void CUIXToolbarComboBoxButton::CopyLists(const CUIXToolbarComboBoxButton& src)
{
    Items.RemoveAll();
    // This AddTail overload takes a non-const list but only copies its elements, so the source
    // stays unchanged.
    Items.AddTail(const_cast<CStringList*>(&src.Items));
    BeforeItemDataCleared();
    ItemsData.RemoveAll();
    // Item data is copied as plain values: a pointer in it is still the source's when
    // AfterItemDataFilled runs.
    ItemsData.AddTail(const_cast<CList<DWORD_PTR, DWORD_PTR>*>(&src.ItemsData));
    AfterItemDataFilled();
}

void CUIXToolbarComboBoxButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarButton::CopyFrom(src);
    const CUIXToolbarComboBoxButton* pSrc =
        DYNAMIC_DOWNCAST(CUIXToolbarComboBoxButton, const_cast<CUIXToolbarButton*>(&src));
    // Copying a button onto itself must stop here, as CopyLists empties the target before it reads
    // the source. The window pointers are not copied below, since each button owns its windows.
    if (pSrc == NULL || pSrc == this)
        return;
    CopyLists(*pSrc);
    ComboStyle = pSrc->ComboStyle;
    Width = pSrc->Width;
    SelIndex = pSrc->SelIndex;
    DropDownHeight = pSrc->DropDownHeight;
    MenuResId = pSrc->MenuResId;
    RibbonLook = pSrc->RibbonLook;
    RibbonAltState = pSrc->RibbonAltState;
    ControlLook = pSrc->ControlLook;
    DropSeparatorHidden = pSrc->DropSeparatorHidden;
    Prompt = pSrc->Prompt;
    PromptColor = pSrc->PromptColor;
}

BOOL CUIXToolbarComboBoxButton::ExportToMenuButton(CUIXToolbarMenuButton& menuButton) const
{
    CString strText;
    if (strText.LoadString(CommandId)) {
        // The command's string holds the status bar prompt, a line break, then the short name.
        // "Pick a font\nFont" has its break at index 11, so the text from 12 on, "Font", is used.
        // Without a break the menu button keeps its text.
        const int iNewLine = strText.Find(_T('\n'));
        if (iNewLine >= 0)
            ((CUIXToolbarButton&)menuButton).Text = strText.Mid(iNewLine + 1);
    }
    return TRUE;
}
