// The in-place frame of a server whose item is active inside a container: the platform's in-place frame with a
// frame implementation and a dock manager, so that the server's library toolbars, docking bars, popup menus and
// print preview work while it is active. While it is active it stands for the top-level frame (g_pActiveIPFrame).
// The document server's in-place frame shares its behaviour through the statics here.
//   CUIXOleIPFrameWnd
#pragma once
#include "UIXDockManager.h"
#include "UIXFrameImpl.h"

#include <afxole.h>

class CUIXBaseControlBar;
class CUIXControlBar;
class CUIXDockingControlBar;
class CUIXMiniFrameWnd;
class CUIXPopupMenu;
class CUIXToolbarButton;
class CUIXToolbarMenuButton;

class CUIXOleIPFrameWnd : public COleIPFrameWnd
{
    DECLARE_DYNCREATE(CUIXOleIPFrameWnd)
public:
    CUIXOleIPFrameWnd();
    virtual ~CUIXOleIPFrameWnd();

    CUIXFrameImpl& GetFrameImpl() { return m_Impl; }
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
    using COleIPFrameWnd::OnCreateControlBars;
    virtual BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc) override;

    virtual BOOL ShowControlBars(BOOL bShow);
    virtual void AdjustDockingLayout(HDWP hdwp = NULL);
    virtual BOOL OnMoveMiniFrame(CWnd* pFrame);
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

    // Docking, through the dock manager.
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

    // Called by a popup menu that opens over this frame; FALSE refuses it.
    BOOL ShowPopupMenu(CUIXPopupMenu* pMenuPopup);
    void EnterHelpMode();

    // What both in-place frames do alike.
    // The library's pre-translation of an in-place frame; TRUE when the message was consumed.
    static BOOL PreTranslateInPlace(CFrameWnd* pFrame, CUIXFrameImpl& impl, MSG* pMsg);
    // Puts a library container-frame object in place of the platform's wrapper of the container's frame.
    static BOOL ReplaceContainerFrame(COleIPFrameWnd* pFrame, CFrameWnd* pWndFrame);
    // Makes the frame the active in-place frame (remembering the one before) or gives the place back.
    static void ActivateInPlace(CFrameWnd* pFrame, CUIXFrameImpl& impl, UINT nState, HWND& hwndPrevious,
                                BOOL bKeepMenusInCustomize);
    static void RestorePreviousInPlaceFrame(CFrameWnd* pFrame, HWND hwndPrevious);
    static void DestroyInPlace(CFrameWnd* pFrame, CUIXFrameImpl& impl, CUIXDockManager& dockManager,
                               HWND hwndPrevious);
    // In print preview the preview view fills the area the bars leave.
    static void PlacePreviewView(CFrameWnd* pFrame, CUIXDockManager& dockManager);
    static LRESULT IdleUpdateInPlace(COleIPFrameWnd* pFrame, CUIXDockManager& dockManager);

protected:
    CUIXFrameImpl m_Impl;
    CUIXDockManager m_dockManager;
    BOOL m_bContextHelp;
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
