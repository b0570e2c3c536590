// The dock manager's menu of bars: built from the frame's bars (toolbars first, then the other bars, the tabs of
// tabbed panes, rebar bands and the panes shown as MDI tabbed documents), shown as a library popup menu, and its
// commands, which show or hide a bar and lay the frame out again.
#include "UIXDockManager.h"

#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXControlBar.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXOutlookBar.h"
#include "UIXPopupMenu.h"
#include "UIXReBar.h"
#include "UIXToolBar.h"

#include <afxpriv.h>

void CUIXDockManager::EnableControlBarsMenu(BOOL bEnable, BOOL bToolbarsOnly, UINT uiCustomizeCmd,
                                            LPCTSTR lpszCustomizeText)
{
    m_bControlBarsContextMenu = bEnable;
    m_bControlBarsMenuToolbarsOnly = bToolbarsOnly;
    m_uiCustomizeCmd = uiCustomizeCmd;
    m_strCustomizeText = lpszCustomizeText != NULL ? lpszCustomizeText : _T("");
}

void CUIXDockManager::AddHiddenMDITabbedBar(CUIXDockingControlBar* pBar)
{
    m_lstHiddenMDITabbedBars.AddTail(pBar->GetSafeHwnd());
}

void CUIXDockManager::RemoveHiddenMDITabbedBar(CUIXDockingControlBar* pBar)
{
    if (POSITION pos = m_lstHiddenMDITabbedBars.Find(pBar->GetSafeHwnd()))
        m_lstHiddenMDITabbedBars.RemoveAt(pos);
}

void CUIXDockManager::BuildControlBarsMenu(CMenu& menu, BOOL bToolbarsOnly)
{
    m_mapControlBarsInMenu.RemoveAll();
    CObList lstBars;
    GetControlBarList(lstBars, TRUE, NULL, FALSE);

    auto addItem = [&](CUIXControlBar* pBar) {
        CString strName;
        pBar->GetBarNameText(strName);
        const UINT nID = (UINT)pBar->GetDlgCtrlID();
        menu.AppendMenu(MF_STRING, nID, strName);
        m_mapControlBarsInMenu.SetAt(nID, pBar);
    };
    auto isListed = [&](CUIXControlBar* pBar) {
        CUIXControlBar* pListed = NULL;
        return m_mapControlBarsInMenu.Lookup((UINT)pBar->GetDlgCtrlID(), pListed) != FALSE;
    };

    for (int nPass = 0; nPass < (bToolbarsOnly ? 1 : 2); nPass++) {
        // The other bars follow the toolbars after a separator.
        BOOL bSeparatorDue = nPass == 1 && menu.GetMenuItemCount() > 0;
        auto separate = [&]() {
            if (bSeparatorDue) {
                menu.AppendMenu(MF_SEPARATOR);
                bSeparatorDue = FALSE;
            }
        };
        for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
            CObject* pObject = lstBars.GetNext(pos);
            if (CUIXReBar* pReBar = DYNAMIC_DOWNCAST(CUIXReBar, pObject)) {
                if (nPass == 0 || !::IsWindow(pReBar->GetSafeHwnd()))
                    continue;
                // Each band whose child is one of the library's bars.
                const int nBands = (int)pReBar->SendMessage(RB_GETBANDCOUNT);
                for (int i = 0; i < nBands; i++) {
                    REBARBANDINFO info = {};
                    info.cbSize = sizeof(info);
                    info.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
                    if (!pReBar->SendMessage(RB_GETBANDINFO, i, (LPARAM)&info))
                        continue;
                    CUIXControlBar* pBand = DYNAMIC_DOWNCAST(CUIXControlBar, CWnd::FromHandlePermanent(info.hwndChild));
                    if (pBand != NULL && pBand->AppearsInControlBarsMenu()) {
                        separate();
                        addItem(pBand);
                    }
                }
                continue;
            }
            CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, pObject);
            if (pBar == NULL || !::IsWindow(pBar->GetSafeHwnd()) ||
                !!pBar->IsKindOf(RUNTIME_CLASS(CUIXToolBar)) != (nPass == 0) || !pBar->AppearsInControlBarsMenu() ||
                !pBar->CanBeClosed())
                continue;
            CUIXBaseTabbedBar* pTabbedBar = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pBar);
            if (pTabbedBar != NULL && !pTabbedBar->IsKindOf(RUNTIME_CLASS(CUIXOutlookBar))) {
                // Not the tabbed pane but its tabs, closable or not.
                CUIXBaseTabWnd* pTabWnd = pTabbedBar->GetTabWnd();
                const int nTabs = pTabWnd != NULL ? pTabWnd->GetTabsNum() : 0;
                for (int i = 0; i < nTabs; i++) {
                    CUIXControlBar* pTab = DYNAMIC_DOWNCAST(CUIXControlBar, pTabWnd->GetTabWnd(i));
                    if (pTab != NULL && pTab->AppearsInControlBarsMenu() && !isListed(pTab)) {
                        separate();
                        addItem(pTab);
                    }
                }
                continue;
            }
            if (isListed(pBar))
                continue;
            separate();
            addItem(pBar);
        }
    }

    // Panes shown as MDI tabbed documents, and those whose document window was closed.
    CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, m_pDockSite);
    if (!bToolbarsOnly && pMDIFrame != NULL && pMDIFrame->m_hWndMDIClient != NULL) {
        for (HWND hChild = ::GetWindow(pMDIFrame->m_hWndMDIClient, GW_CHILD); hChild != NULL;
             hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
            CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(hChild));
            if (pChild != NULL && pChild->GetHostedPane() != NULL)
                addItem(pChild->GetHostedPane());
        }
        for (POSITION pos = m_lstHiddenMDITabbedBars.GetHeadPosition(); pos != NULL;) {
            CUIXDockingControlBar* pPane =
                DYNAMIC_DOWNCAST(CUIXDockingControlBar, CWnd::FromHandlePermanent(m_lstHiddenMDITabbedBars.GetNext(pos)));
            if (pPane != NULL)
                addItem(pPane);
        }
    }

    if (m_uiCustomizeCmd != 0) {
        if (menu.GetMenuItemCount() > 0)
            menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, m_uiCustomizeCmd, m_strCustomizeText);
    }
}

BOOL CUIXDockManager::OnShowControlBarsMenu(CPoint point)
{
    if (!m_bControlBarsContextMenu)
        return FALSE;
    CFrameWnd* pTopFrame = g_pActiveIPFrame;
    if (pTopFrame == NULL && m_pDockSite != NULL)
        pTopFrame = m_pDockSite->GetTopLevelFrame();
    if (pTopFrame == NULL)
        return FALSE;

    CMenu menu;
    if (!menu.CreatePopupMenu())
        return FALSE;
    BuildControlBarsMenu(menu, m_bControlBarsMenuToolbarsOnly);
    CUIXPopupMenu* pPopup = new CUIXPopupMenu;
    pPopup->OwnsMenu = FALSE;
    m_bControlBarsMenuActive = TRUE;
    // A popup that cannot be made has deleted itself.
    const BOOL bShown = pPopup->Create(pTopFrame, point.x, point.y, menu.GetSafeHmenu(), FALSE, FALSE);
    if (!bShown)
        m_bControlBarsMenuActive = FALSE;
    menu.DestroyMenu();
    return bShown;
}

// A pane docked in a slider's tree, shown or hidden, changes the docking layout and the client area only: every
// other bar keeps its own layout, and laying each of them out again (the frame's whole layout) is what made the
// command slow in a frame with many toolbars. The frame's docking layout is adjusted alone then; any other case
// (a tabbed, floating, auto-hidden or MDI tabbed pane, an in-place or print preview frame, a frame this manager
// does not serve, a layout held or under way) takes the whole layout. Answers whether the frame was one of ours.
static BOOL AdjustDockingLayoutOfFrame(CFrameWnd* pFrame)
{
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame)) {
        pMDIFrame->AdjustDockingLayout();
        return TRUE;
    }
    if (CUIXFrameWnd* pFrameWnd = DYNAMIC_DOWNCAST(CUIXFrameWnd, pFrame)) {
        pFrameWnd->AdjustDockingLayout();
        return TRUE;
    }
    return FALSE;
}

// The toggled pane is docked in a slider's tree of this frame, nothing more.
static BOOL IsPaneInSliderTree(CUIXDockingControlBar* pPane)
{
    return !pPane->IsAutoHideMode() && !pPane->IsMDITabbed() && !pPane->IsTabbed() && !pPane->IsFloating() &&
           pPane->GetParentMiniFrame() == NULL && pPane->GetDefaultSlider() != NULL;
}

BOOL CUIXDockManager::ProcessControlBarsCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* /*pHandlerInfo*/)
{
    if (!m_bControlBarsContextMenu || m_mapControlBarsInMenu.IsEmpty() ||
        (nCode == (int)CN_UPDATE_COMMAND_UI && !m_bControlBarsMenuActive))
        return FALSE;
    CUIXControlBar* pBar = NULL;
    if (!m_mapControlBarsInMenu.Lookup(nID, pBar))
        return FALSE;
    if (nCode == (int)CN_UPDATE_COMMAND_UI) {
        CCmdUI* pCmdUI = (CCmdUI*)pExtra;
        if (pCmdUI == NULL)
            return FALSE;
        pCmdUI->SetCheck(pBar->IsVisible());
        return TRUE;
    }
    const int nCommand = HIWORD(nCode);
    if ((nCommand != 0 && nCommand != WM_COMMAND) || pExtra != NULL)
        return TRUE;
    // A pane's own layout would run the docking layout that the frame's layout below runs again: the pane
    // leaves it to the frame. A toolbar places itself in its dock row as it shows.
    const BOOL bDelay = pBar->IsKindOf(RUNTIME_CLASS(CUIXDockingControlBar));
    pBar->ShowBar(!pBar->IsVisible(), bDelay, TRUE);
    CFrameWnd* pTopFrame = g_pActiveIPFrame != NULL ? g_pActiveIPFrame : pBar->GetTopLevelFrame();
    const BOOL bWholeLayoutFree = pTopFrame != NULL && pTopFrame == m_pDockSite &&
                                  pTopFrame->m_pNotifyHook == NULL && !m_bPrintPreview && !m_bLayoutSuspended &&
                                  !m_bRecalcingLayout && !m_bLayoutHeld && m_bEnableLayout && !m_bSizeFrame;
    if (bDelay && bWholeLayoutFree && IsPaneInSliderTree((CUIXDockingControlBar*)pBar) &&
        AdjustDockingLayoutOfFrame(pTopFrame)) {
        // Done: the docking layout and the client area only.
    } else if (pTopFrame != NULL)
        pTopFrame->RecalcLayout(TRUE);
    else
        RecalcLayout(TRUE);
    m_mapControlBarsInMenu.RemoveAll();
    return TRUE;
}
