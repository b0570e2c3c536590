// The library property sheet: its navigation looks, choosing pages through them, tree categories, page changes
// through the transition manager, the wizard looks and the button layout.
#include "UIXPropertyPage.h"
#include "UIXPropertySheet.h"
#include "UIXPropSheetCategory.h"

#include "UIXGlobalData.h"
#include "UIXVisualManager.h"
#include "canvas_testing.h"
#include "pump_testing.h"
#include "sheets_test_res.h"

#include <gtest/gtest.h>

#include <afxext.h>
#include <memory>
#include <vector>

namespace {

// The second caption is far longer than the others, which gives the test of the fitted navigation
// width a clear widest one.
const LPCTSTR kCaptions[] = {_T("General"), _T("Appearance of every window"), _T("Fonts"), _T("Advanced"),
                             _T("Network")};
// Build reads one caption for each page, so this must not exceed the number of captions above.
const int kPageCount = 5;

// A page that can refuse to be left. While refuse is set, OnKillActive answers FALSE and the sheet
// has to stay on this page; otherwise the base class decides.
class CTestPage : public CUIXPropertyPage
{
public:
    explicit CTestPage(LPCTSTR lpszCaption) : CUIXPropertyPage(IDD_SHEET_PAGE) { m_strCaption = lpszCaption; }
    BOOL OnKillActive() override { return refuse ? FALSE : CUIXPropertyPage::OnKillActive(); }
    BOOL refuse = FALSE;
};

// A sheet of five pages in the chosen look, created modeless on the screen.
class SheetTest : public ::testing::Test
{
protected:
    // The window is destroyed before the objects, and the sheet before the pages it points to.
    // Tests that go through several looks call this between them, and the fixture's own call
    // afterwards finds nothing left.
    void TearDown() override
    {
        if (sheet != nullptr && sheet->GetSafeHwnd() != NULL)
            sheet->DestroyWindow();
        sheet.reset();
        pages.clear();
        Pump();
    }

    // Sets the look and makes the pages, but does not add them. This leaves room for an effect, a
    // header or tree categories to be set up before the pages join the sheet.
    void Build(CUIXPropertySheet::SheetLook look, BOOL bVisualManager, int nWidth = 100)
    {
        sheet = std::make_unique<CUIXPropertySheet>(_T("Options"));
        if (bVisualManager)
            sheet->EnableVisualManagerStyle(TRUE);
        sheet->SetLook(look, nWidth);
        for (int i = 0; i < kPageCount; i++)
            pages.push_back(std::make_unique<CTestPage>(kCaptions[i]));
    }
    // Kept apart from Build because the category test hands its pages over with AddPageToTree
    // instead.
    void AddPages()
    {
        for (auto& page : pages)
            sheet->AddPage(page.get());
    }
    void Create()
    {
        ASSERT_TRUE(sheet->Create(NULL, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME));
        sheet->SetWindowPos(NULL, 30, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Pump();
    }
    // The whole sequence in one call, for tests that change nothing between building and creating.
    void Open(CUIXPropertySheet::SheetLook look, BOOL bVisualManager, int nWidth = 100)
    {
        Build(look, bVisualManager, nWidth);
        AddPages();
        Create();
    }
    // A page change with an effect moves only on the ticks the test gives: the manager's system timer is
    // stopped, its id still leads to the manager, so a loaded machine cannot run the change to its end while
    // the test pumps.
    void HoldTransition()
    {
        // The timer belongs to no window, so its id alone names it. The transition still counts as
        // running and now waits for FinishTransition.
        if (sheet->IsTransitionRunning())
            ::KillTimer(NULL, sheet->timer);
    }
    // Runs the transition's ticks until it ends.
    void FinishTransition()
    {
        // The timer's own function is called with the sheet's timer id, which finishes the change
        // without waiting for real time. The limit of 1000 keeps a change that never ends from
        // hanging the run; the checks that follow would then fail.
        for (int i = 0; i < 1000 && sheet->IsTransitionRunning(); i++)
            CUIXPageTransitionManager::TimerProc(NULL, WM_TIMER, sheet->timer, 0);
    }

    // Chooses the page through the look's control as a user would; answers what the control then shows.
    int ChooseAndRead(int nPage)
    {
        // In each branch HoldTransition comes before Pump, so that no tick can arrive in between.
        // The answer is read from the control, not from the sheet's active page, so the two can be
        // compared when a change is refused or still waiting.
        switch (sheet->GetLook()) {
        case CUIXPropertySheet::SheetLookTree: {
            CUIXTreeCtrl& tree = sheet->GetTree();
            tree.SelectItem(pages[nPage]->treeItem);
            HoldTransition();
            Pump();
            // The item of a page carries the page's pointer. Reading the selected item again after
            // the messages have run shows whether a refusal moved the selection back.
            CUIXPropertyPage* pShown = (CUIXPropertyPage*)tree.GetItemData(tree.GetSelectedItem());
            return sheet->GetPageIndex(pShown);
        }
        case CUIXPropertySheet::SheetLookList: {
            CUIXListBox& list = sheet->GetList();
            CRect rect;
            // The row is looked up from the page, and the answer is turned from the row back into
            // a page, so rows and pages need not have the same numbers.
            list.GetItemRect(sheet->FindListRow(pages[nPage].get()), rect);
            const LPARAM lParam = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
            list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lParam);
            list.SendMessage(WM_LBUTTONUP, 0, lParam);
            HoldTransition();
            Pump();
            return sheet->GetPageIndex((CPropertyPage*)list.GetItemDataPtr(list.GetCurSel()));
        }
        case CUIXPropertySheet::SheetLookPane: {
            // A click on the page's button; the pane checks the button of the page shown.
            CUIXPropSheetPane& pane = sheet->GetPane();
            CRect rect;
            pane.GetItemRect(nPage, rect);
            const LPARAM lParam = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
            DispatchAsLoop(pane.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, lParam);
            DispatchAsLoop(pane.GetSafeHwnd(), WM_LBUTTONUP, 0, lParam);
            HoldTransition();
            Pump();
            // Starts at -1 for none, takes the index of the first checked button, and turns to -2
            // at a second one and stays there. With buttons 1 and 3 checked the answer is -2,
            // which matches no page.
            int nChecked = -1;
            for (int i = 0; i < pane.GetCount(); i++) {
                if (pane.GetButtonStyle(i) & TBBS_CHECKED)
                    nChecked = nChecked == -1 ? i : -2;
            }
            return nChecked;
        }
        default: {
            // SheetLookTabs comes here as well. It works only with the visual manager on, when the
            // tab window stands in for the ordinary tab control.
            CUIXPropSheetTab& tab = sheet->GetTabWindow();
            // A user scrolls the strip to the tab first.
            tab.EnsureVisible(nPage);
            // The rectangle is read after the strip has scrolled, because scrolling moves the tabs
            // and an earlier one would put the click in the wrong place.
            CRect rect;
            tab.GetTabRect(nPage, rect);
            const LPARAM lParam = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
            tab.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lParam);
            tab.SendMessage(WM_LBUTTONUP, 0, lParam);
            HoldTransition();
            Pump();
            return tab.GetActiveTab();
        }
        }
    }

    std::unique_ptr<CUIXPropertySheet> sheet;
    std::vector<std::unique_ptr<CTestPage>> pages;
};

TEST_F(SheetTest, EachLookOpensWithItsControl)
{
    // A controlId of 0 matches none of the ids checked, so in that row all four library controls
    // must be missing or hidden. The Pane and Tree rows without the visual manager expect their
    // control while the ordinary tabs stay visible too.
    struct Case { CUIXPropertySheet::SheetLook look; BOOL visualManager; int controlId; BOOL tabsReplaced; };
    const Case cases[] = {
        {CUIXPropertySheet::SheetLookTabs, FALSE, 0, FALSE},
        {CUIXPropertySheet::SheetLookTabs, TRUE, CUIXPropertySheet::idTabWindow, TRUE},
        {CUIXPropertySheet::SheetLookPane, FALSE, CUIXPropertySheet::idOutlookBar, FALSE},
        {CUIXPropertySheet::SheetLookPane, TRUE, CUIXPropertySheet::idOutlookBar, TRUE},
        {CUIXPropertySheet::SheetLookTree, FALSE, CUIXPropertySheet::idTree, FALSE},
        {CUIXPropertySheet::SheetLookTree, TRUE, CUIXPropertySheet::idTree, TRUE},
        {CUIXPropertySheet::SheetLookTabWindow, FALSE, CUIXPropertySheet::idTabWindow, TRUE},
        {CUIXPropertySheet::SheetLookList, TRUE, CUIXPropertySheet::idList, TRUE},
        {CUIXPropertySheet::SheetLookTabWindow8, TRUE, CUIXPropertySheet::idTabWindow, TRUE},
    };
    const int kControls[] = {CUIXPropertySheet::idOutlookBar, CUIXPropertySheet::idTree,
                             CUIXPropertySheet::idTabWindow, CUIXPropertySheet::idList};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "look " << c.look << (c.visualManager ? " with" : " without")
                                        << " the visual manager");
        Open(c.look, c.visualManager);
        for (int nId : kControls) {
            CWnd* pControl = sheet->GetDlgItem(nId);
            // A control that was not created and one that is hidden both count as not shown. One
            // comparison thus checks that the look's own control is visible and that the other
            // three are not.
            EXPECT_EQ(nId == c.controlId, pControl != NULL && pControl->IsWindowVisible()) << nId;
        }
        CTabCtrl* pTab = sheet->GetTabControl();
        ASSERT_TRUE(pTab != NULL);
        EXPECT_EQ(!c.tabsReplaced, pTab->IsWindowVisible());
        if (c.tabsReplaced) {
            // The replaced tab control still exists, since the sheet is built around it, but it is
            // taken out of the Tab key order along with being hidden.
            EXPECT_FALSE(pTab->GetStyle() & WS_TABSTOP);
        }
        EXPECT_TRUE(sheet->IsInitialised());
        EXPECT_TRUE(pages[0]->IsWindowVisible());
        TearDown();
    }
}

TEST_F(SheetTest, TheTabWindowTakesTheTabsPlaceTwoPixelsWiderAndHoldsThePage)
{
    Open(CUIXPropertySheet::SheetLookTabWindow, TRUE);
    CRect rectTabs, rectWindow, rectArea, rectPage;
    sheet->GetTabControl()->GetWindowRect(rectTabs);
    sheet->GetTabWindow().GetWindowRect(rectWindow);
    EXPECT_EQ(rectTabs.left - 2, rectWindow.left);
    EXPECT_EQ(rectTabs.right + 2, rectWindow.right);
    EXPECT_EQ(kPageCount, sheet->GetTabWindow().GetTabsNum());
    // The area comes in the tab window's own coordinates and is turned into screen ones, to be
    // compared with the page's window rectangle. The two must match exactly, leaving no border
    // between them.
    sheet->GetTabWindow().GetWndArea(rectArea);
    sheet->GetTabWindow().ClientToScreen(rectArea);
    pages[0]->GetWindowRect(rectPage);
    EXPECT_EQ(rectArea, rectPage);
}

TEST_F(SheetTest, ANavigationWidthOfMinusOneFitsTheWidestCaption)
{
    Open(CUIXPropertySheet::SheetLookTree, TRUE, -1);
    CClientDC dc(sheet.get());
    // Text widths depend on the font selected, so the captions are measured in the library's
    // regular font. The old font is put back before the device context goes.
    CFont* pOld = dc.SelectObject(&g_uixGlobalData.fontRegular);
    int nWidest = 0;
    for (LPCTSTR lpszCaption : kCaptions)
        nWidest = std::max(nWidest, (int)dc.GetTextExtent(lpszCaption).cx);
    dc.SelectObject(pOld);
    // The width is that of the widest caption plus 10 pixels: a caption 150 pixels wide would give
    // 160.
    EXPECT_EQ(nWidest + 10, sheet->GetNavigationWidth());
    // The page lies right of the tree.
    CRect rectTree, rectPage;
    sheet->GetTree().GetWindowRect(rectTree);
    pages[0]->GetWindowRect(rectPage);
    EXPECT_LE(rectTree.right, rectPage.left);
}

TEST_F(SheetTest, ChoosingAPageInEachControlActivatesItAndARefusalPutsTheControlBack)
{
    // The visual manager is on for every look here, which also puts SheetLookTabs on the tab
    // window that ChooseAndRead clicks.
    const CUIXPropertySheet::SheetLook looks[] = {CUIXPropertySheet::SheetLookPane,
                                                  CUIXPropertySheet::SheetLookTree,
                                                  CUIXPropertySheet::SheetLookList,
                                                  CUIXPropertySheet::SheetLookTabWindow,
                                                  CUIXPropertySheet::SheetLookTabs};
    for (CUIXPropertySheet::SheetLook look : looks) {
        SCOPED_TRACE(testing::Message() << "look " << look);
        Open(look, TRUE);
        EXPECT_EQ(2, ChooseAndRead(2));
        EXPECT_EQ(2, sheet->GetActiveIndex());
        EXPECT_TRUE(pages[2]->IsWindowVisible());
        EXPECT_FALSE(pages[0]->IsWindowVisible());
        // From here page 2 will not let go. Choosing page 4 must leave both the sheet and the
        // control on 2, although the control was the one clicked.
        pages[2]->refuse = TRUE;
        EXPECT_EQ(2, ChooseAndRead(4));
        EXPECT_EQ(2, sheet->GetActiveIndex());
        pages[2]->refuse = FALSE;
        // The same choice succeeds once the page agrees, so the refused attempt has left nothing
        // behind that blocks a later one.
        EXPECT_EQ(4, ChooseAndRead(4));
        EXPECT_EQ(4, sheet->GetActiveIndex());
        TearDown();
    }
}

TEST_F(SheetTest, ATreeCategoryReopensItsLastSelectedPage)
{
    Build(CUIXPropertySheet::SheetLookTree, TRUE);
    CUIXPropSheetCategory* pDisplay = sheet->AddTreeCategory(_T("Display"));
    CUIXPropSheetCategory* pSystem = sheet->AddTreeCategory(_T("System"));
    CUIXPropSheetCategory* pDeep = sheet->AddTreeCategory(_T("Deep"));
    CUIXPropSheetCategory* pInner = sheet->AddTreeCategory(_T("Inner"), -1, -1, pDeep);
    // Pages get their index in the order they are added, whatever their category, so pages[3] is
    // also index 3 in the checks below.
    sheet->AddPageToTree(pDisplay, pages[0].get());
    sheet->AddPageToTree(pDisplay, pages[1].get());
    sheet->AddPageToTree(pSystem, pages[2].get());
    sheet->AddPageToTree(pSystem, pages[3].get());
    sheet->AddPageToTree(pInner, pages[4].get());
    Create();
    CUIXTreeCtrl& tree = sheet->GetTree();
    // The items are compared after Create, since the tree they belong to is a window that does not
    // exist before it.
    EXPECT_EQ(pDisplay->treeItem, tree.GetParentItem(pages[1]->treeItem));
    EXPECT_EQ(pDeep->treeItem, tree.GetParentItem(pInner->treeItem));

    // One page is visited in each of the two categories, and neither is its first. Reopening
    // Display must then give 1 and System 3, where a category that only went to its first page
    // would give 0 and 2.
    tree.SelectItem(pages[1]->treeItem);
    tree.SelectItem(pages[3]->treeItem);
    EXPECT_EQ(3, sheet->GetActiveIndex());
    tree.SelectItem(pDisplay->treeItem);
    EXPECT_EQ(1, sheet->GetActiveIndex());
    tree.SelectItem(pSystem->treeItem);
    EXPECT_EQ(3, sheet->GetActiveIndex());
    // Never visited: the first page of the first sub-category as deep as it goes; the branch opens.
    tree.SelectItem(pDeep->treeItem);
    EXPECT_EQ(4, sheet->GetActiveIndex());
    EXPECT_TRUE(tree.GetItemState(pInner->treeItem, TVIS_EXPANDED) & TVIS_EXPANDED);
    // Without the plain tree, a category left stays open.
    EXPECT_TRUE(tree.GetItemState(pSystem->treeItem, TVIS_EXPANDED) & TVIS_EXPANDED);
}

TEST_F(SheetTest, WithAnEffectThePageChangesOnTheManagersTimer)
{
    Build(CUIXPropertySheet::SheetLookTabWindow, TRUE);
    // The effect is chosen before the window is created; the fixture's other sheets set none
    // themselves.
    sheet->effect = CUIXPageTransitionManager::effectFade;
    AddPages();
    Create();
    EXPECT_EQ(0, ChooseAndRead(2)) << "the tab waits for the transition";
    EXPECT_TRUE(sheet->IsTransitionRunning());
    // While the change runs, the target is only pending: the active index is still the old page,
    // yet that page is already hidden to leave its place to the effect.
    EXPECT_EQ(2, sheet->GetPendingPage());
    EXPECT_EQ(0, sheet->GetActiveIndex());
    EXPECT_FALSE(pages[0]->IsWindowVisible());
    FinishTransition();
    EXPECT_EQ(2, sheet->GetActiveIndex());
    EXPECT_EQ(-1, sheet->GetPendingPage());
    EXPECT_TRUE(pages[2]->IsWindowVisible());
    EXPECT_EQ(2, sheet->GetTabWindow().GetActiveTab());

    // A resize midway shows the pending page at once.
    ASSERT_TRUE(sheet->SetActivePageWithEffects(1));
    ASSERT_TRUE(sheet->IsTransitionRunning());
    CRect rect;
    sheet->GetClientRect(rect);
    // The size sent is the one the sheet already has. It is the message itself that ends the
    // transition, not a real change of size.
    sheet->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.Width(), rect.Height()));
    EXPECT_FALSE(sheet->IsTransitionRunning());
    EXPECT_EQ(1, sheet->GetActiveIndex());
    EXPECT_TRUE(pages[1]->IsWindowVisible());
}

TEST_F(SheetTest, AnEffectPastEitherEndChangesNothing)
{
    Build(CUIXPropertySheet::SheetLookTabWindow, TRUE);
    sheet->effect = CUIXPageTransitionManager::effectSlideAll;
    AddPages();
    Create();
    EXPECT_FALSE(sheet->SetActivePageWithEffects(-1));
    // FALSE asks for the page before the one given, and page 0 has none. The active page must stay
    // visible, because starting an effect would have hidden it.
    sheet->ActivateNeighbourPage(pages[0].get(), FALSE);
    EXPECT_FALSE(sheet->IsTransitionRunning());
    EXPECT_EQ(0, sheet->GetActiveIndex());
    EXPECT_TRUE(pages[0]->IsWindowVisible());

    // This jump goes without the effect and puts the sheet on its last page, to try the other end.
    sheet->SetActivePage(kPageCount - 1);
    EXPECT_FALSE(sheet->SetActivePageWithEffects(kPageCount));
    EXPECT_FALSE(sheet->IsTransitionRunning());
    EXPECT_EQ(kPageCount - 1, sheet->GetActiveIndex());
    EXPECT_TRUE(pages[kPageCount - 1]->IsWindowVisible());
    // Through every page between: each is created on the way.
    ASSERT_TRUE(sheet->SetActivePageWithEffects(1));
    // Going from page 4 to page 1 passes 4, 3, 2 and 1. That is four pictures with both ends
    // included, and kPageCount - 1 happens to be four too.
    EXPECT_EQ(kPageCount - 1, sheet->snapshots.GetCount());
    FinishTransition();
    EXPECT_EQ(1, sheet->GetActiveIndex());
}

TEST_F(SheetTest, TheWizardLooksMakeAWizard)
{
    for (CUIXPropertySheet::SheetLook look : {CUIXPropertySheet::SheetLookWizard,
                                              CUIXPropertySheet::SheetLookGlassWizard}) {
        // No window is created: choosing the look is enough to set the wizard flag, which has to
        // be there before the sheet opens.
        CUIXPropertySheet wizard(_T("Wizard"));
        wizard.SetLook(look);
        EXPECT_TRUE(wizard.m_psh.dwFlags & PSH_WIZARD) << look;
        EXPECT_TRUE(wizard.IsWizard());
    }
}

TEST_F(SheetTest, TheGlassWizardsArrowsAndBandFollowTheScale)
{
    // In each row the band is the arrow plus a quarter of it above and below, in whole pixels: 25
    // + 2 x 6 = 37 and 32 + 2 x 8 = 48. Scale 1.2 already takes the larger arrow, while 8 bits of
    // colour keep the small one even at 1.25.
    struct Case { double scale; int bits; int arrow; int band; };
    const Case cases[] = {{1.0, 32, 25, 37}, {1.25, 32, 32, 48}, {1.2, 32, 32, 48}, {1.25, 8, 25, 37}};
    // The global data is shared by all tests in the program, so the changed values are kept here
    // and put back at the end.
    const double dblOldScale = g_uixGlobalData.dpiScale;
    const int nOldBits = g_uixGlobalData.bitsPerPixel;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " at " << c.bits << " bits");
        g_uixGlobalData.dpiScale = c.scale;
        g_uixGlobalData.bitsPerPixel = c.bits;
        CUIXPropertySheet wizard(_T("Wizard"));
        wizard.SetLook(CUIXPropertySheet::SheetLookGlassWizard);
        EXPECT_EQ(CSize(c.arrow, c.arrow), wizard.GetBackArrowSize());
        EXPECT_EQ(c.band, wizard.GetCaptionBandHeight());
        EXPECT_EQ(4, wizard.GetBackArrowStrip()->GetCount());
    }
    // The loop uses only EXPECT checks, which do not leave the function, so a failure above still
    // reaches these lines. An ASSERT there would skip them.
    g_uixGlobalData.dpiScale = dblOldScale;
    g_uixGlobalData.bitsPerPixel = nOldBits;
}

// Desktop composition through the global data's entry points, answering what the test asks.
class ScopedComposition
{
public:
    // The old entry points are saved in the initialiser list, before the body replaces them. The
    // record is cleared too, because it is static and would still hold the calls of the previous
    // instance.
    explicit ScopedComposition(HRESULT hrExtend)
        : oldEnabled(g_uixGlobalData.pfnDwmIsCompositionEnabled),
          oldExtend(g_uixGlobalData.pfnDwmExtendFrameIntoClientArea), oldOff(g_uixGlobalData.compositionOff)
    {
        answer = hrExtend;
        margins.clear();
        g_uixGlobalData.pfnDwmIsCompositionEnabled = IsEnabled;
        g_uixGlobalData.pfnDwmExtendFrameIntoClientArea = Extend;
        g_uixGlobalData.compositionOff = FALSE;
    }
    // Restoring in the destructor puts the real functions back even when a failed ASSERT leaves
    // the test early.
    ~ScopedComposition()
    {
        g_uixGlobalData.pfnDwmIsCompositionEnabled = oldEnabled;
        g_uixGlobalData.pfnDwmExtendFrameIntoClientArea = oldExtend;
        g_uixGlobalData.compositionOff = oldOff;
    }
    // The margins of each call, in order. They are static because the replaced functions are plain
    // function pointers without an object, so only one instance may be alive at a time.
    static std::vector<MARGINS> margins;

private:
    static HRESULT WINAPI IsEnabled(BOOL* pEnabled)
    {
        *pEnabled = TRUE;
        return S_OK;
    }
    // Copies the margins instead of keeping the pointer, which belongs to the caller, and answers
    // what the constructor was given.
    static HRESULT WINAPI Extend(HWND, const MARGINS* pMargins)
    {
        margins.push_back(*pMargins);
        return answer;
    }
    static HRESULT answer;
    UIX_DWMISCOMPOSITIONENABLED oldEnabled;
    UIX_DWMEXTENDFRAMEINTOCLIENTAREA oldExtend;
    BOOL oldOff;
};
std::vector<MARGINS> ScopedComposition::margins;
HRESULT ScopedComposition::answer = S_OK;

TEST_F(SheetTest, GlassTurnsOnWhenTheFrameExtends)
{
    for (HRESULT hr : {S_OK, E_FAIL}) {
        // Set up before Open, so that the sheet already meets the replaced functions while it is
        // being created. It goes out of scope after TearDown, when the sheet is gone.
        ScopedComposition composition(hr);
        Open(CUIXPropertySheet::SheetLookGlassWizard, FALSE);
        ASSERT_FALSE(ScopedComposition::margins.empty());
        // The sheet may extend its frame more than once while opening, so the last call is the one
        // that counts.
        const MARGINS& m = ScopedComposition::margins.back();
        EXPECT_EQ(sheet->GetCaptionBandHeight(), m.cyTopHeight);
        EXPECT_EQ(0, m.cxLeftWidth + m.cxRightWidth + m.cyBottomHeight);
        // Asking for glass is not enough: when the call fails the sheet must behave as without it,
        // and the Back button must agree with the sheet.
        EXPECT_EQ(hr == S_OK, sheet->IsGlassOn());
        EXPECT_EQ(hr == S_OK, sheet->GetBackButton().onGlass);
        TearDown();
    }
}

TEST_F(SheetTest, TheButtonsEndFivePixelsFromTheCornerAndBackBecomesTheArrowInTheBand)
{
    Open(CUIXPropertySheet::SheetLookGlassWizard, FALSE);
    CRect rectClient;
    sheet->GetClientRect(rectClient);
    // Collects the furthest right edge of the buttons checked, so the test does not depend on
    // which of them comes last.
    int nRight = 0;
    for (UINT nID : {(UINT)ID_WIZNEXT, (UINT)IDCANCEL}) {
        CWnd* pButton = sheet->GetDlgItem(nID);
        ASSERT_TRUE(pButton != NULL) << nID;
        CRect rect;
        pButton->GetWindowRect(rect);
        sheet->ScreenToClient(rect);
        EXPECT_EQ(rectClient.bottom - 5, rect.bottom) << nID;
        nRight = std::max(nRight, (int)rect.right);
    }
    EXPECT_EQ(rectClient.right - 5, nRight);

    CUIXPropSheetBtn& back = sheet->GetBackButton();
    ASSERT_TRUE(back.GetSafeHwnd() != NULL);
    // The arrow keeps the id of the wizard's ordinary Back button, so a click on it is still the
    // same command.
    EXPECT_EQ(ID_WIZBACK, back.GetDlgCtrlID());
    const CSize sizeArrow = sheet->GetBackArrowSize();
    CRect rectBack;
    back.GetWindowRect(rectBack);
    sheet->ScreenToClient(rectBack);
    // The arrow stands a quarter of its width from the left and in the middle of the band's
    // height. With an arrow of 25 and a band of 37 both offsets are 6, giving 6,6 31,31.
    EXPECT_EQ(CRect(CPoint(sizeArrow.cx / 4, (sheet->GetCaptionBandHeight() - sizeArrow.cy) / 2), sizeArrow),
              rectBack);
    CString strText;
    back.GetWindowText(strText);
    // The caption is cleared because the arrow picture takes the place of the text.
    EXPECT_TRUE(strText.IsEmpty());
    EXPECT_EQ((DWORD)BS_OWNERDRAW, back.GetStyle() & BS_TYPEMASK);
    // The page lies below the band.
    CRect rectPage;
    pages[0]->GetWindowRect(rectPage);
    sheet->ScreenToClient(rectPage);
    EXPECT_GE(rectPage.top, sheet->GetCaptionBandHeight());
}

TEST_F(SheetTest, APlainWizardWithTheVisualManagerGetsAOnePixelHeader)
{
    Open(CUIXPropertySheet::SheetLookWizard, TRUE);
    // The header and the caption band are separate heights. This look gets only the thin header,
    // whereas the glass wizard has a band.
    EXPECT_EQ(1, sheet->GetHeaderHeight());
    EXPECT_EQ(0, sheet->GetCaptionBandHeight());
}

TEST_F(SheetTest, AHeaderMovesThePagesControlsDown)
{
    Build(CUIXPropertySheet::SheetLookTree, TRUE);
    sheet->SetHeaderHeight(30);
    AddPages();
    Create();
    // The template's label sits at 7 dialog units; with the header it is 30 pixels lower.
    CRect rectUnits(7, 7, 8, 8);
    // The page converts the units itself, since their size in pixels depends on the font of its
    // dialog. Only the top of the rectangle is used.
    pages[0]->MapDialogRect(rectUnits);
    CRect rectText;
    pages[0]->GetDlgItem(IDC_PAGE_TEXT)->GetWindowRect(rectText);
    pages[0]->ScreenToClient(rectText);
    EXPECT_EQ(rectUnits.top + 30, rectText.top);
    // The page also keeps the header as a rectangle of its own, which must agree with the distance
    // its controls moved.
    EXPECT_EQ(30, pages[0]->headerRect.Height());
}

TEST(PropertyPageTest, HasACreationFunctionAndAnswersItsImplementationsLook)
{
    CRuntimeClass* pClass = RUNTIME_CLASS(CUIXPropertyPage);
    // The pointer is set only for a class that supports dynamic creation. With it null,
    // CreateObject would return nothing.
    ASSERT_TRUE(pClass->m_pfnCreateObject != NULL);
    std::unique_ptr<CObject> pObject(pClass->CreateObject());
    CUIXPropertyPage* pPage = DYNAMIC_DOWNCAST(CUIXPropertyPage, pObject.get());
    ASSERT_TRUE(pPage != NULL);
    // A page made this way has not been added to a sheet, so these are its own defaults: no visual
    // manager style, no image and no category.
    EXPECT_FALSE(pPage->IsVisualManagerStyle());
    pPage->EnableVisualManagerStyle(TRUE);
    EXPECT_TRUE(pPage->IsVisualManagerStyle());
    EXPECT_EQ(-1, pPage->image);
    EXPECT_TRUE(pPage->category == NULL);
}

} // namespace

namespace {

// With UIX_SCREENSHOT_DIR set, each look is copied from the screen into a bitmap file there, for a person to
// look at.
TEST_F(SheetTest, PicturesOfTheLooks)
{
    TCHAR szFolder[MAX_PATH] = {};
    // Zero means that the variable is not set or is empty. The test is then skipped, so an
    // ordinary run writes no files.
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) == 0)
        GTEST_SKIP() << "no picture folder";
    const CUIXPropertySheet::SheetLook looks[] = {
        CUIXPropertySheet::SheetLookTabs,      CUIXPropertySheet::SheetLookPane, CUIXPropertySheet::SheetLookTree,
        CUIXPropertySheet::SheetLookTabWindow, CUIXPropertySheet::SheetLookList,
        CUIXPropertySheet::SheetLookGlassWizard, CUIXPropertySheet::SheetLookTabWindow8};
    for (CUIXPropertySheet::SheetLook look : looks) {
        Open(look, TRUE);
        // A page other than the first is chosen, so that the picture shows how the look marks a
        // selection.
        sheet->SetActivePage(2);
        // The pixels are taken from the screen, so a window lying over the sheet would be in the
        // picture. The sheet is brought to the front and fully redrawn first.
        sheet->SetForegroundWindow();
        sheet->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
        Pump(200);
        CRect rect;
        sheet->GetWindowRect(rect);
        Canvas canvas(rect.Width(), rect.Height());
        // A window context for NULL covers the whole screen, so the sheet's screen rectangle can
        // serve directly as the source position. Its frame and title are copied too.
        CWindowDC dcScreen(NULL);
        canvas.dc.BitBlt(0, 0, rect.Width(), rect.Height(), &dcScreen, rect.left, rect.top, SRCCOPY);
        CString strPath;
        // The number of the look goes into the file name, so the pictures of one run do not
        // overwrite each other.
        strPath.Format(_T("%s\\sheet_look%d.bmp"), szFolder, (int)look);
        canvas.Save(strPath);
        TearDown();
    }
}

} // namespace
