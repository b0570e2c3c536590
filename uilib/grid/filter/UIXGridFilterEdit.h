// One column's search edit in the grid's filter bar: what is typed filters the grid's rows by that column;
// Escape empties it (an empty one clears every column), Tab and Shift+Tab move to the next or previous column.
//   CUIXGridFilterEdit
#pragma once
#include "UIXEdit.h"

class CUIXGridCtrl;

class CUIXGridFilterEdit : public CUIXEdit
{
    DECLARE_DYNAMIC(CUIXGridFilterEdit)
public:
    CUIXGridFilterEdit(CUIXGridCtrl* pGrid, int nColumn) : grid(pGrid), column(nColumn) {}

    CUIXGridCtrl* grid;
    int column;

protected:
    BOOL HasGridWindow() const;

    afx_msg BOOL OnFilterChange();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};
