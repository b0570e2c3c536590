// The dialog implementation's non-client half: the owner-drawn caption, its buttons, the window region, the
// frame of a borderless maximised dialog and the drop shadow.
#include "UIXDlgImpl.h"

#include "UIXControlsLayout.h"
#include "UIXFrameCaptionButton.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "UIXShadowManager.h"
#include "UIXVisualManager.h"

#include <afxdlgs.h>
#include <afxpriv.h>

#include <algorithm>

namespace {

// Invalidate, frame, no children, update now.
const UINT kRedrawFrame = RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN | RDW_UPDATENOW;
// The system menu commands behind the caption buttons.
struct ButtonCommand { UINT hit; UINT command; };
// The help button has no system menu command here, so UpdateCaptionButtonsState leaves its enabled
// flag as it is.
const ButtonCommand kButtonCommands[] = {
    {CUIXDlgImpl::HIT_CLOSE, SC_CLOSE},
    {CUIXDlgImpl::HIT_MAXIMIZE, SC_MAXIMIZE},
    {CUIXDlgImpl::HIT_MINIMIZE, SC_MINIMIZE},
};
// The help style bit of a dialog template.
const DWORD kContextHelpStyle = DS_CONTEXTHELP;
// The edges of the work area given back to an auto-hide taskbar.
const int kAutoHideGap = 2;

BOOL HasSystemMenu(CWnd* pWnd)
{
    // The style is tested first, so a window without WS_SYSMENU is turned down before its menu is
    // fetched. FALSE asks for the window's current menu and does not reset it to the default.
    return (pWnd->GetStyle() & WS_SYSMENU) != 0 && pWnd->GetSystemMenu(FALSE) != NULL;
}

} // namespace

// The gate for the owner-drawn path: the caption button, non-client paint and region methods do
// nothing when this is FALSE. A menu bar rules it out whatever the flags say; after that both look
// flags must be set before the visual manager is asked.
BOOL CUIXDlgImpl::IsOwnerDrawCaption() const
{
    if (owner->GetSafeHwnd() != NULL && ::GetMenu(owner->GetSafeHwnd()) != NULL)
        return FALSE;
    if (!visualManagerLook || !nonClientLook)
        return FALSE;
    return CUIXVisualManager::GetInstance()->IsOwnerDrawCaption();
}

BOOL CUIXDlgImpl::HasCaptionArea() const
{
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, hence the comparison with the whole mask.
    // Once ApplyNonClientLook has taken WS_BORDER away the style test fails, and hadCaption is
    // what keeps the caption area counted.
    return owner->GetSafeHwnd() != NULL && ((owner->GetStyle() & WS_CAPTION) == WS_CAPTION || hadCaption);
}

int CUIXDlgImpl::GetCaptionHeight() const
{
    if (!HasCaptionArea())
        return 0;
    return ::GetSystemMetrics((owner->GetExStyle() & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
}

CSize CUIXDlgImpl::GetFrameBorder() const
{
    if (owner->IsIconic() || owner->IsZoomed())
        return CSize(0, 0);
    return CUIXGlobalUtils::GetWindowFrameSize(owner->GetSafeHwnd());
}

// Gives the caption in window coordinates, with the window's top left corner at 0,0. With a border
// of 8, a caption of 23 and a window 400 wide, the window rectangle starts at -8,-31 in client
// coordinates; the offset brings it to 0,0 and the result is 8,8 to 392,31. HitTestNonClient
// applies the same offset to its point, so the two must change together.
void CUIXDlgImpl::GetCaptionRect(CRect& rect) const
{
    rect.SetRectEmpty();
    if (!HasCaptionArea())
        return;
    CSize sizeBorder = GetFrameBorder();
    BOOL bIconic = owner->IsIconic();
    CRect rectWindow;
    owner->GetWindowRect(rectWindow);
    owner->ScreenToClient(rectWindow);
    rectWindow.OffsetRect(sizeBorder.cx, sizeBorder.cy + (bIconic ? 0 : GetCaptionHeight()));
    rect.SetRect(rectWindow.left + sizeBorder.cx, rectWindow.top + sizeBorder.cy, rectWindow.right - sizeBorder.cx,
                 rectWindow.top + sizeBorder.cy + GetCaptionHeight());
    // An iconic owner has a zero border from GetFrameBorder, so the dialog frame metrics are taken
    // off here instead.
    if (bIconic) {
        rect.right -= ::GetSystemMetrics(SM_CXDLGFRAME);
        rect.top += ::GetSystemMetrics(SM_CYDLGFRAME);
    }
}

// Can be called repeatedly: the first call that wants a shadow creates the manager and later ones
// just refresh its images. When no shadow is wanted the manager is deleted and the pointer
// cleared, which is what UpdateShadowState and OnSysCommand test.
void CUIXDlgImpl::ApplyShadow()
{
    BOOL bShadow = CUIXVisualManager::GetInstance()->IsDialogShadowEnabled() && nonClientLook && IsOwnerDrawCaption();
    if (bShadow) {
        if (!g_uixGlobalData.shadowsSupported)
            CUIXGlobalUtils::EnableWindowShadow(owner, TRUE);
        else if (shadowManager == NULL) {
            // The second argument is worked out only at creation, so a layout enabled afterwards
            // does not reach an existing shadow manager.
            shadowManager = new CUIXShadowManager(owner, (owner->GetStyle() & WS_THICKFRAME) != 0 || layout != NULL);
            shadowManager->Create(CSize(6, 6), -1, -1, 0.0, 0.0);
        } else
            shadowManager->UpdateShadowImages((COLORREF)-1);
        return;
    }
    if (!g_uixGlobalData.shadowsSupported)
        CUIXGlobalUtils::EnableWindowShadow(owner, FALSE);
    delete shadowManager;
    shadowManager = NULL;
}

// Brings a top-level owner in line with the current look, in either direction. The border style is
// settled before the window region, and both before the buttons, because the caption rectangle is
// computed from the window's frame. A child owner skips all that and just passes the change on to
// its children.
void CUIXDlgImpl::ApplyNonClientLook()
{
    if (owner->GetSafeHwnd() == NULL)
        return;
    if ((owner->GetStyle() & WS_CHILD) == 0) {
        CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
        if (nonClientLook)
            g_uixGlobalData.EnableNonClientRendering(owner->GetSafeHwnd(), pManager->IsDwmCompositionUsed());
        ApplyShadow();

        CRect rectWindow;
        owner->GetWindowRect(rectWindow);
        BOOL bMaximized = owner->IsZoomed();
        BOOL bHasBorder = (owner->GetStyle() & WS_BORDER) != 0;
        if (IsOwnerDrawCaption()) {
            // Remembers whether this call itself removes the border; the maximised window below is
            // re-shown only in that case.
            BOOL bRemoved = bHasBorder && hadBorder;
            if (bRemoved) {
                // Changing the style with SWP_FRAMECHANGED sends WM_WINDOWPOSCHANGED before
                // ModifyStyle returns. The guard makes OnWindowPosChanged ignore it, so the region
                // is not set halfway through the change.
                styleChangeGuard = TRUE;
                owner->ModifyStyle(WS_BORDER, 0, SWP_FRAMECHANGED);
                styleChangeGuard = FALSE;
            }
            windowRegionSet = pManager->OnSetWindowRegion(owner, rectWindow.Size());
            // A window that is already maximised keeps its old bounds when the border goes.
            // Leaving the state and maximising again makes the system ask for the limits anew, and
            // OnGetMinMaxInfo then applies its rule for borderless windows.
            if (bMaximized && bRemoved) {
                owner->ShowWindow(pManager->IsDialogShadowEnabled() ? SW_RESTORE : SW_MINIMIZE);
                owner->ShowWindow(SW_SHOWMAXIMIZED);
            }
        } else {
            BOOL bAdded = !bHasBorder && hadBorder;
            if (bAdded) {
                styleChangeGuard = TRUE;
                owner->ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
                styleChangeGuard = FALSE;
            }
            // Only a region that the visual manager reported as set is removed.
            if (windowRegionSet) {
                windowRegionSet = FALSE;
                owner->SetWindowRgn(NULL, TRUE);
            }
            // With the border back, the maximised rectangle is enlarged by the frame of the new
            // style, and its top is then moved down by the caption height.
            if (bMaximized && bAdded) {
                CRect rect = rectWindow;
                owner->CalcWindowRect(rect);
                rect.top += GetCaptionHeight();
                owner->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                    SWP_NOZORDER | SWP_NOACTIVATE);
            } else {
                // Resizing by one pixel and back makes the system recompute the frame.
                const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
                owner->SetWindowPos(NULL, 0, 0, rectWindow.Width() + 1, rectWindow.Height(), nFlags);
                owner->SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectWindow.Height(), nFlags);
            }
        }
        UpdateCaptionButtons();
        UpdateCaptionButtonsState();
    }
    // Sent for child and top-level owners alike, whichever caption is in use. It goes to permanent
    // windows only, but to descendants at every depth.
    SendToChildren(UIXM_CHANGEVISUALMANAGER, 0, 0, TRUE, TRUE);
}

void CUIXDlgImpl::DeleteCaptionButtons()
{
    // The list holds plain pointers and owns the buttons, so each one is deleted as it is removed.
    // The hot and pressed codes are cleared with them, so that no tracking state refers to a
    // button that is gone.
    while (!captionButtons.IsEmpty())
        delete captionButtons.RemoveHead();
    hotCaptionButton = pressedCaptionButton = 0;
}

void CUIXDlgImpl::AfterCaptionButtonsChanged()
{
    // Sent rather than posted, so the owner has handled the change before the frame is repainted.
    owner->SendMessage(UIXM_ONAFTERUPDATECAPTION);
    owner->RedrawWindow(NULL, NULL, kRedrawFrame);
}

// Creates the buttons only while the list is empty, but places them on every call. A later change
// of the maximise, minimise or help style therefore shows only after DeleteCaptionButtons has
// emptied the list.
void CUIXDlgImpl::UpdateCaptionButtons()
{
    if (owner->GetSafeHwnd() == NULL || !IsOwnerDrawCaption())
        return;
    DWORD dwStyle = owner->GetStyle();
    if (captionButtons.IsEmpty() && HasSystemMenu(owner)) {
        // The order of creation is the order of placement: the default layout runs from right to
        // left, so close comes first.
        captionButtons.AddTail(new CUIXFrameCaptionButton(HIT_CLOSE));
        if (dwStyle & WS_MAXIMIZEBOX)
            captionButtons.AddTail(new CUIXFrameCaptionButton(HIT_MAXIMIZE));
        if (dwStyle & WS_MINIMIZEBOX)
            captionButtons.AddTail(new CUIXFrameCaptionButton(HIT_MINIMIZE));
        if ((dwStyle & kContextHelpStyle) && !owner->IsKindOf(RUNTIME_CLASS(CPropertySheet)))
            captionButtons.AddTail(new CUIXFrameCaptionButton(HIT_HELP));
    }

    CRect rectCaption;
    GetCaptionRect(rectCaption);
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // The visual manager may place the buttons itself; the default layout is used only when it
    // answers FALSE.
    if (!pManager->OnUpdateNcButtons(owner, captionButtons, rectCaption)) {
        CSize sizeButton = pManager->GetNcBtnSize(FALSE);
        CUIXFrameCaptionButton::LayOutRightToLeft(captionButtons, rectCaption, sizeButton);
    }
    AfterCaptionButtonsChanged();
}

// Copies the state of the system menu commands to the buttons. An owner that has lost its system
// menu loses its buttons too, and UpdateCaptionButtons can build them again once the menu is back.
void CUIXDlgImpl::UpdateCaptionButtonsState()
{
    if (owner->GetSafeHwnd() == NULL || !IsOwnerDrawCaption())
        return;
    if (HasSystemMenu(owner)) {
        CMenu* pMenu = owner->GetSystemMenu(FALSE);
        for (POSITION pos = captionButtons.GetHeadPosition(); pos != NULL;) {
            CUIXFrameCaptionButton* pButton = (CUIXFrameCaptionButton*)captionButtons.GetNext(pos);
            // GetMenuState answers 0xFFFFFFFF for a command that is not in the menu. That value
            // includes MF_GRAYED, so a removed command disables its button just as a greyed one
            // does.
            for (const ButtonCommand& entry : kButtonCommands)
                if (entry.hit == pButton->GetHitCode())
                    pButton->enabled = (pMenu->GetMenuState(entry.command, MF_BYCOMMAND) & MF_GRAYED) == 0;
        }
    } else
        DeleteCaptionButtons();
    AfterCaptionButtonsChanged();
}

CUIXFrameCaptionButton* CUIXDlgImpl::FindCaptionButton(UINT nHit) const
{
    return CUIXFrameCaptionButton::Find(captionButtons, nHit);
}

// Tests from the most specific area to the least: size grip, dragging by the client area, buttons,
// caption. Zero means that none of them claims the point. The grip and the client area drag work
// without the owner-drawn caption, which is why they come before that check.
UINT CUIXDlgImpl::HitTestNonClient(POINT ptScreen) const
{
    if (owner->GetSafeHwnd() == NULL)
        return 0;
    CPoint ptClient = ptScreen;
    owner->ScreenToClient(&ptClient);
    // In a mirrored window the grip sits at the bottom left, so the sizing direction has to change
    // with it.
    if (!sizeGripRect.IsRectEmpty() && sizeGripRect.PtInRect(ptClient))
        return (owner->GetExStyle() & WS_EX_LAYOUTRTL) ? HTBOTTOMLEFT : HTBOTTOMRIGHT;

    if (dragByClientArea && (owner->GetStyle() & WS_CHILD) == 0 && !owner->IsIconic() && !owner->IsZoomed()) {
        CRect rectClient;
        owner->GetClientRect(rectClient);
        // WindowFromPoint limits dragging to spots where the owner itself is hit, so that child
        // controls still get their clicks.
        if (rectClient.PtInRect(ptClient) && ::WindowFromPoint(ptScreen) == owner->GetSafeHwnd())
            return HTCAPTION;
    }
    if (!IsOwnerDrawCaption())
        return 0;

    // The buttons and the caption rectangle are in client coordinates shifted by the frame and caption.
    CSize sizeBorder = GetFrameBorder();
    CPoint ptWindow = ptClient;
    // Moves the point into the window coordinates of GetCaptionRect. With a border of 8 and a
    // caption of 23, the client point 370,-20 becomes 378,11, which lies within a caption running
    // from 8 to 31.
    ptWindow.Offset(sizeBorder.cx, sizeBorder.cy + (owner->IsIconic() ? 0 : GetCaptionHeight()));
    // The buttons lie on the caption, so they must be tested before it or HTCAPTION would hide
    // them.
    for (POSITION pos = captionButtons.GetHeadPosition(); pos != NULL;) {
        CUIXFrameCaptionButton* pButton = (CUIXFrameCaptionButton*)captionButtons.GetNext(pos);
        if (pButton->GetRect().PtInRect(ptWindow))
            return pButton->GetHitCode();
    }
    CRect rectCaption;
    GetCaptionRect(rectCaption);
    if (!rectCaption.PtInRect(ptWindow))
        return 0;
    // A tool window has no caption icon, so its whole caption is for dragging.
    if (owner->GetExStyle() & WS_EX_TOOLWINDOW)
        return HTCAPTION;
    // With a caption starting at 8 and a 16 pixel icon, x values below 26 open the system menu.
    // When maximised the caption starts at 0, because GetFrameBorder gives no border, so the real
    // frame width is added: 0 + 16 + 2 + 8 is 26 again.
    int nIconRight = rectCaption.left + ::GetSystemMetrics(SM_CXSMICON) + 2;
    if (owner->IsZoomed())
        nIconRight += CUIXGlobalUtils::GetWindowFrameSize(owner->GetSafeHwnd()).cx;
    return ptWindow.x < nIconRight ? HTSYSMENU : HTCAPTION;
}

// FALSE means that nothing was drawn here. The rectangle passed on is empty for an ordinary paint
// and holds one button's bounds while RedrawCaptionButton is running.
BOOL CUIXDlgImpl::OnNcPaint()
{
    if (g_uixGlobalData.ownerDrawnNonClientOff || !IsOwnerDrawCaption())
        return FALSE;
    return CUIXVisualManager::GetInstance()->OnNcPaint(owner, captionButtons, captionRedrawRect);
}

BOOL CUIXDlgImpl::OnNcCalcSize(BOOL /*bCalcValidRects*/, NCCALCSIZE_PARAMS* lpncsp)
{
    if (!IsOwnerDrawCaption())
        return FALSE;
    // Reserves the caption at the top of the proposed rectangle, because a window without
    // WS_BORDER gets no standard caption space. The answer is TRUE only when maximised, matching
    // GetFrameBorder, which counts no border in that state.
    lpncsp->rgrc[0].top += GetCaptionHeight();
    return owner->IsZoomed();
}

void CUIXDlgImpl::OnNcActivate(BOOL& bActive)
{
    BOOL bStayActive = (owner->m_nFlags & WF_STAYACTIVE) != 0;
    // The flag is cleared while the visual manager handles the change and the frame is redrawn. It
    // has to be back before UpdateShadowState, which reads it.
    owner->m_nFlags &= ~WF_STAYACTIVE;
    // A disabled owner, for instance one behind a modal dialog, is drawn inactive. The caller sees
    // the change because bActive is a reference.
    if (!owner->IsWindowEnabled())
        bActive = FALSE;
    if (IsOwnerDrawCaption()) {
        CUIXVisualManager::GetInstance()->OnNcActivate(owner, bActive);
        owner->RedrawWindow(CRect(0, 0, 0, 0), NULL, kRedrawFrame);
    }
    if (bStayActive)
        owner->m_nFlags |= WF_STAYACTIVE;
    UpdateShadowState(bActive);
}

void CUIXDlgImpl::OnActivate(UINT nState, CWnd* pWndOther)
{
    owner->m_nFlags &= ~WF_STAYACTIVE;
    // On activation the owner stands in for the other window, so the flag is set below without
    // sending a message.
    if (nState != WA_INACTIVE)
        pWndOther = owner;
    if (pWndOther != NULL) {
        // The owner also stays active when the window taking over answers FS_SYNCACTIVE with a
        // nonzero value, as a floating window that belongs to it can do.
        if (pWndOther == owner || pWndOther->SendMessage(WM_FLOATSTATUS, FS_SYNCACTIVE) != 0)
            owner->m_nFlags |= WF_STAYACTIVE;
    } else
        owner->SendMessage(WM_NCPAINT, 1);
    if (nState == WA_INACTIVE && IsOwnerDrawCaption())
        owner->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW);
    UpdateShadowState(TRUE);
}

void CUIXDlgImpl::OnNcMouseMove(UINT /*nHitTest*/, POINT ptScreen)
{
    if (IsOwnerDrawCaption())
        TrackCaptionButtons(ptScreen);
}

void CUIXDlgImpl::OnMouseMove(POINT ptClient)
{
    if (!IsOwnerDrawCaption())
        return;
    CPoint ptScreen = ptClient;
    owner->ClientToScreen(&ptScreen);
    TrackCaptionButtons(ptScreen);
}

// Does nothing while a popup menu is open, so the hot button stays as it was. Otherwise the hit
// code decides which button is hot, and the callback repaints the buttons whose look changes.
void CUIXDlgImpl::TrackCaptionButtons(POINT ptScreen)
{
    if (CUIXPopupMenu::GetActivePopupMenu() != NULL)
        return;
    CUIXFrameCaptionButton::TrackHot(captionButtons, HitTestNonClient(ptScreen), hotCaptionButton,
                                     pressedCaptionButton, owner,
                                     [this](CUIXFrameCaptionButton* pButton) { RedrawCaptionButton(pButton); });
}

// Presses the button that is already hot and ignores the click position, so it depends on an
// earlier mouse move having gone through TrackCaptionButtons.
void CUIXDlgImpl::OnLButtonDown(POINT /*ptClient*/)
{
    if (IsOwnerDrawCaption())
        CUIXFrameCaptionButton::PressHot(captionButtons, hotCaptionButton, pressedCaptionButton,
                                         [this](CUIXFrameCaptionButton* pButton) { RedrawCaptionButton(pButton); });
}

void CUIXDlgImpl::OnLButtonUp(POINT /*ptClient*/)
{
    if (!IsOwnerDrawCaption())
        return;
    // Both codes are copied first, because ReleaseCaptionButtons passes the fields on by reference
    // to be reset.
    UINT nPressed = pressedCaptionButton;
    if (nPressed != HIT_CLOSE && nPressed != HIT_MAXIMIZE && nPressed != HIT_MINIMIZE && nPressed != HIT_HELP)
        return;
    UINT nHot = hotCaptionButton;
    ReleaseCaptionButtons();
    // The command runs only if the mouse is released over the button that was pressed: pressing
    // close (19) and letting go over maximise (26) does nothing. It is posted so that this handler
    // has returned before the owner closes or changes size.
    if (nHot == nPressed)
        owner->PostMessage(WM_SYSCOMMAND, CUIXFrameCaptionButton::GetSysCommand(nPressed, owner));
}

void CUIXDlgImpl::ReleaseCaptionButtons()
{
    CUIXFrameCaptionButton::StopTracking(captionButtons, hotCaptionButton, pressedCaptionButton,
                                         [this](CUIXFrameCaptionButton* pButton) { RedrawCaptionButton(pButton); });
}

void CUIXDlgImpl::RedrawCaptionButton(CUIXFrameCaptionButton* pButton)
{
    // Narrows OnNcPaint to one button. This works because SendMessage paints before it returns;
    // the rectangle is then emptied so that the next paint covers the whole caption again.
    captionRedrawRect = pButton->GetRect();
    owner->SendMessage(WM_NCPAINT);
    captionRedrawRect.SetRectEmpty();
    owner->UpdateWindow();
}

void CUIXDlgImpl::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    if (styleChangeGuard)
        return;
    // A frame change counts as a size change, since it can alter the outline even when the size
    // stays the same.
    BOOL bSized = (lpwndpos->flags & SWP_NOSIZE) == 0 || (lpwndpos->flags & SWP_FRAMECHANGED) != 0;
    if (!bSized || !IsOwnerDrawCaption())
        return;
    // Setting a window region makes the system send another position change. The guard stops that
    // message from coming back here and setting the region again.
    styleChangeGuard = TRUE;
    windowRegionSet = CUIXVisualManager::GetInstance()->OnSetWindowRegion(owner, CSize(lpwndpos->cx, lpwndpos->cy));
    styleChangeGuard = FALSE;
}

// Limits a maximised borderless owner to the work area of its monitor, and separately applies the
// minimum size of the layout to any owner.
void CUIXDlgImpl::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    if ((owner->GetStyle() & WS_BORDER) == 0) {
        // Without a standard caption the system would maximise over the taskbar: stay inside the work area.
        CRect rectWindow;
        owner->GetWindowRect(rectWindow);
        // A minimised window is parked away from its normal place, so its restored position is
        // used to find the monitor.
        if (owner->IsIconic()) {
            WINDOWPLACEMENT placement = {};
            placement.length = sizeof(placement);
            owner->GetWindowPlacement(&placement);
            rectWindow = placement.rcNormalPosition;
        }
        MONITORINFO info = {};
        info.cbSize = sizeof(info);
        CRect rectWork;
        if (::GetMonitorInfo(::MonitorFromPoint(rectWindow.CenterPoint(), MONITOR_DEFAULTTONEAREST), &info)) {
            rectWork = info.rcWork;
            // The maximised position is relative to the monitor: a monitor starting at 1920 whose
            // work area starts at 1980 gives 60, not 1980.
            lpMMI->ptMaxPosition = CPoint(rectWork.left - info.rcMonitor.left, rectWork.top - info.rcMonitor.top);
        } else {
            ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
            lpMMI->ptMaxPosition = rectWork.TopLeft();
        }
        lpMMI->ptMaxSize = CPoint(rectWork.Width(), rectWork.Height());

        // An auto-hide taskbar is revealed by the screen edge: leave that edge free.
        DWORD dwEdges = g_uixGlobalData.GetTaskbarAutoHideEdges();
        // At the left and top the position moves in and the size shrinks by the same amount, so
        // the opposite edge stays put: a width of 1920 at 0 becomes 1918 at 2. At the right and
        // bottom only the size shrinks.
        if (dwEdges & UIX_AUTOHIDE_LEFT) {
            lpMMI->ptMaxPosition.x += kAutoHideGap;
            lpMMI->ptMaxSize.x -= kAutoHideGap;
        }
        if (dwEdges & UIX_AUTOHIDE_RIGHT)
            lpMMI->ptMaxSize.x -= kAutoHideGap;
        if (dwEdges & UIX_AUTOHIDE_TOP) {
            lpMMI->ptMaxPosition.y += kAutoHideGap;
            lpMMI->ptMaxSize.y -= kAutoHideGap;
        }
        if (dwEdges & UIX_AUTOHIDE_BOTTOM)
            lpMMI->ptMaxSize.y -= kAutoHideGap;
    }
    // Both minimum values must be positive; otherwise the limits already in the structure stand.
    if (layout != NULL && sizeLimits.ptMinTrackSize.x > 0 && sizeLimits.ptMinTrackSize.y > 0)
        lpMMI->ptMinTrackSize = sizeLimits.ptMinTrackSize;
}

void CUIXDlgImpl::OnSysCommand(UINT nID, LPARAM /*lParam*/)
{
    // The system uses the low four bits of the command itself, so they are masked off before the
    // comparison. The shadow is hidden here, as the minimise command arrives.
    if (shadowManager != NULL && (nID & 0xFFF0) == SC_MINIMIZE)
        shadowManager->Show(FALSE);
}

void CUIXDlgImpl::UpdateShadowState(BOOL bActive)
{
    if (shadowManager == NULL)
        return;
    BOOL bStayActive = (owner->m_nFlags & WF_STAYACTIVE) != 0;
    // Either activation or WF_STAYACTIVE is enough for the active look, but a disabled owner gets
    // the inactive shadow in both cases.
    shadowManager->SetActive((bActive || bStayActive) && owner->IsWindowEnabled());
}
