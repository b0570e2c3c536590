// CMFCHeaderCtrl: a list's header painted by the visual manager, with the sort marks of its sorted columns.
#include "afxheaderctrl.h"
#include "afxglobals.h"
#include "afxvisualmanager.h"
#include "visualdraw_.h"

#include <algorithm>

// Keeps the set of sorted columns with their directions and paints the header through the visual
// manager. m_sortColumns maps a column index to its ascending flag, and m_iFirstSorted names the
// column that GetSortColumn and IsAscending report, or -1. Painting and printing both go through
// Draw, which fills the background and calls OnDrawItem for the items; that asks GetColumnState
// whether to draw an arrow.
IMPLEMENT_DYNAMIC(CMFCHeaderCtrl, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CMFCHeaderCtrl, CHeaderCtrl)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_PRINTCLIENT()
END_MESSAGE_MAP()

namespace {
const int kHeaderTextMargin = 6;
}

CMFCHeaderCtrl::CMFCHeaderCtrl()
    : m_iFirstSorted(-1), m_bMultipleSort(FALSE)
{
}

CMFCHeaderCtrl::~CMFCHeaderCtrl()
{
}

// Starts a new sort unless bAdd is set, multiple sort is on and something is already sorted. An
// added column leaves m_iFirstSorted alone; adding a column that is already there just changes its
// direction.
void CMFCHeaderCtrl::SetSortColumn(int iColumn, BOOL bIsAscending, BOOL bAdd)
{
    if (!bAdd || !m_bMultipleSort || m_sortColumns.empty()) {
        m_sortColumns.clear();
        m_iFirstSorted = iColumn;
    }
    m_sortColumns[iColumn] = bIsAscending;
    if (m_hWnd != NULL)
        Invalidate();
}

void CMFCHeaderCtrl::RemoveSortColumn(int iColumn)
{
    m_sortColumns.erase(iColumn);
    // When the leading column goes, the first one left in the container takes its place.
    if (iColumn == m_iFirstSorted)
        m_iFirstSorted = m_sortColumns.empty() ? -1 : m_sortColumns.begin()->first;
    if (m_hWnd != NULL)
        Invalidate();
}

void CMFCHeaderCtrl::RemoveAllSortColumns()
{
    m_sortColumns.clear();
    m_iFirstSorted = -1;
    if (m_hWnd != NULL)
        Invalidate();
}

int CMFCHeaderCtrl::GetSortColumn() const
{
    return m_iFirstSorted;
}

BOOL CMFCHeaderCtrl::IsAscending() const
{
    return GetColumnState(m_iFirstSorted) > 0;
}

// Gives 1 for ascending, -1 for descending and 0 for an unsorted column, so IsAscending is FALSE
// when nothing is sorted.
int CMFCHeaderCtrl::GetColumnState(int iColumn) const
{
    auto it = m_sortColumns.find(iColumn);
    if (it == m_sortColumns.end())
        return 0;
    return it->second ? 1 : -1;
}

void CMFCHeaderCtrl::EnableMultipleSort(BOOL bEnable)
{
    m_bMultipleSort = bEnable;
    if (!bEnable && m_sortColumns.size() > 1) {
        // The direction must be read before the clear, after which the column would count as
        // unsorted.
        BOOL bAscending = IsAscending();
        m_sortColumns.clear();
        if (m_iFirstSorted >= 0)
            m_sortColumns[m_iFirstSorted] = bAscending;
    }
}

void CMFCHeaderCtrl::OnDrawItem(CDC* pDC, int iItem, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted)
{
    CMFCVisualManager* pManager = CMFCVisualManager::GetInstance();
    pManager->OnDrawHeaderCtrlBorder(this, pDC, rect, bIsPressed, bIsHighlighted);

    CRect rectText = rect;
    rectText.DeflateRect(kHeaderTextMargin, 0);
    int nState = GetColumnState(iItem);
    if (nState != 0) {
        CRect rectArrow(rect.right - kSortArrowArea, rect.top, rect.right, rect.bottom);
        // In a column narrower than the arrow area the text rectangle shrinks to zero width
        // instead of turning inside out.
        rectText.right = std::max<int>(rectText.left, rectArrow.left);
        pManager->OnDrawHeaderCtrlSortArrow(this, pDC, rectArrow, nState > 0);
    }

    TCHAR szText[256] = {};
    HDITEM item = {};
    item.mask = HDI_TEXT | HDI_FORMAT;
    item.pszText = szText;
    item.cchTextMax = _countof(szText);
    // On failure the border and the arrow are already painted; just the text is left out.
    if (!GetItem(iItem, &item))
        return;
    UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
    if ((item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER)
        nFormat |= DT_CENTER;
    else if ((item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT)
        nFormat |= DT_RIGHT;
    if (bIsPressed)
        rectText.OffsetRect(1, 1);
    pDC->DrawText(szText, -1, rectText, nFormat);
}

void CMFCHeaderCtrl::Draw(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CMFCVisualManager::GetInstance()->OnFillHeaderCtrlBackground(this, pDC, rectClient);
    CFont* pFont = GetFont();
    CFont* pOldFont = pDC->SelectObject(pFont != NULL ? pFont : &afxGlobalData.fontRegular);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(afxGlobalData.clrBarText);
    for (int i = 0; i < GetItemCount(); i++) {
        CRect rect;
        if (GetItemRect(i, rect))
            OnDrawItem(pDC, i, rect, FALSE, FALSE);
    }
    pDC->SelectObject(pOldFont);
}

void CMFCHeaderCtrl::OnPaint()
{
    AfxPaintBuffered(this, [this](CDC* pDC) { Draw(pDC); });
}

BOOL CMFCHeaderCtrl::OnEraseBkgnd(CDC*)
{
    // Draw fills the whole client area, so erasing first would add nothing but flicker.
    return TRUE;
}

LRESULT CMFCHeaderCtrl::OnPrintClient(CDC* pDC, UINT)
{
    Draw(pDC);
    return 0;
}
