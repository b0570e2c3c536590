// The source file, its version and the page links of the engine object.
#include "CorvaneSQLParser.h"

namespace {

const TCHAR kOpenFailedText[] = _T("Unable to open source file, Make sure that file is not shared");
const TCHAR kVersionNotIdentifiedText[] =
    _T("SQL database version was not identified using \"Auto detect\" process. \r\n")
    _T("Please select the correct SQL version manually and click recover.");

}  // namespace

bool CCorvaneSQLParser::OpenSourceFile(const CString& strPath)
{
    if (!m_File.OpenReadOnly(strPath)) {
        SetLastErrorText(kOpenFailedText);
        return false;
    }
    m_strSourcePath = strPath;
    m_nFileSize = m_File.GetLength();
    m_nDatabaseCollation = ReadBootCollation(m_File);
    return true;
}

bool CCorvaneSQLParser::IsVersionNotIdentified() const
{
    return m_strLastError == kVersionNotIdentifiedText;
}

bool CCorvaneSQLParser::DetectSqlVersion(bool bAdvancedScan)
{
    if (m_nSqlVersion != kSqlVersionAutoDetect || !HoldsBootVersion(m_nFileSize))
        return true;
    if (SqlVersionOfBootValue(ReadBootVersionValue(m_File), bAdvancedScan, m_nSqlVersion))
        return true;
    SetLastErrorText(kVersionNotIdentifiedText);
    return false;
}

bool CCorvaneSQLParser::ReadPageByNumber(UINT nPage, UINT& nNextPage, UINT& nPrevPage)
{
    // Callers walk chains on these links: every return path leaves them defined, 0 ending the walk.
    nNextPage = 0;
    nPrevPage = 0;
    if (PollPump())
        return false;
    if (!m_File.ReadPage(nPage, m_PageBuffer))
        return false;
    nNextPage = PageDword(m_PageBuffer, kNextPageOffset);
    nPrevPage = PageDword(m_PageBuffer, kPrevPageOffset);
    return true;
}
