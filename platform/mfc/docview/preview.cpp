// Print preview: the view asks for it (DoPrintPreview), the frame puts its bars, menu and main pane aside
// (OnSetPreviewMode), and CPreviewView shows the print view's pages, one or two side by side or zoomed, with
// a dialog bar of commands; closing gives the frame back to the view.
#include "afxwinimpl_.h"
#include "afxdlgs.h"

IMPLEMENT_DYNCREATE(CPreviewView, CScrollView)

BEGIN_MESSAGE_MAP(CPreviewView, CScrollView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETCURSOR()
    ON_WM_ERASEBKGND()
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, &CPreviewView::OnPreviewClose)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, &CPreviewView::OnPreviewPrint)
    ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, &CPreviewView::OnNumPageChange)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, &CPreviewView::OnUpdateNumPageChange)
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, &CPreviewView::OnNextPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NEXT, &CPreviewView::OnUpdateNextPage)
    ON_COMMAND(AFX_ID_PREVIEW_PREV, &CPreviewView::OnPrevPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_PREV, &CPreviewView::OnUpdatePrevPage)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, &CPreviewView::OnZoomIn)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMIN, &CPreviewView::OnUpdateZoomIn)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, &CPreviewView::OnZoomOut)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMOUT, &CPreviewView::OnUpdateZoomOut)
END_MESSAGE_MAP()

namespace {

// Screen pixels around and between the pages, and the depth of a page's shadow.
const int kMargin = 8;
const int kPageGap = 8;
const int kShadow = 3;

CFrameWnd* PreviewFrameOf(CView* pView)
{
    // The frame of the printed view, unless it is minimized: then the application's main frame.
    CFrameWnd* pFrame = pView->GetParentFrame();
    if (pFrame == NULL || pFrame->IsIconic())
        pFrame = DYNAMIC_DOWNCAST(CFrameWnd, AfxGetMainWnd());
    return pFrame;
}

} // namespace

CPrintPreviewState::CPrintPreviewState()
    : nIDMainPane(AFX_IDW_PANE_FIRST), hMenu(NULL), dwStates(AFX_CONTROLBAR_MASK(AFX_IDW_STATUS_BAR)),
      hWndFocus(NULL), hAccelTable(NULL), pViewActiveOld(NULL), lpfnCloseProc(AfxPreviewCloseProc)
{
}

void CALLBACK AfxPreviewCloseProc(CFrameWnd* pFrameWnd)
{
    CPreviewView* pView = DYNAMIC_DOWNCAST(CPreviewView, pFrameWnd->GetDlgItem(AFX_IDW_PANE_FIRST));
    if (pView != NULL)
        pView->OnPreviewClose();
}

//////////////////////////////////////////////////////////////////////////////
// The view's side: starting and ending the preview

void CView::OnFilePrintPreview()
{
    // The state outlives this call: the preview view deletes it when it closes.
    CPrintPreviewState* pState = new CPrintPreviewState;
    if (!DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, this, RUNTIME_CLASS(CPreviewView), pState)) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        delete pState;
    }
}

BOOL CView::DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                           CPrintPreviewState* pState)
{
    ASSERT(pPrintView != NULL && pPreviewViewClass != NULL && pState != NULL);
    CFrameWnd* pParent = PreviewFrameOf(pPrintView);
    CPreviewView* pView = DYNAMIC_DOWNCAST(CPreviewView, pPreviewViewClass->CreateObject());
    if (pParent == NULL || pView == NULL) {
        delete pView;
        return FALSE;
    }
    pView->m_pPreviewState = pState;
    pParent->OnSetPreviewMode(TRUE, pState);

    pView->m_pToolBar = new CDialogBar;
    if (!pView->m_pToolBar->Create(pParent, MAKEINTRESOURCE(nIDResource), CBRS_TOP, AFX_IDW_PREVIEW_BAR)) {
        pParent->OnSetPreviewMode(FALSE, pState);
        delete pView->m_pToolBar;
        pView->m_pToolBar = NULL;
        pView->m_pPreviewState = NULL;   // the caller keeps it
        delete pView;
        return FALSE;
    }
    pView->m_pToolBar->m_bAutoDelete = TRUE;

    CCreateContext context;
    context.m_pCurrentFrame = pParent;
    context.m_pCurrentDoc = GetDocument();
    context.m_pLastView = this;
    if (!pView->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), pParent, AFX_IDW_PANE_FIRST, &context)) {
        // The failed window has deleted the view object.
        pParent->OnSetPreviewMode(FALSE, pState);
        return FALSE;
    }
    pView->m_pToolBar->SetOwner(pView);

    pState->pViewActiveOld = pParent->GetActiveView();
    CView* pActiveView = pParent->GetActiveFrame()->GetActiveView();
    if (pActiveView != NULL)
        pActiveView->OnActivateView(FALSE, pActiveView, pActiveView);
    if (!pView->SetPrintView(pPrintView)) {
        // The preview ends at once (and the state goes with it): no failure for the caller to clean up.
        pView->OnPreviewClose();
        return TRUE;
    }
    pParent->SetActiveView(pView);
    pView->m_pToolBar->SendMessage(WM_IDLEUPDATECMDUI, (WPARAM)TRUE);
    pParent->RecalcLayout();
    pParent->UpdateWindow();
    return TRUE;
}

void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT, CPreviewView* pView)
{
    if (pView->m_pPrintView != NULL)
        pView->m_pPrintView->OnEndPrinting(pDC, pInfo);
    CFrameWnd* pParent = PreviewFrameOf(pView);
    pParent->OnSetPreviewMode(FALSE, pView->m_pPreviewState);
    pParent->SetActiveView(pView->m_pPreviewState->pViewActiveOld);
    if (pParent != GetParentFrame())
        OnActivateView(TRUE, this, this);
    pView->DestroyWindow();   // the object goes with its window
    pParent->RecalcLayout();
    pParent->SendMessage(WM_SETMESSAGESTRING, (WPARAM)AFX_IDS_IDLEMESSAGE, 0);
    pParent->UpdateWindow();
}

//////////////////////////////////////////////////////////////////////////////
// CPreviewView: construction

CPreviewView::CPreviewView()
    : m_pOrigView(NULL), m_pPrintView(NULL), m_pPreviewDC(NULL), m_pPreviewInfo(NULL), m_pToolBar(NULL),
      m_pPreviewState(NULL), m_pPageInfo(m_pageInfoArray), m_bPageNumDisplayed(FALSE), m_nZoomOutPages(1),
      m_nZoomState(ZOOM_OUT), m_nMaxPages(2), m_nCurrentPage(1), m_nPages(1), m_nSecondPageOffset(0),
      m_hMagnifyCursor(NULL), m_sizePrinterPPI(0, 0)
{
    for (PAGE_INFO& info : m_pageInfoArray) {
        info.rectScreen.SetRectEmpty();
        info.sizeUnscaled = info.sizeScaled = info.sizeZoomOutRatio = CSize(0, 0);
    }
}

CPreviewView::~CPreviewView()
{
    // The printer DC belongs to the print information, which deletes it.
    m_dcPrint.Detach();
    delete m_pPreviewDC;
    delete m_pPreviewInfo;
    delete m_pPreviewState;
}

int CPreviewView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CScrollView::OnCreate(lpcs) == -1)
        return -1;
    CCreateContext* pContext = (CCreateContext*)lpcs->lpCreateParams;
    m_pOrigView = pContext != NULL ? pContext->m_pLastView : NULL;
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(AFX_IDC_MAGNIFY), RT_GROUP_CURSOR);
    m_hMagnifyCursor = ::LoadCursor(hInst, MAKEINTRESOURCE(AFX_IDC_MAGNIFY));
    return 0;
}

BOOL CPreviewView::SetPrintView(CView* pPrintView)
{
    ASSERT(pPrintView != NULL);
    m_pPrintView = pPrintView;
    m_pPreviewInfo = new CPrintInfo;
    m_pPreviewInfo->m_bPreview = TRUE;
    m_pPreviewDC = new CPreviewDC;
    if (!m_pPrintView->OnPreparePrinting(m_pPreviewInfo))
        return FALSE;
    HDC hdcPrint = m_pPreviewInfo->m_pPD->m_pd.hDC;
    if (hdcPrint == NULL)
        return FALSE;   // no printer
    if (m_pPreviewInfo->m_strPageDesc.IsEmpty())
        m_pPreviewInfo->m_strPageDesc.LoadString(AFX_IDS_PREVIEWPAGEDESC);
    m_dcPrint.Attach(hdcPrint);
    m_dcPrint.m_bPrinting = TRUE;
    m_pPreviewDC->SetAttribDC(hdcPrint);

    // The job begins as on the printer, the DC then put back as it was.
    int nSaved = ::SaveDC(hdcPrint);
    {
        CClientDC dcScreen(this);
        m_pPreviewDC->SetOutputDC(dcScreen.GetSafeHdc());
        m_pPrintView->OnBeginPrinting(m_pPreviewDC, m_pPreviewInfo);
        m_pPreviewDC->ReleaseOutputDC();
    }
    ::RestoreDC(hdcPrint, nSaved);

    m_sizePrinterPPI.cx = m_dcPrint.GetDeviceCaps(LOGPIXELSX);
    m_sizePrinterPPI.cy = m_dcPrint.GetDeviceCaps(LOGPIXELSY);
    m_nPages = std::max(1u, std::min(m_pPreviewInfo->m_nNumPreviewPages, m_nMaxPages));
    m_nZoomOutPages = m_nPages;
    SetScrollSizes(MM_TEXT, CSize(1, 1));   // the mapping only: zoomed out, the scroll bar turns pages
    SetCurrentPage(m_pPreviewInfo->m_nCurPage, TRUE);
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Page geometry

CSize CPreviewView::CalcPageDisplaySize()
{
    // Zoomed out, the pages share the window less the margins and the gap between them.
    CRect client;
    GetClientRect(&client);
    int nPages = (int)std::max(1u, m_nPages);
    return CSize(std::max(1, (int)(client.Width() - 2 * kMargin - (nPages - 1) * kPageGap - kShadow) / nPages),
                 std::max(1, (int)client.Height() - 2 * kMargin - kShadow));
}

CSize CPreviewView::CalcScaleRatio(CSize windowSize, CSize actualSize)
{
    // The smaller of the two ratios, never above full size.
    if (actualSize.cx <= 0 || actualSize.cy <= 0)
        return CSize(1, 1);
    CSize ratio = (LONGLONG)windowSize.cx * actualSize.cy < (LONGLONG)windowSize.cy * actualSize.cx
                      ? CSize(windowSize.cx, actualSize.cx)
                      : CSize(windowSize.cy, actualSize.cy);
    return ratio.cx >= ratio.cy ? CSize(1, 1) : ratio;
}

void CPreviewView::SetScaledSize(UINT nPage)
{
    PAGE_INFO& info = m_pPageInfo[nPage];
    CClientDC dcScreen(NULL);
    int nScreenPPIx = dcScreen.GetDeviceCaps(LOGPIXELSX);
    int nScreenPPIy = dcScreen.GetDeviceCaps(LOGPIXELSY);
    // The page at the screen's resolution is its full size.
    info.sizeUnscaled.cx = ::MulDiv(m_dcPrint.GetDeviceCaps(HORZRES), nScreenPPIx, std::max(1L, m_sizePrinterPPI.cx));
    info.sizeUnscaled.cy = ::MulDiv(m_dcPrint.GetDeviceCaps(VERTRES), nScreenPPIy, std::max(1L, m_sizePrinterPPI.cy));
    if (info.sizeZoomOutRatio.cy == 0)
        info.sizeZoomOutRatio = CalcScaleRatio(CalcPageDisplaySize(), info.sizeUnscaled);
    CSize ratio = info.sizeZoomOutRatio;
    if (m_nZoomState == ZOOM_IN)
        ratio = CSize(1, 1);
    else if (m_nZoomState == ZOOM_MIDDLE)
        ratio = CSize(ratio.cx + ratio.cy, 2 * ratio.cy);   // halfway to full size
    info.sizeScaled.cx = ::MulDiv(info.sizeUnscaled.cx, ratio.cx, ratio.cy);
    info.sizeScaled.cy = ::MulDiv(info.sizeUnscaled.cy, ratio.cx, ratio.cy);
}

void CPreviewView::PositionPage(UINT nPage)
{
    PAGE_INFO& info = m_pPageInfo[nPage];
    CRect client;
    GetClientRect(&client);
    CPoint ptTopLeft;
    if (m_nZoomState == ZOOM_OUT) {
        // Side by side, centred in the window.
        int nTotalWidth = (int)m_nPages * info.sizeScaled.cx + (int)(m_nPages - 1) * kPageGap;
        ptTopLeft.x = std::max(kMargin, (int)(client.Width() - nTotalWidth) / 2);
        ptTopLeft.y = std::max(kMargin, (int)(client.Height() - info.sizeScaled.cy) / 2);
        m_nSecondPageOffset = info.sizeScaled.cx + kPageGap;
        ptTopLeft.x += (int)nPage * m_nSecondPageOffset;
    } else {
        // One page on a scrolled canvas of the page and its margins; centred when it is narrower.
        CPoint ptScroll = GetDeviceScrollPosition();
        ptTopLeft.x = kMargin - ptScroll.x;
        ptTopLeft.y = kMargin - ptScroll.y;
        if (info.sizeScaled.cx + 2 * kMargin < client.Width())
            ptTopLeft.x = (client.Width() - info.sizeScaled.cx) / 2;
        if (info.sizeScaled.cy + 2 * kMargin < client.Height())
            ptTopLeft.y = (client.Height() - info.sizeScaled.cy) / 2;
    }
    info.rectScreen = CRect(ptTopLeft, info.sizeScaled);
}

void CPreviewView::ApplyPageScale(UINT nPage)
{
    // Printer pixels to screen pixels: the printer's to the screen's resolution, times the zoom.
    const PAGE_INFO& info = m_pPageInfo[nPage];
    int nPrinterWidth = std::max(1, m_dcPrint.GetDeviceCaps(HORZRES));
    m_pPreviewDC->SetScaleRatio(std::max(1L, info.sizeScaled.cx), nPrinterWidth);
    m_pPreviewDC->SetTopLeftOffset(info.rectScreen.TopLeft());
}

void CPreviewView::UpdatePageScrollBar()
{
    if (m_nZoomState != ZOOM_OUT || m_pPreviewInfo == NULL)
        return;
    // Zoomed out, the vertical bar turns the pages (when their number is known).
    UINT nMin = m_pPreviewInfo->GetMinPage();
    UINT nMax = m_pPreviewInfo->GetMaxPage();
    BOOL bShow = nMax < 0x8000 && nMax > nMin;
    ShowScrollBar(SB_HORZ, FALSE);
    ShowScrollBar(SB_VERT, bShow);
    if (bShow) {
        SCROLLINFO info = { sizeof(SCROLLINFO), SIF_PAGE | SIF_RANGE | SIF_POS, (int)nMin, (int)nMax, 1,
                            (int)m_nCurrentPage, 0 };
        SetScrollInfo(SB_VERT, &info, TRUE);
    }
}

void CPreviewView::SetCurrentPage(UINT nPage, BOOL bClearRatios)
{
    UINT nMin = m_pPreviewInfo->GetMinPage();
    UINT nMax = std::max(nMin, m_pPreviewInfo->GetMaxPage());
    m_nCurrentPage = std::max(nMin, std::min(nPage, nMax));
    for (UINT i = 0; i < m_nPages; i++) {
        if (bClearRatios)
            m_pPageInfo[i].sizeZoomOutRatio = CSize(0, 0);
        SetScaledSize(i);
        PositionPage(i);
    }
    UpdatePageScrollBar();
    Invalidate(TRUE);
}

BOOL CPreviewView::FindPageRect(CPoint& point, UINT& nPage)
{
    for (UINT i = 0; i < m_nPages; i++) {
        if (m_pPageInfo[i].rectScreen.PtInRect(point)) {
            // The point on the page, in the page's screen pixels.
            point -= m_pPageInfo[i].rectScreen.TopLeft();
            nPage = i;
            return TRUE;
        }
    }
    return FALSE;
}

void CPreviewView::SetZoomState(UINT nNewState, UINT nPage, CPoint point)
{
    if (nNewState == m_nZoomState)
        return;
    CSize sizeOld = m_pPageInfo[std::min(nPage, 1u)].sizeScaled;
    m_nZoomState = nNewState;
    if (nNewState == ZOOM_OUT) {
        m_nPages = m_nZoomOutPages;
        ShowScrollBar(SB_BOTH, FALSE);
        SetScrollSizes(MM_TEXT, CSize(1, 1));
        SetCurrentPage(m_nCurrentPage, TRUE);
        return;
    }
    // Zoomed, one page: the one clicked on.
    if (m_nPages > 1 && nPage == 1)
        m_nCurrentPage++;
    m_nPages = 1;
    SetScaledSize(0);
    CSize sizeScaled = m_pPageInfo[0].sizeScaled;
    SetScrollSizes(MM_TEXT, sizeScaled + CSize(2 * kMargin, 2 * kMargin),
                   CSize(std::max(1L, sizeScaled.cx / 10), std::max(1L, sizeScaled.cy / 10)),
                   CSize(std::max(1L, sizeScaled.cx / 50), std::max(1L, sizeScaled.cy / 50)));
    // The point clicked on stays under the mouse (in the middle, when no point was given).
    CRect client;
    GetClientRect(&client);
    if (sizeOld.cx > 0 && sizeOld.cy > 0 && point != CPoint(0, 0)) {
        CPoint ptNew(::MulDiv(point.x, sizeScaled.cx, sizeOld.cx), ::MulDiv(point.y, sizeScaled.cy, sizeOld.cy));
        CPoint ptCenter = client.CenterPoint();
        ScrollToDevicePosition(CPoint(ptNew.x + kMargin - ptCenter.x, ptNew.y + kMargin - ptCenter.y));
    }
    PositionPage(0);
    Invalidate(TRUE);
}

void CPreviewView::DoZoom(UINT nPage, CPoint point)
{
    SetZoomState(m_nZoomState == ZOOM_IN ? (UINT)ZOOM_OUT : m_nZoomState + 1, nPage, point);
}

//////////////////////////////////////////////////////////////////////////////
// Drawing

void CPreviewView::OnPrepareDC(CDC* pDC, CPrintInfo*)
{
    // The page rectangles already hold the scroll position.
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(0, 0);
}

BOOL CPreviewView::OnEraseBkgnd(CDC* pDC)
{
    // Around the sheets only: the sheets are painted over at once, and would flicker.
    int nSaved = pDC->SaveDC();
    UINT nLastPage = m_pPreviewInfo != NULL ? m_pPreviewInfo->GetMaxPage() : 0;
    for (UINT i = 0; i < m_nPages && m_nCurrentPage + i <= nLastPage; i++)
        pDC->ExcludeClipRect(&m_pPageInfo[i].rectScreen);
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_APPWORKSPACE));
    pDC->RestoreDC(nSaved);
    return TRUE;
}

void CPreviewView::OnDraw(CDC* pDC)
{
    if (m_pPrintView == NULL || m_dcPrint.m_hDC == NULL)
        return;
    UINT nPagesDisplayed = 0;
    for (UINT i = 0; i < m_nPages; i++) {
        UINT nPage = m_nCurrentPage + i;
        if (nPage > m_pPreviewInfo->GetMaxPage())
            break;
        PositionPage(i);
        const CRect& rectPage = m_pPageInfo[i].rectScreen;
        // A sheet of paper with its shadow.
        CRect rectShadow = rectPage;
        rectShadow.OffsetRect(kShadow, kShadow);
        pDC->FillSolidRect(&rectShadow, ::GetSysColor(COLOR_3DDKSHADOW));
        pDC->FillSolidRect(&rectPage, RGB(255, 255, 255));

        // The view prints the page as on the printer; the preview DC scales it onto the sheet.
        m_pPreviewInfo->m_nCurPage = nPage;
        m_pPreviewInfo->m_bContinuePrinting = TRUE;
        int nSavedPrint = ::SaveDC(m_dcPrint.m_hDC);
        m_pPreviewDC->SetOutputDC(pDC->GetSafeHdc());
        m_pPreviewDC->ClipToPage(rectPage);
        ApplyPageScale(i);
        m_pPrintView->OnPrepareDC(m_pPreviewDC, m_pPreviewInfo);
        BOOL bPrinted = m_pPreviewInfo->m_bContinuePrinting;
        if (bPrinted) {
            m_pPreviewInfo->m_rectDraw.SetRect(0, 0, m_dcPrint.GetDeviceCaps(HORZRES), m_dcPrint.GetDeviceCaps(VERTRES));
            m_pPreviewDC->DPtoLP(&m_pPreviewInfo->m_rectDraw);
            m_pPrintView->OnPrint(m_pPreviewDC, m_pPreviewInfo);
            nPagesDisplayed++;
        }
        m_pPreviewDC->ReleaseOutputDC();
        ::RestoreDC(m_dcPrint.m_hDC, nSavedPrint);
        if (!bPrinted)
            break;   // the document ended before this page
    }
    m_pPreviewInfo->m_nCurPage = m_nCurrentPage;
    OnDisplayPageNumber(m_nCurrentPage, std::max(1u, nPagesDisplayed));
}

void CPreviewView::OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed)
{
    // The description holds one format for a page and one for several: "Page %u\nPages %u-%u\n".
    CString strFormat;
    if (!AfxExtractSubString(strFormat, m_pPreviewInfo->m_strPageDesc, nPagesDisplayed == 1 ? 0 : 1, '\n') ||
        strFormat.IsEmpty())
        return;
    CString strText;
    if (nPagesDisplayed == 1)
        strText.Format(strFormat, nPage);
    else
        strText.Format(strFormat, nPage, nPage + nPagesDisplayed - 1);
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL)
        pFrame->SendMessage(WM_SETMESSAGESTRING, 0, (LPARAM)(LPCTSTR)strText);
    m_bPageNumDisplayed = TRUE;
}

void CPreviewView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

//////////////////////////////////////////////////////////////////////////////
// Input

void CPreviewView::OnSize(UINT nType, int cx, int cy)
{
    if (m_nZoomState == ZOOM_OUT) {
        // The pages fit the new size.
        CView::OnSize(nType, cx, cy);
        if (m_pPreviewInfo != NULL)
            SetCurrentPage(m_nCurrentPage, TRUE);
        return;
    }
    CScrollView::OnSize(nType, cx, cy);
    PositionPage(0);
}

void CPreviewView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_nZoomState != ZOOM_OUT) {
        CScrollView::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    // Zoomed out, the bar turns pages.
    UINT nPage = m_nCurrentPage;
    switch (nSBCode) {
    case SB_TOP:
        nPage = m_pPreviewInfo->GetMinPage();
        break;
    case SB_BOTTOM:
        nPage = m_pPreviewInfo->GetMaxPage();
        break;
    case SB_LINEUP:
        nPage = nPage > 1 ? nPage - 1 : 1;
        break;
    case SB_LINEDOWN:
        nPage++;
        break;
    case SB_PAGEUP:
        nPage = nPage > m_nPages ? nPage - m_nPages : 1;
        break;
    case SB_PAGEDOWN:
        nPage += m_nPages;
        break;
    case SB_THUMBTRACK:
        nPage = (UINT)ThumbPosition(SB_VERT, nPos);
        break;
    default:
        return;
    }
    if (nPage != m_nCurrentPage)
        SetCurrentPage(nPage, FALSE);
}

void CPreviewView::OnLButtonDown(UINT, CPoint point)
{
    UINT nPage;
    if (FindPageRect(point, nPage))
        DoZoom(nPage, point);
}

BOOL CPreviewView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest == HTCLIENT && m_hMagnifyCursor != NULL) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        UINT nPage;
        if (FindPageRect(point, nPage)) {
            ::SetCursor(m_hMagnifyCursor);
            return TRUE;
        }
    }
    return CScrollView::OnSetCursor(pWnd, nHitTest, message);
}

//////////////////////////////////////////////////////////////////////////////
// Commands

void CPreviewView::OnPreviewClose()
{
    if (m_pToolBar != NULL) {
        m_pToolBar->DestroyWindow();
        m_pToolBar = NULL;
    }
    m_pPreviewInfo->m_nCurPage = m_nCurrentPage;
    // This view is destroyed by the end of the preview: nothing may touch it afterwards.
    m_pOrigView->OnEndPrintPreview(m_pPreviewDC, m_pPreviewInfo, CPoint(0, 0), this);
}

void CPreviewView::OnPreviewPrint()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    OnPreviewClose();
    // The print command goes the usual way, to the view active again.
    if (pMainWnd != NULL)
        pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT);
}

void CPreviewView::OnNumPageChange()
{
    if (m_nZoomState != ZOOM_OUT)
        return;
    m_nPages = m_nPages == 1 ? std::min(2u, m_nMaxPages) : 1;
    m_nZoomOutPages = m_nPages;
    SetCurrentPage(m_nCurrentPage, TRUE);
}

void CPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI)
{
    // The button offers the other choice.
    UINT nPages = m_nZoomState == ZOOM_OUT ? m_nPages : m_nZoomOutPages;
    CString strText;
    if (strText.LoadString(nPages == 1 ? AFX_IDS_TWOPAGE : AFX_IDS_ONEPAGE))
        pCmdUI->SetText(strText);
    pCmdUI->Enable(m_nZoomState == ZOOM_OUT && m_nMaxPages != 1 &&
                   (m_pPreviewInfo->GetMaxPage() > 1 || m_nPages > 1));
}

void CPreviewView::OnNextPage()
{
    SetCurrentPage(m_nCurrentPage + 1, TRUE);
}

void CPreviewView::OnUpdateNextPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nCurrentPage + m_nPages - 1 < m_pPreviewInfo->GetMaxPage());
}

void CPreviewView::OnPrevPage()
{
    if (m_nCurrentPage > m_pPreviewInfo->GetMinPage())
        SetCurrentPage(m_nCurrentPage - 1, TRUE);
}

void CPreviewView::OnUpdatePrevPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nCurrentPage > m_pPreviewInfo->GetMinPage());
}

void CPreviewView::OnZoomIn()
{
    if (m_nZoomState != ZOOM_IN)
        SetZoomState(m_nZoomState + 1, 0, CPoint(0, 0));
}

void CPreviewView::OnUpdateZoomIn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nZoomState != ZOOM_IN);
}

void CPreviewView::OnZoomOut()
{
    if (m_nZoomState != ZOOM_OUT)
        SetZoomState(m_nZoomState - 1, 0, CPoint(0, 0));
}

void CPreviewView::OnUpdateZoomOut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nZoomState != ZOOM_OUT);
}
