// ADODatabase.h - the program's connection to a live SQL Server.
// Classes: CADODatabase.
//
// Every call goes through an ITargetConnection (TargetConnection.h): ADO's Connection object in the program, a
// recording connection in tests. COM failures of Open and Execute become false and a kept error:
//   GetErrorDescription  the error's description (what callers write to the error log)
//   GetLastErrorText     "Connection String = " + the connection string + "\n" + the report
//                        "CADODataBase Error\n\tCode = %08lx\n\tCode meaning = %s\n\tSource = %s\n\tDescription = %s\n"
//   GetLastErrorCode     the error's HRESULT
// A new failure replaces the kept one; a success leaves it. The password of the connection string never
// reaches these texts: the string is shown with "********" in its place, and a description or source that quotes
// the password back has it replaced the same way.
#pragma once
#include "TargetConnection.h"

#include <afx.h>
#include <memory>

class CADODatabase
{
public:
    // Initialises COM for this object's life (apartment-threaded) and makes ADO's Connection object.
    CADODatabase();
    // The same over the given connection, which the object owns from now on.
    explicit CADODatabase(ITargetConnection* pConnection);
    // Closes the connection and leaves COM; never throws (a failing Close is dropped).
    virtual ~CADODatabase();
    CADODatabase(const CADODatabase&) = delete;
    CADODatabase& operator=(const CADODatabase&) = delete;

    // Closes an open connection, keeps a non-empty string as the connection string (an empty one reopens with
    // the kept string) and connects. False with the error kept when anything fails.
    bool Open(LPCTSTR lpszConnection = _T(""));
    // Runs one statement without a result set. False with the error kept when it fails; the connection stays
    // usable for the next statement.
    bool Execute(LPCTSTR lpszStatement);
    // Closes an open connection; nothing when closed or never opened. A failure of the platform's Close is thrown
    // as _com_error.
    void Close();
    bool IsOpen();

    CString GetErrorDescription() const { return m_strErrorDescription; }
    // The connection string as given, password included: for connecting again, never for showing or logging.
    CString GetConnectionString() const { return m_strConnection; }
    CString GetLastErrorText() const { return m_strLastError; }
    HRESULT GetLastErrorCode() const { return m_hrLastError; }

private:
    void RecordError(const _com_error& error);

    std::unique_ptr<ITargetConnection> m_pConnection;
    CString m_strConnection;
    CString m_strLastError;
    CString m_strErrorDescription;
    HRESULT m_hrLastError;
    HRESULT m_hrComInit;
};
