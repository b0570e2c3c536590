// The Outlook window's bottom toolbar in the column-and-toolbar look: icons of the pages the column has no room
// for, right-aligned, overflowing into the chevron's menu in page order; the menu's commands; checks and clicks;
// and the options dialog that reorders and hides pages, driven by messages.
#include "UIXOutlookBar.h"
#include "UIXOutlookBarToolBar.h"
#include "UIXOutlookOptionsDlg.h"
#include "UIXOutlookWnd.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "uilib_res.h"

#include "pump_testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace outlook_toolbar_test {

namespace {

// Checks the toolbar and its options dialog on real windows: a frame that records page changes, an
// Outlook bar docked in it and four plain child windows as pages. The fixture brings the column
// down to two buttons, so that tests start with pages 2 and 3 as toolbar icons. Layout tests
// resize the toolbar and read back button rectangles, the page map and the chevron's hidden list.
// The dialog's fixture builds on the first, and its tests compare what the dialog's list shows
// with what the Outlook window holds before and after closing.
const int kPages = 4;

// Stands in for the application's frame: it notes the page number of the toolbar's notifications
// and still passes each message on to the base class.
class CRecordingHost : public CFrameWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The tab window tells of its own change with itself as lParam; the toolbar with 0.
        if (message == UIXM_ONCHANGE_ACTIVE_TAB && lParam == 0)
            activated.push_back((int)wParam);
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    // CFrameWnd deletes itself here by default. The host is a member of the fixture and not on the
    // heap, so that delete must not run.
    void PostNcDestroy() override {}
    std::vector<int> activated;
};

// An Outlook bar of four pages in the column-and-toolbar look, two of them in the column.
class OutlookToolbarTest : public ::testing::Test
{
protected:
    // An ASSERT that fails here ends SetUp and skips the test body, but TearDown still runs,
    // possibly with windows that were never created.
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(NULL, _T("host"), WS_POPUP | WS_VISIBLE, CRect(40, 40, 260, 460)));
        // Set before Create, so that the bar's windows are built with the look already chosen.
        bar.mode2003 = TRUE;
        ASSERT_TRUE(bar.Create(_T("Mail"), &host, CRect(0, 0, 200, 400), 0xE800, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT));
        for (int i = 0; i < kPages; i++) {
            // The vector holds pointers, so a CWnd keeps its address when the vector grows; the
            // Outlook window is given that raw address below.
            pages.push_back(std::make_unique<CWnd>());
            CString strLabel;
            strLabel.Format(_T("Page %d"), i);
            ASSERT_TRUE(pages.back()->Create(AfxRegisterWndClass(0), strLabel, WS_CHILD, CRect(0, 0, 10, 10),
                                             &Outlook(), 100 + i));
            Outlook().AddTab(pages.back().get(), strLabel, (UINT)-1, FALSE);
        }
        Outlook().RecalcLayout();
        // Each command takes one button from the column: 4, then 3, then 2. The assertion below
        // guards this starting point, on which the page and icon numbers in the tests depend.
        Outlook().SendMessage(WM_COMMAND, CUIXOutlookWnd::idShowFewerButtons);
        Outlook().SendMessage(WM_COMMAND, CUIXOutlookWnd::idShowFewerButtons);
        Pump();
        ASSERT_EQ(2, Outlook().GetVisibleButtons());
    }
    void TearDown() override
    {
        // The bar goes before its parent, and the CWnd objects of the pages are deleted last, when
        // their windows have already gone with the bar.
        if (bar.GetSafeHwnd() != NULL)
            bar.DestroyWindow();
        host.DestroyWindow();
        pages.clear();
        Pump();
    }
    CUIXOutlookWnd& Outlook() { return bar.GetOutlookWnd(); }
    CUIXOutlookBarToolBar& Toolbar() { return Outlook().GetToolbar(); }
    // The pages of the toolbar's icons, left to right.
    std::vector<int> IconPages()
    {
        std::vector<int> result;
        // Button indexes are not page numbers; pageMap translates them. A button without a page is
        // skipped, and so is one with an empty rectangle, which is how an icon without room
        // appears here: at width 71 button 1 drops out and the result is {2}.
        for (int i = 0; i < Toolbar().GetCount(); i++) {
            int iPage = -1;
            if (Toolbar().pageMap.Lookup(i, iPage) && !CRect(Toolbar().GetButton(i)->Rect).IsRectEmpty())
                result.push_back(iPage);
        }
        return result;
    }
    // The pages of the icons the chevron lists, in its order.
    std::vector<int> HiddenPages()
    {
        std::vector<int> result;
        CCustomizeButton* pChevron = Toolbar().CustomizeButton;
        for (POSITION pos = pChevron->HiddenButtons.GetHeadPosition(); pos != NULL;) {
            CUIXToolbarButton* pButton = (CUIXToolbarButton*)pChevron->HiddenButtons.GetNext(pos);
            // Unlike in IconPages, a button missing from the map is kept as -1, so a stray entry
            // in the chevron's list fails the comparison instead of vanishing.
            int iPage = -1;
            Toolbar().pageMap.Lookup(Toolbar().ButtonToIndex(pButton), iPage);
            result.push_back(iPage);
        }
        return result;
    }
    std::vector<CString> Labels()
    {
        std::vector<CString> labels;
        for (int i = 0; i < Outlook().GetTabsNum(); i++) {
            CString s;
            Outlook().GetTabLabel(i, s);
            labels.push_back(s);
        }
        return labels;
    }

    CRecordingHost host;
    CUIXOutlookBar bar;
    std::vector<std::unique_ptr<CWnd>> pages;
};

TEST_F(OutlookToolbarTest, PagesWithoutAPlaceInTheColumnBecomeRightAlignedIconsInPageOrder)
{
    ASSERT_TRUE(Toolbar().IsWindowVisible());
    ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(CUIXOutlookCustomizeButton, Toolbar().CustomizeButton));
    EXPECT_EQ((std::vector<int>{2, 3}), IconPages());
    // Command IDs count icons, not pages: page 2 is the first icon and so has the first ID.
    EXPECT_EQ((UINT)CUIXOutlookWnd::idFirstToolbarPage, Toolbar().GetItemID(0));
    EXPECT_EQ((UINT)CUIXOutlookWnd::idFirstToolbarPage + 1, Toolbar().GetItemID(1));
    EXPECT_EQ(_T("Page 3"), Toolbar().GetButtonText(1));

    // Icon cells of 26 pixels overlapping by 2, the chevron (as wide as an icon cell) at the right edge.
    struct
    {
        int width;
        std::vector<int> shown;
        std::vector<int> hidden;
    } cases[] = {
        {72, {2, 3}, {}},
        {71, {2}, {3}},
        {48, {2}, {3}},
        {47, {}, {2, 3}},
    };
    // Neighbours start 24 pixels apart (26 less 2). The chevron's right edge is at width + 2, so
    // its left is at width - 24, the last icon's at width - 48 and the one before at width - 72.
    // Two icons therefore need 72 pixels and one needs 48; a pixel less puts the first icon at -1
    // and costs an icon.
    for (const auto& c : cases) {
        Toolbar().SetWindowPos(NULL, 0, 0, c.width, 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Laid out explicitly after the resize. The hidden list has to be rebuilt on each run, not
        // added to, or page 3 would turn up twice.
        Toolbar().AdjustLocations();
        EXPECT_EQ(c.shown, IconPages()) << c.width;
        EXPECT_EQ(c.hidden, HiddenPages()) << c.width << ": a second layout lists each icon once";
        const CRect rectChevron = Toolbar().CustomizeButton->Rect;
        EXPECT_EQ(c.width + 2, rectChevron.right) << c.width;
        if (!c.shown.empty()) {
            const CRect rectLast = Toolbar().GetButton(c.shown.size() == 2 ? 1 : 0)->Rect;
            EXPECT_EQ(rectChevron.left - 24, rectLast.left) << c.width;
        }
    }
}

TEST_F(OutlookToolbarTest, TheChevronMenuListsHiddenIconsThenTheColumnCommands)
{
    // At 72 both icons fit and only the column commands remain; at 47 both are hidden and lead the
    // menu, with an entry of command 0 between the two groups.
    for (int width : {72, 47}) {
        Toolbar().SetWindowPos(NULL, 0, 0, width, 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Toolbar().AdjustLocations();
        // The caller owns the returned menu, hence the unique_ptr.
        std::unique_ptr<CUIXPopupMenu> popup(Toolbar().CustomizeButton->CreatePopupMenu());
        ASSERT_NE(nullptr, popup);
        std::vector<UINT> commands;
        std::vector<CString> texts;
        for (int i = 0; i < popup->GetMenuItemCount(); i++) {
            commands.push_back(popup->GetMenuItem(i)->CommandId);
            texts.push_back(popup->GetMenuItem(i)->Text);
        }
        const std::vector<UINT> tail = {CUIXOutlookWnd::idShowMoreButtons, CUIXOutlookWnd::idShowFewerButtons,
                                        CUIXOutlookWnd::idNavigationOptions};
        const std::vector<CString> tailTexts = {_T("Show More Buttons"), _T("Show Fewer Buttons"),
                                                _T("Navigation Pane Options...")};
        if (width == 72) {
            EXPECT_EQ(tail, commands);
            EXPECT_EQ(tailTexts, texts);
        } else {
            std::vector<UINT> expected = {CUIXOutlookWnd::idFirstToolbarPage, CUIXOutlookWnd::idFirstToolbarPage + 1, 0};
            expected.insert(expected.end(), tail.begin(), tail.end());
            EXPECT_EQ(expected, commands);
            EXPECT_EQ(_T("Page 2"), texts[0]);
        }
    }
}

TEST_F(OutlookToolbarTest, TheActivePagesIconIsCheckedAndAClickOnAnIconActivatesItsPage)
{
    Toolbar().SetWindowPos(NULL, 0, 0, 120, 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Toolbar().AdjustLocations();
    // Page 3 is the second icon, so only that one is checked. Page 0 is in the column, so neither
    // icon may stay checked, which also shows that the earlier check is removed.
    for (int iActive : {3, 0}) {
        Outlook().SetActiveTab(iActive);
        // The checks are refreshed by the command update, run by hand here so that the test does
        // not wait for idle time.
        Toolbar().OnUpdateCmdUI(NULL, FALSE);
        for (int i = 0; i < 2; i++) {
            const UINT nStyle = Toolbar().GetButtonStyle(i);
            EXPECT_EQ(i + 2 == iActive, (nStyle & TBBS_CHECKED) != 0) << "icon " << i << ", active " << iActive;
            EXPECT_NE(0u, nStyle & TBBS_CHECKBOX);
        }
    }

    // The icon's tip names its page.
    TOOLINFO info = {};
    info.cbSize = sizeof(info);
    const CPoint ptTip = CRect(Toolbar().GetButton(1)->Rect).CenterPoint();
    EXPECT_NE(-1, Toolbar().OnToolHitTest(ptTip, &info));
    ASSERT_NE(nullptr, info.lpszText);
    EXPECT_STREQ(_T("Page 3"), info.lpszText);
    // OnToolHitTest hands over text allocated with malloc, and the caller has to free it.
    free(info.lpszText);

    // Press and release on the icon of page 2: the page comes forward and the frame hears of it.
    host.activated.clear();
    // Page 0 is active from the loop above, so the click causes a real change. The record was
    // cleared first, so that the expected {2} holds this click alone.
    const CPoint pt = CRect(Toolbar().GetButton(0)->Rect).CenterPoint();
    const HWND hwnd = Toolbar().GetSafeHwnd();
    DispatchAsLoop(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    DispatchAsLoop(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    DispatchAsLoop(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    Pump();
    EXPECT_EQ(2, Outlook().GetActiveTab());
    EXPECT_EQ(std::vector<int>{2}, host.activated);
    EXPECT_FALSE(Toolbar().HandleButtonClick(Toolbar().CustomizeButton)) << "the chevron has no page";
}

// The options dialog, shown modeless over the Outlook window and driven by the messages its controls send.
class OutlookOptionsTest : public OutlookToolbarTest
{
protected:
    void Open()
    {
        // The dialog refers to the Outlook window, so it must not outlive it; TearDown therefore
        // removes the dialog before the base fixture destroys the bar.
        dlg = std::make_unique<CUIXOutlookOptionsDlg>(Outlook());
        ASSERT_TRUE(dlg->Create(IDD_UIX_OUTLOOK_OPTIONS, &Outlook()));
        Pump();
    }
    void TearDown() override
    {
        // A test may have destroyed the dialog's window already, or stopped at an assertion with
        // it still open; both cases end cleanly here.
        if (dlg != nullptr && dlg->GetSafeHwnd() != NULL)
            dlg->DestroyWindow();
        dlg.reset();
        OutlookToolbarTest::TearDown();
    }
    CListBox& List() { return dlg->GetPageList(); }
    void Select(int nIndex)
    {
        // SetCurSel changes the selection without notifying the parent, so the LBN_SELCHANGE a
        // user's click would cause is sent by hand. Without it the dialog would not update its
        // move buttons.
        List().SetCurSel(nIndex);
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UIX_OUTLOOK_PAGES, LBN_SELCHANGE), (LPARAM)List().GetSafeHwnd());
    }
    // The command goes straight to the dialog, so it arrives even if the button is disabled; use
    // Enabled to test that state.
    void Press(UINT nID) { dlg->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)dlg->GetDlgItem(nID)->GetSafeHwnd()); }
    BOOL Enabled(UINT nID) { return dlg->GetDlgItem(nID)->IsWindowEnabled(); }
    std::vector<CString> ListTexts()
    {
        std::vector<CString> texts;
        for (int i = 0; i < List().GetCount(); i++) {
            CString s;
            List().GetText(i, s);
            texts.push_back(s);
        }
        return texts;
    }
    // Goes through GetPageList because List returns a plain CListBox, which has no GetCheck.
    std::vector<int> Checks()
    {
        std::vector<int> checks;
        for (int i = 0; i < List().GetCount(); i++)
            checks.push_back(dlg->GetPageList().GetCheck(i));
        return checks;
    }
    std::unique_ptr<CUIXOutlookOptionsDlg> dlg;
};

TEST_F(OutlookOptionsTest, TheListShowsThePagesInOrderWithTheirVisibilityAndTheMoveButtonsFollowTheSelection)
{
    Outlook().ShowTab(1, FALSE, TRUE, FALSE);
    Open();
    EXPECT_EQ((std::vector<CString>{_T("Page 0"), _T("Page 1"), _T("Page 2"), _T("Page 3")}), ListTexts());
    EXPECT_EQ((std::vector<int>{1, 0, 1, 1}), Checks());
    EXPECT_EQ(0, List().GetCurSel());
    // First, middle and last row: only the ends lose a direction.
    const struct
    {
        int selection;
        BOOL up;
        BOOL down;
    } cases[] = {{0, FALSE, TRUE}, {2, TRUE, TRUE}, {3, TRUE, FALSE}};
    for (const auto& c : cases) {
        Select(c.selection);
        EXPECT_EQ(c.up, Enabled(IDC_UIX_OUTLOOK_MOVE_UP)) << c.selection;
        EXPECT_EQ(c.down, Enabled(IDC_UIX_OUTLOOK_MOVE_DOWN)) << c.selection;
    }
    // Inside an Outlook bar the Reset button is offered.
    EXPECT_NE(0u, dlg->GetDlgItem(IDC_UIX_OUTLOOK_RESET)->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(Enabled(IDC_UIX_OUTLOOK_RESET));
}

TEST_F(OutlookOptionsTest, OkAppliesTheOrderAndTheChecksAndCancelDiscardsThem)
{
    // Both passes make the same edits. Cancel comes first because it must leave the pages as they
    // were, which gives the OK pass the same starting order.
    for (UINT nClose : {(UINT)IDCANCEL, (UINT)IDOK}) {
        Open();
        Select(0);
        // The selection travels with the moved page: 0 1 2 3 becomes 1 0 2 3, then 1 2 0 3, with
        // Page 0 selected at index 2. The second press relies on this to move the same page again.
        Press(IDC_UIX_OUTLOOK_MOVE_DOWN);
        Press(IDC_UIX_OUTLOOK_MOVE_DOWN);
        EXPECT_EQ(2, List().GetCurSel());
        // A double click on "Page 2", now second, unchecks it.
        Select(1);
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UIX_OUTLOOK_PAGES, LBN_DBLCLK), (LPARAM)List().GetSafeHwnd());
        EXPECT_EQ((std::vector<CString>{_T("Page 1"), _T("Page 2"), _T("Page 0"), _T("Page 3")}), ListTexts());
        EXPECT_EQ((std::vector<int>{1, 0, 1, 1}), Checks());
        dlg->SendMessage(WM_COMMAND, nClose);
        // Closing a modeless dialog through EndDialog only hides it, so the window is destroyed
        // explicitly before the next pass replaces the object.
        dlg->DestroyWindow();
        if (nClose == IDCANCEL) {
            EXPECT_EQ((std::vector<CString>{_T("Page 0"), _T("Page 1"), _T("Page 2"), _T("Page 3")}), Labels());
            EXPECT_TRUE(Outlook().IsTabVisible(2));
        }
    }
    EXPECT_EQ((std::vector<CString>{_T("Page 1"), _T("Page 2"), _T("Page 0"), _T("Page 3")}), Labels());
    // Indexes now follow the new order: 0 is Page 1 and 1 is Page 2.
    EXPECT_TRUE(Outlook().IsTabVisible(0));
    EXPECT_FALSE(Outlook().IsTabVisible(1)) << "Page 2, hidden";
}

TEST_F(OutlookOptionsTest, ResetBringsBackTheBarsDefaultOrderWithEveryPageChecked)
{
    // Called while the pages still stand as 0 1 2 3, the order that Reset is expected to restore.
    bar.DefaultPageOrder();
    // Hidden in the window itself, not just in the dialog, so that Reset has a check to bring back
    // and the last expectation can tell the list's state from the window's.
    Outlook().ShowTab(3, FALSE, TRUE, FALSE);
    Open();
    Select(3);
    Press(IDC_UIX_OUTLOOK_MOVE_UP);
    // Moving index 3 up swaps the last two rows. This is asserted so that Reset is known to have a
    // changed order to undo.
    ASSERT_EQ((std::vector<CString>{_T("Page 0"), _T("Page 1"), _T("Page 3"), _T("Page 2")}), ListTexts());
    Press(IDC_UIX_OUTLOOK_RESET);
    EXPECT_EQ((std::vector<CString>{_T("Page 0"), _T("Page 1"), _T("Page 2"), _T("Page 3")}), ListTexts());
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1}), Checks());
    EXPECT_EQ(0, List().GetCurSel());
    EXPECT_FALSE(Outlook().IsTabVisible(3)) << "nothing is applied before OK";
}

} // namespace

} // namespace outlook_toolbar_test
