// The OLE frames without a container application: the container's frame object replaced once by the library's,
// the chain of active in-place frames through activation, which clicks reach the frame implementation, commands
// during toolbar customization, border renegotiation from the container's size changes (recorded by a test server
// document), and the toolbars forgotten when the container object goes.
#include "UIXGlobalUtils.h"
#include "UIXOleCntrFrameWnd.h"
#include "UIXOleDocIPFrameWnd.h"
#include "UIXOleIPFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXToolBar.h"

#include "frames_testing.h"
#include "periphery_test_res.h"

#include <vector>

namespace {

// A server document that records when it is asked to renegotiate its border space.
class BorderDoc : public COleServerDoc
{
public:
    void OnResizeBorder(LPCRECT, LPOLEINPLACEUIWINDOW, BOOL bFrame) override
    {
        EXPECT_TRUE(bFrame);
        resizes++;
    }
    int resizes = 0;
};

class PlainView : public CView
{
public:
    void OnDraw(CDC*) override {}
};

// An in-place frame that records the commands it carries out.
class RecordingIPFrame : public CUIXOleIPFrameWnd
{
public:
    void OnNew() { commands.push_back(ID_TEST_CMD_NEW); }
    // What WM_ACTIVATE does after the platform's activation (which, for a window that is not active yet, would
    // activate it for real).
    void Activate(UINT nState) { ActivateInPlace(this, m_Impl, nState, m_hwndLastTopLevelFrame, TRUE); }
    std::vector<UINT> commands;
    HWND previous() const { return m_hwndLastTopLevelFrame; }

protected:
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RecordingIPFrame, CUIXOleIPFrameWnd)
    ON_COMMAND(ID_TEST_CMD_NEW, &RecordingIPFrame::OnNew)
END_MESSAGE_MAP()

template <class FRAME>
FRAME* MakeFrame(LPCTSTR lpszTitle, const CRect& rect, DWORD dwStyle)
{
    FRAME* pFrame = new FRAME;
    EXPECT_TRUE(pFrame->Create(NULL, lpszTitle, dwStyle, rect));
    return pFrame;
}

class OleFramesTest : public ::testing::Test
{
protected:
    void SetUp() override { savedActive = g_pActiveIPFrame; }
    void TearDown() override
    {
        // The frames delete themselves with their windows.
        for (HWND hFrame : frames)
            if (::IsWindow(hFrame))
                ::DestroyWindow(hFrame);
        g_pActiveIPFrame = savedActive;
        CUIXToolBar::CustomizeMode = FALSE;
    }

    // A container's frame window wrapped in the platform's container-frame object of the in-place frame.
    HWND WrapContainer(COleIPFrameWnd* pIPFrame)
    {
        CFrameWnd* pContainer = new CFrameWnd;
        EXPECT_TRUE(pContainer->Create(NULL, _T("Container"), WS_OVERLAPPEDWINDOW, CRect(300, 100, 800, 500)));
        HWND hWnd = pContainer->Detach();
        delete pContainer;
        pIPFrame->m_pMainFrame = new COleCntrFrameWnd(pIPFrame);
        pIPFrame->m_pMainFrame->Attach(hWnd);
        return hWnd;
    }
    static void DropContainer(COleIPFrameWnd* pIPFrame, HWND hWnd)
    {
        delete pIPFrame->m_pMainFrame;
        pIPFrame->m_pMainFrame = NULL;
        ::DestroyWindow(hWnd);
    }

    // Hidden unless asked: a shown frame is activated for real, which would run the activation under test.
    template <class FRAME>
    FRAME* Frame(LPCTSTR lpszTitle, const CRect& rect = CRect(50, 50, 450, 350), DWORD dwStyle = WS_OVERLAPPEDWINDOW)
    {
        FRAME* pFrame = MakeFrame<FRAME>(lpszTitle, rect, dwStyle);
        frames.push_back(pFrame->GetSafeHwnd());
        return pFrame;
    }

    std::vector<HWND> frames;
    CFrameWnd* savedActive = nullptr;
};

TEST_F(OleFramesTest, TheContainerFrameObjectIsReplacedOnce)
{
    for (int kind = 0; kind < 2; kind++) {
        COleIPFrameWnd* pFrame = kind == 0 ? (COleIPFrameWnd*)Frame<CUIXOleIPFrameWnd>(_T("IP"))
                                           : (COleIPFrameWnd*)Frame<CUIXOleDocIPFrameWnd>(_T("DocIP"));
        HWND hContainer = WrapContainer(pFrame);
        ASSERT_TRUE(pFrame->OnCreateControlBars((CFrameWnd*)pFrame->m_pMainFrame, NULL));
        CUIXOleCntrFrameWnd* pReplaced = DYNAMIC_DOWNCAST(CUIXOleCntrFrameWnd, pFrame->m_pMainFrame);
        ASSERT_NE(nullptr, pReplaced) << "kind " << kind;
        EXPECT_EQ(hContainer, pReplaced->m_hWnd);
        EXPECT_EQ(pReplaced, CWnd::FromHandlePermanent(hContainer));
        EXPECT_EQ(pFrame, pReplaced->m_pInPlaceFrame);
        EXPECT_EQ(pReplaced, pReplaced->GetDockManager()->GetDockSiteFrameWnd());
        EXPECT_EQ(pReplaced->GetDockManager(), CUIXGlobalUtils::FindDockManager(pReplaced));
        EXPECT_EQ(nullptr, pFrame->m_pDocFrame);

        // A second activation finds it in place.
        ASSERT_TRUE(pFrame->OnCreateControlBars((CFrameWnd*)pFrame->m_pMainFrame, NULL));
        EXPECT_EQ(pReplaced, pFrame->m_pMainFrame);
        DropContainer(pFrame, hContainer);
    }
}

TEST_F(OleFramesTest, BothInPlaceFramesBindTheirDockManagers)
{
    CUIXOleIPFrameWnd* pIP = Frame<CUIXOleIPFrameWnd>(_T("IP"));
    CUIXOleDocIPFrameWnd* pDocIP = Frame<CUIXOleDocIPFrameWnd>(_T("DocIP"));
    EXPECT_EQ(pIP, pIP->GetDockManager()->GetDockSiteFrameWnd());
    EXPECT_EQ(pDocIP, pDocIP->GetDockManager()->GetDockSiteFrameWnd());
    EXPECT_EQ(pIP->GetDockManager(), CUIXGlobalUtils::FindDockManager(pIP));
    EXPECT_EQ(pDocIP->GetDockManager(), CUIXGlobalUtils::FindDockManager(pDocIP));

    // The document server's bars are laid out: a docked toolbar takes its place at the top.
    ASSERT_TRUE(pDocIP->GetDockManager()->EnableDocking(CBRS_ALIGN_ANY));
    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(pDocIP, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE901));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    pDocIP->DockControlBar(&bar);
    pDocIP->RecalcLayout();
    EXPECT_FALSE(pDocIP->GetDockManager()->GetClientAreaBounds().IsRectEmpty());
    EXPECT_GT(pDocIP->GetDockManager()->GetClientAreaBounds().top, 0);
    pDocIP->RemoveControlBarFromDockManager(&bar, FALSE);
    bar.DestroyWindow();
}

TEST_F(OleFramesTest, ActivationChainsTheActiveInPlaceFrame)
{
    const DWORD dwShown = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    RecordingIPFrame* pA = Frame<RecordingIPFrame>(_T("A"), CRect(50, 50, 450, 350), dwShown);
    RecordingIPFrame* pB = Frame<RecordingIPFrame>(_T("B"), CRect(500, 50, 900, 350), dwShown);
    // A frame activated for real becomes the active in-place frame.
    pA->SetForegroundWindow();
    pA->SetActiveWindow();
    ASSERT_TRUE(PumpUntil([&] { return g_pActiveIPFrame == pA; }));

    // B activated while A is the active one: B is, and remembers A; B going inactive gives the place back to A.
    pB->Activate(WA_ACTIVE);
    EXPECT_EQ(pB, g_pActiveIPFrame);
    EXPECT_EQ(pA->m_hWnd, pB->previous());
    pA->Activate(WA_INACTIVE);
    EXPECT_EQ(pB, g_pActiveIPFrame);
    pB->Activate(WA_INACTIVE);
    EXPECT_EQ(pA, g_pActiveIPFrame);

    // A remembered frame that has gone leaves no active frame.
    RecordingIPFrame* pC = Frame<RecordingIPFrame>(_T("C"));
    pC->Activate(WA_ACTIVE);
    pB->Activate(WA_ACTIVE);
    EXPECT_EQ(pC->m_hWnd, pB->previous());
    pC->DestroyWindow();
    pB->Activate(WA_INACTIVE);
    EXPECT_EQ(nullptr, g_pActiveIPFrame);
}

TEST_F(OleFramesTest, ClicksButALeftButtonReleaseReachTheFrameImplementation)
{
    CUIXOleIPFrameWnd* pFrame =
        Frame<CUIXOleIPFrameWnd>(_T("IP"), CRect(50, 50, 450, 350), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    g_pActiveIPFrame = pFrame;
    const struct
    {
        UINT message;
        bool closes;
    } cases[] = {
        {WM_LBUTTONUP, false},    {WM_LBUTTONDBLCLK, true}, {WM_RBUTTONDBLCLK, true},
        {WM_MBUTTONDBLCLK, true}, {WM_LBUTTONDOWN, true},   {WM_NCLBUTTONDBLCLK, false},
    };
    for (const auto& c : cases) {
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, ID_TEST_CMD_NEW, _T("&New"));
        menu.AppendMenu(MF_STRING, ID_TEST_CMD_OPEN, _T("&Open"));
        CUIXPopupMenu* pPopup = new CUIXPopupMenu;
        ASSERT_TRUE(pPopup->Create(pFrame, 120, 120, menu.Detach(), FALSE, TRUE));
        Pump();
        ASSERT_EQ(pPopup, CUIXPopupMenu::GetActivePopupMenu());
        const HWND hPopup = pPopup->m_hWnd;
        // A point of the frame's client area away from the popup.
        MSG msg = {pFrame->m_hWnd, c.message, 0, MAKELPARAM(330, 230), ::GetTickCount(), {}};
        pFrame->PreTranslateMessage(&msg);
        Pump();
        EXPECT_EQ(c.closes, !::IsWindow(hPopup)) << "message 0x" << std::hex << c.message;
        if (::IsWindow(hPopup))
            ::SendMessage(hPopup, WM_CLOSE, 0, 0);
        Pump();
    }
}

namespace {

// An in-place frame of either kind that counts the popup menus it is told have closed.
template <class BASE>
class ClosingCountFrame : public BASE
{
public:
    void OnClosePopupMenu(CUIXPopupMenu* pMenuPopup) override
    {
        closed++;
        BASE::OnClosePopupMenu(pMenuPopup);
    }
    int closed = 0;
};

// Opens a popup menu over the active in-place frame and closes it; what the frame counted.
template <class FRAME>
int ClosedPopupsOf(FRAME* pFrame)
{
    g_pActiveIPFrame = pFrame;
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_TEST_CMD_NEW, _T("&New"));
    CUIXPopupMenu* pPopup = new CUIXPopupMenu;
    EXPECT_TRUE(pPopup->Create(pFrame, 120, 120, menu.Detach(), FALSE, TRUE));
    Pump();
    const int nBefore = pFrame->closed;
    pPopup->SendMessage(WM_CLOSE);
    Pump();
    return pFrame->closed - nBefore;
}

} // namespace

// A popup menu that closes tells the active in-place frame, of either kind, as it tells the library's frames.
TEST_F(OleFramesTest, AClosingPopupMenuTellsTheActiveInPlaceFrame)
{
    EXPECT_EQ(1, ClosedPopupsOf(Frame<ClosingCountFrame<CUIXOleIPFrameWnd>>(_T("IP"))));
    EXPECT_EQ(1, ClosedPopupsOf(Frame<ClosingCountFrame<CUIXOleDocIPFrameWnd>>(_T("Doc IP"))));
}

TEST_F(OleFramesTest, AcceleratorCommandsDoNothingWhileToolbarsAreCustomized)
{
    RecordingIPFrame* pFrame = Frame<RecordingIPFrame>(_T("IP"));
    CUIXToolBar::CustomizeMode = TRUE;
    pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_TEST_CMD_NEW, 1), 0);
    pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_TEST_CMD_NEW, 0), 0);
    EXPECT_TRUE(pFrame->commands.empty());
    CUIXToolBar::CustomizeMode = FALSE;
    pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_TEST_CMD_NEW, 1), 0);
    EXPECT_EQ(1u, pFrame->commands.size());
}

TEST_F(OleFramesTest, TheContainerRenegotiatesBordersOnlyForRealSizeChanges)
{
    CUIXOleIPFrameWnd* pFrame = Frame<CUIXOleIPFrameWnd>(_T("IP"));
    BorderDoc* pDoc = new BorderDoc;
    pDoc->m_bAutoDelete = FALSE;
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    PlainView* pView = new PlainView;
    ASSERT_TRUE(pView->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 50, 50), pFrame, AFX_IDW_PANE_FIRST,
                              &context));
    pFrame->SetActiveView(pView);
    ASSERT_EQ(pDoc, pFrame->GetActiveDocument());

    HWND hContainer = WrapContainer(pFrame);
    ASSERT_TRUE(pFrame->OnCreateControlBars((CFrameWnd*)pFrame->m_pMainFrame, NULL));
    pDoc->resizes = 0;

    ::SendMessage(hContainer, WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(0, 0));
    EXPECT_EQ(0, pDoc->resizes);
    ::SendMessage(hContainer, WM_SIZE, SIZE_RESTORED, MAKELPARAM(500, 400));
    EXPECT_GT(pDoc->resizes, 0);

    CRect rect;
    ::GetWindowRect(hContainer, rect);
    int nBefore = pDoc->resizes;
    ::SendMessage(hContainer, WM_SIZING, WMSZ_RIGHT, (LPARAM)(LPRECT)rect);
    EXPECT_EQ(nBefore, pDoc->resizes);
    rect.right += 20;
    ::SendMessage(hContainer, WM_SIZING, WMSZ_RIGHT, (LPARAM)(LPRECT)rect);
    EXPECT_EQ(nBefore + 1, pDoc->resizes);

    DropContainer(pFrame, hContainer);
    pView->DestroyWindow();
    delete pDoc;
}

TEST_F(OleFramesTest, DestroyingTheContainerObjectForgetsToolbarsWithoutWindowObjects)
{
    CUIXOleIPFrameWnd* pFrame = Frame<CUIXOleIPFrameWnd>(_T("IP"));
    HWND hContainer = WrapContainer(pFrame);
    ASSERT_TRUE(pFrame->OnCreateControlBars((CFrameWnd*)pFrame->m_pMainFrame, NULL));

    CUIXToolBar kept, lost;
    ASSERT_TRUE(kept.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE903));
    ASSERT_TRUE(lost.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE904));
    // The server's bar in the container's frame goes with the container object.
    CUIXToolBar* pServerBar = new CUIXToolBar;
    ASSERT_TRUE(pServerBar->Create(pFrame->m_pMainFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE905));
    const HWND hServerBar = pServerBar->m_hWnd;
    const HWND hLost = lost.Detach();
    ASSERT_NE(nullptr, CUIXToolBar::GetAllToolbars().Find(&lost));

    DropContainer(pFrame, hContainer);
    EXPECT_EQ(nullptr, CUIXToolBar::GetAllToolbars().Find(&lost));
    EXPECT_NE(nullptr, CUIXToolBar::GetAllToolbars().Find(&kept));
    EXPECT_FALSE(::IsWindow(hServerBar));
    delete pServerBar;
    ::DestroyWindow(hLost);
    kept.DestroyWindow();
}

} // namespace
