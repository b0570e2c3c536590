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
#include "minimal_content.h"
#include "minimal_res.h"

#include <afxpriv.h>

namespace {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
// Where the tab state is kept (under HKEY_CURRENT_USER).
const TCHAR kStateProfile[] = _T("Software\\UIXMinimalMDI\\");
const TCHAR kStateKey[] = _T("Software\\UIXMinimalMDI");
const COLORREF kDocumentColour = RGB(255, 255, 255);
// The colours of the panes' contents.
const COLORREF kFirstPaneColour = RGB(250, 230, 160);
const COLORREF kSecondPaneColour = RGB(170, 220, 250);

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
        // The frame lays out the window with the first pane's id over its client area.
        return view.Create(this, AFX_IDW_PANE_FIRST, kDocumentColour) ? 0 : -1;
    }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    CColourWnd view;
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
    CContentPane firstPane;
    CContentPane secondPane;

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
        // A pane paints only its caption and borders: its content fills the rest.
        if (!firstPane.Create(this, _T("First"), IDC_FIRST_PANE, CBRS_LEFT, kFirstPaneColour) ||
            !secondPane.Create(this, _T("Second"), IDC_SECOND_PANE, CBRS_RIGHT, kSecondPaneColour))
            return -1;
        firstPane.EnableDocking(CBRS_ALIGN_ANY);
        secondPane.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&firstPane);
        DockControlBar(&secondPane);
        // Dragged panes show the smart-docking guides. The mode is class-wide and a switch of the look puts it back
        // to standard: a program that sets its look sets this after it, and again after every switch.
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART);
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
        CUIXDockingControlBar& pane = nID == ID_VIEW_FIRST_PANE ? (CUIXDockingControlBar&)firstPane : secondPane;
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

// The frame's caption names the active document before the program: "Document 3 - Minimal MDI".
// A maximized document is named by the system after the program: "Minimal MDI - [Document 3]".
void CheckTitle(Checker& check, CMinimalMDIFrame& frame, LPCTSTR lpszWhen)
{
    CString strTitle, strDocument, strWhat;
    frame.GetWindowText(strTitle);
    BOOL bMaximized = FALSE;
    const HWND hActive = (HWND)frame.GetClientArea().SendMessage(WM_MDIGETACTIVE, 0, (LPARAM)&bMaximized);
    if (hActive != NULL)
        CWnd::FromHandle(hActive)->GetWindowText(strDocument);
    const CString strWant = bMaximized ? frame.GetTitle() + _T(" - [") + strDocument + _T("]")
                                       : strDocument + _T(" - ") + frame.GetTitle();
    strWhat.Format(_T("%s: the frame's title is \"%s\" (is \"%s\")"), lpszWhen, (LPCTSTR)strWant, (LPCTSTR)strTitle);
    check.Expect(!strDocument.IsEmpty() && strTitle == strWant, strWhat);
}

// Runs the program's messages until none is left, then its idle-time update, as the program's loop does.
void HandleMessages()
{
    for (int nRound = 0; nRound < 2; nRound++) {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (!AfxGetThread()->PreTranslateMessage(&msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessage(&msg);
            }
        }
        if (nRound == 0)
            AfxGetMainWnd()->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    }
}

// A click of the real mouse on a group's tab.
void ClickTab(CUIXTabWnd& group, int iTab)
{
    CRect rectTab;
    group.GetTabRect(iTab, rectTab);
    CPoint pt = rectTab.CenterPoint();
    group.ClientToScreen(&pt);
    ::SetCursorPos(pt.x, pt.y);
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTUP;
    ::SendInput(2, inputs, sizeof(INPUT));
    HandleMessages();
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
    const Pixels first(frame.firstPane.Content());
    check.Expect(first.rect.Width() > 0 && first.Count(kFirstPaneColour, first.rect) == first.rect.Width() * first.rect.Height(),
                 _T("the first pane's content fills it"));
    const Pixels second(frame.secondPane.Content());
    check.Expect(second.rect.Width() > 0 && second.Count(kSecondPaneColour, second.rect) == second.rect.Width() * second.rect.Height(),
                 _T("the second pane's content fills it"));

    CheckGroups(check, frame, 3, _T("opened"));
    CheckTitle(check, frame, _T("opened"));
    // Another document's tab clicked: the caption follows.
    if (CUIXTabWnd* pGroup = (CUIXTabWnd*)frame.GetClientArea().GetTabGroups().GetHead()) {
        const int iOther = pGroup->GetActiveTab() == 0 ? 1 : 0;
        ClickTab(*pGroup, iOther);
        check.Expect(pGroup->GetActiveTab() == iOther, _T("a click on a tab activates its document"));
        CheckTitle(check, frame, _T("another tab clicked"));
    }
    // The state saved and loaded again brings the same documents back, one of them active.
    check.Expect(frame.SaveMDIState(kStateProfile) != FALSE, _T("the tab state is saved"));
    check.Expect(frame.LoadMDIState(kStateProfile) != FALSE, _T("the tab state is loaded"));
    HandleMessages();
    CheckGroups(check, frame, 3, _T("loaded"));
    CheckTitle(check, frame, _T("loaded"));
    // Without tabs a document may be maximized: the system names it in the caption, after the program.
    frame.GetClientArea().EnableTabGroups(FALSE, UIX_MDI_TAB_PARAMS());
    HandleMessages();
    CheckTitle(check, frame, _T("without tabs"));
    const struct
    {
        UINT command;
        int maximized; // -1: as the system leaves it
        LPCTSTR when;
    } steps[] = {
        {SC_MAXIMIZE, TRUE, _T("maximized")},
        {ID_FILE_NEW, -1, _T("a new document while maximized")},
        {SC_RESTORE, FALSE, _T("restored")},
        {SC_MAXIMIZE, TRUE, _T("maximized again")},
    };
    for (const auto& step : steps) {
        if (step.command == ID_FILE_NEW)
            frame.SendMessage(WM_COMMAND, ID_FILE_NEW);
        else if (CWnd* pActive = CWnd::FromHandle((HWND)frame.GetClientArea().SendMessage(WM_MDIGETACTIVE)))
            pActive->SendMessage(WM_SYSCOMMAND, step.command);
        HandleMessages();
        CheckTitle(check, frame, step.when);
        if (step.maximized >= 0)
            check.Expect(::IsZoomed((HWND)frame.GetClientArea().SendMessage(WM_MDIGETACTIVE)) == step.maximized,
                         step.when);
    }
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
