// The toolbar's button list, SetButtons and command-UI through a real frame.
#include "COldToolCmdUI.h"
#include "UIXCustomizeButton.h"
#include "UIXGlobalData.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXUserToolsManager.h"
#include "UIXVisualManager.h"

#include "toolbars_test_res.h"

#include "toolbars_testing.h"

#include <algorithm>
#include <memory>
#include <string>

namespace toolbar_test {

namespace {

// Button ids count up from this base by letter, so A is 4300, B is 4301 and Z is 4325. Fill and
// Layout must share it, or a bar would not read back as it was written.
const UINT kCmd = 4300;

std::string Layout(const CUIXToolBar& bar)
{
    return ButtonLayout(bar, kCmd);
}

// Fills the bar from a layout text as Layout writes it.
void Fill(CUIXToolBar& bar, const char* layout)
{
    // One entry is added per character, through plain InsertButton even for separators, because
    // InsertSeparator refuses an empty bar and a layout such as "|A|" starts with one. The bar
    // takes over each button it accepts, so nothing is deleted here.
    for (const char* p = layout; *p; p++) {
        if (*p == '|') {
            auto* pSeparator = new CUIXToolbarButton;
            pSeparator->Style = TBBS_SEPARATOR;
            bar.InsertButton(pSeparator);
        } else if (*p == '>') {
            auto* pCustomize = new CCustomizeButton;
            bar.InsertButton(pCustomize);
            // Once this pointer is set, an insert without an index lands before the chevron. A
            // layout therefore has to write '>' last, as a letter after it would end up in front
            // of it.
            bar.CustomizeButton = pCustomize;
        } else {
            bar.InsertButton(new CUIXToolbarButton(kCmd + (*p - 'A'), -1));
        }
    }
}

} // namespace

TEST(ToolbarList, Operations)
{
    struct Case
    {
        const char* name;
        const char* start;
        // The action returns int so that one table can hold both insert results, which are an
        // index or -1, and removal results, which are TRUE or FALSE.
        std::function<int(CUIXToolBar&)> act;
        int result;
        const char* end;
    };
    auto button = [](char c) { return new CUIXToolbarButton(kCmd + (c - 'A'), -1); };
    // Each row gives the starting layout, the action, its expected return value and the layout
    // afterwards. With "AB>" the chevron sits at 2, so an insert at the count of 3 still returns
    // 2. Removing B from "A|B|C" leaves two adjacent separators, of which one goes. In "A|B|>"
    // both go because only the chevron follows, and in "|A|" the one at index 0 survives.
    const Case cases[] = {
        {"insert at -1 goes before the chevron", "AB>", [&](CUIXToolBar& b) { return b.InsertButton(button('C')); },
         2, "ABC>"},
        {"insert at the count goes before the chevron", "AB>",
         [&](CUIXToolBar& b) { return b.InsertButton(button('C'), 3); }, 2, "ABC>"},
        {"insert at an index", "AB", [&](CUIXToolBar& b) { return b.InsertButton(button('C'), 1); }, 1, "ACB"},
        {"insert past the end refused", "AB",
         [&](CUIXToolBar& b) {
             // A refused button stays with the caller, so a unique_ptr frees it. Index 3 is
             // refused because the bar holds two buttons and 2 is the last position an insert can
             // take.
             std::unique_ptr<CUIXToolbarButton> p(button('C'));
             return b.InsertButton(p.get(), 3);
         },
         -1, "AB"},
        {"separator at 0 refused", "AB", [](CUIXToolBar& b) { return b.InsertSeparator(0); }, -1, "AB"},
        {"separator on an empty bar refused", "", [](CUIXToolBar& b) { return b.InsertSeparator(); }, -1, ""},
        {"separator at the end", "AB>", [](CUIXToolBar& b) { return b.InsertSeparator(); }, 2, "AB|>"},
        {"non-permitted command refused", "AB",
         [&](CUIXToolBar& b) {
             // The list is static and shared by all bars. An entry left in it would also refuse
             // the C that a later row needs for its "A|B|C" layout.
             CUIXToolBar::NonPermittedCommands.AddTail(kCmd + 2);
             std::unique_ptr<CUIXToolbarButton> p(button('C'));
             return b.InsertButton(p.get());
         },
         -1, "AB"},
        {"copy of a non-permitted command refused", "AB",
         [&](CUIXToolBar& b) {
             CUIXToolBar::NonPermittedCommands.AddTail(kCmd + 2);
             // The source can live on the stack because InsertButtonCopy works from a reference
             // and never takes over the object passed in.
             CUIXToolbarButton source(kCmd + 2, -1);
             return b.InsertButtonCopy(source);
         },
         -1, "AB"},
        {"separators that meet close up", "A|B|C", [](CUIXToolBar& b) { return b.RemoveButton(2); }, TRUE, "A|C"},
        {"trailing separators go", "A|B|>", [](CUIXToolBar& b) { return b.RemoveButton(2); }, TRUE, "A>"},
        {"the first entry stays", "|A|", [](CUIXToolBar& b) { return b.RemoveButton(1); }, TRUE, "|"},
        {"the chevron cannot be removed", "AB>", [](CUIXToolBar& b) { return b.RemoveButton(2); }, FALSE, "AB>"},
        {"bad index", "AB", [](CUIXToolBar& b) { return b.RemoveButton(2); }, FALSE, "AB"},
        {"remove all drops the chevron", "AB>",
         [](CUIXToolBar& b) {
             b.RemoveAllButtons();
             return b.CustomizeButton == NULL;
         },
         TRUE, ""},
    };
    // Rows are independent: each gets a new image scope and a new bar. The scope is declared first
    // so that it outlives the bar.
    for (const Case& c : cases) {
        CommandImagesScope images;
        CUIXToolBar bar;
        Fill(bar, c.start);
        EXPECT_EQ(c.result, c.act(bar)) << c.name;
        EXPECT_EQ(std::string(c.end), Layout(bar)) << c.name;
        // Whatever the action did, every remaining entry, chevron included, must still name this
        // bar as its parent.
        for (int i = 0; i < bar.GetCount(); i++)
            EXPECT_EQ(&bar, bar.GetButton(i)->ParentWnd) << c.name;
    }
}

TEST(ToolbarList, RemoveKeepsIndexesOnTheirButtons)
{
    CommandImagesScope images;
    CUIXToolBar bar;
    Fill(bar, "ABCD");
    // The three indexes point at D, B and C. Removing B at 1 shifts D from 3 to 2 and C from 2 to
    // 1, and the selection becomes -1 because its own button went.
    bar.PressedIndex = 3;
    bar.SelectedIndex = 1;
    bar.HotIndex = 2;
    ASSERT_TRUE(bar.RemoveButton(1));
    EXPECT_EQ(2, bar.PressedIndex);
    EXPECT_EQ(-1, bar.SelectedIndex);
    EXPECT_EQ(1, bar.HotIndex);
    // C is now at index 1 and is the hot button, so this second removal resets the hot index
    // instead of shifting it.
    ASSERT_TRUE(bar.RemoveButton(1));
    EXPECT_EQ(-1, bar.HotIndex);
}

TEST(ToolbarList, SetButtons)
{
    CommandImagesScope images;
    // A zero id stands for a separator, so these four ids give three command buttons.
    const UINT ids[] = {kCmd, 0, kCmd + 1, kCmd + 2};
    {
        CUIXToolBar bar;
        // Images are numbered from this offset and separators use none up: A gets 10, B gets 11
        // and C gets 12, although C is at index 3 in the bar.
        bar.ImagesOffset = 10;
        // Z must disappear when the new list is set, while the chevron must survive at the end.
        Fill(bar, "Z>");
        ASSERT_TRUE(bar.SetButtons(ids, 4));
        EXPECT_EQ(std::string("A|BC>"), Layout(bar));
        EXPECT_EQ(12, bar.GetButton(3)->ImageIndex);
        int iImage = -1;
        EXPECT_TRUE(CUIXToolBar::DefaultImages.Lookup(kCmd + 2, iImage));
        EXPECT_EQ(12, iImage);
        // The original list holds just the four ids passed in. The reset set checked next has five
        // entries because it includes the chevron.
        EXPECT_EQ(4, bar.OrigButtons.GetCount());
        // The reset set is a copy of the new buttons.
        EXPECT_EQ(5, bar.ResetButtons.GetCount());
    }
    // The remapping above registered images for all three commands. They are cleared so that only
    // B has a default image in the next block.
    CUIXToolBar::DefaultImages.RemoveAll();
    CUIXToolBar::DefaultImages.SetAt(kCmd + 1, 7);
    {
        CUIXToolBar bar;
        ASSERT_TRUE(bar.SetButtons(ids, 4, FALSE));
        // Without remapping, ids without a default image get no button; the resource list keeps them all.
        EXPECT_EQ(std::string("B"), Layout(bar));
        EXPECT_EQ(7, bar.GetButton(0)->ImageIndex);
        EXPECT_EQ(4, bar.OrigButtons.GetCount());
    }
    {
        // Without ids the bar empties, but its customize button comes back.
        CUIXToolBar bar;
        Fill(bar, "AB>");
        ASSERT_TRUE(bar.SetButtons(NULL, 2));
        EXPECT_EQ(std::string(">"), Layout(bar));
        ASSERT_NE(nullptr, bar.CustomizeButton);
        EXPECT_EQ((CUIXToolbarButton*)bar.CustomizeButton, bar.GetButton(0));
    }
}

TEST(ToolbarList, CommandButtonsOfLiveBars)
{
    CommandImagesScope images;
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), _T("Bars"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 100),
                                NULL, 0));
    // The third bar never gets a window. Its B must not be counted, since the search covers only
    // bars that have been created.
    CUIXToolBar first, second, windowless;
    ASSERT_TRUE(first.Create(&parent, WS_CHILD | WS_VISIBLE | CBRS_TOP, 101));
    ASSERT_TRUE(second.Create(&parent, WS_CHILD | WS_VISIBLE | CBRS_TOP, 102));
    Fill(first, "AB");
    Fill(second, "BA|B");
    Fill(windowless, "B");
    CObList buttons;
    // B occurs once in the first bar and twice in the second, which makes three. The results
    // follow creation order and then button order, so the head is index 1 of the first bar and the
    // tail is index 3 of the second.
    EXPECT_EQ(3, CUIXToolBar::GetCommandButtons(kCmd + 1, buttons));
    EXPECT_EQ(first.GetButton(1), buttons.GetHead());
    EXPECT_EQ(second.GetButton(3), buttons.GetTail());
    // The list still holds three pointers from the previous call. Id 0 finds nothing, even though
    // the second bar has a separator, and the old contents must be cleared as well.
    EXPECT_EQ(0, CUIXToolBar::GetCommandButtons(0, buttons));
    EXPECT_TRUE(buttons.IsEmpty());
    // Destroying the parent also destroys the child windows of both bars, while their C++ objects
    // are still alive.
    parent.DestroyWindow();
}

TEST(ToolbarWindow, CreateExBordersAndStyles)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), _T("Bars"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 100),
                                NULL, 0));
    CUIXToolBar bar;
    EXPECT_EQ(1, bar.topBorder);
    EXPECT_EQ(1, bar.bottomBorder);
    // The bar's resize cursors come with the first bar when nothing loaded them before.
    g_uixGlobalData.cursorHorzSplit = g_uixGlobalData.cursorVertSplit = g_uixGlobalData.cursorSizeAll = NULL;
    ASSERT_TRUE(bar.CreateEx(&parent, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0)));
    EXPECT_NE(nullptr, g_uixGlobalData.cursorHorzSplit);
    EXPECT_NE(nullptr, g_uixGlobalData.cursorVertSplit);
    EXPECT_NE(g_uixGlobalData.cursorHorzSplit, g_uixGlobalData.cursorVertSplit);
    // Handles can be compared directly because LoadCursor returns the same shared handle for a
    // system cursor each time.
    EXPECT_EQ(::LoadCursor(NULL, IDC_SIZEALL), g_uixGlobalData.cursorSizeAll);
    // The all-zero border rectangle comes back with 1 at the left and top, whereas the non-zero
    // rectangle given to the second bar is kept as passed.
    EXPECT_EQ(CRect(1, 1, 0, 0), CRect(bar.leftBorder, bar.topBorder, bar.rightBorder, bar.bottomBorder));
    // Both bars gain a gripper, but only this one, created with the default id, gets
    // CBRS_HIDE_INPLACE. The second bar has an id of its own and does not.
    EXPECT_EQ((DWORD)(CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE), bar.GetBarStyle());
    EXPECT_EQ(0u, (DWORD)bar.GetStyle() & CCS_NOMOVEY);
    EXPECT_NE(nullptr, CUIXToolBar::GetAllToolbars().Find(&bar));
    CUIXToolBar other;
    ASSERT_TRUE(other.CreateEx(&parent, TBSTYLE_FLAT, WS_CHILD | CBRS_LEFT, CRect(3, 4, 5, 6), 1234));
    EXPECT_EQ(CRect(3, 4, 5, 6), CRect(other.leftBorder, other.topBorder, other.rightBorder, other.bottomBorder));
    EXPECT_EQ((DWORD)(CBRS_LEFT | CBRS_GRIPPER), other.GetBarStyle());
    other.DestroyWindow();
    // A bar is listed from its creation until its window is destroyed, so it leaves the list here
    // although the object still exists.
    EXPECT_EQ(nullptr, CUIXToolBar::GetAllToolbars().Find(&other));
    parent.DestroyWindow();
}

namespace {

// The ids from kCmdDisabled to kCmdText must stay consecutive because the message map covers them
// with a single command range. kCmdNoHandler lies just past the end of that range.
const UINT kCmdDisabled = kCmd + 0;
const UINT kCmdChecked = kCmd + 1;
const UINT kCmdIndeterminate = kCmd + 2;
const UINT kCmdText = kCmd + 3;
const UINT kCmdNoHandler = kCmd + 4;
const UINT kCmdTool = 33600;

// A frame whose command-UI handlers set the states the test reads back.
class CCommandFrame : public CFrameWnd
{
public:
    CCommandFrame() { Create(NULL, _T("Commands"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200)); }
    ~CCommandFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    // The base class deletes the frame object here. These frames live on the stack, so the
    // override has to do nothing.
    void PostNcDestroy() override {}

    // A value outside 0 to 2 checks that any such number is shown as plain checked rather than
    // ignored.
    int checkState = 5;
    CString text = _T("Find\tCtrl+F");

protected:
    void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(checkState); }
    void OnUpdateIndeterminate(CCmdUI* pCmdUI) { pCmdUI->SetCheck(2); }
    void OnUpdateText(CCmdUI* pCmdUI) { pCmdUI->SetText(text); }
    // The body is empty, but the handler has to exist: MFC disables a command without one unless
    // its update handler called Enable. Without it the checked, indeterminate and text buttons
    // would come out disabled too.
    void OnCommandRange(UINT) {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommandFrame, CFrameWnd)
    ON_UPDATE_COMMAND_UI(kCmdDisabled, &CCommandFrame::OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI(kCmdChecked, &CCommandFrame::OnUpdateChecked)
    ON_UPDATE_COMMAND_UI(kCmdIndeterminate, &CCommandFrame::OnUpdateIndeterminate)
    ON_UPDATE_COMMAND_UI(kCmdText, &CCommandFrame::OnUpdateText)
    ON_COMMAND_RANGE(kCmdDisabled, kCmdText, &CCommandFrame::OnCommandRange)
END_MESSAGE_MAP()

} // namespace

TEST(ToolbarCommandUI, StatesThroughFrame)
{
    CommandImagesScope images;
    CCommandFrame frame;
    // Declared after the frame, the bar is destroyed before the parent window it was created in.
    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    for (UINT uiCmd : {kCmdDisabled, kCmdChecked, kCmdIndeterminate, kCmdText, kCmdNoHandler})
        bar.InsertButton(new CUIXToolbarButton(uiCmd, -1, _T("Old\tkeys")));

    // TRUE asks for commands without a handler to be disabled, which is what turns off the last
    // button. The text button keeps only "Find", as the part from the tab on is dropped.
    bar.OnUpdateCmdUI(&frame, TRUE);
    EXPECT_EQ((UINT)TBBS_DISABLED, bar.GetButtonStyle(0));
    EXPECT_EQ((UINT)(TBBS_CHECKED | TBBS_CHECKBOX), bar.GetButtonStyle(1));
    EXPECT_EQ((UINT)(TBBS_INDETERMINATE | TBBS_CHECKBOX), bar.GetButtonStyle(2));
    EXPECT_EQ(CString(_T("Find")), bar.GetButtonText(3));
    EXPECT_EQ((UINT)TBBS_DISABLED, bar.GetButtonStyle(4));

    // Unchecking clears TBBS_CHECKED but leaves TBBS_CHECKBOX, so a button that was once given a
    // check state remains a check box.
    frame.checkState = 0;
    bar.OnUpdateCmdUI(&frame, FALSE);
    EXPECT_EQ((UINT)TBBS_CHECKBOX, bar.GetButtonStyle(1));
}

TEST(ToolbarCommandUI, UserToolsNeverDisabledForLackOfHandler)
{
    CommandImagesScope images;
    CCommandFrame frame;
    // kCmdTool, 33600, belongs to the ids this manager is given, so its button stays enabled
    // without a handler, unlike kCmdNoHandler before it.
    CUIXUserToolsManager tools(33599, 33600, 33610);
    CUIXToolBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    bar.InsertButton(new CUIXToolbarButton(kCmdNoHandler, -1));
    bar.InsertButton(new CUIXToolbarButton(kCmdTool, -1));
    bar.InsertButton(new CUIXToolbarButton(kCmdNoHandler + 1, -1));
    bar.OnUpdateCmdUI(&frame, TRUE);
    EXPECT_EQ((UINT)TBBS_DISABLED, bar.GetButtonStyle(0));
    EXPECT_EQ(0u, bar.GetButtonStyle(1));
    EXPECT_EQ(0u, bar.GetButtonStyle(2));
}

TEST(ToolbarCommandUI, PressedButtonLosesPressWhenDisabled)
{
    CommandImagesScope images;
    CUIXToolBar bar;
    Fill(bar, "A");
    bar.SetButtonStyle(0, TBBS_PRESSED | TBBS_DISABLED);
    EXPECT_EQ((UINT)TBBS_DISABLED, bar.GetButtonStyle(0));
    // The bar has one button, so index 5 is invalid. The setter must tolerate it, and the getters
    // answer with id 0 and an empty text.
    bar.SetButtonStyle(5, TBBS_DISABLED);
    EXPECT_EQ(0u, bar.GetItemID(5));
    EXPECT_TRUE(bar.GetButtonText(5).IsEmpty());
}

namespace {

// While it lives, the display scale is the given one; the shared sizes come back to their defaults at the end.
class DisplayScaleScope
{
public:
    explicit DisplayScaleScope(double dScale)
        : m_dSaved(g_uixGlobalData.dpiScale), m_bSavedOn(g_uixGlobalData.dpiScalingOn)
    {
        g_uixGlobalData.dpiScale = dScale;
        g_uixGlobalData.dpiScalingOn = TRUE;
    }
    ~DisplayScaleScope()
    {
        g_uixGlobalData.dpiScale = m_dSaved;
        g_uixGlobalData.dpiScalingOn = m_bSavedOn;
        // The flag has to be cleared before SetSizes, which works out the current sizes from it;
        // otherwise they would stay doubled for later tests.
        CUIXToolBar::LargeIcons = FALSE;
        CUIXToolBar::SetSizes(CSize(23, 22), CSize(16, 15));
    }

private:
    double m_dSaved;
    BOOL m_bSavedOn;
};

} // namespace

TEST(ToolbarImages, LoadToolBarSharedStrips)
{
    CommandImagesScope images;
    DisplayScaleScope scale(1.0);
    // The shared strip may already hold images from elsewhere, so all positions are checked
    // relative to this count.
    const int nBefore = CUIXToolBar::Images.GetCount();
    CUIXToolBar bar;
    ASSERT_TRUE(bar.LoadToolBar(IDR_TEST_TOOLBAR));
    EXPECT_EQ(CSize(22, 21), CUIXToolBar::DefaultButtonSize);
    EXPECT_EQ(CSize(16, 15), CUIXToolBar::DefaultImageSize);
    EXPECT_EQ(nBefore + 3, CUIXToolBar::Images.GetCount());
    EXPECT_EQ(nBefore, bar.ImagesOffset);
    EXPECT_EQ((UINT)IDR_TEST_TOOLBAR, bar.OriginalResourceId);
    ASSERT_EQ(4, bar.GetCount());
    EXPECT_EQ((UINT)ID_TEST_NEW, bar.GetItemID(0));
    EXPECT_TRUE(bar.GetButton(1)->IsSeparator());
    // The bar has four entries but only three images. The separator at index 1 takes none, so the
    // button at index 3 uses the third image, at offset 2.
    EXPECT_EQ(nBefore + 2, bar.GetButton(3)->ImageIndex);
    int iImage = -1;
    EXPECT_TRUE(CUIXToolBar::DefaultImages.Lookup(ID_TEST_PRINT, iImage));
    EXPECT_EQ(nBefore + 2, iImage);
    EXPECT_EQ(CSize(22, 21) + CUIXVisualManager::GetInstance()->GetButtonExtraBorder(), bar.GetButtonSize());

    // Loaded again (a reset): the buttons come back, the images are not appended twice.
    bar.RemoveButton(3);
    ASSERT_TRUE(bar.LoadToolBar(IDR_TEST_TOOLBAR));
    EXPECT_EQ(4, bar.GetCount());
    EXPECT_EQ(nBefore + 3, CUIXToolBar::Images.GetCount());

    CUIXToolBar missing;
    // This id does not name a toolbar resource, so the load fails and the bar stays without
    // buttons.
    EXPECT_FALSE(missing.LoadToolBar(IDS_TEST_NO_TIP));
    EXPECT_EQ(0, missing.GetCount());
}

TEST(ToolbarImages, ButtonSizeFollowsDisplayScale)
{
    CommandImagesScope images;
    DisplayScaleScope scale(1.5);
    CUIXToolBar bar;
    // The last argument locks the bar, so the sizes are read from its own locked members instead
    // of the shared defaults.
    ASSERT_TRUE(bar.LoadToolBar(IDR_TEST_TOOLBAR, 0, 0, TRUE));
    // 22 x 1.5 = 33, 21 x 1.5 = 31.5 rounds up; the image keeps its size.
    EXPECT_EQ(CSize(33, 32), bar.LockedButtonSize);
    EXPECT_EQ(CSize(16, 15), bar.LockedImageSize);
    EXPECT_EQ(CSize(16, 15), bar.GetImageSize());
}

TEST(ToolbarImages, LockedStripsAndGreyInactiveCopies)
{
    CommandImagesScope images;
    const int nShared = CUIXToolBar::Images.GetCount();
    CUIXToolBar bar;
    // Each bitmap passed fills its own strip of three images in the bar, and the shared strip must
    // not grow.
    ASSERT_TRUE(bar.LoadToolBar(IDR_TEST_TOOLBAR, IDB_TEST_INACTIVE, IDB_TEST_MENU, TRUE, IDB_TEST_DISABLED,
                                IDB_TEST_DISABLED));
    EXPECT_EQ(3, bar.LockedImages.GetCount());
    EXPECT_EQ(3, bar.LockedInactiveImages.GetCount());
    EXPECT_EQ(3, bar.LockedDisabledImages.GetCount());
    EXPECT_EQ(3, bar.LockedMenuImages.GetCount());
    EXPECT_EQ(3, bar.LockedMenuDisabledImages.GetCount());
    EXPECT_EQ(nShared, CUIXToolBar::Images.GetCount());
    // A locked bar's buttons keep their images to themselves.
    EXPECT_EQ(-1, CUIXCommandManager::GetInstance()->GetCmdImage(ID_TEST_SAVE, FALSE));

    CUIXToolBar plain;
    // With no inactive bitmap and greying switched off, no inactive strip is made. The same call
    // below yields three images once the static flag is on.
    ASSERT_TRUE(plain.LoadToolBar(IDR_TEST_TOOLBAR, 0, 0, TRUE));
    EXPECT_EQ(0, plain.LockedInactiveImages.GetCount());
    CUIXToolBar::GrayInactiveImages = TRUE;
    CUIXToolBar::GrayInactivePercent = 130;
    CUIXToolBar grey;
    // The result is kept and checked only after both static settings are reset, because a failing
    // ASSERT_TRUE leaves the test at once and would leak them into later tests.
    BOOL bLoaded = grey.LoadToolBar(IDR_TEST_TOOLBAR, 0, 0, TRUE);
    CUIXToolBar::GrayInactiveImages = FALSE;
    CUIXToolBar::GrayInactivePercent = 0;
    ASSERT_TRUE(bLoaded);
    EXPECT_EQ(3, grey.LockedInactiveImages.GetCount());
}

TEST(ToolbarImages, LargeIconsAndRows)
{
    DisplayScaleScope scale(1.0);
    // The flag must be set before SetSizes for the current sizes to double: 23 x 22 becomes 46 x
    // 44 and 16 x 15 becomes 32 x 30. The default sizes stay as passed.
    CUIXToolBar::LargeIcons = TRUE;
    CUIXToolBar::SetSizes(CSize(23, 22), CSize(16, 15));
    EXPECT_EQ(CSize(23, 22), CUIXToolBar::DefaultButtonSize);
    EXPECT_EQ(CSize(16, 15), CUIXToolBar::DefaultImageSize);
    EXPECT_EQ(CSize(46, 44), CUIXToolBar::CurrentButtonSize);
    EXPECT_EQ(CSize(32, 30), CUIXToolBar::CurrentImageSize);
    EXPECT_EQ(CSize(32, 30), CUIXToolBar::LargeImages.GetImageSize());
    CUIXToolBar bar;
    EXPECT_EQ(CSize(32, 30), bar.GetImageSize());
    // A single bar can opt out of large icons while the shared flag remains on. It then falls back
    // to the default size, which is also why the row height below starts from 22 and not 44.
    bar.LargeIconsAllowed = FALSE;
    EXPECT_EQ(CSize(16, 15), bar.GetImageSize());

    // In menu mode without a menu button size: the default height, never below the text height.
    bar.MenuMode = TRUE;
    bar.SetBarStyle(CBRS_ALIGN_TOP);
    EXPECT_EQ(std::max(22, g_uixGlobalData.textHeight), bar.GetRowHeight());
    EXPECT_EQ(23, bar.GetColumnWidth());
}

} // namespace toolbar_test
