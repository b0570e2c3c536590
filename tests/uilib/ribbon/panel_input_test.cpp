// Ribbon panel input: the highlight and pressed state under the mouse, keyboard moves and activation in menus,
// and a collapsed panel dropping down.
#include "UIXRibbonPanelMenu.h"

#include "ribbon_testing.h"

#include <vector>

namespace {

// An element of a fixed size that counts the presses it gets; its copies count into the same place.
class CPressCounter : public CUIXBaseRibbonElement
{
    DECLARE_DYNCREATE(CPressCounter)
public:
    CSize GetRegularSize(CDC*) override { return CSize(70, 20); }
    void OnDraw(CDC*) override {}
    void OnLButtonDown(CPoint) override { presses++; }
    void OnLButtonUp(CPoint) override {}

    static int presses;
};
IMPLEMENT_DYNCREATE(CPressCounter, CUIXBaseRibbonElement)
int CPressCounter::presses = 0;

// An element that repeats while pressed, a given number of steps.
class CRepeater : public CPressCounter
{
    DECLARE_DYNCREATE(CRepeater)
public:
    BOOL IsAutoRepeatMode(int& nDelay) const override
    {
        nDelay = 50;
        return TRUE;
    }
    BOOL OnAutoRepeat() override { return ++steps < 3; }

    static int steps;
};
IMPLEMENT_DYNCREATE(CRepeater, CPressCounter)
int CRepeater::steps = 0;

// A ribbon button whose press only counts, so that no drop-down opens.
class CQuietButton : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CQuietButton)
public:
    void OnLButtonDown(CPoint) override { presses++; }
    void OnLButtonUp(CPoint) override {}

    static int presses;
};
IMPLEMENT_DYNCREATE(CQuietButton, CUIXRibbonButton)
int CQuietButton::presses = 0;

class PanelInput : public MeasuringHost
{
protected:
    PanelInput() : MeasuringHost(RUNTIME_CLASS(CUIXVisualManager)) {}
    void SetUp() override
    {
        MeasuringHost::SetUp();
        CPressCounter::presses = CQuietButton::presses = 0;
    }
    void TearDown() override
    {
        if (popup != NULL && popup->GetSafeHwnd() != NULL)
            popup->DestroyWindow();
        Pump();
        MeasuringHost::TearDown();
    }
    // A popup showing a copy of the source panel, a menu or a toolbar-like strip.
    CUIXRibbonPanel& Open(CUIXRibbonPanel* pSource, BOOL bMenu)
    {
        category.AddPanel(pSource);
        popup = new CUIXRibbonPanelMenu(pSource);
        popup->bar.menuMode = bMenu;
        popup->DisableAnimation = TRUE;
        EXPECT_TRUE(popup->Create(&frame, 100, 100, NULL));
        return *popup->bar.panel;
    }
    // The panel laid out on the ribbon bar, where the bar is the owner window.
    void LayOutOnRibbon(CUIXRibbonPanel& panel)
    {
        category.AddPanel(&panel);
        panel.Reposition(&canvas.dc, CRect(0, 0, 400, 100));
        panel.OnAfterChangeRect(&canvas.dc);
    }
    static CPoint Centre(CUIXBaseRibbonElement* pElement) { return pElement->rect.CenterPoint(); }

    CUIXRibbonPanelMenu* popup = NULL;
};

TEST_F(PanelInput, ThePressedElementKeepsTheHighlightOutsideMenusWhileInMenusItFollowsTheMouse)
{
    for (const BOOL bMenu : {FALSE, TRUE}) {
        SCOPED_TRACE(bMenu ? "menu" : "strip");
        // Outside menus the panel sits on the ribbon; in menus it is the copy in a popup.
        CUIXRibbonPanel* pSource = new CUIXRibbonPanel(_T("Input"));
        for (int i = 0; i < 3; i++)
            pSource->Add(new CPressCounter);
        if (!bMenu)
            LayOutOnRibbon(*pSource);
        CUIXRibbonPanel& panel = bMenu ? Open(pSource, TRUE) : *pSource;
        ASSERT_TRUE(panel.IsMenuMode() == bMenu);
        CUIXBaseRibbonElement* pFirst = panel.GetElement(0);
        CUIXBaseRibbonElement* pSecond = panel.GetElement(1);
        ASSERT_FALSE(pFirst->rect.IsRectEmpty());
        ASSERT_NE(Centre(pFirst), Centre(pSecond));

        panel.SetFocused(pFirst);
        panel.MouseMove(TRUE, Centre(pFirst));
        EXPECT_EQ(pFirst, panel.GetHighlighted());
        EXPECT_EQ(pFirst, panel.MouseButtonDown(Centre(pFirst)));
        EXPECT_TRUE(pFirst->IsPressed());
        EXPECT_EQ(1, CPressCounter::presses);

        panel.MouseMove(TRUE, Centre(pSecond));
        if (bMenu) {
            EXPECT_EQ(pSecond, panel.GetHighlighted());
            EXPECT_FALSE(pFirst->IsHighlighted());
            // The focus the old item had goes to the new one.
            EXPECT_TRUE(pSecond->IsFocused());
            EXPECT_FALSE(pFirst->IsFocused());
        } else {
            EXPECT_EQ(pFirst, panel.GetHighlighted());
            EXPECT_TRUE(pFirst->IsHighlighted());
            EXPECT_FALSE(pSecond->IsHighlighted());
        }
        panel.MouseButtonUp(Centre(pSecond));
        EXPECT_FALSE(panel.buttonDown);
        EXPECT_FALSE(pFirst->IsPressed());

        // Leaving the panel takes the highlight nowhere new, and the cancellation forgets it.
        panel.MouseMove(FALSE, CPoint(-5, -5));
        EXPECT_EQ(nullptr, panel.GetHighlighted());
        EXPECT_FALSE(panel.mouseInside);
        panel.MouseMove(TRUE, Centre(pSecond));
        panel.CancelMouseTracking();
        EXPECT_EQ(nullptr, panel.GetHighlighted());
        EXPECT_FALSE(pSecond->IsHighlighted());
        EXPECT_FALSE(pSecond->IsFocused());

        if (popup != NULL)
            popup->DestroyWindow();
        popup = NULL;
        Pump();
        CPressCounter::presses = 0;
    }
}

TEST_F(PanelInput, ASplitButtonShowsPressedOnlyOnItsCommandPart)
{
    const struct {
        BOOL split;
        BOOL onArrow;
        BOOL pressed;
    } cases[] = {{TRUE, FALSE, TRUE}, {TRUE, TRUE, FALSE}, {FALSE, FALSE, FALSE}, {FALSE, TRUE, FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "split " << c.split << " arrow " << c.onArrow);
        // The category owns the panel.
        CUIXRibbonPanel& panel = *new CUIXRibbonPanel(_T("Split"));
        CQuietButton* pButton = new CQuietButton;
        pButton->SetID(ID_TEST_NEW);
        pButton->SetText(_T("New"));
        pButton->AddSubItem(new CUIXRibbonButton(ID_TEST_FIND, _T("Find")));
        pButton->defaultCommand = c.split;
        panel.Add(pButton);
        LayOutOnRibbon(panel);
        ASSERT_FALSE(pButton->rect.IsRectEmpty());
        ASSERT_EQ(c.split, !pButton->commandRect.IsRectEmpty());

        const CPoint pt = c.onArrow ? CPoint(pButton->rect.right - 2, pButton->rect.CenterPoint().y)
                                    : CPoint(pButton->rect.left + 2, pButton->rect.CenterPoint().y);
        panel.MouseMove(TRUE, pt);
        ASSERT_EQ(pButton, panel.GetHighlighted());
        EXPECT_EQ(pButton, panel.MouseButtonDown(pt));
        EXPECT_EQ(c.pressed, pButton->IsPressed());
        // What the press does is the element's own, pressed look or not.
        EXPECT_EQ(1, CQuietButton::presses);
        panel.MouseButtonUp(pt);
        EXPECT_FALSE(pButton->IsPressed());
        panel.CancelMouseTracking();
        CQuietButton::presses = 0;
    }
}

TEST_F(PanelInput, ArrowsWrapInMenusAndHomeDoesNothingOutsideThem)
{
    CUIXRibbonPanel* pSource = new CUIXRibbonPanel(_T("Keys"));
    for (int i = 0; i < 3; i++)
        pSource->Add(new CPressCounter);
    CUIXRibbonPanel& panel = Open(pSource, TRUE);
    FocusEvents events;

    const struct {
        UINT key;
        int index; // the highlighted element after the key
    } steps[] = {{VK_DOWN, 0}, {VK_DOWN, 1}, {VK_DOWN, 2}, {VK_DOWN, 0}, {VK_UP, 2},
                 {VK_HOME, 0}, {VK_UP, 2},   {VK_END, 2},  {VK_TAB, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "key " << step.key << " to " << step.index);
        EXPECT_TRUE(panel.OnKey(step.key));
        CUIXBaseRibbonElement* pExpected = panel.GetElement(step.index);
        EXPECT_EQ(pExpected, panel.GetHighlighted());
        EXPECT_TRUE(pExpected->IsFocused());
        EXPECT_TRUE(pExpected->IsHighlighted());
        EXPECT_EQ(pExpected, panel.GetFocused());
    }
    // Each move raised the focus event for the bar, with the 1-based position of the new item; END on the item
    // already highlighted moved nothing.
    const int expectedChildren[] = {1, 2, 3, 1, 3, 1, 3, 1};
    ASSERT_EQ(sizeof(expectedChildren) / sizeof(expectedChildren[0]), FocusEvents::events().size());
    for (size_t i = 0; i < FocusEvents::events().size(); i++) {
        const FocusEvents::Event& e = FocusEvents::events()[i];
        EXPECT_EQ((DWORD)EVENT_OBJECT_FOCUS, e.event);
        EXPECT_EQ(popup->bar.GetSafeHwnd(), e.hWnd);
        EXPECT_EQ(OBJID_CLIENT, e.object);
        EXPECT_EQ(expectedChildren[i], e.child) << i;
    }

    // Outside menus HOME has no meaning.
    panel.menuMode = FALSE;
    EXPECT_FALSE(panel.OnKey(VK_HOME));
    EXPECT_EQ(panel.GetElement(0), panel.GetHighlighted());
    // A panel without elements takes no key.
    CUIXRibbonPanel empty;
    EXPECT_FALSE(empty.OnKey(VK_DOWN));
}

TEST_F(PanelInput, ALetterActivatesTheFirstItemWithThatMnemonicAndADisabledOneStopsTheSearch)
{
    for (const BOOL bDisabled : {FALSE, TRUE}) {
        SCOPED_TRACE(bDisabled ? "disabled" : "enabled");
        CUIXRibbonPanel* pSource = new CUIXRibbonPanel(_T("Letters"));
        pSource->Add(new CUIXRibbonButton(ID_TEST_FIND, _T("&Find")));
        pSource->Add(new CUIXRibbonButton(ID_TEST_NEW, _T("&New")));
        pSource->Add(new CUIXRibbonButton(ID_TEST_FIND, _T("&Next")));
        // The popup's command update gives the item its state and its label.
        frame.newEnabled = !bDisabled;
        frame.newText = _T("&New");
        CUIXRibbonPanel& panel = Open(pSource, TRUE);
        popup->bar.OnUpdateCmdUI(&frame, TRUE);
        ASSERT_EQ(bDisabled, panel.GetElement(1)->IsDisabled());
        const HWND hPopup = popup->GetSafeHwnd();
        frame.commands.clear();

        EXPECT_EQ(!bDisabled, panel.OnKey('n'));
        if (bDisabled) {
            // Neither the disabled item nor a later one with the same letter is taken.
            EXPECT_EQ(nullptr, panel.GetHighlighted());
            EXPECT_TRUE(::IsWindow(hPopup));
            popup->DestroyWindow();
        } else {
            // The command runs and the popup closes.
            EXPECT_FALSE(::IsWindow(hPopup));
            PumpUntil([&] { return !frame.commands.empty(); });
            ASSERT_EQ(1u, frame.commands.size());
            EXPECT_EQ((UINT)ID_TEST_NEW, frame.commands[0]);
        }
        popup = NULL;
        Pump();
    }
}

TEST_F(PanelInput, ShowPopupMeasuresAnUnmeasuredPanelFirst)
{
    CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Collapsed"));
    for (int i = 0; i < 4; i++)
        pPanel->Add(new CPressCounter);
    category.AddPanel(pPanel);
    ribbon.SetFont(&g_uixGlobalData.fontRegular);
    CUIXRibbonDefaultPanelButton& button = pPanel->GetDefaultButton();
    Place(button, CRect(10, 10, 60, 90));
    ASSERT_EQ(0, pPanel->widths.GetSize());

    CUIXPopupMenu* pPopup = pPanel->ShowPopup();
    ASSERT_NE(nullptr, pPopup);
    popup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, pPopup);
    ASSERT_NE(nullptr, popup);
    EXPECT_GT(pPanel->widths.GetSize(), 0);
    EXPECT_TRUE(button.IsDroppedDown());
    // The popup hangs below the button, at its left edge.
    CRect rectButton = button.rect;
    ribbon.ClientToScreen(rectButton);
    CRect rectPopup;
    popup->GetWindowRect(rectPopup);
    EXPECT_EQ(rectButton.left, rectPopup.left);
    EXPECT_EQ(rectButton.bottom, rectPopup.top);
    EXPECT_EQ(4, popup->bar.panel->GetCount());

    // Without an owner window there is no popup.
    CUIXRibbonPanel lonely(_T("Lonely"));
    EXPECT_EQ(nullptr, lonely.ShowPopup());
}

// The key tip of a button with a menu on a collapsed panel: the panel drops down and the button's copy there opens
// its menu.
TEST_F(PanelInput, AKeyTipOnACollapsedPanelsMenuButtonOpensItsCopysMenu)
{
    CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Collapsed"));
    CUIXRibbonButton* pMenuButton = new CUIXRibbonButton(ID_TEST_FIND, _T("Find"));
    pMenuButton->AddSubItem(new CUIXRibbonButton(ID_TEST_NEW, _T("New")));
    pPanel->Add(pMenuButton);
    category.AddPanel(pPanel);
    ribbon.SetFont(&g_uixGlobalData.fontRegular);
    Place(pPanel->GetDefaultButton(), CRect(10, 10, 60, 90));
    pMenuButton->SetParentRibbonBar(&ribbon);
    ASSERT_TRUE(pPanel->IsCollapsed());
    ASSERT_TRUE(pMenuButton->rect.IsRectEmpty());

    pMenuButton->OnKeyTip(FALSE);
    popup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, pPanel->GetDefaultButton().popupMenu);
    ASSERT_NE(nullptr, popup) << "the panel dropped down";
    CUIXBaseRibbonElement* pCopy = popup->bar.FindByOrigin(pMenuButton);
    ASSERT_NE(nullptr, pCopy);
    EXPECT_TRUE(pCopy->IsDroppedDown()) << "the copy opened its menu";
    EXPECT_FALSE(pMenuButton->IsDroppedDown());
}

TEST_F(PanelInput, ThePopupIgnoresTheMouseUntilItLeftItsStartThenPressesRepeat)
{
    CRepeater::steps = 0;
    CUIXRibbonPanel* pSource = new CUIXRibbonPanel(_T("Repeat"));
    pSource->Add(new CPressCounter);
    pSource->Add(new CRepeater);
    CUIXRibbonPanel& panel = Open(pSource, TRUE);
    CUIXRibbonPanelMenuBar& bar = popup->bar;
    CUIXBaseRibbonElement* pRepeater = panel.GetElement(1);
    const CPoint ptRepeater = Centre(pRepeater);
    CPoint ptScreen = ptRepeater;
    bar.ClientToScreen(&ptScreen);

    // The cursor stands 9 pixels from where it was when the popup opened: moves are ignored.
    ASSERT_TRUE(::SetCursorPos(ptScreen.x, ptScreen.y));
    bar.startCursor = ptScreen + CSize(9, -9);
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptRepeater.x, ptRepeater.y));
    EXPECT_EQ(nullptr, panel.GetHighlighted());
    bar.startCursor = ptScreen + CSize(0, 10);
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptRepeater.x, ptRepeater.y));
    EXPECT_EQ(pRepeater, panel.GetHighlighted());
    EXPECT_EQ(CPoint(-1, -1), bar.startCursor);
    EXPECT_TRUE(bar.mouseTracking);

    // A press starts the repetition over the element's rectangle; each timer tick is one step while the cursor
    // stays, until the element stops answering.
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptRepeater.x, ptRepeater.y));
    EXPECT_EQ(1, CPressCounter::presses);
    EXPECT_TRUE(bar.autoRepeatRunning);
    EXPECT_EQ(pRepeater, bar.autoRepeatElement);
    EXPECT_EQ(pRepeater->rect, bar.autoRepeatRect);
    bar.SendMessage(WM_TIMER, CUIXRibbonPanelMenuBar::kAutoRepeatTimer);
    EXPECT_EQ(1, CRepeater::steps);
    // Leaving the rectangle ends it.
    CPoint ptAway = Centre(panel.GetElement(0));
    bar.ClientToScreen(&ptAway);
    ASSERT_TRUE(::SetCursorPos(ptAway.x, ptAway.y));
    bar.SendMessage(WM_TIMER, CUIXRibbonPanelMenuBar::kAutoRepeatTimer);
    EXPECT_EQ(1, CRepeater::steps);
    EXPECT_FALSE(bar.autoRepeatRunning);
    EXPECT_EQ(nullptr, bar.autoRepeatElement);
    EXPECT_TRUE(bar.autoRepeatRect.IsRectEmpty());

    // The release ends the pressed look; the hover follows the cursor.
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptRepeater.x, ptRepeater.y));
    EXPECT_FALSE(pRepeater->IsPressed());
    EXPECT_EQ(panel.GetElement(0), panel.GetHighlighted());

    // Keys reach the panel.
    EXPECT_TRUE(bar.OnKey(VK_DOWN));
    EXPECT_EQ(pRepeater, panel.GetHighlighted());
}

} // namespace
