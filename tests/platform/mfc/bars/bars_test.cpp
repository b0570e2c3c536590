// Control bars on a frame: the layout by sides, showing and hiding, a dialog bar's controls updated through
// the frame's command route, docking to the frame's sides and floating in a mini frame, and a rebar band.
#include "../windows/windows_test_support.h"
#include "bars_test_res.h"
#include <afxext.h>

namespace {

class BarFrame : public CFrameWnd
{
public:
    int m_runs = 0;

protected:
    void OnRun() { ++m_runs; }
    void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    void OnUpdateLabelled(CCmdUI* pCmdUI) { pCmdUI->SetText(_T("Renamed")); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BarFrame, CFrameWnd)
    ON_COMMAND(ID_BAR_RUN, &BarFrame::OnRun)
    ON_UPDATE_COMMAND_UI(ID_BAR_DISABLED, &BarFrame::OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI(ID_BAR_CHECKED, &BarFrame::OnUpdateChecked)
    ON_COMMAND(ID_BAR_LABELLED, &BarFrame::OnRun)
    ON_UPDATE_COMMAND_UI(ID_BAR_LABELLED, &BarFrame::OnUpdateLabelled)
END_MESSAGE_MAP()

class BarsTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_pFrame = new BarFrame;
        ASSERT_TRUE(m_pFrame->Create(NULL, _T("bars"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480)));
        m_app.m_pMainWnd = m_pFrame;
        // The pane that the layout gives what the bars leave.
        ASSERT_TRUE(m_pane.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), m_pFrame, AFX_IDW_PANE_FIRST));
        m_pFrame->ShowWindow(SW_SHOWNOACTIVATE);
    }

    CDialogBar* AddBar(UINT nTemplate, UINT nStyle, UINT nID)
    {
        CDialogBar* pBar = new CDialogBar;
        pBar->m_bAutoDelete = TRUE;
        EXPECT_TRUE(pBar->Create(m_pFrame, nTemplate, WS_CHILD | WS_VISIBLE | nStyle, nID));
        m_pFrame->RecalcLayout();
        return pBar;
    }

    // A window's rectangle in the frame's client coordinates.
    CRect InFrame(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(&rect);
        m_pFrame->ScreenToClient(&rect);
        return rect;
    }

    CRect FrameClient()
    {
        CRect rect;
        m_pFrame->GetClientRect(&rect);
        return rect;
    }

    void IdleUpdate() { m_app.OnIdle(0); }

    BarFrame* m_pFrame = nullptr;
    CWnd m_pane;
};

TEST_F(BarsTest, BarClassesHaveTheirRuntimeClasses)
{
    struct Case {
        CRuntimeClass* pClass;
        CRuntimeClass* pBase;
    } cases[] = {
        { RUNTIME_CLASS(CControlBar), RUNTIME_CLASS(CWnd) },
        { RUNTIME_CLASS(CDialogBar), RUNTIME_CLASS(CControlBar) },
        { RUNTIME_CLASS(CReBar), RUNTIME_CLASS(CControlBar) },
        { RUNTIME_CLASS(CDockBar), RUNTIME_CLASS(CControlBar) },
        { RUNTIME_CLASS(CMiniDockFrameWnd), RUNTIME_CLASS(CMiniFrameWnd) },
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.pClass->IsDerivedFrom(c.pBase)) << c.pClass->m_lpszClassName;
    EXPECT_EQ(2 * ::GetSystemMetrics(SM_CXBORDER), afxData.cxBorder2);
    EXPECT_EQ(2 * ::GetSystemMetrics(SM_CYBORDER), afxData.cyBorder2);
}

TEST_F(BarsTest, BarsTakeTheirSidesAndThePaneTheRest)
{
    CDialogBar* pTop = AddBar(IDD_TESTBAR, CBRS_TOP, AFX_IDW_DIALOGBAR);
    CDialogBar* pLeft = AddBar(IDD_TALLBAR, CBRS_LEFT, AFX_IDW_DIALOGBAR + 1);
    CRect client = FrameClient();
    EXPECT_EQ(pTop, m_pFrame->GetControlBar(AFX_IDW_DIALOGBAR));
    EXPECT_EQ(2, m_pFrame->m_listControlBars.GetCount());

    // The top bar spans the width at its template's height; its bottom edge lies outside its client area.
    CRect rectTop = InFrame(pTop);
    EXPECT_EQ(CRect(0, 0, client.right, pTop->m_sizeDefault.cy), rectTop);
    CRect topClient;
    pTop->GetClientRect(&topClient);
    EXPECT_EQ(rectTop.Height() - afxData.cyBorder2, topClient.Height());

    // The left bar below it, the pane in what is left.
    CRect rectLeft = InFrame(pLeft);
    EXPECT_EQ(CRect(0, rectTop.bottom, pLeft->m_sizeDefault.cx, client.bottom), rectLeft);
    EXPECT_EQ(CRect(rectLeft.right, rectTop.bottom, client.right, client.bottom), InFrame(&m_pane));

    // Hidden at once, then shown with the next idle layout.
    m_pFrame->ShowControlBar(pTop, FALSE, FALSE);
    EXPECT_FALSE(pTop->IsWindowVisible());
    EXPECT_EQ(0, InFrame(&m_pane).top);
    m_pFrame->ShowControlBar(pTop, TRUE, TRUE);
    EXPECT_TRUE(pTop->IsVisible());
    EXPECT_FALSE(pTop->IsWindowVisible());
    m_pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(pTop->IsWindowVisible());
    EXPECT_EQ(rectTop.bottom, InFrame(&m_pane).top);

    pLeft->DestroyWindow();
    EXPECT_EQ(1, m_pFrame->m_listControlBars.GetCount());
}

TEST_F(BarsTest, DialogBarControlsFollowTheirCommandUpdates)
{
    CDialogBar* pBar = AddBar(IDD_TESTBAR, CBRS_TOP, AFX_IDW_DIALOGBAR);
    IdleUpdate();
    struct Case {
        UINT nID;
        BOOL bEnabled;
    } cases[] = {
        { ID_BAR_RUN, TRUE },          // has a handler
        { ID_BAR_NOHANDLER, FALSE },   // a push button without one
        { ID_BAR_DISABLED, FALSE },    // its update handler says so
        { ID_BAR_CHECKED, FALSE },     // a plain check box is a command: checked, but without a handler
        { ID_BAR_EDIT, TRUE },         // not a command: left alone
        { ID_BAR_AUTOCHECK, TRUE },    // keeps its own state
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bEnabled, ::IsWindowEnabled(pBar->GetDlgItem(c.nID)->m_hWnd)) << c.nID;
    EXPECT_EQ(BST_CHECKED, pBar->IsDlgButtonChecked(ID_BAR_CHECKED));
    CString label;
    pBar->GetDlgItem(ID_BAR_LABELLED)->GetWindowText(label);
    EXPECT_EQ(CString(_T("Renamed")), label);

    // A click on a bar's button is a command of the frame.
    pBar->GetDlgItem(ID_BAR_RUN)->SendMessage(BM_CLICK);
    EXPECT_EQ(1, m_pFrame->m_runs);
}

TEST_F(BarsTest, BarsDockToTheFramesSidesAndFloatInAMiniFrame)
{
    m_pFrame->EnableDocking(CBRS_ALIGN_ANY);
    CDockBar* pTopDock = DYNAMIC_DOWNCAST(CDockBar, m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP));
    CDockBar* pLeftDock = DYNAMIC_DOWNCAST(CDockBar, m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_LEFT));
    ASSERT_TRUE(pTopDock != NULL && pLeftDock != NULL);
    EXPECT_EQ(0, InFrame(pTopDock).Height());   // empty dock bars take no room

    CDialogBar* pBar = AddBar(IDD_TALLBAR, CBRS_TOP, AFX_IDW_DIALOGBAR);
    pBar->EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    m_pFrame->DockControlBar(pBar);
    EXPECT_EQ(pLeftDock, pBar->m_pDockBar);
    EXPECT_EQ(pLeftDock->m_hWnd, ::GetParent(pBar->m_hWnd));
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, pBar->GetBarStyle() & CBRS_ALIGN_ANY);
    EXPECT_EQ(pBar->m_sizeDefault.cx, InFrame(pLeftDock).Width());
    EXPECT_EQ(pBar->m_sizeDefault.cx, InFrame(&m_pane).left);
    EXPECT_FALSE(pBar->IsFloating());

    // Floating: a mini frame owned by the frame, as big as the bar, its commands still the frame's.
    m_pFrame->FloatControlBar(pBar, CPoint(700, 100));
    EXPECT_TRUE(pBar->IsFloating());
    CFrameWnd* pMiniFrame = pBar->GetDockingFrame();
    ASSERT_TRUE(pMiniFrame != NULL && pMiniFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)));
    EXPECT_EQ(m_pFrame->m_hWnd, ::GetWindow(pMiniFrame->m_hWnd, GW_OWNER));
    CRect miniClient;
    pMiniFrame->GetClientRect(&miniClient);
    EXPECT_EQ(pBar->m_sizeDefault, miniClient.Size());
    EXPECT_EQ(0, InFrame(&m_pane).left);
    EXPECT_EQ(m_pFrame->m_hWnd, pBar->GetOwner()->GetSafeHwnd());

    // Closing the mini frame hides the bar; docking it again takes the bar back and the mini frame goes.
    pMiniFrame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(pBar->IsWindowVisible());
    EXPECT_FALSE(pMiniFrame->IsWindowVisible());
    HWND hWndMini = pMiniFrame->m_hWnd;
    m_pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_RIGHT);
    EXPECT_FALSE(::IsWindow(hWndMini));
    m_pFrame->ShowControlBar(pBar, TRUE, FALSE);
    CRect client = FrameClient();
    EXPECT_EQ(client.right - pBar->m_sizeDefault.cx, InFrame(pBar).left);
}

TEST_F(BarsTest, ReBarHoldsABarInABand)
{
    CReBar rebar;
    ASSERT_TRUE(rebar.Create(m_pFrame));
    EXPECT_EQ(0, rebar.CalcFixedLayout(TRUE, TRUE).cy);
    CDialogBar* pBar = AddBar(IDD_TESTBAR, CBRS_TOP, AFX_IDW_DIALOGBAR);
    ASSERT_TRUE(rebar.AddBar(pBar, _T("Tools")));
    EXPECT_EQ(1u, rebar.GetReBarCtrl().GetBandCount());
    EXPECT_EQ(rebar.m_hWnd, ::GetParent(pBar->m_hWnd));
    m_pFrame->RecalcLayout();
    CRect rectReBar = InFrame(&rebar);
    EXPECT_EQ(0, rectReBar.top);
    EXPECT_GE(rectReBar.Height(), pBar->m_sizeDefault.cy);
    EXPECT_EQ(rectReBar.bottom, InFrame(&m_pane).top);
}

} // namespace
