// Application settings: HKEY_CURRENT_USER\Software\<registry key>\<profile name>\<section>\<entry> after
// SetRegistryKey, otherwise the [section] entry=value lines of the profile's .INI file.
#include "afxwinimpl_.h"

// Reads and writes an application's settings as integers, strings and byte blocks, in the registry
// once a registry key name is set and in an .INI file until then. Each profile reader and writer
// tests m_pszRegistryKey to pick the store, and the registry side reaches its values through
// GetSectionKey, which builds on GetAppRegistryKey. Nothing is carried from one store to the
// other, so SetRegistryKey belongs before the first read or write. It frees both name strings
// before replacing them, so each must be NULL or come from the malloc heap.
void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    if (lpszRegistryKey == NULL)
        return;
    free((void*)m_pszRegistryKey);
    m_pszRegistryKey = _tcsdup(lpszRegistryKey);
    // The profile name becomes the application's name (the .INI file is no longer used).
    LPCTSTR lpszProfile = m_pszAppName != NULL ? m_pszAppName : _T("");
    free((void*)m_pszProfileName);
    m_pszProfileName = _tcsdup(lpszProfile);
}

// Loads the name from the string table and hands it to the string overload. If the resource is
// missing, the current store stays in use.
void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString strKey;
    if (strKey.LoadString(nIDRegistryKey))
        SetRegistryKey(strKey);
}

// Opens Software, then the registry key, then the profile name, creating the last two when absent.
// The caller must close the returned key; NULL means a name is unset or a step failed.
HKEY CWinApp::GetAppRegistryKey()
{
    if (m_pszRegistryKey == NULL || m_pszProfileName == NULL)
        return NULL;
    HKEY hAppKey = NULL;
    HKEY hSoftKey = NULL;
    HKEY hCompanyKey = NULL;
    if (::RegOpenKeyEx(HKEY_CURRENT_USER, _T("Software"), 0, KEY_WRITE | KEY_READ, &hSoftKey) == ERROR_SUCCESS) {
        DWORD dw;
        if (::RegCreateKeyEx(hSoftKey, m_pszRegistryKey, 0, REG_NONE, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ,
                             NULL, &hCompanyKey, &dw) == ERROR_SUCCESS) {
            ::RegCreateKeyEx(hCompanyKey, m_pszProfileName, 0, REG_NONE, REG_OPTION_NON_VOLATILE,
                             KEY_WRITE | KEY_READ, NULL, &hAppKey, &dw);
        }
    }
    // The parent keys can be closed here because an open subkey handle does not depend on them.
    if (hSoftKey != NULL)
        ::RegCloseKey(hSoftKey);
    if (hCompanyKey != NULL)
        ::RegCloseKey(hCompanyKey);
    return hAppKey;
}

// The section is created if absent, so even a read through this method leaves an empty section key
// behind. The caller closes the result, which stays NULL if creation fails.
HKEY CWinApp::GetSectionKey(LPCTSTR lpszSection)
{
    if (lpszSection == NULL)
        return NULL;
    HKEY hSectionKey = NULL;
    HKEY hAppKey = GetAppRegistryKey();
    if (hAppKey == NULL)
        return NULL;
    DWORD dw;
    ::RegCreateKeyEx(hAppKey, lpszSection, 0, REG_NONE, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ, NULL,
                     &hSectionKey, &dw);
    ::RegCloseKey(hAppKey);
    return hSectionKey;
}

namespace {

// The .INI file; the profile API puts a bare name in the Windows folder.
LPCTSTR IniPath(LPCTSTR lpszProfileName)
{
    return lpszProfileName != NULL ? lpszProfileName : _T("");
}

// Binary values in an .INI file: two letters per byte, 'A' + low nibble then 'A' + high nibble.
CString EncodeBinary(const BYTE* pData, UINT nBytes)
{
    CString str;
    LPTSTR lpsz = str.GetBufferSetLength((int)nBytes * 2);
    for (UINT i = 0; i < nBytes; i++) {
        // The low nibble goes first: 0x3A becomes "KD", since 'A' + 10 is 'K' and 'A' + 3 is 'D'.
        lpsz[i * 2] = (TCHAR)((pData[i] & 0x0F) + 'A');
        lpsz[i * 2 + 1] = (TCHAR)(((pData[i] >> 4) & 0x0F) + 'A');
    }
    str.ReleaseBuffer((int)nBytes * 2);
    return str;
}

} // namespace

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    if (lpszSection == NULL || lpszEntry == NULL)
        return (UINT)nDefault;
    if (m_pszRegistryKey != NULL) {
        HKEY hSecKey = GetSectionKey(lpszSection);
        if (hSecKey == NULL)
            return (UINT)nDefault;
        DWORD dwValue = 0;
        DWORD dwType = 0;
        DWORD dwCount = sizeof(DWORD);
        LONG lResult = ::RegQueryValueEx(hSecKey, lpszEntry, NULL, &dwType, (LPBYTE)&dwValue, &dwCount);
        ::RegCloseKey(hSecKey);
        // Only a four-byte REG_DWORD counts. A number stored as a string gives the default, unlike
        // in the .INI file, where numbers are text.
        if (lResult == ERROR_SUCCESS && dwType == REG_DWORD && dwCount == sizeof(DWORD))
            return (UINT)dwValue;
        return (UINT)nDefault;
    }
    return ::GetPrivateProfileInt(lpszSection, lpszEntry, nDefault, IniPath(m_pszProfileName));
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    if (lpszSection == NULL || lpszEntry == NULL)
        return FALSE;
    if (m_pszRegistryKey != NULL) {
        HKEY hSecKey = GetSectionKey(lpszSection);
        if (hSecKey == NULL)
            return FALSE;
        // A negative number keeps its bit pattern: -1 is stored as 0xFFFFFFFF and gives -1 again
        // when the caller converts GetProfileInt's result to int.
        DWORD dwValue = (DWORD)nValue;
        LONG lResult = ::RegSetValueEx(hSecKey, lpszEntry, 0, REG_DWORD, (const BYTE*)&dwValue, sizeof(dwValue));
        ::RegCloseKey(hSecKey);
        return lResult == ERROR_SUCCESS;
    }
    // The longest 32-bit value, -2147483648, takes 11 characters and a terminator, so 16 is
    // enough.
    TCHAR szT[16];
    _sntprintf(szT, _countof(szT), _T("%d"), nValue);
    szT[_countof(szT) - 1] = 0;
    return ::WritePrivateProfileString(lpszSection, lpszEntry, szT, IniPath(m_pszProfileName));
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    // A NULL default is turned into an empty string, so callers such as GetProfileBinary may pass
    // NULL.
    CString strDefault = lpszDefault != NULL ? lpszDefault : _T("");
    if (lpszSection == NULL || lpszEntry == NULL)
        return strDefault;
    if (m_pszRegistryKey != NULL) {
        HKEY hSecKey = GetSectionKey(lpszSection);
        if (hSecKey == NULL)
            return strDefault;
        CString strValue;
        DWORD dwType = 0;
        DWORD dwCount = 0;
        // With no buffer this query reports just the type and the size in bytes. REG_EXPAND_SZ
        // text is later returned with its %variables% unexpanded.
        LONG lResult = ::RegQueryValueEx(hSecKey, lpszEntry, NULL, &dwType, NULL, &dwCount);
        if (lResult == ERROR_SUCCESS && (dwType == REG_SZ || dwType == REG_EXPAND_SZ)) {
            // dwCount is in bytes and may lack the terminator; read into a buffer one character longer.
            int nChars = (int)(dwCount / sizeof(TCHAR));
            LPTSTR lpsz = strValue.GetBufferSetLength(nChars + 1);
            DWORD dwBytes = (DWORD)(nChars + 1) * sizeof(TCHAR);
            lResult = ::RegQueryValueEx(hSecKey, lpszEntry, NULL, &dwType, (LPBYTE)lpsz, &dwBytes);
            // In a Unicode build "abc" stored without a terminator is 6 bytes, so nChars is 3 and
            // the zero goes to index 3. The minimum keeps the index inside the buffer even if the
            // value grew between the queries and dwBytes came back larger than the space given.
            lpsz[std::min<int>(nChars, (int)(dwBytes / sizeof(TCHAR)))] = 0;
            // Without an argument the length is taken from the first zero, which drops a
            // terminator that was stored with the value.
            strValue.ReleaseBuffer();
        }
        ::RegCloseKey(hSecKey);
        // The second query overwrites result and type, so a value that changed or vanished in
        // between yields the default.
        if (lResult == ERROR_SUCCESS && (dwType == REG_SZ || dwType == REG_EXPAND_SZ))
            return strValue;
        return strDefault;
    }
    // The profile API has no way to tell a long value: grow the buffer until it fits.
    CString strValue;
    // Sizes run 256, 512 and so on up to 0x100000 characters; a value too long for the last size
    // is returned cut off.
    for (DWORD nSize = 256; nSize <= 0x100000; nSize *= 2) {
        LPTSTR lpsz = strValue.GetBufferSetLength((int)nSize);
        DWORD nCopied = ::GetPrivateProfileString(lpszSection, lpszEntry, strDefault, lpsz, nSize,
                                                  IniPath(m_pszProfileName));
        strValue.ReleaseBuffer((int)nCopied);
        // A full buffer reports nSize - 1 characters, so 255 from a 256 buffer may mean a cut
        // value and is read again with 512. An exact fit costs one extra pass.
        if (nCopied < nSize - 1)
            break;
    }
    return strValue;
}

// A NULL entry deletes the section and a NULL value deletes the entry. The .INI branch passes the
// NULLs on, as WritePrivateProfileString has the same convention.
BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    if (lpszSection == NULL)
        return FALSE;
    if (m_pszRegistryKey != NULL) {
        if (lpszEntry == NULL) {
            // No entry: the whole section goes.
            HKEY hAppKey = GetAppRegistryKey();
            if (hAppKey == NULL)
                return FALSE;
            LONG lResult = ::RegDeleteTree(hAppKey, lpszSection);
            ::RegCloseKey(hAppKey);
            // Deleting a section that does not exist counts as success, as does deleting a missing
            // entry below.
            return lResult == ERROR_SUCCESS || lResult == ERROR_FILE_NOT_FOUND;
        }
        HKEY hSecKey = GetSectionKey(lpszSection);
        if (hSecKey == NULL)
            return FALSE;
        LONG lResult;
        if (lpszValue == NULL) {
            // No value: the entry goes.
            lResult = ::RegDeleteValue(hSecKey, lpszEntry);
            if (lResult == ERROR_FILE_NOT_FOUND)
                lResult = ERROR_SUCCESS;
        } else {
            // The size is in bytes and includes the terminator, as REG_SZ data should.
            lResult = ::RegSetValueEx(hSecKey, lpszEntry, 0, REG_SZ, (const BYTE*)lpszValue,
                                      (DWORD)(lstrlen(lpszValue) + 1) * sizeof(TCHAR));
        }
        ::RegCloseKey(hSecKey);
        return lResult == ERROR_SUCCESS;
    }
    return ::WritePrivateProfileString(lpszSection, lpszEntry, lpszValue, IniPath(m_pszProfileName));
}

// On TRUE the caller owns *ppData and must release it with delete[]. On FALSE, once both pointers
// have been checked, the outputs are NULL and 0.
BOOL CWinApp::GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes)
{
    if (ppData == NULL || pBytes == NULL)
        return FALSE;
    *ppData = NULL;
    *pBytes = 0;
    if (lpszSection == NULL || lpszEntry == NULL)
        return FALSE;
    if (m_pszRegistryKey != NULL) {
        HKEY hSecKey = GetSectionKey(lpszSection);
        if (hSecKey == NULL)
            return FALSE;
        DWORD dwType = 0;
        DWORD dwCount = 0;
        LONG lResult = ::RegQueryValueEx(hSecKey, lpszEntry, NULL, &dwType, NULL, &dwCount);
        // An empty registry value still gets a one-byte buffer and succeeds with *pBytes 0.
        if (lResult == ERROR_SUCCESS && dwType == REG_BINARY) {
            *ppData = new BYTE[dwCount > 0 ? dwCount : 1];
            lResult = ::RegQueryValueEx(hSecKey, lpszEntry, NULL, &dwType, *ppData, &dwCount);
        }
        ::RegCloseKey(hSecKey);
        if (lResult == ERROR_SUCCESS && dwType == REG_BINARY) {
            *pBytes = dwCount;
            return TRUE;
        }
        // Reached with a buffer only if the second query failed; otherwise the pointer is still
        // NULL and delete[] does nothing.
        delete[] *ppData;
        *ppData = NULL;
        return FALSE;
    }
    CString str = GetProfileString(lpszSection, lpszEntry, NULL);
    int nLen = str.GetLength();
    // A missing entry arrives here as an empty string. Two letters make one byte, so an odd length
    // cannot be decoded.
    if (nLen == 0 || (nLen % 2) != 0)
        return FALSE;
    UINT nBytes = (UINT)nLen / 2;
    BYTE* pData = new BYTE[nBytes];
    for (UINT i = 0; i < nBytes; i++) {
        TCHAR lo = str[(int)(i * 2)];
        TCHAR hi = str[(int)(i * 2 + 1)];
        if (lo < 'A' || lo > 'P' || hi < 'A' || hi > 'P') {
            delete[] pData;
            return FALSE;   // not written by WriteProfileBinary
        }
        // Reverses EncodeBinary: "KD" gives 10 and 3, and 3 << 4 | 10 is 0x3A.
        pData[i] = (BYTE)(((hi - 'A') << 4) | (lo - 'A'));
    }
    *ppData = pData;
    *pBytes = nBytes;
    return TRUE;
}

// NULL data is accepted only together with a count of 0.
BOOL CWinApp::WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes)
{
    if (lpszSection == NULL || lpszEntry == NULL || (pData == NULL && nBytes != 0))
        return FALSE;
    if (m_pszRegistryKey != NULL) {
        HKEY hSecKey = GetSectionKey(lpszSection);
        if (hSecKey == NULL)
            return FALSE;
        LONG lResult = ::RegSetValueEx(hSecKey, lpszEntry, 0, REG_BINARY, pData, nBytes);
        ::RegCloseKey(hSecKey);
        return lResult == ERROR_SUCCESS;
    }
    // The temporary string from EncodeBinary lives until the call returns, so the pointer passed
    // on stays valid.
    return WriteProfileString(lpszSection, lpszEntry, EncodeBinary(pData, nBytes));
}

// Removes the named key with everything below it. Results are dropped, so a caller cannot tell
// whether it worked.
void CWinApp::DelRegTree(HKEY hParentKey, const CString& strKeyName)
{
    ::RegDeleteTree(hParentKey, strKeyName);
    ::RegDeleteKey(hParentKey, strKeyName);
}
