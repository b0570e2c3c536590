// The drop-down toolbar: locked images, command states from its own target, and the mouse while its frame is open.
#include "UIXDropDownToolBar.h"

#include "UIXDropDownFrame.h"
#include "UIXDropDownToolbarButton.h"

#include <afxpriv.h>

// Lets the user pick a command by dragging over the open group and releasing the mouse.
// OnMouseMove keeps the button under the cursor hot and pressed, and OnLButtonUp turns the release
// into a choice, a plain close or the base class's handling. HandleButtonClick passes a choice to
// the drop-down button and the owner, then destroys the frame, which contains this bar, so callers
// must return at once when it succeeds.
IMPLEMENT_SERIAL(CUIXDropDownToolBar, CUIXToolBar, 1)

BEGIN_MESSAGE_MAP(CUIXDropDownToolBar, CUIXToolBar)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CUIXDropDownToolBar::CUIXDropDownToolBar()
{
    Locked = TRUE;
}

CUIXDropDownToolBar::~CUIXDropDownToolBar() = default;

void CUIXDropDownToolBar::OnUpdateCmdUI(CFrameWnd* /*pTarget*/, BOOL bDisableIfNoHndler)
{
    CUIXToolBar::OnUpdateCmdUI((CFrameWnd*)GetCommandTarget(), bDisableIfNoHndler);
}

BOOL CUIXDropDownToolBar::LoadBitmap(UINT uiResID, UINT uiColdResID, UINT uiMenuResID, BOOL /*bLocked*/,
                                     UINT uiDisabledResID, UINT uiMenuDisabledResID)
{
    // The caller's flag is ignored because the frame shares, and the drop-down button draws from,
    // the Locked image lists.
    return CUIXToolBar::LoadBitmap(uiResID, uiColdResID, uiMenuResID, TRUE, uiDisabledResID, uiMenuDisabledResID);
}

BOOL CUIXDropDownToolBar::LoadToolBar(UINT uiResID, UINT uiColdResID, UINT uiMenuResID, BOOL /*bLocked*/,
                                      UINT uiDisabledResID, UINT uiMenuDisabledResID, UINT uiHotResID)
{
    return CUIXToolBar::LoadToolBar(uiResID, uiColdResID, uiMenuResID, TRUE, uiDisabledResID, uiMenuDisabledResID,
                                    uiHotResID);
}

void CUIXDropDownToolBar::OnMouseMove(UINT /*nFlags*/, CPoint point)
{
    // Windows can send a move without any change of position; it is dropped here. The point (-1,
    // -1) stands for no earlier position.
    if (LastMousePoint != CPoint(-1, -1) && LastMousePoint == point) {
        LastMousePoint = point;
        return;
    }
    LastMousePoint = point;
    const int iOld = HotIndex;
    HotIndex = HitTest(point);
    CUIXToolbarButton* pHot = GetButton(HotIndex);
    // Separators count as no button, and so do disabled buttons unless those may be highlighted.
    if (pHot != NULL && (pHot->IsSeparator() || ((pHot->Style & TBBS_DISABLED) && !CanHighlightDisabledButtons())))
        HotIndex = -1;
    if (!Tracking) {
        TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        Tracking = ::TrackMouseEvent(&track);
    }
    if (HotIndex == iOld)
        return;
    // The mouse button is still down from the press on the host bar: the hot button shows pressed.
    PressedIndex = HotIndex;
    if (CUIXToolbarButton* pOld = GetButton(iOld))
        if (pOld->Style & TBBS_PRESSED)
            SetButtonStyle(iOld, pOld->Style & ~TBBS_PRESSED);
    if (CUIXToolbarButton* pNew = GetButton(PressedIndex))
        if (!(pNew->Style & TBBS_PRESSED))
            SetButtonStyle(PressedIndex, pNew->Style | TBBS_PRESSED);
    // When the cursor leaves the buttons there is no new one to repaint, so the old one is.
    InvalidateButton(HotIndex >= 0 ? HotIndex : iOld);
    UpdateWindow();
    if (CUIXToolbarButton* pButton = GetButton(HotIndex))
        ShowCommandMessageString(pButton->CommandId);
    else if (!IsHelpMode())
        if (CWnd* pOwner = GetOwner())
            pOwner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    SetHighlightedButton(HotIndex);
}

void CUIXDropDownToolBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!CustomizeMode) {
        CRect rectClient;
        GetClientRect(rectClient);
        // The capture delivers releases outside the bar too, including one over the drop-down
        // button itself: they close the group without a choice. The bar goes with its frame, hence
        // the immediate return.
        if (!rectClient.PtInRect(point)) {
            if (CFrameWnd* pFrame = GetParentFrame())
                pFrame->DestroyWindow();
            return;
        }
        if (HotIndex >= 0) {
            PressedIndex = HotIndex;
            CUIXToolbarButton* pButton = GetButton(HotIndex);
            if (pButton != NULL) {
                // The button object is shared with the template bar, so a pressed flag left here
                // would show again at the next opening.
                pButton->Style &= ~TBBS_PRESSED;
                // A choice destroys the frame and this bar with it: nothing of the bar is touched after it.
                if (HitTest(point) == PressedIndex && HandleButtonClick(pButton))
                    return;
            }
        }
    }
    CUIXToolBar::OnLButtonUp(nFlags, point);
}

BOOL CUIXDropDownToolBar::HandleButtonClick(CUIXToolbarButton* pButton)
{
    // FALSE leaves the release to the base class and the frame open.
    if (pButton == NULL || (pButton->Style & TBBS_DISABLED) || pButton->CommandId == 0 ||
        pButton->CommandId == (UINT)-1)
        return FALSE;
    CUIXDropDownFrame* pFrame = DYNAMIC_DOWNCAST(CUIXDropDownFrame, CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
    if (pFrame != NULL && pFrame->ParentButton != NULL)
        pFrame->ParentButton->SetDefaultCommand(pButton->CommandId);
    // Posted, not sent, so the command runs after the frame and this bar are gone.
    if (CWnd* pOwner = GetOwner())
        pOwner->PostMessage(WM_COMMAND, pButton->CommandId);
    if (pFrame != NULL)
        pFrame->DestroyWindow();
    return TRUE;
}
