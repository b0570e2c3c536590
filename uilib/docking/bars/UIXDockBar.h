// The strip along one side of a dock site frame that holds the non-resizable bars (toolbars, menu bars) in rows.
// It owns its rows, keeps the list of its bars, grows and shrinks across the frame edge as rows come and go,
// chooses the row a docked bar goes to (by cursor, remembered row or rectangle) and forwards show, hide and
// layout requests.
//   CUIXDockBar
#pragma once
#include "UIXBaseControlBar.h"

class CUIXControlBar;
class CUIXDockBarRow;

class CUIXDockBar : public CUIXBaseControlBar
{
    DECLARE_DYNCREATE(CUIXDockBar)
public:
    CUIXDockBar();
    virtual ~CUIXDockBar();

    virtual BOOL IsAccessibilitySupported() override { return FALSE; }
    virtual BOOL IsResizable() const override { return FALSE; }
    virtual BOOL AllowsInsertBefore() const override { return FALSE; }
    virtual BOOL CanAcceptBar(const CUIXBaseControlBar* pBar) const override;
    virtual void RecalcLayout() override;
    // Each visible row takes the thickness its bars want; the answer is the dock bar's window size.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

    virtual BOOL IsDragMode() const;
    virtual CUIXDockBarRow* CreateRow(CUIXDockBar* pParentDockBar, int nOffset, int nHeight);
    virtual void DockControlBar(CUIXControlBar* pWnd, int nDockMethod, LPCRECT lpRect = NULL);
    virtual BOOL DockControlBarLeftOf(CUIXControlBar* pBarToDock, CUIXControlBar* pTargetBar);
    virtual void RemoveControlBar(CUIXControlBar* pWnd, CUIXControlBar* pSecondBar = NULL);
    // One mouse step of a bar dragged in immediate mode (its virtual rectangle already moved by the step): it
    // floats, changes rows or moves along its row. TRUE when it floated.
    virtual BOOL MoveControlBar(CUIXControlBar* pBar, UINT nFlags, int dx, int dy);
    virtual void OnInsertRow(POSITION pos);
    virtual void OnRemoveRow(POSITION pos, BOOL bByShow = FALSE);
    virtual int OnResizeRow(CUIXDockBarRow* pRowToResize, int nOffset);
    virtual void OnShowRow(POSITION pos, BOOL bShow);
    // Open hook after a row change; no dock bar overrides it.
    virtual void OnRowChanged(CUIXDockBarRow* /*pRow*/, int /*nOffset*/, int /*nHeight*/, BOOL /*bShow*/) {}
    virtual void RepositionBars(CRect& rectNewClientArea);
    virtual void FixupVirtualRects();
    virtual BOOL ShowControlBar(CUIXBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate);
    virtual CUIXControlBar* ControlBarFromPoint(CPoint pt);
    virtual void AdjustDockSiteLayout();
    virtual UINT GetDockBarID() const { return m_nDockBarID; }
    virtual BOOL SetDockBarPos(const CWnd* pWndInsertAfter, const CRect& rect, UINT nFlags);
    virtual BOOL Create(DWORD dwAlignment, const RECT& rect, CWnd* pParentWnd, DWORD dwControlBarStyle = 0,
                        CCreateContext* pContext = NULL);
    virtual BOOL CreateEx(DWORD dwStyleEx, DWORD dwAlignment, const RECT& rect, CWnd* pParentWnd,
                          DWORD dwControlBarStyle = 0, CCreateContext* pContext = NULL);
    using CUIXBaseControlBar::CreateEx;

    // A new row inserted before the position (at the end for NULL); NULL when it cannot be created.
    CUIXDockBarRow* AddRow(POSITION posRowBefore, int nRowHeight);
    BOOL RemoveRow(CUIXDockBarRow* pRow);
    int ResizeRow(CUIXDockBarRow* pRow, int nNewSize, BOOL bAdjustLayout = TRUE);
    void ShowRow(CUIXDockBarRow* pRow, BOOL bShow, BOOL bAdjustLayout);
    void SwapRows(CUIXDockBarRow* pFirstRow, CUIXDockBarRow* pSecondRow);
    // The visible row under the screen point; with none, bOuterRow tells whether the point lies before the bar.
    CUIXDockBarRow* RowFromPoint(CPoint pt, BOOL& bOuterRow) const;
    CUIXDockBarRow* RowFromRect(CRect rect) const;
    CUIXDockBarRow* FindRowByBar(const CUIXControlBar* pBar) const;
    CUIXDockBarRow* FindNextVisibleRow(POSITION& pos, BOOL bForward = TRUE) const;
    int GetRowIndex(const CUIXDockBarRow* pRow) const;
    void ResizeDockBar(int nOffset, BOOL bAdjustLayout);
    CUIXControlBar* FindBarByID(UINT nID) const;

    const CObList& GetControlBarList() const { return m_lstControlBars; }
    const CObList& GetRowList() const { return m_lstDockBarRows; }
    int GetRowCount() const { return (int)m_lstDockBarRows.GetCount(); }

protected:
    CObList m_lstControlBars;
    CObList m_lstDockBarRows;
    UINT m_nDockBarID;
    // Being made: a window destroyed now leaves the object to the caller of CreateEx.
    BOOL creating = FALSE;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    DECLARE_MESSAGE_MAP()
};
