// afxcoll.h - the named collections of the class-library layer.
// Arrays: CByteArray, CWordArray, CDWordArray, CUIntArray, CPtrArray, CObArray, CStringArray.
// Lists:  CPtrList, CObList, CStringList.
// Maps:   CMapWordToPtr, CMapPtrToWord, CMapPtrToPtr, CMapWordToOb, CMapStringToPtr, CMapStringToOb,
//         CMapStringToString.
//
// Each is the matching template collection of afxtempl.h with the element types fixed, so their archive forms
// are the template forms: a count, then the elements (raw bytes for numbers, the archive string form for
// strings, the archive object form for CObject*). The pointer collections (CPtrArray, CPtrList, the maps to
// void*) and CUIntArray do not serialize: their Serialize writes and reads nothing.
// Word and pointer keys hash as key >> 4, string keys as hash * 33 + ch.
#pragma once

#include "afxtempl.h"

#ifndef AFXCOLL_DECLARED_
#define AFXCOLL_DECLARED_

// Bucket hash of the word and pointer maps.
struct CMapShiftHash_
{
    // Drops the low four bits, so any 16 consecutive word keys share one hash: 0x0120 to 0x012F
    // all give 0x12. A WORD key can yield at most 4096 different values, 0 to 0xFFF.
    template<class ARG_KEY>
    static UINT Hash(ARG_KEY key)
    {
        // The test must be made at compile time, because a cast of a 64-bit pointer straight to
        // DWORD would lose its high half. The pointer branch shifts at full width first and
        // narrows after, so bits 4 to 35 of the address reach the hash; 0x12340 gives 0x1234.
        if constexpr (std::is_pointer<ARG_KEY>::value)
            return (UINT)(((DWORD_PTR)key) >> 4);
        else
            return ((UINT)(DWORD)key) >> 4;
    }
};

/////////////////////////////////////////////////////////////////////////////
// Arrays

class CByteArray : public CArray<BYTE, BYTE>
{
    DECLARE_SERIAL(CByteArray)
public:
    // Loading from an archive creates the object before reading into it, so a serializable
    // collection must be constructible without arguments.
    CByteArray() {}
};

class CWordArray : public CArray<WORD, WORD>
{
    DECLARE_SERIAL(CWordArray)
public:
    CWordArray() {}
};

class CDWordArray : public CArray<DWORD, DWORD>
{
    DECLARE_SERIAL(CDWordArray)
public:
    CDWordArray() {}
};

class CUIntArray : public CArray<UINT, UINT>
{
    // Run-time class information only: unlike the DECLARE_SERIAL arrays, this type cannot be
    // created by an archive from a stored object.
    DECLARE_DYNAMIC(CUIntArray)
public:
    CUIntArray() {}
    // Hides the element-writing Serialize inherited from CArray. An owner that needs the values
    // kept must store and load them itself, in the same order on both sides.
    virtual void Serialize(CArchive& ar);
};

class CPtrArray : public CArray<void*, void*>
{
    DECLARE_DYNAMIC(CPtrArray)
public:
    CPtrArray() {}
    // An address means nothing once the process that wrote it has ended, so the inherited raw
    // element transfer must not run here.
    virtual void Serialize(CArchive& ar);
};

// Holds plain pointers: removing an element or destroying the array does not delete the object.
// Whoever fills or loads the array must delete the objects.
class CObArray : public CArray<CObject*, CObject*>
{
    DECLARE_SERIAL(CObArray)
public:
    CObArray() {}
};

class CStringArray : public CArray<CString, const CString&>
{
    DECLARE_SERIAL(CStringArray)
public:
    CStringArray() {}

    // A SetAt declared here hides every SetAt of the base, so both argument forms are declared.
    // The CArray:: qualifier is required, since an unqualified call would find this class's
    // overloads again. The temporary CString lives until the call returns.
    void SetAt(INT_PTR nIndex, LPCTSTR newElement) { CArray::SetAt(nIndex, CString(newElement)); }
    void SetAt(INT_PTR nIndex, const CString& newElement) { CArray::SetAt(nIndex, newElement); }
    // Unlike SetAt, the index may lie past the end: index 5 on an array of 2 makes the size 6,
    // with empty strings at 2 to 4.
    void SetAtGrow(INT_PTR nIndex, LPCTSTR newElement) { CArray::SetAtGrow(nIndex, CString(newElement)); }
    void SetAtGrow(INT_PTR nIndex, const CString& newElement) { CArray::SetAtGrow(nIndex, newElement); }
    INT_PTR Add(LPCTSTR newElement) { return CArray::Add(CString(newElement)); }
    INT_PTR Add(const CString& newElement) { return CArray::Add(newElement); }
    // One temporary supplies all nCount copies: inserting "x" twice at index 1 of {a, b} gives {a,
    // x, x, b}.
    void InsertAt(INT_PTR nIndex, LPCTSTR newElement, INT_PTR nCount = 1) { CArray::InsertAt(nIndex, CString(newElement), nCount); }
    void InsertAt(INT_PTR nIndex, const CString& newElement, INT_PTR nCount = 1) { CArray::InsertAt(nIndex, newElement, nCount); }
    // Repeated here because the two overloads above hide the base's array form.
    void InsertAt(INT_PTR nStartIndex, CStringArray* pNewArray) { CArray::InsertAt(nStartIndex, pNewArray); }
};

/////////////////////////////////////////////////////////////////////////////
// Lists

class CPtrList : public CList<void*, void*>
{
    DECLARE_DYNAMIC(CPtrList)
public:
    // nBlockSize is how many nodes are allocated at a time, not a limit on the length. The
    // explicit keyword stops a number from silently turning into a list.
    explicit CPtrList(INT_PTR nBlockSize = 10) : CList<void*, void*>(nBlockSize) {}
    virtual void Serialize(CArchive& ar);
};

// Like CObArray, the list does not own the objects its nodes point to.
class CObList : public CList<CObject*, CObject*>
{
    DECLARE_SERIAL(CObList)
public:
    explicit CObList(INT_PTR nBlockSize = 10) : CList<CObject*, CObject*>(nBlockSize) {}
};

class CStringList : public CList<CString, const CString&>
{
    DECLARE_SERIAL(CStringList)
public:
    explicit CStringList(INT_PTR nBlockSize = 10) : CList<CString, const CString&>(nBlockSize) {}

    // Both text forms are declared because one AddHead in this class hides all those of CList; the
    // same holds for the other forwarding methods below.
    POSITION AddHead(LPCTSTR newElement) { return CList::AddHead(CString(newElement)); }
    POSITION AddHead(const CString& newElement) { return CList::AddHead(newElement); }
    POSITION AddTail(LPCTSTR newElement) { return CList::AddTail(CString(newElement)); }
    POSITION AddTail(const CString& newElement) { return CList::AddTail(newElement); }
    // With this overload beside the LPCTSTR one, a bare NULL argument is ambiguous and does not
    // compile; cast it to the type meant.
    void AddHead(CStringList* pNewList) { CList::AddHead(pNewList); }
    void AddTail(CStringList* pNewList) { CList::AddTail(pNewList); }
    void SetAt(POSITION pos, LPCTSTR newElement) { CList::SetAt(pos, CString(newElement)); }
    void SetAt(POSITION pos, const CString& newElement) { CList::SetAt(pos, newElement); }
    POSITION InsertBefore(POSITION position, LPCTSTR newElement) { return CList::InsertBefore(position, CString(newElement)); }
    POSITION InsertBefore(POSITION position, const CString& newElement) { return CList::InsertBefore(position, newElement); }
    POSITION InsertAfter(POSITION position, LPCTSTR newElement) { return CList::InsertAfter(position, CString(newElement)); }
    POSITION InsertAfter(POSITION position, const CString& newElement) { return CList::InsertAfter(position, newElement); }
    // Compares text, not addresses, because the pointer becomes a CString first. The search begins
    // after startAfter, or at the head when it is NULL, so passing back the last result finds the
    // next match.
    POSITION Find(LPCTSTR searchValue, POSITION startAfter = NULL) const { return CList::Find(CString(searchValue), startAfter); }
    POSITION Find(const CString& searchValue, POSITION startAfter = NULL) const { return CList::Find(searchValue, startAfter); }
};

/////////////////////////////////////////////////////////////////////////////
// Maps

class CMapWordToPtr : public CMapBase_<WORD, WORD, void*, void*, CMapShiftHash_>
{
    DECLARE_DYNAMIC(CMapWordToPtr)
public:
    explicit CMapWordToPtr(INT_PTR nBlockSize = 10) : CMapBase_(nBlockSize) {}
    // Calls the same hash that the base receives as its template argument. If one changes, change
    // the other too, or callers will see values that differ from the map's.
    UINT HashKey(WORD key) const { return CMapShiftHash_::Hash<WORD>(key); }
    virtual void Serialize(CArchive& ar);
};

class CMapPtrToWord : public CMapBase_<void*, void*, WORD, WORD, CMapShiftHash_>
{
    DECLARE_DYNAMIC(CMapPtrToWord)
public:
    explicit CMapPtrToWord(INT_PTR nBlockSize = 10) : CMapBase_(nBlockSize) {}
    UINT HashKey(void* key) const { return CMapShiftHash_::Hash<void*>(key); }
    virtual void Serialize(CArchive& ar);
};

class CMapPtrToPtr : public CMapBase_<void*, void*, void*, void*, CMapShiftHash_>
{
    DECLARE_DYNAMIC(CMapPtrToPtr)
public:
    explicit CMapPtrToPtr(INT_PTR nBlockSize = 10) : CMapBase_(nBlockSize) {}
    UINT HashKey(void* key) const { return CMapShiftHash_::Hash<void*>(key); }
    virtual void Serialize(CArchive& ar);
};

// The values are plain object pointers, so removing an entry leaves its object alive for the
// caller to delete.
class CMapWordToOb : public CMapBase_<WORD, WORD, CObject*, CObject*, CMapShiftHash_>
{
    DECLARE_SERIAL(CMapWordToOb)
public:
    explicit CMapWordToOb(INT_PTR nBlockSize = 10) : CMapBase_(nBlockSize) {}
    UINT HashKey(WORD key) const { return CMapShiftHash_::Hash<WORD>(key); }
};

// Keys are stored as CString but passed as LPCTSTR, so the map holds its own copy of the text and
// the caller's buffer may be reused after an insertion.
class CMapStringToPtr : public CMapBase_<CString, LPCTSTR, void*, void*, CMapHashKey_>
{
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    explicit CMapStringToPtr(INT_PTR nBlockSize = 10) : CMapBase_(nBlockSize) {}
    UINT HashKey(LPCTSTR key) const { return AfxCollectionsImpl::HashString(key); }
    // On success rKey points at the key text held by the map, not at the caller's argument, so it
    // is valid only while that entry stays in the map.
    BOOL LookupKey(LPCTSTR key, LPCTSTR& rKey) const;
    virtual void Serialize(CArchive& ar);
};

class CMapStringToOb : public CMapBase_<CString, LPCTSTR, CObject*, CObject*, CMapHashKey_>
{
    DECLARE_SERIAL(CMapStringToOb)
public:
    explicit CMapStringToOb(INT_PTR nBlockSize = 10) : CMapBase_(nBlockSize) {}
    UINT HashKey(LPCTSTR key) const { return AfxCollectionsImpl::HashString(key); }
    BOOL LookupKey(LPCTSTR key, LPCTSTR& rKey) const;
};

// Values, like keys, go in as LPCTSTR and are held as CString, so both texts belong to the map and
// can be archived.
class CMapStringToString : public CMapBase_<CString, LPCTSTR, CString, LPCTSTR, CMapHashKey_>
{
    DECLARE_SERIAL(CMapStringToString)
public:
    explicit CMapStringToString(INT_PTR nBlockSize = 10) : CMapBase_(nBlockSize) {}
    UINT HashKey(LPCTSTR key) const { return AfxCollectionsImpl::HashString(key); }
    BOOL LookupKey(LPCTSTR key, LPCTSTR& rKey) const;
};

#endif  // AFXCOLL_DECLARED_
