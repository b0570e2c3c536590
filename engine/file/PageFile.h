// PageFile.h - the database file, read page by page, and the repair of torn pages.
// Classes: CPageFile.
//
// Page n of a database file occupies the bytes n * 8192 ... n * 8192 + 8191 (PageLayout.h); offsets are 64-bit, so
// pages above 524287 lie beyond 4 GiB. The file is opened for reading only and shared for reading and writing: the
// engine never writes to a database file and must not lock out the server or a copy tool that holds it.
//
// Every read names its offset. The file pointer belongs to the page file alone (it offers no seek and no handle), so
// it knows where the pointer stands: a read that goes on where the last one ended needs no seek, and the scan reads
// the file front to back with one call per chunk.
#pragma once
#include "File64.h"
#include "PageLayout.h"

class CPageFile : protected CFile64
{
public:
    // Closes what is open and opens strPath for reading, shared with readers and writers. False when it cannot be
    // opened; the file is closed then.
    bool OpenReadOnly(const CString& strPath);
    void Close();
    using CFile64::IsOpen;
    using CFile64::GetLength;

    // Reads nCount bytes at nOffset into pBuffer; the bytes read (fewer at the end of the file), 0 when the read
    // fails or the file is not open.
    DWORD ReadAt(ULONGLONG nOffset, void* pBuffer, DWORD nCount);

    // Reads page nPage into pPage (kPageSize bytes) for decoding: true only when the whole page lies inside the file
    // and was read. pPage is zero-filled first, so a failed read never leaves stale bytes.
    bool ReadPage(UINT nPage, BYTE* pPage);

    // Byte offset of page nPage.
    static ULONGLONG PageOffset(UINT nPage) { return (ULONGLONG)nPage * kPageSize; }

    // Restores the two low bits of the last byte of sectors 1 ... 15 from the torn-bits field; true.
    static bool RestoreTornBits(BYTE* pPage);
    // Repairs the page when its header says it carries torn bits; true when it did.
    static bool RepairTornPageIfFlagged(BYTE* pPage);

private:
    static const ULONGLONG kPointerUnknown = ~0ULL;
    // Where the file pointer stands after the last read; kPointerUnknown after a failure or a new open.
    ULONGLONG m_nPointer = kPointerUnknown;
};
