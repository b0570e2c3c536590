// afxdockingmanager.h - the panes of an extended frame and their layout along the frame's sides.
//   CDockingManager, AFX_DOCK_TYPE, AFX_SMARTDOCK_THEME
// Panes are laid out in rows: top and bottom panes span the frame's width (the first bottom pane is the
// lowest), left and right panes the height between them; the rest of the client area is the frame's.
// Panes are neither dragged nor floated here: the docking mode and the auto-hide sides are kept as the
// application sets them.
#pragma once

#include "afxbasepane.h"

#include <vector>

enum AFX_DOCK_TYPE { DT_UNDEFINED = 0, DT_IMMEDIATE = 1, DT_STANDARD = 2, DT_SMART = 0x80 };
enum AFX_SMARTDOCK_THEME { AFX_SDT_DEFAULT = 0, AFX_SDT_VS2005 = 1, AFX_SDT_VS2008 = 2 };

class CDockingManager : public CObject
{
public:
    CDockingManager();
    virtual ~CDockingManager();

    BOOL Create(CFrameWnd* pParentWnd);
    CFrameWnd* GetDockSiteFrameWnd() const { return m_pParentWnd; }

    static void SetDockingMode(AFX_DOCK_TYPE dockMode, AFX_SMARTDOCK_THEME theme = AFX_SDT_DEFAULT);
    static AFX_DOCK_TYPE GetDockingMode() { return m_dockModeGlobal; }
    static AFX_SMARTDOCK_THEME GetSmartDockingTheme() { return m_smartDockingTheme; }

    // The sides panes may be docked to, and the sides whose panes may hide (CBRS_ALIGN_* bits).
    BOOL EnableDocking(DWORD dwDockStyle);
    DWORD GetEnabledDockingAlignment() const { return m_dwEnabledDockBars; }
    BOOL EnableAutoHidePanes(DWORD dwStyle);
    DWORD GetEnabledAutoHideAlignment() const { return m_dwEnabledAutoHideBars; }

    // A pane joins the layout in the order added (its rows follow that order on its side).
    BOOL AddPane(CBasePane* pWnd, BOOL bTail = TRUE);
    void RemovePaneFromDockManager(CBasePane* pWnd);
    // Docks the pane to the side nDockBarID names (AFX_IDW_DOCKBAR_TOP ...), or to its own alignment for 0:
    // it moves to the end of the layout order.
    void DockPane(CBasePane* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);
    BOOL IsPaneDocked(const CBasePane* pBar) const;
    CBasePane* FindPaneByID(UINT uBarID) const;
    void GetPaneList(CObList& lstBars) const;

    // Places the visible panes in the frame's client area (through hdwp when given) and keeps what is left.
    void AdjustDockingLayout(HDWP hdwp = NULL);
    void GetClientAreaBounds(CRect& rcClient) const { rcClient = m_rectClientAreaBounds; }

    // The context menu of the panes: one checked item per listed pane (its id as command), then the
    // customize command.
    void EnablePaneContextMenu(BOOL bEnable, UINT uiCustomizeCmd, const CString& strCustomizeText,
                               BOOL bToolbarsOnly = FALSE);
    BOOL IsPaneContextMenuEnabled() const { return m_bEnablePaneContextMenu; }
    UINT GetCustomizeCommand() const { return m_uiCustomizeCmd; }
    // Fills menu with the pane list; answers FALSE when the menu would be empty.
    BOOL BuildPanesMenu(CMenu& menu) const;
    // Shows the pane menu at the screen point; FALSE when it is not enabled.
    BOOL OnPaneContextMenu(CPoint point);

    // Print preview hides the panes and gives them back afterwards.
    void SetPrintPreviewMode(BOOL bPreview);

protected:
    struct PaneEntry
    {
        CBasePane* pPane;
        BOOL bDocked;
    };
    int FindEntry(const CBasePane* pBar) const;

    CFrameWnd* m_pParentWnd;
    std::vector<PaneEntry> m_panes;
    CRect m_rectClientAreaBounds;
    DWORD m_dwEnabledDockBars;
    DWORD m_dwEnabledAutoHideBars;
    BOOL m_bEnablePaneContextMenu;
    UINT m_uiCustomizeCmd;
    CString m_strCustomizeText;
    BOOL m_bToolbarsOnly;
    std::vector<CBasePane*> m_panesHiddenForPreview;

    static AFX_DOCK_TYPE m_dockModeGlobal;
    static AFX_SMARTDOCK_THEME m_smartDockingTheme;
};
