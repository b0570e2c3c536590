#include "UIXTaskPaneMiniFrameWnd.h"

#include "UIXCaptionMenuButton.h"
#include "UIXTasksPane.h"

IMPLEMENT_SERIAL(CUIXTaskPaneMiniFrameWnd, CUIXMiniFrameWnd, VERSIONABLE_SCHEMA | 2)

namespace {

// A navigation button of the frame's caption: it shows the pane's tip, not the frame's for its hit code.
template <class TButton>
class CNavigationButton : public TButton
{
public:
    CNavigationButton(UINT nHit, BOOL bLeftAlign) : TButton(nHit, bLeftAlign) {}
    BOOL GetCustomToolTip(CString& strTipText) const override
    {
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
    if (GetTasksPane() == NULL || FindButton(CUIXTasksPane::hitBack) != NULL)
        return;
    // The list runs from the last button placed to the first.
    captionButtons.AddHead(new CNavigationButton<CUIXCaptionButton>(CUIXTasksPane::hitBack, TRUE));
    captionButtons.AddHead(new CNavigationButton<CUIXCaptionButton>(CUIXTasksPane::hitForward, TRUE));
    auto* pMenuButton = new CNavigationButton<CUIXCaptionMenuButton>(CUIXTasksPane::hitPagesMenu, FALSE);
    pMenuButton->m_bUseSystemTracking = FALSE;
    captionButtons.AddHead(pMenuButton);
    if (GetSafeHwnd() == NULL)
        return;
    RebuildToolTipTools(FALSE);
    ArrangeCaptionButtons();
    UpdateNavigationButtons();
}

void CUIXTaskPaneMiniFrameWnd::UpdateNavigationButtons()
{
    CUIXTasksPane* pPane = GetTasksPane();
    CUIXCaptionButton* pBack = FindButton(CUIXTasksPane::hitBack);
    CUIXCaptionButton* pForward = FindButton(CUIXTasksPane::hitForward);
    if (pPane == NULL || pBack == NULL || pForward == NULL)
        return;
    pBack->enabled = pPane->CanGoBack();
    pForward->enabled = pPane->CanGoForward();
    if (GetSafeHwnd() != NULL)
        SendMessage(WM_NCPAINT);
}

void CUIXTaskPaneMiniFrameWnd::OnPressButtons(UINT nHit)
{
    CUIXTasksPane* pPane = GetTasksPane();
    if (pPane == NULL) {
        CUIXMiniFrameWnd::OnPressButtons(nHit);
        return;
    }
    switch (nHit) {
    case CUIXTasksPane::hitBack:
        pPane->OnPressBackButton();
        break;
    case CUIXTasksPane::hitForward:
        pPane->OnPressForwardButton();
        break;
    case CUIXTasksPane::hitPagesMenu:
        pPane->OnPressOtherButton(dynamic_cast<CUIXCaptionMenuButton*>(FindButton(nHit)), this);
        break;
    default:
        CUIXMiniFrameWnd::OnPressButtons(nHit);
        break;
    }
}
