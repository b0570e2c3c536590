// afxstatusbar.h - the extended frame's status bar: the message pane and the key indicators.
//   CMFCStatusBar, CMFCStatusBarPaneInfo
#pragma once

#include "afxext.h"
#include "afxpane.h"
#include "afxstatuspanes_.h"

#include <vector>

struct CMFCStatusBarPaneInfo
{
    UINT nID;         // command id of an indicator (its text is the string resource), ID_SEPARATOR for a message pane
    UINT nStyle;      // SBPS_* bits
    int cxText;       // width of the text area, pixels
    CString strText;
};

class CMFCStatusBar : public CPane
{
    DECLARE_DYNCREATE(CMFCStatusBar)
public:
    CMFCStatusBar();
    virtual ~CMFCStatusBar();

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                        UINT nID = AFX_IDW_STATUS_BAR);
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                          UINT nID = AFX_IDW_STATUS_BAR);

    // One pane per id; the first ID_SEPARATOR pane stretches and carries the frame's messages, an indicator
    // pane is as wide as its string resource. Answers FALSE when a string is missing.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return (int)m_panes.size(); }
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    using CPane::GetPaneStyle;
    using CPane::SetPaneStyle;

    // The status bar is not listed in the pane menu (its window text is the frame's current message).
    virtual BOOL AllowShowOnPaneMenu() const override { return FALSE; }
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual void DoPaint(CDC* pDC) override;

    // Pixels between a pane's border and its text, and between two panes.
    static const int kTextMargin = AfxStatusPanes::kTextMargin;
    static const int kPaneGap = AfxStatusPanes::kPaneGap;

protected:
    // The pane rectangles for the current client width, and the size box at the right end.
    void CalcPaneRects(std::vector<CRect>& rects, CRect& rectSizeBox) const;
    int TextWidth(const CString& strText) const;

    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);

    std::vector<CMFCStatusBarPaneInfo> m_panes;

    DECLARE_MESSAGE_MAP()
};
