// The dialog implementation: child controls, colours, popup menus, glass, backstage, layout and placement.
// The owner-drawn caption and frame are in UIXDlgImplCaption.cpp.
#include "UIXDlgImpl.h"

#include "UIXButton.h"
#include "UIXComboBox.h"
#include "UIXControlsLayout.h"
#include "UIXDialog.h"
#include "UIXEdit.h"
#include "UIXFrameCaptionButton.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXGroup.h"
#include "UIXPopupMenu.h"
#include "UIXProgressCtrl.h"
#include "UIXPropertyPage.h"
#include "UIXPropertySheet.h"
#include "UIXRegisteredMessages.h"
#include "UIXRegistry.h"
#include "UIXRegistryScope.h"
#include "UIXRibbonBackstageView.h"
#include "UIXScrollBar.h"
#include "UIXShadowManager.h"
#include "UIXSliderCtrl.h"
#include "UIXSpinButtonCtrl.h"
#include "UIXStatic.h"
#include "UIXDropDownList.h"
#include "UIXToolBar.h"
#include "UIXUserToolsManager.h"
#include "UIXVisualManager.h"
#include "UIXWorkspace.h"

// Gives the window behind owner, a dialog, property sheet or property page, the behaviour that its
// message handlers pass on to this class. The popup, mouse hook and hook owner are static, so all
// dialogs share them, and the dialog that last announced a popup is the one that answers clicks
// outside its own rectangle. SubclassChildControls sets the look flags and exclusion list that
// OnCtlColor and the glass code read later. EnableLayout only creates the layout object and
// OnCreate attaches it, so it has to be called before the window is created. Placement is loaded
// once per window and saved in OnDestroy, while the handle is still valid.
CUIXPopupMenu* CUIXDlgImpl::activePopupMenu = NULL;
// Non-NULL while the hook is installed: SetActivePopupMenu tests it so that a second popup does
// not install a second hook.
HHOOK CUIXDlgImpl::mouseHook = NULL;
// Borrowed, and dereferenced by the hook procedure; OnDestroy and the destructor therefore release
// the hook before this instance goes away.
CUIXDlgImpl* CUIXDlgImpl::hookOwner = NULL;

namespace {

// Invalidate, erase, all children, update now.
const UINT kRedrawAll = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;
// The placement values of a dialog's section.
const TCHAR kWindowRectValue[] = _T("WindowRect");
const TCHAR kFlagsValue[] = _T("Flags");
const TCHAR kShowCmdValue[] = _T("ShowCmd");

CString WindowClassOf(HWND hWnd)
{
    // The zeroed buffer makes a handle that GetClassName rejects yield an empty string, which
    // matches none of the class names tested below.
    TCHAR szClass[256] = {};
    ::GetClassName(hWnd, szClass, 255);
    return szClass;
}

// A window placement's normal rectangle is in work-area coordinates; the saved one is in screen coordinates.
CPoint WorkAreaOrigin()
{
    // This is the primary monitor's work area. With a 40-pixel taskbar at the top the origin is
    // (0, 40), so a normal rectangle starting at (100, 60) lies at (100, 100) on the screen.
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    return rectWork.TopLeft();
}

BOOL IsMinimisedShow(UINT nShowCmd)
{
    return nShowCmd == SW_SHOWMINIMIZED || nShowCmd == SW_MINIMIZE || nShowCmd == SW_SHOWMINNOACTIVE ||
           nShowCmd == SW_FORCEMINIMIZE;
}

HBRUSH DialogBrush(CWnd* pOwner)
{
    CBrush* pBrush = CUIXVisualManager::GetInstance()->GetDialogBackgroundBrush(pOwner);
    // The brush stays the visual manager's and must not be deleted by the caller. NULL is passed
    // on by OnCtlColor as "no brush from here".
    return pBrush != NULL ? (HBRUSH)pBrush->GetSafeHandle() : NULL;
}

} // namespace

// Only the address of the window is kept, so the window object must outlive this one. Nothing here
// touches its handle, which need not exist yet.
CUIXDlgImpl::CUIXDlgImpl(CWnd& ownerWnd)
    : owner(&ownerWnd), visualManagerLook(FALSE), nonClientLook(FALSE), glassMargins(), transparentStatics(TRUE),
      captionButtons(10), hotCaptionButton(0), pressedCaptionButton(0), captionRedrawRect(0, 0, 0, 0),
      styleChangeGuard(FALSE), windowRegionSet(FALSE), hadBorder(FALSE), hadCaption(TRUE), whiteBackground(FALSE),
      dragByClientArea(FALSE), excludedControlIds(10), excludedWindowClasses(10), layout(NULL), sizeLimits(),
      sizeGripRect(0, 0, 0, 0), showSizeGrip(FALSE), backstageMode(FALSE), savePlacement(FALSE),
      placementRestored(FALSE), shadowManager(NULL)
{
}

CUIXDlgImpl::~CUIXDlgImpl()
{
    DeleteCaptionButtons();
    delete layout;
    delete shadowManager;
    // The hook procedure would otherwise go on calling through a dead pointer. A hook that now
    // belongs to another dialog is left in place.
    if (hookOwner == this)
        ReleaseMouseHook();
    DeleteControlWrappers();
}

//////////////////////////////////////////////////////////////////////////////
// Child controls and colours

BOOL CUIXDlgImpl::IsExcludedId(UINT nID, const CList<UINT, UINT>* pGiven) const
{
    // The list given for the current call and the remembered one both count; OnCtlColor has no
    // list of its own and passes NULL.
    return (pGiven != NULL && pGiven->Find(nID) != NULL) || excludedControlIds.Find(nID) != NULL;
}

BOOL CUIXDlgImpl::IsExcludedClass(const CString& strClass) const
{
    return excludedWindowClasses.Find(strClass) != NULL;
}

// Holds just the wrappers that SubclassChildControls created, not controls the dialog subclassed
// itself. Emptying the array lets OnDestroy and then the destructor both call this without
// deleting twice.
void CUIXDlgImpl::DeleteControlWrappers()
{
    for (INT_PTR i = 0; i < controlWrappers.GetSize(); i++)
        delete controlWrappers[i];
    controlWrappers.RemoveAll();
}

// Returns a new, unattached wrapper that the caller must delete or store, or NULL for a class that
// has no library counterpart.
CWnd* CUIXDlgImpl::CreateWrapper(const CString& strClass, DWORD dwStyle)
{
    // Window-class names compare exactly: a child of class "edit" keeps the system's control.
    if (strClass == _T("Static"))
        return new CUIXStatic;
    // The low four style bits hold the button type. A style of 0x50000007 gives 7, BS_GROUPBOX,
    // and becomes a group; 0x50000009, an automatic radio button, gives 9 and becomes a button.
    if (strClass == _T("Button"))
        return (dwStyle & 0xF) == BS_GROUPBOX ? (CWnd*)new CUIXGroup : new CUIXButton;
    if (strClass == _T("msctls_progress32"))
        return new CUIXProgressCtrl;
    if (strClass == _T("msctls_trackbar32"))
        return new CUIXSliderCtrl;
    if (strClass == _T("Edit"))
        return new CUIXEdit;
    if (strClass == _T("ComboBox"))
        return new CUIXComboBox;
    if (strClass == _T("ScrollBar"))
        return new CUIXScrollBar;
    if (strClass == _T("msctls_updown32"))
        return new CUIXSpinButtonCtrl;
    return NULL;
}

// The flag is only a wish: high contrast and dark themes overrule it, since white would clash with
// their text colours.
BOOL CUIXDlgImpl::UseWhiteBackground() const
{
    return whiteBackground && !CUIXVisualManager::IsHighContrastMode() &&
           !CUIXVisualManager::GetInstance()->IsDarkTheme();
}

void CUIXDlgImpl::SubclassChildControls(BOOL bEnable, BOOL bNonClientArea, const CList<UINT, UINT>* pExcludedIds)
{
    visualManagerLook = bEnable;
    nonClientLook = bNonClientArea;
    // Without a window just the two flags are kept. The children are reached only by a call made
    // once they exist.
    if (owner->GetSafeHwnd() == NULL)
        return;
    // An empty remembered list takes over the given one, so that OnCtlColor later leaves the same
    // controls alone. Once it is filled, a list given later counts for its own call only. AddTail
    // copies the elements and does not change the source, hence the cast.
    if (excludedControlIds.IsEmpty() && pExcludedIds != NULL)
        excludedControlIds.AddTail(const_cast<CList<UINT, UINT>*>(pExcludedIds));

    for (HWND hChild = ::GetWindow(owner->GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        // An excluded control is skipped completely: it is neither wrapped nor sent the mode
        // message at the end of the loop.
        if (IsExcludedId((UINT)::GetDlgCtrlID(hChild), pExcludedIds))
            continue;
        CWnd* pPermanent = CWnd::FromHandlePermanent(hChild);
        if (CUIXButton* pButton = DYNAMIC_DOWNCAST(CUIXButton, pPermanent))
            pButton->visualManagerMode = bEnable;
        // A child that already has a permanent CWnd is subclassed by its own class and cannot be
        // attached to a second one, so it only gets the message. Switching the look off removes no
        // wrapper; the message alone tells it to change back.
        if (bEnable && pPermanent == NULL) {
            CString strClass = WindowClassOf(hChild);
            // This also skips the mode message, but only for a child without a CWnd of its own;
            // one that has its own never comes to this test.
            if (IsExcludedClass(strClass))
                continue;
            if (CWnd* pWrapper = CreateWrapper(strClass, (DWORD)::GetWindowLong(hChild, GWL_STYLE))) {
                // The array takes ownership only after the subclassing succeeded, so a failed
                // wrapper is deleted at once.
                if (pWrapper->SubclassWindow(hChild))
                    controlWrappers.Add(pWrapper);
                else
                    delete pWrapper;
            }
        }
        ::SendMessage(hChild, UIXM_ONSETCONTROLVMMODE, bEnable, 0);
    }

    ApplyNonClientLook();
    if (owner->IsWindowVisible())
        owner->RedrawWindow(NULL, NULL, kRedrawAll);
}

// Returns the brush for a child's background, or NULL when this class has no say and the caller
// must choose. Text colour and background mode are set on the device context on the way.
HBRUSH CUIXDlgImpl::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pWnd == NULL)
        return NULL;
    if (visualManagerLook && IsExcludedId((UINT)pWnd->GetDlgCtrlID(), NULL))
        return NULL;
    // Check boxes, radio buttons and group boxes ask with CTLCOLOR_STATIC too, which is why a
    // Button branch follows the one for static text.
    if (nCtlColor != CTLCOLOR_STATIC)
        return NULL;
    CString strClass = WindowClassOf(pWnd->GetSafeHwnd());
    if (IsExcludedClass(strClass))
        return NULL;
    DWORD dwStyle = pWnd->GetStyle();

    if (strClass == _T("Static")) {
        pDC->SetBkMode(TRANSPARENT);
        if (visualManagerLook)
            pDC->SetTextColor(g_uixGlobalData.colorBarText);
        // The null brush paints nothing, so the dialog's background shows behind the text. SS_ICON
        // is 3 in the low two bits, and an icon goes on to a solid brush instead.
        if (transparentStatics && (dwStyle & 3) != SS_ICON)
            return (HBRUSH)::GetStockObject(NULL_BRUSH);
        if (UseWhiteBackground())
            return (HBRUSH)::GetStockObject(WHITE_BRUSH);
        return DialogBrush(owner);
    }
    if (strClass == _T("Button")) {
        // The low three bits are 0 for a plain push button but not for an automatic check box (3)
        // or an automatic radio button (9 & 7 = 1), so those get the themed text colour and the
        // dialog's brush.
        if ((dwStyle & 7) != 0 && visualManagerLook) {
            pDC->SetTextColor(g_uixGlobalData.colorBarText);
            pDC->SetBkMode(TRANSPARENT);
            return DialogBrush(owner);
        }
        // Check boxes keep their opaque background, so their text is not drawn over itself.
        if ((dwStyle & BS_CHECKBOX) == 0)
            pDC->SetBkMode(TRANSPARENT);
        return (HBRUSH)::GetStockObject(UseWhiteBackground() ? WHITE_BRUSH : NULL_BRUSH);
    }
    return NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Popup menus

void CUIXDlgImpl::SetActivePopupMenu(CUIXPopupMenu* pPopup)
{
    // The pointer is borrowed and may outlive its popup, so every later use goes through LivePopup
    // first.
    activePopupMenu = pPopup;
    if (pPopup != NULL) {
        if (mouseHook == NULL)
            mouseHook = ::SetWindowsHookEx(WH_MOUSE, MouseHookProc, NULL, ::GetCurrentThreadId());
        // A popup opened from another dialog finds the hook installed and only moves it over to
        // that dialog.
        hookOwner = this;
    } else {
        ReleaseMouseHook();
    }
}

// Can be called repeatedly. The owner is cleared even when no hook was installed, as after a
// failed SetWindowsHookEx.
void CUIXDlgImpl::ReleaseMouseHook()
{
    if (mouseHook != NULL) {
        ::UnhookWindowsHookEx(mouseHook);
        mouseHook = NULL;
    }
    hookOwner = NULL;
}

// The active popup while its window lives; the popup deletes itself with its window.
static CUIXPopupMenu* LivePopup(CUIXPopupMenu* pPopup)
{
    // The order matters: the stored pointer is compared with the active popup before it is
    // dereferenced, so the address of a deleted popup is never followed.
    if (pPopup == NULL || pPopup != CUIXPopupMenu::GetActivePopupMenu() || !::IsWindow(pPopup->GetSafeHwnd()))
        return NULL;
    return pPopup;
}

LRESULT CALLBACK CUIXDlgImpl::MouseHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    // Windows requires a negative code to be passed to the next hook without being processed.
    if (nCode >= 0 && hookOwner != NULL) {
        switch (wParam) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN: {
            CPoint ptCursor;
            ::GetCursorPos(&ptCursor);
            CRect rectOwner;
            hookOwner->owner->GetWindowRect(rectOwner);
            // Clicks inside the dialog's rectangle are left to PreTranslateMessage. Handling them
            // here as well would process the same click twice.
            if (!rectOwner.PtInRect(ptCursor))
                hookOwner->ProcessMouseClick(ptCursor);
            break;
        }
        }
    }
    // The answer of ProcessMouseClick is not used here, so a click outside the dialog still
    // reaches its target after the popup has closed.
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

// Closes the popup for a click on its shadow; answers whether the hit decided the click.
BOOL CUIXDlgImpl::PopupHitCloses(CUIXPopupMenu* pPopup, int nHit, BOOL& bConsumed)
{
    // bConsumed is written only for the hits listed here; for the others it keeps the caller's
    // value and the return is FALSE, so the caller goes on looking.
    switch (nHit) {
    case 1: // right shadow
    case 2: // bottom shadow
        pPopup->SendMessage(WM_CLOSE);
        owner->SetFocus();
        bConsumed = TRUE;
        return TRUE;
    // The popup handles clicks on its own surface: the search ends, yet the message is let
    // through.
    case 0: // menu area
    case 3: // logo strip
    case 5: // tear-off strip
        bConsumed = FALSE;
        return TRUE;
    }
    return FALSE;
}

// Returns TRUE when the click is dealt with and must not be dispatched, FALSE when it may go on to
// its target, which includes the case where it has just closed the popup.
BOOL CUIXDlgImpl::ProcessMouseClick(POINT ptScreen)
{
    CUIXPopupMenu* pPopup = LivePopup(activePopupMenu);
    if (CUIXToolBar::IsCustomizeMode() || pPopup == NULL)
        return FALSE;
    BOOL bConsumed = FALSE;
    if (PopupHitCloses(pPopup, pPopup->HitTest(ptScreen), bConsumed))
        return bConsumed;

    CRect rectOpener;
    CWnd* pOpener = pPopup->GetParentButtonRect(rectOpener);
    if (pOpener != NULL && ::IsWindow(pOpener->GetSafeHwnd())) {
        CUIXPopupMenuBar* pOpenerBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, pOpener);
        CPoint ptClient = ptScreen;
        // The opener's rectangle is in its client coordinates, so the screen point is converted
        // before the test.
        pOpener->ScreenToClient(&ptClient);
        if (rectOpener.PtInRect(ptClient)) {
            // A click on the element that opened the popup: the element itself toggles it.
            if (pOpenerBar == NULL && !pPopup->InCommand())
                pPopup->SendMessage(WM_CLOSE);
            return TRUE;
        }
        // The opener is a menu bar, so the popup may be a submenu. A click on the parent popup is
        // judged by that popup's own hit test: on its menu area (0) both stay open and the click
        // goes through.
        if (pOpenerBar != NULL) {
            pOpenerBar->CloseDelayedSubMenu();
            if (CUIXPopupMenu* pParentPopup = pOpenerBar->GetParentPopupMenu())
                if (PopupHitCloses(pParentPopup, pParentPopup->HitTest(ptScreen), bConsumed))
                    return bConsumed;
        }
    }
    // The steps above call into other windows, so the popup is verified again before it is used.
    // One that is carrying out a command is not closed under its own call.
    if (LivePopup(activePopupMenu) == pPopup && !pPopup->InCommand()) {
        pPopup->SendMessage(WM_CLOSE);
        // A toolbar that held the focus for the popup would go on taking the keyboard, so the
        // focus returns to the dialog.
        if (DYNAMIC_DOWNCAST(CUIXToolBar, CWnd::GetFocus()) != NULL)
            owner->SetFocus();
    }
    // One click outside both closes the popup and acts on whatever lies under the cursor.
    return FALSE;
}

BOOL CUIXDlgImpl::ProcessMouseMove(POINT ptScreen)
{
    // An lParam of -1 reads as the point (-1, -1), outside the parent's client area, so the parent
    // can drop its highlight while the mouse is over this dialog.
    if (backstageMode && owner->GetParent() != NULL)
        owner->GetParent()->SendMessage(WM_MOUSEMOVE, 0, (LPARAM)-1);
    CUIXPopupMenu* pPopup = LivePopup(activePopupMenu);
    if (CUIXToolBar::IsCustomizeMode() || pPopup == NULL)
        return FALSE;
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    if (rectPopup.PtInRect(ptScreen))
        return FALSE;
    // With a popup open, moves over neither the popup nor a menu bar are swallowed, so the
    // dialog's controls below do not react to them.
    return pPopup->GetMenuBar()->FindBarUnderPoint(ptScreen) == NULL;
}

// TRUE means the message is finished and must not be dispatched. The popup is looked up once at
// the top, so no branch may use it after sending it something that can close it.
BOOL CUIXDlgImpl::PreTranslateMessage(MSG* pMsg)
{
    CUIXPopupMenu* pPopup = LivePopup(activePopupMenu);
    switch (pMsg->message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: {
        // The casts to short keep negative coordinates: 0xFFFB is 65531 as a word but -5 as a
        // short, which happens while the mouse is captured or on a monitor left of the primary
        // one.
        CPoint pt((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
        BOOL bWindow = ::IsWindow(pMsg->hwnd);
        if (bWindow)
            ::ClientToScreen(pMsg->hwnd, &pt);
        // Closing a popup can destroy the window the message was meant for; TRUE then stops it
        // from being dispatched to a dead handle.
        return ProcessMouseClick(pt) || !::IsWindow(pMsg->hwnd);
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP: {
        // Non-client mouse messages already carry screen coordinates, so nothing is converted
        // here.
        CPoint pt((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
        if (ProcessMouseClick(pt))
            return TRUE;
        if (pMsg->message == WM_NCRBUTTONUP && pMsg->hwnd == owner->GetSafeHwnd() && IsOwnerDrawCaption()) {
            UINT nHit = HitTestNonClient(pt);
            if (nHit == HTCAPTION || nHit == HTSYSMENU) {
                CMenu* pMenu = owner->GetSystemMenu(FALSE);
                if (pMenu != NULL) {
                    // TPM_RETURNCMD makes the menu return the chosen command instead of sending
                    // it, so it is sent by hand. Zero means the user dismissed the menu, and the
                    // click counts as handled all the same.
                    UINT nCmd = (UINT)::TrackPopupMenu(pMenu->GetSafeHmenu(), TPM_RETURNCMD, pt.x, pt.y, 0,
                                                       owner->GetSafeHwnd(), NULL);
                    if (nCmd != 0)
                        owner->SendMessage(WM_SYSCOMMAND, nCmd);
                    return TRUE;
                }
            }
        }
        return FALSE;
    }
    case WM_MOUSEMOVE: {
        CPoint pt((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
        ::ClientToScreen(pMsg->hwnd, &pt);
        return ProcessMouseMove(pt);
    }
    case WM_MOUSEWHEEL:
        // While a popup is open the wheel never reaches the dialog behind it, whether or not the
        // popup scrolls.
        if (pPopup != NULL) {
            // Only a popup that scrolls its items takes the wheel.
            if (pPopup->Scrollable)
                pPopup->SendMessage(WM_MOUSEWHEEL, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        if (owner->IsWindowEnabled() && CUIXWorkspace::GetInstance() != NULL &&
            CUIXWorkspace::GetInstance()->mouseWheelInInactiveWindow)
            return CUIXGlobalUtils::RouteMouseWheel(pMsg->wParam, pMsg->lParam);
        return FALSE;
    case WM_KEYDOWN:
        // A dialog that itself sits inside the popup must receive its own keys, so a popup that is
        // the owner's parent is passed over.
        if (pPopup != NULL && pPopup->IsWindowVisible() && pPopup != owner->GetParent()) {
            // An open drop-down list leaves the key to its control as well. The key may close the popup,
            // which deletes it: everything it is asked is asked first.
            CUIXDropDownList* pList = DYNAMIC_DOWNCAST(CUIXDropDownList, pPopup);
            BOOL bControlToo = pPopup->GetMenuBar()->DropDownListMode && pList != NULL && pList->EditWnd != NULL &&
                               CWnd::GetFocus() == pList->EditWnd;
            pPopup->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return !bControlToo;
        }
        if (backstageMode && (pMsg->wParam == VK_HOME || pMsg->wParam == VK_ESCAPE)) {
            CUIXRibbonBackstageView* pView = CUIXRibbonBackstageView::FindAncestor(owner);
            // The key is swallowed even without a backstage view, so Escape does not go on to the
            // dialog as Cancel.
            if (pView == NULL)
                return TRUE;
            if (pMsg->wParam == VK_ESCAPE) {
                pView->SendMessage(WM_CLOSE);
                return TRUE;
            }
            // In an edit field Home moves the caret, so the key is left to it; from anywhere else
            // it moves the focus to the backstage view.
            CWnd* pFocus = CWnd::GetFocus();
            if (pFocus != NULL && WindowClassOf(pFocus->GetSafeHwnd()) == _T("Edit"))
                return FALSE;
            pView->SetFocus();
            return TRUE;
        }
        return FALSE;
    case WM_SYSKEYDOWN:
        // Alt closes the popup and goes no further, so the same key press does not also activate a
        // menu.
        if (pPopup != NULL && pMsg->wParam == VK_MENU) {
            pPopup->SendMessage(WM_CLOSE);
            return TRUE;
        }
        return FALSE;
    case WM_SYSKEYUP:
        return pPopup != NULL;
    }
    return FALSE;
}

BOOL CUIXDlgImpl::OnCommand(WPARAM wParam, LPARAM /*lParam*/)
{
    // Only accelerator commands.
    if (HIWORD(wParam) != 1)
        return FALSE;
    // The high word of wParam is 1 for an accelerator and 0 for a menu command; control
    // notifications carry their code there.
    UINT uiCmd = LOWORD(wParam);
    CUIXToolBar::AddCommandUsage(uiCmd);
    CUIXPopupMenu* pPopup = LivePopup(activePopupMenu);
    // An accelerator pressed while a popup is open works as Escape for that popup, and the command
    // itself is not carried out.
    if (pPopup != NULL && pPopup != owner->GetParent()) {
        pPopup->SendMessage(WM_KEYDOWN, VK_ESCAPE);
        return TRUE;
    }
    // The command may belong to a user tool. FALSE tells the caller that it does not and still
    // needs handling.
    if (CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance())
        return pTools->InvokeTool(uiCmd);
    return FALSE;
}

void CUIXDlgImpl::OnDestroy()
{
    DeleteControlWrappers();
    // The dialog that owns the hook is the last one holding it (each new popup moves it to its own dialog):
    // nobody would remove it once this one is gone.
    if (hookOwner != NULL && hookOwner->owner->GetSafeHwnd() == owner->GetSafeHwnd())
        ReleaseMouseHook();
    // BeginPlacement gives up without a window handle, so this has to happen during WM_DESTROY and
    // cannot wait for the destructor.
    SavePlacement(NULL);
}

//////////////////////////////////////////////////////////////////////////////
// Glass and backstage

BOOL CUIXDlgImpl::HasGlassMargins() const
{
    return glassMargins.cxLeftWidth != 0 || glassMargins.cxRightWidth != 0 || glassMargins.cyTopHeight != 0 ||
           glassMargins.cyBottomHeight != 0;
}

// Writes the non-empty bands to the front of the array and returns their count. In a 400 by 300
// client area with a top margin of 40 and no others, that is one band, (0, 0, 400, 40). Bands
// overlap in the corners, which does no harm to either the hit test or the black fill.
int CUIXDlgImpl::GetGlassBands(const CRect& r, CRect (&bands)[4]) const
{
    const MARGINS& m = glassMargins;
    const CRect candidates[4] = {
        CRect(r.left, r.top, r.left + m.cxLeftWidth, r.bottom),
        CRect(r.right - m.cxRightWidth, r.top, r.right, r.bottom),
        CRect(r.left, r.top, r.right, r.top + m.cyTopHeight),
        CRect(r.left, r.bottom - m.cyBottomHeight, r.right, r.bottom),
    };
    int nBands = 0;
    for (const CRect& band : candidates)
        if (!band.IsRectEmpty())
            bands[nBands++] = band;
    return nBands;
}

// Both rectangles are in client coordinates. A child that only partly reaches into a band counts
// as on glass.
BOOL CUIXDlgImpl::IsOnGlass(const CRect& rectChild, const CRect& rectClient) const
{
    CRect bands[4];
    int nBands = GetGlassBands(rectClient, bands);
    for (int i = 0; i < nBands; i++) {
        CRect rectMeet;
        if (rectMeet.IntersectRect(bands[i], rectChild))
            return TRUE;
    }
    return FALSE;
}

BOOL CUIXDlgImpl::SetGlassMargins(const MARGINS& margins)
{
    glassMargins = margins;
    // The system's own controls do not know the glass message sent below, so margins bring in the
    // library's wrappers first.
    if (HasGlassMargins() && !visualManagerLook)
        SubclassChildControls(TRUE, FALSE, NULL);
    // Before the window exists the margins are only stored; a later call has to apply them.
    if (owner->GetSafeHwnd() == NULL)
        return TRUE;
    BOOL bResult = g_uixGlobalData.CallDwmExtendFrameIntoClientArea(owner->GetSafeHwnd(), &glassMargins);
    BOOL bComposition = g_uixGlobalData.IsDwmCompositionEnabled();

    CRect rectClient;
    owner->GetClientRect(rectClient);
    for (HWND hChild = ::GetWindow(owner->GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        BOOL bOnGlass = FALSE;
        // With composition off or all margins zero, every child is told FALSE, so one that drew
        // for glass returns to normal drawing.
        if (bComposition && HasGlassMargins()) {
            CRect rectChild;
            ::GetWindowRect(hChild, rectChild);
            owner->ScreenToClient(rectChild);
            bOnGlass = IsOnGlass(rectChild, rectClient);
        }
        ::SendMessage(hChild, UIXM_ONSETCONTROLAERO, bOnGlass, 0);
    }
    if (owner->IsWindowVisible())
        owner->RedrawWindow(NULL, NULL, kRedrawAll);
    return bResult;
}

void CUIXDlgImpl::FillGlassMargins(CDC* pDC)
{
    // Without composition the bands would simply show as black bars, so the ordinary background is
    // left in place.
    if (!g_uixGlobalData.IsDwmCompositionEnabled() || !HasGlassMargins() || owner->GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    owner->GetClientRect(rectClient);
    // Black is what glass shows through.
    CRect bands[4];
    int nBands = GetGlassBands(rectClient, bands);
    for (int i = 0; i < nBands; i++)
        pDC->FillSolidRect(bands[i], RGB(0, 0, 0));
}

void CUIXDlgImpl::OnDwmCompositionChanged()
{
    if (owner->GetSafeHwnd() == NULL)
        return;
    ApplyNonClientLook();
    // The frame extension has to be requested again each time composition is switched, so the
    // stored margins go through the whole routine once more, children included.
    if (HasGlassMargins())
        SetGlassMargins(glassMargins);
    owner->RedrawWindow(NULL, NULL, kRedrawAll);
}

void CUIXDlgImpl::SendToChildren(UINT message, WPARAM wParam, LPARAM lParam, BOOL bPermanentOnly,
                                 BOOL bDescendants)
{
    if (owner->GetSafeHwnd() == NULL)
        return;
    // Direct children are walked by hand; otherwise MFC visits the whole tree. In both cases
    // bPermanentOnly limits the message to windows that have a permanent CWnd.
    if (!bDescendants) {
        for (HWND hChild = ::GetWindow(owner->GetSafeHwnd(), GW_CHILD); hChild != NULL;
             hChild = ::GetWindow(hChild, GW_HWNDNEXT))
            if (!bPermanentOnly || CWnd::FromHandlePermanent(hChild) != NULL)
                ::SendMessage(hChild, message, wParam, lParam);
        return;
    }
    owner->SendMessageToDescendants(message, wParam, lParam, TRUE, bPermanentOnly);
}

void CUIXDlgImpl::EnableBackstageMode()
{
    backstageMode = TRUE;
    // OnCtlColor now gives static text a solid brush: white if the visual manager wants a white
    // backstage and UseWhiteBackground allows it, otherwise the dialog's brush.
    transparentStatics = FALSE;
    whiteBackground = CUIXVisualManager::GetInstance()->IsWhiteBackstageBackground();
    // Only children that exist now are told; one created later does not get this message.
    SendToChildren(UIXM_ONSETCONTROBACKSTAGEMMODE, 0, 0, FALSE, FALSE);
}

//////////////////////////////////////////////////////////////////////////////
// Layout

BOOL CUIXDlgImpl::EnableLayout(BOOL bEnable, CRuntimeClass* pLayoutClass, BOOL bShowSizeGrip)
{
    // The former layout is gone even if the call then fails, so after FALSE the dialog has no
    // layout at all. The other methods take NULL as "no layout".
    delete layout;
    layout = NULL;
    if (!bEnable)
        return TRUE;
    if (pLayoutClass == NULL)
        pLayoutClass = RUNTIME_CLASS(CUIXStaticLayout);
    if (!pLayoutClass->IsDerivedFrom(RUNTIME_CLASS(CUIXControlsLayout)))
        return FALSE;
    // CreateObject returns NULL for a class without dynamic creation support, and that ends as a
    // failure here.
    layout = DYNAMIC_DOWNCAST(CUIXControlsLayout, pLayoutClass->CreateObject());
    if (layout == NULL)
        return FALSE;
    showSizeGrip = bShowSizeGrip;
    return TRUE;
}

// Follows the WM_CREATE convention: 0 goes on, and -1 makes the creation of the window fail.
int CUIXDlgImpl::OnCreate()
{
    if (g_uixGlobalData.isRightToLeft)
        owner->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    if (owner->GetStyle() & WS_CHILD)
        showSizeGrip = FALSE;
    if (layout == NULL)
        return 0;
    if (!layout->Create(owner)) {
        delete layout;
        layout = NULL;
        return -1;
    }

    BOOL bSheet = owner->IsKindOf(RUNTIME_CLASS(CUIXPropertySheet));
    if ((owner->GetStyle() & WS_CHILD) == 0 && (bSheet || owner->IsKindOf(RUNTIME_CLASS(CUIXDialog)))) {
        // A resizable window gets a sizing frame around the same client area.
        CRect rect;
        // The client rectangle starts at (0, 0) and is grown by the new frame. With borders of 8
        // and a caption of 23, 300 by 200 becomes (-8, -31, 308, 208), so a window of 316 by 239
        // keeps the same client area.
        owner->GetClientRect(rect);
        owner->ModifyStyle(DS_MODALFRAME, WS_POPUP | WS_THICKFRAME);
        ::AdjustWindowRectEx(rect, owner->GetStyle(), ::GetMenu(owner->GetSafeHwnd()) != NULL,
                             owner->GetExStyle());
        if (nonClientLook && IsOwnerDrawCaption() && !CUIXVisualManager::GetInstance()->IsDwmCompositionUsed()) {
            int nCaption = ::GetSystemMetrics(SM_CYCAPTION);
            // Only the height is used afterwards, so the two halves just have to add up: a caption
            // of 23 gives 11 above and 12 below.
            rect.top -= nCaption / 2;
            rect.bottom += nCaption - nCaption / 2;
        }
        // SWP_FRAMECHANGED is needed for the changed frame styles to take effect; without it
        // Windows keeps the old non-client area.
        owner->SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(),
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
        if (!bSheet) {
            CRect rectWindow;
            owner->GetWindowRect(rectWindow);
            // The size at creation becomes the smallest the user can drag to, so controls are not
            // squeezed below their template layout.
            sizeLimits.ptMinTrackSize = CPoint(rectWindow.Width(), rectWindow.Height());
        }
    }
    // Sheets and pages get no minimum from their client size at this point.
    if (bSheet || owner->IsKindOf(RUNTIME_CLASS(CUIXPropertyPage)))
        return 0;
    CRect rectClient;
    owner->GetClientRect(rectClient);
    layout->SetMinSize(rectClient.Size());
    return 0;
}

void CUIXDlgImpl::AdjustControlsLayout()
{
    if (layout == NULL)
        return;
    BOOL bChanged = FALSE;
    if (showSizeGrip && owner->GetSafeHwnd() != NULL) {
        // The old grip area is invalidated before the new one is computed; otherwise enlarging the
        // window would leave the old grip painted there.
        if (!sizeGripRect.IsRectEmpty())
            owner->InvalidateRect(sizeGripRect);
        CRect rectClient;
        owner->GetClientRect(rectClient);
        sizeGripRect = rectClient;
        // With scroll bars 17 pixels wide and high, a 400 by 300 client area puts the grip at
        // (383, 283, 400, 300).
        sizeGripRect.left = rectClient.right - ::GetSystemMetrics(SM_CXVSCROLL);
        sizeGripRect.top = rectClient.bottom - ::GetSystemMetrics(SM_CYHSCROLL);
        if (!sizeGripRect.IsRectEmpty())
            owner->InvalidateRect(sizeGripRect);
        bChanged = TRUE;
    } else if (!sizeGripRect.IsRectEmpty()) {
        sizeGripRect.SetRectEmpty();
        bChanged = TRUE;
    }
    // The grip areas are repainted before the layout starts to move the children.
    if (bChanged && owner->GetSafeHwnd() != NULL)
        owner->UpdateWindow();
    layout->AdjustLayout();
}

void CUIXDlgImpl::DrawSizeGrip(CDC* pDC)
{
    if (sizeGripRect.IsRectEmpty())
        return;
    if (CUIXVisualManager::IsHighContrastMode())
        pDC->SetBkMode(TRANSPARENT);
    CUIXVisualManager::GetInstance()->OnDrawDialogSizeBox(pDC, owner, sizeGripRect);
}

//////////////////////////////////////////////////////////////////////////////
// Placement

BOOL CUIXDlgImpl::GetRegistrySection(LPCTSTR lpszPostfix, CString& strSection)
{
    CString strName;
    if (CUIXDialog* pDialog = DYNAMIC_DOWNCAST(CUIXDialog, owner)) {
        // A dialog without a template name has nothing to store its placement under, so neither
        // loading nor saving takes place.
        LPCTSTR lpszTemplate = pDialog->m_lpszTemplateName;
        if (lpszTemplate == NULL)
            return FALSE;
        // A resource number is formatted as text: template 130 gives a section ending in
        // "UIXDialog-130". Dialogs that use the same template therefore share one saved placement.
        if (IS_INTRESOURCE(lpszTemplate))
            strName.Format(_T("%d"), (int)(UINT_PTR)lpszTemplate);
        else
            strName = lpszTemplate;
    } else {
        CRuntimeClass* pClass = owner->GetRuntimeClass();
        if (pClass == NULL)
            return FALSE;
        strName = CString(pClass->m_lpszClassName);
        // Under a library class name unrelated windows would overwrite each other's placement, so
        // a derived class is required.
        if (strName.IsEmpty() || strName == _T("CUIXDialog") || strName == _T("CUIXPropertySheet"))
            return FALSE;
    }
    CString strPrefix;
    if (CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance())
        strPrefix = BuildRegistryPath(lpszPostfix, pWorkspace->GetRegistryBase());
    strSection.Format(_T("%sUIXDialog-%s"), (LPCTSTR)strPrefix, (LPCTSTR)strName);
    return TRUE;
}

// The common gate for loading and saving: the option is on, the window exists and is not a child,
// and a section can be named. On success the structure holds the window's current placement.
BOOL CUIXDlgImpl::BeginPlacement(LPCTSTR lpszPostfix, CString& strSection, WINDOWPLACEMENT& placement)
{
    if (!savePlacement || owner->GetSafeHwnd() == NULL || (owner->GetStyle() & WS_CHILD))
        return FALSE;
    if (!GetRegistrySection(lpszPostfix, strSection))
        return FALSE;
    placement = WINDOWPLACEMENT();
    // GetWindowPlacement fails unless the length is set first.
    placement.length = sizeof(placement);
    return owner->GetWindowPlacement(&placement);
}

BOOL CUIXDlgImpl::LoadPlacement(LPCTSTR lpszPostfix)
{
    CString strSection;
    WINDOWPLACEMENT placement;
    if (placementRestored || !BeginPlacement(lpszPostfix, strSection, placement))
        return FALSE;

    CUIXRegistryScope scope;
    CUIXRegistry& registry = scope.CreateRegistry(FALSE, TRUE);
    CRect rect;
    // All three values must be read; if one is missing, the window is left as it is.
    int nFlags = 0, nShowCmd = 0;
    if (!registry.Open(strSection) || !registry.ReadRect(kWindowRectValue, rect) ||
        !registry.ReadNumber(kFlagsValue, nFlags) || !registry.ReadNumber(kShowCmdValue, nShowCmd))
        return FALSE;

    // A rectangle saved on a monitor that is gone stays unused.
    CRect rectMeet;
    // Otherwise the current position, filled in by BeginPlacement, stays in the structure while
    // the saved flags and show state still apply. The saved rectangle is in screen coordinates, so
    // the work-area origin is taken off again.
    if (rectMeet.IntersectRect(rect, CUIXGlobalUtils::GetWorkAreaAt(rect.TopLeft())))
        placement.rcNormalPosition = rect - WorkAreaOrigin();
    placement.flags = (UINT)nFlags;
    // A dialog closed while minimised comes back where the user can see it.
    placement.showCmd = IsMinimisedShow((UINT)nShowCmd) ? SW_SHOWNORMAL : (UINT)nShowCmd;

    // Restored once: a later show keeps where the user put the window.
    if (CUIXDialog* pDialog = DYNAMIC_DOWNCAST(CUIXDialog, owner))
        placementRestored = pDialog->SetPlacement(placement);
    else if (CUIXPropertySheet* pSheet = DYNAMIC_DOWNCAST(CUIXPropertySheet, owner))
        placementRestored = pSheet->SetPlacement(placement);
    else
        placementRestored = SetPlacement(placement);
    // TRUE means stored values were found and passed on. Whether they were applied is in
    // placementRestored, so a failed attempt is repeated at the next show.
    return TRUE;
}

BOOL CUIXDlgImpl::SavePlacement(LPCTSTR lpszPostfix)
{
    CString strSection;
    WINDOWPLACEMENT placement;
    if (!BeginPlacement(lpszPostfix, strSection, placement))
        return FALSE;
    CUIXRegistryScope scope;
    CUIXRegistry& registry = scope.CreateRegistry(FALSE, FALSE);
    if (!registry.CreateKey(strSection))
        return FALSE;
    // Lets the same dialog object restore its placement again when it gets a new window.
    placementRestored = FALSE;
    const CRect rect = CRect(placement.rcNormalPosition) + WorkAreaOrigin();
    // Each write is attempted even if an earlier one failed; the results are combined only at the
    // end.
    BOOL bRect = registry.WriteRect(kWindowRectValue, rect);
    BOOL bFlags = registry.WriteInt(kFlagsValue, (int)placement.flags);
    BOOL bShow = registry.WriteInt(kShowCmdValue, (int)placement.showCmd);
    return bRect && bFlags && bShow;
}

BOOL CUIXDlgImpl::SetPlacement(WINDOWPLACEMENT& placement)
{
    // After a successful restore further calls report success without moving the window.
    if (placementRestored)
        return TRUE;
    if (owner->GetSafeHwnd() == NULL)
        return FALSE;
    // A normal window is placed with SetWindowPos, which does not show it. Maximised and other
    // states need SetWindowPlacement, which also sets the show state.
    if (placement.showCmd == SW_SHOWNORMAL) {
        const CRect rect = CRect(placement.rcNormalPosition) + WorkAreaOrigin();
        // Without a layout the controls could not follow a new size, so only the position is
        // restored.
        UINT nFlags = SWP_NOZORDER | SWP_NOOWNERZORDER | (layout != NULL ? 0 : SWP_NOSIZE);
        owner->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), nFlags);
    } else
        owner->SetWindowPlacement(&placement);
    return TRUE;
}
