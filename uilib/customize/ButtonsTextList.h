// The Commands page's list of command buttons: an image column and the name, drawn by each button as a row of a
// customization list. Dragging the selected row starts an OLE drag of its button, which toolbars and menus
// take while customize mode is on.
//   CButtonsTextList
#pragma once
#include <afxwin.h>

class CButtonsTextList : public CListBox
{
public:
    CButtonsTextList();

    int imageColumnWidth;
    int itemHeight;

protected:
    virtual void PreSubclassWindow() override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
