// The Toolbars page of the customize sheet and the toolbar name dialog.
#include "UIXToolbarsPage.h"

#include "UIXCommandManager.h"
#include "UIXDropDownToolBar.h"
#include "UIXFrameWnd.h"
#include "UIXLocalResource.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMessageBeep.h"
#include "UIXMiniFrameWnd.h"
#include "UIXOleIPFrameWnd.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBar.h"
#include "UIXToolbarCustomize.h"
#include "uilib_res.h"

// Fills a check list with the frame's toolbars and turns the user's clicks into calls on the bars
// themselves. Each list item carries its bar's pointer as item data, and the handlers get from an
// item to its bar that way. OnSelchangeToolbarList copies the current item's pointer into
// selectedToolbar and sets the buttons to suit, so code that moves the selection itself must call
// it afterwards. Reset, Rename, Delete and the text-labels switch then work on selectedToolbar.
// New and Delete leave the bar's creation and removal to the frame, by a sent message whose result
// decides whether the list changes.
IMPLEMENT_DYNAMIC(CUIXToolbarsPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CUIXToolbarsPage, CPropertyPage)
    ON_LBN_SELCHANGE(IDC_UIX_TOOLBARS_LIST, &CUIXToolbarsPage::OnSelchangeToolbarList)
    ON_LBN_DBLCLK(IDC_UIX_TOOLBARS_LIST, &CUIXToolbarsPage::OnDblclkToolbarList)
    ON_BN_CLICKED(IDC_UIX_TOOLBARS_RESET, &CUIXToolbarsPage::OnResetToolbar)
    ON_BN_CLICKED(IDC_UIX_TOOLBARS_RESET_ALL, &CUIXToolbarsPage::OnResetAllToolbars)
    ON_BN_CLICKED(IDC_UIX_TOOLBARS_NEW, &CUIXToolbarsPage::OnNewToolbar)
    ON_BN_CLICKED(IDC_UIX_TOOLBARS_RENAME, &CUIXToolbarsPage::OnRenameToolbar)
    ON_BN_CLICKED(IDC_UIX_TOOLBARS_DELETE, &CUIXToolbarsPage::OnDeleteToolbar)
    ON_BN_CLICKED(IDC_UIX_TOOLBARS_TEXT_LABELS, &CUIXToolbarsPage::OnTextLabels)
END_MESSAGE_MAP()

namespace {

// A name, even an empty one, makes the resource string a format with one string argument. With
// NULL the string is returned untouched, so a percent sign in it is not interpreted.
CString LoadPrompt(UINT uiId, LPCTSTR lpszName)
{
    CUIXLocalResource resourceScope;
    CString strFormat;
    strFormat.LoadString(uiId);
    CString strPrompt;
    if (lpszName != NULL)
        strPrompt.Format(strFormat, lpszName);
    else
        strPrompt = strFormat;
    return strPrompt;
}

// Any result other than Yes counts as a refusal, including the 0 that comes back when the box
// cannot be shown.
BOOL AskYesNo(const CString& strPrompt)
{
    return AfxMessageBox(strPrompt, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

} // namespace

// userToolbars starts off and is read once, in OnInitDialog, so it has to be turned on before the
// page's window is created.
CUIXToolbarsPage::CUIXToolbarsPage(CFrameWnd* pParentFrame)
    : CPropertyPage(IDD_UIX_TOOLBARS_PAGE), textLabels(FALSE), selectedToolbar(NULL), userToolbars(FALSE),
      parentFrame(pParentFrame)
{
}

CUIXToolbarsPage::~CUIXToolbarsPage() {}

void CUIXToolbarsPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UIX_TOOLBARS_TEXT_LABELS, textLabelsCheck);
    DDX_Control(pDX, IDC_UIX_TOOLBARS_RENAME, renameButton);
    DDX_Control(pDX, IDC_UIX_TOOLBARS_NEW, newButton);
    DDX_Control(pDX, IDC_UIX_TOOLBARS_DELETE, deleteButton);
    DDX_Control(pDX, IDC_UIX_TOOLBARS_RESET, resetButton);
    DDX_Control(pDX, IDC_UIX_TOOLBARS_LIST, toolbarList);
    // Comes after the control bindings and moves the check state between the button and
    // textLabels, in the direction UpdateData asks for.
    DDX_Check(pDX, IDC_UIX_TOOLBARS_TEXT_LABELS, textLabels);
}

BOOL CUIXToolbarsPage::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the button and list members; before it
    // they have no window to hide or fill.
    CPropertyPage::OnInitDialog();
    if (!userToolbars) {
        newButton.EnableWindow(FALSE);
        newButton.ShowWindow(SW_HIDE);
        deleteButton.ShowWindow(SW_HIDE);
        renameButton.ShowWindow(SW_HIDE);
    }

    // Bars are matched by top-level frame, so those belonging to another top-level window of the
    // process are left out below.
    CFrameWnd* pOwnFrame = parentFrame != NULL ? parentFrame->GetTopLevelFrame() : NULL;
    const CObList& toolbars = CUIXToolBar::GetAllToolbars();
    for (POSITION pos = toolbars.GetHeadPosition(); pos != NULL;) {
        CUIXToolBar* pToolBar = (CUIXToolBar*)toolbars.GetNext(pos);
        // A bar whose window is gone is no longer in the permanent map.
        if (pToolBar == NULL || CWnd::FromHandlePermanent(pToolBar->GetSafeHwnd()) != pToolBar)
            continue;
        if (pToolBar->IsKindOf(RUNTIME_CLASS(CUIXDropDownToolBar)) || pToolBar->GetTopLevelFrame() != pOwnFrame ||
            !pToolBar->ShowsInToolbarsList())
            continue;
        CString strName;
        pToolBar->GetWindowText(strName);
        if (strName.IsEmpty()) {
            CUIXLocalResource resourceScope;
            strName.LoadString(IDS_UIX_UNTITLED_TOOLBAR);
        }
        // The style bit is tested rather than IsWindowVisible, which would also report a bar as
        // hidden whenever one of its parents is hidden.
        const int iItem = AddToolbarItem(strName, pToolBar, (pToolBar->GetStyle() & WS_VISIBLE) != 0);
        if (iItem >= 0)
            toolbarList.EnableCheck(iItem, pToolBar->CanBeClosed());
    }

    // The option is read from the parent window; a parent that is not a customize sheet counts as
    // the option being off.
    const CUIXToolbarCustomize* pSheet = DYNAMIC_DOWNCAST(CUIXToolbarCustomize, GetParent());
    if (pSheet == NULL || (pSheet->flags & CUIXToolbarCustomize::kTextLabelsOption) == 0)
        textLabelsCheck.ShowWindow(SW_HIDE);

    if (toolbarList.GetCount() > 0) {
        toolbarList.SetCurSel(0);
        OnSelchangeToolbarList();
    }
    return TRUE;
}

int CUIXToolbarsPage::AddToolbarItem(const CString& strName, CUIXToolBar* pToolBar, BOOL bCheck)
{
    // The index AddString returns must be used for the calls that follow, because in a sorted list
    // the new item need not be the last. A negative result is an error code and is passed on for
    // the caller to test.
    const int iItem = toolbarList.AddString(strName);
    if (iItem < 0)
        return iItem;
    toolbarList.SetItemDataPtr(iItem, pToolBar);
    toolbarList.SetCheck(iItem, bCheck ? 1 : 0);
    return iItem;
}

void CUIXToolbarsPage::SelectItem(int iItem)
{
    toolbarList.SetCurSel(iItem);
    toolbarList.SetTopIndex(iItem);
    // SetCurSel sends no selection-change notification, so the handler is called directly to bring
    // selectedToolbar and the buttons up to date.
    OnSelchangeToolbarList();
}

void CUIXToolbarsPage::SetToolBarCheck(CUIXToolBar* pToolBar, BOOL bCheck)
{
    // The page's window may not exist, for instance while the page has not been opened yet;
    // OnInitDialog reads the current visibility when it does.
    if (toolbarList.GetSafeHwnd() == NULL)
        return;
    for (int i = 0; i < toolbarList.GetCount(); i++) {
        if ((CUIXToolBar*)toolbarList.GetItemDataPtr(i) == pToolBar) {
            toolbarList.SetCheck(i, bCheck ? 1 : 0);
            return;
        }
    }
}

void CUIXToolbarsPage::OnSelchangeToolbarList()
{
    const int iSel = toolbarList.GetCurSel();
    // Reached when nothing is selected, as after the last item was deleted. The pointer is cleared
    // so that the handlers testing it for NULL do nothing.
    if (iSel < 0) {
        selectedToolbar = NULL;
        resetButton.EnableWindow(FALSE);
        deleteButton.EnableWindow(FALSE);
        renameButton.EnableWindow(FALSE);
        textLabelsCheck.EnableWindow(FALSE);
        return;
    }
    selectedToolbar = (CUIXToolBar*)toolbarList.GetItemDataPtr(iSel);
    resetButton.EnableWindow(selectedToolbar->CanBeRestored());
    const BOOL bUserDefined = selectedToolbar->IsUserDefined();
    deleteButton.EnableWindow(bUserDefined);
    renameButton.EnableWindow(bUserDefined);
    textLabelsCheck.EnableWindow(selectedToolbar->AllowShowTextLabels());
    // The member is set first and UpdateData(FALSE) then pushes it into the check box; without
    // this the box would keep showing the previous bar's setting.
    textLabels = selectedToolbar->TextLabels;
    UpdateData(FALSE);
}

void CUIXToolbarsPage::OnDblclkToolbarList()
{
    const int iSel = toolbarList.GetCurSel();
    if (iSel >= 0) {
        CUIXToolBar* pToolBar = (CUIXToolBar*)toolbarList.GetItemDataPtr(iSel);
        if (pToolBar->CanBeClosed())
            toolbarList.SetCheck(iSel, toolbarList.GetCheck(iSel) ? 0 : 1);
        else
            UIXMessageBeep((UINT)-1);
    }
    OnSelchangeToolbarList();
}

BOOL CUIXToolbarsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The check-change notification is handled here and then still passed to the base class. The
    // current selection is taken as the item whose check changed.
    if (LOWORD(wParam) == IDC_UIX_TOOLBARS_LIST && HIWORD(wParam) == CLBN_CHKCHANGE) {
        const int iSel = toolbarList.GetCurSel();
        if (iSel >= 0) {
            CUIXToolBar* pToolBar = (CUIXToolBar*)toolbarList.GetItemDataPtr(iSel);
            const BOOL bCheck = toolbarList.GetCheck(iSel) != 0;
            if (pToolBar->CanBeClosed()) {
                // The list already shows the new check state, so the bar is made to follow it.
                pToolBar->ShowBar(bCheck, FALSE, TRUE);
            } else if (!bCheck) {
                // A bar that cannot close stays shown; a menu bar that hides until Alt may lose its check.
                if (!pToolBar->IsAltRevealMode())
                    toolbarList.SetCheck(iSel, 1);
                UIXMessageBeep((UINT)-1);
            }
        }
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

void CUIXToolbarsPage::OnTextLabels()
{
    // Brings the check box's new state into textLabels before it is handed to the bar.
    UpdateData(TRUE);
    if (selectedToolbar != NULL)
        selectedToolbar->EnableTextLabels(textLabels);
}

void CUIXToolbarsPage::OnResetToolbar()
{
    if (selectedToolbar == NULL)
        return;
    CString strName;
    selectedToolbar->GetWindowText(strName);
    if (AskYesNo(LoadPrompt(IDS_UIX_RESET_TOOLBAR_PROMPT, strName)))
        selectedToolbar->RestoreOriginalState();
}

void CUIXToolbarsPage::OnResetAllToolbars()
{
    if (!AskYesNo(LoadPrompt(IDS_UIX_RESET_ALL_PROMPT, NULL)))
        return;
    // User images go too: every command gets back the image its toolbar resource gave it.
    CUIXCommandManager* pCommands = CUIXCommandManager::GetInstance();
    // Must come before the loop, which writes the default images back; clearing afterwards would
    // wipe them again.
    pCommands->ClearAllCmdImages();
    for (POSITION pos = CUIXToolBar::DefaultImages.GetStartPosition(); pos != NULL;) {
        UINT uiCmd = 0;
        int iImage = -1;
        CUIXToolBar::DefaultImages.GetNextAssoc(pos, uiCmd, iImage);
        pCommands->SetCmdImage(uiCmd, iImage, FALSE);
    }
    // Goes through the bars on the list, so bars that OnInitDialog filtered out are not restored
    // here.
    for (int i = 0; i < toolbarList.GetCount(); i++) {
        CUIXToolBar* pToolBar = (CUIXToolBar*)toolbarList.GetItemDataPtr(i);
        if (pToolBar->CanBeRestored())
            pToolBar->RestoreOriginalState();
    }
}

BOOL CUIXToolbarsPage::AskName(CString& strName)
{
    // Has to live until DoModal returns, since the dialog template is loaded there and not in the
    // constructor. On cancel strName keeps the caller's value.
    CUIXLocalResource resourceScope;
    CToolbarNameDlg dlg(this);
    dlg.toolbarName = strName;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    strName = dlg.toolbarName;
    return TRUE;
}

void CUIXToolbarsPage::OnNewToolbar()
{
    CString strName;
    if (!AskName(strName))
        return;
    if (parentFrame == NULL) {
        UIXMessageBeep(MB_ICONASTERISK);
        return;
    }
    // The message carries a pointer to the local string's text, which works because SendMessage
    // returns only after the frame has handled it. The result is taken as the new bar, and zero
    // leaves the list unchanged.
    CUIXToolBar* pNew = (CUIXToolBar*)parentFrame->SendMessage(UIXTOOLBAR_CREATE, 0, (LPARAM)(LPCTSTR)strName);
    if (pNew == NULL)
        return;
    const int iItem = AddToolbarItem(strName, pNew, TRUE);
    if (iItem >= 0)
        SelectItem(iItem);
}

void CUIXToolbarsPage::OnRenameToolbar()
{
    if (selectedToolbar == NULL)
        return;
    CString strName;
    selectedToolbar->GetWindowText(strName);
    if (!AskName(strName))
        return;
    // Kept in a local because the list item is removed and added again below, and SelectItem then
    // sets selectedToolbar anew.
    CUIXToolBar* pToolBar = selectedToolbar;
    pToolBar->SetWindowText(strName);
    // The mini frame around a floating bar has a window text of its own, so it is set too, and its
    // frame area is redrawn to show it.
    if (pToolBar->IsFloating()) {
        if (CUIXMiniFrameWnd* pMiniFrame = pToolBar->GetParentMiniFrame(TRUE)) {
            pMiniFrame->SetWindowText(strName);
            pMiniFrame->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
        }
    }
    // A list box cannot change an item's text in place, so the item is deleted and added again,
    // which also gives it the place its new name calls for.
    toolbarList.DeleteString(toolbarList.GetCurSel());
    const int iItem = AddToolbarItem(strName, pToolBar, (pToolBar->GetStyle() & WS_VISIBLE) != 0);
    if (iItem >= 0)
        SelectItem(iItem);
}

void CUIXToolbarsPage::OnDeleteToolbar()
{
    if (selectedToolbar == NULL)
        return;
    if (parentFrame == NULL) {
        UIXMessageBeep(MB_ICONASTERISK);
        return;
    }
    CString strName;
    selectedToolbar->GetWindowText(strName);
    if (!AskYesNo(LoadPrompt(IDS_UIX_DELETE_TOOLBAR_PROMPT, strName)))
        return;
    // Taken before the message, so the index is the one that belonged to the bar when the user
    // confirmed.
    const int iSel = toolbarList.GetCurSel();
    // Zero means the frame did not delete the bar, and its item stays in the list.
    if (parentFrame->SendMessage(UIXTOOLBAR_DELETE, 0, (LPARAM)selectedToolbar) == 0) {
        UIXMessageBeep(MB_ICONASTERISK);
        return;
    }
    toolbarList.DeleteString(iSel);
    // selectedToolbar still points to the deleted bar until the handler below replaces it. If that
    // was the only item, SetCurSel(0) fails, GetCurSel answers -1 and the handler clears the
    // pointer and disables the buttons.
    toolbarList.SetCurSel(0);
    OnSelchangeToolbarList();
}

// ---- The toolbar name dialog ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CToolbarNameDlg, CDialog)
    ON_EN_UPDATE(IDC_UIX_TOOLBAR_NAME, &CToolbarNameDlg::OnUpdateName)
END_MESSAGE_MAP()

CToolbarNameDlg::CToolbarNameDlg(CWnd* pParent) : CDialog(IDD_UIX_TOOLBAR_NAME, pParent) {}

CToolbarNameDlg::~CToolbarNameDlg() {}

void CToolbarNameDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, okButton);
    DDX_Text(pDX, IDC_UIX_TOOLBAR_NAME, toolbarName);
}

BOOL CToolbarNameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CWnd* pMain = AfxGetMainWnd();
    // The dialog takes over the main window's right-to-left layout.
    if (pMain != NULL && (pMain->GetExStyle() & WS_EX_LAYOUTRTL))
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    // For a new toolbar the name starts empty and OK is disabled; for a rename it starts with the
    // current name and OK is enabled.
    okButton.EnableWindow(!toolbarName.IsEmpty());
    return TRUE;
}

void CToolbarNameDlg::OnUpdateName()
{
    // Copies the edit text into toolbarName on each change, so the test below sees what has just
    // been typed.
    UpdateData(TRUE);
    okButton.EnableWindow(!toolbarName.IsEmpty());
}
