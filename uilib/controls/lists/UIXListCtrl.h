// The library's themed list view. Its header is the library's header control; a click on a column sorts the
// list by it (Shift adds the column when the header sorts by several), cells take their colours and fonts from
// overridable callbacks, the sorted column can be tinted, and in the visual manager's mode background, text and
// border come from the visual manager.
//   CUIXListCtrl
#pragma once
#include "UIXHeaderCtrl.h"

#include <afxcmn.h>

class CUIXListCtrl : public CListCtrl
{
    DECLARE_DYNAMIC(CUIXListCtrl)
public:
    // The visual manager's border of a library list or tree window with WS_BORDER or WS_EX_CLIENTEDGE: after
    // the window's own WM_NCPAINT, and into the DC of a WM_PRINT that asks for the non-client area.
    static void DrawManagerBorderNC(CWnd* pWnd);
    static BOOL PrintManagerBorder(CWnd* pWnd, CDC* pDC, LPARAM lPrintFlags);

    CUIXListCtrl();
    virtual ~CUIXListCtrl();

    virtual CUIXHeaderCtrl& GetHeaderCtrl() { return header; }
    virtual void Sort(int iColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
    virtual int OnCompareItems(LPARAM lParam1, LPARAM lParam2, int iColumn);
    virtual COLORREF OnGetCellTextColor(int nRow, int nColumn);
    virtual COLORREF OnGetCellBkColor(int nRow, int nColumn);
    virtual HFONT OnGetCellFont(int nRow, int nColumn, DWORD_PTR dwData = 0);
    virtual void InitHeader();

    BOOL InitList();
    void InitColors();
    COLORREF GetBkColor() const;
    COLORREF GetMarkedColor() const;
    void EnableMarkSortedColumn(BOOL bMark = TRUE, BOOL bRedraw = TRUE);
    int GetSortColumn() const { return sortColumn; }
    BOOL IsAscending() const { return ascending; }

    BOOL visualManagerMode;
    CUIXHeaderCtrl header;
    int sortColumn;
    BOOL ascending;
    BOOL markSortedColumn;
    COLORREF markedColor;
    HFONT savedFont;

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual void PreSubclassWindow() override;
    static int CALLBACK CompareProc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

    BOOL creating; // between PreCreateWindow and WM_CREATE

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSysColorChange();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
