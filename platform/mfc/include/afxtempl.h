// afxtempl.h - the template collections of the class-library layer.
// Classes: CArray, CList, CMap, CTypedPtrArray, CTypedPtrList, CTypedPtrMap.
// Helpers: ConstructElements, DestructElements, CopyElements, SerializeElements, CompareElements, HashKey.
//
// Archive forms (little-endian, written through CArchive):
//   CArray - element count (CArchive::WriteCount), then the elements through SerializeElements.
//   CList  - element count, then the elements head to tail, one SerializeElements call each.
//   CMap   - association count, then key and value of each association in hash-bucket order (bucket 0 first,
//            inside a bucket the most recently added key first), one SerializeElements call each.
// SerializeElements writes plain types as their raw bytes, CString in the archive's string form and CObject*
// through the archive's object writer.
#pragma once

#include "afx.h"
#include "afxplex_.h"

#include <algorithm>
#include <new>
#include <string.h>
#include <type_traits>
#include <utility>

#ifndef BEFORE_START_POSITION
// Marks an iteration that has not begun. It is neither NULL, which means there is nothing further,
// nor a node address. GetNextAssoc swaps it for the first association when it is first called.
#define BEFORE_START_POSITION ((POSITION)-1L)
#endif

/////////////////////////////////////////////////////////////////////////////
// Element helpers. The collections call these, so a program can specialise them for its own element types.

template<class TYPE>
inline void AFXAPI ConstructElements(TYPE* pElements, INT_PTR nCount)
{
    // Zeroed first, so plain types start as 0 as they always did in these collections.
    if (nCount > 0)
        memset(static_cast<void*>(pElements), 0, (size_t)nCount * sizeof(TYPE));
    // Default-initialisation leaves plain types untouched, so the zeros written above remain as
    // their value. Class types run their default constructor over the zeroed bytes. The storage
    // must be raw, because nothing here destroys an earlier object.
    for (; nCount-- > 0; pElements++)
        ::new (static_cast<void*>(pElements)) TYPE;
}

// Ends the lifetime of nCount elements but keeps their memory, which the caller frees or reuses. A
// count of zero or less does nothing.
template<class TYPE>
inline void AFXAPI DestructElements(TYPE* pElements, INT_PTR nCount)
{
    for (; nCount-- > 0; pElements++)
        pElements->~TYPE();
}

// Copies by assignment from front to back, so the destination elements must already be
// constructed. CArray calls SetSize first for that reason.
template<class TYPE>
inline void AFXAPI CopyElements(TYPE* pDest, const TYPE* pSrc, INT_PTR nCount)
{
    while (nCount-- > 0)
        *pDest++ = *pSrc++;
}

// Equality test used by CList::Find and the map lookups. The two types may differ, for instance a
// stored string against a string pointer, as long as == accepts the pair. A specialisation for a
// key type must agree with HashKey: keys that compare equal have to hash equal, or lookups search
// the wrong bucket.
template<class TYPE, class ARG_TYPE>
inline BOOL AFXAPI CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2)
{
    return *pElement1 == *pElement2;
}

namespace AfxCollectionsImpl {

// The element count a loading collection grows by while reading, so a damaged count cannot make it allocate
// more than the archive actually holds.
const INT_PTR kLoadChunkBytes = 64 * 1024;

// Matches the two string classes exactly. A class derived from one of them does not match, and
// SerializeElements would then treat it as raw bytes.
template<class TYPE>
struct IsArchiveString : std::integral_constant<bool, std::is_same<TYPE, CStringW>::value || std::is_same<TYPE, CStringA>::value> {};

// Matches only pointers to CObject itself. A pointer to a derived class is a different type and
// does not match.
template<class TYPE>
struct IsObjectPointer : std::integral_constant<bool, std::is_same<TYPE, CObject*>::value || std::is_same<TYPE, const CObject*>::value> {};

// Must not return: SerializeElements carries on with its loop after the call as though the bytes
// had been read.
void AFXAPI ThrowShortRead(CArchive& ar);

}  // namespace AfxCollectionsImpl

// Reads or writes nCount elements: plain types as their bytes, CString in the archive's string form, CObject*
// through the archive's object mechanism. A short read throws CArchiveException (endOfFile).
template<class TYPE>
void AFXAPI SerializeElements(CArchive& ar, TYPE* pElements, INT_PTR nCount)
{
    // Also covers an empty CArray, whose data pointer is NULL.
    if (nCount <= 0)
        return;
    // The branch is chosen at compile time, so an element type need only support the operations of
    // its own branch.
    if constexpr (AfxCollectionsImpl::IsArchiveString<TYPE>::value) {
        for (; nCount-- > 0; pElements++) {
            if (ar.IsStoring())
                ar << *pElements;
            else
                ar >> *pElements;
        }
    } else if constexpr (AfxCollectionsImpl::IsObjectPointer<TYPE>::value) {
        for (; nCount-- > 0; pElements++) {
            if (ar.IsStoring())
                ar.WriteObject(*pElements);
            else
                *pElements = ar.ReadObject(NULL);
        }
    } else {
        // Any other type is stored as its memory image. A class that owns memory or holds pointers
        // therefore needs its own specialisation, since the addresses it contains mean nothing
        // when read back.
        BYTE* pData = reinterpret_cast<BYTE*>(pElements);
        UINT_PTR nBytesLeft = (UINT_PTR)nCount * sizeof(TYPE);
        while (nBytesLeft > 0) {
            // The archive calls take a UINT length while the total may be wider, so the data goes
            // in pieces of at most 0x40000000 bytes (1 GiB). A block of 2.5 GiB takes three
            // rounds: 1, 1 and 0.5 GiB.
            UINT nChunk = (UINT)(nBytesLeft < 0x40000000u ? nBytesLeft : 0x40000000u);
            if (ar.IsStoring()) {
                ar.Write(pData, nChunk);
            } else if (ar.Read(pData, nChunk) != nChunk) {
                AfxCollectionsImpl::ThrowShortRead(ar);
            }
            pData += nChunk;
            nBytesLeft -= nChunk;
        }
    }
}

/////////////////////////////////////////////////////////////////////////////
// Hash functions for CMap. Integral keys use the minimal-standard generator step (x * 16807 mod 2^31-1, by
// Schrage's method); 64-bit keys hash their two halves and combine them with XOR; strings use hash * 33 + ch.

namespace AfxCollectionsImpl {

// Computes the product without 64-bit arithmetic. 127773 and 2836 are the quotient and remainder
// of 2^31-1 divided by 16807. Key 1 gives 16807; key 127773 has quotient 1 and remainder 0, giving
// -2836, which the final correction turns into 2147480811.
inline UINT HashDword(DWORD key)
{
    // ldiv semantics on a 32-bit long: quotient truncated towards zero, remainder with the dividend's sign.
    const LONG value = (LONG)key;
    const LONG quot = value / 127773;
    const LONG remIn = value % 127773;
    // Neither product can overflow a 32-bit LONG: the remainder is at most 127772 in magnitude,
    // and 16807 * 127772 is 2147464004. Both terms carry the same sign, so the subtraction stays
    // in range too.
    LONG rem = 16807 * remIn - 2836 * quot;
    // Brings a negative result back into the range 0 to 2^31-2, so the conversion to UINT keeps
    // its value.
    if (rem < 0)
        rem += 2147483647;
    return (UINT)rem;
}

// Characters count unsigned: WORD units of wide strings, BYTEs of narrow ones.
template <typename XCHAR>
inline UINT HashChars(const XCHAR* key)
{
    // A NULL string hashes to 0, the same as an empty one. The shift and add form hash * 33, and
    // overflow simply wraps because the type is unsigned. "ab" gives 97 * 33 + 98 = 3299.
    UINT nHash = 0;
    if (key != NULL) {
        while (*key)
            nHash = (nHash << 5) + nHash + (typename std::make_unsigned<XCHAR>::type)*key++;
    }
    return nHash;
}

inline UINT HashString(LPCWSTR key) { return HashChars(key); }
inline UINT HashString(LPCSTR key) { return HashChars(key); }

}  // namespace AfxCollectionsImpl

// Default hash, with the method picked from the key type at compile time. A key type that fits
// none of the named cases must convert to LONG, otherwise it needs its own specialisation.
template<class ARG_KEY>
inline UINT AFXAPI HashKey(ARG_KEY key)
{
    // ARG_KEY is often a const reference, so the qualifiers are stripped before the type tests;
    // otherwise const CStringW& would miss the CStringW branch.
    typedef typename std::remove_cv<typename std::remove_reference<ARG_KEY>::type>::type KeyType;
    if constexpr (std::is_same<KeyType, LPCWSTR>::value || std::is_same<KeyType, LPWSTR>::value ||
                  std::is_same<KeyType, LPCSTR>::value || std::is_same<KeyType, LPSTR>::value) {
        return AfxCollectionsImpl::HashString(key);
    } else if constexpr (std::is_same<KeyType, CStringW>::value) {
        // Hashes the characters rather than the object, so a CString and a plain string pointer
        // with the same text get the same value.
        return AfxCollectionsImpl::HashString(static_cast<LPCWSTR>(key));
    } else if constexpr (std::is_same<KeyType, CStringA>::value) {
        return AfxCollectionsImpl::HashString(static_cast<LPCSTR>(key));
    } else if constexpr (std::is_pointer<KeyType>::value) {
        // Only the low 32 bits of the address take part; on 64-bit builds the upper half is
        // dropped.
        return AfxCollectionsImpl::HashDword((DWORD)(DWORD_PTR)key);
    } else if constexpr ((std::is_integral<KeyType>::value || std::is_enum<KeyType>::value) && sizeof(KeyType) == 8) {
        // Both halves count, so keys that differ only above bit 31 can still get different hashes.
        // Key 1 gives 16807 XOR 0, which is 16807.
        const ULONGLONG value = (ULONGLONG)key;
        return AfxCollectionsImpl::HashDword((DWORD)(value & 0xFFFFFFFFu)) ^
               AfxCollectionsImpl::HashDword((DWORD)(value >> 32));
    } else {
        // Narrow signed keys are sign-extended through LONG, so a short of -1 hashes like a 32-bit
        // -1.
        return AfxCollectionsImpl::HashDword((DWORD)(LONG)key);
    }
}

/////////////////////////////////////////////////////////////////////////////
// CArray: a growable array. Elements live in one heap block; SetSize grows the block by m_nGrowBy elements
// (or, with a grow-by of 0, by an eighth of the size, at least 4 and at most 1024).

template<class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject
{
public:
    typedef TYPE BASE_TYPE;
    typedef ARG_TYPE BASE_ARG_TYPE;

    CArray();
    virtual ~CArray();

    INT_PTR GetSize() const { return m_nSize; }
    INT_PTR GetCount() const { return m_nSize; }
    BOOL IsEmpty() const { return m_nSize == 0; }
    INT_PTR GetUpperBound() const { return m_nSize - 1; }
    // A grow-by of -1 keeps the current setting; zero or more replaces it, with 0 selecting
    // automatic growth.
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1);

    void FreeExtra();
    // Releases the heap block as well as the elements, because a size of 0 is handled that way in
    // SetSize. The grow-by setting survives.
    void RemoveAll() { SetSize(0, -1); }

    const TYPE& GetAt(INT_PTR nIndex) const;
    TYPE& GetAt(INT_PTR nIndex);
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement);
    const TYPE& ElementAt(INT_PTR nIndex) const;
    TYPE& ElementAt(INT_PTR nIndex);

    // The pointer is NULL for an array that has no block, and it goes stale whenever SetSize,
    // FreeExtra or an insertion reallocates.
    const TYPE* GetData() const { return m_pData; }
    TYPE* GetData() { return m_pData; }

    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement);
    INT_PTR Add(ARG_TYPE newElement);
    INT_PTR Append(const CArray& src);
    void Copy(const CArray& src);

    const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }

    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1);
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1);
    void InsertAt(INT_PTR nStartIndex, CArray* pNewArray);

    virtual void Serialize(CArchive& ar);

protected:
    // Owned block holding m_nMaxSize slots. Slots 0 to m_nSize-1 contain live objects; the rest
    // are raw memory that must be constructed before use and must not be destroyed.
    TYPE* m_pData;
    INT_PTR m_nSize;
    INT_PTR m_nMaxSize;
    // Extra slots to add when the block is full; 0 means the amount is derived from the current
    // size.
    INT_PTR m_nGrowBy;

private:
    // Element moves: plain bytes for trivially copyable types (and, as a last resort, for types that can be
    // neither moved nor assigned), real moves otherwise so types that point into themselves stay intact.
    static constexpr bool kMoveByBytes =
        std::is_trivially_copyable<TYPE>::value || !std::is_move_constructible<TYPE>::value;
    // Separate from kMoveByBytes because shifting inside the block assigns onto live elements,
    // while relocation constructs into raw memory. A type that can be move-constructed but not
    // assigned is relocated by real moves yet shifted by bytes.
    static constexpr bool kShiftByBytes =
        std::is_trivially_copyable<TYPE>::value || !std::is_move_assignable<TYPE>::value;

    static TYPE* AllocateRaw(INT_PTR nCount);
    // The block was allocated as a BYTE array and has to be released as one. No element destructor
    // runs here, so callers destroy or relocate the elements first. NULL is accepted.
    static void FreeRaw(TYPE* p) { delete[] reinterpret_cast<BYTE*>(p); }
    static void RelocateElements(TYPE* pDest, TYPE* pSrc, INT_PTR nCount);
    void LoadElements(CArchive& ar, UINT_PTR nCount);

    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;
};

template<class TYPE, class ARG_TYPE>
CArray<TYPE, ARG_TYPE>::CArray()
    : m_pData(NULL), m_nSize(0), m_nMaxSize(0), m_nGrowBy(0)
{
}

template<class TYPE, class ARG_TYPE>
CArray<TYPE, ARG_TYPE>::~CArray()
{
    if (m_pData != NULL) {
        DestructElements<TYPE>(m_pData, m_nSize);
        FreeRaw(m_pData);
    }
}

// Returns uninitialised memory for nCount elements. The limit keeps the byte size within half the
// address range, so the multiplication cannot wrap to a small block; for 8-byte elements on a
// 64-bit build that is just under 2^60 elements.
template<class TYPE, class ARG_TYPE>
TYPE* CArray<TYPE, ARG_TYPE>::AllocateRaw(INT_PTR nCount)
{
    if (nCount < 0 || (UINT_PTR)nCount > ((UINT_PTR)-1 / 2) / sizeof(TYPE))
        AfxThrowMemoryException();
    BYTE* p = new BYTE[(size_t)nCount * sizeof(TYPE)];
    return reinterpret_cast<TYPE*>(p);
}

// Transfers elements to a new block and leaves the old slots as raw memory, so the caller frees
// the old block without destroying anything. The two blocks must not overlap.
template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::RelocateElements(TYPE* pDest, TYPE* pSrc, INT_PTR nCount)
{
    if constexpr (kMoveByBytes) {
        if (nCount > 0)
            memcpy(static_cast<void*>(pDest), static_cast<const void*>(pSrc), (size_t)nCount * sizeof(TYPE));
    } else {
        for (INT_PTR i = 0; i < nCount; i++) {
            ::new (static_cast<void*>(pDest + i)) TYPE(std::move(pSrc[i]));
            // The moved-from object still needs its destructor, since FreeRaw will not run it.
            pSrc[i].~TYPE();
        }
    }
}

// Central sizing routine, through which the other growing methods go. It has four cases: release
// everything, first allocation, resize within the block, and reallocation. Added elements come out
// default-constructed and removed ones are destroyed. References and pointers into the array are
// invalid after a reallocation.
template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetSize(INT_PTR nNewSize, INT_PTR nGrowBy)
{
    ASSERT(nNewSize >= 0);
    if (nNewSize < 0)
        AfxThrowInvalidArgException();
    if (nGrowBy >= 0)
        m_nGrowBy = nGrowBy;

    if (nNewSize == 0) {
        if (m_pData != NULL) {
            DestructElements<TYPE>(m_pData, m_nSize);
            FreeRaw(m_pData);
            m_pData = NULL;
        }
        m_nSize = m_nMaxSize = 0;
    } else if (m_pData == NULL) {
        // The first block has exactly the requested size unless the grow-by is larger: asking for
        // 3 with a grow-by of 16 reserves 16 slots and constructs 3.
        INT_PTR nAllocSize = nNewSize > m_nGrowBy ? nNewSize : m_nGrowBy;
        m_pData = AllocateRaw(nAllocSize);
        ConstructElements<TYPE>(m_pData, nNewSize);
        m_nSize = nNewSize;
        m_nMaxSize = nAllocSize;
    } else if (nNewSize <= m_nMaxSize) {
        // The block stays where it is, so only the difference is constructed or destroyed.
        // Shrinking keeps the spare capacity until FreeExtra or a size of 0.
        if (nNewSize > m_nSize)
            ConstructElements<TYPE>(m_pData + m_nSize, nNewSize - m_nSize);
        else if (m_nSize > nNewSize)
            DestructElements<TYPE>(m_pData + nNewSize, m_nSize - nNewSize);
        m_nSize = nNewSize;
    } else {
        INT_PTR nGrowArrayBy = m_nGrowBy;
        if (nGrowArrayBy == 0) {
            // With a full array of 100 elements, 100 / 8 gives 12 and the new capacity is 112.
            // With 10 elements the minimum of 4 applies, giving 14.
            nGrowArrayBy = m_nSize / 8;
            nGrowArrayBy = nGrowArrayBy < 4 ? 4 : (nGrowArrayBy > 1024 ? 1024 : nGrowArrayBy);
        }
        // Takes the larger of the request and the stepped capacity. From 100 slots, a request for
        // 101 gives 112, while a request for 200 gives exactly 200.
        INT_PTR nNewMax = nNewSize < m_nMaxSize + nGrowArrayBy ? m_nMaxSize + nGrowArrayBy : nNewSize;
        if (nNewMax < m_nMaxSize)
            AfxThrowMemoryException();
        TYPE* pNewData = AllocateRaw(nNewMax);
        RelocateElements(pNewData, m_pData, m_nSize);
        ConstructElements<TYPE>(pNewData + m_nSize, nNewSize - m_nSize);
        // Only the memory is freed, because RelocateElements has already ended the lifetime of the
        // old elements.
        FreeRaw(m_pData);
        m_pData = pNewData;
        m_nSize = nNewSize;
        m_nMaxSize = nNewMax;
    }
}

// Cuts the capacity down to the current size by moving the elements to a block that fits exactly.
// An array with no elements ends up with no block.
template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::FreeExtra()
{
    if (m_nSize == m_nMaxSize)
        return;
    TYPE* pNewData = NULL;
    if (m_nSize != 0) {
        pNewData = AllocateRaw(m_nSize);
        RelocateElements(pNewData, m_pData, m_nSize);
    }
    FreeRaw(m_pData);
    m_pData = pNewData;
    m_nMaxSize = m_nSize;
}

template<class TYPE, class ARG_TYPE>
const TYPE& CArray<TYPE, ARG_TYPE>::GetAt(INT_PTR nIndex) const
{
    ASSERT(nIndex >= 0 && nIndex < m_nSize);
    // The explicit test still applies in builds where ASSERT compiles to nothing, so a bad index
    // raises an exception instead of reading outside the elements.
    if (nIndex < 0 || nIndex >= m_nSize)
        AfxThrowInvalidArgException();
    return m_pData[nIndex];
}

template<class TYPE, class ARG_TYPE>
TYPE& CArray<TYPE, ARG_TYPE>::GetAt(INT_PTR nIndex)
{
    ASSERT(nIndex >= 0 && nIndex < m_nSize);
    if (nIndex < 0 || nIndex >= m_nSize)
        AfxThrowInvalidArgException();
    return m_pData[nIndex];
}

template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAt(INT_PTR nIndex, ARG_TYPE newElement)
{
    // The range check is in GetAt; SetAt never grows the array, which is what SetAtGrow is for.
    GetAt(nIndex) = newElement;
}

template<class TYPE, class ARG_TYPE>
const TYPE& CArray<TYPE, ARG_TYPE>::ElementAt(INT_PTR nIndex) const
{
    return GetAt(nIndex);
}

template<class TYPE, class ARG_TYPE>
TYPE& CArray<TYPE, ARG_TYPE>::ElementAt(INT_PTR nIndex)
{
    return GetAt(nIndex);
}

// Stores at any non-negative index. Slots between the old end and nIndex are default-constructed:
// with 2 elements, SetAtGrow(5, x) gives size 6, defaults at 2 to 4 and x at 5.
template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
{
    ASSERT(nIndex >= 0);
    if (nIndex < 0)
        AfxThrowInvalidArgException();
    if (nIndex >= m_nSize) {
        // newElement may refer to an element of this array, which growing would move: copy it first.
        TYPE value(newElement);
        SetSize(nIndex + 1, -1);
        m_pData[nIndex] = std::move(value);
    } else {
        // Nothing is moved in this case, so the argument can be assigned directly even if it
        // refers into this array.
        m_pData[nIndex] = newElement;
    }
}

template<class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::Add(ARG_TYPE newElement)
{
    // The old size is the index of the new last element, so it has to be taken before the array
    // grows.
    INT_PTR nIndex = m_nSize;
    SetAtGrow(nIndex, newElement);
    return nIndex;
}

// Returns the index of the first appended element, which is the old size. The source must be
// another array: SetSize would change the source's size and block too if both were the same
// object.
template<class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::Append(const CArray& src)
{
    ASSERT(this != &src);
    if (this == &src)
        AfxThrowInvalidArgException();
    INT_PTR nOldSize = m_nSize;
    SetSize(m_nSize + src.m_nSize);
    CopyElements<TYPE>(m_pData + nOldSize, src.m_pData, src.m_nSize);
    return nOldSize;
}

template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Copy(const CArray& src)
{
    if (this != &src) {
        // Elements already present are reused and assigned over rather than rebuilt. Capacity is
        // kept when the source is smaller but not empty, and this array's grow-by setting is not
        // taken from the source.
        SetSize(src.m_nSize);
        CopyElements<TYPE>(m_pData, src.m_pData, src.m_nSize);
    }
}

// Opens a gap of nCount slots at nIndex and fills it with copies of one value. [a, b, c] with
// InsertAt(1, x, 2) grows to 5, shifts b and c to slots 3 and 4, and ends as [a, x, x, b, c].
template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount)
{
    ASSERT(nIndex >= 0 && nCount > 0);
    if (nIndex < 0 || nCount <= 0)
        AfxThrowInvalidArgException();
    TYPE value(newElement);  // newElement may live in this array
    if (nIndex >= m_nSize) {
        // Inserting past the end pads with default elements: with 2 elements, InsertAt(5, x, 2)
        // gives size 7, defaults at 2 to 4 and x at 5 and 6.
        SetSize(nIndex + nCount, -1);
    } else {
        INT_PTR nOldSize = m_nSize;
        SetSize(m_nSize + nCount, -1);
        if constexpr (kShiftByBytes) {
            // SetSize has constructed these tail elements, and the byte move is about to overwrite
            // them. They are destroyed first so that anything they own is released.
            DestructElements<TYPE>(m_pData + nOldSize, nCount);
            memmove(static_cast<void*>(m_pData + nIndex + nCount), static_cast<const void*>(m_pData + nIndex),
                    (size_t)(nOldSize - nIndex) * sizeof(TYPE));
            // After the move the gap holds only leftover bytes whose objects now live higher up.
            // They are constructed afresh, without running destructors, so that the assignments
            // below have live targets.
            ConstructElements<TYPE>(m_pData + nIndex, nCount);
        } else {
            // Source and destination can overlap with the destination higher, so the move runs
            // from the last element down. The tail built by SetSize supplies live objects to
            // assign onto.
            std::move_backward(m_pData + nIndex, m_pData + nOldSize, m_pData + nOldSize + nCount);
        }
    }
    while (nCount-- > 0)
        m_pData[nIndex++] = value;
}

// Removes nCount elements and closes the gap. The block is not reduced, so capacity stays as it
// was.
template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::RemoveAt(INT_PTR nIndex, INT_PTR nCount)
{
    ASSERT(nIndex >= 0 && nCount >= 0 && nIndex + nCount <= m_nSize);
    // Comparing nCount with m_nSize - nIndex avoids the sum nIndex + nCount, which could overflow
    // for huge arguments.
    if (nIndex < 0 || nCount < 0 || nIndex > m_nSize || nCount > m_nSize - nIndex)
        AfxThrowInvalidArgException();
    INT_PTR nMoveCount = m_nSize - (nIndex + nCount);
    if constexpr (kShiftByBytes) {
        // The removed elements are destroyed first, then the survivors are slid over them as
        // bytes. The vacated tail slots hold stale bytes and simply count as raw memory once
        // m_nSize drops.
        DestructElements<TYPE>(m_pData + nIndex, nCount);
        if (nMoveCount > 0)
            memmove(static_cast<void*>(m_pData + nIndex), static_cast<const void*>(m_pData + nIndex + nCount),
                    (size_t)nMoveCount * sizeof(TYPE));
    } else {
        std::move(m_pData + nIndex + nCount, m_pData + m_nSize, m_pData + nIndex);
        // The survivors have been assigned downwards, so the last nCount slots are the surplus
        // objects. With 5 elements, RemoveAt(1, 2) moves 2 survivors and destroys slots 3 and 4.
        DestructElements<TYPE>(m_pData + nIndex + nMoveCount, nCount);
    }
    m_nSize -= nCount;
}

template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nStartIndex, CArray* pNewArray)
{
    ASSERT(pNewArray != NULL && nStartIndex >= 0);
    if (pNewArray == NULL || nStartIndex < 0)
        AfxThrowInvalidArgException();
    if (pNewArray == this) {
        // Inserting an array into itself: insert a copy.
        CArray copy;
        copy.Copy(*this);
        // The copy is a different object, so this nested call takes the ordinary path below.
        InsertAt(nStartIndex, &copy);
        return;
    }
    if (pNewArray->GetSize() > 0) {
        // One call opens the whole gap, filled with copies of the first source element; the loop
        // then assigns the remaining ones. That shifts the tail once rather than once per element.
        // An empty source changes nothing, even with a start index past the end.
        InsertAt(nStartIndex, pNewArray->GetAt(0), pNewArray->GetSize());
        for (INT_PTR i = 1; i < pNewArray->GetSize(); i++)
            SetAt(nStartIndex + i, pNewArray->GetAt(i));
    }
}

template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::LoadElements(CArchive& ar, UINT_PTR nCount)
{
    // Grows chunk by chunk, so a damaged count ends in an end-of-file exception rather than a huge allocation.
    const INT_PTR nChunk = AfxCollectionsImpl::kLoadChunkBytes / (INT_PTR)sizeof(TYPE) + 1;
    SetSize(0);
    UINT_PTR nDone = 0;
    while (nDone < nCount) {
        INT_PTR nThis = (nCount - nDone) < (UINT_PTR)nChunk ? (INT_PTR)(nCount - nDone) : nChunk;
        // The array grows before each read because SerializeElements writes into constructed
        // elements. m_pData is fetched afresh on the next line since this call may have moved the
        // block.
        SetSize((INT_PTR)nDone + nThis, -1);
        SerializeElements<TYPE>(ar, m_pData + nDone, nThis);
        nDone += (UINT_PTR)nThis;
    }
}

// Loading replaces the current contents, whereas CList and the maps add to what they already hold.
template<class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_nSize);
        SerializeElements<TYPE>(ar, m_pData, m_nSize);
    } else {
        LoadElements(ar, ar.ReadCount());
    }
}

/////////////////////////////////////////////////////////////////////////////
// CList: a doubly linked list. Nodes come from CPlex blocks of m_nBlockSize nodes and go back to a free list;
// when the list becomes empty every block is released.

template<class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject
{
protected:
    // While a node is in the list its data is a live object. On the free list data is raw memory,
    // and pNext links to the next free node.
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    typedef TYPE BASE_TYPE;
    typedef ARG_TYPE BASE_ARG_TYPE;

    explicit CList(INT_PTR nBlockSize = 10);
    virtual ~CList();

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead();
    const TYPE& GetHead() const;
    TYPE& GetTail();
    const TYPE& GetTail() const;

    TYPE RemoveHead();
    TYPE RemoveTail();

    POSITION AddHead(ARG_TYPE newElement);
    POSITION AddTail(ARG_TYPE newElement);
    void AddHead(CList* pNewList);
    void AddTail(CList* pNewList);

    void RemoveAll();

    // A POSITION is the node address itself, so it stays valid while other elements are added or
    // removed, and until its own element goes. An empty list returns NULL.
    POSITION GetHeadPosition() const { return (POSITION)m_pNodeHead; }
    POSITION GetTailPosition() const { return (POSITION)m_pNodeTail; }
    TYPE& GetNext(POSITION& rPosition);
    const TYPE& GetNext(POSITION& rPosition) const;
    TYPE& GetPrev(POSITION& rPosition);
    const TYPE& GetPrev(POSITION& rPosition) const;

    TYPE& GetAt(POSITION position);
    const TYPE& GetAt(POSITION position) const;
    void SetAt(POSITION pos, ARG_TYPE newElement);
    void RemoveAt(POSITION position);

    POSITION InsertBefore(POSITION position, ARG_TYPE newElement);
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement);

    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const;
    POSITION FindIndex(INT_PTR nIndex) const;

    virtual void Serialize(CArchive& ar);

protected:
    CNode* m_pNodeHead;
    CNode* m_pNodeTail;
    INT_PTR m_nCount;
    // Nodes that belong to m_pBlocks but are not in the list, reused before another block is
    // allocated.
    CNode* m_pNodeFree;
    // Chain of blocks that owns the memory of every node, in use or free. Single nodes are never
    // released on their own.
    struct CPlex* m_pBlocks;
    INT_PTR m_nBlockSize;

    // Takes a node from the free list and copy-constructs its data from value.
    CNode* NewNode(CNode* pPrev, CNode* pNext, ARG_TYPE value);
    void FreeNode(CNode* pNode);

private:
    static CNode* NodeAt(POSITION position);
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
};

template<class TYPE, class ARG_TYPE>
CList<TYPE, ARG_TYPE>::CList(INT_PTR nBlockSize)
    : m_pNodeHead(NULL), m_pNodeTail(NULL), m_nCount(0), m_pNodeFree(NULL), m_pBlocks(NULL),
      m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10)
{
    ASSERT(nBlockSize > 0);
}

template<class TYPE, class ARG_TYPE>
CList<TYPE, ARG_TYPE>::~CList()
{
    RemoveAll();
}

// Turns a position into its node, rejecting NULL. It cannot tell whether the node still belongs to
// this list, so the caller must pass a position that is current.
template<class TYPE, class ARG_TYPE>
typename CList<TYPE, ARG_TYPE>::CNode* CList<TYPE, ARG_TYPE>::NodeAt(POSITION position)
{
    ASSERT(position != NULL);
    if (position == NULL)
        AfxThrowInvalidArgException();
    return reinterpret_cast<CNode*>(position);
}

template<class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAll()
{
    // Only linked nodes hold constructed data, so the walk follows the list and ignores the free
    // nodes. Their memory goes with the blocks below, which is why the free list is cleared too.
    for (CNode* pNode = m_pNodeHead; pNode != NULL; pNode = pNode->pNext)
        pNode->data.~TYPE();
    m_nCount = 0;
    m_pNodeHead = m_pNodeTail = m_pNodeFree = NULL;
    if (m_pBlocks != NULL)
        m_pBlocks->FreeDataChain();
    m_pBlocks = NULL;
}

// Sets the links of the new node and counts it, but does not touch its neighbours or the list
// ends; the caller connects those afterwards. If copying the value throws, the list itself is
// unchanged.
template<class TYPE, class ARG_TYPE>
typename CList<TYPE, ARG_TYPE>::CNode* CList<TYPE, ARG_TYPE>::NewNode(CNode* pPrev, CNode* pNext, ARG_TYPE value)
{
    if (m_pNodeFree == NULL) {
        CPlex* pNewBlock = CPlex::Create(m_pBlocks, (UINT_PTR)m_nBlockSize, sizeof(CNode));
        // Chain the new nodes so the lowest address is handed out first.
        CNode* pNode = static_cast<CNode*>(pNewBlock->data()) + (m_nBlockSize - 1);
        for (INT_PTR i = m_nBlockSize - 1; i >= 0; i--, pNode--) {
            pNode->pNext = m_pNodeFree;
            m_pNodeFree = pNode;
        }
    }
    CNode* pNode = m_pNodeFree;
    ::new (static_cast<void*>(&pNode->data)) TYPE(value);  // may throw: the node stays on the free list
    // Has to come before the links are set, because until then pNext still holds the link to the
    // next free node.
    m_pNodeFree = m_pNodeFree->pNext;
    pNode->pPrev = pPrev;
    pNode->pNext = pNext;
    m_nCount++;
    return pNode;
}

// Destroys the data and recycles the node. The caller must already have unlinked it: when the
// count reaches 0, RemoveAll walks from the head and would destroy a node that was still attached
// a second time.
template<class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::FreeNode(CNode* pNode)
{
    pNode->data.~TYPE();
    pNode->pNext = m_pNodeFree;
    m_pNodeFree = pNode;
    m_nCount--;
    if (m_nCount == 0)
        RemoveAll();
}

template<class TYPE, class ARG_TYPE>
TYPE& CList<TYPE, ARG_TYPE>::GetHead()
{
    // Called only for its check: an empty list has a NULL head and raises the invalid-argument
    // exception.
    NodeAt((POSITION)m_pNodeHead);
    return m_pNodeHead->data;
}

template<class TYPE, class ARG_TYPE>
const TYPE& CList<TYPE, ARG_TYPE>::GetHead() const
{
    NodeAt((POSITION)m_pNodeHead);
    return m_pNodeHead->data;
}

template<class TYPE, class ARG_TYPE>
TYPE& CList<TYPE, ARG_TYPE>::GetTail()
{
    NodeAt((POSITION)m_pNodeTail);
    return m_pNodeTail->data;
}

template<class TYPE, class ARG_TYPE>
const TYPE& CList<TYPE, ARG_TYPE>::GetTail() const
{
    NodeAt((POSITION)m_pNodeTail);
    return m_pNodeTail->data;
}

template<class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::AddHead(ARG_TYPE newElement)
{
    CNode* pNewNode = NewNode(NULL, m_pNodeHead, newElement);
    // In an empty list the new node becomes the tail as well; otherwise the old head needs its
    // back link.
    if (m_pNodeHead != NULL)
        m_pNodeHead->pPrev = pNewNode;
    else
        m_pNodeTail = pNewNode;
    m_pNodeHead = pNewNode;
    return (POSITION)pNewNode;
}

template<class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::AddTail(ARG_TYPE newElement)
{
    CNode* pNewNode = NewNode(m_pNodeTail, NULL, newElement);
    if (m_pNodeTail != NULL)
        m_pNodeTail->pNext = pNewNode;
    else
        m_pNodeHead = pNewNode;
    m_pNodeTail = pNewNode;
    return (POSITION)pNewNode;
}

template<class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddHead(CList* pNewList)
{
    ASSERT(pNewList != NULL);
    if (pNewList == NULL)
        AfxThrowInvalidArgException();
    // Walks a fixed number of elements, so adding a list to itself terminates.
    INT_PTR nCount = pNewList->GetCount();
    // Going from tail to head while adding at the front keeps the order of the source. Adding [1,
    // 2] to itself puts in 2, then 1, and gives [1, 2, 1, 2].
    POSITION pos = pNewList->GetTailPosition();
    while (nCount-- > 0)
        AddHead(pNewList->GetPrev(pos));
}

template<class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddTail(CList* pNewList)
{
    ASSERT(pNewList != NULL);
    if (pNewList == NULL)
        AfxThrowInvalidArgException();
    // Taken before anything is added, for the same reason as in AddHead: with the list itself as
    // the source, the end would keep moving away.
    INT_PTR nCount = pNewList->GetCount();
    POSITION pos = pNewList->GetHeadPosition();
    while (nCount-- > 0)
        AddTail(pNewList->GetNext(pos));
}

template<class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveHead()
{
    // Raises the invalid-argument exception when the list is empty.
    NodeAt((POSITION)m_pNodeHead);
    CNode* pOldNode = m_pNodeHead;
    // The value is moved out before the node is released, since FreeNode destroys the data and may
    // free the block that holds it.
    TYPE returnValue(std::move(pOldNode->data));
    m_pNodeHead = pOldNode->pNext;
    if (m_pNodeHead != NULL)
        m_pNodeHead->pPrev = NULL;
    else
        m_pNodeTail = NULL;
    // Both ends are up to date by now, as FreeNode requires; for the last element they are both
    // NULL.
    FreeNode(pOldNode);
    return returnValue;
}

template<class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveTail()
{
    NodeAt((POSITION)m_pNodeTail);
    CNode* pOldNode = m_pNodeTail;
    TYPE returnValue(std::move(pOldNode->data));
    m_pNodeTail = pOldNode->pPrev;
    if (m_pNodeTail != NULL)
        m_pNodeTail->pNext = NULL;
    else
        m_pNodeHead = NULL;
    FreeNode(pOldNode);
    return returnValue;
}

template<class TYPE, class ARG_TYPE>
TYPE& CList<TYPE, ARG_TYPE>::GetNext(POSITION& rPosition)
{
    // The position moves on before the element is returned, so the caller may remove the returned
    // element and continue. It becomes NULL after the tail.
    CNode* pNode = NodeAt(rPosition);
    rPosition = (POSITION)pNode->pNext;
    return pNode->data;
}

template<class TYPE, class ARG_TYPE>
const TYPE& CList<TYPE, ARG_TYPE>::GetNext(POSITION& rPosition) const
{
    CNode* pNode = NodeAt(rPosition);
    rPosition = (POSITION)pNode->pNext;
    return pNode->data;
}

template<class TYPE, class ARG_TYPE>
TYPE& CList<TYPE, ARG_TYPE>::GetPrev(POSITION& rPosition)
{
    // Mirror of GetNext: the position moves towards the head and becomes NULL after it.
    CNode* pNode = NodeAt(rPosition);
    rPosition = (POSITION)pNode->pPrev;
    return pNode->data;
}

template<class TYPE, class ARG_TYPE>
const TYPE& CList<TYPE, ARG_TYPE>::GetPrev(POSITION& rPosition) const
{
    CNode* pNode = NodeAt(rPosition);
    rPosition = (POSITION)pNode->pPrev;
    return pNode->data;
}

template<class TYPE, class ARG_TYPE>
TYPE& CList<TYPE, ARG_TYPE>::GetAt(POSITION position)
{
    return NodeAt(position)->data;
}

template<class TYPE, class ARG_TYPE>
const TYPE& CList<TYPE, ARG_TYPE>::GetAt(POSITION position) const
{
    return NodeAt(position)->data;
}

template<class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::SetAt(POSITION pos, ARG_TYPE newElement)
{
    NodeAt(pos)->data = newElement;
}

template<class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAt(POSITION position)
{
    CNode* pOldNode = NodeAt(position);
    // An end node has no neighbour on that side, so the list's own end pointer is updated instead.
    // A sole node matches both tests, which leaves both ends NULL.
    if (pOldNode == m_pNodeHead)
        m_pNodeHead = pOldNode->pNext;
    else
        pOldNode->pPrev->pNext = pOldNode->pNext;
    if (pOldNode == m_pNodeTail)
        m_pNodeTail = pOldNode->pPrev;
    else
        pOldNode->pNext->pPrev = pOldNode->pPrev;
    FreeNode(pOldNode);
}

template<class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertBefore(POSITION position, ARG_TYPE newElement)
{
    // A NULL position means the front of the list here and the end in InsertAfter, so both calls
    // also work on an empty list.
    if (position == NULL)
        return AddHead(newElement);
    CNode* pOldNode = reinterpret_cast<CNode*>(position);
    // The new node gets its links while the old node's pPrev is still unchanged; that pointer is
    // replaced last, after it has been used to reach the previous node.
    CNode* pNewNode = NewNode(pOldNode->pPrev, pOldNode, newElement);
    if (pOldNode->pPrev != NULL)
        pOldNode->pPrev->pNext = pNewNode;
    else
        m_pNodeHead = pNewNode;
    pOldNode->pPrev = pNewNode;
    return (POSITION)pNewNode;
}

template<class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertAfter(POSITION position, ARG_TYPE newElement)
{
    if (position == NULL)
        return AddTail(newElement);
    CNode* pOldNode = reinterpret_cast<CNode*>(position);
    CNode* pNewNode = NewNode(pOldNode, pOldNode->pNext, newElement);
    if (pOldNode->pNext != NULL)
        pOldNode->pNext->pPrev = pNewNode;
    else
        m_pNodeTail = pNewNode;
    pOldNode->pNext = pNewNode;
    return (POSITION)pNewNode;
}

// Linear search from the head, or from the node after startAfter. Passing back the last result
// therefore finds the next match; NULL means there is none.
template<class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Find(ARG_TYPE searchValue, POSITION startAfter) const
{
    CNode* pNode = reinterpret_cast<CNode*>(startAfter);
    pNode = pNode == NULL ? m_pNodeHead : pNode->pNext;
    for (; pNode != NULL; pNode = pNode->pNext) {
        if (CompareElements<TYPE>(&pNode->data, &searchValue))
            return (POSITION)pNode;
    }
    return NULL;
}

template<class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::FindIndex(INT_PTR nIndex) const
{
    // An index out of range yields NULL rather than an exception. A valid one is reached by
    // stepping from the head, so the cost grows with the index.
    if (nIndex < 0 || nIndex >= m_nCount)
        return NULL;
    CNode* pNode = m_pNodeHead;
    while (nIndex--)
        pNode = pNode->pNext;
    return (POSITION)pNode;
}

template<class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_nCount);
        for (CNode* pNode = m_pNodeHead; pNode != NULL; pNode = pNode->pNext)
            SerializeElements<TYPE>(ar, &pNode->data, 1);
    } else {
        DWORD_PTR nNewCount = ar.ReadCount();
        while (nNewCount--) {
            // One element at a time: a damaged count runs into the end of the archive, not into memory.
            CArray<TYPE, ARG_TYPE> slot;
            // The one-element array supplies a constructed slot to read into and destroys it
            // again, even if the read throws.
            slot.SetSize(1);
            SerializeElements<TYPE>(ar, slot.GetData(), 1);
            // Loaded elements go behind those already present; the list is not emptied first.
            AddTail(slot[0]);
        }
    }
}

/////////////////////////////////////////////////////////////////////////////
// Hash maps. CMapBase_ holds the implementation; HASHER supplies the bucket hash, which differs between the
// template map (HashKey) and some of the named maps of afxcoll.h.

struct CMapHashKey_
{
    // Naming ARG_KEY explicitly keeps a reference type a reference and selects a specialisation
    // made for that exact type. Deduction would drop the reference and copy the key.
    template<class ARG_KEY>
    static UINT Hash(ARG_KEY key) { return HashKey<ARG_KEY>(key); }
};

// Hash table with a linked chain per bucket. The number of buckets stays fixed while the map holds
// anything, so chains lengthen as keys are added. Associations do not move in memory, which keeps
// CPair pointers and positions valid until the association is removed.
template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
class CMapBase_ : public CObject
{
public:
    typedef KEY BASE_KEY;
    typedef ARG_KEY BASE_ARG_KEY;
    typedef VALUE BASE_VALUE;
    typedef ARG_VALUE BASE_ARG_VALUE;

    // The key is const because changing it in place would leave the pair in the bucket of its old
    // hash. A new value starts value-initialised, so plain types begin at 0.
    class CPair
    {
    public:
        const KEY key;
        VALUE value;

    protected:
        explicit CPair(ARG_KEY keyval) : key(keyval), value() {}
    };

protected:
    // The stored node: the public pair plus its chain link and hash. Keeping the full hash lets
    // iteration find a node's bucket without hashing the key again.
    class CAssoc : public CPair
    {
        friend class CMapBase_;
        CAssoc* pNext;
        UINT nHashValue;

    public:
        explicit CAssoc(ARG_KEY key) : CPair(key), pNext(NULL), nHashValue(0) {}
        ~CAssoc() {}
    };

public:
    explicit CMapBase_(INT_PTR nBlockSize = 10);
    virtual ~CMapBase_();

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const;
    const CPair* PLookup(ARG_KEY key) const;
    CPair* PLookup(ARG_KEY key);

    VALUE& operator[](ARG_KEY key);
    // Adds the key if it is missing and overwrites the value if it is present.
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }

    BOOL RemoveKey(ARG_KEY key);
    void RemoveAll();

    // Returns a marker rather than the first node; the search for that node happens in
    // GetNextAssoc. An empty map returns NULL, so a loop testing the position does not start.
    POSITION GetStartPosition() const { return m_nCount == 0 ? NULL : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const;

    const CPair* PGetFirstAssoc() const;
    CPair* PGetFirstAssoc();
    const CPair* PGetNextAssoc(const CPair* pAssocRet) const;
    CPair* PGetNextAssoc(const CPair* pAssocRet);

    UINT GetHashTableSize() const { return m_nHashTableSize; }
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE);

    virtual void Serialize(CArchive& ar);

protected:
    // Array of m_nHashTableSize chain heads. It is NULL until the first insertion unless
    // InitHashTable allocates it earlier, and NULL again once the map has been emptied.
    CAssoc** m_pHashTable;
    UINT m_nHashTableSize;
    INT_PTR m_nCount;
    CAssoc* m_pFreeList;
    struct CPlex* m_pBlocks;
    INT_PTR m_nBlockSize;

    CAssoc* NewAssoc(ARG_KEY key);
    void FreeAssoc(CAssoc* pAssoc);
    CAssoc* GetAssocAt(ARG_KEY key, UINT& nHashBucket, UINT& nHashValue) const;
    CAssoc* FirstInBucketsFrom(UINT nBucket) const;

private:
    // A free node is raw storage whose first pointer links to the next free node.
    static CAssoc*& FreeLink(CAssoc* p) { return *reinterpret_cast<CAssoc**>(static_cast<void*>(p)); }
    CMapBase_(const CMapBase_&) = delete;
    CMapBase_& operator=(const CMapBase_&) = delete;
};

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::CMapBase_(INT_PTR nBlockSize)
    : m_pHashTable(NULL), m_nHashTableSize(17), m_nCount(0), m_pFreeList(NULL), m_pBlocks(NULL),
      m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10)
{
    ASSERT(nBlockSize > 0);
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::~CMapBase_()
{
    RemoveAll();
}

// Sets the number of buckets, which is possible only while the map is empty. With bAllocNow FALSE
// just the number is recorded, and the first insertion allocates the table.
template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
void CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::InitHashTable(UINT nHashSize, BOOL bAllocNow)
{
    ASSERT(m_nCount == 0 && nHashSize > 0);
    if (nHashSize == 0)
        AfxThrowInvalidArgException();
    if (m_nCount != 0)
        return;  // resizing would strand the existing associations in the wrong buckets
    if (m_pHashTable != NULL) {
        delete[] m_pHashTable;
        m_pHashTable = NULL;
    }
    if (bAllocNow) {
        m_pHashTable = new CAssoc*[nHashSize];
        memset(m_pHashTable, 0, sizeof(CAssoc*) * nHashSize);
    }
    // Stored last: if the allocation throws, the map is left with no table and its former size,
    // which the next insertion can still use.
    m_nHashTableSize = nHashSize;
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
void CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::RemoveAll()
{
    if (m_pHashTable != NULL) {
        for (UINT nHash = 0; nHash < m_nHashTableSize; nHash++) {
            for (CAssoc* pAssoc = m_pHashTable[nHash]; pAssoc != NULL;) {
                // The link is read first, because the node may not be used once its destructor has
                // run.
                CAssoc* pNext = pAssoc->pNext;
                pAssoc->~CAssoc();
                pAssoc = pNext;
            }
        }
        // The table goes but m_nHashTableSize stays, so a map that is filled again gets the same
        // number of buckets.
        delete[] m_pHashTable;
        m_pHashTable = NULL;
    }
    m_nCount = 0;
    m_pFreeList = NULL;
    if (m_pBlocks != NULL)
        m_pBlocks->FreeDataChain();
    m_pBlocks = NULL;
}

// Constructs an association in a recycled node, or in a new block when none is left, and counts
// it. It is not in any bucket yet; operator[] stores the hash and links it.
template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
typename CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::CAssoc*
CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::NewAssoc(ARG_KEY key)
{
    if (m_pFreeList == NULL) {
        CPlex* newBlock = CPlex::Create(m_pBlocks, (UINT_PTR)m_nBlockSize, sizeof(CAssoc));
        CAssoc* pAssoc = static_cast<CAssoc*>(newBlock->data()) + (m_nBlockSize - 1);
        for (INT_PTR i = m_nBlockSize - 1; i >= 0; i--, pAssoc--) {
            FreeLink(pAssoc) = m_pFreeList;
            m_pFreeList = pAssoc;
        }
    }
    CAssoc* pAssoc = m_pFreeList;
    // Saved before construction, because a free node keeps its link in the same bytes that the new
    // object will occupy.
    CAssoc* pNextFree = FreeLink(pAssoc);
    ::new (static_cast<void*>(pAssoc)) CAssoc(key);  // may throw: the node is still at the head of the free list
    m_pFreeList = pNextFree;
    m_nCount++;
    return pAssoc;
}

// Destroys the association and recycles its node. It must be out of its chain beforehand, or the
// RemoveAll that follows the last removal would destroy it twice.
template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
void CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::FreeAssoc(CAssoc* pAssoc)
{
    pAssoc->~CAssoc();
    // Written after the destructor, since the link reuses the memory of the dead object.
    FreeLink(pAssoc) = m_pFreeList;
    m_pFreeList = pAssoc;
    m_nCount--;
    if (m_nCount == 0)
        RemoveAll();
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
typename CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::CAssoc*
CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::GetAssocAt(ARG_KEY key, UINT& nHashBucket, UINT& nHashValue) const
{
    // Hash and bucket are returned even when the key is not found or no table exists, so
    // operator[] can insert without computing them again. With 17 buckets, integer key 1 hashes to
    // 16807 and falls in bucket 11; key 18 lands there too, so the chain is searched by comparing
    // keys.
    nHashValue = HASHER::template Hash<ARG_KEY>(key);
    nHashBucket = nHashValue % m_nHashTableSize;
    if (m_pHashTable == NULL)
        return NULL;
    for (CAssoc* pAssoc = m_pHashTable[nHashBucket]; pAssoc != NULL; pAssoc = pAssoc->pNext) {
        if (CompareElements<KEY>(&pAssoc->key, &key))
            return pAssoc;
    }
    return NULL;
}

// Copies the value out. On a miss rValue keeps whatever it held before, so the return value has to
// be tested.
template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
BOOL CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::Lookup(ARG_KEY key, VALUE& rValue) const
{
    UINT nHashBucket, nHashValue;
    CAssoc* pAssoc = GetAssocAt(key, nHashBucket, nHashValue);
    if (pAssoc == NULL)
        return FALSE;
    rValue = pAssoc->value;
    return TRUE;
}

// Returns the stored pair itself, or NULL on a miss, without copying and without adding the key.
// The pointer is good until that key is removed or the map is emptied.
template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
const typename CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::CPair*
CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::PLookup(ARG_KEY key) const
{
    UINT nHashBucket, nHashValue;
    return GetAssocAt(key, nHashBucket, nHashValue);
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
typename CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::CPair*
CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::PLookup(ARG_KEY key)
{
    UINT nHashBucket, nHashValue;
    return GetAssocAt(key, nHashBucket, nHashValue);
}

// Returns the stored value, first adding the key with a value-initialised value if it is absent.
// Merely reading through it can thus enlarge the map; Lookup and PLookup do not.
template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
VALUE& CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::operator[](ARG_KEY key)
{
    UINT nHashBucket, nHashValue;
    CAssoc* pAssoc = GetAssocAt(key, nHashBucket, nHashValue);
    if (pAssoc == NULL) {
        if (m_pHashTable == NULL)
            InitHashTable(m_nHashTableSize);
        // New keys go to the head of their bucket.
        pAssoc = NewAssoc(key);
        // Needed by the iteration methods, which derive the bucket from it. Linking follows after
        // NewAssoc has succeeded, so an exception there leaves the chains unchanged.
        pAssoc->nHashValue = nHashValue;
        pAssoc->pNext = m_pHashTable[nHashBucket];
        m_pHashTable[nHashBucket] = pAssoc;
    }
    return pAssoc->value;
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
BOOL CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::RemoveKey(ARG_KEY key)
{
    if (m_pHashTable == NULL)
        return FALSE;
    UINT nHashValue = HASHER::template Hash<ARG_KEY>(key);
    // Points at whichever pointer leads to the current node: the bucket slot at first, then the
    // previous node's pNext. Unlinking is then the same single assignment for the first node and
    // for later ones.
    CAssoc** ppAssocPrev = &m_pHashTable[nHashValue % m_nHashTableSize];
    for (CAssoc* pAssoc = *ppAssocPrev; pAssoc != NULL; pAssoc = pAssoc->pNext) {
        if (CompareElements<KEY>(&pAssoc->key, &key)) {
            *ppAssocPrev = pAssoc->pNext;
            // The node is already out of its chain, as FreeAssoc requires. If it was the last one,
            // the table and blocks are released as well.
            FreeAssoc(pAssoc);
            return TRUE;
        }
        ppAssocPrev = &pAssoc->pNext;
    }
    return FALSE;
}

// Finds the first association in bucket nBucket or a later one. A start equal to the table size is
// allowed and returns NULL, which is how iteration ends after the last bucket.
template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
typename CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::CAssoc*
CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::FirstInBucketsFrom(UINT nBucket) const
{
    if (m_pHashTable == NULL)
        return NULL;
    for (; nBucket < m_nHashTableSize; nBucket++) {
        if (m_pHashTable[nBucket] != NULL)
            return m_pHashTable[nBucket];
    }
    return NULL;
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
void CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::GetNextAssoc(POSITION& rNextPosition, KEY& rKey,
                                                                    VALUE& rValue) const
{
    ASSERT(m_pHashTable != NULL && rNextPosition != NULL);
    CAssoc* pAssocRet = reinterpret_cast<CAssoc*>(rNextPosition);
    if (pAssocRet == reinterpret_cast<CAssoc*>(BEFORE_START_POSITION))
        pAssocRet = FirstInBucketsFrom(0);
    if (pAssocRet == NULL)
        AfxThrowInvalidArgException();  // a position from an emptied map
    // The successor is worked out before returning, so the caller may remove the returned key and
    // go on. At the end of a chain the search resumes one bucket later: after the last node of
    // bucket 11 it starts at 12.
    CAssoc* pAssocNext = pAssocRet->pNext;
    if (pAssocNext == NULL)
        pAssocNext = FirstInBucketsFrom(pAssocRet->nHashValue % m_nHashTableSize + 1);
    rNextPosition = (POSITION)pAssocNext;
    rKey = pAssocRet->key;
    rValue = pAssocRet->value;
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
const typename CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::CPair*
CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::PGetFirstAssoc() const
{
    return m_nCount == 0 ? NULL : FirstInBucketsFrom(0);
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
typename CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::CPair*
CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::PGetFirstAssoc()
{
    return m_nCount == 0 ? NULL : FirstInBucketsFrom(0);
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
const typename CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::CPair*
CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::PGetNextAssoc(const CPair* pPairRet) const
{
    ASSERT(pPairRet != NULL);
    if (pPairRet == NULL)
        return NULL;
    // This downcast relies on the pair having come from this map. CPair has a protected
    // constructor, and the map creates pairs only as part of a CAssoc.
    const CAssoc* pAssocRet = static_cast<const CAssoc*>(pPairRet);
    if (pAssocRet->pNext != NULL)
        return pAssocRet->pNext;
    // No further node in this chain, so continue with the next bucket in use; NULL means the
    // iteration is complete.
    return FirstInBucketsFrom(pAssocRet->nHashValue % m_nHashTableSize + 1);
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
typename CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::CPair*
CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::PGetNextAssoc(const CPair* pPairRet)
{
    // Reuses the const version. Removing const again is legitimate because this map is not const
    // here.
    return const_cast<CPair*>(static_cast<const CMapBase_*>(this)->PGetNextAssoc(pPairRet));
}

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASHER>
void CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, HASHER>::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_nCount);
        if (m_nCount == 0 || m_pHashTable == NULL)
            return;
        for (UINT nHash = 0; nHash < m_nHashTableSize; nHash++) {
            for (CAssoc* pAssoc = m_pHashTable[nHash]; pAssoc != NULL; pAssoc = pAssoc->pNext) {
                // SerializeElements takes a non-const pointer for both directions, but storing
                // only reads the key.
                SerializeElements<KEY>(ar, const_cast<KEY*>(&pAssoc->key), 1);
                SerializeElements<VALUE>(ar, &pAssoc->value, 1);
            }
        }
    } else {
        DWORD_PTR nNewCount = ar.ReadCount();
        while (nNewCount--) {
            CArray<KEY, const KEY&> newKey;
            CArray<VALUE, const VALUE&> newValue;
            newKey.SetSize(1);
            newValue.SetSize(1);
            SerializeElements<KEY>(ar, newKey.GetData(), 1);
            SerializeElements<VALUE>(ar, newValue.GetData(), 1);
            // Loading merges into the current contents, and a key already present gets the loaded
            // value. Since each new key goes to the head of its bucket, the order inside a chain
            // reverses: 18, 1 in the archive becomes 1, 18 in a table of the same size.
            SetAt(newKey[0], newValue[0]);
        }
    }
}

// Adds nothing but the choice of HashKey as the hash, so specialising HashKey for a key type is
// enough to use it here.
template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, CMapHashKey_>
{
public:
    explicit CMap(INT_PTR nBlockSize = 10) : CMapBase_<KEY, ARG_KEY, VALUE, ARG_VALUE, CMapHashKey_>(nBlockSize) {}
};

/////////////////////////////////////////////////////////////////////////////
// Typed pointer collections over the named pointer collections of afxcoll.h.

#include "afxcoll.h"

// Adds casts and no data to a pointer array. Methods are hidden rather than overridden, so calls
// through a BASE_CLASS reference see the untyped versions. TYPE must be a pointer with the same
// size and representation as the base's element.
template<class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS
{
public:
    TYPE GetAt(INT_PTR nIndex) const { return (TYPE)BASE_CLASS::GetAt(nIndex); }
    // Reinterprets the stored pointer in place instead of converting a copy, so assigning through
    // the reference changes the array.
    TYPE& ElementAt(INT_PTR nIndex) { return (TYPE&)BASE_CLASS::ElementAt(nIndex); }
    void SetAt(INT_PTR nIndex, TYPE ptr) { BASE_CLASS::SetAt(nIndex, ptr); }

    void SetAtGrow(INT_PTR nIndex, TYPE newElement) { BASE_CLASS::SetAtGrow(nIndex, newElement); }
    INT_PTR Add(TYPE newElement) { return BASE_CLASS::Add(newElement); }
    INT_PTR Append(const CTypedPtrArray& src) { return BASE_CLASS::Append(src); }
    void Copy(const CTypedPtrArray& src) { BASE_CLASS::Copy(src); }

    void InsertAt(INT_PTR nIndex, TYPE newElement, INT_PTR nCount = 1) { BASE_CLASS::InsertAt(nIndex, newElement, nCount); }
    // Both overloads are declared because a single InsertAt here would hide all of those in the
    // base class.
    void InsertAt(INT_PTR nStartIndex, CTypedPtrArray* pNewArray) { BASE_CLASS::InsertAt(nStartIndex, pNewArray); }

    TYPE operator[](INT_PTR nIndex) const { return (TYPE)BASE_CLASS::operator[](nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return (TYPE&)BASE_CLASS::operator[](nIndex); }

    const TYPE* GetData() const { return (const TYPE*)BASE_CLASS::GetData(); }
    TYPE* GetData() { return (TYPE*)BASE_CLASS::GetData(); }
};

// The same cast-only layer for pointer lists. Non-const access yields a reference to the stored
// pointer, while const access returns a copy of it.
template<class BASE_CLASS, class TYPE>
class CTypedPtrList : public BASE_CLASS
{
public:
    explicit CTypedPtrList(INT_PTR nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

    TYPE& GetHead() { return (TYPE&)BASE_CLASS::GetHead(); }
    TYPE GetHead() const { return (TYPE)BASE_CLASS::GetHead(); }
    TYPE& GetTail() { return (TYPE&)BASE_CLASS::GetTail(); }
    TYPE GetTail() const { return (TYPE)BASE_CLASS::GetTail(); }

    TYPE RemoveHead() { return (TYPE)BASE_CLASS::RemoveHead(); }
    TYPE RemoveTail() { return (TYPE)BASE_CLASS::RemoveTail(); }

    POSITION AddHead(TYPE newElement) { return BASE_CLASS::AddHead(newElement); }
    POSITION AddTail(TYPE newElement) { return BASE_CLASS::AddTail(newElement); }
    void AddHead(CTypedPtrList* pNewList) { BASE_CLASS::AddHead(pNewList); }
    void AddTail(CTypedPtrList* pNewList) { BASE_CLASS::AddTail(pNewList); }

    TYPE& GetNext(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetNext(rPosition); }
    TYPE GetNext(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetNext(rPosition); }
    TYPE& GetPrev(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetPrev(rPosition); }
    TYPE GetPrev(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetPrev(rPosition); }

    TYPE& GetAt(POSITION position) { return (TYPE&)BASE_CLASS::GetAt(position); }
    TYPE GetAt(POSITION position) const { return (TYPE)BASE_CLASS::GetAt(position); }
    void SetAt(POSITION pos, TYPE newElement) { BASE_CLASS::SetAt(pos, newElement); }

    POSITION InsertBefore(POSITION position, TYPE newElement) { return BASE_CLASS::InsertBefore(position, newElement); }
    POSITION InsertAfter(POSITION position, TYPE newElement) { return BASE_CLASS::InsertAfter(position, newElement); }
};

// Typed view of a pointer map, which takes its key and value types from the BASE_ typedefs of the
// base class.
template<class BASE_CLASS, class KEY, class VALUE>
class CTypedPtrMap : public BASE_CLASS
{
public:
    explicit CTypedPtrMap(INT_PTR nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

    BOOL Lookup(typename BASE_CLASS::BASE_ARG_KEY key, VALUE& rValue) const
    {
        // The base Lookup leaves its output alone on a miss, so this start value means rValue
        // becomes NULL when the key is not found, unlike in the base class.
        typename BASE_CLASS::BASE_VALUE value = NULL;
        BOOL bFound = BASE_CLASS::Lookup(key, value);
        rValue = (VALUE)value;
        return bFound;
    }

    // Like the base operator, this adds a missing key; the reference refers to the stored value
    // itself.
    VALUE& operator[](typename BASE_CLASS::BASE_ARG_KEY key) { return (VALUE&)BASE_CLASS::operator[](key); }
    void SetAt(KEY key, VALUE newValue) { BASE_CLASS::SetAt(key, newValue); }
    BOOL RemoveKey(KEY key) { return BASE_CLASS::RemoveKey(key); }

    void GetNextAssoc(POSITION& rPosition, KEY& rKey, VALUE& rValue) const
    {
        // The base method needs references to its own types, so the results arrive in temporaries
        // and are cast afterwards.
        typename BASE_CLASS::BASE_KEY baseKey;
        typename BASE_CLASS::BASE_VALUE baseValue;
        BASE_CLASS::GetNextAssoc(rPosition, baseKey, baseValue);
        rKey = (KEY)baseKey;
        rValue = (VALUE)baseValue;
    }
};
