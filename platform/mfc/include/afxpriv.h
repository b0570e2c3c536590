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
