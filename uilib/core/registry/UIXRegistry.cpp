// Registry access: typed values and archive images in binary values below one key.
#include "UIXRegistry.h"

#include <algorithm>
#include <cstddef>
#include <vector>

IMPLEMENT_DYNCREATE(CUIXRegistry, CObject)

namespace {

// Query value, enumerate subkeys and notify: what a read-only wrapper asks for.
const REGSAM kReadOnlyAccess = 0x19;
// Enumerated names are read into a buffer of this many characters; a longer name ends the enumeration.
const DWORD kMaxEnumName = 1024;
// Binary values up to this size are read with a single query.
const DWORD kSmallValueBytes = 4096;

CString WithoutTrailingSeparator(LPCTSTR lpszPath)
{
    CString strPath(lpszPath != NULL ? lpszPath : _T(""));
    if (!strPath.IsEmpty() && strPath[strPath.GetLength() - 1] == _T('\\'))
        strPath.Truncate(strPath.GetLength() - 1);
    return strPath;
}

bool IsPredefinedKey(HKEY hKey)
{
    return hKey == HKEY_CURRENT_USER || hKey == HKEY_LOCAL_MACHINE;
}

// A handle to a key deleted since it was opened answers every query with an error.
bool IsLiveKey(HKEY hKey)
{
    return ::RegQueryInfoKey(hKey, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL) == ERROR_SUCCESS;
}

// Keys opened or created from a root key stay open here after their wrapper closes, for the next save or load of
// the same state: a bar's state lives in three keys written on exit and read on start, and every open and close
// of a key is a round trip to the registry. A cached key is checked with one query before it is lent out again,
// so a key deleted behind the library's back is opened (or created) anew as before. Lent keys are counted and
// closed only when no wrapper holds them any more.
class UIXRegistryKeyCache
{
public:
    UIXRegistryKeyCache() { ::InitializeCriticalSection(&m_lock); }
    ~UIXRegistryKeyCache()
    {
        for (Entry* pEntry : m_entries)
            Drop(pEntry);
        for (Entry* pEntry : m_orphans)
            Drop(pEntry);
        ::DeleteCriticalSection(&m_lock);
    }

    // A cached key for the path below the root, writable when bWrite is set, lent to the caller; NULL when there
    // is none. With bCheck the key is asked first whether it still lives; without, the caller finds out itself.
    HKEY Lend(HKEY hRoot, const CString& strPath, bool bWrite, bool bCheck)
    {
        Lock lock(m_lock);
        const int nLength = strPath.GetLength();
        for (size_t i = 0; i < m_entries.size(); i++) {
            Entry* pEntry = m_entries[i];
            if (pEntry->hRoot != hRoot || (bWrite && !pEntry->bWritable) || pEntry->strPath.GetLength() != nLength ||
                pEntry->strPath.CompareNoCase(strPath) != 0)
                continue;
            m_entries.erase(m_entries.begin() + (std::ptrdiff_t)i);
            // A key deleted since answers every query with an error.
            if (bCheck && !IsLiveKey(pEntry->hKey)) {
                Discard(pEntry);
                return NULL;
            }
            pEntry->nUsers++;
            m_entries.push_back(pEntry);
            return pEntry->hKey;
        }
        return NULL;
    }

    // Takes a key just opened or created and lends it to the caller; false when the cache is full of lent keys
    // (the caller keeps and closes the key itself).
    bool Adopt(HKEY hRoot, const CString& strPath, HKEY hKey, bool bWritable)
    {
        Lock lock(m_lock);
        Forget(hRoot, strPath, false);
        // A handle the system just gave out cannot be open under another path here: an entry that holds the same
        // number lost its key behind the cache's back (closed elsewhere), and the number now names this key. Left
        // in, that entry would lend this key for its own path, and its values would land among this key's.
        for (size_t i = 0; i < m_entries.size();) {
            if (m_entries[i]->hKey != hKey) {
                i++;
                continue;
            }
            delete m_entries[i];
            m_entries.erase(m_entries.begin() + (std::ptrdiff_t)i);
        }
        if (m_entries.size() >= kMaxKeys) {
            auto it = std::find_if(m_entries.begin(), m_entries.end(), [](Entry* pEntry) { return pEntry->nUsers == 0; });
            if (it == m_entries.end())
                return false;
            Entry* pOldest = *it;
            m_entries.erase(it);
            Drop(pOldest);
        }
        m_entries.push_back(new Entry{hRoot, strPath, hKey, bWritable, 1});
        return true;
    }

    // Gives a lent key back; false when the key is no cached one.
    bool Return(HKEY hKey)
    {
        Lock lock(m_lock);
        for (Entry* pEntry : m_entries) {
            if (pEntry->hKey == hKey) {
                pEntry->nUsers--;
                return true;
            }
        }
        for (size_t i = 0; i < m_orphans.size(); i++) {
            Entry* pEntry = m_orphans[i];
            if (pEntry->hKey == hKey) {
                if (--pEntry->nUsers == 0) {
                    m_orphans.erase(m_orphans.begin() + (std::ptrdiff_t)i);
                    Drop(pEntry);
                }
                return true;
            }
        }
        return false;
    }

    // Forgets the key of the path, and with bSubtree every key below it too; a key still lent is closed when it
    // comes back.
    void Forget(HKEY hRoot, const CString& strPath, bool bSubtree)
    {
        Lock lock(m_lock);
        const int nLength = strPath.GetLength();
        for (size_t i = 0; i < m_entries.size();) {
            Entry* pEntry = m_entries[i];
            const CString& strCached = pEntry->strPath;
            const bool bMatch = pEntry->hRoot == hRoot &&
                                (strCached.CompareNoCase(strPath) == 0 ||
                                 (bSubtree && strCached.GetLength() > nLength && strCached[nLength] == _T('\\') &&
                                  strCached.Left(nLength).CompareNoCase(strPath) == 0));
            if (!bMatch) {
                i++;
                continue;
            }
            m_entries.erase(m_entries.begin() + (std::ptrdiff_t)i);
            Discard(pEntry);
        }
    }

private:
    // Wrappers may live on any thread; a critical section may be entered again by its owner.
    struct Lock
    {
        explicit Lock(CRITICAL_SECTION& cs) : m_cs(cs) { ::EnterCriticalSection(&m_cs); }
        ~Lock() { ::LeaveCriticalSection(&m_cs); }
        CRITICAL_SECTION& m_cs;
    };
    struct Entry
    {
        HKEY hRoot;
        CString strPath;
        HKEY hKey;
        bool bWritable;
        int nUsers;
    };
    // Thirty bars keep three keys each, with room for the frame's own sections.
    static const size_t kMaxKeys = 128;

    static void Drop(Entry* pEntry)
    {
        ::RegCloseKey(pEntry->hKey);
        delete pEntry;
    }

    // An entry out of the cache: closed now, or when the last wrapper holding it gives it back.
    void Discard(Entry* pEntry)
    {
        if (pEntry->nUsers > 0)
            m_orphans.push_back(pEntry);
        else
            Drop(pEntry);
    }

    CRITICAL_SECTION m_lock;
    // Oldest use first.
    std::vector<Entry*> m_entries;
    // Forgotten keys a wrapper still holds.
    std::vector<Entry*> m_orphans;
};

UIXRegistryKeyCache& RegistryKeyCache()
{
    static UIXRegistryKeyCache cache;
    return cache;
}

} // namespace

CUIXRegistry::CUIXRegistry()
    : m_lResult(ERROR_SUCCESS), m_dwType(0), m_dwSize(0), m_hKey(NULL), m_bAdmin(FALSE), m_bReadOnly(FALSE),
      m_bUnchecked(FALSE), m_bKeyLost(FALSE), m_bLentCreated(false), m_hLentRoot(NULL)
{
}

CUIXRegistry::~CUIXRegistry()
{
    Close();
}

REGSAM CUIXRegistry::OpenAccess() const
{
    return m_bReadOnly ? kReadOnlyAccess : KEY_ALL_ACCESS;
}

void CUIXRegistry::Close()
{
    if (m_hKey != NULL && !IsPredefinedKey(m_hKey) && !RegistryKeyCache().Return(m_hKey))
        ::RegCloseKey(m_hKey);
    m_hKey = NULL;
    m_bUnchecked = FALSE;
}

BOOL CUIXRegistry::VerifyKey(LPCTSTR lpszPath)
{
    if (!CheckLentKey())
        return FALSE;
    HKEY hKey = NULL;
    m_lResult = ::RegOpenKeyEx(m_hKey, WithoutTrailingSeparator(lpszPath), 0, OpenAccess(), &hKey);
    if (m_lResult != ERROR_SUCCESS)
        return FALSE;
    ::RegCloseKey(hKey);
    return TRUE;
}

BOOL CUIXRegistry::VerifyValue(LPCTSTR lpszValue)
{
    m_lResult =
        CallOnKey([&](HKEY hKey) { return ::RegQueryValueEx(hKey, lpszValue, NULL, &m_dwType, NULL, &m_dwSize); });
    return m_lResult == ERROR_SUCCESS;
}

BOOL CUIXRegistry::AcquireKey(LPCTSTR lpszPath, bool bCreate, bool bCheckKept)
{
    // A wrapper whose key was lost starts from the root again; a path below a key lent unchecked needs that key
    // alive.
    if (m_bKeyLost) {
        m_hKey = m_hLentRoot;
        m_bKeyLost = FALSE;
    }
    if (!CheckLentKey())
        return FALSE;
    const CString strPath = WithoutTrailingSeparator(lpszPath);
    const HKEY hRoot = IsPredefinedKey(m_hKey) ? m_hKey : NULL;
    const bool bWritable = bCreate || !m_bReadOnly;
    HKEY hKey = hRoot != NULL ? RegistryKeyCache().Lend(hRoot, strPath, bWritable, bCheckKept) : NULL;
    const bool bLent = hKey != NULL;
    if (!bLent) {
        if (bCreate) {
            DWORD dwDisposition = 0;
            m_lResult = ::RegCreateKeyEx(m_hKey, strPath, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, NULL,
                                         &hKey, &dwDisposition);
        } else
            m_lResult = ::RegOpenKeyEx(m_hKey, strPath, 0, OpenAccess(), &hKey);
        if (m_lResult != ERROR_SUCCESS)
            return FALSE;
        if (hRoot != NULL)
            RegistryKeyCache().Adopt(hRoot, strPath, hKey, bWritable);
    }
    m_lResult = ERROR_SUCCESS;
    // The families open one path per wrapper from the root key; a second one replaces the first.
    Close();
    m_hKey = hKey;
    m_bUnchecked = bLent && !bCheckKept;
    m_bLentCreated = bCreate;
    m_hLentRoot = hRoot;
    m_strLentPath = strPath;
    return TRUE;
}

BOOL CUIXRegistry::CheckLentKey()
{
    if (!m_bUnchecked)
        return TRUE;
    m_bUnchecked = FALSE;
    return IsLiveKey(m_hKey) || ReacquireKey();
}

BOOL CUIXRegistry::ReacquireKey()
{
    // Deleted since it was kept: acquired anew from the root, as an open with the check would have done.
    RegistryKeyCache().Forget(m_hLentRoot, m_strLentPath, false);
    Close();
    m_hKey = m_hLentRoot;
    const CString strPath = m_strLentPath;
    if (AcquireKey(strPath, m_bLentCreated, true))
        return TRUE;
    m_bKeyLost = TRUE;
    // Operations on the wrapper fail from now on, as on a wrapper whose open failed.
    m_hKey = NULL;
    return FALSE;
}

template <class CALL>
LONG CUIXRegistry::CallOnKey(CALL call)
{
    if (m_bKeyLost)
        return m_lResult;
    LONG lResult = call(m_hKey);
    if (!m_bUnchecked)
        return lResult;
    m_bUnchecked = FALSE;
    // A missing value or a short buffer is no sign of a deleted key; any other failure of the first operation
    // may be one. (The new key may get the old handle's number: only the check tells the two apart.)
    if (lResult != ERROR_SUCCESS && lResult != ERROR_MORE_DATA && !IsLiveKey(m_hKey)) {
        if (!ReacquireKey())
            return m_lResult;
        lResult = call(m_hKey);
    }
    return lResult;
}

BOOL CUIXRegistry::CreateKey(LPCTSTR lpszPath)
{
    return !m_bReadOnly && AcquireKey(lpszPath, true, true);
}

BOOL CUIXRegistry::CreateKeyForImmediateUse(LPCTSTR lpszPath)
{
    return !m_bReadOnly && AcquireKey(lpszPath, true, false);
}

BOOL CUIXRegistry::Open(LPCTSTR lpszPath)
{
    m_strPath = lpszPath != NULL ? lpszPath : _T("");
    return AcquireKey(lpszPath, false, true);
}

BOOL CUIXRegistry::OpenForImmediateUse(LPCTSTR lpszPath)
{
    m_strPath = lpszPath != NULL ? lpszPath : _T("");
    return AcquireKey(lpszPath, false, false);
}

BOOL CUIXRegistry::DeleteValue(LPCTSTR lpszValue)
{
    // The key may be a cached one opened for writing: a read-only wrapper refuses the change itself.
    if (m_bReadOnly)
        return FALSE;
    m_lResult = CallOnKey([lpszValue](HKEY hKey) { return ::RegDeleteValue(hKey, lpszValue); });
    return m_lResult == ERROR_SUCCESS;
}

BOOL CUIXRegistry::DeleteKey(LPCTSTR lpszPath, BOOL bAdmin)
{
    if (m_bReadOnly)
        return FALSE;
    CString strPath = WithoutTrailingSeparator(lpszPath);
    RegistryKeyCache().Forget(RootKey(bAdmin), strPath, true);
    // A key without subkeys (a bar's state) goes in one call; a missing one fails the same way the walk's open
    // would. Only a key with subkeys, which the registry refuses to delete, is walked.
    m_lResult = ::RegDeleteKey(RootKey(bAdmin), strPath);
    if (m_lResult == ERROR_SUCCESS || m_lResult == ERROR_FILE_NOT_FOUND)
        return m_lResult == ERROR_SUCCESS;
    HKEY hKey = NULL;
    m_lResult = ::RegOpenKeyEx(RootKey(bAdmin), strPath, 0, KEY_ALL_ACCESS, &hKey);
    if (m_lResult != ERROR_SUCCESS)
        return FALSE;
    for (;;) {
        DWORD nSubKeys = 0, nLongest = 0;
        m_lResult = ::RegQueryInfoKey(hKey, NULL, NULL, NULL, &nSubKeys, &nLongest, NULL, NULL, NULL, NULL, NULL,
                                      NULL);
        if (m_lResult != ERROR_SUCCESS) {
            ::RegCloseKey(hKey);
            return FALSE;
        }
        if (nSubKeys == 0)
            break;
        CString strName;
        DWORD nLength = nLongest + 1;
        m_lResult = ::RegEnumKeyEx(hKey, 0, strName.GetBuffer((int)nLength), &nLength, NULL, NULL, NULL, NULL);
        strName.ReleaseBuffer();
        // Deleting through the virtual operation lets a derived wrapper see every level too.
        if (m_lResult != ERROR_SUCCESS || !DeleteKey(strPath + _T("\\") + strName, bAdmin)) {
            ::RegCloseKey(hKey);
            return FALSE;
        }
    }
    ::RegCloseKey(hKey);
    m_lResult = ::RegDeleteKey(RootKey(bAdmin), strPath);
    return m_lResult == ERROR_SUCCESS;
}

BOOL CUIXRegistry::WriteValue(LPCTSTR lpszValue, DWORD dwType, const BYTE* pData, DWORD nBytes)
{
    if (m_bReadOnly)
        return FALSE;
    m_dwType = dwType;
    m_dwSize = nBytes;
    m_lResult = CallOnKey([&](HKEY hKey) { return ::RegSetValueEx(hKey, lpszValue, 0, dwType, pData, nBytes); });
    return m_lResult == ERROR_SUCCESS;
}

BOOL CUIXRegistry::WriteBinary(LPCTSTR lpszValue, const BYTE* pData, UINT nBytes)
{
    return WriteValue(lpszValue, REG_BINARY, pData, nBytes);
}

BOOL CUIXRegistry::WriteString(LPCTSTR lpszValue, LPCTSTR lpszText)
{
    CString strText(lpszText != NULL ? lpszText : _T(""));
    return WriteValue(lpszValue, REG_SZ, (const BYTE*)strText.GetString(),
                      (DWORD)(strText.GetLength() + 1) * sizeof(TCHAR));
}

BOOL CUIXRegistry::WriteDouble(LPCTSTR lpszValue, double dblValue)
{
    return WriteValue(lpszValue, REG_BINARY, (const BYTE*)&dblValue, sizeof(dblValue));
}

BOOL CUIXRegistry::WriteDword(LPCTSTR lpszValue, DWORD dwValue)
{
    return WriteValue(lpszValue, REG_DWORD, (const BYTE*)&dwValue, sizeof(dwValue));
}

BOOL CUIXRegistry::WriteInt(LPCTSTR lpszValue, int nValue)
{
    return WriteValue(lpszValue, REG_DWORD, (const BYTE*)&nValue, sizeof(nValue));
}

template <class WRITE>
BOOL CUIXRegistry::WriteArchived(LPCTSTR lpszValue, WRITE write, UINT nGrowBytes)
{
    if (m_bReadOnly)
        return FALSE;
    BYTE* pData = NULL;
    UINT nBytes = 0;
    try {
        CMemFile file(nGrowBytes);
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
        nBytes = (UINT)file.GetLength();
        pData = file.Detach();
    } catch (CMemoryException* e) {
        e->Delete();
        return FALSE;
    }
    if (pData == NULL)
        return FALSE;
    BOOL bResult = WriteBinary(lpszValue, pData, nBytes);
    free(pData);
    return bResult;
}

BOOL CUIXRegistry::WriteObjectPtr(LPCTSTR lpszValue, CObject* pObject)
{
    return WriteArchived(lpszValue, [pObject](CArchive& ar) { ar << pObject; });
}

BOOL CUIXRegistry::WriteObject(LPCTSTR lpszValue, CObject& object)
{
    return WriteArchived(lpszValue, [&object](CArchive& ar) { object.Serialize(ar); });
}

BOOL CUIXRegistry::WriteCollection(LPCTSTR lpszValue, CObList& list)
{
    return WriteObject(lpszValue, list);
}

BOOL CUIXRegistry::WriteCollection(LPCTSTR lpszValue, CByteArray& array)
{
    return WriteObject(lpszValue, array);
}

BOOL CUIXRegistry::WriteCollection(LPCTSTR lpszValue, CDWordArray& array)
{
    return WriteObject(lpszValue, array);
}

BOOL CUIXRegistry::WriteCollection(LPCTSTR lpszValue, CStringArray& array)
{
    return WriteObject(lpszValue, array);
}

BOOL CUIXRegistry::WriteCollection(LPCTSTR lpszValue, CStringList& list)
{
    return WriteObject(lpszValue, list);
}

BOOL CUIXRegistry::WritePoint(LPCTSTR lpszValue, const CPoint& point)
{
    // The archive image of a two-element 32-bit array: a 16-bit count, then x and y.
    CDWordArray values;
    values.Add((DWORD)point.x);
    values.Add((DWORD)point.y);
    return WriteArchived(lpszValue, [&values](CArchive& ar) { values.Serialize(ar); }, 32);
}

BOOL CUIXRegistry::WriteRect(LPCTSTR lpszValue, const CRect& rect)
{
    return WriteArchived(lpszValue, [&rect](CArchive& ar) { ar << rect.left << rect.top << rect.right << rect.bottom; });
}

BOOL CUIXRegistry::WriteWordArray(LPCTSTR lpszValue, CWordArray& array)
{
    return WriteArchived(lpszValue, [&array](CArchive& ar) {
        ar << (DWORD)array.GetSize();
        for (INT_PTR i = 0; i < array.GetSize(); i++)
            ar << array[i];
    });
}

BOOL CUIXRegistry::ReadBinary(LPCTSTR lpszValue, BYTE*& pData, UINT& nBytes)
{
    pData = NULL;
    nBytes = 0;
    // Most values (rectangles, short button lists) fit a small buffer and are read with one query; a longer
    // one is asked for its size and read again.
    BYTE small[kSmallValueBytes];
    DWORD dwSize = sizeof(small);
    m_lResult = CallOnKey([&](HKEY hKey) {
        dwSize = sizeof(small);
        return ::RegQueryValueEx(hKey, lpszValue, NULL, &m_dwType, small, &dwSize);
    });
    if (m_lResult == ERROR_MORE_DATA) {
        dwSize = 0;
        m_lResult = ::RegQueryValueEx(m_hKey, lpszValue, NULL, &m_dwType, NULL, &dwSize);
    }
    if (m_lResult != ERROR_SUCCESS)
        return FALSE;
    m_dwSize = dwSize;
    if (dwSize == 0)
        return TRUE;
    BYTE* pBuffer = new BYTE[dwSize];
    if (dwSize <= sizeof(small))
        memcpy(pBuffer, small, dwSize);
    else {
        m_lResult = ::RegQueryValueEx(m_hKey, lpszValue, NULL, &m_dwType, pBuffer, &dwSize);
        if (m_lResult != ERROR_SUCCESS) {
            delete[] pBuffer;
            return FALSE;
        }
    }
    pData = pBuffer;
    nBytes = dwSize;
    return TRUE;
}

template <class READ>
BOOL CUIXRegistry::ReadArchived(LPCTSTR lpszValue, READ read)
{
    BYTE* pData = NULL;
    UINT nBytes = 0;
    if (!ReadBinary(lpszValue, pData, nBytes))
        return FALSE;
    BOOL bResult = TRUE;
    try {
        CMemFile file(pData, nBytes);
        CArchive ar(&file, CArchive::load);
        bResult = read(ar);
        ar.Close();
    } catch (CMemoryException* e) {
        e->Delete();
        bResult = FALSE;
    } catch (CArchiveException* e) {
        e->Delete();
        bResult = FALSE;
    }
    delete[] pData;
    return bResult;
}

BOOL CUIXRegistry::ReadObjectPtr(LPCTSTR lpszValue, CObject*& pObject)
{
    return ReadArchived(lpszValue, [&pObject](CArchive& ar) {
        CObject* pLoaded = NULL;
        ar >> pLoaded;
        pObject = pLoaded;
        return TRUE;
    });
}

BOOL CUIXRegistry::ReadObject(LPCTSTR lpszValue, CObject& object)
{
    return ReadArchived(lpszValue, [&object](CArchive& ar) {
        object.Serialize(ar);
        return TRUE;
    });
}

BOOL CUIXRegistry::ReadObList(LPCTSTR lpszValue, CObList& list)
{
    while (!list.IsEmpty())
        delete list.RemoveHead();
    return ReadObject(lpszValue, list);
}

BOOL CUIXRegistry::ReadRect(LPCTSTR lpszValue, CRect& rect)
{
    return ReadArchived(lpszValue, [&rect](CArchive& ar) {
        ar >> rect.left >> rect.top >> rect.right >> rect.bottom;
        return TRUE;
    });
}

BOOL CUIXRegistry::ReadPoint(LPCTSTR lpszValue, CPoint& point)
{
    return ReadArchived(lpszValue, [&point](CArchive& ar) {
        CDWordArray values;
        values.Serialize(ar);
        if (values.GetSize() != 2)
            return FALSE;
        point.x = (LONG)values[0];
        point.y = (LONG)values[1];
        return TRUE;
    });
}

BOOL CUIXRegistry::ReadByteArray(LPCTSTR lpszValue, CByteArray& array)
{
    return ReadCollection(lpszValue, array);
}

BOOL CUIXRegistry::ReadWordArray(LPCTSTR lpszValue, CWordArray& array)
{
    array.RemoveAll();
    return ReadArchived(lpszValue, [&array](CArchive& ar) {
        DWORD nCount = 0;
        ar >> nCount;
        array.SetSize((INT_PTR)nCount);
        for (DWORD i = 0; i < nCount; i++)
            ar >> array[(INT_PTR)i];
        return TRUE;
    });
}

BOOL CUIXRegistry::ReadDWordArray(LPCTSTR lpszValue, CDWordArray& array)
{
    return ReadCollection(lpszValue, array);
}

BOOL CUIXRegistry::ReadStringArray(LPCTSTR lpszValue, CStringArray& array)
{
    return ReadCollection(lpszValue, array);
}

BOOL CUIXRegistry::ReadStringList(LPCTSTR lpszValue, CStringList& list)
{
    return ReadCollection(lpszValue, list);
}

BOOL CUIXRegistry::ReadString(LPCTSTR lpszValue, CString& text)
{
    text.Empty();
    DWORD dwSize = 0;
    m_lResult =
        CallOnKey([&](HKEY hKey) { return ::RegQueryValueEx(hKey, lpszValue, NULL, &m_dwType, NULL, &dwSize); });
    if (m_lResult != ERROR_SUCCESS || dwSize == 0)
        return FALSE;
    m_dwSize = dwSize;
    // One extra character so that a value stored without its terminator still ends in one.
    int nChars = (int)(dwSize / sizeof(TCHAR)) + 1;
    LPTSTR pBuffer = text.GetBuffer(nChars);
    memset(pBuffer, 0, (size_t)nChars * sizeof(TCHAR));
    m_lResult = ::RegQueryValueEx(m_hKey, lpszValue, NULL, &m_dwType, (LPBYTE)pBuffer, &dwSize);
    text.ReleaseBuffer();
    if (m_lResult != ERROR_SUCCESS) {
        text.Empty();
        return FALSE;
    }
    return TRUE;
}

BOOL CUIXRegistry::ReadFixed(LPCTSTR lpszValue, void* pData, DWORD nMaxBytes)
{
    // Shorter values fill the low bytes and leave the rest zero.
    BYTE buffer[8] = {};
    DWORD dwSize = nMaxBytes;
    m_lResult = CallOnKey([&](HKEY hKey) {
        dwSize = nMaxBytes;
        return ::RegQueryValueEx(hKey, lpszValue, NULL, &m_dwType, buffer, &dwSize);
    });
    if (m_lResult != ERROR_SUCCESS)
        return FALSE;
    m_dwSize = dwSize;
    memcpy(pData, buffer, nMaxBytes);
    return TRUE;
}

BOOL CUIXRegistry::ReadDouble(LPCTSTR lpszValue, double& dblValue)
{
    return ReadFixed(lpszValue, &dblValue, sizeof(dblValue));
}

BOOL CUIXRegistry::ReadNumber(LPCTSTR lpszValue, int& nValue)
{
    return ReadFixed(lpszValue, &nValue, sizeof(nValue));
}

BOOL CUIXRegistry::ReadNumber(LPCTSTR lpszValue, DWORD& dwValue)
{
    return ReadFixed(lpszValue, &dwValue, sizeof(dwValue));
}

BOOL CUIXRegistry::EnumValueNames(CStringArray& names)
{
    return EnumNames(names, [this](DWORD i, LPTSTR pszName, DWORD* pnLength) {
               return ::RegEnumValue(m_hKey, i, pszName, pnLength, NULL, NULL, NULL, NULL);
           }) > 0;
}

BOOL CUIXRegistry::EnumSubKeyNames(CStringArray& names)
{
    // Success only when the first name could be read: a key that cannot be enumerated is a failure as much
    // as a key without subkeys.
    return EnumNames(names, [this](DWORD i, LPTSTR pszName, DWORD* pnLength) {
               return ::RegEnumKeyEx(m_hKey, i, pszName, pnLength, NULL, NULL, NULL, NULL);
           }) > 0;
}

template <class ENUMERATE>
int CUIXRegistry::EnumNames(CStringArray& names, ENUMERATE enumerate)
{
    int nRead = 0;
    if (!CheckLentKey())
        return nRead;
    for (DWORD i = 0;; i++) {
        TCHAR szName[kMaxEnumName];
        DWORD nLength = kMaxEnumName;
        m_lResult = enumerate(i, szName, &nLength);
        if (m_lResult != ERROR_SUCCESS)
            return nRead;
        names.Add(szName);
        nRead++;
    }
}

CString BuildRegistryPath(LPCTSTR lpszSectionPostfix, LPCTSTR lpszProfilePath)
{
    if (lpszProfilePath != NULL && lpszProfilePath[0] != 0)
        return lpszProfilePath;
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL || pApp->m_pszRegistryKey == NULL || pApp->m_pszProfileName == NULL)
        return CString();
    CString strPath = _T("SOFTWARE\\");
    if (pApp->m_pszRegistryKey[0] != 0)
        strPath += CString(pApp->m_pszRegistryKey) + _T("\\");
    strPath += CString(pApp->m_pszProfileName) + _T("\\") + (lpszSectionPostfix != NULL ? lpszSectionPostfix : _T("")) +
               _T("\\");
    return strPath;
}
