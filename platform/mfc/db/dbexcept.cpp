// CDBException: an ODBC failure with the driver's diagnostic records, or one of the layer's own codes.
#include "afxdb.h"

// Turns a failed return code into text that outlives the ODBC handles. AfxThrowDBException creates
// the exception, has BuildErrorString fill it and throws it. The text comes either from a fixed
// table of messages or from the diagnostic records of one handle, so BuildErrorString must run
// while that handle is still allocated.
IMPLEMENT_DYNAMIC(CDBException, CException)

namespace {

// Longer driver messages are cut (ODBC's own limit is 512).
const SQLSMALLINT kMaxMessageChars = 2048;

// Messages of the failures the layer finds itself.
LPCTSTR OwnErrorText(RETCODE nRetCode)
{
    switch (nRetCode) {
    case AFX_SQL_ERROR_CONNECT_FAIL:
        return _T("Connection to the data source failed.");
    case AFX_SQL_ERROR_EMPTY_COLUMN_LIST:
        return _T("The recordset has no columns to select.");
    case AFX_SQL_ERROR_FIELD_NOT_FOUND:
        return _T("The result has no column of that name.");
    case AFX_SQL_ERROR_NO_CURRENT_RECORD:
        return _T("No current record.");
    case AFX_SQL_ERROR_RECORDSET_FORWARD_ONLY:
        return _T("The recordset moves forward only.");
    case AFX_SQL_ERROR_ODBC_LOAD_FAILED:
        return _T("The ODBC environment could not be made.");
    case SQL_INVALID_HANDLE:
        return _T("Invalid ODBC handle.");
    default:
        return _T("ODBC call failed.");
    }
}

// The leading "[vendor][component]" part of a driver message.
int OriginLength(const CString& strMessage)
{
    int nLength = 0;
    while (nLength < strMessage.GetLength() && strMessage[nLength] == _T('[')) {
        int nClose = strMessage.Find(_T(']'), nLength);
        if (nClose < 0)
            break;
        nLength = nClose + 1;
    }
    return nLength;
}

} // namespace

CDBException::CDBException(RETCODE nRetCode) : m_nRetCode(nRetCode)
{
}

// Appends each record twice: the message without its origin to m_strError, and the state, native
// code and origin to m_strStateNativeOrigin.
void CDBException::AddDiagnostics(SQLSMALLINT nHandleType, SQLHANDLE handle)
{
    // ODBC numbers the records from 1 and has no count to ask for here, so reading goes on until a
    // call returns no record.
    for (SQLSMALLINT nRecord = 1;; ++nRecord) {
        SQLWCHAR szState[SQL_SQLSTATE_SIZE + 1] = {};
        SQLWCHAR szMessage[kMaxMessageChars] = {};
        SQLINTEGER nNative = 0;
        SQLSMALLINT nLength = 0;
        SQLRETURN nRetCode = ::SQLGetDiagRecW(nHandleType, handle, nRecord, szState, &nNative, szMessage,
                                              kMaxMessageChars, &nLength);
        // SQL_SUCCESS_WITH_INFO means that the message was cut to the buffer; the record is still
        // used.
        if (nRetCode != SQL_SUCCESS && nRetCode != SQL_SUCCESS_WITH_INFO)
            break;
        CString strMessage((LPCWSTR)szMessage);
        int nOrigin = OriginLength(strMessage);
        m_strError += strMessage.Mid(nOrigin).TrimRight() + _T("\n");
        CString strLine;
        strLine.Format(_T("State:%s,Native:%ld,Origin:%s\n"), (LPCWSTR)szState, (long)nNative,
                       (LPCTSTR)strMessage.Left(nOrigin));
        m_strStateNativeOrigin += strLine;
    }
}

void CDBException::BuildErrorString(CDatabase* pdb, HSTMT hstmt, BOOL)
{
    // The layer's own codes start at AFX_SQL_ERROR and have no driver records behind them; an
    // invalid handle has none to read.
    if (m_nRetCode >= AFX_SQL_ERROR || m_nRetCode == SQL_INVALID_HANDLE) {
        m_strError = OwnErrorText(m_nRetCode);
        m_strError += _T("\n");
        return;
    }
    if (hstmt != SQL_NULL_HSTMT)
        AddDiagnostics(SQL_HANDLE_STMT, hstmt);
    else if (pdb != NULL && pdb->m_hdbc != SQL_NULL_HDBC)
        AddDiagnostics(SQL_HANDLE_DBC, pdb->m_hdbc);
    // A handle may be missing or have no records, so the text falls back to the table and
    // m_strError never ends up empty.
    if (m_strError.IsEmpty())
        m_strError = CString(OwnErrorText(m_nRetCode)) + _T("\n");
}

BOOL CDBException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    return AfxCopyErrorMessage(m_strError, lpszError, nMaxError, pnHelpContext);
}

void AFXAPI AfxThrowDBException(RETCODE nRetCode, CDatabase* pdb, HSTMT hstmt)
{
    // The text is built before the throw, because catch blocks on the way up, such as those in
    // CRecordset, free the statement handle.
    CDBException* pException = new CDBException(nRetCode);
    pException->BuildErrorString(pdb, hstmt);
    THROW(pException);
}
