// The property sheet control inside a modeless dialog: its tabs and pages follow its size and the chosen tab,
// the dialog's Tab key walks into the pages, its accelerators fire, and it deletes itself only when asked to.
#include "UIXPropertyPage.h"
#include "UIXPropertySheetCtrl.h"

#include "controls_testing.h"
#include "dialog_test_res.h"

#include <gtest/gtest.h>

namespace {

// Counts destructor runs and records the ids of commands that do not come from a child control.
class CCountingSheetCtrl : public CUIXPropertySheetCtrl
{
public:
    CCountingSheetCtrl() : CUIXPropertySheetCtrl(_T("")) {}
    ~CCountingSheetCtrl() override { destroyed++; }

    // Static, because the tests read it after the object is gone; it runs on across tests until
    // one resets it.
    static int destroyed;
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Control notifications carry the child's window handle in lParam; menu and accelerator
        // commands carry zero.
        if (lParam == 0)
            commands.push_back(LOWORD(wParam));
        return CUIXPropertySheetCtrl::OnCommand(wParam, lParam);
    }
};
int CCountingSheetCtrl::destroyed = 0;

class SheetCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(IDD_SHEET_HOST));
        host.SetWindowPos(&CWnd::wndTopMost, 100, 100, 460, 360, SWP_SHOWWINDOW);
        // On the heap, because by default the control deletes itself when its window is destroyed;
        // TearDown therefore only destroys the host.
        sheet = new CCountingSheetCtrl;
        sheet->AddPage(&pageA);
        sheet->AddPage(&pageB);
        ASSERT_TRUE(sheet->Create(&host, WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CONTROLPARENT));
        sheet->SetWindowPos(NULL, 10, 40, 300, 200, SWP_NOZORDER);
        // The simulated keystrokes go to the foreground window, so the host must be in front.
        host.SetForegroundWindow();
        Pump(30);
    }
    void TearDown() override
    {
        if (::IsWindow(host.m_hWnd))
            host.DestroyWindow();
        RealMouseAt(CPoint(5, 5));
    }

    // The container (the tab control) and the active page fill the control.
    void ExpectFilled()
    {
        CRect rectSheet, rectTab, rectPage;
        sheet->GetClientRect(rectSheet);
        CWnd* pTab = sheet->GetTabControl();
        ASSERT_NE(nullptr, pTab);
        pTab->GetWindowRect(rectTab);
        EXPECT_EQ(rectSheet.Size(), rectTab.Size());
        CPropertyPage* pPage = sheet->GetActivePage();
        ASSERT_NE(nullptr, pPage);
        pPage->GetWindowRect(rectPage);
        // The page is compared by width and bottom edge only, as the tab strip takes some of the
        // height above it.
        EXPECT_EQ(rectSheet.Width(), rectPage.Width());
        EXPECT_EQ(rectTab.bottom, rectPage.bottom);
        EXPECT_TRUE(pPage->IsWindowVisible());
    }

    CDialog host;
    CCountingSheetCtrl* sheet = nullptr;
    // The pages belong to the fixture, so they outlive the sheet and can be added to a second one.
    CUIXPropertyPage pageA{IDD_SHEET_PAGE_A};
    CUIXPropertyPage pageB{IDD_SHEET_PAGE_B};
};

TEST_F(SheetCtrlTest, PagesFillTheControlAfterAResizeAndATabSwitch)
{
    EXPECT_TRUE(sheet->GetExStyle() & WS_EX_CONTROLPARENT);
    ExpectFilled();
    sheet->SetWindowPos(NULL, 0, 0, 380, 260, SWP_NOMOVE | SWP_NOZORDER);
    Pump(20);

    ExpectFilled();

    // A click on the second tab: the layout runs before the page shows.
    CTabCtrl* pTab = sheet->GetTabControl();
    CRect rectItem;
    ASSERT_TRUE(pTab->GetItemRect(1, rectItem));
    // GetItemRect answers in the tab control's client coordinates, while the click needs a screen
    // point.
    pTab->ClientToScreen(rectItem);
    RealClick(rectItem.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return sheet->GetActiveIndex() == 1; }, 2000));
    ExpectFilled();
}

TEST_F(SheetCtrlTest, TabFromTheDialogEntersThePagesAndAcceleratorsFire)
{
    sheet->accelerators = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_SHEET_ACCEL));
    ASSERT_NE(nullptr, sheet->accelerators);
    // Focus starts outside the sheet, so reaching the page's edit shows that the dialog's Tab
    // order enters the control.
    host.GetDlgItem(IDC_HOST_EDIT)->SetFocus();
    Pump(20);
    CWnd* pPageEdit = pageA.GetDlgItem(IDC_PAGE_EDIT_A);
    ASSERT_NE(nullptr, pPageEdit);
    // The tab strip may take one stop on the way.
    for (int i = 0; i < 3 && CWnd::GetFocus() != pPageEdit; i++) {
        RealKey(VK_TAB, TRUE);
        RealKey(VK_TAB, FALSE);
        Pump(30);
    }
    EXPECT_EQ(pPageEdit, CWnd::GetFocus());

    {
        // Ctrl is held for this block only, so K arrives as Ctrl+K.
        ScopedKey ctrl(VK_CONTROL);
        RealKey('K', TRUE);
        RealKey('K', FALSE);
        Pump(30);
    }
    ASSERT_EQ(1u, sheet->commands.size());
    EXPECT_EQ((UINT)IDM_SHEET_ACCEL, sheet->commands[0]);
}

TEST_F(SheetCtrlTest, DestroyingDeletesTheControlUnlessAskedNotTo)
{
    CCountingSheetCtrl::destroyed = 0;
    // With the flag off the window goes but the object stays: the count is still 0 after
    // DestroyWindow and reaches 1 only with the explicit delete.
    sheet->deleteOnDestroy = FALSE;
    sheet->DestroyWindow();
    EXPECT_EQ(0, CCountingSheetCtrl::destroyed);
    EXPECT_EQ(nullptr, sheet->GetSafeHwnd());
    delete sheet;
    EXPECT_EQ(1, CCountingSheetCtrl::destroyed);

    // The new sheet keeps the default flag, so DestroyWindow alone raises the count from 1 to 2.
    // The pointer dangles afterwards and must not be used again.
    sheet = new CCountingSheetCtrl;
    sheet->AddPage(&pageA);
    ASSERT_TRUE(sheet->Create(&host, WS_CHILD | WS_VISIBLE, 0));
    sheet->DestroyWindow();
    EXPECT_EQ(2, CCountingSheetCtrl::destroyed);
}

} // namespace
