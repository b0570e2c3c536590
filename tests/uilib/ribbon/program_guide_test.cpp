// The guide's ribbon program as a test builds it (program_guide_frame.h: a library frame with a ribbon bar, a docking
// pane at the left holding a planner, and the document's view). Driven with the real mouse and keyboard: a program's
// command that edits an appointment, a tooltip on a ribbon button, the quick access toolbar and the minimised ribbon
// kept across a restart, a pane pinned to auto-hide beside the ribbon in every look, and Alt then F.
#include "UIXAppointment.h"
#include "UIXAppointmentEdit.h"
#include "UIXAutoHideToolBar.h"
#include "UIXAutoHideButton.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameImpl.h"
#include "UIXFrameWnd.h"
#include "UIXCaptionButton.h"
#include "UIXGlobalData.h"
#include "UIXMiniFrameWnd.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerView.h"
#include "UIXPopupMenu.h"
#include "UIXRegistryScope.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonQuickAccessToolbar.h"
#include "UIXToolTipCtrl.h"
#include "UIXVisualManager2003.h"
#include "UIXVisualManager2007.h"
#include "UIXVisualManager2010.h"
#include "UIXVisualManagerXP.h"

#include "canvas_testing.h"
#include "contrast_testing.h"
#include "minimal/minimal_looks.h"
#include "minimal/minimal_ribbon_state.h"
#include "planner/planner_pane_testing.h"
#include "program_guide_frame.h"
#include "real_input_testing.h"
#include "ribbon_testing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace program_guide_test {

// The program's "Edit first appointment" on the ribbon, clicked with the real mouse while the document's view has
// the focus: the appointment (not selected) is brought into view, in the month view that shows it, in a month view
// of another month and in a day view of another day, and its edit opens over it, stays open and takes the keys.
TEST_F(ProgramGuide, TheRibbonsEditCommandOpensTheAppointmentsEditInTheMonthAndTheDayView)
{
    const struct Case {
        const char* name;
        int type;
        COleDateTime shown;
    } cases[] = {
        {"the month that shows it", CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH, kDay},
        {"another month", CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH, COleDateTime(2024, 9, 3, 0, 0, 0)},
        {"a day view of another day", CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY, COleDateTime(2024, 9, 3, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        CUIXPlannerManagerCtrl& planner = Planner();
        planner.SetType(c.type);
        planner.SetDate(c.shown);
        for (int nHour : {10, 14}) {
            CUIXAppointment* pApp = new CUIXAppointment;
            pApp->SetInterval(kDay + COleDateTimeSpan(0, nHour, 0, 0), kDay + COleDateTimeSpan(0, nHour + 1, 0, 0));
            pApp->SetDescription(nHour == 10 ? _T("Review") : _T("Lunch"));
            ASSERT_TRUE(planner.AddAppointment(pApp));
            if (nHour == 10)
                frame->first = pApp;
        }
        CUIXAppointment* pApp = frame->first;
        planner.ClearAppointmentSelection(TRUE);
        frame->view.SetFocus();
        Pump();

        Click(OnScreen(Element(kEditFirstAppointment)).CenterPoint());
        ASSERT_EQ(std::vector<UINT>{kEditFirstAppointment}, frame->ran);
        CWnd* pEdit = planner.GetDlgItem(2);
        EXPECT_TRUE(frame->editAfterCommand != NULL) << "the command found no edit";
        ASSERT_TRUE(pEdit != NULL) << "no edit is open";
        EXPECT_EQ(pEdit, pApp->GetEdit());
        EXPECT_EQ(c.type, planner.GetType());
        // The edit stays open through the ribbon's own handling of the mouse and the idle pass.
        MoveTo(OnScreen(Element(kEditFirstAppointment)).CenterPoint() + CPoint(3, 2));
        Pump(100);
        AfxGetApp()->OnIdle(0);
        Pump();
        pEdit = planner.GetDlgItem(2);
        ASSERT_TRUE(pEdit != NULL) << "the edit closed";
        EXPECT_TRUE(pEdit->IsWindowVisible());
        EXPECT_EQ(pEdit->GetSafeHwnd(), ::GetFocus());
        CRect rectEdit, rectPlanner;
        pEdit->GetWindowRect(rectEdit);
        planner.ScreenToClient(rectEdit);
        planner.GetClientRect(rectPlanner);
        CRect rectInside;
        EXPECT_TRUE(rectInside.IntersectRect(rectEdit, rectPlanner) && rectInside == rectEdit);
        EXPECT_TRUE(pApp->PtInDrawRect(rectEdit.CenterPoint()));
        SaveWindowShot(*frame, c.type == CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_DAY
                                   ? _T("ribbon_guide_day_edit")
                                   : _T("ribbon_guide_month_edit"));
        // Typed keys go into it, and Enter takes the text.
        Tap(VK_END);
        Tap('X');
        Tap(VK_RETURN);
        EXPECT_EQ(NULL, planner.GetDlgItem(2));
        EXPECT_EQ(CString(_T("Reviewx")), pApp->GetDescription());
        frame.reset();
        Pump();
    }
}

// The cursor brought onto "Cut" by two small moves and left there: the button is hot and its tooltip shows,
// naming it, under the button.
TEST_F(ProgramGuide, ARibbonButtonShowsItsTooltipWhileTheCursorRestsOnIt)
{
    ASSERT_NO_FATAL_FAILURE(MakeFrame());
    CUIXBaseRibbonElement& cut = Element(kCut);
    const CRect rectCut = OnScreen(cut);
    MoveTo(rectCut.CenterPoint() + CPoint(-3, 1));
    MoveTo(rectCut.CenterPoint());
    EXPECT_TRUE(cut.IsHighlighted());
    CUIXToolTipCtrl* pTip = frame->ribbon.toolTip;
    ASSERT_TRUE(pTip != NULL && pTip->GetSafeHwnd() != NULL) << "the ribbon has no tooltip";
    EXPECT_TRUE(PumpUntil([&] { return pTip->IsWindowVisible() != FALSE; }, 5000)) << "no tip shows";
    // Cut has no string of its own: its label names it.
    EXPECT_EQ(CString(_T("Cut")), pTip->GetLabel());
    CRect rectTip;
    pTip->GetWindowRect(rectTip);
    EXPECT_GE(rectTip.top, rectCut.top);
    SaveScreenShot(*frame, _T("ribbon_guide_tooltip"));

    // Moved onto Copy, the tip comes back for it; moved off the ribbon, it goes.
    CUIXBaseRibbonElement& copy = Element(kCopy);
    MoveTo(OnScreen(copy).CenterPoint() + CPoint(2, 0));
    MoveTo(OnScreen(copy).CenterPoint());
    EXPECT_TRUE(PumpUntil([&] { return pTip->IsWindowVisible() && pTip->GetLabel() == _T("Copy"); }, 5000))
        << "no tip for Copy";
    MoveTo(Screen(frame->view).CenterPoint());
    EXPECT_TRUE(PumpUntil([&] { return !pTip->IsWindowVisible(); }, 5000));
}

// The quick access toolbar's commands as the user left them (one added, one taken off), the minimised ribbon and
// a hidden one come back after the program closes (saving them) and starts again (loading them).
TEST_F(ProgramGuide, TheQuickAccessToolbarAndTheMinimisedRibbonComeBackAfterARestart)
{
    CUIXRegistry().DeleteKey(CString(kProfile).TrimRight(_T('\\')));
    ASSERT_NO_FATAL_FAILURE(MakeFrame(TRUE));
    CUIXRibbonQuickAccessToolbar& toolbar = frame->ribbon.quickAccessToolbar;
    ASSERT_EQ(2, toolbar.GetCommandCount());
    toolbar.Add(frame->ribbon.FindByID(kCut, FALSE));
    toolbar.RemoveCommand(0);
    frame->ribbon.LayOutAgain();
    // Minimised as a user does it: a double click on the active tab.
    const CPoint ptTab = frame->ribbon.GetCategory(0)->tab.rect.CenterPoint();
    // Long enough after the page was activated.
    frame->ribbon.GetCategory(0)->activationTime = (clock_t)-1;
    DispatchAsLoop(frame->ribbon.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptTab.x, ptTab.y));
    DispatchAsLoop(frame->ribbon.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(ptTab.x, ptTab.y));
    DispatchAsLoop(frame->ribbon.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(ptTab.x, ptTab.y));
    DispatchAsLoop(frame->ribbon.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(ptTab.x, ptTab.y));
    Pump();
    ASSERT_TRUE((frame->ribbon.hideFlags & CUIXRibbonBar::hideElements) != 0) << "the double click left it whole";
    const int nMinimizedHeight = frame->ribbon.CalcFixedLayout(FALSE, TRUE).cy;

    const auto restart = [&] {
        frame->SendMessage(WM_CLOSE);
        Pump();
        ASSERT_EQ(NULL, frame->GetSafeHwnd());
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
        ASSERT_TRUE(reg.Open(CString(kProfile) + _T("Ribbon"))) << "nothing saved";
        CDWordArray saved;
        ASSERT_TRUE(reg.ReadDWordArray(_T("QuickAccess"), saved)) << "no commands saved";
        ASSERT_NO_FATAL_FAILURE(MakeFrame(TRUE));
    };
    ASSERT_NO_FATAL_FAILURE(restart());
    CUIXRibbonQuickAccessToolbar& again = frame->ribbon.quickAccessToolbar;
    ASSERT_EQ(2, again.GetCommandCount());
    EXPECT_EQ((UINT)ID_TEST_PASTE, again.GetButton(0)->GetID());
    EXPECT_EQ(kCut, again.GetButton(1)->GetID());
    EXPECT_TRUE((frame->ribbon.hideFlags & CUIXRibbonBar::hideElements) != 0) << "the ribbon came back whole";
    EXPECT_EQ(nMinimizedHeight, InFrame(frame->ribbon).Height());
    EXPECT_TRUE(frame->ribbon.IsWindowVisible());
    SaveWindowShot(*frame, _T("ribbon_guide_restarted_minimised"));

    // Hidden, it comes back hidden; the view takes its place.
    frame->ShowControlBar(&frame->ribbon, FALSE, FALSE, FALSE);
    ASSERT_NO_FATAL_FAILURE(restart());
    EXPECT_FALSE(frame->ribbon.IsWindowVisible()) << "the hidden ribbon came back";
    EXPECT_EQ(0, InFrame(frame->view).top);
}

// The guide's walk frame's ribbon: a Home page with a panel of the four panes' buttons and a View page with the
// chooser of the ten looks, small buttons without images on pages without images, so that no page is taller than
// its panels need.
class LooksFrame : public CUIXFrameWnd
{
public:
    ~LooksFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}

    static const UINT kFirstPane = 41320;
    static const UINT kFirstLook = 41330;
    CUIXRibbonBar ribbon;
    CUIXRibbonMainButton applicationButton;
    CUIXRibbonCategory* viewPage = NULL;
    CUIXRibbonPanel* looks = NULL;
    CWnd view;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXFrameWnd::OnCreate(lpCreateStruct) == -1 ||
            !ribbon.Create(NULL, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), this, kRibbonId))
            return -1;
        ribbon.SetApplicationButton(&applicationButton);
        ribbon.AddMainCategory(_T("File"), 0, 0)->Add(new CUIXRibbonButton(ID_TEST_NEW, _T("&New")));
        CUIXRibbonCategory* pHome = new CUIXRibbonCategory(&ribbon, _T("&Home"));
        ribbon.AddCategory(pHome);
        CUIXRibbonPanel* pPanes = new CUIXRibbonPanel(_T("Panes"));
        pHome->AddPanel(pPanes);
        const LPCTSTR names[] = {_T("Tree"), _T("List"), _T("Planner"), _T("Grid")};
        for (int i = 0; i < 4; i++)
            pPanes->Add(new CUIXRibbonButton(kFirstPane + i, names[i]));
        viewPage = new CUIXRibbonCategory(&ribbon, _T("&View"));
        ribbon.AddCategory(viewPage);
        looks = new CUIXRibbonPanel(_T("Look"));
        viewPage->AddPanel(looks);
        for (int i = 0; i < kLookCount; i++)
            looks->Add(new CUIXRibbonButton(kFirstLook + i, kLooks[i].name));
        ribbon.SetActiveCategory(pHome);
        AddControlBar(&ribbon);
        return view.Create(AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)::GetStockObject(WHITE_BRUSH)),
                           NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST)
                   ? 0
                   : -1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LooksFrame, CUIXFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// The View page opened by a click on its tab, in a wide frame and in a narrow one: the chooser of the ten looks
// shows its buttons, each inside the page, where the page has the room for the panel's widest candidate, and
// collapses only where it has not (its widths were measured on a page taller than the one it is laid out on, and
// the layout then found even the widest candidate too narrow: the panel showed collapsed at any width).
TEST_F(ProgramGuide, TheChooserOfTheTenLooksShowsItsButtonsWhereThePageHasRoom)
{
    for (const int cx : {1080, 1200, 600}) {
        SCOPED_TRACE(cx);
        LooksFrame looksFrame;
        ASSERT_TRUE(looksFrame.Create(NULL, _T("Looks"), WS_OVERLAPPEDWINDOW, CRect(20, 20, 20 + cx, 700)));
        looksFrame.ShowWindow(SW_SHOW);
        looksFrame.SetForegroundWindow();
        ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == looksFrame.m_hWnd; }, 5000));
        CUIXRibbonCategory* pView = looksFrame.viewPage;
        CRect rectTab = pView->tab.rect;
        looksFrame.ribbon.ClientToScreen(rectTab);
        Click(rectTab.CenterPoint());
        Pump();
        ASSERT_EQ(pView, looksFrame.ribbon.GetActiveCategory());
        CUIXRibbonPanel* pLooks = looksFrame.looks;
        ASSERT_GT(pLooks->widths.GetSize(), 0);
        const bool bRoom = pLooks->widths[0] + 16 <= pView->rect.Width();
        EXPECT_TRUE(bRoom || cx < 1000) << "the widest candidate " << pLooks->widths[0] << " in a page "
                                        << pView->rect.Width() << " wide";
        EXPECT_EQ(!bRoom, pLooks->IsCollapsed() != FALSE)
            << "the widest candidate " << pLooks->widths[0] << " in a page " << pView->rect.Width() << " wide";
        for (int i = 0; bRoom && i < kLookCount; i++) {
            CRect rect = pLooks->GetElement(i)->rect, rectIn;
            EXPECT_TRUE(!rect.IsRectEmpty() && rectIn.IntersectRect(rect, pView->rect) && rectIn == rect)
                << kLooks[i].name << " at " << rect.left << "," << rect.top << " " << rect.Width() << "x"
                << rect.Height() << " in a page " << pView->rect.Height() << " high";
        }
        CString strShot;
        strShot.Format(_T("ribbon_guide_looks_panel_%d"), cx);
        SaveWindowShot(looksFrame, strShot);
    }
}

// In each look, the View tab and then the Home tab clicked with the real mouse, which then leaves the ribbon: once the
// ribbon has heard that it left, the Home tab shows what a repaint shows, with no row of its hot picture left below
// it (the 2007 look draws a tab a pixel below its rectangle, and the leave repainted the rectangle alone).
TEST_F(ProgramGuide, ATabTheMouseLeavesIsRepaintedWholeInEveryLook)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        SwitchLook(look);
        LooksFrame looksFrame;
        ASSERT_TRUE(looksFrame.Create(NULL, _T("Looks"), WS_OVERLAPPEDWINDOW, CRect(20, 20, 700, 500)));
        looksFrame.ShowWindow(SW_SHOW);
        looksFrame.SetForegroundWindow();
        ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == looksFrame.m_hWnd; }, 5000));
        CUIXRibbonBar& ribbon = looksFrame.ribbon;
        for (CUIXRibbonCategory* pPage : {looksFrame.viewPage, ribbon.GetCategory(0)}) {
            CRect rectTab = pPage->tab.rect;
            ribbon.ClientToScreen(rectTab);
            MoveTo(rectTab.CenterPoint() + CPoint(-2, 1));
            Click(rectTab.CenterPoint());
            Pump();
            ASSERT_EQ(pPage, ribbon.GetActiveCategory());
        }
        CRect rectView;
        looksFrame.view.GetWindowRect(rectView);
        MoveTo(rectView.CenterPoint() + CPoint(2, 2));
        MoveTo(rectView.CenterPoint());
        EXPECT_TRUE(PumpUntil([&] { return ribbon.highlightedElement == NULL; }, 5000)) << "the tab stays hot";
        Pump();
        EXPECT_EQ(0, PixelsARepaintChanges(ribbon));
    }
}

// A pane pinned to auto-hide on the left in each look: the ribbon spans the frame's width from its top, the strip
// and the view stand below it, and the pane slid out by the cursor on its button stands below the ribbon and
// leaves the application button and the tabs in view.
TEST_F(ProgramGuide, APanePinnedToTheLeftStandsBelowTheRibbonInEveryLook)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        SwitchLook(look);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        ASSERT_NO_FATAL_FAILURE(PinPaneToTheLeft());
        CUIXDockingControlBar& pane = frame->pane;
        CRect rectClient;
        frame->GetClientRect(rectClient);
        const CRect rectRibbon = InFrame(frame->ribbon);
        EXPECT_EQ(0, rectRibbon.left);
        EXPECT_EQ(0, rectRibbon.top);
        EXPECT_EQ(rectClient.right, rectRibbon.right);
        CUIXAutoHideToolBar* pToolBar = pane.GetAutoHideToolBar();
        ASSERT_TRUE(pToolBar != NULL);
        CWnd* pStrip = pToolBar->GetParent();
        const CRect rectStrip = InFrame(*pStrip);
        EXPECT_GE(rectStrip.top, rectRibbon.bottom) << rectStrip.top << " above " << rectRibbon.bottom;
        EXPECT_GE(InFrame(frame->view).top, rectRibbon.bottom);

        // Slid out by the cursor resting on its button.
        CRect rectButton = pane.GetAutoHideButton()->GetRect();
        pToolBar->ClientToScreen(rectButton);
        MoveTo(rectButton.CenterPoint() + CPoint(1, 0));
        MoveTo(rectButton.CenterPoint());
        pToolBar->SendMessage(WM_TIMER, CUIXAutoHideToolBar::SHOW_TIMER);
        for (int n = 0; pane.IsSliding() && n < 100; n++)
            pane.SendMessage(WM_TIMER, CUIXDockingControlBar::SLIDE_OUT_TIMER);
        Pump();
        ASSERT_TRUE(pane.IsWindowVisible()) << "the pane did not slide out";
        const CRect rectPane = InFrame(pane);
        EXPECT_GE(rectPane.top, rectRibbon.bottom) << rectPane.top << " above " << rectRibbon.bottom;
        // What shows of the ribbon is the ribbon's: its application button's middle and its first tab are not
        // covered by the pane.
        const CRect rectTab = frame->ribbon.GetCategory(0)->tab.rect;
        for (const CPoint& point : {frame->applicationButton.rect.CenterPoint(), rectTab.CenterPoint()}) {
            CPoint ptScreen = point;
            frame->ribbon.ClientToScreen(&ptScreen);
            EXPECT_EQ(frame->ribbon.GetSafeHwnd(), ::WindowFromPoint(ptScreen));
        }
        // And the pixels there are the ribbon's own: those a repaint of the ribbon alone draws.
        frame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const std::unique_ptr<Canvas> shown = ClientPixels(frame->ribbon);
        Canvas own(shown->Width(), shown->Height());
        frame->ribbon.SendMessage(WM_PRINTCLIENT, (WPARAM)own.dc.GetSafeHdc(), PRF_CLIENT | PRF_ERASEBKGND);
        int nDifferent = 0;
        const CRect rectHead(0, 0, std::min(rectTab.right + 20, (LONG)shown->Width()), rectRibbon.Height());
        for (int y = rectHead.top; y < rectHead.bottom; y++)
            for (int x = rectHead.left; x < rectHead.right; x++)
                nDifferent += shown->At(x, y) != own.At(x, y);
        EXPECT_LT(nDifferent, rectHead.Width() * rectHead.Height() / 50) << "the slid-out pane covers the ribbon";
        CString strShot;
        strShot.Format(_T("ribbon_guide_auto_hide_%s"), look.name);
        SaveWindowShot(*frame, strShot);
        frame.reset();
        Pump();
    }
}

} // namespace program_guide_test

namespace program_guide_test {

// Alt then F opens the application menu, each of four times in every look, with the program's idle passes running
// while it is up (the menu then shows its own key tips): the ribbon beside it shows what the ribbon paints (the
// tabs and the page), never a blank band; Escape closes the menu and brings the ribbon's tips back, a second
// Escape leaves them, and the next Alt shows them again.
TEST_F(ProgramGuide, AltThenFOpensTheApplicationMenuBesideAWholeRibbonEachTime)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        SwitchLook(look);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        frame->ribbon.backstageSwitch = FALSE;
        frame->applicationButton.SetKeys(_T("F"));
        AfxGetApp()->OnIdle(0);
        frame->view.SetFocus();
        Pump();
        for (int nRound = 0; nRound < 4; nRound++) {
            SCOPED_TRACE(nRound);
            Tap(VK_MENU);
            ASSERT_TRUE(PumpUntil([&] { return frame->ribbon.GetKeyTipLevel() == 0; }, 5000)) << "no key tips";
            Tap('F');
            ASSERT_TRUE(PumpUntil([&] { return CUIXPopupMenu::GetActivePopupMenu() != NULL; }, 5000)) << "no menu";
            // The program's loop runs its idle passes while the menu is up.
            for (LONG lCount = 0; lCount < 3; lCount++)
                AfxGetApp()->OnIdle(lCount);
            Pump(50);
            CUIXPopupMenu* pMenu = CUIXPopupMenu::GetActivePopupMenu();
            CRect rectMenu;
            pMenu->GetWindowRect(rectMenu);
            frame->ribbon.ScreenToClient(rectMenu);
            // What shows of the ribbon beside the menu (its tabs and its page) is what the ribbon paints there.
            const std::unique_ptr<Canvas> shown = ClientPixels(frame->ribbon);
            Canvas own(shown->Width(), shown->Height());
            frame->ribbon.SendMessage(WM_PRINTCLIENT, (WPARAM)own.dc.GetSafeHdc(), PRF_CLIENT | PRF_ERASEBKGND);
            rectMenu.InflateRect(2, 2);
            int nDifferent = 0;
            int nCompared = 0;
            for (int y = 0; y < shown->Height(); y++)
                for (int x = 0; x < shown->Width(); x++)
                    if (!rectMenu.PtInRect(CPoint(x, y))) {
                        nCompared++;
                        nDifferent += shown->At(x, y) != own.At(x, y);
                    }
            EXPECT_LT(nDifferent, nCompared / 100) << "the ribbon beside the menu is not painted whole";
            if (nRound == 1)
                SaveScreenShot(*frame, CString(_T("ribbon_guide_alt_f_")) + CString(look.name));
            // Escape closes the menu and brings the ribbon's own tips back; a second one leaves them.
            Tap(VK_ESCAPE);
            PumpUntil([&] { return CUIXPopupMenu::GetActivePopupMenu() == NULL; }, 5000);
            EXPECT_EQ(0, frame->ribbon.GetKeyTipLevel());
            EXPECT_GE(ShownKeyTips(frame->ribbon), 3) << "no tips after the menu closed";
            Tap(VK_ESCAPE);
            Pump();
            EXPECT_EQ(-1, frame->ribbon.GetKeyTipLevel());
            ASSERT_EQ(NULL, CUIXPopupMenu::GetActivePopupMenu());
        }
        frame.reset();
        Pump();
    }
}

} // namespace program_guide_test

namespace program_guide_test {

// In the rectangle of the canvas: the colour most of it has (the background), and the contrast to it of the
// pixel that differs most (the drawn glyph or letters).
double MarkContrast(const Canvas& canvas, const CRect& rect, COLORREF* pBackground = NULL)
{
    std::map<COLORREF, int> counts;
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            counts[canvas.At(x, y)]++;
    COLORREF clrBack = 0;
    int nMost = -1;
    for (const auto& count : counts)
        if (count.second > nMost) {
            nMost = count.second;
            clrBack = count.first;
        }
    double dMost = 1.0;
    for (const auto& count : counts)
        dMost = std::max(dMost, ContrastRatio(count.first, clrBack));
    if (pBackground != NULL)
        *pBackground = clrBack;
    return dMost;
}

const Look kStyledLooks[] = {kLooks[3], kLooks[4], kLooks[5], kLooks[6], kLooks[7], kLooks[8], kLooks[9]};

// In each styled look: a pane's caption text, active and inactive, reads on every row of the caption the look
// fills (4.5 to 1), and the close button of a floating pane stands out from its caption as much.
TEST_F(ProgramGuide, CaptionTextsAndAFloatingPanesCloseButtonReadInEveryStyledLook)
{
    for (const Look& look : kStyledLooks) {
        SCOPED_TRACE(look.name);
        SwitchLook(look);
        ASSERT_NO_FATAL_FAILURE(MakeFrame());
        CUIXDockingControlBar& pane = frame->pane;
        for (const BOOL bActive : {TRUE, FALSE}) {
            Canvas caption(200, 24);
            const COLORREF clrText = CUIXVisualManager::GetInstance()->OnFillBarCaption(&caption.dc, &pane, bActive,
                                                                                         CRect(0, 0, 200, 20));
            double dLeast = 21.0;
            for (int y = 1; y < 20; y++)
                dLeast = std::min(dLeast, ContrastRatio(clrText, caption.At(100, y)));
            EXPECT_GE(dLeast, 4.5) << (bActive ? "active" : "inactive") << " caption text";
        }

        ASSERT_TRUE(pane.FloatBar(CRect(500, 300, 800, 600), UIX_DOCKMETHOD_UNKNOWN, TRUE));
        Pump();
        CUIXMiniFrameWnd* pMiniFrame = pane.GetParentMiniFrame();
        ASSERT_TRUE(pMiniFrame != NULL);
        CUIXCaptionButton* pClose = pMiniFrame->FindButton(UIX_MF_HTCLOSE);
        ASSERT_TRUE(pClose != NULL);
        for (const BOOL bActive : {TRUE, FALSE}) {
            pMiniFrame->SendMessage(WM_NCACTIVATE, bActive);
            pMiniFrame->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
            CRect rectWindow;
            pMiniFrame->GetWindowRect(rectWindow);
            Canvas shot(rectWindow.Width(), rectWindow.Height());
            CWindowDC dc(pMiniFrame);
            shot.dc.BitBlt(0, 0, rectWindow.Width(), rectWindow.Height(), &dc, 0, 0, SRCCOPY);
            CRect rectClose = pClose->GetRect();
            rectClose.IntersectRect(rectClose, CRect(0, 0, shot.Width(), shot.Height()));
            ASSERT_FALSE(rectClose.IsRectEmpty());
            COLORREF clrBack = 0;
            EXPECT_GE(MarkContrast(shot, rectClose, &clrBack), 4.5)
                << (bActive ? "active" : "inactive") << " close glyph on " << std::hex << clrBack;
            if (bActive && look.managerClass == RUNTIME_CLASS(CUIXVisualManager2007))
                SaveCanvasShot(shot, CString(_T("ribbon_guide_floating_")) + CString(look.name));
        }
        frame.reset();
        Pump();
    }
}

// The key tips of the Windows look, shown by Alt after the frame's idle pass has updated the commands: the letters
// of every tip read on its face (the application button, the tabs and the quick access toolbar's commands can all
// be used), and so do those of an enabled element drawn alone.
TEST_F(ProgramGuide, KeyTipLettersReadInTheWindowsLook)
{
    ASSERT_NO_FATAL_FAILURE(MakeFrame());
    frame->applicationButton.SetKeys(_T("F"));
    AfxGetApp()->OnIdle(0);
    Pump();
    frame->view.SetFocus();
    Tap(VK_MENU);
    ASSERT_TRUE(PumpUntil([&] { return frame->ribbon.GetKeyTipLevel() == 0; }, 5000)) << "no key tips";
    Pump(50);
    int nShown = 0;
    for (int i = 0; i < frame->ribbon.keyTips.GetSize(); i++) {
        CUIXRibbonKeyTip* pTip = frame->ribbon.keyTips[i];
        if (pTip->GetSafeHwnd() == NULL || !pTip->IsWindowVisible())
            continue;
        nShown++;
        pTip->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const std::unique_ptr<Canvas> shown = ClientPixels(*pTip);
        COLORREF clrBack = 0;
        const CRect rect(2, 2, shown->Width() - 2, shown->Height() - 2);
        EXPECT_GE(MarkContrast(*shown, rect, &clrBack), 4.5)
            << "tip " << i << " on " << std::hex << clrBack << " (element disabled: "
            << (pTip->element != NULL && pTip->element->IsDisabled()) << ")";
    }
    EXPECT_GE(nShown, 4);
    SaveScreenShot(*frame, _T("ribbon_guide_key_tips_windows"));
    Tap(VK_ESCAPE);
    Pump();

    CUIXBaseRibbonElement& cut = Element(kCut);
    ASSERT_FALSE(cut.IsDisabled());
    Canvas tip(40, 30);
    tip.dc.FillSolidRect(0, 0, 40, 30, RGB(255, 255, 255));
    CFont* pOld = tip.dc.SelectObject(&g_uixGlobalData.fontRegular);
    CUIXVisualManager::GetInstance()->OnDrawRibbonKeyTip(&tip.dc, &cut, CRect(8, 5, 32, 25), _T("x"));
    tip.dc.SelectObject(pOld);
    COLORREF clrBack = 0;
    EXPECT_GE(MarkContrast(tip, CRect(10, 7, 30, 23), &clrBack), 4.5) << "on " << std::hex << clrBack;
    SaveCanvasShot(tip, _T("ribbon_guide_key_tip_windows"));
}

} // namespace program_guide_test
