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
    // The caller tells a file another program holds from one that is missing by the system's error.
    DWORD nError = ::GetLastError();
    Close();
    ::SetLastError(nError);
    return false;
}

void CPageFile::Close()
{
    m_nPointer = kPointerUnknown;
    CFile64::Close();
}

DWORD CPageFile::ReadAt(ULONGLONG nOffset, void* pBuffer, DWORD nCount)
{
    if (m_nPointer != nOffset && !Seek(nOffset)) {
        m_nPointer = kPointerUnknown;
        return 0;
    }
    DWORD nRead = Read(pBuffer, nCount);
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
