// The private window messages of the main window and its views, each answered as the frame's table says; the
// connection to the save's target through the migration dialog's OK, creating the database only when the server
// said it does not exist.
#include "ADODatabase.h"
#include "CorvaneLeftTreeView.h"
#include "CorvaneMessages.h"
#include "CorvaneRightListView.h"
#include "FileManager.h"
#include "LogManager.h"
#include "TargetDatabase.h"
#include "ProductInfo.h"
#include "com_testing.h"
#include "frame_testing.h"
#include "resource.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <deque>

static FrameTestApp s_messagesApp;
DECLARE_TEST_APPLICATION(s_messagesApp);

namespace {

using Texts = std::vector<std::wstring>;

// The members are built in this order and destroyed in reverse, so the recording services are in
// place before the frame is created and stay until it is gone.
class MessagesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_messagesApp.InitForTests(); }
    // Stops the test before Frame() dereferences a frame that failed to load.
    void SetUp() override { ASSERT_TRUE(scope.Created()); }

    RecordingFrame& Frame() { return scope.Frame(); }
    CCorvaneLeftTreeView& TreeView() { return *Frame().GetTreeView(); }
    CCorvaneRightListView& ListView() { return *Frame().GetListView(); }

    RecordingServices services;
    ServicesScope servicesScope{services};
    FrameScope scope;
};

TEST_F(MessagesTest, TheViewsAnswerWithTheirControls)
{
    EXPECT_EQ(TreeView().SendMessage(UWM_GET_TREE_CTRL), (LRESULT)&TreeView().GetTreeCtrl());
    EXPECT_EQ(ListView().SendMessage(UWM_GET_LIST_CTRL), (LRESULT)&ListView().GetListCtrl());
    EXPECT_EQ(ListView().SendMessage(UWM_GET_SCRIPT_EDIT), (LRESULT)&ListView().GetScriptEdit());
    EXPECT_EQ(Frame().GetTreeCtrl(), &TreeView().GetTreeCtrl());
}

// The rows run in order against one frame and build on each other: the range messages set the bar
// the steps then move, and the abort comes last, since it leaves the frame marked as aborted.
TEST_F(MessagesTest, TheFrameAnswersAsItsTableSays)
{
    ScratchDir dir(L"msg");
    const CString strRoot = CString(dir.Path().c_str()) + _T("\\CorvaneTempData\\");
    ::CreateDirectory(strRoot, NULL);
    Frame().SetTempRoot(strRoot);
    CProgressCtrl& bar = Frame().GetProgressDialog()->GetProgressBar();
    CWnd& stage = *Frame().GetProgressDialog()->GetDlgItem(IDC_PROGRESS_TEXT);
    const struct
    {
        UINT nMessage;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT nResult;
        std::function<void()> check;
    } cases[] = {
        {UWM_GET_TEMP_FOLDER, 0, 0, -1, [] {}},
        {UWM_SHOW_TREE_OBJECT, 0, 0, 0, [] {}},
        {UWM_SHOW_TREE_OBJECT_ALT, 0, 1, 0, [] {}},
        {UWM_OPEN_HELP, 561, 0, 1, [&] { EXPECT_EQ(services.links, Texts{kHelpPageUrl}); }},
        {UWM_PROGRESS_RANGE, 0, 40, 1,
         [&] {
             // The stage text follows the range's wParam here: a start of 0 announces objects, the
             // later start of 5 announces columns, and 0 brings the objects text back. The bar
             // begins at that start, with lParam as its upper end.
             EXPECT_EQ(Wide(WindowText(stage.GetSafeHwnd())), L"Retrieving database objects");
             int nLow = -1, nHigh = -1;
             bar.GetRange(nLow, nHigh);
             EXPECT_EQ(nLow, 0);
             EXPECT_EQ(nHigh, 40);
             EXPECT_EQ(bar.GetPos(), 0);
         }},
        // The bar moves at most every few milliseconds (the progress window's own test follows it): never past the
        // steps sent.
        {UWM_PROGRESS_STEP, 0, 0, 1, [&] { EXPECT_LE(bar.GetPos(), 1); }},
        {UWM_PROGRESS_STEP, 0, 0, 1, [&] { EXPECT_LE(bar.GetPos(), 2); }},
        {UWM_PROGRESS_RANGE, 5, 9, 1,
         [&] {
             EXPECT_EQ(Wide(WindowText(stage.GetSafeHwnd())), L"Retrieving columns information");
             EXPECT_EQ(bar.GetPos(), 5);
         }},
        {UWM_PROGRESS_RANGE, 0, 3, 1,
         [&] { EXPECT_EQ(Wide(WindowText(stage.GetSafeHwnd())), L"Retrieving database objects"); }},
        // Without an engine, paging and connecting do nothing.
        {UWM_NEXT_RECORDS, 0, 0, 0, [&] { EXPECT_EQ(Frame().GetEngine(), nullptr); }},
        {UWM_PREVIOUS_RECORDS, 0, 0, 0, [] {}},
        {UWM_REFRESH_RECORDS, 0, 0, 0, [] {}},
        {UWM_CONNECT_TARGET, 0, 0, 0, [] {}},
        {UWM_ABORT_PROCESS, 0, 0, 1,
         [&] {
             EXPECT_TRUE(Frame().IsAborted());
             EXPECT_EQ(Wide(ReadLogText((dir.Path() + L"\\CorvaneTempData\\COLUMNINFO\\ErrorLog.txt").c_str())),
                       L"Process aborted.\r\n");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nMessage);
        const LRESULT nResult = Frame().SendMessage(c.nMessage, c.wParam, c.lParam);
        // The folder comes back as a pointer to its text, so it is compared by content; the -1 in
        // its row is not used.
        if (c.nMessage == UWM_GET_TEMP_FOLDER)
            EXPECT_STREQ(reinterpret_cast<LPCTSTR>(nResult), strRoot);
        else
            EXPECT_EQ(nResult, c.nResult);
        c.check();
    }
    // The frame belongs to the fixture and outlives the local scratch folder, so its root is taken
    // away first.
    Frame().SetTempRoot(CString());
}

// The steps run on one view and accumulate. Page buttons and Stop are independent: enabling Stop
// keeps "Page 3" and its Previous button, and page 0 blanks the label and turns off both page
// buttons while Stop stays on.
TEST_F(MessagesTest, TheRecordViewKeepsItsLabelsAndButtonsAsTheMessagesSay)
{
    CCorvaneRightListView& view = ListView();
    const struct
    {
        UINT nMessage;
        WPARAM wParam;
        LPARAM lParam;
        const wchar_t* page;
        bool bPrevious, bNext, bStop, bRefresh;
    } steps[] = {
        {UWM_SET_PAGE_BUTTONS, 1, 1, L"Page 1", false, true, false, false},
        {UWM_SET_PAGE_BUTTONS, 3, 0, L"Page 3", true, false, false, false},
        {UWM_ENABLE_STOP, 1, 0, L"Page 3", true, false, true, false},
        {UWM_SET_PAGE_BUTTONS, 0, 0, L"", false, false, true, false},
        {UWM_ENABLE_STOP, 0, 0, L"", false, false, false, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.nMessage << " " << step.wParam);
        EXPECT_EQ(view.SendMessage(step.nMessage, step.wParam, step.lParam), 0);
        EXPECT_EQ(Wide(view.GetPageLabel()), step.page);
        EXPECT_EQ(view.GetPreviousButton().IsWindowEnabled() != FALSE, step.bPrevious);
        EXPECT_EQ(view.GetNextButton().IsWindowEnabled() != FALSE, step.bNext);
        EXPECT_EQ(view.GetStopButton().IsWindowEnabled() != FALSE, step.bStop);
        EXPECT_EQ(view.GetRefreshButton().IsWindowEnabled() != FALSE, step.bRefresh);
    }
    // Stop turns Refresh on; the next page message with Stop off takes it away again.
    view.GetRefreshButton().EnableWindow(TRUE);
    view.SendMessage(UWM_ENABLE_STOP, 0);
    EXPECT_FALSE(view.GetRefreshButton().IsWindowEnabled());

    // The record label: the list's rows on the current page; cleared with a non-zero wParam.
    CListCtrl& list = view.GetListCtrl();
    // The record label is filled only while the list is visible; the last check of this test hides
    // the list and expects an empty label.
    list.ShowWindow(SW_SHOW);
    list.InsertColumn(0, _T("n"));
    for (int i = 0; i < 3; i++)
        list.InsertItem(i, _T("x"));
    view.SendMessage(UWM_SET_PAGE_BUTTONS, 2, 0);
    EXPECT_EQ(view.SendMessage(UWM_UPDATE_RECORD_COUNT, 0), 0);
    // Pages hold 1000 rows, so page 2 starts at (2 - 1) * 1000 + 1 = 1001, and three rows end at
    // 1003.
    EXPECT_EQ(Wide(view.GetRecordLabel()), L"3 (1001 - 1003) Records");
    view.SendMessage(UWM_UPDATE_RECORD_COUNT, 1);
    EXPECT_EQ(Wide(view.GetRecordLabel()), L"");
    list.ShowWindow(SW_HIDE);
    view.SendMessage(UWM_UPDATE_RECORD_COUNT, 0);
    EXPECT_EQ(Wide(view.GetRecordLabel()), L"");
}

// ---- The save's target --------------------------------------------------------------------------------------

// A live target that answers each connection as the test scripts it, and records what it was sent.
struct TargetScript
{
    std::vector<std::wstring> opens;       // connection strings, in order
    std::vector<std::wstring> statements;
    std::deque<std::wstring> openFailures; // the next opens fail with these descriptions ("" succeeds)
    std::wstring executeFailure;           // every statement fails with it when not empty
};

// Keeps only a reference to the script, so the fixture's TargetScript has to outlive it.
class ScriptedConnection : public ITargetConnection
{
public:
    explicit ScriptedConnection(TargetScript& script) : m_script(script) {}
    bool IsOpen() override { return m_bOpen; }
    void Open(const _bstr_t& connection) override
    {
        // Recorded before the outcome is known, so failed attempts count in opens too.
        m_script.opens.push_back(static_cast<const wchar_t*>(connection));
        std::wstring failure;
        // Each open uses up one scripted failure; once the queue is empty, opens succeed. One
        // queued failure thus fails the first connection and lets the later ones through.
        if (!m_script.openFailures.empty()) {
            failure = m_script.openFailures.front();
            m_script.openFailures.pop_front();
        }
        m_bOpen = failure.empty();
        // Throws a _com_error carrying the description, the way ADO's own wrappers report a
        // refused connection.
        if (!m_bOpen)
            _com_raise_error(E_FAIL, MakeErrorInfo(L"Microsoft OLE DB Provider for SQL Server", failure.c_str()));
    }
    void Execute(const _bstr_t& statement) override
    {
        m_script.statements.push_back(static_cast<const wchar_t*>(statement));
        if (!m_script.executeFailure.empty())
            _com_raise_error(E_FAIL, MakeErrorInfo(L"Microsoft OLE DB Provider for SQL Server",
                                                   m_script.executeFailure.c_str()));
    }
    void Close() override { m_bOpen = false; }

private:
    TargetScript& m_script;
    bool m_bOpen = false;
};

const wchar_t kCreateQuestion[] = L"Selected Database does not exist.Do you want to create new database?";
const wchar_t kMissingDatabase[] = L"Cannot open database \"Sales\"\"East\" requested by the login. The login failed.";
const wchar_t kWrongPassword[] = L"Login failed for user 'sa'.";
const wchar_t kNoServer[] = L"[DBNETLIB][ConnectionOpen (Connect()).]SQL Server does not exist or access denied.";

class TargetTest : public MessagesTest
{
protected:
    void SetUp() override
    {
        MessagesTest::SetUp();
        m_pEngine = new CCorvaneSQLParser;
        Frame().ReplaceEngine(m_pEngine);
        m_pEngine->m_pTargetDb = new CADODatabase(new ScriptedConnection(m_script));
    }
    // The connection refers to m_script, which is destroyed before the base fixture's frame and
    // engine. It is deleted here, while the script still exists, and the pointer is cleared so the
    // engine does not keep a dangling one.
    void TearDown() override
    {
        delete m_pEngine->m_pTargetDb;
        m_pEngine->m_pTargetDb = nullptr;
    }

    // The migration dialog run as the save runs it: the login typed, the database chosen from the list, OK.
    // Answers whether the dialog closed with OK.
    bool ConnectThroughDialog(const wchar_t* password = L"p;w\"d")
    {
        INT_PTR nResult = RunModal(Frame().GetSavingModeDialog(), [&](CDialog& dialog) {
            dialog.SetDlgItemText(IDC_SERVER_NAME, _T("db.example"));
            dialog.SetDlgItemText(IDC_USER_NAME, _T("sa"));
            dialog.SetDlgItemText(IDC_PASSWORD, password);
            CComboBox& list = *static_cast<CComboBox*>(dialog.GetDlgItem(IDC_DATABASE_LIST));
            // The name goes straight into the list, so no server has to be listed first. AddString
            // returns the position actually taken, which in a sorted list need not be the last.
            list.SetCurSel(list.AddString(_T("Sales\"East")));
            ClickButton(dialog, IDOK);
        });
        // OK closes the dialog only when the connection was made; otherwise the run ends with a
        // different result and this gives false.
        return nResult == IDOK;
    }

    CCorvaneSQLParser* m_pEngine = nullptr;
    TargetScript m_script;
};

TEST_F(TargetTest, ConnectsWithTheOneConnectionStringBuilder)
{
    EXPECT_TRUE(ConnectThroughDialog());
    ASSERT_EQ(m_script.opens.size(), 1u);
    // A value with special characters is put in quotes and its own quotes are doubled: p;w"d
    // becomes "p;w""d" and Sales"East becomes "Sales""East". Unquoted, the semicolon would end the
    // password early.
    EXPECT_EQ(m_script.opens[0], L"Provider=SQLOLEDB.1;Password=\"p;w\"\"d\";Persist Security Info=False;User ID=sa;"
                                 L"Initial Catalog=\"Sales\"\"East\";Data Source=db.example");
    EXPECT_TRUE(services.Texts().empty());
}

TEST_F(TargetTest, AMissingDatabaseIsCreatedOnYes)
{
    // Only the first open is scripted to fail. The second goes to master to create the database,
    // and the third repeats the first string against the new database.
    m_script.openFailures = {kMissingDatabase};
    services.answers = {IDYES};
    EXPECT_TRUE(ConnectThroughDialog());
    EXPECT_EQ(services.Texts(), Texts{kCreateQuestion});
    ASSERT_EQ(m_script.opens.size(), 3u);
    EXPECT_NE(m_script.opens[1].find(L"Initial Catalog=master;"), std::wstring::npos) << m_script.opens[1];
    EXPECT_EQ(m_script.opens[2], m_script.opens[0]);
    EXPECT_EQ(m_script.statements, Texts{L"Create Database \"Sales\"\"East\""});
}

// Refusing the question must leave no trace on the server: no second connection, no statement, and
// the dialog not confirmed.
TEST_F(TargetTest, AMissingDatabaseIsLeftAloneOnNo)
{
    m_script.openFailures = {kMissingDatabase};
    services.answers = {IDNO};
    EXPECT_FALSE(ConnectThroughDialog());
    EXPECT_EQ(services.Texts(), Texts{kCreateQuestion});
    EXPECT_EQ(m_script.opens.size(), 1u);
    EXPECT_TRUE(m_script.statements.empty());
}

TEST_F(TargetTest, OtherFailuresShowTheServersReasonAndOfferNoDatabase)
{
    for (const wchar_t* failure : {kWrongPassword, kNoServer}) {
        SCOPED_TRACE(failure);
        // Both lists are emptied for each failure, so the counts below belong to one attempt.
        services.messages.clear();
        m_script.opens.clear();
        m_script.openFailures = {failure};
        EXPECT_FALSE(ConnectThroughDialog());
        EXPECT_EQ(services.Texts(), Texts{failure});
        EXPECT_EQ(m_script.opens.size(), 1u);
        EXPECT_TRUE(m_script.statements.empty());
    }
}

TEST_F(TargetTest, AFailedCreationShowsWhyAndTheDialogStays)
{
    // Here the target and the statement fail while the connection to master succeeds, so the
    // question is followed by the server's reason for the refused creation.
    m_script.openFailures = {kMissingDatabase};
    m_script.executeFailure = L"CREATE DATABASE permission denied in database 'master'.";
    services.answers = {IDYES};
    EXPECT_FALSE(ConnectThroughDialog());
    EXPECT_EQ(services.Texts(), (Texts{kCreateQuestion, m_script.executeFailure}));
}

TEST_F(TargetTest, ThePasswordNeverReachesAMessage)
{
    // A provider that quotes the connection back in its description.
    m_script.openFailures = {L"Login failed: Password=secret99 was refused."};
    EXPECT_FALSE(ConnectThroughDialog(L"secret99"));
    ASSERT_EQ(services.Texts().size(), 1u);
    // Two checks, because a message that dropped the whole description would also lack the
    // password; the mask shows that the text was kept and only the secret replaced.
    EXPECT_EQ(services.Texts()[0].find(L"secret99"), std::wstring::npos) << services.Texts()[0];
    EXPECT_NE(services.Texts()[0].find(L"********"), std::wstring::npos) << services.Texts()[0];
}

// The no-server text also says "does not exist", and a match on those words alone would offer to
// create a database on a server that was never reached. An empty description is no match either.
TEST(MissingDatabaseErrors, OnlyTheServersWordsForAMissingDatabaseCount)
{
    const struct
    {
        const wchar_t* description;
        bool bMissing;
    } cases[] = {
        {kMissingDatabase, true},
        {L"Database 'Sales' does not exist. Make sure that the name is entered correctly.", true},
        {kWrongPassword, false},
        {kNoServer, false},
        {L"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsMissingDatabaseError(c.description), c.bMissing) << c.description;
    // A quote inside the name is doubled, so a"b cannot end the quoted identifier early.
    EXPECT_EQ(Wide(CreateDatabaseStatement(_T("a\"b"))), L"Create Database \"a\"\"b\"");
}

} // namespace
