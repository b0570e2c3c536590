// The grid's clipboard: the walk over a range's shown rows and columns, the text and HTML writers, the
// "HTML Format" block, Copy, Cut, Paste and Clear, and what the grid may do of them.
#include "UIXGridCtrl.h"

#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXGridSerializeManager.h"
#include "GridGlobalSink.h"

#include <afxole.h>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {
// The copy flags.
const DWORD kCopyQuoted = 0x01;
const DWORD kCopyTabs = 0x02;
const DWORD kCopyHtml = 0x10;
// Used when Copy is called with -1: the HTML table together with tab-separated text.
const DWORD kCopyDefault = kCopyHtml | kCopyTabs;

// What the text and HTML writers carry from hook to hook. They append straight to the output, a row at a
// time; a row that wrote nothing is taken back.
struct WriteContext
{
    CUIXGridCtrl* grid;
    GridTextSink* out;
    DWORD flags;
    CString separator;
    // Where the row began in the output, and where its first field went.
    int rowStart;
    int fieldsStart;
    BOOL firstField;
    // Rows written, and rows of the range still to come (hidden ones included).
    int rowsDone;
    int rowsLeft;
};

// The rows written before the output's room for the rest is estimated from them.
const int kSampleRows = 64;

// Both ends of the range count: rows 5 to 9 make 5. An invalid range makes 0, which keeps CountRow
// from reserving anything.
WriteContext MakeContext(CUIXGridCtrl* pGrid, GridTextSink* pOut, DWORD dwFlags, const CString& strSeparator,
                         const CUIXGridRange& range)
{
    CUIXGridRange normal = range;
    normal.Normalize();
    const int nRows = normal.IsValid() ? normal.m_nBottom - normal.m_nTop + 1 : 0;
    return WriteContext{pGrid, pOut, dwFlags, strSeparator, 0, 0, TRUE, 0, nRows};
}

// After the first rows, room for the rest at their length per row and an eighth more: the output then grows
// once instead of copying itself at every step of growth.
void CountRow(WriteContext& context)
{
    context.rowsDone++;
    context.rowsLeft--;
    if (context.rowsDone != kSampleRows || context.rowsLeft <= 0)
        return;
    // In 64 bits, so that the products cannot overflow an int. With a length of 6400 and 936 rows
    // left, a row is taken as 101, the rest as 94536 and the extra eighth as 11817, 112753 in all.
    const LONGLONG nLength = context.out->GetLength();
    const LONGLONG nPerRow = nLength / kSampleRows + 1;
    const LONGLONG nWanted = nLength + nPerRow * context.rowsLeft + nPerRow * context.rowsLeft / 8;
    // Above this bound nothing is reserved, and the output grows as it is written.
    if (nWanted < INT_MAX / 2)
        context.out->Reserve((int)nWanted);
}

void BeginTextRow(CUIXGridRow*, const CUIXGridRange&, void* pContext)
{
    WriteContext& context = *(WriteContext*)pContext;
    // Taken before the line break, so that EndTextRow takes the break back together with an empty
    // row. Writing the break ahead of a row, not after it, leaves none at the end of the text.
    context.rowStart = context.out->GetLength();
    if (context.rowStart > 0)
        context.out->Append(CUIXGridCtrl::lineBreak);
    context.fieldsStart = context.out->GetLength();
    context.firstField = TRUE;
    CountRow(context);
}

void WriteTextItem(CUIXGridItem* pItem, const CUIXGridRange&, void* pContext)
{
    WriteContext& context = *(WriteContext*)pContext;
    CString strText = pItem->FormatValue();
    context.grid->QuoteText(strText, context.flags);
    // A flag rather than a test of the length, since the first field may be empty: an empty field
    // and then "x" must give a separator and "x".
    if (!context.firstField)
        context.out->Append(context.separator);
    context.out->Append(strText);
    context.firstField = FALSE;
}

// A row whose fields make no text adds no line.
void EndTextRow(CUIXGridRow*, const CUIXGridRange&, void* pContext)
{
    WriteContext& context = *(WriteContext*)pContext;
    // Separators count as text: two empty fields with a tab between them keep their row, a single
    // empty field does not.
    if (context.out->GetLength() == context.fieldsStart)
        context.out->Truncate(context.rowStart);
}

// "  <tag>text</tag>" and a line break.
void AppendCell(GridTextSink& out, LPCWSTR lpszOpen, const CString& strText, LPCWSTR lpszClose)
{
    // The text goes out as it is, so the callers escape it first.
    out.Append(CUIXGridCtrl::blank);
    out.Append(CUIXGridCtrl::blank);
    out.Append(lpszOpen);
    out.Append(strText);
    out.Append(lpszClose);
    out.Append(CUIXGridCtrl::lineBreak);
}

void BeginHtmlRow(CUIXGridRow*, const CUIXGridRange&, void* pContext)
{
    WriteContext& context = *(WriteContext*)pContext;
    // HTML rows end with their own line break, so unlike text rows they need not look at what
    // stands before them.
    context.rowStart = context.out->GetLength();
    context.out->Append(CUIXGridCtrl::blank);
    context.out->Append(L"<TR>", 4);
    context.out->Append(CUIXGridCtrl::lineBreak);
    context.fieldsStart = context.out->GetLength();
    CountRow(context);
}

void WriteHtmlItem(CUIXGridItem* pItem, const CUIXGridRange&, void* pContext)
{
    WriteContext& context = *(WriteContext*)pContext;
    CString strText = pItem->FormatValue();
    // Escaped before the test for empty text; the other way round the "&" of the filler would
    // itself be escaped and the browser would show its letters.
    context.grid->EscapeHtml(strText);
    if (strText.IsEmpty())
        strText = _T("&nbsp;");
    AppendCell(*context.out, L"<TD>", strText, L"</TD>");
}

// A row without cells is left out.
void EndHtmlRow(CUIXGridRow*, const CUIXGridRange&, void* pContext)
{
    WriteContext& context = *(WriteContext*)pContext;
    // An item without text has still written its filler, so this holds just for a row in which no
    // item was found.
    if (context.out->GetLength() == context.fieldsStart) {
        context.out->Truncate(context.rowStart);
        return;
    }
    context.out->Append(CUIXGridCtrl::blank);
    context.out->Append(L"</TR>", 5);
    context.out->Append(CUIXGridCtrl::lineBreak);
}

void WriteHtmlHeaderCell(int nColumn, const CUIXGridRange&, void* pContext)
{
    WriteContext& context = *(WriteContext*)pContext;
    CString strText = context.grid->GetColumnName(nColumn);
    context.grid->EscapeHtml(strText);
    AppendCell(*context.out, L"<TH>", strText, L"</TH>");
}

// Puts the block on the open clipboard; the clipboard owns it then, else it is freed.
HGLOBAL PutOnClipboard(UINT nFormat, HGLOBAL hData)
{
    // A NULL block, from a sink that failed, must not reach SetClipboardData, which takes NULL as
    // a promise to deliver the data later. It is passed through, so the callers test one result
    // for both failures.
    if (hData != NULL && ::SetClipboardData(nFormat, hData) == NULL) {
        ::GlobalFree(hData);
        return NULL;
    }
    return hData;
}

UINT HtmlClipboardFormat()
{
    // The system returns the same id for the same name, so asking again at each copy is harmless;
    // 0 means failure.
    return ::RegisterClipboardFormat(_T("HTML Format"));
}
} // namespace

//////////////////////////////////////////////////////////////////////////////
// The range walk

void CUIXGridCtrl::IterateRangeRows(const CUIXGridRange& rangeIn, RowHook pfnPreRow, RowHook pfnPostRow,
                                    ItemHook pfnItem, void* pContext)
{
    // A normalized copy, so the corners of the caller's range may come in either order and stay
    // unchanged.
    CUIXGridRange range = rangeIn;
    range.Normalize();
    if (!range.IsValid())
        return;
    // Virtual rows: only those the cache holds, page by page in the cache's order.
    if (virtualMode) {
        for (POSITION pos = rowCache.Pages.GetHeadPosition(); pos != NULL;) {
            const CUIXGridCachePageInfo& page = rowCache.Pages.GetNext(pos);
            // i counts within the page. For a page that starts at row 100, the range 120 to 130
            // gives 20 to 30; a range that starts before the page begins at 0.
            for (int i = std::max(0, range.m_nTop - page.FirstRow);
                 i < page.RowCount && i <= range.m_nBottom - page.FirstRow; i++) {
                CUIXGridRow* pRow = page.Rows[i];
                // A place in the page may hold no row; it is passed over like a filtered row.
                if (pRow != NULL && !IsRowFilteredOut(pRow))
                    IterateRowItems(pRow, range, pfnPreRow, pfnPostRow, pfnItem, pContext);
            }
        }
        return;
    }
    // The rows as they are shown, also when no layout has ordered them since the last change.
    if ((IsSorted() || IsGrouped()) && rowPositionsDirty)
        RebuildShownList();
    // A grid that is sorted but not grouped is tested against the filter directly; otherwise the
    // row's own IsVisible decides.
    const BOOL bFlat = IsSorted() && !IsGrouped();
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    POSITION pos = lst.FindIndex(range.m_nTop);
    // Hidden rows use up an index too: the range counts positions in the list, not visible rows.
    for (int nIndex = range.m_nTop; pos != NULL && nIndex <= range.m_nBottom; nIndex++) {
        CUIXGridRow* pRow = lst.GetNext(pos);
        const BOOL bShown = bFlat ? !IsRowFilteredOut(pRow) : pRow->IsVisible();
        if (bShown)
            IterateRowItems(pRow, range, pfnPreRow, pfnPostRow, pfnItem, pContext);
    }
}

void CUIXGridCtrl::IterateRowItems(CUIXGridRow* pRow, const CUIXGridRange& range, RowHook pfnPreRow,
                                   RowHook pfnPostRow, ItemHook pfnItem, void* pContext)
{
    // The order the writers rely on: the first hook marks where the row begins, the items append
    // to it, and the last hook closes the row or takes it back. Each of the three may be NULL.
    if (pfnPreRow != NULL)
        pfnPreRow(pRow, range, pContext);
    if (pfnItem != NULL) {
        // The same column walk serves IterateRangeColumns, so the header cells and the items
        // follow one column order.
        columnsInfo.WalkRangeColumns(range.m_nLeft, range.m_nRight, [&](int nColumn) {
            if (CUIXGridItem* pItem = pRow->ItemAt(nColumn))
                pfnItem(pItem, range, pContext);
        });
    }
    if (pfnPostRow != NULL)
        pfnPostRow(pRow, range, pContext);
}

void CUIXGridCtrl::IterateRangeColumns(const CUIXGridRange& rangeIn, ColumnHook pfnColumn, void* pContext)
{
    CUIXGridRange range = rangeIn;
    range.Normalize();
    if (pfnColumn != NULL)
        columnsInfo.WalkRangeColumns(range.m_nLeft, range.m_nRight,
                                     [&](int nColumn) { pfnColumn(nColumn, range, pContext); });
}

//////////////////////////////////////////////////////////////////////////////
// Writers

// "&" too: a cell or header text holding one would otherwise start an entity of its own.
void CUIXGridCtrl::EscapeHtml(CString& str)
{
    // Most texts hold none of the three characters and leave here without a replacement.
    if (str.FindOneOf(_T("&<>")) < 0)
        return;
    // The "&" has to go first: done last, it would turn the "&lt;" made from "<" into "&amp;lt;".
    // Quotes are not touched, so the result suits text between tags, not attribute values.
    str.Replace(_T("&"), _T("&amp;"));
    str.Replace(_T("<"), _T("&lt;"));
    str.Replace(_T(">"), _T("&gt;"));
}

void CUIXGridCtrl::WriteHtmlTable(CString& strOut, const CUIXGridRange& range, DWORD /*dwFlags*/)
{
    GridStringSink sink(strOut);
    WriteHtmlTableTo(sink, range);
}

void CUIXGridCtrl::WriteHtmlTableTo(GridTextSink& out, const CUIXGridRange& range)
{
    WriteContext context = MakeContext(this, &out, 0, CString(), range);
    out.Append(L"<TABLE BORDER=1>");
    out.Append(lineBreak);
    out.Append(blank);
    out.Append(L"<TR>");
    out.Append(lineBreak);
    // The header row comes from the column walk and is written even when no row of the range is
    // shown.
    IterateRangeColumns(range, &WriteHtmlHeaderCell, &context);
    out.Append(L"</TR>");
    out.Append(lineBreak);
    IterateRangeRows(range, &BeginHtmlRow, &EndHtmlRow, &WriteHtmlItem, &context);
    out.Append(L"</TABLE>");
    out.Append(lineBreak);
}

void CUIXGridCtrl::WriteHtmlGrid(CString& strOut, DWORD dwFlags)
{
    // Done before the range is made, because its last row is the count of the displayed list,
    // which the rebuild may change.
    if ((IsSorted() || IsGrouped()) && rowPositionsDirty)
        RebuildShownList();
    // The columns are given by their first and last place in the display order, turned into column
    // indexes.
    const CUIXGridRange range(columnsInfo.OrderToIndex(0), 0,
                              columnsInfo.OrderToIndex(columnsInfo.GetColumnCount(TRUE) - 1),
                              (int)GetDisplayedList().GetCount() - 1);
    WriteHtmlTable(strOut, range, dwFlags);
}

void CUIXGridCtrl::WriteHtmlCells(CUIXGridRow* pRow, CString& strOut)
{
    // Writes one row by calling the row hooks itself, without a range walk: the items come in
    // index order, not in display order, and hidden columns are not left out. A null row adds
    // nothing.
    if (pRow == NULL)
        return;
    // The hooks ignore the range; it just feeds the row count, and a single row never reaches the
    // sample size.
    const CUIXGridRange range;
    GridStringSink sink(strOut);
    WriteContext context = MakeContext(this, &sink, 0, CString(), range);
    BeginHtmlRow(pRow, range, &context);
    for (int i = 0; i < pRow->GetItemCount(); i++) {
        if (CUIXGridItem* pItem = pRow->ItemAt(i))
            WriteHtmlItem(pItem, range, &context);
    }
    EndHtmlRow(pRow, range, &context);
}

void CUIXGridCtrl::WriteText(CString& strOut, const CUIXGridRange& range, DWORD dwFlags)
{
    GridStringSink sink(strOut);
    WriteTextTo(sink, range, dwFlags);
}

void CUIXGridCtrl::WriteTextTo(GridTextSink& out, const CUIXGridRange& range, DWORD dwFlags)
{
    WriteContext context = MakeContext(this, &out, dwFlags, GetTextSeparator(dwFlags), range);
    IterateRangeRows(range, &BeginTextRow, &EndTextRow, &WriteTextItem, &context);
}

void CUIXGridCtrl::QuoteText(CString& str, DWORD dwFlags)
{
    if ((dwFlags & kCopyQuoted) == 0)
        return;
    // Doubling comes before wrapping, or the outer quotes would be doubled as well: a"b becomes
    // "a""b". A semicolon or a comma causes wrapping whichever separator the grid uses, so 1;2
    // becomes "1;2".
    str.Replace(_T("\""), _T("\"\""));
    if (str.FindOneOf(_T(";,\"\n")) >= 0)
        str = _T("\"") + str + _T("\"");
}

CString CUIXGridCtrl::GetTextSeparator(DWORD dwFlags)
{
    // Quoting goes before tabs when both flags are set. With neither flag the fields follow each
    // other without a separator.
    if (dwFlags & kCopyQuoted)
        return textSeparator;
    if (dwFlags & kCopyTabs)
        return _T("\t");
    return CString();
}

//////////////////////////////////////////////////////////////////////////////
// Clipboard blocks

HGLOBAL CUIXGridCtrl::SetClipboardHtml(const CString& strFragment)
{
    // The caller must have opened the clipboard; the same holds for SetClipboardText and
    // CopyGridFormat.
    const UINT nFormat = HtmlClipboardFormat();
    if (nFormat == 0)
        return NULL;
    GridHtmlFormatSink sink;
    sink.Append(strFragment);
    return PutOnClipboard(nFormat, sink.Finish());
}

HGLOBAL CUIXGridCtrl::SetClipboardText(const CString& strText)
{
    GridUnicodeSink sink;
    sink.Append(strText);
    return PutOnClipboard(CF_UNICODETEXT, sink.Finish());
}

HGLOBAL CUIXGridCtrl::CopyGridFormat(BOOL bMove)
{
    // Kept for a later paste, which hands it to the serializer's CanPaste and Paste.
    moveOnPaste = bMove;
    if (serializer == NULL)
        return NULL;
    HGLOBAL hData = serializer->WriteSelectionToGlobal();
    serializer->CleanUp();
    if (hData == NULL) {
        ::CloseClipboard();
        return NULL;
    }
    return PutOnClipboard(serializer->GetClipboardFormat(), hData);
}

//////////////////////////////////////////////////////////////////////////////
// The operations

BOOL CUIXGridCtrl::HasCurrentItem() const
{
    // The pair -2, -2 counts as a current item, while -1, -1 does not; otherwise one index of zero
    // or more is enough.
    return (currentItemId.m_nRow == -2 && currentItemId.m_nColumn == -2) || currentItemId.m_nRow >= 0 ||
           currentItemId.m_nColumn >= 0;
}

BOOL CUIXGridCtrl::CanCut()
{
    return serializer != NULL && !readOnly && HasCurrentItem();
}

BOOL CUIXGridCtrl::CanCopy()
{
    // Unlike CanCut, this does not ask for readOnly, as copying changes nothing in the grid.
    return serializer != NULL && HasCurrentItem();
}

BOOL CUIXGridCtrl::CanPaste()
{
    // Needs no current item, since Paste falls back to row 0 and column 0. Just the format of the
    // serializer's current kind is looked for: copied rows do not count while the kind is cells.
    return serializer != NULL && !readOnly && ::IsClipboardFormatAvailable(serializer->GetClipboardFormat());
}

BOOL CUIXGridCtrl::CanClear()
{
    return !readOnly && HasCurrentItem();
}

BOOL CUIXGridCtrl::IsCurrentRowEditing() const
{
    return currentRow != NULL && currentRow->IsInPlaceEditing();
}

BOOL CUIXGridCtrl::Copy(DWORD dwFlags)
{
    if (!CanCopy())
        return FALSE;
    if (dwFlags == (DWORD)-1)
        dwFlags = kCopyDefault;
    CUIXGridRange range;
    const BOOL bRange = !selectedRanges.IsEmpty();
    // With several ranges selected, the HTML and the text carry the last one of the list.
    if (bRange)
        range = *selectedRanges.GetTail();
    // The texts come from the overridable writers; each is then copied once into the block the clipboard takes.
    GridHtmlFormatSink html;
    GridUnicodeSink text;
    const DWORD dwTextFlags = dwFlags & (kCopyQuoted | kCopyTabs);
    CString strHtml, strText;
    if (dwFlags & kCopyHtml) {
        // The texts are made before the clipboard is opened, so a missing range or an empty text
        // ends the copy with the clipboard's old content in place.
        if (!bRange)
            return FALSE;
        WriteHtmlTable(strHtml, range, 0);
        // A first estimate of one byte per character; Append asks for more when it needs it.
        html.Reserve(strHtml.GetLength());
        html.Append(strHtml);
        // Without a text format the markup goes as the text.
        if (dwTextFlags == 0)
            strText = strHtml;
    }
    if (dwTextFlags != 0) {
        if (bRange)
            WriteText(strText, range, dwTextFlags);
        if (strText.IsEmpty())
            return FALSE;
    }
    text.Reserve(strText.GetLength());
    text.Append(strText);
    // The sinks hold their own copies by now, so the strings are released before the blocks are
    // finished.
    strHtml.Empty();
    strText.Empty();
    if (!OpenClipboard())
        return FALSE;
    // Emptying also makes this window the clipboard's owner, and has to come before the first
    // block is put, or it would remove that block.
    if (!::EmptyClipboard()) {
        ::CloseClipboard();
        return FALSE;
    }
    BOOL bPut = TRUE;
    if (dwFlags & kCopyHtml) {
        const UINT nFormat = HtmlClipboardFormat();
        bPut = nFormat != 0 && PutOnClipboard(nFormat, html.Finish()) != NULL;
    }
    if (bPut && (dwFlags & (kCopyHtml | kCopyQuoted | kCopyTabs)) != 0)
        bPut = PutOnClipboard(CF_UNICODETEXT, text.Finish()) != NULL;
    if (!bPut) {
        ::CloseClipboard();
        return FALSE;
    }
    // A failing grid format closes the clipboard itself.
    const BOOL bGrid = CopyGridFormat(FALSE) != NULL;
    ::CloseClipboard();
    // The result is that of the grid's own format, though the HTML and the text may already be on
    // the clipboard.
    return bGrid;
}

BOOL CUIXGridCtrl::Cut(DWORD dwFlags)
{
    // Nothing is removed from the grid unless the copy succeeded. Then the serializer's kind
    // decides: whole rows are deleted, cells are cleared without a question.
    if (!Copy(dwFlags))
        return FALSE;
    if (serializer != NULL && serializer->FormatType == CUIXGridSerializeManager::formatRows)
        return DeleteSelectedRows();
    return Clear(FALSE);
}

BOOL CUIXGridCtrl::DeleteSelectedRows()
{
    if (serializer == NULL || readOnly || IsCurrentRowEditing())
        return FALSE;
    return RemoveSelectedRows(TRUE) > 0;
}

BOOL CUIXGridCtrl::Paste()
{
    if (readOnly || IsCurrentRowEditing())
        return FALSE;
    COleDataObject dataObject;
    if (!dataObject.AttachClipboard())
        return FALSE;
    // The ids of no cell are negative, so without a current item the paste starts at row 0; with
    // whole-row selection it starts at column 0 whatever the current column is.
    const int nRow = std::max(0, currentItemId.m_nRow);
    const int nColumn = wholeRowSelection ? 0 : std::max(0, currentItemId.m_nColumn);
    const BOOL bResult = PasteFromDataObject(&dataObject, nRow, nColumn, TRUE);
    dataObject.Release();
    return bResult;
}

// The data may come from any process: whatever it holds, a failure to read it leaves the grid as it was.
BOOL CUIXGridCtrl::PasteFromDataObject(COleDataObject* pDataObject, int nRow, int nColumn, BOOL bRedraw)
{
    if (serializer == NULL || readOnly || pDataObject == NULL ||
        !pDataObject->IsDataAvailable(serializer->GetClipboardFormat()))
        return FALSE;
    CRect rectBorder;
    // The border and the ranges are noted before the paste, which may change the selection; the
    // old places still have to be repainted afterwards. The ranges are copied by value, as
    // selectedRanges holds pointers.
    GetSelectionBorderRect(rectBorder);
    CList<CUIXGridRange, const CUIXGridRange&> oldRanges;
    for (POSITION pos = selectedRanges.GetHeadPosition(); pos != NULL;)
        oldRanges.AddTail(*selectedRanges.GetNext(pos));

    BOOL bResult = FALSE;
    try {
        CFile* pFile = pDataObject->GetFileData(serializer->GetClipboardFormat());
        if (pFile == NULL)
            return FALSE;
        const CUIXGridCellId idTarget(nRow, nColumn);
        // The data is read in full and checked against the target before Paste changes a cell;
        // SerializeFrom has to come first, since CanPaste judges what it read.
        const BOOL bRead = serializer->SerializeFrom(*pFile) && serializer->CanPaste(idTarget, moveOnPaste);
        delete pFile;
        if (!bRead) {
            serializer->CleanUp();
            return FALSE;
        }
        bResult = serializer->Paste(idTarget, moveOnPaste);
    } catch (CException* e) {
        // MFC exceptions are caught by pointer and have to be deleted by the handler that ends
        // them.
        e->Delete();
        serializer->CleanUp();
        return FALSE;
    }
    if (GetSafeHwnd() != NULL) {
        InvalidateRect(rectBorder);
        for (POSITION pos = oldRanges.GetHeadPosition(); pos != NULL;) {
            const CUIXGridRange& range = oldRanges.GetNext(pos);
            // A range with a negative edge names no cells to repaint and is passed over.
            if (range.m_nLeft >= 0 && range.m_nTop >= 0 && range.m_nRight >= 0 && range.m_nBottom >= 0)
                InvalidateRect(GetRangeRect(range), TRUE);
        }
        if (bRedraw)
            UpdateWindow();
    }
    return bResult;
}

BOOL CUIXGridCtrl::Clear(BOOL bAsk)
{
    if (readOnly || IsCurrentRowEditing())
        return FALSE;
    // One flag is handed to ClearRange for every range, so what it notes there carries over to the
    // next range.
    BOOL bAnswered = FALSE;
    BOOL bResult = !selectedRanges.IsEmpty();
    // Stops at the first range that fails; ranges cleared before it stay cleared. Without a
    // selection the result is FALSE.
    for (POSITION pos = selectedRanges.GetHeadPosition(); pos != NULL && bResult;)
        bResult = ClearRange(*selectedRanges.GetNext(pos), FALSE, bAsk, &bAnswered);
    if (GetSafeHwnd() != NULL)
        UpdateWindow();
    return bResult;
}

BOOL CUIXGridCtrl::CopyHtmlToClipboard()
{
    CString strHtml;
    // The last selected range, or the whole grid when nothing is selected.
    if (!selectedRanges.IsEmpty())
        WriteHtmlTable(strHtml, *selectedRanges.GetTail(), 0);
    else
        WriteHtmlGrid(strHtml, 0);
    if (strHtml.IsEmpty() || !OpenClipboard())
        return FALSE;
    ::EmptyClipboard();
    // The same markup goes out twice, as HTML and as plain text, for programs that take just text;
    // the text is not tried when the HTML fails.
    const BOOL bResult = SetClipboardHtml(strHtml) != NULL && SetClipboardText(strHtml) != NULL;
    ::CloseClipboard();
    return bResult;
}
