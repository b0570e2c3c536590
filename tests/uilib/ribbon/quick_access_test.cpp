// The quick access toolbar: the commands' key tips by position, the customize button with every command shown
// (arrow glyph, no keys, the bar's customize menu) and with commands hidden (chevron, "00", "More Buttons", the
// overflow popup ending with a copy of the button), and its accessible navigation.
#include "UIXRibbonContextCaption.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXRibbonQuickAccessToolbar.h"
#include "UIXRibbonTab.h"

#include "ribbon_testing.h"

#include <memory>
#include <vector>

namespace {

// A bar that records its customize menu instead of showing one, or shows the real one when asked.
class RecordingMenuBar : public CUIXRibbonBar
{
public:
    BOOL ShowQuickAccessCustomizeMenu(CWnd* pWnd, int x, int y,
                                      CUIXRibbonQuickAccessCustomizeButton* pButton) override
    {
        if (realMenu)
            return CUIXRibbonBar::ShowQuickAccessCustomizeMenu(pWnd, x, y, pButton);
        menus.push_back({CPoint(x, y), pButton});
        owner = pWnd;
        return answer;
    }
    struct Menu
    {
        CPoint point;
        CUIXRibbonQuickAccessCustomizeButton* button;
    };
    std::vector<Menu> menus;
    CWnd* owner = NULL;
    BOOL answer = TRUE;
    BOOL realMenu = FALSE;
};

class QuickAccess : public RibbonHost
{
protected:
    void SetUp() override
    {
        RibbonHost::SetUp();
        ASSERT_TRUE(bar.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 130, 600, 250), &frame, 0xE8FE));
        bar.AddCategory(new CUIXRibbonCategory(NULL, _T("&Home")));
        bar.AddCategory(new CUIXRibbonCategory(NULL, _T("&Insert")));
        ASSERT_TRUE(bar.SetActiveCategory(bar.GetCategory(0)));
    }
    void TearDown() override
    {
        bar.DestroyWindow();
        RibbonHost::TearDown();
    }
    // Commands with their own ids, added through copies.
    void AddCommands(int nCount)
    {
        for (int i = 0; i < nCount; i++) {
            sources.emplace_back(new CUIXRibbonButton(ID_TEST_NEW + 100 + (UINT)sources.size(), _T("Cmd"), 1));
            sources.back()->SetParentRibbonBar(&bar);
            bar.quickAccessToolbar.Add(sources.back().get());
        }
    }
    CUIXRibbonQuickAccessToolbar& Toolbar() { return bar.quickAccessToolbar; }
    CUIXRibbonQuickAccessCustomizeButton* Customize() { return Toolbar().GetCustomizeButton(); }

    RecordingMenuBar bar;
    std::vector<std::unique_ptr<CUIXRibbonButton>> sources;
};

TEST_F(QuickAccess, KeysByPosition)
{
    AddCommands(46);
    ASSERT_EQ(46, Toolbar().GetCommandCount());
    struct Case
    {
        int index;
        LPCTSTR keys;
    } cases[] = {{0, _T("1")},   {8, _T("9")},   {9, _T("09")}, {17, _T("01")},
                 {18, _T("0a")}, {43, _T("0z")}, {44, _T("")},  {45, _T("")}};
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.keys), Toolbar().GetButton(c.index)->GetKeys()) << c.index;
    // Copies, each on the bar and before the customize button, which stays last.
    EXPECT_TRUE(Toolbar().GetButton(0)->IsQATCopy());
    EXPECT_EQ(&bar, Toolbar().GetButton(0)->GetRibbonBar());
    EXPECT_NE(sources[0].get(), Toolbar().GetButton(0));
    EXPECT_EQ(Customize(), Toolbar().GetButton(46));
    EXPECT_EQ(Toolbar().GetButton(3), bar.FindByID(sources[3]->GetID()));
    EXPECT_EQ(nullptr, bar.FindByID(sources[3]->GetID(), TRUE, TRUE));
    // Taking one off renumbers the rest.
    Toolbar().RemoveCommand(0);
    EXPECT_EQ(CString(_T("1")), Toolbar().GetButton(0)->GetKeys());
    EXPECT_EQ(CString(_T("0z")), Toolbar().GetButton(43)->GetKeys());
    EXPECT_EQ(CString(_T("")), Toolbar().GetButton(44)->GetKeys());
}

TEST_F(QuickAccess, EverythingShownOpensTheCustomizeMenu)
{
    AddCommands(2);
    bar.RecalcLayout();
    ASSERT_FALSE(Toolbar().rect.IsRectEmpty());
    // Below the ribbon, under the page; the commands' rectangle ends where the customize button began.
    EXPECT_EQ(bar.GetCategory(0)->rect.bottom, Toolbar().rect.top);
    EXPECT_EQ(Toolbar().rect.left, Toolbar().commandsRect.left);
    EXPECT_LE(Toolbar().commandsRect.right, Customize()->rect.left);
    EXPECT_GE(Toolbar().commandsRect.right, Toolbar().GetButton(1)->rect.right);
    // The bar gives the toolbar room for the margin before its first command beside its measure: all show.
    EXPECT_EQ(Toolbar().rect.left + CUIXRibbonButtonsGroup::kQuickAccessMarginX, Toolbar().GetButton(0)->rect.left);
    EXPECT_EQ(0, Customize()->hiddenElements.GetSize());
    EXPECT_EQ(29, Customize()->GetGlyph());
    Canvas paper(600, 200);
    bar.DoPaint(&paper.dc);
    SaveCanvasShot(paper, _T("ribbon_quick_access"));
    EXPECT_EQ(CString(), Customize()->GetKeys());
    EXPECT_NE(CString(_T("More Buttons")), Customize()->GetToolTipText());

    Customize()->OnLButtonDown(Customize()->rect.CenterPoint());
    ASSERT_EQ(1u, bar.menus.size());
    CRect rectScreen = Customize()->rect;
    bar.ClientToScreen(&rectScreen);
    EXPECT_EQ(CPoint(rectScreen.left, rectScreen.bottom), bar.menus[0].point);
    EXPECT_EQ(Customize(), bar.menus[0].button);
    EXPECT_EQ(&bar, bar.owner);
    EXPECT_TRUE(Customize()->IsDroppedDown());
    // A menu not shown leaves the button up.
    Customize()->droppedDown = FALSE;
    bar.answer = FALSE;
    Customize()->OnKeyTip(FALSE);
    EXPECT_EQ(2u, bar.menus.size());
    EXPECT_FALSE(Customize()->IsDroppedDown());
    // Behind the backstage view the button does nothing.
    bar.SetBackstageMode(TRUE);
    Customize()->OnLButtonDown(CPoint(-1, -1));
    EXPECT_EQ(2u, bar.menus.size());
    bar.SetBackstageMode(FALSE);
}

TEST_F(QuickAccess, HiddenCommandsGoBehindTheChevron)
{
    AddCommands(12);
    bar.SetWindowPos(NULL, 0, 0, 120, 200, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    bar.RecalcLayout();
    ASSERT_GT(Customize()->hiddenElements.GetSize(), 1);
    EXPECT_EQ(Customize(), Customize()->hiddenElements[Customize()->hiddenElements.GetSize() - 1]);
    for (int i = 0; i < Customize()->hiddenElements.GetSize() - 1; i++)
        EXPECT_TRUE(Customize()->hiddenElements[i]->rect.IsRectEmpty()) << i;
    EXPECT_FALSE(Customize()->rect.IsRectEmpty());
    EXPECT_EQ(31, Customize()->GetGlyph());
    Canvas paper(120, 200);
    bar.DoPaint(&paper.dc);
    EXPECT_EQ(CString(_T("00")), Customize()->GetKeys());
    EXPECT_EQ(CString(_T("More Buttons")), Customize()->GetToolTipText());

    Customize()->OnLButtonDown(Customize()->rect.CenterPoint());
    EXPECT_TRUE(bar.menus.empty());
    CUIXRibbonPanelMenu* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, Customize()->popupMenu);
    ASSERT_NE(nullptr, pPopup);
    ASSERT_NE(nullptr, pPopup->GetSafeHwnd());
    EXPECT_TRUE(pPopup->bar.quickAccessPopup);
    ASSERT_NE(nullptr, pPopup->bar.panel);
    const int nCount = pPopup->bar.panel->GetCount();
    ASSERT_EQ(Customize()->hiddenElements.GetSize(), nCount);
    CUIXBaseRibbonElement* pLast = pPopup->bar.panel->GetElement(nCount - 1);
    EXPECT_TRUE(pLast->IsKindOf(RUNTIME_CLASS(CUIXRibbonQuickAccessCustomizeButton)));
    EXPECT_NE((CUIXBaseRibbonElement*)Customize(), pLast);
    pPopup->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(nullptr, Customize()->popupMenu);
}

// The copy of the customize button at the end of the overflow popup opens the bar's real customize menu; once
// the menu is gone the copy is up again and the popup follows the mouse, while the toolbar's own button stays
// dropped down with its popup.
TEST_F(QuickAccess, TheCustomizeMenuFromTheOverflowPopupLetsItsCopyUpAndThePopupListening)
{
    AddCommands(12);
    bar.SetWindowPos(NULL, 0, 0, 120, 200, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    bar.RecalcLayout();
    bar.realMenu = TRUE;
    const CPoint ptChevron = Customize()->rect.CenterPoint();
    DispatchAsLoop(bar.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptChevron.x, ptChevron.y));
    DispatchAsLoop(bar.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(ptChevron.x, ptChevron.y));
    CUIXRibbonPanelMenu* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, Customize()->popupMenu);
    ASSERT_NE(nullptr, pPopup);
    CUIXRibbonPanelMenuBar& popupBar = pPopup->bar;
    popupBar.startCursor = CPoint(-1, -1);
    CUIXRibbonPanel* pPanel = popupBar.panel;
    ASSERT_NE(nullptr, pPanel);
    auto* pCopy = DYNAMIC_DOWNCAST(CUIXRibbonQuickAccessCustomizeButton, pPanel->GetElement(pPanel->GetCount() - 1));
    ASSERT_NE(nullptr, pCopy);
    ASSERT_EQ(0, pCopy->hiddenElements.GetSize());

    // The menu's own loop reads the Escape waiting in the queue and ends.
    popupBar.PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    const CPoint ptCopy = pCopy->rect.CenterPoint();
    popupBar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptCopy.x, ptCopy.y));
    popupBar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptCopy.x, ptCopy.y));
    ASSERT_TRUE(::IsWindow(pPopup->GetSafeHwnd()));
    EXPECT_FALSE(pCopy->IsDroppedDown());
    EXPECT_TRUE(Customize()->IsDroppedDown()) << "the toolbar's button still has its popup";
    EXPECT_EQ(pPopup, Customize()->popupMenu);

    // The mouse over a hidden command highlights it.
    CUIXBaseRibbonElement* pFirst = pPanel->GetElement(0);
    CPoint ptFirst = pFirst->rect.CenterPoint(), ptScreen = ptFirst;
    popupBar.ClientToScreen(&ptScreen);
    ASSERT_TRUE(::SetCursorPos(ptScreen.x, ptScreen.y));
    PumpUntil([&] {
        CPoint ptNow;
        ::GetCursorPos(&ptNow);
        return ptNow == ptScreen;
    });
    popupBar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptFirst.x, ptFirst.y));
    EXPECT_EQ(pFirst, pPanel->GetHighlighted());
    pPopup->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(nullptr, Customize()->popupMenu);
}

TEST_F(QuickAccess, AccessibleNavigation)
{
    AddCommands(3);
    bar.RecalcLayout();
    long nCount = 0;
    ASSERT_EQ(S_OK, Toolbar().get_accChildCount(&nCount));
    EXPECT_EQ(4, nCount); // the commands and the customize button
    VARIANT varSelf;
    varSelf.vt = VT_I4;
    varSelf.lVal = 0;
    VARIANT varEnd;
    struct Case
    {
        long from;
        long dir;
        HRESULT hr;
        long to; // -1: no child answered
    } cases[] = {{0, NAVDIR_FIRSTCHILD, S_OK, 1}, {0, NAVDIR_LASTCHILD, S_OK, 4}, {2, NAVDIR_NEXT, S_OK, 3},
                 {2, NAVDIR_LEFT, S_OK, 1},       {1, NAVDIR_PREVIOUS, S_FALSE, -1}, {4, NAVDIR_RIGHT, S_FALSE, -1},
                 {2, NAVDIR_FIRSTCHILD, S_FALSE, -1}, {0, NAVDIR_UP, S_FALSE, -1},
                 {0, NAVDIR_LEFT, S_FALSE, -1}}; // no application button
    for (const Case& c : cases) {
        VARIANT varStart;
        varStart.vt = VT_I4;
        varStart.lVal = c.from;
        EXPECT_EQ(c.hr, Toolbar().accNavigate(c.dir, varStart, &varEnd)) << c.from << " " << c.dir;
        EXPECT_EQ(c.to < 0 ? VT_EMPTY : VT_I4, varEnd.vt) << c.from << " " << c.dir;
        if (c.to >= 0) {
            EXPECT_EQ(c.to, varEnd.lVal) << c.from << " " << c.dir;
        }
    }
    // Right of the toolbar: the group of tabs, or the first caption of a shown context when there is one.
    ASSERT_EQ(S_OK, Toolbar().accNavigate(NAVDIR_NEXT, varSelf, &varEnd));
    ASSERT_EQ(VT_DISPATCH, varEnd.vt);
    EXPECT_EQ(bar.tabsGroup.GetIDispatch(FALSE), varEnd.pdispVal);
    varEnd.pdispVal->Release();
    bar.AddContextCategory(_T("Design"), _T("Table"), 9, 3);
    bar.AddContextCategory(_T("Format"), _T("Picture"), 7, 1);
    ASSERT_EQ(S_OK, Toolbar().accNavigate(NAVDIR_RIGHT, varSelf, &varEnd));
    EXPECT_EQ(bar.tabsGroup.GetIDispatch(FALSE), varEnd.pdispVal) << "hidden contexts do not count";
    varEnd.pdispVal->Release();
    bar.ShowContextCategories(7);
    bar.ShowContextCategories(9);
    ASSERT_EQ(S_OK, Toolbar().accNavigate(NAVDIR_NEXT, varSelf, &varEnd));
    ASSERT_EQ(VT_DISPATCH, varEnd.vt);
    EXPECT_EQ(bar.FindContextCaption(9)->GetIDispatch(FALSE), varEnd.pdispVal);
    varEnd.pdispVal->Release();
    // Left of the page: the toolbar's last button.
    ASSERT_EQ(S_OK, bar.GetCategory(0)->accNavigate(NAVDIR_PREVIOUS, varSelf, &varEnd));
    ASSERT_EQ(VT_DISPATCH, varEnd.vt);
    EXPECT_EQ(Customize()->GetIDispatch(FALSE), varEnd.pdispVal);
    varEnd.pdispVal->Release();

    UIX_ACCESSIBILITY_DATA data;
    Toolbar().FillAccData(&bar, &data);
    EXPECT_EQ(CString(_T("Quick Access Toolbar")), data.name);
    EXPECT_EQ(ROLE_SYSTEM_TOOLBAR, data.role);
    VARIANT varHit;
    CPoint ptFirst = Toolbar().GetButton(0)->rect.CenterPoint();
    bar.ClientToScreen(&ptFirst);
    ASSERT_EQ(S_OK, Toolbar().accHitTest(ptFirst.x, ptFirst.y, &varHit));
    EXPECT_EQ(1, varHit.lVal);
    VARIANT varChild;
    varChild.vt = VT_I4;
    varChild.lVal = 9;
    EXPECT_EQ(E_INVALIDARG, Toolbar().accDoDefaultAction(varChild));
    EXPECT_EQ(S_FALSE, Toolbar().accDoDefaultAction(varSelf));
    varChild.lVal = 1;
    EXPECT_EQ(S_OK, Toolbar().accDoDefaultAction(varChild));
    Pump();
    EXPECT_EQ(std::vector<UINT>{sources[0]->GetID()}, frame.commands);
}

} // namespace

namespace {

// A toolbar popup that keeps what its strip told it about the mouse.
class CRecordingToolbarPopup : public CUIXRibbonPanelMenu
{
public:
    CRecordingToolbarPopup(CUIXRibbonBar* pRibbonBar, const CUIXRibbonElementArray& elements,
                           std::vector<BOOL>& seen)
        : CUIXRibbonPanelMenu(pRibbonBar, elements, TRUE), mouseInside(seen)
    {
    }
    void OnMouseInsideChanged(BOOL bInside) override { mouseInside.push_back(bInside); }
    std::vector<BOOL>& mouseInside;
};

} // namespace

TEST_F(QuickAccess, AToolbarPopupHearsWhenTheMouseComesOverItsStripAndLeavesIt)
{
    AddCommands(3);
    bar.RecalcLayout();
    CUIXRibbonElementArray elements;
    for (const auto& source : sources)
        elements.Add(source.get());
    std::vector<BOOL> seen;
    CRect rectBar;
    bar.GetWindowRect(rectBar);
    CRecordingToolbarPopup* pPopup = new CRecordingToolbarPopup(&bar, elements, seen);
    ASSERT_TRUE(pPopup->Create(&bar, rectBar.left + 20, rectBar.bottom, NULL));
    pPopup->bar.startCursor = CPoint(-1, -1);
    Pump();
    ASSERT_NE(nullptr, pPopup->bar.panel);
    ASSERT_EQ(3, pPopup->bar.panel->GetCount());
    const CPoint point = pPopup->bar.panel->GetElement(1)->GetRect().CenterPoint();
    // Over an element twice, then the cursor is far away when the bar hears the mouse left.
    pPopup->bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    pPopup->bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x + 1, point.y));
    const std::vector<BOOL> seenOver = seen;
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    ::SetCursorPos(rectPopup.right + 200, rectPopup.bottom + 200);
    pPopup->bar.SendMessage(WM_MOUSELEAVE);
    const std::vector<BOOL> seenAfter = seen;
    pPopup->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(std::vector<BOOL>{TRUE}, seenOver) << "told once, when the mouse came over the strip";
    EXPECT_EQ((std::vector<BOOL>{TRUE, FALSE}), seenAfter);
}
