// The ODBC database classes against a real driver: Wine's odbc32 forwards to the host's driver manager, whose
// "SQL Server" driver is PostgreSQL's (the test command sets both up).
#include <afxdb.h>
#include <gtest/gtest.h>

#include "afx_testing.h"
#include "live_server_testing.h"

#include <vector>

namespace {

// Joins the driver, server and login parts into one connection string. The prefix is a parameter
// so that a test can leave it out. It is turned into a CString first because plain character
// pointers cannot be joined with +.
CString ConnectString(const TestLogin& login, LPCTSTR lpszPrefix = _T("ODBC;"))
{
    return CString(lpszPrefix) + _T("Driver={SQL Server};Server=") + login.strServer + _T(";Uid=") + login.strUser
           + _T(";Pwd=") + login.strPassword;
}

// Gives each test its own open connection, since gtest builds a new fixture object for every test.
// A test may therefore close the database without disturbing the others.
class DatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dialog is switched off, so a failing login is reported to the test and does not wait
        // for input. If this assertion fails, gtest skips the test body.
        ASSERT_TRUE(m_database.OpenEx(ConnectString(TestServer()), CDatabase::noOdbcDialog));
    }

    std::vector<CString> Column(LPCTSTR lpszSQL) { return ColumnValues(m_database, lpszSQL); }

    // Outlives the recordsets that the tests declare locally, which refer to it by pointer: locals
    // go at the end of the test body, the fixture's members after that.
    CDatabase m_database;
};

// Holds copies of the exception's details, so they stay readable after the exception object has
// been deleted.
struct DBFailureText
{
    int code = 0;
    CString first;    // the messages
    CString second;   // the state, native code and origin lines
};

// What the CDBException the action throws says.
template <class F>
DBFailureText DBFailure(F action)
{
    // Runs the action and handles CDBException alone; an exception of another type passes through
    // to the caller.
    try {
        action();
    } catch (CDBException* e) {
        // The strings must be copied before Delete, which ends the life of the exception and its
        // members.
        DBFailureText result{e->m_nRetCode, e->m_strError, e->m_strStateNativeOrigin};
        e->Delete();
        return result;
    }
    // Records the failure without leaving the function, as gtest's fatal macros need a void return
    // type. The caller goes on with code 0 and empty strings.
    ADD_FAILURE() << "no CDBException";
    return {};
}

TEST_F(DatabaseTest, OpenExConnectsAndCloseDisconnects)
{
    EXPECT_TRUE(m_database.IsOpen());
    EXPECT_TRUE(m_database.m_hdbc != SQL_NULL_HDBC);
    // The stored connection string keeps the prefix it was opened with.
    EXPECT_EQ(m_database.GetConnect().Left(5), _T("ODBC;"));
    // After Close both the open state and the connection handle are reset, and the same object can
    // be opened again, as the end of this test does.
    m_database.Close();
    EXPECT_FALSE(m_database.IsOpen());
    EXPECT_TRUE(m_database.m_hdbc == SQL_NULL_HDBC);
    m_database.Close();   // closing twice does nothing
    // A connection string without the "ODBC;" prefix opens the same way.
    EXPECT_TRUE(m_database.OpenEx(ConnectString(TestServer(), _T("")), CDatabase::noOdbcDialog));
}

TEST_F(DatabaseTest, ForwardOnlyRecordsetReadsEveryRowInOrder)
{
    std::vector<CString> names = Column(_T("SELECT name FROM master.dbo.sysdatabases ORDER BY 1"));
    std::vector<CString> expected = {_T("Sales, East"), _T("master"), _T("model"), _T("msdb"), _T("tempdb"),
                                     L"\u00C4rzte"};
    EXPECT_EQ(names, expected);
}

// With no rows both ends are reported at once, and that is how a caller recognises an empty
// result. Moving on from there throws, so a loop has to test IsEOF before its first move.
TEST_F(DatabaseTest, EmptyResultStartsAtItsEnd)
{
    CRecordset recordset(&m_database);
    ASSERT_TRUE(recordset.Open(CRecordset::forwardOnly, _T("SELECT name FROM dbo.sysdatabases WHERE name = 'none'")));
    EXPECT_TRUE(recordset.IsBOF());
    EXPECT_TRUE(recordset.IsEOF());
    EXPECT_TRUE(Throws<CDBException>([&] { recordset.MoveNext(); }));
}

TEST_F(DatabaseTest, MovingPastTheEndAndBackFails)
{
    CRecordset recordset(&m_database);
    recordset.Open(CRecordset::forwardOnly, _T("SELECT 1"));
    EXPECT_FALSE(recordset.IsEOF());
    // Stepping off the last row is allowed and sets IsEOF. Just the next step, made without a
    // current row, is an error.
    recordset.MoveNext();
    EXPECT_TRUE(recordset.IsEOF());
    // The generic lambda accepts any action and keeps the return code alone, so the three calls
    // below compare plain numbers.
    auto codeOf = [](auto action) { return DBFailure(action).code; };
    EXPECT_EQ(codeOf([&] { recordset.MoveNext(); }), AFX_SQL_ERROR_NO_CURRENT_RECORD);
    CString strValue;
    EXPECT_EQ(codeOf([&] { recordset.GetFieldValue((short)0, strValue); }), AFX_SQL_ERROR_NO_CURRENT_RECORD);
    // Going back fails for another reason than the calls above: the recordset was opened
    // forward-only, so its own code is expected.
    EXPECT_EQ(codeOf([&] { recordset.MovePrev(); }), AFX_SQL_ERROR_RECORDSET_FORWARD_ONLY);
}

TEST_F(DatabaseTest, FieldValuesByIndexAndNameWithColumnInfo)
{
    CRecordset recordset(&m_database);
    // The neighbouring literals form one statement whose four columns are a number, a NULL, a long
    // text and a text of declared size.
    recordset.Open(CRecordset::forwardOnly,
                   _T("SELECT 42 AS answer, CAST(NULL AS varchar(5)) AS nothing, repeat('ab', 1500) AS long_text, ")
                   _T("CAST('x' AS varchar(12)) AS short_text"));
    ASSERT_EQ(recordset.GetODBCFieldCount(), 4);
    CODBCFieldInfo info;
    // The cast is needed because a plain 0 could also be a null pointer, which would make the call
    // ambiguous between the index and the name overload.
    recordset.GetODBCFieldInfo((short)0, info);
    EXPECT_EQ(info.m_strName, _T("answer"));
    EXPECT_EQ(info.m_nSQLType, SQL_INTEGER);
    recordset.GetODBCFieldInfo(_T("short_text"), info);
    // The precision is the declared size, 12, and not the length of the one-character value.
    EXPECT_EQ(info.m_nPrecision, 12u);

    CString strValue;
    recordset.GetFieldValue((short)0, strValue);
    EXPECT_EQ(strValue, _T("42"));
    // Filled beforehand, so that the empty result shows the NULL really overwrote the string.
    strValue = _T("left over");
    recordset.GetFieldValue(_T("nothing"), strValue);
    EXPECT_EQ(strValue, _T(""));   // NULL reads as empty text
    // Longer than one read: the pieces are joined.
    recordset.GetFieldValue((short)2, strValue);
    // 'ab' repeated 1500 times is 3000 characters. Checking the length and both ends would show a
    // piece lost or doubled where the reads join.
    EXPECT_EQ(strValue.GetLength(), 3000);
    EXPECT_EQ(strValue.Left(4), _T("abab"));
    EXPECT_EQ(strValue.Right(2), _T("ab"));
    EXPECT_TRUE(Throws<CDBException>([&] { recordset.GetFieldValue(_T("no_such_column"), strValue); }));
}

TEST_F(DatabaseTest, FailingStatementThrowsWithTheDriversDiagnostics)
{
    CRecordset recordset(&m_database);
    // The messages must name the table, and the state must be 42P01, PostgreSQL's code for an
    // undefined table, so the server's own diagnosis has to come through unchanged.
    auto failure = DBFailure([&] { recordset.Open(CRecordset::forwardOnly, _T("SELECT * FROM dbo.no_such_table")); });
    EXPECT_NE(failure.first.Find(_T("no_such_table")), -1) << Wide(failure.first);
    EXPECT_NE(failure.second.Find(_T("State:42P01,Native:")), -1) << Wide(failure.second);
    EXPECT_FALSE(recordset.IsOpen());   // a failed open leaves the recordset closed
    // The connection goes on.
    EXPECT_EQ(Column(_T("SELECT 'still here'")), std::vector<CString>{_T("still here")});
}

TEST_F(DatabaseTest, TableNameSelectsItsRowsWithFilterAndSort)
{
    CRecordset recordset(&m_database);
    // Filter and sort are given without WHERE and ORDER BY, which the recordset adds when it
    // builds the SELECT from the table name. They have to be set before Open, as that is when the
    // statement is made.
    recordset.m_strFilter = _T("name LIKE 'm%'");
    recordset.m_strSort = _T("name DESC");
    recordset.Open(CRecordset::forwardOnly, _T("dbo.sysdatabases"));
    std::vector<CString> names;
    // The end is tested before each read, so an empty result would skip the loop instead of
    // reading a missing row.
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        CString strName;
        recordset.GetFieldValue(_T("name"), strName);
        names.push_back(strName);
    }
    EXPECT_EQ(names, (std::vector<CString>{_T("msdb"), _T("model"), _T("master")}));
}

TEST_F(DatabaseTest, ExecuteSqlChangesTheDatabase)
{
    // Dropping the table first lets the test run again on a server that still has it from an
    // earlier run. The schema scratch must already exist.
    m_database.ExecuteSQL(_T("DROP TABLE IF EXISTS scratch.db_layer; CREATE TABLE scratch.db_layer (v varchar(20))"));
    m_database.ExecuteSQL(L"INSERT INTO scratch.db_layer VALUES ('\u00FCber'), ('plain')");
    EXPECT_EQ(Column(_T("SELECT v FROM scratch.db_layer ORDER BY v")),
              (std::vector<CString>{_T("plain"), L"\u00FCber"}));
    // The table has one column, so two values make the server refuse the statement, and ExecuteSQL
    // reports that by throwing.
    EXPECT_TRUE(Throws<CDBException>([&] { m_database.ExecuteSQL(_T("INSERT INTO scratch.db_layer VALUES (1, 2)")); }));
}

TEST_F(DatabaseTest, CloseClosesTheRecordsetsStillOpen)
{
    CRecordset recordset(&m_database);
    recordset.Open(CRecordset::forwardOnly, _T("SELECT 1"));
    ASSERT_TRUE(recordset.IsOpen());
    // The database closes the recordsets that belong to it, so the recordset here is already
    // closed when its destructor runs.
    m_database.Close();
    EXPECT_FALSE(recordset.IsOpen());
}

// Uses its own CDatabase and not the fixture, which would have logged in with the right password
// beforehand.
TEST(Database, RefusedLoginThrowsWithTheDriversMessage)
{
    // Changes the password in a local login and keeps the rest, so the refusal can come from
    // nothing but the password.
    TestLogin login = TestServer();
    login.strPassword = _T("not the password");
    CDatabase database;
    auto failure = DBFailure([&] { database.OpenEx(ConnectString(login), CDatabase::noOdbcDialog); });
    EXPECT_NE(failure.first.Find(_T("password authentication failed")), -1) << Wide(failure.first);
    EXPECT_NE(failure.second.Find(_T("State:08001")), -1) << Wide(failure.second);
    EXPECT_FALSE(database.IsOpen());
    // A failed login must leave no connection handle behind, and the object looks as it did before
    // the attempt.
    EXPECT_TRUE(database.m_hdbc == SQL_NULL_HDBC);
}

TEST(Database, UnknownDriverThrows)
{
    CDatabase database;
    auto failure = DBFailure([&] { database.OpenEx(_T("Driver={No Such Driver};Server=x"), CDatabase::noOdbcDialog); });
    // The driver manager's own wording names the driver it could not load.
    EXPECT_NE(failure.first.Find(_T("No Such Driver")), -1) << Wide(failure.first);
    // The origin shows that the driver manager raised the error itself: with no driver loaded, no
    // server is contacted.
    EXPECT_NE(failure.second.Find(_T("Origin:[unixODBC]")), -1) << Wide(failure.second);
    EXPECT_FALSE(database.IsOpen());
}

} // namespace
