// CDialog: modal and modeless dialogs from templates, with the library's window procedure in front of the
// dialog manager.
#include "afxwinimpl_.h"

#include <commctrl.h>

// Dialog templates may name any common control class, and the control classes create them directly: all
// are registered before the first dialog or control.
void AfxRegisterCommonControlClasses_()
{
    // A function-local static is initialised once, even when several threads arrive together, so
    // the lambda runs on the first call and later calls cost almost nothing. A failed registration
    // is not reported to the callers, which go on to create their windows.
    static const bool registered = [] {
        INITCOMMONCONTROLSEX icc = { sizeof(icc), ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_USEREX_CLASSES |
                                                      ICC_COOL_CLASSES | ICC_INTERNET_CLASSES | ICC_PAGESCROLLER_CLASS |
                                                      ICC_NATIVEFNTCTL_CLASS | ICC_STANDARD_CLASSES | ICC_LINK_CLASS };
        return ::InitCommonControlsEx(&icc) != FALSE;
    }();
    (void)registered;
}

namespace {

// The comparison ignores case. A class name of 16 characters or more comes back cut to 15, which
// still cannot equal "Edit", and a failed GetClassName answers 0 and counts as "not an edit
// control".
bool IsEditClass(HWND hWnd)
{
    TCHAR name[16];
    return ::GetClassName(hWnd, name, 16) > 0 && ::lstrcmpi(name, _T("Edit")) == 0;
}

} // namespace

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    // The window procedure handles WM_INITDIALOG for every CDialog; this is reached only for dialogs
    // whose object is not a CDialog.
    if (message == WM_INITDIALOG) {
        // The permanent map holds only windows attached to a C++ object, so no temporary wrapper
        // is made for a foreign handle.
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CDialog)))
            return static_cast<CDialog*>(pWnd)->OnInitDialog();
        // TRUE lets the dialog manager give the focus to the first control.
        return TRUE;
    }
    return FALSE;
}

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_MESSAGE(WM_SETFONT, &CDialog::HandleSetFont)
END_MESSAGE_MAP()

void CDialog::CommonConstruct()
{
    m_lpszTemplateName = NULL;
    m_hDialogTemplate = NULL;
    m_lpDialogTemplate = NULL;
    m_lpDialogInit = NULL;
    m_pParentWnd = NULL;
    m_hWndTop = NULL;
    // Zero stands for "no help context yet": Create by name fills the value in only while it is
    // still zero.
    m_nIDHelp = 0;
}

CDialog::CDialog()
{
    CommonConstruct();
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    CommonConstruct();
    m_lpszTemplateName = lpszTemplateName;
    m_pParentWnd = pParentWnd;
    // Only a template given by number can serve as a help context. One given by a string name
    // leaves m_nIDHelp at zero.
    if (IS_INTRESOURCE(lpszTemplateName))
        m_nIDHelp = (UINT)(UINT_PTR)lpszTemplateName;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
{
    CommonConstruct();
    m_lpszTemplateName = MAKEINTRESOURCE(nIDTemplate);
    m_pParentWnd = pParentWnd;
    m_nIDHelp = nIDTemplate;
}

CDialog::~CDialog()
{
    // A window that is still open is destroyed here, while the object exists. Overrides in derived
    // classes no longer run at this point, because their part of the object is already gone.
    if (m_hWnd != NULL)
        DestroyWindow();
}

/////////////////////////////////////////////////////////////////////////////
// Creation

BOOL CDialog::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst)
{
    ASSERT(lpDialogTemplate != NULL);
    if (lpDialogTemplate == NULL)
        return FALSE;
    // The instance handle falls back to the module that supplies resources, which is the usual
    // case for templates built in memory.
    if (hInst == NULL)
        hInst = AfxGetResourceHandle();
    AfxRegisterCommonControlClasses_();

    // EndDialog inside OnInitDialog clears this flag, and a modal dialog then skips its loop.
    m_nModalResult = (UINT)-1;
    // Set before the window exists, because WM_INITDIALOG is handled inside the creation call
    // below and may already end the dialog.
    m_nFlags |= WF_CONTINUEMODAL;

    _AFX_OCC_DIALOG_INFO occInfo = {lpDialogTemplate, lpDialogTemplate};
    SetOccDialogInfo(&occInfo);
    // The hook attaches the new window to this object during creation, so the message map sees the
    // messages sent before CreateDialogIndirectParam returns, WM_INITDIALOG among them. It must be
    // removed right afterwards, or the next window created could be taken for this dialog.
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParam(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(), AfxDlgProc, 0);
    AfxUnhookWindowCreate();
    // A dialog that was never created must not look like one waiting for its loop, so the flag is
    // taken back; m_nModalResult stays at -1.
    if (hWnd == NULL) {
        m_nFlags &= ~WF_CONTINUEMODAL;
        return FALSE;
    }
    ASSERT(hWnd == m_hWnd);
    return TRUE;
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    m_lpszTemplateName = lpszTemplateName;
    if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0)
        m_nIDHelp = (UINT)(UINT_PTR)lpszTemplateName;
    // Without a parent the main window becomes the owner. The modal path does not come through
    // here: it finds its owner in PreModal.
    if (pParentWnd == NULL)
        pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;

    HINSTANCE hInst = NULL;
    LPCDLGTEMPLATE lpTemplate = AfxLoadDialogTemplate(lpszTemplateName, hInst);
    if (lpTemplate == NULL)
        return FALSE;
    return CreateDlgIndirect(lpTemplate, pParentWnd, hInst);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit)
{
    // Same default owner as in Create. lpDialogInit is kept for OnInitDialog, which prefers it to
    // the initialisation data found by template name.
    if (pParentWnd == NULL)
        pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    m_lpDialogInit = lpDialogInit;
    return CreateDlgIndirect(lpDialogTemplate, pParentWnd, NULL);
}

BOOL CDialog::CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd)
{
    if (hDialogTemplate == NULL)
        return FALSE;
    LPCDLGTEMPLATE lpTemplate = (LPCDLGTEMPLATE)::GlobalLock(hDialogTemplate);
    if (lpTemplate == NULL)
        return FALSE;
    // The lock has to last only for the creation call, since the template is read while the window
    // is built. This path passes no initialisation data.
    BOOL ok = CreateIndirect(lpTemplate, pParentWnd, NULL);
    ::GlobalUnlock(hDialogTemplate);
    return ok;
}

// Only records what DoModal will use later. The template is not copied, so the caller keeps it
// alive until DoModal returns.
BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit)
{
    if (lpDialogTemplate == NULL)
        return FALSE;
    m_lpDialogTemplate = lpDialogTemplate;
    m_lpDialogInit = lpDialogInit;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

BOOL CDialog::InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd)
{
    if (hDialogTemplate == NULL)
        return FALSE;
    // Stored unlocked: DoModal locks the handle for the duration of the run and unlocks it
    // afterwards. Ownership of the memory stays with the caller.
    m_hDialogTemplate = hDialogTemplate;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// Modal loop

HWND CDialog::PreModal()
{
    m_hWndTop = NULL;
    return CWnd::GetSafeOwner(m_pParentWnd, NULL)->GetSafeHwnd();
}

void CDialog::PostModal()
{
    if (m_hWndTop != NULL && ::IsWindow(m_hWndTop))
        ::EnableWindow(m_hWndTop, TRUE);
    m_hWndTop = NULL;
}

INT_PTR CDialog::DoModal()
{
    // The sources are tried in a fixed order: template name, then global handle, then plain
    // pointer. A name therefore wins even when InitModalIndirect was called as well, and if its
    // template cannot be loaded the result is -1, with no fallback to the others.
    LPCDLGTEMPLATE lpTemplate = m_lpDialogTemplate;
    HINSTANCE hInst = AfxGetResourceHandle();
    if (m_lpszTemplateName != NULL) {
        lpTemplate = AfxLoadDialogTemplate(m_lpszTemplateName, hInst);
        return RunModalIndirect(lpTemplate, hInst);
    }
    if (m_hDialogTemplate != NULL) {
        lpTemplate = (LPCDLGTEMPLATE)::GlobalLock(m_hDialogTemplate);
        INT_PTR nResult = RunModalIndirect(lpTemplate, hInst);
        if (lpTemplate != NULL)
            ::GlobalUnlock(m_hDialogTemplate);
        return nResult;
    }
    return RunModalIndirect(lpTemplate, hInst);
}

INT_PTR CDialog::RunModalIndirect(LPCDLGTEMPLATE lpTemplate, HINSTANCE hInst)
{
    // Answered before the owner is touched, so a missing template leaves nothing to undo.
    if (lpTemplate == NULL)
        return -1;

    HWND hWndParent = PreModal();
    // Remembers whether this call disabled the owner. An owner that was already disabled, say by
    // an outer modal dialog, must stay disabled when this one ends. The desktop window is left
    // alone because disabling it would affect the whole session.
    BOOL bEnableParent = FALSE;
    if (hWndParent != NULL && hWndParent != ::GetDesktopWindow() && ::IsWindowEnabled(hWndParent)) {
        ::EnableWindow(hWndParent, FALSE);
        bEnableParent = TRUE;
    }

    try {
        if (CreateDlgIndirect(lpTemplate, CWnd::FromHandle(hWndParent), hInst)) {
            // The flag is gone when OnInitDialog has already called EndDialog. The dialog then
            // never becomes visible through the code below, and its result is already in
            // m_nModalResult.
            if (m_nFlags & WF_CONTINUEMODAL) {
                // Templates of modal dialogs rarely carry WS_VISIBLE: show it before waiting for input.
                if (!(GetStyle() & WS_VISIBLE))
                    ShowWindow(SW_SHOWNORMAL);
                DWORD dwFlags = MLF_SHOWONIDLE;
                // DS_NOIDLEMSG in the template asks that the owner receive no WM_ENTERIDLE while
                // the dialog waits.
                if (GetStyle() & DS_NOIDLEMSG)
                    dwFlags |= MLF_NOIDLEMSG;
                RunModalLoop(dwFlags);
            }
            // Hidden before the owner is enabled again, so the owner becomes the active window.
            if (m_hWnd != NULL)
                SetWindowPos(NULL, 0, 0, 0, 0,
                             SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        }
    } catch (CException* e) {
        // An exception from creation or from the loop ends here as result -1, so the clean-up
        // below runs on this path too and the owner does not stay disabled.
        e->Delete();
        m_nModalResult = (UINT)-1;
    }
    AfxEndModalRun(this, hWndParent, bEnableParent);
    PostModal();
    // Going through int keeps a stored (UINT)-1 at -1 when INT_PTR has 64 bits; widened as
    // unsigned it would become 4294967295.
    return (INT_PTR)(int)m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    // Either flag is enough: during OnInitDialog the loop has not started, so only
    // WF_CONTINUEMODAL is set, and clearing it is what makes RunModalIndirect skip the loop.
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL))
        EndModalLoop(nResult);
    if (m_hWnd != NULL)
        ::EndDialog(m_hWnd, nResult);
}

/////////////////////////////////////////////////////////////////////////////
// Messages

// The window procedure centres a dialog that its initialisation did not place (CheckAutoCenter).
LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    // The hook for derived classes runs first, before any control is filled from initialisation
    // data or members.
    PreInitDialog();
    return OnInitDialog();
}

LRESULT CDialog::HandleSetFont(WPARAM wParam, LPARAM)
{
    OnSetFont(CFont::FromHandle((HFONT)wParam));
    return Default();
}

void CDialog::PreInitDialog() {}

void CDialog::OnSetFont(CFont*) {}

BOOL CDialog::OnInitDialog()
{
    // First the controls receive their initial contents (list entries, for example), then
    // UpdateData(FALSE) copies the members into them; a selection could not be set before its
    // entries exist. If either step fails the dialog ends with -1.
    BOOL bDlgInit = TRUE;
    if (m_lpDialogInit != NULL)
        bDlgInit = ExecuteDlgInit(m_lpDialogInit);
    else if (m_lpszTemplateName != NULL)
        bDlgInit = ExecuteDlgInit(m_lpszTemplateName);
    if (!bDlgInit) {
        EndDialog(-1);
        return FALSE;
    }
    if (!UpdateData(FALSE)) {
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

void CDialog::OnOK()
{
    // When validation fails the dialog stays open, so the user can correct the input.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

// The final 1 tells WM_NEXTDLGCTL that wParam is a window handle. Moving the focus through the
// dialog manager, rather than with SetFocus, also keeps the default button's highlight right.
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, (WPARAM)pWndCtrl->GetSafeHwnd(), 1L);
}

BOOL CDialog::CheckAutoCenter()
{
    // Centring is wanted only when the template asks for no placement of its own: each of these
    // three styles already fixes the position.
    return (GetStyle() & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN)) == 0;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (m_hWnd == NULL)
        return FALSE;

    // Escape in a multi-line edit never reaches the dialog manager's cancel handling: send it ourselves
    // while the Cancel button (when there is one) is enabled.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_CANCEL) &&
        (::GetWindowLongPtr(pMsg->hwnd, GWL_STYLE) & ES_MULTILINE) && IsEditClass(pMsg->hwnd) &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd))) {
        HWND hItem = ::GetDlgItem(m_hWnd, IDCANCEL);
        // A dialog without a Cancel button still gets the command. A disabled button blocks it,
        // and the key then goes on to the dialog manager below.
        if (hItem == NULL || ::IsWindowEnabled(hItem)) {
            SendMessage(WM_COMMAND, IDCANCEL, 0);
            return TRUE;
        }
    }

    // Keyboard and mouse input of the dialog and its controls goes through the dialog manager (Tab,
    // Enter, Escape, mnemonics).
    bool isInput = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
                   (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
    // Other messages, such as WM_TIMER or WM_PAINT, are dispatched in the normal way.
    if (!isInput)
        return FALSE;
    return ::IsDialogMessage(m_hWnd, pMsg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Only plain commands and their update requests go further. A control notification such as
    // EN_CHANGE ends here, since its control ID means nothing outside this dialog.
    if (nCode != (int)CN_COMMAND && nCode != (int)CN_UPDATE_COMMAND_UI)
        return FALSE;
    // The thread object (the application) gets the last chance at commands.
    CWinThread* pThread = AfxGetThread();
    return pThread != NULL && pThread->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
