// The shipped 2007 and 2010 styles drawing their own pieces into 32-bit DIB sections, each compared with what the
// style's own colours and images give: the toolbar separator's dark line, a hot number key of the calculator, a
// docking bar's scroll button, a category popup's border, the ribbon's tabs and group members by state; in the
// 2010 styles also the application button, a hot tab beside its neighbour's separator, large and small split
// buttons and a coloured message bar's close button. With
// UIX_SCREENSHOT_DIR set, each style's pieces are written side by side as shipped_<look>_<style>.bmp.
#include "UIXCaptionBar.h"
#include "UIXCaptionButton.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXRibbonTab.h"
#include "UIXToolBar.h"
#include "UIXVisualManager2010.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

class ShippedStyles : public FullColorTest
{
protected:
    void TearDown() override
    {
        CUIXVisualManager::SetManagerClass(NULL);
        CUIXVisualManager2007::FreeStyleResources();
    }
};

// The sheet of one style's pieces: each piece's canvas copied to its place.
class Sheet
{
public:
    Sheet() : canvas(460, 124, RGB(255, 255, 255)) {}
    void Place(const Canvas& piece, int x, int y)
    {
        canvas.dc.BitBlt(x, y, piece.Width(), piece.Height(), const_cast<CDC*>(&piece.dc), 0, 0, SRCCOPY);
    }
    Canvas canvas;
};

// A face drawn in the warm highlight colours (hot, pressed or checked): far more red than blue.
bool IsWarm(COLORREF clr)
{
    return GetRValue(clr) > GetBValue(clr) + 40;
}

// The ribbon's tabs and button-group members by state: an idle inactive tab draws nothing, the active tab a face
// of the style's own (cool) colours, a hot tab the warm one; an idle group member its framed face in the style's
// colours, a hot one the warm face.
void ExpectRibbonStates(CUIXVisualManager2007& vm, Sheet& sheet)
{
    CUIXRibbonBar bar;
    CUIXRibbonCategory category(&bar, L"Home");
    CUIXRibbonTab& tab = category.GetTab();
    tab.rect = CRect(2, 2, 42, 26);
    const CPoint ptTab(22, 20);
    const BOOL b2010 = vm.IsKindOf(RUNTIME_CLASS(CUIXVisualManager2010));
    Canvas idle(44, 28, kCanvas), active(44, 28, kCanvas), hot(44, 28, kCanvas);
    vm.OnDrawRibbonCategoryTab(&idle.dc, &tab, FALSE);
    EXPECT_EQ(44 * 28, idle.Count(kCanvas)) << "an idle inactive tab";
    vm.OnDrawRibbonCategoryTab(&active.dc, &tab, TRUE);
    EXPECT_NE(kCanvas, active.At(ptTab.x, ptTab.y)) << "the active tab";
    EXPECT_FALSE(IsWarm(active.At(ptTab.x, ptTab.y))) << "the active tab";
    tab.highlighted = TRUE;
    vm.OnDrawRibbonCategoryTab(&hot.dc, &tab, FALSE);
    EXPECT_NE(kCanvas, hot.At(ptTab.x, ptTab.y)) << "a hot tab";
    // The 2007 hot tab is warm; the 2010 one a light frame.
    if (!b2010)
        EXPECT_TRUE(IsWarm(hot.At(ptTab.x, ptTab.y))) << "a hot tab";
    sheet.Place(idle, 4, 92);
    sheet.Place(active, 50, 92);
    sheet.Place(hot, 96, 92);

    for (BOOL bHot : {FALSE, TRUE}) {
        CUIXRibbonButton button(1, L"");
        button.rect = CRect(2, 2, 26, 24);
        button.groupPosition = CUIXBaseRibbonElement::groupFirst;
        button.groupFrame = TRUE;
        button.highlighted = bHot;
        Canvas canvas(28, 26, kCanvas);
        vm.OnFillRibbonButton(&canvas.dc, &button);
        const COLORREF clrMiddle = canvas.At(14, 12);
        EXPECT_NE(kCanvas, clrMiddle) << (bHot ? "a hot" : "an idle") << " group member";
        EXPECT_EQ(bHot, IsWarm(clrMiddle)) << (bHot ? "a hot" : "an idle") << " group member";
        sheet.Place(canvas, 142 + 30 * bHot, 92);
    }
}

// The pieces both looks draw alike.
void ExpectCommonPieces(CUIXVisualManager2007& vm, Sheet& sheet)
{
    ExpectRibbonStates(vm, sheet);
    // The toolbar separator's first line: 95 per cent of the bottom line with 5 per cent white.
    {
        CUIXToolBar toolBar;
        Canvas canvas(24, 30, kCanvas);
        vm.OnDrawSeparator(&canvas.dc, &toolBar, CRect(10, 0, 14, 30), TRUE);
        const COLORREF expected = CUIXDrawManager::BlendColors(vm.m_clrToolBarBottomLine, RGB(255, 255, 255), 95);
        EXPECT_EQ(expected, canvas.At(11, 15));
        EXPECT_NE(RGB(255, 255, 255), canvas.At(11, 15));
        sheet.Place(canvas, 4, 4);
    }
    // A number key: idle its own face (image 0), hot the shared hot face (image 3), never the function keys'.
    ASSERT_TRUE(vm.m_ctrlCalculatorBtn.IsValid());
    for (int state : {0, 2}) {
        const CRect rect(2, 2, 30, 24);
        Canvas canvas(32, 26, kCanvas), expected(32, 26, kCanvas), function(32, 26, kCanvas);
        EXPECT_TRUE(vm.OnDrawCalculatorButton(&canvas.dc, rect, NULL, state, 20, NULL));
        vm.m_ctrlCalculatorBtn.Draw(&expected.dc, rect, state == 2 ? 3 : 0);
        vm.m_ctrlCalculatorBtn.Draw(&function.dc, rect, 1);
        EXPECT_TRUE(SamePixels(expected, canvas)) << state;
        if (state == 2) {
            EXPECT_FALSE(SamePixels(function, canvas));
        }
        sheet.Place(canvas, 32 + 36 * (state / 2), 4);
    }
    // A docking bar's idle scroll button: the inactive caption inside the toolbar's bottom line.
    {
        CUIXCaptionButton button(HTCLOSE, FALSE);
        button.origin = CPoint(2, 2);
        const CRect rect = button.GetRect();
        Canvas canvas(rect.right + 2, rect.bottom + 2, kCanvas);
        vm.OnDrawDockingBarScrollButton(&canvas.dc, &button);
        EXPECT_EQ(g_uixGlobalData.colorInactiveCaption, canvas.At(rect.left + 1, rect.top + 1));
        EXPECT_EQ(vm.m_clrToolBarBottomLine, canvas.At(rect.left, rect.top));
        EXPECT_EQ(vm.m_clrToolBarBottomLine, canvas.At(rect.right - 1, rect.bottom - 1));
        sheet.Place(canvas, 104, 4);
    }
    // A category's popup: framed only by the category back of a type-10 style, never by the popup-bar border.
    {
        CUIXRibbonPanelMenu menu;
        delete menu.bar.panel;
        menu.bar.panel = NULL;
        menu.bar.category = new CUIXRibbonCategory;
        Canvas canvas(60, 40, kCanvas), expected(60, 40, kCanvas);
        vm.OnDrawMenuBorder(&canvas.dc, &menu, CRect(0, 0, 60, 40));
        if (vm.m_nType == 10)
            vm.m_ctrlRibbonCategoryBack.DrawFrame(&expected.dc, CRect(0, 0, 60, 40));
        EXPECT_TRUE(SamePixels(expected, canvas));
        sheet.Place(canvas, 140, 4);
    }
}

// The pieces only the 2010 look draws.
void Expect2010Pieces(CUIXVisualManager2010& vm, Sheet& sheet)
{
    // The application button ("File") has a face dark enough for its white label.
    {
        CUIXRibbonMainButton button;
        button.rect = CRect(2, 2, 46, 26);
        Canvas canvas(48, 28, kCanvas);
        vm.OnDrawRibbonApplicationButton(&canvas.dc, &button);
        const COLORREF clr = canvas.At(24, 14);
        EXPECT_LT((GetRValue(clr) * 3 + GetGValue(clr) * 6 + GetBValue(clr)) / 10, 160);
        sheet.Place(canvas, 220, 92);
    }
    // A hot tab beside its left neighbour's separator leaves the separator whole.
    {
        ASSERT_TRUE(vm.m_ctrlRibbonCategoryTabSep.IsValid());
        CUIXRibbonBar bar;
        bar.tabSqueeze = 100;
        CUIXRibbonCategory left(&bar, L"Left"), right(&bar, L"Right");
        CUIXRibbonTab& tabLeft = left.GetTab();
        CUIXRibbonTab& tabRight = right.GetTab();
        tabLeft.rect = CRect(4, 10, 40, 32);
        tabRight.rect = CRect(40, 10, 80, 32);
        tabRight.highlighted = TRUE;
        Canvas canvas(90, 40, kCanvas), alone(90, 40, kCanvas);
        vm.OnDrawRibbonCategoryTab(&alone.dc, &tabLeft, FALSE);
        vm.OnDrawRibbonCategoryTab(&canvas.dc, &tabLeft, FALSE);
        vm.OnDrawRibbonCategoryTab(&canvas.dc, &tabRight, FALSE);
        for (int y = 10; y < 32; y++)
            ASSERT_EQ(alone.At(40, y), canvas.At(40, y)) << y;
        EXPECT_NE(kCanvas, canvas.At(41, 20));
        sheet.Place(canvas, 204, 4);
    }
    // Split buttons with the command part hot: a large one (menu part below) from the V pair, a small one (menu
    // part at the side) from the H pair.
    const struct {
        BOOL below;
        CRect rect, command, menu;
        CUIXControlRenderer* pair;
    } splits[] = {
        {TRUE, CRect(2, 2, 44, 68), CRect(2, 2, 44, 38), CRect(2, 38, 44, 68), vm.m_ctrlRibbonBtnMenuV},
        {FALSE, CRect(2, 2, 62, 24), CRect(2, 2, 46, 24), CRect(46, 2, 62, 24), vm.m_ctrlRibbonBtnMenuH},
    };
    int x = 300;
    for (const auto& s : splits) {
        ASSERT_TRUE(s.pair[0].IsValid() && s.pair[1].IsValid());
        CUIXRibbonButton button(1, L"Split");
        button.rect = s.rect;
        button.commandRect = s.command;
        button.menuRect = s.menu;
        button.splitHorizontal = s.below;
        button.highlighted = TRUE;
        button.cursorInCommandPart = TRUE;
        Canvas canvas(s.rect.right + 2, s.rect.bottom + 2, kCanvas);
        Canvas expected(s.rect.right + 2, s.rect.bottom + 2, kCanvas);
        vm.OnFillRibbonButton(&canvas.dc, &button);
        s.pair[0].Draw(&expected.dc, s.command, 0);
        s.pair[1].Draw(&expected.dc, s.menu, 5);
        EXPECT_TRUE(SamePixels(expected, canvas)) << (s.below ? "large" : "small");
        sheet.Place(canvas, x, 4);
        x += s.rect.right + 6;
    }
    // A coloured message bar's close button: idle nothing, its glyph in the frame colour; hot the rounded face.
    {
        CWnd host;
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("Host"), WS_POPUP, CRect(0, 0, 300, 40), NULL, 0));
        CUIXCaptionBar bar;
        ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, &host, 101, 30, TRUE));
        bar.SetWindowPos(NULL, 0, 0, 300, 30, SWP_NOZORDER | SWP_NOACTIVATE);
        bar.SetText(_T("Message"), CUIXCaptionBar::ALIGN_LEFT);
        const COLORREF clr = RGB(250, 230, 140);
        bar.SetBackgroundColor(clr);
        bar.RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_INVALIDATE);
        const CRect rectClose = bar.GetCloseButtonRect();
        ASSERT_FALSE(rectClose.IsRectEmpty());
        for (BOOL bHot : {FALSE, TRUE}) {
            Canvas canvas(300, 30, kCanvas);
            const COLORREF clrGlyph = vm.OnFillCaptionBarButton(&canvas.dc, &bar, rectClose, FALSE, bHot, FALSE);
            EXPECT_EQ(bHot ? 0 : CUIXDrawManager::ScaleColor(clr, 80), clrGlyph) << bHot;
            EXPECT_EQ(bHot, canvas.Count(kCanvas) != 300 * 30) << bHot;
            vm.OnDrawCaptionBarCloseButton(&canvas.dc, &bar, rectClose, FALSE, bHot, clrGlyph);
            Canvas piece(rectClose.Width() + 4, rectClose.Height() + 4, kCanvas);
            piece.dc.BitBlt(0, 0, piece.Width(), piece.Height(), &canvas.dc, rectClose.left - 2, rectClose.top - 2,
                            SRCCOPY);
            sheet.Place(piece, 204 + 30 * bHot, 50);
        }
        bar.DestroyWindow();
        host.DestroyWindow();
    }
}

} // namespace

TEST_F(ShippedStyles, DrawTheirPieces)
{
    const struct {
        const char* name;
        BOOL look2010;
        int style;
    } styles[] = {
        {"2007_blue", FALSE, CUIXVisualManager2007::VS2007_Blue},
        {"2007_black", FALSE, CUIXVisualManager2007::VS2007_Black},
        {"2007_silver", FALSE, CUIXVisualManager2007::VS2007_Silver},
        {"2007_aqua", FALSE, CUIXVisualManager2007::VS2007_Aqua},
        {"2010_blue", TRUE, CUIXVisualManager2010::VS2010_Blue},
        {"2010_black", TRUE, CUIXVisualManager2010::VS2010_Black},
        {"2010_silver", TRUE, CUIXVisualManager2010::VS2010_Silver},
    };
    for (const auto& s : styles) {
        SCOPED_TRACE(s.name);
        CUIXVisualManager::SetManagerClass(NULL);
        if (s.look2010) {
            ASSERT_TRUE(CUIXVisualManager2010::SetStyle((CUIXVisualManager2010::Style)s.style));
            ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2010)));
        } else {
            ASSERT_TRUE(CUIXVisualManager2007::SetStyle((CUIXVisualManager2007::Style)s.style));
            ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2007)));
        }
        auto* pLook = DYNAMIC_DOWNCAST(CUIXVisualManager2007, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(pLook != NULL && pLook->m_bLoaded && pLook->CanDrawImage());
        Sheet sheet;
        ExpectCommonPieces(*pLook, sheet);
        if (s.look2010)
            Expect2010Pieces(*static_cast<CUIXVisualManager2010*>(pLook), sheet);
        SaveCanvasShot(sheet.canvas, CString(_T("shipped_")) + CString(s.name));
    }
}

// A look switched as a program switches it (the style, then the manager class) makes a new manager each time; the
// themes it opens are the ones the process opened the first time, and the look chosen again, after another style
// and another look, draws exactly as before.
TEST_F(ShippedStyles, ALookChosenAgainOpensNoThemesAndDrawsAsBefore)
{
    auto choose = [](int style) {
        ASSERT_TRUE(CUIXVisualManager2007::SetStyle((CUIXVisualManager2007::Style)style));
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2007)));
        CUIXVisualManager::GetInstance();
    };
    auto draw = [](Sheet& sheet) {
        auto* pLook = DYNAMIC_DOWNCAST(CUIXVisualManager2007, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(pLook != NULL && pLook->m_bLoaded);
        ExpectCommonPieces(*pLook, sheet);
        Canvas box(20, 20, kCanvas);
        pLook->DrawCheckBox(&box.dc, CRect(2, 2, 16, 16), FALSE, 1, TRUE, FALSE);
        sheet.Place(box, 300, 92);
    };
    choose(CUIXVisualManager2007::VS2007_Blue);
    Sheet first;
    draw(first);
    const CUIXWinXPThemeManager::ThemeOpenCounts before = CUIXWinXPThemeManager::GetThemeOpenCounts();

    choose(CUIXVisualManager2007::VS2007_Black);
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2003)));
    CUIXVisualManager::GetInstance();
    choose(CUIXVisualManager2007::VS2007_Blue);
    Sheet again;
    draw(again);

    const CUIXWinXPThemeManager::ThemeOpenCounts after = CUIXWinXPThemeManager::GetThemeOpenCounts();
    EXPECT_EQ(before.opened, after.opened) << "themes opened again by a switch";
    // Three managers made, each taking the set at least once.
    EXPECT_GE(after.reused - before.reused, 3);
    EXPECT_TRUE(SamePixels(first.canvas, again.canvas));
    SaveCanvasShot(again.canvas, _T("shipped_2007_blue_again"));
}
