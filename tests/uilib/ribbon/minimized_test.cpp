// The minimised ribbon in a library frame: a click on a tab (its accessible default action, its key tip, Enter or
// Down on a focused tab) drops a copy of the category down under the row of tabs; the copy is laid out, painted
// and used as the page itself would be; a command, Escape, the same tab or restoring the ribbon closes it; and
// the ribbon restored or destroyed with the page open leaves nothing behind.
#include "UIXDisableMenuAnimation.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonKeyTip.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXToolTipCtrl.h"

#include "ribbon_testing.h"

#include <map>
#include <memory>
#include <vector>

namespace {

class MinimizedRibbon : public MeasuringHost
{
protected:
    MinimizedRibbon() : MeasuringHost(RUNTIME_CLASS(CUIXVisualManager)) {}
    void SetUp() override
    {
        MeasuringHost::SetUp();
        ribbon.activeCategory = NULL;
        int nKey = 0;
        for (LPCTSTR lpszName : {_T("&Home"), _T("&Insert"), _T("&View")}) {
            CUIXRibbonCategory* pCategory = new CUIXRibbonCategory(NULL, lpszName);
            ribbon.AddCategory(pCategory);
            LoadTestStrips(*pCategory);
            for (LPCTSTR lpszPanel : {_T("Clipboard"), _T("Files")}) {
                CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(lpszPanel);
                pCategory->AddPanel(pPanel);
                CUIXRibbonButton* pPaste = new CUIXRibbonButton(ID_TEST_PASTE, _T("Paste"), 0, 0);
                CUIXRibbonButton* pNew = new CUIXRibbonButton(ID_TEST_NEW, _T("New"), 1);
                pPaste->SetKeys(CString(_T("P")) + (TCHAR)(_T('1') + nKey));
                pNew->SetKeys(CString(_T("N")) + (TCHAR)(_T('1') + nKey++));
                pPanel->Add(pPaste);
                pPanel->Add(pNew);
            }
        }
        home = ribbon.GetCategory(0);
        insert = ribbon.GetCategory(1);
        ASSERT_TRUE(ribbon.SetActiveCategory(home));
        frame.AddControlBar(&ribbon);
        ASSERT_EQ(&ribbon, frame.GetFrameImpl().ribbonBar);
        frame.SetFocus();
        ribbon.ToggleMinimizeState();
        ASSERT_EQ((DWORD)CUIXRibbonBar::hideElements, ribbon.hideFlags);
        // The frame's layout stretches the bar far past its left edge: the tabs are put back in sight.
        ribbon.SetWindowPos(NULL, 0, 0, 600, 120, SWP_NOZORDER | SWP_NOACTIVATE);
        ribbon.RecalcLayout();
        Pump();
    }
    void TearDown() override
    {
        ribbon.CloseCategoryPopup();
        ribbon.RemoveAllKeyTips();
        frame.RemoveControlBarFromDockManager(&ribbon, FALSE);
        frame.GetFrameImpl().ribbonBar = NULL;
        MeasuringHost::TearDown();
    }
    LPARAM At(CPoint point) const { return MAKELPARAM(point.x, point.y); }
    void ClickTab(CUIXRibbonCategory* pCategory)
    {
        const CPoint point = pCategory->tab.rect.CenterPoint();
        DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, At(point));
        DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONUP, 0, At(point));
    }
    // The popup showing a copy of the category, NULL when none is open.
    CUIXRibbonPanelMenu* OpenPage() const
    {
        CUIXRibbonPanelMenu* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, CUIXPopupMenu::GetActivePopupMenu());
        return pPopup != NULL && pPopup->GetSafeHwnd() != NULL && pPopup->bar.category != NULL ? pPopup : NULL;
    }
    UIX_ACCESSIBILITY_DATA TabAccData(CUIXRibbonCategory* pCategory)
    {
        UIX_ACCESSIBILITY_DATA data;
        pCategory->tab.FillAccData(&ribbon, &data);
        return data;
    }

    CUIXDisableMenuAnimation animationOff;
    CUIXRibbonCategory* home = NULL;
    CUIXRibbonCategory* insert = NULL;
};

TEST_F(MinimizedRibbon, ATabClickDropsACopyOfThePageUnderTheTabs)
{
    UIX_ACCESSIBILITY_DATA closed = TabAccData(insert);
    EXPECT_EQ((DWORD)(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_HASPOPUP), closed.state);
    EXPECT_EQ(CString(_T("Open")), closed.defaultAction);

    ClickTab(insert);
    CUIXRibbonPanelMenu* pPopup = OpenPage();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(insert, ribbon.GetActiveCategory());
    EXPECT_TRUE(insert->tab.IsDroppedDown());
    EXPECT_EQ((DWORD)CUIXRibbonBar::hideElements, ribbon.hideFlags) << "the ribbon stays minimised";
    UIX_ACCESSIBILITY_DATA open = TabAccData(insert);
    EXPECT_EQ((DWORD)(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_HASPOPUP |
                      STATE_SYSTEM_PRESSED | STATE_SYSTEM_SELECTED),
              open.state);
    EXPECT_EQ(CString(_T("Close")), open.defaultAction);

    // A copy of the category's own class, each panel and element answering to the popup.
    CUIXRibbonPanelMenuBar& bar = pPopup->bar;
    CUIXRibbonCategory* pCopy = bar.category;
    EXPECT_NE(insert, pCopy);
    EXPECT_EQ(insert->GetRuntimeClass(), pCopy->GetRuntimeClass());
    EXPECT_EQ(&bar, pCopy->parentMenuBar);
    ASSERT_EQ(2, pCopy->GetCount());
    for (int i = 0; i < 2; i++) {
        CUIXRibbonPanel* pPanel = pCopy->GetPanel(i);
        EXPECT_EQ(pCopy, pPanel->parentCategory) << i;
        for (int j = 0; j < pPanel->GetCount(); j++) {
            EXPECT_EQ(&bar, pPanel->GetElement(j)->parentMenuBar) << i << j;
            EXPECT_EQ(pPanel, pPanel->GetElement(j)->GetParentPanel()) << i << j;
            EXPECT_EQ(insert->GetPanel(i)->GetElement(j), pPanel->GetElement(j)->GetOriginal()) << i << j;
        }
    }

    // Under the row of tabs, as wide as the part of the bar the frame shows, as tall as the page would be.
    CRect rectRibbon;
    ribbon.GetWindowRect(rectRibbon);
    CRect rectFrame;
    frame.GetClientRect(rectFrame);
    frame.ClientToScreen(rectFrame);
    CRect rectShown;
    ASSERT_TRUE(rectShown.IntersectRect(rectRibbon, rectFrame));
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    EXPECT_EQ(rectShown.left, rectPopup.left);
    EXPECT_EQ(rectRibbon.top + ribbon.tabRowRect.bottom, rectPopup.top);
    EXPECT_EQ(rectShown.Width(), rectPopup.Width());
    CRect rectBar;
    bar.GetClientRect(rectBar);
    {
        CClientDC dc(&ribbon);
        CFont* pOldFont = dc.SelectObject(CUIXVisualManager::GetInstance()->GetRibbonFont());
        EXPECT_EQ(insert->GetMaxHeight(&dc), rectBar.Height());
        dc.SelectObject(pOldFont);
    }
    EXPECT_EQ(rectBar, pCopy->rect);

    // The panels side by side inside the page, the elements inside their panels.
    const CRect rectFirst = pCopy->GetPanel(0)->rect;
    const CRect rectSecond = pCopy->GetPanel(1)->rect;
    ASSERT_FALSE(rectFirst.IsRectEmpty());
    ASSERT_FALSE(rectSecond.IsRectEmpty());
    EXPECT_LT(rectFirst.right, rectSecond.left);
    EXPECT_EQ(rectFirst.top, rectSecond.top);
    EXPECT_GE(rectFirst.left, rectBar.left);
    EXPECT_LE(rectSecond.right, rectBar.right);
    EXPECT_LE(rectFirst.bottom, rectBar.bottom);
    for (int i = 0; i < 2; i++) {
        for (int j = 0; j < 2; j++) {
            const CRect rectElement = pCopy->GetPanel(i)->GetElement(j)->rect;
            CRect rectInside;
            EXPECT_FALSE(rectElement.IsRectEmpty()) << i << j;
            EXPECT_TRUE(rectInside.IntersectRect(rectElement, pCopy->GetPanel(i)->rect) &&
                        rectInside == rectElement)
                << i << j;
        }
    }
    // The source page stays hidden on the bar.
    EXPECT_TRUE(insert->rect.IsRectEmpty());

    // Painted: the large image of Paste (the test strip's yellow) where the copy laid it out.
    bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    std::unique_ptr<Canvas> pixels = ClientPixels(bar);
    SaveCanvasShot(*pixels, _T("ribbon_minimized_page"));
    const CPoint ptImage = pCopy->GetPanel(1)->GetElement(0)->rect.CenterPoint();
    EXPECT_EQ(RGB(255, 255, 0), pixels->At(ptImage.x, ptImage.y - 10));
    // What the screen shows of the frame with the page over it.
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), NULL, 0) != 0) {
        CRect rectFrame;
        frame.GetWindowRect(rectFrame);
        Canvas screen(rectFrame.Width(), rectFrame.Height());
        HDC hScreen = ::GetDC(NULL);
        ::BitBlt(screen.dc.GetSafeHdc(), 0, 0, rectFrame.Width(), rectFrame.Height(), hScreen, rectFrame.left,
                 rectFrame.top, SRCCOPY);
        ::ReleaseDC(NULL, hScreen);
        SaveCanvasShot(screen, _T("ribbon_minimized_screen"));
    }

    // Accessibility counts the page's shown elements.
    long nChildren = 0;
    EXPECT_EQ(S_OK, bar.get_accChildCount(&nChildren));
    EXPECT_EQ(4, nChildren);
}

TEST_F(MinimizedRibbon, AButtonOfThePageRunsItsCommandAndThePageCloses)
{
    ClickTab(home);
    CUIXRibbonPanelMenu* pPopup = OpenPage();
    ASSERT_NE(nullptr, pPopup);
    const HWND hPopup = pPopup->GetSafeHwnd();
    CUIXRibbonPanelMenuBar& bar = pPopup->bar;
    bar.startCursor = CPoint(-1, -1);
    const CPoint point = bar.category->GetPanel(1)->GetElement(1)->rect.CenterPoint();
    DispatchAsLoop(bar.m_hWnd, WM_MOUSEMOVE, 0, At(point));
    EXPECT_TRUE(bar.category->GetPanel(1)->GetElement(1)->IsHighlighted());
    DispatchAsLoop(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, At(point));
    ASSERT_TRUE(::IsWindow(hPopup));
    DispatchAsLoop(bar.m_hWnd, WM_LBUTTONUP, 0, At(point));
    ASSERT_TRUE(PumpUntil([&] { return !frame.commands.empty() && !::IsWindow(hPopup); }, 5000));
    EXPECT_EQ(std::vector<UINT>{ID_TEST_NEW}, frame.commands);
    EXPECT_EQ(nullptr, OpenPage());
    EXPECT_FALSE(home->tab.IsDroppedDown());
    EXPECT_FALSE(home->tab.highlighted);
    EXPECT_EQ((DWORD)CUIXRibbonBar::hideElements, ribbon.hideFlags);
}

TEST_F(MinimizedRibbon, EscapeTheSameTabAndAnotherTabClose)
{
    ClickTab(home);
    CUIXRibbonPanelMenu* pPopup = OpenPage();
    ASSERT_NE(nullptr, pPopup);
    HWND hPopup = pPopup->GetSafeHwnd();
    DispatchAsLoop(hPopup, WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hPopup); }, 5000));
    EXPECT_FALSE(home->tab.IsDroppedDown());

    // The same tab again: the page goes up and does not come back.
    ClickTab(home);
    ASSERT_NE(nullptr, OpenPage());
    hPopup = OpenPage()->GetSafeHwnd();
    ClickTab(home);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hPopup); }, 5000));
    EXPECT_EQ(nullptr, OpenPage());
    EXPECT_FALSE(home->tab.IsDroppedDown());

    // Another tab: its page replaces the open one.
    ClickTab(home);
    ASSERT_NE(nullptr, OpenPage());
    hPopup = OpenPage()->GetSafeHwnd();
    ClickTab(insert);
    EXPECT_FALSE(::IsWindow(hPopup));
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_EQ(insert->GetName(), OpenPage()->bar.category->GetName());
    EXPECT_TRUE(insert->tab.IsDroppedDown());
    EXPECT_FALSE(home->tab.IsDroppedDown());

    // The accessible default action of the open tab closes it; that of a closed tab opens it.
    insert->tab.OnAccDefaultAction();
    EXPECT_EQ(nullptr, OpenPage());
    home->tab.OnAccDefaultAction();
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_EQ(home->GetName(), OpenPage()->bar.category->GetName());
}

TEST_F(MinimizedRibbon, KeysMoveAcrossThePanelsOfThePage)
{
    // Down on the focused tab in keyboard mode drops the page.
    ribbon.keyboardMode = TRUE;
    ribbon.SetFocus();
    insert->tab.focused = TRUE;
    DispatchAsLoop(ribbon.m_hWnd, WM_KEYDOWN, VK_DOWN, 1);
    CUIXRibbonPanelMenu* pPopup = OpenPage();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(insert->GetName(), pPopup->bar.category->GetName());
    insert->tab.focused = FALSE;
    ribbon.keyboardMode = FALSE;

    // Tab walks the elements of both panels in turn.
    CUIXRibbonPanelMenuBar& bar = pPopup->bar;
    CUIXRibbonCategory* pCopy = bar.category;
    std::vector<CUIXRibbonPanel*> visited;
    for (int i = 0; i < 4; i++) {
        pPopup->SendMessage(WM_KEYDOWN, VK_TAB, 1);
        CUIXBaseRibbonElement* pFocused = bar.GetFocusedElement();
        ASSERT_NE(nullptr, pFocused) << i;
        visited.push_back(pFocused->GetParentPanel());
    }
    EXPECT_EQ(pCopy->GetPanel(0), visited.front());
    EXPECT_EQ(pCopy->GetPanel(1), visited.back());
    // Escape closes the page and the keys go to the frame again.
    ribbon.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == ribbon.m_hWnd; }, 5000));
    const HWND hPopup = pPopup->GetSafeHwnd();
    pPopup->SendMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hPopup); }, 5000));
    EXPECT_TRUE(PumpUntil(
        [&] {
            const HWND hFocus = ::GetFocus();
            return hFocus != NULL && hFocus != ribbon.m_hWnd &&
                   (hFocus == frame.m_hWnd || ::IsChild(frame.m_hWnd, hFocus));
        },
        5000))
        << ::GetFocus();
}

TEST_F(MinimizedRibbon, ATabsKeyTipDropsThePageWithItsElementsTips)
{
    frame.newText = _T("New\nN4");
    ribbon.ShowKeyTips(NULL, TRUE);
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == ribbon.m_hWnd; }, 5000));
    ASSERT_EQ(0, ribbon.GetKeyTipLevel());
    DispatchAsLoop(ribbon.m_hWnd, WM_KEYDOWN, 'I', 1);
    CUIXRibbonPanelMenu* pPopup = OpenPage();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(insert->GetName(), pPopup->bar.category->GetName());
    // The first idle update shows the tips of the page's copy.
    EXPECT_TRUE(pPopup->bar.showKeyTipsWhenIdle);
    pPopup->bar.OnUpdateCmdUI(&frame, TRUE);
    EXPECT_EQ(1, ribbon.GetKeyTipLevel());
    EXPECT_EQ(pPopup->bar.category, ribbon.keyTipTarget);
    // Every button of the copy has its tip (the panels' own buttons may add theirs), and no tip is for the
    // hidden page.
    int nButtonTips = 0;
    for (int i = 0; i < ribbon.keyTips.GetSize(); i++) {
        CUIXBaseRibbonElement* pElement = ribbon.keyTips[i]->element;
        EXPECT_EQ(&pPopup->bar, pElement->parentMenuBar) << i;
        if (pElement->GetID() == ID_TEST_NEW || pElement->GetID() == ID_TEST_PASTE)
            nButtonTips++;
    }
    EXPECT_EQ(4, nButtonTips);
    // A tip's keys run the copy's element: the command reaches the frame and the page closes.
    const HWND hPopup = pPopup->GetSafeHwnd();
    // (Only New has a command handler here: the update disables Paste.)
    const CString strKeys = pPopup->bar.category->GetPanel(1)->GetElement(1)->GetKeys();
    ASSERT_EQ(2, strKeys.GetLength());
    EXPECT_TRUE(ribbon.TranslateKeyTip(strKeys[0]));
    EXPECT_TRUE(ribbon.TranslateKeyTip(strKeys[1]));
    ASSERT_TRUE(PumpUntil([&] { return !frame.commands.empty() && !::IsWindow(hPopup); }, 5000));
    EXPECT_EQ(std::vector<UINT>{ID_TEST_NEW}, frame.commands);
    EXPECT_EQ(-1, ribbon.GetKeyTipLevel()) << "the page's tips went with it";
}

TEST_F(MinimizedRibbon, ADoubleClickOnTheTabRestoresTheRibbonAndClosesThePage)
{
    ClickTab(insert);
    ASSERT_NE(nullptr, OpenPage());
    const HWND hPopup = OpenPage()->GetSafeHwnd();
    // Long enough after the click that activated the page.
    insert->activationTime = (clock_t)-1;
    DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, At(insert->tab.rect.CenterPoint()));
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(0u, ribbon.hideFlags);
    EXPECT_EQ(insert, ribbon.GetActiveCategory());
    EXPECT_FALSE(insert->tab.IsDroppedDown());
    ribbon.RecalcLayout();
    EXPECT_FALSE(insert->rect.IsRectEmpty());
    EXPECT_FALSE(insert->GetPanel(0)->rect.IsRectEmpty());
}

// A bar too narrow for the page: the copy collapses its panels, a collapsed panel drops its own popup from the
// page, and a command there closes both; narrower still, the row scrolls by its buttons.
TEST_F(MinimizedRibbon, ANarrowPageCollapsesItsPanelsWhichDropDownFromIt)
{
    ribbon.SetWindowPos(NULL, 0, 0, 130, 120, SWP_NOZORDER | SWP_NOACTIVATE);
    ribbon.RecalcLayout();
    ClickTab(home);
    CUIXRibbonPanelMenu* pPage = OpenPage();
    ASSERT_NE(nullptr, pPage);
    const HWND hPage = pPage->GetSafeHwnd();
    CUIXRibbonCategory* pCopy = pPage->bar.category;
    ASSERT_TRUE(pCopy->GetPanel(0)->IsCollapsed());
    ASSERT_TRUE(pCopy->GetPanel(1)->IsCollapsed());

    // Command UI reaches the copy: New disabled by the frame's handler shows disabled in the page.
    frame.newEnabled = FALSE;
    pPage->bar.OnUpdateCmdUI(&frame, FALSE);
    EXPECT_TRUE(pCopy->GetPanel(0)->GetElement(1)->IsDisabled());
    frame.newEnabled = TRUE;
    pPage->bar.OnUpdateCmdUI(&frame, FALSE);
    EXPECT_FALSE(pCopy->GetPanel(0)->GetElement(1)->IsDisabled());

    // The collapsed panel's button drops the panel from the page.
    CUIXRibbonPanelMenuBar& pageBar = pPage->bar;
    pageBar.startCursor = CPoint(-1, -1);
    const CPoint ptButton = pCopy->GetPanel(0)->GetDefaultButton().rect.CenterPoint();
    DispatchAsLoop(pageBar.m_hWnd, WM_MOUSEMOVE, 0, At(ptButton));
    DispatchAsLoop(pageBar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, At(ptButton));
    DispatchAsLoop(pageBar.m_hWnd, WM_LBUTTONUP, 0, At(ptButton));
    CUIXRibbonPanelMenu* pPanelPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, CUIXPopupMenu::GetActivePopupMenu());
    ASSERT_NE(nullptr, pPanelPopup);
    ASSERT_NE(pPage, pPanelPopup);
    EXPECT_TRUE(::IsWindow(hPage)) << "the page stays under the panel's popup";
    EXPECT_EQ(home->GetPanel(0), pPanelPopup->bar.sourcePanel) << "a copy of the panel itself";
    EXPECT_EQ(&ribbon, pPanelPopup->bar.GetRibbonBar());
    EXPECT_EQ(&pCopy->GetPanel(0)->GetDefaultButton(), pageBar.category->GetDroppedDown());
    const HWND hPanelPopup = pPanelPopup->GetSafeHwnd();
    CUIXRibbonPanelMenuBar& panelBar = pPanelPopup->bar;
    panelBar.startCursor = CPoint(-1, -1);
    const CPoint ptNew = panelBar.panel->GetElement(1)->rect.CenterPoint();
    DispatchAsLoop(panelBar.m_hWnd, WM_MOUSEMOVE, 0, At(ptNew));
    DispatchAsLoop(panelBar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, At(ptNew));
    DispatchAsLoop(panelBar.m_hWnd, WM_LBUTTONUP, 0, At(ptNew));
    ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(hPanelPopup) && !::IsWindow(hPage); }, 5000));
    EXPECT_EQ(std::vector<UINT>{ID_TEST_NEW}, frame.commands);
    EXPECT_FALSE(home->tab.IsDroppedDown());

    // Narrower than the collapsed panels: the right scroll button shows and moves the row.
    ribbon.SetWindowPos(NULL, 0, 0, 60, 120, SWP_NOZORDER | SWP_NOACTIVATE);
    ribbon.RecalcLayout();
    ClickTab(home);
    pPage = OpenPage();
    ASSERT_NE(nullptr, pPage);
    pCopy = pPage->bar.category;
    ASSERT_FALSE(pCopy->rightScroll.rect.IsRectEmpty());
    EXPECT_TRUE(pCopy->leftScroll.rect.IsRectEmpty());
    EXPECT_EQ(&pPage->bar, pCopy->rightScroll.parentMenuBar);
    const CRect rectFirstBefore = pCopy->GetPanel(0)->rect;
    ASSERT_FALSE(rectFirstBefore.IsRectEmpty());
    pPage->bar.startCursor = CPoint(-1, -1);
    const CPoint ptScroll = pCopy->rightScroll.rect.CenterPoint();
    DispatchAsLoop(pPage->bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, At(ptScroll));
    DispatchAsLoop(pPage->bar.m_hWnd, WM_LBUTTONUP, 0, At(ptScroll));
    EXPECT_GT(pCopy->scrollOffset, 0);
    const CRect rectFirstAfter = pCopy->GetPanel(0)->rect;
    EXPECT_TRUE(rectFirstAfter.IsRectEmpty() || rectFirstAfter.left < rectFirstBefore.left) << "moved left";
    EXPECT_FALSE(pCopy->leftScroll.rect.IsRectEmpty());
    EXPECT_EQ(0, home->scrollOffset) << "the source does not scroll";
}

// Escape walks the key tips back the way they came: from a collapsed panel's popup to the page it dropped from,
// from the page to the tabs, and out.
TEST_F(MinimizedRibbon, EscapeTakesTheKeyTipsBackThroughThePopupsTheyCameThrough)
{
    ribbon.SetWindowPos(NULL, 0, 0, 130, 120, SWP_NOZORDER | SWP_NOACTIVATE);
    ribbon.RecalcLayout();
    home->GetPanel(0)->GetDefaultButton().SetKeys(_T("ZC"));
    ribbon.ShowKeyTips(NULL, TRUE);
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == ribbon.m_hWnd; }, 5000));
    DispatchAsLoop(ribbon.m_hWnd, WM_KEYDOWN, 'H', 1);
    CUIXRibbonPanelMenu* pPage = OpenPage();
    ASSERT_NE(nullptr, pPage);
    const HWND hPage = pPage->GetSafeHwnd();
    pPage->bar.OnUpdateCmdUI(&frame, TRUE);
    CUIXRibbonCategory* pCopy = pPage->bar.category;
    ASSERT_EQ(pCopy, ribbon.keyTipTarget);
    ASSERT_TRUE(pCopy->GetPanel(0)->IsCollapsed());

    // The collapsed panel's tip drops the panel from the page, with the tips of its own elements.
    EXPECT_TRUE(ribbon.TranslateKeyTip('Z'));
    EXPECT_TRUE(ribbon.TranslateKeyTip('C'));
    CUIXRibbonPanelMenu* pPanelPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, CUIXPopupMenu::GetActivePopupMenu());
    ASSERT_NE(nullptr, pPanelPopup);
    ASSERT_NE(pPage, pPanelPopup);
    const HWND hPanelPopup = pPanelPopup->GetSafeHwnd();
    pPanelPopup->bar.OnUpdateCmdUI(&frame, TRUE);
    ASSERT_EQ(pPanelPopup->bar.panel, ribbon.keyTipTarget);
    EXPECT_EQ(pCopy, ribbon.keyTipBackTarget) << "back to the page copy the panel dropped from";

    // Escape: the panel's popup closes and the page's tips are back, the page still open.
    DispatchAsLoop(hPanelPopup, WM_KEYDOWN, VK_ESCAPE, 1);
    ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(hPanelPopup); }, 5000));
    ASSERT_TRUE(::IsWindow(hPage));
    EXPECT_EQ(1, ribbon.GetKeyTipLevel());
    EXPECT_EQ(pCopy, ribbon.keyTipTarget);
    ASSERT_GT(ribbon.keyTips.GetSize(), 0);
    for (int i = 0; i < ribbon.keyTips.GetSize(); i++)
        EXPECT_EQ(&pPage->bar, ribbon.keyTips[i]->element->parentMenuBar) << i;

    // Escape again: the page closes and the tabs' tips are back; once more and the keyboard mode ends.
    DispatchAsLoop(hPage, WM_KEYDOWN, VK_ESCAPE, 1);
    ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(hPage); }, 5000));
    EXPECT_EQ(0, ribbon.GetKeyTipLevel());
    EXPECT_EQ(nullptr, ribbon.keyTipTarget);
    DispatchAsLoop(ribbon.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_EQ(-1, ribbon.GetKeyTipLevel());
}

// The same on a ribbon shown whole: Escape from a collapsed panel's popup brings the page's tips back.
TEST_F(MinimizedRibbon, EscapeFromACollapsedPanelsPopupBringsThePagesTipsBack)
{
    ribbon.ToggleMinimizeState();
    ASSERT_EQ(0u, ribbon.hideFlags);
    ribbon.SetWindowPos(NULL, 0, 0, 130, 120, SWP_NOZORDER | SWP_NOACTIVATE);
    ribbon.RecalcLayout();
    ASSERT_TRUE(home->GetPanel(0)->IsCollapsed());
    home->GetPanel(0)->GetDefaultButton().SetKeys(_T("ZC"));
    ribbon.ShowKeyTips(home, TRUE);
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == ribbon.m_hWnd; }, 5000));
    ribbon.ShowKeyTips(home, FALSE);
    ASSERT_EQ(home, ribbon.keyTipTarget);
    EXPECT_TRUE(ribbon.TranslateKeyTip('Z'));
    EXPECT_TRUE(ribbon.TranslateKeyTip('C'));
    CUIXRibbonPanelMenu* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, CUIXPopupMenu::GetActivePopupMenu());
    ASSERT_NE(nullptr, pPopup);
    const HWND hPopup = pPopup->GetSafeHwnd();
    pPopup->bar.OnUpdateCmdUI(&frame, TRUE);
    ASSERT_EQ(pPopup->bar.panel, ribbon.keyTipTarget);
    EXPECT_EQ(home, ribbon.keyTipBackTarget);
    DispatchAsLoop(hPopup, WM_KEYDOWN, VK_ESCAPE, 1);
    ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(hPopup); }, 5000));
    EXPECT_EQ(1, ribbon.GetKeyTipLevel());
    EXPECT_EQ(home, ribbon.keyTipTarget);
    EXPECT_EQ(::GetFocus(), ribbon.m_hWnd);
}

// Restored by Ctrl+F1 (the toggle) or torn down with the page open: the page goes first, and nothing of it is
// used after (the heap checks fill freed blocks).
TEST_F(MinimizedRibbon, RestoringOrDestroyingTheBarWithThePageOpenClosesItFirst)
{
    ClickTab(insert);
    ASSERT_NE(nullptr, OpenPage());
    HWND hPopup = OpenPage()->GetSafeHwnd();
    ribbon.ToggleMinimizeState();
    EXPECT_EQ(0u, ribbon.hideFlags);
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_FALSE(insert->tab.IsDroppedDown());

    ribbon.ToggleMinimizeState();
    ribbon.RecalcLayout();
    ClickTab(home);
    ASSERT_NE(nullptr, OpenPage());
    hPopup = OpenPage()->GetSafeHwnd();
    {
        auto pBar = std::make_unique<CUIXRibbonBar>();
        ASSERT_TRUE(pBar->Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 120), &frame, 0xE8FE));
        CUIXRibbonCategory* pCategory = new CUIXRibbonCategory(NULL, _T("&Extra"));
        pBar->AddCategory(pCategory);
        LoadTestStrips(*pCategory);
        CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Extra"));
        pCategory->AddPanel(pPanel);
        pPanel->Add(new CUIXRibbonButton(ID_TEST_NEW, _T("New"), 1));
        ASSERT_TRUE(pBar->SetActiveCategory(pCategory));
        pBar->hideFlags = CUIXRibbonBar::hideElements;
        pBar->RecalcLayout();
        ribbon.CloseCategoryPopup();
        ASSERT_TRUE(pBar->SetActiveCategory(pCategory));
        CUIXRibbonPanelMenu* pExtra = OpenPage();
        ASSERT_NE(nullptr, pExtra);
        hPopup = pExtra->GetSafeHwnd();
        // Deleted with its window and the page still up.
        pBar.reset();
    }
    EXPECT_FALSE(::IsWindow(hPopup));
    Pump();
}

} // namespace

namespace {

// Counts the TTM_POP messages tooltip windows get, through a window procedure put in front of theirs.
struct PopCounter
{
    static std::map<HWND, int>& Pops()
    {
        static std::map<HWND, int> pops;
        return pops;
    }
    static std::map<HWND, WNDPROC>& Procs()
    {
        static std::map<HWND, WNDPROC> procs;
        return procs;
    }
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == TTM_POP)
            Pops()[hWnd]++;
        return ::CallWindowProc(Procs()[hWnd], hWnd, message, wParam, lParam);
    }
    explicit PopCounter(HWND hWnd) : wnd(hWnd)
    {
        Pops()[wnd] = 0;
        Procs()[wnd] = (WNDPROC)::SetWindowLongPtr(wnd, GWLP_WNDPROC, (LONG_PTR)&Proc);
    }
    ~PopCounter() { ::SetWindowLongPtr(wnd, GWLP_WNDPROC, (LONG_PTR)Procs()[wnd]); }
    int Count() const { return Pops()[wnd]; }
    HWND wnd;
};

} // namespace

// A scroll button of a page dropped down from the minimised bar takes down the page's tooltip when the mouse
// comes over it, not the bar's.
TEST_F(MinimizedRibbon, AScrollButtonOnADroppedPageTakesDownThePagesTooltip)
{
    ribbon.SetWindowPos(NULL, 0, 0, 60, 120, SWP_NOZORDER | SWP_NOACTIVATE);
    ribbon.RecalcLayout();
    ClickTab(home);
    CUIXRibbonPanelMenu* pPage = OpenPage();
    ASSERT_NE(nullptr, pPage);
    CUIXRibbonCategory* pCopy = pPage->bar.category;
    ASSERT_FALSE(pCopy->rightScroll.rect.IsRectEmpty());
    CUIXToolTipCtrl barTip;
    if (ribbon.toolTip == NULL) {
        ASSERT_TRUE(barTip.Create(&ribbon));
        ribbon.toolTip = &barTip;
    }
    CUIXToolTipCtrl pageTip;
    if (pPage->bar.ToolTip == NULL) {
        ASSERT_TRUE(pageTip.Create(&pPage->bar));
        pPage->bar.ToolTip = &pageTip;
    }
    {
        PopCounter barPops(ribbon.toolTip->GetSafeHwnd()), pagePops(pPage->bar.ToolTip->GetSafeHwnd());
        pPage->bar.startCursor = CPoint(-1, -1);
        DispatchAsLoop(pPage->bar.m_hWnd, WM_MOUSEMOVE, 0, At(pCopy->rightScroll.rect.CenterPoint()));
        EXPECT_TRUE(pCopy->rightScroll.IsHighlighted());
        EXPECT_EQ(1, pagePops.Count());
        EXPECT_EQ(0, barPops.Count());
    }
    if (pPage->bar.ToolTip == &pageTip)
        pPage->bar.ToolTip = NULL;
    if (ribbon.toolTip == &barTip)
        ribbon.toolTip = NULL;
    pPage->SendMessage(WM_CLOSE);
    Pump();
}

// A page dropped down from the minimised bar names the tab that dropped it as its popup's owner; the page on the
// bar has none.
TEST_F(MinimizedRibbon, ADroppedPagesOwnerButtonIsItsTab)
{
    ClickTab(home);
    CUIXRibbonPanelMenu* pPage = OpenPage();
    ASSERT_NE(nullptr, pPage);
    EXPECT_EQ(&home->tab, pPage->bar.category->GetPopupOwnerButton());
    EXPECT_EQ(nullptr, home->GetPopupOwnerButton());
    pPage->SendMessage(WM_CLOSE);
    Pump();
}
