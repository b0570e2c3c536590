// The MDI variant of the minimal program, as the README's guide shows it: a library MDI frame with a menu bar, the
// toolbar, two docking panes and a status bar, its documents in tab groups, and the arrangement of the documents
// saved when the frame closes and loaded again at the next start.
//
// A document's view is an edit: closing a document with typed text asks whether to close it anyway, and closing
// the frame asks every document so (a "No" keeps the document and the frame open). A pane's caption menu offers
// Floating, Docking, Tabbed Document, Auto Hide and Hide.
//
// Run with --check (as the test command does), it opens three documents, checks what the frame shows, saves the
// tab state, loads it again, checks the documents came back with an active one, moves a document to a new group
// and back through its tab's menu, types into a document and asks the frame to close (answering "No"), and exits
// with the number of checks that failed (0: all held); each failure is written to the debug output. With
// UIX_SCREENSHOT_DIR set it also writes the frame and its tab menu there as mdi_tab_menu_<groups>_frame.bmp and
// mdi_tab_menu_<groups>.bmp, as each menu shows.
#include "UIXContextMenuManager.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMainClientAreaWnd.h"
#include "UIXMenuBar.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXStatusBar.h"
#include "UIXTabWnd.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"

#include "minimal_check.h"
#include "minimal_content.h"
#include "minimal_frame.h"
#include "minimal_res.h"

#include <afxpriv.h>

namespace {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
// Where the tab state is kept (under HKEY_CURRENT_USER).
const TCHAR kStateProfile[] = _T("Software\\UIXMinimalMDI\\");
const TCHAR kStateKey[] = _T("Software\\UIXMinimalMDI");

// Asks the user whether a document whose text is not saved may close: IDYES closes it, anything else keeps it.
int AskToCloseUnsaved(LPCTSTR lpszDocument)
{
    CString strQuestion;
    strQuestion.Format(_T("%s has text that is not saved. Close it anyway?"), lpszDocument);
    return AfxMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION);
}
// The question a closing document asks (--check answers it itself).
int (*g_pfnAskToCloseUnsaved)(LPCTSTR) = AskToCloseUnsaved;

// A document window: a named document whose view is an edit. The name is what the tab state stores.
class CDocumentChild : public CUIXMDIChildWnd
{
public:
    explicit CDocumentChild(LPCTSTR lpszName) : name(lpszName) {}
    LPCTSTR GetDocumentName(CObject** /*ppObj*/) override { return name; }
    CString name;
    CEdit view;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXMDIChildWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        // The frame lays out the window with the first pane's id over its client area.
        return view.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, CRect(0, 0, 0, 0), this,
                           AFX_IDW_PANE_FIRST)
                   ? 0
                   : -1;
    }
    // Closing the document alone (its tab's close button, Ctrl+F4) and closing the frame both come here: typed text
    // that is not saved is asked about, and the answer "No" keeps the document, which keeps the frame open too.
    afx_msg void OnClose()
    {
        if (view.GetModify() && g_pfnAskToCloseUnsaved(name) != IDYES)
            return;
        CUIXMDIChildWnd::OnClose();
    }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDocumentChild, CUIXMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

class CMinimalMDIFrame : public CGuideMDIFrame
{
protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CGuideMDIFrame::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (!menuBar.Create(this) || !toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
            !toolBar.LoadToolBar(IDR_MINIMAL_TOOLBAR))
            return -1;
        if (!statusBar.Create(this) || !statusBar.SetIndicators(kIndicators, _countof(kIndicators)))
            return -1;

        // The same docking calls as on the single-document frame.
        if (!DockBarsAndPanes(*this, menuBar, toolBar, firstPane, secondPane))
            return -1;
        // A pane's caption menu (its menu button or a right click on its caption; the application's context-menu
        // manager shows it) offers Tabbed Document once the frame allows panes as documents, and Auto Hide at the
        // sides where auto-hide strips are enabled.
        EnableTabbedDocumentConversion();
        GetDockManager()->EnableAutoHideBars(CBRS_ALIGN_ANY);
        // Dragged panes show the smart-docking guides. The mode is class-wide and a switch of the look puts it back
        // to standard: a program that sets its look sets this after it, and again after every switch.
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART);
        return 0;
    }
    afx_msg void OnClose()
    {
        // The arrangement of the documents is kept for the next start.
        SaveMDIState(kStateProfile);
        CGuideMDIFrame::OnClose();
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
    // The tab menu's commands move the active document: into a new group on the right (or bottom) half of its
    // group, as a tab dropped at the group's edge does, or into the group before or after its group.
    afx_msg void OnNewTabGroup(UINT nID) { MoveToNewTabGroup(GetClientArea(), nID == ID_WINDOW_NEW_VERT_GROUP); }
    afx_msg void OnMoveToTabGroup(UINT nID)
    {
        MoveToNeighbourTabGroup(GetClientArea(), nID == ID_WINDOW_MOVE_NEXT_GROUP);
    }
    // The documents' windows: edits that ask before they close with typed text.
    CUIXMDIChildWnd* MakeDocument(LPCTSTR lpszName) override { return new CDocumentChild(lpszName); }
    DECLARE_MESSAGE_MAP()

private:
    int documents = 0;
};

BEGIN_MESSAGE_MAP(CMinimalMDIFrame, CGuideMDIFrame)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_COMMAND(ID_FILE_NEW, &CMinimalMDIFrame::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, &CMinimalMDIFrame::OnFileOpen)
    ON_COMMAND_RANGE(ID_VIEW_FIRST_PANE, ID_VIEW_SECOND_PANE, &CMinimalMDIFrame::OnViewPane)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_FIRST_PANE, ID_VIEW_SECOND_PANE, &CMinimalMDIFrame::OnUpdateViewPane)
    ON_COMMAND_RANGE(ID_WINDOW_NEW_VERT_GROUP, ID_WINDOW_NEW_HORZ_GROUP, &CMinimalMDIFrame::OnNewTabGroup)
    ON_COMMAND_RANGE(ID_WINDOW_MOVE_PREV_GROUP, ID_WINDOW_MOVE_NEXT_GROUP, &CMinimalMDIFrame::OnMoveToTabGroup)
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
        // The idle-time update of the frames' bars and menus, popups included.
        if (nRound == 0)
            AfxGetApp()->CWinApp::OnIdle(0);
    }
}

// A click of the real mouse at a point of the screen, left or right.
void ClickAt(CPoint pt, BOOL bRight = FALSE)
{
    ::SetCursorPos(pt.x, pt.y);
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | (bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    inputs[1].mi.dwFlags = MOUSEEVENTF_MOVE | (bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
    ::SendInput(2, inputs, sizeof(INPUT));
    HandleMessages();
}

// A click of the real mouse on a group's tab.
void ClickTab(CUIXTabWnd& group, int iTab, BOOL bRight = FALSE)
{
    CRect rectTab;
    group.GetTabRect(iTab, rectTab);
    CPoint pt = rectTab.CenterPoint();
    group.ClientToScreen(&pt);
    ClickAt(pt, bRight);
}

// With UIX_SCREENSHOT_DIR set, the window's client pixels are written there as <name>.bmp.
void SaveShot(CWnd& wnd, LPCTSTR lpszName)
{
    TCHAR szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) == 0)
        return;
    CString strPath;
    strPath.Format(_T("%s\\%s.bmp"), szFolder, lpszName);
    Pixels(wnd).Save(strPath);
}

// The tab menu of the active document's tab, opened with a right click; the command's item is clicked when it is
// offered and enabled. FALSE when the menu does not show or does not offer the command enabled.
BOOL ChooseFromTabMenu(Checker& check, CMinimalMDIFrame& frame, UINT nCommand, LPCTSTR lpszWhen)
{
    CUIXTabWnd* pGroup = frame.GetClientArea().GetActiveChildGroup();
    if (pGroup == NULL)
        return FALSE;
    ClickTab(*pGroup, pGroup->GetActiveTab(), TRUE);
    CUIXPopupMenu* pMenu = CUIXPopupMenu::GetActivePopupMenu();
    CString strWhat;
    strWhat.Format(_T("%s: a right click on the tab shows the tab menu"), lpszWhen);
    check.Expect(pMenu != NULL, strWhat);
    if (pMenu == NULL)
        return FALSE;
    CUIXPopupMenuBar* pItems = pMenu->GetMenuBar();
    HandleMessages();
    CString strShot;
    strShot.Format(_T("mdi_tab_menu_%d"), (int)frame.GetClientArea().GetTabGroups().GetCount());
    SaveShot(frame, strShot + _T("_frame"));
    SaveShot(*pMenu, strShot);
    int iItem = -1;
    BOOL bAllEnabled = pItems->GetCount() > 0;
    for (int i = 0; i < pItems->GetCount(); i++) {
        if (pItems->GetButton(i)->CommandId == nCommand)
            iItem = i;
        bAllEnabled &= (pItems->GetButton(i)->Style & TBBS_DISABLED) == 0;
    }
    strWhat.Format(_T("%s: the tab menu offers the command, and every item it shows is enabled"), lpszWhen);
    check.Expect(iItem >= 0 && bAllEnabled, strWhat);
    if (iItem < 0 || !bAllEnabled) {
        pMenu->SendMessage(WM_CLOSE);
        HandleMessages();
        return FALSE;
    }
    CRect rectItem;
    pItems->GetItemRect(iItem, rectItem);
    pItems->ClientToScreen(rectItem);
    ClickAt(rectItem.CenterPoint());
    return TRUE;
}

// The documents --check was asked about, in order; the first answer is "No", every later one "Yes".
std::vector<CString> g_asked;
int AnswerForTheCheck(LPCTSTR lpszDocument)
{
    g_asked.push_back(lpszDocument);
    return g_asked.size() == 1 ? IDNO : IDYES;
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
    // The tab menu of the program: the active document to a new group beside its group, and back.
    CUIXMainClientAreaWnd& client = frame.GetClientArea();
    const HWND hMoved = (HWND)client.SendMessage(WM_MDIGETACTIVE);
    if (ChooseFromTabMenu(check, frame, ID_WINDOW_NEW_VERT_GROUP, _T("one group"))) {
        const CObList& groups = client.GetTabGroups();
        CUIXTabWnd* pSecond = groups.GetCount() == 2 ? (CUIXTabWnd*)groups.GetTail() : NULL;
        check.Expect(pSecond != NULL && pSecond->GetTabsNum() == 1 && pSecond->GetTabWnd(0)->GetSafeHwnd() == hMoved &&
                         client.GetArrangement() == CUIXMainClientAreaWnd::arrangeVertical,
                     _T("New Vertical Tab Group moves the active document into a new group beside its group"));
        if (ChooseFromTabMenu(check, frame, ID_WINDOW_MOVE_PREV_GROUP, _T("two groups")))
            CheckGroups(check, frame, 3, _T("moved back to the previous group"));
    }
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
    // A pane's caption menu is shown by the context-menu manager and offers Tabbed Document and Auto Hide.
    check.Expect(g_pContextMenuMgr != NULL && frame.firstPane.CanBeTabbedDocument() && frame.firstPane.CanAutoHide(),
                 _T("a pane's caption menu offers Tabbed Document and Auto Hide"));
    // Text typed into the active document, then the frame asked to close: the document asks, and "No" keeps it,
    // its text and the frame.
    const HWND hFrame = frame.GetSafeHwnd();
    const HWND hTyped = (HWND)frame.GetClientArea().SendMessage(WM_MDIGETACTIVE);
    CDocumentChild* pTyped = static_cast<CDocumentChild*>(CWnd::FromHandlePermanent(hTyped));
    if (pTyped == NULL) {
        check.Expect(FALSE, _T("an active document to type into"));
        return check.failures;
    }
    pTyped->view.SetFocus();
    pTyped->view.SendMessage(WM_CHAR, 'x');
    g_pfnAskToCloseUnsaved = AnswerForTheCheck;
    frame.SendMessage(WM_CLOSE);
    const BOOL bKept = ::IsWindow(hFrame) && ::IsWindow(hTyped);
    check.Expect(bKept && g_asked.size() == 1 && g_asked[0] == pTyped->name,
                 _T("closing the frame asks the document with typed text, and No keeps it and the frame"));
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
        // The menus of the panes' captions are shown by the application's context-menu manager.
        g_pContextMenuMgr = &contextMenus;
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
            const HWND hFrame = pFrame->GetSafeHwnd();
            pFrame->RecalcLayout();
            pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
            failures = CheckFrame(*pFrame);
            _ftprintf(stderr, _T("minimal MDI program: %d checks failed\n"), failures);
            // Closing now asks the typed document again, and "Yes" lets it and the frame close.
            if (::IsWindow(hFrame))
                pFrame->PostMessage(WM_CLOSE);
            checked = TRUE;
        }
        return bMore;
    }
    int ExitInstance() override
    {
        CWinApp::ExitInstance();
        g_pContextMenuMgr = NULL;
        if (checked && g_asked.size() != 2) {
            _ftprintf(stderr, _T("minimal MDI program: closing the frame asked %d times, not twice\n"),
                      (int)g_asked.size());
            failures++;
        }
        // A check run leaves no state behind.
        if (checked)
            ::RegDeleteTree(HKEY_CURRENT_USER, kStateKey);
        return failures;
    }

private:
    CUIXContextMenuManager contextMenus;
    BOOL checking = FALSE;
    BOOL checked = FALSE;
    int failures = 0;
};

CMinimalMDIApp theApp;

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
