// A toolbar in customize mode (the class-wide switch, the button context menu's states and commands, the
// stretch cursor, buttons dropped on the bar through its registered drop target), and the bar as programs see it
// from outside: mnemonics, context help, tooltip tools, Windows toolbar messages and accessibility.
#include "ButtonAppearanceDlg.h"
#include "UIXCommandManager.h"
#include "UIXCustomizeButton.h"
#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXRegisteredMessages.h"
#include "UIXTabWnd.h"
#include "UIXToolBar.h"
#include "UIXToolbarMenuButtonsButton.h"
#include "UIXToolBarImages.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXToolbarMenuButton.h"
#include "uilib_res.h"

#include "canvas_testing.h"
#include "pump_testing.h"
#include "toolbars_testing.h"

#include <afxole.h>
#include <afxpriv.h>

#include <algorithm>
#include <memory>
#include <string>

// The file's own names, apart from those of the sources compiled beside it.
namespace customize_test {

namespace {

// The base of the test ids: letter A is 4600, B 4601 and so on, and popup items start at 4610.
const UINT kCmd = 4600;

// A bar whose appearance dialog answers as the test says, giving the button its own text when confirmed.
class CCustomizeBar : public CUIXToolBar
{
public:
    // Stands in for the modal dialog, which would block the test. The dialog never runs, so its
    // change to the button has to be applied by hand, and only for IDOK.
    INT_PTR RunButtonAppearanceDlg(CButtonAppearanceDlg& dlg) override
    {
        appearanceRuns++;
        if (appearanceAnswer == IDOK) {
            dlg.ButtonText = _T("Styled");
            dlg.ApplyToButton();
        }
        return appearanceAnswer;
    }
    // Counting the runs shows both that a command asked for an appearance and that another one did
    // not need to.
    int appearanceRuns = 0;
    INT_PTR appearanceAnswer = IDCANCEL;
};

// Gives the bar as a string such as AB|CD, with letters counted from kCmd, so order and separators
// are checked in one comparison.
std::string Layout(const CUIXToolBar& bar)
{
    return ButtonLayout(bar, kCmd);
}

// A frame that records the commands it gets.
class CCommandFrame : public CFrameWnd
{
public:
    // The test owns the frame object.
    void PostNcDestroy() override {}
    // Records before the base class sees the message, so commands without a handler count too. The
    // notification code in the high word is dropped.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back((UINT)LOWORD(wParam));
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> commands;
};

// Focus events the bar raises, caught through the global data's binding.
struct FocusEvents
{
    // The event list is static and outlives each object, so it is emptied here. The previous
    // binding and switch are saved for the destructor.
    FocusEvents() : saved(g_uixGlobalData.pfnNotifyWinEvent), savedOn(g_uixGlobalData.accessibilityOn)
    {
        events.clear();
        g_uixGlobalData.pfnNotifyWinEvent = &Record;
        g_uixGlobalData.accessibilityOn = TRUE;
    }
    ~FocusEvents()
    {
        g_uixGlobalData.pfnNotifyWinEvent = saved;
        g_uixGlobalData.accessibilityOn = savedOn;
    }
    // The binding is a plain function pointer without an object, so the recorder and its list have
    // to be static. Other events and other object ids are ignored.
    static void WINAPI Record(DWORD dwEvent, HWND, LONG idObject, LONG idChild)
    {
        if (dwEvent == EVENT_OBJECT_FOCUS && idObject == OBJID_CLIENT)
            events.push_back(idChild);
    }
    static std::vector<LONG> events;
    UIX_NOTIFYWINEVENT saved;
    BOOL savedOn;
};
std::vector<LONG> FocusEvents::events;

class CustomizeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(NULL, _T("Customize"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 740, 240)));
        // Topmost keeps other windows from covering the bar, which matters to the test that moves
        // the real cursor over it.
        frame.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 301));
        frame.ShowWindow(SW_SHOWNORMAL);
    }
    // Customize mode and the selected bar are static and would leak into the next test. They are
    // reset while the bar still has its window; then the child window goes before its parent.
    void TearDown() override
    {
        CUIXToolBar::SetCustomizeMode(FALSE);
        CUIXToolBar::CustomizeMode = FALSE;
        CUIXToolBar::SelectedToolBar = NULL;
        bar.DestroyWindow();
        frame.DestroyWindow();
    }
    // Buttons for the letters (image 0 each), '|' for separators, '>' the chevron; laid out.
    void Fill(const char* layout)
    {
        for (const char* p = layout; *p; p++) {
            if (*p == '>') {
                bar.EnableCustomizeButton(TRUE, 0, _T("More"));
                continue;
            }
            if (*p == '|') {
                bar.InsertSeparator();
                continue;
            }
            // The letter's distance from A gives the command, so C becomes kCmd + 2. Separators
            // take a position in the bar but no letter, so in A|BC the button B is at index 2.
            auto* pButton = new CUIXToolbarButton(kCmd + (*p - 'A'), -1, CString(*p));
            pButton->ShowText = TRUE;
            bar.InsertButton(pButton);
        }
        // The bar as one row across the frame.
        bar.SetWindowPos(NULL, 0, 0, 600, bar.GetRowHeight() + 4, SWP_NOZORDER | SWP_NOACTIVATE);
        // Button rectangles are worked out from the window's size, so this must follow the
        // resizing. Center and the hit points in the tests rely on it.
        bar.AdjustLocations();
        Pump();
    }
    CPoint Center(int iIndex) const { return CRect(bar.GetButton(iIndex)->Rect).CenterPoint(); }
    // A selection has two parts, the index in the bar and the class-wide bar that holds it.
    // Setting only one would leave them disagreeing.
    void Select(int iIndex)
    {
        bar.SelectedIndex = iIndex;
        CUIXToolBar::SelectedToolBar = &bar;
    }

    CCommandFrame frame;
    CCustomizeBar bar;
};

// Drag data made from a button, as a bar or the customize dialog offers it.
class ButtonData
{
public:
    // GetInterface adds no reference, so Attach is told not to release one. The data object
    // therefore depends on source, which is declared first and so destroyed last.
    explicit ButtonData(CUIXToolbarButton& button)
    {
        EXPECT_TRUE(button.PrepareDrag(source));
        data.Attach((LPDATAOBJECT)source.GetInterface(&IID_IDataObject), FALSE);
    }
    COleDataSource source;
    COleDataObject data;
};

} // namespace

TEST_F(CustomizeTest, TheModeSwitchesOnceForEveryBar)
{
    Fill("AB");
    // A hot button is set up front, so the -1 below shows that entering the mode cleared it.
    bar.HotIndex = 1;
    ASSERT_TRUE(CUIXToolBar::SetCustomizeMode(TRUE));
    EXPECT_TRUE(CUIXToolBar::IsCustomizeMode());
    EXPECT_EQ(-1, bar.HotIndex);
    // The answer tells whether the mode changed: asking for the state already in force gives
    // FALSE.
    EXPECT_FALSE(CUIXToolBar::SetCustomizeMode(TRUE));
    CUIXToolBar::SelectedToolBar = &bar;
    EXPECT_TRUE(CUIXToolBar::SetCustomizeMode(FALSE));
    EXPECT_EQ(nullptr, CUIXToolBar::SelectedToolBar);
    EXPECT_FALSE(CUIXToolBar::SetCustomizeMode(FALSE));
}

TEST_F(CustomizeTest, AHiddenBarGivesUpTheSelectionOnlyInCustomizeMode)
{
    Fill("AB");
    for (BOOL bCustomize : {FALSE, TRUE}) {
        SCOPED_TRACE(bCustomize ? "customizing" : "not customizing");
        CUIXToolBar::SetCustomizeMode(bCustomize);
        // The first pass leaves the bar hidden, so the second has to show it again before hiding
        // can have an effect.
        bar.ShowWindow(SW_SHOWNA);
        Select(1);
        bar.ShowWindow(SW_HIDE);
        EXPECT_EQ(bCustomize ? nullptr : &bar, CUIXToolBar::SelectedToolBar);
        EXPECT_EQ(bCustomize ? -1 : 1, bar.SelectedIndex);
    }
}

// A customize-mode click as the loop hands it on; the release is queued first so that a drag that would start
// from the press sees it and ends at once.
void CustomizeClickAt(CUIXToolBar& target, CPoint point)
{
    // The point is in the target's client coordinates, which both mouse messages expect in lParam.
    target.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    DispatchAsLoop(target.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    Pump();
}

TEST_F(CustomizeTest, APopupsBarThatHeldTheSelectionLeavesNoTraceWhenThePopupCloses)
{
    Fill("AB");
    CUIXToolBar::SetCustomizeMode(TRUE);
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, kCmd + 10, _T("&First"));
    ::AppendMenu(hMenu, MF_STRING, kCmd + 11, _T("&Second"));
    auto* pPopup = new CUIXPopupMenu;
    ASSERT_TRUE(pPopup->Create(&frame, 200, 150, hMenu));
    Pump();
    // The handle is copied while the popup lives. After Escape only this value is used, never the
    // popup pointer.
    HWND hPopup = pPopup->m_hWnd;
    CUIXPopupMenuBar* pMenuBar = pPopup->GetMenuBar();
    CustomizeClickAt(*pMenuBar, CRect(pMenuBar->GetButton(0)->Rect).CenterPoint());
    ASSERT_EQ(pMenuBar, CUIXToolBar::SelectedToolBar);

    DispatchAsLoop(hPopup, WM_KEYDOWN, VK_ESCAPE, 1);
    // Closing may finish in later messages, so the test pumps until the window is gone before it
    // looks at the selection.
    ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(hPopup); }, 3000));
    EXPECT_EQ(nullptr, CUIXToolBar::SelectedToolBar);

    // The bar takes the selection without touching the popup's bar (the heap checks fill freed memory).
    CustomizeClickAt(bar, Center(1));
    EXPECT_EQ(&bar, CUIXToolBar::SelectedToolBar);
}

TEST_F(CustomizeTest, TheContextMenuStatesFollowTheButton)
{
    // Positions are A 0, the separator 1, B 2 and C 3, which explains the indexes 0, 2 and 3 in
    // the cases.
    Fill("A|BC");
    struct Case
    {
        const char* name;
        int index;
        BOOL showText, showImage;
        int image;
        UINT checkedLook;
        BOOL startGroupGrayed, startGroupChecked, copyGrayed;
    };
    // Start Group is grayed for the first button, which has nothing before it, and checked for one
    // that follows a separator. Copy is grayed when there is no image to copy, here index -1.
    const Case cases[] = {
        {"first button, text only, no image", 0, TRUE, FALSE, -1, ID_UIX_TOOLBAR_TEXT, TRUE, FALSE, TRUE},
        {"after a separator, image only", 2, FALSE, TRUE, 3, ID_UIX_TOOLBAR_IMAGE, FALSE, TRUE, FALSE},
        {"image and text", 3, TRUE, TRUE, 2, ID_UIX_TOOLBAR_IMAGE_AND_TEXT, FALSE, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh menu for each case.
        CMenu menuCase;
        ASSERT_TRUE(menuCase.LoadMenu(IDR_UIX_BUTTON_CUSTOMIZE_MENU));
        // The submenu belongs to menuCase, so that object must outlive the reference.
        CMenu& popup = *menuCase.GetSubMenu(0);
        CUIXToolbarButton* pButton = bar.GetButton(c.index);
        pButton->ShowText = c.showText;
        pButton->ShowImage = c.showImage;
        // Without the user flag the index counts as a standard image, so the image column alone
        // decides whether the button has one.
        pButton->IsUserImage = FALSE;
        pButton->ImageIndex = c.image;
        EXPECT_TRUE(bar.EnableCustomizeMenuItems(pButton, &popup));
        // The look commands exclude one another, so the loop also checks that the two not expected
        // carry no check mark.
        for (UINT uiLook : {ID_UIX_TOOLBAR_IMAGE, ID_UIX_TOOLBAR_TEXT, ID_UIX_TOOLBAR_IMAGE_AND_TEXT})
            EXPECT_EQ(uiLook == c.checkedLook, (popup.GetMenuState(uiLook, MF_BYCOMMAND) & MF_CHECKED) != 0)
                << uiLook;
        const UINT nGroup = popup.GetMenuState(ID_UIX_TOOLBAR_START_GROUP, MF_BYCOMMAND);
        EXPECT_EQ(c.startGroupGrayed, (nGroup & MF_GRAYED) != 0);
        EXPECT_EQ(c.startGroupChecked, (nGroup & MF_CHECKED) != 0);
        EXPECT_EQ(c.copyGrayed, (popup.GetMenuState(ID_UIX_TOOLBAR_COPY_IMAGE, MF_BYCOMMAND) & MF_GRAYED) != 0);
        EXPECT_FALSE(popup.GetMenuState(ID_UIX_TOOLBAR_RESET, MF_BYCOMMAND) & MF_GRAYED);
    }
}

TEST_F(CustomizeTest, ContextMenuCommandsChangeTheSelectedButton)
{
    Fill("ABCD");
    ASSERT_TRUE(CUIXToolBar::SetCustomizeMode(TRUE));

    // Start Group inserts a separator before the selection and keeps it on the same button; again, it goes.
    Select(2);
    bar.SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_START_GROUP);
    EXPECT_EQ("AB|CD", Layout(bar));
    // The separator goes in at index 2 and pushes C to 3. The selection moves with C; otherwise
    // the second command would act on the separator.
    EXPECT_EQ(3, bar.SelectedIndex);
    bar.SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_START_GROUP);
    EXPECT_EQ("ABCD", Layout(bar));
    EXPECT_EQ(2, bar.SelectedIndex);

    // Image only on a button without an image asks for an appearance; Cancel leaves the look.
    CUIXToolbarButton* pC = bar.GetButton(2);
    pC->ShowText = TRUE;
    pC->ShowImage = FALSE;
    // The bar's answer is still IDCANCEL, so the run is counted but the button keeps text without
    // image.
    bar.SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_IMAGE);
    EXPECT_EQ(1, bar.appearanceRuns);
    EXPECT_TRUE(pC->ShowText);
    EXPECT_FALSE(pC->ShowImage);
    // The answer stays IDOK for the rest of the test. A dialog opened needlessly later would raise
    // the count above 2.
    bar.appearanceAnswer = IDOK;
    bar.SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_APPEARANCE);
    EXPECT_EQ(2, bar.appearanceRuns);
    EXPECT_EQ(CString(_T("Styled")), pC->Text);

    // Text only keeps the text; image and text on an image button needs no dialog.
    pC->IsUserImage = FALSE;
    // The button now has an image to show, so image and text can be set without asking for an
    // appearance.
    pC->ImageIndex = 4;
    bar.SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_IMAGE_AND_TEXT);
    EXPECT_EQ(2, bar.appearanceRuns);
    EXPECT_TRUE(pC->ShowText && pC->ShowImage);
    bar.SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_TEXT);
    EXPECT_TRUE(pC->ShowText);
    EXPECT_FALSE(pC->ShowImage);

    // Reset: no default image, so text only.
    pC->ShowImage = TRUE;
    bar.SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_RESET);
    EXPECT_FALSE(pC->ShowImage);
    EXPECT_TRUE(pC->ShowText);

    // Deleting also gives up the selection. The pointer pC is not used after this line.
    bar.SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_DELETE);
    EXPECT_EQ("ABD", Layout(bar));
    EXPECT_EQ(-1, bar.SelectedIndex);
}

TEST_F(CustomizeTest, TheStretchCursorShowsWithinSixPixelsOfASelectedControlsRightEdge)
{
    Fill("A");
    bar.InsertButton(new CUIXToolbarComboBoxButton(kCmd + 1, -1, CBS_DROPDOWNLIST, 80));
    bar.AdjustLocations();
    ASSERT_TRUE(CUIXToolBar::SetCustomizeMode(TRUE));
    const CRect rect = bar.GetButton(1)->Rect;
    // LoadCursor gives the same shared handle for a system cursor each time, so the bar's cursor
    // can be recognised by comparing handles.
    const HCURSOR hStretch = ::LoadCursor(NULL, IDC_SIZEWE);
    struct Case
    {
        int dx;
        BOOL selected;
        BOOL stretch;
    };
    // The zone includes both its ends: 6 pixels to either side still stretch and 7 do not. On the
    // edge itself an unselected control shows no stretch cursor.
    const Case cases[] = {{-6, TRUE, TRUE}, {6, TRUE, TRUE}, {0, TRUE, TRUE}, {-7, TRUE, FALSE},
                          {7, TRUE, FALSE}, {0, FALSE, FALSE}};
    for (const Case& c : cases) {
        bar.SelectedIndex = c.selected ? 1 : -1;
        CPoint pt(rect.right + c.dx, rect.CenterPoint().y);
        // The rectangle is in client coordinates, while SetCursorPos and GetCursorPos work in
        // screen coordinates.
        bar.ClientToScreen(&pt);
        // The bar reads where the cursor is: wait until the move shows there.
        ::SetCursorPos(pt.x, pt.y);
        ASSERT_TRUE(PumpUntil([&] {
            CPoint ptNow;
            return ::GetCursorPos(&ptNow) && ptNow == pt;
        }, 5000)) << "dx " << c.dx;
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        // WM_SETCURSOR is sent directly with a client hit, so the check doesn't wait for real
        // mouse input. The arrow set just before makes sure a stretch cursor left from the
        // previous case can't pass.
        bar.SendMessage(WM_SETCURSOR, (WPARAM)bar.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(c.stretch, ::GetCursor() == hStretch) << "dx " << c.dx << " selected " << c.selected;
    }
}

TEST_F(CustomizeTest, FindDropIndexPlacesTheMarkerBetweenButtons)
{
    // Empty bar: the whole client area, index 0.
    CRect rectMarker;
    CRect rectClient;
    bar.GetClientRect(rectClient);
    EXPECT_EQ(0, bar.FindDropIndex(CPoint(3, 3), rectMarker));
    EXPECT_EQ(rectClient, rectMarker);

    Fill("ABC>");
    // The rectangles are read after Fill, since the check on the empty bar above ran before there
    // were any buttons.
    const CRect rectA = bar.GetButton(0)->Rect;
    const CRect rectC = bar.GetButton(2)->Rect;
    struct Case
    {
        CPoint point;
        int index;
        int markerLeft;
    };
    // The marker is 6 wide and centred on the edge between buttons, so it starts 3 left of it. At
    // the first button it is held inside the client area: with A at 0 it starts at 0, not at -3,
    // and keeps its width.
    const Case cases[] = {
        {CPoint(rectA.left + 1, rectA.CenterPoint().y), 0, std::max<int>(rectA.left - 3, rectClient.left)},
        {CPoint(rectA.right - 1, rectA.CenterPoint().y), 1, rectA.right - 3},
        // After the last button: before the chevron.
        {CPoint(rectC.right + 40, rectC.CenterPoint().y), 3, rectC.right - 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.index, bar.FindDropIndex(c.point, rectMarker)) << c.point.x;
        EXPECT_EQ(c.markerLeft, rectMarker.left) << c.point.x;
        EXPECT_EQ(6, rectMarker.Width());
    }

    // Wrapped rows: right of a row's last button inserts after it, not before the next row.
    bar.GetButton(1)->Wrap = TRUE;
    CUIXToolbarButton* pC = bar.GetButton(2);
    // The second row is faked by moving C's rectangle down by a row height plus 4. B carries the
    // wrap flag, so it ends the first row.
    const int nRowStep = bar.GetRowHeight() + 4;
    pC->Rect = CRect(rectA.left, rectA.top + nRowStep, rectA.left + rectA.Width(), rectA.bottom + nRowStep);
    const CRect rectB = bar.GetButton(1)->Rect;
    // The point lies far right of B on the first row. Index 2 puts the button after B and before
    // C, which begins the next row.
    EXPECT_EQ(2, bar.FindDropIndex(CPoint(rectB.right + 30, rectB.CenterPoint().y), rectMarker));

    // A vertical bar compares along y.
    bar.SetCurrentAlignment(CBRS_ALIGN_LEFT);
    // The buttons are stacked 22 high: A from 0 to 22, B from 22 to 44. At y = 20 the point is
    // past A's middle at 11 and gives index 1; at y = 3 it is before it and gives 0.
    for (int i = 0; i < 3; i++)
        bar.GetButton(i)->Rect = CRect(0, i * 22, 23, i * 22 + 22);
    EXPECT_EQ(1, bar.FindDropIndex(CPoint(5, 20), rectMarker));
    EXPECT_EQ(6, rectMarker.Height());
    EXPECT_EQ(0, bar.FindDropIndex(CPoint(5, 3), rectMarker));
    bar.SetCurrentAlignment(CBRS_ALIGN_TOP);
}

TEST_F(CustomizeTest, ADropMovesOrCopiesAButtonOnlyInCustomizeMode)
{
    Fill("ABCD");
    CUIXToolbarButton* pA = bar.GetButton(0);
    ButtonData drag(*pA);
    const CRect rectC = bar.GetButton(2)->Rect;
    // Two pixels inside C's right edge is the far half of C, so the drop index is 3, between C and
    // D.
    const CPoint ptGap(rectC.right - 2, rectC.CenterPoint().y);

    // Outside customize mode the registered target refuses even a button.
    EXPECT_EQ(DROPEFFECT_NONE, bar.DropTarget.OnDragEnter(&bar, &drag.data, 0, ptGap));
    EXPECT_FALSE(bar.DropTarget.OnDrop(&bar, &drag.data, DROPEFFECT_MOVE, ptGap));

    ASSERT_TRUE(CUIXToolBar::SetCustomizeMode(TRUE));
    // The Ctrl key turns the drag into a copy; without it the same point offers a move.
    EXPECT_EQ(DROPEFFECT_COPY, bar.DropTarget.OnDragEnter(&bar, &drag.data, MK_CONTROL, ptGap));
    EXPECT_EQ(DROPEFFECT_MOVE, bar.DropTarget.OnDragOver(&bar, &drag.data, 0, ptGap));
    EXPECT_EQ(3, bar.DragMarkerIndex);
    // Over a bar the shared drop source no longer counts the drag as outside. The drop below sets
    // this back for the next drag.
    EXPECT_FALSE(CUIXToolBar::DropSource.DragOutside);

    // The I-beam shows in the bar's text colour.
    bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    CRect rectClient;
    bar.GetClientRect(rectClient);
    // The bar is painted into an off-screen canvas, so the pixels checked come from its own
    // drawing and not from what else is on the screen.
    Canvas canvas(rectClient.Width(), rectClient.Height());
    bar.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
    const CRect rectMarker = bar.DragMarkerRect;
    // The stem runs along the marker's middle: with width 6 it is at left + 3 - 1 = left + 2. The
    // second sample below is at the top, where the I-beam widens to the side.
    const int xStem = rectMarker.Width() / 2 + rectMarker.left - 1;
    EXPECT_EQ(g_uixGlobalData.colorBarText, canvas.At(xStem, rectMarker.CenterPoint().y));
    EXPECT_EQ(g_uixGlobalData.colorBarText, canvas.At(rectMarker.left + 1, rectMarker.top));

    // A move of A to the gap after C lands in that gap.
    bar.DragButton = pA;
    EXPECT_TRUE(bar.DropTarget.OnDrop(&bar, &drag.data, DROPEFFECT_MOVE, ptGap));
    // The index 3 was counted with A still in the bar. Taking A out shifts the gap to 2, giving B,
    // C, A, D; without that correction A would land after D.
    EXPECT_EQ("BCAD", Layout(bar));
    EXPECT_TRUE(bar.DragMarkerRect.IsRectEmpty());
    EXPECT_TRUE(CUIXToolBar::DropSource.DragOutside);

    // A copy leaves the source where it was.
    CUIXToolbarButton* pD = bar.GetButton(3);
    // A second drag object is needed, because the first one holds the data of A.
    ButtonData copy(*pD);
    const CPoint ptFirst(CRect(bar.GetButton(0)->Rect).left + 1, ptGap.y);
    // The drag is shown over the new point before the drop, in the order a real drag delivers
    // these calls.
    bar.DropTarget.OnDragOver(&bar, &copy.data, MK_CONTROL, ptFirst);
    bar.DragButton = pD;
    EXPECT_TRUE(bar.DropTarget.OnDrop(&bar, &copy.data, DROPEFFECT_COPY, ptFirst));
    EXPECT_EQ("DBCAD", Layout(bar));
}

namespace {

// A bar that counts its layout requests.
class CCountingBar : public CUIXToolBar
{
public:
    // Counts and then lets the base class do the layout, so the bar behaves as usual.
    void AdjustLayout() override
    {
        layouts++;
        CUIXToolBar::AdjustLayout();
    }
    int layouts = 0;
};

} // namespace

TEST_F(CustomizeTest, ADropOnATabsPageLaysOutTheToolbarHostingTheTabs)
{
    // The windows are nested as bar, tabs and page, so the page's parent is the tab window and the
    // host is one level further up.
    CCountingBar host;
    ASSERT_TRUE(host.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 302));
    CUIXTabWnd tabs;
    ASSERT_TRUE(tabs.Create(CUIXTabWnd::style3D, CRect(0, 0, 300, 80), &host, 303));
    CUIXToolBar page;
    ASSERT_TRUE(page.Create(&tabs, WS_CHILD | WS_VISIBLE | CBRS_TOP, 304));
    FillBar(page, "AB", kCmd, 0);
    tabs.AddTab(&page, _T("Page"), (UINT)-1, FALSE);
    page.AdjustLocations();

    ASSERT_TRUE(CUIXToolBar::SetCustomizeMode(TRUE));
    CUIXToolbarButton* pA = page.GetButton(0);
    ButtonData drag(*pA);
    const CRect rectB = page.GetButton(1)->Rect;
    const CPoint ptEnd(rectB.right - 2, rectB.CenterPoint().y);
    page.DropTarget.OnDragOver(&page, &drag.data, 0, ptEnd);
    page.DragButton = pA;
    // Creating the windows and adding the tab may have asked for layouts too. Zeroing here leaves
    // the drop's own requests.
    host.layouts = 0;
    EXPECT_TRUE(page.DropTarget.OnDrop(&page, &drag.data, DROPEFFECT_MOVE, ptEnd));
    // A was moved behind B, so B with kCmd + 1 now comes first.
    EXPECT_EQ(kCmd + 1, page.GetButton(0)->CommandId);
    EXPECT_EQ(1, host.layouts);
    // These windows are locals of the test and must be gone before the fixture destroys the frame.
    // The mode ends first, then the pages leave the tabs, and the windows are destroyed from the
    // inside out.
    CUIXToolBar::SetCustomizeMode(FALSE);
    tabs.RemoveAllTabs();
    page.DestroyWindow();
    tabs.DestroyWindow();
    host.DestroyWindow();
}

TEST_F(CustomizeTest, MnemonicsTakeTheCharacterAfterTheFirstAmpersandAndTheLaterButtonWins)
{
    // The doubled ampersand yields & itself, a trailing one yields nothing, and S occurs twice.
    // That leaves the three keys &, S and V, with S going to the last button, kCmd + 4.
    const LPCTSTR texts[] = {_T("A&&B"), _T("Tail&"), _T("&Save"), _T("Sa&ve"), _T("&Second")};
    for (int i = 0; i < 5; i++) {
        auto* pButton = new CUIXToolbarButton(kCmd + i, -1, texts[i]);
        pButton->ShowText = TRUE;
        bar.InsertButton(pButton);
    }
    bar.BuildMnemonicMap();
    EXPECT_EQ(3, (int)bar.MnemonicMap.GetCount());
    CUIXToolbarButton* pButton = NULL;
    // The map's keys are upper case: Sa&ve is found under V, not v.
    ASSERT_TRUE(bar.MnemonicMap.Lookup(_T('&'), pButton));
    EXPECT_EQ(kCmd, pButton->CommandId);
    ASSERT_TRUE(bar.MnemonicMap.Lookup(_T('S'), pButton));
    EXPECT_EQ(kCmd + 4, pButton->CommandId);
    ASSERT_TRUE(bar.MnemonicMap.Lookup(_T('V'), pButton));
    EXPECT_EQ(kCmd + 3, pButton->CommandId);

    // A mnemonic runs the command through the owner.
    EXPECT_TRUE(bar.TranslateChar('V'));
    EXPECT_FALSE(bar.TranslateChar('Q'));
    // The queue is emptied before the check, so a command that was posted and not sent has arrived
    // too.
    Pump();
    EXPECT_EQ(std::vector<UINT>{kCmd + 3}, frame.commands);
}

TEST_F(CustomizeTest, HelpModeKeepsTheHotButtonAndAnswersSystemCommandHelpIds)
{
    Fill("AB");
    // The button carries a system command and no ordinary id, and sits at index 2 after A and B.
    bar.InsertButton(new CUIXToolbarButton(SC_CLOSE, -1, _T("Close")));
    bar.AdjustLocations();
    CUIXToolBar::SetHelpMode(TRUE);
    ASSERT_NE(nullptr, CUIXToolBar::HelpMode);
    const HHOOK hHook = CUIXToolBar::HelpMode;
    CUIXToolBar::SetHelpMode(TRUE);
    EXPECT_EQ(hHook, CUIXToolBar::HelpMode) << "one hook only";

    MOUSEHOOKSTRUCT mouse = {};
    mouse.pt = Center(1);
    // A mouse hook reports screen coordinates, so the centre taken from the bar has to be
    // converted.
    bar.ClientToScreen(&mouse.pt);
    // The hook is called directly, without real mouse input. The answer 0 lets the move go on
    // while the bar takes the button under it as hot.
    EXPECT_EQ(0, CUIXToolBar::HelpModeMouseHook(HC_ACTION, WM_MOUSEMOVE, (LPARAM)&mouse));
    EXPECT_EQ(1, bar.HotIndex);
    EXPECT_EQ(&bar, CUIXToolBar::HelpHookToolBar);

    const CPoint ptClose = Center(2);
    // System commands map onto help ids in steps of 16: SC_CLOSE is 0xF060, so 0x60 / 16 = 6 gives
    // 0x1EF06.
    EXPECT_EQ((LRESULT)(0x1EF00 + (SC_CLOSE - 0xF000) / 16),
              bar.SendMessage(WM_HELPHITTEST, 0, MAKELPARAM(ptClose.x, ptClose.y)));
    EXPECT_EQ(nullptr, CUIXToolBar::HelpMode) << "a help id ends help mode";
    EXPECT_EQ(nullptr, CUIXToolBar::HelpHookToolBar);
    CUIXToolBar::SetHelpMode(TRUE);
    // No button lies at x = 5000, so the answer is -1 and the hook stays for the next try.
    EXPECT_EQ(-1, bar.SendMessage(WM_HELPHITTEST, 0, MAKELPARAM(5000, 5)));
    EXPECT_NE(nullptr, CUIXToolBar::HelpMode) << "off the buttons help mode goes on";

    // A maximized child's caption button answers for its system command.
    bar.InsertButton(new CUIXToolbarMenuButtonsButton(SC_MINIMIZE));
    bar.AdjustLocations();
    // The inserted button is at index 3. SC_MINIMIZE is 0xF020, so the same sum gives 0x1EF02.
    const CPoint ptMinimize = Center(3);
    EXPECT_EQ((LRESULT)(0x1EF00 + (SC_MINIMIZE - 0xF000) / 16),
              bar.SendMessage(WM_HELPHITTEST, 0, MAKELPARAM(ptMinimize.x, ptMinimize.y)));
    EXPECT_EQ(nullptr, CUIXToolBar::HelpMode);
    // Help mode is class-wide, so it is switched off even though the last hit has already ended
    // it.
    CUIXToolBar::SetHelpMode(FALSE);
}

TEST_F(CustomizeTest, ToolIdsFollowPositionsAndTheToolbarMessagesAnswer)
{
    Fill("A|BC");
    ASSERT_NE(nullptr, bar.ToolTip);
    ASSERT_NE((HWND)NULL, bar.ToolTip->GetSafeHwnd());
    // Asks the tooltip for one tool after another until it answers FALSE. The ids are sorted, so
    // the check doesn't depend on the order in which the tooltip keeps them.
    auto toolIds = [&] {
        std::vector<UINT_PTR> ids;
        TOOLINFO info = {sizeof(TOOLINFO)};
        for (int i = 0; bar.ToolTip->SendMessage(TTM_ENUMTOOLS, i, (LPARAM)&info); i++)
            ids.push_back(info.uId);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    // A tool's id is the button's position plus one: A at 0 gives 1, B at 2 gives 3 and C at 3
    // gives 4. The separator at 1 has no tool, so 2 is absent.
    EXPECT_EQ((std::vector<UINT_PTR>{1, 3, 4}), toolIds());
    EXPECT_EQ(3, bar.ToolCount);
    // Each layout registers the tools anew. Doing it twice would show ids that pile up if the
    // earlier ones were not removed first.
    bar.AdjustLocations();
    bar.AdjustLocations();
    EXPECT_EQ((std::vector<UINT_PTR>{1, 3, 4}), toolIds()) << "nothing left of an earlier layout";

    // The Windows toolbar message counts the separator as well, giving 4, while accessibility
    // counts 3 children for the same bar.
    EXPECT_EQ(4, bar.SendMessage(TB_BUTTONCOUNT));
    CRect rect;
    EXPECT_TRUE(bar.SendMessage(TB_GETITEMRECT, 2, (LPARAM)&rect));
    EXPECT_EQ(CRect(bar.GetButton(2)->Rect), rect);
    TBBUTTON button = {};
    // The style keeps the button's state in its high word, while TBBUTTON has it in fsState, which
    // is why the check shifts by 16.
    bar.SetButtonStyle(3, TBBS_CHECKED);
    EXPECT_TRUE(bar.SendMessage(TB_GETBUTTON, 3, (LPARAM)&button));
    EXPECT_EQ((int)(kCmd + 2), button.idCommand);
    EXPECT_EQ((BYTE)(TBBS_CHECKED >> 16), button.fsState);
    // Without a buffer the message returns just the length, so a caller can size the buffer first.
    // An unknown command answers 0.
    EXPECT_EQ(1, (int)bar.SendMessage(TB_GETBUTTONTEXTW, kCmd + 1, 0));
    wchar_t szText[8] = {};
    EXPECT_EQ(1, (int)bar.SendMessage(TB_GETBUTTONTEXTW, kCmd + 1, (LPARAM)szText));
    EXPECT_STREQ(L"B", szText);
    EXPECT_EQ(0, (int)bar.SendMessage(TB_GETBUTTONTEXTW, 9999, (LPARAM)szText));
}

TEST_F(CustomizeTest, AccessibilityCountsNavigatesAndRunsTheButtons)
{
    Fill("A|BC");
    long nCount = 0;
    EXPECT_EQ(S_OK, bar.get_accChildCount(&nCount));
    EXPECT_EQ(3, nCount);
    EXPECT_EQ(E_INVALIDARG, bar.get_accChildCount(NULL));

    // Child numbers are passed as VT_I4 variants and start at 1; CHILDID_SELF, which is 0, means
    // the bar itself.
    auto child = [](long n) {
        VARIANT var;
        var.vt = VT_I4;
        var.lVal = n;
        return var;
    };
    VARIANT end;
    // There is nothing left of the first child, so the call answers S_FALSE and leaves an empty
    // variant. The same holds after the last one.
    EXPECT_EQ(S_FALSE, bar.accNavigate(NAVDIR_LEFT, child(1), &end));
    EXPECT_EQ(VT_EMPTY, end.vt);
    EXPECT_EQ(S_FALSE, bar.accNavigate(NAVDIR_NEXT, child(3), &end));
    EXPECT_EQ(VT_EMPTY, end.vt);
    EXPECT_EQ(S_OK, bar.accNavigate(NAVDIR_RIGHT, child(1), &end));
    EXPECT_EQ(2, end.lVal);
    EXPECT_EQ(S_OK, bar.accNavigate(NAVDIR_LASTCHILD, child(CHILDID_SELF), &end));
    EXPECT_EQ(3, end.lVal);
    // First and last child can be asked of the bar itself but not of a button, and a horizontal
    // bar has nothing above one.
    EXPECT_EQ(S_FALSE, bar.accNavigate(NAVDIR_FIRSTCHILD, child(2), &end));
    EXPECT_EQ(S_FALSE, bar.accNavigate(NAVDIR_UP, child(2), &end));

    // Child 2 is B: the separator has no child id.
    EXPECT_EQ(S_OK, bar.accDoDefaultAction(child(2)));
    // The queue isn't pumped before this check, so the action must reach the frame before the call
    // returns.
    EXPECT_EQ(std::vector<UINT>{kCmd + 1}, frame.commands);
    // Translates a child number into a button position: child 2 is B at position 2, since the
    // separator at 1 is skipped, and child 1 is A at 0.
    EXPECT_EQ(2, bar.GetAccChildIndex(2));
    EXPECT_EQ(0, bar.GetAccChildIndex(1));

    FocusEvents events;
    // The argument is a position, not a child number. Position 3 is C, reported as child 3;
    // position 1 is the separator and raises no event, so a single entry is recorded.
    bar.NotifyAccFocus(3);
    bar.NotifyAccFocus(1);
    EXPECT_EQ(std::vector<LONG>{3}, FocusEvents::events);
}

TEST_F(CustomizeTest, TheKeyboardHighlightSelectsInCustomizeModeAndLeavesTheHotButtonAloneOutsideMenus)
{
    Fill("A|BC");
    // Outside customize mode and without an open menu the highlight is only noted: the hot button is the mouse's.
    bar.HotIndex = 3;
    bar.SetHighlightedButton(2);
    EXPECT_EQ(2, bar.GetHighlightedButton());
    EXPECT_EQ(3, bar.HotIndex);
    bar.SetHighlightedButton(2);
    EXPECT_EQ(-1, bar.GetHighlightedButton()) << "asking again drops the highlight";

    ASSERT_TRUE(CUIXToolBar::SetCustomizeMode(TRUE));
    // The cases run in order on the same bar. The last one expects 3 because the case before it
    // left selection and hot button there.
    struct Case { int index; int selected; int hot; } cases[] = {
        {2, 2, 2},   // B is selected and hot
        {1, -1, 1},  // a separator is never selected
        {3, 3, 3},
        {7, 3, 3},   // past the end: nothing highlighted, the selection and the hot button stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        bar.SetHighlightedButton(c.index);
        EXPECT_EQ(c.selected, bar.SelectedIndex);
        EXPECT_EQ(c.hot, bar.HotIndex);
    }
}

namespace {

// A popup of the frame with one item per text, commands from kCmd + 10 on; the popup owns its menu.
CUIXPopupMenu* OpenPopup(CWnd& owner, std::initializer_list<LPCTSTR> items)
{
    // Passing the menu to the popup hands over its ownership, so the caller doesn't destroy it.
    HMENU hMenu = ::CreatePopupMenu();
    UINT uiCmd = kCmd + 10;
    for (LPCTSTR lpszItem : items)
        ::AppendMenu(hMenu, MF_STRING, uiCmd++, lpszItem);
    auto* pPopup = new CUIXPopupMenu;
    if (!pPopup->Create(&owner, 200, 150, hMenu))
        return NULL;
    // The popup is laid out before it is returned, because callers read the item rectangles at
    // once.
    Pump();
    return pPopup;
}

// The pointer must still be valid here. The handle is copied first and the wait uses only that,
// since closing may end the popup; with no window the wait is over at once.
void ClosePopup(CUIXPopupMenu* pPopup)
{
    const HWND hPopup = pPopup->GetSafeHwnd();
    if (hPopup != NULL)
        pPopup->SendMessage(WM_CLOSE);
    PumpUntil([&] { return !::IsWindow(hPopup); }, 3000);
}

} // namespace

TEST_F(CustomizeTest, ButtonsDropBetweenTheRowsOfAPopupAndBecomeMenuItems)
{
    Fill("AB");
    ASSERT_TRUE(CUIXToolBar::SetCustomizeMode(TRUE));
    CUIXPopupMenu* pPopup = OpenPopup(frame, {_T("&First"), _T("&Second"), _T("&Third")});
    ASSERT_NE(nullptr, pPopup);
    CUIXPopupMenuBar* pItems = pPopup->GetMenuBar();
    // The test goes on to read items 0 and 1 and to expect index 3 at the end, so the count has to
    // be right first.
    ASSERT_EQ(3, pItems->GetCount());
    const CRect rectFirst = pItems->GetButton(0)->Rect;
    const CRect rectSecond = pItems->GetButton(1)->Rect;
    CRect rectClient;
    pItems->GetClientRect(rectClient);

    // Drops go before or after the nearer edge of the row under the point; the marker lies across the row.
    struct Case
    {
        const char* name;
        CPoint point;
        int index;
        CRect marker;
    };
    // One x serves for the cases, because in a column only the height of the point decides.
    const int x = rectFirst.CenterPoint().x;
    // At a row edge the marker reaches 3 above and 3 below it, even when the first row's marker
    // sticks out at the top. Below the last row it is held inside the client area as the bottom 6
    // pixels, and the index is the item count, 3.
    const Case cases[] = {
        {"upper half of the first row", CPoint(x, rectFirst.top + 1), 0,
         CRect(rectFirst.left, rectFirst.top - 3, rectFirst.right, rectFirst.top + 3)},
        {"above the bar", CPoint(x, -20), 0,
         CRect(rectFirst.left, rectFirst.top - 3, rectFirst.right, rectFirst.top + 3)},
        {"lower half of the first row", CPoint(x, rectFirst.bottom - 1), 1,
         CRect(rectFirst.left, rectFirst.bottom - 3, rectFirst.right, rectFirst.bottom + 3)},
        {"below every row", CPoint(x, rectClient.bottom + 40), 3,
         CRect(rectClient.left, rectClient.bottom - 6, rectClient.right, rectClient.bottom)},
    };
    for (const Case& c : cases) {
        CRect rectMarker;
        EXPECT_EQ(c.index, pItems->FindDropIndex(c.point, rectMarker)) << c.name;
        EXPECT_EQ(c.marker, rectMarker) << c.name;
    }

    // B dropped between the first and the second item becomes a menu item with its text, and the marker shows
    // as a line across the column while the drag is over the gap.
    ButtonData drag(*bar.GetButton(1));
    // One pixel under the second row's top is in its upper half, so the drop goes before it, at
    // index 1.
    const CPoint ptGap(x, rectSecond.top + 1);
    EXPECT_EQ(DROPEFFECT_MOVE, pItems->DropTarget.OnDragEnter(pItems, &drag.data, 0, ptGap));
    EXPECT_EQ(1, pItems->DragMarkerIndex);
    pItems->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    Canvas canvas(rectClient.Width(), rectClient.Height());
    pItems->SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
    const CRect rectMarker = pItems->DragMarkerRect;
    // The line runs along the marker's middle: with height 6 it is at top + 3 - 1 = top + 2.
    const int yLine = rectMarker.Height() / 2 + rectMarker.top - 1;
    // Three points across the row show that the line spans the column and isn't just a mark at one
    // end. The sample after the loop is the upright piece at the left end.
    for (int xLine : {rectMarker.left + 10, rectMarker.CenterPoint().x, rectMarker.right - 10})
        EXPECT_EQ(g_uixGlobalData.colorBarText, canvas.At(xLine, yLine)) << xLine;
    EXPECT_EQ(g_uixGlobalData.colorBarText, canvas.At(rectMarker.left, rectMarker.top + 1));
    SaveWindowShot(*pPopup, _T("popup_drop_marker"));

    // Dropped as a copy, so B stays in the bar and the popup grows from 3 items to 4.
    EXPECT_TRUE(pItems->DropTarget.OnDrop(pItems, &drag.data, DROPEFFECT_COPY, ptGap));
    ASSERT_EQ(4, pItems->GetCount());
    // The dragged object was a plain toolbar button. The popup must hold a menu button instead,
    // one without a popup of its own.
    auto* pDropped = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pItems->GetButton(1));
    ASSERT_NE(nullptr, pDropped);
    EXPECT_EQ(kCmd + 1, pDropped->CommandId);
    EXPECT_EQ(CString(_T("B")), pDropped->Text);
    EXPECT_TRUE(pDropped->ShowText);
    EXPECT_EQ(nullptr, pDropped->PopupMenu);

    // A button with no text of its own and no string to take one from is not dropped.
    CUIXToolbarButton blank(kCmd + 30, -1, _T(""));
    // The drag itself can be prepared for a button without text; it is the drop that refuses it,
    // and the count stays 4.
    ButtonData blankDrag(blank);
    pItems->DropTarget.OnDragOver(pItems, &blankDrag.data, 0, ptGap);
    EXPECT_FALSE(pItems->DropTarget.OnDrop(pItems, &blankDrag.data, DROPEFFECT_COPY, ptGap));
    EXPECT_EQ(4, pItems->GetCount());
    ClosePopup(pPopup);
}

TEST_F(CustomizeTest, AMenuButtonCannotBeMovedIntoItsOwnPopup)
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, kCmd + 10, _T("&Inner"));
    // The menu handle is destroyed right after this, so the button must have taken what it needs
    // from the menu by then. Its popup is opened from that further down.
    auto* pMenuButton = new CUIXToolbarMenuButton(0, hMenu, -1, _T("&Menu"));
    ::DestroyMenu(hMenu);
    pMenuButton->ShowText = TRUE;
    // The menu button goes in before Fill, so it is at index 0 and A at index 1.
    ASSERT_EQ(0, bar.InsertButton(pMenuButton));
    Fill("A");
    ASSERT_TRUE(CUIXToolBar::SetCustomizeMode(TRUE));
    ASSERT_TRUE(pMenuButton->OpenPopupMenu(&bar));
    Pump();
    ASSERT_NE(nullptr, pMenuButton->PopupMenu);
    CUIXPopupMenu* pPopup = pMenuButton->PopupMenu;
    CUIXPopupMenuBar* pItems = pPopup->GetMenuBar();
    const CPoint ptInside = CRect(pItems->GetButton(0)->Rect).CenterPoint();

    ButtonData drag(*pMenuButton);
    // DragButton names the bar's button being dragged. From it the popup can tell that the button
    // is its own opener, whose move would put the menu inside itself.
    bar.DragButton = pMenuButton;
    EXPECT_EQ(DROPEFFECT_NONE, pItems->DropTarget.OnDragOver(pItems, &drag.data, 0, ptInside)) << "a move";
    // A copy is a separate button, so it may go into the popup that the original opens.
    EXPECT_EQ(DROPEFFECT_COPY, pItems->DropTarget.OnDragOver(pItems, &drag.data, MK_CONTROL, ptInside))
        << "a copy";
    // Another button of the bar moves in freely.
    bar.DragButton = bar.GetButton(1);
    ButtonData other(*bar.GetButton(1));
    EXPECT_EQ(DROPEFFECT_MOVE, pItems->DropTarget.OnDragOver(pItems, &other.data, 0, ptInside));
    // Cleared by hand because no drop follows that would end the drag.
    bar.DragButton = NULL;
    pItems->DropTarget.OnDragLeave(pItems);
    ClosePopup(pPopup);
}

TEST_F(CustomizeTest, APopupItemShowsItsTextWithOrWithoutItsImage)
{
    const UINT kImaged = kCmd + 10;
    CUIXCommandManager* pCommands = CUIXCommandManager::GetInstance();
    // The image is registered before the popup is created, so the item has it from the start.
    pCommands->SetCmdImage(kImaged, 2, FALSE);
    Fill("A");
    ASSERT_TRUE(CUIXToolBar::SetCustomizeMode(TRUE));
    CUIXPopupMenu* pPopup = OpenPopup(frame, {_T("&Imaged")});
    ASSERT_NE(nullptr, pPopup);
    CUIXPopupMenuBar* pItems = pPopup->GetMenuBar();
    CUIXToolbarButton* pItem = pItems->GetButton(0);
    ASSERT_EQ(2, pItem->GetImageIndex());
    // Each query loads a fresh menu, so marks from an earlier one can't show through. Only the
    // grayed and checked bits are returned, so 0 means enabled and unchecked.
    auto states = [&](UINT uiCmd) {
        CMenu menu;
        EXPECT_TRUE(menu.LoadMenu(IDR_UIX_BUTTON_CUSTOMIZE_MENU));
        EXPECT_TRUE(pItems->EnableCustomizeMenuItems(pItem, menu.GetSubMenu(0)));
        return menu.GetSubMenu(0)->GetMenuState(uiCmd, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED);
    };
    // A popup item can't show its image alone, so that look is grayed even though the item has an
    // image.
    EXPECT_EQ((UINT)MF_GRAYED, states(ID_UIX_TOOLBAR_IMAGE));
    EXPECT_EQ(0u, states(ID_UIX_TOOLBAR_TEXT));
    EXPECT_EQ((UINT)MF_CHECKED, states(ID_UIX_TOOLBAR_IMAGE_AND_TEXT));

    pItems->SelectedIndex = 0;
    pItems->SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_TEXT);
    // In a popup the text-only look is stored for the command in the shared manager, not just in
    // this item. Choosing image and text removes the entry again.
    EXPECT_NE(nullptr, pCommands->NoMenuImageCommands.Find(kImaged));
    EXPECT_EQ((UINT)MF_CHECKED, states(ID_UIX_TOOLBAR_TEXT));
    EXPECT_EQ(0u, states(ID_UIX_TOOLBAR_IMAGE_AND_TEXT));

    pItems->SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_IMAGE_AND_TEXT);
    EXPECT_EQ(nullptr, pCommands->NoMenuImageCommands.Find(kImaged));
    EXPECT_EQ((UINT)MF_CHECKED, states(ID_UIX_TOOLBAR_IMAGE_AND_TEXT));
    ClosePopup(pPopup);
    // The manager is shared by the whole process, so the image is taken out to leave other tests
    // an unchanged map.
    pCommands->StandardImages.RemoveKey(kImaged);
}

TEST_F(CustomizeTest, PopupItemTipsNameTheItemsCommand)
{
    CUIXPopupMenu* pPopup = OpenPopup(frame, {_T("&First"), _T("&Second")});
    ASSERT_NE(nullptr, pPopup);
    CUIXPopupMenuBar* pItems = pPopup->GetMenuBar();
    const CRect rectSecond = pItems->GetButton(1)->Rect;
    TOOLINFO info = {sizeof(TOOLINFO)};
    // Item 1 has the command kCmd + 11 = 4611. The id serves both as the return value and as the
    // tool's id.
    EXPECT_EQ((INT_PTR)(kCmd + 11), pItems->OnToolHitTest(rectSecond.CenterPoint(), &info));
    EXPECT_EQ((UINT_PTR)(kCmd + 11), info.uId);
    EXPECT_EQ(pItems->m_hWnd, info.hwnd);
    EXPECT_EQ(rectSecond, CRect(info.rect));
    EXPECT_EQ(nullptr, info.lpszText) << "the frame gives no tip of its own";
    // A point off the items gives -1, and the info pointer may be NULL there.
    EXPECT_EQ(-1, pItems->OnToolHitTest(CPoint(-5, -5), NULL));
    ClosePopup(pPopup);
}

TEST_F(CustomizeTest, TheToolbarsTipsAndGlassFollowTheLibrarysNotices)
{
    Fill("A|BC");
    // The tooltip window's handle is remembered, because comparing it later tells a remade tooltip
    // from one left alone.
    const HWND hOldTip = bar.ToolTip->GetSafeHwnd();
    // Another kind's notice leaves the bar's tooltip alone; the toolbars' kind makes it anew with every tool.
    bar.SendMessage(UIXM_UPDATETOOLTIPS, 0x2000);
    EXPECT_EQ(hOldTip, bar.ToolTip->GetSafeHwnd());
    bar.SendMessage(UIXM_UPDATETOOLTIPS, 0xFFFF);
    ASSERT_NE(nullptr, bar.ToolTip);
    EXPECT_NE((HWND)NULL, bar.ToolTip->GetSafeHwnd());
    EXPECT_NE(hOldTip, bar.ToolTip->GetSafeHwnd());
    // One tool each for A, B and C and none for the separator, as after the first layout.
    EXPECT_EQ(3, (int)bar.ToolTip->SendMessage(TTM_GETTOOLCOUNT));

    bar.SendMessage(UIXM_ONSETCONTROLAERO, TRUE);
    // The notice reaches each position of the bar, the separator included, which is why the loop
    // runs over the whole count.
    for (int i = 0; i < bar.GetCount(); i++)
        EXPECT_TRUE(bar.GetButton(i)->OnGlass) << i;
    bar.SendMessage(UIXM_ONSETCONTROLAERO, FALSE);
    EXPECT_FALSE(bar.GetButton(0)->OnGlass);
}

TEST_F(CustomizeTest, EscapeEndsAStretchAndGivesTheKeyboardBackOnlyWhileTheBarHoldsIt)
{
    Fill("AB");
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 60, 110, 80), &frame, 77));
    // The message is built by hand and given straight to PreTranslateMessage, the step where the
    // bar handles Escape.
    MSG escape = {bar.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 1};

    edit.SetFocus();
    bar.PreTranslateMessage(&escape);
    EXPECT_EQ(edit.m_hWnd, ::GetFocus()) << "the keyboard was the edit's";
    // The bar takes the focus from the edit and has to remember it, since Escape gives the
    // keyboard back to that window.
    bar.SetFocus();
    ASSERT_EQ(bar.m_hWnd, ::GetFocus());
    EXPECT_TRUE(bar.PreTranslateMessage(&escape));
    EXPECT_EQ(edit.m_hWnd, ::GetFocus());

    // The flag alone puts the bar into a stretch, without a real drag. Escape then ends the
    // stretch and counts as handled.
    bar.Stretching = TRUE;
    EXPECT_TRUE(bar.PreTranslateMessage(&escape));
    EXPECT_FALSE(bar.Stretching);
}

TEST(ToolbarCreation, ImagesMirrorWhileTheBarsFrameIsLaidOutRightToLeft)
{
    struct Case
    {
        DWORD exStyle;
        BOOL rightToLeft;
    };
    // The flag is static, so the right-to-left frame comes first. The second pass then shows that
    // creating a bar in an ordinary frame also turns it off again.
    const Case cases[] = {{WS_EX_LAYOUTRTL, TRUE}, {0, FALSE}};
    for (const Case& c : cases) {
        CCommandFrame frame;
        ASSERT_TRUE(
            frame.Create(NULL, _T("Layout"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 240), NULL, NULL, c.exStyle));
        CCustomizeBar bar;
        ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 305));
        EXPECT_EQ(c.rightToLeft, CUIXToolBarImages::rightToLeft) << c.exStyle;
        EXPECT_NE((HGDIOBJ)NULL, bar.DragPen.GetSafeHandle()) << "the marker pen is ready before any drag";
        bar.DestroyWindow();
        // The pen lives as long as the bar's window: it is there after Create and released on
        // destruction, without any drag in between.
        EXPECT_EQ((HGDIOBJ)NULL, bar.DragPen.GetSafeHandle());
        frame.DestroyWindow();
    }
}

} // namespace customize_test
