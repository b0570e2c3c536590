// The MDI variant of the minimal program, as the README's guide shows it: a library MDI frame with a menu bar, the
// toolbar, two docking panes and a status bar, its documents in tab groups, and the arrangement of the documents
// saved when the frame closes and loaded again at the next start.
//
// Run with --check (as the test command does), it opens three documents, checks what the frame shows, saves the
// tab state, loads it again, checks the documents came back with an active one, and exits with the number of
// checks that failed (0: all held); each failure is written to the debug output.
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMainClientAreaWnd.h"
#include "UIXMenuBar.h"
#include "UIXStatusBar.h"
#include "UIXTabWnd.h"
#include "UIXToolBar.h"

#include "minimal_check.h"
#include "minimal_res.h"

#include <afxpriv.h>

namespace {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
// Where the tab state is kept (under HKEY_CURRENT_USER).
const TCHAR kStateProfile[] = _T("Software\\UIXMinimalMDI\\");
const TCHAR kStateKey[] = _T("Software\\UIXMinimalMDI");
const COLORREF kDocumentColour = RGB(255, 255, 255);

// A document window: a named document whose view is a white window. The name is what the tab state stores.
class CDocumentChild : public CUIXMDIChildWnd
{
public:
    explicit CDocumentChild(LPCTSTR lpszName) : name(lpszName) {}
    LPCTSTR GetDocumentName(CObject** /*ppObj*/) override { return name; }
    CString name;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXMDIChildWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        brush.CreateSolidBrush(kDocumentColour);
        const CString strClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(NULL, IDC_ARROW),
                                                     (HBRUSH)brush.GetSafeHandle());
        // The frame lays out the window with the first pane's id over its client area.
        return view.Create(strClass, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST) ? 0
                                                                                                           : -1;
    }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    CWnd view;
    CBrush brush;
};

BEGIN_MESSAGE_MAP(CDocumentChild, CUIXMDIChildWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

class CMinimalMDIFrame : public CUIXMDIFrameWnd
{
public:
    CUIXMenuBar menuBar;
    CUIXToolBar toolBar;
    CUIXStatusBar statusBar;
    CUIXDockingControlBar firstPane;
    CUIXDockingControlBar secondPane;

    // Opens a document in a window of its own; the tab state's loading reopens its documents through this too.
    CUIXMDIChildWnd* CreateDocumentWindow(LPCTSTR lpcszDocName, CObject* /*pObj*/) override
    {
        CDocumentChild* pChild = new CDocumentChild(lpcszDocName);
        if (!pChild->Create(NULL, lpcszDocName, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, rectDefault, this))
            return NULL;
        return pChild;
    }
    // A second window on an open document: here simply another window on the same name.
    CUIXMDIChildWnd* CreateNewWindow(LPCTSTR lpcszDocName, CObject* pObj) override
    {
        return CreateDocumentWindow(lpcszDocName, pObj);
    }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (!menuBar.Create(this) || !toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
            !toolBar.LoadToolBar(IDR_MINIMAL_TOOLBAR))
            return -1;
        if (!statusBar.Create(this) || !statusBar.SetIndicators(kIndicators, _countof(kIndicators)))
            return -1;

        // The same docking calls as on the single-document frame.
        EnableDocking(CBRS_ALIGN_ANY);
        menuBar.EnableDocking(CBRS_ALIGN_ANY);
        toolBar.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&menuBar);
        DockControlBar(&toolBar);
        const DWORD dwPaneStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION |
                                  CBRS_FLOAT_MULTI;
        if (!firstPane.Create(_T("First"), this, CRect(0, 0, 200, 300), TRUE, IDC_FIRST_PANE,
                              dwPaneStyle | CBRS_LEFT) ||
            !secondPane.Create(_T("Second"), this, CRect(0, 0, 200, 300), TRUE, IDC_SECOND_PANE,
                               dwPaneStyle | CBRS_RIGHT))
            return -1;
        firstPane.EnableDocking(CBRS_ALIGN_ANY);
        secondPane.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&firstPane);
        DockControlBar(&secondPane);
        return 0;
    }
    afx_msg void OnClose()
    {
        // The arrangement of the documents is kept for the next start.
        SaveMDIState(kStateProfile);
        CUIXMDIFrameWnd::OnClose();
    }
    afx_msg void OnFileNew()
    {
        CString strName;
        strName.Format(_T("Document %d"), ++documents);
        CreateDocumentWindow(strName, NULL);
    }
    afx_msg void OnFileOpen() {}
    afx_msg void OnViewPane(UINT nID)
    {
        CUIXDockingControlBar& pane = nID == ID_VIEW_FIRST_PANE ? firstPane : secondPane;
        pane.ShowBar(!pane.IsVisible(), FALSE, TRUE);
    }
    afx_msg void OnUpdateViewPane(CCmdUI* pCmdUI)
    {
        pCmdUI->SetCheck((pCmdUI->m_nID == ID_VIEW_FIRST_PANE ? firstPane : secondPane).IsVisible());
    }
    DECLARE_MESSAGE_MAP()

private:
    int documents = 0;
};

BEGIN_MESSAGE_MAP(CMinimalMDIFrame, CUIXMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_COMMAND(ID_FILE_NEW, &CMinimalMDIFrame::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, &CMinimalMDIFrame::OnFileOpen)
    ON_COMMAND_RANGE(ID_VIEW_FIRST_PANE, ID_VIEW_SECOND_PANE, &CMinimalMDIFrame::OnViewPane)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_FIRST_PANE, ID_VIEW_SECOND_PANE, &CMinimalMDIFrame::OnUpdateViewPane)
END_MESSAGE_MAP()

//////////////////////////////////////////////////////////////////////////////
// The checks of --check

// The one tab group, its tab count, and whether it is the active group showing the active document's tab.
void CheckGroups(Checker& check, CMinimalMDIFrame& frame, int nTabs, LPCTSTR lpszWhen)
{
    CString strWhat;
    CUIXMainClientAreaWnd& client = frame.GetClientArea();
    const CObList& groups = client.GetTabGroups();
    CUIXTabWnd* pGroup = groups.GetCount() == 1 ? (CUIXTabWnd*)groups.GetHead() : NULL;
    strWhat.Format(_T("%s: one tab group of %d documents (groups %d, tabs %d, visible %d)"), lpszWhen, nTabs,
                   (int)groups.GetCount(), pGroup != NULL ? pGroup->GetTabsNum() : -1,
                   pGroup != NULL ? (int)pGroup->IsWindowVisible() : -1);
    check.Expect(pGroup != NULL && pGroup->GetTabsNum() == nTabs && pGroup->IsWindowVisible(), strWhat);
    if (pGroup == NULL || pGroup->GetTabsNum() == 0)
        return;
    const HWND hActive = (HWND)client.SendMessage(WM_MDIGETACTIVE);
    strWhat.Format(_T("%s: the active document's tab is the active group's active tab"), lpszWhen);
    check.Expect(hActive != NULL && pGroup->IsMDITab() && pGroup->GetActiveWnd() != NULL &&
                     pGroup->GetActiveWnd()->GetSafeHwnd() == hActive,
                 strWhat);
    // The active document's view fills the group's content area, white.
    CRect rectArea;
    pGroup->GetWndArea(rectArea);
    pGroup->MapWindowPoints(&client, rectArea);
    CRect rectDocument;
    ::GetWindowRect(hActive, rectDocument);
    client.ScreenToClient(rectDocument);
    strWhat.Format(_T("%s: the active document fills its group's content area"), lpszWhen);
    check.Expect(rectDocument == rectArea, strWhat);
}

int CheckFrame(CMinimalMDIFrame& frame)
{
    Checker check(_T("minimal MDI program"));
    CRect rectClient;
    frame.GetClientRect(rectClient);
    const CRect rectMenu = InClient(frame, frame.menuBar);
    const CRect rectTool = InClient(frame, frame.toolBar);
    const CRect rectStatus = InClient(frame, frame.statusBar);
    const CRect rectMDI = InClient(frame, frame.GetClientArea());
    check.Expect(rectMenu.top == rectClient.top && rectMenu.Height() > 0, _T("the menu bar is at the top"));
    check.Expect(rectTool.top >= rectMenu.bottom && rectTool.Height() > 0 && rectTool.Width() > 0,
                 _T("the toolbar is below the menu bar"));
    check.Expect(rectStatus.bottom == rectClient.bottom && rectStatus.Height() > 0,
                 _T("the status bar spans the frame's bottom"));
    check.Expect(rectMDI.top >= rectTool.bottom && rectMDI.bottom <= rectStatus.top && rectMDI.Width() > 0,
                 _T("the documents lie between the toolbar and the status bar"));
    const CRect rectFirst = InClient(frame, frame.firstPane);
    const CRect rectSecond = InClient(frame, frame.secondPane);
    check.Expect(rectFirst.right <= rectMDI.left && rectSecond.left >= rectMDI.right,
                 _T("the panes lie left and right of the documents"));

    CheckGroups(check, frame, 3, _T("opened"));
    // The state saved and loaded again brings the same documents back, one of them active.
    check.Expect(frame.SaveMDIState(kStateProfile) != FALSE, _T("the tab state is saved"));
    check.Expect(frame.LoadMDIState(kStateProfile) != FALSE, _T("the tab state is loaded"));
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    CheckGroups(check, frame, 3, _T("loaded"));
    return check.failures;
}

} // namespace

class CMinimalMDIApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        checking = CString(m_lpCmdLine).Find(_T("--check")) >= 0;
        failures = checking ? 1 : 0;
        if (checking)
            ::RegDeleteTree(HKEY_CURRENT_USER, kStateKey);
        CMinimalMDIFrame* pFrame = new CMinimalMDIFrame;
        m_pMainWnd = pFrame;
        if (!pFrame->LoadFrame(IDR_MINIMAL_MDI_FRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, NULL, NULL))
            return FALSE;
        pFrame->SetWindowPos(NULL, 40, 40, 900, 600, SWP_NOZORDER);
        pFrame->ShowWindow(m_nCmdShow == SW_HIDE ? SW_SHOW : m_nCmdShow);
        // The documents of the last run come back; the first run opens three.
        if (!pFrame->LoadMDIState(kStateProfile)) {
            for (int i = 0; i < 3; i++)
                pFrame->SendMessage(WM_COMMAND, ID_FILE_NEW);
            // The documents in tab groups (once there are documents): a tab dragged to a group's edge opens a new
            // group beside or below it. A loaded state brings its own mode back.
            UIX_MDI_TAB_PARAMS params;
            params.stripCloseButton = 1;
            pFrame->GetClientArea().EnableTabGroups(TRUE, params);
        }
        pFrame->UpdateWindow();
        return TRUE;
    }
    BOOL OnIdle(LONG lCount) override
    {
        const BOOL bMore = CWinApp::OnIdle(lCount);
        if (checking && !bMore && m_pMainWnd != NULL) {
            checking = FALSE;
            CMinimalMDIFrame* pFrame = static_cast<CMinimalMDIFrame*>(m_pMainWnd);
            pFrame->RecalcLayout();
            pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
            failures = CheckFrame(*pFrame);
            _ftprintf(stderr, _T("minimal MDI program: %d checks failed\n"), failures);
            pFrame->PostMessage(WM_CLOSE);
            checked = TRUE;
        }
        return bMore;
    }
    int ExitInstance() override
    {
        CWinApp::ExitInstance();
        // A check run leaves no state behind.
        if (checked)
            ::RegDeleteTree(HKEY_CURRENT_USER, kStateKey);
        return failures;
    }

private:
    BOOL checking = FALSE;
    BOOL checked = FALSE;
    int failures = 0;
};

CMinimalMDIApp theApp;

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
