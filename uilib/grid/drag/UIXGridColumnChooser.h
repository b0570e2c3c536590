// The column chooser: a small floating frame that lists a grid's hidden columns. An item dragged from the list
// into the header shows its column again; with no hidden column the frame shows a message instead.
//   CUIXGridColumnListBox - the owner-drawn list of hidden columns, each item a small header button
//   CUIXGridColumnChooser - the mini frame around it, kept on its monitor and remembered by the grid
#pragma once
#include <afxwin.h>

class CUIXGridColumnsInfo;
class CUIXGridCtrl;

class CUIXGridColumnListBox : public CListBox
{
public:
    explicit CUIXGridColumnListBox(CUIXGridColumnsInfo& columns);

    // Refills the list with the hidden columns in column order (item data: the column id); the number added.
    int FillHiddenColumns();

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;

    CUIXGridColumnsInfo& Columns;
    // Items drawn through the visual manager.
    BOOL Themed;
    // -1: the library's window-text colour.
    COLORREF TextColor;

protected:
    CUIXGridCtrl* GetGrid() const;
    // The height of an item: the grid font's text height plus room for the frames.
    int GetItemHeightForFont();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

class CUIXGridColumnChooser : public CMiniFrameWnd
{
    DECLARE_DYNAMIC(CUIXGridColumnChooser)
public:
    explicit CUIXGridColumnChooser(CUIXGridColumnsInfo& columns);
    // Clears the grid's pointer to the chooser.
    virtual ~CUIXGridColumnChooser();

    // A popup mini frame owned by the parent at the rectangle (screen coordinates); FALSE when it was not made.
    virtual BOOL Create(CUIXGridCtrl* pGrid, const RECT& rect, CWnd* pParentWnd);
    using CMiniFrameWnd::Create;

    // Lists the hidden columns again after columns were hidden or shown.
    void UpdateList();
    // The width a dragged chooser item takes: the frame's width less a scroll bar's; 0 without a window.
    int GetItemWidth() const;

    CUIXGridColumnListBox ListBox;
    CUIXGridCtrl* OwnerGrid;
    // No hidden column: the list is hidden and the frame paints EmptyText.
    BOOL IsEmpty;
    CString EmptyText;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
