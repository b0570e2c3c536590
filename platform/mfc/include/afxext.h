// afxext.h - extensions of the application framework in the class-library layer.
//   CPrintInfo: the state of one printing job handed to a view's printing operations
//   CSplitterWnd: a window divided into panes (static splitters) with draggable bars
//   (afxbar_.h: CControlBar, CDialogBar, CReBar, CPrintPreviewState and the bar constants)
//   (afxextview_.h: CFormView, CEditView)
#pragma once
#ifndef __AFXEXT_H__
#define __AFXEXT_H__

#include "afxwin.h"
#include "afxcmn.h"

class CPrintDialog;

//////////////////////////////////////////////////////////////////////////////
// CPrintInfo

struct CPrintInfo
{
    CPrintInfo();
    ~CPrintInfo();

    CPrintDialog* m_pPD;          // the print dialog with the printer DC and the page range
    BOOL m_bDocObject;
    DWORD m_dwFlags;
    UINT m_nOffsetPage;
    BOOL m_bDirect;               // print without the dialog (ID_FILE_PRINT_DIRECT)
    BOOL m_bPreview;
    BOOL m_bContinuePrinting;     // cleared by OnPrepareDC to end the job
    UINT m_nCurPage;
    UINT m_nNumPreviewPages;
    CString m_strPageDesc;
    LPVOID m_lpUserData;
    CRect m_rectDraw;             // the printable area of the current page, logical units
    int m_nJobNumber;

    void SetMinPage(UINT nMinPage);
    void SetMaxPage(UINT nMaxPage);
    UINT GetMinPage() const;
    UINT GetMaxPage() const;
    UINT GetFromPage() const;
    UINT GetToPage() const;
    UINT GetOffsetPage() const { return m_nOffsetPage; }

private:
    UINT m_nMinPage;
    UINT m_nMaxPage;
    UINT m_nFromPage;
    UINT m_nToPage;
};

//////////////////////////////////////////////////////////////////////////////
// CSplitterWnd

// Splitter styles
#define SPLS_DYNAMIC_SPLIT 0x0001
#define SPLS_INVERT_TRACKER 0x0002

class CSplitterWnd : public CWnd
{
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();
    virtual ~CSplitterWnd();

    // A dynamic splitter (the user splits it); this layer creates it with its first pane only.
    BOOL Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin, CCreateContext* pContext,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | SPLS_DYNAMIC_SPLIT,
                UINT nID = AFX_IDW_PANE_FIRST);
    // A static splitter of nRows x nCols panes; each pane is then made with CreateView.
    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    // Ideal and minimum sizes of a row or column; the current size is what the last layout gave.
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);

    DWORD GetScrollStyle() const;
    void SetScrollStyle(DWORD dwStyle);

    CWnd* GetPane(int row, int col) const;
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol);
    BOOL IsChildPane(CWnd* pWnd, int& row, int& col) { return IsChildPane(pWnd, &row, &col); }
    int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }
    BOOL IsTracking() const { return m_bTracking; }

    enum ESplitType { splitBox, splitBar, splitIntersection, splitBorder };

    virtual void RecalcLayout();
    virtual void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect);
    virtual void OnInvertTracker(const CRect& rect);
    virtual CWnd* GetActivePane(int* pRow = NULL, int* pCol = NULL);
    virtual void SetActivePane(int row, int col, CWnd* pWnd = NULL);
    virtual BOOL CanActivateNext(BOOL bPrev = FALSE);
    virtual void ActivateNext(BOOL bPrev = FALSE);
    virtual void DeleteView(int row, int col);
    virtual BOOL SplitRow(int cyBefore);
    virtual BOOL SplitColumn(int cxBefore);
    virtual void DeleteRow(int rowDelete);
    virtual void DeleteColumn(int colDelete);
    virtual BOOL DoKeyboardSplit() { return FALSE; }

    // Hit-test codes: 1..2 the split boxes; vSplitterBar1 + row: the bar below that row (it moves up and
    // down); hSplitterBar1 + col: the bar right of that column (it moves sideways); splitterIntersection1 +
    // row * 15 + col: where two bars cross; 0 nothing.
    enum HitTestValue {
        noHit = 0, vSplitterBox = 1, hSplitterBox = 2, bothSplitterBox = 3,
        vSplitterBar1 = 101, vSplitterBar15 = 115,
        hSplitterBar1 = 201, hSplitterBar15 = 215,
        splitterIntersection1 = 301, splitterIntersection225 = 525
    };
    int HitTest(CPoint pt) const;

    struct CRowColInfo
    {
        int nMinSize;     // below this the pane is hidden
        int nIdealSize;   // what the user or the program asked for
        int nCurSize;     // what the layout gave (0: hidden)
    };

    // Geometry (pixels): the bars and the border around the panes.
    int m_cxSplitter, m_cySplitter;
    int m_cxBorderShare, m_cyBorderShare;
    int m_cxSplitterGap, m_cySplitterGap;
    int m_cxBorder, m_cyBorder;

    CRuntimeClass* m_pDynamicViewClass;
    int m_nMaxRows, m_nMaxCols;
    int m_nRows, m_nCols;
    BOOL m_bHasHScroll, m_bHasVScroll;
    CRowColInfo* m_pColInfo;
    CRowColInfo* m_pRowInfo;

    // Dragging a bar
    BOOL m_bTracking, m_bTracking2;
    CPoint m_ptTrackOffset;
    CRect m_rectLimit;
    CRect m_rectTracker, m_rectTracker2;
    int m_htTrack;

protected:
    BOOL CreateCommon(CWnd* pParentWnd, SIZE sizeMin, DWORD dwStyle, UINT nID);
    void GetInsideRect(CRect& rect) const;
    void GetHitRect(int ht, CRect& rect);
    virtual void StartTracking(int ht);
    virtual void StopTracking(BOOL bAccept);
    virtual void TrackRowSize(int y, int row);
    virtual void TrackColumnSize(int x, int col);
    void DrawAllSplitBars(CDC* pDC, int cxInside, int cyInside);
    void SetSplitCursor(int ht);

    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint pt);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint pt);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint pt);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint pt);
    afx_msg void OnCancelMode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnCaptureChanged(CWnd* pWnd);

    DECLARE_MESSAGE_MAP()
};

//////////////////////////////////////////////////////////////////////////////
// Control bars

#include "afxbar_.h"

//////////////////////////////////////////////////////////////////////////////
// Form and edit views

#include "afxextview_.h"

#endif // __AFXEXT_H__
