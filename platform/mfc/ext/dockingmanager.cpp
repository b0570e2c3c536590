// CDockingManager: the panes of an extended frame in layout order, their rows along the frame's sides and
// the pane menu.
#include "afxdockingmanager.h"
#include "afxtoolbar.h"

#include <algorithm>

// Keeps one frame's panes in m_panes, whose order is the layout order, and works out the layout,
// lookups by id and the pane menu from it. Adding or docking a pane asks the frame for a layout;
// the frame's RecalcLayout calls AdjustDockingLayout, which cuts a strip off the client area for
// each visible pane with a side and leaves the rest for the view. The list does not own its panes,
// so each must be removed before it is destroyed. Docking mode and theme are shared by all
// managers.
AFX_DOCK_TYPE CDockingManager::m_dockModeGlobal = DT_STANDARD;
AFX_SMARTDOCK_THEME CDockingManager::m_smartDockingTheme = AFX_SDT_DEFAULT;

CDockingManager::CDockingManager()
    : m_pParentWnd(NULL), m_rectClientAreaBounds(0, 0, 0, 0), m_dwEnabledDockBars(0),
      m_dwEnabledAutoHideBars(0), m_bEnablePaneContextMenu(FALSE), m_uiCustomizeCmd(0), m_bToolbarsOnly(FALSE)
{
}

CDockingManager::~CDockingManager()
{
}

BOOL CDockingManager::Create(CFrameWnd* pParentWnd)
{
    ASSERT(pParentWnd != NULL);
    // Without a parent, panes can be listed but nothing is laid out, so the frame calls this
    // before its own creation goes on.
    m_pParentWnd = pParentWnd;
    return pParentWnd != NULL;
}

void CDockingManager::SetDockingMode(AFX_DOCK_TYPE dockMode, AFX_SMARTDOCK_THEME theme)
{
    m_dockModeGlobal = dockMode;
    m_smartDockingTheme = theme;
}

BOOL CDockingManager::EnableDocking(DWORD dwDockStyle)
{
    // Sides add up over several calls; bits other than the sides are dropped.
    m_dwEnabledDockBars |= dwDockStyle & CBRS_ALIGN_ANY;
    return TRUE;
}

BOOL CDockingManager::EnableAutoHidePanes(DWORD dwStyle)
{
    m_dwEnabledAutoHideBars |= dwStyle & CBRS_ALIGN_ANY;
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// The panes

int CDockingManager::FindEntry(const CBasePane* pBar) const
{
    for (size_t i = 0; i < m_panes.size(); i++) {
        if (m_panes[i].pPane == pBar)
            return (int)i;
    }
    return -1;
}

BOOL CDockingManager::AddPane(CBasePane* pWnd, BOOL bTail)
{
    ASSERT(pWnd != NULL);
    if (pWnd == NULL)
        return FALSE;
    // A pane already listed keeps its place and its docked flag, whatever bTail says. A new one
    // starts as not docked but still gets a strip, because the layout looks at its alignment and
    // not at this flag.
    if (FindEntry(pWnd) < 0) {
        PaneEntry entry = { pWnd, FALSE };
        if (bTail)
            m_panes.push_back(entry);
        else
            m_panes.insert(m_panes.begin(), entry);
    }
    // Delayed because panes add themselves during their own WM_CREATE, before creation is
    // finished; it also lets several added in a row share one layout.
    if (m_pParentWnd != NULL)
        m_pParentWnd->DelayRecalcLayout();
    return TRUE;
}

void CDockingManager::RemovePaneFromDockManager(CBasePane* pWnd)
{
    // A pane that is not listed is ignored, which lets DockPane call this for any pane.
    int i = FindEntry(pWnd);
    if (i >= 0)
        m_panes.erase(m_panes.begin() + i);
}

// The side a dock bar id names, 0 for none.
static DWORD AlignmentOfDockBar(UINT nDockBarID)
{
    switch (nDockBarID) {
    case AFX_IDW_DOCKBAR_TOP:
        return CBRS_ALIGN_TOP;
    case AFX_IDW_DOCKBAR_BOTTOM:
        return CBRS_ALIGN_BOTTOM;
    case AFX_IDW_DOCKBAR_LEFT:
        return CBRS_ALIGN_LEFT;
    case AFX_IDW_DOCKBAR_RIGHT:
        return CBRS_ALIGN_RIGHT;
    }
    return 0;
}

void CDockingManager::DockPane(CBasePane* pBar, UINT nDockBarID, LPCRECT)
{
    ASSERT(pBar != NULL && pBar->GetSafeHwnd() != NULL);
    if (pBar == NULL)
        return;
    DWORD dwAlignment = AlignmentOfDockBar(nDockBarID);
    // An id that names no side keeps the pane on its present side, or puts it at the top if it has
    // none.
    if (dwAlignment == 0)
        dwAlignment = pBar->GetCurrentAlignment() != 0 ? pBar->GetCurrentAlignment() : CBRS_ALIGN_TOP;
    pBar->SetPaneAlignment(dwAlignment);
    // Taking the pane out first keeps it listed once and moves it to the end, the innermost place
    // on its side: with A above B at the top, docking A there again puts it below B.
    RemovePaneFromDockManager(pBar);
    PaneEntry entry = { pBar, TRUE };
    m_panes.push_back(entry);
    if (m_pParentWnd != NULL)
        m_pParentWnd->RecalcLayout();
}

BOOL CDockingManager::IsPaneDocked(const CBasePane* pBar) const
{
    int i = FindEntry(pBar);
    // A pane that was only added and not docked answers FALSE.
    return i >= 0 && m_panes[i].bDocked;
}

CBasePane* CDockingManager::FindPaneByID(UINT uBarID) const
{
    for (const PaneEntry& entry : m_panes) {
        // The window is checked first, since the id is read from it. If two panes share an id, the
        // first in layout order is found.
        if (entry.pPane->GetSafeHwnd() != NULL && (UINT)entry.pPane->GetDlgCtrlID() == uBarID)
            return entry.pPane;
    }
    return NULL;
}

void CDockingManager::GetPaneList(CObList& lstBars) const
{
    // Appends to what the caller's list already holds.
    for (const PaneEntry& entry : m_panes)
        lstBars.AddTail(entry.pPane);
}

//////////////////////////////////////////////////////////////////////////////
// Layout

// The first side of the alignment bits, in the order top, bottom, left, right.
static DWORD FirstSide(DWORD dwAlignment)
{
    // A pane allowed on several sides gets exactly one: CBRS_ALIGN_ANY gives the top.
    static const DWORD sides[] = { CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT };
    for (DWORD dwSide : sides) {
        if (dwAlignment & dwSide)
            return dwSide;
    }
    return 0;
}

// Takes a row (or column) of the given thickness off one side of rect; answers the row.
static CRect TakeFromSide(CRect& rect, DWORD dwSide, CSize size)
{
    // The strip keeps the full length of rect, and only one dimension of size is used. The edge
    // they share is set in both at once, so no gap or overlap arises. It is limited to what is
    // left: a row of 30 with 20 remaining becomes 20 high and leaves rect empty.
    CRect rectPane = rect;
    switch (dwSide) {
    case CBRS_ALIGN_TOP:
        rectPane.bottom = rect.top = std::min<int>(rect.bottom, rect.top + size.cy);
        break;
    case CBRS_ALIGN_BOTTOM:
        rectPane.top = rect.bottom = std::max<int>(rect.top, rect.bottom - size.cy);
        break;
    case CBRS_ALIGN_LEFT:
        rectPane.right = rect.left = std::min<int>(rect.right, rect.left + size.cx);
        break;
    case CBRS_ALIGN_RIGHT:
        rectPane.left = rect.right = std::max<int>(rect.left, rect.right - size.cx);
        break;
    }
    return rectPane;
}

void CDockingManager::AdjustDockingLayout(HDWP hdwp)
{
    if (m_pParentWnd == NULL || m_pParentWnd->GetSafeHwnd() == NULL)
        return;
    CRect rect;
    m_pParentWnd->GetClientRect(rect);
    // Top and bottom rows first, so that they span the whole width; the side columns fill the height
    // between them.
    for (int nPass = 0; nPass < 2; nPass++) {
        BOOL bHorzPass = nPass == 0;
        for (const PaneEntry& entry : m_panes) {
            CBasePane* pPane = entry.pPane;
            DWORD dwSide = FirstSide(pPane->GetCurrentAlignment());
            // A hidden pane takes no room, and one without a side is left where it is.
            if (pPane->GetSafeHwnd() == NULL || !pPane->IsVisible() || dwSide == 0)
                continue;
            BOOL bHorz = (dwSide & CBRS_ORIENT_HORZ) != 0;
            if (bHorz != bHorzPass)
                continue;
            // Earlier panes lie further out. In a client area of 800 by 600, a toolbar 30 high at
            // the top gets (0, 0)-(800, 30), a pane 200 wide at the left then gets (0, 30)-(200,
            // 600), and (200, 30)-(800, 600) remains.
            CRect rectPane = TakeFromSide(rect, dwSide, pPane->CalcFixedLayout(TRUE, bHorz));
            if (hdwp != NULL) {
                hdwp = ::DeferWindowPos(hdwp, pPane->GetSafeHwnd(), NULL, rectPane.left, rectPane.top, rectPane.Width(),
                                        rectPane.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            } else {
                pPane->SetWindowPos(NULL, rectPane.left, rectPane.top, rectPane.Width(), rectPane.Height(),
                                    SWP_NOZORDER | SWP_NOACTIVATE);
            }
        }
    }
    // The frame reads this right after the call and places its classic bars and the view in it.
    m_rectClientAreaBounds = rect;
}

void CDockingManager::SetPrintPreviewMode(BOOL bPreview)
{
    if (bPreview) {
        m_panesHiddenForPreview.clear();
        for (const PaneEntry& entry : m_panes) {
            // Only panes visible now are remembered, so those the user had hidden stay hidden
            // after the preview.
            if (entry.pPane->GetSafeHwnd() != NULL && entry.pPane->IsVisible()) {
                entry.pPane->ShowWindow(SW_HIDE);
                m_panesHiddenForPreview.push_back(entry.pPane);
            }
        }
    } else {
        for (CBasePane* pPane : m_panesHiddenForPreview) {
            // A pane may have been destroyed during the preview. FindEntry only compares the
            // pointer, so it has to come before the call through it.
            if (FindEntry(pPane) >= 0 && pPane->GetSafeHwnd() != NULL)
                pPane->ShowWindow(SW_SHOWNOACTIVATE);
        }
        m_panesHiddenForPreview.clear();
    }
    if (m_pParentWnd != NULL)
        m_pParentWnd->RecalcLayout();
}

//////////////////////////////////////////////////////////////////////////////
// The pane menu

void CDockingManager::EnablePaneContextMenu(BOOL bEnable, UINT uiCustomizeCmd, const CString& strCustomizeText,
                                            BOOL bToolbarsOnly)
{
    m_bEnablePaneContextMenu = bEnable;
    m_uiCustomizeCmd = uiCustomizeCmd;
    m_strCustomizeText = strCustomizeText;
    m_bToolbarsOnly = bToolbarsOnly;
}

BOOL CDockingManager::BuildPanesMenu(CMenu& menu) const
{
    BOOL bHasPanes = FALSE;
    for (const PaneEntry& entry : m_panes) {
        CBasePane* pPane = entry.pPane;
        if (pPane->GetSafeHwnd() == NULL || !pPane->AllowShowOnPaneMenu() ||
            (m_bToolbarsOnly && !pPane->IsKindOf(RUNTIME_CLASS(CMFCToolBar))))
            continue;
        CString strName;
        pPane->GetWindowText(strName);
        // Without a window text there is nothing to show as the item's label.
        if (strName.IsEmpty())
            continue;
        // The pane's id is the command: the frame shows or hides the pane with that id.
        menu.AppendMenu(MF_STRING | (pPane->IsVisible() ? MF_CHECKED : MF_UNCHECKED), (UINT_PTR)pPane->GetDlgCtrlID(),
                        strName);
        bHasPanes = TRUE;
    }
    // The customize item needs both a command and a text; the separator appears only below at
    // least one pane.
    if (m_uiCustomizeCmd != 0 && !m_strCustomizeText.IsEmpty()) {
        if (bHasPanes)
            menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, m_uiCustomizeCmd, m_strCustomizeText);
    }
    return menu.GetMenuItemCount() > 0;
}

BOOL CDockingManager::OnPaneContextMenu(CPoint point)
{
    if (!m_bEnablePaneContextMenu || m_pParentWnd == NULL)
        return FALSE;
    // Built anew for each request, so the check marks show which panes are visible now; CMenu
    // destroys it on return.
    CMenu menu;
    // An empty menu still counts as handled, so the caller does not pass the request on.
    if (!menu.CreatePopupMenu() || !BuildPanesMenu(menu))
        return TRUE;
    // Owned by the frame: it updates the items (an unhandled customize command is greyed) and gets the command.
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, m_pParentWnd);
    return TRUE;
}
