// The block allocator of the collections, the run-time classes of the named collections and their few
// non-template members.
#include "afxcoll.h"

/////////////////////////////////////////////////////////////////////////////
// CPlex

CPlex* PASCAL CPlex::Create(CPlex*& pHead, UINT_PTR nMax, UINT_PTR cbElement)
{
    // The assertion stops debug builds only; the test after it makes release builds throw as well.
    ASSERT(nMax > 0 && cbElement > 0);
    if (nMax == 0 || cbElement == 0)
        AfxThrowInvalidArgException();
    const UINT_PTR kMaxBytes = (UINT_PTR)-1 / 2;
    // The limit is divided instead of multiplying the sizes, because the product could wrap. With
    // 32-bit sizes, 357913942 elements of 12 bytes come to 8 after overflow, and a far too small
    // block would be allocated.
    if (nMax > (kMaxBytes - sizeof(CPlex)) / cbElement)
        AfxThrowMemoryException();
    // One allocation holds the header with the elements right behind it. The bytes are raw:
    // nothing is constructed in them, so that is up to the caller.
    CPlex* p = reinterpret_cast<CPlex*>(new BYTE[sizeof(CPlex) + nMax * cbElement]);
    // The new block goes to the front of the chain. Since pHead changes only after the allocation,
    // an exception leaves the existing chain intact.
    p->pNext = pHead;
    pHead = p;
    return p;
}

// Frees this block and all that follow it, so the caller must drop its head pointer afterwards. No
// element destructors run; elements that need them have to be destroyed before.
void CPlex::FreeDataChain()
{
    CPlex* p = this;
    while (p != NULL) {
        // The link is read before the delete, as it lies in the memory being freed.
        CPlex* pNext = p->pNext;
        // Cast back to BYTE because the block was allocated as a BYTE array.
        delete[] reinterpret_cast<BYTE*>(p);
        p = pNext;
    }
}

void AFXAPI AfxCollectionsImpl::ThrowShortRead(CArchive& ar)
{
    // Reports the short read as an end of file and passes the archive's file name along for the
    // error message.
    AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
}

/////////////////////////////////////////////////////////////////////////////
// Run-time classes

IMPLEMENT_SERIAL(CByteArray, CObject, 0)
IMPLEMENT_SERIAL(CWordArray, CObject, 0)
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
IMPLEMENT_DYNAMIC(CUIntArray, CObject)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_SERIAL(CObArray, CObject, 0)
IMPLEMENT_SERIAL(CStringArray, CObject, 0)

IMPLEMENT_DYNAMIC(CPtrList, CObject)
IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_SERIAL(CStringList, CObject, 0)

IMPLEMENT_DYNAMIC(CMapWordToPtr, CObject)
IMPLEMENT_DYNAMIC(CMapPtrToWord, CObject)
IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)
IMPLEMENT_SERIAL(CMapWordToOb, CObject, 0)
IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)
IMPLEMENT_SERIAL(CMapStringToOb, CObject, 0)
IMPLEMENT_SERIAL(CMapStringToString, CObject, 0)

/////////////////////////////////////////////////////////////////////////////
// Collections of raw pointers (and of UINT, whose size once differed between platforms) have no archive form.

void CUIntArray::Serialize(CArchive& ar) { CObject::Serialize(ar); }
// Only the base class is called, so no elements are written, and loading leaves the present
// contents alone.
void CPtrArray::Serialize(CArchive& ar) { CObject::Serialize(ar); }
void CPtrList::Serialize(CArchive& ar) { CObject::Serialize(ar); }
void CMapWordToPtr::Serialize(CArchive& ar) { CObject::Serialize(ar); }
void CMapPtrToWord::Serialize(CArchive& ar) { CObject::Serialize(ar); }
void CMapPtrToPtr::Serialize(CArchive& ar) { CObject::Serialize(ar); }
void CMapStringToPtr::Serialize(CArchive& ar) { CObject::Serialize(ar); }

/////////////////////////////////////////////////////////////////////////////
// LookupKey: the map's own copy of a key, which lives as long as the association.

namespace {

// Shared by the three string-keyed maps. The result points into the map's pair instead of at the
// caller's key, so it stays usable after the caller's buffer is gone, but not after the pair is
// removed.
template <class MAP>
BOOL LookupStringKey(const MAP& map, LPCTSTR key, LPCTSTR& rKey)
{
    const typename MAP::CPair* pPair = map.PLookup(key);
    // When the key is absent rKey keeps its old value, so the result must be tested before using
    // it.
    if (pPair == NULL)
        return FALSE;
    rKey = pPair->key;
    return TRUE;
}

}  // namespace

BOOL CMapStringToPtr::LookupKey(LPCTSTR key, LPCTSTR& rKey) const
{
    return LookupStringKey(*this, key, rKey);
}

BOOL CMapStringToOb::LookupKey(LPCTSTR key, LPCTSTR& rKey) const
{
    return LookupStringKey(*this, key, rKey);
}

BOOL CMapStringToString::LookupKey(LPCTSTR key, LPCTSTR& rKey) const
{
    return LookupStringKey(*this, key, rKey);
}
