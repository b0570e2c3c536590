// The library's single-document main frame: a platform frame that embeds a frame implementation and a dock
// manager and routes its messages and virtual operations through them, so that an application gets library
// toolbars and menu bars, docking bars, popup menus, the owner-drawn caption of the current look and the
// library's print preview.
//   CUIXFrameWnd
#pragma once
#include "UIXDockManager.h"
#include "UIXFrameImpl.h"

#include <afxwin.h>

class CUIXBaseControlBar;
class CUIXControlBar;
class CUIXDockingControlBar;
class CUIXMiniFrameWnd;
class CUIXPopupMenu;
class CUIXToolbarButton;
class CUIXToolbarMenuButton;
class COleClientItem;

class CUIXFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CUIXFrameWnd)
public:
    CUIXFrameWnd();
    virtual ~CUIXFrameWnd();

    CUIXFrameImpl& GetFrameImpl() { return m_Impl; }
    CUIXDockManager* GetDockManager() { return &m_dockManager; }

    // Docking, through the dock manager: dock bars along the sides of the alignment (CBRS_ALIGN_*).
    BOOL EnableDocking(DWORD dwDockStyle);
    BOOL AddControlBar(CUIXBaseControlBar* pControlBar, BOOL bTail = TRUE);
    BOOL InsertControlBar(CUIXBaseControlBar* pControlBar, CUIXBaseControlBar* pTarget, BOOL bAfter = TRUE);
    void RemoveControlBarFromDockManager(CUIXBaseControlBar* pControlBar, BOOL bDestroy = TRUE,
                                        BOOL bAdjustLayout = FALSE, BOOL bAutoHide = FALSE,
                                        CUIXBaseControlBar* pBarReplacement = NULL);
    void DockControlBar(CUIXBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);
    CUIXBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, bool bExactBar,
                                            CRuntimeClass* pRTCBarType) const;
    BOOL IsPointNearDockBar(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const;
    // The bar with the control id, floating bars included; NULL when none.
    CUIXBaseControlBar* GetControlBar(UINT nID);
    void ShowControlBar(CUIXBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate);

    // Called by a popup menu that opens over this frame; FALSE refuses it.
    BOOL ShowPopupMenu(CUIXPopupMenu* pMenuPopup);

    virtual void AdjustDockingLayout(HDWP hdwp = NULL);
    virtual BOOL OnMoveMiniFrame(CWnd* pFrame);
    // Places the view in the area the bars leave.
    virtual void AdjustClientArea();
    // The OLE item active in place in the active view; NULL when none.
    virtual COleClientItem* GetActiveInPlaceItem();
    // Hooks of the library's bars and popups; an application overrides them.
    virtual BOOL OnShowPopupMenu(CUIXPopupMenu* pMenuPopup);
    // The frame's own items of a quick-customize pane: the toolbar's default buttons it no longer holds.
    virtual BOOL OnFillCustomizePopup(CUIXPopupMenu* pMenuPopup, UINT_PTR nPassed);
    virtual void OnClosePopupMenu(CUIXPopupMenu* pMenuPopup);
    virtual BOOL OnDrawMenuImage(CDC* pDC, const CUIXToolbarMenuButton* pMenuButton, const CRect& rectImage);
    virtual BOOL OnButtonToolHitTest(CUIXToolbarButton* pButton, TOOLINFO* pTI);
    virtual BOOL GetToolbarButtonTooltipText(CUIXToolbarButton* pButton, CString& strTTText);
    virtual void OnDrawMenuLogo(CDC* pDC, CUIXPopupMenu* pMenu, const CRect& rectLogo);
    virtual BOOL OnTearOffMenu(CUIXPopupMenu* pMenuPopup, CUIXControlBar* pBar);
    // Hides every bar (remembered) or shows the remembered ones again.
    virtual BOOL ShowControlBars(BOOL bShow);
    virtual BOOL OnCloseMiniFrame(CUIXMiniFrameWnd* pWnd);
    virtual BOOL OnCloseDockingBar(CUIXDockingControlBar* pWnd);

    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    virtual void RecalcLayout(BOOL bNotify = TRUE) override;
    virtual BOOL NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder) override;
    virtual void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    virtual void DelayUpdateFrameMenu(HMENU hMenuAlt) override;
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
    virtual void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F) override;

    // Runs the context-help loop with the toolbars in help mode.
    void EnterHelpMode();

protected:
    CUIXFrameImpl m_Impl;
    CUIXDockManager m_dockManager;
    BOOL m_bContextHelp;
    BOOL m_bWasMaximized;
    BOOL m_bIsMinimized;
    // The frame started closing outside print preview; docking bars skip their frame refresh.
    BOOL m_bClosing;
    // On the top-level frame: the frame that shows print preview now.
    CUIXFrameWnd* m_pPrintPreviewFrame;

public:
    BOOL IsClosing() const { return m_bClosing; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg void OnExitSizeMove();
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCompositionChanged();
    afx_msg UINT OnPowerBroadcast(UINT nPowerEvent, LPARAM nEventData);
    afx_msg LRESULT OnToolbarCreateNew(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarDelete(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarContextMenu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysColorChange();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnPostPreviewFrame(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The key-down part of the pre-translation; -1 when the platform's pre-translation decides.
    int PreTranslateKeyDown(MSG* pMsg);
    void SwitchKeyboardCuesOn();
};

// The OLE in-place frame that is active, NULL when none: where it is set, buttons and popups serve it instead
// of their window's top-level frame.
extern CFrameWnd* g_pActiveIPFrame;
