// The customize sheet's Mouse page on a real frame: the views of the mouse manager in character order, and the
// double-click bindings edited through the radio buttons and the command list as a user does.
#include "UIXFrameWnd.h"
#include "UIXMessageBeep.h"
#include "UIXMouseManager.h"
#include "UIXMousePage.h"
#include "UIXToolBar.h"
#include "UIXToolbarCustomize.h"
#include "customize_test_res.h"
#include "uilib_res.h"

#include "customize_testing.h"
#include "dialog_testing.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

namespace {

int g_beeps = 0;
// Stands in for the system beep while a test runs, so that beeps can be counted.
BOOL WINAPI CountBeep(UINT)
{
    g_beeps++;
    return TRUE;
}

class CMouseFrame : public CUIXFrameWnd
{
public:
    // CFrameWnd deletes itself here once its window is gone. This frame is a member of the
    // fixture, so that deletion has to be left out.
    void PostNcDestroy() override {}
};

class MousePageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The previous procedure is kept because it belongs to the whole process; TearDown puts it
        // back.
        pfnBeep = UIXSetMessageBeepProc(CountBeep);
        g_beeps = 0;
        // The views are added neither in name order nor in id order, so a sorted list can only
        // come from the page.
        manager.AddView(7, _T("Pages"), 999); // no such icon
        manager.AddView(0, _T("Grid"));
        manager.AddView(3, _T("alpha"));
        // This binding exists before the sheet opens, so the page has to read it from the manager
        // when the view is selected.
        manager.SetCommandForDblClk(3, ID_CT_HELP);
        ASSERT_TRUE(frame.Create(NULL, _T("Mouse frame"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 400)));
        frame.m_hMenuDefault = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_CT_MAIN));
        frame.ShowWindow(SW_SHOWNORMAL);
        // The sheet is made on the heap and nothing in the fixture deletes it. TearDown ends it by
        // destroying its window through g_pCustomizeSheet.
        CUIXToolbarCustomize* pSheet = new CUIXToolbarCustomize(&frame, TRUE);
        ASSERT_TRUE(pSheet->CreateModeless());
        Pump();
        ASSERT_NE(nullptr, pSheet->mousePage);
        // A property sheet creates a page's window when the page is first activated, so the
        // controls can be reached only after this call.
        ASSERT_TRUE(pSheet->SetActivePage(pSheet->mousePage));
        Pump();
        page = pSheet->mousePage;
        ASSERT_NE((HWND)NULL, page->GetSafeHwnd());
    }
    void TearDown() override
    {
        // The pointer is null when SetUp stopped before making a sheet. The sheet goes first,
        // while the menu and the frame it was opened on still exist.
        if (g_pCustomizeSheet != NULL)
            g_pCustomizeSheet->DestroyWindow();
        Pump();
        ::DestroyMenu(frame.m_hMenuDefault);
        // Cleared before the frame's window is destroyed, so that the frame does not keep a handle
        // to the menu destroyed above.
        frame.m_hMenuDefault = NULL;
        frame.DestroyWindow();
        UIXSetMessageBeepProc(pfnBeep);
    }
    CListCtrl& Views() { return *(CListCtrl*)page->GetDlgItem(IDC_UIX_MOUSE_VIEWS); }
    CListBox& Commands() { return *(CListBox*)page->GetDlgItem(IDC_UIX_MOUSE_COMMANDS); }
    void SelectView(int iItem)
    {
        // Item -1 means every item to SetItemState, so this clears the whole selection.
        if (iItem < 0)
            Views().SetItemState(-1, 0, LVIS_SELECTED);
        else
            Views().SetItemState(iItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        Pump();
    }
    // The command the user clicks in the list: the list tells its page.
    void PickCommand(UINT uiCmd)
    {
        CListBox& list = Commands();
        for (int i = 0; i < list.GetCount(); i++)
            if ((UINT)list.GetItemData(i) == uiCmd)
                list.SetCurSel(i);
        // SetCurSel sends no notification, so the message a real click would cause is sent by
        // hand. It goes out even when the list is disabled, which lets a test reach the page's
        // handler in that state.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UIX_MOUSE_COMMANDS, LBN_SELCHANGE), (LPARAM)list.m_hWnd);
    }
    BOOL Checked(int id) { return page->IsDlgButtonChecked(id) == BST_CHECKED; }
    CString Description()
    {
        CString strText;
        page->GetDlgItemText(IDC_UIX_COMMAND_DESCRIPTION, strText);
        return strText;
    }

    UIX_MESSAGEBEEP_PROC pfnBeep = NULL;
    CUIXMouseManager manager;
    CMouseFrame frame;
    CUIXMousePage* page = nullptr;
};

} // namespace

TEST_F(MousePageTest, ListsTheViewsInCharacterOrderAndShowsTheFirstViewsBinding)
{
    EXPECT_EQ(std::vector<std::wstring>{}, CutOffLabels(page->m_hWnd));
    CListCtrl& views = Views();
    ASSERT_EQ(3, views.GetItemCount());
    // Order by character code puts capitals before small letters: G is 0x47, P is 0x50 and a is
    // 0x61, so "alpha" comes last.
    const LPCTSTR order[] = {_T("Grid"), _T("Pages"), _T("alpha")};
    const int ids[] = {0, 7, 3};
    int cxImage = 0, cyImage = 0;
    ::ImageList_GetIconSize(views.GetImageList(LVSIL_SMALL)->GetSafeHandle(), &cxImage, &cyImage);
    // The column is fitted to "Pages", the widest of the three names, plus the width of an image
    // and 10 pixels.
    EXPECT_EQ(views.GetStringWidth(_T("Pages")) + cxImage + 10, views.GetColumnWidth(0))
        << "whole names beside the image room";
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(CString(order[i]), views.GetItemText(i, 0));
        EXPECT_EQ(ids[i], (int)views.GetItemData(i));
        // The braces set the mask and the item index and zero the rest. If GetItem failed, iImage
        // would stay 0 and not pass for the expected -1.
        LVITEM item = {LVIF_IMAGE, i};
        views.GetItem(&item);
        EXPECT_EQ(-1, item.iImage) << "no icon, or one that cannot be loaded";
    }
    EXPECT_EQ(3, Commands().GetCount()) << "Open, Help and the empty new menu";
    // currentView holds the view's id, not its row. "Grid" has id 0, which makes 0 a real view
    // here and leaves -1 for "none".
    EXPECT_EQ(0, page->currentView);
    EXPECT_TRUE(Checked(IDC_UIX_MOUSE_NO_DBLCLK));
    EXPECT_FALSE(Commands().IsWindowEnabled());

    SelectView(2);
    EXPECT_EQ(3, page->currentView);
    EXPECT_TRUE(Checked(IDC_UIX_MOUSE_USE_DBLCLK));
    EXPECT_FALSE(Checked(IDC_UIX_MOUSE_NO_DBLCLK));
    EXPECT_TRUE(Commands().IsWindowEnabled());
    // Checked first because the next line reads the data of the selected row, and -1 is no row.
    ASSERT_GE(Commands().GetCurSel(), 0);
    EXPECT_EQ((DWORD_PTR)ID_CT_HELP, Commands().GetItemData(Commands().GetCurSel()));
}

TEST_F(MousePageTest, BindsAndUnbindsThroughTheRadioButtonsAndTheCommandList)
{
    // Row 1 is "Pages", view 7, which starts without a binding.
    SelectView(1);
    ClickDialogButton(page->m_hWnd, IDC_UIX_MOUSE_USE_DBLCLK);
    EXPECT_TRUE(Commands().IsWindowEnabled());
    // The radio button only opens the list for a choice. The manager is written when a command is
    // picked.
    EXPECT_EQ(0u, manager.GetViewDblClickCommand(7)) << "nothing picked yet";
    PickCommand(ID_CT_OPEN);
    EXPECT_EQ((UINT)ID_CT_OPEN, manager.GetViewDblClickCommand(7));
    EXPECT_EQ(CString(_T("Opens a document")), Description());

    // Moving to an unbound view must also clear the command and the description left by the view
    // before it.
    SelectView(0);
    EXPECT_FALSE(Commands().IsWindowEnabled());
    EXPECT_EQ(-1, Commands().GetCurSel());
    EXPECT_EQ(CString(), Description());
    SelectView(1);
    EXPECT_TRUE(Checked(IDC_UIX_MOUSE_USE_DBLCLK));
    EXPECT_EQ((DWORD_PTR)ID_CT_OPEN, Commands().GetItemData(Commands().GetCurSel()));

    // This direction needs no second step: the click itself removes the binding.
    ClickDialogButton(page->m_hWnd, IDC_UIX_MOUSE_NO_DBLCLK);
    EXPECT_EQ(0u, manager.GetViewDblClickCommand(7));
    EXPECT_FALSE(Commands().IsWindowEnabled());
    EXPECT_EQ(0, g_beeps);
}

TEST_F(MousePageTest, WithNoViewSelectedNothingIsBoundAndTheChoiceBeeps)
{
    SelectView(-1);
    // The data of a missing item could read as 0, and 0 is the id of "Grid". The page must not
    // take an empty selection for that view.
    EXPECT_EQ(-1, page->currentView) << "not the data of item -1";
    EXPECT_FALSE(Commands().IsWindowEnabled());
    // The list is disabled, yet the message still reaches the page, which has to refuse the choice
    // itself.
    PickCommand(ID_CT_OPEN);
    EXPECT_EQ(1, g_beeps);
    EXPECT_EQ(0u, manager.GetViewDblClickCommand(0)) << "view 0 stays unbound";
    ClickDialogButton(page->m_hWnd, IDC_UIX_MOUSE_USE_DBLCLK);
    // The count runs on from the beep above: each of the two refused choices adds one.
    EXPECT_EQ(2, g_beeps);
    EXPECT_EQ(0u, manager.GetViewDblClickCommand(0));
}
