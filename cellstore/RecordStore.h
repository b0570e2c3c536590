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

    // Opens (or creates, never truncates) the file for appending rows.
    bool OpenForWrite(const CString& strPath);
    // Opens an existing file for reading; others may keep writing it.
    bool OpenForRead(const CString& strPath);

    // Starts a row at the current end; returns that offset (low 32 bits).
    UINT BeginRow();
    // Appends one cell: the 12-byte header with its length and flags, then its bytes. False when the file did not
    // take all of it.
    bool AppendItem(const ITEM& cell);
    // The same from a header (its nLength bytes of pData follow it; reserved bytes are written as zeros).
    bool AppendItem(const ST_StoreItemHeader& header, const void* pData);
    // Closes the row in the index.
    void EndRow();

    bool SeekTo(ULONGLONG nOffset);

    // Reads the item at the current position. `nRunning` counts the bytes read so far in the row and
    // `nLimit` is the row's length: an item that would run past the limit or past the end of the file
    // is refused. Returns a new buffer of n + 2 bytes (data plus two zero bytes, delete[] by the
    // caller) and the item's header, or null on any failure; the failure's text is then in m_strError.
    BYTE* ReadItem(DWORD& nRunning, DWORD nLimit, ST_StoreItemHeader& header);

    // Reads the row that starts at nOffset and is nLength bytes long (fewer where the file ends first)
    // from the file at strPath, through a one-row cache: appended rows never change, so the many cell
    // reads of one row cost one open and one read. Opening the store for writing drops the cache.
    bool ReadRowBytes(const CString& strPath, ULONGLONG nOffset, UINT nLength, const BYTE*& pRow, UINT& nGot);
    // Takes the item at nRunning of a row read by ReadRowBytes (nGot bytes): the same checks and result
    // as ReadItem.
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
    ULONGLONG m_nEnd;                       // file size after the last append

private:
    // Why an item of nLength bytes, whose header ends at nRunning, cannot be taken from a row of nLimit
    // bytes of which nAvailable are left; null when it can.
    static const wchar_t* ItemLengthError(DWORD nRunning, UINT nLength, DWORD nLimit, ULONGLONG nAvailable);

    bool m_bRowCached;                      // the one-row cache of ReadRowBytes
    CString m_strCachedPath;
    ULONGLONG m_nCachedOffset;
    UINT m_nCachedLength;
    CByteArray m_CachedRow;
};

// The cause text of a class-library file exception; deletes the exception. Null gives an empty text.
CString FileExceptionText(CFileException* pException);
