// The XP look of toolbar buttons and menu items, in 32-bit DIB sections: faces and frames by state and style,
// a real toolbar hovered, pressed and dropped down by mouse messages and printed, in customize mode while the
// real customize sheet is open, and the small popup parts.
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarCustomize.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManagerXP.h"

#include "pump_testing.h"
#include "themes_testing.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const UINT kFirstCmd = 5100;

class XPButtons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManagerXP)));
        vm = DYNAMIC_DOWNCAST(CUIXVisualManagerXP, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL);
        // The fills must tell the brushes apart.
        const COLORREF fills[] = {vm->m_clrHighlight, vm->m_clrHighlightDn, vm->m_clrHighlightChecked,
                                  vm->m_clrMenuLight, vm->m_clrBarBkgnd, kCanvas};
        for (size_t i = 0; i < _countof(fills); i++)
            for (size_t j = i + 1; j < _countof(fills); j++)
                ASSERT_NE(fills[i], fills[j]) << i << " " << j;
        menuItem.ParentWnd = &popupBar;
    }
    void TearDown() override
    {
        CUIXToolBar::CustomizeMode = FALSE;
        CUIXToolBar::AltCustomizing = FALSE;
        CUIXVisualManager::SetManagerClass(NULL);
    }

    CUIXVisualManagerXP* vm = NULL;
    CUIXPopupMenuBar popupBar;
    CUIXToolbarMenuButton menuItem;
};

} // namespace

// Unchecked faces are filled one pixel inside the frame, checked ones over the whole rectangle; the brush follows
// the state and style; customize mode fills only locked buttons unless an Alt+drag runs.
TEST_F(XPButtons, FaceByStateAndStyle)
{
    CUIXToolbarButton plain, locked;
    locked.Locked = TRUE;
    const COLORREF hot = vm->m_clrHighlight, down = vm->m_clrHighlightDn, checked = vm->m_clrHighlightChecked;
    const struct {
        const char* what;
        CUIXToolbarButton* button;
        UINT style;
        int state;
        BOOL customize, alt, fill;
        COLORREF edge, inside;   // at (0, 0) and (1, 1)
    } cases[] = {
        {"hot", &plain, 0, 2, FALSE, FALSE, TRUE, kCanvas, hot},
        {"pressed", &plain, TBBS_PRESSED, 1, FALSE, FALSE, TRUE, kCanvas, down},
        {"normal", &plain, 0, 0, FALSE, FALSE, TRUE, kCanvas, kCanvas},
        {"checked", &plain, TBBS_CHECKED, 1, FALSE, FALSE, TRUE, checked, checked},
        {"checked and hot", &plain, TBBS_CHECKED, 2, FALSE, FALSE, TRUE, down, down},
        {"menu item pressed", &menuItem, TBBS_PRESSED, 1, FALSE, FALSE, TRUE, kCanvas, hot},
        {"disabled menu item", &menuItem, TBBS_DISABLED, 2, FALSE, FALSE, TRUE, kCanvas, vm->m_clrMenuLight},
        {"customize mode", &plain, 0, 2, TRUE, FALSE, TRUE, kCanvas, kCanvas},
        {"customize mode, Alt+drag", &plain, 0, 2, TRUE, TRUE, TRUE, kCanvas, hot},
        {"customize mode, locked", &locked, 0, 2, TRUE, FALSE, TRUE, kCanvas, hot},
        {"fills off", &plain, 0, 2, FALSE, FALSE, FALSE, kCanvas, kCanvas},
        {"fills off, menu item", &menuItem, 0, 2, FALSE, FALSE, FALSE, kCanvas, hot},
    };
    for (const auto& c : cases) {
        c.button->Style = c.style;
        ScopedValue<BOOL> customize(CUIXToolBar::CustomizeMode, c.customize);
        ScopedValue<BOOL> alt(CUIXToolBar::AltCustomizing, c.alt);
        ScopedValue<BOOL> fill(vm->fillButtonInterior, c.fill);
        Canvas canvas(24, 20, kCanvas);
        vm->OnFillButtonInterior(&canvas.dc, c.button, CRect(0, 0, 20, 16), c.state);
        EXPECT_EQ(c.edge, canvas.At(0, 0)) << c.what;
        EXPECT_EQ(c.inside, canvas.At(1, 1)) << c.what;
        EXPECT_EQ(c.inside, canvas.At(18, 14)) << c.what;
        EXPECT_EQ(kCanvas, canvas.At(20, 16)) << c.what;
    }
}

// One-pixel frames: the item border, the pressed-button colour only where a look sets it (pressed, unchecked,
// larger than 5 x 5), and a checked menu item's frame one pixel lower; a marked checked item keeps the item border
// in a look without a pressed-button colour.
TEST_F(XPButtons, FrameByStateAndStyle)
{
    ASSERT_EQ((COLORREF)-1, vm->m_clrPressedButtonBorder);
    const COLORREF item = vm->m_clrMenuItemBorder, pressed = RGB(1, 2, 3);
    CUIXToolbarButton plain;
    const struct {
        const char* what;
        CUIXToolbarButton* button;
        UINT style;
        int state;
        COLORREF pressedBorder;
        CRect rect;
        COLORREF expected;
    } cases[] = {
        {"hot", &plain, 0, 2, pressed, CRect(0, 0, 20, 16), item},
        {"pressed", &plain, TBBS_PRESSED, 1, pressed, CRect(0, 0, 20, 16), pressed},
        {"pressed without the colour", &plain, TBBS_PRESSED, 1, (COLORREF)-1, CRect(0, 0, 20, 16), item},
        {"pressed, 5 pixels high", &plain, TBBS_PRESSED, 1, pressed, CRect(0, 0, 20, 5), item},
        {"pressed and checked", &plain, TBBS_CHECKED, 1, pressed, CRect(0, 0, 20, 16), item},
        {"pressed menu item", &menuItem, TBBS_PRESSED, 1, pressed, CRect(0, 0, 20, 16), item},
        {"checked marked menu item", &menuItem, TBBS_CHECKED | TBBS_MARKED, 1, (COLORREF)-1, CRect(0, 0, 20, 16),
         item},
        {"checked marked menu item, coloured", &menuItem, TBBS_CHECKED | TBBS_MARKED, 1, pressed,
         CRect(0, 0, 20, 16), pressed},
        {"normal", &plain, 0, 0, pressed, CRect(0, 0, 20, 16), kCanvas},
    };
    for (const auto& c : cases) {
        c.button->Style = c.style;
        ScopedValue<COLORREF> colour(vm->m_clrPressedButtonBorder, c.pressedBorder);
        Canvas canvas(24, 20, kCanvas);
        vm->OnDrawButtonBorder(&canvas.dc, c.button, c.rect, c.state);
        EXPECT_EQ(c.expected, canvas.At(0, 0)) << c.what;
        EXPECT_EQ(c.expected, canvas.At(c.rect.right - 1, c.rect.top + 2)) << c.what;
        EXPECT_EQ(kCanvas, canvas.At(2, 2)) << c.what;
        // A checked menu item's frame reaches one pixel lower.
        const BOOL bLower = c.button == &menuItem && (c.style & TBBS_CHECKED);
        EXPECT_EQ(bLower ? c.expected : kCanvas, canvas.At(5, c.rect.bottom)) << c.what;
    }
}

namespace {

// A frame the test owns (a frame deletes itself with its window by default); commands without handlers stay
// enabled.
class CKeptFrame : public CFrameWnd
{
public:
    CKeptFrame() { m_bAutoMenuEnable = FALSE; }

protected:
    void PostNcDestroy() override {}
};

// A frame with a toolbar of plain buttons and two menu buttons (one with a wide caption).
class XPToolBar : public XPButtons
{
protected:
    void SetUp() override
    {
        XPButtons::SetUp();
        ASSERT_TRUE(frame.Create(NULL, _T("Buttons"), WS_OVERLAPPEDWINDOW, CRect(60, 60, 760, 260)));
        ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 301));
        frame.ShowWindow(SW_SHOWNOACTIVATE);
        // Buttons without images take the width of their captions.
        for (int i = 0; i < 2; i++) {
            auto* pButton = new CUIXToolbarButton(kFirstCmd + i, -1, i == 0 ? _T("Plain") : _T("Checked"));
            pButton->ShowText = TRUE;
            bar.InsertButton(pButton);
        }
        bar.SetButtonStyle(1, TBBS_CHECKBOX | TBBS_CHECKED);
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, kFirstCmd + 10, _T("One"));
        menu.AppendMenu(MF_STRING, kFirstCmd + 11, _T("Two"));
        auto* pNarrow = new CUIXToolbarMenuButton(kFirstCmd + 2, menu.GetSafeHmenu(), -1, _T("M"));
        pNarrow->ShowText = TRUE;
        pNarrow->MenuOnly = TRUE;
        bar.InsertButton(pNarrow);
        auto* pWide = new CUIXToolbarMenuButton(kFirstCmd + 3, menu.GetSafeHmenu(), -1,
                                                _T("A caption far wider than the menu it opens"));
        pWide->ShowText = TRUE;
        pWide->MenuOnly = TRUE;
        bar.InsertButton(pWide);
        bar.SetWindowPos(NULL, 0, 0, 680, bar.GetRowHeight() + 4, SWP_NOZORDER | SWP_NOACTIVATE);
        bar.AdjustLocations();
        Pump();
    }
    void TearDown() override
    {
        for (int i = 0; i < 10 && CUIXPopupMenu::GetActivePopupMenu() != NULL; i++) {
            CUIXPopupMenu::GetActivePopupMenu()->DestroyWindow();
            Pump();
        }
        bar.DestroyWindow();
        frame.DestroyWindow();
        XPButtons::TearDown();
    }
    CRect ButtonRect(int i) { return bar.GetButton(i)->Rect; }
    void Mouse(UINT message, CPoint pt)
    {
        CPoint ptScreen = pt;
        bar.ClientToScreen(&ptScreen);
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        DispatchAsLoop(bar.m_hWnd, message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(pt.x, pt.y));
    }
    // The bar's client area as the bar paints it now.
    std::unique_ptr<Canvas> Print()
    {
        CRect rect;
        bar.GetClientRect(rect);
        auto canvas = std::make_unique<Canvas>(rect.Width(), rect.Height(), kCanvas);
        bar.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas->dc.GetSafeHdc(), PRF_CLIENT);
        return canvas;
    }

    CKeptFrame frame;
    CUIXToolBar bar;
    CMenu menu;
};

} // namespace

// The pointer over a button lights it, a press darkens it; a checked button away from the pointer shows the
// checked fill.
TEST_F(XPToolBar, HoverAndPressByMouse)
{
    const CRect rectA = ButtonRect(0), rectB = ButtonRect(1);
    Mouse(WM_MOUSEMOVE, rectA.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return bar.HotIndex == 0; }, 5000));
    auto hot = Print();
    EXPECT_EQ(vm->m_clrMenuItemBorder, hot->At(rectA.left, rectA.CenterPoint().y));
    EXPECT_EQ(vm->m_clrHighlight, hot->At(rectA.left + 1, rectA.CenterPoint().y));
    EXPECT_EQ(vm->m_clrHighlight, hot->At(rectA.right - 2, rectA.top + 1));
    EXPECT_EQ(vm->m_clrHighlightChecked, hot->At(rectB.left + 1, rectB.top + 1));

    Mouse(WM_LBUTTONDOWN, rectA.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return (bar.GetButton(0)->Style & TBBS_PRESSED) != 0; }, 5000));
    auto pressed = Print();
    EXPECT_EQ(vm->m_clrHighlightDn, pressed->At(rectA.left + 1, rectA.top + 1));
    EXPECT_EQ(vm->m_clrMenuItemBorder, pressed->At(rectA.left, rectA.CenterPoint().y));
    Mouse(WM_LBUTTONUP, rectA.CenterPoint());
    Pump();

    // The pointer on the checked button: the pressed fill over the checked one.
    Mouse(WM_MOUSEMOVE, rectB.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return bar.HotIndex == 1; }, 5000));
    EXPECT_EQ(vm->m_clrHighlightDn, Print()->At(rectB.left + 1, rectB.top + 1));
}

// A menu button whose menu is open takes the bar colour inside the menu border and reaches 4 pixels into the
// menu, 1 when the menu is narrower than the button.
TEST_F(XPToolBar, DroppedDownButtonJoinsItsMenu)
{
    const struct {
        const char* what;
        int index;
        int extension;
    } cases[] = {{"narrow button", 2, 4}, {"button wider than its menu", 3, 1}};
    for (const auto& c : cases) {
        auto* pButton = (CUIXToolbarMenuButton*)bar.GetButton(c.index);
        const CRect rect = ButtonRect(c.index);
        Mouse(WM_MOUSEMOVE, rect.CenterPoint());
        Mouse(WM_LBUTTONDOWN, rect.CenterPoint());
        Mouse(WM_LBUTTONUP, rect.CenterPoint());
        ASSERT_TRUE(PumpUntil([&] { return pButton->PopupMenu != NULL && pButton->PopupMenu->IsWindowVisible(); },
                              5000))
            << c.what;
        CUIXPopupMenu* pPopup = pButton->PopupMenu;
        ASSERT_EQ(1, pPopup->DropDirection) << c.what;
        CRect rectPopup;
        pPopup->GetWindowRect(rectPopup);
        ASSERT_EQ(c.extension == 1, rectPopup.Width() < rect.Width()) << c.what;

        CRect rectExtended = rect;
        vm->ExtendDroppedButtonRect(pButton, rectExtended);
        EXPECT_EQ(CRect(rect.left, rect.top, rect.right, rect.bottom + c.extension), rectExtended) << c.what;

        auto canvas = Print();
        SaveWindowShot(frame, c.extension == 4 ? _T("xp_dropped_narrow") : _T("xp_dropped_wide"));
        EXPECT_EQ(vm->m_clrMenuBorder, canvas->At(rect.left, rect.top + 3)) << c.what;
        EXPECT_EQ(vm->m_clrMenuBorder, canvas->At(rect.left + 3, rect.top)) << c.what;
        EXPECT_EQ(vm->m_clrBarBkgnd, canvas->At(rect.left + 2, rect.top + 2)) << c.what;

        pPopup->DestroyWindow();
        Pump();
    }
}

// Highlighted menu text turns white as soon as one channel of the highlight is 100 or darker; disabled items
// are grey.
TEST_F(XPButtons, HighlightedMenuTextByHighlightColour)
{
    const struct {
        COLORREF highlight;
        UINT style;
        COLORREF expected;
    } cases[] = {
        {RGB(101, 101, 101), 0, RGB(0, 0, 0)},
        {RGB(255, 255, 100), 0, RGB(255, 255, 255)},
        {RGB(100, 200, 200), 0, RGB(255, 255, 255)},
        {RGB(255, 255, 255), TBBS_DISABLED, g_uixGlobalData.colorGrayText},
    };
    for (const auto& c : cases) {
        ScopedValue<COLORREF> highlight(vm->m_clrHighlight, c.highlight);
        menuItem.Style = c.style;
        EXPECT_EQ(c.expected, vm->GetHighlightedMenuItemTextColor(&menuItem)) << std::hex << c.highlight;
    }
}

// The small parts of popup menus, each by the colours it shows at a few points.
TEST_F(XPButtons, PopupMenuParts)
{
    const CRect rect(0, 0, 60, 20);
    struct Part {
        const char* what;
        std::function<void(CDC*)> draw;
        CPoint at;
        COLORREF expected;
    };
    const int nImageColumn = CUIXToolBar::GetMenuImageSize().cx + 2 * vm->GetMenuImageMargin() + 2;
    const Part parts[] = {
        {"label face", [&](CDC* pDC) { vm->OnDrawMenuLabel(pDC, rect); }, CPoint(30, 5), vm->m_clrBarBkgnd},
        {"label etched line, upper", [&](CDC* pDC) { vm->OnDrawMenuLabel(pDC, rect); }, CPoint(30, 18),
         g_uixGlobalData.colorBarShadow},
        {"label etched line, lower", [&](CDC* pDC) { vm->OnDrawMenuLabel(pDC, rect); }, CPoint(30, 19),
         g_uixGlobalData.colorBarHighlight},
        {"rarely used band, image column",
         [&](CDC* pDC) { vm->OnHighlightRarelyUsedMenuItems(pDC, CRect(1, 0, 60, 20)); }, CPoint(0, 10),
         vm->m_clrMenuRarely},
        {"rarely used band, end of the column",
         [&](CDC* pDC) { vm->OnHighlightRarelyUsedMenuItems(pDC, CRect(1, 0, 60, 20)); },
         CPoint(nImageColumn - 1, 10), vm->m_clrMenuRarely},
        {"rarely used band, text", [&](CDC* pDC) { vm->OnHighlightRarelyUsedMenuItems(pDC, CRect(1, 0, 60, 20)); },
         CPoint(nImageColumn, 10), kCanvas},
        {"highlighted item frame", [&](CDC* pDC) {
             COLORREF clr;
             vm->OnHighlightMenuItem(pDC, &menuItem, rect, clr);
         },
         CPoint(1, 10), vm->m_clrMenuItemBorder},
        {"highlighted item, outside", [&](CDC* pDC) {
             COLORREF clr;
             vm->OnHighlightMenuItem(pDC, &menuItem, rect, clr);
         },
         CPoint(0, 10), kCanvas},
        {"highlighted item fill", [&](CDC* pDC) {
             COLORREF clr;
             vm->OnHighlightMenuItem(pDC, &menuItem, rect, clr);
         },
         CPoint(30, 10), vm->m_clrHighlight},
        {"commands list, selected", [&](CDC* pDC) { vm->OnFillCommandsListItem(pDC, CRect(10, 0, 60, 20), TRUE); },
         CPoint(5, 10), vm->m_clrHighlight},
        {"commands list, image column", [&](CDC* pDC) { vm->OnFillCommandsListItem(pDC, rect, FALSE); },
         CPoint(1, 10), vm->m_clrBarBkgnd},
        {"commands list, text", [&](CDC* pDC) { vm->OnFillCommandsListItem(pDC, rect, FALSE); }, CPoint(58, 10),
         vm->m_clrMenuLight},
        {"resize bar frame", [&](CDC* pDC) { vm->OnDrawMenuResizeBar(pDC, rect, 0); }, CPoint(0, 10),
         vm->m_clrMenuLight},
        {"scroll button face", [&](CDC* pDC) { vm->OnDrawMenuScrollButton(pDC, rect, TRUE, FALSE, FALSE, FALSE); },
         CPoint(2, 2), g_uixGlobalData.colorBarFace},
        {"scroll button, hot frame",
         [&](CDC* pDC) { vm->OnDrawMenuScrollButton(pDC, rect, TRUE, TRUE, FALSE, FALSE); }, CPoint(30, 18),
         g_uixGlobalData.colorBarShadow},
        {"system button, hot", [&](CDC* pDC) { vm->OnDrawMenuSystemButton(pDC, rect, SC_CLOSE, 0, TRUE); },
         CPoint(1, 1), vm->m_clrHighlight},
        {"system button, pressed",
         [&](CDC* pDC) { vm->OnDrawMenuSystemButton(pDC, rect, SC_CLOSE, TBBS_PRESSED, TRUE); }, CPoint(1, 1),
         vm->m_clrHighlightDn},
        {"system button, unknown command",
         [&](CDC* pDC) { vm->OnDrawMenuSystemButton(pDC, rect, SC_MOVE, 0, TRUE); }, CPoint(1, 1), kCanvas},
        {"tear-off, idle", [&](CDC* pDC) { vm->OnDrawTearOffCaption(pDC, rect, FALSE); }, CPoint(2, 10),
         vm->m_clrBarBkgnd},
        {"tear-off, active frame", [&](CDC* pDC) { vm->OnDrawTearOffCaption(pDC, rect, TRUE); }, CPoint(1, 10),
         g_uixGlobalData.colorBarDarkShadow},
        {"tear-off border", [&](CDC* pDC) { vm->OnDrawTearOffCaption(pDC, rect, TRUE); }, CPoint(0, 10),
         vm->m_clrMenuLight},
    };
    menuItem.Style = 0;
    for (const auto& p : parts) {
        Canvas canvas(60, 20, kCanvas);
        p.draw(&canvas.dc);
        EXPECT_EQ(p.expected, canvas.At(p.at.x, p.at.y)) << p.what;
    }
}

// The real customize sheet puts the bars in customize mode: while it is open the checked button is not filled
// (only locked buttons are); closing it brings the fill back.
TEST_F(XPToolBar, CustomizeSheetLeavesButtonsUnfilled)
{
    const CRect rectB = ButtonRect(1);
    const CPoint ptInside(rectB.left + 1, rectB.top + 1);
    ASSERT_EQ(vm->m_clrHighlightChecked, Print()->At(ptInside.x, ptInside.y));

    auto* pSheet = new CUIXToolbarCustomize(&frame);
    ASSERT_TRUE(pSheet->CreateModeless());
    Pump();
    ASSERT_TRUE(CUIXToolBar::CustomizeMode);
    EXPECT_NE(vm->m_clrHighlightChecked, Print()->At(ptInside.x, ptInside.y));

    pSheet->DestroyWindow();
    Pump();
    ASSERT_FALSE(CUIXToolBar::CustomizeMode);
    EXPECT_EQ(vm->m_clrHighlightChecked, Print()->At(ptInside.x, ptInside.y));
}
