#include "AppServices.h"

#include "ADOTargetConnection.h"

#include "ProductInfo.h"
#include "UIXShellAccess.h"
#include "resource.h"

#include <afxdlgs.h>
#include <shellapi.h>

namespace {

CAppServices theRealServices;
CAppServices* theServices = &theRealServices;

// How long the program a link is handed to may take to say whether it passed the link on.
const DWORD kHandOverWait = 5000;

bool IsRunningUnderWine()
{
    HMODULE hNtDll = ::GetModuleHandle(_T("ntdll.dll"));
    return hNtDll != NULL && ::GetProcAddress(hNtDll, "wine_get_version") != NULL;
}

// Balances OleInitialize only when this call was the one that initialised OLE on the thread.
class COleForBrowser
{
public:
    COleForBrowser() : m_bInitialised(::OleInitialize(NULL) == S_OK) {}
    ~COleForBrowser()
    {
        if (m_bInitialised)
            ::OleUninitialize();
    }
    COleForBrowser(const COleForBrowser&) = delete;
    COleForBrowser& operator=(const COleForBrowser&) = delete;

private:
    BOOL m_bInitialised;
};

} // namespace

int CAppServices::ShowMessage(LPCTSTR lpszText, UINT nType)
{
    // The window the user sees owns the box; its top-level window is disabled meanwhile, as a modal box expects.
    HWND hWndTop = NULL;
    HWND hWndOwner = CWnd::GetSafeOwner(NULL, &hWndTop)->GetSafeHwnd();
    if (hWndOwner == NULL)
        hWndOwner = ::GetActiveWindow();
    int nResult = ::MessageBox(hWndOwner, lpszText, kProductName, nType);
    if (hWndTop != NULL)
        ::EnableWindow(hWndTop, TRUE);
    return nResult;
}

BOOL CAppServices::ChooseFileToOpen(CWnd* pOwner, LPCTSTR lpszTitle, LPCTSTR lpszDefExt, LPCTSTR lpszFilter,
                                    DWORD dwFlags, CString& strPath)
{
    CFileDialog dialog(TRUE, lpszDefExt, NULL, dwFlags, lpszFilter, pOwner, 0, TRUE);
    dialog.m_ofn.lpstrTitle = lpszTitle;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    strPath = dialog.GetPathName();
    return TRUE;
}

BOOL CAppServices::ChooseFolder(CWnd* pOwner, LPCTSTR lpszTitle, UINT nFlags, CString& strPath)
{
    COleForBrowser ole;
    CUIXShellAccess shell;
    return shell.BrowseForFolder(strPath, pOwner, NULL, lpszTitle, nFlags);
}

BOOL CAppServices::OpenLink(LPCTSTR lpszAddress, int nShowCmd)
{
    SHELLEXECUTEINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = _T("open");
    info.lpFile = lpszAddress;
    info.nShow = nShowCmd;
    if (!::ShellExecuteEx(&info))
        return FALSE;
    BOOL bOpened = TRUE;
    if (info.hProcess != NULL) {
        // Under Wine the shell hands a web or mail address to a program that passes it on to the system's browser or
        // mail program and ends at once: failing when there is none. Elsewhere the program started may be the
        // browser itself, which stays.
        if (IsRunningUnderWine() && ::WaitForSingleObject(info.hProcess, kHandOverWait) == WAIT_OBJECT_0) {
            DWORD nExitCode = 0;
            bOpened = ::GetExitCodeProcess(info.hProcess, &nExitCode) && nExitCode == 0;
        }
        ::CloseHandle(info.hProcess);
    }
    return bOpened;
}

UINT CAppServices::DriveTypeOf(LPCTSTR lpszRoot)
{
    return ::GetDriveType(lpszRoot);
}

ITargetConnection* CAppServices::NewTargetConnection()
{
    return new CADOTargetConnection;
}

CAppServices& AppServices()
{
    return *theServices;
}

CAppServices* SetAppServices(CAppServices* pServices)
{
    CAppServices* pPrevious = theServices;
    theServices = pServices != NULL ? pServices : &theRealServices;
    return pPrevious;
}

int AppMessageBox(UINT nIDText, UINT nType)
{
    CString strText;
    VERIFY(strText.LoadString(nIDText));
    return AppServices().ShowMessage(strText, nType);
}

int AppMessageBox(LPCTSTR lpszText, UINT nType)
{
    return AppServices().ShowMessage(lpszText, nType);
}

BOOL OpenLinkOrSay(LPCTSTR lpszAddress, int nShowCmd)
{
    if (AppServices().OpenLink(lpszAddress, nShowCmd))
        return TRUE;
    CString strFormat, strText;
    VERIFY(strFormat.LoadString(IDS_MSG_LINK_NOT_OPENED));
    strText.Format(strFormat, lpszAddress);
    AppMessageBox(strText, MB_OK | MB_ICONINFORMATION);
    return FALSE;
}

BOOL IsOnCdRomDrive(const CString& strPath)
{
    if (strPath.IsEmpty())
        return FALSE;
    CString strRoot;
    strRoot.Format(_T("%c:\\"), (TCHAR)_totupper(strPath[0]));
    return AppServices().DriveTypeOf(strRoot) == DRIVE_CDROM;
}

FolderChoice ChooseFolderOffCdRom(CWnd* pOwner, UINT nIDTitle, UINT nFlags, UINT nIDRefusal, CString& strFolder)
{
    CString strTitle;
    VERIFY(strTitle.LoadString(nIDTitle));
    CString strChosen;
    if (!AppServices().ChooseFolder(pOwner, strTitle, nFlags, strChosen))
        return folderCancelled;
    if (IsOnCdRomDrive(strChosen)) {
        AppMessageBox(nIDRefusal);
        strFolder.Empty();
        return folderRefused;
    }
    strFolder = strChosen;
    return folderChosen;
}

void WipeSecret(CString& strSecret)
{
    // A buffer shared with another string is copied by GetBuffer first: that string keeps its own characters and
    // wipes them itself.
    int nLength = strSecret.GetLength();
    if (nLength > 0) {
        ::SecureZeroMemory(strSecret.GetBuffer(), nLength * sizeof(TCHAR));
        strSecret.ReleaseBuffer(0);
    }
    strSecret.Empty();
}
