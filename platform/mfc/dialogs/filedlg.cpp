// CCommonDialog and CFileDialog: the shell's item dialog (IFileOpenDialog / IFileSaveDialog) where it exists,
// GetOpenFileName / GetSaveFileName otherwise.
#include <afxdlgs.h>

#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <vector>

// Wraps the system's common dialogs in dialog classes. A file dialog keeps its whole state, input
// and result alike, in the OPENFILENAME structure m_ofn, whichever system dialog is shown. DoModal
// tries the COM item dialog first when asked to, translating m_ofn into its settings and writing
// the chosen paths back in OPENFILENAME form, and uses the classic functions when the COM object
// cannot be created. The path getters and the position iteration then read m_ofn alone, so they
// work the same for both. Several pointers in m_ofn lead into members of the object itself, so
// they are valid only as long as those members stay unchanged.
IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

/////////////////////////////////////////////////////////////////////////////
// CCommonDialog

CCommonDialog::CCommonDialog(CWnd* pParentWnd) : CDialog()
{
    m_pParentWnd = pParentWnd;
}

BOOL CCommonDialog::OnInitDialog()
{
    // The system's own procedure initialises its controls. CDialog::OnInitDialog is bypassed, so
    // neither template initialisation data nor UpdateData(FALSE) runs here.
    return (BOOL)Default();
}

// The system dialog's own buttons do their work in its dialog procedure (the find dialog's "Find Next" is IDOK).
void CCommonDialog::OnOK()
{
    // Validation comes first: if it fails, the system dialog never sees the button press and stays
    // open.
    if (!UpdateData(TRUE))
        return;
    Default();
}

void CCommonDialog::OnCancel()
{
    Default();
}

/////////////////////////////////////////////////////////////////////////////
// CFileDialog

namespace {

// The position of a path's last separator, -1 when it has none.
int LastSeparator(const CString& path)
{
    // ReverseFind answers -1 for a missing character, so the maximum is the later of the two
    // separators: for "C:\a/b.txt" it is max(2, 4) = 4. Callers rely on -1 + 1 = 0 to take the
    // whole string as the name.
    return std::max(path.ReverseFind(_T('\\')), path.ReverseFind(_T('/')));
}

// The filter pairs of a zero-separated filter list ("Text\0*.txt\0\0").
struct FilterPair
{
    CString name;
    CString pattern;
};

// Walks the list string by string until an empty one. "Text", "*.txt", and the closing empty
// string give one pair. A NULL list gives none, and a last name without a pattern is dropped.
std::vector<FilterPair> SplitFilter(LPCTSTR lpstrFilter)
{
    std::vector<FilterPair> pairs;
    if (lpstrFilter == NULL)
        return pairs;
    for (LPCTSTR p = lpstrFilter; *p != 0;) {
        FilterPair pair;
        pair.name = p;
        // Steps over the string and its zero to the start of the next string.
        p += lstrlen(p) + 1;
        if (*p == 0)
            break;
        pair.pattern = p;
        p += lstrlen(p) + 1;
        pairs.push_back(pair);
    }
    return pairs;
}

// Releases a COM interface when it goes out of scope.
template <class T>
struct ComPtr
{
    T* p = nullptr;
    // Each object holds one reference. It must not be copied, since both copies would release the
    // same reference.
    ~ComPtr()
    {
        if (p != nullptr)
            p->Release();
    }
    // Gives creation functions the address of the raw pointer to fill. It does not release a
    // pointer already held, so each object is filled once only.
    T** operator&() { return &p; }
    T* operator->() const { return p; }
};

// The shell allocates the name and the caller frees it, so it is copied into the CString first. An
// item that has no file system path, or a null item, gives an empty string, which callers treat as
// "no result".
CString ShellItemPath(IShellItem* pItem)
{
    CString path;
    LPWSTR pszPath = NULL;
    if (pItem != NULL && SUCCEEDED(pItem->GetDisplayName(SIGDN_FILESYSPATH, &pszPath)) && pszPath != NULL) {
        path = pszPath;
        ::CoTaskMemFree(pszPath);
    }
    return path;
}

struct OptionMap
{
    DWORD ofn;
    FILEOPENDIALOGOPTIONS fos;
};

// Flags without a row here, OFN_HIDEREADONLY for one, have no effect on the item dialog.
const OptionMap kOptionMap[] = {
    { OFN_OVERWRITEPROMPT, FOS_OVERWRITEPROMPT },   { OFN_NOCHANGEDIR, FOS_NOCHANGEDIR },
    { OFN_NOVALIDATE, FOS_NOVALIDATE },             { OFN_ALLOWMULTISELECT, FOS_ALLOWMULTISELECT },
    { OFN_PATHMUSTEXIST, FOS_PATHMUSTEXIST },       { OFN_FILEMUSTEXIST, FOS_FILEMUSTEXIST },
    { OFN_CREATEPROMPT, FOS_CREATEPROMPT },         { OFN_SHAREAWARE, FOS_SHAREAWARE },
    { OFN_NOREADONLYRETURN, FOS_NOREADONLYRETURN }, { OFN_NOTESTFILECREATE, FOS_NOTESTFILECREATE },
    { OFN_NODEREFERENCELINKS, FOS_NODEREFERENCELINKS }, { OFN_DONTADDTORECENT, FOS_DONTADDTORECENT },
    { OFN_FORCESHOWHIDDEN, FOS_FORCESHOWHIDDEN },
};

} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD dwSize, BOOL bVistaStyle)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog), m_bVistaStyle(bVistaStyle)
{
    ::ZeroMemory(&m_ofn, sizeof(m_ofn));
    m_szFileName[0] = 0;
    m_szFileTitle[0] = 0;
    // A size of zero, or one larger than the structure, falls back to the full size, so the system
    // never reads beyond m_ofn.
    m_ofn.lStructSize = dwSize != 0 && dwSize <= sizeof(m_ofn) ? dwSize : sizeof(m_ofn);
    // Results go into the object's own buffers unless the caller replaces these pointers before
    // DoModal.
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = _countof(m_szFileName);
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = _countof(m_szFileTitle);
    m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
    m_ofn.hInstance = AfxGetResourceHandle();

    // The dialogs want the default extension without its dot (".mdf" would give "name..mdf").
    if (lpszDefExt != NULL) {
        m_strDefExt = lpszDefExt;
        m_strDefExt.TrimLeft(_T('.'));
        // m_ofn keeps only the pointer; the member string holds the text.
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (lpszFileName != NULL)
        ::lstrcpyn(m_szFileName, lpszFileName, _countof(m_szFileName));

    if (lpszFilter != NULL) {
        m_strFilter = lpszFilter;
        int nLength = m_strFilter.GetLength();
        // Two extra characters leave room for the double zero that ends the list. "Text|*.txt" has
        // 10 characters: the bar at index 4 becomes zero, and zeros are written at 10 and 11. A
        // filter that ends in "||" simply gets more zeros.
        LPTSTR p = m_strFilter.GetBuffer(nLength + 2);
        for (int i = 0; i < nLength; i++) {
            if (p[i] == _T('|'))
                p[i] = 0;
        }
        p[nLength] = 0;
        p[nLength + 1] = 0;
        // The length is given explicitly because the text now contains zeros: measuring it would
        // stop after "Text" and lose the patterns.
        m_strFilter.ReleaseBuffer(nLength);
        m_ofn.lpstrFilter = m_strFilter;
    }
}

CFileDialog::~CFileDialog() {}

INT_PTR CFileDialog::DoModal()
{
    HWND hWndOwner = CWnd::GetSafeOwner(m_pParentWnd, NULL)->GetSafeHwnd();
    m_ofn.hwndOwner = hWndOwner;
    if (m_bVistaStyle) {
        // Set only when the COM object cannot be created. A cancelled or failed item dialog is a
        // final answer, so the user is not shown a second dialog.
        bool bUnavailable = false;
        INT_PTR nResult = RunItemDialog(hWndOwner, &bUnavailable);
        if (!bUnavailable)
            return nResult;
    }
    return RunClassicDialog();
}

INT_PTR CFileDialog::RunClassicDialog()
{
    m_ofn.lpstrFileTitle = m_szFileTitle;
    // FALSE means cancelled or failed; both are answered as IDCANCEL.
    BOOL ok = m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn);
    return ok ? IDOK : IDCANCEL;
}

INT_PTR CFileDialog::RunItemDialog(HWND hWndOwner, bool* pbUnavailable)
{
    // The item dialog is a COM object: the thread needs COM, which is started here when nobody did.
    HRESULT hrInit = ::CoInitializeEx(NULL, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    // A successful CoInitializeEx, S_FALSE included, must be balanced by one CoUninitialize. When
    // the thread already runs in another apartment mode the call fails, COM is usable all the
    // same, and nothing is balanced. The scope is declared before the interface pointers so that
    // it is destroyed after them: they must be released while COM is still running.
    struct ComScope
    {
        bool uninit;
        ~ComScope()
        {
            if (uninit)
                ::CoUninitialize();
        }
    } comScope{ SUCCEEDED(hrInit) };

    ComPtr<IFileDialog> dialog;
    HRESULT hr = m_bOpenFileDialog
                     ? ::CoCreateInstance(CLSID_FileOpenDialog, NULL, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                                          (void**)&dialog)
                     : ::CoCreateInstance(CLSID_FileSaveDialog, NULL, CLSCTX_INPROC_SERVER, IID_IFileSaveDialog,
                                          (void**)&dialog);
    if (FAILED(hr) || dialog.p == nullptr) {
        *pbUnavailable = true;
        return -1;
    }

    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // Starts from the dialog's own defaults and only adds bits, so leaving a flag out of m_ofn
    // does not switch a default off. FOS_FORCEFILESYSTEM restricts the choice to items with a real
    // path, which ShellItemPath needs.
    options |= FOS_FORCEFILESYSTEM;
    for (const OptionMap& map : kOptionMap) {
        if (m_ofn.Flags & map.ofn)
            options |= map.fos;
    }
    if (!m_bOpenFileDialog)
        options &= ~FOS_ALLOWMULTISELECT;
    dialog->SetOptions(options);

    std::vector<FilterPair> filters = SplitFilter(m_ofn.lpstrFilter);
    if (!filters.empty()) {
        // The specs hold pointers into the strings of filters, which therefore has to live until
        // SetFileTypes returns.
        std::vector<COMDLG_FILTERSPEC> fileTypes;
        for (const FilterPair& f : filters)
            fileTypes.push_back({ (LPCWSTR)f.name, (LPCWSTR)f.pattern });
        dialog->SetFileTypes((UINT)fileTypes.size(), fileTypes.data());
        UINT index = m_ofn.nFilterIndex;
        // Both interfaces count filters from 1. With two filters, an index of 0 or 3 selects the
        // first.
        dialog->SetFileTypeIndex(index >= 1 && index <= fileTypes.size() ? index : 1);
    }
    if (m_ofn.lpstrDefExt != NULL && *m_ofn.lpstrDefExt != 0)
        dialog->SetDefaultExtension(m_ofn.lpstrDefExt);
    if (m_ofn.lpstrTitle != NULL)
        dialog->SetTitle(m_ofn.lpstrTitle);

    // The initial name may carry a folder, which then opens first; otherwise lpstrInitialDir does.
    CString initial = m_ofn.lpstrFile != NULL ? m_ofn.lpstrFile : _T("");
    CString folder = m_ofn.lpstrInitialDir != NULL ? m_ofn.lpstrInitialDir : _T("");
    int nSep = LastSeparator(initial);
    if (nSep >= 0) {
        // "C:\data\a.txt" splits into folder "C:\data" and name "a.txt". A folder in the name
        // replaces the one from lpstrInitialDir.
        folder = initial.Left(nSep);
        initial = initial.Mid(nSep + 1);
    }
    if (!initial.IsEmpty())
        dialog->SetFileName(initial);
    if (!folder.IsEmpty()) {
        // If the folder does not exist, no folder is set and the dialog picks its own starting
        // place.
        ComPtr<IShellItem> folderItem;
        if (SUCCEEDED(::SHCreateItemFromParsingName(folder, NULL, IID_IShellItem, (void**)&folderItem)))
            dialog->SetFolder(folderItem.p);
    }

    hr = dialog->Show(hWndOwner);
    if (hr == HRESULT_FROM_WIN32(ERROR_CANCELLED))
        return IDCANCEL;
    if (FAILED(hr))
        return IDCANCEL;

    UINT typeIndex = 0;
    // Written back like the classic dialog does, so callers can read which filter was active.
    if (SUCCEEDED(dialog->GetFileTypeIndex(&typeIndex)))
        m_ofn.nFilterIndex = typeIndex;

    if (m_bOpenFileDialog && (m_ofn.Flags & OFN_ALLOWMULTISELECT)) {
        // GetResults belongs to IFileOpenDialog and not to the base interface held in dialog,
        // hence the query.
        ComPtr<IFileOpenDialog> openDialog;
        ComPtr<IShellItemArray> items;
        if (SUCCEEDED(dialog->QueryInterface(IID_IFileOpenDialog, (void**)&openDialog)) &&
            SUCCEEDED(openDialog->GetResults(&items))) {
            DWORD count = 0;
            items->GetCount(&count);
            CStringArray paths;
            for (DWORD i = 0; i < count; i++) {
                ComPtr<IShellItem> item;
                if (SUCCEEDED(items->GetItemAt(i, &item))) {
                    CString path = ShellItemPath(item.p);
                    // Items without a path are left out; if none remains, the run counts as
                    // cancelled and m_ofn keeps its old name.
                    if (!path.IsEmpty())
                        paths.Add(path);
                }
            }
            if (paths.GetSize() == 0)
                return IDCANCEL;
            StoreMultipleResults(paths);
            return IDOK;
        }
    }
    ComPtr<IShellItem> result;
    if (FAILED(dialog->GetResult(&result)))
        return IDCANCEL;
    CString path = ShellItemPath(result.p);
    if (path.IsEmpty())
        return IDCANCEL;
    StoreResult(path);
    return IDOK;
}

void CFileDialog::StoreResult(const CString& path)
{
    int nLength = path.GetLength();
    // Two characters beyond the length: one for the string's zero and one for the empty string
    // that ends a list, so that GetNextPathName can read a single result in the multi-select form.
    if ((DWORD)nLength + 2 > m_ofn.nMaxFile) {
        // The caller's buffer is too small: the names go to a buffer of our own.
        LPTSTR buffer = m_strResultBuffer.GetBuffer(nLength + 2);
        m_ofn.lpstrFile = buffer;
        m_ofn.nMaxFile = (DWORD)nLength + 2;
    }
    ::CopyMemory(m_ofn.lpstrFile, (LPCTSTR)path, (nLength + 1) * sizeof(TCHAR));
    m_ofn.lpstrFile[nLength + 1] = 0;
    int nSep = LastSeparator(path);
    // For "C:\data\a.txt" the separator is at 7 and the dot at 9, so the name starts at 8 and the
    // extension at 10. In "C:\v1.2\readme" the dot at 5 lies before the separator, so there is no
    // extension and the offset is the length, 14.
    m_ofn.nFileOffset = (WORD)(nSep + 1);
    int nDot = path.ReverseFind(_T('.'));
    m_ofn.nFileExtension = (WORD)(nDot > nSep ? nDot + 1 : nLength);
    if (m_ofn.lpstrFileTitle != NULL && m_ofn.nMaxFileTitle > 0)
        ::lstrcpyn(m_ofn.lpstrFileTitle, (LPCTSTR)path + nSep + 1, (int)m_ofn.nMaxFileTitle);
}

// The explorer format of several names: the folder, then each name, each ending in a zero, and one more zero.
void CFileDialog::StoreMultipleResults(const CStringArray& paths)
{
    // A single choice is stored as one full path, the way the classic dialog does it. The list
    // must not be empty: RunItemDialog has already returned in that case.
    if (paths.GetSize() == 1) {
        StoreResult(paths[0]);
        return;
    }
    CString folder = paths[0].Left(std::max(LastSeparator(paths[0]), 0));
    std::vector<CString> names;
    bool sameFolder = true;
    for (INT_PTR i = 0; i < paths.GetSize(); i++) {
        int nSep = LastSeparator(paths[i]);
        // Folder names are compared without case, as the file system treats them.
        if (paths[i].Left(std::max(nSep, 0)).CompareNoCase(folder) != 0)
            sameFolder = false;
        names.push_back(paths[i].Mid(nSep + 1));
    }
    if (!sameFolder) {
        // Names from several folders are stored whole; GetNextPathName then answers them as they are.
        names.clear();
        for (INT_PTR i = 0; i < paths.GetSize(); i++)
            names.push_back(paths[i]);
        folder = names[0].Left(std::max(LastSeparator(names[0]), 0));
    }
    // Counts each string with its zero, plus the final zero. "C:\d" with "a.txt" and "b.txt" needs
    // 5 + 6 + 6 + 1 = 18 characters.
    size_t total = (size_t)folder.GetLength() + 1;
    for (const CString& n : names)
        total += (size_t)n.GetLength() + 1;
    total += 1;
    if (total > m_ofn.nMaxFile) {
        m_ofn.lpstrFile = m_strResultBuffer.GetBuffer((int)total);
        m_ofn.nMaxFile = (DWORD)total;
    }
    LPTSTR p = m_ofn.lpstrFile;
    ::CopyMemory(p, (LPCTSTR)folder, (folder.GetLength() + 1) * sizeof(TCHAR));
    p += folder.GetLength() + 1;
    for (const CString& n : names) {
        ::CopyMemory(p, (LPCTSTR)n, (n.GetLength() + 1) * sizeof(TCHAR));
        p += n.GetLength() + 1;
    }
    *p = 0;
    // The first name starts right behind the folder's zero, at 5 in that example.
    m_ofn.nFileOffset = (WORD)(folder.GetLength() + 1);
    m_ofn.nFileExtension = 0;
}

CString CFileDialog::GetPathName() const
{
    // Copies up to the first zero. After a choice of several files this is the folder alone, and
    // the getters below then work on that; use GetStartPosition and GetNextPathName for the files.
    return m_ofn.lpstrFile != NULL ? CString(m_ofn.lpstrFile) : CString();
}

CString CFileDialog::GetFileName() const
{
    CString path = GetPathName();
    return path.Mid(LastSeparator(path) + 1);
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int nDot = name.ReverseFind(_T('.'));
    // Answered without its dot, and only the last one counts: "a.tar.gz" gives "gz" here and
    // "a.tar" as the title.
    return nDot >= 0 ? name.Mid(nDot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int nDot = name.ReverseFind(_T('.'));
    return nDot >= 0 ? name.Left(nDot) : name;
}

CString CFileDialog::GetFolderPath() const
{
    CString path = GetPathName();
    int nSep = LastSeparator(path);
    // The separator itself is not included, and a bare file name gives an empty string.
    return nSep >= 0 ? path.Left(nSep) : CString();
}

POSITION CFileDialog::GetStartPosition() const
{
    if (m_ofn.lpstrFile == NULL || m_ofn.lpstrFile[0] == 0)
        return NULL;
    // A position is a plain pointer into the result buffer, so it becomes invalid when the dialog
    // runs again.
    return (POSITION)m_ofn.lpstrFile;
}

CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    LPCTSTR lpsz = (LPCTSTR)pos;
    if (lpsz == NULL) {
        return CString();
    }
    if (lpsz == m_ofn.lpstrFile) {
        // The first entry is the folder, unless it is the only one (a single full path).
        LPCTSTR next = lpsz + lstrlen(lpsz) + 1;
        // The text behind the first zero is looked at only for multi-select dialogs: otherwise
        // nothing guarantees a second string there.
        if (!(m_ofn.Flags & OFN_ALLOWMULTISELECT) || *next == 0) {
            pos = NULL;
            return CString(m_ofn.lpstrFile);
        }
        lpsz = next;
    }
    CString name = lpsz;
    LPCTSTR next = lpsz + lstrlen(lpsz) + 1;
    // NULL marks the end. For "C:\d", "a.txt", "b.txt" the first call answers "C:\d\a.txt" and
    // leaves the position at "b.txt"; the second answers "C:\d\b.txt" and sets it to NULL.
    pos = *next == 0 ? NULL : (POSITION)next;

    // A name that is a full path stands as it is; otherwise it belongs to the folder.
    if (name.GetLength() >= 2 && (name[1] == _T(':') || (name[0] == _T('\\') && name[1] == _T('\\'))))
        return name;
    CString folder = m_ofn.lpstrFile;
    // A root folder may already end in a separator, which must not be doubled.
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != _T('\\'))
        folder += _T('\\');
    return folder + name;
}
