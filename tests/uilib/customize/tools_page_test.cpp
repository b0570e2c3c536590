// The customize sheet's Tools page with a user-tools manager of three ids: tools added on the lowest free id up to
// the limit, moved and deleted in the manager as in the list, renamed in place, and edited on every keystroke,
// macro texts included.
#include "UIXEditListBox.h"
#include "UIXFrameWnd.h"
#include "UIXListCtrl.h"
#include "UIXOptionsPage.h"
#include "UIXToolbarCustomize.h"
#include "UIXToolsPage.h"
#include "UIXUserToolsManager.h"
#include "customize_test_res.h"
#include "uilib_res.h"

#include "canvas_testing.h"
#include "customize_testing.h"
#include "dialog_testing.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class CToolsFrame : public CUIXFrameWnd
{
public:
    // The frame is a member of the fixture and not a heap object. CFrameWnd's own PostNcDestroy
    // deletes the object, which here would free memory inside the fixture, so the override does
    // nothing.
    void PostNcDestroy() override {}
};

// Records the tools the page tells of.
class CToolsSheet : public CUIXToolbarCustomize
{
public:
    explicit CToolsSheet(CFrameWnd* pFrame) : CUIXToolbarCustomize(pFrame, FALSE, 0) {}
    void OnToolsPageInit() override { inits++; }
    void OnToolSelecting(CUIXUserTool* pTool) override { selecting.push_back(pTool); }
    void OnToolSelected(CUIXUserTool* pTool) override { selected.push_back(pTool); }
    // The tools passed in are not looked at: the answer is the flag alone, so a test can have the
    // list refused without having to build a faulty tool.
    BOOL ValidateTools(const CObList&) override { return valid; }
    int inits = 0;
    // Both lists keep the order of the calls and only borrow the pointers, since the tools belong
    // to the manager. The tests compare them and never read through them.
    std::vector<CUIXUserTool*> selecting;
    std::vector<CUIXUserTool*> selected;
    BOOL valid = TRUE;
};

class ToolsPageTest : public ::testing::Test
{
protected:
    // The three tools use up the three ids in order: Alpha gets ID_CT_TOOL_FIRST, Beta the next
    // and Gamma the last. A test that wants to add a tool has to remove one first.
    void SetUp() override
    {
        manager = new CUIXUserToolsManager(ID_CT_TOOLS_ENTRY, ID_CT_TOOL_FIRST, ID_CT_TOOL_LAST);
        // Only the arguments menu is named. The first test relies on this when it expects one menu
        // button to be visible and the other hidden.
        manager->argumentsMenuId = IDR_CT_MACROS;
        for (LPCTSTR lpszLabel : {_T("Alpha"), _T("Beta"), _T("Gamma")})
            manager->CreateNewTool()->label = lpszLabel;
        ASSERT_TRUE(frame.Create(NULL, _T("Tools frame"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 400)));
        frame.ShowWindow(SW_SHOWNORMAL);
    }
    // Not part of SetUp, so that a test can change the manager's tools before the page reads them,
    // as the test of the free ids does.
    void Open()
    {
        sheet = new CToolsSheet(&frame);
        ASSERT_TRUE(sheet->CreateModeless());
        Pump();
        ASSERT_NE(nullptr, sheet->toolsPage);
        ASSERT_EQ((CPropertyPage*)sheet->toolsPage, sheet->GetPage(2)) << "after commands and toolbars";
        // A property page gets its window only when it is first activated. Before this call the
        // page has no handle and GetDlgItem could not find the list or the edits.
        ASSERT_TRUE(sheet->SetActivePage(sheet->toolsPage));
        Pump();
        page = sheet->toolsPage;
        ASSERT_NE((HWND)NULL, page->GetSafeHwnd());
        list = (CUIXEditListBox*)page->GetDlgItem(IDC_UIX_TOOLS_LIST);
    }
    // The order matters: the list's items carry pointers to the manager's tools, so the sheet and
    // the frame go first and the manager is deleted last.
    void TearDown() override
    {
        CloseCustomizeSheet();
        frame.DestroyWindow();
        delete manager;
    }

    // Reads the manager itself and not the page. Comparing the result with ListLabels shows
    // whether a change in the list has reached the manager in the same order.
    std::vector<CString> ManagerLabels()
    {
        std::vector<CString> labels;
        const CObList& tools = manager->GetUserTools();
        for (POSITION pos = tools.GetHeadPosition(); pos != NULL;)
            labels.push_back(((CUIXUserTool*)tools.GetNext(pos))->label);
        return labels;
    }
    std::vector<CString> ListLabels()
    {
        std::vector<CString> labels;
        for (int i = 0; i < list->GetCount(); i++)
            labels.push_back(list->GetItemText(i));
        return labels;
    }
    // Finds the first tool with exactly this label, case included, or nullptr. After a rename the
    // old label finds nothing, so a test that renames a tool keeps the pointer from before.
    CUIXUserTool* Tool(LPCTSTR lpszLabel)
    {
        const CObList& tools = manager->GetUserTools();
        for (POSITION pos = tools.GetHeadPosition(); pos != NULL;) {
            CUIXUserTool* pTool = (CUIXUserTool*)tools.GetNext(pos);
            if (pTool->label == lpszLabel)
                return pTool;
        }
        return nullptr;
    }
    // The edit list box's buttons in their order: New, Delete, Move Up, Move Down.
    void ClickListButton(int iButton)
    {
        // Walks the list box's child windows from the first one on. The counter moves only for
        // windows of class Button, because i++ is not reached when the class differs, so a list
        // view or an edit among them does not shift the numbers. With iButton 2 the third button,
        // Move Up, is clicked. If there are too few buttons the walk ends with NULL, which the
        // assertion catches.
        HWND hButton = ::GetWindow(list->m_hWnd, GW_CHILD);
        for (int i = 0; hButton != NULL;) {
            TCHAR cls[32] = {};
            ::GetClassName(hButton, cls, 32);
            if (lstrcmpi(cls, _T("Button")) == 0 && i++ == iButton)
                break;
            hButton = ::GetWindow(hButton, GW_HWNDNEXT);
        }
        ASSERT_NE((HWND)NULL, hButton);
        ::SendMessage(hButton, BM_CLICK, 0, 0);
        Pump();
    }
    void Select(int iItem)
    {
        if (iItem < 0) {
            // Item -1 addresses all items of a list view at once, so clearing both states here
            // leaves nothing selected and nothing focused.
            ListView_SetItemState(list->GetListHwnd(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        } else {
            list->SelectItem(iItem);
        }
        Pump();
    }
    // A new item named as the user types it; Enter ends the editing.
    void AddNamed(LPCTSTR lpszName)
    {
        ClickListButton(0);
        // The New button must have started editing the label in place: the list view has an edit
        // control only while a label is being edited, and NULL here means that no item was begun.
        HWND hEdit = ListView_GetEditControl(list->GetListHwnd());
        ASSERT_NE((HWND)NULL, hEdit);
        ::SetWindowText(hEdit, lpszName);
        DispatchAsLoop(hEdit, WM_KEYDOWN, VK_RETURN, 1);
        Pump();
    }
    // Sends one WM_CHAR for each character, so the edit changes once per character as under a
    // user's hands. The text goes in at the caret and does not replace what is there, and an empty
    // string types nothing.
    void TypeInto(int id, LPCTSTR lpszText)
    {
        HWND hEdit = page->GetDlgItem(id)->m_hWnd;
        for (; *lpszText; lpszText++)
            DispatchAsLoop(hEdit, WM_CHAR, (WPARAM)*lpszText, 1);
    }
    CString Text(int id)
    {
        CString strText;
        page->GetDlgItemText(id, strText);
        return strText;
    }
    BOOL Enabled(int id) { return page->GetDlgItem(id)->IsWindowEnabled(); }

    // Owned by the fixture and deleted in TearDown. The sheet, page and list pointers below stay
    // null until Open, and the fixture never deletes them itself.
    CUIXUserToolsManager* manager = nullptr;
    CToolsFrame frame;
    CToolsSheet* sheet = nullptr;
    CUIXToolsPage* page = nullptr;
    CUIXEditListBox* list = nullptr;
};

} // namespace

TEST_F(ToolsPageTest, ListsTheToolsAndEnablesTheEditsOnlyForASelectedTool)
{
    Open();
    // Comparing with an empty list, and not just asking for its size, makes a failure print the
    // labels that do not fit.
    EXPECT_EQ(std::vector<std::wstring>{}, CutOffLabels(page->m_hWnd));
    SaveWindowShot(*sheet, _T("customize_tools_page"));
    EXPECT_EQ(1, sheet->inits);
    EXPECT_EQ((std::vector<CString>{_T("Alpha"), _T("Beta"), _T("Gamma")}), ListLabels());
    EXPECT_TRUE(page->GetDlgItem(IDC_UIX_TOOLS_ARGUMENTS_MENU)->IsWindowVisible()) << "the manager names a menu";
    EXPECT_FALSE(page->GetDlgItem(IDC_UIX_TOOLS_DIRECTORY_MENU)->IsWindowVisible());

    Select(-1);
    for (int id : {IDC_UIX_TOOLS_COMMAND, IDC_UIX_TOOLS_ARGUMENTS, IDC_UIX_TOOLS_DIRECTORY}) {
        EXPECT_FALSE(Enabled(id)) << id;
        EXPECT_EQ(CString(), Text(id)) << id;
    }
    EXPECT_FALSE(Enabled(IDC_UIX_TOOLS_BROWSE));
    EXPECT_FALSE(Enabled(IDC_UIX_TOOLS_ARGUMENTS_MENU));
    // Written straight into the tool while nothing is selected. That the text shows up after
    // Select(1) proves that the page reads the tool at the moment of selection and not just once
    // when it opens.
    Tool(_T("Beta"))->arguments = _T("-v");
    Select(1);
    EXPECT_EQ(Tool(_T("Beta")), page->GetSelectedTool());
    EXPECT_EQ(CString(_T("-v")), Text(IDC_UIX_TOOLS_ARGUMENTS));
    EXPECT_TRUE(Enabled(IDC_UIX_TOOLS_COMMAND));
    ASSERT_FALSE(sheet->selected.empty());
    // Only the last entry is checked, as opening the page or clearing the selection may have
    // recorded others before it.
    EXPECT_EQ(Tool(_T("Beta")), sheet->selected.back());
}

TEST_F(ToolsPageTest, NewToolsTakeTheLowestFreeIdAndTheLimitCountsTools)
{
    CUIXUserTool* pBeta = Tool(_T("Beta"));
    ASSERT_EQ((UINT)ID_CT_TOOL_FIRST + 1, pBeta->commandId);
    // Leaves two tools with the first and the third id, so the middle id is the only free one.
    manager->RemoveTool(pBeta);
    Open();
    // Emptied so that the counts below, 0 after Delta and 1 after Epsilon, come from these two
    // additions alone.
    theApp.prompts.RemoveAll();
    theApp.types.RemoveAll();
    theApp.answer = IDOK;
    AddNamed(_T("Delta"));
    // Place and id are independent: Delta goes to the end of the list although its id lies between
    // those of Alpha and Gamma.
    EXPECT_EQ((std::vector<CString>{_T("Alpha"), _T("Gamma"), _T("Delta")}), ListLabels());
    EXPECT_EQ(ListLabels(), ManagerLabels());
    ASSERT_NE(nullptr, Tool(_T("Delta")));
    EXPECT_EQ((UINT)ID_CT_TOOL_FIRST + 1, Tool(_T("Delta"))->commandId) << "the gap's id";
    EXPECT_EQ(Tool(_T("Delta")), page->GetSelectedTool());
    EXPECT_EQ(0, theApp.prompts.GetCount());

    // Alpha, Gamma and Delta now hold all three ids. The fourth item can still be named, but then
    // the message comes and the item is taken out of the list again.
    AddNamed(_T("Epsilon"));
    ASSERT_EQ(1, theApp.prompts.GetCount());
    EXPECT_EQ(CString(_T("You may define up to 3 tools.")), theApp.prompts[0]);
    EXPECT_EQ((UINT)MB_OK, theApp.types[0]);
    EXPECT_EQ((std::vector<CString>{_T("Alpha"), _T("Gamma"), _T("Delta")}), ListLabels()) << "the item goes";
    EXPECT_EQ(3u, (UINT)manager->GetUserTools().GetCount());
}

TEST_F(ToolsPageTest, OrderRenamingAndDeletionFollowTheList)
{
    Open();
    Select(0);
    ClickListButton(2);
    EXPECT_EQ((std::vector<CString>{_T("Alpha"), _T("Beta"), _T("Gamma")}), ManagerLabels()) << "first stays first";
    ClickListButton(3);
    EXPECT_EQ((std::vector<CString>{_T("Beta"), _T("Alpha"), _T("Gamma")}), ListLabels());
    EXPECT_EQ(ListLabels(), ManagerLabels());
    // The selection travels with the moved item, so no new Select is needed: the first of these
    // clicks takes Alpha from place 1 to 2, and the second finds it at the end and changes
    // nothing.
    ClickListButton(3);
    ClickListButton(3);
    EXPECT_EQ((std::vector<CString>{_T("Beta"), _T("Gamma"), _T("Alpha")}), ManagerLabels()) << "last stays last";
    Select(0);
    ClickListButton(2);
    EXPECT_EQ(ListLabels(), ManagerLabels());

    CUIXUserTool* pGamma = Tool(_T("Gamma"));
    // Each item's data is the tool itself, which ties a row to its tool whatever the label or the
    // place.
    EXPECT_EQ(pGamma, (CUIXUserTool*)list->GetItemData(1));
    Select(1);
    list->EditItem(1);
    HWND hEdit = ListView_GetEditControl(list->GetListHwnd());
    ASSERT_NE((HWND)NULL, hEdit);
    ::SetWindowText(hEdit, _T("Grep"));
    DispatchAsLoop(hEdit, WM_KEYDOWN, VK_RETURN, 1);
    Pump();
    // Read through the pointer taken before the edit, so this also shows that the same tool was
    // renamed and not replaced by a new one.
    EXPECT_EQ(CString(_T("Grep")), pGamma->label) << "renamed at once";

    Select(1);
    ClickListButton(1);
    EXPECT_EQ((std::vector<CString>{_T("Beta"), _T("Alpha")}), ManagerLabels());
    EXPECT_EQ(ListLabels(), ManagerLabels());
    // Gamma, by now called Grep, was the third tool created and so had this id. Looking it up by
    // id shows that the manager has let go of it, and pGamma must not be used from here on.
    EXPECT_EQ(nullptr, manager->FindTool(ID_CT_TOOL_FIRST + 2)) << "the tool itself is gone";
}

TEST_F(ToolsPageTest, EveryKeystrokeGoesIntoTheSelectedToolAndMacrosAreTyped)
{
    Open();
    Select(0);
    CUIXUserTool* pAlpha = Tool(_T("Alpha"));
    const LPCTSTR command = _T("notepad.exe");
    for (int i = 0; command[i]; i++) {
        const TCHAR sz[2] = {command[i], 0};
        TypeInto(IDC_UIX_TOOLS_COMMAND, sz);
        // The tool is checked after every character, with no other step between: at i = 2 it must
        // already hold "not".
        EXPECT_EQ(CString(command, i + 1), pAlpha->GetCommand());
    }
    TypeInto(IDC_UIX_TOOLS_DIRECTORY, _T("C:\\"));
    EXPECT_EQ(CString(_T("C:\\")), pAlpha->initialDirectory);

    // The trailing space stays in the edit with the caret behind it, so the macro text lands after
    // "-n " and overwrites nothing.
    TypeInto(IDC_UIX_TOOLS_ARGUMENTS, _T("-n "));
    CUIXMenuButton& macros = *(CUIXMenuButton*)page->GetDlgItem(IDC_UIX_TOOLS_ARGUMENTS_MENU);
    ASSERT_NE((HMENU)NULL, macros.menu);
    EXPECT_EQ((UINT)ID_CT_MACRO_PATH, ::GetMenuItemID(macros.menu, 0));
    // The user picks the first macro of the button's menu; the button reports the choice as its click.
    macros.menuResult = ID_CT_MACRO_PATH;
    // Sent directly, so no popup menu opens and waits for a user. The page takes the chosen
    // command from menuResult, which therefore has to be set before.
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UIX_TOOLS_ARGUMENTS_MENU, BN_CLICKED), (LPARAM)macros.m_hWnd);
    EXPECT_EQ(CString(_T("-n $(FilePath)")), Text(IDC_UIX_TOOLS_ARGUMENTS));
    EXPECT_EQ(CString(_T("-n $(FilePath)")), pAlpha->arguments);

    // Another tool shows its own texts; the first keeps what was typed.
    Select(1);
    // Beta has no command, so the edit is emptied. Changing the edits for another tool must not
    // count as typing, or Alpha would lose its command here.
    EXPECT_EQ(CString(), Text(IDC_UIX_TOOLS_COMMAND));
    EXPECT_EQ(CString(_T("notepad.exe")), pAlpha->GetCommand());
    EXPECT_NE(sheet->selecting.end(), std::find(sheet->selecting.begin(), sheet->selecting.end(), pAlpha))
        << "the sheet heard of the tool left";
}

TEST_F(ToolsPageTest, AnInvalidToolListKeepsThePageAndTheSheetOpen)
{
    Open();
    // From here on the sheet answers that the tools are not valid, which has to stop both closing
    // the sheet and leaving the page.
    sheet->valid = FALSE;
    ::SendMessage(sheet->GetDlgItem(IDCANCEL)->m_hWnd, BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(sheet, g_pCustomizeSheet) << "Close is refused";
    sheet->SetActivePage(sheet->optionsPage);
    Pump();
    EXPECT_EQ((CPropertyPage*)page, sheet->GetActivePage()) << "the page is not left";
    // The same call to SetActivePage now succeeds, so it was the answer of ValidateTools alone
    // that held the page.
    sheet->valid = TRUE;
    sheet->SetActivePage(sheet->optionsPage);
    Pump();
    EXPECT_EQ((CPropertyPage*)sheet->optionsPage, sheet->GetActivePage());
}
