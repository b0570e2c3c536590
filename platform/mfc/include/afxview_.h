// afxview_.h - views every application may use (included by afxwin.h).
//   CScrollView: a view larger than its window, scrolled with scroll bars, the keyboard and the wheel
//   CCtrlView: a view that is a system control (edit, list, tree, rich edit)
#pragma once

//////////////////////////////////////////////////////////////////////////////
// CScrollView

class CScrollView : public CView
{
    DECLARE_DYNAMIC(CScrollView)
protected:
    CScrollView();
public:
    virtual ~CScrollView();

    static const SIZE sizeDefault;   // page: a tenth of the total; line: a tenth of the page

    // The document's size in logical units of nMapMode; page and line steps likewise.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    // The whole document is drawn scaled into the window: no scroll bars.
    void SetScaleToFitSize(SIZE sizeTotal);

    CPoint GetScrollPosition() const;          // logical units
    CPoint GetDeviceScrollPosition() const;    // pixels
    CSize GetTotalSize() const { return m_totalLog; }
    void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;
    void ScrollToPosition(POINT pt);           // logical units
    void ScrollToDevicePosition(POINT ptDev);
    void CenterOnPoint(CPoint ptCenter);       // device units
    void FillOutsideRect(CDC* pDC, CBrush* pBrush);
    // The parent frame is sized so that the view shows the whole document (only smaller with bShrinkOnly).
    void ResizeParentToFit(BOOL bShrinkOnly = TRUE);
    void CheckScrollBars(BOOL& bHasHorzBar, BOOL& bHasVertBar) const;
    BOOL DoMouseWheel(UINT fFlags, short zDelta, CPoint point);

    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;
    virtual void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder) override;
    // nScrollCode: LOBYTE the horizontal code, HIBYTE the vertical one (0xFF: none).
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE) override;
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE) override;

    int m_nMapMode;           // MM_SCALETOFIT for SetScaleToFitSize
    CSize m_totalLog;
    CSize m_totalDev;
    CSize m_pageDev;
    CSize m_lineDev;
    BOOL m_bCenter;           // a document smaller than the window is centred
    BOOL m_bInsideUpdate;

    void UpdateBars();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT fFlags, short zDelta, CPoint point);

protected:
    // The client size with the scroll bars taken away, and their sizes.
    BOOL GetTrueClientSize(CSize& size, CSize& sizeSb);
    CSize GetScrollLimits() const;
    int ThumbPosition(int nBar, UINT nPos);

    DECLARE_MESSAGE_MAP()
};

#define MM_SCALETOFIT (-1)

//////////////////////////////////////////////////////////////////////////////
// CCtrlView

class CCtrlView : public CView
{
    DECLARE_DYNAMIC(CCtrlView)
public:
    CCtrlView(LPCTSTR lpszClass, DWORD dwStyle);

    CString m_strClass;
    DWORD m_dwDefaultStyle;

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual void OnDraw(CDC* pDC) override;   // the control draws itself

    afx_msg void OnPaint();

protected:
    DECLARE_MESSAGE_MAP()
};
