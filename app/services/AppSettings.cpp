/*
 * Reads and writes integer settings, both functions picking the store by the same test so that one
 * finds what the other wrote; without an application object a read gives the default and a write
 * fails.
 */
#include "AppSettings.h"

#include <afxwinappex.h>

namespace {
const TCHAR kWorkspaceSection[] = _T("Workspace");
}

int ReadWorkspaceInt(LPCTSTR lpszEntry, int nDefault)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL)
        return nDefault;
    if (CWinAppEx* pAppEx = DYNAMIC_DOWNCAST(CWinAppEx, pApp))
        return pAppEx->GetInt(lpszEntry, nDefault);
    // GetProfileInt returns a UINT; the cast brings negative values back, so 0xFFFFFFFF reads as
    // -1.
    return (int)pApp->GetProfileInt(kWorkspaceSection, lpszEntry, nDefault);
}

BOOL WriteWorkspaceInt(LPCTSTR lpszEntry, int nValue)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL)
        return FALSE;
    if (CWinAppEx* pAppEx = DYNAMIC_DOWNCAST(CWinAppEx, pApp))
        return pAppEx->WriteInt(lpszEntry, nValue);
    return pApp->WriteProfileInt(kWorkspaceSection, lpszEntry, nValue);
}
