// The 2007 look of list-box and combo-list items (the small button face by state, flat where the item is too low
// for the face's corners), the text colours of message-bar buttons and the dialog's size grip; drawn into 32-bit
// DIB sections with the full test style.
#include "UIXCaptionBar.h"
#include "UIXDialog.h"
#include "UIXVisualManager2007.h"

#include "look2007_testing.h"
#include "themes_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ListItems2007 : public FullStyle2007Test
{
protected:
    void SetUp() override
    {
        FullStyle2007Test::SetUp();
        // Four stacked 16 x 8 states with corners of the given size.
        face = &vm->m_ctrlRibbonBtn[0];
        vm->m_clrRibbonComboBtnStart[1] = RGB(250, 200, 100);
        vm->m_clrRibbonComboBtnFinish[1] = RGB(255, 240, 180);
        vm->m_clrComboBtnBorderPressed = RGB(120, 60, 10);
        vm->m_clrToolBarBtnTextHighlighted = RGB(7, 8, 9);
    }
    void MakeFace(int nCorner)
    {
        ASSERT_TRUE(face->Create(CUIXControlRendererParams(IDB_TEST_STACKED24, CRect(0, 0, 16, 8),
                                                           CRect(nCorner, nCorner, nCorner, nCorner))));
    }
    // Whether the canvas shows the face image alone in the item rectangle less a pixel at top and bottom.
    BOOL ShowsFace(const Canvas& drawn, const CRect& rectItem, int nImage)
    {
        Canvas expected(drawn.Width(), drawn.Height(), kCanvas);
        CRect rect = rectItem;
        rect.DeflateRect(0, 1);
        face->Draw(&expected.dc, rect, nImage);
        return SamePixels(expected, drawn);
    }

    CUIXControlRenderer* face = NULL;
};

} // namespace

TEST_F(ListItems2007, ListBoxItemsByStateAndHeight)
{
    const struct {
        const char* what;
        int corner, height;
        BOOL hot, selected;
        int image;    // -1: flat
    } cases[] = {
        {"idle", 2, 20, FALSE, FALSE, 0},
        {"hot, not selected", 2, 20, TRUE, FALSE, 0},
        {"selected and hot", 2, 20, TRUE, TRUE, 1},
        {"selected", 2, 20, FALSE, TRUE, 2},
        // 10 pixels high, 8 after the deflation, under corners adding up to 12: flat.
        {"low, selected", 6, 10, FALSE, TRUE, -1},
        {"low, idle", 6, 10, FALSE, FALSE, -1},
    };
    for (const auto& c : cases) {
        MakeFace(c.corner);
        const CRect rect(4, 2, 36, 2 + c.height);
        Canvas canvas(40, 24, kCanvas);
        EXPECT_EQ(RGB(7, 8, 9), vm->OnFillListBoxItem(&canvas.dc, NULL, 0, rect, c.hot, c.selected)) << c.what;
        if (c.image >= 0) {
            EXPECT_TRUE(ShowsFace(canvas, rect, c.image)) << c.what;
            continue;
        }
        // Flat: the frame on the deflated rectangle's edge, the fill inside.
        const COLORREF clrFill = c.selected ? RGB(250, 200, 100) : RGB(255, 240, 180);
        const COLORREF clrFrame = c.selected ? RGB(120, 60, 10) : RGB(250, 200, 100);
        EXPECT_EQ(clrFrame, canvas.At(4, 3)) << c.what;
        EXPECT_EQ(clrFrame, canvas.At(20, 2 + c.height - 2)) << c.what;
        EXPECT_EQ(clrFill, canvas.At(20, 7)) << c.what;
        EXPECT_EQ(kCanvas, canvas.At(20, 2)) << c.what;
    }
}

TEST_F(ListItems2007, ComboItemsKeepTheWindowColoursWhileIdle)
{
    MakeFace(2);
    const CRect rect(4, 2, 36, 22);
    Canvas idle(40, 24, kCanvas);
    EXPECT_EQ(g_uixGlobalData.colorWindowText, vm->OnFillComboBoxItem(&idle.dc, NULL, 0, rect, FALSE, FALSE));
    EXPECT_EQ(BrushColor(g_uixGlobalData.brushWindow), idle.At(20, 2));
    EXPECT_EQ(BrushColor(g_uixGlobalData.brushWindow), idle.At(20, 21));

    Canvas hot(40, 24, kCanvas);
    EXPECT_EQ(RGB(7, 8, 9), vm->OnFillComboBoxItem(&hot.dc, NULL, 0, rect, TRUE, TRUE));
    EXPECT_TRUE(ShowsFace(hot, rect, 1));

    // The size test is the face's image height (8): an item of 9 is 7 high after the deflation, flat.
    Canvas low(40, 24, kCanvas);
    vm->OnFillComboBoxItem(&low.dc, NULL, 0, CRect(4, 2, 36, 11), FALSE, TRUE);
    EXPECT_EQ(RGB(120, 60, 10), low.At(4, 3));
    EXPECT_EQ(RGB(250, 200, 100), low.At(20, 6));

    // Without the face the look's items are the XP ones.
    face->CleanUp();
    Canvas plain(40, 24, kCanvas), xp(40, 24, kCanvas);
    vm->OnFillListBoxItem(&plain.dc, NULL, 0, rect, TRUE, TRUE);
    vm->CUIXVisualManagerXP::OnFillListBoxItem(&xp.dc, NULL, 0, rect, TRUE, TRUE);
    EXPECT_TRUE(SamePixels(xp, plain));
}

// An idle message-bar button answers the menu text, the bar's close button the menu bar's; a hot one keeps the
// answer of the older looks.
TEST_F(ListItems2007, MessageBarButtonTexts)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("Host"), WS_POPUP, CRect(100, 100, 500, 200), NULL, 0));
    CUIXCaptionBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, &host, 101, 30, TRUE));
    bar.SetWindowPos(NULL, 0, 0, 400, 30, SWP_NOZORDER | SWP_NOACTIVATE);
    bar.SetText(_T("Message"), CUIXCaptionBar::ALIGN_LEFT);
    bar.SetButton(_T("Button"), 1, CUIXCaptionBar::ALIGN_LEFT, FALSE);
    bar.RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_INVALIDATE);
    const CRect rectClose = bar.GetCloseButtonRect();
    ASSERT_FALSE(rectClose.IsRectEmpty());
    vm->m_clrMenuText = RGB(11, 12, 13);
    vm->m_clrMenuBarBtnText = RGB(21, 22, 23);
    Canvas canvas(400, 30, kCanvas);
    const CRect rectButton(10, 5, 60, 25);
    EXPECT_EQ(RGB(11, 12, 13), vm->OnFillCaptionBarButton(&canvas.dc, &bar, rectButton, FALSE, FALSE, FALSE));
    EXPECT_EQ(RGB(21, 22, 23), vm->OnFillCaptionBarButton(&canvas.dc, &bar, rectClose, FALSE, FALSE, FALSE));
    EXPECT_EQ(vm->CUIXVisualManagerXP::OnFillCaptionBarButton(&canvas.dc, &bar, rectClose, FALSE, TRUE, FALSE),
              vm->OnFillCaptionBarButton(&canvas.dc, &bar, rectClose, FALSE, TRUE, FALSE));
    // A plain caption bar keeps the older looks' answer.
    bar.SetMessageBarMode(FALSE);
    EXPECT_EQ(vm->CUIXVisualManagerXP::OnFillCaptionBarButton(&canvas.dc, &bar, rectButton, FALSE, FALSE, FALSE),
              vm->OnFillCaptionBarButton(&canvas.dc, &bar, rectButton, FALSE, FALSE, FALSE));
    host.DestroyWindow();
}

// The grip of a dialog of the look is the status bar's from the style; any other window gets the 2003 grip.
TEST_F(ListItems2007, DialogSizeGrip)
{
    ASSERT_GT(vm->m_StatusBarSizeBox.GetCount(), 0);
    std::vector<WORD> words = EmptyDialogTemplate(WS_POPUP | WS_THICKFRAME, 100, 60);
    CUIXDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(words.data()), NULL));
    const CRect rect(0, 0, 20, 20);
    Canvas styled(20, 20, kCanvas), older(20, 20, kCanvas);
    vm->OnDrawStatusBarSizeBox(&styled.dc, NULL, rect);
    vm->CUIXVisualManager2003::OnDrawStatusBarSizeBox(&older.dc, NULL, rect);
    ASSERT_FALSE(SamePixels(styled, older));

    const struct {
        const char* what;
        CWnd* window;
        BOOL look;
        const Canvas& expected;
    } cases[] = {
        {"dialog of the look", &dialog, TRUE, styled},
        {"dialog without the look", &dialog, FALSE, older},
        {"no dialog", NULL, TRUE, older},
    };
    for (const auto& c : cases) {
        dialog.dlgImpl.visualManagerLook = c.look;
        Canvas canvas(20, 20, kCanvas);
        vm->OnDrawDialogSizeBox(&canvas.dc, c.window, rect);
        EXPECT_TRUE(SamePixels(c.expected, canvas)) << c.what;
    }
    dialog.DestroyWindow();
}
