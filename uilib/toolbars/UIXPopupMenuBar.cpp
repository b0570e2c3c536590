// The popup menu bar: items from a menu, one column of items, keys, mouse forwarding and choosing an item.
#include "UIXPopupMenuBar.h"

#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManager.h"

#include <afxpriv.h>

#include <algorithm>

// Fills a popup menu's bar from a Windows menu handle, stacks the items as rows and turns keys and
// mouse input into a highlight or a chosen command. CalcSize reports the size the rows want and
// AdjustLocations places them, both measuring with the same image size so that their heights
// agree. Return reaches InvokeItemCommand through OnKey and HandleButtonClick; it delivers the
// command and then destroys the popup. Mouse messages outside the client area go to a bar further
// up the popup chain. ScrollOffset, HighlightedIndex and the chain's InCommand flags are the
// shared state.
IMPLEMENT_SERIAL(CUIXPopupMenuBar, CUIXToolBar, 1)

BEGIN_MESSAGE_MAP(CUIXPopupMenuBar, CUIXToolBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_NCPAINT()
    ON_WM_NCCALCSIZE()
END_MESSAGE_MAP()

namespace {

// The height a separator item takes in a menu.
const int kSeparatorHeight = 8;
// Command id of items that can never be chosen or highlighted.
const UINT kInertCommand = (UINT)-2;
// Command id of an item that opens a submenu.
const UINT kSubMenuCommand = (UINT)-1;
// The size of the menu images beside the items.
const CSize kMenuImageSize(16, 15);

BOOL IsSeparator(const CUIXToolbarButton* pButton)
{
    return (pButton->Style & TBBS_SEPARATOR) != 0;
}

} // namespace

// Widths of -1 mean no limit, since CalcSize applies them only above 0. The position (-1, -1)
// means that no starting cursor position is watched; OnCreate replaces it.
CUIXPopupMenuBar::CUIXPopupMenuBar()
    : windowBrush(FALSE), NoImageGutter(FALSE), ScrollOffset(0), MaxWidth(-1), MinWidth(-1), InCommand(FALSE),
      ReturnsCommand(FALSE), DropDownListMode(FALSE), PageSize(0), Resizing(FALSE), NoButtonDownYet(TRUE), IgnoreNextMouseMove(TRUE),
      InitialCursorPos(-1, -1)
{
    MenuMode = TRUE;
    NoLayoutOnSize = FALSE;
}

CUIXPopupMenuBar::~CUIXPopupMenuBar() = default;

// Records where the cursor stood when the window was made, so that OnMouseMove can tell a resting
// mouse from a moved one.
int CUIXPopupMenuBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    ::GetCursorPos(&InitialCursorPos);
    return 0;
}

void CUIXPopupMenuBar::OnDestroy()
{
    CUIXToolBar::OnDestroy();
}

CUIXPopupMenu* CUIXPopupMenuBar::GetParentPopupMenu() const
{
    return DYNAMIC_DOWNCAST(CUIXPopupMenu, GetParent());
}

//////////////////////////////////////////////////////////////////////////////
// Items

BOOL CUIXPopupMenuBar::ImportFromMenu(HMENU hMenu, BOOL /*bShowAllCommands*/)
{
    // The old items go first, so a bad handle leaves the bar empty as well as answering FALSE.
    RemoveAllButtons();
    if (hMenu == NULL || !::IsMenu(hMenu))
        return FALSE;
    int nCount = ::GetMenuItemCount(hMenu);
    BOOL bPrevSeparator = TRUE; // a menu never starts with a separator
    for (int i = 0; i < nCount; i++) {
        TCHAR szText[1025] = {};
        ::GetMenuString(hMenu, i, szText, 1024, MF_BYPOSITION);
        MENUITEMINFO info = {sizeof(MENUITEMINFO)};
        info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE | MIIM_DATA;
        if (!::GetMenuItemInfo(hMenu, i, TRUE, &info))
            continue;
        if (info.fType & MFT_SEPARATOR) {
            // For Open, separator, separator, Exit, separator at positions 0 to 4, position 1 is
            // inserted, 2 is dropped as a double and 4 as the last entry.
            if (!bPrevSeparator && i != nCount - 1)
                InsertSeparator();
            bPrevSeparator = TRUE;
            continue;
        }
        bPrevSeparator = FALSE;
        // An item with a submenu loses its own id here. HandleButtonClick and MoveHighlight test
        // for this value so that it is never taken for a command.
        UINT uiCmd = info.hSubMenu != NULL ? kSubMenuCommand : info.wID;
        CUIXToolbarMenuButton item(uiCmd, info.hSubMenu, -1, szText);
        // A command that is not permitted gives -1; GetButton then returns NULL and the item is
        // skipped.
        int iIndex = InsertButtonCopy(item);
        CUIXToolbarButton* pInserted = GetButton(iIndex);
        if (pInserted == NULL)
            continue;
        ((CUIXToolbarMenuButton*)pInserted)->ItemData = info.dwItemData;
        // For an item with a submenu the high byte holds the submenu's item count. The bits tested
        // below lie in the low byte, so the count does not disturb them.
        UINT nState = ::GetMenuState(hMenu, i, MF_BYPOSITION);
        if (nState & (MF_GRAYED | MF_DISABLED))
            pInserted->Style |= TBBS_DISABLED;
        if (nState & MF_CHECKED)
            pInserted->Style |= TBBS_CHECKED;
    }
    // A separator that ends up last (its followers were all separators) goes.
    CUIXToolbarButton* pLast = GetButton(GetCount() - 1);
    if (pLast != NULL && IsSeparator(pLast))
        RemoveButton(GetCount() - 1);
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Layout

int CUIXPopupMenuBar::GetGutterWidth() const
{
    if (NoImageGutter)
        return 0;
    int nMargin = CUIXVisualManager::GetInstance()->GetMenuImageMargin();
    // With a margin of 3 the gutter is 16 + 6 + 2 = 24 pixels wide.
    return kMenuImageSize.cx + 2 * nMargin + 2;
}

int CUIXPopupMenuBar::GetRowHeight()
{
    // With a text height of 13 the image decides, max(17, 13) = 17; with 20 the text does. The
    // first item that is not a separator is then measured and stands for the other rows.
    CSize sizeImage(kMenuImageSize.cx + 2, std::max((int)kMenuImageSize.cy + 2, g_uixGlobalData.textHeight));
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (IsSeparator(pButton))
            continue;
        CClientDC dc(this);
        CFont* pOldFont = dc.SelectObject(&g_uixGlobalData.fontRegular);
        CSize size = pButton->OnCalculateSize(&dc, sizeImage, TRUE);
        dc.SelectObject(pOldFont);
        return size.cy;
    }
    return sizeImage.cy;
}

CSize CUIXPopupMenuBar::CalcSize(BOOL)
{
    // An empty menu takes the minimum size as it is, without the width limits below.
    if (GetCount() == 0)
        return GetMinimumSize();
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&g_uixGlobalData.fontRegular);
    CSize sizeImage(kMenuImageSize.cx + 2, std::max((int)kMenuImageSize.cy + 2, g_uixGlobalData.textHeight));
    CSize sizeTotal(0, 0);
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (IsSeparator(pButton)) {
            sizeTotal.cy += kSeparatorHeight;
            continue;
        }
        CSize size = pButton->OnCalculateSize(&dc, sizeImage, TRUE);
        sizeTotal.cx = std::max(sizeTotal.cx, size.cx);
        sizeTotal.cy += size.cy;
    }
    dc.SelectObject(pOldFont);
    // Items of 90 x 19 and 120 x 19 with a separator between them give 120 x 46, and 122 x 48 with
    // this allowance.
    sizeTotal += CSize(2, 2);
    // The minimum is applied last and so wins over a smaller maximum: a natural width of 300 with
    // maximum 200 and minimum 250 ends at 250.
    if (MaxWidth > 0)
        sizeTotal.cx = std::min((int)sizeTotal.cx, MaxWidth);
    if (MinWidth > 0)
        sizeTotal.cx = std::max((int)sizeTotal.cx, MinWidth);
    return sizeTotal;
}

void CUIXPopupMenuBar::AdjustLocations()
{
    if (GetSafeHwnd() == NULL || NoLayoutOnSize)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&g_uixGlobalData.fontRegular);
    CSize sizeImage(kMenuImageSize.cx + 2, std::max((int)kMenuImageSize.cy + 2, g_uixGlobalData.textHeight));
    // Rows scrolled off the top lie above the client area.
    int y = rectClient.top;
    int i = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL; i++) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        int nHeight = IsSeparator(pButton) ? kSeparatorHeight : pButton->OnCalculateSize(&dc, sizeImage, TRUE).cy;
        // With offset 2 and rows 20 high, items 0 and 1 are moved away, item 2 lands at the top
        // and item 3 at 20.
        if (i == ScrollOffset)
            y = rectClient.top;
        CRect rect(rectClient.left, y, rectClient.right, y + nHeight);
        // A scrolled-off row keeps its size and only moves far above the client area.
        // MoveHighlight skips items with empty rectangles, so an emptied one could no longer be
        // reached with the keys.
        if (i < ScrollOffset)
            rect.OffsetRect(0, -32767);
        if (rect != CRect(pButton->Rect)) {
            pButton->Rect = rect;
            pButton->OnMove();
        }
        y += nHeight;
    }
    dc.SelectObject(pOldFont);
    // The tooltip's tools carry the item rectangles, so they are rebuilt after the rows have
    // moved.
    UpdateTooltips();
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
    // Home starts before the first item and End behind the last, so the first step lands on the
    // end item. Without a highlight iCurrent is -1, and Down begins at item 0 too.
    int i = nChar == VK_HOME ? -1 : nChar == VK_END ? nCount : iCurrent;
    // From -1 a step back would leave the list at once and end the search in drop-down-list mode,
    // so Up starts behind the last item.
    if (i < 0 && nChar == VK_UP)
        i = nCount;
    for (int nVisited = 0; nVisited < nCount; nVisited++) {
        i += bForward ? 1 : -1;
        // A menu wraps: with 5 items, Down from item 4 goes to item 0. A drop-down list stops at
        // its ends and keeps its highlight.
        if (i >= nCount || i < 0) {
            if (DropDownListMode)
                return TRUE;
            i = bForward ? 0 : nCount - 1;
        }
        CUIXToolbarButton* pButton = GetButton(i);
        // Disabled items are not passed over: they can be highlighted, though HandleButtonClick
        // refuses them.
        if (!IsSeparator(pButton) && !CRect(pButton->Rect).IsRectEmpty() && pButton->CommandId != kInertCommand)
            break;
    }
    // SetHighlightedButton drops the highlight when asked for the item that already has it, so a
    // walk that came back to its start must not call it.
    if (i != iCurrent && i >= 0 && i < nCount) {
        SetHighlightedButton(i);
        CUIXToolbarButton* pButton = GetButton(i);
        if (pButton->CommandId != kSubMenuCommand)
            ShowCommandMessageString(pButton->CommandId);
    }
    return TRUE;
}

BOOL CUIXPopupMenuBar::OnKey(UINT nChar)
{
    if (nChar == VK_RETURN) {
        CUIXToolbarButton* pButton = GetButton(HighlightedIndex);
        if (pButton != NULL) {
            ShowCommandMessageString((UINT)-1);
            // Choosing a command destroys the popup, and this bar is a member of it, so no member
            // is used after this call.
            HandleButtonClick(pButton);
        }
        return TRUE;
    }
    if (nChar == VK_PRIOR || nChar == VK_NEXT) {
        if (!DropDownListMode || PageSize <= 0)
            return FALSE;
        // With a PageSize of 10, Page Down is ten single Down steps, each passing over separators
        // and stopping at the end of the list.
        for (int i = 0; i < PageSize; i++)
            MoveHighlight(nChar == VK_NEXT ? VK_DOWN : VK_UP);
        return TRUE;
    }
    return MoveHighlight(nChar);
}

//////////////////////////////////////////////////////////////////////////////
// Choosing

BOOL CUIXPopupMenuBar::HandleButtonClick(CUIXToolbarButton* pButton)
{
    // An inert item uses up the click and leaves the menu open. FALSE below means that the click
    // was not handled.
    if (pButton->CommandId == kInertCommand)
        return TRUE;
    if ((pButton->Style & TBBS_DISABLED) || pButton->CommandId == kSubMenuCommand)
        return FALSE;
    InvokeItemCommand(pButton->CommandId, pButton);
    return TRUE;
}

BOOL CUIXPopupMenuBar::InvokeItemCommand(UINT uiCmd, CUIXToolbarButton* /*pItem*/)
{
    CUIXPopupMenu* pPopup = GetParentPopupMenu();
    CWnd* pStatusTarget = pPopup != NULL && pPopup->MessageWnd != NULL ? pPopup->MessageWnd : GetOwner();
    if (pStatusTarget != NULL)
        pStatusTarget->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    if (uiCmd != 0) {
        SetInCommand(TRUE);
        // In drop-down-list mode the popup gets the choice and nothing is posted. Otherwise its
        // message window comes first, and the bar's owner gets the command when there is no popup
        // or PostToMessageWnd answers FALSE.
        if (DropDownListMode && pPopup != NULL) {
            pPopup->OnChooseItem(uiCmd);
        } else if (pPopup == NULL || !pPopup->PostToMessageWnd(uiCmd)) {
            // Posting lets the handler run after the menu has closed. 0xF060 goes out as a system
            // command, 0xE100 as an ordinary one.
            if (CWnd* pOwner = GetOwner())
                pOwner->PostMessage(uiCmd >= 0xF000 && uiCmd < 0xF1F0 ? WM_SYSCOMMAND : WM_COMMAND, uiCmd);
        }
        // The flag means that the popup must not be closed, so it is cleared along the whole chain
        // before the window is destroyed.
        SetInCommand(FALSE);
    }
    return pPopup != NULL && pPopup->DestroyWindow();
}

void CUIXPopupMenuBar::SetInCommand(BOOL bInCommand)
{
    InCommand = bInCommand;
    // The loop steps to the parent before it sets a flag, because this bar's own flag is already
    // set above.
    for (CUIXPopupMenu* pPopup = GetParentPopupMenu(); pPopup != NULL;) {
        pPopup = pPopup->GetParentPopupMenu();
        if (pPopup != NULL)
            pPopup->GetMenuBar()->InCommand = bInCommand;
    }
}

CWnd* CUIXPopupMenuBar::GetCommandTarget() const
{
    CUIXPopupMenu* pPopup = GetParentPopupMenu();
    // With a message window the popup itself becomes the target that UpdateButton asks for an
    // item's state.
    if (pPopup != NULL && pPopup->MessageWnd != NULL)
        return pPopup;
    return CUIXToolBar::GetCommandTarget();
}

void CUIXPopupMenuBar::ShowCommandMessageString(UINT uiCmdId)
{
    // In drop-down-list mode the ids are choices for OnChooseItem, so no prompt is looked up and
    // the idle text is shown.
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
    // Searches from the nearest parent popup outwards, so the closest bar wins; this bar itself is
    // not tested. pTop ends as the outermost popup, whose toolbar is tried last.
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

BOOL CUIXPopupMenuBar::ForwardMouseMessage(UINT message, UINT nFlags, CPoint point)
{
    CRect rectClient;
    GetClientRect(rectClient);
    // FALSE tells the caller to handle the message itself. TRUE means that the point lay outside,
    // whether or not a bar was found there.
    if (CustomizeMode || rectClient.PtInRect(point))
        return FALSE;
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    CUIXToolBar* pBar = FindBarUnderPoint(ptScreen);
    if (pBar != NULL && pBar != this) {
        // The receiver needs its own client coordinates: (-10, 5) in a bar at screen (200, 100) is
        // (190, 105) on screen and (40, 25) in a bar at (150, 80).
        CPoint ptBar = ptScreen;
        pBar->ScreenToClient(&ptBar);
        pBar->SendMessage(message, nFlags, MAKELPARAM(ptBar.x, ptBar.y));
    }
    return TRUE;
}

void CUIXPopupMenuBar::OnMouseMove(UINT nFlags, CPoint point)
{
    // Windows also sends a mouse move when a window appears under a resting cursor. The first one
    // is dropped here, and later ones while the cursor is still where OnCreate found it, so
    // opening a menu highlights nothing by itself.
    if (IgnoreNextMouseMove) {
        IgnoreNextMouseMove = FALSE;
        return;
    }
    if (InitialCursorPos != CPoint(-1, -1)) {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        if (ptScreen == InitialCursorPos)
            return;
        InitialCursorPos = CPoint(-1, -1);
    }
    if (!ForwardMouseMessage(WM_MOUSEMOVE, nFlags, point))
        CUIXToolBar::OnMouseMove(nFlags, point);
}

void CUIXPopupMenuBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    NoButtonDownYet = FALSE;
    if (!ForwardMouseMessage(WM_LBUTTONDOWN, nFlags, point))
        CUIXToolBar::OnLButtonDown(nFlags, point);
}

void CUIXPopupMenuBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    // The release of the click that opened the menu chooses nothing.
    if (NoButtonDownYet)
        return;
    // A release outside the bar is first offered to a bar under the cursor, then the popup closes
    // without choosing an item.
    if (ForwardMouseMessage(WM_LBUTTONUP, nFlags, point)) {
        if (CUIXPopupMenu* pPopup = GetParentPopupMenu())
            pPopup->DestroyWindow();
        return;
    }
    CUIXToolBar::OnLButtonUp(nFlags, point);
}

// Empty so that the base class does not draw a toolbar's frame and gripper around the menu's
// items.
void CUIXPopupMenuBar::OnNcPaint()
{
}

// Leaving the proposed rectangle unchanged makes the client area fill the whole window.
void CUIXPopupMenuBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*)
{
}
