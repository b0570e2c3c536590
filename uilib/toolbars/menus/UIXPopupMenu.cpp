// The popup menu window: creation, items, the chain of popups and the frame, keys, closing and accessibility.
#include "UIXPopupMenu.h"

#include "UIXBaseRibbonElement.h"
#include "UIXCaptionButton.h"
#include "UIXDialog.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXMenuGlyphs.h"
#include "UIXMenuHash.h"
#include "UIXMenuPage.h"
#include "UIXMiniFrameWnd.h"
#include "UIXOleDocIPFrameWnd.h"
#include "UIXOleIPFrameWnd.h"
#include "UIXPropertyPage.h"
#include "UIXPropertySheet.h"
#include "UIXRibbonFloaty.h"
#include "UIXShadowWnd.h"
#include "UIXShowAllButton.h"
#include "UIXTearOffIdManager.h"
#include "UIXToolbarMenuButton.h"
#include "UIXUserToolsManager.h"
#include "UIXVisualManager.h"

#include <afxadv.h>
#include <oleacc.h>

#include <algorithm>

// A popup menu is a mini frame window around one child bar that holds its items. Create settles
// the anchor, owner and message window and then makes the window; OnCreate runs inside that call,
// creates the bar and lets InitMenuBar fill, update, activate and lay it out. A popup finds its
// parent through the button that opened it, and closing follows that link. The static
// ActivePopupMenu names the popup activated last. OnDestroy must settle the links to buttons,
// frames and dialogs before PostNcDestroy ends the object.
IMPLEMENT_SERIAL(CUIXPopupMenu, CMiniFrameWnd, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CUIXPopupMenu, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEACTIVATE()
    ON_WM_DESTROY()
    ON_WM_KEYDOWN()
    ON_WM_TIMER()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_WM_SHOWWINDOW()
    ON_WM_ACTIVATEAPP()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

int CUIXPopupMenu::AnimationType = 0;
int CUIXPopupMenu::AnimationSpeed = 15;
clock_t CUIXPopupMenu::LastAnimationTick = 0;
CUIXPopupMenu* CUIXPopupMenu::ActivePopupMenu = NULL;
BOOL CUIXPopupMenu::MenuShadows = TRUE;
BOOL CUIXPopupMenu::ShadowOutsideFrame = TRUE;
BOOL CUIXPopupMenu::ForceMenuRTL = FALSE;
int CUIXPopupMenu::MinWidth = 0;
BOOL CUIXPopupMenu::ToolsPlaceholderKept = FALSE;
BOOL CUIXPopupMenu::MenuSounds = TRUE;
clock_t(__cdecl* CUIXPopupMenu::AnimationClock)() = ::clock;

namespace {

// The bar's window style inside a popup: a visible child with the docking bits of a top-aligned bar.
const DWORD kPopupBarStyle = 0x50402808;
const UINT kPopupBarId = 1;
// Offset of a popup opened without an anchor from its parent's client corner.
const int kDefaultAnchorOffset = 5;
const UINT_PTR kAnimationTimer = 1;
const UINT kRecentFileFirst = 0xE110;
const int kMaxTearOffText = 1024;
const int kMaxRecentPath = 260;
// Remembers the recently-used switch while a popup shows all its items.
BOOL s_savedRecentlyUsedMenus = FALSE;

// Tells the window menu's commands from the program's own. SC_CLOSE, 0xF060, lies in the range and
// is sent as WM_SYSCOMMAND; 0xE110 lies below it and goes out as WM_COMMAND.
BOOL IsSystemCommandId(UINT uiCmd)
{
    return uiCmd >= 0xF000 && uiCmd < 0xF1F0;
}

} // namespace

CUIXPopupMenu::CUIXPopupMenu()
{
    Construct();
}

CUIXPopupMenu::CUIXPopupMenu(CUIXMenuPage* pCustomizePage, LPCTSTR lpszTitle)
{
    Construct();
    CustomizePage = pCustomizePage;
    Title = lpszTitle;
}

void CUIXPopupMenu::Construct()
{
    ClosesParent = TRUE;
    MessageWnd = NULL;
    ParentButton = NULL;
    QuickCustomizeType = 0;
    DropDirection = 0;
    HMenu = NULL;
    Position = RequestedPosition = CPoint(0, 0);
    FinalSize = CSize(0, 0);
    VisibleHeight = 0;
    placingWindow = FALSE;
    sizeLaidOut = CSize(-1, -1);
    OwnsMenu = TRUE;
    ReturnsCommand = FALSE;
    Truncated = FALSE;
    RightAlign = FALSE;
    FrameDrawn = FALSE;
    Closing = FALSE;
    MaxWidth = -1;
    LogoSize = 0;
    LogoLocation = 0;
    LogoGutter = FALSE;
    CustomizePage = NULL;
    AnimSize = CSize(0, 0);
    AnimFromLeft = TRUE;
    AnimFromTop = TRUE;
    DisableAnimation = FALSE;
    Scrollable = FALSE;
    ScrollUpRect.SetRectEmpty();
    ScrollDownRect.SetRectEmpty();
    ScrollState = 0;
    // The glyph's height plus the menu border above and below it: a glyph 9 pixels high with a
    // border of 2 gives a button of 13.
    ScrollButtonHeight = CUIXMenuGlyphs::GetGlyphSize().cy + 2 * CUIXVisualManager::GetInstance()->GetPopupMenuBorderSize();
    ShowScrollBar = FALSE;
    MaxHeight = -1;
    FadePercent = 0;
    ScreenBits = MenuBits = BlendBits = NULL;
    ShadowWnd = NULL;
    TearOffPressed = FALSE;
    TearOffHighlighted = FALSE;
    TearOffRect.SetRectEmpty();
    Resizable = FALSE;
    MinResizeWidth = 0;
    MinResizeHeight = 0;
    GripperRect.SetRectEmpty();
    Resizing = FALSE;
    WasResized = FALSE;
    ResizedSize = CSize(0, 0);
    GripperAtTop = FALSE;
    ShowAllMode = FALSE;
    GutterStyle = 2;
    ClosedByEscape = FALSE;
    ParentRibbonElement = NULL;
    CompanionWnd = NULL;

    // This and the next test write the static type, so a remote session, or fading on a display of
    // 8 bits or fewer, turns the animation off for later popups as well.
    if (::GetSystemMetrics(SM_REMOTESESSION))
        AnimationType = 0;
    if (AnimationType == 3 && g_uixGlobalData.bitsPerPixel <= 8)
        AnimationType = 0;
    AnimationDone = GetAnimationType() == 0 || g_uixGlobalData.bitsPerPixel <= 8;
    BOOL bShadow = MenuShadows && !CUIXToolBar::CustomizeMode && g_uixGlobalData.bitsPerPixel > 8;
    ShadowDepth = bShadow ? CUIXVisualManager::GetInstance()->menuShadowDepth : 0;
}

CUIXPopupMenu::~CUIXPopupMenu()
{
    // The element may already point to a newer popup, so its pointer is cleared only if it still
    // names this one.
    if (ParentRibbonElement != NULL && ParentRibbonElement->popupMenu == this)
        ParentRibbonElement->popupMenu = NULL;
    if (ActivePopupMenu == this)
        ActivePopupMenu = NULL;
    // The handle is destroyed only if the popup owns it, and IsMenu is asked first because the
    // menu may have been destroyed elsewhere in the meantime.
    if (OwnsMenu && HMenu != NULL && ::IsMenu(HMenu))
        ::DestroyMenu(HMenu);
    if (CompanionWnd != NULL && ::IsWindow(CompanionWnd))
        ::SendMessage(CompanionWnd, WM_CLOSE, 0, 0);
    // A shadow window that never got its window is still ours.
    if (ShadowWnd != NULL && ShadowWnd->GetSafeHwnd() == NULL)
        delete ShadowWnd;
}

// The value 999 stands for the system's settings: no menu animation gives 0, animation with fading
// gives 3 and animation without it gives 2. Another value is returned as it is.
int CUIXPopupMenu::GetAnimationType()
{
    if (AnimationType != 999)
        return AnimationType;
    BOOL bAnimation = FALSE;
    BOOL bFade = FALSE;
    ::SystemParametersInfo(SPI_GETMENUANIMATION, 0, &bAnimation, 0);
    ::SystemParametersInfo(SPI_GETMENUFADE, 0, &bFade, 0);
    if (!bAnimation)
        return 0;
    return bFade ? 3 : 2;
}

// Create asks this before it makes the window and OnCreate asks again inside that call. Both must
// get the same answer, or a bar created hidden would have no animation to show it;
// DisableAnimation is therefore settled before the window is made.
BOOL CUIXPopupMenu::WillAnimate() const
{
    return GetAnimationType() != 0 && !CUIXToolBar::CustomizeMode && !DisableAnimation;
}

//////////////////////////////////////////////////////////////////////////////
// Items

int CUIXPopupMenu::InsertItem(const CUIXToolbarMenuButton& button, int iInsertAt)
{
    return GetMenuBar()->InsertButtonCopy(button, iInsertAt);
}

int CUIXPopupMenu::InsertSeparator(int iInsertAt)
{
    return GetMenuBar()->InsertSeparator(iInsertAt);
}

int CUIXPopupMenu::GetMenuItemCount() const
{
    return const_cast<CUIXPopupMenu*>(this)->GetMenuBar()->GetCount();
}

CUIXToolbarButton* CUIXPopupMenu::GetMenuItem(int iIndex) const
{
    return const_cast<CUIXPopupMenu*>(this)->GetMenuBar()->GetButton(iIndex);
}

BOOL CUIXPopupMenu::RemoveItem(int iIndex)
{
    return GetMenuBar()->RemoveButton(iIndex);
}

void CUIXPopupMenu::RemoveAllItems()
{
    GetMenuBar()->RemoveAllButtons();
}

void CUIXPopupMenu::SetParentRibbonElement(CUIXBaseRibbonElement* pElement)
{
    // An earlier popup of the element that is still open no longer calls back into it: the element forgets it
    // here and could go before that popup does.
    if (pElement != NULL && pElement->popupMenu != NULL && pElement->popupMenu != this &&
        pElement->popupMenu->ParentRibbonElement == pElement)
        pElement->popupMenu->ParentRibbonElement = NULL;
    ParentRibbonElement = pElement;
    if (pElement != NULL)
        pElement->popupMenu = this;
}

void CUIXPopupMenu::SetLogoStrip(int nSize, int nLocation, BOOL bGutter)
{
    LogoSize = nSize;
    LogoLocation = nLocation;
    // The gutter is honoured for locations 2 and 3 alone; with location 0 or 1 it stays off even
    // if bGutter is TRUE.
    LogoGutter = bGutter && (nLocation == 2 || nLocation == 3);
    GetMenuBar()->GutterBesideLogo = LogoGutter;
    RecalcLayout(TRUE);
}

void CUIXPopupMenu::EnterShowAllMode()
{
    // The switch belongs to all menu bars, so its value is saved here and put back by OnDestroy,
    // which looks at ShowAllMode. There is one saved value for all popups, hence one popup in this
    // mode at a time.
    s_savedRecentlyUsedMenus = CUIXMenuBar::RecentlyUsedMenus;
    CUIXMenuBar::RecentlyUsedMenus = FALSE;
    ShowAllMode = TRUE;
}

void CUIXPopupMenu::SetShadowTransparency(BYTE nTransparency)
{
    if (ShadowWnd != NULL)
        ShadowWnd->SetTransparency(nTransparency);
}

//////////////////////////////////////////////////////////////////////////////
// Opening

BOOL CUIXPopupMenu::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked, BOOL bOwnMessage)
{
    PlayMenuSound(2);
    // The arrow is a shared system cursor: one load serves every window (under Wine each load also checks the
    // display configuration).
    static const HCURSOR s_hArrow = ::LoadCursor(NULL, IDC_ARROW);
    CString strClass = AfxRegisterWndClass(CS_SAVEBITS, s_hArrow, (HBRUSH)(COLOR_BTNFACE + 1));
    HMenu = hMenu;
    CPoint ptAnchor(x, y);
    // The pair (-1, -1) asks for a default place. A parent whose client corner is at (100, 200) on
    // the screen gives (105, 205); without a parent the popup goes to (0, 0).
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
    DWORD dwStyle = WS_POPUP | (CustomizePage != NULL ? WS_CAPTION | WS_SYSMENU : 0);

    BOOL bParentRTL = pWndParent != NULL && (pWndParent->GetExStyle() & WS_EX_LAYOUTRTL);
    // This has to come before WillAnimate is asked, and before the window is created, so that a
    // popup under a right-to-left parent opens in one step.
    if (bParentRTL)
        DisableAnimation = TRUE;
    if (DisableAnimation)
        AnimationDone = TRUE;
    BOOL bAnimate = WillAnimate();
    CUIXPopupMenu* pParentPopup = GetParentPopupMenu();
    // A submenu takes over how its parent returns commands and, unless the caller asked for its
    // own parent window, where the parent sends them, so a whole chain reports to one place.
    if (pParentPopup != NULL)
        ReturnsCommand = pParentPopup->ReturnsCommand;
    if (bOwnMessage)
        MessageWnd = pWndParent;
    else if (pParentPopup != NULL)
        MessageWnd = pParentPopup->MessageWnd;

    CWnd* pOwner = pWndParent != NULL ? pWndParent->GetOwner() : NULL;
    if (pOwner == NULL)
        pOwner = pWndParent;
    DWORD dwExStyle = (ForceMenuRTL || bParentRTL) ? WS_EX_LAYOUTRTL : 0;
    // The window starts with no size. OnCreate has run when this returns, so the bar is filled and
    // FinalSize is known; whatever OnCreate reads, such as ReturnsCommand, MessageWnd and HMenu,
    // must be set above.
    if (!CMiniFrameWnd::CreateEx(dwExStyle, strClass, Title, dwStyle, CRect(Position, CSize(0, 0)), pOwner, 0))
        return FALSE;
    if (RightAlign) {
        // The anchor becomes the last column of the popup: with x = 500 and a width of 200 the
        // left edge goes to 301, and 301 + 199 is 500 again. RequestedPosition follows, because
        // ShowAllCommands starts from it.
        Position.x -= FinalSize.cx - 1;
        RequestedPosition = Position;
        RecalcLayout(TRUE);
    }
    GetMenuBar()->Locked = bLocked;
    GetMenuBar()->DropDownListMode = ShowScrollBar;
    if (bAnimate) {
        AnimationDone = FALSE;
        AnimSize = FinalSize + CSize(ShadowDepth, ShadowDepth);
        // The first visible size depends on the type: type 1 starts with one column and one row,
        // type 2 with the full width and one row, and other types with the full size.
        int nType = GetAnimationType();
        if (nType == 1)
            AnimSize.cx = GetMenuBar()->GetColumnWidth();
        if (nType == 1 || nType == 2)
            AnimSize.cy = GetMenuBar()->GetRowHeight();
        if (GetMenuBar()->IsWindowVisible())
            GetMenuBar()->ShowWindow(SW_HIDE);
        SetTimer(kAnimationTimer, AnimationSpeed, NULL);
        LastAnimationTick = AnimationClock();
    }
    // The windows below are refreshed and the screen is captured while the popup is still hidden;
    // once shown, it would cover what lies under it. ShowAllCommands hides the window and keeps
    // the same order.
    RefreshWindowsBelow(FALSE);
    if (ShadowDepth == 0 && bAnimate && GetAnimationType() == 3)
        AnimSize = FinalSize;
    CaptureScreenUnder();
    // The popup goes on top without being activated, so the frame keeps its active look and the
    // focus; OnMouseActivate keeps to the same rule for clicks.
    SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (CUIXToolBar::CustomizeMode) {
        GetMenuBar()->Invalidate();
        GetMenuBar()->UpdateWindow();
    }
    return TRUE;
}

// A result of -1 from any step makes Windows destroy the new window, and CreateEx in Create then
// fails.
int CUIXPopupMenu::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    EnableActiveAccessibility();
    CUIXPopupMenuBar* pBar = GetMenuBar();
    DWORD dwBarStyle = kPopupBarStyle;
    // An animated popup gets its bar hidden, so that the finished items are not seen before the
    // animation has run.
    if (WillAnimate())
        dwBarStyle &= ~WS_VISIBLE;
    pBar->ReturnsCommand = ReturnsCommand;
    if (ParentButton != NULL && ParentButton->PaletteMode) {
        pBar->PaletteMode = TRUE;
        pBar->NoImageGutter = TRUE;
        pBar->PaletteRows = ParentButton->PaletteRows;
    }
    if (!pBar->Create(this, dwBarStyle | CBRS_TOOLTIPS | CBRS_FLYBY, kPopupBarId))
        return -1;
    // A submenu replaces its own width limit by its parent's before the limit is handed to the
    // bar, so the limit runs down the chain.
    if (CUIXPopupMenu* pParentPopup = GetParentPopupMenu())
        MaxWidth = pParentPopup->MaxWidth;
    pBar->MaxWidth = MaxWidth;
    pBar->MinWidth = MinWidth;
    pBar->SetOwner(GetOwner());
    if (ShadowDepth > 0 && g_uixGlobalData.pfnUpdateLayeredWindow != NULL &&
        (ParentRibbonElement != NULL || UsesShadowWindow())) {
        ShadowWnd = new CUIXShadowWnd(this, ShadowDepth);
        // A separate window draws the shadow from here on. The depth drops to 0 so that the popup
        // keeps no room for a shadow of its own, as when Create adds ShadowDepth to the animated
        // size.
        ShadowDepth = 0;
        ShadowWnd->Create();
    }
    return InitMenuBar() ? 0 : -1;
}

CFrameWnd* CUIXPopupMenu::GetTopFrame() const
{
    // An active in-place frame comes before the owner's top-level frame, so popups of an embedded
    // object are reported to the object's frame and not to the container's.
    if (g_pActiveIPFrame != NULL)
        return g_pActiveIPFrame;
    CWnd* pOwner = GetOwner();
    return pOwner != NULL ? pOwner->GetTopLevelFrame() : NULL;
}

// Fills the bar, adds the recent files and tools, updates the items, activates the popup and lays
// it out. OnCreate calls it for a new window and ShowAllCommands once more for the full list.
// FALSE from OnCreate's call stops the creation.
BOOL CUIXPopupMenu::InitMenuBar()
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    // A popup opened from a button is read from its menu handle each time. One without a button is
    // read only if the menu hash has no set for the handle.
    if (HMenu != NULL && (ParentButton != NULL || !CUIXMenuHash::GetInstance()->MenuFiles.PLookup(HMenu))) {
        BOOL bShowAll = CUIXMenuBar::AllCommandsShown || !CUIXMenuBar::RecentlyUsedMenus ||
                        !CUIXToolBar::UsageCount.HasEnoughData() || ParentButton == NULL;
        if (!pBar->ImportFromMenu(HMenu, bShowAll))
            return FALSE;
    } else if (ParentButton != NULL && pBar->GetCount() == 0) {
        // Without a menu handle the items come from the button's own list, where a command of 0
        // marks a separator. This happens only while the bar is empty, so items inserted before
        // the window was created stay.
        for (POSITION pos = ParentButton->SubButtons.GetHeadPosition(); pos != NULL;) {
            CUIXToolbarMenuButton* pItem = (CUIXToolbarMenuButton*)ParentButton->SubButtons.GetNext(pos);
            if (pItem->CommandId == 0)
                pBar->InsertSeparator();
            else
                pBar->InsertButtonCopy(*pItem);
        }
    }
    // While customizing, the placeholders stay in place: CommitCustomization exports the bar back
    // to the button, and expanded file names or tools would be stored as fixed items.
    if (!CUIXToolBar::CustomizeMode) {
        InsertRecentFiles();
        InsertUserTools();
    }
    CWnd* pTarget = pBar->GetCommandTarget();
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pTarget);
    if (pFrame == NULL)
        pFrame = GetTopFrame();
    // The update comes after the files and tools are inserted, so that they get their state too,
    // and before the layout, which then measures the final items.
    if (pFrame != NULL)
        pBar->OnUpdateCmdUI(pFrame, FALSE);
    // A refused popup has already been closed by the call, so nothing more is done here. The
    // layout must follow because activation may append the button that shows the full menu.
    if (!ActivatePopupMenu(GetTopFrame(), this))
        return FALSE;
    RecalcLayout(TRUE);
    return TRUE;
}

void CUIXPopupMenu::InsertRecentFiles()
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    int iPlaceholder = -1;
    for (int i = 0; i < pBar->GetCount() && iPlaceholder < 0; i++) {
        CUIXToolbarButton* pButton = pBar->GetButton(i);
        // Both the command and the text must match, so a real recent file that carries the same
        // command is not taken for the placeholder.
        if (pButton->CommandId == kRecentFileFirst && pButton->Text == _T("Recent File"))
            iPlaceholder = i;
    }
    CWinApp* pApp = AfxGetApp();
    if (iPlaceholder < 0 || pApp == NULL || pApp->m_pRecentFileList == NULL)
        return;
    pBar->RemoveButton(iPlaceholder);
    CRecentFileList* pList = pApp->m_pRecentFileList;
    TCHAR szCurDir[kMaxRecentPath + 1] = {};
    ::GetCurrentDirectory(kMaxRecentPath, szCurDir);
    CString strCurDir = szCurDir;
    // The list compares directories with their final backslash, so the current one must end in it,
    // as in C:\Work\, for files there to appear by name alone.
    strCurDir += _T("\\");
    int iInsert = iPlaceholder;
    for (int i = 0; i < pList->GetSize(); i++) {
        CString strName;
        if (!pList->GetDisplayName(strName, i, strCurDir, strCurDir.GetLength(), TRUE))
            continue;
        CString strText;
        // The number counts the entries shown, while the command keeps the place in the list. If
        // places 0 and 2 are filled, the texts begin with 1 and 2 but the commands are 0xE110 and
        // 0xE112.
        strText.Format(_T("&%d %s"), iInsert - iPlaceholder + 1, (LPCTSTR)strName);
        CUIXToolbarMenuButton item(kRecentFileFirst + i, NULL, -1, strText);
        pBar->InsertButtonCopy(item, iInsert++);
    }
    // No entry: the separator that led to the placeholder must not meet another one.
    if (iInsert == iPlaceholder && iPlaceholder > 0) {
        // For separator, placeholder, separator, removing the placeholder brings the two
        // separators together; the second now stands at the placeholder's index and is taken out.
        CUIXToolbarButton* pPrev = pBar->GetButton(iPlaceholder - 1);
        CUIXToolbarButton* pNext = pBar->GetButton(iPlaceholder);
        if (pPrev != NULL && pPrev->IsSeparator() && pNext != NULL && pNext->IsSeparator())
            pBar->RemoveButton(iPlaceholder);
    }
}

void CUIXPopupMenu::InsertUserTools()
{
    CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    if (pTools == NULL)
        return;
    CUIXPopupMenuBar* pBar = GetMenuBar();
    const CObList& tools = pTools->GetUserTools();
    for (int i = 0; i < pBar->GetCount(); i++) {
        CUIXToolbarButton* pButton = pBar->GetButton(i);
        if (pButton->IsSeparator() && i > 0 && pBar->GetButton(i - 1)->IsSeparator()) {
            // Stepping back makes up for the loop's own step: after removing index 3, i becomes 2
            // and then 3 again, which is now the button that followed.
            pBar->RemoveButton(i--);
            continue;
        }
        if (pButton->CommandId != pTools->GetToolsEntryCmd())
            continue;
        // The entry normally gives way to the tools. It stays only when there are no tools and
        // ToolsPlaceholderKept asks for it.
        if (!ToolsPlaceholderKept || !tools.IsEmpty())
            pBar->RemoveButton(i);
        int iInsert = i;
        // The tools get a separator in front unless they come first or one is there already. With
        // two tools in place of index 1 between two commands, the separator lands at 1, the tools
        // at 2 and 3, and the closing separator at 4.
        if (!tools.IsEmpty() && iInsert > 0 && !pBar->GetButton(iInsert - 1)->IsSeparator())
            iInsert = pBar->InsertSeparator(iInsert) + 1;
        for (POSITION pos = tools.GetHeadPosition(); pos != NULL;) {
            CUIXUserTool* pTool = (CUIXUserTool*)tools.GetNext(pos);
            CUIXToolbarMenuButton item(pTool->commandId, NULL, -1, pTool->label);
            pBar->InsertButtonCopy(item, iInsert++);
        }
        if (!tools.IsEmpty() && iInsert < pBar->GetCount())
            pBar->InsertSeparator(iInsert);
        return;
    }
}

//////////////////////////////////////////////////////////////////////////////
// The frame, the dialog host and the chain

BOOL CUIXPopupMenu::ActivatePopupMenu(CFrameWnd* pTopFrame, CUIXPopupMenu* pPopupMenu)
{
    // The dialog host learns of the popup before the frame is asked. A NULL popup means that the
    // chain is closing: the frame is told, but ActivePopupMenu keeps its value until OnDestroy
    // clears it.
    if (pPopupMenu != NULL)
        pPopupMenu->NotifyDialogHost(TRUE);
    if (pTopFrame != NULL) {
        BOOL bAllowed = TRUE;
        if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pTopFrame))
            bAllowed = pMDIFrame->ShowPopupMenu(pPopupMenu);
        else if (CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pTopFrame))
            bAllowed = pFrame->ShowPopupMenu(pPopupMenu);
        else if (CUIXOleIPFrameWnd* pIPFrame = DYNAMIC_DOWNCAST(CUIXOleIPFrameWnd, pTopFrame))
            bAllowed = pIPFrame->ShowPopupMenu(pPopupMenu);
        else if (CUIXOleDocIPFrameWnd* pDocIPFrame = DYNAMIC_DOWNCAST(CUIXOleDocIPFrameWnd, pTopFrame))
            bAllowed = pDocIPFrame->ShowPopupMenu(pPopupMenu);
        // A frame of none of the kinds above never refuses. On a refusal the popup is closed here,
        // unless Closing shows that its closing is already under way.
        if (!bAllowed) {
            if (pPopupMenu != NULL && !pPopupMenu->Closing)
                pPopupMenu->CloseMenu(FALSE);
            return FALSE;
        }
    }
    if (pPopupMenu != NULL) {
        // A shortened menu ends with the button that shows it in full.
        CUIXPopupMenuBar* pBar = pPopupMenu->GetMenuBar();
        if (pPopupMenu->ParentButton != NULL && !pBar->AllCommandsShown) {
            // A parent popup comes through here again when its submenu closes, so the last button
            // is checked first; otherwise a second show-all button would be added each time.
            CUIXToolbarButton* pLast = pBar->GetButton(pBar->GetCount() - 1);
            if (pLast == NULL || !pLast->IsKindOf(RUNTIME_CLASS(CUIXShowAllButton)))
                pBar->InsertButton(new CUIXShowAllButton);
        }
        // The frames and the dialogs track the open popup; a popup without either tracks itself.
        ActivePopupMenu = pPopupMenu;
    }
    return TRUE;
}

BOOL CUIXPopupMenu::NotifyDialogHost(BOOL bActivate)
{
    CWnd* pHost = NULL;
    // A live message window decides alone: if it is neither a dialog nor a property page there is
    // no host, and the main window is not tried. The main window counts only when the message
    // window is missing or gone.
    if (MessageWnd != NULL && ::IsWindow(MessageWnd->GetSafeHwnd())) {
        if (MessageWnd->IsKindOf(RUNTIME_CLASS(CUIXDialog)) || MessageWnd->IsKindOf(RUNTIME_CLASS(CUIXPropertyPage)))
            pHost = MessageWnd;
    } else {
        CWnd* pMainWnd = AfxGetMainWnd();
        if (pMainWnd != NULL &&
            (pMainWnd->IsKindOf(RUNTIME_CLASS(CUIXDialog)) || pMainWnd->IsKindOf(RUNTIME_CLASS(CUIXPropertySheet))))
            pHost = pMainWnd;
    }
    // Only the active popup may clear the host's pointer, since the close of an older one would
    // wipe out a newer one. For this reason OnDestroy calls here before it resets ActivePopupMenu.
    if (pHost == NULL || (!bActivate && ActivePopupMenu != this))
        return FALSE;
    CUIXPopupMenu* pPopup = bActivate ? this : NULL;
    if (CUIXDialog* pDialog = DYNAMIC_DOWNCAST(CUIXDialog, pHost))
        pDialog->SetActivePopupMenu(pPopup);
    else if (CUIXPropertyPage* pPage = DYNAMIC_DOWNCAST(CUIXPropertyPage, pHost))
        pPage->SetActiveMenu(pPopup);
    else
        static_cast<CUIXPropertySheet*>(pHost)->SetActiveMenu(pPopup);
    return TRUE;
}

CUIXPopupMenu* CUIXPopupMenu::GetActivePopupMenu()
{
    // The pointer is trusted only if its window handle still maps to the same object.
    // FromHandlePermanent makes no temporary object, so a handle that MFC no longer knows yields
    // no match.
    if (ActivePopupMenu != NULL && ActivePopupMenu->GetSafeHwnd() != NULL &&
        CWnd::FromHandlePermanent(ActivePopupMenu->m_hWnd) == ActivePopupMenu)
        return ActivePopupMenu;
    return NULL;
}

CUIXPopupMenu* CUIXPopupMenu::FindActiveFloaty()
{
    // Only while a mini toolbar shows: the first live popup of the active chain that is connected to another.
    if (CUIXRibbonFloaty::Current == NULL)
        return NULL;
    for (CUIXPopupMenu* pPopup = GetActivePopupMenu(); pPopup != NULL; pPopup = pPopup->GetParentPopupMenu()) {
        if (pPopup->GetSafeHwnd() != NULL && pPopup->CompanionWnd != NULL)
            return pPopup;
    }
    return NULL;
}

CUIXPopupMenu* CUIXPopupMenu::GetParentPopupMenu() const
{
    // The link goes from the button that opened this popup to the bar the button sits on and from
    // there to that bar's popup. A button on an ordinary toolbar ends the chain with NULL.
    if (ParentButton == NULL || ParentButton->ParentWnd == NULL)
        return NULL;
    CUIXPopupMenuBar* pBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, ParentButton->ParentWnd);
    return pBar != NULL ? pBar->GetParentPopupMenu() : NULL;
}

CUIXToolBar* CUIXPopupMenu::GetParentToolBar() const
{
    return ParentButton != NULL ? DYNAMIC_DOWNCAST(CUIXToolBar, ParentButton->ParentWnd) : NULL;
}

CUIXToolbarMenuButton* CUIXPopupMenu::GetHighlightedMenuButton()
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    return DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pBar->GetButton(pBar->GetHighlightedButton()));
}

CWnd* CUIXPopupMenu::GetParentButtonRect(LPRECT lpRect) const
{
    // The rectangle is in the coordinates of the returned window, so the two must be used
    // together. The button is preferred to the ribbon element; with neither, NULL is returned and
    // the rectangle is left untouched.
    if (ParentButton != NULL) {
        *lpRect = ParentButton->Rect;
        return ParentButton->ParentWnd;
    }
    CWnd* pElementWnd = ParentRibbonElement != NULL ? ParentRibbonElement->GetParentWnd() : NULL;
    if (pElementWnd == NULL)
        return NULL;
    *lpRect = ParentRibbonElement->GetRect();
    return pElementWnd;
}

int CUIXPopupMenu::GetBorderSize() const
{
    return CUIXVisualManager::GetInstance()->GetPopupMenuBorderSize();
}

BOOL CUIXPopupMenu::PostToMessageWnd(UINT uiCmdId)
{
    if (MessageWnd == NULL || MessageWnd->GetSafeHwnd() == NULL)
        return FALSE;
    // The command is posted, so its handler runs after the current message is done and not in the
    // middle of the menu's own handling.
    return MessageWnd->PostMessage(IsSystemCommandId(uiCmdId) ? WM_SYSCOMMAND : WM_COMMAND, uiCmdId);
}

BOOL CUIXPopupMenu::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The popup and its normal command route are tried first; the message window gets only what
    // they did not handle, and only while its window exists.
    if (CMiniFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return MessageWnd != NULL && MessageWnd->GetSafeHwnd() != NULL &&
           MessageWnd->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

//////////////////////////////////////////////////////////////////////////////
// Tear-off

namespace {

// The frame implementation of the library's frame kinds, the in-place frames included; NULL for any other frame.
CUIXFrameImpl* FrameImplOf(CFrameWnd* pFrame)
{
    if (CUIXFrameImpl* pImpl = CUIXFrameImpl::FromFrame(pFrame))
        return pImpl;
    if (CUIXOleIPFrameWnd* pIPFrame = DYNAMIC_DOWNCAST(CUIXOleIPFrameWnd, pFrame))
        return &pIPFrame->GetFrameImpl();
    if (CUIXOleDocIPFrameWnd* pDocIPFrame = DYNAMIC_DOWNCAST(CUIXOleDocIPFrameWnd, pFrame))
        return &pDocIPFrame->GetFrameImpl();
    return NULL;
}

// The frame's say on whether the menu may become the bar.
BOOL AllowTearOffMenu(CFrameWnd* pFrame, CUIXPopupMenu* pPopup, CUIXControlBar* pBar)
{
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame))
        return pMDIFrame->OnTearOffMenu(pPopup, pBar);
    if (CUIXFrameWnd* pSDIFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pFrame))
        return pSDIFrame->OnTearOffMenu(pPopup, pBar);
    if (CUIXOleIPFrameWnd* pIPFrame = DYNAMIC_DOWNCAST(CUIXOleIPFrameWnd, pFrame))
        return pIPFrame->OnTearOffMenu(pPopup, pBar);
    if (CUIXOleDocIPFrameWnd* pDocIPFrame = DYNAMIC_DOWNCAST(CUIXOleDocIPFrameWnd, pFrame))
        return pDocIPFrame->OnTearOffMenu(pPopup, pBar);
    return TRUE;
}

} // namespace

BOOL CUIXPopupMenu::TearOff(CPoint point)
{
    // Tearing off needs the button's id, which names the bar for good, and a frame whose
    // implementation keeps such bars. If either is missing nothing has been changed yet.
    const UINT uiID = ParentButton != NULL ? ParentButton->TearOffId : 0;
    CFrameWnd* pFrame = GetTopFrame();
    CUIXFrameImpl* pImpl = FrameImplOf(pFrame);
    if (uiID == 0 || pImpl == NULL)
        return FALSE;
    ClientToScreen(&point);
    // A menu torn off before comes back as the same bar, wherever it went since.
    CUIXToolBar* pBar = DYNAMIC_DOWNCAST(CUIXToolBar, pImpl->FindTearOffBar(uiID));
    if (pBar == NULL) {
        CString strName = ParentButton->Text;
        // The access key mark does not belong in a bar's title: &Colors becomes Colors.
        strName.Remove(_T('&'));
        pBar = CreateTearOffBar(pFrame, uiID, strName);
        if (pBar == NULL)
            return FALSE;
        pImpl->AddTearOffToolbar(pBar);
    } else {
        pBar->ShowBar(TRUE, FALSE, TRUE);
        CRect rectBar;
        pBar->GetWindowRect(rectBar);
        rectBar.MoveToXY(point);
        // A bar that already floats just has its frame moved to the mouse, keeping its size; a
        // docked one is taken out and floated there.
        if (CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame(TRUE))
            pMiniFrame->SetWindowPos(NULL, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        else
            pBar->FloatBar(rectBar, UIX_DOCKMETHOD_LAYOUT);
    }
    if (!AllowTearOffMenu(pFrame, this, pBar)) {
        // On a refusal the frame forgets the bar before its window and object go, so that it does
        // not hold a dead pointer. This holds for a bar found again as well as for a new one.
        pImpl->RemoveTearOffToolbar(pBar);
        pBar->DestroyWindow();
        delete pBar;
        return FALSE;
    }
    // The item states are brought up to date before the size is calculated. The bar is then
    // floated only if it has no floating frame yet, which is the case for a new bar.
    pBar->OnUpdateCmdUI(pFrame, TRUE);
    const CSize size = pBar->CalcSize(FALSE);
    if (pBar->GetParentMiniFrame(TRUE) == NULL)
        pBar->FloatBar(CRect(point, size), UIX_DOCKMETHOD_UNKNOWN);
    pBar->AdjustLayout();
    pFrame->RecalcLayout();
    // The new floating frame follows the mouse until the button goes up; it closes this menu then.
    CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame(TRUE);
    return pMiniFrame != NULL ? pMiniFrame->MoveTearOffFrame(this) : TRUE;
}

// The items are read from the menu handle and not from the popup's bar, so a popup filled from a
// button's item list cannot make one. The caller owns the new bar; a button that the bar does not
// accept is deleted at once.
CUIXToolBar* CUIXPopupMenu::CreateTearOffBar(CFrameWnd* pWndMain, UINT uiID, LPCTSTR lpszName)
{
    if (HMenu == NULL)
        return NULL;
    auto* pBar = new CUIXToolBar;
    if (!pBar->Create(pWndMain, kPopupBarStyle, uiID)) {
        delete pBar;
        return NULL;
    }
    pBar->SetWindowText(lpszName);
    int nCount = ::GetMenuItemCount(HMenu);
    for (int i = 0; i < nCount; i++) {
        UINT uiCmd = ::GetMenuItemID(HMenu, i);
        CString strText;
        TCHAR szText[kMaxTearOffText + 1] = {};
        ::GetMenuString(HMenu, i, szText, kMaxTearOffText, MF_BYPOSITION);
        strText = szText;
        // The shortcut after the tab is left out: the text Copy, a tab and Ctrl+C becomes Copy.
        int iTab = strText.Find(_T('\t'));
        if (iTab >= 0)
            strText = strText.Left(iTab);
        if (uiCmd == 0) {
            // A separator at the very end of the menu is dropped, as nothing would follow it on
            // the bar.
            if (i != nCount - 1)
                pBar->InsertSeparator();
        } else if (uiCmd == (UINT)-1) {
            UINT uiTearOffId = g_pTearOffIdManager != NULL ? CUIXTearOffIdManager::ParseItemText(strText) : 0;
            auto* pItem = new CUIXToolbarMenuButton((UINT)-1, ::GetSubMenu(HMenu, i), -1, strText);
            pItem->ShowText = pItem->GetImageIndex() < 0;
            pItem->SetTearOffId(uiTearOffId);
            if (pBar->InsertButton(pItem) < 0)
                delete pItem;
        } else if (!CUIXToolBar::IsReservedCommand(uiCmd)) {
            auto* pButton = new CUIXToolbarButton(uiCmd, -1, strText);
            // An item with an image shows the image alone; the text appears only where there is no
            // image to tell the button by.
            pButton->ShowText = pButton->GetImageIndex() < 0;
            if (pBar->InsertButton(pButton) < 0)
                delete pButton;
        }
    }
    pBar->SetBarStyle(pBar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    return pBar;
}

//////////////////////////////////////////////////////////////////////////////
// Keys

void CUIXPopupMenu::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    // In a right-to-left popup the two arrows change places here, so the cases below can take left
    // as back and right as forward.
    if ((GetExStyle() & WS_EX_LAYOUTRTL) && (nChar == VK_LEFT || nChar == VK_RIGHT))
        nChar = nChar == VK_LEFT ? VK_RIGHT : VK_LEFT;
    CWnd* pButtonWnd = ParentButton != NULL ? ParentButton->ParentWnd : NULL;
    CUIXToolBar* pButtonBar = DYNAMIC_DOWNCAST(CUIXToolBar, pButtonWnd);
    switch (nChar) {
    case VK_ESCAPE:
        ClosedByEscape = TRUE;
        CloseMenu(TRUE);
        return;
    case VK_LEFT:
        // A popup opened from an ordinary bar hands the highlight to the button before it. A
        // submenu closes alone and its parent stays open.
        if (pButtonBar != NULL && !pButtonBar->IsKindOf(RUNTIME_CLASS(CUIXPopupMenuBar)))
            pButtonBar->HighlightPrevButton();
        else if (ParentButton != NULL && ParentButton->IsDroppedDown())
            CloseMenu(FALSE);
        return;
    case VK_RIGHT: {
        // The animation is off while the submenu opens, so that it is ready for the Home key sent
        // below. The type is static and must be put back before returning.
        int nSavedType = AnimationType;
        AnimationType = 0;
        CUIXToolbarMenuButton* pItem = GetHighlightedMenuButton();
        BOOL bCommandItem = pItem != NULL && pItem->CommandId != 0 && pItem->CommandId != (UINT)-1 &&
                            pItem->SubButtons.IsEmpty();
        // If nothing opens, the key moves on: to the next button of an ordinary bar, or up to the
        // parent popup.
        if (pItem == NULL || bCommandItem || !pItem->OpenPopupMenu(pBar)) {
            if (pButtonBar != NULL && !pButtonBar->IsKindOf(RUNTIME_CLASS(CUIXPopupMenuBar)))
                pButtonBar->HighlightNextButton();
            else if (CUIXPopupMenu* pParentPopup = GetParentPopupMenu())
                pParentPopup->SendMessage(WM_KEYDOWN, (GetExStyle() & WS_EX_LAYOUTRTL) ? VK_LEFT : VK_RIGHT);
        } else if (pItem->PopupMenu != NULL && GetHighlightedMenuButton() == pItem) {
            // Home puts the highlight on the submenu's first item, so the keyboard can go on from
            // there.
            pItem->PopupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
        }
        AnimationType = nSavedType;
        return;
    }
    case VK_PRIOR:
    case VK_NEXT:
        // Without a scroll bar the page keys leave the switch, and the bar and then the base class
        // may handle them as ordinary keys.
        if (!ShowScrollBar)
            break;
        [[fallthrough]]; // a list pages like the navigation keys move
    case VK_DOWN:
    case VK_UP:
    case VK_HOME:
    case VK_END:
    case VK_TAB:
        if (nChar == VK_DOWN && (::GetAsyncKeyState(VK_CONTROL) & 0x8000) && !pBar->AllCommandsShown) {
            ShowAllCommands();
            return;
        }
        if (!CUIXToolBar::CustomizeMode) {
            // The earlier highlight is kept for comparison, so a drop-down list reports a change
            // only when the key really moved it and stays silent at either end.
            int iOld = pBar->GetHighlightedButton();
            pBar->OnKey(nChar);
            ScrollToHighlighted();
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
// Closing

void CUIXPopupMenu::CloseMenu(BOOL bSetFocus)
{
    if (GetSafeHwnd() == NULL)
        return;
    // The mark is set before the frame is called, because ActivatePopupMenu looks at it before
    // closing a popup. The customization is committed while the bar still holds its buttons.
    Closing = TRUE;
    CommitCustomization();
    CFrameWnd* pFrame = GetTopFrame();
    CUIXPopupMenu* pParentPopup = GetParentPopupMenu();
    // The first popup of a chain tells the frame and the dialog that no menu is open. A submenu
    // makes its parent the active popup again and clears ClosesParent, so that OnDestroy leaves
    // the parent open.
    if (pParentPopup == NULL) {
        ActivatePopupMenu(pFrame, NULL);
        NotifyDialogHost(FALSE);
        CUIXToolBar* pToolBar = GetParentToolBar();
        if (bSetFocus && pToolBar != NULL)
            pToolBar->SetFocus();
    } else {
        ClosesParent = FALSE;
        ActivatePopupMenu(pFrame, pParentPopup);
    }
    SendMessage(WM_CLOSE);
}

void CUIXPopupMenu::CancelButtons()
{
    CUIXPopupMenuBar* pBar = GetMenuBar();
    for (int i = 0; i < pBar->GetCount(); i++)
        pBar->GetButton(i)->OnCancelMode();
}

void CUIXPopupMenu::ShowAllCommands()
{
    if (ParentButton == NULL)
        return;
    CUIXPopupMenuBar* pBar = GetMenuBar();
    pBar->SetHighlightedButton(-1);
    // The switch is set before InitMenuBar, which reads it to import the whole menu and to leave
    // out another show-all button.
    CUIXMenuBar::AllCommandsShown = TRUE;
    PlayMenuSound(2);
    ShowWindow(SW_HIDE);
    FrameDrawn = FALSE;
    ShadowBitmap1.DeleteObject();
    ShadowBitmap2.DeleteObject();
    // The longer list is placed from the position first asked for, not from the one the short menu
    // ended up with.
    Position = RequestedPosition;
    InitMenuBar();
    if (Scrollable) {
        UpdateMenuBarLayout(FALSE);
        UpdateScrollBar();
    }
    RefreshWindowsBelow(FALSE);
    CaptureScreenUnder();
    ShowWindow(SW_SHOWNOACTIVATE);
    if (ParentButton->ParentWnd->GetSafeHwnd() != NULL) {
        ParentButton->ParentWnd->InvalidateRect(&ParentButton->Rect);
        ParentButton->ParentWnd->UpdateWindow();
    }
}

void CUIXPopupMenu::CommitCustomization()
{
    if (!CUIXToolBar::CustomizeMode || ParentButton == NULL || ParentButton->PaletteMode)
        return;
    // The edited items go through a temporary menu: the bar writes it, the button rebuilds its
    // list from it and it is destroyed here. The parents follow after this popup, so their own
    // export already contains the renewed button.
    HMENU hMenu = GetMenuBar()->ExportToMenu();
    ParentButton->CreateFromMenu(hMenu);
    if (hMenu != NULL)
        ::DestroyMenu(hMenu);
    if (CUIXPopupMenu* pParentPopup = GetParentPopupMenu())
        pParentPopup->CommitCustomization();
}

void CUIXPopupMenu::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    CMiniFrameWnd::OnActivateApp(bActive, dwThreadID);
    // The menu closes when another application comes to the front, except during customizing or
    // while a command is running. The close is posted, so this message finishes before the window
    // goes.
    if (bActive || CUIXToolBar::CustomizeMode || InCommand())
        return;
    if (ReturnsCommand)
        Closing = TRUE;
    PostMessage(WM_CLOSE);
}

void CUIXPopupMenu::OnDestroy()
{
    if (ShadowWnd != NULL && ShadowWnd->GetSafeHwnd() != NULL) {
        // The shadow window deletes itself with its window.
        ShadowWnd->ShowWindow(SW_HIDE);
        ShadowWnd->DestroyWindow();
        ShadowWnd = NULL;
    }
    if (ShowAllMode) {
        // The other half of EnterShowAllMode: the saved switch returns with the popup that changed
        // it, however the popup was closed.
        CUIXMenuBar::RecentlyUsedMenus = s_savedRecentlyUsedMenus;
        // A floating frame's menu button opened this menu: it is pushed no more.
        if (CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, GetOwner())) {
            if (CUIXCaptionButton* pButton = pMiniFrame->FindButton(UIX_MF_HTMENU)) {
                pButton->pushed = FALSE;
                pMiniFrame->SendMessage(WM_NCPAINT);
            }
        }
    }
    CUIXPopupMenuBar* pBar = GetMenuBar();
    // A button being moved out of this menu is taken away before the customization is committed
    // below; a copied one stays in its place.
    if (pBar->DragButton != NULL && !pBar->DragCopy) {
        pBar->RemoveButton(pBar->ButtonToIndex(pBar->DragButton));
        pBar->DragButton = NULL;
    }
    // The element forgets the popup: no longer dropped down, no list item highlighted.
    if (ParentRibbonElement != NULL && ParentRibbonElement->popupMenu == this)
        ParentRibbonElement->SetDroppedDown(NULL);
    CUIXPopupMenu* pParentPopup = GetParentPopupMenu();
    if (pParentPopup != NULL && ClosesParent && !CUIXToolBar::CustomizeMode) {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        CRect rectParent;
        pParentPopup->GetWindowRect(rectParent);
        // Closing the parent here would leave its button without a popup pointer: the item handling below
        // closes it through its button instead.
        if (ParentButton == NULL && (pParentPopup->IsAlwaysClosingParent() || !rectParent.PtInRect(ptCursor))) {
            pParentPopup->SendMessage(WM_CLOSE);
            ParentRibbonElement = NULL;
        }
    }
    if (ParentButton == NULL) {
        CUIXMenuBar::AllCommandsShown = FALSE;
    } else {
        CommitCustomization();
        // The button lets go of this popup before the parent is closed, so that the parent's own
        // cleanup does not come back to a window that is being destroyed.
        ParentButton->PopupMenu = NULL;
        ParentButton->ClickedOnArrow = FALSE;
        // The button drew itself dropped down while its menu was open: its cancel, once the window has gone,
        // paints it again.
        ParentButton->PendingClose = TRUE;
        if (pParentPopup != NULL && ClosesParent && !CUIXToolBar::CustomizeMode) {
            pParentPopup->SendMessage(WM_CLOSE);
            // Closing the parent can take the button with it, so the pointer is dropped. The steps
            // below and PostNcDestroy then go without a button.
            ParentButton = NULL;
        }
    }
    // A context menu edited on the customize sheet's menu page: the page forgets it.
    if (CustomizePage != NULL)
        CustomizePage->CloseContextMenu(this);
    NotifyDialogHost(FALSE);
    CFrameWnd* pFrame = GetTopFrame();
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame))
        pMDIFrame->OnClosePopupMenu(this);
    else if (CUIXFrameWnd* pSdiFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pFrame))
        pSdiFrame->OnClosePopupMenu(this);
    else if (CUIXOleIPFrameWnd* pIPFrame = DYNAMIC_DOWNCAST(CUIXOleIPFrameWnd, pFrame))
        pIPFrame->OnClosePopupMenu(this);
    else if (CUIXOleDocIPFrameWnd* pDocIPFrame = DYNAMIC_DOWNCAST(CUIXOleDocIPFrameWnd, pFrame))
        pDocIPFrame->OnClosePopupMenu(this);
    if (ActivePopupMenu == this)
        ActivePopupMenu = NULL;
    CUIXToolBar* pToolBar = GetParentToolBar();
    // The bar leaves its active state when the last popup is gone, unless it holds the focus, as
    // it does after CloseMenu was asked to give it back.
    if (!CUIXToolBar::CustomizeMode && pFrame != NULL && GetActivePopupMenu() == NULL && pToolBar != NULL &&
        CWnd::GetFocus() != pToolBar)
        pToolBar->Deactivate();
    CMiniFrameWnd::OnDestroy();
}

void CUIXPopupMenu::PostNcDestroy()
{
    // The window no longer exists here, so the button's cancel can finish the close that
    // PendingClose announced. The base call must come last: CFrameWnd deletes the object in it and
    // no member may be touched afterwards.
    if (ParentButton != NULL)
        ParentButton->OnCancelMode();
    if (ParentRibbonElement != NULL)
        ParentRibbonElement->ClosePopupMenu();
    CMiniFrameWnd::PostNcDestroy();
}

int CUIXPopupMenu::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_NOACTIVATE;
}

BOOL CUIXPopupMenu::PreTranslateMessage(MSG* pMsg)
{
    if (ToolTip.GetSafeHwnd() != NULL)
        ToolTip.RelayEvent(pMsg);
    // The mouse may be over the child bar, which would get the move itself, so moves over the
    // scroll areas are caught here, converted from screen to client coordinates and kept from
    // going further.
    if (pMsg->message == WM_MOUSEMOVE && Scrollable && !ShowScrollBar) {
        CPoint pt = pMsg->pt;
        ScreenToClient(&pt);
        if ((!ScrollUpRect.IsRectEmpty() && ScrollUpRect.PtInRect(pt)) ||
            (!ScrollDownRect.IsRectEmpty() && ScrollDownRect.PtInRect(pt))) {
            OnMouseMove((UINT)pMsg->wParam, pt);
            return TRUE;
        }
    }
    return CMiniFrameWnd::PreTranslateMessage(pMsg);
}

//////////////////////////////////////////////////////////////////////////////
// Accessibility

HRESULT CUIXPopupMenu::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == NULL)
        return E_INVALIDARG;
    // An id other than CHILDID_SELF means one of the bar's items and is passed to the bar. While
    // the bar has no window the answer is S_FALSE and the output is not written.
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
        return GetMenuBar()->GetSafeHwnd() != NULL ? GetMenuBar()->get_accName(varChild, pszName) : S_FALSE;
    // The name comes from the button, then from the ribbon element, then from a fixed word, so it
    // is never empty at this point. The access key mark is removed, and the caller frees the
    // returned string.
    CString strName = ParentButton != NULL ? ParentButton->Text : CString();
    if (strName.IsEmpty() && ParentRibbonElement != NULL)
        strName = ParentRibbonElement->GetText();
    if (strName.IsEmpty())
        strName = _T("PopupMenu");
    strName.Remove(_T('&'));
    *pszName = strName.AllocSysString();
    return S_OK;
}

HRESULT CUIXPopupMenu::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == NULL)
        return E_INVALIDARG;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
        return GetMenuBar()->GetSafeHwnd() != NULL ? GetMenuBar()->get_accRole(varChild, pvarRole) : S_FALSE;
    pvarRole->vt = VT_I4;
    pvarRole->lVal = ROLE_SYSTEM_MENUPOPUP;
    return S_OK;
}

HRESULT CUIXPopupMenu::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == NULL)
        return E_INVALIDARG;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
        return GetMenuBar()->GetSafeHwnd() != NULL ? GetMenuBar()->get_accState(varChild, pvarState) : S_FALSE;
    pvarState->vt = VT_I4;
    pvarState->lVal = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED;
    return S_OK;
}

HRESULT CUIXPopupMenu::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == NULL)
        return E_INVALIDARG;
    *pcountChildren = GetMenuBar()->GetSafeHwnd() != NULL ? 1 : 0;
    // The bar counts as the one child, while it has a window; the items are reached through the
    // bar and are not counted here.
    return *pcountChildren != 0 ? S_OK : S_FALSE;
}
