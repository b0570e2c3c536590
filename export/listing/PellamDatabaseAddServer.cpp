/*
 * Connects to a server through ODBC and appends its database names, sorted, to the caller's array.
 * A thrown failure ends in one handler, which leaves state and message in members and returns
 * false.
 */
#include "PellamDatabaseAddServer.h"

#include "ConnectionString.h"
#include "RecordsetEx.h"

namespace {

const TCHAR kListDatabasesQuery[] = _T("SELECT name FROM master.dbo.sysdatabases ORDER BY 1");
// The longest error text kept, terminator included.
const UINT kMaxErrorText = 255;

} // namespace

bool CPellamDatabaseAddServer::ListDatabases(const CString& strServer, const CString& strUser,
                                             const CString& strPassword, CStringArray& arrDatabases)
{
    // Declared first, so the recordset is closed before its database on every way out.
    CDatabase database;
    try {
        if (!database.OpenEx(MakeListingConnectionString(strServer, strUser, strPassword), CDatabase::noOdbcDialog))
            return false;
        CRecordsetEx recordset(&database);
        if (!recordset.Open(CRecordset::forwardOnly, kListDatabasesQuery))
            return false;
        // An empty result skips the loop and still counts as success.
        while (!recordset.IsEOF()) {
            CString strName;
            // The cast selects the overload taking a column index; a bare 0 could also be a null
            // name pointer.
            recordset.GetFieldValue((short)0, strName);
            arrDatabases.Add(strName);
            recordset.MoveNext();
        }
        recordset.Close();
        return true;
    } catch (CException* pException) {
        // "State:08001,Native:...": the first diagnostic's state says where the fault lies.
        if (const CDBException* pDbException = dynamic_cast<const CDBException*>(pException)) {
            const CString strStates = pDbException->m_strStateNativeOrigin;
            // "State:" fills positions 0 to 5, so Mid(6, 5) of "State:08001,Native:..." gives
            // "08001".
            if (strStates.Left(6) == _T("State:"))
                m_strState = strStates.Mid(6, 5);
        }
        TCHAR szMessage[kMaxErrorText] = {};
        pException->GetErrorMessage(szMessage, kMaxErrorText);
        // MFC exceptions are caught by pointer and freed with Delete, so state and message are
        // copied out first.
        pException->Delete();
        m_strError = CConnectionString::ScrubSecret(szMessage, strPassword);
        return false;
    }
}
