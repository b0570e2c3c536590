// The menu hash.
#include "UIXMenuHash.h"

#include "UIXToolBar.h"

namespace {

// The archive buffer of the files.
const UINT kArchiveBuffer = 4096;

} // namespace

HANDLE CUIXMenuHash::CreateTempFile()
{
    TCHAR szPath[MAX_PATH + 1] = {};
    if (::GetTempPath(MAX_PATH, szPath) == 0)
        return INVALID_HANDLE_VALUE;
    TCHAR szFile[MAX_PATH + 1] = {};
    if (::GetTempFileName(szPath, _T("VUZ"), 0, szFile) == 0)
        return INVALID_HANDLE_VALUE;
    // GetTempFileName has already made an empty file to reserve the name; CREATE_ALWAYS opens it
    // again. With no sharing and delete-on-close, the file lives exactly as long as this handle.
    return ::CreateFile(szFile, GENERIC_READ | GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                        FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, NULL);
}

BOOL CUIXMenuHash::SaveMenuBar(HMENU hMenu, CUIXToolBar* pBar)
{
    if (pBar->GetCount() == 0)
        return FALSE;
    HANDLE hOld = NULL;
    if (MenuFiles.Lookup(hMenu, hOld)) {
        // Closing deletes the file; the entry goes with it, so no closed handle is ever used again.
        ::CloseHandle(hOld);
        MenuFiles.RemoveKey(hMenu);
    }
    HANDLE hFile = CreateTempFile();
    if (hFile == INVALID_HANDLE_VALUE)
        return FALSE;
    BOOL bSaved = TRUE;
    try {
        // A CFile made from an existing handle does not close it when it goes out of scope, so the
        // file stays open for later loads.
        CFile file(hFile);
        CArchive ar(&file, CArchive::store, kArchiveBuffer);
        InProgress = TRUE;
        pBar->Serialize(ar);
        // The flush pushes the buffered rest out here, so a failed write throws inside the try and
        // clears bSaved.
        ar.Flush();
    } catch (CException* e) {
        e->Delete();
        bSaved = FALSE;
    }
    InProgress = FALSE;
    if (!bSaved) {
        ::CloseHandle(hFile);
        return FALSE;
    }
    MenuFiles.SetAt(hMenu, hFile);
    return TRUE;
}

BOOL CUIXMenuHash::LoadMenuBar(HMENU hMenu, CUIXToolBar* pBar)
{
    HANDLE hFile = NULL;
    // The file pointer stands where the last save or load left it, so it goes back to the start;
    // this allows one set to be loaded again and again.
    if (!MenuFiles.Lookup(hMenu, hFile) || ::SetFilePointer(hFile, 0, NULL, FILE_BEGIN) == INVALID_SET_FILE_POINTER)
        return FALSE;
    BOOL bLoaded = TRUE;
    try {
        CFile file(hFile);
        CArchive ar(&file, CArchive::load, kArchiveBuffer);
        InProgress = TRUE;
        pBar->Serialize(ar);
    } catch (CException* e) {
        e->Delete();
        bLoaded = FALSE;
    }
    InProgress = FALSE;
    return bLoaded;
}

BOOL CUIXMenuHash::RemoveMenu(HMENU hMenu)
{
    HANDLE hFile = NULL;
    if (!MenuFiles.Lookup(hMenu, hFile))
        return FALSE;
    ::CloseHandle(hFile);
    MenuFiles.RemoveKey(hMenu);
    return TRUE;
}
