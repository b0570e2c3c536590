// The toolbar's chevron: its sizes, the popup of the hidden buttons with the customize items, the choice of a
// hidden button, and its glyphs under a light text colour.
#include "UIXCustomizeButton.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "pump_testing.h"
#include "toolbars_testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace chevron_test {

namespace {

// Drives a toolbar's customize button directly: its size, the popup it builds from HiddenButtons,
// and its drawing. The fixture puts a bar on a real frame and fills the hidden list by hand, so no
// test depends on how narrow the bar is. Chosen commands travel from the popup to the frame, which
// records them for comparison. Static settings changed on the way, such as LargeIcons,
// CustomizeMode and the bar text colour, are put back by the tests.
const UINT kFirstCmd = 4900;
// Lies within the 100 ids from kFirstCmd that the frame records, so choosing the customize item
// would be recorded as well.
const UINT kCustomizeCmd = 4990;

class CChevronFrame : public CUIXFrameWnd
{
public:
    // The window has to go while the object is still a CChevronFrame. In a base destructor the
    // virtual call would reach the base PostNcDestroy, not the empty one here.
    ~CChevronFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Takes ids 4900 to 4999 from the low word, then passes the message on, so normal command
        // handling still happens.
        if (message == WM_COMMAND && LOWORD(wParam) >= kFirstCmd && LOWORD(wParam) < kFirstCmd + 100)
            commands.push_back(LOWORD(wParam));
        return CUIXFrameWnd::WindowProc(message, wParam, lParam);
    }
    // MFC's frame deletes itself here. These frames are locals or members, so that would free
    // memory that was never allocated with new.
    void PostNcDestroy() override {}
    std::vector<UINT> commands;
};

// Owns the frame, the bar and the hidden buttons for one test; Chevron has to be called before a
// test uses the customize button.
class ChevronTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(NULL, _T("Chevron"), WS_OVERLAPPEDWINDOW, CRect(60, 60, 560, 360)));
        ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
        // The spaces around the name are there for the quick customize test, which expects them
        // trimmed.
        bar.SetWindowText(_T("  Standard  "));
        frame.ShowWindow(SW_SHOWNORMAL);
        frame.SetForegroundWindow();
        Pump();
    }
    void TearDown() override
    {
        // The hidden buttons were never inserted into the bar, so the fixture deletes them itself.
        for (CUIXToolbarButton* pButton : hidden)
            delete pButton;
        bar.DestroyWindow();
        frame.DestroyWindow();
    }
    // The chevron with hidden buttons from a layout: a letter per command, '|' per separator, 'c' a combo.
    CCustomizeButton* Chevron(const char* layout, int iCustomizeCmd, BOOL bQuickCustomize)
    {
        bar.EnableCustomizeButton(TRUE, iCustomizeCmd, _T("&Customize..."), bQuickCustomize);
        CCustomizeButton* pChevron = bar.CustomizeButton;
        for (const char* p = layout; *p; p++) {
            CUIXToolbarButton* pButton = NULL;
            if (*p == '|') {
                pButton = new CUIXToolbarButton;
                pButton->Style = TBBS_SEPARATOR;
            } else if (*p == 'c') {
                pButton = new CUIXToolbarComboBoxButton(kFirstCmd + 50, -1);
            } else {
                // The letter gives both command and text: B becomes command 4901 with the text
                // "B".
                pButton = new CUIXToolbarButton(kFirstCmd + (*p - 'A'), -1, CString(*p));
            }
            hidden.push_back(pButton);
            pChevron->HiddenButtons.AddTail(pButton);
        }
        return pChevron;
    }
    // The popup's items: the text of each, '-' for a separator.
    static std::vector<CString> Items(CUIXPopupMenu* pPopup)
    {
        std::vector<CString> items;
        CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
        for (int i = 0; i < pBar->GetCount(); i++) {
            CUIXToolbarButton* pItem = pBar->GetButton(i);
            items.push_back(pItem->IsSeparator() ? CString(_T("-")) : pItem->Text);
        }
        return items;
    }

    CChevronFrame frame;
    CUIXToolBar bar;
    std::vector<CUIXToolbarButton*> hidden;
};

} // namespace

// Expected sizes are built from the current glyph size and margin, so they hold for another look
// too. With a glyph 8 wide and a margin of 2, small icons give 8 + 4 = 12 and large icons 16 + 4 =
// 20, unless KeepGlyphSize holds it at 12. The other dimension comes from the default size.
TEST(ChevronSize, ZeroSizeLargeIconsAndKeptGlyphs)
{
    const CSize sizeGlyph = CUIXMenuGlyphs::GetGlyphSize();
    const int m = CUIXVisualManager::GetInstance()->GetCustomizeButtonMargin();
    const CSize sizeDefault(23, 22);
    struct Case {
        const char* name;
        BOOL zero, large, keep, horz;
        CSize size;
    } cases[] = {
        {"zero size", TRUE, FALSE, FALSE, TRUE, CSize(0, 0)},
        {"small icons", FALSE, FALSE, FALSE, TRUE, CSize(sizeGlyph.cx + 2 * m, 22)},
        {"vertical", FALSE, FALSE, FALSE, FALSE, CSize(23, sizeGlyph.cy + 2 * m)},
        {"large icons", FALSE, TRUE, FALSE, TRUE, CSize(2 * sizeGlyph.cx + 2 * m, 22)},
        {"large icons, glyph kept", FALSE, TRUE, TRUE, TRUE, CSize(sizeGlyph.cx + 2 * m, 22)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCustomizeButton chevron(kCustomizeCmd, _T("Customize"));
        chevron.ZeroSize = c.zero;
        CUIXToolBar::LargeIcons = c.large;
        CCustomizeButton::KeepGlyphSize = c.keep;
        EXPECT_EQ(c.size, chevron.OnCalculateSize(NULL, sizeDefault, c.horz));
        if (!c.zero) {
            // Measuring also replaces the constructor's text, "Customize", so the name is right
            // once a layout has run.
            EXPECT_EQ(_T("Toolbar Options"), chevron.Text) << "the tooltip and accessible name";
        }
    }
    // Both settings are static and would change the sizes measured by later tests.
    CUIXToolBar::LargeIcons = FALSE;
    CCustomizeButton::KeepGlyphSize = FALSE;
}

TEST(ChevronSize, AFloatingBarsChevronMeasuresNothing)
{
    CChevronFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Dock site"), WS_OVERLAPPEDWINDOW, CRect(60, 60, 560, 360)));
    frame.EnableDocking(CBRS_ALIGN_ANY);
    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame.DockControlBar(&bar);
    bar.InsertButton(new CUIXToolbarButton(kFirstCmd, -1, _T("A")));
    bar.EnableCustomizeButton(TRUE, kCustomizeCmd, _T("Customize"));
    CCustomizeButton* pChevron = bar.CustomizeButton;
    // Measured while docked first, so that the zero below can only come from floating the bar.
    EXPECT_NE(CSize(0, 0), pChevron->OnCalculateSize(NULL, CSize(23, 22), TRUE));
    ASSERT_TRUE(bar.FloatBar(CRect(200, 200, 400, 240), 0, TRUE));
    EXPECT_EQ(CSize(0, 0), pChevron->OnCalculateSize(NULL, CSize(23, 22), TRUE));
    bar.DestroyWindow();
    frame.DestroyWindow();
}

TEST_F(ChevronTest, ThePopupListsTheHiddenButtonsAndTheKthItemRunsTheKthRealButton)
{
    // The leading separator is dropped, the one between B and the combo stays, and another is
    // added before the customize item.
    CCustomizeButton* pChevron = Chevron("|AB|c", kCustomizeCmd, FALSE);
    ASSERT_NE(nullptr, pChevron);
    ASSERT_TRUE(pChevron->OpenPopupMenu(&bar));
    CUIXPopupMenu* pPopup = pChevron->PopupMenu;
    ASSERT_NE(nullptr, pPopup);
    // The combo is captioned with its command's tooltip text; with no string resource it keeps its own (none).
    const std::vector<CString> expected = {_T("A"), _T("B"), _T("-"), _T(""), _T("-"), _T("&Customize...")};
    EXPECT_EQ(expected, Items(pPopup));
    EXPECT_EQ(&frame, pPopup->MessageWnd);

    // The second item stands for the second real button, B, whatever the leading separator.
    Pump();
    // Emptied after the pump, so that commands from opening the popup can't be mistaken for the
    // choice.
    frame.commands.clear();
    // The first Down selects A, the second B, and Return runs it as command 4901.
    for (UINT nKey : {VK_DOWN, VK_DOWN, VK_RETURN})
        DispatchAsLoop(pPopup->m_hWnd, WM_KEYDOWN, nKey, 0);
    // The command may arrive after the key has been handled, so messages are pumped for up to
    // three seconds. On a timeout the comparison below fails with an empty list.
    PumpUntil([&] { return !frame.commands.empty(); }, 3000);
    EXPECT_EQ(std::vector<UINT>{kFirstCmd + 1}, frame.commands);
    EXPECT_EQ(nullptr, pChevron->PopupMenu);
}

TEST_F(ChevronTest, TheQuickCustomizeSubmenuNamesTheBarsAndEndsWithTheCustomizeItem)
{
    CCustomizeButton* pChevron = Chevron("A", kCustomizeCmd, TRUE);
    // Created but not opened, so the popup belongs to the test and is deleted by the pointer.
    std::unique_ptr<CUIXPopupMenu> pPopup(pChevron->CreatePopupMenu());
    ASSERT_NE(nullptr, pPopup);
    const std::vector<CString> expected = {_T("A"), _T("-"), _T("&Add or Remove Buttons")};
    ASSERT_EQ(expected, Items(pPopup.get()));
    // With quick customize on, the customize command isn't in the popup itself; it moves to the
    // end of this item's submenu.
    auto* pAddRemove = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pPopup->GetMenuBar()->GetButton(2));
    ASSERT_NE(nullptr, pAddRemove);
    EXPECT_EQ((UINT)-1, pAddRemove->CommandId);
    EXPECT_TRUE(pAddRemove->ArrowDown);

    // The caller owns this handle. Destroying it at the end also destroys the bar's submenu, which
    // is why that one isn't destroyed separately.
    HMENU hMenu = pAddRemove->CreateMenuHandle();
    ASSERT_NE(nullptr, hMenu);
    ASSERT_EQ(2, ::GetMenuItemCount(hMenu));
    TCHAR szText[64];
    ::GetMenuString(hMenu, 0, szText, 64, MF_BYPOSITION);
    EXPECT_STREQ(_T("Standard"), szText) << "the bar's name, trimmed";
    HMENU hBarMenu = ::GetSubMenu(hMenu, 0);
    ASSERT_NE(nullptr, hBarMenu);
    EXPECT_EQ(1u, ::GetMenuItemID(hBarMenu, 0)) << "the placeholder";
    ::GetMenuString(hBarMenu, 0, szText, 64, MF_BYPOSITION);
    // The placeholder carries the bar's control id as decimal text, 59392 for AFX_IDW_TOOLBAR.
    EXPECT_EQ(std::to_wstring(AFX_IDW_TOOLBAR), std::wstring(szText));
    EXPECT_EQ(kCustomizeCmd, ::GetMenuItemID(hMenu, 1));
    ::DestroyMenu(hMenu);

    CUIXToolBar::CustomizeMode = TRUE;
    EXPECT_EQ(nullptr, pChevron->CreatePopupMenu()) << "no popup in customize mode";
    // Customize mode is static, so it is switched off again for the tests that follow.
    CUIXToolBar::CustomizeMode = FALSE;
}

TEST_F(ChevronTest, ALightTextColourDrawsWhiteGlyphs)
{
    CCustomizeButton* pChevron = Chevron("AB", kCustomizeCmd, FALSE);
    const COLORREF clrSaved = g_uixGlobalData.colorBarText;
    // The glyph colour that must appear and the opposite one that must not, so a drawing in both
    // colours fails too.
    struct Case {
        COLORREF text;
        COLORREF glyph;
        COLORREF absent;
    } cases[] = {
        {RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0)},
        {RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255)},
    };
    for (const Case& c : cases) {
        g_uixGlobalData.colorBarText = c.text;
        // The grey background is neither black nor white, so pixels counted in those colours come
        // from the drawing.
        Canvas canvas(20, 40, RGB(128, 128, 128));
        // In customize mode the glyphs take the bar text colour and no border is drawn.
        pChevron->OnDraw(&canvas.dc, CRect(0, 0, 20, 40), NULL, TRUE, TRUE, FALSE);
        EXPECT_GT(canvas.Count(c.glyph), 4) << "both glyphs";
        EXPECT_EQ(0, canvas.Count(c.absent));
    }
    // The colour is global. The checks in the loop are non-fatal, so a failed one still reaches
    // this line.
    g_uixGlobalData.colorBarText = clrSaved;
}

} // namespace chevron_test
