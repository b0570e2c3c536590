// The grid window: rows of cells under a column header, with selection, grouping, sorting and editing. This
// first cut holds what the visual manager reads while it paints a grid: whether the grid has the focus,
// whether it paints in bar colours (its parent is no dialog), whether its group rows are plain, its colour
// record and the background colour it takes from the visual manager.
//   CUIXGridCtrl
#pragma once
#include "UIXGridColorData.h"
#include "UIXWnd.h"

class CUIXGridCtrl : public CUIXWnd
{
    DECLARE_DYNCREATE(CUIXGridCtrl)
public:
    CUIXGridCtrl();
    virtual ~CUIXGridCtrl();

    // Takes the background colour of the current visual manager, which also fills a highlighted sorted column.
    virtual void UpdateColors();

    BOOL hasFocus;         // selected cells use the inactive colours without the focus
    BOOL notInDialog;      // the grid paints in bar colours; inside a dialog in button colours
    BOOL plainGroupRows;   // group rows take no highlight and show their caption in the shadow colour
    COLORREF backgroundColor; // from the visual manager (UpdateColors); -1 until then
    UIX_GRID_COLOR_DATA colors;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSysColorChange();
    DECLARE_MESSAGE_MAP()
};
