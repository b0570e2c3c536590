// The sample extended frame: the layout of its bars, toolbar clicks and command updates, fly-by prompts,
// tooltips, the application's bar background, Alt+drag of toolbar buttons and the sorting list.
#include "canvas_testing.h"
#include "sample_frame.h"

#include <cstdlib>

namespace {

// Colours of the test images (tools/gen_mfc_test_toolbars.py).
const COLORREF kOpenBody = RGB(230, 170, 30);
const COLORREF kSaveBody = RGB(40, 90, 200);
const COLORREF kBannerShown = RGB(20, 120, 200);

class FrameTest : public SampleShell
{
protected:
    // Away from the windows of the other test programs, which start at the screen's top-left corner or are
    // centred on it.
    static void SetUpTestSuite() { SetUpShell(CPoint(540, 660), CSize(720, 340), TRUE); }

    CMFCToolBar& ToolBar() { return s_pFrame->m_wndToolBar; }
    CMFCStatusBar& StatusBar() { return s_pFrame->m_wndStatusBar; }

    CRect ButtonRect(UINT nID)
    {
        CRect rect;
        ToolBar().GetItemRect(ToolBar().CommandToIndex(nID), rect);
        return rect;
    }
    // Points the real cursor at a client point of the window and tells the window the mouse moved there.
    // The window must be the one under the cursor by then: the system tracks the mouse leaving it (and shows
    // tooltips) only for that window. Answers FALSE when it did not become so.
    bool MoveMouse(CWnd* pWnd, CPoint point)
    {
        m_ptCursor = point;
        pWnd->ClientToScreen(&m_ptCursor);
        m_pHoverWnd = nullptr;
        ::SetCursorPos(m_ptCursor.x, m_ptCursor.y);
        bool bUnder = WaitWithCursorHeld(2000, [&] {
            if (::WindowFromPoint(m_ptCursor) == pWnd->m_hWnd)
                return true;
            // Another program's window came above: the frame goes back on top.
            s_pFrame->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            return false;
        });
        m_pHoverWnd = pWnd;
        m_ptHover = point;
        pWnd->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        return bUnder;
    }
    void MoveMouseAway()
    {
        m_pHoverWnd = nullptr;
        m_ptCursor = CPoint(1275, 1020);
        ::SetCursorPos(m_ptCursor.x, m_ptCursor.y);
    }
    // Pumps until done answers true. Every program on the display shares the cursor, and Wine may put it back
    // where it was a moment ago: while waiting the cursor is held where the test put it (and the hovered
    // window told again that the mouse is on it).
    template <class Done>
    bool WaitWithCursorHeld(DWORD nMilliseconds, Done done)
    {
        return PumpUntil(s_pApp, nMilliseconds, [&] {
            CPoint cursor;
            if (::GetCursorPos(&cursor) && cursor != m_ptCursor) {
                ::SetCursorPos(m_ptCursor.x, m_ptCursor.y);
                if (m_pHoverWnd != nullptr)
                    m_pHoverWnd->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(m_ptHover.x, m_ptHover.y));
                return false;
            }
            return done();
        });
    }
    // Where the cursor is and which window is under it, for failure messages.
    static std::string UnderCursor()
    {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        HWND hWnd = ::WindowFromPoint(cursor);
        TCHAR szClass[64] = {};
        ::GetClassName(hWnd, szClass, _countof(szClass));
        char szText[200];
        snprintf(szText, sizeof(szText), "cursor (%ld, %ld) over %p of class %ls, process %lu", cursor.x, cursor.y,
                 (void*)hWnd, szClass, (unsigned long)[&] { DWORD dw = 0; ::GetWindowThreadProcessId(hWnd, &dw); return dw; }());
        return szText;
    }
    void Click(CWnd* pWnd, CPoint point)
    {
        pWnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        pWnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        PumpPending(s_pApp);
    }
    std::vector<UINT> ToolBarIds()
    {
        std::vector<UINT> ids;
        for (int i = 0; i < ToolBar().GetCount(); i++)
            ids.push_back(ToolBar().GetItemID(i));
        return ids;
    }
    // Pixels of the rectangle whose channels differ by more than a grey's would.
    static int ColouredPixels(const Canvas& canvas, const CRect& rect)
    {
        int n = 0;
        for (int y = rect.top; y < rect.bottom; y++) {
            for (int x = rect.left; x < rect.right; x++) {
                COLORREF c = canvas.At(x, y);
                int nMax = std::max({ GetRValue(c), GetGValue(c), GetBValue(c) });
                int nMin = std::min({ GetRValue(c), GetGValue(c), GetBValue(c) });
                n += nMax - nMin > 30;
            }
        }
        return n;
    }
    CPoint m_ptCursor;                 // where the test keeps the cursor (screen)
    CWnd* m_pHoverWnd = nullptr;       // the window the mouse is on, and where (client), when on one
    CPoint m_ptHover;

    static int Count(const Canvas& canvas, const CRect& rect, COLORREF colour)
    {
        int n = 0;
        for (int y = rect.top; y < rect.bottom; y++)
            for (int x = rect.left; x < rect.right; x++)
                n += canvas.At(x, y) == colour;
        return n;
    }
};

TEST_F(FrameTest, BarsAreLaidOutAroundTheSplitter)
{
    CRect rectClient;
    s_pFrame->GetClientRect(rectClient);
    CRect rectMenu = ChildRect(&s_pFrame->m_wndMenuBar);
    CRect rectTool = ChildRect(&ToolBar());
    CRect rectStatus = ChildRect(&StatusBar());
    CRect rectSplitter = ChildRect(&s_pFrame->m_wndSplitter);

    EXPECT_EQ(CRect(0, 0, rectClient.right, rectMenu.bottom), rectMenu);
    EXPECT_EQ(CRect(0, rectMenu.bottom, rectClient.right, rectTool.bottom), rectTool);
    EXPECT_EQ(CRect(0, rectStatus.top, rectClient.right, rectClient.bottom), rectStatus);
    EXPECT_EQ(CRect(0, rectTool.bottom, rectClient.right, rectStatus.top), rectSplitter);
    EXPECT_GT(rectMenu.Height(), afxGlobalData.GetTextHeight());
    EXPECT_GT(rectStatus.Height(), afxGlobalData.GetTextHeight());
    // The menu is shown by the bar, not by the window's own menu line.
    EXPECT_EQ(NULL, ::GetMenu(s_pFrame->m_hWnd));
    EXPECT_TRUE(s_pFrame->m_wndMenuBar.IsDocked());
    EXPECT_TRUE(ToolBar().IsDocked());
    EXPECT_FALSE(StatusBar().IsDocked());
}

TEST_F(FrameTest, ToolbarKeepsItsResourceButtonSizeDespiteSmallerDefaults)
{
    EXPECT_EQ(CSize(22, 22), CMFCToolBar::GetDefaultButtonSize());
    EXPECT_EQ(CSize(49, 51), ToolBar().GetImageSize());
    CRect rectOpen = ButtonRect(ID_FILE_OPEN);
    EXPECT_EQ(CSize(55, 57), rectOpen.Size());
    EXPECT_GE(ChildRect(&ToolBar()).Height(), 57);
    EXPECT_EQ((std::vector<UINT>{ ID_FILE_OPEN, ID_SAVE_OBJECTS, 0, ID_SHOW_HELP }), ToolBarIds());
}

TEST_F(FrameTest, ResizingTheFrameLaysTheBarsOutAgain)
{
    CRect rectBefore;
    s_pFrame->GetWindowRect(rectBefore);
    s_pFrame->SetWindowPos(NULL, 0, 0, 600, 300, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    CRect rectClient;
    s_pFrame->GetClientRect(rectClient);
    EXPECT_EQ(rectClient.bottom, ChildRect(&StatusBar()).bottom);
    EXPECT_EQ(rectClient.right, ChildRect(&ToolBar()).right);
    EXPECT_EQ(ChildRect(&StatusBar()).top, ChildRect(&s_pFrame->m_wndSplitter).bottom);

    // A hidden toolbar gives its row to the splitter.
    ToolBar().ShowPane(FALSE, FALSE, FALSE);
    EXPECT_EQ(ChildRect(&s_pFrame->m_wndMenuBar).bottom, ChildRect(&s_pFrame->m_wndSplitter).top);
    ToolBar().ShowPane(TRUE, FALSE, FALSE);
    EXPECT_EQ(ChildRect(&ToolBar()).bottom, ChildRect(&s_pFrame->m_wndSplitter).top);
    s_pFrame->SetWindowPos(NULL, 0, 0, rectBefore.Width(), rectBefore.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

TEST_F(FrameTest, PrintPreviewHidesTheBarsAndGivesThemBack)
{
    ToolBar().ShowPane(FALSE, FALSE, FALSE);
    CDockingManager* pManager = s_pFrame->GetDockingManager();
    pManager->SetPrintPreviewMode(TRUE);
    EXPECT_FALSE(s_pFrame->m_wndMenuBar.IsVisible());
    EXPECT_FALSE(StatusBar().IsVisible());
    CRect rectRest;
    pManager->GetClientAreaBounds(rectRest);
    CRect rectClient;
    s_pFrame->GetClientRect(rectClient);
    EXPECT_EQ(rectClient, rectRest);

    // A bar hidden before the preview stays hidden after it.
    pManager->SetPrintPreviewMode(FALSE);
    EXPECT_TRUE(s_pFrame->m_wndMenuBar.IsVisible());
    EXPECT_TRUE(StatusBar().IsVisible());
    EXPECT_FALSE(ToolBar().IsVisible());
    ToolBar().ShowPane(TRUE, FALSE, FALSE);
    EXPECT_EQ(ChildRect(&ToolBar()).bottom, ChildRect(&s_pFrame->m_wndSplitter).top);
}

TEST_F(FrameTest, ToolbarClickReachesTheFrameHandler)
{
    Click(&ToolBar(), ButtonRect(ID_FILE_OPEN).CenterPoint());
    EXPECT_EQ(std::vector<UINT>{ ID_FILE_OPEN }, g_frameLog.commands);

    // Pressed on one button and let go on another: nothing happens.
    CPoint ptSave = ButtonRect(ID_SAVE_OBJECTS).CenterPoint();
    CPoint ptHelp = ButtonRect(ID_SHOW_HELP).CenterPoint();
    ToolBar().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptSave.x, ptSave.y));
    ToolBar().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptHelp.x, ptHelp.y));
    PumpPending(s_pApp);
    EXPECT_EQ(std::vector<UINT>{ ID_FILE_OPEN }, g_frameLog.commands);

    Click(&ToolBar(), ptHelp);
    EXPECT_EQ((std::vector<UINT>{ ID_FILE_OPEN, ID_SHOW_HELP }), g_frameLog.commands);
}

TEST_F(FrameTest, CommandUpdateDisablesAButtonAndGreysItsImage)
{
    CRect rectClient;
    ToolBar().GetClientRect(rectClient);
    CRect rectSave = ButtonRect(ID_SAVE_OBJECTS);
    {
        Canvas canvas(rectClient.Width(), rectClient.Height());
        PrintClient(&ToolBar(), &canvas.dc);
        EXPECT_GT(Count(canvas, rectSave, kSaveBody), 500);
    }

    g_frameLog.bBusy = TRUE;
    IdleUpdate();
    int iSave = ToolBar().CommandToIndex(ID_SAVE_OBJECTS);
    EXPECT_TRUE(ToolBar().GetButtonStyle(iSave) & TBBS_DISABLED);
    EXPECT_TRUE(ToolBar().GetButtonStyle(ToolBar().CommandToIndex(ID_FILE_OPEN)) & TBBS_DISABLED);
    EXPECT_FALSE(ToolBar().GetButtonStyle(ToolBar().CommandToIndex(ID_SHOW_HELP)) & TBBS_DISABLED);
    {
        Canvas canvas(rectClient.Width(), rectClient.Height());
        PrintClient(&ToolBar(), &canvas.dc);
        EXPECT_EQ(0, ColouredPixels(canvas, rectSave));
        EXPECT_GT(ColouredPixels(canvas, ButtonRect(ID_SHOW_HELP)), 500);
    }
    // A disabled button sends nothing.
    Click(&ToolBar(), rectSave.CenterPoint());
    EXPECT_TRUE(g_frameLog.commands.empty());

    g_frameLog.bBusy = FALSE;
    IdleUpdate();
    EXPECT_FALSE(ToolBar().GetButtonStyle(iSave) & TBBS_DISABLED);
}

TEST_F(FrameTest, StatusBarShowsTheCommandPromptWhileTheMouseIsOnAButton)
{
    EXPECT_EQ(CString(_T("Ready")), StatusBar().GetPaneText(0));
    ASSERT_TRUE(MoveMouse(&ToolBar(), ButtonRect(ID_SAVE_OBJECTS).CenterPoint())) << UnderCursor();
    EXPECT_EQ(CString(_T("Save SQL Database Objects")), StatusBar().GetPaneText(0));
    EXPECT_EQ(ToolBar().GetButton(ToolBar().CommandToIndex(ID_SAVE_OBJECTS)), ToolBar().GetHighlightedButton());

    ASSERT_TRUE(MoveMouse(&ToolBar(), ButtonRect(ID_FILE_OPEN).CenterPoint())) << UnderCursor();
    EXPECT_EQ(CString(_T("Select SQL Database")), StatusBar().GetPaneText(0));

    MoveMouseAway();
    EXPECT_TRUE(WaitWithCursorHeld(3000, [&] { return StatusBar().GetPaneText(0) == _T("Ready"); })) << UnderCursor();
    EXPECT_EQ(nullptr, ToolBar().GetHighlightedButton());
}

TEST_F(FrameTest, KeyIndicatorsFollowTheKeyboardState)
{
    int iCaps = StatusBar().CommandToIndex(ID_INDICATOR_CAPS);
    ASSERT_EQ(1, iCaps);
    EXPECT_EQ(CString(_T("CAP")), StatusBar().GetPaneText(iCaps));
    BOOL bCapsOn = (::GetKeyState(VK_CAPITAL) & 1) != 0;
    EXPECT_EQ(!bCapsOn, (StatusBar().GetPaneStyle(iCaps) & SBPS_DISABLED) != 0);
    // The message pane stretches; the indicators are as wide as their texts.
    CRect rectMessage, rectCaps;
    StatusBar().GetItemRect(0, rectMessage);
    StatusBar().GetItemRect(iCaps, rectCaps);
    EXPECT_GT(rectMessage.Width(), rectCaps.Width() * 5);
    EXPECT_LT(rectMessage.right, rectCaps.left);
}

TEST_F(FrameTest, ToolbarTooltipShowsWithTheApplicationsParameters)
{
    CMFCToolTipCtrl* pTip = DYNAMIC_DOWNCAST(CMFCToolTipCtrl, ToolBar().GetToolTipCtrl());
    ASSERT_NE(nullptr, pTip);
    const CMFCToolTipInfo& params = pTip->GetParams();
    EXPECT_TRUE(params.m_bBoldLabel);
    EXPECT_TRUE(params.m_bDrawSeparator);
    EXPECT_TRUE(params.m_bDrawIcon);
    EXPECT_TRUE(params.m_bVislManagerTheme);
    EXPECT_FALSE(params.m_bBalloonTooltip);
    EXPECT_EQ(200, params.m_nMaxDescrWidth);

    ASSERT_TRUE(MoveMouse(&ToolBar(), ButtonRect(ID_FILE_OPEN).CenterPoint())) << UnderCursor();
    ASSERT_TRUE(WaitWithCursorHeld(4000, [&] { return pTip->IsWindowVisible() != FALSE; })) << UnderCursor();
    CString strLabel;
    pTip->GetWindowText(strLabel);
    EXPECT_EQ(CString(_T("Open (Ctrl+O)")), strLabel);
    EXPECT_EQ(CString(_T("Select SQL Database")), pTip->GetDescription());

    CRect rectTip;
    pTip->GetClientRect(rectTip);
    Canvas canvas(rectTip.Width(), rectTip.Height(), RGB(0, 0, 0));
    CMFCToolTipCtrl::Layout layout = pTip->CalcLayout(&canvas.dc);
    EXPECT_EQ(layout.rectAll.Size(), rectTip.Size());
    EXPECT_EQ(CSize(49, 51), layout.rectIcon.Size());
    EXPECT_LE(layout.rectDescription.Width(), 200);
    PrintClient(pTip, &canvas.dc);

    // The button's image, the frame and the separator in the visual manager's line colour.
    EXPECT_EQ(kOpenBody, canvas.At(layout.rectIcon.left + 20, layout.rectIcon.top + 30));
    COLORREF clrLine = canvas.At(0, 0);
    EXPECT_EQ(clrLine, canvas.At(rectTip.Width() - 1, rectTip.Height() - 1));
    ASSERT_FALSE(layout.rectSeparator.IsRectEmpty());
    EXPECT_EQ(layout.rectSeparator.Width(), Count(canvas, layout.rectSeparator, clrLine));
    EXPECT_NE(clrLine, canvas.At(layout.rectSeparator.left, layout.rectSeparator.top - 1));

    MoveMouseAway();
    ToolBar().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(-5, -5));
    EXPECT_TRUE(WaitWithCursorHeld(3000, [&] { return !pTip->IsWindowVisible(); }));
}

TEST_F(FrameTest, ApplicationsBarBackgroundIsPaintedThroughItsVisualManager)
{
    EXPECT_TRUE(CMFCVisualManager::GetInstance()->IsKindOf(RUNTIME_CLASS(SampleVisualManager)));
    EXPECT_EQ(CMFCVisualManagerOffice2007::Office2007_Aqua, CMFCVisualManagerOffice2007::GetStyle());
    EXPECT_EQ(DT_SMART, CDockingManager::GetDockingMode());
    EXPECT_EQ((DWORD)CBRS_ALIGN_ANY, s_pFrame->GetDockingManager()->GetEnabledAutoHideAlignment());

    CRect rectClient;
    ToolBar().GetClientRect(rectClient);
    Canvas canvas(rectClient.Width(), rectClient.Height(), RGB(0, 0, 0));
    PrintClient(&ToolBar(), &canvas.dc);
    EXPECT_EQ(&ToolBar(), SampleVisualManager::s_pLastBar);
    EXPECT_EQ(rectClient, SampleVisualManager::s_rectLastClient);
    // The banner's rightmost 500 pixels at the bottom-right corner; white left of them.
    const int w = rectClient.Width();
    const int y = rectClient.Height() - 10;
    EXPECT_EQ(kBannerShown, canvas.At(w - 10, y));
    EXPECT_EQ(kBannerShown, canvas.At(w - 499, y));
    EXPECT_EQ(SampleVisualManager::kBarColor, canvas.At(w - 520, y));
    EXPECT_EQ(SampleVisualManager::kBarColor, canvas.At(w - 520, 2));

    CRect rectMenu;
    s_pFrame->m_wndMenuBar.GetClientRect(rectMenu);
    Canvas menuCanvas(rectMenu.Width(), rectMenu.Height(), RGB(0, 0, 0));
    PrintClient(&s_pFrame->m_wndMenuBar, &menuCanvas.dc);
    EXPECT_EQ(SampleVisualManager::kBarColor, menuCanvas.At(rectMenu.right - 10, rectMenu.Height() / 2));
}

TEST_F(FrameTest, AltDragMovesAToolbarButton)
{
    ASSERT_TRUE(CMFCToolBar::IsQuickCustomizationEnabled());
    // Help dragged onto the left half of Open goes first.
    CPoint ptHelp = ButtonRect(ID_SHOW_HELP).CenterPoint();
    CRect rectOpen = ButtonRect(ID_FILE_OPEN);
    CPoint ptDrop(rectOpen.left + 5, rectOpen.CenterPoint().y);
    PressAlt(true);
    ToolBar().PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptHelp.x, ptHelp.y));
    ToolBar().PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptDrop.x, ptDrop.y));
    ToolBar().PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptDrop.x, ptDrop.y));
    PumpPending(s_pApp);
    PressAlt(false);
    PumpPending(s_pApp);

    EXPECT_EQ((std::vector<UINT>{ ID_SHOW_HELP, ID_FILE_OPEN, ID_SAVE_OBJECTS, 0 }), ToolBarIds());
    EXPECT_TRUE(g_frameLog.commands.empty());
    // Alt used with the mouse opens no menu when it is let go.
    EXPECT_FALSE(s_pFrame->m_wndMenuBar.IsKeyboardMode());

    // Without Alt a drag is a click.
    Click(&ToolBar(), ButtonRect(ID_SAVE_OBJECTS).CenterPoint());
    EXPECT_EQ((std::vector<UINT>{ ID_SHOW_HELP, ID_FILE_OPEN, ID_SAVE_OBJECTS, 0 }), ToolBarIds());
    EXPECT_EQ(std::vector<UINT>{ ID_SAVE_OBJECTS }, g_frameLog.commands);

    EXPECT_TRUE(ToolBar().RestoreOriginalState());
    EXPECT_EQ((std::vector<UINT>{ ID_FILE_OPEN, ID_SAVE_OBJECTS, 0, ID_SHOW_HELP }), ToolBarIds());
}

TEST_F(FrameTest, AltDragOutsideTheBarOrOfALockedBarChangesNothing)
{
    CPoint ptHelp = ButtonRect(ID_SHOW_HELP).CenterPoint();
    PressAlt(true);
    PumpPending(s_pApp);
    ToolBar().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptHelp.x, ptHelp.y));
    ToolBar().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptHelp.x, 500));
    EXPECT_EQ((std::vector<UINT>{ ID_FILE_OPEN, ID_SAVE_OBJECTS, 0, ID_SHOW_HELP }), ToolBarIds());

    // The menu bar is locked: Alt and a click open its popup, they do not move it.
    CMFCMenuBar& menuBar = s_pFrame->m_wndMenuBar;
    EXPECT_TRUE(menuBar.IsLocked());
    CRect rectFile;
    menuBar.GetItemRect(0, rectFile);
    g_frameLog.keyScripts.push_back({ VK_ESCAPE });
    menuBar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rectFile.CenterPoint().x, rectFile.CenterPoint().y));
    menuBar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rectFile.right + 40, rectFile.CenterPoint().y));
    PressAlt(false);
    PumpPending(s_pApp);
    EXPECT_EQ(1u, g_frameLog.popupsOpened.size());
    EXPECT_EQ(CString(_T("&File")), menuBar.GetButton(0)->m_strText);
}

TEST_F(FrameTest, ListSortsByHeaderClickWithTheSortMarkAndReversesOnTheSecondClick)
{
    SampleSortList& list = s_pFrame->GetListView()->m_list;
    CMFCHeaderCtrl& header = list.GetHeaderCtrl();
    ASSERT_NE(nullptr, header.GetSafeHwnd());
    EXPECT_EQ(header.GetSafeHwnd(), (HWND)list.SendMessage(LVM_GETHEADER));
    CRect rectItem;
    ASSERT_TRUE(header.GetItemRect(0, rectItem));
    auto clickColumn = [&](int iColumn) {
        CRect rect;
        header.GetItemRect(iColumn, rect);
        CPoint pt = rect.CenterPoint();
        header.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        header.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    };
    // The mark's rows: an ascending mark widens downwards, a descending one upwards.
    auto markWidens = [&](int iColumn) {
        CRect rectHeader;
        header.GetClientRect(rectHeader);
        Canvas canvas(rectHeader.Width(), rectHeader.Height());
        PrintClient(&header, &canvas.dc);
        CRect rect;
        header.GetItemRect(iColumn, rect);
        CRect rectMark(rect.right - CMFCHeaderCtrl::kSortArrowArea, rect.top, rect.right - 1, rect.bottom - 1);
        std::vector<int> rows;
        for (int y = rectMark.top; y < rectMark.bottom; y++) {
            int n = Count(canvas, CRect(rectMark.left, y, rectMark.right, y + 1), afxGlobalData.clrBarShadow);
            if (n > 0)
                rows.push_back(n);
        }
        if (rows.size() < 2)
            return 0;
        return rows.front() < rows.back() ? 1 : -1;
    };

    EXPECT_EQ(0, markWidens(0));
    clickColumn(0);
    EXPECT_EQ((std::vector<CString>{ _T("Invoices"), _T("Orders"), _T("audit"), _T("customers") }), list.FirstColumn());
    EXPECT_EQ(0, list.GetSortColumn());
    EXPECT_TRUE(list.IsAscending());
    EXPECT_EQ(1, header.GetColumnState(0));
    EXPECT_EQ(1, markWidens(0));

    clickColumn(0);
    EXPECT_EQ((std::vector<CString>{ _T("customers"), _T("audit"), _T("Orders"), _T("Invoices") }), list.FirstColumn());
    EXPECT_EQ(-1, header.GetColumnState(0));
    EXPECT_EQ(-1, markWidens(0));

    // Another column: its text order ("0" < "1200" < "35" < "980"), and only its mark.
    clickColumn(2);
    EXPECT_EQ((std::vector<CString>{ _T("audit"), _T("Orders"), _T("customers"), _T("Invoices") }), list.FirstColumn());
    EXPECT_EQ(0, header.GetColumnState(0));
    EXPECT_EQ(0, markWidens(0));
    EXPECT_EQ(1, markWidens(2));
}

// Writes a 24-bit .bmp of a screen rectangle.
void SaveScreenRect(const CRect& rect, const char* pszPath)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = rect.Width();
    bmi.bmiHeader.biHeight = rect.Height();
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 24;
    void* pBits = NULL;
    HDC hdcScreen = ::GetDC(NULL);
    HBITMAP hBitmap = ::CreateDIBSection(hdcScreen, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    HDC hdcMem = ::CreateCompatibleDC(hdcScreen);
    HGDIOBJ hOld = ::SelectObject(hdcMem, hBitmap);
    ::BitBlt(hdcMem, 0, 0, rect.Width(), rect.Height(), hdcScreen, rect.left, rect.top, SRCCOPY);
    ::GdiFlush();
    DWORD cbImage = (DWORD)(((rect.Width() * 3 + 3) & ~3) * rect.Height());
    BITMAPFILEHEADER bfh = { 0x4D42, (DWORD)(sizeof(bfh) + sizeof(BITMAPINFOHEADER) + cbImage), 0, 0,
                             (DWORD)(sizeof(bfh) + sizeof(BITMAPINFOHEADER)) };
    if (FILE* f = fopen(pszPath, "wb")) {
        fwrite(&bfh, sizeof(bfh), 1, f);
        fwrite(&bmi.bmiHeader, sizeof(BITMAPINFOHEADER), 1, f);
        fwrite(pBits, cbImage, 1, f);
        fclose(f);
    }
    ::SelectObject(hdcMem, hOld);
    ::DeleteDC(hdcMem);
    ::DeleteObject(hBitmap);
    ::ReleaseDC(NULL, hdcScreen);
}

// The shared fonts are made again only when the system's fonts may have changed; windows that showed one then show
// its new form, and the old handle is not deleted under anybody that kept it.
TEST_F(FrameTest, FontSettingsRemakeTheSharedFontsAndWindowsTakeTheNewOnes)
{
    CWnd label;
    ASSERT_TRUE(label.CreateEx(0, _T("STATIC"), _T("label"), WS_POPUP, CRect(0, 0, 50, 20), NULL, 0));
    const HFONT hBefore = (HFONT)afxGlobalData.fontRegular.GetSafeHandle();
    label.SendMessage(WM_SETFONT, (WPARAM)hBefore, FALSE);

    struct Case { UINT uFlags; LPCTSTR lpszSection; bool bRemade; };
    const Case cases[] = {{SPI_SETMOUSESPEED, NULL, false},
                          {0, _T("Environment"), false},
                          {SPI_SETNONCLIENTMETRICS, NULL, true},
                          {0, _T("WindowMetrics"), true},
                          {SPI_SETICONTITLELOGFONT, NULL, true}};
    HFONT hShown = hBefore;
    for (const Case& c : cases) {
        s_pFrame->SendMessage(WM_SETTINGCHANGE, c.uFlags, (LPARAM)c.lpszSection);
        const HFONT hRegular = (HFONT)afxGlobalData.fontRegular.GetSafeHandle();
        EXPECT_EQ(c.bRemade, hRegular != hShown) << c.uFlags;
        EXPECT_EQ(hRegular, (HFONT)label.SendMessage(WM_GETFONT)) << c.uFlags;
        EXPECT_EQ((DWORD)OBJ_FONT, ::GetObjectType(hShown)) << c.uFlags;
        hShown = hRegular;
    }
    label.DestroyWindow();
}

// With MFC_EXT_SCREENSHOTS set to a Windows folder, the sample frame as it is on the screen is written there:
// frame.bmp, tooltip.bmp (the mouse on the Open button) and menu.bmp (the File popup open).
TEST_F(FrameTest, ScreenshotsOnRequest)
{
    const char* pszFolder = std::getenv("MFC_EXT_SCREENSHOTS");
    if (pszFolder == nullptr)
        GTEST_SKIP() << "MFC_EXT_SCREENSHOTS not set";
    std::string strFolder = pszFolder;
    // The size the application's frame has at the least.
    s_pFrame->SetWindowPos(NULL, 100, 100, 1000, 700, SWP_NOZORDER | SWP_NOACTIVATE);
    s_pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpPending(s_pApp);
    CRect rect;
    s_pFrame->GetWindowRect(rect);
    SaveScreenRect(rect, (strFolder + "\\frame.bmp").c_str());

    MoveMouse(&ToolBar(), ButtonRect(ID_FILE_OPEN).CenterPoint());
    CToolTipCtrl* pTip = ToolBar().GetToolTipCtrl();
    ASSERT_TRUE(WaitWithCursorHeld(4000, [&] { return pTip->IsWindowVisible() != FALSE; }));
    PumpUntil(s_pApp, 300, [] { return false; });
    SaveScreenRect(rect, (strFolder + "\\tooltip.bmp").c_str());
    MoveMouseAway();
    ToolBar().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(-5, -5));
    WaitWithCursorHeld(3000, [&] { return !pTip->IsWindowVisible(); });

    g_frameLog.keyScripts.push_back({ VK_DOWN });
    g_frameLog.onMenuIdle = [&] {
        PumpUntil(s_pApp, 300, [] { return false; });
        SaveScreenRect(rect, (strFolder + "\\menu.bmp").c_str());
        s_pFrame->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    };
    CRect rectFile;
    s_pFrame->m_wndMenuBar.GetItemRect(0, rectFile);
    CPoint pt = rectFile.CenterPoint();
    s_pFrame->m_wndMenuBar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    PumpPending(s_pApp);
}

} // namespace
