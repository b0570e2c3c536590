// The application menu: its panel's layout (commands column, right element, bottom rows), copies, the search
// through the ribbon's commands, the application button opening the menu, the caption buttons' commands and the
// backstage panel's page selection.
#include "UIXDialog.h"
#include "UIXFrameImpl.h"
#include "UIXRibbonBackstageView.h"
#include "UIXRibbonBackstageViewItemForm.h"
#include "UIXRibbonBackstageViewPanel.h"
#include "UIXRibbonCaptionButton.h"
#include "UIXRibbonColorButton.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXRibbonRecentFilesList.h"
#include "UIXRibbonSearchBox.h"
#include "UIXRibbonEditCtrl.h"
#include "UIXRibbonKeyTip.h"
#include "UIXPopupMenu.h"
#include "UIXToolTipCtrl.h"
#include "UIXToolTipFactory.h"

#include "failed_creation_testing.h"
#include "ribbon_testing.h"
#include "uilib_res.h"

#include <vector>

namespace {

// An element of a fixed size.
class BlockElement : public CUIXBaseRibbonElement
{
    DECLARE_DYNCREATE(BlockElement)
public:
    BlockElement() = default;
    BlockElement(int cx, int cy, LPCTSTR lpszText = _T("")) : size(cx, cy) { text = lpszText; }
    CSize GetRegularSize(CDC* /*pDC*/) override { return size; }
    void OnDraw(CDC* /*pDC*/) override {}
    void CopyFrom(const CUIXBaseRibbonElement& src) override
    {
        CUIXBaseRibbonElement::CopyFrom(src);
        size = static_cast<const BlockElement&>(src).size;
    }
    CSize size;
};
IMPLEMENT_DYNCREATE(BlockElement, CUIXBaseRibbonElement)

class MainPanelLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel.horzSpacing = 3;
        panel.vertMargin = 2;
        panel.topMargin = 10;
        oldFont = canvas.dc.SelectObject(&g_uixGlobalData.fontRegular);
    }
    void TearDown() override { canvas.dc.SelectObject(oldFont); }

    CUIXRibbonMainPanel panel;
    Canvas canvas{100, 100};
    CFont* oldFont = NULL;
};

TEST_F(MainPanelLayout, AnEmptyPanelIsTheLeastCommandsWidthAndOneTextLineHigh)
{
    panel.SetMinCommandsWidth(50);
    panel.RecalcWidths(&canvas.dc, 32767);
    // The column frame: the least width plus the spacing on both sides, grown by a pixel all round.
    EXPECT_EQ(CRect(2, 11, 60, 13), panel.commandsFrame);
    EXPECT_EQ(62, panel.usedWidth);
    ASSERT_EQ(1, panel.widths.GetSize());
    EXPECT_EQ(62, panel.widths[0]);
    EXPECT_EQ(CRect(0, 0, 65, 10 + g_uixGlobalData.textHeight + 2), panel.rect);
    EXPECT_FALSE(panel.measuring);
}

TEST_F(MainPanelLayout, CommandsStackFromTheTopMarginAndShareTheWidestWidth)
{
    panel.Add(new BlockElement(100, 20));
    panel.Add(new BlockElement(80, 30));
    panel.Reposition(&canvas.dc, CRect(0, 0, 400, 300));
    EXPECT_EQ(CRect(3, 12, 109, 32), panel.GetElement(0)->rect);
    EXPECT_EQ(CRect(3, 32, 109, 62), panel.GetElement(1)->rect);
    EXPECT_EQ(CRect(2, 11, 110, 63), panel.commandsFrame);
    EXPECT_EQ(112, panel.usedWidth);
}

TEST_F(MainPanelLayout, TheRightElementIsAtLeastItsWidthAndTheColumnAsHighAsIt)
{
    panel.Add(new BlockElement(100, 20));
    BlockElement* pRight = new BlockElement(120, 90);
    ASSERT_TRUE(panel.AddToRight(pRight, 200));
    EXPECT_FALSE(panel.AddToRight(new BlockElement(1, 1), 10)) << "one right element";
    // A command added later still joins the column, ahead of the right element.
    panel.Add(new BlockElement(60, 20));
    EXPECT_EQ(2, panel.GetMenuElementsCount());
    EXPECT_EQ(pRight, panel.GetElement(2));

    panel.Reposition(&canvas.dc, CRect(0, 0, 600, 400));
    // The column (40 high) is stretched to the right element's 90; the element is 200 wide, a pixel in at the
    // top and the bottom.
    EXPECT_EQ(CRect(2, 11, 110, 101), panel.commandsFrame);
    EXPECT_EQ(CRect(110, 12, 310, 100), pRight->rect);
    EXPECT_EQ(112 + 200, panel.usedWidth);
    EXPECT_EQ(CRect(2, 11, 310, 101), panel.GetCommandsFrame());

    // Sub-menus open over the right element, short of 3 pixels (no menu shadow here).
    ScopedValue<BOOL> noShadows(CUIXPopupMenu::MenuShadows, FALSE);
    CRect rectMenu;
    ASSERT_TRUE(panel.GetMenuLocation(rectMenu));
    EXPECT_EQ(CRect(111, 13, 306, 96), rectMenu);
}

TEST_F(MainPanelLayout, BottomButtonsAreRightAlignedAndWrapIntoNewRows)
{
    panel.Add(new BlockElement(100, 20));
    std::vector<BlockElement*> bottom;
    for (int i = 0; i < 4; i++) {
        bottom.push_back(new BlockElement(37, 18));
        panel.AddToBottom(bottom.back());
    }
    EXPECT_EQ(1, panel.GetMenuElementsCount());
    panel.Reposition(&canvas.dc, CRect(0, 0, 400, 300));
    // The used width is 112: x starts at 109 and each button takes 40 + 4; two fit in a row of the column's
    // width, the last added button always at the right end.
    const int yFirst = panel.commandsFrame.bottom + 2;
    EXPECT_EQ(CRect(69, yFirst, 109, yFirst + 18), bottom[3]->rect);
    EXPECT_EQ(CRect(25, yFirst, 65, yFirst + 18), bottom[2]->rect);
    EXPECT_EQ(CRect(69, yFirst + 18, 109, yFirst + 36), bottom[1]->rect);
    EXPECT_EQ(CRect(25, yFirst + 18, 65, yFirst + 36), bottom[0]->rect);
    EXPECT_EQ(yFirst + 36 + 2, panel.rect.bottom);
}

TEST_F(MainPanelLayout, ACopyTakesItsOwnRightElementAndSearchBoxAndEmptiesTheRecentFiles)
{
    panel.Add(new BlockElement(100, 20));
    auto* pRecent = new CUIXRibbonRecentFilesList(_T("Recent"));
    pRecent->AddButton(new BlockElement(10, 10));
    ASSERT_TRUE(panel.AddToRight(pRecent, 250));
    panel.AddToBottom(new BlockElement(30, 18));
    ASSERT_TRUE(panel.EnableCommandSearch(_T("Search"), TRUE));
    EXPECT_FALSE(panel.EnableCommandSearch());
    panel.SetMinCommandsWidth(70);

    CUIXRibbonMainPanel copy;
    copy.CopyFrom(panel);
    ASSERT_EQ(panel.GetCount(), copy.GetCount());
    EXPECT_EQ(copy.GetElement(1), copy.GetRightElement());
    EXPECT_NE(panel.GetRightElement(), copy.GetRightElement());
    ASSERT_NE(nullptr, copy.GetSearchBox());
    EXPECT_EQ(copy.GetElement(3), copy.GetSearchBox());
    EXPECT_EQ(2, copy.bottomElementCount);
    EXPECT_EQ(250, copy.rightElementWidth);
    EXPECT_EQ(70, copy.minCommandsWidth);
    EXPECT_TRUE(copy.searchUpdatesCommands);
    EXPECT_EQ(0, DYNAMIC_DOWNCAST(CUIXRibbonRecentFilesList, copy.GetRightElement())->GetCount());
    EXPECT_EQ(1, pRecent->GetCount());
}

// The application menu over a ribbon with a category of commands.
class ApplicationMenu : public RibbonHost
{
protected:
    void SetUp() override
    {
        RibbonHost::SetUp();
        CUIXRibbonCategory* pHome = new CUIXRibbonCategory(&ribbon, _T("Home"));
        CUIXRibbonPanel* pClipboard = new CUIXRibbonPanel(_T("Clipboard"));
        pHome->AddPanel(pClipboard);
        for (LPCTSTR name : {_T("Paste"), _T("Copy"), _T("Paste Special"), _T("Format Brush")}) {
            BlockElement* pCommand = new BlockElement(90, 20, name);
            pCommand->id = 100 + pClipboard->GetCount();
            pClipboard->Add(pCommand);
        }
        ribbon.AddCategory(pHome);
        mainButton.SetParentRibbonBar(&ribbon);
        mainButton.rect = CRect(4, 4, 44, 44);
        ribbon.SetApplicationButton(&mainButton);
    }
    void TearDown() override
    {
        ribbon.SetApplicationButton(NULL);
        RibbonHost::TearDown();
    }
    static std::vector<CString> Labels(const CUIXRibbonMainPanel& panel, int nFirst)
    {
        std::vector<CString> labels;
        for (int i = nFirst; i < panel.GetCount(); i++)
            labels.push_back(panel.GetElement(i)->GetText());
        return labels;
    }

    CUIXRibbonMainButton mainButton;
};

TEST_F(ApplicationMenu, TwoTypedCharactersShowTheMatchingCommandsAndOneBringsTheColumnBack)
{
    CUIXRibbonMainPanel* pPanel = ribbon.AddMainCategory(_T("File"));
    ASSERT_NE(nullptr, pPanel);
    EXPECT_EQ(pPanel, ribbon.AddMainCategory(_T("Other")));
    pPanel->Add(new BlockElement(90, 20, _T("New")));
    pPanel->Add(new BlockElement(90, 20, _T("Open")));
    pPanel->Add(new BlockElement(90, 20, _T("Save")));
    pPanel->mainButton = &mainButton;
    pPanel->parentMenuBar = &menuBar;
    {
        CClientDC dc(&ribbon);
        pPanel->Reposition(&dc, CRect(0, 0, 400, 300));
    }
    const CRect rectNew = pPanel->GetElement(0)->rect;

    pPanel->Search(_T("pa"));
    EXPECT_TRUE(pPanel->IsSearchMode());
    ASSERT_EQ(2, pPanel->GetSearchResultCount());
    EXPECT_EQ((std::vector<CString>{_T("Paste"), _T("Paste Special")}), Labels(*pPanel, 3));
    CUIXBaseRibbonElement* pFirst = pPanel->GetElement(3);
    EXPECT_TRUE(pFirst->searchResult);
    EXPECT_EQ(100u, pFirst->GetOriginal()->GetID());
    EXPECT_EQ(pFirst, pPanel->GetHighlighted());
    EXPECT_TRUE(pFirst->highlighted);
    // The results take the column's place, the column's commands have no place.
    EXPECT_TRUE(pPanel->GetElement(0)->rect.IsRectEmpty());
    EXPECT_EQ(rectNew.top, pFirst->rect.top - pPanel->commandsFrame.top + pPanel->topMargin);
    EXPECT_EQ(pPanel->commandsFrame.right, pFirst->rect.right);
    // One character ends the search: the column is back.
    pPanel->Search(_T("a"));
    EXPECT_FALSE(pPanel->IsSearchMode());
    EXPECT_EQ(0, pPanel->GetSearchResultCount());
    EXPECT_EQ(3, pPanel->GetCount());
    EXPECT_EQ(rectNew, pPanel->GetElement(0)->rect);
    EXPECT_EQ(nullptr, pPanel->GetHighlighted());

    // A disabled command stays out; results beyond the column's height get no place.
    ribbon.GetCategory(0)->GetPanel(0)->GetElement(0)->disabled = TRUE;
    pPanel->Search(_T("PA"));
    EXPECT_EQ((std::vector<CString>{_T("Paste Special")}), Labels(*pPanel, 3));
    ribbon.GetCategory(0)->GetPanel(0)->GetElement(0)->disabled = FALSE;
    pPanel->Search(_T("a"));
    // A result that would pass the column's bottom gets no place.
    pPanel->commandsFrame.bottom = pPanel->commandsFrame.top + 30;
    pPanel->Search(_T("pa"));
    ASSERT_EQ(2, pPanel->GetSearchResultCount());
    EXPECT_FALSE(pPanel->GetElement(3)->rect.IsRectEmpty());
    EXPECT_TRUE(pPanel->GetElement(4)->rect.IsRectEmpty());
}

TEST_F(ApplicationMenu, TheButtonOpensTheMenuBelowItsMiddleWithACopyOfThePanel)
{
    // Without a menu category the button is a plain command button.
    EXPECT_FALSE(mainButton.ShowMainMenu());

    CUIXRibbonMainPanel* pPanel = ribbon.AddMainCategory(_T("File"));
    pPanel->Add(new BlockElement(90, 20, _T("New")));
    pPanel->Add(new BlockElement(90, 20, _T("Open")));
    ASSERT_TRUE(mainButton.ShowMainMenu());
    CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_TRUE(pPopup->IsKindOf(RUNTIME_CLASS(CUIXRibbonPanelMenu)));
    EXPECT_TRUE(mainButton.IsDroppedDown());
    EXPECT_EQ(&mainButton, pPanel->mainButton);
    EXPECT_EQ(40 / 2 - 2, pPanel->topMargin);
    EXPECT_EQ(4, pPanel->horzSpacing) << "the classic look's application menu margin";
    auto* pShown = DYNAMIC_DOWNCAST(CUIXRibbonMainPanel, static_cast<CUIXRibbonPanelMenu*>(pPopup)->bar.panel);
    ASSERT_NE(nullptr, pShown);
    EXPECT_NE(pPanel, pShown);
    EXPECT_EQ(&mainButton, pShown->mainButton);
    EXPECT_EQ(2, pShown->GetMenuElementsCount());

    // The menu's top-left corner is the button's left edge at its middle.
    CRect rectButton = mainButton.rect, rectPopup;
    ribbon.ClientToScreen(rectButton);
    pPopup->GetWindowRect(rectPopup);
    EXPECT_EQ(rectButton.left, rectPopup.left);
    EXPECT_EQ(rectButton.CenterPoint().y, rectPopup.top);
    pPopup->SendMessage(WM_CLOSE);
    Pump();

    // While the backstage view is up the menu does not open.
    ribbon.SetBackstageMode(TRUE);
    EXPECT_FALSE(mainButton.ShowMainMenu());
    ribbon.SetBackstageMode(FALSE);
}

// The panel margin the button gives the menu's or backstage page's panel: 4 in the classic look, 2 in the 2010
// look, none for a backstage page; a category of several panels has no main panel and keeps the base 2.
TEST_F(ApplicationMenu, TheMenuAndBackstagePanelsTakeTheirLooksMargins)
{
    struct Case
    {
        BOOL look2010, backstage;
        int margin;
    } cases[] = {{FALSE, FALSE, 4}, {TRUE, FALSE, 2}, {FALSE, TRUE, 0}, {TRUE, TRUE, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "2010 " << c.look2010 << " backstage " << c.backstage);
        ribbon.SetOwn2010Look(c.look2010);
        CUIXRibbonMainPanel* pPanel = c.backstage ? ribbon.AddBackstageCategory(_T("File"))
                                                  : ribbon.AddMainCategory(_T("File"));
        ASSERT_NE(nullptr, pPanel);
        if (!c.backstage) {
            pPanel->Add(new BlockElement(90, 20, _T("New")));
        } else {
            CUIXRibbonButton* pCommand = new CUIXRibbonButton(200, _T("Command"));
            pCommand->backstageMode = TRUE;
            pPanel->elements.Add(pCommand);
        }
        CUIXRibbonCategory* pCategory = c.backstage ? ribbon.GetBackstageCategory() : ribbon.GetMainCategory();
        EXPECT_EQ(pPanel, pCategory->GetMainPanel());
        // The user's key tip on the application button.
        EXPECT_FALSE(mainButton.OnKeyTip(FALSE));
        EXPECT_TRUE(mainButton.IsDroppedDown());
        EXPECT_EQ(c.margin, pPanel->horzSpacing);
        if (c.backstage) {
            CUIXRibbonBackstageView* pView = frame.GetFrameImpl().backstageView;
            ASSERT_NE(nullptr, pView);
            pView->SendMessage(WM_CLOSE);
        } else if (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu()) {
            pPopup->SendMessage(WM_CLOSE);
        }
        Pump();
        delete ribbon.mainCategory;
        delete ribbon.backstageCategory;
        ribbon.mainCategory = ribbon.backstageCategory = NULL;
    }
    // Two panels: no main panel.
    CUIXRibbonCategory other(&ribbon, _T("Other"));
    other.AddPanel(new CUIXRibbonMainPanel);
    EXPECT_NE(nullptr, other.GetMainPanel());
    other.AddPanel(new CUIXRibbonMainPanel);
    EXPECT_EQ(nullptr, other.GetMainPanel());
    EXPECT_EQ(2, CUIXVisualManager::GetInstance()->GetRibbonPanelMargin(&other));
}

TEST_F(ApplicationMenu, ADoubleClickClosesTheFrameOnlyInTheClassicLook)
{
    auto takeClose = [&] {
        MSG msg;
        BOOL bFound = FALSE;
        while (::PeekMessage(&msg, frame.GetSafeHwnd(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE))
            bFound |= msg.wParam == SC_CLOSE;
        return bFound;
    };
    ribbon.SetOwn2010Look(FALSE);
    mainButton.OnLButtonDblClk(CPoint(10, 10));
    EXPECT_TRUE(takeClose());
    ribbon.SetOwn2010Look(TRUE);
    mainButton.OnLButtonDblClk(CPoint(10, 10));
    EXPECT_FALSE(takeClose());
}

TEST_F(ApplicationMenu, ACaptionButtonPostsItsCommandOnlyAfterAPressOnIt)
{
    CWnd target;
    ASSERT_TRUE(target.CreateEx(0, AfxRegisterWndClass(0), NULL, WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    struct Case
    {
        BOOL pressed, highlighted, posted;
    } cases[] = {{TRUE, TRUE, TRUE}, {TRUE, FALSE, FALSE}, {FALSE, TRUE, FALSE}};
    for (const Case& c : cases) {
        CUIXRibbonCaptionButton button(SC_MINIMIZE, target.GetSafeHwnd());
        button.SetParentRibbonBar(&ribbon);
        EXPECT_TRUE(button.IsCaptionButton());
        button.pressed = c.pressed;
        button.highlighted = c.highlighted;
        button.OnLButtonUp(CPoint(0, 0));
        MSG msg;
        const BOOL bPosted = ::PeekMessage(&msg, target.GetSafeHwnd(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE);
        EXPECT_EQ(c.posted, bPosted) << c.pressed << c.highlighted;
        if (bPosted) {
            EXPECT_EQ((WPARAM)SC_MINIMIZE, msg.wParam);
            EXPECT_FALSE(button.highlighted);
        }
    }
    // The size is the system's menu-bar button with the padding.
    CUIXRibbonCaptionButton close(SC_CLOSE, NULL);
    close.SetPadding(CSize(2, 4));
    CClientDC dc(&ribbon);
    EXPECT_EQ(CSize(::GetSystemMetrics(SM_CXMENUSIZE) + 2, ::GetSystemMetrics(SM_CYMENUSIZE) + 4),
              close.GetRegularSize(&dc));
    target.DestroyWindow();
}

// A backstage panel with four commands, each but the third with a page.
class BackstagePanel : public ApplicationMenu
{
protected:
    void SetUp() override
    {
        ApplicationMenu::SetUp();
        pPanel = ribbon.AddBackstageCategory(_T("File"));
        ASSERT_NE(nullptr, pPanel);
        for (int i = 0; i < 4; i++) {
            CUIXRibbonButton* pCommand = new CUIXRibbonButton(200 + i, _T("Command"));
            pCommand->backstageMode = TRUE;
            if (i != 2)
                pCommand->AddSubItem(new CUIXRibbonBackstageViewItemForm);
            pPanel->elements.Add(pCommand);
        }
        pPanel->mainButton = &mainButton;
    }
    CUIXBaseRibbonElement* Command(int i) const { return pPanel->GetElement(i); }
    void Layout()
    {
        CClientDC dc(&ribbon);
        pPanel->Reposition(&dc, CRect(0, 0, 500, 300));
    }

    CUIXRibbonBackstageViewPanel* pPanel = NULL;
};

// A backstage view whose window cannot be made is gone once: the button falls back to its plain behaviour and the
// next press opens the view (run under the heap checks too).
TEST_F(BackstagePanel, AViewWhoseWindowFailsIsDeletedOnce)
{
    {
        FailedCreation failure(RUNTIME_CLASS(CUIXRibbonBackstageView));
        EXPECT_FALSE(mainButton.ShowMainMenu());
        EXPECT_EQ(1, failure.failures);
    }
    EXPECT_FALSE(mainButton.IsDroppedDown());
    EXPECT_EQ(nullptr, frame.GetFrameImpl().backstageView);

    EXPECT_FALSE(mainButton.OnKeyTip(FALSE));
    CUIXRibbonBackstageView* pView = frame.GetFrameImpl().backstageView;
    ASSERT_NE(nullptr, pView);
    EXPECT_TRUE(mainButton.IsDroppedDown());
    pView->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(nullptr, frame.GetFrameImpl().backstageView);
}

TEST_F(BackstagePanel, TheFirstPageIsTheRibbonsChoiceUnlessThatCommandIsDisabled)
{
    struct Case
    {
        int first, second, disabled, selected;
    } cases[] = {{1, -1, -1, 1}, {-1, 2, -1, 3}, {0, -1, 0, 1}, {-1, -1, -1, 0}, {7, -1, -1, 0}};
    for (const Case& c : cases) {
        for (int i = 0; i < 4; i++) {
            Command(i)->checked = FALSE;
            Command(i)->disabled = i == c.disabled;
        }
        pPanel->selectedElement = NULL;
        pPanel->highlightedElement = NULL;
        ribbon.backstageFirstPage = c.first;
        ribbon.backstageSecondPage = c.second;
        Layout();
        EXPECT_EQ(Command(c.selected), pPanel->GetSelected()) << c.first << ' ' << c.second;
        EXPECT_TRUE(Command(c.selected)->IsChecked());
        EXPECT_EQ(Command(c.selected), pPanel->GetHighlighted());
    }
    // Commands are laid out 2 apart; plain commands are inset by 6 on both sides.
    EXPECT_EQ(Command(0)->rect.bottom + 2, Command(1)->rect.top);
    EXPECT_TRUE(pPanel->IsBackstageView());
    EXPECT_EQ(4, pPanel->GetMenuElementsCount());
    pPanel->Add(new BlockElement(1, 1));
    EXPECT_EQ(4, pPanel->GetCount()) << "commands come only with a copy";
}

TEST_F(BackstagePanel, SelectingSwapsThePageAndRefusesWhatHasNoPage)
{
    Layout();
    ASSERT_EQ(Command(0), pPanel->GetSelected());
    CUIXBaseRibbonElement* pOldPage = Command(0)->GetBackstageViewItem();
    EXPECT_FALSE(pOldPage->rect.IsRectEmpty());

    pPanel->SelectElement(Command(1));
    EXPECT_EQ(Command(1), pPanel->GetSelected());
    EXPECT_FALSE(Command(0)->IsChecked());
    EXPECT_TRUE(Command(1)->IsChecked());
    EXPECT_TRUE(pOldPage->rect.IsRectEmpty());
    EXPECT_EQ(pPanel->pageRect, Command(1)->GetBackstageViewItem()->rect);
    EXPECT_EQ(pPanel->commandsFrame.right, pPanel->pageRect.left);

    // No page, disabled or already selected: nothing changes.
    Command(3)->disabled = TRUE;
    for (int i : {2, 3, 1}) {
        pPanel->SelectElement(Command(i));
        EXPECT_EQ(Command(1), pPanel->GetSelected()) << i;
    }

    // Home and the arrows only move the highlight; Enter selects the highlighted command.
    pPanel->highlightedElement = Command(0);
    Command(0)->highlighted = TRUE;
    pPanel->OnKey(VK_HOME);
    EXPECT_EQ(Command(1), pPanel->GetSelected());
}

} // namespace

namespace {

// A square image strip of one colour.
void LoadSolidStrip(CUIXToolBarImages& images, int nSize, COLORREF color)
{
    Canvas source(nSize, nSize, color);
    CBitmap bitmap;
    bitmap.CreateBitmap(nSize, nSize, 1, 32, NULL);
    {
        CDC dc;
        dc.CreateCompatibleDC(&source.dc);
        CBitmap* pOld = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, nSize, nSize, color);
        dc.SelectObject(pOld);
    }
    images.SetImageSize(CSize(nSize, nSize));
    ASSERT_GE(images.AddBitmap((HBITMAP)bitmap.GetSafeHandle()), 0);
}

// An application button that records the label it draws, with the text colour of each call.
class RecordingMainButton : public CUIXRibbonMainButton
{
public:
    struct Call
    {
        CString text;
        CRect rect;
        COLORREF color;
    };
    int DoDrawText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags, COLORREF clrText) override
    {
        calls.push_back({strText, rectText, pDC->GetTextColor()});
        return CUIXRibbonMainButton::DoDrawText(pDC, strText, rectText, uiDTFlags, clrText);
    }
    std::vector<Call> calls;
};

TEST_F(ApplicationMenu, TheClassicImageSitsTopLeftAtScaleOneAndIsStretchedOrCentredWhenScaled)
{
    const COLORREF kRed = RGB(220, 0, 0), kBack = RGB(255, 255, 255);
    struct Case
    {
        int size;
        double scale;
        CPoint inside, outside;
    } cases[] = {
        {26, 1.0, CPoint(25, 25), CPoint(26, 26)},  // drawn as it is, at the top-left
        {26, 1.5, CPoint(39, 39), CPoint(40, 40)},  // too small: stretched over the rectangle
        {32, 1.5, CPoint(4, 4), CPoint(3, 3)},      // large enough: centred
    };
    ribbon.SetOwn2010Look(FALSE);
    for (const Case& c : cases) {
        CUIXRibbonMainButton button;
        button.SetParentRibbonBar(&ribbon);
        LoadSolidStrip(button.classicImage, c.size, kRed);
        ScopedValue<BOOL> scaling(g_uixGlobalData.dpiScalingOn, TRUE);
        ScopedValue<double> scale(g_uixGlobalData.dpiScale, c.scale);
        Canvas canvas(60, 60, kBack);
        button.DrawImage(&canvas.dc, 0, CRect(0, 0, 40, 40));
        EXPECT_EQ(kRed, canvas.At(c.inside.x, c.inside.y)) << c.size << " at " << c.scale;
        EXPECT_EQ(kBack, canvas.At(c.outside.x, c.outside.y)) << c.size << " at " << c.scale;
    }
}

TEST_F(ApplicationMenu, The2010LabelIsDrawnOverItsShadowOrOnceInHighContrast)
{
    ribbon.SetOwn2010Look(TRUE);
    for (BOOL bHighContrast : {FALSE, TRUE}) {
        RecordingMainButton button;
        button.SetParentRibbonBar(&ribbon);
        button.label2010 = _T("File");
        button.rect = CRect(0, 0, 56, 24);
        Canvas canvas(60, 30);
        CFont* pOld = canvas.dc.SelectObject(&g_uixGlobalData.fontRegular);
        button.OnCalcTextSize(&canvas.dc);
        EXPECT_GT(button.GetImageSize(0).cx, 0) << "the label's measured size";
        ScopedValue<BOOL> contrast(g_uixGlobalData.isHighContrastBlack, bHighContrast);
        button.DrawImage(&canvas.dc, 0, CRect(4, 2, 52, 22));
        canvas.dc.SelectObject(pOld);
        if (bHighContrast) {
            ASSERT_EQ(1u, button.calls.size());
            EXPECT_EQ(::GetSysColor(COLOR_WINDOWTEXT), button.calls[0].color);
            continue;
        }
        ASSERT_EQ(2u, button.calls.size());
        EXPECT_EQ(RGB(100, 100, 100), button.calls[0].color);
        EXPECT_EQ(RGB(255, 255, 255), button.calls[1].color);
        EXPECT_EQ(CRect(1, 3, 55, 23), button.calls[1].rect);
        EXPECT_EQ(CRect(2, 4, 56, 24), button.calls[0].rect) << "the shadow a pixel right and down";
    }
}

TEST_F(ApplicationMenu, In2010TheMenuOpensUnderTheTabRowAndAKeyTipSelectsItsFirstItem)
{
    ribbon.SetOwn2010Look(TRUE);
    ribbon.tabRowHeight = 22;
    CUIXRibbonMainPanel* pPanel = ribbon.AddMainCategory(_T("File"));
    pPanel->Add(new BlockElement(90, 20, _T("New")));
    pPanel->Add(new BlockElement(90, 20, _T("Open")));
    EXPECT_FALSE(mainButton.OnKeyTip(FALSE));
    CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(22 - 1, pPanel->topMargin);
    CRect rectButton = mainButton.rect, rectPopup;
    ribbon.ClientToScreen(rectButton);
    pPopup->GetWindowRect(rectPopup);
    EXPECT_EQ(rectButton.bottom - 22 - 1, rectPopup.top);
    CUIXRibbonPanel* pShown = static_cast<CUIXRibbonPanelMenu*>(pPopup)->bar.panel;
    ASSERT_NE(nullptr, pShown->GetHighlighted());
    EXPECT_EQ(CString(_T("New")), pShown->GetHighlighted()->GetText());
    pPopup->SendMessage(WM_CLOSE);
    Pump();
}

TEST_F(ApplicationMenu, UpAndDownStayAmongTheResultsAndMeasuringEmptiesTheSearchBox)
{
    CUIXRibbonMainPanel* pPanel = ribbon.AddMainCategory(_T("File"));
    for (LPCTSTR name : {_T("New"), _T("Open"), _T("Save"), _T("Print")})
        pPanel->Add(new BlockElement(90, 20, name));
    pPanel->AddToBottom(new BlockElement(40, 18, _T("Exit")));
    ASSERT_TRUE(pPanel->EnableCommandSearch());
    pPanel->mainButton = &mainButton;
    pPanel->parentMenuBar = &menuBar;
    pPanel->menuMode = TRUE;
    {
        CClientDC dc(&ribbon);
        pPanel->Reposition(&dc, CRect(0, 0, 400, 300));
    }
    pPanel->Search(_T("pa"));
    ASSERT_EQ(2, pPanel->GetSearchResultCount());
    CUIXBaseRibbonElement* pFirst = pPanel->GetElement(pPanel->GetCount() - 2);
    CUIXBaseRibbonElement* pSecond = pPanel->GetElement(pPanel->GetCount() - 1);
    ASSERT_EQ(pFirst, pPanel->GetHighlighted());
    const struct
    {
        UINT key;
        CUIXBaseRibbonElement* expected;
    } steps[] = {{VK_DOWN, pSecond}, {VK_DOWN, pSecond}, {VK_UP, pFirst}, {VK_UP, pFirst}};
    for (const auto& step : steps) {
        pPanel->OnSearchNavigationKey(step.key);
        EXPECT_EQ(step.expected, pPanel->GetHighlighted()) << step.key;
    }
    EXPECT_FALSE(pPanel->OnSearchNavigationKey(VK_LEFT));
    EXPECT_FALSE(pPanel->restrictedNavigation);

    pPanel->GetSearchBox()->SetEditText(_T("pa"));
    CClientDC dc(&ribbon);
    pPanel->RecalcWidths(&dc, 32767);
    EXPECT_TRUE(pPanel->GetSearchBox()->GetEditText().IsEmpty()) << "a reopened menu starts with an empty box";
}

TEST_F(MainPanelLayout, SubMenusStopShortOfTheMenuShadow)
{
    panel.Add(new BlockElement(100, 20));
    panel.AddToRight(new BlockElement(120, 90), 120);
    panel.Reposition(&canvas.dc, CRect(0, 0, 600, 400));
    ScopedValue<BOOL> shadows(CUIXPopupMenu::MenuShadows, TRUE);
    ScopedValue<int> depth(CUIXVisualManager::GetInstance()->menuShadowDepth, 6);
    CRect rectMenu;
    ASSERT_TRUE(panel.GetMenuLocation(rectMenu));
    const CRect rectRight = panel.GetRightElement()->rect;
    const int nShadow = g_uixGlobalData.bitsPerPixel > 8 ? 6 : 0;
    EXPECT_EQ(CRect(rectRight.left + 1, rectRight.top + 1, rectRight.right - 1 - 3 - nShadow,
                    rectRight.bottom - 1 - 3 - nShadow),
              rectMenu);
    CUIXRibbonMainPanel empty;
    EXPECT_FALSE(empty.GetMenuLocation(rectMenu)) << "no right element";
}

} // namespace

namespace {

// A backstage page whose form is larger than any view.
class CLargePage : public CUIXRibbonBackstageViewItemForm
{
    DECLARE_DYNCREATE(CLargePage)
public:
    CSize GetRegularSize(CDC* /*pDC*/) override { return CSize(1500, 900); }
};
IMPLEMENT_DYNCREATE(CLargePage, CUIXRibbonBackstageViewItemForm)

TEST_F(BackstagePanel, APageLargerThanTheViewShowsBothScrollBarsAndAWhiteCorner)
{
    for (int i : {0, 1, 3}) {
        auto* pCommand = static_cast<CUIXRibbonButton*>(Command(i));
        pCommand->RemoveAllSubItems();
        pCommand->AddSubItem(new CLargePage);
    }
    // The view's command update greys commands without handlers: the first command is one the frame enables.
    Command(0)->id = ID_TEST_NEW;
    ribbon.SetWindowPos(NULL, 0, 0, 600, 120, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(mainButton.ShowMainMenu());
    // The view registers with its library frame.
    CUIXRibbonBackstageView* pView = frame.GetFrameImpl().backstageView;
    ASSERT_NE(nullptr, pView);
    EXPECT_TRUE(mainButton.IsDroppedDown());
    Pump();
    auto* pShown = DYNAMIC_DOWNCAST(CUIXRibbonBackstageViewPanel, pView->panel);
    ASSERT_NE(nullptr, pShown);
    EXPECT_TRUE(pView->vertScrollBar.IsWindowVisible());
    EXPECT_TRUE(pView->horzScrollBar.IsWindowVisible());
    ASSERT_FALSE(pShown->cornerRect.IsRectEmpty());

    // The corner between the two bars is painted white.
    pView->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    CRect rectCorner = pShown->cornerRect;
    rectCorner.DeflateRect(1, 1);
    pView->ClientToScreen(rectCorner);
    HDC hScreen = ::GetDC(NULL);
    const COLORREF clrCorner = ::GetPixel(hScreen, rectCorner.left, rectCorner.top);
    ::ReleaseDC(NULL, hScreen);
    EXPECT_EQ(RGB(255, 255, 255), clrCorner);

    // A line down and a line right move the page by a text line; the ribbon hears of the sideways offset.
    pView->SendMessage(WM_VSCROLL, SB_LINEDOWN, (LPARAM)pView->vertScrollBar.GetSafeHwnd());
    EXPECT_EQ(g_uixGlobalData.textHeight, pShown->vertScrollPos);
    pView->SendMessage(WM_HSCROLL, SB_LINERIGHT, (LPARAM)pView->horzScrollBar.GetSafeHwnd());
    EXPECT_EQ(g_uixGlobalData.textHeight, pShown->horzScrollPos);
    EXPECT_EQ(g_uixGlobalData.textHeight, ribbon.backstageHorzOffset);
    pView->SendMessage(WM_HSCROLL, SB_LEFT, (LPARAM)pView->horzScrollBar.GetSafeHwnd());
    EXPECT_EQ(0, pShown->horzScrollPos);

    pView->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_FALSE(ribbon.IsBackstageViewActive());
}

} // namespace

namespace {

TEST_F(BackstagePanel, AClickDuringAPageSlideFinishesItAndSelectsOnlyWhatIsStillUnderThePoint)
{
    for (int i : {0, 1}) {
        auto* pCommand = static_cast<CUIXRibbonButton*>(Command(i));
        pCommand->RemoveAllSubItems();
        auto* pPage = new CUIXRibbonBackstageViewItemForm;
        pPage->templateId = IDD_UIX_BACKSTAGE_RECENT;
        pPage->formClass = RUNTIME_CLASS(CUIXDialog);
        pCommand->AddSubItem(pPage);
    }
    Command(0)->id = ID_TEST_NEW;
    Command(1)->id = ID_TEST_NEW;
    ribbon.backstagePageTransition = CUIXPageTransitionManager::effectSlide;
    ribbon.backstagePageTransitionTime = 5000;
    ASSERT_TRUE(mainButton.ShowMainMenu());
    // The view registers with its library frame.
    CUIXRibbonBackstageView* pView = frame.GetFrameImpl().backstageView;
    ASSERT_NE(nullptr, pView);
    Pump();
    auto* pShown = DYNAMIC_DOWNCAST(CUIXRibbonBackstageViewPanel, pView->panel);
    ASSERT_NE(nullptr, pShown);
    CUIXBaseRibbonElement* pFirst = pShown->GetElement(0);
    CUIXBaseRibbonElement* pSecond = pShown->GetElement(1);
    ASSERT_EQ(pFirst, pShown->GetSelected());
    auto* pFirstPage = DYNAMIC_DOWNCAST(CUIXRibbonBackstageViewItemForm, pFirst->GetBackstageViewItem());
    ASSERT_NE(nullptr, pFirstPage);

    // A click on the second command slides its page in: the first stays selected until the slide ends.
    pShown->highlightedElement = pSecond;
    EXPECT_EQ(pFirst, pShown->MouseButtonDown(pSecond->rect.CenterPoint())) << "the selected command, still";
    ASSERT_TRUE(pShown->IsTransitionRunning()) << "the forms exist, so the change slides";
    EXPECT_EQ(pSecond, pShown->pendingElement);
    EXPECT_EQ(pFirst, pShown->GetSelected());
    EXPECT_TRUE(pSecond->IsChecked());
    EXPECT_FALSE(pFirst->IsChecked());
    EXPECT_TRUE(pShown->OnKey(VK_DOWN)) << "keys wait for the slide";
    // The slide takes the ribbon's effect and duration and stays within the panel's width.
    EXPECT_EQ(CUIXPageTransitionManager::effectSlide, pShown->effect);
    EXPECT_EQ(5000, pShown->duration);
    EXPECT_FALSE(pShown->rectangle.IsRectEmpty());
    EXPECT_LE(pShown->rectangle.Width(), pShown->rect.Width());

    // A click on the first command meanwhile ends the slide at once, then selects the first command again.
    pShown->highlightedElement = pFirst;
    EXPECT_EQ(pFirst, pShown->MouseButtonDown(pFirst->rect.CenterPoint()));
    EXPECT_FALSE(pShown->IsTransitionRunning());
    EXPECT_EQ(pFirst, pShown->GetSelected());
    EXPECT_EQ(nullptr, pShown->pendingElement);
    EXPECT_TRUE(pFirst->IsChecked());
    EXPECT_FALSE(pSecond->IsChecked());

    pView->SendMessage(WM_CLOSE);
    Pump();
}

} // namespace

namespace {

// Typing in the search box replaces the results while the popup bar's timer may still name one of them, the
// result whose drop-down waits to open. The timer then finds nothing of the old results (the heap-checked run
// fills the freed copies, so a use of one fails there).
TEST_F(ApplicationMenu, AKeyTypedWhileASubmenuWaitsLeavesTheTimersNothingOfTheOldResults)
{
    CUIXRibbonPanel* pClipboard = ribbon.GetCategory(0)->GetPanel(0);
    // Colour buttons keep their drop-down among the results.
    for (LPCTSTR name : {_T("Page Setup"), _T("Page Color")})
        pClipboard->Add(new CUIXRibbonColorButton(200 + pClipboard->GetCount(), name));
    CUIXRibbonMainPanel* pPanel = ribbon.AddMainCategory(_T("File"));
    // A column high enough for the results.
    for (LPCTSTR name : {_T("New"), _T("Open"), _T("Save"), _T("Save As"), _T("Print"), _T("Close")})
        pPanel->Add(new BlockElement(90, 20, name));
    ASSERT_TRUE(pPanel->EnableCommandSearch());
    ASSERT_TRUE(mainButton.ShowMainMenu());
    auto* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, CUIXPopupMenu::GetActivePopupMenu());
    ASSERT_NE(nullptr, pPopup);
    const HWND hPopup = pPopup->GetSafeHwnd();
    CUIXRibbonPanelMenuBar& bar = pPopup->bar;
    bar.startCursor = CPoint(-1, -1);
    auto* pShown = DYNAMIC_DOWNCAST(CUIXRibbonMainPanel, bar.panel);
    ASSERT_NE(nullptr, pShown);
    ASSERT_NE(nullptr, pShown->GetSearchBox());
    CUIXRibbonEditCtrl* pBox = pShown->GetSearchBox()->GetEditCtrl();
    ASSERT_NE(nullptr, pBox);

    auto type = [&](TCHAR ch) { DispatchAsLoop(pBox->GetSafeHwnd(), WM_CHAR, ch, 1); };
    auto result = [&](LPCTSTR lpszText) -> CUIXRibbonButton* {
        for (int i = pShown->GetCount() - pShown->GetSearchResultCount(); i < pShown->GetCount(); i++)
            if (pShown->GetElement(i)->GetText() == lpszText)
                return DYNAMIC_DOWNCAST(CUIXRibbonButton, pShown->GetElement(i));
        return NULL;
    };
    auto moveTo = [&](CUIXBaseRibbonElement* pElement) {
        CPoint point = pElement->rect.CenterPoint(), ptScreen = point;
        bar.ClientToScreen(&ptScreen);
        ASSERT_TRUE(::SetCursorPos(ptScreen.x, ptScreen.y));
        PumpUntil([&] {
            CPoint ptNow;
            ::GetCursorPos(&ptNow);
            return ptNow == ptScreen;
        });
        bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    };
    auto isResult = [&](const CUIXBaseRibbonElement* pElement) {
        for (int i = pShown->GetCount() - pShown->GetSearchResultCount(); i < pShown->GetCount(); i++)
            if (pShown->GetElement(i) == pElement)
                return true;
        return false;
    };

    type('p');
    type('a');
    ASSERT_TRUE(pShown->IsSearchMode());
    // Resting on a result with a drop-down: timer 1 waits for it. A key now replaces the results; the timer
    // fires after it.
    for (const auto& step : {std::make_pair(_T("Page Setup"), _T('g')), std::make_pair(_T("Page Color"), _T('e'))}) {
        CUIXRibbonButton* pResult = result(step.first);
        ASSERT_NE(nullptr, pResult) << step.first;
        moveTo(pResult);
        ASSERT_EQ(pResult, bar.delayedOpenButton) << step.first;
        type(step.second);
        ASSERT_TRUE(::IsWindow(hPopup));
        ASSERT_NE(nullptr, result(step.first));
        EXPECT_TRUE(bar.delayedOpenButton == NULL || isResult(bar.delayedOpenButton)) << step.first;
        bar.SendMessage(WM_TIMER, CUIXRibbonPanelMenuBar::kOpenSubMenuTimer);
        ASSERT_TRUE(::IsWindow(hPopup));
    }
    EXPECT_EQ(2, pShown->GetSearchResultCount());
    pPopup->SendMessage(WM_CLOSE);
    Pump();
}

// The tip of a search result shows, then a key typed replaces the results and the tip times out. The popup's own
// tip (a plain tooltip control: the library installs no tooltip class of its own for ribbon popups) holds nothing
// of the result; a tip of the library's tooltip class in its place, which the ribbon hands the element it shows
// for, must keep nothing of the freed result for its timeout to read (the heap-checked run fills the freed copy,
// so a read of it fails there).
TEST_F(ApplicationMenu, ATipShownForAResultKeepsNothingOfItOnceAKeyReplacesTheResults)
{
    CUIXRibbonPanel* pClipboard = ribbon.GetCategory(0)->GetPanel(0);
    for (int i = 0; i < pClipboard->GetCount(); i++)
        pClipboard->GetElement(i)->toolTip = pClipboard->GetElement(i)->GetText();
    CUIXRibbonMainPanel* pPanel = ribbon.AddMainCategory(_T("File"));
    for (LPCTSTR name : {_T("New"), _T("Open"), _T("Save"), _T("Save As"), _T("Print"), _T("Close")})
        pPanel->Add(new BlockElement(90, 20, name));
    ASSERT_TRUE(pPanel->EnableCommandSearch());
    for (const bool bLibraryClass : {false, true}) {
        SCOPED_TRACE(bLibraryClass ? "a tip of the library's class" : "the popup's own tip");
        ASSERT_TRUE(mainButton.ShowMainMenu());
        auto* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, CUIXPopupMenu::GetActivePopupMenu());
        ASSERT_NE(nullptr, pPopup);
        const HWND hPopup = pPopup->GetSafeHwnd();
        CUIXRibbonPanelMenuBar& bar = pPopup->bar;
        bar.startCursor = CPoint(-1, -1);
        auto* pShown = DYNAMIC_DOWNCAST(CUIXRibbonMainPanel, bar.panel);
        ASSERT_NE(nullptr, pShown);
        CUIXRibbonEditCtrl* pBox = pShown->GetSearchBox()->GetEditCtrl();
        ASSERT_NE(nullptr, pBox);
        if (bLibraryClass) {
            CUIXToolTipFactory::DeleteToolTip(bar.ToolTip);
            CUIXToolTipCtrl* pLibraryTip = new CUIXToolTipCtrl;
            ASSERT_TRUE(pLibraryTip->Create(&bar, TTS_ALWAYSTIP | TTS_NOPREFIX));
            CRect rectClient;
            bar.GetClientRect(rectClient);
            pLibraryTip->AddTool(&bar, LPSTR_TEXTCALLBACK, rectClient, CUIXRibbonPanelMenuBar::kToolTipToolId);
            pLibraryTip->Activate(TRUE);
            bar.ToolTip = pLibraryTip;
        }
        CToolTipCtrl* pTip = bar.ToolTip;
        ASSERT_NE(nullptr, pTip);
        auto type = [&](TCHAR ch) { DispatchAsLoop(pBox->GetSafeHwnd(), WM_CHAR, ch, 1); };

        type('p');
        type('a');
        ASSERT_EQ(2, pShown->GetSearchResultCount());
        CUIXBaseRibbonElement* pResult = pShown->GetElement(pShown->GetCount() - 2);
        // The cursor rests on the result and its tip shows.
        CPoint point = pResult->rect.CenterPoint(), ptScreen = point;
        bar.ClientToScreen(&ptScreen);
        ASSERT_TRUE(::SetCursorPos(ptScreen.x, ptScreen.y));
        PumpUntil([&] {
            CPoint ptNow;
            return ::GetCursorPos(&ptNow) && ptNow == ptScreen;
        });
        bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        pTip->SendMessage(TTM_POPUP);
        if (!pTip->IsWindowVisible()) {
            MSG msg = {bar.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y), ::GetTickCount(),
                       {ptScreen.x, ptScreen.y}};
            pTip->RelayEvent(&msg);
            PumpUntil([&] { return pTip->IsWindowVisible() != FALSE; }, 5000);
        }
        ASSERT_TRUE(pTip->IsWindowVisible()) << "the tip shows for the result";
        auto* pLibraryTip = DYNAMIC_DOWNCAST(CUIXToolTipCtrl, pTip);
        if (bLibraryClass) {
            ASSERT_NE(nullptr, pLibraryTip);
            ASSERT_EQ(pResult, pLibraryTip->RibbonElement);
        }

        type('s');
        ASSERT_TRUE(::IsWindow(hPopup));
        ASSERT_EQ(2, pShown->GetSearchResultCount());
        if (pLibraryTip != NULL) {
            EXPECT_TRUE(pLibraryTip->RibbonElement == NULL || pShown->GetIndex(pLibraryTip->RibbonElement) >= 0)
                << "the tip names no freed result";
        }
        // The tip's timeout.
        pTip->SendMessage(TTM_POP);
        Pump();
        EXPECT_TRUE(::IsWindow(hPopup));
        pPopup->SendMessage(WM_CLOSE);
        Pump();
    }
}

// The application button is drawn over the menu's frame: a press on the frame where the button shows closes
// the menu, a press on the frame elsewhere does not.
TEST_F(ApplicationMenu, APressOnTheFrameOverTheApplicationButtonClosesTheMenu)
{
    CUIXRibbonMainPanel* pPanel = ribbon.AddMainCategory(_T("File"));
    pPanel->Add(new BlockElement(90, 20, _T("New")));
    pPanel->Add(new BlockElement(90, 20, _T("Open")));
    for (const bool bOverButton : {false, true}) {
        ASSERT_TRUE(mainButton.ShowMainMenu());
        auto* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, CUIXPopupMenu::GetActivePopupMenu());
        ASSERT_NE(nullptr, pPopup);
        const HWND hPopup = pPopup->GetSafeHwnd();
        CRect rectBar, rectPopup;
        pPopup->bar.GetWindowRect(rectBar);
        pPopup->GetWindowRect(rectPopup);
        ASSERT_GT(rectBar.left, rectPopup.left) << "a frame left of the bar";
        // A frame point in the button's lower half, or at the popup's bottom-left corner.
        CRect rectButton = mainButton.rect;
        ribbon.ClientToScreen(rectButton);
        CPoint point(rectPopup.left, bOverButton ? rectButton.bottom - 2 : rectPopup.bottom - 1);
        ASSERT_EQ(bOverButton, rectButton.PtInRect(point) != FALSE);
        pPopup->ScreenToClient(&point);
        DispatchAsLoop(hPopup, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        Pump();
        EXPECT_EQ(bOverButton, !::IsWindow(hPopup)) << bOverButton;
        if (::IsWindow(hPopup)) {
            ::SendMessage(hPopup, WM_CLOSE, 0, 0);
            Pump();
        }
    }
}

// Opened from its key tip, the menu highlights its first item for the keyboard. A press on the menu's frame away
// from the application button is on no item: it presses none, and the menu stays open with no button held.
TEST_F(ApplicationMenu, APressOnTheFrameAwayFromTheButtonPressesNoKeyboardHighlightedItem)
{
    CUIXRibbonMainPanel* pPanel = ribbon.AddMainCategory(_T("File"));
    pPanel->Add(new BlockElement(90, 20, _T("New")));
    pPanel->Add(new BlockElement(90, 20, _T("Open")));
    mainButton.OnKeyTip(FALSE);
    auto* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, CUIXPopupMenu::GetActivePopupMenu());
    ASSERT_NE(nullptr, pPopup);
    const HWND hPopup = pPopup->GetSafeHwnd();
    CUIXRibbonPanel* pShown = pPopup->bar.panel;
    CUIXBaseRibbonElement* pFirst = pShown->GetElement(0);
    ASSERT_EQ(pFirst, pShown->GetHighlighted()) << "the key tip highlights the first item";

    // The popup's bottom-left corner: its frame, below the application button.
    CRect rectPopup, rectButton = mainButton.rect;
    pPopup->GetWindowRect(rectPopup);
    ribbon.ClientToScreen(rectButton);
    CPoint point(rectPopup.left, rectPopup.bottom - 1);
    ASSERT_FALSE(rectButton.PtInRect(point));
    pPopup->ScreenToClient(&point);
    DispatchAsLoop(hPopup, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    Pump();
    ASSERT_TRUE(::IsWindow(hPopup));
    EXPECT_FALSE(pFirst->IsPressed());
    EXPECT_FALSE(pShown->buttonDown);
    EXPECT_EQ(nullptr, pShown->GetPressed());
    pPopup->SendMessage(WM_CLOSE);
    Pump();
}

TEST_F(ApplicationMenu, AMenuOpenedInKeyTipModeShowsItsTipsWhenIdleAndTakesThemAlongWhenItCloses)
{
    CUIXRibbonMainPanel* pPanel = ribbon.AddMainCategory(_T("File"));
    pPanel->Add(new BlockElement(90, 20, _T("&New")));
    pPanel->Add(new BlockElement(90, 20, _T("&Open")));
    ribbon.keyTipLevel = 0;
    ASSERT_TRUE(mainButton.ShowMainMenu());
    auto* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, CUIXPopupMenu::GetActivePopupMenu());
    ASSERT_NE(nullptr, pPopup);
    EXPECT_TRUE(pPopup->bar.hasKeyTips);
    EXPECT_TRUE(pPopup->bar.showKeyTipsWhenIdle);

    // The first idle update shows the menu's own tips.
    pPopup->bar.OnUpdateCmdUI(&frame, TRUE);
    EXPECT_FALSE(pPopup->bar.showKeyTipsWhenIdle);
    EXPECT_EQ(pPopup->bar.panel, ribbon.keyTipTarget);
    EXPECT_GE(ribbon.keyTipLevel, 0);

    // Closing the menu ends the keyboard mode its tips belonged to.
    pPopup->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(-1, ribbon.keyTipLevel);
    EXPECT_EQ(nullptr, ribbon.keyTipTarget);
}

} // namespace

// The application button's two-key tip: its second key opens the menu, and the top level's tips and the first
// key typed are gone with it.
TEST_F(ApplicationMenu, ItsKeyTipOpensTheMenuAndTakesTheTopLevelTipsAndTheFirstKeyAway)
{
    CUIXRibbonMainPanel* pPanel = ribbon.AddMainCategory(_T("File"));
    pPanel->Add(new BlockElement(90, 20, _T("New")));
    mainButton.SetKeys(_T("FA"));
    ribbon.ShowKeyTips(NULL, TRUE);
    ASSERT_EQ(0, ribbon.GetKeyTipLevel());
    ASSERT_GT(ribbon.keyTips.GetSize(), 0);
    ASSERT_TRUE(ribbon.TranslateKeyTip('F'));
    ASSERT_EQ(_T('F'), ribbon.keyTipPrefix);
    ASSERT_TRUE(ribbon.TranslateKeyTip('A'));
    CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_TRUE(mainButton.IsDroppedDown());
    EXPECT_EQ(0, ribbon.keyTipPrefix) << "the first key is forgotten";
    for (int i = 0; i < ribbon.keyTips.GetSize(); i++)
        EXPECT_NE(&mainButton, ribbon.keyTips[i]->GetElement()) << "the top level's tips are gone";
    pPopup->SendMessage(WM_CLOSE);
    Pump();
    ribbon.RemoveAllKeyTips();
}
