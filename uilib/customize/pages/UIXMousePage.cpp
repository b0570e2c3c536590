// The Mouse page of the customize sheet.
#include "UIXMousePage.h"

#include "UIXGlobalData.h"
#include "UIXMessageBeep.h"
#include "UIXMouseManager.h"
#include "UIXToolbarCustomize.h"
#include "uilib_res.h"

#include <algorithm>

// Binds a command to a double click in each of the mouse manager's views, where command 0 means
// none. Selecting a view makes OnViewChanged read its command from the manager and set the radio
// buttons, the command list and the description to match. Clicks on the radio buttons and choices
// in the list are written to the manager at once, so there is no apply step. The handlers share
// currentView, which is -1 while no view is selected, and then write nothing.
IMPLEMENT_DYNAMIC(CUIXMousePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CUIXMousePage, CPropertyPage)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_UIX_MOUSE_VIEWS, &CUIXMousePage::OnViewChanged)
    ON_BN_CLICKED(IDC_UIX_MOUSE_NO_DBLCLK, &CUIXMousePage::OnNoDblClick)
    ON_BN_CLICKED(IDC_UIX_MOUSE_USE_DBLCLK, &CUIXMousePage::OnUseDblClick)
    ON_LBN_SELCHANGE(IDC_UIX_MOUSE_COMMANDS, &CUIXMousePage::OnCommandChanged)
END_MESSAGE_MAP()

CUIXMousePage::CUIXMousePage() : CPropertyPage(IDD_UIX_MOUSE_PAGE), currentView(-1) {}

CUIXMousePage::~CUIXMousePage() {}

void CUIXMousePage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UIX_MOUSE_VIEWS, viewList);
    DDX_Control(pDX, IDC_UIX_MOUSE_COMMANDS, commandList);
    DDX_Control(pDX, IDC_UIX_COMMAND_DESCRIPTION, descriptionControl);
    DDX_Text(pDX, IDC_UIX_COMMAND_DESCRIPTION, description);
}

BOOL CUIXMousePage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    CStringList names;
    if (g_pMouseManager != NULL)
        g_pMouseManager->GetViewNames(names);

    viewImages.Create(g_uixGlobalData.smallIconWidth, g_uixGlobalData.smallIconHeight, ILC_COLOR32 | ILC_MASK,
                      (int)names.GetCount(), 1);
    viewList.SetImageList(&viewImages, LVSIL_SMALL);
    CRect rectClient;
    viewList.GetClientRect(rectClient);
    viewList.InsertColumn(0, _T(""), LVCFMT_LEFT, rectClient.Width() - 1);

    int nWidest = 0;
    for (POSITION pos = names.GetHeadPosition(); pos != NULL;) {
        const CString& strName = names.GetNext(pos);
        const int iViewId = g_pMouseManager->GetViewIdByName(strName);
        int iImage = -1;
        if (const UINT uiIcon = g_pMouseManager->GetViewIconId(iViewId)) {
            HICON hIcon = AfxGetApp()->LoadIcon(LOWORD(uiIcon));
            if (hIcon != NULL) {
                iImage = viewImages.Add(hIcon);
                ::DestroyIcon(hIcon);
            }
        }
        // Sorted by character codes, case-sensitively.
        int iInsert = 0;
        const int nItems = viewList.GetItemCount();
        // Equal names go after those already listed. By character codes "Zoom" (90) comes before
        // "apple" (97); "Book" added to "Apple" and "Cell" stops at index 1.
        while (iInsert < nItems && viewList.GetItemText(iInsert, 0).Compare(strName) <= 0)
            iInsert++;
        const int iItem = viewList.InsertItem(iInsert, strName, iImage);
        viewList.SetItemData(iItem, (DWORD_PTR)(INT_PTR)iViewId);
        nWidest = std::max(nWidest, viewList.GetStringWidth(strName));
    }
    // Every item is indented by the image width, also one without an image.
    int cxImage = 0, cyImage = 0;
    ::ImageList_GetIconSize(viewImages.GetSafeHandle(), &cxImage, &cyImage);
    // With a widest name of 80 pixels and 16-pixel images the column becomes 106 wide.
    viewList.SetColumnWidth(0, nWidest + cxImage + 10);

    // The commands have to be listed before the first view is selected below: that selection
    // raises LVN_ITEMCHANGED, and OnViewChanged looks for the view's command in this list.
    if (CUIXToolbarCustomize* pSheet = DYNAMIC_DOWNCAST(CUIXToolbarCustomize, GetParent()))
        pSheet->FillCommandsListBox(commandList);

    EnableControls(FALSE);
    if (viewList.GetItemCount() > 0) {
        viewList.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        viewList.EnsureVisible(0, FALSE);
    }
    return TRUE;
}

CString CUIXMousePage::CommandDescription(UINT uiCmd) const
{
    CString strText;
    CFrameWnd* pFrame = GetParentFrame();
    // GetMessageString gives the part of the command's prompt before the line break: "Open a
    // file\nOpen" shows as "Open a file". Command 0 gives an empty text.
    if (uiCmd != 0 && pFrame != NULL && pFrame->GetSafeHwnd() != NULL)
        pFrame->GetMessageString(uiCmd, strText);
    return strText;
}

void CUIXMousePage::OnViewChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const NMLISTVIEW* pChange = (const NMLISTVIEW*)pNMHDR;
    if ((pChange->uChanged & LVIF_STATE) == 0)
        return;
    // The selection is read from the list, not from the notification, since changing views reports
    // both the item losing the selection and the one gaining it.
    const int iItem = viewList.GetNextItem(-1, LVNI_SELECTED);
    // No item selected leaves no view to bind, rather than the view whose id happens to be 0.
    currentView = iItem < 0 ? -1 : (int)viewList.GetItemData(iItem);
    const UINT uiCmd = currentView == -1 || g_pMouseManager == NULL
                           ? 0
                           : g_pMouseManager->GetViewDblClickCommand(currentView);
    // CheckDlgButton sends no BN_CLICKED, so OnUseDblClick does not run here and clear the command
    // just read.
    CheckDlgButton(IDC_UIX_MOUSE_USE_DBLCLK, uiCmd != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_UIX_MOUSE_NO_DBLCLK, uiCmd != 0 ? BST_UNCHECKED : BST_CHECKED);
    if (uiCmd != 0) {
        EnableControls(TRUE);
        SelectCommand(uiCmd);
    } else {
        EnableControls(FALSE);
    }
}

void CUIXMousePage::OnNoDblClick()
{
    if (currentView != -1 && g_pMouseManager != NULL)
        g_pMouseManager->SetCommandForDblClk(currentView, 0);
    EnableControls(FALSE);
}

// The old command is dropped at once, so leaving the view without picking a new one leaves it with
// none.
void CUIXMousePage::OnUseDblClick()
{
    EnableControls(TRUE);
    if (currentView == -1 || g_pMouseManager == NULL) {
        UIXMessageBeep();
        return;
    }
    // Bound again once a command is picked.
    g_pMouseManager->SetCommandForDblClk(currentView, 0);
}

void CUIXMousePage::OnCommandChanged()
{
    if (currentView == -1 || g_pMouseManager == NULL) {
        UIXMessageBeep();
        return;
    }
    const int iSel = commandList.GetCurSel();
    const UINT uiCmd = iSel < 0 ? 0 : (UINT)commandList.GetItemData(iSel);
    description = CommandDescription(uiCmd);
    g_pMouseManager->SetCommandForDblClk(currentView, uiCmd);
    UpdateData(FALSE);
}

// Disabling also clears the selection and the description. SetCurSel sends no LBN_SELCHANGE, so
// the view's command in the manager is not touched.
void CUIXMousePage::EnableControls(BOOL bEnable)
{
    commandList.EnableWindow(bEnable);
    descriptionControl.EnableWindow(bEnable);
    if (!bEnable) {
        commandList.SetCurSel(-1);
        description.Empty();
        UpdateData(FALSE);
    }
}

// The description is set before the search, so it appears even for a command the list lacks; the
// list's selection then stays as it was and the result is FALSE.
BOOL CUIXMousePage::SelectCommand(UINT uiCmd)
{
    description = CommandDescription(uiCmd);
    UpdateData(FALSE);
    for (int i = 0; i < commandList.GetCount(); i++) {
        if ((UINT)commandList.GetItemData(i) == uiCmd) {
            commandList.SetCurSel(i);
            commandList.SetTopIndex(i);
            return TRUE;
        }
    }
    return FALSE;
}
