// The shell's folder browser, as the edit control's folder-browse action uses it.
//   CUIXShellAccess
#pragma once
#include <afxwin.h>
#include <shlobj.h>

class CUIXShellAccess
{
public:
    // The shell's allocator frees the item lists the browser returns.
    explicit CUIXShellAccess(IMalloc* pMalloc = NULL);
    virtual ~CUIXShellAccess();
    CUIXShellAccess(const CUIXShellAccess&) = delete;
    CUIXShellAccess& operator=(const CUIXShellAccess&) = delete;

    // Shows the folder browser starting at the initial folder; TRUE and the chosen path (and its image index)
    // when a folder with a file-system path was chosen, FALSE with the result unchanged otherwise.
    BOOL BrowseForFolder(CString& strResult, CWnd* pParent, LPCTSTR lpszInitialFolder, LPCTSTR lpszTitle = NULL,
                         UINT nFlags = BIF_RETURNONLYFSDIRS, int* pImageIndex = NULL);
    static int CALLBACK BrowseCallback(HWND hWnd, UINT message, LPARAM lParam, LPARAM lpData);
    void FreeItemList(LPITEMIDLIST pItemList);

    // The process-wide object that the edit control's folder browsing uses; an application that wants that
    // browsing creates it and sets this pointer (NULL: the edit does not browse for folders).
    static CUIXShellAccess* instance;

protected:
    IMalloc* m_pMalloc;
    LPCTSTR m_lpszInitialFolder;
};
