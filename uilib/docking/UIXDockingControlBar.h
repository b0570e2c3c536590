// A pane that docks, floats and tabs with others. This first cut holds the switch the visual manager sets
// (whether docking panes draw their captions in their non-client area), what an MDI frame needs to show the
// pane as a tabbed document and give it back, and the scroll buttons that a pane whose content is larger than
// its window shows at its edges, with the scrolling hooks that derived panes fill in.
//   CUIXDockingControlBar
#pragma once
#include "UIXControlBar.h"

class CUIXDockingBarScrollButton;

class CUIXDockingControlBar : public CUIXControlBar
{
    DECLARE_DYNCREATE(CUIXDockingControlBar)
public:
    CUIXDockingControlBar();
    virtual ~CUIXDockingControlBar();

    // Panes may be combined into tabbed bars.
    virtual BOOL CanBeAttached() const override { return TRUE; }

    // The pane is shown as an MDI tabbed document.
    BOOL IsMDITabbed() const { return mdiTabbed; }
    void SetMDITabbed(BOOL bTabbed) { mdiTabbed = bTabbed; }
    // Docks the pane back in its dock site's dock manager and shows it.
    void DockToRecentContainer();

    // Fills the pane's background through the visual manager.
    virtual void DrawBarBackground(CDC* pDC, CRect rect);
    // Called after the pane was sized: a pane with scrollable content fixes its scroll range here.
    virtual void OnAfterResize() {}
    // Whether the content can scroll towards the start (left, top) or the end; plain panes never scroll.
    virtual BOOL CanScrollHorz(BOOL /*bTowardsStart*/) const { return FALSE; }
    virtual BOOL CanScrollVert(BOOL /*bTowardsStart*/) const { return FALSE; }
    // Scrolls by a pair of scroll-bar codes: the horizontal one in the low byte, the vertical one in the high
    // byte, 0xFF for none.
    virtual void ScrollContent(UINT /*nScrollCode*/) {}
    virtual CPoint GetScrollOffset() const { return CPoint(0, 0); }
    // The side of a caption or scroll button: the larger menu glyph dimension plus 2.
    static int GetCaptionButtonSize();
    // What lies under a screen point: 0 nothing, 1 client, 2 caption (when bDetectCaption), a button's hit
    // code, -2 elsewhere in the window.
    virtual int HitTest(CPoint point, BOOL bDetectCaption = FALSE);
    // Shows the scroll buttons the content asks for, when the window holds three of them each way.
    void RepositionScrollButtons();
    void RepositionScrollButtons(CSize sizeWindow);
    CUIXDockingBarScrollButton* GetScrollButton(UINT nHit) const;

    BOOL mdiTabbed;
    // Up, down, left, right (hit codes 29 to 32); owned.
    CUIXDockingBarScrollButton* scrollButtons[4];

    // Cleared by every visual manager that becomes current.
    static BOOL drawNonClientCaption;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    // One line for a press on a scroll button, to the end for a double click; FALSE for any other hit code.
    BOOL PressScrollButton(UINT nHit, BOOL bToEnd);
};
