// CArchive and CArchiveException: the buffered binary archive, its string and count forms and the object
// tables behind WriteObject / ReadObject. The byte layout is described in afxarch_.h.
#include "afx.h"

#include <algorithm>
#include <vector>

namespace {

// Object tags.
const WORD kNullTag = 0;
const WORD kNewClassTag = 0xFFFF;
const WORD kClassTag = 0x8000;
const DWORD kBigClassTag = 0x80000000;
const WORD kBigObjectTag = 0x7FFF;
// Entries (classes and objects) one archive may hold.
const UINT kMaxMapCount = 0x3FFFFFFE;
// Objects read inside the Serialize of objects being read: deeper nesting comes only from damaged data and
// would exhaust the stack.
const int kMaxObjectDepth = 1000;
// A class name in a class record is shorter than this.
const WORD kMaxClassNameLength = 64;
// Strings are read in pieces of this many bytes, so a damaged length cannot allocate more than the data holds.
const UINT kStringChunkBytes = 64 * 1024;

const int kArchiveBufferMin = 128;

// A reference to an entry stored before: its index in the WORD tag, or from entry 0x7FFF on the big tag and
// a DWORD; a class reference carries the class bit in either form.
void WriteReference(CArchive& ar, DWORD nIndex, bool bClass)
{
    if (nIndex < kBigObjectTag) {
        ar << (WORD)(bClass ? kClassTag | nIndex : nIndex);
    } else {
        ar << kBigObjectTag;
        ar << (DWORD)(bClass ? kBigClassTag | nIndex : nIndex);
    }
}

}  // namespace

struct CArchiveLoadState_
{
    struct Entry
    {
        void* p;
        bool isClass;
    };
    // Entry 0 stands for the null pointer.
    std::vector<Entry> entries;
    // Stored schemas of versionable classes whose stored schema differs from the current one.
    std::unordered_map<const CRuntimeClass*, UINT> schemas;
};

// The index of every object and class stored so far, by address: one flat table probed in line, which an
// archive of a million objects fills without a heap block per entry.
struct CArchiveStoreState_
{
public:
    // The index stored for p; 0 when p has none (index 0 stands for the null pointer and is never stored).
    DWORD Find(const void* p) const
    {
        if (m_slots.empty())
            return 0;
        for (size_t i = Slot(p);; i = (i + 1) & (m_slots.size() - 1)) {
            if (m_slots[i].key == p)
                return m_slots[i].index;
            if (m_slots[i].key == NULL)
                return 0;
        }
    }
    void Insert(const void* p, DWORD nIndex)
    {
        if ((m_count + 1) * 4 > m_slots.size() * 3)
            Rehash(std::max<size_t>(m_slots.size() * 2, 64));
        size_t i = Slot(p);
        while (m_slots[i].key != NULL && m_slots[i].key != p)
            i = (i + 1) & (m_slots.size() - 1);
        if (m_slots[i].key == NULL)
            m_count++;
        m_slots[i] = {p, nIndex};
    }
    // Room for this many entries without growing.
    void Reserve(size_t nCount)
    {
        size_t nSlots = 64;
        while (nSlots * 3 < nCount * 4)
            nSlots *= 2;
        if (nSlots > m_slots.size())
            Rehash(nSlots);
    }

private:
    struct Entry
    {
        const void* key;
        DWORD index;
    };
    size_t Slot(const void* p) const
    {
        // Addresses are aligned and close together: the multiply spreads them over the table.
        const unsigned long long h = (unsigned long long)(UINT_PTR)p * 0x9E3779B97F4A7C15ull;
        return (size_t)(h >> 20) & (m_slots.size() - 1);
    }
    void Rehash(size_t nSlots)
    {
        std::vector<Entry> old;
        old.swap(m_slots);
        m_slots.assign(nSlots, Entry{NULL, 0});
        m_count = 0;
        for (const Entry& e : old)
            if (e.key != NULL)
                Insert(e.key, e.index);
    }

    std::vector<Entry> m_slots;
    size_t m_count = 0;
};

/////////////////////////////////////////////////////////////////////////////
// CArchiveException

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName)
{
}

BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    static const LPCTSTR kMessages[] = {
        _T("An unknown error occurred while accessing %1."),            // none
        _T("An unknown error occurred while accessing %1."),            // genericException
        _T("An attempt was made to write to the reading %1."),          // readOnly
        _T("An attempt was made to access %1 past its end."),           // endOfFile
        _T("An attempt was made to read from the writing %1."),         // writeOnly
        _T("%1 has a bad format."),                                     // badIndex
        _T("%1 contained an unexpected object."),                       // badClass
        _T("%1 contains an incorrect schema."),                         // badSchema
    };
    int cause = (m_cause >= 0 && m_cause < (int)_countof(kMessages)) ? m_cause : genericException;
    return AfxCopyErrorMessage(AfxFileErrorMessage(kMessages[cause], m_strFileName), lpszError, nMaxError,
                               pnHelpContext);
}

void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName)
{
    THROW(new CArchiveException(cause, lpszArchiveName));
}

/////////////////////////////////////////////////////////////////////////////
// Class records

void CRuntimeClass::Store(CArchive& ar) const
{
    WORD nLen = (WORD)strlen(m_lpszClassName);
    ar << (WORD)m_wSchema << nLen;
    ar.Write(m_lpszClassName, nLen * sizeof(char));
}

CRuntimeClass* PASCAL CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum)
{
    WORD wSchema;
    WORD nLen;
    ar >> wSchema >> nLen;
    if (pwSchemaNum != NULL)
        *pwSchemaNum = wSchema;
    char szClassName[kMaxClassNameLength];
    if (nLen >= kMaxClassNameLength || ar.Read(szClassName, nLen) != nLen)
        return NULL;
    szClassName[nLen] = '\0';
    return FromName(szClassName);
}

/////////////////////////////////////////////////////////////////////////////
// CArchive: construction and the buffer

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pDocument(NULL), m_nMode(nMode), m_bUserBuf(FALSE), m_nBufSize(0), m_pFile(pFile), m_lpBufCur(NULL),
      m_lpBufMax(NULL), m_lpBufStart(NULL), m_nObjectSchema((UINT)-1), m_nMapCount(0), m_nObjectDepth(0),
      m_pLoadState(NULL), m_pStoreState(NULL)
{
    ASSERT(pFile != NULL);
    if (pFile == NULL)
        AfxThrowInvalidArgException();
    m_strFileName = pFile->GetFilePath();
    if (nBufSize < kArchiveBufferMin)
        nBufSize = kArchiveBufferMin;
    m_nBufSize = nBufSize;
    if (lpBuf == NULL) {
        m_lpBufStart = new BYTE[nBufSize];
    } else {
        m_lpBufStart = static_cast<BYTE*>(lpBuf);
        m_bUserBuf = TRUE;
    }
    if (IsLoading()) {
        m_lpBufCur = m_lpBufMax = m_lpBufStart;
    } else {
        m_lpBufCur = m_lpBufStart;
        m_lpBufMax = m_lpBufStart + nBufSize;
    }
}

CArchive::~CArchive()
{
    if (m_pFile != NULL && !(m_nMode & bNoFlushOnDelete)) {
        // A destructor must not throw: a failing final write is lost, as the caller did not close.
        try {
            Close();
        } catch (CException* e) {
            e->Delete();
        }
    }
    Abort();
    if (!m_bUserBuf)
        delete[] m_lpBufStart;
    m_lpBufStart = m_lpBufCur = m_lpBufMax = NULL;
}

void CArchive::Abort()
{
    delete m_pLoadState;
    m_pLoadState = NULL;
    delete m_pStoreState;
    m_pStoreState = NULL;
    m_pFile = NULL;
}

void CArchive::Close()
{
    Flush();
    m_pFile = NULL;
}

void CArchive::Flush()
{
    if (m_pFile == NULL)
        return;
    if (IsLoading()) {
        // Give the bytes read ahead back to the file, so it is positioned just after the archive's data.
        if (m_lpBufMax != m_lpBufCur)
            m_pFile->Seek(-(LONGLONG)(m_lpBufMax - m_lpBufCur), CFile::current);
        m_lpBufCur = m_lpBufMax;
    } else {
        UINT nBytes = (UINT)(m_lpBufCur - m_lpBufStart);
        m_lpBufCur = m_lpBufStart;
        if (nBytes != 0)
            m_pFile->Write(m_lpBufStart, nBytes);
    }
}

void CArchive::FillBuffer(UINT nBytesNeeded)
{
    if (!IsLoading())
        AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    UINT nUnused = (UINT)(m_lpBufMax - m_lpBufCur);
    UINT nTotalNeeded = nUnused + nBytesNeeded;
    if (nTotalNeeded < nUnused || nTotalNeeded > (UINT)m_nBufSize)
        AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
    if (m_pFile == NULL)
        AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
    if (m_lpBufCur != m_lpBufStart) {
        if (nUnused > 0)
            memmove(m_lpBufStart, m_lpBufCur, nUnused);
        m_lpBufCur = m_lpBufStart;
        m_lpBufMax = m_lpBufStart + nUnused;
    }
    while ((UINT)(m_lpBufMax - m_lpBufCur) < nTotalNeeded) {
        UINT nRoom = (UINT)(m_lpBufStart + m_nBufSize - m_lpBufMax);
        UINT nRead = m_pFile->Read(m_lpBufMax, nRoom);
        if (nRead == 0)
            break;
        m_lpBufMax += nRead;
    }
    if ((UINT)(m_lpBufMax - m_lpBufCur) < nTotalNeeded)
        AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    if (nMax == 0)
        return 0;
    if (!IsLoading())
        AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    ASSERT(lpBuf != NULL);
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();

    BYTE* pOut = static_cast<BYTE*>(lpBuf);
    UINT nLeft = nMax;
    // Hands over what the buffer holds, as far as the caller still wants it.
    auto takeBuffered = [&]() {
        UINT nTemp = (UINT)(m_lpBufMax - m_lpBufCur);
        if (nTemp > nLeft)
            nTemp = nLeft;
        memcpy(pOut, m_lpBufCur, nTemp);
        m_lpBufCur += nTemp;
        pOut += nTemp;
        nLeft -= nTemp;
    };
    takeBuffered();
    if (nLeft == 0 || m_pFile == NULL)
        return nMax - nLeft;

    // Whole buffers go straight from the file to the caller.
    UINT nDirect = nLeft - (nLeft % (UINT)m_nBufSize);
    while (nDirect > 0) {
        UINT nRead = m_pFile->Read(pOut, nDirect);
        if (nRead == 0)
            return nMax - nLeft;
        pOut += nRead;
        nLeft -= nRead;
        nDirect -= nRead;
    }
    // The rest (less than a buffer) through the buffer, which also reads ahead.
    m_lpBufCur = m_lpBufMax = m_lpBufStart;
    while (nLeft > 0) {
        UINT nRead = m_pFile->Read(m_lpBufMax, (UINT)(m_lpBufStart + m_nBufSize - m_lpBufMax));
        if (nRead == 0)
            break;
        m_lpBufMax += nRead;
        takeBuffered();
    }
    return nMax - nLeft;
}

void CArchive::EnsureRead(void* lpBuf, UINT nCount)
{
    if (Read(lpBuf, nCount) != nCount)
        AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    if (nMax == 0)
        return;
    if (!IsStoring())
        AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    ASSERT(lpBuf != NULL);
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();

    const BYTE* pIn = static_cast<const BYTE*>(lpBuf);
    UINT nTemp = (UINT)(m_lpBufMax - m_lpBufCur);
    if (nTemp > nMax)
        nTemp = nMax;
    memcpy(m_lpBufCur, pIn, nTemp);
    m_lpBufCur += nTemp;
    pIn += nTemp;
    nMax -= nTemp;
    if (nMax == 0)
        return;

    Flush();
    if (m_pFile == NULL)
        AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
    UINT nDirect = nMax - (nMax % (UINT)m_nBufSize);
    if (nDirect > 0) {
        m_pFile->Write(pIn, nDirect);
        pIn += nDirect;
        nMax -= nDirect;
    }
    memcpy(m_lpBufCur, pIn, nMax);
    m_lpBufCur += nMax;
}

/////////////////////////////////////////////////////////////////////////////
// Counts and text lines

void CArchive::WriteCount(DWORD_PTR dwCount)
{
    if (dwCount < 0xFFFF) {
        *this << (WORD)dwCount;
        return;
    }
    *this << (WORD)0xFFFF;
#if defined(_WIN64)
    if (dwCount < 0xFFFFFFFF) {
        *this << (DWORD)dwCount;
    } else {
        *this << (DWORD)0xFFFFFFFF;
        *this << (ULONGLONG)dwCount;
    }
#else
    *this << (DWORD)dwCount;
#endif
}

DWORD_PTR CArchive::ReadCount()
{
    WORD wCount;
    *this >> wCount;
    if (wCount != 0xFFFF)
        return wCount;
    DWORD dwCount;
    *this >> dwCount;
#if defined(_WIN64)
    if (dwCount != 0xFFFFFFFF)
        return dwCount;
    ULONGLONG qwCount;
    *this >> qwCount;
    return (DWORD_PTR)qwCount;
#else
    return dwCount;
#endif
}

void CArchive::WriteString(LPCTSTR lpsz)
{
    ASSERT(lpsz != NULL);
    if (lpsz == NULL)
        AfxThrowInvalidArgException();
    Write(lpsz, (UINT)(_tcslen(lpsz) * sizeof(TCHAR)));
}

BOOL CArchive::ReadTChar(TCHAR& ch)
{
    return Read(&ch, sizeof(TCHAR)) == sizeof(TCHAR);
}

BOOL CArchive::PeekTChar(TCHAR& ch)
{
    if (m_lpBufMax - m_lpBufCur < (ptrdiff_t)sizeof(TCHAR)) {
        try {
            FillBuffer((UINT)(sizeof(TCHAR) - (m_lpBufMax - m_lpBufCur)));
        } catch (CArchiveException* e) {
            e->Delete();
            return FALSE;
        }
    }
    memcpy(&ch, m_lpBufCur, sizeof(TCHAR));
    return TRUE;
}

LPTSTR CArchive::ReadString(LPTSTR lpsz, UINT nMax)
{
    // Reads at most nMax characters; lpsz holds nMax + 1.
    ASSERT(lpsz != NULL && nMax > 0);
    if (lpsz == NULL || nMax == 0)
        AfxThrowInvalidArgException();
    UINT nRead = 0;
    BOOL bAny = FALSE;
    TCHAR ch;
    while (nRead < nMax && ReadTChar(ch)) {
        bAny = TRUE;
        if (ch == _T('\n'))
            break;
        if (ch == _T('\r')) {
            // "\r\n" ends the line; a lone '\r' ends it too and the next character stays unread.
            TCHAR next;
            if (PeekTChar(next) && next == _T('\n'))
                m_lpBufCur += sizeof(TCHAR);
            break;
        }
        lpsz[nRead++] = ch;
    }
    lpsz[nRead] = 0;
    return bAny ? lpsz : NULL;
}

BOOL CArchive::ReadString(CString& rString)
{
    rString.Empty();
    const UINT kPiece = 128;
    TCHAR szPiece[kPiece + 1];
    for (;;) {
        // A piece shorter than kPiece, or one that ended at a line end, finishes the line.
        LPTSTR pResult = ReadString(szPiece, kPiece);
        if (pResult == NULL)
            return !rString.IsEmpty();
        size_t nLen = _tcslen(szPiece);
        rString += szPiece;
        if (nLen < kPiece)
            return TRUE;
        // Exactly kPiece characters were read: the line goes on unless the next character ends it.
        TCHAR next;
        if (!PeekTChar(next))
            return TRUE;
        if (next == _T('\n') || next == _T('\r')) {
            ReadString(szPiece, 1);  // consumes the line end
            return TRUE;
        }
    }
}

/////////////////////////////////////////////////////////////////////////////
// Objects and classes

UINT CArchive::GetObjectSchema()
{
    UINT nResult = m_nObjectSchema;
    m_nObjectSchema = (UINT)-1;
    return nResult;
}

// The hash size is taken as the number of objects the caller means to store: the map is made for them at once
// instead of growing through rehashes.
void CArchive::SetStoreParams(UINT nHashSize, UINT /*nBlockSize*/)
{
    ASSERT(IsStoring() && m_pStoreState == NULL);
    if (!IsStoring() || m_pStoreState != NULL)
        return;
    EnsureMaps();
    m_pStoreState->Reserve(nHashSize);
}

void CArchive::SetLoadParams(UINT nGrowBy)
{
    ASSERT(IsLoading() && m_pLoadState == NULL);
}

void CArchive::CheckCount()
{
    if (m_nMapCount >= kMaxMapCount)
        AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
}

void CArchive::EnsureMaps()
{
    if (IsLoading()) {
        if (m_pLoadState == NULL) {
            m_pLoadState = new CArchiveLoadState_;
            m_pLoadState->entries.push_back({NULL, false});
            m_nMapCount = 1;
        }
    } else if (m_pStoreState == NULL) {
        m_pStoreState = new CArchiveStoreState_;
        m_nMapCount = 1;
    }
}

void CArchive::MapObject(const CObject* pOb)
{
    EnsureMaps();
    if (pOb == NULL)
        return;
    CheckCount();
    if (IsLoading())
        m_pLoadState->entries.push_back({const_cast<CObject*>(pOb), false});
    else
        m_pStoreState->Insert(pOb, m_nMapCount);
    m_nMapCount++;
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    ASSERT(pClassRef != NULL);
    if (pClassRef == NULL)
        AfxThrowInvalidArgException();
    if (!IsStoring())
        AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    if (pClassRef->m_wSchema == 0xFFFF)
        AfxThrowNotSupportedException();  // the class is not serializable
    EnsureMaps();

    if (const DWORD nIndex = m_pStoreState->Find(pClassRef)) {
        WriteReference(*this, nIndex, true);
        return;
    }
    *this << kNewClassTag;
    pClassRef->Store(*this);
    CheckCount();
    m_pStoreState->Insert(pClassRef, m_nMapCount++);
}

void CArchive::WriteObject(const CObject* pOb)
{
    if (!IsStoring())
        AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    EnsureMaps();
    if (pOb == NULL) {
        *this << kNullTag;
        return;
    }
    if (const DWORD nIndex = m_pStoreState->Find(pOb)) {
        WriteReference(*this, nIndex, false);
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    CheckCount();
    m_pStoreState->Insert(pOb, m_nMapCount++);
    const_cast<CObject*>(pOb)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    if (!IsLoading())
        AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    if (pClassRefRequested != NULL && pClassRefRequested->m_wSchema == 0xFFFF)
        AfxThrowNotSupportedException();
    EnsureMaps();

    WORD wTag;
    DWORD obTag;
    *this >> wTag;
    if (wTag == kBigObjectTag)
        *this >> obTag;
    else
        obTag = ((DWORD)(wTag & kClassTag) << 16) | (wTag & ~kClassTag);

    if (!(obTag & kBigClassTag)) {
        // An object reference (or the null tag) where a class was expected.
        if (pObTag == NULL)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        *pObTag = obTag;
        return NULL;
    }

    CRuntimeClass* pClassRef;
    UINT nSchema;
    if (wTag == kNewClassTag) {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        if (pClassRef == NULL || pClassRef->m_wSchema == 0xFFFF)
            AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != nSchema) {
            if (!(pClassRef->m_wSchema & VERSIONABLE_SCHEMA))
                AfxThrowArchiveException(CArchiveException::badSchema, m_strFileName);
            m_pLoadState->schemas[pClassRef] = nSchema;
        }
        CheckCount();
        m_pLoadState->entries.push_back({pClassRef, true});
        m_nMapCount++;
    } else {
        DWORD nClassIndex = obTag & ~kBigClassTag;
        if (nClassIndex == 0 || nClassIndex >= m_pLoadState->entries.size() ||
            !m_pLoadState->entries[nClassIndex].isClass)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        pClassRef = static_cast<CRuntimeClass*>(m_pLoadState->entries[nClassIndex].p);
        auto it = m_pLoadState->schemas.find(pClassRef);
        nSchema = it != m_pLoadState->schemas.end() ? it->second : (pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA);
    }

    if (pClassRefRequested != NULL && !pClassRef->IsDerivedFrom(pClassRefRequested))
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);

    if (pSchema != NULL)
        *pSchema = nSchema;
    else
        m_nObjectSchema = nSchema;
    if (pObTag != NULL)
        *pObTag = obTag;
    return pClassRef;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef)
{
    if (IsStoring())
        WriteClass(pClassRef);
    else
        ReadClass(pClassRef, &m_nObjectSchema);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    UINT nSchema;
    DWORD obTag;
    CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);

    if (pClassRef == NULL) {
        // A reference to an object read before (entry 0 is the null pointer).
        if (obTag >= m_pLoadState->entries.size() || m_pLoadState->entries[obTag].isClass)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        CObject* pOb = static_cast<CObject*>(m_pLoadState->entries[obTag].p);
        if (pOb != NULL && pClassRefRequested != NULL && !pOb->IsKindOf(pClassRefRequested))
            AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        return pOb;
    }

    if (pClassRef->m_pfnCreateObject == NULL)
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    if (m_nObjectDepth >= kMaxObjectDepth)
        AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    CheckCount();
    CObject* pOb = pClassRef->CreateObject();
    if (pOb == NULL)
        AfxThrowMemoryException();

    // Entered before its data is read, so the object's own data can refer back to it.
    const size_t nEntry = m_pLoadState->entries.size();
    m_pLoadState->entries.push_back({pOb, false});
    m_nMapCount++;

    UINT nSchemaSave = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    m_nObjectDepth++;
    try {
        pOb->Serialize(*this);
    } catch (...) {
        m_nObjectDepth--;
        m_nObjectSchema = nSchemaSave;
        // A half-made object is no one's: the caller never gets it. It is deleted, and a later reference to it
        // reads as the null object rather than as freed memory.
        m_pLoadState->entries[nEntry].p = NULL;
        delete pOb;
        throw;
    }
    m_nObjectDepth--;
    m_nObjectSchema = nSchemaSave;
    return pOb;
}

/////////////////////////////////////////////////////////////////////////////
// Strings

void AFXAPI AfxWriteStringLength(CArchive& ar, UINT_PTR nLength, BOOL bUnicode)
{
    if (bUnicode) {
        ar << (BYTE)0xFF;
        ar << (WORD)0xFFFE;
    }
    if (nLength < 0xFF) {
        ar << (BYTE)nLength;
        return;
    }
    ar << (BYTE)0xFF;
    if (nLength < 0xFFFE) {
        ar << (WORD)nLength;
        return;
    }
    ar << (WORD)0xFFFF;
    if ((ULONGLONG)nLength < 0xFFFFFFFFull) {
        ar << (DWORD)nLength;
        return;
    }
    ar << (DWORD)0xFFFFFFFF;
    ar << (ULONGLONG)nLength;
}

UINT_PTR AFXAPI AfxReadStringLength(CArchive& ar, int& nCharSize)
{
    nCharSize = sizeof(char);
    BYTE bLength;
    WORD wLength;
    ar >> bLength;
    if (bLength < 0xFF)
        return bLength;
    ar >> wLength;
    if (wLength == 0xFFFE) {
        // The wide-string marker: the length follows in the same escape scheme.
        nCharSize = sizeof(wchar_t);
        ar >> bLength;
        if (bLength < 0xFF)
            return bLength;
        ar >> wLength;
    }
    if (wLength < 0xFFFF)
        return wLength;
    DWORD dwLength;
    ar >> dwLength;
    if (dwLength < 0xFFFFFFFF)
        return dwLength;
    ULONGLONG qwLength;
    ar >> qwLength;
    if (qwLength > (ULONGLONG)(UINT_PTR)-1)
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    return (UINT_PTR)qwLength;
}

namespace {

// Reads the characters of a string whose length prefix has been read: nLength units of nCharSize bytes.
void ReadStringUnits(CArchive& ar, UINT_PTR nLength, int nCharSize, std::vector<BYTE>& bytes)
{
    // CString lengths are int.
    if (nLength > (UINT_PTR)(INT_MAX / 2))
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    size_t nBytesLeft = (size_t)nLength * (size_t)nCharSize;
    bytes.clear();
    while (nBytesLeft > 0) {
        UINT nChunk = nBytesLeft < kStringChunkBytes ? (UINT)nBytesLeft : kStringChunkBytes;
        size_t nOld = bytes.size();
        bytes.resize(nOld + nChunk);
        if (ar.Read(bytes.data() + nOld, nChunk) != nChunk)
            AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
        nBytesLeft -= nChunk;
    }
}

// Writes a string in its own character type: wide strings with the wide marker.
template <typename XCHAR>
void WriteArchiveString(CArchive& ar, const CStringT<XCHAR>& str)
{
    AfxWriteStringLength(ar, (UINT_PTR)str.GetLength(), sizeof(XCHAR) == sizeof(wchar_t));
    ar.Write(str.GetString(), (UINT)str.GetLength() * sizeof(XCHAR));
}

// Reads a string of either stored character type; the other type is converted through the ANSI code page.
template <typename XCHAR>
void ReadArchiveString(CArchive& ar, CStringT<XCHAR>& str)
{
    typedef typename CStringT<XCHAR>::YCHAR YCHAR;
    int nCharSize;
    UINT_PTR nLength = AfxReadStringLength(ar, nCharSize);
    std::vector<BYTE> bytes;
    ReadStringUnits(ar, nLength, nCharSize, bytes);
    if (nLength == 0)
        str.Empty();
    else if (nCharSize == sizeof(XCHAR))
        str = CStringT<XCHAR>(reinterpret_cast<const XCHAR*>(bytes.data()), (int)nLength);
    else
        str = CStringT<XCHAR>(reinterpret_cast<const YCHAR*>(bytes.data()), (int)nLength);
}

}  // namespace

CArchive& AFXAPI operator<<(CArchive& ar, const CStringW& str)
{
    WriteArchiveString(ar, str);
    return ar;
}

CArchive& AFXAPI operator<<(CArchive& ar, const CStringA& str)
{
    WriteArchiveString(ar, str);
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, CStringW& str)
{
    ReadArchiveString(ar, str);
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, CStringA& str)
{
    ReadArchiveString(ar, str);
    return ar;
}
