// The ribbon bar's window: the tab row laid out and squeezed, the active page painted (pixels), presses that run
// elements and activate tabs, a held scroll button repeating on timer 1 until the row ends, caption presses and
// the system-menu square, context categories under their captions; and its keyboard mode in a real library
// frame: Ctrl+F1, Alt with timer 2 and its release, F10, key tips narrowed by a first key (context tabs too), and
// the frame's deactivation taking them down.
#include "UIXContextMenuManager.h"
#include "UIXDisableMenuAnimation.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonContextCaption.h"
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

    // With the quick access toolbar in the caption the area ends one pixel before it.
    const int nSide = rectCaption.Height();
    ribbon.quickAccessToolbar.rect.SetRect(nSide + 40, 0, nSide + 100, nSide);
    struct Case
    {
        int x;
        size_t menus;
        size_t ncPresses;
    } cases[] = {{nSide + 38, 2, 1}, {nSide + 39, 2, 2}};
    for (const Case& c : cases) {
        DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, At(CPoint(c.x, 2)));
        DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONUP, 0, At(CPoint(c.x, 2)));
        EXPECT_EQ(c.menus, menus.shown.size()) << c.x;
        EXPECT_EQ(c.ncPresses, frame.ncPresses.size()) << c.x;
    }
    EXPECT_EQ(ptMenu, menus.shown.back());
}

// Two contexts whose categories interleave: Format (7), Design (9), Arrange (7), Layout (9).
class BarContexts : public BarWindow
{
protected:
    void SetUp() override
    {
        BarWindow::SetUp();
        struct
        {
            LPCTSTR name;
            UINT context;
        } added[] = {{_T("Format"), kPicture}, {_T("Design\nJD"), kTable}, {_T("Arrange"), kPicture},
                     {_T("Layout"), kTable}};
        for (const auto& a : added) {
            CUIXRibbonCategory* pCategory =
                ribbon.AddContextCategory(a.name, a.context == kPicture ? _T("Picture") : _T("Table"), a.context,
                                          a.context == kPicture ? 1 : 3);
            LoadTestStrips(*pCategory);
            CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Tools"));
            pCategory->AddPanel(pPanel);
            pPanel->Add(new CUIXRibbonButton(ID_TEST_NEW, _T("New"), 1));
        }
        ribbon.RecalcLayout();
    }
    CUIXRibbonCategory* Context(int i) const { return ribbon.GetCategory(3 + i); }
    static const UINT kPicture = 7;
    static const UINT kTable = 9;
};

TEST_F(BarContexts, ShownContextsStandAfterTheOrdinaryTabsUnderTheirCaptions)
{
    // Hidden contexts have no tabs, no captions and no band.
    const int nRow = ribbon.GetTabsHeight();
    for (int i = 0; i < 4; i++)
        EXPECT_TRUE(Context(i)->tab.rect.IsRectEmpty()) << i;
    EXPECT_TRUE(ribbon.FindContextCaption(kPicture)->rect.IsRectEmpty());
    EXPECT_EQ(0, home->tab.rect.top);
    EXPECT_FALSE(ribbon.ShowContextCategories(42));

    // Shown: the row keeps a band over the tabs for the captions, each spanning exactly its context's tabs.
    ASSERT_TRUE(ribbon.ShowContextCategories(kTable));
    ASSERT_TRUE(ribbon.ShowContextCategories(kPicture));
    const int nBand = home->tab.rect.top;
    EXPECT_GT(nBand, 0);
    EXPECT_EQ(nRow, home->tab.rect.Height());
    const CRect rectView = ribbon.GetCategory(2)->tab.rect;
    // In the row: Format, Arrange (the context of the first context category), then Design, Layout.
    const CUIXRibbonCategory* order[] = {Context(0), Context(2), Context(1), Context(3)};
    int x = rectView.right;
    for (const CUIXRibbonCategory* pCategory : order) {
        EXPECT_EQ(CRect(x, nBand, pCategory->tab.rect.right, nBand + nRow), pCategory->tab.rect)
            << CStringA(pCategory->GetDisplayName());
        EXPECT_EQ(pCategory == Context(0) || pCategory == Context(2) ? 1 : 3, pCategory->GetTabColor());
        x = pCategory->tab.rect.right;
    }
    CUIXRibbonContextCaption* pPicture = ribbon.FindContextCaption(kPicture);
    CUIXRibbonContextCaption* pTable = ribbon.FindContextCaption(kTable);
    EXPECT_EQ(CRect(Context(0)->tab.rect.left, 0, Context(2)->tab.rect.right, nBand), pPicture->rect);
    EXPECT_EQ(CRect(Context(1)->tab.rect.left, 0, Context(3)->tab.rect.right, nBand), pTable->rect);
    EXPECT_EQ(1, pPicture->color);
    EXPECT_EQ(CString(_T("Table")), pTable->GetText());
    EXPECT_EQ(nullptr, ribbon.FindContextCaption(42));
    EXPECT_EQ(CSize(32767, nBand + nRow + home->GetMaxHeight(&canvas.dc)), ribbon.CalcFixedLayout(TRUE, TRUE));
    // The group of tabs lists the row in order: a tab's neighbours cross into the contexts.
    ASSERT_EQ(7, ribbon.tabsGroup.GetCount());
    EXPECT_EQ(&Context(0)->tab, ribbon.tabsGroup.GetButton(3));
    VARIANT varSelf;
    varSelf.vt = VT_I4;
    varSelf.lVal = CHILDID_SELF;
    VARIANT varEnd;
    ASSERT_EQ(S_OK, ribbon.GetCategory(2)->tab.accNavigate(NAVDIR_RIGHT, varSelf, &varEnd));
    ASSERT_EQ(VT_DISPATCH, varEnd.vt);
    EXPECT_EQ(Context(0)->tab.GetIDispatch(FALSE), varEnd.pdispVal);
    varEnd.pdispVal->Release();
    IDispatch* pParent = NULL;
    ASSERT_EQ(S_OK, Context(3)->tab.get_accParent(&pParent));
    EXPECT_EQ(ribbon.tabsGroup.GetIDispatch(FALSE), pParent);
    pParent->Release();

    // With the frame's caption drawn by the bar, the captions stand in it and the tabs right below.
    ribbon.replaceFrameCaption = TRUE;
    ribbon.RecalcLayout();
    EXPECT_EQ(ribbon.captionRect.bottom, home->tab.rect.top);
    EXPECT_EQ(CRect(Context(1)->tab.rect.left, 0, Context(3)->tab.rect.right, ribbon.captionRect.bottom),
              pTable->rect);
    // The frame's title keeps clear of them: right of them while a third of the caption is left there, else left.
    const int nRight = pTable->rect.right;
    const int nBottom = ribbon.captionRect.bottom;
    ribbon.SetWindowPos(NULL, 0, 0, 2 * nRight, 120, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(CRect(nRight, 0, 2 * nRight, nBottom), ribbon.GetCaptionTitleRect());
    ribbon.SetWindowPos(NULL, 0, 0, nRight + 10, 120, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(CRect(0, 0, pPicture->rect.left, nBottom), ribbon.GetCaptionTitleRect());
    ribbon.SetWindowPos(NULL, 0, 0, 600, 120, SWP_NOZORDER | SWP_NOACTIVATE);

    // Hiding a context takes its tabs and caption; the other keeps its place after the ordinary tabs.
    ribbon.replaceFrameCaption = FALSE;
    EXPECT_TRUE(ribbon.ShowContextCategories(kPicture, FALSE));
    EXPECT_TRUE(pPicture->rect.IsRectEmpty());
    EXPECT_TRUE(Context(0)->tab.rect.IsRectEmpty());
    EXPECT_EQ(rectView.right, Context(1)->tab.rect.left);
    EXPECT_TRUE(ribbon.HideAllContextCategories());
    EXPECT_FALSE(ribbon.HideAllContextCategories());
    EXPECT_EQ(0, home->tab.rect.top);
    EXPECT_TRUE(pTable->rect.IsRectEmpty());
}

TEST_F(BarContexts, VisibleContextCaptionsFollowTheCategories)
{
    struct Case
    {
        BOOL picture, table;
        int hiddenCategory; // a context category hidden on its own; -1: none
        std::vector<UINT> expected;
    } cases[] = {
        {FALSE, FALSE, -1, {}},
        {TRUE, FALSE, -1, {kPicture}},             // Format and Arrange: one caption, Design between hidden
        {FALSE, TRUE, -1, {kTable}},
        {TRUE, TRUE, -1, {kPicture, kTable, kPicture, kTable}}, // a caption per run of a context
        {TRUE, TRUE, 1, {kPicture, kTable}},       // Design hidden: Format, Arrange run together
        {TRUE, TRUE, 0, {kTable, kPicture, kTable}},
    };
    for (const Case& c : cases) {
        ribbon.ShowContextCategories(kPicture, c.picture);
        ribbon.ShowContextCategories(kTable, c.table);
        if (c.hiddenCategory >= 0)
            Context(c.hiddenCategory)->visible = FALSE;
        CArray<CUIXRibbonContextCaption*, CUIXRibbonContextCaption*> captions;
        captions.Add(NULL); // emptied first
        ribbon.GetVisibleContextCaptions(captions);
        std::vector<UINT> ids;
        for (int i = 0; i < captions.GetSize(); i++)
            ids.push_back(captions[i]->contextId);
        EXPECT_EQ(c.expected, ids) << c.picture << c.table << c.hiddenCategory;
    }
}

TEST_F(BarContexts, CaptionsArePaintedInTheirColourAndTheirClicksActivate)
{
    ribbon.ShowContextCategories(kPicture);
    ribbon.ShowContextCategories(kTable);
    Canvas paper(600, 160);
    ribbon.DoPaint(&paper.dc);
    SaveCanvasShot(paper, _T("ribbon_bar_contexts"));
    CUIXVisualManager* pLook = CUIXVisualManager::GetInstance();
    for (const UINT uiContext : {kPicture, kTable}) {
        const CUIXRibbonContextCaption* pCaption = ribbon.FindContextCaption(uiContext);
        EXPECT_EQ(pLook->GetRibbonContextCategoryColor(pCaption->color),
                  paper.At(pCaption->rect.left + 1, pCaption->rect.top + 1)) << uiContext;
    }
    EXPECT_NE(paper.At(1, 1), paper.At(ribbon.FindContextCaption(kTable)->rect.left + 1, 1));
    // In the caption the bar draws for the frame, the same colours.
    ribbon.replaceFrameCaption = TRUE;
    ribbon.RecalcLayout();
    Canvas captioned(600, 160);
    ribbon.DoPaint(&captioned.dc);
    SaveCanvasShot(captioned, _T("ribbon_bar_contexts_caption"));
    const CRect rectTable = ribbon.FindContextCaption(kTable)->rect;
    EXPECT_EQ(pLook->GetRibbonContextCategoryColor(3), captioned.At(rectTable.left + 1, rectTable.bottom - 2));
    ribbon.replaceFrameCaption = FALSE;
    ribbon.RecalcLayout();

    // A click on a caption activates its context's first shown category; a double click then minimises.
    CUIXRibbonContextCaption* pTable = ribbon.FindContextCaption(kTable);
    EXPECT_EQ(pTable, ribbon.HitTest(pTable->rect.CenterPoint()));
    Click(pTable->rect.CenterPoint());
    EXPECT_EQ(Context(1), ribbon.GetActiveCategory());
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(pTable->rect.right, pTable->frameRight);
    EXPECT_EQ(0, ribbon.FindContextCaption(kPicture)->frameRight);
    Context(1)->visible = FALSE;
    ASSERT_TRUE(ribbon.SetActiveCategory(home));
    Click(pTable->rect.CenterPoint());
    EXPECT_EQ(Context(3), ribbon.GetActiveCategory());
    ScopedValue<clock_t (*)()> clock(CUIXRibbonTab::ClockProc, [] { return (clock_t)(1000 * CLOCKS_PER_SEC); });
    Context(3)->activationTime = 0;
    DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, At(pTable->rect.CenterPoint()));
    EXPECT_EQ((DWORD)CUIXRibbonBar::hideElements, ribbon.hideFlags);

    // Hiding the context of the active page brings the first ordinary page back.
    Context(3)->ShowElements(TRUE);
    EXPECT_TRUE(ribbon.ShowContextCategories(kTable, FALSE));
    EXPECT_EQ(home, ribbon.GetActiveCategory());
    EXPECT_TRUE(home->IsActive());
    EXPECT_FALSE(ribbon.ActivateContextCategory(kTable));
    EXPECT_TRUE(ribbon.ActivateContextCategory(kPicture));
    EXPECT_EQ(Context(0), ribbon.GetActiveCategory());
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
    bool FocusInFrame() const { return ::FocusInFrame(frame, ribbon); }
    int ShownTips() const { return ShownKeyTips(ribbon); }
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

// With the top-level tips up the focus mark is on the active tab: Left and Right move it along the row, into the
// context tabs and round, and the page follows it.
TEST_F(BarKeys, LeftAndRightMoveTheMarkAlongTheTabs)
{
    CUIXRibbonCategory* pDesign = ribbon.AddContextCategory(_T("Design"), _T("Table"), 9, 3);
    ribbon.ShowContextCategories(9);
    ribbon.ShowKeyTips(NULL, TRUE);
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == ribbon.m_hWnd; }, 5000));
    ASSERT_EQ(&home->tab, ribbon.GetFocused());
    const struct {
        UINT key;
        CUIXRibbonCategory* landsOn;
    } steps[] = {
        {VK_RIGHT, ribbon.GetCategory(1)},
        {VK_RIGHT, ribbon.GetCategory(2)},
        {VK_RIGHT, pDesign},
        {VK_RIGHT, home},
        {VK_LEFT, pDesign},
        {VK_LEFT, ribbon.GetCategory(2)},
    };
    for (const auto& step : steps) {
        DispatchAsLoop(ribbon.m_hWnd, WM_KEYDOWN, step.key, 1);
        EXPECT_EQ(&step.landsOn->tab, ribbon.GetFocused()) << step.landsOn->GetName();
        EXPECT_EQ(step.landsOn, ribbon.GetActiveCategory()) << step.landsOn->GetName();
    }
    ribbon.CancelKeyboardMode(TRUE);
}

TEST_F(BarKeys, ContextTabsTakeKeyTips)
{
    CUIXRibbonCategory* pDesign = ribbon.AddContextCategory(_T("Design\nJD"), _T("Table"), 9, 3);
    ribbon.AddContextCategory(_T("Format"), _T("Picture"), 7, 1);
    ribbon.ShowContextCategories(9);
    ribbon.ShowContextCategories(7);
    ribbon.ShowKeyTips(NULL, TRUE);
    ASSERT_EQ(5, ribbon.keyTips.GetSize());
    EXPECT_EQ(&pDesign->tab, ribbon.keyTips[3]->GetElement()) << "the contexts in the order of their categories";
    ASSERT_TRUE(ribbon.TranslateKeyTip('J'));
    EXPECT_EQ(1, ShownTips());
    ASSERT_TRUE(ribbon.TranslateKeyTip('D'));
    EXPECT_EQ(pDesign, ribbon.GetActiveCategory());
    ribbon.CancelKeyboardMode(TRUE);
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
