// The library's MDI document window: a platform document window with a frame implementation and a dock manager
// of its own. Inside a library MDI frame it keeps its tab's label and icon current, switches between the
// overlapped look (with a system menu) and the tabbed look (without one), remembering its rectangle, and may
// host a docking pane as a tabbed document.
//   CUIXMDIChildWnd
#pragma once
#include "UIXDockManager.h"
#include "UIXFrameImpl.h"
#include "UIXMDITabProxyWnd.h"

#include <afxwin.h>

class CUIXBaseControlBar;
class CUIXDockingControlBar;
class CUIXMDIFrameWnd;
class CUIXTabWnd;
class CUIXToolbarButton;

class CUIXMDIChildWnd : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CUIXMDIChildWnd)
public:
    CUIXMDIChildWnd();
    virtual ~CUIXMDIChildWnd();

    CUIXFrameImpl& GetFrameImpl() { return m_Impl; }
    CUIXDockManager* GetDockManager() { return &m_dockManager; }

    // Docking, through the window's own dock manager.
    BOOL AddControlBar(CUIXBaseControlBar* pControlBar, BOOL bTail = TRUE);
    BOOL InsertControlBar(CUIXBaseControlBar* pControlBar, CUIXBaseControlBar* pTarget, BOOL bAfter = TRUE);
    void RemoveControlBarFromDockManager(CUIXBaseControlBar* pControlBar, BOOL bDestroy = TRUE,
                                        BOOL bAdjustLayout = FALSE, BOOL bAutoHide = FALSE,
                                        CUIXBaseControlBar* pBarReplacement = NULL);
    // Bars inside a document window never float.
    void DockControlBar(CUIXBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);
    CUIXBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, bool bExactBar,
                                            CRuntimeClass* pRTCBarType) const;
    BOOL IsPointNearDockBar(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const;

    // The pane shown as this tabbed document.
    void AddTabbedControlBar(CUIXDockingControlBar* pBar);
    CUIXDockingControlBar* GetHostedPane() const { return m_pTabbedControlBar; }
    void SetHostedPane(CUIXDockingControlBar* pBar) { m_pTabbedControlBar = pBar; }

    CUIXTabWnd* GetRelatedTabGroup() const { return m_pRelatedTabGroup; }
    void SetRelatedTabGroup(CUIXTabWnd* pGroup) { m_pRelatedTabGroup = pGroup; }
    BOOL IsIgnoreSize() const { return m_bToBeDestroyed; }
    void SetIgnoreSize(BOOL bIgnore) { m_bToBeDestroyed = bIgnore; }
    CUIXMDIFrameWnd* GetMDIFrameWnd() const { return m_pMDIFrame; }
    const CRect& GetNormalRect() const { return m_rectOriginal; }

    virtual void AdjustDockingLayout(HDWP hdwp = NULL);
    // Paints the sliders docked in the window again: the looks fill a slider from the work area's left, so a
    // slider that moved on the screen with the window (the system moving its picture along) has to be painted anew.
    void RedrawSliders();
    virtual BOOL OnMoveMiniFrame(CWnd* pFrame);
    virtual BOOL GetToolbarButtonTooltipText(CUIXToolbarButton* pButton, CString& strTTText);
    // The tab label and icon.
    virtual CString GetFrameText() const;
    virtual HICON GetFrameIcon() const;
    // -1: the tab's default colours.
    virtual COLORREF GetTabBkColor() const { return (COLORREF)-1; }
    virtual COLORREF GetTabTextColor() const { return (COLORREF)-1; }
    virtual BOOL CanShowOnMDITabs() { return TRUE; }
    virtual BOOL CanShowOnWindowsList() { return TRUE; }
    virtual BOOL ReservedQuery() { return FALSE; }
    // The path of the active document; NULL without one.
    virtual LPCTSTR GetDocumentName(CObject** ppObj);
    // Places the hosted pane or the view in the area the bars leave.
    virtual void AdjustClientArea();
    // Taskbar tabs: each document in the tabbed look may show as a tab of its frame's taskbar group, through
    // an invisible top-level proxy window that draws its thumbnail and live preview.
    virtual void RegisterTaskbarTab(CUIXMDIChildWnd* pWndBefore = NULL);
    virtual void UnregisterTaskbarTab(BOOL bCheckRegisteredMDIChildCount = TRUE);
    // Application hooks: a bitmap of the document at most the size, or at the answered position of the frame's
    // client area; NULL lets the proxy draw the view. A returned bitmap is handed on and deleted.
    virtual HBITMAP OnGetIconicThumbnail(int nWidth, int nHeight);
    virtual HBITMAP OnGetIconicLivePreviewBitmap(BOOL bIsMDIChildActive, CPoint& ptLocation);
    virtual void OnTaskbarTabActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    virtual int OnTaskbarTabMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    virtual void OnTaskbarTabClose();
    // The window the previews show: the view pane (or its splitter), else the first child window.
    virtual CWnd* GetTaskbarPreviewWnd();
    virtual BOOL SetTaskbarThumbnailClipRect(CRect rect);
    virtual void SetTaskbarTabIcon(HICON hIcon);
    // The window rectangle in screen coordinates.
    virtual CRect GetTaskbarThumbnailClipRect() const;
    virtual BOOL CanShowOnTaskBarTabs() { return TRUE; }
    BOOL IsTaskbarTabsSupportEnabled();
    BOOL IsRegisteredWithTaskbarTabs() const { return m_tabProxyWnd.GetSafeHwnd() != NULL; }
    BOOL InvalidateIconicBitmaps();
    void SetTaskbarTabOrder(CUIXMDIChildWnd* pWndBefore);
    void SetTaskbarTabProperties(DWORD dwFlags, BOOL bInvalidate = TRUE);
    void SetTaskbarTabActive();
    // Brings the frame forward with this document active, as a click on its taskbar tab does.
    void ActivateTopLevelFrame();
    CUIXMDITabProxyWnd& GetTabProxyWnd() { return m_tabProxyWnd; }
    // While held, a close the window agrees to (its WM_CLOSE handling reaches this class's OnClose) only marks it
    // agreed and leaves it open: the frame asks every document before any of them goes, so that one kept open
    // keeps them all. Releasing the hold with bClose closes an agreed window as its OnClose would have.
    void HoldClose() { m_bCloseHeld = TRUE; m_bCloseAgreed = FALSE; }
    BOOL IsCloseAgreed() const { return m_bCloseAgreed; }
    void ReleaseClose(BOOL bClose);
    // Brings the window to the screen as its user would choose it (the active document, its tab chosen in its
    // group, painted): done before it is asked to close, since it may ask about its unsaved work, so that the
    // document asked about is the one the user sees.
    void ShowOnScreen();
    // ShowOnScreen, then WM_CLOSE; TRUE when the window went.
    BOOL CloseOnScreen();

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void ActivateFrame(int nCmdShow = -1) override;
    virtual void RecalcLayout(BOOL bNotify = TRUE) override;
    virtual void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle) override;

protected:
    CUIXTabWnd* m_pRelatedTabGroup;
    CUIXFrameImpl m_Impl;
    CUIXMDIFrameWnd* m_pMDIFrame;
    // Set by the client area while the window is destroyed: sizes are ignored and no tab is made for it.
    BOOL m_bToBeDestroyed;
    CUIXDockManager m_dockManager;
    BOOL m_bWasMaximized;
    BOOL m_bIsMinimized;
    // The rectangle in MDI-client coordinates while the window has the overlapped look.
    CRect m_rectOriginal;
    BOOL m_bActive;
    CUIXDockingControlBar* m_pTabbedControlBar;
    BOOL m_bInRecalc;
    // The taskbar thumbnail shows only the document's own rectangle of the frame.
    BOOL m_bTabClipToWindow;
    // See HoldClose.
    BOOL m_bCloseHeld;
    BOOL m_bCloseAgreed;
    // Declared last: destroyed first, before the dock manager and the frame implementation.
    CUIXMDITabProxyWnd m_tabProxyWnd;

    // Whether the library MDI frame runs tab groups.
    BOOL AreTabGroups() const;
    // Resizes the window so that its client area covers the MDI client's client area.
    void CoverMDIClient(UINT nFlags);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnNcPaint();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    // A right click on the caption of a child that hosts a pane offers the pane's options.
    afx_msg void OnNcRButtonUp(UINT nHitTest, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    // The proxy's title: the document's text, joined with the frame's title as the frame's title style asks.
    void UpdateTaskbarTabTitle();
    afx_msg LRESULT OnSetIcon(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // Re-entry guard of WM_MDIACTIVATE, shared by all document windows.
    static BOOL activating;
};
