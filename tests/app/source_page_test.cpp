// The source selection, run modally and driven as a user would: typed and browsed paths, the version and scan
// radios, Recover with every check in its order and its message, and the temporary root made afresh only when all
// checks passed.
#include "LocalFolder.h"
#include "PageDlg2.h"
#include "UIXGlobalData.h"
#include "afx_testing.h"
#include "app_testing.h"
#include "testing_support.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <algorithm>

// Drives the CPageDlg2 dialog through RunModal, which hands the open page to a callback that
// types, clicks and inspects, then returns the modal result. The SourcePageTest fixture supplies a
// scratch folder with an .mdf file, a main window, and recording services that answer the choosers
// and collect messages in place of the user. What is visible only while the page is open is
// checked inside the callback; the accepted paths, version and scan mode are read from the page
// object afterwards. Two parameterised fixtures derive from it, one for refused input and one for
// the version radios.
static CWinApp s_sourcePageApp(_T("AppSourcePageTests"));
DECLARE_TEST_APPLICATION(s_sourcePageApp);

namespace {

// These texts are compared whole with what the page shows, line breaks included, so a change of
// wording in the page needs the same change here.
const wchar_t kMdfMessage[] = L"Please, provide a valid SQL (*.mdf) file path.";
const wchar_t kNoFileMessage[] = L"The selected file does not exist.\r\nPlease, provide a valid file path.";
const wchar_t kTempMessage[] = L"Please, provide a valid temp file path.";
const wchar_t kNetworkMessage[] = L"Network path not allowed.\r\nPlease, provide a valid temp file path.";
const wchar_t kTooLongMessage[] = L"Temp file path is too long.\r\nPlease, provide a valid temp file path.";
const wchar_t kVersionMessage[] = L"Please, select a SQL database version.";
// Belongs to the temp folder browse button, which refuses a drive as soon as it is picked; the
// table of Recover checks does not use it.
const wchar_t kCdRomMessage[] = L"Please select an appropriate path for temporary file(s).";

// The members are built in the order they are declared and destroyed in reverse. Each scope object
// holds on to the member above it, so services must stay ahead of servicesScope and frame ahead of
// mainScope.
class SourcePageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no page is opened without
        // its main window.
        ASSERT_TRUE(frame.CreateFrame());
        mdfPath = scratch.File(L"Sales.mdf");
        // The page looks at the path and at whether the file exists, so any content will do.
        WriteWholeFile(mdfPath, AsciiBytes("not read by the page"));
        // The root the page is expected to derive when the scratch folder is entered: the folder
        // plus a fixed subfolder, with a closing backslash. Nothing creates it here, so tests can
        // take its presence as a sign that something did.
        tempRoot = scratch.Path() + L"\\CorvaneTempData\\";
    }

    // Types the two paths into their edits, then clicks Recover.
    void FillAndRecover(CDialog& page, const std::wstring& mdf, const std::wstring& temp)
    {
        // Setting the text replaces what the edit held, including the system temp folder that the
        // page fills in on opening.
        page.SetDlgItemText(IDC_MDF_PATH, mdf.c_str());
        page.SetDlgItemText(IDC_TEMP_FOLDER, temp.c_str());
        ClickButton(page, IDOK);
    }

    ScratchDir scratch;
    std::wstring mdfPath;
    std::wstring tempRoot;
    RecordingServices services;
    ServicesScope servicesScope{services};
    TestMainWindow frame;
    MainWindowScope mainScope{frame};
};

TEST_F(SourcePageTest, OpensWithTheSystemTempFolderStandardScanAndAutomaticVersion)
{
    CPageDlg2 page;
    RunModal(page, [&](CDialog& dialog) {
        // GetTempPathW ends its result with a backslash, and the edit is expected to show it
        // unchanged.
        wchar_t szTemp[MAX_PATH + 1] = {};
        ::GetTempPathW(MAX_PATH, szTemp);
        EXPECT_EQ(Wide(ItemText(dialog, IDC_TEMP_FOLDER)), szTemp);
        EXPECT_TRUE(ItemText(dialog, IDC_MDF_PATH).IsEmpty());
        EXPECT_TRUE(IsItemChecked(dialog, IDC_STANDARD_SCAN));
        EXPECT_FALSE(IsItemChecked(dialog, IDC_ADVANCED_SCAN));
        EXPECT_TRUE(IsItemChecked(dialog, IDC_AUTO_DETECT_VERSION));
        EXPECT_EQ(L"Advanced Scan (Slow Process but preferred when \"Out of Memory\" message appears)",
                  Wide(ItemText(dialog, IDC_ADVANCED_SCAN)));
        // The version radios stay disabled as long as automatic detection is checked, which is how
        // the page opens.
        for (int nID : {IDC_VERSION_2000, IDC_VERSION_2005, IDC_VERSION_2008, IDC_VERSION_2012})
            EXPECT_FALSE(IsItemEnabled(dialog, nID));
        EXPECT_FALSE(dialog.GetDlgItem(IDC_SOURCE_HELP_LINK)->IsWindowVisible());
        EXPECT_EQ(dialog.GetDlgItem(IDC_SOURCE_PROMPT)->GetFont()->GetSafeHandle(),
                  g_uixGlobalData.fontGuiBold.GetSafeHandle());
        EXPECT_EQ(dialog.GetDlgItem(IDC_MDF_LABEL)->GetFont()->GetSafeHandle(),
                  g_uixGlobalData.fontBold.GetSafeHandle());
        CString strCaption;
        dialog.GetWindowText(strCaption);
        EXPECT_EQ(Wide(strCaption), L"Select SQL Database");

        ScreenImage screen(dialog.m_hWnd);
        // The banner at the top left, white below it.
        COLORREF banner = screen.At(200, 10);
        // Only a blue cast is asked for, not an exact colour: with a red part of 60, the blue part
        // must be above 100.
        EXPECT_GT(GetBValue(banner), GetRValue(banner) + 40) << "no banner at the top";
        CRect rectMdfLabel;
        dialog.GetDlgItem(IDC_MDF_LABEL)->GetWindowRect(rectMdfLabel);
        dialog.ScreenToClient(rectMdfLabel);
        // Five pixels right of the label is past its text, so the point shows the bare page
        // background.
        EXPECT_EQ(screen.At(rectMdfLabel.right + 5, rectMdfLabel.top), RGB(255, 255, 255));
        SaveScreenshot(dialog.m_hWnd, L"source_selection");
    });
}

// The checks of Recover in their order: each case shows exactly its message and keeps the page open.
struct CheckCase
{
    // Becomes part of the gtest name, so it must be unique within the table and made of letters,
    // digits or underscores.
    const char* name;
    // Functions rather than strings, because the table is built before any fixture exists and the
    // scratch folder's path is known only when the test runs.
    std::function<std::wstring(const std::wstring& scratch)> mdf;
    std::function<std::wstring(const std::wstring& scratch)> temp;
    const wchar_t* expected;
};

std::wstring Sales(const std::wstring& scratch)
{
    return scratch + L"\\Sales.mdf";
}

std::wstring Scratch(const std::wstring& scratch)
{
    return scratch;
}

std::wstring Nothing(const std::wstring&)
{
    return L"";
}

// A folder whose path has the given length, made under the scratch folder in parts of at most 100 characters.
std::wstring FolderOfLength(const std::wstring& scratch, size_t nLength)
{
    // Example: from a scratch path of 60 characters to a length of 184, the first part is 100
    // characters and gives 161 with its backslash; the second is 184 - 161 - 1 = 22 and gives 184.
    std::wstring path = scratch;
    while (path.size() + 1 < nLength) {
        size_t nPart = std::min<size_t>(100, nLength - path.size() - 1);
        path += L'\\' + std::wstring(nPart, L'd');
        ::CreateDirectoryW(path.c_str(), NULL);
    }
    // A backslash and a name need two characters, so the loop stops when fewer are left. This
    // check reports a scratch path from which the exact length was not reached.
    EXPECT_EQ(path.size(), nLength);
    return path;
}

// SourcePageTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface instead of TestWithParam.
class RecoverCheckTest : public SourcePageTest, public ::testing::WithParamInterface<CheckCase>
{
};

TEST_P(RecoverCheckTest, ShowsItsMessageAndKeepsThePageOpen)
{
    const CheckCase& c = GetParam();
    ::CreateDirectoryW(scratch.File(L"folder.mdf").c_str(), NULL);
    // The backup file really exists, so its case can be refused only for its suffix; likewise
    // folder.mdf has the right suffix and fails only for being a folder.
    WriteWholeFile(scratch.File(L"Sales.mdf.bak"), AsciiBytes("x"));
    CPageDlg2 page;
    INT_PTR nResult = RunModal(page, [&](CDialog& dialog) {
        FillAndRecover(dialog, c.mdf(scratch.Path()), c.temp(scratch.Path()));
        EXPECT_TRUE(dialog.IsWindowVisible());
        // ContinueModal turns false once a dialog has asked to end, so this notices a page that is
        // closing even if its window were still visible.
        EXPECT_TRUE(dialog.ContinueModal());
    });
    // RunModal gives IDABORT when the callback leaves the page open; IDOK or IDCANCEL would mean
    // that the page had closed itself.
    EXPECT_EQ(nResult, IDABORT);
    // Comparing the whole list also fails when a second message follows the first or none is
    // shown.
    EXPECT_EQ(services.Texts(), std::vector<std::wstring>{c.expected});
    for (const ShownMessage& message : services.messages)
        EXPECT_EQ(message.nType & MB_TYPEMASK, (UINT)MB_OK);
    // A refused Recover changes nothing on disk.
    EXPECT_FALSE(IsExistingFolder(tempRoot.c_str()));
}

// The length limit applies to the full temporary root, not to the typed folder.
// "\CorvaneTempData\" has 17 characters, so a folder of 201 - 17 = 184 gives a root of 201, one
// too many. That folder is created first, so the check for a missing folder cannot be the one that
// answers.
INSTANTIATE_TEST_SUITE_P(
    InOrder, RecoverCheckTest,
    ::testing::Values(
        CheckCase{"EmptyMdfPathGetsTheMdfMessage", Nothing, Scratch, kMdfMessage},
        CheckCase{"BackupSuffix", [](const std::wstring& s) { return s + L"\\Sales.mdf.bak"; }, Scratch, kMdfMessage},
        CheckCase{"MissingFile", [](const std::wstring& s) { return s + L"\\Missing.mdf"; }, Scratch, kNoFileMessage},
        CheckCase{"FolderInsteadOfFile", [](const std::wstring& s) { return s + L"\\folder.mdf"; }, Scratch,
                  kNoFileMessage},
        CheckCase{"EmptyTempFolder", Sales, Nothing, kTempMessage},
        CheckCase{"NetworkTempFolder", Sales, [](const std::wstring&) { return std::wstring(L"\\\\server\\share"); },
                  kNetworkMessage},
        CheckCase{"MissingTempFolder", Sales, [](const std::wstring& s) { return s + L"\\missing"; }, kTempMessage},
        CheckCase{"TempRootOf201Characters", Sales,
                  [](const std::wstring& s) { return FolderOfLength(s, 201 - 17); }, kTooLongMessage},
        // The first failing check speaks, even when later ones would fail too.
        CheckCase{"MdfBeforeTemp", Nothing, Nothing, kMdfMessage}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST_F(SourcePageTest, TempRootOf200CharactersIsAccepted)
{
    // The accepted side of the limit: a folder of 183 characters plus the 17 of the subfolder
    // makes exactly 200.
    std::wstring folder = FolderOfLength(scratch.Path(), 200 - 17);
    CPageDlg2 page;
    EXPECT_EQ(RunModal(page, [&](CDialog& dialog) { FillAndRecover(dialog, mdfPath, folder); }), IDOK);
    EXPECT_EQ(services.Texts(), std::vector<std::wstring>{});
    EXPECT_EQ(page.GetTempFolder().GetLength(), 200);
    EXPECT_EQ(Wide(page.GetTempFolder()), folder + L"\\CorvaneTempData\\");
}

TEST_F(SourcePageTest, UpperCaseSuffixIsAccepted)
{
    std::wstring upper = scratch.File(L"ARCHIVE.MDF");
    WriteWholeFile(upper, AsciiBytes("x"));
    CPageDlg2 page;
    EXPECT_EQ(RunModal(page, [&](CDialog& dialog) { FillAndRecover(dialog, upper, scratch.Path()); }), IDOK);
    // The path comes back as it was typed; the suffix test ignores case without changing the text.
    EXPECT_EQ(Wide(page.GetMdfPath()), upper);
}

// The page only checks: the temporary root is the open command's to make afresh, where the database open until then
// keeps none of its files.
TEST_F(SourcePageTest, RecoverLeavesTheTemporaryRootToTheOpen)
{
    ::CreateDirectoryW(tempRoot.c_str(), NULL);
    WriteWholeFile(tempRoot + L"stale.Dat", AsciiBytes("left by an earlier run"));
    CPageDlg2 page;
    EXPECT_EQ(RunModal(page, [&](CDialog& dialog) { FillAndRecover(dialog, mdfPath, scratch.Path()); }), IDOK);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(Wide(page.GetMdfPath()), mdfPath);
    EXPECT_EQ(Wide(page.GetTempFolder()), tempRoot);
    // The stale file surviving an accepted Recover shows that the page neither empties nor
    // recreates the root.
    EXPECT_TRUE(IsExistingFile((tempRoot + L"stale.Dat").c_str()));
    EXPECT_EQ(page.GetVersionChoice(), CPageDlg2::versionAutomatic);
    EXPECT_EQ(page.GetScanMode(), CPageDlg2::scanStandard);
    EXPECT_EQ(page.GetRecordPageMapSwitch(), 0);
}

// The version radios, once automatic detection is unchecked; the newest radio means 2008 and later as well.
struct VersionCase
{
    const char* name;
    int nRadio;   // 0: none
    // Compared with GetVersionChoice only after an accepted Recover, so the -1 of the case without
    // a radio is never read.
    int expected;
};

class VersionTest : public SourcePageTest, public ::testing::WithParamInterface<VersionCase>
{
};

TEST_P(VersionTest, ManualChoice)
{
    const VersionCase& c = GetParam();
    CPageDlg2 page;
    INT_PTR nResult = RunModal(page, [&](CDialog& dialog) {
        // The page opens with automatic detection checked, so one click unchecks it and enables
        // the radios that the next steps use.
        ClickButton(dialog, IDC_AUTO_DETECT_VERSION);
        EXPECT_FALSE(IsItemChecked(dialog, IDC_AUTO_DETECT_VERSION));
        for (int nID : {IDC_VERSION_2000, IDC_VERSION_2005, IDC_VERSION_2008, IDC_VERSION_2012})
            EXPECT_TRUE(IsItemEnabled(dialog, nID));
        if (c.nRadio != 0)
            ClickButton(dialog, c.nRadio);
        FillAndRecover(dialog, mdfPath, scratch.Path());
    });
    // Both paths are valid here, so the missing version is the only reason left to refuse.
    if (c.nRadio == 0) {
        EXPECT_EQ(nResult, IDABORT);
        EXPECT_EQ(services.Texts(), std::vector<std::wstring>{kVersionMessage});
        EXPECT_FALSE(IsExistingFolder(tempRoot.c_str()));
    } else {
        EXPECT_EQ(nResult, IDOK);
        EXPECT_TRUE(services.messages.empty());
        EXPECT_EQ(page.GetVersionChoice(), c.expected);
    }
}

// The 2008 and 2012 radios both expect 2, so the version value alone does not tell which of them
// was chosen.
INSTANTIATE_TEST_SUITE_P(Radios, VersionTest,
                         ::testing::Values(VersionCase{"None", 0, -1}, VersionCase{"Sql2000", IDC_VERSION_2000, 0},
                                           VersionCase{"Sql2005", IDC_VERSION_2005, 1},
                                           VersionCase{"Sql2008", IDC_VERSION_2008, 2},
                                           VersionCase{"Sql2012To2019", IDC_VERSION_2012, 2}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) { return info.param.name; });

TEST_F(SourcePageTest, CheckingAutoDetectAgainDisablesTheRadiosAndWinsOverAChosenVersion)
{
    CPageDlg2 page;
    // The clicks uncheck detection, pick 2005 and check detection again. The 2005 choice must then
    // be ignored, or GetVersionChoice would give 1.
    EXPECT_EQ(RunModal(page, [&](CDialog& dialog) {
                  ClickButton(dialog, IDC_AUTO_DETECT_VERSION);
                  ClickButton(dialog, IDC_VERSION_2005);
                  ClickButton(dialog, IDC_AUTO_DETECT_VERSION);
                  EXPECT_FALSE(IsItemEnabled(dialog, IDC_VERSION_2005));
                  FillAndRecover(dialog, mdfPath, scratch.Path());
              }),
              IDOK);
    EXPECT_EQ(page.GetVersionChoice(), CPageDlg2::versionAutomatic);
}

TEST_F(SourcePageTest, OpenedToChooseTheVersionByHandItShowsTheLastChoice)
{
    CPageDlg2 first;
    // An assertion rather than an expectation, since the second page is built from what this one
    // accepted.
    ASSERT_EQ(RunModal(first, [&](CDialog& dialog) {
                  ClickButton(dialog, IDC_ADVANCED_SCAN);
                  ClickButton(dialog, IDC_AUTO_DETECT_VERSION);
                  ClickButton(dialog, IDC_VERSION_2012);
                  FillAndRecover(dialog, mdfPath, scratch.Path());
              }),
              IDOK);
    // The choice keeps the folder as entered, without the added subfolder. If it held the full
    // root, the second page would show that root and append the subfolder to it again.
    EXPECT_EQ(Wide(first.GetChoice().strTempLocation), scratch.Path());

    CPageDlg2 again;
    // Has to come before RunModal, so that the page opens with these values already in its
    // controls.
    again.ChooseVersionByHand(first.GetChoice());
    EXPECT_EQ(RunModal(again, [&](CDialog& dialog) {
                  EXPECT_EQ(Wide(ItemText(dialog, IDC_MDF_PATH)), mdfPath);
                  EXPECT_EQ(Wide(ItemText(dialog, IDC_TEMP_FOLDER)), scratch.Path());
                  EXPECT_TRUE(IsItemChecked(dialog, IDC_ADVANCED_SCAN));
                  EXPECT_FALSE(IsItemChecked(dialog, IDC_STANDARD_SCAN));
                  EXPECT_FALSE(IsItemChecked(dialog, IDC_AUTO_DETECT_VERSION));
                  for (int nID : {IDC_VERSION_2000, IDC_VERSION_2005, IDC_VERSION_2008, IDC_VERSION_2012}) {
                      EXPECT_TRUE(IsItemEnabled(dialog, nID)) << nID;
                      // Only the 2012 radio may be checked, although 2008 yields the same version
                      // value; the choice therefore has to carry more than GetVersionChoice
                      // returns.
                      EXPECT_EQ(nID == IDC_VERSION_2012, IsItemChecked(dialog, nID)) << nID;
                  }
                  ClickButton(dialog, IDC_VERSION_2000);
                  ClickButton(dialog, IDOK);
              }),
              IDOK);
    // The subfolder was added just once over the two runs.
    EXPECT_EQ(Wide(again.GetTempFolder()), tempRoot);
    EXPECT_EQ(again.GetScanMode(), CPageDlg2::scanAdvanced);
    EXPECT_EQ(again.GetVersionChoice(), CPageDlg2::version2000);
}

TEST_F(SourcePageTest, AdvancedScanRadio)
{
    CPageDlg2 page;
    EXPECT_EQ(RunModal(page, [&](CDialog& dialog) {
                  ClickButton(dialog, IDC_ADVANCED_SCAN);
                  EXPECT_FALSE(IsItemChecked(dialog, IDC_STANDARD_SCAN));
                  FillAndRecover(dialog, mdfPath, scratch.Path());
              }),
              IDOK);
    EXPECT_EQ(page.GetScanMode(), CPageDlg2::scanAdvanced);
}

TEST_F(SourcePageTest, BrowseForTheMdfFile)
{
    services.fileAnswer = mdfPath;
    CPageDlg2 page;
    RunModal(page, [&](CDialog& dialog) {
        ClickButton(dialog, IDC_BROWSE_MDF);
        EXPECT_EQ(Wide(ItemText(dialog, IDC_MDF_PATH)), mdfPath);
        EXPECT_EQ(services.fileOwner, dialog.m_hWnd);
        // An empty answer stands for a cancelled chooser. The edit already holds a path by now, so
        // a page that copied the empty answer would be caught.
        services.fileAnswer.clear();
        ClickButton(dialog, IDC_BROWSE_MDF);
        EXPECT_EQ(Wide(ItemText(dialog, IDC_MDF_PATH)), mdfPath) << "a cancelled chooser changes nothing";
    });
    EXPECT_EQ(services.fileTitle, L"Select Database to Recover");
    EXPECT_EQ(services.fileDefExt, L"mdf");
    EXPECT_EQ(services.fileFilter, L"SQL Files (*.mdf)|*.mdf||");
    EXPECT_EQ(services.fileFlags, (DWORD)(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
}

TEST_F(SourcePageTest, BrowseForTheTempFolderRefusesACdRom)
{
    // The drive type is faked for the root "D:\", so the test needs no such drive; the answer
    // "D:\install" below must be reduced to that root to match.
    services.driveTypes[L"D:\\"] = DRIVE_CDROM;
    CPageDlg2 page;
    RunModal(page, [&](CDialog& dialog) {
        services.folderAnswer = scratch.Path();
        ClickButton(dialog, IDC_BROWSE_TEMP);
        EXPECT_EQ(Wide(ItemText(dialog, IDC_TEMP_FOLDER)), scratch.Path());
        EXPECT_EQ(services.folderOwner, dialog.m_hWnd);

        services.folderAnswer = L"D:\\install";
        ClickButton(dialog, IDC_BROWSE_TEMP);
        // A refused folder empties the edit instead of leaving the earlier path in place.
        EXPECT_TRUE(ItemText(dialog, IDC_TEMP_FOLDER).IsEmpty());

        // The refusal left the edit empty, so it is filled again; otherwise a cancel that cleared
        // it would go unnoticed.
        dialog.SetDlgItemText(IDC_TEMP_FOLDER, scratch.Path().c_str());
        services.folderAnswer.clear();
        ClickButton(dialog, IDC_BROWSE_TEMP);
        EXPECT_EQ(Wide(ItemText(dialog, IDC_TEMP_FOLDER)), scratch.Path()) << "a cancelled browser changes nothing";
    });
    // One message for three browses: neither the accepted folder nor the cancelled browser says
    // anything.
    EXPECT_EQ(services.Texts(), std::vector<std::wstring>{kCdRomMessage});
    EXPECT_EQ(services.folderTitle, L"Select location for temporary file(s)");
    EXPECT_EQ(services.folderFlags, 0u);
}

TEST_F(SourcePageTest, HelpLinkAsksTheMainWindowForHelp)
{
    CPageDlg2 page;
    RunModal(page, [&](CDialog& dialog) {
        // The link is hidden when the page opens, so the test shows it itself before the picture
        // and the click.
        dialog.GetDlgItem(IDC_SOURCE_HELP_LINK)->ShowWindow(SW_SHOW);
        SaveScreenshot(dialog.m_hWnd, L"source_selection_help_link");
        ClickButton(dialog, IDC_SOURCE_HELP_LINK);
    });
    // The request arrives at the fixture's frame, which mainScope has put in place as the main
    // window, and it arrives once.
    EXPECT_EQ(frame.helpTopics, std::vector<WPARAM>{561});
}

TEST_F(SourcePageTest, TypedPathsAndEnterRecover)
{
    CPageDlg2 page;
    INT_PTR nResult = RunModal(page, [&](CDialog& dialog) {
        // The edit opens with the system temp folder in it, and typed characters would mix with
        // that text.
        dialog.SetDlgItemText(IDC_TEMP_FOLDER, _T(""));
        TypeText(dialog.GetDlgItem(IDC_TEMP_FOLDER)->m_hWnd, scratch.Path());
        TypeText(dialog.GetDlgItem(IDC_MDF_PATH)->m_hWnd, mdfPath);
        // Enter is pressed in an edit, not on the button, so IDOK below shows that the key reaches
        // Recover from there.
        PressKey(dialog.GetDlgItem(IDC_MDF_PATH)->m_hWnd, VK_RETURN);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(Wide(page.GetMdfPath()), mdfPath);
    EXPECT_EQ(Wide(page.GetTempFolder()), tempRoot);
}

TEST_F(SourcePageTest, MouseOnRecoverWithAnEmptyPathAndEscapeCancels)
{
    CPageDlg2 page;
    INT_PTR nResult = RunModal(page, [&](CDialog& dialog) {
        ClickWithMouse(dialog.GetDlgItem(IDOK)->m_hWnd);
        // Checked before Escape is pressed, which shows that the message came from the mouse click
        // and that the page was still open to take the key.
        EXPECT_EQ(services.Texts(), std::vector<std::wstring>{kMdfMessage});
        PressKey(dialog.GetDlgItem(IDC_MDF_PATH)->m_hWnd, VK_ESCAPE);
    });
    // IDCANCEL means that the page closed on Escape; had it stayed open, RunModal would have given
    // IDABORT.
    EXPECT_EQ(nResult, IDCANCEL);
}

} // namespace
