// afxpriv.h - the class library's private window messages and the helpers that go with them.
//   WM_SIZEPARENT .. WM_ACTIVATETOPLEVEL and their flag values, AFX_SIZEPARENTPARAMS, CTestCmdUI,
//   AfxRepositionWindow, AfxCancelModes
//   AUX_DATA afxData: cached system metrics
//   CDockBar, CMiniDockFrameWnd: the dock bars of a frame and the frame of a floating bar
// The message numbers are the platform's: code written for it posts and handles them by number.
#pragma once

#include "afxwin.h"

// Message numbers 0x0360 .. 0x037F belong to the library.
#define WM_QUERYAFXWNDPROC  0x0360  // answers 1 when the window runs through AfxWndProc
#define WM_SIZEPARENT       0x0361  // lParam = AFX_SIZEPARENTPARAMS*: a control bar takes its share of the frame
#define WM_SETMESSAGESTRING 0x0362  // wParam = string id, or lParam = text: the frame's message bar shows it
#define WM_IDLEUPDATECMDUI  0x0363  // wParam = disable controls without a handler: idle update of bars
#define WM_INITIALUPDATE    0x0364  // sent to views after the frame is built
#define WM_COMMANDHELP      0x0365  // lResult = TRUE when help was given; lParam = help id or 0
#define WM_HELPHITTEST      0x0366  // lResult = help id, lParam = point in client coordinates
#define WM_EXITHELPMODE     0x0367  // (params unused)
#define WM_RECALCPARENT     0x0368  // the frame lays out its parts again (a bar changed size)
#define WM_SIZECHILD        0x0369  // special notify from in-place servers
#define WM_KICKIDLE         0x036A  // (params unused) makes a modal loop run its idle work
#define WM_QUERYCENTERWND   0x036B  // lResult = HWND to centre on
#define WM_DISABLEMODAL     0x036C  // lResult = 0: disable during a modal state; 1: do not
#define WM_FLOATSTATUS      0x036D  // wParam = FS_* flags for floating frames
#define WM_ACTIVATETOPLEVEL 0x036E  // wParam = nState (as WM_ACTIVATE), lParam = HWND*: the top-level frame
#define WM_RESERVED_036F    0x036F
#define WM_RESERVED_0370    0x0370
#define WM_RESERVED_0371    0x0371
#define WM_RESERVED_0372    0x0372
#define WM_SOCKET_NOTIFY    0x0373
#define WM_SOCKET_DEAD      0x0374
#define WM_POPMESSAGESTRING 0x0375  // the message bar goes back to the text before WM_SETMESSAGESTRING
#define WM_HELPPROMPTADDR   0x0376
#define WM_QUEUE_SENTINEL   0x0379
#define WM_RESERVED_037C    0x037C
#define WM_RESERVED_037D    0x037D
#define WM_RESERVED_037E    0x037E
#define WM_FORWARDMSG       0x037F  // lParam = MSG*: a message forwarded for pre-translation

// WM_FLOATSTATUS flags
#define FS_SHOW         0x01
#define FS_HIDE         0x02
#define FS_ACTIVATE     0x04
#define FS_DEACTIVATE   0x08
#define FS_ENABLE       0x10
#define FS_DISABLE      0x20
#define FS_SYNCACTIVE   0x40

// WM_SIZEPARENT: each control bar in turn takes its part of `rect` and adds what it needs to `sizeTotal`;
// moves are collected in hDWP and carried out together.
struct AFX_SIZEPARENTPARAMS
{
    HDWP hDWP;       // NULL when only the remaining space is asked (reposQuery)
    RECT rect;       // the space still free, parent client coordinates
    SIZE sizeTotal;  // the bars' total size
    BOOL bStretch;   // bars stretch to fill the width or height
};

// Moves `hWnd` to `lpRect` (parent client coordinates) through the layout's deferred-position handle, or at
// once when there is none.
void AFXAPI AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, LPCRECT lpRect);

// Ends any mode (capture, tracking, menus) the focus window or its ancestors are in, before a new one starts.
void AFXAPI AfxCancelModes(HWND hWndRcvr);

// A command-UI object that only records whether the command is enabled: OnCommand asks it before routing a
// menu or accelerator command, so a disabled command never runs.
class CTestCmdUI : public CCmdUI
{
public:
    CTestCmdUI();

    virtual void Enable(BOOL bOn) override;
    virtual void SetCheck(int nCheck) override;
    virtual void SetRadio(BOOL bOn) override;
    virtual void SetText(LPCTSTR lpszText) override;

    BOOL m_bEnabled;
};

// Sets a window's text only when it differs, so that a title refresh does not flicker.
void AFXAPI AfxSetWindowText(HWND hWndCtrl, LPCTSTR lpszNew);

//////////////////////////////////////////////////////////////////////////////
// The library's cached system metrics

struct AUX_DATA
{
    int cxBorder2, cyBorder2;     // twice the width and height of a window border (bar edges)
    int cxVScroll, cyHScroll;
    int cxIcon, cyIcon;

    AUX_DATA();
    void UpdateSysMetrics();      // reads the metrics again (after WM_SETTINGCHANGE)
};

extern AUX_DATA afxData;

//////////////////////////////////////////////////////////////////////////////
// Docking: the dock bars along a frame's sides and the mini frame of a floating bar

#include "afxext.h"

class CDockBar : public CControlBar
{
    DECLARE_DYNAMIC(CDockBar)
public:
    explicit CDockBar(BOOL bFloating = FALSE);
    virtual ~CDockBar();

    // A dock bar along one side of pParentWnd (dwStyle holds its CBRS_ALIGN_ side), with the side's id
    // (AFX_IDW_DOCKBAR_TOP ...).
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);

    // Bars in docking order; they are child windows of the dock bar and take its alignment.
    CPtrArray m_arrBars;
    BOOL m_bFloating;             // the dock bar of a floating mini frame

    int GetDockedCount() const { return (int)m_arrBars.GetSize(); }
    int GetDockedVisibleCount() const;
    int FindBar(CControlBar* pBar) const;
    void DockControlBar(CControlBar* pBar, LPCRECT lpRect = NULL);
    // Takes the bar off the dock bar; the mini frame of a floating dock bar goes with its last bar.
    BOOL RemoveControlBar(CControlBar* pBar);

    virtual BOOL IsDockBar() const override { return TRUE; }
    // The bars side by side along the dock bar; the dock bar is as thick as the thickest of them.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override {}
    virtual void DoPaint(CDC* pDC) override;

protected:
    DECLARE_MESSAGE_MAP()
};

class CMiniDockFrameWnd : public CMiniFrameWnd
{
    DECLARE_DYNCREATE(CMiniDockFrameWnd)
public:
    CMiniDockFrameWnd();

    // A floating frame owned by pParent for bars of the given style (CBRS_SIZE_DYNAMIC makes it sizable).
    virtual BOOL Create(CWnd* pParent, DWORD dwBarStyle);
    using CMiniFrameWnd::Create;

    CDockBar m_wndDockBar;        // holds the floating bars

    // The frame takes the size its bars ask for.
    virtual void RecalcLayout(BOOL bNotify = TRUE) override;

    // Closing hides the bars; the frame goes when they are docked again.
    afx_msg void OnClose();

protected:
    DECLARE_MESSAGE_MAP()
};

//////////////////////////////////////////////////////////////////////////////
// Print preview: a DC that draws a printer page scaled onto the screen, and the view that shows the pages

// Attributes and metrics come from the printer DC (m_hAttribDC); output goes to the screen DC (m_hDC) with
// the printer's mapping scaled by the ratio and moved to the page's place, so a view's printing code draws
// the page unchanged.
class CPreviewDC : public CDC
{
    DECLARE_DYNAMIC(CPreviewDC)
public:
    CPreviewDC();
    virtual ~CPreviewDC();

    // Printer pixels to screen pixels as nNumerator / nDenominator.
    void SetScaleRatio(int nNumerator, int nDenominator);
    // Where the page's top-left corner lies on the screen (device units of the output DC).
    void SetTopLeftOffset(CSize sizeTop);
    // Keeps drawing inside the page's rectangle on the screen.
    void ClipToPage(const CRect& rectPage);

    virtual void SetAttribDC(HDC hDC) override;
    virtual void SetOutputDC(HDC hDC) override;
    virtual void ReleaseOutputDC() override;
    virtual int SaveDC() override;
    virtual BOOL RestoreDC(int nSavedDC) override;
    virtual int SetMapMode(int nMapMode) override;
    virtual CPoint SetViewportOrg(int x, int y) override;
    virtual CPoint OffsetViewportOrg(int nWidth, int nHeight) override;
    virtual CSize SetViewportExt(int cx, int cy) override;
    virtual CSize ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) override;
    virtual CSize SetWindowExt(int cx, int cy) override;
    virtual CSize ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) override;
    using CDC::SetViewportOrg;
    using CDC::SetViewportExt;
    using CDC::SetWindowExt;

    int m_nScaleNum;
    int m_nScaleDen;
    CSize m_sizeTopLeft;

protected:
    // The output DC's mapping follows the printer DC's, scaled and offset.
    void MirrorMappingMode();
    int m_nSaveDCIndex;   // the output DC's state before the first change
};

class CPreviewView : public CScrollView
{
    DECLARE_DYNCREATE(CPreviewView)
public:
    CPreviewView();
    virtual ~CPreviewView();

    // Prepares the printing of pPrintView for preview; FALSE when it declines (no printer).
    BOOL SetPrintView(CView* pPrintView);

    enum ZoomState { ZOOM_OUT = 0, ZOOM_MIDDLE = 1, ZOOM_IN = 2 };
    void SetZoomState(UINT nNewState, UINT nPage, CPoint point);
    void SetCurrentPage(UINT nPage, BOOL bClearRatios);
    // The displayed page under a client point: nPage receives its index in the display (0 or 1).
    BOOL FindPageRect(CPoint& point, UINT& nPage);

    virtual void OnDraw(CDC* pDC) override;
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    // Shows "Page n" or "Pages n-m" in the frame's message bar.
    virtual void OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed);

    struct PAGE_INFO
    {
        CRect rectScreen;          // the page on the screen (client coordinates)
        CSize sizeUnscaled;        // the page at the screen's resolution, full size
        CSize sizeScaled;          // the page as shown
        CSize sizeZoomOutRatio;    // shown / full size when zoomed out (cx numerator, cy denominator)
    };

    CView* m_pOrigView;            // the view that asked for the preview
    CView* m_pPrintView;           // the view whose pages are shown
    CPreviewDC* m_pPreviewDC;
    CDC m_dcPrint;                 // the printer DC (or what stands for it)
    CPrintInfo* m_pPreviewInfo;
    CDialogBar* m_pToolBar;        // the preview's bar of commands
    CPrintPreviewState* m_pPreviewState;
    PAGE_INFO* m_pPageInfo;
    PAGE_INFO m_pageInfoArray[2];
    BOOL m_bPageNumDisplayed;
    UINT m_nZoomOutPages;          // pages shown side by side when zoomed out (1 or 2)
    UINT m_nZoomState;
    UINT m_nMaxPages;              // at most this many pages side by side
    UINT m_nCurrentPage;
    UINT m_nPages;                 // pages shown now
    int m_nSecondPageOffset;
    HCURSOR m_hMagnifyCursor;
    CSize m_sizePrinterPPI;

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPreviewClose();
    afx_msg void OnPreviewPrint();
    afx_msg void OnNumPageChange();
    afx_msg void OnNextPage();
    afx_msg void OnPrevPage();
    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg void OnUpdateNumPageChange(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNextPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePrevPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomIn(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomOut(CCmdUI* pCmdUI);

protected:
    CSize CalcPageDisplaySize();
    // Display size / unscaled size of a page zoomed out into the window.
    CSize CalcScaleRatio(CSize windowSize, CSize actualSize);
    void SetScaledSize(UINT nPage);
    void PositionPage(UINT nPage);
    void DoZoom(UINT nPage, CPoint point);
    void UpdatePageScrollBar();
    // The preview DC's scale: printer pixels to screen pixels for the current zoom.
    void ApplyPageScale(UINT nPage);

    DECLARE_MESSAGE_MAP()
    friend class CView;
};

// The close procedure print preview puts on its frame (closing the frame ends the preview).
void CALLBACK AfxPreviewCloseProc(CFrameWnd* pFrameWnd);
