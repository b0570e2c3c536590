// The popup menu bar: items from a menu and back, columns, the submenu delay and its timers, keys, mouse
// forwarding and choosing an item.
#include "UIXPopupMenuBar.h"

#include "UIXCommandManager.h"
#include "UIXCustomizeButton.h"

#include "UIXBaseRibbonElement.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXKeyboardManager.h"
#include "UIXMenuBar.h"
#include "UIXMenuGlyphs.h"
#include "UIXPopupMenu.h"
#include "UIXRegistry.h"
#include "UIXRegistryScope.h"
#include "UIXShowAllButton.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <afxpriv.h>
#include <oleacc.h>

#include <algorithm>

// Runs the list of items inside a popup menu window, from reading a Windows menu to sending the
// chosen command. ImportFromMenu creates the items; CalcSize then measures them and records the
// column edges that AdjustLocations needs when it places the items or shifts them for scrolling.
// SetHighlightedButton moves the highlight and settles what happens to an open submenu, with two
// timers and the DelayedOpenButton and DelayedCloseButton pointers holding what is still pending.
// Enter and mnemonics go through HandleButtonClick to InvokeItemCommand, which delivers the
// command and destroys the popup. Mouse messages outside the bar are passed to the parent menus or
// the toolbar that opened them.
IMPLEMENT_SERIAL(CUIXPopupMenuBar, CUIXToolBar, 1)

BEGIN_MESSAGE_MAP(CUIXPopupMenuBar, CUIXToolBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_NCPAINT()
    ON_WM_NCCALCSIZE()
    ON_COMMAND(ID_UIX_TOOLBAR_TEXT, &CUIXPopupMenuBar::OnShowTextOnly)
    ON_COMMAND(ID_UIX_TOOLBAR_IMAGE_AND_TEXT, &CUIXPopupMenuBar::OnShowImageAndText)
END_MESSAGE_MAP()

int CUIXPopupMenuBar::MenuShowDelay = -1;
// Shared by all popup bars: InvokeItemCommand stores the index of the chosen item here before the
// popup goes, or -1 when a hidden command was run by its mnemonic and no item stands for it.
int CUIXPopupMenuBar::LastChosenIndex = -1;

namespace {

// The height a separator item takes in a menu.
const int kSeparatorHeight = 8;
// Command id of items that can never be chosen or highlighted.
const UINT kInertCommand = (UINT)-2;
// Command id of an item that opens a submenu.
const UINT kSubMenuCommand = (UINT)-1;
// Command id of an item that acts by itself (a quick-customize item): choosing it closes the menu, no command goes.
const UINT kSelfActingCommand = (UINT)-20;
// Kept in the same Style word as the TBBS flags. ImportFromMenu sets it for MFT_MENUBREAK items,
// and CalcSize and LayOutItems start a new column at such an item.
const UINT kColumnBreakStyle = 0x20000000;
// Both timers are used as one-shots: OnTimer kills the timer first and then acts on it.
const UINT_PTR kOpenSubMenuTimer = 1;
const UINT_PTR kCloseSubMenuTimer = 2;
const int kDefaultMenuShowDelay = 500;
const UINT kMaxMenuShowDelay = 5000;
// An item with a tab after its first character needs room before its shortcut text.
const int kShortcutGap = 10;
// Item text beyond this length is cut on import; the buffer there has one character more for the
// terminator.
const int kMaxItemText = 1024;

BOOL IsSeparator(const CUIXToolbarButton* pButton)
{
    return (pButton->Style & TBBS_SEPARATOR) != 0;
}

// Tells which message InvokeItemCommand posts to the owner: ids in this range go as WM_SYSCOMMAND,
// the others as WM_COMMAND. SC_CLOSE (0xF060) is inside; the upper bound 0xF1F0 itself is not.
BOOL IsSystemCommand(UINT uiCmd)
{
    return uiCmd >= 0xF000 && uiCmd < 0xF1F0;
}

// The frame a popup reports to: the active in-place frame, else the window's top-level frame.
CFrameWnd* FindTopFrame(CWnd* pWnd)
{
    return pWnd != NULL ? pWnd->GetTopLevelFrame() : NULL;
}

} // namespace

// Several start values carry meaning: -1 for MaxWidth and MinWidth sets no limit, because CalcSize
// tests for values above 0; (-1, -1) in InitialCursorPos means that no resting pointer position is
// held; a separator margin of 0 tells AdjustLocations to work the margins out.
CUIXPopupMenuBar::CUIXPopupMenuBar()
    : windowBrush(FALSE), NoImageGutter(FALSE), RelatedToolBar(NULL), DefaultCommandId(0), DelayedOpenButton(NULL),
      DelayedCloseButton(NULL), NoButtonDownYet(TRUE), ScrollOffset(0),
      SeparatorLeftMargin(0), SeparatorRightMargin(0), AllCommandsShown(TRUE), MaxWidth(-1), MinWidth(-1),
      HiddenCommands(10), InCommand(FALSE), ReturnsCommand(FALSE), ClickArmed(TRUE), PaletteMode(FALSE),
      PaletteRows(1), DropDownListMode(FALSE), PageSize(0), InPageMove(FALSE), Resizing(FALSE),
      InitialCursorPos(-1, -1), GutterBesideLogo(FALSE)
{
    MenuMode = TRUE;
    NoLayoutOnSize = FALSE;
}

CUIXPopupMenuBar::~CUIXPopupMenuBar() = default;

// Reads the user's submenu delay once and keeps it in the static for all bars. The stored result
// lies between 0 and 5000, so it can't be mistaken for the -1 that means "not read yet".
void CUIXPopupMenuBar::ReadMenuShowDelay()
{
    if (MenuShowDelay != -1)
        return;
    // Set before the registry is tried, so a missing key or value leaves 500 and later bars don't
    // try again.
    MenuShowDelay = kDefaultMenuShowDelay;
    CUIXRegistryScope scope;
    CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
    CString strDelay;
    if (!reg.Open(_T("Control Panel\\Desktop")) || !reg.ReadString(_T("MenuShowDelay"), strDelay))
        return;
    // Compared unsigned, so a negative value is as long as the longest.
    UINT uiDelay = (UINT)_ttoi(strDelay);
    // "400" gives 400 and "9000" gives 5000; "-1" turns into 4294967295 as unsigned and so also
    // gives 5000. Text that is not a number gives 0, which is no delay.
    MenuShowDelay = (int)std::min(uiDelay, kMaxMenuShowDelay);
}

// Besides creating the window, records where the pointer rests. OnMouseMove ignores moves until
// the pointer leaves that spot, and AdjustLocations uses it while the popup is not visible yet.
int CUIXPopupMenuBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    ReadMenuShowDelay();
    ::GetCursorPos(&InitialCursorPos);
    return 0;
}

// Stops both timers and drops the pointers they work on before the submenus are told to close, so
// no tick can reach an item through them afterwards.
void CUIXPopupMenuBar::OnDestroy()
{
    KillTimer(kOpenSubMenuTimer);
    KillTimer(kCloseSubMenuTimer);
    DelayedOpenButton = NULL;
    DelayedCloseButton = NULL;
    for (int i = 0; i < GetCount(); i++) {
        CUIXToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, GetButton(i));
        if (pItem != NULL && pItem->PopupMenu != NULL && pItem->PopupMenu->GetSafeHwnd() != NULL) {
            pItem->PopupMenu->CommitCustomization();
            // Posted, not sent: the submenu handles its closing after this handler has returned,
            // not in the middle of the loop over the items.
            pItem->PopupMenu->PostMessage(WM_CLOSE);
        }
    }
    CUIXToolBar::OnDestroy();
}

// A context-menu request or an Alt key press counts whatever window it is meant for. A mouse press
// counts when it was delivered to this bar but lies outside its client area.
BOOL CUIXPopupMenuBar::IsPopupClosingMessage(const MSG* pMsg) const
{
    switch (pMsg->message) {
    case WM_CONTEXTMENU:
    case WM_SYSKEYDOWN:
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        // The capture delivers presses anywhere in the bar's client coordinates.
        CRect rectClient;
        GetClientRect(rectClient);
        // The casts to short keep the sign: a press 10 pixels left of the bar arrives as 0xFFF6
        // and must be read as -10, not 65526.
        return pMsg->hwnd == m_hWnd &&
               !rectClient.PtInRect(CPoint((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam)));
    }
    default:
        return FALSE;
    }
}

// Gives NULL when the bar's parent is not a popup menu, so callers have to check the result.
CUIXPopupMenu* CUIXPopupMenuBar::GetParentPopupMenu() const
{
    return DYNAMIC_DOWNCAST(CUIXPopupMenu, GetParent());
}

CSize CUIXPopupMenuBar::GetCurrentMenuImageSize() const
{
    if (RelatedToolBar != NULL && RelatedToolBar->Locked)
        return RelatedToolBar->GetImageSize();
    return CUIXToolBar::GetMenuImageSize();
}

//////////////////////////////////////////////////////////////////////////////
// Items

BOOL CUIXPopupMenuBar::IsPersonalized(BOOL bShowAllCommands)
{
    // All four conditions must hold before rarely used items are left out; until enough usage has
    // been counted, the menu is shown in full.
    return !bShowAllCommands && !CUIXMenuBar::AllCommandsShown && CUIXMenuBar::RecentlyUsedMenus &&
           UsageCount.HasEnoughData();
}

// Records a rarely used command that ImportFromMenu leaves out of the bar. Clearing
// AllCommandsShown is what lets OnMnemonicKey look into HiddenCommands.
void CUIXPopupMenuBar::HideCommand(UINT uiCmd, const CString& strText)
{
    // A command that is not permitted gets no key and doesn't count as hidden, so its mnemonic
    // can't run it.
    if (NonPermittedCommands.Find(uiCmd) != NULL)
        return;
    AllCommandsShown = FALSE;
    // The hidden command keeps its mnemonic: the key still runs it although the item is not shown.
    const int iAmpersand = strText.Find(_T('&'));
    // An ampersand at the very end has no letter after it and is passed over. "&Open" stores its
    // command under 'O'; when two hidden commands share a letter, the later one replaces the
    // earlier.
    if (iAmpersand >= 0 && iAmpersand < strText.GetLength() - 1) {
        CString strKey(strText[iAmpersand + 1]);
        strKey.MakeUpper();
        HiddenCommands.SetAt((UINT)strKey[0], uiCmd);
    }
}

// Rebuilds the bar from a Windows menu. The old items and hidden commands go first, so a NULL or
// invalid handle leaves the bar empty and returns FALSE.
BOOL CUIXPopupMenuBar::ImportFromMenu(HMENU hMenu, BOOL bShowAllCommands)
{
    RemoveAllButtons();
    AllCommandsShown = TRUE;
    HiddenCommands.RemoveAll();
    if (hMenu == NULL || !::IsMenu(hMenu))
        return FALSE;

    // The menu's owner is looked for in three steps: the popup's message window, then the
    // top-level frame, then the application's main window.
    CUIXPopupMenu* pPopup = GetParentPopupMenu();
    CWnd* pTarget = pPopup != NULL && pPopup->MessageWnd != NULL ? pPopup->MessageWnd : NULL;
    if (pTarget == NULL)
        pTarget = FindTopFrame(this);
    if (pTarget == NULL)
        pTarget = AfxGetMainWnd();
    // Must come before the items are counted and read: on this message the owner may add, remove,
    // check or disable items, and the loop below has to see the result.
    if (pTarget->GetSafeHwnd() != NULL)
        pTarget->SendMessage(WM_INITMENUPOPUP, (WPARAM)hMenu, (LPARAM)LOWORD(ScrollOffset));
    // In context-help mode a submenu shows every command, so that any of them can be asked about.
    if (CUIXToolBar::IsHelpMode() && pPopup != NULL && pPopup->GetParentPopupMenu() != NULL)
        bShowAllCommands = TRUE;
    const BOOL bPersonalized = IsPersonalized(bShowAllCommands);

    int nCount = ::GetMenuItemCount(hMenu);
    BOOL bPrevSeparator = TRUE; // a menu never starts with a separator
    for (int i = 0; i < nCount; i++) {
        TCHAR szText[kMaxItemText + 1] = {};
        ::GetMenuString(hMenu, i, szText, kMaxItemText, MF_BYPOSITION);
        MENUITEMINFO info = {sizeof(MENUITEMINFO)};
        info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE | MIIM_DATA;
        if (!::GetMenuItemInfo(hMenu, i, TRUE, &info))
            continue;
        // For an item with a submenu the high byte of this value holds the number of its items.
        // The flags tested below lie in the low byte and mean the same for both kinds of item.
        UINT nState = ::GetMenuState(hMenu, i, MF_BYPOSITION);
        if (info.fType & MFT_SEPARATOR) {
            // Drops a separator that opens the menu, follows another one or is the last entry.
            if (!bPrevSeparator && i != nCount - 1)
                InsertSeparator();
            bPrevSeparator = TRUE;
            continue;
        }
        bPrevSeparator = FALSE;
        // An item with a submenu loses its own id here: the other methods recognise it by
        // kSubMenuCommand.
        UINT uiCmd = info.hSubMenu != NULL ? kSubMenuCommand : info.wID;
        if (bPersonalized && IsCommandRarelyUsed(uiCmd)) {
            HideCommand(uiCmd, szText);
            continue;
        }
        const BOOL bUserImage = CUIXCommandManager::GetInstance()->GetCmdImage(uiCmd, TRUE) >= 0;
        CUIXToolbarMenuButton* pItem = new CUIXToolbarMenuButton(uiCmd, info.hSubMenu, -1, szText, bUserImage);
        pItem->ShowText = TRUE;
        // The image stays off until the item is in the bar; after the insertion it is switched on
        // if the item has an image index.
        pItem->ShowImage = FALSE;
        pItem->ItemData = info.dwItemData;
        // A negative result means the bar did not take the item, so it is still owned here and has
        // to be deleted.
        if (InsertButton(pItem) < 0) {
            delete pItem;
            continue;
        }
        pItem->ShowImage = pItem->GetImageIndex() >= 0;
        if (nState & (MF_GRAYED | MF_DISABLED))
            pItem->Style |= TBBS_DISABLED;
        if (nState & MF_CHECKED) {
            pItem->Style |= TBBS_CHECKED;
            pItem->IsRadio = (info.fType & MFT_RADIOCHECK) != 0;
        }
        if (info.fType & MFT_MENUBREAK)
            pItem->Style |= kColumnBreakStyle;
    }
    // A separator that ends up last (its followers were all separators) goes.
    CUIXToolbarButton* pLast = GetButton(GetCount() - 1);
    if (pLast != NULL && IsSeparator(pLast))
        RemoveButton(GetCount() - 1);
    // GMDI_USEDISABLED lets a disabled item count as the default too. The call returns -1 for a
    // menu without a default item, which is stored as 0, the value CalcSize reads as "none".
    DefaultCommandId = ::GetMenuDefaultItem(hMenu, FALSE, GMDI_USEDISABLED);
    if (DefaultCommandId == (UINT)-1)
        DefaultCommandId = 0;
    return TRUE;
}

// Builds a new Windows menu from the items, the reverse of ImportFromMenu. Nothing here keeps the
// handle, so the caller owns it and must destroy it or hand it on. Returns NULL if the menu can't
// be created.
HMENU CUIXPopupMenuBar::ExportToMenu() const
{
    HMENU hMenu = ::CreatePopupMenu();
    if (hMenu == NULL)
        return NULL;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (IsSeparator(pButton)) {
            ::AppendMenu(hMenu, MF_SEPARATOR, 0, NULL);
            continue;
        }
        CUIXToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pButton);
        if (pItem == NULL)
            continue;
        // A handle here makes the entry a submenu; NULL makes it a plain command with the item's
        // id.
        HMENU hSubMenu = pItem->CreateMenuHandle();
        if (hSubMenu != NULL) {
            UINT uiFlags = MF_POPUP | ((pItem->Style & kColumnBreakStyle) ? MF_MENUBREAK : 0);
            // On success the new menu owns the submenu and destroys it along with itself. On
            // failure nobody does, so it is destroyed here.
            if (!::AppendMenu(hMenu, uiFlags, (UINT_PTR)hSubMenu, pItem->Text))
                ::DestroyMenu(hSubMenu);
        } else {
            ::AppendMenu(hMenu, MF_STRING, pItem->CommandId, pItem->Text);
        }
    }
    ::SetMenuDefaultItem(hMenu, DefaultCommandId, FALSE);
    return hMenu;
}

//////////////////////////////////////////////////////////////////////////////
// Measuring and layout

int CUIXPopupMenuBar::GetGutterWidth() const
{
    if (NoImageGutter)
        return 0;
    int nMargin = CUIXVisualManager::GetInstance()->GetMenuImageMargin();
    int nWidth = CUIXToolBar::GetMenuImageSize().cx;
    CUIXPopupMenu* pPopup = GetParentPopupMenu();
    if (pPopup != NULL && pPopup->GutterStyle == 0)
        return 4 * nMargin + 2 * nWidth + 4;
    return nWidth + 2 * nMargin + 2;
}

// Measures all items and fills ColumnEdges with the right edge of each column. LayOutItems reads
// these edges, so this has to run before a menu with columns is laid out.
CSize CUIXPopupMenuBar::CalcSize(BOOL)
{
    // Forces the next AdjustLocations to place every item anew: item sizes or column edges may
    // have changed, and shifting the old rectangles would keep stale ones.
    laidOut.valid = FALSE;
    ColumnEdges.RemoveAll();
    if (GetCount() == 0)
        return GetMinimumSize();
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&g_uixGlobalData.fontRegular);
    CSize sizeImage = CUIXToolBar::GetMenuImageSize() + CSize(2, 2);
    sizeImage.cy = std::max((int)sizeImage.cy, g_uixGlobalData.textHeight);
    int nColumnWidth = 0;
    int nColumnHeight = 0;
    CSize sizeTotal(0, 0);
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if ((pButton->Style & kColumnBreakStyle) && !CustomizeMode) {
            // A break on the first item finds an empty column and opens no new one.
            if (nColumnWidth != 0 && nColumnHeight != 0) {
                sizeTotal.cy = std::max((int)sizeTotal.cy, nColumnHeight);
                // The extra pixel separates the columns. Columns 100 and 80 wide give a first edge
                // of 101 and a total of 101 + 80 + 2 = 183, so ColumnEdges becomes 101, 183.
                sizeTotal.cx += nColumnWidth + 1;
                ColumnEdges.Add(sizeTotal.cx);
            }
            nColumnWidth = nColumnHeight = 0;
        }
        if (IsSeparator(pButton)) {
            nColumnHeight += kSeparatorHeight;
            continue;
        }
        BOOL bDefault = DefaultCommandId != 0 && pButton->CommandId == DefaultCommandId;
        // The default item is measured in bold, which is wider; the regular font returns right
        // after, so that the next item is measured correctly.
        CFont* pOldItemFont = bDefault ? dc.SelectObject(&g_uixGlobalData.fontBold) : NULL;
        CSize size = pButton->OnCalculateSize(&dc, sizeImage, TRUE);
        if (pOldItemFont != NULL)
            dc.SelectObject(pOldItemFont);
        if (pButton->Text.Find(_T('\t')) > 0)
            size.cx += kShortcutGap;
        // The 2 pixels are the border added to the total below. With a MaxWidth of 200 an item of
        // 198 fits and one of 199 does not.
        pButton->TextFitsMenu = !(MaxWidth > 0 && size.cx > MaxWidth - 2);
        nColumnWidth = std::max(nColumnWidth, (int)size.cx);
        nColumnHeight += size.cy;
    }
    dc.SelectObject(pOldFont);
    sizeTotal.cy = std::max((int)sizeTotal.cy, nColumnHeight);
    sizeTotal.cx += nColumnWidth;
    sizeTotal += CSize(2, 2);
    if (MaxWidth > 0)
        sizeTotal.cx = std::min((int)sizeTotal.cx, MaxWidth);
    // Applied after the upper limit, so MinWidth wins if the two contradict each other.
    if (MinWidth > 0)
        sizeTotal.cx = std::max((int)sizeTotal.cx, MinWidth);
    // Added after the limits, so that the last column ends at the bar's final width and not at the
    // width its items asked for.
    ColumnEdges.Add(sizeTotal.cx);
    return sizeTotal;
}

// Brings the item rectangles in line with the bar's size and scroll position. It first tries to
// shift the existing layout and does a full one only if that is refused; mnemonics and tooltips
// are refreshed in both cases.
void CUIXPopupMenuBar::AdjustLocations()
{
    if (GetSafeHwnd() == NULL || NoLayoutOnSize)
        return;
    // Worked out on the first layout and then kept; 0 marks them as not yet known.
    if (SeparatorLeftMargin == 0) {
        SeparatorLeftMargin = CUIXToolBar::GetMenuImageSize().cx / 2 + 3;
        SeparatorRightMargin = CUIXMenuGlyphs::GetGlyphSize().cx;
    }
    CRect rectClient;
    GetClientRect(rectClient);
    if (!ScrollLocations(rectClient))
        LayOutItems(rectClient);
    BuildMnemonicMap();
    // The release of the click that opened the menu must not choose the item it lands on (once disarmed,
    // the cursor has nothing more to say).
    if (ClickArmed) {
        // While the popup is still being made (not shown yet) no message has run since the bar read the pointer
        // on creation: reading it again would cost a round trip to the display for each layout.
        CPoint ptCursor = InitialCursorPos;
        CWnd* pFrame = GetParent();
        if (ptCursor == CPoint(-1, -1) || pFrame == NULL || pFrame->IsWindowVisible())
            ::GetCursorPos(&ptCursor);
        ScreenToClient(&ptCursor);
        if (HitTest(ptCursor) >= 0)
            ClickArmed = FALSE;
    }
    UpdateTooltips();
}

// Tries to reuse the last layout by moving the items up or down. TRUE means the rectangles are
// right, also when nothing had to move; FALSE asks the caller for LayOutItems, because the width,
// the item count, the row height or the customize mode has changed.
BOOL CUIXPopupMenuBar::ScrollLocations(const CRect& rectClient)
{
    const int nRowHeight = GetRowHeight();
    lastScrollDelta = 0;
    // The items' places follow the bar's width, never its height: a bar that only grows or shrinks downwards
    // (scroll buttons coming or going) keeps them.
    const BOOL bSameWidth = laidOut.client.left == rectClient.left && laidOut.client.top == rectClient.top &&
                            laidOut.client.right == rectClient.right;
    if (!laidOut.valid || !bSameWidth || laidOut.count != GetCount() || laidOut.rowHeight != nRowHeight ||
        laidOut.customize != CustomizeMode)
        return FALSE;
    // Scrolling from offset 2 to 5 with rows of 20 gives (2 - 5) * 20 = -60: the items move up by
    // 60.
    const int dy = (laidOut.scrollOffset - ScrollOffset) * nRowHeight;
    // Has to follow each shift, or the next call would add the same distance again.
    laidOut.scrollOffset = ScrollOffset;
    lastScrollDelta = dy;
    if (dy == 0)
        return TRUE;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        pButton->Rect.top += dy;
        pButton->Rect.bottom += dy;
        pButton->OnMove();
    }
    return TRUE;
}

// Places each item from its measured height and the column edges of CalcSize, then records the
// conditions under which this layout stays valid.
void CUIXPopupMenuBar::LayOutItems(const CRect& rectClient)
{
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&g_uixGlobalData.fontRegular);
    CSize sizeImage = CUIXToolBar::GetMenuImageSize() + CSize(2, 2);
    sizeImage.cy = std::max((int)sizeImage.cy, g_uixGlobalData.textHeight);
    // One pixel stays free at the top, and scrolled rows lie above the client area: at offset 3
    // with rows of 20 the first item starts at 1 - 60 = -59.
    const int yTop = rectClient.top + 1 - GetRowHeight() * ScrollOffset;
    int y = yTop;
    int x = rectClient.left;
    int iColumn = 0;
    // In customize mode, or before CalcSize has filled the edges, the items form a single column
    // across the full client width.
    BOOL bColumns = !CustomizeMode && ColumnEdges.GetSize() > 0;
    int xRight = bColumns ? (int)ColumnEdges[0] : rectClient.Width();
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        // The comparison with yTop keeps a break on the first item from leaving an empty column.
        // With edges 101 and 183, the first column runs from 0 to 101 and the second from 102 to
        // 183.
        if ((pButton->Style & kColumnBreakStyle) && bColumns && y != yTop) {
            y = yTop;
            x = xRight + 1;
            if (++iColumn < ColumnEdges.GetSize())
                xRight = ColumnEdges[iColumn];
        }
        CRect rect;
        if (IsSeparator(pButton))
            rect.SetRect(x + SeparatorLeftMargin, y, xRight + rectClient.left - SeparatorRightMargin,
                         y + kSeparatorHeight);
        else
            rect.SetRect(x, y, xRight + rectClient.left, y + pButton->OnCalculateSize(&dc, sizeImage, TRUE).cy);
        // OnMove is called just for items whose place has really changed.
        if (rect != CRect(pButton->Rect)) {
            pButton->Rect = rect;
            pButton->OnMove();
        }
        y += rect.Height();
    }
    dc.SelectObject(pOldFont);
    // ScrollLocations compares against this record; without it each scroll step would need a full
    // layout and a measuring of every item.
    laidOut = {TRUE, rectClient, ScrollOffset, (int)GetCount(), GetRowHeight(), CustomizeMode};
}

void CUIXPopupMenuBar::DrawSeparator(CDC* pDC, const CRect& rect, BOOL)
{
    CUIXVisualManager::GetInstance()->OnDrawSeparator(pDC, this, rect, FALSE);
}

// Marks stretches of rarely used items behind the menu. It works in a popup opened from a button,
// with recently used menus switched on and outside customize mode.
void CUIXPopupMenuBar::DrawBackgroundExtras(CDC* pDC)
{
    CUIXPopupMenu* pPopup = GetParentPopupMenu();
    if (CustomizeMode || !CUIXMenuBar::RecentlyUsedMenus || pPopup == NULL || pPopup->ParentButton == NULL)
        return;
    // A run is a sequence of rarely used items; a separator between two of them belongs to it.
    const int nCount = GetCount();
    auto markRun = [&](int iFirst, int iLast) {
        CRect rect = GetButton(iFirst)->Rect;
        // The band reaches to the top of whatever follows the run, or to the last item's own
        // bottom at the end of the menu. For rare, separator, rare, common the run is 0 to 2 and
        // ends at the top of item 3.
        rect.bottom = iLast + 1 < nCount ? GetButton(iLast + 1)->Rect.top : GetButton(iLast)->Rect.bottom;
        CUIXVisualManager::GetInstance()->OnHighlightRarelyUsedMenuItems(pDC, rect);
    };
    int iFirstRare = -1;
    int iLastRare = -1;
    for (int i = 0; i < nCount; i++) {
        CUIXToolbarButton* pButton = GetButton(i);
        // A separator neither starts nor ends a run; one that lies between a rare and a common
        // item stays outside the band, because iLastRare is not moved on to it.
        if (IsSeparator(pButton))
            continue;
        if (IsCommandRarelyUsed(pButton->CommandId)) {
            if (iFirstRare < 0)
                iFirstRare = i;
            iLastRare = i;
        } else if (iFirstRare >= 0) {
            markRun(iFirstRare, iLastRare);
            iFirstRare = -1;
        }
    }
    // A run that reaches the end of the menu meets no common item to close it, so it is drawn
    // here.
    if (iFirstRare >= 0)
        markRun(iFirstRare, iLastRare);
}

// Stores the new style and repaints as little as the change needs. An unchanged style returns at
// once.
void CUIXPopupMenuBar::SetButtonStyle(int iIndex, UINT nStyle)
{
    CUIXToolbarButton* pButton = GetButton(iIndex);
    if (pButton == NULL || pButton->Style == nStyle)
        return;
    UINT nOldStyle = pButton->Style;
    pButton->SetStyle(nStyle);
    // An item that stays pressed is not repainted, even if other bits differ.
    if ((nOldStyle & TBBS_PRESSED) && (nStyle & TBBS_PRESSED))
        return;
    CUIXToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pButton);
    // A changed check mark concerns the image area alone, so that part, grown by two border
    // widths, is redrawn at once instead of the whole item.
    if (pItem != NULL && ((nOldStyle ^ nStyle) & TBBS_CHECKED)) {
        CRect rectImage;
        pItem->GetImageRect(rectImage);
        rectImage.InflateRect(2 * ::GetSystemMetrics(SM_CXBORDER), 2 * ::GetSystemMetrics(SM_CYBORDER));
        InvalidateRect(rectImage);
        UpdateWindow();
        return;
    }
    if ((nOldStyle ^ nStyle) == TBBS_CHECKBOX)
        return;
    InvalidateButton(iIndex);
}

//////////////////////////////////////////////////////////////////////////////
// Submenus and the highlight

void CUIXPopupMenuBar::ReactivateParentPopup()
{
    CUIXPopupMenu* pPopup = GetParentPopupMenu();
    if (pPopup != NULL)
        CUIXPopupMenu::ActivatePopupMenu(FindTopFrame(this), pPopup);
}

// Closes an open submenu without delay. The close timer and its pointer are dropped first, so that
// no later tick tries to close the same submenu again.
void CUIXPopupMenuBar::CancelOpenItem(CUIXToolbarMenuButton* pOpen)
{
    KillTimer(kCloseSubMenuTimer);
    DelayedCloseButton = NULL;
    pOpen->OnCancelMode();
    ReactivateParentPopup();
}

// Moves the highlight and handles the submenu of the item being left: keys and customize mode
// close it at once, the pointer only starts the close timer. An index without a button changes
// nothing, while -1 takes the highlight away.
void CUIXPopupMenuBar::SetHighlightedButton(int iButton, BOOL bRedraw)
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    // A request to clear the highlight is turned down while the pointer still rests on the hot
    // item; that item stays highlighted.
    if (iButton == -1 && HitTest(ptCursor) == HotIndex && HotIndex >= 0) {
        HighlightedIndex = HotIndex;
        return;
    }
    CUIXToolbarMenuButton* pOpen = NULL;
    for (int i = 0; i < GetCount() && pOpen == NULL; i++) {
        CUIXToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, GetButton(i));
        if (pItem != NULL && pItem->IsDroppedDown())
            pOpen = pItem;
    }
    CUIXToolbarButton* pButton = GetButton(iButton);
    if (iButton >= 0 && pButton == NULL)
        return;
    CUIXToolbarMenuButton* pNew = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pButton);

    if (pNew != pOpen) {
        if (pOpen != NULL) {
            const MSG* pMsg = AfxGetCurrentMessage();
            // keyMove covers moves made through MoveHighlight, also when the current message is
            // not a key press.
            BOOL bByKey = keyMove || (pMsg != NULL && pMsg->message == WM_KEYDOWN);
            if (CustomizeMode || bByKey) {
                CancelOpenItem(pOpen);
            } else if (DelayedCloseButton != pOpen) {
                // The submenu stays open until the timer fires, so a pointer that comes back to
                // its item in time keeps it.
                DelayedCloseButton = pOpen;
                pOpen->PendingClose = TRUE;
                // One millisecond less than the opening delay: at 400 the old submenu is due to
                // close at 399, before a new one is due at 400. With a delay of 0 the difference
                // would be negative, hence the lower limit.
                SetTimer(kCloseSubMenuTimer, std::max(0, MenuShowDelay - 1), NULL);
                InvalidateRect(&pOpen->Rect);
                UpdateWindow();
            }
        }
        if (pNew != NULL && (pNew->CommandId == kSubMenuCommand || pNew->ShowArrow))
            pNew->OnClick(this, TRUE);
        // Moving into this popup keeps it open when its parent was about to close it.
        CUIXPopupMenu* pPopup = GetParentPopupMenu();
        CUIXPopupMenu* pParentPopup = pPopup != NULL ? pPopup->GetParentPopupMenu() : NULL;
        if (pParentPopup != NULL && pParentPopup->GetMenuBar()->DelayedCloseButton == pPopup->ParentButton &&
            pPopup->ParentButton != NULL)
            pParentPopup->GetMenuBar()->RestoreDelayedSubMenu();
    } else if (pNew != NULL && pNew == DelayedCloseButton) {
        // The pointer is back on the item whose submenu was about to close, so the closing is
        // called off.
        pNew->PendingClose = FALSE;
        DelayedCloseButton = NULL;
        KillTimer(kCloseSubMenuTimer);
    }
    ShowHighlightAsHot(iButton, bRedraw);
    if (DropDownListMode) {
        if (CUIXPopupMenu* pPopup = GetParentPopupMenu())
            pPopup->OnChangeHot(iButton);
    }
}

// Schedules an item's submenu to open. One opening can be pending at a time: a new item replaces
// the earlier one, and NULL just cancels it.
void CUIXPopupMenuBar::StartDelayedSubMenu(CUIXToolbarMenuButton* pItem, int nFactor)
{
    if (DelayedOpenButton != NULL)
        KillTimer(kOpenSubMenuTimer);
    DelayedOpenButton = pItem;
    if (pItem == NULL)
        return;
    // This item's submenu is still open and waiting to close, so keeping it is enough and no timer
    // is needed.
    if (pItem == DelayedCloseButton) {
        RestoreDelayedSubMenu();
        DelayedOpenButton = NULL;
        return;
    }
    // nFactor stretches the delay: a factor of 2 at 400 milliseconds waits 800.
    SetTimer(kOpenSubMenuTimer, nFactor * std::max(0, MenuShowDelay), NULL);
}

// Closes the waiting submenu now instead of at its timer. The member is cleared before
// OnCancelMode, so a call coming back into this bar finds nothing pending.
void CUIXPopupMenuBar::CloseDelayedSubMenu()
{
    if (DelayedCloseButton == NULL)
        return;
    KillTimer(kCloseSubMenuTimer);
    CUIXToolbarMenuButton* pItem = DelayedCloseButton;
    DelayedCloseButton = NULL;
    pItem->OnCancelMode();
}

// Calls off a pending close and puts the highlight back on the item that owns the submenu.
// SetHighlightedButton also calls it on the parent's bar when the highlight moves inside the child
// popup.
void CUIXPopupMenuBar::RestoreDelayedSubMenu()
{
    if (DelayedCloseButton == NULL)
        return;
    CUIXToolbarMenuButton* pItem = DelayedCloseButton;
    pItem->PendingClose = FALSE;
    int iOld = HighlightedIndex;
    HotIndex = ButtonToIndex(pItem);
    HighlightedIndex = HotIndex;
    DelayedCloseButton = NULL;
    // Both items are repainted when the highlight has really moved; otherwise the display is
    // already right.
    if (iOld != HighlightedIndex) {
        InvalidateButton(iOld);
        InvalidateButton(HighlightedIndex);
        UpdateWindow();
    }
    KillTimer(kCloseSubMenuTimer);
}

void CUIXPopupMenuBar::OnTimer(UINT_PTR nIDEvent)
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    if (nIDEvent == kOpenSubMenuTimer) {
        KillTimer(kOpenSubMenuTimer);
        if (ToolTip != NULL && ToolTip->GetSafeHwnd() != NULL)
            ToolTip->Pop();
        // The pointer has returned to the item whose submenu is waiting to close: that submenu
        // stays, and this tick opens no other.
        if (DelayedCloseButton != NULL && CRect(DelayedCloseButton->Rect).PtInRect(ptCursor))
            return;
        // The old submenu has to go before the new one opens, whether or not its own timer has
        // fired yet.
        CloseDelayedSubMenu();
        CUIXToolbarMenuButton* pItem = DelayedOpenButton;
        DelayedOpenButton = NULL;
        // The highlight may have moved on during the delay; a submenu opens just for the item that
        // is still highlighted.
        if (pItem != NULL && GetButton(HighlightedIndex) == pItem)
            pItem->OpenPopupMenu(this);
        return;
    }
    if (nIDEvent == kCloseSubMenuTimer) {
        KillTimer(kCloseSubMenuTimer);
        // With the pointer on the item again the submenu is left open; otherwise it closes and the
        // popup holding this bar is made active again.
        if (DelayedCloseButton != NULL && !CRect(DelayedCloseButton->Rect).PtInRect(ptCursor)) {
            CUIXToolbarMenuButton* pItem = DelayedCloseButton;
            DelayedCloseButton = NULL;
            pItem->OnCancelMode();
            ReactivateParentPopup();
        }
        return;
    }
    CUIXToolBar::OnTimer(nIDEvent);
}

//////////////////////////////////////////////////////////////////////////////
// Keys

BOOL CUIXPopupMenuBar::MoveHighlight(UINT nChar)
{
    int nCount = GetCount();
    if (nChar == VK_TAB)
        nChar = (::GetKeyState(VK_SHIFT) & 0x8000) ? VK_UP : VK_DOWN;
    BOOL bForward = nChar == VK_DOWN || nChar == VK_HOME;
    if (!bForward && nChar != VK_UP && nChar != VK_END)
        return FALSE;
    if (nCount == 0)
        return TRUE;
    int iCurrent = HighlightedIndex;
    if (DropDownListMode && nChar == VK_DOWN && iCurrent == nCount - 1)
        return TRUE;
    // Home and End start just outside the list, so the first step lands on its first or last item.
    // With nothing highlighted (-1), Down steps to 0, and Up starts from nCount and steps to
    // nCount - 1.
    int i = nChar == VK_HOME ? -1 : nChar == VK_END ? nCount : iCurrent;
    if (i < 0 && nChar == VK_UP)
        i = nCount;
    // Visits at most nCount positions, so a menu without a selectable item can't loop for ever.
    for (int nVisited = 0; nVisited < nCount; nVisited++) {
        i += bForward ? 1 : -1;
        if (i >= nCount || i < 0) {
            if (DropDownListMode)
                return TRUE;
            // An ordinary menu wraps: Down on the last of 5 items reaches 5 and goes on at 0. A
            // drop-down list stops at its ends instead.
            i = bForward ? 0 : nCount - 1;
        }
        CUIXToolbarButton* pButton = GetButton(i);
        // Skips separators, items without a visible rectangle and inert ones. Disabled items can
        // still be highlighted.
        if (!IsSeparator(pButton) && !CRect(pButton->Rect).IsRectEmpty() && pButton->CommandId != kInertCommand)
            break;
    }
    if (i == iCurrent || i < 0 || i >= nCount)
        return TRUE;
    // During a page move OnKey announces the final item itself, so that a screen reader doesn't
    // hear of each step.
    if (!InPageMove)
        NotifyAccFocus(i);
    // Tells SetHighlightedButton to close an open submenu at once instead of starting the timer.
    keyMove = TRUE;
    SetHighlightedButton(i);
    keyMove = FALSE;
    if (CustomizeMode)
        SelectedIndex = i;
    CUIXToolbarButton* pButton = GetButton(i);
    if (pButton->CommandId != kSubMenuCommand)
        ShowCommandMessageString(pButton->CommandId);
    return TRUE;
}

// Runs the item whose mnemonic was typed. Visible items come before hidden ones with the same
// letter; keys typed with Ctrl or in customize mode are not taken.
BOOL CUIXPopupMenuBar::OnMnemonicKey(UINT nChar)
{
    if (CustomizeMode || (::GetKeyState(VK_CONTROL) & 0x8000))
        return FALSE;
    // Given a single character in place of a pointer, CharUpper returns its upper-case form, which
    // matches the keys stored by HideCommand.
    UINT uiUpper = (UINT)(UINT_PTR)::CharUpper((LPTSTR)(UINT_PTR)(TCHAR)nChar);
    CUIXToolbarButton* pButton = NULL;
    if (MnemonicMap.Lookup(uiUpper, pButton) && pButton != NULL) {
        CUIXToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pButton);
        if (pItem != NULL && pItem->CommandId == kSubMenuCommand) {
            SetHighlightedButton(ButtonToIndex(pItem));
            // Sending Home to the new submenu highlights its first selectable item, so that the
            // keyboard can go on from there.
            if (pItem->OpenPopupMenu(this) && pItem->PopupMenu != NULL)
                pItem->PopupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
            return TRUE;
        }
        if (pButton->Style & TBBS_DISABLED) {
            // Command 0 sends nothing: the key of a disabled item just closes the menu.
            InvokeItemCommand(0, pButton);
            return TRUE;
        }
        return HandleButtonClick(pButton);
    }
    UINT uiHidden = 0;
    if (!AllCommandsShown && HiddenCommands.Lookup(uiUpper, uiHidden)) {
        InvokeItemCommand(uiHidden, NULL);
        return TRUE;
    }
    return FALSE;
}

// Sorts the keys: Enter opens or chooses, Page Up and Page Down work in drop-down lists, and the
// rest are tried first as movement and then as mnemonics. FALSE means the bar had no use for the
// key.
BOOL CUIXPopupMenuBar::OnKey(UINT nChar)
{
    if (nChar == VK_RETURN) {
        CUIXToolbarButton* pButton = GetButton(HighlightedIndex);
        CUIXToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pButton);
        // Enter opens the item's submenu if it has one. An item with a separate arrow is treated
        // as a click instead, and so is one whose popup doesn't open.
        if (pButton != NULL && (pItem == NULL || pItem->HasSeparateMenuArrow() || !pItem->OpenPopupMenu(this))) {
            ShowCommandMessageString((UINT)-1);
            HandleButtonClick(pButton);
        }
        return TRUE;
    }
    if (nChar == VK_PRIOR || nChar == VK_NEXT) {
        if (!DropDownListMode || PageSize <= 0)
            return FALSE;
        int iOld = HighlightedIndex;
        InPageMove = TRUE;
        // A page is PageSize single steps, so the same items are skipped as with the arrows, and
        // the move stops at the end of the list.
        for (int i = 0; i < PageSize; i++)
            MoveHighlight(nChar == VK_NEXT ? VK_DOWN : VK_UP);
        InPageMove = FALSE;
        // One announcement for the whole page, and none if the highlight is where it was.
        if (HighlightedIndex != iOld)
            NotifyAccFocus(HighlightedIndex);
        return TRUE;
    }
    if (MoveHighlight(nChar))
        return TRUE;
    return OnMnemonicKey(nChar);
}

//////////////////////////////////////////////////////////////////////////////
// Choosing

BOOL CUIXPopupMenuBar::HandleButtonClick(CUIXToolbarButton* pButton)
{
    if (pButton->CommandId == kInertCommand)
        return TRUE;
    CUIXToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pButton);
    // An item that acts by itself hears of the click even when the command is disabled (a quick-customize item
    // stands for a button, not for its command).
    if (pItem != NULL && pItem->PopupMenu == NULL && !pItem->HasSeparateMenuArrow() &&
        pButton->CommandId != kSubMenuCommand && pItem->OnClickMenuItem())
        return TRUE;
    if ((pButton->Style & TBBS_DISABLED) || pButton->CommandId == kSubMenuCommand)
        return FALSE;
    if (pItem != NULL) {
        if (pItem->HasSeparateMenuArrow()) {
            CPoint ptCursor;
            ::GetCursorPos(&ptCursor);
            ScreenToClient(&ptCursor);
            // A click on the arrow part of a split item is taken without choosing anything;
            // elsewhere on the item its open popup is closed and FALSE is returned.
            if (CRect(pItem->SplitArrowRect).PtInRect(ptCursor))
                return TRUE;
            if (pItem->PopupMenu != NULL)
                pItem->PopupMenu->SendMessage(WM_CLOSE);
            return FALSE;
        }
        if (pItem->PopupMenu != NULL)
            return FALSE;
        // This button does its work in OnClick; going on would send its id as a command and
        // destroy the popup.
        if (pItem->IsKindOf(RUNTIME_CLASS(CUIXShowAllButton))) {
            pItem->OnClick(this, FALSE);
            return TRUE;
        }
    }
    InvokeItemCommand(pButton->CommandId, pButton);
    return TRUE;
}

// Delivers a chosen command and closes the popup. An id of 0 or kSelfActingCommand skips the
// delivery but still closes. pItem is NULL for a hidden command run by its key. The result is TRUE
// if a popup was there and was destroyed.
BOOL CUIXPopupMenuBar::InvokeItemCommand(UINT uiCmd, CUIXToolbarButton* pItem)
{
    CUIXPopupMenu* pPopup = GetParentPopupMenu();
    CWnd* pStatusTarget = pPopup != NULL && pPopup->MessageWnd != NULL ? pPopup->MessageWnd : GetOwner();
    if (pStatusTarget != NULL)
        pStatusTarget->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    // The toolbar that opened the chain leaves its keyboard mode.
    CUIXPopupMenu* pOuter = pPopup;
    // Climbs to the outermost popup of the chain, the one that knows the toolbar.
    while (pOuter != NULL && pOuter->GetParentPopupMenu() != NULL)
        pOuter = pOuter->GetParentPopupMenu();
    if (pOuter != NULL) {
        if (CUIXToolBar* pToolBar = pOuter->GetParentToolBar())
            pToolBar->Deactivate();
    }
    if (uiCmd != 0 && uiCmd != kSelfActingCommand) {
        SetInCommand(TRUE);
        PlayMenuSound(1);
        // The first taker gets the choice: a drop-down list, then the customize button that opened
        // the popup, then the message window and last the bar's owner. Usage is counted just for
        // the last two.
        if (DropDownListMode && pPopup != NULL) {
            pPopup->OnChooseItem(uiCmd);
        } else if (!ChevronTakesChoice(pPopup, pItem)) {
            AddCommandUsage(uiCmd);
            if (pPopup == NULL || !pPopup->PostToMessageWnd(uiCmd)) {
                if (CWnd* pOwner = GetOwner())
                    pOwner->PostMessage(IsSystemCommand(uiCmd) ? WM_SYSCOMMAND : WM_COMMAND, uiCmd);
            }
            if (pPopup != NULL && pPopup->ParentRibbonElement != NULL) {
                CUIXBaseRibbonElement* pElement = pPopup->ParentRibbonElement;
                // Cleared before the element is called, so that the popup no longer refers to it
                // while it runs its own closing steps.
                pPopup->ParentRibbonElement = NULL;
                pElement->SetDroppedDown(NULL);
                pElement->OnDropDownCommandDone();
            }
        }
    }
    // Taken while the items still exist; the popup is destroyed below.
    LastChosenIndex = pItem != NULL ? ButtonToIndex(pItem) : -1;
    SetInCommand(FALSE);
    // Destroying the popup destroys this bar's window with it, so this has to stay the last step.
    return pPopup != NULL && pPopup->DestroyWindow();
}

// Offers the choice to the customize button that opened the popup. FALSE sends the command the
// normal way; that is also the answer for a hidden command, which has no item to pass on.
BOOL CUIXPopupMenuBar::ChevronTakesChoice(CUIXPopupMenu* pPopup, CUIXToolbarButton* pItem)
{
    CCustomizeButton* pChevron = pPopup != NULL ? DYNAMIC_DOWNCAST(CCustomizeButton, pPopup->ParentButton) : NULL;
    return pChevron != NULL && pItem != NULL && pChevron->InvokeCommand(this, pItem);
}

// Marks this bar and the bars of all parent popups as running a command, or clears the mark. The
// loop steps to the parent before it writes, since this bar's own flag is already set.
void CUIXPopupMenuBar::SetInCommand(BOOL bInCommand)
{
    InCommand = bInCommand;
    for (CUIXPopupMenu* pPopup = GetParentPopupMenu(); pPopup != NULL;) {
        pPopup = pPopup->GetParentPopupMenu();
        if (pPopup != NULL)
            pPopup->GetMenuBar()->InCommand = bInCommand;
    }
}

CWnd* CUIXPopupMenuBar::GetCommandTarget() const
{
    CUIXPopupMenu* pPopup = GetParentPopupMenu();
    if (pPopup != NULL && pPopup->MessageWnd != NULL)
        return pPopup;
    return CUIXToolBar::GetCommandTarget();
}

// A drop-down list shows the idle text in the status bar whatever item is highlighted, because its
// entries are choices and not commands with a description.
void CUIXPopupMenuBar::ShowCommandMessageString(UINT uiCmdId)
{
    if (!DropDownListMode) {
        CUIXToolBar::ShowCommandMessageString(uiCmdId);
        return;
    }
    if (CWnd* pOwner = GetOwner())
        pOwner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
}

//////////////////////////////////////////////////////////////////////////////
// Mouse

CUIXToolBar* CUIXPopupMenuBar::FindBarUnderPoint(CPoint ptScreen)
{
    CUIXPopupMenu* pPopup = GetParentPopupMenu();
    if (GetSafeHwnd() == NULL || pPopup == NULL)
        return NULL;
    CUIXPopupMenu* pTop = pPopup;
    for (CUIXPopupMenu* pParent = pPopup->GetParentPopupMenu(); pParent != NULL;
         pParent = pParent->GetParentPopupMenu()) {
        CUIXPopupMenuBar* pBar = pParent->GetMenuBar();
        CRect rect;
        pBar->GetClientRect(rect);
        pBar->ClientToScreen(rect);
        if (rect.PtInRect(ptScreen))
            return pBar;
        pTop = pParent;
    }
    CUIXToolBar* pToolBar = pTop->GetParentToolBar();
    if (pToolBar != NULL && pToolBar->GetSafeHwnd() != NULL) {
        CRect rect;
        pToolBar->GetClientRect(rect);
        pToolBar->ClientToScreen(rect);
        if (rect.PtInRect(ptScreen))
            return pToolBar;
    }
    return NULL;
}

// Passes on a mouse message that lies outside this bar. FALSE means the message belongs to this
// bar; TRUE means it does not, even if no other bar was there to receive it.
BOOL CUIXPopupMenuBar::ForwardMouseMessage(UINT message, UINT nFlags, CPoint point)
{
    CRect rectClient;
    GetClientRect(rectClient);
    if (CustomizeMode || rectClient.PtInRect(point))
        return FALSE;
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    CUIXToolBar* pBar = FindBarUnderPoint(ptScreen);
    if (pBar != NULL && pBar != this) {
        CPoint ptBar = ptScreen;
        // The point goes through screen coordinates: with this bar at (300, 200), the point (-20,
        // 10) is (280, 210) on the screen, and (180, 60) in a bar at (100, 150).
        pBar->ScreenToClient(&ptBar);
        pBar->SendMessage(message, nFlags, MAKELPARAM(ptBar.x, ptBar.y));
    }
    return TRUE;
}

void CUIXPopupMenuBar::OnMouseMove(UINT nFlags, CPoint point)
{
    // The moves the system sends while the menu appears, lays out or scrolls under a resting pointer change
    // nothing; the first move of the pointer itself highlights the item under it. The pointer is read, not the
    // message's point: the window may have moved since the message was made.
    if (InitialCursorPos != CPoint(-1, -1)) {
        CPoint ptScreen;
        ::GetCursorPos(&ptScreen);
        if (ptScreen == InitialCursorPos)
            return;
        // From now on all moves are handled; (-1, -1) also makes AdjustLocations read the real
        // pointer position.
        InitialCursorPos = CPoint(-1, -1);
    }
    if (!ForwardMouseMessage(WM_MOUSEMOVE, nFlags, point))
        CUIXToolBar::OnMouseMove(nFlags, point);
}

// A press made while the menu is up arms the bar again, so the release that follows may choose an
// item even if AdjustLocations had disarmed it.
void CUIXPopupMenuBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    NoButtonDownYet = FALSE;
    ClickArmed = TRUE;
    if (!ForwardMouseMessage(WM_LBUTTONDOWN, nFlags, point))
        CUIXToolBar::OnLButtonDown(nFlags, point);
}

// Chooses on release. A release outside closes the popup once an earlier press or release has been
// seen here, so that the one ending the opening click doesn't close the menu.
void CUIXPopupMenuBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!NoButtonDownYet && !CustomizeMode) {
        CRect rectClient;
        GetClientRect(rectClient);
        if (!rectClient.PtInRect(point)) {
            ForwardMouseMessage(WM_LBUTTONUP, nFlags, point);
            if (CUIXPopupMenu* pPopup = GetParentPopupMenu())
                pPopup->DestroyWindow();
            return;
        }
    }
    // The highlighted item is taken as the pressed one, so a press made on one item and dragged to
    // another chooses the item where the button is released.
    if (!CustomizeMode && HighlightedIndex >= 0)
        PressedIndex = HighlightedIndex;
    NoButtonDownYet = FALSE;
    // Disarmed by AdjustLocations when the menu came up under the pointer: this release belongs to
    // the click that opened the menu.
    if (ClickArmed)
        CUIXToolBar::OnLButtonUp(nFlags, point);
}

// A double click on an item with a submenu goes to the default window procedure, so the toolbar's
// own double-click handling doesn't act on it.
void CUIXPopupMenuBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CUIXToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, GetButton(HitTest(point)));
    if (pItem != NULL && (pItem->CommandId == kSubMenuCommand || pItem->IsDroppedDown())) {
        Default();
        return;
    }
    CUIXToolBar::OnLButtonDblClk(nFlags, point);
}

// Empty, so that no frame is painted around the bar.
void CUIXPopupMenuBar::OnNcPaint()
{
}

// Leaving the rectangle untouched makes the client area cover the whole window, which fits a bar
// without a frame.
void CUIXPopupMenuBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*)
{
}

//////////////////////////////////////////////////////////////////////////////
// Accessibility

HRESULT CUIXPopupMenuBar::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == NULL)
        return E_INVALIDARG;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
        return CUIXToolBar::get_accName(varChild, pszName);
    CString strName = _T("Popup");
    CUIXPopupMenu* pPopup = GetParentPopupMenu();
    if (pPopup != NULL && pPopup->ParentButton != NULL)
        strName = pPopup->ParentButton->GetDisplayText();
    else if (pPopup != NULL && pPopup->ParentRibbonElement != NULL)
        strName = pPopup->ParentRibbonElement->GetText();
    // Accelerator marks are removed and spaces become underscores: "Save &As" is reported as
    // "Save_As".
    strName.Remove(_T('&'));
    strName.Replace(_T(' '), _T('_'));
    *pszName = strName.AllocSysString();
    return S_OK;
}

// Reports the bar itself as a popup menu; the items get their role from the base class.
HRESULT CUIXPopupMenuBar::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == NULL)
        return E_INVALIDARG;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
        return CUIXToolBar::get_accRole(varChild, pvarRole);
    pvarRole->vt = VT_I4;
    pvarRole->lVal = ROLE_SYSTEM_MENUPOPUP;
    return S_OK;
}

HRESULT CUIXPopupMenuBar::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == NULL)
        return E_INVALIDARG;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
        return CUIXToolBar::get_accState(varChild, pvarState);
    pvarState->vt = VT_I4;
    pvarState->lVal = STATE_SYSTEM_DEFAULT;
    return S_OK;
}
