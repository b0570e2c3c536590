// The workspace.
#include "UIXWorkspace.h"

#include "UIXFrameWnd.h"
#include "UIXMDIFrameWnd.h"

// Holds application-wide state: the data version, the pinned paths and the global instance, which
// the first workspace constructed becomes. Both version parts start at -1, meaning unset. The load
// and store methods here only answer FALSE, and the free functions pass a frame's load request on
// to the instance.
CUIXWorkspace::CUIXWorkspace() : DataVersionMajor(-1), DataVersionMinor(-1), KeepResourceButtons(FALSE),
      mouseWheelInInactiveWindow(FALSE), TaskbarInteraction(TRUE)
{
    if (instance == NULL)
        instance = this;
}

CUIXWorkspace::~CUIXWorkspace()
{
    if (instance == this)
        instance = NULL;
}

void CUIXWorkspace::CleanUp()
{
    if (instance != NULL && instanceOwned) {
        CUIXWorkspace* pWorkspace = instance;
        // The pointer is cleared before the delete, so that nothing reached from the destructor
        // finds a half-destroyed workspace through it.
        instance = NULL;
        instanceOwned = FALSE;
        delete pWorkspace;
    }
}

int CUIXWorkspace::GetDataVersion() const
{
    if (DataVersionMajor == -1 || DataVersionMinor == -1)
        return -1;
    // A minor of 10 or more is split into tens and units: 6 and 41 give 0x60000 + 4 * 256 + 1 * 16
    // = 0x60410. Minors 4 and 40 give the same version, 0x60400 for major 6.
    if (DataVersionMinor >= 10)
        return (DataVersionMajor << 16) + (DataVersionMinor / 10) * 256 + (DataVersionMinor % 10) * 16;
    return (DataVersionMajor << 16) + DataVersionMinor * 256;
}

BOOL CUIXWorkspace::IsPinned(BOOL bFiles, LPCTSTR lpszPath) const
{
    const CStringArray& paths = GetPinnedPaths(bFiles);
    for (INT_PTR i = 0; i < paths.GetSize(); i++) {
        if (paths[i].CompareNoCase(lpszPath) == 0)
            return TRUE;
    }
    return FALSE;
}

void CUIXWorkspace::PinPath(BOOL bFiles, LPCTSTR lpszPath, BOOL bPin)
{
    if (lpszPath == NULL || *lpszPath == 0)
        return;
    CStringArray& paths = bFiles ? PinnedFiles : PinnedFolders;
    if (bPin) {
        // The check ignores case, so a path that differs only in its capitals is not added again.
        if (!IsPinned(bFiles, lpszPath))
            paths.Add(lpszPath);
        return;
    }
    for (INT_PTR i = 0; i < paths.GetSize(); i++) {
        if (paths[i].CompareNoCase(lpszPath) == 0) {
            paths.RemoveAt(i);
            return;
        }
    }
}

BOOL CUIXWorkspace::LoadWindowPlacement(CRect& /*rectNormal*/, int& /*nFlags*/, int& /*nShowCmd*/)
{
    return FALSE;
}

BOOL CUIXWorkspace::StoreWindowPlacement(const CRect& /*rectNormal*/, int /*nFlags*/, int /*nShowCmd*/)
{
    return FALSE;
}

BOOL CUIXWorkspace::LoadFrameState(LPCTSTR /*lpszSection*/, CUIXFrameImpl* /*pFrameImpl*/)
{
    return FALSE;
}

void CUIXWorkspace::OnClosingMainFrame(CUIXFrameImpl* /*pFrameImpl*/)
{
}

BOOL UIXLoadFrameStateThroughWorkspace(CUIXMDIFrameWnd* pFrame, LPCTSTR lpszSection)
{
    return CUIXWorkspace::GetInstance()->LoadFrameState(lpszSection, &pFrame->GetFrameImpl());
}

BOOL UIXLoadFrameStateThroughWorkspace(CUIXFrameWnd* pFrame, LPCTSTR lpszSection)
{
    return CUIXWorkspace::GetInstance()->LoadFrameState(lpszSection, &pFrame->GetFrameImpl());
}

void CUIXWorkspace::OnContextHelp(CWnd* pWnd, const DWORD* pHelpIds)
{
    CWinApp* pApp = AfxGetApp();
    // WinHelp reads the array as pairs of control id and help id for HELP_CONTEXTMENU.
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL && pApp != NULL && pApp->m_pszHelpFilePath != NULL)
        ::WinHelp(pWnd->GetSafeHwnd(), pApp->m_pszHelpFilePath, HELP_CONTEXTMENU, (DWORD_PTR)pHelpIds);
}
