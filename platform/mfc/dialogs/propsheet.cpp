// Property pages and sheets over the common control's property sheet.
//
// Every page and the sheet are attached to their objects while the control creates their windows (the
// creation hook), so their message maps see WM_INITDIALOG and every later message. A modal sheet is a
// modeless sheet run by the library's modal loop, which ends when the control has no current page any more
// (OK, Cancel or Finish pressed) or on EndDialog.
#include "afxwinimpl_.h"
#include <afxdlgs.h>

#include <vector>


// Runs property pages inside the system's property sheet control while each page and the sheet
// stay ordinary message-mapped objects. A sheet collects pointers to its pages, packs their
// records into one array, and hands that to PropertySheet, both for modal and modeless use. The
// control then tells the active page about activation, Apply, Cancel and wizard steps through
// WM_NOTIFY, which the page turns into virtual calls whose answers go back as the dialog's message
// result. A page can also be shown alone as a modal dialog, and a flag then separates the two ways
// it closes. Page objects belong to the caller and must outlive the sheet's use of them.
IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {

// Offsets of the style word in the two dialog template formats.
const size_t kStyleOffset = 0;          // DLGTEMPLATE: style first
// The two WORDs and two DWORDs in front add up to 2 + 2 + 4 + 4 = 12 bytes.
const size_t kStyleOffsetEx = 12;       // DLGTEMPLATEEX: dlgVer, signature, helpID, exStyle, style
bool IsExtendedTemplate(const void* lpTemplate)
{
    // An extended template begins with version 1 and signature 0xFFFF. In the older format the
    // same four bytes are the style, which would have to be 0xFFFF0001 to be mistaken for it.
    const WORD* words = static_cast<const WORD*>(lpTemplate);
    return words[0] == 1 && words[1] == 0xFFFF;
}

// Answers a pointer into the template itself, so it must be writable memory: DoModal of a page
// passes a copy of the resource for that reason.
DWORD* TemplateStyle(void* lpTemplate)
{
    return reinterpret_cast<DWORD*>(static_cast<BYTE*>(lpTemplate) +
                                    (IsExtendedTemplate(lpTemplate) ? kStyleOffsetEx : kStyleOffset));
}

// The window style a sheet asks for (Create with a style), applied to the sheet's template before creation.
thread_local DWORD t_sheetStyleRequest = (DWORD)-1;

int CALLBACK AfxPropSheetCallback(HWND, UINT message, LPARAM lParam)
{
    // The callback gets no pointer to the sheet, so the style travels in the thread's variable;
    // PropertySheet calls back on the thread that called it. (DWORD)-1 means no request, and the
    // control's own style stays. DS_SETFONT is carried over because it says whether font data
    // follows the template's header: changing it would make the rest be read wrongly.
    if (message == PSCB_PRECREATE && lParam != 0 && t_sheetStyleRequest != (DWORD)-1) {
        DWORD* pStyle = TemplateStyle((void*)lParam);
        *pStyle = t_sheetStyleRequest | (*pStyle & DS_SETFONT);
    }
    return 0;
}

// The version 2 records (wizard headers included): every version of the control accepts them.
const UINT kPageSize = CCSIZEOF_STRUCT(PROPSHEETPAGE, pszHeaderSubTitle);
const UINT kHeaderSize = CCSIZEOF_STRUCT(PROPSHEETHEADER, pszbmHeader);

} // namespace

UINT CALLBACK AfxPropPageCallback(HWND, UINT message, LPPROPSHEETPAGE pPropPage)
{
    if (message == PSPCB_CREATE && pPropPage != NULL) {
        // The control creates the page's window right after this answer: attach it to its object.
        CPropertyPage* pPage = reinterpret_cast<CPropertyPage*>(pPropPage->lParam);
        // A page that already has a window must not be hooked again. The flag tells
        // HandlePageInitDialog that it has a hook to remove.
        if (pPage != NULL && pPage->m_hWnd == NULL) {
            AfxHookWindowCreate(pPage);
            pPage->m_bCreationHooked = TRUE;
        }
        // Zero here would stop the control from creating the page.
        return TRUE;
    }
    // The result is ignored for the other callback messages.
    return 0;
}

/////////////////////////////////////////////////////////////////////////////
// CPropertyPage

BEGIN_MESSAGE_MAP(CPropertyPage, CDialog)
    ON_MESSAGE(WM_INITDIALOG, &CPropertyPage::HandlePageInitDialog)
END_MESSAGE_MAP()

void CPropertyPage::CommonConstruct(LPCTSTR lpszTemplateName, UINT nIDCaption)
{
    ::ZeroMemory(&m_psp, sizeof(m_psp));
    m_psp.dwSize = kPageSize;
    m_psp.dwFlags = PSP_USECALLBACK;
    m_psp.pfnDlgProc = AfxDlgProc;
    // The way back from the control's record to the object: AfxPropPageCallback reads it, so the
    // page must stay at the same address as long as the control knows it.
    m_psp.lParam = (LPARAM)this;
    m_psp.pfnCallback = AfxPropPageCallback;
    m_bFirstSetActive = TRUE;
    m_bStandalone = FALSE;
    m_bCreationHooked = FALSE;
    if (lpszTemplateName != NULL) {
        m_lpszTemplateName = lpszTemplateName;
        m_psp.pszTemplate = lpszTemplateName;
        // The template may live in another module than the program, so the module that really
        // contains it is looked up.
        m_psp.hInstance = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
        if (IS_INTRESOURCE(lpszTemplateName))
            m_nIDHelp = (UINT)(UINT_PTR)lpszTemplateName;
    }
    // With no caption ID, or one that cannot be loaded, PSP_USETITLE stays off and the control
    // takes the tab's text from the template's caption.
    if (nIDCaption != 0 && m_strCaption.LoadString(nIDCaption)) {
        m_psp.pszTitle = m_strCaption;
        m_psp.dwFlags |= PSP_USETITLE;
    }
}

CPropertyPage::CPropertyPage()
{
    CommonConstruct(NULL, 0);
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption, DWORD)
{
    CommonConstruct(MAKEINTRESOURCE(nIDTemplate), nIDCaption);
}

CPropertyPage::CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption, DWORD)
{
    CommonConstruct(lpszTemplateName, nIDCaption);
}

CPropertyPage::~CPropertyPage() {}

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption)
{
    // Resets the whole record, so changes made to m_psp earlier are lost.
    CommonConstruct(MAKEINTRESOURCE(nIDTemplate), nIDCaption);
}

void CPropertyPage::Construct(LPCTSTR lpszTemplateName, UINT nIDCaption)
{
    CommonConstruct(lpszTemplateName, nIDCaption);
}

CPropertySheet* CPropertyPage::GetParentSheet() const
{
    // A page shown alone is a pop-up, and GetParent answers a pop-up's owner. Without this test, a
    // page opened over a sheet would take that sheet for its own.
    if (m_bStandalone || m_hWnd == NULL)
        return NULL;
    CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
    // The class is checked because the parent may be any window when the page is not hosted by
    // this kind of sheet.
    return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CPropertySheet)) ? static_cast<CPropertySheet*>(pParent)
                                                                              : NULL;
}

LRESULT CPropertyPage::HandlePageInitDialog(WPARAM wParam, LPARAM lParam)
{
    // WM_INITDIALOG proves that the window is attached, so the hook set by AfxPropPageCallback has
    // done its work. It goes before any handler runs, since OnInitDialog may create windows of its
    // own. A standalone page has the flag clear, as CreateDlgIndirect removes that hook itself.
    if (m_bCreationHooked) {
        m_bCreationHooked = FALSE;
        AfxUnhookWindowCreate();
    }
    return HandleInitDialog(wParam, lParam);
}

INT_PTR CPropertyPage::DoModal()
{
    // A page set up through InitModalIndirect has no template name and runs like any other dialog.
    if (m_lpszTemplateName == NULL)
        return CDialog::DoModal();
    HINSTANCE hInst = NULL;
    DWORD cbTemplate = 0;
    const void* lpResource = AfxLoadDialogTemplate(m_lpszTemplateName, hInst, &cbTemplate);
    if (lpResource == NULL || cbTemplate < sizeof(DLGTEMPLATE))
        return -1;

    // A page template is a child window's: shown alone it becomes a pop-up with a caption and a frame.
    std::vector<BYTE> copy((const BYTE*)lpResource, (const BYTE*)lpResource + cbTemplate);
    if (IsExtendedTemplate(copy.data()) && cbTemplate < kStyleOffsetEx + sizeof(DWORD))
        return -1;
    DWORD* pStyle = TemplateStyle(copy.data());
    // A template that is not a child's is shown exactly as it was designed.
    if (*pStyle & WS_CHILD) {
        *pStyle &= ~(WS_CHILD | DS_CONTROL | WS_DISABLED);
        *pStyle |= WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    }

    // The template's name stays, so OnInitDialog still finds its initialisation data (RT_DLGINIT).
    m_bStandalone = TRUE;
    INT_PTR nResult = RunModalIndirect((LPCDLGTEMPLATE)copy.data(), hInst);
    m_bStandalone = FALSE;
    return nResult;
}

void CPropertyPage::CancelToClose()
{
    // Does nothing outside a sheet. Inside, the control disables Cancel and renames OK to Close,
    // for changes that can no longer be undone.
    if (CPropertySheet* pSheet = GetParentSheet())
        pSheet->SendMessage(PSM_CANCELTOCLOSE);
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    // Marks this page as changed or unchanged; the control enables Apply while at least one page
    // is marked.
    if (CPropertySheet* pSheet = GetParentSheet())
        pSheet->SendMessage(bChanged ? PSM_CHANGED : PSM_UNCHANGED, (WPARAM)m_hWnd);
}

LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
    CPropertySheet* pSheet = GetParentSheet();
    // The control passes the question to each page in turn until one answers with something other
    // than zero. Zero is also the answer when there is no sheet.
    return pSheet != NULL ? pSheet->SendMessage(PSM_QUERYSIBLINGS, wParam, lParam) : 0;
}

BOOL CPropertyPage::OnSetActive()
{
    // On the first activation OnInitDialog has just filled the controls. Later ones reload them,
    // since another page may have changed the shared data meanwhile.
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    // FALSE, from failed validation, keeps the user on this page.
    return UpdateData(TRUE);
}

// Inside a sheet the sheet ends; a page on its own ends like a dialog.
void CPropertyPage::OnOK()
{
    if (m_bStandalone)
        CDialog::OnOK();
}

void CPropertyPage::OnCancel()
{
    if (m_bStandalone)
        CDialog::OnCancel();
}

BOOL CPropertyPage::OnApply()
{
    // OnOK is virtual, so a page that saves its data in OnOK is served by both the OK and the
    // Apply button. The default does nothing inside a sheet, because OnKillActive has already
    // stored the data.
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    // Mirrors OnApply: a page's OnCancel override also runs when the sheet is cancelled.
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel()
{
    // TRUE allows the cancel; OnNotify inverts it, because the control expects nonzero to prevent
    // it.
    return TRUE;
}

LRESULT CPropertyPage::OnWizardBack()
{
    // Zero moves on in the normal order, -1 stays on this page, and a dialog resource ID jumps to
    // that page. OnNotify passes the value on unchanged, and the same holds for OnWizardNext.
    return 0;
}

LRESULT CPropertyPage::OnWizardNext()
{
    return 0;
}

BOOL CPropertyPage::OnWizardFinish()
{
    // TRUE lets the wizard finish; like OnQueryCancel it is inverted on its way to the control.
    return TRUE;
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = (NMHDR*)lParam;
    // Only the sheet's own notifications are translated. Those of controls on the page take the
    // normal route, as does everything when the page runs alone, where GetParent would answer the
    // owner.
    if (pNMHDR == NULL || pNMHDR->hwndFrom != ::GetParent(m_hWnd) || m_bStandalone)
        return CDialog::OnNotify(wParam, lParam, pResult);

    // Property sheet notifications answer through the page's message result.
    LRESULT lResult;
    switch (pNMHDR->code) {
    case PSN_SETACTIVE:
        lResult = OnSetActive() ? 0 : -1;
        break;
    case PSN_KILLACTIVE:
        lResult = !OnKillActive();
        break;
    case PSN_APPLY:
        lResult = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        break;
    case PSN_RESET:
        OnReset();
        lResult = 0;
        break;
    case PSN_QUERYCANCEL:
        lResult = !OnQueryCancel();
        break;
    case PSN_WIZNEXT:
        lResult = OnWizardNext();
        break;
    case PSN_WIZBACK:
        lResult = OnWizardBack();
        break;
    case PSN_WIZFINISH:
        lResult = !OnWizardFinish();
        break;
    case PSN_HELP:
        // The Help button becomes an ordinary ID_HELP command, so it goes through the command
        // routing.
        SendMessage(WM_COMMAND, ID_HELP);
        lResult = 0;
        break;
    default:
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
    ::SetWindowLongPtr(m_hWnd, DWLP_MSGRESULT, lResult);
    // A dialog procedure's plain return value says only "handled"; the control reads the real
    // answer from DWLP_MSGRESULT, set above. The same value goes to the caller through pResult.
    if (pResult != NULL)
        *pResult = lResult;
    return TRUE;
}

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    // Inside a sheet the sheet's dialog handling serves the keys (Tab across pages, Ctrl+Tab).
    if (!m_bStandalone && GetParentSheet() != NULL)
        return FALSE;
    // Shown alone, the page handles its keys like any other dialog.
    return CDialog::PreTranslateMessage(pMsg);
}

/////////////////////////////////////////////////////////////////////////////
// CPropertySheet

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CPropertySheet::HandleInitDialog)
END_MESSAGE_MAP()

void CPropertySheet::CommonConstruct(CWnd* pParentWnd, UINT iSelectPage)
{
    ::ZeroMemory(&m_psh, sizeof(m_psh));
    m_psh.dwSize = kHeaderSize;
    // PSH_PROPSHEETPAGE says that the pages are given as an array of records rather than as
    // handles.
    m_psh.dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK;
    m_psh.pfnCallback = AfxPropSheetCallback;
    m_psh.hInstance = AfxGetResourceHandle();
    m_psh.nStartPage = iSelectPage;
    m_pParentWnd = pParentWnd;
    m_bStacked = TRUE;
    m_bModeless = FALSE;
    // Must start as NULL, because BuildPropPageArray and the destructor both delete it.
    m_pPageArray = NULL;
}

CPropertySheet::CPropertySheet()
{
    CommonConstruct(NULL, 0);
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption.LoadString(nIDCaption);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption = pszCaption;
}

void CPropertySheet::Construct(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    // Replaces caption, owner and start page only; pages already added and flags already set in
    // m_psh stay.
    m_strCaption.LoadString(nIDCaption);
    m_pParentWnd = pParentWnd;
    m_psh.nStartPage = iSelectPage;
}

void CPropertySheet::Construct(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    m_strCaption = pszCaption;
    m_pParentWnd = pParentWnd;
    m_psh.nStartPage = iSelectPage;
}

CPropertySheet::~CPropertySheet()
{
    // The window goes before the record array is freed. The page objects are not deleted, since
    // the sheet only stores their pointers.
    if (m_hWnd != NULL)
        DestroyWindow();
    delete[] m_pPageArray;
}

// The control steps through the array by each record's dwSize: the records are packed at the version 2 size.
void CPropertySheet::BuildPropPageArray()
{
    // Rebuilt at each creation, so pages added or removed since the last run are taken into
    // account.
    delete[] m_pPageArray;
    m_pPageArray = NULL;
    int nCount = GetPageCount();
    if (nCount > 0) {
        m_pPageArray = new BYTE[(size_t)nCount * kPageSize];
        for (int i = 0; i < nCount; i++) {
            CPropertyPage* pPage = GetPage(i);
            // Works on a copy, so the page's own record is not changed. The title is set again
            // from m_strCaption because the string may have been assigned after construction,
            // leaving the old pointer stale.
            PROPSHEETPAGE psp = pPage->m_psp;
            psp.dwSize = kPageSize;
            if (!pPage->m_strCaption.IsEmpty()) {
                psp.pszTitle = pPage->m_strCaption;
                psp.dwFlags |= PSP_USETITLE;
            }
            ::CopyMemory(m_pPageArray + (size_t)i * kPageSize, &psp, kPageSize);
        }
    }
    m_psh.ppsp = (LPCPROPSHEETPAGE)m_pPageArray;
    m_psh.nPages = (UINT)nCount;
    m_psh.dwFlags |= PSH_PROPSHEETPAGE;
    m_psh.pszCaption = m_strCaption;
    // A start page beyond the end, possible after pages were removed, falls back to the first:
    // with three pages, index 3 becomes 0.
    if (m_psh.nStartPage >= (UINT)nCount)
        m_psh.nStartPage = 0;
}

BOOL CPropertySheet::CreateSheetWindow(HWND hWndParent, DWORD dwStyle, DWORD dwExStyle)
{
    BuildPropPageArray();
    m_psh.hwndParent = hWndParent;
    // Used for modal sheets too: PropertySheet then returns the window at once instead of running
    // its own message loop, and DoModal runs the library's loop.
    m_psh.dwFlags |= PSH_MODELESS;
    // Both are set before creation, because a handler of WM_INITDIALOG may call EndDialog, whose
    // result and cleared flag must not be overwritten.
    m_nModalResult = (UINT)-1;
    m_nFlags |= WF_CONTINUEMODAL;

    t_sheetStyleRequest = dwStyle;
    // The hook and the style request have to cover exactly the PropertySheet call. Left behind,
    // they would apply to an unrelated window or to the next sheet on this thread.
    AfxHookWindowCreate(this);
    INT_PTR hWnd = ::PropertySheet(&m_psh);
    AfxUnhookWindowCreate();
    t_sheetStyleRequest = (DWORD)-1;
    // The control answers -1 or 0 on failure. A window that was created but not attached to this
    // object counts as a failure as well.
    if (hWnd == 0 || hWnd == -1 || m_hWnd == NULL) {
        m_nFlags &= ~WF_CONTINUEMODAL;
        return FALSE;
    }
    if (dwExStyle != 0)
        ModifyStyleEx(0, dwExStyle);
    return TRUE;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    // A modeless sheet always replaces the template's style: -1 becomes a visible pop-up with a
    // caption. DoModal bypasses this method and so keeps the control's own style.
    if (dwStyle == (DWORD)-1)
        dwStyle = DS_MODALFRAME | DS_3DLOOK | DS_CONTEXTHELP | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
    if (pParentWnd == NULL)
        pParentWnd = m_pParentWnd;
    // Set before creation, since OnInitDialog reads it to decide whether the standard buttons go.
    m_bModeless = TRUE;
    return CreateSheetWindow(pParentWnd->GetSafeHwnd(), dwStyle, dwExStyle);
}

INT_PTR CPropertySheet::DoModal()
{
    m_bModeless = FALSE;
    HWND hWndParent = CWnd::GetSafeOwner(m_pParentWnd, NULL)->GetSafeHwnd();
    BOOL bEnableParent = FALSE;
    // As for dialogs, an owner that was already disabled is left for whoever disabled it.
    if (hWndParent != NULL && ::IsWindowEnabled(hWndParent)) {
        ::EnableWindow(hWndParent, FALSE);
        bEnableParent = TRUE;
    }

    INT_PTR nResult = -1;
    try {
        if (CreateSheetWindow(hWndParent, (DWORD)-1, 0)) {
            // False when the sheet was ended during initialisation; the loop is then skipped and
            // the stored result is used.
            if (ContinueModal())
                RunModalLoop(GetStyle() & DS_NOIDLEMSG ? MLF_SHOWONIDLE | MLF_NOIDLEMSG : MLF_SHOWONIDLE);
            nResult = (INT_PTR)(int)m_nModalResult;
            // Buttons pressed through PSM_PRESSBUTTON never pass through WM_COMMAND: the control's own
            // result then tells OK (positive) from Cancel (0).
            if (nResult == -1 && m_hWnd != NULL) {
                LRESULT controlResult = ::SendMessage(m_hWnd, PSM_GETRESULT, 0, 0);
                // A wizard's positive result is reported as ID_WIZFINISH and a tabbed sheet's as
                // IDOK.
                nResult = controlResult > 0 ? (IsWizard() ? ID_WIZFINISH : IDOK) : IDCANCEL;
            }
            // Hidden before AfxEndModalRun enables the owner, so that activation returns to the
            // owner and not to some other program.
            if (m_hWnd != NULL)
                SetWindowPos(NULL, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        }
    } catch (CException* e) {
        // Creation and loop failures end as -1, and the clean-up below still runs, so the owner
        // does not stay disabled.
        e->Delete();
        nResult = -1;
    }
    AfxEndModalRun(this, hWndParent, bEnableParent);
    return nResult;
}

// The control has no current page once OK, Cancel or Finish closed it.
BOOL CPropertySheet::ContinueModal()
{
    // The base class notices EndDialog; the test below notices that the control closed by itself.
    // Either one ends the loop.
    if (!CWnd::ContinueModal())
        return FALSE;
    return m_hWnd != NULL && ::SendMessage(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0) != 0;
}

// The push button that was clicked last is the result a modal sheet answers (IDOK, IDCANCEL, ID_WIZFINISH).
BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    HWND hWndCtrl = (HWND)lParam;
    // A control handle in lParam tells a button click from a menu or accelerator command. The
    // dialog code filters out controls that are not buttons, and the style test then drops check
    // boxes and radio buttons, whose IDs must not become the result.
    if (hWndCtrl != NULL && HIWORD(wParam) == BN_CLICKED &&
        (::SendMessage(hWndCtrl, WM_GETDLGCODE, 0, 0) & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        LONG_PTR style = ::GetWindowLongPtr(hWndCtrl, GWL_STYLE) & BS_TYPEMASK;
        if (style == BS_PUSHBUTTON || style == BS_DEFPUSHBUTTON || style == BS_USERBUTTON || style == BS_OWNERDRAW)
            m_nModalResult = LOWORD(wParam);
    }
    // Not claimed as handled, so the control still receives the click and does the actual work of
    // OK, Cancel or Finish.
    return FALSE;
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}

BOOL CPropertySheet::OnInitDialog()
{
    // The control builds its tab strip and first page while handling the message.
    BOOL bResult = (BOOL)Default();
    // Wizards keep their buttons even when modeless, because Back, Next and Finish are the only
    // way through the pages.
    if (m_bModeless && !IsWizard())
        RemoveStandardButtons();
    // Without stacking, the tabs stay in one row and scroll when they do not fit. The tab control
    // exists only after Default has run.
    if (!m_bStacked) {
        HWND hTab = (HWND)::SendMessage(m_hWnd, PSM_GETTABCONTROL, 0, 0);
        if (hTab != NULL)
            CWnd::ModifyStyle(hTab, TCS_MULTILINE, TCS_SINGLELINE, 0);
    }
    return bResult;
}

void CPropertySheet::RemoveStandardButtons()
{
    // A modeless sheet applies its pages as they change: OK, Cancel, Apply and Help go, and so does the
    // strip they took at the bottom (the window ends where the OK button began).
    HWND hWndOK = ::GetDlgItem(m_hWnd, IDOK);
    CRect rectButton;
    BOOL bHaveButton = hWndOK != NULL && ::GetWindowRect(hWndOK, &rectButton);
    static const int kStandardButtons[] = { IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP };
    for (int nID : kStandardButtons) {
        // Not every sheet has all four buttons, so missing ones are skipped.
        if (HWND hWndButton = ::GetDlgItem(m_hWnd, nID)) {
            ::ShowWindow(hWndButton, SW_HIDE);
            ::EnableWindow(hWndButton, FALSE);
        }
    }
    if (!bHaveButton)
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // For a window from 100 to 500 with the OK button at 460, the new height is 460 - 100 = 360. A
    // button outside the window's own range leaves the size as it is.
    if (rectButton.top > rectWindow.top && rectButton.top < rectWindow.bottom)
        SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectButton.top - rectWindow.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    bool isInput = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
                   (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
    if (!isInput || m_hWnd == NULL)
        return FALSE;
    // The control does its own dialog handling here instead of IsDialogMessage, because it must
    // also serve Ctrl+Tab and the keys of the current page.
    return (BOOL)::SendMessage(m_hWnd, PSM_ISDIALOGMESSAGE, 0, (LPARAM)pMsg);
}

void CPropertySheet::EndDialog(int nEndID)
{
    // The result is stored first, so the Cancel press below cannot replace it. That press is
    // posted, not sent, so the control closes its pages only after the calling handler has
    // returned. A modeless sheet has no loop to wait for and is destroyed at once.
    EndModalLoop(nEndID);
    if (m_bModeless && m_hWnd != NULL)
        DestroyWindow();
    else if (m_hWnd != NULL)
        ::PostMessage(m_hWnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    ASSERT(pPage != NULL);
    m_pages.Add(pPage);
    // Before creation the list entry is enough, as BuildPropPageArray reads it later. A sheet that
    // is already open needs a page handle as well.
    if (m_hWnd != NULL) {
        PROPSHEETPAGE psp = pPage->m_psp;
        psp.dwSize = kPageSize;
        HPROPSHEETPAGE hPage = ::CreatePropertySheetPage(&psp);
        // Once PSM_ADDPAGE succeeds the handle belongs to the control. On failure it is still ours
        // to destroy, and the entry just added is taken out again so that the list matches the
        // control's tabs.
        if (hPage == NULL || !::SendMessage(m_hWnd, PSM_ADDPAGE, 0, (LPARAM)hPage)) {
            if (hPage != NULL)
                ::DestroyPropertySheetPage(hPage);
            m_pages.RemoveAt(m_pages.GetSize() - 1);
        }
    }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    int nPage = GetPageIndex(pPage);
    // A page that is not in this sheet gives -1 and is ignored.
    if (nPage >= 0)
        RemovePage(nPage);
}

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    // The control is told while the list still has the same numbering. Later pages then move down
    // by one; the page object itself is not deleted.
    if (m_hWnd != NULL)
        ::SendMessage(m_hWnd, PSM_REMOVEPAGE, nPage, 0);
    m_pages.RemoveAt(nPage);
}

int CPropertySheet::GetPageCount() const
{
    return (int)m_pages.GetSize();
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    // Out-of-range indexes, the -1 of a failed search included, answer NULL.
    if (nPage < 0 || nPage >= GetPageCount())
        return NULL;
    return static_cast<CPropertyPage*>(m_pages[nPage]);
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage)
{
    for (int i = 0; i < GetPageCount(); i++) {
        if (GetPage(i) == pPage)
            return i;
    }
    return -1;
}

int CPropertySheet::GetActiveIndex() const
{
    if (m_hWnd == NULL)
        return (int)m_psh.nStartPage;
    // Pages are matched by window and not by index. The control has no current page once it is
    // closed, and the start page is then the answer.
    HWND hPage = (HWND)::SendMessage(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0);
    for (int i = 0; i < GetPageCount(); i++) {
        // Pages not visited yet have no window, so without the NULL test the first of them would
        // match when there is no current page.
        if (GetPage(i)->m_hWnd == hPage && hPage != NULL)
            return i;
    }
    return (int)m_psh.nStartPage;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    // NULL for a sheet without pages, since no index is then valid.
    return GetPage(GetActiveIndex());
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    if (m_hWnd == NULL) {
        // Only remembered until creation, when the control opens with this page.
        m_psh.nStartPage = (UINT)nPage;
        return TRUE;
    }
    // The control may refuse the change, for instance when the current page's OnKillActive answers
    // FALSE.
    return (BOOL)::SendMessage(m_hWnd, PSM_SETCURSEL, nPage, 0);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    return SetActivePage(GetPageIndex(pPage));
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT nStyle)
{
    // Kept in both cases, because the next creation takes its caption from this string. On an open
    // sheet the new title is sent to the control directly.
    m_strCaption = lpszText;
    if (m_hWnd != NULL) {
        ::SendMessage(m_hWnd, PSM_SETTITLE, nStyle, (LPARAM)lpszText);
    } else {
        // PSH_PROPTITLE is the only style bit taken over, and it is cleared when nStyle lacks it;
        // the other header flags stay.
        m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (nStyle & PSH_PROPTITLE);
        m_psh.pszCaption = m_strCaption;
    }
}

CTabCtrl* CPropertySheet::GetTabControl() const
{
    HWND hTab = m_hWnd != NULL ? (HWND)::SendMessage(m_hWnd, PSM_GETTABCONTROL, 0, 0) : NULL;
    // FromHandle may answer a temporary wrapper that the library deletes at idle time, so the
    // pointer is for immediate use and should not be stored.
    return hTab != NULL ? (CTabCtrl*)CWnd::FromHandle(hTab) : NULL;
}
