// The ribbon bar's window: the tab row laid out and squeezed, the active page painted (pixels), presses that run
// elements and activate tabs, a held scroll button repeating on timer 1 until the row ends, caption presses and
// the system-menu square; and its keyboard mode in a real library frame: Ctrl+F1, Alt with timer 2 and its
// release, F10, key tips narrowed by a first key, and the frame's deactivation taking them down.
#include "UIXContextMenuManager.h"
#include "UIXDisableMenuAnimation.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonKeyTip.h"

#include "key_testing.h"
#include "ribbon_testing.h"

#include <vector>

namespace {

// A key reads as held down for the thread while the object lives.
class ScopedKeyHeld
{
public:
    explicit ScopedKeyHeld(int nVirtKey) : m_key(nVirtKey)
    {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        m_saved = keys[nVirtKey];
        keys[nVirtKey] |= 0x80;
        ::SetKeyboardState(keys);
    }
    ~ScopedKeyHeld()
    {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[m_key] = m_saved;
        ::SetKeyboardState(keys);
    }

private:
    int m_key;
    BYTE m_saved = 0;
};

// Records the menus it is asked to show instead of showing them.
class RecordingMenuManager : public CUIXContextMenuManager
{
public:
    BOOL ShowPopupMenu(HMENU hMenu, int x, int y, CWnd* /*pWndOwner*/, BOOL /*bOwnMessage*/, BOOL /*bPopupMenu*/,
                       BOOL /*bRightAlign*/) override
    {
        shown.push_back(CPoint(x, y));
        defaultItem = ::GetMenuDefaultItem(hMenu, FALSE, 0);
        return TRUE;
    }
    std::vector<CPoint> shown;
    UINT defaultItem = 0;
};

class BarWindow : public MeasuringHost
{
protected:
    BarWindow() : MeasuringHost(RUNTIME_CLASS(CUIXVisualManager)) {}
    void SetUp() override
    {
        MeasuringHost::SetUp();
        ribbon.activeCategory = NULL;
        for (LPCTSTR lpszName : {_T("&Home"), _T("&Insert"), _T("&View")}) {
            CUIXRibbonCategory* pCategory = new CUIXRibbonCategory(NULL, lpszName);
            ribbon.AddCategory(pCategory);
            LoadTestStrips(*pCategory);
            for (int i = 0; i < 2; i++) {
                CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Clipboard"));
                pCategory->AddPanel(pPanel);
                pPanel->Add(new CUIXRibbonButton(ID_TEST_PASTE, _T("Paste"), 0, 0));
                pPanel->Add(new CUIXRibbonButton(ID_TEST_NEW, _T("New"), 1));
            }
        }
        home = ribbon.GetCategory(0);
        ASSERT_TRUE(ribbon.SetActiveCategory(home));
        ribbon.RecalcLayout();
    }
    void TearDown() override
    {
        ribbon.RemoveAllKeyTips();
        MeasuringHost::TearDown();
    }
    LPARAM At(CPoint point) const { return MAKELPARAM(point.x, point.y); }
    void Click(CPoint point)
    {
        DispatchAsLoop(ribbon.m_hWnd, WM_MOUSEMOVE, 0, At(point));
        DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, At(point));
        DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONUP, 0, At(point));
    }
    CUIXRibbonCategory* home = NULL;
};

TEST_F(BarWindow, TabRowLaidOutAndSqueezed)
{
    const int nRow = ribbon.GetTabsHeight();
    ASSERT_GT(nRow, 0);
    int x = 0;
    for (int i = 0; i < 3; i++) {
        const CRect rectTab = ribbon.GetCategory(i)->tab.rect;
        EXPECT_EQ(CRect(x, 0, rectTab.right, nRow), rectTab) << i;
        const int cxText = canvas.dc.GetTextExtent(ribbon.GetCategory(i)->GetDisplayName(TRUE)).cx;
        EXPECT_GT(rectTab.Width(), cxText) << i;
        x = rectTab.right;
    }
    EXPECT_EQ(0, ribbon.tabSqueeze);
    EXPECT_EQ(CRect(0, nRow, 600, 120), home->rect);
    EXPECT_TRUE(ribbon.GetCategory(1)->rect.IsRectEmpty());
    // The page below the row: the bar asks for the tallest page, and only the row when minimised.
    const int nPage = home->GetMaxHeight(&canvas.dc);
    EXPECT_EQ(CSize(32767, nRow + nPage), ribbon.CalcFixedLayout(TRUE, TRUE));
    ribbon.hideFlags = CUIXRibbonBar::hideElements;
    EXPECT_EQ(CSize(32767, nRow), ribbon.CalcFixedLayout(TRUE, TRUE));
    ribbon.hideFlags = 0;

    // Too narrow for the names: every tab gives up a share, none below the minimum, none past the row.
    ribbon.SetWindowPos(NULL, 0, 0, 100, 120, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_GT(ribbon.tabSqueeze, 0);
    EXPECT_LE(ribbon.tabSqueeze, 100) << "a percentage of the names' width";
    for (int i = 0; i < 3; i++) {
        const CUIXRibbonTab& tab = ribbon.GetCategory(i)->tab;
        if (tab.rect.IsRectEmpty())
            continue;
        EXPECT_TRUE(tab.truncated) << i;
        EXPECT_GE(tab.rect.Width(), 24) << i;
        EXPECT_LE(tab.rect.right, 100) << i;
    }
    // An invisible category has no tab.
    ribbon.SetWindowPos(NULL, 0, 0, 600, 120, SWP_NOZORDER | SWP_NOACTIVATE);
    ribbon.GetCategory(2)->visible = FALSE;
    ribbon.RecalcLayout();
    EXPECT_TRUE(ribbon.GetCategory(2)->tab.rect.IsRectEmpty());
    EXPECT_FALSE(ribbon.GetCategory(1)->tab.rect.IsRectEmpty());
}

TEST_F(BarWindow, PaintsTheActivePageUnlessMinimised)
{
    Canvas paper(600, 120);
    ribbon.DoPaint(&paper.dc);
    SaveCanvasShot(paper, _T("ribbon_bar_window"));
    const CPoint ptImage = home->GetPanel(0)->GetElement(0)->rect.CenterPoint();
    EXPECT_EQ(RGB(255, 255, 0), paper.At(ptImage.x, ptImage.y - 10));
    ribbon.hideFlags = CUIXRibbonBar::hideElements;
    ribbon.RecalcLayout();
    Canvas minimised(600, 120);
    ribbon.DoPaint(&minimised.dc);
    EXPECT_NE(RGB(255, 255, 0), minimised.At(ptImage.x, ptImage.y - 10));
}

TEST_F(BarWindow, PressesRunElementsAndActivateTabs)
{
    Click(home->GetPanel(1)->GetElement(1)->rect.CenterPoint());
    EXPECT_EQ(std::vector<UINT>{ID_TEST_NEW}, frame.commands);
    EXPECT_EQ(nullptr, ribbon.pressedElement);
    EXPECT_EQ(&ribbon.GetCategory(2)->tab, ribbon.HitTest(ribbon.GetCategory(2)->tab.rect.CenterPoint()));
    Click(ribbon.GetCategory(2)->tab.rect.CenterPoint());
    EXPECT_EQ(ribbon.GetCategory(2), ribbon.GetActiveCategory());
    EXPECT_TRUE(home->rect.IsRectEmpty());
    EXPECT_FALSE(ribbon.GetCategory(2)->rect.IsRectEmpty());
    // The mouse leaving takes the highlight with it.
    DispatchAsLoop(ribbon.m_hWnd, WM_MOUSEMOVE, 0, At(ribbon.GetCategory(1)->tab.rect.CenterPoint()));
    EXPECT_EQ(&ribbon.GetCategory(1)->tab, ribbon.highlightedElement);
    ribbon.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(nullptr, ribbon.highlightedElement);
    EXPECT_FALSE(ribbon.GetCategory(1)->tab.highlighted);
}

TEST_F(BarWindow, AHeldScrollButtonRepeatsOnTimer1UntilTheRowEnds)
{
    CUIXRibbonCategory* pWide = ribbon.GetCategory(1);
    for (int i = 0; i < 6; i++) {
        CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("P"));
        pWide->AddPanel(pPanel);
        pPanel->widths.Add(300);
        pPanel->neverCollapse = TRUE;
    }
    ASSERT_TRUE(ribbon.SetActiveCategory(pWide));
    ribbon.RecalcLayout();
    ASSERT_FALSE(pWide->rightScroll.rect.IsRectEmpty());
    const CPoint ptScroll = pWide->rightScroll.rect.CenterPoint();
    DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, At(ptScroll));
    EXPECT_EQ(50, pWide->scrollOffset);
    EXPECT_EQ(&pWide->rightScroll, ribbon.pressedElement);
    ASSERT_TRUE(ribbon.autoRepeat);
    int nTicks = 0;
    while (ribbon.autoRepeat && nTicks < 100) {
        ribbon.SendMessage(WM_TIMER, CUIXRibbonBar::timerAutoRepeat);
        nTicks++;
    }
    EXPECT_FALSE(ribbon.autoRepeat);
    const int nEnd = pWide->minWidth - (pWide->rect.Width() - 2 * 13);
    EXPECT_EQ(nEnd, pWide->scrollOffset);
    // The press took the first step.
    EXPECT_EQ((nEnd - 50 + 49) / 50, nTicks);
    EXPECT_TRUE(pWide->rightScroll.rect.IsRectEmpty());
    DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONUP, 0, At(ptScroll));
    EXPECT_EQ(nullptr, ribbon.pressedElement);
}

TEST_F(BarWindow, CaptionPressesMoveTheFrameOrOpenTheSystemMenu)
{
    ribbon.replaceFrameCaption = TRUE;
    ribbon.RecalcLayout();
    const CRect rectCaption = ribbon.captionRect;
    ASSERT_EQ(CRect(0, 0, 600, ::GetSystemMetrics(SM_CYCAPTION)), rectCaption);
    EXPECT_EQ(rectCaption.bottom, home->tab.rect.top);
    frame.recordNcPresses = TRUE;
    DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, At(CPoint(300, 5)));
    DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONUP, 0, At(CPoint(300, 5)));
    EXPECT_EQ(std::vector<WPARAM>{HTCAPTION}, frame.ncPresses);
    ribbon.captionNoDragRect.SetRect(200, 0, 400, rectCaption.bottom);
    DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, At(CPoint(300, 5)));
    DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONUP, 0, At(CPoint(300, 5)));
    EXPECT_EQ(1u, frame.ncPresses.size());

    // In the 2010 look the caption's first square opens the system menu below it, SC_CLOSE its default.
    RecordingMenuManager menus;
    ScopedValue<CUIXContextMenuManager*> manager(g_pContextMenuMgr, &menus);
    ribbon.SetOwn2010Look(TRUE);
    DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, At(CPoint(2, 2)));
    DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONUP, 0, At(CPoint(2, 2)));
    CPoint ptMenu(0, rectCaption.Height());
    ribbon.ClientToScreen(&ptMenu);
    ASSERT_EQ(1u, menus.shown.size());
    EXPECT_EQ(ptMenu, menus.shown[0]);
    EXPECT_EQ((UINT)SC_CLOSE, menus.defaultItem);
    EXPECT_EQ(1u, frame.ncPresses.size());
}

// The bar is the frame's ribbon: the frame hands it its keys.
class BarKeys : public BarWindow
{
protected:
    void SetUp() override
    {
        BarWindow::SetUp();
        frame.AddControlBar(&ribbon);
        ASSERT_EQ(&ribbon, frame.GetFrameImpl().ribbonBar);
        frame.SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return FocusInFrame(); }, 5000)) << ::GetFocus();
    }
    void TearDown() override
    {
        ribbon.KillTimer(CUIXRibbonBar::timerShowKeyTips);
        frame.RemoveControlBarFromDockManager(&ribbon, FALSE);
        frame.GetFrameImpl().ribbonBar = NULL;
        BarWindow::TearDown();
    }
    bool FocusInFrame() const
    {
        const HWND hFocus = ::GetFocus();
        return hFocus != NULL && (hFocus == frame.m_hWnd || ::IsChild(frame.m_hWnd, hFocus)) &&
               hFocus != ribbon.m_hWnd;
    }
    int ShownTips() const
    {
        int nShown = 0;
        for (int i = 0; i < ribbon.keyTips.GetSize(); i++) {
            if (ribbon.keyTips[i]->GetSafeHwnd() != NULL && ribbon.keyTips[i]->IsWindowVisible())
                nShown++;
        }
        return nShown;
    }
};

TEST_F(BarKeys, CtrlF1TogglesTheMinimisedState)
{
    // A focus change the X server reports late may let the sent key go again: such a try is made again.
    for (const DWORD dwExpected : {(DWORD)CUIXRibbonBar::hideElements, (DWORD)0}) {
        for (int nTry = 0; nTry < 3 && ribbon.hideFlags != dwExpected; nTry++) {
            ScopedControlKey control;
            if (ScopedControlKey::IsDown())
                DispatchAsLoop(frame.m_hWnd, WM_KEYDOWN, VK_F1, 1);
        }
        EXPECT_EQ(dwExpected, ribbon.hideFlags);
    }
}

TEST_F(BarKeys, AltShowsTheTopLevelTipsAndItsReleaseMovesTheFocus)
{
    DispatchAsLoop(frame.m_hWnd, WM_SYSKEYDOWN, VK_MENU, 0x20000001);
    // Timer 2 shows them.
    ASSERT_TRUE(PumpUntil([&] { return ribbon.GetKeyTipLevel() == 0; }, 5000));
    EXPECT_EQ(3, ribbon.keyTips.GetSize());
    EXPECT_EQ(3, ShownTips());
    EXPECT_TRUE(home->tab.IsFocused());
    for (int i = 0; i < ribbon.keyTips.GetSize(); i++) {
        const DWORD dwExStyle = ribbon.keyTips[i]->GetExStyle();
        EXPECT_NE(0u, dwExStyle & WS_EX_TOPMOST);
        EXPECT_NE(0u, dwExStyle & WS_EX_TOOLWINDOW);
    }
    DispatchAsLoop(frame.m_hWnd, WM_SYSKEYUP, VK_MENU, 0xC0000001);
    EXPECT_EQ(ribbon.m_hWnd, ::GetFocus());
    // A tab's key switches the page, whose elements take the tips next; Escape goes back to the top level.
    DispatchAsLoop(ribbon.m_hWnd, WM_KEYDOWN, 'V', 1);
    EXPECT_EQ(ribbon.GetCategory(2), ribbon.GetActiveCategory());
    EXPECT_EQ(1, ribbon.GetKeyTipLevel());
    EXPECT_EQ(ribbon.GetCategory(2), ribbon.keyTipTarget);
    DispatchAsLoop(ribbon.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_EQ(0, ribbon.GetKeyTipLevel());
    EXPECT_EQ(3, ShownTips());
    // The frame deactivated: the tips go, and keyboard mode with them.
    frame.SendMessage(WM_NCACTIVATE, FALSE);
    EXPECT_EQ(0, ShownTips());
    EXPECT_EQ(-1, ribbon.GetKeyTipLevel());
    frame.SendMessage(WM_NCACTIVATE, TRUE);
}

TEST_F(BarKeys, F10AndItsModifiers)
{
    {
        ScopedKeyHeld shift(VK_SHIFT);
        EXPECT_FALSE(ribbon.ProcessSysKey(&frame, VK_F10, 1));
    }
    {
        ScopedKeyHeld control(VK_CONTROL);
        EXPECT_FALSE(ribbon.ProcessSysKey(&frame, VK_F10, 1));
    }
    DispatchAsLoop(frame.m_hWnd, WM_SYSKEYDOWN, VK_F10, 1);
    EXPECT_EQ(ribbon.m_hWnd, ::GetFocus());
    // Held down (auto-repeated): the bar keeps the focus; pressed again: the frame takes it back.
    EXPECT_TRUE(ribbon.ProcessSysKey(&frame, VK_F10, 1 | (1 << 30)));
    EXPECT_EQ(ribbon.m_hWnd, ::GetFocus());
    DispatchAsLoop(frame.m_hWnd, WM_SYSKEYDOWN, VK_F10, 1);
    EXPECT_TRUE(FocusInFrame());
    // Other keys are the frame's, and stop a pending Alt.
    EXPECT_FALSE(ribbon.ProcessSysKey(&frame, 'X', 1));
    ribbon.blocking = TRUE;
    EXPECT_TRUE(ribbon.ProcessSysKey(&frame, VK_MENU, 1));
    EXPECT_EQ(-1, ribbon.GetKeyTipLevel());
    ribbon.blocking = FALSE;
}

TEST_F(BarKeys, AFirstKeyNarrowsTheTipsAndTheSecondRunsTheElement)
{
    CUIXRibbonButton* pPrint = new CUIXRibbonButton(ID_TEST_PROMPT, _T("Print"));
    CUIXRibbonButton* pNew = new CUIXRibbonButton(ID_TEST_NEW, _T("New"));
    pPrint->SetKeys(_T("FP"));
    pNew->SetKeys(_T("fn"));
    ribbon.tabRowGroup.AddButton(pPrint);
    ribbon.tabRowGroup.AddButton(pNew);
    ribbon.tabRowGroup.SetParentRibbonBar(&ribbon);
    ribbon.RecalcLayout();
    ASSERT_FALSE(pPrint->rect.IsRectEmpty());
    ribbon.ShowKeyTips(NULL, TRUE);
    ASSERT_EQ(5, ribbon.keyTips.GetSize());
    EXPECT_EQ(5, ShownTips());
    EXPECT_FALSE(ribbon.TranslateKeyTip('Q'));
    ASSERT_TRUE(ribbon.TranslateKeyTip('f'));
    EXPECT_EQ(2, ShownTips());
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_TRUE(ribbon.TranslateKeyTip('N'));
    Pump();
    EXPECT_EQ(std::vector<UINT>{ID_TEST_NEW}, frame.commands);
    // The element ran: keyboard mode is over and the frame has the focus again.
    EXPECT_EQ(-1, ribbon.GetKeyTipLevel());
    EXPECT_EQ(0, ribbon.keyTips.GetSize());
    EXPECT_TRUE(FocusInFrame());
}

TEST(RibbonMenuAnimation, OffWhileMenusOpenFromKeyTipsAndBackAfter)
{
    struct Case
    {
        int type;
        BOOL animation, fade;
        int restored;
    } cases[] = {{1, TRUE, TRUE, 1}, {999, FALSE, TRUE, 0}, {999, TRUE, FALSE, 2}, {999, TRUE, TRUE, 3}};
    for (const Case& c : cases) {
        ScopedValue<int> type(CUIXPopupMenu::AnimationType, c.type);
        ScopedValue<BOOL> animation(g_uixGlobalData.menuAnimation, c.animation);
        ScopedValue<BOOL> fade(g_uixGlobalData.menuFade, c.fade);
        {
            CUIXDisableMenuAnimation noAnimation;
            EXPECT_EQ(0, CUIXPopupMenu::AnimationType) << c.type;
        }
        EXPECT_EQ(c.restored, CUIXPopupMenu::AnimationType) << c.type << " " << c.animation << c.fade;
    }
}

} // namespace
