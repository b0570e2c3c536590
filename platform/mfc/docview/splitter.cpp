// CSplitterWnd: panes laid out in rows and columns with draggable bars between them.
//
// Geometry, in the splitter's client area: a border of m_cxBorder/m_cyBorder pixels around all panes, then
// the columns left to right (and rows top to bottom) separated by gaps of m_cxSplitterGap/m_cySplitterGap
// pixels. Each pane's client area is exactly its column's and row's current size.
#include "afxwinimpl_.h"
#include "afxext.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_CANCELMODE()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace {

// Width of the sunken edge drawn around a pane inside the border.
const int kPaneEdge = 2;
// Most rows and columns a splitter has (pane ids are AFX_IDW_PANE_FIRST + row * 16 + col).
const int kMaxRowCol = 16;

// Gives each row (or column) its size from the space available: the ideal sizes in order, the last one
// takes the rest. A row (not the first) that would get less than its minimum is hidden and its space
// goes to the row before it.
void LayoutRowCol(CSplitterWnd::CRowColInfo* pInfo, int nMax, int nSize, int nGap)
{
    // A client area narrower than its two borders gives a negative size: 3 pixels wide with
    // borders of 2 is 3 - 4 = -1. It counts as 0 here.
    if (nSize < 0)
        nSize = 0;
    // Visits the entries in order while nSize holds what is still free. Space an entry cannot use
    // goes back to the one before it, so the current sizes plus the gaps actually spent add up to
    // the given size.
    for (int i = 0; i < nMax; i++) {
        int nWant = INT_MAX;
        // An ideal size below the minimum collapses the entry to 0 instead of widening it to the
        // minimum. Its gap is still spent, so the bars on both sides stay. The last entry wants
        // INT_MAX and so takes whatever is left.
        if (i != nMax - 1)
            nWant = pInfo[i].nIdealSize < pInfo[i].nMinSize ? 0 : pInfo[i].nIdealSize;
        if (nWant < 0)
            nWant = 0;

        if (i != 0) {
            // With size 100, gap 7 and a first entry of 95, the 5 pixels left cannot hold a bar:
            // the first entry grows to 100 and the next one gets 0.
            if (nSize <= nGap) {
                // No room for another bar: the rest belongs to the previous row.
                pInfo[i - 1].nCurSize += nSize;
                nSize = 0;
            } else {
                nSize -= nGap;
            }
        }
        if (nSize == 0) {
            pInfo[i].nCurSize = 0;
            continue;
        }
        // The gap was already taken from nSize, so it is handed back along with the rest. With
        // size 100, gap 7, a first entry of 70 and a second minimum of 25, 100 - 70 - 7 = 23 is
        // too little, and the first entry becomes 70 + 23 + 7 = 100. The first entry skips this
        // test because nothing before it could take the space.
        if (i != 0 && nSize < pInfo[i].nMinSize) {
            pInfo[i].nCurSize = 0;
            pInfo[i - 1].nCurSize += nSize + nGap;
            nSize = 0;
            continue;
        }
        pInfo[i].nCurSize = std::min(nWant, nSize);
        nSize -= pInfo[i].nCurSize;
    }
}

// A fresh row (or column) array: every entry at the minimum size, not yet laid out.
CSplitterWnd::CRowColInfo* NewRowColInfo(int nCount, int nMinSize)
{
    CSplitterWnd::CRowColInfo* pInfo = new CSplitterWnd::CRowColInfo[nCount];
    for (int i = 0; i < nCount; i++) {
        pInfo[i].nMinSize = pInfo[i].nIdealSize = nMinSize;
        // The mark -1 stays until LayoutRowCol reaches the entry, and layouts only run over the
        // rows and columns in use, not up to the maximum.
        pInfo[i].nCurSize = -1;
    }
    return pInfo;
}

// The current and minimum size of row (or column) i; both 0 when there is no such row.
void GetRowColInfo(const CSplitterWnd::CRowColInfo* pInfo, int nMax, int i, int& nCur, int& nMin)
{
    if (i < 0 || i >= nMax || pInfo == NULL) {
        nCur = nMin = 0;
        return;
    }
    nCur = pInfo[i].nCurSize;
    nMin = pInfo[i].nMinSize;
}

// Sets the ideal and minimum size of row (or column) i; ignored for no such row or a negative size.
void SetRowColInfo(CSplitterWnd::CRowColInfo* pInfo, int nMax, int i, int nIdeal, int nMin)
{
    // Only the wishes change here. The current size, and with it the pane on the screen, follows
    // at the next RecalcLayout.
    if (i < 0 || i >= nMax || pInfo == NULL || nIdeal < 0 || nMin < 0)
        return;
    pInfo[i].nIdealSize = nIdeal;
    pInfo[i].nMinSize = nMin;
}

} // namespace

// Both size arrays stay NULL until CreateCommon, which is how RecalcLayout and HitTest know there
// is nothing to work on. The default border of 2 equals kPaneEdge, so the edge around an outer
// pane just fills it; a gap of 7 holds the edges of two neighbours and 3 pixels of bar face.
CSplitterWnd::CSplitterWnd()
    : m_cxSplitter(7), m_cySplitter(7), m_cxBorderShare(0), m_cyBorderShare(0), m_cxSplitterGap(7),
      m_cySplitterGap(7), m_cxBorder(2), m_cyBorder(2), m_pDynamicViewClass(NULL), m_nMaxRows(0), m_nMaxCols(0),
      m_nRows(0), m_nCols(0), m_bHasHScroll(FALSE), m_bHasVScroll(FALSE), m_pColInfo(NULL), m_pRowInfo(NULL),
      m_bTracking(FALSE), m_bTracking2(FALSE), m_ptTrackOffset(0, 0), m_rectLimit(0, 0, 0, 0),
      m_rectTracker(0, 0, 0, 0), m_rectTracker2(0, 0, 0, 0), m_htTrack(noHit)
{
}

CSplitterWnd::~CSplitterWnd()
{
    delete[] m_pRowInfo;
    delete[] m_pColInfo;
}

//////////////////////////////////////////////////////////////////////////////
// Creation

BOOL CSplitterWnd::CreateCommon(CWnd* pParentWnd, SIZE sizeMin, DWORD dwStyle, UINT nID)
{
    // The callers set the maximum counts first, since the arrays are sized from them. More than 16
    // columns would make pane ids of one row run into those of the next.
    if (pParentWnd == NULL || m_nMaxRows < 1 || m_nMaxCols < 1 || m_nMaxRows > kMaxRowCol || m_nMaxCols > kMaxRowCol)
        return FALSE;
    // Frees the arrays of an earlier creation attempt, so the create functions can be called again
    // on the same object.
    delete[] m_pColInfo;
    delete[] m_pRowInfo;
    m_pColInfo = NewRowColInfo(m_nMaxCols, sizeMin.cx);
    m_pRowInfo = NewRowColInfo(m_nMaxRows, sizeMin.cy);
    // The splitter draws its own border and scroll bars; the panes clip it.
    DWORD dwCreateStyle = (dwStyle & ~(WS_HSCROLL | WS_VSCROLL | WS_BORDER | SPLS_DYNAMIC_SPLIT)) | WS_CLIPCHILDREN;
    // CS_DBLCLKS makes the second press of a double click arrive as WM_LBUTTONDBLCLK, which does
    // nothing here, instead of as another button-down that would start a drag. There is no
    // background brush because OnPaint fills the whole area.
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
    // The window starts with no size, so OnSize has nothing to lay out until the window is given a
    // real one.
    return CreateEx(0, lpszClass, NULL, dwCreateStyle, 0, 0, 0, 0, pParentWnd->m_hWnd, (HMENU)(UINT_PTR)nID, NULL);
}

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    if (nRows < 1 || nCols < 1 || nRows > kMaxRowCol || nCols > kMaxRowCol)
        return FALSE;
    // Current and maximum counts are the same for a static splitter. Its minimum sizes are 0, so a
    // row or column other than the last stays at size 0 until CreateView or the SetRowInfo and
    // SetColumnInfo calls give it an ideal size.
    m_nRows = m_nMaxRows = nRows;
    m_nCols = m_nMaxCols = nCols;
    // Panes are made afterwards, one CreateView per pane.
    return CreateCommon(pParentWnd, CSize(0, 0), dwStyle, nID);
}

BOOL CSplitterWnd::Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin, CCreateContext* pContext,
                          DWORD dwStyle, UINT nID)
{
    if (pContext == NULL || pContext->m_pNewViewClass == NULL)
        return FALSE;
    // Clamps each maximum to 1 or 2: a request for 5 gives 2 and a request for 0 gives 1. The
    // splitter still begins with a single pane, whose class is remembered in m_pDynamicViewClass.
    m_nMaxRows = std::min(std::max(nMaxRows, 1), 2);
    m_nMaxCols = std::min(std::max(nMaxCols, 1), 2);
    m_nRows = m_nCols = 1;
    m_pDynamicViewClass = pContext->m_pNewViewClass;
    if (!CreateCommon(pParentWnd, sizeMin, dwStyle, nID))
        return FALSE;
    return CreateView(0, 0, m_pDynamicViewClass, sizeMin, pContext);
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext)
{
    if (m_hWnd == NULL || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols || pViewClass == NULL)
        return FALSE;
    // The control id is the only link between a cell and its window, so a second window with the
    // same id would make GetPane ambiguous.
    if (GetDlgItem(IdFromRowCol(row, col)) != NULL)
        return FALSE;   // the pane exists already

    // The ideal sizes belong to the whole column and row, not to the pane. When several panes
    // share a column, the last CreateView call decides its width.
    m_pColInfo[col].nIdealSize = sizeInit.cx;
    m_pRowInfo[row].nIdealSize = sizeInit.cy;

    // Without a context the new view shows the document of the active pane.
    BOOL bSendInitialUpdate = FALSE;
    CCreateContext contextT;
    // Also works with no active view: the context then stays without document and last view, and
    // the initial update is sent all the same. When the caller passes a context, sending the
    // initial update is left to the caller.
    if (pContext == NULL) {
        CWnd* pOldView = GetActivePane();
        if (pOldView != NULL && pOldView->IsKindOf(RUNTIME_CLASS(CView))) {
            contextT.m_pLastView = (CView*)pOldView;
            contextT.m_pCurrentDoc = ((CView*)pOldView)->GetDocument();
            if (contextT.m_pCurrentDoc != NULL)
                contextT.m_pNewDocTemplate = contextT.m_pCurrentDoc->GetDocTemplate();
        }
        pContext = &contextT;
        bSendInitialUpdate = TRUE;
    }

    CWnd* pWnd = (CWnd*)pViewClass->CreateObject();
    if (pWnd == NULL)
        return FALSE;
    if (!pWnd->IsKindOf(RUNTIME_CLASS(CWnd))) {
        delete pWnd;
        return FALSE;
    }
    // The pane gets its size now; its place comes with the next layout.
    CRect rect(CPoint(0, 0), sizeInit);
    // The view gets no border of its own because the splitter draws the sunken edge around it.
    DWORD dwStyle = AFX_WS_DEFAULT_VIEW & ~WS_BORDER;
    if (!pWnd->Create(NULL, NULL, dwStyle, rect, this, (UINT)IdFromRowCol(row, col), pContext))
        return FALSE;   // a view deletes itself when its creation fails
    if (bSendInitialUpdate)
        pWnd->SendMessage(WM_INITIALUPDATE);
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Rows, columns and panes

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    // The limit is the maximum count, not the count in use, so a row that exists only as a maximum
    // can be asked for too. Before the first layout the current size reads -1.
    GetRowColInfo(m_pRowInfo, m_nMaxRows, row, cyCur, cyMin);
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    SetRowColInfo(m_pRowInfo, m_nMaxRows, row, cyIdeal, cyMin);
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    GetRowColInfo(m_pColInfo, m_nMaxCols, col, cxCur, cxMin);
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    SetRowColInfo(m_pColInfo, m_nMaxCols, col, cxIdeal, cxMin);
}

DWORD CSplitterWnd::GetScrollStyle() const
{
    return (m_bHasHScroll ? WS_HSCROLL : 0) | (m_bHasVScroll ? WS_VSCROLL : 0);
}

void CSplitterWnd::SetScrollStyle(DWORD dwStyle)
{
    // Just records the two flags for GetScrollStyle; no scroll bar is made or removed here.
    m_bHasHScroll = (dwStyle & WS_HSCROLL) != 0;
    m_bHasVScroll = (dwStyle & WS_VSCROLL) != 0;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    // The range check matters because ids wrap: row 0, column 16 would have the same id as row 1,
    // column 0 and find the wrong pane.
    if (row < 0 || row >= m_nRows || col < 0 || col >= m_nCols)
        return NULL;
    return GetDlgItem(IdFromRowCol(row, col));
}

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol)
{
    // Accepts direct children only, so a view inside a nested splitter is not a pane of the outer
    // one. The id gives the place back: AFX_IDW_PANE_FIRST + 18 is row 1, column 2. In every other
    // case, a NULL window included, both outputs are -1.
    if (pWnd != NULL && pWnd->m_hWnd != NULL && ::GetParent(pWnd->m_hWnd) == m_hWnd) {
        int nID = pWnd->GetDlgCtrlID();
        if (nID >= AFX_IDW_PANE_FIRST && nID <= AFX_IDW_PANE_LAST) {
            if (pRow != NULL)
                *pRow = (nID - AFX_IDW_PANE_FIRST) / 16;
            if (pCol != NULL)
                *pCol = (nID - AFX_IDW_PANE_FIRST) % 16;
            return TRUE;
        }
    }
    if (pRow != NULL)
        *pRow = -1;
    if (pCol != NULL)
        *pCol = -1;
    return FALSE;
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol)
{
    CWnd* pView = NULL;
    // The focus window is tried only when the frame has no active view. An active view that is not
    // a pane of this splitter gives NULL without a look at the focus. With neither an active view
    // nor a focus window, the row and column outputs are left untouched, so test the return value
    // before using them.
    CFrameWnd* pFrameWnd = GetParentFrame();
    if (pFrameWnd != NULL)
        pView = pFrameWnd->GetActiveView();
    if (pView == NULL)
        pView = CWnd::GetFocus();
    if (pView != NULL && !IsChildPane(pView, pRow, pCol))
        pView = NULL;
    return pView;
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    // A window passed in takes precedence, and row and col are then ignored.
    CWnd* pPane = pWnd != NULL ? pWnd : GetPane(row, col);
    if (pPane == NULL)
        return;
    CFrameWnd* pFrameWnd = GetParentFrame();
    // A view is activated through the frame so that the frame's record of the active view stays
    // right, and GetActivePane reads that record first. Other windows can only take the focus.
    if (pPane->IsKindOf(RUNTIME_CLASS(CView)) && pFrameWnd != NULL)
        pFrameWnd->SetActiveView((CView*)pPane);
    else
        pPane->SetFocus();
}

BOOL CSplitterWnd::CanActivateNext(BOOL)
{
    // Counts cells of the grid, whether or not a pane has been created in each.
    return m_nRows * m_nCols > 1;
}

void CSplitterWnd::ActivateNext(BOOL bPrev)
{
    int row = 0;
    int col = 0;
    if (GetActivePane(&row, &col) == NULL)
        return;
    // Panes in reading order, wrapping around.
    int nPanes = m_nRows * m_nCols;
    int nIndex = row * m_nCols + col;
    for (int i = 0; i < nPanes; i++) {
        // Going back adds nPanes - 1 instead of subtracting 1, which keeps the value before % from
        // being negative. In a 2 by 2 grid, back from index 0 gives (0 + 3) % 4 = 3, which is row
        // 1, column 1. After nPanes steps the index is at its start again, so the search ends even
        // if no other pane is visible.
        nIndex = (nIndex + (bPrev ? nPanes - 1 : 1)) % nPanes;
        CWnd* pPane = GetPane(nIndex / m_nCols, nIndex % m_nCols);
        if (pPane != NULL && pPane->IsWindowVisible()) {
            SetActivePane(nIndex / m_nCols, nIndex % m_nCols);
            return;
        }
    }
}

void CSplitterWnd::DeleteView(int row, int col)
{
    CWnd* pPane = GetPane(row, col);
    if (pPane == NULL)
        return;
    CFrameWnd* pFrameWnd = GetParentFrame();
    // The frame must let go of the view before the window is destroyed, or it would keep a pointer
    // to a view that is gone.
    if (pFrameWnd != NULL && pFrameWnd->GetActiveView() == pPane)
        pFrameWnd->SetActiveView(NULL);
    pPane->DestroyWindow();
}

BOOL CSplitterWnd::SplitRow(int)
{
    return FALSE;   // splitting by the user is not offered by this layer
}

BOOL CSplitterWnd::SplitColumn(int)
{
    return FALSE;
}

void CSplitterWnd::DeleteRow(int)
{
}

void CSplitterWnd::DeleteColumn(int)
{
}

//////////////////////////////////////////////////////////////////////////////
// Layout

void CSplitterWnd::GetInsideRect(CRect& rect) const
{
    ::GetClientRect(m_hWnd, &rect);
    // The result can be inverted, with right less than left, when the client area is smaller than
    // the borders.
    rect.InflateRect(-m_cxBorder, -m_cyBorder);
}

void CSplitterWnd::RecalcLayout()
{
    // Needs the window and both arrays, so a call before creation does nothing. Call it after any
    // change to ideal or minimum sizes: painting, hit testing and dragging all read the nCurSize
    // values that are computed here.
    if (m_hWnd == NULL || m_pColInfo == NULL || m_pRowInfo == NULL)
        return;
    CRect rectInside;
    GetInsideRect(rectInside);
    LayoutRowCol(m_pColInfo, m_nCols, rectInside.Width(), m_cxSplitterGap);
    LayoutRowCol(m_pRowInfo, m_nRows, rectInside.Height(), m_cySplitterGap);

    AFX_SIZEPARENTPARAMS layout;
    // Moves are collected so that the panes change place together instead of one after the other.
    // The number is only a first guess at how many there will be, and the system enlarges the
    // structure if needed.
    layout.hDWP = ::BeginDeferWindowPos((m_nCols + 1) * (m_nRows + 1) + 1);
    int x = rectInside.left;
    for (int col = 0; col < m_nCols; col++) {
        int cx = m_pColInfo[col].nCurSize;
        int y = rectInside.top;
        for (int row = 0; row < m_nRows; row++) {
            int cy = m_pRowInfo[row].nCurSize;
            HWND hWndPane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col));
            if (hWndPane != NULL) {
                CRect rect(x, y, x + cx, y + cy);
                // A pane with a sunken edge of its own draws it over the splitter's border.
                if (::GetWindowLongPtr(hWndPane, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)
                    rect.InflateRect(kPaneEdge, kPaneEdge);
                AfxRepositionWindow(&layout, hWndPane, &rect);
            }
            // The gap is added even after a hidden row. A hidden last row therefore starts beyond
            // the inside area, with height 0.
            y += cy + m_cySplitterGap;
        }
        x += cx + m_cxSplitterGap;
    }
    if (layout.hDWP != NULL)
        ::EndDeferWindowPos(layout.hDWP);
    // Without a device context this only marks the splitter's own area for repainting; the drawing
    // comes later through OnPaint.
    DrawAllSplitBars(NULL, rectInside.right, rectInside.bottom);
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    // A minimized or empty window is skipped, so the current sizes of the last real layout are
    // kept.
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        RecalcLayout();
    CWnd::OnSize(nType, cx, cy);
}

//////////////////////////////////////////////////////////////////////////////
// Painting

BOOL CSplitterWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;   // everything is painted in OnPaint
}

void CSplitterWnd::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rectArg)
{
    // No device context means the rectangle is to be invalidated, not drawn. RDW_NOCHILDREN leaves
    // the panes out, since they repaint themselves.
    if (pDC == NULL) {
        RedrawWindow(rectArg, NULL, RDW_INVALIDATE | RDW_NOCHILDREN);
        return;
    }
    CRect rect = rectArg;
    HDC hdc = pDC->m_hDC;
    switch (nType) {
    case splitBorder:
        // A sunken edge around the pane.
        ::DrawEdge(hdc, &rect, EDGE_SUNKEN, BF_RECT);
        break;
    case splitIntersection:
    case splitBox:
    case splitBar:
        ::FillRect(hdc, &rect, ::GetSysColorBrush(COLOR_BTNFACE));
        break;
    }
}

void CSplitterWnd::DrawAllSplitBars(CDC* pDC, int cxInside, int cyInside)
{
    CRect rectClient;
    GetClientRect(rectClient);
    if (pDC == NULL) {
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_NOCHILDREN);
        return;
    }
    // Everything that is not a pane is bar face; then the edges around the panes.
    OnDrawSplitter(pDC, splitBar, rectClient);
    CRect rectInside;
    GetInsideRect(rectInside);
    int x = rectInside.left;
    for (int col = 0; col < m_nCols; col++) {
        int cx = m_pColInfo[col].nCurSize;
        int y = rectInside.top;
        for (int row = 0; row < m_nRows; row++) {
            int cy = m_pRowInfo[row].nCurSize;
            // A hidden row or column gets no edge, which would otherwise show up as a small frame
            // of its own.
            if (cx > 0 && cy > 0) {
                CRect rect(x, y, x + cx, y + cy);
                // Grows the pane's rectangle outwards, so the edge lies in the border or gap and
                // takes nothing from the pane. The bar face was filled first; in the other order
                // it would cover the edges.
                rect.InflateRect(kPaneEdge, kPaneEdge);
                OnDrawSplitter(pDC, splitBorder, rect);
            }
            y += cy + m_cySplitterGap;
        }
        x += cx + m_cxSplitterGap;
    }
    (void)cxInside;
    (void)cyInside;
}

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rectInside;
    GetInsideRect(rectInside);
    DrawAllSplitBars(&dc, rectInside.right, rectInside.bottom);
}

//////////////////////////////////////////////////////////////////////////////
// Hit testing and dragging the bars

int CSplitterWnd::HitTest(CPoint pt) const
{
    if (m_pColInfo == NULL || m_pRowInfo == NULL)
        return noHit;
    CRect rectInside;
    GetInsideRect(rectInside);
    if (!rectInside.PtInRect(pt))
        return noHit;

    // Walks the same sums as RecalcLayout, so both must treat borders and gaps alike. With a
    // border of 2, a first column of 100 and a gap of 7, the first bar covers x from 102 to 108.
    // The last column has no bar after it.
    int nColBar = -1;
    int x = rectInside.left;
    for (int col = 0; col < m_nCols - 1; col++) {
        x += m_pColInfo[col].nCurSize;
        if (pt.x >= x && pt.x < x + m_cxSplitterGap) {
            nColBar = col;
            break;
        }
        x += m_cxSplitterGap;
    }
    int nRowBar = -1;
    int y = rectInside.top;
    for (int row = 0; row < m_nRows - 1; row++) {
        y += m_pRowInfo[row].nCurSize;
        if (pt.y >= y && pt.y < y + m_cySplitterGap) {
            nRowBar = row;
            break;
        }
        y += m_cySplitterGap;
    }
    // Packs both bars into one code, 15 columns to a row because 16 columns have at most 15 bars
    // between them. Row bar 1 with column bar 2 is splitterIntersection1 + 17, and 17 % 15 gives
    // back column bar 2 in OnLButtonDown.
    if (nColBar >= 0 && nRowBar >= 0)
        return splitterIntersection1 + nRowBar * 15 + nColBar;
    // The hSplitterBar codes mean the upright bars between columns, which move sideways; the
    // vSplitterBar codes mean the level bars between rows.
    if (nColBar >= 0)
        return hSplitterBar1 + nColBar;
    if (nRowBar >= 0)
        return vSplitterBar1 + nRowBar;
    return noHit;
}

void CSplitterWnd::GetHitRect(int ht, CRect& rect)
{
    // The code must name a bar that exists, as those from HitTest do, because the loops read the
    // size arrays up to it. A bar runs across the whole inside area. With a border of 2, columns
    // of 100 and 80 and a gap of 7, the second column bar starts at 2 + 100 + 7 + 80 = 189 and
    // ends at 196. Crossings and noHit give an empty rectangle.
    CRect rectInside;
    GetInsideRect(rectInside);
    rect = rectInside;
    if (ht >= hSplitterBar1 && ht <= hSplitterBar15) {
        int col = ht - hSplitterBar1;
        int x = rectInside.left;
        for (int c = 0; c <= col; c++)
            x += m_pColInfo[c].nCurSize + (c < col ? m_cxSplitterGap : 0);
        rect.left = x;
        rect.right = x + m_cxSplitterGap;
    } else if (ht >= vSplitterBar1 && ht <= vSplitterBar15) {
        int row = ht - vSplitterBar1;
        int y = rectInside.top;
        for (int r = 0; r <= row; r++)
            y += m_pRowInfo[r].nCurSize + (r < row ? m_cySplitterGap : 0);
        rect.top = y;
        rect.bottom = y + m_cySplitterGap;
    } else {
        rect.SetRectEmpty();
    }
}

void CSplitterWnd::SetSplitCursor(int ht)
{
    UINT nIDCursor = 0;
    LPCTSTR lpszFallback = NULL;
    if (ht >= hSplitterBar1 && ht <= hSplitterBar15) {
        nIDCursor = AFX_IDC_HSPLITBAR;   // the bar moves sideways
        lpszFallback = IDC_SIZEWE;
    } else if (ht >= vSplitterBar1 && ht <= vSplitterBar15) {
        nIDCursor = AFX_IDC_VSPLITBAR;   // the bar moves up and down
        lpszFallback = IDC_SIZENS;
    } else if (ht >= splitterIntersection1 && ht <= splitterIntersection225) {
        nIDCursor = AFX_IDC_SMALLARROWS;
        lpszFallback = IDC_SIZEALL;
    }
    HCURSOR hCursor = NULL;
    if (nIDCursor != 0) {
        hCursor = ::LoadCursor(AfxFindResourceHandle(MAKEINTRESOURCE(nIDCursor), RT_GROUP_CURSOR),
                               MAKEINTRESOURCE(nIDCursor));
        // Falls back to a standard system cursor when the program's resources lack the splitter's
        // own.
        if (hCursor == NULL)
            hCursor = ::LoadCursor(NULL, lpszFallback);
    } else {
        hCursor = ::LoadCursor(NULL, IDC_ARROW);
    }
    ::SetCursor(hCursor);
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Returning TRUE keeps the default handling from putting the class arrow back on each move,
    // which would make the cursor flicker over a bar.
    if (nHitTest == HTCLIENT && pWnd == this && !m_bTracking)
        return TRUE;   // OnMouseMove sets it
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CSplitterWnd::OnMouseMove(UINT, CPoint pt)
{
    // If the capture has gone elsewhere, a drag still under way is dropped. With no drag active
    // the call does nothing.
    if (GetCapture() != this)
        StopTracking(FALSE);
    if (m_bTracking) {
        // Keep the tracker inside the limits; move it only when it really moves.
        pt.Offset(m_ptTrackOffset);
        if (pt.y < m_rectLimit.top)
            pt.y = m_rectLimit.top;
        else if (pt.y > m_rectLimit.bottom)
            pt.y = m_rectLimit.bottom;
        if (pt.x < m_rectLimit.left)
            pt.x = m_rectLimit.left;
        else if (pt.x > m_rectLimit.right)
            pt.x = m_rectLimit.right;
        if (m_htTrack >= vSplitterBar1 && m_htTrack <= vSplitterBar15) {
            if (m_rectTracker.top != pt.y) {
                // The order is erase, move, draw: the first call must use the old rectangle,
                // because XOR removes the bar only where it was drawn.
                OnInvertTracker(m_rectTracker);
                m_rectTracker.OffsetRect(0, pt.y - m_rectTracker.top);
                OnInvertTracker(m_rectTracker);
            }
        } else if (m_htTrack >= hSplitterBar1 && m_htTrack <= hSplitterBar15) {
            if (m_rectTracker.left != pt.x) {
                OnInvertTracker(m_rectTracker);
                m_rectTracker.OffsetRect(pt.x - m_rectTracker.left, 0);
                OnInvertTracker(m_rectTracker);
            }
        }
    } else {
        SetSplitCursor(HitTest(pt));
    }
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint pt)
{
    if (m_bTracking)
        return;
    int ht = HitTest(pt);
    // The crossing of two bars drags the column bar.
    if (ht >= splitterIntersection1 && ht <= splitterIntersection225)
        ht = hSplitterBar1 + (ht - splitterIntersection1) % 15;
    // Crossings were turned into column bars above because GetHitRect has no rectangle for them
    // and StartTracking would give up.
    if ((ht >= hSplitterBar1 && ht <= hSplitterBar15) || (ht >= vSplitterBar1 && ht <= vSplitterBar15)) {
        StartTracking(ht);
        // Needs the rectangle that StartTracking has just set. The offset keeps the bar from
        // jumping to the mouse: a bar at 102 pressed at 105 gives -3, so a move to 135 puts the
        // bar at 132.
        m_ptTrackOffset = m_rectTracker.TopLeft() - pt;
        if (m_htTrack >= hSplitterBar1 && m_htTrack <= hSplitterBar15)
            m_ptTrackOffset.y = 0;
        else
            m_ptTrackOffset.x = 0;
    }
}

void CSplitterWnd::OnLButtonDblClk(UINT, CPoint)
{
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint)
{
    // Does nothing unless a drag is under way, so an ordinary click passes without effect.
    StopTracking(TRUE);
}

void CSplitterWnd::OnCancelMode()
{
    StopTracking(FALSE);
    CWnd::OnCancelMode();
}

void CSplitterWnd::OnCaptureChanged(CWnd* pWnd)
{
    // StopTracking releases the capture itself, which also leads here. It has cleared m_bTracking
    // by then, so an accepted drag is not cancelled halfway.
    if (pWnd != this && m_bTracking)
        StopTracking(FALSE);
    CWnd::OnCaptureChanged(pWnd);
}

void CSplitterWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Keys arrive here during a drag because StartTracking gives the splitter the focus.
    if (m_bTracking && nChar == VK_ESCAPE) {
        StopTracking(FALSE);
        return;
    }
    if (m_bTracking && nChar == VK_RETURN) {
        StopTracking(TRUE);
        return;
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CSplitterWnd::StartTracking(int ht)
{
    if (ht == noHit)
        return;
    GetHitRect(ht, m_rectTracker);
    if (m_rectTracker.IsRectEmpty())
        return;
    // Set only once the bar is known to have an area, so a refused start leaves the previous state
    // alone.
    m_htTrack = ht;
    // The bar may move anywhere inside the panes' area.
    GetInsideRect(m_rectLimit);
    // The limits apply to the bar's left or top edge, so the bar's own thickness is taken off.
    // With an inside area from 2 to 302 and a gap of 7, the left edge stops at 295 and the bar
    // ends at 302.
    if (ht >= hSplitterBar1 && ht <= hSplitterBar15)
        m_rectLimit.right -= m_cxSplitterGap;
    else
        m_rectLimit.bottom -= m_cySplitterGap;
    SetCapture();
    SetFocus();
    // Finishes pending painting before the tracker appears. A later repaint under the bar would
    // wipe part of it, and the second XOR would then leave marks instead of removing it.
    RedrawWindow(NULL, NULL, RDW_ALLCHILDREN | RDW_UPDATENOW);
    m_bTracking = TRUE;
    OnInvertTracker(m_rectTracker);
    SetSplitCursor(ht);
}

void CSplitterWnd::StopTracking(BOOL bAccept)
{
    if (!m_bTracking)
        return;
    // Cleared before the capture is released, because ReleaseCapture sends WM_CAPTURECHANGED at
    // once, and OnCaptureChanged would otherwise stop the drag a second time and invert the
    // tracker again.
    m_bTracking = FALSE;
    // Removes the bar while the panes are still in their old places; after a layout the XOR would
    // meet different pixels.
    OnInvertTracker(m_rectTracker);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (!bAccept)
        return;

    CRect rectInside;
    GetInsideRect(rectInside);
    if (m_htTrack >= hSplitterBar1 && m_htTrack <= hSplitterBar15)
        TrackColumnSize(m_rectTracker.left, m_htTrack - hSplitterBar1);
    else if (m_htTrack >= vSplitterBar1 && m_htTrack <= vSplitterBar15)
        TrackRowSize(m_rectTracker.top, m_htTrack - vSplitterBar1);
    // The track functions work from the current sizes of the old layout and only change ideal
    // sizes, so the layout has to come after them.
    RecalcLayout();
}

void CSplitterWnd::TrackColumnSize(int x, int col)
{
    if (col < 0 || col >= m_nCols)
        return;
    // The column ends where the bar now starts.
    CRect rectInside;
    GetInsideRect(rectInside);
    int xLeft = rectInside.left;
    for (int c = 0; c < col; c++)
        xLeft += m_pColInfo[c].nCurSize + m_cxSplitterGap;
    // With a border of 2, columns of 100 and 80 and a gap of 7, dropping the first bar at 132
    // gives 132 - 2 = 130. If a third column follows, the second one's ideal becomes 80 + 100 -
    // 130 = 50, and its right edge stays at 189. The last column needs no change since it takes
    // the rest. An ideal that ends up below the minimum, even a negative one, makes LayoutRowCol
    // collapse the column.
    int cx = x - xLeft;
    m_pColInfo[col].nIdealSize = cx < 0 ? 0 : cx;
    // The next column keeps its right edge where it was.
    if (col + 1 < m_nCols - 1)
        m_pColInfo[col + 1].nIdealSize += m_pColInfo[col].nCurSize - m_pColInfo[col].nIdealSize;
}

void CSplitterWnd::TrackRowSize(int y, int row)
{
    if (row < 0 || row >= m_nRows)
        return;
    CRect rectInside;
    GetInsideRect(rectInside);
    int yTop = rectInside.top;
    for (int r = 0; r < row; r++)
        yTop += m_pRowInfo[r].nCurSize + m_cySplitterGap;
    // Same arithmetic as TrackColumnSize, with heights: the row ends at the bar's top edge, and
    // the next row, unless it is the last, gives or takes the difference.
    int cy = y - yTop;
    m_pRowInfo[row].nIdealSize = cy < 0 ? 0 : cy;
    if (row + 1 < m_nRows - 1)
        m_pRowInfo[row + 1].nIdealSize += m_pRowInfo[row].nCurSize - m_pRowInfo[row].nIdealSize;
}

void CSplitterWnd::OnInvertTracker(const CRect& rect)
{
    if (rect.IsRectEmpty())
        return;
    // A half-tone bar drawn with XOR over the panes: drawing it twice removes it.
    HDC hdc = ::GetDCEx(m_hWnd, NULL, DCX_CACHE | DCX_CLIPSIBLINGS | DCX_PARENTCLIP);
    if (hdc == NULL)
        return;
    // Alternating bits, shifted by one on every other line, make a checkerboard, so the XOR
    // inverts every second pixel.
    WORD pattern[8] = { 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA };
    HBITMAP hbm = ::CreateBitmap(8, 8, 1, 1, pattern);
    HBRUSH hbr = ::CreatePatternBrush(hbm);
    HGDIOBJ hOld = ::SelectObject(hdc, hbr);
    ::PatBlt(hdc, rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
    ::SelectObject(hdc, hOld);
    ::DeleteObject(hbr);
    ::DeleteObject(hbm);
    ::ReleaseDC(m_hWnd, hdc);
}

//////////////////////////////////////////////////////////////////////////////
// Commands from the panes go on to the frame

BOOL CSplitterWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The splitter's own handlers come first. What they leave goes to the parent with the same
    // parameters, and a nonzero answer from there counts as handled.
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    HWND hWndParent = ::GetParent(m_hWnd);
    return hWndParent != NULL && ::SendMessage(hWndParent, WM_COMMAND, wParam, lParam) != 0;
}

BOOL CSplitterWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (CWnd::OnNotify(wParam, lParam, pResult))
        return TRUE;
    HWND hWndParent = ::GetParent(m_hWnd);
    if (hWndParent == NULL)
        return FALSE;
    // Once the parent has been asked, its reply is the result and the message counts as handled,
    // even when that reply is 0.
    LRESULT lResult = ::SendMessage(hWndParent, WM_NOTIFY, wParam, lParam);
    if (pResult != NULL)
        *pResult = lResult;
    return TRUE;
}
