// The edit's browse actions: calculator popup, file dialog, folder browser, dialog in a popup, the search
// box's clear button, and the calculator mode's character filter.
#include "UIXEdit.h"

#include "UIXCalculatorPopup.h"
#include "UIXDialog.h"
#include "UIXDlgPopupMenu.h"
#include "UIXParentEditPtr.h"
#include "UIXShellAccess.h"

#include <afxdlgs.h>
#include <afxres.h>

namespace {

// Characters that a file name may not hold.
const TCHAR kBadFileNameChars[] = _T("*?<>|");

} // namespace

void CUIXEdit::RunBrowseAction()
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // The popup dialog is tested before the search mode, so its button opens or closes the dialog
    // even when the edit has text.
    if (browseMode == browsePopupDialog) {
        OpenPopupDialog(rectWindow);
        return;
    }
    // Setting the empty text raises EN_CHANGE, through which OnChange updates textEmpty; the next
    // press then finds the edit empty and goes on to the browse mode.
    if (searchMode && !textEmpty) {
        SetWindowText(_T(""));
        browseHot = FALSE;
        RedrawFrame(RDW_ERASE);
        return;
    }
    switch (browseMode) {
    case browseCalculator:
        OpenCalculatorPopup(rectWindow);
        return;
    case browseFile:
        BrowseForFile();
        break;
    case browseFolder:
        BrowseForFolder();
        break;
    default:
        break;
    }
    // Reached after the modal dialogs and in plain mode. The calculator returns earlier because
    // its popup takes the focus itself.
    SetFocus();
}

void CUIXEdit::OpenCalculatorPopup(const CRect& rectWindow)
{
    // A second press of the button closes the open calculator. The pointer is cleared first, so
    // the popup is already forgotten while it closes.
    if (calculatorPopup != NULL) {
        CUIXCalculatorPopup* pPopup = calculatorPopup;
        calculatorPopup = NULL;
        pPopup->SendMessage(WM_CLOSE);
        return;
    }
    // "3,25" is read as 3.25: either separator starts the fraction.
    CString strText;
    GetWindowText(strText);
    strText.Replace(_T(','), _T('.'));
    double dblValue = 0;
    // Text without a leading number starts the calculator at 0; what follows a number is ignored,
    // so "12 kg" starts it at 12.
    if (_stscanf(strText, _T("%lf"), &dblValue) != 1)
        dblValue = 0;

    calculatorPopup = new CUIXCalculatorPopup(dblValue, GetDlgCtrlID(), this);
    CUIXCalculator* pCalculator = DYNAMIC_DOWNCAST(CUIXCalculator, calculatorPopup->GetMenuBar());
    if (!calculatorExtraCaptions.IsEmpty())
        pCalculator->SetCustomCommands(calculatorExtraCaptions);
    if (!calculatorExtraIds.IsEmpty())
        pCalculator->SetFunctionCommands(calculatorExtraIds);
    if (!calculatorFormat.IsEmpty())
        pCalculator->SetDisplayFormat(calculatorFormat);
    if (!calculatorPopup->Create(this, rectWindow.left, rectWindow.bottom, NULL, TRUE, FALSE)) {
        // A popup whose window failed in its creation has deleted itself.
        calculatorPopup = NULL;
        SetFocus();
        return;
    }
    pCalculator->SetFocus();
    CRect rectPopup;
    calculatorPopup->GetWindowRect(rectPopup);
    calculatorPopup->RemoveShadow(rectPopup);
}

void CUIXEdit::OpenPopupDialog(const CRect& rectWindow)
{
    // As with the calculator, pressing the button again closes the popup.
    if (popupDialog != NULL && popupDialog->GetSafeHwnd() != NULL) {
        ClosePopupDialog(FALSE, 0);
        return;
    }
    CUIXDlgPopupMenu* pPopup = new CUIXDlgPopupMenu(this, popupDialogClass, popupDialogId);
    pPopup->Resizable = popupDialogResizable;
    popupDialog = pPopup->Dialog;
    if (popupDialog != NULL)
        popupDialog->SetPopupHost(new CUIXParentEditPtr(this));
    // Another popup menu that is still active is closed before the new one is created.
    if (CUIXPopupMenu* pActive = CUIXPopupMenu::GetActivePopupMenu())
        pActive->SendMessage(WM_CLOSE);
    // A failed creation has deleted the popup and, through its close notification, cleared popupDialog.
    if (!pPopup->Create(this, rectWindow.left, rectWindow.bottom, NULL, FALSE, FALSE))
        popupDialog = NULL;
}

void CUIXEdit::ClosePopupDialog(BOOL, DWORD_PTR)
{
    if (popupDialog == NULL || popupDialog->GetSafeHwnd() == NULL)
        return;
    // The request can come from the dialog itself, so the close is posted: the dialog's handler
    // can return before its popup goes away. Clearing popupDialog at once lets the next press open
    // a new one.
    popupDialog->GetParent()->PostMessage(WM_CLOSE);
    popupDialog = NULL;
}

void CUIXEdit::BrowseForFile()
{
    CString strName;
    GetWindowText(strName);
    // A derived class can return TRUE from ReportBadFileName to go on to the dialog regardless;
    // the version here returns FALSE and ends the browsing.
    if (strName.FindOneOf(kBadFileNameChars) >= 0 && !ReportBadFileName(strName))
        return;
    // An existing folder opens as it is; otherwise the text is a file name, with its folder when it has one.
    CString strFolder;
    CString strFile;
    DWORD dwAttributes = ::GetFileAttributes(strName);
    if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        strFolder = strName;
    } else {
        // "C:\Data\a.txt" splits into the folder "C:\Data" and the file "a.txt". "a.txt" has no
        // backslash and "\a.txt" has it at index 0, so both stay whole as the file name.
        int iSlash = strName.ReverseFind(_T('\\'));
        if (iSlash >= 1) {
            strFolder = strName.Left(iSlash);
            strFile = strName.Mid(iSlash + 1);
        } else {
            strFile = strName;
        }
    }
    CWnd* pParent = GetParent();
    CFileDialog dlg(TRUE, defaultExtension.IsEmpty() ? NULL : (LPCTSTR)defaultExtension, strFile, 0,
                    fileFilter.IsEmpty() ? NULL : (LPCTSTR)fileFilter, pParent, 0, TRUE);
    // The dialog gets a pointer into strFolder, which must stay unchanged until DoModal returns.
    if (!strFolder.IsEmpty())
        dlg.m_ofn.lpstrInitialDir = strFolder;
    if (dlg.DoModal() == IDOK)
        ApplyBrowsedText(dlg.GetPathName());
    if (pParent != NULL)
        pParent->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_ALLCHILDREN | RDW_INVALIDATE);
}

void CUIXEdit::BrowseForFolder()
{
    CUIXShellAccess* pShell = CUIXShellAccess::instance;
    if (pShell == NULL)
        return;
    CString strText;
    GetWindowText(strText);
    CString strFolder;
    if (pShell->BrowseForFolder(strFolder, this, strText, folderTitle.IsEmpty() ? NULL : (LPCTSTR)folderTitle,
                                folderBrowseFlags))
        ApplyBrowsedText(strFolder);
}

void CUIXEdit::ApplyBrowsedText(const CString& strValue)
{
    CString strText;
    GetWindowText(strText);
    // Picking the value already shown neither marks the edit as modified nor notifies the owner.
    if (strValue == strText)
        return;
    SetWindowText(strValue);
    // SetWindowText clears the modified flag, so it has to be set afterwards.
    SetModify(TRUE);
    NotifyOwnerOfChange();
}

BOOL CUIXEdit::ReportBadFileName(LPCTSTR lpszName)
{
    CString strTitle;
    strTitle.LoadString(AFX_IDP_INVALID_FILENAME);
    EDITBALLOONTIP tip = {sizeof(EDITBALLOONTIP), strTitle, lpszName, TTI_ERROR};
    // The balloon needs the themed common controls; where it cannot be shown, a message box gives
    // the same text.
    if (!ShowBalloonTip(&tip)) {
        CString strMessage;
        strMessage.Format(_T("%s\r\n%s"), lpszName, (LPCTSTR)strTitle);
        AfxMessageBox(strMessage, MB_ICONEXCLAMATION);
    }
    return FALSE;
}

void CUIXEdit::NotifyOwnerOfChange()
{
    CWnd* pOwner = GetOwner();
    if (pOwner == NULL)
        return;
    // A single-line edit whose text is set tells its parent itself, EN_UPDATE then EN_CHANGE; a multi-line one
    // does not.
    if (pOwner->GetSafeHwnd() == ::GetParent(m_hWnd) && (GetStyle() & ES_MULTILINE) == 0)
        return;
    // Needed when the owner is not the parent or the edit is multi-line. The messages are posted,
    // so the owner handles them after the browse action has returned, EN_UPDATE first.
    pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), EN_UPDATE), (LPARAM)m_hWnd);
    pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), EN_CHANGE), (LPARAM)m_hWnd);
}

void CUIXEdit::OnCalculatorExtraCommand(CUIXCalculator*, UINT)
{
}

BOOL CUIXEdit::IsCalculatorChar(UINT nChar)
{
    if (nChar >= _T('0') && nChar <= _T('9'))
        return TRUE;
    CString strText;
    GetWindowText(strText);
    // One separator of either kind is allowed in the whole text: "35" accepts a comma, "3,5"
    // accepts neither a comma nor a point.
    if (nChar == _T('.') || nChar == _T(','))
        return strText.FindOneOf(_T(".,")) < 0;
    if (nChar == _T('-')) {
        int nStart = 0;
        int nEnd = 0;
        GetSel(nStart, nEnd);
        // A minus sign is accepted once, at the very start: in "12" with the caret before the 1,
        // but not with the caret after it.
        return strText.Find(_T('-')) < 0 && nStart == 0;
    }
    // Backspace and the other control characters pass; every other printable character is refused.
    return !iswprint((wint_t)nChar);
}
