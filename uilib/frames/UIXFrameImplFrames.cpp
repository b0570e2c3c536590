// The handlers every library frame kind had alike (single-document, MDI and the two in-place frames): the bar
// registration, the active in-place item, the View menu's bar commands and the context-help loop. The frames
// forward to them.
#include "UIXFrameImpl.h"

#include "UIXBaseControlBar.h"
#include "UIXDockManager.h"
#include "UIXPrintPreviewView.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonStatusBar.h"
#include "UIXToolBar.h"

#include <afxole.h>

BOOL CUIXFrameImpl::AddControlBar(CUIXBaseControlBar* pControlBar, BOOL bTail)
{
    // A ribbon status bar is a ribbon bar too: it is asked first.
    if (CUIXRibbonStatusBar* pStatusBar = DYNAMIC_DOWNCAST(CUIXRibbonStatusBar, pControlBar)) {
        ribbonStatusBar = pStatusBar;
    } else if (CUIXRibbonBar* pRibbon = DYNAMIC_DOWNCAST(CUIXRibbonBar, pControlBar)) {
        if (pRibbon->IsMainRibbonBar())
            ribbonBar = pRibbon;
    }
    return dockManager->AddControlBar(pControlBar, bTail, FALSE, FALSE);
}

COleClientItem* CUIXFrameImpl::GetActiveInPlaceItem() const
{
    CFrameWnd* pActiveFrame = frame->GetActiveFrame();
    CView* pView = pActiveFrame != NULL ? pActiveFrame->GetActiveView() : NULL;
    if (pView == NULL || pView->IsKindOf(RUNTIME_CLASS(CUIXPrintPreviewView)))
        return NULL;
    COleDocument* pDoc = DYNAMIC_DOWNCAST(COleDocument, pView->GetDocument());
    return pDoc != NULL ? pDoc->GetInPlaceActiveItem(pView) : NULL;
}

void CUIXFrameImpl::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CUIXBaseControlBar* pBar = dockManager->FindBarByID(pCmdUI->m_nID, TRUE);
    if (pBar == NULL) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck((pBar->GetStyle() & WS_VISIBLE) != 0);
}

BOOL CUIXFrameImpl::OnBarCheck(UINT nID)
{
    CUIXBaseControlBar* pBar = dockManager->FindBarByID(nID, TRUE);
    if (pBar == NULL)
        return FALSE;
    pBar->ShowBar((pBar->GetStyle() & WS_VISIBLE) == 0, FALSE, FALSE);
    return TRUE;
}

void CUIXFrameImpl::EnterHelpMode(BOOL& bContextHelp)
{
    bContextHelp = TRUE;
    const BOOL bWasInHelpMode = frame->m_bHelpMode;
    if (!frame->m_bHelpMode && frame->CanEnterHelpMode())
        CUIXToolBar::SetHelpMode(TRUE);
    frame->OnContextHelp();
    if (!bWasInHelpMode)
        CUIXToolBar::SetHelpMode(FALSE);
    bContextHelp = FALSE;
}
