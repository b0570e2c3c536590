// The menu bar: buttons from a menu and the per-menu sets, layout, keyboard, focus and the show-all modes.
#include "UIXMenuBar.h"

#include "UIXDockBarRow.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXHelpComboBoxButton.h"
#include "UIXLocalResource.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuHash.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXTearOffIdManager.h"
#include "UIXToolbarMenuButton.h"
#include "UIXToolbarMenuButtonsButton.h"
#include "UIXToolbarSystemMenuButton.h"
#include "uilib_res.h"

#include <afxpriv.h>

#include <algorithm>

// Turns a Windows menu into toolbar buttons and keeps them in step with the frame, the maximised
// MDI child and the keyboard. BuildFromMenu is the main entry: it stores the outgoing set in the
// menu hash, then loads the stored set for the new menu or makes one, and puts the child buttons
// back. ChildMaximized and SystemButtonCount tie the rest together, since layout, drop positions
// and keyboard range rely on the child's icon being first and its counted buttons being last.
// Layout refreshes HasImageButtons before sizes are asked for. AllCommandsShown is static, so one
// request for full menus holds for the whole program until no menu is open.
IMPLEMENT_SERIAL(CUIXMenuBar, CUIXToolBar, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CUIXMenuBar, CUIXToolBar)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_WM_TIMER()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETTINGCHANGE()
    ON_WM_KILLFOCUS()
    ON_WM_CANCELMODE()
END_MESSAGE_MAP()

namespace {

// Keeping the mouse on an open menu's title this long shows all its commands.
const UINT kShowAllTimerId = 1;
// In milliseconds, so five seconds; SetHighlightedButton starts the wait again on each call while
// a menu is open.
const UINT kShowAllDelay = 5000;

} // namespace

CUIXMenuBar::CUIXMenuBar()
    : DocumentMenus(TRUE), ClearHashOnDestroy(FALSE), ParentWnd(NULL), ChildMaximized(FALSE), AltRevealMode(FALSE),
      AltRevealSuspended(FALSE), RevealedByKeyboard(FALSE), Menu(NULL), DefaultMenu(NULL), ChildSysMenu(NULL),
      ChildIcon(NULL), DefaultMenuResId(0), SystemButtonCount(0), SavedSystemButtonCount(0),
      HasImageButtons(FALSE), SystemButtonSize{0, 0}, MenuPage(NULL), DropDownArrows(FALSE), HelpComboId(0),
      HelpComboWidth(0), MenuButtonClass(RUNTIME_CLASS(CUIXToolbarMenuButton)), RoundedFrameRegion(TRUE)
{
    // With a row of its own, a docked bar takes its size from the row in CalcLayout, and
    // AdjustSizeImmediate is skipped after its buttons change.
    SetExclusiveRowMode(TRUE);
}

// The bar owns the handle in Menu and destroys it here. The hash entry is keyed by that handle, so
// it has to go first; afterwards the value could be reused by Windows for another menu.
CUIXMenuBar::~CUIXMenuBar()
{
    if (ClearHashOnDestroy)
        CUIXMenuHash::GetInstance()->RemoveMenu(Menu);
    ::DestroyMenu(Menu);
}

BOOL CUIXMenuBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // Set before the window exists, because WM_CREATE arrives inside the base call and OnCreate
    // finds the frame to register with through ParentWnd.
    ParentWnd = pParentWnd;
    return CUIXToolBar::Create(pParentWnd, dwStyle | CBRS_HIDE_INPLACE, nID);
}

BOOL CUIXMenuBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rectBorders, UINT nID)
{
    // Needed before the base call for the same reason as in Create.
    ParentWnd = pParentWnd;
    return CUIXToolBar::CreateEx(pParentWnd, dwCtrlStyle, dwStyle | CBRS_HIDE_INPLACE, rectBorders, nID);
}

int CUIXMenuBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The frame hands the bar its menu (OnDefaultMenuReady, BuildFromMenu) and drops its own.
    if (CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, ParentWnd))
        pFrame->GetFrameImpl().SetMenuBar(this);
    else if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, ParentWnd))
        pMDIFrame->GetFrameImpl().SetMenuBar(this);
    {
        // The braces limit resourceScope to the loading of the name, so it no longer applies to
        // the calls below.
        CUIXLocalResource resourceScope;
        CString strName;
        strName.LoadString(IDS_UIX_MENU_BAR_NAME);
        SetWindowText(strName);
    }
    SetBarStyle(GetBarStyle() | CBRS_HIDE_INPLACE);
    // AdjustLocations places the child buttons with this size, so it has to be known before the
    // first layout with a maximised child.
    MeasureSystemButtons();
    return 0;
}

void CUIXMenuBar::OnDefaultMenuReady(HMENU /*hMenu*/)
{
}

//////////////////////////////////////////////////////////////////////////////
// Buttons from a menu

void CUIXMenuBar::BuildFromMenu(HMENU hMenu, BOOL bDefaultMenu, BOOL bForceUpdate)
{
    // The focus leaves the bar before its buttons are replaced, so that OnKillFocus still runs
    // against the old set.
    if (GetSafeHwnd() != NULL && CWnd::GetFocus() == this && ParentWnd != NULL)
        ParentWnd->SetFocus();
    // Asking again for the menu already shown keeps the buttons, with any customization in them.
    // In customize mode, or with bForceUpdate, the full path below runs even for the same handle.
    if (hMenu == Menu && !CustomizeMode && !bForceUpdate) {
        // The buttons stay; the child buttons are put back for the frame's active child, not only when the frame
        // asks again. They are new buttons without a place yet: the bar lays them out (a maximised child closed
        // brings the next one up maximised and active in this order, and the frame's later request finds the
        // bar already maximised and changes nothing).
        if (ChildMaximized) {
            // Going through FALSE first removes the old child's buttons by their count and clears
            // ChildMaximized, without which RestoreChildButtons would return at once.
            SetChildMaximized(FALSE, NULL, FALSE);
            RestoreChildButtons(FALSE);
            if (GetSafeHwnd() != NULL)
                RecalcLayout();
        }
    } else {
        if (g_pTearOffIdManager != NULL && Menu != NULL)
            g_pTearOffIdManager->Reset(Menu);
        // The outgoing set is saved under the old handle, so this must come before Menu changes
        // and before the buttons are replaced.
        CUIXMenuHash::GetInstance()->SaveMenuBar(Menu, this);
        const BOOL bWasMaximized = ChildMaximized;
        // The state is remembered and cleared because RestoreChildButtons does nothing while
        // ChildMaximized is set. The replacement set would otherwise stay without the child's
        // buttons.
        ChildMaximized = FALSE;
        Menu = hMenu;
        if (bDefaultMenu)
            DefaultMenu = hMenu;
        const DWORD dwAlignment = GetCurrentAlignment();
        // bForceUpdate is tested first, so a forced build never loads the stored set; otherwise
        // the menu is only read when the hash has nothing for it.
        if (bForceUpdate || !CUIXMenuHash::GetInstance()->LoadMenuBar(hMenu, this)) {
            // A handle that is not a menu leaves the old buttons on the bar.
            if (!::IsMenu(hMenu))
                return;
            // Runs before the buttons are made, because MakeButtonsFromMenu takes each popup's
            // tear-off id from its item text.
            if (g_pTearOffIdManager != NULL)
                g_pTearOffIdManager->SetupMenu(hMenu);
            MakeButtonsFromMenu(hMenu);
        } else if (dwAlignment != 0) {
            // The saved set may carry another alignment.
            SetCurrentAlignment(dwAlignment);
        }
        if (bWasMaximized)
            RestoreChildButtons(FALSE);
        if (GetSafeHwnd() != NULL)
            RecalcLayout();
        // The map still describes the previous buttons, so Alt and letter keys need it built again
        // from the new ones.
        BuildMnemonicMap();
    }
    if (!GetExclusiveRowMode())
        AdjustSizeImmediate(TRUE);
}

// Sorts the items by what GetMenuItemID returns: 0 is a separator, -1 a popup, and other values a
// command. A bar with File, Edit and a plain Exit item thus gets two menu buttons and one text
// button. Buttons start without an image, so a freshly made set leaves HasImageButtons FALSE.
void CUIXMenuBar::MakeButtonsFromMenu(HMENU hMenu)
{
    RemoveAllButtons();
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++) {
        const UINT uiId = ::GetMenuItemID(hMenu, i);
        CString strText;
        // The first call only asks for the length; the buffer needs one character more for the
        // terminating zero.
        const int nLength = ::GetMenuString(hMenu, i, NULL, 0, MF_BYPOSITION);
        ::GetMenuString(hMenu, i, strText.GetBuffer(nLength + 1), nLength + 1, MF_BYPOSITION);
        strText.ReleaseBuffer();
        if (uiId == 0) {
            InsertSeparator();
        } else if (uiId == (UINT)-1) {
            const UINT uiTearOffId = g_pTearOffIdManager != NULL ? CUIXTearOffIdManager::ParseItemText(strText) : 0;
            CUIXToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, MenuButtonClass->CreateObject());
            // MenuButtonClass can be replaced from outside. A class that cannot be created, or
            // that is no CUIXToolbarMenuButton, costs the bar this popup but not the remaining
            // items.
            if (pMenuButton == NULL)
                continue;
            pMenuButton->CommandId = 0;
            pMenuButton->SetImage(-1);
            pMenuButton->Text = strText;
            pMenuButton->CreateFromMenu(::GetSubMenu(hMenu, i));
            pMenuButton->ShowText = TRUE;
            pMenuButton->ShowImage = FALSE;
            pMenuButton->SetTearOffId(uiTearOffId);
            InsertButtonCopy(*pMenuButton);
            // The bar holds its own copy, so the object made from the runtime class is released
            // here.
            delete pMenuButton;
        } else {
            CUIXToolbarButton button(uiId, -1, strText, FALSE, FALSE);
            button.ShowText = TRUE;
            button.ShowImage = FALSE;
            InsertButtonCopy(button);
        }
    }
    // The search by id keeps the combo from appearing twice. It is added before any child buttons,
    // which RestoreChildButtons appends later, so those remain last.
    if (HelpComboId != 0 && CommandToIndex(HelpComboId) < 0)
        InsertButtonCopy(CUIXHelpComboBoxButton(HelpComboId, HelpComboWidth, HelpComboPrompt));
}

//////////////////////////////////////////////////////////////////////////////
// Maximized child

void CUIXMenuBar::SetChildMaximized(BOOL bMaximized, CWnd* pChild, BOOL bRecalcLayout)
{
    if (bMaximized == ChildMaximized)
        return;
    // Without a child there is nothing to insert, and the state stays FALSE so that a later call
    // with a child still works.
    if (bMaximized && pChild == NULL) {
        bMaximized = FALSE;
    } else if (bMaximized) {
        InsertChildButtons(pChild);
    } else {
        SavedSystemButtonCount = SystemButtonCount;
        if (ChildSysMenu != NULL)
            RemoveButton(0);
        // The child buttons are taken off from the end, skipping the customize button if there is
        // one. With an icon, 5 items, 3 child buttons and the customize button, 9 buttons are left
        // once the icon is gone; iLast starts at 7, and 7, 6 and 5 are removed. Going backwards
        // keeps the lower indices valid.
        int iLast = GetCount() - 1 - (CustomizeButton != NULL ? 1 : 0);
        for (int i = 0; i < SystemButtonCount && iLast >= 0; i++, iLast--)
            RemoveButton(iLast);
        SystemButtonCount = 0;
    }
    ChildMaximized = bMaximized;
    if (bRecalcLayout && GetSafeHwnd() != NULL) {
        RecalcLayout();
        if (!GetExclusiveRowMode())
            AdjustSizeImmediate(TRUE);
    }
}

// Either inserts the icon and at least a close button, or nothing at all. ChildSysMenu records
// which: it is NULL when no icon was put at index 0, and removal depends on that.
void CUIXMenuBar::InsertChildButtons(CWnd* pChild)
{
    CFrameWnd* pChildFrame = DYNAMIC_DOWNCAST(CFrameWnd, pChild);
    const BOOL bOleHook = pChildFrame != NULL && pChildFrame->m_pNotifyHook != NULL;
    ChildSysMenu = ::GetSystemMenu(pChild->GetSafeHwnd(), FALSE);
    // A child without WS_SYSMENU normally gets no buttons, but one whose frame has an OLE notify
    // hook keeps them.
    if (!::IsMenu(ChildSysMenu) || ((pChild->GetStyle() & WS_SYSMENU) == 0 && !bOleHook))
        ChildSysMenu = NULL;
    SystemButtonCount = 0;
    if (ChildSysMenu == NULL)
        return;
    // The window's own small icon comes first and its class's small icon second. Both belong to
    // the child, so the bar never destroys them.
    ChildIcon = (HICON)pChild->SendMessage(WM_GETICON, ICON_SMALL);
    if (ChildIcon == NULL)
        ChildIcon = (HICON)::GetClassLongPtr(pChild->GetSafeHwnd(), GCLP_HICONSM);
    // The icon goes to index 0 and is not part of SystemButtonCount, which covers only the buttons
    // at the end: 3 with both box styles, 1 with neither.
    InsertButtonCopy(CUIXToolbarSystemMenuButton(ChildSysMenu, ChildIcon), 0);
    const DWORD dwStyle = pChild->GetStyle();
    if (dwStyle & WS_MINIMIZEBOX) {
        InsertButtonCopy(CUIXToolbarMenuButtonsButton(SC_MINIMIZE));
        SystemButtonCount++;
    }
    if (dwStyle & WS_MAXIMIZEBOX) {
        // The child is maximised, so its maximise box appears as a restore button.
        InsertButtonCopy(CUIXToolbarMenuButtonsButton(SC_RESTORE));
        SystemButtonCount++;
    }
    // A close entry that is missing or greyed disables the button.
    CUIXToolbarMenuButtonsButton close(SC_CLOSE);
    if (!CUIXToolbarSystemMenuButton::IsCloseEnabled(ChildSysMenu, FALSE))
        close.Style |= TBBS_DISABLED;
    InsertButtonCopy(close);
    SystemButtonCount++;
}

// Fills in the child buttons for a set that has none. It does not ask whether the active child is
// maximised; BuildFromMenu calls it only when the bar was in that state before.
void CUIXMenuBar::RestoreChildButtons(BOOL bRecalcLayout)
{
    if (ChildMaximized)
        return;
    // The buttons SetChildMaximized would insert for the active child, and only those counted, so that a later
    // restore removes exactly them and no menu item.
    CMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, ParentWnd);
    // GetSafeHwnd gives NULL for a NULL pointer, so a parent that is not an MDI frame ends up with
    // no active child.
    CMDIChildWnd* pActive = pMDIFrame->GetSafeHwnd() != NULL ? pMDIFrame->MDIGetActive() : NULL;
    if (pActive != NULL) {
        InsertChildButtons(pActive);
    } else {
        ChildSysMenu = NULL;
        SystemButtonCount = 0;
    }
    // Set even when there is no active child. The count is then 0 and ChildSysMenu NULL, so a
    // later SetChildMaximized(FALSE) removes nothing.
    ChildMaximized = TRUE;
    if (bRecalcLayout && GetSafeHwnd() != NULL) {
        if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, ParentWnd))
            pFrame->RecalcLayout(TRUE);
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

// Finds the size of a caption button by drawing one into a scratch bitmap: DFCS_ADJUSTRECT shrinks
// the rectangle to the part inside the button's edge. If the device context or bitmap cannot be
// created, the full SM_CXMENUSIZE square is used.
void CUIXMenuBar::MeasureSystemButtons()
{
    const int nSize = ::GetSystemMetrics(SM_CXMENUSIZE);
    CWindowDC dcScreen(NULL);
    CDC dc;
    CBitmap bitmap;
    CRect rect(0, 0, nSize, nSize);
    if (dc.CreateCompatibleDC(&dcScreen) && bitmap.CreateCompatibleBitmap(&dcScreen, nSize, nSize)) {
        CBitmap* pOld = dc.SelectObject(&bitmap);
        dc.DrawFrameControl(rect, DFC_CAPTION, DFCS_ADJUSTRECT);
        // The bitmap must be deselected before both objects are destroyed at the end of the
        // function.
        dc.SelectObject(pOld);
    }
    SystemButtonSize.cx = rect.Width();
    SystemButtonSize.cy = rect.Height();
}

CUIXToolbarMenuButton* CUIXMenuBar::FindSystemMenuButton() const
{
    // The child's system-menu button is the first button while a child is maximized.
    if (!ChildMaximized || Buttons.IsEmpty())
        return NULL;
    CUIXToolbarButton* pFirst = (CUIXToolbarButton*)Buttons.GetHead();
    if (!pFirst->IsKindOf(RUNTIME_CLASS(CUIXToolbarSystemMenuButton)))
        return NULL;
    return (CUIXToolbarMenuButton*)pFirst;
}

CUIXToolbarComboBoxButton* CUIXMenuBar::FindHelpComboButton() const
{
    if (HelpComboId == 0)
        return NULL;
    const int iIndex = CommandToIndex(HelpComboId);
    if (iIndex <= 0)
        return NULL;
    return DYNAMIC_DOWNCAST(CUIXToolbarComboBoxButton, GetButton(iIndex));
}

//////////////////////////////////////////////////////////////////////////////
// Sizes and layout

void CUIXMenuBar::RecomputeImageButtons()
{
    HasImageButtons = FALSE;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (pButton->IsKindOf(RUNTIME_CLASS(CUIXToolbarSystemMenuButton)) ||
            pButton->IsKindOf(RUNTIME_CLASS(CUIXToolbarMenuButtonsButton)))
            continue;
        const int iImage = pButton->IsUserImage ? pButton->UserImageIndex : pButton->ImageIndex;
        if (pButton->ShowImage && iImage >= 0) {
            HasImageButtons = TRUE;
            return;
        }
    }
}

// Relies on HasImageButtons being current, which CalcMaxButtonHeight and CalcLayout see to.
// Without images the menu button height less 2 is used, but never less than the text: a height of
// 24 gives 22, and a text height of 26 raises that to 26.
int CUIXMenuBar::GetRowHeight() const
{
    int nHeight = 0;
    if (HasImageButtons)
        nHeight = GetButtonSize().cy;
    else
        nHeight = (MenuButtonSize.cy > 0 ? MenuButtonSize.cy : DefaultButtonSize.cy) - 2;
    return std::max(nHeight, IsLayoutHorizontal() ? g_uixGlobalData.textHeight : g_uixGlobalData.verticalTextHeight);
}

int CUIXMenuBar::GetColumnWidth() const
{
    if (HasImageButtons)
        return GetButtonSize().cx;
    return (MenuButtonSize.cx > 0 ? MenuButtonSize.cx : DefaultButtonSize.cx) - 2;
}

int CUIXMenuBar::CalcMaxButtonHeight()
{
    RecomputeImageButtons();
    return GetRowHeight();
}

CSize CUIXMenuBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    if (Buttons.IsEmpty())
        return GetButtonSize();
    return CalcLayout((bHorz ? LM_HORZ : 0) | (bStretch ? LM_STRETCH : 0));
}

int CUIXMenuBar::GetAvailableExpandSize() const
{
    return GetExclusiveRowMode() ? 0xFFFF : CUIXToolBar::GetAvailableExpandSize();
}

// Only a docked bar in exclusive row mode is sized here; nLength plays no part in that case. A
// floating or row-sharing bar is left to the base class after the highlight and the image flag are
// refreshed.
CSize CUIXMenuBar::CalcLayout(DWORD dwMode, int nLength)
{
    // The highlight is dropped before buttons move. With no menu open this also clears
    // AllCommandsShown.
    SetHighlightedButton(-1);
    RecomputeImageButtons();
    const BOOL bVert = (dwMode & LM_VERTDOCK) != 0 || (dwMode & LM_HORZ) == 0;
    if (IsFloating() || !GetExclusiveRowMode())
        return CUIXToolBar::CalcLayout(dwMode, nLength);
    // A docked bar with a row of its own fills the row.
    CRect rectRow(0, 0, 0, 0);
    if (CUIXDockBarRow* pRow = GetDockBarRow())
        pRow->GetClientRect(rectRow);
    // Before the row has a usable size, or when the bar is in no row, the owner's client area
    // stands in for it.
    if (rectRow.IsRectEmpty() && GetOwner() != NULL)
        GetOwner()->GetClientRect(rectRow);
    CRect rectInside(0, 0, 0, 0);
    // An empty rectangle goes in, so what comes out is only the change that the borders make to
    // width and height.
    CalcInsideRect(rectInside, (dwMode & LM_HORZ) != 0);
    const int dw = rectInside.Width();
    const int dh = rectInside.Height();
    CSize size;
    if (bVert) {
        size = CalcSize(TRUE);
        size = CSize(size.cx - dw, rectRow.Height() - dh / 2);
    } else {
        // The height limit is set very high, so only the row's width decides where the items wrap.
        WrapToolBar(rectRow.Width() + dw - 1, 0x7FFF);
        size = CalcSize(FALSE);
        size = CSize(rectRow.Width() - dw / 2, size.cy - dh);
    }
    BuildMnemonicMap();
    return size;
}

// Places things from the far end inwards: the base class lays out the items, then the child
// buttons take the corner, and the help combo goes in what is left beside them. The combo is
// hidden during the base layout and shown again before it gets its place.
void CUIXMenuBar::AdjustLocations()
{
    CUIXToolbarComboBoxButton* pHelp = FindHelpComboButton();
    if (pHelp != NULL && !pHelp->IsHidden) {
        pHelp->IsHidden = TRUE;
        pHelp->OnShow(FALSE);
    }
    CUIXToolBar::AdjustLocations();
    if (GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    int nRight = rectClient.right;
    const BOOL bHorz = (GetCurrentAlignment() & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
    if (ChildMaximized) {
        // The child buttons sit at the far end, 1 pixel apart, aligned to the client's bottom edge.
        CRect rect = rectClient;
        CRect rectInside(0, 0, 0, 0);
        CalcInsideRect(rectInside, bHorz);
        if (!bHorz)
            rect.bottom += rectInside.Height();
        rect.left = rect.right - SystemButtonSize.cx;
        rect.top = rect.bottom - SystemButtonSize.cy;
        int nMet = 0;
        // Walking from the tail gives the close button, inserted last, the corner. With a client
        // right edge of 800 and buttons 18 wide, they get 782 to 800, 763 to 781 and 744 to 762;
        // nRight ends at 744, so a combo 150 wide takes 594 to 744. The customize button is passed
        // over and not counted.
        for (POSITION pos = Buttons.GetTailPosition(); pos != NULL && nMet < SystemButtonCount;) {
            CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetPrev(pos);
            if (pButton == (CUIXToolbarButton*)CustomizeButton)
                continue;
            nMet++;
            // OnMove is called only for a real change, so repeated layouts do not disturb buttons
            // already in place.
            if (CRect(pButton->Rect) != rect) {
                pButton->Rect = rect;
                pButton->OnMove();
            }
            nRight = rect.left;
            if (bHorz)
                rect.OffsetRect(-(SystemButtonSize.cx + 1), 0);
            else
                rect.OffsetRect(0, -(SystemButtonSize.cy + 1));
        }
    }
    if (pHelp == NULL)
        return;
    if (pHelp->IsHidden) {
        pHelp->IsHidden = FALSE;
        pHelp->OnShow(TRUE);
    }
    CRect rect = pHelp->Rect;
    if (bHorz) {
        rect.right = nRight;
        rect.left = nRight - HelpComboWidth;
    } else {
        // A vertical bar has no room for the combo, so it gets an empty rectangle.
        rect.SetRectEmpty();
    }
    if (rect != CRect(pHelp->Rect)) {
        pHelp->Rect = rect;
        pHelp->OnMove();
    }
}

int CUIXMenuBar::FindDropIndex(CPoint point, CRect& rectDrag) const
{
    int i = CUIXToolBar::FindDropIndex(point, rectDrag);
    if (ChildMaximized && i >= 0) {
        // The insertion index just behind the last menu item. With an icon, 6 items and 3 child
        // buttons the count is 10 and nLast is 7: a drop at 9 becomes 7, a drop at 7 stays, and a
        // drop at 0 before the icon is refused with -1.
        const int nLast = GetCount() - SystemButtonCount;
        if (i == 0 && ChildSysMenu != NULL)
            i = -1;
        else if (i > nLast) {
            i = nLast;
            // The marker goes after the last menu item.
            if (SystemButtonCount > 0 && i > 0) {
                const CRect rect = GetButton(i - 1)->Rect;
                // Called again only for rectDrag, at the right edge of the last item; its returned
                // index is not needed.
                CUIXToolBar::FindDropIndex(CPoint(rect.right, rect.CenterPoint().y), rectDrag);
            }
        }
    }
    if (HelpComboId != 0) {
        const int j = CommandToIndex(HelpComboId);
        // An index behind the combo is pulled back to the combo's own, so the dropped button lands
        // before it.
        if (j >= 0 && j < i)
            i = j;
    }
    return i;
}

// The tests run in order of weight: a button that ends a wrapped row gives 3, the first in a row
// gives 4, and others give 2 in the first row and 1 in later ones. For a first row of three,
// wrapped after the third, the results are 4, 2 and 3. A row holding a single wrapped button gives
// 3, as Wrap is tested first.
int CUIXMenuBar::GetFloatingDropDirection(const CUIXToolbarButton* pButton) const
{
    if (ButtonToIndex(pButton) < 0 || !IsFloating())
        return -1;
    BOOL bWrapped = FALSE;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL && !bWrapped;)
        bWrapped = ((CUIXToolbarButton*)Buttons.GetNext(pos))->Wrap;
    if (!bWrapped)
        return -1;
    int nRow = 0;
    int nColumn = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        const CUIXToolbarButton* pCurrent = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (pCurrent == pButton) {
            if (pCurrent->Wrap)
                return 3;
            if (nColumn == 0)
                return 4;
            return nRow == 0 ? 2 : 1;
        }
        nColumn++;
        if (pCurrent->Wrap) {
            nRow++;
            nColumn = 0;
        }
    }
    return -1;
}

//////////////////////////////////////////////////////////////////////////////
// Buttons

INT_PTR CUIXMenuBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    const int iHit = const_cast<CUIXMenuBar*>(this)->HitTest(point);
    if (iHit >= 0) {
        CUIXToolbarButton* pButton = GetButton(iHit);
        // Menu buttons report no tool, so no tooltip appears over them; other buttons take the
        // base class's path.
        if (pButton == NULL || pButton->IsKindOf(RUNTIME_CLASS(CUIXToolbarMenuButton)))
            return -1;
    }
    return CUIXToolBar::OnToolHitTest(point, pTI);
}

BOOL CUIXMenuBar::IsMenuModeButton(CUIXToolbarButton* pButton) const
{
    return MenuMode || (pButton != NULL && pButton->IsKindOf(RUNTIME_CLASS(CUIXToolbarMenuButton)));
}

BOOL CUIXMenuBar::SetButtonTextFromResource(CUIXToolbarButton* pButton)
{
    CString strText;
    if (FindMenuItemText(Menu, pButton->CommandId, strText)) {
        pButton->Text = strText;
        return TRUE;
    }
    return CUIXToolBar::SetButtonTextFromResource(pButton);
}

// TRUE means the click is dealt with, and FALSE leaves it to the normal command path. A disabled
// child button still returns TRUE, so its click is swallowed.
BOOL CUIXMenuBar::HandleButtonClick(CUIXToolbarButton* pButton)
{
    CUIXToolbarMenuButtonsButton* pChildButton = DYNAMIC_DOWNCAST(CUIXToolbarMenuButtonsButton, pButton);
    if (pChildButton == NULL)
        return FALSE;
    // Read out before anything is sent: SendMessage returns only after the child has acted, and
    // closing or restoring it can remove this very button from the bar. The button must not be
    // touched after that call.
    const UINT uiCommand = pChildButton->SystemCommand;
    if (pChildButton->Style & TBBS_DISABLED)
        return TRUE;
    if (uiCommand == SC_CLOSE || uiCommand == SC_MINIMIZE || uiCommand == SC_RESTORE) {
        CMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, ParentWnd);
        CMDIChildWnd* pActive = pMDIFrame != NULL ? pMDIFrame->MDIGetActive() : NULL;
        if (pActive != NULL)
            pActive->SendMessage(WM_SYSCOMMAND, uiCommand, 0);
        else
            ::MessageBeep(0xFFFFFFFF);
    }
    // No command goes out for a child button.
    return TRUE;
}

BOOL CUIXMenuBar::FindMenuItemText(HMENU hMenu, UINT uiCmd, CString& strText)
{
    // 0 and -1 are what GetMenuItemID gives for separators and popups, so searching for them would
    // match an unrelated item.
    if (hMenu == NULL || uiCmd == 0 || uiCmd == (UINT)-1)
        return FALSE;
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++) {
        const UINT uiId = ::GetMenuItemID(hMenu, i);
        if (uiId == uiCmd) {
            const int nLength = ::GetMenuString(hMenu, i, NULL, 0, MF_BYPOSITION);
            ::GetMenuString(hMenu, i, strText.GetBuffer(nLength + 1), nLength + 1, MF_BYPOSITION);
            strText.ReleaseBuffer();
            return TRUE;
        }
        // A popup carries no command of its own, so the search goes into it before moving to the
        // next item. The first match in menu order wins, and strText is left alone when nothing
        // matches.
        if (uiId == (UINT)-1 && FindMenuItemText(::GetSubMenu(hMenu, i), uiCmd, strText))
            return TRUE;
    }
    return FALSE;
}

void CUIXMenuBar::UpdateTemplateChildMenus(CMultiDocTemplate* pTemplate)
{
    if (pTemplate == NULL)
        return;
    for (POSITION posDoc = pTemplate->GetFirstDocPosition(); posDoc != NULL;) {
        CDocument* pDocument = pTemplate->GetNextDoc(posDoc);
        for (POSITION posView = pDocument->GetFirstViewPosition(); posView != NULL;) {
            CView* pView = pDocument->GetNextView(posView);
            // A child frame with several views is reached once for each view; setting the same
            // handles again changes nothing.
            if (CMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CMDIChildWnd, pView->GetParentFrame()))
                pChild->SetHandles(pTemplate->m_hMenuShared, pTemplate->m_hAccelTable);
        }
    }
}

CFont* CUIXMenuBar::GetMenuBarFont(BOOL bHorz)
{
    return bHorz ? &g_uixGlobalData.fontRegular : &g_uixGlobalData.fontVertical;
}

//////////////////////////////////////////////////////////////////////////////
// Keyboard and focus

int CUIXMenuBar::MenuItemCount() const
{
    return GetCount() - (ChildMaximized ? SystemButtonCount : 0);
}

BOOL CUIXMenuBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return CUIXToolBar::PreTranslateMessage(pMsg);
    // An open menu has the keyboard, so the bar's own key handling and that of CUIXToolBar are
    // both passed over.
    if (GetDroppedDownMenu() != NULL)
        return CUIXBaseToolBar::PreTranslateMessage(pMsg);
    const int n = MenuItemCount();
    const int h = HotIndex;
    if (h < 0 || h >= n)
        return CUIXToolBar::PreTranslateMessage(pMsg);
    UINT nKey = (UINT)pMsg->wParam;
    if (nKey == VK_TAB)
        nKey = (::GetKeyState(VK_SHIFT) & 0x8000) ? VK_LEFT : VK_RIGHT;
    // In a mirrored window the buttons run from right to left, so the left arrow has to go to the
    // next index and not the previous one.
    if ((GetExStyle() & WS_EX_LAYOUTRTL) && (nKey == VK_LEFT || nKey == VK_RIGHT))
        nKey = nKey == VK_LEFT ? VK_RIGHT : VK_LEFT;
    switch (nKey) {
    case VK_RETURN:
        // A button without a menu to open is run as a command instead.
        if (!DropDownMenu(GetButton(h)))
            ProcessCommand(GetButton(h));
        return TRUE;
    case VK_ESCAPE:
        Deactivate();
        RestoreFocus();
        AllCommandsShown = FALSE;
        return CUIXToolBar::PreTranslateMessage(pMsg);
    case VK_LEFT:
    case VK_RIGHT: {
        // Movement wraps at both ends: with 7 items, left from 0 goes to 6 and right from 6 goes
        // to 0.
        const int iNew = nKey == VK_LEFT ? (h - 1 < 0 ? n - 1 : h - 1) : (h + 1 >= n ? 0 : h + 1);
        // HotIndex changes before the repaint, so that the old button is drawn without the
        // highlight and the new one with it.
        HotIndex = iNew;
        InvalidateButton(h);
        InvalidateButton(iNew);
        UpdateWindow();
        NotifyAccFocus(iNew);
        return CUIXToolBar::PreTranslateMessage(pMsg);
    }
    case VK_UP:
    case VK_DOWN:
        DropDownMenu(GetButton(h));
        return TRUE;
    default:
        // A key that matches no mnemonic ends the keyboard visit, so a bar revealed by Alt hides
        // again before the key is passed on.
        if (TranslateChar(nKey))
            return TRUE;
        HideAfterAltReveal();
        return CUIXToolBar::PreTranslateMessage(pMsg);
    }
}

void CUIXMenuBar::OnSetFocus(CWnd* pOldWnd)
{
    CUIXToolBar::OnSetFocus(pOldWnd);
    // While a menu is open its button is already the active one, so neither the status text nor
    // the hot item is touched.
    if (GetDroppedDownMenu() != NULL)
        return;
    if (CWnd* pOwner = GetOwner())
        pOwner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    // The keyboard starts on the first menu item, never on the child's icon.
    const int iFirst = FindSystemMenuButton() != NULL ? 1 : 0;
    // An item that is already hot is kept; only a bar without one gets a starting item.
    if (HotIndex < 0 && iFirst < GetCount()) {
        HotIndex = iFirst;
        InvalidateButton(iFirst);
    }
}

void CUIXMenuBar::OnKillFocus(CWnd* pNewWnd)
{
    CUIXToolBar::OnKillFocus(pNewWnd);
    HideAfterAltReveal();
}

void CUIXMenuBar::OnCancelMode()
{
    CUIXToolBar::OnCancelMode();
    HideAfterAltReveal();
}

void CUIXMenuBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CUIXToolBar::OnSettingChange(uFlags, lpszSection);
    // The child button size comes from system metrics, which this change may have altered.
    MeasureSystemButtons();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Besides moving the highlight, this governs full menus: each call restarts the show-all wait
// while a menu is open, and takes back AllCommandsShown when none is. The base call comes first so
// that the check sees the state after the change.
void CUIXMenuBar::SetHighlightedButton(int iButton, BOOL bRedraw)
{
    CUIXToolBar::SetHighlightedButton(iButton, bRedraw);
    if (GetSafeHwnd() == NULL)
        return;
    KillTimer(kShowAllTimerId);
    if (GetDroppedDownMenu() != NULL)
        SetTimer(kShowAllTimerId, kShowAllDelay, NULL);
    else
        AllCommandsShown = FALSE;
    if (g_uixGlobalData.accessibilityOn)
        NotifyAccFocus(HotIndex);
}

void CUIXMenuBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kShowAllTimerId) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        CUIXToolbarMenuButton* pDropped = GetDroppedDownMenu();
        // The wait counts only if the mouse is still on the open menu's title; moving into the
        // popup or away leaves the short menu as it is.
        if (pDropped != NULL && CRect(pDropped->Rect).PtInRect(point) && pDropped->PopupMenu != NULL) {
            CUIXPopupMenuBar* pPopupBar = pDropped->PopupMenu->GetMenuBar();
            if (pPopupBar != NULL && !pPopupBar->AllCommandsShown)
                pDropped->PopupMenu->ShowAllCommands();
        }
        // One wait gives one attempt; the next call of SetHighlightedButton starts another.
        KillTimer(kShowAllTimerId);
    }
    Default();
}

void CUIXMenuBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const int iHit = HitTest(point);
    // Decided before the base call, because a double click on the child's icon may change the
    // buttons and what lies under the mouse. The second HitTest below is needed for the same
    // reason.
    const BOOL bOnIcon = iHit >= 0 && iHit == 0 && FindSystemMenuButton() != NULL;
    CUIXToolBar::OnLButtonDblClk(nFlags, point);
    if (bOnIcon || AllCommandsShown || !RecentlyUsedMenus || !UsageCount.HasEnoughData() || CustomizeMode)
        return;
    const int iButton = HitTest(point);
    CUIXToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, GetButton(iButton));
    if (pMenuButton == NULL || (iButton == 0 && FindSystemMenuButton() != NULL))
        return;
    // Set before the menu is reopened. OnCancelMode first closes what the first click opened, and
    // SetHighlightedButton keeps the flag because it then finds a menu dropped down.
    AllCommandsShown = TRUE;
    pMenuButton->OnCancelMode();
    if (!(pMenuButton->Style & TBBS_DISABLED) && pMenuButton->OnClick(this, FALSE)) {
        SetHighlightedButton(iButton);
        InvalidateButton(iButton);
        UpdateWindow();
    }
}

//////////////////////////////////////////////////////////////////////////////
// Alt-reveal and customize modes

void CUIXMenuBar::SetAltRevealMode(BOOL bOn)
{
    AltRevealMode = bOn;
    if (GetSafeHwnd() != NULL)
        ShowBar(!bOn, FALSE, TRUE);
}

// Called whenever the keyboard may be done with the bar: focus lost, mode cancelled or an
// unmatched key. A bar that was shown in some other way has RevealedByKeyboard FALSE and stays.
void CUIXMenuBar::HideAfterAltReveal()
{
    if (!AltRevealMode || !RevealedByKeyboard || Tracking)
        return;
    ShowBar(FALSE, FALSE, FALSE);
    RevealedByKeyboard = FALSE;
}

void CUIXMenuBar::OnCustomizeMode(BOOL bSet)
{
    CUIXToolBar::OnCustomizeMode(bSet);
    if (bSet) {
        // Saved before SetAltRevealMode clears the mode and shows the bar, since a hidden bar
        // could not be customized. Without the saved value the end of customizing could not tell
        // whether to hide it again.
        AltRevealSuspended = AltRevealMode;
        if (AltRevealMode)
            SetAltRevealMode(FALSE);
    } else if (AltRevealSuspended) {
        SetAltRevealMode(TRUE);
        AltRevealSuspended = FALSE;
    }
}

void CUIXMenuBar::RaiseAccFocusEvent()
{
    if (!g_uixGlobalData.accessibilityOn)
        return;
    // The child id is the highlighted button's 1-based position among the visible buttons.
    int nChild = 0;
    int i = 0;
    // Hidden buttons are not counted: with HighlightedIndex 2 and button 1 hidden, the child id is
    // 2. An index of -1 ends the loop at once, and no event is raised.
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL && i <= HighlightedIndex; i++) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (pButton->Visible)
            nChild++;
    }
    if (HighlightedIndex >= 0 && nChild > 0)
        g_uixGlobalData.CallNotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, nChild);
}
