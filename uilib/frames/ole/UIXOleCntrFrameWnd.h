// The object an in-place frame puts in place of the platform's wrapper around the container's frame window, so
// that the server's bars docked in the container's frame have a dock manager of their own; a change of those
// bars makes the server ask the container for its border space again.
//   CUIXOleCntrFrameWnd
#pragma once
#include "UIXDockManager.h"

#include <afxole.h>

class CUIXBaseControlBar;

class CUIXOleCntrFrameWnd : public COleCntrFrameWnd
{
    DECLARE_DYNAMIC(CUIXOleCntrFrameWnd)
public:
    explicit CUIXOleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame);
    // Destroys the server's windows left in the container's frame and forgets toolbars left without a window.
    virtual ~CUIXOleCntrFrameWnd();

    CUIXDockManager* GetDockManager() { return &m_dockManager; }

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual void RecalcLayout(BOOL bNotify = TRUE) override;

    virtual BOOL ShowControlBars(BOOL bShow);
    // The server asks the container for its border space again; the deferred placement is not used.
    virtual void AdjustDockingLayout(HDWP hdwp = NULL);
    virtual BOOL OnMoveMiniFrame(CWnd* pFrame);

    BOOL AddControlBar(CUIXBaseControlBar* pControlBar, BOOL bTail = TRUE);
    BOOL InsertControlBar(CUIXBaseControlBar* pControlBar, CUIXBaseControlBar* pTarget, BOOL bAfter = TRUE);
    void RemoveControlBarFromDockManager(CUIXBaseControlBar* pControlBar, BOOL bDestroy = TRUE,
                                        BOOL bAdjustLayout = FALSE, BOOL bAutoHide = FALSE,
                                        CUIXBaseControlBar* pBarReplacement = NULL);
    void DockControlBar(CUIXBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);
    CUIXBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, bool bExactBar,
                                            CRuntimeClass* pRTCBarType) const;
    BOOL IsPointNearDockBar(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const;

    // The idle update of the bars docked here, which the in-place frame runs with its own.
    void UpdateBarsCmdUI();

protected:
    CUIXDockManager m_dockManager;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
