// CMemFile and CSharedFile: files held in memory, on the C heap or in global memory.
#include "afx.h"

#include <stdlib.h>

/////////////////////////////////////////////////////////////////////////////
// CMemFile

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes)
    : m_nGrowBytes(nGrowBytes), m_nPosition(0), m_nBufferSize(0), m_nFileSize(0), m_lpBuffer(NULL),
      m_bAutoDelete(TRUE)
{
}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
    : m_nGrowBytes(0), m_nPosition(0), m_nBufferSize(0), m_nFileSize(0), m_lpBuffer(NULL), m_bAutoDelete(FALSE)
{
    // Attach asserts that no buffer is held, so the initializer list must have set m_lpBuffer to
    // NULL before this call.
    Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile()
{
    if (m_lpBuffer != NULL) {
        if (m_bAutoDelete)
            CMemFile::Free(m_lpBuffer);  // derived classes free their own memory in their destructors
        m_lpBuffer = NULL;
    }
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
}

// Lends the caller's memory to the file. The destructor and Close will not free it, because
// m_bAutoDelete becomes FALSE. With a nonzero grow step the buffer may be passed to Realloc, so it
// must come from the matching allocator, and the caller's own pointer can go stale after growth.
void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
{
    ASSERT(m_lpBuffer == NULL);
    if (lpBuffer == NULL && nBufferSize != 0)
        AfxThrowInvalidArgException();
    m_nGrowBytes = nGrowBytes;
    m_nPosition = 0;
    m_nBufferSize = nBufferSize;
    // A fixed buffer is taken as existing content, a growable one as empty space: 100 bytes with
    // step 0 give length 100, with step 16 length 0 and capacity 100.
    m_nFileSize = nGrowBytes == 0 ? nBufferSize : 0;
    m_lpBuffer = lpBuffer;
    m_bAutoDelete = FALSE;
}

// Hands the current buffer to the caller, who must free it from now on. The grow step is kept, so
// a later write can allocate a new buffer.
BYTE* CMemFile::Detach()
{
    BYTE* lpBuffer = m_lpBuffer;
    m_lpBuffer = NULL;
    m_nFileSize = 0;
    m_nBufferSize = 0;
    m_nPosition = 0;
    return lpBuffer;
}

BYTE* CMemFile::Alloc(SIZE_T nBytes)
{
    return static_cast<BYTE*>(malloc(nBytes));
}

BYTE* CMemFile::Realloc(BYTE* lpMem, SIZE_T nBytes)
{
    // Handled apart because realloc with size 0 behaves differently between C libraries; here it
    // always frees and returns NULL.
    if (nBytes == 0) {
        Free(lpMem);
        return NULL;
    }
    return static_cast<BYTE*>(realloc(lpMem, nBytes));
}

BYTE* CMemFile::Memcpy(BYTE* lpMemTarget, const BYTE* lpMemSource, SIZE_T nBytes)
{
    return static_cast<BYTE*>(memcpy(lpMemTarget, lpMemSource, nBytes));
}

void CMemFile::Free(BYTE* lpMem)
{
    free(lpMem);
}

// Raises the capacity only; the file length and position are left to the caller. Nothing happens
// when the buffer is already large enough.
void CMemFile::GrowFile(SIZE_T dwNewLen)
{
    if (dwNewLen <= m_nBufferSize)
        return;
    // A buffer that cannot grow (attached with no grow step) is full.
    if (m_nGrowBytes == 0)
        AfxThrowMemoryException();
    // The missing bytes are rounded up to whole steps. With capacity 1000, step 1024 and 2500
    // bytes needed, 1500 are missing, which takes 2 steps and gives 3048.
    SIZE_T dwNewBufferSize = m_nBufferSize;
    // Whole grow steps, computed without looping over huge step counts.
    SIZE_T nSteps = (dwNewLen - dwNewBufferSize + m_nGrowBytes - 1) / m_nGrowBytes;
    if (nSteps > ((SIZE_T)-1 - dwNewBufferSize) / m_nGrowBytes)
        AfxThrowMemoryException();
    dwNewBufferSize += nSteps * m_nGrowBytes;

    // The result goes to a local first, so when allocation fails the members still describe the
    // old buffer and its data.
    BYTE* lpNew = m_lpBuffer == NULL ? Alloc(dwNewBufferSize) : Realloc(m_lpBuffer, dwNewBufferSize);
    if (lpNew == NULL)
        AfxThrowMemoryException();
    m_lpBuffer = lpNew;
    m_nBufferSize = dwNewBufferSize;
}

ULONGLONG CMemFile::GetLength() const
{
    return m_nFileSize;
}

void CMemFile::SetLength(ULONGLONG dwNewLen)
{
    if (dwNewLen > (ULONGLONG)(SIZE_T)-1)
        AfxThrowMemoryException();
    SIZE_T nNewLen = (SIZE_T)dwNewLen;
    // Shortening never releases memory; only the length drops, and the capacity stays for later
    // writes.
    if (nNewLen > m_nBufferSize)
        GrowFile(nNewLen);
    // The buffer can hold old bytes above the length, left by an earlier shortening, so they are
    // cleared before they become part of the file again.
    if (nNewLen > m_nFileSize)
        memset(m_lpBuffer + m_nFileSize, 0, nNewLen - m_nFileSize);  // a longer file reads as zeros
    if (nNewLen < m_nPosition)
        m_nPosition = nNewLen;
    m_nFileSize = nNewLen;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return 0;
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    // Seek may have put the position beyond the end. Without this test the unsigned subtraction
    // below would wrap to a huge count.
    if (m_nPosition >= m_nFileSize)
        return 0;
    SIZE_T nRead = m_nFileSize - m_nPosition;
    if (nRead > nCount)
        nRead = nCount;
    Memcpy(static_cast<BYTE*>(lpBuf), m_lpBuffer + m_nPosition, nRead);
    m_nPosition += nRead;
    return (UINT)nRead;
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    // Written as a subtraction so that the check itself cannot wrap; after it, nEnd is known to
    // fit in SIZE_T.
    if (m_nPosition > (SIZE_T)-1 - nCount)
        AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
    SIZE_T nEnd = m_nPosition + nCount;
    if (nEnd > m_nBufferSize)
        GrowFile(nEnd);
    // Writing past the end after a seek leaves a gap: it reads as zeros.
    if (m_nPosition > m_nFileSize)
        memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    Memcpy(m_lpBuffer + m_nPosition, static_cast<const BYTE*>(lpBuf), nCount);
    m_nPosition = nEnd;
    // Overwriting inside the file leaves its length alone; only a write that ends beyond it
    // extends it.
    if (m_nPosition > m_nFileSize)
        m_nFileSize = m_nPosition;
}

// Moves the position without touching the buffer, and a target past the end is accepted. In a
// 10-byte file, offset -4 from the end gives 6, while -11 throws.
ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom)
{
    LONGLONG lNewPos;
    switch (nFrom) {
    case begin: lNewPos = lOff; break;
    case current: lNewPos = (LONGLONG)m_nPosition + lOff; break;
    case end: lNewPos = (LONGLONG)m_nFileSize + lOff; break;
    default: AfxThrowInvalidArgException();
    }
    if (lNewPos < 0 || (ULONGLONG)lNewPos > (ULONGLONG)(SIZE_T)-1)
        AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
    m_nPosition = (SIZE_T)lNewPos;
    return m_nPosition;
}

ULONGLONG CMemFile::GetPosition() const
{
    return m_nPosition;
}

void CMemFile::Flush()
{
}

void CMemFile::Close()
{
    m_nGrowBytes = 0;
    m_nPosition = 0;
    m_nBufferSize = 0;
    m_nFileSize = 0;
    if (m_lpBuffer != NULL && m_bAutoDelete)
        Free(m_lpBuffer);
    // Cleared after Free, since the CSharedFile override asserts that the pointer it gets is still
    // m_lpBuffer.
    m_lpBuffer = NULL;
}

void CMemFile::Abort()
{
    Close();
}

CFile* CMemFile::Duplicate() const
{
    AfxThrowNotSupportedException();
}

void CMemFile::LockRange(ULONGLONG dwPos, ULONGLONG dwCount)
{
    AfxThrowNotSupportedException();
}

void CMemFile::UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount)
{
    AfxThrowNotSupportedException();
}

BOOL CMemFile::GetStatus(CFileStatus& rStatus) const
{
    // A memory file has just its size to report; the other fields keep their default values.
    rStatus = CFileStatus();
    rStatus.m_size = m_nFileSize;
    return TRUE;
}

// Gives direct access to the buffer in place of copying. A read advances the position at once,
// whereas a write only reserves room and needs a following bufferCommit to move the position and
// extend the length. The pointers go stale once the buffer grows.
UINT CMemFile::GetBufferPtr(UINT nCommand, UINT nCount, void** ppBufStart, void** ppBufMax)
{
    if (nCommand == bufferCheck)
        return bufferDirect;
    if (nCommand == bufferCommit) {
        // The caller wrote nCount bytes at the position straight into the buffer.
        if (m_nPosition + nCount > m_nBufferSize)
            AfxThrowInvalidArgException();
        m_nPosition += nCount;
        if (m_nPosition > m_nFileSize)
            m_nFileSize = m_nPosition;
        return 0;
    }
    if (ppBufStart == NULL || ppBufMax == NULL)
        AfxThrowInvalidArgException();
    if (nCommand == bufferWrite && m_nPosition + nCount > m_nBufferSize)
        GrowFile(m_nPosition + nCount);
    *ppBufStart = m_lpBuffer + m_nPosition;
    if (nCommand == bufferRead) {
        // Reads are cut to what is left: at position 7 of 10 bytes, a request for 5 returns 3 and
        // moves to 10.
        SIZE_T nAvail = m_nPosition < m_nFileSize ? m_nFileSize - m_nPosition : 0;
        if (nCount > nAvail)
            nCount = (UINT)nAvail;
        m_nPosition += nCount;
    }
    *ppBufMax = static_cast<BYTE*>(*ppBufStart) + nCount;
    return nCount;
}

/////////////////////////////////////////////////////////////////////////////
// CSharedFile

IMPLEMENT_DYNAMIC(CSharedFile, CMemFile)

CSharedFile::CSharedFile(UINT nAllocFlags, UINT nGrowBytes)
    : CMemFile(nGrowBytes), m_nAllocFlags(nAllocFlags), m_hGlobalMemory(NULL), m_bAllowGrow(TRUE)
{
}

CSharedFile::~CSharedFile()
{
    if (m_lpBuffer != NULL)
        Close();  // frees through our Free while this class still exists
}

// Takes over an existing global block: its whole size becomes the file length, and Close will free
// it unless Detach is called first. The block stays locked while the file uses it.
void CSharedFile::SetHandle(HGLOBAL hGlobalMemory, BOOL bAllowGrow)
{
    ASSERT(m_hGlobalMemory == NULL && hGlobalMemory != NULL);
    if (hGlobalMemory == NULL)
        AfxThrowInvalidArgException();
    m_hGlobalMemory = hGlobalMemory;
    m_lpBuffer = static_cast<BYTE*>(::GlobalLock(m_hGlobalMemory));
    m_nBufferSize = m_nFileSize = ::GlobalSize(m_hGlobalMemory);
    m_nPosition = 0;
    m_bAllowGrow = bAllowGrow;
    m_bAutoDelete = TRUE;
}

// Passes the handle, unlocked, to the caller, who then has to free it. Read the length beforehand,
// because it is 0 afterwards.
HGLOBAL CSharedFile::Detach()
{
    HGLOBAL hMem = m_hGlobalMemory;
    if (hMem != NULL)
        ::GlobalUnlock(hMem);
    m_hGlobalMemory = NULL;
    CMemFile::Detach();   // leaves the file empty; its pointer into the now unlocked block is dropped
    return hMem;
}

BYTE* CSharedFile::Alloc(SIZE_T nBytes)
{
    m_hGlobalMemory = ::GlobalAlloc(m_nAllocFlags, nBytes);
    if (m_hGlobalMemory == NULL)
        return NULL;
    return static_cast<BYTE*>(::GlobalLock(m_hGlobalMemory));
}

BYTE* CSharedFile::Realloc(BYTE* lpMem, SIZE_T nBytes)
{
    // NULL makes GrowFile throw, so a block set with bAllowGrow FALSE can be rewritten up to its
    // size but not enlarged.
    if (!m_bAllowGrow)
        return NULL;
    ASSERT(lpMem == m_lpBuffer);
    ::GlobalUnlock(m_hGlobalMemory);
    // The lock is released beforehand so that a movable block can be relocated. The handle may
    // change too, hence the new one is stored and locked again for a fresh pointer.
    HGLOBAL hNew = ::GlobalReAlloc(m_hGlobalMemory, nBytes, m_nAllocFlags);
    if (hNew == NULL) {
        ::GlobalLock(m_hGlobalMemory);  // the old block stays the file's
        return NULL;
    }
    m_hGlobalMemory = hNew;
    return static_cast<BYTE*>(::GlobalLock(m_hGlobalMemory));
}

void CSharedFile::Free(BYTE* lpMem)
{
    ASSERT(lpMem == m_lpBuffer);
    // The memory is released through its handle, not through lpMem, and clearing the handle
    // prevents a second free.
    if (m_hGlobalMemory != NULL) {
        ::GlobalUnlock(m_hGlobalMemory);
        ::GlobalFree(m_hGlobalMemory);
        m_hGlobalMemory = NULL;
    }
}
