/*
 * Lists a server's databases by starting an ODBC browse connection and parsing the attributes the
 * driver sends back. EnumerateDatabases owns the environment handle and Browse the connection
 * handle made from it. Browse goes through the overridable BrowseConnect and Disconnect and passes
 * the answer to ParseBrowseAnswer, which has SplitNames fill the array. The result says whether a
 * database list was parsed, not whether the last ODBC call succeeded.
 */
#include "SQLInfoEnumerator.h"

#include "ConnectionString.h"

namespace {

// The browse answer's size, in characters.
const SQLSMALLINT kAnswerChars = 4824;
const SQLSMALLINT kMaxDiagnosticChars = 1024;
const TCHAR kDatabaseAttribute[] = _T("DATABASE:");

} // namespace

bool CSQLInfoEnumerator::EnumerateDatabases(const CString& strServer, const CString& strUser,
                                            const CString& strPassword)
{
    // Set before Browse, because RecordDiagnostics scrubs this text out of the driver's message.
    m_strPassword = strPassword;
    SQLHENV henv = SQL_NULL_HENV;
    m_nRetCode = ::SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &henv);
    if (!Succeeded(m_nRetCode))
        return false;
    bool bFound = false;
    // The version must be declared before Browse allocates a connection handle; ODBC refuses that
    // allocation on an environment without one.
    m_nRetCode = ::SQLSetEnvAttr(henv, SQL_ATTR_ODBC_VERSION, (SQLPOINTER)(UINT_PTR)SQL_OV_ODBC3, 0);
    if (Succeeded(m_nRetCode))
        bFound = Browse(henv, MakeBrowseConnectionString(strServer, strUser, strPassword));
    ::SQLFreeHandle(SQL_HANDLE_ENV, henv);
    m_strPassword.Empty();
    return bFound;
}

bool CSQLInfoEnumerator::Browse(SQLHENV henv, const CString& strConnection)
{
    SQLHDBC hdbc = SQL_NULL_HDBC;
    m_nRetCode = ::SQLAllocHandle(SQL_HANDLE_DBC, henv, &hdbc);
    if (!Succeeded(m_nRetCode)) {
        // No connection handle to ask: the environment holds the diagnostics.
        RecordDiagnostics(SQL_HANDLE_ENV, henv);
        return false;
    }
    CString strAnswer;
    // Diagnostics are read before Disconnect, since a later ODBC call on the same handle discards
    // them.
    m_nRetCode = BrowseConnect(hdbc, strConnection, strAnswer);
    // The usual answer is SQL_NEED_DATA: the driver asks for more, and says what it offers.
    if (m_nRetCode != SQL_SUCCESS)
        RecordDiagnostics(SQL_HANDLE_DBC, hdbc);
    bool bFound = ParseBrowseAnswer(strAnswer, m_arrDatabases);
    // A browse that got anywhere leaves the connection connected or half-connected; either way it must be
    // disconnected before its handle can be freed.
    if (Succeeded(m_nRetCode) || m_nRetCode == SQL_NEED_DATA)
        Disconnect(hdbc);
    ::SQLFreeHandle(SQL_HANDLE_DBC, hdbc);
    return bFound;
}

SQLRETURN CSQLInfoEnumerator::BrowseConnect(SQLHDBC hdbc, const CString& strConnection, CString& strAnswer)
{
    SQLSMALLINT nLength = 0;
    LPWSTR pAnswer = strAnswer.GetBuffer(kAnswerChars);
    // ReleaseBuffer measures the string up to its first zero, so a call that writes nothing leaves
    // an empty answer, which parses as no list.
    pAnswer[0] = 0;
    SQLRETURN nRetCode = ::SQLBrowseConnectW(hdbc, (SQLWCHAR*)(LPCWSTR)strConnection, SQL_NTS, (SQLWCHAR*)pAnswer,
                                             kAnswerChars, &nLength);
    strAnswer.ReleaseBuffer();
    return nRetCode;
}

SQLRETURN CSQLInfoEnumerator::Disconnect(SQLHDBC hdbc)
{
    return ::SQLDisconnect(hdbc);
}

void CSQLInfoEnumerator::RecordDiagnostics(SQLSMALLINT nHandleType, SQLHANDLE handle)
{
    SQLWCHAR szState[SQL_SQLSTATE_SIZE + 1] = {};
    SQLWCHAR szMessage[kMaxDiagnosticChars] = {};
    SQLINTEGER nNative = 0;
    SQLSMALLINT nLength = 0;
    SQLRETURN nRetCode = ::SQLGetDiagRecW(nHandleType, handle, 1, szState, &nNative, szMessage, kMaxDiagnosticChars,
                                          &nLength);
    // With no record to read, the call returns SQL_NO_DATA and the error text stays as it was.
    if (!Succeeded(nRetCode))
        return;
    CString strError;
    strError.Format(_T("SQLSTATE: %s ErrMsg: %s"), (LPCWSTR)szState, (LPCWSTR)szMessage);
    m_strError = CConnectionString::ScrubSecret(strError.Trim(), m_strPassword);
}

bool CSQLInfoEnumerator::ParseBrowseAnswer(const CString& strAnswer, CStringArray& arrNames)
{
    // The search is case-sensitive. In "DATABASE:Database={master,model}" it matches at 0, the "="
    // is at 17, and cutting at the braces leaves "master,model".
    int nStart = strAnswer.Find(kDatabaseAttribute);
    if (nStart < 0)
        return false;
    int nEquals = strAnswer.Find(_T('='), nStart);
    if (nEquals < 0)
        return false;
    // "DATABASE:" and the attribute's display name, nothing else, up to the "=".
    for (int i = nStart; i < nEquals; ++i)
        if (!_istalnum(strAnswer[i]) && strAnswer[i] != _T(':'))
            return false;
    CString strList = strAnswer.Mid(nEquals + 1);
    int nOpen = strList.Find(_T('{'));
    if (nOpen >= 0)
        strList = strList.Mid(nOpen + 1);
    int nClose = strList.Find(_T('}'));
    if (nClose >= 0)
        strList = strList.Left(nClose);
    SplitNames(strList, arrNames);
    return true;
}

void CSQLInfoEnumerator::SplitNames(CString strNames, CStringArray& arrNames)
{
    arrNames.RemoveAll();
    strNames.Trim();
    if (strNames.IsEmpty())
        return;
    // A closing comma lets the loop treat the last name like the others: "master, model" becomes
    // "master, model,", with commas at 6 and 13, and gives "master" and "model".
    if (strNames.Right(1) != _T(","))
        strNames += _T(",");
    int nPos = 0;
    for (int nComma = strNames.Find(_T(','), nPos); nComma >= 0; nComma = strNames.Find(_T(','), nPos)) {
        CString strName = strNames.Mid(nPos, nComma - nPos).Trim();
        if (!strName.IsEmpty())
            arrNames.Add(strName);
        nPos = nComma + 1;
    }
}
