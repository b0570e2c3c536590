/*
 * Runs the real MFC main frame under test control: it creates and destroys the frame, fills its
 * tree from a copied sample database, and plays user input against it. A frame scope sets the
 * application's main window and restores it, and a scan works on that frame, so it has to end
 * first or be told to forget the frame. Windows that run their own modal loop are reached through
 * a single pending script, polled by a thread timer, which fires only while some loop dispatches
 * messages.
 */
#include "frame_testing.h"

#include "FileManager.h"
#include "ProcessState.h"
#include "ProductInfo.h"
#include "resource.h"

#include <afxpriv.h>

void FrameTestApp::InitForTests()
{
    // Derived fixtures run the suite set-up again, so this is reached more than once per program;
    // later calls must not initialise MFC a second time.
    static bool bInitialised = false;
    if (bInitialised)
        return;
    bInitialised = true;
    AfxWinInit(::GetModuleHandle(NULL), NULL, const_cast<LPTSTR>(_T("")), SW_SHOWNOACTIVATE);
    // Has to follow AfxWinInit, which fills in the application name that SetRegistryKey builds the
    // settings path from.
    SetRegistryKey(_T("HalvergateTests"));
}

BOOL RecordingFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Only the command itself is caught. CN_UPDATE_COMMAND_UI for the same two IDs still reaches
    // the real frame, so its enabling logic stays in play.
    if (nCode == CN_COMMAND && pExtra == NULL && (nID == ID_SELECT_DATABASE || nID == ID_SAVE_OBJECTS)) {
        commands.push_back(nID);
        return TRUE;
    }
    return CMainFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

FrameScope::FrameScope(CRect rect) : m_pFrame(new RecordingFrame), m_pPreviousMain(AfxGetApp()->m_pMainWnd)
{
    if (!m_pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, NULL, NULL)) {
        // A frame that fails to load has deleted itself.
        m_pFrame = nullptr;
        // A constructor cannot use a fatal ASSERT, so the failure is only recorded; a test has to
        // check Created() before Frame(), which dereferences the pointer.
        ADD_FAILURE() << "the main frame could not be created";
        return;
    }
    AfxGetApp()->m_pMainWnd = m_pFrame;
    m_pFrame->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    m_pFrame->ShowWindow(SW_SHOWNOACTIVATE);
    m_pFrame->RecalcLayout();
    PumpFor(20);
}

FrameScope::~FrameScope()
{
    // Destroyed as the main window, the frame would end the message loop: the next test's modal windows would
    // find the quit message and end at once.
    AfxGetApp()->m_pMainWnd = m_pPreviousMain;
    // No delete follows: a CFrameWnd frees itself when its window is destroyed. The pointer is
    // null after a failed load or Forget().
    if (m_pFrame != nullptr && ::IsWindow(m_pFrame->GetSafeHwnd()))
        m_pFrame->DestroyWindow();
    MSG msg;
    while (::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    g_processState = ST_ProcessState();
}

ScannedDatabase::ScannedDatabase(CMainFrame& frame, const wchar_t* fileName, int nScanMode)
    : m_pFrame(&frame), m_dir(L"frm"), m_bOpened(false)
{
    // As the source selection leaves it: a fresh "CorvaneTempData\" under the chosen folder, the file elsewhere.
    m_tempRoot = m_dir.Path() + L"\\CorvaneTempData\\";
    ::CreateDirectoryW(m_tempRoot.c_str(), nullptr);
    const std::wstring sourceDir = m_dir.Path() + L"\\source";
    ::CreateDirectoryW(sourceDir.c_str(), nullptr);
    m_sourcePath = CopyTestMdf(fileName, sourceDir);

    frame.SetTempRoot(CString(m_tempRoot.c_str()));
    CCorvaneSQLParser* pEngine = frame.NewScanEngine(kSqlVersionAutoDetect, 0, nScanMode);
    frame.ReplaceEngine(pEngine);
    frame.ClearAbort();
    g_processState.bBusy = 1;
    m_bOpened = pEngine->OpenDatabase(CString(m_sourcePath.c_str()));
    if (m_bOpened) {
        frame.GetTreeNodes().SetPump(MainFramePumpMessages, &frame);
        frame.GetTreeNodes().BuildObjectTree(pEngine, frame.GetTreeCtrl());
    }
    g_processState.bBusy = 0;
}

// The views are emptied before the engine goes. The scratch folder is a member, so it is removed
// only after this body, when the frame has dropped the temporary root.
ScannedDatabase::~ScannedDatabase()
{
    if (m_pFrame == nullptr)
        return;
    if (CTreeCtrl* pTree = m_pFrame->GetTreeCtrl())
        pTree->DeleteAllItems();
    m_pFrame->GetTreeNodes().Reset();
    CMainFrame::ClearRecordList(m_pFrame->GetListCtrl());
    m_pFrame->ReplaceEngine(NULL);
    m_pFrame->SetTempRoot(CString());
}

// Descends one level per text and takes the first sibling that matches, so duplicates further down
// are not reached. An empty path gives NULL, as does a level without a match.
HTREEITEM TreeItemByPath(CTreeCtrl& tree, const std::vector<std::wstring>& texts)
{
    HTREEITEM hParent = TVI_ROOT;
    HTREEITEM hFound = NULL;
    for (const std::wstring& text : texts) {
        hFound = NULL;
        for (HTREEITEM h = tree.GetChildItem(hParent); h != NULL; h = tree.GetNextSiblingItem(h)) {
            if (Wide(tree.GetItemText(h)) == text) {
                hFound = h;
                break;
            }
        }
        if (hFound == NULL)
            return NULL;
        hParent = hFound;
    }
    return hFound;
}

std::vector<std::wstring> ChildTexts(CTreeCtrl& tree, HTREEITEM hParent)
{
    std::vector<std::wstring> texts;
    for (HTREEITEM h = tree.GetChildItem(hParent != NULL ? hParent : TVI_ROOT); h != NULL;
         h = tree.GetNextSiblingItem(h))
        texts.push_back(Wide(tree.GetItemText(h)));
    return texts;
}

CPoint PointOnItem(CTreeCtrl& tree, HTREEITEM hItem, TreeItemPart part)
{
    tree.EnsureVisible(hItem);
    // A long label scrolls the tree sideways into view, its check box and icon out of it: those want the left
    // edge.
    if (part != partLabel)
        tree.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0));
    CRect rectText;
    tree.GetItemRect(hItem, rectText, TRUE);
    const int y = rectText.CenterPoint().y;
    if (part == partLabel)
        return CPoint(rectText.left + 4, y);
    // The icon and the check box lie left of the label: the first point from the label leftwards that the tree
    // places on the part asked for.
    const UINT nWanted = part == partIcon ? TVHT_ONITEMICON : TVHT_ONITEMSTATEICON;
    for (int x = rectText.left - 1; x >= 0; x--) {
        UINT nFlags = 0;
        // Coming from the right, the first hit is the part's right edge; the extra 5 or 6 pixels
        // move the point inside. An icon first hit at x = 56 gives 50.
        if (tree.HitTest(CPoint(x, y), &nFlags) == hItem && (nFlags & nWanted) != 0)
            return CPoint(x - (part == partIcon ? 6 : 5), y);
    }
    ADD_FAILURE() << "no point on the item's part " << part;
    return CPoint(0, y);
}

void PostClick(HWND hWnd, CPoint ptClient, bool bRight)
{
    CPoint ptScreen = ptClient;
    ::ClientToScreen(hWnd, &ptScreen);
    // The tree reads the message position of a click: the cursor stands where the click is.
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    const LPARAM lPoint = MAKELPARAM(ptClient.x, ptClient.y);
    ::PostMessage(hWnd, WM_MOUSEMOVE, 0, lPoint);
    ::PostMessage(hWnd, bRight ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, bRight ? MK_RBUTTON : MK_LBUTTON, lPoint);
    ::PostMessage(hWnd, bRight ? WM_RBUTTONUP : WM_LBUTTONUP, 0, lPoint);
    PumpFor(30);
}

namespace {

struct PendingScript
{
    // A window class to look for instead of a caption: "#32768" is the popup menu's.
    const wchar_t* pszClass = nullptr;
    std::wstring caption;
    std::function<void(HWND)> script;
    UINT_PTR nTimer = 0;
};
PendingScript* thePending = nullptr;

void CALLBACK RunPendingScript(HWND, UINT, UINT_PTR, DWORD)
{
    PendingScript* pPending = thePending;
    if (pPending == nullptr)
        return;
    HWND hWnd = ::FindWindowW(pPending->pszClass, pPending->caption.empty() ? nullptr : pPending->caption.c_str());
    if (hWnd == NULL || !::IsWindowVisible(hWnd))
        return;
    ::KillTimer(NULL, pPending->nTimer);
    // Cleared before the script runs: a script may watch for a further window, and WatchFor
    // deletes whatever is still pending, which would be the script being executed.
    thePending = nullptr;
    pPending->script(hWnd);
    delete pPending;
}

void WatchFor(const wchar_t* pszClass, const wchar_t* caption, std::function<void(HWND)> script)
{
    PendingScript* pPending = new PendingScript;
    pPending->pszClass = pszClass;
    pPending->caption = caption != nullptr ? caption : L"";
    pPending->script = std::move(script);
    pPending->nTimer = ::SetTimer(NULL, 0, 10, RunPendingScript);
    delete thePending;
    thePending = pPending;
}

} // namespace

void WhenWindowShows(const wchar_t* caption, std::function<void(HWND)> script)
{
    WatchFor(nullptr, caption, std::move(script));
}

void WhenMessageBoxShows(std::function<void(HWND)> script)
{
    WatchFor(L"#32770", kProductName, std::move(script));
}

void WhenMenuShows(std::vector<WORD> keys, bool* pShown)
{
    // The keys are captured by value because the menu appears after this call has returned; pShown
    // must stay valid until then.
    WatchFor(L"#32768", nullptr, [keys, pShown](HWND hMenu) {
        if (pShown != nullptr)
            *pShown = true;
        for (WORD vk : keys)
            ::PostMessage(hMenu, WM_KEYDOWN, vk, 0);
    });
}

// A script left waiting may hold references to a finished test's locals and could run on a later
// test's window.
void StopWatching()
{
    if (thePending == nullptr)
        return;
    ::KillTimer(NULL, thePending->nTimer);
    delete thePending;
    thePending = nullptr;
}
