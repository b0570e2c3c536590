// An MDI frame with document windows made by a multiple-document template: activation, the MDI
// arrangements, the window menu, menu merging, the command and accelerator route, new windows on a document.
#include "../windows/windows_test_support.h"
#include "docview_test_res.h"

#include <algorithm>

namespace {

// Drives an MDI frame by messages and calls, then checks what a user would see: captions, menus,
// the active window, window rectangles. The fixture registers a template for TextDoc and TextView,
// loads the frame and opens two documents, so a test starts with the second document's window
// active. Helpers lead from a document to its child window and read the window menu in use.
// Commands sent to the frame are routed on through the active child window; counters in TextDoc
// and MainFrame show where each one ended.
class TextDoc : public CDocument
{
    // The template makes documents from their runtime class, so the class needs dynamic creation
    // and a default constructor.
    DECLARE_DYNCREATE(TextDoc)
public:
    // Counted per instance, so comparing two documents shows which one received the command.
    int m_stamps = 0;

protected:
    void OnStamp() { ++m_stamps; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TextDoc, CDocument)
BEGIN_MESSAGE_MAP(TextDoc, CDocument)
    ON_COMMAND(ID_DOC_STAMP, &TextDoc::OnStamp)
END_MESSAGE_MAP()

class TextView : public CView
{
    DECLARE_DYNCREATE(TextView)
public:
    // OnDraw is pure virtual in CView, so even a view that paints nothing has to override it.
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(TextView, CView)

class MainFrame : public CMDIFrameWnd
{
    DECLARE_DYNCREATE(MainFrame)
public:
    // Neither TextDoc nor TextView handles ID_FRAME_ONLY, so this rises when a command has passed
    // both and reached the frame.
    int m_frameCommands = 0;

protected:
    void OnFrameOnly() { ++m_frameCommands; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(MainFrame, CMDIFrameWnd)
BEGIN_MESSAGE_MAP(MainFrame, CMDIFrameWnd)
    ON_COMMAND(ID_FRAME_ONLY, &MainFrame::OnFrameOnly)
END_MESSAGE_MAP()

class MdiTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The one id selects the document string, the shared menu and the accelerators, which the
        // tests below rely on.
        m_pTemplate = new CMultiDocTemplate(IDR_TEXTDOC, RUNTIME_CLASS(TextDoc), RUNTIME_CLASS(CMDIChildWnd),
                                            RUNTIME_CLASS(TextView));
        m_app.AddDocTemplate(m_pTemplate);
        // A frame window deletes itself once its window is destroyed, so the fixture keeps a plain
        // pointer and does not delete it.
        m_pFrame = new MainFrame;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_MDIFRAME));
        // Needed before the documents open: a child frame made by the template looks for the
        // application's main window to find its MDI client.
        m_app.m_pMainWnd = m_pFrame;
        m_pFrame->SetWindowPos(NULL, 0, 0, 800, 600, SWP_NOZORDER | SWP_NOACTIVATE);
        m_pFrame->ShowWindow(SW_SHOWNOACTIVATE);
        // The order matters: the first document gets the title Text1, the second gets Text2 and
        // ends up active.
        m_pFirstDoc = OpenNew();
        m_pSecondDoc = OpenNew();
        // A fatal failure during SetUp keeps the test body from running, so tests use both
        // documents without checking them again.
        ASSERT_TRUE(m_pFirstDoc != NULL && m_pSecondDoc != NULL);
    }

    TextDoc* OpenNew() { return (TextDoc*)m_pTemplate->OpenDocumentFile(NULL); }

    // Goes by the document's first view, so the document must still have one; with two windows on
    // a document this is the frame of the first view.
    static CMDIChildWnd* FrameOf(CDocument* pDoc)
    {
        POSITION pos = pDoc->GetFirstViewPosition();
        return (CMDIChildWnd*)pDoc->GetNextView(pos)->GetParentFrame();
    }

    CRect ChildRect(CWnd* pChild)
    {
        // GetWindowRect gives screen coordinates; mapping the rectangle as two points turns them
        // into those of the MDI client, where ClientArea starts at (0, 0).
        CRect rect;
        pChild->GetWindowRect(&rect);
        ::MapWindowPoints(NULL, m_pFrame->m_hWndMDIClient, (LPPOINT)&rect, 2);
        return rect;
    }

    CRect ClientArea()
    {
        CRect rect;
        ::GetClientRect(m_pFrame->m_hWndMDIClient, &rect);
        return rect;
    }

    CString FrameText()
    {
        CString text;
        m_pFrame->GetWindowText(text);
        return text;
    }

    // The texts of the window menu's document entries (ids from AFX_IDM_FIRST_MDICHILD on), in order.
    std::vector<std::wstring> WindowMenuEntries()
    {
        std::vector<std::wstring> entries;
        // Looks in the menu the frame is showing now, not in the template's, so the result follows
        // the active window. Without a window popup the loop does not run and the list is empty.
        HMENU hWindowMenu = m_pFrame->GetWindowMenuPopup(::GetMenu(m_pFrame->m_hWnd));
        for (int i = 0; hWindowMenu != NULL && i < ::GetMenuItemCount(hWindowMenu); i++) {
            UINT nID = ::GetMenuItemID(hWindowMenu, i);
            // A popup item reports (UINT)-1 as its id, which is larger than the first document id
            // and has to be excluded separately.
            if (nID < AFX_IDM_FIRST_MDICHILD || nID == (UINT)-1)
                continue;
            TCHAR szText[128] = {};
            ::GetMenuString(hWindowMenu, i, szText, _countof(szText), MF_BYPOSITION);
            entries.push_back(szText);
        }
        return entries;
    }

    // Sent rather than posted, so the command has been handled by the time this returns and
    // results can be checked at once.
    void Command(UINT nID) { m_pFrame->SendMessage(WM_COMMAND, nID); }

    CMultiDocTemplate* m_pTemplate = nullptr;
    MainFrame* m_pFrame = nullptr;
    TextDoc* m_pFirstDoc = nullptr;
    TextDoc* m_pSecondDoc = nullptr;
};

TEST_F(MdiTest, NewDocumentsOpenInActiveDocumentWindows)
{
    EXPECT_TRUE(RUNTIME_CLASS(CMDIFrameWnd)->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd)));
    EXPECT_TRUE(RUNTIME_CLASS(CMDIChildWnd)->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd)));
    ASSERT_TRUE(m_pFrame->m_hWndMDIClient != NULL);
    EXPECT_EQ(AFX_IDW_PANE_FIRST, ::GetDlgCtrlID(m_pFrame->m_hWndMDIClient));

    CMDIChildWnd* pFirst = FrameOf(m_pFirstDoc);
    CMDIChildWnd* pSecond = FrameOf(m_pSecondDoc);
    EXPECT_EQ(m_pFrame, pFirst->GetMDIFrame());
    // The child window's parent is the MDI client, a level below the frame that GetMDIFrame
    // reports.
    EXPECT_EQ(m_pFrame->m_hWndMDIClient, ::GetParent(pFirst->m_hWnd));
    EXPECT_EQ(pSecond, m_pFrame->MDIGetActive());
    // For an MDI frame the active frame is the active child window, not the frame itself.
    EXPECT_EQ(pSecond, m_pFrame->GetActiveFrame());
    EXPECT_TRUE(pSecond->GetActiveView()->IsKindOf(RUNTIME_CLASS(TextView)));

    EXPECT_EQ(CString(_T("Text1")), m_pFirstDoc->GetTitle());
    EXPECT_EQ(CString(_T("Text2")), m_pSecondDoc->GetTitle());
    CString childText;
    pSecond->GetWindowText(childText);
    EXPECT_EQ(CString(_T("Text2")), childText);
    EXPECT_EQ(CString(_T("Text2 - MDI Test")), FrameText());
}

TEST_F(MdiTest, ActivationNextAndPreviousMoveBetweenTheWindows)
{
    CMDIChildWnd* pFirst = FrameOf(m_pFirstDoc);
    CMDIChildWnd* pSecond = FrameOf(m_pSecondDoc);
    m_pFrame->MDIActivate(pFirst);
    EXPECT_EQ(pFirst, m_pFrame->MDIGetActive());
    EXPECT_EQ(CString(_T("Text1 - MDI Test")), FrameText());
    // With two windows a step either way lands on the other one, so these calls show that the
    // activation moves, not in which direction.
    m_pFrame->MDINext();
    EXPECT_EQ(pSecond, m_pFrame->MDIGetActive());
    m_pFrame->MDIPrev();
    EXPECT_EQ(pFirst, m_pFrame->MDIGetActive());
    pSecond->MDIActivate();
    EXPECT_EQ(pSecond, m_pFrame->MDIGetActive());

    // Maximized: the state shows through MDIGetActive and a new window opens maximized too.
    pSecond->MDIMaximize();
    BOOL bMaximized = FALSE;
    m_pFrame->MDIGetActive(&bMaximized);
    EXPECT_TRUE(bMaximized);
    TextDoc* pThirdDoc = OpenNew();
    EXPECT_TRUE(FrameOf(pThirdDoc)->IsZoomed());
    FrameOf(pThirdDoc)->MDIRestore();
    EXPECT_FALSE(FrameOf(pThirdDoc)->IsZoomed());
}

TEST_F(MdiTest, CascadeAndTileArrangeTheWindowsByRectangles)
{
    CMDIChildWnd* pFirst = FrameOf(m_pFirstDoc);
    CMDIChildWnd* pSecond = FrameOf(m_pSecondDoc);
    CRect client = ClientArea();

    Command(ID_WINDOW_TILE_VERT);
    CRect left = ChildRect(pFirst);
    CRect right = ChildRect(pSecond);
    // Which window gets which place is left to the system, so the pair is put in order before it
    // is compared.
    if (left.left > right.left)
        std::swap(left, right);
    EXPECT_EQ(0, left.left);
    EXPECT_EQ(left.right, right.left);
    // The outer edge is checked instead of equal widths, so an odd width may split unevenly, for
    // instance 785 into 392 and 393.
    EXPECT_EQ(client.right, right.right);
    EXPECT_EQ(client.Height(), left.Height());
    EXPECT_EQ(client.Height(), right.Height());

    Command(ID_WINDOW_TILE_HORZ);
    CRect top = ChildRect(pFirst);
    CRect bottom = ChildRect(pSecond);
    if (top.top > bottom.top)
        std::swap(top, bottom);
    EXPECT_EQ(0, top.top);
    EXPECT_EQ(top.bottom, bottom.top);
    EXPECT_EQ(client.bottom, bottom.bottom);
    EXPECT_EQ(client.Width(), top.Width());

    // Cascaded windows overlap, each one down and right of the one behind it, all of one size.
    Command(ID_WINDOW_CASCADE);
    CRect back = ChildRect(pFirst);
    CRect front = ChildRect(pSecond);
    if (back.left > front.left)
        std::swap(back, front);
    EXPECT_EQ(0, back.left);
    EXPECT_EQ(0, back.top);
    EXPECT_GT(front.left, back.left);
    // The step must be the same across and down, so the windows line up along a diagonal.
    EXPECT_EQ(front.left - back.left, front.top - back.top);
    EXPECT_EQ(back.Size(), front.Size());
    // IntersectRect returns nonzero when the rectangles overlap; the temporary just receives the
    // common part.
    EXPECT_TRUE(CRect().IntersectRect(back, front));
}

TEST_F(MdiTest, WindowMenuListsTheDocumentWindows)
{
    std::vector<std::wstring> entries = WindowMenuEntries();
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ(L"&1 Text1", entries[0]);
    EXPECT_EQ(L"&2 Text2", entries[1]);
    // The list sits in the template menu's Window popup, the one with the window commands.
    HMENU hWindowMenu = m_pFrame->GetWindowMenuPopup(m_pTemplate->m_hMenuShared);
    // Positions count from 0, so this is the third popup of the menu bar.
    EXPECT_EQ(::GetSubMenu(m_pTemplate->m_hMenuShared, 2), hWindowMenu);
    EXPECT_EQ(NULL, m_pFrame->GetWindowMenuPopup(::LoadMenu(::GetModuleHandle(NULL), MAKEINTRESOURCE(IDR_PLAINCHILD))));

    // Choosing an entry activates its window.
    Command(AFX_IDM_FIRST_MDICHILD);
    // The first id belongs to the entry numbered 1, which is Text1; before the command the second
    // window was active.
    EXPECT_EQ(FrameOf(m_pFirstDoc), m_pFrame->MDIGetActive());

    // This was the document's only window. A document deletes itself with its last view, so
    // m_pFirstDoc must not be used after this.
    FrameOf(m_pFirstDoc)->DestroyWindow();
    entries = WindowMenuEntries();
    ASSERT_EQ(1u, entries.size());
    // The remaining window moves up to number 1 instead of keeping its 2.
    EXPECT_EQ(L"&1 Text2", entries[0]);
}

TEST_F(MdiTest, ActiveWindowsMenuIsMergedAndTheFramesComesBackAfterTheLast)
{
    // Kept from the start, to compare handles once no document window is left.
    HMENU hFrameMenu = m_pFrame->m_hMenuDefault;
    ASSERT_TRUE(hFrameMenu != NULL);
    EXPECT_EQ(m_pTemplate->m_hMenuShared, ::GetMenu(m_pFrame->m_hWnd));
    EXPECT_EQ(m_pTemplate->m_hMenuShared, FrameOf(m_pFirstDoc)->m_hMenuShared);

    FrameOf(m_pSecondDoc)->DestroyWindow();
    EXPECT_EQ(FrameOf(m_pFirstDoc), m_pFrame->MDIGetActive());
    EXPECT_EQ(m_pTemplate->m_hMenuShared, ::GetMenu(m_pFrame->m_hWnd));
    EXPECT_EQ(CString(_T("Text1 - MDI Test")), FrameText());

    FrameOf(m_pFirstDoc)->DestroyWindow();
    EXPECT_EQ(nullptr, m_pFrame->MDIGetActive());
    // With no child window left the frame falls back to its own menu, and the caption loses its
    // document part.
    EXPECT_EQ(hFrameMenu, ::GetMenu(m_pFrame->m_hWnd));
    EXPECT_EQ(CString(_T("MDI Test")), FrameText());
    // The window commands need a document window.
    CTestCmdUI state;
    state.m_nID = ID_WINDOW_CASCADE;
    state.DoUpdate(m_pFrame, TRUE);
    EXPECT_FALSE(state.m_bEnabled);
}

TEST_F(MdiTest, ChildWithItsOwnMenuShowsItWhileActive)
{
    // Loaded by the test, so the test also destroys it, after the window that uses it has gone.
    HMENU hPlainMenu = ::LoadMenu(::GetModuleHandle(NULL), MAKEINTRESOURCE(IDR_PLAINCHILD));
    CMDIChildWnd* pPlain = m_pFrame->CreateNewChild(RUNTIME_CLASS(CMDIChildWnd), IDR_PLAINCHILD, hPlainMenu);
    ASSERT_TRUE(pPlain != NULL);
    EXPECT_EQ(pPlain, m_pFrame->MDIGetActive());
    EXPECT_EQ(hPlainMenu, ::GetMenu(m_pFrame->m_hWnd));
    CString title;
    pPlain->GetWindowText(title);
    EXPECT_EQ(CString(_T("Plain")), title);

    FrameOf(m_pFirstDoc)->MDIActivate();
    EXPECT_EQ(m_pTemplate->m_hMenuShared, ::GetMenu(m_pFrame->m_hWnd));
    pPlain->MDIActivate();
    EXPECT_EQ(hPlainMenu, ::GetMenu(m_pFrame->m_hWnd));
    // Whichever document window becomes active next, both share the template's menu, so the result
    // does not depend on the choice.
    pPlain->DestroyWindow();
    EXPECT_EQ(m_pTemplate->m_hMenuShared, ::GetMenu(m_pFrame->m_hWnd));
    ::DestroyMenu(hPlainMenu);
}

TEST_F(MdiTest, CommandsAndAcceleratorsReachTheActiveDocument)
{
    Command(ID_DOC_STAMP);
    EXPECT_EQ(0, m_pFirstDoc->m_stamps);
    EXPECT_EQ(1, m_pSecondDoc->m_stamps);
    Command(ID_FRAME_ONLY);
    EXPECT_EQ(1, m_pFrame->m_frameCommands);

    // Ctrl+T from the template's accelerators, pressed in the active view.
    CView* pView = FrameOf(m_pFirstDoc)->GetActiveView();
    FrameOf(m_pFirstDoc)->MDIActivate();
    MSG msg = { pView->m_hWnd, WM_KEYDOWN, 'T', 0x00140001 };
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    // Accelerators read Ctrl from the thread's key state, not from the message, so the state is
    // set for the call and the old value put back.
    BYTE saved = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    // No message loop runs here, so the walk from the view up to the frame, which offers each
    // window the message, is made by hand.
    BOOL bTranslated = CWnd::WalkPreTranslateTree(m_pFrame->m_hWnd, &msg);
    keys[VK_CONTROL] = saved;
    ::SetKeyboardState(keys);
    EXPECT_TRUE(bTranslated);
    DrainQueue();
    // The earlier command went to the second document, so this count comes from the key alone.
    EXPECT_EQ(1, m_pFirstDoc->m_stamps);

    // Ctrl+F6, the system's MDI key, moves to the next document window.
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    msg = { pView->m_hWnd, WM_KEYDOWN, VK_F6, 0x00400001 };
    // The frame is asked directly, since the system's MDI keys are translated in its own
    // PreTranslateMessage.
    EXPECT_TRUE(m_pFrame->PreTranslateMessage(&msg));
    keys[VK_CONTROL] = saved;
    ::SetKeyboardState(keys);
    DrainQueue();
    EXPECT_EQ(FrameOf(m_pSecondDoc), m_pFrame->MDIGetActive());
}

TEST_F(MdiTest, NewWindowShowsTheActiveDocumentAgain)
{
    Command(ID_WINDOW_NEW);
    int nViews = 0;
    POSITION pos = m_pSecondDoc->GetFirstViewPosition();
    // GetNextView moves pos on and sets it to NULL after the last view, which ends the loop.
    while (pos != NULL) {
        m_pSecondDoc->GetNextView(pos);
        nViews++;
    }
    EXPECT_EQ(2, nViews);
    std::vector<std::wstring> entries = WindowMenuEntries();
    ASSERT_EQ(3u, entries.size());
    // Once a document has two windows both captions get a number, including the one that was there
    // before.
    EXPECT_EQ(L"&2 Text2:1", entries[1]);
    EXPECT_EQ(L"&3 Text2:2", entries[2]);

    // Closing the document closes both of its windows.
    m_pSecondDoc->OnCloseDocument();
    // Closing has deleted the second document, so from here on just the first one is used.
    EXPECT_EQ(FrameOf(m_pFirstDoc), m_pFrame->MDIGetActive());
    EXPECT_EQ(1u, WindowMenuEntries().size());
}

// Closing the frame asks each document with unsaved changes: the first document, behind the second one's window,
// is activated before it is asked, so that the user sees what the question is about; Cancel keeps everything.
TEST_F(MdiTest, ADocumentAskedAboutItsChangesIsTheActiveOne)
{
    // Without this starting point the check below would prove nothing, as the first window might
    // have been active anyway.
    ASSERT_EQ(FrameOf(m_pSecondDoc), m_pFrame->MDIGetActive());
    m_pFirstDoc->SetModifiedFlag(TRUE);
    std::vector<CMDIChildWnd*> activeWhenAsked;
    // Recorded while the question is being asked, because the state after the close would not show
    // what the user saw at that moment.
    m_app.m_onMessageBox = [&] { activeWhenAsked.push_back(m_pFrame->MDIGetActive()); };
    m_app.m_nMessageBoxAnswer = IDCANCEL;
    m_pFrame->SendMessage(WM_CLOSE);
    // The hook refers to a local vector, so it must not outlive the test body.
    m_app.m_onMessageBox = nullptr;
    // The second document is unmodified and must not lead to a question of its own.
    ASSERT_EQ(1u, m_app.m_prompts.size());
    EXPECT_NE(std::wstring::npos, m_app.m_prompts[0].find(L"Text1")) << m_app.m_prompts[0];
    EXPECT_EQ(std::vector<CMDIChildWnd*>{FrameOf(m_pFirstDoc)}, activeWhenAsked);
    ASSERT_TRUE(::IsWindow(m_pFrame->m_hWnd)) << "Cancel keeps the frame";
    EXPECT_TRUE(m_pFirstDoc->IsModified());
    EXPECT_TRUE(::IsWindow(FrameOf(m_pSecondDoc)->m_hWnd));
}

} // namespace
