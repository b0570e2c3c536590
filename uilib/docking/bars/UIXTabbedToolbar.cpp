/*
 * Implements a toolbar that shows other bars as the tabs of a tab window instead of buttons of its
 * own. OnCreate makes the tab window and AddTab moves a bar into it, ending in AdjustLayout, which
 * fits the tab window to the largest tab and has the surrounding frame laid out again.
 * CalcFixedLayout derives the bar's size from the tab window's current size, so it reflects the
 * last layout. The tab window exists from OnCreate to OnNcDestroy, and the methods using it check
 * for NULL.
 */
#include "UIXTabbedToolbar.h"

#include "UIXGlobalData.h"
#include "UIXMiniFrameWnd.h"
#include "UIXRegisteredMessages.h"
#include "UIXTabWnd.h"

#include <algorithm>

IMPLEMENT_SERIAL(CUIXTabbedToolbar, CUIXToolBar, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CUIXTabbedToolbar, CUIXToolBar)
    ON_WM_CREATE()
    ON_WM_NCDESTROY()
    ON_REGISTERED_MESSAGE(UIXM_ONCHANGE_ACTIVE_TAB, &CUIXTabbedToolbar::OnChangeActiveTab)
END_MESSAGE_MAP()

namespace {

const UINT kTabWindowID = 101;
// A tabbed toolbar docks at the top and bottom only.
const DWORD kSideBits = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT | CBRS_BORDER_RIGHT;

} // namespace

CUIXTabbedToolbar::CUIXTabbedToolbar() : m_pTabWindow(NULL)
{
    leftBorder = rightBorder = topBorder = bottomBorder = 0;
}

CUIXTabbedToolbar::~CUIXTabbedToolbar()
{
    // OnNcDestroy leaves NULL here, for which delete does nothing.
    delete m_pTabWindow;
}

BOOL CUIXTabbedToolbar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, DWORD dwControlBarStyle)
{
    if (dwControlBarStyle & UIX_BARSTYLE_FLOAT)
        dwStyle |= CBRS_GRIPPER;
    // Cleared before the bar style is taken from dwStyle, so a caller asking for a left or right
    // side does not get it.
    dwStyle &= ~kSideBits;
    AfxEndDeferRegisterClass(AFX_WNDCOMMCTLS_REG);
    // The CBRS_ bits describe the bar, the rest the window.
    const DWORD dwBarStyle = dwStyle & CBRS_ALL;
    SetBarStyle(dwBarStyle);
    // Goes straight to the control bar's creation, past the toolbar's. The window starts with an
    // empty rectangle and gets its size from later layouts.
    if (!CUIXControlBar::Create(g_uixGlobalData.RegisterWindowClass(_T("UIXTabbedToolBar")), dwStyle & ~CBRS_ALL,
                                CRect(0, 0, 0, 0), pParentWnd, nID, dwControlBarStyle, NULL))
        return FALSE;
    // Set again so that the caller's bits hold whatever the creation did to the style.
    SetBarStyle(dwBarStyle);
    return TRUE;
}

int CUIXTabbedToolbar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The toolbar's own creation is left out: the window procedure's default, then the tab window.
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pTabWindow = new CUIXTabWnd;
    if (!m_pTabWindow->Create(0, CRect(0, 0, lpCreateStruct->cx, lpCreateStruct->cy), this, kTabWindowID,
                              CUIXTabWnd::locationTop, FALSE)) {
        delete m_pTabWindow;
        m_pTabWindow = NULL;
        return -1;
    }
    // This bar owns the tab window and deletes it itself, so the tab window must not do so too.
    m_pTabWindow->SetAutoDestroy(FALSE);
    m_pTabWindow->HideSingleTab(FALSE);
    m_pTabWindow->EnableWrapping(FALSE);
    m_pTabWindow->EnableReorderByDragging(FALSE);
    // Find keeps the bar from being listed twice.
    if (AllToolbars.Find(this) == NULL)
        AllToolbars.AddTail(this);
    return 0;
}

void CUIXTabbedToolbar::OnNcDestroy()
{
    CUIXToolBar::OnNcDestroy();
    // Child windows are already destroyed when this message arrives, so only the C++ object is
    // left to delete.
    delete m_pTabWindow;
    m_pTabWindow = NULL;
}

LRESULT CUIXTabbedToolbar::OnChangeActiveTab(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    // Answering here keeps the message from reaching handlers further up the message maps.
    return 0;
}

BOOL CUIXTabbedToolbar::AddTab(CUIXControlBar* pNewBar, BOOL bVisible, BOOL bSetActive, BOOL bDetachable)
{
    if (m_pTabWindow == NULL || m_pTabWindow->GetSafeHwnd() == NULL || pNewBar == NULL)
        return FALSE;
    pNewBar->SetParent(m_pTabWindow);
    // The parent is now the tab window, so the frame is set as owner to remain the target of the
    // bar's commands.
    pNewBar->SetOwner(FindParentFrameAcrossMiniFrames(this));
    pNewBar->SetBarStyle(pNewBar->GetBarStyle() & ~CBRS_GRIPPER);
    CString strLabel;
    pNewBar->GetWindowText(strLabel);
    m_pTabWindow->AddTab(pNewBar, strLabel, (UINT)-1, bDetachable);
    // The new tab is taken to be the last one: with three tabs its index is 2.
    const int nTab = m_pTabWindow->GetTabsNum() - 1;
    if (bSetActive)
        m_pTabWindow->SetActiveTab(nTab);
    m_pTabWindow->ShowTab(nTab, bVisible, TRUE, FALSE);
    AdjustLayout();
    return TRUE;
}

void CUIXTabbedToolbar::AdjustLayout()
{
    if (m_pTabWindow != NULL && m_pTabWindow->GetSafeHwnd() != NULL) {
        // The largest tab, shown or not. The tab window fits every window to its own area, so a bar is measured by
        // the size it asks for, not by its window.
        CSize sizeMax(0, 0);
        for (int i = 0; i < m_pTabWindow->GetTabsNum(); i++) {
            CWnd* pTab = m_pTabWindow->GetTabWnd(i);
            if (pTab == NULL || pTab->GetSafeHwnd() == NULL)
                continue;
            CSize sizeTab;
            if (CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, pTab)) {
                sizeTab = pBar->CalcFixedLayout(FALSE, TRUE);
            } else {
                CRect rectTab;
                pTab->GetWindowRect(rectTab);
                sizeTab = rectTab.Size();
            }
            // Width and height are maximised separately: tabs of 200 x 24 and 120 x 40 give 200 x
            // 40.
            sizeMax.cx = std::max(sizeMax.cx, sizeTab.cx);
            sizeMax.cy = std::max(sizeMax.cy, sizeTab.cy);
        }
        // Read before the resize, because the bar is stretched below by the change in width.
        CRect rectOld;
        m_pTabWindow->GetWindowRect(rectOld);
        const int nBorder = m_pTabWindow->GetTabBorderSize();
        // For a largest tab of 200 x 40, a border of 3 and tabs 20 high this gives 206 x 68.
        const CSize sizeNew(sizeMax.cx + 2 * nBorder, m_pTabWindow->GetTabsHeight() + sizeMax.cy + 2 * nBorder + 2);
        m_pTabWindow->SetWindowPos(NULL, 0, 0, sizeNew.cx, sizeNew.cy, SWP_NOACTIVATE | SWP_NOZORDER);
        m_pTabWindow->RecalcLayout();

        StretchBy(sizeNew.cx - rectOld.Width());
        UpdateVirtualRect();
        // A floating bar resizes its mini frame; otherwise the frame window, if one is found, lays
        // out its bars again.
        if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame()) {
            pMiniFrame->SizeToContent();
        } else if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames(this))) {
            pFrame->RecalcLayout(TRUE);
        }
    }
    CUIXControlBar::AdjustLayout();
}

CSize CUIXTabbedToolbar::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/)
{
    if (m_pTabWindow == NULL || m_pTabWindow->GetSafeHwnd() == NULL)
        return CSize(0, 0);
    CRect rectTabs;
    m_pTabWindow->GetWindowRect(rectTabs);
    // What the borders take from a horizontal bar.
    CRect rectInside(0, 0, 0, 0);
    // Starting from an empty rectangle, the borders make its size negative: 2 on the left and 2 on
    // the right give a width of -4, so the subtraction below adds 4.
    CalcInsideRect(rectInside, TRUE);
    return CSize(rectTabs.Width() - rectInside.Width(), rectTabs.Height() - rectInside.Height());
}
