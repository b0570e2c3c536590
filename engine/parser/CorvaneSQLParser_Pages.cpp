// The source file, its version and the page links of the engine object.
#include "CorvaneSQLParser.h"

namespace {

// SQL Server 2005 keeps the physical columns of its rowsets in SysRowSetcolumns, 2008 and later in SysRSCols: the
// catalog of the one version holds many rows of its table and few or none of the other's.
const int kSysRowSetColumnsTable = 5;

}  // namespace

bool CCorvaneSQLParser::OpenSourceFile(const CString& strPath)
{
    if (!m_File.OpenReadOnly(strPath)) {
        // A sharing conflict has the general text; every other failure is said as the system gives it, with the file.
        m_nOpenError = ::GetLastError();
        if (m_nOpenError == ERROR_SHARING_VIOLATION || m_nOpenError == ERROR_LOCK_VIOLATION)
            SetLastFailure(kFailureFileHeld, strPath);
        else
            SetLastFailure(kFailureOpen, strPath);
        return false;
    }
    m_strSourcePath = strPath;
    m_nFileSize = m_File.GetLength();
    m_nDatabaseCollation = ReadBootCollation(m_File);
    return true;
}

bool CCorvaneSQLParser::IsVersionNotIdentified() const
{
    return m_eLastFailure == kFailureVersionNotIdentified;
}

bool CCorvaneSQLParser::DetectSqlVersion()
{
    if (m_nSqlVersion != kSqlVersionAutoDetect || !HoldsBootVersion(m_nFileSize))
        return true;
    // The page's header, read alone: a file cut behind the version value still holds it. One random byte in 256 is
    // the boot page's type: the header must also be of the page format, name page 9 as itself and hold one record.
    BYTE header[kPageHeaderSize] = {};
    bool bBootPage = m_File.ReadAt((ULONGLONG)kBootPage * kPageSize, header, sizeof(header)) == sizeof(header) &&
                     PageByte(header, kPageTypeOffset) == kPageTypeBoot &&
                     PageByte(header, kHeaderVersionOffset) == kPageHeaderVersion &&
                     PageDword(header, kPageIdOffset) == kBootPage && PageWord(header, kSlotCountOffset) == 1;
    const short nValue = ReadBootVersionValue(m_File);
    if (bBootPage && SqlVersionOfBootValue(nValue, m_nSqlVersion))
        return true;
    // A boot page that is none any more, or whose version is one no server writes: the catalog of each version is
    // looked for, as for a version chosen by hand. A version newer than the scans accept is the user's to choose.
    if (!bBootPage || !IsServerVersionValue(nValue)) {
        m_nSqlVersion = VersionOfCatalog();
        if (m_nSqlVersion != kSqlVersionAutoDetect) {
            m_bVersionChosenByHand = true;
            m_ScanDamage.Add(kDamageBootPage);
            SetLastFailure(kFailureBootPageDamaged);
            return true;
        }
    }
    SetLastFailure(kFailureVersionNotIdentified);
    return false;
}

int CCorvaneSQLParser::VersionOfCatalog()
{
    // Each version's probe: whether its object catalog describes itself, and whether it holds rows at all (the pages
    // of the two catalogs carry object ids of their own, so only a file of that version holds any).
    int nDescribed = 0, nHolding = 0;
    int nFoundDescribed = kSqlVersionAutoDetect, nFoundHolding = kSqlVersionAutoDetect;
    // SQL Server 2005 and 2008 share the object catalog: one scan tells both from SQL Server 2000.
    for (int nVersion : {kSqlVersion2000, kSqlVersion2008}) {
        CCorvaneSQLParser probe;
        probe.m_nSqlVersion = nVersion;
        probe.m_nScanMode = kScanModeStandard;
        probe.m_pfnPump = m_pfnPump;
        probe.m_pPumpData = m_pPumpData;
        probe.m_bSendProgress = false;
        probe.m_bSkipPageIdCheck = m_bSkipPageIdCheck;
        if (!probe.ScanFile(m_strSourcePath) || probe.m_bScanAborted)
            continue;
        bool bAnyRow = false, bOwnRow = false;
        probe.FindObjectCatalogRows(bAnyRow, bOwnRow);
        if (!bAnyRow)
            continue;
        int nFound = nVersion;
        if (nVersion == kSqlVersion2008 &&
            probe.m_SysTables2008.GetTable(kSysRowSetColumnsTable)->m_Rows.GetCount() >
                probe.m_SysTables2008.m_SysRSCols.m_Rows.GetCount())
            nFound = kSqlVersion2005;
        nHolding++;
        nFoundHolding = nFound;
        if (bOwnRow) {
            nDescribed++;
            nFoundDescribed = nFound;
        }
    }
    if (nDescribed == 1)
        return nFoundDescribed;
    return nDescribed == 0 && nHolding == 1 ? nFoundHolding : kSqlVersionAutoDetect;
}

bool CCorvaneSQLParser::ReadPageByNumber(UINT nPage, UINT& nNextPage, UINT& nPrevPage)
{
    // Callers walk chains on these links: every return path leaves them defined, 0 ending the walk.
    nNextPage = 0;
    nPrevPage = 0;
    if (PollPump())
        return false;
    if (!ReadSourcePage(nPage, m_PageBuffer))
        return false;
    nNextPage = PageDword(m_PageBuffer, kNextPageOffset);
    nPrevPage = PageDword(m_PageBuffer, kPrevPageOffset);
    return true;
}
