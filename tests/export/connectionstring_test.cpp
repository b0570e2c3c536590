// Connection strings: hostile values stay one value in both syntaxes, passwords stay out of every display form, and
// a password made of the syntax's own characters logs in for real through the ODBC driver.
#include "ConnectionString.h"
#include "PellamDatabaseAddServer.h"

#include <gtest/gtest.h>

#include "afx_testing.h"
#include "live_server_testing.h"

namespace {

// Checks how connection strings are built, quoted, masked and scrubbed. Each row of a constant
// table goes through QuoteValue alone and then into a whole string made with Add and AddSecret.
// Single tests then pin the exact text of the target, listing and browse strings, and the last one
// logs in to a live server through ListDatabases. The tests share nothing but the table, so their
// order does not matter.
struct QuotingCase
{
    LPCTSTR value;
    LPCTSTR oleDb;
    // Only a closing brace is doubled inside the braces, so {braced} becomes {{braced}}}; in the
    // OLE DB form it is the double quote that is doubled.
    LPCTSTR odbc;
};

const QuotingCase kQuotingCases[] = {
    {_T("plain"), _T("plain"), _T("plain")},
    {_T("with blank"), _T("with blank"), _T("with blank")},
    {_T(""), _T(""), _T("")},
    {_T("a;Data Source=evil"), _T("\"a;Data Source=evil\""), _T("{a;Data Source=evil}")},
    {_T("x=y"), _T("\"x=y\""), _T("{x=y}")},
    {_T("say \"hi\""), _T("\"say \"\"hi\"\"\""), _T("{say \"hi\"}")},
    {_T("it's"), _T("\"it's\""), _T("{it's}")},
    {_T("{braced}"), _T("\"{braced}\""), _T("{{braced}}}")},
    {_T("a}b;PWD={c"), _T("\"a}b;PWD={c\""), _T("{a}}b;PWD={c}")},
    {_T(" padded "), _T("\" padded \""), _T("{ padded }")},
    {_T("\"\";;=="), _T("\"\"\"\"\";;==\""), _T("{\"\";;==}")},
};

class Quoting : public ::testing::TestWithParam<QuotingCase>
{
};

TEST_P(Quoting, ValueIsWrittenAsOneValue)
{
    const QuotingCase& c = GetParam();
    EXPECT_EQ(CConnectionString::QuoteValue(CConnectionString::oleDb, c.value), c.oleDb);
    EXPECT_EQ(CConnectionString::QuoteValue(CConnectionString::odbc, c.value), c.odbc);
}

// Whatever the value, the built string has exactly the attributes the program put in, and masking finds the
// password where it was put.
TEST_P(Quoting, HostilePasswordAddsNoAttributeAndIsMasked)
{
    const QuotingCase& c = GetParam();
    for (auto syntax : {CConnectionString::oleDb, CConnectionString::odbc}) {
        CConnectionString connection(syntax);
        // The secret stands between two ordinary attributes, so masking must also find its end:
        // cutting a;Data Source=evil at its first semicolon would leave the rest on display.
        connection.Add(_T("Server"), _T("srv"));
        connection.AddSecret(_T("Pwd"), c.value);
        connection.Add(_T("Uid"), _T("me"));
        const CString quoted = CConnectionString::QuoteValue(syntax, c.value);
        EXPECT_EQ(connection.GetString(), _T("Server=srv;Pwd=") + quoted + _T(";Uid=me"));
        EXPECT_EQ(connection.GetDisplayString(), _T("Server=srv;Pwd=********;Uid=me"));
        // MaskSecrets gets only the finished text, so it has to find the password by attribute
        // name and read the quoting back.
        EXPECT_EQ(CConnectionString::MaskSecrets(connection.GetString()), _T("Server=srv;Pwd=********;Uid=me"));
    }
}

INSTANTIATE_TEST_SUITE_P(HostileValues, Quoting, ::testing::ValuesIn(kQuotingCases));

TEST(ConnectionString, TargetStringWithSqlServerLogin)
{
    ST_TargetLogin login;
    login.strServer = _T("tcp:srv.example.net,1433");
    login.strDatabase = _T("Sales");
    login.strUser = _T("sa");
    login.strPassword = _T("secret");
    EXPECT_EQ(MakeTargetConnectionString(login),
              _T("Provider=SQLOLEDB.1;Password=secret;Persist Security Info=False;User ID=sa;")
              _T("Initial Catalog=Sales;Data Source=tcp:srv.example.net,1433"));
    // An empty password still names the attribute.
    login.strPassword.Empty();
    // Provider=SQLOLEDB.1 is 9 + 10 = 19 characters long, so the password attribute must follow it
    // directly.
    EXPECT_EQ(MakeTargetConnectionString(login).Find(_T(";Password=;Persist Security Info=False;User ID=sa;")), 19);
}

TEST(ConnectionString, TargetStringWithWindowsLoginHasNoPassword)
{
    ST_TargetLogin login;
    login.strServer = _T("srv");
    login.strDatabase = _T("db\"x;Data Source=evil");
    login.strUser = _T("ignored");
    login.strPassword = _T("ignored");
    // With this flag set, Integrated Security=SSPI takes the place of the user and password,
    // although both are filled in above.
    login.bWindowsAuthentication = true;
    EXPECT_EQ(MakeTargetConnectionString(login),
              _T("Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;")
              _T("Initial Catalog=\"db\"\"x;Data Source=evil\";Data Source=srv"));
}

TEST(ConnectionString, ListingAndBrowseStrings)
{
    EXPECT_EQ(MakeListingConnectionString(_T("srv"), _T("sa"), _T("p;w")),
              _T("ODBC;Description=Description;Driver={SQL Server};Server=srv;Uid=sa;Pwd={p;w}"));
    EXPECT_EQ(MakeBrowseConnectionString(_T("srv"), _T("sa"), _T("pw")),
              _T("Driver={SQL Server};SERVER=srv;UID=sa;PWD=pw"));
}

TEST(ConnectionString, MaskSecretsReadsEitherSyntax)
{
    struct
    {
        LPCTSTR connection;
        // In Pwd={a;b}}c} the doubled brace belongs to the value and the single one ends it. Where
        // blanks surround a value, the one after the equals sign goes with the mask and the one
        // before the semicolon stays.
        LPCTSTR masked;
    } cases[] = {
        {_T("ODBC;Driver={SQL Server};Server=s;Pwd={a;b}}c};Uid=u"), _T("ODBC;Driver={SQL Server};Server=s;Pwd=********;Uid=u")},
        {_T("Provider=SQLOLEDB.1;Password=\"x;\"\"y\";User ID=u"), _T("Provider=SQLOLEDB.1;Password=********;User ID=u")},
        {_T("Provider=P; password = 'q;r' ;User ID=u"), _T("Provider=P; password =******** ;User ID=u")},
        {_T("Password=last"), _T("Password=********")},
        {_T("Password=;User ID=u"), _T("Password=********;User ID=u")},
        {_T("Server=s;Uid=u"), _T("Server=s;Uid=u")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CConnectionString::MaskSecrets(c.connection), c.masked) << Wide(c.connection);
}

TEST(ConnectionString, ScrubSecretsTakesEveryFormOfThePasswordOutOfAText)
{
    // Unquoted, this password is p;w"d. The braced form contains that bare text, so replacing the
    // bare form first would leave {********} where the mask alone is expected.
    const CString connection = _T("Provider=P;Password=\"p;w\"\"d\";User ID=u");
    EXPECT_EQ(CConnectionString::ScrubSecrets(_T("login p;w\"d refused ({p;w\"d} / \"p;w\"\"d\")"), connection),
              _T("login ******** refused (******** / ********)"));
    EXPECT_EQ(CConnectionString::ScrubSecret(_T("text"), _T("")), _T("text"));
}

// The quoting as the driver manager and the driver read it: a login whose password is made of ; = { } quotes and
// a trailing blank gets in.
TEST(ConnectionString, HostilePasswordLogsInThroughOdbc)
{
    TestLogin login = HostileLogin();
    CPellamDatabaseAddServer lister;
    CStringArray names;
    EXPECT_TRUE(lister.ListDatabases(login.strServer, login.strUser, login.strPassword, names))
        << Wide(lister.GetErrorText());
    // The array starts empty, so the count is the server's alone;
    // CatalogQueryListsEveryDatabaseWhole expects as many beside its kept entry.
    EXPECT_EQ(names.GetSize(), 6);
}

} // namespace
