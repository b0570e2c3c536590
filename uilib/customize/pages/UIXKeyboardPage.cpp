// The Keyboard page of the customize sheet and its key-capturing edit.
#include "UIXKeyboardPage.h"

#include "UIXKeyboardManager.h"
#include "UIXLocalResource.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarCustomize.h"
#include "uilib_res.h"

#include <algorithm>
#include <vector>

namespace {

// The flag bits that tell key combinations apart; FNOINVERT only says how a menu flashes.
const BYTE kCombinationBits = FVIRTKEY | FSHIFT | FCONTROL | FALT;

// The command is left out of the comparison. A table entry with flags 0x0B (FVIRTKEY, FNOINVERT
// and FCONTROL) matches a captured key with 0x09, because the mask drops FNOINVERT.
BOOL IsSameCombination(const ACCEL& a, const ACCEL& b)
{
    return a.key == b.key && (a.fVirt & kCombinationBits) == (b.fVirt & kCombinationBits);
}

// The bit of lParam set on a key message that the keyboard's auto-repeat made.
const LPARAM kAutoRepeatBit = 0x40000000;

} // namespace

// An edit that shows the keys pressed in it as a combination instead of typing them. Modifier
// presses and releases switch their flags on and off until another key is pressed; that press
// completes the combination, which then stays until a fresh press starts a new one. The page
// follows the changes through the edit's EN_UPDATE notification.
BEGIN_MESSAGE_MAP(CKeyAssign, CEdit)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CKeyAssign::CKeyAssign() : keyDefined(FALSE), accel(), keyHelper(&accel), focused(FALSE) {}

CKeyAssign::~CKeyAssign() {}

void CKeyAssign::ResetKey()
{
    accel = ACCEL();
    keyDefined = FALSE;
    // The text can be cleared only once the window exists; the key itself is reset either way.
    if (GetSafeHwnd() != NULL)
        SetWindowText(_T(""));
}

void CKeyAssign::SetAccelFlag(BYTE bFlag, BOOL bOn)
{
    if (bOn)
        accel.fVirt |= bFlag;
    else
        accel.fVirt &= (BYTE)~bFlag;
}

BOOL CKeyAssign::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // Focus taken by a mouse click has no leftover key release to skip, so the very next key
        // counts. The click itself is kept from the edit.
        focused = TRUE;
        SetFocus();
        return TRUE;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
        break;
    default:
        return CEdit::PreTranslateMessage(pMsg);
    }

    const BOOL bPress = pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN;
    const BOOL bRepeat = bPress && (pMsg->lParam & kAutoRepeatBit) != 0;
    const UINT nKey = (UINT)pMsg->wParam;
    // A repeated press must not start over: while Ctrl+S is held, resetting on the repeated S
    // would drop the Ctrl flag and leave plain S.
    if (bPress && !bRepeat && keyDefined)
        ResetKey();
    // Once a combination is complete, releasing its keys changes nothing, so letting go of Ctrl
    // after Ctrl+S keeps the Ctrl flag.
    if (!keyDefined) {
        switch (nKey) {
        case VK_SHIFT:
            SetAccelFlag(FSHIFT, bPress);
            break;
        case VK_CONTROL:
            SetAccelFlag(FCONTROL, bPress);
            break;
        case VK_MENU:
            SetAccelFlag(FALT, bPress);
            break;
        default:
            // The key that moved the focus here by keyboard (the release of Tab, say) is not the user's choice.
            if (!focused) {
                focused = TRUE;
                return TRUE;
            }
            accel.key = (WORD)nKey;
            if (bPress) {
                keyDefined = TRUE;
                SetAccelFlag(FVIRTKEY, TRUE);
            }
            break;
        }
    }
    // FVIRTKEY by itself means a completed key without modifiers. Plain Tab is then passed on so
    // that it can still move the focus, and plain Escape clears the edit and goes no further,
    // while the same keys with a modifier count as combinations.
    if ((accel.fVirt & kCombinationBits) == FVIRTKEY) {
        if (nKey == VK_TAB) {
            ResetKey();
            return CEdit::PreTranslateMessage(pMsg);
        }
        if (nKey == VK_ESCAPE) {
            ResetKey();
            return TRUE;
        }
    }
    CString strKey;
    keyHelper.Format(strKey);
    SetWindowText(strKey);
    return TRUE;
}

void CKeyAssign::OnKillFocus(CWnd* pNewWnd)
{
    // The next time focus arrives by keyboard, its first key has to be skipped again.
    focused = FALSE;
    CEdit::OnKillFocus(pNewWnd);
}

// Edits a private copy of one view's accelerator table. OnSelchangeViewType makes the copy, and
// the rows of the current keys as well as selectedEntry point straight into it. OnAssign and
// OnRemove change the copy and install it at once, so there is no separate apply step. Code that
// frees or replaces the array must first drop or move those pointers, as FreeWorkingCopy and
// ReplaceWorkingCopy do.
IMPLEMENT_DYNAMIC(CUIXKeyboardPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CUIXKeyboardPage, CPropertyPage)
    ON_CBN_SELCHANGE(IDC_UIX_KEY_CATEGORY, &CUIXKeyboardPage::OnSelchangeCategory)
    ON_CBN_SELCHANGE(IDC_UIX_KEY_VIEW, &CUIXKeyboardPage::OnSelchangeViewType)
    ON_LBN_SELCHANGE(IDC_UIX_KEY_COMMANDS, &CUIXKeyboardPage::OnSelchangeCommandsList)
    ON_LBN_SELCHANGE(IDC_UIX_KEY_CURRENT, &CUIXKeyboardPage::OnSelchangeCurrentKeysList)
    ON_EN_UPDATE(IDC_UIX_KEY_NEW, &CUIXKeyboardPage::OnUpdateNewShortcutKey)
    ON_BN_CLICKED(IDC_UIX_KEY_ASSIGN, &CUIXKeyboardPage::OnAssign)
    ON_BN_CLICKED(IDC_UIX_KEY_REMOVE, &CUIXKeyboardPage::OnRemove)
    ON_BN_CLICKED(IDC_UIX_KEY_RESET_ALL, &CUIXKeyboardPage::OnResetAll)
END_MESSAGE_MAP()

CUIXKeyboardPage::CUIXKeyboardPage(CFrameWnd* pParentFrame, BOOL bAutoSet)
    : CPropertyPage(IDD_UIX_KEYBOARD_PAGE), accelTable(NULL), workingCopy(NULL), entryCount(0),
      selectedTemplate(NULL), selectedButton(NULL), selectedEntry(NULL), parentFrame(pParentFrame),
      autoSet(bAutoSet), alreadyDefined(FALSE)
{
}

CUIXKeyboardPage::~CUIXKeyboardPage()
{
    // The copy is the one array the page owns; the templates, buttons and frame it points to are
    // borrowed.
    delete[] workingCopy;
}

void CUIXKeyboardPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UIX_KEY_ASSIGNED_TITLE, assignedToTitle);
    DDX_Control(pDX, IDC_UIX_KEY_NEW, newKeyEdit);
    DDX_Control(pDX, IDC_UIX_KEY_VIEW, viewList);
    DDX_Control(pDX, IDC_UIX_KEY_VIEW_ICON, viewIcon);
    DDX_Control(pDX, IDC_UIX_KEY_REMOVE, removeButton);
    DDX_Control(pDX, IDC_UIX_KEY_CURRENT, currentKeysList);
    DDX_Control(pDX, IDC_UIX_KEY_COMMANDS, commandsList);
    DDX_Control(pDX, IDC_UIX_KEY_CATEGORY, categoryList);
    DDX_Control(pDX, IDC_UIX_KEY_ASSIGN, assignButton);
    DDX_Text(pDX, IDC_UIX_COMMAND_DESCRIPTION, description);
    DDX_Text(pDX, IDC_UIX_KEY_ASSIGNED_TO, assignedTo);
}

CUIXToolbarCustomize* CUIXKeyboardPage::GetSheet() const
{
    return DYNAMIC_DOWNCAST(CUIXToolbarCustomize, GetParent());
}

BOOL CUIXKeyboardPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (CUIXToolbarCustomize* pSheet = GetSheet())
        pSheet->FillCategoryComboBox(categoryList, FALSE);
    categoryList.SetCurSel(0);

    CWinApp* pApp = AfxGetApp();
    if (autoSet && pApp != NULL && pApp->m_pDocManager != NULL) {
        std::vector<UINT> offered;
        for (POSITION pos = pApp->m_pDocManager->GetFirstDocTemplatePosition(); pos != NULL;) {
            CMultiDocTemplate* pTemplate =
                DYNAMIC_DOWNCAST(CMultiDocTemplate, pApp->m_pDocManager->GetNextDocTemplate(pos));
            // Only MDI templates with an accelerator table of their own are offered, and templates
            // sharing a resource id appear once, under the name of the first.
            if (pTemplate == NULL || pTemplate->m_hAccelTable == NULL ||
                std::find(offered.begin(), offered.end(), pTemplate->m_nIDResource) != offered.end())
                continue;
            offered.push_back(pTemplate->m_nIDResource);
            CString strName;
            pTemplate->GetDocString(strName, CDocTemplate::fileNewName);
            const int iItem = viewList.AddString(strName);
            if (iItem >= 0)
                viewList.SetItemData(iItem, (DWORD_PTR)pTemplate);
        }
    }
    if (parentFrame != NULL && parentFrame->m_hAccelTable != NULL) {
        CString strDefault;
        {
            CUIXLocalResource resourceScope;
            strDefault.LoadString(IDS_UIX_KEY_DEFAULT_VIEW);
        }
        const int iItem = viewList.AddString(strDefault);
        if (iItem >= 0) {
            // Item data 0 marks the frame's own table; OnSelchangeViewType reads it back as a NULL
            // template.
            viewList.SetItemData(iItem, 0);
            viewList.SetCurSel(iItem);
            OnSelchangeViewType();
        }
    }
    // Without a default view the first template is taken. If the list is empty the selection stays
    // at -1, and the handler just clears the icon and the copy.
    if (viewList.GetCurSel() < 0) {
        viewList.SetCurSel(0);
        OnSelchangeViewType();
    }
    // The view has to be set up before this, because the keys of the selected command are looked
    // up in the working copy.
    OnSelchangeCategory();
    return TRUE;
}

void CUIXKeyboardPage::FreeWorkingCopy()
{
    // The current keys point into the copy: they go with it.
    if (currentKeysList.GetSafeHwnd() != NULL)
        currentKeysList.ResetContent();
    selectedEntry = NULL;
    if (removeButton.GetSafeHwnd() != NULL)
        removeButton.EnableWindow(FALSE);
    delete[] workingCopy;
    workingCopy = NULL;
    // A count of 0 goes with the NULL pointer, so loops over the copy do nothing.
    entryCount = 0;
}

void CUIXKeyboardPage::OnSelchangeViewType()
{
    // Everything of the previous view is cleared first, so the early return below leaves nothing
    // stale.
    accelTable = NULL;
    selectedTemplate = NULL;
    FreeWorkingCopy();
    const int iView = viewList.GetCurSel();
    if (iView < 0) {
        viewIcon.SetIcon(NULL);
        return;
    }
    CMultiDocTemplate* pTemplate = (CMultiDocTemplate*)viewList.GetItemData(iView);
    HICON hIcon = NULL;
    if (pTemplate != NULL) {
        hIcon = AfxGetApp()->LoadIcon(LOWORD(pTemplate->m_nIDResource));
        accelTable = pTemplate->m_hAccelTable;
    } else if (parentFrame != NULL) {
        hIcon = (HICON)::GetClassLongPtr(parentFrame->GetSafeHwnd(), GCLP_HICON);
        accelTable = parentFrame->m_hAccelTable;
    }
    if (hIcon == NULL)
        hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    viewIcon.SetIcon(hIcon);

    // Called without a buffer, CopyAcceleratorTable only counts the entries; the second call
    // copies them. A view without entries keeps a NULL copy.
    const int nCount = accelTable != NULL ? ::CopyAcceleratorTable(accelTable, NULL, 0) : 0;
    if (nCount > 0) {
        workingCopy = new ACCEL[nCount];
        entryCount = ::CopyAcceleratorTable(accelTable, workingCopy, nCount);
    }
    selectedTemplate = pTemplate;
    // The command stays selected when the view changes, but its keys must be listed again from the
    // new copy.
    OnSelchangeCommandsList();
}

void CUIXKeyboardPage::OnSelchangeCategory()
{
    UpdateData(TRUE);
    const int iCategory = categoryList.GetCurSel();
    if (iCategory < 0)
        return;
    commandsList.ResetContent();
    currentKeysList.ResetContent();
    selectedEntry = NULL;

    const CObList* pButtons = (const CObList*)categoryList.GetItemDataPtr(iCategory);
    CString strCategory;
    categoryList.GetLBText(iCategory, strCategory);
    const BOOL bAllCommands = strCategory == allCommandsName;
    CClientDC dc(&commandsList);
    // Text is measured in the list's own font; a fresh device context would use the system font
    // and give wrong widths.
    CFont* pOldFont = dc.SelectObject(commandsList.GetFont());
    int cxWidest = 0;
    if (pButtons != NULL) {
        for (POSITION pos = pButtons->GetHeadPosition(); pos != NULL;) {
            CUIXToolbarButton* pButton = (CUIXToolbarButton*)pButtons->GetNext(pos);
            // Entries with id 0 or -1 name no command that a key could be bound to.
            if (pButton->CommandId == 0 || pButton->CommandId == (UINT)-1)
                continue;
            // The menu path tells apart commands of the same name, as on the Commands page.
            const CString& strText = CUIXToolbarCustomize::GetListText(*pButton, pButtons, bAllCommands);
            const int iItem = commandsList.AddString(strText);
            if (iItem >= 0)
                commandsList.SetItemDataPtr(iItem, pButton);
            cxWidest = std::max(cxWidest, (int)dc.GetTextExtent(strText).cx);
        }
    }
    dc.SelectObject(pOldFont);
    // A list box does not work out its scroll width from its rows. A widest row of 240 pixels and
    // a scroll arrow of 17 give an extent of 257.
    commandsList.SetHorizontalExtent(cxWidest + ::GetSystemMetrics(SM_CXHSCROLL));

    // The key edit stays disabled unless OnSelchangeCommandsList finds a selected command and
    // enables it again.
    newKeyEdit.EnableWindow(FALSE);
    commandsList.SetCurSel(0);
    OnSelchangeCommandsList();
}

void CUIXKeyboardPage::OnSelchangeCommandsList()
{
    description.Empty();
    currentKeysList.ResetContent();
    // With the list just emptied there is no current key, so this call clears selectedEntry and
    // disables the Remove button.
    OnSelchangeCurrentKeysList();

    const int iCommand = commandsList.GetCurSel();
    if (iCommand < 0) {
        selectedButton = NULL;
        newKeyEdit.EnableWindow(FALSE);
        UpdateData(FALSE);
        return;
    }
    selectedButton = (CUIXToolbarButton*)commandsList.GetItemDataPtr(iCommand);
    const UINT uiCmd = selectedButton->CommandId;
    if (parentFrame != NULL && parentFrame->GetSafeHwnd() != NULL && uiCmd != 0)
        parentFrame->GetMessageString(uiCmd, description);
    for (int i = 0; i < entryCount; i++)
        if (workingCopy[i].cmd == (WORD)uiCmd)
            AddKeyEntry(&workingCopy[i]);
    newKeyEdit.EnableWindow(TRUE);
    UpdateData(FALSE);
}

// The row keeps the pointer as its item data, so the entry must be an element of workingCopy;
// ReplaceWorkingCopy deletes rows that point anywhere else.
void CUIXKeyboardPage::AddKeyEntry(ACCEL* pEntry)
{
    CString strKey;
    CUIXKeyHelper(pEntry).Format(strKey);
    const int iItem = currentKeysList.AddString(strKey);
    if (iItem >= 0)
        currentKeysList.SetItemDataPtr(iItem, pEntry);
}

void CUIXKeyboardPage::OnSelchangeCurrentKeysList()
{
    const int iKey = currentKeysList.GetCurSel();
    selectedEntry = iKey < 0 ? NULL : (LPACCEL)currentKeysList.GetItemDataPtr(iKey);
    removeButton.EnableWindow(selectedEntry != NULL);
}

// Runs on each change of the key edit and starts from the state without a key: no owner shown and
// Assign disabled. A free combination enables Assign. A taken one shows its owner and enables
// Assign only if a keyboard manager exists, reassigning is allowed and the owner is another
// command.
void CUIXKeyboardPage::OnUpdateNewShortcutKey()
{
    assignedTo.Empty();
    assignedToTitle.ShowWindow(SW_HIDE);
    assignButton.EnableWindow(FALSE);
    alreadyDefined = FALSE;

    if (newKeyEdit.IsKeyDefined()) {
        const ACCEL& key = newKeyEdit.GetAccel();
        BOOL bOwnedBySelected = FALSE;
        for (int i = 0; i < entryCount; i++) {
            if (!IsSameCombination(workingCopy[i], key))
                continue;
            CUIXToolbarCustomize* pSheet = GetSheet();
            LPCTSTR lpszName = pSheet != NULL ? pSheet->GetCommandName(workingCopy[i].cmd) : NULL;
            // A command for which the sheet has no name is still shown as an owner, so the key
            // does not look free.
            assignedTo = lpszName != NULL ? lpszName : _T("????");
            alreadyDefined = TRUE;
            // Giving a key to the command that already has it would change nothing, so this case
            // keeps Assign disabled.
            bOwnedBySelected = selectedButton != NULL && workingCopy[i].cmd == (WORD)selectedButton->CommandId;
            break;
        }
        if (!alreadyDefined) {
            CUIXLocalResource resourceScope;
            assignedTo.LoadString(IDS_UIX_KEY_UNASSIGNED);
            assignButton.EnableWindow(TRUE);
        } else {
            assignButton.EnableWindow(g_pKeyboardManager != NULL && CUIXKeyboardManager::ReassignAllowed &&
                                      !bOwnedBySelected);
        }
        assignedToTitle.ShowWindow(SW_SHOW);
    }
    UpdateData(FALSE);
}

// Takes ownership of pNew and moves the pointers into the old copy over to it. The map gives the
// new index for each old one, or -1 for a dropped entry: removing the middle one of three gives 0,
// -1, 1, so a row at old entry 2 moves to new entry 1 and the row at old entry 1 is deleted.
void CUIXKeyboardPage::ReplaceWorkingCopy(LPACCEL pNew, int nNewCount, const int* map)
{
    auto follow = [&](LPACCEL pEntry) -> LPACCEL {
        // Also turns away pointers from outside the old copy, for which the map has no index.
        if (pEntry == NULL || pEntry < workingCopy || pEntry >= workingCopy + entryCount)
            return NULL;
        const int iNew = map[pEntry - workingCopy];
        return iNew < 0 ? NULL : pNew + iNew;
    };
    // Runs backwards because deleting a row shifts the rows after it.
    for (int iItem = currentKeysList.GetCount() - 1; iItem >= 0; iItem--) {
        LPACCEL pMoved = follow((LPACCEL)currentKeysList.GetItemDataPtr(iItem));
        if (pMoved != NULL)
            currentKeysList.SetItemDataPtr(iItem, pMoved);
        else
            currentKeysList.DeleteString((UINT)iItem);
    }
    // The selection must never be left pointing into the freed copy.
    selectedEntry = follow(selectedEntry);
    removeButton.EnableWindow(selectedEntry != NULL);
    // The old array can go only now, since the pointers above are translated by their distance
    // from its start.
    delete[] workingCopy;
    workingCopy = pNew;
    entryCount = nNewCount;
}

void CUIXKeyboardPage::InstallWorkingCopy()
{
    // Installing may give the template or frame a new table handle, so accelTable is read again
    // afterwards.
    CUIXKeyboardManager::UpdateAcceleratorTable(selectedTemplate, workingCopy, entryCount, NULL);
    if (selectedTemplate != NULL)
        accelTable = selectedTemplate->m_hAccelTable;
    else if (parentFrame != NULL)
        accelTable = parentFrame->m_hAccelTable;
}

void CUIXKeyboardPage::OnAssign()
{
    if (selectedButton == NULL || !newKeyEdit.IsKeyDefined())
        return;
    ACCEL entry = newKeyEdit.GetAccel();
    entry.cmd = (WORD)selectedButton->CommandId;
    CUIXToolbarCustomize* pSheet = GetSheet();
    // The sheet can turn the assignment down here, before anything has been changed.
    if (pSheet != NULL && !pSheet->ApproveKeyAssignment(&entry))
        return;

    LPACCEL pAppended = NULL;
    if (!alreadyDefined) {
        LPACCEL pNew = new ACCEL[entryCount + 1];
        std::vector<int> map((size_t)entryCount);
        for (int i = 0; i < entryCount; i++) {
            pNew[i] = workingCopy[i];
            map[(size_t)i] = i;
        }
        pNew[entryCount] = entry;
        ReplaceWorkingCopy(pNew, entryCount + 1, map.data());
        // ReplaceWorkingCopy has already raised entryCount: with 5 entries before, it is now 6 and
        // the new entry is at index 5.
        pAppended = &workingCopy[entryCount - 1];
    } else {
        for (int i = 0; i < entryCount; i++) {
            if (IsSameCombination(workingCopy[i], entry)) {
                // A taken key changes its command in place. The array keeps its size and address,
                // so existing pointers stay valid.
                workingCopy[i].cmd = entry.cmd;
                AddKeyEntry(&workingCopy[i]);
                break;
            }
        }
    }
    InstallWorkingCopy();
    if (pAppended != NULL)
        AddKeyEntry(pAppended);

    newKeyEdit.ResetKey();
    // With the key cleared, this hides the owner's text and disables Assign until another key is
    // entered.
    OnUpdateNewShortcutKey();
    commandsList.SetFocus();
    alreadyDefined = FALSE;
}

void CUIXKeyboardPage::OnRemove()
{
    // Only an entry of the copy itself can be taken out of it.
    if (selectedEntry == NULL || selectedEntry < workingCopy || selectedEntry >= workingCopy + entryCount)
        return;
    const int iRemoved = (int)(selectedEntry - workingCopy);
    // Room for at least one entry is allocated even when the last one is removed; the count passed
    // on is then 0.
    LPACCEL pNew = new ACCEL[(size_t)std::max(entryCount - 1, 1)];
    std::vector<int> map((size_t)entryCount);
    for (int i = 0, iNew = 0; i < entryCount; i++) {
        if (i == iRemoved) {
            // Marks the entry as gone, so ReplaceWorkingCopy deletes its row and clears
            // selectedEntry.
            map[(size_t)i] = -1;
            continue;
        }
        pNew[iNew] = workingCopy[i];
        map[(size_t)i] = iNew++;
    }
    ReplaceWorkingCopy(pNew, entryCount - 1, map.data());
    InstallWorkingCopy();
    OnSelchangeCommandsList();
    commandsList.SetFocus();
}

void CUIXKeyboardPage::OnResetAll()
{
    CString strPrompt;
    {
        CUIXLocalResource resourceScope;
        strPrompt.LoadString(IDS_UIX_KEY_RESET_PROMPT);
    }
    if (AfxMessageBox(strPrompt, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (g_pKeyboardManager != NULL)
        g_pKeyboardManager->ResetAll();
    // SendMessage returns only after the frame has handled the reset, so the tables are read again
    // after that.
    if (parentFrame != NULL && parentFrame->GetSafeHwnd() != NULL)
        parentFrame->SendMessage(UIXTOOLBAR_RESETKEYBAORD);
    // The working copy still holds the keys from before the reset; choosing the same view again
    // replaces it.
    OnSelchangeViewType();
    // OnSelchangeViewType returns early when no view is chosen, so the key list is refreshed here
    // in any case.
    OnSelchangeCommandsList();
}
