// The popup menu window: creation, placement, frame painting, keys, resizing and closing.
#include "UIXPopupMenu.h"

#include "UIXDialog.h"
#include "UIXFrameWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXPropertySheet.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManager.h"

#include <algorithm>

// Runs a popup menu as a topmost mini frame window around a child bar that holds the buttons.
// Create settles the anchor and message window, then window creation enters OnCreate, which fills
// the bar, makes the popup the active one and does the first layout. RecalcLayout finds the outer
// size, ClampToWorkArea fits it to the screen, and UpdateMenuBarLayout places the parts inside. A
// submenu reaches its parent through ParentButton, so that link must be set before Create. Closing
// ends in OnDestroy, which undoes the registration and may close the parent popup too.
IMPLEMENT_DYNCREATE(CUIXPopupMenu, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CUIXPopupMenu, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEACTIVATE()
    ON_WM_DESTROY()
    ON_WM_KEYDOWN()
    ON_WM_ACTIVATEAPP()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace {

// The bar's window style inside a popup: a visible child with the docking bits of a top-aligned bar, plus
// tooltips and fly-by status texts.
const DWORD kMenuBarStyle = 0x50402808 | CBRS_TOOLTIPS | CBRS_FLYBY;
const UINT kMenuBarId = 1;
// Offset of a popup opened without an anchor from its parent's client corner.
const int kDefaultAnchorOffset = 5;

} // namespace

// A plain pointer without ownership; the destructor and OnDestroy clear it when it still points to
// the popup that is going away.
CUIXPopupMenu* CUIXPopupMenu::activePopupMenu = NULL;

// MaxHeight of -1 means no height limit. ClosesParent starts TRUE, so a submenu takes its parent
// along when it closes unless CloseMenu clears the flag first.
CUIXPopupMenu::CUIXPopupMenu()
    : ClosesParent(TRUE), MessageWnd(NULL), ParentButton(NULL), DropDirection(0), HMenu(NULL), Position(0, 0),
      RequestedPosition(0, 0), FinalSize(0, 0), VisibleHeight(0), OwnsMenu(TRUE), ReturnsCommand(FALSE),
      Truncated(FALSE), RightAlign(FALSE), Closing(FALSE), MaxWidth(-1), LogoSize(0), LogoLocation(0),
      DisableAnimation(FALSE), Scrollable(FALSE), ShowScrollBar(FALSE), MaxHeight(-1), ShadowDepth(0),
      Resizable(FALSE), MinResizeWidth(0), MinResizeHeight(0), GripperRect(0, 0, 0, 0), Resizing(FALSE),
      WasResized(FALSE), ResizedSize(0, 0), ClosedByEscape(FALSE), FramePainted(FALSE)
{
}

CUIXPopupMenu::~CUIXPopupMenu()
{
    if (activePopupMenu == this)
        activePopupMenu = NULL;
    if (OwnsMenu && HMenu != NULL && ::IsMenu(HMenu))
        ::DestroyMenu(HMenu);
}

//////////////////////////////////////////////////////////////////////////////
// Opening

BOOL CUIXPopupMenu::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked, BOOL bOwnMessage)
{
    CString strClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    HMenu = hMenu;
    CPoint ptAnchor(x, y);
    // The pair -1, -1 means no anchor: the popup opens 5 pixels inside the parent's client corner,
    // or at the screen origin without a parent.
    if (x == -1 && y == -1) {
        ptAnchor = CPoint(0, 0);
        if (pWndParent != NULL) {
            CRect rectParent;
            pWndParent->GetClientRect(rectParent);
            pWndParent->ClientToScreen(rectParent);
            ptAnchor = rectParent.TopLeft() + CSize(kDefaultAnchorOffset, kDefaultAnchorOffset);
        }
    }
    Position = RequestedPosition = ptAnchor;

    BOOL bParentRTL = pWndParent != NULL && (pWndParent->GetExStyle() & WS_EX_LAYOUTRTL);
    if (bParentRTL)
        DisableAnimation = TRUE;
    // ReturnsCommand and MessageWnd must be settled before the window is created, since OnCreate
    // copies the first to the bar and the dialog host lookup reads the second.
    CUIXPopupMenu* pParentPopup = GetParentPopupMenu();
    if (pParentPopup != NULL)
        ReturnsCommand = pParentPopup->ReturnsCommand;
    // A submenu sends commands where its parent does unless bOwnMessage names a target; a
    // top-level popup without bOwnMessage keeps the MessageWnd it already had.
    if (bOwnMessage)
        MessageWnd = pWndParent;
    else if (pParentPopup != NULL)
        MessageWnd = pParentPopup->MessageWnd;

    CWnd* pOwner = pWndParent != NULL ? pWndParent->GetOwner() : NULL;
    if (pOwner == NULL)
        pOwner = pWndParent;
    // The window starts with no size; the layout inside OnCreate gives it the real one and sets
    // FinalSize.
    if (!CMiniFrameWnd::CreateEx(bParentRTL ? WS_EX_LAYOUTRTL : 0, strClass, m_strTitle, WS_POPUP,
                                 CRect(Position, CSize(0, 0)), pOwner, 0))
        return FALSE;
    // The width is known only after the first layout, so right alignment needs a second one. With
    // the anchor at 500 and a width of 200, x becomes 301 and the last column lies on 500.
    if (RightAlign) {
        Position.x -= FinalSize.cx - 1;
        RequestedPosition = Position;
        RecalcLayout(TRUE);
    }
    GetMenuBar()->Locked = bLocked;
    GetMenuBar()->DropDownListMode = ShowScrollBar;
    // The popup becomes visible only once it is laid out, and without activation, so the keyboard
    // focus stays where it was.
    SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return TRUE;
}

int CUIXPopupMenu::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CUIXPopupMenuBar* pBar = GetMenuBar();
    pBar->ReturnsCommand = ReturnsCommand;
    if (!pBar->Create(this, kMenuBarStyle, kMenuBarId))
        return -1;
    // A submenu takes over its parent's width limit, replacing one set on itself.
    if (CUIXPopupMenu* pParentPopup = GetParentPopupMenu())
        MaxWidth = pParentPopup->MaxWidth;
    pBar->MaxWidth = MaxWidth;
    pBar->SetOwner(GetOwner());
    // Returning -1 makes Windows destroy the window, so a failed import or a frame that refuses
    // the popup makes Create return FALSE.
    return InitMenuBar() ? 0 : -1;
}

BOOL CUIXPopupMenu::InitMenuBar()
{
    // Without a menu handle the import is skipped and the bar keeps the buttons it already has.
    if (HMenu != NULL && !GetMenuBar()->ImportFromMenu(HMenu, TRUE))
        return FALSE;
    CWnd* pOwner = GetOwner();
    if (!ActivatePopupMenu(pOwner != NULL ? pOwner->GetTopLevelFrame() : NULL, this))
        return FALSE;
    RecalcLayout(TRUE);
    return TRUE;
}

// With a NULL frame no one can refuse, and the popup is simply recorded. With both arguments NULL
// nothing changes and the result is TRUE.
BOOL CUIXPopupMenu::ActivatePopupMenu(CFrameWnd* pTopFrame, CUIXPopupMenu* pPopupMenu)
{
    if (pPopupMenu != NULL)
        pPopupMenu->NotifyDialogHost(TRUE);
    // A library frame may refuse the popup; when it accepts, it makes the popup the active one.
    if (CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pTopFrame))
        return pFrame->ShowPopupMenu(pPopupMenu);
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pTopFrame))
        return pMDIFrame->ShowPopupMenu(pPopupMenu);
    if (pPopupMenu != NULL)
        activePopupMenu = pPopupMenu;
    return TRUE;
}

CWnd* CUIXPopupMenu::GetDialogHost() const
{
    // A live message window decides alone: if it is not a library dialog the result is NULL, even
    // when the main window is one. A property sheet is accepted only as the main window.
    if (MessageWnd != NULL && ::IsWindow(MessageWnd->GetSafeHwnd()))
        return MessageWnd->IsKindOf(RUNTIME_CLASS(CUIXDialog)) ? MessageWnd : NULL;
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != NULL &&
        (pMainWnd->IsKindOf(RUNTIME_CLASS(CUIXDialog)) || pMainWnd->IsKindOf(RUNTIME_CLASS(CUIXPropertySheet))))
        return pMainWnd;
    return NULL;
}

BOOL CUIXPopupMenu::NotifyDialogHost(BOOL bActivate)
{
    CWnd* pHost = GetDialogHost();
    // Only the active popup may clear the host's pointer; otherwise a closing submenu would wipe
    // out the parent that has just become active again.
    if (pHost == NULL || (!bActivate && activePopupMenu != this))
        return FALSE;
    CUIXPopupMenu* pPopup = bActivate ? this : NULL;
    if (CUIXDialog* pDialog = DYNAMIC_DOWNCAST(CUIXDialog, pHost))
        pDialog->SetActivePopupMenu(pPopup);
    else
        static_cast<CUIXPropertySheet*>(pHost)->SetActiveMenu(pPopup);
    return TRUE;
}

CUIXPopupMenu* CUIXPopupMenu::GetActivePopupMenu()
{
    // The permanent handle map confirms that the window still belongs to this very object before
    // the pointer is handed out.
    if (activePopupMenu != NULL && activePopupMenu->GetSafeHwnd() != NULL &&
        CWnd::FromHandlePermanent(activePopupMenu->m_hWnd) == activePopupMenu)
        return activePopupMenu;
    return NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Relations

CUIXPopupMenu* CUIXPopupMenu::GetParentPopupMenu() const
{
    if (ParentButton == NULL || ParentButton->ParentWnd == NULL)
        return NULL;
    // A button on an ordinary toolbar fails this cast, so its popup counts as top level and has no
    // parent popup.
    CUIXPopupMenuBar* pBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, ParentButton->ParentWnd);
    return pBar != NULL ? pBar->GetParentPopupMenu() : NULL;
}

CUIXToolBar* CUIXPopupMenu::GetParentToolBar() const
{
    return ParentButton != NULL ? DYNAMIC_DOWNCAST(CUIXToolBar, ParentButton->ParentWnd) : NULL;
}

// The rectangle is in client coordinates of the returned window, so callers must convert it with
// that window. Without a button the result is NULL and lpRect stays untouched.
CWnd* CUIXPopupMenu::GetParentButtonRect(LPRECT lpRect) const
{
    if (ParentButton == NULL)
        return NULL;
    *lpRect = ParentButton->Rect;
    return ParentButton->ParentWnd;
}

int CUIXPopupMenu::GetBorderSize() const
{
    return CUIXVisualManager::GetInstance()->GetPopupMenuBorderSize();
}

CUIXToolBar* CUIXPopupMenu::CreateTearOffBar(CFrameWnd*, UINT, LPCTSTR)
{
    // Torn-off menus need the frames' tear-off manager, which this library does not have yet.
    return NULL;
}

BOOL CUIXPopupMenu::PostToMessageWnd(UINT uiCmdId)
{
    if (MessageWnd == NULL || MessageWnd->GetSafeHwnd() == NULL)
        return FALSE;
    // Ids in the system command range travel as WM_SYSCOMMAND: SC_CLOSE, 0xF060, would do nothing
    // useful as a WM_COMMAND.
    BOOL bSystem = uiCmdId >= 0xF000 && uiCmdId < 0xF1F0;
    return MessageWnd->PostMessage(bSystem ? WM_SYSCOMMAND : WM_COMMAND, uiCmdId);
}

//////////////////////////////////////////////////////////////////////////////
// Placement

void CUIXPopupMenu::ClampToWorkArea(CRect rectWork, CSize& size)
{
    // The anchor itself is brought onto the work area first. With an opening button, y is left to
    // the vertical fit below, which works from the button's rectangle.
    Position.x = std::max((int)rectWork.left, std::min((int)Position.x, (int)rectWork.right));
    if (ParentButton == NULL)
        Position.y = std::max((int)rectWork.top, std::min((int)Position.y, (int)rectWork.bottom));

    // Horizontal fit: a popup that runs past the right edge ends there.
    if (rectWork.right < Position.x + size.cx) {
        // With a right edge of 1920 and a width of 300, x becomes 1619, which leaves one pixel
        // free.
        Position.x = rectWork.right - size.cx - 1;
        DropDirection = 0;
    }
    // Checked after the right edge, so a popup wider than the work area keeps its left side
    // visible.
    if (Position.x < rectWork.left)
        Position.x = rectWork.left;

    // Vertical fit: above the opening element, else above the anchor; cut to the work area when even that
    // does not fit.
    if (rectWork.bottom < Position.y + size.cy) {
        if (Resizable) {
            // Moves the gripper just inside the top border. The other methods recognize a top
            // gripper by this position, top <= border size.
            GripperRect.OffsetRect(0, -GripperRect.top + GetBorderSize());
        }
        CRect rectButton;
        CWnd* pWndButton = GetParentButtonRect(rectButton);
        if (pWndButton == NULL) {
            // This may go past the top of the work area; the check at the end then pulls the popup
            // back and cuts it if needed.
            Position.y -= size.cy;
        } else {
            pWndButton->ClientToScreen(rectButton);
            int yAbove = rectButton.top - size.cy;
            if (yAbove >= rectWork.top) {
                Position.y = yAbove;
                DropDirection = 2;
            } else {
                // The popup stays below and scrolls. Starting at y 800 with the work area ending
                // at 1040, a popup 900 high is cut to 240.
                size.cy = rectWork.bottom - Position.y;
                Truncated = Scrollable = TRUE;
            }
        }
    }
    if (Position.y < rectWork.top) {
        Position.y = rectWork.top;
        DropDirection = 0;
        if (Position.y + size.cy > rectWork.bottom) {
            size.cy = rectWork.Height();
            Truncated = Scrollable = TRUE;
        }
    }
}

void CUIXPopupMenu::RecalcLayout(BOOL)
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    if (GetSafeHwnd() == NULL || pBar->GetSafeHwnd() == NULL || pBar->NoLayoutOnSize)
        return;
    CRect rectWork = CUIXGlobalUtils::GetWorkAreaAt(Position);
    int nBorder = GetBorderSize();
    CSize size = ResizedSize;
    // The content decides the size until the user drags the gripper; from then on ResizedSize
    // does.
    if (!Resizing && !WasResized)
        size = pBar->CalcSize(TRUE) + CSize(2 * nBorder, 2 * nBorder);
    // Locations 0 and 1 put the logo strip at the left or right and cost width; the others cost
    // height.
    if (LogoLocation <= 1)
        size.cx += LogoSize;
    else
        size.cy += LogoSize;

    if (MaxHeight != -1 && size.cy > MaxHeight) {
        if (!Resizing && !WasResized) {
            int nRowHeight = std::max(1, pBar->GetRowHeight());
            int nHeight = MaxHeight - 2 * nBorder;
            // Rounds down to whole rows. With MaxHeight 200, borders of 2 and rows of 20, 196
            // becomes 180 and the popup 186 high.
            size.cy = nHeight - nHeight % nRowHeight + 2 + 2 * nBorder;
            Truncated = TRUE;
        }
        Scrollable = TRUE;
    }
    if (Resizable) {
        int nGripper = GetGripperHeight();
        // A first guess at the bottom edge. ClampToWorkArea may move the gripper to the top; if it
        // does not, the rectangle is worked out again from the clamped height.
        GripperRect = CRect(nBorder, size.cy - nBorder, size.cx - nBorder, size.cy - nBorder + nGripper);
        size.cy += nGripper;
    }
    ClampToWorkArea(rectWork, size);
    // Added after clamping because the clamp itself can turn scrolling on. A size dragged by the
    // user already includes the scroll bar.
    if (Scrollable && ShowScrollBar && !Resizing && !WasResized)
        size.cx += ::GetSystemMetrics(SM_CXVSCROLL);
    if (Resizable && GripperRect.top > nBorder)
        GripperRect = CRect(nBorder, size.cy - nBorder - GetGripperHeight(), size.cx - nBorder, size.cy - nBorder);
    else if (Resizable)
        GripperRect.right = size.cx - nBorder;
    FinalSize = size;
    SetWindowPos(NULL, Position.x, Position.y, size.cx + ShadowDepth, size.cy + ShadowDepth,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Windows sends no WM_SIZE when the size is unchanged, so the inner layout is also run
    // directly.
    UpdateMenuBarLayout(TRUE);
}

BOOL CUIXPopupMenu::UpdateMenuBarLayout(BOOL)
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    if (GetSafeHwnd() == NULL || pBar->GetSafeHwnd() == NULL)
        return FALSE;
    CRect rect;
    GetClientRect(rect);
    rect.right -= ShadowDepth;
    rect.bottom -= ShadowDepth;
    rect.DeflateRect(GetBorderSize(), GetBorderSize());
    switch (LogoLocation) {
    case 0: rect.left += LogoSize; break;
    case 1: rect.right -= LogoSize; break;
    case 2: rect.top += LogoSize; break;
    default: rect.bottom -= LogoSize; break;
    }
    if (!GripperRect.IsRectEmpty()) {
        if (GripperRect.top <= GetBorderSize())
            rect.top += GripperRect.Height();
        else
            rect.bottom -= GripperRect.Height();
    }
    // The scroll bar takes its strip from what the border, logo and gripper left over, and is
    // created the first time it is needed.
    if (Scrollable && ShowScrollBar) {
        int cxScroll = ::GetSystemMetrics(SM_CXVSCROLL);
        CRect rectScroll(rect.right - cxScroll, rect.top, rect.right, rect.bottom);
        rect.right -= cxScroll;
        if (ScrollBar.GetSafeHwnd() == NULL)
            ScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, rectScroll, this, 2);
        else
            ScrollBar.MoveWindow(rectScroll);
    }
    pBar->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    VisibleHeight = rect.Height();
    UpdateScrollBar();
    return FALSE;
}

void CUIXPopupMenu::UpdateScrollBar()
{
    if (!ShowScrollBar)
        return;
    CUIXPopupMenuBar* pBar = GetMenuBar();
    int nRowHeight = std::max(1, pBar->GetRowHeight());
    // Counts whole rows: an inner height of 182 with rows of 20 gives 9. An empty list gets 0,
    // which makes ScrollToHighlighted return early.
    pBar->PageSize = pBar->GetCount() == 0 ? 0 : VisibleHeight / nRowHeight;
    if (ScrollBar.GetSafeHwnd() == NULL)
        return;
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_ALL};
    info.nMin = 0;
    // Windows stops the thumb at nMax - nPage + 1. For 30 items and a page of 9 that is 21, the
    // same last offset OnVScroll computes.
    info.nMax = std::max(0, pBar->GetCount() - 1);
    info.nPage = pBar->PageSize;
    info.nPos = pBar->ScrollOffset;
    ScrollBar.SetScrollInfo(&info);
}

void CUIXPopupMenu::ScrollToHighlighted()
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    int iHighlighted = pBar->GetHighlightedButton();
    if (!Scrollable || iHighlighted < 0 || pBar->PageSize <= 0)
        return;
    int nOffset = pBar->ScrollOffset;
    if (iHighlighted < nOffset)
        nOffset = iHighlighted;
    else if (iHighlighted >= nOffset + pBar->PageSize)
        nOffset = iHighlighted - pBar->PageSize + 1;
    SetScrollOffset(nOffset);
}

// The offset counts buttons, not pixels, and is not limited here; callers must pass one within the
// list.
void CUIXPopupMenu::SetScrollOffset(int nOffset)
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    if (nOffset == pBar->ScrollOffset)
        return;
    pBar->ScrollOffset = nOffset;
    pBar->AdjustLocations();
    pBar->Invalidate();
    UpdateScrollBar();
}

void CUIXPopupMenu::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    if (pScrollBar == NULL || pScrollBar->m_hWnd != ScrollBar.m_hWnd) {
        CMiniFrameWnd::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    int nLast = std::max(0, pBar->GetCount() - pBar->PageSize);
    int nOffset = pBar->ScrollOffset;
    switch (nSBCode) {
    case SB_LINEUP: nOffset--; break;
    case SB_LINEDOWN: nOffset++; break;
    case SB_PAGEUP: nOffset -= pBar->PageSize; break;
    case SB_PAGEDOWN: nOffset += pBar->PageSize; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: nOffset = (int)nPos; break;
    case SB_TOP: nOffset = 0; break;
    case SB_BOTTOM: nOffset = nLast; break;
    // Other codes, such as SB_ENDSCROLL at the end of a drag, leave the offset alone.
    default: return;
    }
    SetScrollOffset(std::max(0, std::min(nOffset, nLast)));
}

void CUIXPopupMenu::OnSize(UINT nType, int cx, int cy)
{
    CMiniFrameWnd::OnSize(nType, cx, cy);
    if (GetMenuBar()->NoLayoutOnSize)
        return;
    UpdateMenuBarLayout(TRUE);
}

//////////////////////////////////////////////////////////////////////////////
// Painting

void CUIXPopupMenu::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(rect);
    rect.right -= ShadowDepth;
    rect.bottom -= ShadowDepth;
    dc.FillRect(rect, &g_uixGlobalData.brushBarFace);
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    pManager->OnDrawMenuBorder(&dc, this, rect);
    if (!GripperRect.IsRectEmpty())
        pManager->OnDrawMenuResizeBar(&dc, GripperRect, MinResizeWidth > 0 ? 3 : 1);
    FramePainted = TRUE;
}

BOOL CUIXPopupMenu::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the background itself, so erasing it first would only cause flicker.
    return TRUE;
}

int CUIXPopupMenu::OnMouseActivate(CWnd*, UINT, UINT)
{
    // A click still reaches the popup but does not take activation away from the frame.
    return MA_NOACTIVATE;
}

void CUIXPopupMenu::RemoveShadow(LPCRECT)
{
    // The drop shadow is drawn only with a depth; this popup draws none yet.
    if (ShadowDepth <= 0)
        return;
    // The depth must be 0 before the layout, which adds it to the window size.
    ShadowDepth = 0;
    RecalcLayout(TRUE);
}

// Returns 4 outside, 1 on the right shadow, 2 on the bottom shadow and 0 on the popup itself;
// where the shadows meet, the right one wins.
int CUIXPopupMenu::HitTest(CPoint ptScreen) const
{
    CRect rect;
    GetClientRect(rect);
    ClientToScreen(rect);
    if (!rect.PtInRect(ptScreen))
        return 4;
    if (ShadowDepth > 0 && ptScreen.x > rect.right - ShadowDepth)
        return 1;
    if (ShadowDepth > 0 && ptScreen.y > rect.bottom - ShadowDepth)
        return 2;
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Keys

void CUIXPopupMenu::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    switch (nChar) {
    case VK_ESCAPE:
        // Set before CloseMenu, which destroys the window; no member may be touched after that
        // call.
        ClosedByEscape = TRUE;
        CloseMenu(TRUE);
        return;
    case VK_PRIOR:
    case VK_NEXT:
        // Without a scroll bar the paging keys go to the bar like any other key, and to the base
        // class if it declines them.
        if (!ShowScrollBar)
            break;
        [[fallthrough]]; // a list pages like the navigation keys move
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_TAB:
        if (!CUIXToolBar::CustomizeMode) {
            int iOld = pBar->GetHighlightedButton();
            pBar->OnKey(nChar);
            ScrollToHighlighted();
            // Only a drop-down list reports the move, and only when the highlight really changed.
            if (pBar->DropDownListMode && pBar->GetHighlightedButton() != iOld)
                OnChangeHot(pBar->GetHighlightedButton());
        }
        return;
    case VK_RETURN:
        if (!CUIXToolBar::CustomizeMode)
            pBar->OnKey(nChar);
        return;
    default:
        break;
    }
    if (!pBar->OnKey(nChar))
        CMiniFrameWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

//////////////////////////////////////////////////////////////////////////////
// Resizing

void CUIXPopupMenu::EnableResize(CSize sizeMinResize)
{
    // A zero size turns resizing off; a zero width allows height changes only. A minimum of (100,
    // 50) gives a height of 62, (0, 50) gives 59.
    Resizable = sizeMinResize != CSize(0, 0);
    if (!Resizable)
        return;
    MinResizeWidth = sizeMinResize.cx;
    MinResizeHeight = sizeMinResize.cy + (sizeMinResize.cx > 0 ? 12 : 9);
}

void CUIXPopupMenu::EnableVertResize(int nMinHeight)
{
    Resizable = nMinHeight > 0;
    MinResizeWidth = 0;
    MinResizeHeight = nMinHeight;
}

LRESULT CUIXPopupMenu::OnNcHitTest(CPoint point)
{
    if (!GripperRect.IsRectEmpty()) {
        CRect rect = GripperRect;
        ClientToScreen(rect);
        BOOL bTop = GripperRect.top <= GetBorderSize();
        if (MinResizeWidth < 1 && rect.PtInRect(point))
            return bTop ? HTTOP : HTBOTTOM;
        // When the width can change too, only a square at the gripper's right end reacts, as wide
        // as the gripper is high.
        rect.left = rect.right - rect.Height();
        if (MinResizeWidth >= 1 && rect.PtInRect(point))
            return bTop ? HTTOPRIGHT : HTBOTTOMRIGHT;
    }
    return CMiniFrameWnd::OnNcHitTest(point);
}

void CUIXPopupMenu::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    BOOL bTop = GripperRect.top <= GetBorderSize();
    BOOL bTopHit = nHitTest == HTTOP || nHitTest == HTTOPLEFT || nHitTest == HTTOPRIGHT;
    BOOL bBottomHit = nHitTest == HTBOTTOM || nHitTest == HTBOTTOMLEFT || nHitTest == HTBOTTOMRIGHT;
    // Only a hit on the edge that carries the gripper starts the popup's own tracking loop; other
    // hits go to the base class.
    if (!GripperRect.IsRectEmpty() && ((bTop && bTopHit) || (!bTop && bBottomHit))) {
        TrackResize();
        return;
    }
    CMiniFrameWnd::OnNcLButtonDown(nHitTest, point);
}

void CUIXPopupMenu::ResizeToCursor(CPoint ptCursor, const CRect& rectStart)
{
    int nBorder = GetBorderSize();
    BOOL bTop = GripperRect.top <= nBorder;
    CSize size;
    size.cx = MinResizeWidth < 1 ? rectStart.Width() - ShadowDepth
                                 : std::max(MinResizeWidth, (int)(ptCursor.x - rectStart.left) + 2 * nBorder);
    // With a top gripper the height is measured from the starting bottom edge: bottom 600 and
    // cursor at 350 give 250.
    size.cy = std::max(MinResizeHeight, (int)(bTop ? rectStart.bottom - ptCursor.y : ptCursor.y - rectStart.top));
    if (size == ResizedSize)
        return;
    ResizedSize = size;
    // The top edge follows the cursor until the minimum height is reached, then stays put.
    if (bTop && size.cy > MinResizeHeight)
        Position.y = ptCursor.y - GripperRect.Height() - nBorder - 1;
    RecalcLayout(TRUE);
    GetMenuBar()->AdjustLocations();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    // During the drag Resizing already makes RecalcLayout use ResizedSize; this flag keeps the
    // chosen size for layouts after the drag.
    WasResized = TRUE;
}

BOOL CUIXPopupMenu::TrackResize()
{
    if (::GetCapture() != NULL)
        return FALSE;
    SetCapture();
    CRect rectStart;
    GetWindowRect(rectStart);
    Resizing = GetMenuBar()->Resizing = TRUE;
    BOOL bResult = FALSE;
    // Losing the capture to another window ends the loop with FALSE; releasing the left button
    // ends it with TRUE.
    while (::GetCapture() == m_hWnd) {
        MSG msg;
        // WM_QUIT is posted again so that the outer message loop sees it and ends as well.
        if (!::GetMessage(&msg, NULL, 0, 0)) {
            ::PostQuitMessage((int)msg.wParam);
            break;
        }
        if (msg.message == WM_MOUSEMOVE) {
            // Screen coordinates, to match rectStart from GetWindowRect.
            CPoint pt;
            ::GetCursorPos(&pt);
            ResizeToCursor(pt, rectStart);
        } else if (msg.message == WM_LBUTTONUP) {
            bResult = TRUE;
            break;
        } else {
            ::DispatchMessage(&msg);
        }
    }
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (GetSafeHwnd() != NULL)
        Resizing = GetMenuBar()->Resizing = FALSE;
    return bResult;
}

//////////////////////////////////////////////////////////////////////////////
// Closing

void CUIXPopupMenu::CloseMenu(BOOL bSetFocus)
{
    if (GetSafeHwnd() == NULL)
        return;
    Closing = TRUE;
    CUIXPopupMenu* pParentPopup = GetParentPopupMenu();
    if (pParentPopup == NULL) {
        ActivatePopupMenu(NULL, NULL);
        // Must come before WM_CLOSE: it takes effect only while this popup is the active one, and
        // OnDestroy clears that pointer.
        NotifyDialogHost(FALSE);
        CUIXToolBar* pToolBar = GetParentToolBar();
        if (bSetFocus && pToolBar != NULL)
            pToolBar->SetFocus();
    } else {
        // Keeps OnDestroy from closing the parent, so just this level closes and the parent
        // becomes active again.
        ClosesParent = FALSE;
        ActivatePopupMenu(NULL, pParentPopup);
    }
    // Sent, not posted: the window is destroyed before this returns, so nothing may follow.
    SendMessage(WM_CLOSE);
}

void CUIXPopupMenu::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    CMiniFrameWnd::OnActivateApp(bActive, dwThreadID);
    if (bActive || CUIXToolBar::CustomizeMode || InCommand())
        return;
    if (ReturnsCommand)
        Closing = TRUE;
    // Posted, so the window is not destroyed in the middle of its own activation message.
    PostMessage(WM_CLOSE);
}

void CUIXPopupMenu::OnDestroy()
{
    CUIXPopupMenu* pParentPopup = GetParentPopupMenu();
    if (ParentButton != NULL) {
        ParentButton->PopupMenu = NULL;
        // Closing spreads upward: a parent that is itself a submenu runs this same code and closes
        // its own parent in turn.
        if (pParentPopup != NULL && ClosesParent && !CUIXToolBar::CustomizeMode)
            pParentPopup->SendMessage(WM_CLOSE);
    }
    CWnd* pOwner = GetOwner();
    CFrameWnd* pTopFrame = pOwner != NULL ? pOwner->GetTopLevelFrame() : NULL;
    if (CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pTopFrame))
        pFrame->OnClosePopupMenu(this);
    else if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pTopFrame))
        pMDIFrame->OnClosePopupMenu(this);
    // A popup closed by other means than CloseMenu must not stay its dialog's active popup.
    if (activePopupMenu == this && CUIXDlgImpl::GetActivePopupMenu() == this)
        NotifyDialogHost(FALSE);
    // Cleared last, because NotifyDialogHost does nothing unless this popup is still the active
    // one.
    if (activePopupMenu == this)
        activePopupMenu = NULL;
    CMiniFrameWnd::OnDestroy();
}

void CUIXPopupMenu::PostNcDestroy()
{
    if (ParentButton != NULL)
        ParentButton->OnCancelMode();
    // The base class deletes the frame object here, so this must stay the last statement.
    CMiniFrameWnd::PostNcDestroy();
}
