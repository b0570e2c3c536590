// One header part handed between the grid's header painting steps: a column header cell, a row header cell or
// the select-all corner, its state, rectangle and margins, and the text colour its painter answered.
//   CUIXGridHeaderParams
#pragma once
#include <afxwin.h>

class CUIXGridRow;

class CUIXGridHeaderParams
{
public:
    enum Kind { kindColumn = 1, kindRowHeader = 2, kindSelectAll = 3 };
    enum State { stateNormal = 1, stateHot = 2, statePressed = 3 };

    CUIXGridHeaderParams() = default;
    virtual ~CUIXGridHeaderParams() = default;

    int kind = kindColumn;
    int state = stateNormal;
    BOOL selected = FALSE;
    CRect rect = CRect(0, 0, 0, 0);
    // Inner and outer margins (left, top, right, bottom), not rectangles of their own.
    CRect innerMargins = CRect(0, 0, 0, 0);
    CRect outerMargins = CRect(0, 0, 0, 0);
    int column = 0;
    CUIXGridRow* row = NULL;
    LPARAM data = 0;
    COLORREF textColor = (COLORREF)-1;
};
