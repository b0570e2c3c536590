// The library's themed header control: every item is painted through the visual manager, double-buffered, with
// hot tracking, the pressed state and sort arrows on one or (with multiple sort) several columns.
//   CUIXHeaderCtrl
#pragma once
#include <afxcmn.h>
#include <afxtempl.h>

class CUIXHeaderCtrl : public CHeaderCtrl
{
    DECLARE_DYNAMIC(CUIXHeaderCtrl)
public:
    CUIXHeaderCtrl();
    virtual ~CUIXHeaderCtrl();

    // A negative column removes every arrow, without a repaint.
    void SetSortColumn(int nColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
    // 1 ascending, -1 descending, 0 not sorted.
    int GetColumnState(int nColumn) const;
    BOOL IsMultipleSort() const { return multipleSort; }
    void EnableMultipleSort(BOOL bEnable = TRUE) { multipleSort = bEnable; }
    BOOL IsDialogControl() const { return dialogControl; }
    // Bar colours apply: the owner asked for the visual manager's look and no dialog holds the header.
    BOOL IsBarColors() const { return visualManagerMode && !dialogControl; }
    CFont* SelectFont(CDC* pDC);

    virtual void OnDrawItem(CDC* pDC, int iItem, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted);
    virtual void OnFillBackground(CDC* pDC);
    virtual void OnDrawSortArrow(CDC* pDC, CRect rectArrow);
    virtual void OnDraw(CDC* pDC);

    BOOL visualManagerMode;
    CMap<int, int, int, int> sortColumns;
    BOOL pressed;
    BOOL printing;
    BOOL multipleSort;
    BOOL ascending;
    int hotItem;
    BOOL tracking;
    BOOL dialogControl;
    HFONT font;

protected:
    virtual void PreSubclassWindow() override;
    void FindDialogParent();
    void ResetHotItem();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnCancelMode();
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
