// The library's list box, check list box, header control and list control under Wine, driven by mouse and
// keyboard messages as the message loop hands them on, over a visual manager that fills what it is asked to
// draw in known colours and records the calls.
#include "UIXHeaderCtrl.h"
#include "UIXListBox.h"
#include "UIXListCtrl.h"
#include "UIXRegisteredMessages.h"

#include "header_drag_testing.h"
#include "themed_controls_testing.h"
#include "uilib_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

static CWinApp s_listsApp(_T("ListsTests"));
DECLARE_TEST_APPLICATION(s_listsApp);

namespace {

const UINT kListId = 401;
const COLORREF kListBack = RGB(240, 250, 240);
const COLORREF kListText = RGB(0, 0, 90);
const COLORREF kItemSelected = RGB(120, 160, 230);
const COLORREF kItemHot = RGB(250, 230, 140);
const COLORREF kHeaderFace = RGB(210, 200, 230);
const COLORREF kHeaderBack = RGB(30, 60, 30);
const COLORREF kCellRed = RGB(220, 40, 40);

class CListsManager : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CListsManager)
public:
    struct Pin { CRect rect; BOOL pinned, highlighted, disabled; };
    struct Check { CRect rect; int state; BOOL highlighted, enabled; };
    struct Face { CRect rect; BOOL pressed, highlighted; };

    static std::vector<Pin> pins;
    static std::vector<Check> checks;
    static std::vector<Face> faces;
    static std::vector<BOOL> arrows;

    static void Reset()
    {
        pins.clear();
        checks.clear();
        faces.clear();
        arrows.clear();
    }

    COLORREF OnFillListBox(CDC* pDC, CUIXListBox*, CRect rect) override
    {
        pDC->FillSolidRect(rect, kListBack);
        return kListText;
    }
    COLORREF OnFillListBoxItem(CDC* pDC, CUIXListBox*, int, CRect rect, BOOL, BOOL bSelected) override
    {
        pDC->FillSolidRect(rect, bSelected ? kItemSelected : kItemHot);
        return RGB(0, 0, 0);
    }
    BOOL IsOwnerDrawControlFrame(CWnd*) override { return FALSE; }
    CSize GetPinSize(BOOL) override { return CSize(10, 10); }
    void OnDrawPin(CDC*, const RECT* pRect, BOOL bPinned, BOOL, BOOL bHighlighted, BOOL, BOOL bDisabled) override
    {
        pins.push_back({*pRect, bPinned, bHighlighted, bDisabled});
    }
    CSize GetCheckRadioDefaultSize() override { return CSize(12, 12); }
    void OnDrawCheckBoxEx(CDC*, CRect rect, int nState, BOOL bHighlighted, BOOL, BOOL bEnabled) override
    {
        checks.push_back({rect, nState, bHighlighted, bEnabled});
    }
    void OnFillHeaderCtrlBackground(CUIXHeaderCtrl*, CDC* pDC, CRect rect) override
    {
        pDC->FillSolidRect(rect, kHeaderBack);
    }
    void OnDrawHeaderCtrlBorder(CUIXHeaderCtrl*, CDC* pDC, CRect& rect, BOOL bPressed, BOOL bHighlighted) override
    {
        faces.push_back({rect, bPressed, bHighlighted});
        pDC->FillSolidRect(rect, kHeaderFace);
    }
    void OnDrawHeaderCtrlSortArrow(CUIXHeaderCtrl*, CDC*, CRect&, BOOL bIsUp) override { arrows.push_back(bIsUp); }
};

IMPLEMENT_DYNCREATE(CListsManager, CUIXVisualManager)
std::vector<CListsManager::Pin> CListsManager::pins;
std::vector<CListsManager::Check> CListsManager::checks;
std::vector<CListsManager::Face> CListsManager::faces;
std::vector<BOOL> CListsManager::arrows;

// Records the pin clicks and the notifications the lists send.
class CListHost : public CNotifyHost
{
public:
    struct PinClick { WPARAM id; LPARAM index; };
    std::vector<PinClick> pinClicks;
    std::vector<int> notifyCodes;

    int CountCommands(UINT nCode) const
    {
        int n = 0;
        for (const CHostWnd::Command& command : commands)
            n += command.code == nCode;
        return n;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == UIXM_ON_CLICK_LISTBOX_PIN) {
            pinClicks.push_back({wParam, lParam});
            return 0;
        }
        return CNotifyHost::WindowProc(message, wParam, lParam);
    }
    // Reached by a notification only when the child that sent it did not take it itself.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (HIWORD(nCode) == WM_NOTIFY && pExtra != NULL)
            notifyCodes.push_back((int)(short)LOWORD(nCode));
        return CNotifyHost::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

class ListsTest : public testing::Test
{
protected:
    ListsTest()
    {
        CListsManager::Reset();
        EXPECT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CListsManager)));
        CUIXVisualManager::GetInstance();
    }
    ~ListsTest() override { CUIXVisualManager::SetManagerClass(NULL); }
    void SetUp() override
    {
        host.SetForegroundWindow();
        ParkCursor();
        Pump();
    }
    void TearDown() override { ParkCursor(); }

    // Rows: 0 caption, 1 "One", 2 "Two", 3 caption, 4 "Three".
    void Fill(CUIXListBox& list, DWORD dwStyle)
    {
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | dwStyle,
                                CRect(10, 10, 210, 250), &host, kListId));
        list.SendMessage(UIXM_ONSETCONTROLVMMODE, TRUE);
        list.AddCaption(_T("First"));
        list.AddString(_T("One"));
        list.AddString(_T("Two"));
        list.AddCaption(_T("Second"));
        list.AddString(_T("Three"));
        Pump();
    }

    static CPoint ItemPoint(CListBox& list, int nIndex, int dxFromRight = -1)
    {
        CRect rect;
        list.GetItemRect(nIndex, rect);
        return CPoint(dxFromRight < 0 ? rect.CenterPoint().x : rect.right - dxFromRight, rect.CenterPoint().y);
    }

    static void Click(CWnd& wnd, CPoint ptDown, CPoint ptUp)
    {
        CursorTo(&wnd, ptDown);
        DispatchAsLoop(wnd.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptDown.x, ptDown.y));
        CursorTo(&wnd, ptUp);
        DispatchAsLoop(wnd.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(ptUp.x, ptUp.y));
        Pump();
    }
    static void Click(CWnd& wnd, CPoint pt) { Click(wnd, pt, pt); }
    static void Key(CWnd& wnd, UINT nVk)
    {
        DispatchAsLoop(wnd.m_hWnd, WM_KEYDOWN, nVk, 1);
        DispatchAsLoop(wnd.m_hWnd, WM_KEYUP, nVk, 0xC0000001);
        Pump();
    }

    // The row a multiple-selection list's arrows move (the caret), else the selection.
    static int Current(CListBox& list)
    {
        return (list.GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) ? list.GetCaretIndex() : list.GetCurSel();
    }
    static void Select(CListBox& list, int nIndex)
    {
        if (list.GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) {
            list.SetSel(-1, FALSE);
            list.SetSel(nIndex, TRUE);
            list.SetCaretIndex(nIndex, FALSE);
        } else {
            list.SetCurSel(nIndex);
        }
    }

    CListHost host;
};

const DWORD kSelectionStyles[] = {0, LBS_MULTIPLESEL, LBS_EXTENDEDSEL};

TEST_F(ListsTest, ACaptionClickSelectsNothingAndReportsNothing)
{
    for (DWORD dwStyle : kSelectionStyles) {
        SCOPED_TRACE(dwStyle);
        CUIXListBox list;
        Fill(list, dwStyle);
        Select(list, 1);
        host.commands.clear();
        Click(list, ItemPoint(list, 3));
        EXPECT_EQ(0, host.CountCommands(LBN_SELCHANGE));
        EXPECT_LE(list.GetSel(3), 0);
        EXPECT_GT(list.GetSel(1), 0);
        EXPECT_TRUE(host.pinClicks.empty());

        // An ordinary row takes the click.
        Click(list, ItemPoint(list, 4));
        EXPECT_GT(list.GetSel(4), 0);
        list.DestroyWindow();
    }
}

// A new font sets the one height of a fixed-height list; a variable-height list keeps its separator row.
TEST_F(ListsTest, ANewFontKeepsAVariableListsSeparatorRow)
{
    CFont font;
    font.CreatePointFont(140, _T("Tahoma"));
    for (const DWORD dwStyle : {(DWORD)LBS_OWNERDRAWVARIABLE, (DWORD)0}) {
        CUIXListBox list;
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | dwStyle,
                                CRect(10, 10, 210, 250), &host, kListId));
        list.AddCaption(_T(""));
        list.AddString(_T("One"));
        const int nSeparator = list.GetItemHeight(0);
        list.SendMessage(WM_SETFONT, (WPARAM)font.GetSafeHandle(), TRUE);
        if (dwStyle == LBS_OWNERDRAWVARIABLE) {
            EXPECT_EQ(nSeparator, 10);
            EXPECT_EQ(list.GetItemHeight(0), 10);
        } else {
            EXPECT_EQ(list.GetItemHeight(0), list.GetDefaultItemHeight());
        }
        list.DestroyWindow();
    }
}

TEST_F(ListsTest, ArrowKeysStepOverCaptions)
{
    for (DWORD dwStyle : kSelectionStyles) {
        SCOPED_TRACE(dwStyle);
        CUIXListBox list;
        Fill(list, dwStyle);
        list.SetFocus();
        Select(list, 2);
        Key(list, VK_DOWN);
        EXPECT_EQ(4, Current(list));
        Key(list, VK_UP);
        EXPECT_EQ(2, Current(list));
        Key(list, VK_UP);
        EXPECT_EQ(1, Current(list));
        // Only a caption lies above: the list stays on row 1.
        Key(list, VK_UP);
        EXPECT_EQ(1, Current(list));
        if (dwStyle != LBS_MULTIPLESEL) {
            EXPECT_GT(list.GetSel(1), 0);
        }
        list.DestroyWindow();
    }
}

TEST_F(ListsTest, APinClickReachesTheOwnerOnlyWhenReleasedOnTheSamePin)
{
    for (DWORD dwStyle : kSelectionStyles) {
        SCOPED_TRACE(dwStyle);
        host.pinClicks.clear();
        CUIXListBox list;
        Fill(list, dwStyle);
        list.EnablePins();
        Click(list, ItemPoint(list, 1, 6));
        ASSERT_EQ(1u, host.pinClicks.size());
        EXPECT_EQ((WPARAM)kListId, host.pinClicks[0].id);
        EXPECT_EQ(1, host.pinClicks[0].index);

        Click(list, ItemPoint(list, 1, 6), ItemPoint(list, 2, 6));
        EXPECT_EQ(1u, host.pinClicks.size());
        // A press on the row released on its pin is the pin's click.
        Click(list, ItemPoint(list, 4), ItemPoint(list, 4, 6));
        ASSERT_EQ(2u, host.pinClicks.size());
        EXPECT_EQ(4, host.pinClicks[1].index);
        list.DestroyWindow();
    }
}

TEST_F(ListsTest, ADisabledItemsPinAndBoxAreInert)
{
    CUIXCheckListBox list;
    Fill(list, 0);
    list.EnablePins();
    list.EnableItem(2, FALSE);
    const CPoint ptPin = ItemPoint(list, 2, 6);
    CursorTo(&list, ptPin);
    list.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptPin.x, ptPin.y));
    EXPECT_EQ(2, list.hotItem);
    EXPECT_FALSE(list.pinHot);
    Click(list, ptPin);
    EXPECT_TRUE(host.pinClicks.empty());

    CRect rect;
    list.GetItemRect(2, rect);
    Click(list, CPoint(rect.left + 4, rect.CenterPoint().y));
    EXPECT_EQ(0, list.GetCheck(2));
    EXPECT_EQ(0, host.CountCommands(CLBN_CHKCHANGE));

    // The pin and box are drawn disabled.
    CListsManager::Reset();
    list.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    BOOL bFoundPin = FALSE, bFoundBox = FALSE;
    for (const auto& pin : CListsManager::pins) {
        if (pin.rect.top >= rect.top && pin.rect.bottom <= rect.bottom) {
            bFoundPin = TRUE;
            EXPECT_TRUE(pin.disabled);
        }
    }
    for (const auto& check : CListsManager::checks) {
        if (check.rect.top >= rect.top && check.rect.bottom <= rect.bottom) {
            bFoundBox = TRUE;
            EXPECT_FALSE(check.enabled);
        }
    }
    EXPECT_TRUE(bFoundPin);
    EXPECT_TRUE(bFoundBox);
    list.DestroyWindow();
}

TEST_F(ListsTest, ATwoStateCheckListTurnsIndeterminateIntoUnchecked)
{
    CUIXCheckListBox list;
    Fill(list, 0);
    list.SetCheck(1, 2);
    CRect rect;
    list.GetItemRect(1, rect);
    const CPoint ptBox(rect.left + 4, rect.CenterPoint().y);
    Click(list, ptBox);
    EXPECT_EQ(0, list.GetCheck(1));
    EXPECT_EQ(1, host.CountCommands(CLBN_CHKCHANGE));
    Click(list, ptBox);
    EXPECT_EQ(1, list.GetCheck(1));
    EXPECT_EQ(1, list.GetCheckedCount());

    // Three states cycle through the indeterminate one; a manual style leaves the state to the program.
    list.SetCheckStyle(BS_AUTO3STATE);
    Click(list, ptBox);
    EXPECT_EQ(2, list.GetCheck(1));
    list.SetCheckStyle(BS_CHECKBOX);
    Click(list, ptBox);
    EXPECT_EQ(2, list.GetCheck(1));
    list.DestroyWindow();
}

TEST_F(ListsTest, SpaceInAMultipleSelectionCheckList)
{
    CUIXCheckListBox list;
    Fill(list, LBS_MULTIPLESEL);
    list.SetFocus();
    list.SetCaretIndex(1, FALSE);
    host.commands.clear();
    // Not selected: Space selects it and leaves its box.
    Key(list, VK_SPACE);
    EXPECT_GT(list.GetSel(1), 0);
    EXPECT_EQ(0, list.GetCheck(1));
    EXPECT_EQ(0, host.CountCommands(CLBN_CHKCHANGE));
    // Selected: Space checks it and toggles its selection off.
    Key(list, VK_SPACE);
    EXPECT_EQ(1, list.GetCheck(1));
    EXPECT_EQ(0, list.GetSel(1));
    EXPECT_EQ(1, host.CountCommands(CLBN_CHKCHANGE));
    list.DestroyWindow();
}

TEST_F(ListsTest, ItemDataWithoutStringsIsTheCallersOwn)
{
    // An owner-drawn list made by the system without strings, then attached (as from a dialog template).
    HWND hWnd = ::CreateWindowEx(0, _T("LISTBOX"), NULL, WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED,
                                 10, 10, 200, 200, host.m_hWnd, (HMENU)(UINT_PTR)kListId, NULL, NULL);
    ASSERT_NE((HWND)NULL, hWnd);
    CUIXListBox list;
    ASSERT_TRUE(list.SubclassWindow(hWnd));
    EXPECT_FALSE(list.GetStyle() & LBS_HASSTRINGS);
    const int nIndex = (int)list.SendMessage(LB_ADDSTRING, 0, (LPARAM)0x12345678);
    ASSERT_GE(nIndex, 0);
    EXPECT_EQ((LRESULT)0x12345678, list.SendMessage(LB_GETITEMDATA, nIndex));
    list.SetItemImage(nIndex, 3);
    EXPECT_EQ((LRESULT)0x12345678, list.SendMessage(LB_GETITEMDATA, nIndex));
    EXPECT_EQ(3, list.GetItemImage(nIndex));
    EXPECT_EQ(LB_ERR, list.SendMessage(LB_GETITEMDATA, 7));
    list.DestroyWindow();

    // With strings the caller's data lives beside the record's other fields; getters never make a record.
    CUIXListBox strings;
    Fill(strings, 0);
    EXPECT_EQ(0, strings.SendMessage(LB_GETITEMDATA, 1));
    EXPECT_EQ(-1, strings.GetItemImage(1));
    EXPECT_TRUE(strings.IsItemEnabled(1));
    strings.SetItemData(1, 77);
    strings.SetItemPinned(1, TRUE);
    EXPECT_EQ(77, (int)strings.GetItemData(1));
    EXPECT_TRUE(strings.IsItemPinned(1));
    strings.ResetPins();
    EXPECT_FALSE(strings.IsItemPinned(1));
    strings.DestroyWindow();
}

// Records where its pieces of text begin.
class CTabbedList : public CUIXListBox
{
public:
    std::vector<int> origins;
    int OnDrawItemContent(CDC* pDC, int nXOrigin, CRect rect, int nIndex, const CString& strText,
                          UINT nFormat) override
    {
        origins.push_back(nXOrigin);
        contentRect = rect;
        return CUIXListBox::OnDrawItemContent(pDC, nXOrigin, rect, nIndex, strText, nFormat);
    }
    int TabX(int nPiece, int nX, int nWidth, int nXOrigin, const CRect& rect) const
    {
        return NextTabX(nPiece, nX, nWidth, nXOrigin, rect);
    }
    CRect contentRect;
};

TEST_F(ListsTest, TabStopsAreDialogUnitsFromTheContentsEdge)
{
    CTabbedList list;
    Fill(list, LBS_USETABSTOPS);
    list.AddString(_T("a\tb\tc"));
    list.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_FALSE(list.origins.empty());
    CRect rectItem;
    list.GetItemRect(1, rectItem);
    // The origin is the row's left edge inside its 2-pixel margin, before the content margin.
    EXPECT_EQ(rectItem.left + 2, list.origins.back());
    EXPECT_GT(list.contentRect.left, list.origins.back());

    const int nUnit = ::MulDiv(32, LOWORD(::GetDialogBaseUnits()), 4);
    const CRect rect = list.contentRect;
    const int nOrigin = list.origins.back();
    struct Case { int piece, x, width, expected; } cases[] = {
        {0, rect.left, 3, nOrigin + rect.left + nUnit},
        {1, rect.left + nUnit, 3, nOrigin + rect.left + 2 * nUnit},
        // A piece reaching past the stop: the next starts 5 pixels after it.
        {0, rect.left, 3 * nUnit, rect.left + 3 * nUnit + 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, list.TabX(c.piece, c.x, c.width, nOrigin, rect)) << c.piece << " " << c.width;

    int stops[] = {10, 50};
    list.SetTabStops(2, stops);
    EXPECT_EQ(nOrigin + ::MulDiv(50, LOWORD(::GetDialogBaseUnits()), 4), list.TabX(1, rect.left, 1, nOrigin, rect));
    EXPECT_EQ(rect.left + 6, list.TabX(2, rect.left, 1, nOrigin, rect));
    list.SetTabStops();
    ASSERT_EQ(1, list.tabStops.GetSize());
    EXPECT_EQ(32, list.tabStops[0]);
    list.DestroyWindow();
}

TEST_F(ListsTest, PicturesOfAnEmptyListACaptionAndASelectedRow)
{
    CUIXListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, CRect(10, 10, 210, 250),
                            &host, kListId));
    list.SendMessage(UIXM_ONSETCONTROLVMMODE, TRUE);
    CRect rectClient;
    list.GetClientRect(rectClient);
    {
        Canvas canvas(rectClient.Width(), rectClient.Height(), RGB(0, 0, 0));
        PrintClient(&list, canvas);
        EXPECT_EQ(rectClient.Width() * rectClient.Height(), canvas.Count(kListBack));
    }
    list.AddCaption(_T("First"));
    list.AddString(_T("One"));
    list.AddSeparator();
    list.AddString(_T("Two"));
    list.AddString(_T("Three"));
    // Away from the captions: in a fixed-height list their lines may reach into the next row.
    list.SetCurSel(4);
    Canvas canvas(rectClient.Width(), rectClient.Height(), RGB(0, 0, 0));
    PrintClient(&list, canvas);

    // Each caption draws a line in the shadow colour across most of its row, under its text (in the large
    // font, which may reach below a fixed row's height); the separator only that.
    for (int nCaption : {0, 2}) {
        CRect rect;
        list.GetItemRect(nCaption, rect);
        int nLongest = 0;
        for (int y = rect.top; y < std::min<int>(rect.bottom + rect.Height(), rectClient.bottom); y++) {
            int nRun = 0;
            for (int x = 0; x < rectClient.Width(); x++)
                nRun += canvas.At(x, y) == g_uixGlobalData.colorButtonShadow;
            nLongest = std::max(nLongest, nRun);
        }
        EXPECT_GT(nLongest, rect.Width() / 2) << nCaption;
    }
    // The selected row is filled inside its 2-pixel side margins; the others keep the list's background.
    CRect rectSel;
    list.GetItemRect(4, rectSel);
    EXPECT_EQ(kItemSelected, canvas.At(rectSel.left + 2, rectSel.top + 1));
    EXPECT_EQ(kItemSelected, canvas.At(rectSel.right - 3, rectSel.bottom - 1));
    EXPECT_EQ(kListBack, canvas.At(rectSel.left + 1, rectSel.top + 1));
    CRect rectOne;
    list.GetItemRect(1, rectOne);
    EXPECT_EQ(kListBack, canvas.At(rectOne.left + 2, rectOne.top + 1));
    SaveWindowPicture(&list, _T("listbox"));
    list.DestroyWindow();
}

// ---- Header control ----

class HeaderTest : public ListsTest
{
protected:
    void Create(CUIXHeaderCtrl& header, DWORD dwStyle, int nItems)
    {
        ASSERT_TRUE(header.Create(WS_CHILD | WS_VISIBLE | HDS_BUTTONS | dwStyle, CRect(10, 10, 310, 50), &host,
                                  kListId));
        AddItems(header, nItems);
        Pump();
    }
    // Items of 80 pixels titled "Col".
    static void AddItems(CHeaderCtrl& header, int nItems)
    {
        for (int i = 0; i < nItems; i++) {
            HDITEM item = {};
            item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
            item.cxy = 80;
            item.fmt = HDF_STRING | HDF_LEFT;
            item.pszText = (LPTSTR)_T("Col");
            header.InsertItem(i, &item);
        }
    }
    static void Draw(CUIXHeaderCtrl& header)
    {
        CListsManager::Reset();
        CRect rect;
        header.GetClientRect(rect);
        Canvas canvas(rect.Width(), rect.Height());
        PrintClient(&header, canvas);
    }
};

TEST_F(HeaderTest, SortArrowsWithAndWithoutMultipleSort)
{
    CUIXHeaderCtrl header;
    Create(header, 0, 3);
    header.SetSortColumn(0, TRUE);
    header.SetSortColumn(2, FALSE, TRUE);
    EXPECT_EQ(0, header.GetColumnState(0));
    EXPECT_EQ(-1, header.GetColumnState(2));
    Draw(header);
    EXPECT_EQ(std::vector<BOOL>{FALSE}, CListsManager::arrows);

    header.EnableMultipleSort();
    header.SetSortColumn(0, TRUE, TRUE);
    EXPECT_EQ(1, header.GetColumnState(0));
    EXPECT_EQ(-1, header.GetColumnState(2));
    Draw(header);
    EXPECT_EQ((std::vector<BOOL>{TRUE, FALSE}), CListsManager::arrows);

    // Without the add flag one column remains.
    header.SetSortColumn(1);
    EXPECT_EQ(0, header.GetColumnState(0));
    EXPECT_EQ(1, header.GetColumnState(1));
    header.DestroyWindow();
}

TEST_F(HeaderTest, ClearingTheSortColumnsDoesNotRepaint)
{
    CUIXHeaderCtrl header;
    Create(header, 0, 2);
    header.SetSortColumn(1);
    header.ValidateRect(NULL);
    header.SetSortColumn(-1);
    EXPECT_FALSE(header.GetUpdateRect(NULL));
    EXPECT_EQ(0, header.GetColumnState(1));
    // Setting one repaints at once.
    CListsManager::Reset();
    header.SetSortColumn(0);
    EXPECT_FALSE(CListsManager::faces.empty());
    header.DestroyWindow();
}

TEST_F(HeaderTest, AnEmptyHeaderIsOneFace)
{
    CUIXHeaderCtrl header;
    Create(header, 0, 0);
    Draw(header);
    CRect rect;
    header.GetClientRect(rect);
    ASSERT_EQ(1u, CListsManager::faces.size());
    EXPECT_EQ(CRect(rect.left, rect.top, rect.right + 1, rect.bottom), CListsManager::faces[0].rect);
    header.DestroyWindow();
}

TEST_F(HeaderTest, AFilterBarsLowerHalfIsLeftAsTheSystemDrewIt)
{
    CUIXHeaderCtrl header;
    Create(header, HDS_FILTERBAR, 2);
    CHeaderCtrl plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_FILTERBAR, CRect(10, 60, 310, 100), &host,
                             kListId + 1));
    AddItems(plain, 2);
    CRect rectItem;
    header.GetItemRect(0, rectItem);
    CRect rect;
    header.GetClientRect(rect);
    Canvas ours(rect.Width(), rect.Height()), system(rect.Width(), rect.Height());
    CListsManager::Reset();
    PrintClient(&header, ours);
    PrintClient(&plain, system);
    ASSERT_EQ(3u, CListsManager::faces.size());
    EXPECT_EQ(rectItem.top + rectItem.Height() / 2, CListsManager::faces[0].rect.bottom);
    const int yMid = rectItem.top + rectItem.Height() / 2;
    int nDifferent = 0;
    for (int y = yMid; y < rectItem.bottom; y++)
        for (int x = rectItem.left; x < rectItem.right; x++)
            nDifferent += ours.At(x, y) != system.At(x, y);
    EXPECT_EQ(0, nDifferent);
    EXPECT_EQ(kHeaderFace, ours.At(rectItem.left + 2, rectItem.top + 1));
    plain.DestroyWindow();
    header.DestroyWindow();
}

TEST_F(HeaderTest, NothingStaysPressedAfterAReleaseOutside)
{
    CUIXHeaderCtrl header;
    Create(header, 0, 2);
    CRect rectItem;
    header.GetItemRect(0, rectItem);
    const CPoint ptIn = rectItem.CenterPoint();
    CursorTo(&header, ptIn);
    DispatchAsLoop(header.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptIn.x, ptIn.y));
    EXPECT_TRUE(header.pressed);
    Draw(header);
    ASSERT_FALSE(CListsManager::faces.empty());
    EXPECT_TRUE(CListsManager::faces[0].pressed);

    const CPoint ptOut(ptIn.x, rectItem.bottom + 40);
    CursorTo(&header, ptOut);
    DispatchAsLoop(header.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(ptOut.x, ptOut.y));
    Pump();
    EXPECT_FALSE(header.pressed);
    CursorTo(&header, ptIn);
    Draw(header);
    for (const auto& face : CListsManager::faces)
        EXPECT_FALSE(face.pressed);
    header.DestroyWindow();
}

// ---- List control ----

// Shift held through the system's input until GetAsyncKeyState sees it.
class HeldShift
{
public:
    HeldShift() { Toggle(TRUE); }
    ~HeldShift() { Toggle(FALSE); }
    // A key pressed through SendInput is not down in the X server's keyboard: a focus change the X server reports
    // late releases it again, so a step that needs it asks whether it is still down.
    static BOOL IsDown() { return (::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0; }

private:
    static void Toggle(BOOL bDown)
    {
        const auto reached = [bDown] { return ((::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0) == (bDown != FALSE); };
        for (int nTry = 0; nTry < 5 && !reached(); nTry++) {
            RealKey(VK_SHIFT, bDown);
            PumpUntil(reached, 200);
        }
    }
};

// Sorts its items by their data; row 1 has a background of its own.
class CSortingList : public CUIXListCtrl
{
public:
    int OnCompareItems(LPARAM lParam1, LPARAM lParam2, int) override { return (int)(lParam1 - lParam2); }
    COLORREF OnGetCellBkColor(int nRow, int nColumn) override
    {
        return nRow == 1 ? kCellRed : CUIXListCtrl::OnGetCellBkColor(nRow, nColumn);
    }
};

class ListCtrlTest : public ListsTest
{
protected:
    void Create(CUIXListCtrl& list, int nItems = 3)
    {
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 10, 330, 250), &host, kListId));
        for (int c = 0; c < 3; c++)
            list.InsertColumn(c, _T("Col"), LVCFMT_LEFT, 100);
        for (int i = 0; i < nItems; i++) {
            list.InsertItem(i, _T("x"));
            list.SetItemData(i, nItems - i);
        }
        Pump();
    }
    // A click on a column header, as the mouse makes it. Shift goes down between the press and the release: the
    // press may move the focus, and a focus change takes the keyboard's state again from the display.
    // A click on a column's header; with bShift, TRUE when Shift was down through the whole click.
    static BOOL ClickColumn(CUIXListCtrl& list, int nColumn, BOOL bShift = FALSE)
    {
        CUIXHeaderCtrl& header = list.GetHeaderCtrl();
        CRect rect;
        header.GetItemRect(nColumn, rect);
        const CPoint point = rect.CenterPoint();
        CursorTo(&header, point);
        DispatchAsLoop(header.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        std::unique_ptr<HeldShift> shift(bShift ? new HeldShift : nullptr);
        const BOOL bHeldBefore = HeldShift::IsDown();
        DispatchAsLoop(header.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        const BOOL bHeld = bHeldBefore && HeldShift::IsDown();
        shift.reset();
        Pump();
        return bHeld;
    }
};

TEST_F(ListCtrlTest, ClicksAlternateTheDirectionAndShiftAddsOnlyWithMultipleSort)
{
    CSortingList list;
    Create(list);
    ASSERT_NE((HWND)NULL, list.GetHeaderCtrl().GetSafeHwnd());
    ClickColumn(list, 1);
    EXPECT_EQ(1, list.GetSortColumn());
    EXPECT_TRUE(list.IsAscending());
    EXPECT_EQ(1, (int)list.GetItemData(0));
    ClickColumn(list, 1);
    EXPECT_FALSE(list.IsAscending());
    EXPECT_EQ(-1, list.GetHeaderCtrl().GetColumnState(1));
    EXPECT_EQ(3, (int)list.GetItemData(0));
    ClickColumn(list, 1);
    EXPECT_TRUE(list.IsAscending());

    ClickColumn(list, 2, TRUE);
    EXPECT_EQ(0, list.GetHeaderCtrl().GetColumnState(1));
    EXPECT_EQ(1, list.GetHeaderCtrl().GetColumnState(2));

    list.GetHeaderCtrl().EnableMultipleSort();
    // A click whose Shift was released on the way is made again from a fresh sort: a plain click on column 2 first,
    // so that column 0's click sorts it ascending whatever the failed try left.
    BOOL bShiftHeld = FALSE;
    for (int nTry = 0; nTry < 5 && !bShiftHeld; nTry++) {
        ClickColumn(list, 2);
        ClickColumn(list, 0);
        bShiftHeld = ClickColumn(list, 1, TRUE);
    }
    ASSERT_TRUE(bShiftHeld) << "Shift was never held through a click";
    EXPECT_EQ(1, list.GetHeaderCtrl().GetColumnState(0));
    EXPECT_EQ(1, list.GetHeaderCtrl().GetColumnState(1));
    EXPECT_EQ(1, list.GetSortColumn());

    // Neither the column clicks nor the custom drawing reach the parent.
    list.SetFocus();
    list.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    for (int nCode : host.notifyCodes) {
        EXPECT_NE((int)LVN_COLUMNCLICK, nCode);
        EXPECT_NE((int)NM_CUSTOMDRAW, nCode);
    }
    list.DestroyWindow();
}

TEST_F(ListCtrlTest, TheSortTintFallsOnlyOnNormalCells)
{
    CSortingList list;
    Create(list);
    list.SetBkColor(RGB(255, 255, 255));
    list.InitColors();
    list.EnableMarkSortedColumn(TRUE, FALSE);
    list.Sort(1);
    list.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Pump();
    CRect rectClient;
    list.GetClientRect(rectClient);
    Canvas canvas(rectClient.Width(), rectClient.Height());
    CClientDC dc(&list);
    ::BitBlt(canvas.dc, 0, 0, rectClient.Width(), rectClient.Height(), dc.GetSafeHdc(), 0, 0, SRCCOPY);
    SaveWindowPicture(&list, _T("listctrl"));

    const COLORREF clrMarked = list.GetMarkedColor();
    ASSERT_NE(RGB(255, 255, 255), clrMarked);
    CRect rect0, rect1, rectColumn0;
    list.GetSubItemRect(0, 1, LVIR_BOUNDS, rect0);
    list.GetSubItemRect(1, 1, LVIR_BOUNDS, rect1);
    list.GetHeaderCtrl().GetItemRect(0, rectColumn0);
    EXPECT_EQ(clrMarked, canvas.At(rect0.right - 4, rect0.CenterPoint().y));
    EXPECT_EQ(kCellRed, canvas.At(rect1.right - 4, rect1.CenterPoint().y));
    // Below the rows the sorted column's strip is tinted, the others are not.
    const int yBelow = rectClient.bottom - 3;
    EXPECT_EQ(clrMarked, canvas.At(rect0.CenterPoint().x, yBelow));
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(rectColumn0.CenterPoint().x, yBelow));
    list.DestroyWindow();
}


// A column of long texts, cut with an ellipsis, widened by a drag of its header divider in small steps as a hand makes
// them, then narrowed again, through the system's input queue (the header's own tracking runs as it does for a
// person): every row shows what a fresh paint of the list shows, with no pieces of an old ellipsis and no letters
// missing.
TEST_F(ListCtrlTest, AColumnsDividerDraggedLeavesNoStrayPixelsInTheRows)
{
    CUIXListCtrl list;
    Create(list, 0);
    const TCHAR* const texts[] = {
        _T("A title much longer than its column is wide"), _T("Cooking with computers: surreptitious balance sheets"),
        _T("Is anger the enemy? Silicon Valley gastronomic treats"), _T("Life without fear, onions, leeks and garlic"),
        _T("Prolonged data deprivation: four case studies"), _T("Secrets of Silicon Valley and straight talk about it"),
    };
    const int kLong = 1;
    for (int i = 0; i < (int)(sizeof(texts) / sizeof(texts[0])); i++) {
        list.InsertItem(i, _T("x"));
        list.SetItemText(i, kLong, texts[i]);
    }
    CHeaderCtrl& header = list.GetHeaderCtrl();
    const auto painted = [&list] { return !::GetUpdateRect(list.m_hWnd, NULL, FALSE); };
    list.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ASSERT_TRUE(PumpUntil(painted));
    const struct
    {
        const TCHAR* name;
        std::vector<int> steps;
    } drags[] = {
        {_T("listctrl_divider_widened"), {3, 5, 2, 7, 4, 6, 3, 9, 5, 4, 8, 6, 2, 7, 5, 3, 11, 4, 6, 5}},
        {_T("listctrl_divider_narrowed"), {-4, -6, -3, -8, -5, -2, -7, -4, -9, -3, -6, -5}},
    };
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.name);
        ASSERT_NO_FATAL_FAILURE(DragHeaderDivider(header, kLong, drag.steps, painted));
        SaveWindowPicture(&list, drag.name);
        EXPECT_EQ(PixelsARepaintChanges(list), 0);
    }
    list.DestroyWindow();
}

} // namespace
