// The database listing: the catalog query over the class library's database classes and the driver's browse
// answer, both against the "SQL Server" ODBC driver the test command sets up (PostgreSQL's), plus the browse
// answers a SQL Server driver gives, through a stand-in for the driver calls.
#include "PellamDatabaseAddServer.h"
#include "SQLInfoEnumerator.h"

#include <gtest/gtest.h>

#include "afx_testing.h"
#include "live_server_testing.h"

#include <vector>

namespace {

// Checks two ways to list a server's databases. ListDatabases runs against the live server with a
// good login, and both it and EnumerateDatabases are then refused for a wrong password and a
// closed port. Browse answers are parsed from plain strings, and a subclass that overrides the two
// driver calls drives EnumerateDatabases from login to disconnect. Results are copied into vectors
// here, so that one comparison covers number, order and text.
std::vector<CString> Names(const CStringArray& array)
{
    std::vector<CString> names;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        names.push_back(array[i]);
    return names;
}

TEST(ListDatabases, CatalogQueryListsEveryDatabaseWhole)
{
    TestLogin login = TestServer();
    CPellamDatabaseAddServer lister;
    CStringArray names;
    // ListDatabases adds to the array it is given, whereas a found browse answer and SplitNames
    // replace the contents.
    names.Add(_T("kept"));
    ASSERT_TRUE(lister.ListDatabases(login.strServer, login.strUser, login.strPassword, names))
        << Wide(lister.GetErrorText());
    // Appended in the query's order; a name with a comma stays one name.
    EXPECT_EQ(Names(names), (std::vector<CString>{_T("kept"), _T("Sales, East"), _T("master"), _T("model"),
                                                  _T("msdb"), _T("tempdb"), L"\u00C4rzte"}));
}

struct RefusedCase
{
    const char* name;
    bool closedPort;
    LPCTSTR expected;   // part of the driver's message
};

class ListingRefused : public ::testing::TestWithParam<RefusedCase>
{
protected:
    TestLogin Login() const
    {
        TestLogin login = TestServer();
        // The real password is the tail of the wrong one. Left unquoted, the text would add a
        // second Pwd attribute holding the real password; it also gives the tests something to
        // search for in the error text.
        login.strPassword = _T("wrong;Pwd=") + login.strPassword;
        if (GetParam().closedPort)
            login.strServer = kClosedServer;
        return login;
    }
};

TEST_P(ListingRefused, CatalogQueryGivesTheDriversMessageWithoutThePassword)
{
    TestLogin login = Login();
    CPellamDatabaseAddServer lister;
    CStringArray names;
    EXPECT_FALSE(lister.ListDatabases(login.strServer, login.strUser, login.strPassword, names));
    EXPECT_EQ(names.GetSize(), 0);
    const CString text = lister.GetErrorText();
    EXPECT_NE(text.Find(GetParam().expected), -1) << Wide(text);
    EXPECT_LE(text.GetLength(), 254);
    EXPECT_EQ(text.Find(TestServer().strPassword), -1);
}

TEST_P(ListingRefused, BrowseGivesTheFirstDiagnosticRecord)
{
    TestLogin login = Login();
    CSQLInfoEnumerator enumerator;
    EXPECT_FALSE(enumerator.EnumerateDatabases(login.strServer, login.strUser, login.strPassword));
    EXPECT_EQ(enumerator.GetDatabases().GetSize(), 0);
    const CString text = enumerator.GetErrorText();
    EXPECT_EQ(text.Left(10), _T("SQLSTATE: "));
    // The prefix takes 10 characters and the SQLSTATE five, at 10 to 14; this label fills 15 to
    // 23, so the message proper starts at 24.
    EXPECT_EQ(text.Mid(15, 9), _T(" ErrMsg: "));
    EXPECT_GT(text.GetLength(), 24);
    // Trim changes the string it is called on, hence the copy.
    EXPECT_EQ(text, CString(text).Trim());
    EXPECT_EQ(text.Find(TestServer().strPassword), -1);
}

INSTANTIATE_TEST_SUITE_P(Server, ListingRefused,
                         ::testing::Values(RefusedCase{"WrongPassword", false, _T("password authentication failed")},
                                           RefusedCase{"ClosedPort", true, _T("Connection refused")}),
                         [](const auto& info) { return std::string(info.param.name); });

/////////////////////////////////////////////////////////////////////////////
// Browse answers

struct AnswerCase
{
    LPCTSTR answer;
    bool found;
    // Compared only when found is true; after a failed parse the array's contents are not checked.
    std::vector<CString> names;
};

class BrowseAnswer : public ::testing::TestWithParam<AnswerCase>
{
};

TEST_P(BrowseAnswer, DatabaseNamesAreTakenFromTheDatabaseAttribute)
{
    CStringArray names;
    names.Add(_T("stale"));
    EXPECT_EQ(CSQLInfoEnumerator::ParseBrowseAnswer(GetParam().answer, names), GetParam().found);
    if (GetParam().found) {
        EXPECT_EQ(Names(names), GetParam().names);
    }
}

// Empty braces count as found with no names, while a missing equals sign or a misspelt attribute
// counts as not found. The list is cut at commas, so {Sales, East,} gives Sales and East, and the
// empty piece after the last comma is dropped.
INSTANTIATE_TEST_SUITE_P(
    Answers, BrowseAnswer,
    ::testing::Values(
        AnswerCase{_T("SERVER:Server={srv};UID:Login ID=?;PWD:Password=?;*APP:AppName=?;*DATABASE:Database=")
                   _T("{master,model, msdb ,tempdb};*LANGUAGE:Language={us_english}"),
                   true, {_T("master"), _T("model"), _T("msdb"), _T("tempdb")}},
        AnswerCase{_T("*DATABASE:Database={}"), true, {}},
        AnswerCase{_T("DATABASE:Database={a, b,c}"), true, {_T("a"), _T("b"), _T("c")}},
        AnswerCase{_T("DATABASE:Database={Sales, East,}"), true, {_T("Sales"), _T("East")}},
        AnswerCase{_T("DATABASE:Data base={x}"), false, {}},
        AnswerCase{_T("DATABASE:Database"), false, {}},
        AnswerCase{_T("SERVER:Server={srv};UID:Login ID=?"), false, {}},
        AnswerCase{_T(""), false, {}}));

TEST(SplitNames, TrimsAndDropsEmptyNames)
{
    CStringArray names;
    names.Add(_T("stale"));
    CSQLInfoEnumerator::SplitNames(_T("  a ,, b,"), names);
    EXPECT_EQ(Names(names), (std::vector<CString>{_T("a"), _T("b")}));
    // The array still holds a and b from the call before, so a blank list must clear it.
    CSQLInfoEnumerator::SplitNames(_T("   "), names);
    EXPECT_EQ(names.GetSize(), 0);
}

// A driver that answers browse connections as SQL Server's does; the driver manager's own handles are real.
class CBrowsingDriver : public CSQLInfoEnumerator
{
public:
    CBrowsingDriver(SQLRETURN nAnswerCode, LPCTSTR lpszAnswer) : m_nAnswerCode(nAnswerCode), m_strAnswer(lpszAnswer) {}
    int m_nDisconnects = 0;
    CString m_strConnection;

protected:
    SQLRETURN BrowseConnect(SQLHDBC, const CString& strConnection, CString& strAnswer) override
    {
        m_strConnection = strConnection;
        strAnswer = m_strAnswer;
        return m_nAnswerCode;
    }
    // No connection was made on the handle, so the call is only counted and reported as a success.
    SQLRETURN Disconnect(SQLHDBC) override
    {
        ++m_nDisconnects;
        return SQL_SUCCESS;
    }

private:
    SQLRETURN m_nAnswerCode;
    CString m_strAnswer;
};

TEST(EnumerateDatabases, BrowseThatNeedsMoreDataIsDisconnected)
{
    // SQL_NEED_DATA means that the driver wants more attributes and the browse is still open. The
    // answer already names the databases, so the listing succeeds without another round, but the
    // browse has to be ended by a disconnect.
    CBrowsingDriver driver(SQL_NEED_DATA, _T("UID:Login ID=?;*DATABASE:Database={master, model ,msdb,tempdb}"));
    EXPECT_TRUE(driver.EnumerateDatabases(_T("srv"), _T("sa"), _T("p;w")));
    EXPECT_EQ(Names(driver.GetDatabases()), (std::vector<CString>{_T("master"), _T("model"), _T("msdb"), _T("tempdb")}));
    EXPECT_EQ(driver.m_nDisconnects, 1);
    // The code kept is the one from the browse, not the SQL_SUCCESS that Disconnect returns after
    // it.
    EXPECT_EQ(driver.GetLastReturnCode(), SQL_NEED_DATA);
    EXPECT_EQ(driver.m_strConnection, _T("Driver={SQL Server};SERVER=srv;UID=sa;PWD={p;w}"));
}

TEST(EnumerateDatabases, DisconnectFollowsEveryConnectedAnswerOnly)
{
    const struct
    {
        SQLRETURN code;
        int disconnects;
    } cases[] = {{SQL_SUCCESS, 1}, {SQL_SUCCESS_WITH_INFO, 1}, {SQL_NEED_DATA, 1}, {SQL_ERROR, 0}};
    for (const auto& c : cases) {
        CBrowsingDriver driver(c.code, _T(""));
        // The empty answer has no database attribute, so the listing fails even after SQL_SUCCESS.
        // The disconnect must therefore depend on the browse's return code and not on whether
        // names were found: one after each code that leaves a connection or an open browse, none
        // after SQL_ERROR.
        EXPECT_FALSE(driver.EnumerateDatabases(_T("srv"), _T("sa"), _T("pw")));
        EXPECT_EQ(driver.m_nDisconnects, c.disconnects) << c.code;
    }
}

} // namespace
