// The popup that shows a colour bar under a colour menu button or a grid colour cell.
//   CColorPopup
#pragma once
#include "UIXColorBar.h"
#include "UIXPopupMenu.h"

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

    CUIXColorBar ColorBar;
    // The popup may open in toolbar customize mode.
    BOOL EnabledInCustomize;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};
