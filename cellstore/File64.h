// File64.h - CFile64: a thin wrapper over a Windows file handle with 64-bit seeking.
// Classes: CFile64.
//
// The engine reads database files larger than 4 GB through this class, and the record store
// (RecordStore.h) builds its append-only spool on it. No buffering of its own: every call goes
// straight to the Windows file API.
#pragma once
#include <afx.h>

class CFile64
{
public:
    // The open modes in use.
    enum OpenMode
    {
        // Read access, others may read and write, the file must exist.
        modeReadShared = 0,
        // Read and write access, no sharing, opened or created; an existing file is NOT truncated.
        modeWriteAppend = 1,
        // Read and write access, no sharing, always a new empty file (an existing one is truncated).
        modeCreateFresh = 2,
    };

    CFile64();
    virtual ~CFile64();

    CFile64(const CFile64&) = delete;
    CFile64& operator=(const CFile64&) = delete;

    // Closes an open handle first. True when the new handle is valid; after a failure the handle
    // holds INVALID_HANDLE_VALUE and reads and writes fail.
    bool Open(LPCTSTR pszPath, UINT nOpenMode);

    // Bytes read or written; 0 on failure.
    DWORD Read(void* pBuffer, DWORD nCount);
    DWORD Write(const void* pBuffer, DWORD nCount);

    // Moves to an absolute position; true when the position reached equals the one requested.
    bool Seek(ULONGLONG nPosition);
    bool SeekToBegin();
    bool SeekToEnd();

    // Current position, or ULLONG_MAX (all bits set) when the platform reports an error.
    ULONGLONG GetPosition() const;
    // Size of the open file in bytes, 0 when it cannot be asked.
    ULONGLONG GetLength() const;

    bool IsOpen() const { return m_hFile != nullptr && m_hFile != INVALID_HANDLE_VALUE; }
    HANDLE GetHandle() const { return m_hFile; }

    // Closes the handle when it is open and sets it to null.
    void Close();

protected:
    HANDLE m_hFile;
};
