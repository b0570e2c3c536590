// CWnd::UpdateDialogControls: the command-UI update of a window's child controls (dialog bars, form views).
#include "afxwinimpl_.h"

namespace {

// Only push buttons stand for commands: a check box, radio button or group box keeps its own state, and
// edits or lists are no commands at all.
BOOL IsCommandButton(HWND hWndCtrl)
{
    if (!(::SendMessage(hWndCtrl, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON))
        return FALSE;
    UINT nType = (UINT)(::GetWindowLongPtr(hWndCtrl, GWL_STYLE) & BS_TYPEMASK);
    return nType != BS_AUTOCHECKBOX && nType != BS_AUTO3STATE && nType != BS_GROUPBOX && nType != BS_AUTORADIOBUTTON;
}

} // namespace

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    CCmdUI state;
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != NULL; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        state.m_nID = (UINT)(WORD)::GetDlgCtrlID(hWndChild);
        if (state.m_nID == 0 || state.m_nID == 0xFFFF)
            continue;   // no command (static text)
        state.m_pOther = CWnd::FromHandle(hWndChild);
        // The control's own reflected update handler, then this window's.
        CWnd* pCtrl = CWnd::FromHandlePermanent(hWndChild);
        if (pCtrl != NULL && pCtrl->CWnd::OnCmdMsg(0, MAKELONG(0xFFFF, WM_COMMAND + WM_REFLECT_BASE), &state, NULL))
            continue;
        if (CWnd::OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, NULL))
            continue;
        state.DoUpdate(pTarget, bDisableIfNoHndler && IsCommandButton(hWndChild));
    }
}
