// afxfile_.h - the file classes of the class-library layer. Included at the end of afx.h.
// Classes: CFileException, CFileStatus, CFile, CStdioFile, CMemFile, CSharedFile, CFileFind.
//
// CFile is a thin owner of a Windows file handle: every failure of the Windows call throws a CFileException
// whose cause is mapped from the Windows error code (m_lOsError keeps the code).
//
// CStdioFile is our own buffered text file over the same handle (no C runtime stream). It keeps the
// C runtime's text-mode rules, so files come out byte for byte as a stdio text stream writes them:
//   - typeText (the default, unless typeBinary is given): writing turns every '\n' into "\r\n", also one
//     that already follows '\r' ("a\r\n" is written as 61 0D 0D 0A); reading turns "\r\n" into '\n', keeps a
//     lone '\r', and stops at a Ctrl+Z byte (0x1A) as the end of the file.
//   - typeBinary: bytes pass unchanged; ReadString then keeps a '\r' before the '\n'.
//   - Characters: without typeUnicode, text is single-byte in the ANSI code page (WriteString converts with
//     WideCharToMultiByte, ReadString back with MultiByteToWideChar); with typeUnicode, text is UTF-16LE
//     units, line ends translated unit by unit, no byte-order mark written, one skipped at the start of reading.
//   - modeCreate|modeNoTruncate, or modeWrite without modeCreate, opens for appending: every write goes to the
//     end of the file, wherever the position was moved.
#pragma once

class CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)
public:
    enum
    {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
        generic = genericException
    };

    explicit CFileException(int cause = CFileException::none, LONG lOsError = -1, LPCTSTR lpszArchiveName = NULL);
    virtual ~CFileException() = default;

    // Throws the exception matching a Windows error code; does nothing for 0 (no error).
    static void PASCAL ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = NULL);
    static void PASCAL ThrowErrno(int nErrno, LPCTSTR lpszFileName = NULL);
    static int PASCAL OsErrorToException(LONG lOsError);
    static int PASCAL ErrnoToException(int nErrno);

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override
    {
        return static_cast<const CFileException*>(this)->GetErrorMessage(lpszError, nMaxError, pnHelpContext);
    }

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

[[noreturn]] void AFXAPI AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = NULL);

// A FILETIME (UTC) as a CTime: the file and search times. Before 1970 (or not set) gives CTime(0).
CTime AFXAPI AfxTimeFromFileTime(const FILETIME& ft);

struct CFileStatus
{
    CTime m_ctime;            // creation
    CTime m_mtime;            // last write
    CTime m_atime;            // last access
    ULONGLONG m_size;
    BYTE m_attribute;         // CFile::Attribute flags
    BYTE m_padding;
    TCHAR m_szFullName[_MAX_PATH];
};

class CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags
    {
        modeRead = (int)0x00000,
        modeWrite = (int)0x00001,
        modeReadWrite = (int)0x00002,
        shareCompat = (int)0x00000,
        shareExclusive = (int)0x00010,
        shareDenyWrite = (int)0x00020,
        shareDenyRead = (int)0x00030,
        shareDenyNone = (int)0x00040,
        modeNoInherit = (int)0x00080,
        typeUnicode = (int)0x00400,     // CStdioFile only
        modeCreate = (int)0x01000,
        modeNoTruncate = (int)0x02000,
        typeText = (int)0x04000,        // CStdioFile only; CFile ignores it
        typeBinary = (int)0x08000,      // CStdioFile only; CFile ignores it
        osNoBuffer = (int)0x10000,
        osWriteThrough = (int)0x20000,
        osRandomAccess = (int)0x40000,
        osSequentialScan = (int)0x80000,
    };

    enum Attribute
    {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20
    };

    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };

    enum BufferCommand { bufferRead, bufferWrite, bufferCommit, bufferCheck };
    enum BufferFlags { bufferDirect = 0x01, bufferBlocking = 0x02 };

    static const HANDLE hFileNull;

    CFile();
    // Wraps a handle the caller keeps owning (it is not closed on destruction).
    explicit CFile(HANDLE hFile);
    // Opens the file; throws CFileException on failure.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    virtual ~CFile();

    HANDLE m_hFile;
    operator HANDLE() const { return m_hFile; }

    virtual ULONGLONG GetPosition() const;
    virtual BOOL GetStatus(CFileStatus& rStatus) const;
    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;
    virtual CString GetFilePath() const;
    virtual void SetFilePath(LPCTSTR lpszNewName);

    // Opens the file; on failure returns FALSE and fills *pError (cause, Windows error, file name) when given.
    // The share mode defaults to exclusive (shareCompat). typeText and typeBinary are ignored.
    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);

    static void PASCAL Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);
    static void PASCAL Remove(LPCTSTR lpszFileName);
    static BOOL PASCAL GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus);
    static void PASCAL SetStatus(LPCTSTR lpszFileName, const CFileStatus& status);

    ULONGLONG SeekToEnd() { return Seek(0, CFile::end); }
    void SeekToBegin() { Seek(0, CFile::begin); }

    virtual CFile* Duplicate() const;
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    virtual void SetLength(ULONGLONG dwNewLen);
    virtual ULONGLONG GetLength() const;

    // Returns the number of bytes read: fewer than nCount only at the end of the file.
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);

    virtual void LockRange(ULONGLONG dwPos, ULONGLONG dwCount);
    virtual void UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount);

    // Closes without throwing.
    virtual void Abort();
    virtual void Flush();
    virtual void Close();

    // Direct buffer access; plain files do not offer it (0).
    virtual UINT GetBufferPtr(UINT nCommand, UINT nCount = 0, void** ppBufStart = NULL, void** ppBufMax = NULL);

protected:
    // Throws for the calling thread's last Windows error (a generic cause when there is none).
    void ThrowLastError() const;

    BOOL m_bCloseOnDelete;
    CString m_strFileName;
};

class CStdioFile : public CFile
{
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile();
    CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    virtual ~CStdioFile();

    // Writes the text; in text mode each '\n' becomes "\r\n".
    virtual void WriteString(LPCTSTR lpsz);
    // Reads at most nMax - 1 characters of one line, keeping its '\n'; NULL at the end of the file.
    virtual LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    // Reads one line without its '\n'; FALSE only when the end of the file came before any character.
    virtual BOOL ReadString(CString& rString);

    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    void SetLength(ULONGLONG dwNewLen) override;
    ULONGLONG GetLength() const override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    void Abort() override;
    void Flush() override;
    void Close() override;
    CFile* Duplicate() const override;
    void LockRange(ULONGLONG dwPos, ULONGLONG dwCount) override;
    void UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount) override;

private:
    enum { kBufferSize = 4096 };

    int UnitSize() const { return m_bUnicode ? 2 : 1; }
    // Raw (untranslated) access through the buffers.
    BOOL FillReadBuffer(UINT nBytesWanted);
    BOOL PeekUnit(UINT& unit);
    void SkipUnit() { m_nReadPos += UnitSize(); }
    // One translated character unit; FALSE at the end of the file.
    BOOL GetUnit(UINT& unit);
    void PutRaw(const BYTE* p, UINT nBytes);
    void PutUnit(UINT unit);
    void FlushWriteBuffer();
    void DiscardReadBuffer();
    void ResetBuffers();
    void SkipByteOrderMark();

    BYTE* m_pBuffer;
    UINT m_nReadPos;          // next unread byte in the buffer while reading
    UINT m_nReadLen;          // bytes in the buffer while reading
    UINT m_nWriteLen;         // bytes waiting in the buffer while writing
    BOOL m_bText;
    BOOL m_bUnicode;
    BOOL m_bAppend;
    BOOL m_bEof;              // a Ctrl+Z was met in text mode
    BOOL m_bAtStart;          // nothing read yet: a byte-order mark may follow (typeUnicode)
};

class CMemFile : public CFile
{
    DECLARE_DYNAMIC(CMemFile)
public:
    // An empty file that grows in steps of nGrowBytes.
    explicit CMemFile(UINT nGrowBytes = 1024);
    // A file over the caller's buffer (see Attach).
    CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    virtual ~CMemFile();

    // Uses the caller's buffer, which stays the caller's: with nGrowBytes 0 the file is the buffer's
    // nBufferSize bytes and cannot grow; otherwise the file starts empty and the buffer is reallocated (with
    // realloc) when it must grow.
    void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    // Hands the buffer to the caller (free it with free()) and leaves the file empty.
    BYTE* Detach();

    ULONGLONG GetPosition() const override;
    BOOL GetStatus(CFileStatus& rStatus) const override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    void SetLength(ULONGLONG dwNewLen) override;
    ULONGLONG GetLength() const override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    void Abort() override;
    void Flush() override;
    void Close() override;
    CFile* Duplicate() const override;
    void LockRange(ULONGLONG dwPos, ULONGLONG dwCount) override;
    void UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount) override;
    UINT GetBufferPtr(UINT nCommand, UINT nCount = 0, void** ppBufStart = NULL, void** ppBufMax = NULL) override;

protected:
    virtual BYTE* Alloc(SIZE_T nBytes);
    virtual BYTE* Realloc(BYTE* lpMem, SIZE_T nBytes);
    virtual BYTE* Memcpy(BYTE* lpMemTarget, const BYTE* lpMemSource, SIZE_T nBytes);
    virtual void Free(BYTE* lpMem);
    // Makes the buffer hold at least dwNewLen bytes; throws CMemoryException when it cannot.
    virtual void GrowFile(SIZE_T dwNewLen);

    SIZE_T m_nGrowBytes;
    SIZE_T m_nPosition;
    SIZE_T m_nBufferSize;
    SIZE_T m_nFileSize;
    BYTE* m_lpBuffer;
    BOOL m_bAutoDelete;
};

// A memory file in global memory (clipboard and OLE data).
class CSharedFile : public CMemFile
{
    DECLARE_DYNAMIC(CSharedFile)
public:
    explicit CSharedFile(UINT nAllocFlags = GMEM_DDESHARE | GMEM_MOVEABLE, UINT nGrowBytes = 4096);
    virtual ~CSharedFile();

    // Hands the global memory (unlocked) to the caller and leaves the file empty. The block may be larger
    // than the data written (it grows in whole steps).
    HGLOBAL Detach();
    // Works on the caller's global memory, whose whole size becomes the file's length. The file frees it on
    // Close unless it is detached first.
    void SetHandle(HGLOBAL hGlobalMemory, BOOL bAllowGrow = TRUE);

protected:
    BYTE* Alloc(SIZE_T nBytes) override;
    BYTE* Realloc(BYTE* lpMem, SIZE_T nBytes) override;
    void Free(BYTE* lpMem) override;

    UINT m_nAllocFlags;
    HGLOBAL m_hGlobalMemory;
    BOOL m_bAllowGrow;
};

class CFileFind : public CObject
{
    DECLARE_DYNAMIC(CFileFind)
public:
    CFileFind();
    virtual ~CFileFind();

    ULONGLONG GetLength() const;
    virtual CString GetFileName() const;
    virtual CString GetFilePath() const;
    virtual CString GetFileTitle() const;
    virtual CString GetFileURL() const;
    virtual CString GetRoot() const;

    virtual BOOL GetLastWriteTime(FILETIME* pTimeStamp) const;
    virtual BOOL GetLastAccessTime(FILETIME* pTimeStamp) const;
    virtual BOOL GetCreationTime(FILETIME* pTimeStamp) const;
    virtual BOOL GetLastWriteTime(CTime& refTime) const;
    virtual BOOL GetLastAccessTime(CTime& refTime) const;
    virtual BOOL GetCreationTime(CTime& refTime) const;

    virtual BOOL MatchesMask(DWORD dwMask) const;
    virtual BOOL IsDots() const;

    BOOL IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }
    BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
    BOOL IsCompressed() const { return MatchesMask(FILE_ATTRIBUTE_COMPRESSED); }
    BOOL IsSystem() const { return MatchesMask(FILE_ATTRIBUTE_SYSTEM); }
    BOOL IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
    BOOL IsTemporary() const { return MatchesMask(FILE_ATTRIBUTE_TEMPORARY); }
    BOOL IsNormal() const { return MatchesMask(FILE_ATTRIBUTE_NORMAL); }
    BOOL IsArchived() const { return MatchesMask(FILE_ATTRIBUTE_ARCHIVE); }

    void Close();
    // Starts a search (NULL searches "*.*"); TRUE when something matched. Call FindNextFile before reading the
    // first match: it returns FALSE when the match it moves to is the last one.
    virtual BOOL FindFile(LPCTSTR pstrName = NULL, DWORD dwUnused = 0);
    virtual BOOL FindNextFile();

protected:
    virtual void CloseContext();

    WIN32_FIND_DATA* m_pFoundInfo;
    WIN32_FIND_DATA* m_pNextInfo;
    HANDLE m_hContext;
    CString m_strRoot;
    TCHAR m_chDirSeparator;
};
