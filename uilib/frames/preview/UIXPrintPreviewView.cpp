/*
 * Runs MFC's print preview with the library's own bars. On creation the view puts the frame's
 * visible ribbon into preview mode or, failing that, lays a toolbar over MFC's preview bar.
 * Command updates then keep the pages button offering the layout not in use, and page numbers go
 * to the library status bar or, without one, to the frame as a message. Resizing fits the toolbar
 * to the frame again. The destructor uses the ribbon and status bar pointers stored in OnCreate,
 * so those bars must outlive the view.
 */
#include "UIXPrintPreviewView.h"

#include "UIXDockManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMDIChildWnd.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCategory.h"
#include "UIXStatusBar.h"
#include "UIXToolbarButton.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

IMPLEMENT_DYNCREATE(CUIXPrintPreviewView, CPreviewView)

CUIXPrintPreviewView* CUIXPrintPreviewView::activeView = NULL;
BOOL CUIXPrintPreviewView::largeToolbarImages = TRUE;

BEGIN_MESSAGE_MAP(CUIXPrintPreviewView, CPreviewView)
    ON_WM_CREATE()
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, &CUIXPrintPreviewView::OnUpdatePreviewNumPage)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

// The pane of the library status bar that shows the page numbers.
const int kPagePane = 255;
// The id under which a frame keeps its ribbon bar.
const UINT kRibbonBarId = 0xE806;
// The small images of the ribbon's pages button on the print-preview page: two pages, one page.
const int kRibbonTwoPagesImage = 4;
const int kRibbonOnePageImage = 5;

} // namespace

// The size of (-1, -1) matches no real layout, so the first AdjustToolbarLayout that gets as far
// as comparing sizes makes the frame lay itself out.
CUIXPrintPreviewView::CUIXPrintPreviewView()
    : onePageImage(-1), twoPageImage(-1), pagesButtonIndex(-1), statusBar(NULL), toolbarSize(-1, -1),
      ribbonBar(NULL), ribbonPagesButton(NULL)
{
    m_nCurrentPage = 1;
}

// Clears the page pane and takes a visible ribbon out of preview mode, undoing what OnCreate and
// OnDisplayPageNumber set.
CUIXPrintPreviewView::~CUIXPrintPreviewView()
{
    activeView = NULL;
    if (statusBar != NULL)
        statusBar->SetPaneText(kPagePane, NULL, TRUE);
    if (ribbonBar != NULL && ribbonBar->IsVisible())
        ribbonBar->SetPrintPreviewMode(FALSE);
}

// For an MDI child the top-level frame is returned, so the bars are looked up and laid out there
// and not in the child. The result can be NULL, which callers check.
CFrameWnd* CUIXPrintPreviewView::GetPreviewFrame() const
{
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames((CWnd*)this));
    if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CUIXMDIChildWnd)))
        pFrame = pFrame->GetTopLevelFrame();
    return pFrame;
}

// Only a failure of the base class stops creation. Without a frame or a toolbar the view still
// opens, but statusBar stays NULL and page numbers go to the frame as a message.
int CUIXPrintPreviewView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPreviewView::OnCreate(lpCreateStruct) == -1)
        return -1;
    activeView = this;

    CFrameWnd* pFrame = GetPreviewFrame();
    if (pFrame == NULL)
        return 0;
    // The downcast yields NULL for a missing window or one of another class. A hidden ribbon is
    // still stored although the toolbar is used, which is why later code tests IsVisible as well
    // as the pointer.
    ribbonBar = DYNAMIC_DOWNCAST(CUIXRibbonBar, pFrame->GetDescendantWindow(kRibbonBarId, TRUE));
    if (ribbonBar != NULL && ribbonBar->IsVisible())
        ribbonBar->SetPrintPreviewMode(TRUE);
    else if (!CreateToolbar(pFrame))
        return 0;

    statusBar = DYNAMIC_DOWNCAST(CUIXStatusBar, pFrame->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE));
    if (statusBar != NULL)
        statusBar->SetPaneText(kPagePane, NULL, TRUE);
    return 0;
}

BOOL CUIXPrintPreviewView::CreateToolbar(CFrameWnd* pFrame)
{
    if (m_pToolBar == NULL)
        return FALSE;
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE;
    // Hot images need at least 16 bits per pixel and neither high-contrast scheme; otherwise 0 is
    // passed in place of their bitmap id.
    const BOOL bHotImages = g_uixGlobalData.isAlphaCapableOS && g_uixGlobalData.bitsPerPixel > 15 &&
                            !g_uixGlobalData.isHighContrastBlack && !g_uixGlobalData.isHighContrastWhite;
    if (!toolbar.Create(m_pToolBar, dwStyle, AFX_IDW_TOOLBAR) ||
        !toolbar.LoadToolBar(IDR_UIX_PRINT_PREVIEW_TOOLBAR, 0, 0, TRUE, 0, 0,
                             bHotImages ? IDB_UIX_PRINT_PREVIEW_HOT : 0))
        return FALSE;
    toolbar.SetOwner(this);
    // The toolbar stands for the preview bar's own buttons, which would otherwise paint over it.
    for (CWnd* pChild = m_pToolBar->GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT))
        if (pChild->m_hWnd != toolbar.m_hWnd)
            pChild->ShowWindow(SW_HIDE);

    // The pages button shows the other of its two images; the button that carries the second one goes.
    pagesButtonIndex = toolbar.CommandToIndex(AFX_ID_PREVIEW_NUMPAGE);
    if (CUIXToolbarButton* pPages = toolbar.GetButton(pagesButtonIndex))
        onePageImage = pPages->GetImageIndex();
    const int nTwoPages = toolbar.CommandToIndex(ID_UIX_PREVIEW_TWO_PAGES);
    if (CUIXToolbarButton* pTwoPages = toolbar.GetButton(nTwoPages)) {
        twoPageImage = pTwoPages->GetImageIndex();
        toolbar.RemoveButton(nTwoPages);
        // Removing a button shifts those after it: with the two-page button at 1 and the pages
        // button at 2, the latter moves to 1. The index is therefore looked up again.
        pagesButtonIndex = toolbar.CommandToIndex(AFX_ID_PREVIEW_NUMPAGE);
    }
    toolbar.SetButtonDisplayMode(toolbar.CommandToIndex(AFX_ID_PREVIEW_PRINT), NULL, TRUE, TRUE);
    toolbar.SetButtonDisplayMode(toolbar.CommandToIndex(AFX_ID_PREVIEW_CLOSE), NULL, TRUE, FALSE);

    // The matching removal is in the toolbar's own OnDestroy.
    if (CUIXDockManager* pDockManager = CUIXGlobalUtils::FindDockManager(pFrame))
        pDockManager->AddControlBar(&toolbar, FALSE);
    AdjustToolbarLayout();
    return TRUE;
}

void CUIXPrintPreviewView::OnUpdatePreviewNumPage(CCmdUI* pCmdUI)
{
    CPreviewView::OnUpdateNumPageChange(pCmdUI);
    // While zoomed in, m_nPages no longer tells the chosen layout, so the count saved for the
    // zoomed-out state is used.
    const UINT nShown = m_nZoomState == ZOOM_OUT ? m_nPages : m_nZoomOutPages;
    if (ribbonBar != NULL && ribbonBar->IsVisible()) {
        UpdateRibbonPagesButton(nShown);
        return;
    }
    if (toolbar.GetSafeHwnd() == NULL)
        return;
    CUIXToolbarButton* pPages = toolbar.GetButton(pagesButtonIndex);
    if (pPages == NULL)
        return;
    // The button offers the other layout: two pages while one is shown.
    pPages->SetImage(nShown == 1 ? twoPageImage : onePageImage);
    toolbar.InvalidateRect(&pPages->Rect, TRUE);
}

// Finds the button in the active category once and keeps the pointer, so the button must stay
// alive as long as the view uses it.
void CUIXPrintPreviewView::UpdateRibbonPagesButton(UINT nShown)
{
    if (ribbonPagesButton == NULL) {
        // Looked up again at the next update while the print-preview page has no such button.
        CUIXRibbonCategory* pCategory = ribbonBar->GetActiveCategory();
        if (pCategory != NULL)
            ribbonPagesButton =
                DYNAMIC_DOWNCAST(CUIXRibbonButton, pCategory->FindByID(AFX_ID_PREVIEW_NUMPAGE, TRUE, TRUE));
        if (ribbonPagesButton == NULL)
            return;
    }
    // Like the toolbar's, the button offers the other layout: its key is the number of pages it switches to.
    const int nImage = nShown == 1 ? kRibbonTwoPagesImage : kRibbonOnePageImage;
    // Command updates arrive again and again; leaving when the image already fits avoids a redraw
    // each time.
    if (ribbonPagesButton->GetImageIndex(FALSE) == nImage)
        return;
    ribbonPagesButton->SetImageIndex(nImage, FALSE);
    ribbonPagesButton->SetKeys(nShown == 1 ? _T("2") : _T("1"));
    ribbonPagesButton->Redraw();
}

// The page description holds two formats separated by a line break, the first for a single page
// and the second for a range. Page 3 with two pages displayed takes the second and is given 3 and
// 4. Without preview info or a matching part, the old text stays.
void CUIXPrintPreviewView::OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed)
{
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames(this));
    CString strFormat;
    const int nPart = nPagesDisplayed == 1 ? 0 : 1;
    if (m_pPreviewInfo == NULL || !AfxExtractSubString(strFormat, m_pPreviewInfo->m_strPageDesc, nPart, '\n'))
        return;
    CString strText;
    if (nPagesDisplayed == 1)
        strText.Format(strFormat, nPage);
    else
        strText.Format(strFormat, nPage, nPage + nPagesDisplayed - 1);
    if (statusBar != NULL)
        statusBar->SetPaneText(kPagePane, strText, TRUE);
    else if (pFrame != NULL)
        pFrame->SendMessage(WM_SETMESSAGESTRING, 0, (LPARAM)(LPCTSTR)strText);
}

void CUIXPrintPreviewView::OnSize(UINT nType, int cx, int cy)
{
    CPreviewView::OnSize(nType, cx, cy);
    // Sizing can come before the toolbar exists; the call then returns without doing anything.
    AdjustToolbarLayout();
}

void CUIXPrintPreviewView::AdjustToolbarLayout()
{
    if (toolbar.GetSafeHwnd() == NULL || m_pToolBar == NULL)
        return;
    CFrameWnd* pFrame = GetPreviewFrame();
    if (pFrame == NULL)
        return;
    CSize size = toolbar.CalcFixedLayout(TRUE, TRUE);
    CRect rectFrame;
    pFrame->GetClientRect(rectFrame);
    // Only the height comes from the toolbar's own layout; the width is the full client width of
    // the frame.
    size.cx = rectFrame.Width();

    CRect rectBar;
    m_pToolBar->GetWindowRect(rectBar);
    // Converted to frame coordinates so that the preview bar keeps its position and only its size
    // changes.
    pFrame->ScreenToClient(rectBar);
    const UINT nFlags = SWP_NOACTIVATE | SWP_NOZORDER | SWP_SHOWWINDOW;
    m_pToolBar->SetWindowPos(NULL, rectBar.left, rectBar.top, size.cx, size.cy, nFlags);
    // Placed at 0, 0 because the toolbar is a child of the preview bar, which it fills completely.
    toolbar.SetBarWindowPos(NULL, 0, 0, size.cx, size.cy, nFlags);
    // MFC's dialog bar reports this default size when the frame lays out its bars, so the new
    // height must be stored before RecalcLayout.
    m_pToolBar->m_sizeDefault.cy = size.cy;

    if (size != toolbarSize) {
        // Stored before the frame's layout, which can resize this view and come back here through
        // OnSize; the nested call then finds the same size and does not start another layout.
        toolbarSize = size;
        pFrame->RecalcLayout(TRUE);
        pFrame->UpdateWindow();
    }
}

BOOL CUIXPrintPreviewView::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    // The base class erases the background only when the visual manager declines to.
    if (CUIXVisualManager::GetInstance()->OnFillPopupWindowBackground(pDC, rectClient))
        return TRUE;
    return CPreviewView::OnEraseBkgnd(pDC);
}
