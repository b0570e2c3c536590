// Ribbon popup input: submenus opened and closed after the menu delay, the context menu from the keyboard and the
// mouse, element tooltips, the accessibility focus event after the mouse rested, and a click in a mini toolbar.
#include "UIXRibbonFloaty.h"
#include "UIXRibbonPanelMenu.h"

#include "ribbon_testing.h"

#include <vector>

namespace {

// A ribbon that records the context menus and supplies the tooltip of one command.
class CRecordingRibbon : public CUIXRibbonBar
{
public:
    struct Menu {
        CWnd* wnd;
        CPoint point;
        CUIXBaseRibbonElement* element;
    };
    BOOL ShowElementContextMenu(CWnd* pWnd, int x, int y, CUIXBaseRibbonElement* pElement) override
    {
        menus.push_back({pWnd, CPoint(x, y), pElement});
        return TRUE;
    }
    BOOL GetElementToolTipText(CUIXBaseRibbonElement* pElement, CString& strText) override
    {
        if (pElement->id != ID_TEST_FIND)
            return FALSE;
        strText = _T("Find it");
        return TRUE;
    }
    std::vector<Menu> menus;
};

class PopupInput : public MeasuringHost
{
protected:
    PopupInput() : MeasuringHost(RUNTIME_CLASS(CUIXVisualManager)) {}
    void SetUp() override
    {
        MeasuringHost::SetUp();
        // The cursor starts away from every popup: where an earlier test left it must not highlight an item of
        // this test's popup as it opens.
        ASSERT_TRUE(::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1));
        ASSERT_TRUE(recording.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 120, 600, 140), &frame, 0xE8FE));
        ownCategory.ribbonBar = &recording;
    }
    void TearDown() override
    {
        if (::IsWindow(hPopup))
            popup->DestroyWindow();
        Pump();
        recording.DestroyWindow();
        MeasuringHost::TearDown();
    }
    // A menu of "&Open" and "&Save" with submenus, and "Find", copied into an open popup of the recording ribbon.
    // With a command, "&Open" is a split item: the command left of its arrow.
    CUIXRibbonPanel& OpenMenu(UINT uiOpenCommand = 0)
    {
        CUIXRibbonPanel* pSource = new CUIXRibbonPanel(_T("Menu"));
        ownCategory.AddPanel(pSource);
        for (LPCTSTR lpszText : {_T("&Open"), _T("&Save")}) {
            CUIXRibbonButton* pButton = new CUIXRibbonButton(pSource->GetCount() == 0 ? uiOpenCommand : 0, lpszText);
            pButton->toolTip = CString(lpszText + 1) + _T(" a file");
            pButton->AddSubItem(new CUIXRibbonButton(ID_TEST_NEW, _T("New")));
            pButton->AddSubItem(new CUIXRibbonButton(ID_TEST_NEW, _T("Other")));
            pSource->Add(pButton);
        }
        pSource->Add(new CUIXRibbonButton(ID_TEST_FIND, _T("Find")));
        EXPECT_TRUE(OpenPopup(pSource));
        popup->bar.startCursor = CPoint(-1, -1);
        return *popup->bar.panel;
    }
    // A menu-mode popup of the recording ribbon showing copies of the panel's elements; FALSE when its window
    // could not be made.
    BOOL OpenPopup(CUIXRibbonPanel* pSource)
    {
        popup = new CUIXRibbonPanelMenu(pSource);
        popup->bar.menuMode = TRUE;
        popup->DisableAnimation = TRUE;
        const BOOL bCreated = popup->Create(&frame, 100, 100, NULL);
        hPopup = popup->GetSafeHwnd();
        return bCreated;
    }
    // The cursor is put over the element (at the point when given) and the bar is told the mouse moved there.
    void MoveTo(CUIXBaseRibbonElement* pElement) { MoveTo(pElement->rect.CenterPoint()); }
    void MoveTo(CPoint point)
    {
        CPoint ptScreen = point;
        popup->bar.ClientToScreen(&ptScreen);
        ASSERT_TRUE(::SetCursorPos(ptScreen.x, ptScreen.y));
        PumpUntil([&] {
            CPoint ptNow;
            ::GetCursorPos(&ptNow);
            return ptNow == ptScreen;
        });
        popup->bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    }
    static CUIXRibbonButton* Button(CUIXRibbonPanel& panel, int nIndex)
    {
        return DYNAMIC_DOWNCAST(CUIXRibbonButton, panel.GetElement(nIndex));
    }
    static BOOL IsOpen(CUIXRibbonButton* pButton)
    {
        return pButton->popupMenu != NULL && ::IsWindow(pButton->popupMenu->GetSafeHwnd());
    }

    CRecordingRibbon recording;
    CUIXRibbonCategory ownCategory;
    CUIXRibbonPanelMenu* popup = NULL;
    HWND hPopup = NULL;
};

TEST_F(PopupInput, SubmenusOpenAndCloseAfterTheDelayAndComingBackKeepsOneOpen)
{
    CUIXRibbonPanel& panel = OpenMenu();
    CUIXRibbonPanelMenuBar& bar = popup->bar;
    CUIXRibbonButton* pOpen = Button(panel, 0);
    CUIXRibbonButton* pSave = Button(panel, 1);
    CUIXRibbonButton* pFind = Button(panel, 2);

    // Resting on an item with a submenu waits for timer 1.
    MoveTo(pOpen);
    EXPECT_EQ(pOpen, bar.delayedOpenButton);
    EXPECT_FALSE(IsOpen(pOpen));
    bar.SendMessage(WM_TIMER, CUIXRibbonPanelMenuBar::kOpenSubMenuTimer);
    ASSERT_TRUE(IsOpen(pOpen));
    EXPECT_EQ(nullptr, bar.delayedOpenButton);
    CUIXRibbonPanelMenu* pSub = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, pOpen->popupMenu);
    ASSERT_NE(nullptr, pSub);
    EXPECT_EQ(2, pSub->bar.panel->GetCount()) << "copies of the sub-items";
    EXPECT_EQ(&bar, pSub->GetParentRibbonMenuBar());

    // An empty place keeps it open; another item marks it for closing with timer 2.
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, panel.rect.bottom + 50));
    EXPECT_EQ(nullptr, bar.delayedCloseButton);
    MoveTo(pFind);
    EXPECT_EQ(pOpen, bar.delayedCloseButton);
    EXPECT_TRUE(pOpen->noDroppedLook);
    // Coming back to its arrow before timer 2 cancels the close at once; back on its label, the timers find the
    // cursor on it and leave the submenu open.
    ASSERT_FALSE(pOpen->menuRect.IsRectEmpty());
    MoveTo(pOpen->menuRect.CenterPoint());
    EXPECT_EQ(nullptr, bar.delayedCloseButton);
    EXPECT_FALSE(pOpen->noDroppedLook);
    MoveTo(pFind);
    MoveTo(pOpen);
    EXPECT_EQ(pOpen, bar.delayedCloseButton);
    bar.SendMessage(WM_TIMER, CUIXRibbonPanelMenuBar::kCloseSubMenuTimer);
    bar.SendMessage(WM_TIMER, CUIXRibbonPanelMenuBar::kOpenSubMenuTimer);
    EXPECT_TRUE(IsOpen(pOpen));

    // Away again, timer 2 closes it while the cursor stays away.
    MoveTo(pFind);
    bar.SendMessage(WM_TIMER, CUIXRibbonPanelMenuBar::kCloseSubMenuTimer);
    EXPECT_FALSE(IsOpen(pOpen));
    EXPECT_EQ(nullptr, bar.delayedCloseButton);

    // Another submenu item: the old submenu is marked, the new one waits for timer 1, which closes the old.
    MoveTo(pOpen);
    bar.SendMessage(WM_TIMER, CUIXRibbonPanelMenuBar::kOpenSubMenuTimer);
    ASSERT_TRUE(IsOpen(pOpen));
    MoveTo(pSave);
    EXPECT_EQ(pOpen, bar.delayedCloseButton);
    EXPECT_EQ(pSave, bar.delayedOpenButton);
    bar.SendMessage(WM_TIMER, CUIXRibbonPanelMenuBar::kOpenSubMenuTimer);
    EXPECT_FALSE(IsOpen(pOpen));
    EXPECT_TRUE(IsOpen(pSave));
}

// A split item's submenu follows the cursor between the item's parts: from its arrow to its command part the
// submenu is marked for closing, and back on the arrow the mark goes.
TEST_F(PopupInput, ASplitItemsSubmenuClosesWhenTheCursorLeavesItsArrowForItsCommand)
{
    CUIXRibbonPanel& panel = OpenMenu(ID_TEST_PROMPT);
    CUIXRibbonPanelMenuBar& bar = popup->bar;
    CUIXRibbonButton* pOpen = Button(panel, 0);
    ASSERT_FALSE(pOpen->menuRect.IsRectEmpty());
    ASSERT_FALSE(pOpen->commandRect.IsRectEmpty());
    MoveTo(pOpen->menuRect.CenterPoint());
    bar.SendMessage(WM_TIMER, CUIXRibbonPanelMenuBar::kOpenSubMenuTimer);
    ASSERT_TRUE(IsOpen(pOpen));

    MoveTo(pOpen->commandRect.CenterPoint());
    EXPECT_EQ(pOpen, bar.delayedCloseButton) << "on the command part the submenu waits for timer 2";
    MoveTo(pOpen->menuRect.CenterPoint());
    EXPECT_EQ(nullptr, bar.delayedCloseButton) << "back on the arrow it stays";
    EXPECT_TRUE(IsOpen(pOpen));
}

// A move from one item to another paints both before it returns, with no message handled in between: what the
// bar shows then is what a full repaint draws, and only the item entered looks different from the popup as it
// opened.
TEST_F(PopupInput, AMovePaintsTheItemLeftAndTheItemEnteredBeforeItReturns)
{
    CUIXRibbonPanel& panel = OpenMenu();
    CUIXRibbonPanelMenuBar& bar = popup->bar;
    // The pointer has moved since the popup opened: the moves are the user's.
    bar.InitialCursorPos = CPoint(-1, -1);
    Pump();
    const std::unique_ptr<Canvas> opened = ClientPixels(bar);
    CUIXRibbonButton* pOpen = Button(panel, 0);
    CUIXRibbonButton* pFind = Button(panel, 2);
    ASSERT_FALSE(pOpen->highlighted || pFind->highlighted) << "the popup opened with no item under the cursor";
    auto moveTo = [&](CUIXBaseRibbonElement* pElement) {
        const CPoint point = pElement->rect.CenterPoint();
        bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    };
    // The pixels inside the element's rectangle that differ between the pictures.
    auto changedIn = [](const Canvas& a, const Canvas& b, const CRect& rect) {
        int n = 0;
        for (int y = rect.top; y < rect.bottom; y++) {
            for (int x = rect.left; x < rect.right; x++)
                n += a.At(x, y) != b.At(x, y);
        }
        return n;
    };

    moveTo(pFind);
    ASSERT_TRUE(pFind->highlighted);
    const std::unique_ptr<Canvas> onFind = ClientPixels(bar);
    EXPECT_GT(changedIn(*opened, *onFind, pFind->rect), 0) << "the item entered shows its highlight";

    moveTo(pOpen);
    EXPECT_TRUE(pOpen->highlighted);
    EXPECT_FALSE(pFind->highlighted);
    const std::unique_ptr<Canvas> onOpen = ClientPixels(bar);
    EXPECT_EQ(0, changedIn(*opened, *onOpen, pFind->rect)) << "the item left looks as it did";
    EXPECT_GT(changedIn(*opened, *onOpen, pOpen->rect), 0) << "the item entered shows its highlight";
    EXPECT_EQ(0, PixelsARepaintChanges(bar)) << "nothing is left for a later paint";
    SaveWindowShot(*popup, _T("ribbon_popup_highlight"));
}

TEST_F(PopupInput, InCustomizeModeTheOldSubmenuClosesAtOnce)
{
    CUIXRibbonPanel& panel = OpenMenu();
    CUIXRibbonPanelMenuBar& bar = popup->bar;
    CUIXRibbonButton* pSave = Button(panel, 1);
    MoveTo(pSave);
    bar.SendMessage(WM_TIMER, CUIXRibbonPanelMenuBar::kOpenSubMenuTimer);
    ASSERT_TRUE(IsOpen(pSave));
    {
        ScopedValue<BOOL> customizing(CUIXToolBar::CustomizeMode, TRUE);
        MoveTo(Button(panel, 2));
    }
    EXPECT_FALSE(IsOpen(pSave));
    EXPECT_EQ(nullptr, bar.delayedCloseButton);
}

TEST_F(PopupInput, TheContextMenuOpensAtTheFocusedElementFromTheKeyboardAndUnderTheMouseOtherwise)
{
    CUIXRibbonPanel& panel = OpenMenu();
    CUIXRibbonPanelMenuBar& bar = popup->bar;
    CUIXRibbonButton* pFind = Button(panel, 2);
    panel.SetFocused(pFind);

    BYTE keys[256];
    ASSERT_TRUE(::GetKeyboardState(keys));
    const BYTE savedShift = keys[VK_SHIFT];
    keys[VK_SHIFT] = 0x80;
    ::SetKeyboardState(keys);
    const BOOL bTaken = bar.OnKey(VK_F10);
    keys[VK_SHIFT] = savedShift;
    ::SetKeyboardState(keys);
    EXPECT_TRUE(bTaken);
    EXPECT_TRUE(bar.OnKey(VK_APPS));

    CPoint ptCorner = pFind->rect.TopLeft();
    bar.ClientToScreen(&ptCorner);
    CPoint ptSave = Button(panel, 1)->rect.CenterPoint();
    bar.ClientToScreen(&ptSave);
    bar.SendMessage(WM_CONTEXTMENU, (WPARAM)bar.GetSafeHwnd(), MAKELPARAM(ptSave.x, ptSave.y));

    ASSERT_EQ(3u, recording.menus.size());
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(&bar, recording.menus[i].wnd);
        EXPECT_EQ(ptCorner, recording.menus[i].point);
        EXPECT_EQ(pFind, recording.menus[i].element);
    }
    EXPECT_EQ(ptSave, recording.menus[2].point);
    EXPECT_EQ(Button(panel, 1), recording.menus[2].element);
    // Plain F10 is not the context-menu key.
    EXPECT_FALSE(bar.OnKey(VK_F10));
    EXPECT_EQ(3u, recording.menus.size());
}

TEST_F(PopupInput, TooltipsAskTheRibbonFirstAndShowNothingWhenSwitchedOffOrOverNothing)
{
    CUIXRibbonPanel& panel = OpenMenu();
    CUIXRibbonPanelMenuBar& bar = popup->bar;
    ASSERT_NE(nullptr, bar.ToolTip);
    ASSERT_TRUE(::IsWindow(bar.ToolTip->GetSafeHwnd()));

    auto tipOver = [&](CUIXBaseRibbonElement* pElement) {
        if (pElement != NULL) {
            MoveTo(pElement);
        } else {
            CPoint ptAway(2, panel.rect.bottom + 40);
            bar.ClientToScreen(&ptAway);
            ::SetCursorPos(ptAway.x, ptAway.y);
        }
        NMTTDISPINFO info = {};
        info.hdr.hwndFrom = bar.ToolTip->GetSafeHwnd();
        info.hdr.idFrom = CUIXRibbonPanelMenuBar::kToolTipToolId;
        info.hdr.code = TTN_NEEDTEXT;
        bar.SendMessage(WM_NOTIFY, info.hdr.idFrom, (LPARAM)&info);
        // No tip is an empty text.
        return info.lpszText != NULL && info.lpszText[0] != 0 ? CString(info.lpszText) : CString(_T("<none>"));
    };
    EXPECT_EQ(CString(_T("Find it")), tipOver(Button(panel, 2)));
    EXPECT_EQ(CString(_T("Save a file")), tipOver(Button(panel, 1)));
    EXPECT_EQ(CString(_T("<none>")), tipOver(NULL));
    recording.toolTipsShown = FALSE;
    EXPECT_EQ(CString(_T("<none>")), tipOver(Button(panel, 2)));
    recording.toolTipsShown = TRUE;

    // The ribbon's tooltip update recreates the control.
    bar.SendMessage(UIXM_UPDATETOOLTIPS, CUIXRibbonPanelMenuBar::kRibbonToolTipKind);
    ASSERT_NE(nullptr, bar.ToolTip);
    EXPECT_EQ(CString(_T("Find it")), tipOver(Button(panel, 2)));
}

TEST_F(PopupInput, TheFocusEventFollowsTheElementTheMouseRestsOn)
{
    FocusEvents recorder;
    CUIXRibbonPanel& panel = OpenMenu();
    CUIXRibbonPanelMenuBar& bar = popup->bar;
    MoveTo(Button(panel, 1));
    EXPECT_EQ(1, bar.accHitIndex);
    FocusEvents::events().clear();
    bar.SendMessage(WM_TIMER, CUIXRibbonPanelMenuBar::kAccFocusTimer);
    ASSERT_EQ(1u, FocusEvents::events().size());
    EXPECT_EQ((DWORD)EVENT_OBJECT_FOCUS, FocusEvents::events()[0].event);
    EXPECT_EQ(bar.GetSafeHwnd(), FocusEvents::events()[0].hWnd);
    EXPECT_EQ(OBJID_CLIENT, FocusEvents::events()[0].object);
    EXPECT_EQ(2, FocusEvents::events()[0].child);
}

TEST_F(PopupInput, TheCommandUpdateReachesTheCopiesShown)
{
    CUIXRibbonPanel& panel = OpenMenu();
    for (BOOL bRadio : {TRUE, FALSE}) {
        frame.findRadio = bRadio;
        popup->bar.OnUpdateCmdUI(&frame, TRUE);
        EXPECT_EQ(bRadio, Button(panel, 2)->IsChecked());
        EXPECT_FALSE(Button(panel, 0)->IsDisabled()) << "an item without a command is left alone";
    }
}

TEST_F(PopupInput, AClickInAMiniToolbarRunsTheCommandAndLeavesItOpen)
{
    CUIXRibbonElementArray elements;
    CUIXRibbonButton source(ID_TEST_NEW, _T("New"));
    source.SetParentRibbonBar(&recording);
    elements.Add(&source);
    CUIXRibbonFloaty* pFloaty = new CUIXRibbonFloaty;
    pFloaty->bar.AddElementCopies(&recording, elements, TRUE);
    pFloaty->bar.floaty = TRUE;
    pFloaty->DisableAnimation = TRUE;
    ASSERT_TRUE(pFloaty->Create(&frame, 100, 100, NULL));
    popup = pFloaty;
    hPopup = pFloaty->GetSafeHwnd();

    pFloaty->bar.OnClickButton(pFloaty->bar.panel->GetElement(0));
    EXPECT_TRUE(::IsWindow(hPopup));
    PumpUntil([&] { return !frame.commands.empty(); });
    EXPECT_EQ(std::vector<UINT>{(UINT)ID_TEST_NEW}, frame.commands);
}

} // namespace

namespace {

// A button that repeats its command while pressed: every 50 ms, three times.
class RepeatingButton : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(RepeatingButton)
public:
    RepeatingButton() = default;
    RepeatingButton(UINT nID, LPCTSTR lpszText) : CUIXRibbonButton(nID, lpszText) {}
    BOOL IsAutoRepeatMode(int& nDelay) const override
    {
        nDelay = 50;
        return TRUE;
    }
    BOOL OnAutoRepeat() override { return ++repeats < 3; }
    static int repeats;
};
IMPLEMENT_DYNCREATE(RepeatingButton, CUIXRibbonButton)
int RepeatingButton::repeats = 0;

} // namespace

// A press on a repeating element starts timer 3: each tick repeats while the cursor stays on the element, the
// element's refusal stops the timer, and the cursor leaving the pressed place ends the repetition.
TEST_F(PopupInput, APressedRepeatingElementRepeatsOnTimer3UntilItRefusesOrTheCursorLeaves)
{
    CUIXRibbonPanel* pSource = new CUIXRibbonPanel(_T("Steps"));
    ownCategory.AddPanel(pSource);
    pSource->Add(new RepeatingButton(ID_TEST_NEW, _T("Up")));
    pSource->Add(new CUIXRibbonButton(ID_TEST_FIND, _T("Find")));
    ASSERT_TRUE(OpenPopup(pSource));
    CUIXRibbonPanelMenuBar& bar = popup->bar;
    bar.startCursor = CPoint(-1, -1);
    CUIXBaseRibbonElement* pUp = bar.panel->GetElement(0);
    CUIXBaseRibbonElement* pFind = bar.panel->GetElement(1);
    ASSERT_TRUE(pUp->IsKindOf(RUNTIME_CLASS(RepeatingButton)));

    for (const bool bLeave : {false, true}) {
        RepeatingButton::repeats = 0;
        MoveTo(pUp);
        const CPoint point = pUp->rect.CenterPoint();
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        ASSERT_TRUE(bar.autoRepeatRunning);
        EXPECT_EQ(pUp, bar.autoRepeatElement);
        EXPECT_EQ(pUp->rect, bar.autoRepeatRect);
        bar.SendMessage(WM_TIMER, CUIXRibbonPanelMenuBar::kAutoRepeatTimer);
        EXPECT_EQ(1, RepeatingButton::repeats);
        if (bLeave) {
            // The cursor on another element: the repetition ends and a later tick does nothing.
            MoveTo(pFind);
            bar.SendMessage(WM_TIMER, CUIXRibbonPanelMenuBar::kAutoRepeatTimer);
            EXPECT_FALSE(bar.autoRepeatRunning);
            EXPECT_EQ(nullptr, bar.autoRepeatElement);
            bar.SendMessage(WM_TIMER, CUIXRibbonPanelMenuBar::kAutoRepeatTimer);
            EXPECT_EQ(1, RepeatingButton::repeats);
        } else {
            bar.SendMessage(WM_TIMER, CUIXRibbonPanelMenuBar::kAutoRepeatTimer);
            bar.SendMessage(WM_TIMER, CUIXRibbonPanelMenuBar::kAutoRepeatTimer);
            EXPECT_EQ(3, RepeatingButton::repeats) << "the third tick is refused";
            // The release ends the repetition.
            bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
            EXPECT_FALSE(bar.autoRepeatRunning);
        }
        if (!::IsWindow(hPopup))
            break;
    }
}

// A popup opened under the cursor ignores the mouse until the cursor has moved 10 pixels from where it stood
// when the popup opened.
TEST_F(PopupInput, MovesWithinTenPixelsOfTheOpeningCursorAreIgnored)
{
    CUIXRibbonPanel* pSource = new CUIXRibbonPanel(_T("Menu"));
    ownCategory.AddPanel(pSource);
    pSource->Add(new CUIXRibbonButton(ID_TEST_NEW, _T("A rather wide first item")));
    pSource->Add(new CUIXRibbonButton(ID_TEST_FIND, _T("Find")));
    // Where the first item shows, from a popup opened once before.
    EXPECT_TRUE(OpenPopup(pSource));
    CPoint ptStart = popup->bar.panel->GetElement(0)->rect.TopLeft() + CPoint(2, 4);
    popup->bar.ClientToScreen(&ptStart);
    popup->DestroyWindow();
    Pump();

    ASSERT_TRUE(::SetCursorPos(ptStart.x, ptStart.y));
    ASSERT_TRUE(PumpUntil([&] {
        CPoint ptNow;
        ::GetCursorPos(&ptNow);
        return ptNow == ptStart;
    }));
    EXPECT_TRUE(OpenPopup(pSource));
    CUIXRibbonPanelMenuBar& bar = popup->bar;
    EXPECT_EQ(ptStart, bar.startCursor);
    CUIXBaseRibbonElement* pFirst = bar.panel->GetElement(0);
    const struct
    {
        int dx, dy;
    } moves[] = {{9, 0}, {0, 9}, {9, 9}, {10, 0}};
    for (const auto& move : moves) {
        const bool bHighlighted = move.dx >= 10 || move.dy >= 10;
        CPoint point(ptStart.x + move.dx, ptStart.y + move.dy);
        bar.ScreenToClient(&point);
        ASSERT_TRUE(pFirst->rect.PtInRect(point)) << "the first item lies under the cursor";
        MoveTo(point);
        EXPECT_EQ(bHighlighted, pFirst->IsHighlighted() != FALSE) << move.dx << "," << move.dy;
        EXPECT_EQ(bHighlighted ? CPoint(-1, -1) : ptStart, bar.startCursor) << move.dx << "," << move.dy;
    }
}
