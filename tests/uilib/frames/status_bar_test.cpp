// The status bar of a library frame: the library's own bar created with indicators and laid out at the frame's
// bottom outside the docked bars, its panes' widths and text, the message pane taking the frame's messages, the
// CAP, NUM and SCRL indicators following the keyboard's toggles through the idle update, pixels of its panes; and
// the platform class library's status bar laid out by the library frame as well.
#include "UIXDockManager.h"
#include "UIXFrameWnd.h"
#include "UIXStatusBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"

#include "frames_testing.h"

#include <afxpriv.h>
#include <afxstatusbar.h>

namespace {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// The look of the bar for pixel tests: a grey face, panes framed in blue, the text in red.
class CStatusLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CStatusLook)
public:
    static constexpr COLORREF face = RGB(200, 200, 200);
    static constexpr COLORREF border = RGB(0, 0, 255);
    static constexpr COLORREF text = RGB(255, 0, 0);
    void OnFillBarBackground(CDC* pDC, CUIXBaseControlBar*, CRect rectClient, CRect, BOOL) override
    {
        pDC->FillSolidRect(rectClient, face);
    }
    void OnDrawStatusBarPaneBorder(CDC* pDC, CUIXStatusBar*, CRect rectPane, UINT, UINT nStyle) override
    {
        if ((nStyle & SBPS_NOBORDERS) == 0)
            pDC->Draw3dRect(rectPane, border, border);
    }
    COLORREF GetStatusBarPaneTextColor(CUIXStatusBar*, UIX_STATUS_PANE_INFO*) override { return text; }
};
IMPLEMENT_DYNCREATE(CStatusLook, CUIXVisualManager)

class CStatusFrame : public CUIXFrameWnd
{
public:
    void PostNcDestroy() override {}
};

class StatusBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CStatusLook));
        ASSERT_TRUE(frame.Create(NULL, _T("Status"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 660, 460)));
        Pump();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        Pump();
        CUIXVisualManager::SetManagerClass(NULL);
    }
    CRect InClient(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(rect);
        frame.ScreenToClient(rect);
        return rect;
    }
    // A toolbar of one text button docked at the frame's bottom.
    void DockBottomToolBar(CUIXToolBar& toolBar)
    {
        ASSERT_TRUE(toolBar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 0xE901));
        toolBar.InsertButtonCopy(CUIXToolbarButton(0x8001, -1, _T("Go")));
        toolBar.EnableDocking(CBRS_ALIGN_ANY);
        frame.DockControlBar(&toolBar, AFX_IDW_DOCKBAR_BOTTOM);
    }
    // Runs the idle update the application's message loop gives the frame's bars.
    void IdleUpdate() { frame.SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE); }

    CStatusFrame frame;
};

} // namespace

TEST_F(StatusBarTest, CreatedWithIndicatorsItLiesAtTheFrameBottomBelowTheDockedToolbar)
{
    ASSERT_TRUE(frame.EnableDocking(CBRS_ALIGN_ANY));
    CUIXToolBar toolBar;
    DockBottomToolBar(toolBar);
    CUIXStatusBar statusBar;
    ASSERT_TRUE(statusBar.Create(&frame));
    ASSERT_TRUE(statusBar.SetIndicators(kIndicators, 4));
    frame.RecalcLayout();
    Pump();

    CRect rectClient;
    frame.GetClientRect(rectClient);
    const CRect rectStatus = InClient(statusBar);
    EXPECT_EQ(rectClient.bottom, rectStatus.bottom);
    EXPECT_EQ(rectClient.left, rectStatus.left);
    EXPECT_EQ(rectClient.right, rectStatus.right);
    EXPECT_EQ(statusBar.CalcFixedLayout(FALSE, TRUE).cy, rectStatus.Height());
    EXPECT_GT(rectStatus.Height(), g_uixGlobalData.textHeight);
    // The bottom dock bar, and the toolbar in it, stand right above the status bar; the client area above them.
    EXPECT_EQ(rectStatus.top, InClient(toolBar).bottom);
    EXPECT_LE(frame.GetDockManager()->GetClientAreaBounds().bottom, InClient(toolBar).top);

    // The message pane stretches; each indicator is as wide as its text and they end at the size box.
    EXPECT_EQ(4, statusBar.GetCount());
    EXPECT_EQ(1, statusBar.CommandToIndex(ID_INDICATOR_CAPS));
    EXPECT_EQ(CString(_T("NUM")), statusBar.GetPaneText(2));
    CRect rectMessage, rectCaps, rectScrl;
    statusBar.GetItemRect(0, rectMessage);
    statusBar.GetItemRect(1, rectCaps);
    statusBar.GetItemRect(3, rectScrl);
    EXPECT_EQ(rectCaps.left, rectMessage.right + CUIXStatusBar::kPaneGap);
    EXPECT_EQ(statusBar.GetPaneWidth(1) + 2 * CUIXStatusBar::kTextMargin, rectCaps.Width());
    CRect rectBar;
    statusBar.GetClientRect(rectBar);
    EXPECT_EQ(rectBar.right - (rectBar.Height() - 1) - CUIXStatusBar::kPaneGap, rectScrl.right);

    // A pane made wider moves the others, the message pane gives the width.
    statusBar.SetPaneWidth(1, 80);
    CRect rectWider;
    statusBar.GetItemRect(1, rectWider);
    EXPECT_EQ(80 + 2 * CUIXStatusBar::kTextMargin, rectWider.Width());
    EXPECT_EQ(rectScrl.right, [&] { CRect r; statusBar.GetItemRect(3, r); return r.right; }());

    // The frame grows: the bar follows its bottom edge.
    frame.SetWindowPos(NULL, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    frame.GetClientRect(rectClient);
    EXPECT_EQ(rectClient.bottom, InClient(statusBar).bottom);
    EXPECT_EQ(rectClient.right, InClient(statusBar).right);
}

TEST_F(StatusBarTest, ThePanesShowTheirTextTheMessagesAndTheKeyboardToggles)
{
    CUIXStatusBar statusBar;
    ASSERT_TRUE(statusBar.Create(&frame));
    ASSERT_TRUE(statusBar.SetIndicators(kIndicators, 4));
    frame.RecalcLayout();
    Pump();

    // The frame's message goes to the message pane, which the message index also addresses.
    frame.SetMessageText(_T("Ready"));
    EXPECT_EQ(CString(_T("Ready")), statusBar.GetPaneText(0));
    EXPECT_TRUE(statusBar.SetPaneText(CUIXStatusBar::kMessagePane, _T("Page 3")));
    EXPECT_EQ(CString(_T("Page 3")), statusBar.GetPaneText(0));
    EXPECT_FALSE(statusBar.SetPaneText(9, _T("none")));

    // The idle update asks the frame, which enables each key indicator while its toggle is on.
    for (UINT nID : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}) {
        const int nIndex = statusBar.CommandToIndex(nID);
        const int nKey = nID == ID_INDICATOR_CAPS ? VK_CAPITAL : nID == ID_INDICATOR_NUM ? VK_NUMLOCK : VK_SCROLL;
        IdleUpdate();
        const BOOL bOn = (::GetKeyState(nKey) & 1) != 0;
        EXPECT_EQ(bOn, (statusBar.GetPaneStyle(nIndex) & SBPS_DISABLED) == 0) << nID;
    }

    // Pixels: a pane enabled shows its text in the look's colour inside its border; a disabled one only its
    // border.
    const int nCaps = statusBar.CommandToIndex(ID_INDICATOR_CAPS);
    CRect rectCaps;
    statusBar.GetItemRect(nCaps, rectCaps);
    const auto textPixels = [&] {
        statusBar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const std::unique_ptr<Canvas> shown = ClientPixels(statusBar);
        int nText = 0;
        for (int y = rectCaps.top + 1; y < rectCaps.bottom - 1; y++)
            for (int x = rectCaps.left + 1; x < rectCaps.right - 1; x++)
                nText += shown->At(x, y) == CStatusLook::text;
        EXPECT_EQ(CStatusLook::border, shown->At(rectCaps.left, rectCaps.top));
        EXPECT_EQ(CStatusLook::border, shown->At(rectCaps.right - 1, rectCaps.bottom - 1));
        EXPECT_EQ(CStatusLook::face, shown->At(rectCaps.left - 1, rectCaps.CenterPoint().y));
        return nText;
    };
    statusBar.SetPaneStyle(nCaps, SBPS_NORMAL);
    EXPECT_GT(textPixels(), 10);
    statusBar.SetPaneStyle(nCaps, SBPS_DISABLED);
    EXPECT_EQ(0, textPixels());
}

TEST_F(StatusBarTest, ThePlatformLibrarysStatusBarIsLaidOutAtTheBottomOfALibraryFrame)
{
    for (const BOOL bDocking : {FALSE, TRUE}) {
        SCOPED_TRACE(bDocking ? "with docked bars" : "alone");
        CUIXToolBar toolBar;
        if (bDocking) {
            ASSERT_TRUE(frame.EnableDocking(CBRS_ALIGN_ANY));
            DockBottomToolBar(toolBar);
        }
        CMFCStatusBar statusBar;
        ASSERT_TRUE(statusBar.Create(&frame));
        ASSERT_TRUE(statusBar.SetIndicators(kIndicators, 4));
        frame.RecalcLayout();
        Pump();
        CRect rectClient;
        frame.GetClientRect(rectClient);
        const CRect rectStatus = InClient(statusBar);
        EXPECT_EQ(CRect(rectClient.left, rectClient.bottom - statusBar.CalcFixedLayout(TRUE, TRUE).cy,
                        rectClient.right, rectClient.bottom),
                  rectStatus);
        EXPECT_FALSE(rectStatus.IsRectEmpty());
        EXPECT_EQ(rectStatus.top, bDocking ? InClient(toolBar).bottom : frame.GetDockManager()->GetClientAreaBounds().bottom);
        statusBar.DestroyWindow();
        if (bDocking)
            toolBar.DestroyWindow();
    }
}
