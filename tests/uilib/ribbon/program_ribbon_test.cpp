// A ribbon built as a program builds it, through the public calls only: a library frame with command handlers and
// update handlers, a ribbon bar registered with the frame, categories and panels of buttons and a check box, a
// context category, the application button's backstage view, the mini toolbar, the quick access toolbar's menu and
// the customize sheet; driven by the mouse, the keyboard and the frame's idle pass, with state and pixels read back.
#include "UIXCustomizePage.h"
#include "UIXFrameImpl.h"
#include "UIXFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonBackstageView.h"
#include "UIXRibbonBackstageViewItemForm.h"
#include "UIXRibbonBackstageViewPanel.h"
#include "UIXRibbonCheckBox.h"
#include "UIXRibbonContextCaption.h"
#include "UIXRibbonBackstagePageRecent.h"
#include "UIXRibbonEdit.h"
#include "UIXRibbonEditCtrl.h"
#include "UIXRibbonGallery.h"
#include "UIXRibbonKeyTip.h"
#include "UIXRibbonFloaty.h"
#include "UIXRibbonMainButton.h"
#include "UIXVisualManager2007.h"
#include "UIXRibbonQuickAccessToolbar.h"
#include "UIXKeyboardManager.h"
#include "UIXMenuBar.h"
#include "UIXKeyboardPage.h"
#include "UIXMenuBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarCustomize.h"
#include "UIXVisualManager2010.h"
#include "uilib_res.h"

#include "gdi_testing.h"
#include "real_input_testing.h"
#include "ribbon_testing.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The commands of the keyboard test's "Size" edit and "Styles" gallery.
const UINT kSizeCommand = 41010;
const UINT kStylesCommand = 41011;

class ProgramFrame : public CUIXFrameWnd
{
public:
    void PostNcDestroy() override {}

    // The commands the frame ran.
    std::vector<UINT> ran;
    // What the update handlers answer.
    BOOL pasteEnabled = TRUE;
    int boldChecked = 0;
    // A window the Size command gives the focus to, as a program hands it back to its document; NULL: none.
    HWND focusAfterSize = NULL;

protected:
    afx_msg void OnPaste() { ran.push_back(ID_TEST_PASTE); }
    afx_msg void OnBold() { ran.push_back(ID_TEST_FIND); }
    afx_msg void OnNew() { ran.push_back(ID_TEST_NEW); }
    afx_msg void OnSizeCommand()
    {
        ran.push_back(kSizeCommand);
        if (focusAfterSize != NULL)
            ::SetFocus(focusAfterSize);
    }
    afx_msg void OnStyles() { ran.push_back(kStylesCommand); }
    // Recorded, not run: the test program goes on.
    afx_msg void OnExitCommand() { ran.push_back(ID_APP_EXIT); }
    afx_msg void OnUpdatePaste(CCmdUI* pCmdUI) { pCmdUI->Enable(pasteEnabled); }
    afx_msg void OnUpdateBold(CCmdUI* pCmdUI) { pCmdUI->SetCheck(boldChecked); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ProgramFrame, CUIXFrameWnd)
    ON_COMMAND(ID_TEST_PASTE, OnPaste)
    ON_COMMAND(ID_TEST_FIND, OnBold)
    ON_COMMAND(ID_TEST_NEW, OnNew)
    ON_COMMAND(kSizeCommand, OnSizeCommand)
    ON_COMMAND(kStylesCommand, OnStyles)
    ON_COMMAND(ID_APP_EXIT, OnExitCommand)
    ON_UPDATE_COMMAND_UI(ID_TEST_PASTE, OnUpdatePaste)
    ON_UPDATE_COMMAND_UI(ID_TEST_FIND, OnUpdateBold)
END_MESSAGE_MAP()

const UINT kPictureContext = 5;

class ProgramRibbon : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager));
        ASSERT_TRUE(frame.Create(NULL, _T("Program"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 760, 560)));
        AddBarsAboveTheRibbon();
        ASSERT_TRUE(ribbon.Create(NULL, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), &frame, 0xE8FF));
        frame.AddControlBar(&ribbon);
        ribbon.SetApplicationButton(&mainButton);

        for (LPCTSTR lpszName : {_T("&Home"), _T("&Insert")}) {
            CUIXRibbonCategory* pCategory =
                new CUIXRibbonCategory(&ribbon, lpszName, IDB_TEST_SMALL, IDB_TEST_LARGE, CSize(16, 16), CSize(32, 32));
            ribbon.AddCategory(pCategory);
            CUIXRibbonPanel* pClipboard = new CUIXRibbonPanel(_T("Clipboard"));
            pCategory->AddPanel(pClipboard);
            pClipboard->Add(new CUIXRibbonButton(ID_TEST_PASTE, _T("Paste"), 0, 0));
            pClipboard->Add(new CUIXRibbonButton(ID_TEST_NEW, _T("New"), 1));
            CUIXRibbonPanel* pFont = new CUIXRibbonPanel(_T("Font"));
            pCategory->AddPanel(pFont);
            pFont->Add(new CUIXRibbonCheckBox(ID_TEST_FIND, _T("Bold")));
            pFont->Add(new CUIXRibbonButton(ID_TEST_PROMPT, _T("Prompt"), 2));
        }
        home = ribbon.GetCategory(0);
        ASSERT_TRUE(ribbon.SetActiveCategory(home));
        // Paste on the quick access toolbar, which stands below the ribbon.
        ribbon.quickAccessToolbar.Add(Element(ID_TEST_PASTE));
        ASSERT_EQ(1, ribbon.quickAccessToolbar.GetCommandCount());
        frame.ShowWindow(SW_SHOWNORMAL);
        frame.RecalcLayout();
        Pump();
    }
    void TearDown() override
    {
        if (CUIXRibbonBackstageView* pView = FindView())
            pView->SendMessage(WM_CLOSE);
        ribbon.SetApplicationButton(NULL);
        frame.RemoveControlBarFromDockManager(&ribbon, FALSE);
        frame.GetFrameImpl().ribbonBar = NULL;
        ribbon.DestroyWindow();
        frame.DestroyWindow();
        CUIXVisualManager::SetManagerClass(NULL);
    }
    // A fixture's bars that the frame lays out above the ribbon (made before it); none here.
    virtual void AddBarsAboveTheRibbon() {}
    static LPARAM At(CPoint point) { return MAKELPARAM(point.x, point.y); }
    void Click(CPoint point)
    {
        DispatchAsLoop(ribbon.m_hWnd, WM_MOUSEMOVE, 0, At(point));
        DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, At(point));
        DispatchAsLoop(ribbon.m_hWnd, WM_LBUTTONUP, 0, At(point));
        DispatchAsLoop(ribbon.m_hWnd, WM_MOUSEMOVE, 0, At(CPoint(1, ribbon.GetTabsHeight() / 2)));
    }
    // The look's manager made current and the bar told (its style chosen before SetUp).
    void UseLook(CRuntimeClass* pManagerClass)
    {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(pManagerClass));
        CUIXVisualManager::GetInstance();
        ribbon.OnChangeVisualManager();
    }
    // The frame's idle pass, as the message loop runs it when the queue is empty.
    static void Idle()
    {
        Pump();
        AfxGetApp()->OnIdle(0);
    }
    // The bar painted into a 32-bit DIB section.
    void Paint(Canvas& paper)
    {
        ribbon.SendMessage(WM_PRINTCLIENT, (WPARAM)paper.dc.GetSafeHdc(), PRF_CLIENT);
    }
    static int CountColour(Canvas& paper, const CRect& rect, COLORREF clr)
    {
        int nCount = 0;
        for (int y = rect.top; y < rect.bottom; y++)
            for (int x = rect.left; x < rect.right; x++)
                nCount += paper.At(x, y) == clr ? 1 : 0;
        return nCount;
    }
    CUIXRibbonBackstageView* FindView()
    {
        for (HWND hChild = ::GetWindow(frame.GetSafeHwnd(), GW_CHILD); hChild != NULL;
             hChild = ::GetWindow(hChild, GW_HWNDNEXT))
            if (auto* pView = DYNAMIC_DOWNCAST(CUIXRibbonBackstageView, CWnd::FromHandlePermanent(hChild)))
                return pView;
        return NULL;
    }
    CUIXBaseRibbonElement* Element(UINT uiID) const { return home->FindByID(uiID, TRUE, TRUE); }

    ProgramFrame frame;
    CUIXRibbonBar ribbon;
    CUIXRibbonMainButton mainButton;
    CUIXRibbonCategory* home = NULL;
};

TEST_F(ProgramRibbon, TheFramesIdlePassSetsTheBarsElementsFromTheUpdateHandlers)
{
    CUIXBaseRibbonElement* pPaste = Element(ID_TEST_PASTE);
    CUIXBaseRibbonElement* pBold = Element(ID_TEST_FIND);
    ASSERT_NE(nullptr, pPaste);
    ASSERT_NE(nullptr, pBold);
    ASSERT_FALSE(pPaste->rect.IsRectEmpty());
    ASSERT_FALSE(pBold->rect.IsRectEmpty());
    Idle();
    Canvas before(720, 200);
    Paint(before);

    // The handlers check Bold and disable Paste: the next idle pass shows it.
    frame.boldChecked = 1;
    frame.pasteEnabled = FALSE;
    Idle();
    EXPECT_TRUE(pBold->IsChecked());
    EXPECT_TRUE(pPaste->IsDisabled());
    // So does Paste's copy on the quick access toolbar.
    EXPECT_TRUE(ribbon.quickAccessToolbar.GetButton(0)->IsDisabled());
    // Prompt has no handler: the bar disables it as the toolbars do.
    EXPECT_TRUE(Element(ID_TEST_PROMPT)->IsDisabled());
    Canvas after(720, 200);
    Paint(after);
    auto differs = [&](const CRect& rect) {
        for (int y = rect.top; y < rect.bottom; y++)
            for (int x = rect.left; x < rect.right; x++)
                if (before.At(x, y) != after.At(x, y))
                    return true;
        return false;
    };
    EXPECT_TRUE(differs(pBold->rect)) << "the check is drawn";
    EXPECT_TRUE(differs(pPaste->rect)) << "Paste is drawn disabled";

    // A click on the disabled command runs nothing; enabled again by its handler, it runs.
    Click(pPaste->rect.CenterPoint());
    Pump();
    EXPECT_TRUE(frame.ran.empty());
    frame.pasteEnabled = TRUE;
    Idle();
    EXPECT_FALSE(pPaste->IsDisabled());
    Click(pPaste->rect.CenterPoint());
    Pump();
    EXPECT_EQ(std::vector<UINT>{ID_TEST_PASTE}, frame.ran);

    // The handler unchecks Bold.
    frame.boldChecked = 0;
    Idle();
    EXPECT_FALSE(pBold->IsChecked());
}

TEST_F(ProgramRibbon, CategoriesTheBarMakesTakeWholeLargeImages)
{
    CUIXRibbonMainPanel* pMain = ribbon.AddMainCategory(_T("File"), IDB_TEST_SMALL, IDB_TEST_LARGE);
    ASSERT_NE(nullptr, pMain);
    CUIXRibbonBackstageViewPanel* pBackstage = ribbon.AddBackstageCategory(_T("File"), IDB_TEST_SMALL);
    ASSERT_NE(nullptr, pBackstage);
    CUIXRibbonCategory* pContext =
        ribbon.AddContextCategory(_T("Format"), _T("Picture"), kPictureContext, 1, IDB_TEST_SMALL, IDB_TEST_LARGE);
    for (CUIXRibbonCategory* pCategory : {ribbon.GetMainCategory(), ribbon.GetBackstageCategory(), pContext}) {
        EXPECT_EQ(CSize(16, 16), pCategory->GetImageSize(FALSE)) << CStringA(pCategory->GetName());
        EXPECT_EQ(3, pCategory->GetImages(FALSE).GetCount()) << CStringA(pCategory->GetName());
    }
    EXPECT_EQ(CSize(32, 32), ribbon.GetMainCategory()->GetImageSize(TRUE));
    EXPECT_EQ(2, ribbon.GetMainCategory()->GetImages(TRUE).GetCount());

    // The context's page, opened by a click on its caption, draws its large button's image whole.
    CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Picture"));
    pContext->AddPanel(pPanel);
    CUIXRibbonButton* pCrop = new CUIXRibbonButton(ID_TEST_NEW, _T("Crop"), 0, 0);
    pPanel->Add(pCrop);
    ASSERT_TRUE(ribbon.ShowContextCategories(kPictureContext));
    CUIXRibbonContextCaption* pCaption = ribbon.FindContextCaption(kPictureContext);
    ASSERT_FALSE(pCaption->rect.IsRectEmpty());
    Click(pCaption->rect.CenterPoint());
    ASSERT_EQ(pContext, ribbon.GetActiveCategory());
    ASSERT_FALSE(pCrop->rect.IsRectEmpty());
    Canvas paper(720, 200);
    Paint(paper);
    SaveCanvasShot(paper, _T("ribbon_program_context_images"));
    // Image 0 of the large strip is 32 x 32 yellow but for one pixel.
    EXPECT_GE(CountColour(paper, pCrop->rect, RGB(255, 255, 0)), 1000);
}

TEST_F(ProgramRibbon, AClickInTheContextBandOverAnOrdinaryTabLeavesItsPageWhole)
{
    CUIXRibbonCategory* pContext = ribbon.AddContextCategory(_T("Format"), _T("Picture"), kPictureContext, 1);
    CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Picture"));
    pContext->AddPanel(pPanel);
    pPanel->Add(new CUIXRibbonButton(ID_TEST_NEW, _T("Crop"), 0, 0));
    ASSERT_TRUE(ribbon.ShowContextCategories(kPictureContext));
    Pump();
    CUIXRibbonCategory* pInsert = ribbon.GetCategory(1);
    ASSERT_TRUE(ribbon.SetActiveCategory(home));
    for (int i = 0; i < home->GetPanelCount(); i++)
        ASSERT_FALSE(home->GetPanel(i)->IsCollapsed()) << i;
    const int nBand = home->tab.rect.top;
    ASSERT_GT(nBand, 0) << "a band for the context's caption over the row";

    // A click in the band right over the Insert tab.
    const CPoint ptBand(pInsert->tab.rect.CenterPoint().x, nBand / 2);
    Click(ptBand);
    Pump();
    CUIXRibbonCategory* pActive = ribbon.GetActiveCategory();
    ASSERT_NE(nullptr, pActive);
    EXPECT_EQ(0u, ribbon.hideFlags);
    for (int i = 0; i < pActive->GetPanelCount(); i++)
        EXPECT_FALSE(pActive->GetPanel(i)->IsCollapsed()) << CStringA(pActive->GetName()) << " " << i;
    // A click on the Insert tab itself opens its page whole too.
    Click(pInsert->tab.rect.CenterPoint());
    Pump();
    EXPECT_EQ(pInsert, ribbon.GetActiveCategory());
    for (int i = 0; i < pInsert->GetPanelCount(); i++)
        EXPECT_FALSE(pInsert->GetPanel(i)->IsCollapsed()) << i;
}

// A context whose one tab is narrower than its name: the band over its tab shows the name whole, its tab taking
// the width, and the tabs after it move right.
TEST_F(ProgramRibbon, TheContextBandIsWideEnoughForItsName)
{
    CUIXRibbonCategory* pContext =
        ribbon.AddContextCategory(_T("Format"), _T("Picture Tools"), kPictureContext, 1, IDB_TEST_SMALL);
    pContext->AddPanel(new CUIXRibbonPanel(_T("Picture")));
    ASSERT_TRUE(ribbon.ShowContextCategories(kPictureContext));
    ribbon.LayOutAgain();
    frame.RecalcLayout();
    Pump();
    CUIXRibbonContextCaption* pCaption = ribbon.FindContextCaption(kPictureContext);
    ASSERT_NE(nullptr, pCaption);
    ASSERT_FALSE(pCaption->rect.IsRectEmpty());
    CClientDC dc(&ribbon);
    CFont* pOldFont = dc.SelectObject(CUIXVisualManager::GetInstance()->GetRibbonFont());
    const int cxName = dc.GetTextExtent(_T("Picture Tools")).cx;
    const int cxTabName = dc.GetTextExtent(_T("Format")).cx;
    dc.SelectObject(pOldFont);
    ASSERT_LT(cxTabName + 24, cxName + 8) << "the name is wider than the tab would be";
    // The caption draws its name 4 pixels in from each side.
    EXPECT_GE(pCaption->rect.Width(), cxName + 8);
    EXPECT_EQ(pCaption->rect.left, pContext->tab.rect.left);
    EXPECT_EQ(pCaption->rect.right, pContext->tab.rect.right);
    EXPECT_FALSE(pContext->tab.truncated);
    // The ordinary tabs keep their widths, left of the context's.
    EXPECT_LE(ribbon.GetCategory(1)->tab.rect.right, pContext->tab.rect.left);
    SaveWindowShot(ribbon, _T("ribbon_program_context_band"));
}

// The real mouse and keyboard, as a user drives them: the cursor put on a point of the screen, a press and release
// of the left button there, a key pressed and released.
void RealClick(CPoint ptScreen)
{
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(2, inputs, sizeof(INPUT));
}

void RealKey(WORD wKey)
{
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = inputs[1].ki.wVk = wKey;
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, inputs, sizeof(INPUT));
}

BOOL CALLBACK TakeShownMenu(HWND hWnd, LPARAM lParam)
{
    TCHAR szClass[16] = {};
    ::GetClassName(hWnd, szClass, 16);
    if (lstrcmp(szClass, _T("#32768")) != 0 || !::IsWindowVisible(hWnd))
        return TRUE;
    *(HWND*)lParam = hWnd;
    return FALSE;
}

// A popup menu shown by this thread, else NULL.
HWND FindShownMenu()
{
    HWND hFound = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), &TakeShownMenu, (LPARAM)&hFound);
    return hFound;
}

// What a menu's own loop showed: read from a thread timer that its loop runs, which then closes it with Escape
// after moving the mouse away to a point; a menu still up after the bound is ended, and the test fails.
struct ShownMenu
{
    static ShownMenu* active;
    std::vector<CString> items;
    BOOL seen = FALSE;
    BOOL escaped = FALSE;
    BOOL forced = FALSE;
    CPoint away;
    CRect shot; // the screen area the picture is taken of, with the menu
    DWORD start = ::GetTickCount();

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
    {
        ShownMenu* pThis = active;
        if (pThis == NULL || pThis->escaped)
            return;
        const HWND hMenuWnd = FindShownMenu();
        if (hMenuWnd == NULL) {
            if (::GetTickCount() - pThis->start > 20000)
                pThis->escaped = TRUE;
            return;
        }
        if (!pThis->seen) {
            pThis->seen = TRUE;
            const HMENU hMenu = (HMENU)::SendMessage(hMenuWnd, MN_GETHMENU, 0, 0);
            for (int i = 0; i < ::GetMenuItemCount(hMenu); i++) {
                TCHAR szText[128] = {};
                ::GetMenuString(hMenu, (UINT)i, szText, 128, MF_BYPOSITION);
                pThis->items.push_back(szText);
            }
            ::UpdateWindow(hMenuWnd);
            CRect rectMenu;
            ::GetWindowRect(hMenuWnd, rectMenu);
            pThis->shot.UnionRect(pThis->shot, rectMenu);
            Canvas picture(pThis->shot.Width(), pThis->shot.Height());
            HDC hScreen = ::GetDC(NULL);
            ::BitBlt(picture.dc.GetSafeHdc(), 0, 0, pThis->shot.Width(), pThis->shot.Height(), hScreen,
                     pThis->shot.left, pThis->shot.top, SRCCOPY);
            ::ReleaseDC(NULL, hScreen);
            SaveCanvasShot(picture, _T("ribbon_program_quick_access_menu"));
            ::SetCursorPos(pThis->away.x, pThis->away.y);
            INPUT input = {};
            input.type = INPUT_MOUSE;
            input.mi.dwFlags = MOUSEEVENTF_MOVE;
            ::SendInput(1, &input, sizeof(INPUT));
            RealKey(VK_ESCAPE);
            pThis->escaped = TRUE;
        }
        if (::GetTickCount() - pThis->start > 20000) {
            pThis->forced = TRUE;
            ::EndMenu();
        }
    }
};
ShownMenu* ShownMenu::active = NULL;

TEST_F(ProgramRibbon, TheQuickAccessMenuNamesEveryCommandAndLeavesItsButtonUpWhenItCloses)
{
    // Two image-only commands on the toolbar: one whose string has a tip, one with a prompt alone.
    CUIXRibbonPanel* pQuick = new CUIXRibbonPanel(_T("Quick"));
    home->AddPanel(pQuick);
    CUIXRibbonButton* pNew = new CUIXRibbonButton(ID_TEST_NEW, _T(""), 1);
    CUIXRibbonButton* pPrompt = new CUIXRibbonButton(ID_TEST_PROMPT, _T(""), 2);
    pQuick->Add(pNew);
    pQuick->Add(pPrompt);
    ribbon.quickAccessToolbar.Add(pNew);
    ribbon.quickAccessToolbar.Add(pPrompt);
    ribbon.LayOutAgain();
    frame.RecalcLayout();
    frame.SetForegroundWindow();
    Idle();
    CUIXRibbonQuickAccessCustomizeButton* pCustomize = ribbon.quickAccessToolbar.GetCustomizeButton();
    ASSERT_FALSE(pCustomize->rect.IsRectEmpty());
    const CRect rectButton = pCustomize->rect;
    // The mouse away on the page: the button as it looks idle.
    CPoint ptAway(home->rect.right - 20, home->rect.CenterPoint().y);
    ribbon.ClientToScreen(&ptAway);
    ::SetCursorPos(ptAway.x, ptAway.y);
    DispatchAsLoop(ribbon.m_hWnd, WM_MOUSEMOVE, 0, At(CPoint(home->rect.right - 20, home->rect.CenterPoint().y)));
    Pump();
    Canvas idle(720, 200);
    Paint(idle);

    // A click on the customize button opens its menu; the mouse moves away and Escape closes it.
    ShownMenu menu;
    menu.away = ptAway;
    frame.GetWindowRect(menu.shot);
    ShownMenu::active = &menu;
    const UINT_PTR idTimer = ::SetTimer(NULL, 0, 50, &ShownMenu::OnTimer);
    CPoint ptButton = rectButton.CenterPoint();
    ribbon.ClientToScreen(&ptButton);
    RealClick(ptButton);
    EXPECT_TRUE(PumpUntil([&] { return menu.escaped && FindShownMenu() == NULL; }));
    Pump();
    ::KillTimer(NULL, idTimer);
    ShownMenu::active = NULL;
    ASSERT_TRUE(menu.seen) << "the menu was shown";
    EXPECT_FALSE(menu.forced) << "Escape closed the menu";

    // Under its title, every command is named: the label, else the tip of its string, else its prompt; the ribbon's
    // minimising follows.
    const std::vector<CString> expected = {_T("Customize Quick Access Toolbar"), _T("Paste"), _T("New Document"),
                                           _T("A prompt without a tip"), _T(""), _T("Mi&nimize the Ribbon")};
    EXPECT_EQ(expected, menu.items);

    // The button is up and not hot: drawn as before the click.
    EXPECT_FALSE(pCustomize->IsPressed());
    EXPECT_FALSE(pCustomize->IsHighlighted());
    EXPECT_FALSE(pCustomize->IsDroppedDown());
    Canvas after(720, 200);
    Paint(after);
    int nChanged = 0;
    for (int y = rectButton.top - 1; y <= rectButton.bottom; y++)
        for (int x = rectButton.left - 1; x <= rectButton.right; x++)
            nChanged += idle.At(x, y) != after.At(x, y) ? 1 : 0;
    EXPECT_EQ(0, nChanged) << "pixels of the customize button that differ from its idle look";
    SaveWindowShot(frame, _T("ribbon_program_quick_access_closed"));
}

// The screen's pixels of a window's client area.
std::unique_ptr<Canvas> ScreenPixels(CWnd& wnd)
{
    CRect rect;
    wnd.GetClientRect(rect);
    wnd.ClientToScreen(rect);
    return ScreenCanvas(rect);
}

// The pixels of a picture that are clearly coloured, not grey.
int ColouredPixels(const Canvas& picture)
{
    int nCount = 0;
    for (int y = 0; y < picture.Height(); y++)
        for (int x = 0; x < picture.Width(); x++) {
            const COLORREF clr = picture.At(x, y);
            const int nMax = std::max({GetRValue(clr), GetGValue(clr), GetBValue(clr)});
            const int nMin = std::min({GetRValue(clr), GetGValue(clr), GetBValue(clr)});
            nCount += nMax - nMin > 60 ? 1 : 0;
        }
    return nCount;
}

// The customize sheet a program opens on its ribbon frame (no toolbars, no menu bar), with the keyboard manager
// and the frame's keys that its Keyboard page needs.
TEST_F(ProgramRibbon, TheCustomizeSheetOpensOverItsFrameWithTheRibbonsCommandsAndAWholeHelpButton)
{
    CUIXKeyboardManager keyboard;
    g_pKeyboardManager = &keyboard;
    ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'N', ID_TEST_NEW}};
    frame.m_hAccelTable = ::CreateAcceleratorTable(keys, 1);
    // An image-only command: the catalogue names it from its string.
    CUIXRibbonPanel* pQuick = new CUIXRibbonPanel(_T("Quick"));
    ribbon.GetCategory(1)->AddPanel(pQuick);
    pQuick->Add(new CUIXRibbonButton(ID_TEST_SHARE, _T(""), 1));
    frame.SetForegroundWindow();
    Pump();

    CUIXToolbarCustomize* pSheet = new CUIXToolbarCustomize(&frame, TRUE);
    ASSERT_TRUE(pSheet->CreateModeless());
    const HWND hSheet = pSheet->GetSafeHwnd();
    Pump();

    // Placed over the middle of its frame.
    CRect rectSheet, rectFrame;
    pSheet->GetWindowRect(rectSheet);
    frame.GetWindowRect(rectFrame);
    EXPECT_LE(std::abs(rectSheet.CenterPoint().x - rectFrame.CenterPoint().x), 1) << rectSheet.left;
    EXPECT_LE(std::abs(rectSheet.CenterPoint().y - rectFrame.CenterPoint().y), 1) << rectSheet.top;

    // The Commands page lists the ribbon's categories, each with its commands.
    CUIXCustomizePage* pCommands = pSheet->commandsPage;
    ASSERT_NE(nullptr, pCommands->GetSafeHwnd());
    std::vector<CString> categories;
    for (int i = 0; i < pCommands->categoryList.GetCount(); i++) {
        CString strName;
        pCommands->categoryList.GetText(i, strName);
        categories.push_back(strName);
    }
    EXPECT_NE(categories.end(), std::find(categories.begin(), categories.end(), CString(_T("Home"))));
    EXPECT_NE(categories.end(), std::find(categories.begin(), categories.end(), CString(_T("Insert"))));
    const CObList* pHome = pSheet->GetCategoryButtons(_T("Home"));
    EXPECT_NE(nullptr, pHome);
    std::vector<CString> homeCommands;
    for (POSITION pos = pHome != NULL ? pHome->GetHeadPosition() : NULL; pos != NULL;)
        homeCommands.push_back(((CUIXToolbarButton*)pHome->GetNext(pos))->Text);
    const std::vector<CString> expectedHome = {_T("Paste"), _T("New"), _T("Bold"), _T("Prompt")};
    EXPECT_EQ(expectedHome, homeCommands);
    EXPECT_STREQ(_T("Share Document"), pSheet->GetCommandName(ID_TEST_SHARE));
    // A click on Home lists its commands.
    const int nHome = pCommands->categoryList.FindStringExact(-1, _T("Home"));
    EXPECT_GE(nHome, 0);
    if (nHome >= 0) {
        CRect rectItem;
        pCommands->categoryList.GetItemRect(nHome, rectItem);
        pCommands->categoryList.ClientToScreen(rectItem);
        RealClick(rectItem.CenterPoint());
        EXPECT_TRUE(PumpUntil([&] { return pCommands->categoryList.GetCurSel() == nHome; }));
        EXPECT_EQ(4, pCommands->commandsList.GetCount());
    }
    SaveWindowShot(*pSheet, _T("ribbon_program_customize_commands"));

    // The help button, then the Keyboard page chosen by a click on its tab: the button stays enabled and its
    // picture in colour.
    ASSERT_NE(nullptr, pSheet->helpButton.GetSafeHwnd());
    // The screen shows the sheet once it has painted: the picture in colour on the first page.
    EXPECT_TRUE(PumpUntil([&] { return ColouredPixels(*ScreenPixels(pSheet->helpButton)) > 20; }, 3000));
    const int nKeyboard = pSheet->GetPageIndex(pSheet->keyboardPage);
    ASSERT_GE(nKeyboard, 0);
    CTabCtrl* pTabs = pSheet->GetTabControl();
    CRect rectTab;
    pTabs->GetItemRect(nKeyboard, rectTab);
    pTabs->ClientToScreen(rectTab);
    RealClick(rectTab.CenterPoint());
    EXPECT_TRUE(PumpUntil([&] { return pSheet->GetActiveIndex() == nKeyboard; }));
    EXPECT_TRUE(pSheet->helpButton.IsWindowEnabled());
    pSheet->helpButton.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_TRUE(PumpUntil([&] { return ColouredPixels(*ScreenPixels(pSheet->helpButton)) > 20; }, 3000))
        << "the help button's picture keeps its colours (a disabled button draws it in greys)";
    SaveWindowShot(*pSheet, _T("ribbon_program_customize_keyboard"));
    {
        CRect rectShot;
        frame.GetWindowRect(rectShot);
        Canvas shot(rectShot.Width(), rectShot.Height());
        HDC hScreen = ::GetDC(NULL);
        ::BitBlt(shot.dc.GetSafeHdc(), 0, 0, rectShot.Width(), rectShot.Height(), hScreen, rectShot.left,
                 rectShot.top, SRCCOPY);
        ::ReleaseDC(NULL, hScreen);
        SaveCanvasShot(shot, _T("ribbon_program_customize_over_frame"));
    }

    pSheet->SendMessage(WM_COMMAND, IDCANCEL);
    Pump();
    EXPECT_FALSE(::IsWindow(hSheet));
    g_pKeyboardManager = NULL;
    ::DestroyAcceleratorTable(frame.m_hAccelTable);
    frame.m_hAccelTable = NULL;
}

// A window of the frame laid over part of its ribbon (as the frame's other windows may lie over it while a layout
// is put in place) that its user closes with Escape: the part of the bar it covered is left to be painted.
class CoveringWindow : public CWnd
{
public:
    BOOL Cover(CWnd& frame, const CRect& rectClient)
    {
        if (!Create(AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), ::GetSysColorBrush(COLOR_WINDOW)), _T("Over"),
                    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rectClient, &frame, 0x1234))
            return FALSE;
        SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return TRUE;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
            DestroyWindow();
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// The Windows look draws a panel's etched frame with its shadow a pixel above and left of the panel. A window that
// covered the bar down to that row and no further is closed: the panel is painted again with the row, as a repaint
// paints it.
TEST_F(ProgramRibbon, APanelIsPaintedWhenOnlyTheRowItsFrameTakesAboveItIsUncovered)
{
    const CRect rectPanel = home->GetPanel(0)->rect;
    ASSERT_FALSE(rectPanel.IsRectEmpty());
    CRect rectBar;
    ribbon.GetClientRect(rectBar);
    CRect rectOver = rectBar;
    rectOver.bottom = rectPanel.top;
    ribbon.MapWindowPoints(&frame, rectOver);
    CoveringWindow over;
    ASSERT_TRUE(over.Cover(frame, rectOver));
    frame.SetForegroundWindow();
    over.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == over.GetSafeHwnd(); }, 2000));
    Pump();

    real_input::Tap(VK_ESCAPE);
    ASSERT_TRUE(PumpUntil([&] { return over.GetSafeHwnd() == NULL; }, 2000)) << "the window over the bar stays";
    Pump();
    EXPECT_EQ(0, PixelsARepaintChanges(ribbon)) << "the bar's pixels a repaint changes";
}

// The backstage view as a program builds it: the panel's public calls add pages and commands, the application
// button opens the view, in the Windows look and in the 2010 look.
class ProgramBackstage : public ProgramRibbon, public ::testing::WithParamInterface<BOOL>
{
protected:
    void SetUp() override
    {
        if (GetParam()) {
            ASSERT_TRUE(CUIXVisualManager2010::SetStyle(CUIXVisualManager2010::VS2010_Blue));
        }
        ProgramRibbon::SetUp();
        if (GetParam())
            UseLook(RUNTIME_CLASS(CUIXVisualManager2010));
        CUIXRibbonBackstageViewPanel* pPanel = ribbon.AddBackstageCategory(_T("File"), IDB_TEST_SMALL);
        ASSERT_NE(nullptr, pPanel);
        // Info: a plain form (the library's recent-files template serves as one).
        info = pPanel->AddView(
            kInfo, _T("Info"), new CUIXRibbonBackstageViewItemForm(IDD_UIX_BACKSTAGE_RECENT, RUNTIME_CLASS(CUIXDialog)));
        recent = pPanel->AddView(kRecent, _T("Recent"),
                                 new CUIXRibbonBackstageViewItemForm(IDD_UIX_BACKSTAGE_RECENT,
                                                                     RUNTIME_CLASS(CUIXRibbonBackstagePageRecent)));
        save = pPanel->AddCommand(ID_TEST_NEW, _T("Save"), 0);
        exitCommand = pPanel->AddCommand(ID_APP_EXIT, _T("Exit"));
        ribbon.LayOutAgain();
        frame.RecalcLayout();
        Pump();
    }
    // The view's copy of a command.
    CUIXBaseRibbonElement* InView(CUIXRibbonBackstageView* pView, UINT uiID)
    {
        CUIXRibbonPanel* pPanel = pView->panel;
        for (int i = 0; i < pPanel->GetCount(); i++)
            if (pPanel->GetElement(i)->GetID() == uiID)
                return pPanel->GetElement(i);
        return NULL;
    }
    static const UINT kInfo = 41001;
    static const UINT kRecent = 41002;
    CUIXRibbonButton* info = NULL;
    CUIXRibbonButton* recent = NULL;
    CUIXRibbonButton* save = NULL;
    CUIXRibbonButton* exitCommand = NULL;
};

TEST_P(ProgramBackstage, TheApplicationButtonOpensTheViewOverTheRibbonWithItsCommands)
{
    const CString strLook = GetParam() ? _T("2010") : _T("windows");
    ASSERT_FALSE(mainButton.rect.IsRectEmpty());
    CPoint ptButton = mainButton.rect.CenterPoint();
    ribbon.ClientToScreen(&ptButton);
    ::SetCursorPos(ptButton.x, ptButton.y);
    Click(mainButton.rect.CenterPoint());
    Pump();
    CUIXRibbonBackstageView* pView = FindView();
    ASSERT_NE(nullptr, pView);
    ASSERT_TRUE(ribbon.IsBackstageViewActive());
    SaveWindowShot(frame, _T("ribbon_program_backstage_") + strLook);

    // Every command stands in the view's column, and the view, not the ribbon, is what the screen shows there.
    for (UINT uiID : {kInfo, kRecent, (UINT)ID_TEST_NEW, (UINT)ID_APP_EXIT}) {
        CUIXBaseRibbonElement* pCommand = InView(pView, uiID);
        ASSERT_NE(nullptr, pCommand) << uiID;
        ASSERT_FALSE(pCommand->rect.IsRectEmpty()) << uiID;
        CPoint point = pCommand->rect.CenterPoint();
        pView->ClientToScreen(&point);
        frame.ScreenToClient(&point);
        EXPECT_EQ(pView->GetSafeHwnd(), ::ChildWindowFromPointEx(frame.m_hWnd, point, CWP_SKIPINVISIBLE)) << uiID;
        // The ribbon paints round the view.
        EXPECT_NE(0u, ribbon.GetStyle() & WS_CLIPSIBLINGS);
    }
    // The first page is selected and its form shows right of the column.
    CUIXBaseRibbonElement* pInfo = InView(pView, kInfo);
    EXPECT_TRUE(pInfo->IsChecked());
    CUIXRibbonBackstageViewItemForm* pPage =
        DYNAMIC_DOWNCAST(CUIXRibbonBackstageViewItemForm, pInfo->GetBackstageViewItem());
    ASSERT_NE(nullptr, pPage);
    ASSERT_NE(nullptr, pPage->GetForm());
    EXPECT_TRUE(pPage->GetForm()->IsWindowVisible());

    // The commands are drawn: the column's pixels as the screen shows them are the view's own painting.
    EXPECT_EQ(0, PixelsARepaintChanges(*pView)) << "nothing covers or leaves the view unpainted";

    // A click on Recent shows its page with its two lists.
    CUIXBaseRibbonElement* pRecent = InView(pView, kRecent);
    CPoint ptCursor = pRecent->rect.CenterPoint();
    pView->ClientToScreen(&ptCursor);
    ::SetCursorPos(ptCursor.x, ptCursor.y);
    DispatchAsLoop(pView->m_hWnd, WM_MOUSEMOVE, 0, At(pRecent->rect.CenterPoint()));
    DispatchAsLoop(pView->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, At(pRecent->rect.CenterPoint()));
    DispatchAsLoop(pView->m_hWnd, WM_LBUTTONUP, 0, At(pRecent->rect.CenterPoint()));
    Pump();
    EXPECT_TRUE(pRecent->IsChecked());
    auto* pRecentPage = DYNAMIC_DOWNCAST(CUIXRibbonBackstageViewItemForm, pRecent->GetBackstageViewItem());
    ASSERT_NE(nullptr, pRecentPage);
    auto* pRecentForm = DYNAMIC_DOWNCAST(CUIXRibbonBackstagePageRecent, pRecentPage->GetForm());
    ASSERT_NE(nullptr, pRecentForm);
    EXPECT_TRUE(pRecentForm->IsWindowVisible());
    EXPECT_TRUE(pRecentForm->filesList.IsWindowVisible());
    CRect rectFiles;
    pRecentForm->filesList.GetWindowRect(rectFiles);
    EXPECT_GT(rectFiles.Height(), 100);
    SaveWindowShot(frame, _T("ribbon_program_backstage_recent_") + strLook);

    // Escape closes the view: the ribbon is back.
    DispatchAsLoop(pView->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 1);
    Pump();
    EXPECT_EQ(nullptr, FindView());
    EXPECT_FALSE(ribbon.IsBackstageViewActive());
    // The ribbon and its toolbar row are painted whole again.
    EXPECT_EQ(0, PixelsARepaintChanges(ribbon));
    SaveWindowShot(frame, _T("ribbon_program_backstage_closed_") + strLook);
}

// Every opening and closing lays the ribbon out afresh, its fonts made for the display: the system's fonts did
// not change, so the fonts the windows hold are kept, and fifty openings leave no more GDI objects than one.
TEST_P(ProgramBackstage, OpeningTheViewAgainAndAgainLeavesNoGdiObjectsBehind)
{
    const auto openAndClose = [&] {
        Click(mainButton.rect.CenterPoint());
        Pump();
        CUIXRibbonBackstageView* pView = FindView();
        ASSERT_NE(nullptr, pView);
        DispatchAsLoop(pView->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 1);
        Pump();
        ASSERT_EQ(nullptr, FindView());
    };
    // The first opening makes what the view and its pages keep for the next.
    ASSERT_NO_FATAL_FAILURE(openAndClose());
    const HFONT hRegular = (HFONT)g_uixGlobalData.fontRegular.GetSafeHandle();
    const DWORD dwBefore = GdiObjectsInUse();
    for (int i = 0; i < 50; i++)
        ASSERT_NO_FATAL_FAILURE(openAndClose());
    EXPECT_LE(GdiObjectsInUse(), dwBefore + 4) << "each opening leaves GDI objects behind";
    EXPECT_EQ(hRegular, (HFONT)g_uixGlobalData.fontRegular.GetSafeHandle());
}

// Alt, the application button's letter, then a page's letter: the view opens and the page's key tip shows its
// page.
TEST_P(ProgramBackstage, APagesKeyTipShowsItsPage)
{
    mainButton.SetKeys(_T("F"));
    // In the view, as in a menu, a command's key tip is its label's mnemonic.
    recent->SetText(_T("&Recent"));
    frame.SetForegroundWindow();
    frame.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == frame.m_hWnd; }, 5000));
    for (WORD wKey : {(WORD)VK_MENU, (WORD)'F'}) {
        RealKey(wKey);
        Pump(50);
    }
    ASSERT_TRUE(PumpUntil([&] { return FindView() != NULL; }, 5000));
    CUIXRibbonBackstageView* pView = FindView();
    // The view shows its key tips once the program is idle.
    Idle();
    ASSERT_EQ(pView->panel, ribbon.keyTipTarget);
    CUIXBaseRibbonElement* pRecent = InView(pView, kRecent);
    ASSERT_NE(nullptr, pRecent);
    EXPECT_FALSE(pRecent->IsChecked());
    RealKey('R');
    EXPECT_TRUE(PumpUntil([&] { return pRecent->IsChecked(); }, 5000));
    auto* pPage = DYNAMIC_DOWNCAST(CUIXRibbonBackstageViewItemForm, pRecent->GetBackstageViewItem());
    ASSERT_NE(nullptr, pPage);
    ASSERT_NE(nullptr, pPage->GetForm());
    EXPECT_TRUE(pPage->GetForm()->IsWindowVisible());
    EXPECT_FALSE(InView(pView, kInfo)->IsChecked());
    SaveWindowShot(frame, GetParam() ? _T("ribbon_program_backstage_key_tip_2010")
                                     : _T("ribbon_program_backstage_key_tip_windows"));
}

INSTANTIATE_TEST_SUITE_P(Looks, ProgramBackstage, ::testing::Values(FALSE, TRUE),
                         [](const ::testing::TestParamInfo<BOOL>& info) {
                             return std::string(info.param ? "Office2010" : "Windows");
                         });

// How a program puts its commands into the backstage view: through the panel's public calls (AddView for a
// command with a page, AddCommand for one that runs at once), or as buttons in backstage mode put straight into
// the panel's elements, a page being a button's one sub-item.
enum class BackstageAdding { publicCalls, panelElements };

// The backstage view of the program's frame with the pages "Info" and "Recent" and, below them, the commands
// "Save" and "Exit", opened by a click on the application button.
class BackstageProgram : public ProgramRibbon
{
protected:
    void AddCommands(BackstageAdding how)
    {
        CUIXRibbonBackstageViewPanel* pPanel = ribbon.AddBackstageCategory(_T("File"), IDB_TEST_SMALL);
        ASSERT_NE(nullptr, pPanel);
        const struct {
            UINT id;
            LPCTSTR label;
            bool page;
        } commands[] = {{kInfo, _T("Info"), true},
                        {kRecent, _T("Recent"), true},
                        {ID_TEST_NEW, _T("Save"), false},
                        {ID_APP_EXIT, _T("Exit"), false}};
        for (const auto& command : commands) {
            CUIXRibbonBackstageViewItemForm* pPage =
                command.page ? new CUIXRibbonBackstageViewItemForm(IDD_UIX_BACKSTAGE_RECENT, RUNTIME_CLASS(CUIXDialog))
                             : NULL;
            if (how == BackstageAdding::publicCalls) {
                if (pPage != NULL)
                    pPanel->AddView(command.id, command.label, pPage);
                else
                    pPanel->AddCommand(command.id, command.label);
                continue;
            }
            CUIXRibbonButton* pButton = new CUIXRibbonButton(command.id, command.label);
            pButton->backstageMode = TRUE;
            if (pPage != NULL)
                pButton->AddSubItem(pPage);
            pPanel->elements.Add(pButton);
        }
        ribbon.LayOutAgain();
        frame.RecalcLayout();
        frame.SetForegroundWindow();
        ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == frame.m_hWnd; }, 5000));
    }
    // The application button clicked: the view is up. Two clicks in a row at one point would make a double click
    // (which closes the frame in the classic looks): each click lands 12 pixels beside the one before.
    CUIXRibbonBackstageView* Open()
    {
        CPoint point = mainButton.rect.CenterPoint();
        point.x += opened++ % 2 == 0 ? -6 : 6;
        ribbon.ClientToScreen(&point);
        real_input::Click(point);
        PumpUntil([&] { return FindView() != NULL; }, 5000);
        return FindView();
    }
    static CUIXBaseRibbonElement* InView(CUIXRibbonBackstageView* pView, UINT uiID)
    {
        CUIXRibbonPanel* pPanel = pView->panel;
        for (int i = 0; i < pPanel->GetCount(); i++)
            if (pPanel->GetElement(i)->GetID() == uiID)
                return pPanel->GetElement(i);
        return NULL;
    }
    CRect InFrame(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(rect);
        frame.ScreenToClient(rect);
        return rect;
    }
    static const UINT kInfo = 41001;
    static const UINT kRecent = 41002;
    int opened = 0;
};

// "Save" and "Exit" run from the user's click and from Enter on the command the arrows reach, each closing the
// view, however the program put them there.
class ProgramBackstageCommands : public BackstageProgram, public ::testing::WithParamInterface<BackstageAdding>
{
protected:
    void SetUp() override
    {
        BackstageProgram::SetUp();
        AddCommands(GetParam());
    }
};

TEST_P(ProgramBackstageCommands, AClickOrEnterOnACommandRunsItAndClosesTheView)
{
    const struct {
        UINT id;
        bool byKey;
    } cases[] = {{ID_TEST_NEW, false}, {ID_APP_EXIT, false}, {ID_TEST_NEW, true}, {ID_APP_EXIT, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << (c.byKey ? " by Enter" : " by a click"));
        frame.ran.clear();
        CUIXRibbonBackstageView* pView = Open();
        ASSERT_NE(nullptr, pView);
        CUIXBaseRibbonElement* pCommand = InView(pView, c.id);
        ASSERT_NE(nullptr, pCommand);
        ASSERT_FALSE(pCommand->rect.IsRectEmpty());
        EXPECT_FALSE(pCommand->IsDisabled());
        if (c.byKey) {
            // The view has the keyboard; Down moves from the first page to the command.
            ASSERT_EQ(pView->m_hWnd, ::GetFocus());
            for (int i = 0; i < 6 && pView->panel->GetHighlighted() != pCommand; i++)
                real_input::Tap(VK_DOWN);
            ASSERT_EQ(pCommand, pView->panel->GetHighlighted());
            real_input::Tap(VK_RETURN);
        } else {
            CPoint point = pCommand->rect.CenterPoint();
            pView->ClientToScreen(&point);
            real_input::Click(point);
        }
        EXPECT_TRUE(PumpUntil([&] { return FindView() == NULL; }, 5000)) << "the view closes";
        EXPECT_EQ(std::vector<UINT>{c.id}, frame.ran);
        EXPECT_FALSE(ribbon.IsBackstageViewActive());
        if (CUIXRibbonBackstageView* pLeft = FindView())
            pLeft->SendMessage(WM_CLOSE);
    }
}

INSTANTIATE_TEST_SUITE_P(Adding, ProgramBackstageCommands,
                         ::testing::Values(BackstageAdding::publicCalls, BackstageAdding::panelElements),
                         [](const ::testing::TestParamInfo<BackstageAdding>& info) {
                             return std::string(info.param == BackstageAdding::publicCalls ? "PublicCalls"
                                                                                           : "PanelElements");
                         });

// A frame that keeps its menu bar and two toolbars above the ribbon, as a program moving to the ribbon may, in
// the Windows, 2007 and 2010 looks. The view hides the bars while it is up: the ribbon takes their place and the
// view covers the band they left. The application button (the File tab in the 2010 look) is drawn over the view
// where it stands on the ribbon, above the commands; the page the ribbon names first ("Recent") shows, and its
// command is drawn selected.
enum class BackstageLook { windows, office2007, office2010 };

class ProgramBackstageUnderBars : public BackstageProgram, public ::testing::WithParamInterface<BackstageLook>
{
protected:
    void SetUp() override
    {
        if (GetParam() == BackstageLook::office2007) {
            ASSERT_TRUE(CUIXVisualManager2007::SetStyle(CUIXVisualManager2007::VS2007_Blue));
        } else if (GetParam() == BackstageLook::office2010) {
            ASSERT_TRUE(CUIXVisualManager2010::SetStyle(CUIXVisualManager2010::VS2010_Blue));
        }
        BackstageProgram::SetUp();
        if (GetParam() == BackstageLook::office2007)
            UseLook(RUNTIME_CLASS(CUIXVisualManager2007));
        else if (GetParam() == BackstageLook::office2010)
            UseLook(RUNTIME_CLASS(CUIXVisualManager2010));
        AddCommands(BackstageAdding::publicCalls);
        ribbon.backstageFirstPage = 1;
        Pump();
        ASSERT_EQ(0, InFrame(menuBar).top);
        ASSERT_GE(InFrame(ribbon).top, InFrame(secondToolBar).bottom) << "the bars stand above the ribbon";
    }
    void AddBarsAboveTheRibbon() override
    {
        menu.CreateMenu();
        menu.AppendMenu(MF_STRING, ID_TEST_NEW, _T("&File"));
        menu.AppendMenu(MF_STRING, ID_TEST_PASTE, _T("&Edit"));
        frame.SetMenu(&menu);
        ASSERT_TRUE(menuBar.Create(&frame));
        for (CUIXToolBar* pBar : {&firstToolBar, &secondToolBar}) {
            ASSERT_TRUE(pBar->Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP,
                                     pBar == &firstToolBar ? AFX_IDW_TOOLBAR : AFX_IDW_TOOLBAR + 1));
            pBar->InsertButton(new CUIXToolbarButton(ID_TEST_NEW, -1, _T("New")));
            pBar->InsertButton(new CUIXToolbarButton(ID_TEST_PASTE, -1, _T("Paste")));
        }
        frame.EnableDocking(CBRS_ALIGN_ANY);
        for (CUIXToolBar* pBar : {(CUIXToolBar*)&menuBar, &firstToolBar, &secondToolBar}) {
            pBar->EnableDocking(CBRS_ALIGN_ANY);
            frame.DockControlBar(pBar);
        }
    }
    CString LookName() const
    {
        switch (GetParam()) {
        case BackstageLook::windows:
            return _T("windows");
        case BackstageLook::office2007:
            return _T("2007");
        default:
            return _T("2010");
        }
    }

    CMenu menu;
    CUIXMenuBar menuBar;
    CUIXToolBar firstToolBar, secondToolBar;
};

TEST_P(ProgramBackstageUnderBars, TheViewCoversTheBarsPlaceWithTheButtonAboveTheCommandsAndThePageSelected)
{
    const CRect rectRibbonBefore = InFrame(ribbon);
    CRect rectClient;
    frame.GetClientRect(rectClient);
    CUIXRibbonBackstageView* pView = Open();
    ASSERT_NE(nullptr, pView);
    Pump();
    SaveWindowShot(frame, _T("ribbon_program_backstage_under_bars_") + LookName());

    // The bars are hidden and the ribbon stands where they stood; the view starts at the ribbon's top and covers
    // the band the bars left.
    EXPECT_FALSE(menuBar.IsWindowVisible());
    EXPECT_FALSE(firstToolBar.IsWindowVisible());
    EXPECT_FALSE(secondToolBar.IsWindowVisible());
    const CRect rectView = InFrame(*pView);
    EXPECT_EQ(0, InFrame(ribbon).top);
    EXPECT_EQ(InFrame(ribbon).top + ribbon.GetCaptionHeight(), rectView.top);
    for (int y = rectView.top; y < rectRibbonBefore.top; y += 7) {
        for (int x : {2, (int)rectClient.Width() / 2, (int)rectClient.Width() - 3})
            EXPECT_EQ(pView->m_hWnd, ::ChildWindowFromPointEx(frame.m_hWnd, CPoint(x, y), CWP_SKIPINVISIBLE))
                << x << ", " << y;
    }
    EXPECT_EQ(0, PixelsARepaintChanges(*pView)) << "the view is painted whole";

    // The application button is drawn at its place on the ribbon, which lies inside the view: the commands
    // start below it.
    CRect rectButton = mainButton.rect;
    ribbon.ClientToScreen(rectButton);
    pView->ScreenToClient(rectButton);
    CUIXBaseRibbonElement* pInfo = InView(pView, kInfo);
    ASSERT_NE(nullptr, pInfo);
    EXPECT_GE(pInfo->rect.top, rectButton.bottom);

    // The first page the ribbon names, Recent, shows, and its command is drawn selected: its face differs from
    // the face of the same command when it is not selected.
    CUIXBaseRibbonElement* pRecent = InView(pView, kRecent);
    ASSERT_NE(nullptr, pRecent);
    EXPECT_TRUE(pRecent->IsChecked());
    EXPECT_FALSE(pInfo->IsChecked());
    auto* pRecentPage = DYNAMIC_DOWNCAST(CUIXRibbonBackstageViewItemForm, pRecent->GetBackstageViewItem());
    ASSERT_NE(nullptr, pRecentPage);
    ASSERT_NE(nullptr, pRecentPage->GetForm());
    EXPECT_TRUE(pRecentPage->GetForm()->IsWindowVisible());
    {
        const std::unique_ptr<Canvas> shown = ClientPixels(*pView);
        const CRect rectRecent = pRecent->rect;
        Canvas plain(rectRecent.Width(), rectRecent.Height());
        pRecent->checked = FALSE;
        pView->SendMessage(WM_PRINTCLIENT, (WPARAM)plain.dc.GetSafeHdc(), PRF_CLIENT);
        pRecent->checked = TRUE;
        int nDifferent = 0;
        for (int y = 0; y < rectRecent.Height(); y++)
            for (int x = 0; x < rectRecent.Width(); x++)
                nDifferent += shown->At(rectRecent.left + x, rectRecent.top + y) != plain.At(x, y);
        EXPECT_GT(nDifferent, rectRecent.Width() * rectRecent.Height() / 4) << "the selected command shows so";
    }

    // Escape closes the view: the bars come back above the ribbon, all painted.
    real_input::Tap(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return FindView() == NULL; }, 5000));
    EXPECT_TRUE(menuBar.IsWindowVisible());
    EXPECT_TRUE(secondToolBar.IsWindowVisible());
    EXPECT_EQ(rectRibbonBefore, InFrame(ribbon));
    EXPECT_EQ(0, PixelsARepaintChanges(ribbon));
    SaveWindowShot(frame, _T("ribbon_program_backstage_under_bars_closed_") + LookName());
}

INSTANTIATE_TEST_SUITE_P(Looks, ProgramBackstageUnderBars,
                         ::testing::Values(BackstageLook::windows, BackstageLook::office2007,
                                           BackstageLook::office2010),
                         [](const ::testing::TestParamInfo<BackstageLook>& info) {
                             return std::string(info.param == BackstageLook::windows      ? "Windows"
                                                : info.param == BackstageLook::office2007 ? "Office2007"
                                                                                          : "Office2010");
                         });

// The mini toolbar as a program shows it near the cursor, in the Windows look and in a 2007 look: driven by the
// real cursor and buttons, its timer called as its period ends.
class ProgramMiniToolbar : public ProgramRibbon, public ::testing::WithParamInterface<BOOL>
{
protected:
    void SetUp() override
    {
        if (GetParam()) {
            ASSERT_TRUE(CUIXVisualManager2007::SetStyle(CUIXVisualManager2007::VS2007_Blue));
        }
        ProgramRibbon::SetUp();
        if (GetParam())
            UseLook(RUNTIME_CLASS(CUIXVisualManager2007));
        frame.SetForegroundWindow();
        CRect rectClient;
        frame.GetClientRect(rectClient);
        frame.ClientToScreen(rectClient);
        start = CPoint(rectClient.left + 200, rectClient.bottom - 250);
        MoveCursor(start);
    }
    void TearDown() override
    {
        if (::IsWindow(floatyWnd))
            ::DestroyWindow(floatyWnd);
        Pump();
        ProgramRibbon::TearDown();
    }
    // The cursor moved through the input queue, the move handled.
    static void MoveCursor(CPoint point)
    {
        ::SetCursorPos(point.x, point.y);
        Mouse(MOUSEEVENTF_MOVE);
        CPoint ptCursor;
        PumpUntil([&] { return ::GetCursorPos(&ptCursor) && ptCursor == point; }, 2000);
        Pump();
    }
    // A mouse event where the cursor is, through the input queue.
    static void Mouse(DWORD dwFlags)
    {
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = dwFlags;
        ::SendInput(1, &input, sizeof(input));
        Pump(30);
    }
    // Shown as a program shows it: 10 pixels right of and below the cursor.
    void Show(CUIXRibbonFloaty* pFloaty, CPoint offset = CPoint(10, 10))
    {
        floaty = pFloaty;
        ASSERT_TRUE(pFloaty->Create(&frame, start.x + offset.x, start.y + offset.y, NULL));
        floatyWnd = pFloaty->GetSafeHwnd();
        pFloaty->GetWindowRect(rectFloaty);
    }
    // The timer's period ended.
    void Tick() { ::SendMessage(floatyWnd, WM_TIMER, CUIXRibbonFloaty::kTransparencyTimer, 0); }
    // The opacity the window was given.
    BYTE Alpha() const
    {
        BYTE nAlpha = 0;
        DWORD dwFlags = 0;
        EXPECT_TRUE(::GetLayeredWindowAttributes(floatyWnd, NULL, &nAlpha, &dwFlags));
        EXPECT_EQ((DWORD)LWA_ALPHA, dwFlags & LWA_ALPHA);
        return nAlpha;
    }
    // The element's middle on the screen.
    CPoint OnScreen(int nElement) const
    {
        CPoint point = floaty->bar.panel->GetElement(nElement)->rect.CenterPoint();
        floaty->bar.ClientToScreen(&point);
        return point;
    }
    // Every element has a place of its own inside the window, and is drawn: its rectangle holds more than the
    // bar's background.
    void ExpectItShowsItsElements(int nCount)
    {
        CUIXRibbonPanel* pPanel = floaty->bar.panel;
        ASSERT_EQ(nCount, pPanel->GetCount());
        CRect rectBar;
        floaty->bar.GetClientRect(rectBar);
        EXPECT_GE(rectBar.Width(), 16);
        EXPECT_GE(rectBar.Height(), 16);
        Canvas paper(rectBar.Width(), rectBar.Height());
        floaty->bar.SendMessage(WM_PRINTCLIENT, (WPARAM)paper.dc.GetSafeHdc(), PRF_CLIENT);
        const COLORREF clrBack = paper.At(0, 0);
        for (int i = 0; i < nCount; i++) {
            const CRect rectElem = pPanel->GetElement(i)->rect;
            ASSERT_FALSE(rectElem.IsRectEmpty()) << i;
            EXPECT_TRUE(CRect().IntersectRect(rectElem, rectBar) && (rectElem & rectBar) == rectElem) << i;
            for (int j = 0; j < i; j++)
                EXPECT_FALSE(CRect().IntersectRect(rectElem, pPanel->GetElement(j)->rect)) << i << " " << j;
            EXPECT_GT(rectElem.Width() * rectElem.Height() - CountColour(paper, rectElem, clrBack), 20) << i;
        }
    }
    // The cursor this far below the window's middle.
    CPoint Below(int nDistance) const { return CPoint(rectFloaty.CenterPoint().x, rectFloaty.bottom + nDistance); }

    CPoint start;
    CUIXRibbonFloaty* floaty = NULL;
    HWND floatyWnd = NULL;
    CRect rectFloaty;
};

TEST_P(ProgramMiniToolbar, CopiesOfRibbonElementsFadeWithTheCursorRunTheirCommandsAndCloseFarAway)
{
    CUIXRibbonElementArray elements;
    for (UINT uiID : {ID_TEST_PASTE, ID_TEST_NEW, ID_TEST_PROMPT})
        elements.Add(Element(uiID));
    CUIXRibbonFloaty* pFloaty = new CUIXRibbonFloaty;
    pFloaty->bar.AddElementCopies(&ribbon, elements, TRUE);
    Show(pFloaty);
    ASSERT_TRUE(::IsWindow(floatyWnd));
    // The current one, layered, and invisible until its timer runs.
    EXPECT_EQ(pFloaty, CUIXRibbonFloaty::Current);
    EXPECT_NE(0, ::GetWindowLong(floatyWnd, GWL_EXSTYLE) & WS_EX_LAYERED);
    EXPECT_EQ(0, Alpha());
    ExpectItShowsItsElements(3);
    EXPECT_TRUE(floaty->bar.panel->GetElement(0)->intermediateMode) << "small images only";

    // Ten pixels away before the mouse came in: nearly opaque; inside, over Paste: opaque.
    Tick();
    EXPECT_EQ(200, Alpha());
    MoveCursor(OnScreen(0));
    Tick();
    EXPECT_EQ(255, Alpha());

    // A click on Paste runs it and leaves the mini toolbar open.
    Mouse(MOUSEEVENTF_LEFTDOWN);
    Mouse(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(PumpUntil([&] { return !frame.ran.empty(); }, 5000));
    EXPECT_EQ(std::vector<UINT>{ID_TEST_PASTE}, frame.ran);
    ASSERT_TRUE(::IsWindow(floatyWnd));
    EXPECT_EQ(pFloaty, CUIXRibbonFloaty::Current);
    SaveWindowShot(*pFloaty, GetParam() ? _T("ribbon_program_mini_toolbar_2007") : _T("ribbon_program_mini_toolbar_windows"));

    // Once the mouse was in, the bands widen: 30 pixels away is half seen, 100 unseen but open, 200 closes it.
    const struct
    {
        int distance;
        BYTE alpha;
    } cases[] = {{30, 100}, {100, 0}};
    for (const auto& c : cases) {
        MoveCursor(Below(c.distance));
        // The element under the cursor a moment ago lets go of its highlight first.
        EXPECT_TRUE(PumpUntil([&] { return pFloaty->bar.panel->GetHighlighted() == NULL; }, 5000));
        Tick();
        EXPECT_EQ(c.alpha, Alpha()) << c.distance;
        ASSERT_TRUE(::IsWindow(floatyWnd)) << c.distance;
    }
    MoveCursor(Below(200));
    Tick();
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(floatyWnd); }, 5000));
    EXPECT_EQ(nullptr, CUIXRibbonFloaty::Current);
}

TEST_P(ProgramMiniToolbar, ElementsPutOnItsPanelShowAndRunTheirCommandsAndAnotherPopupClosesIt)
{
    CUIXRibbonFloaty* pFloaty = new CUIXRibbonFloaty;
    pFloaty->bar.panel->Add(new CUIXRibbonButton(ID_TEST_NEW, _T("New"), 1));
    pFloaty->bar.panel->Add(new CUIXRibbonButton(ID_TEST_PASTE, _T("Paste"), 0));
    Show(pFloaty);
    ASSERT_TRUE(::IsWindow(floatyWnd));
    EXPECT_EQ(pFloaty, CUIXRibbonFloaty::Current);
    EXPECT_NE(0, ::GetWindowLong(floatyWnd, GWL_EXSTYLE) & WS_EX_LAYERED);
    EXPECT_GT(rectFloaty.Width(), 14);
    EXPECT_GT(rectFloaty.Height(), 14);
    ExpectItShowsItsElements(2);

    MoveCursor(OnScreen(0));
    Tick();
    EXPECT_EQ(255, Alpha());
    Mouse(MOUSEEVENTF_LEFTDOWN);
    Mouse(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(PumpUntil([&] { return !frame.ran.empty(); }, 5000));
    EXPECT_EQ(std::vector<UINT>{ID_TEST_NEW}, frame.ran);
    ASSERT_TRUE(::IsWindow(floatyWnd));

    // A context menu opened by the program with the cursor beside the mini toolbar: it closes at its next period.
    MoveCursor(Below(5));
    EXPECT_TRUE(PumpUntil([&] { return pFloaty->bar.panel->GetHighlighted() == NULL; }, 5000));
    Tick();
    ASSERT_TRUE(::IsWindow(floatyWnd));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, ID_TEST_PROMPT, _T("Prompt"));
    CUIXPopupMenu* pMenu = new CUIXPopupMenu;
    ASSERT_TRUE(pMenu->Create(&frame, start.x - 150, start.y - 100, menu.Detach()));
    const HWND hMenu = pMenu->GetSafeHwnd();
    Tick();
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(floatyWnd); }, 5000));
    EXPECT_EQ(nullptr, CUIXRibbonFloaty::Current);
    if (::IsWindow(hMenu))
        ::SendMessage(hMenu, WM_CLOSE, 0, 0);
    Pump();
}

// Shown where the cursor stands, as a right click in a text editor shows it: the element under the still cursor
// takes no highlight, and once the cursor has gone far the mini toolbar closes at its next periods.
TEST_P(ProgramMiniToolbar, ShownUnderTheCursorItClosesWhenTheCursorGoesFar)
{
    for (int nAway : {300, 600}) {
        SCOPED_TRACE(nAway);
        MoveCursor(start);
        CUIXRibbonElementArray elements;
        for (UINT uiID : {ID_TEST_PASTE, ID_TEST_NEW, ID_TEST_PROMPT})
            elements.Add(Element(uiID));
        CUIXRibbonFloaty* pFloaty = new CUIXRibbonFloaty;
        pFloaty->bar.AddElementCopies(&ribbon, elements, TRUE);
        // The cursor over the first element.
        Show(pFloaty, CPoint(-8, -8));
        ASSERT_TRUE(::IsWindow(floatyWnd));
        ASSERT_TRUE(rectFloaty.PtInRect(start));
        Pump();
        Tick();
        EXPECT_EQ(255, Alpha()) << "the cursor is over it";

        // A few small moves inside it, then away to the right and down.
        MoveCursor(start + CPoint(3, 2));
        MoveCursor(start + CPoint(12, 4));
        Tick();
        MoveCursor(CPoint(start.x + nAway, start.y + nAway / 3));
        // Its own timer runs while the loop waits; two seconds are twenty of its periods.
        EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(floatyWnd); }, 2000))
            << "still open, highlighted: " << (::IsWindow(floatyWnd) && pFloaty->bar.panel->GetHighlighted() != NULL);
        if (::IsWindow(floatyWnd))
            ::DestroyWindow(floatyWnd);
        Pump();
        EXPECT_EQ(nullptr, CUIXRibbonFloaty::Current);
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, ProgramMiniToolbar, ::testing::Values(FALSE, TRUE),
                         [](const ::testing::TestParamInfo<BOOL>& info) {
                             return std::string(info.param ? "Office2007" : "Windows");
                         });

// Over the part of the ribbon a popup covers: the pixels where the screen shows something else than the ribbon
// paints there (none while the popup stands behind the frame); the size of that part in nArea.
int PopupPixelsOnScreen(CWnd& popup, CUIXRibbonBar& ribbon, int& nArea)
{
    CRect rectPopup, rectRibbon, rect;
    popup.GetWindowRect(rectPopup);
    ribbon.GetClientRect(rectRibbon);
    ribbon.ClientToScreen(rectRibbon);
    nArea = 0;
    if (!rect.IntersectRect(rectPopup, rectRibbon))
        return 0;
    nArea = rect.Width() * rect.Height();
    Canvas painted(rectRibbon.Width(), rectRibbon.Height());
    ribbon.SendMessage(WM_PRINTCLIENT, (WPARAM)painted.dc.GetSafeHdc(), PRF_CLIENT);
    Canvas screen(rect.Width(), rect.Height());
    HDC hScreen = ::GetDC(NULL);
    ::BitBlt(screen.dc.GetSafeHdc(), 0, 0, rect.Width(), rect.Height(), hScreen, rect.left, rect.top, SRCCOPY);
    ::ReleaseDC(NULL, hScreen);
    int nOther = 0;
    for (int y = 0; y < rect.Height(); y++)
        for (int x = 0; x < rect.Width(); x++)
            nOther += screen.At(x, y) != painted.At(rect.left - rectRibbon.left + x, rect.top - rectRibbon.top + y);
    return nOther;
}

// The popup shows on the screen over at least a quarter of the ribbon part it covers, once painted (a gallery's
// drop-down repeats the items the ribbon shows under it).
bool PopupShowsOnScreen(CWnd& popup, CUIXRibbonBar& ribbon)
{
    return PumpUntil(
        [&] {
            int nArea = 0;
            const int nShown = PopupPixelsOnScreen(popup, ribbon, nArea);
            return nArea > 0 && nShown * 4 >= nArea;
        },
        3000);
}

// The program's ribbon driven by the keyboard itself: keys go through the system's input queue to the focused
// window, so the frame sees them as a user's (on Wine the release of a lone Alt comes as WM_KEYUP, on Windows as
// WM_SYSKEYUP). The Home page has a third panel with a "Size" spin edit and a "Styles" gallery.
class ProgramRibbonKeys : public ProgramRibbon
{
protected:
    void SetUp() override
    {
        ProgramRibbon::SetUp();
        CUIXRibbonPanel* pStyles = new CUIXRibbonPanel(_T("Styles"));
        home->AddPanel(pStyles);
        size = new CUIXRibbonEdit(kSizeCommand, 40, _T("Size"));
        size->EnableSpinButtons(6, 72);
        size->SetEditText(_T("10"));
        size->SetKeys(_T("S"));
        pStyles->Add(size);
        gallery = new CUIXRibbonPaletteButton(kStylesCommand, _T("Styles"), 0, 0, IDB_TEST_SMALL, 16);
        gallery->SetKeys(_T("L"));
        pStyles->Add(gallery);
        Element(ID_TEST_PASTE)->SetKeys(_T("V"));
        mainButton.SetKeys(_T("F"));
        ribbon.LayOutAgain();
        frame.RecalcLayout();
        frame.SetForegroundWindow();
        frame.SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == frame.m_hWnd && FocusInFrame(); }, 5000));
        ASSERT_FALSE(size->rect.IsRectEmpty());
        ASSERT_FALSE(gallery->rect.IsRectEmpty());
        ASSERT_FALSE(gallery->IsButtonMode()) << "the gallery shows its items on the page";
        ASSERT_NE(nullptr, size->GetEditCtrl());
    }
    void TearDown() override
    {
        // No key stays down for the next test, whatever this one left.
        for (WORD wVk : {(WORD)VK_MENU, (WORD)'H'})
            if (::GetAsyncKeyState(wVk) < 0)
                Release(wVk);
        if (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu())
            pPopup->SendMessage(WM_CLOSE);
        Pump();
        ribbon.KillTimer(CUIXRibbonBar::timerShowKeyTips);
        ProgramRibbon::TearDown();
    }
    // A key pressed or released on the keyboard, handled once the frame's thread has read it.
    static void Send(WORD wVk, BOOL bUp)
    {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = wVk;
        input.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
        ASSERT_EQ(1u, ::SendInput(1, &input, sizeof(input)));
        // The key is in the thread's queue once the system's state shows it (Wine does not show a sent Alt there:
        // its wait ends at the bound); the loop has handled it when the queue is empty.
        const bool bSeen = PumpUntil([&] { return (::GetAsyncKeyState(wVk) < 0) != (bUp != FALSE); }, 1000);
        EXPECT_TRUE(bSeen || wVk == VK_MENU) << wVk << (bUp ? " up" : " down");
        Pump();
    }
    static void Press(WORD wVk) { Send(wVk, FALSE); }
    static void Release(WORD wVk) { Send(wVk, TRUE); }
    static void Tap(WORD wVk)
    {
        Press(wVk);
        Release(wVk);
    }
    bool FocusInFrame() const { return ::FocusInFrame(frame, ribbon); }
    int ShownTips() const { return ShownKeyTips(ribbon); }
    // The top level's tips: the application button, the two tabs and Paste on the quick access toolbar.
    static constexpr int kTopLevelTips = 4;

    CUIXRibbonEdit* size = NULL;
    CUIXRibbonPaletteButton* gallery = NULL;
};

TEST_F(ProgramRibbonKeys, AltPressedAndReleasedAloneShowsTheKeyTipsUntilEscape)
{
    Tap(VK_MENU);
    EXPECT_EQ(0, ribbon.GetKeyTipLevel());
    EXPECT_EQ(kTopLevelTips, ShownTips());
    EXPECT_EQ(ribbon.m_hWnd, ::GetFocus());
    // The tips stay once everything the release brought is handled.
    Pump();
    EXPECT_EQ(kTopLevelTips, ShownTips());
    SaveScreenShot(frame, _T("ribbon_program_key_tips_after_alt"));

    // The Home tab's letter: its page's elements take the tips.
    Tap('H');
    EXPECT_EQ(1, ribbon.GetKeyTipLevel());
    EXPECT_EQ(home, ribbon.keyTipTarget);
    EXPECT_EQ(3, ShownTips()) << "Paste, Size and Styles";
    SaveScreenShot(frame, _T("ribbon_program_key_tips_home"));
    // Escape goes back a level, and out.
    Tap(VK_ESCAPE);
    EXPECT_EQ(0, ribbon.GetKeyTipLevel());
    EXPECT_EQ(kTopLevelTips, ShownTips());
    Tap(VK_ESCAPE);
    EXPECT_EQ(-1, ribbon.GetKeyTipLevel());
    EXPECT_EQ(0, ShownTips());
    EXPECT_TRUE(FocusInFrame());
    EXPECT_TRUE(frame.ran.empty());
}

TEST_F(ProgramRibbonKeys, TheTipsAltShowsWhileHeldStayAfterItsReleaseUntilALetterRunsACommand)
{
    Press(VK_MENU);
    ASSERT_TRUE(PumpUntil([&] { return ribbon.GetKeyTipLevel() == 0; }, 5000));
    EXPECT_EQ(kTopLevelTips, ShownTips());
    Release(VK_MENU);
    EXPECT_EQ(0, ribbon.GetKeyTipLevel());
    EXPECT_EQ(kTopLevelTips, ShownTips());
    EXPECT_EQ(ribbon.m_hWnd, ::GetFocus());

    // H, then Paste's letter: the command runs and the tips go.
    Tap('H');
    ASSERT_EQ(1, ribbon.GetKeyTipLevel());
    Tap('V');
    EXPECT_TRUE(PumpUntil([&] { return !frame.ran.empty(); }, 5000));
    EXPECT_EQ(std::vector<UINT>{ID_TEST_PASTE}, frame.ran);
    EXPECT_EQ(-1, ribbon.GetKeyTipLevel());
    EXPECT_EQ(0, ShownTips());
    EXPECT_TRUE(FocusInFrame());
}

TEST_F(ProgramRibbonKeys, EnterInTheEditSendsItsCommandWithTheTypedText)
{
    // Alt, H and the edit's letter put the caret in the box with its text selected.
    Tap(VK_MENU);
    Tap('H');
    Tap('S');
    CUIXRibbonEditCtrl* pBox = size->GetEditCtrl();
    ASSERT_EQ(pBox->m_hWnd, ::GetFocus());
    EXPECT_TRUE(size->IsEditing());
    EXPECT_EQ(0, ShownTips());
    Tap('2');
    Tap('4');
    Tap(VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return !frame.ran.empty(); }, 5000));
    Pump();
    // Sent once, by Enter, with the typed text; the focus goes back to the frame.
    EXPECT_EQ(std::vector<UINT>{kSizeCommand}, frame.ran);
    EXPECT_EQ(CString(_T("24")), size->GetEditText());
    EXPECT_EQ((int)CUIXRibbonEdit::changeEnter, size->changeReason);
    EXPECT_FALSE(size->IsEditing());
    EXPECT_TRUE(FocusInFrame());
}

// A handler that gives the focus to the program's document as it applies the size: the box loses the focus while
// Enter sends the command, which must not send it a second time.
TEST_F(ProgramRibbonKeys, EnterInTheEditSendsItsCommandOnceWhenTheHandlerMovesTheFocus)
{
    CEdit document;
    ASSERT_TRUE(document.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 300, 200, 330), &frame, 0x1234));
    frame.focusAfterSize = document.m_hWnd;
    Tap(VK_MENU);
    Tap('H');
    Tap('S');
    CUIXRibbonEditCtrl* pBox = size->GetEditCtrl();
    ASSERT_EQ(pBox->m_hWnd, ::GetFocus());
    Tap('3');
    Tap('6');
    Tap(VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return !frame.ran.empty(); }, 5000));
    Pump();
    EXPECT_EQ(std::vector<UINT>{kSizeCommand}, frame.ran);
    EXPECT_EQ(CString(_T("36")), size->GetEditText());
    EXPECT_EQ(document.m_hWnd, ::GetFocus());

    // Back in the box by a click, a new size and a click elsewhere: the focus lost sends it, once.
    frame.ran.clear();
    frame.focusAfterSize = NULL;
    CRect rect;
    pBox->GetWindowRect(rect);
    RealClick(rect.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == pBox->m_hWnd; }, 5000));
    Pump();
    Tap(VK_END);
    Tap(VK_BACK);
    Tap('2');
    document.GetWindowRect(rect);
    RealClick(rect.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == document.m_hWnd; }, 5000));
    Pump();
    EXPECT_EQ(std::vector<UINT>{kSizeCommand}, frame.ran);
    EXPECT_EQ(CString(_T("32")), size->GetEditText());
    frame.focusAfterSize = NULL;
    document.DestroyWindow();
}

// A frame too narrow for the panel: the panel drops down from its collapsed button, and Enter in the box there
// sends the command once, as the drop-down closes and takes the box with it.
TEST_F(ProgramRibbonKeys, EnterInTheEditOfACollapsedPanelSendsItsCommandOnce)
{
    CUIXRibbonPanel* pStyles = home->GetPanel(home->GetPanelCount() - 1);
    pStyles->alwaysCollapsed = TRUE;
    ribbon.ForceRecalcLayout();
    frame.RecalcLayout();
    Pump();
    ASSERT_TRUE(pStyles->IsCollapsed());
    CPoint ptButton = pStyles->GetDefaultButton().rect.CenterPoint();
    ribbon.ClientToScreen(&ptButton);
    RealClick(ptButton);
    ASSERT_TRUE(PumpUntil([&] { return pStyles->GetDefaultButton().popupMenu != NULL; }, 5000));
    auto* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, pStyles->GetDefaultButton().popupMenu);
    ASSERT_NE(nullptr, pPopup);
    const HWND hPopup = pPopup->GetSafeHwnd();
    auto* pCopy = DYNAMIC_DOWNCAST(CUIXRibbonEdit, pPopup->bar.FindByOrigin(size));
    ASSERT_NE(nullptr, pCopy);
    ASSERT_NE(nullptr, pCopy->GetEditCtrl());
    CRect rect;
    pCopy->GetEditCtrl()->GetWindowRect(rect);
    RealClick(rect.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == pCopy->GetEditCtrl()->m_hWnd; }, 5000));
    Pump();
    Tap(VK_END);
    Tap(VK_BACK);
    Tap(VK_BACK);
    Tap('1');
    Tap('8');
    Tap(VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return !frame.ran.empty() && !::IsWindow(hPopup); }, 5000));
    Pump();
    EXPECT_EQ(std::vector<UINT>{kSizeCommand}, frame.ran);
    EXPECT_EQ(CString(_T("18")), size->GetEditText());
}

TEST_F(ProgramRibbonKeys, EnterInTheEditReachedByAClickSendsItsCommand)
{
    // A click of the mouse in the box, then the keys.
    CUIXRibbonEditCtrl* pBox = size->GetEditCtrl();
    CRect rect;
    pBox->GetWindowRect(rect);
    ::SetCursorPos(rect.CenterPoint().x, rect.CenterPoint().y);
    INPUT click[2] = {};
    click[0].type = click[1].type = INPUT_MOUSE;
    click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ASSERT_EQ(2u, ::SendInput(2, click, sizeof(INPUT)));
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == pBox->m_hWnd; }, 5000));
    Pump();
    Tap('2');
    Tap('4');
    Tap(VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return !frame.ran.empty(); }, 5000));
    Pump();
    EXPECT_EQ(std::vector<UINT>{kSizeCommand}, frame.ran);
    EXPECT_EQ(CString(_T("24")), size->GetEditText());
    EXPECT_EQ((int)CUIXRibbonEdit::changeEnter, size->changeReason);
    EXPECT_TRUE(FocusInFrame());
}

// The program's frame with a menu bar and a toolbar docked above its ribbon, as the developer's program has them:
// the gallery's key tip opens its drop-down on the screen there too.
class ProgramRibbonKeysWithBars : public ProgramRibbonKeys
{
protected:
    void SetUp() override
    {
        ProgramRibbonKeys::SetUp();
        if (HasFatalFailure())
            return;
        CMenu menu;
        ASSERT_TRUE(menu.CreateMenu());
        CMenu file;
        ASSERT_TRUE(file.CreatePopupMenu());
        file.AppendMenu(MF_STRING, ID_TEST_NEW, _T("&New"));
        menu.AppendMenu(MF_POPUP, (UINT_PTR)file.Detach(), _T("&File"));
        ::SetMenu(frame.m_hWnd, menu.Detach());
        ASSERT_TRUE(menuBar.Create(&frame));
        ASSERT_TRUE(toolBar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
        toolBar.InsertButton(new CUIXToolbarButton(ID_TEST_NEW, -1, _T("New")));
        frame.EnableDocking(CBRS_ALIGN_ANY);
        menuBar.EnableDocking(CBRS_ALIGN_ANY);
        toolBar.EnableDocking(CBRS_ALIGN_ANY);
        frame.DockControlBar(&menuBar);
        frame.DockControlBar(&toolBar);
        frame.RecalcLayout();
        frame.SetForegroundWindow();
        frame.SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == frame.m_hWnd && FocusInFrame(); }, 5000));
        ASSERT_FALSE(gallery->rect.IsRectEmpty());
    }
    CUIXMenuBar menuBar;
    CUIXToolBar toolBar;
};

TEST_F(ProgramRibbonKeysWithBars, TheGallerysKeyTipOpensItsDropDownUnderTheBars)
{
    CRect rectMenu, rectRibbon;
    menuBar.GetWindowRect(rectMenu);
    ribbon.GetWindowRect(rectRibbon);
    EXPECT_LE(rectMenu.bottom, rectRibbon.top) << "the menu bar stands above the ribbon";
    Tap(VK_MENU);
    Tap('H');
    Tap('L');
    ASSERT_TRUE(PumpUntil([&] { return CUIXPopupMenu::GetActivePopupMenu() != NULL; }, 5000));
    CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu();
    EXPECT_NE(nullptr, gallery->GetDroppedDown());
    EXPECT_TRUE(PopupShowsOnScreen(*pPopup, ribbon));
    SaveCanvasShot(*ScreenPixels(frame), _T("ribbon_program_gallery_key_tip_bars"));
    Tap(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return CUIXPopupMenu::GetActivePopupMenu() == NULL; }, 5000));
}

// A button whose key tip opens its drop-down becomes its panel's focused element first: its sub-items in a
// popup whose first item is selected, the key tips going on there; or its menu, the key tips ending.
TEST_F(ProgramRibbonKeys, AKeyTipThatOpensADropDownFocusesItsButton)
{
    CUIXRibbonPanel* pMore = new CUIXRibbonPanel(_T("More"));
    home->AddPanel(pMore);
    CUIXRibbonButton* pShapes = new CUIXRibbonButton(ID_TEST_NEW, _T("Shapes"), 1);
    pShapes->defaultCommand = FALSE;
    // In a menu the items' mnemonics are their key tips.
    for (UINT uiID : {(UINT)ID_TEST_PASTE, (UINT)ID_TEST_PROMPT})
        pShapes->AddSubItem(new CUIXRibbonButton(uiID, uiID == ID_TEST_PASTE ? _T("&Line") : _T("&Arrow"), 0));
    pShapes->SetKeys(_T("D"));
    pMore->Add(pShapes);
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, ID_TEST_NEW, _T("Keep"));
    menu.AppendMenu(MF_STRING, ID_TEST_PASTE, _T("Merge"));
    // (A command with a handler: the frame's idle pass disables one without.)
    CUIXRibbonButton* pOptions = new CUIXRibbonButton(ID_TEST_PASTE, _T("Options"), 2);
    pOptions->SetMenu(menu.Detach(), FALSE, FALSE, TRUE);
    pOptions->SetKeys(_T("M"));
    pMore->Add(pOptions);
    ribbon.LayOutAgain();
    frame.RecalcLayout();
    Pump();
    ASSERT_FALSE(pShapes->rect.IsRectEmpty());
    ASSERT_FALSE(pOptions->rect.IsRectEmpty());
    ASSERT_EQ(nullptr, pMore->GetFocused());

    // The sub-items: the popup panel's first item is selected and its elements show their key tips.
    Tap(VK_MENU);
    Tap('H');
    Tap('D');
    ASSERT_TRUE(PumpUntil([&] { return pShapes->GetDroppedDown() != NULL; }, 5000));
    EXPECT_EQ(pShapes, pMore->GetFocused());
    EXPECT_EQ(pShapes, pMore->GetHighlighted());
    EXPECT_TRUE(pShapes->IsFocused());
    auto* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, pShapes->popupMenu);
    ASSERT_NE(nullptr, pPopup);
    CUIXBaseRibbonElement* pFirst = pPopup->bar.panel->GetElement(0);
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ(pFirst, pPopup->bar.panel->GetHighlighted());
    EXPECT_EQ(1, ribbon.GetKeyTipLevel()) << "the key tips go on in the popup";
    // The popup shows its items' tips once the program is idle; the page's are gone.
    Idle();
    EXPECT_EQ(pPopup->bar.panel, ribbon.keyTipTarget);
    EXPECT_EQ(2, ShownTips());
    EXPECT_TRUE(PopupShowsOnScreen(*pPopup, ribbon));
    SaveCanvasShot(*ScreenPixels(frame), _T("ribbon_program_key_tip_focus_subitems"));
    // Escape closes the popup, then leaves the key tips: nothing on the page keeps the focus.
    Tap(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return pShapes->GetDroppedDown() == NULL; }, 5000));
    for (int i = 0; i < 3 && ribbon.GetKeyTipLevel() >= 0; i++)
        Tap(VK_ESCAPE);
    EXPECT_EQ(-1, ribbon.GetKeyTipLevel());
    EXPECT_EQ(nullptr, pMore->GetFocused());
    EXPECT_FALSE(pShapes->IsHighlighted());

    // The menu: its first item is selected, the button draws hot under it and the key tips end.
    Tap(VK_MENU);
    Tap('H');
    EXPECT_EQ(1, ribbon.GetKeyTipLevel());
    Tap('M');
    ASSERT_TRUE(PumpUntil([&] { return pOptions->GetDroppedDown() != NULL; }, 5000));
    EXPECT_EQ(pOptions, pMore->GetHighlighted());
    EXPECT_TRUE(pOptions->IsHighlighted());
    EXPECT_EQ(-1, ribbon.GetKeyTipLevel());
    CUIXPopupMenu* pMenu = pOptions->popupMenu;
    ASSERT_NE(nullptr, pMenu);
    EXPECT_EQ(0, pMenu->GetMenuBar()->GetHighlightedButton());
    EXPECT_TRUE(PopupShowsOnScreen(*pMenu, ribbon));
    SaveCanvasShot(*ScreenPixels(frame), _T("ribbon_program_key_tip_focus_menu"));
    Tap(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return pOptions->GetDroppedDown() == NULL; }, 5000));
    EXPECT_FALSE(pOptions->IsHighlighted());
    EXPECT_TRUE(frame.ran.empty());
}

TEST_F(ProgramRibbonKeys, TheGallerysKeyTipOpensItsDropDown)
{
    Tap(VK_MENU);
    Tap('H');
    Tap('L');
    ASSERT_TRUE(PumpUntil([&] { return CUIXPopupMenu::GetActivePopupMenu() != NULL; }, 5000));
    EXPECT_NE(nullptr, gallery->GetDroppedDown());
    CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu();
    EXPECT_TRUE(pPopup->IsWindowVisible());
    // Shown on the screen, over the frame that took the focus back as the key tips ended.
    EXPECT_TRUE(PopupShowsOnScreen(*pPopup, ribbon));
    SaveCanvasShot(*ScreenPixels(frame), _T("ribbon_program_gallery_key_tip"));
    // Escape closes it.
    Tap(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return CUIXPopupMenu::GetActivePopupMenu() == NULL; }, 5000));
    EXPECT_EQ(nullptr, gallery->GetDroppedDown());
    EXPECT_TRUE(frame.ran.empty());
}

} // namespace
