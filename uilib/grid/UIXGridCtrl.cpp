#include "UIXGridCtrl.h"

#include "UIXGlobalData.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXGridCtrl, CUIXWnd)

BEGIN_MESSAGE_MAP(CUIXGridCtrl, CUIXWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

namespace {

const TCHAR kClassPrefix[] = _T("UIXGridCtrl");
// Space between a cell's border and its text.
const int kTextMargin = 5;
const int kSortArrowSize = 8;
const int kMinColumnWidth = 8;
const int kItemArrayGrowth = 10;

const TCHAR kLineBreak[] = _T("\r\n");

} // namespace

CUIXGridCtrl::CUIXGridCtrl()
    : hasFocus(FALSE), notInDialog(FALSE), plainGroupRows(FALSE), backgroundColor((COLORREF)-1),
      m_nRowHeaderIndent(0), m_bReadOnly(FALSE), m_bSelectionBorder(TRUE), m_bWholeRowSel(FALSE),
      m_bHighlightSortedColumn(FALSE), m_bGridLines(TRUE), m_bVariableRowHeight(FALSE)
{
}

CUIXGridCtrl::~CUIXGridCtrl()
{
    RemoveAll();
}

// ---- Window ------------------------------------------------------------------------------------------------

BOOL CUIXGridCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    CString strClass = g_uixGlobalData.RegisterWindowClass(kClassPrefix);
    return CWnd::CreateEx(0, strClass, _T(""), dwStyle, rect, pParentWnd, nID);
}

void CUIXGridCtrl::UpdateColors()
{
    backgroundColor = CUIXVisualManager::GetInstance()->GetGridBackgroundColor(this);
}

int CUIXGridCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    notInDialog = DYNAMIC_DOWNCAST(CDialog, GetParent()) == NULL;
    UpdateColors();
    return 0;
}

void CUIXGridCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CUIXWnd::OnSetFocus(pOldWnd);
    hasFocus = TRUE;
    Invalidate();
}

void CUIXGridCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CUIXWnd::OnKillFocus(pNewWnd);
    hasFocus = FALSE;
    Invalidate();
}

void CUIXGridCtrl::OnSysColorChange()
{
    CUIXWnd::OnSysColorChange();
    UpdateColors();
    RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

// ---- Columns -----------------------------------------------------------------------------------------------

int CUIXGridCtrl::InsertColumn(int nPos, LPCTSTR lpszColumn, int nWidth, int iImage, BOOL bHideable)
{
    const int nMin = GetMinColumnWidth(nPos);
    if (nWidth > 0 && nWidth < nMin)
        nWidth = nMin;
    const int nResult = m_Columns.InsertColumn(nPos, lpszColumn, nWidth, iImage, bHideable);
    if (nResult >= 0 && GetSafeHwnd() != NULL)
        Invalidate();
    return nResult;
}

int CUIXGridCtrl::GetMinColumnWidth(int /*nColumn*/) const
{
    return kMinColumnWidth;
}

// ---- Sorting -----------------------------------------------------------------------------------------------

void CUIXGridCtrl::SetSortColumn(int nColumn, BOOL bAscending, BOOL bAdd)
{
    m_Columns.SetSortColumn(nColumn, bAscending, bAdd);
    RebuildSortedRows();
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CUIXGridCtrl::SetHighlightSortedColumn(BOOL bSet, BOOL bRedraw)
{
    m_bHighlightSortedColumn = bSet;
    if (bRedraw && GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

int CUIXGridCtrl::CompareRows(CUIXGridRow* pRow1, CUIXGridRow* pRow2)
{
    for (int i = 0; i < m_Columns.GetSortColumnCount(); i++) {
        const int nColumn = m_Columns.GetSortColumn(i);
        CUIXGridItem* pItem1 = pRow1->GetItem(nColumn);
        CUIXGridItem* pItem2 = pRow2->GetItem(nColumn);
        const CString str1 = pItem1 != NULL ? pItem1->FormatValue() : CString();
        const CString str2 = pItem2 != NULL ? pItem2->FormatValue() : CString();
        int nResult = str1.Compare(str2);
        if (nResult != 0)
            return m_Columns.GetColumnState(nColumn) < 0 ? -nResult : nResult;
    }
    return 0;
}

void CUIXGridCtrl::RebuildSortedRows()
{
    m_lstShownRows.Copy(m_lstRows);
    if (!IsSorted())
        return;
    CUIXGridRow** pFirst = m_lstShownRows.GetData();
    std::stable_sort(pFirst, pFirst + m_lstShownRows.GetSize(),
                     [this](CUIXGridRow* p1, CUIXGridRow* p2) { return CompareRows(p1, p2) < 0; });
}

void CUIXGridCtrl::InsertShownRow(CUIXGridRow* pRow)
{
    if (!IsSorted()) {
        m_lstShownRows.Add(pRow);
        return;
    }
    // After every row that does not sort behind it: the place a stable sort gives the newest row.
    CUIXGridRow** pFirst = m_lstShownRows.GetData();
    CUIXGridRow** pLast = pFirst + m_lstShownRows.GetSize();
    CUIXGridRow** pAt = std::upper_bound(pFirst, pLast, pRow,
                                         [this](CUIXGridRow* p1, CUIXGridRow* p2) { return CompareRows(p1, p2) < 0; });
    m_lstShownRows.InsertAt(pAt - pFirst, pRow);
}

// ---- Rows --------------------------------------------------------------------------------------------------

CUIXGridRow* CUIXGridCtrl::NewRow()
{
    return new CUIXGridRow(kItemArrayGrowth);
}

CUIXGridRow* CUIXGridCtrl::CreateRow(int nColumns)
{
    CUIXGridRow* pRow = NewRow();
    for (int i = 0; i < nColumns; i++)
        pRow->AddItem(new CUIXGridItem);
    return pRow;
}

int CUIXGridCtrl::AddRow(CUIXGridRow* pRow, BOOL bRedraw)
{
    ASSERT_VALID(pRow);
    pRow->m_pWndList = this;
    const int nId = (int)m_lstRows.Add(pRow);
    InsertShownRow(pRow);
    if (bRedraw && GetSafeHwnd() != NULL)
        Invalidate();
    return nId;
}

void CUIXGridCtrl::RemoveAll()
{
    m_lstShownRows.RemoveAll();
    for (INT_PTR i = 0; i < m_lstRows.GetSize(); i++)
        delete m_lstRows[i];
    m_lstRows.RemoveAll();
}

CUIXGridRow* CUIXGridCtrl::GetRow(int nId) const
{
    return nId >= 0 && nId < m_lstRows.GetSize() ? m_lstRows[nId] : NULL;
}

CUIXGridRow* CUIXGridCtrl::GetDisplayedRow(int nPos) const
{
    return nPos >= 0 && nPos < m_lstShownRows.GetSize() ? m_lstShownRows[nPos] : NULL;
}

// ---- HTML --------------------------------------------------------------------------------------------------

void CUIXGridCtrl::EscapeHtml(CString& str)
{
    str.Replace(_T("<"), _T("&lt;"));
    str.Replace(_T(">"), _T("&gt;"));
}

void CUIXGridCtrl::WriteHtmlTable(CString& strOut, const CUIXGridRange& rangeIn, DWORD /*dwFlags*/)
{
    CUIXGridRange range = rangeIn;
    range.Normalize();
    // The columns of the range: in display order, from the first boundary column met to the second.
    CArray<int, int> visible, columns;
    m_Columns.GetVisibleColumns(visible);
    BOOL bInside = FALSE;
    for (INT_PTR i = 0; i < visible.GetSize(); i++) {
        const int nColumn = visible[i];
        const BOOL bBoundary = nColumn == range.m_nLeft || nColumn == range.m_nRight;
        if (bBoundary || bInside)
            columns.Add(nColumn);
        if (bBoundary) {
            if (bInside || range.m_nLeft == range.m_nRight)
                break;
            bInside = TRUE;
        }
    }

    strOut += _T("<TABLE BORDER=1>");
    strOut += kLineBreak;
    CString strHeader;
    for (INT_PTR i = 0; i < columns.GetSize(); i++)
        strHeader += _T("  <TH>") + m_Columns.GetColumnName(columns[i]) + _T("</TH>") + kLineBreak;
    strOut += CString(_T(" <TR>")) + kLineBreak + strHeader + _T("</TR>") + kLineBreak;

    for (int nPos = std::max(range.m_nTop, 0); nPos <= range.m_nBottom && nPos < m_lstShownRows.GetSize(); nPos++) {
        CUIXGridRow* pRow = m_lstShownRows[nPos];
        if (!pRow->IsVisible())
            continue;
        CString strRow;
        for (INT_PTR i = 0; i < columns.GetSize(); i++) {
            CUIXGridItem* pItem = pRow->GetItem(columns[i]);
            if (pItem == NULL)
                continue;
            CString strText = pItem->FormatValue();
            if (strText.IsEmpty())
                strText = _T("&nbsp;");
            EscapeHtml(strText);
            strRow += _T("  <TD>") + strText + _T("</TD>") + kLineBreak;
        }
        if (!strRow.IsEmpty())
            strOut += CString(_T(" <TR>")) + kLineBreak + strRow + _T(" </TR>") + kLineBreak;
    }
    strOut += _T("</TABLE>");
    strOut += kLineBreak;
}

void CUIXGridCtrl::WriteHtmlGrid(CString& strOut, DWORD dwFlags)
{
    CArray<int, int> visible;
    m_Columns.GetVisibleColumns(visible);
    const int nFirst = visible.IsEmpty() ? -1 : visible[0];
    const int nLast = visible.IsEmpty() ? -1 : visible[visible.GetSize() - 1];
    WriteHtmlTable(strOut, CUIXGridRange(nFirst, 0, nLast, (int)m_lstShownRows.GetSize() - 1), dwFlags);
}

// ---- Painting ----------------------------------------------------------------------------------------------

CFont* CUIXGridCtrl::SelectGridFont(CDC* pDC)
{
    HFONT hFont = font != NULL ? font : (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
    return pDC->SelectObject(CFont::FromHandle(hFont));
}

int CUIXGridCtrl::GetRowHeight()
{
    CClientDC dc(this);
    CFont* pOldFont = SelectGridFont(&dc);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOldFont);
    return tm.tmHeight + 4;
}

CRect CUIXGridCtrl::GetHeaderRect()
{
    CRect rect;
    GetClientRect(rect);
    rect.bottom = rect.top + GetRowHeight();
    return rect;
}

BOOL CUIXGridCtrl::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

void CUIXGridCtrl::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

void CUIXGridCtrl::OnDraw(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CFont* pOldFont = SelectGridFont(pDC);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CArray<int, int> columns;
    m_Columns.GetVisibleColumns(columns);
    const int nRowHeight = GetRowHeight();
    CRect rectHeader = rectClient;
    rectHeader.bottom = rectHeader.top + nRowHeight;
    DrawHeader(pDC, columns, rectHeader);
    CRect rectRows = rectClient;
    rectRows.top = rectHeader.bottom;
    CUIXVisualManager::GetInstance()->OnFillGridEmptyArea(this, pDC, rectRows);
    DrawRows(pDC, columns, rectRows, nRowHeight);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
}

void CUIXGridCtrl::DrawHeader(CDC* pDC, const CArray<int, int>& columns, const CRect& rectHeader)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    pManager->OnFillGridHeaderBackground(this, pDC, rectHeader);
    pDC->SetTextColor(g_uixGlobalData.colorButtonText);
    int x = rectHeader.left;
    for (INT_PTR i = 0; i < columns.GetSize(); i++) {
        const int nColumn = columns[i];
        CRect rectItem(x, rectHeader.top, x + m_Columns.GetColumnWidth(nColumn), rectHeader.bottom);
        x = rectItem.right;
        pManager->OnFillGridHeaderItem(this, pDC, rectItem);
        CRect rectText = rectItem;
        rectText.DeflateRect(kTextMargin, 0);
        const int nState = m_Columns.GetColumnState(nColumn);
        if (nState != 0 && rectText.Width() > kSortArrowSize) {
            CRect rectArrow(rectText.right - kSortArrowSize, rectText.CenterPoint().y - kSortArrowSize / 2,
                            rectText.right, rectText.CenterPoint().y + kSortArrowSize / 2);
            pManager->OnDrawGridSortArrow(this, pDC, rectArrow, nState > 0);
            rectText.right = rectArrow.left - 2;
        }
        pDC->DrawText(m_Columns.GetColumnName(nColumn), rectText,
                      DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
}

void CUIXGridCtrl::DrawRows(CDC* pDC, const CArray<int, int>& columns, const CRect& rectRows, int nRowHeight)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    const COLORREF clrText = colors.colorText != (COLORREF)-1 ? colors.colorText : g_uixGlobalData.colorWindowText;
    const COLORREF clrLine = colors.colorHorzLine != (COLORREF)-1 ? colors.colorHorzLine
                                                                  : g_uixGlobalData.colorButtonFace;
    CPen penLine(PS_SOLID, 1, clrLine);
    int y = rectRows.top;
    for (INT_PTR nPos = 0; nPos < m_lstShownRows.GetSize() && y < rectRows.bottom; nPos++) {
        CUIXGridRow* pRow = m_lstShownRows[nPos];
        if (!pRow->IsVisible())
            continue;
        int x = rectRows.left;
        for (INT_PTR i = 0; i < columns.GetSize(); i++) {
            const int nColumn = columns[i];
            CRect rectItem(x, y, x + m_Columns.GetColumnWidth(nColumn), y + nRowHeight);
            x = rectItem.right;
            const BOOL bSorted = m_bHighlightSortedColumn && m_Columns.IsSortedColumn(nColumn);
            const COLORREF clrItem = pManager->OnFillGridItem(this, pDC, rectItem, FALSE, FALSE, bSorted);
            CUIXGridItem* pItem = pRow->GetItem(nColumn);
            if (pItem != NULL) {
                CRect rectText = rectItem;
                rectText.DeflateRect(kTextMargin, 0);
                pDC->SetTextColor(clrItem != (COLORREF)-1 ? clrItem : clrText);
                pDC->DrawText(pItem->FormatValue(), rectText,
                              DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
            }
            if (m_bGridLines) {
                CPen* pOldPen = pDC->SelectObject(&penLine);
                pDC->MoveTo(rectItem.right - 1, rectItem.top);
                pDC->LineTo(rectItem.right - 1, rectItem.bottom);
                pDC->MoveTo(rectItem.left, rectItem.bottom - 1);
                pDC->LineTo(rectItem.right, rectItem.bottom - 1);
                pDC->SelectObject(pOldPen);
            }
        }
        y += nRowHeight;
    }
}
