/*
 * Links the child windows of a ribbon edit to their element. Typing copies the box's text into the
 * element; Enter, a focus loss and the spin control commit it by setting the reason and then
 * posting the command. The element's commitOnFocusLoss flag is shared between the Enter and focus
 * handlers, so that one entry is not committed twice.
 */
#include "UIXRibbonEditCtrl.h"

#include "UIXRibbonEdit.h"

IMPLEMENT_DYNAMIC(CUIXRibbonEditCtrl, CRichEditCtrl)
IMPLEMENT_DYNAMIC(CUIXRibbonSpinButtonCtrl, CUIXSpinButtonCtrl)
IMPLEMENT_DYNAMIC(CUIXClearButton, CUIXButton)

BEGIN_MESSAGE_MAP(CUIXRibbonEditCtrl, CRichEditCtrl)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, OnChange)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CUIXRibbonEditCtrl::CUIXRibbonEditCtrl(CUIXRibbonEdit& edit) : element(edit)
{
}

CUIXRibbonEditCtrl::~CUIXRibbonEditCtrl() = default;

BOOL CUIXRibbonEditCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_ERASEBKGND)
        return TRUE;
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd && !element.IsDisabled()) {
        // The element sees each key first; Enter commits here only if the element did not take it
        // and its list is closed.
        if (element.OnProcessKey((UINT)pMsg->wParam))
            return TRUE;
        if (pMsg->wParam == VK_RETURN && !element.IsDroppedDown()) {
            // The focus leaves the box without committing a second time.
            CString strText;
            GetWindowText(strText);
            element.SetEditText(strText);
            // The reason is set before the command goes out, so that a handler can read what
            // caused it.
            element.changeReason = CUIXRibbonEdit::changeEnter;
            element.NotifyCommand(TRUE);
            if (CWnd* pFrame = GetTopLevelFrame()) {
                // SetFocus runs OnKillFocus before it returns, so the flag has to be cleared
                // first; OnKillFocus sets it again.
                element.commitOnFocusLoss = FALSE;
                pFrame->SetFocus();
                return TRUE;
            }
        }
    }
    return CRichEditCtrl::PreTranslateMessage(pMsg);
}

BOOL CUIXRibbonEditCtrl::OnChange()
{
    GetWindowText(element.editText);
    // The clear button shows only while there is text, and SW_SHOWNOACTIVATE leaves the focus in
    // the box.
    if (element.searchMode && element.clearButton != NULL && element.clearButton->GetSafeHwnd() != NULL &&
        IsWindowVisible())
        element.clearButton->ShowWindow(element.editText.IsEmpty() ? SW_HIDE : SW_SHOWNOACTIVATE);
    element.OnEditChange();
    // FALSE from a reflected _EX handler lets the parent window receive the notification as well.
    return FALSE;
}

void CUIXRibbonEditCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CRichEditCtrl::OnSetFocus(pOldWnd);
    element.editing = TRUE;
    element.commitOnFocusLoss = TRUE;
    element.Redraw();
    GetWindowText(savedText);
}

void CUIXRibbonEditCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CRichEditCtrl::OnKillFocus(pNewWnd);
    element.editing = FALSE;
    element.Redraw();
    SetSel(0, 0);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    GetWindowText(savedText);
    element.editText = savedText;
    if (element.autoComplete)
        element.SetEditText(savedText);
    // Moving to the clear button is not a commit: its click hands the focus back to the box.
    const BOOL bToClearButton = pNewWnd != NULL && element.clearButton != NULL &&
                                pNewWnd->GetSafeHwnd() == element.clearButton->GetSafeHwnd();
    if (element.commitOnFocusLoss && !bToClearButton) {
        element.changeReason = CUIXRibbonEdit::changeFocusLost;
        element.NotifyCommand(TRUE);
    }
    // Suppression lasts for one focus loss only.
    element.commitOnFocusLoss = TRUE;
}

BEGIN_MESSAGE_MAP(CUIXRibbonSpinButtonCtrl, CUIXSpinButtonCtrl)
    ON_NOTIFY_REFLECT_EX(UDN_DELTAPOS, OnDeltaPos)
END_MESSAGE_MAP()

CUIXRibbonSpinButtonCtrl::CUIXRibbonSpinButtonCtrl(CUIXRibbonEdit* pEdit) : quickAccessCopy(FALSE), element(pEdit)
{
}

CUIXRibbonSpinButtonCtrl::~CUIXRibbonSpinButtonCtrl() = default;

BOOL CUIXRibbonSpinButtonCtrl::OnDeltaPos(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
    CWnd* pBuddy = GetBuddy();
    // Unlike the box, which holds a reference, this control may have no element, and its buddy
    // window may not exist.
    if (element == NULL || pBuddy == NULL || pBuddy->GetSafeHwnd() == NULL)
        return FALSE;
    CString strText;
    pBuddy->GetWindowText(strText);
    element->SetEditText(strText);
    element->changeReason = CUIXRibbonEdit::changeSpin;
    element->NotifyCommand(TRUE);
    return FALSE;
}

BEGIN_MESSAGE_MAP(CUIXClearButton, CUIXButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

CUIXClearButton::CUIXClearButton(CUIXRibbonEdit* pEdit) : element(pEdit)
{
}

CUIXClearButton::~CUIXClearButton() = default;

BOOL CUIXClearButton::OnClicked()
{
    if (element == NULL)
        return FALSE;
    // The focus goes back before the text is emptied, so OnSetFocus saves the text as it was
    // before clearing.
    if (CUIXRibbonEditCtrl* pEdit = element->GetEditCtrl())
        if (pEdit->GetSafeHwnd() != NULL)
            pEdit->SetFocus();
    element->SetEditText(CString());
    return FALSE;
}
