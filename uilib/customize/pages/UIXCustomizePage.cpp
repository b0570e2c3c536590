// The Commands page of the customize sheet.
#include "UIXCustomizePage.h"

#include "UIXCommandManager.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarCustomize.h"
#include "uilib_res.h"

#include <algorithm>
#include <utility>
#include <vector>

// Lists the commands of the chosen category and shows the description of the selected one. Each
// category entry carries a list of catalogue buttons as its item data; OnSelchangeCategory turns
// that list into rows that carry the button pointers, and choosing a row hands its pointer to
// SelectButton. The page only borrows the lists and buttons, so they must outlive the rows.
IMPLEMENT_DYNAMIC(CUIXCustomizePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CUIXCustomizePage, CPropertyPage)
    ON_LBN_SELCHANGE(IDC_UIX_COMMANDS_CATEGORIES, &CUIXCustomizePage::OnSelchangeCategory)
    ON_LBN_SELCHANGE(IDC_UIX_COMMANDS_LIST, &CUIXCustomizePage::OnSelchangeCommands)
END_MESSAGE_MAP()

CUIXCustomizePage::CUIXCustomizePage() : CPropertyPage(IDD_UIX_COMMANDS_PAGE), selectedButton(NULL) {}

CUIXCustomizePage::~CUIXCustomizePage() {}

void CUIXCustomizePage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UIX_COMMANDS_CATEGORIES, categoryList);
    DDX_Control(pDX, IDC_UIX_COMMANDS_LIST, commandsList);
    DDX_Text(pDX, IDC_UIX_COMMANDS_DESCRIPTION, description);
}

BOOL CUIXCustomizePage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (CUIXToolbarCustomize* pSheet = DYNAMIC_DOWNCAST(CUIXToolbarCustomize, GetParent()))
        pSheet->FillCategoryListBox(categoryList, TRUE);
    categoryList.SetCurSel(0);
    // SetCurSel sends no selection notification, so the handler is called directly to fill the
    // first list.
    OnSelchangeCategory();
    return TRUE;
}

void CUIXCustomizePage::OnSelchangeCategory()
{
    UpdateData(TRUE);
    const int iCategory = categoryList.GetCurSel();
    if (iCategory < 0)
        return;
    CWaitCursor waitCursor;
    commandsList.SetRedraw(FALSE);
    commandsList.ResetContent();

    CString strCategory;
    categoryList.GetText(iCategory, strCategory);
    const BOOL bAllCommands = strCategory == allCommandsName;
    // The old selection is dropped first, so a category without commands leaves no button selected
    // and no description.
    SelectButton(NULL);

    const CObList* pButtons = (const CObList*)categoryList.GetItemDataPtr(iCategory);
    // GetItemDataPtr answers -1 on failure, which must not be followed as a list.
    if (pButtons == (void*)-1)
        pButtons = NULL;
    CUIXCommandManager* pCommands = CUIXCommandManager::GetInstance();
    std::vector<std::pair<CString, CUIXToolbarButton*>> rows;
    for (POSITION pos = pButtons != NULL ? pButtons->GetHeadPosition() : NULL; pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)pButtons->GetNext(pos);
        // The flag is refreshed in the catalogue's own button: set when the command manager has no
        // image for the id, and cleared for id -1.
        pButton->IsUserImage = pButton->CommandId != (UINT)-1 && pCommands->GetCmdImage(pButton->CommandId, FALSE) < 0;
        // The menu path tells apart commands of the same name; all commands show it always.
        rows.emplace_back(CUIXToolbarCustomize::GetListText(*pButton, pButtons, bAllCommands), pButton);
    }
    // All commands are sorted by character codes; equal names keep the catalogue's order.
    if (bAllCommands)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a.first.Compare(b.first) < 0; });
    // Reserving the storage saves repeated growth; at 32 characters a row, 100 rows ask for 6400
    // bytes with two-byte characters.
    commandsList.SendMessage(LB_INITSTORAGE, rows.size(), rows.size() * 32 * sizeof(TCHAR));
    for (const auto& row : rows) {
        const int iItem = commandsList.AddString(row.first);
        // The pointer goes to the index AddString returned, so text and button stay paired
        // wherever the list box places the row.
        if (iItem >= 0)
            commandsList.SetItemDataPtr(iItem, row.second);
    }

    if (commandsList.GetCount() > 0) {
        commandsList.SetCurSel(0);
        OnSelchangeCommands();
    }
    commandsList.SetRedraw(TRUE);
    commandsList.Invalidate();
}

void CUIXCustomizePage::OnSelchangeCommands()
{
    const int iSel = commandsList.GetCurSel();
    SelectButton(iSel < 0 ? NULL : (CUIXToolbarButton*)commandsList.GetItemDataPtr(iSel));
}

void CUIXCustomizePage::SelectButton(CUIXToolbarButton* pButton)
{
    description.Empty();
    if (pButton != NULL) {
        // A button with id 0 has no command message to look up, so its own text serves as the
        // description.
        if (pButton->CommandId == 0) {
            description = pButton->Text;
        } else {
            const CUIXToolbarCustomize* pSheet = DYNAMIC_DOWNCAST(CUIXToolbarCustomize, GetParent());
            CFrameWnd* pFrame = pSheet != NULL ? pSheet->parentFrame : NULL;
            if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL)
                pFrame->GetMessageString(pButton->CommandId, description);
        }
    }
    selectedButton = pButton;
    UpdateData(FALSE);
}
