// The scrollable grid of image cells from which the button appearance dialog picks a user-defined image. The cells
// are plain toolbar buttons the owner keeps; their rectangles are unscrolled client coordinates.
//   CButtonsList
#pragma once
#include <afxwin.h>

class CUIXToolbarButton;
class CUIXToolBarImages;

class CButtonsList : public CButton
{
public:
    CButtonsList();
    virtual ~CButtonsList();

    // The strip the cells draw from; the list is emptied.
    void AttachImages(CUIXToolBarImages* pImages);
    void AppendButton(CUIXToolbarButton* pButton);
    // Detaches every cell (they are not deleted) and resets the scrolling.
    void ClearButtons();
    // Selects the cell (NULL: none), scrolling it into view; a new selection is told to the parent as BN_CLICKED.
    void SetSelection(CUIXToolbarButton* pButton);
    // The first cell showing the image (-1: no selection); FALSE when none does.
    BOOL SelectByImage(int iImage);
    CUIXToolbarButton* ButtonFromPoint(CPoint point) const;
    void LayOutButtons();
    void InvalidateSelection();
    virtual CScrollBar* GetScrollBarCtrl(int nBar) const override;

    CObList Buttons;
    CUIXToolBarImages* Images;
    CSize CellSize;
    BOOL LayoutValid;
    CUIXToolbarButton* Selected;
    int ScrollOffset;
    int ScrollRange;
    int RowsPerPage;
    CScrollBar ScrollBar;
    BOOL DragEnabled;

protected:
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnSysColorChange();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    // The cell's rectangle as it shows, moved up by the scroll offset.
    CRect ScrolledRect(const CUIXToolbarButton* pButton) const;
    int LineHeight() const { return CellSize.cy + 5; }
};
