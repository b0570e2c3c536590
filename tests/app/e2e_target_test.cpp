// The program end to end, saving onto a live target: a SQL Server 2008-or-later sample opened with File > Open,
// two tables (one with all its parts but its primary key) and a view checked, and the save sent to a server that
// records every statement (the connection seam of the services): the statements and their order are those of the
// script files of the same save, table by table, then the table's parts, then the view. Cancel in the migration dialog keeps the previous save's log
// and closes the connection it made.
#include "FileManager.h"
#include "e2e_testing.h"
#include "resource.h"
#include "sample_export.h"
#include "target_testing.h"

#include <gtest/gtest.h>

namespace {

// The services with the live target replaced by a recording one.
class TargetServices : public RecordingServices
{
public:
    ITargetConnection* NewTargetConnection() override
    {
        connections++;
        auto* pConnection = new RecordingConnection(statements);
        pConnection->failWhenContaining = failing;
        return pConnection;
    }

    std::vector<std::wstring> statements;
    std::vector<std::wstring> failing;
    int connections = 0;
};

const std::wstring kSchemaSeparator = L"GO\r\n\r\n";
const std::wstring kDataSeparator = L"\r\nGO\r\n";

class ProgramTarget : public ProgramSuite<TargetServices>
{
protected:
    static void SetUpTestSuite()
    {
        BeginSuite();
        // Started with the source selection cancelled: an empty window, and then File > Open.
        s_bStarted = ProgramHarness::StartCancelled();
        if (s_bStarted)
            ProgramHarness::Open(SampleChoice(L"2014_pubs.mdf"));
    }
    void SetUp() override
    {
        ProgramSuite<TargetServices>::SetUp();
        s_pServices->statements.clear();
    }

    static void CheckSelection()
    {
        CTreeCtrl& tree = ProgramHarness::Tree();
        ProgramHarness::UncheckAll();
        for (const std::vector<std::wstring>& path :
             std::vector<std::vector<std::wstring>>{{L"Tables", L"dbo.jobs"}, {L"Tables", L"dbo.discounts"},
                                                    {L"Views", L"dbo.titleview"}}) {
            HTREEITEM hItem = ProgramHarness::Item(path);
            ASSERT_NE(nullptr, hItem) << Narrow(path.back());
            ProgramHarness::ClickCheckBox(hItem);
        }
        HTREEITEM hKey = tree.GetChildItem(ProgramHarness::Item({L"Tables", L"dbo.jobs", L"Primary Keys"}));
        ASSERT_NE(nullptr, hKey);
        ProgramHarness::ClickCheckBox(hKey);
    }

};

std::vector<std::wstring> Containing(const std::vector<std::wstring>& pieces, const std::wstring& text)
{
    std::vector<std::wstring> found;
    for (const std::wstring& piece : pieces) {
        if (piece.find(text) != std::wstring::npos)
            found.push_back(piece);
    }
    return found;
}

TEST_F(ProgramTarget, TheLiveTargetGetsTheScriptsStatementsInTheSavesOrder)
{
    CheckSelection();
    // The same selection into script files first.
    ScratchDir saves(L"e2f");
    const std::wstring folder = ProgramHarness::SaveIntoFolder(saves.Path());
    ASSERT_NE(L"", folder);
    std::vector<std::wstring> schema = SplitScript(Utf16FileText(folder + L"\\Schema.sql"), kSchemaSeparator);
    std::vector<std::wstring> data = SplitScript(Utf16FileText(folder + L"\\Data0.sql"), kDataSeparator);
    std::vector<std::wstring> objects = ObjectScriptStatements(Utf16FileText(folder + L"\\Object.sql"));
    std::vector<std::wstring> expected;
    // The tables in the tree's order, each with its rows (jobs' each followed by the identity switch's OFF on its
    // own); then the parts of the tables; then the view.
    for (const wchar_t* table : {L"[dbo].[discounts]", L"[dbo].[jobs]"}) {
        for (const std::wstring& piece : Containing(schema, table))
            expected.push_back(piece);
        for (const std::wstring& piece : Containing(data, table))
            expected.push_back(piece);
    }
    expected.insert(expected.end(), objects.begin(), objects.end());
    EXPECT_EQ(14u, Containing(data, L"INSERT INTO [dbo].[jobs]").size());
    EXPECT_EQ(14u, Containing(data, L"SET IDENTITY_INSERT [dbo].[jobs] OFF").size());
    EXPECT_EQ(3u, Containing(data, L"INSERT INTO [dbo].[discounts]").size());
    // jobs' constraints and default (its primary key unchecked) before the view.
    ASSERT_EQ(4u, objects.size());
    EXPECT_NE(std::wstring::npos, objects.front().find(L"[dbo].[jobs]"));
    EXPECT_NE(std::wstring::npos, objects.back().find(L"CREATE VIEW titleview"));

    const int nConnections = s_pServices->connections;
    s_pServices->statements.clear();
    EXPECT_EQ(L"Saving done successfully...", ProgramHarness::Save(SaveChoice()));
    EXPECT_EQ(nConnections + 1, s_pServices->connections);
    EXPECT_EQ(expected, s_pServices->statements);
}

TEST_F(ProgramTarget, AFailingObjectIsLoggedAndShownAndTheRestIsSaved)
{
    CheckSelection();
    s_pServices->failing = {L"CREATE VIEW titleview"};
    const std::wstring completion = ProgramHarness::Save(SaveChoice());
    s_pServices->failing.clear();
    EXPECT_NE(std::wstring::npos, completion.find(L"dbo.titleview:  ")) << Narrow(completion);
    EXPECT_EQ(1u, Containing(s_pServices->statements, L"CREATE TABLE [dbo].[discounts]").size());
}

TEST_F(ProgramTarget, CancelInTheMigrationDialogKeepsThePreviousLogAndClosesTheConnection)
{
    CheckSelection();
    s_pServices->failing = {L"CREATE VIEW titleview"};
    ProgramHarness::Save(SaveChoice());
    s_pServices->failing.clear();
    const std::vector<unsigned char> log = ReadWholeFile(W(GetErrorLogPath()));
    ASSERT_FALSE(log.empty());

    SaveChoice cancel;
    cancel.bCancel = true;
    s_pServices->statements.clear();
    EXPECT_EQ(L"", ProgramHarness::Save(cancel));
    EXPECT_TRUE(s_pServices->statements.empty());
    EXPECT_EQ(log, ReadWholeFile(W(GetErrorLogPath())));
    EXPECT_EQ(nullptr, ProgramHarness::Frame()->GetEngine()->m_pTargetDb);
}

} // namespace
