// The toolbar edit box button's edit window.
#include "UIXToolbarEditCtrl.h"

#include "UIXToolbarEditBoxButton.h"
#include "UIXToolbarEditing.h"

// Puts the focus and mouse state of an edit window onto its owning button and claims editing keys
// before the frame can translate them. PreTranslateMessage tries the shared Tab and Escape
// handling first, then turns Ctrl combinations into edit messages, and leaves the rest to the base
// class. Focus and mouse movement make the button hot; losing the focus, or the mouse leaving
// while the edit is unfocused, cools it.
BEGIN_MESSAGE_MAP(CUIXToolbarEditCtrl, CUIXEdit)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CUIXToolbarEditCtrl::OnMouseLeave)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CUIXToolbarEditCtrl::CUIXToolbarEditCtrl(CUIXToolbarEditBoxButton& owner) : Owner(owner), MouseTracked(FALSE)
{
}

BOOL CUIXToolbarEditCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (UIXToolbarEditing::HandleTabOrEscape(this, pMsg))
        return TRUE;
    // The high bit of GetKeyState tells that Ctrl is down; the low bit is a toggle state and must
    // be masked out.
    if (pMsg->message == WM_KEYDOWN && CWnd::GetFocus() == this && (::GetKeyState(VK_CONTROL) & 0x8000)) {
        // The editing keys stay with the edit instead of the frame's accelerators.
        UINT uiMessage = 0;
        switch (pMsg->wParam) {
        case VK_DELETE:
            uiMessage = WM_CLEAR;
            break;
        case 'C':
            uiMessage = WM_COPY;
            break;
        case 'V':
            uiMessage = WM_PASTE;
            break;
        case 'X':
            uiMessage = WM_CUT;
            break;
        case 'Z':
            uiMessage = EM_UNDO;
            break;
        }
        if (uiMessage != 0) {
            SendMessage(uiMessage);
            return TRUE;
        }
    }
    return CUIXEdit::PreTranslateMessage(pMsg);
}

void CUIXToolbarEditCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CUIXEdit::OnSetFocus(pOldWnd);
    Owner.SetHotEdit(TRUE);
}

void CUIXToolbarEditCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CUIXEdit::OnKillFocus(pNewWnd);
    Owner.SetHotEdit(FALSE);
}

void CUIXToolbarEditCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    CUIXEdit::OnMouseMove(nFlags, point);
    Owner.SetHotEdit(TRUE);
    UIXToolbarEditing::TrackMouseLeave(this, MouseTracked);
}

LRESULT CUIXToolbarEditCtrl::OnMouseLeave(WPARAM, LPARAM)
{
    // A leave request is used up once it is delivered, so clearing the flag lets the next mouse
    // move ask again.
    MouseTracked = FALSE;
    if (CWnd::GetFocus() != this)
        Owner.SetHotEdit(FALSE);
    return 0;
}

void CUIXToolbarEditCtrl::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // Default passes the original message to the window procedure, which keeps the edit's standard
    // menu when the button has none.
    if (!UIXToolbarEditing::ShowContextMenu(pWnd, Owner.MenuResId, point))
        Default();
}
