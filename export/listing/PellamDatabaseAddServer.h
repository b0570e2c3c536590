// PellamDatabaseAddServer.h - the databases of a server, read with a catalog query over ODBC.
// Classes: CPellamDatabaseAddServer.
#pragma once
#include <afx.h>
#include <afxcoll.h>
#include <afxdb.h>

class CPellamDatabaseAddServer
{
public:
    CPellamDatabaseAddServer() {}
    virtual ~CPellamDatabaseAddServer() {}

    // Connects to the server's "SQL Server" ODBC driver with SQL Server authentication (never a driver dialog),
    // runs "SELECT name FROM master.dbo.sysdatabases ORDER BY 1" and appends the names to the array. False when
    // the list could not be read; the error text then holds the driver's message (without the password). The
    // connection is closed on every way out.
    bool ListDatabases(const CString& strServer, const CString& strUser, const CString& strPassword,
                       CStringArray& arrDatabases);
    CString GetErrorText() const { return m_strError; }
    // The SQLSTATE of the driver's first diagnostic when the failure was the driver's (empty otherwise).
    CString GetErrorState() const { return m_strState; }

private:
    CString m_strError;
    CString m_strState;
};
