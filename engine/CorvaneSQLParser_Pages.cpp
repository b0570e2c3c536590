// The source file and page reading of the engine object.
#include "CorvaneSQLParser.h"

namespace {

const TCHAR kOpenFailedText[] = _T("Unable to open source file, Make sure that file is not shared");
const TCHAR kVersionNotIdentifiedText[] =
    _T("SQL database version was not identified using \"Auto detect\" process. \r\n")
    _T("Please select the correct SQL version manually and click recover.");

// Database version values of the boot page (signed 16-bit) and what they select. SQL Server 2000 writes
// 539 (7.0 wrote 515); the pre-release builds of 2005 wrote values from the 540s up to 610 (607 in the
// sample files) with the 2005 catalog, the release 611 and 612; everything above is 2008 and later.
const short kFirst2005Version = 540;
const short kLast2005Version = 612;
const short kLowestAcceptedVersion = 500;
const short kHighestAcceptedVersionStandard = 896;
const short kHighestAcceptedVersionAdvanced = 852;

// Torn-bit repair: two bits per sector, kept for sectors 1 ... 15 at bit positions 2k, 2k + 1.
const UINT kTornBitsPerSector = 2;
const DWORD kTornBitsMask = 0x3;
const BYTE kSectorEndKeepMask = 0xFC;

}  // namespace

bool CCorvaneSQLParser::OpenSourceFile(const CString& strPath)
{
    if (m_File.IsOpen())
        m_File.Close();
    // Read access only, and others may go on reading and writing the file: the engine never writes to a
    // database file and must not lock out the server or a copy tool that holds it.
    if (!m_File.Open(strPath, CFile64::modeReadShared)) {
        m_File.Close();
        SetLastErrorText(kOpenFailedText);
        return false;
    }
    m_strSourcePath = strPath;
    m_nFileSize = m_File.GetLength();
    return true;
}

bool CCorvaneSQLParser::IsVersionNotIdentified() const
{
    return m_strLastError == kVersionNotIdentifiedText;
}

bool CCorvaneSQLParser::DetectSqlVersion(bool bAdvancedScan)
{
    if (m_nSqlVersion != kSqlVersionAutoDetect || m_nFileSize < kMinSizeForVersionDetection)
        return true;

    BYTE value[2] = {0, 0};
    if (m_File.Seek(kBootVersionOffset))
        m_File.Read(value, sizeof(value));
    m_File.SeekToBegin();

    short nVersion = (short)(value[0] | (value[1] << 8));
    if (nVersion < kFirst2005Version)
        m_nSqlVersion = kSqlVersion2000;
    else if (nVersion <= kLast2005Version)
        m_nSqlVersion = kSqlVersion2005;
    else
        m_nSqlVersion = kSqlVersion2008;

    short nHighest = bAdvancedScan ? kHighestAcceptedVersionAdvanced : kHighestAcceptedVersionStandard;
    if (nVersion < kLowestAcceptedVersion || nVersion > nHighest) {
        // No version was found: none is reported, not the one the value would have selected.
        m_nSqlVersion = kSqlVersionAutoDetect;
        SetLastErrorText(kVersionNotIdentifiedText);
        return false;
    }
    return true;
}

bool CCorvaneSQLParser::ReadPageByNumber(UINT nPage, UINT& nNextPage, UINT& nPrevPage)
{
    // Callers walk chains on these links: every return path leaves them defined, 0 ending the walk.
    nNextPage = 0;
    nPrevPage = 0;
    if (PollPump())
        return false;

    memset(m_PageBuffer, 0, sizeof(m_PageBuffer));
    if (!m_File.Seek(PageFileOffset(nPage)))
        return false;
    if (m_File.Read(m_PageBuffer, kPageSize) != kPageSize)
        return false;

    nNextPage = PageDword(m_PageBuffer, kNextPageOffset);
    nPrevPage = PageDword(m_PageBuffer, kPrevPageOffset);
    return true;
}

bool CCorvaneSQLParser::ReadPageForDecoding(UINT nPage, BYTE* pPage)
{
    memset(pPage, 0, kPageSize);
    ULONGLONG nOffset = PageFileOffset(nPage);
    if (nOffset + kPageSize > m_File.GetLength())
        return false;
    if (!m_File.Seek(nOffset))
        return false;
    if (m_File.Read(pPage, kPageSize) != kPageSize) {
        memset(pPage, 0, kPageSize);
        return false;
    }
    return true;
}

bool CCorvaneSQLParser::RestoreTornBits(BYTE* pPage)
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

bool CCorvaneSQLParser::RepairTornPageIfFlagged(BYTE* pPage)
{
    if (!PageHasTornBits(pPage))
        return false;
    return RestoreTornBits(pPage);
}
