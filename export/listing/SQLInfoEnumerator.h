// SQLInfoEnumerator.h - the databases of a server, asked of the ODBC driver through a browse connection.
// Classes: CSQLInfoEnumerator.
//
// The driver answers a browse connection with the attributes it still needs, among them the database choice:
//   ...;DATABASE:Database={master,model,msdb,tempdb};...
// The names between the braces are the server's databases (a name holding a comma is split in two).
#pragma once
#include <afx.h>
#include <afxcoll.h>
#include <sql.h>
#include <sqlext.h>

class CSQLInfoEnumerator
{
public:
    CSQLInfoEnumerator() {}
    virtual ~CSQLInfoEnumerator() {}

    // True when the driver's answer named the server's databases; they are then in GetDatabases(). The error text
    // is the driver's first diagnostic record as "SQLSTATE: %s ErrMsg: %s" (without the password).
    bool EnumerateDatabases(const CString& strServer, const CString& strUser, const CString& strPassword);
    CString GetErrorText() const { return m_strError; }
    const CStringArray& GetDatabases() const { return m_arrDatabases; }
    SQLRETURN GetLastReturnCode() const { return m_nRetCode; }

    // The database names of a browse answer into the array (emptied first); false when the answer has no
    // database attribute.
    static bool ParseBrowseAnswer(const CString& strAnswer, CStringArray& arrNames);
    // The comma-separated names, each trimmed, empty ones left out; the array is emptied first.
    static void SplitNames(CString strNames, CStringArray& arrNames);

protected:
    // The driver calls of the enumeration; tests stand in for a driver that browses.
    virtual SQLRETURN BrowseConnect(SQLHDBC hdbc, const CString& strConnection, CString& strAnswer);
    virtual SQLRETURN Disconnect(SQLHDBC hdbc);

private:
    bool Browse(SQLHENV henv, const CString& strConnection);
    // "SQLSTATE: %s ErrMsg: %s" of the handle's first diagnostic record, when there is one.
    void RecordDiagnostics(SQLSMALLINT nHandleType, SQLHANDLE handle);
    static bool Succeeded(SQLRETURN nRetCode) { return nRetCode == SQL_SUCCESS || nRetCode == SQL_SUCCESS_WITH_INFO; }

    SQLRETURN m_nRetCode = SQL_SUCCESS;
    CString m_strError;
    CString m_strPassword;   // for the duration of one enumeration, to keep it out of the error text
    CStringArray m_arrDatabases;
};
