// The system's colour, find/replace and print dialogs: CColorDialog, CFindReplaceDialog, CPrintDialog.
#include <afxdlgs.h>

// Wraps the system's common dialogs by filling the structure each one takes and reading the
// results back from it. The colour and print dialogs are modal: DoModal sets the owner, runs the
// system call and maps its result to IDOK or IDCANCEL. Find/replace is modeless, so its object
// must live on the heap; it carries its own address in the structure, from which GetNotifier
// recovers it, and deletes itself when its window is gone.
IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CFindReplaceDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

/////////////////////////////////////////////////////////////////////////////
// CColorDialog

COLORREF* PASCAL CColorDialog::GetSavedCustomColors()
{
    static COLORREF s_colors[16] = { RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
                                     RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
                                     RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
                                     RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255) };
    return s_colors;
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    ::ZeroMemory(&m_cc, sizeof(m_cc));
    m_cc.lStructSize = sizeof(m_cc);
    m_cc.lpCustColors = GetSavedCustomColors();
    m_cc.Flags = dwFlags;
    m_cc.rgbResult = clrInit;
    // Black is 0 and is what the dialog starts with when CC_RGBINIT is absent, so it needs no
    // flag.
    if (clrInit != 0)
        m_cc.Flags |= CC_RGBINIT;
}

// The result colour stays the initial one when the dialog is cancelled.
INT_PTR CColorDialog::DoModal()
{
    m_cc.hwndOwner = CWnd::GetSafeOwner(m_pParentWnd, NULL)->GetSafeHwnd();
    // ChooseColor returns zero both for a cancel and for a failure, so either comes back as
    // IDCANCEL.
    return ::ChooseColor(&m_cc) ? IDOK : IDCANCEL;
}

/////////////////////////////////////////////////////////////////////////////
// CFindReplaceDialog

CFindReplaceDialog::CFindReplaceDialog() : CCommonDialog(NULL)
{
    ::ZeroMemory(&m_fr, sizeof(m_fr));
    m_szFindWhat[0] = 0;
    m_szReplaceWith[0] = 0;
    m_fr.lStructSize = sizeof(m_fr);
    // The system reads and writes these member buffers for as long as the dialog is open, so the
    // object must outlive the window.
    m_fr.lpstrFindWhat = m_szFindWhat;
    m_fr.wFindWhatLen = (WORD)_countof(m_szFindWhat);
    m_fr.lpstrReplaceWith = m_szReplaceWith;
    m_fr.wReplaceWithLen = (WORD)_countof(m_szReplaceWith);
    // GetNotifier reads this back to find the object from a notification.
    m_fr.lCustData = (LPARAM)this;
}

BOOL CFindReplaceDialog::Create(BOOL bFindDialogOnly, LPCTSTR lpszFindWhat, LPCTSTR lpszReplaceWith, DWORD dwFlags,
                                CWnd* pParentWnd)
{
    // Text longer than the buffer is cut, and lstrcpyn still terminates it.
    if (lpszFindWhat != NULL)
        ::lstrcpyn(m_szFindWhat, lpszFindWhat, _countof(m_szFindWhat));
    if (lpszReplaceWith != NULL)
        ::lstrcpyn(m_szReplaceWith, lpszReplaceWith, _countof(m_szReplaceWith));
    m_fr.Flags |= dwFlags;
    if (pParentWnd == NULL)
        pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    // The system needs an owner to send its notifications to.
    m_fr.hwndOwner = pParentWnd->GetSafeHwnd();
    // No window exists at this point, so PostNcDestroy will not run and the object remains the
    // caller's to delete.
    if (m_fr.hwndOwner == NULL)
        return FALSE;

    // The hook attaches this object to the window as the system creates it. It must be removed
    // right after the call, whether that worked or not, or the next window made on the thread
    // would be taken for this one.
    AfxHookWindowCreate(this);
    HWND hWnd = bFindDialogOnly ? ::FindText(&m_fr) : ::ReplaceText(&m_fr);
    AfxUnhookWindowCreate();
    return hWnd != NULL;
}

// lParam is that of the registered find/replace message, which points to the dialog's FINDREPLACE
// structure.
CFindReplaceDialog* PASCAL CFindReplaceDialog::GetNotifier(LPARAM lParam)
{
    LPFINDREPLACE lpfr = (LPFINDREPLACE)lParam;
    return lpfr != NULL ? (CFindReplaceDialog*)lpfr->lCustData : NULL;
}

// The last call a window object gets, so nothing may touch the object after it.
void CFindReplaceDialog::PostNcDestroy()
{
    delete this;
}

/////////////////////////////////////////////////////////////////////////////
// CPrintDialog

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    ::ZeroMemory(&m_pd, sizeof(m_pd));
    m_pd.lStructSize = sizeof(m_pd);
    // A setup dialog only chooses a printer; the print dialog also asks for a device context,
    // which arrives in m_pd.hDC.
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    m_pd.nFromPage = m_pd.nToPage = 1;
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
    m_pd.nCopies = 1;
}

// The printer DC made for the caller is the dialog's own; the device-mode and names blocks belong to whoever
// keeps the printer selection (the application).
CPrintDialog::~CPrintDialog()
{
    if (m_pd.hDC != NULL)
        ::DeleteDC(m_pd.hDC);
}

INT_PTR CPrintDialog::DoModal()
{
    m_pd.hwndOwner = CWnd::GetSafeOwner(m_pParentWnd, NULL)->GetSafeHwnd();
    return ::PrintDlg(&m_pd) ? IDOK : IDCANCEL;
}

// Fills in the default printer without showing a dialog. PrintDlg requires hDevMode and hDevNames
// to be NULL for this.
BOOL CPrintDialog::GetDefaults()
{
    m_pd.hwndOwner = NULL;
    m_pd.Flags |= PD_RETURNDEFAULT;
    BOOL ok = ::PrintDlg(&m_pd);
    // Removed again, or a later DoModal would return the defaults without showing anything.
    m_pd.Flags &= ~PD_RETURNDEFAULT;
    return ok;
}

// The returned DC stays the dialog's: the destructor or the next successful call deletes it, so
// the caller must not. NULL means that no printer is selected or that the DC could not be made.
HDC CPrintDialog::CreatePrinterDC()
{
    if (m_pd.hDevNames == NULL)
        return NULL;
    LPDEVNAMES lpDevNames = (LPDEVNAMES)::GlobalLock(m_pd.hDevNames);
    if (lpDevNames == NULL)
        return NULL;
    LPDEVMODE lpDevMode = m_pd.hDevMode != NULL ? (LPDEVMODE)::GlobalLock(m_pd.hDevMode) : NULL;
    // The offsets in DEVNAMES count characters, so the pointer is cast before adding: 20 is 40
    // bytes on in a Unicode build. A NULL lpDevMode means the driver's default settings.
    HDC hDC = ::CreateDC((LPCTSTR)lpDevNames + lpDevNames->wDriverOffset,
                         (LPCTSTR)lpDevNames + lpDevNames->wDeviceOffset, NULL, lpDevMode);
    if (lpDevMode != NULL)
        ::GlobalUnlock(m_pd.hDevMode);
    ::GlobalUnlock(m_pd.hDevNames);
    if (hDC != NULL) {
        if (m_pd.hDC != NULL)
            ::DeleteDC(m_pd.hDC);
        m_pd.hDC = hDC;
    }
    return hDC;
}

int CPrintDialog::GetCopies() const
{
    // With this flag the number of copies is kept in the device mode, not in nCopies; without a
    // device mode it is 1.
    if (m_pd.Flags & PD_USEDEVMODECOPIES) {
        LPDEVMODE lpDevMode = GetDevMode();
        return lpDevMode != NULL ? lpDevMode->dmCopies : 1;
    }
    return m_pd.nCopies;
}

// The block stays locked, as callers keep the pointer for as long as the dialog object lives.
LPDEVMODE CPrintDialog::GetDevMode() const
{
    return m_pd.hDevMode != NULL ? (LPDEVMODE)::GlobalLock(m_pd.hDevMode) : NULL;
}

namespace {

// The member pointer selects which of the names to read. The text is copied into a CString before
// the unlock, after which the block may move; with no printer selected the result is empty.
CString DevNamesString(HGLOBAL hDevNames, WORD DEVNAMES::*offset)
{
    if (hDevNames == NULL)
        return CString();
    LPDEVNAMES lpDevNames = (LPDEVNAMES)::GlobalLock(hDevNames);
    if (lpDevNames == NULL)
        return CString();
    CString text = (LPCTSTR)lpDevNames + lpDevNames->*offset;
    ::GlobalUnlock(hDevNames);
    return text;
}

} // namespace

CString CPrintDialog::GetDriverName() const { return DevNamesString(m_pd.hDevNames, &DEVNAMES::wDriverOffset); }
CString CPrintDialog::GetDeviceName() const { return DevNamesString(m_pd.hDevNames, &DEVNAMES::wDeviceOffset); }
CString CPrintDialog::GetPortName() const { return DevNamesString(m_pd.hDevNames, &DEVNAMES::wOutputOffset); }
