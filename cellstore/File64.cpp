/*
 * Wraps one Windows file handle whose single file position is shared by reads, writes and seeks.
 * Open must succeed first; without a valid handle the other calls return their failure values.
 * Read and Write advance the position, so random access is a Seek followed by the transfer.
 */
#include "File64.h"

CFile64::CFile64() : m_hFile(nullptr)
{
}

CFile64::~CFile64()
{
    Close();
}

bool CFile64::Open(LPCTSTR pszPath, UINT nOpenMode)
{
    // Closing first also matters when the same path is reopened: with share mode 0 the old handle
    // would make CreateFileW fail.
    Close();

    DWORD access = GENERIC_READ;
    DWORD share = 0;
    DWORD disposition = OPEN_EXISTING;
    switch (nOpenMode) {
    case modeReadShared:
        share = FILE_SHARE_READ | FILE_SHARE_WRITE;
        break;
    // The position starts at 0 even in an existing file, so appending needs SeekToEnd before the
    // first Write.
    case modeWriteAppend:
        access = GENERIC_READ | GENERIC_WRITE;
        disposition = OPEN_ALWAYS;
        break;
    case modeCreateFresh:
        access = GENERIC_READ | GENERIC_WRITE;
        disposition = CREATE_ALWAYS;
        break;
    default:
        m_hFile = INVALID_HANDLE_VALUE;
        return false;
    }
    m_hFile = CreateFileW(pszPath, access, share, nullptr, disposition, FILE_ATTRIBUTE_ARCHIVE, nullptr);
    return m_hFile != INVALID_HANDLE_VALUE;
}

DWORD CFile64::Read(void* pBuffer, DWORD nCount)
{
    DWORD done = 0;
    // At end of file ReadFile succeeds with 0 bytes, so a result of 0 means either end or failure.
    if (!IsOpen() || !ReadFile(m_hFile, pBuffer, nCount, &done, nullptr))
        return 0;
    return done;
}

DWORD CFile64::Write(const void* pBuffer, DWORD nCount)
{
    DWORD done = 0;
    if (!IsOpen() || !WriteFile(m_hFile, pBuffer, nCount, &done, nullptr))
        return 0;
    return done;
}

bool CFile64::Seek(ULONGLONG nPosition)
{
    if (!IsOpen())
        return false;
    LARGE_INTEGER distance;
    // Positions of 2^63 or more turn negative here, and SetFilePointerEx rejects them.
    distance.QuadPart = static_cast<LONGLONG>(nPosition);
    LARGE_INTEGER reached;
    if (!SetFilePointerEx(m_hFile, distance, &reached, FILE_BEGIN))
        return false;
    return static_cast<ULONGLONG>(reached.QuadPart) == nPosition;
}

bool CFile64::SeekToBegin()
{
    return Seek(0);
}

bool CFile64::SeekToEnd()
{
    if (!IsOpen())
        return false;
    LARGE_INTEGER zero;
    zero.QuadPart = 0;
    return SetFilePointerEx(m_hFile, zero, nullptr, FILE_END) != FALSE;
}

ULONGLONG CFile64::GetPosition() const
{
    LARGE_INTEGER zero;
    zero.QuadPart = 0;
    LARGE_INTEGER reached;
    // Moving by 0 from the current position reports it without changing it.
    if (!IsOpen() || !SetFilePointerEx(m_hFile, zero, &reached, FILE_CURRENT))
        return ~0ULL;
    return static_cast<ULONGLONG>(reached.QuadPart);
}

ULONGLONG CFile64::GetLength() const
{
    LARGE_INTEGER size;
    if (!IsOpen() || !GetFileSizeEx(m_hFile, &size))
        return 0;
    return static_cast<ULONGLONG>(size.QuadPart);
}

void CFile64::Close()
{
    if (m_hFile != nullptr && m_hFile != INVALID_HANDLE_VALUE)
        CloseHandle(m_hFile);
    m_hFile = nullptr;
}
