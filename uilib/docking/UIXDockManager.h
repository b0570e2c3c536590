// The docking manager of a frame (the dock site). This first cut keeps the registry of the bars that stand in
// the frame and of the floating mini frames, shares the frame's client area among the visible bars (each
// against its side, in list order) and keeps what remains for the view, hides and shows the bars (all of them,
// for print preview, and the floating ones while the frame is inactive), builds the menu of bars, passes
// messages on to every bar and floating frame, and holds the library-wide docking mode that a visual manager
// switch selects. Dock bars with rows, auto-hide and the docking decisions come with the docking framework.
//   CUIXDockManager
#pragma once
#include <afxwin.h>
#include <afxtempl.h>

class CUIXBaseControlBar;
class CUIXControlBar;
class CUIXMiniFrameWnd;
class CUIXSmartDockingManager;
class CPrintPreviewState;

// While on, floating panes keep at least their minimum size and a forced layout of the frame runs unasked.
extern BOOL g_uixKeepPaneMinimumSize;

class CUIXDockManager : public CObject
{
public:
    CUIXDockManager();
    virtual ~CUIXDockManager();
    CUIXDockManager(const CUIXDockManager&) = delete;
    CUIXDockManager& operator=(const CUIXDockManager&) = delete;

    // The dock manager of a library frame, or the one a mini frame belongs to; NULL for other windows.
    static CUIXDockManager* FromFrame(CWnd* pFrame);

    // Stores the frame whose docking is managed; TRUE.
    BOOL Create(CFrameWnd* pFrame);
    CFrameWnd* GetDockSiteFrameWnd() const { return m_pDockSite; }

    // Registry. A bar is refused when it is registered already.
    BOOL AddControlBar(CUIXBaseControlBar* pWnd, BOOL bTail = TRUE, BOOL bAutoHide = FALSE, BOOL bInsertForOuterEdge = FALSE);
    BOOL InsertControlBar(CUIXBaseControlBar* pControlBar, CUIXBaseControlBar* pTarget, BOOL bAfter = TRUE);
    void RemoveControlBar(CUIXBaseControlBar* pWnd, BOOL bDestroy = FALSE, BOOL bAdjustLayout = FALSE,
                          BOOL bAutoHide = FALSE, CUIXBaseControlBar* pBarReplacement = NULL);
    virtual BOOL AddMiniFrame(CUIXMiniFrameWnd* pWnd);
    virtual BOOL RemoveMiniFrame(CUIXMiniFrameWnd* pWnd);
    // Docks the bar at the frame edge that the dock bar id names (the bar's current side for 0).
    void DockControlBar(CUIXBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);
    // The bar under the screen point: a floating bar first, then the bars of the frame in list order.
    virtual CUIXBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, bool bExactBar,
                                                    CRuntimeClass* pRTCBarType, BOOL bCheckVisibility,
                                                    const CUIXBaseControlBar* pBarToIgnore) const;
    virtual CUIXBaseControlBar* FindBarByID(UINT uCtrlID, BOOL bSearchMiniFrames);
    // Whether the screen point lies within the docking sensitivity inside an edge of the frame's client area.
    BOOL IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const;

    // Layout.
    virtual void FixupVirtualRects();
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    virtual void AdjustDockingLayout(HDWP hdwp = NULL);
    // Places the rectangle against the reference's side (CBRS_ALIGN_*), keeping its thickness.
    static void AlignByRect(const CRect& rectToAlignBy, CRect& rectResult, DWORD dwAlignment, BOOL bHorizontal,
                            BOOL bResizable);
    virtual BOOL OnMoveMiniFrame(CWnd* pFrame);
    virtual BOOL ShowControlBars(BOOL bShow);
    virtual void OnActivateFrame(BOOL bActivate);
    // The frame's client area that the bars leave, in the frame's client coordinates.
    CRect GetClientAreaBounds() const { return m_rectClientAreaBounds; }

    // The menu of bars, print preview and messages to all bars.
    void BuildControlBarsMenu(CMenu& menu, BOOL bToolbarsOnly);
    BOOL ProcessControlBarsCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    void OnClosePopupMenu() { m_bControlBarsMenuActive = FALSE; }
    void SetPrintPreviewMode(BOOL bPreview, CPrintPreviewState* pState);
    BOOL IsPrintPreviewValid() const { return m_bPrintPreview; }
    BOOL SendMessageToBars(UINT uMessage, WPARAM wParam, LPARAM lParam);
    BOOL SendMessageToMiniFrames(UINT uMessage, WPARAM wParam, LPARAM lParam);
    void RedrawAllMiniFrames();
    // A smart-docking drag shows its guides now.
    BOOL IsSmartDockingDrag() const;

    static int GetDockingMode() { return dockingMode; }
    static void SetDockingMode(int nMode) { dockingMode = nMode; }
    // Every visual manager that becomes current resets the docking look: the mini frames rebuild their colours,
    // the panes draw no non-client captions, the auto-hide buttons draw their borders.
    static void ResetLook();
    // A switch of look selects the smart docking mode.
    static void OnChangeVisualManager();

    // FALSE makes the layout return at once (cleared when the frame goes).
    BOOL m_bEnableLayout;
    // TRUE makes the frame's docking layout return at once.
    BOOL m_bLayoutHeld;
    // The frame is being sized: its own layout waits for the docking layout that follows.
    BOOL m_bSizeFrame;
    CObList m_lstControlBars;
    CObList m_lstMiniFrames;
    CFrameWnd* m_pDockSite;
    CRect m_rectClientAreaBounds;
    BOOL m_bPrintPreview;
    CObList m_lstHiddenForPreview;
    BOOL m_bAdjustingLayout;
    BOOL m_bRecalcingLayout;
    CList<HWND, HWND> m_lstHiddenMiniFrames;
    CList<HWND, HWND> m_lstHiddenBars;
    CUIXSmartDockingManager* m_pSDManager; // owned
    CMap<UINT, UINT, CUIXControlBar*, CUIXControlBar*> m_mapControlBarsInMenu;
    BOOL m_bControlBarsMenuActive;
    BOOL m_bControlBarsContextMenu;
    BOOL m_bBarsHidden;

    // Width in pixels of the docking bands along the frame edges.
    static int m_nDockSensitivity;
    // While set, the layout of every dock manager returns at once.
    static BOOL m_bLayoutSuspended;

private:
    // Every registered bar and every floating bar, as the menu of bars and the broadcasts see them.
    void GetControlBarList(CObList& lstBars) const;
    void HideBarsForPrintPreview(const CObList& lstBars);
    void HideMiniFramesForPrintPreview();

    static int dockingMode;
};
