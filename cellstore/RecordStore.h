// RecordStore.h - the append-only store of decoded cells (".Dat" spool files).
// Classes: ST_StoreItemHeader, ST_RecordStore. Function: FileExceptionText.
//
// File layout: items one after the other, no file header, no row markers, little-endian.
//
//   OFFSET  SIZE  DESCRIPTION (one item)
//   0       4     data length n, unsigned
//   4       4     in-file flag of the cell (1: the data is the UTF-16 path of a spill file)
//   8       1     engine flag of the cell (1: the engine put a text or a NULL of its own there)
//   9       1     NULL flag of the cell (1: SQL NULL, n is 0)
//   10      2     padding, written as zeros, ignored by readers
//   12      n     the cell's data bytes
//
// Rows exist only in the in-memory index (row offsets, row lengths, row item counts); the index is
// not saved, so a store is read back by the same object that wrote it.
#pragma once
#include <afx.h>
#include <afxtempl.h>
#include <afxcoll.h>
#include <vector>
#include "Cell.h"
#include "File64.h"

// The 12-byte header in front of every item: the cell's length and flags.
struct ST_StoreItemHeader
{
    UINT32 nLength;
    UINT32 nInFile;
    BYTE bEngineFlag;
    BYTE bNull;
    BYTE reserved[2];
};

static_assert(sizeof(ST_StoreItemHeader) == 12, "store item header is 12 bytes on disk");

const UINT kStoreItemLengthOffset = 0;
const UINT kStoreItemInFileOffset = 4;
const UINT kStoreItemEngineFlagOffset = 8;
const UINT kStoreItemNullOffset = 9;
const UINT kStoreItemHeaderSize = 12;

class ST_RecordStore : public CFile64
{
public:
    ST_RecordStore();
    // Writes what is still collected (see Flush) and closes the file.
    ~ST_RecordStore() override;

    // Opens (or creates, never truncates) the file for appending rows. From here to Close the items appended are
    // collected in memory and written a buffer at a time (Flush).
    bool OpenForWrite(const CString& strPath);
    // Opens an existing file for reading; others may keep writing it. What is still collected is written first.
    bool OpenForRead(const CString& strPath);

    // Starts a row at the current end; returns that offset (low 32 bits).
    UINT BeginRow();
    // Appends one cell: the 12-byte header with its length and flags, then its bytes. False when the file did not
    // take all of it: at once when the store is not open for writing, else when the buffer this item filled could not
    // be written (Flush).
    bool AppendItem(const ITEM& cell);
    // The same from a header (its nLength bytes of pData follow it; reserved bytes are written as zeros).
    bool AppendItem(const ST_StoreItemHeader& header, const void* pData);
    // Closes the row in the index.
    void EndRow();

    // Writes the items collected since the last write. False when the file did not take all of them; the end then
    // becomes the file's real size, so the rows of the index beyond it read as damaged.
    bool Flush();
    // Flush, then closes the file; false when the flush failed.
    bool Close();
    // The store is open for writing (from OpenForWrite to Close).
    bool IsOpenForWrite() const { return m_bCollecting; }

    bool SeekTo(ULONGLONG nOffset);

    // Reads the item at the current position. `nRunning` counts the bytes read so far in the row and
    // `nLimit` is the row's length: an item that would run past the limit or past the end of the file
    // is refused. Returns a new buffer of n + 2 bytes (data plus two zero bytes, delete[] by the
    // caller) and the item's header, or null on any failure; the failure's text is then in m_strError.
    BYTE* ReadItem(DWORD& nRunning, DWORD nLimit, ST_StoreItemHeader& header);

    // Reads the row that starts at nOffset and is nLength bytes long (fewer where the file ends first) from the
    // file at strPath, through a read-ahead window of at least 64 KiB: appended rows never change, so rows read in
    // file order cost one read per window. Between BeginReading and EndReading the file stays open; outside, each
    // read opens and closes it. Opening the store for writing drops the window.
    bool ReadRowBytes(const CString& strPath, ULONGLONG nOffset, UINT nLength, const BYTE*& pRow, UINT& nGot);
    // Keeps the file ReadRowBytes reads open until the matching EndReading (calls nest).
    void BeginReading();
    void EndReading();

    // The item at nRunning of a row read by ReadRowBytes (nGot bytes): the same checks as ReadItem. Returns its
    // data inside the row (the two zero bytes are not there) and its header, or null on any failure.
    const BYTE* FindItem(const BYTE* pRow, UINT nGot, DWORD& nRunning, DWORD nLimit, ST_StoreItemHeader& header);
    // The same, with the data copied into a new buffer of n + 2 bytes as ReadItem returns it.
    BYTE* TakeItem(const BYTE* pRow, UINT nGot, DWORD& nRunning, DWORD nLimit, ST_StoreItemHeader& header);

    // Number of rows in the index.
    INT_PTR GetRowCount() const { return m_RowOffsets.GetCount(); }

public:
    CString m_strError;                     // text of the last failure met while reading
    ULONGLONG m_nFileSize;                  // file size when the file was opened
    CString m_strPath;                      // path given to OpenForWrite
    CList<ULONGLONG, ULONGLONG> m_RowOffsets;   // file offset where each row begins
    CList<int, int> m_RowLengths;           // byte length of each row
    CList<int, int> m_RowItemCounts;        // number of items in each row
    int m_nItemsInRow;                      // items appended since BeginRow
    ULONGLONG m_nRowStart;                  // offset where the current row began
    ULONGLONG m_nEnd;                       // file size after the last append (collected items counted)

private:
    // Why an item of nLength bytes, whose header ends at nRunning, cannot be taken from a row of nLimit
    // bytes of which nAvailable are left; null when it can.
    static const wchar_t* ItemLengthError(DWORD nRunning, UINT nLength, DWORD nLimit, ULONGLONG nAvailable);
    bool WindowHolds(const CString& strPath, ULONGLONG nOffset, UINT nLength) const;
    bool ReadWindow(const CString& strPath, ULONGLONG nOffset, UINT nLength);

    // Items appended since the last write, while the store is open for writing.
    std::vector<BYTE> m_Collected;
    bool m_bCollecting;

    // The read-ahead window of ReadRowBytes: bytes of m_strWindowPath from m_nWindowOffset on; m_bWindowAtEnd when
    // the file ended inside it.
    std::vector<BYTE> m_Window;
    CString m_strWindowPath;
    ULONGLONG m_nWindowOffset;
    bool m_bWindowValid;
    bool m_bWindowAtEnd;
    int m_nReadingDepth;
    bool m_bOpenForReading;                 // the handle is open for reading m_strWindowPath
};

// The cause text of a class-library file exception; deletes the exception. Null gives an empty text.
CString FileExceptionText(CFileException* pException);
