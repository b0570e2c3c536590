// The caption buttons' list operations shared by the frame and dialog implementations.
#include "UIXFrameCaptionButton.h"

#include <algorithm>

// The owner keeps the hot and pressed hit codes, 0 meaning none, and passes them in by reference.
// TrackHot sets the hot code as the mouse moves, PressHot copies it to the pressed code, and
// StopTracking clears both. Find turns a code back into its button.
CUIXFrameCaptionButton* CUIXFrameCaptionButton::Find(const CObList& buttons, UINT nHit)
{
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;) {
        CUIXFrameCaptionButton* pButton = (CUIXFrameCaptionButton*)buttons.GetNext(pos);
        if (pButton->GetHitCode() == nHit)
            return pButton;
    }
    return NULL;
}

void CUIXFrameCaptionButton::LayOutRightToLeft(const CObList& buttons, const CRect& rectCaption, CSize sizeButton)
{
    // With a caption 30 high and a button 18 high, the button starts 6 below the caption's top.
    int nHeight = std::min<int>(sizeButton.cy, rectCaption.Height() - 2);
    int x = rectCaption.right - sizeButton.cx;
    int y = rectCaption.top + std::max<int>(0, (rectCaption.Height() - nHeight) / 2);
    // With a right edge of 200 and a width of 20, the first button starts at 180 and the second at
    // 160.
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL; x -= sizeButton.cx) {
        CUIXFrameCaptionButton* pButton = (CUIXFrameCaptionButton*)buttons.GetNext(pos);
        pButton->rect = CRect(x, y, x + sizeButton.cx, y + nHeight);
    }
}

UINT CUIXFrameCaptionButton::GetSysCommand(UINT nHit, CWnd* pOwner)
{
    switch (nHit) {
    case UIX_HTCLOSE:
        return SC_CLOSE;
    case UIX_HTMAXBUTTON:
        return (pOwner->GetStyle() & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
    case UIX_HTMINBUTTON:
        return pOwner->IsIconic() ? SC_RESTORE : SC_MINIMIZE;
    case UIX_HTHELP:
        return SC_CONTEXTHELP;
    }
    return 0;
}

void CUIXFrameCaptionButton::TrackHot(const CObList& buttons, UINT nHit, UINT& nHot, UINT nPressed, CWnd* pOwner,
                                      const RedrawFunc& redraw)
{
    UINT nHitOld = nHot;
    CUIXFrameCaptionButton* pButton = Find(buttons, nHit);
    // A disabled button counts as no button, so moving onto it also cools the old one.
    if (pButton != NULL && pButton->enabled) {
        nHot = pButton->GetHitCode();
        pButton->focused = TRUE;
    } else
        nHot = 0;
    if (nHot == nHitOld)
        return;
    if (nHot != 0)
        redraw(pButton);
    if (CUIXFrameCaptionButton* pOld = Find(buttons, nHitOld)) {
        pOld->focused = FALSE;
        redraw(pOld);
    }
    // A press keeps the capture even when the mouse leaves the button.
    if (nPressed != 0)
        return;
    // Moving straight from one hot button to another leaves the capture as it is.
    if (nHot == 0)
        ::ReleaseCapture();
    else if (nHitOld == 0)
        pOwner->SetCapture();
}

BOOL CUIXFrameCaptionButton::PressHot(const CObList& buttons, UINT nHot, UINT& nPressed, const RedrawFunc& redraw)
{
    // No enabled check is needed here, since TrackHot makes only enabled buttons hot.
    CUIXFrameCaptionButton* pButton = nHot != 0 ? Find(buttons, nHot) : NULL;
    if (pButton == NULL)
        return FALSE;
    nPressed = nHot;
    pButton->pushed = TRUE;
    redraw(pButton);
    return TRUE;
}

void CUIXFrameCaptionButton::StopTracking(const CObList& buttons, UINT& nHot, UINT& nPressed,
                                          const RedrawFunc& redraw)
{
    auto release = [&](UINT& nHit, BOOL CUIXCaptionButton::*pState) {
        if (nHit == 0)
            return;
        CUIXFrameCaptionButton* pButton = Find(buttons, nHit);
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once: a handler that
        // calls back in finds nothing left to release.
        nHit = 0;
        ::ReleaseCapture();
        if (pButton != NULL) {
            pButton->*pState = FALSE;
            redraw(pButton);
        }
    };
    release(nPressed, &CUIXCaptionButton::pushed);
    release(nHot, &CUIXCaptionButton::focused);
}
