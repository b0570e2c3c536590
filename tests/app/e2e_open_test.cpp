// The program end to end, opening files: Stop during a scan, a file whose version automatic detection refuses,
// a catalog without any object the tool lists, files that are not databases or are cut short, a damaged file whose
// skipped parts are counted for the user, tables whose rows cannot be found, and a second open that replaces the first
// database's temporary folder.
// After each the program stays usable.
#include "CorvaneMessages.h"
#include "FileManager.h"
#include "ProcessState.h"
#include "e2e_testing.h"
#include "export_test_support.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const wchar_t kAborted[] = L"User has aborted the process.";
const wchar_t kNoDatabase[] = L"No database is opened.";

// Presses Stop in the progress window (and confirms it) as soon as the scan reports its first progress range.
class StopOnFirstProgress
{
public:
    StopOnFirstProgress() { s_hHook = ::SetWindowsHookExW(WH_CALLWNDPROC, OnCall, NULL, ::GetCurrentThreadId()); }
    ~StopOnFirstProgress() { ::UnhookWindowsHookEx(s_hHook); }

private:
    static LRESULT CALLBACK OnCall(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* pCall = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (nCode == HC_ACTION && pCall->message == UWM_PROGRESS_RANGE && !s_bPressed) {
            s_bPressed = true;
            CWnd* pProgress = ProgramHarness::Frame()->GetProgressDialog();
            SaveScreenshot(pProgress->GetSafeHwnd(), L"e2e_progress");
            ::PostMessage(pProgress->GetSafeHwnd(), WM_COMMAND, IDOK, 0);
        }
        return ::CallNextHookEx(s_hHook, nCode, wParam, lParam);
    }

    static HHOOK s_hHook;

public:
    static bool s_bPressed;
};

HHOOK StopOnFirstProgress::s_hHook = NULL;
bool StopOnFirstProgress::s_bPressed = false;

class ProgramOpen : public ProgramSuite<>
{
protected:
    static void SetUpTestSuite()
    {
        BeginSuite();
        s_bStarted = ProgramHarness::StartCancelled();
    }

    SourceChoice Choice(const std::wstring& mdfPath)
    {
        SourceChoice choice;
        choice.mdfPath = mdfPath;
        choice.tempFolder = m_dir.Path();
        return choice;
    }
    std::wstring Sample(const wchar_t* fileName) { return SampleChoice(fileName).mdfPath; }
    // A sample's first bytes, under a name of its own.
    std::wstring CutSample(const wchar_t* fileName, size_t nBytes)
    {
        std::vector<unsigned char> bytes = ReadWholeFile(TestMdfPath(fileName));
        bytes.resize(nBytes);
        const std::wstring path = m_dir.Path() + L"\\cut.mdf";
        WriteWholeFile(path, bytes);
        return path;
    }
    static bool TreeIsEmpty() { return ProgramHarness::Tree().GetCount() == 0; }
    static std::wstring RootText()
    {
        CTreeCtrl& tree = ProgramHarness::Tree();
        return tree.GetRootItem() != NULL ? Wide(tree.GetItemText(tree.GetRootItem())) : L"";
    }
    // The program still opens a good file and lists its tables.
    void ExpectUsable()
    {
        ProgramHarness::Open(Choice(Sample(L"2000_pubs.mdf")));
        EXPECT_NE(nullptr, ProgramHarness::Item({L"Tables", L"dbo.authors"}));
        EXPECT_FALSE(g_processState.bBusy);
    }

    ScratchDir m_dir{L"e2p"};
};

TEST_F(ProgramOpen, CancelledAtStartTheWindowIsEmptyAndSaveFindsNoDatabase)
{
    EXPECT_TRUE(ProgramHarness::Frame()->IsZoomed());
    EXPECT_TRUE(TreeIsEmpty());
    ProgramHarness::Save(SaveChoice());
    EXPECT_EQ((std::vector<std::wstring>{kNoDatabase}), s_pServices->Texts());
}

TEST_F(ProgramOpen, StopDuringTheScanEmptiesTheWindowAndSaveFindsNoDatabase)
{
    s_pServices->answers = {IDYES};
    StopOnFirstProgress::s_bPressed = false;
    {
        StopOnFirstProgress stop;
        ProgramHarness::Open(Choice(Sample(L"2000_northwnd.mdf")));
    }
    EXPECT_TRUE(StopOnFirstProgress::s_bPressed);
    EXPECT_EQ((std::vector<std::wstring>{L"Do you really want to stop the current process?", kAborted}),
              s_pServices->Texts());
    EXPECT_TRUE(TreeIsEmpty());
    EXPECT_FALSE(g_processState.bBusy);
    s_pServices->messages.clear();
    ProgramHarness::Save(SaveChoice());
    EXPECT_EQ((std::vector<std::wstring>{kNoDatabase}), s_pServices->Texts());
    ExpectUsable();
}

TEST_F(ProgramOpen, AVersionAutomaticDetectionRefusesIsChosenByHandOnTheReopenedPage)
{
    ProgramHarness::Open(Choice(Sample(L"2019_Alloy_upgraded_from2012.mdf")));
    ASSERT_EQ(1u, s_pServices->Texts().size());
    EXPECT_EQ(0u, s_pServices->Texts()[0].find(L"SQL database version was not identified"));
    EXPECT_TRUE(TreeIsEmpty());
    // The page comes back by itself once the command has returned; this time the version is chosen by hand.
    SourceChoice byHand = Choice(Sample(L"2019_Alloy_upgraded_from2012.mdf"));
    byHand.nVersionRadio = 2;
    ProgramHarness::AnswerSourceSelection(byHand);
    EXPECT_TRUE(PumpUntil([] { return !TreeIsEmpty(); }, 20000));
    StopWatching();
    EXPECT_EQ(0u, RootText().find(L"Sql MDF File("));
    EXPECT_NE(nullptr, ProgramHarness::Item({L"Tables"}));
}

TEST_F(ProgramOpen, ACatalogWithoutObjectsOfAnyListedTypeFindsNoObject)
{
    // SQL Server 2000: every sysobjects record, wherever a copy of it lies (a record starts with status bytes
    // 0x30 0x00 and the fixed part's length, 42, whose high byte may be a sector's torn bits; it holds its two-letter
    // type at bytes 8 and 9) gets a type the tool does not list. The catalog is still found, and holds nothing to
    // show.
    const size_t kTypeOffset = 8;
    const unsigned char kRecordStart[] = {0x30, 0x00, 42};
    std::vector<unsigned char> bytes = ReadWholeFile(TestMdfPath(L"2000_pubs.mdf"));
    for (size_t at = 0; at + kTypeOffset + 2 < bytes.size(); at++) {
        unsigned char* p = &bytes[at];
        const bool bTypeText = isupper(p[kTypeOffset]) && (isupper(p[kTypeOffset + 1]) || p[kTypeOffset + 1] == ' ');
        if (bTypeText && std::equal(std::begin(kRecordStart), std::end(kRecordStart), p))
            p[kTypeOffset] = p[kTypeOffset + 1] = 'Z';
    }
    const std::wstring path = m_dir.Path() + L"\\typeless.mdf";
    WriteWholeFile(path, bytes);
    ProgramHarness::Open(Choice(path));
    EXPECT_EQ((std::vector<std::wstring>{L"No object(s) is found.\r\nEither the database is highly corrupted or you "
                                         L"have selected the \r\nwrong SQL version."}),
              s_pServices->Texts());
    EXPECT_TRUE(TreeIsEmpty());
    ExpectUsable();
}

TEST_F(ProgramOpen, FilesThatAreNoDatabaseOrCutBeforeTheCatalogGiveTheirMessage)
{
    const std::wstring notes = m_dir.Path() + L"\\notes.mdf";
    WriteWholeFile(notes, std::vector<unsigned char>(40 * 8192, 'x'));
    for (const std::wstring& path : {notes, CutSample(L"2000_pubs.mdf", 8 * 8192 + 100)}) {
        SCOPED_TRACE(Narrow(path));
        s_pServices->messages.clear();
        SourceChoice choice = Choice(path);
        choice.nVersionRadio = 0;
        ProgramHarness::Open(choice);
        ASSERT_EQ(1u, s_pServices->Texts().size());
        EXPECT_NE(L"", s_pServices->Texts()[0]);
        EXPECT_TRUE(TreeIsEmpty());
        ExpectUsable();
    }
}

TEST_F(ProgramOpen, WhatCouldNotBeReadIsCountedForTheUser)
{
    // The first page of SQL Server 2000's syscomments (object id 6) claims more slots than a page holds: the scan
    // skips it, reads everything else, and says so.
    const size_t kPage = 8192, kSlotCountOffset = 22, kObjectIdOffset = 24;
    std::vector<unsigned char> bytes = ReadWholeFile(TestMdfPath(L"2000_pubs.mdf"));
    for (size_t page = 0; page + kPage <= bytes.size(); page += kPage) {
        unsigned char* p = &bytes[page];
        if (p[1] == 1 && p[kObjectIdOffset] == 6 && p[kObjectIdOffset + 1] == 0 && p[kObjectIdOffset + 2] == 0 &&
            p[kObjectIdOffset + 3] == 0) {
            p[kSlotCountOffset] = p[kSlotCountOffset + 1] = 0xFF;
            break;
        }
    }
    const std::wstring path = m_dir.Path() + L"\\damaged.mdf";
    WriteWholeFile(path, bytes);
    ProgramHarness::Open(Choice(path));
    ASSERT_EQ(1u, s_pServices->Texts().size());
    EXPECT_EQ(0u, s_pServices->Texts()[0].find(L"Some parts of the file could not be read and were skipped: 1 page(s)"))
        << Narrow(s_pServices->Texts()[0]);
    EXPECT_NE(nullptr, ProgramHarness::Item({L"Tables", L"dbo.authors"}));
}

// The pages of 2008_northwnd's allocation catalog (sysallocunits, object 7) zeroed: the catalog still lists the
// tables with their row counts, but no page can be placed in a table. The tables are not shown as empty without a
// word: the message counts them with the other damage.
TEST_F(ProgramOpen, TablesWhoseRowsCannotBeFoundAreCountedForTheUser)
{
    const size_t kPage = 8192, kObjectIdOffset = 24;
    std::vector<unsigned char> bytes = ReadWholeFile(TestMdfPath(L"2008_northwnd.mdf"));
    for (size_t page = 0; page + kPage <= bytes.size(); page += kPage) {
        const unsigned char* p = &bytes[page];
        if (p[1] == 1 && p[kObjectIdOffset] == 7 && p[kObjectIdOffset + 1] == 0 && p[kObjectIdOffset + 2] == 0 &&
            p[kObjectIdOffset + 3] == 0)
            memset(&bytes[page], 0, kPage);
    }
    const std::wstring path = m_dir.Path() + L"\\no_allocation_catalog.mdf";
    WriteWholeFile(path, bytes);
    ProgramHarness::Open(Choice(path));
    ASSERT_EQ(1u, s_pServices->Texts().size());
    EXPECT_NE(std::wstring::npos, s_pServices->Texts()[0].find(L"; the rows of 13 table(s) could not be found."))
        << Narrow(s_pServices->Texts()[0]);
    EXPECT_NE(nullptr, ProgramHarness::Item({L"Tables", L"dbo.Orders"}));
}

TEST_F(ProgramOpen, ASecondOpenDeletesTheFirstDatabasesTemporaryFolder)
{
    ScratchDir first(L"e2a");
    SourceChoice choice = Choice(Sample(L"2000_pubs.mdf"));
    choice.tempFolder = first.Path();
    ProgramHarness::Open(choice);
    const std::wstring firstRoot = first.Path() + L"\\CorvaneTempData";
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW((firstRoot + L"\\COLUMNINFO").c_str()));
    ProgramHarness::Open(Choice(Sample(L"2005_pubs.mdf")));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW((firstRoot + L"\\COLUMNINFO").c_str()));
    // SQL Server 2005: the user types are the rows of sys.sysscalartypes.
    EXPECT_NE(nullptr, ProgramHarness::Item({L"Tables", L"dbo.authors"}));
}

} // namespace
