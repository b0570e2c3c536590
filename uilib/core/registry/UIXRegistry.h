// Registry access for the library's saved control state: one key below HKEY_CURRENT_USER (or
// HKEY_LOCAL_MACHINE), typed values, and structured data kept as the archive image of the data in a binary
// value.
//   CUIXRegistry
//
// Every operation answers non-zero for success. A read-only wrapper refuses every write, key creation and key
// deletion without touching the registry. An empty or NULL value name addresses the key's default value.
#pragma once
#include <afxwin.h>
#include <afxcoll.h>

class CUIXRegistry : public CObject
{
    DECLARE_DYNCREATE(CUIXRegistry)
public:
    CUIXRegistry();
    virtual ~CUIXRegistry();

    virtual BOOL EnumValueNames(CStringArray& names);
    virtual BOOL VerifyKey(LPCTSTR lpszPath);
    virtual BOOL VerifyValue(LPCTSTR lpszValue);
    virtual BOOL CreateKey(LPCTSTR lpszPath);
    virtual BOOL Open(LPCTSTR lpszPath);
    // CreateKey and Open for a save or load that uses the key at once. A key kept open from an earlier use is
    // lent without first asking the registry whether it still exists: only when the first operation on it fails
    // is the key checked, and a key deleted since is then created or opened anew and the operation tried again.
    // When the path cannot be opened any more, that operation fails and KeyLost() answers TRUE.
    BOOL CreateKeyForImmediateUse(LPCTSTR lpszPath);
    BOOL OpenForImmediateUse(LPCTSTR lpszPath);
    BOOL KeyLost() const { return m_bKeyLost; }
    virtual void Close();
    virtual BOOL DeleteValue(LPCTSTR lpszValue);
    // Deletes the key and everything below it, below HKEY_LOCAL_MACHINE when bAdmin is set, else below
    // HKEY_CURRENT_USER (the argument decides, not the wrapper's own admin choice).
    virtual BOOL DeleteKey(LPCTSTR lpszPath, BOOL bAdmin = FALSE);

    virtual BOOL WriteObjectPtr(LPCTSTR lpszValue, CObject* pObject);
    virtual BOOL WriteObject(LPCTSTR lpszValue, CObject& object);
    virtual BOOL WriteCollection(LPCTSTR lpszValue, CObList& list);
    virtual BOOL WriteBinary(LPCTSTR lpszValue, const BYTE* pData, UINT nBytes);
    virtual BOOL WritePoint(LPCTSTR lpszValue, const CPoint& point);
    virtual BOOL WriteRect(LPCTSTR lpszValue, const CRect& rect);
    virtual BOOL WriteWordArray(LPCTSTR lpszValue, CWordArray& array);
    virtual BOOL WriteCollection(LPCTSTR lpszValue, CByteArray& array);
    virtual BOOL WriteCollection(LPCTSTR lpszValue, CDWordArray& array);
    virtual BOOL WriteCollection(LPCTSTR lpszValue, CStringArray& array);
    virtual BOOL WriteCollection(LPCTSTR lpszValue, CStringList& list);
    virtual BOOL WriteString(LPCTSTR lpszValue, LPCTSTR lpszText);
    virtual BOOL WriteDouble(LPCTSTR lpszValue, double dblValue);
    virtual BOOL WriteDword(LPCTSTR lpszValue, DWORD dwValue);
    virtual BOOL WriteInt(LPCTSTR lpszValue, int nValue);

    // The caller owns the recreated object.
    virtual BOOL ReadObjectPtr(LPCTSTR lpszValue, CObject*& pObject);
    virtual BOOL ReadObject(LPCTSTR lpszValue, CObject& object);
    // Removes and deletes every object of the list first.
    virtual BOOL ReadObList(LPCTSTR lpszValue, CObList& list);
    // The caller frees the bytes with delete[].
    virtual BOOL ReadBinary(LPCTSTR lpszValue, BYTE*& pData, UINT& nBytes);
    virtual BOOL ReadRect(LPCTSTR lpszValue, CRect& rect);
    virtual BOOL ReadPoint(LPCTSTR lpszValue, CPoint& point);
    virtual BOOL ReadByteArray(LPCTSTR lpszValue, CByteArray& array);
    virtual BOOL ReadWordArray(LPCTSTR lpszValue, CWordArray& array);
    virtual BOOL ReadDWordArray(LPCTSTR lpszValue, CDWordArray& array);
    virtual BOOL ReadStringArray(LPCTSTR lpszValue, CStringArray& array);
    virtual BOOL ReadStringList(LPCTSTR lpszValue, CStringList& list);
    virtual BOOL ReadString(LPCTSTR lpszValue, CString& text);
    virtual BOOL ReadDouble(LPCTSTR lpszValue, double& dblValue);
    virtual BOOL ReadNumber(LPCTSTR lpszValue, int& nValue);
    virtual BOOL ReadNumber(LPCTSTR lpszValue, DWORD& dwValue);

    virtual BOOL EnumSubKeyNames(CStringArray& names);

    HKEY GetCurrentKey() const { return m_hKey; }
    const CString& GetPath() const { return m_strPath; }
    BOOL IsReadOnly() const { return m_bReadOnly; }
    BOOL IsAdmin() const { return m_bAdmin; }

protected:
    friend class CUIXRegistryScope;

    BOOL WriteValue(LPCTSTR lpszValue, DWORD dwType, const BYTE* pData, DWORD nBytes);
    BOOL ReadFixed(LPCTSTR lpszValue, void* pData, DWORD nMaxBytes);
    // Stores what write() puts into a storing archive as a binary value.
    template <class WRITE> BOOL WriteArchived(LPCTSTR lpszValue, WRITE write, UINT nGrowBytes = 1024);
    // Hands read() a loading archive over the stored bytes; archive and memory errors answer FALSE.
    template <class READ> BOOL ReadArchived(LPCTSTR lpszValue, READ read);
    // Empties the collection, then loads it through its own serialization.
    template <class COLLECTION> BOOL ReadCollection(LPCTSTR lpszValue, COLLECTION& collection)
    {
        collection.RemoveAll();
        return ReadObject(lpszValue, collection);
    }
    // Appends the names enumerate reads (index, buffer, length) until it fails; answers how many it read.
    template <class ENUMERATE> int EnumNames(CStringArray& names, ENUMERATE enumerate);
    HKEY RootKey(BOOL bAdmin) const { return bAdmin ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }
    REGSAM OpenAccess() const;
    // Creates (bCreate) or opens the path below the current key and makes it the current key; a key kept open
    // is checked first unless bCheckKept is clear.
    BOOL AcquireKey(LPCTSTR lpszPath, bool bCreate, bool bCheckKept);
    // Checks a key lent unchecked before an operation that cannot tell a deleted key by its own failure.
    BOOL CheckLentKey();
    // Forgets the deleted lent key and acquires its path anew; FALSE (and the key lost) when that fails.
    BOOL ReacquireKey();
    // Runs call(key) on the current key; when it fails as the first operation on a key lent unchecked, a key
    // deleted since is acquired anew and call tried once more.
    template <class CALL> LONG CallOnKey(CALL call);

    LONG m_lResult;
    DWORD m_dwType;
    DWORD m_dwSize;
    HKEY m_hKey;
    BOOL m_bAdmin;
    CString m_strPath;
    BOOL m_bReadOnly;
    // The key was lent from the kept keys without a check; its path and how it was acquired, to acquire it anew.
    BOOL m_bUnchecked;
    BOOL m_bKeyLost;
    bool m_bLentCreated;
    HKEY m_hLentRoot;
    CString m_strLentPath;
};

// The key path, relative to the root key, under which a library family keeps its state: the explicit profile
// path when one is given, else "SOFTWARE\<registry key>\<profile name>\<section postfix>\" from the
// application object (empty without an application, registry key or profile name).
CString BuildRegistryPath(LPCTSTR lpszSectionPostfix, LPCTSTR lpszProfilePath);
