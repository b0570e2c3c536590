// The grid's modeless find dialog (the platform's find/replace common dialog, bound to one grid) and the search
// request the grid's search operations pass on.
//   UIX_GRID_FINDREPLACE_PARAM, CUIXGridFindDlg
#pragma once
#include <afxdlgs.h>

class CUIXGridCtrl;

struct UIX_GRID_FINDREPLACE_PARAM
{
    LPCWSTR FindText;
    // Not used: the grid replaces nothing.
    LPCWSTR ReplaceText;
    BOOL Forward;
    BOOL MatchCase;
    BOOL WholeWord;
    BOOL MatchAtStart;
    BOOL WholeCell;
    // 0 row by row, 1 column by column.
    BOOL ByColumns;
    // 0x10 the cells' values, 0x20 the rows' descriptions.
    DWORD Scope;
    DWORD Reserved;
};

class CUIXGridFindDlg : public CFindReplaceDialog
{
public:
    explicit CUIXGridFindDlg(CUIXGridCtrl* pGrid) : grid(pGrid) {}
    // The grid never keeps a dialog that is gone.
    virtual ~CUIXGridFindDlg();

    CUIXGridCtrl* grid;
};
