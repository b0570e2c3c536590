// The local database server the test command starts (tools/postgres.sh), as the tests of the live target and of
// the database listing reach it:
//   TestServer()          - its address and login, read from the PG* variables the test command exports
//   HostileLogin()        - a second login whose password holds ; = { } quotes and a trailing blank
//   kClosedServer         - an address on which nothing listens (the server listens on 127.0.0.1 only)
//   ColumnValues(db, sql) - every row's first column of a query, as text
// Wine hands the Linux environment to the program, and the driver behind Wine's ODBC reads the same variables.
#pragma once
#include <afx.h>
#include <afxdb.h>
#include <gtest/gtest.h>

#include <vector>

struct TestLogin
{
    CString strServer;
    CString strUser;
    CString strPassword;
};

inline CString TestEnvironment(LPCTSTR lpszName)
{
    TCHAR szValue[512] = {};
    DWORD nLength = ::GetEnvironmentVariable(lpszName, szValue, _countof(szValue));
    return nLength > 0 && nLength < _countof(szValue) ? CString(szValue) : CString();
}

// Fails the test when the test command did not start the server.
inline TestLogin TestServer()
{
    TestLogin login{TestEnvironment(_T("PGHOST")), TestEnvironment(_T("PGUSER")), TestEnvironment(_T("PGPASSWORD"))};
    EXPECT_FALSE(login.strServer.IsEmpty() || TestEnvironment(_T("PGPORT")).IsEmpty())
        << "no database server: run the tests through ./test.sh, which starts one";
    return login;
}

inline TestLogin HostileLogin()
{
    TestLogin login = TestServer();
    login.strUser = TestEnvironment(_T("MDF_PG_HOSTILE_USER"));
    login.strPassword = TestEnvironment(_T("MDF_PG_HOSTILE_PASSWORD"));
    EXPECT_FALSE(login.strPassword.IsEmpty());
    return login;
}

constexpr LPCTSTR kClosedServer = _T("127.0.0.2");

inline std::vector<CString> ColumnValues(CDatabase& database, LPCTSTR lpszSQL)
{
    CRecordset recordset(&database);
    recordset.Open(CRecordset::forwardOnly, lpszSQL);
    std::vector<CString> values;
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        CString strValue;
        recordset.GetFieldValue((short)0, strValue);
        values.push_back(strValue);
    }
    return values;
}
