// The flat combo button's edit window.
#include "UIXComboEdit.h"

#include "UIXComboBox.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXToolbarEditing.h"
#include "UIXVisualManager.h"

// Ties the text field a user types in to the combo box of the same toolbar button. Keys arrive
// first in PreTranslateMessage, which gives Enter and the list keys to HandleComboKey, then lets
// Tab and Escape leave the field, then opens a closed list on Up or Down, and passes the rest to
// the base edit. Focus, mouse and text changes travel the other way, to the button through
// SetHotEdit and NotifyCommand. The button is held by reference, so it must still exist whenever
// one of these handlers runs.
BEGIN_MESSAGE_MAP(CUIXComboEdit, CUIXEdit)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &CUIXComboEdit::OnChange)
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CUIXComboEdit::OnMouseLeave)
    ON_WM_CONTEXTMENU()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

BOOL IsListKey(WPARAM wKey)
{
    return wKey == VK_PRIOR || wKey == VK_NEXT || wKey == VK_END || wKey == VK_HOME || wKey == VK_UP ||
           wKey == VK_DOWN;
}

BOOL IsAltOrCtrlDown()
{
    return (::GetKeyState(VK_MENU) & 0x8000) || (::GetKeyState(VK_CONTROL) & 0x8000);
}

} // namespace

CUIXComboEdit::CUIXComboEdit(CUIXToolbarComboBoxButton& owner) : Owner(owner), MouseTracked(FALSE)
{
}

BOOL CUIXComboEdit::HandleComboKey(MSG* pMsg)
{
    CComboBox* pCombo = Owner.GetComboBox();
    const BOOL bDropped = pCombo->GetDroppedState();
    // Enter is taken in both states, the list keys only while the list is down. With a closed list
    // Home and End therefore still move the caret, and Up and Down reach the code in
    // PreTranslateMessage that opens the list.
    if (pMsg->wParam != VK_RETURN && !(bDropped && IsListKey(pMsg->wParam)))
        return FALSE;
    SetFocus();
    if (bDropped) {
        pCombo->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
    } else if (CWnd* pOwner = pCombo->GetOwner()) {
        // The text must be in the button before the command is posted, because the owner handles
        // the command later and may read it from there.
        GetWindowText(Owner.EditText);
        pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(Owner.CommandId, 0), (LPARAM)pCombo->GetSafeHwnd());
    }
    return TRUE;
}

BOOL CUIXComboEdit::PreTranslateMessage(MSG* pMsg)
{
    CComboBox* pCombo = Owner.GetComboBox();
    const BOOL bCombo = pCombo->GetSafeHwnd() != NULL;
    if (pMsg->message == WM_MOUSEWHEEL && bCombo && pCombo->GetDroppedState()) {
        pCombo->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN) {
        // This has to run before the Up and Down case below, which would otherwise swallow the
        // keys that move through an open list.
        if (!IsAltOrCtrlDown() && bCombo && HandleComboKey(pMsg))
            return TRUE;
        // There is no return here: the same Escape closes the list and then goes on to
        // HandleTabOrEscape.
        if (pMsg->wParam == VK_ESCAPE && bCombo)
            pCombo->ShowDropDown(FALSE);
        if (UIXToolbarEditing::HandleTabOrEscape(this, pMsg))
            return TRUE;
        if ((pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN) && !IsAltOrCtrlDown() && bCombo) {
            if (!pCombo->GetDroppedState()) {
                pCombo->ShowDropDown(TRUE);
                if (CWnd* pParent = pCombo->GetParent())
                    pParent->InvalidateRect(&Owner.ComboRect, TRUE);
            }
            // The key is consumed so that the edit does not also move its caret.
            return TRUE;
        }
    }
    return CUIXEdit::PreTranslateMessage(pMsg);
}

void CUIXComboEdit::OnSetFocus(CWnd* pOldWnd)
{
    CUIXEdit::OnSetFocus(pOldWnd);
    Owner.SetHotEdit(TRUE);
    Owner.NotifyCommand(CBN_SETFOCUS);
}

void CUIXComboEdit::OnKillFocus(CWnd* pNewWnd)
{
    CUIXEdit::OnKillFocus(pNewWnd);
    // Focus can also be lost while windows are being destroyed; a button without a live window is
    // not notified.
    if (::IsWindow(Owner.GetHwnd())) {
        Owner.SetHotEdit(FALSE);
        Owner.NotifyCommand(CBN_KILLFOCUS);
    }
}

BOOL CUIXComboEdit::OnChange()
{
    // On glass the text is drawn through OnPaint's memory DC, so a change repaints the whole edit
    // at once.
    if (onGlass) {
        Invalidate(FALSE);
        UpdateWindow();
    }
    // The result is that of a reflected message: TRUE ends the notification here, FALSE lets the
    // parent window see it too.
    return Owner.NotifyCommand(CBN_EDITCHANGE);
}

void CUIXComboEdit::OnMouseMove(UINT nFlags, CPoint point)
{
    CUIXEdit::OnMouseMove(nFlags, point);
    Owner.SetHotEdit(TRUE);
    UIXToolbarEditing::TrackMouseLeave(this, MouseTracked);
}

LRESULT CUIXComboEdit::OnMouseLeave(WPARAM, LPARAM)
{
    MouseTracked = FALSE;
    // An edit that has the focus stays hot when the mouse leaves; OnKillFocus then ends the hot
    // state.
    if (CWnd::GetFocus() != this)
        Owner.SetHotEdit(FALSE);
    return 0;
}

void CUIXComboEdit::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!UIXToolbarEditing::ShowContextMenu(pWnd, Owner.MenuResId, point))
        Default();
}

void CUIXComboEdit::OnPaint()
{
    CString strText;
    GetWindowText(strText);
    const CString strPrompt = Owner.GetPrompt();
    // The prompt appears only in an empty edit without the focus; otherwise the control paints
    // itself.
    if (!strText.IsEmpty() || strPrompt.IsEmpty() || CWnd::GetFocus() == this) {
        if (!onGlass) {
            // Default must run before a CPaintDC exists, since BeginPaint validates the update
            // region and would leave the control nothing to paint.
            Default();
            return;
        }
        CPaintDC dc(this);
        CUIXMemDC memDC(dc, this, 255, 1.0);
        SendMessage(WM_PRINTCLIENT, (WPARAM)memDC.GetDC().GetSafeHdc(), PRF_CLIENT);
        return;
    }
    CPaintDC dc(this);
    PaintPrompt(&dc, strPrompt);
}

void CUIXComboEdit::PaintPrompt(CDC* pDC, const CString& strPrompt)
{
    CRect rect;
    GetClientRect(rect);
    CFont* pOldFont = pDC->SelectObject(&g_uixGlobalData.fontRegular);
    pDC->SetBkMode(TRANSPARENT);
    COLORREF clrText = g_uixGlobalData.colorWindowText;
    COLORREF clrBk = g_uixGlobalData.colorWindow;
    HBRUSH hBrush = CUIXVisualManager::GetInstance()->GetToolbarEditColors(&Owner, clrText, clrBk);
    if (onGlass) {
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rect, clrBk, (COLORREF)-1);
        rect.DeflateRect(1, 1);
        Owner.DrawButtonText(pDC, strPrompt, rect, DT_SINGLELINE | DT_VCENTER, g_uixGlobalData.colorGrayText, 0);
    } else {
        ::FillRect(pDC->GetSafeHdc(), rect, hBrush);
        rect.DeflateRect(1, 1);
        // A promptColor of -1 means that none was set, and the visual manager's colour is used.
        pDC->SetTextColor(promptColor != (COLORREF)-1 ? promptColor
                                                      : CUIXVisualManager::GetInstance()->GetEditPromptColor());
        pDC->DrawText(strPrompt, rect, DT_SINGLELINE | DT_VCENTER);
    }
    // The font is the shared global one, so it must not stay selected in the DC.
    pDC->SelectObject(pOldFont);
}
