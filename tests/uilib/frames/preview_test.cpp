// Print preview of a library frame on a memory-DC printer: the library toolbar on the preview's dialog bar with
// its pages image swapping between one and two pages, the page text in the library status bar or the frame's
// message string, the docked bars hidden for the preview and back after it, a visible ribbon taking the
// preview's commands instead of a toolbar; and leaving full-screen mode: the size limit of the mode, the
// command that must be set, and the frame going back to its rectangle with its state reloaded.
#include "UIXDockManager.h"
#include "UIXFrameWnd.h"
#include "UIXPrintPreviewView.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonPanel.h"
#include "UIXStatusBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXWorkspace.h"
#include "uilib_res.h"

#include "frames_testing.h"
#include "uilib_testing.h"

#include <afxdlgs.h>
#include <afxpriv.h>

#include <vector>

namespace {

// A view of 50 pages printed on a memory DC.
class PagesView : public CView
{
public:
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        pInfo->SetMaxPage(50);
        pInfo->m_pPD->m_pd.hDC = ::CreateCompatibleDC(NULL);
        pInfo->m_strPageDesc = _T("Page %u\nPages %u-%u\n");
        return TRUE;
    }
    void OnEndPrinting(CDC* pDC, CPrintInfo*) override
    {
        if (pDC != NULL && pDC->m_hAttribDC != NULL)
            ::DeleteDC(pDC->m_hAttribDC);
    }
    BOOL Preview()
    {
        return DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, this, RUNTIME_CLASS(CUIXPrintPreviewView),
                              new CPrintPreviewState);
    }
};

// A library frame that records the message strings it is given.
class PreviewFrame : public CUIXFrameWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETMESSAGESTRING && lParam != 0)
            messages.push_back((LPCTSTR)lParam);
        return CUIXFrameWnd::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override {}
    std::vector<CString> messages;
};

class PreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(NULL, _T("Preview"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 750, 550)));
        view = new PagesView;
        ASSERT_TRUE(view->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 10, 10), &frame, AFX_IDW_PANE_FIRST,
                                 NULL));
        frame.SetActiveView(view);
        frame.RecalcLayout();
    }
    void TearDown() override
    {
        if (CUIXPrintPreviewView* pPreview = CUIXPrintPreviewView::GetActiveView())
            pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
        frame.DestroyWindow();
    }

    CUIXPrintPreviewView* StartPreview()
    {
        EXPECT_TRUE(view->Preview());
        CUIXPrintPreviewView* pPreview = CUIXPrintPreviewView::GetActiveView();
        EXPECT_NE(nullptr, pPreview);
        return pPreview;
    }

    // The pages button's image after an idle update of the preview's toolbar.
    int PagesImage(CUIXPrintPreviewView* pPreview)
    {
        pPreview->toolbar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        return pPreview->toolbar.GetButton(pPreview->pagesButtonIndex)->GetImageIndex();
    }

    PreviewFrame frame;
    PagesView* view = nullptr;
};

TEST_F(PreviewTest, TheLibraryToolbarSitsOnThePreviewsBarAndSwapsItsPagesImage)
{
    CUIXPrintPreviewView* pPreview = StartPreview();
    ASSERT_NE(nullptr, pPreview);
    CUIXPrintPreviewToolBar& toolbar = pPreview->toolbar;
    ASSERT_NE(nullptr, toolbar.GetSafeHwnd());
    EXPECT_EQ(pPreview->m_pToolBar, toolbar.GetParent());
    EXPECT_EQ(pPreview, toolbar.GetOwner());
    EXPECT_EQ(AFX_IDW_TOOLBAR, (UINT)toolbar.GetDlgCtrlID());

    // The second pages image is taken off the bar; the pages button swaps between the two.
    EXPECT_EQ(-1, toolbar.CommandToIndex(ID_UIX_PREVIEW_TWO_PAGES));
    EXPECT_EQ(7, toolbar.GetCount());
    EXPECT_EQ(3, pPreview->onePageImage);
    EXPECT_EQ(4, pPreview->twoPageImage);
    EXPECT_EQ(toolbar.CommandToIndex(AFX_ID_PREVIEW_NUMPAGE), pPreview->pagesButtonIndex);
    EXPECT_TRUE(toolbar.GetButton(toolbar.CommandToIndex(AFX_ID_PREVIEW_PRINT))->ShowText);
    EXPECT_FALSE(toolbar.GetButton(toolbar.CommandToIndex(AFX_ID_PREVIEW_CLOSE))->ShowImage);

    const UINT nShown = pPreview->m_nZoomOutPages;
    EXPECT_EQ(nShown == 1 ? 4 : 3, PagesImage(pPreview));
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NUMPAGE);
    ASSERT_NE(nShown, pPreview->m_nZoomOutPages);
    EXPECT_EQ(nShown == 1 ? 3 : 4, PagesImage(pPreview));
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(nShown == 1 ? 4 : 3, PagesImage(pPreview));

    // The toolbar and the bar under it span the frame.
    CRect rectFrame, rectBar;
    frame.GetClientRect(rectFrame);
    toolbar.GetWindowRect(rectBar);
    EXPECT_EQ(rectFrame.Width(), rectBar.Width());
    EXPECT_EQ(pPreview->toolbarSize.cy, pPreview->m_pToolBar->m_sizeDefault.cy);
}

TEST_F(PreviewTest, PageNumbersGoToTheFrameOrToPane255OfTheStatusBar)
{
    CUIXPrintPreviewView* pPreview = StartPreview();
    ASSERT_NE(nullptr, pPreview);
    frame.messages.clear();
    pPreview->OnDisplayPageNumber(3, 2);
    ASSERT_FALSE(frame.messages.empty());
    EXPECT_EQ(CString(_T("Pages 3-4")), frame.messages.back());
    pPreview->OnDisplayPageNumber(7, 1);
    EXPECT_EQ(CString(_T("Page 7")), frame.messages.back());
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);

    CUIXStatusBar statusBar;
    ASSERT_TRUE(CreateTestBar(statusBar, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &frame, AFX_IDW_STATUS_BAR,
                              CBRS_BOTTOM));
    statusBar.SetPaneText(255, _T("old"));
    pPreview = StartPreview();
    ASSERT_NE(nullptr, pPreview);
    EXPECT_EQ(&statusBar, pPreview->statusBar);
    frame.messages.clear();
    pPreview->OnDisplayPageNumber(3, 2);
    EXPECT_EQ(CString(_T("Pages 3-4")), statusBar.GetPaneText(255));
    EXPECT_TRUE(frame.messages.empty());
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(nullptr, CUIXPrintPreviewView::GetActiveView());
    // The page text is gone; the frame has put its idle message there.
    EXPECT_EQ(CString(_T("Ready")), statusBar.GetPaneText(255));
    statusBar.DestroyWindow();
}

TEST_F(PreviewTest, DockedBarsAreHiddenForThePreviewAndComeBackAfterIt)
{
    ASSERT_TRUE(frame.EnableDocking(CBRS_ALIGN_ANY));
    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE901));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame.DockControlBar(&bar);
    ASSERT_TRUE(bar.IsWindowVisible());

    CUIXPrintPreviewView* pPreview = StartPreview();
    ASSERT_NE(nullptr, pPreview);
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_TRUE(pPreview->toolbar.IsWindowVisible());
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    EXPECT_TRUE(bar.IsWindowVisible());
    frame.RemoveControlBarFromDockManager(&bar, FALSE);
    bar.DestroyWindow();
}

TEST_F(PreviewTest, AVisibleRibbonTakesThePreviewInsteadOfAToolbar)
{
    CUIXRibbonBar ribbon;
    ASSERT_TRUE(CreateTestBar(ribbon, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 40), &frame, 0xE806, CBRS_TOP));
    CUIXRibbonCategory* pPreviewPage = new CUIXRibbonCategory(NULL, _T("Print Preview"));
    CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Zoom"));
    CUIXRibbonButton* pPages = new CUIXRibbonButton(AFX_ID_PREVIEW_NUMPAGE, _T("Pages"), 0);
    pPanel->Add(pPages);
    pPreviewPage->AddPanel(pPanel);
    pPreviewPage->visible = FALSE;
    ribbon.AddCategory(pPreviewPage);
    ribbon.printPreviewCategory = pPreviewPage;
    CUIXPrintPreviewView* pPreview = StartPreview();
    ASSERT_NE(nullptr, pPreview);
    EXPECT_EQ(&ribbon, pPreview->ribbonBar);
    EXPECT_TRUE(ribbon.IsPrintPreviewMode());
    EXPECT_EQ(pPreviewPage, ribbon.GetActiveCategory());
    EXPECT_EQ(nullptr, pPreview->toolbar.GetSafeHwnd());

    // The pages button, found by its command on the page, shows the layout it switches to: its image and key.
    const auto update = [&] {
        CCmdUI state;
        state.m_nID = AFX_ID_PREVIEW_NUMPAGE;
        state.m_nIndexMax = 1;
        pPreview->OnCmdMsg(AFX_ID_PREVIEW_NUMPAGE, CN_UPDATE_COMMAND_UI, &state, NULL);
    };
    for (int i = 0; i < 2; i++) {
        update();
        EXPECT_EQ(pPages, pPreview->ribbonPagesButton);
        const BOOL bOnePage = pPreview->m_nZoomOutPages == 1;
        EXPECT_EQ(bOnePage ? 4 : 5, pPages->GetImageIndex(FALSE));
        EXPECT_EQ(CString(bOnePage ? _T("2") : _T("1")), pPages->GetKeys());
        pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NUMPAGE);
    }
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    EXPECT_FALSE(ribbon.IsPrintPreviewMode());
    ribbon.DestroyWindow();
}

//////////////////////////////////////////////////////////////////////////////
// Full screen

// Records what the frames ask of the host's saved state.
class RecordingWorkspace : public CUIXWorkspace
{
public:
    BOOL LoadFrameState(LPCTSTR lpszSection, CUIXFrameImpl* pFrameImpl) override
    {
        loads.emplace_back(lpszSection, pFrameImpl);
        return TRUE;
    }
    std::vector<std::pair<CString, CUIXFrameImpl*>> loads;
};

TEST_F(PreviewTest, InFullScreenTheFrameMayGrowToTheFullScreenRectangle)
{
    CUIXFullScreenImpl& fullScreen = frame.GetFrameImpl().fullScreen;
    fullScreen.fullScreenRect.SetRect(-8, -40, 1708, 1308);
    MINMAXINFO mmi = {};
    fullScreen.fullScreen = TRUE;
    frame.SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&mmi);
    EXPECT_EQ(CPoint(1716, 1348), CPoint(mmi.ptMaxSize));
    EXPECT_EQ(CPoint(1716, 1348), CPoint(mmi.ptMaxTrackSize));

    // Without the mode's command nothing is restored, even with the mode on.
    frame.SetWindowPos(NULL, 0, 0, 900, 700, SWP_NOZORDER | SWP_NOACTIVATE);
    fullScreen.normalRect.SetRect(50, 50, 750, 550);
    fullScreen.RestoreState(&frame);
    EXPECT_TRUE(fullScreen.IsFullScreen());
    CRect rect;
    frame.GetWindowRect(rect);
    EXPECT_EQ(CRect(0, 0, 900, 700), rect);
    fullScreen.fullScreen = FALSE;
}

TEST_F(PreviewTest, LeavingFullScreenRestoresTheRectangleAndReloadsTheState)
{
    RecordingWorkspace workspace;
    CUIXWorkspace* pSaved = CUIXWorkspace::instance;
    CUIXWorkspace::instance = &workspace;

    CUIXFullScreenImpl& fullScreen = frame.GetFrameImpl().fullScreen;
    fullScreen.normalRect.SetRect(60, 70, 660, 570);
    fullScreen.fullScreenRect.SetRect(-8, -40, 1708, 1308);
    fullScreen.commandId = 40004;
    fullScreen.regSection = _T("FullScreenState");
    fullScreen.fullScreen = TRUE;
    fullScreen.fullScreenBar = new CUIXToolBar;
    ASSERT_TRUE(fullScreen.fullScreenBar->Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE902));
    frame.SetWindowPos(NULL, -8, -40, 1716, 1348, SWP_NOZORDER | SWP_NOACTIVATE);

    // Closing the frame leaves the mode first.
    frame.GetFrameImpl().OnCloseFrame();
    EXPECT_FALSE(fullScreen.IsFullScreen());
    EXPECT_EQ(nullptr, fullScreen.fullScreenBar);
    EXPECT_EQ(nullptr, frame.GetDescendantWindow(0xE902));
    CRect rect;
    frame.GetWindowRect(rect);
    EXPECT_EQ(CRect(60, 70, 660, 570), rect);
    ASSERT_EQ(1u, workspace.loads.size());
    EXPECT_EQ(CString(_T("FullScreenState")), workspace.loads[0].first);
    EXPECT_EQ(&frame.GetFrameImpl(), workspace.loads[0].second);
    EXPECT_TRUE(frame.IsWindowVisible());

    CUIXWorkspace::instance = pSaved;
}

} // namespace
