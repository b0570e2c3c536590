/*
 * Gives each tabbed pane its tab strip, keeps the strip styled and answers questions about it.
 * OnCreate makes the strip from the class-wide settings and the visual manager, then adds the
 * pane's window handle to a shared list; OnDestroy takes the handle out again.
 * ApplyTabSettingsToAll walks that list, so a changed setting reaches existing panes only when it
 * is called. Closing, tearing off and detaching check the strip or the tab count first and leave
 * the real work to the base class.
 */
#include "UIXTabbedControlBar.h"

#include "UIXGlobalData.h"
#include "UIXRegisteredMessages.h"
#include "UIXTabWnd.h"
#include "UIXVisualManager.h"

IMPLEMENT_SERIAL(CUIXTabbedControlBar, CUIXBaseTabbedBar, VERSIONABLE_SCHEMA | 2)

CRuntimeClass* CUIXTabbedControlBar::m_pTabWindowClass = RUNTIME_CLASS(CUIXTabWnd);
int CUIXTabbedControlBar::m_nTabWindowStyle = CUIXTabWnd::style3D;
// Read only in OnCreate: ApplyTabSettingsToAll does not move existing strips to the other side.
BOOL CUIXTabbedControlBar::m_bTabStripOnTop = FALSE;
BOOL CUIXTabbedControlBar::m_bAutoColorTabs = FALSE;

BEGIN_MESSAGE_MAP(CUIXTabbedControlBar, CUIXBaseTabbedBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CUIXTabbedControlBar::CUIXTabbedControlBar(BOOL bAutoDestroy) : CUIXBaseTabbedBar(bAutoDestroy)
{
}

CUIXTabbedControlBar::~CUIXTabbedControlBar()
{
}

CUIXTabWnd* CUIXTabbedControlBar::GetTabStrip() const
{
    // The cast is unchecked and relies on OnCreate storing nothing but an object that passed the
    // downcast to CUIXTabWnd.
    return static_cast<CUIXTabWnd*>(m_pTabWindow);
}

int CUIXTabbedControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXBaseTabbedBar::OnCreate(lpCreateStruct) == -1)
        return -1;

    CObject* pObject = m_pTabWindowClass != NULL ? m_pTabWindowClass->CreateObject() : NULL;
    // The downcast gives NULL both for no object and for one of another class, so pObject is kept
    // apart to delete the wrong one.
    CUIXTabWnd* pStrip = DYNAMIC_DOWNCAST(CUIXTabWnd, pObject);
    if (pStrip == NULL) {
        delete pObject;
        return -1;
    }
    const CRect rect(0, 0, lpCreateStruct->cx, lpCreateStruct->cy);
    if (!pStrip->Create(m_nTabWindowStyle, rect, this, kTabStripID,
                        m_bTabStripOnTop ? CUIXTabWnd::locationTop : CUIXTabWnd::locationBottom, FALSE)) {
        delete pStrip;
        return -1;
    }
    // Stored only once the strip's window exists, so the failing paths above leave the member as
    // it was.
    m_pTabWindow = pStrip;

    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    pStrip->SetActivateOnRightClick(TRUE);
    pStrip->EnableWrapping(TRUE);
    if (m_bAutoColorTabs) {
        pStrip->EnableAutoColor(TRUE);
        pStrip->SetAutoColors(m_arAutoTabColorList);
    }
    pStrip->SetAutoDestroy(FALSE);
    pStrip->HideSingleTab(TRUE);
    pStrip->SetTabBorderSize(pManager->GetDockingTabsBordersSize(), TRUE);
    if (pManager->IsDockingCaptionUpperCase())
        pStrip->SetLabelsUpperCase(TRUE);

    m_lstLiveTabbedBars.AddTail(GetSafeHwnd());
    return 0;
}

void CUIXTabbedControlBar::OnDestroy()
{
    // A pane whose OnCreate failed was never added, so the handle may be absent.
    if (POSITION pos = m_lstLiveTabbedBars.Find(GetSafeHwnd()))
        m_lstLiveTabbedBars.RemoveAt(pos);
    CUIXBaseTabbedBar::OnDestroy();
}

void CUIXTabbedControlBar::ApplyTabSettingsToAll()
{
    // The look is asked only once a live bar needs it: with none, no look is built just to ask it.
    CUIXVisualManager* pManager = NULL;
    for (POSITION pos = m_lstLiveTabbedBars.GetHeadPosition(); pos != NULL;) {
        const HWND hBar = m_lstLiveTabbedBars.GetNext(pos);
        if (!::IsWindow(hBar))
            continue;
        // FromHandlePermanent makes no temporary wrapper: a handle without a lasting C++ object
        // gives NULL and is skipped.
        CUIXTabbedControlBar* pBar = DYNAMIC_DOWNCAST(CUIXTabbedControlBar, CWnd::FromHandlePermanent(hBar));
        CUIXTabWnd* pStrip = pBar != NULL ? pBar->GetTabStrip() : NULL;
        if (pStrip == NULL)
            continue;
        if (pManager == NULL)
            pManager = CUIXVisualManager::GetInstance();
        pStrip->SetTabBorderSize(pManager->GetDockingTabsBordersSize(), TRUE);
        pStrip->SetFlatFrame(pManager->IsDockingTabsFlatEdge(), TRUE);
        // Passed in both cases, unlike in OnCreate, because an existing strip may still have upper
        // case on from the previous look.
        pStrip->SetLabelsUpperCase(pManager->IsDockingCaptionUpperCase());
        pStrip->ModifyTabStyle(m_nTabWindowStyle);
        pStrip->RecalcLayout();
        if (m_bAutoColorTabs) {
            pStrip->EnableAutoColor(TRUE);
            pStrip->SetAutoColors(m_arAutoTabColorList);
        } else {
            pStrip->EnableAutoColor(FALSE);
            pStrip->SetAutoColors(CArray<COLORREF, COLORREF>());
        }
    }
}

void CUIXTabbedControlBar::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const
{
    rectTabAreaTop.SetRectEmpty();
    rectTabAreaBottom.SetRectEmpty();
    // Until the strip has a window, both rectangles stay empty.
    if (m_pTabWindow == NULL || m_pTabWindow->GetSafeHwnd() == NULL)
        return;
    CRect rectStrip;
    m_pTabWindow->GetTabsRect(rectStrip);
    m_pTabWindow->ClientToScreen(rectStrip);
    if (IsTabLocationBottom())
        rectTabAreaBottom = rectStrip;
    else
        rectTabAreaTop = rectStrip;
}

BOOL CUIXTabbedControlBar::IsTabLocationBottom() const
{
    // A pane without a strip counts as having its tabs at the bottom.
    return m_pTabWindow == NULL || m_pTabWindow->GetLocation() == CUIXBaseTabWnd::locationBottom;
}

void CUIXTabbedControlBar::OnPressCloseButton()
{
    if (m_pTabWindow == NULL)
        return;
    CWnd* pActive = m_pTabWindow->GetActiveWnd();
    CWnd* pFrame = FindParentFrameAcrossMiniFrames(this);
    // A nonzero answer from the frame ends the close here, before any tab or bar is touched.
    if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CFrameWnd)) &&
        pFrame->SendMessage(UIXM_ON_PRESS_CLOSE_BUTTON, 0, (LPARAM)pActive) != 0)
        return;
    // The bar closes as a whole by its own close; hiding its last visible tab then changes nothing more.
    if (m_pTabWindow->GetVisibleTabsNum() == 1)
        CUIXBaseTabbedBar::OnPressCloseButton();
    if (pActive != NULL)
        ShowTab(pActive, FALSE, FALSE, FALSE);
}

BOOL CUIXTabbedControlBar::TearOffTab(CWnd* pBar, int iTab, int nDockMethod, BOOL bHide)
{
    if (GetTabsNum() < 2)
        return FALSE;
    return CUIXBaseTabbedBar::TearOffTab(pBar, iTab, nDockMethod, bHide);
}

BOOL CUIXTabbedControlBar::DetachControlBar(CWnd* pBar, BOOL bHide)
{
    if (GetTabsNum() == 0)
        return FALSE;
    return CUIXBaseTabbedBar::DetachControlBar(pBar, bHide);
}
