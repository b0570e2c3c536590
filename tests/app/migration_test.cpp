// The migration options, run modally and driven as a user would: the destination radios, Connect Now listing the
// databases of the test command's database server through the "SQL Server" ODBC driver, the checks of Connect Now
// and OK in their order, the connection asked of the main window, and the password gone once the dialog closed.
#include "DlgSavingMode.h"
#include "LocalFolder.h"
#include "ProductInfo.h"
#include "afx_testing.h"
#include "app_testing.h"
#include "live_server_testing.h"
#include "testing_support.h"

#include "canvas_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <algorithm>

static CWinApp s_migrationApp(_T("AppMigrationTests"));
DECLARE_TEST_APPLICATION(s_migrationApp);

namespace {

const wchar_t kServerMessage[] = L"Please, provide a valid Server Name.";
const wchar_t kUserMessage[] = L"Please, provide a valid User Name.";
const wchar_t kPasswordMessage[] = L"Please, provide a valid Password.";
const wchar_t kDatabaseMessage[] = L"Please, provide a valid Database Name.";
const wchar_t kConnected[] = L"SQL Server Connection succeeded";
// The test server's databases as the sorted list shows them.
const std::vector<std::wstring> kListedDatabases = {L"\x00C4rzte", L"master", L"model", L"msdb", L"Sales, East",
                                                    L"tempdb"};

// Reads the names in the combo box's own order, so a comparison with an expected list checks the
// sorting as well as the content.
std::vector<std::wstring> ListedDatabases(CWnd& dialog)
{
    CComboBox* pList = (CComboBox*)dialog.GetDlgItem(IDC_DATABASE_LIST);
    std::vector<std::wstring> names;
    for (int i = 0; i < pList->GetCount(); ++i) {
        CString strName;
        pList->GetLBText(i, strName);
        names.push_back(Wide(strName));
    }
    return names;
}

CString SelectedDatabase(CWnd& dialog)
{
    CComboBox* pList = (CComboBox*)dialog.GetDlgItem(IDC_DATABASE_LIST);
    CString strName;
    // Without a selection GetCurSel gives CB_ERR (-1), and the result stays an empty string.
    if (pList->GetCurSel() >= 0)
        pList->GetLBText(pList->GetCurSel(), strName);
    return strName;
}

// Each test gets a recording main window and recording message services. The dialog asks the main
// window to connect and shows messages through the services, so a test can script the answers and
// read back what happened.
class MigrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame());
        server = TestServer();
    }

    // What the user types into the three edits.
    void TypeLogin(CDialog& dialog, const CString& strServer, const CString& strUser, const CString& strPassword)
    {
        dialog.SetDlgItemText(IDC_SERVER_NAME, strServer);
        dialog.SetDlgItemText(IDC_USER_NAME, strUser);
        // The password is cleared first because typed characters are added to what the edit
        // already holds; an empty password then stays an empty edit.
        dialog.SetDlgItemText(IDC_PASSWORD, _T(""));
        if (!strPassword.IsEmpty())
            TypeText(dialog.GetDlgItem(IDC_PASSWORD)->m_hWnd, Wide(strPassword));
    }

    void ConnectNow(CDialog& dialog, const TestLogin& login)
    {
        TypeLogin(dialog, login.strServer, login.strUser, login.strPassword);
        ClickButton(dialog, IDC_CONNECT_NOW);
    }

    TestLogin server;
    RecordingServices services;
    ServicesScope servicesScope{services};
    TestMainWindow frame;
    MainWindowScope mainScope{frame};
};

TEST_F(MigrationTest, OpensWithAzureSqlAndTheServerControls)
{
    CDlgSavingMode dialog;
    RunModal(dialog, [&](CDialog& d) {
        EXPECT_TRUE(IsItemChecked(d, IDC_DEST_AZURE));
        EXPECT_FALSE(IsItemChecked(d, IDC_DEST_AMAZON));
        EXPECT_FALSE(IsItemChecked(d, IDC_DEST_BATCH));
        for (int nID : {IDC_SERVER_NAME, IDC_USER_NAME, IDC_PASSWORD, IDC_CONNECT_NOW, IDC_DATABASE_LIST})
            EXPECT_TRUE(IsItemEnabled(d, nID)) << nID;
        // The batch file is offered beside the servers, its folder waiting for it.
        for (int nID : {IDC_DEST_AZURE, IDC_DEST_AMAZON, IDC_DEST_BATCH, IDC_SAVING_FOLDER, IDC_BROWSE_SAVING_FOLDER})
            EXPECT_TRUE(d.GetDlgItem(nID)->IsWindowVisible()) << nID;
        // The notes below, as the user reads them.
        std::vector<std::wstring> texts;
        // The note is searched by its text among the dialog's direct children, so it may sit in
        // whichever static control holds it.
        for (CWnd* pChild = d.GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
            CString strText;
            pChild->GetWindowText(strText);
            texts.push_back(Wide(strText));
        }
        EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(),
                                         L"2- Destination database should be created in target SQL Server."));
        for (int nID : {IDC_SAVING_FOLDER, IDC_BROWSE_SAVING_FOLDER})
            EXPECT_FALSE(IsItemEnabled(d, nID)) << nID;
        // These controls exist in the dialog but must stay hidden in this state.
        for (int nID : {IDC_DATABASE_NAME, IDC_DATABASE_INFO, IDC_AUTH_SERVER, IDC_AUTH_WINDOWS,
                        IDC_MIGRATION_HELP_LINK})
            EXPECT_FALSE(d.GetDlgItem(nID)->IsWindowVisible()) << nID;
        // The password is typed unseen.
        EXPECT_TRUE(d.GetDlgItem(IDC_PASSWORD)->GetStyle() & ES_PASSWORD);
        EXPECT_NE(d.GetDlgItem(IDC_PASSWORD)->SendMessage(EM_GETPASSWORDCHAR), 0);
        ScreenImage screen(d.m_hWnd);
        // A neutral grey has equal red and blue, so it fails the check; a red of 30 needs a blue
        // of at least 71.
        COLORREF banner = screen.At(200, 10);
        EXPECT_GT(GetBValue(banner), GetRValue(banner) + 40) << "no banner at the top";
    });
}

// Each switch starts from typed values, since finding empty edits after a click would otherwise
// prove nothing. The destination is changed in both directions, because either radio has to clear
// the login.
TEST_F(MigrationTest, DestinationRadiosSwitchAndEmptyTheLogin)
{
    CDlgSavingMode dialog;
    RunModal(dialog, [&](CDialog& d) {
        TypeLogin(d, _T("azure.example"), _T("sa"), _T("pw"));
        ClickButton(d, IDC_DEST_AMAZON);
        EXPECT_TRUE(IsItemChecked(d, IDC_DEST_AMAZON));
        EXPECT_FALSE(IsItemChecked(d, IDC_DEST_AZURE));
        for (int nID : {IDC_SERVER_NAME, IDC_USER_NAME, IDC_PASSWORD}) {
            EXPECT_TRUE(IsItemEnabled(d, nID)) << nID;
            EXPECT_TRUE(ItemText(d, nID).IsEmpty()) << nID;
        }
        EXPECT_FALSE(IsItemEnabled(d, IDC_SAVING_FOLDER));

        TypeLogin(d, _T("rds.example"), _T("admin"), _T("pw"));
        ClickButton(d, IDC_DEST_AZURE);
        EXPECT_TRUE(IsItemChecked(d, IDC_DEST_AZURE));
        EXPECT_FALSE(IsItemChecked(d, IDC_DEST_AMAZON));
        for (int nID : {IDC_SERVER_NAME, IDC_USER_NAME, IDC_PASSWORD}) {
            EXPECT_TRUE(IsItemEnabled(d, nID)) << nID;
            EXPECT_TRUE(ItemText(d, nID).IsEmpty()) << nID;
        }
    });
}

TEST_F(MigrationTest, ConnectNowListsTheServersDatabasesOnceAndSelectsTheSecond)
{
    CDlgSavingMode dialog;
    RunModal(dialog, [&](CDialog& d) {
        ConnectNow(d, server);
        // The expected order is that of a linguistic sort: the name starting with an umlaut A
        // stands before master, and Sales between msdb and tempdb, where plain code values would
        // put Sales first.
        EXPECT_EQ(ListedDatabases(d), kListedDatabases);
        // Position 0 holds the name with the umlaut, so the preselected master is position 1.
        EXPECT_EQ(Wide(SelectedDatabase(d)), L"master");
        // Twice on the same server: each database once.
        ConnectNow(d, server);
        EXPECT_EQ(ListedDatabases(d), kListedDatabases);
        SaveScreenshot(d.m_hWnd, L"migration_options");
    });
    ASSERT_EQ(services.Texts(), (std::vector<std::wstring>{kConnected, kConnected}));
    // nType mixes button and icon bits; the mask leaves just the icon to compare.
    EXPECT_EQ(services.messages[0].nType & MB_ICONMASK, (UINT)MB_ICONINFORMATION);
}

// The order shows in the rows where several fields are empty. With nothing typed the server is
// complained about, with only a server the password, and the user only once both others are there.
TEST_F(MigrationTest, ConnectNowChecksServerPasswordAndUserInThisOrder)
{
    struct Case
    {
        const wchar_t* server;
        const wchar_t* user;
        const wchar_t* password;
        const wchar_t* expected;
    } cases[] = {
        {L"", L"", L"", kServerMessage},
        {L"", L"sa", L"pw", kServerMessage},
        {L"db.example", L"", L"", kPasswordMessage},
        {L"db.example", L"sa", L"", kPasswordMessage},
        {L"db.example", L"", L"pw", kUserMessage},
    };
    CDlgSavingMode dialog;
    RunModal(dialog, [&](CDialog& d) {
        for (const Case& c : cases) {
            services.messages.clear();
            TypeLogin(d, c.server, c.user, c.password);
            ClickButton(d, IDC_CONNECT_NOW);
            EXPECT_EQ(services.Texts(), std::vector<std::wstring>{c.expected}) << c.server << " / " << c.user;
            // The check fails before anything is listed, so the combo box stays empty.
            EXPECT_TRUE(ListedDatabases(d).empty());
        }
    });
}

TEST_F(MigrationTest, AServerBothListersFailOnShowsTheDriversErrorWithoutThePassword)
{
    TestLogin login = HostileLogin();
    // Only the server is replaced; the password of this login stays, so that its absence from the
    // message can be checked below.
    login.strServer = kClosedServer;
    CDlgSavingMode dialog;
    RunModal(dialog, [&](CDialog& d) {
        ConnectNow(d, login);
        EXPECT_TRUE(ListedDatabases(d).empty());
    });
    ASSERT_EQ(services.messages.size(), 1u);
    // The advice has to be the very start of the text (found at position 0), the driver's words
    // follow after a blank line, and the password appears nowhere.
    const ShownMessage& shown = services.messages[0];
    EXPECT_EQ(shown.nType & MB_ICONMASK, (UINT)MB_ICONERROR);
    // What to do first, in words; then the driver's own text.
    EXPECT_EQ(shown.text.find(L"The server " + Wide(login.strServer) + L" could not be reached: check its name"), 0u)
        << shown.text;
    EXPECT_NE(shown.text.find(L"\r\n\r\nWhat the ODBC driver said:\r\nSQLSTATE: "), std::wstring::npos)
        << shown.text;
    EXPECT_EQ(shown.text.find(Wide(login.strPassword)), std::wstring::npos) << "the password is shown";
}

// A listing that failed says first what the user can do about it, chosen by the driver's SQLSTATE, then what the
// driver said, whole.
TEST(ListingFailure, SaysWhatToDoThenWhatTheDriverSaid)
{
    // The five-character SQLSTATE picks the advice: IM002 for a missing driver, 28000 for a
    // refused login, 08001 for an unreachable server, HYC00 for a driver that cannot list. A state
    // without advice of its own, such as 42000, and an empty text get the general sentence.
    static const struct
    {
        const wchar_t* driver;
        const wchar_t* advice;
    } cases[] = {
        {L"SQLSTATE: IM002 ErrMsg: [unixODBC][Driver Manager]Data source name not found and no default driver "
         L"specified",
         L"The databases of db.example could not be listed: this computer has no ODBC driver named \"SQL Server\". "
         L"Install Microsoft's ODBC driver for SQL Server (or the SQL Server client tools), then press Connect Now "
         L"again."},
        {L"SQLSTATE: 28000 ErrMsg: Login failed for user 'sa'.",
         L"The server db.example refused the login: check the user name and the password, and that this login may "
         L"use the server."},
        {L"SQLSTATE: 08001 ErrMsg: could not connect to server: Connection refused",
         L"The server db.example could not be reached: check its name (and instance name), that it is running and "
         L"accepts connections, and that this computer may reach it (network, firewall)."},
        {L"SQLSTATE: HYC00 ErrMsg: Optional feature not implemented",
         L"The ODBC driver named \"SQL Server\" on this computer cannot list the databases of db.example: install "
         L"Microsoft's ODBC driver for SQL Server, or save into a Batch File and run its commit.bat against the "
         L"server."},
        {L"SQLSTATE: 42000 ErrMsg: Incorrect syntax", L"The databases of db.example could not be listed."},
        {L"", L"The databases of db.example could not be listed."},
    };
    for (const auto& c : cases) {
        const std::wstring text = Wide(CDlgSavingMode::ListingFailureText(_T("db.example"), c.driver));
        // The driver's text is repeated whole after the advice; an empty one is shown as
        // (nothing), so the heading does not stand alone.
        EXPECT_EQ(std::wstring(c.advice) + L"\r\n\r\nWhat the ODBC driver said:\r\n" +
                      (*c.driver != 0 ? c.driver : L"(nothing)"),
                  text);
    }
}

TEST_F(MigrationTest, OkChecksTheListServerAndUserInThisOrder)
{
    CDlgSavingMode dialog;
    RunModal(dialog, [&](CDialog& d) {
        // Nothing has been typed or listed at this point, and the database message alone is
        // expected: the list is checked first.
        ClickButton(d, IDOK);
        EXPECT_EQ(services.Texts(), std::vector<std::wstring>{kDatabaseMessage}) << "nothing listed yet";

        ConnectNow(d, server);
        // Connect Now has filled the list, so the next press gets past the first check and reaches
        // the server.
        d.SetDlgItemText(IDC_SERVER_NAME, _T(""));
        services.messages.clear();
        ClickButton(d, IDOK);
        EXPECT_EQ(services.Texts(), std::vector<std::wstring>{kServerMessage});

        // The server is put back, so only the user can be at fault now.
        d.SetDlgItemText(IDC_SERVER_NAME, server.strServer);
        d.SetDlgItemText(IDC_USER_NAME, _T(""));
        services.messages.clear();
        ClickButton(d, IDOK);
        EXPECT_EQ(services.Texts(), std::vector<std::wstring>{kUserMessage});
        // None of the three refused presses may reach the main window, and the dialog is still
        // running.
        EXPECT_EQ(frame.connectRequests, 0);
        EXPECT_TRUE(d.ContinueModal());
    });
}

TEST_F(MigrationTest, OkAsksTheMainWindowToConnectAndClosesOnlyWhenItDid)
{
    CDlgSavingMode dialog;
    ST_TargetLogin seen;
    // The main window refuses the first request with 0 and accepts the second with 1. Each call
    // takes one answer from the front, so the list must hold as many as the presses of OK.
    std::vector<LRESULT> answers = {0, 1};
    frame.onConnect = [&] {
        // The login is copied while the main window is being asked, because the dialog has emptied
        // its password by the time the run ends.
        seen = dialog.GetTargetLogin();
        LRESULT nAnswer = answers.front();
        answers.erase(answers.begin());
        return nAnswer;
    };
    INT_PTR nResult = RunModal(dialog, [&](CDialog& d) {
        ConnectNow(d, server);
        ClickButton(d, IDOK);
        // The modal loop still runs after the 0, which is what allows the second press of OK
        // below.
        EXPECT_TRUE(d.ContinueModal()) << "the connection failed: the dialog stays";
        ClickButton(d, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(frame.connectRequests, 2);
    EXPECT_EQ(seen.strServer, server.strServer);
    // Nothing was picked by hand: master is what Connect Now preselected.
    EXPECT_EQ(seen.strDatabase, _T("master"));
    EXPECT_EQ(seen.strUser, server.strUser);
    EXPECT_EQ(seen.strPassword, server.strPassword);
    EXPECT_FALSE(seen.bWindowsAuthentication);
    // After the run: the server, user and database stay for the next save; the password does not.
    EXPECT_EQ(dialog.GetServerName(), server.strServer);
    EXPECT_EQ(dialog.GetUser(), server.strUser);
    EXPECT_EQ(dialog.GetDatabaseName(), _T("master"));
    EXPECT_TRUE(dialog.GetPassword().IsEmpty());
    EXPECT_TRUE(dialog.GetTargetLogin().strPassword.IsEmpty());
}

TEST_F(MigrationTest, CancelForgetsThePasswordToo)
{
    CDlgSavingMode dialog;
    INT_PTR nResult = RunModal(dialog, [&](CDialog& d) {
        ConnectNow(d, server);
        // Shows that the dialog did hold the password before Cancel; without it the empty password
        // at the end would prove nothing.
        EXPECT_EQ(dialog.GetPassword(), server.strPassword);
        ClickButton(d, IDCANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_TRUE(dialog.GetPassword().IsEmpty());
}

TEST_F(MigrationTest, ANextRunOffersAmazonRdsAgainWithTheLoginToType)
{
    CDlgSavingMode dialog;
    frame.onConnect = [] { return (LRESULT)1; };
    EXPECT_EQ(RunModal(dialog,
                       [&](CDialog& d) {
                           ClickButton(d, IDC_DEST_AMAZON);
                           ConnectNow(d, server);
                           ClickButton(d, IDOK);
                       }),
              IDOK);
    // Amazon RDS has no destination value of its own: it reads back as destinationNone, although
    // the run ended with OK.
    EXPECT_EQ(dialog.GetDestination(), CDlgSavingMode::destinationNone);

    // The same dialog object is run again, so its radio choice comes from the first run, while the
    // login edits start empty.
    RunModal(dialog, [&](CDialog& d) {
        EXPECT_TRUE(IsItemChecked(d, IDC_DEST_AMAZON));
        EXPECT_FALSE(IsItemChecked(d, IDC_DEST_AZURE));
        for (int nID : {IDC_SERVER_NAME, IDC_USER_NAME, IDC_PASSWORD}) {
            EXPECT_TRUE(IsItemEnabled(d, nID)) << nID;
            EXPECT_TRUE(ItemText(d, nID).IsEmpty()) << nID;
        }
    });
}

TEST_F(MigrationTest, DatabaseInfoFallsBackToAMessageWhereBalloonsAreMissingAndOpensTheHowTo)
{
    CDlgSavingMode dialog;
    RunModal(dialog, [&](CDialog& d) {
        // The edit's reply to this message decides which outcome is expected: with balloons
        // nothing is asserted about messages, without them the advice must arrive as a message
        // box. The how-to link has to open in both cases.
        BOOL bBalloon = (BOOL)d.GetDlgItem(IDC_DATABASE_NAME)->SendMessage(EM_SHOWBALLOONTIP, 0, 0);
        // The static control is hidden, so its click is sent to the dialog as the notification a
        // visible one would give.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DATABASE_INFO, STN_CLICKED),
                      (LPARAM)d.GetDlgItem(IDC_DATABASE_INFO)->m_hWnd);
        if (!bBalloon) {
            EXPECT_EQ(services.Texts(),
                      std::vector<std::wstring>{
                          L"Create new database in SQL Server Management Studio.\r\n"
                          L"Enter the database name here, all data will be restored in the new database.\r\n"
                          L"Existing database name can be provided but restored objects will be merged with the "
                          L"existing objects."});
        }
    });
    EXPECT_EQ(services.links, std::vector<std::wstring>{kMigrationHowToUrl});
}

TEST_F(MigrationTest, HelpLinkAsksTheMainWindowForHelp)
{
    CDlgSavingMode dialog;
    RunModal(dialog, [&](CDialog& d) {
        // The link is hidden when the dialog opens and is shown here so that it can be clicked.
        d.GetDlgItem(IDC_MIGRATION_HELP_LINK)->ShowWindow(SW_SHOW);
        ClickButton(d, IDC_MIGRATION_HELP_LINK);
    });
    EXPECT_EQ(frame.helpTopics.size(), 1u);
}

// The batch-file destination: its radio, the saving folder and its checks.
class BatchFileTest : public MigrationTest
{
protected:
    // The radio clicked with the mouse, as the user sees it.
    static void ChooseBatchFile(CDialog& d)
    {
        CWnd* pRadio = d.GetDlgItem(IDC_DEST_BATCH);
        // An ASSERT in a helper leaves only the helper, not the test. Visibility is checked first
        // because a mouse click needs a control on the screen.
        ASSERT_TRUE(pRadio->IsWindowVisible());
        ClickWithMouse(pRadio->m_hWnd);
        ASSERT_TRUE(IsItemChecked(d, IDC_DEST_BATCH));
    }

    // Chooses the batch file and types the saving folder; then OK. No database is listed: a batch file needs none.
    void ChooseAndConfirm(CDialog& d, const std::wstring& folder)
    {
        // The radio comes first, since the saving folder is disabled until the batch file is the
        // destination.
        ChooseBatchFile(d);
        d.SetDlgItemText(IDC_SAVING_FOLDER, folder.c_str());
        ClickButton(d, IDOK);
    }

    ScratchDir scratch;
};

TEST_F(BatchFileTest, SwitchesToTheSavingFolder)
{
    CDlgSavingMode dialog;
    RunModal(dialog, [&](CDialog& d) {
        ChooseBatchFile(d);
        EXPECT_TRUE(IsItemEnabled(d, IDC_SAVING_FOLDER));
        EXPECT_TRUE(IsItemEnabled(d, IDC_BROWSE_SAVING_FOLDER));
        for (int nID : {IDC_SERVER_NAME, IDC_USER_NAME, IDC_PASSWORD, IDC_CONNECT_NOW, IDC_DATABASE_LIST})
            EXPECT_FALSE(IsItemEnabled(d, nID)) << nID;
        // And they look it: the disabled login edits are filled with the face colour, not the white of an edit
        // that takes typing, which the saving folder keeps.
        for (int nID : {IDC_SERVER_NAME, IDC_USER_NAME, IDC_PASSWORD, IDC_SAVING_FOLDER}) {
            CWnd& edit = *d.GetDlgItem(nID);
            // Painted at once, so that the pixels read next show the edit's current state and not
            // an earlier one.
            edit.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            const std::unique_ptr<Canvas> pixels = ClientPixels(edit);
            // Taken 3 pixels from the right edge at half height, clear of short text at the left:
            // in a client area of 200 by 20 this is (197, 10).
            const COLORREF inside = pixels->At(pixels->Width() - 3, pixels->Height() / 2);
            EXPECT_EQ(nID == IDC_SAVING_FOLDER ? ::GetSysColor(COLOR_WINDOW) : ::GetSysColor(COLOR_3DFACE), inside)
                << nID;
        }
        SaveScreenshot(d.m_hWnd, L"migration_options_batch_file");
    });
}

// Ctrl+A in the saving folder selects all of it, and what is typed next replaces it.
TEST_F(BatchFileTest, CtrlASelectsTheWholeSavingFolder)
{
    CDlgSavingMode dialog;
    RunModal(dialog, [&](CDialog& d) {
        ChooseBatchFile(d);
        CWnd& edit = *d.GetDlgItem(IDC_SAVING_FOLDER);
        const std::wstring typed = L"C:\\Saves\\Today";
        TypeText(edit.m_hWnd, typed);
        PressChord(edit.m_hWnd, VK_CONTROL, 'A');
        // Starting values that a full selection cannot give, so an unanswered message fails the
        // checks. The 14 typed characters have to come back as 0 and 14.
        DWORD nStart = 1, nEnd = 0;
        edit.SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), reinterpret_cast<LPARAM>(&nEnd));
        EXPECT_EQ(0u, nStart);
        EXPECT_EQ(typed.size(), nEnd);
        TypeText(edit.m_hWnd, L"D:\\Other");
        EXPECT_EQ(L"D:\\Other", Wide(ItemText(d, IDC_SAVING_FOLDER)));
    });
}

TEST_F(BatchFileTest, OneDestinationIsCheckedWhicheverIsClicked)
{
    // "Amazon RDS" is a radio group of its own: each click leaves exactly the clicked destination checked, and the
    // destination read back is the one checked.
    struct Step
    {
        int nClicked;
        int nDestination;
    } steps[] = {
        {IDC_DEST_BATCH, CDlgSavingMode::destinationBatchFile}, {IDC_DEST_AMAZON, CDlgSavingMode::destinationNone},
        {IDC_DEST_BATCH, CDlgSavingMode::destinationBatchFile}, {IDC_DEST_AZURE, CDlgSavingMode::destinationSql},
        {IDC_DEST_AMAZON, CDlgSavingMode::destinationNone},
    };
    CDlgSavingMode dialog;
    RunModal(dialog, [&](CDialog& d) {
        // The sequence takes the batch radio to each of the others and back, and ends with a step
        // from Azure to Amazon, so a radio left checked in the other group would show.
        for (const Step& step : steps) {
            ClickWithMouse(d.GetDlgItem(step.nClicked)->m_hWnd);
            for (int nID : {IDC_DEST_AZURE, IDC_DEST_AMAZON, IDC_DEST_BATCH})
                EXPECT_EQ(nID == step.nClicked, IsItemChecked(d, nID)) << step.nClicked << " clicked, " << nID;
            EXPECT_EQ(step.nClicked == IDC_DEST_BATCH, IsItemEnabled(d, IDC_SAVING_FOLDER)) << step.nClicked;
            EXPECT_EQ(step.nClicked != IDC_DEST_BATCH, IsItemEnabled(d, IDC_CONNECT_NOW)) << step.nClicked;
            // UpdateData copies the radios into the dialog's members, so GetDestination is read
            // from the state just clicked.
            d.UpdateData(TRUE);
            EXPECT_EQ(step.nDestination, dialog.GetDestination()) << step.nClicked;
        }
    });
}

TEST_F(BatchFileTest, FolderChecksInTheirOrder)
{
    std::wstring longFolder = scratch.Path();
    // Builds a folder of exactly 181 characters, level by level because CreateDirectoryW makes one
    // at a time. From a scratch path of 50: 50 + 61 = 111, 111 + 61 = 172, then a backslash and
    // 180 - 172 = 8 letters give 181.
    while (longFolder.size() < 181) {
        longFolder += L"\\" + std::wstring(std::min<size_t>(60, 180 - longFolder.size()), L'f');
        ::CreateDirectoryW(longFolder.c_str(), NULL);
    }
    struct Case
    {
        std::wstring folder;
        const wchar_t* expected;
    } cases[] = {
        {L"", L"Please, provide a valid folder path."},
        {L"\\\\server\\share", L"Network path not allowed.\r\nPlease, provide a valid folder path."},
        {longFolder, L"Path is too long to save data.\r\nPlease, provide a valid folder path."},
        {longFolder + L"\\missing", L"Path is too long to save data.\r\nPlease, provide a valid folder path."},
    };
    // Each case has its own dialog and exactly one message. The missing folder under the long one
    // gets the length message instead of an offer to create it, so the length is checked before
    // the existence.
    for (const Case& c : cases) {
        services.messages.clear();
        CDlgSavingMode dialog;
        RunModal(dialog, [&](CDialog& d) { ChooseAndConfirm(d, c.folder); });
        EXPECT_EQ(services.Texts(), std::vector<std::wstring>{c.expected}) << Wide(c.folder.c_str());
    }
    // The refusal has made nothing on the disk.
    EXPECT_FALSE(IsExistingFolder(CString((longFolder + L"\\missing").c_str())));
    CDlgSavingMode dialog;
    EXPECT_EQ(RunModal(dialog, [&](CDialog& d) { ChooseAndConfirm(d, scratch.Path()); }), IDOK);
    // The folder is kept with a closing backslash that the user did not type.
    EXPECT_EQ(Wide(dialog.GetSaveFolder()), scratch.Path() + L"\\");
    EXPECT_TRUE(dialog.IsBatchFileDestination());
    EXPECT_EQ(frame.connectRequests, 0) << "a batch file needs no connection";
}

// A saving folder that does not exist is offered to be made: No leaves the dialog open with nothing made, Yes makes
// it (with every missing folder above it) and confirms; one that cannot be made says so.
TEST_F(BatchFileTest, AMissingFolderIsMadeWhenTheUserSaysYes)
{
    // Two levels are missing here, so Yes has to create the parent before the folder itself.
    const std::wstring missing = scratch.File(L"new") + L"\\saves";
    const std::wstring asked = L"The folder " + missing + L"\\ does not exist.\r\nDo you want to create it?";
    services.answers = {IDNO};
    CDlgSavingMode refused;
    RunModal(refused, [&](CDialog& d) {
        ChooseAndConfirm(d, missing);
        // No leaves the dialog open, so the user can type another folder.
        EXPECT_TRUE(d.IsWindowVisible());
    });
    EXPECT_EQ(services.Texts(), std::vector<std::wstring>{asked});
    EXPECT_EQ(services.messages[0].nType & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_FALSE(IsExistingFolder(CString(missing.c_str())));

    services.messages.clear();
    services.answers = {IDYES};
    CDlgSavingMode accepted;
    EXPECT_EQ(RunModal(accepted, [&](CDialog& d) { ChooseAndConfirm(d, missing); }), IDOK);
    EXPECT_EQ(services.Texts(), std::vector<std::wstring>{asked});
    EXPECT_TRUE(IsExistingFolder(CString(missing.c_str())));
    EXPECT_EQ(Wide(accepted.GetSaveFolder()), missing + L"\\");

    // Typed the Linux way with two levels missing: made all the same, and from then on written the Windows way, as
    // the next run of the dialog and the save's messages show it.
    const std::wstring unixMissing = UnixPathOf(scratch.Path()) + L"/notyet/deeper";
    // ASSERT, since the expected texts below only make sense if the path really was typed with a
    // leading slash.
    ASSERT_EQ(L'/', unixMissing[0]) << "the tests run under Wine";
    const std::wstring made = scratch.Path() + L"\\notyet\\deeper";
    services.messages.clear();
    services.answers = {IDYES};
    CDlgSavingMode typed;
    EXPECT_EQ(RunModal(typed, [&](CDialog& d) { ChooseAndConfirm(d, unixMissing); }), IDOK);
    EXPECT_EQ(services.Texts(),
              std::vector<std::wstring>{L"The folder " + made + L"\\ does not exist.\r\nDo you want to create it?"});
    EXPECT_TRUE(IsExistingFolder(CString(made.c_str())));
    EXPECT_EQ(Wide(typed.GetSaveFolder()), made + L"\\");

    // Under a file no folder can be made.
    const std::wstring file = scratch.File(L"plain");
    WriteWholeFile(file, std::vector<unsigned char>{'x'});
    services.messages.clear();
    services.answers = {IDYES};
    CDlgSavingMode failed;
    RunModal(failed, [&](CDialog& d) { ChooseAndConfirm(d, file + L"\\sub"); });
    // The second message is indexed next, so the count has to stop the test if it is missing.
    ASSERT_EQ(services.Texts().size(), 2u);
    EXPECT_EQ(services.Texts()[1],
              L"The folder " + file + L"\\sub\\ could not be created.\r\nPlease, provide a valid folder path.");
}

TEST_F(BatchFileTest, BrowseRefusesACdRom)
{
    // The drive type comes from the recording services, so the test needs no real CD-ROM drive.
    services.driveTypes[L"F:\\"] = DRIVE_CDROM;
    CDlgSavingMode dialog;
    RunModal(dialog, [&](CDialog& d) {
        ChooseBatchFile(d);
        services.folderAnswer = L"F:\\out";
        ClickButton(d, IDC_BROWSE_SAVING_FOLDER);
        // The refused folder must not reach the edit; the second answer shows that Browse still
        // works afterwards, and its path is entered without a closing backslash.
        EXPECT_TRUE(ItemText(d, IDC_SAVING_FOLDER).IsEmpty());
        services.folderAnswer = scratch.Path();
        ClickButton(d, IDC_BROWSE_SAVING_FOLDER);
        EXPECT_EQ(Wide(ItemText(d, IDC_SAVING_FOLDER)), scratch.Path());
    });
    // One text in all: the accepted folder adds no message.
    EXPECT_EQ(services.Texts(),
              std::vector<std::wstring>{L"Please, select an appropriate path for saving the repaired file(s)."});
    EXPECT_EQ(services.folderTitle, L"Select location to save recovered file(s)");
    EXPECT_EQ(services.folderFlags, 0x4F9u);
}

} // namespace
