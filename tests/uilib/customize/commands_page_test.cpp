// The customize sheet's Commands page over a catalogue the test fills: the categories as the sheet keeps them,
// the all-commands list sorted with menu paths, menu paths elsewhere only for same-named commands, and the
// selected command's description.
#include "UIXCommandManager.h"
#include "UIXCustomizePage.h"
#include "UIXFrameWnd.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarCustomize.h"
#include "customize_test_res.h"
#include "uilib_res.h"

#include "canvas_testing.h"
#include "customize_testing.h"
#include "dialog_testing.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CCommandsFrame : public CUIXFrameWnd
{
public:
    // An MFC frame window deletes its own object here once its window is gone; this frame is a
    // member of the fixture, so the override must stay empty.
    void PostNcDestroy() override {}
};

// One row of the catalogue: SetUp turns it into a toolbar button, with customText as the menu
// path. An empty customText means the command has no path to show.
struct Command
{
    LPCTSTR category;
    UINT id;
    LPCTSTR text;
    LPCTSTR customText;
};

// Two commands named "Zoom" in one category, two named "Paste" in another, a unique one with a menu path.
const Command kCatalogue[] = {
    {_T("Edit"), ID_CT_CUT, _T("Cut"), _T("EditCut")},
    {_T("Edit"), ID_CT_PASTE, _T("Paste"), _T("")},
    {_T("Edit"), ID_CT_COPY, _T("Paste"), _T("")},
    {_T("View"), ID_CT_ZOOM, _T("Zoom"), _T("ViewZoom")},
    {_T("View"), ID_CT_HELP, _T("Zoom"), _T("HelpZoom")},
    {_T("View"), ID_CT_OPEN, _T("Open"), _T("FileOpen")},
};

class CommandsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // When an ASSERT in SetUp fails, the test body is skipped but TearDown still runs, so
        // TearDown has to cope with a half-built fixture.
        ASSERT_TRUE(frame.Create(NULL, _T("Commands frame"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 400)));
        frame.ShowWindow(SW_SHOWNORMAL);
        // Cut has a standard image; the others draw as user images.
        CUIXCommandManager::GetInstance()->SetCmdImage(ID_CT_CUT, 0, FALSE);
        sheet = new CUIXToolbarCustomize(&frame, FALSE, 0);
        // The rows go in by array order, which the expected lists rely on. Six calls with two
        // category names must give only two categories, so a repeated name joins the existing one.
        for (const Command& c : kCatalogue) {
            CUIXToolbarButton button(c.id, -1, c.text, FALSE, FALSE);
            button.CustomText = c.customText;
            sheet->AddCommandButton(c.category, button);
        }
        ASSERT_TRUE(sheet->CreateModeless());
        Pump();
        page = sheet->commandsPage;
        // MFC creates a property page's window when the page is first activated, and the tests use
        // the page's list boxes directly, so this page must be the active one.
        ASSERT_EQ((CPropertyPage*)page, sheet->GetActivePage()) << "the first page";
    }
    void TearDown() override
    {
        // The sheet goes before the frame it was created on. The image entry sits in the shared
        // command manager, which outlives the fixture, so it is removed to keep later tests
        // unaffected.
        CloseCustomizeSheet();
        frame.DestroyWindow();
        CUIXCommandManager::GetInstance()->StandardImages.RemoveKey(ID_CT_CUT);
    }
    void PickCategory(LPCTSTR lpszName)
    {
        CListBox& list = page->categoryList;
        // SetCurSel sends no LBN_SELCHANGE, so the notification is sent by hand below. An unknown
        // name yields -1, which clears the selection instead of failing here.
        list.SetCurSel(list.FindStringExact(-1, lpszName));
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UIX_COMMANDS_CATEGORIES, LBN_SELCHANGE), (LPARAM)list.m_hWnd);
    }
    // (text, command id) of every row.
    std::vector<std::pair<CString, UINT>> Rows()
    {
        std::vector<std::pair<CString, UINT>> rows;
        CListBox& list = page->commandsList;
        for (int i = 0; i < list.GetCount(); i++) {
            CString strText;
            list.GetText(i, strText);
            // Each row's item data is read as a button pointer, so the id tells apart rows with
            // equal text, such as the two "Paste" commands.
            rows.emplace_back(strText, ((CUIXToolbarButton*)list.GetItemDataPtr(i))->CommandId);
        }
        return rows;
    }
    CString Description()
    {
        CString strText;
        page->GetDlgItemText(IDC_UIX_COMMANDS_DESCRIPTION, strText);
        return strText;
    }

    CCommandsFrame frame;
    CUIXToolbarCustomize* sheet = nullptr;
    CUIXCustomizePage* page = nullptr;
};

using RowList = std::vector<std::pair<CString, UINT>>;

} // namespace

TEST_F(CommandsPageTest, ListsTheCategoriesInTheSheetsOrderAndSelectsTheFirstCommand)
{
    EXPECT_EQ(std::vector<std::wstring>{}, CutOffLabels(page->m_hWnd));
    SaveWindowShot(*sheet, _T("customize_commands_page"));
    std::vector<CString> categories;
    for (int i = 0; i < page->categoryList.GetCount(); i++) {
        CString strName;
        page->categoryList.GetText(i, strName);
        categories.push_back(strName);
    }
    // The sheet adds two categories of its own around the catalogue's: one at the top and one at
    // the bottom.
    EXPECT_EQ((std::vector<CString>{_T("New Menu"), _T("Edit"), _T("View"), _T("All Commands")}), categories);
    EXPECT_EQ(0, page->categoryList.GetCurSel());
    EXPECT_EQ((RowList{{_T("New Menu"), 0u}}), Rows());
    EXPECT_EQ(0, page->commandsList.GetCurSel());
    EXPECT_EQ(CString(_T("New Menu")), Description()) << "the empty menu is described by its own text";
    ASSERT_NE(nullptr, page->selectedButton);
    EXPECT_EQ(0u, page->selectedButton->CommandId);
    EXPECT_GE(page->commandsList.GetItemHeight(0), CUIXToolBar::GetMenuImageSize().cy + 6);
}

TEST_F(CommandsPageTest, MenuPathsNameTheCommandsOfAllCommandsAndSameNamedOnesElsewhere)
{
    const struct
    {
        LPCTSTR category;
        RowList rows;
    } cases[] = {
        // Unique names show plainly, even with a path; same names show their paths when they have one.
        {_T("Edit"), {{_T("Cut"), ID_CT_CUT}, {_T("Paste"), ID_CT_PASTE}, {_T("Paste"), ID_CT_COPY}}},
        {_T("View"), {{_T("ViewZoom"), ID_CT_ZOOM}, {_T("HelpZoom"), ID_CT_HELP}, {_T("Open"), ID_CT_OPEN}}},
        // Sorted by character codes with the paths; equal names keep the catalogue's order.
        {_T("All Commands"),
         {{_T("EditCut"), ID_CT_CUT},
          {_T("FileOpen"), ID_CT_OPEN},
          {_T("HelpZoom"), ID_CT_HELP},
          {_T("New Menu"), 0u},
          {_T("Paste"), ID_CT_PASTE},
          {_T("Paste"), ID_CT_COPY},
          {_T("ViewZoom"), ID_CT_ZOOM}}},
    };
    // The cases share one sheet, so rows left over from the previous category would show up as a
    // mismatch. The last case expects seven rows: the six of the catalogue plus "New Menu" with id
    // 0.
    for (const auto& c : cases) {
        PickCategory(c.category);
        EXPECT_EQ(c.rows, Rows()) << CString(c.category).GetString();
        EXPECT_EQ(0, page->commandsList.GetCurSel()) << "a category always selects its first command";
    }
}

TEST_F(CommandsPageTest, TheDescriptionIsTheFramesMessageAndTheImageKindFollowsTheCommandManager)
{
    PickCategory(_T("View"));
    CListBox& list = page->commandsList;
    // The plain text finds the row because "Open" is unique in its category; its path "FileOpen"
    // is not shown there.
    const int iOpen = list.FindStringExact(-1, _T("Open"));
    list.SetCurSel(iOpen);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UIX_COMMANDS_LIST, LBN_SELCHANGE), (LPARAM)list.m_hWnd);
    EXPECT_EQ(CString(_T("Opens a document")), Description());
    EXPECT_EQ(ID_CT_OPEN, (int)page->selectedButton->CommandId);

    PickCategory(_T("Edit"));
    // Changing the category selects Cut, so the text left by Open must be cleared.
    EXPECT_EQ(CString(), Description()) << "Cut has no string";
    EXPECT_FALSE(((CUIXToolbarButton*)list.GetItemDataPtr(0))->IsUserImage) << "Cut has a standard image";
    EXPECT_TRUE(((CUIXToolbarButton*)list.GetItemDataPtr(1))->IsUserImage);
}
