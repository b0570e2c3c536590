// The Commands page of the customize sheet.
#include "UIXCustomizePage.h"

#include "UIXCommandManager.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarCustomize.h"
#include "uilib_res.h"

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
    // SetCurSel does not send LBN_SELCHANGE, so the handler is called by hand to fill the command
    // list.
    categoryList.SetCurSel(0);
    OnSelchangeCategory();
    return TRUE;
}

// Rebuilds the command list from the button list kept as the category's item data. The buttons are
// only pointed to, not copied, so they have to outlive the list box entries.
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
    // The selection is cleared before the refill, so an empty category leaves no button of the
    // previous one selected.
    SelectButton(NULL);

    const CObList* pButtons = (const CObList*)categoryList.GetItemDataPtr(iCategory);
    // GetItemDataPtr reports failure as -1; it is treated like a category without buttons.
    if (pButtons == (void*)-1)
        pButtons = NULL;
    CUIXCommandManager* pCommands = CUIXCommandManager::GetInstance();
    for (POSITION pos = pButtons != NULL ? pButtons->GetHeadPosition() : NULL; pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)pButtons->GetNext(pos);
        pButton->IsUserImage = pButton->CommandId != (UINT)-1 && pCommands->GetCmdImage(pButton->CommandId, FALSE) < 0;

        CString strText = pButton->Text;
        // The custom text is shown where the plain one might not tell buttons apart: in the list
        // of all commands, or when several buttons of the category share it.
        if (!pButton->CustomText.IsEmpty() &&
            (bAllCommands || CUIXToolbarCustomize::CountButtonsWithText(pButton->Text, pButtons) > 1))
            strText = pButton->CustomText;

        int iInsert = -1;
        if (bAllCommands) {
            // Sorted by character codes, an item after its equals: catalogue order among same names.
            const int nCount = commandsList.GetCount();
            CString strListed;
            // With Cut and Paste listed, Copy goes in at 0, and a second Cut goes to 1, before
            // Paste. When no listed text is greater, iInsert stays -1 and the item is added by
            // AddString.
            for (int i = 0; i < nCount && iInsert < 0; i++) {
                commandsList.GetText(i, strListed);
                if (strListed.Compare(strText) > 0)
                    iInsert = i;
            }
        }
        const int iItem = iInsert < 0 ? commandsList.AddString(strText) : commandsList.InsertString(iInsert, strText);
        if (iItem >= 0)
            commandsList.SetItemDataPtr(iItem, pButton);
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

// The description is the button's own text when the command id is 0, otherwise the frame's prompt
// for the command; without a sheet or a live frame it stays empty.
void CUIXCustomizePage::SelectButton(CUIXToolbarButton* pButton)
{
    description.Empty();
    if (pButton != NULL) {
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
    // The new text shows only once UpdateData(FALSE) copies the description member to its control.
    UpdateData(FALSE);
}
