// The in-place frame of a document server: as the server's in-place frame (CUIXOleIPFrameWnd), on the platform's
// document in-place frame; its layout leaves the bar placement of the frame to the dock manager alone.
//   CUIXOleDocIPFrameWnd
#pragma once
#include "UIXDockManager.h"
#include "UIXFrameImpl.h"

#include <afxole.h>

// The class below uses these types through pointers alone, so declarations are enough.
// CUIXFrameImpl and CUIXDockManager are members held by value and need their full headers.
class CUIXBaseControlBar;
class CUIXControlBar;
class CUIXDockingControlBar;
class CUIXMiniFrameWnd;
class CUIXPopupMenu;
class CUIXToolbarButton;
class CUIXToolbarMenuButton;

// Stands beside CUIXOleIPFrameWnd and does not derive from it, because the platform base differs.
// The members are therefore repeated here, and the longer shared steps live in that class's
// statics. A change to a handler in one class has to be weighed for the other.
class CUIXOleDocIPFrameWnd : public COleDocIPFrameWnd
{
    DECLARE_DYNCREATE(CUIXOleDocIPFrameWnd)
public:
    CUIXOleDocIPFrameWnd();
    virtual ~CUIXOleDocIPFrameWnd();

    CUIXFrameImpl& GetFrameImpl() { return m_Impl; }
    // Gives out the address of a member: the frame keeps ownership, and the pointer dies with the
    // frame.
    CUIXDockManager* GetDockManager() { return &m_dockManager; }

    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
    virtual void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F) override;
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    virtual void RecalcLayout(BOOL bNotify = TRUE) override;
    virtual void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;
    using COleDocIPFrameWnd::OnCreateControlBars;
    // The using line above keeps the base class's other overloads visible, which this override
    // would otherwise hide.
    virtual BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc) override;

    virtual BOOL ShowControlBars(BOOL bShow);
    virtual void AdjustDockingLayout(HDWP hdwp = NULL);
    virtual BOOL OnMoveMiniFrame(CWnd* pFrame);
    // Hook for derived frames: ShowPopupMenu asks it last, and FALSE refuses the popup.
    virtual BOOL OnShowPopupMenu(CUIXPopupMenu* /*pMenuPopup*/) { return TRUE; }
    virtual BOOL OnFillCustomizePopup(CUIXPopupMenu* pMenuPopup, UINT_PTR nPassed);
    virtual void OnClosePopupMenu(CUIXPopupMenu* pMenuPopup);
    virtual BOOL OnDrawMenuImage(CDC*, const CUIXToolbarMenuButton*, const CRect&) { return FALSE; }
    virtual BOOL OnButtonToolHitTest(CUIXToolbarButton*, TOOLINFO*) { return FALSE; }
    virtual BOOL GetToolbarButtonTooltipText(CUIXToolbarButton*, CString&) { return FALSE; }
    virtual void OnDrawMenuLogo(CDC*, CUIXPopupMenu*, const CRect&) {}
    virtual BOOL OnTearOffMenu(CUIXPopupMenu*, CUIXControlBar*) { return TRUE; }
    virtual BOOL OnCloseMiniFrame(CUIXMiniFrameWnd*) { return TRUE; }
    virtual BOOL OnCloseDockingBar(CUIXDockingControlBar*) { return TRUE; }

    BOOL AddControlBar(CUIXBaseControlBar* pControlBar, BOOL bTail = TRUE);
    BOOL InsertControlBar(CUIXBaseControlBar* pControlBar, CUIXBaseControlBar* pTarget, BOOL bAfter = TRUE);
    void RemoveControlBarFromDockManager(CUIXBaseControlBar* pControlBar, BOOL bDestroy = TRUE,
                                        BOOL bAdjustLayout = FALSE, BOOL bAutoHide = FALSE,
                                        CUIXBaseControlBar* pBarReplacement = NULL);
    void DockControlBar(CUIXBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);
    CUIXBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, bool bExactBar,
                                            CRuntimeClass* pRTCBarType) const;
    BOOL IsPointNearDockBar(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const;
    CUIXBaseControlBar* GetControlBar(UINT nID);
    void ShowControlBar(CUIXBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate);

    BOOL ShowPopupMenu(CUIXPopupMenu* pMenuPopup);
    void EnterHelpMode();

protected:
    // Declared before m_dockManager, so it is constructed first and destroyed last. It gets only
    // the frame's address at construction; its pointer to the dock manager is filled in by
    // PreCreateWindow.
    CUIXFrameImpl m_Impl;
    CUIXDockManager m_dockManager;
    // Starts FALSE; while it is FALSE, WinHelp and HtmlHelp pass every request to the platform.
    BOOL m_bContextHelp;
    // Despite the name, this holds the handle of the frame that g_pActiveIPFrame pointed to when
    // this one was activated, or NULL if there was none. ActivateInPlace writes it; deactivation
    // and destruction read it.
    HWND m_hwndLastTopLevelFrame;

    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarCreateNew(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarDelete(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg LRESULT OnToolbarContextMenu(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
