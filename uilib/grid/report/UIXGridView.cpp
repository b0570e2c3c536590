// The grid view.
#include "UIXGridView.h"

#include "UIXGridCtrl.h"

#include <afxext.h>

#include <algorithm>

namespace {

const UINT kGridId = 1;

} // namespace

IMPLEMENT_DYNCREATE(CUIXGridView, CView)

BEGIN_MESSAGE_MAP(CUIXGridView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CUIXGridView::CUIXGridView() : GridCtrl(NULL) {}

CUIXGridView::~CUIXGridView()
{
    delete GridCtrl;
}

CUIXGridCtrl* CUIXGridView::CreateGrid()
{
    return new CUIXGridCtrl;
}

// The grid's window starts with an empty rectangle and gets its real size from OnSize. Returning
// -1 makes creation of the view's window fail, so a NULL from CreateGrid stops the view just as a
// failed Create does.
int CUIXGridView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    GridCtrl = CreateGrid();
    if (GridCtrl == NULL)
        return -1;
    return GridCtrl->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kGridId) ? 0 : -1;
}

void CUIXGridView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // SWP_NOMOVE makes the 0, 0 position ignored, so only the size changes. The pointer is NULL
    // before OnCreate and after OnDestroy.
    if (GridCtrl != NULL && GridCtrl->GetSafeHwnd() != NULL)
        GridCtrl->SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CUIXGridView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    if (GridCtrl != NULL && GridCtrl->GetSafeHwnd() != NULL)
        GridCtrl->SetFocus();
}

BOOL CUIXGridView::OnEraseBkgnd(CDC* /*pDC*/)
{
    // TRUE reports the background as erased: the grid covers the client area, and erasing beneath
    // it would only add flicker.
    return TRUE;
}

void CUIXGridView::OnDestroy()
{
    if (GridCtrl != NULL) {
        // The window goes before its object, so its destroy handlers still run on a complete grid.
        // The NULL afterwards keeps the destructor from deleting twice.
        if (GridCtrl->GetSafeHwnd() != NULL)
            GridCtrl->DestroyWindow();
        delete GridCtrl;
        GridCtrl = NULL;
    }
    CView::OnDestroy();
}

void CUIXGridView::OnDraw(CDC* /*pDC*/)
{
}

void CUIXGridView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnPrepareDC(pDC, pInfo);
}

void CUIXGridView::PrepareGridPrinting(CPrintInfo* pInfo)
{
    // The last row is inclusive: 10 rows give 0 to 9, and an empty grid gives 0 instead of -1.
    const int nLast = std::max(GridCtrl->GetListRowCount(FALSE) - 1, 0);
    GridCtrl->PreparePrinting(pInfo, 0, nLast);
}

BOOL CUIXGridView::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (GridCtrl != NULL)
        PrepareGridPrinting(pInfo);
    return DoPreparePrinting(pInfo);
}

void CUIXGridView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (GridCtrl == NULL)
        return;
    PrepareGridPrinting(pInfo);
    // Flag and DC must be set before the grid calculates its layout:
    // CUIXReportCtrl::CalcRowHeight, for one, uses printer measures only when it finds both.
    GridCtrl->printing = TRUE;
    GridCtrl->printerDC = pDC;
    GridCtrl->OnBeginPrinting(pDC, pInfo);
    CRect rectMargins;
    GridCtrl->GetPrintMargins(rectMargins, pDC, pInfo);
    pInfo->m_rectDraw.SetRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    pInfo->m_rectDraw.DeflateRect(rectMargins);
    pInfo->SetMaxPage((UINT)GridCtrl->CalcPrintLayout(pDC, pInfo));
}

void CUIXGridView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (GridCtrl == NULL || !GridCtrl->printing || GridCtrl->printerDC == NULL)
        return;
    CRect rectMargins;
    GridCtrl->GetPrintMargins(rectMargins, pDC, pInfo);
    // The framework resets m_rectDraw to the full page for each page, so the margins are taken off
    // every time without adding up.
    pInfo->m_rectDraw.DeflateRect(rectMargins);
    GridCtrl->OnPrint(pDC, pInfo);
}

void CUIXGridView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (GridCtrl == NULL)
        return;
    GridCtrl->OnEndPrinting(pDC, pInfo);
    // Printing state is cleared before AdjustLayout, so that the layout is calculated for the
    // screen again.
    GridCtrl->printing = FALSE;
    GridCtrl->printerDC = NULL;
    GridCtrl->AdjustLayout();
}
