// The library's status bar: a row of panes along the frame's bottom edge, laid out by the frame's dock manager
// outside every docked bar. Indicator panes show their string resource while their update handler enables them
// (the frame enables CAP, NUM and SCRL from the keyboard's toggles); the first separator pane stretches and shows
// the frame's messages.
//   CUIXStatusBar
#pragma once
#include "UIXBaseControlBar.h"
#include "UIXStatusPaneInfo.h"

#include <afxstatuspanes_.h>

#include <vector>

class CUIXStatusBar : public CUIXBaseControlBar
{
    DECLARE_DYNCREATE(CUIXStatusBar)
public:
    CUIXStatusBar();

    // Creates the bar and, in a frame with a dock manager, adds it there first, so that it lies outside every
    // docked bar.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                        UINT nID = AFX_IDW_STATUS_BAR);
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0,
                          DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);

    // One pane per id: ID_SEPARATOR makes a text pane (the first one stretches), any other id an indicator as wide
    // as its string resource, which it shows. FALSE when an indicator has no string.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return (int)panes.size(); }
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    // The pane's rectangle in the bar's client coordinates; empty for an index out of range.
    void GetItemRect(int nIndex, LPRECT lpRect) const;

    // The message index (255) addresses the stretching pane, or the bar's own message text while it has no panes.
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    int GetPaneWidth(int nIndex) const;
    void SetPaneWidth(int nIndex, int cx);
    void SetPaneTextColor(int nIndex, COLORREF clrText = (COLORREF)-1, BOOL bUpdate = TRUE);

    // The area at the bar's right end drawn apart from the rest (client coordinates); FALSE when the bar has none.
    virtual BOOL GetExtendedArea(CRect& rect) const
    {
        rect.SetRectEmpty();
        return FALSE;
    }

    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual BOOL IsResizable() const override { return FALSE; }
    virtual BOOL CanFloat() const override { return FALSE; }
    virtual void DoPaint(CDC* pDC) override;
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // The index that addresses the message pane.
    static const int kMessagePane = 255;
    // Pixels between a pane's border and its text, and between two panes.
    static const int kTextMargin = AfxStatusPanes::kTextMargin;
    static const int kPaneGap = AfxStatusPanes::kPaneGap;

protected:
    // The pane rectangles for the current client width, and the size box at the right end (empty without one).
    void CalcPaneRects(std::vector<CRect>& rects, CRect& rectSizeBox) const;
    int TextWidth(const CString& strText) const;
    // The pane index nIndex stands for (the message index maps to the stretching pane), or -1.
    int ResolveIndex(int nIndex) const;
    void InvalidatePane(int nIndex, BOOL bUpdate);

    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<UIX_STATUS_PANE_INFO> panes;
    // The message text of a bar without panes.
    CString messageText;
};
