// The ribbon's caption buttons.
#include "UIXRibbonCaptionButton.h"

#include "UIXRibbonBar.h"
#include "UIXVisualManager.h"

// Draws a caption button through the look and turns a completed click into a WM_SYSCOMMAND message
// carrying the element id. The target is the window given at construction or, without one, the
// parent of the ribbon bar.
IMPLEMENT_DYNCREATE(CUIXRibbonCaptionButton, CUIXRibbonButton)

CUIXRibbonCaptionButton::CUIXRibbonCaptionButton() : targetWnd(NULL)
{
}

CUIXRibbonCaptionButton::CUIXRibbonCaptionButton(UINT nSysCommand, HWND hWndTarget) : targetWnd(hWndTarget)
{
    id = nSysCommand;
}

CUIXRibbonCaptionButton::~CUIXRibbonCaptionButton() = default;

CSize CUIXRibbonCaptionButton::GetRegularSize(CDC* /*pDC*/)
{
    return CSize(::GetSystemMetrics(SM_CXMENUSIZE) + padding.cx, ::GetSystemMetrics(SM_CYMENUSIZE) + padding.cy);
}

void CUIXRibbonCaptionButton::OnDraw(CDC* pDC)
{
    CUIXVisualManager::GetInstance()->OnDrawRibbonCaptionButton(pDC, this);
}

void CUIXRibbonCaptionButton::OnLButtonUp(CPoint /*point*/)
{
    // A release counts only if the press began here and the pointer is still over the button.
    if (!pressed || !highlighted)
        return;
    HWND hTarget = targetWnd;
    if (hTarget == NULL) {
        CUIXRibbonBar* pBar = GetRibbonBar();
        CWnd* pFrame = pBar != NULL && pBar->GetSafeHwnd() != NULL ? pBar->GetParent() : NULL;
        hTarget = pFrame != NULL ? pFrame->GetSafeHwnd() : NULL;
    }
    // Posting returns at once, so this method finishes before the target acts on the command.
    if (hTarget != NULL)
        ::PostMessage(hTarget, WM_SYSCOMMAND, id, 0);
    highlighted = FALSE;
}
