// The tool box and the extended tool box towards the user: the rows of a page in grid and list mode, the command
// a click sends, the context click that only selects, one selection across the pages of an extended tool box,
// row scrolling and the accessibility of pages and tools.
#include "UIXGlobalData.h"
#include "UIXToolBox.h"
#include "UIXToolBoxEx.h"
#include "UIXToolBoxPage.h"

#include "canvas_testing.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

#include <oleacc.h>
#include <vector>

namespace {

const UINT kToolBoxId = 0x1234;

// The owner of the containers: records the commands it gets.
class CCommandFrame : public CFrameWnd
{
public:
    void PostNcDestroy() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && lParam != 0)
            commands.push_back({wParam, (HWND)lParam});
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    struct Command { WPARAM wParam; HWND hwnd; };
    std::vector<Command> commands;
};

// A program's tool box that shows its own context menu: it records what it was asked about.
template <class TBase>
class CMenuShowingBox : public TBase
{
public:
    BOOL OnShowToolBoxContextMenu(CPoint /*point*/, CUIXToolBoxPage* pPage, int nButton) override
    {
        asked.push_back({pPage, nButton});
        return TRUE;
    }
    struct Ask { CUIXToolBoxPage* page; int button; };
    std::vector<Ask> asked;
};

// A page of n tools with square images of the given side, made as a child of the parent.
CUIXToolBoxPage* MakePage(CWnd* pParent, int nTools, int nMode, int nImageSide, CSize size)
{
    CUIXToolBoxPage* pPage = new CUIXToolBoxPage;
    pPage->mode = nMode;
    pPage->imageSize = CSize(nImageSide, nImageSide);
    for (int i = 0; i < nTools; i++) {
        CUIXToolBoxButton* pButton = new CUIXToolBoxButton;
        pButton->label.Format(_T("Tool %d"), i);
        pPage->AddButton(pButton);
    }
    if (!pPage->Create(NULL, WS_CHILD | WS_VISIBLE, CRect(CPoint(0, 0), size), pParent, 0)) {
        delete pPage;
        return NULL;
    }
    return pPage;
}

VARIANT Child(long nChild)
{
    VARIANT var;
    ::VariantInit(&var);
    var.vt = VT_I4;
    var.lVal = nChild;
    return var;
}

class ToolBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(NULL, _T("Tools"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 430, 430)));
        // A page finds its tools through the window under the point: other programs' windows must not cover it.
        frame.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        frame.SetForegroundWindow();
        Pump();
    }
    void TearDown() override
    {
        ::ReleaseCapture();
        frame.DestroyWindow();
        Pump();
    }
    void Click(CUIXToolBoxPage* pPage, int nButton)
    {
        const CPoint point = pPage->GetButton(nButton)->rect.CenterPoint();
        DispatchAsLoop(pPage->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        DispatchAsLoop(pPage->GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }
    void ContextClick(CUIXToolBoxPage* pPage, int nButton)
    {
        CPoint point = pPage->GetButton(nButton)->rect.CenterPoint();
        pPage->ClientToScreen(&point);
        DispatchAsLoop(pPage->GetSafeHwnd(), WM_CONTEXTMENU, (WPARAM)pPage->GetSafeHwnd(),
                       MAKELPARAM(point.x, point.y));
    }
    std::vector<int> Selected(CUIXToolBoxPage* pPage)
    {
        std::vector<int> selected;
        for (int i = 0; i < pPage->GetButtonCount(); i++) {
            if (pPage->GetButton(i)->selected)
                selected.push_back(i);
        }
        return selected;
    }

    CCommandFrame frame;
};

TEST_F(ToolBoxTest, GridPagesPlaceTwoFortyEightPixelCellsPerRowAndListPagesOneFullWidthRow)
{
    const int nListRow = std::max(36, g_uixGlobalData.textHeight) + 4;
    struct Case { int mode; CPoint tool4; int cellWidth; int cellHeight; int requiredHeight; };
    const Case cases[] = {
        {CUIXToolBoxPage::modeGrid, CPoint(0, 4 + 2 * 48), 48, 48, 3 * 48 + 8},
        {CUIXToolBoxPage::modeList, CPoint(0, 4 + 4 * nListRow), 100, nListRow, 5 * nListRow + 8},
    };
    for (const Case& c : cases) {
        CUIXToolBoxPage* pPage = MakePage(&frame, 5, c.mode, 36, CSize(100, 400));
        ASSERT_NE(nullptr, pPage);
        pPage->RecalcLayout();
        EXPECT_EQ(c.requiredHeight, pPage->GetRequiredHeight()) << c.mode;
        const CRect rect4 = pPage->GetButton(4)->rect;
        EXPECT_EQ(CRect(c.tool4, CSize(c.cellWidth, c.cellHeight)), rect4) << c.mode;
        if (c.mode == CUIXToolBoxPage::modeGrid) {
            EXPECT_EQ(CRect(48, 4, 96, 52), pPage->GetButton(1)->rect);
        }
        // The hit test finds the tool under a point and nothing in the gap at the bottom.
        EXPECT_EQ(4, pPage->HitTest(rect4.CenterPoint())) << c.mode;
        EXPECT_EQ(-1, pPage->HitTest(CPoint(50, 390))) << c.mode;
        pPage->DestroyWindow();
    }
}

TEST_F(ToolBoxTest, AClickPostsTheToolBoxCommandAndAContextClickOnlySelects)
{
    CMenuShowingBox<CUIXToolBox> toolBox;
    ASSERT_TRUE(toolBox.Create(_T("Toolbox"), &frame, CRect(0, 0, 200, 300), TRUE, kToolBoxId,
                               WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    CUIXToolBoxPage* pPage = MakePage(&toolBox, 6, CUIXToolBoxPage::modeGrid, 36, CSize(100, 200));
    ASSERT_NE(nullptr, pPage);
    ASSERT_TRUE(toolBox.AddToolsPage(pPage, _T("Shapes")));
    EXPECT_EQ(0, toolBox.GetActivePage());
    EXPECT_EQ(pPage, toolBox.GetPage(0));
    pPage->RecalcLayout();

    Click(pPage, 3);
    Pump();
    ASSERT_EQ(1u, frame.commands.size());
    EXPECT_EQ(MAKEWPARAM(kToolBoxId, 0), frame.commands[0].wParam);
    EXPECT_EQ(toolBox.GetSafeHwnd(), frame.commands[0].hwnd);
    EXPECT_EQ(std::vector<int>{3}, Selected(pPage));
    // A click on empty space keeps the selection and sends nothing.
    DispatchAsLoop(pPage->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(90, 190));
    Pump();
    EXPECT_EQ(1u, frame.commands.size());
    EXPECT_EQ(3, pPage->GetSelected());

    ContextClick(pPage, 1);
    Pump();
    EXPECT_EQ(1u, frame.commands.size());
    EXPECT_EQ(std::vector<int>{1}, Selected(pPage));
    ASSERT_EQ(1u, toolBox.asked.size());
    EXPECT_EQ(pPage, toolBox.asked[0].page);
    EXPECT_EQ(1, toolBox.asked[0].button);
    toolBox.DestroyWindow();
}

TEST_F(ToolBoxTest, ScrollingMovesByRowsStopsAtTheEndsAndAResizeShowsTheTop)
{
    CUIXToolBox toolBox;
    // Nothing to scroll before there is a page.
    ASSERT_TRUE(toolBox.Create(_T("Toolbox"), &frame, CRect(0, 0, 200, 300), TRUE, kToolBoxId,
                               WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    toolBox.ScrollPage(TRUE);
    toolBox.ScrollPage(FALSE);
    // Ten tools, two per row, in a page 130 pixels high: rows 0 and 1 show (4 + 2 x 48 = 100).
    CUIXToolBoxPage* pPage = MakePage(&toolBox, 10, CUIXToolBoxPage::modeGrid, 36, CSize(100, 130));
    ASSERT_NE(nullptr, pPage);
    ASSERT_TRUE(toolBox.AddToolsPage(pPage, _T("Shapes")));
    pPage->SetWindowPos(NULL, 0, 0, 100, 130, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(0, pPage->firstVisibleRow);
    EXPECT_EQ(3, pPage->rowsBelow);
    EXPECT_TRUE(pPage->GetButton(9)->rect.IsRectEmpty());

    toolBox.ScrollPage(FALSE);  // above the first row: nothing
    EXPECT_EQ(0, pPage->firstVisibleRow);
    for (int i = 0; i < 5; i++)
        toolBox.ScrollPage(TRUE);  // past the last row: stops there
    EXPECT_EQ(3, pPage->firstVisibleRow);
    EXPECT_EQ(0, pPage->rowsBelow);
    EXPECT_EQ(CRect(48, 4, 96, 52), pPage->GetButton(7)->rect);
    EXPECT_TRUE(pPage->GetButton(0)->rect.IsRectEmpty());

    pPage->SetWindowPos(NULL, 0, 0, 100, 140, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(0, pPage->firstVisibleRow);
    EXPECT_EQ(CRect(0, 4, 48, 52), pPage->GetButton(0)->rect);
    toolBox.DestroyWindow();
}

TEST_F(ToolBoxTest, OneToolIsSelectedAcrossThePagesOfAnExtendedToolBox)
{
    CMenuShowingBox<CUIXToolBoxEx> toolBox;
    toolBox.EnableAnimation(FALSE);
    ASSERT_TRUE(toolBox.Create(_T("Toolbox"), &frame, CRect(0, 0, 200, 360), kToolBoxId));
    CUIXToolBoxPage* pages[2];
    for (CUIXToolBoxPage*& pPage : pages) {
        pPage = MakePage(&toolBox, 3, CUIXToolBoxPage::modeList, 16, CSize(180, 40));
        ASSERT_NE(nullptr, pPage);
    }
    EXPECT_EQ(0, toolBox.AddToolsPage(pages[0], _T("Shapes")));
    EXPECT_EQ(1, toolBox.AddToolsPage(pages[1], _T("Lines")));
    EXPECT_EQ(2, toolBox.GetPageCount());
    EXPECT_EQ(1, toolBox.GetPageIndex(pages[1]));
    // Each page is as high as its rows need.
    CRect rectPage;
    pages[1]->GetClientRect(rectPage);
    EXPECT_EQ(pages[1]->GetRequiredHeight(), rectPage.Height());

    Click(pages[0], 2);
    Click(pages[1], 0);
    Pump();
    ASSERT_EQ(2u, frame.commands.size());
    EXPECT_EQ(toolBox.GetSafeHwnd(), frame.commands[1].hwnd);
    EXPECT_EQ(std::vector<int>{}, Selected(pages[0]));
    EXPECT_EQ(-1, pages[0]->GetSelected());
    EXPECT_EQ(std::vector<int>{0}, Selected(pages[1]));

    ContextClick(pages[0], 1);
    EXPECT_EQ(std::vector<int>{1}, Selected(pages[0]));
    ASSERT_EQ(1u, toolBox.asked.size());
    EXPECT_EQ(pages[0], toolBox.asked[0].page);
    toolBox.DestroyWindow();
}

TEST_F(ToolBoxTest, APageIsAListOfListItemsAndTheDefaultActionClicksATool)
{
    CUIXToolBox toolBox;
    ASSERT_TRUE(toolBox.Create(_T("Toolbox"), &frame, CRect(0, 0, 200, 300), TRUE, kToolBoxId,
                               WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    CUIXToolBoxPage* pPage = MakePage(&toolBox, 4, CUIXToolBoxPage::modeGrid, 36, CSize(100, 200));
    ASSERT_NE(nullptr, pPage);
    ASSERT_TRUE(toolBox.AddToolsPage(pPage, _T("Shapes")));
    pPage->RecalcLayout();

    struct Case { long child; long role; };
    for (const Case& c : {Case{CHILDID_SELF, ROLE_SYSTEM_LIST}, Case{2, ROLE_SYSTEM_LISTITEM}}) {
        VARIANT role;
        ASSERT_EQ(S_OK, pPage->get_accRole(Child(c.child), &role));
        EXPECT_EQ(c.role, role.lVal) << c.child;
    }
    long nCount = 0;
    EXPECT_EQ(S_OK, pPage->get_accChildCount(&nCount));
    EXPECT_EQ(4, nCount);
    BSTR name = NULL;
    ASSERT_EQ(S_OK, pPage->get_accName(Child(2), &name));
    EXPECT_STREQ(L"Tool 1", name);
    ::SysFreeString(name);
    EXPECT_EQ(S_FALSE, pPage->get_accName(Child(9), &name));

    EXPECT_EQ(S_OK, pPage->accDoDefaultAction(Child(2)));
    Pump();
    EXPECT_EQ(1, pPage->GetSelected());
    ASSERT_EQ(1u, frame.commands.size());
    EXPECT_EQ(toolBox.GetSafeHwnd(), frame.commands[0].hwnd);
    VARIANT state;
    ASSERT_EQ(S_OK, pPage->get_accState(Child(2), &state));
    EXPECT_EQ(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED,
              state.lVal);
    // No tool behind the id: nothing selected, nothing sent.
    EXPECT_EQ(S_FALSE, pPage->accDoDefaultAction(Child(9)));
    // Both selection flags at once select nothing; one of them selects without a command.
    EXPECT_EQ(S_FALSE, pPage->accSelect(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION, Child(3)));
    EXPECT_EQ(S_OK, pPage->accSelect(SELFLAG_TAKESELECTION, Child(3)));
    Pump();
    EXPECT_EQ(2, pPage->GetSelected());
    EXPECT_EQ(1u, frame.commands.size());

    long nPages = 0;
    EXPECT_EQ(S_OK, toolBox.get_accChildCount(&nPages));
    EXPECT_EQ(1, nPages);
    toolBox.DestroyWindow();
}

TEST_F(ToolBoxTest, APagePaintsEachToolsImageCentredInItsCellAndTheSelectedCellHighlighted)
{
    CUIXToolBoxPage* pPage = MakePage(&frame, 2, CUIXToolBoxPage::modeGrid, 36, CSize(100, 100));
    ASSERT_NE(nullptr, pPage);
    // A strip of two images: red and blue.
    Canvas strip(72, 36);
    strip.dc.FillSolidRect(0, 0, 36, 36, RGB(255, 0, 0));
    strip.dc.FillSolidRect(36, 0, 36, 36, RGB(0, 0, 255));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&strip.dc, 72, 36));
    {
        CDC dcCopy;
        dcCopy.CreateCompatibleDC(&strip.dc);
        CBitmap* pOld = dcCopy.SelectObject(&bitmap);
        dcCopy.BitBlt(0, 0, 72, 36, &strip.dc, 0, 0, SRCCOPY);
        dcCopy.SelectObject(pOld);
    }
    ASSERT_TRUE(pPage->images.SetImageSize(CSize(36, 36)));
    ASSERT_EQ(1, pPage->images.AddBitmap(bitmap));
    for (int i = 0; i < 2; i++)
        pPage->GetButton(i)->imageIndex = i;
    pPage->RecalcLayout();
    pPage->SetSelected(0);

    Canvas canvas(100, 100);
    pPage->DoPaint(&canvas.dc);
    // Cells (0, 4)-(48, 52) and (48, 4)-(96, 52); images 36 pixels square in their middles.
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(24, 28));
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(72, 28));
    EXPECT_EQ(g_uixGlobalData.colorHighlight, canvas.At(3, 7));
    EXPECT_NE(g_uixGlobalData.colorHighlight, canvas.At(51, 7));
    pPage->DestroyWindow();
}

} // namespace
