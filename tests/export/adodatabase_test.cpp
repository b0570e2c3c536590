// CADODatabase over the platform's ADO (no SQL Server provider here; its ODBC provider reaches the local
// PostgreSQL the test command starts) and over a recording connection with injected failures.
#include "ADODatabase.h"
#include "ConnectionString.h"

#include <afxdb.h>
#include <gtest/gtest.h>

#include "afx_testing.h"
#include "com_testing.h"
#include "live_server_testing.h"

#include <string>
#include <vector>

namespace {

// ADO's codes as the platform gives them.
const HRESULT kProviderNotFound = (HRESULT)0x800401F3;   // MK_E_UNAVAILABLE: no such provider
const HRESULT kConnectionClosed = (HRESULT)0x800A0E78;   // adErrObjectClosed
const HRESULT kStatementFailed = E_FAIL;              // the ODBC provider reports every failed statement so

// "Code meaning" as the report writes it for the code.
CString CodeMeaning(HRESULT hr)
{
    return _com_error(hr).ErrorMessage();
}

CString Report(HRESULT hr, LPCTSTR lpszSource, LPCTSTR lpszDescription)
{
    CString strReport;
    strReport.Format(_T("CADODataBase Error\n\tCode = %08lx\n\tCode meaning = %s\n\tSource = %s\n\tDescription = %s\n"),
                     (unsigned long)hr, (LPCTSTR)CodeMeaning(hr), lpszSource, lpszDescription);
    return strReport;
}

ST_TargetLogin SqlServerLogin()
{
    ST_TargetLogin login;
    login.strServer = _T("no-such-server");
    login.strDatabase = _T("Sales");
    login.strUser = _T("sa");
    login.strPassword = _T("Pa55;word");
    return login;
}

/////////////////////////////////////////////////////////////////////////////
// The platform's ADO

TEST(ADODatabasePlatform, OpenWithoutTheSqlServerProviderFailsWithItsReport)
{
    CADODatabase database;
    const CString connection = MakeTargetConnectionString(SqlServerLogin());
    EXPECT_FALSE(database.Open(connection));
    EXPECT_EQ(database.GetLastErrorCode(), kProviderNotFound);
    EXPECT_EQ(database.GetErrorDescription(), _T(""));
    EXPECT_EQ(database.GetLastErrorText(),
              _T("Connection String = Provider=SQLOLEDB.1;Password=********;Persist Security Info=False;User ID=sa;")
              _T("Initial Catalog=Sales;Data Source=no-such-server\n")
                  + Report(kProviderNotFound, _T("(null)"), _T("(null)")));
    EXPECT_EQ(database.GetLastErrorText().Find(_T("Pa55")), -1);
    EXPECT_EQ(database.GetConnectionString(), connection);
    EXPECT_FALSE(database.IsOpen());
}

TEST(ADODatabasePlatform, ExecuteAndCloseOnAClosedConnection)
{
    CADODatabase database;
    EXPECT_NO_THROW(database.Close());   // never opened: nothing happens
    EXPECT_FALSE(database.Execute(_T("SELECT 1")));
    EXPECT_EQ(database.GetLastErrorCode(), kConnectionClosed);
    EXPECT_EQ(database.GetLastErrorText(), _T("Connection String = \n") + Report(kConnectionClosed, _T("(null)"), _T("(null)")));
    EXPECT_NO_THROW(database.Close());
}

// Through the platform's ODBC provider to the local PostgreSQL: statements really run, a failing one fails and
// the next one runs on the same connection.
class ADODatabaseLive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestServer();
        ASSERT_TRUE(m_database.Open(_T("Provider=MSDASQL.1"))) << Wide(m_database.GetLastErrorText());
        // The test command makes the schema anew on each run; the name is this test's own.
        m_strTable.Format(_T("scratch.rows_%s"),
                          (LPCTSTR)CString(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }

    // The statement with the table's name in place of %s.
    CString Sql(LPCTSTR lpszPattern) const
    {
        CString strSql;
        strSql.Format(lpszPattern, (LPCTSTR)m_strTable);
        return strSql;
    }

    // The table's ids, read back over a connection of its own.
    std::vector<CString> StoredIds()
    {
        TestLogin login = TestServer();
        CDatabase database;
        database.OpenEx(MakeListingConnectionString(login.strServer, login.strUser, login.strPassword),
                        CDatabase::noOdbcDialog);
        return ColumnValues(database, Sql(_T("SELECT id FROM %s ORDER BY id")));
    }

    CADODatabase m_database;
    CString m_strTable;
};

TEST_F(ADODatabaseLive, StatementsRunAndAFailingOneLeavesTheConnectionUsable)
{
    EXPECT_TRUE(m_database.IsOpen());
    EXPECT_TRUE(m_database.Execute(Sql(_T("CREATE TABLE %s (id int PRIMARY KEY)"))));
    EXPECT_TRUE(m_database.Execute(Sql(_T("INSERT INTO %s VALUES (1)"))));
    // The same key again: the server refuses it, so the first row is really there.
    EXPECT_FALSE(m_database.Execute(Sql(_T("INSERT INTO %s VALUES (1)"))));
    EXPECT_EQ(m_database.GetLastErrorCode(), kStatementFailed);
    EXPECT_EQ(m_database.GetLastErrorText().Find(
                  _T("Connection String = Provider=MSDASQL.1\nCADODataBase Error\n\tCode = 80004005\n")),
              0)
        << Wide(m_database.GetLastErrorText());
    EXPECT_TRUE(m_database.Execute(Sql(_T("INSERT INTO %s VALUES (2)"))));
    // A success leaves the last error as it was.
    EXPECT_EQ(m_database.GetLastErrorCode(), kStatementFailed);
    EXPECT_EQ(StoredIds(), (std::vector<CString>{_T("1"), _T("2")}));
}

TEST_F(ADODatabaseLive, EmptyStringReopensWithTheKeptOne)
{
    EXPECT_TRUE(m_database.Open());
    EXPECT_TRUE(m_database.IsOpen());
    EXPECT_EQ(m_database.GetConnectionString(), _T("Provider=MSDASQL.1"));
    EXPECT_TRUE(m_database.Execute(Sql(_T("CREATE TABLE %s (id int)"))));
    m_database.Close();
    EXPECT_FALSE(m_database.IsOpen());
    EXPECT_FALSE(m_database.Execute(Sql(_T("INSERT INTO %s VALUES (1)"))));
    EXPECT_EQ(m_database.GetLastErrorCode(), kConnectionClosed);
}

/////////////////////////////////////////////////////////////////////////////
// A recording connection

struct Call
{
    std::wstring kind;   // "open", "execute", "close"
    std::wstring text;
    bool operator==(const Call& other) const { return kind == other.kind && text == other.text; }
};

// A _com_error as a provider raises it: code, source and description.
[[noreturn]] void RaiseProviderError(HRESULT hr, LPCWSTR lpszSource, LPCWSTR lpszDescription)
{
    _com_raise_error(hr, MakeErrorInfo(lpszSource, lpszDescription));
}

class CRecordingConnection : public ITargetConnection
{
public:
    explicit CRecordingConnection(std::vector<Call>& calls) : m_calls(calls) {}

    bool IsOpen() override { return m_bOpen; }
    void Open(const _bstr_t& connectionString) override
    {
        m_calls.push_back({L"open", (const wchar_t*)connectionString});
        if (!m_failOpenWith.empty())
            RaiseProviderError(E_FAIL, L"Provider", m_failOpenWith.c_str());
        m_bOpen = true;
    }
    void Execute(const _bstr_t& statement) override
    {
        m_calls.push_back({L"execute", (const wchar_t*)statement});
        if (m_failNextExecute) {
            m_failNextExecute = false;
            RaiseProviderError((HRESULT)0x80040E14, L"Microsoft OLE DB Provider for SQL Server",
                               L"Incorrect syntax near 'x'.");
        }
    }
    void Close() override
    {
        m_calls.push_back({L"close", L""});
        if (m_bFailClose)
            _com_issue_error(E_UNEXPECTED);
        m_bOpen = false;
    }

    bool m_bOpen = false;
    bool m_failNextExecute = false;
    bool m_bFailClose = false;
    std::wstring m_failOpenWith;

private:
    std::vector<Call>& m_calls;
};

class ADODatabaseSeam : public ::testing::Test
{
protected:
    std::vector<Call> m_calls;
    CRecordingConnection* m_pConnection = new CRecordingConnection(m_calls);
    CADODatabase m_database{m_pConnection};
};

TEST_F(ADODatabaseSeam, EveryStatementGoesThroughTheConnectionInOrder)
{
    ASSERT_TRUE(m_database.Open(_T("Provider=SQLOLEDB.1;Data Source=s")));
    EXPECT_TRUE(m_database.Execute(_T("CREATE TABLE [a]]b] ([c] int)")));
    EXPECT_TRUE(m_database.Execute(L"INSERT INTO [a]]b] VALUES (N'\u00E9')"));
    EXPECT_EQ(m_calls, (std::vector<Call>{{L"open", L"Provider=SQLOLEDB.1;Data Source=s"},
                                          {L"execute", L"CREATE TABLE [a]]b] ([c] int)"},
                                          {L"execute", L"INSERT INTO [a]]b] VALUES (N'\u00E9')"}}));
}

TEST_F(ADODatabaseSeam, InjectedFailureIsKeptWithItsReportAndTheNextStatementRuns)
{
    ST_TargetLogin login = SqlServerLogin();
    ASSERT_TRUE(m_database.Open(MakeTargetConnectionString(login)));
    m_pConnection->m_failNextExecute = true;
    EXPECT_FALSE(m_database.Execute(_T("INSERT INTO x")));
    EXPECT_EQ(m_database.GetErrorDescription(), _T("Incorrect syntax near 'x'."));
    EXPECT_EQ(m_database.GetLastErrorCode(), (HRESULT)0x80040E14);
    EXPECT_EQ(m_database.GetLastErrorText(),
              _T("Connection String = Provider=SQLOLEDB.1;Password=********;Persist Security Info=False;User ID=sa;")
              _T("Initial Catalog=Sales;Data Source=no-such-server\n")
                  + Report((HRESULT)0x80040E14, _T("Microsoft OLE DB Provider for SQL Server"),
                           _T("Incorrect syntax near 'x'.")));
    EXPECT_TRUE(m_database.Execute(_T("INSERT INTO y")));
    EXPECT_EQ(m_calls.size(), 3u);
}

TEST_F(ADODatabaseSeam, PasswordQuotedBackByTheServerIsScrubbed)
{
    ST_TargetLogin login = SqlServerLogin();
    m_pConnection->m_failOpenWith = L"Login failed: password 'Pa55;word' rejected";
    EXPECT_FALSE(m_database.Open(MakeTargetConnectionString(login)));
    EXPECT_EQ(m_database.GetErrorDescription(), _T("Login failed: password '********' rejected"));
    EXPECT_EQ(m_database.GetLastErrorText().Find(_T("Pa55")), -1) << Wide(m_database.GetLastErrorText());
}

TEST_F(ADODatabaseSeam, OpenClosesAnOpenConnectionFirst)
{
    m_database.Open(_T("first"));
    m_database.Open(_T(""));
    m_database.Open(_T("second"));
    EXPECT_EQ(m_calls, (std::vector<Call>{{L"open", L"first"}, {L"close", L""}, {L"open", L"first"},
                                          {L"close", L""}, {L"open", L"second"}}));
}

TEST_F(ADODatabaseSeam, CloseThrowsButTheDestructorDoesNot)
{
    m_database.Open(_T("c"));
    m_pConnection->m_bFailClose = true;
    EXPECT_THROW(m_database.Close(), _com_error);
    // The fixture's database is destroyed with the connection still failing to close.
}

TEST(ADODatabaseSeamLifetime, DestructorSwallowsAFailingClose)
{
    std::vector<Call> calls;
    auto* pConnection = new CRecordingConnection(calls);
    {
        CADODatabase database(pConnection);
        database.Open(_T("c"));
        pConnection->m_bFailClose = true;
        // Leaving the scope must not throw.
    }
    EXPECT_EQ(calls.back().kind, L"close");
}

} // namespace
