/*
 * Puts back, forward and pages-menu buttons into the caption of a floating tasks pane and hands
 * their presses to that pane. SetCaptionButtons lists the buttons; ApplyNavigationState then
 * copies the pane's page count and history into their hidden and enabled flags, and every
 * non-client paint runs it again first, so the caption follows the pane. A press reaches the pane
 * before the base frame, and menuOpen suspends caption tracking while the pages menu runs.
 */
#include "UIXTaskPaneMiniFrameWnd.h"

#include "UIXCaptionMenuButton.h"
#include "UIXTasksPane.h"

IMPLEMENT_SERIAL(CUIXTaskPaneMiniFrameWnd, CUIXMiniFrameWnd, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CUIXTaskPaneMiniFrameWnd, CUIXMiniFrameWnd)
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

namespace {

// A navigation button of the frame's caption: it shows the pane's tip, not the frame's for its hit code.
template <class TButton>
class CNavigationButton : public TButton
{
public:
    CNavigationButton(UINT nHit, BOOL bLeftAlign) : TButton(nHit, bLeftAlign) {}
    BOOL GetCustomToolTip(CString& strTipText) const override
    {
        // The explicit this-> is needed: the base class depends on the template parameter, so a
        // bare GetHitCode would not be looked up there.
        const LPCTSTR lpszTip = CUIXTasksPane::GetNavigationTipText(this->GetHitCode());
        if (lpszTip == NULL)
            return FALSE;
        strTipText = lpszTip;
        return TRUE;
    }
};

} // namespace

CUIXTasksPane* CUIXTaskPaneMiniFrameWnd::GetTasksPane() const
{
    return DYNAMIC_DOWNCAST(CUIXTasksPane, GetControlBar());
}

void CUIXTaskPaneMiniFrameWnd::SetCaptionButtons(DWORD dwButtons)
{
    CUIXMiniFrameWnd::SetCaptionButtons(dwButtons);
    AddButton(CUIXTasksPane::hitBack);
    AddButton(CUIXTasksPane::hitForward);
    AddButton(CUIXTasksPane::hitPagesMenu);
    captionButtonFlags |= navigationButtons;
    // Called before the window exists, this only fills the button list and the flags; what follows
    // needs a window.
    if (GetSafeHwnd() == NULL)
        return;
    // The navigation takes its place along the caption and its tooltip tools.
    RebuildToolTipTools(FALSE);
    // The hidden flags must be set before the buttons are arranged, since a hidden button changes
    // the places of the others.
    ApplyNavigationState();
    ArrangeCaptionButtons();
    SendMessage(WM_NCPAINT);
}

void CUIXTaskPaneMiniFrameWnd::AddButton(UINT nHit)
{
    // A hit code already in the list is not added again, so SetCaptionButtons can run more than
    // once.
    if (FindButton(nHit) != NULL)
        return;
    switch (nHit) {
    case CUIXTasksPane::hitBack:
    case CUIXTasksPane::hitForward:
        captionButtons.AddHead(new CNavigationButton<CUIXCaptionButton>(nHit, TRUE));
        break;
    case CUIXTasksPane::hitPagesMenu: {
        auto* pMenuButton = new CNavigationButton<CUIXCaptionMenuButton>(nHit, FALSE);
        pMenuButton->m_bUseSystemTracking = FALSE;
        captionButtons.AddHead(pMenuButton);
        break;
    }
    default:
        CUIXMiniFrameWnd::AddButton(nHit);
        break;
    }
}

void CUIXTaskPaneMiniFrameWnd::CalcBorderSize(CRect& rectBorderSize) const
{
    rectBorderSize.SetRect(3, 3, 3, 3);
}

void CUIXTaskPaneMiniFrameWnd::DrawCaptionButtons(CDC* pDC)
{
    for (POSITION pos = captionButtons.GetHeadPosition(); pos != NULL;) {
        CUIXCaptionButton* pButton = (CUIXCaptionButton*)captionButtons.GetNext(pos);
        // FALSE goes only to the pin button of a pinned frame; other buttons, and the pin of an
        // unpinned frame, are drawn with TRUE.
        const BOOL bMaximized = !(pButton->GetHitCode() == UIX_MF_HTPIN && IsPinned());
        pButton->OnDraw(pDC, FALSE, TRUE, bMaximized, FALSE);
    }
}

void CUIXTaskPaneMiniFrameWnd::UpdateNavigationButtons()
{
    // With a window, the paint message ends in OnNcPaint, which applies the state itself.
    if (GetSafeHwnd() != NULL)
        SendMessage(WM_NCPAINT);
    else
        ApplyNavigationState();
}

BOOL CUIXTaskPaneMiniFrameWnd::ApplyNavigationState()
{
    CUIXTasksPane* pPane = GetTasksPane();
    // One page gives 1 < 2 and hides the navigation; two pages show it unless the pane has its own
    // toolbar up.
    const BOOL bHidden = pPane == NULL || pPane->GetPageCount() < 2 || pPane->IsNavigationToolbarShown();
    BOOL bChanged = FALSE;
    for (const UINT nHit : {(UINT)CUIXTasksPane::hitBack, (UINT)CUIXTasksPane::hitForward,
                            (UINT)CUIXTasksPane::hitPagesMenu}) {
        CUIXCaptionButton* pButton = FindButton(nHit);
        if (pButton == NULL)
            continue;
        // The pages menu keeps its enabled flag; only back and forward follow the history.
        BOOL bEnabled = pButton->enabled;
        if (pPane != NULL && nHit == CUIXTasksPane::hitBack)
            bEnabled = pPane->CanGoBack();
        else if (pPane != NULL && nHit == CUIXTasksPane::hitForward)
            bEnabled = pPane->CanGoForward();
        bChanged = bChanged || pButton->hidden != bHidden || pButton->enabled != bEnabled;
        pButton->hidden = bHidden;
        pButton->enabled = bEnabled;
    }
    return bChanged;
}

void CUIXTaskPaneMiniFrameWnd::OnNcPaint()
{
    // Buttons that appear or go move the others along the caption.
    if (ApplyNavigationState())
        ArrangeCaptionButtons();
    UpdateToolTipRects();
    CUIXMiniFrameWnd::OnNcPaint();
}

void CUIXTaskPaneMiniFrameWnd::OnPressButtons(UINT nHit)
{
    if (CUIXTasksPane* pPane = GetTasksPane()) {
        switch (nHit) {
        case CUIXTasksPane::hitBack:
            pPane->OnPressBackButton();
            break;
        case CUIXTasksPane::hitForward:
            pPane->OnPressForwardButton();
            break;
        case CUIXTasksPane::hitPagesMenu:
            // The cast also covers a button that was not found: dynamic_cast of a null pointer
            // gives null.
            if (auto* pMenuButton = dynamic_cast<CUIXCaptionMenuButton*>(FindButton(nHit))) {
                // The call returns when the menu closes.
                menuOpen = TRUE;
                pPane->OnPressOtherButton(pMenuButton, this);
                menuOpen = FALSE;
            }
            break;
        default:
            break;
        }
    }
    CUIXMiniFrameWnd::OnPressButtons(nHit);
}

void CUIXTaskPaneMiniFrameWnd::TrackCaptionButtons(CPoint point)
{
    if (!menuOpen)
        CUIXMiniFrameWnd::TrackCaptionButtons(point);
}

void CUIXTaskPaneMiniFrameWnd::StopCaptionButtonsTracking()
{
    if (!menuOpen)
        CUIXMiniFrameWnd::StopCaptionButtonsTracking();
}
