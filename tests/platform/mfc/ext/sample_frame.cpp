// The sample application shell of the extended-class tests, built step by step as the application's main
// frame and start-up build theirs.
#include "sample_frame.h"

// One log is shared by all the test code. SampleFrame's handlers and SampleListView::OnRefresh
// append what they see, and the frame takes orders from it in return: bBusy, keyScripts and
// onMenuIdle. SampleShell::SetUp replaces the whole object before each test, so a test sets its
// scripts and callbacks after SetUp has run.
FrameLog g_frameLog;

//////////////////////////////////////////////////////////////////////////////
// SampleApp

// The template's document: it stores nothing.
class SampleDoc : public CDocument
{
    // CSingleDocTemplate creates the document from its run-time class alone, so the class needs
    // dynamic creation.
    DECLARE_DYNCREATE(SampleDoc)
};
IMPLEMENT_DYNCREATE(SampleDoc, CDocument)

SampleApp::SampleApp()
    : CWinAppEx(TRUE)
{
}

// Has to run between AfxWinInit and OnFileNew: the managers need the initialized application, and
// OnFileNew creates the frame from the template added here. SetUpShell keeps that order.
void SampleApp::InitShell()
{
    SetRegistryKey(_T("MfcExtensionTests"));
    InitContextMenuManager();
    InitKeyboardManager();
    InitTooltipManager();
    // The parameters are kept in a member, so a test can compare them with what a tooltip ends up
    // using.
    m_tooltipInfo.m_bBalloonTooltip = FALSE;
    m_tooltipInfo.m_bDrawIcon = TRUE;
    m_tooltipInfo.m_bDrawDescription = TRUE;
    m_tooltipInfo.m_bRoundedCorners = FALSE;
    m_tooltipInfo.m_bBoldLabel = TRUE;
    m_tooltipInfo.m_bDrawSeparator = TRUE;
    m_tooltipInfo.m_bVislManagerTheme = TRUE;
    m_tooltipInfo.m_nMaxDescrWidth = 200;
    m_tooltipInfo.m_nGradientAngle = -1;
    // A COLORREF of -1 is no RGB colour; it leaves the choice of the colour to the default
    // drawing.
    m_tooltipInfo.m_clrFill = (COLORREF)-1;
    m_tooltipInfo.m_clrFillGradient = (COLORREF)-1;
    m_tooltipInfo.m_clrText = (COLORREF)-1;
    m_tooltipInfo.m_clrBorder = (COLORREF)-1;
    GetTooltipManager()->SetTooltipParams(AFX_TOOLTIP_TYPE_ALL, RUNTIME_CLASS(CMFCToolTipCtrl), &m_tooltipInfo);
    // The application owns the template once it is added and deletes it. The view class named here
    // is not what fills the window, because SampleFrame::OnCreateClient builds both panes itself.
    AddDocTemplate(new CSingleDocTemplate(IDR_SAMPLE_FRAME, RUNTIME_CLASS(SampleDoc), RUNTIME_CLASS(SampleFrame),
                                          RUNTIME_CLASS(SampleTreeView)));
}

// CWinAppEx calls this from its state loading. The counter lets a test see that the hook ran and
// how often.
void SampleApp::PreLoadState()
{
    ++m_nPreLoadStateCalls;
    CString strName;
    // The name goes with the menu into the context menu manager, so both resources must exist
    // before the saved state is read.
    strName.LoadString(IDS_EDIT_MENU);
    GetContextMenuManager()->AddMenu(strName, IDR_EDIT_CONTEXT);
}

// AfxMessageBox ends up in this virtual method. Recording the prompt instead of showing a box
// keeps a test from blocking in a modal loop; the answer is IDOK whatever buttons were asked for,
// so a yes/no question gets IDOK too.
int SampleApp::DoMessageBox(LPCTSTR lpszPrompt, UINT, UINT)
{
    // The vector holds CStrings, so the text is copied and outlives the caller's buffer.
    m_prompts.push_back(lpszPrompt);
    return IDOK;
}

//////////////////////////////////////////////////////////////////////////////
// SampleVisualManager

IMPLEMENT_DYNCREATE(SampleVisualManager, CMFCVisualManagerOffice2007)

CBasePane* SampleVisualManager::s_pMainToolBar = NULL;
// Overwritten on every background fill, also with NULL when the call names no bar, so it tells
// about the latest call only.
CBasePane* SampleVisualManager::s_pLastBar = NULL;
CRect SampleVisualManager::s_rectLastClient;

// Paints in layers: the base manager first, then the flat bar colour over both rectangles, and
// last the banner, for the main toolbar alone. A later layer covers the earlier ones, so the order
// decides what is seen.
void SampleVisualManager::OnFillBarBackground(CDC* pDC, CBasePane* pBar, CRect rectClient, CRect rectClip, BOOL bNCArea)
{
    s_pLastBar = pBar;
    s_rectLastClient = rectClient;
    CMFCVisualManagerOffice2007::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
    // FillSolidRect also sets the background colour of the DC, so kBarColor stays selected there
    // after the call.
    pDC->FillSolidRect(rectClient, kBarColor);
    pDC->FillSolidRect(rectClip, kBarColor);
    // The NULL test is needed beside the comparison: s_pMainToolBar is itself NULL until the
    // frame's OnCreate ends, so a NULL bar would match it and be dereferenced below.
    if (pBar == NULL || pBar != s_pMainToolBar)
        return;
    CRect rectBar;
    pBar->GetClientRect(rectBar);
    // A toolbar 400 pixels wide or less shows no banner, only the flat colour.
    if (rectBar.right <= 400) {
        pDC->FillSolidRect(rectBar, kBarColor);
        return;
    }
    // The banner's bottom-right corner on the bar's; only its rightmost 500 pixels stay visible.
    CBitmap banner;
    BITMAP bm;
    // When the banner cannot be loaded or measured, the bar keeps the flat colour painted above.
    if (!banner.LoadBitmap(IDB_SAMPLE_BANNER) || !banner.GetBitmap(&bm))
        return;
    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    CBitmap* pOld = memDC.SelectObject(&banner);
    // With a bar of 1000 by 30 and a banner of 700 by 40, the picture starts at (300, -10) and its
    // top ten rows fall outside. The fill after it covers x from 0 to 500, which hides the
    // banner's leftmost 200 pixels.
    pDC->BitBlt(rectBar.right - bm.bmWidth, rectBar.bottom - bm.bmHeight, bm.bmWidth, bm.bmHeight, &memDC, 0, 0, SRCCOPY);
    // The banner must be out of the memory DC before it is destroyed, since GDI does not delete a
    // bitmap that is still selected.
    memDC.SelectObject(pOld);
    pDC->FillSolidRect(CRect(rectBar.left, rectBar.top, rectBar.right - 500, rectBar.bottom), kBarColor);
}

//////////////////////////////////////////////////////////////////////////////
// SampleSortList and the views

void SampleSortList::Fill(const std::vector<std::vector<CString>>& rows)
{
    // Items and columns go first, so the list can be filled again with another set of columns.
    DeleteAllItems();
    // Column 0 is deleted until the call fails, which happens once no column is left.
    while (DeleteColumn(0)) {
    }
    // The title row must be there, even when no data follows it; an empty argument has no first
    // row to skip. The texts are copied because OnCompareItems looks them up here on every sort.
    m_rows.assign(rows.begin() + 1, rows.end());
    for (size_t c = 0; c < rows[0].size(); c++)
        InsertColumn((int)c, rows[0][c], LVCFMT_LEFT, 120);
    // Each row needs at least one text for its item, and as many as there are titles, because
    // OnCompareItems indexes a row by column without checking.
    for (size_t r = 0; r < m_rows.size(); r++) {
        int iItem = InsertItem((int)r, m_rows[r][0]);
        for (size_t c = 1; c < m_rows[r].size(); c++)
            SetItemText(iItem, (int)c, m_rows[r][c]);
        // The item data is the index into m_rows. Sorting moves items but keeps their data, so an
        // item still finds its row afterwards.
        SetItemData(iItem, (DWORD_PTR)r);
    }
}

// Reads the control and not m_rows, so the result shows the order after a sort.
std::vector<CString> SampleSortList::FirstColumn() const
{
    std::vector<CString> values;
    for (int i = 0; i < GetItemCount(); i++)
        values.push_back(GetItemText(i, 0));
    return values;
}

// The two parameters are the item data set by Fill, not item positions. With the rows of
// SampleListView, ascending names come out as Invoices, Orders, audit, customers, since capitals
// precede small letters.
int SampleSortList::OnCompareItems(LPARAM lParam1, LPARAM lParam2, int iColumn)
{
    // Numbers compare as text as well: "1200" comes before "35" because '1' is less than '3'.
    return wcscmp(m_rows[(size_t)lParam1][(size_t)iColumn], m_rows[(size_t)lParam2][(size_t)iColumn]);
}

IMPLEMENT_DYNCREATE(SampleListView, CView)

BEGIN_MESSAGE_MAP(SampleListView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_COMMAND(ID_REFRESH_RECORDS, &SampleListView::OnRefresh)
END_MESSAGE_MAP()

namespace {
const COLORREF kBandColor = 0xF2EAE4;
const int kBottomBand = 30;
const int kTopBand = 20;
}

// Creates the buttons first and the list last; OnSize relies on that order. Any failure returns
// -1, which makes the creation of the view fail.
int SampleListView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    static const struct { LPCTSTR lpszText; UINT nID; } buttons[] = {
        { _T("Previous Records"), ID_PREVIOUS_RECORDS }, { _T("Next Records"), ID_NEXT_RECORDS },
        { _T("Stop"), ID_STOP_PROCESS }, { _T("Refresh"), ID_REFRESH_RECORDS },
    };
    for (int i = 0; i < 4; i++) {
        // The buttons start disabled and without a size; OnSize places them. Each one's control ID
        // is a command ID, so a click reaches the view as that command.
        if (!m_buttons[i].Create(buttons[i].lpszText, WS_CHILD | WS_VISIBLE | WS_DISABLED, CRect(0, 0, 0, 0), this,
                                 buttons[i].nID))
            return -1;
        m_buttons[i].SetFont(&afxGlobalData.fontRegular);
    }
    if (!m_list.Create(0x50110009, CRect(0, 0, 400, 200), this, 300))
        return -1;
    m_list.SetExtendedStyle(0x21);
    // The first row holds the titles, so the list shows four items.
    m_list.Fill({ { _T("name"), _T("type"), _T("rows") },
                  { _T("Orders"), _T("U"), _T("1200") },
                  { _T("customers"), _T("U"), _T("35") },
                  { _T("Invoices"), _T("U"), _T("980") },
                  { _T("audit"), _T("S"), _T("0") } });
    return 0;
}

void SampleListView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A size message can arrive before OnCreate has made the children. The list is created after
    // the buttons, so its window also proves that theirs exist.
    if (m_list.m_hWnd == NULL)
        return;
    // For a client area 600 high the list gets 570, and the buttons stand at 578 to 598, inside
    // the band of 30 below it.
    m_list.MoveWindow(0, 0, cx, cy - kBottomBand);
    static const int xButtons[] = { 250, 450, 600, 680 };
    static const int cxButtons[] = { 100, 100, 50, 50 };
    for (int i = 0; i < 4; i++)
        m_buttons[i].MoveWindow(xButtons[i], cy - 22, cxButtons[i], 20);
}

// Paints only the band, as the list's window covers the rest of the view. The four items of
// OnCreate give "4 (1 - 4) Records"; an empty list gives "0 (1 - 0) Records".
void SampleListView::OnDraw(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    CRect rectBand(0, rect.bottom - kBottomBand, rect.right, rect.bottom);
    pDC->FillSolidRect(rectBand, kBandColor);
    CFont* pOldFont = pDC->SelectObject(&afxGlobalData.fontRegular);
    pDC->SetBkMode(TRANSPARENT);
    CString strRecords;
    strRecords.Format(_T("%d (1 - %d) Records"), m_list.GetItemCount(), m_list.GetItemCount());
    pDC->TextOut(5, rectBand.top + 10, strRecords);
    // The label fills the gap between the Previous button, which ends at 350, and the Next button,
    // which starts at 450; moving a button in OnSize means moving this too.
    CRect rectPage(350, rectBand.top + 10, 450, rect.bottom);
    pDC->DrawText(_T("Page 1"), rectPage, DT_CENTER | DT_SINGLELINE);
    // The DC belongs to the caller and the font is shared by the library, so the old font is put
    // back.
    pDC->SelectObject(pOldFont);
}

void SampleListView::OnRefresh()
{
    // Goes into the same list as the frame's commands, so a test sees the order across both.
    g_frameLog.commands.push_back(ID_REFRESH_RECORDS);
}

IMPLEMENT_DYNCREATE(SampleTreeView, CView)

BEGIN_MESSAGE_MAP(SampleTreeView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

int SampleTreeView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The size is provisional: OnSize stretches the tree over the view below the top band.
    if (!m_tree.Create(0x50010137, CRect(10, 10, 300, 100), this, 4101))
        return -1;
    HTREEITEM hRoot = m_tree.InsertItem(_T("Sql MDF File(C:\\data\\sample.mdf)"));
    static LPCTSTR categories[] = { _T("Tables(4)"), _T("User Data Types(0)"), _T("Views(2)"),
                                    _T("Stored Procedures(5)"), _T("System Tables") };
    for (LPCTSTR lpszCategory : categories)
        m_tree.InsertItem(lpszCategory, hRoot);
    // An item without children does not expand, so this follows the insertion of the categories.
    m_tree.Expand(hRoot, TVE_EXPAND);
    return 0;
}

void SampleTreeView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A view 600 high gives a tree of 580, starting right below the 20 pixels that OnDraw fills.
    if (m_tree.m_hWnd != NULL)
        m_tree.MoveWindow(0, kTopBand, cx, cy - kTopBand);
}

void SampleTreeView::OnDraw(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    pDC->FillSolidRect(0, 0, rect.right, kTopBand, kBandColor);
    CFont* pOldFont = pDC->SelectObject(&afxGlobalData.fontRegular);
    pDC->SetBkMode(TRANSPARENT);
    pDC->TextOut(5, 3, _T("SQL Database Objects"));
    pDC->SelectObject(pOldFont);
}

//////////////////////////////////////////////////////////////////////////////
// SampleFrame

IMPLEMENT_DYNCREATE(SampleFrame, CFrameWndEx)

BEGIN_MESSAGE_MAP(SampleFrame, CFrameWndEx)
    ON_WM_CREATE()
    ON_WM_INITMENUPOPUP()
    ON_WM_ENTERIDLE()
    ON_REGISTERED_MESSAGE(AFX_WM_CREATETOOLBAR, &SampleFrame::OnToolbarCreateNew)
    ON_COMMAND_EX(ID_FILE_OPEN, &SampleFrame::OnLoggedCommand)
    ON_COMMAND_EX(ID_SAVE_OBJECTS, &SampleFrame::OnLoggedCommand)
    ON_COMMAND_EX(ID_TOOLS_OPTIONS, &SampleFrame::OnLoggedCommand)
    ON_COMMAND_EX(ID_SHOW_HELP, &SampleFrame::OnLoggedCommand)
    ON_COMMAND_EX(ID_VISIT_HOMEPAGE, &SampleFrame::OnLoggedCommand)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, &SampleFrame::OnUpdateOpenSave)
    ON_UPDATE_COMMAND_UI(ID_SAVE_OBJECTS, &SampleFrame::OnUpdateOpenSave)
END_MESSAGE_MAP()

static const UINT kIndicators[] = { ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL };

BOOL SampleFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWndEx::PreCreateWindow(cs))
        return FALSE;
    // Without this style the frame does not work the document's name into its title, so the
    // caption stays free of it.
    cs.style &= ~FWS_ADDTOTITLE;
    cs.style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    SetTitle(_T("Sample"));
    return TRUE;
}

// The base call already runs OnCreateClient, so the splitter and both views exist before any bar
// is made. The visual manager is set next, ahead of the bars that draw with it, and docking comes
// once all bars are created.
int SampleFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWndEx::OnCreate(lpCreateStruct) == -1)
        return -1;
    CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_Aqua);
    // The manager is created from its run-time class, so SampleVisualManager must support dynamic
    // creation.
    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(SampleVisualManager));
    CDockingManager::SetDockingMode(DT_SMART);

    if (!m_wndMenuBar.Create(this))
        return -1;
    m_wndMenuBar.SetPaneStyle(m_wndMenuBar.GetPaneStyle() | CBRS_SIZE_DYNAMIC | CBRS_TOOLTIPS | CBRS_FLYBY);
    CMFCPopupMenu::SetForceMenuFocus(FALSE);

    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, 0x50002834, CRect(1, 1, 1, 1), AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_SAMPLE_TOOLBAR, 0, 0, FALSE, 0, 0, IDB_SAMPLE_TOOLBAR_HOT))
        return -1;
    // The sizes are static and hold for all toolbars: a 16-pixel image in a 22-pixel button leaves
    // 3 pixels on each side.
    CMFCToolBar::SetSizes(CSize(22, 22), CSize(16, 16));
    CString strToolBarName;
    strToolBarName.LoadString(IDS_TOOLBAR_STANDARD);
    m_wndToolBar.SetWindowText(strToolBarName);
    CString strCustomize;
    strCustomize.LoadString(IDS_TOOLBAR_CUSTOMIZE);

    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, _countof(kIndicators)))
        return -1;

    // Both the panes and the frame must allow docking before DockPane can place a bar. The menu
    // bar is docked ahead of the toolbar.
    m_wndMenuBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockPane(&m_wndMenuBar);
    DockPane(&m_wndToolBar);
    CDockingManager::SetDockingMode(DT_SMART);
    EnableAutoHidePanes(CBRS_ALIGN_ANY);
    EnablePaneMenu(TRUE, ID_VIEW_CUSTOMIZE, strCustomize, ID_VIEW_TOOLBAR);
    CMFCToolBar::EnableQuickCustomization();
    // From here on the visual manager draws the banner on this toolbar. The pointer refers to a
    // member of the frame, so TearDownTestSuite clears it after the frame is gone.
    SampleVisualManager::s_pMainToolBar = &m_wndToolBar;
    return 0;
}

// The base call comes first because user toolbars can exist only after it has run; an index
// without a toolbar answers NULL and is skipped.
BOOL SampleFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    if (!CFrameWndEx::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    CString strCustomize;
    strCustomize.LoadString(IDS_TOOLBAR_CUSTOMIZE);
    for (int i = 0; i < kMaxUserToolbars; i++) {
        if (CMFCToolBar* pUserToolbar = GetUserToolBarByIndex(i))
            pUserToolbar->EnableCustomizeButton(TRUE, ID_VIEW_CUSTOMIZE, strCustomize);
    }
    return TRUE;
}

// Does not call the base class, which would create the template's view as the only one. Both panes
// get the same context and so the same document. GetListView casts pane (0, 1) unchecked, so the
// list view must stay in that place.
BOOL SampleFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    return m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST) &&
           m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(SampleTreeView), CSize(200, 0), pContext) &&
           m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(SampleListView), CSize(200, 0), pContext);
}

LRESULT SampleFrame::OnToolbarCreateNew(WPARAM, LPARAM)
{
    return 0;   // no user toolbar is ever made
}

// ON_COMMAND_EX passes the command's ID, which lets one handler serve five entries of the map.
// TRUE ends the routing; FALSE would offer the command to further handlers.
BOOL SampleFrame::OnLoggedCommand(UINT nID)
{
    g_frameLog.commands.push_back(nID);
    return TRUE;
}

// Runs in the idle updates and as a popup opens, so a change of bBusy shows only after one of
// these.
void SampleFrame::OnUpdateOpenSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!g_frameLog.bBusy);
}

void SampleFrame::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    // The base class runs the command updates of the items, so it must come before their states
    // are read.
    CFrameWndEx::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    if (bSysMenu)
        return;
    // Every recorded popup adds one entry to each of the four lists, so one index describes the
    // same popup in all of them.
    g_frameLog.popupsOpened.push_back(pPopupMenu->m_hMenu);
    g_frameLog.focusAtOpen.push_back(::GetFocus());
    std::vector<UINT> states;
    std::vector<CString> texts;
    for (UINT i = 0; i < pPopupMenu->GetMenuItemCount(); i++) {
        // Items are read by position, because separators have no command ID of their own.
        states.push_back(::GetMenuState(pPopupMenu->m_hMenu, i, MF_BYPOSITION));
        CString strText;
        pPopupMenu->GetMenuString(i, strText, MF_BYPOSITION);
        texts.push_back(strText);
    }
    g_frameLog.popupStates.push_back(states);
    g_frameLog.popupTexts.push_back(texts);
    // The test's keys go into the menu's own loop, which reads the thread's queue.
    if (!g_frameLog.keyScripts.empty()) {
        // The keys are posted, not sent, because the menu's loop starts only after this handler
        // returns. With the scripts {Down, Return} and {Escape}, the first popup gets two keys and
        // the second one; an empty list lets a popup open without keys.
        for (UINT nKey : g_frameLog.keyScripts.front())
            PostMessage(WM_KEYDOWN, nKey, 0);
        g_frameLog.keyScripts.pop_front();
    }
}

void SampleFrame::OnEnterIdle(UINT nWhy, CWnd* pWho)
{
    CFrameWndEx::OnEnterIdle(nWhy, pWho);
    if (nWhy == MSGF_MENU && g_frameLog.onMenuIdle) {
        // The callback is taken out and cleared before it runs. It may open another menu or set a
        // new callback, and neither may run the old one again.
        std::function<void()> onMenuIdle = std::move(g_frameLog.onMenuIdle);
        g_frameLog.onMenuIdle = nullptr;
        onMenuIdle();
    }
}

//////////////////////////////////////////////////////////////////////////////
// SampleShell

SampleApp* SampleShell::s_pApp = NULL;
// Borrowed: the frame deletes itself when its window is destroyed, whereas s_pApp is deleted in
// TearDownTestSuite.
SampleFrame* SampleShell::s_pFrame = NULL;

// The order matters: constructing the application registers it with MFC, AfxWinInit then fills it
// in, InitShell adds the template, and OnFileNew makes document, frame and views from it.
void SampleShell::SetUpShell(CPoint ptFrame, CSize sizeFrame, BOOL bTopMost)
{
    s_pApp = new SampleApp;
    AfxWinInit(::GetModuleHandle(NULL), NULL, const_cast<LPTSTR>(_T("")), SW_SHOWNOACTIVATE);
    s_pApp->InitShell();
    s_pApp->OnFileNew();
    // NULL when no frame was made. The assertion then leaves only this function, and the one in
    // SetUp fails every test that follows.
    s_pFrame = DYNAMIC_DOWNCAST(SampleFrame, s_pApp->m_pMainWnd);
    ASSERT_NE(nullptr, s_pFrame);
    s_pFrame->SetWindowPos(bTopMost ? &CWnd::wndTopMost : NULL, ptFrame.x, ptFrame.y, sizeFrame.cx, sizeFrame.cy,
                           SWP_NOACTIVATE | (bTopMost ? 0 : SWP_NOZORDER));
    PumpPending(s_pApp);
    IdleUpdate();
}

// The window goes first, while the application and the visual manager are still there to serve its
// last messages. The queue is drained next, and only then are the manager, the toolbar pointer and
// the application dropped.
void SampleShell::TearDownTestSuite()
{
    if (s_pApp->m_pMainWnd != NULL && s_pApp->m_pMainWnd->m_hWnd != NULL)
        s_pApp->m_pMainWnd->DestroyWindow();
    s_pApp->m_pMainWnd = NULL;
    DrainQueue();
    CMFCVisualManager::SetDefaultManager(NULL);
    SampleVisualManager::s_pMainToolBar = NULL;
    delete s_pApp;
    s_pApp = NULL;
    s_pFrame = NULL;
}

void SampleShell::SetUp()
{
    ASSERT_NE(nullptr, s_pFrame);
    // A fresh log also clears bBusy and leftover key scripts, so the idle update below enables
    // Open and Save again. Messages pumped here are already recorded in the new log.
    g_frameLog = FrameLog();
    PumpPending(s_pApp);
    IdleUpdate();
}

void SampleShell::TearDown()
{
    g_frameLog.bBusy = FALSE;
    PumpPending(s_pApp);
}

void SampleShell::IdleUpdate()
{
    // A count of 0 marks the first idle pass, the one in which MFC updates the user interface.
    s_pApp->OnIdle(0);
}

void SampleShell::PrintClient(CWnd* pWnd, CDC* pDC)
{
    // The message carries the raw DC handle. It is sent, so the picture is complete when the call
    // returns.
    pWnd->SendMessage(WM_PRINTCLIENT, (WPARAM)pDC->GetSafeHdc(), PRF_CLIENT | PRF_ERASEBKGND);
}

// A posted key message does not change the thread's key state, so both are done: the state for
// code that asks GetKeyState, the message for the loop. The other keys keep their state, and each
// press needs a matching release.
void SampleShell::PressAlt(bool bDown)
{
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[VK_MENU] = bDown ? 0x80 : 0;
    ::SetKeyboardState(keys);
    // Keys go to the focus window; the frame sees them first through the loop's pre-translation.
    HWND hWnd = ::GetFocus() != NULL ? ::GetFocus() : s_pFrame->m_hWnd;
    ::PostMessage(hWnd, bDown ? WM_SYSKEYDOWN : WM_SYSKEYUP, VK_MENU, bDown ? 0x20380001 : 0xC0380001);
}

CRect SampleShell::ChildRect(CWnd* pWnd)
{
    CRect rect;
    // The rectangle comes in screen coordinates and is converted to the frame's, so bars at
    // different depths can be compared.
    pWnd->GetWindowRect(rect);
    s_pFrame->ScreenToClient(rect);
    return rect;
}
