// Print preview of a two-page view: the frame handed over to the preview and given back, the pages laid
// out and drawn through a memory DC standing in for the printer's, paging, one or two pages, zoom, and the
// ways out (the close command, Esc, closing the frame).
#include "../windows/windows_test_support.h"
#include "canvas_testing.h"
#include "docview_test_res.h"
#include <afxdlgs.h>
#include <afxext.h>

namespace {

// Runs print preview in a plain frame with one view and checks both the window state and the
// pixels drawn. PagesView reports two pages and fills a square in a colour that depends on the
// page, so a sampled pixel tells which page was drawn and whether its scale is right. The fixture
// starts a preview by command, renders it into a memory canvas and sends the preview's own
// commands. While it runs, the preview takes over the frame's first pane, menu and bars;
// afterwards the tests check that these are back.
const COLORREF kFirstPage = RGB(220, 0, 0);
const COLORREF kSecondPage = RGB(0, 0, 220);

class PreviewDoc : public CDocument
{
    DECLARE_DYNCREATE(PreviewDoc)
};
IMPLEMENT_DYNCREATE(PreviewDoc, CDocument)

// Two pages, each with a square of its own colour at printer pixels (100, 100) - (300, 300).
class PagesView : public CView
{
    DECLARE_DYNCREATE(PagesView)
public:
    // Together with m_ends this shows that the print job behind a preview is begun and ended once
    // for each preview.
    int m_begins = 0;
    int m_ends = 0;
    // Cleared by a test to send the preparation down the route that finds no printer.
    BOOL m_bHasPrinter = TRUE;

    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        if (!m_bHasPrinter)
            return DoPreparePrinting(pInfo);   // Wine has no printer: this declines
        // The upper limit decides when Next is disabled: on page 2, or with both pages showing.
        pInfo->SetMaxPage(2);
        // A memory DC stands in for the printer's.
        pInfo->m_pPD->m_pd.hDC = ::CreateCompatibleDC(NULL);
        // TRUE lets the preview go on with the DC just set, without DoPreparePrinting and its
        // search for a printer.
        return TRUE;
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { ++m_begins; }
    void OnEndPrinting(CDC*, CPrintInfo*) override { ++m_ends; }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        // The last two arguments are width and height, so the square ends at 300. Its middle is
        // (200, 200), while (50, 50) lies on bare paper; the tests sample both.
        pDC->FillSolidRect(100, 100, 200, 200, pInfo->m_nCurPage == 1 ? kFirstPage : kSecondPage);
    }

protected:
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(PagesView, CView)
BEGIN_MESSAGE_MAP(PagesView, CView)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

// Records the texts sent to the message bar.
class PreviewFrame : public CFrameWnd
{
public:
    // Keeps the last text passed by pointer; messages given as a string id leave it alone.
    CString m_strLastMessage;

protected:
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam)
    {
        // The message carries either a string id in wParam or a text pointer in lParam, and the
        // page texts come the second way.
        if (wParam == 0 && lParam != 0)
            m_strLastMessage = (LPCTSTR)lParam;
        return CFrameWnd::OnSetMessageString(wParam, lParam);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PreviewFrame, CFrameWnd)
    ON_MESSAGE(WM_SETMESSAGESTRING, &PreviewFrame::OnSetMessageString)
END_MESSAGE_MAP()

class PreviewTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // No document template is involved: the context tells the frame which view to create and
        // which document to attach it to.
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(PagesView);
        context.m_pCurrentDoc = new PreviewDoc;
        m_pFrame = new PreviewFrame;
        // The menu is given so that there is one for the preview to take away and bring back.
        ASSERT_TRUE(m_pFrame->Create(NULL, _T("preview"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600), NULL,
                                     MAKEINTRESOURCE(IDR_MDIFRAME), 0, &context));
        m_app.m_pMainWnd = m_pFrame;
        m_pToolBar = new CDialogBar;
        // Makes the bar delete itself with its window, so the fixture does not have to.
        m_pToolBar->m_bAutoDelete = TRUE;
        ASSERT_TRUE(m_pToolBar->Create(m_pFrame, IDD_DOCVIEW_FORM, WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
        // Holds the bar to 30 pixels instead of the dialog template's height, which leaves more
        // room for the pages.
        m_pToolBar->m_sizeDefault.cy = 30;
        // Makes the new view the active one, so it has to come before GetActiveView.
        m_pFrame->InitialUpdateFrame(context.m_pCurrentDoc, TRUE);
        m_pView = (PagesView*)m_pFrame->GetActiveView();
        // Remembered so that the tests can tell that this very menu is back, not just some menu.
        m_hMenu = ::GetMenu(m_pFrame->m_hWnd);
        ASSERT_TRUE(m_hMenu != NULL);
    }

    // A running preview occupies the first pane. If it was declined the ordinary view is still
    // there, the downcast fails and the result is NULL.
    CPreviewView* StartPreview()
    {
        Command(ID_FILE_PRINT_PREVIEW);
        return DYNAMIC_DOWNCAST(CPreviewView, m_pFrame->GetDlgItem(AFX_IDW_PANE_FIRST));
    }

    void Command(UINT nID) { m_pFrame->SendMessage(WM_COMMAND, nID); }

    BOOL Enabled(UINT nID)
    {
        CTestCmdUI state;
        state.m_nID = nID;
        // TRUE disables a command for which no handler is found, so a command that nobody handles
        // also counts as disabled.
        state.DoUpdate(m_pFrame, TRUE);
        return state.m_bEnabled;
    }

    // The preview drawn into a memory canvas of its client size.
    void Render(CPreviewView* pPreview, Canvas& canvas)
    {
        CRect client;
        pPreview->GetClientRect(&client);
        // The same order as in painting: OnPrepareDC sets up the DC, then OnDraw uses it.
        pPreview->OnPrepareDC(&canvas.dc);
        pPreview->OnDraw(&canvas.dc);
    }

    // A printer pixel of a displayed page on the screen.
    static CPoint OnScreen(const CPreviewView::PAGE_INFO& page, int nPrinterWidth, CPoint ptPrinter)
    {
        // Both axes are scaled by the width ratio, which works because a page keeps its
        // proportions. On a page 400 pixels wide for a printer width of 800, printer pixel 200
        // lands 100 pixels from the page's left edge.
        return CPoint(page.rectScreen.left + ::MulDiv(ptPrinter.x, page.sizeScaled.cx, nPrinterWidth),
                      page.rectScreen.top + ::MulDiv(ptPrinter.y, page.sizeScaled.cx, nPrinterWidth));
    }

    // Fits after the first preview of a test, since it expects exactly one ended print job.
    void ExpectFrameGivenBack()
    {
        EXPECT_EQ(m_pView, m_pFrame->GetDlgItem(AFX_IDW_PANE_FIRST));
        EXPECT_EQ(m_pView, m_pFrame->GetActiveView());
        EXPECT_TRUE(m_pView->IsWindowVisible());
        EXPECT_EQ(m_hMenu, ::GetMenu(m_pFrame->m_hWnd));
        EXPECT_TRUE(m_pToolBar->IsWindowVisible());
        EXPECT_EQ(nullptr, m_pFrame->GetControlBar(AFX_IDW_PREVIEW_BAR));
        // While set, this hook makes closing the frame end the preview; NULL means that closing
        // means the frame again.
        EXPECT_EQ(NULL, m_pFrame->m_lpfnCloseProc);
        EXPECT_EQ(1, m_pView->m_ends);
    }

    PreviewFrame* m_pFrame = nullptr;
    PagesView* m_pView = nullptr;
    CDialogBar* m_pToolBar = nullptr;
    HMENU m_hMenu = NULL;
};

TEST_F(PreviewTest, FrameIsHandedToThePreviewAndBack)
{
    CPreviewView* pPreview = StartPreview();
    ASSERT_TRUE(pPreview != NULL);
    EXPECT_EQ(pPreview, m_pFrame->GetActiveView());
    EXPECT_EQ(m_pView, pPreview->m_pPrintView);
    // The original view is kept under a second pane id rather than destroyed, which is how it can
    // return.
    EXPECT_EQ(m_pView, m_pFrame->GetDlgItem(AFX_IDW_PANE_SAVE));
    EXPECT_FALSE(m_pView->IsWindowVisible());
    EXPECT_EQ(NULL, ::GetMenu(m_pFrame->m_hWnd));
    EXPECT_FALSE(m_pToolBar->IsWindowVisible());
    EXPECT_EQ(1, m_pView->m_begins);

    // The preview's bar across the top, the pages below it.
    CControlBar* pPreviewBar = m_pFrame->GetControlBar(AFX_IDW_PREVIEW_BAR);
    ASSERT_TRUE(pPreviewBar != NULL);
    EXPECT_TRUE(pPreviewBar->IsWindowVisible());
    CRect rectBar;
    pPreviewBar->GetWindowRect(&rectBar);
    CRect rectPreview;
    pPreview->GetWindowRect(&rectPreview);
    // Both rectangles are in screen coordinates, so the edges can be compared directly.
    EXPECT_EQ(rectBar.bottom, rectPreview.top);

    Command(AFX_ID_PREVIEW_CLOSE);
    ExpectFrameGivenBack();
}

TEST_F(PreviewTest, PagesAreDrawnScaledOntoTheirSheets)
{
    CPreviewView* pPreview = StartPreview();
    ASSERT_TRUE(pPreview != NULL);
    int nPrinterWidth = pPreview->m_dcPrint.GetDeviceCaps(HORZRES);
    int nPrinterHeight = pPreview->m_dcPrint.GetDeviceCaps(VERTRES);
    CRect client;
    pPreview->GetClientRect(&client);

    // One page, as large as fits, centred, in the printer page's proportions.
    EXPECT_EQ(1u, pPreview->m_nPages);
    const CPreviewView::PAGE_INFO& page = pPreview->m_pPageInfo[0];
    EXPECT_TRUE(CRect(client).IntersectRect(client, page.rectScreen));
    EXPECT_LE(page.rectScreen.Height(), client.Height());
    // Compares the proportions by cross multiplication. One pixel of rounding in the width shifts
    // the difference by nPrinterHeight, one in the height by nPrinterWidth, hence the tolerance.
    EXPECT_NEAR(page.rectScreen.Width() * nPrinterHeight, page.rectScreen.Height() * nPrinterWidth, nPrinterWidth + nPrinterHeight);
    EXPECT_NEAR(client.CenterPoint().x, page.rectScreen.CenterPoint().x, 2);

    // Green occurs neither on the paper nor in a page, so a spot that was left undrawn cannot
    // pass.
    Canvas canvas(client.Width(), client.Height(), RGB(0, 255, 0));
    Render(pPreview, canvas);
    CPoint ptSquare = OnScreen(page, nPrinterWidth, CPoint(200, 200));
    EXPECT_EQ(kFirstPage, canvas.At(ptSquare.x, ptSquare.y));
    CPoint ptPaper = OnScreen(page, nPrinterWidth, CPoint(50, 50));
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(ptPaper.x, ptPaper.y));
    EXPECT_EQ(CString(_T("Page 1")), m_pFrame->m_strLastMessage);

    // Ends the preview so that tear-down meets the frame in its ordinary state.
    Command(AFX_ID_PREVIEW_CLOSE);
}

TEST_F(PreviewTest, NextPreviousAndTwoPagesSideBySide)
{
    CPreviewView* pPreview = StartPreview();
    ASSERT_TRUE(pPreview != NULL);
    int nPrinterWidth = pPreview->m_dcPrint.GetDeviceCaps(HORZRES);
    EXPECT_TRUE(Enabled(AFX_ID_PREVIEW_NEXT));
    EXPECT_FALSE(Enabled(AFX_ID_PREVIEW_PREV));

    Command(AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(2u, pPreview->m_nCurrentPage);
    EXPECT_FALSE(Enabled(AFX_ID_PREVIEW_NEXT));
    EXPECT_TRUE(Enabled(AFX_ID_PREVIEW_PREV));
    CRect client;
    pPreview->GetClientRect(&client);
    {
        Canvas canvas(client.Width(), client.Height());
        Render(pPreview, canvas);
        // Entries of m_pPageInfo go by place on the screen, not by page number: page 2 shown alone
        // is in entry 0.
        CPoint pt = OnScreen(pPreview->m_pPageInfo[0], nPrinterWidth, CPoint(200, 200));
        EXPECT_EQ(kSecondPage, canvas.At(pt.x, pt.y));
        EXPECT_EQ(CString(_T("Page 2")), m_pFrame->m_strLastMessage);
    }
    // Goes back to page 1 so that the pair shown next is pages 1 and 2.
    Command(AFX_ID_PREVIEW_PREV);
    EXPECT_EQ(1u, pPreview->m_nCurrentPage);

    // Two pages: side by side, one size, the second right of the first.
    Command(AFX_ID_PREVIEW_NUMPAGE);
    ASSERT_EQ(2u, pPreview->m_nPages);
    const CRect& first = pPreview->m_pPageInfo[0].rectScreen;
    const CRect& second = pPreview->m_pPageInfo[1].rectScreen;
    EXPECT_EQ(first.Size(), second.Size());
    EXPECT_EQ(first.top, second.top);
    // Strictly greater, so a gap has to remain between the sheets.
    EXPECT_GT(second.left, first.right);
    EXPECT_FALSE(Enabled(AFX_ID_PREVIEW_NEXT));   // both pages are showing
    {
        Canvas canvas(client.Width(), client.Height());
        Render(pPreview, canvas);
        CPoint pt1 = OnScreen(pPreview->m_pPageInfo[0], nPrinterWidth, CPoint(200, 200));
        CPoint pt2 = OnScreen(pPreview->m_pPageInfo[1], nPrinterWidth, CPoint(200, 200));
        EXPECT_EQ(kFirstPage, canvas.At(pt1.x, pt1.y));
        EXPECT_EQ(kSecondPage, canvas.At(pt2.x, pt2.y));
        EXPECT_EQ(CString(_T("Pages 1-2")), m_pFrame->m_strLastMessage);
    }

    // The page button offers the other choice.
    m_app.OnIdle(0);
    CString strButton;
    // The caption changes during idle updating, so it is read after OnIdle. This is the preview's
    // own bar, not the fixture's m_pToolBar.
    pPreview->m_pToolBar->GetDlgItem(AFX_ID_PREVIEW_NUMPAGE)->GetWindowText(strButton);
    EXPECT_EQ(CString(_T("&One Page")), strButton);

    Command(AFX_ID_PREVIEW_CLOSE);
}

TEST_F(PreviewTest, ZoomGoesThroughMiddleToFullSizeAndBack)
{
    CPreviewView* pPreview = StartPreview();
    ASSERT_TRUE(pPreview != NULL);
    // Starts from two pages, so that zooming in has to drop to one and zooming out has to bring
    // both back.
    Command(AFX_ID_PREVIEW_NUMPAGE);
    // A copy, because the entry is overwritten by each zoom step.
    CSize sizeOut = pPreview->m_pPageInfo[0].sizeScaled;
    EXPECT_FALSE(Enabled(AFX_ID_PREVIEW_ZOOMOUT));

    Command(AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_EQ((UINT)CPreviewView::ZOOM_MIDDLE, pPreview->m_nZoomState);
    EXPECT_EQ(1u, pPreview->m_nPages);
    CSize sizeMiddle = pPreview->m_pPageInfo[0].sizeScaled;
    EXPECT_GT(sizeMiddle.cx, sizeOut.cx);
    EXPECT_FALSE(Enabled(AFX_ID_PREVIEW_NUMPAGE));

    Command(AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_EQ((UINT)CPreviewView::ZOOM_IN, pPreview->m_nZoomState);
    const CPreviewView::PAGE_INFO& page = pPreview->m_pPageInfo[0];
    // Full size means that the page is no longer scaled at all.
    EXPECT_EQ(page.sizeUnscaled, page.sizeScaled);
    EXPECT_GT(page.sizeScaled.cx, sizeMiddle.cx);
    EXPECT_TRUE(pPreview->GetStyle() & WS_VSCROLL);
    EXPECT_FALSE(Enabled(AFX_ID_PREVIEW_ZOOMIN));

    // Full size scrolls like any large view; the page moves with it.
    int nTopBefore = page.rectScreen.top;
    int nScrollBefore = pPreview->GetDeviceScrollPosition().y;
    pPreview->SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_GT(pPreview->GetDeviceScrollPosition().y, nScrollBefore);
    CRect client;
    pPreview->GetClientRect(&client);
    Canvas canvas(client.Width(), client.Height());
    Render(pPreview, canvas);
    // The page moves up by as much as the view scrolled: with a top of 10 and a scroll from 0 to
    // 80 it ends at -70.
    EXPECT_EQ(nTopBefore - (pPreview->GetDeviceScrollPosition().y - nScrollBefore),
              pPreview->m_pPageInfo[0].rectScreen.top);

    // Two steps are needed, from full size to the middle size and from there to the whole pages.
    Command(AFX_ID_PREVIEW_ZOOMOUT);
    Command(AFX_ID_PREVIEW_ZOOMOUT);
    EXPECT_EQ((UINT)CPreviewView::ZOOM_OUT, pPreview->m_nZoomState);
    EXPECT_EQ(2u, pPreview->m_nPages);
    EXPECT_EQ(sizeOut, pPreview->m_pPageInfo[0].sizeScaled);

    // A click on the second page zooms in on it.
    CPoint ptClick = pPreview->m_pPageInfo[1].rectScreen.CenterPoint();
    pPreview->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptClick.x, ptClick.y));
    EXPECT_EQ((UINT)CPreviewView::ZOOM_MIDDLE, pPreview->m_nZoomState);
    // The clicked page becomes the current one; before the click it was page 1.
    EXPECT_EQ(2u, pPreview->m_nCurrentPage);

    Command(AFX_ID_PREVIEW_CLOSE);
}

TEST_F(PreviewTest, EscapeAndClosingTheFrameEndOnlyThePreview)
{
    CPreviewView* pPreview = StartPreview();
    ASSERT_TRUE(pPreview != NULL);
    MSG msg = { pPreview->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0x00010001 };
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(m_pFrame->m_hWnd, &msg));
    ExpectFrameGivenBack();

    pPreview = StartPreview();
    ASSERT_TRUE(pPreview != NULL);
    // The preview catches the close, so the frame's window has to survive it.
    m_pFrame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(m_pFrame->m_hWnd));
    EXPECT_EQ(m_pView, m_pFrame->GetActiveView());
    // ExpectFrameGivenBack does not fit here, as this is the second job ended in the same view.
    EXPECT_EQ(2, m_pView->m_ends);
}

TEST_F(PreviewTest, WithoutAPrinterThePreviewEndsAtOnce)
{
    m_pView->m_bHasPrinter = FALSE;
    // Declining in OnPreparePrinting must leave no preview view behind, so the lookup yields NULL.
    EXPECT_EQ(nullptr, StartPreview());
    // The preview is given up silently, without a message box.
    EXPECT_TRUE(m_app.m_prompts.empty());
    EXPECT_EQ(m_pView, m_pFrame->GetDlgItem(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(m_pView, m_pFrame->GetActiveView());
    EXPECT_EQ(m_hMenu, ::GetMenu(m_pFrame->m_hWnd));
    EXPECT_TRUE(m_pToolBar->IsWindowVisible());
}

} // namespace
