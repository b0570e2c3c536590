/*
 * Spools cells to a growing file and reads them back. A row is written by BeginRow, AppendItem and
 * EndRow between OpenForWrite and Close; its items gather in m_Collected until Flush writes them,
 * while m_nEnd already counts them, so row offsets hold before the bytes are on disk. Reading goes
 * through ReadItem at the current file position, or through ReadRowBytes, which fills one shared
 * window that FindItem and TakeItem parse. Both ways share the header parser and the length check.
 * One handle serves writing and reading, so opening for reading ends the collecting.
 */
#include "RecordStore.h"

#include <new>

namespace {

// An item's data is held in memory whole (plus two zero bytes); no cell the engine writes comes
// near this, so a larger length can only come from a damaged file.
const UINT kMaxItemLength = 0x7FFFFFF0;

const wchar_t kTextEndOfFile[] = L"The end of file was reached.";
const wchar_t kTextItemPastRow[] = L"The item runs past the end of its row.";
const wchar_t kTextItemPastFile[] = L"The item runs past the end of the file.";
const wchar_t kTextItemTooLong[] = L"The item is too long to be read.";

// Items collected for writing are written once this many bytes are together; rows are read ahead at least this far.
const size_t kWriteBufferSize = 64 * 1024;
const UINT kReadWindowSize = 64 * 1024;

// Stores the value byte by byte, low byte first, so neither the machine's byte order nor the
// alignment of p matters: 0x01020304 becomes 04 03 02 01.
void PutUInt32(BYTE* p, UINT32 value)
{
    p[0] = static_cast<BYTE>(value);
    p[1] = static_cast<BYTE>(value >> 8);
    p[2] = static_cast<BYTE>(value >> 16);
    p[3] = static_cast<BYTE>(value >> 24);
}

UINT32 GetUInt32(const BYTE* p)
{
    return static_cast<UINT32>(p[0]) | (static_cast<UINT32>(p[1]) << 8) | (static_cast<UINT32>(p[2]) << 16) |
           (static_cast<UINT32>(p[3]) << 24);
}

// Adds without wrapping, so a running count that grows too large stays at the maximum instead of
// starting again near zero: 0xFFFFFFFA + 12 gives 0xFFFFFFFF, not 6.
DWORD AddClamped(DWORD a, DWORD b)
{
    return (a > MAXDWORD - b) ? MAXDWORD : a + b;
}

void ParseItemHeader(const BYTE* p, ST_StoreItemHeader& header)
{
    header = ST_StoreItemHeader();
    header.nLength = GetUInt32(p + kStoreItemLengthOffset);
    header.nInFile = GetUInt32(p + kStoreItemInFileOffset);
    header.bEngineFlag = p[kStoreItemEngineFlagOffset];
    header.bNull = p[kStoreItemNullOffset];
}

} // namespace

// The 10 given to the lists is their block size, the number of nodes allocated at a time, not a
// limit on rows.
ST_RecordStore::ST_RecordStore()
    : m_nFileSize(0), m_RowOffsets(10), m_RowLengths(10), m_RowItemCounts(10), m_nItemsInRow(0), m_nRowStart(0),
      m_nEnd(0), m_bCollecting(false), m_nWindowOffset(0), m_bWindowValid(false), m_bWindowAtEnd(false),
      m_nReadingDepth(0), m_bOpenForReading(false)
{
}

// A destructor cannot report a failed flush; a caller that has to know calls Close itself and
// looks at its result.
ST_RecordStore::~ST_RecordStore()
{
    Close();
}

bool ST_RecordStore::OpenForWrite(const CString& strPath)
{
    Flush();
    m_strPath = strPath;
    m_bWindowValid = false;
    m_bOpenForReading = false;
    if (!Open(strPath, modeWriteAppend))
        return false;
    m_nFileSize = GetLength();
    // Appends always go to the end of the file: start the next row there as well, so the index
    // stays true to the file even when the file already held items.
    m_nEnd = m_nFileSize;
    m_nRowStart = m_nFileSize;
    m_bCollecting = true;
    return true;
}

bool ST_RecordStore::OpenForRead(const CString& strPath)
{
    Flush();
    m_bCollecting = false;
    m_bOpenForReading = false;
    if (!Open(strPath, modeReadShared))
        return false;
    m_nFileSize = GetLength();
    return true;
}

bool ST_RecordStore::Flush()
{
    if (m_Collected.empty())
        return true;
    bool bWritten = SeekToEnd() && Write(m_Collected.data(), (DWORD)m_Collected.size()) == m_Collected.size();
    // Cleared on failure too, so the same bytes are not written twice; the next Flush then finds
    // nothing to do and returns true, which leaves this call as the one that reports the failure.
    m_Collected.clear();
    // The index follows what the file really holds, whatever the outcome.
    if (!bWritten)
        m_nEnd = GetLength();
    return bWritten;
}

bool ST_RecordStore::Close()
{
    bool bFlushed = Flush();
    m_bCollecting = false;
    m_bOpenForReading = false;
    CFile64::Close();
    return bFlushed;
}

// m_nEnd may lie past the bytes on disk here, as it includes collected items. The list keeps the
// full 64-bit offset; the returned value drops the upper half, so 0x100000010 comes back as 0x10.
UINT ST_RecordStore::BeginRow()
{
    m_nItemsInRow = 0;
    m_RowOffsets.AddTail(m_nEnd);
    return static_cast<UINT>(m_nEnd);
}

bool ST_RecordStore::AppendItem(const ITEM& cell)
{
    ST_StoreItemHeader header = ST_StoreItemHeader();
    header.nLength = cell.pData != nullptr ? cell.nLength : 0;
    header.nInFile = cell.nInFile;
    header.bEngineFlag = cell.bEngineFlag;
    header.bNull = cell.bNull;
    return AppendItem(header, cell.pData);
}

bool ST_RecordStore::AppendItem(const ST_StoreItemHeader& header, const void* pData)
{
    ++m_nItemsInRow;
    // A null pData forces the stored length to 0, so the header does not announce bytes that will
    // not follow.
    UINT nLength = pData != nullptr ? header.nLength : 0;
    BYTE bytes[kStoreItemHeaderSize] = {};
    PutUInt32(bytes + kStoreItemLengthOffset, nLength);
    PutUInt32(bytes + kStoreItemInFileOffset, header.nInFile);
    bytes[kStoreItemEngineFlagOffset] = header.bEngineFlag;
    bytes[kStoreItemNullOffset] = header.bNull;

    if (m_bCollecting) {
        const BYTE* pBytes = static_cast<const BYTE*>(pData);
        m_Collected.insert(m_Collected.end(), bytes, bytes + kStoreItemHeaderSize);
        m_Collected.insert(m_Collected.end(), pBytes, pBytes + nLength);
        m_nEnd += kStoreItemHeaderSize + nLength;
        // True can mean merely collected: nothing is written until the buffer reaches 65,536
        // bytes, and an item of 8 data bytes adds 12 + 8 = 20. A write failure then shows up in a
        // later AppendItem, Flush or Close.
        return m_Collected.size() < kWriteBufferSize || Flush();
    }

    SeekToEnd();
    bool bWritten = Write(bytes, kStoreItemHeaderSize) == kStoreItemHeaderSize;
    if (bWritten && nLength > 0)
        bWritten = Write(pData, nLength) == nLength;
    // The index follows what the file really holds, whatever the outcome.
    m_nEnd = GetLength();
    return bWritten;
}

void ST_RecordStore::EndRow()
{
    // Subtracting the low halves still gives the right length when a row crosses 4 GiB, because
    // unsigned subtraction wraps: from 0xFFFFFFF0 to 0x100000010 it is 0x10 - 0xFFFFFFF0 = 0x20,
    // or 32 bytes.
    m_RowLengths.AddTail(static_cast<int>(static_cast<UINT>(m_nEnd) - static_cast<UINT>(m_nRowStart)));
    m_RowItemCounts.AddTail(m_nItemsInRow);
    m_nRowStart = m_nEnd;
}

bool ST_RecordStore::SeekTo(ULONGLONG nOffset)
{
    return Seek(nOffset);
}

const wchar_t* ST_RecordStore::ItemLengthError(DWORD nRunning, UINT nLength, DWORD nLimit, ULONGLONG nAvailable)
{
    // The length comes from the file: it must fit in the row and in what is left of the file.
    if (nLength > kMaxItemLength)
        return kTextItemTooLong;
    // The sum is taken in 64 bits so that it cannot wrap below the limit. Filling the row exactly
    // is allowed: with 12 bytes read and a limit of 40, a length of 28 passes and 29 is refused.
    if (static_cast<ULONGLONG>(nRunning) + nLength > nLimit)
        return kTextItemPastRow;
    if (nLength > nAvailable)
        return kTextItemPastFile;
    return nullptr;
}

void ST_RecordStore::BeginReading()
{
    m_nReadingDepth++;
}

void ST_RecordStore::EndReading()
{
    // The depth test keeps a surplus EndReading from going below zero. The outermost call closes
    // the handle if ReadWindow opened it, so a file open for writing is left alone.
    if (m_nReadingDepth > 0 && --m_nReadingDepth == 0 && m_bOpenForReading)
        Close();
}

bool ST_RecordStore::WindowHolds(const CString& strPath, ULONGLONG nOffset, UINT nLength) const
{
    if (!m_bWindowValid || nOffset < m_nWindowOffset || m_strWindowPath != strPath)
        return false;
    ULONGLONG nWindowEnd = m_nWindowOffset + m_Window.size();
    // Where the file ended inside the window, a row that runs past it is all the file holds of that row.
    return nOffset + nLength <= nWindowEnd || (m_bWindowAtEnd && nOffset <= nWindowEnd);
}

bool ST_RecordStore::ReadWindow(const CString& strPath, ULONGLONG nOffset, UINT nLength)
{
    m_bWindowValid = false;
    if (!m_bOpenForReading || m_strWindowPath != strPath) {
        if (!OpenForRead(strPath)) {
            CFile64::Close();
            return false;
        }
        m_bOpenForReading = true;
        m_strWindowPath = strPath;
    }
    ULONGLONG nLeft = m_nFileSize > nOffset ? m_nFileSize - nOffset : 0;
    // Takes at least 64 KiB but no more than the file has left: for a 500-byte row at 90,000 in a
    // file of 100,000 bytes, 65,536 shrinks to 10,000, and a full read sets m_bWindowAtEnd.
    UINT nWanted = nLength > kReadWindowSize ? nLength : kReadWindowSize;
    if (nLeft < nWanted)
        nWanted = static_cast<UINT>(nLeft);
    UINT nGot = 0;
    // Without memory for the window nGot stays 0 and the call still succeeds with an empty window;
    // FindItem then reports the end of the file.
    try {
        m_Window.resize(nWanted);
        if (nWanted > 0 && Seek(nOffset))
            nGot = Read(m_Window.data(), nWanted);
    } catch (const std::bad_alloc&) {
    }
    if (m_nReadingDepth == 0)
        Close();
    m_Window.resize(nGot);
    m_nWindowOffset = nOffset;
    m_bWindowAtEnd = nOffset + nGot >= m_nFileSize;
    m_bWindowValid = true;
    return true;
}

// pRow points into m_Window, so it must not be used after a later call has loaded another window.
// A true result can come with nGot below nLength, even 0, so items have to be checked against
// nGot.
bool ST_RecordStore::ReadRowBytes(const CString& strPath, ULONGLONG nOffset, UINT nLength, const BYTE*& pRow,
                                  UINT& nGot)
{
    if (!WindowHolds(strPath, nOffset, nLength) && !ReadWindow(strPath, nOffset, nLength))
        return false;
    ULONGLONG nAt = nOffset - m_nWindowOffset;
    ULONGLONG nHeld = m_Window.size() > nAt ? m_Window.size() - nAt : 0;
    pRow = m_Window.data() + nAt;
    nGot = static_cast<UINT>(nHeld < nLength ? nHeld : nLength);
    return true;
}

const BYTE* ST_RecordStore::FindItem(const BYTE* pRow, UINT nGot, DWORD& nRunning, DWORD nLimit,
                                     ST_StoreItemHeader& header)
{
    if (nRunning > nLimit)
        return nullptr;
    if (nRunning > nGot || nGot - nRunning < kStoreItemHeaderSize) {
        m_strError = kTextEndOfFile;
        return nullptr;
    }
    ParseItemHeader(pRow + nRunning, header);
    const UINT nLength = header.nLength;
    nRunning += kStoreItemHeaderSize;
    if (const wchar_t* pError = ItemLengthError(nRunning, nLength, nLimit, nGot - nRunning)) {
        m_strError = pError;
        return nullptr;
    }
    const BYTE* pData = pRow + nRunning;
    nRunning += nLength;
    return pData;
}

BYTE* ST_RecordStore::TakeItem(const BYTE* pRow, UINT nGot, DWORD& nRunning, DWORD nLimit, ST_StoreItemHeader& header)
{
    const BYTE* pData = FindItem(pRow, nGot, nRunning, nLimit, header);
    if (pData == nullptr)
        return nullptr;
    // The () zeroes the buffer, which gives the two zero bytes after the data; they end a UTF-16
    // text. An empty item still gets a buffer, so null means failure.
    BYTE* pBuffer = new (std::nothrow) BYTE[static_cast<size_t>(header.nLength) + 2]();
    if (pBuffer == nullptr) {
        m_strError = kTextItemTooLong;
        return nullptr;
    }
    if (header.nLength > 0)
        memcpy(pBuffer, pData, header.nLength);
    return pBuffer;
}

BYTE* ST_RecordStore::ReadItem(DWORD& nRunning, DWORD nLimit, ST_StoreItemHeader& header)
{
    if (nRunning > nLimit)
        return nullptr;

    try {
        BYTE bytes[kStoreItemHeaderSize] = {};
        DWORD got = Read(bytes, kStoreItemHeaderSize);
        ParseItemHeader(bytes, header);
        const UINT nLength = header.nLength;
        nRunning = AddClamped(nRunning, got);
        if (got < kStoreItemHeaderSize) {
            m_strError = kTextEndOfFile;
            return nullptr;
        }

        ULONGLONG position = GetPosition();
        ULONGLONG size = GetLength();
        // An unusable position, ~0 or past the size, counts as nothing left; the subtraction would
        // otherwise wrap.
        ULONGLONG available = (position == ~0ULL || position > size) ? 0 : size - position;
        if (const wchar_t* pError = ItemLengthError(nRunning, nLength, nLimit, available)) {
            m_strError = pError;
            return nullptr;
        }

        BYTE* pBuffer = new BYTE[static_cast<size_t>(nLength) + 2]();
        got = nLength > 0 ? Read(pBuffer, nLength) : 0;
        nRunning = AddClamped(nRunning, got);
        if (got < nLength) {
            delete[] pBuffer;
            m_strError = kTextEndOfFile;
            return nullptr;
        }
        return pBuffer;
    } catch (CFileException* pException) {
        m_strError = FileExceptionText(pException);
        return nullptr;
    } catch (const std::bad_alloc&) {
        m_strError = kTextItemTooLong;
        return nullptr;
    }
}

CString FileExceptionText(CFileException* pException)
{
    if (pException == nullptr)
        return CString();

    const wchar_t* text;
    // The numbers are the values of CFileException's cause enumeration. Its generic cause, 1, has
    // no case of its own and takes the default text.
    switch (pException->m_cause) {
    case 0: text = L"No error occurred."; break;
    case 2: text = L"The file could not be located."; break;
    case 3: text = L"All or part of the path is invalid."; break;
    case 4: text = L"he permitted number of open files was exceeded."; break;
    case 5: text = L"The file could not be accessed."; break;
    case 6: text = L"There was an attempt to use an invalid file handle."; break;
    case 7: text = L"The current working directory cannot be removed."; break;
    case 8: text = L"There are no more directory entries."; break;
    case 9: text = L"There was an error trying to set the file pointer."; break;
    case 10: text = L"There was a hardware error."; break;
    case 11: text = L"SHARE.EXE was not loaded, or a shared region was locked."; break;
    case 12: text = L"There was an attempt to lock a region that was already locked."; break;
    case 13: text = L"The disk is full."; break;
    case 14: text = L"The end of file was reached."; break;
    default: text = L"An unspecified error occurred."; break;
    }
    pException->Delete();
    return CString(text);
}
