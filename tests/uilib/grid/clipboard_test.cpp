// The grid's clipboard through the real clipboard: what Copy puts in each format ("HTML Format" with its byte
// offsets, tab- or separator-joined text with quoting, the grid's own format), rows left out of a copy, Copy in
// one grid and Paste in another, damaged grid data, CanPaste, and Clear asking once about merged cells.
#include "input_testing.h"

#include "GridMergedCells.h"
#include "UIXGridSerializeManager.h"

#include <string>

namespace {

// Empty when the clipboard can't be opened or lacks the format. The length is the memory block's
// size, which may exceed the data, so callers stop at the terminator or at stated offsets. The
// handle belongs to the clipboard and isn't freed here.
std::string ClipboardBytes(UINT nFormat)
{
    std::string bytes;
    if (!::OpenClipboard(NULL))
        return bytes;
    if (HANDLE hData = ::GetClipboardData(nFormat)) {
        const char* p = (const char*)::GlobalLock(hData);
        if (p != NULL)
            bytes.assign(p, ::GlobalSize(hData));
        ::GlobalUnlock(hData);
    }
    ::CloseClipboard();
    return bytes;
}

CString ClipboardUnicode()
{
    // The conversion stops at the first terminator, dropping any spare bytes at the end of the
    // block.
    const std::string bytes = ClipboardBytes(CF_UNICODETEXT);
    return bytes.empty() ? CString() : CString((LPCWSTR)bytes.data());
}

UINT HtmlFormat()
{
    // Registering a name again returns the same id, so this matches whatever id another caller got
    // for that name.
    return ::RegisterClipboardFormat(_T("HTML Format"));
}

// The number after "name:" in the HTML block's header; -1 without one.
int HeaderNumber(const std::string& block, const char* name)
{
    // Including the colon ties the match to a header field; atoi then stops at the line end, so
    // "StartHTML:76\r\n" gives 76.
    const size_t pos = block.find(std::string(name) + ":");
    return pos == std::string::npos ? -1 : atoi(block.c_str() + pos + strlen(name) + 1);
}

void PutText(const wchar_t* text)
{
    ASSERT_TRUE(::OpenClipboard(NULL));
    ::EmptyClipboard();
    // The terminator is counted: nine characters need (9 + 1) * 2 = 20 bytes.
    const size_t nBytes = (wcslen(text) + 1) * sizeof(wchar_t);
    // SetClipboardData requires movable memory and takes ownership of it on success, so the block
    // isn't freed here.
    HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE, nBytes);
    memcpy(::GlobalLock(hData), text, nBytes);
    ::GlobalUnlock(hData);
    ::SetClipboardData(CF_UNICODETEXT, hData);
    ::CloseClipboard();
}

// Answers every message box of the thread with OK and counts them.
int g_nBoxes = 0;
LRESULT CALLBACK AnswerBoxes(int nCode, WPARAM wParam, LPARAM lParam)
{
    TCHAR szClass[32] = {};
    // On HCBT_ACTIVATE, wParam is the window about to be activated, and #32770 is the system's
    // dialog class. The answer is posted, not sent, so the box handles it from its own message
    // loop once it is running.
    if (nCode == HCBT_ACTIVATE && ::GetClassName((HWND)wParam, szClass, 32) && lstrcmp(szClass, _T("#32770")) == 0) {
        g_nBoxes++;
        ::PostMessage((HWND)wParam, WM_COMMAND, IDOK, 0);
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

class GridClipboard : public InputTest
{
protected:
    // Takes column before row, whereas CUIXGridCellId takes row before column. The first call sets
    // the starting corner and the second extends to the opposite one; bAdd keeps the ranges
    // already selected.
    void SelectRange(CUIXGridCtrl& target, int nLeft, int nTop, int nRight, int nBottom, BOOL bAdd = FALSE)
    {
        target.SetCurSel(CUIXGridCellId(nTop, nLeft),
                         (bAdd ? UIX_GRID_SEL_ADD : UIX_GRID_SEL_REPLACE) | UIX_GRID_SEL_KEYBOARD);
        target.SetCurSel(CUIXGridCellId(nBottom, nRight), UIX_GRID_SEL_EXTEND | UIX_GRID_SEL_KEYBOARD);
    }
    UINT GridFormat() { return grid.serializer->GetClipboardFormat(); }
};

TEST_F(GridClipboard, TheDefaultCopyOfTwoByTwoCells)
{
    MakeGrid(3, 3);
    // Columns 1 to 2 and rows 0 to 1. The text has no column titles and no line break after the
    // last row, while the HTML table starts with a title row.
    SelectRange(grid, 1, 0, 2, 1);
    ASSERT_TRUE(grid.Copy());
    EXPECT_EQ(CString(_T("r0c1\tr0c2\r\nr1c1\tr1c2")), ClipboardUnicode());
    EXPECT_TRUE(::IsClipboardFormatAvailable(GridFormat()));
    const std::string html = ClipboardBytes(HtmlFormat());
    ASSERT_FALSE(html.empty());
    // The offsets count bytes from the start of the block, so they index the raw byte string
    // directly.
    const int nStart = HeaderNumber(html, "StartFragment");
    const int nEnd = HeaderNumber(html, "EndFragment");
    ASSERT_GT(nEnd, nStart);
    const std::string fragment = html.substr(nStart, nEnd - nStart);
    EXPECT_EQ(0u, fragment.find("<TABLE BORDER=1>\r\n <TR>\r\n  <TH>c1</TH>\r\n  <TH>c2</TH>\r\n</TR>\r\n"));
    EXPECT_NE(std::string::npos, fragment.find("  <TD>r1c2</TD>\r\n </TR>\r\n</TABLE>\r\n"));
}

TEST_F(GridClipboard, TheHtmlBlockStatesExactOffsets)
{
    MakeGrid(1, 1);
    const CString strFragment(_T('x'), 100);
    // SetClipboardHtml neither opens nor empties the clipboard in this use; the caller does both
    // around it.
    ASSERT_TRUE(grid.OpenClipboard());
    ::EmptyClipboard();
    EXPECT_NE((HGLOBAL)NULL, grid.SetClipboardHtml(strFragment));
    ::CloseClipboard();
    const std::string block = ClipboardBytes(HtmlFormat());
    // 254 bytes of text plus a terminator; the allocated block may be larger.
    ASSERT_GE(block.size(), 255u);
    EXPECT_EQ(76, HeaderNumber(block, "StartHTML"));
    // The fragment's 100 characters run from 115 to 215. The markup before it takes 115 - 76 = 39
    // bytes, and the markup after it 254 - 215 = 39.
    EXPECT_EQ(115, HeaderNumber(block, "StartFragment"));
    EXPECT_EQ(215, HeaderNumber(block, "EndFragment"));
    EXPECT_EQ(254, HeaderNumber(block, "EndHTML"));
    EXPECT_EQ(0u, block.find("Version:0.9\r\nStartHTML:76\r\n"));
    EXPECT_EQ(254u, strlen(block.c_str()));
    EXPECT_EQ(0, block.compare(76, 6, "<HTML>"));
    EXPECT_EQ(std::string(100, 'x'), block.substr(115, 100));
    EXPECT_EQ(0, block.compare(215, 19, "<!--EndFragment -->"));
}

TEST_F(GridClipboard, QuotingAndTheFormatsEachFlagPuts)
{
    MakeGrid(3, 2);
    // Three special cases for the separated text: a comma, which is quoted even though cells are
    // joined by semicolons; a quote, which is doubled inside quotes; and an empty cell, which
    // leaves nothing between its separators.
    grid.GetRow(0)->ItemAt(0)->SetValue(_variant_t(L"a,b"), FALSE);
    grid.GetRow(0)->ItemAt(1)->SetValue(_variant_t(L"x\"y"), FALSE);
    grid.GetRow(1)->ItemAt(1)->SetValue(_variant_t(L""), FALSE);
    SelectRange(grid, 0, 0, 2, 1);
    ASSERT_TRUE(grid.Copy(0x01));
    EXPECT_EQ(CString(_T("\"a,b\";\"x\"\"y\";r0c2\r\nr1c0;;r1c2")), ClipboardUnicode());
    EXPECT_FALSE(::IsClipboardFormatAvailable(HtmlFormat()));

    // With no flags set the grid's own format is still put, and this copy clears the text left by
    // the previous one.
    ASSERT_TRUE(grid.Copy(0));
    EXPECT_FALSE(::IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_FALSE(::IsClipboardFormatAvailable(HtmlFormat()));
    EXPECT_TRUE(::IsClipboardFormatAvailable(GridFormat()));

    // HTML alone: the markup is the text too.
    ASSERT_TRUE(grid.Copy(0x10));
    // Position 0 means the plain text starts with the table itself, without the offset header of
    // the HTML format.
    EXPECT_EQ(0, ClipboardUnicode().Find(_T("<TABLE BORDER=1>")));
}

// A grid that writes its own texts: Copy puts what the overridden writers give.
TEST_F(GridClipboard, CopyPutsWhatOverriddenWritersGive)
{
    struct OwnTexts : CUIXGridCtrl
    {
        // The writers append to the string they are given, as the grid's own callers may pass one
        // that already has content.
        void WriteText(CString& strOut, const CUIXGridRange&, DWORD) override { strOut += _T("own text"); }
        void WriteHtmlTable(CString& strOut, const CUIXGridRange&, DWORD) override { strOut += _T("<P>own</P>"); }
    } own;
    ASSERT_TRUE(own.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &owner, 401));
    own.InsertColumn(0, _T("c0"), 80);
    own.AddRow(TextRow(own, {L"a"}), FALSE);
    own.AdjustLayout();
    own.SetCurSel(CUIXGridCellId(0, 0), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD);
    ASSERT_TRUE(own.Copy());
    // The text must match exactly, but the HTML is only searched, because Copy wraps it in the
    // offset header and outer markup.
    EXPECT_EQ(CString(_T("own text")), ClipboardUnicode());
    EXPECT_NE(std::string::npos, ClipboardBytes(HtmlFormat()).find("<P>own</P>"));
    own.DestroyWindow();
}

TEST_F(GridClipboard, HtmlEscapesCellsAndHeaders)
{
    CreateGrid();
    grid.InsertColumn(0, _T("A&B <x>"), 80);
    grid.AddRow(TextRow(grid, {L"R&D"}), FALSE);
    grid.AddRow(TextRow(grid, {L""}), FALSE);
    CString strHtml;
    // Writes the whole grid into a string, so escaping is checked without the clipboard.
    grid.WriteHtmlGrid(strHtml, 0);
    EXPECT_NE(-1, strHtml.Find(_T("<TH>A&amp;B &lt;x&gt;</TH>")));
    EXPECT_NE(-1, strHtml.Find(_T("<TD>R&amp;D</TD>")));
    // An empty cell is written as a non-breaking space instead of an empty TD.
    EXPECT_NE(-1, strHtml.Find(_T("<TD>&nbsp;</TD>")));
}

TEST_F(GridClipboard, HiddenRowsAreLeftOut)
{
    MakeGrid(2, 4);
    ASSERT_TRUE(grid.EnableFilterBar(TRUE));
    grid.SetFilterBarText(1, _T("c1"));
    // The filter keeps rows whose column 1 contains "c1". Changing this cell makes row 2 fail it,
    // and AdjustLayout then hides the row.
    grid.GetRow(2)->ItemAt(1)->SetValue(_variant_t(L"gone"), FALSE);
    grid.AdjustLayout();
    SelectRange(grid, 0, 0, 1, 3);
    CString strText;
    grid.WriteText(strText, CUIXGridRange(0, 0, 1, 3), 0x02);
    // Row 2 lies inside the written range but leaves no line behind, not even a blank one.
    EXPECT_EQ(CString(_T("r0c0\tr0c1\r\nr1c0\tr1c1\r\nr3c0\tr3c1")), strText);
    // One boundary column alone: one cell per row.
    strText.Empty();
    // The range is given as left, top, right, bottom: column 1, rows 0 to 1. No separator is
    // written for the single column.
    grid.WriteText(strText, CUIXGridRange(1, 0, 1, 1), 0x02);
    EXPECT_EQ(CString(_T("r0c1\r\nr1c1")), strText);
}

TEST_F(GridClipboard, CopyInOneGridAndPasteInAnother)
{
    MakeGrid(3, 3);
    GridOwner otherOwner;
    // A separate owner window, so the two grids share nothing but the clipboard.
    ASSERT_TRUE(otherOwner.CreateOwner(CRect(420, 0, 840, 300)));
    CUIXGridCtrl other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &otherOwner, 401));
    for (int c = 0; c < 3; c++)
        other.InsertColumn(c, _T("c"), 80);
    for (int r = 0; r < 3; r++)
        other.AddRow(TextRow(other, {L"-", L"-", L"-"}), FALSE);
    other.AdjustLayout();

    SelectRange(grid, 0, 0, 1, 1);
    ASSERT_TRUE(grid.Copy());
    EXPECT_TRUE(other.CanPaste());
    // The block is pasted from the current cell on: r0c0 lands in row 1, column 1 and r1c1 in row
    // 2, column 2, while column 0 keeps its dashes.
    other.SetCurSel(CUIXGridCellId(1, 1), UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_KEYBOARD);
    ASSERT_TRUE(other.Paste());
    EXPECT_EQ(CString(_T("r0c0")), other.GetRow(1)->ItemAt(1)->FormatValue());
    EXPECT_EQ(CString(_T("r1c1")), other.GetRow(2)->ItemAt(2)->FormatValue());
    EXPECT_EQ(CString(_T("-")), other.GetRow(1)->ItemAt(0)->FormatValue());
    // The copy left its source as it was.
    EXPECT_EQ(CString(_T("r0c0")), grid.GetRow(0)->ItemAt(0)->FormatValue());
    // The grid's window is destroyed before its parent, while both C++ objects are still alive.
    other.DestroyWindow();
    otherOwner.DestroyWindow();
}

TEST_F(GridClipboard, DamagedGridDataLeavesTheGridUnchanged)
{
    MakeGrid(3, 3);
    // Placed under the grid's own format, so finding that format on the clipboard is not enough
    // for Paste to succeed.
    const BYTE garbage[] = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                            1, 0, 0, 0, 9, 0, 0, 0, 0xFF, 0xFE, 0xFD, 0x7F, 0x13, 0x37, 0x00, 0xAA, 0x55};
    ASSERT_TRUE(::OpenClipboard(NULL));
    ::EmptyClipboard();
    HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE, sizeof(garbage));
    memcpy(::GlobalLock(hData), garbage, sizeof(garbage));
    ::GlobalUnlock(hData);
    ::SetClipboardData(GridFormat(), hData);
    ::CloseClipboard();
    Select(0, 0);
    EXPECT_FALSE(grid.Paste());
    // Checks all nine cells, so a paste that stopped halfway would show as well.
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++) {
            CString strExpected;
            strExpected.Format(_T("r%dc%d"), r, c);
            EXPECT_EQ(strExpected, grid.GetRow(r)->ItemAt(c)->FormatValue());
        }
}

TEST_F(GridClipboard, CanPasteIsFalseWithTextOnly)
{
    MakeGrid(2, 2);
    // Tab-separated text looks like cells, but without the grid's own format Paste refuses it.
    PutText(L"r0c0\tr0c1");
    EXPECT_FALSE(grid.CanPaste());
    EXPECT_FALSE(grid.Paste());
    SelectRange(grid, 0, 0, 0, 0);
    ASSERT_TRUE(grid.Copy());
    EXPECT_TRUE(grid.CanPaste());
    // The grid data is still on the clipboard, so it is the read-only state alone that now rules
    // out pasting; copying changes nothing and stays allowed.
    grid.SetReadOnly();
    EXPECT_FALSE(grid.CanPaste());
    EXPECT_FALSE(grid.CanCut());
    EXPECT_TRUE(grid.CanCopy());
}

TEST_F(GridClipboard, ClearOverThreeRangesWithMergedCellsAsksOnce)
{
    MakeGrid(2, 6);
    // Column 0, rows 0 to 1. Both items are given the same object, which is what joins them into
    // one merged area.
    GridMergedCells* pFirst = new GridMergedCells(CUIXGridRange(0, 0, 0, 1));
    Item(0, 0)->SetMergedCells(pFirst);
    Item(1, 0)->SetMergedCells(pFirst);
    GridMergedCells* pSecond = new GridMergedCells(CUIXGridRange(0, 2, 0, 3));
    Item(2, 0)->SetMergedCells(pSecond);
    Item(3, 0)->SetMergedCells(pSecond);
    SelectRange(grid, 0, 0, 0, 1);
    SelectRange(grid, 0, 2, 0, 3, TRUE);
    // The third range is a single plain cell, so merged and unmerged ranges are cleared by the
    // same call.
    SelectRange(grid, 1, 5, 1, 5, TRUE);
    ASSERT_EQ(3, grid.GetSelectionCount());

    g_nBoxes = 0;
    // Limited to this thread and set before Clear, because the message box is modal and would
    // otherwise block the test waiting for an answer.
    HHOOK hHook = ::SetWindowsHookEx(WH_CBT, AnswerBoxes, NULL, ::GetCurrentThreadId());
    const BOOL bCleared = grid.Clear(TRUE);
    ::UnhookWindowsHookEx(hHook);
    EXPECT_TRUE(bCleared);
    // Two of the three ranges hold merged cells, yet there is one question for the whole call.
    EXPECT_EQ(1, g_nBoxes);
    EXPECT_EQ(CString(), Item(0, 0)->FormatValue());
    EXPECT_EQ(CString(), Item(3, 0)->FormatValue());
    EXPECT_EQ(CString(), Item(5, 1)->FormatValue());
    // Row 4 lies between the selected ranges and must keep its text.
    EXPECT_EQ(CString(_T("r4c0")), Item(4, 0)->FormatValue());
    for (int r = 0; r < 4; r++)
        Item(r, 0)->SetMergedCells(NULL);
}

} // namespace
