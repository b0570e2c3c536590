// afxframe_.h - the frame kinds beside CFrameWnd (included by afxwin.h).
//   CMiniFrameWnd: a small-captioned popup frame owned by another frame (floating palettes and bars)
//   CMDIFrameWnd, CMDIChildWnd: the frame of a multiple-document application and its document windows
#pragma once

//////////////////////////////////////////////////////////////////////////////
// CMiniFrameWnd

// Mini frame styles (the low word of the window style, free for a popup window's class)
#define MFS_SYNCACTIVE   0x00000100L  // looks active while its owner frame is active
#define MFS_4THICKFRAME  0x00000200L  // the border resizes only sideways and up or down, not at the corners
#define MFS_THICKFRAME   0x00000400L  // a sizing border
#define MFS_MOVEFRAME    0x00000800L  // dragging the border moves the window
#define MFS_BLOCKSYSMENU 0x00001000L  // the system menu never opens (its box acts as caption)

class CMiniFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMiniFrameWnd)
public:
    CMiniFrameWnd();
    virtual ~CMiniFrameWnd();

    // A popup is owned by pParentWnd (nID is used only for a WS_CHILD mini frame). The object must be made
    // with new: it deletes itself when its window goes (CFrameWnd::PostNcDestroy).
    virtual BOOL Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd = NULL, UINT nID = 0);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle,
                          const RECT& rect, CWnd* pParentWnd = NULL, UINT nID = 0);
    using CWnd::CreateEx;

    // Grows a client rectangle by the borders and caption of a mini frame of that style.
    static void PASCAL CalcBorders(LPRECT lpClientRect, DWORD dwStyle = WS_THICKFRAME | WS_CAPTION,
                                   DWORD dwExStyle = 0);

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    BOOL m_bActive;          // the caption's active look (followed from the owner with MFS_SYNCACTIVE)
    CString m_strCaption;

    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpcs);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* pMMI);
    afx_msg LRESULT OnFloatStatus(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQueryCenterWnd(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()
};

//////////////////////////////////////////////////////////////////////////////
// CMDIFrameWnd: the main frame of a multiple-document application. Its client area is the system's MDI
// client window (m_hWndMDIClient, control id AFX_IDW_PANE_FIRST), laid out with the control bars; the
// document windows (CMDIChildWnd) are children of that client.

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    CMDIFrameWnd();
    virtual ~CMDIFrameWnd();

    HWND m_hWndMDIClient;

    // The client window: created by OnCreateClient with the window menu of the frame's menu.
    BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // The popup of hMenuBar that holds the window commands (ID_WINDOW_*), searched from the right; the
    // client lists the document windows at its end. NULL when the menu has none.
    virtual HMENU GetWindowMenuPopup(HMENU hMenuBar);

    // MDI operations (the client window's messages)
    void MDIActivate(CWnd* pWndActivate);
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = NULL) const;
    void MDIIconArrange();
    void MDIMaximize(CWnd* pWnd);
    void MDINext();
    void MDIPrev();
    void MDIRestore(CWnd* pWnd);
    CMenu* MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu);
    void MDITile();
    void MDITile(int nType);      // MDITILE_HORIZONTAL, MDITILE_VERTICAL, MDITILE_SKIPDISABLED
    void MDICascade();
    void MDICascade(int nType);   // MDITILE_SKIPDISABLED

    // A document window of class pClass loaded from the resources nResource, with its own menu and
    // accelerators (NULL: the frame's), shown and activated. NULL on failure.
    CMDIChildWnd* CreateNewChild(CRuntimeClass* pClass, UINT nResource, HMENU hMenu = NULL, HACCEL hAccel = NULL);

    virtual CFrameWnd* GetActiveFrame() override;   // the active document window, else this frame
    // The menu of the active document window, or hMenuAlt, or the frame's own when none is active.
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    virtual void DelayUpdateFrameMenu(HMENU hMenuAlt) override;
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The active document window first, then the frame's accelerators, then the system's MDI keys
    // (Ctrl+F4, Ctrl+F6) when no view of the frame's own is active (print preview).
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    // Commands go to the active document window's route first.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual LRESULT DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;   // DefFrameProc

    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);
    afx_msg BOOL OnMDIWindowCmd(UINT nID);
    afx_msg void OnWindowNew();

protected:
    DECLARE_MESSAGE_MAP()
};

//////////////////////////////////////////////////////////////////////////////
// CMDIChildWnd: a document window inside an MDI frame. Its menu and accelerators (m_hMenuShared,
// m_hAccelTable, normally its document template's) replace the frame's while it is active.

class CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();
    virtual ~CMDIChildWnd();

    // Created through the MDI client of pParentWnd (NULL: the application's main window).
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                        CMDIFrameWnd* pParentWnd = NULL, CCreateContext* pContext = NULL);
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;

    CMDIFrameWnd* GetMDIFrame();
    void MDIDestroy();
    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();
    void SetHandles(HMENU hMenu, HACCEL hAccel);

    HMENU m_hMenuShared;      // the menu shown while this window is active (not owned)

    // Destroyed through the MDI client, which activates the next document window.
    virtual BOOL DestroyWindow() override;
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Accelerators translate for the MDI frame (a document window has no menu of its own).
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void ActivateFrame(int nCmdShow = -1) override;
    // Puts this window's menu on the MDI frame when it becomes active, the frame's own when the last
    // document window goes inactive.
    virtual void OnUpdateFrameMenu(BOOL bActive, CWnd* pActivateWnd, HMENU hMenuAlt);
    using CFrameWnd::OnUpdateFrameMenu;
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    virtual CWnd* GetMessageBar() override;   // the MDI frame's
    virtual LRESULT DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;   // DefMDIChildProc

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    // A maximized or restored active document changes what the frame's caption shows.
    afx_msg void OnSize(UINT nType, int cx, int cy);

protected:
    DECLARE_MESSAGE_MAP()
    friend class CMDIFrameWnd;
};
