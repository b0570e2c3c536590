// afxarch_.h - the binary archive of the class-library layer. Included at the end of afx.h.
// Classes: CArchiveException, CArchive.
// IMPLEMENT_SERIAL's extraction operator calls CObject* CArchive::ReadObject(const CRuntimeClass*);
// CRuntimeClass::Store and CRuntimeClass::Load (declared in afx.h) are defined with the archive.
//
// Byte layout of an archive image (all integers little-endian, no header, no padding):
//   BYTE, char, bool        1 byte (bool as 0 or 1)
//   WORD, short, wchar_t    2 bytes
//   LONG, DWORD, int, unsigned, BOOL, float   4 bytes
//   LONGLONG, ULONGLONG, double               8 bytes
//   count      WORD; a count of 0xFFFF or more is 0xFFFF then a DWORD (64-bit builds: a DWORD of 0xFFFFFFFF
//              is followed by the 8-byte count).
//   string     wide strings start with the marker FF FE FF; then the length in characters: one byte below 0xFF,
//              else FF and a WORD below 0xFFFE, else FF FF FF and a DWORD below 0xFFFFFFFF, else also FF FF FF FF
//              and the 8-byte length; then the characters (UTF-16LE units, or bytes for narrow strings).
//   object     WORD tag: 0 is a null pointer; 0xFFFF introduces a new class record (WORD schema, WORD name
//              length, the ASCII class name) followed by the object's own data; 0x8000 | n names the class
//              already stored as entry n, followed by the object's data; n < 0x7FFF names the object already
//              stored as entry n. Entries are numbered from 1 in order of appearance, classes and objects
//              sharing the numbering. From entry 0x7FFF on, the tag is 0x7FFF then a DWORD (bit 31 set for a
//              class reference).
#pragma once

class CFile;
class CDocument;

class CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum
    {
        none,
        genericException,
        readOnly,     // a write to an archive that loads
        endOfFile,    // a read past the end of the data
        writeOnly,    // a read from an archive that stores
        badIndex,     // a tag or count that cannot be right
        badClass,     // an object of an unknown or unexpected class
        badSchema,    // an object stored with another schema by a class that does not accept other schemas
        generic = genericException
    };

    explicit CArchiveException(int cause = CArchiveException::none, LPCTSTR lpszArchiveName = NULL);
    virtual ~CArchiveException() = default;

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override
    {
        return static_cast<const CArchiveException*>(this)->GetErrorMessage(lpszError, nMaxError, pnHelpContext);
    }

    int m_cause;
    CString m_strFileName;
};

[[noreturn]] void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = NULL);

struct CArchiveLoadState_;
struct CArchiveStoreState_;

class CArchive
{
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    // A buffer below 128 bytes is raised to 128. lpBuf, when given, must hold nBufSize bytes and stay valid
    // for the life of the archive.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = NULL);
    ~CArchive();

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsByteSwapping() const { return FALSE; }
    // Loading: TRUE when every byte read from the file so far has been consumed.
    BOOL IsBufferEmpty() const { return m_lpBufCur == m_lpBufMax; }

    CFile* GetFile() const { return m_pFile; }
    // The schema of the object being loaded; reading it resets it to (UINT)-1.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    CDocument* m_pDocument;

    // Raw bytes. Read returns fewer bytes than asked for at the end of the data; EnsureRead throws then.
    UINT Read(void* lpBuf, UINT nMax);
    void EnsureRead(void* lpBuf, UINT nCount);
    void Write(const void* lpBuf, UINT nMax);

    // Text lines of TCHARs. WriteString writes the characters only, without terminator or line end;
    // ReadString stops after '\n' or "\r\n" and does not store the line end.
    void WriteString(LPCTSTR lpsz);
    LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    BOOL ReadString(CString& rString);

    // Storing: writes the buffer to the file. Loading: moves the file back over bytes read ahead.
    void Flush();
    void Close();
    void Abort();

    CArchive& operator<<(BYTE by) { return PutValue(by); }
    CArchive& operator<<(WORD w) { return PutValue(w); }
    CArchive& operator<<(LONG l) { return PutValue(l); }
    CArchive& operator<<(DWORD dw) { return PutValue(dw); }
    CArchive& operator<<(float f) { return PutValue(f); }
    CArchive& operator<<(double d) { return PutValue(d); }
    CArchive& operator<<(LONGLONG dwdw) { return PutValue(dwdw); }
    CArchive& operator<<(ULONGLONG dwdw) { return PutValue(dwdw); }
    CArchive& operator<<(int i) { return *this << (LONG)i; }
    CArchive& operator<<(short w) { return *this << (WORD)w; }
    CArchive& operator<<(char ch) { return *this << (BYTE)ch; }
    CArchive& operator<<(wchar_t ch) { return *this << (WORD)ch; }
    CArchive& operator<<(unsigned u) { return *this << (LONG)u; }
    CArchive& operator<<(bool b) { return *this << (BYTE)(b ? 1 : 0); }

    CArchive& operator>>(BYTE& by) { return GetValue(by); }
    CArchive& operator>>(WORD& w) { return GetValue(w); }
    CArchive& operator>>(DWORD& dw) { return GetValue(dw); }
    CArchive& operator>>(LONG& l) { return GetValue(l); }
    CArchive& operator>>(float& f) { return GetValue(f); }
    CArchive& operator>>(double& d) { return GetValue(d); }
    CArchive& operator>>(LONGLONG& dwdw) { return GetValue(dwdw); }
    CArchive& operator>>(ULONGLONG& dwdw) { return GetValue(dwdw); }
    CArchive& operator>>(int& i) { LONG l; *this >> l; i = (int)l; return *this; }
    CArchive& operator>>(short& w) { WORD v; *this >> v; w = (short)v; return *this; }
    CArchive& operator>>(char& ch) { BYTE v; *this >> v; ch = (char)v; return *this; }
    CArchive& operator>>(wchar_t& ch) { WORD v; *this >> v; ch = (wchar_t)v; return *this; }
    CArchive& operator>>(unsigned& u) { LONG l; *this >> l; u = (unsigned)l; return *this; }
    CArchive& operator>>(bool& b) { BYTE v; *this >> v; b = v != 0; return *this; }

    // Objects with their class records (see the layout above).
    CObject* ReadObject(const CRuntimeClass* pClass);
    void WriteObject(const CObject* pOb);
    // Registers an object as already written or read, so later references to it become back references.
    void MapObject(const CObject* pOb);

    void WriteClass(const CRuntimeClass* pClassRef);
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = NULL, UINT* pSchema = NULL,
                             DWORD* pObTag = NULL);
    void SerializeClass(const CRuntimeClass* pClassRef);

    // Tuning hints of the object tables; accepted for compatibility, the tables size themselves.
    void SetStoreParams(UINT nHashSize = 2053, UINT nBlockSize = 128);
    void SetLoadParams(UINT nGrowBy = 1024);

    DWORD_PTR ReadCount();
    void WriteCount(DWORD_PTR dwCount);

    // Makes nBytesNeeded more unread bytes available in the buffer than it holds now; throws endOfFile when
    // the file ends first.
    void FillBuffer(UINT nBytesNeeded);

    CString m_strFileName;

protected:
    UINT m_nMode;
    BOOL m_bUserBuf;
    int m_nBufSize;
    CFile* m_pFile;
    BYTE* m_lpBufCur;
    BYTE* m_lpBufMax;
    BYTE* m_lpBufStart;
    UINT m_nObjectSchema;
    UINT m_nMapCount;
    int m_nObjectDepth;
    CArchiveLoadState_* m_pLoadState;
    CArchiveStoreState_* m_pStoreState;

private:
    template <class T>
    CArchive& PutValue(T value)
    {
        if (!IsStoring())
            AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
        if (m_lpBufCur + sizeof(T) > m_lpBufMax)
            Flush();
        memcpy(m_lpBufCur, &value, sizeof(T));
        m_lpBufCur += sizeof(T);
        return *this;
    }

    template <class T>
    CArchive& GetValue(T& value)
    {
        if (!IsLoading())
            AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
        if (m_lpBufCur + sizeof(T) > m_lpBufMax)
            FillBuffer((UINT)(sizeof(T) - (m_lpBufMax - m_lpBufCur)));
        memcpy(&value, m_lpBufCur, sizeof(T));
        m_lpBufCur += sizeof(T);
        return *this;
    }

    void CheckCount();
    void EnsureMaps();
    BOOL ReadTChar(TCHAR& ch);
    // The next TCHAR without consuming it; FALSE at the end of the data.
    BOOL PeekTChar(TCHAR& ch);

    CArchive(const CArchive&) = delete;
    void operator=(const CArchive&) = delete;
};

// Objects.
inline CArchive& AFXAPI operator<<(CArchive& ar, const CObject* pOb)
{
    ar.WriteObject(pOb);
    return ar;
}
inline CArchive& AFXAPI operator>>(CArchive& ar, CObject*& pOb)
{
    pOb = ar.ReadObject(NULL);
    return ar;
}
inline CArchive& AFXAPI operator>>(CArchive& ar, const CObject*& pOb)
{
    pOb = ar.ReadObject(NULL);
    return ar;
}

// Strings: CStringW in the wide form, CStringA in the narrow form; both forms load into either class
// (converted through the ANSI code page).
CArchive& AFXAPI operator<<(CArchive& ar, const CStringW& str);
CArchive& AFXAPI operator<<(CArchive& ar, const CStringA& str);
CArchive& AFXAPI operator>>(CArchive& ar, CStringW& str);
CArchive& AFXAPI operator>>(CArchive& ar, CStringA& str);
// Character pointers are written as strings (without these, a pointer would pick the bool operator).
inline CArchive& AFXAPI operator<<(CArchive& ar, LPCWSTR psz) { return ar << CStringW(psz); }
inline CArchive& AFXAPI operator<<(CArchive& ar, LPCSTR psz) { return ar << CStringA(psz); }

// The string length prefix on its own (the wide marker first when bUnicode), and its reader, which tells the
// character size found: 1 for narrow strings, 2 for wide ones.
void AFXAPI AfxWriteStringLength(CArchive& ar, UINT_PTR nLength, BOOL bUnicode);
UINT_PTR AFXAPI AfxReadStringLength(CArchive& ar, int& nCharSize);

// Geometry as raw Windows structures: SIZE and POINT 8 bytes, RECT 16 bytes.
inline CArchive& AFXAPI operator<<(CArchive& ar, SIZE size) { ar.Write(&size, sizeof(SIZE)); return ar; }
inline CArchive& AFXAPI operator<<(CArchive& ar, POINT point) { ar.Write(&point, sizeof(POINT)); return ar; }
inline CArchive& AFXAPI operator<<(CArchive& ar, const RECT& rect) { ar.Write(&rect, sizeof(RECT)); return ar; }
inline CArchive& AFXAPI operator>>(CArchive& ar, SIZE& size) { ar.EnsureRead(&size, sizeof(SIZE)); return ar; }
inline CArchive& AFXAPI operator>>(CArchive& ar, POINT& point) { ar.EnsureRead(&point, sizeof(POINT)); return ar; }
inline CArchive& AFXAPI operator>>(CArchive& ar, RECT& rect) { ar.EnsureRead(&rect, sizeof(RECT)); return ar; }
