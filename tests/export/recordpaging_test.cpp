// A table of 2500 rows shown in a real list control under Wine: list pages of 1000, 1000 and 500 records, moved
// through with Next, Previous and Refresh as the record list's buttons do, with the page buttons and labels
// told through the paging messages.
#include "preview_window.h"
#include "synthetic_tables.h"

#include "CorvaneExporter.h"

namespace {

const UINT kTableId = 1977;
const int kRowCount = 2500;

// A table of 2500 rows, 400 to a page, so that list pages start in the middle of a data page.
class RecordPaging : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SyntheticTable table;
        table.nObjectId = kTableId;
        table.nSchemaId = 1;
        table.strName = L"Numbers";
        table.columns = {{L"n", 56, 4}, {L"code", 175, 4}};
        for (int i = 0; i < kRowCount; i++) {
            char code[8];
            snprintf(code, sizeof(code), "c%03d", i % 1000);
            table.rows.push_back({Int32Value(i), CharValue(code, 4)});
        }
        m_Database.AddSchema(1, L"dbo");
        m_Database.AddTable(table);
        ASSERT_TRUE(m_Database.Open(m_Engine));
    }

    void TearDown() override { m_Engine.m_File.Close(); }

    // Next, Previous or Refresh as the main frame does it: the cursor moves, the list is emptied and one list
    // page is loaded. False when there is no such page.
    bool Move(ERecordPageMove move)
    {
        if (!m_Exporter.MoveRecordPage(move))
            return false;
        m_Window.List().DeleteAllItems();
        return m_Exporter.LoadRecordPage(&m_Window.List(), true);
    }

    // The list holds the rows nFirst ... nFirst + nCount - 1, in order.
    void ExpectRows(int nFirst, int nCount)
    {
        ASSERT_EQ(nCount, m_Window.List().GetItemCount());
        for (int i = 0; i < nCount; i += 97) {
            EXPECT_EQ(std::to_wstring(nFirst + i), m_Window.ItemText(i, 0));
        }
        EXPECT_EQ(std::to_wstring(nFirst + nCount - 1), m_Window.ItemText(nCount - 1, 0));
    }

    void ExpectPageButtons(WPARAM nPage, LPARAM bNext)
    {
        const PreviewWindow::Message* pButtons = m_Window.Last(UWM_SET_PAGE_BUTTONS);
        ASSERT_NE(nullptr, pButtons);
        EXPECT_EQ(nPage, pButtons->wParam);
        EXPECT_EQ(bNext, pButtons->lParam);
        const PreviewWindow::Message* pStop = m_Window.Last(UWM_ENABLE_STOP);
        ASSERT_NE(nullptr, pStop);
        EXPECT_EQ(0u, pStop->wParam);
    }

    SyntheticDatabase m_Database;
    CCorvaneSQLParser m_Engine;
    CCorvaneExporter m_Exporter{m_Engine};
    PreviewWindow m_Window;
};

TEST_F(RecordPaging, ShowsPagesOf1000And500WithNextPreviousAndRefresh)
{
    m_Exporter.ShowOrExportObject(kTableId, &m_Window.List(), &m_Window.Edit(), kObjectTable, 0, false);
    EXPECT_TRUE(m_Window.List().IsWindowVisible());
    EXPECT_FALSE(m_Window.Edit().IsWindowVisible());
    ASSERT_EQ(2, m_Window.List().GetHeaderCtrl()->GetItemCount());
    ExpectRows(0, 1000);
    EXPECT_EQ(L"c000", m_Window.ItemText(0, 1));
    ExpectPageButtons(1, 1);

    // Each move as the list view's buttons make it, and the list page it shows.
    struct Step
    {
        ERecordPageMove move;
        int nFirst;
        int nCount;
        WPARAM nPage;
        LPARAM bNext;
    };
    const Step steps[] = {
        {kRecordPageNext, 1000, 1000, 2, 1},     {kRecordPageNext, 2000, 500, 3, 0},
        {kRecordPagePrevious, 1000, 1000, 2, 1}, {kRecordPageRefresh, 1000, 1000, 2, 1},
        {kRecordPagePrevious, 0, 1000, 1, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.nPage);
        ASSERT_TRUE(Move(step.move));
        ExpectRows(step.nFirst, step.nCount);
        ExpectPageButtons(step.nPage, step.bNext);
        if (step.nCount == 500) {
            EXPECT_EQ(L"c499", m_Window.ItemText(499, 1));
            // There is no fourth page.
            EXPECT_FALSE(m_Exporter.MoveRecordPage(kRecordPageNext));
            EXPECT_EQ(3, m_Engine.m_nListPage);
        }
    }
    EXPECT_FALSE(m_Exporter.MoveRecordPage(kRecordPagePrevious));
}

TEST_F(RecordPaging, ShowingTheTableAgainStartsAtItsFirstPage)
{
    m_Exporter.ShowOrExportObject(kTableId, &m_Window.List(), &m_Window.Edit(), kObjectTable, 0, false);
    ASSERT_TRUE(Move(kRecordPageNext));
    m_Exporter.ShowOrExportObject(kTableId, &m_Window.List(), &m_Window.Edit(), kObjectTable, 0, false);
    ExpectRows(0, 1000);
    ASSERT_EQ(2, m_Window.List().GetHeaderCtrl()->GetItemCount());
    EXPECT_EQ(1, m_Engine.m_nListPage);
}

TEST_F(RecordPaging, AnUnknownObjectShowsNoRecords)
{
    m_Exporter.ShowOrExportObject(kTableId + 1, &m_Window.List(), &m_Window.Edit(), kObjectTable, 0, false);
    EXPECT_EQ(0, m_Window.List().GetItemCount());
    ExpectPageButtons(1, 0);
    // Names are compared exactly: another letter case is another object.
    EXPECT_EQ(-1, m_Exporter.FindObjectId(L"dbo.numbers"));
    EXPECT_EQ(static_cast<int>(kTableId), m_Exporter.FindObjectId(L"dbo.Numbers"));
}

}  // namespace
