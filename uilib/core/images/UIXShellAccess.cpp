// The shell's folder browser.
#include "UIXShellAccess.h"

// Shows the shell's folder dialog and returns the chosen path, freeing the dialog's item list
// through the shell allocator the object holds. BrowseForFolder passes the object itself in
// lParam, so the static callback can reach m_lpszInitialFolder. That member is set just before the
// dialog opens and cleared once it has closed.
CUIXShellAccess* CUIXShellAccess::instance = NULL;

CUIXShellAccess::CUIXShellAccess(IMalloc* pMalloc) : m_pMalloc(pMalloc), m_lpszInitialFolder(NULL)
{
    // SHGetMalloc hands over a reference and a passed allocator gets its own AddRef, so the
    // destructor's single Release balances either path.
    if (m_pMalloc == NULL)
        ::SHGetMalloc(&m_pMalloc);
    else
        m_pMalloc->AddRef();
}

CUIXShellAccess::~CUIXShellAccess()
{
    if (m_pMalloc != NULL)
        m_pMalloc->Release();
}

void CUIXShellAccess::FreeItemList(LPITEMIDLIST pItemList)
{
    if (pItemList != NULL && m_pMalloc != NULL)
        m_pMalloc->Free(pItemList);
}

int CALLBACK CUIXShellAccess::BrowseCallback(HWND hWnd, UINT message, LPARAM, LPARAM lpData)
{
    CUIXShellAccess* pAccess = (CUIXShellAccess*)lpData;
    if (message == BFFM_INITIALIZED && pAccess != NULL && pAccess->m_lpszInitialFolder != NULL)
        ::SendMessage(hWnd, BFFM_SETSELECTIONW, TRUE, (LPARAM)pAccess->m_lpszInitialFolder);
    return 0;
}

BOOL CUIXShellAccess::BrowseForFolder(CString& strResult, CWnd* pParent, LPCTSTR lpszInitialFolder,
                                      LPCTSTR lpszTitle, UINT nFlags, int* pImageIndex)
{
    TCHAR szDisplayName[MAX_PATH] = {};
    BROWSEINFO info = {};
    info.hwndOwner = pParent != NULL ? pParent->GetSafeHwnd() : NULL;
    info.pszDisplayName = szDisplayName;
    info.lpszTitle = lpszTitle != NULL ? lpszTitle : _T("");
    info.ulFlags = nFlags;
    info.lpfn = BrowseCallback;
    info.lParam = (LPARAM)this;
    info.iImage = -1;
    m_lpszInitialFolder = lpszInitialFolder;
    BOOL bResult = FALSE;
    LPITEMIDLIST pItemList = ::SHBrowseForFolder(&info);
    if (pItemList != NULL) {
        TCHAR szPath[MAX_PATH] = {};
        // An item without a file-system path fails here: strResult and pImageIndex stay untouched,
        // but the list is still freed below.
        if (::SHGetPathFromIDList(pItemList, szPath)) {
            strResult = szPath;
            if (pImageIndex != NULL)
                *pImageIndex = info.iImage;
            bResult = TRUE;
        }
        FreeItemList(pItemList);
    }
    m_lpszInitialFolder = NULL;
    return bResult;
}
