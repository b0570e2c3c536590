// The ribbon bar's operations: print-preview mode entered and left (also twice), the frame too small for the
// pages, lookups by command id, menu images drawn from the ribbon's elements, the tooltips' help prompt, a
// maximised child's caption buttons, and the frame laid out when the pages are shown or hidden.
#include "UIXMDIChildWnd.h"
#include "UIXRibbonBackstageViewPanel.h"
#include "UIXRibbonCaptionButton.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonStatusBar.h"
#include "UIXToolTipCtrl.h"
#include "UIXToolbarMenuButton.h"

#include "ribbon_testing.h"

#include <vector>

namespace {

// A bar with three ordinary categories at indices 0 to 2 and the print-preview category at index
// 3. The tests address the categories by these indices, so a change to their number or order
// breaks the tests that use them.
class Bar : public RibbonHost
{
protected:
    void SetUp() override
    {
        RibbonHost::SetUp();
        // The fixture's own category is not the bar's.
        ribbon.activeCategory = NULL;
        // The order of the names sets the indices. Three panels go into each category, so the
        // tests can use GetPanel(0) and GetPanel(1) without adding any.
        for (LPCTSTR lpszName : {_T("Home"), _T("Insert"), _T("View"), _T("Print Preview")}) {
            CUIXRibbonCategory* pCategory = new CUIXRibbonCategory(NULL, lpszName);
            ribbon.AddCategory(pCategory);
            for (int i = 0; i < 3; i++)
                pCategory->AddPanel(new CUIXRibbonPanel(_T("P")));
        }
        preview = ribbon.GetCategory(3);
        // Hidden from the start: SetActiveCategory must refuse it, a plain FindByID must skip it,
        // and leaving preview mode must put it back to this state.
        preview->visible = FALSE;
        ribbon.printPreviewCategory = preview;
        // The second category rather than the first, so that leaving print preview can be told
        // apart from simply falling back to the first page.
        ASSERT_TRUE(ribbon.SetActiveCategory(ribbon.GetCategory(1)));
    }
    // The visible flags in index order, so that a test compares the state of the whole bar in one
    // step.
    std::vector<BOOL> Visible() const
    {
        std::vector<BOOL> visible;
        for (int i = 0; i < ribbon.GetCategoryCount(); i++)
            visible.push_back(ribbon.GetCategory(i)->visible);
        return visible;
    }
    CUIXRibbonCategory* preview = NULL;
};

TEST_F(Bar, CategoriesAndTheActiveOne)
{
    EXPECT_EQ(4, ribbon.GetCategoryCount());
    // Four categories have indices 0 to 3. One past the end and a negative index both give a null
    // pointer.
    EXPECT_EQ(nullptr, ribbon.GetCategory(4));
    EXPECT_EQ(nullptr, ribbon.GetCategory(-1));
    EXPECT_EQ(&ribbon, ribbon.GetCategory(0)->GetParentRibbonBar());
    EXPECT_TRUE(ribbon.GetCategory(1)->IsActive());
    // An activationTime of -1 marks a category that is not active. Activation replaces it and
    // losing the activation puts -1 back, as checked below for the same category.
    EXPECT_NE((clock_t)-1, ribbon.GetCategory(1)->activationTime);
    ASSERT_TRUE(ribbon.SetActiveCategory(ribbon.GetCategory(2)));
    EXPECT_FALSE(ribbon.GetCategory(1)->IsActive());
    EXPECT_EQ((clock_t)-1, ribbon.GetCategory(1)->activationTime);
    EXPECT_EQ(ribbon.GetCategory(2), ribbon.GetActiveCategory());
    // An invisible category is never made active.
    EXPECT_FALSE(ribbon.SetActiveCategory(preview));
}

TEST_F(Bar, PrintPreviewEnteredAndLeft)
{
    ribbon.SetPrintPreviewMode(TRUE);
    EXPECT_TRUE(ribbon.IsPrintPreviewMode());
    // Entering turns the flags round: the ordinary categories go and the preview category, hidden
    // until now, becomes the one visible and active page.
    EXPECT_EQ((std::vector<BOOL>{FALSE, FALSE, FALSE, TRUE}), Visible());
    EXPECT_EQ(preview, ribbon.GetActiveCategory());
    EXPECT_TRUE(preview->IsActive());
    EXPECT_FALSE(ribbon.GetCategory(1)->IsActive());

    // Entering again changes nothing: leaving then brings every category back.
    ribbon.SetPrintPreviewMode(TRUE);
    EXPECT_EQ(preview, ribbon.GetActiveCategory());
    ribbon.SetPrintPreviewMode(FALSE);
    EXPECT_FALSE(ribbon.IsPrintPreviewMode());
    EXPECT_EQ((std::vector<BOOL>{TRUE, TRUE, TRUE, FALSE}), Visible());
    // Category 1 was active on entry, so it has to return. A second entry that saved the state
    // again would have remembered the preview page instead.
    EXPECT_EQ(ribbon.GetCategory(1), ribbon.GetActiveCategory());
    EXPECT_TRUE(ribbon.GetCategory(1)->IsActive());
    EXPECT_FALSE(preview->IsActive());
    EXPECT_FALSE(ribbon.noPageMark);
    // Leaving again changes nothing either.
    ribbon.SetPrintPreviewMode(FALSE);
    EXPECT_EQ(ribbon.GetCategory(1), ribbon.GetActiveCategory());

    // Without the switch the mode is never entered.
    ribbon.printPreviewEnabled = FALSE;
    ribbon.SetPrintPreviewMode(TRUE);
    EXPECT_FALSE(ribbon.IsPrintPreviewMode());
}

// Counts the layout requests the bar posts to itself.
class CLayoutCountingBar : public CUIXRibbonBar
{
public:
    int posted = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The request is counted and swallowed. Since it does not reach the base class, the layout
        // it asks for does not run and cannot disturb the flags being tested.
        if (message == UIXM_POSTRECALCLAYOUT) {
            posted++;
            return 0;
        }
        return CUIXRibbonBar::WindowProc(message, wParam, lParam);
    }
};

TEST_F(Bar, TooSmallForThePagesOnceAChange)
{
    CLayoutCountingBar bar;
    ASSERT_TRUE(bar.Create(NULL, WS_CHILD, CRect(0, 0, 300, 120), &frame, 0xE8FE));
    struct Case
    {
        int cx, cy;
        BOOL tooSmall;
        // A running total over the cases, not a count for one. Width 299 sets the flag and posts
        // the first request; 400x249 is still too small, so the total stays 1; 300x250 clears the
        // flag and makes it 2; the same size again adds nothing. So 300 and 250 are themselves
        // large enough.
        int posted;
    } cases[] = {{400, 400, FALSE, 0}, {299, 400, TRUE, 1}, {400, 249, TRUE, 1}, {300, 250, FALSE, 2},
                 {300, 250, FALSE, 2}};
    for (const Case& c : cases) {
        bar.CheckFrameSize(c.cx, c.cy);
        // The requests are posted, so they reach WindowProc, and the counter, once the message
        // queue has been run.
        Pump();
        EXPECT_EQ(c.tooSmall, (bar.hideFlags & CUIXRibbonBar::hideAll) != 0) << c.cx << "x" << c.cy;
        EXPECT_EQ(c.posted, bar.posted) << c.cx << "x" << c.cy;
    }
    // The window goes while the object is still whole, so messages sent during its destruction can
    // still reach the override.
    bar.DestroyWindow();
}

TEST_F(Bar, FindByIDAndMenuImages)
{
    // Image strips are loaded for category 0 alone. The paste element that the lookup finds first
    // lies there, so its image index 2 has something to draw from.
    LoadTestStrips(*ribbon.GetCategory(0));
    CUIXRibbonButton* pPaste = new CUIXRibbonButton(ID_EDIT_PASTE, _T("Paste"), 2);
    ribbon.GetCategory(0)->GetPanel(0)->Add(pPaste);
    CUIXRibbonButton* pLater = new CUIXRibbonButton(ID_EDIT_PASTE, _T("Paste again"), 1);
    ribbon.GetCategory(2)->GetPanel(0)->Add(pLater);
    CUIXRibbonButton* pHidden = new CUIXRibbonButton(ID_TEST_FIND, _T("Find"), 0);
    preview->GetPanel(1)->Add(pHidden);
    // Two elements share this ID, and the one in the earlier category wins. The Find button lies
    // in the hidden preview category: the default lookup passes over it, and FALSE as the second
    // argument lets it be found.
    EXPECT_EQ(pPaste, ribbon.FindByID(ID_EDIT_PASTE));
    EXPECT_EQ(nullptr, ribbon.FindByID(ID_TEST_FIND));
    EXPECT_EQ(pHidden, ribbon.FindByID(ID_TEST_FIND, FALSE));

    // The edit box's paste command draws the paste element's image, centred.
    CUIXToolbarMenuButton item((UINT)-10004, NULL, -1, _T("Paste"));
    Canvas paper(40, 40);
    // The item's ID, -10004 cast to UINT, is 4294957292 and not ID_EDIT_PASTE. An image is drawn
    // because the bar maps that command to the paste element.
    ASSERT_TRUE(ribbon.DrawMenuImage(&paper.dc, &item, CRect(0, 0, 24, 24)));
    EXPECT_NE(RGB(255, 255, 255), paper.At(12, 12));
    // The centre is painted but a point two pixels from the left edge is still paper, so the image
    // was centred at a size smaller than the 24-pixel rectangle, not stretched to fill it.
    EXPECT_EQ(RGB(255, 255, 255), paper.At(2, 12));
    // A rectangle too small for the image: nothing.
    Canvas small(40, 40);
    EXPECT_FALSE(ribbon.DrawMenuImage(&small.dc, &item, CRect(0, 0, 12, 12)));
    // All 1600 pixels are still white: a refused image leaves no partial drawing behind.
    EXPECT_EQ(40 * 40, small.Count(RGB(255, 255, 255)));
    CUIXToolbarMenuButton none(0, NULL, -1, _T("None"));
    // No element stands for command 0, so there is no image to take and the caller is told so by
    // FALSE.
    EXPECT_FALSE(ribbon.DrawMenuImage(&paper.dc, &none, CRect(0, 0, 24, 24)));
}

TEST_F(Bar, LookupsOverEveryPlaceOfTheBarInOrder)
{
    // One ID for four elements in four places. The lookup's answer moves with each addition, which
    // shows the search order: main category, backstage category, ordinary categories, tab row.
    const UINT kShared = 40500;
    // Added from the last place searched to the first: each new one is found first.
    CUIXRibbonButton* pRow = new CUIXRibbonButton(kShared, _T("Row"));
    ribbon.tabRowGroup.AddButton(pRow);
    EXPECT_EQ(pRow, ribbon.FindByID(kShared));
    CUIXRibbonButton* pPage = new CUIXRibbonButton(kShared, _T("Page"));
    ribbon.GetCategory(2)->GetPanel(0)->Add(pPage);
    EXPECT_EQ(pPage, ribbon.FindByID(kShared));
    CUIXRibbonButton* pBackstage = new CUIXRibbonButton(kShared, _T("Backstage"));
    ASSERT_NE(nullptr, ribbon.AddBackstageCategory(_T("File")));
    CUIXRibbonPanel* pBackstagePanel = new CUIXRibbonPanel(_T("Commands"));
    pBackstagePanel->Add(pBackstage);
    // The panel can be added because AddBackstageCategory has run above; GetBackstageCategory
    // returns the category made there.
    ribbon.GetBackstageCategory()->AddPanel(pBackstagePanel);
    EXPECT_EQ(pBackstage, ribbon.FindByID(kShared));
    CUIXRibbonButton* pMenu = new CUIXRibbonButton(kShared, _T("Menu"));
    ribbon.AddMainCategory(_T("File"))->Add(pMenu);
    EXPECT_EQ(pMenu, ribbon.FindByID(kShared));

    // Every copy, whichever page is active.
    ASSERT_NE(ribbon.GetCategory(2), ribbon.GetActiveCategory());
    CUIXRibbonElementArray found;
    // The array is deliberately not empty. If GetElementsByID appended to it instead of refilling
    // it, the count below would be 5 and not 4.
    found.Add(pRow);
    ribbon.GetElementsByID(kShared, found);
    ASSERT_EQ(4, found.GetSize());
    EXPECT_EQ(pMenu, found[0]);
    EXPECT_EQ(pBackstage, found[1]);
    EXPECT_EQ(pPage, found[2]);
    EXPECT_EQ(pRow, found[3]);
    // The array still holds the four elements from before, so a size of 0 shows that a search
    // without a match empties it too.
    ribbon.GetElementsByID(ID_TEST_FIND, found);
    EXPECT_EQ(0, found.GetSize());
}

} // namespace

namespace {

TEST_F(Bar, ARibbonStatusBarBecomesTheFramesStatusBarNotItsRibbon)
{
    CUIXRibbonStatusBar status;
    ASSERT_TRUE(status.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 400, 600, 420), &frame, 0xE8FD));
    EXPECT_FALSE(status.IsMainRibbonBar());
    EXPECT_TRUE(status.IsStatusBarMode());
    EXPECT_FALSE(ribbon.IsStatusBarMode());
    frame.AddControlBar(&status);
    // The frame keeps ribbon status bars in a field of their own. Registering one must not take
    // the place of the main ribbon, which is what the frame hands its keys and MDI children to.
    EXPECT_EQ(&status, frame.GetFrameImpl().ribbonStatusBar);
    EXPECT_NE((CUIXRibbonBar*)&status, frame.GetFrameImpl().ribbonBar);
    // The status bar is a local object, so the frame has to drop it from its dock manager and from
    // its pointer before the test ends.
    frame.RemoveControlBarFromDockManager(&status, FALSE);
    frame.GetFrameImpl().ribbonStatusBar = NULL;
    // Its elements know they are on a status bar.
    CUIXRibbonButton button(ID_TEST_NEW, _T("New"));
    // The element takes its onStatusBar flag from the bar it is given here, so nothing has to set
    // it separately.
    button.SetParentRibbonBar(&status);
    EXPECT_TRUE(button.onStatusBar);
    status.extendedElements.Add(&button);
    EXPECT_TRUE(status.IsExtendedElement(&button));
    EXPECT_FALSE(status.IsExtendedElement(NULL));
    status.DestroyWindow();
}

} // namespace

namespace {

// Counts the layouts the frame is asked for.
class CLayoutCountingFrame : public CUIXMDIFrameWnd
{
public:
    int layouts = 0;
    BOOL lastNotify = FALSE;
    // Counts the call and remembers its argument, then runs the real layout, so the frame behaves
    // as usual while being watched.
    void RecalcLayout(BOOL bNotify = TRUE) override
    {
        layouts++;
        lastNotify = bNotify;
        CUIXMDIFrameWnd::RecalcLayout(bNotify);
    }
    // An MFC frame deletes itself in PostNcDestroy. This frame lives on the stack, so that step
    // must do nothing.
    void PostNcDestroy() override {}
};

TEST(RibbonBarFrame, ShowingOrHidingThePagesLaysTheFrameOut)
{
    CLayoutCountingFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Layouts"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 480)));
    CUIXRibbonBar ribbon;
    ASSERT_TRUE(ribbon.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 120), &frame, 0xE8FE));
    CUIXRibbonCategory* pHome = new CUIXRibbonCategory(NULL, _T("Home"));
    pHome->AddPanel(new CUIXRibbonPanel(_T("P")));
    ribbon.AddCategory(pHome);
    struct Case
    {
        DWORD before;
        BOOL show;
        // Only show decides the result: FALSE leaves hideElements alone and TRUE leaves 0,
        // whatever flags were set before.
        DWORD after;
    } cases[] = {{0, FALSE, CUIXRibbonBar::hideElements},
                 {CUIXRibbonBar::hideElements, TRUE, 0},
                 // The flags are replaced as a whole: too small is cleared either way.
                 {CUIXRibbonBar::hideAll, FALSE, CUIXRibbonBar::hideElements},
                 {CUIXRibbonBar::hideAll | CUIXRibbonBar::hideElements, TRUE, 0}};
    for (const Case& c : cases) {
        ribbon.hideFlags = c.before;
        // Creating the bar and earlier cases may have laid the frame out, so the counter starts
        // again just before the call being measured.
        frame.layouts = 0;
        pHome->ShowElements(c.show);
        EXPECT_EQ(c.after, ribbon.hideFlags) << c.before << " " << c.show;
        // Exactly one layout for a change, even where two flags are cleared at once.
        EXPECT_EQ(1, frame.layouts) << c.before << " " << c.show;
        EXPECT_TRUE(frame.lastNotify);
    }
    // Without a window the bar has no frame to lay out.
    CUIXRibbonBar unmade;
    CUIXRibbonCategory loose(&unmade, _T("Loose"));
    frame.layouts = 0;
    loose.ShowElements(FALSE);
    // The flags change even without a window; only the layout is left out. The cast gives both
    // sides of the comparison the same type.
    EXPECT_EQ((DWORD)CUIXRibbonBar::hideElements, unmade.hideFlags);
    EXPECT_EQ(0, frame.layouts);
    ribbon.DestroyWindow();
    frame.DestroyWindow();
}

// The targets of the caption buttons at the end of the tab row; empty without them.
std::vector<HWND> CaptionTargets(CUIXRibbonBar& ribbon)
{
    // Targets are gathered in row order. DYNAMIC_DOWNCAST gives NULL for other kinds of element,
    // so ordinary buttons in the row are passed over.
    std::vector<HWND> targets;
    for (int i = 0; i < ribbon.tabRowGroup.GetCount(); i++) {
        if (auto* pButton = DYNAMIC_DOWNCAST(CUIXRibbonCaptionButton, ribbon.tabRowGroup.GetButton(i)))
            targets.push_back(pButton->targetWnd);
    }
    return targets;
}

TEST_F(Bar, TheMDIFrameHandsItsMaximisedAndActiveChildToTheBar)
{
    // The frame has to know the bar before the children are made and maximised, since it is the
    // frame that passes their state on to it.
    frame.AddControlBar(&ribbon);
    ASSERT_EQ(&ribbon, frame.GetFrameImpl().ribbonBar);
    CUIXMDIChildWnd* pFirst = new CUIXMDIChildWnd;
    ASSERT_TRUE(pFirst->Create(NULL, _T("First"), WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                               CRect(10, 10, 310, 210), &frame));
    CUIXMDIChildWnd* pSecond = new CUIXMDIChildWnd;
    ASSERT_TRUE(pSecond->Create(NULL, _T("Second"), WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                CRect(30, 30, 330, 230), &frame));
    Pump();
    EXPECT_FALSE(ribbon.IsMaximizeMode());
    EXPECT_TRUE(CaptionTargets(ribbon).empty());

    frame.MDIMaximize(pSecond);
    Pump();
    EXPECT_TRUE(ribbon.IsMaximizeMode());
    // WS_OVERLAPPEDWINDOW has a system menu, a minimise box and a maximise box, hence three
    // buttons: minimise, restore and close. All three must point at the maximised child.
    EXPECT_EQ(std::vector<HWND>(3, pSecond->m_hWnd), CaptionTargets(ribbon));
    // Another child activated: the buttons act on it.
    frame.MDIActivate(pFirst);
    Pump();
    ASSERT_EQ(pFirst, frame.MDIGetActive());
    EXPECT_TRUE(ribbon.IsMaximizeMode());
    EXPECT_EQ(std::vector<HWND>(3, pFirst->m_hWnd), CaptionTargets(ribbon));
    // The system puts a maximised MDI child's buttons into the frame's menu bar. This frame has no
    // menu, so the buttons in the tab row do that work.
    EXPECT_EQ(NULL, ::GetMenu(frame.m_hWnd));

    frame.MDIRestore(pFirst);
    Pump();
    EXPECT_FALSE(ribbon.IsMaximizeMode());
    EXPECT_TRUE(CaptionTargets(ribbon).empty());

    // The children were made with new, and as MFC frame windows they delete themselves when
    // destroyed, so no delete follows.
    pFirst->DestroyWindow();
    pSecond->DestroyWindow();
    frame.RemoveControlBarFromDockManager(&ribbon, FALSE);
    frame.GetFrameImpl().ribbonBar = NULL;
}

TEST_F(Bar, ThePoppingTooltipClearsTheHelpCommand)
{
    CUIXRibbonButton button(ID_TEST_NEW, _T("New"));
    button.SetParentRibbonBar(&ribbon);
    // With the prompt off, SetTooltipHelpCommand would give 0 and there would be no command to
    // clear.
    ribbon.helpPrompt = TRUE;
    CUIXToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&ribbon, TTS_ALWAYSTIP));
    struct Case
    {
        CUIXBaseRibbonElement* element;
        UINT after;
    } cases[] = {{&button, 0}, {NULL, ID_TEST_NEW}}; // a tip for no element leaves the command alone
    for (const Case& c : cases) {
        // Set again for each case, because the case before may have cleared it.
        ribbon.SetTooltipHelpCommand(&button);
        ASSERT_EQ((UINT)ID_TEST_NEW, ribbon.GetHelpCommand());
        tip.SetRibbonElement(c.element, NULL);
        // The notification a tooltip control sends when it is about to hide, built by hand. The
        // bar recognises the tip by the window handle in the header.
        NMHDR header = {tip.m_hWnd, 0, TTN_POP};
        ribbon.SendMessage(WM_NOTIFY, 0, (LPARAM)&header);
        // The tip forgets its element in both cases. The help command goes only if the tip was
        // showing one: 0 after the button, still ID_TEST_NEW after NULL.
        EXPECT_EQ(nullptr, tip.RibbonElement);
        EXPECT_EQ(c.after, ribbon.GetHelpCommand()) << (c.element != NULL);
    }
    tip.DestroyWindow();
}

TEST_F(Bar, ToggleMinimizeStateHidesAndShowsThePages)
{
    // The first toggle sets hideElements and the second clears it. In the cases after that the
    // flags must come out just as they went in.
    ribbon.ToggleMinimizeState();
    EXPECT_EQ((DWORD)CUIXRibbonBar::hideElements, ribbon.hideFlags);
    ribbon.ToggleMinimizeState();
    EXPECT_EQ(0u, ribbon.hideFlags);
    // Too small for its pages, behind the backstage view or without an active category: nothing.
    ribbon.hideFlags = CUIXRibbonBar::hideAll;
    ribbon.ToggleMinimizeState();
    EXPECT_EQ((DWORD)CUIXRibbonBar::hideAll, ribbon.hideFlags);
    ribbon.hideFlags = 0;
    ribbon.SetBackstageMode(TRUE);
    ribbon.ToggleMinimizeState();
    EXPECT_EQ(0u, ribbon.hideFlags);
    // Backstage mode is left before the active category is removed, so that each condition is
    // tested on its own.
    ribbon.SetBackstageMode(FALSE);
    ribbon.activeCategory = NULL;
    ribbon.ToggleMinimizeState();
    EXPECT_EQ(0u, ribbon.hideFlags);
}

} // namespace

namespace {

// The help prompt: which element's command F1 asks help for, and what a tooltip is told before it shows.
TEST(RibbonBarTooltips, HelpPromptAndPreparation)
{
    CUIXRibbonButton button(40200, _T("Paste"));
    button.SetDescription(_T("Paste from the clipboard"));
    CUIXRibbonCategory category(NULL, _T("Home"));
    CUIXBaseRibbonElement* pTab = &category.GetTab(); // an element that is no button
    struct Case
    {
        BOOL prompt;
        // The commands that offer help. An empty list admits any button, while a filled one admits
        // just its own entries: with 40201 listed, the button's 40200 gives 0.
        std::vector<UINT> listed;
        CUIXBaseRibbonElement* element;
        UINT command;
    } cases[] = {{FALSE, {}, &button, 0},       {TRUE, {}, &button, 40200},       {TRUE, {40200}, &button, 40200},
                 {TRUE, {40201}, &button, 0},   {TRUE, {}, pTab, 0},               {TRUE, {}, NULL, 0}};
    for (const Case& c : cases) {
        CUIXRibbonBar bar;
        bar.helpPrompt = c.prompt;
        bar.helpPromptText = _T("Press F1 for more help.");
        bar.toolTipWidthRegular = 210;
        bar.toolTipWidthLargeImage = 320;
        for (UINT nCmd : c.listed)
            bar.helpPromptCommands.Add(nCmd);
        // A stale value that no case expects. Where the result is 0, the command was really reset
        // and not just left untouched.
        bar.helpCommand = 77;
        bar.SetTooltipHelpCommand(c.element);
        EXPECT_EQ(c.command, bar.GetHelpCommand()) << c.prompt << " " << c.listed.size();

        CUIXToolTipCtrl tip;
        bar.PrepareTooltip(&tip, c.element, CPoint(-1, -1));
        EXPECT_EQ(c.element, tip.RibbonElement);
        // The hint follows the help command worked out just before, so PrepareTooltip has to run
        // after SetTooltipHelpCommand for the text and the command to agree.
        EXPECT_EQ(CString(c.command != 0 ? _T("Press F1 for more help.") : _T("")), tip.HelpHint);
        EXPECT_EQ(CString(c.element == &button ? _T("Paste from the clipboard") : _T("")), tip.Description);
        // The widths and the position are passed to the tip for every element, the NULL one
        // included.
        EXPECT_EQ(210, tip.FixedWidth);
        EXPECT_EQ(320, tip.FixedWidthLargeImage);
        EXPECT_EQ(CPoint(-1, -1), tip.FixedPosition);
        bar.PrepareTooltip(&tip, c.element, CPoint(15, 40));
        EXPECT_EQ(CPoint(15, 40), tip.FixedPosition);
    }
    // Without descriptions the tooltip keeps its own; a window that is no library tooltip is left alone.
    CUIXRibbonBar bar;
    bar.toolTipDescriptions = FALSE;
    CUIXToolTipCtrl tip;
    tip.Description = _T("Kept");
    bar.PrepareTooltip(&tip, &button, CPoint(-1, -1));
    EXPECT_EQ(CString(_T("Kept")), tip.Description);
    CWnd plain;
    bar.PrepareTooltip(&plain, &button, CPoint(5, 5));
    bar.PopTooltip(); // no tooltip window: nothing to take down
}

} // namespace

namespace {

// A maximised child's caption buttons at the end of the tab row, taken from its style and system menu; the
// row's own elements stay when they go.
TEST(RibbonBarCaptionButtons, FollowTheMaximisedChild)
{
    struct Case
    {
        DWORD style;
        BOOL grayClose;
        // The expected buttons from left to right. Minimise needs a minimise box, restore needs a
        // maximise box, and close needs just the system menu.
        std::vector<UINT> commands;
        BOOL closeDisabled;
    } cases[] = {
        {WS_OVERLAPPEDWINDOW, FALSE, {SC_MINIMIZE, SC_RESTORE, SC_CLOSE}, FALSE},
        {WS_OVERLAPPEDWINDOW, TRUE, {SC_MINIMIZE, SC_RESTORE, SC_CLOSE}, TRUE},
        {WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX, FALSE, {SC_RESTORE, SC_CLOSE}, FALSE},
        {WS_CAPTION | WS_SYSMENU, FALSE, {SC_CLOSE}, FALSE},
        {WS_CAPTION | WS_MINIMIZEBOX, FALSE, {}, FALSE}, // no system menu: no buttons
    };
    const LPCTSTR lpszClass = AfxRegisterWndClass(0);
    for (const Case& c : cases) {
        CWnd child;
        ASSERT_TRUE(child.CreateEx(0, lpszClass, _T("Child"), c.style, CRect(0, 0, 200, 150), NULL, 0));
        // With FALSE, GetSystemMenu returns this window's own copy of the menu, so graying the
        // close item here does not affect other windows.
        if (c.grayClose)
            ::EnableMenuItem(::GetSystemMenu(child.m_hWnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
        CUIXRibbonBar bar;
        // An ordinary element takes index 0 first. The caption buttons therefore start at index 1,
        // and this one must still be there when they are gone.
        bar.tabRowGroup.AddButton(new CUIXRibbonButton(40300, _T("Help")));
        bar.SetMaximizeMode(TRUE, &child);
        bar.SetMaximizeMode(TRUE, &child); // no change: nothing added twice
        EXPECT_TRUE(bar.IsMaximizeMode());
        // One more than the commands, for the Help button: three commands make a row of 4, and a
        // child without a system menu leaves 1.
        ASSERT_EQ((int)c.commands.size() + 1, bar.tabRowGroup.GetCount()) << c.style;
        for (size_t i = 0; i < c.commands.size(); i++) {
            auto* pButton = DYNAMIC_DOWNCAST(CUIXRibbonCaptionButton, bar.tabRowGroup.GetButton((int)i + 1));
            ASSERT_NE(nullptr, pButton);
            EXPECT_EQ(c.commands[i], pButton->GetID());
            EXPECT_EQ(child.m_hWnd, pButton->targetWnd);
            EXPECT_EQ(&bar, pButton->GetRibbonBar());
            // Only the close button can be expected disabled, and only where the child's close
            // item was grayed.
            EXPECT_EQ(c.commands[i] == SC_CLOSE && c.closeDisabled, pButton->IsDisabled()) << c.style;
        }
        CWnd other;
        ASSERT_TRUE(other.CreateEx(0, lpszClass, _T("Other"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 150), NULL, 0));
        // The buttons already in the row are pointed at the new window. Their handles are
        // compared, so a button still holding the old child would fail.
        bar.SetActiveMDIChild(&other);
        for (int i = 1; i < bar.tabRowGroup.GetCount(); i++)
            EXPECT_EQ(other.m_hWnd, ((CUIXRibbonCaptionButton*)bar.tabRowGroup.GetButton(i))->targetWnd);
        // Without an active child the caption buttons must hold no window handle, so none keeps
        // acting on the former one.
        bar.SetActiveMDIChild(NULL);
        for (int i = 1; i < bar.tabRowGroup.GetCount(); i++)
            EXPECT_EQ(NULL, ((CUIXRibbonCaptionButton*)bar.tabRowGroup.GetButton(i))->targetWnd);
        bar.SetMaximizeMode(FALSE);
        EXPECT_FALSE(bar.IsMaximizeMode());
        // Leaving the mode removes just the caption buttons; the count of 1 and the ID below show
        // that Help was kept.
        ASSERT_EQ(1, bar.tabRowGroup.GetCount());
        EXPECT_EQ(40300u, bar.tabRowGroup.GetButton(0)->GetID());
        other.DestroyWindow();
        child.DestroyWindow();
    }
}

} // namespace
