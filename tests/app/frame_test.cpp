// The main frame: its bars, splitter and hidden windows, the look kept in the registry, the banner by pixels and
// its hot area, the keyboard shortcuts (refused while work or a modal window runs), the pump, minimising while
// busy, the minimum size, the options, the help links and closing.
#include "CorvaneLeftTreeView.h"
#include "CorvaneMessages.h"
#include "CorvaneRightListView.h"
#include "DialogOptions.h"
#include "FileManager.h"
#include "PellamUIXVisualManager2007.h"
#include "ProcessState.h"
#include "ProductInfo.h"
#include "UIXGlobalData.h"
#include "canvas_testing.h"
#include "frame_testing.h"
#include "queued_input_testing.h"
#include "resource.h"
#include "test_entries.h"

#include <afxpriv.h>
#include <gtest/gtest.h>

static FrameTestApp s_frameApp;
DECLARE_TEST_APPLICATION(s_frameApp);

namespace {

using Texts = std::vector<std::wstring>;

const wchar_t kStopMessage[] = L"Please, stop the current process.";
const wchar_t kCloseQuestion[] = L"Are you sure, you want to close this application?";

class FrameTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_frameApp.InitForTests(); }
    void SetUp() override { ASSERT_TRUE(scope.Created()); }

    RecordingFrame& Frame() { return scope.Frame(); }
    CMFCToolBar& ToolBar() { return *g_frameBars.pToolBar; }

    // A point of the toolbar (client coordinates) at a place given from the frame window's top-left corner.
    CPoint ToolBarPointAt(int dx, int dy)
    {
        CRect rectFrame;
        Frame().GetWindowRect(rectFrame);
        CPoint point(rectFrame.left + dx, rectFrame.top + dy);
        ToolBar().ScreenToClient(&point);
        return point;
    }

    RecordingServices services;
    ServicesScope servicesScope{services};
    FrameScope scope;
};

TEST_F(FrameTest, HasItsBarsSplitterAndHiddenWindows)
{
    EXPECT_EQ(Wide(WindowText(Frame().GetSafeHwnd())), L"Halvergate");
    EXPECT_EQ(Frame().GetStyle() & WS_CLIPCHILDREN, (DWORD)WS_CLIPCHILDREN);
    ASSERT_NE(g_frameBars.pMenuBar, nullptr);
    ASSERT_NE(g_frameBars.pStatusBar, nullptr);

    CMenu* pMenu = CMenu::FromHandle(g_frameBars.pMenuBar->GetHMenu());
    ASSERT_NE(pMenu, nullptr);
    Texts popups;
    for (UINT i = 0; i < pMenu->GetMenuItemCount(); i++) {
        CString strText;
        pMenu->GetMenuString(i, strText, MF_BYPOSITION);
        popups.push_back(Wide(strText));
    }
    EXPECT_EQ(popups, (Texts{L"&File", L"&Tools", L"&Help"}));
    CMenu* pFile = pMenu->GetSubMenu(0);
    std::vector<UINT> fileIds;
    for (UINT i = 0; i < pFile->GetMenuItemCount(); i++)
        fileIds.push_back(pFile->GetMenuItemID(i));
    EXPECT_EQ(fileIds, (std::vector<UINT>{ID_SELECT_DATABASE, ID_SAVE_OBJECTS, 0, ID_APP_EXIT}));

    std::vector<UINT> buttons;
    for (int i = 0; i < ToolBar().GetCount(); i++)
        buttons.push_back(ToolBar().GetItemID(i));
    EXPECT_EQ(buttons, (std::vector<UINT>{ID_SELECT_DATABASE, ID_SAVE_OBJECTS, 0, ID_SHOW_HELP}));
    EXPECT_EQ(Wide(WindowText(ToolBar().GetSafeHwnd())), L"Standard");
    std::vector<UINT> indicators;
    for (int i = 0; i < g_frameBars.pStatusBar->GetCount(); i++)
        indicators.push_back(g_frameBars.pStatusBar->GetItemID(i));
    EXPECT_EQ(indicators, (std::vector<UINT>{ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}));

    ASSERT_NE(Frame().GetTreeView(), nullptr);
    ASSERT_NE(Frame().GetListView(), nullptr);
    EXPECT_EQ(Frame().GetTreeCtrl()->GetDlgCtrlID(), IDC_OBJECT_TREE);
    EXPECT_EQ(Frame().GetListCtrl()->GetDlgCtrlID(), IDC_RECORD_LIST);
    for (CWnd* pDialog : {static_cast<CWnd*>(Frame().GetProgressDialog()),
                          static_cast<CWnd*>(Frame().GetListFillProgressDialog()),
                          static_cast<CWnd*>(Frame().GetTempCleanDialog())}) {
        ASSERT_NE(pDialog->GetSafeHwnd(), nullptr);
        EXPECT_FALSE(pDialog->IsWindowVisible());
        EXPECT_EQ(pDialog->GetParent(), &Frame());
    }
    // The report pane exists as a member only.
    EXPECT_EQ(Frame().GetReportPane().GetSafeHwnd(), nullptr);
    EXPECT_EQ(Frame().GetEngine(), nullptr);
    EXPECT_EQ(Frame().GetAllPagesCorruptedOption(), 1);
    EXPECT_EQ(Frame().GetWithoutIdentityOption(), 0);

    MINMAXINFO info = {};
    Frame().SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&info);
    EXPECT_EQ(info.ptMinTrackSize.x, 950);
    EXPECT_EQ(info.ptMinTrackSize.y, 400);
}

// The radio mark a command's update handler sets.
class RadioProbe : public CCmdUI
{
public:
    virtual void SetRadio(BOOL bOn) override { nRadio = bOn; }
    int nRadio = -1;
};

TEST_F(FrameTest, TheStatusBarShowsTheCommandPromptWhileTheMouseIsOnAButton)
{
    CMFCStatusBar& status = *g_frameBars.pStatusBar;
    const auto shows = [&](const wchar_t* text) {
        return PumpUntil([&] { return Wide(status.GetPaneText(0)) == text; });
    };
    EXPECT_TRUE(shows(L"Ready")) << Wide(status.GetPaneText(0));
    const struct
    {
        UINT nID;
        const wchar_t* prompt;
    } buttons[] = {{ID_SELECT_DATABASE, L"Select SQL Database"},
                   {ID_SAVE_OBJECTS, L"Save SQL Database Objects"},
                   {ID_SHOW_HELP, L"Display software help"}};
    for (const auto& button : buttons) {
        CRect rect;
        ToolBar().GetItemRect(ToolBar().CommandToIndex(button.nID), rect);
        ToolBar().PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
        EXPECT_TRUE(shows(button.prompt)) << Wide(status.GetPaneText(0));
    }
    ToolBar().PostMessage(WM_MOUSELEAVE);
    EXPECT_TRUE(shows(L"Ready")) << Wide(status.GetPaneText(0));
}

TEST_F(FrameTest, TheLookIsTheAquaSchemeAndStays215UnderWorkspace)
{
    EXPECT_EQ(s_frameApp.GetInt(_T("ApplicationLook"), 0), 215);
    EXPECT_EQ(Frame().GetApplicationLook(), 215u);
    EXPECT_TRUE(CMFCVisualManager::GetInstance()->IsKindOf(RUNTIME_CLASS(CPellamUIXVisualManager2007)));
    EXPECT_EQ(CMFCVisualManagerOffice2007::GetStyle(), CMFCVisualManagerOffice2007::Office2007_Aqua);

    // Another look asked for, by command or in the registry: the frame keeps its own.
    Frame().SendMessage(WM_COMMAND, ID_VIEW_APPLOOK_OFF_2007_SILVER);
    EXPECT_EQ(Frame().GetApplicationLook(), 215u);
    s_frameApp.WriteInt(_T("ApplicationLook"), 217);
    {
        FrameScope second(CRect(60, 60, 1060, 760));
        EXPECT_EQ(second.Frame().GetApplicationLook(), 215u);
    }
    EXPECT_EQ(s_frameApp.GetInt(_T("ApplicationLook"), 0), 215);

    for (UINT nID : {215u, 216u, 218u}) {
        RadioProbe probe;
        probe.m_nID = nID;
        Frame().OnCmdMsg(nID, (int)CN_UPDATE_COMMAND_UI, &probe, NULL);
        EXPECT_EQ(probe.nRadio, nID == 215u ? 1 : 0) << nID;
    }
}

// ---- The banner ---------------------------------------------------------------------------------------------

// The banner bitmap drawn on a canvas of its size.
std::unique_ptr<Canvas> BannerCanvas()
{
    CBitmap banner;
    EXPECT_TRUE(banner.LoadBitmap(IDB_TOOLBAR_BANNER));
    BITMAP bm = {};
    banner.GetBitmap(&bm);
    auto pCanvas = std::make_unique<Canvas>(bm.bmWidth, bm.bmHeight);
    CDC memDC;
    memDC.CreateCompatibleDC(&pCanvas->dc);
    CBitmap* pOld = memDC.SelectObject(&banner);
    pCanvas->dc.BitBlt(0, 0, bm.bmWidth, bm.bmHeight, &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOld);
    return pCanvas;
}

TEST_F(FrameTest, ANarrowToolBarShowsNoBannerAndAWiderOneItsRightmost500PixelsAtTheBottomRight)
{
    const std::unique_ptr<Canvas> pBanner = BannerCanvas();
    const int nBannerWidth = pBanner->Width(), nBannerHeight = pBanner->Height();
    ASSERT_EQ(nBannerWidth, 568);
    ASSERT_EQ(nBannerHeight, 54);
    const COLORREF kBar = CPellamUIXVisualManager2007::kBarColor;

    // A toolbar of the frame's kind, alone in a window of its own, stands for the frame's toolbar.
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("host"), WS_POPUP, CRect(0, 0, 800, 100), NULL, 0));
    CMFCToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&host, TBSTYLE_FLAT, WS_CHILD | CBRS_TOP, CRect(1, 1, 1, 1), AFX_IDW_TOOLBAR));
    CMFCToolBar* pFrameToolBar = g_frameBars.pToolBar;
    g_frameBars.pToolBar = &bar;
    CMFCVisualManager* pManager = CMFCVisualManager::GetInstance();
    const int nHeight = 60;
    for (int nWidth : {400, 401, 700}) {
        SCOPED_TRACE(nWidth);
        bar.SetWindowPos(NULL, 0, 0, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
        Canvas canvas(nWidth, nHeight);
        const CRect rect(0, 0, nWidth, nHeight);
        pManager->OnFillBarBackground(&canvas.dc, &bar, rect, rect);
        if (nWidth <= 400) {
            for (int x = 0; x < nWidth; x += 7)
                ASSERT_EQ(canvas.At(x, nHeight - 1), kBar) << x;
            continue;
        }
        // The banner's bottom-right corner on the bar's; what lies more than 500 pixels left of the bar's right
        // edge is bar colour, banner or not.
        const int nLeft = nWidth - nBannerWidth, nTop = nHeight - nBannerHeight;
        for (int y = 0; y < nBannerHeight; y += 5) {
            for (int x = 0; x < nBannerWidth; x += 3) {
                const int nX = nLeft + x;
                if (nX < 0)
                    continue;
                const COLORREF expected = nX < nWidth - 500 ? kBar : pBanner->At(x, y);
                ASSERT_EQ(canvas.At(nX, nTop + y), expected) << x << "," << y;
            }
        }
        EXPECT_EQ(canvas.At(0, 0), kBar);
    }
    // Any other bar is plain bar colour.
    g_frameBars.pToolBar = pFrameToolBar;
    Canvas canvas(700, nHeight);
    pManager->OnFillBarBackground(&canvas.dc, &bar, CRect(0, 0, 700, nHeight), CRect(0, 0, 700, nHeight));
    EXPECT_EQ(canvas.At(650, nHeight - 10), kBar);
    bar.DestroyWindow();
    host.DestroyWindow();
}

TEST_F(FrameTest, TheFramesToolBarShowsTheBannerOnScreen)
{
    const std::unique_ptr<Canvas> pBanner = BannerCanvas();
    CRect rectBar;
    ToolBar().GetClientRect(rectBar);
    ASSERT_GT(rectBar.Width(), 500);
    ToolBar().MapWindowPoints(&Frame(), rectBar);
    CRect rectClient;
    Frame().GetClientRect(rectClient);
    ScreenImage image(Frame().GetSafeHwnd());
    SaveScreenshot(Frame().GetSafeHwnd(), L"frame_banner");
    // Screen points of the client area; the banner pixel 40 from its right edge and 20 from its bottom.
    const CPoint ptBanner(rectBar.right - 40, rectBar.bottom - 20);
    EXPECT_EQ(image.At(ptBanner.x, ptBanner.y), pBanner->At(pBanner->Width() - 40, pBanner->Height() - 20));
    EXPECT_EQ(image.At(rectBar.right - 510, rectBar.bottom - 20), CPellamUIXVisualManager2007::kBarColor);
}

TEST_F(FrameTest, TheBannersHotAreaShowsTheHandAndOpensTheHomePage)
{
    const HCURSOR hHand = ::LoadCursor(NULL, IDC_HAND);
    const HWND hBar = ToolBar().GetSafeHwnd();
    CRect rectBar;
    ToolBar().GetWindowRect(rectBar);
    CRect rectFrame;
    Frame().GetWindowRect(rectFrame);
    const int nInside = (std::max<int>(rectBar.top - rectFrame.top, 51) + std::min<int>(rectBar.bottom - rectFrame.top, 119)) / 2;
    const struct
    {
        int dx, dy;
        bool bHot;
    } points[] = {{661, nInside, true}, {900, nInside, true}, {660, nInside, false}, {900, 50, false}};
    for (const auto& point : points) {
        SCOPED_TRACE(testing::Message() << point.dx << "," << point.dy);
        const CPoint ptBar = ToolBarPointAt(point.dx, point.dy);
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        // A message of the bar or of the frame itself, wherever the point lies.
        const HWND hTarget = point.dy >= rectBar.top - rectFrame.top ? hBar : Frame().GetSafeHwnd();
        CPoint ptTarget = ptBar;
        ::MapWindowPoints(hBar, hTarget, &ptTarget, 1);
        ::PostMessage(hTarget, WM_MOUSEMOVE, 0, MAKELPARAM(ptTarget.x, ptTarget.y));
        PumpFor(10);
        EXPECT_EQ(::GetCursor() == hHand, point.bHot);
        services.links.clear();
        ::PostMessage(hTarget, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptTarget.x, ptTarget.y));
        ::PostMessage(hTarget, WM_LBUTTONUP, 0, MAKELPARAM(ptTarget.x, ptTarget.y));
        PumpFor(10);
        EXPECT_EQ(services.links, point.bHot ? Texts{kHomePageUrl} : Texts{});
    }
}

// ---- Keys -----------------------------------------------------------------------------------------------------

TEST_F(FrameTest, CtrlKeysOpenTheHelpAndHomePagesAndRunSaveAndOpen)
{
    const HWND hTree = Frame().GetTreeCtrl()->GetSafeHwnd();
    PressChord(hTree, VK_CONTROL, 'H');
    PressChord(hTree, VK_CONTROL, 'W');
    EXPECT_EQ(services.links, (Texts{kHelpPageUrl, kHomePageUrl}));
    PressChord(hTree, VK_CONTROL, 'S');
    PressChord(hTree, VK_CONTROL, 'O');
    EXPECT_EQ(Frame().commands, (std::vector<UINT>{ID_SAVE_OBJECTS, ID_SELECT_DATABASE}));
}

// Ctrl and the key, as the frame's pre-translation sees them for a message of the window.
void FrameTranslatesChord(HWND hWnd, WORD vk)
{
    BYTE saved[256], state[256];
    ::GetKeyboardState(saved);
    memcpy(state, saved, sizeof(state));
    state[VK_CONTROL] = state[VK_LCONTROL] = 0x80;
    ::SetKeyboardState(state);
    MSG msg = {hWnd, WM_KEYDOWN, vk, 1};
    AfxGetMainWnd()->PreTranslateMessage(&msg);
    ::SetKeyboardState(saved);
    PumpFor(10);
}

TEST_F(FrameTest, SaveAndOpenDoNotStartWhileWorkRunsOrAModalWindowHoldsTheFrame)
{
    const HWND hTree = Frame().GetTreeCtrl()->GetSafeHwnd();
    g_processState.bBusy = 1;
    PressChord(hTree, VK_CONTROL, 'S');
    PressChord(hTree, VK_CONTROL, 'O');
    EXPECT_TRUE(Frame().commands.empty());
    EXPECT_FALSE(Frame().IsCommandEnabled(ID_SAVE_OBJECTS));
    g_processState.bBusy = 0;
    EXPECT_TRUE(Frame().IsCommandEnabled(ID_SELECT_DATABASE));

    // Inside a modal window of the program (here the options), a shortcut that reaches the frame's
    // pre-translation (as the message of a window outside the frame's tree does) opens the help page, but
    // neither save nor open starts under the modal window.
    WhenWindowShows(L"Options", [&](HWND hDialog) {
        EXPECT_FALSE(Frame().IsWindowEnabled());
        for (WORD vk : {'O', 'S', 'H'})
            FrameTranslatesChord(hDialog, vk);
        ::SendMessage(hDialog, WM_COMMAND, IDCANCEL, 0);
    });
    Frame().SendMessage(WM_COMMAND, ID_TOOLS_OPTIONS);
    StopWatching();
    EXPECT_TRUE(Frame().commands.empty());
    EXPECT_EQ(services.links, Texts{kHelpPageUrl});
    PressChord(hTree, VK_CONTROL, 'O');
    EXPECT_EQ(Frame().commands, std::vector<UINT>{ID_SELECT_DATABASE});
}

TEST_F(FrameTest, HelpCommandsAndF1OpenTheirPages)
{
    Frame().SendMessage(WM_COMMAND, ID_SHOW_HELP);
    Frame().SendMessage(WM_COMMAND, ID_VISIT_HOMEPAGE);
    HELPINFO info = {sizeof(info)};
    EXPECT_EQ(Frame().SendMessage(WM_HELP, 0, (LPARAM)&info), TRUE);
    EXPECT_EQ(services.links, (Texts{kHelpPageUrl, kHomePageUrl, kHelpPageUrl}));
}

TEST_F(FrameTest, ALinkThatCannotBeOpenedIsSaidWithItsAddress)
{
    services.bLinksOpen = FALSE;
    Frame().SendMessage(WM_COMMAND, ID_SHOW_HELP);
    PressKey(Frame().GetTreeCtrl()->GetSafeHwnd(), VK_F1);
    Frame().SendMessage(WM_COMMAND, ID_VISIT_HOMEPAGE);
    EXPECT_EQ(services.links, (Texts{kHelpPageUrl, kHelpPageUrl, kHomePageUrl}));
    ASSERT_EQ(services.messages.size(), 3u);
    // The help says where its pages are, and where the steps are written down beside the program.
    for (size_t i = 0; i < 2; i++) {
        EXPECT_EQ(services.messages[i].text,
                  std::wstring(L"No web browser here could show the help pages. They are at\r\n") + kHelpPageUrl +
                      L"\r\nPlease, open that address in a web browser. The steps of a recovery are also in the "
                      L"README that comes with the program (How to use).");
    }
    EXPECT_EQ(services.messages[2].text, L"No program here could open this address:\r\n" + services.links[2] +
                                             L"\r\nPlease, open it in your web browser or mail program.");
}

TEST_F(FrameTest, EveryShortcutIsSaidAlikeInTheMenusAndTheToolTips)
{
    CMenu* pMenu = CMenu::FromHandle(g_frameBars.pMenuBar->GetHMenu());
    ASSERT_NE(pMenu, nullptr);
    const struct
    {
        UINT nID;
        const wchar_t* item;
    } items[] = {{ID_SELECT_DATABASE, L"&Open...\tCtrl+O"},
                 {ID_SAVE_OBJECTS, L"&Save...\tCtrl+S"},
                 {ID_SHOW_HELP, L"&Help Topics\tF1"},
                 {ID_VISIT_HOMEPAGE, L"&Visit Software Homepage\tCtrl+W"}};
    for (const auto& item : items) {
        CString strText;
        pMenu->GetMenuString(item.nID, strText, MF_BYCOMMAND);
        EXPECT_EQ(Wide(strText), item.item);
    }
    // The toolbar's tooltips name the keys once, as the tooltip asks the toolbar for its text when it shows; the
    // help key opens the help.
    CMFCToolBar& toolBar = *g_frameBars.pToolBar;
    ASSERT_NE(toolBar.GetToolTipCtrl(), nullptr);
    const struct
    {
        UINT nID;
        const wchar_t* tip;
    } tips[] = {{ID_SELECT_DATABASE, L"Open (Ctrl+O)"}, {ID_SAVE_OBJECTS, L"Save (Ctrl+S)"}, {ID_SHOW_HELP, L"Help (F1)"}};
    for (const auto& tip : tips) {
        const int nIndex = toolBar.CommandToIndex(tip.nID);
        ASSERT_GE(nIndex, 0) << tip.tip;
        NMTTDISPINFOW info = {};
        info.hdr.hwndFrom = toolBar.GetToolTipCtrl()->GetSafeHwnd();
        info.hdr.idFrom = static_cast<UINT_PTR>(nIndex) + 1;
        info.hdr.code = TTN_NEEDTEXTW;
        toolBar.SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(std::wstring(info.lpszText != nullptr ? info.lpszText : L""), tip.tip);
    }
    PressKey(Frame().GetTreeCtrl()->GetSafeHwnd(), VK_F1);
    EXPECT_EQ(services.links, Texts{kHelpPageUrl});
}

// The tree pane takes a fair share of the window's width, whatever its size, and the user widens it by dragging the
// splitter bar with the mouse, as far as the names need; a width the user chose stays when the window is resized.
TEST_F(FrameTest, TheTreePaneGrowsWithTheWindowAndTheUserWidensItByTheSplitterBar)
{
    CWnd* pTreeView = Frame().GetTreeView();
    CWnd* pListView = Frame().GetListView();
    ASSERT_NE(nullptr, pTreeView);
    auto treeWidth = [&] {
        CRect rect;
        pTreeView->GetWindowRect(rect);
        return rect.Width();
    };
    // A frame 1000 pixels wide: a quarter of the splitter's width (the frame's less its borders).
    EXPECT_NEAR(1000 / 4, treeWidth(), 8);
    EXPECT_GE(treeWidth(), CMainFrame::kInitialPaneWidth);
    Frame().SetWindowPos(NULL, 0, 0, 1600, 900, SWP_NOZORDER | SWP_NOACTIVATE);
    PumpUntil([&] { return treeWidth() > 300; });
    CRect rectClient;
    Frame().GetClientRect(rectClient);
    EXPECT_NEAR(rectClient.Width() / 4, treeWidth(), 8);

    // The bar lies between the two panes; the mouse drags it 150 pixels to the right.
    Frame().SetWindowPos(&CWnd::wndTop, 40, 40, 1000, 700, SWP_NOACTIVATE);
    PumpUntil([&] { return treeWidth() < 300; });
    const int nBefore = treeWidth();
    CRect rectTree, rectList;
    pTreeView->GetWindowRect(rectTree);
    pListView->GetWindowRect(rectList);
    const CPoint ptBar((rectTree.right + rectList.left) / 2, rectTree.CenterPoint().y);
    MoveMouseTo(ptBar);
    PressMouseButton(TRUE);
    MoveMouseTo(ptBar + CPoint(75, 0));
    MoveMouseTo(ptBar + CPoint(150, 0));
    PressMouseButton(FALSE);
    EXPECT_TRUE(PumpUntil([&] { return treeWidth() > nBefore + 100; })) << nBefore << " -> " << treeWidth();
    EXPECT_NEAR(nBefore + 150, treeWidth(), 4);
    // The user's width stays when the window grows.
    const int nChosen = treeWidth();
    Frame().SetWindowPos(NULL, 40, 40, 1200, 700, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump(50);
    EXPECT_EQ(nChosen, treeWidth());
}

TEST_F(FrameTest, TheKeyIndicatorsSayTheKeysStateFromTheStart)
{
    // Right after creation, before any idle moment: a key that is off shows no indicator.
    CMFCStatusBar& status = *g_frameBars.pStatusBar;
    const struct
    {
        int nPane;
        int nKey;
    } indicators[] = {{1, VK_CAPITAL}, {2, VK_NUMLOCK}, {3, VK_SCROLL}};
    for (const auto& indicator : indicators) {
        const bool bOn = (::GetKeyState(indicator.nKey) & 1) != 0;
        EXPECT_EQ(bOn, (status.GetPaneStyle(indicator.nPane) & SBPS_DISABLED) == 0) << indicator.nKey;
    }
}

TEST_F(FrameTest, OptionsAreCopiedBackOnOkAndKeptOnCancel)
{
    EXPECT_EQ(Frame().GetLargestInlineMiB(), 16u);
    WhenWindowShows(L"Options", [](HWND hDialog) {
        ::SendMessage(::GetDlgItem(hDialog, IDC_ALL_PAGES_CORRUPTED), BM_CLICK, 0, 0);
        ::SendMessage(::GetDlgItem(hDialog, IDC_WITHOUT_IDENTITY), BM_CLICK, 0, 0);
        ::SetDlgItemTextW(hDialog, IDC_LARGEST_INLINE_VALUE, L"2");
        ::SendMessage(hDialog, WM_COMMAND, IDOK, 0);
    });
    Frame().SendMessage(WM_COMMAND, ID_TOOLS_OPTIONS);
    EXPECT_EQ(Frame().GetAllPagesCorruptedOption(), 0);
    EXPECT_EQ(Frame().GetWithoutIdentityOption(), 1);
    EXPECT_EQ(Frame().GetLargestInlineMiB(), 2u);
    WhenWindowShows(L"Options", [](HWND hDialog) {
        ::SendMessage(::GetDlgItem(hDialog, IDC_WITHOUT_IDENTITY), BM_CLICK, 0, 0);
        ::SendMessage(hDialog, WM_COMMAND, IDCANCEL, 0);
    });
    Frame().SendMessage(WM_COMMAND, ID_TOOLS_OPTIONS);
    EXPECT_EQ(Frame().GetAllPagesCorruptedOption(), 0);
    EXPECT_EQ(Frame().GetWithoutIdentityOption(), 1);
}

// ---- The pump -------------------------------------------------------------------------------------------------

TEST_F(FrameTest, ThePumpDispatchesDropsClicksOnTheBarsAndAnswersTheAbortFlag)
{
    CCorvaneRightListView& view = *Frame().GetListView();
    view.PostMessage(UWM_SET_PAGE_BUTTONS, 7, 1);
    EXPECT_FALSE(MainFramePumpMessages(0, &Frame()));
    EXPECT_EQ(Wide(view.GetPageLabel()), L"Page 7");

    // A click on the toolbar's Help button: dropped by the pump, carried out by the message loop.
    CRect rectHelp;
    ToolBar().GetItemRect(ToolBar().CommandToIndex(ID_SHOW_HELP), rectHelp);
    const LPARAM lHelp = MAKELPARAM(rectHelp.CenterPoint().x, rectHelp.CenterPoint().y);
    for (bool bPump : {true, false}) {
        ToolBar().PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, lHelp);
        ToolBar().PostMessage(WM_LBUTTONUP, 0, lHelp);
        if (bPump)
            MainFramePumpMessages(0, &Frame());
        PumpFor(20);
        EXPECT_EQ(services.links.size(), bPump ? 0u : 1u);
    }

    // A click on the menu bar would open the File menu; in the pump it opens nothing.
    bool bMenuShown = false;
    WhenMenuShows({VK_ESCAPE}, &bMenuShown);
    CRect rectFile;
    g_frameBars.pMenuBar->GetItemRect(0, rectFile);
    g_frameBars.pMenuBar->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON,
                                      MAKELPARAM(rectFile.CenterPoint().x, rectFile.CenterPoint().y));
    MainFramePumpMessages(0, &Frame());
    PumpFor(50);
    StopWatching();
    EXPECT_FALSE(bMenuShown);

    // The progress window's keys reach it: Escape is its Stop, which asks first.
    Frame().GetProgressDialog()->ShowWindow(SW_SHOWNOACTIVATE);
    services.answers = {IDNO};
    Frame().GetProgressDialog()->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    MainFramePumpMessages(0, &Frame());
    EXPECT_EQ(services.Texts(), Texts{L"Do you really want to stop the current process?"});
    EXPECT_FALSE(Frame().IsAborted());
    Frame().GetProgressDialog()->ShowWindow(SW_HIDE);

    Frame().SendMessage(UWM_ABORT_PROCESS);
    EXPECT_TRUE(MainFramePumpMessages(0, &Frame()));
}

// ---- Minimising while busy -----------------------------------------------------------------------------------

TEST_F(FrameTest, MinimisingWhileBusyHidesTheRunningWorksProgressAndRestoringShowsItAgain)
{
    CWnd& progress = *Frame().GetProgressDialog();
    CWnd& saving = *Frame().GetListFillProgressDialog();
    const struct
    {
        BYTE bSaving, bPreviewing, bAbort;
        CWnd* pShown;   // the window that is hidden and shown again (null: none)
    } cases[] = {{1, 0, 0, &saving}, {0, 0, 0, &progress}, {0, 1, 0, nullptr}, {1, 0, 1, &saving}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (int)c.bSaving << (int)c.bPreviewing << (int)c.bAbort);
        g_processState.bBusy = 1;
        g_processState.bSaving = c.bSaving;
        g_processState.bPreviewing = c.bPreviewing;
        if (c.bAbort)
            Frame().SendMessage(UWM_ABORT_PROCESS);
        else
            Frame().ClearAbort();
        if (c.pShown != nullptr)
            c.pShown->ShowWindow(SW_SHOWNOACTIVATE);
        Frame().SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
        EXPECT_TRUE(Frame().IsIconic());
        EXPECT_FALSE(progress.IsWindowVisible());
        EXPECT_FALSE(saving.IsWindowVisible());
        Frame().SendMessage(WM_SYSCOMMAND, SC_RESTORE);
        EXPECT_FALSE(Frame().IsIconic());
        if (c.pShown != nullptr) {
            EXPECT_EQ(c.pShown->IsWindowVisible() != FALSE, !c.bAbort);
        }
        progress.ShowWindow(SW_HIDE);
        saving.ShowWindow(SW_HIDE);
    }
    // Not busy: the system command alone.
    g_processState = ST_ProcessState();
    Frame().SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    Frame().SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_FALSE(progress.IsWindowVisible());
    EXPECT_FALSE(saving.IsWindowVisible());
}

// ---- Closing --------------------------------------------------------------------------------------------------

TEST_F(FrameTest, ClosingWhileBusyIsRefusedAndNoKeepsTheWindow)
{
    g_processState.bBusy = 1;
    Frame().SendMessage(WM_CLOSE);
    EXPECT_EQ(services.Texts(), Texts{kStopMessage});
    EXPECT_TRUE(::IsWindow(Frame().GetSafeHwnd()));
    g_processState.bBusy = 0;
    services.answers = {IDNO};
    Frame().SendMessage(WM_CLOSE);
    EXPECT_EQ(services.Texts(), (Texts{kStopMessage, kCloseQuestion}));
    EXPECT_TRUE(::IsWindow(Frame().GetSafeHwnd()));
}

// A window that runs a check when a posted message reaches it: a look at the screen in the middle of work.
class ProbeWindow : public CWnd
{
public:
    static const UINT kProbe = WM_APP + 1;
    ProbeWindow() { CreateEx(0, AfxRegisterWndClass(0), _T("probe"), WS_POPUP, CRect(0, 0, 1, 1), NULL, 0); }
    ~ProbeWindow() { DestroyWindow(); }
    std::function<void()> onProbe;

protected:
    virtual LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        if (nMessage == kProbe && onProbe)
            onProbe();
        return CWnd::WindowProc(nMessage, wParam, lParam);
    }
};

TEST_F(FrameTest, ClosingWithYesShowsTheCleaningNoticeAndDeletesTheTemporaryTree)
{
    ScannedDatabase database(Frame(), L"2000_pubs.mdf", kScanModeAdvanced);
    ASSERT_TRUE(database.Opened());
    const std::wstring root = database.TempRoot();
    ASSERT_NE(::GetFileAttributesW((root + L"SQLFile").c_str()), INVALID_FILE_ATTRIBUTES);
    // The column information is written when a table is first shown; its folder made as showing one makes it.
    ASSERT_FALSE(CFileManager().GetColumnInfoPath(CString()).IsEmpty());
    ASSERT_NE(::GetFileAttributesW((root + L"COLUMNINFO").c_str()), INVALID_FILE_ATTRIBUTES);

    ProbeWindow probe;
    bool bNoticeShown = false;
    CWnd* pNotice = Frame().GetTempCleanDialog();
    probe.onProbe = [&] { bNoticeShown = pNotice->IsWindowVisible() != FALSE; };
    services.answers = {IDYES};
    services.onMessage = [&](const std::wstring&) { probe.PostMessage(ProbeWindow::kProbe); };
    const HWND hFrame = Frame().GetSafeHwnd();
    ::SendMessage(hFrame, WM_CLOSE, 0, 0);
    EXPECT_EQ(services.Texts(), Texts{kCloseQuestion});
    EXPECT_TRUE(bNoticeShown);
    EXPECT_FALSE(::IsWindow(hFrame));
    scope.Forget();
    database.ForgetFrame();
    EXPECT_EQ(::GetFileAttributesW(root.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FrameTest, ClosingWithoutADatabaseDeletesNothingOutsideTheTemporaryTree)
{
    // The current folder holds folders named as the temporary ones: they stay.
    ScratchDir dir(L"cwd");
    wchar_t previous[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, previous);
    ::SetCurrentDirectoryW(dir.Path().c_str());
    ::CreateDirectoryW(dir.File(L"SQLFile").c_str(), nullptr);
    WriteWholeFile(dir.File(L"SQLFile\\kept.txt"), AsciiBytes("kept"));
    services.answers = {IDYES};
    const HWND hFrame = Frame().GetSafeHwnd();
    ::SendMessage(hFrame, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(hFrame));
    scope.Forget();
    ::SetCurrentDirectoryW(previous);
    EXPECT_EQ(ReadWholeFile(dir.File(L"SQLFile\\kept.txt")), AsciiBytes("kept"));
}

TEST_F(FrameTest, SystemChangesReachTheLibrarysSharedDataAndThePagingButtonsKeepALiveFont)
{
    // The library's cached colours and parameters follow the system when the frame is told of a change.
    const COLORREF crFace = g_uixGlobalData.colorBarFace;
    g_uixGlobalData.colorBarFace = RGB(1, 2, 3);
    Frame().SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(g_uixGlobalData.colorBarFace, crFace);
    g_uixGlobalData.smallIconWidth = 0;
    Frame().SendMessage(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS);
    EXPECT_EQ(g_uixGlobalData.smallIconWidth, ::GetSystemMetrics(SM_CXSMICON));

    // The fonts were made again: the buttons that showed the old one show the new one, and the old handle was
    // not deleted under any window.
    CCorvaneRightListView& view = *Frame().GetListView();
    const HFONT hBefore = (HFONT)view.GetNextButton().SendMessage(WM_GETFONT);
    Frame().SendMessage(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS);
    const HFONT hRegular = (HFONT)afxGlobalData.fontRegular.GetSafeHandle();
    EXPECT_NE(hRegular, hBefore);
    for (CMFCButton* pButton : {&view.GetNextButton(), &view.GetPreviousButton(), &view.GetStopButton(),
                                &view.GetRefreshButton()})
        EXPECT_EQ((HFONT)pButton->SendMessage(WM_GETFONT), hRegular);
    EXPECT_EQ(::GetObjectType(hBefore), (DWORD)OBJ_FONT);
    SaveScreenshot(Frame().GetSafeHwnd(), L"frame_after_setting_change");
}

} // namespace
