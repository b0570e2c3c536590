// afxbar_.h - control bars of the class library (included by afxext.h).
//   TBBS_*, SBPS_*, LM_*: button, pane and layout-mode values of the bars
//   CControlBar: a strip along a side of its frame, laid out with WM_SIZEPARENT, updated at idle time
//   CDialogBar: a control bar made from a dialog template
//   CReBar: a control bar over the system's rebar control, whose bands hold other windows
//   CPrintPreviewState: what a frame puts aside while it shows print preview
#pragma once

struct AFX_SIZEPARENTPARAMS;

// Toolbar button styles and states (a TBBUTTON's style in the low word, its state in the high word)
#define TBBS_BUTTON         MAKELONG(TBSTYLE_BUTTON, 0)
#define TBBS_SEPARATOR      MAKELONG(TBSTYLE_SEP, 0)
#define TBBS_CHECKBOX       MAKELONG(TBSTYLE_CHECK, 0)
#define TBBS_GROUP          MAKELONG(TBSTYLE_GROUP, 0)
#define TBBS_CHECKGROUP     (TBBS_GROUP | TBBS_CHECKBOX)
#define TBBS_DROPDOWN       MAKELONG(TBSTYLE_DROPDOWN, 0)
#define TBBS_AUTOSIZE       MAKELONG(TBSTYLE_AUTOSIZE, 0)
#define TBBS_NOPREFIX       MAKELONG(TBSTYLE_NOPREFIX, 0)
#define TBBS_CHECKED        MAKELONG(0, TBSTATE_CHECKED)
#define TBBS_PRESSED        MAKELONG(0, TBSTATE_PRESSED)
#define TBBS_DISABLED       MAKELONG(0, TBSTATE_ENABLED)   // the state bit is "enabled": the style says the opposite
#define TBBS_INDETERMINATE  MAKELONG(0, TBSTATE_INDETERMINATE)
#define TBBS_HIDDEN         MAKELONG(0, TBSTATE_HIDDEN)
#define TBBS_WRAPPED        MAKELONG(0, TBSTATE_WRAP)
#define TBBS_ELLIPSES       MAKELONG(0, TBSTATE_ELLIPSES)
#define TBBS_MARKED         MAKELONG(0, TBSTATE_MARKED)

// Status bar pane styles
#define SBPS_NORMAL     0x0000
#define SBPS_NOBORDERS  SBT_NOBORDERS
#define SBPS_POPOUT     SBT_POPOUT
#define SBPS_OWNERDRAW  SBT_OWNERDRAW
#define SBPS_DISABLED   0x04000000
#define SBPS_STRETCH    0x08000000

// CControlBar::CalcDynamicLayout modes
#define LM_STRETCH  0x01   // stretch to fill the frame's side
#define LM_HORZ     0x02   // horizontal, else vertical
#define LM_MRUWIDTH 0x04   // the most recently used width (floating)
#define LM_HORZDOCK 0x08   // docked horizontally
#define LM_VERTDOCK 0x10   // docked vertically
#define LM_LENGTHY  0x20   // nLength is a height, else a width
#define LM_COMMIT   0x40   // remember the size as the most recent one

class CDockBar;
class CDockContext;

//////////////////////////////////////////////////////////////////////////////
// CControlBar

class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
protected:
    CControlBar();
public:
    virtual ~CControlBar();   // leaves its frame's bar list

    int GetCount() const { return m_nCount; }
    DWORD GetBarStyle() { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle);
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);
    void SetBorders(LPCRECT lpRect) { SetBorders(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    CRect GetBorders() const { return CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder); }
    CFrameWnd* GetDockingFrame() const;
    BOOL IsFloating() const;
    // The sides (CBRS_ALIGN_*) the bar may dock to, and CBRS_FLOAT_MULTI.
    void EnableDocking(DWORD dwDockStyle);

    // The size the bar needs: a fixed one for the given orientation, stretched across the frame with
    // bStretch; CalcDynamicLayout answers the same from its LM_ mode.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    virtual CSize CalcDynamicLayout(int nLength, DWORD nMode);

    // Updates the bar's items from pTarget's command route (idle time).
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
    virtual void DoPaint(CDC* pDC);
    virtual void DrawBorders(CDC* pDC, CRect& rect);
    virtual void DrawGripper(CDC* pDC, const CRect& rect);
    // Shows or hides the bar with the frame's next layout.
    virtual void DelayShow(BOOL bShow);
    virtual BOOL IsVisible() const;
    virtual DWORD RecalcDelayShow(AFX_SIZEPARENTPARAMS* lpLayout);
    virtual BOOL IsDockBar() const { return FALSE; }
    virtual void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle) {}
    virtual BOOL SetStatusText(INT_PTR nHit);

    // The client rectangle less the bar's borders and gripper.
    void CalcInsideRect(CRect& rect, BOOL bHorz) const;

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    virtual void PostNcDestroy() override;   // deletes the bar when m_bAutoDelete

    BOOL m_bAutoDelete;
    int m_cxLeftBorder, m_cxRightBorder;
    int m_cyTopBorder, m_cyBottomBorder;
    int m_cxDefaultGap;
    UINT m_nMRUWidth;
    int m_nCount;
    void* m_pData;

    enum StateFlags { delayHide = 1, delayShow = 2, tempHide = 4, statusSet = 8 };
    UINT m_nStateFlags;
    DWORD m_dwStyle;          // CBRS_* styles; the alignment bits give the side the bar sits on
    DWORD m_dwDockStyle;      // the sides it may dock to
    CFrameWnd* m_pDockSite;   // the frame that lays the bar out
    CDockBar* m_pDockBar;     // the dock bar holding it, NULL when it sits on the frame directly
    CDockContext* m_pDockContext;

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnNcPaint();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

protected:
    // The frame whose command route updates the bar: the owner when it is a frame, else the parent frame.
    CFrameWnd* GetUpdateTarget() const;
    DECLARE_MESSAGE_MAP()
    friend class CFrameWnd;
    friend class CDockBar;
};

//////////////////////////////////////////////////////////////////////////////
// CDialogBar

class CDialogBar : public CControlBar
{
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar();
    virtual ~CDialogBar();

    // nStyle: the alignment (CBRS_TOP ...) with the other CBRS_ and window styles. The bar keeps the
    // template's size (m_sizeDefault), stretched along its side.
    virtual BOOL Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID);
    virtual BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
    { return Create(pParentWnd, MAKEINTRESOURCE(nIDTemplate), nStyle, nID); }

    CSize m_sizeDefault;

    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // The controls are enabled, checked and labelled by their commands' update handlers.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()
};

//////////////////////////////////////////////////////////////////////////////
// CReBar

class CReBar : public CControlBar
{
    DECLARE_DYNAMIC(CReBar)
public:
    CReBar();

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwCtrlStyle = RBS_BANDBORDERS,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                        UINT nID = AFX_IDW_REBAR);
    CReBarCtrl& GetReBarCtrl() const { return *(CReBarCtrl*)this; }

    // Adds a band holding pBar (which becomes a child of the rebar), with an optional label and background.
    BOOL AddBar(CWnd* pBar, LPCTSTR pszText = NULL, CBitmap* pbmp = NULL,
                DWORD dwStyle = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP);
    BOOL AddBar(CWnd* pBar, COLORREF clrFore, COLORREF clrBack, LPCTSTR pszText = NULL,
                DWORD dwStyle = RBBS_GRIPPERALWAYS);

    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual CSize CalcDynamicLayout(int nLength, DWORD nMode) override;
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // The control paints itself and draws its own edges.
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcPaint();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnHeightChange(NMHDR* pNMHDR, LRESULT* pResult);

protected:
    BOOL AddBarBand(CWnd* pBar, REBARBANDINFO& rbbi, LPCTSTR pszText);
    DECLARE_MESSAGE_MAP()
};

//////////////////////////////////////////////////////////////////////////////
// CPrintPreviewState: the frame's state before print preview, restored when the preview closes

struct CPrintPreviewState
{
    UINT nIDMainPane;       // the id the frame's main pane had (the preview view takes AFX_IDW_PANE_FIRST)
    HMENU hMenu;            // the frame's menu, removed during the preview
    DWORD dwStates;         // the visible control bars (AFX_CONTROLBAR_MASK of their ids)
    HWND hWndFocus;         // the window that had the focus
    HACCEL hAccelTable;     // the frame's accelerators, replaced during the preview
    CView* pViewActiveOld;  // the frame's active view before the preview
    void (CALLBACK* lpfnCloseProc)(CFrameWnd* pFrameWnd);   // closing the frame ends the preview instead

    CPrintPreviewState();
};
