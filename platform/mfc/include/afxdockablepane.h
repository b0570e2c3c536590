// afxdockablepane.h - a pane with a caption that an extended frame lays out along one of its sides.
//   CDockablePane
#pragma once

#include "afxpane.h"

class CDockablePane : public CPane
{
    DECLARE_DYNCREATE(CDockablePane)
public:
    CDockablePane();
    virtual ~CDockablePane();

    // A child of pParentWnd of the given size; bHasGripper gives it a caption with lpszCaption. dwStyle
    // holds the window style and the side (CBRS_LEFT ...). Tabs, floating and auto-hide are not offered:
    // dwTabbedStyle is kept, and dwControlBarStyle is the pane's AFX_CBRS_* behaviour.
    virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                        DWORD dwStyle, DWORD dwTabbedStyle = AFX_CBRS_REGULAR_TABS,
                        DWORD dwControlBarStyle = AFX_DEFAULT_DOCKING_PANE_STYLE, CCreateContext* pContext = NULL);

    BOOL HasGripper() const { return m_bHasGripper; }
    // The caption's height (0 without a gripper) and its rectangle in window coordinates.
    int GetCaptionHeight() const;
    CRect GetCaptionRect() const;

    // A left or right pane keeps its width, a top or bottom pane its height.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

protected:
    void DrawCaption(CDC* pDC);

    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);

    BOOL m_bHasGripper;
    DWORD m_dwTabbedStyle;
    CSize m_sizeDocked;           // the size given at creation, kept along the frame's side

    DECLARE_MESSAGE_MAP()
};
