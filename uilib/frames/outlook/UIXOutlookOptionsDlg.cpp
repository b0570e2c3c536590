/*
 * Edits a copy of the Outlook window's page order and visibility in a check list and writes it
 * back in OnOK. Each list item carries its tab index as item data, so the index survives any
 * reordering and leads back to the right page at the end. The selection decides which move buttons
 * are enabled, so code that changes it calls UpdateMoveButtons afterwards.
 */
#include "UIXOutlookOptionsDlg.h"

#include "UIXGlobalData.h"
#include "UIXOutlookBar.h"
#include "UIXOutlookWnd.h"
#include "uilib_res.h"

#include <afxtempl.h>

BEGIN_MESSAGE_MAP(CUIXOutlookOptionsDlg, CUIXDialog)
    ON_LBN_SELCHANGE(IDC_UIX_OUTLOOK_PAGES, &CUIXOutlookOptionsDlg::OnSelChange)
    ON_LBN_DBLCLK(IDC_UIX_OUTLOOK_PAGES, &CUIXOutlookOptionsDlg::OnDblClk)
    ON_BN_CLICKED(IDC_UIX_OUTLOOK_MOVE_UP, &CUIXOutlookOptionsDlg::OnMoveUp)
    ON_BN_CLICKED(IDC_UIX_OUTLOOK_MOVE_DOWN, &CUIXOutlookOptionsDlg::OnMoveDown)
    ON_BN_CLICKED(IDC_UIX_OUTLOOK_RESET, &CUIXOutlookOptionsDlg::OnReset)
END_MESSAGE_MAP()

CUIXOutlookOptionsDlg::CUIXOutlookOptionsDlg(CUIXOutlookWnd& wndOutlook)
    : CUIXDialog(IDD_UIX_OUTLOOK_OPTIONS, &wndOutlook), outlookWnd(wndOutlook)
{
    SetLibraryResources(TRUE);
    if (g_uixGlobalData.dialogsInVisualManagerLook)
        SetVisualManagerLook(TRUE, TRUE);
}

CUIXOutlookOptionsDlg::~CUIXOutlookOptionsDlg() = default;

void CUIXOutlookOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CUIXDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UIX_OUTLOOK_PAGES, pageList);
}

void CUIXOutlookOptionsDlg::AddPage(int iTab, BOOL bChecked, int iInsertAt)
{
    CString strLabel;
    outlookWnd.GetTabLabel(iTab, strLabel);
    // A negative iInsertAt appends. Both calls return a negative value on failure, and no data may
    // then be set.
    const int nIndex = iInsertAt < 0 ? pageList.AddString(strLabel) : pageList.InsertString(iInsertAt, strLabel);
    if (nIndex < 0)
        return;
    pageList.SetItemData(nIndex, (DWORD_PTR)iTab);
    pageList.SetCheck(nIndex, bChecked ? 1 : 0);
}

BOOL CUIXOutlookOptionsDlg::OnInitDialog()
{
    CUIXDialog::OnInitDialog();
    CWnd* pMain = AfxGetMainWnd();
    // The dialog mirrors itself when the main window is laid out from right to left.
    if (pMain->GetSafeHwnd() != NULL && (pMain->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    for (int i = 0; i < outlookWnd.GetTabsNum(); i++)
        AddPage(i, outlookWnd.IsTabVisible(i));
    pageList.SetCurSel(0);
    UpdateMoveButtons();
    // The default order belongs to CUIXOutlookBar, so Reset has no use under another parent. It is
    // disabled as well as hidden because the mnemonic of a hidden button still works while it is
    // enabled.
    if (!outlookWnd.GetParent()->IsKindOf(RUNTIME_CLASS(CUIXOutlookBar))) {
        if (CWnd* pReset = GetDlgItem(IDC_UIX_OUTLOOK_RESET)) {
            pReset->EnableWindow(FALSE);
            pReset->ShowWindow(SW_HIDE);
        }
    }
    return TRUE;
}

void CUIXOutlookOptionsDlg::UpdateMoveButtons()
{
    // With no selection nSel is -1 and both buttons are disabled.
    const int nSel = pageList.GetCurSel();
    const int nCount = pageList.GetCount();
    if (CWnd* pUp = GetDlgItem(IDC_UIX_OUTLOOK_MOVE_UP))
        pUp->EnableWindow(nSel > 0);
    if (CWnd* pDown = GetDlgItem(IDC_UIX_OUTLOOK_MOVE_DOWN))
        pDown->EnableWindow(nSel >= 0 && nSel < nCount - 1);
}

void CUIXOutlookOptionsDlg::MoveSelection(int nDelta)
{
    const int nSel = pageList.GetCurSel();
    const int nTarget = nSel + nDelta;
    if (nSel < 0 || nTarget < 0 || nTarget >= pageList.GetCount())
        return;
    CString strLabel;
    pageList.GetText(nSel, strLabel);
    const DWORD_PTR dwData = pageList.GetItemData(nSel);
    const int nCheck = pageList.GetCheck(nSel);
    // Inserting at nTarget after the deletion is right in both directions: in A B C, moving A down
    // gives B C and then B A C; moving C up gives A B and then A C B. The label, data and check
    // have to be read before the item goes.
    pageList.DeleteString(nSel);
    const int nIndex = pageList.InsertString(nTarget, strLabel);
    pageList.SetItemData(nIndex, dwData);
    pageList.SetCheck(nIndex, nCheck);
    pageList.SetCurSel(nIndex);
    // SetCurSel sends no selection message, so the buttons are updated here.
    UpdateMoveButtons();
}

void CUIXOutlookOptionsDlg::OnSelChange()
{
    UpdateMoveButtons();
}

void CUIXOutlookOptionsDlg::OnDblClk()
{
    const int nSel = pageList.GetCurSel();
    if (nSel >= 0)
        pageList.SetCheck(nSel, pageList.GetCheck(nSel) == 0 ? 1 : 0);
}

void CUIXOutlookOptionsDlg::OnMoveUp()
{
    MoveSelection(-1);
}

void CUIXOutlookOptionsDlg::OnMoveDown()
{
    MoveSelection(1);
}

void CUIXOutlookOptionsDlg::OnReset()
{
    CUIXOutlookBar* pBar = DYNAMIC_DOWNCAST(CUIXOutlookBar, outlookWnd.GetParent());
    if (pBar == NULL)
        return;
    if (pBar->defaultPageOrder.IsEmpty())
        pBar->DefaultPageOrder();
    // The tabs are collected before the list is emptied, so a default page that the window does
    // not have leaves the list as it was.
    CArray<int, int> tabs;
    for (int i = 0; i < (int)pBar->defaultPageOrder.GetSize(); i++) {
        const int iTab = outlookWnd.GetTabByID(pBar->defaultPageOrder[i]);
        if (iTab < 0)
            return;
        tabs.Add(iTab);
    }
    pageList.ResetContent();
    for (int i = 0; i < (int)tabs.GetSize(); i++)
        AddPage(tabs[i], TRUE);
    pageList.SetCurSel(0);
    UpdateMoveButtons();
}

void CUIXOutlookOptionsDlg::OnOK()
{
    CArray<int, int> order;
    for (int i = 0; i < pageList.GetCount(); i++) {
        const int iTab = (int)pageList.GetItemData(i);
        const BOOL bVisible = pageList.GetCheck(i) != 0;
        // Only pages whose visibility differs are touched.
        if ((outlookWnd.IsTabVisible(iTab) != FALSE) != bVisible)
            outlookWnd.ShowTab(iTab, bVisible, FALSE, FALSE);
        order.Add(iTab);
    }
    // The order comes last: the item data are tab indexes from when the list was filled, and
    // ShowTab above still needs them to hold.
    outlookWnd.SetTabsOrder(order);
    CUIXDialog::OnOK();
}
