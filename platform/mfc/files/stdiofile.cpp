// CStdioFile: buffered text and binary files over a Windows file handle, with the C runtime's text-mode
// translation (see afxfile_.h for the exact rules).
#include "afx.h"

#include <string>

namespace {

const UINT kCtrlZ = 0x1A;
const UINT kByteOrderMark = 0xFEFF;

// Single-byte text in the ANSI code page as UTF-16.
std::wstring FromAnsi(const std::string& narrow)
{
    // MultiByteToWideChar fails on a length of zero, so an empty input returns early. The first
    // call below only measures, the second converts. A conversion that yields nothing gives an
    // empty string, not an error.
    if (narrow.empty())
        return std::wstring();
    int nChars = ::MultiByteToWideChar(CP_ACP, 0, narrow.data(), (int)narrow.size(), NULL, 0);
    std::wstring wide((size_t)(nChars > 0 ? nChars : 0), L'\0');
    if (nChars > 0)
        ::MultiByteToWideChar(CP_ACP, 0, narrow.data(), (int)narrow.size(), &wide[0], nChars);
    return wide;
}

}  // namespace

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile()
    : m_pBuffer(NULL), m_nReadPos(0), m_nReadLen(0), m_nWriteLen(0), m_bText(TRUE), m_bUnicode(FALSE),
      m_bAppend(FALSE), m_bEof(FALSE), m_bAtStart(TRUE)
{
}

// Delegating to the default constructor matters: once it has finished, the destructor runs even if
// the throw below leaves this body.
CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags)
    : CStdioFile()
{
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

// Abort deletes a CException raised by the last flush, so a failed write does not throw out of the
// destructor. Callers who need to know about it must call Close first.
CStdioFile::~CStdioFile()
{
    if (m_hFile != INVALID_HANDLE_VALUE && m_bCloseOnDelete)
        Abort();
    delete[] m_pBuffer;
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pException)
{
    ResetBuffers();
    m_bText = (nOpenFlags & typeBinary) == 0;
    m_bUnicode = (nOpenFlags & typeUnicode) != 0;
    // The stream modes: "a" (append) for create-without-truncate and for write-without-create.
    if (nOpenFlags & modeCreate)
        m_bAppend = (nOpenFlags & modeNoTruncate) != 0;
    else
        m_bAppend = (nOpenFlags & (modeWrite | modeReadWrite)) == modeWrite;
    // The text, binary and Unicode flags are used up here; the base class sees only the remaining
    // ones.
    if (!CFile::Open(lpszFileName, nOpenFlags & ~(UINT)(typeText | typeBinary | typeUnicode), pException))
        return FALSE;
    // The buffer is allocated on the first successful open and kept for later ones until the
    // destructor frees it.
    if (m_pBuffer == NULL)
        m_pBuffer = new BYTE[kBufferSize];
    return TRUE;
}

void CStdioFile::ResetBuffers()
{
    m_nReadPos = m_nReadLen = m_nWriteLen = 0;
    m_bEof = FALSE;
    m_bAtStart = TRUE;
}

void CStdioFile::FlushWriteBuffer()
{
    if (m_nWriteLen == 0)
        return;
    // The count is cleared before the write, so if the write throws, a later Close or Abort does
    // not send the same bytes again.
    UINT nBytes = m_nWriteLen;
    m_nWriteLen = 0;
    // In append mode each flush goes to the end of the file, wherever a Seek or read has left the
    // file pointer.
    if (m_bAppend)
        CFile::Seek(0, CFile::end);
    CFile::Write(m_pBuffer, nBytes);
}

// Moves the file pointer back over bytes read ahead but not consumed. With 100 bytes buffered and
// 10 consumed it seeks by -90, to where the caller believes the file is.
void CStdioFile::DiscardReadBuffer()
{
    UINT nUnread = m_nReadLen - m_nReadPos;
    m_nReadPos = m_nReadLen = 0;
    if (nUnread != 0)
        CFile::Seek(-(LONGLONG)nUnread, CFile::current);
}

BOOL CStdioFile::FillReadBuffer(UINT nBytesWanted)
{
    // Reads and writes share m_pBuffer, so pending output must leave it before input comes in.
    FlushWriteBuffer();
    UINT nUnread = m_nReadLen - m_nReadPos;
    if (nUnread >= nBytesWanted)
        return TRUE;
    // The unread tail moves to the front so that a two-byte unit split between two reads ends up
    // contiguous. At end of file a lone leftover byte stays buffered and the result is FALSE.
    if (nUnread != 0)
        memmove(m_pBuffer, m_pBuffer + m_nReadPos, nUnread);
    m_nReadPos = 0;
    m_nReadLen = nUnread;
    while (m_nReadLen < nBytesWanted) {
        UINT nRead = CFile::Read(m_pBuffer + m_nReadLen, kBufferSize - m_nReadLen);
        if (nRead == 0)
            break;
        m_nReadLen += nRead;
    }
    return m_nReadLen >= nBytesWanted;
}

BOOL CStdioFile::PeekUnit(UINT& unit)
{
    if (!FillReadBuffer((UINT)UnitSize()))
        return FALSE;
    if (m_bUnicode) {
        WORD w;
        memcpy(&w, m_pBuffer + m_nReadPos, sizeof(w));
        unit = w;
    } else {
        unit = m_pBuffer[m_nReadPos];
    }
    return TRUE;
}

void CStdioFile::SkipByteOrderMark()
{
    if (!m_bAtStart)
        return;
    // Cleared before the test, so the mark is looked for once until an open, a close or a Seek to
    // 0 sets the flag again. A first unit that is not the mark is only peeked at and stays for the
    // caller.
    m_bAtStart = FALSE;
    UINT unit;
    if (m_bUnicode && m_nReadLen == 0 && CFile::GetPosition() == 0 && PeekUnit(unit) && unit == kByteOrderMark)
        SkipUnit();
}

BOOL CStdioFile::GetUnit(UINT& unit)
{
    if (m_bEof)
        return FALSE;
    SkipByteOrderMark();
    if (!PeekUnit(unit))
        return FALSE;
    // Ctrl-Z ends single-byte text. It is not consumed, and m_bEof keeps later calls failing until
    // Seek, SetLength or a reset clears it.
    if (m_bText && !m_bUnicode && unit == kCtrlZ) {
        m_bEof = TRUE;
        return FALSE;
    }
    SkipUnit();
    // CR LF becomes a single LF; a CR followed by anything else, or by the end of the file, is
    // returned unchanged.
    if (m_bText && unit == '\r') {
        UINT next;
        if (PeekUnit(next) && next == '\n') {
            SkipUnit();
            unit = '\n';
        }
    }
    return TRUE;
}

void CStdioFile::PutRaw(const BYTE* p, UINT nBytes)
{
    // When switching from reading to writing, the file pointer must first return to the caller's
    // position, or the output would land after the read-ahead.
    if (m_nReadLen != 0)
        DiscardReadBuffer();
    while (nBytes > 0) {
        UINT nRoom = kBufferSize - m_nWriteLen;
        UINT nThis = nBytes < nRoom ? nBytes : nRoom;
        memcpy(m_pBuffer + m_nWriteLen, p, nThis);
        m_nWriteLen += nThis;
        p += nThis;
        nBytes -= nThis;
        // Flushing as soon as the buffer is full keeps nRoom above zero on the next pass.
        if (m_nWriteLen == kBufferSize)
            FlushWriteBuffer();
    }
}

void CStdioFile::PutUnit(UINT unit)
{
    // Recurses one level only, since CR is not LF. An LF goes out as CR LF, so text already
    // holding CR LF is written as CR CR LF.
    if (m_bText && unit == '\n')
        PutUnit('\r');
    if (m_bUnicode) {
        WORD w = (WORD)unit;
        PutRaw(reinterpret_cast<const BYTE*>(&w), sizeof(w));
    } else {
        BYTE b = (BYTE)unit;
        PutRaw(&b, 1);
    }
}

void CStdioFile::WriteString(LPCTSTR lpsz)
{
    ASSERT(lpsz != NULL && m_hFile != INVALID_HANDLE_VALUE);
    if (lpsz == NULL)
        AfxThrowInvalidArgException();
    int nLength = (int)wcslen(lpsz);
    if (nLength == 0)
        return;
    if (m_bUnicode) {
        for (int i = 0; i < nLength; i++)
            PutUnit((WORD)lpsz[i]);
        return;
    }
    int nBytes = ::WideCharToMultiByte(CP_ACP, 0, lpsz, nLength, NULL, 0, NULL, NULL);
    if (nBytes <= 0)
        AfxThrowFileException(CFileException::genericException, (LONG)::GetLastError(), m_strFileName);
    std::string bytes((size_t)nBytes, '\0');
    ::WideCharToMultiByte(CP_ACP, 0, lpsz, nLength, &bytes[0], nBytes, NULL, NULL);
    for (char ch : bytes)
        PutUnit((BYTE)ch);
}

// Drops the newline and returns FALSE only when nothing was read. For "a\n\nb" the calls give "a",
// an empty string and "b", all TRUE, then FALSE.
BOOL CStdioFile::ReadString(CString& rString)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    BOOL bAny = FALSE;
    std::wstring wide;
    std::string narrow;
    UINT unit;
    while (GetUnit(unit)) {
        bAny = TRUE;
        if (unit == '\n')
            break;
        if (m_bUnicode)
            wide.push_back((wchar_t)unit);
        else
            narrow.push_back((char)unit);
    }
    // Bytes are converted only once the line is complete, so a double-byte character is not split.
    if (!m_bUnicode)
        wide = FromAnsi(narrow);
    rString = CString(wide.c_str(), (int)wide.size());
    return bAny;
}

// Keeps the newline and reads at most nMax - 1 units. With nMax 4, "abcd\n" comes back as "abc"
// and then "d\n". At end of file it returns NULL and leaves lpsz untouched.
LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax)
{
    ASSERT(lpsz != NULL && nMax > 0 && m_hFile != INVALID_HANDLE_VALUE);
    if (lpsz == NULL || nMax == 0)
        AfxThrowInvalidArgException();
    std::wstring wide;
    std::string narrow;
    UINT nRead = 0;
    UINT unit;
    while (nRead + 1 < nMax && GetUnit(unit)) {
        nRead++;
        if (m_bUnicode)
            wide.push_back((wchar_t)unit);
        else
            narrow.push_back((char)unit);
        if (unit == '\n')
            break;
    }
    if (nRead == 0 && nMax > 1)
        return NULL;
    if (!m_bUnicode)
        wide = FromAnsi(narrow);
    size_t nCopy = wide.size() < (size_t)(nMax - 1) ? wide.size() : (size_t)(nMax - 1);
    memcpy(lpsz, wide.data(), nCopy * sizeof(wchar_t));
    lpsz[nCopy] = 0;
    return lpsz;
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    if (nCount == 0)
        return 0;
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    BYTE* pOut = static_cast<BYTE*>(lpBuf);
    UINT nDone = 0;
    // Binary reads copy straight from the buffer, with no byte order mark, Ctrl-Z or newline
    // handling.
    if (!m_bText) {
        while (nDone < nCount) {
            if (!FillReadBuffer(1))
                break;
            UINT nAvail = m_nReadLen - m_nReadPos;
            UINT nThis = nCount - nDone < nAvail ? nCount - nDone : nAvail;
            memcpy(pOut + nDone, m_pBuffer + m_nReadPos, nThis);
            m_nReadPos += nThis;
            nDone += nThis;
        }
        return nDone;
    }
    const UINT nUnit = (UINT)UnitSize();
    UINT unit;
    // nCount limits the translated bytes, so "a\r\nb" in single-byte text returns 3. In Unicode
    // mode an odd nCount leaves its last byte unused.
    while (nDone + nUnit <= nCount && GetUnit(unit)) {
        if (m_bUnicode) {
            WORD w = (WORD)unit;
            memcpy(pOut + nDone, &w, sizeof(w));
        } else {
            pOut[nDone] = (BYTE)unit;
        }
        nDone += nUnit;
    }
    return nDone;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    if (nCount == 0)
        return;
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    const BYTE* pIn = static_cast<const BYTE*>(lpBuf);
    if (!m_bText) {
        PutRaw(pIn, nCount);
        return;
    }
    if (m_bUnicode) {
        UINT i = 0;
        for (; i + 1 < nCount; i += 2) {
            WORD w;
            // memcpy is used because the caller's buffer need not be aligned for a WORD.
            memcpy(&w, pIn + i, sizeof(w));
            PutUnit(w);
        }
        if (i < nCount)
            PutRaw(pIn + i, 1);
        return;
    }
    for (UINT i = 0; i < nCount; i++)
        PutUnit(pIn[i]);
}

ULONGLONG CStdioFile::GetPosition() const
{
    ULONGLONG nRaw = CFile::GetPosition();
    if (m_nWriteLen != 0)
        return nRaw + m_nWriteLen;
    // Unread bytes are subtracted: raw position 100 with 90 unread gives 10.
    return nRaw - (m_nReadLen - m_nReadPos);
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom)
{
    ASSERT(m_hFile != INVALID_HANDLE_VALUE);
    // A position relative to the current one counts from where the caller is, not from the read-ahead.
    if (nFrom == CFile::current) {
        // Must come before the flush and reset below, because GetPosition depends on the buffer
        // counts they clear.
        lOff += (LONGLONG)GetPosition();
        nFrom = CFile::begin;
    }
    FlushWriteBuffer();
    m_nReadPos = m_nReadLen = 0;
    m_bEof = FALSE;
    ULONGLONG nPos = CFile::Seek(lOff, nFrom);
    m_bAtStart = nPos == 0;
    return nPos;
}

void CStdioFile::SetLength(ULONGLONG dwNewLen)
{
    // Pending bytes are written at their own position first, so the new length applies to them
    // too.
    FlushWriteBuffer();
    if (m_nReadLen != 0)
        DiscardReadBuffer();
    m_bEof = FALSE;
    CFile::SetLength(dwNewLen);
}

ULONGLONG CStdioFile::GetLength() const
{
    // Buffered output has to reach the file to be counted, so this const method can write.
    const_cast<CStdioFile*>(this)->FlushWriteBuffer();
    return CFile::GetLength();
}

void CStdioFile::Flush()
{
    if (m_hFile == INVALID_HANDLE_VALUE)
        return;
    FlushWriteBuffer();
}

void CStdioFile::Close()
{
    if (m_hFile != INVALID_HANDLE_VALUE) {
        try {
            FlushWriteBuffer();
        } catch (...) {
            // A failed flush still closes the handle, and the caller then gets the original
            // exception.
            ResetBuffers();
            CFile::Abort();
            throw;
        }
    }
    ResetBuffers();
    CFile::Close();
}

void CStdioFile::Abort()
{
    if (m_hFile != INVALID_HANDLE_VALUE) {
        // Like closing a stream: what was written still reaches the file when it can.
        try {
            FlushWriteBuffer();
        } catch (CException* e) {
            e->Delete();
        }
    }
    ResetBuffers();
    CFile::Abort();
}

CFile* CStdioFile::Duplicate() const
{
    AfxThrowNotSupportedException();
}

void CStdioFile::LockRange(ULONGLONG dwPos, ULONGLONG dwCount)
{
    AfxThrowNotSupportedException();
}

void CStdioFile::UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount)
{
    AfxThrowNotSupportedException();
}
