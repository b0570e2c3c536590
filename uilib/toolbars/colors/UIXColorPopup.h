// The popup that shows a colour bar under a colour menu button or a grid colour cell.
//   CColorPopup
#pragma once
#include "UIXColorBar.h"
#include "UIXPopupMenu.h"

class CUIXGridColorItem;
class CUIXGridCtrl;

class CColorPopup : public CUIXPopupMenu
{
    DECLARE_DYNAMIC(CColorPopup)
public:
    // The arguments of the colour bar's popup constructor.
    CColorPopup(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR lpszAutomatic, LPCTSTR lpszOther,
                LPCTSTR lpszDocument, const CList<COLORREF, COLORREF>& documentColors, int nColumns,
                int nHorzDockRows, int nVertDockColumns, COLORREF colorAutomatic, UINT uiCommandId,
                CUIXColorButton* pParentColorButton = NULL);
    virtual ~CColorPopup();

    virtual CUIXPopupMenuBar* GetMenuBar() override { return &ColorBar; }

    // A grid colour cell's popup at a screen point: the cell's palette, colour and buttons, the chosen colour and
    // the closing reported to the grid. The open popup, or NULL (a failed popup deletes itself).
    static CColorPopup* OpenForGridCell(CUIXGridColorItem* pItem, CUIXGridCtrl* pGrid, CPoint ptScreen);

    CUIXColorBar ColorBar;
    // The popup may open in toolbar customize mode.
    BOOL EnabledInCustomize;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};
