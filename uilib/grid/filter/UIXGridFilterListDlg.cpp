// The filter popup's dialog: the list of values for the search text, the select-all entry and the choice.
#include "UIXGridFilterListDlg.h"

#include "UIXControlsLayout.h"
#include "UIXGridFilterPopupMenu.h"
#include "UIXLocalResource.h"
#include "uilib_res.h"

// Shows the column's values as a check list under a select-all item and writes the choice back
// through the hosting popup. FillList takes the initial marks from the popup, check changes stay
// in the list, and OnOK alone stores them. Every change of the search text refills the list.
// Closing and the final command are posted, so the handlers finish before the popup goes away.
BEGIN_MESSAGE_MAP(CUIXGridFilterListDlg, CUIXDialog)
    ON_EN_CHANGE(IDC_UIX_GRID_FILTER_SEARCH, &CUIXGridFilterListDlg::OnSearchChange)
    ON_CONTROL(CLBN_CHKCHANGE, IDC_UIX_GRID_FILTER_VALUES, &CUIXGridFilterListDlg::OnCheckChange)
END_MESSAGE_MAP()

namespace {

// Check states of the list.
const int kUnchecked = 0;
const int kChecked = 1;
// Item 0 takes this state when the choice is, or may be, only part of the values.
const int kIndeterminate = 2;

} // namespace

CUIXGridFilterListDlg::CUIXGridFilterListDlg(UINT nCommandId, const CStringList& values, CWnd* pParent)
    : CUIXDialog(IDD_UIX_GRID_FILTER_LIST, pParent), CommandId(nCommandId), NoMenuItems(FALSE)
{
    // The strings are copied, so the caller's list need not outlive the dialog. AddTail takes a
    // non-const pointer but only reads the source, hence the cast.
    Values.AddTail(const_cast<CStringList*>(&values));
    SetLibraryResources(TRUE);
    SetVisualManagerLook(TRUE);
    EnableLayout(TRUE, NULL, FALSE);
    SetWhiteBackground(TRUE);
}

BOOL CUIXGridFilterListDlg::CreateInPopup(CWnd* pPopup)
{
    return Create(IDD_UIX_GRID_FILTER_LIST, pPopup);
}

void CUIXGridFilterListDlg::DoDataExchange(CDataExchange* pDX)
{
    CUIXDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, OkButton);
    DDX_Control(pDX, IDCANCEL, CancelButton);
    DDX_Control(pDX, IDC_UIX_GRID_FILTER_SEARCH, SearchEdit);
    DDX_Control(pDX, IDC_UIX_GRID_FILTER_VALUES, ValueList);
    DDX_Text(pDX, IDC_UIX_GRID_FILTER_SEARCH, SearchText);
}

BOOL CUIXGridFilterListDlg::OnInitDialog()
{
    CUIXDialog::OnInitDialog();
    if (CUIXStaticLayout* pLayout = DYNAMIC_DOWNCAST(CUIXStaticLayout, GetLayout())) {
        pLayout->AddAnchorById(IDC_UIX_GRID_FILTER_SEARCH, CUIXStaticLayout::NONE, CUIXStaticLayout::HORZ);
        pLayout->AddAnchorById(IDC_UIX_GRID_FILTER_VALUES, CUIXStaticLayout::NONE, CUIXStaticLayout::BOTH);
        pLayout->AddAnchorById(IDOK, CUIXStaticLayout::BOTH, CUIXStaticLayout::NONE);
        pLayout->AddAnchorById(IDCANCEL, CUIXStaticLayout::BOTH, CUIXStaticLayout::NONE);
    }
    CString strPrompt;
    {
        CUIXLocalResource resourceScope;
        strPrompt.LoadString(IDS_UIX_GRID_FILTER_SEARCH_PROMPT);
        SelectAllText.LoadString(IDS_UIX_GRID_FILTER_SELECT_ALL);
    }
    SearchEdit.EnableSearchMode(TRUE, strPrompt);
    // Comes after SelectAllText is loaded, because item 0 is built from it.
    FillList();
    SearchEdit.SetFocus();
    // FALSE keeps the dialog manager from moving the focus off the search box.
    return FALSE;
}

CUIXBaseFilterPopupMenu* CUIXGridFilterListDlg::GetFilterPopup() const
{
    // NULL when the parent is not a filter popup; callers must check.
    return DYNAMIC_DOWNCAST(CUIXBaseFilterPopupMenu, GetParent());
}

void CUIXGridFilterListDlg::FillList()
{
    ValueList.ResetContent();
    CUIXBaseFilterPopupMenu* pPopup = GetFilterPopup();
    if (pPopup == NULL)
        return;
    const BOOL bSearch = !SearchText.IsEmpty();
    // Item 0 is the select-all entry, so loops over the values start at 1.
    ValueList.AddString(bSearch ? _T("(") + SelectAllText + _T(": '") + SearchText + _T("')")
                                : _T("(") + SelectAllText + _T(")"));
    // With a search text every shown value starts checked.
    const BOOL bCheckAll = pPopup->IsAllSelected() || bSearch;
    ValueList.SetCheck(0, bCheckAll ? kChecked : kUnchecked, FALSE);
    // Both sides are upper-cased and the key is trimmed: a search for " ab " becomes "AB" and
    // finds "Cable" through "CABLE".
    CString strKey = SearchText;
    strKey.Trim();
    strKey.MakeUpper();
    BOOL bSomeChecked = FALSE;
    ValueList.SetRedraw(FALSE);
    for (POSITION pos = Values.GetHeadPosition(); pos != NULL;) {
        const CString& strValue = Values.GetNext(pos);
        if (bSearch) {
            CString strUpper = strValue;
            strUpper.MakeUpper();
            if (strUpper.Find(strKey) < 0)
                continue;
        }
        const int nItem = ValueList.AddString(strValue);
        if (bCheckAll) {
            ValueList.SetCheck(nItem, kChecked, FALSE);
        } else if (pPopup->IsValueSelected(strValue)) {
            ValueList.SetCheck(nItem, kChecked, FALSE);
            bSomeChecked = TRUE;
        }
    }
    ValueList.SetRedraw(TRUE);
    // Reached with TRUE only when the popup holds a partial selection and a listed value belongs
    // to it.
    if (bSomeChecked)
        ValueList.SetCheck(0, kIndeterminate, FALSE);
    // Select-all is disabled when no value is listed below it.
    ValueList.EnableItem(0, ValueList.GetCount() > 1, FALSE);
    ValueList.Invalidate();
    UpdateOkButton();
}

void CUIXGridFilterListDlg::UpdateOkButton()
{
    // The limit is 1 because item 0 belongs to the same list: a search without a match leaves only
    // item 0 checked, and OK stays disabled.
    OkButton.EnableWindow(ValueList.GetCheckedCount() > 1);
}

void CUIXGridFilterListDlg::OnSearchChange()
{
    // FillList reads SearchText, so the edit's text must be fetched first. The refill drops marks
    // set by hand since the last one.
    UpdateData(TRUE);
    FillList();
}

void CUIXGridFilterListDlg::OnCheckChange()
{
    const int nItem = ValueList.GetCaretIndex();
    if (nItem < 0)
        return;
    UpdateData(TRUE);
    const int nCheck = ValueList.GetCheck(nItem);
    if (nItem != 0) {
        // Unchecking a value under a checked item 0 compares 0 with 1 and sets the third state.
        // Checking it again compares 1 with 2, so item 0 stays indeterminate even with all values
        // checked; OnOK allows for that.
        if (nCheck != ValueList.GetCheck(0))
            ValueList.SetCheck(0, kIndeterminate);
    } else {
        for (int i = 1; i < ValueList.GetCount(); i++)
            ValueList.SetCheck(i, nCheck, FALSE);
        // Under a search text only the shown values were checked, not the whole column, so item 0
        // must not claim a full selection.
        if (nCheck == kChecked && !SearchText.IsEmpty())
            ValueList.SetCheck(0, kIndeterminate, FALSE);
        ValueList.Invalidate();
    }
    UpdateOkButton();
}

void CUIXGridFilterListDlg::OnOK()
{
    UpdateData(TRUE);
    CUIXBaseFilterPopupMenu* pPopup = GetFilterPopup();
    if (pPopup != NULL) {
        // Also empties the stored values, so the loop below starts from nothing. With a search
        // text the result is never "all": just the checked values shown are kept, and earlier ones
        // the search hides are dropped.
        pPopup->ResetFilter(ValueList.GetCheck(0) == kChecked && SearchText.IsEmpty());
        if (!pPopup->IsAllSelected()) {
            BOOL bAllChecked = TRUE;
            for (int i = 1; i < ValueList.GetCount(); i++) {
                if (ValueList.GetCheck(i) != kChecked) {
                    bAllChecked = FALSE;
                    continue;
                }
                CString strValue;
                ValueList.GetText(i, strValue);
                pPopup->AddSelectedValue(strValue);
            }
            // Catches values checked one by one while item 0 stayed indeterminate. The reset turns
            // the full list back into the all-selected state and discards the values just added.
            if (bAllChecked && SearchText.IsEmpty())
                pPopup->ResetFilter(TRUE);
        }
    }
    // This only posts the close, so pPopup can still be used below.
    ClosePopup();
    if (pPopup != NULL) {
        CWnd* pTarget = pPopup->MessageWnd;
        // Without a message window the command goes to the dialog's owner, which the popup sets
        // when it creates the dialog. A derived popup may redirect it.
        pPopup->PostCommand(pTarget != NULL ? pTarget : GetOwner(), CommandId);
    }
}

void CUIXGridFilterListDlg::OnCancel()
{
    // Nothing to undo: the marks live only in the list until OnOK writes them.
    ClosePopup();
}

void CUIXGridFilterListDlg::ClosePopup()
{
    // Posted rather than sent because closing the popup destroys this dialog, whose handler is
    // still running.
    if (CWnd* pParent = GetParent())
        pParent->PostMessage(WM_CLOSE);
}

BOOL CUIXGridFilterListDlg::PreTranslateMessage(MSG* pMsg)
{
    // Lets the wheel scroll the list under the cursor even when the focus is elsewhere, such as in
    // the search box.
    if (pMsg->message == WM_MOUSEWHEEL) {
        CPoint point;
        ::GetCursorPos(&point);
        CRect rectList;
        ValueList.GetWindowRect(rectList);
        if (rectList.PtInRect(point)) {
            ValueList.SendMessage(WM_MOUSEWHEEL, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
    }
    if (pMsg->message == WM_KEYDOWN && !NoMenuItems) {
        const BOOL bShift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
        const HWND hFocus = ::GetFocus();
        CWnd* pPopup = GetParent();
        UINT nKeyToPopup = 0;
        // Menu and dialog act as one ring for the keyboard: going back from the search box enters
        // the menu with End, going on from Cancel enters it with Home. The popup's OnKeyDown leads
        // the other way.
        if (hFocus == SearchEdit.GetSafeHwnd() && (pMsg->wParam == VK_UP || (pMsg->wParam == VK_TAB && bShift)))
            nKeyToPopup = VK_END;
        else if (hFocus == CancelButton.GetSafeHwnd() && (pMsg->wParam == VK_DOWN || pMsg->wParam == VK_TAB))
            nKeyToPopup = VK_HOME;
        if (nKeyToPopup != 0 && pPopup != NULL) {
            pPopup->SetFocus();
            pPopup->PostMessage(WM_KEYDOWN, nKeyToPopup);
            return TRUE;
        }
    }
    return CUIXDialog::PreTranslateMessage(pMsg);
}
