// The Tools page of the customize sheet.
#include "UIXToolsPage.h"

#include "UIXLocalResource.h"
#include "UIXToolbarCustomize.h"
#include "UIXUserToolsManager.h"
#include "uilib_res.h"

// Reads the selected item's tool into the page's three strings and pushes them into the edits, or
// empties all three when nothing is selected or the item carries no tool. The sheet hears of the
// change twice: before the switch with the tool being left, and at the end with the new one, which
// may be NULL.
void CToolsList::OnSelectionChanged()
{
    const int iItem = GetSelItem();
    CUIXUserTool* pTool = iItem < 0 ? NULL : (CUIXUserTool*)GetItemData(iItem);
    if (pTool != NULL) {
        page->command = pTool->GetCommand();
        page->arguments = pTool->arguments;
        page->initialDirectory = pTool->initialDirectory;
    } else {
        page->command.Empty();
        page->arguments.Empty();
        page->initialDirectory.Empty();
    }
    // This has to come before selectedTool is overwritten, since the sheet is handed the outgoing
    // tool. The sheet pointer is NULL until OnInitDialog has set it, and stays NULL under a parent
    // of another class.
    if (page->sheet != NULL)
        page->sheet->OnToolSelecting(page->selectedTool);
    page->selectedTool = pTool;
    // The edits' EN_UPDATE must not write the old texts into the new tool.
    page->updatingTool = TRUE;
    page->UpdateData(FALSE);
    page->updatingTool = FALSE;
    page->EnableControls();
    if (page->sheet != NULL)
        page->sheet->OnToolSelected(pTool);
}

// Runs while the item still exists, so its data still yields the tool that the manager must drop.
BOOL CToolsList::OnBeforeRemoveItem(int iItem)
{
    CUIXUserToolsManager* pManager = CUIXUserToolsManager::GetInstance();
    CUIXUserTool* pTool = (CUIXUserTool*)GetItemData(iItem);
    if (pManager != NULL && pTool != NULL)
        pManager->RemoveTool(pTool);
    // The page lets go of its pointer here, so neither OnUpdateTool nor the next OnToolSelecting
    // call uses the removed tool.
    page->selectedTool = NULL;
    return TRUE;
}

// The list already shows the new item when this runs; the tool behind it is made afterwards. If
// CreateNewTool gives NULL, the item is taken out again, so no line stays without a tool.
void CToolsList::OnAfterAddItem(int iItem)
{
    CUIXUserTool* pTool = page->CreateNewTool();
    if (pTool == NULL) {
        RemoveItem(iItem);
        return;
    }
    pTool->label = GetItemText(iItem);
    SetItemData(iItem, (DWORD_PTR)pTool);
    // Called by hand because only now does the item's data hold its tool; an earlier read of the
    // selection would have found NULL and left the edits empty.
    OnSelectionChanged();
}

void CToolsList::OnAfterRenameItem(int iItem)
{
    if (CUIXUserTool* pTool = (CUIXUserTool*)GetItemData(iItem))
        pTool->label = GetItemText(iItem);
}

// Repeats the move in the manager, so that the order of its tools follows the order of the list.
void CToolsList::OnAfterMoveItemUp(int iItem)
{
    CUIXUserToolsManager* pManager = CUIXUserToolsManager::GetInstance();
    if (pManager != NULL)
        pManager->MoveToolUp((CUIXUserTool*)GetItemData(iItem));
}

void CToolsList::OnAfterMoveItemDown(int iItem)
{
    CUIXUserToolsManager* pManager = CUIXUserToolsManager::GetInstance();
    if (pManager != NULL)
        pManager->MoveToolDown((CUIXUserTool*)GetItemData(iItem));
}

// The three edits share one EN_UPDATE handler, so a change in one of them writes all three fields
// into the tool.
BEGIN_MESSAGE_MAP(CUIXToolsPage, CPropertyPage)
    ON_BN_CLICKED(IDC_UIX_TOOLS_BROWSE, &CUIXToolsPage::OnBrowse)
    ON_BN_CLICKED(IDC_UIX_TOOLS_ARGUMENTS_MENU, &CUIXToolsPage::OnArgumentsMenu)
    ON_BN_CLICKED(IDC_UIX_TOOLS_DIRECTORY_MENU, &CUIXToolsPage::OnDirectoryMenu)
    ON_EN_UPDATE(IDC_UIX_TOOLS_COMMAND, &CUIXToolsPage::OnUpdateTool)
    ON_EN_UPDATE(IDC_UIX_TOOLS_ARGUMENTS, &CUIXToolsPage::OnUpdateTool)
    ON_EN_UPDATE(IDC_UIX_TOOLS_DIRECTORY, &CUIXToolsPage::OnUpdateTool)
END_MESSAGE_MAP()

CUIXToolsPage::CUIXToolsPage()
    : CPropertyPage(IDD_UIX_TOOLS_PAGE), toolsList(this), selectedTool(NULL), sheet(NULL), updatingTool(FALSE)
{
}

CUIXToolsPage::~CUIXToolsPage() {}

// The first pass, made from the base OnInitDialog, attaches the control members to their windows;
// later passes only move text between the edits and the three strings, in the direction UpdateData
// is given.
void CUIXToolsPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UIX_TOOLS_DIRECTORY_MENU, directoryMenuButton);
    DDX_Control(pDX, IDC_UIX_TOOLS_ARGUMENTS_MENU, argumentsMenuButton);
    DDX_Control(pDX, IDC_UIX_TOOLS_ARGUMENTS, argumentsEdit);
    DDX_Control(pDX, IDC_UIX_TOOLS_DIRECTORY, directoryEdit);
    DDX_Control(pDX, IDC_UIX_TOOLS_COMMAND, commandEdit);
    DDX_Control(pDX, IDC_UIX_TOOLS_BROWSE, browseButton);
    DDX_Control(pDX, IDC_UIX_TOOLS_LIST, toolsList);
    DDX_Text(pDX, IDC_UIX_TOOLS_COMMAND, command);
    DDX_Text(pDX, IDC_UIX_TOOLS_ARGUMENTS, arguments);
    DDX_Text(pDX, IDC_UIX_TOOLS_DIRECTORY, initialDirectory);
}

BOOL CUIXToolsPage::OnInitDialog()
{
    // The base call fills the edits through DoDataExchange. With the flag up, an EN_UPDATE from
    // that does not start a second, opposite transfer in OnUpdateTool.
    updatingTool = TRUE;
    CPropertyPage::OnInitDialog();
    updatingTool = FALSE;
    sheet = DYNAMIC_DOWNCAST(CUIXToolbarCustomize, GetParent());
    toolsList.SetStandardButtons(CUIXEditListBase::BUTTON_NEW | CUIXEditListBase::BUTTON_DELETE |
                                 CUIXEditListBase::BUTTON_UP | CUIXEditListBase::BUTTON_DOWN);
    if (sheet != NULL)
        sheet->OnToolsPageInit();

    CUIXUserToolsManager* pManager = CUIXUserToolsManager::GetInstance();
    if (pManager != NULL) {
        const CObList& tools = pManager->GetUserTools();
        // Each item's data is the manager's own tool pointer, not a copy, so the list handlers can
        // cast it back and change the tool directly.
        for (POSITION pos = tools.GetHeadPosition(); pos != NULL;) {
            CUIXUserTool* pTool = (CUIXUserTool*)tools.GetNext(pos);
            toolsList.AddItem(pTool->label, (DWORD_PTR)pTool);
        }
        // A zero id or a menu that fails to load leaves the button as it was. The CMenu is a page
        // member because the button keeps only the handle of its first popup, which lives as long
        // as the loaded menu.
        auto attachMenu = [](UINT uiMenuId, CMenu& menu, CUIXMenuButton& button) {
            if (uiMenuId == 0 || !menu.LoadMenu(uiMenuId))
                return;
            button.ShowWindow(SW_SHOW);
            CMenu* pPopup = menu.GetSubMenu(0);
            button.menu = pPopup != NULL ? pPopup->GetSafeHmenu() : NULL;
        };
        attachMenu(pManager->initialDirMenuId, directoryMenu, directoryMenuButton);
        attachMenu(pManager->argumentsMenuId, argumentsMenu, argumentsMenuButton);
    }
    directoryMenuButton.rightArrow = TRUE;
    argumentsMenuButton.rightArrow = TRUE;
    EnableControls();
    return TRUE;
}

CUIXUserTool* CUIXToolsPage::CreateNewTool()
{
    CUIXUserToolsManager* pManager = CUIXUserToolsManager::GetInstance();
    if (pManager == NULL)
        return NULL;
    // The limit counts tools, not free ids.
    const int nLimit = (int)(pManager->GetLastCmdId() - pManager->GetFirstCmdId() + 1);
    if (pManager->GetUserTools().GetCount() == nLimit) {
        CString strFormat;
        {
            // The block ends resourceScope as soon as the string is loaded, before the message box
            // opens.
            CUIXLocalResource resourceScope;
            strFormat.LoadString(IDS_UIX_TOOLS_LIMIT);
        }
        CString strMessage;
        strMessage.Format(strFormat, nLimit);
        AfxMessageBox(strMessage, MB_OK);
        return NULL;
    }
    return pManager->CreateNewTool();
}

void CUIXToolsPage::EnableControls()
{
    const BOOL bEnable = toolsList.GetSelItem() >= 0;
    // The casts give the braced list one element type, which the range-based loop needs.
    for (CWnd* pWnd : {(CWnd*)&commandEdit, (CWnd*)&argumentsEdit, (CWnd*)&directoryEdit, (CWnd*)&browseButton,
                       (CWnd*)&argumentsMenuButton, (CWnd*)&directoryMenuButton})
        pWnd->EnableWindow(bEnable);
}

// Pulls the edits into the strings and stores them in the selected tool. Without a tool there is
// nowhere to keep the text, so strings and edits are emptied again.
void CUIXToolsPage::OnUpdateTool()
{
    if (updatingTool)
        return;
    UpdateData(TRUE);
    if (selectedTool != NULL) {
        selectedTool->SetCommand(command);
        selectedTool->arguments = arguments;
        selectedTool->initialDirectory = initialDirectory;
    } else {
        command.Empty();
        arguments.Empty();
        initialDirectory.Empty();
        updatingTool = TRUE;
        UpdateData(FALSE);
        updatingTool = FALSE;
    }
    EnableControls();
}

void CUIXToolsPage::OnBrowse()
{
    CUIXUserToolsManager* pManager = CUIXUserToolsManager::GetInstance();
    if (pManager == NULL)
        return;
    CFileDialog dlg(TRUE, pManager->defaultExt, NULL, 0, pManager->filterText, this, 0, TRUE);
    if (dlg.DoModal() != IDOK)
        return;
    command = dlg.GetPathName();
    // The flag silences the EN_UPDATE caused by showing the path. The direct OnUpdateTool call,
    // made with the flag down again, is what stores the path in the tool.
    updatingTool = TRUE;
    UpdateData(FALSE);
    updatingTool = FALSE;
    OnUpdateTool();
}

// Sending WM_CHAR acts like typing: the text goes in at the caret, replaces a selection, and each
// accepted character raises EN_UPDATE, so the tool is updated on the way. A zero menuResult, or a
// command without a string, types nothing.
void CUIXToolsPage::TypeMenuChoice(const CUIXMenuButton& button, CEdit& edit)
{
    if (button.menuResult == 0)
        return;
    CString strText;
    if (!strText.LoadString(button.menuResult))
        return;
    for (int i = 0; i < strText.GetLength(); i++)
        edit.SendMessage(WM_CHAR, (WPARAM)strText[i]);
}

void CUIXToolsPage::OnArgumentsMenu()
{
    TypeMenuChoice(argumentsMenuButton, argumentsEdit);
}

void CUIXToolsPage::OnDirectoryMenu()
{
    TypeMenuChoice(directoryMenuButton, directoryEdit);
}

void CUIXToolsPage::OnOK()
{
    // Stores the edits once more before the base closes the page's work.
    OnUpdateTool();
    CPropertyPage::OnOK();
}

// Returning FALSE keeps the page active, so the user cannot leave it while the sheet rejects the
// tools. Without a sheet or manager the check is skipped.
BOOL CUIXToolsPage::OnKillActive()
{
    CUIXUserToolsManager* pManager = CUIXUserToolsManager::GetInstance();
    if (sheet != NULL && pManager != NULL && !sheet->ValidateTools(pManager->GetUserTools()))
        return FALSE;
    return CPropertyPage::OnKillActive();
}
