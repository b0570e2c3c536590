// A docking pane made from a dialog template. Its controls take the visual manager's look through the embedded
// dialog implementation, which also runs its controls layout; when the pane is smaller than the dialog it was
// made from, the content scrolls with the pane's scroll buttons and with touch panning.
//   CUIXDialogBar
#pragma once
#include "UIXDlgImpl.h"
#include "UIXDockingControlBar.h"

class CUIXDialogBar : public CUIXDockingControlBar
{
    DECLARE_SERIAL(CUIXDialogBar)
public:
    CUIXDialogBar();
    virtual ~CUIXDialogBar();

    // Makes the pane from a dialog template (its style should hold WS_CHILD), so that its controls come from the
    // template and WM_INITDIALOG measures the content.
    BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd, UINT nID, DWORD dwStyle = CBRS_LEFT,
                DWORD dwControlBarStyle = 0);
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd, UINT nID, DWORD dwStyle = CBRS_LEFT,
                DWORD dwControlBarStyle = 0)
    {
        return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd, nID, dwStyle, dwControlBarStyle);
    }
    using CUIXDockingControlBar::Create;

    virtual BOOL SetOccDialogInfo(_AFX_OCC_DIALOG_INFO* pOccDialogInfo) override;
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual void DrawBarBackground(CDC* pDC, CRect rect) override;
    virtual void OnAfterResize() override;
    virtual BOOL CanScrollHorz(BOOL bTowardsStart) const override;
    virtual BOOL CanScrollVert(BOOL bTowardsStart) const override;
    virtual void ScrollContent(WORD nScrollCode) override;
    virtual CSize GetScrollOffset() const override { return CSize(scrollPosition.x, scrollPosition.y); }
    virtual void AdjustControlsLayout() { dlgImpl.AdjustControlsLayout(); }
    virtual BOOL QueryReserved() { return FALSE; }
    // Moves every child by the change of the scroll position, which stays within the range.
    virtual void ScrollBy(int dx, int dy);

    virtual BOOL OnGestureEventPan(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan) override;

    BOOL IsVisualManagerStyle() const { return dlgImpl.visualManagerLook; }

    // TRUE when the window is a dialog bar, with its look: what a library control inherits from its parent.
    static BOOL QueryVisualManagerLook(CWnd* pWnd, BOOL& bLook);

    CUIXDlgImpl dlgImpl;
    BOOL scrollingEnabled;
    CPoint scrollPosition;
    CPoint scrollRange;
    // The client size the dialog had when it was initialised; (0, 0): the pane never scrolls.
    CSize contentSize;
    CSize lineStep;
    BOOL adjusting;
    _AFX_OCC_DIALOG_INFO* occDialogInfo;

protected:
    // Moves every child by the offset without painting, and invalidates the bar.
    void MoveChildrenBy(CSize offset);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Whether the press at a client point belongs to the pane's caption or its buttons.
    BOOL IsPaneHit(CPoint point);
};
