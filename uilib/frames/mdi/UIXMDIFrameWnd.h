// The library's multiple-document main frame: a platform MDI frame that embeds a frame implementation, a dock
// manager and the MDI client area (which subclasses the MDI client and shows the documents as tabs), and routes
// its messages and virtual operations through them. It lists the open documents in its window menu with library
// items, turns docking panes into tabbed documents and back, and offers a context menu on the tabs.
//   CUIXMDIFrameWnd
#pragma once
#include "UIXDockManager.h"
#include "UIXFrameImpl.h"
#include "UIXMainClientAreaWnd.h"

#include <afxwin.h>

class CUIXBaseControlBar;
class CUIXControlBar;
class CUIXDockingControlBar;
class CUIXMDIChildWnd;
class CUIXMiniFrameWnd;
class CUIXPopupMenu;
class CUIXToolbarButton;
class CUIXToolbarMenuButton;
class COleClientItem;

class CUIXMDIFrameWnd : public CMDIFrameWnd
{
    DECLARE_DYNCREATE(CUIXMDIFrameWnd)
public:
    // The command of the tab context menu's "tabbed document" item.
    static constexpr UINT tabbedDocumentCommand = (UINT)-106;

    CUIXMDIFrameWnd();
    virtual ~CUIXMDIFrameWnd();

    CUIXFrameImpl& GetFrameImpl() { return m_Impl; }
    // The menu bar and the ribbon bar show or drop the caption buttons of the active child by its maximized
    // state; pLeaving is a child on its way out, counted as not active.
    void UpdateMenuBarChildButtons(CWnd* pLeaving = NULL);
    CUIXDockManager* GetDockManager() { return &m_dockManager; }
    CUIXMainClientAreaWnd& GetClientArea() { return m_wndClientArea; }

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
    CUIXBaseControlBar* GetControlBar(UINT nID);

    // Called by a popup menu that opens over this frame; FALSE refuses it. Fills the window menu.
    BOOL ShowPopupMenu(CUIXPopupMenu* pMenuPopup);
    // TRUE when tabs (out 1) or tab groups (out 2) are on.
    BOOL AreMDITabs(int* pnMDITabsType = NULL) const;
    BOOL CloseBackstageWindow();
    int GetRegisteredWithTaskbarChildCount();

    // The options nothing in this program sets.
    void SetWindowsDialog(UINT nCommand, LPCTSTR lpszText, BOOL bAlwaysShow = FALSE);
    // The windows dialog command (0 none), its menu text and whether window lists always offer it.
    void GetWindowsDialog(UINT& nCommand, CString& strText, BOOL& bAlwaysShow) const
    {
        nCommand = m_uiWindowsDlgMenuId;
        strText = m_strWindowsDlgMenuText;
        bAlwaysShow = m_bShowWindowsDlgAlways;
    }
    void EnableTabbedDocumentConversion(BOOL bAllow = TRUE) { m_bCanConvertControlBarToMDIChild = bAllow; }
    BOOL IsClosing() const { return m_bClosing; }
    CUIXMDIChildWnd* GetPrintPreviewChild() const { return m_pPrintPreviewFrame; }
    void SetPrintPreviewChild(CUIXMDIChildWnd* pChild) { m_pPrintPreviewFrame = pChild; }
    // Panes whose tabbed document closed while the frame stayed: hidden, waiting to be shown again.
    void AddHiddenTabbedDocumentPane(CUIXDockingControlBar* pBar);
    void RemoveHiddenTabbedDocumentPane(CUIXDockingControlBar* pBar);
    BOOL IsHiddenTabbedDocumentPane(CUIXDockingControlBar* pBar) const;

    virtual void AdjustDockingLayout(HDWP hdwp = NULL);
    virtual BOOL OnMoveMiniFrame(CWnd* pFrame);
    virtual BOOL ShowMDITabContextMenu(CPoint point, DWORD dwAllowedItems, BOOL bTabDrop);
    virtual CUIXTabWnd* CreateTabGroupWindow();
    virtual CUIXMDIChildWnd* ControlBarToTabbedDocument(CUIXDockingControlBar* pBar);
    virtual BOOL TabbedDocumentToControlBar(CUIXMDIChildWnd* pMDIChildWnd);
    virtual BOOL IsTabbedDocumentConversionAllowed() { return m_bCanConvertControlBarToMDIChild; }
    virtual BOOL OnSetMenu(HMENU hMenu);
    virtual BOOL OnShowPopupMenu(CUIXPopupMenu* pMenuPopup);
    virtual BOOL OnFillCustomizePopup(CUIXPopupMenu* pMenuPopup, UINT_PTR nPassed);
    virtual void OnClosePopupMenu(CUIXPopupMenu* pMenuPopup);
    virtual BOOL OnDrawMenuImage(CDC* pDC, const CUIXToolbarMenuButton* pMenuButton, const CRect& rectImage);
    virtual BOOL OnButtonToolHitTest(CUIXToolbarButton* pButton, TOOLINFO* pTI);
    virtual BOOL GetToolbarButtonTooltipText(CUIXToolbarButton* pButton, CString& strTTText);
    virtual BOOL OnEraseMDIClientBackground(CDC* pDC);
    virtual void OnSizeMDIClient(const CRect& rectOld, const CRect& rectNew);
    virtual void OnDrawMenuLogo(CDC* pDC, CUIXPopupMenu* pMenu, const CRect& rectLogo);
    virtual BOOL OnTearOffMenu(CUIXPopupMenu* pMenuPopup, CUIXControlBar* pBar);
    virtual BOOL ShowControlBars(BOOL bShow);
    // Places the MDI client in the area the bars leave.
    virtual void AdjustClientArea();
    virtual BOOL OnCloseMiniFrame(CUIXMiniFrameWnd* pWnd);
    virtual BOOL OnCloseDockingBar(CUIXDockingControlBar* pWnd);
    // The tab state is not kept in this program yet.
    virtual BOOL LoadMDIState(LPCTSTR lpszProfileName);
    virtual BOOL SaveMDIState(LPCTSTR lpszProfileName);
    virtual CUIXMDIChildWnd* CreateDocumentWindow(LPCTSTR lpcszDocName, CObject* pObj);
    virtual CUIXMDIChildWnd* CreateNewWindow(LPCTSTR lpcszDocName, CObject* pObj);
    virtual void CancelCapturedWindow(CWnd* pWnd);
    virtual COleClientItem* GetActiveInPlaceItem();

    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    virtual HMENU GetWindowMenuPopup(HMENU hMenuBar) override;
    virtual void RecalcLayout(BOOL bNotify = TRUE) override;
    // The frame's own message bar, never one inside a document window.
    virtual CWnd* GetMessageBar() override;
    virtual BOOL NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder) override;
    virtual void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // With data 0 while the context-help command runs, that command runs again instead of the help call.
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
    virtual void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F) override;

    // While TRUE, document activation and destruction do not freeze the client area's drawing.
    static BOOL redrawFreeze;

protected:
    CUIXMainClientAreaWnd m_wndClientArea;
    HMENU m_hmenuWindow;
    CUIXFrameImpl m_Impl;
    CUIXDockManager m_dockManager;
    BOOL m_bContextHelp;
    BOOL m_bDoSubclass;
    UINT m_uiWindowsDlgMenuId;
    CString m_strWindowsDlgMenuText;
    BOOL m_bShowWindowsDlgAlways;
    BOOL m_bCanConvertControlBarToMDIChild;
    BOOL m_bWasMaximized;
    BOOL m_bIsMinimized;
    BOOL m_bClosing;
    int m_nFrameID;
    CUIXMDIChildWnd* m_pPrintPreviewFrame;
    CObList m_lstHiddenTabbedPanes;

    // Sends WM_CLOSE to every document window the frame's closing would destroy unasked; FALSE when one stays.
    BOOL CloseDocumentWindows();
    // Destroys the document windows the client still holds, each through the client, the frame closing.
    void DestroyDocumentWindows();
    // Copies the system's list of open documents into the popup as library items.
    void AddWindowsToMenu(CUIXPopupMenu* pMenuPopup);
    // With tab groups: the Window menu's document items name every document of the groups (the system's own list
    // names only the documents that show), and an item's command activates its document.
    void ListGroupDocuments(HMENU hWindowMenu);
    static CString GetWindowListText(int i, CWnd* pDocument);
    BOOL ActivateListedDocument(UINT nID);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    // The tab under the screen point of a strip or group activated and offered the context menu.
    void OnTabContextMenu(CUIXTabWnd* pTabWnd, CPoint point);
    int PreTranslateKeyDown(MSG* pMsg);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    // Shift+F1: the toolbars take part in the help mode (their buttons answer the click with their command).
    afx_msg void OnContextHelp();
    afx_msg void OnCompositionChanged();
    afx_msg UINT OnPowerBroadcast(UINT nPowerEvent, LPARAM nEventData);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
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
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnExitSizeMove();
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarCreateNew(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarDelete(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarContextMenu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPostPreviewFrame(WPARAM wParam, LPARAM lParam);
    // A document was activated from its taskbar tab; wParam: the frame was minimized.
    afx_msg LRESULT OnAfterTaskbarActivate(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysColorChange();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnWindowNew();
    afx_msg void OnUpdateWindowArrange(CCmdUI* pCmdUI);
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
