#include "PageFile.h"

#include <cstring>

namespace {

// Torn-bit repair: two bits per sector, kept for sectors 1 ... 15 at bit positions 2k, 2k + 1.
const UINT kTornBitsPerSector = 2;
const DWORD kTornBitsMask = 0x3;
const BYTE kSectorEndKeepMask = 0xFC;

}  // namespace

bool CPageFile::OpenReadOnly(const CString& strPath)
{
    m_nPointer = kPointerUnknown;
    if (Open(strPath, modeReadShared))
        return true;
    Close();
    return false;
}

void CPageFile::Close()
{
    m_nPointer = kPointerUnknown;
    CFile64::Close();
}

DWORD CPageFile::ReadAt(ULONGLONG nOffset, void* pBuffer, DWORD nCount)
{
    DWORD nRead = 0;
    if (m_nPointer == nOffset) {
        nRead = Read(pBuffer, nCount);
    } else if (IsOpen()) {
        // A read elsewhere names its offset: one call to the system instead of a seek and a read (chain walks go
        // from page to page in no order). On a handle opened for synchronous reads it leaves the file pointer after
        // the bytes read, as a seek and a read would.
        OVERLAPPED at = {};
        at.Offset = (DWORD)nOffset;
        at.OffsetHigh = (DWORD)(nOffset >> 32);
        if (!ReadFile(m_hFile, pBuffer, nCount, &nRead, &at))
            nRead = 0;
    }
    m_nPointer = nRead != 0 ? nOffset + nRead : kPointerUnknown;
    return nRead;
}

bool CPageFile::ReadPage(UINT nPage, BYTE* pPage)
{
    memset(pPage, 0, kPageSize);
    if (ReadAt(PageOffset(nPage), pPage, kPageSize) == kPageSize)
        return true;
    memset(pPage, 0, kPageSize);
    return false;
}

bool CPageFile::RestoreTornBits(BYTE* pPage)
{
    DWORD nTornBits = PageDword(pPage, kTornBitsOffset);
    // Sector 0 holds the header (and the torn-bits field itself); its bits 0 and 1 are not used.
    for (UINT nSector = 1; nSector < kSectorsPerPage; nSector++) {
        BYTE nOriginal = (BYTE)((nTornBits >> (kTornBitsPerSector * nSector)) & kTornBitsMask);
        BYTE& sectorEnd = pPage[nSector * kSectorSize + kSectorSize - 1];
        sectorEnd = (BYTE)((sectorEnd & kSectorEndKeepMask) | nOriginal);
    }
    return true;
}

bool CPageFile::RepairTornPageIfFlagged(BYTE* pPage)
{
    if (!PageHasTornBits(pPage))
        return false;
    return RestoreTornBits(pPage);
}
