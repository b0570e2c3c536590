// CView: a document's window in a frame; activation, painting, the command route to the document, printing.
#include "afxwinimpl_.h"
#include "afxext.h"
#if __has_include("afxdlgs.h")
#include "afxdlgs.h"
// Defined only when the dialog header exists; it switches the printing code below between the
// PRINTDLG-based form and a form in which DoPreparePrinting returns FALSE.
#define AFX_HAVE_PRINT_DIALOG_ 1
#endif

// Ties a window inside a frame to a document, and drives both screen painting and printing through
// the same OnDraw. Creation attaches the view to the document named in the creation context, and
// destruction detaches it and clears the frame's active view. Commands go to the view first and
// then to its document. Printing runs from OnFilePrint through OnPreparePrinting, OnBeginPrinting,
// a page loop and OnEndPrinting, with one CPrintInfo carrying the page range, the printer DC and
// the continue flag between the steps.
IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage)
    ON_COMMAND_EX(ID_NEXT_PANE, &CView::OnNextPaneCmd)
    ON_UPDATE_COMMAND_UI(ID_NEXT_PANE, &CView::OnUpdateNextPaneMenu)
    ON_COMMAND_EX(ID_PREV_PANE, &CView::OnNextPaneCmd)
    ON_UPDATE_COMMAND_UI(ID_PREV_PANE, &CView::OnUpdateNextPaneMenu)
END_MESSAGE_MAP()

CView::CView()
    : m_pDocument(NULL)
{
}

CView::~CView()
{
    // The document must drop its pointer to this view before the object goes away, or later
    // updates would reach freed memory.
    if (m_pDocument != NULL)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    // A derived class may have chosen its own window class already; the shared one is registered
    // on first need and fills in only when none is given.
    if (cs.lpszClass == NULL) {
        VERIFY(AfxDeferRegisterClass(AFX_WNDFRAMEORVIEW_REG));
        cs.lpszClass = _afxWndFrameOrView;
    }
    // A view's border is the sunken client edge.
    if (cs.style & WS_BORDER) {
        // The flat border is exchanged for the client edge, not added to it, so the window does
        // not end up with two borders.
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style &= ~WS_BORDER;
    }
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    // The window must exist before the document learns of the view, since joining a document can
    // lead to calls that use the window.
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // The document comes with the creation context.
    CCreateContext* pContext = (CCreateContext*)lpcs->lpCreateParams;
    // Both tests matter: a view can be created with no context, or with a context that names no
    // document. It then lives with m_pDocument still NULL, which the other methods allow for.
    if (pContext != NULL && pContext->m_pCurrentDoc != NULL)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    // The frame must not keep a dying view as its active one, because commands and focus would
    // still be sent to it. This happens before the base handler, while the parent chain is intact.
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(NULL);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
    // The view owns itself and must therefore be allocated with new. This is the last message of
    // the window, and no member may be touched after this line.
    delete this;
}

void CView::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    // For example, with a 2 pixel edge, a 17 pixel vertical bar and no horizontal one, a client
    // area of 0,0,100,100 becomes -2,-2,102,102 and then -2,-2,119,102.
    if (nAdjustType != adjustBorder) {
        // Outside adjustment: the client edge and the scroll bars lie outside the client area.
        ::AdjustWindowRectEx(lpClientRect, 0, FALSE, GetExStyle());
        DWORD dwStyle = GetStyle();
        if (dwStyle & WS_VSCROLL)
            lpClientRect->right += ::GetSystemMetrics(SM_CXVSCROLL);
        if (dwStyle & WS_HSCROLL)
            lpClientRect->bottom += ::GetSystemMetrics(SM_CYHSCROLL);
        return;
    }
    CWnd::CalcWindowRect(lpClientRect, nAdjustType);
}

CScrollBar* CView::GetScrollBarCtrl(int) const
{
    return NULL;   // views scroll with their own scroll bars
}

CSplitterWnd* PASCAL CView::GetParentSplitter(const CWnd* pWnd, BOOL)
{
    // Just the direct parent is examined, so a view nested deeper inside a pane is not found to be
    // in a splitter. The second parameter is ignored.
    CWnd* pParent = pWnd != NULL ? pWnd->GetParent() : NULL;
    if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CSplitterWnd)))
        return NULL;
    return (CSplitterWnd*)pParent;
}

//////////////////////////////////////////////////////////////////////////////
// Commands, updates and activation

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The view's own message map wins; the document sees the command only if the view left it
    // unhandled. FALSE lets the caller go on along its route.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (m_pDocument != NULL)
        return m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    return FALSE;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate()
{
    // A NULL sender can never equal this, so the default OnUpdate repaints the whole view the
    // first time.
    OnUpdate(NULL, 0, NULL);
}

void CView::OnUpdate(CView* pSender, LPARAM, CObject*)
{
    // The view that caused a change is expected to have updated its own display already, so it is
    // skipped.
    if (pSender != this)
        Invalidate(TRUE);
}

BOOL CView::IsSelected(const CObject*) const
{
    return FALSE;
}

void CView::OnActivateView(BOOL bActivate, CView*, CView*)
{
    // The active view of the active frame has the focus.
    if (bActivate && IsTopParentActive())
        SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*)
{
}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    // When the base class refuses activation, the frame's active view must stay as it is.
    int nResult = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT)
        return nResult;
    // A click in a view makes it the frame's active view.
    CFrameWnd* pParentFrame = GetParentFrame();
    if (pParentFrame != NULL) {
        // If this view is already active but neither it nor a child has the focus, SetActiveView
        // would see no change and do nothing. OnActivateView is then called directly to bring the
        // focus back.
        CView* pView = pParentFrame->GetActiveView();
        HWND hWndFocus = ::GetFocus();
        if (pView == this && m_hWnd != hWndFocus && !::IsChild(m_hWnd, hWndFocus))
            OnActivateView(TRUE, this, this);
        else
            pParentFrame->SetActiveView(this);
    }
    return nResult;
}

BOOL CView::OnNextPaneCmd(UINT nID)
{
    CSplitterWnd* pSplitter = GetParentSplitter(this, FALSE);
    if (pSplitter == NULL)
        return FALSE;   // not in a splitter: someone else may handle it
    // Both pane commands arrive here, and the identifier alone decides the direction: TRUE means
    // backwards.
    pSplitter->ActivateNext(nID == ID_PREV_PANE);
    return TRUE;
}

void CView::OnUpdateNextPaneMenu(CCmdUI* pCmdUI)
{
    CSplitterWnd* pSplitter = GetParentSplitter(this, FALSE);
    // The splitter test comes first, so a view outside a splitter shows the command disabled
    // rather than calling through NULL.
    pCmdUI->Enable(pSplitter != NULL && pSplitter->CanActivateNext(pCmdUI->m_nID == ID_PREV_PANE));
}

//////////////////////////////////////////////////////////////////////////////
// Painting

void CView::OnPaint()
{
    // The paint DC must be constructed even if nothing is drawn: its BeginPaint and EndPaint pair
    // validates the update region, without which WM_PAINT would keep coming. OnPrepareDC precedes
    // OnDraw so that the mapping is set before drawing.
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    // Print only the pages the document has; without a known count, one page.
    if (pInfo != NULL && pInfo->GetMaxPage() == 0xFFFF)
        pInfo->m_bContinuePrinting = (pInfo->m_nCurPage == 1);
}

//////////////////////////////////////////////////////////////////////////////
// Printing

CPrintInfo::CPrintInfo()
    : m_pPD(NULL), m_bDocObject(FALSE), m_dwFlags(0), m_nOffsetPage(0), m_bDirect(FALSE), m_bPreview(FALSE),
      m_bContinuePrinting(TRUE), m_nCurPage(1), m_nNumPreviewPages(0), m_lpUserData(NULL), m_rectDraw(0, 0, 0, 0),
      m_nJobNumber(-1), m_nMinPage(1), m_nMaxPage(0xFFFF), m_nFromPage(1), m_nToPage(0xFFFF)
{
#ifdef AFX_HAVE_PRINT_DIALOG_
    // The range starts as 1 to 0xFFFF, and OnPrepareDC reads that upper limit as "page count
    // unknown". The members and the dialog's fields start out equal.
    m_pPD = new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION);
    m_pPD->m_pd.nMinPage = 1;
    m_pPD->m_pd.nMaxPage = 0xFFFF;
    m_pPD->m_pd.nFromPage = 1;
    m_pPD->m_pd.nToPage = 0xFFFF;
#endif
}

CPrintInfo::~CPrintInfo()
{
#ifdef AFX_HAVE_PRINT_DIALOG_
    // The printer DC is deleted here unless someone took it over and set the field to NULL, as
    // OnFilePrint does.
    if (m_pPD != NULL && m_pPD->m_pd.hDC != NULL) {
        ::DeleteDC(m_pPD->m_pd.hDC);
        m_pPD->m_pd.hDC = NULL;
    }
    delete m_pPD;
#endif
}

#ifdef AFX_HAVE_PRINT_DIALOG_
// The dialog structure holds 16-bit page numbers and is what the getters read, so page limits must
// stay within 0 to 65535. The member is kept alongside it.
void CPrintInfo::SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; m_pPD->m_pd.nMinPage = (WORD)nMinPage; }
void CPrintInfo::SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; m_pPD->m_pd.nMaxPage = (WORD)nMaxPage; }
UINT CPrintInfo::GetMinPage() const { return m_pPD->m_pd.nMinPage; }
UINT CPrintInfo::GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
// After the dialog has run, this is the user's choice, not necessarily a page within the
// document's limits; OnFilePrint clamps it.
UINT CPrintInfo::GetFromPage() const { return m_pPD->m_pd.nFromPage; }
UINT CPrintInfo::GetToPage() const { return m_pPD->m_pd.nToPage; }
#else
// With no dialog the members are the sole store for the range.
void CPrintInfo::SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
void CPrintInfo::SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
UINT CPrintInfo::GetMinPage() const { return m_nMinPage; }
UINT CPrintInfo::GetMaxPage() const { return m_nMaxPage; }
UINT CPrintInfo::GetFromPage() const { return m_nFromPage; }
UINT CPrintInfo::GetToPage() const { return m_nToPage; }
#endif

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // An override usually sets the page limits on pInfo first and then calls DoPreparePrinting,
    // which copies them into the dialog.
    return DoPreparePrinting(pInfo);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*)
{
}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*)
{
}


BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
#ifdef AFX_HAVE_PRINT_DIALOG_
    CWinApp* pApp = AfxGetApp();
    if (pInfo == NULL || pInfo->m_pPD == NULL || pApp == NULL)
        return FALSE;
    PRINTDLG& pd = pInfo->m_pPD->m_pd;
    // Preview and direct printing cover the full range and reuse a DC that is already there.
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        // No dialog: the default printer.
        if (pd.hDC == NULL) {
            if (!pApp->GetPrinterDeviceDefaults(&pd))
                return FALSE;   // no printer installed
            if (pInfo->m_pPD->CreatePrinterDC() == NULL)
                return FALSE;
        }
        pd.nFromPage = (WORD)pInfo->GetMinPage();
        pd.nToPage = (WORD)pInfo->GetMaxPage();
    } else {
        // The fields are seeded before the dialog opens so that it offers the document's whole
        // range. Failing to get the defaults does not stop this path, unlike the one above.
        pd.nFromPage = (WORD)pInfo->GetMinPage();
        pd.nToPage = (WORD)pInfo->GetMaxPage();
        pApp->GetPrinterDeviceDefaults(&pd);
        if (pInfo->m_pPD->DoModal() != IDOK)
            return FALSE;
        // The application remembers the chosen printer, so later jobs start from it.
        pApp->SelectPrinter(pd.hDevNames, pd.hDevMode, FALSE);
    }
    // TRUE from this method therefore guarantees a printer DC.
    if (pd.hDC == NULL)
        return FALSE;
    pInfo->m_nNumPreviewPages = pApp->m_nNumPreviewPages;
    pInfo->m_strPageDesc.LoadString(AFX_IDS_PREVIEWPAGEDESC);
    return TRUE;
#else
    return FALSE;   // no print dialog available
#endif
}

void CView::OnFilePrint()
{
    CPrintInfo printInfo;
    const MSG* pMsg = GetCurrentMessage();
    // The same handler serves both print commands; only the direct one skips the dialog.
    if (pMsg->message == WM_COMMAND && LOWORD(pMsg->wParam) == ID_FILE_PRINT_DIRECT)
        printInfo.m_bDirect = TRUE;
    // FALSE also covers a user who cancelled, so no message is shown.
    if (!OnPreparePrinting(&printInfo))
        return;
#ifdef AFX_HAVE_PRINT_DIALOG_
    HDC hdcPrint = printInfo.m_pPD->m_pd.hDC;
    // An override of OnPreparePrinting can return TRUE without having made a DC.
    if (hdcPrint == NULL) {
        AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
        return;
    }
    CDC dcPrint;
    dcPrint.Attach(hdcPrint);
    // Otherwise both dcPrint and the CPrintInfo destructor would delete the same handle.
    printInfo.m_pPD->m_pd.hDC = NULL;   // the DC is ours now

    CString strTitle;
    if (m_pDocument != NULL)
        strTitle = m_pDocument->GetTitle();
    DOCINFO docInfo = {};
    docInfo.cbSize = sizeof(docInfo);
    docInfo.lpszDocName = strTitle;

    // This runs before the page range is read, so an override can still set the page count once it
    // knows the printer's metrics.
    OnBeginPrinting(&dcPrint, &printInfo);
    if (dcPrint.StartDoc(&docInfo) == SP_ERROR) {
        // OnBeginPrinting has already run, so its counterpart must run on this exit too.
        OnEndPrinting(&dcPrint, &printInfo);
        AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
        return;
    }
    // The requested range is clamped to the document's. With limits 1 to 5 and a request of 3 to
    // 9, pages 3 to 5 print; a request starting at 7 prints none.
    UINT nStartPage = std::max(printInfo.GetFromPage(), printInfo.GetMinPage());
    UINT nEndPage = std::min(printInfo.GetToPage(), printInfo.GetMaxPage());
    BOOL bError = FALSE;
    for (printInfo.m_nCurPage = nStartPage; printInfo.m_nCurPage <= nEndPage; printInfo.m_nCurPage++) {
        // Asked before StartPage, so that a view which ends the job here leaves no blank sheet.
        // Ending this way is not an error, and the document is still closed normally.
        OnPrepareDC(&dcPrint, &printInfo);
        if (!printInfo.m_bContinuePrinting)
            break;
        // The printable area is measured in device units and then converted with the mapping
        // OnPrepareDC has just set, so it must come after that call.
        printInfo.m_rectDraw.SetRect(0, 0, dcPrint.GetDeviceCaps(HORZRES), dcPrint.GetDeviceCaps(VERTRES));
        dcPrint.DPtoLP(&printInfo.m_rectDraw);
        if (dcPrint.StartPage() < 0) {
            bError = TRUE;
            break;
        }
        // The second call puts the mapping and attributes in force again in case StartPage reset
        // them. Overrides must therefore tolerate two calls for one page.
        OnPrepareDC(&dcPrint, &printInfo);
        OnPrint(&dcPrint, &printInfo);
        if (dcPrint.EndPage() < 0) {
            bError = TRUE;
            break;
        }
    }
    // A failed page discards the job instead of sending a partial one to the spooler.
    if (bError)
        dcPrint.AbortDoc();
    else
        dcPrint.EndDoc();
    // Reached after success and failure alike, while the DC is still valid, so that objects made
    // in OnBeginPrinting can be released.
    OnEndPrinting(&dcPrint, &printInfo);
#endif
}

//////////////////////////////////////////////////////////////////////////////
// Drag and drop, and scrolling by code: a plain view takes no drops and does not scroll

DROPEFFECT CView::OnDragEnter(COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT CView::OnDragOver(COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

void CView::OnDragLeave()
{
}

BOOL CView::OnDrop(COleDataObject*, DROPEFFECT, CPoint)
{
    return FALSE;
}

DROPEFFECT CView::OnDropEx(COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint)
{
    // Minus one is no real drop effect; it tells the framework that the drop was not handled here
    // and that OnDrop should be tried.
    return (DROPEFFECT)-1;
}

DROPEFFECT CView::OnDragScroll(DWORD, CPoint)
{
    return DROPEFFECT_SCROLL;
}

BOOL CView::OnScroll(UINT, UINT, BOOL)
{
    return FALSE;
}

BOOL CView::OnScrollBy(CSize, BOOL)
{
    return FALSE;
}
