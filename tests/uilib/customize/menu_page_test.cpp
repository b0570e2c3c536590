// The customize sheet opened on a library frame with a menu bar: the current-sheet pointer and customize mode
// while its window lives, the menu page's choice of the menu the bar shows, its resets, its context-menu popups
// and its animation and shadow settings, all driven through the page's controls.
#include "UIXContextMenuManager.h"
#include "UIXFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXMenuHash.h"
#include "UIXMenuPage.h"
#include "UIXOptionsPage.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolbarCustomize.h"
#include "UIXUserToolsManager.h"
#include "UIXWorkspace.h"
#include "UIXDockingControlBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMouseManager.h"
#include "UIXMousePage.h"
#include "customize_test_res.h"
#include "uilib_res.h"

#include "canvas_testing.h"
#include "customize_testing.h"
#include "dialog_testing.h"
#include "pump_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The application object of every source of the folder (customize_testing.h).
CCustomizeTestApp theApp;
DECLARE_FOLDER_TEST_APPLICATION(theApp);

namespace {

// The frame is 600 wide and 360 high. Its right edge is at x = 640, so a pane floated at x = 700
// lies beside it and not over it.
const CRect kFrameRect(40, 40, 640, 400);

// The templates need a run-time class for their documents. Only that class is used: no test here
// opens a document.
class CDocumentOfTest : public CDocument
{
    DECLARE_DYNCREATE(CDocumentOfTest)
};
IMPLEMENT_DYNCREATE(CDocumentOfTest, CDocument)

// A frame that records what the customize sheet and the menu page tell it.
class CCustomizedFrame : public CUIXFrameWnd
{
public:
    // A test that stops at a failed assertion can leave the window alive. Destroying it here,
    // while this class is still whole, lets the overridden WindowProc and PostNcDestroy handle the
    // last messages.
    ~CCustomizedFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    // CFrameWnd deletes itself at this point. These frames are fixture members or locals, so that
    // delete would hit memory that did not come from new.
    void PostNcDestroy() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == UIXTOOLBAR_CUSTOMIZE)
            customizeModes.push_back((BOOL)wParam);
        else if (message == UIXTOOLBAR_CUSTOMIZEHELP)
            helpRequests.emplace_back((int)wParam, (CWnd*)lParam);
        else if (message == UIXTOOLBAR_RESETMENU)
            resetMenus.push_back((UINT)wParam);
        // Recording does not consume the message: the library frame still gets each one and acts
        // on it as usual.
        return CUIXFrameWnd::WindowProc(message, wParam, lParam);
    }
    // One entry for each message, in order of arrival, so {TRUE, FALSE} proves exactly one start
    // and one end of the mode.
    std::vector<BOOL> customizeModes;
    // The wParam of each reset message, which the tests expect to be the resource id of the menu
    // that was reset.
    std::vector<UINT> resetMenus;
    // (active page, sheet) of each help request.
    std::vector<std::pair<int, CWnd*>> helpRequests;
};

// A page of the application's own, made by the sheet from its run-time class.
class CApplicationPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CApplicationPage)
public:
    // Run-time creation needs a constructor without arguments, so the dialog template is fixed
    // here.
    CApplicationPage() : CPropertyPage(IDD_CT_TOOLS_PAGE) {}
};
IMPLEMENT_DYNCREATE(CApplicationPage, CPropertyPage)

// A sheet whose context help is recorded instead of calling the help system, and whose tools check answers
// as told.

class CRecordingSheet : public CUIXToolbarCustomize
{
public:
    CRecordingSheet(CFrameWnd* pFrame, UINT uiFlags) : CUIXToolbarCustomize(pFrame, TRUE, uiFlags) {}
    // The list is ignored: a test flips toolsValid to have closing refused and then allowed,
    // without having to build a faulty tool.
    BOOL ValidateTools(const CObList& /*tools*/) override { return toolsValid; }
    void CallWinHelp(DWORD_PTR dwContext, UINT nCmd) override { helpCalls.emplace_back(dwContext, nCmd); }

    BOOL toolsValid = TRUE;
    std::vector<std::pair<DWORD_PTR, UINT>> helpCalls;
};

// A host workspace that records the context help asked of it.
class CHelpRecordingWorkspace : public CUIXWorkspace
{
public:
    void OnContextHelp(CWnd* pWnd, const DWORD* pHelpIds) override
    {
        // Only the pointer to the id table is kept, not a copy, so a test must read the table
        // while its owner still exists.
        requests.emplace_back(pWnd->GetSafeHwnd(), pHelpIds);
    }
    std::vector<std::pair<HWND, const DWORD*>> requests;
};

// The combo box item the user picks: the list tells its dialog, as it does for a choice with the mouse.
void Choose(CComboBox& combo, int iItem)
{
    // SetCurSel changes the selection without notifying the parent. Without the CBN_SELCHANGE sent
    // by hand, the page would never learn of the choice. SendMessage returns after the handler has
    // run, so the result can be checked at once.
    combo.SetCurSel(iItem);
    combo.GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(combo.GetDlgCtrlID(), CBN_SELCHANGE),
                                   (LPARAM)combo.GetSafeHwnd());
}

CString ItemText(CComboBox& combo, int iItem)
{
    CString strText;
    combo.GetLBText(iItem, strText);
    return strText;
}

// Gives each test a visible frame with a library menu bar and two document templates. Several
// things the tests change are global or static and outlive the fixture, so SetUp saves them or
// TearDown puts them back.
class MenuPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These are static members that closing a sheet overwrites, so the values found here are
        // put back in TearDown.
        savedAnimation = CUIXPopupMenu::AnimationType;
        savedShadows = CUIXPopupMenu::MenuShadows;
        theApp.m_pDocManager = new CDocManager;
        // The templates have no frame or view class. They serve for their names, icons and shared
        // menus, which the menu page lists.
        pAlpha = new CMultiDocTemplate(IDR_CT_DOC_ALPHA, RUNTIME_CLASS(CDocumentOfTest), NULL, NULL);
        pBeta = new CMultiDocTemplate(IDR_CT_DOC_BETA, RUNTIME_CLASS(CDocumentOfTest), NULL, NULL);
        // Adding a template makes it load its resources, so m_hMenuShared is valid only from here
        // on.
        theApp.m_pDocManager->AddDocTemplate(pAlpha);
        theApp.m_pDocManager->AddDocTemplate(pBeta);
        ASSERT_TRUE(frame.Create(NULL, _T("Customized frame"), WS_OVERLAPPEDWINDOW, kFrameRect));
        ::SetMenu(frame.m_hWnd, ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_CT_MAIN)));
        ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_MENUBAR));
        // This id is what the frame is later told when the default menu is reset.
        bar.SetDefaultMenuResId(IDR_CT_MAIN);
        frame.AddControlBar(&bar);
        frame.ShowWindow(SW_SHOWNORMAL);
        frame.RecalcLayout();
        // Read once the bar is part of the laid-out frame. A test that makes the bar rebuild its
        // default menu must store the new handle here, because TearDown uses it as a key.
        hDefaultMenu = bar.Menu;
        Pump();
    }
    void TearDown() override
    {
        // A test that ended early may have left its sheet open. It has to go first, while the
        // frame, the bar and the managers it works with still exist.
        if (g_pCustomizeSheet != NULL)
            g_pCustomizeSheet->DestroyWindow();
        // Tests without a context-menu manager leave the pointer NULL, and deleting that does
        // nothing.
        delete g_pContextMenuMgr;
        g_pContextMenuMgr = NULL;
        CUIXToolBar::CustomizeMode = FALSE;
        CUIXPopupMenu::AnimationType = savedAnimation;
        CUIXPopupMenu::MenuShadows = savedShadows;
        // The position is static. Without this reset, a popup of a later test would start where an
        // earlier test had closed one.
        CUIXMenuPage::ContextMenuPosition = CPoint(0, 0);
        if (bar.GetSafeHwnd() != NULL)
            bar.DestroyWindow();
        frame.DestroyWindow();
        // The stored button sets are keyed by menu handle, and the templates hold those handles.
        // The entries must therefore be removed before the document manager is deleted.
        for (CMultiDocTemplate* pTemplate : {pAlpha, pBeta})
            CUIXMenuHash::GetInstance()->RemoveMenu(pTemplate->m_hMenuShared);
        CUIXMenuHash::GetInstance()->RemoveMenu(hDefaultMenu);
        // The document manager owns the templates and deletes them with itself, so pAlpha and
        // pBeta dangle from here on.
        delete theApp.m_pDocManager;
        theApp.m_pDocManager = NULL;
    }
    // Opens the sheet as the frame's customize command does.
    // bMenuPage: the menu page is brought to the front (the sheet opens on its first page).
    CUIXToolbarCustomize* OpenSheet(UINT uiFlags = CUIXToolbarCustomize::kMenuShadowsOption |
                                                   CUIXToolbarCustomize::kMenuAnimationOption,
                                    bool bMenuPage = true)
    {
        // No test deletes this pointer or uses it after the sheet has closed; g_pCustomizeSheet
        // tells whether the sheet is still there.
        CUIXToolbarCustomize* pSheet = new CUIXToolbarCustomize(&frame, TRUE, uiFlags);
        EXPECT_TRUE(pSheet->CreateModeless());
        Pump();
        if (bMenuPage) {
            // A property page gets its window when it is first shown. The controls reached through
            // Page() can be used only after this step.
            EXPECT_TRUE(pSheet->SetActivePage(pSheet->menuPage));
            Pump();
        }
        return pSheet;
    }
    // Valid only while a sheet is open, since the global pointer is NULL otherwise.
    CUIXMenuPage& Page() { return *g_pCustomizeSheet->menuPage; }
    // Presses the real Close button, so the sheet runs its own checks and may refuse. A caller
    // that needs it gone must look at g_pCustomizeSheet afterwards.
    void CloseSheet()
    {
        ::SendMessage(g_pCustomizeSheet->GetDlgItem(IDCANCEL)->GetSafeHwnd(), BM_CLICK, 0, 0);
        Pump();
    }
    // Loads the set stored for a menu into a bar without a window, which leaves the frame's bar
    // untouched. The result -1 means nothing is stored, as distinct from 0 for an empty set.
    int ButtonsOfSet(HMENU hMenu)
    {
        CUIXMenuBar probe;
        return CUIXMenuHash::GetInstance()->LoadMenuBar(hMenu, &probe) ? probe.GetCount() : -1;
    }

    CCustomizedFrame frame;
    CUIXMenuBar bar;
    // Owned by the document manager once added; these are plain references for the tests.
    CMultiDocTemplate* pAlpha = NULL;
    CMultiDocTemplate* pBeta = NULL;
    HMENU hDefaultMenu = NULL;
    int savedAnimation = 0;
    BOOL savedShadows = FALSE;
};

} // namespace

TEST_F(MenuPageTest, TheSheetIsTheCurrentSheetInCustomizeModeUntilCloseUndoesEveryStep)
{
    CEdit view;
    // The edit control stands in for a view: an ordinary child of the frame that is not a control
    // bar.
    ASSERT_TRUE(view.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 60, 200, 90), &frame, 100));
    ASSERT_EQ(nullptr, g_pCustomizeSheet);

    CUIXToolbarCustomize* pSheet = OpenSheet();

    EXPECT_EQ(pSheet, g_pCustomizeSheet);
    EXPECT_TRUE(CUIXToolBar::CustomizeMode);
    EXPECT_EQ(std::vector<BOOL>{TRUE}, frame.customizeModes);
    EXPECT_FALSE(view.IsWindowEnabled()) << "the frame's other windows wait while it is customized";
    EXPECT_TRUE(bar.IsWindowEnabled());
    CString strTitle;
    pSheet->GetWindowText(strTitle);
    EXPECT_EQ(CString(_T("Customize")), strTitle);
    // No tools or mouse manager exists here, so neither of their pages appears and the menu page
    // sits at index 2.
    ASSERT_EQ(4, pSheet->GetPageCount()) << "commands, toolbars, the menu page, and the options page always last";
    EXPECT_EQ((CPropertyPage*)pSheet->commandsPage, pSheet->GetPage(0));
    EXPECT_EQ((CPropertyPage*)pSheet->toolbarsPage, pSheet->GetPage(1));
    EXPECT_EQ((CPropertyPage*)pSheet->optionsPage, pSheet->GetPage(3));
    EXPECT_EQ(pSheet->menuPage, pSheet->GetActivePage());
    // The bar points back to the page only while the sheet is open. A pointer left behind after
    // closing would lead to a page that is gone.
    EXPECT_EQ(&Page(), bar.MenuPage);
    CWnd* pClose = pSheet->GetDlgItem(IDCANCEL);
    ASSERT_NE(nullptr, pClose);
    CString strClose;
    pClose->GetWindowText(strClose);
    EXPECT_EQ(CString(_T("Close")), strClose);
    EXPECT_TRUE(pClose->IsWindowVisible());
    EXPECT_TRUE(pClose->GetStyle() & BS_DEFPUSHBUTTON);

    CloseSheet();

    EXPECT_EQ(nullptr, g_pCustomizeSheet);
    EXPECT_FALSE(CUIXToolBar::CustomizeMode);
    EXPECT_EQ((std::vector<BOOL>{TRUE, FALSE}), frame.customizeModes);
    EXPECT_TRUE(view.IsWindowEnabled());
    EXPECT_EQ(nullptr, bar.MenuPage);
    EXPECT_EQ(hDefaultMenu, bar.Menu);
}

TEST_F(MenuPageTest, CloseAndHelpSitInTheRowTheSheetGrewBelowThePages)
{
    struct Case
    {
        UINT flags;
        bool help;
    };
    // With kNoHelpButton the Help button still exists, but is hidden and disabled, so GetDlgItem
    // must find it in both cases.
    for (const Case& c : {Case{0, true}, Case{CUIXToolbarCustomize::kNoHelpButton, false}}) {
        CUIXToolbarCustomize* pSheet = OpenSheet(c.flags, false);
        CWnd* pClose = pSheet->GetDlgItem(IDCANCEL);
        CWnd* pHelp = pSheet->GetDlgItem(IDHELP);
        ASSERT_NE(nullptr, pClose);
        ASSERT_NE(nullptr, pHelp);
        CRect rectWindow, rectClient, rectClose, rectHelp;
        // The height check uses screen coordinates, so it comes before the conversions below. The
        // room is h + 16 and Close starts 4 lower, which leaves h + 12 from its top to the
        // window's bottom: a button 23 high gives 35.
        pSheet->GetWindowRect(rectWindow);
        pSheet->GetClientRect(rectClient);
        pClose->GetWindowRect(rectClose);
        pHelp->GetWindowRect(rectHelp);
        // The modeless sheet ended where its buttons began; it grew by a button and 16 pixels, and Close went
        // 4 pixels down into that room.
        EXPECT_EQ(rectClose.Height() + 12, rectWindow.bottom - rectClose.top);
        pSheet->ScreenToClient(rectClose);
        pSheet->ScreenToClient(rectHelp);
        EXPECT_EQ(rectClient.right - 8, rectClose.right);
        EXPECT_EQ(c.help, pHelp->IsWindowVisible() != FALSE) << c.flags;
        EXPECT_EQ(c.help, pHelp->IsWindowEnabled() != FALSE) << c.flags;
        if (c.help) {
            EXPECT_EQ(rectClient.left + 8, rectHelp.left);
            // Help stays at the top of the row, so it sits 4 pixels above Close, which was moved
            // down.
            EXPECT_EQ(rectClose.top - 4, rectHelp.top);
            CString strHelp;
            pHelp->GetWindowText(strHelp);
            EXPECT_TRUE(strHelp.IsEmpty()) << "the button shows its image only";
            ::SendMessage(pHelp->GetSafeHwnd(), BM_CLICK, 0, 0);
            // The first value is 0 because the sheet was opened without switching to the menu
            // page, so its first page is active.
            EXPECT_EQ((std::vector<std::pair<int, CWnd*>>{{0, pSheet}}), frame.helpRequests);
        }
        CloseSheet();
        // Both cases share one frame, and a request left from the first would spoil the comparison
        // in a later one.
        frame.helpRequests.clear();
    }
}

TEST_F(MenuPageTest, HelpOnAControlAsksTheFrameOrWithContextHelpTheHelpSystemForThePopup)
{
    for (UINT uiFlags : {0u, CUIXToolbarCustomize::kContextHelp}) {
        // Created directly, since OpenSheet makes a plain sheet that would not record the help
        // calls.
        CRecordingSheet* pSheet = new CRecordingSheet(&frame, uiFlags);
        ASSERT_TRUE(pSheet->CreateModeless());
        Pump();
        EXPECT_EQ(uiFlags != 0, (pSheet->GetExStyle() & WS_EX_CONTEXTHELP) != 0);
        // The request carries control id 16601 and context id 0, so the expected help id can only
        // come from the control id: 16601 + 0x41000 = 282841.
        HELPINFO info = {sizeof(HELPINFO), HELPINFO_WINDOW, 16601, (HANDLE)pSheet->GetSafeHwnd(), 0, {0, 0}};
        EXPECT_TRUE(pSheet->SendMessage(WM_HELP, 0, (LPARAM)&info));
        if (uiFlags == 0) {
            EXPECT_EQ((std::vector<std::pair<int, CWnd*>>{{0, pSheet}}), frame.helpRequests);
            EXPECT_TRUE(pSheet->helpCalls.empty());
        } else {
            EXPECT_TRUE(frame.helpRequests.empty());
            EXPECT_EQ((std::vector<std::pair<DWORD_PTR, UINT>>{{16601 + 0x41000, HELP_CONTEXTPOPUP}}),
                      pSheet->helpCalls);
        }

        // A right-click on a control asks the workspace for that control's help.
        CHelpRecordingWorkspace workspace;
        // Constructing the workspace makes it the current one. Without this check, an empty
        // request list could merely mean that another workspace had been asked.
        ASSERT_EQ(&workspace, CUIXWorkspace::GetInstance());
        CWnd* pControl = pSheet->GetDlgItem(IDCANCEL);
        ASSERT_NE(nullptr, pControl);
        pSheet->SendMessage(WM_CONTEXTMENU, (WPARAM)pControl->GetSafeHwnd(), MAKELPARAM(10, 10));
        if (uiFlags == 0) {
            EXPECT_TRUE(workspace.requests.empty());
        } else {
            ASSERT_EQ(1u, workspace.requests.size());
            EXPECT_EQ(pControl->GetSafeHwnd(), workspace.requests[0].first);
            const DWORD* pIds = workspace.requests[0].second;
            int nPairs = 0;
            // The table is a flat list of pairs, control id first and help id second, ended by a
            // zero control id. Pair n is at 2n and 2n + 1, so 35 pairs put the closing zeros at
            // indexes 70 and 71.
            while (pIds[2 * nPairs] != 0) {
                EXPECT_EQ(pIds[2 * nPairs] + 0x41000, pIds[2 * nPairs + 1]) << nPairs;
                nPairs++;
            }
            EXPECT_EQ(35, nPairs);
            EXPECT_EQ(0u, pIds[2 * nPairs + 1]);
        }
        CloseSheet();
        frame.helpRequests.clear();
    }
}

TEST_F(MenuPageTest, CloseIsRefusedWhileTheToolsAreInvalidAndShowsTheToolsPage)
{
    // The existence of a tools manager is enough to bring the tools page into the sheet.
    CUIXUserToolsManager tools(31300, 31301, 31310);
    CRecordingSheet* pSheet = new CRecordingSheet(&frame, 0);
    ASSERT_TRUE(pSheet->CreateModeless());
    Pump();
    ASSERT_EQ((CPropertyPage*)pSheet->toolsPage, pSheet->GetPage(2)) << "the tools follow the toolbars";
    // Moves away from the tools page first, so that finding it active later proves the refused
    // close switched to it.
    ASSERT_TRUE(pSheet->SetActivePage(pSheet->menuPage));
    Pump();
    ASSERT_EQ(pSheet->menuPage, pSheet->GetActivePage());
    pSheet->toolsValid = FALSE;

    CloseSheet();

    ASSERT_EQ(pSheet, g_pCustomizeSheet) << "the sheet stays open";
    EXPECT_EQ((CPropertyPage*)pSheet->toolsPage, pSheet->GetActivePage());
    EXPECT_TRUE(CUIXToolBar::CustomizeMode);

    // The refusal must not be final: the same sheet closes normally once the tools pass.
    pSheet->toolsValid = TRUE;
    CloseSheet();
    EXPECT_EQ(nullptr, g_pCustomizeSheet);
    EXPECT_FALSE(CUIXToolBar::CustomizeMode);
}

TEST_F(MenuPageTest, FloatingPanesWaitWhileTheFrameIsCustomized)
{
    // The frame must accept docking before the pane can be docked to it. The pane is then floated,
    // which gives it the mini frame this test watches.
    ASSERT_TRUE(frame.EnableDocking(CBRS_ALIGN_ANY));
    CUIXDockingControlBar pane;
    ASSERT_TRUE(pane.CreateEx(0, _T("Pane"), &frame, CRect(0, 0, 150, 150), FALSE, 50,
                              WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT, UIX_CBRS_REGULAR_TABS,
                              UIX_DEFAULT_PANE_STYLE));
    pane.EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, 0, NULL, -1, FALSE));
    ASSERT_TRUE(pane.FloatBar(CRect(700, 100, 900, 300), UIX_DOCKMETHOD_DBLCLICK, TRUE));
    Pump();
    CWnd* pFloating = pane.GetParentMiniFrame();
    ASSERT_NE(nullptr, pFloating);
    // Makes sure the window was enabled beforehand, so that its disabled state below can be put
    // down to the sheet.
    ASSERT_TRUE(pFloating->IsWindowEnabled());

    OpenSheet();
    EXPECT_FALSE(pFloating->IsWindowEnabled());
    CloseSheet();
    EXPECT_TRUE(pFloating->IsWindowEnabled());
    // The pane is a local, so its window is destroyed here while both the object and the frame
    // still exist.
    pane.DestroyWindow();
}

TEST_F(MenuPageTest, PagesFollowTheManagersThenTheApplicationsOwnPages)
{
    CUIXMouseManager mouseManager;
    // The global points to a local object and is cleared at the end of the test, after the sheet
    // has closed.
    g_pMouseManager = &mouseManager;
    CList<CRuntimeClass*, CRuntimeClass*> ownPages;
    // The list holds classes, not pages: the sheet creates the page object and keeps it in
    // customPages.
    ownPages.AddTail(RUNTIME_CLASS(CApplicationPage));
    CUIXToolbarCustomize* pSheet = new CUIXToolbarCustomize(&frame, TRUE, 0, &ownPages);
    ASSERT_TRUE(pSheet->CreateModeless());
    Pump();

    // The six are commands, toolbars, menu, mouse, the application's page and options.
    ASSERT_EQ(6, pSheet->GetPageCount());
    EXPECT_EQ((CPropertyPage*)pSheet->commandsPage, pSheet->GetPage(0));
    EXPECT_EQ((CPropertyPage*)pSheet->toolbarsPage, pSheet->GetPage(1));
    EXPECT_EQ((CPropertyPage*)pSheet->menuPage, pSheet->GetPage(2));
    EXPECT_EQ((CPropertyPage*)pSheet->mousePage, pSheet->GetPage(3));
    EXPECT_TRUE(pSheet->GetPage(4)->IsKindOf(RUNTIME_CLASS(CApplicationPage)));
    EXPECT_EQ(pSheet->customPages.GetHead(), pSheet->GetPage(4));
    EXPECT_EQ((CPropertyPage*)pSheet->optionsPage, pSheet->GetPage(5)) << "the options stay last";
    CloseSheet();
    g_pMouseManager = NULL;
}

TEST_F(MenuPageTest, ASheetMadeOnlyForCommandNamesTouchesNeitherTheModeNorTheCurrentSheet)
{
    {
        // The sheet gets no window, and the inner block ends its life before the checks. They
        // therefore cover its destructor as well as its constructor.
        CUIXToolbarCustomize sheet(&frame, TRUE, CUIXToolbarCustomize::kKeepAmpersands);
        EXPECT_STREQ(_T("&Open"), sheet.GetCommandName(ID_CT_OPEN)) << "the frames keep the mnemonics";
    }
    EXPECT_EQ(nullptr, g_pCustomizeSheet);
    EXPECT_FALSE(CUIXToolBar::CustomizeMode);
    EXPECT_TRUE(frame.customizeModes.empty());
}

TEST_F(MenuPageTest, TheMenuListShowsTheChosenMenuOnTheBarAndClosingShowsTheFirstAgainWithEveryEditKept)
{
    OpenSheet();
    CComboBox& list = Page().MenuList;
    // One line for each of the two templates and one for the default menu.
    ASSERT_EQ(3, list.GetCount());
    EXPECT_EQ(CString(_T("Alpha Sheet")), ItemText(list, 0));
    EXPECT_EQ(CString(_T("Beta Sheet")), ItemText(list, 1));
    EXPECT_EQ(CString(_T("Default Menu")), ItemText(list, 2));
    EXPECT_EQ(2, list.GetCurSel()) << "no template has the bar's menu: it is the default one";
    EXPECT_TRUE(Page().DefaultMenuShown);
    CString strDescription;
    Page().GetDlgItemText(IDC_UIX_MENU_DESCRIPTION, strDescription);
    EXPECT_EQ(CString(_T("Default application menu. Appears when no documents are open.")), strDescription);

    Choose(list, 0);
    EXPECT_EQ(pAlpha->m_hMenuShared, bar.Menu);
    EXPECT_EQ(3, bar.GetCount());
    Page().GetDlgItemText(IDC_UIX_MENU_DESCRIPTION, strDescription);
    EXPECT_EQ(CString(_T("Alpha Document")), strDescription);
    EXPECT_NE(nullptr, Page().MenuIcon.GetIcon());
    // The user drops the Help button off the alpha menu, then looks at the beta menu and comes back.
    bar.RemoveButton(2);
    // Switching away must store the alpha buttons under the alpha menu's handle. The bar goes from
    // 3 buttons to 2 by the removal, to 1 for beta, and back to 2 rather than 3.
    Choose(list, 1);
    EXPECT_EQ(pBeta->m_hMenuShared, bar.Menu);
    EXPECT_EQ(1, bar.GetCount());
    Choose(list, 0);
    EXPECT_EQ(2, bar.GetCount()) << "the alpha menu comes back as it was edited";

    CloseSheet();
    EXPECT_EQ(hDefaultMenu, bar.Menu);
    // The default menu has 2 buttons and so has the edited alpha menu, so the handle compared
    // above is what tells them apart.
    EXPECT_EQ(2, bar.GetCount());
    EXPECT_EQ(2, ButtonsOfSet(pAlpha->m_hMenuShared));
}

TEST_F(MenuPageTest, SelectMenuFindsATemplateOfTheListOnly)
{
    OpenSheet();
    EXPECT_TRUE(Page().SelectMenu(pBeta, TRUE));
    EXPECT_EQ(1, Page().MenuList.GetCurSel());
    EXPECT_EQ(pBeta->m_hMenuShared, bar.Menu);
    // NULL stands for the default menu, which belongs to no template.
    EXPECT_TRUE(Page().SelectMenu(NULL, TRUE));
    EXPECT_EQ(hDefaultMenu, bar.Menu);

    // Made from the same resource as the beta template but never added to the document manager, so
    // a match by resource id would wrongly succeed.
    CMultiDocTemplate stranger(IDR_CT_DOC_BETA, RUNTIME_CLASS(CDocumentOfTest), NULL, NULL);
    EXPECT_FALSE(Page().SelectMenu(&stranger, TRUE));
    // A failed search leaves the previous choice, the default menu at index 2, in place.
    EXPECT_EQ(2, Page().MenuList.GetCurSel());
}

TEST_F(MenuPageTest, TheBarBackFromItsResourcesShowsThePagesChoiceAgain)
{
    OpenSheet();
    Choose(Page().MenuList, 0);
    bar.RemoveButton(2);
    ASSERT_TRUE(bar.RestoreOriginalState());
    // Restoring may give the bar a new default menu, so the fixture's handle is brought up to date
    // for TearDown.
    hDefaultMenu = bar.DefaultMenu;
    EXPECT_EQ(2, Page().MenuList.GetCurSel()) << "no document is active: the default menu";
    EXPECT_EQ(bar.DefaultMenu, bar.Menu);
    EXPECT_EQ(3, ButtonsOfSet(pAlpha->m_hMenuShared)) << "the alpha menu is whole again";
    CloseSheet();
    EXPECT_EQ(bar.DefaultMenu, bar.Menu);
}

TEST_F(MenuPageTest, ResettingTheDefaultMenuAsksFirstAndOnYesBuildsItFreshFromItsResource)
{
    // No comes first because it must leave the menu intact for the Yes round.
    struct Case { int answer; bool reset; } cases[] = {{IDNO, false}, {IDYES, true}};
    OpenSheet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        bar.RemoveButton(1);
        ASSERT_EQ(1, bar.GetCount());
        HMENU hBefore = bar.Menu;
        frame.resetMenus.clear();
        CString strPrompt;
        // The answer is prepared before the click: the message box is modal, so the SendMessage
        // below does not return until the box has been closed.
        AnswerDialog(c.answer, [&](HWND hBox) {
            strPrompt = StaticTexts(hBox);
            ClickDialogButton(hBox, c.answer);
        });
        ::SendMessage(Page().GetDlgItem(IDC_UIX_FRAME_MENU_RESET)->GetSafeHwnd(), BM_CLICK, 0, 0);
        Pump();
        EXPECT_EQ(CString(_T("All your changes will be lost! Do you really want to reset the menu 'Default Menu'?")),
                  strPrompt);
        if (!c.reset) {
            EXPECT_EQ(hBefore, bar.Menu);
            EXPECT_EQ(1, bar.GetCount());
            EXPECT_TRUE(frame.resetMenus.empty());
            // Declining keeps the edited bar with 1 button. Rebuilding it from the same menu gives
            // back both, so the next round can again go from 2 to 1.
            bar.BuildFromMenu(bar.Menu, FALSE, TRUE);
            continue;
        }
        EXPECT_NE(hBefore, bar.Menu);
        EXPECT_FALSE(::IsMenu(hBefore)) << "the old menu is destroyed";
        EXPECT_EQ(2, bar.GetCount());
        // The bar's current menu, its default menu and the frame's default menu must all take the
        // new handle, as the old one no longer names a menu.
        EXPECT_EQ(bar.Menu, bar.DefaultMenu);
        EXPECT_EQ(bar.Menu, frame.m_hMenuDefault);
        EXPECT_EQ(std::vector<UINT>{IDR_CT_MAIN}, frame.resetMenus);
        hDefaultMenu = bar.Menu;
    }
    CloseSheet();
    EXPECT_EQ(hDefaultMenu, bar.Menu) << "the fresh menu is the one the bar goes back to";
}

TEST_F(MenuPageTest, AnimationAndShadowsAreStoredWhenTheSheetCloses)
{
    // Positions 0 and 3 are stored as they are, while the last line, position 4, is stored as 999.
    struct Case { int item; int animation; } cases[] = {{0, 0}, {3, 3}, {4, 999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Set again in each round, because the close at the end of the previous round stored other
        // values.
        CUIXPopupMenu::AnimationType = 999;
        CUIXPopupMenu::MenuShadows = TRUE;
        OpenSheet();
        ASSERT_EQ(5, Page().AnimationList.GetCount());
        EXPECT_EQ(4, Page().AnimationList.GetCurSel()) << "the system's choice shows as [Default]";
        EXPECT_EQ(BST_CHECKED, Page().ShadowsCheck.GetCheck());
        Choose(Page().AnimationList, c.item);
        ::SendMessage(Page().ShadowsCheck.GetSafeHwnd(), BM_CLICK, 0, 0);
        CloseSheet();
        EXPECT_EQ(c.animation, CUIXPopupMenu::AnimationType);
        EXPECT_FALSE(CUIXPopupMenu::MenuShadows);
    }
}

TEST_F(MenuPageTest, TheBottomRowShowsOnlyWhatTheSheetOffers)
{
    struct Case { UINT flags; bool shadows; bool animation; } cases[] = {
        {0, false, false},
        {CUIXToolbarCustomize::kMenuShadowsOption, true, false},
        {CUIXToolbarCustomize::kMenuAnimationOption, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        // The menu page is brought to the front here, and it has to be: a control on a hidden page
        // counts as not visible, whatever the flags say.
        OpenSheet(c.flags);
        EXPECT_EQ(c.shadows, !!Page().ShadowsCheck.IsWindowVisible());
        EXPECT_EQ(c.animation, !!Page().AnimationList.IsWindowVisible());
        EXPECT_EQ(c.animation, !!Page().AnimationLabel.IsWindowVisible());
        EXPECT_FALSE(Page().ContextMenuList.IsWindowVisible()) << "no context-menu manager";
        CloseSheet();
    }
}

TEST_F(MenuPageTest, AContextMenuOpensAsAPopupToEditAndReopensWhereTheLastOneWasClosed)
{
    // The manager must exist before the sheet is made, as the page offers the context-menu
    // controls only with one. TearDown deletes it.
    g_pContextMenuMgr = new CUIXContextMenuManager;
    ASSERT_TRUE(g_pContextMenuMgr->AddMenu(_T("Editing"), IDR_CT_CONTEXT));
    OpenSheet();
    CComboBox& list = Page().ContextMenuList;
    ASSERT_TRUE(list.IsWindowVisible());
    ASSERT_EQ(2, list.GetCount());
    EXPECT_EQ(0, list.GetCurSel()) << "the no-menu line";
    EXPECT_TRUE(list.IsWindowEnabled());
    EXPECT_FALSE(Page().ContextResetButton.IsWindowEnabled());

    Choose(list, 1);
    CUIXPopupMenu* pPopup = Page().ContextMenu;
    ASSERT_NE(nullptr, pPopup);
    EXPECT_TRUE(pPopup->IsWindowVisible());
    EXPECT_EQ(IDR_CT_CONTEXT, Page().ContextMenuResId);
    EXPECT_TRUE(Page().ContextResetButton.IsWindowEnabled());
    EXPECT_EQ(2, pPopup->GetMenuBar()->GetCount());
    SaveWindowShot(*g_pCustomizeSheet, _T("customize_menu_page"));
    SaveWindowShot(*pPopup, _T("customize_context_popup"));
    // Moves the popup without resizing, reordering or activating it. The new place differs from
    // the (0, 0) that TearDown leaves, so a remembered position can be told from the initial one.
    pPopup->SetWindowPos(NULL, 210, 160, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    Choose(list, 0);
    EXPECT_EQ(nullptr, Page().ContextMenu);
    EXPECT_FALSE(Page().ContextResetButton.IsWindowEnabled());
    EXPECT_EQ(CPoint(210, 160), CUIXMenuPage::ContextMenuPosition);
    EXPECT_TRUE(::IsMenu(g_pContextMenuMgr->FindMenuByName(_T("Editing")))) << "the manager keeps its menu";

    Choose(list, 1);
    // The earlier popup is gone, so the pointer has to be read again from the page.
    pPopup = Page().ContextMenu;
    ASSERT_NE(nullptr, pPopup);
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    EXPECT_EQ(CPoint(210, 160), rectPopup.TopLeft());

    // Closed by itself, the popup takes the page back to the no-menu line.
    pPopup->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(nullptr, Page().ContextMenu);
    EXPECT_EQ(0, list.GetCurSel());
    EXPECT_FALSE(Page().ContextResetButton.IsWindowEnabled());
    CloseSheet();
}

TEST_F(MenuPageTest, EveryLabelOfEveryPageShowsItsWholeTextInTheDialogFont)
{
    // With a manager that holds a menu, the context-menu controls are shown too and their labels
    // are checked with the rest.
    g_pContextMenuMgr = new CUIXContextMenuManager;
    ASSERT_TRUE(g_pContextMenuMgr->AddMenu(_T("Editing"), IDR_CT_CONTEXT));
    CUIXToolbarCustomize* pSheet = OpenSheet();
    ASSERT_GT(pSheet->GetPageCount(), 0);
    for (int i = 0; i < pSheet->GetPageCount(); i++) {
        // Each page is activated first, since its window, and with it the labels to measure, does
        // not exist before that.
        ASSERT_TRUE(pSheet->SetActivePage(i));
        CPropertyPage* pPage = pSheet->GetPage(i);
        ASSERT_NE(nullptr, pPage->GetSafeHwnd());
        EXPECT_EQ(std::vector<std::wstring>{}, CutOffLabels(pPage->GetSafeHwnd())) << i;
        CString strShot;
        strShot.Format(_T("customize_sheet_page%d"), i);
        SaveWindowShot(*pSheet, strShot);
    }
    CloseSheet();
}

TEST(ContextMenuManager, LookupsByName)
{
    CUIXContextMenuManager manager;
    CStringList names;
    // The leftover entry shows that ListMenuNames empties the list before filling it, even when
    // there is nothing to add.
    names.AddTail(_T("stale"));
    manager.ListMenuNames(names);
    EXPECT_TRUE(names.IsEmpty());

    ASSERT_TRUE(manager.AddMenu(_T("Loaded"), IDR_CT_CONTEXT));
    HMENU hByName = ::CreatePopupMenu();
    ASSERT_TRUE(manager.AddMenu(_T("Made"), hByName));
    EXPECT_FALSE(manager.AddMenu(_T("Made"), IDR_CT_CONTEXT)) << "a name is kept once";

    // A marker value: a failed search must leave it unchanged, while a successful one overwrites
    // it.
    UINT uiId = 77;
    EXPECT_EQ(nullptr, manager.FindMenuByName(_T("made"), &uiId)) << "names are case-sensitive";
    EXPECT_EQ(77u, uiId);
    EXPECT_EQ(hByName, manager.FindMenuByName(_T("Made"), &uiId));
    // A menu added by handle has no resource id, so 0 is reported in place of the 77.
    EXPECT_EQ(0u, uiId);
    EXPECT_NE(nullptr, manager.FindMenuByName(_T("Loaded"), &uiId));
    EXPECT_EQ((UINT)IDR_CT_CONTEXT, uiId);
    manager.ListMenuNames(names);
    EXPECT_EQ(2, names.GetCount());
}

// Uses no fixture, because the frame here must have no menu bar.
TEST(MenuPageWithoutMenuBar, TheApplicationMenuHalfExplainsWhyItIsOff)
{
    CCustomizedFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Plain frame"), WS_OVERLAPPEDWINDOW, kFrameRect));
    frame.ShowWindow(SW_SHOWNORMAL);
    g_pContextMenuMgr = new CUIXContextMenuManager;
    CUIXToolbarCustomize* pSheet = new CUIXToolbarCustomize(&frame, FALSE, 0);
    // Counted before the window is created, so the pages are already chosen when the constructor
    // returns.
    ASSERT_EQ(4, pSheet->GetPageCount()) << "the context-menu manager alone brings the page (and the options)";
    ASSERT_TRUE(pSheet->CreateModeless());
    Pump();
    ASSERT_TRUE(pSheet->SetActivePage(pSheet->menuPage));
    Pump();
    CUIXMenuPage& page = *pSheet->menuPage;
    EXPECT_EQ(nullptr, page.MenuBar);
    EXPECT_FALSE(page.MenuList.IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_UIX_FRAME_MENU_RESET)->IsWindowEnabled());
    CString strDescription;
    page.GetDlgItemText(IDC_UIX_MENU_DESCRIPTION, strDescription);
    EXPECT_EQ(CString(_T("Can't customize menues!")), strDescription);
    EXPECT_FALSE(page.ContextMenuList.IsWindowEnabled()) << "the manager keeps no menu";
    pSheet->DestroyWindow();
    Pump();
    EXPECT_EQ(nullptr, g_pCustomizeSheet);
    // The sheet has been destroyed by now, so no page uses the manager any more.
    delete g_pContextMenuMgr;
    g_pContextMenuMgr = NULL;
    frame.DestroyWindow();
}
