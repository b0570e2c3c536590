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
    if (Open(strPath, modeReadShared))
        return true;
    Close();
    return false;
}

DWORD CPageFile::ReadAt(ULONGLONG nOffset, void* pBuffer, DWORD nCount)
{
    if (!IsOpen())
        return 0;
    // A read with an offset of its own: one call, wherever the file pointer stands.
    OVERLAPPED at = {};
    at.Offset = (DWORD)nOffset;
    at.OffsetHigh = (DWORD)(nOffset >> 32);
    DWORD nRead = 0;
    if (!ReadFile(m_hFile, pBuffer, nCount, &nRead, &at))
        return 0;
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
