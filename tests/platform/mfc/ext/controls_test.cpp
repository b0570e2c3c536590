// The extended services and controls on their own: the application object's workspace settings and
// managers, context menus, tooltip controls and their looks, the visual managers, a dockable pane with its
// own toolbar in a frame without a menu, push buttons and the shortcut text of commands.
#include "canvas_testing.h"
#include "ext_test_res.h"
#include "windows_test_support.h"

#include <afxcontrolbars.h>

namespace {

// Exercises the extended MFC controls on real windows and real registry values. The base fixture
// makes a new application object for each test and afterwards removes windows, visual manager and
// application in a fixed order, since managers and visual settings are shared by the whole
// process. Derived fixtures add a table of tooltip looks, or a frame with a status bar and a
// docked pane. Looks are checked by painting into a canvas and reading single pixels back;
// behaviour is checked by sending messages straight to the windows and reading counters and
// states.
class ExtApp : public CWinAppEx
{
public:
    // Answers at once instead of showing a box, so that an unattended run can't hang on a message
    // raised through the application.
    int DoMessageBox(LPCTSTR, UINT, UINT) override { return IDOK; }
};

class ExtTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pApp = new ExtApp;
        // The application object must exist first: its constructor registers it, and AfxWinInit
        // then fills in the object it finds registered.
        AfxWinInit(::GetModuleHandle(NULL), NULL, const_cast<LPTSTR>(_T("")), SW_SHOWNOACTIVATE);
    }
    void TearDown() override
    {
        // Runs before the members of a derived fixture are destructed, so child windows such as
        // the docked pane go while their C++ objects are still alive.
        if (m_pApp->m_pMainWnd != NULL && m_pApp->m_pMainWnd->m_hWnd != NULL)
            m_pApp->m_pMainWnd->DestroyWindow();
        // A frame object deletes itself when its window is destroyed, so the old pointer must not
        // be used again.
        m_pApp->m_pMainWnd = NULL;
        if (m_wnd.m_hWnd != NULL)
            m_wnd.DestroyWindow();
        DrainQueue();
        // The visual manager belongs to the process, not to the application object. Without this
        // reset a test that chose another class would pass its colours on to the next one.
        CMFCVisualManager::SetDefaultManager(NULL);
        delete m_pApp;
    }
    // A plain top-level window to own tooltips and buttons.
    CWnd& Window()
    {
        // Made on first use and then shared, so tests that need no owner window create none.
        if (m_wnd.m_hWnd == NULL)
            m_wnd.CreateEx(0, TestWndClass(), _T("owner"), WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), NULL, 0);
        return m_wnd;
    }

    // Owned by the fixture and deleted in TearDown. A test that deletes it early has to put a new
    // object in its place.
    ExtApp* m_pApp = nullptr;
    CWnd m_wnd;
};

//////////////////////////////////////////////////////////////////////////////
// The application object

TEST_F(ExtTest, WorkspaceSettingsLiveInTheRegistryBaseSection)
{
    m_pApp->SetRegistryKey(_T("MfcExtensionTests"));
    EXPECT_EQ(CString(_T("Workspace")), m_pApp->GetRegistryBase());
    // The caller owns this key and closes it once the raw read below is done.
    HKEY hSection = m_pApp->GetSectionKey(_T("Workspace"));
    ASSERT_NE(nullptr, hSection);
    ::RegDeleteValue(hSection, _T("ApplicationLook"));
    // The value was just deleted, so the default has to come back even if an earlier run left 216
    // behind.
    EXPECT_EQ(215, m_pApp->GetInt(_T("ApplicationLook"), 215));

    EXPECT_TRUE(m_pApp->WriteInt(_T("ApplicationLook"), 216));
    EXPECT_EQ(216, m_pApp->GetInt(_T("ApplicationLook"), 215));
    DWORD dwValue = 0;
    DWORD cbValue = sizeof(dwValue);
    // Reads past the application object to show that WriteInt stored a plain 4-byte value directly
    // in the Workspace section.
    EXPECT_EQ(ERROR_SUCCESS, ::RegQueryValueEx(hSection, _T("ApplicationLook"), NULL, NULL, (LPBYTE)&dwValue, &cbValue));
    EXPECT_EQ(216u, dwValue);
    ::RegCloseKey(hSection);

    EXPECT_TRUE(m_pApp->WriteString(_T("Name"), _T("value")));
    EXPECT_EQ(CString(_T("value")), m_pApp->GetString(_T("Name")));
    // Nothing is written under this base, so the next read yields its default of 7. Calling
    // SetRegistryBase without an argument returns to Workspace, where 216 is still stored.
    m_pApp->SetRegistryBase(_T("Other"));
    EXPECT_EQ(7, m_pApp->GetInt(_T("ApplicationLook"), 7));
    m_pApp->SetRegistryBase();
    EXPECT_EQ(216, m_pApp->GetInt(_T("ApplicationLook"), 7));
}

TEST_F(ExtTest, ManagersAreMadeOnceAndGoWithTheApplication)
{
    // Must be null at the start; a manager left over from an earlier test would show up here.
    EXPECT_EQ(nullptr, afxContextMenuManager);
    EXPECT_TRUE(m_pApp->InitContextMenuManager());
    // A second call reports failure and doesn't replace the manager that is already there.
    EXPECT_FALSE(m_pApp->InitContextMenuManager());
    EXPECT_EQ(afxContextMenuManager, m_pApp->GetContextMenuManager());
    EXPECT_TRUE(m_pApp->InitKeyboardManager());
    EXPECT_EQ(afxKeyboardManager, m_pApp->GetKeyboardManager());
    // No Init call came before this one: the tooltip manager is made when it is first asked for.
    EXPECT_NE(nullptr, m_pApp->GetTooltipManager());
    EXPECT_EQ(afxTooltipManager, m_pApp->GetTooltipManager());

    delete m_pApp;
    EXPECT_EQ(nullptr, afxContextMenuManager);
    EXPECT_EQ(nullptr, afxKeyboardManager);
    EXPECT_EQ(nullptr, afxTooltipManager);
    // TearDown reads and deletes m_pApp, so it needs a live object again.
    m_pApp = new ExtApp;
}

TEST_F(ExtTest, ContextMenusAreKeptByIdAndName)
{
    CContextMenuManager* pManager = m_pApp->GetContextMenuManager();
    EXPECT_TRUE(pManager->AddMenu(_T("Edit"), IDR_EDIT_CONTEXT));
    // The resource id is the key: a second entry for the same id is refused even under a new name.
    EXPECT_FALSE(pManager->AddMenu(_T("Again"), IDR_EDIT_CONTEXT));
    EXPECT_FALSE(pManager->AddMenu(_T("Missing"), 999));
    // Here the name comes from a string resource; the lookup below finds the menu under that text,
    // "Standard".
    EXPECT_TRUE(pManager->AddMenu((UINT)IDS_TOOLBAR_STANDARD, IDR_SAMPLE_FRAME));

    HMENU hEdit = pManager->GetMenuById(IDR_EDIT_CONTEXT);
    ASSERT_NE(nullptr, hEdit);
    // The handle is the popup that holds the commands, not a bar around it: for an entry that
    // opens a submenu GetMenuItemID would give -1.
    EXPECT_EQ((UINT)ID_EDIT_COPY, ::GetMenuItemID(hEdit, 1));
    UINT uiResId = 0;
    // Names are matched without regard to case, so "edit" finds the menu added as "Edit". The
    // optional second argument receives the resource id.
    EXPECT_EQ(hEdit, pManager->GetMenuByName(_T("edit"), &uiResId));
    EXPECT_EQ((UINT)IDR_EDIT_CONTEXT, uiResId);
    HMENU hStandard = pManager->GetMenuByName(_T("Standard"));
    ASSERT_NE(nullptr, hStandard);
    EXPECT_EQ((UINT)ID_FILE_OPEN, ::GetMenuItemID(hStandard, 0));
    EXPECT_EQ(nullptr, pManager->GetMenuByName(_T("None")));
}

TEST_F(ExtTest, KeyboardManagerNamesTheShortcutOfACommand)
{
    CFrameWnd frame;
    // The frame never gets a window; its loaded accelerator table is enough for the lookup.
    ASSERT_TRUE(frame.LoadAccelTable(MAKEINTRESOURCE(IDR_SAMPLE_FRAME)));
    CString strShortcut;
    EXPECT_TRUE(CKeyboardManager::FindDefaultAccelerator(ID_FILE_OPEN, strShortcut, &frame, TRUE));
    EXPECT_EQ(CString(_T("Ctrl+O")), strShortcut);
    EXPECT_TRUE(CKeyboardManager::FindDefaultAccelerator(ID_SAVE_OBJECTS, strShortcut, &frame, TRUE));
    EXPECT_EQ(CString(_T("Ctrl+S")), strShortcut);
    // The string still holds "Ctrl+S" from the call before, so the check after this one proves
    // that a failed lookup empties it.
    EXPECT_FALSE(CKeyboardManager::FindDefaultAccelerator(ID_SHOW_HELP, strShortcut, &frame, TRUE));
    EXPECT_TRUE(strShortcut.IsEmpty());
}

//////////////////////////////////////////////////////////////////////////////
// Tooltips

TEST_F(ExtTest, TooltipManagerGivesEachKindItsClassAndLook)
{
    CToolTipCtrl* pTip = NULL;
    // No parameters are set for this kind yet, so the plain control is made.
    ASSERT_TRUE(CTooltipManager::CreateToolTip(pTip, &Window(), AFX_TOOLTIP_TYPE_TOOLBAR));
    EXPECT_FALSE(pTip->IsKindOf(RUNTIME_CLASS(CMFCToolTipCtrl)));
    // Takes the pointer by reference and sets it to null, which lets the same variable serve for
    // the next tip.
    CTooltipManager::DeleteToolTip(pTip);
    EXPECT_EQ(nullptr, pTip);

    CMFCToolTipInfo info;
    info.m_nMaxDescrWidth = 150;
    info.m_bBoldLabel = FALSE;
    // The kinds are bits that can be combined. Tab tips are left out here and must still get the
    // plain control further down.
    m_pApp->GetTooltipManager()->SetTooltipParams(AFX_TOOLTIP_TYPE_TOOLBAR | AFX_TOOLTIP_TYPE_BUTTON,
                                                  RUNTIME_CLASS(CMFCToolTipCtrl), &info);
    ASSERT_TRUE(CTooltipManager::CreateToolTip(pTip, &Window(), AFX_TOOLTIP_TYPE_BUTTON));
    // Yields null for an object of another class, so the assertion also checks which class was
    // made.
    CMFCToolTipCtrl* pMFCTip = DYNAMIC_DOWNCAST(CMFCToolTipCtrl, pTip);
    ASSERT_NE(nullptr, pMFCTip);
    EXPECT_EQ(150, pMFCTip->GetParams().m_nMaxDescrWidth);
    EXPECT_FALSE(pMFCTip->GetParams().m_bBoldLabel);
    EXPECT_FALSE(pTip->GetStyle() & TTS_BALLOON);
    CTooltipManager::DeleteToolTip(pTip);

    ASSERT_TRUE(CTooltipManager::CreateToolTip(pTip, &Window(), AFX_TOOLTIP_TYPE_TAB));
    EXPECT_FALSE(pTip->IsKindOf(RUNTIME_CLASS(CMFCToolTipCtrl)));
    CTooltipManager::DeleteToolTip(pTip);

    // The same info with one more flag, now given to all kinds, must reach the tab tip that was
    // plain a moment ago.
    info.m_bBalloonTooltip = TRUE;
    m_pApp->GetTooltipManager()->SetTooltipParams(AFX_TOOLTIP_TYPE_ALL, RUNTIME_CLASS(CMFCToolTipCtrl), &info);
    ASSERT_TRUE(CTooltipManager::CreateToolTip(pTip, &Window(), AFX_TOOLTIP_TYPE_TAB));
    EXPECT_TRUE(pTip->GetStyle() & TTS_BALLOON);
    CTooltipManager::DeleteToolTip(pTip);
}

// A manager whose tooltip look is magenta with yellow lines.
class TooltipThemeManager : public CMFCVisualManager
{
    DECLARE_DYNCREATE(TooltipThemeManager)
public:
    // The two colours are results handed back to the tooltip. The "theme" case finds clrLine again
    // in the border corner and in the separator.
    void OnFillToolTip(CDC* pDC, CMFCToolTipCtrl*, CRect rect, COLORREF& clrText, COLORREF& clrLine) override
    {
        pDC->FillSolidRect(rect, RGB(255, 0, 255));
        clrText = RGB(0, 0, 0);
        clrLine = RGB(255, 255, 0);
    }
};
// The manager is chosen by runtime class alone, so the class has to be creatable from it.
IMPLEMENT_DYNCREATE(TooltipThemeManager, CMFCVisualManager)

struct TooltipLookCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    COLORREF clrFill;
    COLORREF clrGradient;
    // In the table 0 runs the gradient from left to right, 90 from top to bottom, and -1 goes with
    // the cases that have no second colour.
    int nAngle;
    BOOL bRounded;
    BOOL bSeparator;
    BOOL bTheme;
    // Expected pixels: the corner, and two points in the margins at the left or top and the right or bottom.
    COLORREF clrCorner;
    COLORREF clrStart;
    COLORREF clrEnd;
    // TRUE puts the two points at the middle of the top and bottom edges, as the 90 degree
    // gradient needs; FALSE puts them at the left and right edges.
    BOOL bVerticalPoints;
};

// Joins the fixture with a table row, so each look runs as a separate test with its own
// application object.
class TooltipLookTest : public ExtTest, public ::testing::WithParamInterface<TooltipLookCase>
{
};

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
// Can't collide with a real colour, because RGB leaves the top byte zero. It marks a colour that
// isn't set.
const COLORREF kNone = (COLORREF)-1;

TEST_P(TooltipLookTest, TipIsSizedAndPaintedAsItsInfoSays)
{
    const TooltipLookCase& c = GetParam();
    if (c.bTheme)
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(TooltipThemeManager));
    CMFCToolTipInfo info;
    info.m_clrFill = c.clrFill;
    info.m_clrFillGradient = c.clrGradient;
    info.m_nGradientAngle = c.nAngle;
    info.m_bRoundedCorners = c.bRounded;
    info.m_bDrawSeparator = c.bSeparator;
    info.m_bVislManagerTheme = c.bTheme;
    // Blue appears in no fill, so a blue corner can only be the border. With a theme the colour
    // stays unset and the manager's line colour is expected instead.
    info.m_clrBorder = c.bTheme ? kNone : kBlue;
    // Narrow enough to force the long description to wrap; the layout checks below rely on it.
    info.m_nMaxDescrWidth = 120;
    CMFCToolTipCtrl tip(&info);
    ASSERT_TRUE(tip.Create(&Window(), TTS_ALWAYSTIP | TTS_NOPREFIX));
    tip.SetDescription(_T("A description long enough to be wrapped onto more than one line"));

    // A tracking tool shows at once.
    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    // TTF_TRACK lets a message show the tip without a mouse or a delay, and TTF_ABSOLUTE puts it
    // at exactly the given position.
    ti.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    ti.hwnd = Window().m_hWnd;
    ti.uId = 1;
    ti.lpszText = const_cast<LPTSTR>(_T("Label"));
    ASSERT_TRUE(tip.SendMessage(TTM_ADDTOOL, 0, (LPARAM)&ti));
    tip.SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(100, 100));
    tip.SendMessage(TTM_TRACKACTIVATE, TRUE, (LPARAM)&ti);
    ASSERT_TRUE(tip.IsWindowVisible());

    CRect rectTip;
    tip.GetClientRect(rectTip);
    Canvas canvas(rectTip.Width(), rectTip.Height(), RGB(0, 0, 0));
    // Computed again on the canvas, the layout must agree with the size the window took when it
    // was shown.
    CMFCToolTipCtrl::Layout layout = tip.CalcLayout(&canvas.dc);
    EXPECT_EQ(layout.rectAll.Size(), rectTip.Size());
    EXPECT_TRUE(layout.rectIcon.IsRectEmpty());
    EXPECT_LE(layout.rectDescription.Width(), 120);
    // The label takes one line, so a taller description proves the wrapping.
    EXPECT_GT(layout.rectDescription.Height(), layout.rectLabel.Height());
    // Paints into the canvas instead of the screen, so windows lying over the tip can't change the
    // pixels.
    tip.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);

    // A square tip has its border in the corner pixel. With rounded corners the border curves past
    // it, so the "rounded" case expects the red fill there.
    EXPECT_EQ(c.clrCorner, canvas.At(0, 0));
    const int w = rectTip.Width();
    const int h = rectTip.Height();
    // Both points lie one pixel inside the border. For a tip of 100 by 40 they are (1, 20) and
    // (98, 20), or (50, 1) and (50, 38) when vertical.
    CPoint ptStart = c.bVerticalPoints ? CPoint(w / 2, 1) : CPoint(1, h / 2);
    CPoint ptEnd = c.bVerticalPoints ? CPoint(w / 2, h - 2) : CPoint(w - 2, h / 2);
    // One pixel in, a gradient has already moved a little: over 100 pixels a channel changes by
    // about 3 per pixel. A limit of 40 allows that and still tells red from green, which differ by
    // 255.
    auto isNear = [](COLORREF a, COLORREF b) {
        return abs(GetRValue(a) - GetRValue(b)) < 40 && abs(GetGValue(a) - GetGValue(b)) < 40 &&
               abs(GetBValue(a) - GetBValue(b)) < 40;
    };
    EXPECT_TRUE(isNear(c.clrStart, canvas.At(ptStart.x, ptStart.y))) << std::hex << canvas.At(ptStart.x, ptStart.y);
    EXPECT_TRUE(isNear(c.clrEnd, canvas.At(ptEnd.x, ptEnd.y))) << std::hex << canvas.At(ptEnd.x, ptEnd.y);
    // An empty rectangle is the layout's way of saying that there is no separator.
    EXPECT_EQ(c.bSeparator, !layout.rectSeparator.IsRectEmpty());
    if (c.bSeparator) {
        // Without a theme the separator takes the system's tooltip text colour, not the blue of
        // the border.
        COLORREF clrLine = c.bTheme ? RGB(255, 255, 0) : afxGlobalData.clrInfoText;
        for (int x = layout.rectSeparator.left; x < layout.rectSeparator.right; x++)
            ASSERT_EQ(clrLine, canvas.At(x, layout.rectSeparator.top)) << x;
    }
    tip.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(
    Looks, TooltipLookTest,
    ::testing::Values(
        TooltipLookCase{ "solid", kRed, kNone, -1, FALSE, FALSE, FALSE, kBlue, kRed, kRed, FALSE },
        TooltipLookCase{ "rounded", kRed, kNone, -1, TRUE, TRUE, FALSE, kRed, kRed, kRed, FALSE },
        TooltipLookCase{ "across", kRed, kGreen, 0, FALSE, FALSE, FALSE, kBlue, kRed, kGreen, FALSE },
        TooltipLookCase{ "down", kRed, kGreen, 90, FALSE, TRUE, FALSE, kBlue, kRed, kGreen, TRUE },
        TooltipLookCase{ "theme", kNone, kNone, -1, FALSE, TRUE, TRUE, RGB(255, 255, 0), RGB(255, 0, 255),
                         RGB(255, 0, 255), FALSE }),
    [](const ::testing::TestParamInfo<TooltipLookCase>& info) { return std::string(info.param.name); });

//////////////////////////////////////////////////////////////////////////////
// Visual managers

TEST_F(ExtTest, DefaultManagerClassMakesTheCurrentManager)
{
    // No class has been chosen, so the base manager is made on request.
    EXPECT_EQ(RUNTIME_CLASS(CMFCVisualManager), CMFCVisualManager::GetInstance()->GetRuntimeClass());
    Canvas canvas(20, 20, RGB(0, 0, 0));
    CMFCVisualManager::GetInstance()->OnFillBarBackground(&canvas.dc, NULL, CRect(0, 0, 20, 20), CRect(0, 0, 20, 20));
    EXPECT_EQ(afxGlobalData.clrBarFace, canvas.At(10, 10));

    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOffice2007));
    EXPECT_EQ(RUNTIME_CLASS(CMFCVisualManagerOffice2007), CMFCVisualManager::GetDefaultManager());
    EXPECT_TRUE(CMFCVisualManager::GetInstance()->IsKindOf(RUNTIME_CLASS(CMFCVisualManagerOffice2007)));
    // Each scheme fills bars with its own colour.
    std::vector<COLORREF> faces;
    // Counts through the styles, so it relies on their enumerators being consecutive from LunaBlue
    // to Silver.
    for (int style = CMFCVisualManagerOffice2007::Office2007_LunaBlue; style <= CMFCVisualManagerOffice2007::Office2007_Silver; style++) {
        ASSERT_TRUE(CMFCVisualManagerOffice2007::SetStyle((CMFCVisualManagerOffice2007::Style)style));
        EXPECT_EQ(style, CMFCVisualManagerOffice2007::GetStyle());
        CMFCVisualManager::GetInstance()->OnFillBarBackground(&canvas.dc, NULL, CRect(0, 0, 20, 20), CRect(0, 0, 20, 20));
        faces.push_back(canvas.At(10, 10));
        EXPECT_EQ(CMFCVisualManagerOffice2007::GetSchemeColors((CMFCVisualManagerOffice2007::Style)style).clrBarFace,
                  faces.back());
    }
    // std::unique only drops equal neighbours, hence the sort. If it returns the end, no two
    // schemes share a bar colour.
    std::sort(faces.begin(), faces.end());
    EXPECT_EQ(faces.end(), std::unique(faces.begin(), faces.end()));
    // A number that is no style is refused.
    EXPECT_FALSE(CMFCVisualManagerOffice2007::SetStyle((CMFCVisualManagerOffice2007::Style)7));
    // The style is static and would outlive this test, so it is set back.
    CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_LunaBlue);

    CDockingManager::SetDockingMode(DT_SMART);
    EXPECT_EQ(DT_SMART, CDockingManager::GetDockingMode());
    CDockingManager::SetDockingMode(DT_STANDARD);
    EXPECT_EQ(DT_STANDARD, CDockingManager::GetDockingMode());
}

//////////////////////////////////////////////////////////////////////////////
// A dockable pane with its own toolbar in a frame without a menu

const UINT kReportPaneId = 0xE830;

// A pane toolbar as the report pane has: commands and their updates go to the toolbar's owner, and it is not
// listed among the frame's toolbars.
class PaneToolBar : public CMFCToolBar
{
public:
    void OnUpdateCmdUI(CFrameWnd*, BOOL bDisableIfNoHndler) override
    {
        // The frame passed in is ignored. Asking the owner brings the update to
        // ReportPane::OnUpdateSaveHtml, which decides whether the button is enabled.
        CMFCToolBar::OnUpdateCmdUI((CFrameWnd*)GetOwner(), bDisableIfNoHndler);
    }
    BOOL AllowShowOnList() const override { return FALSE; }
};

// Fills its client area with a toolbar above a list and records what reaches it: the number of
// save commands and the last size. A test switches m_bSaveEnabled to steer the update handler.
class ReportPane : public CDockablePane
{
public:
    PaneToolBar m_wndToolBar;
    CListBox m_wndGrid;
    int m_nSaves = 0;
    BOOL m_bSaveEnabled = TRUE;
    CSize m_sizeLast;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CDockablePane::OnCreate(lpCreateStruct) == -1)
            return -1;
        // If a child can't be made, -1 makes the creation of the pane itself fail, so the fixture
        // stops at its assertion. The final TRUE loads the toolbar locked.
        if (!m_wndGrid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, 400) ||
            !m_wndToolBar.Create(this, AFX_DEFAULT_TOOLBAR_STYLE, IDR_PANE_TOOLBAR) ||
            !m_wndToolBar.LoadToolBar(IDR_PANE_TOOLBAR, 0, 0, TRUE))
            return -1;
        m_wndToolBar.SetPaneStyle(m_wndToolBar.GetPaneStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
        m_wndToolBar.SetPaneStyle(m_wndToolBar.GetPaneStyle() & ~(CBRS_GRIPPER | CBRS_SIZE_DYNAMIC | CBRS_BORDER_TOP |
                                                                  CBRS_BORDER_BOTTOM | CBRS_BORDER_LEFT | CBRS_BORDER_RIGHT));
        // Both settings are needed: the owner is what PaneToolBar passes on for updates, and
        // turning off routing through the frame sends the button's command to that owner.
        m_wndToolBar.SetOwner(this);
        m_wndToolBar.SetRouteCommandsViaFrame(FALSE);
        return 0;
    }
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        CDockablePane::OnSize(nType, cx, cy);
        m_sizeLast = CSize(cx, cy);
        // A size message may come before OnCreate has made the toolbar. The size is already
        // recorded, but there is nothing to arrange yet.
        if (m_wndToolBar.m_hWnd == NULL)
            return;
        // The toolbar takes a strip 25 high and the list takes the rest: with cy = 300 the list
        // starts at 25 and is 275 high.
        m_wndToolBar.SetWindowPos(NULL, 0, 0, cx, 25, SWP_NOACTIVATE | SWP_NOZORDER);
        m_wndGrid.SetWindowPos(NULL, 0, 25, cx, cy - 25, SWP_NOACTIVATE | SWP_NOZORDER);
    }
    afx_msg void OnSaveHtml() { ++m_nSaves; }
    afx_msg void OnUpdateSaveHtml(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bSaveEnabled); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReportPane, CDockablePane)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_COMMAND(ID_SAVE_HTML_REPORT, &ReportPane::OnSaveHtml)
    ON_UPDATE_COMMAND_UI(ID_SAVE_HTML_REPORT, &ReportPane::OnUpdateSaveHtml)
END_MESSAGE_MAP()

class DockablePaneTest : public ExtTest
{
protected:
    void SetUp() override
    {
        // The frame needs the application object, so the base fixture goes first.
        ExtTest::SetUp();
        // Not deleted by the fixture: the object deletes itself once its window is destroyed.
        m_pFrame = new CFrameWndEx;
        ASSERT_TRUE(m_pFrame->Create(NULL, _T("Dock"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480)));
        // TearDown destroys the frame through this pointer, and the idle updates start from it.
        m_pApp->m_pMainWnd = m_pFrame;
        static const UINT indicators[] = { ID_SEPARATOR, ID_INDICATOR_CAPS };
        ASSERT_TRUE(m_status.Create(m_pFrame));
        ASSERT_TRUE(m_status.SetIndicators(indicators, 2));
        // The pane's id doubles as the command that shows and hides it.
        ASSERT_TRUE(m_pane.Create(_T("Report"), m_pFrame, CRect(0, 0, 200, 300), TRUE, kReportPaneId,
                                  WS_CHILD | WS_VISIBLE | CBRS_LEFT));
        m_pFrame->EnablePaneMenu(TRUE, ID_VIEW_CUSTOMIZE, _T("Customize..."), ID_VIEW_TOOLBAR);
        m_pFrame->ShowWindow(SW_SHOWNOACTIVATE);
        // Arranges the bars at once, so tests can read final positions without running a message
        // loop.
        m_pFrame->RecalcLayout();
    }

    // Gives a window's rectangle in the frame's client coordinates, so that positions compare
    // directly with the layout.
    CRect InFrame(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(rect);
        m_pFrame->ScreenToClient(rect);
        return rect;
    }

    CFrameWndEx* m_pFrame = nullptr;
    CMFCStatusBar m_status;
    ReportPane m_pane;
};

TEST_F(DockablePaneTest, PaneKeepsItsWidthAlongTheLeftSideAboveTheStatusBar)
{
    CRect rectClient;
    m_pFrame->GetClientRect(rectClient);
    CRect rectStatus = InFrame(&m_status);
    EXPECT_EQ(rectClient.bottom, rectStatus.bottom);
    // Created 200 by 300, the docked pane keeps its width while its height stretches from the top
    // of the frame to the status bar.
    EXPECT_EQ(CRect(0, 0, 200, rectStatus.top), InFrame(&m_pane));
    CRect rectRest;
    m_pFrame->GetDockingManager()->GetClientAreaBounds(rectRest);
    EXPECT_EQ(CRect(200, 0, rectClient.right, rectStatus.top), rectRest);

    // The caption is outside the client area, which the pane's own layout fills.
    int nCaption = m_pane.GetCaptionHeight();
    EXPECT_GT(nCaption, afxGlobalData.GetTextHeight());
    CRect rectPaneClient;
    m_pane.GetClientRect(rectPaneClient);
    // The pane starts at 0 and ends at the status bar, so only the caption is missing from its
    // client height: a status bar at 420 and a caption of 20 would leave 400.
    EXPECT_EQ(rectStatus.top - nCaption, rectPaneClient.Height());
    EXPECT_EQ(rectPaneClient.Size(), m_pane.m_sizeLast);
    CRect rectToolBar;
    m_pane.m_wndToolBar.GetWindowRect(rectToolBar);
    m_pane.ScreenToClient(rectToolBar);
    EXPECT_EQ(CRect(0, 0, rectPaneClient.right, 25), rectToolBar);
    CString strTitle;
    m_pane.GetWindowText(strTitle);
    EXPECT_EQ(CString(_T("Report")), strTitle);
}

TEST_F(DockablePaneTest, PaneToolbarCommandsAndUpdatesGoToThePane)
{
    PaneToolBar& toolBar = m_pane.m_wndToolBar;
    EXPECT_TRUE(toolBar.IsLocked());
    EXPECT_EQ(&m_pane, toolBar.GetCommandTarget());
    CRect rect;
    toolBar.GetItemRect(0, rect);
    CPoint pt = rect.CenterPoint();
    // A press and a release on the same button make one command. The coordinates are relative to
    // the toolbar.
    toolBar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    toolBar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    // Runs whatever the click left in the queue before the counter is read.
    PumpPending(m_pApp);
    EXPECT_EQ(1, m_pane.m_nSaves);

    m_pane.m_bSaveEnabled = FALSE;
    // Update handlers run at idle time, so a changed flag reaches the button only after this call.
    m_pApp->OnIdle(0);
    EXPECT_TRUE(toolBar.GetButtonStyle(0) & TBBS_DISABLED);
    m_pane.m_bSaveEnabled = TRUE;
    m_pApp->OnIdle(0);
    EXPECT_FALSE(toolBar.GetButtonStyle(0) & TBBS_DISABLED);
}

TEST_F(DockablePaneTest, PaneMenuListsThePaneButNotItsToolbarOrTheStatusBar)
{
    m_pFrame->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_TRUE(m_pFrame->GetDockingManager()->BuildPanesMenu(menu));
    // Entry 0 is the pane and entry 2 the customize command. The toolbar stays out because its
    // AllowShowOnList returns FALSE.
    ASSERT_EQ(3u, menu.GetMenuItemCount());
    CString strText;
    menu.GetMenuString(0, strText, MF_BYPOSITION);
    EXPECT_EQ(CString(_T("Report")), strText);
    EXPECT_EQ(kReportPaneId, menu.GetMenuItemID(0));
    EXPECT_TRUE(menu.GetMenuState(0, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_EQ((UINT)ID_VIEW_CUSTOMIZE, menu.GetMenuItemID(2));

    // The pane's command hides it and the rest of the frame widens.
    m_pFrame->SendMessage(WM_COMMAND, kReportPaneId);
    EXPECT_FALSE(m_pane.IsVisible());
    CRect rectRest;
    m_pFrame->GetDockingManager()->GetClientAreaBounds(rectRest);
    EXPECT_EQ(0, rectRest.left);
    m_pFrame->SendMessage(WM_COMMAND, kReportPaneId);
    EXPECT_TRUE(m_pane.IsVisible());
}

TEST_F(DockablePaneTest, FrameWithoutMenuBarLeavesTheKeyboardToTheSystem)
{
    EXPECT_EQ(nullptr, m_pFrame->GetMenuBar());
    // The members are window, message, key, lParam, time and point.
    MSG msg = { m_pFrame->m_hWnd, WM_SYSKEYDOWN, VK_F10, 1, 0, {} };
    EXPECT_FALSE(m_pFrame->PreTranslateMessage(&msg));
    msg.message = WM_SYSCHAR;
    msg.wParam = 'f';
    // Sets bit 29, which says that Alt is down, and a repeat count of 1: 0x2000 shifted by 16
    // gives 0x20000000, and with the count 0x20000001.
    msg.lParam = (LPARAM)(KF_ALTDOWN << 16) | 1;
    // FALSE lets the message go on to be dispatched, so the system's own menu handling sees it.
    EXPECT_FALSE(m_pFrame->PreTranslateMessage(&msg));
}

//////////////////////////////////////////////////////////////////////////////
// A list switched to the report view, as the record list is before a preview

TEST_F(ExtTest, ListSwitchedToTheReportViewTakesItsHeaderAndSorts)
{
    CMFCListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_LIST | LVS_NOCOLUMNHEADER, CRect(0, 0, 280, 180), &Window(), 300));
    // The view is a two-bit number, not a set of flags, so the old one must be cleared: LVS_LIST
    // is 3, and adding LVS_REPORT, which is 1, would leave 3.
    list.ModifyStyle(LVS_NOCOLUMNHEADER | LVS_TYPEMASK, LVS_REPORT);
    list.InsertColumn(0, _T("name"), LVCFMT_LEFT, 100);
    ASSERT_NE(nullptr, (HWND)list.SendMessage(LVM_GETHEADER));
    // The header comes into being with the switch, and the list's header object must be attached
    // to that same window.
    EXPECT_EQ((HWND)list.SendMessage(LVM_GETHEADER), list.GetHeaderCtrl().GetSafeHwnd());

    // Without an item comparison of its own the list keeps its order, but the header shows the sort.
    list.InsertItem(0, _T("b"));
    list.InsertItem(1, _T("a"));
    list.Sort(0, FALSE);
    EXPECT_EQ(CString(_T("b")), list.GetItemText(0, 0));
    // -1 stands for descending, which the FALSE given to Sort asked for; 0 further down means that
    // the column isn't sorted.
    EXPECT_EQ(-1, list.GetHeaderCtrl().GetColumnState(0));
    list.RemoveSortColumn(0);
    // Here -1 is no direction but means that there is no sort column.
    EXPECT_EQ(-1, list.GetSortColumn());
    EXPECT_EQ(0, list.GetHeaderCtrl().GetColumnState(0));
}

//////////////////////////////////////////////////////////////////////////////
// Push buttons

class ButtonParent : public CWnd
{
public:
    // Raised by the click notification that the button sends to its parent.
    int m_nClicks = 0;

protected:
    afx_msg void OnRefresh() { ++m_nClicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ButtonParent, CWnd)
    ON_BN_CLICKED(ID_REFRESH_RECORDS, &ButtonParent::OnRefresh)
END_MESSAGE_MAP()

TEST_F(ExtTest, PushButtonIsDrawnByTheVisualManagerAndClicks)
{
    ButtonParent parent;
    ASSERT_TRUE(parent.CreateEx(0, TestWndClass(), _T("parent"), WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), NULL, 0));
    CMFCButton button;
    ASSERT_TRUE(button.Create(_T("Refresh"), WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &parent, ID_REFRESH_RECORDS));
    // No drawing style was asked for; the button makes itself owner-drawn, which is why DrawItem
    // can be called directly below.
    EXPECT_EQ((UINT)BS_OWNERDRAW, button.GetButtonStyle());

    // Paints the button in a given state onto a new canvas of its own size, 100 by 30, and returns
    // a pixel near the corner, clear of the centred text.
    auto faceAt = [&](UINT itemState) {
        Canvas canvas(100, 30, RGB(0, 0, 0));
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.CtlID = ID_REFRESH_RECORDS;
        dis.itemState = itemState;
        dis.hwndItem = button.m_hWnd;
        dis.hDC = canvas.dc.GetSafeHdc();
        dis.rcItem = CRect(0, 0, 100, 30);
        button.DrawItem(&dis);
        return canvas.At(4, 4);
    };
    COLORREF clrNormal = faceAt(0);
    EXPECT_EQ(afxGlobalData.clrBtnFace, clrNormal);
    EXPECT_NE(clrNormal, faceAt(ODS_SELECTED));
    // The highlight is kept by the button itself: the next drawing passes state 0 as before, yet
    // the colour must differ.
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(button.IsHighlighted());
    EXPECT_NE(clrNormal, faceAt(0));
    // Sent by hand, since the real pointer was never over the button.
    button.SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(button.IsHighlighted());

    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
    // The parent is told when the mouse is released inside the button, so the count is already
    // raised when the send returns.
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
    EXPECT_EQ(1, parent.m_nClicks);
    // Also destroys the button's window while both local objects still exist.
    parent.DestroyWindow();
}

} // namespace
