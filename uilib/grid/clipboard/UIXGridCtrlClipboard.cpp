// The grid's clipboard: the walk over a range's shown rows and columns, the text and HTML writers, the
// "HTML Format" block, Copy, Cut, Paste and Clear, and what the grid may do of them.
#include "UIXGridCtrl.h"

#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXGridSerializeManager.h"

#include <afxole.h>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {
// The copy flags.
const DWORD kCopyQuoted = 0x01;
const DWORD kCopyTabs = 0x02;
const DWORD kCopyHtml = 0x10;
const DWORD kCopyDefault = kCopyHtml | kCopyTabs;
const UINT kSharedFileGrowth = 4096;

const char kHtmlOpening[] = "<HTML>\r\n<BODY>\r\n<!--StartFragment -->\r\n";
const char kHtmlClosing[] = "<!--EndFragment -->\r\n</BODY>\r\n</HTML>\r\n";
// The header with "00" for each of its four numbers: 73 bytes, 8 of them those digits.
const char kHtmlHeaderFormat[] = "Version:0.9\r\nStartHTML:%d\r\nEndHTML:%d\r\nStartFragment:%d\r\nEndFragment:%d\r\n";
const int kHtmlHeaderBase = 73 - 8;

// What the text and HTML writers carry from hook to hook. They append straight to the output, a row at a
// time; a row that wrote nothing is taken back.
struct WriteContext
{
    CUIXGridCtrl* grid;
    CString* out;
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

WriteContext MakeContext(CUIXGridCtrl* pGrid, CString* pOut, DWORD dwFlags, const CString& strSeparator,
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
    const LONGLONG nLength = context.out->GetLength();
    const LONGLONG nPerRow = nLength / kSampleRows + 1;
    const LONGLONG nWanted = nLength + nPerRow * context.rowsLeft + nPerRow * context.rowsLeft / 8;
    if (nWanted < INT_MAX / 2)
        context.out->Preallocate((int)nWanted);
}

void BeginTextRow(CUIXGridRow*, const CUIXGridRange&, void* pContext)
{
    WriteContext& context = *(WriteContext*)pContext;
    context.rowStart = context.out->GetLength();
    if (context.rowStart > 0)
        *context.out += CUIXGridCtrl::lineBreak;
    context.fieldsStart = context.out->GetLength();
    context.firstField = TRUE;
    CountRow(context);
}

void WriteTextItem(CUIXGridItem* pItem, const CUIXGridRange&, void* pContext)
{
    WriteContext& context = *(WriteContext*)pContext;
    CString strText = pItem->FormatValue();
    context.grid->QuoteText(strText, context.flags);
    if (!context.firstField)
        *context.out += context.separator;
    *context.out += strText;
    context.firstField = FALSE;
}

// A row whose fields make no text adds no line.
void EndTextRow(CUIXGridRow*, const CUIXGridRange&, void* pContext)
{
    WriteContext& context = *(WriteContext*)pContext;
    if (context.out->GetLength() == context.fieldsStart)
        context.out->Truncate(context.rowStart);
}

// "  <tag>text</tag>" and a line break.
void AppendCell(CString& strOut, LPCTSTR lpszOpen, const CString& strText, LPCTSTR lpszClose)
{
    strOut += CUIXGridCtrl::blank;
    strOut += CUIXGridCtrl::blank;
    strOut += lpszOpen;
    strOut += strText;
    strOut += lpszClose;
    strOut += CUIXGridCtrl::lineBreak;
}

void BeginHtmlRow(CUIXGridRow*, const CUIXGridRange&, void* pContext)
{
    WriteContext& context = *(WriteContext*)pContext;
    context.rowStart = context.out->GetLength();
    *context.out += CUIXGridCtrl::blank;
    *context.out += _T("<TR>");
    *context.out += CUIXGridCtrl::lineBreak;
    context.fieldsStart = context.out->GetLength();
    CountRow(context);
}

void WriteHtmlItem(CUIXGridItem* pItem, const CUIXGridRange&, void* pContext)
{
    WriteContext& context = *(WriteContext*)pContext;
    CString strText = pItem->FormatValue();
    context.grid->EscapeHtml(strText);
    if (strText.IsEmpty())
        strText = _T("&nbsp;");
    AppendCell(*context.out, _T("<TD>"), strText, _T("</TD>"));
}

// A row without cells is left out.
void EndHtmlRow(CUIXGridRow*, const CUIXGridRange&, void* pContext)
{
    WriteContext& context = *(WriteContext*)pContext;
    if (context.out->GetLength() == context.fieldsStart) {
        context.out->Truncate(context.rowStart);
        return;
    }
    *context.out += CUIXGridCtrl::blank;
    *context.out += _T("</TR>");
    *context.out += CUIXGridCtrl::lineBreak;
}

void WriteHtmlHeaderCell(int nColumn, const CUIXGridRange&, void* pContext)
{
    WriteContext& context = *(WriteContext*)pContext;
    CString strText = context.grid->GetColumnName(nColumn);
    context.grid->EscapeHtml(strText);
    AppendCell(*context.out, _T("<TH>"), strText, _T("</TH>"));
}

// A global block holding the bytes and a terminating zero of nTerminator bytes; NULL when it cannot be made.
HGLOBAL MakeGlobalBlock(const void* pData, SIZE_T nBytes, SIZE_T nTerminator)
{
    HGLOBAL hData = ::GlobalAlloc(GMEM_DDESHARE, nBytes + nTerminator);
    if (hData == NULL)
        return NULL;
    BYTE* pTarget = (BYTE*)::GlobalLock(hData);
    if (pTarget == NULL) {
        ::GlobalFree(hData);
        return NULL;
    }
    memcpy(pTarget, pData, nBytes);
    memset(pTarget + nBytes, 0, nTerminator);
    ::GlobalUnlock(hData);
    return hData;
}

// Puts the block on the open clipboard; the clipboard owns it then, else it is freed.
HGLOBAL PutOnClipboard(UINT nFormat, HGLOBAL hData)
{
    if (hData != NULL && ::SetClipboardData(nFormat, hData) == NULL) {
        ::GlobalFree(hData);
        return NULL;
    }
    return hData;
}
// The stream holds the prepared blocks and a few numbers for each: one step of growth takes it all, where
// small steps would copy the growing block over and over.
UINT StreamGrowth(const CUIXGridSerializeManager& serializer)
{
    SIZE_T nBytes = kSharedFileGrowth;
    DWORD dwSize = 0;
    for (int i = 0; serializer.GetRangeData(i, dwSize) != NULL; i++)
        nBytes += dwSize + kSharedFileGrowth / 16;
    return (UINT)std::min<SIZE_T>(nBytes, UINT_MAX / 2);
}
} // namespace

int CountDecimalDigits(int nValue)
{
    int nDigits = 1;
    for (; nValue >= 10; nValue /= 10)
        nDigits++;
    return nDigits;
}

//////////////////////////////////////////////////////////////////////////////
// The range walk

void CUIXGridCtrl::IterateRangeRows(const CUIXGridRange& rangeIn, RowHook pfnPreRow, RowHook pfnPostRow,
                                    ItemHook pfnItem, void* pContext)
{
    CUIXGridRange range = rangeIn;
    range.Normalize();
    // Virtual rows are walked from the row cache, which this grid does not keep: none are walked.
    if (virtualMode || !range.IsValid())
        return;
    // The rows as they are shown, also when no layout has ordered them since the last change.
    if ((IsSorted() || IsGrouped()) && rowPositionsDirty)
        RebuildShownList();
    const BOOL bFlat = IsSorted() && !IsGrouped();
    const CList<CUIXGridRow*, CUIXGridRow*>& lst = GetDisplayedList();
    POSITION pos = lst.FindIndex(range.m_nTop);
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
    if (pfnPreRow != NULL)
        pfnPreRow(pRow, range, pContext);
    if (pfnItem != NULL) {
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
    if (str.FindOneOf(_T("&<>")) < 0)
        return;
    str.Replace(_T("&"), _T("&amp;"));
    str.Replace(_T("<"), _T("&lt;"));
    str.Replace(_T(">"), _T("&gt;"));
}

void CUIXGridCtrl::WriteHtmlTable(CString& strOut, const CUIXGridRange& range, DWORD /*dwFlags*/)
{
    WriteContext context = MakeContext(this, &strOut, 0, CString(), range);
    strOut += _T("<TABLE BORDER=1>");
    strOut += lineBreak;
    strOut += blank;
    strOut += _T("<TR>");
    strOut += lineBreak;
    IterateRangeColumns(range, &WriteHtmlHeaderCell, &context);
    strOut += _T("</TR>");
    strOut += lineBreak;
    IterateRangeRows(range, &BeginHtmlRow, &EndHtmlRow, &WriteHtmlItem, &context);
    strOut += _T("</TABLE>");
    strOut += lineBreak;
}

void CUIXGridCtrl::WriteHtmlGrid(CString& strOut, DWORD dwFlags)
{
    if ((IsSorted() || IsGrouped()) && rowPositionsDirty)
        RebuildShownList();
    const CUIXGridRange range(columnsInfo.OrderToIndex(0), 0,
                              columnsInfo.OrderToIndex(columnsInfo.GetColumnCount(TRUE) - 1),
                              (int)GetDisplayedList().GetCount() - 1);
    WriteHtmlTable(strOut, range, dwFlags);
}

void CUIXGridCtrl::WriteHtmlCells(CUIXGridRow* pRow, CString& strOut)
{
    if (pRow == NULL)
        return;
    const CUIXGridRange range;
    WriteContext context = MakeContext(this, &strOut, 0, CString(), range);
    BeginHtmlRow(pRow, range, &context);
    for (int i = 0; i < pRow->GetItemCount(); i++) {
        if (CUIXGridItem* pItem = pRow->ItemAt(i))
            WriteHtmlItem(pItem, range, &context);
    }
    EndHtmlRow(pRow, range, &context);
}

void CUIXGridCtrl::WriteText(CString& strOut, const CUIXGridRange& range, DWORD dwFlags)
{
    WriteContext context = MakeContext(this, &strOut, dwFlags, GetTextSeparator(dwFlags), range);
    IterateRangeRows(range, &BeginTextRow, &EndTextRow, &WriteTextItem, &context);
}

void CUIXGridCtrl::QuoteText(CString& str, DWORD dwFlags)
{
    if ((dwFlags & kCopyQuoted) == 0)
        return;
    str.Replace(_T("\""), _T("\"\""));
    if (str.FindOneOf(_T(";,\"\n")) >= 0)
        str = _T("\"") + str + _T("\"");
}

CString CUIXGridCtrl::GetTextSeparator(DWORD dwFlags)
{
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
    const UINT nFormat = ::RegisterClipboardFormat(_T("HTML Format"));
    if (nFormat == 0)
        return NULL;
    // The fragment's UTF-8 bytes are counted first and converted straight into the block below.
    const int nFragment = strFragment.IsEmpty() ? 0
                                                : ::WideCharToMultiByte(CP_UTF8, 0, strFragment, strFragment.GetLength(),
                                                                        NULL, 0, NULL, NULL);
    const int nOpening = (int)strlen(kHtmlOpening);
    const int nClosing = (int)strlen(kHtmlClosing);

    // The header's length depends on its own numbers: grow it until the offsets it states are its own.
    int nHeader = kHtmlHeaderBase + 4;
    for (;;) {
        const int nStartFragment = nHeader + nOpening;
        const int nEndFragment = nStartFragment + std::max(0, nFragment);
        const int nEndHtml = nEndFragment + nClosing;
        const int nLength = kHtmlHeaderBase + CountDecimalDigits(nHeader) + CountDecimalDigits(nEndHtml) +
                            CountDecimalDigits(nStartFragment) + CountDecimalDigits(nEndFragment);
        if (nLength == nHeader)
            break;
        nHeader = nLength;
    }
    const int nStartFragment = nHeader + nOpening;
    const int nEndFragment = nStartFragment + std::max(0, nFragment);
    const int nEndHtml = nEndFragment + nClosing;
    char szHeader[sizeof(kHtmlHeaderFormat) + 64] = {};
    snprintf(szHeader, sizeof(szHeader), kHtmlHeaderFormat, nHeader, nEndHtml, nStartFragment, nEndFragment);

    // Written straight into the block: the fragment can be tens of megabytes.
    HGLOBAL hData = ::GlobalAlloc(GMEM_DDESHARE, (SIZE_T)nEndHtml + 1);
    BYTE* pTarget = hData != NULL ? (BYTE*)::GlobalLock(hData) : NULL;
    if (pTarget == NULL) {
        if (hData != NULL)
            ::GlobalFree(hData);
        return NULL;
    }
    memcpy(pTarget, szHeader, nHeader);
    memcpy(pTarget + nHeader, kHtmlOpening, nOpening);
    if (nFragment > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, strFragment, strFragment.GetLength(), (LPSTR)pTarget + nStartFragment,
                              nFragment, NULL, NULL);
    memcpy(pTarget + nEndFragment, kHtmlClosing, nClosing);
    pTarget[nEndHtml] = 0;
    ::GlobalUnlock(hData);
    return PutOnClipboard(nFormat, hData);
}

HGLOBAL CUIXGridCtrl::SetClipboardText(const CString& strText)
{
    return PutOnClipboard(CF_UNICODETEXT,
                          MakeGlobalBlock((LPCWSTR)strText, strText.GetLength() * sizeof(WCHAR), sizeof(WCHAR)));
}

HGLOBAL CUIXGridCtrl::CopyGridFormat(BOOL bMove)
{
    moveOnPaste = bMove;
    if (serializer == NULL)
        return NULL;
    try {
        if (!serializer->PrepareDataFromSelection()) {
            ::CloseClipboard();
            return NULL;
        }
        CSharedFile file(GMEM_MOVEABLE, StreamGrowth(*serializer));
        if (!serializer->SerializeTo(file)) {
            ::CloseClipboard();
            return NULL;
        }
        HGLOBAL hData = PutOnClipboard(serializer->GetClipboardFormat(), file.Detach());
        serializer->CleanUp();
        return hData;
    } catch (COleException* e) {
        e->Delete();
    } catch (CNotSupportedException* e) {
        e->Delete();
    }
    return NULL;
}

//////////////////////////////////////////////////////////////////////////////
// The operations

BOOL CUIXGridCtrl::HasCurrentItem() const
{
    return (currentItemId.m_nRow == -2 && currentItemId.m_nColumn == -2) || currentItemId.m_nRow >= 0 ||
           currentItemId.m_nColumn >= 0;
}

BOOL CUIXGridCtrl::CanCut()
{
    return serializer != NULL && !readOnly && HasCurrentItem();
}

BOOL CUIXGridCtrl::CanCopy()
{
    return serializer != NULL && HasCurrentItem();
}

BOOL CUIXGridCtrl::CanPaste()
{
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
    if (bRange)
        range = *selectedRanges.GetTail();
    CString strHtml, strText;
    if (dwFlags & kCopyHtml) {
        if (bRange)
            WriteHtmlTable(strHtml, range, dwFlags);
        if (strHtml.IsEmpty())
            return FALSE;
    }
    const DWORD dwTextFlags = dwFlags & (kCopyQuoted | kCopyTabs);
    if (dwTextFlags != 0) {
        if (bRange)
            WriteText(strText, range, dwTextFlags);
        if (strText.IsEmpty())
            return FALSE;
    }
    if (!OpenClipboard())
        return FALSE;
    if (!::EmptyClipboard()) {
        ::CloseClipboard();
        return FALSE;
    }
    BOOL bPut = TRUE;
    if (dwFlags & kCopyHtml)
        bPut = SetClipboardHtml(strHtml) != NULL;
    if (bPut && dwTextFlags != 0)
        bPut = SetClipboardText(strText) != NULL;
    else if (bPut && (dwFlags & kCopyHtml))
        bPut = SetClipboardText(strHtml) != NULL;
    if (!bPut) {
        ::CloseClipboard();
        return FALSE;
    }
    // A failing grid format closes the clipboard itself.
    const BOOL bGrid = CopyGridFormat(FALSE) != NULL;
    ::CloseClipboard();
    return bGrid;
}

BOOL CUIXGridCtrl::Cut(DWORD dwFlags)
{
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
        const BOOL bRead = serializer->SerializeFrom(*pFile) && serializer->CanPaste(idTarget, moveOnPaste);
        delete pFile;
        if (!bRead) {
            serializer->CleanUp();
            return FALSE;
        }
        bResult = serializer->Paste(idTarget, moveOnPaste);
    } catch (CException* e) {
        e->Delete();
        serializer->CleanUp();
        return FALSE;
    }
    if (GetSafeHwnd() != NULL) {
        InvalidateRect(rectBorder);
        for (POSITION pos = oldRanges.GetHeadPosition(); pos != NULL;) {
            const CUIXGridRange& range = oldRanges.GetNext(pos);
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
    BOOL bAnswered = FALSE;
    BOOL bResult = !selectedRanges.IsEmpty();
    for (POSITION pos = selectedRanges.GetHeadPosition(); pos != NULL && bResult;)
        bResult = ClearRange(*selectedRanges.GetNext(pos), FALSE, bAsk, &bAnswered);
    if (GetSafeHwnd() != NULL)
        UpdateWindow();
    return bResult;
}

BOOL CUIXGridCtrl::CopyHtmlToClipboard()
{
    CString strHtml;
    if (!selectedRanges.IsEmpty())
        WriteHtmlTable(strHtml, *selectedRanges.GetTail(), 0);
    else
        WriteHtmlGrid(strHtml, 0);
    if (strHtml.IsEmpty() || !OpenClipboard())
        return FALSE;
    ::EmptyClipboard();
    const BOOL bResult = SetClipboardHtml(strHtml) != NULL && SetClipboardText(strHtml) != NULL;
    ::CloseClipboard();
    return bResult;
}
