// The report pane, created in a frame of its own: its grid and one-button toolbar laid out, the button's command
// updated and carried out by the pane, and the grid saved as an HTML page in the folder the user chooses, then
// opened.
#include "AppServices.h"
#include "PellamDockView.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "frame_testing.h"
#include "resource.h"
#include "test_entries.h"

#include <afxpriv.h>
#include <gtest/gtest.h>

static FrameTestApp s_reportPaneApp;
DECLARE_TEST_APPLICATION(s_reportPaneApp);

namespace {

using Texts = std::vector<std::wstring>;

// The page is compared byte for byte: a UTF-8 byte order mark, CRLF line ends, a header row, then
// one row of data. The bytes C3 84 are U+00C4 in UTF-8, so the wide text that AddRow receives must
// be encoded on its way to the file.
const char kExpectedPage[] = "\xEF\xBB\xBF"
                             "<TABLE BORDER=1>\r\n"
                             " <TR>\r\n  <TH>Recovered File</TH>\r\n  <TH>Source Location</TH>\r\n"
                             "  <TH>Saved Location</TH>\r\n</TR>\r\n"
                             " <TR>\r\n  <TD>pubs.mdf</TD>\r\n  <TD>C:\\data</TD>\r\n  <TD>D:\\\xC3\x84rzte</TD>\r\n </TR>\r\n"
                             "</TABLE>\r\n";

class ReportPaneTest : public ::testing::Test
{
protected:
    // GoogleTest runs this once before the first test of the suite, so the tests share one
    // initialised application.
    static void SetUpTestSuite() { s_reportPaneApp.InitForTests(); }

    void SetUp() override
    {
        // A frame deletes itself with its window.
        m_pFrame = new CFrameWndEx;
        ASSERT_TRUE(m_pFrame->Create(NULL, _T("Report pane"), WS_OVERLAPPEDWINDOW, CRect(100, 100, 900, 500)));
        m_pFrame->ShowWindow(SW_SHOWNOACTIVATE);
        // The ASSERT macros return from SetUp on failure. GoogleTest then skips the test body but
        // still calls TearDown.
        ASSERT_TRUE(m_pane.Create(_T("Report"), m_pFrame, CRect(0, 0, 700, 300), TRUE, 0xE810,
                                  WS_CHILD | WS_VISIBLE | CBRS_BOTTOM));
        m_pane.SetWindowPos(NULL, 0, 0, 700, 300, SWP_NOZORDER | SWP_NOACTIVATE);
        PumpFor(20);
    }
    void TearDown() override
    {
        // The pane is a member of the fixture but its window is a child of the frame, so it is
        // destroyed first, while its parent still exists.
        m_pane.DestroyWindow();
        if (m_pFrame->GetSafeHwnd() != NULL)
            m_pFrame->DestroyWindow();
    }

    void AddRow(const std::vector<const wchar_t*>& texts)
    {
        // The row starts with no cells and AddItem appends them, so the texts must come in column
        // order.
        CUIXGridRow* pRow = m_pane.GetGrid().CreateRow(0);
        for (const wchar_t* text : texts)
            pRow->AddItem(new CUIXGridItem(_variant_t(text)));
        m_pane.GetGrid().AddRow(pRow);
    }

    void ClickSave()
    {
        CClassToolBar& bar = m_pane.GetToolBar();
        CRect rect;
        bar.GetItemRect(0, rect);
        // Mouse messages carry client coordinates, here the centre of the toolbar's only button.
        const LPARAM lPoint = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
        // The messages are posted, so nothing happens until PumpFor dispatches them in order:
        // move, press, release. The save has to finish within that pumping, as callers check its
        // results right afterwards.
        bar.PostMessage(WM_MOUSEMOVE, 0, lPoint);
        bar.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
        bar.PostMessage(WM_LBUTTONUP, 0, lPoint);
        PumpFor(30);
    }

    RecordingServices services;
    // Declared after services, so it is constructed from a live object and destroyed before it.
    ServicesScope servicesScope{services};
    CFrameWndEx* m_pFrame = nullptr;
    CPellamDockView m_pane;
    ScratchDir m_dir{L"rep"};
};

TEST_F(ReportPaneTest, HasAThreeColumnGridUnderItsToolBar)
{
    CUIXGridCtrlEx& grid = m_pane.GetGrid();
    ASSERT_NE(grid.GetSafeHwnd(), nullptr);
    EXPECT_EQ(grid.GetDlgCtrlID(), IDC_REPORT_GRID);
    const CUIXGridColumnsInfo& columns = grid.GetColumnsInfo();
    ASSERT_EQ(columns.GetColumnCount(), 3);
    EXPECT_EQ(columns.GetColumnWidth(0), 200);
    EXPECT_EQ(columns.GetColumnWidth(1), 300);
    EXPECT_EQ(columns.GetColumnWidth(2), 300);
    // The columns show their texts (none is image-only) and the chooser may take any of them.
    for (int i = 0; i < 3; i++) {
        EXPECT_FALSE(columns.GetColumnTextHidden(i));
        EXPECT_TRUE(grid.CanHideColumnToChooser(i));
    }
    EXPECT_TRUE(grid.IsHighlightSortedColumn());
    // The pane's grid is read-only, without expand boxes, column resizing from its rows or a selection border.
    EXPECT_FALSE(grid.IsEditable());
    EXPECT_EQ(grid.GetExpandBoxIndent(), 0);
    EXPECT_FALSE(grid.CanResizeColumnsInList());
    EXPECT_FALSE(grid.IsSelectionBorderEnabled());

    CClassToolBar& bar = m_pane.GetToolBar();
    ASSERT_EQ(bar.GetCount(), 1);
    EXPECT_EQ(bar.GetItemID(0), (UINT)ID_SAVE_HTML_REPORT);
    EXPECT_FALSE(bar.AllowShowOnList());
    EXPECT_EQ(bar.GetPaneStyle() & CBRS_GRIPPER, 0u);
    CRect rectClient, rectBar, rectGrid;
    m_pane.GetClientRect(rectClient);
    bar.GetWindowRect(rectBar);
    m_pane.ScreenToClient(rectBar);
    grid.GetWindowRect(rectGrid);
    m_pane.ScreenToClient(rectGrid);
    // The bar takes the top 25 pixels at full client width and the grid takes the rest, with no
    // gap or overlap.
    EXPECT_EQ(rectBar, CRect(0, 0, rectClient.right, 25));
    EXPECT_EQ(rectGrid, CRect(0, 25, rectClient.right, rectClient.bottom));
    AddRow({L"pubs.mdf", L"C:\\data", L"D:\\recovered"});
    grid.SetSortColumn(0);
    SaveScreenshot(m_pFrame->GetSafeHwnd(), L"report_pane");
}

TEST_F(ReportPaneTest, TheButtonIsUpdatedByThePaneNotTheFrame)
{
    CClassToolBar& bar = m_pane.GetToolBar();
    // Disabling the button first makes the check meaningful: an update that did nothing would fail
    // it too.
    bar.SetButtonStyle(0, bar.GetButtonStyle(0) | TBBS_DISABLED);
    // The frame has no handler for the command: updated through the frame the button would stay disabled.
    bar.OnUpdateCmdUI(m_pFrame, TRUE);
    EXPECT_EQ(bar.GetButtonStyle(0) & TBBS_DISABLED, 0u);
}

TEST_F(ReportPaneTest, SavesTheGridAsAPageInTheChosenFolderAndOpensIt)
{
    AddRow({L"pubs.mdf", L"C:\\data", L"D:\\\x00C4rzte"});
    services.folderAnswer = m_dir.Path();
    ClickSave();
    EXPECT_EQ(services.folderTitle, L"Select location to save HTML file");
    const std::wstring page = m_dir.File(L"Halvergate Recovery Report.html");
    const std::vector<unsigned char> bytes = ReadWholeFile(page);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), kExpectedPage);
    // Exactly one link, the saved page, was opened.
    EXPECT_EQ(services.links, Texts{page});

    // The name is taken: "(0)", then "(1)" go before the extension.
    ClickSave();
    // The folder answer stays set and the files stay on disk, so the second click finds the plain
    // name taken and the third finds "(0)" taken as well.
    ClickSave();
    EXPECT_EQ(services.links, (Texts{page, m_dir.File(L"Halvergate Recovery Report(0).html"),
                                     m_dir.File(L"Halvergate Recovery Report(1).html")}));
    EXPECT_EQ(ReadWholeFile(m_dir.File(L"Halvergate Recovery Report(1).html")), bytes);
}

TEST_F(ReportPaneTest, ACdRomFolderIsRefusedAndACancelSavesNothing)
{
    services.folderAnswer = m_dir.Path();
    // The key is the root of the scratch folder's drive with an upper-case letter, so a path
    // starting with "c" gives "C:\".
    services.driveTypes[std::wstring(1, (wchar_t)towupper(m_dir.Path()[0])) + L":\\"] = DRIVE_CDROM;
    ClickSave();
    EXPECT_EQ(services.Texts(), Texts{L"Please appropriate path for saving HTNL file"});
    services.driveTypes.clear();
    // An empty answer plays the part of a cancelled folder dialog.
    services.folderAnswer.clear();
    ClickSave();
    // One call for each click: the refused folder did not bring up the chooser again.
    EXPECT_EQ(services.folderCalls, 2);
    EXPECT_TRUE(services.links.empty());
    EXPECT_EQ(::GetFileAttributesW(m_dir.File(L"Halvergate Recovery Report.html").c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace

TEST_F(ReportPaneTest, TheGridOpensNoEditorAndResizesColumnsOnlyInItsHeader)
{
    CUIXGridCtrlEx& grid = m_pane.GetGrid();
    AddRow({L"pubs.mdf", L"C:\\data", L"D:\\recovered"});
    AddRow({L"model.mdf", L"C:\\data", L"D:\\recovered"});
    // Lays the new rows out, because the press below needs the second row's rectangle.
    grid.AdjustLayout();
    grid.SetCurSel(CUIXGridCellId(0, 1));
    grid.SetFocus();
    grid.SendMessage(WM_KEYDOWN, VK_F2, 1);
    grid.SendMessage(WM_CHAR, 'x', 1);
    EXPECT_FALSE(grid.GetActiveRow()->IsInPlaceEditing());
    EXPECT_EQ(grid.GetActiveRow()->GetInPlaceEditWnd(), nullptr);
    // A press in the rows area under a column border selects the row under it instead of dragging the border.
    CRect rectHeader;
    grid.GetColumnsInfo().GetColumnRect(0, rectHeader);
    CUIXGridRow* pSecond = grid.GetRow(1);
    // One pixel inside the right edge of column 0, at the middle height of the second row.
    const CPoint point(rectHeader.right - 1, pSecond->GetRect().CenterPoint().y);
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    // The release is 40 pixels further right, so a border drag would show up as a width other than
    // 200.
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x + 40, point.y));
    EXPECT_FALSE(grid.resizing);
    EXPECT_EQ(grid.GetColumnsInfo().GetColumnWidth(0), 200);
    EXPECT_EQ(grid.GetCurSel().m_nRow, 1);
}
