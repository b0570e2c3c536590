// The Outlook bar's tab window: the classic layout of its page buttons, the column-and-toolbar look with its
// splitter and commands, activation on release with and without the slide, page switching by dragged buttons,
// and the Outlook pane's buttons.
#include "UIXOutlookBar.h"
#include "UIXOutlookBarPane.h"
#include "UIXOutlookButton.h"
#include "UIXOutlookWnd.h"

#include "UIXGlobalData.h"
#include "sheets_test_res.h"
#include "canvas_testing.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

#include <afxole.h>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// With page 1 active, four pages put two buttons above the page and two below it, so both groups
// of the classic layout get more than one button.
const int kPages = 4;

// Keeps the picture for a person to look at when a picture folder is given.
void KeepPicture(const Canvas& canvas, LPCTSTR lpszName)
{
    TCHAR szFolder[MAX_PATH] = {};
    // GetEnvironmentVariable returns 0 when the variable is not set, so an ordinary run writes no
    // picture.
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) != 0)
        canvas.Save(CString(szFolder) + _T("\\") + lpszName);
}

// Records what a command update asks of its item.
class CRecordingCmdUI : public CCmdUI
{
public:
    // DoUpdate sends the update to its target under m_nID, so the id is all this object needs to
    // reach a command's update handler.
    explicit CRecordingCmdUI(UINT nID) { m_nID = nID; }
    // The base version changes a menu item or a control, and this object has neither. Setting
    // m_bEnableChanged keeps the base class's rule that a handler which calls Enable has decided
    // the state.
    void Enable(BOOL bOn = TRUE) override
    {
        enabled = bOn;
        m_bEnableChanged = TRUE;
    }
    // -1 means that no handler has called Enable yet, which keeps a missing update handler apart
    // from both FALSE and TRUE.
    int enabled = -1;
};

// An Outlook bar of four pages (plain child windows) in a popup window.
class OutlookTest : public ::testing::Test
{
protected:
    void SetUp() override { Build(CRect(0, 0, 200, 400)); }
    // Runs more than once in tests that call it to rebuild the bar with other settings, and it
    // copes with a bar that the test has already destroyed.
    void TearDown() override
    {
        // The flag is static and outlives the fixture, so a test that turns the slide on must not
        // pass it on to the next one.
        CUIXOutlookWnd::animation = FALSE;
        if (bar.GetSafeHwnd() != NULL)
            bar.DestroyWindow();
        host.DestroyWindow();
        // The page windows are children of the tab window and go with the bar, so the CWnd objects
        // are released after their windows are gone.
        pages.clear();
        Pump();
    }
    // Creates the host, the bar and nPages pages, then lays them out. SetUp has already called it
    // once, so a test that wants another size, page count or look calls TearDown first; otherwise
    // the host would be created twice and the pages would add up.
    void Build(const CRect& rectBar, int nPages = kPages, BOOL b2003 = FALSE)
    {
        // The host is 220 x 420 and has no frame, so the usual 200 x 400 bar fits inside it
        // unclipped.
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("host"), WS_POPUP | WS_VISIBLE, CRect(40, 40, 260, 460),
                                  NULL, 0));
        // The look is chosen before the window exists, so creation and the first layout already
        // run in that look.
        bar.mode2003 = b2003;
        ASSERT_TRUE(bar.Create(_T("Mail"), &host, rectBar, 0xE800, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT));
        for (int i = 0; i < nPages; i++) {
            pages.push_back(std::make_unique<CWnd>());
            CString strLabel;
            strLabel.Format(_T("Page %d"), i);
            // The pages start hidden and at a dummy size of 10 x 10. Showing the active one and
            // giving it the page area is left to the tab window, which is what the tests check.
            ASSERT_TRUE(pages.back()->Create(AfxRegisterWndClass(0), strLabel, WS_CHILD, CRect(0, 0, 10, 10),
                                             &Outlook(), 100 + i));
            Outlook().AddTab(pages.back().get(), strLabel, (UINT)-1, FALSE);
        }
        Outlook().RecalcLayout();
        Pump();
    }
    CUIXOutlookWnd& Outlook() { return bar.GetOutlookWnd(); }
    // The rectangle is in the tab window's client coordinates. It is empty for a page whose button
    // is not shown, as after the command that shows fewer buttons.
    CRect TabRect(int iTab)
    {
        CRect rect;
        Outlook().GetTabRect(iTab, rect);
        return rect;
    }
    // The client area without its one-pixel border, which the expected positions are measured
    // from.
    CRect Inner()
    {
        CRect rect;
        Outlook().GetClientRect(rect);
        rect.DeflateRect(1, 1);
        return rect;
    }
    // Brings a window's screen rectangle into the tab window's client coordinates, so that it can
    // be compared with GetPageArea and TabRect.
    CRect WindowInOutlook(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(rect);
        Outlook().ScreenToClient(rect);
        return rect;
    }
    // A click as a user makes it: press on one point, release on another.
    void Click(CPoint ptDown, CPoint ptUp)
    {
        const HWND hwnd = Outlook().GetSafeHwnd();
        DispatchAsLoop(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(ptDown.x, ptDown.y));
        DispatchAsLoop(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptDown.x, ptDown.y));
        // The release carries no MK_LBUTTON, since wParam gives the buttons still held once the
        // message is sent.
        DispatchAsLoop(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(ptUp.x, ptUp.y));
        Pump();
    }
    // Both points are worked out before the first message is sent, so a layout change during the
    // click cannot move the release point.
    void ClickTab(int iTab) { Click(TabRect(iTab).CenterPoint(), TabRect(iTab).CenterPoint()); }

    CWnd host;
    CUIXOutlookBar bar;
    std::vector<std::unique_ptr<CWnd>> pages;
};

TEST_F(OutlookTest, TheClassicLookStacksEarlierPagesAboveThePageAndLaterOnesBelow)
{
    ASSERT_TRUE(Outlook().SetActiveTab(1));
    const int th = Outlook().GetTabsHeight();
    ASSERT_GT(th, 0);
    const CRect inner = Inner();
    // Buttons reach one pixel past the inner area on the right, and the last one does the same at
    // the bottom. With an inner area from 1 to 399 and buttons 22 high, button 0 starts at 1,
    // button 1 at 23, button 2 at 356, and button 3 ends at 400.
    EXPECT_EQ(CRect(inner.left, inner.top, inner.right + 1, inner.top + th), TabRect(0));
    EXPECT_EQ(inner.top + th, TabRect(1).top);
    EXPECT_EQ(inner.bottom - 2 * th + 1, TabRect(2).top);
    EXPECT_EQ(inner.bottom + 1, TabRect(3).bottom);
    const CRect& page = Outlook().GetPageArea();
    EXPECT_EQ(TabRect(1).bottom, page.top);
    // One row of pixels is left free between the page and the first button below it; the separator
    // line is drawn there.
    EXPECT_EQ(TabRect(2).top - 1, page.bottom);
    EXPECT_EQ(page, WindowInOutlook(pages[1].get()));
    EXPECT_TRUE(pages[1]->IsWindowVisible());
    EXPECT_FALSE(pages[0]->IsWindowVisible());
    // The page groups the drop target asks for: the two at the top, the two at the bottom.
    CRect rectTop, rectBottom;
    // GetTabArea answers in screen coordinates, unlike GetTabRect. The two conversions do not
    // change the heights, which are what is compared.
    Outlook().GetTabArea(rectTop, rectBottom);
    Outlook().ScreenToClient(rectTop);
    Outlook().ScreenToClient(rectBottom);
    EXPECT_EQ(2 * th, rectTop.Height());
    EXPECT_EQ(2 * th, rectBottom.Height());
    EXPECT_TRUE(Outlook().IsPtInTabArea(TabRect(3).CenterPoint()));
    EXPECT_FALSE(Outlook().IsPtInTabArea(page.CenterPoint()));
}

TEST_F(OutlookTest, ALoneTabHiddenByHideSingleTabLaysOutNoButton)
{
    // SetUp has built four pages, so they are taken down before the bar is built again with a
    // single one.
    TearDown();
    Build(CRect(0, 0, 200, 400), 1);
    Outlook().HideSingleTab(TRUE);
    Outlook().RecalcLayout();
    EXPECT_EQ(Inner(), Outlook().GetPageArea());
    EXPECT_EQ(Inner(), WindowInOutlook(pages[0].get()));
    // No button is drawn where the lone page's button was.
    CRect rectClient;
    Outlook().GetClientRect(rectClient);
    // The canvas starts in a colour that the window is not expected to use, so untouched pixels
    // can be told from painted ones.
    Canvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    Outlook().SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
    // The base look draws a button's upper left edge in the highlight colour, so finding that
    // colour near the corner would mean a button was drawn.
    EXPECT_NE(g_uixGlobalData.colorBarHighlight, canvas.At(TabRect(0).left + 1, TabRect(0).top + 1));
}

TEST_F(OutlookTest, TheColumnLookShowsTheButtonsThatFitAndTheSplitterMovesByWholeButtons)
{
    TearDown();
    Build(CRect(0, 0, 200, 400), kPages, TRUE);
    ASSERT_TRUE(Outlook().IsMode2003());
    const int th = Outlook().GetTabsHeight();
    const CRect inner = Inner();
    // The toolbar's height is 16 plus 12 scaled and rounded: 28 without scaling, and 16 + 18 = 34
    // at a scale of 1.5.
    const int nToolbar = 16 + (g_uixGlobalData.dpiScalingOn ? (int)(g_uixGlobalData.dpiScale * 12 + 0.5) : 12);
    // One button height and the toolbar are set aside, and the rest is divided by two button
    // heights, so the buttons take at most about half of it. An inner height of 398 with buttons
    // of 22 gives (398 - 22 - 28) / 44 = 7, which the four pages cut to 4.
    EXPECT_EQ(std::min(kPages, (inner.Height() - th - nToolbar) / (2 * th)), Outlook().GetMaxButtons());
    ASSERT_EQ(kPages, Outlook().GetVisibleButtons());
    const CRect splitter = Outlook().GetSplitterRect();
    // From top to bottom come the page, the splitter, the buttons and the toolbar. Each part
    // starts where the one before it ends, so the splitter's bottom follows from the number of
    // buttons below it.
    EXPECT_EQ(inner.bottom - kPages * th - nToolbar, splitter.bottom);
    EXPECT_EQ(splitter.bottom, TabRect(0).top);
    EXPECT_EQ(splitter.top, Outlook().GetPageArea().bottom);
    EXPECT_FALSE(Outlook().GetCaptionRect().IsRectEmpty());
    EXPECT_FALSE(Outlook().IsTabCloseAllowed());
    EXPECT_FALSE(Outlook().IsTabDetachable(0));

    // Dragging down by less than a button changes nothing; by one button and a half, one button less.
    const HWND hwnd = Outlook().GetSafeHwnd();
    // The splitter rectangle is a copy taken before the drag. The later points are measured from
    // this starting place, not from where the splitter has moved to.
    const CPoint ptPress = splitter.CenterPoint();
    DispatchAsLoop(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptPress.x, ptPress.y));
    DispatchAsLoop(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptPress.x, splitter.top + th / 2));
    EXPECT_EQ(kPages, Outlook().GetVisibleButtons());
    DispatchAsLoop(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptPress.x, splitter.top + th + th / 2));
    EXPECT_EQ(kPages - 1, Outlook().GetVisibleButtons());
    // One button less moves the splitter down by exactly one button height, not to the cursor.
    EXPECT_EQ(splitter.bottom + th, Outlook().GetSplitterRect().bottom);
    // Far up stops at the number of pages.
    DispatchAsLoop(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptPress.x, 0));
    EXPECT_EQ(kPages, Outlook().GetVisibleButtons());
    DispatchAsLoop(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(ptPress.x, 0));
    // The release must end the drag and give up the mouse capture, or later mouse messages would
    // still go to the splitter.
    EXPECT_NE(hwnd, ::GetCapture());

    // The commands and their update: no more than all, no fewer than none.
    CRecordingCmdUI more(CUIXOutlookWnd::idShowMoreButtons), fewer(CUIXOutlookWnd::idShowFewerButtons);
    // With FALSE, DoUpdate does not disable an item that has no handler, so a changed value can
    // come only from the tab window's own update handler.
    more.DoUpdate(&Outlook(), FALSE);
    fewer.DoUpdate(&Outlook(), FALSE);
    EXPECT_EQ(FALSE, more.enabled);
    EXPECT_EQ(TRUE, fewer.enabled);
    // The drag ended with four buttons visible, so four commands bring the count to exactly 0.
    for (int i = 0; i < kPages; i++)
        Outlook().SendMessage(WM_COMMAND, CUIXOutlookWnd::idShowFewerButtons);
    EXPECT_EQ(0, Outlook().GetVisibleButtons());
    EXPECT_TRUE(TabRect(0).IsRectEmpty());
    more.DoUpdate(&Outlook(), FALSE);
    fewer.DoUpdate(&Outlook(), FALSE);
    EXPECT_EQ(TRUE, more.enabled);
    EXPECT_EQ(FALSE, fewer.enabled);
    Outlook().SendMessage(WM_COMMAND, CUIXOutlookWnd::idShowMoreButtons);
    EXPECT_EQ(1, Outlook().GetVisibleButtons());
}

TEST_F(OutlookTest, AWindowTooShortForAButtonAndTheToolbarShowsNoButtons)
{
    TearDown();
    Build(CRect(0, 0, 0, 0), kPages, TRUE);
    // An empty client area deflated by its border has a height of -2, so the count must stop at 0
    // and not turn negative.
    EXPECT_EQ(0, Outlook().GetMaxButtons());
    EXPECT_GE(Outlook().GetVisibleButtons(), 0);
    EXPECT_FALSE(Outlook().CanShowMoreButtons());
    // Even if the tab window got all 60 pixels, 58 would be left inside the border. Less a toolbar
    // of 28 and one button of 22 that makes 8, far below the 44 needed for the first button.
    bar.SetWindowPos(NULL, 0, 0, 200, 60, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(0, Outlook().GetMaxButtons());
    // When the parts do not fit, the splitter may shrink to nothing, but its rectangle must not
    // turn upside down.
    EXPECT_GE(Outlook().GetSplitterRect().bottom, Outlook().GetSplitterRect().top);
}

TEST_F(OutlookTest, APageButtonActivatesOnReleaseAndTheSlideEndsInTheSameLayout)
{
    ASSERT_TRUE(Outlook().SetActiveTab(0));
    // Pressed on one button and released on another: nothing.
    Click(TabRect(2).CenterPoint(), TabRect(3).CenterPoint());
    EXPECT_EQ(0, Outlook().GetActiveTab());
    ClickTab(2);
    ASSERT_EQ(2, Outlook().GetActiveTab());
    // The layout with page 2 active is recorded before animation is switched on and serves as the
    // reference for the slide's final state.
    std::vector<CRect> plain;
    for (int i = 0; i < kPages; i++)
        plain.push_back(TabRect(i));
    const CRect plainPage = Outlook().GetPageArea();
    // Going back to page 0 makes the animated click start from the same state as the plain one.
    ClickTab(0);
    ASSERT_EQ(0, Outlook().GetActiveTab());

    CUIXOutlookWnd::animation = TRUE;
    ClickTab(2);
    ASSERT_EQ(2, Outlook().GetActiveTab());
    for (int i = 0; i < kPages; i++)
        EXPECT_EQ(plain[i], TabRect(i)) << i;
    EXPECT_EQ(plainPage, Outlook().GetPageArea());
    EXPECT_EQ(plainPage, WindowInOutlook(pages[2].get()));
    EXPECT_TRUE(pages[2]->IsWindowVisible());
    EXPECT_FALSE(pages[0]->IsWindowVisible());
}

TEST_F(OutlookTest, AnOutlookButtonDraggedOverAPageButtonSwitchesThePage)
{
    ASSERT_TRUE(Outlook().SetActiveTab(0));
    CUIXOutlookButton outlookButton;
    outlookButton.CommandId = 500;
    outlookButton.Text = _T("Inbox");
    CUIXToolbarButton plainButton;
    plainButton.CommandId = 501;
    struct Case { CUIXToolbarButton* button; DWORD keys; int tab; DROPEFFECT effect; int active; };
    // The cases build on each other: the refused button leaves page 0 active, then the page goes
    // to 2 and to 3. The check after the loop relies on ending at page 3.
    const Case cases[] = {
        {&plainButton, 0, 2, DROPEFFECT_NONE, 0},
        {&outlookButton, 0, 2, DROPEFFECT_MOVE, 2},
        {&outlookButton, MK_CONTROL, 3, DROPEFFECT_COPY, 3},
    };
    for (const Case& c : cases) {
        COleDataSource source;
        ASSERT_TRUE(c.button->PrepareDrag(source));
        COleDataObject data;
        // GetInterface adds no reference, so FALSE tells the data object not to release one. The
        // source keeps ownership and must outlive the data object, which the order of declaration
        // ensures.
        data.Attach((LPDATAOBJECT)source.GetInterface(&IID_IDataObject), FALSE);
        // The point is taken anew for each case, because changing the active page moves the
        // buttons between the top and bottom groups.
        const CPoint point = TabRect(c.tab).CenterPoint();
        EXPECT_EQ(c.effect, Outlook().OnDragEnter(&data, c.keys, point)) << c.tab;
        EXPECT_EQ(c.active, Outlook().GetActiveTab()) << c.tab;
    }
    // Over the page itself no page changes.
    COleDataSource source;
    ASSERT_TRUE(outlookButton.PrepareDrag(source));
    COleDataObject data;
    data.Attach((LPDATAOBJECT)source.GetInterface(&IID_IDataObject), FALSE);
    EXPECT_EQ((DROPEFFECT)DROPEFFECT_NONE, Outlook().OnDragOver(&data, 0, Outlook().GetPageArea().CenterPoint()));
    EXPECT_EQ(3, Outlook().GetActiveTab());
}

TEST_F(OutlookTest, TheWindowPaintsItsButtonsThroughTheVisualManager)
{
    ASSERT_TRUE(Outlook().SetActiveTab(1));
    CRect rectClient;
    Outlook().GetClientRect(rectClient);
    Canvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    Outlook().SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
    // The base look fills each button in the bar face and gives it a raised edge; the separator line runs
    // along the page's bottom in the shadow colour.
    const CRect rect = TabRect(3);
    EXPECT_EQ(g_uixGlobalData.colorBarHighlight, canvas.At(rect.left, rect.top));
    // The right and bottom of a rectangle lie outside it, so the last painted pixel is one less in
    // each direction.
    EXPECT_EQ(g_uixGlobalData.colorBarShadow, canvas.At(rect.right - 1, rect.bottom - 1));
    EXPECT_EQ(g_uixGlobalData.colorBarFace, canvas.At(rect.left + 2, rect.top + 2));
    EXPECT_EQ(g_uixGlobalData.colorBarShadow, canvas.At(rectClient.Width() / 2, Outlook().GetPageArea().bottom));
    KeepPicture(canvas, _T("outlook_classic.bmp"));
    // Printed with an active page, the background is the page's own business.
    const CPoint ptPage = Outlook().GetPageArea().CenterPoint();
    // The centre of the page still has the canvas's starting colour, which shows that the window
    // left the page's area unpainted.
    EXPECT_EQ(RGB(1, 2, 3), canvas.At(ptPage.x, ptPage.y));
}

// ---- The Outlook pane ----

class OutlookPaneTest : public OutlookTest
{
protected:
    void SetUp() override
    {
        OutlookTest::SetUp();
        // Own images are chosen before any button is added, so the icons of these tests go into
        // this pane's own strip.
        pane.UseOwnImages(TRUE);
        ASSERT_TRUE(pane.Create(&bar, 0x50402808, 1, 0));
        // The pane joins the four plain pages as one more tab, so the bar has five tabs in the
        // tests below.
        bar.AddTab(&pane, TRUE, TRUE, FALSE);
        // Labels make each row higher than its 32-pixel image, and the tests need rows that
        // overflow the client area.
        pane.EnableTextLabels(TRUE);
        icon = ::CreateIcon(NULL, 32, 32, 1, 32, std::vector<BYTE>(128, 0).data(), std::vector<BYTE>(128, 0).data());
    }
    void TearDown() override
    {
        ::DestroyIcon(icon);
        OutlookTest::TearDown();
    }
    CUIXOutlookBarPane pane;
    HICON icon = NULL;
};

TEST_F(OutlookPaneTest, ButtonsStackCentredAndScrollOneButtonAtATime)
{
    for (int i = 0; i < 12; i++)
        ASSERT_TRUE(pane.AddButton(icon, _T("Folder"), 1000 + i));
    EXPECT_EQ(CSize(32, 32), pane.GetStoredImageSize());
    // The strip gets one image for each added button, even though all twelve come from the same
    // icon.
    EXPECT_EQ(12, pane.GetImages()->GetCount());
    CRect rectClient;
    pane.GetClientRect(rectClient);
    CRect rect0, rect1;
    pane.GetItemRect(0, rect0);
    pane.GetItemRect(1, rect1);
    EXPECT_EQ(rect0.bottom, rect1.top);
    // One pixel is allowed because halving an odd width rounds.
    EXPECT_NEAR(rectClient.CenterPoint().x, rect0.CenterPoint().x, 1);
    EXPECT_GT(rect0.Height(), 32 + 10);
    ASSERT_TRUE(pane.CanScrollDown()) << "twelve large buttons do not fit";
    pane.ScrollDown();
    EXPECT_EQ(1, pane.GetFirstVisible());
    EXPECT_EQ(rect0.Height(), pane.GetScrollOffset());
    CRect rectAfter;
    pane.GetItemRect(1, rectAfter);
    // Item rectangles include the scroll offset: after one step, button 1 stands exactly where
    // button 0 was.
    EXPECT_EQ(rect0.top, rectAfter.top);
    pane.ScrollUp();
    EXPECT_EQ(0, pane.GetScrollOffset());
    EXPECT_EQ(0, pane.GetFirstVisible());
    // A press on the down scroll button scrolls one button; the wheel scrolls back by pixels, and what goes
    // past the first button is over-pan.
    CUIXButton& down = pane.GetDownButton();
    ASSERT_TRUE(down.IsWindowVisible());
    EXPECT_FALSE(pane.GetUpButton().IsWindowVisible());
    CRect rectDown;
    down.GetWindowRect(rectDown);
    ::SetCursorPos(rectDown.CenterPoint().x, rectDown.CenterPoint().y);
    // The point is the button's centre in its own client coordinates, matching the cursor position
    // set just before.
    const LPARAM lParam = MAKELPARAM(rectDown.Width() / 2, rectDown.Height() / 2);
    DispatchAsLoop(down.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, lParam);
    DispatchAsLoop(down.GetSafeHwnd(), WM_LBUTTONUP, 0, lParam);
    EXPECT_EQ(1, pane.GetFirstVisible());
    EXPECT_TRUE(pane.GetUpButton().IsWindowVisible());
    int nOverPan = 0;
    // The offset is one row here, so a row plus 7 pixels would pass the start; it stops at 0. The
    // next call starts at 0 and cannot move, so its whole 7 pixels come back as over-pan.
    EXPECT_TRUE(pane.ScrollByPixels(rect0.Height() + 7, nOverPan));
    EXPECT_EQ(0, pane.GetScrollOffset());
    EXPECT_EQ(0, pane.GetFirstVisible());
    EXPECT_TRUE(pane.ScrollByPixels(7, nOverPan));
    EXPECT_EQ(7, nOverPan);
    EXPECT_FALSE(pane.GetUpButton().IsWindowVisible());

    // Adding images after the first button keeps the own strip.
    pane.UseOwnImages(FALSE);
    EXPECT_EQ(12, pane.GetImages()->GetCount());
}

// The strip's pixel as stored, with its alpha.
DWORD StripPixel(CUIXToolBarImages& images, int x, int y)
{
    BITMAP bmp = {};
    ::GetObject(images.GetImageWell(), sizeof(bmp), &bmp);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = bmp.bmWidth;
    // A negative height asks for top-down rows, so pixel (x, y) is found at y * width + x. Rows of
    // 32-bit pixels need no padding.
    info.bmiHeader.biHeight = -bmp.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<DWORD> bits((size_t)bmp.bmWidth * bmp.bmHeight);
    CWindowDC dc(NULL);
    ::GetDIBits(dc.GetSafeHdc(), images.GetImageWell(), 0, bmp.bmHeight, bits.data(), &info, DIB_RGB_COLORS);
    return bits[(size_t)y * bmp.bmWidth + x];
}

// A 32 x 32 icon: with alpha, its left half opaque red and its right half fully transparent; without, the same
// halves by its mask.
HICON MakeHalfIcon(BOOL bAlpha)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 32;
    info.bmiHeader.biHeight = -32;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    HBITMAP hColor = ::CreateDIBSection(NULL, &info, DIB_RGB_COLORS, &pBits, NULL, 0);
    DWORD* pPixels = (DWORD*)pBits;
    // A mask row of 32 one-bit pixels takes two WORDs, so row y has its left half at y * 2 and its
    // right half at y * 2 + 1. A set bit makes the pixel transparent.
    std::vector<WORD> mask(32 * 2, 0);
    for (int y = 0; y < 32; y++) {
        for (int x = 0; x < 32; x++)
            pPixels[y * 32 + x] = x < 16 ? (bAlpha ? 0xFFFF0000 : 0x00FF0000) : 0;
        mask[y * 2 + 1] = bAlpha ? 0 : 0xFFFF;  // the right 16 pixels of the row
    }
    HBITMAP hMask = ::CreateBitmap(32, 32, 1, 1, mask.data());
    // CreateIconIndirect copies both bitmaps, so they are deleted right after the call. The caller
    // owns the returned icon and must destroy it.
    ICONINFO iconInfo = {TRUE, 0, 0, hMask, hColor};
    HICON hIcon = ::CreateIconIndirect(&iconInfo);
    ::DeleteObject(hColor);
    ::DeleteObject(hMask);
    return hIcon;
}

TEST_F(OutlookPaneTest, IconsEnterTheStripWithTheirAlphaOrOverTheTransparentColour)
{
    struct Case { BOOL alpha; DWORD left; DWORD right; };
    // With alpha the transparent half keeps alpha 0; without, it shows the pane's transparent magenta.
    const Case cases[] = {{TRUE, 0xFFFF0000, 0x00000000}, {FALSE, 0x00FF0000, 0x00FF00FF}};
    for (const Case& c : cases) {
        // Each case gets a new pane with its own strip, so the icon is image 0 both times.
        CUIXOutlookBarPane other;
        other.UseOwnImages(TRUE);
        ASSERT_TRUE(other.Create(&bar, 0x50402808, 2, 0));
        const HICON hIcon = MakeHalfIcon(c.alpha);
        ASSERT_TRUE(other.AddButton(hIcon, _T("Calendar"), 900, -1, c.alpha));
        EXPECT_TRUE(::DestroyIcon(hIcon)) << "the icon stays the caller's";
        EXPECT_EQ(CSize(32, 32), other.GetStoredImageSize());
        EXPECT_EQ(0, other.GetButton(0)->GetImageIndex());
        // The alpha byte is compared only for the icon that has alpha; for the other one just the
        // colour counts.
        const DWORD dwMask = c.alpha ? 0xFFFFFFFF : 0x00FFFFFF;
        // Column 4 lies in the icon's left half and column 24 in its right half, which starts at
        // 16.
        EXPECT_EQ(c.left, StripPixel(*other.GetImages(), 4, 10) & dwMask) << c.alpha;
        EXPECT_EQ(c.right, StripPixel(*other.GetImages(), 24, 10) & dwMask) << c.alpha;
        other.DestroyWindow();
    }
}

TEST_F(OutlookPaneTest, OnlyOutlookButtonsMayBeDropped)
{
    CUIXToolBar toolbar;
    // Whether the button may be dropped depends on the target: the Outlook pane takes it, a plain
    // toolbar does not.
    EXPECT_TRUE(CUIXOutlookButton().CanBeDropped(&pane));
    EXPECT_FALSE(CUIXOutlookButton().CanBeDropped(&toolbar));
    CUIXOutlookButton outlookButton;
    outlookButton.CommandId = 500;
    CUIXToolbarButton plainButton;
    plainButton.CommandId = 501;
    struct Case { CUIXToolbarButton* button; BOOL accepted; };
    for (const Case& c : {Case{&plainButton, FALSE}, Case{&outlookButton, TRUE}}) {
        COleDataSource source;
        ASSERT_TRUE(c.button->PrepareDrag(source));
        COleDataObject data;
        data.Attach((LPDATAOBJECT)source.GetInterface(&IID_IDataObject), FALSE);
        // The pane creates a new button from the data, or returns NULL when the data holds no
        // Outlook button. The test owns the result, so it is released here.
        std::unique_ptr<CUIXToolbarButton> pDropped(pane.CreateDroppedButton(&data));
        EXPECT_EQ(c.accepted, pDropped != NULL) << c.button->CommandId;
        if (!c.accepted) {
            EXPECT_EQ((DROPEFFECT)DROPEFFECT_NONE, pane.OnDragOver(&data, 0, CPoint(10, 10)));
        }
    }
}

TEST_F(OutlookPaneTest, TheBackgroundIsTiledFromTheTopLeftCornerOrFilled)
{
    pane.SetBackImage(IDB_PANE_TILE);
    ASSERT_EQ((UINT)IDB_PANE_TILE, pane.GetBackImageID());
    EXPECT_TRUE(pane.HasBackImage());
    EXPECT_TRUE(pane.deepBackground);
    CRect rectClient;
    pane.GetClientRect(rectClient);
    Canvas canvas(rectClient.Width(), rectClient.Height(), RGB(1, 2, 3));
    pane.DoPaint(&canvas.dc);
    KeepPicture(canvas, _T("outlook_pane_tiles.bmp"));
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    struct Probe { int x, y; COLORREF colour; };
    // The probes fit a tile 8 pixels wide, red on the left and blue on the right: x = 9 is column
    // 1 of the second tile and 15 is its column 7. The last probe is the final pixel of the last
    // whole tile; at a width of 150 that is 8 * 18 - 1 = 143, again column 7.
    for (const Probe& p : {Probe{1, 1, red}, Probe{5, 1, blue}, Probe{9, 12, red}, Probe{15, 20, blue},
                           Probe{8 * (rectClient.Width() / 8) - 1, 8 * (rectClient.Height() / 8) - 1, blue}})
        EXPECT_EQ(p.colour, canvas.At(p.x, p.y)) << p.x << "," << p.y;

    // No image: the pane's own colour.
    pane.SetBackImage(0);
    EXPECT_FALSE(pane.HasBackImage());
    EXPECT_FALSE(pane.deepBackground);
    pane.backgroundColor = RGB(10, 20, 30);
    pane.DoPaint(&canvas.dc);
    // This pixel was blue while the tiles were drawn on the same canvas, so the new colour proves
    // that the fill covered them.
    EXPECT_EQ(RGB(10, 20, 30), canvas.At(5, 1));
    // A missing bitmap stores no id.
    pane.SetBackImage(4321);
    EXPECT_EQ(0u, pane.GetBackImageID());
}

// Records what the pane sends to its scroll buttons.
struct SentMouse { HWND hwnd; UINT message; LPARAM lParam; };
// Global because a hook procedure is a plain function and gets no pointer to the test's own data.
std::vector<SentMouse> g_sentMouse;
// A WH_CALLWNDPROC hook sees messages passed with SendMessage before their window does. Messages
// taken from the queue and dispatched do not come through it, so what is recorded is what the pane
// itself sends on.
LRESULT CALLBACK RecordSentMouse(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* pMsg = (const CWPSTRUCT*)lParam;
    if (nCode == HC_ACTION && pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST)
        g_sentMouse.push_back({pMsg->hwnd, pMsg->message, pMsg->lParam});
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

TEST_F(OutlookPaneTest, AScrollButtonGetsTheCursorPointAndAPageScrollMovesAWholePage)
{
    for (int i = 0; i < 20; i++)
        ASSERT_TRUE(pane.AddButton(icon, _T("Folder"), 1000 + i));
    CUIXButton& down = pane.GetDownButton();
    ASSERT_TRUE(down.IsWindowVisible());
    CRect rectDown;
    down.GetWindowRect(rectDown);
    // An offset of (3, 4) differs from the (1, 1) in the dispatched messages, so the recorded
    // point shows which of the two was used.
    const CPoint ptCursor(rectDown.left + 3, rectDown.top + 4);
    ::SetCursorPos(ptCursor.x, ptCursor.y);
    PumpUntil([&] { CPoint pt; ::GetCursorPos(&pt); return pt == ptCursor; });
    // The list is global and may hold messages from earlier, which would be found first.
    g_sentMouse.clear();
    // For a procedure in this process and a hook on one of its own threads, the module handle is
    // NULL.
    HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, RecordSentMouse, NULL, ::GetCurrentThreadId());
    // The message's own point is somewhere else: the pane passes the cursor's.
    DispatchAsLoop(down.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    DispatchAsLoop(down.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    ::UnhookWindowsHookEx(hHook);
    const auto itDown = std::find_if(g_sentMouse.begin(), g_sentMouse.end(), [&](const SentMouse& m) {
        return m.hwnd == down.GetSafeHwnd() && m.message == WM_LBUTTONDOWN;
    });
    ASSERT_NE(g_sentMouse.end(), itDown);
    EXPECT_EQ(MAKELPARAM(3, 4), itDown->lParam);
    EXPECT_EQ(1, pane.GetFirstVisible());

    // In page-scroll mode a step moves by as many buttons as the client area holds.
    CRect rectClient, rect0;
    pane.GetClientRect(rectClient);
    // Button 1 is measured because the click above has made it the first visible one.
    pane.GetItemRect(1, rect0);
    const int nPage = rectClient.Height() / rect0.Height();
    // With a page of one button, a page step could not be told from a single step.
    ASSERT_GT(nPage, 1);
    pane.pageScroll = TRUE;
    DispatchAsLoop(down.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    DispatchAsLoop(down.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    // If five buttons fit, the first visible one goes from 1 to 6. Paging up returns to 1, and the
    // second page up stops at 0 although a full page would go further.
    EXPECT_EQ(1 + nPage, pane.GetFirstVisible());
    pane.ScrollPageUp();
    EXPECT_EQ(1, pane.GetFirstVisible());
    pane.ScrollPageUp();
    EXPECT_EQ(0, pane.GetFirstVisible());
    EXPECT_EQ(0, pane.GetScrollOffset());
}

TEST_F(OutlookPaneTest, TheWheelAndPansScrollByPixelsAndAResizeScrollsBack)
{
    for (int i = 0; i < 12; i++)
        ASSERT_TRUE(pane.AddButton(icon, _T("Folder"), 1000 + i));
    const int nRow = pane.GetRowHeight();
    ASSERT_GT(nRow, 0);
    // The wheel distance is the signed high word of wParam, hence the casts. One notch towards the
    // user scrolls down by one row.
    pane.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-WHEEL_DELTA), 0);
    EXPECT_EQ(nRow, pane.GetScrollOffset());
    // A pan down past the first button stops there; a pan at the first button is all over-pan.
    CSize sizeOverPan(0, 0);
    // The finger moves down by a row and 9 pixels while the pane is scrolled by one row, so the
    // row is used up and the offset stops at 0.
    EXPECT_TRUE(pane.OnGestureEventPan(CPoint(10, 10), CPoint(10, 10 + nRow + 9), sizeOverPan));
    EXPECT_EQ(0, pane.GetScrollOffset());
    EXPECT_TRUE(pane.OnGestureEventPan(CPoint(10, 10), CPoint(10, 19), sizeOverPan));
    EXPECT_EQ(9, sizeOverPan.cy);
    // Everything shown: a pan up only reports the over-pan.
    CUIXOutlookBarPane small;
    small.UseOwnImages(TRUE);
    ASSERT_TRUE(small.Create(&bar, 0x50402808, 3, 0));
    small.SetWindowPos(NULL, 0, 0, 150, 400, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(small.AddButton(icon, _T("One"), 2000));
    ASSERT_FALSE(small.CanScrollDown());
    sizeOverPan = CSize(0, 0);
    EXPECT_TRUE(small.OnGestureEventPan(CPoint(10, 50), CPoint(10, 30), sizeOverPan));
    // The finger moves from 50 to 30, and with nothing to scroll the whole distance of -20 is
    // reported, its sign giving the direction.
    EXPECT_EQ(-20, sizeOverPan.cy);
    EXPECT_EQ(0, small.GetScrollOffset());
    // The pane is a local object, so its window is destroyed before the object goes out of scope.
    small.DestroyWindow();

    // Scrolled to the end, the pane made taller scrolls back until no space is left below the last button.
    while (pane.CanScrollDown())
        pane.ScrollDown();
    const int nScrolled = pane.GetFirstVisible();
    // The pane grows by two rows below, so it must be scrolled far enough for the way back to
    // show.
    ASSERT_GT(nScrolled, 1);
    CRect rectPane;
    pane.GetWindowRect(rectPane);
    pane.SetWindowPos(NULL, 0, 0, rectPane.Width(), rectPane.Height() + 2 * nRow,
                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rectClient, rectLast;
    pane.GetClientRect(rectClient);
    pane.GetItemRect(pane.GetCount() - 1, rectLast);
    EXPECT_LT(pane.GetFirstVisible(), nScrolled);
    // Either the pane is back at its start, or the last button still reaches the bottom edge and
    // leaves no gap below it.
    EXPECT_TRUE(pane.GetScrollOffset() == 0 || rectLast.bottom >= rectClient.bottom);
}

TEST_F(OutlookPaneTest, AFloatingPaneDocksBackAsTheLastTabOfAnOutlookBar)
{
    CUIXOutlookBarPane notes;
    ASSERT_TRUE(notes.Create(&host, 0x50402808, 5, 0));
    notes.SetWindowText(_T("Notes"));
    const int nTabs = Outlook().GetTabsNum();
    // A double click goes back to the bar the pane came from; a drop takes the bar under the cursor. Nothing
    // else is a place for a page.
    struct Case { int method; HWND dockTarget; CUIXBaseControlBar* target; BOOL docked; };
    // In turn: a double click with no bar remembered, a mouse drop on something that is not an
    // Outlook bar, another docking method, and a double click with a remembered bar. Only the last
    // one docks, so the tab count taken before still holds until then.
    const Case cases[] = {
        {UIX_DOCKMETHOD_DBLCLICK, NULL, &bar, FALSE},
        {UIX_DOCKMETHOD_MOUSE, bar.GetSafeHwnd(), &pane, FALSE},
        {UIX_DOCKMETHOD_LAYOUT, bar.GetSafeHwnd(), &bar, FALSE},
        {UIX_DOCKMETHOD_DBLCLICK, bar.GetSafeHwnd(), NULL, TRUE},
    };
    for (const Case& c : cases) {
        notes.dockTarget = c.dockTarget;
        EXPECT_EQ(c.docked, notes.DoDock(c.target, NULL, c.method)) << c.method;
    }
    ASSERT_EQ(nTabs + 1, Outlook().GetTabsNum());
    CString strLabel;
    Outlook().GetTabLabel(nTabs, strLabel);
    // The tab's label comes from the pane's window text, which is why the text is set before
    // docking.
    EXPECT_EQ(CString(_T("Notes")), strLabel);
    EXPECT_EQ(nTabs, Outlook().GetActiveTab());
    // Dropped on the bar itself.
    CUIXOutlookBarPane tasks;
    ASSERT_TRUE(tasks.Create(&host, 0x50402808, 6, 0));
    tasks.SetWindowText(_T("Tasks"));
    EXPECT_TRUE(tasks.DoDock(&bar, NULL, UIX_DOCKMETHOD_MOUSE));
    EXPECT_EQ(nTabs + 2, Outlook().GetTabsNum());
    EXPECT_EQ(nTabs + 1, Outlook().GetActiveTab());
    // Both docked panes are local objects whose windows now belong to the bar. Destroying the bar
    // here removes those windows while the objects still exist, and TearDown then skips the bar.
    bar.DestroyWindow();
}

TEST_F(OutlookPaneTest, AStoredListThatDiffersRestoresTheOriginalButtons)
{
    for (int i = 0; i < 3; i++)
        ASSERT_TRUE(pane.AddButton(icon, _T("Folder"), 1000 + i));
    // Until a list of original buttons has been remembered there is nothing to restore, and the
    // request is refused.
    EXPECT_FALSE(pane.CanBeRestored());
    EXPECT_FALSE(pane.RestoreOriginalState());
    pane.CopyButtonList(pane.Buttons, pane.OrigButtons);
    ASSERT_TRUE(pane.CanBeRestored());
    pane.RemoveButton(1);
    ASSERT_EQ(2, pane.GetCount());
    // The same list as the remembered one changes nothing; another restores the remembered one.
    CObList same;
    pane.CopyButtonList(pane.OrigButtons, same);
    // The comparison is with the remembered list, not with the buttons now shown, so the pane
    // keeps its two buttons.
    EXPECT_FALSE(pane.UpdateFromOriginalItems(same));
    EXPECT_EQ(2, pane.GetCount());
    CObList shorter;
    pane.CopyButtonList(pane.Buttons, shorter);
    // This list has two buttons against three remembered, so the pane goes back to the remembered
    // three and the removed command 1001 returns at index 1.
    EXPECT_TRUE(pane.UpdateFromOriginalItems(shorter));
    ASSERT_EQ(3, pane.GetCount());
    EXPECT_EQ(1001u, pane.GetButton(1)->CommandId);
    EXPECT_TRUE(pane.GetButton(1)->IsKindOf(RUNTIME_CLASS(CUIXOutlookButton)));
    // The restored buttons must point to their pane again, as the ones added by AddButton do.
    EXPECT_EQ(&pane, ((CUIXOutlookButton*)pane.GetButton(1))->parentPane);
    // An empty list counts as nothing stored and does not trigger a restore.
    EXPECT_FALSE(pane.UpdateFromOriginalItems(CObList()));
    // A CObList does not delete the objects it points to, so the copies made for the two local
    // lists are deleted here.
    for (CObList* pList : {&same, &shorter})
        while (!pList->IsEmpty())
            delete pList->RemoveHead();
}

} // namespace
