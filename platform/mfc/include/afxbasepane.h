// afxbasepane.h - the base of every bar and pane that an extended frame lays out.
//   CBasePane: bar style (CBRS_* bits), alignment, painting through the visual manager, idle command updates
#pragma once

#include "afxwin.h"

// Pane behaviours (the dwControlBarStyle of CreateEx)
#define AFX_CBRS_FLOAT          0x1
#define AFX_CBRS_AUTOHIDE       0x2
#define AFX_CBRS_RESIZE         0x4
#define AFX_CBRS_CLOSE          0x8
#define AFX_CBRS_AUTO_ROLLUP    0x10
#define AFX_CBRS_REGULAR_TABS   0x20
#define AFX_CBRS_OUTLOOK_TABS   0x40
#define AFX_DEFAULT_DOCKING_PANE_STYLE (AFX_CBRS_FLOAT | AFX_CBRS_CLOSE | AFX_CBRS_RESIZE | AFX_CBRS_AUTOHIDE)

class CBasePane : public CWnd
{
    DECLARE_DYNAMIC(CBasePane)
public:
    CBasePane();
    virtual ~CBasePane();

    // dwStyle mixes window styles with CBRS_* bits: the bar keeps the CBRS_* bits (GetPaneStyle) and the
    // window gets the rest. A pane whose parent is an extended frame joins the frame's layout.
    virtual BOOL CreateEx(DWORD dwStyleEx, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle = 0,
                          CCreateContext* pContext = NULL);
    using CWnd::CreateEx;

    virtual DWORD GetPaneStyle() const { return m_dwStyle; }
    virtual void SetPaneStyle(DWORD dwNewStyle);
    virtual DWORD GetCurrentAlignment() const { return m_dwStyle & CBRS_ALIGN_ANY; }
    virtual void SetPaneAlignment(DWORD dwAlignment);
    virtual BOOL IsHorizontal() const { return (m_dwStyle & CBRS_ORIENT_HORZ) != 0 || GetCurrentAlignment() == 0; }
    DWORD GetControlBarStyle() const { return m_dwControlBarStyle; }

    // The sides of the frame the pane may be docked to (CBRS_ALIGN_* bits).
    virtual void EnableDocking(DWORD dwAlignment) { m_dwEnabledAlignment = dwAlignment & CBRS_ALIGN_ANY; }
    virtual DWORD GetEnabledAlignment() const { return m_dwEnabledAlignment; }
    // TRUE once the frame has docked the pane (CFrameWndEx::DockPane).
    virtual BOOL IsDocked() const;

    // The size the pane needs; bStretch asks for the frame's whole width (horizontal) or height.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);

    virtual BOOL IsVisible() const { return (GetStyle() & WS_VISIBLE) != 0; }
    virtual void ShowPane(BOOL bShow, BOOL bDelay, BOOL bActivate);
    // Whether the pane appears in the frame's pane menu.
    virtual BOOL AllowShowOnPaneMenu() const { return TRUE; }

    // Idle update of the pane's command items; pTarget is the frame the commands go to.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);

    // The frame the pane is laid out in (its parent frame), NULL when it has none.
    CFrameWnd* GetDockSiteFrameWnd() const;

    // Paints the whole client area: the background through the visual manager, then the pane's content.
    virtual void DoPaint(CDC* pDC);

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnPrintClient(CDC* pDC, UINT nFlags);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);

    DWORD m_dwStyle;              // CBRS_* bits
    DWORD m_dwControlBarStyle;    // AFX_CBRS_* bits
    DWORD m_dwEnabledAlignment;

    DECLARE_MESSAGE_MAP()
};
